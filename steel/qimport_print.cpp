// The imported sections in the output list: a thin-walled section as a
// dimensioned graphic with its point and line tables, a thick-walled one as
// a table of its section values.
#include "qimport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/zahllesen.h"

namespace {

int graphic_factor = 1710;

struct Print_Node {
    int number;
    double y, z;
};
struct Print_Line {
    int number;
    double thickness;
    int a, b;  // indexes into the nodes
};

// The "NODES" and "LINES" blocks of the text; false when one is missing, a
// count exceeds the lines of the text or a line names an unknown node.
bool Read_Walls(const Imported_Section* record, std::vector<Print_Node>* nodes, std::vector<Print_Line>* lines)
{
    int n = 0;
    if (!Find_Imported_Section_Block(record, "NODES", &n) || n < 0)
        return false;
    for (int i = 0; i < n; ++i) {
        const char* line = Next_Imported_Section_Line();
        Print_Node node{};
        if (!line || Sscan_Finite(line, "%d%lf%lf", &node.number, &node.y, &node.z) != 3)
            return false;
        nodes->push_back(node);
    }
    int m = 0;
    if (!Find_Imported_Section_Block(record, "LINES", &m) || m < 0)
        return false;
    for (int i = 0; i < m; ++i) {
        const char* text = Next_Imported_Section_Line();
        int number = 0, na = 0, nb = 0;
        double t = 0;
        if (!text || Sscan_Finite(text, "%d%d%d%lf", &number, &na, &nb, &t) != 4)
            return false;
        Print_Line l{number, t, -1, -1};
        for (size_t k = 0; k < nodes->size(); ++k) {
            if ((*nodes)[k].number == na && l.a < 0)
                l.a = static_cast<int>(k);
            if ((*nodes)[k].number == nb && l.b < 0)
                l.b = static_cast<int>(k);
        }
        if (l.a < 0 || l.b < 0)
            return false;
        lines->push_back(l);
    }
    return true;
}

void Draw_Imported_Section(FILE* list, const Imported_Section* record)
{
    std::vector<Print_Node> nodes;
    std::vector<Print_Line> lines;
    if (!Read_Walls(record, &nodes, &lines) || nodes.empty())
        return;

    double y_min = nodes[0].y, y_max = nodes[0].y, z_min = nodes[0].z, z_max = nodes[0].z;
    for (const Print_Node& n : nodes) {
        y_min = std::min(y_min, n.y);
        y_max = std::max(y_max, n.y);
        z_min = std::min(z_min, n.z);
        z_max = std::max(z_max, n.z);
    }
    const double cy = (y_min + y_max) / 2.0, cz = (z_min + z_max) / 2.0;
    double t_max = 0.0;
    for (const Print_Line& l : lines)
        t_max = std::max(t_max, l.thickness);
    double e = y_max + t_max - y_min, g = z_max + t_max - z_min;
    const double c = std::sqrt((e + g) * (e + g) / 4.0 + e * g / 2.0) - (e + g) / 2.0;
    e += c;
    g += c;

    double width, height, margin;
    if (g > 0.0 && e / g > 7.0 / 9.0) {
        width = 7.0;
        height = 7.0 * g / e;
        margin = 8.5;
    } else {
        width = g > 0.0 ? 9.0 * e / g : 0.0;
        height = 9.0;
        margin = width + 1.5;
    }
    const int size = static_cast<int>(graphic_factor * width * height);
    const double s = width > 0.0 ? e * 10.0 / width : 0.0;
    const double y_lo = cy - e / 2.0, y_hi = cy + e / 2.0, z_lo = cz - g / 2.0, z_hi = cz + g / 2.0;

    std::fprintf(list, "#SETFLAGS\n %d\n\n#SETYPOS\n%d 1\n#SHOWGRAFIC\n1 0 1\n", 4295, 768);
    std::fprintf(list, " Sonderquerschnitt: %s\n", record->name);
    std::fprintf(list, " importiert aus dem Programm \xCEH\xCE_7R-ZELO\xCEr,  Typ: d\x81nnwandig\n0 0 0\n");
    std::fprintf(list, "%d\n%f %f %f %f\n20 11\n", size, y_hi * 10.0, y_lo * 10.0, z_hi * 10.0, z_lo * 10.0);

    struct Wall {
        double ay, az, by, bz, wy, wz;
        bool drawn;
    };
    std::vector<Wall> walls;
    for (const Print_Line& l : lines) {
        const Print_Node& a = nodes[static_cast<size_t>(l.a)];
        const Print_Node& b = nodes[static_cast<size_t>(l.b)];
        const double dy = b.y - a.y, dz = b.z - a.z, length = std::hypot(dy, dz);
        Wall w{a.y * 10, a.z * 10, b.y * 10, b.z * 10, 0, 0, length > 0.0};
        if (w.drawn) {
            w.wy = l.thickness / 2.0 * -dz / length * 10.0;
            w.wz = l.thickness / 2.0 * dy / length * 10.0;
        }
        walls.push_back(w);
    }
    for (const Wall& w : walls) {
        if (!w.drawn)
            continue;
        std::fprintf(list, "18 4\n%.2f %.2f  %.2f %.2f  %.2f %.2f  %.2f %.2f\n", w.ay + w.wy, w.az + w.wz,
                     w.ay - w.wy, w.az - w.wz, w.by - w.wy, w.bz - w.wz, w.by + w.wy, w.bz + w.wz);
    }
    std::fputs(" 7 3\n 20 0\n 21 1\n 23 1 0\n", list);
    for (size_t k = 0; k < walls.size(); ++k) {
        const Wall& w = walls[k];
        if (!w.drawn)
            continue;
        const double corners[4][2] = {{w.ay + w.wy, w.az + w.wz},
                                      {w.ay - w.wy, w.az - w.wz},
                                      {w.by - w.wy, w.bz - w.wz},
                                      {w.by + w.wy, w.bz + w.wz}};
        std::fputs(" 6 0.01\n", list);
        for (int i = 0; i < 4; ++i)
            std::fprintf(list, " 1 %f %f %f %f\n", corners[i][0], corners[i][1], corners[(i + 1) % 4][0],
                         corners[(i + 1) % 4][1]);
        std::fprintf(list, " 6 0.03\n 1 %f %f %f %f\n 4 1\n", w.ay, w.az, w.by, w.bz);
        const double my = (w.ay + w.by) / 2.0, mz = (w.az + w.bz) / 2.0;
        std::fprintf(list, " 9 %f %f %f %f 210 \xAE%d \xAF\n", my, mz, my, mz, lines[k].number);
    }
    std::fputs(" 7 2\n", list);
    for (const Print_Node& n : nodes) {
        std::fprintf(list, " 34 %f %f Global_Node_Mask\n", n.y * 10, n.z * 10);
        const double ly = n.y * 10 - 0.2 * s, lz = n.z * 10 - 0.1 * s;
        std::fprintf(list, " 9 %f %f %f %f 210 \xAE %d  \xAF\n", ly, lz, ly, lz, n.number);
    }
    double sy = 0, sz = 0;
    if (Get_Imported_Section_Value(record, ".EY_", &sy) && Get_Imported_Section_Value(record, ".EZ_", &sz)) {
        Draw_Axis_Arrow(list, sy, sz, sy + 1000.0, sz, "m", y_lo, y_hi, z_lo, z_hi, 10.0, s);
        Draw_Axis_Arrow(list, sy, sz, sy, sz + 1000.0, "n", y_lo, y_hi, z_lo, z_hi, 10.0, s);
        std::fprintf(list, " 34 %f %f Global_Node_Mask\n", sy * 10, sz * 10);
        const double ly = sy * 10 - 0.3 * s, lz = sz * 10 - 0.1 * s;
        std::fprintf(list, " 9 %f %f %f %f 210 \xAES\xAF\n", ly, lz, ly, lz);
    }
    std::fprintf(list, "-1\n\n#SETMARGINS\n%d %f 0\n#SETYPOS\n%d 1\n#SETYPOS\n%d 1.0\n", 257, margin, 1024, 256);

    std::fputs("#SHOWTABLE\n 0 1 0\n \xCEH\xCE_Punktkoordinaten\xCEr\n 1 1 -1 -1 1\n 5.4\n"
               "   Nr.      y       z\n    -      mm      mm\n",
               list);
    for (const Print_Node& n : nodes)
        std::fprintf(list, " \xCE" "b%4d\xCEr %8.1f%8.1f\n", n.number, n.y * 10, n.z * 10);
    std::fputs("#END_OF_TEXT\n", list);

    std::fputs("#SHOWTABLE\n 0 1 0\n \xCEH\xCE_Linienelemente\xCEr\n 1 1 -1 -1 1\n 5.4\n"
               "   Nr.  PktA PktE Dicke\n    -     -    -    mm\n",
               list);
    for (const Print_Line& l : lines)
        std::fprintf(list, " \xCE" "b%4d\xCEr %5d%5d %6.1f\n", l.number, nodes[static_cast<size_t>(l.a)].number,
                     nodes[static_cast<size_t>(l.b)].number, l.thickness * 10);
    std::fprintf(list, "#END_OF_TEXT\n#SETMARGINS\n%d 0 0\n#SETYPOS\n%d 0\n", 257, 4);
}

}  // namespace

void Set_Section_Graphic_Factor(int factor)
{
    graphic_factor = factor;
}

void Draw_Axis_Arrow(FILE* list, double py, double pz, double dir_y, double dir_z, const char* label, double y_lo,
                     double y_hi, double z_lo, double z_hi, double k, double m)
{
    const double dy = dir_y - py, dz = dir_z - pz, length = std::hypot(dy, dz);
    if (!list || length <= 0.0)
        return;
    const double uy = dy / length, uz = dz / length;
    const double a = std::min({z_hi - pz, pz - z_lo, y_hi - py, py - y_lo}) / 2.0;
    const double ey = py + a * uy, ez = pz + a * uz;
    std::fprintf(list, " 6 0.04\n 1 %f %f %f %f\n 6 0.01\n 20 10\n", k * py, k * pz, k * ey, k * ez);
    const double tip_y = k * ey + 0.3 * m * uy, tip_z = k * ez + 0.3 * m * uz;
    std::fprintf(list, "18 3 %f %f %f %f %f %f\n", tip_y, tip_z, k * ey + 0.1 * m * uz, k * ez - 0.1 * m * uy,
                 k * ey - 0.1 * m * uz, k * ez + 0.1 * m * uy);
    const double ly = k * (py + (a + 0.6 * m / k) * uy), lz = k * (pz + (a + 0.6 * m / k) * uz);
    std::fprintf(list, " 7 5\n 23 0 0\n 9 %f %f %f %f 210 \xAE%s\xAF\n", ly, lz, ly, lz, label ? label : "");
}

void Print_Thin_Walled_Section(FILE* list, const Imported_Section* record)
{
    if (list && record)
        Draw_Imported_Section(list, record);
}

void Print_Imported_Section(FILE* list, const Imported_Section* record)
{
    if (!list || !record)
        return;
    std::fprintf(list, "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: %s\n", record->name);
    std::fputs(" importiert aus dem Programm \xCEH\xCE_7R-ZELO\xCEr,  Typ: dickwandig (ohne Abbildung)\n"
               " 1 0 -1 -1 0\n Kennwerte\n",
               list);
    struct Row {
        const char* key;
        const char* format;
        bool absolute;
    };
    const Row rows[] = {
        {".A__", "     Querschnittsfl\x84" "che         A   = %12.2f cm\xCE/2\xCEr\n", false},
        {".ALF", "     Hauptachsenwinkel          \xBA   = %12.2f \xF8\n", false},
        {".I11", "     Tr\x84gheitsmoment            I\xCE\\\xC1\xCEr  = %12.2f cm\xCE/4\xCEr\n", false},
        {".I22", "     Tr\x84gheitsmoment            I\xCE\\\xD3\xCEr  = %12.2f cm\xCE/4\xCEr\n", false},
        {".W1+", "     Widerstandsmoment          W\xC1+ = %12.2f cm\xCE/3\xCEr\n", true},
        {".W1-", "     Widerstandsmoment          W\xC1- = %12.2f cm\xCE/3\xCEr\n", true},
        {".W2+", "     Widerstandsmoment          W\xD3+ = %12.2f cm\xCE/3\xCEr\n", true},
        {".W2-", "     Widerstandsmoment          W\xD3- = %12.2f cm\xCE/3\xCEr\n", true},
    };
    for (const Row& row : rows) {
        double v = 0;
        if (Get_Imported_Section_Value(record, row.key, &v))
            std::fprintf(list, row.format, row.absolute ? std::fabs(v) : v);
    }
    std::fputs("#END_OF_TEXT\n", list);
}

void Print_Selected_Imported_Sections(FILE* list)
{
    for (Imported_Section* r = Imported_Section_At(1); r; r = r->next) {
        if (!r->selected)
            continue;
        if (r->type == IMPORTED_THIN_WALLED)
            Print_Thin_Walled_Section(list, r);
        else
            Print_Imported_Section(list, r);
    }
}
