#include "steel/stahlnw.h"

#include "profil_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "steel/profil.h"

namespace {

// IPE 200 for condition 1 in kN and cm: A 28.48, h_S 19.15, s 0.56, W_pl 220.6, f 23.5.
const double IPE200[6] = {28.48, 19.15, 0.56, 220.6, 23.5, 0};

struct Condition_Case {
    const char* label;
    double n, m, v;
    double m_gr;  // kNcm
    double u;
};

TEST(Interaction, Condition1OfAnIpe200)
{
    // Doubly symmetric I section, worked by hand in kN and cm:
    // M_pl = W_pl f = 220.6 * 23.5 = 5184.1 kNcm (51.84 kNm);
    // N_pl = A f = 28.48 * 23.5 = 669.28 kN; V_pl = h_S s f / sqrt(3) =
    // 19.15 * 0.56 * 23.5 / 1.73205 = 252.014 / 1.73205 = 145.50 kN.
    // N -200: n = 200 / 669.28 = 0.298829 > 0.1, v = 0:
    //   0.9 M / M_pl + n <= 1 -> M_gr = 5184.1 * 0.701171 / 0.9 = 4038.8 (40.39 kNm).
    // V 100: v = 100 / 145.50 = 0.687284 > 0.33, n = 0:
    //   0.88 M / M_pl + 0.37 v <= 1 -> M_gr = 5184.1 * (1 - 0.254295) / 0.88 = 4393.0 (43.93 kNm).
    // N -100, V 100: n = 0.149414, v = 0.687284:
    //   0.8 M / M_pl + 0.89 n + 0.33 v <= 1
    //   -> M_gr = 1.25 * 5184.1 * (1 - 0.132979 - 0.226804) = 4148.7 (41.49 kNm).
    // U = max(v, n, |M / M_gr|) with M = 3000: 3000 / 5184.1 = 0.57869,
    // 3000 / 4038.8 = 0.74279, max(0.68728, 3000 / 4393.0 = 0.68291) = 0.68728,
    // 3000 / 4148.7 = 0.72312.
    const Condition_Case cases[] = {
        {"M only", 0, 3000, 0, 5184.1, 0.57869},
        {"N -200", -200, 3000, 0, 4038.8, 0.74279},
        {"V 100", 0, 3000, 100, 4393.0, 0.68728},
        {"N -100, V 100", -100, 3000, 100, 4148.7, 0.72312},
        {"negative moment", 0, -3000, 0, -5184.1, 0.57869},
    };
    for (const Condition_Case& c : cases) {
        SCOPED_TRACE(c.label);
        double m_gr = 0, u = 0, error[2] = {};
        int exceeded = -1;
        ASSERT_EQ(Member_Check_Formulas(c.n, c.m, c.v, IPE200, 1, &m_gr, &exceeded, &u, error), 0);
        EXPECT_NEAR(m_gr, c.m_gr, 0.1);
        EXPECT_EQ(exceeded, 0);
        EXPECT_NEAR(u, c.u, 1e-4);
    }
}

TEST(Interaction, Condition1ShearLimitIsNinetyPercent)
{
    // v = sqrt(3) V/(h_S s f): V for v = 1.05 and 0.95.
    const double v_pl = 19.15 * 0.56 * 23.5 / std::sqrt(3.0);
    double m_gr = 0, u = 0, error[2] = {};
    int exceeded = 0;
    EXPECT_EQ(Member_Check_Formulas(0, 1000, 1.05 * v_pl, IPE200, 1, &m_gr, &exceeded, &u, error), MCF_SHEAR_FORCE);
    EXPECT_NEAR(error[0], 1.05, 1e-9);
    EXPECT_NEAR(error[1], 0.9, 1e-12);
    EXPECT_NEAR(u, 1.05 / 0.9, 1e-9);
    EXPECT_EQ(m_gr, 1000);
    EXPECT_EQ(exceeded, 0);
    // Beyond Table 16 (0.9 < v <= 1) is an error now as well.
    EXPECT_EQ(Member_Check_Formulas(0, 1000, 0.95 * v_pl, IPE200, 1, &m_gr, &exceeded, &u, error), MCF_SHEAR_FORCE);
    EXPECT_NEAR(u, 0.95 / 0.9, 1e-9);
    EXPECT_EQ(Member_Check_Formulas(0, 1000, 0.89 * v_pl, IPE200, 1, &m_gr, &exceeded, &u, error), 0);
    // n = 0.1 exactly: the branch of small normal forces; v = 0.33 exactly: unreduced.
    const double n_01 = 0.1 * 28.48 * 23.5;
    EXPECT_EQ(Member_Check_Formulas(-n_01, 1000, 0.33 * v_pl, IPE200, 1, &m_gr, &exceeded, &u, error), 0);
    EXPECT_NEAR(m_gr, 220.6 * 23.5, 1e-6);
    // n > 1: error 1.
    EXPECT_EQ(Member_Check_Formulas(-1.2 * 28.48 * 23.5, 1000, 0, IPE200, 1, &m_gr, &exceeded, &u, error),
              MCF_NORMAL_FORCE);
    EXPECT_NEAR(u, 1.2, 1e-9);
    EXPECT_EQ(Member_Check_Formulas(0, 1000, 0, IPE200, 6, &m_gr, &exceeded, &u, error), MCF_BAD_CONDITION);
    EXPECT_EQ(u, 0.0);
}

TEST(Interaction, MomentBeyondTheLimitIsExceeded)
{
    double m_gr = 0, u = 0;
    int exceeded = 0;
    EXPECT_EQ(Member_Check_Formulas(0, 6000, 0, IPE200, 1, &m_gr, &exceeded, &u, nullptr), 0);
    EXPECT_EQ(exceeded, 1);
    EXPECT_NEAR(u, 6000 / (220.6 * 23.5), 1e-9);
}

TEST(Interaction, Condition2ExchangesTheFlangesForANegativeMoment)
{
    // A1 10, A2 20, A3 5, h_S 20, f 23.5, N -100: N_pl = 23.5 * 35 = 822.5, n = 100/822.5 = 0.12158,
    // M0 = 20 * 822.5 = 16450, delta = 5/70.
    // M > 0: alpha_c 10/35, alpha_t 20/35: n >= 1 - 2 alpha_t -> M0 (1 - n)(delta + alpha_c) = 5160.7.
    // M < 0: alpha_c 20/35, alpha_t 10/35: n <= 2 alpha_c - 1 = 0.142857 -> M0 (alpha_t + delta)(1 + n) = 6589.3.
    const double p[6] = {10, 20, 5, 20, 23.5, 0};
    const double n = 100 / 822.5, delta = 5.0 / 70;
    double m_gr = 0, u = 0;
    int exceeded = 0;
    ASSERT_EQ(Member_Check_Formulas(-100, 1000, 0, p, 2, &m_gr, &exceeded, &u, nullptr), 0);
    EXPECT_NEAR(m_gr, 16450 * (1 - n) * (delta + 10.0 / 35), 1e-6);
    ASSERT_EQ(Member_Check_Formulas(-100, -1000, 0, p, 2, &m_gr, &exceeded, &u, nullptr), 0);
    EXPECT_NEAR(m_gr, -16450 * (10.0 / 35 + delta) * (1 + n), 1e-6);
}

TEST(Interaction, Condition3And4And5)
{
    double m_gr = 0, u = 0, error[2] = {};
    int exceeded = 0;
    // Condition 3, A 30, A_S 6, h_S 20, f 23.5, N 0: n = 0 <= delta = 0.2, k = 1:
    // M_gr = 20/4 * (2 - 0.2) * 705 = 6345.
    const double c3[6] = {30, 6, 20, 0, 23.5, 0};
    ASSERT_EQ(Member_Check_Formulas(0, 1000, 0, c3, 3, &m_gr, &exceeded, &u, error), 0);
    EXPECT_NEAR(m_gr, 6345, 1e-9);

    // Condition 4: A_G 10, A_S 5, f 23.5: N_pl = 23.5 * 25 = 587.5; n = 0.9995 -> error 1.
    const double c4[6] = {10, 5, 20, 0, 23.5, 1e9};
    EXPECT_EQ(Member_Check_Formulas(0.9995 * 587.5, 100, 0, c4, 4, &m_gr, &exceeded, &u, error), MCF_NORMAL_FORCE);
    EXPECT_NEAR(error[0], 0.9995, 1e-9);
    EXPECT_EQ(error[1], 1.0);

    // Condition 5 in the check's units (kN/m2, m, W in cm3): d_M 0.2, t 0.01, f 235000:
    // N_pl = pi * 235000 * 0.002 = 1476.5 kN, M_pl = 0.2 * N_pl/pi = 94.0 kNm; with n = 0
    // M_gr = min(M_pl, 1.25 f W 1e-6): W 300 -> 88.125, W 400 -> 94.0.
    const double c5[6] = {0.2, 0.01, 0, 0, 235000, 300};
    ASSERT_EQ(Member_Check_Formulas(0, 50, 0, c5, 5, &m_gr, &exceeded, &u, error), 0);
    EXPECT_NEAR(m_gr, 88.125, 1e-9);
    EXPECT_NEAR(u, 50 / 88.125, 1e-9);
    const double c5b[6] = {0.2, 0.01, 0, 0, 235000, 400};
    ASSERT_EQ(Member_Check_Formulas(0, 50, 0, c5b, 5, &m_gr, &exceeded, &u, error), 0);
    EXPECT_NEAR(m_gr, 0.2 * 235000 * 0.002, 1e-9);
    // m > 1: error 4.
    EXPECT_EQ(Member_Check_Formulas(0, 100, 0, c5b, 5, &m_gr, &exceeded, &u, error), MCF_MOMENT);
}

class Slenderness : public Shipped_Profiles {};

TEST_F(Slenderness, RatiosOfAnIpe200UnderBending)
{
    const PROFILE_SECTION section = {0, 1};
    ASSERT_EQ(Profile_Values(&section, "    IPE200", nullptr, 1, nullptr, nullptr), 0);
    Evaluate_Section_Stresses(0, 0, 0, 0, 3000, 0, 0, 0);
    const STAHL_NORM en = {1, 0};
    double internal = -1, outstand = -1;
    // Method 2 (plastic-plastic): class-1 limits, web 28.39/72, flange 4.14/9.
    EXPECT_EQ(Max_Slenderness_Ratios(&en, 2, 1.0, 235, &internal, &outstand), 0);
    EXPECT_NEAR(internal, 28.39 / 72, 0.001);
    EXPECT_NEAR(outstand, 4.141 / 9, 0.001);
    // Method 1: class 2, web 28.39/83, flange 4.14/10.
    Max_Slenderness_Ratios(&en, 1, 1.0, 235, &internal, &outstand);
    EXPECT_NEAR(internal, 28.39 / 83, 0.001);
    EXPECT_NEAR(outstand, 4.141 / 10, 0.001);
}

TEST_F(Slenderness, AllOutstandsLeaveTheInternalRatioZero)
{
    const PROFILE_SECTION section = {5, 0};
    const float u[8] = {10, 8, 1, 1};
    ASSERT_EQ(Profile_Values(&section, "    ", u, 1, nullptr, nullptr), 0);
    Evaluate_Section_Stresses(-100, 0, 0, 0, 0, 0, 0, 0);
    double internal = -1, outstand = -1;
    Max_Slenderness_Ratios(nullptr, 0, 1.0, 240, &internal, &outstand);
    EXPECT_EQ(internal, 0.0);
    EXPECT_GT(outstand, 0.0);
    Reset_Stress_Tables();
    Max_Slenderness_Ratios(nullptr, 0, 1.0, 240, &internal, &outstand);
    EXPECT_EQ(outstand, 0.0);
}

TEST(Fibre_Stress, StressesAndClamp)
{
    // N 100 kN, M 10 kNm with 1/A = 100, 1/W = 1000 (m-based): sigma_N = 10, sigma_u = 20, sigma_o = 0.
    double s_u = 0, s_o = 0, tau = 0, s_v = 0, u = -1;
    const double limits[5] = {200, 210, 235, 135, 240};
    Fibre_Stress_Utilisation(0, 100, 10, 4, 100, 2, 1000, 1000, 0, &s_u, &s_o, &tau, &s_v, &u, limits);
    EXPECT_DOUBLE_EQ(s_u, 10 + 10);
    EXPECT_DOUBLE_EQ(s_o, 0);
    EXPECT_DOUBLE_EQ(tau, 2 * 0.004);
    EXPECT_EQ(u, 0.0);
    // Clamped beyond 0.99: 300/235.
    s_v = 0;
    Fibre_Stress_Utilisation(0, 0, 300, 0, 0, 0, 1000, 1000, -1, &s_u, &s_o, &tau, &s_v, &u, limits);
    EXPECT_EQ(u, 1.0);
    EXPECT_EQ(s_u, 210);
    EXPECT_EQ(s_o, -200);
    EXPECT_EQ(tau, 135);
    EXPECT_EQ(s_v, 240);
}

// ---------------------------------------------------------------------------
// Steel plates: S235 to EN (grade code 0x10000), gamma 1.0, f_y,d 235 MN/m2.

BLECH_NACHWEIS Plate(double t)
{
    return BLECH_NACHWEIS{t, BLECH_NORMAL | BLECH_SHEAR | BLECH_COMPARISON, 0x10000, 1.0};
}

TEST(Steel_Plate, PlateMoment)
{
    // m_x 1 kNm/m on 1 cm: 6 m/t^2 = 6 * 1/0.0001 kN/m2 = 60 MN/m2 at the faces.
    BLECH_SCHNITTGROESSEN f = {};
    f.m_x = 1;
    BLECH_SPANNUNGEN s;
    BLECH_AUSNUTZUNG u;
    const BLECH_NACHWEIS plate = Plate(1);
    ASSERT_EQ(Steel_Plate_Check(&plate, &f, &s, &u), 1);
    EXPECT_NEAR(s.slot[0], -60, 1e-9);
    EXPECT_NEAR(s.slot[7], 60, 1e-9);
    EXPECT_NEAR(s.slot[16], 60, 1e-9);
    EXPECT_NEAR(s.slot[17], -60, 1e-9);
    // U_c = U_t = 60/235 = 0.255
    EXPECT_NEAR(u.value[0], 60 / 235.0, 1e-9);
    EXPECT_NEAR(u.value[1], 60 / 235.0, 1e-9);
    EXPECT_NEAR(u.value[5], 60 / 235.0, 1e-9);
}

TEST(Steel_Plate, MembraneForce)
{
    // n_x 100 kN/m on 1 cm: 100/0.01 kN/m2 = 10 MN/m2 at both faces; sigma_v at face 2 (tie).
    BLECH_SCHNITTGROESSEN f = {};
    f.n_x = 100;
    BLECH_SPANNUNGEN s;
    BLECH_AUSNUTZUNG u;
    const BLECH_NACHWEIS plate = Plate(1);
    ASSERT_EQ(Steel_Plate_Check(&plate, &f, &s, &u), 1);
    EXPECT_NEAR(s.slot[0], 10, 1e-9);
    EXPECT_NEAR(s.slot[7], 10, 1e-9);
    EXPECT_NEAR(s.slot[19], 10, 1e-9);
    EXPECT_EQ(s.slot[24], 1.0);
    EXPECT_NEAR(u.value[1], 10 / 235.0, 1e-9);
    EXPECT_EQ(u.value[6], 1.0);
}

TEST(Steel_Plate, TransverseShear)
{
    // q_x 100 kN/m on 1 cm: tau = 1.5 * 100/0.01 kN/m2 = 15 MN/m2 at the mid-plane;
    // sigma_v = sqrt(3) * 15 = 25.98 inside at zeta = 0.
    BLECH_SCHNITTGROESSEN f = {};
    f.q_x = 100;
    BLECH_SPANNUNGEN s;
    ASSERT_EQ(Steel_Plate_Stresses(&f, &s, 1), 1);
    EXPECT_NEAR(s.slot[14], 15, 1e-9);
    EXPECT_NEAR(s.slot[18], 15, 1e-9);
    EXPECT_EQ(s.slot[23], 0.0);
    EXPECT_NEAR(s.slot[19], std::sqrt(3.0) * 15, 1e-9);
    EXPECT_NEAR(s.slot[24], 0.0, 1e-12);
    EXPECT_EQ(s.slot[0], 0.0);
}

TEST(Steel_Plate, InteriorMaximumOfMomentAndShear)
{
    // m_x 0.1 kNm/m (faces +-6) and q_x 100 (tau 15) on 1 cm: sigma_v^2(z) = 36 z^2 + 675 (1 - z^2)^2
    // is largest at z = 0 (675 > 36 at the faces): 25.98.
    BLECH_SCHNITTGROESSEN f = {};
    f.m_x = 0.1;
    f.q_x = 100;
    BLECH_SPANNUNGEN s;
    Steel_Plate_Stresses(&f, &s, 1);
    EXPECT_NEAR(s.slot[19], std::sqrt(675.0), 1e-9);
    EXPECT_NEAR(s.slot[24], 0.0, 1e-9);
}

TEST(Steel_Plate, ZeroThicknessFails)
{
    BLECH_SCHNITTGROESSEN f = {};
    f.m_x = 1;
    f.n_x = 10;
    BLECH_SPANNUNGEN s;
    BLECH_AUSNUTZUNG u;
    const BLECH_NACHWEIS plate = Plate(0);
    EXPECT_EQ(Steel_Plate_Check(&plate, &f, &s, &u), 0);
    // The stresses stay 0 (slots 21..25 are positions).
    for (int k = 0; k <= 20; ++k)
        EXPECT_EQ(s.slot[k], 0.0) << k;
    const BLECH_NACHWEIS negative = Plate(-1);
    EXPECT_EQ(Steel_Plate_Check(&negative, &f, &s, &u), 0);
    EXPECT_EQ(Steel_Plate_Check(nullptr, &f, &s, &u), 0);
}

}   // namespace
