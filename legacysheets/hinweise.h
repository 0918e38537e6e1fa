#ifndef KARN07_LEGACYSHEETS_HINWEISE_H
#define KARN07_LEGACYSHEETS_HINWEISE_H

// Ready-made pieces of the older input pages: picture buttons that start an
// import of load values (from a component of the environment, from an
// ASCII file, a file search) or delete all load collectives; the header and
// legend of tables of factors; and the page "Hinweise", which tells how
// many of the four program hints are switched off and switches them on
// again. Everything draws into the current label sheet
// (legacysheets/sheettext.h); a button stores its value into the target
// int when clicked while *enable is non-zero (the sheet keeps both
// pointers, so they must live as long as the sheet's items).

// Pictures of the buttons (four states side by side: inactive, normal,
// under the mouse, pressed) and the product family's logo.
constexpr const char* IMPORT_BUTTONS_FILE = "SniGrImportButton.bmp";
constexpr const char* DESK_BUTTONS_FILE = "deskbuts.bmp";
constexpr const char* HINT_BUTTON_FILE = "but_hinweise_reaktivieren.bmp";
constexpr const char* FAMILY_LOGO_FILE = "7R-Familie.bmp";
constexpr int FAMILY_LOGO_WIDTH = 55;
constexpr int FAMILY_LOGO_HEIGHT = 14;

int Put_Delete_Load_Cases_Button(int x, int y, const char* comment, int value, int* target, int* enable);
// Enabled only while the environment's internal-force selection tool is
// installed and *enable is non-zero. text null: "Lagergrößen importieren
// aus ".
int Put_Environment_Import_Button(int x, int y, const char* text, int value, int* target, int* enable);
// text null: "Lastkollektive importieren aus".
int Put_Ascii_Import_Button(int x, int y, const char* text, int value, int* target, int* enable);
void Put_Explorer_Button(int x, int y, int value, int* target, int* enable);

// ---------------------------------------------------------------------------
// Factor tables.
constexpr int FACTOR_DESCRIPTION_SIZE = 100;
constexpr int FACTOR_SYMBOL_SIZE = 50;
constexpr int FACTOR_INDEX_SIZE = 10;
constexpr int FACTOR_UNIT_SIZE = 20;

struct FACTOR_COLUMN {
    char description[FACTOR_DESCRIPTION_SIZE] = "Welcher Faktor ?";
    unsigned char flag = 0;
    char symbol[FACTOR_SYMBOL_SIZE] = "???";
    char index[FACTOR_INDEX_SIZE] = "";
    char unit[FACTOR_UNIT_SIZE] = "???";   // or the second header line
    int x = 0;
    int decimals = 6;
    int width = 63;
    int gap = 5;
};

struct FACTOR_TABLE {
    int kind = 0;
    int left = 0;   // left inset
    int settings[5] = {0, 1, 1, 0, 0};
    int count = 0;  // used columns
    FACTOR_COLUMN* columns = nullptr;
    int minimum_right = -1;   // -1: none
};

// The table's defaults and count new columns (x = 68 x column number), all
// in use. Init_Factor_List also hands the columns out.
void Init_Factor_Table(FACTOR_TABLE* table, int count);
void Init_Factor_List(FACTOR_TABLE* table, int count, FACTOR_COLUMN** columns);
// Appends a column after the used ones (x = left inset + 8 + the widths and
// gaps before it); texts longer than their arrays are cut.
FACTOR_COLUMN* Add_Factor_Column(FACTOR_TABLE* table, const char* description, const char* symbol,
                                 const char* index, const char* unit, int decimals, int width, int gap);
int Factor_Table_Width(const FACTOR_TABLE* table);
void Free_Factor_List(FACTOR_TABLE* table);
void Put_Factor_Header(int x, int y, int count, const FACTOR_COLUMN* columns);
void Put_Factor_Header_Of_Table(int x, int y, const FACTOR_TABLE* table);
void Put_Factor_Legend(int x, int y, int count, const FACTOR_COLUMN* columns);

// ---------------------------------------------------------------------------
// The hint page.
constexpr int HINT_SWITCH_COUNT = 4;
struct HINT_SWITCHES {
    int shown[HINT_SWITCH_COUNT] = {1, 1, 1, 1};   // 1 the hint is shown, 0 switched off
};

void Hint_Reactivation_Page(int sheet, HINT_SWITCHES* switches, int width);
// The page's button click (tests press it as the sheet would).
int* Hint_Reactivation_Click();
void Reset_Hint_Page();

#endif
