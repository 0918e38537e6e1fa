// Section integrals: polygon moments, thin-wall integrals, principal values.

#include "steel/dwqb.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double pi = std::acos(-1.0);

TEST(PolygonSums, UnitSquareCounterClockwiseAndClockwise)
{
    const double y[4] = {0, 1, 1, 0}, z[4] = {0, 0, 1, 1};
    // Integrals over the unit square: 1, y, z, y^2, yz, z^2 = 1, 1/2, 1/2,
    // 1/3, 1/4, 1/3; cubic ones y^3 = 1/4, y^2 z = 1/6, y z^2 = 1/6, z^3 = 1/4.
    const double expected[10] = {1, 0.5, 0.5, 1.0 / 3, 0.25, 1.0 / 3, 0.25, 1.0 / 6, 1.0 / 6, 0.25};
    for (int sense : {1, -1}) {
        Polygon_Sums s;
        int started = 0;
        for (int k = 0; k < 4; ++k) {
            const int i = sense > 0 ? k : 3 - k, j = sense > 0 ? (k + 1) % 4 : (6 - k) % 4;
            Add_Polygon_Edge(&s, &started, y[i], z[i], y[j], z[j]);
        }
        EXPECT_EQ(started, 1);
        for (int k = 0; k < 10; ++k)
            EXPECT_NEAR(s.m[k], sense * expected[k], 1e-15) << "integral " << k;
        EXPECT_EQ(s.y_min, 0);
        EXPECT_EQ(s.y_max, 1);
        EXPECT_EQ(s.z_min, 0);
        EXPECT_EQ(s.z_max, 1);
    }
}

TEST(PolygonSums, ShiftedRectangleHasItsSteinerTerms)
{
    // Rectangle 2 x 4 from (1, 3): A = 8, centroid (2, 5),
    // int y^2 = b h^3/12 with b = 4, h = 2 plus A y_c^2 = 8/3 + 32.
    const double y[4] = {1, 3, 3, 1}, z[4] = {3, 3, 7, 7};
    Polygon_Sums s;
    int started = 0;
    for (int k = 0; k < 4; ++k)
        Add_Polygon_Edge(&s, &started, y[k], z[k], y[(k + 1) % 4], z[(k + 1) % 4]);
    EXPECT_NEAR(s.m[0], 8, 1e-13);
    EXPECT_NEAR(s.m[1], 16, 1e-13);
    EXPECT_NEAR(s.m[3], 8.0 / 3 + 32, 1e-12);
    EXPECT_NEAR(s.m[5], 2 * 64.0 / 12 + 200, 1e-12);   // h b^3/12 + A z_c^2
    EXPECT_NEAR(s.m[4], 80, 1e-12);                      // A y_c z_c
}

TEST(LineIntegrals, StraightLineWithConstantThickness)
{
    Reset_Section_Model();
    Add_Wall_Node(1, 1, 2);
    Add_Wall_Node(2, 4, 6);
    Wall_Line* l = Add_Wall_Line(1, 1, 2, 0.5);
    double a, sy, sz, iyy, izz, iyz;
    Line_Section_Integrals(l, &a, &sy, 1, &sz, &iyy, &izz, &iyz);
    // L = 5, t = 0.5: A = 2.5; int y = A (1 + 4)/2 = 6.25; int z = A (2 + 6)/2 = 10;
    // int y^2 = A (1 + 4 + 16)/3 = 17.5; int z^2 = A (4 + 12 + 36)/3 = 43.333;
    // int yz = A (2*1*2 + 1*6 + 4*2 + 2*4*6)/6 = 2.5 * 66/6 = 27.5.
    EXPECT_NEAR(a, 2.5, 1e-13);
    EXPECT_NEAR(sy, 6.25, 1e-13);
    EXPECT_NEAR(sz, 10, 1e-13);
    EXPECT_NEAR(iyy, 17.5, 1e-12);
    EXPECT_NEAR(izz, 130.0 / 3, 1e-12);
    EXPECT_NEAR(iyz, 27.5, 1e-12);
    // Half the line: from (1, 2) to (2.5, 4): A = 1.25, int y = 1.25 * 1.75.
    Line_Section_Integrals(l, &a, &sy, 0, &sz, nullptr, nullptr, nullptr);
    EXPECT_NEAR(a, 1.25, 1e-13);
    EXPECT_NEAR(sy, 1.25 * 1.75, 1e-13);
    Line_Section_Integrals(nullptr, &a, &sy, 1, &sz, &iyy, &izz, &iyz);
    EXPECT_EQ(a, 0);
    Reset_Section_Model();
}

TEST(LineIntegrals, TaperedWallAndSemicircle)
{
    Reset_Section_Model();
    Add_Wall_Node(1, 0, 0);
    Add_Wall_Node(2, 10, 0);
    const double tapered[9] = {1, 3, 0, 0, 0, 0, 0, 0, 0};
    Wall_Line* t = Add_Wall_Line_Data(1, 0, 1, 2, tapered);
    double a, sy, sz, iyy, izz, iyz;
    Line_Section_Integrals(t, &a, &sy, 1, &sz, &iyy, &izz, &iyz);
    // t = 1 + y/5: A = 10 * 2 = 20; int y = int (y + y^2/5) = 50 + 200/3.
    EXPECT_NEAR(a, 20, 1e-12);
    EXPECT_NEAR(sy, 50 + 200.0 / 3, 1e-12);

    // Semicircle of radius 5 above the chord (0,0)-(10,0), t = 0.2:
    // A = pi r t; centroid 2r/pi above the chord, so int z = 2 r^2 t;
    // int (y - 5)^2 = t r^3 pi/2, so int y^2 = t r^3 pi/2 + 25 A.
    const double semi[9] = {0.2, 0.2, 5, 0, 0, 0, 0, 0, 0};
    Wall_Line* s = Add_Wall_Line_Data(2, 0, 1, 2, semi);
    Line_Section_Integrals(s, &a, &sy, 1, &sz, &iyy, &izz, &iyz);
    EXPECT_NEAR(a, pi, 1e-13);
    EXPECT_NEAR(sy, 5 * pi, 1e-12);
    EXPECT_NEAR(sz, 10, 1e-12);
    EXPECT_NEAR(iyy, 0.2 * 125 * pi / 2 + 25 * pi, 1e-11);
    EXPECT_NEAR(izz, 0.2 * 125 * pi / 2, 1e-11);   // int z^2 = t r^3 pi/2 as well
    Reset_Section_Model();
}

TEST(WallRectangle, IncludesTheWallsOwnTerm)
{
    double zz, yy, yz;
    Wall_Rectangle_Moments(&zz, &yy, &yz, 1, 4, 2, 6, 0.5);
    // 43.333333 + t^3 L cos^2/12 = 43.333333 + 0.125 * 5 * 0.36/12 = 43.352083;
    // int y^2 adds t^3 L sin^2/12 = 0.125 * 5 * 0.64/12 = 0.033333;
    // int yz: with u along and v across the wall, yz = cs u^2 + (c^2 - s^2) uv
    // - cs v^2, so the wall's own term is -t^3 L sin cos/12 = -0.025.
    EXPECT_NEAR(zz / 12, 43.352083333333, 1e-10);
    EXPECT_NEAR(yy / 12, 17.5 + 0.0333333333333, 1e-10);
    EXPECT_NEAR(yz / 12, 27.5 - 0.025, 1e-10);
    Wall_Rectangle_Moments(&zz, &yy, &yz, 1, 1, 2, 2, 0.5);
    EXPECT_EQ(zz, 0);
    EXPECT_EQ(yy, 0);
    EXPECT_EQ(yz, 0);
}

TEST(Interpolation, EndValuesAndDeviationsAtTheFourPoints)
{
    const double dev[4] = {0.3, -0.7, 1.1, 0.25};
    const double a = 2, b = -4;
    EXPECT_NEAR(Interpolate_Line_Value(dev, a, b, -1), a, 1e-14);
    EXPECT_NEAR(Interpolate_Line_Value(dev, a, b, 1), b, 1e-14);
    const double xi[4] = {-0.6, -0.2, 0.2, 0.6};
    for (int k = 0; k < 4; ++k) {
        const double chord = ((1 - xi[k]) * a + (1 + xi[k]) * b) / 2;
        EXPECT_NEAR(Interpolate_Line_Value(dev, a, b, xi[k]), chord + dev[k], 1e-13) << xi[k];
    }
}

TEST(PrincipalValues, FromTheCentreLineSums)
{
    struct Case {
        double iy, iz, iyz, alpha, i1, i2;
    };
    // phi = atan2(-2 Iyz, Iy - Iz), R = sqrt(4 Iyz^2 + (Iy - Iz)^2):
    //  (10, 2, 1): alpha = atan2(-2, 8)/2 = -0.122489, R = sqrt(68) = 8.246211,
    //              I1 = (12 + R)/2 = 10.123106, I2 = 1.876894;
    //  (5, 5, 1):  alpha = atan2(-2, 0)/2 = -pi/4, R = 2, I1 = 6, I2 = 4;
    //  (2, 10, 1): alpha = atan2(-2, -8)/2 = -1.4483 < -pi/4: raised by pi/2
    //              to 0.122489, I1 and I2 exchanged: 1.876894 and 10.123106;
    //  (3, 7, 0):  no product moment: alpha 0.
    const Case cases[] = {
        {10, 2, 1, -0.1224893, 10.1231056, 1.8768944},
        {5, 5, 1, -pi / 4, 6, 4},
        {2, 10, 1, 0.1224893, 1.8768944, 10.1231056},
        {3, 7, 0, 0, 3, 7},
    };
    for (const Case& c : cases) {
        // Sums about the origin for a section of area 2 with centroid (1, 3).
        double sums[DWQB_VALUE_BLOCK] = {};
        const double a = 2, yc = 1, zc = 3;
        sums[18] = a;
        sums[19] = a * yc;
        sums[20] = a * zc;
        sums[21] = c.iz + a * yc * yc;
        sums[22] = c.iyz + a * yc * zc;
        sums[23] = c.iy + a * zc * zc;
        Centre_Line_Section_Values v;
        Section_Values_From_Sums(sums, &v);
        EXPECT_NEAR(v.y_c, 1, 1e-14);
        EXPECT_NEAR(v.z_c, 3, 1e-14);
        EXPECT_NEAR(v.i_y, c.iy, 1e-13);
        EXPECT_NEAR(v.i_yz, c.iyz, 1e-13);
        EXPECT_NEAR(v.alpha, c.alpha, 1e-7) << c.iy << " " << c.iz;
        EXPECT_NEAR(v.i_1, c.i1, 1e-7);
        EXPECT_NEAR(v.i_2, c.i2, 1e-7);
    }
}

TEST(Regularise, FlatStripGetsASmallSecondMoment)
{
    double iy = 8, iz = 0, iyz = 0, inv = 0;
    EXPECT_EQ(Regularise_Inertia(&iy, &iz, &iyz, &inv), 0);
    EXPECT_DOUBLE_EQ(iy, 8);
    EXPECT_DOUBLE_EQ(iz, 8e-6);
    EXPECT_NEAR(iyz, 0, 1e-20);
    EXPECT_DOUBLE_EQ(inv, 1 / (8 * 8e-6));
    // A sound tensor stays as it is: principal values 10.123 and 1.877.
    iy = 10, iz = 2, iyz = 1;
    EXPECT_EQ(Regularise_Inertia(&iy, &iz, &iyz, &inv), 1);
    EXPECT_EQ(iy, 10);
    EXPECT_NEAR(inv, 1 / 19.0, 1e-15);   // I_lo I_hi = Iy Iz - Iyz^2 = 19
}

TEST(UnitStress, FactorsOfTheCurrentOutlineValues)
{
    Outline_Section_Values v = {};
    v.area = 4;
    v.y_s = 1;
    v.z_s = 2;
    v.i_1 = 10;
    v.i_2 = 5;
    current_outline_values = &v;
    double f[3];
    Unit_Stress_Factors(f, 3, 5);
    EXPECT_DOUBLE_EQ(f[0], 0.25);
    EXPECT_DOUBLE_EQ(f[1], 0.3);     // zeta = 3 over I1 = 10
    EXPECT_DOUBLE_EQ(f[2], -0.4);    // -eta = -2 over I2 = 5
    v.alpha = pi / 2;                // eta = zeta_old, zeta = -eta_old
    Unit_Stress_Factors(f, 3, 5);
    EXPECT_NEAR(f[1], -0.2, 1e-15);
    EXPECT_NEAR(f[2], -0.6, 1e-15);
    current_outline_values = nullptr;
    Unit_Stress_Factors(f, 3, 5);
    EXPECT_EQ(f[0], 0);
}

TEST(ChainSums, ReportAJumpAndAddTheSegmentAllTheSame)
{
    int number = 7;
    Chain_Sums c;
    c.line_number = &number;
    Apply_Init_Line_Shear_Constants(0, 0, 1, 0, -1, 0, &c);
    Apply_Init_Line_Shear_Constants(1, 0, 1, 1, 0, 1, &c);
    EXPECT_NEAR(c.s0, 0.5, 1e-15);   // triangle (0,0)-(1,0)-(1,1)
    testing::internal::CaptureStdout();
    Apply_Init_Line_Shear_Constants(0, 1, 0, 0, -1, 1, &c);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Apply_Init_Line_Shear_Constants(7, 0.00): Sprung (1.00e+00)"),
              std::string::npos)
        << out;
    EXPECT_EQ(c.y_last, 0);
}

}   // namespace
