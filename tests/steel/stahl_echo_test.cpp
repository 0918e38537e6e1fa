/*
 * Checks the German text that the steel check printers write to the echo stream, mostly byte for
 * byte. The fixture opens a temporary file, makes it the global holz_text_beschreibung and
 * installs a hook. Print_Section_Description gets its records as arguments, while the material and
 * method printers get only a slot number and fetch theirs through the hook. A test therefore fills
 * its local records, points the hook variables at them, prints and then reads the echo back.
 * Successive printers append to the same stream, so an expected text can span several calls.
 */
#include "steel/stahlnw.h"

#include <gtest/gtest.h>

#include "profil_fixture.h"
#include "testhilfe.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "materials/holznw.h"
#include "outputlist/iulxwrt.h"
#include "steel/profil.h"

namespace {

// Goes to the description and material printers, whose material lines then name DIN EN 1993.
// Print_Check_Method has no such argument; there the kind in CHECK_DATA decides between the EN and
// DIN wording.
constexpr STAHL_NORM EN = {1, 0};

// The host's records handed out by the test's check hook.
STAHL_QUERSCHNITT* hook_section = nullptr;
// These pointers refer to locals of the running test and TearDown does not reset them. A test must
// set those its printers need before it prints, or they still point into a test that has ended.
STAHL_NACHWEIS* hook_check = nullptr;
const char* hook_name = nullptr;
BLECH_BESCHREIBUNG* hook_plate = nullptr;
double* hook_thickness = nullptr;

// Code 1 hands out a member's section, check record and name; any other code hands out the plate
// and its thickness and leaves c untouched.
int Hook(int code, void** a, void** b, void** c)
{
    if (code == 1) {
        *a = hook_section;
        *b = hook_check;
        *c = const_cast<char*>(hook_name);
    } else {
        *a = hook_plate;
        *b = hook_thickness;
    }
    return 1;
}

class Echo_Text : public Shipped_Profiles {
protected:
    void SetUp() override
    {
        Shipped_Profiles::SetUp();
        echo_ = std::tmpfile();
        holz_text_beschreibung = echo_;
        // Installed only after the base fixture is set up; TearDown undoes the steps in reverse.
        Set_Check_Slot_Hook(Hook);
    }
    void TearDown() override
    {
        Set_Check_Slot_Hook(nullptr);
        // Cleared before the stream is closed, so the global never names a closed file. The close
        // goes through echo_, which still works when a test has set the global to null itself.
        holz_text_beschreibung = nullptr;
        std::fclose(echo_);
        Shipped_Profiles::TearDown();
    }
    std::string Text() { return Stream_Text(echo_); }
    // Starts an empty echo file.
    void Fresh()
    {
        // Closing a tmpfile also deletes it, which drops the text so far. The global still holds
        // the closed stream at that point and must be pointed at the new one before anything
        // prints.
        std::fclose(echo_);
        echo_ = std::tmpfile();
        holz_text_beschreibung = echo_;
    }
    FILE* echo_ = nullptr;
};

TEST_F(Echo_Text, CatalogueProfileInPlaneMode)
{
    float values[PROFIL_VALUES];
    char type[5];
    const STAHL_QUERSCHNITT s = {2, 0, Find_Profile("IPE200", values, type), 0, 1};
    STAHL_NACHWEIS c = {};
    // The name is passed with four leading blanks, which do not show up in the echoed "Profil
    // IPE200".
    Print_Section_Description(&EN, 1, &s, &c, "    IPE200", 0);
    EXPECT_EQ(Text(), "   Profil IPE200, Biegung um die y-Achse\n");
}

TEST_F(Echo_Text, ParametricISection)
{
    // I h 30, b 15, s 1, t 2 on its centre lines (thin walls, without their own t^3 terms):
    // A = 2 * 15 * 2 + 28 * 1 = 88, I = 2 * 30 * 14^2 + 1 * 28^3/12 = 11760 + 1829.3 = 13589.3.
    const STAHL_QUERSCHNITT s = {2, 0, 0, 1, 1};
    STAHL_NACHWEIS c = {};
    // The order in the record is h, b, s, t in cm, whereas the echo prints s before b.
    c.dimensions[0] = 30;
    c.dimensions[1] = 15;
    c.dimensions[2] = 1;
    c.dimensions[3] = 2;
    Print_Section_Description(&EN, 1, &s, &c, "    ", 0);
    EXPECT_EQ(Text(), "   Querschnitts-Typ 1:  I-Querschnitt\n"
                      "   Querschnittsgeometrie:  h = 30.0 cm,  s = 1.0 cm,  b = 15.0 cm,  t = 2.0 cm\n"
                      "   Querschnittswerte:  A = 88.0 cm\xCE/2\xCEr,  I\xCE\\m\xCEr = 13589.3 cm\xCE/4\xCEr\n");
}

TEST_F(Echo_Text, SectionRefusedByTheAnalysis)
{
    // A user I section 3e38 cm deep: the analysis refuses its numbers.
    const STAHL_QUERSCHNITT s = {2, 0, 0, 1, 1};
    STAHL_NACHWEIS c = {};
    // Still a finite float, just below the limit of about 3.4e38, so the input itself is not
    // infinite when the analysis turns it down.
    c.dimensions[0] = 3e38f;
    c.dimensions[1] = 15;
    c.dimensions[2] = 1;
    c.dimensions[3] = 2;
    Print_Section_Description(&EN, 1, &s, &c, "    ", 0);
    EXPECT_EQ(Text(), "   Querschnittswerte nicht berechnet:  Querschnitt mit ung\x81ltigen Zahlenwerten (nicht "
                      "endlich oder zu gro\xE1)\n");
    // Zero thickness: no values and, as before, no description.
    Fresh();
    // The depth is still 3e38f, so zero thickness silences even the refusal line expected above.
    c.dimensions[3] = 0;
    Print_Section_Description(&EN, 1, &s, &c, "    ", 0);
    EXPECT_EQ(Text(), "");
}

TEST_F(Echo_Text, GeneralSection)
{
    const STAHL_QUERSCHNITT s = {2, 0, 0, -1, 1};
    STAHL_NACHWEIS c = {};
    // For type -1 the same array holds section values in metres instead of dimensions: 28.48e-4 m2
    // is echoed as 28.5 cm2 and 194.3e-6 m3 as 194.3 cm3. The negative second modulus is printed
    // without its sign.
    c.dimensions[0] = 28.48e-4f;
    c.dimensions[2] = 194.3e-6f;
    c.dimensions[3] = -194.3e-6f;
    Print_Section_Description(&EN, 1, &s, &c, "    ", 0);
    EXPECT_EQ(Text(), "   Allgemeiner Querschnitt:  A = 28.5 cm\xCE/2\xCEr,  W\xCE\\o\xCEr = 194.3 cm\xCE/3\xCEr,  "
                      "W\xCE\\u\xCEr = 194.3 cm\xCE/3\xCEr\n");
}

TEST_F(Echo_Text, SteelPlate)
{
    BLECH_BESCHREIBUNG plate = {0, 0x4, 0x1c};
    // In cm: 1.0 appears as d = 10.0 mm.
    double t = 1.0;
    hook_plate = &plate;
    hook_thickness = &t;
    EXPECT_GT(Print_Steel_Plate_Material(&EN, 2), 0);
    double gamma[1] = {1.0};
    int slots[1] = {0};
    CHECK_DATA data = {212, 1, gamma, 1, slots, nullptr, nullptr, 0};
    EXPECT_GT(Print_Steel_Plate_Method(2, &data), 0);
    EXPECT_EQ(Text(), "   Material (DIN EN 1993):  Stahl S235JR (St37-2),  d = 10.0 mm,  f\xCE\\y,k\xCEr = 235 MN/m\xCE/2\xCEr\n"
                      "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  \xC0\xCE\\M\xCEr = 1.00,  Ausnutzung aus \xCC, \xD6, "
                      "\xCC\xCE\\v\xCEr\n");
}

TEST_F(Echo_Text, MaterialAndMethodOfACatalogueProfile)
{
    float values[PROFIL_VALUES];
    char type[5];
    STAHL_QUERSCHNITT s = {2, 0, Find_Profile("IPE200", values, type), 0, 1};
    STAHL_NACHWEIS c = {};
    c.option_c = static_cast<std::int32_t>(7u << 16);
    // Bit 16 of option_b brings the closing line "Grenzwerte grenz (c/t)"; the EN test of the
    // partial internal forces leaves it clear and expects "keine Grenzwerte".
    c.option_b = static_cast<std::int32_t>(1u << 16);
    hook_section = &s;
    hook_check = &c;
    hook_name = "    IPE200";
    Print_Material_And_Interaction(&EN, 1, 0);
    double gamma[1] = {1.1};
    CHECK_DATA data = {212, 1, gamma, 0, nullptr, nullptr, nullptr, 0};
    Print_Check_Method(1, &data, 0);
    // The 9 mm is the 8.5 mm flange of the IPE 200 in whole millimetres.
    EXPECT_EQ(Text(), "   Material (DIN EN 1993):  Stahl S235JR (St37-2),  t\xCE\\max\xCEr = 9 mm,  f\xCE\\y,k\xCEr = 235 "
                      "MN/m\xCE/2\xCEr\n"
                      "   Profil IPE200, Biegung um die y-Achse\n"
                      "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  \xC0\xCE\\M\xCEr = 1.10,  Ausnutzung aus \xCC, \xD6, "
                      "\xCC\xCE\\v\xCEr\n"
                      "   Grenzwerte grenz (c/t)\n");
}

TEST_F(Echo_Text, NothingWithoutTheEchoFile)
{
    // Only the global is cleared. echo_ stays open, so Text() can still show that nothing was
    // written to it.
    holz_text_beschreibung = nullptr;
    const STAHL_QUERSCHNITT s = {2, 0, 0, -1, 1};
    STAHL_NACHWEIS c = {};
    Print_Section_Description(&EN, 1, &s, &c, "    ", 0);
    EXPECT_EQ(Print_Steel_Plate_Material(&EN, 2), 0);
    EXPECT_EQ(Text(), "");
}

TEST_F(Echo_Text, EchoRendersInTheViewer)
{
    STAHL_QUERSCHNITT s = {2, 0, 0, 1, 1};
    STAHL_NACHWEIS c = {};
    c.dimensions[0] = 30;
    c.dimensions[1] = 15;
    c.dimensions[2] = 1;
    c.dimensions[3] = 2;
    c.option_b = static_cast<std::int32_t>(1u << 16);
    c.option_c = static_cast<std::int32_t>(5u << 16);
    c.option_d = static_cast<std::int32_t>(0x300u << 16);
    c.beta_1 = c.beta_2 = 1;
    c.length_1 = c.length_2 = 4;
    hook_section = &s;
    hook_check = &c;
    hook_name = "    ";
    Print_Material_And_Interaction(&EN, 1, 1);
    double gamma[1] = {1.0};
    CHECK_DATA data = {212, 1, gamma, 0, nullptr, nullptr, nullptr, 0};
    Print_Check_Method(1, &data, 1);
    const std::string text = Text();
    // Only one heading is looked for, since the point here is that the viewer accepts the markup
    // of a long echo, not its exact wording.
    EXPECT_NE(text.find("Querschnittswerte (Torsion)"), std::string::npos);
    ASSERT_EQ(Render_Paragraph("stahlecho", text), 0);
}

TEST_F(Echo_Text, MethodOfThePlasticInteraction)
{
    // f_y,k of the record in kN/m2: 235000/1.0 * 0.001 = 235.0, 240000/1.1 * 0.001 = 218.2.
    struct Case {
        const char* label;
        int kind;   // 211 DIN EN 1993, other kinds DIN 18800
        std::int32_t option_a, option_b;
        double gamma_m;
        float f_y;
        const char* text;
    };
    // Both cases choose interaction 1, but EN reads it from the upper 16 bits of option_a and DIN
    // from the lower ones, hence 1 << 16 against plain 1.
    const Case cases[] = {
        {"EN", 211, static_cast<std::int32_t>(1u << 16), static_cast<std::int32_t>(1u << 16), 1.0, 235000.0f,
         "   Plastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion 1,  \xC0\xCE\\M\xCEr = 1.00,  \xBB\xCE\\S,d\xCEr = "
         "235.0 MN/m\xCE/2\xCEr\n"
         "   Grenzwerte grenz (c/t)\n"},
        {"DIN", 210, 1, 0, 1.1, 240000.0f,
         "   Plastischer Nachweis (El. 757):  Interaktion 1,  \xC0\xCE\\M\xCEr = 1.10,  \xBB\xCE\\S,d\xCEr = 218.2 "
         "MN/m\xCE/2\xCEr\n"
         "   keine Grenzwerte grenz (b/t)\n"},
    };
    float values[PROFIL_VALUES];
    char type[5];
    STAHL_QUERSCHNITT s = {2, 0, Find_Profile("IPE200", values, type), 0, 1};
    hook_section = &s;
    hook_name = "    IPE200";
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        // Text() is compared as a whole, so each case needs an echo without the lines of the one
        // before.
        Fresh();
        STAHL_NACHWEIS c = {};
        c.option_a = k.option_a;
        c.option_b = k.option_b;
        c.f_y_interaction = k.f_y;
        // c lives for one pass of the loop only, so the hook has to be given its address anew each
        // time.
        hook_check = &c;
        double gamma[1] = {k.gamma_m};
        CHECK_DATA data = {k.kind, 1, gamma, 0, nullptr, nullptr, nullptr, 0};
        Print_Check_Method(1, &data, 0);
        EXPECT_EQ(Text(), k.text);
    }
}

TEST_F(Echo_Text, MethodOfThePartialInternalForces)
{
    // IPE 200 as three plates (flanges 0.10 x 0.0085 m, web 0.1915 x 0.0056 m), EN, gamma_M 1:
    // f = 235000 kN/m2, tau = f/sqrt(3) = 135677 kN/m2.
    // Flange: V_pl = tau b t = 115.3, M_pl,xp = tau t^2 (2b - t)/4 = 135677 * 7.225e-5 * 0.1915/4
    // = 0.47, N_pl = 235000 * 8.5e-4 = 199.75, M_pl = 199.75 * 0.1/4 = 4.99.
    // Web: V_pl = 135677 * 1.0724e-3 = 145.5, M_pl,xp = 135677 * 3.136e-5 * 0.3774/4 = 0.40,
    // N_pl = 252.0, M_pl = 252.0 * 0.1915/4 = 12.07.
    // Shares of b t^3: flanges 6.141e-8 each, web 3.363e-8, sum 1.5646e-7: 0.39, 0.21.
    // Factors: alpha_pl,y 1.102 <= 1.25 gives 1, alpha_pl,z 1.5 gives 1.5/1.25 = 1.2.
    float values[PROFIL_VALUES];
    char type[5];
    STAHL_QUERSCHNITT s = {2, 0, Find_Profile("IPE200", values, type), 0, 1};
    STAHL_NACHWEIS c = {};
    // c starts as zeros and takes its section data from this call, so a failure ends the test
    // here. The two alpha values are set afterwards, so that the call cannot replace the numbers
    // the factors above are worked out from.
    ASSERT_EQ(Member_Section_From_Profile_Default(0, &s, &c, "    IPE200"), 3);
    c.three_plate[TP_ALPHA_PL_Y] = 1.102f;
    c.three_plate[TP_ALPHA_PL_Z] = 1.5f;
    // A 3 in the upper half selects the partial internal forces, where a 1 gave "Interaktion 1".
    c.option_a = static_cast<std::int32_t>(3u << 16);
    hook_section = &s;
    hook_check = &c;
    hook_name = "    IPE200";
    double gamma[1] = {1.0};
    CHECK_DATA data = {211, 1, gamma, 0, nullptr, nullptr, nullptr, 0};
    Print_Check_Method(1, &data, 0);
    // Some literals are split after \xE1 because a hex escape swallows every hex digit that
    // follows, and the next letter, e, is one. The printed shares 0.39, 0.21 and 0.39 add up to
    // 0.99 only through rounding.
    EXPECT_EQ(Text(),
              "   Plastischer Querschnittsnachweis: Teilschnittgr\x94\xE1" "enverfahren ohne Umlagerung:\n"
              "    \xC0\xCE\\M\xCEr = 1.00,  f\xCE\\y,d\xCEr = 235.00 MN/m\xCE/2\xCEr,  \xD6\xCE\\R,d\xCEr = 135.68 "
              "MN/m\xCE/2\xCEr\n"
              "    Faktoren der Biegemomente wegen der Begrenzung nach El. 755:  \xC0\xCE\\M\xC1\xCEr = 1.000,  "
              "\xC0\xCE\\M\xD3\xCEr = 1.200\n"
              "    plastische Grenzschnittgr\x94\xE1" "en der Querschnittsteile in KN,m:\n"
              "     V\xCE\\pl,o\xCEr = 115.3,  M\xCE\\pl,xp,o\xCEr = 0.47,  N\xCE\\pl,o\xCEr = 199.8,  M\xCE\\pl,o\xCEr = 4.99,  "
              "I\xCE\\T,o\xCEr/I\xCE\\T\xCEr = 0.39,  \xBD\xCE\\o\xCEr = 0.00\n"
              "     V\xCE\\pl,s\xCEr = 145.5,  M\xCE\\pl,xp,s\xCEr = 0.40,  N\xCE\\pl,s\xCEr = 252.0,  M\xCE\\pl,s\xCEr = 12.07,  "
              "I\xCE\\T,s\xCEr/I\xCE\\T\xCEr = 0.21\n"
              "     V\xCE\\pl,u\xCEr = 115.3,  M\xCE\\pl,xp,u\xCEr = 0.47,  N\xCE\\pl,u\xCEr = 199.8,  M\xCE\\pl,u\xCEr = 4.99,  "
              "I\xCE\\T,u\xCEr/I\xCE\\T\xCEr = 0.39,  \xBD\xCE\\u\xCEr = 0.00\n"
              "   keine Grenzwerte grenz (c/t)\n");

    // Without the limit of the bending moments, and with redistribution.
    Fresh();
    // Clears bits 4 to 23, then sets that field to 1; the lowest four and highest eight bits keep
    // what they had. The hook still points at c, so the second print sees the change without
    // further setup.
    c.method_word = (c.method_word & ~0xfffff0) | (1 << 4);
    c.option_d = static_cast<std::int32_t>(0x1000u << 16);
    Print_Check_Method(1, &data, 0);
    const std::string text = Text();
    // A backward search from position 0 can match only there, so this tests that the text starts
    // with the heading.
    EXPECT_EQ(text.rfind("   Plastischer Querschnittsnachweis: Teilschnittgr\x94\xE1" "enverfahren mit Umlagerung:\n", 0), 0u)
        << text;
    EXPECT_NE(text.find("    Keine Begrenzung der Grenzbiegemomente.\n"), std::string::npos) << text;
}

}   // namespace
