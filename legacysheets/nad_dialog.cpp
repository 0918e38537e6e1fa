// The common frame of the annex parameter sheets and the sheets of
// EN 1996-1-1 (masonry) and EN 1999-1-1 (aluminium).

#include "legacysheets/nad_dialog.h"

#include "annex/nad.h"
#include "annex/nadtables.h"
#include "legacysheets/sheet.h"
#include "platform/pixel.h"

// The check boxes in the title bars get pointers to these ints, and the dialogs read them to
// decide whether a section's rows are built.
int ec6_dialog_expanded = 1;
// In the order of the sections: EN 1993-1-8, -1-5, -1-9 and EN 1993-6. Only the first starts open.
int ec3_8_dialog_expanded[4] = {1, 0, 0, 0};
int ec3_1_dialog_expanded[2] = {1, 0};

namespace {

// One state per dialog family. Fields are given pointers to editable and titles_enabled, so the
// modules have static storage and not that of a single build.
NAD_DIALOG_MODULE ec6_module;
NAD_DIALOG_MODULE ec9_module;
NAD_DIALOG_MODULE ec3_8_module;
NAD_DIALOG_MODULE ec3_1_module;
// The enabling ints of the lateral-torsional buckling rows: f only with
// its switch set, the k_c choice only without it, k_c only without both.
int ec3_1_f_enabled = 0;
int ec3_1_kc_choice_enabled = 0;
int ec3_1_kc_enabled = 0;

// Colours on the module's first build; the editable flag on every build.
void Begin(NAD_DIALOG_MODULE& m, int editable, int row_top)
{
    // The colours are looked up once and then kept until NAD_Dialogs_Reset replaces the module.
    if (!m.colours_made) {
        m.row_colour = Nearest_RGB_Color(234, 255, 251);
        m.bar_colour = Nearest_RGB_Color(205, 254, 244);
        m.rule_colour = Nearest_RGB_Color(130, 130, 130);
        m.colours_made = true;
    }
    m.editable = editable ? 1 : 0;
    // The distance from a row's text line up to the top of its coloured bands.
    m.row_top = row_top;
}

// Guards the dialogs: with a null parameter set or a sheet number without a slot they return
// before anything is read or drawn.
bool Usable(int sheet, const void* set)
{
    return set && Sheet_Slot(sheet) != nullptr;
}

constexpr int BLACK = 0;

// The column heads and the black rule below them.
void Head(int sheet, const NAD_DIALOG_MODULE& m, int y, int rule_y)
{
    // Height 0 makes NAD_Dialog_Row place the texts without bands, so the heads stand on the plain
    // background.
    NAD_Dialog_Row(sheet, m, y, 0, "Kapitel", "Parameter", "Erl\x84uterung", NAD_DIALOG_FONT_HEADING);
    Sheet_Add_Line(sheet, 4, rule_y, 382, rule_y, BLACK);
}

// A symbol: the glyph in the normal font, its subscript in the small font 8
// pixels to the right and 2 lower.
void Symbol(int sheet, int x, int y, const char* glyph, const char* subscript)
{
    Sheet_Add_Text(sheet, x, y, glyph, NAD_DIALOG_FONT_NORMAL, BLACK, 0);
    if (subscript && *subscript)
        Sheet_Add_Text(sheet, x + 8, y + 2, subscript, NAD_DIALOG_FONT_SMALL, BLACK, 0);
}

// An explanation of two lines: the second one line below the first.
void Second_Line(int sheet, int y, const char* text)
{
    Sheet_Add_Text(sheet, 206, y + 11, text, NAD_DIALOG_FONT_NORMAL, BLACK, 0);
}

}  // namespace

// Colours the clause column (4 to 56) and the explanation column (200 to 382) and leaves the
// middle free for symbols and fields. With row_top 5, a row at y 80 and height 23 has bands from
// 75 to 103. The result is the text line of the next row, so calls can be chained; null and empty
// texts are skipped.
int NAD_Dialog_Row(int sheet, const NAD_DIALOG_MODULE& m, int y, int height, const char* clause, const char* symbol,
                   const char* explanation, int font)
{
    if (height != 0) {
        Sheet_Add_Area(sheet, 4, y - m.row_top, 56, y + height, m.row_colour);
        Sheet_Add_Area(sheet, 200, y - m.row_top, 382, y + height, m.row_colour);
    }
    if (clause && *clause)
        Sheet_Add_Text(sheet, 10, y, clause, font, BLACK, 0);
    if (symbol && *symbol)
        Sheet_Add_Text(sheet, 67, y, symbol, font, BLACK, 0);
    if (explanation && *explanation)
        Sheet_Add_Text(sheet, 206, y, explanation, font, BLACK, 0);
    return y + height;
}

int EC6_Sheet_Row(int sheet, int y, int height, const char* clause, const char* symbol, const char* explanation,
                  int font)
{
    // Takes colours and row_top from the EC6 module, so Begin must have run on it before the first
    // row.
    return NAD_Dialog_Row(sheet, ec6_module, y, height, clause, symbol, explanation, font);
}

int EC9_Sheet_Row(int sheet, int y, int height, const char* clause, const char* symbol, const char* explanation,
                  int font)
{
    return NAD_Dialog_Row(sheet, ec9_module, y, height, clause, symbol, explanation, font);
}

// ---------------------------------------------------------------------------
// EN 1996-1-1.

void EC6_Parameter_Dialog(int sheet, EC6_PARAMETER* p, int editable)
{
    if (!Usable(sheet, p))
        return;
    // Both calls come before the first row, because the rows below are chosen by ec6_print_items.
    Read_Application_Table();
    EC6_Print_Item_Flags();
    NAD_DIALOG_MODULE& m = ec6_module;
    Begin(m, editable, 5);
    // This dialog owns its sheet: it clears it here and lays it out at the end, also when the
    // section is collapsed. The two EC3 dialogs do neither and continue below existing rows.
    Sheet_Clear(sheet);
    Sheet_Add_Area(sheet, 4, 7, 382, 26, m.bar_colour);
    Sheet_Add_Check_Box(sheet, 26, 20, "EN 1996-1-1 (Eurocode 6)", NAD_DIALOG_FONT_HEADING, BLACK,
                        &ec6_dialog_expanded, &m.titles_enabled);
    if (ec6_dialog_expanded) {
        // An empty row used as a spacer: its bands run from 34 to 50 and close the gap between the
        // title bar and the heads.
        EC6_Sheet_Row(sheet, 39, 11, "", "", "", NAD_DIALOG_FONT_NORMAL);
        Head(sheet, m, 50, 56);
        if (ec6_print_items[0]) {
            const int n = NAD_DIALOG_FONT_NORMAL;
            EC6_Sheet_Row(sheet, 80, 23, "2.4.3", "", "Materialsicherheitsbeiwerte", n);
            // Uses the y of the row just placed, so the second line stands at 91, 11 below the
            // first.
            Second_Line(sheet, 80, "im Grenzzustand der Tragf\x84higkeit");
            EC6_Sheet_Row(sheet, 103, 24, "(1)", "", "Bemessungssituation:", n);
            Symbol(sheet, 127, 103, "\xC0", "M");
            Sheet_Add_Line(sheet, 67, 109, 186, 109, m.rule_colour);
            int y = 127;
            // Places a field and its row on the same line, then moves y on by 18. With three
            // factors y goes from 127 to 181, with one to 145.
            auto factor = [&](const char* situation, double* value) {
                Sheet_Add_Number_Field(sheet, 106, y, value, "%5.2f", n, BLACK, &m.editable);
                y = EC6_Sheet_Row(sheet, y, 18, "", "", situation, n);
            };
            // The literal is cut after the escape because a hex escape swallows all hex digits
            // that follow, and the next word begins with b and e. The other split literals here
            // have the same reason.
            factor("st\x84ndig und vor\x81" "bergehend", &p->gamma_m);
            if (ec6_print_items[1]) {
                factor("au\xE1" "ergew\x94hnlich", &p->gamma_m_acc);
                factor("Erdbeben", &p->gamma_m_seismic);
            }
            // Leaves a gap before the serviceability factor, which lands at 188 with three factors
            // above it and at 152 with one.
            y += 7;
            Sheet_Add_Number_Field(sheet, 106, y, &p->gamma_m_sls, "%5.2f", n, BLACK, &m.editable);
            EC6_Sheet_Row(sheet, y, 23, "2.4.4", "", "Materialsicherheitsbeiwert", n);
            Second_Line(sheet, y, "im Grenzzustand der Gebrauchstaugl.");
        }
    }
    Sheet_Layout(sheet);
}

// ---------------------------------------------------------------------------
// EN 1999-1-1.

void EC9_Parameter_Dialog(int sheet, EC9_PARAMETER* p, int editable)
{
    if (!Usable(sheet, p))
        return;
    Read_Application_Table();
    EC9_Print_Item_Flags();
    NAD_DIALOG_MODULE& m = ec9_module;
    Begin(m, editable, 5);
    const int n = NAD_DIALOG_FONT_NORMAL;
    Sheet_Clear(sheet);
    // No title bar and no check box here: the sheet can't be collapsed and its heads start near
    // the top.
    EC9_Sheet_Row(sheet, 24, 6, "", "", "", n);
    Head(sheet, m, 30, 36);
    EC9_Sheet_Row(sheet, 60, 23, "6.1.3", "", "Teilsicherheitsbeiwerte", n);
    int y = 83;
    struct Factor {
        const char* subscript;
        double* value;
        const char* meaning;
    };
    // Takes y by reference, so each factor row moves the line on for whatever follows the call.
    auto rows = [&](const Factor* factors, int count) {
        for (int k = 0; k < count; ++k) {
            Symbol(sheet, 67, y, "\xC0", factors[k].subscript);
            Sheet_Add_Number_Field(sheet, 136, y, factors[k].value, "%5.2f", n, BLACK, &m.editable);
            y = EC9_Sheet_Row(sheet, y, 18, "", "", factors[k].meaning, n);
        }
    };
    if (ec9_print_items[0]) {
        EC9_Sheet_Row(sheet, y, 29, "(1)", "", "Teilsicherheitsbeiwerte f\x81r", n);
        Second_Line(sheet, y, "Querschnitte / Bauteile");
        // The row's result was dropped because Second_Line still needed the old y, so the height
        // is added by hand. It must equal the height passed to the row.
        y += 29;
        const Factor members[] = {{"M0", &p->gamma_m_cross_section, "Querschnittsversagen"},
                                  {"M1", &p->gamma_m_stability, "Stabilit\x84tsversagen"},
                                  {"M2", &p->gamma_m_tension_rupture, "Bruchversagen infolge Zug"}};
        // M2 stands last in the array, so a count of 2 leaves it out. From y 83 the block ends at
        // 166 with three factors and at 148 with two.
        rows(members, ec9_print_items[1] ? 3 : 2);
    }
    // The constant C of Eq. (6.15) stands in 6.2.1(5), always shown.
    y = EC9_Sheet_Row(sheet, y, 23, "6.2", "", "Beanspruchbarkeit der Querschnitte", n);
    Sheet_Add_Number_Field(sheet, 136, y, &p->c_6_15, "%5.2f", n, BLACK, &m.editable);
    y = EC9_Sheet_Row(sheet, y, 18, "(5)", "C", "Konstante C, Gleichnung 6.15", n);
    // The joint factors need the flag of the partial factors as well as their own.
    if (ec9_print_items[0] && ec9_print_items[2]) {
        y = EC9_Sheet_Row(sheet, y, 23, "8", "", "Bemessung von Anschl\x81ssen", n);
        y = EC9_Sheet_Row(sheet, y, 23, "8.1.1", "", "Einf\x81hrung", n);
        EC9_Sheet_Row(sheet, y, 29, "(2)", "", "Teilsicherheitsbeiwerte f\x81r", n);
        Second_Line(sheet, y, "Anschl\x81sse");
        y += 29;
        const Factor joints[] = {{"Mp", &p->gamma_mp, "Bolzenverbindungen"},
                                 {"Mw", &p->gamma_mw, "Schwei\xE1verbindungen"},
                                 {"Ms,ser", &p->gamma_ms_ser, "Gleitwiderstand im GZ d. Gebrauchst."},
                                 {"Ms,ult", &p->gamma_ms_ult, "Gleitwiderstand im GZ d. Tragf."},
                                 {"Ma", &p->gamma_ma, "Geklebte Verbindungen"},
                                 {"Mp,ser", &p->gamma_mp_ser, "Bolzen im GZ d. Gebrauchst."}};
        rows(joints, 6);
    }
    Sheet_Layout(sheet);
}

// ---------------------------------------------------------------------------
// EN 1993-1-8, -1-5, -1-9 and -6.

int EC3_8_Sheet_Row(int sheet, int y, int height, const char* clause, const char* symbol, const char* explanation,
                    int font)
{
    // A height of 1 is raised to 2, while 0 passes through and still means a row without bands.
    return NAD_Dialog_Row(sheet, ec3_8_module, y, height == 1 ? 2 : height, clause, symbol, explanation, font);
}

namespace {

// A title bar with its check box at b; when expanded the spacer, the column
// heads and the rule. Returns the first row's y, or b + 6 below the bar when
// the section is collapsed.
int Section(int sheet, NAD_DIALOG_MODULE& m, int b, const char* title, int* expanded)
{
    // The bar reaches from 13 above the title line to 6 below it. For b 120 that is 107 to 126;
    // the next free line is then 126 when collapsed and 180 when expanded.
    Sheet_Add_Area(sheet, 4, b - 13, 382, b + 6, m.bar_colour);
    Sheet_Add_Check_Box(sheet, 26, b, title, NAD_DIALOG_FONT_HEADING, BLACK, expanded, &m.titles_enabled);
    if (!*expanded)
        return b + 6;
    // The spacer goes through EC3_8_Sheet_Row, which uses ec3_8_module whatever m is, so this
    // function suits that module only.
    EC3_8_Sheet_Row(sheet, b + 19 + 5, 11 - 5, "", "", "", NAD_DIALOG_FONT_NORMAL);
    Head(sheet, m, b + 30, b + 36);
    return b + 60;
}

int Gamma_Row(int sheet, NAD_DIALOG_MODULE& m, int y, const char* subscript, double* value, const char* meaning)
{
    Symbol(sheet, 67, y, "\xC0", subscript);
    Sheet_Add_Number_Field(sheet, 136, y, value, "%5.2f", NAD_DIALOG_FONT_NORMAL, BLACK, &m.editable);
    return EC3_8_Sheet_Row(sheet, y, 18, "", "", meaning, NAD_DIALOG_FONT_NORMAL);
}

}  // namespace

// Appends its sections below the line in *y_inout and both stores and returns the line reached.
// Without a usable sheet or record the line stays as it was; a null y_inout gives 0.
int EC3_8_Parameter_Dialog(int sheet, int* y_inout, EC3_8_PARAMETER* p, int editable)
{
    if (!y_inout || !Usable(sheet, p))
        return y_inout ? *y_inout : 0;
    Read_Application_Table();
    EC3_Print_Item_Flags();
    const int* item = ec3_print_items;
    NAD_DIALOG_MODULE& m = ec3_8_module;
    Begin(m, editable, 10);
    const int n = NAD_DIALOG_FONT_NORMAL;
    int y = *y_inout;
    // A section's bar starts 7 below the rows above; its title line is 13
    // below the bar's top.
    if (item[0] && item[2] && item[3]) {
        const int b = y + 20;
        y = Section(sheet, m, b, "EN 1993-1-8 (Eurocode 3, Anschl\x81sse)", &ec3_8_dialog_expanded[0]);
        if (ec3_8_dialog_expanded[0]) {
            y = EC3_8_Sheet_Row(sheet, y, 23, "2.2", "", "Allgemeine Anforderungen", n);
            EC3_8_Sheet_Row(sheet, y, 29, "(2)", "", "Teilsicherheitsbeiwerte f\x81r", n);
            Second_Line(sheet, y, "Anschl\x81sse");
            y += 29;
            y = Gamma_Row(sheet, m, y, "M3", &p->gamma_m3, "Gleitfestigkeit (Kat.C, GZT)");
            y = Gamma_Row(sheet, m, y, "M3,ser", &p->gamma_m3_ser, "Gleitfestigkeit (Kat.B, GZG)");
            y = Gamma_Row(sheet, m, y, "M4", &p->gamma_m4, "Injektionsschrauben");
            y = Gamma_Row(sheet, m, y, "M6,ser", &p->gamma_m6_ser, "Bolzen (GZG)");
            y = Gamma_Row(sheet, m, y, "M7", &p->gamma_m7, "Vorspannung hochfester Schrauben");
            y = Gamma_Row(sheet, m, y, "M5", &p->gamma_m5, "Hohlprofile in Fachwerken");
            // An empty row that carries the bands 7 further down, below the last factor.
            y = EC3_8_Sheet_Row(sheet, y, 7, "", "", "", n);
        }
    }
    if (item[6]) {
        y = Section(sheet, m, y + 20, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", &ec3_8_dialog_expanded[1]);
        if (ec3_8_dialog_expanded[1]) {
            // Shear lag is clause 3.3 of EN 1993-1-5, in the print as well.
            y = EC3_8_Sheet_Row(sheet, y, 23, "3.3", "", "Schubverzerrungen", n);
            // Both buttons are bound to the same int and differ in the value they stand for, 2 or
            // 3, so one choice excludes the other.
            Sheet_Add_Radio_Button(sheet, 142, y, "2", n, BLACK, 2, &p->shear_lag_note, &m.editable);
            Sheet_Add_Radio_Button(sheet, 182, y, "3", n, BLACK, 3, &p->shear_lag_note, &m.editable);
            y = EC3_8_Sheet_Row(sheet, y, 18, "(1)", "Anmerk.", "Anmerkungen", n);
            y = EC3_8_Sheet_Row(sheet, y, 23, "5.1", "", "Schubbeulen", n);
            Sheet_Add_Number_Field(sheet, 136, y, &p->eta, "%5.2f", n, BLACK, &m.editable);
            y = EC3_8_Sheet_Row(sheet, y, 18, "(2)", "\xC1", "Beiwert", n);
        }
    }
    if (item[7]) {
        y = Section(sheet, m, y + 20, "EN 1993-1-9 (Eurocode 3, Erm\x81" "dung)", &ec3_8_dialog_expanded[2]);
        if (ec3_8_dialog_expanded[2]) {
            y = EC3_8_Sheet_Row(sheet, y, 23, "3", "", "Bemessungskonzepte", n);
            // The symbol column serves as a head for two fields side by side; its second line,
            // added below, names the left and the right one.
            EC3_8_Sheet_Row(sheet, y, 29, "(7)", "     Schadensfolgen       ", "Teilsicherheitsbeiwerte f\x81r", n);
            Second_Line(sheet, y, "die Erm\x81" "dungsfestigkeit");
            Sheet_Add_Text(sheet, 67, y + 11, "  niedrig             hoch", n, BLACK, 0);
            y += 29;
            // Placed in the clause column, since the middle column is taken by the two fields.
            Symbol(sheet, 10, y, "\xC0", "Mf");
            // gamma_Mf: [consequence low, high][damage tolerant, safe life].
            const char* const concepts[2] = {"Schadenstoleranz", "Versagen ohne Vorank\x81ndigung"};
            for (int k = 0; k < 2; ++k) {
                // The first index is the column and k the row, so the upper line shows [0][0] and
                // [1][0].
                Sheet_Add_Number_Field(sheet, 67, y, &p->gamma_mf[0][k], "%5.2f", n, BLACK, &m.editable);
                Sheet_Add_Number_Field(sheet, 136, y, &p->gamma_mf[1][k], "%5.2f", n, BLACK, &m.editable);
                y = EC3_8_Sheet_Row(sheet, y, 18, "", "", concepts[k], n);
            }
        }
    }
    if (item[8]) {
        y = Section(sheet, m, y + 20, "EN 1993-6 (Eurocode 3, Kranbahnen)", &ec3_8_dialog_expanded[3]);
        if (ec3_8_dialog_expanded[3]) {
            y = EC3_8_Sheet_Row(sheet, y, 23, "7.5", "", "Elastisches Verhalten", n);
            // Height 0 draws no bands and y is not moved, so the clause stands on the same line as
            // the factor row that follows.
            EC3_8_Sheet_Row(sheet, y, 0, "(1)", "", "", n);
            y = Gamma_Row(sheet, m, y, "M,ser", &p->gamma_m_ser_crane, "Materialsicherheit (GZG)");
        }
    }
    *y_inout = y;
    return y;
}

// ---------------------------------------------------------------------------
// EN 1993-1-1 and -1-2.

int EC3_1_Sheet_Row(int sheet, int y, int height, const char* clause, const char* symbol, const char* explanation,
                    int font)
{
    NAD_DIALOG_MODULE& m = ec3_1_module;
    // Chosen anew for each row from its font, so the 10 from Begin doesn't last: rows in the
    // normal font start their bands 8 above the text, others 10.
    m.row_top = font == NAD_DIALOG_FONT_NORMAL ? 8 : 10;
    return NAD_Dialog_Row(sheet, m, y, height == 1 ? 2 : height, clause, symbol, explanation, font);
}

// Reads *y_inout as the title line itself, whereas EC3_8_Parameter_Dialog expects the end of the
// rows above and adds 20. On return it holds the end of the rows, which fits that other dialog's
// input.
void EC3_1_Parameter_Dialog(int sheet, int* y_inout, EC3_1_PARAMETER* p, int editable)
{
    if (!y_inout || !Usable(sheet, p))
        return;
    Read_Application_Table();
    EC3_Print_Item_Flags();
    const int* item = ec3_print_items;
    NAD_DIALOG_MODULE& m = ec3_1_module;
    Begin(m, editable, 10);
    const int n = NAD_DIALOG_FONT_NORMAL;
    const int b = *y_inout;
    // The line that holds when the section is collapsed, 6 below the title; the expanded branch
    // replaces it.
    int y = b + 6;
    Sheet_Add_Area(sheet, 4, b - 13, 382, b + 6, m.bar_colour);
    Sheet_Add_Check_Box(sheet, 26, b, "EN 1993-1-1 (Eurocode 3, Grundnorm)", NAD_DIALOG_FONT_HEADING, BLACK,
                        &ec3_1_dialog_expanded[0], &m.titles_enabled);
    if (ec3_1_dialog_expanded[0]) {
        EC3_1_Sheet_Row(sheet, b + 24, 6, "", "", "", NAD_DIALOG_FONT_HEADING);
        Head(sheet, m, b + 30, b + 36);
        y = b + 60;
        if (item[10]) {
            y = EC3_1_Sheet_Row(sheet, y, 23, "5.3.2", "", "Imperfektionen f\x81r die", n);
            // Here y has already moved on, so the row's height is taken off again to reach its
            // first line.
            Second_Line(sheet, y - 23, "Tragwerksberechnung");
            EC3_1_Sheet_Row(sheet, y, 29, "(3)b)", " elastisch   plastisch", "eingepr\x84gte Vorkr\x81mmung von", n);
            Second_Line(sheet, y, "Bauteilen");
            y += 29;
            // The gap in the text leaves room for the subscript, which is added separately in the
            // small font.
            Sheet_Add_Text(sheet, 76, y, "e  /L", n, BLACK, 0);
            Sheet_Add_Text(sheet, 87, y + 2, "0", NAD_DIALOG_FONT_SMALL, BLACK, 0);
            Sheet_Add_Text(sheet, 136, y, "e  /L", n, BLACK, 0);
            Sheet_Add_Text(sheet, 146, y + 2, "0", NAD_DIALOG_FONT_SMALL, BLACK, 0);
            y = EC3_1_Sheet_Row(sheet, y, 18, "", "", "", n);
            const char* const curves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                                           "Knicklinie d"};
            for (int k = 0; k < 5; ++k) {
                // The record holds the denominator: a value of 300 appears as 1/300.
                Sheet_Add_Number_Field(sheet, 76, y, &p->e0_elastic[k], "1/%-3.0f", n, BLACK, &m.editable);
                Sheet_Add_Number_Field(sheet, 136, y, &p->e0_plastic[k], "1/%-3.0f", n, BLACK, &m.editable);
                y = EC3_1_Sheet_Row(sheet, y, 18, "", "", curves[k], n);
            }
        }
        // The clause heading serves two groups and is placed if either of them is shown.
        if (item[0] || item[5])
            y = EC3_1_Sheet_Row(sheet, y, 23, "6.1", "", "Allgemeines", n);
        auto gamma = [&](const char* subscript, double* value, const char* meaning) {
            Symbol(sheet, 67, y, "\xC0", subscript);
            Sheet_Add_Number_Field(sheet, 136, y, value, "%5.2f", n, BLACK, &m.editable);
            y = EC3_1_Sheet_Row(sheet, y, 18, "", "", meaning, n);
        };
        // Used for the normal and the accidental set, so both show the same rows. M2 depends on
        // item 1, and the two lines explaining it on item 2 in addition.
        auto factors = [&](double* m0, double* m1, double* m2) {
            gamma("M0", m0, "Querschnittsversagen");
            gamma("M1", m1, "Stabilit\x84tsversagen");
            if (item[1]) {
                gamma("M2", m2, "Bruchversagen infolge Zug");
                if (item[2]) {
                    y = EC3_1_Sheet_Row(sheet, y, 18, "", "", "Beanspruchbarkeit von Schraube,", n);
                    y = EC3_1_Sheet_Row(sheet, y, 18, "", "", "Schwei\xE1naht, Blech auf Lochleibung", n);
                }
            }
        };
        if (item[0]) {
            EC3_1_Sheet_Row(sheet, y, 29, "(1)", "", "Teilsicherheitsbeiwerte f\x81r", n);
            Second_Line(sheet, y, "Baustahl");
            y += 29;
            factors(&p->gamma_m0, &p->gamma_m1, &p->gamma_m2);
            if (item[4]) {
                EC3_1_Sheet_Row(sheet, y, 29, "", "au\xE1" "ergew\x94hnliche", "", n);
                // Added directly because Second_Line writes to the explanation column, and this
                // text goes on in the symbol column.
                Sheet_Add_Text(sheet, 67, y + 11, "Situation", n, BLACK, 0);
                y += 29;
                factors(&p->gamma_m0_acc, &p->gamma_m1_acc, &p->gamma_m2_acc);
            }
        }
        if (item[5]) {
            // Derived again on each build from the current switches. Editable with factor f off
            // and k_c from the table gives 0, 1, 0; with k_c entered by hand it gives 0, 1, 1;
            // with factor f on it gives 1, 0, 0.
            ec3_1_f_enabled = m.editable && p->use_factor_f ? 1 : 0;
            ec3_1_kc_choice_enabled = m.editable && !p->use_factor_f ? 1 : 0;
            ec3_1_kc_enabled = m.editable && !p->use_factor_f && !p->kc_from_table_6_6 ? 1 : 0;
            y = EC3_1_Sheet_Row(sheet, y, 23, "6.3.2.2", "", "Biegedrillknicken", n);
            EC3_1_Sheet_Row(sheet, y, 29, "(2)", "Faktor f zur Modifizierung", "Allgemeiner Fall", n);
            Sheet_Add_Check_Box(sheet, 82, y + 11, "von \xBC      ansetzen", n, BLACK, &p->ltb_modify_chi, &m.editable);
            // Fills the gap in the check box text with the subscript, 32 right of the box's x.
            Sheet_Add_Text(sheet, 82 + 32, y + 13, "LT", NAD_DIALOG_FONT_SMALL, BLACK, 0);
            y += 29;
            y = EC3_1_Sheet_Row(sheet, y, 29, "6.3.2.3", "", "Biegedrillknicken gewalzter oder", n);
            Second_Line(sheet, y - 29, "gleichartig geschwei\xE1ter Querschnitte");
            Symbol(sheet, 67, y, "\xC5", "LT,0");
            Sheet_Add_Number_Field(sheet, 136, y, &p->lambda_lt0, "%5.2f", n, BLACK, &m.editable);
            y = EC3_1_Sheet_Row(sheet, y, 18, "(1)", "", "", n);
            Symbol(sheet, 67, y, "\xBB", "");
            Sheet_Add_Number_Field(sheet, 136, y, &p->beta_lt, "%5.2f", n, BLACK, &m.editable);
            y = EC3_1_Sheet_Row(sheet, y, 18, "", "", "", n);
            Sheet_Add_Check_Box(sheet, 82, y, "Faktor f vorgeben", n, BLACK, &p->use_factor_f, &m.editable);
            y = EC3_1_Sheet_Row(sheet, y, 18, "(2)", "", "Abminderungsfaktor \xBC", n);
            Sheet_Add_Number_Field(sheet, 136, y, &p->factor_f, "%5.3f", n, BLACK, &ec3_1_f_enabled);
            y = EC3_1_Sheet_Row(sheet, y, 18, "", "", "", n);
            // The subscript of k is a text of its own and has no enabling int, so it gets its grey
            // here to match the button it belongs to.
            const int grey = ec3_1_kc_choice_enabled ? BLACK : Nearest_RGB_Color(192, 192, 192);
            // This button and the one on the next row share one int, with 1 for the table and 0
            // for a value given by hand.
            Sheet_Add_Radio_Button(sheet, 82, y, "aus Tabelle 6.6", n, BLACK, 1, &p->kc_from_table_6_6,
                                   &ec3_1_kc_choice_enabled);
            y = EC3_1_Sheet_Row(sheet, y, 18, "(2)", "", "Korrekturbeiwert k", n);
            Sheet_Add_Radio_Button(sheet, 82, y, "k   vorgeben", n, BLACK, 0, &p->kc_from_table_6_6,
                                   &ec3_1_kc_choice_enabled);
            Sheet_Add_Text(sheet, 82 + 8, y + 2, "c", NAD_DIALOG_FONT_SMALL, grey, 0);
            // Moved 40 to the right of the usual field column to clear the button's text on the
            // same line.
            Sheet_Add_Number_Field(sheet, 136 + 40, y, &p->kc, "%5.3f", n, BLACK, &ec3_1_kc_enabled);
            y = EC3_1_Sheet_Row(sheet, y, 18, "", "", "", n);
        }
    }
    if (item[9]) {
        // The same spacing as between the sections of EC3_8_Parameter_Dialog: the bar begins 7
        // below the last row.
        const int b2 = y + 20;
        Sheet_Add_Area(sheet, 4, b2 - 13, 382, b2 + 6, m.bar_colour);
        Sheet_Add_Check_Box(sheet, 26, b2, "EN 1993-1-2 (Eurocode 3, Brandfall)", NAD_DIALOG_FONT_HEADING, BLACK,
                            &ec3_1_dialog_expanded[1], &m.titles_enabled);
        // Set before the test, so a collapsed section still reports the line below its bar.
        y = b2 + 6;
        if (ec3_1_dialog_expanded[1]) {
            EC3_1_Sheet_Row(sheet, b2 + 24, 6, "", "", "", NAD_DIALOG_FONT_HEADING);
            Head(sheet, m, b2 + 30, b2 + 36);
            y = EC3_1_Sheet_Row(sheet, b2 + 60, 23, "2.3", "", "Mechanisches Verhalten", n);
            Symbol(sheet, 67, y, "\xC0", "M,fi");
            Sheet_Add_Number_Field(sheet, 136, y, &p->gamma_m_fi, "%5.2f", n, BLACK, &m.editable);
            y = EC3_1_Sheet_Row(sheet, y, 18, "(1)", "", "Materialsicherheit (Brandfall)", n);
        }
    }
    *y_inout = y;
}

// Puts modules and expanded flags back to their values at program start, so the next build looks
// its colours up again. The three enabling ints of the buckling rows are left out, since a build
// that shows those rows sets them first.
void NAD_Dialogs_Reset()
{
    ec6_module = NAD_DIALOG_MODULE{};
    ec9_module = NAD_DIALOG_MODULE{};
    ec3_8_module = NAD_DIALOG_MODULE{};
    ec3_1_module = NAD_DIALOG_MODULE{};
    ec3_1_dialog_expanded[0] = 1;
    ec3_1_dialog_expanded[1] = 0;
    ec6_dialog_expanded = 1;
    ec3_8_dialog_expanded[0] = 1;
    ec3_8_dialog_expanded[1] = ec3_8_dialog_expanded[2] = ec3_8_dialog_expanded[3] = 0;
}

// Makes Begin, which is local to this file, available to sheets that keep a module of their own.
// It belongs before their first NAD_Dialog_Row, which reads the colours and row_top set here.
void NAD_Dialog_Begin(NAD_DIALOG_MODULE& m, int editable, int row_top)
{
    Begin(m, editable, row_top);
}
