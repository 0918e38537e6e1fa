#include "legacysheets/pxgrafik.h"

#include "platform/screen.h"
#include "tests/legacysheets/golden_picture.h"
#include "tests/legacysheets/qt_application.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

class PxGrafik : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Need_Application();
    }
    void SetUp() override
    {
        Screen_Reset();
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxBgc(0xFFFFFF);
        pxClear();
        pxFgc(0x000000);
        Px_Set_Transform(0.0, 0.0, 0.0, 1.0, 1.0);
        Px_Set_Line_Width(1);
        Px_Set_Line_Style(0);
        Px_Record_Clear();
    }
    void TearDown() override
    {
        Px_Set_Transform(0.0, 0.0, 0.0, 1.0, 1.0);
        Px_Set_Line_Width(1);
        Px_Set_Line_Style(0);
        Screen_Reset();
    }
    // The recorded calls that start with a prefix.
    static std::vector<std::string> Calls(const std::string& prefix)
    {
        std::vector<std::string> out;
        for (const std::string& line : Px_Recorded())
            if (line.compare(0, prefix.size(), prefix) == 0)
                out.push_back(line);
        return out;
    }
};

TEST_F(PxGrafik, TransformTurnsScalesAndGoesBack)
{
    // Initial transform: world and pixel coordinates are the same.
    double x = 3.25, y = -7.5;
    Px_World_To_Pixel(&x, &y);
    EXPECT_DOUBLE_EQ(x, 3.25);
    EXPECT_DOUBLE_EQ(y, -7.5);

    // Angle pi/2: X = cos a * 1 + sin a * 0 = 0, Y = -sin a * 1 + cos a * 0 = -1.
    Px_Set_Transform(0.0, 0.0, M_PI / 2.0, 1.0, 1.0);
    x = 1.0;
    y = 0.0;
    Px_World_To_Pixel(&x, &y);
    EXPECT_NEAR(x, 0.0, 1e-12);
    EXPECT_NEAR(y, -1.0, 1e-12);

    // Back and forth through a general transform gives the point again.
    Px_Set_Transform(2.0, -1.0, 0.7, 40.0, -25.0);
    const double points[][2] = {{0.0, 0.0}, {1.5, -2.25}, {-300.0, 12.0}};
    for (const auto& p : points) {
        x = p[0];
        y = p[1];
        Px_World_To_Pixel(&x, &y);
        double* r = Px_Pixel_To_World(&x, &y);
        EXPECT_EQ(r, &y);
        EXPECT_NEAR(x, p[0], 1e-9);
        EXPECT_NEAR(y, p[1], 1e-9);
    }

    // Only one coordinate: a length, scaled without origin or rotation.
    x = 2.0;
    EXPECT_EQ(Px_World_To_Pixel(&x, nullptr), &x);
    EXPECT_DOUBLE_EQ(x, 80.0);
    y = 2.0;
    EXPECT_EQ(Px_World_To_Pixel(nullptr, &y), nullptr);
    EXPECT_DOUBLE_EQ(y, -50.0);
}

TEST_F(PxGrafik, PixelRoundingIsSafeOutsideTheIntRange)
{
    const struct {
        double v;
        int expected;
    } cases[] = {
        {2.5, 3},
        {-2.5, -3},
        {2.49, 2},
        {-0.4, 0},
        {static_cast<double>(INT_MAX), INT_MAX},
        {static_cast<double>(INT_MIN), INT_MIN},
        {3.0e9, INT_MIN},
        {-3.0e9, INT_MIN},
        {std::numeric_limits<double>::quiet_NaN(), INT_MIN},
        {std::numeric_limits<double>::infinity(), INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Px_Round(c.v), c.expected) << c.v;

    // A huge scale puts the line far outside: it is clipped, nothing breaks.
    Px_Set_Transform(0.0, 0.0, 0.0, 1e300, 1e300);
    Px_Line(0.0, 0.0, 1.0, 1.0);
    Px_Fill_Polygon(3, std::vector<double>{0.0, 1.0, 2.0}.data(), std::vector<double>{0.0, 1.0, 0.0}.data());
    EXPECT_FALSE(Calls("pxLine 0 0 -2147483648 -2147483648").empty());
}

TEST_F(PxGrafik, ThickLineRule)
{
    const struct {
        int width, style;
        double x1, y1, x2, y2;
        std::vector<std::string> lines;
    } cases[] = {
        {0, 0, 0, 0, 50, 0, {}},
        {1, 0, 0, 0, 50, 0, {"pxLine 0 0 50 0 #000000"}},
        // Width 2 with a style: offsets +1 and 0 on Y (50 - 0 > 0 - 0).
        {2, 3, 0, 0, 50, 0, {"pxLine 0 1 50 1 #000000", "pxLine 0 0 50 0 #000000"}},
        // Width 2 without a style: the thick line of the screen.
        {2, 0, 0, 0, 50, 0, {"pxTkLn 0 0 50 0 2 #000000"}},
        // (100, 0) to (0, 10): X2 - X1 = -100 is not greater than 10, so the
        // offsets +1, 0, -1 go on X.
        {3, 1, 100, 0, 0, 10,
         {"pxLine 101 0 1 10 #000000", "pxLine 100 0 0 10 #000000", "pxLine 99 0 -1 10 #000000"}},
        {4, 1, 0, 0, 50, 0, {"pxTkLn 0 0 50 0 4 #000000"}},
    };
    for (const auto& c : cases) {
        Px_Record_Clear();
        Px_Set_Line_Width(c.width);
        Px_Set_Line_Style(c.style);
        Px_Line(c.x1, c.y1, c.x2, c.y2);
        std::vector<std::string> got = Calls("pxLine");
        for (const std::string& s : Calls("pxTkLn"))
            got.push_back(s);
        EXPECT_EQ(got, c.lines) << "width " << c.width << " style " << c.style;
    }
}

TEST_F(PxGrafik, DotsOfLineWidths)
{
    // r = width / 2 rounded half away from zero: 1 -> 1, 2 -> 1, 3 -> 2, 4 -> 2.
    const struct {
        int width;
        bool polygon;
    } cases[] = {{1, false}, {2, false}, {3, true}, {4, true}};
    for (const auto& c : cases) {
        Px_Record_Clear();
        pxClear();
        Px_Set_Line_Width(c.width);
        Px_Dot(100.0, 100.0);
        EXPECT_EQ(Calls("pxFill 72").size(), c.polygon ? 1u : 0u) << c.width;
        EXPECT_EQ(Screen_Pixel(100, 100) & 0xFFFFFFu, 0u);
        // The 72-gon of radius 2 reaches one pixel beside the centre.
        EXPECT_EQ((Screen_Pixel(101, 100) & 0xFFFFFFu) == 0u, c.polygon) << c.width;
    }
}

TEST_F(PxGrafik, VerticalBarUsesAQuarterTurn)
{
    // Vertical: angle pi/2, u = sin * w/2 = 5, v ~ 0: corners x = 45 and 55.
    Px_Bar(50.0, 10.0, 50.0, 60.0, 10.0, nullptr);
    EXPECT_EQ(Calls("pxFill 4").size(), 1u);
    EXPECT_EQ(Screen_Pixel(46, 30) & 0xFFFFFFu, 0u);
    EXPECT_EQ(Screen_Pixel(54, 30) & 0xFFFFFFu, 0u);
    EXPECT_EQ(Screen_Pixel(43, 30) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(Screen_Pixel(57, 30) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST_F(PxGrafik, ArrowHeadIsClampedToTheLine)
{
    // Line of length 10 along x; head 30 long and 40 wide: L' = 10, W' = 10.
    // Barbs at (0, -5) and (0, 5), tip at (10, 0).
    Px_Arrow(0.0, 0.0, 10.0, 0.0, 30.0, 40.0, 0);
    const std::vector<std::string> expected = {"pxLine 0 0 10 0 #000000", "pxLine 10 0 0 -5 #000000",
                                               "pxLine 0 5 10 0 #000000"};
    EXPECT_EQ(Calls("pxLine"), expected);
}

TEST_F(PxGrafik, LengthLabels)
{
    const struct {
        double length;
        int drawn;
        const char* text;
        const char* raised;
    } cases[] = {
        // 0.008 rounds to 0.008 < 0.01: nothing.
        {0.008, 0, "", ""},
        // c = 12.5, m = 12, f = 0.5 in [0.25, 0.75): "12" and the raised 5.
        {0.125, 1, "12", "5"},
        // c = 12.8, f = 0.8: "%.0f" of 12.8 = "13", no raised text.
        {0.128, 1, "13", ""},
        // c = 125.5, m = 125; 125.5 - 0.75 - 125 < 0 keeps m: "1.25" and 5.
        {1.255, 1, "1.25", "5"},
        // c = 125.8: 125.8 - 0.75 - 125 = 0.05 >= 0 gives m = 126: "1.26".
        {1.258, 1, "1.26", ""},
    };
    for (const auto& c : cases) {
        char text[32], raised[8];
        EXPECT_EQ(Px_Length_Label(c.length, text, sizeof text, raised, sizeof raised), c.drawn) << c.length;
        EXPECT_STREQ(text, c.text) << c.length;
        EXPECT_STREQ(raised, c.raised) << c.length;
    }
    // Drawn: the three lines and the two texts; 0.008 draws nothing at all.
    Px_Length_Dimension(2, 0.0, 0.0, 0.008, 0.0, 10.0);
    EXPECT_TRUE(Calls("pxLine").empty());
    Px_Set_Transform(0.0, 0.0, 0.0, 100.0, 100.0);
    Px_Length_Dimension(2, 1.0, 1.0, 1.125, 1.0, 10.0);
    EXPECT_EQ(Calls("pxLine").size(), 3u);
    ASSERT_EQ(Calls("pxGBTt").size(), 2u);
    EXPECT_NE(Calls("pxGBTt")[0].find("\"12\""), std::string::npos);
    EXPECT_NE(Calls("pxGBTt")[1].find("\"5\""), std::string::npos);
    // The dimension line runs 5 pixels beyond both ends: 100 - 5 ... 112.5 + 5.
    EXPECT_EQ(Calls("pxLine")[0], "pxLine 95 100 118 100 #000000");
}

TEST_F(PxGrafik, StateTextColours)
{
    const struct {
        int state, code;
    } cases[] = {{0, -1}, {-1, -6}, {1, -9}, {5, -9}};
    for (const auto& c : cases) {
        EXPECT_EQ(State_Text_Colour(c.state), c.code);
        Px_Record_Clear();
        pxFgc(0x123456);
        State_Text(10, 20, "Ab", 4096, c.state);
        char colour[16];
        std::snprintf(colour, sizeof colour, "#%06X", GetNUVColor(c.code));
        ASSERT_EQ(Calls("pxText").size(), 1u);
        EXPECT_NE(Calls("pxText")[0].find(colour), std::string::npos) << c.state;
        EXPECT_EQ(pxQFgc(), 0x123456);
    }
}

TEST_F(PxGrafik, FieldBackgroundKeepsOrRestoresItsColour)
{
    // (x - 1, y + 3) .. (x + 8 * 2.5 = 30, y - 10).
    Field_Background(10, 50, 2.5, 0x00FF00);
    EXPECT_EQ(Calls("pxRect"), std::vector<std::string>{"pxRect 9 53 30 40 #00FF00"});
    EXPECT_EQ(pxQFgc(), 0x00FF00);
    pxFgc(0x0000FF);
    Field_Background_Default(10, 50, 2.0);
    EXPECT_EQ(pxQFgc(), 0x0000FF);
}

TEST_F(PxGrafik, TextWidthAddsTheAllowances)
{
    const int plain = Px_Text_Width("Feld", 4096);
    const int bold = Px_Text_Width("Feld", 4096 | 0x10000);
    EXPECT_GT(plain, 3);
    EXPECT_EQ(bold, plain + 2);
    EXPECT_EQ(Px_Text_Width("", 4096), 3);
}

TEST_F(PxGrafik, LighteningInHueLightnessSaturation)
{
    const struct {
        int r, g, b;
        double p;
        int er, eg, eb;
    } cases[] = {
        // Black: lightness 0 stays black for any percentage.
        {0, 0, 0, 50.0, 0, 0, 0},
        {0, 0, 0, -30.0, 0, 0, 0},
        // Pure red at 0 %: hue exactly 1 is taken as hue 0, (v, mn, mn) =
        // (1, 0, 0).
        {255, 0, 0, 0.0, 255, 0, 0},
        // Red + 50 %: l = 0.5 -> 0.75, s = 1, v = 0.75 + 1 - 0.75 = 1,
        // mn = 2 * 0.75 - 1 = 0.5 -> (255, 127.5 -> 128, 128).
        {255, 0, 0, 50.0, 255, 128, 128},
        // Grey 100 + 50 %: s = 0, l' = 1.5 * 100/255, v = l' -> 150 each.
        {100, 100, 100, 50.0, 150, 150, 150},
        // White + 50 %: l' = 1.5, v = 1.5 -> 382.5 -> 383, not limited.
        {255, 255, 255, 50.0, 383, 383, 383},
    };
    for (const auto& c : cases) {
        int r = c.r, g = c.g, b = c.b;
        Lighten_RGB(&r, &g, &b, c.p);
        EXPECT_EQ(r, c.er) << c.r << " " << c.g << " " << c.b << " " << c.p;
        EXPECT_EQ(g, c.eg);
        EXPECT_EQ(b, c.eb);
    }
    // The palette index: white lightened stays white (the nearest colour).
    EXPECT_EQ(Lighten_Color_Index(0xFFFFFF, 50.0), 0xFFFFFF);
    EXPECT_EQ(Lighten_Color_Index(0x646464, 50.0), 0x969696);
}


TEST_F(PxGrafik, BoxTextAlignmentCodes)
{
    // 200 + h + v: h 4 for k = 1, 2 for k = 4, else 1; v 0 for c = 0, 8 for
    // c = 4, else 24.
    const struct {
        int c, k, code;
    } cases[] = {
        {0, 1, 204}, {4, 1, 212}, {2, 1, 228}, {0, 4, 202}, {4, 4, 210},
        {7, 4, 226}, {0, 0, 201}, {4, 2, 209}, {-1, 9, 225},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Px_Box_Text_Code(c.c, c.k), c.code) << c.c << " " << c.k;
        Px_Record_Clear();
        Px_Box_Text(50.0, 60.0, "Ab", 4096, c.c, c.k);
        const std::string expected = "pxBTxt 45 55 55 65 \"Ab\" " + std::to_string(c.code) + " ";
        ASSERT_EQ(Calls("pxBTxt").size(), 1u);
        EXPECT_EQ(Calls("pxBTxt")[0].compare(0, expected.size(), expected), 0) << Calls("pxBTxt")[0];
    }
    // The vertical codes 0 and 4 no longer give the same picture: the text
    // hangs from the box's top in one, is centred on the point in the other.
    auto drawn = [](int c) {
        pxFgc(0xFFFFFF);
        pxRect(0, 0, 200, 200);
        pxFgc(0x000000);
        Px_Box_Text(50.0, 60.0, "Ab", 4096, c, 0);
        return Screen_Image_Copy().copy(0, 0, 200, 200);
    };
    EXPECT_NE(drawn(0), drawn(4));
    EXPECT_NE(drawn(4), drawn(2));
}

TEST_F(PxGrafik, DimensionTextsAtTheirPoints)
{
    // (1, 1) - (1.125, 1) at 100 px/m: phi = 0, the main text centred
    // (code 210) on p8 = (1.0625 * 100, (1 + 10/100) * 100) = (106.25, 110)
    // -> (106, 110), written 12 pixels high along pi - 0; the raised text
    // 8.4 high on p9, k = 1 and e = 10: y = 110 + 10/2 = 115, x half the
    // two widths before p8.
    Px_Set_Transform(0.0, 0.0, 0.0, 100.0, 100.0);
    Px_Length_Dimension(2, 1.0, 1.0, 1.125, 1.0, 10.0);
    const std::vector<std::string> texts = Calls("pxGBTt");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rfind("pxGBTt 106 110 106 110 \"12\" 210 h 12.00 dir 3.1416 ", 0), 0u) << texts[0];
    EXPECT_NE(texts[1].find(" 115 \"5\" 210 h 8.40 dir 3.1416 "), std::string::npos) << texts[1];
    int w12 = 0, w5 = 0, h = 0;
    pxExpF(0.7);
    pxSpac(0.1);
    pxChH(12.0);
    pxQGTX("12", 2, &w12, &h);
    pxChH(8.4);
    pxQGTX("5", 1, &w5, &h);
    const int x9 = Px_Round(106.25 - (w12 + w5) / 2.0);
    EXPECT_EQ(texts[1].rfind("pxGBTt " + std::to_string(x9) + " 115 " + std::to_string(x9) + " 115 ", 0), 0u)
        << texts[1];
    // A vertical line upwards (world y up): phi = pi/2, the text turned by
    // pi - pi/2 so that it reads upwards along the line.
    Px_Record_Clear();
    Px_Set_Transform(0.0, 3.0, 0.0, 100.0, -100.0);
    Px_Length_Dimension(2, 1.0, 1.0, 1.0, 1.5, 10.0);
    ASSERT_FALSE(Calls("pxGBTt").empty());
    EXPECT_NE(Calls("pxGBTt")[0].find("\"50\" 210 h 12.00 dir 1.5708 "), std::string::npos) << Calls("pxGBTt")[0];
}

TEST_F(PxGrafik, DimensionsAndBoxTextsPicture)
{
    // World y up, 100 pixels per metre, the world origin 3 m below the top.
    Px_Set_Transform(0.0, 3.0, 0.0, 100.0, -100.0);
    Px_Length_Dimension(2, 0.3, 2.4, 1.555, 2.4, 15.0);
    Px_Length_Dimension(2, 0.3, 1.2, 1.3, 1.9, 15.0);
    Px_Length_Dimension(2, 1.9, 1.0, 1.9, 2.125, 15.0);
    Px_Length_Dimension(2, 1.5, 0.4, 0.3, 0.4, 15.0);
    const int vertical[3] = {0, 4, 2}, horizontal[3] = {0, 4, 1};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double x = 2.4 + 0.55 * j, y = 2.5 - 0.6 * i;
            Px_Line(x - 0.05, y, x + 0.05, y);
            Px_Line(x, y - 0.05, x, y + 0.05);
            Px_Box_Text(x, y, "Ab", 4096, vertical[i], horizontal[j]);
        }
    Compare_Golden(Screen_Image_Copy().copy(0, 0, 420, 300), "pxgrafik_texte.png");
}

} // namespace
