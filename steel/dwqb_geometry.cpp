// Centre-line geometry of one wall: the point along and across the wall, its
// derivative, the inverse mapping and the chords of an arc.

#include "steel/dwqb.h"

#include <cmath>

int Init_Line_Geometry(double y_a, double z_a, double y_b, double z_b, double rise, double t_a,
                       double t_b, double tolerance, Line_Geometry* g)
{
    if (!g)
        return 0;
    *g = Line_Geometry{};
    g->y_a = y_a;
    g->z_a = z_a;
    g->y_b = y_b;
    g->z_b = z_b;
    g->rise = rise;
    g->centre_y = (y_a + y_b) / 2;
    g->centre_z = (z_a + z_b) / 2;
    g->half_t_mid = (t_a + t_b) / 4;
    g->half_t_slope = (t_b - t_a) / 4;

    const double dy = y_b - y_a, dz = z_b - z_a;
    const double c2 = dy * dy + dz * dz, c = std::sqrt(c2);
    g->length = c;
    if (!(c2 > 0))
        return 0;
    g->direction = std::atan2(dz, dy);
    g->cos_dir = dy / c;
    g->sin_dir = dz / c;

    if (std::fabs(rise) > tolerance * c) {
        const double v = 4 * rise * rise;
        const double cos_phi = (c2 - v) / (c2 + v);
        const double phi = std::atan2(std::sqrt(std::fmax(0.0, 1 - cos_phi * cos_phi)), cos_phi);
        g->half_angle = rise < 0 ? -phi : phi;
        g->radius = (c2 + v) / (8 * rise);
        // The centre lies on the chord's normal, radius - rise behind the apex.
        const double k = (rise - g->radius) / c;
        g->centre_y += k * -dz;
        g->centre_z += k * dy;
        // Chords of an arc deviate from it by about r phi^2 / 8 per segment;
        // the count keeps that below the tolerance relative to the radius.
        const int n = static_cast<int>(phi * 0.5 / std::sqrt(6 * tolerance));
        g->arc_segments = n < 1 ? 1 : 2 * n;
        g->length = std::fabs(2 * g->half_angle * g->radius);
        return g->arc_segments;
    }
    g->half_length = c / 2;
    return 0;
}

static double Half_Thickness(const Line_Geometry* g, double xi)
{
    return g->half_t_mid + g->half_t_slope * xi;
}

void Line_Point(double xi, double off, const Line_Geometry* g, double* y, double* z)
{
    double py = 0, pz = 0;
    if (g) {
        const double d = g->radius + off * Half_Thickness(g, xi);
        double u, v;
        if (g->arc_segments >= 1) {
            const double a = xi * g->half_angle;
            u = d * std::sin(a);
            v = d * std::cos(a);
        } else {
            u = xi * g->half_length;
            v = d;
        }
        py = g->centre_y + u * g->cos_dir - v * g->sin_dir;
        pz = g->centre_z + u * g->sin_dir + v * g->cos_dir;
    }
    if (y)
        *y = py;
    if (z)
        *z = pz;
}

void Line_Tangent(double xi, double off, const Line_Geometry* g, double* dy, double* dz)
{
    double ty = 0, tz = 0;
    if (g) {
        const double d = g->radius + off * Half_Thickness(g, xi);
        const double dd = off * g->half_t_slope;
        double u, v;
        if (g->arc_segments >= 1) {
            const double a = xi * g->half_angle;
            u = dd * std::sin(a) + d * g->half_angle * std::cos(a);
            v = dd * std::cos(a) - d * g->half_angle * std::sin(a);
        } else {
            u = g->half_length;
            v = dd;
        }
        ty = u * g->cos_dir - v * g->sin_dir;
        tz = u * g->sin_dir + v * g->cos_dir;
    }
    if (dy)
        *dy = ty;
    if (dz)
        *dz = tz;
}

void Line_Local_Coordinates(double y, double z, const Line_Geometry* g, double* xi, double* off)
{
    double rx = 0, ro = 0;
    if (g) {
        if (g->arc_segments >= 1) {
            double p = (g->centre_y - y) * g->sin_dir + (z - g->centre_z) * g->cos_dir;
            double q = (y - g->centre_y) * g->cos_dir + (z - g->centre_z) * g->sin_dir;
            double r = std::hypot(y - g->centre_y, z - g->centre_z);
            if (g->radius < 0) {
                p = -p;
                q = -q;
                r = -r;
            }
            const double a = (p == 0 && q == 0) ? 0 : std::atan2(q, p);
            rx = g->half_angle != 0 ? a / g->half_angle : 0;
            const double h = Half_Thickness(g, rx);
            ro = h != 0 ? (r - g->radius) / h : 0;
        } else if (g->half_length > 0) {
            rx = ((y - g->centre_y) * g->cos_dir + (z - g->centre_z) * g->sin_dir) / g->half_length;
            const double h = Half_Thickness(g, rx);
            const double n = (g->centre_y - y) * g->sin_dir + (z - g->centre_z) * g->cos_dir;
            ro = h != 0 ? n / h : 0;
        }
    }
    if (xi)
        *xi = rx;
    if (off)
        *off = ro;
}

int Walk_Line_Chords(const Line_Geometry* g, int n, Chord_Callback callback, void* user)
{
    if (!g || !callback)
        return 0;
    int count = n < 0 ? g->arc_segments : n;
    if (count < 1)
        count = 1;
    double y0 = g->y_a, z0 = g->z_a, xi0 = -1;
    int result = 1;
    for (int i = 1; i <= count; ++i) {
        double y1, z1, xi1;
        if (i == count) {
            y1 = g->y_b;
            z1 = g->z_b;
            xi1 = 1;
        } else {
            xi1 = i * (2.0 / count) - 1;
            Line_Point(xi1, 0, g, &y1, &z1);
        }
        result = callback(y0, z0, y1, z1, xi0, xi1, user);
        if (!result)
            return 0;
        y0 = y1;
        z0 = z1;
        xi0 = xi1;
    }
    return result;
}

int Face_Intersection_Residual(void* context, int n, const double* x, double* f, double* jac,
                               int ldjac, int mode)
{
    auto* c = static_cast<Intersection_Context*>(context);
    if (!c || n != 2)
        return 0;
    if (mode == 1) {
        double y1, z1, y2, z2;
        Line_Point(x[0], c->off_first, c->first, &y1, &z1);
        Line_Point(x[1], c->off_second, c->second, &y2, &z2);
        f[0] = y1 - y2;
        f[1] = z1 - z2;
        if (f[0] * f[0] + f[1] * f[1] <= c->tolerance2) {
            c->stopped = 1;
            c->x_stop[0] = x[0];
            c->x_stop[1] = x[1];
            return -1;
        }
    } else if (mode == 2) {
        // Jacobian by columns: d f / d x1, d f / d x2.
        double dy1, dz1, dy2, dz2;
        Line_Tangent(x[0], c->off_first, c->first, &dy1, &dz1);
        Line_Tangent(x[1], c->off_second, c->second, &dy2, &dz2);
        jac[0] = dy1;
        jac[1] = dz1;
        jac[ldjac] = -dy2;
        jac[ldjac + 1] = -dz2;
    }
    return 0;
}
