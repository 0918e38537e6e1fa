// Polygon editing in place: scaling and growing about the centroid, vertex
// offsets along the bisectors, the parallel offset of a polyline, and the
// removal of reflex vertices and repeated points.

#include "outputlist/geometry/geom2.h"

#include "core/numhelp.h"
#include "core/ttool.h"
#include "outputlist/geometry/geom.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

void Move_All(int n, double* xs, double* ys, double dx, double dy)
{
    for (int i = 0; i < n; ++i) {
        xs[i] += dx;
        ys[i] += dy;
    }
}

// Pushes one coordinate (relative to the centroid) away from it by d; one
// on the centroid's line stays.
double Push_Away(double v, double d)
{
    if (Round_To_Decimals(v, 4) < 0.0)
        v -= d;
    if (Round_To_Decimals(v, 4) > 0.0)
        v += d;
    return v;
}

} // namespace

int Scale_Polygon_About_Centroid(int n, double* xs, double* ys, double f)
{
    if (n <= 0)
        return 0;
    double cx = 0.0, cy = 0.0;
    Polygon_Centroid(n, xs, ys, &cx, &cy);
    for (int i = 0; i < n; ++i) {
        xs[i] = cx + f * (xs[i] - cx);
        ys[i] = cy + f * (ys[i] - cy);
    }
    return 0;
}

int Grow_Polygon_About_Centroid(int n, double* xs, double* ys, double dx, double dy)
{
    if (n <= 0)
        return 0;
    double cx = 0.0, cy = 0.0;
    Polygon_Centroid(n, xs, ys, &cx, &cy);
    Move_All(n, xs, ys, -cx, -cy);
    for (int i = 0; i < n; ++i) {
        xs[i] = Push_Away(xs[i], dx);
        ys[i] = Push_Away(ys[i], dy);
    }
    Move_All(n, xs, ys, cx, cy);
    return 0;
}

int Offset_Polygon_Vertices(int n, double* xs, double* ys, double d)
{
    if (n <= 0)
        return 0;
    double cx = 0.0, cy = 0.0;
    Polygon_Centroid(n, xs, ys, &cx, &cy);
    Move_All(n, xs, ys, -cx, -cy);
    double* px = nullptr;
    double* py = nullptr;
    Copy_Double_Array(n, &px, xs);
    Copy_Double_Array(n, &py, ys);
    for (int i = 0; i < n; ++i) {
        const int prev = i == 0 ? n - 1 : i - 1;
        const int next = i == n - 1 ? 0 : i + 1;
        // The mean of the directions of the two edges towards the vertex is
        // the bisector; of its two senses the one that leaves the polygon is
        // taken.
        const double l = Line_Direction_Angle(px[prev], py[prev], px[i], py[i]);
        const double t = Line_Direction_Angle(px[next], py[next], px[i], py[i]);
        const double bis = (l + t) / 2.0;
        const double ox = px[i] + d * std::cos(bis);
        const double oy = py[i] + d * std::sin(bis);
        if (Point_In_Polygon(n, px, py, ox, oy) != 0) {
            xs[i] = px[i] - d * std::cos(bis);
            ys[i] = py[i] - d * std::sin(bis);
        } else {
            xs[i] = ox;
            ys[i] = oy;
        }
    }
    Tool_Free(&px);
    Tool_Free(&py);
    Move_All(n, xs, ys, cx, cy);
    return 0;
}

namespace {

struct MOVED_EDGE {
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

// The edge from (x1, y1) to (x2, y2) moved by d to its left; an edge of
// length 0 has no left and is moved by (d, 0).
MOVED_EDGE Move_Edge(double x1, double y1, double x2, double y2, double d)
{
    const double len = std::hypot(x2 - x1, y2 - y1);
    double ox = d, oy = 0.0;
    if (len > 0.0) {
        ox = -d * (y2 - y1) / len;
        oy = d * (x2 - x1) / len;
    }
    return MOVED_EDGE{x1 + ox, y1 + oy, x2 + ox, y2 + oy};
}

// The vertex between two moved edges: the point of their lines, or the
// middle of the two moved copies of the vertex when the lines are parallel
// (a straight run has no corner to find).
void Corner(const MOVED_EDGE& a, const MOVED_EDGE& b, double* x, double* y)
{
    if (Line_Intersection(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, x, y)) {
        *x = (a.x2 + b.x1) / 2.0;
        *y = (a.y2 + b.y1) / 2.0;
    }
}

} // namespace

void Offset_Polyline(double* xs, double* ys, int n, double d)
{
    const int m = std::abs(n);
    if (m < GEOM_OFFSET_MIN_POINTS || m > GEOM_OFFSET_MAX_POINTS || !xs || !ys)
        return;
    if (std::fabs(d) < GEOM_VERTICAL_EPS)
        return;
    const std::vector<double> gx(xs, xs + m), gy(ys, ys + m);
    std::vector<MOVED_EDGE> edges(static_cast<size_t>(m - 1));
    for (int i = 0; i + 1 < m; ++i)
        edges[static_cast<size_t>(i)] = Move_Edge(gx[i], gy[i], gx[i + 1], gy[i + 1], d);

    xs[0] = edges[0].x1;
    ys[0] = edges[0].y1;
    xs[1] = edges[0].x2;
    ys[1] = edges[0].y2;
    for (int i = 1; i + 1 < m; ++i) {
        Corner(edges[static_cast<size_t>(i - 1)], edges[static_cast<size_t>(i)], &xs[i], &ys[i]);
        xs[i + 1] = edges[static_cast<size_t>(i)].x2;
        ys[i + 1] = edges[static_cast<size_t>(i)].y2;
    }
    if (n < 0)
        return;
    const MOVED_EDGE closing = Move_Edge(gx[m - 1], gy[m - 1], gx[0], gy[0], d);
    Corner(closing, edges[0], &xs[0], &ys[0]);
    Corner(edges[static_cast<size_t>(m - 2)], closing, &xs[m - 1], &ys[m - 1]);
}

int Remove_Reflex_Vertices(int n, double* xs, double* ys)
{
    if (n < 1)
        return 0;
    double* px = nullptr;
    double* py = nullptr;
    Copy_Double_Array(n, &px, xs);
    Copy_Double_Array(n, &py, ys);
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        const int prev = i == 0 ? n - 1 : i - 1;
        const int next = i == n - 1 ? 0 : i + 1;
        // z of the cross product of the incoming and the outgoing edge:
        // negative is a right turn.
        const double turn = (px[i] - px[prev]) * (py[next] - py[i]) -
                            (py[i] - py[prev]) * (px[next] - px[i]);
        if (turn < 0.0)
            continue;
        xs[kept] = px[i];
        ys[kept] = py[i];
        ++kept;
    }
    Tool_Free(&px);
    Tool_Free(&py);
    return kept;
}

int Remove_Repeated_Points(int n, double* xs, double* ys)
{
    if (n < 1)
        return 0;
    double* px = nullptr;
    double* py = nullptr;
    Copy_Double_Array(n, &px, xs);
    Copy_Double_Array(n, &py, ys);
    int kept = 0;
    for (int j = 0; j < n; ++j) {
        const int next = j == n - 1 ? 0 : j + 1;
        if (Round_To_Decimals(std::fabs(px[j] - px[next]), 5) == 0.0 &&
            Round_To_Decimals(std::fabs(py[j] - py[next]), 5) == 0.0)
            continue;
        xs[kept] = px[j];
        ys[kept] = py[j];
        ++kept;
    }
    Tool_Free(&px);
    Tool_Free(&py);
    return kept;
}
