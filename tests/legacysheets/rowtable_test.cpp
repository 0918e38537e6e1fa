#include "legacysheets/rowtable.h"

#include "legacysheets/sheet.h"
#include "platform/propsheet.h"
#include "platform/screen.h"
#include "tests/legacysheets/qt_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QString>

#include <climits>
#include <cstddef>
#include <string>
#include <vector>

namespace {

struct ROW {
    double value = 0.0;
    double other = 0.0;
    int tag = 0;
};

void Row_Items(int, int sheet, int x, int y, void* data)
{
    ROW* row = static_cast<ROW*>(data);
    Sheet_Add_Number_Field(sheet, x + 90, y + 14, &row->value, "%6.1f", 0x1000, BLACK_CI, nullptr);
    Sheet_Add_Number_Field(sheet, x + 190, y + 14, &row->other, "%6.1f", 0x1000, BLACK_CI, nullptr);
}

// The sheet's rectangle starts at (100, 100) and is not scrolled; the table
// stands at top 30, left 10, rows of 20 pixels: row k (from 0) spans screen
// y 130 + 20 k ... 150 + 20 k. The buttons sit 2 pixels below a row's top:
// delete at x 114 ... 128, duplicate at 132 ... 150; the append button below
// the last row at 114 ... 149; the column button centred on (250, 112).
constexpr int SHEET_X = 100, SHEET_Y = 100;
constexpr int TOP = 30, LEFT = 10;
constexpr int DELETE_X = SHEET_X + LEFT + 4 + 6, DUPLICATE_X = SHEET_X + LEFT + 22 + 8;
int Button_Y(int row) { return SHEET_Y + TOP + 20 * row + 10; }
constexpr int COLUMN_X = 250, COLUMN_Y = 112;
// Centre 512, 384 of a 1024 x 768 screen: the fill sheet spans 349 ... 675
// and 265 ... 503; its elements stand relative to that corner.
constexpr int FILL_L = 349, FILL_T = 265;

class RowTable : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Need_Application();
    }
    void SetUp() override
    {
        Screen_Reset();
        PS_Reset();
        Sheet_Reset_All();
        Reset_Row_Tables();
        Screen_Script_Clear();
        ps = Define_Prop_Sheet(0, 0, 900, 700, 1, 1, "Test", 10, 0);
        // As the input sheets do: a press into the page's sheet ends the
        // property sheet's edit with the page's code.
        Add_Escape_Area_to_PS(SHEET_X, SHEET_Y, 500, 400, 2000);
        sheet = Sheet_Create(SHEET_X, SHEET_Y, 500, 400, 0, 0);
        table = Create_Row_Table(sheet, TOP, LEFT, 380, 20, sizeof(ROW), Row_Items);
        ASSERT_GE(table, 0);
    }
    void TearDown() override
    {
        Screen_Script_Clear();
        Reset_Row_Tables();
        Sheet_Reset_All();
        PS_Reset();
        Screen_Reset();
    }
    void Add_Rows(const std::vector<double>& values)
    {
        for (size_t i = 0; i < values.size(); ++i) {
            ROW row;
            row.value = values[i];
            row.tag = static_cast<int>(i) + 1;
            Append_Row(table, &row);
        }
    }
    // The page is built again (as after a result of 2).
    void Show()
    {
        Sheet_Clear(sheet);
        Add_Row_Table_Items(table);
        Sheet_Layout(sheet);
        Activate_Prop_Sheet(ps);
    }
    // A click that the property sheet hands to the table; further steps
    // (keys, clicks of a menu or a sheet) are scripted before the call.
    int Press(int x, int y, const std::vector<NUV_SCRIPT_STEP>& then = {})
    {
        Screen_Script_Click(x, y);
        for (const NUV_SCRIPT_STEP& step : then) {
            if (step.kind == NUV_SCRIPT_KEY)
                Screen_Script_Key(step.value);
            else if (step.kind == NUV_SCRIPT_LEFT_DOWN)
                Screen_Script_Click(step.x, step.y);
            else if (step.kind == NUV_SCRIPT_SNAPSHOT)
                Screen_Script_Snapshot(step.value);
        }
        if (Edit_Prop_Sheet(ps) != 2000)
            return -1;
        return Edit_Row_Table(table);
    }
    std::vector<double> Values() const
    {
        std::vector<double> v;
        for (void* p = First_Row(table); p; p = Next_Row(table))
            v.push_back(static_cast<ROW*>(p)->value);
        return v;
    }
    std::vector<int> Tags() const
    {
        std::vector<int> v;
        for (void* p = First_Row(table); p; p = Next_Row(table))
            v.push_back(static_cast<ROW*>(p)->tag);
        return v;
    }
    std::vector<void*> Blocks() const
    {
        std::vector<void*> v;
        for (void* p = First_Row(table); p; p = Next_Row(table))
            v.push_back(p);
        return v;
    }
    int ps = 0;
    int sheet = -1;
    int table = -1;
};

NUV_SCRIPT_STEP Key(int key)
{
    NUV_SCRIPT_STEP s;
    s.kind = NUV_SCRIPT_KEY;
    s.value = key;
    return s;
}

NUV_SCRIPT_STEP Click(int x, int y)
{
    NUV_SCRIPT_STEP s;
    s.kind = NUV_SCRIPT_LEFT_DOWN;
    s.x = x;
    s.y = y;
    return s;
}

std::vector<NUV_SCRIPT_STEP> Typed(int x, int y, const char* text)
{
    std::vector<NUV_SCRIPT_STEP> steps = {Click(x, y)};
    for (const char* c = text; *c; ++c)
        steps.push_back(Key(static_cast<unsigned char>(*c)));
    steps.push_back(Key(KEY_ENTER));
    return steps;
}

unsigned Rgb(int x, int y) { return Screen_Pixel(x, y) & 0xFFFFFFu; }

}  // namespace

TEST_F(RowTable, TheFiftySixthTableIsRefusedAndAFreedSlotReused)
{
    // The fixture holds table 0.
    for (int i = 1; i < ROW_TABLE_MAX; ++i)
        ASSERT_EQ(Create_Row_Table(sheet, 0, 0, 100, 20, 8, nullptr), i);
    EXPECT_EQ(Create_Row_Table(sheet, 0, 0, 100, 20, 8, nullptr), -1);
    Delete_Row_Table(7);
    EXPECT_EQ(Create_Row_Table(sheet, 0, 0, 100, 20, 8, nullptr), 7);
    // The -1 of the refusal and handles outside 0 ... 54 are no table.
    for (int bad : {-1, ROW_TABLE_MAX, INT_MAX, INT_MIN}) {
        ROW row;
        Append_Row(bad, &row);
        EXPECT_EQ(Row_Count(bad), 0) << bad;
        EXPECT_EQ(First_Row(bad), nullptr) << bad;
        EXPECT_EQ(Row_Number(bad, &row), 0) << bad;
        EXPECT_EQ(Add_Table_Column(bad, 0, 0, 0, 3, nullptr, 0), 0) << bad;
        EXPECT_EQ(Edit_Row_Table(bad), 0) << bad;
        Add_Row_Table_Items(bad);
        Delete_Row_Table(bad);
    }
}

TEST_F(RowTable, RowsAreCopiesInOrderAndFreedWithTheirSheet)
{
    Add_Rows({3, 1, 2});
    EXPECT_EQ(Row_Count(table), 3);
    EXPECT_EQ(Values(), (std::vector<double>{3, 1, 2}));
    const std::vector<void*> blocks = Blocks();
    EXPECT_EQ(Row_Number(table, blocks[2]), 3);
    ROW outside;
    EXPECT_EQ(Row_Number(table, &outside), 0);
    const int other_sheet = Sheet_Create(100, 450, 500, 600, 0, 0);
    const int other = Create_Row_Table(other_sheet, 0, 0, 100, 20, sizeof(ROW), nullptr);
    Append_Row(other, &outside);
    Delete_Row_Tables_Of_Sheet(sheet);
    EXPECT_EQ(Row_Count(table), 0);
    EXPECT_EQ(Row_Count(other), 1);
}

TEST_F(RowTable, DeleteDuplicateAndAppendChangeTheRows)
{
    ROW pattern;
    pattern.value = 9;
    pattern.tag = 99;
    Set_Template_Row(table, &pattern);
    Set_Row_Table_Option(table, ROW_TABLE_DELETE, 4, 2);
    Set_Row_Table_Option(table, ROW_TABLE_DUPLICATE, 22, 2);
    Set_Row_Table_Option(table, ROW_TABLE_APPEND, 4, 2);
    Add_Rows({1, 2, 3});
    Show();
    // Delete the second row.
    EXPECT_EQ(Press(DELETE_X, Button_Y(1)), 2);
    EXPECT_EQ(Tags(), (std::vector<int>{1, 3}));
    Show();
    // Duplicate the first: the copy follows it and has a block of its own.
    EXPECT_EQ(Press(DUPLICATE_X, Button_Y(0)), 2);
    EXPECT_EQ(Tags(), (std::vector<int>{1, 1, 3}));
    const std::vector<void*> blocks = Blocks();
    EXPECT_NE(blocks[0], blocks[1]);
    Show();
    // Append below the third row: a copy of the template.
    EXPECT_EQ(Press(DELETE_X, Button_Y(3)), 2);
    EXPECT_EQ(Tags(), (std::vector<int>{1, 1, 3, 99}));
    EXPECT_EQ(Values().back(), 9);
    Show();
    // A press on the table beside every button is taken, nothing changes;
    // a press outside the table is not the table's.
    EXPECT_EQ(Press(390, Button_Y(0)), 1);
    EXPECT_EQ(Press(490, Button_Y(0)), 0);
    EXPECT_EQ(Row_Count(table), 4);
}

// The value field of row k: sheet (100, 30 + 20 k + 14) -> screen
// (200, 144 + 20 k); a press at (203, 140 + 20 k) opens it. The arrows end
// the edit with the typed value kept and walk the column.
TEST_F(RowTable, TheArrowsCarryTheEditToTheRowAboveOrBelow)
{
    Add_Rows({1, 2, 3});
    Show();
    // Row 1: 7, down; row 2: 8, down; row 3: 9, Esc restores the 3.
    EXPECT_EQ(Press(203, 140, {Key('7'), Key(KEY_DOWN), Key('8'), Key(KEY_DOWN), Key('9'), Key(KEY_ESC)}), 1);
    EXPECT_EQ(Values(), (std::vector<double>{7, 8, 3}));
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 0);
    // From row 3 upwards past the first row: the press leaves the table
    // above it (result 0), every typed value kept.
    Show();
    EXPECT_EQ(Press(203, 180, {Key('4'), Key(KEY_UP), Key('5'), Key(KEY_UP), Key('6'), Key(KEY_UP)}), 0);
    EXPECT_EQ(Values(), (std::vector<double>{6, 5, 4}));
    // Down from the last row: below the table, 0 as well.
    Show();
    EXPECT_EQ(Press(203, 180, {Key('1'), Key(KEY_DOWN)}), 0);
    EXPECT_EQ(Values(), (std::vector<double>{6, 5, 1}));
    // The other keys end as before: Enter goes on to the next field of the
    // row, which the end of the script leaves unchanged.
    Show();
    EXPECT_EQ(Press(203, 160, {Key('2'), Key(KEY_ENTER)}), 1);
    EXPECT_EQ(Values(), (std::vector<double>{6, 2, 1}));
}

// A sheet of 100 pixels with a vertical slider holds four of ten rows;
// walking down past its bottom scrolls it by a row at a time, walking back
// up past its top scrolls it back.
TEST_F(RowTable, TheArrowsScrollTheSheetAlong)
{
    Delete_Row_Table(table);
    const int small = Sheet_Create(SHEET_X, 450, 500, 550, 0, 1);
    ASSERT_GE(small, 0);
    table = Create_Row_Table(small, TOP, LEFT, 380, 20, sizeof(ROW), Row_Items);
    Add_Escape_Area_to_PS(SHEET_X, 450, 500, 550, 2000);
    Add_Rows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Sheet_Clear(small);
    Add_Row_Table_Items(table);
    Sheet_Layout(small);
    Activate_Prop_Sheet(ps);
    // Row 0's field at screen y 450 + 44 = 494, the editor leaving the mouse
    // 8 above it; each Down moves 20 pixels, and from row 2 on (486 + 2 * 20
    // + 20 = 546 > 450 + 100 - 20 + 10 = 540) the sheet scrolls by the row
    // instead: four times up to row 6, where Esc keeps its 7.
    Screen_Script_Click(203, 490);
    for (const char* v : {"11", "12", "13", "14", "15", "16"}) {
        for (const char* c = v; *c; ++c)
            Screen_Script_Key(*c);
        Screen_Script_Key(KEY_DOWN);
    }
    Screen_Script_Key(KEY_ESC);
    ASSERT_EQ(Edit_Prop_Sheet(ps), 2000);
    EXPECT_EQ(Edit_Row_Table(table), 1);
    EXPECT_EQ(Values(), (std::vector<double>{11, 12, 13, 14, 15, 16, 7, 8, 9, 10}));
    int ux = 0, uy = 0;
    Sheet_Inquire_Area(small, &ux, &uy);
    EXPECT_EQ(uy, 80);
}

TEST_F(RowTable, AMovedTableTakesItsButtonsAlong)
{
    Set_Row_Table_Option(table, ROW_TABLE_DELETE, 4, 2);
    Add_Table_Column(table, COLUMN_X - SHEET_X, COLUMN_Y - SHEET_Y, 0, ROW_TABLE_SORTABLE, nullptr,
                     offsetof(ROW, value));
    Add_Rows({3, 1});
    Show();
    // The right edge stands at screen x 100 + 380.
    EXPECT_EQ(Press(485, Button_Y(0)), 0);
    // 40 pixels down and 20 to the right: the delete buttons, the column
    // button and the right edge move by as much; the old places are no
    // longer the table's.
    Move_Row_Table(table, TOP + 40, LEFT + 20);
    Show();
    EXPECT_EQ(Press(DELETE_X, Button_Y(1)), 0);
    EXPECT_EQ(Press(485, Button_Y(0) + 40), 1);
    EXPECT_EQ(Press(COLUMN_X + 20, COLUMN_Y + 40, {Key(KEY_DOWN), Key(KEY_ENTER), Key(KEY_DOWN), Key(KEY_ENTER)}), 1);
    EXPECT_EQ(Values(), (std::vector<double>{1, 3}));
    EXPECT_EQ(Press(DELETE_X + 20, Button_Y(1) + 40), 2);
    EXPECT_EQ(Values(), (std::vector<double>{1}));
}

TEST_F(RowTable, DuplicateAtTheMaximumIsGreyedAndOffersNoClick)
{
    Set_Row_Table_Option(table, ROW_TABLE_DUPLICATE, 22, 2);
    Set_Row_Table_Option(table, ROW_TABLE_APPEND, 4, 2);
    ROW pattern;
    Set_Template_Row(table, &pattern);
    Set_Max_Rows(table, 3);
    Add_Rows({1, 2});
    Show();
    // The picture's top left pixel (its outline) stands one pixel right of
    // the button's left edge: (100 + 10 + 22 + 1, 130 + 2).
    EXPECT_EQ(Rgb(133, 132), 0x000000u);
    EXPECT_EQ(Press(DUPLICATE_X, Button_Y(1)), 2);
    EXPECT_EQ(Row_Count(table), 3);
    Show();
    // Three of three: the outline is grey 176, the press changes nothing,
    // and the append button is gone with its row.
    EXPECT_EQ(Rgb(133, 132), 0xB0B0B0u);
    EXPECT_EQ(Press(DUPLICATE_X, Button_Y(0)), 1);
    EXPECT_EQ(Press(DELETE_X, Button_Y(3)), 1);
    EXPECT_EQ(Row_Count(table), 3);
}

TEST_F(RowTable, AnAppendWithoutTemplateRowIsRefused)
{
    Set_Row_Table_Option(table, ROW_TABLE_APPEND, 4, 2);
    Add_Rows({1});
    Show();
    EXPECT_EQ(Press(DELETE_X, Button_Y(1)), 1);
    EXPECT_EQ(Row_Count(table), 1);
    EXPECT_EQ(Values(), (std::vector<double>{1}));
    // The request does not wait for a template: setting one later and
    // pressing beside the button appends nothing.
    ROW pattern;
    Set_Template_Row(table, &pattern);
    EXPECT_EQ(Press(390, Button_Y(0)), 1);
    EXPECT_EQ(Row_Count(table), 1);
}

TEST_F(RowTable, AColumnWhoseDoubleLiesOutsideTheRowIsRefused)
{
    const int size = static_cast<int>(sizeof(ROW));
    const struct {
        int offset;
        int taken;
    } cases[] = {
        {0, 1},
        {size - 8, 1},   // the last eight bytes of the block
        {size - 7, 0},   // one byte past its end
        {-1, 0},
        {INT_MAX, 0},
        {INT_MIN, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Add_Table_Column(table, COLUMN_X - SHEET_X, COLUMN_Y - SHEET_Y, 0, 3, nullptr, c.offset), c.taken)
            << c.offset;
    // Two columns were taken: two column buttons (owner items) on the sheet.
    Show();
    int owners = 0;
    for (const SHEET_ITEM* item = Sheet_Slot(sheet)->first; item; item = item->next)
        owners += item->kind == SHEET_ITEM_OWNER;
    EXPECT_EQ(owners, 2);
}

TEST_F(RowTable, SortingMovesTheBlocksNotTheNodes)
{
    const struct {
        const char* name;
        std::vector<NUV_SCRIPT_STEP> menu;
        std::vector<double> values;
        std::vector<int> tags;
    } cases[] = {
        // "Spalte sortieren" > "aufsteigend".
        {"ascending", {Key(KEY_DOWN), Key(KEY_ENTER), Key(KEY_DOWN), Key(KEY_ENTER)}, {1, 2, 3}, {2, 3, 1}},
        // "Spalte sortieren" > "absteigend".
        {"descending",
         {Key(KEY_DOWN), Key(KEY_ENTER), Key(KEY_DOWN), Key(KEY_DOWN), Key(KEY_ENTER)},
         {3, 2, 1},
         {1, 3, 2}},
    };
    for (const auto& c : cases) {
        Clear_Rows(table);
        Add_Rows({3, 1, 2});
        Add_Table_Column(table, COLUMN_X - SHEET_X, COLUMN_Y - SHEET_Y, 0, ROW_TABLE_SORTABLE, nullptr,
                         offsetof(ROW, value));
        const std::vector<void*> before = Blocks();
        Show();
        EXPECT_EQ(Press(COLUMN_X, COLUMN_Y, c.menu), 1) << c.name;
        EXPECT_EQ(Values(), c.values) << c.name;
        // The whole block moved: each value kept its tag.
        EXPECT_EQ(Tags(), c.tags) << c.name;
        EXPECT_EQ(Blocks(), before) << c.name;
        Delete_Row_Table(table);
        table = Create_Row_Table(sheet, TOP, LEFT, 380, 20, sizeof(ROW), Row_Items);
    }
    // Outside the menu there is no current table: nothing happens.
    Add_Rows({3, 1, 2});
    Sort_Rows_Ascending();
    Fill_Table_Column_Sheet();
    EXPECT_EQ(Values(), (std::vector<double>{3, 1, 2}));
}

TEST_F(RowTable, AColumnThatIsNotSortableOffersNoSorting)
{
    Add_Rows({3, 1, 2});
    Add_Table_Column(table, COLUMN_X - SHEET_X, COLUMN_Y - SHEET_Y, 0, ROW_TABLE_FILLABLE, nullptr,
                     offsetof(ROW, value));
    Show();
    EXPECT_EQ(Press(COLUMN_X, COLUMN_Y, {Key(KEY_DOWN), Key(KEY_ENTER), Key(KEY_DOWN), Key(KEY_ENTER), Key(KEY_ESC)}),
              1);
    EXPECT_EQ(Values(), (std::vector<double>{3, 1, 2}));
}

namespace {

// "Spalte belegen" of the column menu, then the fill sheet's steps and OK.
std::vector<NUV_SCRIPT_STEP> Fill(const std::vector<std::vector<NUV_SCRIPT_STEP>>& edits)
{
    std::vector<NUV_SCRIPT_STEP> steps = {Key(KEY_DOWN), Key(KEY_DOWN), Key(KEY_ENTER)};
    for (const auto& e : edits)
        steps.insert(steps.end(), e.begin(), e.end());
    steps.push_back(Click(FILL_L + 285 + 16, FILL_T + 210 + 12));
    return steps;
}

const NUV_SCRIPT_STEP ROW_RANGE = Click(FILL_L + 120, FILL_T + 75);
std::vector<NUV_SCRIPT_STEP> First(const char* t) { return Typed(FILL_L + 95, FILL_T + 100, t); }
std::vector<NUV_SCRIPT_STEP> Last(const char* t) { return Typed(FILL_L + 242, FILL_T + 100, t); }
std::vector<NUV_SCRIPT_STEP> Start(const char* t) { return Typed(FILL_L + 205, FILL_T + 142, t); }
std::vector<NUV_SCRIPT_STEP> Increment(const char* t) { return Typed(FILL_L + 205, FILL_T + 174, t); }

}  // namespace

TEST_F(RowTable, FillingAColumnWritesAnArithmeticSequence)
{
    const struct {
        const char* name;
        std::vector<std::vector<NUV_SCRIPT_STEP>> edits;
        std::vector<double> values;
    } cases[] = {
        // Whole column: 1 + k 0.5 for k = 0 ... 3.
        {"whole column", {Start("1"), Increment("0,5")}, {1, 1.5, 2, 2.5}},
        // Rows 2 ... 3: 10 + 0 5 = 10, 10 + 1 5 = 15; rows 1 and 4 stay.
        {"rows 2 to 3", {{ROW_RANGE}, First("2"), Last("3"), Start("10"), Increment("5")}, {-1, 10, 15, -4}},
        // A first row of 2.5 starts at row 3; a last row of 10 stops at the
        // table's end: 10, 15.
        {"rows 2.5 to 10", {{ROW_RANGE}, First("2,5"), Last("10"), Start("10"), Increment("5")}, {-1, -2, 10, 15}},
        // The row range is greyed in the whole-column mode: the typed rows
        // do not count.
        {"greyed range", {First("3"), Start("7")}, {7, 7, 7, 7}},
    };
    for (const auto& c : cases) {
        Clear_Rows(table);
        Add_Rows({-1, -2, -3, -4});
        Add_Table_Column(table, COLUMN_X - SHEET_X, COLUMN_Y - SHEET_Y, 0, ROW_TABLE_FILLABLE, nullptr,
                         offsetof(ROW, value));
        Show();
        EXPECT_EQ(Press(COLUMN_X, COLUMN_Y, Fill(c.edits)), 1) << c.name;
        EXPECT_EQ(Values(), c.values) << c.name;
        Delete_Row_Table(table);
        table = Create_Row_Table(sheet, TOP, LEFT, 380, 20, sizeof(ROW), Row_Items);
    }
}

TEST_F(RowTable, TheFirstAndLastRowCorrectEachOther)
{
    const struct {
        const char* name;
        std::vector<std::vector<NUV_SCRIPT_STEP>> edits;
        int filled_row;
    } cases[] = {
        // Last 5, then first 7: the last becomes 7, only row 7 is filled.
        {"first above last", {{ROW_RANGE}, Last("5"), First("7"), Start("10")}, 7},
        // First 7, then last 5: the first becomes 5, only row 5 is filled.
        {"last below first", {{ROW_RANGE}, First("7"), Last("5"), Start("10")}, 5},
    };
    for (const auto& c : cases) {
        Clear_Rows(table);
        Add_Rows({0, 0, 0, 0, 0, 0, 0, 0});
        Add_Table_Column(table, COLUMN_X - SHEET_X, COLUMN_Y - SHEET_Y, 0, ROW_TABLE_FILLABLE, nullptr,
                         offsetof(ROW, value));
        Show();
        EXPECT_EQ(Press(COLUMN_X, COLUMN_Y, Fill(c.edits)), 1) << c.name;
        std::vector<double> expected(8, 0.0);
        expected[static_cast<size_t>(c.filled_row - 1)] = 10;
        EXPECT_EQ(Values(), expected) << c.name;
        Delete_Row_Table(table);
        table = Create_Row_Table(sheet, TOP, LEFT, 380, 20, sizeof(ROW), Row_Items);
    }
}

TEST_F(RowTable, TheBreakButtonOfTheFillSheetWritesNothing)
{
    Add_Rows({1, 2});
    Add_Table_Column(table, COLUMN_X - SHEET_X, COLUMN_Y - SHEET_Y, 0, ROW_TABLE_FILLABLE, nullptr,
                     offsetof(ROW, value));
    Show();
    std::vector<NUV_SCRIPT_STEP> steps = {Key(KEY_DOWN), Key(KEY_DOWN), Key(KEY_ENTER)};
    for (const NUV_SCRIPT_STEP& s : Start("5"))
        steps.push_back(s);
    steps.push_back(Click(FILL_L + 19 + 16, FILL_T + 222));
    EXPECT_EQ(Press(COLUMN_X, COLUMN_Y, steps), 1);
    EXPECT_EQ(Values(), (std::vector<double>{1, 2}));
}

TEST_F(RowTable, ADrawnTableWithAllButtons)
{
    ROW pattern;
    Set_Template_Row(table, &pattern);
    Set_Row_Table_Option(table, ROW_TABLE_DELETE, 4, 2);
    Set_Row_Table_Option(table, ROW_TABLE_DUPLICATE, 22, 2);
    Set_Row_Table_Option(table, ROW_TABLE_APPEND, 4, 2);
    Set_Row_Table_Option(table, ROW_TABLE_ROW_NUMBERS, 70, 14);
    Add_Table_Column(table, 150, 12, 0, 3, nullptr, offsetof(ROW, value));
    Add_Table_Column(table, 250, 12, 0, 3, "%6.1f", offsetof(ROW, other));
    Add_Rows({3, 1, 2});
    Show();
    // The first row's background starts 6 pixels above it (screen y 124):
    // grey 232 there, the sheet's own colour above.
    EXPECT_EQ(Rgb(300, 125), 0xE8E8E8u);
    EXPECT_NE(Rgb(300, 123), 0xE8E8E8u);
    Screen_Save_Png((std::string(::testing::TempDir()) + "/rowtable.png").c_str());
    // A second sheet with the greyed duplicate buttons at the maximum.
    Set_Max_Rows(table, 3);
    Show();
    Screen_Save_Png((std::string(::testing::TempDir()) + "/rowtable_max.png").c_str());
    // The fill sheet of the second column, left with Esc.
    NUV_SCRIPT_STEP snapshot;
    snapshot.kind = NUV_SCRIPT_SNAPSHOT;
    snapshot.value = 1;
    EXPECT_EQ(Press(350, COLUMN_Y, {Key(KEY_DOWN), Key(KEY_DOWN), Key(KEY_ENTER), Click(FILL_L + 120, FILL_T + 75),
                                    snapshot, Key(KEY_ESC)}),
              1);
    Screen_Snapshot(1).save(QString::fromStdString(std::string(::testing::TempDir()) + "/rowtable_fill.png"));
    EXPECT_EQ(Values(), (std::vector<double>{3, 1, 2}));
}
