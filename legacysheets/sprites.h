#ifndef KARN07_LEGACYSHEETS_SPRITES_H
#define KARN07_LEGACYSHEETS_SPRITES_H

#include <vector>

// Fasteners and timber in screen pixels: nail, wood-screw, machine-screw
// and washer sprites cut from the four sprite sheets ("Nagel_in_Pixel.bmp",
// "KS-Schrauben_in_Pixel.bmp", "M-Schrauben_in_Pixel.bmp",
// "Unterlegscheiben_in_Pixel.bmp", drawn by scripts/sprite_bilder.py), a
// fastener head seen from above with quarter markings, and a polygon
// filled with a wood-grain texture. Each drawing has a pixel form and a
// world form that converts model coordinates with Px_World_To_Pixel
// (legacysheets/pxgrafik.h) first.

// A sprite: its rectangle in the sheet (corners inclusive) and its hot
// spot, the sheet pixel that lands on the target point.
struct SPRITE_ROW {
    int x1, y1, x2, y2, hx, hy;
};

enum SPRITE_SHEET { SPRITE_NAIL, SPRITE_WOOD_SCREW, SPRITE_M_SCREW_0, SPRITE_M_SCREW_1, SPRITE_WASHER };

// The sheet's file name and its row for a size (pixels).
const char* Sprite_Sheet_File(int sheet);
int Sprite_Row_Index(int sheet, int s);
const SPRITE_ROW* Sprite_Row(int sheet, int index);
int Sprite_Row_Count(int sheet);

void Draw_Nail_Sprite(int x, int y, int s);
// s < 5: the nail sprite.
void Draw_KS_Screw_Sprite(int x, int y, int s);
// s < 7: the nail sprite; set 0 or (set not 0) set 1.
void Draw_M_Screw_Sprite(int x, int y, int s, int set);
// s < 5: the nail sprite.
void Draw_Washer_Sprite(int x, int y, int s);
// A head of size s: square (round 0) or round, quarters 1 ... 4 marked,
// turned by angle (radians).
void Draw_Fastener_Head(int x, int y, int s, int round, int quarters, double angle);
// The polygon in the average wood colour with grain lines along angle, a
// light bevel, a shadow and a black outline.
void Draw_Wood_Polygon(int n, const int* xs, const int* ys, double angle);
// The crossings of the grain level w with the polygon's edges (u along,
// v across the grain; the edge from the previous vertex, the last for
// vertex 0), where w lies strictly between the two v values; their u values
// go to out. A level with an odd count is not drawn.
int Wood_Level_Crossings(int n, const double* u, const double* v, double w, std::vector<double>* out);
// 1 below 55.1, 2 below 70.1, 3 below 85.1, 4 below 100.1, else 5.
int Size_Class(double v);

void Draw_Nail_Sprite_World(double x, double y, double s);
void Draw_KS_Screw_Sprite_World(double x, double y, double s);
void Draw_M_Screw_Sprite_World(double x, double y, double s, int set);
void Draw_Washer_Sprite_World(double x, double y, double s);
void Draw_Fastener_Head_World(double x, double y, double s, int round, int quarters, double angle);
// At most the first 500 points.
void Draw_Wood_Polygon_World(int n, const double* xs, const double* ys, double angle);

#endif
