// Closed-form section integrals: polygon moments by triangles from the origin,
// walls as rectangles, thin-wall integrals along a line, centroid and
// principal moments.

#include "steel/dwqb.h"

#include <cmath>

namespace {

double Factorial(int n)
{
    double f = 1;
    for (int k = 2; k <= n; ++k)
        f *= k;
    return f;
}

double Binomial(int n, int k)
{
    return Factorial(n) / (Factorial(k) * Factorial(n - k));
}

// Integral of y^i z^j over the triangle (origin, P1, P2), signed like its
// area: with P = s P1 + t P2 over the unit simplex, every product of the
// binomial expansions integrates to k! l! m! n! / (k + l + m + n + 2)!.
double Triangle_Monomial(int i, int j, double y1, double z1, double y2, double z2)
{
    const double a2 = y1 * z2 - y2 * z1;   // twice the signed area
    double sum = 0;
    for (int k = 0; k <= i; ++k)
        for (int l = 0; l <= j; ++l)
            sum += Binomial(k + l, k) * Binomial(i + j - k - l, i - k) * std::pow(y1, k) *
                   std::pow(y2, i - k) * std::pow(z1, l) * std::pow(z2, j - l);
    return a2 * Factorial(i) * Factorial(j) / Factorial(i + j + 2) * sum;
}

// 16-point Gauss-Legendre rule on [-1, 1].
const double gauss_x[8] = {0.0950125098376374, 0.2816035507792589, 0.4580167776572274,
                           0.6178762444026438, 0.7554044083550030, 0.8656312023878318,
                           0.9445750230732326, 0.9894009349916499};
const double gauss_w[8] = {0.1894506104550685, 0.1826034150449236, 0.1691565193950025,
                           0.1495959888165767, 0.1246289712555339, 0.0951585116824928,
                           0.0622535239386479, 0.0271524594117541};

}   // namespace

double Triangle_Integral_Z(int k, double y1, double z1, double y2, double z2)
{
    if (k < 0 || k > 3)
        return 0;
    return Triangle_Monomial(0, k, y1, z1, y2, z2);
}

double Triangle_Integral_YZ(int k, double y1, double z1, double y2, double z2)
{
    if (k < 0 || k > 2)
        return 0;
    return Triangle_Monomial(1, k, y1, z1, y2, z2);
}

double Triangle_Integral_Y2Z(int k, double y1, double z1, double y2, double z2)
{
    if (k < 0 || k > 1)
        return 0;
    return Triangle_Monomial(2, k, y1, z1, y2, z2);
}

double Triangle_Integral_Y3(double y1, double z1, double y2, double z2)
{
    return Triangle_Monomial(3, 0, y1, z1, y2, z2);
}

void Add_Polygon_Edge(Polygon_Sums* sums, int* started, double y1, double z1, double y2, double z2)
{
    if (!sums || !started)
        return;
    double* m = sums->m;
    m[0] += Triangle_Integral_Z(0, y1, z1, y2, z2);
    m[1] += Triangle_Integral_YZ(0, y1, z1, y2, z2);
    m[2] += Triangle_Integral_Z(1, y1, z1, y2, z2);
    m[3] += Triangle_Integral_Y2Z(0, y1, z1, y2, z2);
    m[4] += Triangle_Integral_YZ(1, y1, z1, y2, z2);
    m[5] += Triangle_Integral_Z(2, y1, z1, y2, z2);
    m[6] += Triangle_Integral_Y3(y1, z1, y2, z2);
    m[7] += Triangle_Integral_Y2Z(1, y1, z1, y2, z2);
    m[8] += Triangle_Integral_YZ(2, y1, z1, y2, z2);
    m[9] += Triangle_Integral_Z(3, y1, z1, y2, z2);
    if (!*started) {
        sums->y_min = y1;
        sums->z_min = z1;
        sums->y_max = y2;
        sums->z_max = z2;
        *started = 1;
    }
    sums->y_min = std::fmin(sums->y_min, std::fmin(y1, y2));
    sums->y_max = std::fmax(sums->y_max, std::fmax(y1, y2));
    sums->z_min = std::fmin(sums->z_min, std::fmin(z1, z2));
    sums->z_max = std::fmax(sums->z_max, std::fmax(z1, z2));
}

int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double xi1,
                                    double xi2, Chain_Sums* chain)
{
    if (!chain)
        return 1;
    if (chain->started) {
        const double jump = std::fabs(y1 - chain->y_last) + std::fabs(z1 - chain->z_last);
        if (jump > 1e-6)
            Section_Message("Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n"
                            "    vor (%.2f: %.2f,%.2f) --> (%.2f: %.2f,%.2f)\n",
                            chain->line_number ? *chain->line_number : 0, chain->position, jump,
                            xi1, y1, z1, xi2, y2, z2);
    }
    chain->s0 += Triangle_Integral_Z(0, y1, z1, y2, z2);
    chain->s_y += Triangle_Integral_YZ(0, y1, z1, y2, z2);
    chain->s_z += Triangle_Integral_Z(1, y1, z1, y2, z2);
    chain->y_last = y2;
    chain->z_last = z2;
    chain->started = 1;
    return 1;
}

void Wall_Rectangle_Moments(double* m_zz, double* m_yy, double* m_yz, double y_a, double y_b,
                            double z_a, double z_b, double t)
{
    double zz = 0, yy = 0, yz = 0;
    const double dy = y_b - y_a, dz = z_b - z_a, l = std::hypot(dy, dz);
    if (l > 0) {
        // Corners: A and B shifted by half t along the left normal and against it.
        const double ny = -dz / l * t / 2, nz = dy / l * t / 2;
        const double cy[4] = {y_a - ny, y_b - ny, y_b + ny, y_a + ny};
        const double cz[4] = {z_a - nz, z_b - nz, z_b + nz, z_a + nz};
        for (int k = 0; k < 4; ++k) {
            const int n = (k + 1) % 4;
            zz += Triangle_Integral_Z(2, cy[k], cz[k], cy[n], cz[n]);
            yy += Triangle_Integral_Y2Z(0, cy[k], cz[k], cy[n], cz[n]);
            yz += Triangle_Integral_YZ(1, cy[k], cz[k], cy[n], cz[n]);
        }
        // The corner loop runs counter-clockwise for t > 0; a negative t
        // turns it round, the moments keep their sign.
        if (t < 0) {
            zz = -zz;
            yy = -yy;
            yz = -yz;
        }
    }
    if (m_zz)
        *m_zz = 12 * zz;
    if (m_yy)
        *m_yy = 12 * yy;
    if (m_yz)
        *m_yz = 12 * yz;
}

void Line_Section_Integrals(const Wall_Line* line, double* area, double* s_y, double xi,
                            double* s_z, double* i_yy, double* i_zz, double* i_yz)
{
    double sum[6] = {};
    if (line) {
        const Line_Geometry& g = line->geometry;
        const double lo = -1, hi = xi;
        const double half = (hi - lo) / 2, mid = (hi + lo) / 2;
        // ds / dxi: half the arc or chord length.
        const double ds = g.length / 2;
        auto add = [&](double x, double w) {
            double y, z;
            Point_On_Line_Geometry(&g, &y, &z, x);
            const double t = line->t_a + (line->t_b - line->t_a) * (x + 1) / 2;
            const double f = w * half * ds * t;
            sum[0] += f;
            sum[1] += f * y;
            sum[2] += f * z;
            sum[3] += f * y * y;
            sum[4] += f * z * z;
            sum[5] += f * y * z;
        };
        if (g.arc_segments >= 1) {
            // The integrands are products of sines and cosines of the arc
            // angle with a linear thickness: 16 Gauss points reach rounding
            // accuracy over a full circle.
            for (int k = 0; k < 8; ++k) {
                add(mid - half * gauss_x[k], gauss_w[k]);
                add(mid + half * gauss_x[k], gauss_w[k]);
            }
        } else {
            // Cubic integrands along a chord: three Gauss points are exact.
            const double a = std::sqrt(0.6);
            add(mid - half * a, 5.0 / 9);
            add(mid, 8.0 / 9);
            add(mid + half * a, 5.0 / 9);
        }
    }
    if (area)
        *area = sum[0];
    if (s_y)
        *s_y = sum[1];
    if (s_z)
        *s_z = sum[2];
    if (i_yy)
        *i_yy = sum[3];
    if (i_zz)
        *i_zz = sum[4];
    if (i_yz)
        *i_yz = sum[5];
}

void Point_On_Line_Geometry(const Line_Geometry* g, double* y, double* z, double xi)
{
    double py = 0, pz = 0;
    if (g) {
        if (g->arc_segments >= 1) {
            const double phi = xi * g->half_angle;
            py = g->centre_y + g->radius * std::sin(phi) * g->cos_dir -
                 g->radius * std::cos(phi) * g->sin_dir;
            pz = g->centre_z + g->radius * std::sin(phi) * g->sin_dir +
                 g->radius * std::cos(phi) * g->cos_dir;
        } else {
            py = g->centre_y + xi * g->half_length * g->cos_dir;
            pz = g->centre_z + xi * g->half_length * g->sin_dir;
        }
    }
    if (y)
        *y = py;
    if (z)
        *z = pz;
}

double Interpolate_Line_Value(const double d[4], double value_a, double value_b, double xi)
{
    const double x2 = xi * xi;
    const double chord = ((1 - xi) * value_a + (1 + xi) * value_b) / 2;
    // (1 - xi^2) times the cubic through (xi_k, d_k / (1 - xi_k^2)) at
    // xi_k = -0.6, -0.2, 0.2, 0.6, written out as Lagrange terms.
    const double inner = ((0.2 - xi) * d[1] + (0.2 + xi) * d[2]) * (0.36 - x2) * 8.138020833333336;
    const double outer = ((0.6 - xi) * d[0] + (0.6 + xi) * d[3]) * (0.04 - x2) * 4.069010416666667;
    return chord + (1 - x2) * (inner - outer);
}

void Section_Values_From_Sums(const double* sums, Centre_Line_Section_Values* out)
{
    if (!out)
        return;
    *out = Centre_Line_Section_Values{};
    if (!sums)
        return;
    const double* s = sums + 18;
    const double a = s[0];
    out->area = a;
    out->s_y = s[1];
    out->s_z = s[2];
    out->int_yy = s[3];
    out->int_yz = s[4];
    out->int_zz = s[5];
    if (a > 0) {
        out->y_c = s[1] / a;
        out->z_c = s[2] / a;
    }
    out->i_y = out->int_zz - a * out->z_c * out->z_c;
    out->i_z = out->int_yy - a * out->y_c * out->y_c;
    out->i_yz = out->int_yz - a * out->y_c * out->z_c;
    const double iy = out->i_y, iz = out->i_z, iyz = out->i_yz;
    if (!(std::fabs(iyz) > 1e-6 * (std::fabs(iy) + std::fabs(iz)))) {
        out->i_1 = iy;
        out->i_2 = iz;
        out->alpha = 0;
        return;
    }
    const double phi = std::atan2(-2 * iyz, iy - iz);
    double alpha = phi / 2;
    const double r = std::sqrt(4 * iyz * iyz + (iy - iz) * (iy - iz));
    double i1 = (iy + iz + r) / 2, i2 = (iy + iz - r) / 2;
    const double quarter = std::atan(1.0);
    if (alpha > quarter) {
        std::swap(i1, i2);
        alpha -= 2 * quarter;
    } else if (alpha < -quarter) {
        std::swap(i1, i2);
        alpha += 2 * quarter;
    }
    out->alpha = alpha;
    out->i_1 = i1;
    out->i_2 = i2;
}

int Regularise_Inertia(double* i_y, double* i_z, double* i_yz, double* inverse_det)
{
    const double s = *i_y + *i_z, d = *i_y - *i_z;
    const double r = std::sqrt(4 * *i_yz * *i_yz + d * d);
    double lo = (s - r) / 2, hi = (s + r) / 2;
    auto store_det = [&]() {
        const double p = lo * hi;
        if (inverse_det)
            *inverse_det = p > 0 ? 1 / p : p;
    };
    if (std::fabs(lo) * 1e-6 > std::fabs(hi)) {
        hi = (hi < 0 ? -1 : 1) * 1e-6 * std::fabs(lo);
    } else if (std::fabs(lo) >= 1e-6 * std::fabs(hi)) {
        store_det();
        return 1;
    } else {
        lo = (lo < 0 ? -1 : 1) * 1e-6 * std::fabs(hi);
    }
    store_det();
    // Rebuild the tensor from the two principal values at its own angle.
    const double beta = std::atan2(-2 * *i_yz, d) / 2;
    const double c = std::cos(beta), sn = std::sin(beta);
    *i_y = c * c * hi + sn * sn * lo;
    *i_z = c * c * lo + sn * sn * hi;
    *i_yz = sn * c * (lo - hi);
    return 0;
}

void Unit_Stress_Factors(double factors[3], double y, double z)
{
    if (!factors)
        return;
    factors[0] = factors[1] = factors[2] = 0;
    const Outline_Section_Values* v = current_outline_values;
    if (!v)
        return;
    double eta = y - v->y_s, zeta = z - v->z_s;
    if (v->alpha != 0) {
        const double c = std::cos(v->alpha), s = std::sin(v->alpha);
        const double e = c * eta + s * zeta;
        zeta = -s * eta + c * zeta;
        eta = e;
    }
    factors[0] = v->area != 0 ? 1 / v->area : 0;
    factors[1] = v->i_1 != 0 ? zeta / v->i_1 : 0;
    factors[2] = v->i_2 != 0 ? -eta / v->i_2 : 0;
}
