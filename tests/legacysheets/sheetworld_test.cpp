#include "legacysheets/sheetworld.h"

#include "label_sheet_fixture.h"

#include <map>

namespace {

class SheetWorld : public LabelSheet {
protected:
    void SetUp() override
    {
        LabelSheet::SetUp();
        Sheet_Text_Begin(sheet);
    }
    std::map<int, int> Kinds() const
    {
        std::map<int, int> count;
        for (const SHEET_ITEM* i = Sheet_Slot(sheet)->first; i; i = i->next)
            ++count[i->kind];
        return count;
    }
};

TEST_F(SheetWorld, TransformAndItsInverse)
{
    // Scale 2, origin (10, 0): X = 2 * 5 - 10 = 0, Y = 2 * 5 - 0 = 10.
    Set_World_Transform(10.0, 0.0, 0.0, 2.0);
    double x = 5.0, y = 5.0;
    World_To_Pixel(&x, &y);
    EXPECT_DOUBLE_EQ(x, 0.0);
    EXPECT_DOUBLE_EQ(y, 10.0);
    Pixel_To_World(&x, &y);
    EXPECT_DOUBLE_EQ(x, 5.0);
    EXPECT_DOUBLE_EQ(y, 5.0);
    // Turned by 0.4 and back.
    Set_World_Transform(3.0, -4.0, 0.4, 1.5);
    x = 7.25;
    y = -1.5;
    World_To_Pixel(&x, &y);
    Pixel_To_World(&x, &y);
    EXPECT_NEAR(x, 7.25, 1e-12);
    EXPECT_NEAR(y, -1.5, 1e-12);
    // A line ends on the rounded pixels (halves away from zero).
    Set_World_Transform(0.0, 0.0, 0.0, 1.0);
    Sheet_World_Line(1.5, -2.5, 10.4, 20.6);
    const SHEET_ITEM* line = Sheet_Slot(sheet)->last;
    EXPECT_EQ(line->kind, SHEET_ITEM_LINE);
    EXPECT_EQ(line->x, 2);
    EXPECT_EQ(line->y, -3);
    EXPECT_EQ(line->x2, 10);
    EXPECT_EQ(line->y2, 21);
}

TEST_F(SheetWorld, LineSwitchKeepsFilledAreas)
{
    Set_World_Lines(0);
    Sheet_World_Line(0, 0, 10, 10);
    Sheet_Draw_Rect(0, 0, 10, 10);
    Sheet_World_Circle(50, 50, 20);
    Sheet_World_Arc(50, 50, 20, 0.0, 1.0);
    const double xs[] = {0, 10, 10}, ys[] = {0, 0, 10};
    Sheet_World_Polygon(3, xs, ys);
    Sheet_World_Dimension(2, 0, 0, 100, 0, 10);
    EXPECT_EQ(Kinds().count(SHEET_ITEM_LINE), 0u);
    Sheet_Fill_World_Rect(0, 0, 10, 10);
    Sheet_Fill_World_Circle(50, 50, 5);
    // r < 10: steps of pi/32 below pi/2, 16 rectangles, plus the one above.
    EXPECT_EQ(Kinds()[SHEET_ITEM_AREA], 17);
    Set_World_Lines(1);
    Sheet_World_Circle(50, 50, 20);
    EXPECT_EQ(Kinds()[SHEET_ITEM_LINE], 72);
    // The arc from 0 below 1 rad in 5-degree steps: 12 points, 11 lines.
    Sheet_World_Arc(50, 50, 20, 0.0, 1.0);
    EXPECT_EQ(Kinds()[SHEET_ITEM_LINE], 83);
}

TEST_F(SheetWorld, LevelColours)
{
    const struct {
        double value;
        int colour, dark;
    } cases[] = {
        {29.0, 0x000000, 0x000000},
        {30.0, 0x846142, 0x644831},   // RGB 132,97,66 / 100,72,49
        {49.9, 0x846142, 0x644831},
        {50.0, 0x4080C0, 0x000096},   // RGB 64,128,192 / 0,0,150
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Level_Colour(c.value), c.colour) << c.value;
        EXPECT_EQ(Level_Colour_Dark(c.value), c.dark) << c.value;
    }
    EXPECT_DOUBLE_EQ(Level_Threshold(2), 50.0);
    Set_Level_Colour(7, 0x00FF00);   // a larger index sets entry 2
    EXPECT_EQ(Level_Colour(1000.0), 0x00FF00);
    Set_Level_Base(0.0);
    Set_Level_Step(1.0);
    EXPECT_EQ(Level_Colour(1.5), 0x846142);
    Reset_Level_Thresholds();
    EXPECT_EQ(Level_Colour(1.5), 0x000000);
}

TEST_F(SheetWorld, EachFilledPolygonKeepsItsOwnPoints)
{
    Set_Text_Background(0xFF0000);
    const double ax[] = {20, 80, 80, 20}, ay[] = {20, 20, 80, 80};
    Sheet_Fill_World_Polygon(4, ax, ay);
    Set_Text_Background(0x0000FF);
    const double bx[] = {200, 260, 230}, by[] = {20, 20, 80};
    Sheet_Fill_World_Polygon(3, bx, by);
    EXPECT_EQ(Sheet_World_Polygon_Buffers(), 2);
    Sheet_Layout(sheet);
    Sheet_Redraw(sheet);
    int x0 = 0, y0 = 0;
    Sheet_Get_Screen_Origin(sheet, &x0, &y0);
    EXPECT_EQ(Screen_Pixel(x0 + 50, y0 + 50) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(Screen_Pixel(x0 + 230, y0 + 40) & 0xFFFFFFu, 0x0000FFu);
    // Freed with the page.
    Sheet_Clear(sheet);
    EXPECT_EQ(Sheet_World_Polygon_Buffers(), 0);
}

TEST_F(SheetWorld, BoxedAndUnderlinedLabels)
{
    Set_Text_Font(0);
    Set_Text_Background(0x00FF00);
    // "abc" 24 + 3 = 27: the box (x - 3, y + 5) .. (x + 27 + 3, y - 12).
    EXPECT_EQ(Put_Boxed_Label(100, 50, "abc", nullptr), 33);
    const SHEET_ITEM* area = Sheet_Slot(sheet)->first;
    ASSERT_EQ(area->kind, SHEET_ITEM_AREA);
    EXPECT_EQ(area->x, 97);
    EXPECT_EQ(area->y, 55);
    EXPECT_EQ(area->x2, 130);
    EXPECT_EQ(area->y2, 38);
    EXPECT_EQ(area->colour, 0x00FF00);
    EXPECT_EQ(Put_Underlined_Label(100, 80, "abc", nullptr), 31);
    EXPECT_EQ(Put_Boxed_Bold_Label(100, 110, "abc", nullptr), 24 + 5 + 6);
}

} // namespace
