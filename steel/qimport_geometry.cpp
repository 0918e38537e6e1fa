// Geometry of an imported section, parsed once from its text: the walls of
// a thin-walled section and the polygons of a thick-walled one, with the
// outward directions of their sides and corners; and the small preview.
#include "qimport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/zahllesen.h"
#include "platform/screen.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int POLYGONS_MAX = 100;

struct Geo_Node {
    int number;
    double y, z;
};
struct Geo_Line {
    int number;
    double thickness;
    int a, b;
};
struct Geo_Point {
    double y, z, bulge;
};

struct Thin_Cache {
    const Imported_Section* record = nullptr;
    std::vector<Geo_Node> nodes;
    std::vector<Geo_Line> lines;
} thin;

struct Polygon_Cache {
    const Imported_Section* record = nullptr;
    std::vector<std::vector<Geo_Point>> polygons;
} poly;

void Reference_Point(const Imported_Section* record, double* y, double* z)
{
    *y = *z = 0.0;
    if (!Get_Imported_Section_Value(record, ".EY_", y))
        *y = 0.0;
    if (!Get_Imported_Section_Value(record, ".EZ_", z))
        *z = 0.0;
}

void Set(QIMPORT_POINT* p, double y, double z)
{
    if (!p)
        return;
    p->kind = 0;
    p->y = y;
    p->z = z;
}

// The wall of a cached line: start, unit direction, left normal, half
// thickness vector; false for zero length or an invalid line.
bool Wall_Of(const Imported_Section* record, int line, double* ay, double* az, double* by, double* bz,
             double* dy, double* dz, double* wy, double* wz)
{
    if (!record || record != thin.record || line < 0 || line >= static_cast<int>(thin.lines.size()))
        return false;
    const Geo_Line& l = thin.lines[static_cast<size_t>(line)];
    const Geo_Node& a = thin.nodes[static_cast<size_t>(l.a)];
    const Geo_Node& b = thin.nodes[static_cast<size_t>(l.b)];
    const double length = std::hypot(b.y - a.y, b.z - a.z);
    if (length <= 0.0)
        return false;
    *ay = a.y;
    *az = a.z;
    *by = b.y;
    *bz = b.z;
    *dy = (b.y - a.y) / length;
    *dz = (b.z - a.z) / length;
    // n = (-dz, dy), w = n t/2
    *wy = -*dz * l.thickness / 2.0;
    *wz = *dy * l.thickness / 2.0;
    return true;
}

// Inserts the points of the circular arcs that the bulges describe.
void Expand_Arcs(std::vector<Geo_Point>* polygon)
{
    std::vector<Geo_Point> out;
    const size_t n = polygon->size();
    for (size_t i = 0; i < n; ++i) {
        const Geo_Point p = (*polygon)[i];
        const Geo_Point q = (*polygon)[(i + 1) % n];
        out.push_back({p.y, p.z, 0.0});
        if (p.bulge == 0.0)
            continue;
        const double cy = q.y - p.y, cz = q.z - p.z, c = std::hypot(cy, cz);
        if (c <= 0.0)
            continue;
        double h = p.bulge * c;
        if (std::fabs(h) < 1e-5 * c)
            h = 1e-5 * c;
        // Centre on the perpendicular bisector, along the chord's left
        // normal, so that the arc bulges to the left for h > 0.
        const double ny = -cz / c, nz = cy / c;
        const double offset = h / 2.0 - c * c / (8.0 * h);
        const double my = (p.y + q.y) / 2.0 + offset * ny, mz = (p.z + q.z) / 2.0 + offset * nz;
        const double r = std::hypot(p.y - my, p.z - mz);
        double phi_p = std::atan2(p.z - mz, p.y - my), phi_q = std::atan2(q.z - mz, q.y - my);
        // A left bulge (h > 0) turns clockwise about the centre, a right
        // one counter-clockwise.
        double sweep = phi_q - phi_p;
        // A chord or bulge at the end of the double range (1e308) leaves no
        // centre to turn about: the edge stays straight rather than take a
        // NaN count of arc points.
        if (!std::isfinite(sweep) || !std::isfinite(r))
            continue;
        if (h > 0.0) {
            while (sweep >= 0.0)
                sweep -= 2.0 * PI;
        } else {
            while (sweep <= 0.0)
                sweep += 2.0 * PI;
        }
        const double phi = std::fabs(sweep);
        const int k = std::max(3, static_cast<int>(5.0 * phi));
        for (int j = 1; j <= k; ++j) {
            const double a = phi_p + sweep * j / (k + 1);
            out.push_back({my + r * std::cos(a), mz + r * std::sin(a), 0.0});
        }
    }
    *polygon = out;
}

}  // namespace

int Load_Thin_Walled_Geometry(const Imported_Section* record)
{
    if (record && record == thin.record)
        return static_cast<int>(thin.lines.size());
    thin = Thin_Cache{};
    if (!record)
        return 0;
    double ry, rz;
    Reference_Point(record, &ry, &rz);
    Thin_Cache c;
    int n = 0, m = 0;
    if (!Find_Imported_Section_Block(record, "NODES", &n) || n < 0)
        return 0;
    for (int i = 0; i < n; ++i) {
        const char* line = Next_Imported_Section_Line();
        Geo_Node node{};
        if (!line || Sscan_Finite(line, "%d%lf%lf", &node.number, &node.y, &node.z) != 3)
            return 0;
        node.y -= ry;
        node.z -= rz;
        c.nodes.push_back(node);
    }
    if (!Find_Imported_Section_Block(record, "LINES", &m) || m < 0)
        return 0;
    for (int i = 0; i < m; ++i) {
        const char* text = Next_Imported_Section_Line();
        int number = 0, na = 0, nb = 0;
        double t = 0;
        if (!text || Sscan_Finite(text, "%d%d%d%lf", &number, &na, &nb, &t) != 4)
            return 0;
        Geo_Line l{number, t, -1, -1};
        for (size_t k = 0; k < c.nodes.size(); ++k) {
            if (c.nodes[k].number == na && l.a < 0)
                l.a = static_cast<int>(k);
            if (c.nodes[k].number == nb && l.b < 0)
                l.b = static_cast<int>(k);
        }
        if (l.a < 0 || l.b < 0)
            return 0;
        c.lines.push_back(l);
    }
    c.record = record;
    thin = c;
    return static_cast<int>(thin.lines.size());
}

int Wall_Side_Count(const Imported_Section* record, int line)
{
    return record && record == thin.record && line >= 0 && line < static_cast<int>(thin.lines.size()) ? 4 : 0;
}

int Wall_Side_Normal(const Imported_Section* record, int line, int side, int, QIMPORT_POINT* normal)
{
    double ay, az, by, bz, dy, dz, wy, wz;
    if (side < 0 || side > 4 || !Wall_Of(record, line, &ay, &az, &by, &bz, &dy, &dz, &wy, &wz))
        return 0;
    const double ny = -dz, nz = dy;
    switch (side) {
    case 0:
    case 4: Set(normal, -ny, -nz); break;
    case 1: Set(normal, dy, dz); break;
    case 2: Set(normal, ny, nz); break;
    default: Set(normal, -dy, -dz); break;
    }
    return 1;
}

int Wall_Side_Point(const Imported_Section* record, int line, int corner, int, int* flag, QIMPORT_POINT* point,
                    QIMPORT_POINT* direction)
{
    double ay, az, by, bz, dy, dz, wy, wz;
    if (corner < 0 || corner > 4 || !Wall_Of(record, line, &ay, &az, &by, &bz, &dy, &dz, &wy, &wz))
        return 0;
    const double ny = -dz, nz = dy, r = std::sqrt(2.0);
    switch (corner) {
    case 0:
    case 4:
        Set(point, ay - wy, az - wz);
        Set(direction, (-dy - ny) / r, (-dz - nz) / r);
        break;
    case 1:
        Set(point, by - wy, bz - wz);
        Set(direction, (dy - ny) / r, (dz - nz) / r);
        break;
    case 2:
        Set(point, by + wy, bz + wz);
        Set(direction, (dy + ny) / r, (dz + nz) / r);
        break;
    default:
        Set(point, ay + wy, az + wz);
        Set(direction, (-dy + ny) / r, (-dz + nz) / r);
        break;
    }
    if (flag)
        *flag = 1;
    return 1;
}

void Load_Polygon_Geometry(const Imported_Section* record)
{
    if (record && record == poly.record)
        return;
    poly = Polygon_Cache{};
    if (!record)
        return;
    poly.record = record;
    double ry, rz;
    Reference_Point(record, &ry, &rz);
    int n = 0;
    if (!Find_Imported_Section_Block(record, "POLYS", &n))
        return;
    n = std::min(n, POLYGONS_MAX - 1);
    for (int p = 0; p <= n; ++p) {
        const char* head = Next_Imported_Section_Line();
        int k = 0;
        if (!head || std::sscanf(head, "%d", &k) != 1)
            break;
        std::vector<Geo_Point> points;
        for (int i = 0; i < k; ++i) {
            const char* line = Next_Imported_Section_Line();
            int number = 0;
            Geo_Point pt{};
            if (!line || Sscan_Finite(line, "%d%lf%lf%lf", &number, &pt.y, &pt.z, &pt.bulge) != 4)
                break;
            pt.y -= ry;
            pt.z -= rz;
            points.push_back(pt);
        }
        Expand_Arcs(&points);
        poly.polygons.push_back(points);
    }
}

int Polygon_Count()
{
    return static_cast<int>(poly.polygons.size());
}

namespace {

const std::vector<Geo_Point>* Polygon_Of(const Imported_Section* record, int polygon)
{
    if (!record || record != poly.record || polygon < 0 || polygon >= static_cast<int>(poly.polygons.size()))
        return nullptr;
    return &poly.polygons[static_cast<size_t>(polygon)];
}

}  // namespace

int Polygon_Point_Count(const Imported_Section* record, int polygon)
{
    const auto* p = Polygon_Of(record, polygon);
    return p ? static_cast<int>(p->size()) : 0;
}

int Polygon_Point(const Imported_Section* record, int polygon, int index, QIMPORT_POINT* point)
{
    const auto* p = Polygon_Of(record, polygon);
    if (!p || index < 0 || index >= static_cast<int>(p->size()))
        return 0;
    Set(point, (*p)[static_cast<size_t>(index)].y, (*p)[static_cast<size_t>(index)].z);
    return 1;
}

int Polygon_Edge_Normal(const Imported_Section* record, int polygon, int edge, int, QIMPORT_POINT* normal)
{
    const auto* p = Polygon_Of(record, polygon);
    if (!p || edge < 0 || edge >= static_cast<int>(p->size()))
        return 0;
    const Geo_Point& a = (*p)[static_cast<size_t>(edge)];
    const Geo_Point& b = (*p)[(static_cast<size_t>(edge) + 1) % p->size()];
    const double dy = b.y - a.y, dz = b.z - a.z, length = std::hypot(dy, dz);
    if (length <= 0.0)
        return 0;
    Set(normal, dz / length, -dy / length);
    return 1;
}

int Polygon_Vertex_Bisector(const Imported_Section* record, int polygon, int vertex, int, int* turn,
                            QIMPORT_POINT* point, QIMPORT_POINT* direction)
{
    const auto* p = Polygon_Of(record, polygon);
    const int n = p ? static_cast<int>(p->size()) : 0;
    if (!p || n < 2 || vertex < 0 || vertex > n)
        return 0;
    const int v = vertex == n ? 0 : vertex;
    const Geo_Point& at = (*p)[static_cast<size_t>(v)];
    const Geo_Point& before = (*p)[static_cast<size_t>((v + n - 1) % n)];
    const Geo_Point& after = (*p)[static_cast<size_t>((v + 1) % n)];
    Set(point, at.y, at.z);
    const double l1 = std::hypot(at.y - before.y, at.z - before.z);
    const double l2 = std::hypot(at.y - after.y, at.z - after.z);
    int t = 0;
    if (l1 > 0.0 && l2 > 0.0) {
        const double u1y = (at.y - before.y) / l1, u1z = (at.z - before.z) / l1;
        const double u2y = (at.y - after.y) / l2, u2z = (at.z - after.z) / l2;
        const double bisector_y = u1y + u2y, bisector_z = u1z + u2z;
        const int sense = bisector_z * (u1y - u2y) - bisector_y * (u1z - u2z) > 0.0 ? -1 : 1;
        const double b2 = bisector_y * bisector_y + bisector_z * bisector_z;
        if (b2 > 0.04) {
            const double b = std::sqrt(b2);
            Set(direction, bisector_y / (sense * b), bisector_z / (sense * b));
            t = sense;
        }
    }
    if (turn)
        *turn = t;
    return 1;
}

void Release_Imported_Geometry()
{
    thin = Thin_Cache{};
    poly = Polygon_Cache{};
}

namespace {

// One wall of the picture as a filled rectangle with its outline.
void Draw_Preview_Wall(double y1, double z1, double y2, double z2, double t, double cx, double cy, double s,
                       int fill, int edge)
{
    const double length = std::hypot(y2 - y1, z2 - z1);
    if (length <= 0.0)
        return;
    const double wy = -(z2 - z1) / length * t / 2.0, wz = (y2 - y1) / length * t / 2.0;
    const double corners[4][2] = {{y1 - wy, z1 - wz}, {y2 - wy, z2 - wz}, {y2 + wy, z2 + wz}, {y1 + wy, z1 + wz}};
    int x[4], y[4];
    for (int i = 0; i < 4; ++i) {
        x[i] = static_cast<int>(std::lround(cx + s * corners[i][0]));
        y[i] = static_cast<int>(std::lround(cy + s * corners[i][1]));
    }
    pxFgc(fill);
    pxFill(4, x, y);
    pxFgc(edge);
    for (int i = 0; i < 4; ++i)
        pxLine(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4]);
}

}  // namespace

void Draw_Imported_Section_Preview(const Imported_Section* record, int x1, int y1, int x2, int y2, int margin,
                                   int type_filter)
{
    const int background = Nearest_Color_Index(255, 251, 240);
    pxFgc(background);
    pxRect(x1, y1, x2, y2);
    if (!record || !record->text || (type_filter != 3 && type_filter != record->type))
        return;
    int count = 0;
    if (!Find_Imported_Section_Block(record, "PICTURE", nullptr))
        return;
    const char* count_line = Next_Imported_Section_Line();
    if (!count_line || std::sscanf(count_line, "%d", &count) != 1)
        return;

    int view[4];
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    pxView(x1, y1, x2, y2);
    const double w = x2 - x1 - 2.0 * margin, h = y2 - y1 - 2.0 * margin;
    const double s = std::min(w, h);
    const double cx = x1 + margin + w / 2.0, cy = y1 + margin + h / 2.0;
    if (record->type == IMPORTED_THIN_WALLED) {
        const int fill = Nearest_Color_Index(128, 192, 192), edge = Nearest_Color_Index(64, 96, 128);
        for (int i = 0; i < count; ++i) {
            const char* line = Next_Imported_Section_Line();
            double a = 0, b = 0, c = 0, d = 0, t = 0;
            if (!line || Sscan_Finite(line, "%lf%lf%lf%lf%lf", &a, &b, &c, &d, &t) != 5)
                break;
            Draw_Preview_Wall(a, b, c, d, t, cx, cy, s, fill, edge);
        }
    } else if (record->type == IMPORTED_THICK_WALLED) {
        const int solid = Nearest_Color_Index(200, 200, 170);
        for (int p = 0; p <= count; ++p) {
            const char* head = Next_Imported_Section_Line();
            int k = 0;
            if (!head || std::sscanf(head, "%d", &k) != 1)
                break;
            std::vector<int> x, y;
            for (int i = 0; i < k; ++i) {
                const char* line = Next_Imported_Section_Line();
                double py = 0, pz = 0;
                if (!line || Sscan_Finite(line, "%lf%lf", &py, &pz) != 2)
                    break;
                x.push_back(static_cast<int>(std::lround(cx + s * py)));
                y.push_back(static_cast<int>(std::lround(cy + s * pz)));
            }
            if (x.size() < 2)
                continue;
            pxFgc(p == 0 ? solid : background);
            pxFill(static_cast<int>(x.size()), x.data(), y.data());
            pxFgc(BLACK_CI);
            for (size_t i = 0; i < x.size(); ++i)
                pxLine(x[i], y[i], x[(i + 1) % x.size()], y[(i + 1) % x.size()]);
        }
    }
    pxView(view[0], view[1], view[2], view[3]);
}
