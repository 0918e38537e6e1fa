#ifndef KARN07_LEGACYSHEETS_PXGRAFIK_H
#define KARN07_LEGACYSHEETS_PXGRAFIK_H

// Drawing in world coordinates on the environment's screen
// (platform/screen.h): one process-wide transform from world units to
// screen pixels, a current line width and line style, world primitives
// (dots, thick lines, bars, rectangles, circles, polygons, arrows, an axis
// cross, dimension lines with their labels), texts at world points, a few
// pixel-coordinate helpers for field backgrounds and state texts, and the
// lightening of colours in the hue-lightness-saturation model.
//
// Every pixel coordinate handed to the screen is rounded half away from
// zero; a value that is not a number or lies outside the int range becomes
// the int minimum (and so falls outside every view).

// ---------------------------------------------------------------------------
// Transform: X = sx (cos a (x - x0) + sin a (y - y0)),
//            Y = sy (-sin a (x - x0) + cos a (y - y0)).
void Px_Set_Transform(double x0, double y0, double angle, double sx, double sy);
double Px_Scale_X();
double Px_Scale_Y();
// In place; with y null only x is multiplied by sx, with x null only y by
// sy (lengths). Returns x.
double* Px_World_To_Pixel(double* x, double* y);
// The inverse in place; returns y.
double* Px_Pixel_To_World(double* x, double* y);
double Px_Pixel_Distance(double x1, double y1, double x2, double y2);
// A pixel value rounded half away from zero; NaN and values outside the int
// range give the int minimum.
int Px_Round(double v);

// ---------------------------------------------------------------------------
// Line state and fill patterns.
void Px_Set_Line_Width(int width);
int Px_Line_Width();
// The environment's line-style code (0 = none set); handed to pxSLn.
void Px_Set_Line_Style(int style);
int Px_Line_Style();
void Px_Pattern_Dots();
void Px_Pattern_Motif();
void Px_Pattern_Stripes();

// ---------------------------------------------------------------------------
// World primitives (world units unless said otherwise).
void Px_Dot(double x, double y);
void Px_Line(double x1, double y1, double x2, double y2);
// The pattern: 16 words (rows of 16 bits), may be null (solid).
void Px_Bar(double x1, double y1, double x2, double y2, double width, const unsigned short* pattern);
void Px_Rectangle(double x1, double y1, double x2, double y2);
void Px_Centred_Rectangle(double xc, double yc, double w, double h);
void Px_Fill_Rectangle(double x1, double y1, double x2, double y2);
void Px_Fill_Centred_Rectangle(double xc, double yc, double w, double h);
void Px_Erase_Rectangle(double x1, double y1, double x2, double y2);
void Px_Circle(double xc, double yc, double r);
void Px_Fill_Circle(double xc, double yc, double r);
void Px_Polygon(int n, const double* xs, const double* ys);
void Px_Fill_Polygon(int n, const double* xs, const double* ys);
void Px_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width, int filled);
// lx, ly in pixels; f the drawing's scale.
void Px_Axis_Cross(double x0, double y0, const char* label_x, const char* label_y, double lx, double ly,
                   double angle, double f);
void Px_Axis_Cross_2(double x0, double y0, const char* label_x, const char* label_y, int unused, double lx,
                     double ly, double angle, double f);
// mode 0: y1, y2 in pixels; mode 1: x1, x2 in pixels; else all world.
// e: length of the extension lines in pixels.
void Px_Dimension(int mode, double x1, double y1, double x2, double y2, const char* text, const char* raised,
                  double e);
// The label of a length in metres to the half centimetre (below one metre
// in centimetres, from one metre on in metres with two decimals; the half
// as a raised "5"); nothing below 0.01.
void Px_Length_Dimension(int mode, double x1, double y1, double x2, double y2, double e);
// The two texts Px_Length_Dimension writes for a length (1 when it draws).
int Px_Length_Label(double length, char* text, int text_size, char* raised, int raised_size);

// ---------------------------------------------------------------------------
// Texts at world points (font: the raster-font code; 0x10000 marks bold).
int Px_Text_Width(const char* text, int font);
void Px_Text(double x, double y, const char* text, int font, int bold);
void Px_Plain_Text(double x, double y, const char* text, int font);
void Px_Bold_Text(double x, double y, const char* text, int font);
void Px_Right_Text(double x, double y, const char* text, int font);
// Text at a 10 x 10 pixel box round the point: k 1 right, 4 centred, else
// left; c 0 hanging from the box's top, 4 centred on the point, else
// standing on the box's bottom.
void Px_Box_Text(double x, double y, const char* text, int font, int c, int k);
// The alignment code Px_Box_Text hands to pxBTxt: 200 + h + v with h 4 for
// k = 1, 2 for k = 4, else 1, and v 0 for c = 0, 8 for c = 4, else 24.
int Px_Box_Text_Code(int c, int k);

// ---------------------------------------------------------------------------
// Pixel helpers of the sheets (x, y the text position).
// Sets the colour (it stays set) and fills (x - 1, y + 3) .. (x + 8n, y - 10).
void Field_Background(int x, int y, double n, int colour);
// The same rectangle in the dialog face colour; the colour is restored.
void Field_Background_Default(int x, int y, double n);
void Coloured_Text(int x, int y, const char* text, int font, int colour);
// Colour -1 for state 0, -6 for state -1, -9 for any other state.
void State_Text(int x, int y, const char* text, int font, int state);
// The environment colour code State_Text uses.
int State_Text_Colour(int state);

// ---------------------------------------------------------------------------
// Colours: lightened by p percent in the hue-lightness-saturation model
// (a hue of exactly 1 as hue 0); the channels are not limited to 255.
void Lighten_RGB(int* r, int* g, int* b, double p);
// The palette colour nearest to the lightened colour of a palette index.
int Lighten_Color_Index(int colour, double p);

#endif
