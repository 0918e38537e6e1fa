// The plastic cross-section check by partial internal forces: the section as
// up to three rectangular plates (or a tube, a round bar, a rectangle), the
// forces split into the plates' partial forces, the yield strength reduced
// by the shear stresses, the normal force and bending capacity plate by
// plate, and the search of the load factor at which the section is fully
// used.

#include "steel/stahlnw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "steel/dwqb.h"
#include "steel/profil.h"
#include "materials/stahlguete.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double INV_SQRT3 = 0.5773502691896258;
constexpr double SQRT3 = 1.732050807568877;

int evaluations = 0;

void Template(TSV_ERGEBNIS* r)
{
    r->flags = 0;
    for (double& x : r->slot)
        x = 0;
    for (int k = 28; k <= 37; ++k)
        r->slot[k] = -1;
}

// A utilisation that is not a number cannot be carried.
double Carried(double u)
{
    return std::isfinite(u) ? u : TSV_NOT_CARRIED;
}

// Measured from the middle of the range [lo, hi]; TSV_NOT_CARRIED when the
// value lies on a side the range does not reach.
double Range_Utilisation(double value, double lo, double hi, double mid)
{
    const double a = lo - mid, n = value - mid, b = hi - mid;
    double u;
    if (n <= 0 && a < 0)
        u = n / a;
    else if (n >= 0 && b > 0)
        u = n / b;
    else
        return TSV_NOT_CARRIED;
    return Carried(u);
}

// Shear utilisation of a plate b x t carrying V and T.
double Plate_Shear(double v, double t_p, double b, double t, double f)
{
    const double area = b * t;
    const double tau_v = area != 0 ? std::fabs(v) / area : 0;
    const double d = (2 * b - t) * t * t;
    const double tau_t = d != 0 ? 2 * std::fabs(t_p) / d : 0;
    const double tau = tau_t + std::sqrt(tau_t * tau_t + tau_v * tau_v);
    return f != 0 ? tau * SQRT3 / f : 0;
}

struct Offsets {
    double y_S, z_S, y_M, z_M, y_o, z_o, y_u, z_u, y_s, z_s;
};

void Three_Plate(const TSV_SCHNITTGROESSEN& F, double f, const TSV_QUERSCHNITT& q, const Offsets& d,
                 double vy, double vz, double my, double mz, double my0, TSV_ERGEBNIS* r)
{
    double* S = r->slot;
    const bool top = q.b_o > 0 && q.t_o > 0;
    const bool bottom = q.b_u > 0 && q.t_u > 0;
    const bool web = q.h_s > 0 && q.t_s > 0;
    if (top)
        r->flags |= TSV_TOP_FLANGE;
    if (bottom)
        r->flags |= TSV_BOTTOM_FLANGE;
    if (web)
        r->flags |= TSV_WEB;
    if (!web || !(top || bottom))
        return;
    const double a_o = top ? q.b_o * q.t_o : 0, a_u = bottom ? q.b_u * q.t_u : 0, a_s = q.h_s * q.t_s;
    const double sum_a = a_o + a_u + a_s;
    double y_bar = 0, z_bar = 0, e_yz = 0;
    if (sum_a > 0) {
        y_bar = (a_o * d.y_o + a_u * d.y_u + a_s * d.y_s) / sum_a;
        z_bar = (a_o * d.z_o + a_u * d.z_u + a_s * d.z_s) / sum_a;
        e_yz = -(a_o * d.y_o * d.z_o + a_u * d.y_u * d.z_u) / sum_a;
    }
    const double it_o = top ? q.b_o * q.t_o * q.t_o * q.t_o / 3 : 0;
    const double it_u = bottom ? q.b_u * q.t_u * q.t_u * q.t_u / 3 : 0;
    const double it_s = q.h_s * q.t_s * q.t_s * q.t_s / 3;
    const double sum_it = it_o + it_u + it_s;
    const double k = sum_it != 0 ? 1 / sum_it : 0;
    r->flags |= TSV_SHEAR_REACHED;

    const double n = F.n;
    S[9] = n;
    S[10] = my0 + n * (z_bar - d.z_S);
    S[11] = my;
    const double mz_s = mz - n * y_bar;

    double v_o = 0, v_u = 0, m_o = 0, m_u = 0;
    if (top && !bottom) {
        v_o = vy;
        m_o = mz_s;
    } else if (bottom && !top) {
        v_u = vy;
        m_u = mz_s;
    } else {
        const double h_f = q.z_u - q.z_o;
        if (h_f != 0) {
            const double t0 = F.t_s + vz * d.y_M - vy * d.z_M;
            const double b0 = F.m_omega + e_yz * n + my * d.y_M + mz * d.z_M;
            v_o = (d.z_u * vy + t0) / h_f;
            v_u = -(d.z_o * vy + t0) / h_f;
            m_o = (d.z_u * mz_s - b0) / h_f;
            m_u = (b0 - d.z_o * mz_s) / h_f;
        }
    }
    const double v_s = vz;
    const double t_o = k * it_o * F.t_p, t_u = k * it_u * F.t_p, t_web = k * it_s * F.t_p;
    S[1] = v_o;
    S[2] = v_u;
    S[3] = v_s;
    S[4] = t_o;
    S[5] = t_u;
    S[6] = t_web;
    S[7] = m_o;
    S[8] = m_u;

    // Shear and the reduced yield strengths.
    const double u_o = top ? Carried(Plate_Shear(v_o, t_o, q.b_o, q.t_o, f)) : 0;
    const double u_u = bottom ? Carried(Plate_Shear(v_u, t_u, q.b_u, q.t_u, f)) : 0;
    const double u_s = Carried(Plate_Shear(v_s, t_web, q.h_s, q.t_s, f));
    S[30] = u_o;
    S[31] = u_u;
    S[32] = u_s;
    S[29] = std::max({u_o, u_u, u_s});
    if (S[29] > 1)
        return;
    const double rho_o = std::sqrt(1 - u_o * u_o), rho_u = std::sqrt(1 - u_u * u_u);
    const double rho_s = std::sqrt(1 - u_s * u_s);
    S[26] = rho_o;
    S[27] = rho_u;
    S[28] = rho_s;
    r->flags |= TSV_SHEAR_DONE;

    // Normal force ranges of the plates under their flange moments.
    const double n_pl_s = a_s * f * rho_s;
    struct Range {
        double lo, hi, u;
    };
    auto flange = [f](bool present, double b, double t, double rho, double dy, double m_flange) {
        Range range = {0, 0, 0};
        if (!present)
            return range;
        const double n_pl = b * t * f * rho;
        const double m_pl = b * n_pl / 4;
        const double e = 2 * dy / b;
        const double m = m_pl != 0 ? m_flange / m_pl : 0;
        const double q = 1 + e * e;
        range.u = Carried(std::fabs(m) / q);
        if (range.u > 1)
            return range;
        range.lo = m < 2 * e ? (e - std::sqrt(q + m)) * n_pl : -(std::sqrt(q - m) + e) * n_pl;
        range.hi = -m < 2 * e ? (std::sqrt(q - m) - e) * n_pl : (std::sqrt(q + m) + e) * n_pl;
        return range;
    };
    const Range ro = flange(top, q.b_o, q.t_o, rho_o, d.y_o, m_o);
    const Range ru = flange(bottom, q.b_u, q.t_u, rho_u, d.y_u, m_u);
    S[34] = ro.u;
    S[35] = ru.u;
    S[33] = std::max(ro.u, ru.u);
    if (S[33] > 1)
        return;
    r->flags |= TSV_FLANGES_DONE;
    S[12] = ro.lo;
    S[13] = ro.hi;
    S[14] = ru.lo;
    S[15] = ru.hi;
    S[16] = -n_pl_s;
    S[17] = n_pl_s;
    S[18] = ro.lo + ru.lo - n_pl_s;
    S[19] = ro.hi + ru.hi + n_pl_s;

    const double mid = (ro.lo + ru.lo + ro.hi + ru.hi) / 2;
    S[36] = Range_Utilisation(n, S[18], S[19], mid);
    if (S[36] > 1)
        return;
    r->flags |= TSV_NORMAL_DONE;

    // Bending capacity about the reference point for the given N.
    const double nol = ro.lo, noh = ro.hi, nul = ru.lo, nuh = ru.hi;
    const double hs4 = q.h_s / 4;
    // A web without capacity (all of it taken by shear) adds no moment.
    auto quad = [n_pl_s, hs4](double a, double b) {
        return n_pl_s > 0 ? hs4 * (a * a - b * b) / n_pl_s : 0.0;
    };
    const double a_plus = noh + nul, a_minus = nol + nuh;
    double m_min, m_max;
    if (a_plus - n_pl_s > n)
        m_min = (n + n_pl_s - nul) * d.z_o + d.z_u * nul;
    else if (a_plus + n_pl_s <= n)
        m_min = (n - n_pl_s - noh) * d.z_u + d.z_o * noh;
    else
        m_min = quad(n - a_plus, n_pl_s) + d.z_u * nul + d.z_o * noh;
    if (a_minus - n_pl_s > n)
        m_max = (n + n_pl_s - nol) * d.z_u + d.z_o * nol;
    else if (a_minus + n_pl_s <= n)
        m_max = (n - n_pl_s - nuh) * d.z_o + d.z_u * nuh;
    else
        m_max = quad(n_pl_s, n - a_minus) + d.z_o * nol + d.z_u * nuh;

    // The web's neutral axis at a flange within the web's height.
    auto split = [&](double dz_this, double dz_other, double this_lo, double this_hi, double other_lo,
                     double other_hi) {
        if (!(std::fabs(2 * dz_this) < 0.99999 * q.h_s))
            return;
        const double w = 2 * dz_this * n_pl_s / q.h_s;
        for (double other : {other_lo, other_hi}) {
            const double x_min = n - w - other;
            if (x_min >= this_lo && x_min <= this_hi)
                m_min = std::min(m_min, x_min * dz_this + dz_other * other + quad(w, n_pl_s));
            const double x_max = n + w - other;
            if (x_max >= this_lo && x_max <= this_hi)
                m_max = std::max(m_max, x_max * dz_this + dz_other * other + quad(n_pl_s, w));
        }
    };
    split(d.z_o, d.z_u, nol, noh, nul, nuh);
    split(d.z_u, d.z_o, nul, nuh, nol, noh);
    for (double no : {nol, noh}) {
        for (double nu : {nul, nuh}) {
            const double n_w = n - no - nu;
            if (std::fabs(n_w) <= n_pl_s) {
                const double qq = quad(n_w, n_pl_s);
                const double p = d.z_o * no + d.z_u * nu;
                m_min = std::min(m_min, p + qq);
                m_max = std::max(m_max, p - qq);
            }
        }
    }
    S[20] = m_min;
    S[21] = m_max;
    S[22] = m_min - z_bar * n;
    S[23] = m_max - z_bar * n;
    S[37] = std::isfinite(S[22]) && std::isfinite(S[23])
                ? Range_Utilisation(my, S[22], S[23], (S[22] + S[23]) / 2)
                : TSV_NOT_CARRIED;
    r->flags |= TSV_ALL_STEPS | TSV_FINAL;
    S[38] = Carried(std::max({S[36], S[37], S[33], S[29]}));
}

void Tube(const TSV_SCHNITTGROESSEN& F, double f, const TSV_QUERSCHNITT& q, double vy, double vz,
          double my0, double mz0, TSV_ERGEBNIS* r)
{
    double* S = r->slot;
    if (!(q.t_s > 0 && q.h_s > 0 && (q.h_s - q.t_s) / 2 > 0))
        return;
    r->flags |= 0xc00010;
    const double v = std::sqrt(vy * vy + vz * vz), m = std::sqrt(my0 * my0 + mz0 * mz0);
    S[3] = v;
    S[6] = F.t_p;
    S[9] = F.n;
    S[10] = S[11] = m;
    const double ro = q.h_s / 2, ri = ro - q.t_s;
    const double a2 = ro * ro - ri * ri, a3 = ro * ro * ro - ri * ri * ri;
    const double tau = (a2 != 0 ? v / (2 * a2) : 0) +
                       (2.0943951023931953 * a3 != 0 ? std::fabs(F.t_p) * 0.477464829275686 / a3 : 0);
    const double u_tau = f != 0 ? Carried(tau * SQRT3 / f) : 0;
    S[29] = S[32] = u_tau;
    if (u_tau > 1)
        return;
    const double rho = std::sqrt(1 - u_tau * u_tau);
    S[28] = rho;
    r->flags |= 0xc00011;
    const double n_pl = PI * f * a2 * rho;
    S[16] = S[18] = -n_pl;
    S[17] = S[19] = n_pl;
    S[36] = Carried(std::fabs(F.n) / n_pl);
    if (S[36] > 1)
        return;
    const double m_pl = f * 4.0 / 3.0 * rho * a3;
    const double m_n = m_pl * std::sin((1 - S[36]) * PI / 2);
    S[20] = S[22] = -m_n;
    S[21] = S[23] = m_n;
    const double mm = m / m_pl;
    double u_my = mm <= 1 ? S[36] + 2 / PI * std::asin(mm) : S[36] + mm;
    u_my = Carried(std::max(u_my, mm));
    S[37] = u_my;
    S[38] = Carried(std::max({u_my, u_tau, S[36]}));
    r->flags |= 0x1c0001f;
}

void Rectangle(const TSV_SCHNITTGROESSEN& F, double f, const TSV_QUERSCHNITT& q, double vy, double vz,
               double my0, double mz0, TSV_ERGEBNIS* r)
{
    double* S = r->slot;
    if (!(q.h_s > 0 && q.t_s > 0))
        return;
    const double v = std::sqrt(vy * vy + vz * vz);
    S[3] = v;
    S[6] = F.t_p;
    S[9] = F.n;
    S[7] = S[8] = mz0;
    S[10] = S[11] = my0;
    const bool h_s_longer = q.h_s >= q.t_s;
    const double h = h_s_longer ? q.h_s : q.t_s, t = h_s_longer ? q.t_s : q.h_s;
    const double m_a = h_s_longer ? my0 : mz0, m_b = h_s_longer ? mz0 : my0;
    const double d = t * t * (2 * h - t);
    const double tau_t = d != 0 ? std::fabs(F.t_p) * 2 / d : 0;
    const double tau_v = v / (h * t);
    const double tau = tau_t + std::sqrt(tau_t * tau_t + tau_v * tau_v);
    const double u_tau = f != 0 ? Carried(tau * SQRT3 / f) : 0;
    S[29] = S[32] = u_tau;
    const double n_pl = f * h * t;
    S[16] = S[18] = -n_pl;
    S[17] = S[19] = n_pl;
    S[28] = 1;
    const double u_n = Carried(std::fabs(F.n) / n_pl);
    S[36] = u_n;
    const double x_a = 2 * std::fabs(m_a) / (h * n_pl);
    const double u1 = Carried(x_a + std::sqrt(u_n * u_n + x_a * x_a));
    const double x_b = 2 * std::fabs(m_b) / (t * n_pl);
    const double u2 = Carried(x_b + std::sqrt(u1 * u1 + x_b * x_b));
    S[37] = h_s_longer ? u1 : u2;
    S[33] = h_s_longer ? u2 : u1;
    S[38] = Carried(std::sqrt(u2 * u2 + u_tau * u_tau));
    r->flags |= 0x148001f;
}

bool Complete(const TSV_ERGEBNIS& r)
{
    return (r.flags & TSV_ALL_STEPS) == TSV_ALL_STEPS;
}

double Utilisation(const TSV_ERGEBNIS& r)
{
    if (r.slot[38] >= 0 && Complete(r))
        return r.slot[38];
    return std::max({r.slot[29], r.slot[33], r.slot[36], r.slot[37], 0.0});
}

}   // namespace

int TSV_I_Section(const TSV_SCHNITTGROESSEN* forces, const double strength[2], const TSV_QUERSCHNITT* section,
                  TSV_ERGEBNIS* result, int* out_flag)
{
    ++evaluations;
    if (out_flag)
        *out_flag = 1;
    if (!result)
        return 0;
    Template(result);
    if (!strength || !section || !forces)
        return 1;
    const TSV_SCHNITTGROESSEN& F = *forces;
    const TSV_QUERSCHNITT& q = *section;
    const double f = strength[1];
    result->slot[24] = f;
    result->slot[25] = f * INV_SQRT3;

    double vy = F.v_y, vz = F.v_z, my = F.m_y, mz = F.m_z;
    if (q.alpha != 0) {
        const double c = std::cos(q.alpha), s = std::sin(q.alpha);
        vy = c * F.v_y - s * F.v_z;
        vz = s * F.v_y + c * F.v_z;
        my = c * F.m_y - s * F.m_z;
        mz = s * F.m_y + c * F.m_z;
    }
    const Offsets d = {q.y_S - q.y0, q.z_S - q.z0, q.y_M - q.y0, q.z_M - q.z0, q.y_o - q.y0,
                       q.z_o - q.z0, q.y_u - q.y0, q.z_u - q.z0, q.y_s - q.y0, q.z_s - q.z0};
    const double my0 = my + F.n * d.z_S;
    const double mz0 = mz - F.n * d.y_S;

    switch (q.plate_type) {
    case TSV_PLATE_ONE_FLANGE:
    case TSV_PLATE_TWO_FLANGES: Three_Plate(F, f, q, d, vy, vz, my, mz, my0, result); break;
    case TSV_PLATE_TUBE:
    case TSV_PLATE_ROUND: Tube(F, f, q, vy, vz, my0, mz0, result); break;
    case TSV_PLATE_RECTANGLE:
        Rectangle(F, f, q, vy, vz, my0, mz0, result);
        if (out_flag && (result->flags & TSV_RECTANGLE))
            *out_flag = 0;
        break;
    default: break;
    }
    return 1;
}

namespace {

struct Search {
    const TSV_SCHNITTGROESSEN* forces;
    const double* strength;
    const TSV_QUERSCHNITT* section;
    TSV_ERGEBNIS scratch;
    bool complete = false;
    bool ok = false;

    double At(double lambda)
    {
        TSV_SCHNITTGROESSEN g = *forces;
        g.n *= lambda;
        g.v_y *= lambda;
        g.v_z *= lambda;
        g.t_p *= lambda;
        g.m_y *= lambda;
        g.m_z *= lambda;
        g.t_s *= lambda;
        g.m_omega *= lambda;
        ok = TSV_I_Section(&g, strength, section, &scratch, nullptr) != 0;
        complete = Complete(scratch);
        return Utilisation(scratch);
    }
};

constexpr double BAND_LO = 0.995, BAND_HI = 1.0, TARGET = 0.9975, BAND_HALF = 0.0025;
constexpr int MAX_STEPS = 100;

bool In_Band(double u)
{
    return u >= BAND_LO && u <= BAND_HI;
}

}   // namespace

int tsv(const TSV_SCHNITTGROESSEN* forces, const double strength[2], const TSV_QUERSCHNITT* section,
        TSV_ERGEBNIS* result)
{
    evaluations = 0;
    int out = 1;
    const int ok = TSV_I_Section(forces, strength, section, result, &out);
    if (!ok || !forces || !strength || !section)
        return ok;
    const double u0 = Utilisation(*result);
    if (out == 0 || u0 <= 0.005 || In_Band(u0))
        return ok;

    Search s{forces, strength, section, {}};
    double lo = 0, u_lo = 0, hi = 0, u_hi = 0;
    bool have_lo = false, have_hi = false, hi_complete = false;
    double accepted = 0;

    // Bracketing.
    if (u0 <= 1) {
        lo = 1;
        u_lo = u0;
        have_lo = true;
        double last_lambda = 1, last_u = u0;
        for (int step = 0; step < MAX_STEPS && !accepted && !(have_hi && hi_complete); ++step) {
            double lambda;
            if (have_hi)
                lambda = (lo + hi) / 2;
            else if (last_u > 0 && 1 / last_u > last_lambda)
                lambda = 1.1 / last_u;
            else
                lambda = 2 * last_lambda;
            const double u = s.At(lambda);
            if (!s.ok)
                break;
            if (s.complete && u > 1) {
                hi = lambda;
                u_hi = u;
                have_hi = hi_complete = true;
            } else if (!s.complete && u > 1) {
                hi = lambda;
                u_hi = u;
                have_hi = true;
            } else if (u > u_lo && u <= 1) {
                lo = lambda;
                u_lo = u;
                if (u >= BAND_LO)
                    accepted = lambda;
            }
            last_lambda = lambda;
            last_u = u;
        }
    } else {
        hi = 1;
        u_hi = u0;
        have_hi = true;
        hi_complete = Complete(*result);
        double lambda = 1, u = u0;
        for (int step = 0; step < MAX_STEPS; ++step) {
            lambda = lambda > 1 / u ? 0.9 / u : lambda / 2;
            u = s.At(lambda);
            if (!s.ok)
                break;
            if (u <= 1) {
                lo = lambda;
                u_lo = u;
                have_lo = true;
                if (In_Band(u))
                    accepted = lambda;
                break;
            }
            hi = lambda;
            u_hi = u;
            hi_complete = s.complete;
        }
    }

    // Root finding: Brent's method on u(lambda) - target, then a safeguarded
    // regula falsi once an evaluation is incomplete.
    if (!accepted && have_lo && have_hi && lo < hi) {
        double a = lo, fa = u_lo - TARGET, b = hi, fb = u_hi - TARGET;
        double c = a, fc = fa, dd = b - a, e = dd;
        bool incomplete = false;
        for (int step = 0; step < MAX_STEPS; ++step) {
            if ((fb > 0) == (fc > 0)) {
                c = a;
                fc = fa;
                dd = e = b - a;
            }
            if (std::fabs(fc) < std::fabs(fb)) {
                a = b;
                b = c;
                c = a;
                fa = fb;
                fb = fc;
                fc = fa;
            }
            const double tol = 2e-12 * std::fabs(b) + 5e-13;
            const double m = (c - b) / 2;
            if (std::fabs(m) <= tol)
                break;
            if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
                double p, qq;
                const double sr = fb / fa;
                if (a == c) {
                    p = 2 * m * sr;
                    qq = 1 - sr;
                } else {
                    const double qa = fa / fc, r = fb / fc;
                    p = sr * (2 * m * qa * (qa - r) - (b - a) * (r - 1));
                    qq = (qa - 1) * (r - 1) * (sr - 1);
                }
                if (p > 0)
                    qq = -qq;
                else
                    p = -p;
                if (2 * p < std::min(3 * m * qq - std::fabs(tol * qq), std::fabs(e * qq))) {
                    e = dd;
                    dd = p / qq;
                } else {
                    dd = e = m;
                }
            } else {
                dd = e = m;
            }
            a = b;
            fa = fb;
            b += std::fabs(dd) > tol ? dd : (m > 0 ? tol : -tol);
            const double u = s.At(b);
            if (!s.ok)
                break;
            if (!s.complete) {
                incomplete = true;
                break;
            }
            fb = u - TARGET;
            if (u <= 1 && u > u_lo) {
                lo = b;
                u_lo = u;
            } else if (u > 1) {
                hi = b;
                u_hi = u;
            }
            if (std::fabs(fb) <= BAND_HALF) {
                accepted = b;
                break;
            }
        }
        if (incomplete) {
            for (int step = 0; step < MAX_STEPS; ++step) {
                double fraction = u_hi != u_lo ? (1 - u_lo) / (u_hi - u_lo) : 0.5;
                fraction = std::min(0.98, std::max(0.02, fraction));
                double lambda = lo + fraction * (hi - lo);
                if (!(lambda > lo && lambda < hi))
                    lambda = (lo + hi) / 2;
                const double u = s.At(lambda);
                if (!s.ok || !s.complete)
                    break;
                if (u <= u_lo || u >= u_hi)
                    break;
                if (u <= 1) {
                    lo = lambda;
                    u_lo = u;
                } else {
                    hi = lambda;
                    u_hi = u;
                }
                if (In_Band(u)) {
                    accepted = lambda;
                    break;
                }
            }
        }
    }

    // The record holds the evaluation at the given forces.
    const int final_ok = TSV_I_Section(forces, strength, section, result, nullptr);
    const double lambda = accepted > 0 ? accepted : (have_lo ? lo : 0);
    if (lambda > 0 && final_ok) {
        const double scale = 1 / lambda;
        double& u = result->slot[38];
        if (result->flags & TSV_FINAL) {
            if (u <= 1) {
                if (scale > u)
                    u = scale;
            } else if (scale > 1) {
                u = scale;
            }
        } else if (scale > 1) {
            u = scale;
            result->flags |= TSV_FINAL;
        }
    }
    if (result->slot[38] > 990000)
        Section_Message("tsv: result->U > 0.99e6\n");
    return final_ok;
}

int TSV_Last_Evaluations()
{
    return evaluations;
}

int TSV_Input_From_Member(const TSV_SCHNITTGROESSEN* forces, const double strength[2],
                          const STAHL_QUERSCHNITT* section, STAHL_NACHWEIS* check, const char*,
                          TSV_ERGEBNIS* result)
{
    TSV_QUERSCHNITT q = {};
    const int method = Stahl_Get_Value(section, check);
    q.id = (method >> 4) & 0xfffff;
    q.plate_type = method & 0xf;
    const DWQB_SECTION_VALUES& v = dwqb_values;
    q.alpha = v.alpha;
    q.y_S = v.y_s;
    q.z_S = v.z_s;
    q.y_M = v.y_m;
    q.z_M = v.z_m;
    if (const float* p = Stahl_Get_Data(section, check)) {
        q.y0 = p[TP_Y0];
        q.z0 = p[TP_Z0];
        q.y_o = p[TP_Y_O];
        q.z_o = p[TP_Z_O];
        q.y_s = p[TP_Y_S];
        q.z_s = p[TP_Z_S];
        q.y_u = p[TP_Y_U];
        q.z_u = p[TP_Z_U];
        q.b_o = p[TP_B_O];
        q.t_o = p[TP_T_O];
        q.h_s = p[TP_H_S];
        q.t_s = p[TP_T_S];
        q.b_u = p[TP_B_U];
        q.t_u = p[TP_T_U];
    }
    return tsv(forces, strength, &q, result);
}
