#ifndef KARN07_LEGACYSHEETS_SHEET_INTERNAL_H
#define KARN07_LEGACYSHEETS_SHEET_INTERNAL_H

// Shared between the parts of the legacy sheet control.

#include "legacysheets/sheet.h"

// The user settings of the shortcuts, read at the first Sheet_Create.
extern int sheet_break_shortcut;
extern int sheet_ok_shortcut;
extern int sheet_help_shortcut;
extern int sheet_jump_shortcut;

// Called after every message of the hover wait while the input pages'
// hover feedback is on (legacysheets/buttons.h); null otherwise.
extern void (*sheet_hover_hook)();

// 1 when the slot's area exists in a property sheet.
int Sheet_Area_Exists(const SHEET_SLOT& slot);
// The format applied to a value in a buffer of SHEET_NUMBER_BUFFER bytes
// (a longer text is cut); returns its length.
int Sheet_Format_Number(const char* format, double value, char out[SHEET_NUMBER_BUFFER]);

// The function the property sheet's area calls; user is the slot index.
void Sheet_Draw_Callback(int unused, int scroll_x, int scroll_y, int left, int top, int right, int bottom,
                         void* user);
void Sheet_Draw_Items(int scroll_x, int scroll_y, int left, int top, int right, int bottom, int slot);
void Sheet_Draw_Reset();
// 1 while *active lets the item react (a null pointer counts as active).
int Sheet_Item_Active(const SHEET_ITEM* item);
// A dotted frame (pxSULn 0xAAAAAAAA) in the colour.
void Sheet_Dotted_Frame(int x1, int y1, int x2, int y2, int colour);
// The one-bit pictures of the control.
enum SHEET_PICTURE {
    SHEET_PICTURE_CHECK_SET,
    SHEET_PICTURE_CHECK_CLEAR,
    SHEET_PICTURE_RADIO_SET,
    SHEET_PICTURE_RADIO_CLEAR,
    SHEET_PICTURE_ARROW_DOWN,
    SHEET_PICTURE_ARROW_UP,
    SHEET_PICTURE_DOT
};
void Sheet_Draw_Picture(int picture, int x1, int y1, int x2, int y2, int colour);

// The multi-line text box: layout and drawing, edit mode; the box of an
// item that goes away stops being the active one.
void Edit_Draw_Text(SHEET_ITEM* item, int x1, int y1, int x2, int y2);
void Sheet_Text_Box_Edit(int sheet, SHEET_ITEM* item, int x1, int y1, int x2, int y2);
void Sheet_Text_Box_Forget(SHEET_TEXT_EDIT* edit);

// The drop-down lists of the choice fields: 1 after Enter, else 0.
int Run_Text_List(int x, int y, SHEET_ITEM* item);
int Run_Picture_List(int sheet_top, int sheet_bottom, int x, int y, SHEET_ITEM* item);

#endif
