#include "legacysheets/hinweise.h"

#include "core/ttool.h"
#include "core/zahlwort.h"
#include "legacysheets/sheet.h"
#include "legacysheets/sheettext.h"
#include "legacysheets/sheetworld.h"
#include "platform/nuvpath.h"
#include "platform/pixel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The hand over the picture buttons.
constexpr int BUTTON_CURSOR = 1;

int hint_click = 0;
int hint_button_enable = 0;
// The enable of an import button whose tool is not installed.
int tool_missing = 0;

void Copy_Bounded(char* destination, const char* source, size_t size)
{
    std::snprintf(destination, size, "%s", source ? source : "");
}

}  // namespace

// ---------------------------------------------------------------------------
// Import buttons.

int Put_Delete_Load_Cases_Button(int x, int y, const char* comment, int value, int* target, int* enable)
{
    const int sheet = Current_Text_Sheet();
    if (sheet < 0)
        return 0;
    Sheet_Add_Button(sheet, x, y, 51, 36, IMPORT_BUTTONS_FILE, 36, Nearest_RGB_Color(198, 222, 228), BUTTON_CURSOR,
                     comment, value, target, enable);
    return Put_Text_Label(x + 51, y + 12, ".... alle Lastkollektive l\x94schen", nullptr);
}

int Put_Environment_Import_Button(int x, int y, const char* text, int value, int* target, int* enable)
{
    const int sheet = Current_Text_Sheet();
    if (sheet < 0)
        return 0;
    const bool enabled = Korvamel_Installed() && (!enable || *enable);
    int w = Put_Text_Label(x, y, text ? text : "Lagergr\x94\xE1" "en importieren aus ", nullptr);
    if (enabled) {
        Sheet_Add_Bitmap(sheet, FAMILY_LOGO_FILE, x + w, y - 12, x + w + FAMILY_LOGO_WIDTH,
                         y - 12 + FAMILY_LOGO_HEIGHT, Nearest_RGB_Color(255, 255, 255));
        w += FAMILY_LOGO_WIDTH;
    } else {
        const int grey = 0;
        w += Put_Text_Label(x + w, y, "7R-", &grey);
    }
    w += Put_Text_Label(x + w, y, "Programmen ...", nullptr);
    Sheet_Add_Button(sheet, x + w + 3, y - 23, 51, 33, IMPORT_BUTTONS_FILE, 0, Nearest_RGB_Color(255, 255, 255),
                     BUTTON_CURSOR, "Werte aus NUV-Bauteil\nimportieren", value, target,
                     enabled ? enable : &tool_missing);
    return w + 3 + 51 + 3;
}

int Put_Ascii_Import_Button(int x, int y, const char* text, int value, int* target, int* enable)
{
    const int sheet = Current_Text_Sheet();
    if (sheet < 0)
        return 0;
    const std::string label = std::string(text ? text : "Lastkollektive importieren aus") + " Datei ...";
    const int w = Put_Text_Label(x, y, label.c_str(), enable);
    Sheet_Add_Button(sheet, x + w + 3, y - 16, 51, 36, IMPORT_BUTTONS_FILE, 76, Nearest_RGB_Color(255, 255, 255),
                     BUTTON_CURSOR, "Werte aus ASCII-Datei\nimportieren", value, target, enable);
    return w + 3 + 51 + 3;
}

void Put_Explorer_Button(int x, int y, int value, int* target, int* enable)
{
    const int sheet = Current_Text_Sheet();
    if (sheet < 0)
        return;
    Sheet_Add_Button(sheet, x, y, 38, 38, DESK_BUTTONS_FILE, 250, Nearest_RGB_Color(255, 251, 240), BUTTON_CURSOR,
                     "Aufruf Eplorer um Datei zu finden", value, target, enable);
}

// ---------------------------------------------------------------------------
// Factor tables.

void Init_Factor_Table(FACTOR_TABLE* table, int count)
{
    if (!table)
        return;
    *table = FACTOR_TABLE();
    if (count < 1)
        return;
    table->columns =
        static_cast<FACTOR_COLUMN*>(Tool_Realloc(nullptr, count * static_cast<int>(sizeof(FACTOR_COLUMN)), 1));
    for (int i = 0; i < count; ++i) {
        table->columns[i] = FACTOR_COLUMN();
        table->columns[i].x = 68 * i;
    }
    table->count = count;
}

void Init_Factor_List(FACTOR_TABLE* table, int count, FACTOR_COLUMN** columns)
{
    Init_Factor_Table(table, count);
    if (columns)
        *columns = table ? table->columns : nullptr;
}

int Factor_Table_Width(const FACTOR_TABLE* table)
{
    if (!table)
        return 0;
    int w = table->left + 8;
    for (int i = 0; i < table->count; ++i)
        w += table->columns[i].width + table->columns[i].gap;
    return w;
}

FACTOR_COLUMN* Add_Factor_Column(FACTOR_TABLE* table, const char* description, const char* symbol,
                                 const char* index, const char* unit, int decimals, int width, int gap)
{
    if (!table)
        return nullptr;
    const int x = Factor_Table_Width(table);
    table->columns = static_cast<FACTOR_COLUMN*>(
        Tool_Realloc(table->columns, (table->count + 1) * static_cast<int>(sizeof(FACTOR_COLUMN)), 0));
    FACTOR_COLUMN* c = &table->columns[table->count++];
    *c = FACTOR_COLUMN();
    Copy_Bounded(c->description, description, sizeof c->description);
    Copy_Bounded(c->symbol, symbol, sizeof c->symbol);
    Copy_Bounded(c->index, index, sizeof c->index);
    Copy_Bounded(c->unit, unit, sizeof c->unit);
    c->x = x;
    c->decimals = decimals;
    c->width = width;
    c->gap = gap;
    return c;
}

void Free_Factor_List(FACTOR_TABLE* table)
{
    if (!table)
        return;
    Tool_Free(&table->columns);
    table->count = 0;
}

namespace {

// The symbol (with its index) and the unit line of each column, centred on
// x + column x + shift + width / 2; returns the right end of the last
// column.
int Put_Column_Heads(int x, int y, int count, const FACTOR_COLUMN* columns, int shift, int symbol_y)
{
    const int font = Get_Text_Font();
    const int colour = Get_Text_Color();
    int right = x;
    for (int i = 0; i < count; ++i) {
        const FACTOR_COLUMN& c = columns[i];
        const int centre = x + c.x + shift + c.width / 2;
        Set_Text_Font(LABEL_FONT | LABEL_BOLD);
        Set_Text_Color(Nearest_RGB_Color(0, 0, 0));
        Put_Aligned_Indexed_Label(centre, symbol_y, c.symbol, c.index, 1, 4, nullptr);
        if (c.unit[0]) {
            Set_Text_Font(LABEL_FONT);
            Set_Text_Color(Nearest_RGB_Color(160, 160, 164));
            Put_Aligned_Text_Label(centre, y - 15, c.unit, 1, 4, nullptr);
        }
        right = x + c.x + shift + c.width;
    }
    Set_Text_Font(font);
    Set_Text_Color(colour);
    return right;
}

}  // namespace

void Put_Factor_Header(int x, int y, int count, const FACTOR_COLUMN* columns)
{
    if (Current_Text_Sheet() < 0 || !columns || count < 1)
        return;
    const int right = Put_Column_Heads(x, y, count, columns, 0, y - 31);
    Sheet_World_Line(x, y - 9, right, y - 9);
}

void Put_Factor_Header_Of_Table(int x, int y, const FACTOR_TABLE* table)
{
    if (Current_Text_Sheet() < 0 || !table)
        return;
    bool units = false;
    for (int i = 0; i < table->count; ++i)
        units = units || table->columns[i].unit[0] != 0;
    int right = x;
    if (table->count > 0 && table->columns)
        right = Put_Column_Heads(x, y, table->count, table->columns, -4, units ? y - 31 : y - 16);
    if (table->minimum_right >= 0)
        right = std::max(right, table->minimum_right);
    Sheet_World_Line(x, y - 9, right, y - 9);
}

void Put_Factor_Legend(int x, int y, int count, const FACTOR_COLUMN* columns)
{
    if (Current_Text_Sheet() < 0 || !columns || count < 1)
        return;
    int d = 50;
    for (int i = 0; i < count; ++i)
        d = std::max(d, 8 * static_cast<int>(strnlen(columns[i].symbol, FACTOR_SYMBOL_SIZE)) +
                            6 * static_cast<int>(strnlen(columns[i].index, FACTOR_INDEX_SIZE)) + 5);
    const int colour = Get_Text_Color();
    for (int i = 0; i < count; ++i) {
        const FACTOR_COLUMN& c = columns[i];
        if (!c.description[0])
            continue;
        Set_Text_Color(Nearest_RGB_Color(128, 128, 128));
        Put_Indexed_Label(x, y, c.symbol, c.index, nullptr);
        Set_Text_Color(colour);
        Put_Text_Label(x + d, y, c.description, nullptr);
        y += 18;
    }
}

// ---------------------------------------------------------------------------
// The hint page.

int* Hint_Reactivation_Click() { return &hint_click; }

void Reset_Hint_Page()
{
    hint_click = 0;
    hint_button_enable = 0;
}

void Hint_Reactivation_Page(int sheet, HINT_SWITCHES* switches, int width)
{
    Sheet_Text_Begin(sheet);
    if (!switches || Current_Text_Sheet() < 0)
        return;
    if (hint_click) {
        for (int& s : switches->shown)
            s = 1;
        hint_click = 0;
    }
    int n = 0;
    for (int s : switches->shown)
        n += s == 0 ? 1 : 0;

    const int centre = width / 2;
    Set_Text_Font(LABEL_FONT);
    const std::string first =
        std::string("Von insgesamt ") + Count_Word(HINT_SWITCH_COUNT) + " m\x94glichen Programmhinweisen " +
        (n < 2 ? "ist" : "sind");
    Put_Centred_Label(centre, 50, first.c_str(), nullptr);
    Set_Text_Font(LABEL_FONT | LABEL_SOFT_BOLD);
    Set_Text_Color(Nearest_RGB_Color(0, 95, 0));
    Put_Centred_Label(centre, 75, Count_Word(n), nullptr);
    Set_Text_Font(LABEL_FONT);
    Set_Text_Color(Nearest_RGB_Color(0, 0, 0));
    Put_Centred_Label(centre, 100, "deaktiviert.", nullptr);

    char comment[64];
    std::snprintf(comment, sizeof comment, "%d %s wieder aktivieren", n, n < 2 ? "Hinweis" : "Hinweise");
    hint_button_enable = n >= 1 ? 1 : 0;
    Sheet_Add_Button(sheet, (width - 212) / 2, 130, 212, 21, HINT_BUTTON_FILE, 0, Nearest_RGB_Color(255, 251, 240),
                     BUTTON_CURSOR, comment, 1, &hint_click, &hint_button_enable);

    // The explanation in a grey box, its title set into the frame.
    const int left = (width - 365) / 2 - 3, right = left + 365;
    const int frame = Get_Text_Color();
    Sheet_Add_Area(sheet, left, 202, right, 262, Nearest_RGB_Color(240, 240, 240));
    Sheet_Add_Line(sheet, left, 202, right, 202, frame);
    Sheet_Add_Line(sheet, right, 202, right, 262, frame);
    Sheet_Add_Line(sheet, right, 262, left, 262, frame);
    Sheet_Add_Line(sheet, left, 262, left, 202, frame);
    Set_Text_Font(LABEL_FONT | LABEL_SOFT_BOLD);
    const int title = Text_Width_With_Font("Programmhinweise", LABEL_FONT | LABEL_SOFT_BOLD);
    Sheet_Add_Area(sheet, left + 3, 197, left + 5 + title, 206, Sheet_Get_Color(sheet));
    Put_Text_Label(left + 5, 205, "Programmhinweise", nullptr);
    // The narrowest font of the sheets (DejaVu 10 px): in the sheets' small
    // font the longest line would run across the box's frame.
    Set_Text_Font(LABEL_FONT | 1);
    static const char* const lines[4] = {
        "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
        "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
        "entsprechen oder zu ung\x81ltigen bzw. au\xE1" "ergew\x94hnlichen Ergebnissen", "f\x81hren."};
    for (int i = 0; i < 4; ++i)
        Put_Centred_Label(centre, 221 + 10 * i, lines[i], nullptr);
    Set_Text_Font(LABEL_FONT);
}
