#include "core/numhelp.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Powers of ten 10^0 .. 10^18, exact in double.
constexpr double kPowerOfTen[NUMHELP_POWER_COUNT] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
    1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

// Text buffers of the rounding text path, shared by all calls.
char format_text[NUMHELP_FORMAT_CHARS];
char number_text[NUMHELP_NUMBER_CHARS];

// What the last extreme scan found.
double last_max = -NUMHELP_UNDEFINED;
double last_min = NUMHELP_UNDEFINED;
int last_max_index = -1;
int last_min_index = -1;

void Scan_Extremes(int n, const double* values) {
    last_max = -NUMHELP_UNDEFINED;
    last_min = NUMHELP_UNDEFINED;
    last_max_index = -1;
    last_min_index = -1;
    if (n < 1 || values == nullptr) return;
    for (int i = 0; i < n; ++i) {
        // Strict comparisons: the first of several equal extremes wins.
        if (values[i] > last_max) {
            last_max = values[i];
            last_max_index = i;
        }
        if (values[i] < last_min) {
            last_min = values[i];
            last_min_index = i;
        }
    }
}

// A bracket of two table places for the lookups; equal places mean the
// value of that one place.
struct Bracket {
    int lower;
    int upper;
};

// Finds the bracket of x among n monotone keys key(0) .. key(n-1) (n >= 2):
// the first place r >= 1 that x does not pass, or the last one; without
// extrapolation x beyond an end by more than the tolerance takes that end.
template <typename KeyAt>
Bracket Find_Bracket(int n, double x, bool ascending, int extrapolate, KeyAt key) {
    int r = n - 1;
    for (int i = 1; i < n; ++i) {
        if (ascending ? (x <= key(i)) : (x >= key(i))) {
            r = i;
            break;
        }
    }
    Bracket b{r - 1, r};
    if (!extrapolate) {
        const double first = key(0);
        const double last = key(n - 1);
        if (ascending) {
            if (x > last + NUMHELP_TABLE_EPS)
                b = {n - 1, n - 1};
            else if (x < first - NUMHELP_TABLE_EPS)
                b = {0, 0};
        } else {
            if (x < last - NUMHELP_TABLE_EPS)
                b = {n - 1, n - 1};
            else if (x > first + NUMHELP_TABLE_EPS)
                b = {0, 0};
        }
    }
    return b;
}

// Linear interpolation between (k_lo, v_lo) and (k_hi, v_hi) at x. Values
// that agree within the tolerance need no interpolation; two equal keys with
// different values describe a jump, answered as "unbounded" by the sign of x.
double Interpolate_Pair(double k_lo, double v_lo, double k_hi, double v_hi, double x) {
    if (std::fabs(v_lo - v_hi) < NUMHELP_TABLE_EPS) return v_lo;
    if (k_lo != k_hi) return v_lo + (v_hi - v_lo) / (k_hi - k_lo) * (x - k_lo);
    return x >= 0.0 ? NUMHELP_UNDEFINED : -NUMHELP_UNDEFINED;
}

}  // namespace

double Round_To_Decimals(double x, int n) {
    // A negative decimal count would index before the table; round to whole
    // numbers instead.
    if (n < 0) n = 0;
    if (n <= NUMHELP_ROUND_TABLE_MAX) {
        // floor(x p + 0.5) rounds halfway values towards +infinity, for
        // negative x too, so that the tolerance test is symmetric in sign.
        const double p = kPowerOfTen[n];
        return std::floor(x * p + 0.5) / p;
    }
    // Beyond 13 decimals x * p loses the integer precision of a double; the
    // runtime's decimal conversion rounds correctly instead. The small offset
    // 10^-(n+6) pushes values that print as ...5 exactly upwards.
    std::snprintf(format_text, sizeof format_text, "%%.%dlf", n);
    std::snprintf(number_text, sizeof number_text, format_text,
                  x + std::pow(10.0, -(n + 6)));
    // Written and read in the same locale, so the decimal point matches.
    return std::atof(number_text);
}

int Count_Digits(int v) {
    double t = v;
    int count = 0;
    // Divide by ten until the rest drops below 1; the test rounds to 8
    // decimals so that 10 * 0.1 counts as 1 despite binary fractions.
    do {
        t = t * 0.1;
        ++count;
    } while (std::floor((t - 1.0) * 1e8 + 0.5) * 1e-8 >= 0.0);
    return count;
}

double Power_Of_Positive(double a, double b) {
    if (a <= 0.0) return 0.0;
    if (b == 2.0) return a * a;
    return std::pow(a, b);
}

double Table_Interpolate(const double* table, int rows, int stride, double x,
                         int key_col, int value_col, int extrapolate) {
    // A missing or empty table has no value; one row has only its own.
    if (table == nullptr || rows < 1 || stride < 1 || key_col < 0 || value_col < 0)
        return 0.0;
    auto key = [&](int r) { return table[static_cast<long>(r) * stride + key_col]; };
    auto value = [&](int r) { return table[static_cast<long>(r) * stride + value_col]; };
    if (rows == 1) return value(0);

    const bool ascending = key(rows - 1) > key(0);
    const Bracket b = Find_Bracket(rows, x, ascending, extrapolate, key);
    return Interpolate_Pair(key(b.lower), value(b.lower), key(b.upper), value(b.upper), x);
}

double Table_Interpolate_2D(const double* table, int rows, int columns,
                            double x, double y, int extrapolate) {
    if (table == nullptr || rows < 1 || columns < 1) return 0.0;
    const int stride = columns + 1;
    // Column keys stand in row 0, entries 1 .. columns; place c of the
    // bracket search is column c + 1.
    auto column_key = [&](int c) { return table[c + 1]; };

    Bracket b{0, 0};
    if (columns >= 2) {
        const bool ascending = table[1] <= table[2];
        b = Find_Bracket(columns, y, ascending, extrapolate, column_key);
    }
    const int col_lo = b.lower + 1;
    const int col_hi = b.upper + 1;

    // Rows 1 .. rows with the row keys in column 0.
    const double* body = table + stride;
    const double r_lo = Table_Interpolate(body, rows, stride, x, 0, col_lo, extrapolate);
    const double r_hi = Table_Interpolate(body, rows, stride, x, 0, col_hi, extrapolate);
    return Interpolate_Pair(table[col_lo], r_lo, table[col_hi], r_hi, y);
}

double Max_Of_Doubles(int n, const double* values) {
    Scan_Extremes(n, values);
    return last_max;
}

double Min_Of_Doubles(int n, const double* values) {
    Scan_Extremes(n, values);
    return last_min;
}

int Index_Of_Max(int n, const double* values) {
    Scan_Extremes(n, values);
    return last_max_index;
}

int Index_Of_Min(int n, const double* values) {
    Scan_Extremes(n, values);
    return last_min_index;
}

void Get_Remembered_Extremes(double* max_value, double* min_value,
                             int* max_index, int* min_index) {
    if (max_value) *max_value = last_max;
    if (min_value) *min_value = last_min;
    if (max_index) *max_index = last_max_index;
    if (min_index) *min_index = last_min_index;
}
