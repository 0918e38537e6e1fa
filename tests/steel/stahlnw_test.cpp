#include "steel/stahlnw.h"

#include <gtest/gtest.h>

#include "testhilfe.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "materials/holznw.h"
#include "steel/profil.h"

namespace {

const std::string SHIPPED_DATA = std::string(KARN07_SOURCE_DIR) + "/data";
constexpr STAHL_NORM EN = {1, 0};
constexpr STAHL_NORM DIN = {0, 0};

std::int32_t En_Option(int bits)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) << 16);
}

class Section_Check : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("DATA", SHIPPED_DATA.c_str(), 1);
        Profile_Cache_Clear();
        Invalidate_Section_Request();
        outline_switch = 0;
        list_ = std::tmpfile();
        holz_text_spannungen = list_;
        check_ = STAHL_NACHWEIS{};
    }
    void TearDown() override
    {
        holz_text_spannungen = nullptr;
        std::fclose(list_);
        Invalidate_Section_Request();
        Profile_Cache_Clear();
        unsetenv("DATA");
    }
    std::string Text() { return Stream_Text(list_); }
    int Record(const char* name)
    {
        float values[PROFIL_VALUES];
        char type[5];
        return Find_Profile(name, values, type);
    }
    int Run(const STAHL_NORM* norm, const STAHL_QUERSCHNITT& s, const char* name, double n, double m_y,
            double gamma_m = 1.0, double gamma_m1 = 1.0)
    {
        return Steel_Section_Check(norm, n, 0, 0, 0, m_y, 0, 0, 0, &s, name, &check_, gamma_m, &sigma_o_, &sigma_u_,
                                   &tau_, &sigma_v_, &sigma_gov_, &m_gr_, &bt_i_, &bt_o_, &u_, gamma_m1, &u_b_, 0, 0,
                                   nullptr, nullptr, &result_);
    }
    FILE* list_ = nullptr;
    STAHL_NACHWEIS check_;
    STAHL_ERGEBNIS result_ = {};
    double sigma_o_ = 0, sigma_u_ = 0, tau_ = 0, sigma_v_ = 0, sigma_gov_ = 0, m_gr_ = 0, bt_i_ = 0, bt_o_ = 0, u_ = 0,
           u_b_ = 0;
};

TEST_F(Section_Check, ElasticStressesOfAnIpe200)
{
    // N -200 kN, M_y 30 kNm: -200/28.48 cm2 = -70.22 MN/m2, 3000/194.3 = 154.40:
    // -224.6 and 84.2; U = 224.6/235 = 0.956 (S235, gamma 1.0).
    check_.option_c = En_Option(1);
    const STAHL_QUERSCHNITT s = {2, 0, Record("IPE200"), 0, 1};
    const int done = Run(&EN, s, "    IPE200", -200, 30);
    EXPECT_TRUE(done & 0x800);
    EXPECT_NEAR(sigma_o_, -224.6, 0.1);
    EXPECT_NEAR(sigma_u_, 84.2, 0.1);
    EXPECT_NEAR(u_, 0.956, 0.001);
    EXPECT_NEAR(sigma_gov_, 224.6, 0.1);
    EXPECT_NE(Text().find("224.6/235.0 = 0.956"), std::string::npos) << Text();
}

TEST_F(Section_Check, GeneralSectionGivesTheSame)
{
    check_.option_c = En_Option(1);
    check_.dimensions[0] = 28.48e-4f;
    check_.dimensions[2] = 194.3e-6f;
    check_.dimensions[3] = 194.3e-6f;
    const STAHL_QUERSCHNITT s = {2, 0, 0, -1, 1};
    EXPECT_EQ(Run(&EN, s, "    ", -200, 30), 0x2900);
    EXPECT_NEAR(sigma_o_, -224.6, 0.1);
    EXPECT_NEAR(sigma_u_, 84.2, 0.1);
    EXPECT_NEAR(u_, 0.956, 0.001);
    EXPECT_NE(Text().find("224.6/235.0 = 0.956"), std::string::npos);
}

TEST_F(Section_Check, El747WithSmallStresses)
{
    // DIN: sigma, sigma_v and El. 747; M_y 5 kNm gives |sigma| = 500/194.3 = 25.7 MN/m2,
    // far below half the design strength: no sigma_v check.
    check_.option_c = 1 | 4;
    check_.option_d = 1;
    const STAHL_QUERSCHNITT s = {2, 0, Record("IPE200"), 0, 1};
    Run(&DIN, s, "    IPE200", 0, 5);
    EXPECT_NE(Text().find("  (El. 747)"), std::string::npos) << Text();
}

TEST_F(Section_Check, BucklingOfAnHea200)
{
    // Out of the plane, L 3 m: lambda 0.641, curve c, chi 0.761, N_b,Rd 962.3 kN, U 800/962.3 = 0.831.
    check_.option_d = En_Option(0x200);
    check_.beta_2 = 1;
    check_.length_2 = 3;
    const STAHL_QUERSCHNITT s = {2, 0, Record("HEA200"), 0, 1};
    const int done = Run(&EN, s, "    HEA200", -800, 0);
    EXPECT_TRUE(done & SEL_BUCKLING_2);
    EXPECT_NEAR(u_b_, 0.831, 0.01);
    EXPECT_NE(Text().find("Knicken aus der Ebene heraus"), std::string::npos);
    // In tension: the note and no utilisation.
    Run(&EN, s, "    HEA200", 100, 0);
    EXPECT_EQ(u_b_, 0.0);
    EXPECT_NE(Text().find("Nachweis nicht erforderlich !!!"), std::string::npos);
}

TEST_F(Section_Check, ChecksThatCannotBeCarriedOut)
{
    check_.option_c = En_Option(1);
    const STAHL_QUERSCHNITT s = {2, 0, Record("IPE200"), 0, 1};
    struct Case {
        const char* label;
        double gamma_m, gamma_m1;
        int grade;
    };
    const Case cases[] = {{"gamma_M 0", 0, 1, 0}, {"gamma_M1 negative", 1, -1, 0}, {"unknown grade", 1, 1, 900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        STAHL_QUERSCHNITT g = s;
        g.grade_index = static_cast<std::uint16_t>(c.grade);
        EXPECT_EQ(Run(&EN, g, "    IPE200", -200, 30, c.gamma_m, c.gamma_m1), STAHL_DONE_NOT_CHECKABLE);
        EXPECT_GE(u_, 1.0);
    }
    EXPECT_NE(Text().find("Der Nachweis kann nicht gef\x81hrt werden"), std::string::npos);
}

TEST_F(Section_Check, NoTextWithoutTheListFile)
{
    holz_text_spannungen = nullptr;
    check_.option_c = En_Option(1);
    const STAHL_QUERSCHNITT s = {2, 0, Record("IPE200"), 0, 1};
    Run(&EN, s, "    IPE200", -200, 30);
    EXPECT_NEAR(u_, 0.956, 0.001);
    EXPECT_EQ(Text(), "");
}

TEST_F(Section_Check, CheckTextRendersInTheViewer)
{
    // EN: sigma, tau and sigma_v, b/t limits, buckling in and out of the plane.
    check_.option_b = En_Option(1);
    check_.option_c = En_Option(7);
    check_.option_d = En_Option(0x300);
    check_.beta_1 = check_.beta_2 = 1;
    check_.length_1 = check_.length_2 = 3;
    const STAHL_QUERSCHNITT s = {2, 0, Record("IPE200"), 0, 1};
    Steel_Section_Check(&EN, -200, 0, 40, 0, 30, 0, 0, 0, &s, "    IPE200", &check_, 1.0, &sigma_o_, &sigma_u_, &tau_,
                        &sigma_v_, &sigma_gov_, &m_gr_, &bt_i_, &bt_o_, &u_, 1.1, &u_b_, 0, 0, nullptr, nullptr,
                        &result_);
    const std::string text = Text();
    EXPECT_NE(text.find("Grenzwerte c/t (EN 1993-1-1, Tab. 5.2)"), std::string::npos);
    EXPECT_NE(text.find("Knicken in der Ebene"), std::string::npos);
    const std::string document = testing::TempDir() + "/stahlnachweis.ulx";
    const std::string pdf = testing::TempDir() + "/stahlnachweis.pdf";
    FILE* list = std::fopen(document.c_str(), "wb");
    ASSERT_NE(list, nullptr);
    std::fputs("#ULX_FLAGS 640\n#SHOWPARA\n0x0\n7\n-1\n", list);
    std::fputs(text.c_str(), list);
    std::fputs("#END_OF_TEXT\n0x0\n-1\n", list);
    std::fclose(list);
    std::remove(pdf.c_str());
    const std::string command = std::string(KARN07_ULX2PDF) + " " + document + " " + pdf;
    ASSERT_EQ(std::system(command.c_str()), 0);
}

}   // namespace
