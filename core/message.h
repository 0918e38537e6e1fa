#ifndef KARN07_CORE_MESSAGE_H
#define KARN07_CORE_MESSAGE_H

#include <cstdio>

// The program message collector. A library reports a condition with
// Message_Printf and the current mode decides where the text goes: 0 (and
// any other value) the environment's message output, 1 the console, 2 the
// current one of ten categories, 3 nowhere, 4 a line of the message sheet.
// A text may begin with formatting codes, each a caret and one character
// ("^b" bold, "^p" plain font, "^2" half line step).

constexpr int MESSAGE_MAX_CHARS = 500;       // formatted text
constexpr int MESSAGE_SLOT_BYTES = 500;      // one stored message with its line feed
constexpr int MESSAGE_STORED_CHARS = 498;    // text of a stored message
constexpr int MESSAGE_CATEGORIES = 10;
constexpr int MESSAGE_GROWTH = 10;
constexpr int MESSAGE_TITLE_CHARS = 200;
constexpr int MESSAGE_SHEET_X = 15;
constexpr int MESSAGE_SHEET_Y = 20;
constexpr int MESSAGE_FONT_PLAIN = 4096;     // font code of the message lines
constexpr int MESSAGE_LINE_STEP = 16;        // pixels per line; "^2" halves it
constexpr int MESSAGE_SHEET_MAX_WIDTH = 800; // wider messages are cut by the sheet
constexpr int MESSAGE_SHEET_TITLE_CHARS = 99;
constexpr const char* MESSAGE_CHECK_TEXT = "Diesen Hinweis nicht nochmal anzeigen";

void Set_Message_Mode(int mode);
int Get_Message_Mode();
int Message_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Message_Printf_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Message_Collect_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Message_Fehler(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Message_Warnung(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Message_Hinweis_Default(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Message_Fehler_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Message_Warnung_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Message_Hinweis(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Message_Enable();
void Message_Disable();
void Set_Message_Console_Only(int flag);

int Message_Open_Category();
void Message_Close_Category(int i);
int Message_Select_Category(int i);
int Message_Set_Title(int i, const char* text);
int Message_Count(int i);
int Message_Current_Count();
// The category that Message_Printf fills in mode 2.
int Message_Current_Category();
int Message_Set_Symbol(int i, int symbol);
void Message_Set_Background(int colour_index);
// Stored message n of category i (text and line feed), null when there is
// none.
const char* Message_Text(int i, int n);
// Capacity (allocated slots) of category i; 0 for a free one.
int Message_Capacity(int i);

int Message_Show_Category(int i, int kind);
int Message_Show_Current(int kind);
int Message_Show(int i, int kind);

// Draw position of the message sheet (mode 4).
void Message_Draw_Position(int* x, int* y);

// The sheet mode draws with the labels of the legacy sheet toolkit, which
// core does not link: Install_Legacy_Sheets (legacysheets/install.h) hands
// its calls in. Without them, and wherever no sheet can be shown (a
// headless run), mode 4 and the sheets take their console form.
struct MESSAGE_SHEET_CALLS {
    void (*text_begin)(int sheet) = nullptr;
    void (*set_font)(int code) = nullptr;
    int (*get_text_color)() = nullptr;
    void (*set_text_color)(int colour) = nullptr;
    void (*set_background)(int colour) = nullptr;
    int (*text_label)(int x, int y, const char* text, const int* enable) = nullptr;
    int (*bold_label)(int x, int y, const char* text, const int* enable) = nullptr;
    int (*aligned_label)(int x, int y, const char* text, int vcode, int hcode, const int* enable) = nullptr;
    int (*check_box)(int x, int y, const char* text, int* target, int state) = nullptr;
    int (*text_width)(const char* text, int font) = nullptr;
    int (*lighten)(int colour, double percent) = nullptr;
    // Outline in the text colour, filled rectangle in the background colour.
    void (*draw_rect)(double x0, double y0, double x1, double y1) = nullptr;
    void (*fill_rect)(double x0, double y0, double x1, double y1) = nullptr;
    // The message sheet: a modal input sheet of one page with the single
    // button "Weiter"; paint fills the page's sheet. Returns the runner's
    // result.
    int (*run_sheet)(const char* title, int width, int height, int width_cut, void (*paint)(int sheet)) = nullptr;
    // The sheet control, for the progress sheet's area.
    int (*sheet_create)(int x0, int y0, int x1, int y1, int horizontal, int vertical) = nullptr;
    void (*sheet_clear)(int sheet) = nullptr;
    void (*sheet_set_color)(int sheet, int colour) = nullptr;
    void (*sheet_set_activity)(int sheet, int activity) = nullptr;
    void (*sheet_layout)(int sheet) = nullptr;
    void (*sheet_close)(int sheet) = nullptr;
};
// The calls are copied; null removes them.
void Set_Message_Sheet_Calls(const MESSAGE_SHEET_CALLS* calls);
// The sand clock of the busy message (the import's animation); without it
// the busy box shows no animation.
void Set_Busy_Sandclock_Calls(int (*start)(int x, int y), void (*stop)());

// Questions to the user about the current category. Where no sheet can be
// shown (a headless run) the question is not asked: the console says so and
// the cancel answer comes back (no "yes"; the box of Message_Ask_Again and
// Message_Ask_Check stays unticked).
// Yes/no question of the current category's messages; nonzero is yes; 0 when
// disabled, the category is free or the mode is 1.
int Message_Ask_Yes();
int Message_Ask_No();
// Message sheet with the box "Diesen Hinweis nicht nochmal anzeigen": 1 when
// the box was left unticked (show again), 0 when ticked; 1 when disabled or
// the category is free.
int Message_Ask_Again();
// Message sheet with a box bearing check_text: 1 when ticked, else 0.
int Message_Ask_Check(const char* check_text);

// ---------------------------------------------------------------------------
// Progress sheet: up to five counters, one bar each.

constexpr int PROGRESS_COUNTERS = 5;
constexpr int PROGRESS_TEXT_CHARS = 99;      // counter texts
constexpr int PROGRESS_TITLE_BYTES = 100;
constexpr int PROGRESS_LABEL_BYTES = 200;
constexpr int PROGRESS_ENTRIES_MAX = 20;     // entries of one record
// Bar of an entry: offset below the entry's label line and height, pixels;
// the part done is shaded in seven stripes.
constexpr int PROGRESS_BAR_OFFSET = 16;
constexpr int PROGRESS_BAR_HEIGHT = 16;
constexpr int PROGRESS_BAR_STRIPES = 7;

struct PROGRESS_ENTRY {
    char label[PROGRESS_LABEL_BYTES] = "";
    int maximum = 0;
    int maximal = 0;   // 1: the count is shown as "%d von maximal %d"
};

struct PROGRESS_RECORD {
    char title[PROGRESS_TITLE_BYTES] = "";
    char second_text[PROGRESS_TITLE_BYTES] = "";
    int width = -1;    // wanted width in pixels; -1 the default
    int count = 0;
    PROGRESS_ENTRY entries[PROGRESS_ENTRIES_MAX];
};

void Progress_Enable();
void Progress_Disable();
// Empty texts, width -1, count (0 .. PROGRESS_ENTRIES_MAX) default entries.
PROGRESS_RECORD* Progress_Record_Init(PROGRESS_RECORD* record, int count);
// Opens the progress sheet for the record, which must live until
// Progress_Close; an open sheet is closed first.
void Progress_Open(const PROGRESS_RECORD* record);
int Progress_Is_Open();
void Progress_Set_Text(int i, const char* text);
void Progress_Set_Max(int i, int maximum);
void Progress_Step(int i);
void Progress_Set_Text_Step(int i, const char* text);
void Progress_Set_Value(int i, int value);
int Progress_Value(int i);
// Counter text i; null outside 0..4.
const char* Progress_Text(int i);
void Progress_Reset(int i);
void Progress_Close();

// ---------------------------------------------------------------------------
// Busy message: a box "Bitte etwas Geduld" with a sand clock and a status
// text under it.

constexpr int BUSY_TEXT_CHARS = 255;
constexpr int BUSY_FONT = 4098;
constexpr const char* BUSY_LINE_TEXT = "................... Bitte etwas Geduld ...................";

void Busy_Show_Text(const char* text);
void Busy_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// As Busy_Printf, but only while the busy message is shown.
void Busy_Update_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Busy_Is_Shown();
void Busy_Close();

#endif
