#include "core/message.h"

#include "core/ttool.h"
#include "platform/sheetstub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Every test leaves the collector as it found it: mode 0, enabled, no
// categories.
class MessageTest : public testing::Test {
protected:
    void TearDown() override
    {
        for (int i = 0; i < MESSAGE_CATEGORIES; ++i)
            Message_Close_Category(i);
        Message_Enable();
        Set_Message_Console_Only(0);
        Set_Message_Mode(0);
    }
};

} // namespace

TEST_F(MessageTest, ModesPrintIgnoreAndHandOn)
{
    struct Case {
        int mode;
        const char* stdout_text;
        const char* stderr_text;
    } cases[] = {
        {1, "Holz\n", ""},   // console, leading code skipped
        {3, "", ""},         // ignored
        {0, "", "Holz\n"},   // environment message output
        {7, "", "Holz\n"},   // any other mode acts as 0
    };
    for (const Case& c : cases) {
        Set_Message_Mode(c.mode);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Message_Printf("^b%s", "Holz"), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.stdout_text) << c.mode;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.stderr_text) << c.mode;
    }
}

TEST_F(MessageTest, DisabledPrintsNothing)
{
    Set_Message_Mode(1);
    Message_Disable();
    testing::internal::CaptureStdout();
    EXPECT_EQ(Message_Printf("x"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(MessageTest, FehlerInConsoleMode)
{
    Set_Message_Mode(1);
    testing::internal::CaptureStdout();
    Message_Fehler("x");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "FEHLER: x!\n");
}

TEST_F(MessageTest, CollectDropsDuplicatesOfLongTexts)
{
    const int c = Message_Open_Category();
    ASSERT_EQ(c, 0);
    Set_Message_Mode(2);
    Message_Printf("Stab zu kurz");
    Message_Printf("Stab zu kurz");  // same text again: dropped
    Message_Printf("Stab");          // a stored text begins with it: dropped
    Message_Printf("ok");            // two characters: stored every time
    Message_Printf("ok");
    EXPECT_EQ(Message_Count(c), 3);
    EXPECT_STREQ(Message_Text(c, 0), "Stab zu kurz\n");
    EXPECT_STREQ(Message_Text(c, 2), "ok\n");
}

TEST_F(MessageTest, CategoryGrowsByTenAndPercentStaysText)
{
    const int c = Message_Open_Category();
    Set_Message_Mode(2);
    for (int i = 0; i < 10; ++i)
        Message_Printf("Meldung %d", i);
    EXPECT_EQ(Message_Capacity(c), 10);
    Message_Printf("Meldung 10");
    EXPECT_EQ(Message_Capacity(c), 20); // the eleventh message: 10 more slots
    Message_Printf_Mode(2, "%s", "Last %s%n%%");
    EXPECT_STREQ(Message_Text(c, 11), "Last %s%n%%\n");
}

TEST_F(MessageTest, CategoryLimitsAndCodes)
{
    for (int i = 0; i < MESSAGE_CATEGORIES; ++i)
        EXPECT_EQ(Message_Open_Category(), i);
    EXPECT_EQ(Message_Open_Category(), -1);
    EXPECT_EQ(Message_Select_Category(10), 2);
    Message_Close_Category(3);
    EXPECT_EQ(Message_Select_Category(3), 1);
    EXPECT_EQ(Message_Select_Category(4), 0);
    EXPECT_EQ(Message_Set_Title(3, "t"), 1);
    EXPECT_EQ(Message_Set_Title(12, "t"), 2);
}

TEST_F(MessageTest, ConsoleOnlyTurnsMode4Into1AndDrawMovesDown)
{
    Message_Open_Category();
    Set_Message_Mode(4);
    int x = 0, y = 0;
    Message_Draw_Position(&x, &y);
    EXPECT_EQ(x, 15);
    EXPECT_EQ(y, 20);
    testing::internal::CaptureStderr();
    Message_Printf("Zeile");
    Message_Printf("^2halb");
    // Headless, each drawn line goes to the console as its plain text.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Zeile\nhalb\n");
    Message_Draw_Position(&x, &y);
    EXPECT_EQ(y, 20 + 16 + 8); // one full line step, one half step
    EXPECT_EQ(Message_Current_Count(), 0); // drawn, not collected

    Set_Message_Console_Only(1);
    testing::internal::CaptureStdout();
    Message_Printf("jetzt Konsole");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "jetzt Konsole\n");
    EXPECT_EQ(Get_Message_Mode(), 1);
}

namespace {

// Records of the sheet stand-in, without the font and colour set-up lines.
std::vector<std::string> Drawn(const char* prefix)
{
    std::vector<std::string> lines;
    for (const std::string& r : Sheet_Stub_Recorded())
        if (r.compare(0, std::strlen(prefix), prefix) == 0)
            lines.push_back(r);
    return lines;
}

bool Recorded(const std::string& line)
{
    const std::vector<std::string>& r = Sheet_Stub_Recorded();
    return std::find(r.begin(), r.end(), line) != r.end();
}

// The sheet stand-in answers like a headless run again after every test.
class SheetTest : public MessageTest {
protected:
    void SetUp() override { Sheet_Stub_Record_Clear(); }
    void TearDown() override
    {
        Sheet_Stub_Set_User(nullptr);
        Busy_Close();
        Progress_Close();
        Progress_Enable();
        Message_Set_Background(-1);
        MessageTest::TearDown();
    }
};

} // namespace

// Widths of the headless sheet: 7 px per byte plain, 8 bold; a label is
// width + 3, a bold label width + 5 (bold is a style variant).
TEST_F(SheetTest, Mode4DrawsCodedText)
{
    struct Case {
        const char* text;
        std::vector<std::string> labels;   // "label" records in order
        const char* console;
    } cases[] = {
        {"Zeile", {"label 15 20 4096 #000000 \"Zeile\""}, "Zeile"},
        // "^b" sets the bold bit: 4096 + 0x10000 = 69632.
        {"^bFett", {"label 15 20 69632 #000000 \"Fett\""}, "Fett"},
        // "A " is 2*7+3 = 17 wide: bold code at 15+17 = 32; "fett" bold is
        // 4*8+5 = 37 wide: " Rest" at 32+37 = 69 (the "r" after the closing
        // byte belongs to the code).
        {"A \xCE" "Bfett\xCE" "r Rest",
         {"label 15 20 4096 #000000 \"A \"", "label 32 20 69632 #000000 \"fett\"",
          "label 69 20 4096 #000000 \" Rest\""},
         "A fett Rest"},
        // Colour 255 is #0000FF; "rot" is 3*7+3 = 24 wide: "!" at 39, black again.
        {"\xCE" "C255 rot\xCE" "r!",
         {"label 15 20 4096 #0000FF \"rot\"", "label 39 20 4096 #000000 \"!\""}, "rot!"},
        // Another letter draws nothing: "b" after "a" (1*7+3 = 10) at 25.
        {"a\xCE" "Xweg\xCE" "rb", {"label 15 20 4096 #000000 \"a\"", "label 25 20 4096 #000000 \"b\""}, "ab"},
        // No closing byte: the code is drawn and ends the line.
        {"x\xCE" "boffen", {"label 15 20 4096 #000000 \"x\"", "label 25 20 69632 #000000 \"offen\""}, "xoffen"},
        // Only one character behind the closing byte: the line ends there.
        {"\xCE" "Bz\xCE" "r", {"label 15 20 69632 #000000 \"z\""}, "z"},
    };
    for (const Case& c : cases) {
        Sheet_Stub_Record_Clear();
        Set_Message_Mode(4);
        testing::internal::CaptureStderr();
        Message_Printf("%s", c.text);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(c.console) + "\n") << c.text;
        EXPECT_EQ(Drawn("label"), c.labels) << c.text;
    }
}

TEST_F(SheetTest, MessageSheetHeadlessIsCancelledAndShownOnConsole)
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
    // Width: widest line "Holz nass" 9*7+3 = 66, + 40 = 106; height 2*16+50 = 82.
    EXPECT_TRUE(Recorded("sheet 106 82 0 \"Hinweise\""));
    EXPECT_TRUE(Recorded("background #FFF5DC")); // RGB 255, 245, 220
    // Second line one step (16) lower, in bold: 4096 + 0x10000.
    EXPECT_TRUE(Recorded("label 15 36 69632 #000000 \"Achtung\""));
    EXPECT_EQ(Get_Message_Mode(), 4);
}

TEST_F(SheetTest, MessageSheetWidthIsCutAt800)
{
    const int c = Message_Open_Category();
    Set_Message_Mode(2);
    Message_Printf("%s", std::string(120, 'x').c_str());
    testing::internal::CaptureStderr();
    Message_Show(c, 4);
    testing::internal::GetCapturedStderr();
    // 120*7+3+40 = 883 > 800: cut and flagged; height 16+50 = 66.
    EXPECT_TRUE(Recorded("sheet 800 66 1 \"\""));
    Message_Close_Category(c);
    const int empty = Message_Open_Category();
    Sheet_Stub_Record_Clear();
    testing::internal::CaptureStderr();
    Message_Show(empty, 4);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Recorded("sheet 40 50 0 \"\"")); // empty category: 40 wide, 0*16+50 high
}

TEST_F(SheetTest, AskAgainAndAskCheck)
{
    const int c = Message_Open_Category();
    Set_Message_Mode(2);
    // 40 characters: 40*7+3 = 283, sheet 323 wide, 1*16+70 = 86 high with the box.
    Message_Printf("%s", std::string(40, 'a').c_str());
    testing::internal::CaptureStderr();
    EXPECT_EQ(Message_Ask_Again(), 1); // headless: the box stays unticked
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_NE(console.find("[ ] Diesen Hinweis nicht nochmal anzeigen"), std::string::npos);
    EXPECT_TRUE(Recorded("sheet 323 86 0 \"\""));
    // Box at x = (323 - 245) / 2 = 39, 25 below the line after the message
    // (20 + 16 = 36): y 61; default text in RGB 130, 130, 130.
    EXPECT_TRUE(Recorded("check_box 39 61 0 #828282 \"Diesen Hinweis nicht nochmal anzeigen\""));

    testing::internal::CaptureStderr();
    EXPECT_EQ(Message_Ask_Check("Merken"), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Recorded("check_box 39 61 0 #000000 \"Merken\""));

    struct Case {
        int state;
        int again;
        int check;
    } cases[] = {
        {1, 0, 1},   // ticked
        {0, 1, 0},   // unticked
        {-1, 1, 0},  // undecided counts as not ticked
    };
    for (const Case& k : cases) {
        SHEET_STUB_USER user;
        user.check_state = k.state;
        Sheet_Stub_Set_User(&user);
        EXPECT_EQ(Message_Ask_Again(), k.again) << k.state;
        EXPECT_EQ(Message_Ask_Check("Merken"), k.check) << k.state;
    }
    Message_Close_Category(c);
    EXPECT_EQ(Message_Ask_Again(), 1); // free category
    EXPECT_EQ(Message_Ask_Check("x"), 0);
}

TEST_F(SheetTest, QuestionsAndMessageBox)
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
    EXPECT_EQ(Drawn("message_"),
              (std::vector<std::string>{"message_init", "message_line \"Holz nass\"", "message_line \"Weiter?\"",
                                        "message_symbol 0 1 0 0", "message_ask 1"}));
    // The box took the line feeds off the stored messages.
    EXPECT_STREQ(Message_Text(c, 0), "^bHolz nass");

    SHEET_STUB_USER user;
    user.answer_yes = 1;
    Sheet_Stub_Set_User(&user);
    Sheet_Stub_Record_Clear();
    EXPECT_EQ(Message_Ask_No(), 1);
    EXPECT_TRUE(Recorded("message_ask 0"));
    Set_Message_Mode(1);
    EXPECT_EQ(Message_Ask_Yes(), 0); // console mode: not asked
    Set_Message_Mode(0);
    Message_Disable();
    EXPECT_EQ(Message_Ask_Yes(), 0);
    Message_Enable();

    // Any other kind of show: one box with the category's symbol.
    Sheet_Stub_Set_User(nullptr);
    Sheet_Stub_Record_Clear();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Message_Show_Category(c, 0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Holz nass\nWeiter?\n");
    EXPECT_TRUE(Recorded("message_symbol 3 1 0 0"));
    EXPECT_TRUE(Recorded("message_draw"));
}

TEST_F(SheetTest, ProgressSheet)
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
    // w = 300, h = 2*48+31 = 127 around the screen centre (512, 384):
    // left 512 - 314/2 = 355, top 384 - 169/2 = 300, right 355+300+13 = 668,
    // bottom 300+127+41 = 468; the area 14 px inside, 42 below the top.
    const std::vector<std::string> frames = Drawn("frame ");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_NE(frames[0].find(" 355 300 668 468 \"Berechnung\" \"\""), std::string::npos);
    const std::vector<std::string> areas = Drawn("area ");
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_NE(areas[0].find(" 369 342 654 454"), std::string::npos);
    // Entry 1 has no maximum: grey label (RGB 120) at y = 30 + 47 = 77.
    EXPECT_TRUE(Recorded("aligned_label 20 77 4096 #787878 \"Knoten\""));

    Progress_Set_Text(0, "Stab 3");
    Sheet_Stub_Record_Clear();
    for (int i = 0; i < 3; ++i)
        Progress_Step(0);
    EXPECT_EQ(Progress_Value(0), 3);
    // "3 von 10" (8*7 = 56 px) right-aligned at w - 40 = 260: from 204;
    // the counter text bold (8 px per byte, 48 px) centred at
    // (300-60)/2+20 = 140: from 116.
    EXPECT_TRUE(Recorded("aligned_label 204 30 4096 #000000 \"3 von 10\""));
    EXPECT_TRUE(Recorded("aligned_label 116 30 69632 #000000 \"Stab 3\""));
    // Done part 3/10 of 300-64 = 236 px: 70 px from x 22 to 91. Top stripe,
    // rows 47-48, is the bar colour (0, 88, 176) lightened by 70 %:
    // 0+255*70/100 = 178, 88+167*70/100 = 204, 176+79*70/100 = 231.
    const std::vector<std::string> fills = Drawn("fill ");
    EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [](const std::string& f) {
        return f.find(" 22 47 91 48 #B2CCE7") != std::string::npos;
    }));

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
    EXPECT_EQ(Drawn("frame_close").size(), 1u);
    Progress_Disable();
    Sheet_Stub_Record_Clear();
    Progress_Open(&record);
    EXPECT_EQ(Progress_Is_Open(), 0);
    EXPECT_TRUE(Sheet_Stub_Recorded().empty());
}

TEST_F(SheetTest, ProgressCountShownAsMaximum)
{
    PROGRESS_RECORD record;
    Progress_Record_Init(&record, 1);
    record.entries[0].maximum = 5;
    record.entries[0].maximal = 1;
    Progress_Open(&record);
    Progress_Step(0);
    // w = max(-1, 200) = 200; "1 von maximal 5" is 15*7 = 105 px, right at 160: from 55.
    EXPECT_TRUE(Recorded("aligned_label 55 30 4096 #000000 \"1 von maximal 5\""));
    EXPECT_EQ(Progress_Record_Init(&record, 500)->count, PROGRESS_ENTRIES_MAX);
}

TEST_F(SheetTest, BusyMessage)
{
    testing::internal::CaptureStderr();
    Busy_Printf("Lese %d", 3);
    Busy_Update_Printf("Lese %d", 4);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "................... Bitte etwas Geduld ...................\nLese 3\nLese 4\n");
    EXPECT_EQ(Busy_Is_Shown(), 1);
    // Screen centre (512, 384): sand clock at (464, 322), strip from
    // (381, 431) to (635, 443), text centred at (512, 437).
    EXPECT_EQ(Drawn("sandclock"), (std::vector<std::string>{"sandclock_start 464 322"}));
    EXPECT_EQ(Drawn("screen_"),
              (std::vector<std::string>{"screen_fill 381 431 635 443 #C0C0C0",
                                        "screen_text 512 437 4098 210 #000000 \"Lese 3\"",
                                        "screen_fill 381 431 635 443 #C0C0C0",
                                        "screen_text 512 437 4098 210 #000000 \"Lese 4\""}));
    EXPECT_EQ(Drawn("message_show").size(), 1u); // the box is shown once
    Busy_Close();
    EXPECT_EQ(Busy_Is_Shown(), 0);
    EXPECT_TRUE(Recorded("sandclock_stop"));
    EXPECT_TRUE(Recorded("message_quit"));
    Sheet_Stub_Record_Clear();
    Busy_Update_Printf("nichts"); // not shown: nothing
    EXPECT_TRUE(Sheet_Stub_Recorded().empty());
}

// A message longer than its buffers is cut where it is formatted (500
// characters) and again where it is stored (498 characters and the line
// feed in a slot of 500 bytes); nothing runs past either.
TEST(MessageBounds, LongTextsAreCutToTheirSlots)
{
    struct Case {
        size_t laenge;
        size_t gespeichert; // stored text without its line feed
    } faelle[] = {{10, 10}, {498, 498}, {499, 498}, {500, 498}, {2000, 498}};
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.laenge);
        const int k = Message_Open_Category();
        Message_Select_Category(k);
        Set_Message_Mode(2);
        Message_Printf("%s", std::string(c.laenge, 'm').c_str());
        ASSERT_EQ(Message_Count(k), 1);
        const char* text = Message_Text(k, 0);
        ASSERT_NE(text, nullptr);
        const std::string t = text;
        EXPECT_LE(t.size(), static_cast<size_t>(MESSAGE_SLOT_BYTES));
        EXPECT_EQ(t.find_first_not_of('m'), c.gespeichert);
        Set_Message_Mode(0);
        Message_Close_Category(k);
    }
}
