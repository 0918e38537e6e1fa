#include "core/numhelp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RoundToDecimals, ArithmeticPathRoundsHalfwayTowardsPlusInfinity)
{
    struct Case {
        double x;
        int n;
        double expected;
    };
    const Case cases[] = {
        {1.25, 1, 1.3},          // 12.5 + 0.5 = 13 -> 1.3
        {-1.25, 1, -1.2},        // -12.5 + 0.5 = -12 -> -1.2 (not -1.3)
        {0.5, 0, 1.0},           // 0.5 + 0.5 = 1
        {-0.5, 0, 0.0},          // -0.5 + 0.5 = 0
        {2.5, 0, 3.0},           // 3
        {-2.5, 0, -2.0},         // -2.5 + 0.5 = -2
        {-2.51, 0, -3.0},        // floor(-2.01) = -3
        {0.000004, 5, 0.0},      // 0.4 + 0.5 = 0.9 -> 0
        {0.000006, 5, 0.00001},  // 0.6 + 0.5 = 1.1 -> 1 -> 1e-5
        {3.14159, 2, 3.14},      // 314.159 + 0.5 -> 314
        {-3.14159, 3, -3.142},   // -3141.59 + 0.5 = -3141.09 -> -3142
        {123.0, 8, 123.0},       // integers are unchanged
        {2.6, -1, 3.0},          // a negative count rounds to whole numbers
        // 13 decimals is the last arithmetic case: 1234567890123.4 + 0.5 -> ...123
        {0.12345678901234, 13, 0.1234567890123},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Round_To_Decimals(c.x, c.n), c.expected)
            << "x=" << c.x << " n=" << c.n;
    }
}

TEST(RoundToDecimals, AboveThirteenDecimalsGoesThroughText)
{
    struct Case {
        double x;
        int n;
        double expected;
    };
    // The text path formats x + 10^-(n+6) with n decimals and reads it back,
    // so the result is exactly the double nearest to the printed text.
    const Case cases[] = {
        {1.0, 14, 1.0},                                 // "1.00000000000000"
        {-1.0, 14, -1.0},                               // offset 1e-20 is below one ulp
        {0.123456789012344, 14, 0.12345678901234},      // ...344 -> ...34
        {-0.123456789012346, 14, -0.12345678901235},    // ...346 -> ...35
        {2.0, 20, 2.0},                                 // "2.000...0" with 20 decimals
        {0.0, 17, 0.0},                                 // 0 + 1e-23 prints as zero
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Round_To_Decimals(c.x, c.n), c.expected)
            << "x=" << c.x << " n=" << c.n;
    }
}

TEST(RoundToDecimals, HugeDecimalCountStaysInsideTheNumberText)
{
    // 300 decimals need more than the 200-character number text: the text is
    // cut, never overrun, and what remains still reads back as 1.
    EXPECT_EQ(Round_To_Decimals(1.0, 300), 1.0);
}

TEST(RoundToDecimals, ToleranceIdiom)
{
    // |a - b| rounded to k decimals equal to 0 means a equals b within k.
    EXPECT_EQ(Round_To_Decimals(std::fabs(1.00049 - 1.0), 3), 0.0);   // 0.49 + 0.5 < 1
    EXPECT_NE(Round_To_Decimals(std::fabs(1.00051 - 1.0), 3), 0.0);   // 0.51 + 0.5 >= 1
    // a - b rounded <= 0 means a is not greater than b within k decimals.
    EXPECT_LE(Round_To_Decimals(2.0000004 - 2.0, 6), 0.0);            // 0.4 + 0.5 < 1
    EXPECT_GT(Round_To_Decimals(2.0000006 - 2.0, 6), 0.0);            // 0.6 + 0.5 >= 1
}

TEST(CountDigits, DecimalDigitsOfInts)
{
    struct Case {
        int v;
        int expected;
    };
    const Case cases[] = {
        {0, 1},            // 0.0 < 1 at once
        {9, 1},            // 0.9 < 1
        {10, 2},           // 1.0 passes (10 * 0.1 rounds to 1 at 8 decimals), 0.1 stops
        {99, 2},
        {100, 3},
        {999, 3},          // 99.9, 9.99, 0.999
        {1000, 4},
        {2147483647, 10},  // largest int: ten digits
        {-5, 1},           // negative values stop after the first division
        {-2147483647 - 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Count_Digits(c.v), c.expected) << "v=" << c.v;
}

TEST(PowerOfPositive, GuardsNonPositiveBases)
{
    struct Case {
        double a;
        double b;
        double expected;
    };
    const Case cases[] = {
        {-8.0, 3.0, 0.0},       // a <= 0 gives 0 for any b
        {-8.0, 1.0 / 3.0, 0.0},
        {0.0, 2.0, 0.0},
        {3.0, 2.0, 9.0},        // 3 * 3
        {2.0, 10.0, 1024.0},
        {4.0, -1.0, 0.25},      // 1 / 4
        {2.0, 0.5, 1.4142135623730951},  // sqrt(2)
        {5.0, 0.0, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Power_Of_Positive(c.a, c.b), c.expected)
            << "a=" << c.a << " b=" << c.b;
}

TEST(TableInterpolate, AscendingTwoRowTable)
{
    // Keys 0 and 10, values 0 and 100: slope 10 per unit of key.
    const double table[] = {0.0, 0.0, 10.0, 100.0};
    struct Case {
        double x;
        int extrapolate;
        double expected;
    };
    const Case cases[] = {
        {5.0, 0, 50.0},          // 0 + 10 * 5
        {0.0, 0, 0.0},
        {10.0, 0, 100.0},
        {20.0, 0, 100.0},        // clamped to the last row
        {20.0, 1, 200.0},        // 0 + 10 * 20
        {-1.0, 0, 0.0},          // clamped to the first row
        {-1.0, 1, -10.0},        // 0 + 10 * -1
        {-0.000001, 0, -0.00001},  // within 1e-5 of the first key: not clamped, 10 * -1e-6
        {10.000005, 0, 100.00005}, // within 1e-5 of the last key: 10 * 10.000005
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Table_Interpolate(table, 2, 2, c.x, 0, 1, c.extrapolate), c.expected, 1e-9)
            << "x=" << c.x << " extrapolate=" << c.extrapolate;
    }
}

TEST(TableInterpolate, DescendingKeysWithStrideAndColumns)
{
    // Rows of three: key, an unused column, value. Keys 30, 20, 10 descend.
    const double table[] = {
        30.0, -7.0, 3.0,
        20.0, -7.0, 5.0,
        10.0, -7.0, 9.0,
    };
    struct Case {
        double x;
        int extrapolate;
        double expected;
    };
    const Case cases[] = {
        {25.0, 0, 4.0},   // rows 0,1: 3 + (5 - 3) / (20 - 30) * (25 - 30) = 3 + 1
        {15.0, 0, 7.0},   // rows 1,2: 5 + (9 - 5) / (10 - 20) * (15 - 20) = 5 + 2
        {20.0, 0, 5.0},   // on a key
        {5.0, 0, 9.0},    // below the last key: last row
        {5.0, 1, 11.0},   // rows 1,2 extended: 5 + (-0.4) * (5 - 20) = 11
        {35.0, 0, 3.0},   // above the first key: row 0
        {35.0, 1, 2.0},   // rows 0,1 extended: 3 + (-0.2) * (35 - 30) = 2
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Table_Interpolate(table, 3, 3, c.x, 0, 2, c.extrapolate), c.expected, 1e-12)
            << "x=" << c.x << " extrapolate=" << c.extrapolate;
    }
}

TEST(TableInterpolate, EqualKeysAndNearlyEqualValues)
{
    // Two rows with the same key and different values: a jump, no slope.
    // Keys 0, 0 do not ascend, so the table counts as descending.
    const double jump[] = {0.0, 1.0, 0.0, 2.0};
    EXPECT_EQ(Table_Interpolate(jump, 2, 2, 0.0, 0, 1, 0), 1e100);    // x >= 0
    EXPECT_EQ(Table_Interpolate(jump, 2, 2, 1.0, 0, 1, 1), 1e100);
    EXPECT_EQ(Table_Interpolate(jump, 2, 2, -1.0, 0, 1, 1), -1e100);  // x < 0
    // Without extrapolation -1 lies beyond the last key: the last row alone.
    EXPECT_EQ(Table_Interpolate(jump, 2, 2, -1.0, 0, 1, 0), 2.0);

    // Values closer than 1e-5 give the lower row's value.
    const double flat[] = {0.0, 7.0, 10.0, 7.000001};
    EXPECT_EQ(Table_Interpolate(flat, 2, 2, 5.0, 0, 1, 0), 7.0);
}

TEST(TableInterpolate, DegenerateTablesAnswerWithoutReadingOutside)
{
    const double one_row[] = {4.0, 6.0};
    EXPECT_EQ(Table_Interpolate(one_row, 1, 2, 100.0, 0, 1, 1), 6.0);
    EXPECT_EQ(Table_Interpolate(one_row, 0, 2, 1.0, 0, 1, 1), 0.0);
    EXPECT_EQ(Table_Interpolate(nullptr, 2, 2, 1.0, 0, 1, 1), 0.0);
}

TEST(TableInterpolate2D, BracketsRowsAndColumns)
{
    // Column keys 0, 10, 20; row keys 0 and 100.
    const double table[] = {
        0.0,   0.0, 10.0, 20.0,
        0.0,   1.0,  2.0,  4.0,
        100.0, 3.0,  6.0, 12.0,
    };
    // Along x at 50 the three columns hold 2, 4 and 8 (halfway between rows).
    struct Case {
        double x;
        double y;
        int extrapolate;
        double expected;
    };
    const Case cases[] = {
        {50.0, 5.0, 0, 3.0},     // columns 1,2: 2 + (4 - 2) / 10 * 5
        {50.0, 15.0, 0, 6.0},    // columns 2,3: 4 + (8 - 4) / 10 * 5
        {0.0, 20.0, 0, 4.0},     // on the last column key, row 1
        {50.0, 30.0, 0, 8.0},    // beyond the last column key: last column
        {50.0, 30.0, 1, 12.0},   // columns 2,3 extended: 4 + 0.4 * 20
        {50.0, -10.0, 0, 2.0},   // before the first column key: first column
        {50.0, -10.0, 1, 0.0},   // columns 1,2 extended: 2 + 0.2 * -10
        {200.0, 5.0, 0, 4.5},    // rows clamped to row 2: 3 + (6 - 3) / 10 * 5
        {200.0, 5.0, 1, 7.5},    // rows extended: 5 and 10, then 5 + 0.5 * 5
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Table_Interpolate_2D(table, 2, 3, c.x, c.y, c.extrapolate), c.expected, 1e-12)
            << "x=" << c.x << " y=" << c.y << " extrapolate=" << c.extrapolate;
    }
}

TEST(TableInterpolate2D, DescendingColumnKeysAndColumnJump)
{
    // Column keys 20, 10 descend; columns hold 1 (rows) and 3.
    const double desc[] = {
        0.0,  20.0, 10.0,
        0.0,   1.0,  3.0,
        10.0,  1.0,  3.0,
    };
    EXPECT_NEAR(Table_Interpolate_2D(desc, 2, 2, 5.0, 15.0, 0), 2.0, 1e-12);  // 1 + 2/-10 * -5
    EXPECT_NEAR(Table_Interpolate_2D(desc, 2, 2, 5.0, 25.0, 0), 1.0, 1e-12);  // first column
    EXPECT_NEAR(Table_Interpolate_2D(desc, 2, 2, 5.0, 5.0, 1), 4.0, 1e-12);   // 1 + -0.2 * -15

    // Two equal column keys with different columns: unbounded by sign of y.
    const double jump[] = {
        0.0,  5.0, 5.0,
        0.0,  1.0, 2.0,
        10.0, 1.0, 2.0,
    };
    EXPECT_EQ(Table_Interpolate_2D(jump, 2, 2, 5.0, 5.0, 0), 1e100);
    EXPECT_EQ(Table_Interpolate_2D(jump, 2, 2, 5.0, -5.0, 1), -1e100);
}

TEST(ExtremeScans, OneScanRemembersAllFour)
{
    const double v[] = {3.0, 7.0, 7.0, 1.0};
    EXPECT_EQ(Index_Of_Max(4, v), 1);  // the first of the two sevens
    double mx = 0, mn = 0;
    int imx = 0, imn = 0;
    Get_Remembered_Extremes(&mx, &mn, &imx, &imn);
    EXPECT_EQ(mx, 7.0);
    EXPECT_EQ(mn, 1.0);
    EXPECT_EQ(imx, 1);
    EXPECT_EQ(imn, 3);

    const double w[] = {2.0, -4.0, -4.0, 2.0};
    EXPECT_EQ(Min_Of_Doubles(4, w), -4.0);
    EXPECT_EQ(Index_Of_Min(4, w), 1);
    EXPECT_EQ(Max_Of_Doubles(4, w), 2.0);
    EXPECT_EQ(Index_Of_Max(4, w), 0);
}

TEST(ExtremeScans, EmptyArrayResetsTheRememberedValues)
{
    const double v[] = {5.0};
    EXPECT_EQ(Max_Of_Doubles(1, v), 5.0);
    EXPECT_EQ(Max_Of_Doubles(0, v), -1e100);
    EXPECT_EQ(Min_Of_Doubles(0, v), 1e100);
    EXPECT_EQ(Index_Of_Max(-3, v), -1);
    EXPECT_EQ(Index_Of_Min(0, v), -1);
    double mx = 0, mn = 0;
    int imx = 0, imn = 0;
    Get_Remembered_Extremes(&mx, &mn, &imx, &imn);
    EXPECT_EQ(mx, -1e100);
    EXPECT_EQ(mn, 1e100);
    EXPECT_EQ(imx, -1);
    EXPECT_EQ(imn, -1);
}

}  // namespace
