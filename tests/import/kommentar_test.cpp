// The comment's word wrap, its two list writers and the wrap onto a
// legacy sheet.
#include "import/kommentar.h"
#include "legacysheets/sheet.h"
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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
