#ifndef KARN07_MATERIALS_ALGUETE_H
#define KARN07_MATERIALS_ALGUETE_H

// Aluminium alloy grades of EN 1999-1-1 for aluminium gusset plates
// (material category 16): 97 built-in grades and user-defined grades, all
// addressed by one grade code of which the low 16 bits count. Codes 0 to 96
// are the built-in rows; a code with bit 0x8000 names the user grade stored
// as (code & 0x7FFF) | 0x8000; every other code gives the default record.

constexpr int ALU_GUETE_ANZAHL = 97;
constexpr int ALU_GUETE_BENUTZER = 0x8000;
constexpr int ALU_GUETE_WACHSTUM = 10;

struct ALU_GUETE {
    int code = 97;
    const char* name = "?????";
    const char* legierung = "?????";
    const char* zustand = "?????";
    double t_min = 0.0;
    double t_max = 10.0;
    double e = 70000.0;
    double g = 27000.0;
    double nu = 0.3;
    double alpha_t = 2.3e-5;
    double f_o = 180.0;      // 0.2 % proof strength, N/mm2
    double f_u = 220.0;      // ultimate tensile strength, N/mm2
    double a_50 = 1.0;       // minimum elongation, %
    double f_o_haz = 75.0;   // strengths in the heat-affected zone
    double f_u_haz = 155.0;
    double rho_o_haz = 0.42; // HAZ reduction factors
    double rho_u_haz = 0.70;
    const char* knickklasse = "B";
    double n_p = 23.0;       // exponent of the Ramberg-Osgood law
};

const ALU_GUETE* Get_Alu_Grade(int code);
const ALU_GUETE* Get_Alu_Grade_Default();
const char* Alu_Grade_Name(int code);
const char* Alu_Grade_Alloy(int code);
// The alloy texts of the codes into a string list of the property sheets;
// the position of the last code equal to the key (0 when none).
int Fill_Alu_Grade_List(int list, const int* codes, int anzahl, int key);
const char* Alu_Grade_Temper(int code);
double Alu_Grade_t_min(int code);
double Alu_Grade_t_max(int code);
double Alu_Grade_fo(int code);
double Alu_Grade_fu(int code);

// The record's alloy text is copied (the grade owns the copy); its name and
// temper pointers are taken over as they are and must outlive the grade.
int Add_User_Alu_Grade(const ALU_GUETE* guete);
int Delete_User_Alu_Grade(int code);
void Clear_User_Alu_Grades();
int User_Alu_Grade_Count();
const ALU_GUETE* User_Alu_Grade_At(int position);
int Alu_Grade_Id_At(int position, const int* codes, int anzahl);

#endif
