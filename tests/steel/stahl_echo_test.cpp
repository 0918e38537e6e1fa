#include "steel/stahlnw.h"

#include <gtest/gtest.h>

#include "testhilfe.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "materials/holznw.h"
#include "outputlist/iulxwrt.h"
#include "steel/profil.h"

namespace {

const std::string SHIPPED_DATA = std::string(KARN07_SOURCE_DIR) + "/data";
constexpr STAHL_NORM EN = {1, 0};

// The host's records handed out by the test's check hook.
STAHL_QUERSCHNITT* hook_section = nullptr;
STAHL_NACHWEIS* hook_check = nullptr;
const char* hook_name = nullptr;
BLECH_BESCHREIBUNG* hook_plate = nullptr;
double* hook_thickness = nullptr;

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

class Echo_Text : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("DATA", SHIPPED_DATA.c_str(), 1);
        Profile_Cache_Clear();
        Invalidate_Section_Request();
        outline_switch = 0;
        echo_ = std::tmpfile();
        holz_text_beschreibung = echo_;
        Set_Check_Slot_Hook(Hook);
    }
    void TearDown() override
    {
        Set_Check_Slot_Hook(nullptr);
        holz_text_beschreibung = nullptr;
        std::fclose(echo_);
        Invalidate_Section_Request();
        Profile_Cache_Clear();
        unsetenv("DATA");
    }
    std::string Text() { return Stream_Text(echo_); }
    FILE* echo_ = nullptr;
};

TEST_F(Echo_Text, CatalogueProfileInPlaneMode)
{
    float values[PROFIL_VALUES];
    char type[5];
    const STAHL_QUERSCHNITT s = {2, 0, Find_Profile("IPE200", values, type), 0, 1};
    STAHL_NACHWEIS c = {};
    Print_Section_Description(&EN, 1, &s, &c, "    IPE200", 0);
    EXPECT_EQ(Text(), "   Profil IPE200, Biegung um die y-Achse\n");
}

TEST_F(Echo_Text, ParametricISection)
{
    // I h 30, b 15, s 1, t 2 on its centre lines (thin walls, without their own t^3 terms):
    // A = 2 * 15 * 2 + 28 * 1 = 88, I = 2 * 30 * 14^2 + 1 * 28^3/12 = 11760 + 1829.3 = 13589.3.
    const STAHL_QUERSCHNITT s = {2, 0, 0, 1, 1};
    STAHL_NACHWEIS c = {};
    c.dimensions[0] = 30;
    c.dimensions[1] = 15;
    c.dimensions[2] = 1;
    c.dimensions[3] = 2;
    Print_Section_Description(&EN, 1, &s, &c, "    ", 0);
    EXPECT_EQ(Text(), "   Querschnitts-Typ 1:  I-Querschnitt\n"
                      "   Querschnittsgeometrie:  h = 30.0 cm,  s = 1.0 cm,  b = 15.0 cm,  t = 2.0 cm\n"
                      "   Querschnittswerte:  A = 88.0 cm\xCE/2\xCEr,  I\xCE\\m\xCEr = 13589.3 cm\xCE/4\xCEr\n");
}

TEST_F(Echo_Text, GeneralSection)
{
    const STAHL_QUERSCHNITT s = {2, 0, 0, -1, 1};
    STAHL_NACHWEIS c = {};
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
    c.option_b = static_cast<std::int32_t>(1u << 16);
    hook_section = &s;
    hook_check = &c;
    hook_name = "    IPE200";
    Print_Material_And_Interaction(&EN, 1, 0);
    double gamma[1] = {1.1};
    CHECK_DATA data = {212, 1, gamma, 0, nullptr, nullptr, nullptr, 0};
    Print_Check_Method(1, &data, 0);
    EXPECT_EQ(Text(), "   Material (DIN EN 1993):  Stahl S235JR (St37-2),  t\xCE\\max\xCEr = 9 mm,  f\xCE\\y,k\xCEr = 235 "
                      "MN/m\xCE/2\xCEr\n"
                      "   Profil IPE200, Biegung um die y-Achse\n"
                      "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  \xC0\xCE\\M\xCEr = 1.10,  Ausnutzung aus \xCC, \xD6, "
                      "\xCC\xCE\\v\xCEr\n"
                      "   Grenzwerte grenz (c/t)\n");
}

TEST_F(Echo_Text, NothingWithoutTheEchoFile)
{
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
    EXPECT_NE(text.find("Querschnittswerte (Torsion)"), std::string::npos);
    const std::string document = testing::TempDir() + "/stahlecho.ulx";
    const std::string pdf = testing::TempDir() + "/stahlecho.pdf";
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
