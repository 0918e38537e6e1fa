#include "steel/nchwdata.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double PI = 3.14159265358979323846;

ROLLED_PROFILE_VALUES Formulas(int shape, const float* values, int request, int* result = nullptr)
{
    ROLLED_PROFILE_VALUES out;
    const int r = Rolled_Profile_Formulas(shape, values, request, &out);
    if (result)
        *result = r;
    return out;
}

}  // namespace

TEST(RolledProfileFormulas, RectangularHollowSection)
{
    // h 20, b 10, s = t = 1 cm:
    // A = 10*20 - 8*18 = 56; I1 = (10*20^3 - 8*18^3)/12 = (80000 - 46656)/12 = 2778.67;
    // I2 = (20*10^3 - 18*8^3)/12 = (20000 - 9216)/12 = 898.67;
    // I_T = 2*9^2*19^2*1*1/(1*9 + 1*19) = 58482/28 = 2088.64.
    const float v[4] = {20, 10, 1, 1};
    int result = 0;
    const ROLLED_PROFILE_VALUES out = Formulas(PROFIL_FORM_HOHL_RECHTECK, v, 0x6, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(out.served, 0x6);
    EXPECT_NEAR(out.werte[RPF_A], 56.0, 1e-9);
    EXPECT_NEAR(out.werte[RPF_I_1], 2778.6667, 1e-3);
    EXPECT_NEAR(out.werte[RPF_I_2], 898.6667, 1e-3);
    EXPECT_NEAR(out.werte[RPF_I_T], 2088.6429, 1e-3);
    EXPECT_NEAR(out.werte[RPF_W_1_POS], 277.8667, 1e-3);   // I1 / 10
    EXPECT_NEAR(out.werte[RPF_W_1_NEG], -277.8667, 1e-3);
    EXPECT_NEAR(out.werte[RPF_W_2_POS], 179.7333, 1e-3);   // I2 / 5
    EXPECT_EQ(out.werte[RPF_REF_1], 10.0);
    EXPECT_EQ(out.werte[RPF_REF_2], 20.0);
}

TEST(RolledProfileFormulas, SquareHollowSectionHasEqualAxes)
{
    // 10 x 10 x 1: I1 = I2 = (10*10^3 - 8*8^3)/12 = (10000 - 4096)/12 = 492.
    const float v[4] = {10, 10, 1, 1};
    const ROLLED_PROFILE_VALUES out = Formulas(PROFIL_FORM_HOHL_RECHTECK, v, 0x2);
    EXPECT_NEAR(out.werte[RPF_I_1], 492.0, 1e-9);
    EXPECT_EQ(out.werte[RPF_I_1], out.werte[RPF_I_2]);
    EXPECT_EQ(out.werte[RPF_ALPHA], 0.0);
}

TEST(RolledProfileFormulas, EqualAngleLiesAtFortyFiveDegrees)
{
    // L 10 x 10 x 1: legs 1 x 10 at (-0.5, -5) and 9 x 1 at (-5.5, -0.5); A = 19;
    // centroid y = z = (10*-0.5 + 9*-5.5)/19 = -2.8684.
    // I_y = I_z = 83.333 + 10*2.1316^2 + 0.75 + 9*2.3684^2 = 180.00;
    // I_yz = 10*2.3684*(-2.1316) + 9*(-2.6316)*2.3684 = -106.58;
    // principal: 180.00 +- 106.58 = 286.58 and 73.42.
    const float v[4] = {10, 10, 1, 1};
    const ROLLED_PROFILE_VALUES out = Formulas(PROFIL_FORM_L, v, 0x2);
    EXPECT_NEAR(out.werte[RPF_A], 19.0, 1e-9);
    EXPECT_NEAR(std::fabs(out.werte[RPF_ALPHA]), PI / 4.0, 1e-9);
    EXPECT_NE(out.werte[RPF_I_1], out.werte[RPF_I_2]);
    const double i_max = std::max(out.werte[RPF_I_1], out.werte[RPF_I_2]);
    const double i_min = std::min(out.werte[RPF_I_1], out.werte[RPF_I_2]);
    EXPECT_NEAR(i_max, 286.58, 0.01);
    EXPECT_NEAR(i_min, 73.42, 0.01);
    // Centroid from the box centre: 5 - 2.8684 = 2.1316 towards the corner.
    EXPECT_NEAR(out.werte[RPF_Y_S], 2.1316, 1e-4);
    EXPECT_NEAR(out.werte[RPF_Z_S], 2.1316, 1e-4);
}

TEST(RolledProfileFormulas, TorsionJunctionTerms)
{
    struct Case {
        const char* what;
        int shape;
        float v[4];
        double i_t;
    };
    const Case cases[] = {
        // I with t = 0: no junction, only the web: 1^3 * 10 / 3.
        {"I, t = 0", PROFIL_FORM_I, {10, 5, 1, 0}, 10.0 / 3.0},
        // I h 20, b 10, s 1, t 2: alpha_J = 0.145*1/2 = 0.0725, D_J = (4 + 0.25)/2 = 2.125,
        // (2*8*(10 - 1.26) + 16)/3 + 2*0.0725*2.125^4 = 51.94667 + 0.145*20.390869.
        {"I", PROFIL_FORM_I, {20, 10, 1, 2}, 155.84 / 3.0 + 0.145 * 20.390869},
        // Channel t = s: alpha_J = 0.076, D_J = 2*(2 - sqrt 2) = 1.17157,
        // (2*(5 - 0.315) + 8)/3 + 2*0.076*1.17157^4 = 5.79 + 0.28641.
        {"channel, t = s", PROFIL_FORM_U, {10, 5, 1, 1}, 5.79 + 0.286412},
        // Round tube D 10, t 1: pi/2 * (5^4 - 4^4) = pi/2 * 369.
        {"tube", PROFIL_FORM_ROHR, {10, 10, 1, 1}, PI / 2.0 * 369.0},
    };
    for (const Case& c : cases) {
        const ROLLED_PROFILE_VALUES out = Formulas(c.shape, c.v, 0x4);
        EXPECT_NEAR(out.werte[RPF_I_T], c.i_t, 1e-4) << c.what;
    }
}

TEST(RolledProfileFormulas, TorsionRequestAloneWritesOnlyItsSlot)
{
    const float v[4] = {20, 10, 1, 2};
    const ROLLED_PROFILE_VALUES out = Formulas(PROFIL_FORM_I, v, 0x4);
    EXPECT_EQ(out.served, 0x4);
    for (int slot = 1; slot <= 16; ++slot) {
        if (slot == RPF_I_T)
            EXPECT_GT(out.werte[slot], 0.0);
        else
            EXPECT_EQ(out.werte[slot], 0.0) << slot;
    }
}

TEST(RolledProfileFormulas, ShapesWithoutClosedFormReturnZero)
{
    const float v[8] = {20, 10, 1, 2, 5, 5, 1, 1};
    for (int shape : {0, 8, 9, 10, 11, 12, 14, 15}) {
        int result = 1;
        const ROLLED_PROFILE_VALUES out = Formulas(shape, v, 0x6, &result);
        EXPECT_EQ(result, 0) << shape;
        EXPECT_EQ(out.served, 0);
        for (int slot = 1; slot <= 16; ++slot)
            EXPECT_EQ(out.werte[slot], 0.0);
    }
    ROLLED_PROFILE_VALUES out;
    EXPECT_EQ(Rolled_Profile_Formulas(PROFIL_FORM_I, nullptr, 0x6, &out), 0);
    EXPECT_EQ(Rolled_Profile_Formulas(PROFIL_FORM_I, v, 0x6, nullptr), 0);
}

TEST(RolledProfileFormulas, IAndTubeAndWeldedSections)
{
    // I h 20, b 10, s 1, t 2: A = 2*20 + 16 = 56; I1 = (10*20^3 - 9*16^3)/12 = 3594.67;
    // I2 = (2*2*10^3 + 16*1^3)/12 = 334.67.
    const float i[4] = {20, 10, 1, 2};
    ROLLED_PROFILE_VALUES out = Formulas(PROFIL_FORM_I, i, 0x2);
    EXPECT_NEAR(out.werte[RPF_A], 56.0, 1e-9);
    EXPECT_NEAR(out.werte[RPF_I_1], 3594.6667, 1e-3);
    EXPECT_NEAR(out.werte[RPF_I_2], 334.6667, 1e-3);
    EXPECT_NEAR(out.werte[RPF_Y_S], 0.0, 1e-12);
    EXPECT_NEAR(out.werte[RPF_Z_S], 0.0, 1e-12);
    EXPECT_NEAR(out.werte[RPF_W_1_POS], 359.4667, 1e-3);
    EXPECT_NEAR(out.werte[RPF_W_2_NEG], -66.9333, 1e-3);

    // Tube D 10, t 1: A = pi*(25 - 16) = 28.2743; I = A*(16 + 25)/4 = 289.812; W = 2I/D.
    const float tube[4] = {10, 10, 1, 1};
    out = Formulas(PROFIL_FORM_ROHR, tube, 0x2);
    EXPECT_NEAR(out.werte[RPF_A], 28.2743, 1e-4);
    EXPECT_NEAR(out.werte[RPF_I_1], 289.812, 1e-3);
    EXPECT_NEAR(out.werte[RPF_W_2_POS], 57.9624, 1e-3);

    // Q22 u0 20, u1 2, u2 1, u3 1, u4 10, u5 6: A = 20 + 17 + 6 = 43;
    // centroid above mid-depth (20*-9 + 17*0.5 + 6*9.5)/43 = -114.5/43 = -2.66279;
    // I2 = (2*10^3 + 1*6^3 + 17*1^3)/12 = 186.083.
    const float q22[6] = {20, 2, 1, 1, 10, 6};
    out = Formulas(PROFIL_FORM_Q22, q22, 0x2);
    EXPECT_NEAR(out.werte[RPF_A], 43.0, 1e-9);
    EXPECT_NEAR(out.werte[RPF_Z_S], -2.66279, 1e-5);
    EXPECT_NEAR(out.werte[RPF_I_2], 186.083, 1e-3);
    EXPECT_EQ(out.werte[RPF_REF_1], 10.0);

    // A Z section is point-symmetric: its centroid is the centre of the box,
    // and its principal axes are turned.
    const float z[4] = {10, 9, 1, 1};
    out = Formulas(PROFIL_FORM_Z, z, 0x2);
    EXPECT_NEAR(out.werte[RPF_Y_S], 0.0, 1e-12);
    EXPECT_NEAR(out.werte[RPF_Z_S], 0.0, 1e-12);
    EXPECT_NE(out.werte[RPF_ALPHA], 0.0);
    EXPECT_GT(out.werte[RPF_I_1], out.werte[RPF_I_2]);
}
