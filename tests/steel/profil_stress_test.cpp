#include "steel/profil.h"

#include "profil_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

class Stresses : public Shipped_Profiles {
protected:
    int Ipe200(int mode)
    {
        const PROFILE_SECTION section = {0, 1};
        return Profile_Values(&section, "    IPE200", nullptr, mode, nullptr, nullptr);
    }
};

// IPE 200: A 28.48 cm2, I_y 1943 cm4, h 20, b 10, s 0.56, t 0.85, r 1.2.
TEST_F(Stresses, NormalForceAndMomentOfAnIpe200)
{
    ASSERT_EQ(Ipe200(1), 0);
    // N = -200 kN, M1 = 30 kNm = 3000 kNcm: -200/28.48 = -7.022,
    // 3000 * 10/1943 = 15.44 at the outer faces z = +-10.
    Evaluate_Section_Stresses(-200, 0, 0, 0, 3000, 0, 0, 0);
    const STRESS_EXTREMES& e = stress_extremes;
    EXPECT_NEAR(e.sigma_min, -22.46, 0.01);
    EXPECT_NEAR(e.sigma_max, 8.42, 0.01);
    EXPECT_NEAR(e.sigma_abs, 22.46, 0.01);
    EXPECT_EQ(e.i_sigma_abs, e.i_sigma_min);
    EXPECT_DOUBLE_EQ(dwqb_tables.table_sigma[e.i_sigma_min], e.sigma_min);
    EXPECT_NEAR(dwqb_tables.slot[1][e.i_sigma_min], -10.0, 1e-5);
    // No shear: sigma_v = |sigma|.
    EXPECT_NEAR(e.sigma_v_max, 22.46, 0.01);
    EXPECT_EQ(e.tau_abs, 0.0);
}

TEST_F(Stresses, ShearStressFromTheUnitTables)
{
    ASSERT_EQ(Ipe200(1), 0);
    // Centre-line model: flanges 10 x 0.85 at +-9.575, web 0.56 x 19.15.
    // S at the centroid = 10 * 0.85 * 9.575 + 0.56 * 9.575^2/2 = 81.39 + 25.67 = 107.06;
    // I = 2 * 8.5 * 9.575^2 + 0.56 * 19.15^3/12 + 2 * 10 * 0.85^3/12 = 1558.57 + 327.73 + 1.02
    //   = 1887.3; tau = 100 * 107.06/(1887.3 * 0.56) = 10.13 kN/cm2.
    Evaluate_Section_Stresses(0, 0, 100, 0, 0, 0, 0, 0);
    EXPECT_NEAR(stress_extremes.tau_abs, 10.13, 0.03);
    // sigma_v = sqrt(3) tau at the same point.
    EXPECT_NEAR(stress_extremes.sigma_v_max, std::sqrt(3.0) * stress_extremes.tau_abs, 1e-9);
}

TEST_F(Stresses, ModeZeroGivesZeros)
{
    ASSERT_EQ(Ipe200(0), 0);
    Evaluate_Section_Stresses(-200, 10, 20, 30, 3000, 400, 5, 60);
    for (int i = 0; i < dwqb_tables.n_stress_points; ++i) {
        ASSERT_EQ(dwqb_tables.table_sigma[i], 0.0);
        ASSERT_EQ(dwqb_tables.table_tau[i], 0.0);
    }
    EXPECT_EQ(stress_extremes.sigma_abs, 0.0);
}

TEST_F(Stresses, ModeSevenCombinesTheMoments)
{
    // M1 3 and M2 4 in mode 7 act as a single moment 5 about axis 1.
    ASSERT_EQ(Ipe200(1), 0);
    Evaluate_Section_Stresses(0, 0, 0, 0, 500, 0, 0, 0);
    const int n = dwqb_tables.n_stress_points;
    std::vector<double> single(dwqb_tables.table_sigma, dwqb_tables.table_sigma + n);
    ASSERT_EQ(Ipe200(7), 0);
    Evaluate_Section_Stresses(0, 0, 0, 0, 300, 400, 0, 0);
    for (int i = 0; i < n; ++i)
        ASSERT_NEAR(dwqb_tables.table_sigma[i], single[i], 1e-12) << i;
    EXPECT_GT(stress_extremes.sigma_max, 0.0);
}

TEST_F(Stresses, ForcesToSectionAxes)
{
    // Mode 2 by 90 degrees: (M1, M2) = (3, 4) -> (4, -3).
    double n = 1, v1 = 1, v2 = 2, t = -5, m1 = 3, m2 = 4, tw = 6, b = 7;
    EXPECT_EQ(Forces_To_Section_Axes(&n, &v1, &v2, &t, &m1, &m2, &tw, &b, M_PI / 2, 2), 1);
    EXPECT_NEAR(m1, 4, 1e-12);
    EXPECT_NEAR(m2, -3, 1e-12);
    EXPECT_NEAR(v1, 2, 1e-12);
    EXPECT_NEAR(v2, -1, 1e-12);
    // Mode 5: the shear forces combine, the torsion becomes positive.
    v1 = 3, v2 = 4, t = -5;
    Forces_To_Section_Axes(&n, &v1, &v2, &t, &m1, &m2, &tw, &b, 0, 5);
    EXPECT_DOUBLE_EQ(v2, 5);
    EXPECT_DOUBLE_EQ(v1, 0);
    EXPECT_DOUBLE_EQ(t, 5);
    // Above 7: everything 0.
    Forces_To_Section_Axes(&n, &v1, &v2, &t, &m1, &m2, &tw, &b, 0, 8);
    EXPECT_EQ(n, 0.0);
    EXPECT_EQ(b, 0.0);
}

// A table of one or two points written by hand.
void Points(int n, const double* per_n)
{
    Reset_Stress_Tables();
    dwqb_tables.calc_mode = 1;
    dwqb_tables.n_stress_points = n;
    for (int i = 0; i < n; ++i)
        dwqb_tables.slot[5][i] = per_n[i];
}

TEST_F(Stresses, OnePointSection)
{
    const double per_n[1] = {0.5};
    Points(1, per_n);
    Evaluate_Section_Stresses(-4, 0, 0, 0, 0, 0, 0, 0);
    const STRESS_EXTREMES& e = stress_extremes;
    EXPECT_EQ(e.sigma_min, -2.0);
    EXPECT_EQ(e.sigma_max, -2.0);
    EXPECT_EQ(e.sigma_abs, 2.0);
    EXPECT_EQ(e.i_sigma_min + e.i_sigma_max + e.i_sigma_abs + e.i_tau_abs + e.i_sigma_v_abs, 0);
}

TEST_F(Stresses, EqualMinimumAndMaximumReportTheMaximum)
{
    const double per_n[2] = {-1, 1};
    Points(2, per_n);
    Evaluate_Section_Stresses(3, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(stress_extremes.i_sigma_min, 0);
    EXPECT_EQ(stress_extremes.i_sigma_max, 1);
    EXPECT_EQ(stress_extremes.i_sigma_abs, 1);
    EXPECT_EQ(stress_extremes.sigma_abs, 3.0);
}

TEST_F(Stresses, NoPointsGiveZeroExtremes)
{
    Reset_Stress_Tables();
    stress_extremes.sigma_max = 9;
    Evaluate_Section_Stresses(3, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(stress_extremes.sigma_max, 0.0);
    EXPECT_EQ(dwqb_tables.table_cos_alpha, 1.0);
}

TEST_F(Stresses, ShiftRotateRoundTrip)
{
    const double start[8] = {-120, 15, -25, 3, 800, -450, 7, 90};
    double f[8];
    std::memcpy(f, start, sizeof f);
    const double args[9] = {0, 1.5, -2.0, 0.3, 0.7, 4.0, 1.0, -3.0, 2.5};
    Shift_Rotate_Forces(args[0], args[1], args[2], args[3], args[4], args[5], args[6], args[7], args[8],
                        &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7]);
    // F5 moved by -F1 * (z1 - z0) = 120 * 3 = 360 before the turn: the forces changed.
    EXPECT_NE(f[4], start[4]);
    Rotate_Shift_Forces(args[0], args[1], args[2], args[3], args[4], args[5], args[6], args[7], args[8],
                        &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7]);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(f[i], start[i], 1e-9) << i;
}

TEST_F(Stresses, ShiftWithoutTurn)
{
    // N = 10 at a point 2 above the reference (z1 - z0 = 2): M1 -= 10 * 2.
    double f[8] = {10, 0, 0, 0, 0, 0, 0, 0};
    Shift_Rotate_Forces(0, 0, 0, 0, 0, 0, 2, 0, 0, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7]);
    EXPECT_DOUBLE_EQ(f[4], -20);
    EXPECT_DOUBLE_EQ(f[5], 0);
}

// ---------------------------------------------------------------------------
// Plate classification.

PLATE_CHECK_SETTINGS En235()
{
    return PLATE_CHECK_SETTINGS{PLATE_NORM_EN, 0, 235, 1.0, 1.0, nullptr};
}

TEST_F(Stresses, ClassesOfAnIpe200UnderBending)
{
    ASSERT_EQ(Ipe200(1), 0);
    Evaluate_Section_Stresses(0, 0, 0, 0, 3000, 0, 0, 0);
    // Web: +-sigma at its two ends, psi = -1, alpha = 0.5.
    double ratio = 0, s1 = 0, s2 = 0;
    ASSERT_EQ(Plate_Row_Stresses(2, &ratio, &s1, &s2), 2);
    EXPECT_NEAR(ratio, 28.39, 0.01);
    EXPECT_NEAR(s1, -s2, 1e-9);
    PLATE_LIMIT_INPUT in = {PLATE_NORM_EN, 0, 2, 235, 1.0, s1, s2, 1.0, 1.0};
    PLATE_LIMITS lim = {};
    ASSERT_EQ(Plate_Width_Limits(&in, &lim), 1);
    EXPECT_NEAR(lim.psi, -1, 1e-12);
    EXPECT_NEAR(lim.alpha, 0.5, 1e-12);
    EXPECT_NEAR(lim.limit[0], 72, 1e-9);
    EXPECT_NEAR(lim.limit[1], 83, 1e-9);
    // class 3: 42/(0.67 - 0.33) = 123.53
    EXPECT_NEAR(lim.limit[2], 42 / 0.34, 1e-9);

    const PLATE_CHECK_SETTINGS settings = En235();
    PLATE_CLASS_RATIOS r = {};
    ASSERT_EQ(Classify_Section_Plates(&settings, &r), 1);
    // Web (20 - 1.7 - 2.4)/0.56 = 28.39: 28.39/72 = 0.394.
    EXPECT_NEAR(r.ratio[3], 28.39 / 72, 0.001);
    // Compression flange (5 - 0.28 - 1.2)/0.85 = 4.14: 4.14/9 = 0.460.
    EXPECT_NEAR(r.ratio[0], 4.141 / 9, 0.001);
    EXPECT_NEAR(r.ratio[6], 4.141 / 9, 0.001);
}

TEST_F(Stresses, ClassesOfAnIpe200UnderCompression)
{
    ASSERT_EQ(Ipe200(1), 0);
    Evaluate_Section_Stresses(-200, 0, 0, 0, 0, 0, 0, 0);
    const PLATE_CHECK_SETTINGS settings = En235();
    PLATE_CLASS_RATIOS r = {};
    Classify_Section_Plates(&settings, &r);
    // Web in compression: 28.39/33 = 0.860; flanges 4.14/9 = 0.460.
    EXPECT_NEAR(r.ratio[3], 28.39 / 33, 0.001);
    EXPECT_NEAR(r.ratio[0], 4.141 / 9, 0.001);
    EXPECT_NEAR(r.ratio[6], 28.39 / 33, 0.001);

    // Pure tension adds nothing.
    Evaluate_Section_Stresses(200, 0, 0, 0, 0, 0, 0, 0);
    Classify_Section_Plates(&settings, &r);
    for (double x : r.ratio)
        EXPECT_EQ(x, 0.0);
}

struct Limit_Case {
    const char* label;
    PLATE_LIMIT_INPUT in;
    double eps, alpha, psi, k_sigma;
    double limits[3];
};

TEST_F(Stresses, PlateWidthLimits)
{
    const double e355 = std::sqrt(235.0 / 355);
    const Limit_Case cases[] = {
        // EN internal part in pure compression, S235: 396/12 = 33, 456/12 = 38, 42/1 = 42;
        // k = 8.2/2.05 = 4
        {"internal compression", {1, 0, 2, 235, 1, -100, -100, 1, 1}, 1, 1, 1, 4, {33, 38, 42}},
        // EN tube wall, S355: 50 e^2, 70 e^2, 90 e^2 with e^2 = 235/355
        {"tube S355", {1, 0, -1, 355, 1, -100, -100, 1, 1}, e355, 1, 1, 1,
         {50 * 235.0 / 355, 70 * 235.0 / 355, 90 * 235.0 / 355}},
        // DIN: 240 in eps, so f_y 240 gives eps 1; internal part in compression 32, 37;
        // class 3 raised: eps3 = sqrt(240/100) = 1.549, k = 4,
        // 27.1367 * 1.549 * 2 * (1 - 0.278 - 0.025) = 58.60
        {"DIN internal", {0, 0, 2, 240, 1, -100, -100, 1, 1}, 1, 1, 1, 4,
         {32, 37, 27.1367 * std::sqrt(2.4) * 2 * 0.697}},
        // A kind-0 outstand whose free edge carries the smaller compression is
        // judged as kind 1: psi = 50/100 = 0.5, k = 0.578/0.84 = 0.6881;
        // EN 9, 10, 21 * sqrt(0.6881) = 17.42
        {"swapped outstand", {1, 0, 0, 235, 1, -50, -100, 1, 1}, 1, 1, 0.5, 0.578 / 0.84,
         {9, 10, 21 * std::sqrt(0.578 / 0.84)}},
        // EN outstand with the free edge in compression and the other in tension:
        // psi = -0.5, alpha = 1/1.5; 9/alpha = 13.5, 10/alpha = 15;
        // k = 0.57 + 0.105 + 0.0175 = 0.6925
        {"outstand with tension", {1, 0, 0, 235, 1, -100, 50, 1, 1}, 1, 1 / 1.5, -0.5, 0.6925,
         {13.5, 15, 21 * std::sqrt(0.6925)}},
        // Flag 4: eps times the factor 0.9: 33 * 0.9, 38 * 0.9, 42 * 0.9
        {"eps factor", {1, 4, 2, 235, 1, -100, -100, 1, 0.9}, 0.9, 1, 1, 4, {29.7, 34.2, 37.8}},
        // EN flag 1: class 3 raised by sqrt(f_d/sigma) = sqrt(235/100)
        {"raised class 3", {1, 1, 2, 235, 1, -100, -100, 1, 1}, 1, 1, 1, 4, {33, 38, 42 * std::sqrt(2.35)}},
    };
    for (const Limit_Case& c : cases) {
        SCOPED_TRACE(c.label);
        PLATE_LIMITS lim = {};
        ASSERT_EQ(Plate_Width_Limits(&c.in, &lim), 1);
        EXPECT_NEAR(lim.eps, c.eps, 1e-9);
        EXPECT_NEAR(lim.alpha, c.alpha, 1e-9);
        EXPECT_NEAR(lim.psi, c.psi, 1e-9);
        EXPECT_NEAR(lim.k_sigma, c.k_sigma, 1e-9);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(lim.limit[k], c.limits[k], 1e-3) << k;
    }
}

TEST_F(Stresses, PlateInTensionOrNotCheckedHasNoLimits)
{
    PLATE_LIMITS lim = {};
    const PLATE_LIMIT_INPUT tension = {1, 0, 2, 235, 1, 100, 20, 1, 1};
    Plate_Width_Limits(&tension, &lim);
    EXPECT_EQ(lim.alpha, 0.0);
    EXPECT_EQ(lim.psi, -1000.0);
    EXPECT_EQ(lim.limit[0] + lim.limit[1] + lim.limit[2], 0.0);
    const PLATE_LIMIT_INPUT unchecked = {1, 0, -2, 235, 1, -100, -100, 1, 1};
    Plate_Width_Limits(&unchecked, &lim);
    EXPECT_EQ(lim.psi, 1.0);
    EXPECT_EQ(lim.limit[0], 0.0);
    EXPECT_EQ(Plate_Width_Limits(nullptr, &lim), 0);
}

TEST_F(Stresses, NullSettingsGiveNineZeros)
{
    PLATE_CLASS_RATIOS r;
    for (double& x : r.ratio)
        x = 5;
    EXPECT_EQ(Classify_Section_Plates(nullptr, &r), 0);
    for (double x : r.ratio)
        EXPECT_EQ(x, 0.0);
    const PLATE_CHECK_SETTINGS settings = En235();
    EXPECT_EQ(Classify_Section_Plates(&settings, nullptr), 0);
}

TEST_F(Stresses, RowOutsideTheTable)
{
    ASSERT_EQ(Ipe200(1), 0);
    double ratio = 9, s1 = 9, s2 = 9;
    EXPECT_EQ(Plate_Row_Stresses(5, &ratio, &s1, &s2), -2);
    EXPECT_EQ(ratio + s1 + s2, 0.0);
    EXPECT_EQ(Plate_Row_Stresses(-1, nullptr, nullptr, nullptr), -2);
}

TEST_F(Stresses, DeductionsMoveTheEndStressesInwards)
{
    Reset_Stress_Tables();
    dwqb_tables.n_table_lines = 1;
    dwqb_tables.plate_kind[0] = 2;
    dwqb_tables.plate_ratio[0] = 0.5;
    dwqb_tables.plate_points[0][0] = 0;
    dwqb_tables.plate_points[0][1] = 30;
    dwqb_tables.plate_deductions[0][0] = 0.25;
    dwqb_tables.table_sigma[0] = -10;   // kN/cm2
    dwqb_tables.table_sigma[30] = 10;
    double ratio = 0, s1 = 0, s2 = 0;
    EXPECT_EQ(Plate_Row_Stresses(0, &ratio, &s1, &s2), 2);
    // ratio at least 1; -100 * 0.75 + 100 * 0.25 = -50; the B end keeps 100.
    EXPECT_EQ(ratio, 1.0);
    EXPECT_DOUBLE_EQ(s1, -50);
    EXPECT_DOUBLE_EQ(s2, 100);
}

}   // namespace
