// Closed-form section values of the standard shapes from their outer
// dimensions, without fillets. The shapes lie as the section builder lays
// them out: z upwards, the outer box from (-b, -h) to (0, 0); an angle has its
// legs towards -y and -z from the corner at the origin, a channel its web at
// y = 0 to -s and its flanges towards -y, a T its flange at the bottom.
#include "nchwdata.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double PI = 3.14159265358979323846;

// A sum of rectangles: area, first and second moments about the box origin.
struct Rectangle_Sum {
    double a = 0.0, sy = 0.0, sz = 0.0, iyy = 0.0, izz = 0.0, iyz = 0.0;

    // Rectangle of width w (along y) and height d (along z) centred at (yc, zc).
    void Add(double w, double d, double yc, double zc)
    {
        const double ar = w * d;
        a += ar;
        sy += ar * yc;
        sz += ar * zc;
        iyy += w * d * d * d / 12.0 + ar * zc * zc;
        izz += d * w * w * w / 12.0 + ar * yc * yc;
        iyz += ar * yc * zc;
    }
};

struct Centroid_Values {
    double a, yc, zc, i_y, i_z, i_yz;
};

Centroid_Values About_Centroid(const Rectangle_Sum& r)
{
    Centroid_Values c{};
    c.a = r.a;
    if (r.a == 0.0)
        return c;
    c.yc = r.sy / r.a;
    c.zc = r.sz / r.a;
    c.i_y = r.iyy - r.a * c.zc * c.zc;
    c.i_z = r.izz - r.a * c.yc * c.yc;
    c.i_yz = r.iyz - r.a * c.yc * c.zc;
    return c;
}

}  // namespace

void Profile_Principal_Axes(double i_y, double i_z, double i_yz, double* alpha, double* i_1, double* i_2)
{
    *alpha = 0.0;
    *i_1 = i_y;
    *i_2 = i_z;
    if (std::fabs(i_yz) <= 1e-6 * (std::fabs(i_y) + std::fabs(i_z)))
        return;
    const double theta = std::atan2(-2.0 * i_yz, i_y - i_z);
    const double r = 0.5 * std::sqrt(4.0 * i_yz * i_yz + (i_y - i_z) * (i_y - i_z));
    *i_1 = 0.5 * (i_y + i_z) + r;
    *i_2 = 0.5 * (i_y + i_z) - r;
    *alpha = 0.5 * theta;
    if (*alpha > PI / 4.0) {
        *alpha -= PI / 2.0;
        std::swap(*i_1, *i_2);
    } else if (*alpha < -PI / 4.0) {
        *alpha += PI / 2.0;
        std::swap(*i_1, *i_2);
    }
}

namespace {

// Moduli of a shape given by its corners, in the principal axes.
void Corner_Moduli(const double (*corners)[2], int n, double yc, double zc, double alpha, double i_1,
                   double i_2, ROLLED_PROFILE_VALUES* out)
{
    const double c = std::cos(alpha), s = std::sin(alpha);
    double eta_min = 0.0, eta_max = 0.0, zeta_min = 0.0, zeta_max = 0.0;
    for (int k = 0; k < n; ++k) {
        const double dy = corners[k][0] - yc, dz = corners[k][1] - zc;
        const double eta = dy * c + dz * s;
        const double zeta = -dy * s + dz * c;
        if (k == 0) {
            eta_min = eta_max = eta;
            zeta_min = zeta_max = zeta;
        }
        eta_min = std::min(eta_min, eta);
        eta_max = std::max(eta_max, eta);
        zeta_min = std::min(zeta_min, zeta);
        zeta_max = std::max(zeta_max, zeta);
    }
    out->werte[RPF_W_1_POS] = zeta_max != 0.0 ? i_1 / zeta_max : 0.0;
    out->werte[RPF_W_1_NEG] = zeta_min != 0.0 ? i_1 / zeta_min : 0.0;
    out->werte[RPF_W_2_POS] = eta_max != 0.0 ? i_2 / eta_max : 0.0;
    out->werte[RPF_W_2_NEG] = eta_min != 0.0 ? i_2 / eta_min : 0.0;
}

// Moduli of a shape whose principal axes are y and z, from the distances of
// the centroid to the faces of the box (-b..0, -h..0).
void Box_Moduli(double b, double h, double yc, double zc, double i_1, double i_2,
                ROLLED_PROFILE_VALUES* out)
{
    const double up = -zc, down = h + zc, right = -yc, left = b + yc;
    out->werte[RPF_W_1_POS] = up > 0.0 ? i_1 / up : 0.0;
    out->werte[RPF_W_1_NEG] = down > 0.0 ? -i_1 / down : 0.0;
    out->werte[RPF_W_2_POS] = right > 0.0 ? i_2 / right : 0.0;
    out->werte[RPF_W_2_NEG] = left > 0.0 ? -i_2 / left : 0.0;
}

void Store_Values(const Centroid_Values& c, double b, double h, ROLLED_PROFILE_VALUES* out)
{
    out->werte[RPF_REF_1] = b;
    out->werte[RPF_REF_2] = h;
    out->werte[RPF_A] = c.a;
    out->werte[RPF_Y_S] = c.yc + b / 2.0;
    out->werte[RPF_Z_S] = c.zc + h / 2.0;
}

// Shapes whose principal axes are y and z.
void Store_Axis_Values(const Rectangle_Sum& r, double b, double h, ROLLED_PROFILE_VALUES* out)
{
    const Centroid_Values c = About_Centroid(r);
    Store_Values(c, b, h, out);
    out->werte[RPF_I_1] = c.i_y;
    out->werte[RPF_I_2] = c.i_z;
    Box_Moduli(b, h, c.yc, c.zc, c.i_y, c.i_z, out);
}

double Junction_Factor(double factor, double s, double t)
{
    const double t_min = std::min(s, t), t_max = std::max(s, t);
    return t_max == 0.0 ? 0.0 : factor * t_min / t_max;
}

double Torsion_Constant(int shape, const float* v)
{
    const double h = v[0], b = v[1], s = v[2], t = v[3];
    switch (shape) {
    case PROFIL_FORM_I:
    case PROFIL_FORM_T: {
        double junction = 0.0;
        if (t != 0.0) {
            const double d = (t * t + s * s / 4.0) / t;
            junction = Junction_Factor(0.145, s, t) * std::pow(d, 4);
        }
        if (shape == PROFIL_FORM_I)
            return (2.0 * t * t * t * (b - 0.63 * t) + s * s * s * (h - 2.0 * t)) / 3.0 + 2.0 * junction;
        return (s * s * s * (h - t - 0.315 * s) + t * t * t * (b - 0.63 * t)) / 3.0 + junction;
    }
    case PROFIL_FORM_U:
    case PROFIL_FORM_L:
    case PROFIL_FORM_Z: {
        const double d = 2.0 * (t + s - std::sqrt(2.0 * std::fabs(t * s)));
        const double junction = Junction_Factor(0.076, s, t) * std::pow(d, 4);
        if (shape == PROFIL_FORM_U)
            return (2.0 * t * t * t * (b - 0.315 * t) + s * s * s * (h - 2.0 * t)) / 3.0 + 2.0 * junction;
        if (shape == PROFIL_FORM_L)
            return (s * s * s * (h - t - 0.315 * s) + t * t * t * (b - 0.315 * t)) / 3.0 + junction;
        return (2.0 * t * t * t * ((b + s) / 2.0 - 0.315 * t) + s * s * s * (h - 2.0 * t)) / 3.0 +
               2.0 * junction;
    }
    case PROFIL_FORM_HOHL_RECHTECK: {
        const double denominator = s * (b - s) + t * (h - t);
        if (denominator == 0.0)
            return denominator;
        return 2.0 * (b - s) * (b - s) * (h - t) * (h - t) * s * t / denominator;
    }
    case PROFIL_FORM_ROHR: {
        const double ro = h / 2.0, ri = (h - 2.0 * s) / 2.0;
        return PI / 2.0 * (std::pow(ro, 4) - std::pow(ri, 4));
    }
    case PROFIL_FORM_Q22: {
        const double u0 = v[0], u1 = v[1], u2 = v[2], u3 = v[3], u4 = v[4], u5 = v[5];
        double it = ((u5 - 0.63 * u2) * u2 * u2 * u2 + (u4 - 0.63 * u1) * u1 * u1 * u1 +
                     (u0 - u1 - u2) * u3 * u3 * u3) / 3.0;
        if (u1 != 0.0)
            it += Junction_Factor(0.145, u1, u3) * std::pow((u3 * u3 / 4.0 + u1 * u1) / u1, 4);
        if (u2 != 0.0)
            it += Junction_Factor(0.145, u2, u3) * std::pow((u3 * u3 / 4.0 + u2 * u2) / u2, 4);
        return it;
    }
    default:
        return 0.0;
    }
}

void Section_Values_Of(int shape, const float* v, ROLLED_PROFILE_VALUES* out)
{
    const double h = v[0], b = v[1], s = v[2], t = v[3];
    Rectangle_Sum r;
    switch (shape) {
    case PROFIL_FORM_I: {
        r.Add(b, t, -b / 2.0, -t / 2.0);
        r.Add(b, t, -b / 2.0, t / 2.0 - h);
        r.Add(s, h - 2.0 * t, -b / 2.0, -h / 2.0);
        Store_Axis_Values(r, b, h, out);
        break;
    }
    case PROFIL_FORM_T: {
        r.Add(b, t, -b / 2.0, t / 2.0 - h);
        r.Add(s, h - t, -b / 2.0, -(h - t) / 2.0);
        Store_Axis_Values(r, b, h, out);
        break;
    }
    case PROFIL_FORM_U: {
        r.Add(b, t, -b / 2.0, -t / 2.0);
        r.Add(b, t, -b / 2.0, t / 2.0 - h);
        r.Add(s, h - 2.0 * t, -s / 2.0, -h / 2.0);
        Store_Axis_Values(r, b, h, out);
        break;
    }
    case PROFIL_FORM_L:
    case PROFIL_FORM_Z: {
        if (shape == PROFIL_FORM_L) {
            r.Add(s, h, -s / 2.0, -h / 2.0);
            r.Add(b - s, t, -s - (b - s) / 2.0, -t / 2.0);
        } else {
            const double w = (b + s) / 2.0;
            r.Add(w, t, -b + w / 2.0, -t / 2.0);
            r.Add(s, h - 2.0 * t, -b / 2.0, -h / 2.0);
            r.Add(w, t, -w / 2.0, t / 2.0 - h);
        }
        const Centroid_Values c = About_Centroid(r);
        Store_Values(c, b, h, out);
        double alpha, i_1, i_2;
        Profile_Principal_Axes(c.i_y, c.i_z, c.i_yz, &alpha, &i_1, &i_2);
        out->werte[RPF_ALPHA] = alpha;
        out->werte[RPF_I_1] = i_1;
        out->werte[RPF_I_2] = i_2;
        if (shape == PROFIL_FORM_L) {
            const double corners[6][2] = {{0, 0}, {0, -h}, {-s, -h}, {-s, -t}, {-b, -t}, {-b, 0}};
            Corner_Moduli(corners, 6, c.yc, c.zc, alpha, i_1, i_2, out);
        } else {
            const double corners[8][2] = {{-b, 0}, {-b / 2 + s / 2, 0}, {-b / 2 + s / 2, -h + t}, {0, -h + t},
                                          {0, -h}, {-b / 2 - s / 2, -h}, {-b / 2 - s / 2, -t}, {-b, -t}};
            Corner_Moduli(corners, 8, c.yc, c.zc, alpha, i_1, i_2, out);
        }
        break;
    }
    case PROFIL_FORM_HOHL_RECHTECK: {
        const double a = b * h - (b - 2.0 * s) * (h - 2.0 * t);
        const double i_1 = (b * h * h * h - (b - 2.0 * s) * (h - 2.0 * t) * std::pow(h - 2.0 * t, 2)) / 12.0;
        const double i_2 = (b * h * b * b - (h - 2.0 * t) * (b - 2.0 * s) * std::pow(b - 2.0 * s, 2)) / 12.0;
        out->werte[RPF_REF_1] = b;
        out->werte[RPF_REF_2] = h;
        out->werte[RPF_A] = a;
        out->werte[RPF_I_1] = i_1;
        out->werte[RPF_I_2] = i_2;
        if (h != 0.0) {
            out->werte[RPF_W_1_POS] = i_1 / (h / 2.0);
            out->werte[RPF_W_1_NEG] = -i_1 / (h / 2.0);
        }
        if (b != 0.0) {
            out->werte[RPF_W_2_POS] = i_2 / (b / 2.0);
            out->werte[RPF_W_2_NEG] = -i_2 / (b / 2.0);
        }
        break;
    }
    case PROFIL_FORM_ROHR: {
        const double d = v[0], wall = v[2];
        const double ro2 = d * d / 4.0, ri2 = (d - 2.0 * wall) * (d - 2.0 * wall) / 4.0;
        const double a = PI * (ro2 - ri2);
        const double i = a * (ri2 + ro2) / 4.0;
        out->werte[RPF_REF_1] = d;
        out->werte[RPF_REF_2] = d;
        out->werte[RPF_A] = a;
        out->werte[RPF_I_1] = i;
        out->werte[RPF_I_2] = i;
        if (d != 0.0) {
            out->werte[RPF_W_1_POS] = out->werte[RPF_W_2_POS] = 2.0 * i / d;
            out->werte[RPF_W_1_NEG] = out->werte[RPF_W_2_NEG] = -2.0 * i / d;
        }
        break;
    }
    case PROFIL_FORM_Q22: {
        const double u0 = v[0], u1 = v[1], u2 = v[2], u3 = v[3], u4 = v[4], u5 = v[5];
        const double web = u0 - u1 - u2;
        const double a1 = u1 * u4, a2 = u3 * web, a3 = u2 * u5;
        const double a = a1 + a2 + a3;
        // Heights of the parts' centres above mid-depth.
        const double z1 = -u0 / 2.0 + u1 / 2.0, z2 = -u0 / 2.0 + u1 + web / 2.0, z3 = u0 / 2.0 - u2 / 2.0;
        const double zs = a != 0.0 ? (a1 * z1 + a2 * z2 + a3 * z3) / a : 0.0;
        const double i_1 = u4 * u1 * u1 * u1 / 12.0 + a1 * (z1 - zs) * (z1 - zs) +
                           u3 * web * web * web / 12.0 + a2 * (z2 - zs) * (z2 - zs) +
                           u5 * u2 * u2 * u2 / 12.0 + a3 * (z3 - zs) * (z3 - zs);
        const double i_2 = (u1 * u4 * u4 * u4 + u2 * u5 * u5 * u5 + web * u3 * u3 * u3) / 12.0;
        const double b_max = std::max(u4, u5);
        out->werte[RPF_REF_1] = b_max;
        out->werte[RPF_REF_2] = u0;
        out->werte[RPF_A] = a;
        out->werte[RPF_Z_S] = zs;
        out->werte[RPF_I_1] = i_1;
        out->werte[RPF_I_2] = i_2;
        if (u0 / 2.0 - zs > 0.0)
            out->werte[RPF_W_1_POS] = i_1 / (u0 / 2.0 - zs);
        if (u0 / 2.0 + zs > 0.0)
            out->werte[RPF_W_1_NEG] = -i_1 / (u0 / 2.0 + zs);
        if (b_max > 0.0) {
            out->werte[RPF_W_2_POS] = i_2 / (b_max / 2.0);
            out->werte[RPF_W_2_NEG] = -i_2 / (b_max / 2.0);
        }
        break;
    }
    default:
        break;
    }
}

}  // namespace

int Rolled_Profile_Formulas(int shape, const float* values, int request, ROLLED_PROFILE_VALUES* out)
{
    if (out)
        std::memset(out, 0, sizeof *out);
    if (!out || !values)
        return 0;
    if (shape <= PROFIL_FORM_UNBEKANNT || shape >= PROFIL_FORM_I_GEDREHT ||
        (shape >= PROFIL_FORM_Q31 && shape <= PROFIL_FORM_RUND))
        return 0;
    if (request & ROLLED_REQUEST_VALUES) {
        Section_Values_Of(shape, values, out);
        out->served |= ROLLED_REQUEST_VALUES;
    }
    if (request & ROLLED_REQUEST_TORSION) {
        out->werte[RPF_I_T] = Torsion_Constant(shape, values);
        out->served |= ROLLED_REQUEST_TORSION;
    }
    return 1;
}
