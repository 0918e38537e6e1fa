#ifndef KARN07_LEGACYSHEETS_NAD_DIALOG_H
#define KARN07_LEGACYSHEETS_NAD_DIALOG_H

// Sheets that show an annex parameter set as a table of clause rows
// ("Kapitel", "Parameter", "Erläuterung") with number fields, check boxes
// and radio buttons that edit the set in place. A build with editable 0
// shows the values without letting them change. A section's title is a check
// box that expands or collapses it; the caller builds the sheet again after
// a toggle. Nothing in the program calls the builders yet.

#include "annex/nadparam.h"

// Font words of the tables: heading (bold), normal and small.
constexpr int NAD_DIALOG_FONT_HEADING = 0x11000;
constexpr int NAD_DIALOG_FONT_NORMAL = 0x1000;
constexpr int NAD_DIALOG_FONT_SMALL = 0x1002;

// Per standard: shading of the rows, title bar, grey rules, the editable
// flag (the enabling int of every field, box and button of the module) and
// the enabling int of the section titles (always 1).
struct NAD_DIALOG_MODULE {
    int row_colour = 0;
    int bar_colour = 0;
    int rule_colour = 0;
    bool colours_made = false;
    int editable = 0;
    int titles_enabled = 1;
    // Top of a row's shading above its text line.
    int row_top = 10;
};

// One row of a module's table: shading over the clause column (x 4 to 56)
// and the explanation column (x 200 to 382) from y - row_top to y + height
// when height is non-zero, the texts at x 10, 67 and 206. Returns
// y + height.
int NAD_Dialog_Row(int sheet, const NAD_DIALOG_MODULE& module, int y, int height, const char* clause,
                   const char* symbol, const char* explanation, int font);

int EC6_Sheet_Row(int sheet, int y, int height, const char* clause, const char* symbol, const char* explanation,
                  int font);
int EC9_Sheet_Row(int sheet, int y, int height, const char* clause, const char* symbol, const char* explanation,
                  int font);

// EN 1993 rows: the shading starts 10 above the text line, a height of 1
// counts as 2 and a height of 0 draws no shading and returns y.
int EC3_8_Sheet_Row(int sheet, int y, int height, const char* clause, const char* symbol, const char* explanation,
                    int font);

// EN 1993-1-1 rows: as those of EN 1993-1-8, the shading starting 8 above
// the text line in the normal font.
int EC3_1_Sheet_Row(int sheet, int y, int height, const char* clause, const char* symbol, const char* explanation,
                    int font);

// EN 1993-1-1 and -1-2 (the second starts collapsed).
extern int ec3_1_dialog_expanded[2];

// The expanded flags of the sections (kept between builds): EN 1996-1-1,
// and EN 1993-1-8, -1-5, -1-9, -6 (the last three start collapsed).
extern int ec6_dialog_expanded;
extern int ec3_8_dialog_expanded[4];

// EN 1996-1-1 and EN 1999-1-1. A null set or a sheet outside 0 ... 19 draws
// nothing.
void EC6_Parameter_Dialog(int sheet, EC6_PARAMETER* set, int editable);
void EC9_Parameter_Dialog(int sheet, EC9_PARAMETER* set, int editable);

// EN 1993-1-1 and -1-2 from *y (the title line of the first bar; the caller
// starts at 20): stores the position below the last row into *y.
void EC3_1_Parameter_Dialog(int sheet, int* y, EC3_1_PARAMETER* part, int editable);

// EN 1993-1-8, -1-5, -1-9 and -6, continuing a sheet from *y (the
// EN 1993-1-1 rows above; the caller clears the sheet, starts at 20 and
// lays it out at the end). Stores the position below the last row into *y
// and returns it; each visible standard has a title bar and a check box
// that expands it.
int EC3_8_Parameter_Dialog(int sheet, int* y, EC3_8_PARAMETER* part, int editable);

// Module state back to the start (tests).
void NAD_Dialogs_Reset();

// ---------------------------------------------------------------------------
// EN 1990: the building part (item 0) and the bridge part (item 1) of the
// load factors, each a title that expands it and the pictures of its annex
// tables with the fields in their cells. A null set or a sheet outside
// 0 ... 19 draws nothing.
extern int ec0_dialog_expanded[2];
void EC0_Parameter_Dialog(int sheet, EC0_PARAMETER* set, int editable);

// EN 1995: the sections of the table picture "NAD\EC5TravoNads.bmp" and the
// clause table of EN 1995-1-1, one expanded flag per section, indexed by
// the section's item. A null set or a sheet outside 0 ... 19 draws nothing.
extern int ec5_dialog_expanded[EC5_PRINT_ITEMS];
void EC5_Parameter_Dialog(int sheet, EC5_PARAMETER* set, int editable);
// EN 1995 rows: as those of EN 1993-1-8.
int EC5_Sheet_Row(int sheet, int y, int height, const char* clause, const char* symbol, const char* explanation,
                  int font);
// The draw callback of the table strips: user points at the strip number
// 1 ... 9; other numbers draw nothing.
void EC5_Draw_Table_Image(int x1, int y1, int x2, int y2, void* user);
// The callback of the switch "k_cr nach NA-DE": crack-factor mode 2 when
// ticked, else 1, into the set of the last build.
void EC5_Kcr_Switch_Changed(int value, double* number);

// The whole EN 1993 sheet: cleared, EN 1993-1-1 and -1-8 from y = 20, laid
// out. A null set draws nothing.
void Draw_EC3_Parameter_Sheet(int sheet, EC3_PARAMETER* set, int editable);

// Operations of the modules' interface that do nothing; they return 0.
int EC0_Dialog_Idle();
int EC5_Dialog_Idle();
int EC3_1_Dialog_Idle();
int EC3_8_Dialog_Idle();

// The start of a module's build: its colours on the first build, the
// editable flag and the top of its rows' shading.
void NAD_Dialog_Begin(NAD_DIALOG_MODULE& module, int editable, int row_top);

// The EN 1990 and EN 1995 module state back to the start (tests).
void EC0_Dialog_Reset();
void EC5_Dialog_Reset();

// EN 1992-1-1, -1-2 (shown with its item, starts collapsed) and -2 (shown
// with its item). A function parameter's two radio buttons choose the
// constant (1) or the coefficient x of the clause's formula (2), whose
// picture NAD\NAD_Func*.bmp stands in the explanation column. A null set
// or a sheet outside 0 ... 19 draws nothing.
extern int ec2_dialog_expanded[3];
int EC2_Sheet_Row(int sheet, int y, int height, const char* clause, const char* symbol, const char* explanation,
                  int font);
void EC2_Parameter_Dialog(int sheet, EC2_PARAMETER* set, int editable);
// The EN 1992 module's state back to the start (tests).
void EC2_Dialog_Reset();

#endif
