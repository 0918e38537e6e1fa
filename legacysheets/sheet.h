#ifndef KARN07_LEGACYSHEETS_SHEET_H
#define KARN07_LEGACYSHEETS_SHEET_H

// The legacy sheet control: scrollable lists of drawn items inside a
// property sheet of the environment (platform/propsheet.h). A caller
// defines the property sheet, creates a sheet on a rectangle of it, adds
// items, lays the sheet out and calls Sheet_Run whenever the property sheet
// reports activity over that rectangle; Sheet_Run changes the caller's
// values and reports whether it did.
//
// A sheet is an index 0 ... 19 into a fixed table. Every operation takes
// the index first and does nothing (or returns its "no sheet" value) for an
// index outside 0 ... 19 - the -1 of a refused Sheet_Create included - or a
// free slot.

#include "materials/matnamen.h"

#include <cstddef>

constexpr int SHEET_MAX = 20;
constexpr int SHEET_AREA_RESERVED = 9999;
// Formatted numbers are built in 111 bytes; field texts hold 511 characters.
constexpr int SHEET_NUMBER_BUFFER = 111;
constexpr int SHEET_FIELD_CHARS = 511;
// The slider of a sheet takes this much off its rectangle.
constexpr int SHEET_SLIDER_SIZE = 17;

// Font word bits of the texts.
constexpr int SHEET_FONT_BOLD = 0x10000;
constexpr int SHEET_FONT_STYLE2 = 0x20000;
constexpr int SHEET_FONT_STYLE3 = 0x40000;

enum SHEET_ITEM_KIND {
    SHEET_ITEM_TEXT = 1,
    SHEET_ITEM_LINE = 2,
    SHEET_ITEM_BITMAP = 3,
    SHEET_ITEM_DRAW = 4,
    SHEET_ITEM_MASK = 5,
    SHEET_ITEM_TURNED_TEXT = 6,
    SHEET_ITEM_CHECK_BOX = 7,
    SHEET_ITEM_RADIO = 8,
    SHEET_ITEM_SELECT_TEXT = 9,
    SHEET_ITEM_NUMBER = 10,
    SHEET_ITEM_AREA = 11,
    SHEET_ITEM_OWNER = 12,
    SHEET_ITEM_MARKER = 13,
    SHEET_ITEM_TREE_IMAGE = 14,
    SHEET_ITEM_EDIT_LINE = 15,
    SHEET_ITEM_CHOICE = 16,
    SHEET_ITEM_PICTURE_CHOICE = 17,
    SHEET_ITEM_BUTTON = 18,
    SHEET_ITEM_TEXT_BOX = 19
};

// An entry of a choice field: colour and text (the materials' list entry,
// so that their lists are handed in as they are).
using SHEET_CHOICE_ENTRY = MATERIAL_LISTE;

struct SHEET_MASK {
    int width = 0;
    int height = 0;
    int parameter = 2;
    const unsigned char* bits = nullptr;   // rows of 16-bit words, highest bit leftmost
};

struct ULX_TREE_IMAGE;
struct SHEET_ITEM;

typedef void (*SHEET_DRAW_FCT)(int x1, int y1, int x2, int y2, void* user);
// The change function receives the new int value (check box, radio, index)
// or, for a number field, the address of the double (through the second
// argument; the first is then 0).
typedef void (*SHEET_CHANGE_FCT)(int value, double* number);

// The state of a multi-line text box while it is laid out and edited.
struct SHEET_TEXT_EDIT {
    int table_capacity = 50;
    int line_count = 0;
    int cursor_x = 0;
    int cursor_y = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int font = 4099;
    int background = 0xFFFFFF;
    int text_colour = 0;
    int max_length = 0;
    int length = 0;
    int visible_lines = 0;
    int first_line = 0;
    char** lines = nullptr;
    char* cursor = nullptr;
    char* text = nullptr;
    char* selection_start = nullptr;
    char* selection_end = nullptr;
    SHEET_ITEM* item = nullptr;
};

struct SHEET_ITEM {
    int kind = 0;
    int colour = 0;
    int font = 0;
    int aux = 0;
    int x = 0, y = 0;
    int x2 = 0, y2 = 0;
    int extra = 0;
    int* value = nullptr;
    int* active = nullptr;
    double* number = nullptr;
    char* text = nullptr;
    char* second_text = nullptr;
    SHEET_DRAW_FCT draw = nullptr;
    SHEET_CHANGE_FCT change = nullptr;
    void* user = nullptr;
    void* second_data = nullptr;
    int second_value = 0;
    void* target = nullptr;
    SHEET_ITEM* next = nullptr;
};

struct SHEET_SLOT {
    int x0 = 0, y0 = 0;
    int x1 = 0, y1 = 0;
    int background = 0;
    int frame = 1;
    int content_width = 0, content_height = 0;
    int scroll_x = 0, scroll_y = 0;
    int area = -1;
    int vslider = 0, hslider = 0;
    int activity = 0;
    int break_on_key = 0;
    int break_on_right = 0;
    int* stop_flag = nullptr;
    int wait_area_flag = 0;
    int wait_x1 = 0, wait_y1 = 0, wait_x2 = 0, wait_y2 = 0;
    int break_value = 0;
    int* break_target = nullptr;
    int ok_value = 0;
    int* ok_target = nullptr;
    int help_value = 0;
    int* help_target = nullptr;
    SHEET_ITEM* first = nullptr;
    SHEET_ITEM* last = nullptr;
};

// The slot of a sheet in use or reserved (tests and the editors), null
// otherwise.
SHEET_SLOT* Sheet_Slot(int sheet);

// ---------------------------------------------------------------------------
// Sheets.
int Sheet_Create(int x0, int y0, int x1, int y1, int horizontal_slider, int vertical_slider);
int Sheet_Reserve();
void Sheet_Create_Reserved(int sheet, int x0, int y0, int x1, int y1, int horizontal_slider, int vertical_slider);
void Sheet_Close(int sheet);
void Sheet_Clear(int sheet);
void Sheet_Close_All();
void Sheet_Set_Color(int sheet, int colour);
int Sheet_Get_Color(int sheet);
void Sheet_Set_Frame_Flag(int sheet, int flag);
void Sheet_Set_Break_On_Key(int sheet, int flag);
void Sheet_Set_Break_On_Right_Button(int sheet, int flag);
void Sheet_Set_Stop_Flag(int sheet, int* flag);
void Sheet_Set_Wait_Area(int sheet, int x1, int y1, int x2, int y2);
void Sheet_Set_Break_Target(int sheet, int value, int* target);
void Sheet_Set_Ok_Target(int sheet, int value, int* target);
void Sheet_Set_Help_Target(int sheet, int value, int* target);

// ---------------------------------------------------------------------------
// Items. Sheet_Add_Text returns y + 9, or y + 10 when it grew the content
// (the label helpers of the input sheets chain their lines by it); the
// other adders return nothing.
int Sheet_Add_Text(int sheet, int x, int y, const char* text, int font, int colour, int alignment);
void Sheet_Add_Line(int sheet, int x1, int y1, int x2, int y2, int colour);
// The picture file is drawn stretched into the rectangle; the RGB of colour
// is transparent. Returns 1 (the form the fastener pictures hand in).
int Sheet_Add_Bitmap(int sheet, const char* file, int x1, int y1, int x2, int y2, int colour);
void Sheet_Fix_Bitmap(int sheet);
void Sheet_Add_Draw_Item(int sheet, int x1, int y1, int x2, int y2, void* user, SHEET_DRAW_FCT draw);
void Sheet_Add_Mask(int sheet, int x, int y, const SHEET_MASK* mask, int colour);
void Sheet_Add_Turned_Text(int sheet, int x, int y, const char* text, int font, int colour, int angle);
void Sheet_Add_Check_Box(int sheet, int x, int y, const char* text, int font, int colour, int* value, int* active);
void Sheet_Add_Radio_Button(int sheet, int x, int y, const char* text, int font, int colour, int value, int* target,
                            int* active);
void Sheet_Set_Check_Images(int sheet, const ULX_TREE_IMAGE* set, const ULX_TREE_IMAGE* clear);
void Sheet_Add_Select_Text(int sheet, int x, int y, const char* text, int font, int colour, int alignment,
                           int highlight, int value, int* target);
void Sheet_Add_Number_Field(int sheet, int x, int y, double* number, const char* format, int font, int colour,
                            int* active);
void Sheet_Add_Area(int sheet, int x1, int y1, int x2, int y2, int colour);
void Sheet_Add_Owner_Item(int sheet, int x1, int y1, int x2, int y2, int value, int* target);
void Sheet_Set_Owner_Value(int sheet, int value);
void Sheet_Set_Owner_Cursor(int sheet, int cursor);
void Sheet_Set_Owner_Text(int sheet, const char* text, int font, int colour, int alignment);
void Sheet_Add_Marker(int sheet, int key);
void Sheet_Delete_From_Marker(int sheet, int key);
void Sheet_Add_Tree_Item(int sheet, const ULX_TREE_IMAGE* image, int x1, int y1, int x2, int y2, int colour);
void Sheet_Add_Edit_Line(int sheet, int x, int y, char* buffer, int font, int colour, int* active);
void Sheet_Set_Edit_Limit(int sheet, int n);
void Sheet_Set_Inactive_Text(int sheet, const char* text);
// Returns 1 (the form the choice builders hand in).
int Sheet_Add_Choice_Field(int sheet, int x, int y, SHEET_CHOICE_ENTRY* entries, int font, int width, int count,
                           int* index, int* active);
void Sheet_Add_Picture_Choice(int sheet, int x, int y, const char* file, int width, int height, int count, int value,
                              int* index, int* active);
void Sheet_Set_Item_Callback(int sheet, SHEET_CHANGE_FCT change);
void Sheet_Add_Button(int sheet, int x, int y, int width, int height, const char* file, int row, int transparent,
                      int cursor, const char* comment, int value, int* target, int* active);
void Sheet_Add_Edit_Text(int sheet, int x1, int y1, int x2, int y2, char* buffer, int max_length, int colour,
                         int background, int frame, int* active);
void Sheet_Set_Edit_Font(int sheet, int font);

// ---------------------------------------------------------------------------
// Drawing, scrolling and the event loop.
void Sheet_Layout(int sheet);
void Sheet_Set_Activity(int sheet, int activity);
void Sheet_Reshape(int sheet, int x0, int y0, int x1, int y1);
void Sheet_Set_Scroll_Fraction(int sheet, double fx, double fy);
void Sheet_Get_Scroll_Fraction(int sheet, double* fx, double* fy);
void Sheet_Scroll_By(int sheet, int* dx, int* dy);
void Sheet_Get_Scroll_Position(int sheet, int* dx, int* dy);
void Sheet_Inquire_Area(int sheet, int* x, int* y);
void Sheet_Update_Scroll_Position(int sheet);
void Sheet_Get_Screen_Origin(int sheet, int* x, int* y);
void Sheet_Get_Size(int sheet, int* width, int* height);
void Sheet_Get_Extent(int sheet, int* width, int* height);
void Sheet_Scroll_To(int sheet, int x1, int y1, int x2, int y2);
void Sheet_Redraw(int sheet);
void Sheet_Wait(int sheet);
int Sheet_Run(int sheet);

// The action of the text box's context menu "Sonderzeichen": the chosen
// character into the active text box; a negative value when nothing was
// chosen, the character when no box is active, the maximum length when the
// text is full, 10 after inserting.
int Edit_Insert_Special_Character();

// Width of a text in a font word (the style bits left out).
int Sheet_Text_Width(const char* text, int font);

// Clears the table and the control's globals (tests start afresh).
void Sheet_Reset_All();

#endif
