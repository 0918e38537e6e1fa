// The imported sections in the output list: a thin-walled section as a
// dimensioned graphic with its point and line tables, a thick-walled one as
// a table of its section values. A thin-walled section with a number that
// is not one, or whose picture's size, scale or a position would not be a
// finite number, is not drawn: the list names it and says why.
#include "qimport.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "steel/qimport_text.h"

namespace {

// Multiplied by the picture's width and height in Plan_Picture to give the size field of the list.
// A picture filling the whole 7 by 9 frame gets 1710 * 63 = 107730. The value is not checked where
// it is set; Plan_Picture refuses a product outside the int range.
int graphic_factor = 1710;

// The points of one labelled axis arrow, in mm of the list.
struct Arrow {
    bool drawn = false;  // false for a zero direction
    // Start y, z and end y, z.
    double shaft[4] = {};
    // Three corners as y, z pairs: the tip, then the two ends of the base, which is centred on the
    // end of the shaft.
    double head[6] = {};
    double label[2] = {};
};

// The arrow from P towards D, its shaft ending halfway to the nearest side
// of the picture; false when one of its points is not a finite number.
bool Plan_Axis_Arrow(double py, double pz, double dir_y, double dir_z, double y_lo, double y_hi, double z_lo,
                     double z_hi, double k, double m, Arrow* arrow)
{
    *arrow = Arrow{};
    // dir_y and dir_z are a point to aim at, not a vector. Its distance is divided out below, so
    // it sets the direction alone.
    const double dy = dir_y - py, dz = dir_z - pz, length = std::hypot(dy, dz);
    if (length == 0.0)
        return true;
    const double uy = dy / length, uz = dz / length;
    // Half the distance from P to the nearest of the four sides, still in the unit of the input.
    // The shaft therefore ends inside the picture whichever way it points, as long as P is inside.
    const double a = std::min({z_hi - pz, pz - z_lo, y_hi - py, py - y_lo}) / 2.0;
    const double ey = py + a * uy, ez = pz + a * uz;
    // k turns section units into list units, while m is a length that looks the same in every
    // picture, whatever the size of the section. With P = (0, 0), sides at +-10, k = 10, m = 20
    // and the direction +y, a is 5: the shaft ends at 50, the tip is at 56 and the base corners
    // are at (50, -2) and (50, 2).
    const double tip_y = k * ey + 0.3 * m * uy, tip_z = k * ez + 0.3 * m * uz;
    // The label stands 0.6 m beyond the shaft's end, twice as far as the tip. m / k brings that
    // length back to the input unit before k scales the sum; in the example above the label is at
    // 62.
    const double ly = k * (py + (a + 0.6 * m / k) * uy), lz = k * (pz + (a + 0.6 * m / k) * uz);
    *arrow = Arrow{true,
                   {k * py, k * pz, k * ey, k * ez},
                   {tip_y, tip_z, k * ey + 0.1 * m * uz, k * ez - 0.1 * m * uy, k * ey - 0.1 * m * uz,
                    k * ez + 0.1 * m * uy},
                   {ly, lz}};
    // The results are tested rather than the arguments, because the products can overflow although
    // each argument is finite.
    for (double v : arrow->shaft)
        if (!std::isfinite(v))
            return false;
    for (double v : arrow->head)
        if (!std::isfinite(v))
            return false;
    return std::isfinite(ly) && std::isfinite(lz);
}

void Write_Axis_Arrow(FILE* list, const Arrow& arrow, const char* label)
{
    // An arrow without a direction passed the planning and is left out here without a word.
    if (!arrow.drawn)
        return;
    const double* s = arrow.shaft;
    const double* h = arrow.head;
    std::fprintf(list, " 6 0.04\n 1 %f %f %f %f\n 6 0.01\n 20 10\n", s[0], s[1], s[2], s[3]);
    std::fprintf(list, "18 3 %f %f %f %f %f %f\n", h[0], h[1], h[2], h[3], h[4], h[5]);
    std::fprintf(list, " 7 5\n 23 0 0\n 9 %f %f %f %f 210 \xAE%s\xAF\n", arrow.label[0], arrow.label[1],
                 arrow.label[0], arrow.label[1], label ? label : "");
}

// One wall of the picture in mm: its ends and half the thickness across it.
struct Picture_Wall {
    // (wy, wz) points across the wall, so the four corners are a + w, a - w, b - w and b + w.
    double ay, az, by, bz, wy, wz;
    bool drawn;  // false for zero length
};

// Everything that the graphic writes, worked out before a line of it is
// written, so that a section whose sizes are not finite writes none.
struct Picture {
    double y_lo, y_hi, z_lo, z_hi;  // the padded picture in cm
    // s is the number of mm of the section per unit of the picture's width. Offsets given as
    // multiples of s keep their size on the page for small and large sections alike.
    double margin, s;
    int size;
    // One entry per wall in the order of the lines read, undrawn ones included: the drawing takes
    // the wall's number from the lines by the same index.
    std::vector<Picture_Wall> walls;
    // Set when the text has both coordinates of the centroid; sy, sz, m and n count only then.
    bool axes = false;
    double sy = 0, sz = 0;  // the centroid S, cm
    Arrow m, n;
};

bool Finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Needs at least one node, since the first one starts the minimum and maximum; both callers test
// for that. On false, *p is only partly usable and must not be drawn. A null fault is allowed and
// drops the reason.
bool Plan_Picture(const Imported_Section* record, const std::vector<Section_Node>& nodes,
                  const std::vector<Section_Wall>& lines, Picture* p, Section_Fault* fault)
{
    double y_min = nodes[0].y, y_max = nodes[0].y, z_min = nodes[0].z, z_max = nodes[0].z;
    for (const Section_Node& n : nodes) {
        y_min = std::min(y_min, n.y);
        y_max = std::max(y_max, n.y);
        z_min = std::min(z_min, n.z);
        z_max = std::max(z_max, n.z);
    }
    const double cy = (y_min + y_max) / 2.0, cz = (z_min + z_max) / 2.0;
    double t_max = 0.0;
    for (const Section_Wall& l : lines)
        t_max = std::max(t_max, l.thickness);
    // The nodes lie on the wall axes, so the thickest wall is added once to each extent, half of
    // it for either side.
    double e = y_max + t_max - y_min, g = z_max + t_max - z_min;
    // The margin makes the padded area 1.5 e g. Its square of e + g is the
    // first size to leave the double range (nodes some 1e154 cm apart).
    const double c = std::sqrt((e + g) * (e + g) / 4.0 + e * g / 2.0) - (e + g) / 2.0;
    // The same strip is added to both extents. For e = 20 and g = 10, c = sqrt(225 + 100) - 15 =
    // 3.03, and 23.03 * 13.03 is 300, which is 1.5 times 200.
    e += c;
    g += c;

    double width, height;
    // Fits the padded box into 7 by 9 without distortion: a wide section fills the width, a tall
    // one the height. With 23.03 by 13.03 the width is 7 and the height 3.96. The test of g comes
    // first so that a section without extent in z and without thickness does not divide by zero;
    // it gets width 0.
    if (g > 0.0 && e / g > 7.0 / 9.0) {
        width = 7.0;
        height = 7.0 * g / e;
        p->margin = 8.5;
    } else {
        width = g > 0.0 ? 9.0 * e / g : 0.0;
        height = 9.0;
        p->margin = width + 1.5;
    }
    // Kept as a double until its range is known. The margin above is the width plus 1.5 in both
    // branches.
    const double size = graphic_factor * width * height;
    p->s = width > 0.0 ? e * 10.0 / width : 0.0;
    p->y_lo = cy - e / 2.0;
    p->y_hi = cy + e / 2.0;
    p->z_lo = cz - g / 2.0;
    p->z_hi = cz + g / 2.0;
    // These are the values as the list gets them, in mm, since the factor 10 alone can push a
    // finite number over the limit.
    bool finite = Finite({e, g, width, height, size, p->margin, p->s, p->y_lo * 10.0, p->y_hi * 10.0,
                          p->z_lo * 10.0, p->z_hi * 10.0});

    p->walls.clear();
    for (const Section_Wall& l : lines) {
        const Section_Node& a = nodes[static_cast<size_t>(l.a)];
        const Section_Node& b = nodes[static_cast<size_t>(l.b)];
        const double dy = b.y - a.y, dz = b.z - a.z, length = std::hypot(dy, dz);
        Picture_Wall w{a.y * 10, a.z * 10, b.y * 10, b.z * 10, 0, 0, length > 0.0};
        if (w.drawn) {
            // The wall's direction turned by 90 degrees, (-dz, dy) / length, times half the
            // thickness, in mm. A wall of thickness 1 cm running along y gives (0, 5). A wall
            // without length has no direction and keeps zeros.
            w.wy = l.thickness / 2.0 * -dz / length * 10.0;
            w.wz = l.thickness / 2.0 * dy / length * 10.0;
        }
        // Covers the corners, the midpoint that carries the wall's number, and the thickness in
        // the table. A wall that is not drawn is tested too, because the table still lists it.
        finite = finite && Finite({w.ay + w.wy, w.az + w.wz, w.ay - w.wy, w.az - w.wz, w.by + w.wy, w.bz + w.wz,
                                   w.by - w.wy, w.bz - w.wz, (w.ay + w.by) / 2.0, (w.az + w.bz) / 2.0,
                                   l.thickness * 10});
        p->walls.push_back(w);
    }
    for (const Section_Node& n : nodes)
        finite = finite && Finite({n.y * 10, n.z * 10, n.y * 10 - 0.2 * p->s, n.z * 10 - 0.1 * p->s});

    const Section_Reference centroid = Read_Section_Reference(record);
    // A coordinate that the text lacks reads as 0, just like a real 0, so the line pointers
    // decide.
    p->axes = centroid.at_y && centroid.at_z;
    if (p->axes) {
        p->sy = centroid.y;
        p->sz = centroid.z;
        // The aiming points lie 1000 cm from S along +y and +z, which gives the directions of m
        // and n. The factor 10 makes mm of cm. The last test covers S itself and the place of its
        // letter.
        finite = finite &&
                 Plan_Axis_Arrow(p->sy, p->sz, p->sy + 1000.0, p->sz, p->y_lo, p->y_hi, p->z_lo, p->z_hi, 10.0,
                                 p->s, &p->m) &&
                 Plan_Axis_Arrow(p->sy, p->sz, p->sy, p->sz + 1000.0, p->y_lo, p->y_hi, p->z_lo, p->z_hi, 10.0,
                                 p->s, &p->n) &&
                 Finite({p->sy * 10, p->sz * 10, p->sy * 10 - 0.3 * p->s, p->sz * 10 - 0.1 * p->s});
    }
    if (!finite) {
        // The search for the number to blame runs only after a failure. It offers what went into
        // the sizes: coordinates, thicknesses and, if axes are wanted, the centroid.
        Largest_Number largest;
        for (const Section_Node& n : nodes) {
            largest.Offer(n.y, n.at, "y");
            largest.Offer(n.z, n.at, "z");
        }
        for (const Section_Wall& l : lines)
            largest.Offer(l.thickness, l.at, "Dicke");
        if (p->axes) {
            largest.Offer(centroid.y, centroid.at_y, ".EY_");
            largest.Offer(centroid.z, centroid.at_z, ".EZ_");
        }
        // The literal is split after \xE1 because the following e is a hex digit and would be read
        // as part of the escape.
        if (fault)
            *fault = largest.Fault(record, "Gr\x94\xE1" "e und Ma\xE1stab der Abbildung");
        return false;
    }
    // The factor is the caller's: a factor beyond the int range of the
    // list's size field gives no size.
    if (size < INT_MIN || size >= 2147483648.0) {
        if (fault) {
            fault->line = 0;
            fault->reason = "die Gr\x94\xE1" "e der Abbildung ist mit dem Faktor " + std::to_string(graphic_factor) +
                            " keine ganze Zahl der Liste";
        }
        return false;
    }
    // Within range by the test above, so the conversion is defined; it cuts off the fraction.
    p->size = static_cast<int>(size);
    return true;
}

// In place of the graphic: the section's head and, in a table like that
// of the thick-walled values, why it is not drawn.
void Write_Refusal(FILE* list, const Imported_Section* record, const Section_Fault& fault)
{
    std::fprintf(list, "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: %s\n", record->name);
    std::fputs(" importiert aus dem Programm \xCEH\xCE_7R-ZELO\xCEr,  Typ: d\x81nnwandig\n"
               " 1 0 -1 -1 0\n Abbildung\n",
               list);
    if (fault.line > 0)
        std::fprintf(list, "     nicht dargestellt: Zeile %d der Querschnittsdaten:\n", fault.line);
    else
        std::fputs("     nicht dargestellt:\n", list);
    std::fprintf(list, "     %s\n#END_OF_TEXT\n", fault.reason.c_str());
}

// Reading and planning are finished before the first byte of the graphic goes out. A refusal
// writes a table with the reason; a section without its blocks or without nodes writes nothing.
void Draw_Imported_Section(FILE* list, const Imported_Section* record)
{
    std::vector<Section_Node> nodes;
    std::vector<Section_Wall> lines;
    Section_Fault fault;
    // No origin is passed: the picture uses the coordinates as they stand in the text.
    const Walls_Read read = Read_Section_Walls(record, nullptr, &nodes, &lines, &fault);
    if (read == Walls_Read::refused) {
        Write_Refusal(list, record, fault);
        return;
    }
    if (read == Walls_Read::missing || nodes.empty())
        return;
    Picture p;
    if (!Plan_Picture(record, nodes, lines, &p, &fault)) {
        Write_Refusal(list, record, fault);
        return;
    }

    std::fprintf(list, "#SETFLAGS\n %d\n\n#SETYPOS\n%d 1\n#SHOWGRAFIC\n1 0 1\n", 4295, 768);
    std::fprintf(list, " Sonderquerschnitt: %s\n", record->name);
    std::fprintf(list, " importiert aus dem Programm \xCEH\xCE_7R-ZELO\xCEr,  Typ: d\x81nnwandig\n0 0 0\n");
    // The upper bound comes before the lower one, for y and then for z.
    std::fprintf(list, "%d\n%f %f %f %f\n20 11\n", p.size, p.y_hi * 10.0, p.y_lo * 10.0, p.z_hi * 10.0,
                 p.z_lo * 10.0);

    // All wall areas are written first and the outlines, axes and numbers in a second pass, so
    // that no area follows the lines of a neighbouring wall.
    for (const Picture_Wall& w : p.walls) {
        if (!w.drawn)
            continue;
        std::fprintf(list, "18 4\n%.2f %.2f  %.2f %.2f  %.2f %.2f  %.2f %.2f\n", w.ay + w.wy, w.az + w.wz,
                     w.ay - w.wy, w.az - w.wz, w.by - w.wy, w.bz - w.wz, w.by + w.wy, w.bz + w.wz);
    }
    std::fputs(" 7 3\n 20 0\n 21 1\n 23 1 0\n", list);
    for (size_t k = 0; k < p.walls.size(); ++k) {
        const Picture_Wall& w = p.walls[k];
        if (!w.drawn)
            continue;
        const double corners[4][2] = {{w.ay + w.wy, w.az + w.wz},
                                      {w.ay - w.wy, w.az - w.wz},
                                      {w.by - w.wy, w.bz - w.wz},
                                      {w.by + w.wy, w.bz + w.wz}};
        std::fputs(" 6 0.01\n", list);
        // The modulo joins the fourth corner to the first and closes the outline.
        for (int i = 0; i < 4; ++i)
            std::fprintf(list, " 1 %f %f %f %f\n", corners[i][0], corners[i][1], corners[(i + 1) % 4][0],
                         corners[(i + 1) % 4][1]);
        std::fprintf(list, " 6 0.03\n 1 %f %f %f %f\n 4 1\n", w.ay, w.az, w.by, w.bz);
        const double my = (w.ay + w.by) / 2.0, mz = (w.az + w.bz) / 2.0;
        std::fprintf(list, " 9 %f %f %f %f 210 \xAE%d \xAF\n", my, mz, my, mz, lines[k].number);
    }
    std::fputs(" 7 2\n", list);
    for (const Section_Node& n : nodes) {
        std::fprintf(list, " 34 %f %f Global_Node_Mask\n", n.y * 10, n.z * 10);
        // Moved off the node by a share of s; Plan_Picture tested the same expressions.
        const double ly = n.y * 10 - 0.2 * p.s, lz = n.z * 10 - 0.1 * p.s;
        std::fprintf(list, " 9 %f %f %f %f 210 \xAE %d  \xAF\n", ly, lz, ly, lz, n.number);
    }
    if (p.axes) {
        Write_Axis_Arrow(list, p.m, "m");
        Write_Axis_Arrow(list, p.n, "n");
        std::fprintf(list, " 34 %f %f Global_Node_Mask\n", p.sy * 10, p.sz * 10);
        const double ly = p.sy * 10 - 0.3 * p.s, lz = p.sz * 10 - 0.1 * p.s;
        std::fprintf(list, " 9 %f %f %f %f 210 \xAES\xAF\n", ly, lz, ly, lz);
    }
    std::fprintf(list, "-1\n\n#SETMARGINS\n%d %f 0\n#SETYPOS\n%d 1\n#SETYPOS\n%d 1.0\n", 257, p.margin, 1024, 256);

    std::fputs("#SHOWTABLE\n 0 1 0\n \xCEH\xCE_Punktkoordinaten\xCEr\n 1 1 -1 -1 1\n 5.4\n"
               "   Nr.      y       z\n    -      mm      mm\n",
               list);
    // The literal ends before the b for the same reason as above: b is a hex digit.
    for (const Section_Node& n : nodes)
        std::fprintf(list, " \xCE" "b%4d\xCEr %8.1f%8.1f\n", n.number, n.y * 10, n.z * 10);
    std::fputs("#END_OF_TEXT\n", list);

    std::fputs("#SHOWTABLE\n 0 1 0\n \xCEH\xCE_Linienelemente\xCEr\n 1 1 -1 -1 1\n 5.4\n"
               "   Nr.  PktA PktE Dicke\n    -     -    -    mm\n",
               list);
    // Walls of zero length appear here although the picture omits them. The indexes a and b are
    // turned back into the node numbers of the text.
    for (const Section_Wall& l : lines)
        std::fprintf(list, " \xCE" "b%4d\xCEr %5d%5d %6.1f\n", l.number, nodes[static_cast<size_t>(l.a)].number,
                     nodes[static_cast<size_t>(l.b)].number, l.thickness * 10);
    std::fprintf(list, "#END_OF_TEXT\n#SETMARGINS\n%d 0 0\n#SETYPOS\n%d 0\n", 257, 4);
}

}  // namespace

// Runs the same reading and planning as the drawing, so both reach the same verdict for the same
// record and graphic factor. A section without blocks or nodes passes, as there is nothing to
// draw.
bool Check_Section_Picture(const Imported_Section* record, Section_Fault* fault)
{
    std::vector<Section_Node> nodes;
    std::vector<Section_Wall> lines;
    const Walls_Read read = Read_Section_Walls(record, nullptr, &nodes, &lines, fault);
    if (read != Walls_Read::read || nodes.empty())
        return read != Walls_Read::refused;
    Picture p;
    return Plan_Picture(record, nodes, lines, &p, fault);
}

// Holds for all later drawings and checks until it is set again.
void Set_Section_Graphic_Factor(int factor)
{
    graphic_factor = factor;
}

// Writes nothing when the list is null, the direction is zero or a point is not finite; the caller
// is not told which.
void Draw_Axis_Arrow(FILE* list, double py, double pz, double dir_y, double dir_z, const char* label, double y_lo,
                     double y_hi, double z_lo, double z_hi, double k, double m)
{
    Arrow arrow;
    if (list && Plan_Axis_Arrow(py, pz, dir_y, dir_z, y_lo, y_hi, z_lo, z_hi, k, m, &arrow))
        Write_Axis_Arrow(list, arrow, label);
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
        // The format goes to fprintf as it stands, so it must take exactly one double.
        const char* key;
        const char* format;
        // Set for the section moduli, whose sign is dropped in print.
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
        // A value that the lookup does not deliver leaves its row out instead of printing 0.
        if (Get_Imported_Section_Value(record, row.key, &v))
            std::fprintf(list, row.format, row.absolute ? std::fabs(v) : v);
    }
    std::fputs("#END_OF_TEXT\n", list);
}

// Follows the chain from the first record. A type other than thin-walled is printed as a table of
// values.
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
