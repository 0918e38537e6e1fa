#include "core/message.h"

#include "core/ttool.h"
#include "tests/core/message_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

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
