#include "legacysheets/sheettext.h"

#include "label_sheet_fixture.h"

#include <string>
#include <vector>

namespace {

// Sheets with the label state on a property sheet at the screen's origin.
class SheetLabels : public LabelSheet {
protected:
    std::vector<const SHEET_ITEM*> Items() const
    {
        std::vector<const SHEET_ITEM*> out;
        for (const SHEET_ITEM* i = Sheet_Slot(sheet)->first; i; i = i->next)
            out.push_back(i);
        return out;
    }
};

// Font 0 measures 8 pixels per character: widths by hand.
constexpr int CELL = 8;
const int on = 1;
const int off = 0;

TEST_F(SheetLabels, NoSheetAddsNothing)
{
    EXPECT_EQ(Current_Text_Sheet(), -1);
    EXPECT_EQ(Put_Text_Label(10, 10, "abc", &on), 0);
    EXPECT_EQ(Put_Bold_Text_Label(10, 10, "abc", &on), 0);
    EXPECT_EQ(Put_Formatted_Label(10, 10, "%d", 5), 0);
    EXPECT_EQ(Items().size(), 0u);
}

TEST_F(SheetLabels, EmptyTextsAndTheStyleAllowance)
{
    Sheet_Text_Begin(sheet);
    Set_Text_Font(0);
    EXPECT_EQ(Put_Text_Label(10, 20, "", &on), 0);
    EXPECT_EQ(Put_Bold_Text_Label(10, 20, "", &on), 2);
    Set_Text_Font(0 | LABEL_LIGHT_BOLD);
    EXPECT_EQ(Put_Text_Label(10, 20, "", &on), 2);
    // "abc" = 24 px: 24 + 3, and 2 more with a style bit.
    EXPECT_EQ(Put_Text_Label(10, 20, "abc", &on), 3 * CELL + 3 + 2);
    Set_Text_Font(0);
    EXPECT_EQ(Put_Text_Label(10, 20, "abc", &on), 3 * CELL + 3);
    EXPECT_EQ(Put_Bold_Text_Label(10, 20, "abc", &on), 3 * CELL + 5);
    EXPECT_EQ(Put_Formatted_Label(10, 20, "%d-%s", 42, "x"), 4 * CELL + 3);
}

TEST_F(SheetLabels, EscapeSegments)
{
    const struct {
        const char* text;
        int cells;
    } cases[] = {
        {"ab", 2},
        // Two plain, a bold segment of two, a plain rest: all three parts.
        {"ab\xCE" "Bcd\xCE" "bef", 6},
        {"ab\xCE" "bcd\xCE" "Bef", 6},
        // A one-character bold segment is not counted.
        {"ab\xCE" "Bc\xCE" "bef", 4},
        // Other codes (sub- and superscripts) add nothing.
        {"ab\xCE" "Ucd\xCE" "uef", 4},
        {"ab\xCE" "Hcd\xCE" "hef", 4},
        // A colour segment counts the text after its first blank.
        {"\xCE" "C12 rot\xCE" "c", 3},
        {"x\xCE" "C12 rot blau\xCE" "cy", 10},
        {"ab\xCE" "C12 \xCE" "cef", 4},
        {"ab\xCE" "C12\xCE" "cef", 4},
        // A closing escape with only its letter after it ends the text.
        {"ab\xCE" "Bcd\xCE" "b", 4},
        // An escape without its closing byte ends at the text's end.
        {"ab\xCE" "Bcdef", 6},
        {"ab\xCE" "B", 2},
        {"ab\xCE", 2},
    };
    for (const auto& c : cases) {
        Pop_RFont(0);
        EXPECT_EQ(Escaped_Text_Width(c.text), c.cells * CELL) << c.text;
        Push_RFont();
        EXPECT_EQ(Text_Width_With_Font(c.text, 0), c.cells * CELL + 3) << c.text;
        EXPECT_EQ(Text_Width_With_Font(c.text, 0 | LABEL_BOLD), c.cells * CELL + 5) << c.text;
    }
    EXPECT_EQ(Text_Width_With_Font("", 0), 0);
    EXPECT_EQ(Text_Width_With_Font("", LABEL_SOFT_BOLD), 2);
}

TEST_F(SheetLabels, AlignmentCodes)
{
    Sheet_Text_Begin(sheet);
    Set_Text_Font(0);
    // "abcde": 40 + 3 = 43 px.
    const struct {
        int vcode, hcode;
        int x, y;
    } cases[] = {
        {1, 1, 100 - 43, 50},   // right end on x, allowance included
        {1, 4, 100 - 22, 50},   // centre: 43 / 2 = 21.5 -> 22
        {0, 0, 100, 59},        // y is the top: the text line 9 lower
        {4, 2, 100, 55},        // y is the middle
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Put_Aligned_Text_Label(100, 50, "abcde", c.vcode, c.hcode, &on), 43);
        const SHEET_ITEM* item = Sheet_Slot(sheet)->last;
        EXPECT_EQ(item->x, c.x) << c.vcode << " " << c.hcode;
        EXPECT_EQ(item->y, c.y) << c.vcode << " " << c.hcode;
    }
}

TEST_F(SheetLabels, DisabledLabelsAreGrey)
{
    Sheet_Text_Begin(sheet);
    Set_Text_Color(0x102030);
    const int five = 5;
    const struct {
        const int* enable;
        int colour;
    } cases[] = {{&off, 0xC6C3C6}, {&on, 0x102030}, {&five, 0x102030}, {nullptr, 0x102030}};
    for (const auto& c : cases) {
        Put_Text_Label(10, 20, "Text", c.enable);
        EXPECT_EQ(Sheet_Slot(sheet)->last->colour, c.colour);
    }
    // Formatted labels always take the text colour.
    Put_Formatted_Label(10, 20, "%s", "x");
    EXPECT_EQ(Sheet_Slot(sheet)->last->colour, 0x102030);
}

TEST_F(SheetLabels, BeginTakesTheLastPageRecordOfItsSheet)
{
    int dx = 0, dy = 0;
    SHEET_PAGE_RECORD a;
    a.owner = 3;
    a.sheet = sheet;
    a.left = 20;
    a.right = 220;
    SHEET_PAGE_RECORD b = a;
    b.owner = 4;
    b.left = 40;
    b.right = 140;
    b.displacement_x = &dx;
    b.displacement_y = &dy;
    EXPECT_EQ(Add_Sheet_Page_Record(a), 0);
    EXPECT_EQ(Add_Sheet_Page_Record(b), 1);
    Set_Text_Font(7);
    Set_Text_Color(0x123456);
    Sheet_Text_Begin(sheet);
    EXPECT_EQ(Get_Text_Font(), 4096);
    EXPECT_EQ(Get_Text_Color(), 0x000000);
    EXPECT_EQ(Get_Text_Background(), 0xFFFFFF);
    EXPECT_EQ(Current_Page_Owner(), 4);
    EXPECT_EQ(Current_Page_Left(), 40);
    // Centred between 40 and 140: 90 - (43 / 2 -> 22) in font 0.
    Set_Text_Font(0);
    EXPECT_EQ(Put_Page_Centred_Label(30, "abcde", &on), 43);
    EXPECT_EQ(Sheet_Slot(sheet)->last->x, 90 - 22);
    // Another sheet without a record: page -1000, the owner stays.
    Sheet_Text_Begin(sheet + 1);
    EXPECT_EQ(Current_Page_Left(), -1000);
    EXPECT_EQ(Current_Page_Owner(), 4);
    // The registry keeps 20 records.
    for (int i = 2; i < SHEET_PAGE_MAX; ++i)
        EXPECT_EQ(Add_Sheet_Page_Record(a), i);
    EXPECT_EQ(Add_Sheet_Page_Record(a), -1);
    EXPECT_EQ(Sheet_Page_Count(), SHEET_PAGE_MAX);
}

TEST_F(SheetLabels, LinkLabelStoresItsDataWhenClicked)
{
    Sheet_Text_Begin(sheet);
    Set_Text_Font(0);
    int target = 0;
    EXPECT_EQ(Put_Link_Label(50, 40, "Link", 77, &target, &on), 35);
    const SHEET_ITEM* owner = Sheet_Slot(sheet)->last;
    ASSERT_EQ(owner->kind, SHEET_ITEM_OWNER);
    EXPECT_EQ(owner->x, 50);
    EXPECT_EQ(owner->y, 30);
    EXPECT_EQ(owner->x2, 85);
    EXPECT_EQ(owner->second_value, 77);
    // Disabled: only the text.
    Put_Link_Label(50, 60, "Link", 78, &target, &off);
    EXPECT_EQ(Sheet_Slot(sheet)->last->kind, SHEET_ITEM_TEXT);
}

TEST_F(SheetLabels, IndexedLabelsPlaceTheIndexBesideTheSymbol)
{
    Sheet_Text_Begin(sheet);
    const int w = Put_Indexed_Label(10, 50, "f", "c,0,d", &on);
    const std::vector<const SHEET_ITEM*> items = Items();
    ASSERT_EQ(items.size(), 2u);
    const int w1 = Text_Width_With_Font("f", LABEL_FONT);
    EXPECT_EQ(items[1]->x, 10 + w1 + 1);
    EXPECT_EQ(items[1]->y, 51);
    EXPECT_EQ(items[1]->font, LABEL_SMALL_FONT);
    EXPECT_EQ(w, w1 + Text_Width_With_Font("c,0,d", LABEL_SMALL_FONT) + 1);
    // Without an index: the symbol alone.
    EXPECT_EQ(Put_Indexed_Label(10, 70, "f", "", &on), w1);
}

} // namespace
