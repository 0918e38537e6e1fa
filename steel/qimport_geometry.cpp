// Geometry of an imported section, parsed once from its text: the walls of
// a thin-walled section and the polygons of a thick-walled one, with the
// outward directions of their sides and corners; and the small preview.
#include "qimport.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/zahllesen.h"
#include "platform/screen.h"
#include "steel/qimport_text.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int POLYGONS_MAX = 100;

struct Geo_Point {
    double y, z, bulge;
};

struct Thin_Cache {
    const Imported_Section* record = nullptr;
    std::vector<Section_Node> nodes;  // relative to the reference point
    std::vector<Section_Wall> lines;
} thin;

struct Polygon_Cache {
    const Imported_Section* record = nullptr;
    std::vector<std::vector<Geo_Point>> polygons;
} poly;

void Set(QIMPORT_POINT* p, double y, double z)
{
    if (!p)
        return;
    p->kind = 0;
    p->y = y;
    p->z = z;
}

bool Finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// "<item> enthält keine endliche Zahl (erwartet: <fields>)".
std::string No_Number(const std::string& item, const char* fields)
{
    return item + " enth\x84lt keine endliche Zahl (erwartet: " + fields + ")";
}

Section_Fault Fault_At(const Imported_Section* record, const char* at, std::string reason)
{
    Section_Fault f;
    f.line = Section_Text_Line(record, at);
    f.reason = std::move(reason);
    return f;
}

Walls_Read Refuse(const Imported_Section* record, const char* at, std::string reason, Section_Fault* fault)
{
    if (fault)
        *fault = Fault_At(record, at, std::move(reason));
    return Walls_Read::refused;
}

// The wall of a cached line: start, unit direction, left normal, half
// thickness vector; false for zero length or an invalid line.
bool Wall_Of(const Imported_Section* record, int line, double* ay, double* az, double* by, double* bz,
             double* dy, double* dz, double* wy, double* wz)
{
    if (!record || record != thin.record || line < 0 || line >= static_cast<int>(thin.lines.size()))
        return false;
    const Section_Wall& l = thin.lines[static_cast<size_t>(line)];
    const Section_Node& a = thin.nodes[static_cast<size_t>(l.a)];
    const Section_Node& b = thin.nodes[static_cast<size_t>(l.b)];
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
        std::vector<Geo_Point> arc;
        for (int j = 1; j <= k; ++j) {
            const double a = phi_p + sweep * j / (k + 1);
            arc.push_back({my + r * std::cos(a), mz + r * std::sin(a), 0.0});
        }
        // A centre and radius near the end of the range can still put an
        // arc point beyond it: then too the edge stays straight.
        if (std::all_of(arc.begin(), arc.end(), [](const Geo_Point& a) { return Finite({a.y, a.z}); }))
            out.insert(out.end(), arc.begin(), arc.end());
    }
    *polygon = out;
}

// "POLYS" n, then n + 1 polygons (n at most 99), each a point count and
// that many lines of number, y, z, bulge, taken relative to the reference
// point, with the points of their arcs. A point line without four finite
// numbers, or a point that is none measured from the reference point,
// ends its polygon and is the fault. So is a box of the polygons whose
// sides are not finite (corners at 1e308 and -1e308): such polygons are
// kept, and their queries take halved differences, but the sizes of the
// section are no numbers.
bool Read_Section_Polygons(const Imported_Section* record, std::vector<std::vector<Geo_Point>>* polygons,
                           Section_Fault* fault)
{
    polygons->clear();
    bool read = true;
    auto refuse = [&](Section_Fault f) {
        if (read && fault)
            *fault = std::move(f);
        read = false;
    };
    const Section_Reference ref = Read_Section_Reference(record);
    int n = 0;
    if (!Find_Imported_Section_Block(record, "POLYS", &n))
        return true;
    Largest_Number largest;
    largest.Offer(ref.y, ref.at_y, ".EY_");
    largest.Offer(ref.z, ref.at_z, ".EZ_");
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
            const int got = line ? Sscan_Finite(line, "%d%lf%lf%lf", &number, &pt.y, &pt.z, &pt.bulge) : EOF;
            if (got != 4) {
                if (got != EOF)
                    refuse(Fault_At(record, line,
                                    No_Number("POLYS: Punkt " + std::to_string(i + 1) + " des Polygons " +
                                                  std::to_string(p + 1),
                                              "Nummer, y, z, Stich")));
                break;
            }
            largest.Offer(pt.y, line, "y");
            largest.Offer(pt.z, line, "z");
            largest.Offer(pt.bulge, line, "Stich", "");
            if (!Finite({pt.y - ref.y, pt.z - ref.z})) {
                Largest_Number here;
                here.Offer(pt.y, line, "y");
                here.Offer(pt.z, line, "z");
                here.Offer(ref.y, ref.at_y, ".EY_");
                here.Offer(ref.z, ref.at_z, ".EZ_");
                refuse(here.Fault(record, "die Abmessungen des Querschnitts"));
                break;
            }
            pt.y -= ref.y;
            pt.z -= ref.z;
            points.push_back(pt);
        }
        Expand_Arcs(&points);
        polygons->push_back(points);
    }
    double y_lo = 0, y_hi = 0, z_lo = 0, z_hi = 0;
    bool first = true;
    for (const auto& polygon : *polygons)
        for (const Geo_Point& pt : polygon) {
            y_lo = first ? pt.y : std::min(y_lo, pt.y);
            y_hi = first ? pt.y : std::max(y_hi, pt.y);
            z_lo = first ? pt.z : std::min(z_lo, pt.z);
            z_hi = first ? pt.z : std::max(z_hi, pt.z);
            first = false;
        }
    if (!Finite({y_hi - y_lo, z_hi - z_lo}))
        refuse(largest.Fault(record, "die Abmessungen des Querschnitts"));
    return read;
}

}  // namespace

Walls_Read Read_Section_Walls(const Imported_Section* record, const Section_Reference* origin,
                              std::vector<Section_Node>* nodes, std::vector<Section_Wall>* walls, Section_Fault* fault)
{
    nodes->clear();
    walls->clear();
    int n = 0, m = 0;
    if (!Find_Imported_Section_Block(record, "NODES", &n) || n < 0)
        return Walls_Read::missing;
    for (int i = 0; i < n; ++i) {
        const char* line = Next_Imported_Section_Line();
        Section_Node node{0, 0.0, 0.0, line};
        const int got = line ? Sscan_Finite(line, "%d%lf%lf", &node.number, &node.y, &node.z) : EOF;
        if (got == EOF)
            return Walls_Read::missing;
        if (got != 3)
            return Refuse(record, line,
                          No_Number("NODES: Knoten " + std::to_string(i + 1), "Nummer, y, z"), fault);
        nodes->push_back(node);
    }
    if (!Find_Imported_Section_Block(record, "LINES", &m) || m < 0)
        return Walls_Read::missing;
    for (int i = 0; i < m; ++i) {
        const char* text = Next_Imported_Section_Line();
        int na = 0, nb = 0;
        Section_Wall l{0, 0.0, -1, -1, text};
        const int got = text ? Sscan_Finite(text, "%d%d%d%lf", &l.number, &na, &nb, &l.thickness) : EOF;
        if (got == EOF)
            return Walls_Read::missing;
        if (got != 4)
            return Refuse(record, text,
                          No_Number("LINES: Linie " + std::to_string(i + 1), "Nummer, Knoten A, Knoten B, Dicke"),
                          fault);
        for (size_t k = 0; k < nodes->size(); ++k) {
            if ((*nodes)[k].number == na && l.a < 0)
                l.a = static_cast<int>(k);
            if ((*nodes)[k].number == nb && l.b < 0)
                l.b = static_cast<int>(k);
        }
        if (l.a < 0 || l.b < 0)
            return Walls_Read::missing;
        walls->push_back(l);
    }

    // The box of the section, its nodes widened by the thickest wall and
    // measured from the origin, holds every corner of every wall: when its
    // sides are finite, so are the walls' lengths, directions and corners.
    const double oy = origin ? origin->y : 0.0, oz = origin ? origin->z : 0.0;
    double t = 0.0;
    for (const Section_Wall& l : *walls)
        t = std::max(t, std::fabs(l.thickness));
    double y_lo = 0, y_hi = 0, z_lo = 0, z_hi = 0;
    for (size_t k = 0; k < nodes->size(); ++k) {
        const double y = (*nodes)[k].y - oy, z = (*nodes)[k].z - oz;
        y_lo = k == 0 ? y : std::min(y_lo, y);
        y_hi = k == 0 ? y : std::max(y_hi, y);
        z_lo = k == 0 ? z : std::min(z_lo, z);
        z_hi = k == 0 ? z : std::max(z_hi, z);
    }
    y_lo -= t;
    y_hi += t;
    z_lo -= t;
    z_hi += t;
    if (!Finite({y_lo, y_hi, z_lo, z_hi, y_hi - y_lo, z_hi - z_lo})) {
        Largest_Number largest;
        for (const Section_Node& node : *nodes) {
            largest.Offer(node.y, node.at, "y");
            largest.Offer(node.z, node.at, "z");
        }
        for (const Section_Wall& l : *walls)
            largest.Offer(l.thickness, l.at, "Dicke");
        if (origin) {
            largest.Offer(origin->y, origin->at_y, ".EY_");
            largest.Offer(origin->z, origin->at_z, ".EZ_");
        }
        if (fault)
            *fault = largest.Fault(record, "die Abmessungen des Querschnitts");
        return Walls_Read::refused;
    }
    return Walls_Read::read;
}

int Load_Thin_Walled_Geometry(const Imported_Section* record)
{
    if (record && record == thin.record)
        return static_cast<int>(thin.lines.size());
    thin = Thin_Cache{};
    if (!record)
        return 0;
    const Section_Reference ref = Read_Section_Reference(record);
    Thin_Cache c;
    if (Read_Section_Walls(record, &ref, &c.nodes, &c.lines, nullptr) != Walls_Read::read)
        return 0;
    for (Section_Node& node : c.nodes) {
        node.y -= ref.y;
        node.z -= ref.z;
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
    Read_Section_Polygons(record, &poly.polygons, nullptr);
}

bool Check_Section_Polygons(const Imported_Section* record, Section_Fault* fault)
{
    std::vector<std::vector<Geo_Point>> polygons;
    return Read_Section_Polygons(record, &polygons, fault);
}

int Polygon_Count()
{
    return static_cast<int>(poly.polygons.size());
}

namespace {

// b - a, or half of it for points at the two ends of the double range
// (1e308 and -1e308), whose difference is not finite: halving is exact, so
// the direction is the same.
void Difference(const Geo_Point& b, const Geo_Point& a, double* dy, double* dz)
{
    *dy = b.y - a.y;
    *dz = b.z - a.z;
    if (!std::isfinite(*dy) || !std::isfinite(*dz)) {
        *dy = b.y / 2.0 - a.y / 2.0;
        *dz = b.z / 2.0 - a.z / 2.0;
    }
}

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
    double dy, dz;
    Difference(b, a, &dy, &dz);
    const double length = std::hypot(dy, dz);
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
    double d1y, d1z, d2y, d2z;
    Difference(at, before, &d1y, &d1z);
    Difference(at, after, &d2y, &d2z);
    const double l1 = std::hypot(d1y, d1z), l2 = std::hypot(d2y, d2z);
    int t = 0;
    if (l1 > 0.0 && l2 > 0.0) {
        const double u1y = d1y / l1, u1z = d1z / l1;
        const double u2y = d2y / l2, u2z = d2z / l2;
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

void Forget_Imported_Geometry(const Imported_Section* record)
{
    if (record && thin.record == record)
        thin = Thin_Cache{};
    if (record && poly.record == record)
        poly = Polygon_Cache{};
}

namespace {

// The "PICTURE" block of the preview: a count, then for a thin-walled
// section that many walls (y1, z1, y2, z2, t), for a thick-walled one
// count + 1 polygons (a point count, then y, z per point), in picture
// units. A line without its finite numbers ends the walls or its polygon
// and is the fault.
struct Preview_Picture {
    bool present = false;  // a "PICTURE" line with its count
    std::vector<std::array<double, 5>> walls;
    std::vector<std::vector<std::array<double, 2>>> polygons;
};

bool Read_Preview_Picture(const Imported_Section* record, Preview_Picture* picture, Section_Fault* fault)
{
    int count = 0;
    if (!record || !record->text || !Find_Imported_Section_Block(record, "PICTURE", nullptr))
        return true;
    const char* count_line = Next_Imported_Section_Line();
    if (!count_line || std::sscanf(count_line, "%d", &count) != 1)
        return true;
    picture->present = true;
    bool read = true;
    auto refuse = [&](const char* at, const std::string& reason) {
        if (read)
            Refuse(record, at, reason, fault);
        read = false;
    };
    if (record->type == IMPORTED_THIN_WALLED) {
        for (int i = 0; i < count; ++i) {
            const char* line = Next_Imported_Section_Line();
            std::array<double, 5> w{};
            const int got = line ? Sscan_Finite(line, "%lf%lf%lf%lf%lf", &w[0], &w[1], &w[2], &w[3], &w[4]) : EOF;
            if (got != 5) {
                if (got != EOF)
                    refuse(line, No_Number("PICTURE: Wand " + std::to_string(i + 1), "y1, z1, y2, z2, t"));
                break;
            }
            picture->walls.push_back(w);
        }
    } else if (record->type == IMPORTED_THICK_WALLED) {
        for (int p = 0; p <= count; ++p) {
            const char* head = Next_Imported_Section_Line();
            int k = 0;
            if (!head || std::sscanf(head, "%d", &k) != 1)
                break;
            std::vector<std::array<double, 2>> points;
            for (int i = 0; i < k; ++i) {
                const char* line = Next_Imported_Section_Line();
                std::array<double, 2> pt{};
                const int got = line ? Sscan_Finite(line, "%lf%lf", &pt[0], &pt[1]) : EOF;
                if (got != 2) {
                    if (got != EOF)
                        refuse(line, No_Number("PICTURE: Punkt " + std::to_string(i + 1) + " des Polygons " +
                                                   std::to_string(p + 1),
                                               "y, z"));
                    break;
                }
                points.push_back(pt);
            }
            picture->polygons.push_back(points);
        }
    }
    return read;
}

// The pixel of a picture coordinate; false when it is no pixel of the
// screen's int range (a coordinate near the end of the double range).
bool To_Pixel(double centre, double scale, double v, int* pixel)
{
    const double p = centre + scale * v;
    if (!std::isfinite(p) || p < INT_MIN || p > INT_MAX)
        return false;
    *pixel = static_cast<int>(std::lround(p));
    return true;
}

// One wall of the picture as a filled rectangle with its outline; a wall
// with a corner off the pixel range is left out.
void Draw_Preview_Wall(double y1, double z1, double y2, double z2, double t, double cx, double cy, double s,
                       int fill, int edge)
{
    const double length = std::hypot(y2 - y1, z2 - z1);
    if (!(length > 0.0))
        return;
    const double wy = -(z2 - z1) / length * t / 2.0, wz = (y2 - y1) / length * t / 2.0;
    const double corners[4][2] = {{y1 - wy, z1 - wz}, {y2 - wy, z2 - wz}, {y2 + wy, z2 + wz}, {y1 + wy, z1 + wz}};
    int x[4], y[4];
    for (int i = 0; i < 4; ++i)
        if (!To_Pixel(cx, s, corners[i][0], &x[i]) || !To_Pixel(cy, s, corners[i][1], &y[i]))
            return;
    pxFgc(fill);
    pxFill(4, x, y);
    pxFgc(edge);
    for (int i = 0; i < 4; ++i)
        pxLine(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4]);
}

}  // namespace

bool Check_Section_Preview(const Imported_Section* record, Section_Fault* fault)
{
    Preview_Picture picture;
    return Read_Preview_Picture(record, &picture, fault);
}

void Draw_Imported_Section_Preview(const Imported_Section* record, int x1, int y1, int x2, int y2, int margin,
                                   int type_filter)
{
    const int background = Nearest_Color_Index(255, 251, 240);
    pxFgc(background);
    pxRect(x1, y1, x2, y2);
    if (!record || !record->text || (type_filter != 3 && type_filter != record->type))
        return;
    Preview_Picture picture;
    Read_Preview_Picture(record, &picture, nullptr);
    if (!picture.present)
        return;

    int view[4];
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    pxView(x1, y1, x2, y2);
    const double w = x2 - x1 - 2.0 * margin, h = y2 - y1 - 2.0 * margin;
    const double s = std::min(w, h);
    const double cx = x1 + margin + w / 2.0, cy = y1 + margin + h / 2.0;
    if (record->type == IMPORTED_THIN_WALLED) {
        const int fill = Nearest_Color_Index(128, 192, 192), edge = Nearest_Color_Index(64, 96, 128);
        for (const auto& wall : picture.walls)
            Draw_Preview_Wall(wall[0], wall[1], wall[2], wall[3], wall[4], cx, cy, s, fill, edge);
    } else if (record->type == IMPORTED_THICK_WALLED) {
        const int solid = Nearest_Color_Index(200, 200, 170);
        for (size_t p = 0; p < picture.polygons.size(); ++p) {
            const auto& points = picture.polygons[p];
            std::vector<int> x(points.size()), y(points.size());
            bool on_screen = true;
            for (size_t i = 0; i < points.size() && on_screen; ++i)
                on_screen = To_Pixel(cx, s, points[i][0], &x[i]) && To_Pixel(cy, s, points[i][1], &y[i]);
            if (x.size() < 2 || !on_screen)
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
