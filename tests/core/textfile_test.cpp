#include "core/textfile.h"

#include "platform/dostext.h"
#include "platform/pixel.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct FileCloser {
    void operator()(FILE* f) const
    {
        if (f)
            std::fclose(f);
    }
};
using File = std::unique_ptr<FILE, FileCloser>;

// A temporary file holding exactly these bytes, positioned at its start.
File Stream(const std::string& bytes)
{
    File f(std::tmpfile());
    EXPECT_NE(f, nullptr);
    if (!bytes.empty()) {
        EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f.get()), bytes.size());
    }
    std::rewind(f.get());
    return f;
}

// Everything the file holds from its current position on.
std::string Rest(FILE* f)
{
    std::string rest;
    int c;
    while ((c = std::getc(f)) != EOF)
        rest.push_back(static_cast<char>(c));
    return rest;
}

// The whole file as written.
std::string Contents(FILE* f)
{
    std::fflush(f);
    std::rewind(f);
    return Rest(f);
}

// A buffer of exactly n bytes on the heap, so that the address sanitizer
// reports any write behind its end.
std::unique_ptr<char[]> Exact_Buffer(int n)
{
    std::unique_ptr<char[]> b(new char[n]);
    std::memset(b.get(), 'Z', n);
    return b;
}

const std::string OPEN(1, DOS_QUOTE_OPEN);
const std::string CLOSE(1, DOS_QUOTE_CLOSE);

std::string Quoted(const std::string& text)
{
    return OPEN + text + CLOSE;
}

}  // namespace

// ---------------------------------------------------------------------------
// Chapter and line finding.

TEST(FindKeyLine, FindsTheFirstLineThatBeginsWithTheKey)
{
    struct Case {
        const char* contents;
        const char* key;
        int found;
        int value;  // value after the call; starts at 42
        const char* rest;
    };
    const Case cases[] = {
        // The key inside an earlier line does not count.
        {"x NAD 5\nNAD 3\nNADX 7\n", "NAD", 1, 3, "NADX 7\n"},
        // The key alone: found, value untouched.
        {"NAD\nnext\n", "NAD", 1, 42, "next\n"},
        // A key that is a prefix of another keyword finds whichever comes
        // first; "X 7" is no number.
        {"NADX 7\nNAD 3\n", "NAD", 1, 42, "NAD 3\n"},
        {"KEY  -12 rest\n", "KEY", 1, -12, ""},
        // A number that does not fit an int is no number.
        {"KEY 99999999999\n", "KEY", 1, 42, ""},
        {"KEY 2147483647\n", "KEY", 1, 2147483647, ""},
        {"other\n", "KEY", 0, 42, ""},
        {"", "KEY", 0, 42, ""},
    };
    for (const Case& c : cases) {
        File f = Stream(c.contents);
        int value = 42;
        EXPECT_EQ(Find_Key_Line(c.key, f.get(), &value), c.found) << c.contents;
        EXPECT_EQ(value, c.value) << c.contents;
        if (c.found) {
            EXPECT_EQ(Rest(f.get()), c.rest) << c.contents;
        }
    }
}

TEST(FindKeyLine, SearchesFromTheStartSoChaptersMayStandInAnyOrder)
{
    File f = Stream("#B 2\nb1\n#A 1\na1\n");
    int value = 0;
    ASSERT_EQ(Find_Key_Line("#A", f.get(), &value), 1);
    EXPECT_EQ(value, 1);
    ASSERT_EQ(Find_Key_Line("#B", f.get(), nullptr), 1);
    char line[16];
    EXPECT_STREQ(Read_Line_No_Newline(line, sizeof line, f.get()), "b1");
}

TEST(FindKeyLine, LongLinesAreReadInPieces)
{
    // 2000 characters before the chapter line: read in pieces of 510, none
    // of which begins with the key.
    File f = Stream(std::string(2000, 'x') + "\nKEY 4\n");
    int value = 0;
    EXPECT_EQ(Find_Key_Line("KEY", f.get(), &value), 1);
    EXPECT_EQ(value, 4);
}

TEST(FindKeyLine, NullArguments)
{
    File f = Stream("KEY 1\n");
    int value = 7;
    EXPECT_EQ(Find_Key_Line(nullptr, f.get(), &value), 0);
    EXPECT_EQ(Find_Key_Line("KEY", nullptr, &value), 0);
    EXPECT_EQ(value, 7);
}

TEST(FindLineEqual, MatchesTheKeysFirstCharacters)
{
    struct Case {
        const char* contents;
        int found;
        const char* rest;
    };
    const Case cases[] = {
        {"#EOC\nnext\n", 1, "next\n"},
        // A line that goes on behind the key matches too.
        {"#EOCX more\nnext\n", 1, "next\n"},
        // A shorter line before it is read to its end and no further.
        {"#EO\n#EOC\nnext\n", 1, "next\n"},
        {"\n\n#EOC", 1, ""},
        {"#E0C\n#eoc\n", 0, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        File f = Stream(c.contents);
        EXPECT_EQ(Find_Line_Equal(f.get(), "#EOC", 1), c.found) << c.contents;
        if (c.found) {
            EXPECT_EQ(Rest(f.get()), c.rest) << c.contents;
        }
    }
}

TEST(FindLineEqual, ReadsOnFromTheCurrentPositionWithoutRewind)
{
    File f = Stream("#EOC\na\n#EOC\nb\n");
    ASSERT_EQ(Find_Line_Equal(f.get(), "#EOC", 1), 1);
    ASSERT_EQ(Find_Line_Equal(f.get(), "#EOC", 0), 1);
    EXPECT_EQ(Rest(f.get()), "b\n");
    EXPECT_EQ(Find_Line_Equal(f.get(), "#EOC", 0), 0);
    EXPECT_EQ(Find_Line_Equal(f.get(), "#EOC", 1), 1);
}

TEST(FindLineEqual, ComparesAtMostOneHundredCharacters)
{
    const std::string key(150, 'a');
    File f = Stream(std::string(100, 'a') + "zzz\nnext\n");
    EXPECT_EQ(Find_Line_Equal(f.get(), key.c_str(), 1), 1);
    EXPECT_EQ(Rest(f.get()), "next\n");
}

TEST(FindLineEqual, NullAndEmptyArguments)
{
    File f = Stream("\n#EOC\n");
    EXPECT_EQ(Find_Line_Equal(nullptr, "#EOC", 1), 0);
    EXPECT_EQ(Find_Line_Equal(f.get(), nullptr, 1), 0);
    EXPECT_EQ(Find_Line_Equal(f.get(), "", 1), 0);
}

TEST(SkipLine, SkipsThroughTheLineFeed)
{
    File f = Stream("abc\ndef");
    Skip_Line(f.get());
    EXPECT_EQ(Rest(f.get()), "def");
    Skip_Line(f.get());  // at end of file: nothing happens
    Skip_Line(nullptr);
}

// ---------------------------------------------------------------------------
// Line readers.

TEST(ReadIntLine, ParsesIntegersOfOneLine)
{
    struct Case {
        std::string contents;
        int n;
        int result;
        int values[4];
        const char* rest;
    };
    const Case cases[] = {
        // Parsing stops at the letter; the 4 behind it is not read.
        {"1 2 x 4\nnext", 4, 1, {1, 2, 0, 0}, "next"},
        // %i notation: 0x1F = 31, 010 octal = 8.
        {"0x1F 010 -7 +3\n", 4, 1, {31, 8, -7, 3}, ""},
        {"5\n", 3, 1, {5, 0, 0}, ""},
        {"1 2 3 4 5\nnext", 2, 1, {1, 2}, "next"},
        {"\n7\n", 2, 1, {0, 0}, "7\n"},
        // 2^31 does not fit an int.
        {"2147483648 1\n", 2, 1, {0, 0}, ""},
        {"-2147483648\n", 1, 1, {-2147483647 - 1}, ""},
        // The line ends at the file's end without a line feed.
        {"9 8", 2, 1, {9, 8}, ""},
        {"", 2, 0, {0, 0}, ""},
        // 195 blanks and "12345": the limit of 199 characters cuts after
        // "1234", which must not pass for the number; the rest of the line
        // is skipped.
        {std::string(195, ' ') + "12345 7\nnext", 2, 1, {0, 0}, "next"},
        // 197 blanks and "12 34": the cut falls on the blank behind 12.
        {std::string(197, ' ') + "12 34\nnext", 2, 1, {12, 0}, "next"},
    };
    for (const Case& c : cases) {
        File f = Stream(c.contents);
        int values[4] = {99, 99, 99, 99};
        EXPECT_EQ(Read_Int_Line(f.get(), values, c.n), c.result) << c.contents;
        for (int i = 0; i < c.n; ++i)
            EXPECT_EQ(values[i], c.values[i]) << c.contents << " [" << i << "]";
        for (int i = c.n; i < 4; ++i)
            EXPECT_EQ(values[i], 99) << "written behind n";
        EXPECT_EQ(Rest(f.get()), c.rest) << c.contents;
    }
}

TEST(ReadIntLine, CountBelowOneStillReadsTheLine)
{
    File f = Stream("1 2\nnext");
    EXPECT_EQ(Read_Int_Line(f.get(), nullptr, 3), 1);
    EXPECT_EQ(Read_Int_Line(f.get(), nullptr, 0), 1);
    EXPECT_EQ(Read_Int_Line(f.get(), nullptr, 0), 0);
    int values[2] = {5, 5};
    EXPECT_EQ(Read_Int_Line(nullptr, values, 2), 0);
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[1], 0);
}

TEST(ReadDoubleLine, ParsesDecimalNumbersOfOneLine)
{
    struct Case {
        const char* contents;
        int result;
        double values[4];
    };
    const Case cases[] = {
        {"1.5 -2e3 .25 x\n", 1, {1.5, -2000.0, 0.25, 0.0}},
        {"3 4.0E-1\n", 1, {3.0, 0.4, 0.0, 0.0}},
        {"1,5\n", 1, {1.0, 0.0, 0.0, 0.0}},  // a comma is no decimal point
        {"", 0, {0.0, 0.0, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        File f = Stream(c.contents);
        double values[4] = {9, 9, 9, 9};
        EXPECT_EQ(Read_Double_Line(f.get(), values, 4), c.result) << c.contents;
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(values[i], c.values[i]) << c.contents << " [" << i << "]";
    }
}

// A German LC_NUMERIC makes the C library read "1,5"; the readers must not.
class GermanNumeric : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::setlocale(LC_NUMERIC, nullptr);
        saved_ = old ? old : "C";
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8"))
            GTEST_SKIP() << "no German locale installed";
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, saved_.c_str()); }
    std::string saved_;
};

TEST_F(GermanNumeric, NumbersAreReadWithAPoint)
{
    File f = Stream("1.5 2,5\n0.25\n");
    double values[2] = {};
    EXPECT_EQ(Read_Double_Line(f.get(), values, 2), 1);
    EXPECT_DOUBLE_EQ(values[0], 1.5);
    EXPECT_DOUBLE_EQ(values[1], 2.0);  // "2" then ",5" is no number
    double next = 0;
    EXPECT_EQ(Read_Doubles(f.get(), &next, 1), 1);
    EXPECT_DOUBLE_EQ(next, 0.25);
}

TEST(ReadInts, ReadsAcrossLinesAndStopsBeforeOtherText)
{
    File f = Stream("1 2\n3\n 4 5");
    int values[4] = {9, 9, 9, 9};
    EXPECT_EQ(Read_Ints(f.get(), values, 4), 4);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[3], 4);
    EXPECT_EQ(Rest(f.get()), " 5");

    // The opening quote behind the numbers stays for the name reader.
    File g = Stream("0x10 -3 " + Quoted("Name"));
    int more[4] = {9, 9, 9, 9};
    EXPECT_EQ(Read_Ints(g.get(), more, 4), 2);
    EXPECT_EQ(more[0], 16);
    EXPECT_EQ(more[1], -3);
    EXPECT_EQ(more[2], 0);
    EXPECT_EQ(more[3], 0);
    char name[QUOTED_TEXT_SIZE];
    EXPECT_EQ(Read_Quoted_Text(g.get(), name), 4);
    EXPECT_STREQ(name, "Name");
}

TEST(ReadInts, StopsAtANumberThatDoesNotFit)
{
    File f = Stream("1 99999999999 3");
    int values[3] = {9, 9, 9};
    EXPECT_EQ(Read_Ints(f.get(), values, 3), 1);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 0);
    EXPECT_EQ(values[2], 0);
}

TEST(ReadInts, NullAndEmptyArguments)
{
    File f = Stream("1 2");
    int values[1] = {9};
    EXPECT_EQ(Read_Ints(nullptr, values, 1), 0);
    EXPECT_EQ(Read_Ints(f.get(), nullptr, 1), 0);
    EXPECT_EQ(Read_Ints(f.get(), values, 0), 0);
    EXPECT_EQ(Rest(f.get()), "1 2");
}

TEST(ReadDoubles, ReadsAcrossLines)
{
    File f = Stream("1.5\n2.25e1\t-3 " + Quoted("x"));
    double values[4] = {9, 9, 9, 9};
    EXPECT_EQ(Read_Doubles(f.get(), values, 4), 3);
    EXPECT_DOUBLE_EQ(values[0], 1.5);
    EXPECT_DOUBLE_EQ(values[1], 22.5);  // 2.25 x 10
    EXPECT_DOUBLE_EQ(values[2], -3.0);
    EXPECT_DOUBLE_EQ(values[3], 0.0);
    // The whitespace before the name went with the attempt at a fourth
    // number, as with " %lf"; the opening quote stays.
    EXPECT_EQ(Rest(f.get()), Quoted("x"));
}

TEST(ReadLineNoNewline, ReadsWithASizeLimit)
{
    File f = Stream("abc\ndefg\n\nlast");
    char line[4];
    EXPECT_STREQ(Read_Line_No_Newline(line, sizeof line, f.get()), "abc");
    EXPECT_STREQ(Read_Line_No_Newline(line, sizeof line, f.get()), "");  // its line feed
    EXPECT_STREQ(Read_Line_No_Newline(line, sizeof line, f.get()), "def");
    EXPECT_STREQ(Read_Line_No_Newline(line, sizeof line, f.get()), "g");
    EXPECT_STREQ(Read_Line_No_Newline(line, sizeof line, f.get()), "");
    EXPECT_STREQ(Read_Line_No_Newline(line, sizeof line, f.get()), "las");
    EXPECT_STREQ(Read_Line_No_Newline(line, sizeof line, f.get()), "t");
    EXPECT_EQ(Read_Line_No_Newline(line, sizeof line, f.get()), nullptr);
}

TEST(ReadLineNoNewline, NullArguments)
{
    File f = Stream("abc\n");
    char line[8];
    EXPECT_EQ(Read_Line_No_Newline(nullptr, 8, f.get()), nullptr);
    EXPECT_EQ(Read_Line_No_Newline(line, 8, nullptr), nullptr);
    EXPECT_EQ(Read_Line_No_Newline(line, 0, f.get()), nullptr);
    EXPECT_EQ(Rest(f.get()), "abc\n");
}

TEST(ReadLineBounded, CutsAndSkipsTheRestOfTheLine)
{
    File f = Stream("abcdef\nxy\n");
    auto buffer = Exact_Buffer(4);
    EXPECT_EQ(Read_Line_Bounded(f.get(), buffer.get(), 4), 4);  // 3 stored + 1
    EXPECT_STREQ(buffer.get(), "abc");
    EXPECT_EQ(Read_Line_Bounded(f.get(), buffer.get(), 4), 3);
    EXPECT_STREQ(buffer.get(), "xy");
    EXPECT_EQ(Read_Line_Bounded(f.get(), buffer.get(), 4), 1);
    EXPECT_STREQ(buffer.get(), "");
}

TEST(ReadLineBounded, NullArguments)
{
    char buffer[4] = "xyz";
    EXPECT_EQ(Read_Line_Bounded(nullptr, buffer, 4), 1);
    EXPECT_STREQ(buffer, "");
    File f = Stream("abc\n");
    EXPECT_EQ(Read_Line_Bounded(f.get(), nullptr, 4), -1);
    EXPECT_EQ(Read_Line_Bounded(f.get(), buffer, 0), -1);
    auto one = Exact_Buffer(1);
    EXPECT_EQ(Read_Line_Bounded(f.get(), one.get(), 1), 1);
    EXPECT_STREQ(one.get(), "");
}

// ---------------------------------------------------------------------------
// Quoted and delimited texts.

TEST(ReadQuotedText, Cases)
{
    struct Case {
        std::string contents;
        int result;
        std::string text;
        std::string rest;
    };
    const std::string a255(255, 'a');
    const Case cases[] = {
        // A line feed, two blanks, then the name "A B".
        {"\n  " + Quoted("A B") + "x", 3, "A B", "x"},
        {"\t" + Quoted("line1\nline2"), 11, "line1\nline2", ""},
        {Quoted(""), 0, "", ""},
        // 8-bit letters are text; only 0xAF ends the name.
        {Quoted("Gr\x94\xE1" "e \xAE"), 7, "Gr\x94\xE1" "e \xAE", ""},
        // Not a quote: that byte is consumed.
        {" 7" + Quoted("x"), -1, "", Quoted("x")},
        {"", -1, "", ""},
        // The file ends inside the name: no name.
        {OPEN + "abc", -1, "", ""},
        {OPEN + a255, -1, "", ""},
        // 255 bytes and the closing byte: the whole name.
        {Quoted(a255) + "z", 255, a255, "z"},
        // 300 bytes: cut after 255, the rest stays in the stream.
        {Quoted(std::string(300, 'b')) + "z", 255, std::string(255, 'b'), std::string(45, 'b') + CLOSE + "z"},
    };
    for (const Case& c : cases) {
        File f = Stream(c.contents);
        auto buffer = Exact_Buffer(QUOTED_TEXT_SIZE);
        EXPECT_EQ(Read_Quoted_Text(f.get(), buffer.get()), c.result) << c.contents;
        EXPECT_EQ(std::string(buffer.get()), c.text) << c.contents;
        EXPECT_EQ(Rest(f.get()), c.rest) << c.contents;
    }
}

TEST(ReadQuotedText, NullArguments)
{
    char buffer[QUOTED_TEXT_SIZE] = "old";
    EXPECT_EQ(Read_Quoted_Text(nullptr, buffer), -1);
    EXPECT_STREQ(buffer, "");
    File f = Stream(Quoted("x"));
    EXPECT_EQ(Read_Quoted_Text(f.get(), nullptr), -1);
}

TEST(ReadQuotedName, Cases)
{
    struct Case {
        std::string contents;
        int result;
        std::string text;
        std::string rest;
    };
    std::string long_name;
    for (int i = 0; i < 120; ++i)
        long_name.push_back(static_cast<char>('A' + i % 26));
    const Case cases[] = {
        {" \n" + Quoted("ab c") + "x", 4, "ab c", "x"},
        {Quoted(std::string(99, 'n')) + "x", 99, std::string(99, 'n'), "x"},
        // 120 bytes: 100 are read, 99 kept; the next read starts at the
        // 101st byte of the name.
        {Quoted(long_name), 99, long_name.substr(0, 99), long_name.substr(100) + CLOSE},
        // Exactly 100 bytes: the closing byte lies behind the look-ahead.
        {Quoted(std::string(100, 'm')), 99, std::string(99, 'm'), CLOSE},
        {"x" + Quoted("a"), 0, "", Quoted("a")},
        {OPEN + "ab", 0, "", ""},
        {"", 0, "", ""},
    };
    for (const Case& c : cases) {
        File f = Stream(c.contents);
        auto buffer = Exact_Buffer(QUOTED_NAME_SIZE);
        EXPECT_EQ(Read_Quoted_Name(f.get(), buffer.get()), c.result) << c.contents;
        EXPECT_EQ(std::string(buffer.get()), c.text) << c.contents;
        EXPECT_EQ(Rest(f.get()), c.rest) << c.contents;
    }
    char buffer[QUOTED_NAME_SIZE] = "old";
    EXPECT_EQ(Read_Quoted_Name(nullptr, buffer), 0);
    EXPECT_STREQ(buffer, "");
}

TEST(ReadDelimitedString, Cases)
{
    struct Case {
        std::string contents;
        int size;
        int result;
        std::string text;
        std::string rest;
    };
    const Case cases[] = {
        {"  \r\n(abc) rest", 10, 3, "abc", " rest"},
        // The buffer holds 3: the rest is skipped through the close char.
        {"(abcdefgh)x", 4, 3, "abc", "x"},
        {"()x", 4, 0, "", "x"},
        {"x(abc)", 10, 0, "", "(abc)"},
        // The file ends before the close char: no text.
        {"(abc", 10, 0, "", ""},
        {"(abcdefgh", 4, 0, "", ""},
        {"", 10, 0, "", ""},
    };
    for (const Case& c : cases) {
        File f = Stream(c.contents);
        auto buffer = Exact_Buffer(c.size);
        EXPECT_EQ(Read_Delimited_String(f.get(), buffer.get(), c.size, '(', ')'), c.result) << c.contents;
        EXPECT_EQ(std::string(buffer.get()), c.text) << c.contents;
        EXPECT_EQ(Rest(f.get()), c.rest) << c.contents;
    }
}

TEST(ReadDelimitedString, QuoteBytesGivenAsPlainChars)
{
    // A char holding 0xAE is negative; it still names the byte 0xAE.
    File f = Stream(" " + Quoted("A B") + "!");
    char buffer[8];
    EXPECT_EQ(Read_Delimited_String(f.get(), buffer, sizeof buffer, DOS_QUOTE_OPEN, DOS_QUOTE_CLOSE), 3);
    EXPECT_STREQ(buffer, "A B");
    EXPECT_EQ(Rest(f.get()), "!");
}

TEST(ReadDelimitedString, NullArguments)
{
    File f = Stream("(a)");
    char buffer[4];
    EXPECT_EQ(Read_Delimited_String(nullptr, buffer, 4, '(', ')'), -1);
    EXPECT_EQ(Read_Delimited_String(f.get(), nullptr, 4, '(', ')'), -1);
    EXPECT_EQ(Read_Delimited_String(f.get(), buffer, 0, '(', ')'), -1);
    EXPECT_EQ(Rest(f.get()), "(a)");
}

TEST(ReadQuotedField, Cases)
{
    struct Case {
        std::string contents;
        int result;
        std::string text;
        std::string rest;
    };
    const std::string c100(100, 'c');
    const Case cases[] = {
        {" \n" + Quoted("Name 1") + "x", 0, "Name 1", "x"},
        {Quoted(c100) + "x", 0, c100, "x"},
        // 101 bytes do not fit the field.
        {Quoted(c100 + "d") + "x", 1, "", "d" + CLOSE + "x"},
        // An empty field is no field.
        {Quoted("") + "x", 1, "", CLOSE + "x"},
        // No closing byte before the end of the file.
        {OPEN + "abc", 1, "", ""},
        // Not a quote: it stays in the stream.
        {"abc", 1, "", "abc"},
    };
    for (const Case& c : cases) {
        File f = Stream(c.contents);
        auto buffer = Exact_Buffer(QUOTED_FIELD_SIZE);
        EXPECT_EQ(Read_Quoted_Field(f.get(), buffer.get()), c.result) << c.contents;
        EXPECT_EQ(std::string(buffer.get()), c.text) << c.contents;
        EXPECT_EQ(Rest(f.get()), c.rest) << c.contents;
    }
    char buffer[QUOTED_FIELD_SIZE];
    EXPECT_EQ(Read_Quoted_Field(nullptr, buffer), 1);
}

TEST(WriteQuoted, WritesTheQuoteBytesAroundTheText)
{
    struct Case {
        const char* text;
        int result;
        std::string bytes;
    };
    const Case cases[] = {
        {"A B", 0, "\xAE" "A B\xAF"},
        {"Tr\x84ger", 0, "\xAE" "Tr\x84ger\xAF"},
        {"", 0, "\xAE\xAF"},
        {nullptr, 0, "\xAE\xAF"},
        // The closing byte inside the text would end the name early.
        {"a\xAF" "b", 1, ""},
    };
    for (const Case& c : cases) {
        File f = Stream("");
        EXPECT_EQ(Write_Quoted_String(f.get(), c.text), c.result);
        EXPECT_EQ(Contents(f.get()), c.bytes);
    }
    EXPECT_EQ(Write_Quoted_String(nullptr, "x"), 1);
}

TEST(WriteQuoted, LineAndDelimitedForms)
{
    File f = Stream("");
    EXPECT_EQ(Write_Quoted_Line(f.get(), "x y"), 0);
    EXPECT_EQ(Write_Delimited_String(f.get(), "ab", '<', '>'), 0);
    EXPECT_EQ(Write_Delimited_String(f.get(), nullptr, '<', '>'), 0);
    EXPECT_EQ(Write_Delimited_String(f.get(), "q", DOS_QUOTE_OPEN, DOS_QUOTE_CLOSE), 0);
    EXPECT_EQ(Write_Delimited_String(f.get(), "a>b", '<', '>'), 1);
    EXPECT_EQ(Write_Quoted_Line(f.get(), nullptr), 1);
    EXPECT_EQ(Write_Quoted_Line(nullptr, "x"), 1);
    EXPECT_EQ(Write_Delimited_String(nullptr, "x", '<', '>'), 1);
    EXPECT_EQ(Contents(f.get()), "\xAEx y\xAF\n<ab><>\xAEq\xAF");
}

TEST(WriteQuoted, AFailedWriteIsReported)
{
    // A stream opened for reading refuses every write.
    char path[] = "/tmp/karn07_textfile_XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    File f(fdopen(fd, "r"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Write_Quoted_String(f.get(), "x"), 1);
    EXPECT_EQ(Write_Quoted_Line(f.get(), "x"), 1);
    EXPECT_EQ(Write_Delimited_String(f.get(), "x", '<', '>'), 1);
    std::remove(path);
}

TEST(WriteQuoted, WrittenNamesReadBack)
{
    File f = Stream("");
    ASSERT_EQ(Write_Quoted_String(f.get(), "Bleche au\xE1" "en"), 0);
    ASSERT_EQ(std::fputs(" 3\n", f.get()) >= 0, true);
    ASSERT_EQ(Write_Quoted_Line(f.get(), "zweite Zeile"), 0);
    std::rewind(f.get());
    char text[QUOTED_TEXT_SIZE];
    char name[QUOTED_NAME_SIZE];
    int number = 0;
    EXPECT_EQ(Read_Quoted_Text(f.get(), text), 12);  // 6 + 1 + 2 + 1 + 2
    EXPECT_STREQ(text, "Bleche au\xE1" "en");
    EXPECT_EQ(Read_Ints(f.get(), &number, 1), 1);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(Read_Quoted_Name(f.get(), name), 12);
    EXPECT_STREQ(name, "zweite Zeile");
}

TEST(SkipBlanks, ReturnsTheFirstOtherByte)
{
    struct Case {
        std::string contents;
        int result;
        std::string rest;
    };
    const Case cases[] = {
        {" \t\nX1", 'X', "1"},
        // Only tab, line feed and blank are skipped.
        {" \v1", '\v', "1"},
        {" \r1", '\r', "1"},
        // A byte above 0x7F comes as its value, not as a negative char.
        {"\n" + OPEN, 0xAE, ""},
        {"  ", -1, ""},
    };
    for (const Case& c : cases) {
        File f = Stream(c.contents);
        EXPECT_EQ(Skip_Blanks(f.get()), c.result);
        EXPECT_EQ(Rest(f.get()), c.rest);
    }
    EXPECT_EQ(Skip_Blanks(nullptr), -1);
}

// ---------------------------------------------------------------------------
// Text shaping.

TEST(TrimInPlace, Cases)
{
    struct Case {
        const char* text;
        int flags;
        const char* expected;
    };
    const Case cases[] = {
        {" ab \t", TRIM_LEADING | TRIM_TRAILING, "ab"},
        {" ab ", TRIM_TRAILING, " ab"},
        {" ab ", TRIM_LEADING, "ab "},
        {" ab ", 0, " ab "},
        {"\r\n\v\fab\f\v\r\n", TRIM_LEADING | TRIM_TRAILING, "ab"},
        {"   ", TRIM_LEADING | TRIM_TRAILING, ""},
        {"   ", TRIM_LEADING, ""},
        // 8-bit letters are no whitespace.
        {"\xE1 \x84", TRIM_LEADING | TRIM_TRAILING, "\xE1 \x84"},
        {"", TRIM_LEADING | TRIM_TRAILING, ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(Trim_In_Place(&text[0], c.flags), static_cast<int>(std::strlen(c.expected))) << c.text;
        EXPECT_STREQ(text.c_str(), c.expected) << c.text;
    }
    EXPECT_EQ(Trim_In_Place(nullptr, 3), 0);
}

TEST(CopyStringFit, Cases)
{
    struct Case {
        const char* source;
        int size;
        int flags;
        const char* expected;
    };
    const Case cases[] = {
        // Two blanks, two letters and a blank, trimmed to "ab" and padded
        // to size - 1 = 7 characters.
        {"  ab ", 8, TRIM_LEADING | TRIM_TRAILING | FIT_PAD, "ab     "},
        {"abcdefgh", 4, 0, "abc"},
        {"abcdefgh", 4, FIT_PAD, "abc"},
        // The cut comes before the trim: "  " of "  ab" is all there is.
        {"  ab", 3, TRIM_LEADING, ""},
        {nullptr, 5, FIT_PAD, "    "},
        {nullptr, 5, 0, ""},
        {"ab", 1, FIT_PAD, ""},
    };
    for (const Case& c : cases) {
        auto buffer = Exact_Buffer(c.size);
        EXPECT_EQ(Copy_String_Fit(c.source, buffer.get(), c.size, c.flags), static_cast<int>(std::strlen(c.expected)));
        EXPECT_STREQ(buffer.get(), c.expected);
    }
    char d[4];
    EXPECT_EQ(Copy_String_Fit("ab", nullptr, 4, 0), 0);
    EXPECT_EQ(Copy_String_Fit("ab", d, 0, 0), 0);
}

TEST(CopyStringFit, ReadsNoFurtherThanTheDestinationHolds)
{
    // A source without a zero byte within the first size - 1 characters.
    auto source = Exact_Buffer(4);
    std::memcpy(source.get(), "wxyz", 4);
    char d[4];
    EXPECT_EQ(Copy_String_Fit(source.get(), d, 4, 0), 3);
    EXPECT_STREQ(d, "wxy");
}

TEST(TrimCopy, RemovesBlanksOnly)
{
    EXPECT_STREQ(Trim_Copy("  ab  "), "ab");
    EXPECT_STREQ(Trim_Copy("\tab\t "), "\tab\t");
    EXPECT_STREQ(Trim_Copy("   "), "");
    EXPECT_STREQ(Trim_Copy(nullptr), "");
    const std::string long_text(600, 'q');
    EXPECT_EQ(std::strlen(Trim_Copy(long_text.c_str())), 511u);
}

TEST(TrimmedLength, CountsWithoutTrailingBlanks)
{
    struct Case {
        const char* text;
        int length;
    };
    const Case cases[] = {{"ab  ", 2}, {"   ", 0}, {"a b", 3}, {"ab\t", 3}, {"", 0}, {nullptr, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Trimmed_Length(c.text), c.length);
}

TEST(PadCopy, CutsOrPadsToTheWidth)
{
    struct Case {
        const char* text;
        int width;
        std::string expected;
    };
    const Case cases[] = {
        {"ab", 5, "ab   "},
        {"abcdef", 3, "abc"},
        {nullptr, 2, "  "},
        {"ab", 0, ""},
        {"ab", -4, ""},
        {"ab", 600, "ab" + std::string(509, ' ')},  // capped at 511
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(Pad_Copy(c.text, c.width)), c.expected);
}

TEST(Sign, ZeroCountsAsPositive)
{
    struct Case {
        double x;
        int sign;
    };
    const Case cases[] = {{0.0, 1}, {-0.0, 1}, {2.5, 1}, {-1e-300, -1}, {-7.0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(Sign(c.x), c.sign) << c.x;
}

// ---------------------------------------------------------------------------
// Pixel widths. The tests run without a display, where the raster fonts of
// the environment layer have a fixed pitch.

TEST(TextPixelWidth, MeasuresInTheCurrentOrTheGivenFont)
{
    EXPECT_EQ(Text_Pixel_Width(nullptr), 0);
    EXPECT_EQ(Text_Pixel_Width(""), 0);
    EXPECT_EQ(Text_Pixel_Width_In_Font(nullptr, 6), 0);

    const int font_before = Px_Current_Font();
    const int one = Text_Pixel_Width_In_Font("a", 6);
    EXPECT_GT(one, 0);
    // Fixed pitch: four characters are four times one.
    EXPECT_EQ(Text_Pixel_Width_In_Font("abcd", 6), 4 * one);
    EXPECT_EQ(Px_Current_Font(), font_before);
}
