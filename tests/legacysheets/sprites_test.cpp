#include "legacysheets/sprites.h"

#include "legacysheets/pxgrafik.h"
#include "platform/screen.h"
#include "tests/legacysheets/qt_application.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string kExec = std::string(KARN07_SOURCE_DIR) + "/examples/knoten1/EXEC";

class Sprites : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Need_Application();
    }
    void SetUp() override
    {
        ::setenv("EXEC", kExec.c_str(), 1);
        Screen_Reset();
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxBgc(0xFFFFFF);
        pxClear();
        Px_Set_Transform(0.0, 0.0, 0.0, 1.0, 1.0);
        Px_Record_Clear();
    }
    void TearDown() override
    {
        Px_Set_Transform(0.0, 0.0, 0.0, 1.0, 1.0);
        Screen_Reset();
    }
    static std::vector<std::string> Calls(const std::string& prefix)
    {
        std::vector<std::string> out;
        for (const std::string& line : Px_Recorded())
            if (line.compare(0, prefix.size(), prefix) == 0)
                out.push_back(line);
        return out;
    }
};

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(Sprites, RowForEachSize)
{
    const struct {
        int sheet, s, row;
    } cases[] = {
        // Nails: s clamped to 2 ... 19, row s - 2.
        {SPRITE_NAIL, 1, 0}, {SPRITE_NAIL, 2, 0}, {SPRITE_NAIL, 19, 17}, {SPRITE_NAIL, 25, 17},
        // Wood screws: s rounded up to even, at most 60, row (e - 6) / 2.
        {SPRITE_WOOD_SCREW, 5, 0}, {SPRITE_WOOD_SCREW, 6, 0}, {SPRITE_WOOD_SCREW, 7, 1},
        {SPRITE_WOOD_SCREW, 59, 27}, {SPRITE_WOOD_SCREW, 60, 27}, {SPRITE_WOOD_SCREW, 75, 27},
        // Machine screws: 7 and 8 row 0, floor((s + 1)/2) - 4 up to 56; above
        // that e moved to a multiple of 4: 57 -> 56 (row 24), 58 -> 60 (row
        // 25), 100 -> 88 (row 32).
        {SPRITE_M_SCREW_0, 7, 0}, {SPRITE_M_SCREW_0, 8, 0}, {SPRITE_M_SCREW_0, 55, 24},
        {SPRITE_M_SCREW_1, 56, 24}, {SPRITE_M_SCREW_0, 57, 24}, {SPRITE_M_SCREW_1, 58, 25},
        {SPRITE_M_SCREW_0, 87, 32}, {SPRITE_M_SCREW_0, 100, 32},
        // Washers: k = (s + 5) / 10, row min(k, 32) - 1.
        {SPRITE_WASHER, 5, 0}, {SPRITE_WASHER, 14, 0}, {SPRITE_WASHER, 15, 1}, {SPRITE_WASHER, 400, 31},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sprite_Row_Index(c.sheet, c.s), c.row) << "sheet " << c.sheet << " size " << c.s;
}

TEST_F(Sprites, SpriteLandsWithItsHotSpotOnThePoint)
{
    const struct {
        void (*draw)(int, int, int);
        int s;
        const char* call;
    } cases[] = {
        // Row 17 {64, 31, 82, 49, 73, 40} moved by (100 - 73, 100 - 40).
        {Draw_Nail_Sprite, 25, "pxDrawPartialTransparentDIB \"Nagel_in_Pixel.bmp\" 64 31 82 49 91 91 109 109"},
        // Small sizes of the other kinds take the nail sprite: row 2
        // {15, 4, 18, 8, 17, 6} moved by (83, 94).
        {Draw_KS_Screw_Sprite, 4, "pxDrawPartialTransparentDIB \"Nagel_in_Pixel.bmp\" 15 4 18 8 98 98 101 102"},
        {Draw_Washer_Sprite, 4, "pxDrawPartialTransparentDIB \"Nagel_in_Pixel.bmp\" 15 4 18 8 98 98 101 102"},
        // Wood screw row 27 {126, 231, 188, 292, 157, 261} moved by (-57, -161).
        {Draw_KS_Screw_Sprite, 75,
         "pxDrawPartialTransparentDIB \"KS-Schrauben_in_Pixel.bmp\" 126 231 188 292 69 70 131 131"},
        // Washer row 0 {3244, 790, 3256, 802, 3250, 796} moved by (-3150, -696).
        {Draw_Washer_Sprite, 14,
         "pxDrawPartialTransparentDIB \"Unterlegscheiben_in_Pixel.bmp\" 3244 790 3256 802 94 94 106 106"},
    };
    for (const auto& c : cases) {
        Px_Record_Clear();
        c.draw(100, 100, c.s);
        EXPECT_EQ(Calls("pxDrawPartialTransparentDIB"), std::vector<std::string>{c.call});
    }
    // Machine screws: set 1 row 32 {978, 430, 1153, 582, 1064, 507}; s = 6
    // takes the nail of row 4.
    Px_Record_Clear();
    Draw_M_Screw_Sprite(1064, 507, 100, 1);
    Draw_M_Screw_Sprite(0, 0, 100, 0);
    Draw_M_Screw_Sprite(100, 100, 6, 0);
    const std::vector<std::string> calls = Calls("pxDrawPartialTransparentDIB");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "pxDrawPartialTransparentDIB \"M-Schrauben_in_Pixel.bmp\" 978 430 1153 582 978 430 1153 582");
    EXPECT_EQ(calls[1],
              "pxDrawPartialTransparentDIB \"M-Schrauben_in_Pixel.bmp\" 1157 431 1332 582 -87 -76 88 75");
    EXPECT_NE(calls[2].find("\"Nagel_in_Pixel.bmp\""), std::string::npos);
}

TEST_F(Sprites, SheetsHoldEveryRowAndDrawIt)
{
    const int sheets[] = {SPRITE_NAIL, SPRITE_WOOD_SCREW, SPRITE_M_SCREW_0, SPRITE_M_SCREW_1, SPRITE_WASHER};
    for (int sheet : sheets) {
        const std::string file = Sprite_Sheet_File(sheet);
        const std::string shipped = std::string(KARN07_SOURCE_DIR) + "/data/bitmaps/" + file;
        const std::string example = kExec + "/7r-krn07/" + file;
        EXPECT_EQ(Slurp(shipped), Slurp(example)) << file;
        QImage image(QString::fromStdString(example));
        ASSERT_FALSE(image.isNull()) << file;
        const QRgb transparent = qRgb(0, (sheet == SPRITE_NAIL || sheet == SPRITE_WOOD_SCREW) ? 128 : 130, 0);
        for (int i = 0; i < Sprite_Row_Count(sheet); ++i) {
            const SPRITE_ROW* r = Sprite_Row(sheet, i);
            ASSERT_NE(r, nullptr);
            EXPECT_LT(r->x2, image.width()) << file << " row " << i;
            EXPECT_LT(r->y2, image.height()) << file << " row " << i;
            EXPECT_TRUE(r->x1 <= r->hx && r->hx <= r->x2 && r->y1 <= r->hy && r->hy <= r->y2);
            // Drawn across the hot spot's line (washers have their hole there).
            int drawn = 0;
            for (int x = r->x1; x <= r->x2 && x < image.width(); ++x)
                drawn += (image.pixel(x, r->hy) & 0xFFFFFFu) != (transparent & 0xFFFFFFu);
            EXPECT_GT(drawn, 0) << file << " row " << i;
        }
        EXPECT_EQ(Sprite_Row(sheet, Sprite_Row_Count(sheet)), nullptr);
    }
    // On the screen: the sprite's pixels at the point, the transparent
    // background of the sheet left out around it.
    Draw_Washer_Sprite(300, 300, 100);
    EXPECT_NE(Screen_Pixel(300 + 40, 300) & 0xFFFFFFu, 0xFFFFFFu);
    const SPRITE_ROW* r = Sprite_Row(SPRITE_WASHER, Sprite_Row_Index(SPRITE_WASHER, 100));
    EXPECT_EQ(Screen_Pixel(300 + (r->x1 - r->hx), 300 + (r->y1 - r->hy)) & 0xFFFFFFu, 0xFFFFFFu);
    Screen_Save_Png((std::string(::testing::TempDir()) + "/sprites.png").c_str());
}

TEST_F(Sprites, SizeClasses)
{
    const struct {
        double v;
        int c;
    } cases[] = {{0.0, 1}, {55.09, 1}, {55.1, 2}, {70.1, 3}, {85.0, 3}, {100.0, 4}, {100.1, 5}, {1e9, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(Size_Class(c.v), c.c) << c.v;
}

TEST_F(Sprites, FastenerHeadMarksItsQuarters)
{
    const struct {
        int round, quarters;
        const char* marked;
    } cases[] = {
        {1, 1, "pxFill 17 #43372C"},   // 16 outline points and the centre
        {1, 2, "pxFill 31 #43372C"},   // a half
        {1, 3, "pxFill 34 #43372C"},   // 16 + centre + 16 + centre
        {1, 4, "pxFill 47 #43372C"},   // 46 points and the centre
        {0, 3, "pxFill 8 #43372C"},    // two opposite square quarters
        {0, 4, "pxFill 6 #43372C"},
    };
    for (const auto& c : cases) {
        Px_Record_Clear();
        Draw_Fastener_Head(200, 200, 20, c.round, c.quarters, 0.0);
        const std::vector<std::string> fills = Calls("pxFill");
        ASSERT_EQ(fills.size(), 2u);
        EXPECT_EQ(fills[0], c.round ? "pxFill 60 #FDF8E8" : "pxFill 4 #FDF8E8");
        EXPECT_EQ(fills[1], c.marked) << c.round << " " << c.quarters;
        // The cross: 2.4 r = 24 long through the centre, across and along.
        const std::vector<std::string> lines = Calls("pxLine");
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2], "pxLine 200 188 200 212 #000000");
        EXPECT_EQ(lines[lines.size() - 1], "pxLine 188 200 212 200 #000000");
    }
    // The square's outline, closing edge first: (10, 10) -> (10, -10),
    // pixels trunc(v + 0.5): 10.5 -> 10, -9.5 -> -9.
    Px_Record_Clear();
    Draw_Fastener_Head(200, 200, 20, 0, 0, 0.0);
    EXPECT_EQ(Calls("pxLine")[0], "pxLine 210 210 210 191 #000000");
}

TEST_F(Sprites, WoodGrainLevels)
{
    // A vertex lying on the level: its two edges do not cross it strictly,
    // so only the far edge counts and the level has an odd count.
    const double u[] = {0.0, 20.0, 25.0, 20.0, 0.0};
    const double v[] = {0.0, 0.0, 1.5, 10.0, 10.0};
    std::vector<double> out;
    EXPECT_EQ(Wood_Level_Crossings(5, u, v, 1.5, &out), 1);
    // Level 2.5, in edge order: the closing edge at u = 0, then the edge
    // (25, 1.5)-(20, 10) at u = 25 - 5 * (1 / 8.5).
    ASSERT_EQ(Wood_Level_Crossings(5, u, v, 2.5, &out), 2);
    EXPECT_DOUBLE_EQ(out[0], 0.0);
    EXPECT_DOUBLE_EQ(out[1], 25.0 - 5.0 / 8.5);

    // Drawn along x: levels y = 0.5, 1.5, ... give grain lines in the rows
    // 100, 101, ... (origin -100), each from the left edge.
    const int xs[] = {100, 120, 125, 120, 100};
    const int ys[] = {100, 100, 102, 110, 110};
    Draw_Wood_Polygon(5, xs, ys, 0.0);
    int grain_rows = 0;
    for (const std::string& line : Calls("pxLine")) {
        int x1, y1, x2, y2;
        if (std::sscanf(line.c_str(), "pxLine %d %d %d %d", &x1, &y1, &x2, &y2) == 4 && y1 == y2 && x1 == 100 && y1 >= 100 && y1 <= 109 &&
            line.find("#000000") == std::string::npos && line.find("#FFFFFF") == std::string::npos)
            ++grain_rows;
    }
    EXPECT_EQ(grain_rows, 10);
    // The average colour of the ramp fills first: (240, 204, 157).
    EXPECT_EQ(Calls("pxFill")[0], "pxFill 5 #F0CC9D");

    // A polygon with a point from outside the int range ends promptly.
    const int far_x[] = {INT_MIN, 100, 200};
    const int far_y[] = {INT_MIN, 300, 100};
    Draw_Wood_Polygon(3, far_x, far_y, 0.3);
}

TEST_F(Sprites, WorldFormsConvertPointAndSize)
{
    // Scale 2: (50, 50) -> (100, 100), size 5 -> 10 (nail row 8).
    Px_Set_Transform(0.0, 0.0, 0.0, 2.0, 2.0);
    Draw_Nail_Sprite_World(50.0, 50.0, 5.0);
    const SPRITE_ROW* r = Sprite_Row(SPRITE_NAIL, 8);
    char expected[160];
    std::snprintf(expected, sizeof expected, "pxDrawPartialTransparentDIB \"Nagel_in_Pixel.bmp\" %d %d %d %d %d %d %d %d",
                  r->x1, r->y1, r->x2, r->y2, r->x1 + 100 - r->hx, r->y1 + 100 - r->hy, r->x2 + 100 - r->hx,
                  r->y2 + 100 - r->hy);
    EXPECT_EQ(Calls("pxDrawPartialTransparentDIB"), std::vector<std::string>{expected});
}

} // namespace
