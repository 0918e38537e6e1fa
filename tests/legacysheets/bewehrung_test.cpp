#include "legacysheets/bewehrung.h"

#include "platform/propsheet.h"
#include "platform/screen.h"
#include "tests/legacysheets/qt_application.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

TEST(RebarFormulas, SnapsToTheNextSmallerStandardDiameter)
{
    struct Case {
        double d, expected;
    } cases[] = {
        {0.010, 0.008},   // strictly below: 10 mm itself is not taken
        {0.0101, 0.010},
        {0.05, 0.032},    // beyond the table: the largest bar
        {0.006, -1.0},    // nothing below the smallest bar
        {0.0061, 0.006},
        {-0.02, -1.0},
        {NaN, -1.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Snap_Rebar_Diameter(c.d), c.expected) << c.d;
}

TEST(RebarFormulas, CountsAndAreas)
{
    // 4 bars of 10 mm hold 4 * pi/4 * 0.01^2 = 3.1416e-4 m2: 3.14e-4 m2
    // needs 3.14e-4 * 4/pi / 1e-4 = 3.998 -> 4 bars.
    EXPECT_EQ(Bar_Count_For_Area(3.14e-4, 0.010), 4);
    // The missing 6.28e-4 - 3.14e-4 in pairs of 10 mm bars: 3.14e-4 * 4/pi
    // / (1e-4 * 2) = 1.999 -> 2 pairs; the sign of the pair count is dropped.
    EXPECT_EQ(Bar_Count_For_Remaining_Area(6.28e-4, 0.010, 2, 3.14e-4), 2);
    EXPECT_EQ(Bar_Count_For_Remaining_Area(6.28e-4, 0.010, -2, 3.14e-4), 2);
    // v = 100 * pi/4 * 1.2^2 / 0.15 = 753.98: the fraction 0.98 gives the
    // half unit, 7.535; v = 78.54 / 0.1 = 785.40 keeps 7.85.
    EXPECT_NEAR(Area_Per_Length_Rounded(0.15, 1.2), 7.535, 1e-12);
    EXPECT_NEAR(Area_Per_Length_Rounded(0.1, 1.0), 7.85, 1e-12);
    EXPECT_EQ(Area_Per_Length_Rounded(1e-9, 1.0), 0.0);
    // 4 bars for 3e-4 m2: 8 mm gives 4 * 5.03e-5 = 2.01e-4, 10 mm 3.14e-4.
    EXPECT_EQ(Smallest_Diameter_For_Area(3e-4, 4, 1.0), 2);
    EXPECT_EQ(Smallest_Diameter_For_Area(1.0, 4, 1.0), -1);
    // 3 * pi/4 * 0.01^2 = 2.356e-4, to six decimals 0.000236.
    EXPECT_DOUBLE_EQ(Bars_Area(3, 0.010), 0.000236);
    // Two bundles of two 10 mm bars: 2 * pi/4 * (sqrt(2) 0.01)^2 = 3.1416e-4.
    EXPECT_NEAR(Bundle_Area(2, 2, 0.010), 3.14159265e-4, 1e-12);
    EXPECT_EQ(Bundle_Area(2, -1, 0.010), 0.0);
    // pi/4 * 0.01^2 / 0.15 = 5.236e-4 -> 0.000524.
    EXPECT_DOUBLE_EQ(Area_Per_Spacing(0.15, 0.010), 0.000524);
    EXPECT_EQ(Area_Per_Spacing(0.0, 0.010), 0.0);
    EXPECT_DOUBLE_EQ(Rebar_Centre_Distance(0.03, 0.01, 1, 0.02), 0.05);
    EXPECT_DOUBLE_EQ(Rebar_Centre_Distance(0.03, 0.01, 2, 0.02), 0.06);
}

TEST(RebarFormulas, SpacingsAndCounts)
{
    // 0.5 / 1.0 + 1 = 1.5 -> 1, at least 2.
    EXPECT_EQ(Bar_Count_For_Length(0.5, 1.0), 2);
    // 1.0 / 0.15 + 1 = 7.67 -> 7.
    EXPECT_EQ(Bar_Count_For_Length(1.0, 0.15), 7);
    // (0.30 - 0.012 - 2 * 0.03) / (0.012 + 0.02) = 0.228 / 0.032 = 7.1 -> 7.
    EXPECT_EQ(Spacings_In_Width(0.30, 0.03, 0.02, 0.012), 7);
    // A chord of 60 degrees: 2 * 0.1 * sin(pi / 6) = 0.1.
    EXPECT_NEAR(Circle_Bar_Spacing(6, 0.1), 0.1, 1e-15);
    EXPECT_EQ(Circle_Bar_Spacing(0, 0.1), 1e100);
    EXPECT_DOUBLE_EQ(Line_Bar_Spacing(5, 1.0), 0.25);
    EXPECT_EQ(Line_Bar_Spacing(1, 1.0), 1e100);
    // pi / asin(0.09 / 0.2) = pi / 0.4668 = 6.73 -> 6.
    EXPECT_EQ(Circle_Bar_Count(0.09, 0.1), 6);
}

// Where the formula has no answer the helpers give 0 instead of turning NaN,
// infinity or a number beyond an int into an int.
TEST(RebarFormulas, GuardedCasesGiveZero)
{
    struct Case {
        const char* what;
        int got;
    } cases[] = {
        {"area / 0^2", Bar_Count_For_Area(1e-4, 0.0)},
        {"NaN area", Bar_Count_For_Area(NaN, 0.01)},
        {"infinite area", Bar_Count_For_Area(Inf, 0.01)},
        {"count beyond an int", Bar_Count_For_Area(1e300, 0.01)},
        {"no bars per group", Bar_Count_For_Remaining_Area(1e-4, 0.01, 0, 0.0)},
        {"NaN existing area", Bar_Count_For_Remaining_Area(1e-4, 0.01, 2, NaN)},
        {"spacing 0", Bar_Count_For_Length(1.0, 0.0)},
        {"negative spacing", Bar_Count_For_Length(1.0, -0.1)},
        {"infinite length", Bar_Count_For_Length(Inf, 0.1)},
        {"NaN length", Bar_Count_For_Length(NaN, 0.1)},
        {"no room", Spacings_In_Width(0.05, 0.03, 0.02, 0.012)},
        {"spacing + bar 0", Spacings_In_Width(0.30, 0.03, -0.012, 0.012)},
        {"NaN width", Spacings_In_Width(NaN, 0.03, 0.02, 0.012)},
        {"chord wider than the circle", Circle_Bar_Count(0.3, 0.1)},
        {"radius 0", Circle_Bar_Count(0.1, 0.0)},
        {"chord 0", Circle_Bar_Count(0.0, 0.1)},
        {"NaN chord", Circle_Bar_Count(NaN, 0.1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, 0) << c.what;
}

TEST(RebarFormulas, FindsTheFewestBarsAndEndsWithoutAnArrangement)
{
    // 5e-4 m2 with 10, 12 or 14 mm from 2 bars on: 2 bars give at most
    // 2 * 1.539e-4 = 3.08e-4, 3 bars 4.62e-4, 4 bars of 14 mm 6.16e-4.
    int n = -7, i = -7;
    EXPECT_EQ(Find_Bar_Arrangement(5e-4, 2, 2, 4, 1.0, &n, &i), 4);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(i, 4);
    // The multiplier counts the bars twice: 2 bars of 14 mm, 2 * 3.08e-4.
    EXPECT_EQ(Find_Bar_Arrangement(5e-4, 2, 2, 4, 2.0, &n, &i), 2);
    EXPECT_EQ(i, 4);

    struct Case {
        const char* what;
        double area;
        int nf, ia, ib;
        double m;
    } cases[] = {
        {"first index after the last", 5e-4, 2, 4, 2, 1.0},
        {"multiplier 0", 5e-4, 2, 2, 4, 0.0},
        {"negative multiplier", 5e-4, 2, 2, 4, -1.0},
        {"NaN multiplier", 5e-4, 2, 2, 4, NaN},
        {"infinite area", Inf, 2, 2, 4, 1.0},
        {"NaN area", NaN, 2, 2, 4, 1.0},
        {"index before the table", 5e-4, 2, -1, 4, 1.0},
        {"index beyond the table", 5e-4, 2, 2, 10, 1.0},
        // 1 m2 of 6 mm bars takes 1 / 2.8e-5 = 35368 bars: more than the
        // search tries.
        {"more bars than the search tries", 1.0, 1, 0, 0, 1.0},
        {"counts up to the end of int", 1.0, 2147483646, 0, 0, 1e-300},
    };
    for (const Case& c : cases) {
        n = i = -7;
        EXPECT_EQ(Find_Bar_Arrangement(c.area, c.nf, c.ia, c.ib, c.m, &n, &i), 0) << c.what;
        EXPECT_EQ(n, -7) << c.what;
        EXPECT_EQ(i, -7) << c.what;
    }
}

// ---------------------------------------------------------------------------
// The sheet. It stands around the screen's centre (512, 384): corner
// (403, 219); the count field of row k from (416, 261 + 25 k) to (452, 278 +
// 25 k), its up arrow in the right 13 pixels of the upper half; the break
// button at (415, 520), the OK button at (582, 521), both 32 x 24.
constexpr int SHEET_X = 403, SHEET_Y = 219;
constexpr int UP_X = SHEET_X + 13 + 36 - 4;
int Up_Y(int row) { return SHEET_Y + 42 + 25 * row + 3; }
constexpr int OK_X = SHEET_X + 179 + 16, OK_Y = SHEET_Y + 302 + 12;
constexpr int BREAK_X = SHEET_X + 12 + 16, BREAK_Y = SHEET_Y + 301 + 12;

class RebarSheet : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Need_Application();
    }
    void SetUp() override
    {
        Screen_Reset();
        PS_Reset();
        Reset_Rebar_Area_Sheet();
    }
    void TearDown() override
    {
        Screen_Script_Clear();
        Reset_Rebar_Area_Sheet();
        PS_Reset();
        Screen_Reset();
    }
    // The area texts drawn at the row's place (x 526, y 273 + 25 k, or the
    // sum at y 502) since the record was cleared.
    static std::string Last_Text_At(int x, int y)
    {
        const std::string key = "pxText " + std::to_string(x) + " " + std::to_string(y) + " \"";
        std::string last;
        for (const std::string& line : Px_Recorded())
            if (line.compare(0, key.size(), key) == 0)
                last = line.substr(key.size(), line.find('"', key.size()) - key.size());
        return last;
    }
};

TEST_F(RebarSheet, ThreeBarsOfTenMillimetresAreTakenOver)
{
    // Three clicks on the up arrow of the 10 mm row, then "übernehmen".
    for (int k = 0; k < 3; ++k)
        Screen_Script_Click(UP_X, Up_Y(2));
    Screen_Script_Snapshot(1);
    Screen_Script_Click(OK_X, OK_Y);
    Px_Record_Clear();
    // 3 * pi/4 * 0.01^2 = 2.356e-4 m2 -> 0.000236 m2 = 2.36 cm2.
    EXPECT_DOUBLE_EQ(Rebar_Area_Sheet(), 0.000236);
    EXPECT_EQ(Rebar_Sheet_Counts()[2], 3.0);
    EXPECT_EQ(Last_Text_At(SHEET_X + 123, SHEET_Y + 54 + 50), "  2.36 cm\xFD");
    EXPECT_EQ(Last_Text_At(SHEET_X + 123, SHEET_Y + 283), "  2.36 cm\xFD");
    EXPECT_EQ(Last_Text_At(SHEET_X + 123, SHEET_Y + 54), "  0.00 cm\xFD");
    EXPECT_EQ(Current_Prop_Sheet(), 0);
    if (const char* folder = std::getenv("KARN07_SNAPSHOTS"))
        Screen_Snapshot(1).save(QString(folder) + "/rebar_sheet.png");

    // The counts stay for the next call; "abbrechen" gives -1.
    Screen_Script_Click(BREAK_X, BREAK_Y);
    EXPECT_EQ(Rebar_Area_Sheet(), -1.0);
    EXPECT_EQ(Rebar_Sheet_Counts()[2], 3.0);
}

TEST_F(RebarSheet, WithoutAUserTheSheetIsCancelled)
{
    Screen_Script_Clear();
    EXPECT_EQ(Rebar_Area_Sheet(), -1.0);
    EXPECT_EQ(Current_Prop_Sheet(), 0);
}

}  // namespace
