#ifndef KARN07_LEGACYSHEETS_INPUTSHEET_H
#define KARN07_LEGACYSHEETS_INPUTSHEET_H

// The modal input sheet of the older dialogs: a property sheet of the
// environment (platform/propsheet.h) with one or more pages - a tab row
// when there is more than one - each page a sheet of the sheet control
// (legacysheets/sheet.h) filled by a build callback of the caller with the
// labels, fields and buttons of legacysheets/sheettext.h, sheetfields.h and
// buttons.h; a row of buttons and an optional status line.
//
// The caller describes the sheet in an INPUT_SHEET and the pages in an
// array of INPUT_PAGE (defaults by Init_Input_Sheet / Init_Input_Pages) and
// calls a runner, which returns 1 when the user confirms and 0 when he
// cancels. A page is built again on every pass of the runner, so that it
// always shows the current values. Sheets nest: a callback may run another
// sheet; each open sheet is one level of the value tracking
// (legacysheets/sheetfields.h).
//
// Result ids of the wait: 100 cancel, 200 confirm, 1000 + page a tab,
// 2000 + page a press into a page; every other id (the caller's own
// buttons) goes to the button callback first.

constexpr int INPUT_TEXT_CHARS = 100;
constexpr int INPUT_HELP_CHARS = 52;
constexpr int INPUT_TAB_CHARS = 50;
constexpr int INPUT_STATUS_CHARS = 200;

constexpr int INPUT_ID_CANCEL = 100;
constexpr int INPUT_ID_CONFIRM = 200;
constexpr int INPUT_ID_TAB = 1000;
constexpr int INPUT_ID_PAGE = 2000;

// Kinds of pages.
constexpr int INPUT_PAGE_SELECTABLE = 1;
constexpr int INPUT_PAGE_GREYED = 0;     // its tab is shown greyed and cannot be chosen
constexpr int INPUT_PAGE_NO_TAB = -2;

// The text of the centred text button of modes 1, 3 and 8.
constexpr const char* INPUT_WEITER_TEXT = "Weiter      ";

typedef void (*INPUT_STATUS_FCT)(char* buffer);   // INPUT_STATUS_CHARS bytes
typedef void (*INPUT_DECORATE_FCT)(int x1, int y1, int x2, int y2);
typedef int (*INPUT_BUTTON_FCT)(int id);          // non-zero: handled
typedef int (*INPUT_CHECK_FCT)();                 // non-zero: keep the sheet open
typedef int (*INPUT_PAGE_CHANGE_FCT)(int old_page, int new_page);   // non-zero: veto
typedef void (*INPUT_IDLE_FCT)(int selected_page);
typedef void (*INPUT_CLOSE_FCT)();

// Modes (button row and window):
//  0, 5, 7 and others: cancel (100) at the left, help when a key is set,
//     confirm (200) at the right (not in mode 7); default button cancel,
//     in mode 5 confirm;
//  1: one text button "Weiter      " (100) in the middle;
//  2: no buttons;
//  3: "Weiter      " (200);
//  4: the whole screen, no buttons;
//  6: confirm (200) only;
//  8: the whole screen cleared in the menu colour, "Weiter      " (200);
//  9: help when set and confirm.
struct INPUT_SHEET {
    int mode = 0;
    int element_reserve = 40;
    char title[INPUT_TEXT_CHARS] = "";
    int page_height = 150;
    int page_width = 200;
    int margin_top = 8;
    int margin_bottom = 8;
    int margin_left = 8;
    int margin_right = 8;
    int tab_height = 0;    // 0: 30
    int tab_width = 0;     // 0: the row shared by the visible pages
    char header_bitmap[INPUT_TEXT_CHARS] = "";   // drawn over the tab row instead of the tab texts
    char help_key[INPUT_HELP_CHARS] = "";        // a help button when set
    INPUT_STATUS_FCT status = nullptr;
    INPUT_DECORATE_FCT decorate = nullptr;
    INPUT_BUTTON_FCT button = nullptr;
    INPUT_CHECK_FCT finish_check = nullptr;
    INPUT_CHECK_FCT cancel_check = nullptr;
    INPUT_PAGE_CHANGE_FCT page_change = nullptr;
    INPUT_IDLE_FCT idle = nullptr;
    INPUT_CLOSE_FCT close = nullptr;
    int selected_page = -1;    // in: the page shown first (negative: the first); out: the page shown last
    int preset_result = -1;    // >= 0: taken once as the result of the next wait
};

// In the callbacks table is the page's row table (-1 without one) and
// sheet the page's sheet of the sheet control.
typedef void (*INPUT_TABLE_ROW_FCT)(int mode, int sheet, int x, int y, void* row);
typedef void (*INPUT_PAGE_INIT_FCT)(int table);
typedef void (*INPUT_PAGE_BUILD_FCT)(int sheet, int table);
typedef int (*INPUT_PAGE_LEAVE_FCT)(int table);   // non-zero: keep the sheet open

struct INPUT_PAGE {
    int kind = INPUT_PAGE_SELECTABLE;
    char upper_tab_text[INPUT_TAB_CHARS] = "";   // small first line of the tab (font 4098)
    char tab_text[INPUT_TAB_CHARS] = "";         // font 4096
    int tab_colour = -9;
    int greyed_tab_colour = -6;
    int area_x = -1, area_y = -1;          // offset of the page area in the page frame; -1 none
    int area_width = -1, area_height = -1;
    int horizontal_bar = 0, vertical_bar = 0;
    int scroll_x = -1, scroll_y = -1;      // remembered scroll offsets of the page's sheet
    // The page's row table (legacysheets/rowtable.h), made when the page
    // has a sheet and a row size of at least 1: row size, width (-1: the
    // page's width - 10 - its slider), top and left of its first row, row
    // height and the row callback. Its items are added after every build
    // while the page's refresh flag is set (the start); a press into the
    // page goes to the table first.
    int table_row_size = 0;
    int table_width = -1;
    int table_top = 30;
    int table_left = 10;
    int table_row_height = 20;
    INPUT_TABLE_ROW_FCT table_row = nullptr;
    INPUT_PAGE_INIT_FCT init = nullptr;
    INPUT_PAGE_BUILD_FCT build = nullptr;   // a page without it has no sheet, area or table
    INPUT_PAGE_LEAVE_FCT leave = nullptr;
};

INPUT_SHEET* Init_Input_Sheet(INPUT_SHEET* sheet);
void Init_Input_Pages(int count, INPUT_PAGE* pages);

// 1 confirmed, 0 cancelled (also for count < 1).
int Run_Input_Sheet(INPUT_SHEET* sheet, int count, INPUT_PAGE* pages);
// Exactly one page, no tab row.
int Run_Input_Form(INPUT_SHEET* sheet, INPUT_PAGE* page);
// The older fixed layout: cancel (1) with the pointer on it, help, confirm
// (2); no descriptor callbacks.
int Run_Simple_Input_Sheet(int page_height, int page_width, const char* title, int count, INPUT_PAGE* pages,
                           INPUT_STATUS_FCT status, const char* help_key);

// On the sheet running now (the innermost level).
void Set_Page_Kind(int page, int kind);
int Get_Page_Kind(int page);
void Select_Input_Page(int page);
int Selected_Input_Page();
// When set, the page's row table is refreshed each time the page is shown.
void Set_Page_Table_Refresh(int page, int flag);
void Input_Sheet_Origin(int* left, int* top);
// The running sheet leaves its wait as if cancelled / confirmed.
void Request_Input_Sheet_Cancel();
void Request_Input_Sheet_Finish();
// The page being built is built once more right after.
void Request_Page_Rebuild();
// On (the default): the mouse pointer goes to the default button when a
// sheet opens.
void Set_Cursor_To_Default_Button(int flag);
void Cursor_To_Default_Button_On();
void Cursor_To_Default_Button_Off();

// Open levels (0 when no sheet runs) and the sheet of a page on the
// innermost level (-1 without one).
int Input_Sheet_Levels();
int Input_Page_Sheet(int page);
// Forgets the remembered centres and settings (tests start afresh).
void Reset_Input_Sheets();

#endif
