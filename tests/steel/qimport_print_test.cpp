#include "steel/qimport.h"

#include <gtest/gtest.h>

#include "testhilfe.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/screen.h"

namespace {


std::string Printed(const Imported_Section* r)
{
    FILE* list = std::tmpfile();
    Print_Thin_Walled_Section(list, r);
    std::rewind(list);
    std::string text;
    for (int c; (c = std::fgetc(list)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(list);
    return text;
}

Imported_Section* Make(const char* name, const char* text)
{
    Imported_Section* r = New_Imported_Section();
    Set_Imported_Section(r, IMPORTED_THIN_WALLED, name, text);
    return r;
}

// An L of legs 10 cm (up) and 6 cm (across), walls 1 cm, centroid (1.5, 3.5).
const char* L_TEXT =
    "\nOBJECT\n1 1000 1001\n\xAEL-Sonder                \xAF\n"
    "\nVALUES\n.A__ 16\n.EY_ 1.5\n.EZ_ 3.5\n.W1- -12.5\n"
    "\nNODES 3\n1 0 10\n2 0 0\n3 6 0\n"
    "\nLINES 2\n1 1 2 1\n2 2 3 1\n";

class Imported_Section_Print : public testing::Test {
protected:
    void SetUp() override
    {
        Clear_Imported_Sections();
        Set_Section_Graphic_Factor(1710);
    }
    void TearDown() override { Clear_Imported_Sections(); }
};

}  // namespace

TEST_F(Imported_Section_Print, ThinWalledGraphicAndTables)
{
    Imported_Section* r = Make("L-Sonder", L_TEXT);
    const std::string text = Printed(r);
    const std::string golden_path = std::string(KARN07_TEST_DIR) + "/data/l_querschnitt.lst";
    if (const char* write = std::getenv("KARN07_WRITE_GOLDEN"); write && *write) {
        std::ofstream(golden_path, std::ios::binary) << text;
    }
    EXPECT_EQ(text, Slurp(golden_path));

    // Extents y 0..6 + 1, z 0..10 + 1: e = 7, g = 11; c = sqrt(18^2/4 + 77/2) - 9 = 1.93160;
    // padded 8.93160 x 12.93160, e/g = 0.690679 < 7/9: 9 cm high, 6.21611 cm wide,
    // text margin 6.21611 + 1.5 = 7.71611.
    EXPECT_NE(text.find("#SETMARGINS\n257 7.716"), std::string::npos);
    // The picture's box in mm: centre (3, 5) cm, half widths 4.46580 and 6.46580 cm.
    EXPECT_NE(text.find("\n74.6580"), std::string::npos);
    EXPECT_NE(text.find("\xAEm\xAF"), std::string::npos);
    EXPECT_NE(text.find("\xAES\xAF"), std::string::npos);

    // Wide section: 20 x 2 cm -> 7 cm wide, margin 8.5.
    Imported_Section* wide = Make("Breit", "\nNODES 2\n1 0 0\n2 20 0\n\nLINES 1\n1 1 2 2\n");
    const std::string wide_text = Printed(wide);
    EXPECT_NE(wide_text.find("#SETMARGINS\n257 8.500000 0\n"), std::string::npos);
    EXPECT_EQ(wide_text.find("\xAEm\xAF"), std::string::npos);  // no axes without .EY_/.EZ_
    EXPECT_EQ(wide_text.find("\xAES\xAF"), std::string::npos);

    // A tall section is drawn 9 cm high: size 1710 * w * 9.
    Imported_Section* tall = Make("Hoch", "\nNODES 2\n1 0 0\n2 0 30\n\nLINES 1\n1 1 2 1\n");
    const std::string tall_text = Printed(tall);
    // e = 1, g = 31: c = sqrt(16^2 + 15.5) - 16 = 0.477226; w = 9 * 1.477226 / 31.477226
    // = 0.422369; size = trunc(1710 * 0.422369 * 9) = 6500.
    EXPECT_NE(tall_text.find("\n6500\n"), std::string::npos);

    // A line naming an unknown node: nothing at all.
    Imported_Section* broken = Make("Kaputt", "\nNODES 1\n1 0 0\n\nLINES 1\n1 1 2 1\n");
    EXPECT_EQ(Printed(broken), "");
}

TEST_F(Imported_Section_Print, ListRendersInTheViewer)
{
    Imported_Section* r = Make("L-Sonder", L_TEXT);
    Select_Imported_Section(r);
    const std::string document = testing::TempDir() + "/querschnitt.ulx";
    const std::string pdf = testing::TempDir() + "/querschnitt.pdf";
    FILE* list = std::fopen(document.c_str(), "wb");
    ASSERT_NE(list, nullptr);
    std::fputs("#ULX_FLAGS 640\n#ULX_LAYOUT 4113\n", list);
    Print_Selected_Imported_Sections(list);
    std::fclose(list);
    std::remove(pdf.c_str());
    const std::string command = std::string(KARN07_ULX2PDF) + " " + document + " " + pdf;
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_GT(Slurp(pdf).size(), 1000u);
}

TEST_F(Imported_Section_Print, PreviewFillsTheWallsOnTheScreen)
{
    Imported_Section* r = Make("L", "\nPICTURE\n2\n0 0 0 0.4 0.1\n0 0 0.4 0 0.1\n");
    Draw_Imported_Section_Preview(r, 100, 100, 300, 300, 10, 3);
    // Scale 180 px per unit, centre (200, 200): the first wall runs from
    // (200, 200) to (200, 272), 18 px wide; a point inside it has the wall colour.
    EXPECT_EQ(Screen_Pixel(200, 240) & 0xFFFFFF, static_cast<unsigned>(Nearest_Color_Index(128, 192, 192)));
    // Outside the walls the background.
    EXPECT_EQ(Screen_Pixel(280, 150) & 0xFFFFFF, static_cast<unsigned>(Nearest_Color_Index(255, 251, 240)));

    // A filter of the other type draws only the background.
    Draw_Imported_Section_Preview(r, 100, 100, 300, 300, 10, 2);
    EXPECT_EQ(Screen_Pixel(200, 240) & 0xFFFFFF, static_cast<unsigned>(Nearest_Color_Index(255, 251, 240)));
}
