#ifndef KARN07_PLATFORM_NUVWERKZEUG_H
#define KARN07_PLATFORM_NUVWERKZEUG_H

// What the launchers of the environment's tool programs use besides the
// process start: the tool's window, the environment's line-by-line message
// box, the screen size, keeping the screen under a wait box and the mouse
// cursor.

#include "platform/sheetstub.h"

#include <string>

// Screen width and height in pixels (the headless screen of our layer).
inline int NPIXEL_X = SHEET_STUB_SCREEN_WIDTH;
inline int NPIXEL_Y = SHEET_STUB_SCREEN_HEIGHT;

// Brings the window of a process started with NUVSpawnv mode 2 to the
// front. The desktop here cannot raise another program's window, so this
// only tells whether the process still runs: 1 while it runs, else 0.
int ShowNUVProcessWindow(int process, int mode);

// The environment's message box, built line by line: Init_Message starts a
// new box, Set_Message_Title sets its title (none: no title), Fill_Message
// adds a line, Draw_Message shows it and waits. Headless (platform/
// sheetstub.h): the lines are recorded and go to the console.
void Init_Message();
void Set_Message_Title(const char* title);
void Fill_Message(const char* line);
int Draw_Message();
// The title of the box being built (for tests); empty for none.
const std::string& Message_Title();

// Keeps the screen under a rectangle and gives it back. The headless screen
// holds nothing, so only the nesting is kept; a restore without a save does
// nothing. Returns 1, or 0 for a restore that matches no save.
int Save_Screen_Rectangle(int x0, int y0, int x1, int y1);
int Restore_Screen_Rectangle(int x0, int y0, int x1, int y1);
// Rectangles saved and not yet given back.
int Saved_Screen_Rectangles();

// Mouse cursor shapes: 0 normal, 6 wait. Under a Qt application the wait
// shape shows Qt's wait cursor over every window.
constexpr int NUV_CURSOR_NORMAL = 0;
constexpr int NUV_CURSOR_WAIT = 6;
void setMouseCursor(int shape);
int currentMouseCursor();

#endif
