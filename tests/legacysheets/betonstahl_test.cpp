#include "legacysheets/betonstahl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "annex/nad.h"
#include "annex/nadparam.h"
#include "legacysheets/datenfile.h"

TEST(Betonstahl, OldGrades)
{
    DIN_CONCRETE_GRADE b{};
    EXPECT_EQ(Init_Concrete_Grade_DIN1045(&b, 7), 9);  // above 4 taken as 4
    EXPECT_STREQ(b.name, "B55");
    EXPECT_EQ(b.e, 39000000);
    DIN_CONCRETE_GRADE untouched{};
    std::strcpy(untouched.name, "alt");
    EXPECT_EQ(Init_Concrete_Grade_DIN1045(&untouched, -1), 0);
    EXPECT_STREQ(untouched.name, "alt");

    DIN_REBAR_GRADE s{};
    Init_Rebar_Grade_DIN1045(&s, 5);
    EXPECT_STREQ(s.name, "BSt 500 S");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Init_Free_Concrete_Default(&b), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Freie Betondef. f\x81r DIN 1045 (7.88) nicht m\x94glich!\nIntialiesierung mit B25.");
    EXPECT_STREQ(b.name, "B25");

    CONCRETE_GRADE old{};
    Old_Concrete_Grade_EC2(&old, 1);
    EXPECT_STREQ(old.name, "B25 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(old.f_ck, 0.78125 * 25000);  // 19531.25
    EXPECT_EQ(old.e_cm, 30000000);
    REBAR_GRADE r{};
    Old_Rebar_Grade_EC2(&r, 0);
    EXPECT_STREQ(r.name, "BSt 220/340 (nicht mehr genormt!)");
    EXPECT_EQ(r.f_tk, 340000);
}

TEST(Betonstahl, NormalAndLightweightConcrete)
{
    // C25/30: f_cm = 33 N/mm2, alpha_i = 0.8 + 33/440 = 0.875,
    // E_cm = 9500000 * cbrt(33) * 0.875 = 26662629 kN/m2.
    CONCRETE_GRADE c{};
    Init_Concrete_Grade_EC2(&c, 3, 0, 1000);
    EXPECT_STREQ(c.name, "C25/30");
    EXPECT_EQ(c.alpha, 0.85);
    EXPECT_EQ(c.eps_c1, -0.0022);
    EXPECT_EQ(c.density, 2200);
    EXPECT_NEAR(c.e_cm, 9500000 * std::cbrt(33.0) * 0.875, 1e-6);
    EXPECT_NEAR(c.e_cm, 26662629, 1);

    // LC20/22 at 1800 kg/m3: f_lcm = 28 N/mm2 = 28000 kN/m2;
    // eps_lc1 = -1.2 * 28000 / (9500000 * cbrt 28) = -0.0011647;
    // E_lcm = 9500000 * cbrt(28) * (0.8 + 28/440) * (1800/2200)^2 = 16677855.
    CONCRETE_GRADE lc{};
    Init_Concrete_Grade_EC2(&lc, 2, 1, 1800);
    EXPECT_STREQ(lc.name, "LC20/22");
    EXPECT_EQ(lc.alpha, 0.80);
    EXPECT_NEAR(lc.eps_c1, -0.0011647, 1e-7);
    EXPECT_EQ(lc.eps_c1, lc.eps_c1u);
    EXPECT_NEAR(lc.e_cm, 9500000 * std::cbrt(28.0) * (0.8 + 28.0 / 440) * std::pow(1800.0 / 2200, 2), 1e-6);
    EXPECT_NEAR(lc.e_cm, 16677855, 1);

    // Row 12 has no lightweight grade: an empty name with the row's values.
    CONCRETE_GRADE row12{};
    Init_Concrete_Grade_EC2(&row12, 12, 1, 2000);
    EXPECT_STREQ(row12.name, "");
    EXPECT_EQ(row12.f_ck, 80000);
    EXPECT_EQ(row12.n, 1.6);

    // Beyond the table nothing changes.
    CONCRETE_GRADE kept = c;
    Init_Concrete_Grade_EC2(&kept, 15, 1, 1500);
    Init_Concrete_Grade_EC2(&kept, -1, 1, 1500);
    EXPECT_STREQ(kept.name, "C25/30");
    EXPECT_EQ(kept.lightweight, 0);
    EXPECT_EQ(kept.density, 2200);
}

TEST(Betonstahl, Formulas)
{
    double e1 = 0, e1u = 0;
    Concrete_Stress_Strain_Params(14000, &e1, &e1u);  // half way between C12 and C16
    EXPECT_NEAR(e1, -0.00185, 1e-12);
    EXPECT_NEAR(e1u, -0.0035, 1e-12);
    Concrete_Stress_Strain_Params(5000, &e1, &e1u);
    EXPECT_EQ(e1, -0.0018);
    Concrete_Stress_Strain_Params(120000, &e1, &e1u);
    EXPECT_EQ(e1, -0.003);
    EXPECT_EQ(e1u, -0.003);

    // 1.5 / (1.1 - 60000 * 0.000002) = 1.5 / 0.98 = 1.530612; at 40000 the factor is below 1.
    EXPECT_NEAR(Concrete_Gamma_C(60000, 0), 1.5 / 0.98, 1e-12);
    EXPECT_EQ(Concrete_Gamma_C(40000, 0), 1.5);
    EXPECT_EQ(Concrete_Gamma_C(40000, 1), 1.3);
    EXPECT_EQ(Steel_Gamma_S(1), 1.0);
    EXPECT_EQ(Steel_Gamma_S(0), 1.15);
    for (int cement : {1, 2, 3, 9})
        EXPECT_EQ(Strength_Gain_Factor(28, cement), 1.0);
    // 7 days, class 2: exp(0.25 * (1 - sqrt 4)) = exp(-0.25).
    EXPECT_NEAR(Strength_Gain_Factor(7, 2), std::exp(-0.25), 1e-12);
    // f_ctm of C30/37: 0.3 * 30^(2/3) = 2.8965 -> 2.9 N/mm2, eta_1 = 0.4 + 0.6 = 1: 2900 kN/m2.
    EXPECT_NEAR(Concrete_Fctm(30000, 2200), 2900, 1e-9);
    EXPECT_NEAR(Concrete_Fctk005(30000, 2200), 2030, 1e-9);
    // Above C50/60: 2.12 ln(1 + 68/10) = 4.3545 -> 4.4 N/mm2.
    EXPECT_NEAR(Concrete_Fctm(60000, 2200), 4400, 1e-9);
    EXPECT_EQ(Negated_Product_Ratio(2, 3, 0.000001), 0.0);
    EXPECT_EQ(Negated_Product_Ratio(2, 3, 4), -1.5);

    REBAR_GRADE s{};
    Init_Rebar_Grade_EC2_Short(&s, 1);
    EXPECT_STREQ(s.name, "B500B");
    EXPECT_EQ(s.f_tk, 525000);
    EXPECT_EQ(s.e_s, 200000000);
}

TEST(Betonstahl, FactorsOfTheActiveSet)
{
    EC2_PARAMETER* set = Get_EC2_Parameters();
    ASSERT_NE(set, nullptr);
    const EC2_PARAMETER saved = *set;
    // The set's order: persistent, fatigue, earthquake, accidental.
    const double gc[4] = {1.5, 1.4, 1.3, 1.2};
    const double gs[4] = {1.15, 1.1, 1.05, 1.0};
    for (int k = 0; k < 4; ++k) {
        set->gamma_c[k] = gc[k];
        set->gamma_s[k] = gs[k];
    }
    set->alpha_cc = 0.85;
    const EC2_FACTORS* f = EC2_Factors();
    // Situation codes: 0 persistent, 1 accidental, 2 earthquake, 3 fatigue, 4 accidental.
    const double expected_c[5] = {1.5, 1.2, 1.3, 1.4, 1.2};
    const double expected_s[5] = {1.15, 1.0, 1.05, 1.1, 1.0};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(f->gamma_c[k], expected_c[k]) << k;
        EXPECT_EQ(f->gamma_s[k], expected_s[k]) << k;
        EXPECT_EQ(EC2_Gamma_C(k), expected_c[k]);
    }
    EXPECT_EQ(EC2_Steel_Factor(7), 0.85);
    EXPECT_EQ(EC2_Steel_Factor(8), set->alpha_lct);
    EXPECT_EQ(EC2_Factor_Set_Id(), set->annex_version);
    // 30 * 0.85 / 1.5 = 17.
    EXPECT_NEAR(EC2_Design_Strength(30, 0), 17.0, 1e-12);
    *set = saved;
}

TEST(Betonstahl, RecordsInDataFiles)
{
    FILE* f = std::tmpfile();
    Write_Data_Version(f, 1.0);
    CONCRETE_GRADE c{};
    Init_Concrete_Grade_EC2(&c, 2, 1, 1800);
    std::strcpy(c.name, "LC20/22 eigen");
    c.e_automatic = 0;
    c.e_cm = 12345678;
    ASSERT_EQ(Write_Concrete_Grade(&c), 0);
    REBAR_GRADE s{};
    Init_Rebar_Grade_EC2(&s, 0);
    ASSERT_EQ(Write_Rebar_Grade(&s), 0);

    std::rewind(f);
    ASSERT_EQ(Read_Version_Header(f, 1.0), 0);
    CONCRETE_GRADE back{};
    ASSERT_EQ(Read_Concrete_Grade(&back), 0);
    EXPECT_STREQ(back.name, "LC20/22 eigen");
    EXPECT_EQ(back.f_ck, c.f_ck);
    EXPECT_EQ(back.density, 1800);
    EXPECT_EQ(back.e_automatic, 0);
    EXPECT_EQ(back.e_cm, 12345680);  // " %e " keeps seven significant digits
    REBAR_GRADE sback{};
    ASSERT_EQ(Read_Rebar_Grade(&sback), 0);
    EXPECT_STREQ(sback.name, "BSt 500 (A)");
    EXPECT_EQ(sback.f_tk, 525000);
    EXPECT_EQ(Version_Level(), 0);
    std::fclose(f);
}

TEST(Betonstahl, RecordWithoutStructureLine)
{
    // A 1.0 record: no structure version, no E automatic, no E_cm. Normal
    // concrete takes density 2200 whatever was stored; E_cm is computed:
    // C30/37: 9500000 * cbrt(38) * (0.8 + 38/440) = 9500000 * 3.36198 * 0.886364 = 28309400.
    FILE* f = std::tmpfile();
    std::fputs(" 1.000000  # Datenversionsnummer\n C30/37  3.0e+04  8.5e-01 -2.0e-03 -3.5e-03 2.0e+00 0 1.0e+03 0\n",
               f);
    std::rewind(f);
    ASSERT_EQ(Read_Version_Header(f, 1.0), 0);
    CONCRETE_GRADE c{};
    ASSERT_EQ(Read_Concrete_Grade(&c), 0);
    EXPECT_STREQ(c.name, "C30/37");
    EXPECT_EQ(c.density, 2200);
    EXPECT_EQ(c.e_automatic, 1);
    EXPECT_NEAR(c.e_cm, 28309400, 100);
    EXPECT_EQ(Version_Level(), 0);
    std::fclose(f);

    // Truncated: the read fails.
    f = std::tmpfile();
    std::fputs(" 1.0\n C30/37 3.0e+04 ", f);
    std::rewind(f);
    Read_Version_Header(f, 1.0);
    EXPECT_EQ(Read_Concrete_Grade(&c), 1);
    std::fclose(f);
}
