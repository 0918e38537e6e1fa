// The sheet of the EN 1990 load factors: a picture of each annex table with
// the number fields standing in its cells.

#include "legacysheets/nad_dialog.h"

#include "annex/nad.h"
#include "annex/nadtables.h"
#include "legacysheets/sheet.h"
#include "platform/pixel.h"

int ec0_dialog_expanded[EC0_PRINT_ITEMS] = {1, 1};

namespace {

struct EC0_DIALOG_STATE {
    int bar_colour = 0;
    int background = 0;
    bool colours_made = false;
    int editable = 0;
    int titles_enabled = 1;
};

EC0_DIALOG_STATE ec0_state;

constexpr int BLACK = 0;
constexpr int TITLE_FONT = 0x11004;
constexpr const char* GAMMA_FORMAT = "%5.2f";
constexpr const char* PSI_FORMAT = "%4.2f";
// The check box of a title: blanks over the title text, so that a click on
// the title toggles the part.
constexpr const char* TITLE_BLANKS = "                         ";

// The bar and the title of a part whose title line is 14 + offset.
void Title(int sheet, int offset, const char* title, int* expanded)
{
    EC0_DIALOG_STATE& s = ec0_state;
    Sheet_Add_Area(sheet, 10, 14 + offset, 350, 33 + offset, s.bar_colour);
    Sheet_Add_Check_Box(sheet, 35, 28 + offset, TITLE_BLANKS, TITLE_FONT, BLACK, expanded, &s.titles_enabled);
    Sheet_Add_Text(sheet, 35, 29 + offset, title, TITLE_FONT, BLACK, 0);
}

// The pictures show the sheet's background around their tables, which is
// therefore drawn transparent.
void Picture(int sheet, const char* file, int x1, int y1, int x2, int y2)
{
    Sheet_Add_Bitmap(sheet, file, x1, y1, x2, y2, ec0_state.background);
}

void Gamma(int sheet, int y, double* pair)
{
    Sheet_Add_Number_Field(sheet, 262, y, &pair[0], GAMMA_FORMAT, NAD_DIALOG_FONT_NORMAL, BLACK, &ec0_state.editable);
    Sheet_Add_Number_Field(sheet, 321, y, &pair[1], GAMMA_FORMAT, NAD_DIALOG_FONT_NORMAL, BLACK, &ec0_state.editable);
}

void Psi(int sheet, int x, int y, double* value)
{
    Sheet_Add_Number_Field(sheet, x, y, value, PSI_FORMAT, NAD_DIALOG_FONT_NORMAL, BLACK, &ec0_state.editable);
}

void Building_Part(int sheet, EC0_PARAMETER* p)
{
    Title(sheet, 0, "Faktoren f\x81r den Hochbau", &ec0_dialog_expanded[0]);
    if (!ec0_dialog_expanded[0])
        return;
    Picture(sheet, "NAD\\NAD-Kbws.bmp", 0, 30, 519, 1530);
    // Actions A0 ... A4 of the persistent and the serviceability tables,
    // A0 ... A5 of the accidental one; the seismic table has no row for
    // the accidental action A5 and ends with the earthquake A6.
    for (int k = 0; k <= 4; ++k)
        Gamma(sheet, 124 + 22 * k, p->bld_gamma_persistent[k]);
    for (int k = 0; k <= 5; ++k)
        Gamma(sheet, 369 + 22 * k, p->bld_gamma_accidental[k]);
    for (int k = 0; k <= 6; ++k)
        if (k != 5)
            Gamma(sheet, 613 + 22 * k, p->bld_gamma_seismic[k]);
    for (int k = 0; k <= 4; ++k)
        Gamma(sheet, 861 + 22 * k, p->bld_gamma_sls[k]);
    // The combination rows come in three groups (categories A to D, E to H,
    // the other actions) with one empty row between groups.
    for (int i = 0; i < EC0_BLD_PSI_ROWS; ++i) {
        const int g = i <= 2 ? 0 : (i <= 5 ? 1 : 2);
        for (int j = 0; j < 4; ++j)
            Psi(sheet, 231 + 50 * j, 1113 + 22 * (i + g), &p->bld_psi[i][j]);
    }
}

void Bridge_Part(int sheet, EC0_PARAMETER* p, int b)
{
    Title(sheet, b, "Faktoren f\x81r den Br\x81" "ckenbau", &ec0_dialog_expanded[1]);
    if (!ec0_dialog_expanded[1])
        return;
    // The four tables of partial factors: the actions B0 ... B10, then the
    // temperature B12; the accidental table adds B13, the seismic one B14.
    // Row B11 (construction) has no field.
    struct Table {
        const char* file;
        int top, bottom, first;
        double (*pairs)[2];
        int last_row;
    } tables[] = {{"NAD\\NAD_bridge_str_b.bmp", 29, 404, 123, p->brg_gamma_persistent, 12},
                  {"NAD\\NAD_bridge_ausser.bmp", 415, 815, 509, p->brg_gamma_accidental, 13},
                  {"NAD\\NAD_bridge_erdbeben.bmp", 823, 1223, 917, p->brg_gamma_seismic, 14},
                  {"NAD\\NAD_bridge_gebrauch.bmp", 1231, 1606, 1325, p->brg_gamma_sls, 12}};
    for (const Table& t : tables) {
        Picture(sheet, t.file, 0, t.top + b, 381, t.bottom + b);
        for (int k = 0; k <= 10; ++k)
            Gamma(sheet, t.first + 22 * k + b, t.pairs[k]);
        Gamma(sheet, t.first + 22 * 12 + b, t.pairs[12]);
        if (t.last_row > 12)
            Gamma(sheet, t.first + 22 * 13 + b, t.pairs[t.last_row]);
    }
    Picture(sheet, "NAD\\NAD_bridge_str_psi.bmp", 0, 1617 + b, 381, 2017 + b);
    for (int i = 0; i < EC0_ROAD_ROWS; ++i)
        for (int j = 0; j < 3; ++j)
            Psi(sheet, 231 + 50 * j, 1692 + 22 * i + b, &p->road_psi[i][j]);
    Picture(sheet, "NAD\\NAD_bridge_fuss_psi.bmp", 0, 2005 + b, 381, 2246 + b);
    for (int i = 0; i < EC0_FOOT_ROWS; ++i)
        for (int j = 0; j < 3; ++j)
            Psi(sheet, 231 + 50 * j, 2080 + 22 * i + b, &p->foot_psi[i][j]);
    Picture(sheet, "NAD\\NAD_bridge_bahn_psi.bmp", 0, 2239 + b, 381, 3103 + b);
    // LM 71, SW/0 and the earth pressure row (8) have the factor a of the
    // loaded tracks as psi1, given below the table; the earth pressure row
    // takes two lines.
    for (int i = 0; i < EC0_RAIL_ROWS; ++i) {
        const int y = (i <= 8 ? 2314 + 22 * i : 2530 + 22 * (i - 9)) + b;
        for (int j = 0; j < 3; ++j)
            if (j != 1 || (i != 0 && i != 1 && i != 8))
                Psi(sheet, 231 + 50 * j, y, &p->rail_psi[i][j]);
    }
    for (int k = 0; k < 3; ++k)
        Psi(sheet, 281, 3044 + 22 * k + b, &p->rail_alpha[k]);
}

}  // namespace

void EC0_Parameter_Dialog(int sheet, EC0_PARAMETER* p, int editable)
{
    if (!p || !Sheet_Slot(sheet))
        return;
    Read_Application_Table();
    EC0_Print_Item_Flags();
    EC0_DIALOG_STATE& s = ec0_state;
    if (!s.colours_made) {
        s.bar_colour = Nearest_RGB_Color(83, 217, 190);
        s.background = Nearest_RGB_Color(255, 251, 240);
        s.colours_made = true;
    }
    s.editable = editable ? 1 : 0;
    Sheet_Clear(sheet);
    int b = 0;
    if (ec0_print_items[0]) {
        Building_Part(sheet, p);
        b = ec0_dialog_expanded[0] ? 1541 : 30;
    }
    if (ec0_print_items[1])
        Bridge_Part(sheet, p, b);
    Sheet_Layout(sheet);
}

int EC0_Dialog_Idle()
{
    return 0;
}

void EC0_Dialog_Reset()
{
    ec0_state = EC0_DIALOG_STATE{};
    ec0_dialog_expanded[0] = ec0_dialog_expanded[1] = 1;
}
