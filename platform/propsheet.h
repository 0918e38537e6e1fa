#ifndef KARN07_PLATFORM_PROPSHEET_H
#define KARN07_PLATFORM_PROPSHEET_H

// The environment's property sheets on the screen (platform/screen.h): a
// framed rectangle with a title bar, drawn onto the screen and taken away
// again, holding buttons, number fields, escape areas, tabs, scrollable
// areas and drawn texts. Sheets nest as a stack; the elements are added to
// the sheet defined last. Edit_Prop_Sheet waits for the user and returns
// the code of the element that ended the edit.
//
// Coordinates are screen pixels at the time the sheet is defined (the
// "dialog coordinates"); when the user drags a sheet by its title bar, its
// displacement (Inquire_Prop_Sheet_Displacement) moves every element.
//
// Headless (no display and no scripted user) a sheet is drawn on the image
// all the same, its title and texts go to the console and Edit_Prop_Sheet
// returns the break code at once.

#include <cstddef>

// ---------------------------------------------------------------------------
// Sheets.

constexpr int PS_SHEETS_MAX = 16;          // nesting depth
constexpr int PS_ELEMENTS_MAX = 2000;      // elements of all sheets together
constexpr int PS_TITLE_HEIGHT = 22;        // title bar and its margin
constexpr int PS_CODE_NONE = -32000;       // "no code" of an element

// Defines a sheet (the screen below is saved); returns its handle (> 0), or
// -1 when PS_SHEETS_MAX are open. frame 0 draws no frame (also after
// Set_NoFrameFlag_to_Next_PropSheet); title_flag 0 no title bar. count and
// mode are the environment's and are not used.
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frame, int title_flag, const char* title, int count,
                      int mode);
// Draws the sheet with all its elements (and shows the screen's window).
void Activate_Prop_Sheet(int sheet);
// Waits for the user; returns the code of the element that ended the edit:
// a button, an escape area (click, or mouse move when so set), a click
// outside the sheet (when set), a tab's member id, a number field after its
// edit; Enter gives the Windows OK code, Esc and closing the window the
// Windows break code (else the break raster button's code, else the OK
// code, else 0). Headless or ended (getkeymask() 1): that break code at once.
int Edit_Prop_Sheet(int sheet);
// Takes the sheet away and restores the screen below. Only the sheet on top
// can be undefined; another is refused with a message (returns 0), else 1.
int Undefine_Prop_Sheet(int sheet);
// Moves the rectangle into the screen base (below), keeping its size where
// it fits.
void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2);
// The user's drag of a sheet since it was defined.
void Prop_Sheet_Displacement(int sheet, int* dx, int* dy);
// The same for the sheet on top (0, 0 without one).
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);
// Auto mode of number fields: a click into a field opens its editor at once
// (1, the start) or only after a second click (0).
void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on);
// Smallest and largest size of the environment's window (kept; our window
// has the screen's size), and the sizes kept.
void NUVSetMinMaxSize(int min_width, int min_height, int max_width, int max_height);
void NUVInquireMinMaxSize(int* min_width, int* min_height, int* max_width, int* max_height);
void Set_NoFrameFlag_to_Next_PropSheet();
// The screen base: the area of the screen that the environment's window
// gives the sheets, from (x, y) up to the pixel before (right, bottom).
// Sheets keep screen coordinates; the frame check keeps them inside the
// base. An empty area goes back to the whole screen (the start). The
// query gives the area's corner and size.
void Set_Prop_Sheet_Screen_Base(int x, int y, int right, int bottom);
void Prop_Sheet_Screen_Base(int* x, int* y, int* width, int* height);
// The sheet on top, 0 without one.
int Current_Prop_Sheet();

// The Windows buttons: Enter gives the OK code, Esc and the close button
// the break code.
void Set_Windows_OK_Button(int code);
void Set_Windows_Break_Button(int code);

// The function that runs on every mouse move while the sheet is edited.
typedef void (*PS_CALL_ALLWAYS)(int x, int y);
void Define_Call_Allways_Function(PS_CALL_ALLWAYS function);
void Activate_Call_Allways_Function(int on);

// ---------------------------------------------------------------------------
// Elements (of the sheet on top); each adder returns the element's handle
// (> 0), 0 when there is no sheet or no room.

// Standard pictures of buttons: OK (a tick), break (a cross), more ("..."),
// help ("?"); they are PS_RASTER_WIDTH x PS_RASTER_HEIGHT.
constexpr int SYMBOLIC_OK_RASTER = 1;
constexpr int SYMBOLIC_BREAK_RASTER = 2;
constexpr int SYMBOLIC_MORE_RASTER = 3;
constexpr int SYMBOLIC_HELP_RASTER = 4;
constexpr int PS_RASTER_WIDTH = 32;
constexpr int PS_RASTER_HEIGHT = 24;
// A push button: raster one of the pictures above (at x1, y1; x2, y2 not
// used) or 0 for a text button from (x1, y1) to (x2, y2). A click returns
// code.
int Add_Single_Button_to_PS(int x1, int y1, int x2, int y2, int raster, const char* text, int code);
// A button of a group of alternatives: a click stores value into *target,
// redraws the group and returns code. With layout RADIO_BUTTON_LAYOUT it is
// drawn as a radio button with its text, otherwise as a latching button.
constexpr int RADIO_BUTTON_LAYOUT = 1;
int Add_Alternativ_Button_to_PS(int x1, int y1, int x2, int y2, const char* text, int* target, int value, int layout,
                                int code);
// A number field from (x1, y1) to (x2, y2) editing *value in format (one
// conversion for a double), kept within minimum ... maximum (none when
// minimum > maximum); after an edit the sheet returns code (PS_CODE_NONE:
// the edit goes on).
int Add_Float_to_PS(int x1, int y1, int x2, int y2, double* value, const char* format, double minimum,
                    double maximum, int code);
// Arrows right of a number field that add or take step.
void Add_SingleStep_to_Float(int element, double step);
// A text beside an element: alignment 0 left of it, 1 right of it, 2 above.
void Add_Aligned_Connected_Text_to_Button_of_PS(int element, const char* text, int alignment, int font);
// A rectangle whose click returns code.
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int code);
// The escape area also reports mouse moves inside it.
void Set_Escape_Area_to_MouseMoveEvent(int element);
// A click outside the sheet returns code.
void Set_ClickOutsideEvent_to_PS(int code);
// The help button at (x, y): a click opens the help viewer at key and
// returns code (PS_CODE_NONE: the edit goes on).
int Add_Help_to_PS(int x, int y, const char* key, int code);
// Tabs: a row of members from (x1, y1) to (x2, y2); a click on a member
// selects it, stores its id into *selected and returns the id.
// A string list: a white box of rows 16 pixels high that shows its
// entries, each in its colour, the selected one (*selected, counted from 0)
// marked. A click on an entry selects it and gives code (PS_CODE_NONE: the
// sheet goes on); the wheel scrolls a list longer than its box.
constexpr int PS_STRINGLIST_MAX = 5000;
int Add_Stringlist_to_PS(int x1, int y1, int x2, int y2, int* selected, int code);
// Appends an entry (at most 511 characters) in the colour (a palette colour
// or an environment code); returns the entry count, 0 when list is no
// string list or is full (PS_STRINGLIST_MAX entries).
int Fill_Stringlist_of_PS(int list, const char* text, int colour);
void Clear_Stringlist_of_PS(int list);
int Stringlist_Count_of_PS(int list);
// The entry at position (from 0) and its colour; null outside the list.
const char* Stringlist_Text_of_PS(int list, int position, int* colour);
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int* selected);
int Add_Member_to_Register(int reg, const char* text, int id);
void Set_Selected_Register_Member(int reg, int id);
// A member's width in pixels (the input sheets give their tabs one width);
// 0 leaves the member out of the row (drawn and hit nowhere). Without it a
// member is its text width + 16.
void Set_Register_Member_Width(int reg, int id, int width);
// Drawn decoration of the sheet (redrawn with it).
int Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int colour);
int Draw_Funny_Line_to_PS(int x1, int y1, int x2, int y2, int colour);
// A frame drawn at once on the screen: style 1 raised, 2 sunken (1 pixel),
// 3 etched, 4 and higher a sunken field edge (2 pixels); mode not used.
void Draw_Funny_Area_to_PS(int style, int left, int top, int right, int bottom, int mode);
// 1 enables, -1 greys (drawn grey, no reaction), 0 hides the element.
void Change_Activity_PS(int element, int state);
int ActivState_of_Button_PS(int element);
// 1 shows a button pressed (latched), 0 released.
void Change_Action_State_PS(int element, int state);
// Draws the button's frame again in its released state.
void Reset_Button_Frame(int element);
// A comment shown while the mouse rests on the button.
void Set_Comment_to_Button_PS(int element, const char* comment);
// What is drawn on the screen over the button now becomes its face.
void Snap_Colored_Layout_of_Single_Button(int element);
void Move_Mouse_Cursor_to_Button_of_PS(int element);
// The screen rectangle of an element now (displacement included); 0 for an
// unknown element.
int PS_Element_Rect(int element, int* left, int* top, int* right, int* bottom);

// ---------------------------------------------------------------------------
// Scrollable areas: the draw function is called with (0, scroll x, scroll
// y, screen left, top, right, bottom, user) whenever the area is drawn.
typedef void (*PS_AREA_DRAW)(int unused, int scroll_x, int scroll_y, int left, int top, int right, int bottom,
                             void* user);
constexpr int PS_SLIDER_WIDTH = 17;
// frame 1 draws a sunken frame; step_x and step_y are the arrows' steps.
int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int frame, int unused, int step_x, int step_y,
                              PS_AREA_DRAW draw, void* user, int mode);
// Sliders right of and below the area (17 pixels).
int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
// Step of the wheel and the arrows as a fraction of the view; the second
// number is not used.
void Set_VSlider_Speed(int slider, double fraction, double unused);
void Set_HSlider_Speed(int slider, double fraction, double unused);
void Inquire_Scrollable_Area_PS(int area, int* x, int* y);
// Sets the offsets (kept within the content) and draws the area.
void Set_Scrollable_Area_PS(int area, int x, int y);
void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height);
void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1, int a, int b, int c, int d);
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);

// ---------------------------------------------------------------------------
// In-place editors. Both draw a white field at (x, y) (top left), edit with
// the keyboard and the mouse and return 1 when the user goes on to the next
// field (Enter, Tab), 0 when the edit ended otherwise (Esc restores the old
// value; the arrows up and down and a click elsewhere keep the new one, the
// click staying pending). LAST_SHEET_EDIT_KEY holds the key that ended the
// last edit (Enter 13, Tab 9, Esc 27, up 328, down 336; 0 a click).
extern int LAST_SHEET_EDIT_KEY;
// The number accepts a comma or a point; a text that is no number keeps the
// old value.
int Short_Edit_Float(int x, int y, const char* format, double* value);
// Edits buffer in a field of shown characters; the text may grow to the
// scroll mode's length when one is set for this edit (else to shown).
int Short_Edit_Text(int x, int y, char* buffer, int shown, int mode);
void Set_Short_Edit_Text_Scrollmode(int maximum_length);
// Reads a number with a comma or a point; 1 and *value when the whole text
// is one number (blanks around it allowed), else 0 and *value unchanged.
int PS_Parse_Number(const char* text, double* value);

// ---------------------------------------------------------------------------
// Menus: a popup at the mouse; a click on an entry runs its action (or opens
// its submenu, at most PS_MENU_DEPTH deep); entries without an action and
// without a submenu do nothing. Returns the action's result, -1 when nothing
// was chosen.
struct NUV_MENU;
struct NUV_MENU_ENTRY {
    const char* text = nullptr;
    int enabled = 1;
    int checked = 0;
    const char* id = nullptr;
    NUV_MENU* submenu = nullptr;
    int (*action)() = nullptr;
};
struct NUV_MENU {
    int count = 0;
    int flags = 0;
    int x = 0;
    int y = 0;
    int reserved = 0;
    NUV_MENU_ENTRY* entries = nullptr;
};
constexpr int PS_MENU_DEPTH = 8;
constexpr int PS_MENU_ENTRIES_MAX = 100;
int Menue_Manager(NUV_MENU* menu);
// A table of special characters (DOS bytes); returns the chosen byte, -1
// when the user cancels.
int Get_UserSelected_SpecialCharacter();

// ---------------------------------------------------------------------------
// Clipboard of 8-bit text (DOS bytes; line breaks as they are).
constexpr int NUV_CLIPBOARD_MAX = 100000;
void NUVSetClipboardText(const char* text);
// Copies at most size - 1 bytes and the end byte; returns the bytes copied
// (0 for an empty clipboard).
int NUVGetClipboardText(char* buffer, int size);

// ---------------------------------------------------------------------------
// Tree images of the layout library: a one-bit picture drawn centred at a
// point in a colour.
struct ULX_TREE_IMAGE {
    int width = 0;
    int height = 0;
    const unsigned char* bits = nullptr;   // rows of 16-bit words, highest bit leftmost
};
void Draw_TreeViewImage(const ULX_TREE_IMAGE* image, int x, int y, int colour);

// Clears every sheet, element and setting (tests start afresh).
void PS_Reset();

#endif
