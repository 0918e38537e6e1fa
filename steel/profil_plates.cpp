// Width-to-thickness classification of the plates of the section last built
// under the stresses last evaluated: EN 1993-1-1 Table 5.2 (buckling factors
// of EN 1993-1-5 Tables 4.1 and 4.2) or the DIN 18800 rules.

#include "steel/profil.h"

#include <cmath>
#include <cstring>

int Plate_Row_Stresses(int row, double* ratio, double* sigma_first, double* sigma_second)
{
    const DWQB_STRESS_TABLES& t = dwqb_tables;
    double r = 0, s1 = 0, s2 = 0;
    int kind = -2;
    if (row >= 0 && row < t.n_table_lines && row < DWQB_TABLE_LINES && t.plate_kind[row] != -2) {
        kind = t.plate_kind[row];
        r = std::fmax(t.plate_ratio[row], 1.0);
        const int limit = DWQB_TABLE_LINES * DWQB_STRESS_POINTS;
        const int p1 = t.plate_points[row][0], p2 = t.plate_points[row][1];
        if (p1 >= 0 && p1 < limit)
            s1 = 10 * t.table_sigma[p1];
        if (p2 >= 0 && p2 < limit)
            s2 = 10 * t.table_sigma[p2];
        const double d_a = t.plate_deductions[row][0], d_b = t.plate_deductions[row][1];
        if (d_a != 0 || d_b != 0) {
            const double a = s1, b = s2;
            s1 = a * (1 - d_a) + b * d_a;
            s2 = b * (1 - d_b) + a * d_b;
        }
    }
    if (ratio)
        *ratio = r;
    if (sigma_first)
        *sigma_first = s1;
    if (sigma_second)
        *sigma_second = s2;
    return kind;
}

int Plate_Width_Limits(const PLATE_LIMIT_INPUT* in, PLATE_LIMITS* out)
{
    if (!in)
        return 0;
    PLATE_LIMITS r = {1, 1, 1, 1, {0, 0, 0}};
    auto done = [&]() {
        if (out)
            *out = r;
        return 1;
    };
    int kind = in->kind;
    if (kind == -2) {
        r.psi = 1;
        return done();
    }
    const bool en = (in->norm & 0xffff) == PLATE_NORM_EN;
    double c_a = -in->sigma_a, c_b = -in->sigma_b;
    if (c_b > c_a) {
        const double x = c_a;
        c_a = c_b;
        c_b = x;
        if (kind == 0)
            kind = 1;
        else if (kind == 1)
            kind = 0;
    }
    if (c_a <= 1e-5 * in->f_y) {
        r.alpha = 0;
        r.psi = -1000;
        return done();
    }
    double eps = 1, eps3 = 1;
    if (in->f_y > 0) {
        const double k = (in->flags & PLATE_FLAG_EPS_FACTOR) ? in->eps_factor : 1;
        eps = k * std::sqrt((en ? 235.0 : 240.0) / in->f_y);
        const double f_d = in->gamma > 0 ? in->f_y / in->gamma : in->f_y;
        const bool raise = en ? (in->flags & PLATE_FLAG_RAISE_CLASS_3) != 0 : true;
        eps3 = raise && c_a < f_d ? eps * std::sqrt(f_d / c_a) : eps;
    }
    const double psi = std::fmax(c_b / c_a, -1.0);
    const bool no_tension = (in->flags & PLATE_FLAG_NO_TENSION) != 0;
    const bool tension_part = psi < 0 && !no_tension;
    double alpha = tension_part ? 1 / (1 - psi) : 1;
    double k_sigma = 1;
    double* lim = r.limit;
    switch (kind) {
    case 0:
        k_sigma = 0.57 - 0.21 * psi + 0.07 * psi * psi;
        if (en) {
            lim[0] = 9 * eps / alpha;
            lim[1] = 10 * eps / alpha;
        } else {
            lim[0] = 9 * eps;
            lim[1] = 11 * eps;
            alpha = 1;
        }
        lim[2] = (en ? 21 : 19.6876) * eps3 * std::sqrt(k_sigma);
        break;
    case 1:
        k_sigma = psi >= 0 ? 0.578 / (psi + 0.34) : 1.7 - 5 * psi + 17.1 * psi * psi;
        if (en) {
            lim[0] = 9 * eps / (alpha * std::sqrt(alpha));
            lim[1] = 10 * eps / (alpha * std::sqrt(alpha));
        } else {
            const double d = no_tension ? alpha * std::sqrt(alpha) : 1;
            lim[0] = 9 * eps / d;
            lim[1] = 11 * eps / d;
            if (!no_tension)
                alpha = 1;
        }
        lim[2] = (en ? 21 : 19.6876) * eps3 * std::sqrt(k_sigma);
        break;
    case -1:
        lim[0] = 50 * eps * eps;
        lim[1] = 70 * eps * eps;
        lim[2] = en ? 90 * eps3 * eps3 : eps3 * eps3 * (90 - 10 * (psi + 1));
        k_sigma = 1;
        break;
    case 2:
        if (tension_part) {
            k_sigma = 7.81 - 6.29 * psi + 9.78 * psi * psi;
            if (en) {
                lim[2] = 42 * eps3 / (0.67 + 0.33 * psi);
                if (alpha > 0.5) {
                    lim[0] = 396 * eps / (13 * alpha - 1);
                    lim[1] = 456 * eps / (13 * alpha - 1);
                } else {
                    alpha = 0.5;
                    lim[0] = 72 * eps;
                    lim[1] = 83 * eps;
                }
            } else {
                lim[0] = (1 - psi) * 32 * eps;
                lim[1] = (1 - psi) * 37 * eps;
                lim[2] = 27.1367 * eps3 * std::sqrt(k_sigma);
            }
        } else {
            lim[0] = en ? 396 * eps / 12 : 32 * eps;
            lim[1] = en ? 456 * eps / 12 : 37 * eps;
            if (psi > 0) {
                k_sigma = 8.2 / (psi + 1.05);
                lim[2] = en ? 42 * eps3 / (0.67 + 0.33 * psi)
                            : 27.1367 * eps3 * std::sqrt(k_sigma) * (1 - 0.278 * psi - 0.025 * psi * psi);
            } else {
                k_sigma = 7.81 - 6.29 * psi + 9.78 * psi * psi;
                lim[2] = en ? 42 * eps3 / (0.67 + 0.33 * psi) : 27.1367 * eps3 * std::sqrt(k_sigma);
            }
        }
        break;
    default: break;
    }
    r.eps = eps;
    r.alpha = alpha;
    r.psi = psi;
    r.k_sigma = k_sigma;
    return done();
}

int Classify_Section_Plates(const PLATE_CHECK_SETTINGS* settings, PLATE_CLASS_RATIOS* ratios)
{
    if (ratios)
        std::memset(ratios, 0, sizeof *ratios);
    if (!settings || !ratios)
        return 0;
    const DWQB_STRESS_TABLES& table = settings->tables ? *settings->tables : dwqb_tables;
    const int n = table.n_table_lines < DWQB_TABLE_LINES ? table.n_table_lines : DWQB_TABLE_LINES;
    for (int row = 0; row < n; ++row) {
        double s1 = 0, s2 = 0;
        const int kind = Plate_Row_Stresses(row, nullptr, &s1, &s2);
        if (kind == -2)
            continue;
        PLATE_LIMIT_INPUT in = {settings->norm, settings->flags, kind, settings->f_y, settings->gamma,
                                s1, s2, 1.0, settings->eps_factor};
        PLATE_LIMITS lim = {};
        Plate_Width_Limits(&in, &lim);
        int group;
        if (kind == 0 || kind == 1)
            group = 0;
        else if (kind == 2 || kind == -1)
            group = 3;
        else
            continue;
        const double c_t = std::fmax(table.plate_ratio[row], 0.0);
        for (int c = 0; c < 3; ++c) {
            if (lim.limit[c] <= 0)
                continue;
            const double u = c_t / lim.limit[c];
            ratios->ratio[group + c] = std::fmax(ratios->ratio[group + c], u);
            ratios->ratio[6 + c] = std::fmax(ratios->ratio[6 + c], u);
        }
    }
    return 1;
}
