// Buckling curves of EN 1993-1-1 Table 6.2, the flexural buckling
// resistance, and the normal stresses at the corners of a member's section.

#include "steel/stahlnw.h"

#include <cmath>

#include "steel/profil.h"

int Buckling_Curve_Index(int turned, int grade_index, int shape, double h_b, double t_mm, int profile_number)
{
    const bool s460 = grade_index == 12 || grade_index == 13;
    const int z = turned ? 1 : 0;
    if (profile_number <= 0) {
        switch (shape) {
        case 1:
        case 2: return 2 + z + (t_mm > 40.001 ? 1 : 0);
        case 3:
        case 4:
        case 7:
        case 11:
        case 12: return 3;
        case 5: return 2;
        default: return -1;
        }
    }
    switch (shape) {
    case 1: {
        const int middle = z ? (s460 ? 1 : 3) : (s460 ? 1 : 2);
        if (h_b > 1.201) {
            if (t_mm <= 40.001)
                return z ? (s460 ? 0 : 2) : (s460 ? 0 : 1);
            if (t_mm <= 100.001)
                return middle;
            return -1;
        }
        if (t_mm <= 100.001)
            return middle;
        return s460 ? 3 : 4;
    }
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 11:
    case 12: return 3;
    case 5: return 2;
    default: return -1;
    }
}

double Buckling_Curve_Alpha(int curve)
{
    static const double alpha[4] = {0.13, 0.21, 0.34, 0.49};
    return curve >= 0 && curve <= 3 ? alpha[curve] : 0.76;
}

int Flexural_Buckling(double n, double area, double i_moment, double beta, double length_m, double e, double f,
                      double gamma_m1, int curve, FLEXURAL_BUCKLING* out)
{
    if (!out)
        return 0;
    *out = FLEXURAL_BUCKLING{};
    if (!(i_moment > 1e-8) || !(area > 0) || !(f > 0) || !(e > 0) || !(gamma_m1 > 0))
        return 0;
    const double lambda_1 = M_PI * std::sqrt(e / f);
    const double radius = std::sqrt(i_moment / area);
    out->l_cr = beta * length_m * 100;
    out->lambda = out->l_cr / (lambda_1 * radius);
    out->alpha = Buckling_Curve_Alpha(curve);
    out->phi = 0.5 * (1 + out->alpha * (out->lambda - 0.2) + out->lambda * out->lambda);
    double chi = 1;
    if (out->lambda <= out->phi)
        chi = std::fmin(1.0, 1 / (out->phi + std::sqrt(out->phi * out->phi - out->lambda * out->lambda)));
    out->chi = chi;
    out->n_pl_d = area * f / gamma_m1;
    out->n_b_rd = chi * out->n_pl_d;
    const double u = out->n_b_rd > 0 ? -n / out->n_b_rd : 0;
    // A utilisation that is not a number is not verified.
    out->u = std::isfinite(u) ? std::fmax(u, 0.0) : 1000;
    return 1;
}

int Edge_Stresses(double n, double m_y, double m_z, const STAHL_QUERSCHNITT* section, const char* profile_name,
                  const STAHL_NACHWEIS* check, double* s1, double* s2, double* s3, double* s4, int spatial,
                  FILE* profile_file, FILE* message_file)
{
    if (!section || !check || (section->kind != 2 && section->kind != 5))
        return 0;
    auto inverse = [](double w) { return w != 0 ? std::fabs(1 / w) : 0; };
    // m-based: 1/A in 1/m2, 1/W in 1/m3; N kN and M kNm give kN/m2, times 0.001 MN/m2.
    double inv_a, inv_w1_pos, inv_w1_neg, inv_w2_pos = 0, inv_w2_neg = 0;
    if (section->section_type < 0) {
        inv_a = check->dimensions[0] != 0 ? 1 / check->dimensions[0] : 0;
        inv_w1_pos = inverse(check->dimensions[2]);
        inv_w1_neg = inverse(check->dimensions[3]);
    } else {
        const PROFILE_SECTION description = {section->section_type, section->profile_number};
        if (Profile_Values(&description, profile_name, check->dimensions, Section_Calc_Mode(section->section_type, spatial),
                           profile_file, message_file) != 0)
            return 0;
        const DWQB_SECTION_VALUES& v = dwqb_values;
        inv_a = v.area > 0 ? 1e4 / v.area : 0;
        inv_w1_pos = 1e6 * inverse(v.w_1_pos);
        inv_w1_neg = 1e6 * inverse(v.w_1_neg);
        inv_w2_pos = 1e6 * inverse(v.w_2_pos);
        inv_w2_neg = 1e6 * inverse(v.w_2_neg);
    }
    const double sigma_n = n * inv_a * 0.001;
    if (s1)
        *s1 = sigma_n + (m_y * inv_w1_neg - m_z * inv_w2_pos) * 0.001;
    if (s2)
        *s2 = sigma_n + (m_y * inv_w1_neg + m_z * inv_w2_neg) * 0.001;
    if (s3)
        *s3 = sigma_n + (m_z * inv_w2_neg - m_y * inv_w1_pos) * 0.001;
    if (s4)
        *s4 = sigma_n - (m_y * inv_w1_pos + m_z * inv_w2_pos) * 0.001;
    return 1;
}
