#ifndef KARN07_MATERIALS_HOLZWERTE_H
#define KARN07_MATERIALS_HOLZWERTE_H

// Material values of every timber-type material: solid timber, glulam,
// Baubuche GL75, the wood-based panels and the LVL products. The getters
// answer for a material category and a grade (the index into the category's
// grade list). With an EC5 set active the EN tables (EN 338, EN 14080,
// EN 1995-1-1) answer, without one the DIN 1052:2008 tables.
//
// Units: stiffnesses and strengths leave the getters in kN/m2 (1000 times
// N/mm2), densities in kg/m3; only Get_Material_Coefficient returns N/mm2.
// Lengths (thickness, depth, width) are in mm.
//
// Getters that return "found" give 1 when they know the material and 0 when
// not; a null output pointer skips that output, and an output that a branch
// does not produce is left unchanged.

// Load-duration classes (codes of the load combinations).
constexpr int KLED_STAENDIG = 0;
constexpr int KLED_LANG = 1;
constexpr int KLED_MITTEL = 2;
constexpr int KLED_KURZ = 3;
constexpr int KLED_SEHR_KURZ = 4;
constexpr int KLED_KURZ_SEHR_KURZ = 5;
constexpr int KLED_AUSSERGEWOEHNLICH = 6;
constexpr int KLED_ERDBEBEN = 7;

// Stress direction codes of the stiffness and strength getters.
constexpr int RICHTUNG_PLATTE_PARALLEL = 0;
constexpr int RICHTUNG_PLATTE_SENKRECHT = 1;
constexpr int RICHTUNG_SCHEIBE_PARALLEL = 2;
constexpr int RICHTUNG_SCHEIBE_SENKRECHT = 3;
constexpr int RICHTUNG_FASER_PARALLEL = 6;
constexpr int RICHTUNG_FASER_SENKRECHT = 7;

// Rows of the grade tables.
constexpr int NADELHOLZ_ANZAHL = 12;
constexpr int LAUBHOLZ_EN_ANZAHL = 8;
constexpr int LAUBHOLZ_DIN_ANZAHL = 6;
constexpr int BSH_EN_ANZAHL = 14;
constexpr int BSH_DIN_ANZAHL = 8;
constexpr int BAUBUCHE_GL75_ANZAHL = 2;

// One grade of a timber table; strengths and stiffnesses in N/mm2.
// rho_mean (kg/m3) follows the fields of the grade record: it is the mean
// density of the standard where the table has one, 0 where it has none.
struct HOLZ_GUETE {
    const char* name = "";
    int frei = 0;
    double e_0_mean = 0.0;
    double e_90_mean = 0.0;
    double g_mean = 0.0;
    double rho_k = 0.0;
    double f_m_k = 0.0;
    double f_t_0_k = 0.0;
    double f_t_90_k = 0.0;
    double f_c_0_k = 0.0;
    double f_c_90_k = 0.0;
    double f_v_k = 0.0;
    double rho_mean = 0.0;
};

// The grade tables (row index = grade index).
extern const HOLZ_GUETE nadelholz_en[NADELHOLZ_ANZAHL];
extern const HOLZ_GUETE nadelholz_din[NADELHOLZ_ANZAHL];
extern const HOLZ_GUETE laubholz_en[LAUBHOLZ_EN_ANZAHL];
extern const HOLZ_GUETE laubholz_din[LAUBHOLZ_DIN_ANZAHL];
extern const HOLZ_GUETE bsh_en[BSH_EN_ANZAHL];
extern const HOLZ_GUETE bsh_din[BSH_DIN_ANZAHL];
extern const HOLZ_GUETE bsh_din_en_schub[BSH_DIN_ANZAHL];
extern const HOLZ_GUETE baubuche_gl75[BAUBUCHE_GL75_ANZAHL];

// The user-defined material ("Frei", category 14 or -999).
constexpr int MATERIAL_BENUTZER_NAME_MAX = 40;
struct MATERIAL_BENUTZER {
    char name[MATERIAL_BENUTZER_NAME_MAX + 1] = "";
    double rho_k = 0.0;
    // k_mod by service class 1 to 3 (row) and load-duration class 0 to 4.
    double k_mod[3][5] = {};
    float f_c_90_k = 0.0f; // N/mm2
};

int Get_Kmod(int art, int guete, int nkl, int kled, double* k_mod,
             const MATERIAL_BENUTZER* benutzer);
int Get_Kdef(int art, int guete, int nkl, double* k_def);
int Get_Rho_k(int art, int guete, double dicke, double* rho_k,
              const MATERIAL_BENUTZER* benutzer);
int Get_Stiffness_Values(int art, int guete, int richtung, double dicke, double* e_mean,
                         double* g_mean, double* e_05, double* g_05);
int Get_E90_Mean(int art, int guete, double* wert);
// d1, d2: section dimensions (timber) or the panel thickness as d1 (panels).
int Get_Strength_Values(int art, int guete, int nkl, int richtung, double d1, double d2,
                        double* f_m, double* f_t, double* f_c, double* f_v, double* f_c90,
                        double* k_h);
// 1000 f_c,90,k in kN/m2; 0.0 when unknown.
double Get_Strength_Value(int art, int guete, int nkl, int flag);
// 1000 f_t,90,k across the grain in the plane of an LVL panel (edgewise)
// in kN/m2; 0.0 when no declared value is held (every other material).
double Get_Strength_Value_Ft90_Scheibe(int art, int guete);
// 1000 E_90,mean across the grain in the plane of a Kerto panel in kN/m2
// for the plate model; 0.0 where Get_Stiffness_Values holds it (code 3) and
// for every other material.
double Get_Stiffness_Value_E90_Scheibe(int art, int guete);
// f_t,90,k in N/mm2; 0.0 when unknown.
double Get_Material_Coefficient(int art, int guete);

double Size_Factor_Kh_600(double h);
double Size_Factor_Kh_600_013(double h);
double Size_Factor_Kh_600_Max(double a, double b);
double Length_Factor_3000(double l);
double Compression_Height_Factor(int flag, double h);

// Unit weight in kN/m3 (Steico products: weight per metre in kN/m).
double Get_Unit_Weight(int art, int guete);
// Charring rate in mm/min.
double Get_Charring_Rate(int art, int guete);
double Panel_Min_Thickness(int art);
double Panel_Max_Thickness(int art);

#endif
