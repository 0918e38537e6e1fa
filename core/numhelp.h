#ifndef KARN07_CORE_NUMHELP_H
#define KARN07_CORE_NUMHELP_H

// Small numeric helpers of the tools and the output-list writers: decimal
// rounding (also the writers' tolerance test), digit count, a guarded power,
// linear table lookups and the extreme scans of a double array.
//
// The tolerance idiom used throughout the writers and geometry helpers:
//   Round_To_Decimals(fabs(a - b), k) == 0  ->  a equals b within k decimals
//   Round_To_Decimals(a - b, k) <= 0        ->  a is not greater than b

// Entries 0 .. 18 of the power-of-ten table; rounding reads 0 .. 13 directly.
constexpr int NUMHELP_POWER_COUNT = 19;
// Largest decimal count rounded by arithmetic; above it the text path is used.
constexpr int NUMHELP_ROUND_TABLE_MAX = 13;
// Sizes of the format text and the number text of the rounding text path.
constexpr int NUMHELP_FORMAT_CHARS = 24;
constexpr int NUMHELP_NUMBER_CHARS = 200;
// Keys and values of the table lookups are equal within this tolerance.
constexpr double NUMHELP_TABLE_EPS = 1e-5;
// Stands for an undefined or unbounded value.
constexpr double NUMHELP_UNDEFINED = 1e100;

// x rounded to n decimals (n >= 0). Halfway values round towards +infinity:
// -2.5 -> -2, 2.5 -> 3. For n above 13 the value is formatted with n
// decimals (after adding 10^-(n+6)) and read back.
double Round_To_Decimals(double x, int n);

// Number of decimal digits of v: 0..9 -> 1, 10..99 -> 2; any negative v -> 1.
int Count_Digits(int v);

// a to the power b for positive a; 0 for a <= 0; a*a exactly when b == 2.
double Power_Of_Positive(double a, double b);

// Value at key x in a table of rows x stride doubles, keys in key_col and
// values in value_col. Keys are ascending when the last key exceeds the
// first, else descending. Without extrapolate, x beyond the ends (by more
// than 1e-5) takes the end value; with it, the end pair is extended
// linearly. Equal keys with different values give +-1e100 by the sign of x.
// Requires rows >= 2.
double Table_Interpolate(const double* table, int rows, int stride, double x,
                         int key_col, int value_col, int extrapolate);

// Value at row key x and column key y in a table of (rows + 1) x
// (columns + 1) doubles: row 0 entries 1..columns hold the column keys,
// column 0 of rows 1..rows the row keys. Requires rows >= 2, columns >= 2.
double Table_Interpolate_2D(const double* table, int rows, int columns,
                            double x, double y, int extrapolate);

// Extreme scans. Each scans values[0..n-1] (strict comparisons: the first of
// equal extremes wins), stores all four remembered extremes and returns one.
// For n < 1: max -1e100, min +1e100, indices -1.
double Max_Of_Doubles(int n, const double* values);
double Min_Of_Doubles(int n, const double* values);
int Index_Of_Max(int n, const double* values);
int Index_Of_Min(int n, const double* values);

// The four values remembered by the last extreme scan; any pointer may be
// null.
void Get_Remembered_Extremes(double* max_value, double* min_value,
                             int* max_index, int* min_index);

#endif
