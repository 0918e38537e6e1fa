#ifndef KARN07_PLATFORM_SCREEN_INTERNAL_H
#define KARN07_PLATFORM_SCREEN_INTERNAL_H

// Shared between the drawing, the input and the window of the screen.

#include <QImage>
#include <QString>

#include <array>
#include <string>
#include <vector>

// The program's code page (platform/dostext.h) at the Qt boundary.
QString Screen_Dos_Text(const char* text, int length);
// The byte of a character, 0 when the code page has none.
int Screen_Dos_Byte(unsigned code);

QImage& Screen_Image();
// Resizes the screen (the solver's window is smaller); clears it.
void Screen_Resize(int width, int height);
// The window shows the image anew.
void Screen_Update_Window();
// Puts a press of the left button back in front of the input, so that the
// next wait takes it again (a field editor that a click elsewhere ended
// leaves that click to the sheet). Nothing once the user has gone.
void Screen_Repost_Left_Down(int x, int y);
// Records one call ("pxLine 1 2 3 4 #000000").
void Screen_Record(const std::string& line);
// 1 when the window can be shown to a person (a display, or a test that
// forces the window) and no scripted user drives the screen.
int Screen_Window_Possible();
// The environment's message output as an OK box on the screen where a
// person can see it (an application with a window possible): waits for the
// answer, ends with KARN07_CLOSE_AFTER_MS like every box, and leaves a
// message box being built as it was. 0 when it was not shown (no screen,
// or a message output while another one is up).
int Screen_Print_Message(const char* text);
// The lines of the message box as it draws them in its font (set by the
// caller) with the text starting text_left pixels inside the box: each
// line broken to the room the screen leaves it.
std::vector<std::string> Message_Box_Lines(const std::vector<std::string>& lines, int text_left);
// The rectangle of the message box last drawn (left, top, right, bottom).
void Message_Box_Rect(int rect[4]);
// The buttons of the message box last drawn, in their order ("OK"; "Ja",
// "Nein"), each left, top, right, bottom; none for a box without buttons.
std::vector<std::array<int, 4>> Message_Box_Buttons();
// The close callback of the solver's window.
int Screen_Call_Close_Function();

// A raised (1) or sunken (0) panel in the face colour, corners inclusive.
void Screen_Panel(int left, int top, int right, int bottom, int raised);
// The title bar of a box or sheet, 19 pixels high, from (left, top).
void Screen_Title_Bar(int left, int top, int right, const char* title, int active);
// A push button with a centred text: state 0 inactive, 1 normal, 2 under the
// mouse, 3 pressed.
void Screen_Button(int left, int top, int right, int bottom, const char* text, int state);

#endif
