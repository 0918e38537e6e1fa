#include "platform/propsheet.h"
#include "platform/screen.h"
#include "platform/ulxlayout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

class PropSheet : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!QApplication::instance()) {
            static int argc = 1;
            static char name[] = "propsheet_test";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        }
    }
    void SetUp() override
    {
        Screen_Reset();
        PS_Reset();
        Screen_Script_Clear();
    }
    void TearDown() override
    {
        Screen_Script_Clear();
        PS_Reset();
        Screen_Reset();
    }
    // A sheet from (100, 100) to (500, 400) with the Windows codes 2 (OK)
    // and 3 (break).
    int Open()
    {
        const int sheet = Define_Prop_Sheet(100, 100, 500, 400, 1, 1, "Eigenschaften", 20, 0);
        Set_Windows_OK_Button(2);
        Set_Windows_Break_Button(3);
        return sheet;
    }
};

struct AREA_CALLS {
    std::vector<std::pair<int, int>> offsets;
};

void Record_Area(int, int sx, int sy, int, int, int, int, void* user)
{
    static_cast<AREA_CALLS*>(user)->offsets.emplace_back(sx, sy);
}

int chosen = 0;
int Choose_First() { return chosen = 1; }
int Choose_Deep() { return chosen = 2; }

}  // namespace

TEST_F(PropSheet, ButtonsGiveTheirCodes)
{
    struct Case {
        const char* what;
        int x, y;   // click
        int expected;
    } cases[] = {
        {"OK picture", 130, 360, 2},
        {"break picture", 200, 360, 3},
        {"help picture", 270, 360, 7},
        {"text button", 400, 365, 9},
        // Pressed on the button and released beside it: no code; then Enter
        // gives the OK code.
        {"released beside", -1, -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PS_Reset();
        const int sheet = Open();
        Add_Single_Button_to_PS(120, 350, 0, 0, SYMBOLIC_OK_RASTER, nullptr, 2);
        Add_Single_Button_to_PS(190, 350, 0, 0, SYMBOLIC_BREAK_RASTER, nullptr, 3);
        Add_Help_to_PS(260, 350, "reg_system", 7);
        Add_Single_Button_to_PS(350, 352, 450, 376, 0, "Weiter", 9);
        Activate_Prop_Sheet(sheet);
        Screen_Script_Clear();
        if (c.x >= 0)
            Screen_Script_Click(c.x, c.y);
        else {
            Screen_Script_Move(400, 365);
            Screen_Script_Down(400, 365);
            Screen_Script_Move(300, 200);
            Screen_Script_Up(300, 200);
            Screen_Script_Key(KEY_ENTER);
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(Edit_Prop_Sheet(sheet), c.expected);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(Undefine_Prop_Sheet(sheet), 1);
    }
}


// Moving onto a button shows its comment; the press that takes the comment
// away is the click on the button (it used to be lost, and the sheet ended
// with its break code when nothing else followed).
TEST_F(PropSheet, APressOnACommentedButtonGivesItsCode)
{
    const int sheet = Open();
    const int ok = Add_Single_Button_to_PS(120, 350, 0, 0, SYMBOLIC_OK_RASTER, nullptr, 2);
    Set_Comment_to_Button_PS(ok, "\x81" "bernehmen");
    Add_Single_Button_to_PS(190, 350, 0, 0, SYMBOLIC_BREAK_RASTER, nullptr, 3);
    Activate_Prop_Sheet(sheet);
    Screen_Script_Clear();
    Screen_Script_Click(130, 360);
    EXPECT_EQ(Edit_Prop_Sheet(sheet), 2);
    EXPECT_EQ(Undefine_Prop_Sheet(sheet), 1);
}
TEST_F(PropSheet, EscapeAreasReportClicksAndMovesAndClicksOutside)
{
    const int sheet = Open();
    const int moving = Add_Escape_Area_to_PS(120, 130, 220, 200, 1);
    Set_Escape_Area_to_MouseMoveEvent(moving);
    Add_Escape_Area_to_PS(300, 130, 400, 200, 4);
    Set_ClickOutsideEvent_to_PS(5);
    Activate_Prop_Sheet(sheet);
    // A move over the area without mouse-move events reports nothing; a move
    // into the other one does.
    Screen_Script_Move(350, 150);
    Screen_Script_Move(150, 150);
    EXPECT_EQ(Edit_Prop_Sheet(sheet), 1);
    // The press stays down for the caller.
    Screen_Script_Down(350, 150);
    EXPECT_EQ(Edit_Prop_Sheet(sheet), 4);
    EXPECT_EQ(M_LEFT, 1);
    Screen_Script_Up(350, 150);
    Screen_Script_Click(20, 20);
    EXPECT_EQ(Edit_Prop_Sheet(sheet), 5);
    Screen_Script_Key(KEY_ESC);
    EXPECT_EQ(Edit_Prop_Sheet(sheet), 3);
}

TEST_F(PropSheet, NumberFieldTakesACommaAndSingleSteps)
{
    const int sheet = Open();
    double value = 1.0;
    const int field = Add_Float_to_PS(200, 150, 300, 170, &value, "%.2f", 0.0, 10.0, 6);
    Add_SingleStep_to_Float(field, 0.5);
    Activate_Prop_Sheet(sheet);
    // Typed "2,5" and Enter.
    Screen_Script_Click(220, 160);
    Screen_Script_Text("2,5");
    Screen_Script_Key(KEY_ENTER);
    EXPECT_EQ(Edit_Prop_Sheet(sheet), 6);
    EXPECT_DOUBLE_EQ(value, 2.5);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, KEY_ENTER);
    // The upper arrow adds the step, the lower takes it: 2.5 + 0.5 - 0.5 + 0.5.
    Screen_Script_Click(295, 152);
    EXPECT_EQ(Edit_Prop_Sheet(sheet), 6);
    Screen_Script_Click(295, 168);
    EXPECT_EQ(Edit_Prop_Sheet(sheet), 6);
    Screen_Script_Click(295, 152);
    EXPECT_EQ(Edit_Prop_Sheet(sheet), 6);
    EXPECT_DOUBLE_EQ(value, 3.0);
    // Text that is no number keeps the value; a value above the maximum is
    // brought to it.
    Screen_Script_Click(220, 160);
    Screen_Script_Text("zwei");
    Screen_Script_Key(KEY_ENTER);
    EXPECT_EQ(Edit_Prop_Sheet(sheet), 6);
    EXPECT_DOUBLE_EQ(value, 3.0);
    Screen_Script_Click(220, 160);
    Screen_Script_Text("12");
    Screen_Script_Key(KEY_ENTER);
    EXPECT_EQ(Edit_Prop_Sheet(sheet), 6);
    EXPECT_DOUBLE_EQ(value, 10.0);
    // Esc in the editor keeps the old value.
    Screen_Script_Click(220, 160);
    Screen_Script_Text("4");
    Screen_Script_Key(KEY_ESC);
    EXPECT_EQ(Edit_Prop_Sheet(sheet), 6);
    EXPECT_DOUBLE_EQ(value, 10.0);
}

// A click on OK while a number is being typed keeps the number and ends the
// sheet with that one click (the click used to end only the editor, and the
// user had to click OK a second time).
TEST_F(PropSheet, AClickOnOkWhileTypingKeepsTheNumberAndEndsTheSheet)
{
    for (const int field_code : {PS_CODE_NONE, 6}) {
        SCOPED_TRACE(field_code);
        PS_Reset();
        const int sheet = Open();
        double value = 1.0;
        Add_Float_to_PS(200, 150, 300, 170, &value, "%.2f", 0.0, 10.0, field_code);
        Add_Single_Button_to_PS(120, 350, 0, 0, SYMBOLIC_OK_RASTER, nullptr, 2);
        Activate_Prop_Sheet(sheet);
        Screen_Script_Clear();
        Screen_Script_Click(220, 160);
        Screen_Script_Text("2,5");
        Screen_Script_Click(130, 360);
        int code = Edit_Prop_Sheet(sheet);
        // A field with a code reports the edit first; the click on OK is
        // the next answer of the sheet, without another click.
        if (field_code != PS_CODE_NONE) {
            EXPECT_EQ(code, field_code);
            code = Edit_Prop_Sheet(sheet);
        }
        EXPECT_EQ(code, 2);
        EXPECT_DOUBLE_EQ(value, 2.5);
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, 0);
        EXPECT_EQ(Undefine_Prop_Sheet(sheet), 1);
    }
}

TEST_F(PropSheet, NumbersAreReadWithACommaOrAPoint)
{
    struct Case {
        const char* text;
        int ok;
        double value;   // 9 where the old value stays
    } cases[] = {
        {"2,5", 1, 2.5}, {"2.5", 1, 2.5}, {" -3 ", 1, -3.0}, {"1e3", 1, 1000.0}, {"", 0, 9.0},
        {"abc", 0, 9.0}, {"2,5,1", 0, 9.0}, {"2 5", 0, 9.0}, {"1e999", 0, 9.0},
    };
    for (const Case& c : cases) {
        double v = 9.0;
        EXPECT_EQ(PS_Parse_Number(c.text, &v), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
}

TEST_F(PropSheet, TabsReturnTheirIds)
{
    const int sheet = Open();
    int selected = 11;
    const int reg = Add_Register_to_PS(110, 126, 490, 146, &selected);
    Add_Member_to_Register(reg, "Allgemein", 11);
    Add_Member_to_Register(reg, "Holz", 12);
    Add_Member_to_Register(reg, "Stahl", 13);
    Activate_Prop_Sheet(sheet);
    int l, t, r, b;
    ASSERT_EQ(PS_Element_Rect(reg, &l, &t, &r, &b), 1);
    // The third tab lies right of the two others; a click at the right end
    // of the row beyond every tab reports nothing, then Enter.
    Screen_Script_Click(480, 136);
    Screen_Script_Key(KEY_ENTER);
    EXPECT_EQ(Edit_Prop_Sheet(sheet), 2);
    Screen_Script_Click(115, 136);
    EXPECT_EQ(Edit_Prop_Sheet(sheet), 11);
    Set_Selected_Register_Member(reg, 13);
    EXPECT_EQ(selected, 13);
}

TEST_F(PropSheet, ADraggedSheetFillsItsDisplacement)
{
    const int sheet = Open();
    const int button = Add_Single_Button_to_PS(120, 350, 0, 0, SYMBOLIC_OK_RASTER, nullptr, 2);
    Activate_Prop_Sheet(sheet);
    // Dragged by the title bar 40 right and 25 down.
    Screen_Script_Move(200, 110);
    Screen_Script_Down(200, 110);
    Screen_Script_Move(220, 120);
    Screen_Script_Move(240, 135);
    Screen_Script_Up(240, 135);
    // The OK button has moved with the sheet.
    Screen_Script_Click(120 + 40 + 5, 350 + 25 + 5);
    EXPECT_EQ(Edit_Prop_Sheet(sheet), 2);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(sheet, &dx, &dy);
    EXPECT_EQ(dx, 40);
    EXPECT_EQ(dy, 25);
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    EXPECT_EQ(dx, 40);
    int l, t, r, b;
    PS_Element_Rect(button, &l, &t, &r, &b);
    EXPECT_EQ(l, 160);
    EXPECT_EQ(t, 375);
}

TEST_F(PropSheet, AScrollableAreaCallsBackWithTheOffsetsOfItsSliders)
{
    const int sheet = Open();
    AREA_CALLS calls;
    // A view of 200 x 100 pixels (x1 - x0, y1 - y0) on content of 300 x 500.
    const int area = Add_Scrollable_Area_to_PS(120, 130, 320, 230, 1, 0, 10, 10, Record_Area, &calls, 1);
    const int v = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Add_HSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Set_VSlider_Speed(v, 0.1, 0.0);
    Resize_Origin_of_Scrollable_Area_PS(area, 300, 500);
    Activate_Prop_Sheet(sheet);
    ASSERT_FALSE(calls.offsets.empty());
    EXPECT_EQ(calls.offsets.back(), std::make_pair(0, 0));
    // The down arrow of the vertical slider (x 321 ... 337, y 215 ... 230)
    // steps 10 down; the right arrow of the horizontal one 10 right.
    Screen_Script_Click(329, 225);
    Screen_Script_Click(310, 240);
    Screen_Script_Key(KEY_ENTER);
    EXPECT_EQ(Edit_Prop_Sheet(sheet), 2);
    EXPECT_EQ(calls.offsets.back(), std::make_pair(10, 10));
    int x = -1, y = -1;
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    // The wheel towards the user scrolls 0.1 of the view (10 pixels) a step;
    // the offsets stay within the content: 500 - 100 = 400 at most.
    Screen_Script_Move(200, 180);
    Screen_Script_Wheel(-2);
    Screen_Script_Key(KEY_ENTER);
    Edit_Prop_Sheet(sheet);
    EXPECT_EQ(calls.offsets.back(), std::make_pair(10, 30));
    Set_Scrollable_Area_PS(area, 5000, -50);
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(x, 100);   // 300 - 200
    EXPECT_EQ(y, 0);
}

TEST_F(PropSheet, TextEditorGoesOnWithEnterAndRestoresWithEsc)
{
    char buffer[32] = "Gurt";
    // Enter: go on; the typed text replaces the selected old one.
    Screen_Script_Text("Stiel");
    Screen_Script_Key(KEY_ENTER);
    EXPECT_EQ(Short_Edit_Text(100, 100, buffer, 10, 0), 1);
    EXPECT_STREQ(buffer, "Stiel");
    // Esc: the old text stays.
    Screen_Script_Text("xyz");
    Screen_Script_Key(KEY_ESC);
    EXPECT_EQ(Short_Edit_Text(100, 100, buffer, 10, 0), 0);
    EXPECT_STREQ(buffer, "Stiel");
    // Never more than the shown characters, or the scroll mode's length.
    Screen_Script_Text("1234567890ABCDEF");
    Screen_Script_Key(KEY_TAB);
    EXPECT_EQ(Short_Edit_Text(100, 100, buffer, 6, 0), 1);
    EXPECT_STREQ(buffer, "123456");
    Set_Short_Edit_Text_Scrollmode(12);
    Screen_Script_Text("1234567890ABCDEF");
    Screen_Script_Key(KEY_ENTER);
    EXPECT_EQ(Short_Edit_Text(100, 100, buffer, 6, 0), 1);
    EXPECT_STREQ(buffer, "1234567890AB");
    // Editing keys: End, Backspace, Left, a character.
    Screen_Script_Key(KEY_END);
    Screen_Script_Key(KEY_BACKSPACE);
    Screen_Script_Key(KEY_LEFT);
    Screen_Script_Key('-');
    Screen_Script_Key(KEY_ENTER);
    Set_Short_Edit_Text_Scrollmode(12);
    Short_Edit_Text(100, 100, buffer, 6, 0);
    EXPECT_STREQ(buffer, "1234567890-A");
    // A click elsewhere ends the edit and stays pending.
    Screen_Script_Text("ab");
    Screen_Script_Down(600, 600);
    EXPECT_EQ(Short_Edit_Text(100, 100, buffer, 6, 0), 0);
    EXPECT_STREQ(buffer, "ab");
    EXPECT_EQ(M_LEFT, 1);
}

TEST_F(PropSheet, MenuRunsTheChosenFunctionOfASubmenu)
{
    NUV_MENU_ENTRY deep[2];
    deep[0].text = "Ohne Funktion";
    deep[1].text = "Tief";
    deep[1].action = Choose_Deep;
    NUV_MENU sub;
    sub.count = 2;
    sub.entries = deep;
    NUV_MENU_ENTRY top[2];
    top[0].text = "Erstes";
    top[0].action = Choose_First;
    top[1].text = "Weiter";
    top[1].submenu = &sub;
    NUV_MENU menu;
    menu.count = 2;
    menu.flags = 13;
    menu.entries = top;
    chosen = 0;
    // The menu opens at the mouse (200, 200): rows of 19 pixels from y 202;
    // the submenu opens at the right edge of the first at the row's top.
    msStCu(200, 200);
    Screen_Script_Click(220, 230);   // "Weiter"
    Screen_Script_Click(300, 230);   // "Ohne Funktion": nothing happens
    Screen_Script_Click(300, 250);   // "Tief"
    const int result = Menue_Manager(&menu);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(chosen, 2);
    // A click outside chooses nothing.
    chosen = 0;
    msStCu(200, 200);
    Screen_Script_Click(700, 700);
    EXPECT_EQ(Menue_Manager(&menu), -1);
    EXPECT_EQ(chosen, 0);
    // A menu that names itself as its submenu stops at the depth limit.
    NUV_MENU_ENTRY loop_entry;
    loop_entry.text = "Schleife";
    NUV_MENU loop;
    loop.count = 1;
    loop.entries = &loop_entry;
    loop_entry.submenu = &loop;
    msStCu(10, 10);
    for (int i = 0; i < PS_MENU_DEPTH + 2; ++i)
        Screen_Script_Click(20 + 100 * i, 15 + 0 * i);
    Screen_Script_Key(KEY_ESC);
    EXPECT_EQ(Menue_Manager(&loop), -1);
}

TEST_F(PropSheet, ClipboardKeepsEightBitText)
{
    const char text[] = "Gr\x94\xe1" "e \x84\x94\x81\x8E\x99\x9A\r\n2\xFD";
    NUVSetClipboardText(text);
    char back[64];
    EXPECT_EQ(NUVGetClipboardText(back, sizeof back), static_cast<int>(std::strlen(text)));
    EXPECT_STREQ(back, text);
    // A small buffer takes what fits.
    char small[4];
    EXPECT_EQ(NUVGetClipboardText(small, sizeof small), 3);
    EXPECT_STREQ(small, "Gr\x94");
    NUVSetClipboardText("");
    EXPECT_EQ(NUVGetClipboardText(back, sizeof back), 0);
}

TEST_F(PropSheet, SheetsNestAndOnlyTheTopOneIsTakenAway)
{
    QImage before;
    const int outer = Open();
    Activate_Prop_Sheet(outer);
    const unsigned outer_pixel = Screen_Pixel(300, 300);
    const int inner = Define_Prop_Sheet(200, 200, 350, 320, 1, 1, "Innen", 1, 0);
    Activate_Prop_Sheet(inner);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Undefine_Prop_Sheet(outer), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("kann nur geschlossen werden"), std::string::npos);
    EXPECT_EQ(Undefine_Prop_Sheet(inner), 1);
    EXPECT_EQ(Screen_Pixel(300, 300), outer_pixel);
    EXPECT_EQ(Undefine_Prop_Sheet(outer), 1);
    EXPECT_EQ(Current_Prop_Sheet(), 0);
}

TEST_F(PropSheet, WithoutAUserASheetEndsAtOnceWithItsBreakCode)
{
    const int sheet = Define_Prop_Sheet(100, 100, 300, 200, 1, 1, "Warnung", 2, 0);
    Draw_Funny_Text_to_PS(110, 150, "Kein Benutzer", 0x1000, -9);
    Add_Single_Button_to_PS(120, 160, 0, 0, SYMBOLIC_BREAK_RASTER, nullptr, 3);
    Activate_Prop_Sheet(sheet);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Edit_Prop_Sheet(sheet), 3);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Warnung"), std::string::npos);
    EXPECT_NE(said.find("Kein Benutzer"), std::string::npos);
}

TEST_F(PropSheet, FramesAreKeptOnTheScreen)
{
    struct Case {
        int x1, y1, x2, y2;
        int l, t, r, b;
    } cases[] = {
        {-50, -20, 150, 80, 0, 0, 200, 100},               // moved right and down
        {900, 700, 1100, 800, 823, 667, 1023, 767},        // moved left and up
        {100, 100, 300, 200, 100, 100, 300, 200},          // on the screen
        {-10, -10, 2000, 1000, 0, 0, 1023, 767},           // larger than the screen
    };
    for (const Case& c : cases) {
        int x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
        EXPECT_EQ(x1, c.l);
        EXPECT_EQ(y1, c.t);
        EXPECT_EQ(x2, c.r);
        EXPECT_EQ(y2, c.b);
    }
}

namespace {

void Draw_Area_Lines(int, int sx, int sy, int left, int top, int right, int bottom, void*)
{
    pxFgc(0xFFFFFF);
    pxRect(left, top, right, bottom);
    pxFgc(0x000000);
    Pop_RFont(0x1000);
    for (int i = 0; i < 12; ++i) {
        char line[40];
        std::snprintf(line, sizeof line, "Zeile %d der Liste", i + 1);
        pxText(left + 4 - sx, top + 14 + 16 * i - sy, line, -1);
    }
    Push_RFont();
}

}  // namespace

// One sheet with every kind of element; the picture was looked at once and
// is kept as the golden picture (KARN07_WRITE_GOLDEN=1 writes it anew).
TEST_F(PropSheet, GoldenSheetWithEveryElement)
{
    pxFgc(0x3A6E8F);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    const int sheet = Define_Prop_Sheet(262, 184, 762, 584, 1, 1, "Eigenschaften des Knotens", 20, 0);
    Set_Windows_OK_Button(2);
    static int tab = 1;
    const int reg = Add_Register_to_PS(272, 212, 752, 232, &tab);
    Add_Member_to_Register(reg, "Allgemein", 1);
    Add_Member_to_Register(reg, "Verbindungsmittel", 2);
    Add_Member_to_Register(reg, "Lasten", 3);
    Draw_Funny_Text_to_PS(282, 256, "Nutzungsklasse und Material", 0x11000, -9);
    Draw_Funny_Line_to_PS(282, 262, 742, 262, 0x808080);
    static double thickness = 8.0;
    const int field = Add_Float_to_PS(402, 272, 492, 292, &thickness, "%.1f", 1.0, 40.0, 5);
    Add_SingleStep_to_Float(field, 0.5);
    Add_Aligned_Connected_Text_to_Button_of_PS(field, "Blechdicke [mm]", 0, 0x1000);
    static int kind = 1;
    Add_Alternativ_Button_to_PS(282, 302, 400, 318, "Stahl", &kind, 1, RADIO_BUTTON_LAYOUT, 6);
    Add_Alternativ_Button_to_PS(282, 322, 400, 338, "Aluminium", &kind, 2, RADIO_BUTTON_LAYOUT, 6);
    Add_Alternativ_Button_to_PS(512, 302, 600, 326, "links", &kind, 1, 0, 6);
    Add_Alternativ_Button_to_PS(602, 302, 690, 326, "rechts", &kind, 2, 0, 6);
    static int unused = 0;
    const int grey = Add_Alternativ_Button_to_PS(282, 342, 400, 358, "gesperrt", &unused, 1, RADIO_BUTTON_LAYOUT, 6);
    Change_Activity_PS(grey, -1);
    const int area = Add_Scrollable_Area_to_PS(282, 372, 562, 492, 1, 0, 10, 10, Draw_Area_Lines, nullptr, 1);
    Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Add_HSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, 400, 200);
    Set_Scrollable_Area_PS(area, 0, 30);
    Add_Escape_Area_to_PS(600, 372, 740, 492, 1);
    Add_Single_Button_to_PS(600, 400, 740, 424, 0, "Weitere...", 7);
    const int off = Add_Single_Button_to_PS(600, 430, 740, 454, 0, "nicht m\x94glich", 8);
    Change_Activity_PS(off, -1);
    Add_Single_Button_to_PS(282, 540, 0, 0, SYMBOLIC_BREAK_RASTER, nullptr, 3);
    Add_Help_to_PS(496, 540, "reg_system", 4);
    Add_Single_Button_to_PS(712, 540, 0, 0, SYMBOLIC_OK_RASTER, nullptr, 2);
    Add_Single_Button_to_PS(600, 460, 0, 0, SYMBOLIC_MORE_RASTER, nullptr, 9);
    Activate_Prop_Sheet(sheet);
    static const unsigned char tick[] = {0x00, 0x08, 0x00, 0x18, 0x80, 0x30, 0xC0, 0x60, 0x60, 0xC0, 0x31, 0x80,
                                         0x1B, 0x00, 0x0E, 0x00, 0x04, 0x00};
    ULX_TREE_IMAGE image;
    image.width = 13;
    image.height = 9;
    image.bits = tick;
    Draw_TreeViewImage(&image, 660, 482, 0x108A20);

    const std::string golden = std::string(KARN07_TEST_DIR) + "/golden/propsheet.png";
    const QImage shown = Screen_Image_Copy();
    if (std::getenv("KARN07_WRITE_GOLDEN")) {
        ASSERT_TRUE(shown.save(QString::fromStdString(golden), "PNG"));
    }
    QImage expected(QString::fromStdString(golden));
    ASSERT_FALSE(expected.isNull()) << golden;
    expected = expected.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(expected.size(), shown.size());
    int differ = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differ += (expected.pixel(x, y) & 0xFFFFFFu) != (shown.pixel(x, y) & 0xFFFFFFu);
    EXPECT_EQ(differ, 0);
}

TEST_F(PropSheet, TheErrorListIsShownInASheet)
{
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Stab 1: zu kurz\n Stab 2: Winkel fehlt\n#END_OF_TEXT\n", file);
    std::rewind(file);
    ULX_TABLE* table = readULXTableFromFILE(file);
    std::fclose(file);
    ASSERT_NE(table, nullptr);
    pxFgc(0x3A6E8F);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    // The user reads the list (a tick passes) and presses Enter: the sheet
    // is shown and taken away again, nothing goes to the console.
    Screen_Script_Tick();
    Screen_Script_Key(KEY_ENTER);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ULXTablePropSheet("Fehlermeldungen", table, 0, nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Screen_Script_Left(), 0);
    EXPECT_EQ(Current_Prop_Sheet(), 0);
    EXPECT_EQ(Screen_Pixel(NPIXEL_X / 2, NPIXEL_Y / 2) & 0xFFFFFFu, 0x3A6E8Fu);
    // Headless: the title and the lines on the console.
    Screen_Script_Clear();
    testing::internal::CaptureStderr();
    ULXTablePropSheet("Fehlermeldungen", table, 0, nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Fehlermeldungen"), std::string::npos);
    EXPECT_NE(said.find("Stab 2: Winkel fehlt"), std::string::npos);
    deleteULXTable(table);
}
