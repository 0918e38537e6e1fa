#ifndef KARN07_ANNEX_NADTABLES_H
#define KARN07_ANNEX_NADTABLES_H

// The output-list tables of the annex sets of EN 1990, EN 1992, EN 1993,
// EN 1996 and EN 1999, the compare and copy operations of every set, and the one call
// that hands the tables to the annex library's print dispatch.

#include "annex/nadparam.h"

#include <cstdio>

// Installs the table printers of this file with Set_NAD_Table_Printers;
// the program calls it once at start.
void Install_NAD_Table_Printers();

// EN 1990: item 0 the building half, item 1 the bridge half.
constexpr int EC0_PRINT_ITEMS = 2;
extern int ec0_print_items[EC0_PRINT_ITEMS];
void EC0_Print_Item_Flags();
void Print_EC0_NAD_Parameters(FILE* file);

// EN 1992: the print head, then EN 1992-1-1, with item 27 EN 1992-1-2 and
// with item 31 EN 1992-2. Items (group 2 of the application table): 0 the
// partial factors, 1 their fatigue, seismic and accidental rows, 2 alpha_cc
// (and the EN 1992-2 stress limits), 3 alpha_ct, 4 lightweight concrete
// 11.3.5, 5 plain concrete 12.3.1, 6 concrete cover, 7 redistribution,
// 8 slenderness limit, 9 gamma_cE, 10 shear, 11 torsion, 12 lightweight
// torsion, 13 plain concrete shear, 14 lightweight shear, 15 flanges,
// 16 joints, 17 fatigue, 18 crack spacing, 19 slenderness factors K, 20 bar
// spacing, 21 beam minimum, 22 beta_1, 23 beta_2, 24 shear minimum,
// 25 column minimum, 26 wall minimum, 27 EN 1992-1-2, 28 and 29 its 6.4.2.1
// and 6.4.2.2, 30 the building values, 31 EN 1992-2 and the prestress
// scatter, 32 the imperfection.
constexpr int EC2_PRINT_ITEMS = 33;
extern int ec2_print_items[EC2_PRINT_ITEMS];
// Recomputes the items for the current program; 1 when its item list set
// item 30 or 31 (without either the building values are shown).
int EC2_Print_Item_Flags();
void Print_EC2_NAD_Parameters(FILE* file);
void Print_EC2_1_1_NAD_Parameters(FILE* file);
void Print_EC2_1_2_NAD_Parameters(FILE* file);
void Print_EC2_2_NAD_Parameters(FILE* file);

void Print_EC3_1_NAD_Parameters(FILE* file);
void Print_EC3_8_NAD_Parameters(FILE* file);
void Print_EC3_5_NAD_Parameters(FILE* file);
void Print_EC3_9_NAD_Parameters(FILE* file);
void Print_EC3_6_NAD_Parameters(FILE* file);
void Print_EC6_NAD_Parameters(FILE* file);
void Print_EC9_NAD_Parameters(FILE* file);

// Visibility of the EN 1996 items (0 the clause rows, 1 the accidental and
// seismic factors) and the EN 1999 items (0 the 6.1.3 rows, 1 gamma_M2, 2
// the joints of clause 8) for the current program.
constexpr int EC6_PRINT_ITEMS = 2;
constexpr int EC9_PRINT_ITEMS = 3;
extern int ec6_print_items[EC6_PRINT_ITEMS];
extern int ec9_print_items[EC9_PRINT_ITEMS];
void EC6_Print_Item_Flags();
void EC9_Print_Item_Flags();

// Compare and copy (reals agree within 0.0001; copies keep the target's
// format version). The "Differ" operations give 1 when the sets differ,
// the "Equal" ones 1 when they agree.
int EC0_Params_Differ(const EC0_PARAMETER* a, const EC0_PARAMETER* b);
void EC0_Params_Copy(EC0_PARAMETER* target, const EC0_PARAMETER* source);
int EC3_1_Params_Differ(const EC3_1_PARAMETER* a, const EC3_1_PARAMETER* b);
void EC3_1_Params_Copy(EC3_1_PARAMETER* target, const EC3_1_PARAMETER* source);
int EC3_8_Params_Differ(const EC3_8_PARAMETER* a, const EC3_8_PARAMETER* b);
void EC3_8_Params_Copy(EC3_8_PARAMETER* target, const EC3_8_PARAMETER* source);
int EC5_Params_Differ(const EC5_PARAMETER* a, const EC5_PARAMETER* b);
void EC5_Params_Copy(EC5_PARAMETER* target, const EC5_PARAMETER* source);
int EC6_Params_Equal(const EC6_PARAMETER* a, const EC6_PARAMETER* b);
void EC6_Params_Copy(EC6_PARAMETER* target, const EC6_PARAMETER* source);
int EC9_Params_Equal(const EC9_PARAMETER* a, const EC9_PARAMETER* b);
void EC9_Params_Copy(EC9_PARAMETER* target, const EC9_PARAMETER* source);

#endif
