// The steel section and member check to DIN 18800 or DIN EN 1993-1-1:
// elastic stresses, the plastic interaction condition or the partial
// internal forces method, the elastic checks with the rules of DIN 18800-1
// El. 747, 749 and 750, the b/t limits and flexural buckling, with the check
// text in the check list file when one is set.

#include "steel/stahlnw.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "materials/holznw.h"
#include "materials/stahlguete.h"
#include "steel/profil.h"

namespace {

const char* const INDENT = "   ";
const char* const SIGMA = "\xCC";
const char* const TAU = "\xD6";
const char* const GAMMA = "\xC0";
const char* const ARROW = "\x88";
const char* const ANGLE = "\xBA";
const char* const LENGTH = "\xBB";
const char* const CHI = "\xBC";
const char* const LAMBDA = "\xC5";
const char* const PHI = "\xDA";
const char* const AXIS_1 = "\xC1";
const char* const AXIS_2 = "\xD3";

FILE* list_file = nullptr;

void Text(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
void Text(const char* format, ...)
{
    if (!list_file)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(list_file, format, args);
    va_end(args);
}

double Finite(double u)
{
    // A utilisation that is not a number is not verified.
    return std::isfinite(u) ? u : 1000;
}

void Failed_Step(int flags, int plate_type)
{
    if (!(flags & TSV_SHEAR_REACHED))
        Text("%s\xCE" "bDer Querschnitt kann nicht nachgewiesen werden !!!\xCEr\n", INDENT);
    else if (!(flags & TSV_SHEAR_DONE))
        Text("%s\xCE" "bDie Schubspannungen k\x94nnen vom Querschnitt nicht aufgenommen werden !!!\xCEr\n", INDENT);
    else if (!(flags & TSV_FLANGES_DONE))
        Text(plate_type == 1 || plate_type == 14 || plate_type == 15
                 ? "%s\xCE" "bDie Biegemomente k\x94nnen vom Querschnitt (mit Schub) nicht aufgenommen werden !!!\xCEr\n"
                 : "%s\xCE" "bDie Gurtbiegemomente k\x94nnen vom Querschnitt (mit Schub) nicht aufgenommen werden !!!\xCEr\n",
             INDENT);
    else if (!(flags & TSV_NORMAL_DONE))
        Text("%s\xCE" "bDie Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht aufgenommen werden "
             "!!!\xCEr\n",
             INDENT);
    else if (!(flags & TSV_BENDING_DONE))
        Text("%s\xCE" "bDas y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und Normalkraft) nicht aufgenommen "
             "werden !!!\xCEr\n",
             INDENT);
    else
        Text("%s\xCE" "bUnbekannter Fehler\xCEr in Teilschnittgr\x94\xE1" "enverfahren !!!\n", INDENT);
}

// A check that cannot be carried out, with the reason.
void Refusal_Text(const char* reason)
{
    Text("%s\xCE" "bDer Nachweis kann nicht gef\x81hrt werden:\xCEr %s\n", INDENT, reason);
}

}   // namespace

int Steel_Section_Check(const STAHL_NORM* norm, double n, double v_y, double v_z, double t_p, double m_y, double m_z,
                        double t_s, double m_omega, const STAHL_QUERSCHNITT* section, const char* profile_name,
                        STAHL_NACHWEIS* check, double gamma_m, double* sigma_o, double* sigma_u, double* tau_max_out,
                        double* sigma_v_max_out, double* sigma_gov, double* m_gr, double* b_t_internal,
                        double* b_t_outstand, double* u_out, double gamma_m1, double* u_b_out, int option_flags,
                        int spatial, FILE* profile_file, FILE* message_file, STAHL_ERGEBNIS* result)
{
    list_file = holz_text_spannungen;
    static const STAHL_NORM default_norm = {0, 0};
    const STAHL_NORM* nr = norm ? norm : &default_norm;
    const int code = nr->standard_word & 0xffff;
    const bool en = code == STAHL_NORM_EN;
    Choose_Steel_Labels(code);
    const STEEL_LABELS& labels = *current_steel_labels;
    if (result) {
        *result = STAHL_ERGEBNIS{};
        result->class_code = -1;
        result->standard_word = nr->standard_word;
        result->accidental = nr->accidental;
    }
    double* outputs[10] = {sigma_o, sigma_u, tau_max_out, sigma_v_max_out, sigma_gov, m_gr, b_t_internal,
                           b_t_outstand, u_out, u_b_out};
    for (double* p : outputs)
        if (p)
            *p = 0;
    if (!section || !check)
        return 0;
    int S = Steel_Check_Selection(norm, section, profile_name, check, spatial);
    if (result)
        result->selection = S;
    const int fallback = en ? 0x10 : 0x3fc;
    const int grade_code = Steel_Grade_Code(nr, section->grade_index) | (en ? 0x10000 : 0);
    const STAHL_GUETE* grade = Get_Steel_Grade(grade_code);
    double u = 0, u_b = 0, b_t_max = 0;
    int done = 0;
    auto finish = [&]() {
        u = Finite(u);
        if (u_out)
            *u_out = u;
        if (u_b_out)
            *u_b_out = u_b;
        if (result) {
            result->final_selection = S;
            result->done = done;
            result->u = u;
            result->u_b = u_b;
            result->u_max = std::max({u, b_t_max, u_b});
        }
        return done;
    };

    // Forces.
    if (nr->accidental)
        Text("%sau\xE1" "ergew\x94hnliche Kombination:  %s\xCE\\M\xCEr = %.2f\n", INDENT, GAMMA, gamma_m);
    if (spatial) {
        Text("%sSchnittkr\x84" "fte:  N = %.2f kN,  %s\xCE\\\xC1\xCEr = %.2f kN,  %s\xCE\\\xD3\xCEr = %.2f kN\n"
             "%sMomente:  T = %.3f kNm,  M\xCE\\\xC1\xCEr = %.2f kNm,  M\xCE\\\xD3\xCEr = %.2f kNm\n",
             INDENT, n, labels.text[1], v_y, labels.text[1], v_z, INDENT, t_p + t_s, m_y, m_z);
        if (t_s != 0 || m_omega != 0)
            Text("%sW\x94lbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f kNm\xCE/2\xCEr\n", INDENT,
                 labels.text[2], t_p, labels.text[3], t_s, labels.text[4], m_omega);
    } else {
        Text("%sSchnittgr\x94\xE1" "en:  N = %.2f kN,  %s = %.2f kN,  M = %.2f kNm\n", INDENT, n, labels.text[1], v_z,
             m_y);
    }

    // Checks that cannot be carried out give a failure, never a utilisation of 0.
    const char* refusal = nullptr;
    if (!(gamma_m > 0) || !(gamma_m1 > 0))
        refusal = "Teilsicherheitsbeiwert nicht positiv";
    else if (!grade || !grade->name || std::strcmp(grade->name, "?????") == 0)
        refusal = "Stahlsorte unbekannt";
    else if (!(grade->e > 0))
        refusal = "Elastizit\x84tsmodul nicht positiv";
    if (refusal) {
        Refusal_Text(refusal);
        done = STAHL_DONE_NOT_CHECKABLE;
        u = 1000;
        return finish();
    }

    const int shape = section->profile_number >= 1
                          ? Profile_Type_Of_Name(profile_name && std::strlen(profile_name) >= 4 ? profile_name + 4 : "")
                          : section->section_type;
    const bool turned = profile_name && profile_name[0] == '-';
    double f_y = Steel_Yield_Strength(grade_code, 0);
    double sigma_r = f_y / gamma_m;
    double tau_r = sigma_r / std::sqrt(3.0);

    bool have_values = false;
    if (section->section_type < 0) {
        if (S & 0x3fc) {
            const float* d = check->dimensions;
            const double inv_a = d[0] != 0 ? 1 / d[0] : 0;
            const double so = (n * inv_a - m_y * (d[2] != 0 ? std::fabs(1 / d[2]) : 0)) * 0.001;
            const double su = (n * inv_a + m_y * (d[3] != 0 ? std::fabs(1 / d[3]) : 0)) * 0.001;
            const double gov = std::max(std::fabs(so), std::fabs(su));
            u = gov / sigma_r;
            if (sigma_o)
                *sigma_o = so;
            if (sigma_u)
                *sigma_u = su;
            if (sigma_gov)
                *sigma_gov = gov;
            Text("%sSpannungen (elast.):  %s\xCE\\o\xCEr = %.2f MN/m\xCE/2\xCEr,  %s\xCE\\u\xCEr = %.2f MN/m\xCE/2\xCEr", INDENT,
                 SIGMA, so, SIGMA, su);
            Text(",  %s/%s\xCE\\R,d\xCEr = %.1f/%.1f = %.3f\n", SIGMA, SIGMA, gov, sigma_r, u);
            done = 0x2900;
        } else {
            done = 0x100;
        }
        if (S & 0x70000) {
            const PROFILE_SECTION description = {section->section_type, section->profile_number};
            have_values = Profile_Values(&description, profile_name, check->dimensions,
                                         Section_Calc_Mode(section->section_type, spatial), profile_file,
                                         message_file) == 0;
        }
    } else {
        const PROFILE_SECTION description = {section->section_type, section->profile_number};
        if (Profile_Values(&description, profile_name, check->dimensions, Section_Calc_Mode(section->section_type, spatial),
                           profile_file, message_file) != 0) {
            done = STAHL_DONE_NO_SECTION;
            // The analysis refused the section's numbers (also when the
            // builder answers a repeated request from its cache, the model
            // keeps that status): the list says why, and the check counts
            // as failed, not as a utilisation of 0.
            if (model_status == DWQB_NOT_FINITE) {
                Refusal_Text(DWQB_NOT_FINITE_TEXT);
                u = 1000;
            }
            return finish();
        }
        have_values = true;
        const DWQB_SECTION_VALUES& v = dwqb_values;
        Evaluate_Section_Stresses(n, v_y, v_z, 100 * t_p, 100 * m_y, 100 * m_z, 100 * t_s, 1e4 * m_omega);
        const STRESS_EXTREMES& e = stress_extremes;
        const double s_max = 10 * e.sigma_max, s_min = 10 * e.sigma_min, s_abs = 10 * e.sigma_abs;
        const double t_abs = 10 * e.tau_abs, sv_max = 10 * e.sigma_v_max;
        if (result) {
            const int index[7] = {e.i_sigma_min, e.i_sigma_max, e.i_sigma_abs, e.i_tau_min,
                                  e.i_tau_max,   e.i_tau_abs,   e.i_sigma_v_max};
            for (int k = 0; k < 7; ++k) {
                const int i = index[k];
                result->extremes[k][0] = dwqb_tables.slot[0][i] - v.y_s;
                result->extremes[k][1] = dwqb_tables.slot[1][i] - v.z_s;
                result->extremes[k][2] = dwqb_tables.table_sigma[i];
                result->extremes[k][3] = dwqb_tables.table_tau[i];
                result->extremes[k][4] = dwqb_tables.table_sigma_v[i];
            }
        }
        f_y = Steel_Yield_Strength(grade_code, 10 * v.t_max);
        sigma_r = f_y / gamma_m;
        tau_r = sigma_r / std::sqrt(3.0);
        Text("%sNormalspannungen (elast.):  %s\xCE\\max\xCEr = %.2f MN/m\xCE/2\xCEr,  %s\xCE\\min\xCEr = %.2f MN/m\xCE/2\xCEr\n",
             INDENT, SIGMA, s_max, SIGMA, s_min);
        Text("%sextr. Spannungen (elast.):  %s = %.2f MN/m\xCE/2\xCEr,  %s = %.2f MN/m\xCE/2\xCEr,  %s\xCE\\v\xCEr = %.2f "
             "MN/m\xCE/2\xCEr\n",
             INDENT, SIGMA, s_abs, TAU, t_abs, SIGMA, sv_max);

        // Moduli of El. 750.
        const bool had_750 = S & SEL_EL_750;
        S &= ~SEL_EL_750;
        double k_y = 0, k_z = 0, k_w = 0;
        bool skip_interaction = false;
        if (section->profile_number >= 1) {
            double w1 = v.w_pl_y;
            if (!en)
                w1 = std::min(w1, 1.25 * std::min(std::fabs(v.w_1_pos), std::fabs(v.w_1_neg)));
            k_y = w1 > 0 ? 1e6 / w1 : 0;
            double w2 = 0, omega_min = 0;
            if (spatial) {
                w2 = v.w_pl_z;
                if (!en)
                    w2 = std::min(w2, 1.25 * std::min(std::fabs(v.w_2_pos), std::fabs(v.w_2_neg)));
                k_z = w2 > 0 ? 1e6 / w2 : 0;
                omega_min = std::min(std::fabs(v.omega_min), std::fabs(v.omega_max));
                k_w = v.i_w > 0 ? omega_min / v.i_w * 1e8 : 0;
            }
            if (had_750 && shape == PROFIL_FORM_I && w1 > 0 && (!spatial || (w2 > 0 && (v.i_w <= 0 || omega_min > 0))))
                S |= SEL_EL_750;
        } else if (spatial) {
            skip_interaction = true;
        }
        double so = s_min, su = s_max;
        if (spatial && section->profile_number < 1) {
            so = s_max;
            su = s_min;
        } else if (m_y * (s_min - s_max) >= 0) {
            so = s_max;
            su = s_min;
        }
        if (sigma_o)
            *sigma_o = so;
        if (sigma_u)
            *sigma_u = su;
        if (tau_max_out)
            *tau_max_out = t_abs;
        if (sigma_v_max_out)
            *sigma_v_max_out = sv_max;

        int R = 0;
        double u_prev = 0;
        if ((S & SEL_PLASTIC) && !skip_interaction) {
            const double p[6] = {check->interaction_values[0], check->interaction_values[1],
                                 check->interaction_values[2], check->interaction_values[3],
                                 check->f_y_interaction / gamma_m, check->w_el_interaction};
            double limit = 0, ui = 0, error[2] = {};
            int exceeded = 0;
            const int r = Member_Check_Formulas(n, m_y, v_z, p, section->interaction, &limit, &exceeded, &ui, error);
            if (r != 0) {
                Text("%s\xCE" "bFehler\xCEr in Interaktion:  ", INDENT);
                switch (r) {
                case 1: Text("N / N\xCE\\pl\xCEr = %.2f > %.2f", error[0], error[1]); break;
                case 2: Text("%s / %s\xCE\\pl\xCEr = %.2f > %.2f", labels.text[1], labels.text[1], error[0], error[1]); break;
                case 3: Text("N\xCE\\0\xCEr / N\xCE\\pl\xCEr = %.2f > %.2f", error[0], error[1]); break;
                case 4: Text("M / M\xCE\\pl\xCEr = %.2f > %.2f", error[0], error[1]); break;
                default: Text("unbekannter Fehler !!!"); break;
                }
                Text("\n");
                S = (S & ~SEL_PLASTIC) | fallback;
                R = 0;
                done = 0x11008700;
            } else {
                ui = Finite(ui);
                R = ui > 0.999 ? (option_flags & STAHL_OPTION_PLASTIC_PLASTIC ? 2 : 1) : (sv_max > 1.001 * sigma_r ? 1 : 0);
                if (m_gr)
                    *m_gr = limit;
                Text("%sAusnutzung aus Interaktion:  M\xCE\\gr\xCEr = %.2f kNm  %s  U\xCE\\%s\xCEr = %.3f\n", INDENT, limit,
                     ARROW, SIGMA, ui);
                done = 0x4f00;
                u_prev = ui;
            }
        } else if (S & SEL_PLASTIC) {
            S = (S & ~SEL_PLASTIC) | fallback;
        }

        if (S & SEL_TSV) {
            double f[8] = {n, v_y, v_z, 100 * t_p, 100 * m_y, 100 * m_z, 100 * t_s, 1e4 * m_omega};
            if (dwqb_tables.calc_mode != 1)
                Forces_To_Section_Axes(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], dwqb_tables.table_alpha,
                                       dwqb_tables.calc_mode);
            if (!(S & SEL_NO_MOMENT_LIMIT)) {
                const double a_y = check->three_plate[TP_ALPHA_PL_Y], a_z = check->three_plate[TP_ALPHA_PL_Z];
                if (a_y > 1.25)
                    f[4] *= a_y / 1.25;
                if (a_z > 1.25) {
                    f[5] *= a_z / 1.25;
                    f[7] *= a_z / 1.25;
                }
            }
            const TSV_SCHNITTGROESSEN forces = {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
            const double strength[2] = {0.1 * f_y, 0.1 * sigma_r};
            TSV_ERGEBNIS r = {};
            const int ok = TSV_Input_From_Member(&forces, strength, section, check, profile_name, &r);
            done |= 0x11008000;
            const int to_elastic = (S & ~(SEL_TSV | SEL_NO_MOMENT_LIMIT)) | (fallback & ~SEL_EL_750);
            if (!ok) {
                Failed_Step(0xf, 0);
                S = to_elastic;
            } else {
                if (result)
                    result->tsv = r;
                if (list_file)
                    Print_TSV_Results(list_file, nullptr, INDENT, &r);
                if (!(r.flags & TSV_FINAL)) {
                    Failed_Step(r.flags, check->method_word & 0xf);
                    Text("%s\xCE" "bDer Nachweis wird elastisch gef\x81hrt !!!\n", INDENT);
                    S = to_elastic;
                } else {
                    const double ut = Finite(r.slot[38]);
                    if (ut > 0.999)
                        R = std::max(R, option_flags & STAHL_OPTION_PLASTIC_PLASTIC ? 2 : 1);
                    else if (sv_max > 1.001 * sigma_r)
                        R = std::max(R, 1);
                    if (m_gr)
                        *m_gr = (m_y >= 0 ? std::fabs(r.slot[23]) : std::fabs(r.slot[22])) / 100;
                    done |= 0x4800;
                    if ((r.flags & TSV_ALL_STEPS) != TSV_ALL_STEPS)
                        Failed_Step(r.flags, check->method_word & 0xf);
                    u_prev = std::max(u_prev, ut);
                }
            }
        }

        // Elastic checks.
        if (S & 0x3fc) {
            const double g = v.area > 0 ? 1e4 / v.area : 0;
            double limit = sigma_r;
            double u_s = 0, u_t = 0, u_v = 0, u750 = 0, uv750 = 0;
            bool usable_750 = false;
            if (S & SEL_SIGMA) {
                u_s = s_abs / sigma_r;
                if (S & SEL_EL_750) {
                    double s750 = (std::fabs(m_y * k_y) + std::fabs(n * g) + (spatial ? std::fabs(m_z * k_z) : 0)) * 0.001;
                    if (m_omega != 0)
                        s750 += std::fabs(m_omega * k_w) * 0.001;
                    u750 = s750 / sigma_r;
                    uv750 = std::sqrt(s750 * s750 + 3 * t_abs * t_abs) / sigma_r;
                    S &= ~SEL_EL_750;
                    usable_750 = true;
                }
            }
            if (S & SEL_TAU)
                u_t = t_abs / tau_r;
            auto replace_750 = [&]() {
                u_s = u750;
                u_v = uv750;
                limit = sigma_r;
                S |= SEL_EL_750;
                if (R == 0)
                    R = 1;
            };
            if (!(S & SEL_SIGMA_V)) {
                if (usable_750 && u_s > 1 && u750 < u_s)
                    replace_750();
                else
                    u_v = 0;
            } else if ((S & SEL_EL_747) && (s_abs <= 0.5 * sigma_r || t_abs <= 0.5 * tau_r)) {
                S &= ~SEL_EL_749;
                if (usable_750 && u_s > 1 && u750 < u_s) {
                    S &= ~SEL_EL_747;
                    replace_750();
                } else {
                    u_v = 0;
                }
            } else {
                if (S & SEL_EL_749) {
                    bool high = false;
                    if (!spatial) {
                        high = s_abs > 0.8 * sigma_r;
                    } else if (v.w_1_pos != 0 && v.w_1_neg != 0 && v.w_2_pos != 0 && v.w_2_neg != 0) {
                        const double s_n = g * n * 0.001;
                        for (double x : {s_n + 1000 * m_y / v.w_1_pos, s_n + 1000 * m_y / v.w_1_neg,
                                         s_n - 1000 * m_z / v.w_2_pos, s_n - 1000 * m_z / v.w_2_neg})
                            high = high || std::fabs(x) > 0.8 * sigma_r;
                    }
                    if (!high)
                        limit = 1.1 * sigma_r;
                    else
                        S &= ~SEL_EL_749;
                }
                S &= ~SEL_EL_747;
                u_v = sv_max / limit;
                if (usable_750 && ((u_s > 1 && u750 < u_s) || (u_v > 1 && uv750 < u_v)))
                    replace_750();
            }
            u = Finite(std::max({u_prev, u_s, u_t, u_v}));
            if (result) {
                result->sigma_r_d = 0.1 * sigma_r;
                result->tau_r_d = 0.1 * tau_r;
                result->sigma_v_r_d = 0.1 * limit;
                result->u_sigma = u_s;
                result->u_tau = u_t;
                result->u_sigma_v = u_v;
                result->u_el = u;
            }
            Text("%s", INDENT);
            const char* prefix = "";
            if (S & SEL_SIGMA) {
                Text("%s%s/%s\xCE\\R,d\xCEr = %.1f/%.1f = %.3f", prefix, SIGMA, SIGMA, u_s * sigma_r, sigma_r, u_s);
                prefix = ",  ";
            }
            if (S & SEL_TAU) {
                Text("%s%s/%s\xCE\\R,d\xCEr = %.1f/%.1f = %.3f", prefix, TAU, TAU, u_t * tau_r, tau_r, u_t);
                prefix = ",  ";
            }
            if (S & SEL_SIGMA_V) {
                if (S & SEL_EL_747) {
                    Text("  (El. 747)");
                } else {
                    Text("%s%s\xCE\\v\xCEr/%s\xCE\\vR,d\xCEr = %.1f/%.1f = %.3f", prefix, SIGMA, SIGMA, u_v * limit, limit, u_v);
                    if (S & SEL_EL_749)
                        Text("  (El. 749)");
                    if (S & SEL_EL_750)
                        Text("  (El. 750)");
                }
            }
            Text("\n");
            done |= 0x800;
        } else {
            u = Finite(u_prev);
        }
        if (!(S & 0x1500001)) {
            if (sigma_gov)
                *sigma_gov = u * sigma_r;
            done |= 0x2000;
        }

        // b/t limits.
        if (S & SEL_B_T) {
            double bi = 0, bo = 0;
            Max_Slenderness_Ratios(norm, R, gamma_m, f_y, &bi, &bo);
            if (b_t_internal)
                *b_t_internal = bi;
            if (b_t_outstand)
                *b_t_outstand = bo;
            b_t_max = std::max(bi, bo);
            if (result) {
                result->b_t_internal = bi;
                result->b_t_outstand = bo;
                result->class_code = R == 1 ? 1 : R == 2 ? 0 : 2;
                result->b_t_max = b_t_max;
            }
            done |= SEL_B_T;
            const char* l = labels.text[0];
            if (en)
                Text("%sGrenzwerte %s (EN 1993-1-1, Tab. 5.2):  %s\xCE\\o-o\xCEr = %.3f,  %s\xCE\\--o\xCEr = %.3f\n", INDENT,
                     l, l, bi, l, bo);
            else
                Text("%sGrenzwerte %s (DIN 18800, Tab. %s):  %s\xCE\\o-o\xCEr = %.3f,  %s\xCE\\--o\xCEr = %.3f\n", INDENT, l,
                     R == 0 ? "12-14" : R == 1 ? "15" : "18", l, bi, l, bo);
        }
    }

    // Flexural buckling.
    if (S & 0x70000) {
        if (n >= 0) {
            u_b = 0;
            Text("%sKnicken:  N = %.2f kN > 0,  Nachweis nicht erforderlich !!!\n", INDENT, n);
        } else if (have_values) {
            const DWQB_SECTION_VALUES& v = dwqb_values;
            const double e_mod = grade->e * 0.09999999999999998;
            const double f = 0.09999999999999998 * f_y;
            const double dy = v.y_max - v.y_min, dz = v.z_max - v.z_min;
            double h_b = dy != 0 ? dz / dy : dz;
            if (turned && section->profile_number >= 1)
                h_b = dz != 0 ? dy / dz : dy;
            const bool skewed = std::fabs(v.alpha) > 0.001;
            for (int direction = 0; direction < 2; ++direction) {
                const int bit = direction == 0 ? SEL_BUCKLING_1 : SEL_BUCKLING_2;
                if (!(S & bit))
                    continue;
                double inertia = direction == 0 ? (spatial ? v.i_1 : skewed ? std::min(v.i_1, v.i_2) : v.i_y)
                                                : (spatial ? v.i_2 : skewed ? std::min(v.i_1, v.i_2) : v.i_z);
                const double beta = direction == 0 ? check->beta_1 : check->beta_2;
                const double length = direction == 0 ? check->length_1 : check->length_2;
                const int curve = Buckling_Curve_Index(direction == 0 ? turned : !turned, section->grade_index, shape, h_b,
                                                       10 * v.t_max, section->profile_number);
                FLEXURAL_BUCKLING b;
                if (!Flexural_Buckling(n, v.area, inertia, beta, length, e_mod, f, gamma_m1, curve, &b))
                    continue;
                if (spatial)
                    Text("%sKnicken um die %s-Achse", INDENT, direction == 0 ? AXIS_1 : AXIS_2);
                else
                    Text(direction == 0 ? "%sKnicken in der Ebene" : "%sKnicken aus der Ebene heraus", INDENT);
                static const char* const names[5] = {"a0", "a", "b", "c", "d"};
                Text(":  L\xCE\\cr\xCEr = %s * L = %.2f * %.0f cm = %.0f cm,  %s\xCE\\quer\xCEr = %.3f, %s[%s] = %.2f\n", LENGTH,
                     beta, 100 * length, b.l_cr, LAMBDA, b.lambda, ANGLE, curve >= 0 && curve <= 4 ? names[curve] : "?",
                     b.alpha);
                Text("%s    %s = %.3f,  N\xCE\\b,Rd\xCEr = %s * N\xCE\\pl,d\xCEr = %.3f * %.2f kN = %.2f kN  %s  U\xCE\\b,Rd\xCEr = "
                     "%.3f\n",
                     INDENT, PHI, b.phi, CHI, b.chi, b.n_pl_d, b.n_b_rd, ARROW, b.u);
                u_b = std::max(u_b, b.u);
                done |= bit;
            }
        }
    }
    return finish();
}

int Check_Steel_Section(const STAHL_NORM* norm, double n, double v_y, double v_z, double t_p, double m_y, double m_z,
                        double m_omega, const STAHL_QUERSCHNITT* section, const char* profile_name,
                        STAHL_NACHWEIS* check, double gamma_m, double* sigma_o, double* sigma_u, double* tau_max,
                        double* sigma_v_max, double* sigma_gov, double* m_gr, double* b_t_internal,
                        double* b_t_outstand, double* u, int option_flags, int spatial, FILE* profile_file,
                        FILE* message_file)
{
    return Steel_Section_Check(norm, n, v_y, v_z, t_p, m_y, m_z, 0, m_omega, section, profile_name, check, gamma_m,
                               sigma_o, sigma_u, tau_max, sigma_v_max, sigma_gov, m_gr, b_t_internal, b_t_outstand, u,
                               gamma_m, nullptr, option_flags, spatial, profile_file, message_file, nullptr);
}

int Check_Steel_Section_Warping(const STAHL_NORM* norm, double n, double v_y, double v_z, double t_p, double m_y,
                                double m_z, double t_s, double m_omega, const STAHL_QUERSCHNITT* section,
                                const char* profile_name, STAHL_NACHWEIS* check, double gamma_m, double* sigma_o,
                                double* sigma_u, double* tau_max, double* sigma_v_max, double* sigma_gov, double* m_gr,
                                double* b_t_internal, double* b_t_outstand, double* u, int option_flags, int spatial,
                                FILE* profile_file, FILE* message_file)
{
    return Steel_Section_Check(norm, n, v_y, v_z, t_p, m_y, m_z, t_s, m_omega, section, profile_name, check, gamma_m,
                               sigma_o, sigma_u, tau_max, sigma_v_max, sigma_gov, m_gr, b_t_internal, b_t_outstand, u,
                               gamma_m, nullptr, option_flags, spatial, profile_file, message_file, nullptr);
}
