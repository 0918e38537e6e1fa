#include "materials/holzwerte.h"

#include "ec5_scope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double NICHT = -12345.0; // sentinel: "left unchanged"

// ---------------------------------------------------------------------------
// Grade rows against the standards (N/mm2, kg/m3).

struct Zeile {
    const char* was;
    const HOLZ_GUETE* g;
    const char* name;
    double e0, e90, g_mean, rho_k, f_m, f_t0, f_t90, f_c0, f_c90, f_v, rho_mean;
};

TEST(HolzGueten, RowsAgreeWithTheStandards)
{
    const Zeile faelle[] = {
        // EN 338:2016 Table 1, C24.
        {"C24 EN", &nadelholz_en[5], "C24", 11000, 370, 690, 350, 24, 14.5, 0.4, 21, 2.5, 4.0, 420},
        // EN 338:2016 Table 1, C14 and C50 (first and last row).
        {"C14 EN", &nadelholz_en[0], "C14", 7000, 230, 440, 290, 14, 7.2, 0.4, 16, 2.0, 3.0, 350},
        {"C50 EN", &nadelholz_en[11], "C50", 16000, 530, 1000, 430, 50, 33.5, 0.4, 30, 3.0, 4.0, 520},
        // EN 338:2016 Table 3, D30.
        {"D30 EN", &laubholz_en[2], "D30", 11000, 730, 690, 530, 30, 18, 0.6, 24, 5.3, 3.9, 640},
        // D24: G_mean 10000 / 16 = 625, the table's 0.63 kN/mm2 = 630 (not 620).
        {"D24 EN", &laubholz_en[1], "D24", 10000, 670, 630, 485, 24, 14, 0.6, 21, 4.9, 3.7, 580},
        // D40: E_90,mean 13000 / 15 = 867, the table's 0.87 kN/mm2 = 870 (not 860).
        {"D40 EN", &laubholz_en[4], "D40", 13000, 870, 810, 550, 40, 24, 0.6, 27, 5.5, 4.2, 660},
        // D50 keeps E_90,mean 900.
        {"D50 EN", &laubholz_en[5], "D50", 14000, 900, 880, 620, 50, 30, 0.6, 30, 6.2, 4.5, 740},
        // EN 14080:2013 Table 5, GL24h; Table 4, GL28c.
        {"GL24h", &bsh_en[2], "GL24h", 11500, 300, 650, 385, 24, 19.2, 0.5, 24, 2.5, 3.5, 420},
        {"GL28c", &bsh_en[11], "GL28c", 12500, 300, 650, 390, 28, 19.5, 0.5, 24, 2.5, 3.5, 420},
        // EN 14080:2013 Table 5, GL22h: f_c,0,g,k 22 (a value of 22.5 was
        // above the standard's).
        {"GL22h", &bsh_en[1], "GL22h", 10500, 300, 650, 370, 22, 17.6, 0.5, 22, 2.5, 3.5, 410},
        // DIN 1052:2008 rows as the program has them.
        {"C24 DIN", &nadelholz_din[5], "C24", 11000, 370, 690, 350, 24, 14, 0.4, 21, 2.5, 2.0, 0},
        {"D70 DIN", &laubholz_din[5], "D70", 20000, 1330, 1250, 900, 70, 42, 0.5, 34, 13.5, 6.0, 0},
        {"GL36c DIN", &bsh_din[7], "GL36c (BS18)", 14700, 460, 850, 430, 36, 22.5, 0.5, 29, 3.3,
         2.5, 0},
        {"GL75 hochkant", &baubuche_gl75[1], "GL75 hochkant", 16800, 470, 760, 730, 75, 60, 1.5,
         49.5, 11.7, 4.5, 0},
    };
    for (const Zeile& z : faelle) {
        SCOPED_TRACE(z.was);
        EXPECT_STREQ(z.g->name, z.name);
        EXPECT_EQ(z.g->frei, 0);
        EXPECT_DOUBLE_EQ(z.g->e_0_mean, z.e0);
        EXPECT_DOUBLE_EQ(z.g->e_90_mean, z.e90);
        EXPECT_DOUBLE_EQ(z.g->g_mean, z.g_mean);
        EXPECT_DOUBLE_EQ(z.g->rho_k, z.rho_k);
        EXPECT_DOUBLE_EQ(z.g->f_m_k, z.f_m);
        EXPECT_DOUBLE_EQ(z.g->f_t_0_k, z.f_t0);
        EXPECT_DOUBLE_EQ(z.g->f_t_90_k, z.f_t90);
        EXPECT_DOUBLE_EQ(z.g->f_c_0_k, z.f_c0);
        EXPECT_DOUBLE_EQ(z.g->f_c_90_k, z.f_c90);
        EXPECT_DOUBLE_EQ(z.g->f_v_k, z.f_v);
        EXPECT_DOUBLE_EQ(z.g->rho_mean, z.rho_mean);
    }
}

TEST(HolzGueten, GetterSwitchesTablesWithTheAnnex)
{
    // C24 along the grain, no size factor asked: EN gives f_t,0,k 14.5 and
    // f_v,k 4.0, DIN 14 and 2.0 (times 1000 for kN/m2).
    for (bool en : {true, false}) {
        Ec5Scope s(en);
        double f_m = NICHT, f_t = NICHT, f_c = NICHT, f_v = NICHT, f_c90 = NICHT;
        ASSERT_EQ(Get_Strength_Values(0, 5, 1, 6, 200, 100, &f_m, &f_t, &f_c, &f_v, &f_c90,
                                      nullptr),
                  1);
        EXPECT_DOUBLE_EQ(f_m, 24000);
        EXPECT_DOUBLE_EQ(f_t, en ? 14500 : 14000);
        EXPECT_DOUBLE_EQ(f_c, 21000);
        EXPECT_DOUBLE_EQ(f_v, en ? 4000 : 2000);
        EXPECT_DOUBLE_EQ(f_c90, 2500);
        // Across the grain: f_t,90 and f_c,90 in the f_t and f_c places.
        ASSERT_EQ(Get_Strength_Values(0, 5, 1, 7, 200, 100, nullptr, &f_t, &f_c, nullptr, nullptr,
                                      nullptr),
                  1);
        EXPECT_DOUBLE_EQ(f_t, 400);
        EXPECT_DOUBLE_EQ(f_c, 2500);
    }
    // Hardwood grade 0 is D18 in the EN table and D30 in the DIN table.
    double rho = NICHT;
    {
        Ec5Scope s;
        EXPECT_EQ(Get_Rho_k(1, 0, 0, &rho, nullptr), 1);
        EXPECT_DOUBLE_EQ(rho, 475); // EN 338:2016 D18
        EXPECT_EQ(Get_Rho_k(1, 7, 0, &rho, nullptr), 1);
        EXPECT_DOUBLE_EQ(rho, 800); // D70
    }
    {
        DinScope s;
        EXPECT_EQ(Get_Rho_k(1, 0, 0, &rho, nullptr), 1);
        EXPECT_DOUBLE_EQ(rho, 530); // DIN D30
        rho = NICHT;
        EXPECT_EQ(Get_Rho_k(1, 6, 0, &rho, nullptr), 0); // only 6 DIN grades
        EXPECT_DOUBLE_EQ(rho, NICHT);
    }
}

TEST(HolzGueten, SizeFactorOfSmallSections)
{
    struct Case {
        const char* was;
        bool en;
        int art, guete;
        double d1, d2;
        double k_h;  // NICHT: not written
        double f_m;  // kN/m2
    } faelle[] = {
        // EN 1995-1-1 3.2(3): (150/100)^0.2 = 1.084472; 24000 * 1.084472.
        {"C24 100x60 EN", true, 0, 5, 100, 60, 1.0844717712, 26027.32},
        // (150/40)^0.2 = 1.3026 -> capped at 1.3; 24000 * 1.3.
        {"C24 40x30 EN", true, 0, 5, 40, 30, 1.3, 31200},
        // Above 150 mm nothing applies.
        {"C24 200x100 EN", true, 0, 5, 100, 200, NICHT, 24000},
        // DIN: solid timber has no size factor here.
        {"C24 100x60 DIN", false, 0, 5, 100, 60, NICHT, 24000},
        // Glulam EN 3.3(3): (600/300)^0.1 = 1.071773; 24000 * 1.071773.
        {"GL24h h=300 EN", true, 2, 2, 120, 300, 1.0717734625, 25722.56},
        // DIN glulam: (600/300)^0.14 = 1.1019 -> capped at 1.1.
        {"GL24h h=300 DIN", false, 2, 2, 120, 300, 1.1, 26400},
        // At 600 mm and above no factor.
        {"GL24h h=600 EN", true, 2, 2, 120, 600, NICHT, 24000},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.was);
        Ec5Scope s(c.en);
        double k_h = NICHT, f_m = NICHT;
        ASSERT_EQ(Get_Strength_Values(c.art, c.guete, 1, 6, c.d1, c.d2, &f_m, nullptr, nullptr,
                                      nullptr, nullptr, &k_h),
                  1);
        EXPECT_NEAR(k_h, c.k_h, 1e-6);
        EXPECT_NEAR(f_m, c.f_m, 0.01);
    }
}

TEST(HolzGueten, SizeFactorScalesTensionAcrossTheGrainToo)
{
    Ec5Scope s;
    // Code 7 puts f_t,90 = 400 kN/m2 in the f_t output; k_h 1.084472 scales it.
    double f_t = NICHT, k_h = 0;
    Get_Strength_Values(0, 5, 1, 7, 100, 60, nullptr, &f_t, nullptr, nullptr, nullptr, &k_h);
    EXPECT_NEAR(f_t, 400 * 1.0844717712, 1e-6);
}

TEST(HolzGueten, GlulamShearByAnnex)
{
    double f_v = NICHT;
    {
        DinScope s;
        Get_Strength_Values(3, 2, 1, 6, 100, 100, nullptr, nullptr, nullptr, &f_v, nullptr, nullptr);
        EXPECT_DOUBLE_EQ(f_v, 2500); // DIN glulam 2.5
    }
    {
        Ec5Scope s;
        // GL28h (BS14) with an EC5 set: the EN shear value 3.2.
        Get_Strength_Values(3, 2, 1, 6, 100, 100, nullptr, nullptr, nullptr, &f_v, nullptr, nullptr);
        EXPECT_DOUBLE_EQ(f_v, 3200);
        // German annex crack-factor rule: 3.5 for every glulam grade.
        s.set.k_cr_rule = 2;
        for (int art : {2, 3})
            for (int g = 0; g < (art == 2 ? BSH_EN_ANZAHL : BSH_DIN_ANZAHL); ++g) {
                f_v = NICHT;
                Get_Strength_Values(art, g, 1, 6, 100, 100, nullptr, nullptr, nullptr, &f_v,
                                    nullptr, nullptr);
                EXPECT_DOUBLE_EQ(f_v, 3500) << art << "/" << g;
            }
        // Solid timber is not touched by the glulam rule.
        Get_Strength_Values(0, 5, 1, 6, 100, 100, nullptr, nullptr, nullptr, &f_v, nullptr, nullptr);
        EXPECT_DOUBLE_EQ(f_v, 4000);
    }
}

TEST(HolzGueten, BaubucheGl75)
{
    Ec5Scope s;
    double f_c = NICHT, f_c90 = NICHT, f_t = NICHT, k_h = NICHT;
    // Across the grain, h = 200: min(0.892 + 0.0009*200, 1.18) = 1.072;
    // 1.072 * 59.4 N/mm2 in service class 1 = 63676.8 kN/m2.
    Get_Strength_Values(17, 0, 1, 7, 100, 200, nullptr, &f_t, &f_c, nullptr, &f_c90, nullptr);
    EXPECT_NEAR(f_c, 63676.8, 1e-6);
    EXPECT_DOUBLE_EQ(f_c90, 14800);
    EXPECT_DOUBLE_EQ(f_t, 600);
    // Service class 2, along: 49.5 and 12.3.
    Get_Strength_Values(17, 1, 2, 6, 100, 200, nullptr, nullptr, &f_c, nullptr, &f_c90, nullptr);
    EXPECT_DOUBLE_EQ(f_c, 49500);
    EXPECT_DOUBLE_EQ(f_c90, 12300);
    // Depth 300 mm: k_h = (600/300)^0.1 = 1.071773 on f_m 75.
    double f_m = NICHT;
    Get_Strength_Values(17, 0, 1, 6, 100, 300, &f_m, nullptr, nullptr, nullptr, nullptr, &k_h);
    EXPECT_NEAR(k_h, 1.0717734625, 1e-9);
    EXPECT_NEAR(f_m, 75000 * 1.0717734625, 1e-3);
    // d2 <= 1: k_h = 1 and nothing scaled.
    Get_Strength_Values(17, 0, 1, 6, 100, 1, &f_m, nullptr, nullptr, nullptr, nullptr, &k_h);
    EXPECT_DOUBLE_EQ(k_h, 1.0);
    EXPECT_DOUBLE_EQ(f_m, 75000);
}

TEST(HolzGueten, StiffnessQuantiles)
{
    Ec5Scope s;
    struct Case {
        int art, guete;
        double e, g, e05, g05; // kN/m2
    } faelle[] = {
        // Softwood C24: E_05 = 2/3 * 11000, G_05 = 2/3 * 690.
        {0, 5, 11.0e6, 690e3, 11.0e6 * 2 / 3, 460e3},
        // Hardwood D30: E_05 = 5/6 * 11000, G_05 = 2/3 * 690.
        {1, 2, 11.0e6, 690e3, 11.0e6 * 5 / 6, 460e3},
        // Glulam GL24h: 5/6 of both.
        {2, 2, 11.5e6, 650e3, 11.5e6 * 5 / 6, 650e3 * 5 / 6},
        // Category 13 reads the softwood table (C14).
        {13, 0, 7.0e6, 440e3, 7.0e6 * 2 / 3, 440e3 * 2 / 3},
        // Baubuche GL75 flachkant: 5/6 E, 2/3 G.
        {17, 0, 16.8e6, 850e3, 14.0e6, 850e3 * 2 / 3},
    };
    for (const Case& c : faelle) {
        double e = 0, g = 0, e05 = 0, g05 = 0;
        ASSERT_EQ(Get_Stiffness_Values(c.art, c.guete, 6, 0, &e, &g, &e05, &g05), 1) << c.art;
        EXPECT_DOUBLE_EQ(e, c.e);
        EXPECT_DOUBLE_EQ(g, c.g);
        EXPECT_NEAR(e05, c.e05, 1e-6);
        EXPECT_NEAR(g05, c.g05, 1e-6);
    }
    double e = NICHT;
    for (int art : {-10, 12, 14, 15, 16, -12, -13}) {
        EXPECT_EQ(Get_Stiffness_Values(art, 0, 6, 0, &e, nullptr, nullptr, nullptr), 0) << art;
        EXPECT_DOUBLE_EQ(e, NICHT);
    }
    EXPECT_EQ(Get_Stiffness_Values(0, 12, 6, 0, &e, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Get_Stiffness_Values(0, -1, 6, 0, &e, nullptr, nullptr, nullptr), 0);
    double e90 = 0;
    EXPECT_EQ(Get_E90_Mean(1, 5, &e90), 1);
    EXPECT_DOUBLE_EQ(e90, 900e3); // D50 kept at 900
}

// ---------------------------------------------------------------------------
// k_mod after EN 1995-1-1 Table 3.1 as the program tabulates it.

TEST(HolzKmod, TableByMaterialServiceAndDurationClass)
{
    struct Case {
        const char* was;
        bool en;
        int art, guete, nkl;
        double k[8]; // classes 0..7; NICHT = not found
    } faelle[] = {
        // Solid timber, glulam, plywood, Kerto: 0.60 0.70 0.80 0.90 1.10,
        // class 5 = (0.90 + 1.10)/2 = 1.00, classes 6 and 7 = class 4.
        {"C24 SC1", true, 0, 5, 1, {0.60, 0.70, 0.80, 0.90, 1.10, 1.00, 1.10, 1.10}},
        {"GL24h SC2", true, 2, 2, 2, {0.60, 0.70, 0.80, 0.90, 1.10, 1.00, 1.10, 1.10}},
        // SC3: 0.50 0.55 0.65 0.70 0.90, class 5 = 0.80.
        {"D30 SC3", true, 1, 2, 3, {0.50, 0.55, 0.65, 0.70, 0.90, 0.80, 0.90, 0.90}},
        {"plywood SC3", true, 6, 3, 3, {0.50, 0.55, 0.65, 0.70, 0.90, 0.80, 0.90, 0.90}},
        {"C24 fixed SC1", true, -10, 77, 1, {0.60, 0.70, 0.80, 0.90, 1.10, 1.00, 1.10, 1.10}},
        // OSB/2 in SC1 only: 0.30 0.45 0.65 0.85 1.10, class 5 = 0.975.
        {"OSB2 SC1", true, 4, 0, 1, {0.30, 0.45, 0.65, 0.85, 1.10, 0.975, 1.10, 1.10}},
        {"OSB2 SC2", true, 4, 0, 2, {NICHT, NICHT, NICHT, NICHT, NICHT, NICHT, NICHT, NICHT}},
        // OSB/3, OSB/4: SC1 0.40 0.50 0.70 0.90 1.10; SC2 0.30 0.40 0.55 0.70 0.90.
        {"OSB3 SC1", true, 4, 1, 1, {0.40, 0.50, 0.70, 0.90, 1.10, 1.00, 1.10, 1.10}},
        {"OSB4 SC2", true, 4, 2, 2, {0.30, 0.40, 0.55, 0.70, 0.90, 0.80, 0.90, 0.90}},
        {"OSB3 SC3", true, 4, 1, 3, {NICHT, NICHT, NICHT, NICHT, NICHT, NICHT, NICHT, NICHT}},
        // Particleboard P4, P5 (EN): SC2 0.20 0.30 0.45 0.60 0.80, class 5 0.70.
        {"P5 SC2 EN", true, 7, 1, 2, {0.20, 0.30, 0.45, 0.60, 0.80, 0.70, 0.80, 0.80}},
        // P6, P7 (EN) like OSB/3.
        {"P7 SC2 EN", true, 7, 3, 2, {0.30, 0.40, 0.55, 0.70, 0.90, 0.80, 0.90, 0.90}},
        // DIN: every particleboard grade as P4; SC2 without 6 and 7.
        {"P7 SC2 DIN", false, 7, 3, 2, {0.20, 0.30, 0.45, 0.60, 0.80, 0.70, NICHT, NICHT}},
        {"HB SC2 DIN", false, 8, 0, 2, {0.20, 0.30, 0.45, 0.60, 0.80, 0.70, NICHT, NICHT}},
        {"HB SC2 EN", true, 8, 0, 2, {0.20, 0.30, 0.45, 0.60, 0.80, 0.70, 0.80, 0.80}},
        // Medium board, gypsum, Fermacell: SC1 0.20 0.40 0.60 0.80 1.10 (0.95).
        {"MBH SC1", true, 8, 1, 1, {0.20, 0.40, 0.60, 0.80, 1.10, 0.95, 1.10, 1.10}},
        {"GKF SC2", true, 5, 1, 2, {0.15, 0.30, 0.45, 0.60, 0.80, 0.70, 0.80, 0.80}},
        {"Fermacell SC2", true, 9, 4, 2, {0.15, 0.30, 0.45, 0.60, 0.80, 0.70, 0.80, 0.80}},
        // Steel plate and the LVL beam category 13 have no k_mod.
        {"steel SC1", true, 12, 5, 1, {NICHT, NICHT, NICHT, NICHT, NICHT, NICHT, NICHT, NICHT}},
        {"cat 13 SC1", true, 13, 0, 1, {NICHT, NICHT, NICHT, NICHT, NICHT, NICHT, NICHT, NICHT}},
        // Grade outside the list.
        {"C-grade 12", true, 0, 12, 1, {NICHT, NICHT, NICHT, NICHT, NICHT, NICHT, NICHT, NICHT}},
    };
    for (const Case& c : faelle) {
        Ec5Scope s(c.en);
        s.set.kmod_na1_index_b = 1; // class 5 keeps its own value
        for (int kled = 0; kled < 8; ++kled) {
            SCOPED_TRACE(std::string(c.was) + " class " + std::to_string(kled));
            double k = NICHT;
            int found = Get_Kmod(c.art, c.guete, c.nkl, kled, &k, nullptr);
            EXPECT_EQ(found, c.k[kled] == NICHT ? 0 : 1);
            EXPECT_NEAR(k, c.k[kled], 1e-12);
        }
    }
}

TEST(HolzKmod, ShortVeryShortFollowsTheAnnex)
{
    double k = 0;
    {
        Ec5Scope s;
        s.set.kmod_na1_index_b = 1;
        Get_Kmod(0, 5, 1, 5, &k, nullptr);
        EXPECT_DOUBLE_EQ(k, 1.00); // (0.90 + 1.10)/2
        s.set.kmod_na1_index_b = 0;
        Get_Kmod(0, 5, 1, 5, &k, nullptr);
        EXPECT_DOUBLE_EQ(k, 0.90); // looked up as short-term
    }
    {
        DinScope s;
        Get_Kmod(0, 5, 1, 5, &k, nullptr);
        EXPECT_DOUBLE_EQ(k, 1.00);
    }
}

TEST(HolzKmod, SpecialCases)
{
    Ec5Scope s;
    double k = NICHT;
    // Beech and Steico LVL are not for service class 3: 0.0 and not found.
    for (int art : {17, 18, 19, -11}) {
        k = NICHT;
        EXPECT_EQ(Get_Kmod(art, 0, 3, 2, &k, nullptr), 0) << art;
        EXPECT_DOUBLE_EQ(k, 0.0);
    }
    // Service class 0 gives 1.0 for every other category, known or not.
    for (int art : {0, 4, 12, 15, 16, 99}) {
        k = NICHT;
        EXPECT_EQ(Get_Kmod(art, 0, 0, 2, &k, nullptr), 1) << art;
        EXPECT_DOUBLE_EQ(k, 1.0);
    }
    // The user material without a record: 0.2 for every class.
    EXPECT_EQ(Get_Kmod(14, 0, 1, 3, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 0.2);
    EXPECT_EQ(Get_Kmod(0, -999, 2, 0, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 0.2);
    // With a record: its table; class 5 the mean of 3 and 4, 6 and 7 column 4.
    MATERIAL_BENUTZER frei;
    frei.k_mod[1][3] = 0.7;
    frei.k_mod[1][4] = 0.9;
    EXPECT_EQ(Get_Kmod(-999, 0, 2, 3, &k, &frei), 1);
    EXPECT_DOUBLE_EQ(k, 0.7);
    // Without NA.1 index (b) "kurz/sehr kurz" is short-term: column 3.
    Get_Kmod(-999, 0, 2, 5, &k, &frei);
    EXPECT_DOUBLE_EQ(k, 0.7);
    s.set.kmod_na1_index_b = 1;
    Get_Kmod(-999, 0, 2, 5, &k, &frei);
    EXPECT_DOUBLE_EQ(k, 0.8); // (0.7 + 0.9)/2
    Get_Kmod(-999, 0, 2, 7, &k, &frei);
    EXPECT_DOUBLE_EQ(k, 0.9);
    // A service class outside the record's rows is not read past the table.
    k = NICHT;
    EXPECT_EQ(Get_Kmod(14, 0, 0, 3, &k, &frei), 0);
    EXPECT_EQ(Get_Kmod(14, 0, 4, 3, &k, &frei), 0);
    EXPECT_EQ(Get_Kmod(14, 0, 1, 8, &k, &frei), 0);
    EXPECT_DOUBLE_EQ(k, NICHT);
    // Steico products take the web's table: SC2 class 5 = 0.75.
    EXPECT_EQ(Get_Kmod(-13, 3, 2, 5, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 0.75);
    // Classes above 7 are not found.
    k = NICHT;
    EXPECT_EQ(Get_Kmod(0, 5, 1, 8, &k, nullptr), 0);
    EXPECT_DOUBLE_EQ(k, NICHT);
}

// ---------------------------------------------------------------------------
// k_def after EN 1995-1-1 Table 3.2 as the program tabulates it.

TEST(HolzKdef, TableByMaterialAndServiceClass)
{
    struct Case {
        bool en;
        int art, guete;
        double k[3];
    } faelle[] = {
        {true, 0, 5, {0.60, 0.80, 2.00}},  {true, 2, 0, {0.60, 0.80, 2.00}},
        {true, -13, 0, {0.60, 0.80, 2.00}}, {true, 19, 1, {0.60, 0.80, 2.00}},
        {true, 6, 0, {0.80, 1.00, 2.50}},  {true, 4, 0, {1.50, 2.25, 0.0}},
        {true, 7, 2, {1.50, 2.25, 0.0}},   {true, 7, 1, {2.25, 3.00, 0.0}},
        {false, 7, 3, {2.25, 3.00, 0.0}},  {true, 8, 0, {2.25, 3.00, 0.0}},
        {true, 8, 1, {3.00, 4.00, 0.0}},   {true, 5, 2, {3.00, 4.00, 0.0}},
        {true, 12, 0, {0.0, 0.0, 0.0}},    {true, -10, 0, {0.0, 0.0, 0.0}},
    };
    for (const Case& c : faelle) {
        Ec5Scope s(c.en);
        for (int nkl = 1; nkl <= 3; ++nkl) {
            double k = NICHT;
            EXPECT_EQ(Get_Kdef(c.art, c.guete, nkl, &k), 1);
            EXPECT_DOUBLE_EQ(k, c.k[nkl - 1]) << c.art << "/" << c.guete << " SC" << nkl;
        }
        double k = NICHT;
        Get_Kdef(c.art, c.guete, 4, &k);
        EXPECT_DOUBLE_EQ(k, 0.0);
    }
    EXPECT_EQ(Get_Kdef(0, 0, 1, nullptr), 1);
}

// ---------------------------------------------------------------------------

TEST(HolzRho, FixedValuesAndUserMaterial)
{
    Ec5Scope s;
    struct Case {
        int art, guete;
        double rho;
    } faelle[] = {
        {12, 99, 78500}, {16, -3, 27000}, {-10, 0, 350}, {19, 7, 480}, {-11, 2, 480},
        {-12, 5, 480},   {-13, 22, 480},  {2, 2, 385},   {3, 7, 430},  {17, 1, 730},
    };
    for (const Case& c : faelle) {
        double rho = NICHT;
        EXPECT_EQ(Get_Rho_k(c.art, c.guete, 10, &rho, nullptr), 1) << c.art;
        EXPECT_DOUBLE_EQ(rho, c.rho) << c.art;
    }
    for (int art : {13, 15, 14, -999}) {
        double rho = NICHT;
        EXPECT_EQ(Get_Rho_k(art, 0, 10, &rho, nullptr), 0) << art;
        EXPECT_DOUBLE_EQ(rho, NICHT);
    }
    MATERIAL_BENUTZER frei;
    frei.rho_k = 512;
    double rho = 0;
    EXPECT_EQ(Get_Rho_k(0, -999, 10, &rho, &frei), 1);
    EXPECT_DOUBLE_EQ(rho, 512);
}

TEST(HolzWerte, SmallFactors)
{
    // (600/300)^0.1 = 1.071773; at h = 100 (6)^0.1 = 1.1962; at 50 capped 1.2.
    EXPECT_NEAR(Size_Factor_Kh_600(300), 1.0717734625, 1e-9);
    EXPECT_NEAR(Size_Factor_Kh_600(100), 1.1962312, 1e-6);
    EXPECT_DOUBLE_EQ(Size_Factor_Kh_600(50), 1.2);
    EXPECT_DOUBLE_EQ(Size_Factor_Kh_600(1), 1.0);
    // (600/300)^0.13 = 1.094294.
    EXPECT_NEAR(Size_Factor_Kh_600_013(300), 1.0942937, 1e-6);
    EXPECT_NEAR(Size_Factor_Kh_600_Max(300, 200), 1.0717734625, 1e-9);
    EXPECT_DOUBLE_EQ(Size_Factor_Kh_600_Max(300, 1), 1.0);
    // (3000/1500)^0.06 = 1.042466.
    EXPECT_NEAR(Length_Factor_3000(1500), 1.0424657, 1e-6);
    EXPECT_DOUBLE_EQ(Length_Factor_3000(100), 1.1);
    // 0.892 + 0.0009*100 = 0.982; times 1.2 = 1.1784; at 200 capped 1.0.
    EXPECT_NEAR(Compression_Height_Factor(0, 100), 0.982, 1e-12);
    EXPECT_NEAR(Compression_Height_Factor(1, 100), 1.1784, 1e-12);
    EXPECT_DOUBLE_EQ(Compression_Height_Factor(0, 200), 1.0);
}

TEST(HolzWerte, StrengthValueAndCoefficient)
{
    {
        Ec5Scope s;
        EXPECT_DOUBLE_EQ(Get_Strength_Value(0, 5, 1, 1), 2500);   // C24 f_c,90,k 2.5
        EXPECT_DOUBLE_EQ(Get_Strength_Value(1, 2, 1, 1), 5300);   // D30 EN 5.3
        EXPECT_DOUBLE_EQ(Get_Strength_Value(17, 0, 1, 1), 14800); // GL75 SC1
        EXPECT_DOUBLE_EQ(Get_Strength_Value(17, 0, 2, 1), 12300);
        EXPECT_DOUBLE_EQ(Get_Strength_Value(0, 12, 1, 1), 0.0);
        EXPECT_DOUBLE_EQ(Get_Strength_Value(12, 0, 1, 1), 0.0);
        EXPECT_DOUBLE_EQ(Get_Material_Coefficient(1, 0), 0.6);
    }
    DinScope s;
    EXPECT_DOUBLE_EQ(Get_Strength_Value(1, 0, 1, 1), 8000); // DIN D30 8.0
    EXPECT_DOUBLE_EQ(Get_Material_Coefficient(0, 3), 0.4);
    EXPECT_DOUBLE_EQ(Get_Material_Coefficient(1, 0), 0.5);
    EXPECT_DOUBLE_EQ(Get_Material_Coefficient(17, 0), 0.6);
    EXPECT_DOUBLE_EQ(Get_Material_Coefficient(17, 1), 1.5);
    EXPECT_DOUBLE_EQ(Get_Material_Coefficient(-11, 0), 3.6);
    EXPECT_DOUBLE_EQ(Get_Material_Coefficient(19, 2), 4.0);
    EXPECT_DOUBLE_EQ(Get_Material_Coefficient(12, 0), 0.0);
}

TEST(HolzWerte, UnitWeightsAndCharring)
{
    Ec5Scope s;
    EXPECT_DOUBLE_EQ(Get_Unit_Weight(0, 5), 4.2);
    EXPECT_DOUBLE_EQ(Get_Unit_Weight(0, 8), 4.8);
    EXPECT_DOUBLE_EQ(Get_Unit_Weight(1, 7), 8.4);
    EXPECT_DOUBLE_EQ(Get_Unit_Weight(2, 3), 4.45);
    EXPECT_DOUBLE_EQ(Get_Unit_Weight(3, 1), 3.5);
    EXPECT_DOUBLE_EQ(Get_Unit_Weight(13, 40), 8.0);
    EXPECT_DOUBLE_EQ(Get_Unit_Weight(-11, 1), 0.0);
    EXPECT_DOUBLE_EQ(Get_Unit_Weight(0, 12), 0.0);
    // Stud 45/160: (2*5*39*45 + 9*82*6) / 10^6 = (17550 + 4428) / 10^6 kN/m.
    EXPECT_NEAR(Get_Unit_Weight(-12, 0), 0.021978, 1e-12);
    // Joist 60/500 (position 22): (10*39*60 + 9*422*6) / 10^6 = 0.046188.
    EXPECT_NEAR(Get_Unit_Weight(-13, 22), 0.046188, 1e-12);
    {
        DinScope d;
        EXPECT_DOUBLE_EQ(Get_Unit_Weight(1, 6), 0.0); // DIN stops after grade 5
    }
    // EN 1995-1-2 Table 3.1: hardwood rho_k >= 450 chars at 0.55.
    EXPECT_DOUBLE_EQ(Get_Charring_Rate(1, 0), 0.55);
    EXPECT_DOUBLE_EQ(Get_Charring_Rate(1, 9), 0.8);
    EXPECT_DOUBLE_EQ(Get_Charring_Rate(2, 0), 0.7);
    EXPECT_DOUBLE_EQ(Get_Charring_Rate(17, 0), 0.7);
    EXPECT_DOUBLE_EQ(Get_Charring_Rate(17, -999), 0.7);
    EXPECT_DOUBLE_EQ(Get_Charring_Rate(14, 0), 0.8);
    EXPECT_DOUBLE_EQ(Get_Charring_Rate(0, 5), 0.8);
    EXPECT_DOUBLE_EQ(Panel_Min_Thickness(8), 3.5);
    EXPECT_DOUBLE_EQ(Panel_Max_Thickness(5), 18.5);
    EXPECT_DOUBLE_EQ(Panel_Max_Thickness(8), 999.0);
}

} // namespace
