#include "legacysheets/buttons.h"
#include "legacysheets/inputsheet.h"
#include "legacysheets/rowtable.h"
#include "legacysheets/sheet.h"
#include "legacysheets/sheetfields.h"
#include "legacysheets/sheettext.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/screen.h"
#include "tests/legacysheets/golden_picture.h"
#include "tests/legacysheets/qt_application.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What the callbacks saw, for the checks after a run.
struct SEEN {
    std::vector<int> built;        // page of every build
    std::vector<int> levels;       // input level at every build
    int finish_asks = 0;
    int cancel_asks = 0;
    int finish_answers_left = 0;   // the check keeps the sheet open this often
    int cancel_answers_left = 0;
    int veto = 0;
    std::vector<int> buttons;      // ids handed to the button callback
    int clicked = 0;
    int sheet_y0 = 0;
    int closed = 0;
};
SEEN seen;

void Build(int page, int sheet)
{
    seen.built.push_back(page);
    seen.levels.push_back(Input_Level());
    if (const SHEET_SLOT* s = Sheet_Slot(sheet))
        seen.sheet_y0 = s->y0;
}
void Build0(int sheet, int) { Build(0, sheet); }
void Build1(int sheet, int) { Build(1, sheet); }
void Build2(int sheet, int) { Build(2, sheet); }
int Finish_Check()
{
    ++seen.finish_asks;
    return seen.finish_answers_left-- > 0 ? 1 : 0;
}
int Cancel_Check()
{
    ++seen.cancel_asks;
    return seen.cancel_answers_left-- > 0 ? 1 : 0;
}
int Veto(int, int) { return seen.veto; }
int Button(int id)
{
    seen.buttons.push_back(id);
    return 0;
}
void Closed() { ++seen.closed; }

class InputSheets : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Need_Application();
    }
    void SetUp() override
    {
        Reset_All();
        seen = SEEN();
        Init_Input_Sheet(&d);
        Init_Input_Pages(3, pages);
        pages[0].build = Build0;
        pages[1].build = Build1;
        pages[2].build = Build2;
    }
    void TearDown() override
    {
        Screen_Script_Clear();
        Reset_All();
    }
    static void Reset_All()
    {
        Screen_Reset();
        PS_Reset();
        Sheet_Reset_All();
        Reset_Sheet_Text();
        Reset_Input_Fields();
        Reset_Sheet_Buttons();
        Reset_Input_Sheets();
    }
    INPUT_SHEET d;
    INPUT_PAGE pages[3];
};

// Geometry of the default sheet around the screen centre (512, 384):
// one page of 200 x 150, margins 8, title 33, button row 27:
//   216 x 226, from (404, 271) to (619, 496); the page from (412, 312);
//   the buttons 29 above the bottom: y 467.
// Two pages add the tab row (30 + 10) and the page frame (10):
//   236 x 286, from (394, 241) to (629, 526); tabs from x 402 in the row
//   282 .. 321, each (220 - 2 + 1) / 2 = 109 wide, the second from 512;
//   the page from (412, 332).
constexpr int ONE_WEITER_X = 511, ONE_BUTTON_Y = 478;
constexpr int TWO_TAB2_X = 560, TWO_TAB_Y = 300;
// Three pages: tabs (220 - 3 + 1) / 3 = 72 wide, the second from 475.
constexpr int THREE_TAB2_X = 500;

} // namespace

TEST_F(InputSheets, NoPagesNothingShown)
{
    EXPECT_EQ(Run_Input_Sheet(&d, 0, pages), 0);
    EXPECT_EQ(Run_Input_Sheet(nullptr, 1, pages), 0);
    EXPECT_TRUE(seen.built.empty());
    EXPECT_EQ(Input_Sheet_Levels(), 0);
}

// Mode 1: one text button "Weiter      " that cancels.
TEST_F(InputSheets, Mode1WeiterCancels)
{
    d.mode = 1;
    Screen_Script_Click(ONE_WEITER_X, ONE_BUTTON_Y);
    EXPECT_EQ(Run_Input_Sheet(&d, 1, pages), 0);
    EXPECT_EQ(seen.built, std::vector<int>{0});
    EXPECT_EQ(Screen_Script_Left(), 0);
    // With a cancel check that objects once, the second click ends it.
    seen = SEEN();
    seen.cancel_answers_left = 1;
    d.cancel_check = Cancel_Check;
    Screen_Script_Clear();
    Screen_Script_Click(ONE_WEITER_X, ONE_BUTTON_Y);
    Screen_Script_Click(ONE_WEITER_X, ONE_BUTTON_Y);
    EXPECT_EQ(Run_Input_Sheet(&d, 1, pages), 0);
    EXPECT_EQ(seen.cancel_asks, 2);
    EXPECT_EQ(seen.built.size(), 2u);   // built again for the second wait
}

// One page: no tab row (the page starts 33 + 8 below the top), and a tab
// id is no page change.
TEST_F(InputSheets, OnePageHasNoTabsAndIgnoresTabIds)
{
    d.button = Button;
    d.preset_result = 1001;
    Screen_Script_Key(KEY_ESC);
    EXPECT_EQ(Run_Input_Sheet(&d, 1, pages), 0);
    EXPECT_EQ(seen.sheet_y0, 271 + 33 + 8);
    EXPECT_EQ(seen.buttons, std::vector<int>{1001});
    EXPECT_EQ(seen.built, (std::vector<int>{0, 0}));
    EXPECT_EQ(d.selected_page, 0);
    EXPECT_EQ(d.preset_result, -1);
}

// A tab click shows its page; a veto of the page-change callback keeps the
// old page; a greyed tab shows the page before it.
TEST_F(InputSheets, TabsVetoAndGreyedPages)
{
    struct Case {
        int veto;
        int second_kind;
        std::vector<int> built;
        int shown_last;
    } cases[] = {
        {0, INPUT_PAGE_SELECTABLE, {0, 1}, 1},
        {1, INPUT_PAGE_SELECTABLE, {0, 0}, 0},
        {0, INPUT_PAGE_GREYED, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        seen.veto = c.veto;
        d.page_change = Veto;
        pages[1].kind = c.second_kind;
        Screen_Script_Click(TWO_TAB2_X, TWO_TAB_Y);
        EXPECT_EQ(Run_Input_Sheet(&d, 2, pages), 0) << c.veto << c.second_kind;
        EXPECT_EQ(seen.built, c.built) << c.veto << c.second_kind;
        EXPECT_EQ(seen.sheet_y0, 241 + 33 + 8 + 40 + 10);
        EXPECT_EQ(d.selected_page, c.shown_last);
    }
}

// The page shown last is in the descriptor and opens the next run; a
// preset result of 200 confirms without the user.
TEST_F(InputSheets, LastPageOpensNextRunAndPresetConfirms)
{
    Screen_Script_Click(THREE_TAB2_X, TWO_TAB_Y);
    Screen_Script_Key(KEY_ESC);
    EXPECT_EQ(Run_Input_Sheet(&d, 3, pages), 0);
    EXPECT_EQ(d.selected_page, 1);
    seen = SEEN();
    Screen_Script_Clear();
    d.preset_result = 200;
    d.close = Closed;
    EXPECT_EQ(Run_Input_Sheet(&d, 3, pages), 1);
    EXPECT_EQ(seen.built, std::vector<int>{1});
    EXPECT_EQ(seen.closed, 1);
    EXPECT_EQ(d.selected_page, 1);
}

// The finish check and a page's leave answer keep the sheet open; Enter
// gives the default button, which is the confirm button in mode 5.
TEST_F(InputSheets, FinishCheckAndLeaveKeepTheSheetOpen)
{
    d.mode = 5;
    d.finish_check = Finish_Check;
    seen.finish_answers_left = 1;
    Screen_Script_Key(KEY_ENTER);
    Screen_Script_Key(KEY_ENTER);
    EXPECT_EQ(Run_Input_Sheet(&d, 1, pages), 1);
    EXPECT_EQ(seen.finish_asks, 2);

    SetUp();
    static int objections;
    objections = 1;
    pages[0].leave = [](int table) -> int {
        EXPECT_EQ(table, -1);
        return objections-- > 0 ? 1 : 0;
    };
    d.mode = 5;
    d.finish_check = Finish_Check;
    Screen_Script_Key(KEY_ENTER);
    Screen_Script_Key(KEY_ENTER);
    EXPECT_EQ(Run_Input_Sheet(&d, 1, pages), 1);
    EXPECT_EQ(seen.finish_asks, 1);   // not asked while the page objects
    EXPECT_EQ(objections, -1);

    // Mode 0: Enter gives the cancel button.
    SetUp();
    d.cancel_check = Cancel_Check;
    Screen_Script_Key(KEY_ENTER);
    EXPECT_EQ(Run_Input_Sheet(&d, 1, pages), 0);
    EXPECT_EQ(seen.cancel_asks, 1);
}

// A text button on the page: the click goes through the page's area to the
// sheet, which stores the button's data; the page then asks to finish.
TEST_F(InputSheets, ClickOnATextButtonOfThePage)
{
    pages[0].build = [](int sheet, int) {
        Build(0, sheet);
        if (seen.clicked == 9) {
            Request_Input_Sheet_Finish();
            return;
        }
        Put_Text_Button(sheet, 20, 20, 80, 0, 0, "Knopf", 9, &seen.clicked, 1);
    };
    // The page from (412, 312): the button from (432, 332) to (512, 350).
    Screen_Script_Click(470, 341);
    EXPECT_EQ(Run_Input_Sheet(&d, 1, pages), 1);
    EXPECT_EQ(seen.clicked, 9);
    EXPECT_EQ(Registered_Sheet_Pages(), 0);
    EXPECT_EQ(Hover_Switch(), 0);
}

// A sheet inside a page callback is one level deeper; its scaled values go
// back when it closes, the outer level's stay shown.
TEST_F(InputSheets, NestedSheetInsideAPageCallback)
{
    static double outer_value, inner_value;
    static int inner_result;
    outer_value = 2.0;
    inner_value = 3.0;
    inner_result = -1;
    pages[0].build = [](int sheet, int) {
        Build(0, sheet);
        Put_Scaled_Number_Field(10, 20, &outer_value, 100.0, 8, 2, 1);
        if (inner_result >= 0)
            return;
        INPUT_SHEET inner;
        Init_Input_Sheet(&inner);
        inner.preset_result = 200;
        INPUT_PAGE page;
        Init_Input_Pages(1, &page);
        page.build = [](int s, int) {
            Build(5, s);
            Put_Scaled_Number_Field(10, 20, &inner_value, 1000.0, 8, 2, 1);
            EXPECT_EQ(inner_value, 3000.0);
        };
        inner_result = Run_Input_Sheet(&inner, 1, &page);
        EXPECT_EQ(Input_Sheet_Levels(), 1);
        EXPECT_EQ(inner_value, 3.0);
        EXPECT_EQ(outer_value, 200.0);   // still shown in its display unit
    };
    d.preset_result = 200;
    EXPECT_EQ(Run_Input_Sheet(&d, 1, pages), 1);
    EXPECT_EQ(inner_result, 1);
    EXPECT_EQ(seen.built, (std::vector<int>{0, 5}));
    EXPECT_EQ(seen.levels, (std::vector<int>{1, 2}));
    EXPECT_EQ(outer_value, 2.0);
    EXPECT_EQ(Input_Level(), 0);
}

// More pages than the sheet control has sheets: the pages beyond run
// without one, their builds do nothing.
TEST_F(InputSheets, PagesWithoutASheetRunAsNoOps)
{
    for (int i = 0; i < 18; ++i)
        Sheet_Create(0, 0, 10, 10, 0, 0);
    Screen_Script_Click(THREE_TAB2_X, TWO_TAB_Y);
    Screen_Script_Key(KEY_ESC);
    EXPECT_EQ(Run_Input_Sheet(&d, 3, pages), 0);
    // Page 0 and 1 got the last two sheets; page 2 none.
    EXPECT_EQ(seen.built, (std::vector<int>{0, 1}));
    EXPECT_EQ(Input_Sheet_Levels(), 0);
}

// Headless the sheet ends at once as cancelled, its checks unasked.
TEST_F(InputSheets, HeadlessIsCancelled)
{
    d.cancel_check = Cancel_Check;
    d.mode = 6;
    EXPECT_EQ(Run_Input_Sheet(&d, 2, pages), 0);
    EXPECT_EQ(seen.cancel_asks, 0);
    EXPECT_EQ(seen.built, std::vector<int>{0});
}

// The older layout: cancel (1) and confirm (2); a leave answer keeps it open.
TEST_F(InputSheets, SimpleSheet)
{
    Screen_Script_Key(KEY_ESC);
    EXPECT_EQ(Run_Simple_Input_Sheet(150, 200, "Einfach", 1, pages, nullptr, ""), 0);
    Screen_Script_Clear();
    seen = SEEN();
    static int objections;
    objections = 1;
    pages[0].leave = [](int) -> int { return objections-- > 0 ? 1 : 0; };
    // 230 x 240 (frame 7) from (397, 264) to (626, 503): confirm at
    // 626 - 8 + 3 - 32 = 589, y 503 - 29 = 474.
    Screen_Script_Click(600, 485);
    Screen_Script_Click(600, 485);
    EXPECT_EQ(Run_Simple_Input_Sheet(150, 200, "Einfach", 1, pages, nullptr, ""), 1);
    EXPECT_EQ(objections, -1);
    EXPECT_EQ(seen.built.size(), 2u);
}

// The descriptor's runtime controls on a two-page sheet (394, 241) -
// (629, 526): a button of the caller added by the decorate callback at
// (l + 150, b - 29) selects page 2 and greys page 1; page 2 asks once to be
// built again.
namespace {

int idle_calls = 0;
int origin_x = 0, origin_y = 0;
int kind_of_first = -5;
bool rebuilt = false;

void Decorate(int l, int, int, int b)
{
    Add_Single_Button_to_PS(l + 150, b - 29, l + 200, b - 7, 0, "Mehr", 7);
}

int Own_Button(int id)
{
    seen.buttons.push_back(id);
    if (id != 7)
        return 0;
    Select_Input_Page(1);
    Set_Page_Kind(0, INPUT_PAGE_GREYED);
    return 1;
}

void Status(char* text)
{
    std::snprintf(text, INPUT_STATUS_CHARS, "Status %d", idle_calls);
}

void Idle(int)
{
    ++idle_calls;
}

void Build_Rebuilt(int sheet, int)
{
    Build(1, sheet);
    Input_Sheet_Origin(&origin_x, &origin_y);
    kind_of_first = Get_Page_Kind(0);
    if (!rebuilt) {
        rebuilt = true;
        Request_Page_Rebuild();
    }
}

} // namespace

TEST_F(InputSheets, RuntimeControlsOfTheDescriptor)
{
    idle_calls = 0;
    rebuilt = false;
    d.decorate = Decorate;
    d.button = Own_Button;
    d.idle = Idle;
    pages[1].build = Build_Rebuilt;
    Screen_Script_Click(560, 508);
    Screen_Script_Key(KEY_ESC);
    EXPECT_EQ(Run_Input_Sheet(&d, 2, pages), 0);
    // Page 1 first; after the button page 2, built twice on its first pass.
    EXPECT_EQ(seen.built, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(seen.buttons, std::vector<int>{7});
    EXPECT_EQ(origin_x, 394);
    EXPECT_EQ(origin_y, 241);
    EXPECT_EQ(kind_of_first, INPUT_PAGE_GREYED);
    EXPECT_EQ(idle_calls, 2);
    EXPECT_EQ(d.selected_page, 1);
}

// The status line: the callback's text in a framed box of the button row
// before every wait, between the help button's place and the confirm button.
TEST_F(InputSheets, StatusLineBeforeEveryWait)
{
    idle_calls = 0;
    d.status = Status;
    d.idle = Idle;
    d.page_width = 300;
    std::snprintf(d.help_key, sizeof d.help_key, "EINGABE");
    Px_Record_Clear();
    Screen_Script_Snapshot(0);
    Screen_Script_Key(KEY_ESC);
    EXPECT_EQ(Run_Input_Sheet(&d, 1, pages), 0);
    if (const char* folder = std::getenv("KARN07_SHEET_PNG"))
        Screen_Snapshot(0).save(QString::fromStdString(std::string(folder) + "/status.png"), "PNG");
    bool status_shown = false;
    for (const std::string& r : Px_Recorded())
        status_shown = status_shown || r.find("\"Status 0\"") != std::string::npos;
    EXPECT_TRUE(status_shown);
}

// ---------------------------------------------------------------------------
// A two-page sheet of 360 x 200 with a row table on its second page:
//   396 x 336 from (314, 216) to (709, 551); tabs in the row 257 .. 296,
//   (380 - 2 + 1) / 2 = 189 wide, the second from 512; the pages from
//   (332, 307). The table's rows from y 40 of the page, 20 high; the delete
//   button 300 px right of the table's left edge 10, 2 below the row's top.

namespace {

struct LAGE {
    double dicke = 0.0;
    double breite = 0.0;
};

int table_rows = -1;
double row_values[8];

void Lage_Items(int, int, int x, int y, void* row)
{
    LAGE* lage = static_cast<LAGE*>(row);
    Put_Text_Label(x + 40, y + 14, "Dicke", nullptr);
    Put_Number_Field(x + 90, y + 14, &lage->dicke, 6, 1, 1);
    Put_Text_Label(x + 158, y + 14, "mm   Breite", nullptr);
    Put_Number_Field(x + 236, y + 14, &lage->breite, 5, 1, 1);
}

void Lagen_Init(int table)
{
    Set_Row_Table_Option(table, ROW_TABLE_DELETE, 300, 2);
    Set_Row_Table_Option(table, ROW_TABLE_DUPLICATE, 318, 2);
    Set_Row_Table_Option(table, ROW_TABLE_APPEND, 30, 2);
    Set_Row_Table_Option(table, ROW_TABLE_ROW_NUMBERS, 26, 14);
    const LAGE vorlage{20.0, 100.0};
    Set_Template_Row(table, &vorlage);
    for (double d : {40.0, 20.0, 30.0}) {
        const LAGE lage{d, 120.0};
        Append_Row(table, &lage);
    }
    Add_Table_Column(table, 140, 30, 0, ROW_TABLE_SORTABLE | ROW_TABLE_FILLABLE, "%6.1f", 0);
}

void Lagen_Build(int sheet, int table)
{
    Build(1, sheet);
    table_rows = Row_Count(table);
    int k = 0;
    for (void* row = First_Row(table); row && k < 8; row = Next_Row(table))
        row_values[k++] = static_cast<LAGE*>(row)->dicke;
    Put_Bold_Text_Label(10, 20, "Lagen des Brettschichtholzes", nullptr);
}

double bauteil_breite = 160.0;
int vorgabe = 0;

void Allgemein_Build(int sheet, int)
{
    Build(0, sheet);
    Put_Bold_Text_Label(10, 20, "Bauteil", nullptr);
    Put_Labelled_Number_Field(10, 45, "Breite b", &bauteil_breite, 8, 1, "mm", 1);
    Put_Text_Button(sheet, 10, 70, 90, 0, 0, "Vorgabe", 1, &vorgabe, 1);
    Set_Tooltip("Setzt die Breite\nauf den Vorgabewert", 1, 0);
}

class TwoPageSheet : public InputSheets {
protected:
    void SetUp() override
    {
        InputSheets::SetUp();
        const char* data = std::getenv("DATA");
        had_data = data != nullptr;
        saved_data = data ? data : "";
        setenv("DATA", (std::string(KARN07_SOURCE_DIR) + "/data/bitmaps").c_str(), 1);
        Reset_Row_Tables();
        table_rows = -1;
        bauteil_breite = 160.0;
        vorgabe = 0;
        d.page_width = 360;
        d.page_height = 200;
        std::snprintf(d.title, sizeof d.title, "Brettschichtholz");
        std::snprintf(pages[0].tab_text, sizeof pages[0].tab_text, "Allgemein");
        pages[0].build = Allgemein_Build;
        std::snprintf(pages[1].upper_tab_text, sizeof pages[1].upper_tab_text, "Tabelle");
        std::snprintf(pages[1].tab_text, sizeof pages[1].tab_text, "Lagen");
        pages[1].build = Lagen_Build;
        pages[1].init = Lagen_Init;
        pages[1].table_row_size = sizeof(LAGE);
        pages[1].table_top = 40;
        pages[1].table_row = Lage_Items;
    }
    void TearDown() override
    {
        Reset_Row_Tables();
        if (had_data)
            setenv("DATA", saved_data.c_str(), 1);
        else
            unsetenv("DATA");
        InputSheets::TearDown();
    }
    bool had_data = false;
    std::string saved_data;
};

} // namespace

// The second page shows the rows of its table; the picture is the golden one.
TEST_F(TwoPageSheet, RowTablePageLooksAsBefore)
{
    Screen_Script_Snapshot(0);
    Screen_Script_Click(600, 275);
    Screen_Script_Snapshot(1);
    Screen_Script_Key(KEY_ESC);
    EXPECT_EQ(Run_Input_Sheet(&d, 2, pages), 0);
    EXPECT_EQ(seen.built, (std::vector<int>{0, 1}));
    EXPECT_EQ(table_rows, 3);
    Compare_Golden(Screen_Snapshot(0).copy(300, 200, 424, 370), "eingabe_seite1.png");
    Compare_Golden(Screen_Snapshot(1).copy(300, 200, 424, 370), "eingabe_tabelle.png");
    EXPECT_EQ(Row_Count(0), 0);   // the table went with its sheet
}

// A press on the delete button of row 2 goes to the table: the page is
// built again with two rows; the append button adds the template row.
TEST_F(TwoPageSheet, TableButtonsChangeTheRows)
{
    d.selected_page = 1;
    // Row 2's delete button: page (310, 62) .. (324, 78), screen (642, 369).
    Screen_Script_Click(649, 376);
    // Now two rows: the append button below them at page (40, 82), screen
    // (372, 389) .. (407, 405).
    Screen_Script_Click(385, 396);
    Screen_Script_Key(KEY_ESC);
    EXPECT_EQ(Run_Input_Sheet(&d, 2, pages), 0);
    EXPECT_EQ(seen.built, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(table_rows, 3);
    // 40 and 30 stayed, the template's 20 came last.
    EXPECT_EQ(row_values[0], 40.0);
    EXPECT_EQ(row_values[1], 30.0);
    EXPECT_EQ(row_values[2], 20.0);
}

// Under the runner, the hover feedback follows the mouse inside the page:
// the tooltip of a text button appears while the mouse rests on it and goes
// when it leaves.
TEST_F(InputSheets, TooltipWhileTheSheetWaits)
{
    pages[0].build = [](int sheet, int) {
        Build(0, sheet);
        Put_Text_Button(sheet, 20, 20, 80, 0, 0, "Knopf", 9, &seen.clicked, 1);
        Set_Tooltip("Hilfe zum Knopf", 1, 0);
    };
    // The page from (412, 312): the button (432, 332) - (512, 350), its box
    // from the centre x 472, 5 below the bottom: y 355.
    Screen_Script_Move(470, 340);
    Screen_Script_Move(472, 341);
    Screen_Script_Snapshot(0);
    Screen_Script_Move(560, 420);
    Screen_Script_Snapshot(1);
    Screen_Script_Key(KEY_ESC);
    EXPECT_EQ(Run_Input_Sheet(&d, 1, pages), 0);
    const QImage on = Screen_Snapshot(0);
    const QImage off = Screen_Snapshot(1);
    ASSERT_FALSE(on.isNull());
    ASSERT_FALSE(off.isNull());
    EXPECT_EQ(on.pixel(472, 355) & 0xFFFFFFu, 0x404040u);
    EXPECT_NE(off.pixel(472, 355) & 0xFFFFFFu, 0x404040u);
    EXPECT_EQ(Tooltip_Shown(), 0);
}

// The form in mode 4 covers the screen but for the environment's margin:
// no title, no tab row, no buttons, the page 8 px inside; mode 8 has the
// "Weiter" button (200), which Enter gives.
TEST_F(InputSheets, FormsOverTheWholeScreen)
{
    static int x0, y0, x1, y1;
    pages[0].build = [](int sheet, int) {
        Build(0, sheet);
        if (const SHEET_SLOT* s = Sheet_Slot(sheet))
            x0 = s->x0, y0 = s->y0, x1 = s->x1, y1 = s->y1;
    };
    d.mode = 4;
    d.preset_result = 200;
    EXPECT_EQ(Run_Input_Form(&d, pages), 1);
    // (2, 2) - (1013, 757), margins 8.
    EXPECT_EQ(x0, 10);
    EXPECT_EQ(y0, 10);
    EXPECT_EQ(x1, 1005);
    EXPECT_EQ(y1, 749);

    d.mode = 8;
    Screen_Script_Key(KEY_ENTER);
    EXPECT_EQ(Run_Input_Form(&d, pages), 1);
    // Mode 8 has no button row either: "Weiter" stands 37 px above the
    // bottom, over the page.
    EXPECT_EQ(y1, 749);
}

// Mode 8 gives the environment's window the screen's size and clears it in
// the menu colour; the form sets the screen base (2, 2) .. (1014, 758)
// while it runs and gives the old one back; mode 4 leaves the screen below.
TEST_F(InputSheets, FormModesEightAndFourAndTheScreenBase)
{
    static int base[4], size[4];
    pages[0].build = [](int sheet, int) {
        Build(0, sheet);
        Prop_Sheet_Screen_Base(&base[0], &base[1], &base[2], &base[3]);
        NUVInquireMinMaxSize(&size[0], &size[1], &size[2], &size[3]);
    };
    const unsigned menu = static_cast<unsigned>(MENUE_CI) & 0xFFFFFFu;
    ASSERT_NE(menu, 0x123456u);
    const struct {
        int mode;
        unsigned margin_after;
        int max_width;
    } cases[] = {{8, menu, NPIXEL_X}, {4, 0x123456u, 0}};
    for (const auto& c : cases) {
        Reset_All();
        pxFgc(0x123456);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        d.mode = c.mode;
        d.preset_result = 200;
        EXPECT_EQ(Run_Input_Form(&d, pages), 1);
        EXPECT_EQ(base[0], 2) << c.mode;
        EXPECT_EQ(base[1], 2);
        EXPECT_EQ(base[2], NPIXEL_X - 12);   // 1014 - 2
        EXPECT_EQ(base[3], NPIXEL_Y - 12);
        EXPECT_EQ(size[2], c.max_width);
        // The 10-pixel margin right of and below the form: the screen as
        // the mode left it before the form covered the rest.
        EXPECT_EQ(Screen_Pixel(NPIXEL_X - 4, NPIXEL_Y - 4) & 0xFFFFFFu, c.margin_after) << c.mode;
        int x = -1, y = -1, w = 0, h = 0;
        Prop_Sheet_Screen_Base(&x, &y, &w, &h);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(w, NPIXEL_X);
        EXPECT_EQ(h, NPIXEL_Y);
    }
}

// The help button: 23 px left of the sheet's centre, or 32 px right of the
// left margin when a status line takes the middle of the button row. The
// default sheet (404, 271) - (619, 496), margins 8, buttons at y 467:
// cancel 404 + 8 - 3 = 409, confirm 619 - 8 + 3 - 32 = 582, help 511 - 23
// = 488, with a status line 404 + 8 + 32 = 444.
TEST_F(InputSheets, HelpButtonPlaces)
{
    static std::vector<int> buttons;
    const struct {
        bool status;
        std::vector<int> expected;
    } cases[] = {{false, {409, 488, 582}}, {true, {409, 444, 582}}};
    for (const auto& c : cases) {
        Reset_All();
        buttons.clear();
        d.status = c.status ? Status : nullptr;
        d.idle = [](int) {
            buttons.clear();
            for (int h = 1; h < 2000; ++h) {
                int l = 0, t = 0, r = 0, b = 0;
                if (PS_Element_Rect(h, &l, &t, &r, &b) && t == 467 && r - l + 1 == PS_RASTER_WIDTH)
                    buttons.push_back(l);
            }
        };
        std::snprintf(d.help_key, sizeof d.help_key, "EINGABE");
        d.preset_result = 100;
        EXPECT_EQ(Run_Input_Sheet(&d, 1, pages), 0);
        std::sort(buttons.begin(), buttons.end());
        EXPECT_EQ(buttons, c.expected) << c.status;
    }
}

// Picture radio buttons and check boxes show the picture of their state.
TEST_F(InputSheets, PictureTogglesShowTheirState)
{
    static std::vector<std::string> pictures;
    pages[0].build = [](int sheet, int) {
        static int choice = 2, ticked = 0, off = 0;
        for (int v = 1; v <= 2; ++v)
            Put_Picture_Radio_Button(sheet, 10, 20 * v, v, &choice, "an.bmp", "an_grau.bmp", "aus.bmp", "aus_grau.bmp",
                                     nullptr);
        Put_Picture_Check_Box(sheet, 10, 60, &ticked, "ja.bmp", "ja_grau.bmp", "nein.bmp", "nein_grau.bmp", &off);
        pictures.clear();
        for (const SHEET_ITEM* item = Sheet_Slot(sheet)->first; item; item = item->next)
            if (item->kind == SHEET_ITEM_BITMAP)
                pictures.push_back(item->text);
    };
    d.preset_result = 200;
    EXPECT_EQ(Run_Input_Sheet(&d, 1, pages), 1);
    EXPECT_EQ(pictures, (std::vector<std::string>{"aus.bmp", "an.bmp", "nein_grau.bmp"}));
}
