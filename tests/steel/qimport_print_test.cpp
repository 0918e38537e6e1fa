#include "steel/qimport.h"

#include <gtest/gtest.h>

#include "testhilfe.h"

#include <cmath>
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

// A section whose numbers reach the output list unchecked (a conversion
// file, a host's text) is drawn only when every size, scale and position
// of its picture is a finite number; otherwise the list names it and says
// why, with the line of its text that holds the number.
TEST_F(Imported_Section_Print, SectionWhoseSizesAreNotFiniteIsNotDrawnAndSaysWhy)
{
    const std::string l_text = L_TEXT;
    auto l_with = [&](const std::string& line, const std::string& by) {
        std::string t = l_text;
        return t.replace(t.find(line), line.size(), by);
    };
    struct Case {
        const char* what;
        std::string text;
        int line;
        std::string why;
    };
    const std::string sizes = "Gr\x94\xE1" "e und Ma\xE1stab der Abbildung sind mit ";
    const std::string node = " enth\x84lt keine endliche Zahl (erwartet: Nummer, y, z)";
    const Case cases[] = {
        // The fuzz finding: node 1 at z = 2.2e165 cm, the others at z = 0;
        // the margin squares the height 2.2e165 cm to 4.9e330.
        {"Fund des Fuzzers", Slurp(std::string(KARN07_SOURCE_DIR) + "/fuzz/corpus/qimport_xprt/riesige_koordinate"),
         13, sizes + "z = 2.22222e+165 cm keine endlichen Zahlen"},
        // Height 2e165 + 1 cm, squared beyond 1.8e308.
        {"riesige Koordinate", l_with("1 0 10\n", "1 0 2e165\n"), 13,
         sizes + "z = 2e+165 cm keine endlichen Zahlen"},
        {"nan", l_with("2 0 0\n", "2 nan 0\n"), 14, "NODES: Knoten 2" + node},
        {"keine Zahl", l_with("2 0 0\n", "2 abc 0\n"), 14, "NODES: Knoten 2" + node},
        {"Dicke inf", l_with("2 2 3 1\n", "2 2 3 inf\n"), 19,
         "LINES: Linie 2 enth\x84lt keine endliche Zahl (erwartet: Nummer, Knoten A, Knoten B, Dicke)"},
        // Width 6 + 1e300 cm, squared beyond the range.
        {"riesige Dicke", l_with("2 2 3 1\n", "2 2 3 1e300\n"), 19,
         sizes + "Dicke = 1e+300 cm keine endlichen Zahlen"},
        // The centroid in mm: 1.7e309.
        {"Schwerpunkt", l_with(".EY_ 1.5\n", ".EY_ 1.7e308\n"), 8,
         sizes + ".EY_ = 1.7e+308 cm keine endlichen Zahlen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Imported_Section* r = Make("L-Sonder", c.text.c_str());
        EXPECT_EQ(Printed(r), "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: L-Sonder                \n"
                              " importiert aus dem Programm \xCEH\xCE_7R-ZELO\xCEr,  Typ: d\x81nnwandig\n"
                              " 1 0 -1 -1 0\n Abbildung\n     nicht dargestellt: Zeile " +
                                  std::to_string(c.line) + " der Querschnittsdaten:\n     " + c.why +
                                  "\n#END_OF_TEXT\n");
    }

    // A factor whose size no int of the list holds: 2147483647 x 6.216 x 9.
    Set_Section_Graphic_Factor(2147483647);
    const std::string text = Printed(Make("L-Sonder", L_TEXT));
    EXPECT_NE(text.find("     nicht dargestellt:\n     die Gr\x94\xE1" "e der Abbildung ist mit dem Faktor 2147483647 "
                        "keine ganze Zahl der Liste\n"),
              std::string::npos);
    EXPECT_EQ(text.find("#SHOWGRAFIC"), std::string::npos);
    Set_Section_Graphic_Factor(1710);

    // An arrow from a point whose position in mm is beyond the range, or
    // is no number, writes nothing.
    FILE* list = std::tmpfile();
    Draw_Axis_Arrow(list, 1e308, 0, 1e308, 1, "m", -1, 1, -1, 1, 10, 1);
    Draw_Axis_Arrow(list, std::nan(""), 0, 1, 0, "n", -1, 1, -1, 1, 10, 1);
    EXPECT_EQ(Stream_Text(list), "");
    std::fclose(list);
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

    // A wall or polygon with a corner beyond the screen's int range
    // (180 px per unit times 1e307) is left out; the others are drawn.
    Imported_Section* far = Make("F", "\nPICTURE\n2\n0 0 1e307 0 0.1\n0 0 0 0.4 0.1\n");
    Draw_Imported_Section_Preview(far, 100, 100, 300, 300, 10, 3);
    EXPECT_EQ(Screen_Pixel(200, 240) & 0xFFFFFF, static_cast<unsigned>(Nearest_Color_Index(128, 192, 192)));
    EXPECT_EQ(Screen_Pixel(280, 200) & 0xFFFFFF, static_cast<unsigned>(Nearest_Color_Index(255, 251, 240)));
    Imported_Section* block = New_Imported_Section();
    Set_Imported_Section(block, IMPORTED_THICK_WALLED, "B", "\nPICTURE\n0\n3\n0 0\n0.4 0\n0.2 -1e307\n");
    Draw_Imported_Section_Preview(block, 100, 100, 300, 300, 10, 3);
    EXPECT_EQ(Screen_Pixel(220, 195) & 0xFFFFFF, static_cast<unsigned>(Nearest_Color_Index(255, 251, 240)));
}
