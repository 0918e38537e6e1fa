#include "materials/stahlguete.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct UserGrades : ::testing::Test {
    void SetUp() override { Clear_User_Steel_Grades(); }
    void TearDown() override { Clear_User_Steel_Grades(); }
};

TEST(StahlGuete, TablesByCode)
{
    struct Case {
        int code;
        const char* name;
        double fy_1, fy_2, t_1, fu;
    } faelle[] = {
        // High word 1: EN 1993-1-1 Table 3.1, S235 f_y 235 up to 40 mm.
        {0x10000, "S235JR (St37-2)", 235, 215, 40, 360},
        // High word 0: DIN 18800-1, 240.
        {0, "S235JR (St37-2)", 240, 215, 40, 360},
        {5, "S235 (St37)", 240, 215, 40, 360},
        {0x10005, "S235", 235, 215, 40, 360},
        {7, "S355 (St52)", 360, 335, 40, 490},
        {0x10007, "S355", 355, 335, 40, 510},
        {0x10006, "S275", 275, 255, 40, 430},
        {0x1000C, "S460 N/NL", 460, 430, 40, 540},
        // Bolt classes: f_u 400 and 800 for 4.6 and 8.8.
        {23, "FK 4.6", 240, 240, 80, 400},
        {27, "FK 8.8", 640, 640, 80, 800},
        {43, "S550GD", 550, 550, 40, 560},
        // Index 44 names nothing: the fallback of the selected table.
        {44, "?????", 240, 215, 40, 360},
        {0x1002C, "?????", 235, 215, 40, 360},
        {0x20005, "S235 (St37)", 240, 215, 40, 360}, // high word 2 is not EN
    };
    for (const Case& c : faelle) {
        const STAHL_GUETE* g = Get_Steel_Grade(c.code);
        ASSERT_NE(g, nullptr);
        EXPECT_STREQ(g->name, c.name) << std::hex << c.code;
        EXPECT_STREQ(Steel_Grade_Name(c.code), c.name);
        EXPECT_DOUBLE_EQ(g->fy_1, c.fy_1) << std::hex << c.code;
        EXPECT_DOUBLE_EQ(g->fy_2, c.fy_2);
        EXPECT_DOUBLE_EQ(g->t_1, c.t_1);
        EXPECT_DOUBLE_EQ(g->fu, c.fu);
        EXPECT_DOUBLE_EQ(g->e, 210000.0);
        EXPECT_DOUBLE_EQ(g->g, 81000.0);
        EXPECT_DOUBLE_EQ(g->nu, 0.3);
        EXPECT_DOUBLE_EQ(g->alpha_t, 1.2e-5);
    }
}

// f_u of EN 1993-1-1 Table 3.1 in both thickness bands, chosen by the
// thickness of the part: t <= 40 mm the first column, 40 < t <= 80 mm the
// second; grades of a product standard with one value keep it.
TEST(StahlGuete, TensileStrengthByThickness)
{
    struct Case {
        int code;
        double bis_40, ueber_40;
    } faelle[] = {
        {0x10005, 360, 360}, // S235
        {0x10006, 430, 410}, // S275
        {0x10007, 510, 470}, // S355
        {0x10004, 510, 470}, // S355J0
        {0x10020, 550, 550}, // S450
        {0x10008, 390, 370}, // S275 N/NL
        {0x10009, 370, 360}, // S275 M/ML
        {0x1000A, 490, 470}, // S355 N/NL
        {0x1000B, 470, 450}, // S355 M/ML
        {0x10021, 520, 520}, // S420 N/NL
        {0x10022, 520, 500}, // S420 M/ML
        {0x1000C, 540, 540}, // S460 N/NL (550 was above both columns)
        {0x1000D, 540, 530}, // S460 M/ML
        {0x10017, 400, 400}, // FK 4.6: one value
        {0x1002B, 560, 560}, // S550GD: one value
        {7, 490, 490},       // DIN 18800 table: one value
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(Steel_Grade_Name(c.code));
        EXPECT_DOUBLE_EQ(Steel_Tensile_Strength(c.code, 8.0), c.bis_40);
        EXPECT_DOUBLE_EQ(Steel_Tensile_Strength(c.code, 40.0), c.bis_40);
        EXPECT_DOUBLE_EQ(Steel_Tensile_Strength(c.code, 40.5), c.ueber_40);
        EXPECT_DOUBLE_EQ(Steel_Tensile_Strength(c.code, 80.0), c.ueber_40);
    }
}

TEST(StahlGuete, YieldStrengthAndDesignValues)
{
    // S355 EN: 355 up to t_1 = 40 mm, 335 above.
    EXPECT_DOUBLE_EQ(Steel_Yield_Strength(0x10007, 40.0), 355.0);
    EXPECT_DOUBLE_EQ(Steel_Yield_Strength(0x10007, 40.5), 335.0);
    EXPECT_DOUBLE_EQ(Steel_Yield_Strength(999, 50.0), 215.0);
    double g = 0;
    EXPECT_DOUBLE_EQ(Steel_Elastic_Moduli(5, &g), 210000.0);
    EXPECT_DOUBLE_EQ(g, 81000.0);
    EXPECT_DOUBLE_EQ(Steel_Elastic_Moduli(5, nullptr), 210000.0);

    double w[4] = {};
    // S235 EN, t = 10, gamma 1.1: 235/1.1 = 213.636; /sqrt(3) = 123.343.
    EXPECT_EQ(Steel_Design_Strengths(0x10005, 10.0, 1.1, w), 1);
    EXPECT_NEAR(w[0], 213.636364, 1e-6);
    EXPECT_NEAR(w[1], 213.636364, 1e-6);
    EXPECT_NEAR(w[2], 123.343, 1e-3);
    EXPECT_NEAR(w[3], 213.636364, 1e-6);
    EXPECT_EQ(Steel_Design_Strengths(0x10005, 10.0, 0.0, w), 1);
    EXPECT_DOUBLE_EQ(w[0] + w[1] + w[2] + w[3], 0.0);
    // Index 44: fallback values (240 for DIN), result 0.
    EXPECT_EQ(Steel_Design_Strengths(44, 10.0, 1.0, w), 0);
    EXPECT_DOUBLE_EQ(w[0], 240.0);
    EXPECT_EQ(Steel_Design_Strengths(5, 10.0, 1.0, nullptr), 0);
    EXPECT_DOUBLE_EQ(Steel_Fallback_Grade(1)->fy_1, 235.0);
    EXPECT_DOUBLE_EQ(Steel_Fallback_Grade(0)->fy_1, 240.0);
}

TEST_F(UserGrades, AddReplaceDelete)
{
    STAHL_GUETE a;
    a.code = 0x8005;
    a.name = "Sonderstahl A";
    a.fy_1 = 300;
    EXPECT_EQ(Add_User_Steel_Grade(&a), 0x8005);
    // Identifier 5 without the bit replaces the same grade.
    STAHL_GUETE b = a;
    b.code = 5;
    b.name = "Sonderstahl B";
    b.fy_1 = 320;
    EXPECT_EQ(Add_User_Steel_Grade(&b), 0x8005);
    EXPECT_EQ(User_Steel_Grade_Count(), 1);
    EXPECT_STREQ(Get_Steel_Grade(0x8005)->name, "Sonderstahl B");
    EXPECT_DOUBLE_EQ(Steel_Yield_Strength(0x8005, 10), 320);
    // The stored name is a copy.
    EXPECT_NE(Get_Steel_Grade(0x8005)->name, b.name);
    // Re-adding the stored record itself keeps a valid name.
    EXPECT_EQ(Add_User_Steel_Grade(User_Steel_Grade_At(0)), 0x8005);
    EXPECT_STREQ(Get_Steel_Grade(0x8005)->name, "Sonderstahl B");
    // A missing name is stored as "?????".
    STAHL_GUETE c;
    c.code = 9;
    c.name = nullptr;
    EXPECT_EQ(Add_User_Steel_Grade(&c), 0x8009);
    EXPECT_STREQ(Steel_Grade_Name(0x8009), "?????");
    EXPECT_EQ(User_Steel_Grade_Count(), 2);
    EXPECT_EQ(Add_User_Steel_Grade(nullptr), 0);

    EXPECT_EQ(Delete_User_Steel_Grade(0x8005), 1);
    EXPECT_EQ(User_Steel_Grade_Count(), 1);
    EXPECT_EQ(Delete_User_Steel_Grade(0x8005), 0);
    EXPECT_STREQ(Get_Steel_Grade(0x8005)->name, "?????");
    EXPECT_EQ(Get_Steel_Grade(0x18005), Steel_Fallback_Grade(1));
    EXPECT_EQ(Get_Steel_Grade(0x8005), Steel_Fallback_Grade(0));
    EXPECT_EQ(User_Steel_Grade_At(5), Steel_Fallback_Grade(1));
    EXPECT_EQ(Delete_User_Steel_Grade(0x8009), 1);
    EXPECT_EQ(User_Steel_Grade_Count(), 0);
    EXPECT_EQ(Delete_User_Steel_Grade(0x8009), 0);
}

TEST_F(UserGrades, GrowsBeyondOneBlock)
{
    // 25 grades need three blocks of ten records.
    for (int i = 0; i < 25; ++i) {
        STAHL_GUETE s;
        s.code = i;
        s.fy_1 = 200 + i;
        s.name = "S";
        ASSERT_EQ(Add_User_Steel_Grade(&s), i | 0x8000);
    }
    EXPECT_EQ(User_Steel_Grade_Count(), 25);
    for (int i = 24; i >= 0; --i)
        EXPECT_DOUBLE_EQ(Get_Steel_Grade(i | 0x8000)->fy_1, 200 + i);
    Clear_User_Steel_Grades();
    EXPECT_EQ(User_Steel_Grade_Count(), 0);
}

} // namespace
