// Stresses of a set of internal forces at every point of the section last
// built, their extremes, and the transfer of internal forces between
// reference points and axes.

#include "steel/profil.h"

#include <cmath>
#include <cstring>

STRESS_EXTREMES stress_extremes = {};

int Reset_Stress_Tables()
{
    DWQB_STRESS_TABLES& t = dwqb_tables;
    t.calc_mode = 0;
    t.n_table_lines = 0;
    t.n_table_points = 0;
    t.n_stress_points = 0;
    std::memset(t.plate_kind, 0, sizeof t.plate_kind);
    std::memset(t.plate_points, 0, sizeof t.plate_points);
    t.table_alpha = t.table_y_s = t.table_z_s = t.table_y_m = t.table_z_m = 0;
    std::memset(t.plate_ratio, 0, sizeof t.plate_ratio);
    std::memset(t.plate_deductions, 0, sizeof t.plate_deductions);
    std::memset(t.line_torsion_flow, 0, sizeof t.line_torsion_flow);
    std::memset(t.line_omega_a, 0, sizeof t.line_omega_a);
    std::memset(t.line_omega_b, 0, sizeof t.line_omega_b);
    std::memset(t.slot, 0, sizeof t.slot);
    t.table_cos_alpha = 1;
    t.table_sin_alpha = 0;
    std::memset(t.table_sigma, 0, sizeof t.table_sigma);
    std::memset(t.table_tau, 0, sizeof t.table_tau);
    std::memset(t.table_sigma_v, 0, sizeof t.table_sigma_v);
    stress_extremes = STRESS_EXTREMES{};
    return 0;
}

namespace {

// The transformation of the calculation modes; mode 4 only with the table's
// own angle and section values.
void Transform(double f[8], double cos_a, double sin_a, int mode, bool use_mode_4)
{
    double& n = f[0];
    double& v1 = f[1];
    double& v2 = f[2];
    double& t = f[3];
    double& m1 = f[4];
    double& m2 = f[5];
    auto turn = [cos_a, sin_a](double& a, double& b) {
        const double a0 = a, b0 = b;
        a = a0 * cos_a + b0 * sin_a;
        b = b0 * cos_a - a0 * sin_a;
    };
    auto combine_shear = [&]() {
        v2 = std::sqrt(v1 * v1 + v2 * v2);
        v1 = 0;
        t = std::fabs(t);
    };
    switch (mode) {
    case 1:
    case 3: break;
    case 2:
        turn(m1, m2);
        turn(v1, v2);
        break;
    case 4:
        if (use_mode_4 && std::fabs(dwqb_tables.table_alpha) > 0.001) {
            const DWQB_SECTION_VALUES& s = dwqb_values;
            const double g = s.i_y != 0 ? -s.i_yz / s.i_y : 0;
            const double m = m1, v = v2;
            m2 = m * g * cos_a - m * sin_a;
            m1 = m * cos_a + m * g * sin_a;
            v1 = -v * g * cos_a + v * sin_a;
            v2 = v * cos_a + v * g * sin_a;
        }
        break;
    case 5: combine_shear(); break;
    case 6:
        combine_shear();
        turn(m1, m2);
        break;
    case 7:
        combine_shear();
        m1 = std::sqrt(m1 * m1 + m2 * m2);
        m2 = 0;
        break;
    default:
        for (int i = 0; i < 8; ++i)
            f[i] = 0;
        (void)n;
        break;
    }
}

void Extremes(const double* x, int n, double* lo, int* i_lo, double* hi, int* i_hi, double* abs_value,
              int* i_abs)
{
    *lo = *hi = x[0];
    *i_lo = *i_hi = 0;
    for (int i = 1; i < n; ++i) {
        if (x[i] < *lo) {
            *lo = x[i];
            *i_lo = i;
        } else if (x[i] > *hi) {
            *hi = x[i];
            *i_hi = i;
        }
    }
    if (std::fabs(*lo) > std::fabs(*hi)) {
        *abs_value = std::fabs(*lo);
        *i_abs = *i_lo;
    } else {
        *abs_value = std::fabs(*hi);
        *i_abs = *i_hi;
    }
}

}   // namespace

int Evaluate_Section_Stresses(double n, double v1, double v2, double t, double m1, double m2,
                              double t_w, double b)
{
    DWQB_STRESS_TABLES& tab = dwqb_tables;
    STRESS_EXTREMES& e = stress_extremes;
    const int count = tab.n_stress_points;
    if (count < 1) {
        e = STRESS_EXTREMES{};
        return 0;
    }
    double f[8] = {n, v1, v2, t, m1, m2, t_w, b};
    Transform(f, tab.table_cos_alpha, tab.table_sin_alpha, tab.calc_mode, true);
    const int points = count < DWQB_TABLE_LINES * DWQB_STRESS_POINTS ? count
                                                                     : DWQB_TABLE_LINES * DWQB_STRESS_POINTS;
    for (int i = 0; i < points; ++i) {
        const double sigma = f[0] * tab.slot[5][i] + f[4] * tab.slot[6][i] + f[5] * tab.slot[7][i] +
                             f[7] * tab.slot[8][i];
        const double tau = f[1] * tab.slot[9][i] + f[2] * tab.slot[10][i] + f[3] * tab.slot[11][i] +
                           f[6] * tab.slot[12][i];
        tab.table_sigma[i] = sigma;
        tab.table_tau[i] = tau;
        tab.table_sigma_v[i] = std::sqrt(sigma * sigma + 3 * tau * tau);
    }
    Extremes(tab.table_sigma, points, &e.sigma_min, &e.i_sigma_min, &e.sigma_max, &e.i_sigma_max,
             &e.sigma_abs, &e.i_sigma_abs);
    Extremes(tab.table_tau, points, &e.tau_min, &e.i_tau_min, &e.tau_max, &e.i_tau_max, &e.tau_abs,
             &e.i_tau_abs);
    Extremes(tab.table_sigma_v, points, &e.sigma_v_min, &e.i_sigma_v_min, &e.sigma_v_max,
             &e.i_sigma_v_max, &e.sigma_v_abs, &e.i_sigma_v_abs);
    return 0;
}

int Evaluate_Section_Stresses_No_Warping(double n, double v1, double v2, double t, double m1,
                                         double m2, double b)
{
    return Evaluate_Section_Stresses(n, v1, v2, t, m1, m2, 0, b);
}

int Forces_To_Section_Axes(double* n, double* v1, double* v2, double* t, double* m1, double* m2,
                           double* t_w, double* b, double angle, int mode)
{
    double* p[8] = {n, v1, v2, t, m1, m2, t_w, b};
    double f[8];
    for (int i = 0; i < 8; ++i)
        f[i] = p[i] ? *p[i] : 0;
    Transform(f, std::cos(angle), std::sin(angle), mode, false);
    for (int i = 0; i < 8; ++i)
        if (p[i])
            *p[i] = f[i];
    return 1;
}

int Shift_Rotate_Forces(double, double y0, double z0, double c, double theta, double y1, double z1,
                        double y2, double z2, double* f1, double* f2, double* f3, double*,
                        double* f5, double* f6, double* f7, double* f8)
{
    const double d1 = y2 - y0, d2 = z2 - z0, d3 = y1 - y0, d4 = z1 - z0;
    const double F2 = *f2, F3 = *f3, F5 = *f5, F6 = *f6;
    *f8 = *f8 - F5 * d1 - F6 * d2 + c * *f1;
    *f7 = *f7 - F3 * d1 + F2 * d2;
    *f6 = *f6 + *f1 * d3;
    *f5 = *f5 - *f1 * d4;
    if (theta != 0) {
        const double cs = std::cos(theta), sn = std::sin(theta);
        const double a2 = *f2, a3 = *f3, a5 = *f5, a6 = *f6;
        *f2 = a2 * cs + a3 * sn;
        *f3 = a3 * cs - a2 * sn;
        *f5 = a5 * cs + a6 * sn;
        *f6 = a6 * cs - a5 * sn;
    }
    return 0;
}

int Rotate_Shift_Forces(double, double y0, double z0, double c, double theta, double y1, double z1,
                        double y2, double z2, double* f1, double* f2, double* f3, double*,
                        double* f5, double* f6, double* f7, double* f8)
{
    const double d1 = y2 - y0, d2 = z2 - z0, d3 = y1 - y0, d4 = z1 - z0;
    if (theta != 0) {
        const double cs = std::cos(-theta), sn = std::sin(-theta);
        const double a2 = *f2, a3 = *f3, a5 = *f5, a6 = *f6;
        *f2 = a2 * cs + a3 * sn;
        *f3 = a3 * cs - a2 * sn;
        *f5 = a5 * cs + a6 * sn;
        *f6 = a6 * cs - a5 * sn;
    }
    *f5 = *f5 + *f1 * d4;
    *f6 = *f6 - *f1 * d3;
    *f8 = *f8 - c * *f1;
    *f7 = *f7 - *f2 * d2;
    *f8 = *f8 + *f6 * d2;
    *f7 = *f7 + *f3 * d1;
    *f8 = *f8 + *f5 * d1;
    return 0;
}
