// The plastic interaction conditions of DIN 18800-1 El. 757 (Table 16 and
// the conditions of the other section families), the largest slenderness
// ratios of the plates against the limits of a check method, and a fibre
// stress utilisation.

#include "steel/stahlnw.h"

#include <algorithm>
#include <cmath>

#include "steel/profil.h"

namespace {

constexpr double SQRT3 = 1.7320508075688772;

int Error(int code, double ratio, double limit, double u_value, double* u, double error[2])
{
    if (u)
        *u = u_value;
    if (error) {
        error[0] = ratio;
        error[1] = limit;
    }
    return code;
}

}   // namespace

int Member_Check_Formulas(double n_force, double m, double v_force, const double p[6], int condition,
                          double* m_gr, int* exceeded, double* u, double error[2])
{
    if (u)
        *u = -1;
    if (exceeded)
        *exceeded = 0;
    if (m_gr)
        *m_gr = m;
    if (condition < 1 || condition > 5 || !p) {
        if (u)
            *u = 0;
        return MCF_BAD_CONDITION;
    }
    const double N = std::fabs(n_force), M = std::fabs(m), V = std::fabs(v_force);
    const double f = p[4];
    double n = 0, v = 0, limit = 0;
    switch (condition) {
    case 1: {
        n = N / (p[0] * f);
        v = SQRT3 * V / (p[1] * p[2] * f);
        const double m_pl = p[3] * f;
        // Table 16 holds up to V/V_pl = 0.9.
        if (n > 0.1 && n > 1)
            return Error(MCF_NORMAL_FORCE, n, 1, n, u, error);
        if (v > 0.9)
            return Error(MCF_SHEAR_FORCE, v, 0.9, v / 0.9, u, error);
        if (n <= 0.1) {
            limit = v > 0.33 ? m_pl * 1.1363636363636365 * (1 - 0.37 * v) : m_pl;
        } else {
            limit = v <= 0.33 ? m_pl * 1.1111111111111112 * (1 - n) : m_pl * 1.25 * (1 - 0.89 * n - 0.33 * v);
        }
        break;
    }
    case 2: {
        const double a1 = p[0], a2 = p[1], a3 = p[2], h_s = p[3];
        v = SQRT3 * V / (a3 * f);
        if (v > 1)
            return Error(MCF_SHEAR_FORCE, v, 1, v, u, error);
        const double a3r = v > 0.33333 ? a3 * std::sqrt(1 - v * v) : a3;
        const double a_c = m >= 0 ? a1 : a2, a_t = m >= 0 ? a2 : a1;
        const double a = a_c + a_t + a3r;
        const double n_pl = f * a;
        const double nn = -n_force / n_pl;
        if (std::fabs(nn) > 1)
            return Error(MCF_NORMAL_FORCE_2, nn, 1, nn, u, error);
        n = nn;
        const double alpha_c = a_c / a, alpha_t = a_t / a, delta = a3r / (2 * a), m0 = h_s * n_pl;
        if (nn >= 1 - 2 * alpha_t)
            limit = m0 * (1 - nn) * (delta + alpha_c);
        else if (nn > 2 * alpha_c - 1)
            limit = m0 * ((1 - 2 * alpha_t - nn) * (nn - 1 + 2 * alpha_t) * 0.25 / (2 * delta) +
                          (delta + alpha_c) * (1 - nn));
        else
            limit = m0 * (alpha_t + delta) * (1 + nn);
        break;
    }
    case 3: {
        double a = p[0], a_s = p[1];
        const double h_s = p[2];
        v = SQRT3 * V / (a_s * f);
        if (v > 0.33333) {
            if (v > 1)
                return Error(MCF_SHEAR_FORCE, v, 1, v, u, error);
            const double rho = std::sqrt(1 - v * v);
            a += (rho - 1) * a_s;
            a_s *= rho;
        }
        const double n_pl = f * a;
        n = N / n_pl;
        if (n > 1)
            return Error(MCF_NORMAL_FORCE, n, 1, n, u, error);
        const double delta = a_s / a;
        const double k = n > delta ? (1 - n) / (1 - delta / 2) : 1 + n * n / ((1 - delta) * (1 - delta) - 1);
        limit = k * h_s / 4 * (2 - delta) * n_pl;
        break;
    }
    case 4: {
        const double a_g = p[0], a_s = p[1], b = p[2], w = p[5];
        v = 0.8660254037844385 * V / (a_g * f);
        if (v > 1)
            return Error(MCF_SHEAR_FORCE, v, 1, v, u, error);
        const double rho = v > 0.25 ? std::sqrt(1 - v * v) : 1;
        const double a_r = 2 * a_g * rho + a_s;
        const double n_pl = f * a_r;
        n = N / n_pl;
        if (n > 0.999)
            return Error(MCF_NORMAL_FORCE, n, 1, n, u, error);
        const double delta = a_s / a_r;
        limit = b / 4 * (1 - delta) * n_pl;
        if (n > delta) {
            const double x = (n - delta) / (1 - delta);
            limit *= 1 - x * x;
        }
        limit = std::min(limit, f * w * 1.25e-06);
        break;
    }
    case 5: {
        const double d_m = p[0], t = p[1], w = p[5];
        v = 0.8660254037844385 * V / (d_m * t * f);
        if (v > 1)
            return Error(MCF_SHEAR_FORCE, v, 1, v, u, error);
        const double rho = v > 0.25 ? std::sqrt(1 - v * v) : 1;
        const double n_pl = M_PI * f * rho * d_m * t;
        n = N / n_pl;
        if (n > 1)
            return Error(MCF_NORMAL_FORCE, n, 1, n, u, error);
        const double m_pl = d_m * n_pl * 0.3183098861837907;
        const double mm = M / m_pl;
        if (mm > 1)
            return Error(MCF_MOMENT, mm, 1, mm, u, error);
        limit = std::min(m_pl * std::cos(1.5707963267948966 * n), f * w * 1.25e-06);
        break;
    }
    }
    const bool over = M > std::fabs(limit);
    const double signed_limit = m < 0 ? -std::fabs(limit) : std::fabs(limit);
    double util = std::max({v, std::fabs(n), limit != 0 ? std::fabs(m / signed_limit) : (M > 0 ? HUGE_VAL : 0)});
    // A utilisation that is not a number is not verified.
    if (!std::isfinite(util))
        util = 1000;
    if (m_gr)
        *m_gr = signed_limit;
    if (exceeded)
        *exceeded = over || util >= 1 ? 1 : 0;
    if (u)
        *u = util;
    return 0;
}

int Max_Slenderness_Ratios(const STAHL_NORM* norm, int method, double gamma_m, double f_y, double* internal,
                           double* outstand)
{
    if (internal)
        *internal = 0;
    if (outstand)
        *outstand = 0;
    const int rows = dwqb_tables.n_table_lines;
    if (rows < 1)
        return 0;
    int flags = 1;
    if (method >= 1000) {
        flags = 0;
        method -= 1000;
    }
    for (int row = 0; row < rows && row < DWQB_TABLE_LINES; ++row) {
        double c_t = 0, s1 = 0, s2 = 0;
        const int kind = Plate_Row_Stresses(row, &c_t, &s1, &s2);
        if (kind == -2)
            continue;
        PLATE_LIMIT_INPUT in = {norm ? norm->standard_word : 0, flags, kind, f_y, gamma_m, s1, s2, 1.0, 1.0};
        PLATE_LIMITS lim = {};
        double ratio = 0;
        if (Plate_Width_Limits(&in, &lim)) {
            const double divisor = method == 0 ? lim.limit[2] : method == 1 ? lim.limit[1] : lim.limit[0];
            ratio = divisor > 0 ? c_t / divisor : 0;
        }
        if (kind == 2 || kind == -1) {
            if (internal)
                *internal = std::max(*internal, ratio);
        } else if (kind == 0 || kind == 1) {
            if (outstand)
                *outstand = std::max(*outstand, ratio);
        }
    }
    return 0;
}

int Fibre_Stress_Utilisation(int mode, double n, double m, double v, double inv_a, double shear_factor,
                             double inv_w_u, double inv_w_o, int clamp_mode, double* sigma_u, double* sigma_o,
                             double* tau, double* sigma_v, double* u, const double limits[5])
{
    if (u)
        *u = 0;
    if (!sigma_u || !sigma_o || !tau || !sigma_v || !limits)
        return 0;
    if (mode != 1) {
        const double sigma_n = n * inv_a * 0.001;
        *sigma_u = sigma_n + inv_w_u * m * 0.001;
        *sigma_o = sigma_n - inv_w_o * m * 0.001;
        if (clamp_mode == 0) {
            *tau = shear_factor * std::fabs(v * 0.001);
            return 0;
        }
    }
    const double s_r = limits[2], t_r = limits[3];
    double util = std::max({t_r != 0 ? *tau / t_r : 0, s_r != 0 ? *sigma_v / s_r : 0,
                            s_r != 0 ? std::max(std::fabs(*sigma_u), std::fabs(*sigma_o)) / s_r : 0});
    if (util > 0.99 && clamp_mode < 0) {
        *sigma_u = *sigma_u < 0 ? -limits[0] : limits[1];
        *sigma_o = *sigma_o < 0 ? -limits[0] : limits[1];
        *tau = t_r;
        *sigma_v = limits[4];
        util = 1;
    }
    if (u)
        *u = util;
    return 0;
}
