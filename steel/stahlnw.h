#ifndef KARN07_STEEL_STAHLNW_H
#define KARN07_STEEL_STAHLNW_H

// The records of the steel checks that belong to the embedding host (the
// standard selection, the member's section definition and the steel check
// record with the user's options), the words that select the checks, and the
// plastic check by the partial internal forces method.

#include <cstdint>
#include <cstdio>

#include "steel/nchwdata.h"

// ---------------------------------------------------------------------------
// Records.

// Standard word: bits 0..15 the standard code (1 DIN EN 1993, else DIN
// 18800); bit 16 no buckling in the plane (spatial: none at all); bit 17 no
// cross-section check; bit 18 no buckling check.
constexpr int STAHL_NORM_EN = 1;
constexpr int STAHL_NORM_NO_BUCKLING_PLANE = 0x10000;
constexpr int STAHL_NORM_NO_SECTION = 0x20000;
constexpr int STAHL_NORM_NO_BUCKLING = 0x40000;

struct STAHL_NORM {
    int standard_word;
    int accidental;
};

struct STAHL_QUERSCHNITT {
    int kind;
    std::uint16_t grade_index;
    int profile_number;
    int section_type;
    int interaction;
};

// Option words: the low 16 bits for DIN 18800, the high 16 bits for DIN EN
// 1993. They are 32-bit integers: a float cannot hold the DIN bits once an
// EN bit above 2^24 is set.
struct STAHL_NACHWEIS {
    CHECK_DATA* check_data;   // every check record starts with its check data
    float interaction_values[4];
    float f_y_interaction;
    float w_el_interaction;
    std::int32_t option_a;
    std::int32_t option_b;
    std::int32_t option_c;
    std::int32_t option_d;
    float dimensions[8];
    int method_word;
    float three_plate[16];
    float beta_1, length_1;
    float beta_2, length_2;
};

// The three-plate section's 16 values.
enum Three_Plate_Index {
    TP_Y0, TP_Z0, TP_Y_O, TP_Z_O, TP_Y_S, TP_Z_S, TP_Y_U, TP_Z_U,
    TP_B_O, TP_T_O, TP_H_S, TP_T_S, TP_B_U, TP_T_U, TP_ALPHA_PL_Y, TP_ALPHA_PL_Z
};

// Method word: plate type, redistribution option, prepared bit.
constexpr int TSV_PLATE_TUBE = 1;
constexpr int TSV_PLATE_ONE_FLANGE = 2;
constexpr int TSV_PLATE_TWO_FLANGES = 3;
constexpr int TSV_PLATE_ROUND = 14;
constexpr int TSV_PLATE_RECTANGLE = 15;
constexpr int TSV_METHOD_PREPARED = 0x1000000;

// Check selection word.
constexpr int SEL_PLASTIC = 0x1;
constexpr int SEL_SIGMA = 0x4;
constexpr int SEL_TAU = 0x8;
constexpr int SEL_SIGMA_V = 0x10;
constexpr int SEL_EL_747 = 0x20;
constexpr int SEL_EL_749 = 0x40;
constexpr int SEL_EL_750 = 0x80;
constexpr int SEL_B_T = 0x1000;
constexpr int SEL_BUCKLING_1 = 0x10000;
constexpr int SEL_BUCKLING_2 = 0x20000;
constexpr int SEL_BUCKLING_BLOCK = 0x40000;
constexpr int SEL_TSV = 0x100000;
constexpr int SEL_NO_MOMENT_LIMIT = 0x200000;

// The five texts of a label set: slenderness, shear force, primary torsion,
// secondary torsion, bimoment.
struct STEEL_LABELS {
    const char* text[5];
};
extern const STEEL_LABELS steel_labels_en;
extern const STEEL_LABELS steel_labels_din;
extern const STEEL_LABELS* current_steel_labels;
// Chooses the label set for a standard code and makes it current.
const STEEL_LABELS* Choose_Steel_Labels(int standard_code);

// The half of an option word for a standard (EN: the high 16 bits).
int Option_Half(std::int32_t word, int standard_code);

int Steel_Check_Selection(const STAHL_NORM* norm, const STAHL_QUERSCHNITT* section,
                          const char* profile_name, const STAHL_NACHWEIS* check, int spatial);
int Standard_Word_Of_Check_Data(const CHECK_DATA* data);
int Standard_Word_Of_Check_Data_2(const CHECK_DATA* data);
int Standard_Word_Of_Owner(const CHECK_DATA_OWNER* owner);
int Standard_Word_Of_Owner_2(const CHECK_DATA_OWNER* owner);
int Set_Label_Switch(int value);
int Get_Label_Switch();
int Steel_Grade_Code(const STAHL_NORM* norm, int grade_index);
int Section_Calc_Mode(int section_type, int spatial);
void Stahl_Set_Value(const STAHL_QUERSCHNITT* section, STAHL_NACHWEIS* check, int value);
int Stahl_Get_Value(const STAHL_QUERSCHNITT* section, const STAHL_NACHWEIS* check);
float* Stahl_Get_Data(const STAHL_QUERSCHNITT* section, STAHL_NACHWEIS* check);
int TSV_Applicable(const STAHL_QUERSCHNITT* section, int spatial, const char* profile_name, int turned_option);
int TSV_Section_Supported(const STAHL_QUERSCHNITT* section, int spatial, const char* profile_name);
int Int_Table_Entry(int index, const int* table, int count);

// ---------------------------------------------------------------------------
// Partial internal forces method.

// N, V_y, V_z, T_p, M_y, M_z, T_s, M_omega (kN, kNcm, kNcm2).
struct TSV_SCHNITTGROESSEN {
    double n, v_y, v_z, t_p, m_y, m_z, t_s, m_omega;
};

struct TSV_QUERSCHNITT {
    int id;
    int plate_type;
    double alpha;
    double y_S, z_S, y_M, z_M, y0, z0;
    double y_o, z_o, b_o, t_o;
    double y_u, z_u, b_u, t_u;
    double y_s, z_s, h_s, t_s;
};

// Result: the flag word, then slots 1..38 (slot[0] unused).
struct TSV_ERGEBNIS {
    int flags;
    double slot[39];
};

constexpr int TSV_SHEAR_REACHED = 0x10;
constexpr int TSV_SHEAR_DONE = 0x1;
constexpr int TSV_FLANGES_DONE = 0x2;
constexpr int TSV_NORMAL_DONE = 0x4;
constexpr int TSV_BENDING_DONE = 0x8;
constexpr int TSV_ALL_STEPS = 0xf;
constexpr int TSV_TOP_FLANGE = 0x100000;
constexpr int TSV_BOTTOM_FLANGE = 0x200000;
constexpr int TSV_WEB = 0x400000;
constexpr int TSV_TUBE = 0x800000;
constexpr int TSV_RECTANGLE = 0x80000;
constexpr int TSV_FINAL = 0x1000000;

// The utilisation that ends an evaluation which cannot be carried.
constexpr double TSV_NOT_CARRIED = 1000.0;

int TSV_I_Section(const TSV_SCHNITTGROESSEN* forces, const double strength[2], const TSV_QUERSCHNITT* section,
                  TSV_ERGEBNIS* result, int* out_flag);
int tsv(const TSV_SCHNITTGROESSEN* forces, const double strength[2], const TSV_QUERSCHNITT* section,
        TSV_ERGEBNIS* result);
int TSV_Input_From_Member(const TSV_SCHNITTGROESSEN* forces, const double strength[2],
                          const STAHL_QUERSCHNITT* section, STAHL_NACHWEIS* check, const char* profile_name,
                          TSV_ERGEBNIS* result);
int Member_Section_From_Profile(int option, const STAHL_QUERSCHNITT* section, STAHL_NACHWEIS* check,
                                const char* profile_name, int option_bits);
int Member_Section_From_Profile_Default(int option, const STAHL_QUERSCHNITT* section, STAHL_NACHWEIS* check,
                                        const char* profile_name);
// Number of evaluations of the last tsv run (tests).
int TSV_Last_Evaluations();

// The result text of the method.
int Print_TSV_Results(FILE* file, const void* unused, const char* indent, const TSV_ERGEBNIS* result);

// ---------------------------------------------------------------------------
// Plastic interaction conditions, slenderness ratios, fibre stresses.

// Errors of Member_Check_Formulas.
constexpr int MCF_BAD_CONDITION = -1;
constexpr int MCF_NORMAL_FORCE = 1;
constexpr int MCF_SHEAR_FORCE = 2;
constexpr int MCF_NORMAL_FORCE_2 = 3;
constexpr int MCF_MOMENT = 4;

// values: p1..p6 of the condition (p5 = f). error: (ratio, limit) or null.
int Member_Check_Formulas(double n, double m, double v, const double values[6], int condition, double* m_gr,
                          int* exceeded, double* u, double error[2]);
int Max_Slenderness_Ratios(const STAHL_NORM* norm, int method, double gamma_m, double f_y, double* internal,
                           double* outstand);
// limits: compression, tension, sigma_R, tau_R, sigma_v,R.
int Fibre_Stress_Utilisation(int mode, double n, double m, double v, double inv_a, double shear_factor,
                             double inv_w_u, double inv_w_o, int clamp_mode, double* sigma_u, double* sigma_o,
                             double* tau, double* sigma_v, double* u, const double limits[5]);

// ---------------------------------------------------------------------------
// Elastic check of steel plates.

// n_x, n_y, n_xy, q_x, q_y (kN/m), m_x, m_y, m_xy (kNm/m).
struct BLECH_SCHNITTGROESSEN {
    double n_x, n_y, n_xy, q_x, q_y, m_x, m_y, m_xy;
};
struct BLECH_SPANNUNGEN {
    double slot[26];
};
// U_c, U_t, U_tau, U_v, U_max, U_sigma, position of U_max.
struct BLECH_AUSNUTZUNG {
    double value[7];
};
constexpr int BLECH_NORMAL = 0x4;
constexpr int BLECH_SHEAR = 0x8;
constexpr int BLECH_COMPARISON = 0x10;
constexpr int BLECH_COMPRESSION_ONLY = 0x100;
constexpr int BLECH_TENSION_ONLY = 0x200;
struct BLECH_NACHWEIS {
    double t;
    int flags;
    int grade_code;
    double gamma_m;
};

int Steel_Plate_Stresses(const BLECH_SCHNITTGROESSEN* forces, BLECH_SPANNUNGEN* stresses, double t);
int Steel_Plate_Stresses_Of_Record(const BLECH_NACHWEIS* plate, const BLECH_SCHNITTGROESSEN* forces,
                                   BLECH_SPANNUNGEN* stresses);
int Steel_Plate_Utilisations(int flags, const double strengths[4], const BLECH_SPANNUNGEN* stresses,
                             BLECH_AUSNUTZUNG* out);
int Steel_Plate_Check(const BLECH_NACHWEIS* plate, const BLECH_SCHNITTGROESSEN* forces, BLECH_SPANNUNGEN* stresses,
                      BLECH_AUSNUTZUNG* out);

// ---------------------------------------------------------------------------
// Buckling curves, flexural buckling and the edge stresses of a member.

// EN 1993-1-1 Table 6.2: 0 a0, 1 a, 2 b, 3 c, 4 d, -1 unknown. t in mm.
int Buckling_Curve_Index(int turned, int grade_index, int shape, double h_b, double t_mm, int profile_number);
// The imperfection factor of a curve (0.76 for d and unknown).
double Buckling_Curve_Alpha(int curve);

struct FLEXURAL_BUCKLING {
    double l_cr;      // cm
    double lambda;    // relative slenderness
    double alpha, phi, chi;
    double n_pl_d, n_b_rd;   // kN
    double u;         // -N/N_b,Rd, at least 0
};
// N in kN (compression negative), A cm2, I cm4, L in m, E and f in kN/cm2.
int Flexural_Buckling(double n, double area, double i, double beta, double length_m, double e, double f,
                      double gamma_m1, int curve, FLEXURAL_BUCKLING* out);

// Normal stresses (MN/m2) at four corners of the member's section; members
// of kind 2 and 5 only.
int Edge_Stresses(double n, double m_y, double m_z, const STAHL_QUERSCHNITT* section, const char* profile_name,
                  const STAHL_NACHWEIS* check, double* s1, double* s2, double* s3, double* s4, int spatial,
                  FILE* profile_file, FILE* message_file);

// ---------------------------------------------------------------------------
// The steel section and member check.

struct STAHL_ERGEBNIS {
    int selection;
    int final_selection;
    int done;
    int class_code;
    int standard_word, accidental;
    TSV_ERGEBNIS tsv;
    // points of smallest sigma, largest sigma, largest |sigma|, smallest tau,
    // largest tau, largest |tau|, largest sigma_v: y - y_s, z - z_s, sigma, tau, sigma_v
    double extremes[7][5];
    double sigma_r_d, tau_r_d, sigma_v_r_d;
    double u_sigma, u_tau, u_sigma_v, u_el;
    double b_t_internal, b_t_outstand;
    double u;
    double b_t_max;
    double u_b;
    double u_max;
};

// Done words.
constexpr int STAHL_DONE_NO_SECTION = 0x1f008000;
constexpr int STAHL_DONE_NOT_CHECKABLE = 0x1f00c000;
constexpr int STAHL_OPTION_PLASTIC_PLASTIC = 4;

int Steel_Section_Check(const STAHL_NORM* norm, double n, double v_y, double v_z, double t_p, double m_y, double m_z,
                        double t_s, double m_omega, const STAHL_QUERSCHNITT* section, const char* profile_name,
                        STAHL_NACHWEIS* check, double gamma_m, double* sigma_o, double* sigma_u, double* tau_max,
                        double* sigma_v_max, double* sigma_gov, double* m_gr, double* b_t_internal,
                        double* b_t_outstand, double* u, double gamma_m1, double* u_b, int option_flags, int spatial,
                        FILE* profile_file, FILE* message_file, STAHL_ERGEBNIS* result);
int Check_Steel_Section(const STAHL_NORM* norm, double n, double v_y, double v_z, double t_p, double m_y, double m_z,
                        double m_omega, const STAHL_QUERSCHNITT* section, const char* profile_name,
                        STAHL_NACHWEIS* check, double gamma_m, double* sigma_o, double* sigma_u, double* tau_max,
                        double* sigma_v_max, double* sigma_gov, double* m_gr, double* b_t_internal,
                        double* b_t_outstand, double* u, int option_flags, int spatial, FILE* profile_file,
                        FILE* message_file);
int Check_Steel_Section_Warping(const STAHL_NORM* norm, double n, double v_y, double v_z, double t_p, double m_y,
                                double m_z, double t_s, double m_omega, const STAHL_QUERSCHNITT* section,
                                const char* profile_name, STAHL_NACHWEIS* check, double gamma_m, double* sigma_o,
                                double* sigma_u, double* tau_max, double* sigma_v_max, double* sigma_gov, double* m_gr,
                                double* b_t_internal, double* b_t_outstand, double* u, int option_flags, int spatial,
                                FILE* profile_file, FILE* message_file);

// ---------------------------------------------------------------------------
// Echo texts of the steel checks (to the echo list file; the host's records
// come through the check hook).

// The plate description of a steel plate check: grade index, DIN 18800 and
// DIN EN 1993 check flags (as those of BLECH_NACHWEIS).
struct BLECH_BESCHREIBUNG {
    std::uint16_t grade_index;
    std::uint16_t din_flags;
    std::uint16_t en_flags;
};

void Print_Section_Description(const STAHL_NORM* norm, int item_code, const STAHL_QUERSCHNITT* section,
                               const STAHL_NACHWEIS* check, const char* profile_name, int spatial);
void Print_Material_And_Interaction(const STAHL_NORM* norm, int item_code, int spatial);
int Print_Check_Method(int item_code, const CHECK_DATA* check_data, int spatial);
int Print_Steel_Plate_Material(const STAHL_NORM* norm, int item_code);
int Print_Steel_Plate_Method(int item_code, const CHECK_DATA* check_data);

#endif
