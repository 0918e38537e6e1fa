#include "outputlist/geometry/geom.h"

#include "core/numhelp.h"
#include "core/ttool.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

void Transform_Points_To_Local(double* xs, double* ys, int n, double x0, double y0, double a,
                               double s)
{
    if (n <= 0 || !xs || !ys)
        return;
    // sin and cos once per call: the writers pass every drawn point through here.
    const double c = std::cos(a);
    const double sn = std::sin(a);
    for (int i = 0; i < n; ++i) {
        const double dx = xs[i] - x0;
        const double dy = ys[i] - y0;
        xs[i] = s * (c * dx + sn * dy);
        ys[i] = s * (-sn * dx + c * dy);
    }
}

void Transform_Points_To_Global(double* xs, double* ys, int n, double x0, double y0, double a,
                                double s)
{
    if (n <= 0 || !xs || !ys)
        return;
    const double k = 1.0 / s;
    const double c = std::cos(a);
    const double sn = std::sin(a);
    for (int i = 0; i < n; ++i) {
        const double x = xs[i];
        const double y = ys[i];
        xs[i] = x0 + c * k * x - sn * k * y;
        ys[i] = y0 + sn * k * x + c * k * y;
    }
}

void Transform_Points_To_Local_Int(double* xs, double* ys, int n, double x0, double y0, double a,
                                   double s, int* ix, int* iy)
{
    Transform_Points_To_Local(xs, ys, n, x0, y0, a, s);
    if (n <= 0 || !xs || !ys)
        return;
    for (int i = 0; i < n; ++i) {
        if (ix)
            ix[i] = static_cast<int>(xs[i] >= 0.0 ? xs[i] + 0.5 : xs[i] - 0.5);
        if (iy)
            iy[i] = static_cast<int>(ys[i] >= 0.0 ? ys[i] + 0.5 : ys[i] - 0.5);
    }
}

double Line_Direction_Angle(double x1, double y1, double x2, double y2)
{
    if (std::fabs(x2 - x1) < GEOM_VERTICAL_EPS)
        return y2 > y1 ? kPi / 2.0 : 1.5 * kPi;
    double a = std::atan((y2 - y1) / (x2 - x1));
    if (x1 > x2)
        a += kPi;
    return a;
}

double Line_Direction_Angle_Full(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (std::fabs(dx) < GEOM_VERTICAL_EPS)
        return dy > 0.0 ? kPi / 2.0 : 1.5 * kPi;
    if (std::fabs(dy) < GEOM_VERTICAL_EPS)
        return dx > 0.0 ? 0.0 : kPi;
    double a = std::atan2(dy, dx);
    if (a < 0.0)
        a += 2.0 * kPi;
    return a;
}

double Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4)
{
    const double ux = x2 - x1, uy = y2 - y1;
    const double vx = x4 - x3, vy = y4 - y3;
    const double c = (ux * vx + uy * vy) / std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
    // atan2 keeps the result accurate near 0 and pi where acos is not.
    return std::atan2(std::sqrt(1.0 - c * c), c);
}

double Normalize_Angle_Positive(double a)
{
    while (Round_To_Decimals(a, 4) < 0.0)
        a += 2.0 * kPi;
    return a;
}

double Mid_Direction_Deg(double a, double b)
{
    while (Round_To_Decimals(a, 3) < 0.0)
        a += 360.0;
    while (Round_To_Decimals(b, 3) < 0.0)
        b += 360.0;
    double lo = a, hi = b;
    if (Round_To_Decimals(lo - hi, 3) > 0.0)
        Swap_Doubles(&lo, &hi);
    double m = (lo + hi) / 2.0;
    // Of the two angles between the directions take the smaller one.
    if (Round_To_Decimals(hi - lo - 180.0, 3) > 0.0)
        m -= 180.0;
    while (Round_To_Decimals(m, 3) < 0.0)
        m += 360.0;
    return m;
}

double Mid_Direction(double a, double b)
{
    return Mid_Direction_Deg(a * 180.0 / kPi, b * 180.0 / kPi) * kPi / 180.0;
}

void Point_Beyond_Line_End(double x1, double y1, double x2, double y2, double d, int from_end,
                           double* out_x, double* out_y)
{
    const double t = Line_Direction_Angle(x1, y1, x2, y2);
    const double px = from_end ? x2 : x1;
    const double py = from_end ? y2 : y1;
    if (out_x)
        *out_x = px + d * std::cos(t);
    if (out_y)
        *out_y = py + d * std::sin(t);
}

int Point_Along_Line(double x1, double y1, double x2, double y2, double s, double* out_x,
                     double* out_y)
{
    const double t = Line_Direction_Angle(x1, y1, x2, y2);
    const double px = s > 0.0 ? x1 : x2;
    const double py = s > 0.0 ? y1 : y2;
    if (out_x)
        *out_x = px + s * std::cos(t);
    if (out_y)
        *out_y = py + s * std::sin(t);
    return std::fabs(s) > std::hypot(x2 - x1, y2 - y1) ? 1 : 0;
}

int Point_On_Line_Test(double x1, double y1, double x2, double y2, double x, double y, int n)
{
    double yl;
    if (x1 == x2) {
        if (y1 == y2)
            yl = y2;
        else
            yl = x >= 0.0 ? GEOM_UNDEFINED : -GEOM_UNDEFINED;
    } else {
        yl = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    }
    return Round_To_Decimals(std::fabs(yl - y), n) == 0.0 ? 1 : 0;
}

void Offset_Segment(double* x1, double* y1, double* x2, double* y2, double d)
{
    if (!x1 || !y1 || !x2 || !y2)
        return;
    const double t = Line_Direction_Angle(*x1, *y1, *x2, *y2);
    const double dx = -d * std::sin(t);
    const double dy = d * std::cos(t);
    *x1 += dx;
    *y1 += dy;
    *x2 += dx;
    *y2 += dy;
}

double Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2)
{
    const double t = Line_Direction_Angle(x1, y1, x2, y2);
    return std::fabs((x2 - px) * std::sin(t) + (py - y2) * std::cos(t));
}

void Project_Points_On_Line(int n, double* xs, double* ys, double x1, double y1, double x2,
                            double y2)
{
    if (n <= 0 || !xs || !ys)
        return;
    const double t = Line_Direction_Angle(x1, y1, x2, y2);
    const double c = std::cos(t);
    const double s = std::sin(t);
    // In the line frame every point of the line has the v of P1.
    const double v1 = -x1 * s + y1 * c;
    for (int i = 0; i < n; ++i) {
        const double u = xs[i] * c + ys[i] * s;
        xs[i] = u * c - v1 * s;
        ys[i] = u * s + v1 * c;
    }
}

double Width_In_Direction(int n, const double* xs, const double* ys, double a)
{
    if (n < 1 || !xs || !ys)
        return GEOM_EMPTY_WIDTH;
    const double c = std::cos(a);
    const double s = std::sin(a);
    double lo = GEOM_UNDEFINED, hi = -GEOM_UNDEFINED;
    for (int i = 0; i < n; ++i) {
        const double u = c * xs[i] + s * ys[i];
        if (u < lo)
            lo = u;
        if (u > hi)
            hi = u;
    }
    return hi - lo;
}

double Mirror_Value(double a, double b)
{
    return 2.0 * b - a;
}

int Index_Of_Extreme(int n, const double* values, int largest)
{
    if (n < 2 || !values)
        return 0;
    int k = 0;
    for (int i = 1; i < n; ++i) {
        if (largest ? values[i] > values[k] : values[i] < values[k])
            k = i;
    }
    return k;
}

// Swap_Doubles is core's (core/gtools.h).

void Bounding_Box(int n, const double* xs, const double* ys, double* x_min, double* y_min,
                  double* x_max, double* y_max)
{
    double a = GEOM_UNDEFINED, b = GEOM_UNDEFINED, c = -GEOM_UNDEFINED, d = -GEOM_UNDEFINED;
    if (xs && ys) {
        for (int i = 0; i < n; ++i) {
            a = std::fmin(a, xs[i]);
            b = std::fmin(b, ys[i]);
            c = std::fmax(c, xs[i]);
            d = std::fmax(d, ys[i]);
        }
    }
    if (x_min)
        *x_min = a;
    if (y_min)
        *y_min = b;
    if (x_max)
        *x_max = c;
    if (y_max)
        *y_max = d;
}

void Rectangle_Corners(double w, double h, double cx, double cy, double* xs, double* ys)
{
    if (!xs || !ys)
        return;
    xs[0] = cx - w / 2.0;
    ys[0] = cy - h / 2.0;
    xs[1] = cx + w / 2.0;
    ys[1] = cy - h / 2.0;
    xs[2] = cx + w / 2.0;
    ys[2] = cy + h / 2.0;
    xs[3] = cx - w / 2.0;
    ys[3] = cy + h / 2.0;
}

int Regular_Polygon_Equal_Area(double r, double cx, double cy, int n, double* xs, double* ys)
{
    if (n <= 0 || !xs || !ys)
        return 0;
    const double step = 2.0 * kPi / n;
    // The n-gon of circumradius R has the area n R^2 sin(step) / 2; equal to
    // pi r^2 when R = r sqrt(step / sin step).
    const double big_r = r * std::sqrt(step / std::sin(step));
    for (int i = 0; i < n; ++i) {
        xs[i] = cx + big_r * std::cos(i * step);
        ys[i] = cy + big_r * std::sin(i * step);
    }
    return 0;
}

void Orient_Polygon(int n, double* xs, double* ys, int mode)
{
    if (n <= 0 || !xs || !ys)
        return;
    double area = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        area += 0.5 * (xs[i] * ys[j] - xs[j] * ys[i]);
    }
    const bool reverse = (mode % 2 != 0) ? area < 0.0 : area > 0.0;
    if (!reverse)
        return;
    double* tx = static_cast<double*>(Tool_Realloc(nullptr, n * static_cast<int>(sizeof(double)), 0));
    double* ty = static_cast<double*>(Tool_Realloc(nullptr, n * static_cast<int>(sizeof(double)), 0));
    std::memcpy(tx, xs, sizeof(double) * static_cast<size_t>(n));
    std::memcpy(ty, ys, sizeof(double) * static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        xs[k] = tx[n - 1 - k];
        ys[k] = ty[n - 1 - k];
    }
    Tool_Free(&tx);
    Tool_Free(&ty);
}

void Orient_Polygon_Ccw(int n, double* xs, double* ys)
{
    Orient_Polygon(n, xs, ys, 1);
}

void Orient_Polygon_Cw(int n, double* xs, double* ys)
{
    Orient_Polygon(n, xs, ys, 0);
}

void Mirror_Polygon_Y_Ccw(int n, const double* xs, const double* ys, double h, double* out_x,
                          double* out_y)
{
    if (n <= 0 || !xs || !ys || !out_x || !out_y)
        return;
    for (int i = 0; i < n; ++i) {
        out_x[i] = xs[i];
        out_y[i] = h - ys[i];
    }
    Orient_Polygon_Ccw(n, out_x, out_y);
}
