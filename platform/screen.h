#ifndef KARN07_PLATFORM_SCREEN_H
#define KARN07_PLATFORM_SCREEN_H

// The environment's screen: one pixel surface in screen pixels (y down) on
// which the legacy sheets, the message boxes, the property sheets and the
// solver's progress window draw, with raster fonts, a palette, the mouse,
// the keyboard and the message queue that the sheets wait on.
//
// The surface is a QImage of NPIXEL_X x NPIXEL_Y (1024 x 768; the solver's
// progress window makes it 505 x 210). Where a display is available the
// surface is shown in one window while a sheet or box is up and the
// window's mouse, wheel, key and close events fill the message queue.
// Without a display every drawing call is still made on the image and
// recorded (platform/pixel.h), a wait ends at once and a question takes its
// cancel answer. Tests drive the same code with a scripted user (below).
//
// platform/README.md says what the calls do where the environment leaves it
// open.

#include "platform/pixel.h"

#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Screen size and the environment's variables.
constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;
extern int NPIXEL_X;
extern int NPIXEL_Y;

// Colours: packed 0xRRGGBB; the environment codes are negative.
extern int BLACK_CI;
extern int WHITE_CI;
extern int BUTTON_CI;
extern int MENUE_CI;
// The colour of an environment code: -1 the face of dialogs, -6 grey, -9 the
// text colour, ...; a colour that is not negative is returned as it is.
int GetNUVColor(int code);

// Width of the drawn line, its style and the drawing operation.
void pxTkLn(int x1, int y1, int x2, int y2, int thickness);
// Line style: 0 solid; 1 dashed, 2 dotted; 3 the user pattern of pxSULn
// (32 bits, highest bit first, repeated along the line).
void pxSLn(int style);
void pxSULn(unsigned pattern);
void pxDot(int x, int y);
// Flood fill from (x, y) over the colour found there, in the view.
void pxFill(int x, int y);
// Fills the polygon of count corners (x[i], y[i]) in the drawing colour and
// the fill style of pxRect; pixels whose centres lie inside (even-odd rule).
void pxFill(int count, const int* x, const int* y);
// Fill style of pxRect: 0 solid, 1 the user pattern of pxSUFA (8 rows of 8
// bits, set bits in the drawing colour, clear bits left alone).
void pxSFA(int style);
void pxSUFA(const unsigned char pattern[8]);
// Drawing operation: 0 replace, 3 exclusive-or with the screen.
void pxSBop(int operation);
int pxQBop();
// Buffered drawing: -1 starts it, 0 ends it (the window shows the result),
// 1 starts it too; returns the state before (0 or 1).
int pxBuff(int state);
// Fills the view with the background colour.
void pxCls();
// The view (clipping rectangle, corners inclusive); every drawing call is
// clipped to the view and the screen.
void pxView(int left, int top, int right, int bottom);
void pxQVwp(int* left, int* top, int* right, int* bottom);
// The RGB components of a colour.
void pxQCR(int color, int* r, int* g, int* b);

// Bold text: the text twice, one pixel apart.
// Text in a box or a direction. mode: direction 256 (90 degrees, upwards),
// 512 (180), 1024 (270, downwards) or 0; with a box (x2 > x1 or y2 > y1)
// and direction 0 the low bits align it: 0 left, 1 centred, 2 right, and
// the text stands vertically centred in the box. The alignment codes
// TEXT_ALIGN_BASE + h + v place the text at the box without clipping it:
// h 1 left, 2 centred, 4 right; v 0 the top of the text at the box's top,
// 8 centred, 16 the baseline on the box's bottom edge, 24 the bottom of
// the text (its descent) at the box's bottom.
constexpr int TEXT_ALIGN_BASE = 200;
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int mode);
// Graphic text (DejaVu Sans): height in pixels (pxChH, fractions kept),
// horizontal expansion as a factor (pxExpF, 1 normal), extra spacing
// between characters as a fraction of the height (pxSpac) and orientation
// (pxOrnt: the reading direction makes the angle pi - angle with the
// screen's x axis, counted counter-clockwise as seen: pi is ordinary
// text, pi - phi follows a line that rises at phi; the mode argument is
// the environment's and is ignored). pxGBTt writes the text aligned at the
// box (x1, y1) - (x2, y2) by an alignment code as for pxBTxt, turned about
// its anchor; any other mode writes it with its baseline starting at
// (x1, y1). pxQGTX measures.
void pxChH(double height);
void pxExpF(double factor);
void pxSpac(double spacing);
void pxOrnt(double angle, int mode);
void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int length, int mode);
void pxQGTX(const char* text, int length, int* width, int* height);

// Pictures (BMP and the other formats Qt reads). The name is a path of this
// system or of the environment ("NAD\\EuroFlags.bmp"): backslashes become
// '/', and a name that is not found as it stands is looked up in
// $EXEC/7r-krn07, $EXEC and $DATA, each also without regard to case. A
// picture that is not found draws nothing; the message output says so once
// per name. The transparent colour (r, g, b) is left out when flag is -1.
// A source rectangle one pixel larger than the destination in a direction
// is taken without its last column or row (the callers name both corners
// of a picture strip); other sizes are stretched.
void pxDrawDIB(const char* file, int left, int top, int right, int bottom, int mode);
void pxDrawTransparentDIB(const char* file, int left, int top, int right, int bottom, int mode, int flag,
                          int r, int g, int b);
void pxDrawPartialTransparentDIB(const char* file, int source_left, int source_top, int source_right,
                                 int source_bottom, int left, int top, int right, int bottom, int mode,
                                 int flag, int r, int g, int b);
// Size of a picture file; 0 when it cannot be read.
int Screen_Picture_Size(const char* file, int* width, int* height);

// Saving screen pixels: pxQSvR gives the bytes a rectangle needs, pxSvRc
// copies it into the caller's buffer, pxStRc puts such a copy back with its
// top left corner at (left, top).
int pxQSvR(int left, int top, int right, int bottom);
void pxSvRc(int left, int top, int right, int bottom, void* buffer);
void pxStRc(int left, int top, const void* buffer);
// The same on a stack of the library: Save returns 1; Restore puts back the
// last saved copy of that rectangle and returns 1, or does nothing and
// returns 0 when no copy of that rectangle is kept.
int Save_Screen_Rectangle(int left, int top, int right, int bottom);
int Restore_Screen_Rectangle(int left, int top, int right, int bottom);
// Rectangles saved and not yet given back.
int Saved_Screen_Rectangles();

// ---------------------------------------------------------------------------
// Raster fonts (Pop_RFont, Push_RFont, Set_RFont in platform/pixel.h).
// The current font's line height, average character width and spacing.
extern int RFONT_HEIGHT;
extern int RFONT_WIDTH;
extern int RFONT_SPACE;
// Selects a raster font as Set_RFont does (the environment's short name).
void pxSFnt(int code);
// Bold bit of the font words of the sheets.
constexpr int RFONT_BOLD = 0x10000;

// ---------------------------------------------------------------------------
// Mouse and keyboard.
extern int M_XPOS;
extern int M_YPOS;
extern int M_LEFT;
extern int M_RIGHT;
extern int M_SCROLL;   // wheel steps since the last reset, negative towards the user

// The mouse state: position and the buttons (bit 0 left, bit 1 right).
void msStat(int* x, int* y, int* buttons);
// Moves the mouse pointer.
void msStCu(int x, int y);
// The left button counts as pressed at (x, y) without a press of the
// user's: the mouse variables say so, and the next wait that takes a
// release takes one there at once (a key that carries an edit on to the
// row above or below). Nothing once the screen has ended.
void Screen_Hold_Left(int x, int y);
// Takes the next mouse event, when one waits, into the mouse variables;
// 1 when one was taken.
int Get_Mouse_Event();
void Save_Mouse_Position();
void Restore_Mouse_Position();
// Confining the mouse to a rectangle: Pop_ confines (the old confinement is
// kept on a stack), Push_ goes back to the one before; Init_ clears all.
void Init_Mouse_Move_Restriction();
void Pop_Mouse_Move_Restriction(int left, int top, int right, int bottom);
void Push_Mouse_Move_Restriction();
// Mouse cursor shapes: 0 normal, 1 hand, 2 text, 3 move, 6 wait; the wait
// shape shows Qt's wait cursor over every window of a Qt application.
constexpr int NUV_CURSOR_NORMAL = 0;
constexpr int NUV_CURSOR_WAIT = 6;
void setMouseCursor(int shape);
int currentMouseCursor();

// Keys: the environment's codes (Esc 27, Enter 13, F1 315, Home 327, Up 328,
// PgUp 329, Left 331, Right 333, End 335, Down 336, PgDn 337, Del 339,
// Ctrl+End 373, Ctrl+Home 375, Ctrl+A/C/V/X 1/3/22/24, printable bytes of
// the DOS code page).
constexpr int KEY_ESC = 27;
constexpr int KEY_ENTER = 13;
constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_TAB = 9;
constexpr int KEY_F1 = 315;
constexpr int KEY_HOME = 327;
constexpr int KEY_UP = 328;
constexpr int KEY_PGUP = 329;
constexpr int KEY_LEFT = 331;
constexpr int KEY_RIGHT = 333;
constexpr int KEY_END = 335;
constexpr int KEY_DOWN = 336;
constexpr int KEY_PGDN = 337;
constexpr int KEY_DEL = 339;
constexpr int KEY_CTRL_END = 373;
constexpr int KEY_CTRL_HOME = 375;
// The next key without removing it, -1 when none waits.
int hitkey();
// Removes and returns the next key, -1 when none waits (never waits).
int getkey();
// 1 once the screen has been ended (the window closed, KARN07_CLOSE_AFTER_MS
// passed, the scripted user has nothing more to do, or no user can answer
// because no display exists): every wait and sheet then ends. 0 otherwise.
int getkeymask();

// The message queue. A message record; word 6 is the timeout in
// milliseconds for a mask with NUV_MSG_TIMEOUT.
struct NUV_MESSAGE {
    int word[8] = {};
};
constexpr int NUV_MSG_LEFT_UP = 0x1;
constexpr int NUV_MSG_LEFT_DOWN = 0x2;
constexpr int NUV_MSG_RIGHT_DOWN = 0x8;
constexpr int NUV_MSG_RIGHT_UP = 0x10;
constexpr int NUV_MSG_MOVE = 0x20;
constexpr int NUV_MSG_WHEEL = 0x4000;
constexpr int NUV_MSG_KEY = 0x10000;
constexpr int NUV_MSG_CLOSE = 0x80000;
constexpr int NUV_MSG_TIMEOUT = 0x40000000;
// Words of the record after GetNUVMessage: 0 the kind, 1 x, 2 y, 3 the key,
// 4 the wheel steps; 6 the timeout asked for.
constexpr int NUV_MESSAGE_TIMEOUT_WORD = 6;
void InitNUVMessage(NUV_MESSAGE* message);
// Waits for the next message of a kind in mask and returns its kind; every
// message on the way updates the mouse variables and the key queue. Returns
// NUV_MSG_TIMEOUT when the timeout of the record passed (mask with that
// bit) and NUV_MSG_CLOSE at once while getkeymask() is 1. The record may be
// null.
int GetNUVMessage(int mask, NUV_MESSAGE* message);

// ---------------------------------------------------------------------------
// The window of the screen.
// 1 when a display is available (and no test forbids it).
int Screen_Display();
// Shows the window (with a display) and starts KARN07_CLOSE_AFTER_MS.
void Screen_Show(const char* title);
// The time in ms after which an unattended run ends its window and its
// message boxes, from the text of KARN07_CLOSE_AFTER_MS: a whole number of
// 0 to INT_MAX (read by Einstellung_Ganzzahl: blanks around it and a sign
// allowed, nothing else); -1 for no text or an empty one, which sets no
// time; SCREEN_CLOSE_REFUSED for any other text.
constexpr const char* SCREEN_CLOSE_VARIABLE = "KARN07_CLOSE_AFTER_MS";
constexpr int SCREEN_CLOSE_REFUSED = -2;
int Screen_Close_After_Ms(const char* text);
// The time of the variable as every reader of it takes it: -1 when it is
// not set, its ms when valid, and 0 (the run ends at once) for a value that
// is refused, after the refusal line on the error output (once per value).
// refused (may be null) tells the last case apart.
int Screen_Close_After_Setting(bool* refused = nullptr);
// Hides the window again; the image stays.
void Screen_Hide();
// 1 while the window is shown.
int Screen_Window_Shown();
// Sleeps only while the window is shown: pacing that serves the eye must
// not slow a run without a window.
void Screen_Pace(int milliseconds);
// The image (for tests and the window): 0xAARRGGBB pixels of the screen.
unsigned Screen_Pixel(int x, int y);
// A copy of the whole screen (for golden pictures of tests).
class QImage;
QImage Screen_Image_Copy();
// Writes the screen as a PNG; 1 on success.
int Screen_Save_Png(const char* file);
// Clears image, state, queue and record (tests start afresh).
void Screen_Reset();

// ---------------------------------------------------------------------------
// The scripted user of tests. While a script is set, waits take its steps
// in order instead of a window's events; when the steps are used up the
// screen counts as ended (getkeymask() gives 1).
enum NUV_SCRIPT_KIND {
    NUV_SCRIPT_MOVE,        // x, y
    NUV_SCRIPT_LEFT_DOWN,   // at x, y
    NUV_SCRIPT_LEFT_UP,     // at x, y
    NUV_SCRIPT_RIGHT_DOWN,
    NUV_SCRIPT_RIGHT_UP,
    NUV_SCRIPT_WHEEL,       // value: steps, negative towards the user
    NUV_SCRIPT_KEY,         // value: key code
    NUV_SCRIPT_ANSWER,      // value: 1 yes, 0 no (questions of the message box)
    NUV_SCRIPT_TICK,        // the timeout of the waiting call passes
    NUV_SCRIPT_CLOSE,       // the user closes the window
    NUV_SCRIPT_SNAPSHOT     // value: slot; a copy of the screen is kept there
};
struct NUV_SCRIPT_STEP {
    int kind = NUV_SCRIPT_TICK;
    int x = 0;
    int y = 0;
    int value = 0;
};
void Screen_Script(const std::vector<NUV_SCRIPT_STEP>& steps);
// Appends steps; a click is a move, a press and a release.
void Screen_Script_Move(int x, int y);
void Screen_Script_Click(int x, int y);
void Screen_Script_Down(int x, int y);
void Screen_Script_Up(int x, int y);
void Screen_Script_Right_Click(int x, int y);
void Screen_Script_Wheel(int steps);
void Screen_Script_Key(int key);
void Screen_Script_Text(const char* text);
void Screen_Script_Answer(int yes);
void Screen_Script_Tick(int count = 1);
// When a wait reaches this step, a copy of the screen goes to the slot
// (golden pictures of sheets while they are up); Screen_Snapshot gives it
// back (a null image for an empty slot).
void Screen_Script_Snapshot(int slot);
QImage Screen_Snapshot(int slot);
// Removes the script (the screen goes back to the window or the headless
// rules).
void Screen_Script_Clear();
// Steps not yet taken; 1 while a script is set.
int Screen_Script_Left();
int Screen_Script_Active();
// Counts the pacing sleeps asked for since the last reset (tests check that
// pacing happens where a window would show it).
int Screen_Pace_Count();
// For widget tests under the offscreen platform: shows the window although
// no display exists, so that QTest events reach the waits.
void Screen_Force_Window(int on);
// The window (a QWidget*) while it is shown, else null.
void* Screen_Window_Widget();

// ---------------------------------------------------------------------------
// The environment's message box: built line by line, then drawn. Every box
// is also recorded by platform/messagebox_record.h, whose test user answers
// it when no screen user does.
void Init_Message();
void Set_Message_Title(const char* title);
void Fill_Message(const char* line);
// Symbol left of the text: 0 none, 1 information, 2 question, 3 warning,
// 4 error; the further numbers are the environment's and are ignored.
void Set_Message_Symbol(int symbol, int a, int b, int c);
// Shows the box as a question with "Ja" and "Nein"; nonzero is yes.
// Without a user: 0, and the question goes to the console.
int Answer_is_Yes(int argument);
// Shows the box with "OK" and waits until it is confirmed; returns 0.
// Without a user the title (when set) and the lines go to the console.
int Draw_Message();
// The title of the box being built; empty for none ("Hinweis" is shown).
const std::string& Message_Title();
// Shows the box without waiting; Quit_Message takes it away again.
void Show_Message();
void Quit_Message();
// 1 while the message box would be drawn on the screen (a window or a
// script), 0 when it goes to the console.
int Message_On_Screen();

// ---------------------------------------------------------------------------
// User settings.
// A user setting of the environment: the environment variable
// NUV_USER_<name>; copies at most size - 1 bytes. 1 when it exists, else 0
// (buffer empty).
int NUVGetUserString(const char* name, char* buffer, int size);
// (The identities of the current component, CurOb_Basicname among them,
// are in platform/curob.h.)

#endif
