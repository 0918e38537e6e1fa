#ifndef KARN07_LEGACYSHEETS_BUTTONS_H
#define KARN07_LEGACYSHEETS_BUTTONS_H

// Clickable elements of the older input pages that the sheet control has
// no kind for - picture areas, text and frame buttons with a rollover,
// picture radio buttons and check boxes - and the hover feedback that runs
// while a property sheet waits: a tooltip box near the element under the
// mouse and the rollover picture or bold text of the text button under it.
//
// Pages are registered by the input-sheet runners (legacysheets/inputsheet.h);
// while at least one page is registered the hover switch is on. Text and
// frame buttons, hot areas and tooltips exist only while it is on. The
// records of the current page are emptied by Sheet_Text_Begin
// (legacysheets/sheettext.h) and refilled by the page's build.
//
// Rectangles: horizontal code 1 = x is the right end, 4 = the centre
// (x - w/2 truncated), else the left end; vertical code 2 = y is the bottom,
// 4 = the middle, else the top. Frame and text buttons are 18 px high.

#include <string>

constexpr int BUTTON_RECORDS_MAX = 100;
constexpr int TOOLTIP_RECORDS_MAX = 100;
constexpr int TOOLTIP_LINES_MAX = 5;
constexpr int TOOLTIP_LINE_CHARS = 99;
constexpr int TEXT_BUTTON_HEIGHT = 18;

// A text-button record: the rollover of one button of the current page.
struct TEXT_BUTTON_RECORD {
    int owner = -1;                 // escape area of the page; live while it is active
    std::string normal_picture;     // drawn when the mouse leaves; empty: none
    std::string rollover_picture;   // drawn while the mouse is inside; empty: none
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;   // page coordinates
    int transparent = 0xFFFFFF;     // colour whose RGB is transparent in the pictures
    std::string text;               // text drawn on rollover; empty: none
    int text_font = 0;              // 0x10000 when the rollover text is bold
    int text_x = 0, text_y = 0, text_colour = 0;
};

// A tooltip record: the box shown while the mouse rests inside the rectangle.
struct TOOLTIP_RECORD {
    int owner = -1;
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int line_count = 0;
    std::string lines[TOOLTIP_LINES_MAX];
    int width = 0;     // widest line + 6
    int height = 0;    // 12 per line + 6
    int below = 0;     // non-zero: below the element, else above
    int mode = 0;      // 3: the box ends at the element's centre, else starts there
};

// ---------------------------------------------------------------------------
// Pages and the hover switch.
// Appends a page record (legacysheets/sheettext.h; not stored beyond 20);
// the first registration switches the hover feedback on as the property
// sheet's call-always function.
void Register_Sheet_Page(int owner, int sheet, int x1, int y1, int x2, int y2, int* displacement_x,
                         int* displacement_y);
// Count - 1 (not below 0); at 0 the hover feedback goes off.
void Unregister_Sheet_Page();
int Registered_Sheet_Pages();
// 1 while at least one page is registered.
int Hover_Switch();
// Around modal calls: on only when flag and the hover switch are set.
void Enable_Hover_Feedback(int flag);
// The call-always function: tooltips and rollovers for the mouse position.
void Sheet_Hover_Feedback();

// ---------------------------------------------------------------------------
// Elements. Each records its rectangle and state as the last element
// (legacysheets/sheetfields.h) for Set_Tooltip.
// Enabled: the picture as a bitmap item and a click area storing data into
// *target; disabled: the inactive picture. Returns the width.
int Put_Picture_Area(int sheet, double x, double y, double w, double h, int vcode, int hcode, const char* picture,
                     const char* inactive_picture, int colour, int data, int* target, int enabled);
// A picture area with a rollover picture (only while the hover switch is
// on, else 0 and nothing is added).
int Put_Hot_Area(int sheet, double x, double y, double w, double h, int vcode, int hcode, const char* picture,
                 const char* rollover, const char* inactive_picture, const char* inactive_rollover, int colour,
                 int data, int* target, int enabled);
// An 18-px button of four frame lines with its text centred (font 0);
// enabled: clickable with a bold rollover text. Null without the hover
// switch or when the records are full (the button is drawn all the same).
TEXT_BUTTON_RECORD* Put_Frame_Button(int sheet, double x, double y, double width, int vcode, int hcode,
                                     int text_colour, int frame_colour, const char* text, int data, int* target,
                                     int enabled);
// The same on the background pictures "TextButtonBg.bmp" (rollover
// "TextButtonBg_ro.bmp"), disabled "TextButtonBgInaktive.bmp" (rollover
// "TextButtonBgInaktive_ro.bmp").
TEXT_BUTTON_RECORD* Put_Text_Button(int sheet, double x, double y, double width, int vcode, int hcode,
                                    const char* text, int data, int* target, int enabled);
// A tooltip for the last element (only with the hover switch and a last
// state that is not 0). Lines are split at line feeds and after 99
// characters; at most 5 are kept. mode 3: the box ends at the element's
// centre.
void Set_Tooltip(const char* text, int below, int mode);
// A radio button without text at x + 20 and the 12 x 12 picture of its
// state at (x, y - 10).
int Put_Picture_Radio_Button(int sheet, int x, int y, int value, int* target, const char* selected,
                             const char* selected_disabled, const char* unselected,
                             const char* unselected_disabled, int* enable);
// The same with a check box; the picture follows whether *target is set.
int Put_Picture_Check_Box(int sheet, int x, int y, int* target, const char* selected, const char* selected_disabled,
                          const char* unselected, const char* unselected_disabled, int* enable);

// ---------------------------------------------------------------------------
// The records (tests, and Sheet_Text_Begin).
int Text_Button_Count();
const TEXT_BUTTON_RECORD* Text_Button_Record(int index);
int Tooltip_Count();
const TOOLTIP_RECORD* Tooltip_Record(int index);
// 1 while a tooltip / a rollover is shown.
int Tooltip_Shown();
int Rollover_Shown();
// Empties both lists; a tooltip or rollover still shown is taken away first.
void Clear_Sheet_Buttons();
// Clears records, pages and hover state (tests start afresh).
void Reset_Sheet_Buttons();

#endif
