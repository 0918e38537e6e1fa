// The annex parameter sheet of EN 1992-1-1 (concrete buildings), EN 1992-1-2
// (fire) and EN 1992-2 (concrete bridges).
//
// A "function" parameter is either a constant or the coefficient x of its
// clause's formula, chosen by two radio buttons on its form switch below the
// value's row: "= Konstante" (1), noted "(Funktion wird ignoriert)", and
// "= Funktion von x" (2) with the formula's picture NAD\NAD_Func*.bmp in the
// explanation column.

#include "legacysheets/nad_dialog.h"

#include "annex/nad.h"
#include "annex/nadtables.h"
#include "legacysheets/sheet.h"

#include <cstdio>
#include <cstring>

// Lays out the EN 1992 parameter set as a column of table rows, with controls that point straight
// at the set's members. EC2_Parameter_Dialog refreshes the item flags and the module state, clears
// the sheet and lets one Builder walk down it, its y passing from section to section. The flags in
// ec2_print_items decide which clauses appear, and the expanded flags here decide whether a
// section has rows at all. Control state lives in the set and in module variables, so it outlasts
// the Builder, which exists during the build alone.
int ec2_dialog_expanded[3] = {1, 0, 1};

namespace {

// Shared by all EN 1992 sheets. Controls receive the address of its editable member, not a copy,
// so a later build with another editable value also changes the int that fields of an earlier
// sheet point at.
NAD_DIALOG_MODULE ec2_module;
// The enabling int of the items that no build lets change: the form switch
// of a torsion row (its shear row above edits it), gamma_M,fi, and under the
// German rules k of 6.4.2.1(3) and k_m of 6.4.2.2(2).
int ec2_never = 0;

constexpr int BLACK = 0;
constexpr int N = NAD_DIALOG_FONT_NORMAL;
constexpr int SMALL = NAD_DIALOG_FONT_SMALL;

// The columns of the parameter column: symbols, the two value columns of
// the factor tables, the single value column, the radio buttons.
constexpr int SYMBOL_X = 67;
constexpr int LEFT_X = 76;
constexpr int VALUE_X = 136;
constexpr int RADIO_X = 87;
// The two value columns of the exposure classes, right of their names.
constexpr int EXPOSURE_X[2] = {96, 150};
// The formula pictures: in the explanation column from 13 above the text
// line of their row, 176 x 18 pixels.
constexpr int PICTURE_X = 206;
// The right edge is inclusive: 206 + 176 - 1 = 381, just inside the explanation column's shading,
// which ends at 382.
constexpr int PICTURE_W = 176;
constexpr int PICTURE_H = 18;

// Holds the drawing position and emits rows from top to bottom. The pointers it hands to the sheet
// lead into the parameter set and the module's static state, never to its own members, so it may
// be a local variable. The set itself has to live as long as the sheet's controls use it.
class Builder {
public:
    Builder(int sheet, EC2_PARAMETER* p, NAD_DIALOG_MODULE& m) : sheet(sheet), p(p), m(m) {}

    // Text line of the next row. Symbol and Field draw at it without moving it, while Row advances
    // it, so whatever belongs beside a row's texts must be added before the Row call.
    int y = 0;

    // A row of the given height at y; y moves below it.
    void Row(int height, const char* clause, const char* explanation)
    {
        // The symbol argument stays empty because Symbol draws symbols itself, in two fonts.
        y = EC2_Sheet_Row(sheet, y, height, clause, "", explanation, N);
    }
    // A clause row, 23 high, or 29 with a second line of explanation.
    void Clause(const char* clause, const char* explanation, const char* second = nullptr)
    {
        // Row has already moved y when the second line is added, hence the subtraction: a clause
        // at y = 100 leaves y at 129, and the second line goes to 129 - 29 + 12 = 112. It stands
        // in the shaded explanation column, so it follows the shading.
        const int height = second ? 29 : 23;
        Row(height, clause, explanation);
        if (second)
            Sheet_Add_Text(sheet, 206, y - height + 12, second, N, BLACK, 0);
    }
    // A symbol: its main text in the normal font, the subscript in the
    // small font 2 lower, 8 to the right of a single glyph or after a longer
    // main text.
    void Symbol(int x, const char* main, const char* subscript = "") const
    {
        Sheet_Add_Text(sheet, x, y, main, N, BLACK, 0);
        if (subscript && *subscript) {
            // The test counts bytes, so it relies on the single-byte character codes used for the
            // Greek letters: "\xC0" has length 1 and takes the fixed shift of 8. A two-byte main
            // text such as "\xA3" "c" is measured instead. In a multi-byte encoding a single
            // letter would fall into the wrong branch.
            const int shift = std::strlen(main) == 1 ? 8 : Sheet_Text_Width(main, N) + 1;
            Sheet_Add_Text(sheet, x + shift, y + 2, subscript, SMALL, BLACK, 0);
        }
    }
    void Field(int x, double* value, const char* format = "%5.2f", int* enabled = nullptr) const
    {
        // Without an explicit enabling int the field follows the module's editable flag. Passing
        // &ec2_never keeps a field read-only even in an editable build.
        Sheet_Add_Number_Field(sheet, x, y, value, format, N, BLACK, enabled ? enabled : &m.editable);
    }
    // A value row: paragraph, symbol, field at x 136 and explanation.
    void Value(const char* paragraph, const char* main, const char* subscript, double* value,
               const char* explanation = "", const char* format = "%5.2f", int* enabled = nullptr)
    {
        // Symbol and field come first because Row moves y. Adding them before the shading does no
        // harm: the shading covers x 4 to 56 and 200 to 382, and the parameter column lies
        // between.
        Symbol(SYMBOL_X, main, subscript);
        Field(VALUE_X, value, format, enabled);
        Row(18, paragraph, explanation);
    }
    // The German rules name the annex instead of a value.
    void Annex_Value(const char* paragraph, const char* main, const char* subscript)
    {
        Symbol(SYMBOL_X, main, subscript);
        Sheet_Add_Text(sheet, VALUE_X, y, "s. NA-DE", N, BLACK, 0);
        Row(18, paragraph, "");
    }
    // A function parameter: the value row, then the two switch rows; the
    // switch is read-only with switch_enabled pointing at a 0.
    void Function(const char* paragraph, const char* main, const char* subscript, double* value, int* form,
                  const char* picture, const char* explanation = "", const char* format = "%5.2f",
                  int* switch_enabled = nullptr)
    {
        Value(paragraph, main, subscript, value, explanation, format);
        int* enabled = switch_enabled ? switch_enabled : &m.editable;
        Sheet_Add_Radio_Button(sheet, RADIO_X, y, "= Konstante", N, BLACK, 1, form, enabled);
        Row(18, "", "(Funktion wird ignoriert)");
        Sheet_Add_Radio_Button(sheet, RADIO_X, y, "= Funktion von x", N, BLACK, 2, form, enabled);
        Row(18, "", "");
        Formula(picture, y - 18);
    }
    // A formula picture beside the text line at line, over the row's
    // shading.
    void Formula(const char* picture, int line) const
    {
        Sheet_Add_Bitmap(sheet, picture, PICTURE_X, line - 13, PICTURE_X + PICTURE_W - 1, line - 13 + PICTURE_H - 1,
                         m.row_colour);
    }
    // A section's title bar with its check box at b; when expanded the
    // spacer, the column heads and the rule. The rows start at b + 60, below
    // a collapsed bar at b + 6.
    void Section(int b, const char* title, int* expanded)
    {
        // For b = 20 the bar runs from 7 to 26. Collapsed, y becomes 26. Expanded, the column
        // heads stand at 50, the rule at 56 and the first row at 80. The results of the two row
        // calls below are dropped on purpose, since y is set from b directly.
        Sheet_Add_Area(sheet, 4, b - 13, 382, b + 6, m.bar_colour);
        Sheet_Add_Check_Box(sheet, 26, b, title, NAD_DIALOG_FONT_HEADING, BLACK, expanded, &m.titles_enabled);
        y = b + 6;
        if (!*expanded)
            return;
        EC2_Sheet_Row(sheet, b + 19, 11, "", "", "", N);
        // Height 0 means no shading, so the heads stand on the plain sheet.
        NAD_Dialog_Row(sheet, m, b + 30, 0, "Kapitel", "Parameter", "Erl\x84uterung", NAD_DIALOG_FONT_HEADING);
        Sheet_Add_Line(sheet, 4, b + 36, 382, b + 36, BLACK);
        y = b + 60;
    }

    void Building();
    void Fire();
    void Bridges();

private:
    void Partial_Factors(const int* item);
    void Shear(const int* item);
    void Lightweight(const int* item);
    void Minima(const int* item, bool national);

    int sheet;
    EC2_PARAMETER* p;
    NAD_DIALOG_MODULE& m;
};

void Builder::Partial_Factors(const int* item)
{
    // Programs for bridges only (item 30 clear) edit the bridge factors.
    double* gamma_c = item[30] ? p->gamma_c : p->gamma_c_2;
    // Must use the same condition as gamma_c above, otherwise a row would pair a building factor
    // with a bridge factor.
    double* gamma_s = item[30] ? p->gamma_s : p->gamma_s_2;
    Clause("2.4.2.4", "Teilsicherheitsbeiwerte f\x81r", "Beton und Betonstahl");
    Symbol(LEFT_X, "\xC0", "c");
    Symbol(VALUE_X, "\xC0", "s");
    Row(18, "(1)", "Bemessungssituation:");
    // Some literals are split because a hex escape takes in every following hex digit: "\x81"
    // directly followed by "b" would be read as one longer escape. Keep the split when editing
    // such texts.
    const char* const situations[EC2_SITUATIONS] = {"st\x84ndig und vor\x81" "bergehend", "Erm\x81" "dung",
                                                    "Erdbeben", "au\xE1" "ergew\x94hnlich"};
    // With item 1 clear just the first situation, persistent and transient, gets a row. The
    // factors of the other situations stay in the set but are not shown.
    for (int k = 0; k < (item[1] ? EC2_SITUATIONS : 1); ++k) {
        Field(LEFT_X, &gamma_c[k]);
        Field(VALUE_X, &gamma_s[k]);
        Row(18, "", situations[k]);
    }
    Field(LEFT_X, &p->gamma_c_sls);
    Field(VALUE_X, &p->gamma_s_sls);
    Row(18, "(2)", "Gebrauchstauglichkeit");
    // The same item also makes the EN 1992-2 section appear, but these prestress factors belong to
    // the building section and vanish when that one is collapsed.
    if (item[31]) {
        Clause("5.10.9", "Streuung der Vorspannkraft");
        Symbol(LEFT_X, "r", "sup");
        Symbol(VALUE_X, "r", "inf");
        Row(18, "(1)P", "Verbund:");
        Field(LEFT_X, &p->r_sup_pre);
        Field(VALUE_X, &p->r_inf_pre);
        Row(18, "", "sofort oder ohne Verbund");
        Field(LEFT_X, &p->r_sup_post);
        Field(VALUE_X, &p->r_inf_post);
        Row(18, "", "nachtr\x84glicher Verbund");
    }
}

void Builder::Shear(const int* item)
{
    // The heading depends on item 10 alone, because the row for paragraph (6) further down needs
    // it as well. When item 30 is clear, the clause therefore consists of its heading and that
    // single function parameter.
    if (item[10])
        Clause("6.2.2", "Bauteile ohne", "Querkraftbewehrung");
    if (item[10] && item[30]) {
        Value("(1)", "C", "Rd,c", &p->c_rd_c, "Zahlenwert / \xC0" "c");
        Function("", "\xC7", "min", &p->v_min, &p->form_v_min, "NAD\\NAD_Func2a.bmp", "", "%5.3f");
        Value("", "k", "1", &p->k1_shear);
    }
    if (item[10])
        Function("(6)", "\xC7", "V", &p->nu_shear, &p->form_nu, "NAD\\NAD_Func2b.bmp", "Druckstrebe (Querkraft)",
                 "%5.3f");
    // Torsion has a value of its own but shares form_nu with shear, so choosing constant or
    // function in the shear row decides both. Its buttons show the shared choice and are held
    // read-only through ec2_never.
    if (item[11]) {
        Clause("6.3.2", "Torsion");
        // The switch is the one of the shear row above.
        Function("(4)", "\xC7", "T", &p->nu_torsion, &p->form_nu, "NAD\\NAD_Func2b.bmp", "Druckstrebe (Torsion)",
                 "%5.3f", &ec2_never);
    }
    if (item[10] && item[30]) {
        Clause("6.2.3", "Bauteile mit", "Querkraftbewehrung");
        Value("(2)", "min cot \xB0", "", &p->cot_theta_min, "Grenzen der Neigung");
        Value("", "max cot \xB0", "", &p->cot_theta_max, "der Druckstreben");
        Value("(3)", "\xBA", "cw", &p->alpha_cw, "Druckgurtspannung");
        Function("", "\xC7", "1", &p->nu_1, &p->form_nu_1, "NAD\\NAD_Func7a.bmp", "Druckstrebenfestigkeit", "%5.3f");
    }
}

// Mirrors the shear and torsion rows for lightweight concrete. Item 14 stands for the shear rows
// and item 12 for the torsion row, and the two 11.6 headings appear when either is set. Shear and
// torsion share form_nu_l in the way the normal concrete rows share form_nu.
void Builder::Lightweight(const int* item)
{
    if (item[4]) {
        Clause("11.3.5", "Leichtbeton:", "Abminderungsbeiwerte");
        Value("(1)P", "\xBA", "lcc", &p->alpha_lcc, "Druckfestigkeit");
        Value("(2)P", "\xBA", "lct", &p->alpha_lct, "Zugfestigkeit");
    }
    if (item[14] || item[12])
        Clause("11.6.1", "Leichtbeton: Bauteile", "ohne Querkraftbewehrung");
    if (item[14]) {
        Value("(1)", "C", "lRd,c", &p->c_lrd_c, "Zahlenwert / \xC0" "c");
        Function("", "\xC7", "l,min", &p->v_l_min, &p->form_v_l_min, "NAD\\NAD_Func2c.bmp", "", "%5.3f");
        Value("", "k", "l1", &p->k_l1);
        Function("(2)", "\xC7", "l", &p->nu_l_shear, &p->form_nu_l, "NAD\\NAD_Func2d.bmp", "Druckstrebe (Querkraft)",
                 "%5.3f");
    }
    // The paragraph number is left out when the shear row above has already printed "(2)".
    if (item[12])
        Function(item[14] ? "" : "(2)", "\xC7", "l,T", &p->nu_l_torsion, &p->form_nu_l, "NAD\\NAD_Func2d.bmp",
                 "Druckstrebe (Torsion)", "%5.3f", &ec2_never);
    if (item[14] || item[12]) {
        Clause("11.6.2", "Leichtbeton: Bauteile", "mit Querkraftbewehrung");
        Function("(1)", "\xC7", "1l", &p->nu_1l, &p->form_nu_1l, "NAD\\NAD_Func7b.bmp", "Druckstrebenfestigkeit",
                 "%5.3f");
    }
}

// Minimum reinforcement rows. With national set, the four parameters that have a formula switch
// are replaced by the annex reference and get no control. The plain values beta_1, beta_2 and the
// lower limit for columns keep their fields in both cases.
void Builder::Minima(const int* item, bool national)
{
    if (item[21]) {
        Clause("9.2.1.1", "Mindestbewehrung", "Balken, Platten [cm\xFD]");
        if (national)
            Annex_Value("(1)", "A", "s,min");
        else
            Function("(1)", "A", "s,min", &p->as_min_beam, &p->form_as_min_beam, "NAD\\NAD_Func3a.bmp");
    }
    if (item[22]) {
        Clause("9.2.1.2", "Einspannung am", "Endauflager");
        Value("(1)", "\xBB", "1", &p->beta_1, "Anteil des Feldmoments", "%5.3f");
    }
    if (item[23]) {
        Clause("9.2.1.4", "Feldbewehrung am", "Endauflager");
        Value("(1)", "\xBB", "2", &p->beta_2, "Anteil der Feldbewehrung", "%5.3f");
    }
    if (item[24]) {
        Clause("9.2.2", "Mindestgrad der", "Querkraftbewehrung");
        if (national)
            Annex_Value("(5)", "\xCB", "w,min");
        else
            Function("(5)", "\xCB", "w,min", &p->rho_w_min, &p->form_rho_w_min, "NAD\\NAD_Func3b.bmp", "", "%5.3f");
    }
    if (item[25] && item[30]) {
        Clause("9.5.2", "Mindestbewehrung", "f\x81r St\x81tzen [cm\xFD]");
        if (national)
            Annex_Value("(2)", "A", "s,min");
        else
            Function("(2)", "A", "s,min", &p->as_min_column, &p->form_as_min_column, "NAD\\NAD_Func5.bmp", "",
                     "%5.3f");
        // Stays a field under the German rules too, directly below the annex reference.
        Value("", "\xF2", "", &p->as_min_column_lower, "Untergrenze (Faktor f\x81r Ac)", "%5.3f");
    }
    if (item[26]) {
        Clause("9.6.2", "Mindestbewehrung", "vertikal, W\x84nde [cm\xFD]");
        if (national)
            Annex_Value("(1)", "A", "s,vmin");
        else
            Function("(1)", "A", "s,vmin", &p->as_vmin_wall, &p->form_as_vmin_wall, "NAD\\NAD_Func6.bmp", "",
                     "%5.3f");
    }
}

// Emits the clauses of the building section, apart from small inversions in clause order. A block
// writes its heading only under the condition that also gives it rows, so no heading stands alone.
// A new parameter needs its item test around both.
void Builder::Building()
{
    const int* item = ec2_print_items;
    const bool national = p->annex_version != 0;
    if (item[0])
        Partial_Factors(item);
    // Item 30 marks the building values that have a bridge counterpart. With it clear, these rows
    // disappear here, and Bridges offers the brg_ members under the same clause numbers. The same
    // holds for 6.2.2 (1), 6.2.3, 6.8.7 and 9.5.2.
    if ((item[2] || item[3]) && item[30]) {
        Clause("3.1.6", "Abminderungsbeiwerte", "der Betonfestigkeit");
        if (item[2])
            Value("(1)P", "\xBA", "cc", &p->alpha_cc, "Druckfestigkeit");
        if (item[3])
            Value("(2)P", "\xBA", "ct", &p->alpha_ct, "Zugfestigkeit");
    }
    if (item[6]) {
        Clause("4.4.1.2", "Mindestbetondeckung [cm]");
        Symbol(SYMBOL_X, "Kl.");
        Symbol(EXPOSURE_X[0], "C", "min,dur");
        Symbol(EXPOSURE_X[1], "\xA3" "c", "dur,\xC0");
        Row(18, "(5)", "in Abh\x84ngigkeit von der");
        // The explanations beside the classes; the read-only sheet names
        // the requirement class and the table.
        const char* const beside[5] = {"Expositionsklasse C", "(6) additives Sicherheits-", "element \xA3" "c",
                                       m.editable ? "" : "f\x81r die Anforderungsklasse S4",
                                       m.editable ? "" : "(vgl. Tabelle 4.4N)"};
        // The beside texts continue the sentence begun in the row above and cover the first five
        // classes. The k < 5 test keeps the later rows from reading past that array.
        for (int k = 0; k < EC2_EXPOSURE_CLASSES; ++k) {
            char name[EC2_EXPOSURE_NAME_SIZE + 1];
            // The precision limits the read to the member's size, so a name that fills it
            // completely needs no terminating zero. The extra byte of the buffer holds the one
            // snprintf writes.
            std::snprintf(name, sizeof name, "%.*s", EC2_EXPOSURE_NAME_SIZE, p->exposure_names[k]);
            Sheet_Add_Text(sheet, SYMBOL_X, y, name, N, BLACK, 0);
            Field(EXPOSURE_X[0], &p->c_min_dur[k], "%4.2f");
            Field(EXPOSURE_X[1], &p->dc_dur_gamma[k], "%4.2f");
            Row(18, "", k < 5 ? beside[k] : "");
        }
        Value("(7)", "\xA3" "c", "dur,st", &p->dc_dur_st, "nichtrostender Stahl");
        Value("(8)", "\xA3" "c", "dur,add", &p->dc_dur_add, "zus\x84tzlicher Schutz");
        Clause("4.4.1.3", "Vorhaltema\xE1 f\x81r die", "Betondeckung");
        Value("(1)P", "\xA3" "c", "dev", &p->dc_dev, "[cm]");
    }
    if (item[32]) {
        Clause("5.2", "Imperfektionen");
        Symbol(SYMBOL_X, "\xB0", "0");
        Sheet_Add_Text(sheet, VALUE_X - 22, y, "1/", N, BLACK, 0);
        // The set stores the denominator, not the angle: a value of 200 reads as 1/200. The format
        // shows no decimals.
        Field(VALUE_X, &p->theta_0_denominator, "%5.0f");
        Row(18, "(6)", "Schiefstellung");
    }
    if (item[7]) {
        Clause("5.5", "Berechnung mit", "begrenzter Umlagerung");
        Value("(4)", "k", "1", &p->k1_redist, "Beiwerte zur Begrenzung");
        Function("", "k", "2", &p->k2_redist, &p->form_k2, "NAD\\NAD_Func1.bmp", "der Umlagerung");
        Value("", "k", "3", &p->k3_redist);
        Function("", "k", "4", &p->k4_redist, &p->form_k4, "NAD\\NAD_Func1.bmp");
        Value("", "k", "5", &p->k5_redist);
        Value("", "k", "6", &p->k6_redist);
    }
    if (item[8]) {
        Clause("5.8.3.1", "Schlankheitsgrenze f\x81r", "Einzeldruckglieder");
        if (national)
            Annex_Value("(1)", "\xC5", "lim");
        else
            Function("(1)", "\xC5", "lim", &p->lambda_lim, &p->form_lambda_lim, "NAD\\NAD_Func8.bmp");
    }
    if (item[9]) {
        Clause("5.8.6", "Allgemeines Verfahren");
        Value("(3)", "\xC0", "cE", &p->gamma_ce, "Beiwert f\x81r den E-Modul");
    }
    Shear(item);
    if (item[15]) {
        Clause("6.2.4", "Schub zwischen Steg", "und Gurten");
        Value("(4)", "cot \xB0", "fz", &p->cot_theta_f_tension, "Neigung im Zuggurt");
        Value("", "cot \xB0", "fd", &p->cot_theta_f_compression, "Neigung im Druckgurt");
        Value("(6)", "k", "", &p->k_flange, "ohne Zusatzbewehrung");
    }
    if (item[16]) {
        Clause("6.2.5", "Schub in Fugen");
        const char* const heads[3] = {"c", "\xC6", "\xC7"};
        // The heads sit 8 to the right of their fields' left edges: the fields start at 62, 110
        // and 158, the heads at 70, 118 and 166.
        for (int j = 0; j < 3; ++j)
            Symbol(62 + 48 * j + 8, heads[j]);
        Row(18, "(1)", "Rauhigkeitsbeiwerte f\x81r");
        for (int k = 0; k < EC2_JOINT_KINDS; ++k) {
            // One row gathers entry k of three parallel arrays, so the order here must match the
            // heads c, \xC6, \xC7 above.
            double* values[3] = {&p->joint_c[k], &p->joint_mu[k], &p->joint_nu[k]};
            for (int j = 0; j < 3; ++j)
                Field(62 + 48 * j, values[j], "%4.2f");
            char name[EC2_JOINT_NAME_SIZE + 16];
            // The stored name is an adjective stem completed with "e Fugen", so "glatt" would read
            // "glatte Fugen". The suffix and the terminating zero need 8 bytes of the 16 reserved.
            std::snprintf(name, sizeof name, "%.*se Fugen", EC2_JOINT_NAME_SIZE, p->joint_names[k]);
            Row(18, "", name);
        }
    }
    if (item[17]) {
        Clause("6.8.4", "Erm\x81" "dungsnachweis");
        Value("(1)", "\xC0", "F,fat", &p->gamma_f_fat, "Teilsicherheitsbeiwert");
        if (item[30]) {
            Clause("6.8.7", "Erm\x81" "dung des Betons");
            Value("(1)", "k", "1", &p->k1_fatigue, "Beiwert");
        }
    }
    if (item[18]) {
        Clause("7.3.4", "Berechnung der Rissbreite");
        Value("(3)", "k", "3", &p->k3_crack, "Beiwerte Rissabstand");
        Value("", "k", "4", &p->k4_crack, "Rissbild abgeschlossen", "%5.3f");
    }
    if (item[19]) {
        Clause("7.4.2", "Verformungsbegrenzung", "ohne direkte Berechnung");
        const char* const systems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragtr\x84ger"};
        for (int k = 0; k < 5; ++k)
            Value(k == 0 ? "(2)" : "", "K", "", &p->k_system[k], systems[k]);
        // The read-only sheet names the table of the values.
        if (!m.editable)
            Row(18, "", "(vgl. Tabelle 7.4N)");
    }
    if (item[20]) {
        Clause("8.2", "Abst\x84nde von Betonst\x84hlen");
        Value("(2)", "k", "1", &p->k1_bar_spacing, "lichter Stababstand");
    }
    Minima(item, national);
    Lightweight(item);
    if (item[5]) {
        Clause("12.3.1", "Unbewehrter Beton:", "Abminderungsbeiwerte");
        Value("(1)", "\xBA", "cc,pl", &p->alpha_cc_pl, "Druckfestigkeit");
        Value("", "\xBA", "ct,pl", &p->alpha_ct_pl, "Zugfestigkeit");
    }
    if (item[13]) {
        Clause("12.6.3", "Unbewehrter Beton:", "Beiwert f\x81r Querkraft");
        if (national)
            Annex_Value("(2)", "k", "p");
        else
            Value("(2)", "k", "p", &p->k_p);
    }
}

// Rows of the fire section. Unlike the form switches, its radio buttons are written out here
// because their values and labels differ from those Function provides.
void Builder::Fire()
{
    const int* item = ec2_print_items;
    const bool national = p->annex_version != 0;
    Clause("2.3", "Bemessungswerte der", "Materialeigenschaften");
    Value("(2)", "\xC0", "M,fi", &p->gamma_m_fi, "Materialsicherheitsbeiwert", "%5.2f", &ec2_never);
    Clause("3.2.3", "Betonstahl: Klasse");
    // The steel class counts from 0: N stores 0 and X stores 1, whereas the form switches use 1
    // and 2.
    Sheet_Add_Radio_Button(sheet, RADIO_X, y, "N (Tabelle 3.2a)", N, BLACK, 0, &p->steel_class_fire, &m.editable);
    Row(18, "(5)", "");
    Sheet_Add_Radio_Button(sheet, RADIO_X, y, "X (Tabelle 3.2b)", N, BLACK, 1, &p->steel_class_fire, &m.editable);
    Row(18, "", "");
    Clause("3.3.3", "Thermische", "Leitf\x84higkeit");
    Value("(1)", "x", "", &p->conductivity_factor, "", "%5.3f");
    // 1: the upper or the lower limit as the design options choose.
    Sheet_Add_Radio_Button(sheet, RADIO_X, y, "= Grenzwert", N, BLACK, 1, &p->conductivity_mode, &m.editable);
    Row(18, "", "s. Bemessungsoptionen");
    Sheet_Add_Radio_Button(sheet, RADIO_X, y, "= Funktion von x", N, BLACK, 2, &p->conductivity_mode, &m.editable);
    Row(18, "", "");
    // As in Function, y already lies below the second button's row, so y - 18 puts the picture
    // beside that button.
    Formula("NAD\\NAD_Func4.bmp", y - 18);
    Clause("6.1", "Hochfester Beton");
    const char* const classes[3] = {"1", "2", "3"};
    // Three buttons in one row at x 87, 119 and 151 storing 1, 2 and 3. They share one int, and
    // Row follows after the loop so that they stay on the same line.
    for (int k = 0; k < 3; ++k)
        Sheet_Add_Radio_Button(sheet, RADIO_X + 32 * k, y, classes[k], N, BLACK, k + 1, &p->high_strength_class,
                               &m.editable);
    Row(18, "(5)", "Klasse (Tabelle 6.1N)");
    // One pointer serves both reductions below: under the German rules they are shown but locked,
    // otherwise they follow the editable flag.
    int* german_fixed = national ? &ec2_never : &m.editable;
    if (item[28]) {
        Clause("6.4.2.1", "Querschnittsreduktion");
        Value("(3)", "k", "", &p->k_high_strength, "Beiwert", "%5.3f", german_fixed);
    }
    if (item[29]) {
        Clause("6.4.2.2", "Momententragf\x84higkeit");
        Value("(2)", "k", "m", &p->k_m, "Beiwert", "%5.3f", german_fixed);
    }
}

// Edits the separate brg_ members, so a change here leaves the building values untouched. It does
// not look at annex_version: the column minimum keeps its field and formula switch even where the
// building section names the annex.
void Builder::Bridges()
{
    const int* item = ec2_print_items;
    if (item[2] || item[3]) {
        Clause("3.1.6", "Abminderungsbeiwerte", "der Betonfestigkeit");
        if (item[2])
            Value("(101)P", "\xBA", "cc", &p->brg_alpha_cc, "Druckfestigkeit");
        if (item[3])
            Value("(102)P", "\xBA", "ct", &p->brg_alpha_ct, "Zugfestigkeit");
    }
    if (item[10]) {
        Clause("6.2.2", "Bauteile ohne", "Querkraftbewehrung");
        Value("(101)", "C", "Rd,c", &p->brg_c_rd_c, "Zahlenwert / \xC0" "c");
        Function("", "\xC7", "min", &p->brg_v_min, &p->form_brg_v_min, "NAD\\NAD_Func2a.bmp", "", "%5.3f");
        Value("", "k", "1", &p->brg_k1_shear);
        Clause("6.2.3", "Bauteile mit", "Querkraftbewehrung");
        Value("(2)", "min cot \xB0", "", &p->brg_cot_theta_min, "Grenzen der Neigung");
        Value("", "max cot \xB0", "", &p->brg_cot_theta_max, "der Druckstreben");
        Value("(103)", "\xBA", "cw", &p->brg_alpha_cw, "Druckgurtspannung");
        Function("", "\xC7", "1", &p->brg_nu_1, &p->form_brg_nu_1, "NAD\\NAD_Func7a.bmp", "Druckstrebenfestigkeit",
                 "%5.3f");
    }
    if (item[17]) {
        Clause("6.8.7", "Erm\x81" "dung des Betons");
        Value("(101)", "k", "1", &p->brg_k1_fatigue, "Beiwert");
    }
    // The stress limits have no item of their own and appear together with alpha_cc.
    if (item[2]) {
        Clause("7.2", "Spannungsbegrenzung");
        Value("(102)", "k", "1", &p->brg_k1_stress, "Betondruckspannung");
        Value("(3)", "k", "2", &p->brg_k2, "lineares Kriechen");
        Value("", "k", "3", &p->brg_k3, "Betonstahlspannung");
        Value("", "k", "4", &p->brg_k4, "Stahlspannung aus Zwang");
        Value("", "k", "5", &p->brg_k5, "Spannstahlspannung");
    }
    if (item[25]) {
        Clause("9.5.2", "Mindestbewehrung", "f\x81r St\x81tzen [cm\xFD]");
        Function("(2)", "A", "s,min", &p->brg_as_min_column, &p->form_brg_as_min_column, "NAD\\NAD_Func5.bmp", "",
                 "%5.3f");
        Value("", "\xF2", "", &p->brg_as_min_column_lower, "Untergrenze (Faktor f\x81r Ac)", "%5.3f");
    }
}

}  // namespace

// Draws with the module's current colours and shading offset. NAD_Dialog_Begin sets both, so a
// call before the first build would use the defaults: colour 0 and an offset of 10 instead of 5.
int EC2_Sheet_Row(int sheet, int y, int height, const char* clause, const char* symbol, const char* explanation,
                  int font)
{
    return NAD_Dialog_Row(sheet, ec2_module, y, height, clause, symbol, explanation, font);
}

void EC2_Parameter_Dialog(int sheet, EC2_PARAMETER* p, int editable)
{
    // Returns before Sheet_Clear, so a rejected call leaves the sheet's previous contents in
    // place.
    if (!p || !Sheet_Slot(sheet))
        return;
    Read_Application_Table();
    EC2_Print_Item_Flags();
    NAD_DIALOG_MODULE& m = ec2_module;
    // Has to precede the first row, since rows read the colours and the offset from the module. An
    // offset of 5 starts a row's shading 5 above its text line.
    NAD_Dialog_Begin(m, editable, 5);
    ec2_never = 0;
    Sheet_Clear(sheet);
    Builder b(sheet, p, m);
    // The building bar has no item test, so it appears even in a build for bridges only.
    b.Section(20, "EN 1992-1-1 (Eurocode 2, Hochbau)", &ec2_dialog_expanded[0]);
    if (ec2_dialog_expanded[0])
        b.Building();
    if (ec2_print_items[27]) {
        // The next bar is placed 20 below wherever the previous section ended. With the first
        // section collapsed, y is 26 and this bar's title line is 46. If the section is not shown,
        // y stays put and the bridge section moves up into its place.
        b.Section(b.y + 20, "EN 1992-1-2 (Eurocode 2, Brandfall)", &ec2_dialog_expanded[1]);
        if (ec2_dialog_expanded[1])
            b.Fire();
    }
    if (ec2_print_items[31]) {
        b.Section(b.y + 20, "EN 1992-2 (Eurocode 2, Betonbr\x81" "cken)", &ec2_dialog_expanded[2]);
        if (ec2_dialog_expanded[2])
            b.Bridges();
    }
    // Follows the last row, when the sheet's full contents are known.
    Sheet_Layout(sheet);
}

void EC2_Dialog_Reset()
{
    ec2_module = NAD_DIALOG_MODULE{};
    // These values must match the initialiser of ec2_dialog_expanded, or a reset would differ from
    // a fresh start. Clearing the module also clears colours_made, so the next build makes its
    // colours again. ec2_never needs no reset because a build sets it to 0.
    ec2_dialog_expanded[0] = 1;
    ec2_dialog_expanded[1] = 0;
    ec2_dialog_expanded[2] = 1;
}
