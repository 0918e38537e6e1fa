// The sheet of the EN 1995 (timber) annex parameters: eight sections that
// place their fields on parts of one table picture, and the clause table of
// the basic standard.

#include "legacysheets/nad_dialog.h"

#include "annex/nad.h"
#include "legacysheets/sheet.h"
#include "platform/pixel.h"
#include "platform/screen.h"

int ec5_dialog_expanded[EC5_PRINT_ITEMS] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

namespace {

NAD_DIALOG_MODULE ec5_module;
// The k_cr fields of the crack-factor table: editable only in an editable
// build whose crack-factor mode was 1 (the two values) when it was built.
int ec5_kcr_enabled = 0;
// The check box "k_cr nach NA-DE anwenden" shows whether the mode is 2; its
// callback writes the mode into the set of the last build.
int ec5_kcr_switch = 0;
EC5_PARAMETER* ec5_dialog_set = nullptr;

constexpr int BLACK = 0;
constexpr int N = NAD_DIALOG_FONT_NORMAL;
constexpr int TEXT_FONT = 0x41006;
constexpr int HEAD_LINE_FONT = 0x21004;
constexpr const char* FORMAT = "%4.2f";
constexpr const char* GAMMA_FORMAT = "%5.2f";

// The nine strips of the table picture: the image number n is index n - 1.
struct TABLE_IMAGE {
    int width, height, top;
};
constexpr TABLE_IMAGE table_images[9] = {{368, 130, 0},   {368, 95, 142},  {368, 60, 244},
                                         {368, 105, 310}, {368, 123, 418}, {376, 157, 540},
                                         {376, 129, 700}, {376, 112, 832}, {376, 109, 940}};
// The draw items' user data: each points at its image number.
int image_numbers[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

void Image(int sheet, int n, int y1, int y2)
{
    Sheet_Add_Draw_Item(sheet, 16, y1, 410, y2, &image_numbers[n - 1], EC5_Draw_Table_Image);
}

void Field(int sheet, int x, int y, double* value, const char* format = FORMAT, int* active = nullptr)
{
    Sheet_Add_Number_Field(sheet, x, y, value, format, N, BLACK, active ? active : &ec5_module.editable);
}

// The switches' texts are in the small font, so that most of them end
// before the explanation column.
void Check(int sheet, int x, int y, const char* text, int* value)
{
    Sheet_Add_Check_Box(sheet, x, y, text, NAD_DIALOG_FONT_SMALL, BLACK, value, &ec5_module.editable);
}

// A section title at T with its bar; returns whether it is expanded.
bool Title(int sheet, int t, const char* title, int item)
{
    Sheet_Add_Area(sheet, 4, t - 13, 382, t + 6, ec5_module.bar_colour);
    Sheet_Add_Check_Box(sheet, 26, t, title, NAD_DIALOG_FONT_HEADING, BLACK, &ec5_dialog_expanded[item],
                        &ec5_module.titles_enabled);
    return ec5_dialog_expanded[item] != 0;
}

// The sections on the table picture, in sheet order. Each returns its
// expanded height.
int Material_Factors(int sheet, int t, EC5_PARAMETER* p)
{
    Image(sheet, 5, t + 13, t + 153);
    Field(sheet, 201, t + 49, &p->gamma_m_solid_timber);
    Field(sheet, 201, t + 71, &p->gamma_m_glulam);
    Field(sheet, 201, t + 125, &p->gamma_m_accidental);
    Image(sheet, 8, t + 148, t + 288);
    Field(sheet, 201, t + 183, &p->gamma_m_fire);
    return 263;
}

int Modification_Factors(int sheet, int t, EC5_PARAMETER* p)
{
    Sheet_Add_Text(sheet, 16, t + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):", TEXT_FONT,
                   BLACK, 0);
    Image(sheet, 1, t + 35, t + 175);
    for (int i = 0; i < EC5_KLED_COUNT; ++i)
        for (int j = 0; j < EC5_NKL_COUNT; ++j)
            Field(sheet, 94 + 54 * j, t + 86 + 18 * i, &p->k_mod[i][j]);
    Sheet_Add_Text(sheet, 16, t + 185, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):", TEXT_FONT,
                   BLACK, 0);
    Image(sheet, 2, t + 195, t + 285);
    Check(sheet, 38, t + 208, "                                   ", &p->kmod_na1_index_b);
    return 310;
}

int Creep_Factors(int sheet, int t, EC5_PARAMETER* p)
{
    Sheet_Add_Text(sheet, 16, t + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):", TEXT_FONT,
                   BLACK, 0);
    Image(sheet, 3, t + 35, t + 175);
    const int x[EC5_NKL_COUNT] = {92, 146, 200};
    for (int j = 0; j < EC5_NKL_COUNT; ++j)
        Field(sheet, x[j], t + 87, &p->k_def[j]);
    return 120;
}

int Deflection_Limits(int sheet, int t, EC5_PARAMETER* p)
{
    Sheet_Add_Text(sheet, 16, t + 25, "gem\x84\xE1 DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:", TEXT_FONT, BLACK, 0);
    Image(sheet, 4, t + 35, t + 140);
    // Rows w_inst, w_fin, w_net,fin; the denominators x of l/x for a beam
    // on two supports and for a cantilever.
    const int y[3] = {90, 111, 132};
    for (int i = 0; i < 3; ++i) {
        Field(sheet, 106, t + y[i], &p->w_limits[i][0], "%3.0f");
        Field(sheet, 170, t + y[i], &p->w_limits[i][1], "%3.0f");
    }
    return 165;
}

int Crack_Factor(int sheet, int t, EC5_PARAMETER* p)
{
    Image(sheet, 6, t + 10, t + 170);
    Sheet_Add_Radio_Button(sheet, 114, t + 73, "        ", N, BLACK, 1, &p->k_cr_rule, &ec5_module.editable);
    Sheet_Add_Radio_Button(sheet, 114, t + 116, "        ", N, BLACK, 2, &p->k_cr_rule, &ec5_module.editable);
    Field(sheet, 187, t + 72, &p->k_cr_solid_glulam, FORMAT, &ec5_kcr_enabled);
    Field(sheet, 187, t + 90, &p->k_cr_other, FORMAT, &ec5_kcr_enabled);
    return 185;
}

int Torsion(int sheet, int t, EC5_PARAMETER* p)
{
    Image(sheet, 9, t + 10, t + 170);
    Field(sheet, 290, t + 90, &p->k_shape_factor);
    Field(sheet, 290, t + 108, &p->k_shape_max);
    return 140;
}

int Third_Check(int sheet, int t, EC5_PARAMETER* p)
{
    Image(sheet, 7, t + 10, t + 140);
    const char* blanks = "                  ";
    Sheet_Add_Radio_Button(sheet, 160, t + 94, blanks, N, BLACK, 1, &p->w_net_fin_combination, &ec5_module.editable);
    Sheet_Add_Radio_Button(sheet, 160, t + 115, blanks, N, BLACK, 2, &p->w_net_fin_combination,
                           &ec5_module.editable);
    return 160;
}

int Lateral_Torsional_Buckling(int sheet, int t, EC5_PARAMETER* p)
{
    Sheet_Add_Text(sheet, 16, t + 25, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gem\x84\xE1 NCI Zu 6.3.3(2)", TEXT_FONT,
                   BLACK, 0);
    Sheet_Add_Text(sheet, 16, t + 45, "Faktor                   (nur f\x81r Brettschichtholz)", N, BLACK, 0);
    Field(sheet, 76, t + 45, &p->ltb_glulam_factor);
    return 65;
}

// ---------------------------------------------------------------------------
// The clause table of EN 1995-1-1.

void Gamma_Row(int sheet, int& y, double* value, const char* meaning, const char* clause = "")
{
    Sheet_Add_Text(sheet, 67, y, "\xC0", N, BLACK, 0);
    Sheet_Add_Text(sheet, 75, y + 2, "M", NAD_DIALOG_FONT_SMALL, BLACK, 0);
    Field(sheet, 136, y, value, GAMMA_FORMAT);
    y = EC5_Sheet_Row(sheet, y, 18, clause, "", meaning, N);
}

// A row with a switch in the symbol column. The box stands left of x 62 on
// the clause column's shading and its text may reach into the explanation
// column: both come after the row's shading.
void Switch_Row(int sheet, int& y, int height, const char* clause, const char* text, int* value,
                const char* meaning)
{
    const int row = y;
    y = EC5_Sheet_Row(sheet, y, height, clause, "", meaning, N);
    Check(sheet, 62, row, text, value);
}

int Basic_Standard(int sheet, int a, EC5_PARAMETER* p)
{
    const int t = a + 15;
    if (!Title(sheet, t, "EN 1995-1-1 (Eurocode 5, Grundnorm)", 7))
        return t + 6;
    EC5_Sheet_Row(sheet, a + 34, 6, "", "", "", N);
    EC5_Sheet_Row(sheet, a + 45, 0, "Kapitel", "Parameter", "Erl\x84uterung", NAD_DIALOG_FONT_HEADING);
    Sheet_Add_Line(sheet, 4, a + 51, 382, a + 51, BLACK);
    int y = t + 60;
    y = EC5_Sheet_Row(sheet, y, 23, "2.3.1.2", "", "Zuordnung von Einwirkungen zu", N);
    Switch_Row(sheet, y, 18, "(2)P", "Tabelle NA.1 anwenden", &p->use_table_na1, "Klassen der Lasteinwirkungsdauer");
    y = EC5_Sheet_Row(sheet, y, 23, "2.4.1", "", "Teilsicherheitsbeiwerte", N);
    Gamma_Row(sheet, y, &p->gamma_m_solid_timber, "Vollholz", "Tab. 2.3");
    Gamma_Row(sheet, y, &p->gamma_m_glulam, "Brettschichtholz");
    Gamma_Row(sheet, y, &p->gamma_m_clt, "Brettsperrholz");
    Gamma_Row(sheet, y, &p->gamma_m_lvl_plywood_osb, "LVL, Sperrholz, OSB");
    Gamma_Row(sheet, y, &p->gamma_m_particleboard, "Spanplatten");
    Gamma_Row(sheet, y, &p->gamma_m_hard_fibreboard, "Harte Faserplatten");
    Gamma_Row(sheet, y, &p->gamma_m_medium_fibreboard, "Mittelharte Faserplatten");
    Gamma_Row(sheet, y, &p->gamma_m_mdf, "MDF-Faserplatten");
    Gamma_Row(sheet, y, &p->gamma_m_soft_fibreboard, "Weiche Faserplatten");
    Gamma_Row(sheet, y, &p->gamma_m_connections, "Verbindungen");
    Gamma_Row(sheet, y, &p->gamma_m_punched_plates, "Nagelplatten");
    Gamma_Row(sheet, y, &p->gamma_m_accidental, "Au\xE1" "ergew\x94hnliche Kombinationen");
    if (p->na_deutschland) {
        Gamma_Row(sheet, y, &p->gamma_m_steel_in_connections, "Stahl in Verbindungen");
        Gamma_Row(sheet, y, &p->gamma_m_gypsum, "Gipskarton, etc.");
        Switch_Row(sheet, y, 23, "3.1.3", "Tabelle NA.4 anwenden", &p->use_table_na4, "Modifikationsbeiwerte");
        Switch_Row(sheet, y, 23, "8.3.2", "Tabelle NA.15 anwenden", &p->use_table_na15,
                   "fax, fhead f\x81r profilierte N\x84gel");
        y = EC5_Sheet_Row(sheet, y, 23, "8.3.1.2", "", "Holz-Holz-Nagelverbindungen", N);
        Switch_Row(sheet, y, 18, "(2)P", "NA.11 anwenden", &p->use_na11, "Einschlagtiefen > 4 d");
        y = EC5_Sheet_Row(sheet, y, 23, "6.1.7", "", "GZT: Schub", N);
        // The switch stands for crack-factor mode 2 (after NA-DE) against 1
        // (the two values of the crack-factor table).
        ec5_kcr_switch = p->k_cr_rule == 2 ? 1 : 0;
        EC5_Sheet_Row(sheet, y, 18, "(2)", "", "", N);
        Check(sheet, 62, y, "k    nach NA-DE anwenden", &ec5_kcr_switch);
        Sheet_Set_Item_Callback(sheet, EC5_Kcr_Switch_Changed);
        Sheet_Add_Text(sheet, 69, y + 2, "cr", NAD_DIALOG_FONT_SMALL, BLACK, 0);
        y += 18;
        y = EC5_Sheet_Row(sheet, y, 23, "8.5.3", "", "Gewindestangen zulassen", N);
        Switch_Row(sheet, y, 18, "(2)", "Gewindestangen nach NA-DE", &p->allow_threaded_rods, "");
        y = EC5_Sheet_Row(sheet, y, 23, "6.3.3", "", "Biegedrillknicknachweis", N);
        Switch_Row(sheet, y, 18, "(7)", "Biegedrillknicken nach NA-DE", &p->ltb_na_de, "");
        y = EC5_Sheet_Row(sheet, y, 23, "8.2.4", "", "Verbindungsmittel", N);
        Switch_Row(sheet, y, 18, "(1)", "Vereinfachtes Verfahren nach NA-DE", &p->simplified_fasteners_na_de, "");
        y = EC5_Sheet_Row(sheet, y, 23, "9.2.4.2", "", "Wandscheiben Verfahren A", N);
        Switch_Row(sheet, y, 18, "", "NA.20 anwenden", &p->reduce_wall_capacity_na20,
                   "Abminderung d. Tragf\x84higkeit");
        Switch_Row(sheet, y, 18, "", "NA.21 anwenden", &p->increase_sill_bearing_na21, "Erh\x94hung d. Tragf\x84higkeit");
        Switch_Row(sheet, y, 18, "", "NA.8.1.6 anwenden", &p->reduce_tension_na816, "Zugverbindungen");
        Switch_Row(sheet, y, 18, "", "NA.8.6 (NA.7) anwenden", &p->enlarge_holes_na7, "Bohrloch Stahlteil");
    } else {
        y = EC5_Sheet_Row(sheet, y, 23, "6.1.7", "", "GZT: Schub", N);
        auto kcr = [&](const char* clause, double* value, const char* meaning) {
            Sheet_Add_Text(sheet, 67, y, "k", N, BLACK, 0);
            Sheet_Add_Text(sheet, 75, y + 2, "cr", NAD_DIALOG_FONT_SMALL, BLACK, 0);
            Field(sheet, 136, y, value, GAMMA_FORMAT);
            y = EC5_Sheet_Row(sheet, y, 18, clause, "", meaning, N);
        };
        kcr("(2)", &p->k_cr_solid_glulam, "Voll- und Brettschichtholz");
        kcr("", &p->k_cr_other, "Andere");
    }
    return y;
}

}  // namespace

int EC5_Sheet_Row(int sheet, int y, int height, const char* clause, const char* symbol, const char* explanation,
                  int font)
{
    if (height == 0) {
        NAD_Dialog_Row(sheet, ec5_module, y, 0, clause, symbol, explanation, font);
        return y;
    }
    return NAD_Dialog_Row(sheet, ec5_module, y, height == 1 ? 2 : height, clause, symbol, explanation, font);
}

void EC5_Draw_Table_Image(int x1, int y1, int x2, int y2, void* user)
{
    (void)x2;
    (void)y2;
    const int* number = static_cast<const int*>(user);
    if (!number || *number < 1 || *number > 9)
        return;
    const TABLE_IMAGE& image = table_images[*number - 1];
    pxDrawPartialTransparentDIB("NAD\\EC5TravoNads.bmp", 0, image.top, image.width, image.top + image.height, x1, y1,
                                x1 + image.width, y1 + image.height, 201, -1, 255, 251, 240);
}

void EC5_Kcr_Switch_Changed(int value, double* number)
{
    (void)number;
    if (ec5_dialog_set)
        ec5_dialog_set->k_cr_rule = value ? 2 : 1;
}

void EC5_Parameter_Dialog(int sheet, EC5_PARAMETER* p, int editable)
{
    if (!p || !Sheet_Slot(sheet))
        return;
    Read_Application_Table();
    EC5_Print_Item_Flags();
    NAD_DIALOG_MODULE& m = ec5_module;
    NAD_Dialog_Begin(m, editable, 10);
    ec5_kcr_enabled = m.editable && p->k_cr_rule == 1 ? 1 : 0;
    ec5_dialog_set = p;
    Sheet_Clear(sheet);
    const int* item = ec5_print_items;
    int t = 20;
    if (item[0]) {
        Sheet_Add_Text(sheet, 6, 20, "Parameter f\x81r alle varn-Stabwerksprogramme", HEAD_LINE_FONT, BLACK, 0);
        t = 45;
    }
    struct Section {
        int item;
        const char* title;
        int (*content)(int sheet, int t, EC5_PARAMETER* p);
    } sections[] = {
        {1, "Materialsicherheitsbeiwerte", Material_Factors},
        {2, "Modifikationsbeiwerte", Modification_Factors},
        {3, "Verformungsbeiwerte", Creep_Factors},
        {4, "Verformungsgrenzwerte", Deflection_Limits},
        {5, "Tragf\x84higkeit: Rissfaktor", Crack_Factor},
        {8, "Tragf\x84higkeit: Nachweis der Torsionsspannungen", Torsion},
        {6, "Gebrauchstauglichkeit: 3. Teilnachweis", Third_Check},
        {0, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit", Lateral_Torsional_Buckling},
    };
    for (const Section& s : sections) {
        if (!item[s.item])
            continue;
        t += Title(sheet, t, s.title, s.item) ? s.content(sheet, t, p) : 25;
    }
    if (item[7])
        Basic_Standard(sheet, t, p);
    Sheet_Layout(sheet);
}

int EC5_Dialog_Idle()
{
    return 0;
}

void EC5_Dialog_Reset()
{
    ec5_module = NAD_DIALOG_MODULE{};
    ec5_kcr_enabled = 0;
    ec5_kcr_switch = 0;
    ec5_dialog_set = nullptr;
    for (int& flag : ec5_dialog_expanded)
        flag = 1;
}
