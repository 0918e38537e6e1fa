#include "legacysheets/bewehrung.h"

#include "core/numhelp.h"
#include "legacysheets/pxgrafik.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/screen.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

const double REBAR_DIAMETERS[REBAR_DIAMETER_COUNT] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                                      0.016, 0.020, 0.025, 0.028, 0.032};

namespace {

// A count truncated or rounded up from a double; 0 when the double is no
// number or lies beyond an int (converting those is undefined).
int Count_Of(double v)
{
    if (!std::isfinite(v) || v >= 2147483648.0 || v <= -2147483649.0)
        return 0;
    return static_cast<int>(v);
}

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

}  // namespace

double Snap_Rebar_Diameter(double d)
{
    for (int i = REBAR_DIAMETER_COUNT - 1; i >= 0; --i)
        if (REBAR_DIAMETERS[i] < d)
            return REBAR_DIAMETERS[i];
    return -1.0;
}

double Rebar_Centre_Distance(double a, double b, int n, double d)
{
    return n == 0 || n == 1 ? a + b + d / 2.0 : a + b + d;
}

int Bar_Count_For_Area(double area, double d)
{
    const double divisor = d * d;
    if (!Finite(area, d) || !(divisor > 0.0))
        return 0;
    return Count_Of(std::ceil(area * REBAR_FOUR_BY_PI / divisor));
}

int Bar_Count_For_Remaining_Area(double area, double d, int n, double existing_area)
{
    const double divisor = d * d * std::abs(static_cast<double>(n));
    if (!Finite(area, d) || !std::isfinite(existing_area) || !(divisor > 0.0))
        return 0;
    return Count_Of(std::ceil((area - existing_area) * REBAR_FOUR_BY_PI / divisor));
}

double Area_Per_Length_Rounded(double s, double d)
{
    if (std::fabs(s) < 1e-8)
        return 0.0;
    // The area per length in hundredths, rounded to half units the way the
    // tables of bar areas per metre read.
    const double v = 100.0 * REBAR_PI_4 * d * d / s;
    const double f = std::floor(v);
    return v - f > 0.4999 ? (f + 0.5) * 0.01 : f * 0.01;
}

int Smallest_Diameter_For_Area(double area, int n, double m)
{
    for (int i = 0; i < REBAR_DIAMETER_COUNT; ++i) {
        const double d = REBAR_DIAMETERS[i];
        if (Round_To_Decimals(Round_To_Decimals(d * d * n * REBAR_PI_4, 6) * m - area, 6) >= 0.0)
            return i;
    }
    return -1;
}

int Find_Bar_Arrangement(double area, int nf, int ia, int ib, double m, int* count, int* index)
{
    // Without a diameter range, a positive multiplier or a finite area no
    // count would ever be enough; the search would not end.
    if (ia > ib || ia < 0 || ib >= REBAR_DIAMETER_COUNT || !(m > 0.0) || !std::isfinite(m) || !std::isfinite(area))
        return 0;
    for (long long k = 0; k < REBAR_SEARCH_COUNTS; ++k) {
        const long long n = static_cast<long long>(nf) + k;
        if (n > INT_MAX)
            break;
        for (int i = ia; i <= ib; ++i) {
            const double d = REBAR_DIAMETERS[i];
            if (area <= m * Round_To_Decimals(static_cast<double>(n) * REBAR_PI_4 * d * d, 6)) {
                if (count)
                    *count = static_cast<int>(n);
                if (index)
                    *index = i;
                return static_cast<int>(n);
            }
        }
    }
    return 0;
}

double Bars_Area(int n, double d)
{
    return Round_To_Decimals(n * REBAR_PI_4 * d * d, 6);
}

double Bundle_Area(int n, int k, double d)
{
    // A bundle of k bars counts as one bar of the equivalent diameter
    // sqrt(k) d (EN 1992-1-1 8.9.1).
    const double equivalent = std::sqrt(static_cast<double>(k)) * d;
    return std::max(0.0, n * REBAR_PI_4 * equivalent * equivalent);
}

double Area_Per_Spacing(double s, double d)
{
    if (std::fabs(s) < 1e-8)
        return 0.0;
    return Round_To_Decimals(REBAR_PI_4 * d * d / s, 6);
}

int Bar_Count_For_Length(double length, double s)
{
    if (!Finite(length, s) || !(s > 0.0))
        return 0;
    const double v = length / s + 1.0;
    if (!std::isfinite(v) || v >= 2147483648.0)
        return 0;
    return std::max(2, Count_Of(v));
}

int Spacings_In_Width(double a, double b, double c, double d)
{
    const double room = a - d - 2.0 * b;
    const double divisor = d + c;
    if (!Finite(a, b) || !Finite(c, d) || !(divisor > 0.0) || divisor > room)
        return 0;
    return Count_Of(room / divisor);
}

double Circle_Bar_Spacing(int n, double r)
{
    if (n < 1)
        return REBAR_NO_SPACING;
    return 2.0 * r * std::sin(REBAR_PI / n);
}

double Line_Bar_Spacing(int n, double length)
{
    if (n < 2)
        return REBAR_NO_SPACING;
    return length / (n - 1);
}

int Circle_Bar_Count(double s, double r)
{
    // A chord s on a circle of radius r spans the angle 2 asin(s / 2r).
    if (!Finite(s, r) || !(r > 0.0) || s > 2.0 * r)
        return 0;
    const double half_angle = std::asin(s / (2.0 * r));
    if (!(half_angle > 0.0))
        return 0;
    return Count_Of(REBAR_PI / half_angle);
}

// ---------------------------------------------------------------------------
// The sheet "Bew.fläche Stabstahl".

namespace {

struct REBAR_SHEET_STATE {
    double counts[REBAR_SHEET_ROWS] = {};
    bool placed = false;
    int centre_x = 0, centre_y = 0;
};

REBAR_SHEET_STATE& Sheet_State()
{
    static REBAR_SHEET_STATE state;
    return state;
}

// 0x8C the diameter glyph, 0xB2 the capital sigma, 0xFD the squared sign of
// the program's code page.
const char* const ROW_LABELS[REBAR_SHEET_ROWS] = {"\x8C  6 =", "\x8C  8 =", "\x8C 10 =", "\x8C 12 =", "\x8C 14 =",
                                                  "\x8C 16 =", "\x8C 20 =", "\x8C 25 =", "\x8C 28 ="};
constexpr const char* SHEET_TITLE = "Bew.fl\x84" "che Stabstahl";

constexpr int CODE_BREAK = 1;
constexpr int CODE_OK = 2;
constexpr int CODE_COUNT = 10;

void Draw_Area_Text(int x, int y, double area)
{
    char text[64];
    std::snprintf(text, sizeof text, "%6.2f cm\xFD", area * 10000.0);
    Field_Background_Default(x, y, 11);
    State_Text(x, y, text, 0, 1);
}

}  // namespace

double* Rebar_Sheet_Counts() { return Sheet_State().counts; }

void Reset_Rebar_Area_Sheet() { Sheet_State() = REBAR_SHEET_STATE(); }

double Rebar_Area_Sheet()
{
    REBAR_SHEET_STATE& st = Sheet_State();
    if (!st.placed) {
        st.centre_x = NPIXEL_X / 2;
        st.centre_y = NPIXEL_Y / 2;
        st.placed = true;
    }
    const int buffering = pxBuff(-1);
    int x1 = st.centre_x - 109, y1 = st.centre_y - 165;
    int x2 = st.centre_x + 108, y2 = st.centre_y + 164;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    const int x0 = x1, y0 = y1;
    st.centre_x = x0 + 109;
    st.centre_y = y0 + 165;

    const int sheet = Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, SHEET_TITLE, 29, 1);
    if (sheet < 0) {
        pxBuff(buffering);
        return -1.0;
    }
    for (int i = 0; i < REBAR_SHEET_ROWS; ++i)
        Draw_Funny_Text_to_PS(x0 + 68, y0 + 54 + 25 * i, ROW_LABELS[i], 0, BLACK_CI);
    Draw_Funny_Line_to_PS(x0 + 80, y0 + 264, x0 + 203, y0 + 264, BLACK_CI);
    Draw_Funny_Text_to_PS(x0 + 91, y0 + 283, "\xB2 =", 0, BLACK_CI);
    // Two digits of the fixed-pitch font, the step arrows right of them.
    for (int i = 0; i < REBAR_SHEET_ROWS; ++i) {
        const int top = y0 + 42 + 25 * i;
        const int field = Add_Float_to_PS(x0 + 13, top, x0 + 49, top + 17, &st.counts[i], "%2.0f", 0.0, 99.0, CODE_COUNT);
        Add_SingleStep_to_Float(field, 1.0);
    }
    const int cancel = Add_Single_Button_to_PS(x0 + 12, y0 + 301, 0, 0, SYMBOLIC_BREAK_RASTER, "", CODE_BREAK);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    const int ok = Add_Single_Button_to_PS(x0 + 179, y0 + 302, 0, 0, SYMBOLIC_OK_RASTER, "", CODE_OK);
    Set_Comment_to_Button_PS(ok, "\x81" "bernehmen");
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet(sheet);
    pxBuff(buffering);

    int x = x0, y = y0;
    for (;;) {
        double sum = 0.0;
        for (int i = 0; i < REBAR_SHEET_ROWS; ++i) {
            const double d = REBAR_DIAMETERS[i];
            const double area = Round_To_Decimals(std::trunc(st.counts[i]) * REBAR_PI_4 * d * d, 6);
            sum += area;
            Draw_Area_Text(x + 123, y + 54 + 25 * i, area);
        }
        Draw_Area_Text(x + 123, y + 283, sum);
        pxFlsh();
        const int result = Edit_Prop_Sheet(sheet);
        int dx = 0, dy = 0;
        Prop_Sheet_Displacement(sheet, &dx, &dy);
        x = x0 + dx;
        y = y0 + dy;
        if (result == CODE_BREAK || result == CODE_OK) {
            st.centre_x = x + 109;
            st.centre_y = y + 165;
            Undefine_Prop_Sheet(sheet);
            return result == CODE_OK ? sum : -1.0;
        }
    }
}
