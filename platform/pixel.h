#ifndef KARN07_PLATFORM_PIXEL_H
#define KARN07_PLATFORM_PIXEL_H

// Pixel graphics of our environment layer: the calls of the solver's
// progress window on the environment's screen (platform/screen.h), in pixel
// coordinates from its top left corner, with a current drawing colour, a
// current raster font and a small stack of fonts. Init_Grafik_Mode makes the
// screen 505 x 210 and shows it where a display is available (DISPLAY or
// WAYLAND_DISPLAY set and QT_QPA_PLATFORM not "offscreen"); the calls are
// always recorded, so that tests can check what was drawn.

#include <string>
#include <vector>

// Size and title of the solver's window (its string resources 9, 10, 2).
constexpr int PX_WINDOW_WIDTH = 505;
constexpr int PX_WINDOW_HEIGHT = 210;
constexpr const char* PX_WINDOW_TITLE = "NUV - Finite Element Analyse";
constexpr int PX_FONT_STACK = 16;
// The record keeps at most this many calls (a long run must not grow it).
constexpr int PX_RECORD_MAX = 200000;

// The close callback of the window; its result goes back to the library.
using NUV_CLOSE_FCT = int (*)();

void Init_Grafik_Mode();
void Exit_Grafik_Mode();
void Init_RFont();
void Init_Prop_Sheets();
void Exit_Prop_Sheets();
void NUVSetCloseFct(NUV_CLOSE_FCT function);
void Set_MouseWheel_Activity(int on);
// Calls the registered close callback as the window's close button would;
// returns its result, 0 when none is registered.
int Px_Request_Close();

// Colours are packed 0xRRGGBB; our palette is the full RGB cube, so the
// nearest colour is the colour itself (components limited to 0 ... 255).
int Nearest_RGB_Color(int r, int g, int b);
int Nearest_Color_Index(int r, int g, int b);

void pxFgc(int color);
int pxQFgc();
// Background colour and clearing of the whole surface with it.
void pxBgc(int color);
void pxClear();
// Filled rectangle and line, corners inclusive.
void pxRect(int left, int top, int right, int bottom);
void pxLine(int x1, int y1, int x2, int y2);
// Text in the current font and colour at x with its baseline at y.
void pxText(int x, int y, const char* text, int length);
// One-bit picture, two bytes per row, first bit leftmost, in the current
// colour; set bits are drawn, clear bits left alone.
void pxMask(int left, int top, int right, int bottom, const unsigned char* bits, int mode);
// Horizontal extent (left, right) of a text in the current font.
void pxQTxX(const char* text, int length, int* x, int* y, int* extent, int* height);
void Pop_RFont(int code);
void Push_RFont();
void Set_RFont(int code);
int Px_Current_Font();
void pxFlsh();

// 1 while a window is shown.
int Px_Window_Visible();

// The record of the drawing calls, one text line per call
// ("pxLine 22 132 483 132 #000000"); recorded in both modes.
const std::vector<std::string>& Px_Recorded();
void Px_Record_Clear();

#endif
