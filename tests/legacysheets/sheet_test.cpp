#include "legacysheets/sheet.h"
#include "legacysheets/sheet_internal.h"

#include "platform/einstellung.h"
#include "platform/propsheet.h"
#include "platform/screen.h"
#include "tests/legacysheets/qt_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

class LegacySheet : public ::testing::Test {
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
        Screen_Script_Clear();
        // The property sheet that carries the sheets, at the screen's origin
        // so that dialog and screen coordinates agree.
        ps = Define_Prop_Sheet(0, 0, 900, 700, 1, 1, "Test", 10, 0);
    }
    void TearDown() override
    {
        Screen_Script_Clear();
        Sheet_Reset_All();
        PS_Reset();
        Screen_Reset();
        ::unsetenv("NUV_USER_UseSheetBreakShortKey");
    }
    int ps = 0;
};

// Right edge of a text in font 0: 8-pixel cells.
constexpr int CELL = 8;

}  // namespace

TEST_F(LegacySheet, TheTwentyFirstSheetIsRefusedAndTheLowestFreeIndexReused)
{
    for (int i = 0; i < SHEET_MAX; ++i)
        ASSERT_EQ(Sheet_Create(10, 10, 100, 100, 0, 0), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Sheet_Create(10, 10, 100, 100, 0, 0), -1);
    EXPECT_EQ(Sheet_Reserve(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "maximale Anzahl Scrollable_View_Areas erreicht\nmaximale Anzahl Scrollable_View_Areas erreicht\n");
    Sheet_Close(7);
    Sheet_Close(3);
    EXPECT_EQ(Sheet_Create(10, 10, 100, 100, 0, 0), 3);
    EXPECT_EQ(Sheet_Create(10, 10, 100, 100, 0, 0), 7);
    // The -1 of a refused create and indexes outside the table are no sheet.
    for (int bad : {-1, 20, 9999, -2147483647 - 1}) {
        Sheet_Add_Text(bad, 1, 1, "x", 0, 0, 0);
        Sheet_Set_Color(bad, 5);
        EXPECT_EQ(Sheet_Get_Color(bad), -1) << bad;
        EXPECT_EQ(Sheet_Run(bad), 0) << bad;
        Sheet_Close(bad);
    }
}

TEST_F(LegacySheet, ItemsGrowTheContentAsTheirKindSays)
{
    const int s = Sheet_Create(10, 10, 400, 300, 0, 0);
    // "abcde" is 40 pixels in font 0; right-aligned at 100 it starts at 60
    // and widens the content to 60 + 40 + 10 = 110.
    Sheet_Add_Text(s, 100, 20, "abcde", 0, 0, 1);
    EXPECT_EQ(Sheet_Slot(s)->last->x, 60);
    int w = 0, h = 0;
    Sheet_Get_Extent(s, &w, &h);
    EXPECT_EQ(w, 110);
    EXPECT_EQ(h, 30);
    // An owner item from (10, 10) to (50, 80) counts with its top edge only:
    // height 10 + 10 = 20 (the text's 30 stays).
    const int o = Sheet_Create(10, 10, 400, 300, 0, 0);
    Sheet_Add_Owner_Item(o, 10, 10, 50, 80, 1, nullptr);
    Sheet_Get_Extent(o, &w, &h);
    EXPECT_EQ(w, 60);
    EXPECT_EQ(h, 20);
    // A check box without text: width 0, x + 10.
    Sheet_Add_Check_Box(o, 100, 40, nullptr, 0, 0, nullptr, nullptr);
    Sheet_Get_Extent(o, &w, &h);
    EXPECT_EQ(w, 110);
    EXPECT_EQ(h, 50);
}

TEST_F(LegacySheet, SettersAndLimitsKeepTheDataInRange)
{
    const int s = Sheet_Create(10, 10, 400, 300, 0, 0);
    SHEET_CHOICE_ENTRY entries[5];
    for (int start : {7, -1, 5}) {
        int index = start;
        Sheet_Add_Choice_Field(s, 20, 20, entries, 0, 10, 5, &index, nullptr);
        EXPECT_EQ(index, 0) << start;
    }
    int index = 4;
    Sheet_Add_Choice_Field(s, 20, 20, entries, 0, 10, 5, &index, nullptr);
    EXPECT_EQ(index, 4);
    // Width of a choice field: characters x (space + width of font 0).
    Pop_RFont(0);
    const int cell = RFONT_SPACE + RFONT_WIDTH;
    Push_RFont();
    EXPECT_EQ(Sheet_Slot(s)->last->aux, 10 * cell);
    // The edit limit never exceeds what the buffer held.
    char buffer[32] = "12345678901234567890";
    Sheet_Add_Edit_Line(s, 20, 40, buffer, 0x1000, 0, nullptr);
    Sheet_Set_Edit_Limit(s, 80);
    EXPECT_EQ(Sheet_Slot(s)->last->y2, 20);
    Sheet_Set_Edit_Limit(s, 5);
    EXPECT_EQ(Sheet_Slot(s)->last->y2, 5);
    // A setter of another kind leaves the last item alone.
    Sheet_Set_Owner_Cursor(s, 3);
    EXPECT_EQ(Sheet_Slot(s)->last->aux, 20);
    // A format longer than the number buffer is cut, never written past it.
    double value = 1.0;
    const std::string wide = std::string(200, 'x') + "%f";
    Sheet_Add_Number_Field(s, 20, 60, &value, wide.c_str(), 0, 0, nullptr);
    EXPECT_EQ(Sheet_Slot(s)->last->aux, SHEET_NUMBER_BUFFER - 1);
}

TEST_F(LegacySheet, MarkersDeleteTheirTailAndClearKeepsTheSettings)
{
    const int s = Sheet_Create(10, 10, 400, 300, 0, 1);
    Sheet_Add_Text(s, 5, 20, "eins", 0, 0, 0);
    Sheet_Add_Marker(s, 7);
    Sheet_Add_Text(s, 5, 40, "zwei", 0, 0, 0);
    SHEET_ITEM* last = Sheet_Slot(s)->last;
    Sheet_Delete_From_Marker(s, 8);   // no such marker
    EXPECT_EQ(Sheet_Slot(s)->last, last);
    Sheet_Delete_From_Marker(s, 7);
    EXPECT_EQ(Sheet_Slot(s)->last, Sheet_Slot(s)->first);
    EXPECT_STREQ(Sheet_Slot(s)->last->text, "eins");
    EXPECT_EQ(Sheet_Slot(s)->last->next, nullptr);

    Sheet_Set_Color(s, 0x123456);
    Sheet_Set_Break_On_Key(s, 1);
    Sheet_Slot(s)->scroll_y = 0;
    for (int i = 0; i < 40; ++i)
        Sheet_Add_Text(s, 5, 20 + 20 * i, "Zeile", 0, 0, 0);
    Sheet_Layout(s);
    Sheet_Slot(s)->scroll_y = 100;
    Sheet_Layout(s);
    Sheet_Clear(s);
    const SHEET_SLOT* slot = Sheet_Slot(s);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->background, 0x123456);
    EXPECT_EQ(slot->break_on_key, 1);
    EXPECT_EQ(slot->scroll_y, 100);   // read back from the area
    EXPECT_EQ(slot->content_width, 0);
    EXPECT_EQ(slot->content_height, 0);
    EXPECT_EQ(slot->first, nullptr);
}

TEST_F(LegacySheet, ACheckBoxWithoutTextIsHitOnlyBesideItsBox)
{
    // The sheet's rectangle starts at (100, 100): an item at (50, 50) stands
    // at X = 150, Y = 150; without text it counts from X - 20 to X - 9.
    const int s = Sheet_Create(100, 100, 500, 400, 0, 0);
    int value = 0;
    Sheet_Add_Check_Box(s, 50, 50, nullptr, 0, 0, &value, nullptr);
    Activate_Prop_Sheet(ps);
    const struct {
        int x, y;
        int toggled;
    } cases[] = {{129, 145, 0}, {130, 145, 1}, {141, 145, 1}, {142, 145, 0}, {135, 139, 0}, {135, 140, 1},
                 {135, 152, 1}, {135, 153, 0}};
    for (const auto& c : cases) {
        value = 0;
        Screen_Script_Click(c.x, c.y);
        EXPECT_EQ(Sheet_Run(s), c.toggled) << c.x << "," << c.y;
        EXPECT_EQ(value, c.toggled) << c.x << "," << c.y;
    }
}

TEST_F(LegacySheet, RadioButtonsAddedFirstWinAndSelectionsAreCleared)
{
    const int s = Sheet_Create(100, 100, 500, 400, 0, 0);
    int target = 0;
    Sheet_Add_Radio_Button(s, 50, 50, "erster", 0, 0, 1, &target, nullptr);
    Sheet_Add_Radio_Button(s, 52, 51, "zweiter", 0, 0, 2, &target, nullptr);
    int selected = 0;
    Sheet_Add_Select_Text(s, 50, 100, "Auswahl", 0, 0, 0, 0xFFFF00, 5, &selected);
    Activate_Prop_Sheet(ps);
    Screen_Script_Click(160, 150);
    EXPECT_EQ(Sheet_Run(s), 1);
    EXPECT_EQ(target, 1);
    // A click on the select text selects it; any other click clears it and
    // counts; a click beside everything without a selection does not.
    Screen_Script_Click(160, 198);
    EXPECT_EQ(Sheet_Run(s), 1);
    EXPECT_EQ(selected, 5);
    Screen_Script_Click(400, 350);
    EXPECT_EQ(Sheet_Run(s), 1);
    EXPECT_EQ(selected, 0);
    Screen_Script_Click(400, 350);
    EXPECT_EQ(Sheet_Run(s), 0);
}

// The user settings of the shortcuts: one whole number, read whole; any
// other text leaves the shortcut off and is named on the console (once a
// blank after the number turned it off without a word, and a number
// beyond int was read as "%d" reads it, undefined).
TEST_F(LegacySheet, ShortcutSettingsAreReadWhole)
{
    struct Case {
        const char* text;
        int wert;
        bool abgelehnt;
    } cases[] = {
        {"1", 1, false},
        {" 1", 1, false},
        {"1 ", 1, false},
        {"0", 0, false},
        {"-5", -5, false},   // non-zero: on
        {"", 0, false},      // set empty: off, as not set
        {"abc", 0, true},
        {"1.5", 0, true},
        {"10 s", 0, true},
        {"600 abc", 0, true},
        {"99999999999999999999", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Einstellung_Ablehnungen_Vergessen();
        Sheet_Reset_All();
        ::setenv("NUV_USER_UseSheetBreakShortKey", c.text, 1);
        testing::internal::CaptureStderr();
        EXPECT_GE(Sheet_Create(100, 100, 500, 400, 0, 0), 0);
        const std::string out = testing::internal::GetCapturedStderr();
        EXPECT_EQ(sheet_break_shortcut, c.wert);
        const std::string zeile = std::string("NUV_USER_UseSheetBreakShortKey = \"") + c.text
            + QString::fromUtf8("\" ist ung\u00fcltig: erwartet wird eine ganze Zahl von -2147483648 bis "
                                "2147483647 (0: aus, sonst ein); die Einstellung bleibt aus.\n")
                  .toLocal8Bit()
                  .toStdString();
        EXPECT_EQ(out, c.abgelehnt ? zeile : std::string());
    }
}

TEST_F(LegacySheet, EscStoresItsValueOnlyWithATarget)
{
    ::setenv("NUV_USER_UseSheetBreakShortKey", "1", 1);
    const int s = Sheet_Create(100, 100, 500, 400, 0, 0);
    Sheet_Add_Text(s, 10, 20, "Text", 0, 0, 0);
    Activate_Prop_Sheet(ps);
    // No target: the key stays for the dialog.
    Screen_Script_Move(200, 200);
    Screen_Script_Key(KEY_ESC);
    EXPECT_EQ(Sheet_Run(s), 0);
    EXPECT_EQ(hitkey(), KEY_ESC);
    getkey();
    int result = 0;
    Sheet_Set_Break_Target(s, 3, &result);
    Screen_Script_Key(KEY_ESC);
    EXPECT_EQ(Sheet_Run(s), 1);
    EXPECT_EQ(result, 3);
    EXPECT_EQ(hitkey(), -1);
    // Enter is no shortcut without its setting.
    Sheet_Set_Ok_Target(s, 2, &result);
    Screen_Script_Key(KEY_ENTER);
    EXPECT_EQ(Sheet_Run(s), 0);
    EXPECT_EQ(result, 3);
}

TEST_F(LegacySheet, ScrollingToARectangle)
{
    // View 400 x 300 (x1 - x0, y1 - y0).
    const int s = Sheet_Create(100, 100, 500, 400, 0, 1);
    const int view_w = 400 - SHEET_SLIDER_SIZE;
    Sheet_Add_Line(s, 0, 0, 90, 990, 0);   // content 100 x 1000
    Sheet_Layout(s);
    const int paced = Screen_Pace_Count();
    // Visible already: nothing moves, nothing waits.
    Sheet_Scroll_To(s, 0, 10, 50, 60);
    EXPECT_EQ(Sheet_Slot(s)->scroll_y, 0);
    EXPECT_EQ(Screen_Pace_Count(), paced);
    // Content narrower than the view: x becomes 100 - 383 = -283;
    // y = 850 - 300 = 550 (within 0 ... 1000 - 300), in ten paced steps.
    Sheet_Scroll_To(s, 0, 800, 100, 850);
    EXPECT_EQ(Sheet_Slot(s)->scroll_x, 100 - view_w);
    EXPECT_EQ(Sheet_Slot(s)->scroll_y, 550);
    EXPECT_EQ(Screen_Pace_Count(), paced + 10);
}

TEST_F(LegacySheet, ScrollFractionsNeedASliderOnTheirAxis)
{
    const int v = Sheet_Create(100, 100, 500, 400, 0, 1);
    Sheet_Add_Line(v, 0, 0, 990, 990, 0);
    Sheet_Set_Scroll_Fraction(v, 0.5, -1.0);
    EXPECT_EQ(Sheet_Slot(v)->scroll_x, 0);
    EXPECT_EQ(Sheet_Slot(v)->scroll_y, 0);
    const int both = Sheet_Create(100, 100, 500, 400, 1, 1);
    Sheet_Add_Line(both, 0, 0, 990, 990, 0);
    Sheet_Set_Scroll_Fraction(both, 0.5, -1.0);
    // Content 1000, view 400 - 17 = 383: (1000 - 383) x 0.5 = 308.5 -> 308.
    EXPECT_EQ(Sheet_Slot(both)->scroll_x, 308);
    EXPECT_EQ(Sheet_Slot(both)->scroll_y, 0);
    // The horizontal slider takes 17 from the height too: 1000 - 283 = 717.
    Sheet_Set_Scroll_Fraction(both, 7.0, 1.0);
    EXPECT_EQ(Sheet_Slot(both)->scroll_x, 617);
    EXPECT_EQ(Sheet_Slot(both)->scroll_y, 717);
    double fx = 0, fy = 0;
    Sheet_Get_Scroll_Fraction(both, &fx, &fy);
    EXPECT_DOUBLE_EQ(fx, 1.0);
    // Scrolling by: clamped, and the deltas say what was applied.
    Sheet_Layout(both);
    int dx = 50, dy = -800;
    Sheet_Scroll_By(both, &dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, -717);
    EXPECT_EQ(Sheet_Slot(both)->scroll_y, 0);
}

TEST_F(LegacySheet, ACommentNearTheCornerStaysOnTheScreen)
{
    Undefine_Prop_Sheet(ps);
    ps = Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 1, 1, "Ecke", 1, 0);
    const int s = Sheet_Create(800, 600, NPIXEL_X - 4, NPIXEL_Y - 4, 0, 0);
    int target = 0;
    Sheet_Add_Owner_Item(s, 150, 100, 210, 150, 1, &target);
    Sheet_Set_Owner_Text(s, "Ein Kommentar\nzweite Zeile", 0x1000, 0, 0);
    Activate_Prop_Sheet(ps);
    Px_Record_Clear();
    // The mouse rests at (1000, 740) on the item, then leaves the sheet.
    Screen_Script_Move(1000, 740);
    Screen_Script_Move(1001, 741);
    Screen_Script_Move(10, 10);
    Sheet_Wait(s);
    // The comment box ends 9 pixels from the right and the bottom edge.
    bool found = false;
    for (const std::string& line : Px_Recorded()) {
        int l, t, r, b;
        if (std::sscanf(line.c_str(), "pxRect %d %d %d %d #FFFFFF", &l, &t, &r, &b) == 4 && r == NPIXEL_X - 9 &&
            b == NPIXEL_Y - 9)
            found = true;
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(target, 0);
}

TEST_F(LegacySheet, FieldsAreEditedAndTheNextActiveOneFollows)
{
    const int s = Sheet_Create(100, 100, 500, 400, 0, 1);
    double a = 1.5, b = 2.0;
    char text[16] = "Gurt";
    int off = 0;
    Sheet_Add_Number_Field(s, 40, 40, &a, "%.2f", 0x1000, 0, nullptr);
    Sheet_Add_Text(s, 40, 60, "dazwischen", 0x1000, 0, 0);
    Sheet_Add_Number_Field(s, 40, 80, &b, "%.2f", 0x1000, 0, &off);   // inactive: passed over
    Sheet_Add_Edit_Line(s, 40, 120, text, 0x1000, 0, nullptr);
    Sheet_Layout(s);
    Activate_Prop_Sheet(ps);
    // Click the first field (X = 140, Y = 140): "2,5" and Enter go on to the
    // text field, "Stab" and Esc keep its text and end.
    Screen_Script_Click(150, 135);
    Screen_Script_Text("2,5");
    Screen_Script_Key(KEY_ENTER);
    Screen_Script_Text("Stab");
    Screen_Script_Key(KEY_ENTER);
    EXPECT_EQ(Sheet_Run(s), 1);
    EXPECT_DOUBLE_EQ(a, 2.5);
    EXPECT_DOUBLE_EQ(b, 2.0);
    EXPECT_STREQ(text, "Stab");
    // A field whose top is cut off (y - scroll y <= 11) cannot be opened.
    Sheet_Slot(s)->scroll_y = 30;
    Sheet_Layout(s);
    Screen_Script_Click(150, 105);
    EXPECT_EQ(Sheet_Run(s), 0);
}

TEST_F(LegacySheet, APictureButtonShowsItsStatesAndStoresItsValue)
{
    // A 40 x 10 button at (20, 30) of the sheet from (100, 100): screen
    // (120, 130) to (160, 140); its states lie side by side in the strip at
    // row 577: 0 inactive, 40 normal, 80 under the mouse, 120 pressed.
    const int s = Sheet_Create(100, 100, 500, 400, 0, 0);
    int target = 0;
    Sheet_Add_Button(s, 20, 30, 40, 10, "NAD\\Buttons.bmp", 577, 0xD4D0C8, 0, "Kommentar", 7, &target, nullptr);
    Activate_Prop_Sheet(ps);
    Px_Record_Clear();
    testing::internal::CaptureStderr();
    Screen_Script_Move(300, 300);
    Screen_Script_Move(140, 135);
    Screen_Script_Down(140, 135);
    Screen_Script_Up(140, 135);
    EXPECT_EQ(Sheet_Run(s), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(target, 7);
    std::vector<int> sources;
    for (const std::string& line : Px_Recorded()) {
        int sl, st, sr, sb;
        if (std::sscanf(line.c_str(), "pxDrawPartialTransparentDIB \"NAD\\Buttons.bmp\" %d %d %d %d", &sl, &st, &sr,
                        &sb) == 4 &&
            st == 577)
            sources.push_back(sl);
    }
    // Under the mouse, back to normal when the press ends the wait, pressed,
    // normal again, and the redraw of the sheet.
    const std::vector<int> expected = {80, 40, 120, 40, 40};
    EXPECT_EQ(sources, expected);
    // An inactive button takes no click.
    int off = 0;
    Sheet_Clear(s);
    target = 0;
    Sheet_Add_Button(s, 20, 30, 40, 10, "NAD\\Buttons.bmp", 577, 0xD4D0C8, 0, nullptr, 7, &target, &off);
    Screen_Script_Click(140, 135);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Sheet_Run(s), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(target, 0);
}

TEST_F(LegacySheet, AChoiceFieldOpensItsListAndEnterGoesOnToTheNextField)
{
    const int s = Sheet_Create(100, 100, 500, 400, 0, 0);
    SHEET_CHOICE_ENTRY entries[3];
    const char* names[] = {"C24", "GL24h", "GL28h"};
    for (int i = 0; i < 3; ++i)
        entries[i].text = names[i];
    int index = 0;
    int changed = -1;
    static int* seen = nullptr;
    seen = &changed;
    Sheet_Add_Choice_Field(s, 40, 40, entries, 0x1000, 8, 3, &index, nullptr);
    Sheet_Set_Item_Callback(s, [](int value, double*) { *seen = value; });
    double b = 1.0;
    Sheet_Add_Number_Field(s, 40, 80, &b, "%.1f", 0x1000, 0, nullptr);
    Activate_Prop_Sheet(ps);
    // The field at X = 140, Y = 140: Down, Enter in the list, then "3" and
    // Esc in the number field that follows.
    Screen_Script_Click(150, 135);
    Screen_Script_Key(KEY_DOWN);
    Screen_Script_Key(KEY_ENTER);
    Screen_Script_Text("3");
    Screen_Script_Key(KEY_ENTER);
    EXPECT_EQ(Sheet_Run(s), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(changed, 1);
    EXPECT_DOUBLE_EQ(b, 3.0);
    // A choice field without entries shows nothing and takes no click.
    Sheet_Clear(s);
    int none = 0;
    Sheet_Add_Choice_Field(s, 40, 40, entries, 0x1000, 8, 0, &none, nullptr);
    Screen_Script_Click(150, 135);
    EXPECT_EQ(Sheet_Run(s), 0);
}
