#ifndef KARN07_LEGACYSHEETS_BETONSTAHL_H
#define KARN07_LEGACYSHEETS_BETONSTAHL_H

// Concrete and reinforcing-steel records of the older modules: the grades
// of DIN 1045 (7.88) and of EN 1992-1-1 / DIN 1045-1 (normal and
// lightweight concrete), the standard formulas of concrete strength and
// stiffness, the partial factors of the active Eurocode 2 set and the
// records' form in the versioned data files. Strengths and moduli in kN/m2,
// densities in kg/m3, strains as plain numbers (compression negative).

constexpr int GRADE_NAME_SIZE = 50;
constexpr int DIN_CONCRETE_GRADES = 5;
constexpr int DIN_REBAR_GRADES = 3;
constexpr int EC2_CONCRETE_GRADES = 15;
constexpr double CONCRETE_STRUCTURE_VERSION = 1.2;
constexpr double REBAR_STRUCTURE_VERSION = 1.0;
constexpr double NORMAL_CONCRETE_DENSITY = 2200.0;

struct DIN_CONCRETE_GRADE {
    char name[GRADE_NAME_SIZE];
    double beta_wn, beta_r;
    double tau011_plates, tau011_beams, tau012;
    double tau1_bond_1, tau1_bond_2;
    double e;
};

struct DIN_REBAR_GRADE {
    char name[GRADE_NAME_SIZE];
    double beta_s, strain, factor, e_s;
};

struct CONCRETE_GRADE {
    char name[GRADE_NAME_SIZE];
    double f_ck;
    double alpha;
    double eps_c1, eps_c1u;
    double eps_c2, eps_c2u;
    double n;
    int lightweight;
    double density;
    int e_automatic;
    double e_cm;
};

struct REBAR_GRADE {
    char name[GRADE_NAME_SIZE];
    double f_yk, f_tk, eps_su, e_s;
};

// Partial factors copied from the active Eurocode 2 set. Situation codes:
// 0 persistent and transient, 1 accidental, 2 earthquake, 3 fatigue, 4
// accidental. The steel array holds entries 5 to 8 too: gamma_c and
// gamma_s for serviceability, alpha_cc and alpha_lct.
struct EC2_FACTORS {
    int set_id;
    double gamma_c[5];
    double gamma_s[9];
};

int Init_Concrete_Grade_DIN1045(DIN_CONCRETE_GRADE* record, int index);
int Init_Free_Concrete_Default(DIN_CONCRETE_GRADE* record);
void Init_Rebar_Grade_DIN1045(DIN_REBAR_GRADE* record, int index);
int Init_Free_Rebar_Default(DIN_REBAR_GRADE* record);
int Concrete_Grade_Hook();
int Rebar_Grade_Hook();
double Negated_Product_Ratio(double a, double b, double c);

void Init_Concrete_Grade_EC2(CONCRETE_GRADE* record, int index, int lightweight, double density);
void Copy_Concrete_Grade(CONCRETE_GRADE* destination, const CONCRETE_GRADE* source);
void Concrete_Stress_Strain_Params(double f_ck, double* eps_c1, double* eps_c1u);
void Old_Concrete_Grade_EC2(CONCRETE_GRADE* record, int index);
double Lightweight_Eta1(double density);
double Concrete_Fctm(double f_ck, double density);
double Concrete_Fctk005(double f_ck, double density);
double Strength_Gain_Factor(double age_days, int cement_class);
double Concrete_Ec0m(double f_ck);
double Concrete_Ecm(double f_ck);
double Concrete_Gamma_C(double f_ck, int situation);
double Steel_Gamma_S(int situation);
void Init_Rebar_Grade_EC2(REBAR_GRADE* record, int index);
void Init_Rebar_Grade_EC2_Short(REBAR_GRADE* record, int index);
void Old_Rebar_Grade_EC2(REBAR_GRADE* record, int index);

void Load_EC2_Factors();
double EC2_Gamma_C(int index);
double EC2_Steel_Factor(int index);
const EC2_FACTORS* EC2_Factors();
int EC2_Factor_Set_Id();
double EC2_Design_Strength(double x, int situation);

// The records in the versioned data files (the file's stream is that of
// datenfile.h). 0 on success, 1 on failure.
int Read_Concrete_Grade(CONCRETE_GRADE* record);
int Write_Concrete_Grade(const CONCRETE_GRADE* record);
int Read_Rebar_Grade(REBAR_GRADE* record);
int Write_Rebar_Grade(const REBAR_GRADE* record);

#endif
