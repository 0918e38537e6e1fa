#ifndef KARN07_MATERIALS_STAHLGUETE_H
#define KARN07_MATERIALS_STAHLGUETE_H

// Steel grades of plates, bolts and dowels: two tables of the same 44
// grades (values for EN 1993 and for DIN 18800), user-defined grades and a
// fallback record "?????" for every code that names nothing.
//
// Grade code: with bit 0x8000 set a user grade (identifier = low 15 bits,
// stored as identifier | 0x8000); otherwise the low 16 bits are the table
// index 0 to 43 and the high word selects the table: 1 the EN table (callers
// set it while an EC5 set is active), anything else the DIN 18800 table.

constexpr int STAHL_GUETE_ANZAHL = 44;
constexpr int STAHL_GUETE_EN = 0x10000;
constexpr int STAHL_GUETE_BENUTZER = 0x8000;
constexpr int STAHL_GUETE_WACHSTUM = 10;

struct STAHL_GUETE {
    int code = 44;
    const char* name = "?????";
    double e = 210000.0;
    double g = 81000.0;
    double nu = 0.3;
    double alpha_t = 1.2e-5;
    double fy_1 = 240.0; // f_y for t <= t_1
    double fy_2 = 215.0; // f_y for t > t_1
    double t_1 = 40.0;
    double t_2 = 100.0;
    double fu = 360.0;   // f_u for t <= t_1
    double alpha_w = 0.95;
    double fu_2 = 0.0;   // f_u for t > t_1; 0: the grade has one f_u
};

// The grade record of a code (table, user grade or fallback), never null.
const STAHL_GUETE* Get_Steel_Grade(int code);
double Steel_Yield_Strength(int code, double t);
// f_u of the grade for a part of thickness t (mm): the value of the band
// t <= t_1 or, for a grade with a second band, that of t > t_1.
double Steel_Tensile_Strength(int code, double t);
// Returns E and writes G when g is given.
double Steel_Elastic_Moduli(int code, double* g);
const char* Steel_Grade_Name(int code);
// The names of the codes into a string list of the property sheets; the
// position of the last code equal to the key (0 when none).
int Fill_Steel_Grade_List(int list, const int* codes, int anzahl, int key);
// werte[4]: f_y/gamma, f_y/gamma, f_y/(gamma sqrt 3), f_y/gamma. Returns 0
// for a missing array or a table index above 43, else 1.
int Steel_Design_Strengths(int code, double t, double gamma_m, double* werte);

int Add_User_Steel_Grade(const STAHL_GUETE* guete);
int Delete_User_Steel_Grade(int code);
void Clear_User_Steel_Grades();
int User_Steel_Grade_Count();
const STAHL_GUETE* User_Steel_Grade_At(int position);
// selector 1: the EN fallback record, else the DIN 18800 one.
const STAHL_GUETE* Steel_Fallback_Grade(int selector);

#endif
