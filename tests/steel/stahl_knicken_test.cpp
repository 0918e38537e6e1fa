#include "steel/stahlnw.h"

#include "profil_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "steel/profil.h"

namespace {

// E = 210000 N/mm2 as the check takes it: 0.09999999999999998 * 210000 kN/cm2.
const double E = 0.09999999999999998 * 210000;

TEST(Buckling, CurvesOfTable62)
{
    struct Case {
        const char* label;
        int turned, grade, shape;
        double h_b, t;
        int profile, curve;
    };
    const Case cases[] = {
        {"IPE 200 about y", 0, 0, 1, 2.0, 8.5, 1, 1},
        {"IPE 200 about z", 1, 0, 1, 2.0, 8.5, 1, 2},
        {"S460 rolled I about z", 1, 12, 1, 2.0, 8.5, 1, 0},
        {"thick rolled I, h/b > 1.2", 0, 0, 1, 2.0, 60, 1, 2},
        {"too thick rolled I", 0, 0, 1, 2.0, 120, 1, -1},
        {"HEA 200 about y", 0, 0, 1, 0.95, 10, 1, 2},
        {"HEA 200 about z", 1, 0, 1, 0.95, 10, 1, 3},
        {"HEB t 120 S235", 0, 0, 1, 1.0, 120, 1, 4},
        {"HEB t 120 S460", 0, 13, 1, 1.0, 120, 1, 3},
        {"rolled angle", 0, 0, 5, 1.0, 10, 1, 2},
        {"rolled tube", 0, 0, 7, 1.0, 5, 1, 3},
        {"welded I about z, thick", 1, 0, 1, 1.0, 50, 0, 4},
        {"welded I about y", 0, 0, 1, 1.0, 20, 0, 2},
        {"welded box", 0, 0, 8, 1.0, 20, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Buckling_Curve_Index(c.turned, c.grade, c.shape, c.h_b, c.t, c.profile), c.curve) << c.label;
}

TEST(Buckling, Hea200And3MetresBothWays)
{
    // HEA 200: A 53.83, I_y 3692, I_z 1336; lambda_1 = pi sqrt(21000/23.5) = 93.91.
    // In the plane: i = 8.282, lambda = 300/(93.91 * 8.282) = 0.386, curve b:
    // phi = 0.5 (1 + 0.34 * 0.186 + 0.149) = 0.606, chi = 0.932.
    FLEXURAL_BUCKLING b;
    ASSERT_EQ(Flexural_Buckling(-800, 53.83, 3692, 1.0, 3.0, E, 23.5, 1.0, 2, &b), 1);
    EXPECT_NEAR(b.lambda, 0.386, 0.001);
    EXPECT_NEAR(b.chi, 0.932, 0.001);
    EXPECT_NEAR(b.l_cr, 300, 1e-9);
    // Out of the plane: i = 4.982, lambda = 0.641, curve c: phi = 0.814, chi = 0.761,
    // N_b,Rd = 0.761 * 53.83 * 23.5 = 962.3 kN, U = 800/962.3 = 0.831.
    ASSERT_EQ(Flexural_Buckling(-800, 53.83, 1336, 1.0, 3.0, E, 23.5, 1.0, 3, &b), 1);
    EXPECT_NEAR(b.lambda, 0.641, 0.001);
    EXPECT_NEAR(b.chi, 0.761, 0.001);
    EXPECT_NEAR(b.n_b_rd, 962.3, 0.5);
    EXPECT_NEAR(b.u, 0.831, 0.001);
    // gamma_M1 1.1: 962.3/1.1 = 874.8 kN, U = 0.915.
    Flexural_Buckling(-800, 53.83, 1336, 1.0, 3.0, E, 23.5, 1.1, 3, &b);
    EXPECT_NEAR(b.n_b_rd, 874.8, 0.5);
    EXPECT_NEAR(b.u, 0.915, 0.001);
}

TEST(Buckling, Heb200With4Metres)
{
    // HEB 200: A 78.08, I_z 2003: i = 5.065, lambda = 400/(93.91 * 5.065) = 0.841, curve c:
    // phi = 0.5 (1 + 0.49 * 0.641 + 0.707) = 1.011, chi = 0.637, N_b,Rd = 0.637 * 78.08 * 23.5 = 1167.9.
    FLEXURAL_BUCKLING b;
    ASSERT_EQ(Flexural_Buckling(-500, 78.08, 2003, 1.0, 4.0, E, 23.5, 1.0, 3, &b), 1);
    EXPECT_NEAR(b.lambda, 0.841, 0.001);
    EXPECT_NEAR(b.chi, 0.637, 0.001);
    EXPECT_NEAR(b.n_b_rd, 1167.9, 1.0);
    // Tension: no utilisation.
    Flexural_Buckling(500, 78.08, 2003, 1.0, 4.0, E, 23.5, 1.0, 3, &b);
    EXPECT_EQ(b.u, 0.0);
    // Short members: chi stays at most 1.
    Flexural_Buckling(-500, 78.08, 2003, 1.0, 0.1, E, 23.5, 1.0, 3, &b);
    EXPECT_LE(b.chi, 1.0);
    // Nothing to compute without stiffness or with a partial factor of 0.
    EXPECT_EQ(Flexural_Buckling(-500, 78.08, 0, 1.0, 4.0, E, 23.5, 1.0, 3, &b), 0);
    EXPECT_EQ(Flexural_Buckling(-500, 78.08, 2003, 1.0, 4.0, E, 23.5, 0, 3, &b), 0);
}

class Edge : public Shipped_Profiles {};

TEST_F(Edge, StressesOfTheGeneralSectionAndOfTheProfile)
{
    // A 28.48 cm2, W 194.3 cm3; N -200 kN, M_y 30 kNm:
    // N/A = -70.22, M/W = 154.40 MN/m2: bottom 84.18, top -224.62.
    STAHL_NACHWEIS check = {};
    check.dimensions[0] = 28.48e-4f;
    check.dimensions[2] = 194.3e-6f;
    check.dimensions[3] = 194.3e-6f;
    const STAHL_QUERSCHNITT general = {2, 0, 0, -1, 1};
    double s[4] = {};
    ASSERT_EQ(Edge_Stresses(-200, 30, 0, &general, "    ", &check, &s[0], &s[1], &s[2], &s[3], 0, nullptr, nullptr),
              1);
    EXPECT_NEAR(s[0], 84.18, 0.02);
    EXPECT_NEAR(s[3], -224.62, 0.02);

    float values[PROFIL_VALUES];
    char type[5];
    const STAHL_QUERSCHNITT ipe = {5, 0, Find_Profile("IPE200", values, type), 0, 1};
    STAHL_NACHWEIS rolled = {};
    ASSERT_EQ(Edge_Stresses(-200, 30, 0, &ipe, "    IPE200", &rolled, &s[0], &s[1], &s[2], &s[3], 0, nullptr, nullptr),
              1);
    EXPECT_NEAR(s[0], 84.2, 0.2);
    EXPECT_NEAR(s[3], -224.6, 0.2);

    // Only members of kind 2 and 5.
    const STAHL_QUERSCHNITT other = {1, 0, 0, -1, 1};
    EXPECT_EQ(Edge_Stresses(-200, 30, 0, &other, "    ", &check, &s[0], &s[1], &s[2], &s[3], 0, nullptr, nullptr), 0);
}

}   // namespace
