#include "core/message.h"

#include "core/ttool.h"
#include "legacysheets/buttons.h"
#include "legacysheets/inputsheet.h"
#include "legacysheets/install.h"
#include "legacysheets/pxgrafik.h"
#include "legacysheets/sheet.h"
#include "legacysheets/sheetfields.h"
#include "legacysheets/sheettext.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/screen.h"
#include "platform/messagebox_record.h"
#include "tests/core/message_fixture.h"
#include "tests/legacysheets/qt_application.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

// The message collector's sheet mode on the legacy sheet toolkit: its
// labels, the message sheet, the progress sheet and the busy message.

namespace {

// A text item of a legacy sheet: position, font (without its style),
// style (1 bold, 2 soft bold), colour and text.
struct TEXT_ITEM {
    int x, y, font, style, colour;
    std::string text;
    bool operator==(const TEXT_ITEM& o) const
    {
        return x == o.x && y == o.y && font == o.font && style == o.style && colour == o.colour && text == o.text;
    }
};
std::ostream& operator<<(std::ostream& out, const TEXT_ITEM& t)
{
    return out << "{" << t.x << " " << t.y << " " << t.font << " " << t.style << " " << t.colour << " " << t.text << "}";
}

std::vector<TEXT_ITEM> Texts(int sheet)
{
    std::vector<TEXT_ITEM> texts;
    if (const SHEET_SLOT* slot = Sheet_Slot(sheet))
        for (const SHEET_ITEM* item = slot->first; item; item = item->next)
            if (item->kind == SHEET_ITEM_TEXT)
                texts.push_back({item->x, item->y, item->font, item->x2, item->colour, item->text ? item->text : ""});
    return texts;
}

// KARN07_SHEET_PNG names a folder: the pictures of the sheets are saved
// there to be looked at.
void Save_Picture(const QImage& image, const char* name)
{
    if (const char* folder = std::getenv("KARN07_SHEET_PNG"))
        image.save(QString::fromStdString(std::string(folder) + "/" + name), "PNG");
}

// Message boxes as the environment records them.
bool Box_Recorded(const std::string& line)
{
    const std::vector<std::string>& r = Message_Box_Recorded();
    return std::find(r.begin(), r.end(), line) != r.end();
}

std::vector<std::string> Box_Lines(const char* prefix)
{
    std::vector<std::string> lines;
    for (const std::string& r : Message_Box_Recorded())
        if (r.compare(0, std::strlen(prefix), prefix) == 0)
            lines.push_back(r);
    return lines;
}

// A drawing call of the screen beginning with prefix.
bool Drawn(const std::string& prefix)
{
    for (const std::string& r : Px_Recorded())
        if (r.compare(0, prefix.size(), prefix) == 0)
            return true;
    return false;
}

// The label widths of the sheet toolkit in the plain font 4096.
int W(const char* text, int font = 4096)
{
    return Text_Width_With_Font(text, font);
}

// The collector draws with the legacy sheet toolkit; each test starts with
// fresh screen, sheets and input sheets and answers like a headless run
// unless it scripts a user.
class MessageSheets : public MessageTest {
protected:
    static void SetUpTestSuite()
    {
        Need_Application();
    }
    void SetUp() override
    {
        Reset_Screens();
        Install_Message_Sheets();
        Message_Box_Record_Clear();
    }
    void TearDown() override
    {
        Screen_Script_Clear();
        Message_Box_Set_User(nullptr);
        Busy_Close();
        Progress_Close();
        Progress_Enable();
        Message_Set_Background(-1);
        Set_Message_Sheet_Calls(nullptr);
        Set_Busy_Sandclock_Calls(nullptr, nullptr);
        Reset_Screens();
        MessageTest::TearDown();
    }
    static void Reset_Screens()
    {
        Screen_Reset();
        PS_Reset();
        Sheet_Reset_All();
        Reset_Sheet_Text();
        Reset_Input_Fields();
        Reset_Sheet_Buttons();
        Reset_Input_Sheets();
    }
    // The message sheet of a page w x h around the screen centre (512, 384):
    // one page of the input sheet in mode 1, margins 8, title 33, button
    // row 27; the page from (l + 8, t + 41), "Weiter" centred 29 above the
    // bottom.
    struct GEOMETRY {
        int l, t, r, b, page_x, page_y, weiter_x, weiter_y;
    };
    static GEOMETRY Sheet_Geometry(int w, int h)
    {
        const int W = 8 + w + 8, H = 33 + 8 + h + 8 + 27;
        GEOMETRY g;
        g.l = 512 - W / 2;
        g.t = 384 - H / 2;
        g.r = g.l + W - 1;
        g.b = g.t + H - 1;
        g.page_x = g.l + 8;
        g.page_y = g.t + 41;
        g.weiter_x = (g.l + g.r) / 2;
        g.weiter_y = g.b - 29 + 10;
        return g;
    }
};

} // namespace

// Mode 4 draws the coded text as labels of the current sheet: the x
// position advances by each label's width (plain: width + 3, bold: + 5).
TEST_F(MessageSheets, Mode4DrawsCodedText)
{
    const int black = 0x000000, blue = 0x0000FF;
    const int bold = 1, soft = 2;   // style of "^b" (bold bit) and of a bold label (soft-bold bit)
    struct Case {
        const char* text;
        std::vector<TEXT_ITEM> labels;
        const char* console;
    } cases[] = {
        {"Zeile", {{15, 20, 4096, 0, black, "Zeile"}}, "Zeile"},
        // "^b" sets the bold bit of the font: 4096 + 0x10000.
        {"^bFett", {{15, 20, 4096, bold, black, "Fett"}}, "Fett"},
        // The bold code after "A " (W("A ")), " Rest" after the bold label
        // (the "r" after the closing byte belongs to the code).
        {"A \xCE" "Bfett\xCE" "r Rest",
         {{15, 20, 4096, 0, black, "A "},
          {15 + W("A "), 20, 4096, soft, black, "fett"},
          {15 + W("A ") + W("fett", 4096 | 0x20000), 20, 4096, 0, black, " Rest"}},
         "A fett Rest"},
        // Colour 255 is #0000FF; "!" after "rot" in black again.
        {"\xCE" "C255 rot\xCE" "r!", {{15, 20, 4096, 0, blue, "rot"}, {15 + W("rot"), 20, 4096, 0, black, "!"}}, "rot!"},
        // Another letter draws nothing: "b" right after "a".
        {"a\xCE" "Xweg\xCE" "rb", {{15, 20, 4096, 0, black, "a"}, {15 + W("a"), 20, 4096, 0, black, "b"}}, "ab"},
        // No closing byte: the code is drawn and ends the line.
        {"x\xCE" "boffen", {{15, 20, 4096, 0, black, "x"}, {15 + W("x"), 20, 4096, soft, black, "offen"}}, "xoffen"},
        // Only one character behind the closing byte: the line ends there.
        {"\xCE" "Bz\xCE" "r", {{15, 20, 4096, soft, black, "z"}}, "z"},
    };
    Define_Prop_Sheet(0, 0, 900, 700, 1, 1, "Test", 10, 0);
    const int sheet = Sheet_Create(0, 0, 600, 400, 0, 0);
    for (const Case& c : cases) {
        Sheet_Clear(sheet);
        Sheet_Text_Begin(sheet);
        Set_Message_Mode(4);
        testing::internal::CaptureStderr();
        Message_Printf("%s", c.text);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(c.console) + "\n") << c.text;
        EXPECT_EQ(Texts(sheet), c.labels) << c.text;
    }
    // Without the toolkit the line still goes to the console.
    Set_Message_Sheet_Calls(nullptr);
    testing::internal::CaptureStderr();
    Message_Printf("allein");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "allein\n");
}

TEST_F(MessageSheets, MessageSheetHeadlessIsCancelledAndShownOnConsole)
{
    const int c = Message_Open_Category();
    Message_Set_Title(c, "Hinweise");
    Set_Message_Mode(2);
    Message_Printf("Holz nass");
    Message_Printf("^bAchtung");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Message_Show_Category(c, 4), 0); // cancelled
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Hinweise\nHolz nass\nAchtung\n"
              "(Das Blatt kann ohne Bildschirm nicht angezeigt werden und gilt als abgebrochen.)\n");
    EXPECT_EQ(Get_Message_Mode(), 4);
    EXPECT_EQ(Sheet_Slot(0), nullptr);   // no sheet was made
}

// A scripted user sees the sheet: the lines on the page in its background
// RGB 255, 245, 220, the second one step (16) lower; "Weiter" ends it with
// the cancel result 0.
TEST_F(MessageSheets, MessageSheetDrawnAndAnsweredByAUser)
{
    const int c = Message_Open_Category();
    Message_Set_Title(c, "Hinweise");
    Set_Message_Mode(2);
    Message_Printf("Holz nass");
    Message_Printf("^bAchtung");
    // Width: the widest line + 40, height 2 * 16 + 50.
    const GEOMETRY g = Sheet_Geometry(W("Holz nass") + 40, 82);
    Screen_Script_Snapshot(0);
    Screen_Script_Click(g.weiter_x, g.weiter_y);
    EXPECT_EQ(Message_Show_Category(c, 4), 0);
    EXPECT_EQ(Screen_Script_Left(), 0);
    const QImage shown = Screen_Snapshot(0);
    ASSERT_FALSE(shown.isNull());
    Save_Picture(shown, "message_sheet.png");
    EXPECT_EQ(shown.pixel(g.page_x + 3, g.page_y + 3) & 0xFFFFFFu, 0xFFF5DCu);
    EXPECT_TRUE(Drawn("pxText " + std::to_string(g.page_x + 15) + " " + std::to_string(g.page_y + 20) + " \"Holz nass\""));
    EXPECT_TRUE(Drawn("pxText " + std::to_string(g.page_x + 15) + " " + std::to_string(g.page_y + 36) + " \"Achtung\""));
    // Nothing is left open after the sheet.
    EXPECT_EQ(Input_Sheet_Levels(), 0);
    EXPECT_EQ(Current_Prop_Sheet(), 0);
}

TEST_F(MessageSheets, MessageSheetWidthIsCutAt800)
{
    const int c = Message_Open_Category();
    Set_Message_Mode(2);
    Message_Printf("%s", std::string(150, 'x').c_str());
    ASSERT_GT(W(std::string(150, 'x').c_str()) + 40, 800);
    // Cut to 800 wide; height 16 + 50.
    const GEOMETRY g = Sheet_Geometry(800, 66);
    Screen_Script_Click(g.weiter_x, g.weiter_y);
    Message_Show(c, 4);
    EXPECT_EQ(Screen_Script_Left(), 0);
    EXPECT_TRUE(Drawn("pxText " + std::to_string(g.page_x + 15) + " " + std::to_string(g.page_y + 20) + " \"xxx"));
    Message_Close_Category(c);

    // An empty category: 40 wide, 0 * 16 + 50 high.
    const int empty = Message_Open_Category();
    Screen_Script_Clear();
    const GEOMETRY e = Sheet_Geometry(40, 50);
    Screen_Script_Click(e.weiter_x, e.weiter_y);
    EXPECT_EQ(Message_Show(empty, 4), 0);
    EXPECT_EQ(Screen_Script_Left(), 0);
}

TEST_F(MessageSheets, AskAgainAndAskCheck)
{
    const int c = Message_Open_Category();
    Set_Message_Mode(2);
    Message_Printf("%s", std::string(40, 'a').c_str());
    testing::internal::CaptureStderr();
    EXPECT_EQ(Message_Ask_Again(), 1); // headless: the box stays unticked
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_NE(console.find("[ ] Diesen Hinweis nicht nochmal anzeigen"), std::string::npos);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Message_Ask_Check("Merken"), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[ ] Merken"), std::string::npos);

    // A user ticks the box: it stands at x = (width - 245) / 2 rounded, 25
    // below the line after the message (20 + 16 = 36): y 61 of the page,
    // height 16 + 70 with the box. The box's square is 20 px left of its
    // text.
    const int width = W(std::string(40, 'a').c_str()) + 40;
    const GEOMETRY g = Sheet_Geometry(width, 86);
    const int box_x = g.page_x + static_cast<int>(std::lround((width - 245) / 2.0)) + 5;
    const int box_y = g.page_y + 61 - 4;
    struct Case {
        bool tick;
        int again;
        int check;
    } cases[] = {{true, 0, 1}, {false, 1, 0}};
    for (const Case& k : cases) {
        for (int ask = 0; ask < 2; ++ask) {
            Screen_Script_Clear();
            if (k.tick) {
                Screen_Script_Snapshot(1);
                Screen_Script_Click(box_x, box_y);
            }
            Screen_Script_Click(g.weiter_x, g.weiter_y);
            if (ask == 0)
                EXPECT_EQ(Message_Ask_Again(), k.again) << k.tick;
            else
                EXPECT_EQ(Message_Ask_Check("Merken"), k.check) << k.tick;
            EXPECT_EQ(Screen_Script_Left(), 0);
        }
    }
    Save_Picture(Screen_Snapshot(1), "message_check.png");
    // The default text in RGB 130, 130, 130 was drawn beside the box.
    EXPECT_TRUE(Drawn("pxText " + std::to_string(box_x - 5 + 20)));
    Screen_Script_Clear();
    Message_Close_Category(c);
    EXPECT_EQ(Message_Ask_Again(), 1); // free category
    EXPECT_EQ(Message_Ask_Check("x"), 0);
}

TEST_F(MessageSheets, QuestionsAndMessageBox)
{
    const int c = Message_Open_Category();
    Message_Set_Symbol(c, 3);
    Set_Message_Mode(2);
    Message_Printf("^bHolz nass");
    Message_Printf("Weiter?");
    Set_Message_Mode(0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Message_Ask_Yes(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Holz nass\nWeiter?\n(Die Frage kann ohne Bildschirm nicht gestellt werden: Antwort \"Nein\".)\n");
    EXPECT_EQ(Box_Lines("message_"),
              (std::vector<std::string>{"message_init", "message_line \"Holz nass\"", "message_line \"Weiter?\"",
                                        "message_symbol 0 1 0 0", "message_ask 1"}));
    // The box took the line feeds off the stored messages.
    EXPECT_STREQ(Message_Text(c, 0), "^bHolz nass");

    MESSAGE_BOX_USER user;
    user.answer_yes = 1;
    Message_Box_Set_User(&user);
    Message_Box_Record_Clear();
    EXPECT_EQ(Message_Ask_No(), 1);
    EXPECT_TRUE(Box_Recorded("message_ask 0"));
    Set_Message_Mode(1);
    EXPECT_EQ(Message_Ask_Yes(), 0); // console mode: not asked
    Set_Message_Mode(0);
    Message_Disable();
    EXPECT_EQ(Message_Ask_Yes(), 0);
    Message_Enable();

    // Any other kind of show: one box with the category's symbol.
    Message_Box_Set_User(nullptr);
    Message_Box_Record_Clear();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Message_Show_Category(c, 0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Holz nass\nWeiter?\n");
    EXPECT_TRUE(Box_Recorded("message_symbol 3 1 0 0"));
    EXPECT_TRUE(Box_Recorded("message_draw"));
}

TEST_F(MessageSheets, ProgressSheet)
{
    PROGRESS_RECORD record;
    Progress_Record_Init(&record, 2);
    Copy_String_Bounded(record.title, "Berechnung", sizeof record.title);
    record.width = 300;
    Copy_String_Bounded(record.entries[0].label, "St\x84" "be", sizeof record.entries[0].label);
    record.entries[0].maximum = 10;
    Copy_String_Bounded(record.entries[1].label, "Knoten", sizeof record.entries[1].label);
    EXPECT_EQ(Progress_Is_Open(), 0);
    Progress_Open(&record);
    EXPECT_EQ(Progress_Is_Open(), 1);
    EXPECT_NE(Current_Prop_Sheet(), 0);
    // w = 300, h = 2*48+31 = 127 around the screen centre (512, 384):
    // left 512 - 314/2 = 355, top 384 - 169/2 = 300, right 355+300+13 = 668,
    // bottom 300+127+41 = 468; the area 14 px inside, 42 below the top.
    const SHEET_SLOT* area = Sheet_Slot(0);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->x0, 369);
    EXPECT_EQ(area->y0, 342);
    EXPECT_EQ(area->x1, 654);
    EXPECT_EQ(area->y1, 454);
    EXPECT_EQ(area->background, 0xE9F0F5);   // the field colour RGB 233, 240, 245
    EXPECT_EQ(area->activity, 1);
    auto has = [](const TEXT_ITEM& wanted) {
        const std::vector<TEXT_ITEM> t = Texts(0);
        return std::find(t.begin(), t.end(), wanted) != t.end();
    };
    // Entry 1 has no maximum: grey label (RGB 120) at y = 30 + 47 = 77.
    EXPECT_TRUE(has({20, 77, 4096, 0, 0x787878, "Knoten"}));

    Progress_Set_Text(0, "Stab 3");
    for (int i = 0; i < 3; ++i)
        Progress_Step(0);
    EXPECT_EQ(Progress_Value(0), 3);
    // "3 von 10" right-aligned at w - 40 = 260; the counter text bold,
    // centred at (300 - 60) / 2 + 20 = 140 (half its width rounded).
    EXPECT_TRUE(has({260 - W("3 von 10"), 30, 4096, 0, 0x000000, "3 von 10"}));
    const int half = (W("Stab 3", 4096 | 0x10000) + 1) / 2;
    EXPECT_TRUE(has({140 - half, 30, 4096, 1, 0x000000, "Stab 3"}));
    // Done part 3/10 of 300 - 64 = 236 px: 70 px from x 22 to 91. The top
    // stripe, rows 47 and 48, is the bar colour (0, 88, 176) lightened by 70 %.
    bool stripe = false;
    for (const SHEET_ITEM* item = area->first; item; item = item->next)
        if (item->kind == SHEET_ITEM_AREA && item->x == 22 && item->y == 47 && item->x2 == 91 && item->y2 == 48)
            stripe = item->colour == Lighten_Color_Index(Nearest_RGB_Color(0, 88, 176), 70);
    EXPECT_TRUE(stripe);

    Progress_Set_Max(1, 4);
    Progress_Set_Value(1, 1);
    Save_Picture(Screen_Image_Copy(), "progress.png");
    EXPECT_EQ(Progress_Value(1), 1);
    Progress_Set_Max(1, 4);
    EXPECT_EQ(Progress_Value(1), 0);
    Progress_Set_Value(1, 2);
    EXPECT_EQ(Progress_Value(1), 2);
    Progress_Set_Text_Step(1, nullptr);
    EXPECT_EQ(Progress_Value(1), 3);
    Progress_Reset(0); // maximum -1: steps no longer count
    Progress_Step(0);
    EXPECT_EQ(Progress_Value(0), 0);
    Progress_Set_Text_Step(0, "neu");
    EXPECT_STREQ(Progress_Text(0), "neu");
    EXPECT_EQ(Progress_Value(0), 0);
    Progress_Set_Text(2, std::string(150, 't').c_str());
    EXPECT_EQ(std::strlen(Progress_Text(2)), 99u); // counter texts keep 99 characters
    EXPECT_EQ(Progress_Value(5), -1);
    EXPECT_EQ(Progress_Value(-1), -1);
    Progress_Step(7); // ignored

    Progress_Close();
    EXPECT_EQ(Progress_Is_Open(), 0);
    EXPECT_EQ(Sheet_Slot(0), nullptr);
    EXPECT_EQ(Current_Prop_Sheet(), 0);
    Progress_Disable();
    Progress_Open(&record);
    EXPECT_EQ(Progress_Is_Open(), 0);
    EXPECT_EQ(Current_Prop_Sheet(), 0);
}

TEST_F(MessageSheets, ProgressCountShownAsMaximum)
{
    PROGRESS_RECORD record;
    Progress_Record_Init(&record, 1);
    record.entries[0].maximum = 5;
    record.entries[0].maximal = 1;
    Progress_Open(&record);
    Progress_Step(0);
    // w = max(-1, 200) = 200: right-aligned at 160.
    const std::vector<TEXT_ITEM> t = Texts(0);
    const TEXT_ITEM wanted{160 - W("1 von maximal 5"), 30, 4096, 0, 0x000000, "1 von maximal 5"};
    EXPECT_NE(std::find(t.begin(), t.end(), wanted), t.end());
    EXPECT_EQ(Progress_Record_Init(&record, 500)->count, PROGRESS_ENTRIES_MAX);
}

namespace {

std::vector<std::string> sandclock_calls;
int Fake_Start(int x, int y)
{
    sandclock_calls.push_back("start " + std::to_string(x) + " " + std::to_string(y));
    return 1;
}
void Fake_Stop()
{
    sandclock_calls.push_back("stop");
}

} // namespace

TEST_F(MessageSheets, BusyMessage)
{
    sandclock_calls.clear();
    Set_Busy_Sandclock_Calls(Fake_Start, Fake_Stop);
    Px_Record_Clear();
    testing::internal::CaptureStderr();
    Busy_Printf("Lese %d", 3);
    Busy_Update_Printf("Lese %d", 4);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "................... Bitte etwas Geduld ...................\nLese 3\nLese 4\n");
    EXPECT_EQ(Busy_Is_Shown(), 1);
    // Screen centre (512, 384): sand clock at (464, 322), strip from
    // (381, 431) to (635, 443) in the face colour of the environment, the
    // text centred at x 512 between 381 and 643.
    EXPECT_EQ(sandclock_calls, std::vector<std::string>{"start 464 322"});
    char strip[64];
    std::snprintf(strip, sizeof strip, "pxRect 381 431 635 443 #%06X", GetNUVColor(-1) & 0xFFFFFF);
    EXPECT_TRUE(Drawn(strip));
    EXPECT_TRUE(Drawn("pxBTxt 381 431 643 443 \"Lese 3\" 1"));
    EXPECT_TRUE(Drawn("pxBTxt 381 431 643 443 \"Lese 4\" 1"));
    EXPECT_EQ(Box_Lines("message_show").size(), 1u); // the box is shown once
    Busy_Close();
    EXPECT_EQ(Busy_Is_Shown(), 0);
    EXPECT_EQ(sandclock_calls, (std::vector<std::string>{"start 464 322", "stop"}));
    EXPECT_TRUE(Box_Recorded("message_quit"));
    Px_Record_Clear();
    Busy_Update_Printf("nichts"); // not shown: nothing
    EXPECT_TRUE(Px_Recorded().empty());
}

