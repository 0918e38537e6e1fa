#include "outputlist/iulxwrt.h"

#include "core/message.h"
#include "core/ttool.h"
#include "platform/numformat.h"
#include "platform/ulxlayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The document of one test: an anonymous temporary file read back whole.
class Doc {
public:
    Doc() : file_(std::tmpfile()) {}
    ~Doc() { std::fclose(file_); }
    FILE* f() { return file_; }
    std::string text()
    {
        std::fflush(file_);
        std::rewind(file_);
        std::string all;
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file_)) > 0)
            all.append(buffer, n);
        std::fseek(file_, 0, SEEK_END);
        return all;
    }

private:
    FILE* file_;
};

std::string Golden(const char* name)
{
    std::ifstream in(std::string(KARN07_TEST_DIR) + "/data/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every test starts from a closed paragraph and the current list system.
void Fresh(FILE* f)
{
    List_End_Text(f);
    Set_List_System_Version(338);
    List_Set_Paragraph_Style(7);
    List_Set_Notes(1);
    List_Footnote_Clear();
}

} // namespace

TEST(ParagraphBlock, TwoLinesInStyle7MatchGolden)
{
    Doc d;
    Fresh(nullptr);
    List_Write_Paragraph(d.f(), "Zeile 1\nZeile 2");
    EXPECT_EQ(d.text(), Golden("paragraph.ulx"));
}

TEST(ParagraphBlock, IndentBetweenPrintsOpensNextCell)
{
    Doc d;
    Fresh(nullptr);
    List_Para_Set_Style(7);
    List_Para_Printf(d.f(), "a\n");
    List_Para_Printf(d.f(), "b\n");
    List_Para_Add_Indent(0.5);
    List_Para_Printf(d.f(), "c\n");
    List_End_Text(d.f());
    // a and b share one cell; the indent closes it with 0x1000 | 0x4 and the
    // step, and the next cell repeats the unchanged format (0x0, style 7).
    EXPECT_EQ(d.text(), "\n#SHOWPARA\n0x0\n7\n-1\n a\n b\n#END_OF_TEXT\n0x1004\n2 0.5\n0x0\n7\n-1\n c\n"
                        "#END_OF_TEXT\n0x0\n-1\n");
}

TEST(ParagraphBlock, TabStopsOpenNewCellAndOpenLinesContinue)
{
    Doc d;
    Fresh(nullptr);
    List_Para_Printf(d.f(), "erst");
    List_Para_Printf(d.f(), " dann\n");
    const double positions[2] = {2.5, 6.0};
    List_Para_Set_Tabs(2, nullptr, positions, 2);
    List_Para_Printf(d.f(), "x\n");
    List_End_Text(d.f());
    EXPECT_EQ(d.text(), "\n#SHOWPARA\n0x0\n4\n-1\n erst dann\n#END_OF_TEXT\n0x4\n0x40\n4\n0x0 2\n2 2.5\n2 6\n-1\n x\n"
                        "#END_OF_TEXT\n0x0\n-1\n");
}

TEST(ParagraphBlock, RefusalsWriteNothing)
{
    Doc d;
    Fresh(nullptr);
    EXPECT_EQ(List_End_Text(d.f()), -1);
    EXPECT_EQ(List_Para_Printf(d.f(), "%s", std::string(1000, 'x').c_str()), -1);
    EXPECT_EQ(List_Para_Printf(nullptr, "x"), -1);
    EXPECT_EQ(d.text(), "");
    EXPECT_EQ(List_Para_Printf(d.f(), "%s", std::string(999, 'x').c_str()), 0);
    List_End_Text(d.f());
}

TEST(Paragraphs, NamesWithPercentArePrintedAsTheyStand)
{
    struct Case {
        const char* name;
        const char* shown;
    } cases[] = {
        {"G%sL", "Stab G%sL"},
        {"D%n1", "Stab D%n1"},
        {"50%%", "Stab 50%"}, // the second pass turns "%%" into "%"
        {"100%", "Stab 100%"},
    };
    for (const Case& c : cases) {
        Doc d;
        Fresh(nullptr);
        List_Write_Paragraph(d.f(), "Stab %s", c.name);
        EXPECT_EQ(d.text(), std::string("\n#SHOWPARA\n0x0\n7\n-1\n ") + c.shown + "\n#END_OF_TEXT\n0x0\n-1\n") << c.name;
    }
}

TEST(Paragraphs, SquareInBoldRunKeepsBold)
{
    Doc d;
    Fresh(nullptr);
    List_Write_Paragraph(d.f(), "\xCE" "bA = 3 cm\xFD \xCEr");
    EXPECT_STREQ(List_Last_Paragraph_Text(), "\xCE" "bA = 3 cm\xCE/2\xCEr\xCE" "b \xCEr");
}

TEST(Paragraphs, WarningMarkerAndNoteSwitch)
{
    Doc d;
    Fresh(nullptr);
    List_Write_Warning(d.f(), "Achtung", 0);
    const std::string with_marker = d.text();
    EXPECT_EQ(with_marker.find("#ULX_RESERVE 0.760000\n"), 0u);
    EXPECT_NE(with_marker.find("#ULX_YPOS 1 -0.380000\n#ULX_MARGINS 1 17.000000 0.000000\n"), std::string::npos);
    EXPECT_NE(with_marker.find(" \xCE" "b!!\n"), std::string::npos);
    EXPECT_NE(with_marker.find("#ULX_MARGINS 1 0.000000 0.000000\n"), std::string::npos);

    Doc e;
    List_Write_Warning(e.f(), "Achtung", 1);
    EXPECT_EQ(e.text().find("!!"), std::string::npos);

    Doc n;
    List_Set_Notes(0);
    List_Write_Note_Line(n.f(), "still");
    EXPECT_EQ(n.text(), "");
    List_Write_Note_Line_Always(n.f(), "laut");
    EXPECT_EQ(n.text(), "\n#SHOWPARA\n0x0\n3\n-1\n laut\n#END_OF_TEXT\n0x0\n-1\n");
    List_Set_Notes(1);
}

TEST(Paragraphs, LegacyFormsMatchGolden)
{
    Doc d;
    Fresh(nullptr);
    Set_List_System_Version(334);
    List_Write_Paragraph(d.f(), "Text 50%%%%");
    List_Write_Note_Line(d.f(), "Hinweis");
    List_Write_Title_Line(d.f(), "Titel");
    Set_List_System_Version(338);
    EXPECT_EQ(d.text(), Golden("legacy.ulx"));
}

TEST(Headings, NumberedSequenceWithBookmarksMatchesGolden)
{
    Doc d;
    Fresh(nullptr);
    List_Init_Headings(3, 2, 1);
    List_Write_Heading(d.f(), 1, "Eingabe");
    List_Write_Heading(d.f(), 2, "St\x84" "be");
    List_Write_Heading(d.f(), 2, "Lasten");
    List_Write_Heading(d.f(), 1, "Ergebnisse");
    List_Write_Heading(d.f(), 2, "Verbindungsmittel");
    List_Write_Heading(d.f(), 0, "Anhang");
    List_Close_Bookmarks(d.f());
    EXPECT_EQ(d.text(), Golden("headings.ulx"));
    EXPECT_STREQ(List_Get_Heading_Number(), "2.1.");
}

TEST(Headings, HangingIndentPutsTabStopAndMargin)
{
    Doc d;
    Fresh(nullptr);
    List_Init_Headings(3, 1, 0);
    List_Write_Subheading(d.f(), 2, "Holz");
    // 3 levels of 0.28 cm plus 0.3 cm: 0.84 + 0.3 = 1.14 cm; kind 17 has
    // bit 0x1 and is written as kind code 1.
    const std::string text = d.text();
    EXPECT_NE(text.find("0x40\n4\n0x0 1\n1 1.14\n-1\n \xCEH\xCE@0.1.\xCEtHolz\xCEr\n"), std::string::npos) << text;
    EXPECT_NE(text.find("#ULX_MARGINS 1 1.140000 0.000000\n"), std::string::npos);
    EXPECT_EQ(text.find("#ULX_BOOKMARK"), std::string::npos);
    List_Init_Headings(3, 2, 1);
    List_Set_Left_Margin(d.f(), 0.0);
}

TEST(Table, MarksAndSumMatchGolden)
{
    Doc d;
    Fresh(nullptr);
    List_Table_Column* cols = nullptr;
    List_Alloc_Table_Columns(2, &cols);
    const double n[3] = {1.5, -2.25, 3.0};
    Copy_String_Bounded(cols[1].header, "N", 75);
    Copy_String_Bounded(cols[1].kind, "kN", 45);
    cols[1].width = 6;
    cols[1].decimals = 2;
    cols[1].values = n;
    cols[1].sum = 1;
    cols[1].mark_1 = 1;
    UlxTabelle(d.f(), 2, 3, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    Tool_Free(&cols);
    EXPECT_EQ(d.text(), Golden("table.ulx"));
}

TEST(Table, TooFewColumnsIsRefusedAndDocumentStaysClean)
{
    Doc d;
    Fresh(nullptr);
    List_Table_Column* cols = nullptr;
    List_Alloc_Table_Columns(1, &cols);
    List_Table_Column two[2];
    testing::internal::CaptureStderr();
    UlxTabelle(d.f(), 2, 1, two, nullptr, nullptr, 0, LIST_TABLE_LONG, nullptr, nullptr, 0, nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(LIST_TABLE_COLUMNS_TEXT), std::string::npos);
    EXPECT_EQ(d.text(), "");
    // The program goes on: the next table is written.
    UlxTabelle(d.f(), 1, 1, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    EXPECT_NE(d.text().find("#END_OF_TEXT"), std::string::npos);
    Tool_Free(&cols);
}

TEST(Table, LongTableThresholdAndFlags)
{
    struct Case {
        int rows;
        int options;
        const char* first;
        bool closes;
    } cases[] = {
        {99, 0, "#ULX_YPOS 1 0.100000\n", false},
        {100, 0, "#ULX_FLAGS 640\n", false},
        {5, LIST_TABLE_LONG, "#ULX_FLAGS 640\n", true},
        {5, LIST_TABLE_NORMAL_FLAGS, "#ULX_FLAGS 896\n", false},
    };
    std::vector<double> v(100, 1.0);
    List_Table_Column* cols = nullptr;
    List_Alloc_Table_Columns(1, &cols);
    Copy_String_Bounded(cols[0].kind, "m", 45);
    cols[0].values = v.data();
    for (const Case& c : cases) {
        Doc d;
        UlxTabelle(d.f(), 1, c.rows, cols, nullptr, nullptr, 0, c.options, nullptr, nullptr, 0, nullptr);
        const std::string text = d.text();
        EXPECT_EQ(text.find(c.first), 0u) << c.rows;
        const std::string tail = "#ULX_FLAGS 896\n";
        EXPECT_EQ(text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0,
                  c.closes)
            << c.rows;
        // A one-column table has no tab-position line: layout line, header.
        EXPECT_NE(text.find(" 1 1 -1 -1 0\n "), std::string::npos);
    }
    Tool_Free(&cols);
}

TEST(Table, SentinelsAndNotAvailableSum)
{
    Doc d;
    Fresh(nullptr);
    List_Table_Column* cols = nullptr;
    List_Alloc_Table_Columns(1, &cols);
    const double v[3] = {1.0, LIST_NOT_AVAILABLE, LIST_DASHES};
    Copy_String_Bounded(cols[0].header, "+M", 75);
    Copy_String_Bounded(cols[0].kind, "kNm", 45);
    cols[0].width = 6;
    cols[0].values = v;
    cols[0].sum = 1;
    UlxTabelle(d.f(), 1, 3, cols, nullptr, nullptr, 0, LIST_TABLE_NO_MOVES, nullptr, nullptr, 0, nullptr);
    Tool_Free(&cols);
    // Width max(6, 1, 3 + 1) = 6, a cell is a blank and 6 characters.
    // "+M" ends at the column end: 6 blanks before it (line blank + 6).
    // 2e100 prints "n.e. " right-aligned in 6 (" n.e. ") and makes the
    // sum "n.e."; -2e100 prints "---" (3 blanks before it in 6).
    EXPECT_EQ(d.text(), "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 0\n       M\xCEr\n    kNm\xCEr \n      1\n  n.e. \n"
                        "    ---\n  n.e.  \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }\n#END_OF_TEXT\n");
}

TEST(Table, FootnoteMarksAndLines)
{
    Doc d;
    Fresh(nullptr);
    List_Footnote_Add(7, "a", "nach EC5");
    EXPECT_EQ(List_Footnote_Add(7, "b", "x"), 0); // same key: not added
    List_Table_Column* cols = nullptr;
    List_Alloc_Table_Columns(1, &cols);
    const double v[2] = {1.0, 2.0};
    const int keys[2] = {0, 7};
    Copy_String_Bounded(cols[0].kind, "m", 45);
    cols[0].values = v;
    cols[0].footnote_keys = keys;
    UlxTabelle(d.f(), 1, 2, cols, nullptr, nullptr, 0, LIST_TABLE_NO_MOVES, nullptr, nullptr, 0, nullptr);
    Tool_Free(&cols);
    const std::string text = d.text();
    // width 4 + longest mark 1 = 5: the digits move one place left.
    EXPECT_NE(text.find("\n    1 \n    2\xCE/a\xCEr\n#END_OF_TEXT\n"), std::string::npos) << text;
    EXPECT_NE(text.find("#ULX_RESERVE 0.286000\n#ULX_YPOS 1 -0.114000\n"), std::string::npos);
    EXPECT_NE(text.find(" \xCE/a\xCEr nach EC5\n"), std::string::npos);
    List_Footnote_Clear();
}

TEST(Table, ExtremeIndexModes)
{
    const double v[5] = {2.0, -7.0, LIST_AUTO, 7.0, 0.5};
    const int flags[5] = {1, 1, 1, 0, 1};
    struct Case {
        int mode;
        const int* flags;
        int expected;
    } cases[] = {
        {0, nullptr, 3},  // largest 7.0 at row 3
        {1, nullptr, 1},  // smallest -7.0
        {2, nullptr, 1},  // |-7| ties |7|: the first row wins
        {3, nullptr, 4},  // smallest absolute 0.5
        {0, flags, 0},    // row 3 switched off: 2.0 is the largest
    };
    for (const Case& c : cases)
        EXPECT_EQ(List_Column_Extreme_Index(c.mode, 5, v, c.flags), c.expected) << c.mode;
    EXPECT_EQ(List_Column_Extreme_Index(0, 0, v, nullptr), -1);
}

TEST(Lines, CompareSigns)
{
    struct Case {
        double a, b, tolerance;
        char sign;
    } cases[] = {
        {1.004, 1.0, 0.0, '='},      // |0.004| rounds to 0.00
        {1.0, 1.02, 0.05, '\xF7'},   // 0.02 - 0.05 < 0: nearly equal
        {1.0, 1.2, 0.05, '<'},       // 0.2 - 0.05 = 0.15 > 0
        {1.3, 1.2, 0.05, '>'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(List_Compare_Sign(c.a, c.b, 2, c.tolerance), c.sign) << c.a << " " << c.b;
}

TEST(Lines, ThreeColumnTabLineIsOneLine)
{
    Doc d;
    Fresh(nullptr);
    List_Tab_Line_Begin_3(1.0, 4.0, 8.0);
    List_Tab_Line_Printf(d.f(), "a");
    List_Tab_Line_Printf(d.f(), "b");
    List_Tab_Line_Printf(d.f(), "%d", 3);
    List_Tab_Line_End(d.f());
    EXPECT_NE(d.text().find("-1\n \xCEt" "a\xCEt" "b\xCEt" "3\n#END_OF_TEXT\n"), std::string::npos) << d.text();
}

TEST(Lists, MessageListLimitAndPositionStack)
{
    List_Msg_Open(3);
    for (int i = 0; i < 105; ++i)
        List_Msg_Add(3, "Zeile %d", i);
    EXPECT_EQ(List_Msg_Count(3), 100);
    EXPECT_STREQ(List_Msg_Line(3, 99), "Zeile 99");
    List_Msg_Add(42, "ignored");
    EXPECT_STREQ(List_Msg_Line(42, 0), "?????");

    Doc d;
    List_Clear_Y_Positions();
    for (int i = 0; i < LIST_Y_SLOTS; ++i)
        EXPECT_EQ(List_Push_Y_Position(d.f()), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(List_Push_Y_Position(d.f()), -1);
    testing::internal::GetCapturedStdout();
    List_Clear_Y_Positions();
}

TEST(Lists, SymbolsAndLiterature)
{
    List_Symbol_Clear();
    EXPECT_GT(List_Symbol_Add("f%s", "Festigkeit"), 0);
    EXPECT_EQ(List_Symbol_Add("f%s", "anders"), 0);
    EXPECT_EQ(List_Symbol_Count(), 1);
    List_Literature_Clear();
    EXPECT_EQ(List_Literature_Index("EN 1995-1-1"), 1);
    EXPECT_EQ(List_Literature_Index("EN 1990"), 2);
    EXPECT_EQ(List_Literature_Index("EN 1995-1-1"), 1);
}

TEST(Misc, InlineRulesAndEscapes)
{
    Doc d;
    List_Inline_Rect(d.f(), 0, 70, 0.0, 1.0, 0.8, 0.2);
    List_Inline_Rule(d.f(), 1.5);
    EXPECT_EQ(d.text(), " \xCE{\xCER 0 0.000000 1.000000 0.200000 0.800000 }  \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }");
    char text[] = "\xCE" "bx\xCEr";
    EXPECT_STREQ(List_Strip_Escapes(text, 1, 0), "x");
    char umlaut[] = "\x84\x94\x81\xE1";
    EXPECT_STREQ(List_Strip_Escapes(umlaut, 0, 1), "\xE4\xF6\xFC\xDF");
}

TEST(Misc, EmbeddedPictureLines)
{
    struct Case {
        int bytes;
        std::string tail;
    } cases[] = {
        {3, "{616161}\n"},
        {64, "{" + std::string(128, '6').replace(1, 127, std::string(127, ' ')) + "}"},
    };
    // 64 bytes 'a' (0x61) make one line of 128 digits, a line end, then "}".
    std::string line64;
    for (int i = 0; i < 64; ++i)
        line64 += "61";
    cases[1].tail = "{" + line64 + "\n}\n";
    for (const Case& c : cases) {
        const std::string path = std::string("picture_") + std::to_string(c.bytes) + ".bin";
        {
            std::ofstream out(path, std::ios::binary);
            out << std::string(static_cast<size_t>(c.bytes), 'a');
        }
        Doc d;
        List_Picture_Parameters p;
        p.flags = 0x1000;
        EXPECT_EQ(List_Write_Picture_Record(d.f(), 1.0, 2.0, path.c_str(), &p), 0);
        EXPECT_EQ(d.text(), "75 4096 1 2 \xAE.bin\xAF\n" + c.tail);
        std::remove(path.c_str());
    }
}

TEST(Document, EveryRecordKindStableInGermanLocale)
{
    auto write = [](FILE* f) {
        Fresh(nullptr);
        List_Printf(f, "#CONTENTS\n Dachbinder\n \n");
        ULX_setFlags(f, 640);
        ULX_setLayout(f, 4113);
        List_Init_Headings(3, 2, 1);
        List_Write_Heading(f, 1, "Eingabe");
        List_Write_Paragraph(f, "e = %.2f cm", 2.5);
        List_Table_Column* cols = nullptr;
        List_Alloc_Table_Columns(2, &cols);
        const double v[2] = {0.25, 1.75};
        Copy_String_Bounded(cols[1].kind, "kN", 45);
        cols[1].decimals = 3;
        cols[1].values = v;
        UlxTabelle(f, 2, 2, cols, nullptr, nullptr, 3, LIST_TABLE_LONG, nullptr, nullptr, 0, nullptr);
        Tool_Free(&cols);
        List_Grafic_Header header;
        List_Grafic_Begin_Block(f, &header);
        List_Printf(f, " -1\n");
        ULX_reserveSpaceCM(f, 1.25f);
        ULX_setMarginsCM(f, 65537, 9.5f, 0.0f);
        ULX_storeYPosition(f, 4);
        ULX_restoreYPosition(f, 4);
        ULX_setYPositionCM(f, 4, 0.0f);
        ULX_resetMaxMargin(f);
        List_Close_Bookmarks(f);
        ULX_setBookmark(f, 15, nullptr);
    };
    Doc c_doc;
    write(c_doc.f());
    const std::string in_c = c_doc.text();
    EXPECT_NE(in_c.find(" e = 2.50 cm\n"), std::string::npos);
    EXPECT_NE(in_c.find("0.250"), std::string::npos);
    EXPECT_NE(in_c.find("#ULX_RESERVE 1.250000\n"), std::string::npos);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8"))
        GTEST_SKIP() << "no German locale";
    Doc de_doc;
    write(de_doc.f());
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(de_doc.text(), in_c);
}

namespace {

// The longest run of one character in a text.
size_t Longest_Run(const std::string& text, char c)
{
    size_t best = 0, run = 0;
    for (char x : text) {
        run = x == c ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

} // namespace

// A heading is cut at 255 characters and never written past its buffer,
// whatever the caller hands it.
TEST(WriterBounds, HeadingsAreCutAt255Characters)
{
    struct Case {
        const char* was;
        void (*schreiben)(FILE*, const char*);
    } faelle[] = {
        {"heading", [](FILE* f, const char* t) { List_Write_Heading(f, 2, "%s", t); }},
    };
    for (const Case& c : faelle) {
        for (size_t n : {254u, 255u, 256u, 1000u}) {
            SCOPED_TRACE(std::string(c.was) + " " + std::to_string(n));
            Doc d;
            Fresh(nullptr);
            c.schreiben(d.f(), std::string(n, 'H').c_str());
            List_End_Text(d.f());
            // The text line: a heading's number ("\xCE@1.2. ") counts to
            // its 255 characters, inside the heading style codes.
            std::istringstream zeilen(d.text());
            std::string zeile, text;
            while (std::getline(zeilen, zeile))
                if (zeile.find("HHHH") != std::string::npos && zeile.rfind("#", 0) != 0)
                    text = zeile.substr(1);
            if (text.rfind("\xCEH", 0) == 0)
                text = text.substr(2, text.size() - 4);
            EXPECT_LE(text.size(), static_cast<size_t>(LIST_TEXT_CHARS)) << text.substr(0, 12);
            if (n >= LIST_TEXT_CHARS)
                EXPECT_EQ(text.size(), static_cast<size_t>(LIST_TEXT_CHARS)) << text.substr(0, 12);
            // Cut at the end, the beginning kept: the text ends in the run.
            ASSERT_FALSE(text.empty());
            EXPECT_EQ(text.back(), 'H');
            EXPECT_EQ(text.size() - Longest_Run(text, 'H'), text.find('H'));
        }
    }
}

// A paragraph and a warning are written whole, of any length: the end of
// the text (a summary's verdict, the end of a long path) is never lost. The
// document holds the paragraph as one text line, also beyond the 1000
// bytes that one print of the block writer takes, and ² becomes the
// superscript however often it occurs.
TEST(WriterBounds, ParagraphsAndWarningsAreWrittenWhole)
{
    struct Case {
        const char* was;
        void (*schreiben)(FILE*, const char*);
    } faelle[] = {
        {"paragraph", [](FILE* f, const char* t) { List_Write_Paragraph(f, "%s", t); }},
        {"warning", [](FILE* f, const char* t) { List_Write_Warning(f, t, 0); }},
        {"paragraph with tab", [](FILE* f, const char* t) { List_Write_Paragraph_Tab(f, 3.0, t); }},
    };
    for (const Case& c : faelle) {
        for (size_t n : {255u, 256u, 998u, 999u, 1000u, 2500u}) {
            SCOPED_TRACE(std::string(c.was) + " " + std::to_string(n));
            // Words, so that the text is running text, and an end that
            // can be recognised.
            std::string text;
            for (size_t i = 0; text.size() + 8 < n; ++i)
                text += "Wort" + std::to_string(1000 + i % 9000).substr(1) + " ";
            text.resize(n - 5, 'x');
            text += " Ende";
            Doc d;
            Fresh(nullptr);
            c.schreiben(d.f(), text.c_str());
            const std::string doc = d.text();
            // Exactly one payload line holds the text, and it is the text.
            std::istringstream zeilen(doc);
            std::string zeile;
            std::vector<std::string> zeilen_mit_text;
            while (std::getline(zeilen, zeile))
                if (zeile.find("Wort") != std::string::npos)
                    zeilen_mit_text.push_back(zeile);
            ASSERT_EQ(zeilen_mit_text.size(), 1u) << doc.substr(0, 200);
            EXPECT_EQ(zeilen_mit_text[0], " " + text);
        }
    }

    // Many squares: each one becomes the superscript, the bold run is
    // re-opened behind it, and the paragraph keeps its end.
    std::string quadrate = "\xCE" "bFl\x84" "chen";
    for (int i = 0; i < 12; ++i)
        quadrate += " A" + std::to_string(i) + " = 1 mm\xFD,";
    quadrate += " Ende";
    std::string erwartet = "\xCE" "bFl\x84" "chen";
    for (int i = 0; i < 12; ++i)
        erwartet += " A" + std::to_string(i) + " = 1 mm\xCE/2\xCEr\xCE" "b,";
    erwartet += " Ende";
    Doc d;
    Fresh(nullptr);
    List_Write_Paragraph(d.f(), "%s", quadrate.c_str());
    EXPECT_STREQ(List_Last_Paragraph_Text(), erwartet.c_str());
    EXPECT_NE(d.text().find(" " + erwartet + "\n#END_OF_TEXT\n"), std::string::npos) << d.text();
}

// A paragraph format holds at most 100 tab stops: more are not taken.
TEST(WriterBounds, AtMostHundredTabStops)
{
    for (int n : {99, 100, 101, 150}) {
        SCOPED_TRACE(n);
        Doc d;
        Fresh(nullptr);
        std::vector<double> positions;
        for (int i = 0; i < n; ++i)
            positions.push_back(0.5 * (i + 1));
        List_Para_Set_Tabs(2, nullptr, positions.data(), n);
        List_Para_Printf(d.f(), "x\n");
        List_End_Text(d.f());
        List_Para_Set_Tabs(2, nullptr, nullptr, 0);
        const std::string text = d.text();
        const int erwartet = std::min(n, LIST_TAB_STOPS_MAX);
        // The tab record "0x0 <count>" and one line per stop.
        EXPECT_NE(text.find("\n0x0 " + std::to_string(erwartet) + "\n"), std::string::npos) << text.substr(0, 80);
        size_t zeilen = 0;
        for (size_t p = text.find("\n2 "); p != std::string::npos; p = text.find("\n2 ", p + 1))
            ++zeilen;
        EXPECT_EQ(zeilen, static_cast<size_t>(erwartet));
    }
}

// The header lines of a table stop at 256 columns: a column that would
// reach beyond is left out of the line rather than written past it.
TEST(WriterBounds, TableHeaderLinesStopAt256Columns)
{
    const int n = 40; // 40 columns of 9 + 1 = 400 columns
    std::vector<double> werte(static_cast<size_t>(n), 1.5);
    List_Table_Column* cols = nullptr;
    List_Alloc_Table_Columns(n, &cols);
    for (int j = 0; j < n; ++j) {
        std::snprintf(cols[j].header, sizeof cols[j].header, "K%d", j);
        std::snprintf(cols[j].kind, sizeof cols[j].kind, "kN");
        cols[j].width = 9;
        cols[j].decimals = 1;
        cols[j].values = &werte[static_cast<size_t>(j)];
    }
    Doc d;
    Fresh(nullptr);
    UlxTabelle(d.f(), n, 1, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    Tool_Free(&cols);
    std::istringstream zeilen(d.text());
    std::string zeile;
    int kopf = 0;
    while (std::getline(zeilen, zeile)) {
        if (zeile.find("K0") == std::string::npos && zeile.find("kN") == std::string::npos)
            continue;
        ++kopf;
        // The payload blank and at most 256 printed columns.
        EXPECT_LE(MT_String_Length(zeile.c_str()), 1 + LIST_LINE_COLUMNS) << zeile.size();
        // 25 columns of 10 fit into 256 (250), the 26th would end at 260.
        EXPECT_NE(zeile.find(kopf == 1 ? "K24" : "kN"), std::string::npos);
        if (kopf == 1)
            EXPECT_EQ(zeile.find("K25"), std::string::npos);
        if (kopf == 2)
            break;
    }
    EXPECT_EQ(kopf, 2);
}
