// Point containment, the length of an outline inside another and the
// sampled overlap area of two outlines.

#include "outputlist/geometry/geom2.h"

#include "core/numhelp.h"
#include "outputlist/geometry/geom.h"
#include "outputlist/geometry/geom_internal.h"

#include <cmath>
#include <vector>

int Point_In_Circle(double cx, double cy, double r, double px, double py)
{
    const double e = Round_To_Decimals(std::hypot(px - cx, py - cy) - r, 5);
    if (e == 0.0)
        return 2;
    return e < 0.0 ? 1 : 0;
}

namespace {

bool In_Range(double v, double a, double b)
{
    return (a <= v && v <= b) || (b <= v && v <= a);
}

} // namespace

int Point_In_Polygon(int n, const double* xs, const double* ys, double px, double py)
{
    if (n <= 0 || !xs || !ys)
        return 0;
    // Far point up and to the right of every vertex: a point inside the
    // polygon lies below and left of it, so the ray P -> F leaves through
    // the outline an odd number of times.
    const double x_max = xs[Index_Of_Extreme(n, xs, 1)];
    const double y_max = ys[Index_Of_Extreme(n, ys, 1)];
    const double fx = x_max > 0.5 ? 2.0 * x_max : 1.0;
    double fy = y_max > 0.5 ? 2.0 * y_max : 1.0;
    if (std::fabs(px - fx) < GEOM_VERTICAL_EPS)
        return 0;

    int restarts = 0;
    for (;;) {
        const double k = (fy - py) / (fx - px);
        const double c = py - px * k;
        int count = 0;
        bool restart = false;
        for (int i = 1; i <= n && !restart; ++i) {
            const double x0 = xs[i - 1], y0 = ys[i - 1];
            const double x1 = xs[i % n], y1 = ys[i % n];
            double cx, cy;
            if (std::fabs(x1 - x0) >= GEOM_VERTICAL_EPS) {
                const double s = (y1 - y0) / (x1 - x0);
                if (std::fabs(s - k) < GEOM_PARALLEL_EPS)
                    continue;
                cx = (c - y0 + s * x0) / (s - k);
                cy = y0 - s * x0 + s * cx;
            } else {
                cx = x0;
                cy = k * cx + c;
            }
            // A ray through a vertex would count the crossing on both of its
            // edges or on neither; it is turned steeper and the count begins
            // again.
            const bool at_start = cx == x0 && cy == y0;
            const bool at_end = cx == x1 && cy == y1;
            if ((at_start || at_end) && restarts < GEOM_INSIDE_RESTARTS_MAX) {
                if ((at_start && px == x0 && py == y0) || (at_end && px == x1 && py == y1))
                    return 2;
                fy *= 2.0;
                ++restarts;
                restart = true;
                continue;
            }
            if (!In_Range(cx, x0, x1) || !In_Range(cy, y0, y1))
                continue;
            const double t = Line_Direction_Angle(x0, y0, x1, y1);
            if (std::fabs((py - y1) * std::cos(t) + (x1 - px) * std::sin(t)) < GEOM_VERTICAL_EPS)
                return 2;
            if (cx >= px && cy >= py)
                ++count;
        }
        if (!restart)
            return count % 2 == 1 ? 1 : 0;
    }
}

double Outline_Length_Inside(int n, const double* xs, const double* ys, int m, const double* xs2,
                             const double* ys2)
{
    if (n < 1)
        return 0.0;
    double total = 0.0;
    bool start_in = Point_In_Polygon(m, xs2, ys2, xs[n - 1], ys[n - 1]) != 0;
    std::vector<double> cx, cy;
    cx.reserve(static_cast<size_t>(m > 0 ? m : 0));
    cy.reserve(cx.capacity());
    for (int i = 0; i < n; ++i) {
        const int p = i == 0 ? n - 1 : i - 1;
        const double ax = xs[p], ay = ys[p], bx = xs[i], by = ys[i];
        const bool end_in = Point_In_Polygon(m, xs2, ys2, bx, by) != 0;
        cx.clear();
        cy.clear();
        for (int j = 0; j < m; ++j) {
            const int q = (j + 1) % m;
            double x = 0.0, y = 0.0;
            if (Line_Intersection(xs2[j], ys2[j], xs2[q], ys2[q], ax, ay, bx, by, &x, &y))
                continue;
            if (geom2::Between(x, xs2[j], xs2[q], 5) && geom2::Between(y, ys2[j], ys2[q], 5) &&
                geom2::Between(x, ax, bx, 5) && geom2::Between(y, ay, by, 5))
                geom2::Append_Point(cx, cy, x, y);
        }
        // A crossing at the vertex between B's last and first edge is found
        // on both.
        if (cx.size() >= 2 && cx.back() == cx.front() && cy.back() == cy.front()) {
            cx.pop_back();
            cy.pop_back();
        }
        const size_t k = cx.size();
        if (k == 0) {
            if (start_in && end_in)
                total += std::hypot(bx - ax, by - ay);
        } else {
            // The edge alternates between inside and outside at each crossing.
            size_t j = 0;
            if (start_in) {
                total += std::hypot(cx[0] - ax, cy[0] - ay);
                j = 1;
            }
            for (; j + 1 < k; j += 2)
                total += std::hypot(cx[j + 1] - cx[j], cy[j + 1] - cy[j]);
            if (end_in)
                total += std::hypot(bx - cx[k - 1], by - cy[k - 1]);
        }
        start_in = end_in;
    }
    return total;
}

int Overlap_Area_Sampled(int n, const double* xs, const double* ys, int m, const double* xs2,
                         const double* ys2, double* area, double* width, double* height)
{
    double ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
    Bounding_Box(n, xs, ys, &ax0, &ay0, &ax1, &ay1);
    Bounding_Box(m, xs2, ys2, &bx0, &by0, &bx1, &by1);
    const double x_min = std::fmin(ax0, bx0), x_max = std::fmax(ax1, bx1);
    const double y_min = std::fmin(ay0, by0), y_max = std::fmax(ay1, by1);
    const double w = x_max - x_min;
    const double h = y_max - y_min;

    // 100 cells across the shorter side; the longer side gets cells of about
    // the same size, at most 200. The ratio is limited before it becomes an
    // integer, so that a flat box cannot overflow the count.
    int rows, columns;
    if (w > h) {
        rows = GEOM_OVERLAP_CELLS;
        const double r = GEOM_OVERLAP_CELLS * w / h;
        columns = r >= GEOM_OVERLAP_CELLS_MAX ? GEOM_OVERLAP_CELLS_MAX : static_cast<int>(r);
    } else {
        columns = GEOM_OVERLAP_CELLS;
        const double r = GEOM_OVERLAP_CELLS * h / w;
        rows = r >= GEOM_OVERLAP_CELLS_MAX ? GEOM_OVERLAP_CELLS_MAX
                                           : (r >= 0.0 ? static_cast<int>(r) : 0);
    }
    double sum = 0.0;
    double lo_x = GEOM_UNDEFINED, hi_x = -GEOM_UNDEFINED;
    double lo_y = GEOM_UNDEFINED, hi_y = -GEOM_UNDEFINED;
    bool any = false;
    if (rows >= 1 && columns >= 1) {
        const double cw = w / columns;
        const double ch = h / rows;
        for (int i = 0; i < rows; ++i) {
            const double y = y_min + (i + 0.5) * ch;
            for (int j = 0; j < columns; ++j) {
                const double x = x_min + (j + 0.5) * cw;
                if (Point_In_Polygon(n, xs, ys, x, y) == 0 ||
                    Point_In_Polygon(m, xs2, ys2, x, y) == 0)
                    continue;
                sum += cw * ch;
                any = true;
                lo_x = std::fmin(lo_x, x);
                hi_x = std::fmax(hi_x, x);
                lo_y = std::fmin(lo_y, y);
                hi_y = std::fmax(hi_y, y);
            }
        }
    }
    if (area)
        *area = sum;
    if (width)
        *width = any ? hi_x - lo_x : -GEOM_EMPTY_WIDTH;
    if (height)
        *height = any ? hi_y - lo_y : -GEOM_EMPTY_WIDTH;
    return sum > 0.0 ? 1 : 0;
}

double Overlap_Area(int n, const double* xs, const double* ys, int m, const double* xs2,
                    const double* ys2)
{
    double area = 0.0;
    return Overlap_Area_Sampled(n, xs, ys, m, xs2, ys2, &area, nullptr, nullptr) ? area : 0.0;
}
