// The comment's word wrap, its two list writers and the wrap onto a
// legacy sheet.
#include "import/kommentar.h"
#include "legacysheets/sheet.h"
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// 10 pixels a byte: with the limit 50 a line exceeds it at 6 bytes.
int Ten_Per_Byte(const char*, int n)
{
    return 10 * n;
}

TEST(CommentWrap, LinesForTheLimit)
{
    struct {
        const char* text;
        Lines lines;
    } const cases[] = {
        {"abc", {"abc"}},
        {"", {}},
        {"\n", {""}},
        {"abc\n", {"abc"}},
        {"\nabc", {"", "abc"}},              // a leading line feed: an empty line
        {"ab\ncd", {"ab", "cd"}},
        {"ab\n\ncd", {"ab", "", "cd"}},      // two line feeds: one empty line between
        {"ab\n\n\ncd", {"ab", "", "", "cd"}},
        {"abcdefghij", {"abcdef", "ghij"}},  // 60 > 50 first at 6 bytes: cut after the sixth
        {"ab cd efgh", {"ab cd ", "efgh"}},  // 6 bytes exceed; blank at 5 ends the line
        {"abcdef gh", {"abcdef ", "gh"}},    // the blank at position n itself stays with the line
        {"abcde\nfgh", {"abcde", "fgh"}},    // exactly 50: fits
    };
    for (const auto& c : cases)
        EXPECT_EQ(Comment_Wrap_Lines(c.text, 50, Ten_Per_Byte), c.lines) << "\"" << c.text << "\"";
    EXPECT_TRUE(Comment_Wrap_Lines(nullptr, 50, Ten_Per_Byte).empty());
}

TEST(CommentWrap, ZeroLimitStillAdvancesAndLongRunsAreCutAtTheLineBuffer)
{
    // Limit 0: every byte exceeds it, one byte a line.
    EXPECT_EQ(Comment_Wrap_Lines("abc", 0, Ten_Per_Byte), (Lines{"a", "b", "c"}));
    // A measure that never exceeds: 400 bytes are cut after 299 bytes.
    const std::string run(400, 'x');
    const Lines lines = Comment_Wrap_Lines(run.c_str(), 1000000, [](const char*, int) { return 0; });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), static_cast<size_t>(COMMENT_LINE_MAX));
    EXPECT_EQ(lines[1].size(), 400u - COMMENT_LINE_MAX);
}

std::string Write(void (*writer)(FILE*, const char*), const char* text)
{
    FILE* f = std::tmpfile();
    writer(f, text);
    std::rewind(f);
    std::string out;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        out += static_cast<char>(c);
    std::fclose(f);
    return out;
}

// The positions of the pieces, each after the one before; npos when one
// is missing or out of order.
size_t In_Order(const std::string& s, const std::vector<std::string>& pieces)
{
    size_t at = 0;
    for (const std::string& p : pieces) {
        at = s.find(p, at);
        if (at == std::string::npos)
            return at;
        at += p.size();
    }
    return at;
}

TEST(CommentWriters, BlankCommentsWriteNothing)
{
    for (const char* text : {static_cast<const char*>(nullptr), "", " ", "\n"}) {
        EXPECT_EQ(Write(List_Write_User_Comment, text), "") << (text ? text : "null");
        EXPECT_EQ(Write(List_Write_Comment_Text, text), "") << (text ? text : "null");
    }
    // Two blanks are a comment.
    EXPECT_NE(Write(List_Write_Comment_Text, "  "), "");
}

TEST(CommentWriters, CommentWithLogoBlockAndMargins)
{
    const std::string out = Write(List_Write_User_Comment, "\nErste Zeile");
    EXPECT_NE(In_Order(out, {"#ULX_FLAGS 16777216", "#ULX_FLAGS 134217728", "#ULX_FLAGS 512", "#ULX_STORE_Y 1",
                             "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n"
                             "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n",
                             "#ULX_PUSH_MARGINS", "#ULX_MARGINS 1 1.4", "#ULX_RESTORE_Y 1",
                             // The paragraph block sets a blank before every line.
                             "#SHOWPARA", "  \n Erste Zeile\n", "#END_OF_TEXT", "#ULX_POP_MARGINS 1048576", "#ULX_YPOS 4",
                             "#ULX_FLAGS 33554432"}),
              std::string::npos)
        << out;
    EXPECT_EQ(Comment_Wrap_Width(), COMMENT_WRAP_WIDTH_LOGO);
    // KARN07_IMPORT_BILD=<folder> keeps both comments as a list to render.
    if (const char* bild = std::getenv("KARN07_IMPORT_BILD")) {
        const std::string lang(
            "Der Anschluss wurde mit dem Bauherrn abgestimmt. Die Stabd\x81" "bel sind vor dem Einbau auf "
            "Ma\xE1haltigkeit zu pr\x81" "fen.\n\nZweiter Absatz nach einer Leerzeile.");
        std::FILE* f = std::fopen((std::string(bild) + "/kommentar.ulx").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        List_Write_User_Comment(f, lang.c_str());
        List_Write_Comment_Text(f, lang.c_str());
        std::fclose(f);
    }
}

TEST(CommentWriters, CommentWithoutLogo)
{
    const std::string out = Write(List_Write_Comment_Text, "a\n\nb");
    EXPECT_NE(In_Order(out, {"#ULX_FLAGS 16777216", "#ULX_FLAGS 134217728", "#ULX_FLAGS 512", "#SHOWPARA", " a\n  \n b\n", "#END_OF_TEXT",
                             "#ULX_FLAGS 33554432"}),
              std::string::npos)
        << out;
    for (const char* absent : {"#SHOWGRAFIC", "#ULX_MARGINS", "#ULX_PUSH_MARGINS", "#ULX_STORE_Y"})
        EXPECT_EQ(out.find(absent), std::string::npos) << absent;
    EXPECT_EQ(Comment_Wrap_Width(), COMMENT_WRAP_WIDTH_PLAIN);
}

TEST(CommentOnSheet, EveryLineAdvancesYAndNonEmptyOnesAreTextItems)
{
    Sheet_Reset_All();
    const int sheet = Sheet_Create(10, 10, 400, 300, 0, 0);
    ASSERT_GE(sheet, 0);
    const int font_before = Px_Current_Font();
    int y = 10;
    Sheet_Draw_Wrapped_Text(sheet, 5, 10000, &y, "ab\n\ncd", 266243, 0x000000, 15);
    // Three lines (one empty): 10 + 3 * 15 = 55.
    EXPECT_EQ(y, 55);
    EXPECT_EQ(Px_Current_Font(), font_before);
    std::vector<std::string> texts;
    std::vector<int> ys;
    for (SHEET_ITEM* i = Sheet_Slot(sheet)->first; i; i = i->next)
        if (i->kind == SHEET_ITEM_TEXT) {
            texts.emplace_back(i->text);
            ys.push_back(i->y);
        }
    EXPECT_EQ(texts, (Lines{"ab", "cd"}));
    EXPECT_EQ(ys, (std::vector<int>{10, 40}));
    // A negative width counts as 0: one byte a line.
    y = 0;
    Sheet_Draw_Wrapped_Text(sheet, 5, -3, &y, "xyz", 266243, 0, 10);
    EXPECT_EQ(y, 30);
    Sheet_Reset_All();
}

} // namespace

// ---------------------------------------------------------------------------
// The comment sheet and the picture sheet, with a scripted user.

#include "platform/propsheet.h"

#include "golden.h"

#include <QImage>

namespace {

// The sheet at the screen centre: 600 x 400 from (212, 184); the legacy
// sheet from (217, 218) to (806, 578), 589 x 360. Buttons 36 x 36 at
// sheet x 589 - 120, - 80, - 40 and y 15: their middles on the screen.
constexpr int BUTTON_Y = 218 + 15 + 18;
constexpr int CANCEL_X = 217 + 469 + 18;
constexpr int HELP_X = 217 + 509 + 18;
constexpr int CONFIRM_X = 217 + 549 + 18;
constexpr int FIELD_X = 400, FIELD_Y = 400;

void Click(int x, int y)
{
    Screen_Script_Move(x, y);
    Screen_Script_Click(x, y);
}

char* Heap(const char* text)
{
    char* p = static_cast<char*>(std::malloc(std::strlen(text) + 1));
    std::strcpy(p, text);
    return p;
}

class CommentSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("EXEC", KARN07_SOURCE_DIR "/examples/knoten1/EXEC", 1);
        Screen_Reset();
        Screen_Script_Clear();
        Sheet_Reset_All();
        PS_Reset();
        Comment_Sheet_Reset();
    }
    void TearDown() override
    {
        Screen_Script_Clear();
        Sheet_Reset_All();
        PS_Reset();
        Screen_Reset();
    }
};

TEST_F(CommentSheet, CancelAndBreakKeepTheText)
{
    // Without a former text, broken off: none.
    Click(CANCEL_X, BUTTON_Y);
    EXPECT_EQ(Edit_User_Comment(nullptr, "Anmerkung"), nullptr);
    EXPECT_EQ(Screen_Script_Left(), 0);
    EXPECT_EQ(Current_Prop_Sheet(), 0);

    // Typed, then Esc: the text given, the same pointer.
    char* text = Heap("Alt");
    Click(FIELD_X, FIELD_Y);
    Screen_Script_Text("xyz");
    Screen_Script_Key(KEY_ESC);
    EXPECT_EQ(Edit_User_Comment(text, "Anmerkung"), text);
    EXPECT_STREQ(text, "Alt");

    // No user at all: back at once, unchanged.
    Screen_Script_Clear();
    EXPECT_EQ(Edit_User_Comment(text, "Anmerkung"), text);
    std::free(text);
}

TEST_F(CommentSheet, ConfirmReturnsTheEditedText)
{
    // Untouched without a former text: a single line feed.
    Click(CONFIRM_X, BUTTON_Y);
    char* text = Edit_User_Comment(nullptr, "Anmerkung");
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "\n");
    std::free(text);

    // A former text, typed at its end.
    text = Heap("Alt");
    Click(FIELD_X, FIELD_Y);
    Screen_Script_Text(" neu");
    Screen_Script_Snapshot(1);
    // The first click takes the focus from the text field.
    Click(CONFIRM_X, BUTTON_Y);
    Click(CONFIRM_X, BUTTON_Y);
    char* edited = Edit_User_Comment(text, "Anmerkung zur Position");   // frees text
    ASSERT_NE(edited, nullptr);
    // Where the text field puts the cursor is its own matter: the former
    // three bytes and the four typed ones are there.
    EXPECT_EQ(std::strlen(edited), 7u) << edited;
    EXPECT_NE(std::string(edited).find(" neu"), std::string::npos) << edited;
    std::free(edited);
    const QImage shown = Screen_Snapshot(1);
    ASSERT_FALSE(shown.isNull());
    // KARN07_IMPORT_BILD=<folder> keeps the sheet as a picture to look at.
    if (const char* bild = std::getenv("KARN07_IMPORT_BILD")) {
        EXPECT_TRUE(shown.save(QString::fromUtf8(bild) + "/kommentar_sheet.png", "PNG"));
    }
}

TEST_F(CommentSheet, HelpOpensTheViewerAndTheSheetGoesOn)
{
    char* text = Heap("Alt");
    Click(HELP_X, BUTTON_Y);
    Click(CANCEL_X, BUTTON_Y);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Edit_User_Comment(text, "Anmerkung"), text);
    std::fflush(nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string out = testing::internal::GetCapturedStdout() + err;
    EXPECT_NE(out.find("Hilfe"), std::string::npos) << out;
    EXPECT_EQ(Screen_Script_Left(), 0);
    std::free(text);
}

// The comment sheet as it opens on a former text of two lines: 600 x 400
// at the screen centre, from (212, 184).
TEST_F(CommentSheet, AsItOpensOnAFormerText)
{
    char* text = Heap("Anschluss mit dem Bauherrn abgestimmt.\nStabd\x81" "bel vor dem Einbau pr\x81" "fen.");
    Screen_Script_Snapshot(1);
    Click(CANCEL_X, BUTTON_Y);
    EXPECT_EQ(Edit_User_Comment(text, "Anmerkung zur Position"), text);
    std::free(text);
    const QImage shown = Screen_Snapshot(1);
    ASSERT_FALSE(shown.isNull());
    // In the sheet's own pixels: the title in the title bar, the three
    // lines beside the picture, the two lines of the edit field.
    importtest::Compare_With_Golden(shown.copy(212, 184, 600, 400), "kommentar_sheet.png",
                        {{"title", QRect(4, 3, 300, 18)},
                         {"hint", QRect(86, 40, 240, 50)},
                         {"field", QRect(12, 98, 400, 40)}});
}

TEST(CommentBuffer, FiveThousandOrFourTimesTheText)
{
    struct {
        int length, size;
    } const cases[] = {{0, 5000}, {1, 5000}, {1249, 5000}, {1250, 5000}, {2000, 8000}, {4997, 19988}};
    for (const auto& c : cases)
        EXPECT_EQ(Comment_Edit_Buffer_Size(c.length), c.size) << c.length;
}

TEST_F(CommentSheet, PictureSheetShowsThePictureUntilItsButton)
{
    // 62 x 66: ex = 512 - 33 = 479, ey = 384 - 66 = 318; picture from
    // (481, 350) to (542, 415); button at (494, 421).
    Click(494 + 16, 421 + 12);
    Show_Picture_Sheet("Bild", "UComment.bmp", 62, 66);
    EXPECT_EQ(Screen_Script_Left(), 0);
    EXPECT_EQ(Current_Prop_Sheet(), 0);
    const auto& r = Px_Recorded();
    EXPECT_NE(std::find(r.begin(), r.end(), std::string("pxDrawDIB \"UComment.bmp\" 481 350 542 415")), r.end());
    // Without a user it ends at once.
    Screen_Script_Clear();
    Show_Picture_Sheet("Bild", "UComment.bmp", 62, 66);
    EXPECT_EQ(Current_Prop_Sheet(), 0);
}

} // namespace
