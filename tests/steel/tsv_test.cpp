#include "steel/stahlnw.h"

#include "profil_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "steel/dwqb.h"
#include "steel/profil.h"

namespace {

constexpr double F = 23.5;   // S235, kN/cm2
const double STRENGTH[2] = {F, F};

// IPE 200 as three plates: flanges 10 x 0.85 at +-(h - t)/2 = +-9.575, web
// h_s = h - t = 19.15 by t_s = 0.56, all about the web centre.
TSV_QUERSCHNITT Ipe200_Plates()
{
    TSV_QUERSCHNITT q = {};
    q.plate_type = TSV_PLATE_TWO_FLANGES;
    q.z_o = -9.575;
    q.z_u = 9.575;
    q.b_o = q.b_u = 10;
    q.t_o = q.t_u = 0.85;
    q.h_s = 19.15;
    q.t_s = 0.56;
    return q;
}

TSV_SCHNITTGROESSEN Forces(double n, double v_y, double v_z, double m_y, double m_z)
{
    TSV_SCHNITTGROESSEN f = {};
    f.n = n;
    f.v_y = v_y;
    f.v_z = v_z;
    f.m_y = m_y;
    f.m_z = m_z;
    return f;
}

TEST(Tsv, PlasticMomentOfAnISection)
{
    // M_pl = f (b t (h - t) + t_s h_s^2/4) = 23.5 (10 * 0.85 * 19.15 + 0.56 * 19.15^2/4)
    //      = 23.5 * (162.775 + 51.341) = 5031.7 kNcm = 50.32 kNm.
    const TSV_QUERSCHNITT q = Ipe200_Plates();
    const TSV_SCHNITTGROESSEN f = Forces(0, 0, 0, 5031.7, 0);
    TSV_ERGEBNIS r;
    ASSERT_NE(tsv(&f, STRENGTH, &q, &r), 0);
    EXPECT_NEAR(r.slot[38], 1.0, 0.003);
    EXPECT_EQ(r.flags & TSV_ALL_STEPS, TSV_ALL_STEPS);
    EXPECT_TRUE(r.flags & TSV_FINAL);
    EXPECT_NEAR(r.slot[21], 5031.7, 1.0);
    EXPECT_NEAR(r.slot[20], -5031.7, 1.0);
    // Half of it: the search scales to U = 0.5.
    const TSV_SCHNITTGROESSEN half = Forces(0, 0, 0, 2515.85, 0);
    ASSERT_NE(tsv(&half, STRENGTH, &q, &r), 0);
    EXPECT_NEAR(r.slot[38], 0.5, 0.003);
}

TEST(Tsv, PlasticNormalForce)
{
    // N_pl = f (2 b t + h_s t_s) = 23.5 (17 + 10.724) = 651.5 kN.
    const TSV_QUERSCHNITT q = Ipe200_Plates();
    for (double sign : {1.0, -1.0}) {
        const TSV_SCHNITTGROESSEN f = Forces(sign * 651.5, 0, 0, 0, 0);
        TSV_ERGEBNIS r;
        int out = -1;
        ASSERT_EQ(TSV_I_Section(&f, STRENGTH, &q, &r, &out), 1);
        EXPECT_EQ(out, 1);
        EXPECT_NEAR(r.slot[36], 1.0, 1e-4) << sign;
        EXPECT_NEAR(r.slot[19], 651.5, 0.1);
        EXPECT_NEAR(r.slot[18], -651.5, 0.1);
    }
}

TEST(Tsv, FlangeMomentBeyondCapacityStopsAfterTheShearStep)
{
    // One flange carries M_pl = b N_pl/4 = 10 * (8.5 * 23.5)/4 = 499.4 kNcm; M_z = 1100 kNcm
    // gives each flange 550: U_MS = 550/499.4 = 1.101.
    const TSV_QUERSCHNITT q = Ipe200_Plates();
    const TSV_SCHNITTGROESSEN f = Forces(0, 0, 0, 0, 1100);
    TSV_ERGEBNIS r;
    TSV_I_Section(&f, STRENGTH, &q, &r, nullptr);
    EXPECT_EQ(r.flags & 0xff, TSV_SHEAR_REACHED | TSV_SHEAR_DONE);
    EXPECT_NEAR(r.slot[33], 550 / 499.375, 1e-4);
    EXPECT_EQ(r.slot[36], -1);
    EXPECT_EQ(r.slot[37], -1);
}

TEST(Tsv, WebShearBeyondCapacityStopsWithTheShearFlagOnly)
{
    // The web carries h_s t_s f/sqrt(3) = 10.724 * 23.5/1.732 = 145.5 kN; V_z = 200 kN:
    // U = 200 * 1.732/(10.724 * 23.5) = 1.3746.
    const TSV_QUERSCHNITT q = Ipe200_Plates();
    const TSV_SCHNITTGROESSEN f = Forces(0, 0, 200, 0, 0);
    TSV_ERGEBNIS r;
    TSV_I_Section(&f, STRENGTH, &q, &r, nullptr);
    EXPECT_EQ(r.flags & 0xff, TSV_SHEAR_REACHED);
    EXPECT_NEAR(r.slot[32], 200 * std::sqrt(3.0) / (10.724 * 23.5), 1e-4);
    EXPECT_EQ(r.slot[28], -1);
}

TEST(Tsv, RectangleNeedsNoSearch)
{
    // 10 x 1 cm, N = 100 kN: N_pl = 23.5 * 10 = 235, U = 100/235 = 0.4255.
    TSV_QUERSCHNITT q = {};
    q.plate_type = TSV_PLATE_RECTANGLE;
    q.h_s = 10;
    q.t_s = 1;
    const TSV_SCHNITTGROESSEN f = Forces(100, 0, 0, 0, 0);
    TSV_ERGEBNIS r;
    int out = -1;
    TSV_I_Section(&f, STRENGTH, &q, &r, &out);
    EXPECT_EQ(out, 0);
    EXPECT_NEAR(r.slot[38], 0.4255, 1e-4);
    ASSERT_NE(tsv(&f, STRENGTH, &q, &r), 0);
    EXPECT_EQ(TSV_Last_Evaluations(), 1);
    EXPECT_NEAR(r.slot[38], 0.4255, 1e-4);
    // Bending about the strong axis: M_pl = f t h^2/4 = 23.5 * 100/4 = 587.5 kNcm.
    const TSV_SCHNITTGROESSEN m = Forces(0, 0, 0, 587.5, 0);
    TSV_I_Section(&m, STRENGTH, &q, &r, nullptr);
    EXPECT_NEAR(r.slot[38], 1.0, 1e-9);
}

TEST(Tsv, TubeUnderItsPlasticMoment)
{
    // D 20, t 1: r 10, r_i 9, r^3 - r_i^3 = 271; M_pl = 23.5 * 4/3 * 271 = 8491.33 kNcm;
    // with N = 0 and m = 1: U_My = (2/pi) asin 1 = 1.
    TSV_QUERSCHNITT q = {};
    q.plate_type = TSV_PLATE_TUBE;
    q.h_s = 20;
    q.t_s = 1;
    const TSV_SCHNITTGROESSEN f = Forces(0, 0, 0, 23.5 * 4.0 / 3.0 * 271, 0);
    TSV_ERGEBNIS r;
    TSV_I_Section(&f, STRENGTH, &q, &r, nullptr);
    EXPECT_NEAR(r.slot[37], 1.0, 1e-9);
    EXPECT_EQ(r.flags, 0x1c0001f);
    // N_pl = pi * 23.5 * (100 - 81) = 1402.7 kN
    const TSV_SCHNITTGROESSEN n = Forces(-701.35, 0, 0, 0, 0);
    TSV_I_Section(&n, STRENGTH, &q, &r, nullptr);
    EXPECT_NEAR(r.slot[36], 701.35 / (M_PI * 23.5 * 19), 1e-6);
}

TEST(Tsv, UtilisationsNearZeroOrInTheBandAreNotSearched)
{
    const TSV_QUERSCHNITT q = Ipe200_Plates();
    const double n_pl = 23.5 * (17 + 19.15 * 0.56);
    for (double u : {0.004, 0.997}) {
        const TSV_SCHNITTGROESSEN f = Forces(u * n_pl, 0, 0, 0, 0);
        TSV_ERGEBNIS r;
        ASSERT_NE(tsv(&f, STRENGTH, &q, &r), 0);
        EXPECT_EQ(TSV_Last_Evaluations(), 1) << u;
        EXPECT_NEAR(r.slot[38], u, 1e-9);
    }
    // 0.5 is searched.
    const TSV_SCHNITTGROESSEN f = Forces(0.5 * n_pl, 0, 0, 0, 0);
    TSV_ERGEBNIS r;
    tsv(&f, STRENGTH, &q, &r);
    EXPECT_GT(TSV_Last_Evaluations(), 2);
}

TEST(Tsv, SearchPastTheLimitIsReported)
{
    const TSV_QUERSCHNITT q = Ipe200_Plates();
    const TSV_SCHNITTGROESSEN f = Forces(1e9, 0, 0, 0, 0);
    TSV_ERGEBNIS r;
    testing::internal::CaptureStdout();
    tsv(&f, STRENGTH, &q, &r);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("tsv: result->U > 0.99e6\n"), std::string::npos);
    EXPECT_GT(r.slot[38], 990000);
    // Every phase keeps to its steps.
    EXPECT_LE(TSV_Last_Evaluations(), 2 + 4 * 100);
}

TEST(Tsv, NotFiniteUtilisationIsNotCarried)
{
    // Shear that uses the web exactly (U_tau = 1, rho = 0): N_pl,s = 0 and
    // the web's quadratic terms would divide by it.
    const TSV_QUERSCHNITT q = Ipe200_Plates();
    const double v_web = 19.15 * 0.56 * 23.5 / std::sqrt(3.0);
    const TSV_SCHNITTGROESSEN f = Forces(0, 0, v_web, 100, 0);
    TSV_ERGEBNIS r;
    TSV_I_Section(&f, STRENGTH, &q, &r, nullptr);
    EXPECT_TRUE(std::isfinite(r.slot[38]));
    EXPECT_TRUE(std::isfinite(r.slot[37]));
    // The web is used up by the shear: U = U_tau = 1.
    EXPECT_NEAR(r.slot[38], 1.0, 1e-9);
    // tsv keeps a finite utilisation through its search as well.
    tsv(&f, STRENGTH, &q, &r);
    EXPECT_TRUE(std::isfinite(r.slot[38]));
}

TEST(Tsv, NoResultOrNoSection)
{
    const TSV_QUERSCHNITT q = Ipe200_Plates();
    const TSV_SCHNITTGROESSEN f = Forces(1, 0, 0, 0, 0);
    int out = 0;
    EXPECT_EQ(TSV_I_Section(&f, STRENGTH, &q, nullptr, &out), 0);
    EXPECT_EQ(out, 1);
    TSV_ERGEBNIS r;
    EXPECT_EQ(TSV_I_Section(&f, STRENGTH, nullptr, &r, &out), 1);
    EXPECT_EQ(r.flags, 0);
    EXPECT_EQ(r.slot[28], -1);
    EXPECT_EQ(r.slot[38], 0);
    // Without the web the three-plate method cannot run.
    TSV_QUERSCHNITT no_web = q;
    no_web.t_s = 0;
    TSV_I_Section(&f, STRENGTH, &no_web, &r, nullptr);
    EXPECT_EQ(r.flags, TSV_TOP_FLANGE | TSV_BOTTOM_FLANGE);
}

// ---------------------------------------------------------------------------
// Three-plate sections of members.

class Member : public Shipped_Profiles {
protected:
    void SetUp() override
    {
        Shipped_Profiles::SetUp();
        check_ = STAHL_NACHWEIS{};
    }
    int Record(const char* name)
    {
        float values[PROFIL_VALUES];
        char type[5];
        return Find_Profile(name, values, type);
    }
    STAHL_NACHWEIS check_;
};

TEST_F(Member, RolledIpe200AndItsShapeFactor)
{
    const STAHL_QUERSCHNITT s = {2, 0, Record("IPE200"), 0, 1};
    ASSERT_GT(s.profile_number, 0);
    EXPECT_EQ(Member_Section_From_Profile_Default(1, &s, &check_, "    IPE200"), 3);
    const float* p = check_.three_plate;
    EXPECT_FLOAT_EQ(p[TP_Z_U], 9.575f);
    EXPECT_FLOAT_EQ(p[TP_Z_O], -9.575f);
    EXPECT_FLOAT_EQ(p[TP_B_O], 10.0f);
    EXPECT_FLOAT_EQ(p[TP_H_S], 19.15f);
    EXPECT_FLOAT_EQ(p[TP_T_S], 0.56f);
    EXPECT_EQ(check_.method_word, 16 + 3 + TSV_METHOD_PREPARED);
    // alpha_pl,y = W_pl(three plates)/W_el = 214.12/194.3 = 1.102; the search
    // stops anywhere in its band 0.995..1.0.
    EXPECT_NEAR(p[TP_ALPHA_PL_Y], 214.12 / 194.3, 0.005 * 1.102);
    // alpha_pl,z: two flanges of b^2 t/4 each: 2 * 100 * 0.85/4 = 42.5 against W_z 28.47.
    EXPECT_NEAR(p[TP_ALPHA_PL_Z], 42.5 / 28.47, 0.01 * 1.49);
}

struct Plate_Case {
    const char* label;
    int type;
    const char* name;
    int option_bits;
    std::vector<float> dims;
    int result, plate_type;
    // z_o, b_o, t_o, z_u, b_u, t_u, y_s, z_s, h_s, t_s, y0, z0
    std::vector<float> plates;
};

TEST_F(Member, ThreePlateRows)
{
    const Plate_Case cases[] = {
        // I h 30 b 15 s 1 t 2: flanges at +-14, web 26 x 1
        {"I", 1, "    ", 0, {30, 15, 1, 2}, 3, 3, {-14, 15, 2, 14, 15, 2, 0, 0, 26, 1, 0, 0}},
        // T h 20 b 10 s 1 t 2: flange at (2 - 20)/2 = -9, web centre 1, 18 x 1; reference (0, 1)
        {"T", 2, "    ", 0, {20, 10, 1, 2}, 3, 2, {-9, 10, 2, 0, 0, 0, 0, 1, 18, 1, 0, 1}},
        // U: the web at (8 - 1)/2 = 3.5, reference (3.5, 0)
        {"U", 3, "    ", 0, {20, 8, 1, 1.5}, 3, 3, {-9.25, 8, 1.5, 9.25, 8, 1.5, 3.5, 0, 17, 1, 3.5, 0}},
        // M only turned: t_s = 2 s
        {"M turned", 4, "    ", 1, {20, 10, 1, 1}, 3, 3, {-9.5, 10, 1, 9.5, 10, 1, 0, 0, 18, 2, 0, 0}},
        {"M", 4, "    ", 0, {20, 10, 1, 1}, 2, 0, {}},
        // L h 10 b 8 s 1 t 1: flange at 4.5, web at (3.5, -0.5), 9 x 1
        {"L", 5, "    ", 0, {10, 8, 1, 1}, 3, 2, {0, 0, 0, 4.5, 8, 1, 3.5, -0.5, 9, 1, 3.5, -0.5}},
        {"L turned", 5, "    ", 1, {10, 8, 1, 1}, 2, 0, {}},
        // tube D 20, wall 1
        {"tube", 7, "    ", 0, {20, 0, 1, 0}, 3, 1, {0, 0, 0, 0, 0, 0, 0, 0, 20, 1, 0, 0}},
        // flat 4 x 2
        {"flat", 11, "    ", 0, {4, 2}, 3, 15, {0, 0, 0, 0, 0, 0, 0, 0, 4, 2, 0, 0}},
        // round d 3: t_s = (3 - 0)/2
        {"round", 12, "    ", 0, {3}, 3, 14, {0, 0, 0, 0, 0, 0, 0, 0, 3, 1.5, 0, 0}},
        // general I h 30, t_o 2, t_u 3, s 1, b_o 15, b_u 20: z_u = 13.5, z_o = -14,
        // z_s = -0.5, h_s = 25; reference (0, -0.5)
        {"general I", 13, "    ", 0, {30, 2, 3, 1, 15, 20}, 3, 3,
         {-14, 15, 2, 13.5, 20, 3, 0, -0.5, 25, 1, 0, -0.5}},
        {"imported", 99, "    ", 0, {}, 2, 0, {}},
        {"nothing", 0, "    ", 0, {}, 2, 0, {}},
    };
    for (const Plate_Case& c : cases) {
        SCOPED_TRACE(c.label);
        check_ = STAHL_NACHWEIS{};
        for (std::size_t k = 0; k < c.dims.size(); ++k)
            check_.dimensions[k] = c.dims[k];
        const STAHL_QUERSCHNITT s = {2, 0, 0, c.type, 1};
        Invalidate_Section_Request();
        ASSERT_EQ(Member_Section_From_Profile(0, &s, &check_, c.name, c.option_bits), c.result);
        if (c.result == 2) {
            EXPECT_EQ(check_.method_word, 0);
            continue;
        }
        EXPECT_EQ(check_.method_word & 0xf, c.plate_type);
        const int index[12] = {TP_Z_O, TP_B_O, TP_T_O, TP_Z_U, TP_B_U, TP_T_U,
                               TP_Y_S, TP_Z_S, TP_H_S, TP_T_S, TP_Y0,  TP_Z0};
        for (int k = 0; k < 12; ++k)
            EXPECT_NEAR(check_.three_plate[index[k]], c.plates[k], 1e-5) << k;
    }
}

TEST_F(Member, CatalogueRowsTurnedAndOptions)
{
    // IPE 200 used about its other axis: one flange h - t = 19.15 x s 0.56, web b 10 x 2t 1.7.
    const STAHL_QUERSCHNITT s = {2, 0, Record("IPE200"), 0, 1};
    EXPECT_EQ(Member_Section_From_Profile(0, &s, &check_, "-   IPE200", 1), 3);
    EXPECT_EQ(check_.method_word & 0xf, 2);
    EXPECT_FLOAT_EQ(check_.three_plate[TP_B_U], 19.15f);
    EXPECT_FLOAT_EQ(check_.three_plate[TP_T_U], 0.56f);
    EXPECT_FLOAT_EQ(check_.three_plate[TP_H_S], 10.0f);
    EXPECT_FLOAT_EQ(check_.three_plate[TP_T_S], 1.7f);
    // A stored record number that does not match the catalogue.
    const STAHL_QUERSCHNITT wrong = {2, 0, Record("IPE200") + 1, 0, 1};
    EXPECT_EQ(Member_Section_From_Profile(0, &wrong, &check_, "    IPE200", 0), 2);
    // A channel not turned cannot be used about its other axis.
    const STAHL_QUERSCHNITT upn = {2, 0, Record("UPN200"), 0, 1};
    EXPECT_EQ(Member_Section_From_Profile(0, &upn, &check_, "    UPN200", 1), 2);
    EXPECT_EQ(Member_Section_From_Profile(0, &upn, &check_, "    UPN200", 0), 3);
    EXPECT_EQ(Member_Section_From_Profile(0, nullptr, &check_, "    UPN200", 0), 2);
}

}   // namespace
