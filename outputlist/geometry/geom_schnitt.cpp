// Intersections of lines, segments, rays, circles and outlines.

#include "outputlist/geometry/geom2.h"

#include "core/numhelp.h"
#include "core/ttool.h"
#include "outputlist/geometry/geom.h"
#include "outputlist/geometry/geom_internal.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

void Put(double* out, double v)
{
    if (out)
        *out = v;
}

// Slope and intercept of the line P1P2; a vertical line takes the slope
// 1e100 (its intercept is never read).
void Slope_Form(double x1, double y1, double x2, double y2, double* k, double* c)
{
    if (std::fabs(x2 - x1) < GEOM_VERTICAL_EPS) {
        *k = GEOM_VERTICAL_SLOPE;
        *c = 0.0;
        return;
    }
    *k = (y2 - y1) / (x2 - x1);
    *c = y1 - *k * x1;
}

// The far point of a ray: so far out that every outline of a drawing lies
// well inside the segment that stands for the ray.
double Ray_Reach(std::initializer_list<double> values)
{
    double m = 1000.0;
    for (double v : values)
        m = std::fmax(m, v);
    return 1000.0 * m;
}

bool Same_Point(double ax, double ay, double bx, double by, int k)
{
    return Round_To_Decimals(std::fabs(ax - bx), k) == 0.0 &&
           Round_To_Decimals(std::fabs(ay - by), k) == 0.0;
}

} // namespace

namespace geom2 {

bool Between(double p, double a, double b, int k)
{
    if (Round_To_Decimals(a - p, k) <= 0.0 && Round_To_Decimals(p - b, k) <= 0.0)
        return true;
    return Round_To_Decimals(b - p, k) <= 0.0 && Round_To_Decimals(p - a, k) <= 0.0;
}

void Append_Point(std::vector<double>& xs, std::vector<double>& ys, double x, double y)
{
    xs.push_back(x);
    ys.push_back(y);
}

int Hand_Over(const std::vector<double>& xs, const std::vector<double>& ys, double** out_x,
              double** out_y)
{
    const int n = static_cast<int>(xs.size());
    if (!out_x || !out_y)
        return n;
    if (n == 0) {
        Tool_Free(out_x);
        Tool_Free(out_y);
        return 0;
    }
    const int bytes = n * static_cast<int>(sizeof(double));
    *out_x = static_cast<double*>(Tool_Realloc(*out_x, bytes, 0));
    *out_y = static_cast<double*>(Tool_Realloc(*out_y, bytes, 0));
    for (int i = 0; i < n; ++i) {
        (*out_x)[i] = xs[static_cast<size_t>(i)];
        (*out_y)[i] = ys[static_cast<size_t>(i)];
    }
    return n;
}

} // namespace geom2

using geom2::Between;

int Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4, double* out_x, double* out_y)
{
    double k1, c1, k2, c2;
    Slope_Form(x1, y1, x2, y2, &k1, &c1);
    Slope_Form(x3, y3, x4, y4, &k2, &c2);
    if (std::fabs(k1 - k2) < GEOM_PARALLEL_EPS) {
        Put(out_x, 0.0);
        Put(out_y, 0.0);
        return 1;
    }
    double x, y;
    if (k1 == GEOM_VERTICAL_SLOPE) {
        x = x1;
        y = k2 * x1 + c2;
    } else if (k2 == GEOM_VERTICAL_SLOPE) {
        x = x3;
        y = k1 * x3 + c1;
    } else {
        x = (c2 - c1) / (k1 - k2);
        y = k1 * x + c1;
    }
    Put(out_x, x);
    Put(out_y, y);
    return 0;
}

int Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4, double* out_x, double* out_y)
{
    double x = 0.0, y = 0.0;
    const int parallel = Line_Intersection(x1, y1, x2, y2, x3, y3, x4, y4, &x, &y);
    Put(out_x, x);
    Put(out_y, y);
    if (parallel)
        return 0;
    return Between(x, x1, x2, 5) && Between(x, x3, x4, 5) && Between(y, y1, y2, 5) &&
                   Between(y, y3, y4, 5)
               ? 1
               : 0;
}

int Ray_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double* out_x, double* out_y)
{
    const double reach = Ray_Reach({x1, y1, x2, y2, x3, y3, x4, y4});
    double fx = 0.0, fy = 0.0;
    Point_Beyond_Line_End(x1, y1, x2, y2, reach, 0, &fx, &fy);
    return Segment_Intersection(x1, y1, fx, fy, x3, y3, x4, y4, out_x, out_y);
}

int Line_Segment_Intersection(double* out_x, double* out_y, const double* line_x,
                              const double* line_y, const double* seg_x, const double* seg_y)
{
    double x = 0.0, y = 0.0;
    const int parallel = Line_Intersection(line_x[0], line_y[0], line_x[1], line_y[1], seg_x[0],
                                           seg_y[0], seg_x[1], seg_y[1], &x, &y);
    Put(out_x, x);
    Put(out_y, y);
    if (parallel) {
        const double e =
            Point_Line_Distance(seg_x[0], seg_y[0], line_x[0], line_y[0], line_x[1], line_y[1]);
        return Round_To_Decimals(e, 8) == 0.0 ? 2 : 0;
    }
    return Between(x, seg_x[0], seg_x[1], 8) && Between(y, seg_y[0], seg_y[1], 8) ? 1 : 0;
}

int Parallel_Segments_Overlap(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double* x_from, double* y_from, double* x_to,
                              double* y_to)
{
    // Each axis is ordered on its own, so the slopes compared are absolute
    // slopes: a rising and a falling segment of the same steepness match.
    if (x1 > x2)
        Swap_Doubles(&x1, &x2);
    if (y1 > y2)
        Swap_Doubles(&y1, &y2);
    if (x3 > x4)
        Swap_Doubles(&x3, &x4);
    if (y3 > y4)
        Swap_Doubles(&y3, &y4);
    double k1, c1, k2, c2;
    Slope_Form(x1, y1, x2, y2, &k1, &c1);
    Slope_Form(x3, y3, x4, y4, &k2, &c2);
    if (std::fabs(k1 - k2) >= GEOM_PARALLEL_EPS)
        return 0;
    const double xf = std::fmax(x1, x3);
    const double xt = std::fmin(x2, x4);
    if (xf > xt)
        return 0;
    double yf, yt;
    if (std::fabs(k1) < GEOM_PARALLEL_EPS) {
        if (y1 != y3)
            return 0;
        yf = yt = y1;
    } else {
        yf = std::fmax(y1, y3);
        yt = std::fmin(y2, y4);
        if (yf > yt)
            return 0;
    }
    Put(x_from, xf);
    Put(y_from, yf);
    Put(x_to, xt);
    Put(y_to, yt);
    return 1;
}

int Line_Circle_Intersection(double cx, double cy, double r, const double* line_x,
                             const double* line_y, double* out_x, double* out_y)
{
    const double l = Point_Line_Distance(cx, cy, line_x[0], line_y[0], line_x[1], line_y[1]);
    const double e = Round_To_Decimals(std::fabs(l) - r, 5);
    if (e > 0.0)
        return 0;
    // Foot of the centre on the line: the centre with its across-coordinate
    // replaced by that of the line.
    double fx = cx, fy = cy;
    Project_Points_On_Line(1, &fx, &fy, line_x[0], line_y[0], line_x[1], line_y[1]);
    if (e == 0.0) {
        out_x[0] = out_x[1] = fx;
        out_y[0] = out_y[1] = fy;
        return 1;
    }
    const double t = Line_Direction_Angle(line_x[0], line_y[0], line_x[1], line_y[1]);
    const double half = std::sqrt(r * r - l * l);
    out_x[0] = fx - half * std::cos(t);
    out_y[0] = fy - half * std::sin(t);
    out_x[1] = fx + half * std::cos(t);
    out_y[1] = fy + half * std::sin(t);
    return 2;
}

int Segment_Circle_Intersection(double cx, double cy, double r, const double* seg_x,
                                const double* seg_y, int keep_ends, double* out_x, double* out_y)
{
    out_x[0] = out_x[1] = 0.0;
    out_y[0] = out_y[1] = 0.0;
    double px[2] = {0.0, 0.0};
    double py[2] = {0.0, 0.0};
    if (Line_Circle_Intersection(cx, cy, r, seg_x, seg_y, px, py) < 2)
        return 0;
    if (!keep_ends && (Same_Point(px[0], py[0], seg_x[0], seg_y[0], 5) ||
                       Same_Point(px[1], py[1], seg_x[1], seg_y[1], 5)))
        return 0;
    int count = 0;
    for (int i = 0; i < 2; ++i) {
        if (Between(px[i], seg_x[0], seg_x[1], 5) && Between(py[i], seg_y[0], seg_y[1], 5)) {
            out_x[count] = px[i];
            out_y[count] = py[i];
            ++count;
        }
    }
    return count;
}

int Segment_Circle_Points(double cx, double cy, double r, const double* seg_x, const double* seg_y,
                          double* out_x, double* out_y)
{
    return Segment_Circle_Intersection(cx, cy, r, seg_x, seg_y, 1, out_x, out_y);
}

int Ray_Circle_Intersection(double cx, double cy, double r, const double* seg_x,
                            const double* seg_y, double* out_x, double* out_y)
{
    double rx[2] = {seg_x[0], 0.0};
    double ry[2] = {seg_y[0], 0.0};
    const double reach = Ray_Reach({seg_x[0], seg_y[0], seg_x[1], seg_y[1]});
    Point_Beyond_Line_End(seg_x[0], seg_y[0], seg_x[1], seg_y[1], reach, 0, &rx[1], &ry[1]);
    return Segment_Circle_Intersection(cx, cy, r, rx, ry, 1, out_x, out_y);
}

int Circle_Overlap(double r1, double r2, double d, double* area, double* width, double* chord)
{
    double a = 0.0, w = 0.0, c = 0.0;
    int result = 0;
    if (r1 + r2 - d >= 0.0) {
        result = 1;
        w = r1 + r2 - d;
        if (r1 > d && r2 >= r1 + d) {
            // Circle 1 lies wholly inside circle 2.
            a = kPi * r1 * r1;
            w = c = 2.0 * r1;
        } else if (r2 > d && r1 >= r2 + d) {
            a = kPi * r2 * r2;
            w = c = 2.0 * r2;
        } else {
            // The chord from Heron's area of the triangle of the two centres
            // and one crossing point: chord = 4 * area / d.
            const double s = (d + r1 + r2) / 2.0;
            c = (4.0 / d) * std::sqrt((s - r1) * (s - r2) * s * (s - d));
            const double hc = c / 2.0;
            const double a2 = 2.0 * std::asin(hc / r2);
            double seg2 = (a2 - std::sin(a2)) * r2 * r2 / 2.0;
            const double a1 = 2.0 * std::asin(hc / r1);
            double seg1 = (a1 - std::sin(a1)) * r1 * r1 / 2.0;
            const double q = std::sqrt(hc * hc + d * d);
            // When the centre of the smaller circle lies inside the lens, its
            // part is the larger segment: the circle less the small one.
            if (r1 > r2 && r1 > q) {
                const double s1 = std::sin(a1 / 4.0);
                w = r2 + 2.0 * r1 * s1 * s1;
                seg2 = kPi * r2 * r2 - seg2;
            } else if (r1 < r2 && r2 > q) {
                const double s2 = std::sin(a2 / 4.0);
                w = r1 + 2.0 * r2 * s2 * s2;
                seg1 = kPi * r1 * r1 - seg1;
            }
            a = seg1 + seg2;
        }
    }
    Put(area, a);
    Put(width, w);
    Put(chord, c);
    return result;
}

double Circle_Overlap_Area(double r1, double r2, double d)
{
    double area = 0.0;
    return Circle_Overlap(r1, r2, d, &area, nullptr, nullptr) ? area : 0.0;
}

namespace {

// Number of edges of an outline of n points.
int Edge_Count(int n, int closed)
{
    if (n < 2)
        return 0;
    return closed ? n : n - 1;
}

void Edge(const double* xs, const double* ys, int n, int i, double* ex, double* ey)
{
    const int j = (i + 1) % n;
    ex[0] = xs[i];
    ey[0] = ys[i];
    ex[1] = xs[j];
    ey[1] = ys[j];
}

} // namespace

int Polyline_Circle_Intersections(int n, const double* xs, const double* ys, int closed,
                                  double cx, double cy, double r, double** out_x, double** out_y)
{
    std::vector<double> px, py;
    for (int i = 0; i < Edge_Count(n, closed); ++i) {
        double ex[2], ey[2], hx[2], hy[2];
        Edge(xs, ys, n, i, ex, ey);
        const int k = Segment_Circle_Points(cx, cy, r, ex, ey, hx, hy);
        for (int j = 0; j < k; ++j)
            geom2::Append_Point(px, py, hx[j], hy[j]);
    }
    return geom2::Hand_Over(px, py, out_x, out_y);
}

int Polyline_Circle_Intersections_Max(int n, const double* xs, const double* ys, int closed,
                                      double cx, double cy, double r, double* out_x,
                                      double* out_y)
{
    int count = 0;
    for (int i = 0; i < Edge_Count(n, closed) && count <= GEOM_MAX_POINTS - 1; ++i) {
        double ex[2], ey[2], hx[2], hy[2];
        Edge(xs, ys, n, i, ex, ey);
        const int k = Segment_Circle_Points(cx, cy, r, ex, ey, hx, hy);
        for (int j = 0; j < k; ++j) {
            out_x[count] = hx[j];
            out_y[count] = hy[j];
            ++count;
        }
    }
    return count;
}

namespace {

// The hits of the infinite line with the edges, a hit kept when it differs
// from the one kept before (at `decimals`), at most `limit` points.
void Line_Hits(int n, const double* xs, const double* ys, int closed, const double* line_x,
               const double* line_y, int decimals, size_t limit, std::vector<double>& px,
               std::vector<double>& py)
{
    for (int i = 0; i < Edge_Count(n, closed) && px.size() < limit; ++i) {
        double ex[2], ey[2], x = 0.0, y = 0.0;
        Edge(xs, ys, n, i, ex, ey);
        if (Line_Segment_Intersection(&x, &y, line_x, line_y, ex, ey) != 1)
            continue;
        if (px.empty() || !Same_Point(x, y, px.back(), py.back(), decimals))
            geom2::Append_Point(px, py, x, y);
    }
}

void Segment_Hits(int n, const double* xs, const double* ys, int closed, double x1, double y1,
                  double x2, double y2, size_t limit, std::vector<double>& px,
                  std::vector<double>& py)
{
    for (int i = 0; i < Edge_Count(n, closed) && px.size() < limit; ++i) {
        double ex[2], ey[2], x = 0.0, y = 0.0;
        Edge(xs, ys, n, i, ex, ey);
        if (Segment_Intersection(ex[0], ey[0], ex[1], ey[1], x1, y1, x2, y2, &x, &y))
            geom2::Append_Point(px, py, x, y);
    }
}

} // namespace

int Polygon_Line_Intersections(int n, const double* xs, const double* ys, int closed,
                               const double* line_x, const double* line_y, double** out_x,
                               double** out_y)
{
    std::vector<double> px, py;
    Line_Hits(n, xs, ys, closed, line_x, line_y, 6, static_cast<size_t>(-1), px, py);
    return geom2::Hand_Over(px, py, out_x, out_y);
}

int Polygon_Line_Intersections_Max(int n, const double* xs, const double* ys, int closed,
                                   const double* line_x, const double* line_y, double* out_x,
                                   double* out_y)
{
    std::vector<double> px, py;
    Line_Hits(n, xs, ys, closed, line_x, line_y, 5, GEOM_MAX_POINTS, px, py);
    for (size_t i = 0; i < px.size(); ++i) {
        out_x[i] = px[i];
        out_y[i] = py[i];
    }
    return static_cast<int>(px.size());
}

int Polygon_Segment_Intersections(int n, const double* xs, const double* ys, int closed,
                                  double x1, double y1, double x2, double y2, double** out_x,
                                  double** out_y)
{
    std::vector<double> px, py;
    Segment_Hits(n, xs, ys, closed, x1, y1, x2, y2, static_cast<size_t>(-1), px, py);
    // A segment through the closing vertex meets the last and the first edge
    // in the same point.
    if (closed && px.size() >= 2 && px.back() == px.front() && py.back() == py.front()) {
        px.pop_back();
        py.pop_back();
    }
    return geom2::Hand_Over(px, py, out_x, out_y);
}

int Polygon_Segment_Intersections_Max(int n, const double* xs, const double* ys, int closed,
                                      double x1, double y1, double x2, double y2, double* out_x,
                                      double* out_y)
{
    std::vector<double> px, py;
    Segment_Hits(n, xs, ys, closed, x1, y1, x2, y2, GEOM_MAX_POINTS, px, py);
    for (size_t i = 0; i < px.size(); ++i) {
        out_x[i] = px[i];
        out_y[i] = py[i];
    }
    return static_cast<int>(px.size());
}

int Polyline_Polyline_Intersections(int n, const double* xs1, const double* ys1, int closed1,
                                    int m, const double* xs2, const double* ys2, int closed2,
                                    double** out_x, double** out_y)
{
    std::vector<double> px, py;
    for (int i = 0; i < Edge_Count(n, closed1); ++i) {
        double ex[2], ey[2];
        Edge(xs1, ys1, n, i, ex, ey);
        double* hx = nullptr;
        double* hy = nullptr;
        const int k =
            Polygon_Segment_Intersections(m, xs2, ys2, closed2, ex[0], ey[0], ex[1], ey[1], &hx, &hy);
        for (int j = 0; j < k; ++j) {
            // A crossing at the vertex between two edges of the first outline
            // is found on both; it is stored once.
            if (j == 0 && !px.empty() && hx[0] == px.back() && hy[0] == py.back())
                continue;
            geom2::Append_Point(px, py, hx[j], hy[j]);
        }
        Tool_Free(&hx);
        Tool_Free(&hy);
    }
    return geom2::Hand_Over(px, py, out_x, out_y);
}

int Clip_Polygon_By_Line(int n, const double* xs, const double* ys, const double* line_x,
                         const double* line_y, int* out_n, double** out_x, double** out_y)
{
    const double t = Line_Direction_Angle(line_x[0], line_y[0], line_x[1], line_y[1]);
    const double st = std::sin(t);
    const double ct = std::cos(t);
    std::vector<double> px, py;
    px.reserve(static_cast<size_t>(n > 0 ? n + 2 : 2));
    py.reserve(px.capacity());
    int result = 0;
    for (int j = 0; j < n; ++j) {
        // Across-coordinate of the vertex in the line's frame, relative to
        // the line: positive is strictly on the left.
        const double v = (line_x[0] - xs[j]) * st + (ys[j] - line_y[0]) * ct;
        if (Round_To_Decimals(v, 4) > 0.0)
            geom2::Append_Point(px, py, xs[j], ys[j]);
        double ex[2], ey[2], x = 0.0, y = 0.0;
        Edge(xs, ys, n, j, ex, ey);
        if (Line_Segment_Intersection(&x, &y, line_x, line_y, ex, ey) == 1) {
            geom2::Append_Point(px, py, x, y);
            result = 1;
        }
    }
    const int count = geom2::Hand_Over(px, py, out_x, out_y);
    if (out_n)
        *out_n = count;
    return result;
}

int Count_Self_Intersections(int n, const double* xs, const double* ys, int closed)
{
    // Closed: edge i runs from point i to i + 1, the last one back to 0.
    int last_k, last_i;
    if (closed) {
        if (n <= 1)
            return 0;
        last_k = n - 2;
        last_i = n - 1;
    } else {
        if (n <= 2)
            return 0;
        last_k = n - 3;
        last_i = n - 2;
    }
    int count = 0;
    for (int k = 0; k <= last_k; ++k) {
        double kx[2], ky[2];
        Edge(xs, ys, n, k, kx, ky);
        for (int i = k + 1; i <= last_i; ++i) {
            double ix[2], iy[2], x = 0.0, y = 0.0;
            Edge(xs, ys, n, i, ix, iy);
            if (Line_Intersection(kx[0], ky[0], kx[1], ky[1], ix[0], iy[0], ix[1], iy[1], &x, &y))
                continue;
            if (!Between(x, kx[0], kx[1], 5) || !Between(x, ix[0], ix[1], 5) ||
                !Between(y, ky[0], ky[1], 5) || !Between(y, iy[0], iy[1], 5))
                continue;
            // The common vertex of two edges is no crossing.
            if (Same_Point(x, y, kx[0], ky[0], 5) || Same_Point(x, y, kx[1], ky[1], 5))
                continue;
            ++count;
        }
    }
    return count;
}
