// Geometry and mesh-control sections of the plate model file: points, lines
// (straight or circular arcs), areas with holes, inner lines and inner
// points, cluster values and split lines; chain orientation and boundary
// polygons.

#include "solver/mesh/meshgen.h"

#include "solver/section.h"
#include "solver/textio.h"
#include "solver/progress.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <cstdio>
#include <new>
#include <vector>

namespace {

// 2 pi as the arc angle is stored; the arc length uses the degree constant
// below, not pi/180, so that lengths match the main program's.
constexpr double MESH_TWO_PI = 6.283185307;
constexpr double MESH_RAD_TO_DEG = 57.295779516178975;
// The two factors are not exact inverses: their product differs from 1 by about 2.5e-11. Replacing
// them by a plain radius * angle would change the stored arc lengths in the last digits.
constexpr double MESH_DEG_TO_RAD = 0.017453292519444445;

// Table of count records, each built by placement new so that default member values apply and
// plain pointers and ints start at null or 0. A count of zero or less gives nullptr, so an empty
// table has to be recognised by its count. The byte size is computed in long long.
template <typename T>
T* Alloc_Table(const char* tag, int count)
{
    if (count <= 0)
        return nullptr;
    T* table = static_cast<T*>(Mesh_Alloc(tag, count * static_cast<long long>(sizeof(T))));
    for (int i = 0; i < count; ++i)
        new (&table[i]) T{};
    return table;
}

// Linear search; with duplicate ids the first record in the table wins. The pointers handed out go
// into lines and areas, so the point table must not move once lines have been read.
POINT* Find_Point(int id)
{
    for (int i = 0; i < Mesh.point_count; ++i)
        if (Mesh.points[i].id == id)
            return &Mesh.points[i];
    return nullptr;
}

// Finds nothing until Read_Lines has stored its table in Mesh, which is why the areas have to be
// read after the lines.
LINE* Find_Line(int id)
{
    for (int i = 0; i < Mesh.line_count; ++i)
        if (Mesh.lines[i].id == id)
            return &Mesh.lines[i];
    return nullptr;
}

AREA* Find_Area(int id)
{
    for (int i = 0; i < Mesh.area_count; ++i)
        if (Mesh.areas[i].id == id)
            return &Mesh.areas[i];
    return nullptr;
}

// Range check alone, without asking the file. Read_Areas uses it on the five counts of an area and
// then tests their sum against the file in one call.
bool Count_Ok(int n)
{
    return n >= 0 && n <= MESH_MAX_RECORDS;
}

// A count is taken only when the rest of the file can hold that many records
// of the given number of numbers: a few bytes that declare half a million
// areas must not allocate and clear them all before the reader finds the
// file short.
bool Count_Fits(std::FILE* file, long long n, int numbers)
{
    return n >= 0 && n <= MESH_MAX_RECORDS && Section_Fits(file, n, numbers);
}

// One chain of lines: its count and ids. Returns false for a count out of
// range, a short file or an id that names no line.
bool Read_Edge(std::FILE* file, EDGE* edge, int count, int area_id)
{
    if (!Count_Fits(file, count, 1)) {
        std::printf("Fl\x84" "che %d: unzul\x84ssige Linienanzahl %d\n", area_id, count);
        return false;
    }
    // Count and zeroed tables are in place before the first id is read. If an id fails, the
    // remaining entries are still null, and all swit flags are 0, meaning stored direction.
    edge->line_count = count;
    edge->line = Alloc_Table<LINE*>("EDGE->line", count);
    edge->swit = Alloc_Table<int>("EDGE->swit", count);
    for (int k = 0; k < count; ++k) {
        int id = 0;
        if (!Fem_Read_Int(file, &id)) {
            std::printf("Fl\x84" "che %d: Liniennummern unvollst\x84ndig\n", area_id);
            return false;
        }
        edge->line[k] = Find_Line(id);
        if (!edge->line[k]) {
            std::printf("Fl\x84" "che %d: unbekannte Linie %d\n", area_id, id);
            return false;
        }
    }
    return true;
}

}  // namespace

// Both sections are optional: a value that is absent or unreadable leaves the setting already in
// Mesh. The density is then forced into 1.2 to 8.0, so 0.5 becomes 1.2 and 20 becomes 8.0, while
// max_element is taken as read.
int Read_Mesh_Controls(std::FILE* file)
{
    double v = 0.0;
    if (Find_Section("DENSITY", file, nullptr) && Fem_Read_Double(file, &v))
        Mesh.density = v;
    if (Find_Section("MAXELE", file, nullptr) && Fem_Read_Double(file, &v))
        Mesh.max_element = v;
    if (!(Mesh.density >= 1.2))   // also a NaN
        Mesh.density = 1.2;
    if (Mesh.density > 8.0)
        Mesh.density = 8.0;
    return 1;
}

// A missing or empty section counts as success and leaves no points; a line that names a point is
// then what rejects the model.
int Read_Points(std::FILE* file)
{
    int n = 0;
    if (!Find_Section("POINTS", file, &n) || n == 0) {
        Show_Counter(5, 0);
        return 1;
    }
    if (!Count_Fits(file, n, 3)) {
        std::printf("POINTS: unzul\x84ssige Anzahl %d\n", n);
        return 0;
    }
    // The table is registered before it is filled, so a short file leaves it reachable through
    // Mesh, with default values in the records not yet read.
    Mesh.points = Alloc_Table<POINT>("POINT", n);
    Mesh.point_count = n;
    for (int i = 0; i < n; ++i) {
        POINT& p = Mesh.points[i];
        if (!Fem_Read_Int(file, &p.id) || !Fem_Read_Double(file, &p.x) || !Fem_Read_Double(file, &p.y)) {
            std::printf("POINTS: Punkt %d unvollst\x84ndig\n", i + 1);
            return 0;
        }
    }
    Show_Counter(5, n);
    return 1;
}

// Derives centre, radius, angle, length and polygon of an arc from its end points and the sagitta,
// which is given as a fraction of the chord. Example: (0,0) to (2,0) with sagitta 0.5 has chord 2,
// rise v = 1 and w = (4 + 4) / 8 = 1, hence radius 1, centre (1,0) and a half circle through
// (1,1). The sagitta must not be zero, since w divides by the rise; Read_Lines ensures this.
int Make_Circle(LINE* line)
{
    CIRCLE* c = line->arc;
    const double x1 = line->start->x, y1 = line->start->y;
    const double x2 = line->end->x, y2 = line->end->y;
    c->mid_x = (x1 + x2) / 2.0;
    c->mid_y = (y1 + y2) / 2.0;
    c->chord = std::hypot(x2 - x1, y2 - y1);
    // Must come before the normal is formed, which divides by the chord.
    if (c->chord == 0.0) {
        std::printf("Linie %d: Sehnenl\xe4nge = 0", line->id);
        return 0;
    }
    // Unit normal pointing to the left of start -> end; for (0,0) to (2,0) it is (0,1).
    c->normal_x = (y1 - y2) / c->chord;
    c->normal_y = (x2 - x1) / c->chord;
    // The rise is the sagitta: positive bulges to the left of start -> end.
    const double v = c->chord * c->sagitta;
    c->rise = v;
    // Point_On_Arc reads this flag to choose the direction of rotation; 1 means clockwise from
    // start to end.
    c->side = v > 0.0 ? 1.0 : 0.0;
    // w is the radius carrying the sign of the rise. The centre therefore lies v - w along the
    // normal from the chord's midpoint, on either side of the chord.
    const double w = (c->chord * c->chord + 4.0 * v * v) / (8.0 * v);
    c->radius = std::fabs(w);
    c->centre_x = c->mid_x + c->normal_x * (v - w);
    c->centre_y = c->mid_y + c->normal_y * (v - w);
    // Half the angle is seen from the centre between the chord's midpoint and one end. With chord
    // 2, a rise of 0.5 gives w - v = 0.75 and about 106 degrees; a rise of 2 gives w - v = -0.75
    // and about 254 degrees, so arcs beyond a half circle come out right.
    double angle = 2.0 * std::atan2(c->chord / 2.0, w - v);
    // With a negative rise atan2 delivers the complement: chord 2 and rise -0.5 give about 254
    // degrees, and 2 pi minus that restores the 106 degrees of the mirrored arc.
    if (v < 0.0)
        angle = MESH_TWO_PI - angle;
    c->angle = angle;
    c->angle_deg = angle * MESH_RAD_TO_DEG;
    // Coordinates or a rise beyond the range of doubles leave no arc.
    if (!std::isfinite(c->angle_deg) || !std::isfinite(c->radius) || !std::isfinite(c->centre_x) ||
        !std::isfinite(c->centre_y)) {
        std::printf("Linie %d: Bogen nicht berechenbar\n", line->id);
        return 0;
    }
    line->length = c->radius * MESH_DEG_TO_RAD * c->angle_deg;

    // About one polygon segment per 5 degrees of arc.
    const int m = static_cast<int>(c->angle_deg * 0.2 + 1.0);
    // A 90 degree arc gives m = 19, so 20 segments and 21 points with both ends. The finiteness
    // test above also keeps the conversion to int within range.
    const int segments = m >= 1 ? m + 1 : 2;
    c->point_count = segments + 1;
    c->x = static_cast<double*>(Mesh_Alloc("CIRCLE->x", c->point_count * static_cast<long long>(sizeof(double))));
    c->y = static_cast<double*>(Mesh_Alloc("CIRCLE->y", c->point_count * static_cast<long long>(sizeof(double))));
    double q = angle / segments;
    if (v > 0.0)
        q = -q;   // a positive rise runs clockwise about the centre
    // Each point is the previous one turned by q about the centre, so one sine and cosine serve
    // the whole arc.
    const double cq = std::cos(q), sq = std::sin(q);
    c->x[0] = x1;
    c->y[0] = y1;
    for (int i = 1; i < c->point_count - 1; ++i) {
        const double dx = c->x[i - 1] - c->centre_x, dy = c->y[i - 1] - c->centre_y;
        c->x[i] = c->centre_x + cq * dx - sq * dy;
        c->y[i] = c->centre_y + sq * dx + cq * dy;
    }
    // The end is copied, not rotated, so rounding from the repeated turns cannot open a gap to the
    // next line of a chain.
    c->x[c->point_count - 1] = x2;
    c->y[c->point_count - 1] = y2;
    return 1;
}

// Each record holds an id, two point ids and a sagitta. The table stays local while it is filled,
// so every return after the allocation has to store it and its count in Mesh first.
int Read_Lines(std::FILE* file)
{
    int n = 0;
    if (!Find_Section("LINES", file, &n) || n == 0) {
        Show_Counter(4, 0);
        return 1;
    }
    if (!Count_Fits(file, n, 4)) {
        std::printf("LINES: unzul\x84ssige Anzahl %d\n", n);
        return 0;
    }
    LINE* lines = Alloc_Table<LINE>("LINE", n);
    for (int i = 0; i < n; ++i) {
        LINE& l = lines[i];
        int a = 0, b = 0;
        double f = 0.0;
        if (!Fem_Read_Int(file, &l.id) || !Fem_Read_Int(file, &a) || !Fem_Read_Int(file, &b) ||
            !Fem_Read_Double(file, &f)) {
            std::printf("LINES: Linie %d unvollst\x84ndig\n", i + 1);
            // Register what was read so that Free_Mesh releases it.
            Mesh.lines = lines;
            Mesh.line_count = n;
            return 0;
        }
        l.start = Find_Point(a);
        l.end = Find_Point(b);
        if (!l.start || !l.end) {
            std::printf("Linie %d bezieht sich auf unbekannte(n) Knoten! [%d,%d]\n", l.id, a, b);
            Mesh.lines = lines;
            Mesh.line_count = n;
            return 0;
        }
        // Exactly zero marks a straight line, which keeps arc null; any other value makes an arc,
        // and Make_Circle sets its length.
        if (f != 0.0) {
            l.arc = new (Mesh_Alloc("CIRCLE", sizeof(CIRCLE))) CIRCLE{};
            l.arc->sagitta = f;
            if (!Make_Circle(&l)) {
                Mesh.lines = lines;
                Mesh.line_count = n;
                return 0;
            }
        } else {
            l.length = std::hypot(l.end->x - l.start->x, l.end->y - l.start->y);
            // Coincident end points get a small positive length because Point_On_Line divides by
            // it. The coordinate differences are zero, so every s still yields the start point.
            if (l.length == 0.0)
                l.length = 0.01;
        }
    }
    Mesh.lines = lines;
    Mesh.line_count = n;
    Show_Counter(4, n);
    return 1;
}

// Point at distance s from the start, with s limited to 0..length: on a line from (0,0) to (4,0),
// s = 5 gives (4,0).
void Point_On_Line(const LINE* line, double s, double* x, double* y)
{
    const double L = line->length;
    if (s < 0.0)
        s = 0.0;
    if (s > L)
        s = L;
    *x = line->start->x + s * (line->end->x - line->start->x) / L;
    *y = line->start->y + s * (line->end->y - line->start->y) / L;
}

// Turns the start point about the centre by s / radius. On the half circle from (0,0) to (2,0)
// with rise 1, s = pi/2 gives theta = -pi/2 and the crown (1,1). At s = length the result matches
// the end point only to rounding, unlike the polygon of Make_Circle.
void Point_On_Arc(const LINE* line, double s, double* x, double* y)
{
    const CIRCLE* c = line->arc;
    if (s < 0.0)
        s = 0.0;
    if (s > line->length)
        s = line->length;
    double theta = s / c->radius;
    if (c->side == 1.0)
        theta = -theta;
    const double dx = line->start->x - c->centre_x, dy = line->start->y - c->centre_y;
    *x = c->centre_x + std::cos(theta) * dx - std::sin(theta) * dy;
    *y = c->centre_y + std::sin(theta) * dx + std::cos(theta) * dy;
}

void Point_At(const LINE* line, double s, double* x, double* y)
{
    if (line->arc)
        Point_On_Arc(line, s, x, y);
    else
        Point_On_Line(line, s, x, y);
}

namespace {

// The polygon of a chain as Edge_Polygon builds it, without storing it.
void Chain_Polygon(const EDGE* edge, std::vector<double>& xs, std::vector<double>& ys)
{
    xs.clear();
    ys.clear();
    // Every line adds its points except the first in walking direction, which the line before it
    // has already added. A closed chain thus lists each corner once: a square of four straight
    // lines gives four points, beginning with the end of its first line.
    for (int k = 0; k < edge->line_count; ++k) {
        const LINE* l = edge->line[k];
        if (!l)
            continue;
        if (l->arc) {
            const CIRCLE* c = l->arc;
            if (edge->swit[k] == 0) {
                for (int i = 1; i < c->point_count; ++i) {
                    xs.push_back(c->x[i]);
                    ys.push_back(c->y[i]);
                }
            } else {
                // Walked backwards, the stored last point is the one to leave out, so the loop
                // begins at point_count - 2 and includes the start.
                for (int i = c->point_count - 2; i >= 0; --i) {
                    xs.push_back(c->x[i]);
                    ys.push_back(c->y[i]);
                }
            }
        } else {
            const POINT* p = edge->swit[k] == 0 ? l->end : l->start;
            xs.push_back(p->x);
            ys.push_back(p->y);
        }
    }
}

// Twice the signed area of the polygon, positive when counter-clockwise; the unit square gives 2.
// Index j is the predecessor of i and wraps to the last point for i = 0. An empty polygon gives 0.
double Shoelace2(const std::vector<double>& xs, const std::vector<double>& ys)
{
    const size_t n = xs.size();
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + n - 1) % n;
        sum += xs[j] * ys[i] - xs[i] * ys[j];
    }
    return sum;
}

}  // namespace

// Sorts the lines of a chain into walking order, sets swit to 1 where a line is walked from end to
// start, and turns the whole chain if its area has the wrong sign. Sense 1 asks for
// counter-clockwise, -1 for clockwise. Lines connect only through the same POINT record; equal
// coordinates are not enough. An empty chain returns 0.
int Orient_Edge(EDGE* edge, int sense)
{
    const int n = edge->line_count;
    if (n <= 0)
        return 0;
    std::vector<LINE*> chain;
    std::vector<int> flags;
    std::vector<char> used(static_cast<size_t>(n), 0);
    chain.push_back(edge->line[0]);
    flags.push_back(0);
    used[0] = 1;
    int last = 0;
    const POINT* first_point = edge->line[0]->start;
    const POINT* current = edge->line[0]->end;
    // The size limit ends the walk even when a loop in the chain never passes the first point
    // again, and keeps the result within the edge's arrays.
    while (current != first_point && static_cast<int>(chain.size()) < n) {
        int found = -1;
        int flag = 0;
        for (int k = 0; k < n; ++k) {
            // The line just walked also touches the current point; without this skip the walk
            // could go straight back along it.
            if (k == last)
                continue;
            if (edge->line[k]->start == current) {
                found = k;
                flag = 0;
                break;
            }
            if (edge->line[k]->end == current) {
                found = k;
                flag = 1;
                break;
            }
        }
        if (found < 0)
            break;
        chain.push_back(edge->line[found]);
        flags.push_back(flag);
        used[static_cast<size_t>(found)] = 1;
        last = found;
        current = flag == 0 ? edge->line[found]->end : edge->line[found]->start;
    }
    // The chain must come back to its start and take every listed line once:
    // an open or branched chain bounds no area.
    bool closed = current == first_point && static_cast<int>(chain.size()) == n;
    // The length alone does not prove this: if one line was walked twice, another is left with
    // used = 0.
    for (int k = 0; k < n && closed; ++k)
        closed = used[static_cast<size_t>(k)] != 0;
    for (int k = 0; k < static_cast<int>(chain.size()); ++k) {
        edge->line[k] = chain[static_cast<size_t>(k)];
        edge->swit[k] = flags[static_cast<size_t>(k)];
    }
    if (!closed)
        return 0;

    std::vector<double> xs, ys;
    Chain_Polygon(edge, xs, ys);
    const double a2 = Shoelace2(xs, ys);
    if ((a2 > 0.0 && sense == 1) || (a2 < 0.0 && sense == -1))
        return 1;
    // Turning the chain needs both the reversed order and the flipped flags: A, B, C with flags 0,
    // 1, 0 become C, B, A with 1, 0, 1.
    for (int i = 0, j = n - 1; i < j; ++i, --j) {
        std::swap(edge->line[i], edge->line[j]);
        std::swap(edge->swit[i], edge->swit[j]);
    }
    for (int k = 0; k < n; ++k)
        edge->swit[k] = 1 - edge->swit[k];
    return 1;
}

// Builds the stored polygon, its bounding box and its signed area from the chain's current order
// and flags, so it must follow Orient_Edge. Calling it again replaces the earlier polygon.
void Edge_Polygon(AREA* area, EDGE* edge)
{
    std::vector<double> xs, ys;
    Chain_Polygon(edge, xs, ys);
    // The old poly_count is still needed here as the size of the released blocks, so it may only
    // be overwritten afterwards.
    Mesh_Release("EDGE->xpoly", edge->xpoly, edge->poly_count * static_cast<long long>(sizeof(double)));
    Mesh_Release("EDGE->ypoly", edge->ypoly, edge->poly_count * static_cast<long long>(sizeof(double)));
    edge->xpoly = edge->ypoly = nullptr;
    edge->poly_count = static_cast<int>(xs.size());
    edge->area = 0.0;
    edge->x_min = edge->x_max = edge->y_min = edge->y_max = 0.0;
    if (xs.empty())
        return;
    edge->xpoly = static_cast<double*>(Mesh_Alloc("EDGE->xpoly", edge->poly_count * static_cast<long long>(sizeof(double))));
    edge->ypoly = static_cast<double*>(Mesh_Alloc("EDGE->ypoly", edge->poly_count * static_cast<long long>(sizeof(double))));
    // The box starts from the first point; starting from the zeros above would always include the
    // origin.
    edge->x_min = edge->x_max = xs[0];
    edge->y_min = edge->y_max = ys[0];
    for (size_t i = 0; i < xs.size(); ++i) {
        edge->xpoly[i] = xs[i];
        edge->ypoly[i] = ys[i];
        edge->x_min = std::min(edge->x_min, xs[i]);
        edge->x_max = std::max(edge->x_max, xs[i]);
        edge->y_min = std::min(edge->y_min, ys[i]);
        edge->y_max = std::max(edge->y_max, ys[i]);
    }
    // For chains turned by Orient_Edge this is positive for an outer boundary and negative for a
    // hole.
    edge->area = Shoelace2(xs, ys) / 2.0;
}

// Each area is six numbers (id, then the counts of outer lines, holes, fix chains, inner lines and
// inner points), followed by the ids in that order, with each hole and fix chain preceded by its
// own line count. All ids are resolved to pointers at once.
int Read_Areas(std::FILE* file)
{
    int n = 0;
    if (!Find_Section("AREAS", file, &n) || n == 0) {
        Show_Counter(2, 0);
        return 1;
    }
    if (!Count_Fits(file, n, 6)) {
        std::printf("AREAS: unzul\x84ssige Anzahl %d\n", n);
        return 0;
    }
    // Registered before filling, so whatever has been attached to an area when a later read fails
    // can still be reached through Mesh.
    Mesh.areas = Alloc_Table<AREA>("AREA", n);
    Mesh.area_count = n;
    for (int i = 0; i < n; ++i) {
        AREA& a = Mesh.areas[i];
        int outer = 0, holes = 0, fix = 0, inner_lines = 0, inner_points = 0;
        if (!Fem_Read_Int(file, &a.id) || !Fem_Read_Int(file, &outer) || !Fem_Read_Int(file, &holes) ||
            !Fem_Read_Int(file, &fix) || !Fem_Read_Int(file, &inner_lines) || !Fem_Read_Int(file, &inner_points)) {
            std::printf("AREAS: Fl\x84" "che %d unvollst\x84ndig\n", i + 1);
            return 0;
        }
        // Every line of the outer chain, every chain's count and every inner
        // line and point is at least one number further on.
        if (!Count_Ok(outer) || !Count_Ok(holes) || !Count_Ok(fix) || !Count_Ok(inner_lines) ||
            !Count_Ok(inner_points) ||
            !Section_Fits(file, static_cast<long long>(outer) + holes + fix + inner_lines + inner_points, 1)) {
            std::printf("AREAS: Fl\x84" "che %d: unzul\x84ssige Anzahl\n", a.id);
            return 0;
        }
        // An area without an outer boundary has no extent to mesh.
        if (outer == 0) {
            std::printf("Fl\x84" "che %d: kein Au\xe1" "enrand\n", a.id);
            return 0;
        }
        a.outer = new (Mesh_Alloc("EDGE", sizeof(EDGE))) EDGE{};
        if (!Read_Edge(file, a.outer, outer, a.id))
            return 0;
        if (!Orient_Edge(a.outer, 1)) {
            std::printf("Fl\x84" "che %d: Au\xe1" "enrand nicht geschlossen\n", a.id);
            return 0;
        }
        a.hole_count = holes;
        a.holes = Alloc_Table<EDGE>("EDGE", holes);
        for (int h = 0; h < holes; ++h) {
            int count = 0;
            if (!Fem_Read_Int(file, &count) || !Read_Edge(file, &a.holes[h], count, a.id))
                return 0;
            // Holes run clockwise, opposite to the outer boundary. A hole with a line count of 0
            // passes Read_Edge but is refused here.
            if (!Orient_Edge(&a.holes[h], -1)) {
                std::printf("Fl\x84" "che %d: Loch %d nicht geschlossen\n", a.id, h + 1);
                return 0;
            }
        }
        a.fix_count = fix;
        a.fix = Alloc_Table<EDGE>("EDGE", fix);
        // Fix chains are not passed through Orient_Edge: they may be open, and they keep the
        // file's order with all swit flags 0.
        for (int h = 0; h < fix; ++h) {
            int count = 0;
            if (!Fem_Read_Int(file, &count) || !Read_Edge(file, &a.fix[h], count, a.id))
                return 0;
        }
        a.inner_line_count = inner_lines;
        a.inner_lines = Alloc_Table<LINE*>("IN_LINE", inner_lines);
        for (int k = 0; k < inner_lines; ++k) {
            int id = 0;
            if (!Fem_Read_Int(file, &id)) {
                std::printf("Fl\x84" "che %d: innere Linien unvollst\x84ndig\n", a.id);
                return 0;
            }
            a.inner_lines[k] = Find_Line(id);
            if (!a.inner_lines[k]) {
                std::printf("Fl\x84" "che %d: unbekannte Linie %d\n", a.id, id);
                return 0;
            }
        }
        a.inner_point_count = inner_points;
        a.inner_points = Alloc_Table<POINT*>("IN_POINT", inner_points);
        for (int k = 0; k < inner_points; ++k) {
            int id = 0;
            if (!Fem_Read_Int(file, &id)) {
                std::printf("Fl\x84" "che %d: innere Punkte unvollst\x84ndig\n", a.id);
                return 0;
            }
            a.inner_points[k] = Find_Point(id);
            if (!a.inner_points[k]) {
                std::printf("Fl\x84" "che %d: unbekannter Punkt %d\n", a.id, id);
                return 0;
            }
        }
    }
    Show_Counter(2, n);
    return 1;
}

// Reads triples of kind, id and value, where kind 1 is a point, 2 a line and 3 an area. The list
// has no count: it ends at the first kind outside 1..3 or at an unreadable number, and neither is
// an error. Unknown ids are passed over, and a later entry for the same record replaces an earlier
// one.
int Read_Clusters(std::FILE* file)
{
    Mesh.refine = 0;
    if (!Find_Section("CLUSTER", file, nullptr))
        return 1;
    for (;;) {
        int kind = 0, id = 0;
        double value = 0.0;
        if (!Fem_Read_Int(file, &kind) || kind < 1 || kind > 3)
            break;
        if (!Fem_Read_Int(file, &id) || !Fem_Read_Double(file, &value))
            break;
        if (kind == 1) {
            if (POINT* p = Find_Point(id))
                p->cluster = value;
        } else if (kind == 2) {
            if (LINE* l = Find_Line(id))
                l->cluster = value;
        } else if (AREA* a = Find_Area(id)) {
            a->cluster = value;
        }
        // Strictly below -1: a value of -2 switches refinement on, -1 does not. The test looks at
        // the value alone, even if its id matched no record.
        if (value < -1.0)
            Mesh.refine = 1;
    }
    return 1;
}

int Read_Split_Lines(std::FILE* file)
{
    // The table of the previous attempt is replaced by the one read now.
    Mesh_Release("SPLITLINES", Mesh.splits, Mesh.split_count * static_cast<long long>(sizeof(SPLITLINE)));
    // Cleared before the section is looked up, so that the early return without split lines leaves
    // an empty table and not a released pointer.
    Mesh.splits = nullptr;
    Mesh.split_count = 0;
    int n = 0;
    if (!Find_Section("SPLITLINES", file, &n) || n == 0)
        return 1;
    if (!Count_Fits(file, n, 2)) {
        std::printf("SPLITLINES: unzul\x84ssige Anzahl %d\n", n);
        return 0;
    }
    Mesh.splits = Alloc_Table<SPLITLINE>("SPLITLINES", n);
    Mesh.split_count = n;
    for (int i = 0; i < n; ++i) {
        int id = 0, side = 0;
        if (!Fem_Read_Int(file, &id) || !Fem_Read_Int(file, &side)) {
            std::printf("SPLITLINES: Eintrag %d unvollst\x84ndig\n", i + 1);
            return 0;
        }
        Mesh.splits[i].side = side;
        Mesh.splits[i].line = Find_Line(id);
        // An unknown line is only reported. Its entry stays in the table with a null line, so code
        // that walks the splits has to test for that.
        if (!Mesh.splits[i].line)
            std::printf("SplitLine %d: unbekannte Linie!\n", id);
    }
    return 1;
}

// The order is fixed by the references: lines look up points, areas look up lines and points,
// clusters look up all three and split lines look up lines. The && chain stops at the first
// section that fails, leaving what was read so far in Mesh.
int Read_Mesh_Model(std::FILE* file)
{
    Read_Mesh_Controls(file);
    return Read_Points(file) && Read_Lines(file) && Read_Areas(file) && Read_Clusters(file) &&
           Read_Split_Lines(file);
}
