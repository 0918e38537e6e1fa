#include "steel/stahlnw.h"

#include <gtest/gtest.h>

#include "profil_fixture.h"
#include "testhilfe.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "materials/holznw.h"
#include "steel/profil.h"

namespace {

constexpr STAHL_NORM EN = {1, 0};
constexpr STAHL_NORM DIN = {0, 0};

std::int32_t En_Option(int bits)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) << 16);
}

class Section_Check : public Shipped_Profiles {
protected:
    void SetUp() override
    {
        Shipped_Profiles::SetUp();
        list_ = std::tmpfile();
        holz_text_spannungen = list_;
        check_ = STAHL_NACHWEIS{};
    }
    void TearDown() override
    {
        holz_text_spannungen = nullptr;
        std::fclose(list_);
        Shipped_Profiles::TearDown();
    }
    std::string Text()
    {
        const std::string all = Stream_Text(list_);
        std::fseek(list_, 0, SEEK_END);
        return all;
    }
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
    // All eight forces and the spatial flag.
    int Run_All(const STAHL_NORM* norm, const STAHL_QUERSCHNITT& s, const char* name, const double f[8],
                int spatial, double gamma_m = 1.0)
    {
        return Steel_Section_Check(norm, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], &s, name, &check_, gamma_m,
                                   &sigma_o_, &sigma_u_, &tau_, &sigma_v_, &sigma_gov_, &m_gr_, &bt_i_, &bt_o_, &u_,
                                   gamma_m, &u_b_, 0, spatial, nullptr, nullptr, &result_);
    }
    // The text written since the last call.
    std::string New_Text()
    {
        const std::string all = Text();
        const std::string fresh = all.substr(seen_);
        seen_ = all.size();
        return fresh;
    }
    FILE* list_ = nullptr;
    std::size_t seen_ = 0;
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

TEST_F(Section_Check, SectionRefusedByTheAnalysisIsNamedAndFails)
{
    // A user I section 3e38 cm deep: finite as a float, far beyond the
    // sizes the section analysis takes.
    check_.option_c = En_Option(1);
    const STAHL_QUERSCHNITT s = {2, 0, 0, 1, 1};
    const float huge[4] = {3e38f, 15, 1, 2};
    std::copy(huge, huge + 4, check_.dimensions);
    const std::string text = "\xCE" "bDer Nachweis kann nicht gef\x81hrt werden:\xCEr Querschnitt mit ung\x81ltigen "
                             "Zahlenwerten (nicht endlich oder zu gro\xE1)\n";
    // The second check of the same section is answered from the builder's cache.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(Run(&EN, s, "    ", -200, 30), STAHL_DONE_NO_SECTION);
        EXPECT_EQ(u_, 1000);
        EXPECT_EQ(result_.u, 1000);
        const std::string fresh = New_Text();
        EXPECT_NE(fresh.find(text), std::string::npos) << fresh;
    }
    // A section with a wall of zero thickness keeps its answer: no values,
    // no text of its own.
    const float thin[4] = {30, 15, 1, 0};
    std::copy(thin, thin + 4, check_.dimensions);
    EXPECT_EQ(Run(&EN, s, "    ", -200, 30), STAHL_DONE_NO_SECTION);
    EXPECT_EQ(u_, 0);
    EXPECT_EQ(New_Text().find("Der Nachweis kann nicht"), std::string::npos);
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
    ASSERT_EQ(Render_Paragraph("stahlnachweis", text), 0);
}

TEST_F(Section_Check, El749RaiseAndEl750Replacement)
{
    // DIN, S235 f_y 240 (t_f 8.5 mm), gamma_M 1.1: sigma_R,d = 218.18, 0.8 sigma_R,d = 174.55,
    // 0.5 sigma_R,d = 109.09; W_el 194.3, W_pl 220.6 cm3; no shear, so sigma_v = |sigma|.
    struct Case {
        const char* label;
        int d;   // El. 747 / 749 / 750 bits of the DIN option word
        double m_y;
        const char* line;   // the utilisation line
        double u;
    };
    const Case cases[] = {
        // 3000/194.3 = 154.40 <= 174.55: the sigma_v limit rises to 1.1 * 218.18 = 240.0,
        // U_v = 154.4/240 = 0.643; U = max(154.4/218.18 = 0.708, 0.643).
        {"El. 749 raises the limit", 2, 30,
         "   \xCC/\xCC\xCE\\R,d\xCEr = 154.4/218.2 = 0.708,  \xD6/\xD6\xCE\\R,d\xCEr = 0.0/126.0 = 0.000,  "
         "\xCC\xCE\\v\xCEr/\xCC\xCE\\vR,d\xCEr = 154.4/240.0 = 0.643  (El. 749)\n",
         0.708},
        // 3800/194.3 = 195.57 > 174.55: no raise, U = 195.57/218.18 = 0.896.
        {"El. 749 above 0.8 sigma_R,d", 2, 38,
         "   \xCC/\xCC\xCE\\R,d\xCEr = 195.6/218.2 = 0.896,  \xD6/\xD6\xCE\\R,d\xCEr = 0.0/126.0 = 0.000,  "
         "\xCC\xCE\\v\xCEr/\xCC\xCE\\vR,d\xCEr = 195.6/218.2 = 0.896\n",
         0.896},
        // 4300/194.3 = 221.31, U = 1.014 > 1; El. 750: 4300/220.6 = 194.92, U = 0.893 replaces
        // sigma and sigma_v.
        {"El. 750 replaces", 4, 43,
         "   \xCC/\xCC\xCE\\R,d\xCEr = 194.9/218.2 = 0.893,  \xD6/\xD6\xCE\\R,d\xCEr = 0.0/126.0 = 0.000,  "
         "\xCC\xCE\\v\xCEr/\xCC\xCE\\vR,d\xCEr = 194.9/218.2 = 0.893  (El. 750)\n",
         0.893},
        // 2000/194.3 = 102.93, U = 0.472: nothing to replace.
        {"El. 750 not needed", 4, 20,
         "   \xCC/\xCC\xCE\\R,d\xCEr = 102.9/218.2 = 0.472,  \xD6/\xD6\xCE\\R,d\xCEr = 0.0/126.0 = 0.000,  "
         "\xCC\xCE\\v\xCEr/\xCC\xCE\\vR,d\xCEr = 102.9/218.2 = 0.472\n",
         0.472},
        // El. 747 holds while |tau| <= 0.5 tau_R,d even with sigma above half of sigma_R,d,
        // and it takes El. 749 with it.
        {"El. 747 before El. 749", 3, 30,
         "   \xCC/\xCC\xCE\\R,d\xCEr = 154.4/218.2 = 0.708,  \xD6/\xD6\xCE\\R,d\xCEr = 0.0/126.0 = 0.000  (El. 747)\n",
         0.708},
    };
    const STAHL_QUERSCHNITT s = {2, 0, Record("IPE200"), 0, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        check_.option_c = 1 | 4;
        check_.option_d = c.d;
        Run(&DIN, s, "    IPE200", 0, c.m_y, 1.1);
        const std::string text = New_Text();
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        EXPECT_NEAR(u_, c.u, 0.001);
    }
}

TEST_F(Section_Check, El750TakesTheBtLimitsElasticPlastic)
{
    // M_y 43 as above: El. 750 replaces, so the b/t limits are those of the
    // elastic-plastic method (DIN Table 15, class code 1).
    check_.option_b = 1;
    check_.option_c = 1 | 4;
    check_.option_d = 4;
    const STAHL_QUERSCHNITT s = {2, 0, Record("IPE200"), 0, 1};
    Run(&DIN, s, "    IPE200", 0, 43, 1.1);
    EXPECT_EQ(result_.class_code, 1);
    EXPECT_TRUE(result_.final_selection & SEL_EL_750);
    EXPECT_NE(Text().find("Grenzwerte b/t (DIN 18800, Tab. 15)"), std::string::npos) << Text();
}

TEST_F(Section_Check, InteractionThroughTheCheck)
{
    // IPE 200 for the conditions in m-based units; f = f_y,k/gamma_M in kN/m2.
    struct Case {
        const char* label;
        STAHL_NORM norm;
        double gamma_m;
        int condition;
        double p[4];
        double n, v_z, m_y;
        const char* text;
    };
    const Case cases[] = {
        // V_pl = 0.1915 * 0.0056 * 235000/sqrt(3) = 145.50 kN; 152.8/145.5 = 1.050 > 0.9.
        {"shear, EN labels", EN, 1.0, 1, {28.48e-4, 0.1915, 0.0056, 220.6e-6}, 0, 152.8, 0,
         "   \xCE" "bFehler\xCEr in Interaktion:  V / V\xCE\\pl\xCEr = 1.05 > 0.90\n"},
        // f = 240000/1.1 = 218182: V_pl = 0.0010724 * 218182/sqrt(3) = 135.09 kN; 142/135.09 = 1.051.
        {"shear, DIN labels", DIN, 1.1, 1, {28.48e-4, 0.1915, 0.0056, 220.6e-6}, 0, 142, 0,
         "   \xCE" "bFehler\xCEr in Interaktion:  Q / Q\xCE\\pl\xCEr = 1.05 > 0.90\n"},
        // N_pl = 28.48e-4 * 235000 = 669.28 kN; 700/669.28 = 1.046.
        {"normal force", EN, 1.0, 1, {28.48e-4, 0.1915, 0.0056, 220.6e-6}, -700, 0, 0,
         "   \xCE" "bFehler\xCEr in Interaktion:  N / N\xCE\\pl\xCEr = 1.05 > 1.00\n"},
        // Condition 2 with two flanges 8.5 cm2 and the web 10.724 cm2: N_pl = 235000 * 27.724e-4
        // = 651.51 kN; 700/651.51 = 1.074.
        {"normal force of condition 2", EN, 1.0, 2, {8.5e-4, 8.5e-4, 10.724e-4, 0.1915}, -700, 0, 0,
         "   \xCE" "bFehler\xCEr in Interaktion:  N\xCE\\0\xCEr / N\xCE\\pl\xCEr = 1.07 > 1.00\n"},
        // Condition 5, tube d_m 0.1 m, t 5 mm: N_pl = pi * 235000 * 0.1 * 0.005 = 369.14 kN,
        // M_pl = 0.1 * 369.14/pi = 11.75 kNm; 14.1/11.75 = 1.200.
        {"moment of condition 5", EN, 1.0, 5, {0.1, 0.005, 0, 0}, 0, 0, 14.1,
         "   \xCE" "bFehler\xCEr in Interaktion:  M / M\xCE\\pl\xCEr = 1.20 > 1.00\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const bool en = c.norm.standard_word == 1;
        check_ = STAHL_NACHWEIS{};
        check_.option_a = en ? En_Option(1) : 1;
        for (int k = 0; k < 4; ++k)
            check_.interaction_values[k] = static_cast<float>(c.p[k]);
        check_.f_y_interaction = en ? 235000.0f : 240000.0f;
        check_.w_el_interaction = 194.3e-6f;
        const STAHL_QUERSCHNITT s = {2, 0, Record("IPE200"), 0, c.condition};
        const double f[8] = {c.n, 0, c.v_z, 0, c.m_y, 0, 0, 0};
        const int done = Run_All(&c.norm, s, "    IPE200", f, 0, c.gamma_m);
        const std::string text = New_Text();
        EXPECT_EQ(done & 0x11008700, 0x11008700);
        EXPECT_NE(text.find(c.text), std::string::npos) << text;
        // The check goes on elastically with the fallback set.
        EXPECT_FALSE(result_.final_selection & SEL_PLASTIC);
        EXPECT_TRUE(done & 0x800);
        EXPECT_EQ(m_gr_, 0.0);
    }

    // Without an error: N -200, M_y 30 under condition 1 gives M_gr = 40.39 kNm
    // (n = 200/669.28 = 0.299, M_pl 51.84 * 1.111 * 0.701 = 40.39); U = 30/40.39 = 0.743.
    check_ = STAHL_NACHWEIS{};
    check_.option_a = En_Option(1);
    const float p[4] = {28.48e-4f, 0.1915f, 0.0056f, 220.6e-6f};
    std::copy(p, p + 4, check_.interaction_values);
    check_.f_y_interaction = 235000.0f;
    const STAHL_QUERSCHNITT s = {2, 0, Record("IPE200"), 0, 1};
    EXPECT_EQ(Run(&EN, s, "    IPE200", -200, 30), 0x4f00);
    EXPECT_NEAR(m_gr_, 40.39, 0.01);
    EXPECT_NEAR(u_, 0.743, 0.001);
    EXPECT_NE(New_Text().find("   Ausnutzung aus Interaktion:  M\xCE\\gr\xCEr = 40.39 kNm  \x88  U\xCE\\\xCC\xCEr = 0.743\n"),
              std::string::npos);
}

TEST_F(Section_Check, PartialInternalForcesThroughTheCheck)
{
    // EN, S235, gamma_M 1: f = 23.5 kN/cm2 on the three plates of the member
    // (IPE 200: flanges 10 x 0.85, web 19.15 x 0.56; tube D 20, t 1). The
    // load-factor search ends with U(lambda) in 0.995..1 and reports 1/lambda,
    // so U lies up to 0.5 % above the exact value.
    struct Case {
        const char* label;
        bool tube;
        bool lost_plates;
        int spatial;
        double n, v_z, m_y, m_z;
        const char* step;   // the failed step named, or null
        bool elastic;       // the check falls back to the elastic checks
        double u;           // -1: not checked
    };
    const Case cases[] = {
        // M_pl = 23.5 * (10 * 0.85 * 19.15 + 0.56 * 19.15^2/4) = 5031.7 kNcm; 3000/5031.7 = 0.596.
        {"carried", false, false, 0, 0, 0, 30, 0, nullptr, false, 0.5962},
        // V_pl = 10.724 * 23.5/sqrt(3) = 145.50 kN; 200/145.50 = 1.3746.
        {"shear", false, false, 0, 0, 200, 0, 0,
         "   \xCE" "bDie Schubspannungen k\x94nnen vom Querschnitt nicht aufgenommen werden !!!\xCEr\n", false,
         1.3746},
        // Each flange takes M_z/2 = 550 kNcm against b N_pl/4 = 10 * 8.5 * 23.5/4 = 499.4: 1.101.
        {"flange bending", false, false, 1, 0, 0, 0, 11,
         "   \xCE" "bDie Gurtbiegemomente k\x94nnen vom Querschnitt (mit Schub) nicht aufgenommen werden !!!\xCEr\n",
         false, 1.1013},
        // N_pl = 23.5 * (2 * 8.5 + 10.724) = 651.51 kN; 800/651.51 = 1.2279.
        {"normal force", false, false, 0, -800, 0, 0, 0,
         "   \xCE" "bDie Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht aufgenommen werden "
         "!!!\xCEr\n",
         false, 1.2279},
        // The tube has no flange step: N_pl = pi * 23.5 * (10^2 - 9^2) = 1402.7 kN, 1500/1402.7 = 1.0694,
        // and the step after the shear is named with the words of a single plate.
        {"tube", true, false, 0, -1500, 0, 0, 0,
         "   \xCE" "bDie Biegemomente k\x94nnen vom Querschnitt (mit Schub) nicht aufgenommen werden !!!\xCEr\n", false,
         1.0694},
        // A prepared record whose plates are gone: the method finds no section and the check is
        // carried out elastically: sigma_v = 3000/194.3 = 154.4, U = 154.4/235 = 0.657.
        {"no plates", false, true, 0, 0, 0, 30, 0,
         "   \xCE" "bDer Querschnitt kann nicht nachgewiesen werden !!!\xCEr\n", true, 0.657},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        check_ = STAHL_NACHWEIS{};
        STAHL_QUERSCHNITT s = {2, 0, Record("IPE200"), 0, 1};
        const char* name = "    IPE200";
        if (c.tube) {
            s = STAHL_QUERSCHNITT{2, 0, 0, 7, 1};
            check_.dimensions[0] = 20;
            check_.dimensions[2] = 1;
            name = "    ";
        }
        ASSERT_EQ(Member_Section_From_Profile_Default(0, &s, &check_, name), 3);
        if (c.lost_plates)
            for (int k = TP_Y0; k <= TP_T_U; ++k)
                check_.three_plate[k] = 0;
        check_.option_a = En_Option(3);
        check_.option_d = En_Option(0x1000);   // moments taken as they are
        const double f[8] = {c.n, 0, c.v_z, 0, c.m_y, c.m_z, 0, 0};
        const int done = Run_All(&EN, s, name, f, c.spatial);
        const std::string text = New_Text();
        EXPECT_EQ(done & 0x11008000, 0x11008000);
        EXPECT_EQ((done & 0x4800) == 0x4800, !c.elastic);
        if (c.step)
            EXPECT_NE(text.find(c.step), std::string::npos) << text;
        else
            EXPECT_EQ(text.find("nicht aufgenommen"), std::string::npos) << text;
        EXPECT_EQ(text.find("Der Nachweis wird elastisch gef\x81hrt !!!") != std::string::npos, c.elastic) << text;
        EXPECT_EQ((result_.final_selection & SEL_TSV) == 0, c.elastic);
        if (c.elastic) {
            EXPECT_NEAR(u_, c.u, 0.001);
            EXPECT_NE(text.find("\xCC\xCE\\v\xCEr/\xCC\xCE\\vR,d\xCEr = 154.4/235.0 = 0.657"), std::string::npos) << text;
        } else {
            EXPECT_GE(u_, c.u - 1e-4);
            EXPECT_LE(u_, c.u / 0.995 + 1e-4);
        }
    }
    // The limit moment of the carried case: M_pl of the three plates, 50.32 kNm.
    check_ = STAHL_NACHWEIS{};
    const STAHL_QUERSCHNITT s = {2, 0, Record("IPE200"), 0, 1};
    Member_Section_From_Profile_Default(0, &s, &check_, "    IPE200");
    check_.option_a = En_Option(3);
    Run(&EN, s, "    IPE200", 0, 30);
    EXPECT_NEAR(m_gr_, 50.32, 0.01);
}

TEST_F(Section_Check, SpatialForceTexts)
{
    // T = T_p + T_s; the warping line only with T_s or M_omega.
    struct Case {
        const char* label;
        STAHL_NORM norm;
        double f[8];
        const char* text;
    };
    const Case cases[] = {
        {"DIN, accidental, warping", {0, 1}, {-100, 5, 10, 0.1, 20, 2, 0.05, 0.01},
         "   au\xE1" "ergew\x94hnliche Kombination:  \xC0\xCE\\M\xCEr = 1.00\n"
         "   Schnittkr\x84" "fte:  N = -100.00 kN,  Q\xCE\\\xC1\xCEr = 5.00 kN,  Q\xCE\\\xD3\xCEr = 10.00 kN\n"
         "   Momente:  T = 0.150 kNm,  M\xCE\\\xC1\xCEr = 20.00 kNm,  M\xCE\\\xD3\xCEr = 2.00 kNm\n"
         "   W\x94lbkrafttorsion:  T\xCE\\p\xCEr = 0.100 kNm,  T\xCE\\s\xCEr = 0.050 kNm,  M\xCE\\\xD0\xCEr = 0.010 "
         "kNm\xCE/2\xCEr\n"},
        {"EN, bimoment only", EN, {-100, 5, 10, 0.1, 20, 2, 0, 0.01},
         "   Schnittkr\x84" "fte:  N = -100.00 kN,  V\xCE\\\xC1\xCEr = 5.00 kN,  V\xCE\\\xD3\xCEr = 10.00 kN\n"
         "   Momente:  T = 0.100 kNm,  M\xCE\\\xC1\xCEr = 20.00 kNm,  M\xCE\\\xD3\xCEr = 2.00 kNm\n"
         "   W\x94lbkrafttorsion:  T\xCE\\t\xCEr = 0.100 kNm,  T\xCE\\w\xCEr = 0.000 kNm,  B = 0.010 kNm\xCE/2\xCEr\n"},
        {"EN, no warping", EN, {-100, 5, 10, 0.1, 20, 2, 0, 0},
         "   Schnittkr\x84" "fte:  N = -100.00 kN,  V\xCE\\\xC1\xCEr = 5.00 kN,  V\xCE\\\xD3\xCEr = 10.00 kN\n"
         "   Momente:  T = 0.100 kNm,  M\xCE\\\xC1\xCEr = 20.00 kNm,  M\xCE\\\xD3\xCEr = 2.00 kNm\n"
         "   Normalspannungen"},
    };
    const STAHL_QUERSCHNITT s = {2, 0, Record("IPE200"), 0, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Run_All(&c.norm, s, "    IPE200", c.f, 1);
        const std::string text = New_Text();
        EXPECT_EQ(text.substr(0, std::strlen(c.text)), c.text);
    }
}

TEST_F(Section_Check, InPlaneBucklingOfAnHea200)
{
    // HEA 200, L_cr 3 m about y (i_y 8.28 cm): lambda_1 = pi sqrt(21000/23.5) = 93.91,
    // lambda = 300/(93.91 * 8.28) = 0.386; curve b (h/b 0.95, t 10 mm), alpha 0.34:
    // phi = 0.5 (1 + 0.34 * 0.186 + 0.149) = 0.606, chi = 1/(0.606 + sqrt(0.367 - 0.149)) = 0.932;
    // N_pl,d = 53.83 * 23.5 = 1265.0 kN, N_b,Rd = 1179.0 kN, U = 800/1179.0 = 0.679.
    check_.option_d = En_Option(0x100);
    check_.beta_1 = 1;
    check_.length_1 = 3;
    const STAHL_QUERSCHNITT s = {2, 0, Record("HEA200"), 0, 1};
    const int done = Run(&EN, s, "    HEA200", -800, 0);
    EXPECT_TRUE(done & SEL_BUCKLING_1);
    EXPECT_FALSE(done & SEL_BUCKLING_2);
    EXPECT_NEAR(u_b_, 0.679, 0.002);
    const std::string text = Text();
    EXPECT_NE(text.find("   Knicken in der Ebene:  L\xCE\\cr\xCEr = \xBB * L = 1.00 * 300 cm = 300 cm,  "
                        "\xC5\xCE\\quer\xCEr = 0.386, \xBA[b] = 0.34\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("       \xDA = 0.606,  N\xCE\\b,Rd\xCEr = \xBC * N\xCE\\pl,d\xCEr = 0.932 * "), std::string::npos)
        << text;
    EXPECT_EQ(text.find("aus der Ebene"), std::string::npos);
}

}   // namespace
