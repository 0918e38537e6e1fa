#include "legacysheets/pixelhelpers.h"
#include "legacysheets/sheet.h"
#include "legacysheets/sheet_internal.h"

#include "platform/propsheet.h"
#include "platform/screen.h"
#include "tests/legacysheets/qt_application.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

class TextBox : public ::testing::Test {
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
        ps = Define_Prop_Sheet(0, 0, 900, 700, 1, 1, "Test", 10, 0);
        sheet = Sheet_Create(100, 100, 500, 400, 0, 0);
    }
    void TearDown() override
    {
        Screen_Script_Clear();
        Sheet_Reset_All();
        PS_Reset();
        Screen_Reset();
    }
    // A box in 8-pixel cells from (10, 10) to (10 + width, 150) of the sheet:
    // on the screen from (110, 110); text from x 117, first baseline 126.
    SHEET_TEXT_EDIT* Box(char* buffer, int max_length, int width = 290)
    {
        Sheet_Add_Edit_Text(sheet, 10, 10, 10 + width, 150, buffer, max_length, 0x000000, 0xFFFFFF, 1, nullptr);
        Sheet_Set_Edit_Font(sheet, 0);
        Sheet_Layout(sheet);
        Activate_Prop_Sheet(ps);
        return static_cast<SHEET_TEXT_EDIT*>(Sheet_Slot(sheet)->last->second_data);
    }
    // Clicks at the start of the first line, types, and leaves with a click
    // outside.
    void Edit(const std::vector<int>& keys, int x = 117, int y = 126)
    {
        Screen_Script_Click(x, y);
        for (int k : keys)
            Screen_Script_Key(k);
        Screen_Script_Down(700, 650);
        EXPECT_EQ(Sheet_Run(sheet), 0);
        // The click that ended the edit is still pending.
        EXPECT_EQ(M_LEFT, 1);
        Screen_Script_Clear();
    }
    int ps = 0;
    int sheet = 0;
};

std::vector<std::string> Lines(const SHEET_TEXT_EDIT* e)
{
    std::vector<std::string> lines;
    for (int i = 0; i + 1 < e->line_count; ++i)
        lines.emplace_back(e->lines[i], static_cast<size_t>(e->lines[i + 1] - e->lines[i]));
    return lines;
}

}  // namespace

TEST_F(TextBox, OneLineTextKeys)
{
    struct Case {
        const char* what;
        std::vector<int> keys;
        const char* expected;
    } cases[] = {
        {"Down does nothing", {KEY_DOWN, 'Z'}, "Zabc def "},
        {"End goes to the end mark", {KEY_END, 'Z'}, "abc defZ "},
        {"Ctrl+End too", {KEY_CTRL_END, 'Z'}, "abc defZ "},
        {"Ctrl+A leaves the end mark", {1, KEY_BACKSPACE}, " "},
        {"Del keeps the end mark", {KEY_CTRL_END, KEY_DEL, KEY_DEL}, "abc def "},
        {"Right, Backspace", {KEY_RIGHT, KEY_RIGHT, KEY_BACKSPACE}, "ac def "},
        {"Enter breaks the line", {KEY_RIGHT, KEY_ENTER}, "a\nbc def "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sheet_Clear(sheet);
        char buffer[64] = "abc def ";
        Box(buffer, 40);
        Edit(c.keys);
        EXPECT_STREQ(buffer, c.expected);
    }
}

TEST_F(TextBox, LinesWrapAtTheWidth)
{
    // Box width 100: a run of n cells is 8 n - 3 pixels, more than
    // 100 - 20 = 80 from n = 11 on, so ten characters fit.
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        // A word longer than the box: cut at the eleventh character.
        {"abcdefghijklmnop ", {"abcdefghij", "klmnop "}},
        // The cut lies in "cccc": the line ends after the blank before it.
        {"aaaa bbb cccc ", {"aaaa bbb ", "cccc "}},
        // Line breaks end lines; a break alone is a line.
        {"ab\n\ncd ", {"ab\n", "\n", "cd "}},
        {"x\ny ", {"x\n", "y "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Sheet_Clear(sheet);
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%s", c.text);
        SHEET_TEXT_EDIT* e = Box(buffer, 40, 100);
        EXPECT_EQ(Lines(e), c.lines);
    }
    // An empty text has its end alone.
    Sheet_Clear(sheet);
    char empty[8] = "";
    SHEET_TEXT_EDIT* e = Box(empty, 5);
    EXPECT_EQ(e->line_count, 1);
    Edit({'a', 'b'});
    EXPECT_STREQ(empty, "ba");   // the cursor never passes the last character
}

TEST_F(TextBox, TheMaximumLengthHolds)
{
    char buffer[16] = "0123456789";
    NUVSetClipboardText("xyz");
    Box(buffer, 10);
    // Full: typing and pasting change nothing; a selection is deleted, and
    // then there is room for the typed character.
    Edit({'a', 22});
    EXPECT_STREQ(buffer, "0123456789");
    Edit({1, 'a'});
    EXPECT_STREQ(buffer, "a9");
    // A paste inserts the clipboard's bytes at the cursor while there is
    // room; the zero tail stays.
    Edit({22});
    EXPECT_STREQ(buffer, "xyza9");
    EXPECT_EQ(buffer[10], 0);
    EXPECT_EQ(buffer[11], 0);
}

TEST_F(TextBox, ClipboardKeys)
{
    char buffer[64] = "A ";
    Box(buffer, 40);
    // Pasting "A", CR, "B" inserts A, a line break, B.
    NUVSetClipboardText("A\rB");
    Edit({22});
    EXPECT_STREQ(buffer, "A\nBA ");
    // Ctrl+C copies the selection; Ctrl+X cuts it.
    Edit({1, 3});
    char clip[64];
    NUVGetClipboardText(clip, sizeof clip);
    EXPECT_STREQ(clip, "A\nBA");
    EXPECT_STREQ(buffer, "A\nBA ");
    NUVSetClipboardText("");
    Edit({1, 24});
    NUVGetClipboardText(clip, sizeof clip);
    EXPECT_STREQ(clip, "A\nBA");
    EXPECT_STREQ(buffer, " ");
    // Copy without a selection changes nothing.
    NUVSetClipboardText("bleibt");
    Edit({3});
    NUVGetClipboardText(clip, sizeof clip);
    EXPECT_STREQ(clip, "bleibt");
}

TEST_F(TextBox, AClickBelowTheLastLinePutsTheCursorBeforeTheEndMark)
{
    char buffer[64] = "abc\ndef ";
    Box(buffer, 40);
    Edit({'Z'}, 130, 240);
    EXPECT_STREQ(buffer, "abc\ndefZ ");
    // A click in the middle of the first line: 8-pixel cells from 117, so
    // x 134 lies between the boundaries 2 (offset 15) and 3 (offset 23).
    Edit({'-'}, 134, 126);
    EXPECT_STREQ(buffer, "ab-c\ndefZ ");
}

TEST_F(TextBox, DraggingBelowTheBoxScrollsOneLinePerStep)
{
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "Zeile\n";
    text += " ";
    std::vector<char> buffer(text.begin(), text.end());
    buffer.resize(200, 0);
    SHEET_TEXT_EDIT* e = Box(buffer.data(), 150);
    EXPECT_EQ(e->visible_lines, (140 - 22) / 14);
    const int paced = Screen_Pace_Count();
    // A click enters the edit mode; then pressed on the first line, dragged
    // below the box (bottom 250), held there for three pacing steps,
    // released.
    Screen_Script_Click(120, 126);
    Screen_Script_Move(120, 126);
    Screen_Script_Down(120, 126);
    Screen_Script_Move(120, 270);
    Screen_Script_Tick(3);
    Screen_Script_Up(120, 270);
    Screen_Script_Key(1);   // Ctrl+A, then cut: the whole text but the end mark
    Screen_Script_Key(3);
    Screen_Script_Down(700, 650);
    Sheet_Run(sheet);
    // The move below and each of the three steps scrolled one line.
    EXPECT_EQ(Screen_Pace_Count(), paced + 4);
    EXPECT_EQ(e->first_line, 0);   // back at the top after the edit
}

TEST_F(TextBox, DropDownListKeysAndClicks)
{
    SHEET_CHOICE_ENTRY entries[5];
    const char* names[] = {"Null", "Eins", "Zwei", "Drei", "Vier"};
    for (int i = 0; i < 5; ++i)
        entries[i].text = names[i];
    int index = 0;
    Sheet_Add_Choice_Field(sheet, 20, 30, entries, 0x1000, 10, 5, &index, nullptr);
    SHEET_ITEM* item = Sheet_Slot(sheet)->last;
    // Field text at (120, 130): the list opens below, from y 135, rows of
    // 13 pixels.
    Screen_Script_Key(KEY_DOWN);
    Screen_Script_Key(KEY_DOWN);
    Screen_Script_Key(KEY_ENTER);
    EXPECT_EQ(Run_Text_List(120, 130, item), 1);
    EXPECT_EQ(index, 2);
    Screen_Script_Key(KEY_DOWN);
    Screen_Script_Key(KEY_ESC);
    EXPECT_EQ(Run_Text_List(120, 130, item), 0);
    EXPECT_EQ(index, 2);
    // A click on row 3: y = 135 + 2 + 3 x 13 + 6.
    Screen_Script_Move(150, 182);
    Screen_Script_Down(150, 182);
    Screen_Script_Up(150, 182);
    EXPECT_EQ(Run_Text_List(120, 130, item), 0);
    EXPECT_EQ(index, 3);
}

TEST_F(TextBox, ALongListScrolls)
{
    static char names[400][16];
    static SHEET_CHOICE_ENTRY entries[400];
    for (int i = 0; i < 400; ++i) {
        std::snprintf(names[i], sizeof names[i], "Eintrag %d", i);
        entries[i].text = names[i];
    }
    struct Case {
        int n;
        int thumb;   // max(6, 10 x (136 - 32) / n)
    } cases[] = {{40, 26}, {400, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        Sheet_Clear(sheet);
        int index = 20;
        Sheet_Add_Choice_Field(sheet, 20, 30, entries, 0x1000, 10, c.n, &index, nullptr);
        SHEET_ITEM* item = Sheet_Slot(sheet)->last;
        // A screen 300 pixels high and the field at y 120: no room above or
        // below for all, more below: (300 - 120 - 48) / 13 = 10 rows from
        // y 125, height 136; F = 20 - 5 = 15.
        NPIXEL_Y = 300;
        Px_Record_Clear();
        Screen_Script_Key(KEY_ESC);
        Run_Text_List(120, 120, item);
        // The first row shown: baseline 125 + 13.
        bool first = false;
        for (const std::string& line : Px_Recorded())
            if (line.find("pxText 120 138 \"Eintrag 15\"") == 0)
                first = true;
        EXPECT_TRUE(first);
        // The thumb: the list runs from 120 - 7 = 113 to 113 + 80 + 32 = 225
        // (ten cells of font 0), the thumb from 225 - 15 to 225 - 3 at
        // 125 + 16 + round(15 x step).
        const int length = 136 - 32 - c.thumb;
        const double step = static_cast<double>(length) / (c.n - 10);
        const int offset = static_cast<int>(15 * step + 0.5);
        char thumb[80];
        std::snprintf(thumb, sizeof thumb, "pxRect 210 %d 222 %d", 125 + 16 + offset, 125 + 16 + offset + c.thumb);
        bool found = false;
        for (const std::string& line : Px_Recorded())
            if (line.find(thumb) == 0)
                found = true;
        EXPECT_TRUE(found) << thumb;
        NPIXEL_Y = SCREEN_HEIGHT;
    }
}

TEST_F(TextBox, HeldArrowAndTrackClicksMoveTheList)
{
    static char names[40][16];
    static SHEET_CHOICE_ENTRY entries[40];
    for (int i = 0; i < 40; ++i) {
        std::snprintf(names[i], sizeof names[i], "Eintrag %d", i);
        entries[i].text = names[i];
    }
    int index = 20;
    Sheet_Add_Choice_Field(sheet, 20, 30, entries, 0x1000, 10, 40, &index, nullptr);
    SHEET_ITEM* item = Sheet_Slot(sheet)->last;
    NPIXEL_Y = 300;
    auto first_row = [] {
        std::string last;
        for (const std::string& line : Px_Recorded())
            if (line.find("pxText 120 138 ") == 0)
                last = line;
        return last;
    };
    // The down arrow (x 211 ... 221, y 247 ... 257 of the list from 125 to
    // 261), held for 20 steps: 15 steps reach the last rows (F = 30).
    Px_Record_Clear();
    const int paced = Screen_Pace_Count();
    Screen_Script_Move(215, 250);
    Screen_Script_Down(215, 250);
    Screen_Script_Tick(20);
    Screen_Script_Up(215, 250);
    Run_Text_List(120, 120, item);
    EXPECT_NE(first_row().find("\"Eintrag 30\""), std::string::npos) << first_row();
    EXPECT_EQ(Screen_Pace_Count(), paced + 15);
    // The thumb of F = 15 spans y 180 ... 206: above it the first rows, below
    // it the last.
    Px_Record_Clear();
    Screen_Script_Move(215, 145);
    Screen_Script_Down(215, 145);
    Screen_Script_Up(215, 145);
    Screen_Script_Key(KEY_ESC);
    Run_Text_List(120, 120, item);
    EXPECT_NE(first_row().find("\"Eintrag 0\""), std::string::npos) << first_row();
    Px_Record_Clear();
    Screen_Script_Move(215, 235);
    Screen_Script_Down(215, 235);
    Screen_Script_Up(215, 235);
    Screen_Script_Key(KEY_ESC);
    Run_Text_List(120, 120, item);
    EXPECT_NE(first_row().find("\"Eintrag 30\""), std::string::npos) << first_row();
    NPIXEL_Y = SCREEN_HEIGHT;
}

TEST_F(TextBox, APictureListWithLittleRoomOpensBelowTheSheet)
{
    // Pictures of 30 x 20 (pitch 24), twelve of them; the sheet from y 100
    // to 200 and the field at y 150: above there is room for
    // (150 - 100 - 33) / 24 = 0 rows, fewer than a third, so the list opens
    // below at 150 + 21 + 5 = 176 with min(24, 12 / 2) = 6 rows: bottom
    // 176 + 6 x 24 + 6 = 326.
    int index = 0;
    Sheet_Add_Picture_Choice(sheet, 20, 30, "NAD\\Gibt_es_nicht.bmp", 30, 20, 12, 0, &index, nullptr);
    SHEET_ITEM* item = Sheet_Slot(sheet)->last;
    Px_Record_Clear();
    Screen_Script_Key(KEY_ESC);
    testing::internal::CaptureStderr();
    Run_Picture_List(100, 200, 120, 150, item);
    testing::internal::GetCapturedStderr();
    bool found = false;
    for (const std::string& line : Px_Recorded())
        if (line.find("pxRect 120 176 170 326") == 0)
            found = true;
    EXPECT_TRUE(found);
}

TEST_F(TextBox, FramedTextBoxesAndTheRubberBand)
{
    pxFgc(0x123456);
    pxView(5, 6, 700, 600);
    Px_Record_Clear();
    Draw_Framed_Text_Box(100, 100, 200, 150, nullptr, 0, 3, 0x1000, 0, PIXEL_NO_COLOUR);
    for (const std::string& line : Px_Recorded())
        EXPECT_TRUE(line.rfind("pxLine", 0) == 0 || line == "pxFlsh") << line;
    EXPECT_EQ(pxQFgc(), 0x123456);
    int l, t, r, b;
    pxQVwp(&l, &t, &r, &b);
    EXPECT_EQ(l, 5);
    EXPECT_EQ(b, 600);
    Px_Record_Clear();
    Draw_Framed_Text_Box(100, 100, 200, 150, "Text", 1, 1, 0x1000, PIXEL_NO_COLOUR, 0xFFFFFF);
    for (const std::string& line : Px_Recorded())
        EXPECT_EQ(line.find("pxBTxt"), std::string::npos) << line;
    // The rubber band drawn in exclusive-or leaves the screen as it was.
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(0x336699);
    pxRect(0, 0, 400, 400);
    std::vector<unsigned> before;
    for (int y = 0; y < 400; y += 3)
        for (int x = 0; x < 400; x += 3)
            before.push_back(Screen_Pixel(x, y));
    Screen_Script_Down(60, 60);
    GetNUVMessage(NUV_MSG_LEFT_DOWN, nullptr);
    Screen_Script_Move(150, 120);
    Screen_Script_Move(300, 240);
    Screen_Script_Up(300, 240);
    int x = -1, y = -1;
    Drag_Rubber_Band(50, 50, &x, &y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 240);
    size_t i = 0;
    for (int yy = 0; yy < 400; yy += 3)
        for (int xx = 0; xx < 400; xx += 3)
            ASSERT_EQ(Screen_Pixel(xx, yy), before[i++]) << xx << "," << yy;
    EXPECT_EQ(pxQBop(), 0);
    // With the button already up nothing changes.
    x = y = -7;
    Drag_Rubber_Band(50, 50, &x, &y);
    EXPECT_EQ(x, -7);
}

TEST_F(TextBox, APictureFileIsLookedForInTheWorkingFolder)
{
    Set_Picture_Folder("");
    Px_Record_Clear();
    Draw_Picture_File("Aufgabe_Gibt_Es_Nicht", 1, 2);
    bool frame = false;
    for (const std::string& line : Px_Recorded()) {
        EXPECT_EQ(line.find("\"/Aufgabe"), std::string::npos) << line;
        if (line.find("Bild Aufgabe_Gibt_Es_Nicht.RPC") != std::string::npos)
            frame = true;
    }
    EXPECT_TRUE(frame);
}
