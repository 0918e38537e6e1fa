// Queries on an analysed outline section: stresses at points, extremes and
// the shear-line order.

#include "steel/dwqb.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// IPE 200 (cm) by its centre lines with root radius 1.2 (see the outline tests).
void Ipe_200()
{
    Reset_Section_Model();
    const double zf = 9.575, tf = 0.85, tw = 0.56, r = 1.2;
    Add_Wall_Node(1, -5, zf);
    Add_Wall_Node(2, 0, zf);
    Add_Wall_Node(3, 5, zf);
    Add_Wall_Node(4, -5, -zf);
    Add_Wall_Node(5, 0, -zf);
    Add_Wall_Node(6, 5, -zf);
    const double top_left[9] = {tf, tf, 0, 0, 0, 0, 0, 0, r};
    const double top_right[9] = {tf, tf, 0, 0, 0, 0, r, 0, 0};
    const double bottom_left[9] = {tf, tf, 0, 0, 0, 0, 0, r, 0};
    const double bottom_right[9] = {tf, tf, 0, 0, 0, r, 0, 0, 0};
    const double web[9] = {tw, tw, 0, 0, 0, r, r, r, r};
    Add_Wall_Line_Data(1, 0, 1, 2, top_left);
    Add_Wall_Line_Data(2, 0, 2, 3, top_right);
    Add_Wall_Line_Data(3, 0, 4, 5, bottom_left);
    Add_Wall_Line_Data(4, 0, 5, 6, bottom_right);
    Add_Wall_Line_Data(5, 0, 2, 5, web);
    section_flags = DWQB_FLAG_OUTLINE;
    testing::internal::CaptureStdout();
    ASSERT_EQ(_Init_Result_Buffer(), 0);
    testing::internal::GetCapturedStdout();
}

class Queries : public ::testing::Test {
protected:
    void SetUp() override { Ipe_200(); }
    void TearDown() override
    {
        section_flags = 0;
        Reset_Section_Model();
    }
};

TEST_F(Queries, StVenantStressesChangeSignAcrossTheWall)
{
    // Web at y = 0, t = 0.56: faces at y = +-0.28; tau = +-t/I_T per unit T.
    const double it = dwqb_values.i_t;
    Stress_Point left, centre, right;
    ASSERT_EQ(Calc_Stress_Point(5, -0.28, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, &left), 1);
    ASSERT_EQ(Calc_Stress_Point(5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, &centre), 1);
    ASSERT_EQ(Calc_Stress_Point(5, 0.28, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, &right), 1);
    EXPECT_NEAR(centre.c_t, 0, 1e-12);
    EXPECT_NEAR(left.c_t, -right.c_t, 1e-12);
    EXPECT_NEAR(std::fabs(left.c_t), 0.56 / it, 1e-9);
    EXPECT_NEAR(std::fabs(left.off), 1, 1e-12);
    EXPECT_NEAR(left.t, 0.56, 1e-12);
    // Normal stress coefficients at the web centre: 1/A, no bending.
    EXPECT_NEAR(centre.c_n, 1 / dwqb_values.area, 1e-15);
    EXPECT_NEAR(centre.c_m1, 0, 1e-15);
    // An unknown line answers 0.
    Stress_Point none;
    EXPECT_EQ(Calc_Stress_Point(99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, &none), 0);
}

TEST_F(Queries, StressesOfSectionForcesAndTheFlags)
{
    Stress_Point p;
    ASSERT_EQ(Calc_Stress_Point(1, -5, 9.575, 0, 0, 0, 0, 0, 0, 0, 0, 0, &p), 1);
    const Section_Forces f = {10, 100, 20, 3, 4, 5, 50, 6};
    double s[3];
    ASSERT_EQ(Stress_Point_Stresses(&p, &f, s), 1);
    const double sigma = 10 * p.c_n + 100 * p.c_m1 + 20 * p.c_m2 + 50 * p.c_b;
    const double tau = 3 * p.c_v1 + 4 * p.c_v2 + 5 * p.c_t + 6 * p.c_tw;
    EXPECT_NEAR(s[0], sigma, 1e-12);
    EXPECT_NEAR(s[1], tau, 1e-12);
    EXPECT_NEAR(s[2], std::sqrt(sigma * sigma + 3 * tau * tau), 1e-12);
    // At the flange tip: zeta = 9.575 over I_1; omega about the shear centre
    // = (b/2)(h - t_f)/2 = 5 * 9.575 = 47.875 up to the sign, over I_w.
    EXPECT_NEAR(p.c_m1, 9.575 / dwqb_values.i_1, 1e-12);
    EXPECT_NEAR(std::fabs(p.c_b), 47.875 / dwqb_values.i_w, 0.01 * 47.875 / dwqb_values.i_w);
    // All three flags: nothing.
    Stress_Point q;
    Calc_Stress_Point(1, -5, 9.575, 7, 0, 0, 0, 0, 0, 0, 0, 0, &q);
    ASSERT_EQ(Stress_Point_Stresses(&q, &f, s), 1);
    EXPECT_EQ(s[0], 0);
    EXPECT_EQ(s[1], 0);
    EXPECT_EQ(s[2], 0);
    EXPECT_EQ(Stress_Point_Stresses(nullptr, &f, s), 0);
}

TEST_F(Queries, BimomentCoefficientOfAGivenWarpingConstantUsesTheCallersPole)
{
    section_flags |= DWQB_FLAG_GIVEN_IW;
    dwqb_given.i_w = 20000;
    Stress_Point p;
    // Pole at the origin (frame 0): omega at the tip about (0, 0).
    ASSERT_EQ(Calc_Stress_Point(1, -5, 9.575, 0, 0, 0, 0, 0, 0, 0, 0, 0, &p), 1);
    EXPECT_NEAR(p.c_b, p.omega / 20000, 1e-15);
    EXPECT_NEAR(std::fabs(p.omega), 47.875, 0.5);
}

TEST_F(Queries, ReferencePointAndAxesOfTheMoments)
{
    double c[3];
    // At (0, 10): sigma per unit M1 is 10/I_1; about a reference point at
    // z = 5 the normal force adds -5 c_m1.
    ASSERT_EQ(Point_Normal_Stress_Coefficients(0, 10, 0, 0, 0, 0, 0, c), 1);
    EXPECT_NEAR(c[0], 1 / dwqb_values.area, 1e-15);
    EXPECT_NEAR(c[1], 10 / dwqb_values.i_1, 1e-15);
    EXPECT_NEAR(c[2], 0, 1e-15);
    ASSERT_EQ(Point_Normal_Stress_Coefficients(0, 10, 0, 0, 5, 0, 0, c), 1);
    EXPECT_NEAR(c[0], 1 / dwqb_values.area - 5 * 10 / dwqb_values.i_1, 1e-15);
    // Axes turned by pi/2: the first moment coefficient becomes the second.
    ASSERT_EQ(Point_Normal_Stress_Coefficients(0, 10, 0, 0, 0, 0, std::acos(-1.0) / 2, c), 1);
    EXPECT_NEAR(c[1], 0, 1e-15);
    EXPECT_NEAR(std::fabs(c[2]), 10 / dwqb_values.i_1, 1e-15);
    double lo[3], hi[3];
    Outline_Stress_Extremes(0, 0, 0, 0, 0, lo, hi);
    EXPECT_NEAR(hi[1], 10 / dwqb_values.i_1, 1e-12);   // the flange face at h/2
    EXPECT_NEAR(lo[1], -10 / dwqb_values.i_1, 1e-12);
}

TEST_F(Queries, ExtremesWithOnePointUseElevenPerWall)
{
    double lo1[5], hi1[5], lo11[5], hi11[5];
    Warping_Value_Extremes(2, 0, 0, 1, lo1, hi1);
    Warping_Value_Extremes(2, 0, 0, 11, lo11, hi11);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(lo1[k], lo11[k]);
        EXPECT_EQ(hi1[k], hi11[k]);
    }
    EXPECT_NEAR(hi11[0], -lo11[0], 1e-9);   // omega about the shear centre
    Shear_Flow_Extremes(0, 0, 1, lo1, hi1);
    Shear_Flow_Extremes(0, 0, 11, lo11, hi11);
    EXPECT_EQ(hi1[1], hi11[1]);
}

TEST_F(Queries, ShearLineCodesFollowTheChains)
{
    int direction = 0;
    // Chains: 1 from its tip (start 0x20000 and end 0x40000: bits 17-18 = 3),
    // 2 backwards from its tip (0x20000: 1), then the web (end 0x40000: 2).
    EXPECT_EQ(Find_Shear_Line_Code(1, &direction), 1 + 3000);
    EXPECT_EQ(direction, 1);
    EXPECT_EQ(Find_Shear_Line_Code(2, &direction), -(2 + 1000));
    EXPECT_EQ(direction, -1);
    EXPECT_EQ(Find_Shear_Line_Code(5, &direction), 3 + 2000);
    EXPECT_EQ(Find_Shear_Line_Code(42, &direction), 0);
    EXPECT_EQ(direction, 0);
    EXPECT_EQ(Get_Cell_Count(dwqb_section_result), 0);
    EXPECT_EQ(Get_Cell_Count(nullptr), 0);
    Section_Summary s;
    EXPECT_EQ(Get_Section_Summary(&s), 1);
    EXPECT_NEAR(s.field(24), dwqb_values.area, 1e-12);
    EXPECT_EQ(s.n_children, 1);
}

}   // namespace
