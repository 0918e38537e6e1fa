#ifndef KARN07_LEGACYSHEETS_BEWEHRUNG_H
#define KARN07_LEGACYSHEETS_BEWEHRUNG_H

// Reinforcing bars of the older concrete modules: the standard bar
// diameters, bar counts for a required area, areas per bar, per length and
// per spacing, spacings on a line and on a circle, and the small sheet
// "Bew.fläche Stabstahl" that adds up the area of bars of nine diameters.
// Lengths in metres, areas in m2 (the per-length helper works in the
// caller's units: 100 pi/4 d2 / s).
//
// The counting helpers return 0 where their formula has no answer: a
// divisor of 0 or below, a value that is not finite, a bar spacing wider
// than the circle, or a count that an int cannot hold.

constexpr int REBAR_DIAMETER_COUNT = 10;
constexpr int REBAR_SHEET_ROWS = 9;
// The arrangement search gives up after this many bar counts.
constexpr int REBAR_SEARCH_COUNTS = 10000;
constexpr double REBAR_PI = 3.141592653589793;
constexpr double REBAR_PI_4 = 0.785398163397448279;
// 4 / pi: bars from an area.
constexpr double REBAR_FOUR_BY_PI = 1.2732395447351628;
// Stands for "no spacing" (too few bars).
constexpr double REBAR_NO_SPACING = 1e100;

// The standard diameters 6 ... 32 mm in metres (index 0 ... 9).
extern const double REBAR_DIAMETERS[REBAR_DIAMETER_COUNT];

// The largest standard diameter strictly below d (0.032 above 0.032); -1
// when d <= 0.006.
double Snap_Rebar_Diameter(double d);
// a + b + d/2 for n 0 or 1, else a + b + d.
double Rebar_Centre_Distance(double a, double b, int n, double d);
int Bar_Count_For_Area(double area, double d);
int Bar_Count_For_Remaining_Area(double area, double d, int n, double existing_area);
double Area_Per_Length_Rounded(double s, double d);
// The first index with n bars times m covering the area; -1 when none.
int Smallest_Diameter_For_Area(double area, int n, double m);
// The fewest bars from nf on (and for them the first diameter index from
// ia to ib) whose area times m covers the area: writes both and returns the
// count. 0 without searching when ia > ib, an index lies outside the table,
// m <= 0 or a value is not finite, and 0 when no count up to nf +
// REBAR_SEARCH_COUNTS - 1 is enough.
int Find_Bar_Arrangement(double area, int nf, int ia, int ib, double m, int* count, int* index);
double Bars_Area(int n, double d);
double Bundle_Area(int n, int k, double d);
double Area_Per_Spacing(double s, double d);
int Bar_Count_For_Length(double length, double s);
int Spacings_In_Width(double a, double b, double c, double d);
double Circle_Bar_Spacing(int n, double r);
double Line_Bar_Spacing(int n, double length);
int Circle_Bar_Count(double s, double r);

// The modal sheet: the summed area in m2 after "übernehmen", -1.0 after
// "abbrechen". The counts and the sheet's place are kept between calls.
double Rebar_Area_Sheet();
// The kept counts (tests read and preset them) and a fresh start.
double* Rebar_Sheet_Counts();
void Reset_Rebar_Area_Sheet();

#endif
