#ifndef KARN07_LEGACYSHEETS_SHEETWORLD_H
#define KARN07_LEGACYSHEETS_SHEETWORLD_H

// Drawing in world coordinates onto the current sheet of the labels
// (legacysheets/sheettext.h): a transform of its own, lines, rectangles,
// filled areas, circles, arcs, polygons and dimension lines, all added as
// sheet items, boxed and underlined labels, and a scale of three colours by
// value level. With the identity transform (origin 0, angle 0, scale 1) it
// draws the pixel boxes behind fields and labels.
//
// Transform: X = s x - x0, Y = s y - y0; x' = cos a X + sin a Y,
// y' = -sin a X + cos a Y. Lines take the text colour, areas the
// background colour of the labels. Pixel values are rounded half away from
// zero; values outside the int range become the int minimum.

void Set_World_Transform(double x0, double y0, double a, double s);
double World_Scale();
void World_To_Pixel(double* x, double* y);
void Pixel_To_World(double* x, double* y);
double World_Pixel_Distance(double x1, double y1, double x2, double y2);
// Lines (not filled areas) are added only while the switch is 1.
void Set_World_Lines(int flag);

void Sheet_World_Line(double x1, double y1, double x2, double y2);
void Sheet_Draw_Rect(double x1, double y1, double x2, double y2);
void Sheet_Fill_World_Rect(double x1, double y1, double x2, double y2);
void Sheet_World_Circle(double xc, double yc, double r);
// From a1 in 5-degree steps while the angle is below a2 (radians; at most
// 73 points).
void Sheet_World_Arc(double xc, double yc, double r, double a1, double a2);
void Sheet_World_Polygon(int n, const double* xs, const double* ys);
void Sheet_Fill_World_Circle(double xc, double yc, double r);
// A draw item that fills the polygon in the background colour; each
// polygon keeps its own points until its sheet no longer holds it.
void Sheet_Fill_World_Polygon(int n, const double* xs, const double* ys);
// Point sets kept for filled polygons (tests).
int Sheet_World_Polygon_Buffers();
// type 1: x given in pixels, 0: y in pixels, 3: both points in pixels,
// else world; e in pixels.
void Sheet_World_Dimension(int type, double x1, double y1, double x2, double y2, double e);

int Put_Underlined_Label(int x, int y, const char* text, const int* enable);
int Put_Boxed_Label(int x, int y, const char* text, const int* enable);
int Put_Boxed_Bold_Label(int x, int y, const char* text, const int* enable);

void Reset_Level_Thresholds();
void Set_Level_Base(double base);
void Set_Level_Step(double step);
double Level_Threshold(int k);
void Init_Level_Colours();
void Set_Level_Colour(int index, int colour);
void Set_Level_Colour_Dark(int index, int colour);
int Level_Colour(double value);
int Level_Colour_Dark(double value);

// Back to the initial transform, switch, thresholds and colours (tests).
void Reset_Sheet_World();

#endif
