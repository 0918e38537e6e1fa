#ifndef KARN07_MATERIALS_HOLZKLASSEN_H
#define KARN07_MATERIALS_HOLZKLASSEN_H

// The timber class table of the member check library: class codes in ten
// groups with a name and ten values each (N/mm2, kg/m3).
//   group 0: 1000-1011 softwood, DIN 1052:2008      group 5: 5000-5007 hardwood, EN
//   group 1: 2000-2007 hardwood, DIN 1052:2008      group 6: 6000-6007 glulam, EN
//   group 2: 3000-3007 glulam, DIN 1052:2008        group 7: 7000-7013 glulam GL20h-GL32c
//   group 3: 0-14 sorting classes of DIN 1052:1988  group 8: 8000-8006 beech LVL
//   group 4: 4000-4011 softwood, EN                 group 9: 9000-9005 Kerto LVL

constexpr int HOLZ_KLASSE_GRUPPEN = 10;

struct HOLZ_KLASSE {
    int code = 0;
    const char* name = "";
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
};

// Group 0 to 9 of a class code, -1 for any other code.
int Timber_Grade_Group(int code);
// Class code of an index in a group (the index is not checked), -1 for an
// unknown group.
int Timber_Class_Code(int gruppe, int index);
// The class record; a code outside all groups gives "C14" (code 1000).
const HOLZ_KLASSE* Get_Timber_Class(int code);
const char* Timber_Class_Name(int code);
// The names of the codes (with the fallback "C14") into a string list of
// the property sheets; the position of the last code equal to the key (0
// when none).
int Fill_Timber_Class_List(int list, const int* codes, int anzahl, int key);
// Code at a list position, 1001 ("C16 (S7)") outside the array.
int Timber_Class_By_Index(int position, const int* codes, int anzahl);
// "nicht definiertes Material" for a group outside 0 to 9.
const char* Timber_Group_Name(int gruppe);

#endif
