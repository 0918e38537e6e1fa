#include "core/nuvparam.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A scratch stream holding the given bytes, positioned at their start.
FILE* Stream_With(const std::string& bytes)
{
    FILE* f = std::tmpfile();
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::rewind(f);
    }
    return f;
}

// Everything written to the stream so far.
std::string Contents(FILE* f)
{
    std::fflush(f);
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        s.push_back(static_cast<char>(c));
    return s;
}

// The quote bytes of the exchange format.
const std::string Q_OPEN = "\xAE";
const std::string Q_CLOSE = "\xAF";
std::string Quoted(const std::string& s) { return Q_OPEN + s + Q_CLOSE; }

// A set built from plain values; texts given as nullptr stay empty.
struct Set_Guard {
    PARAM_SET set;
    ~Set_Guard() { Param_Set_Free(&set); }
};

void Set_Texts(PARAM_SET* set, std::initializer_list<const char*> texts)
{
    ASSERT_EQ(Param_Set_Resize(set, set->int_count, set->double_count,
                               static_cast<int>(texts.size())), 1);
    const char* const* t = texts.begin();
    int k = 0;
    for (; t != texts.end(); ++t, ++k) {
        const char* values[1] = {*t};
        const int dest[1] = {k};
        if (*t) {
            ASSERT_EQ(Param_Set_Merge(set, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0,
                                      nullptr, values, nullptr, 1, dest), 1);
        }
    }
}

// ---------------------------------------------------------------------------
// Text blocks.

TEST(TextBlock, WrittenInPiecesOfHundredBytes)
{
    const std::string a(100, 'a'), b(100, 'b'), c(50, 'c');
    struct Case {
        const char* name;
        const char* text;
        std::string expected;
    };
    const std::string two_lines = "Zeile 1\nZeile 2";
    const std::string hundred(100, 'h');
    const std::string long_text = a + b + c;
    const Case cases[] = {
        // 250 bytes: 100 + 100 + 50.
        {"250 bytes", long_text.c_str(),
         "TXB250\n" + Quoted(a) + "\n" + Quoted(b) + "\n" + Quoted(c) + "\n"},
        // 7 + 1 + 7 = 15 bytes; the line feed travels as 0x01.
        {"two lines", two_lines.c_str(), "TXB15\n" + Quoted("Zeile 1\x01Zeile 2") + "\n"},
        // Exactly one full piece, no empty piece behind it.
        {"100 bytes", hundred.c_str(), "TXB100\n" + Quoted(hundred) + "\n"},
        {"null", nullptr, "TXB0\n"},
        {"empty", "", "TXB0\n"},
    };
    for (const Case& k : cases) {
        FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        EXPECT_GT(Write_Text_Block(f, k.text), 0) << k.name;
        EXPECT_EQ(Contents(f), k.expected) << k.name;

        std::rewind(f);
        char* back = Read_Text_Block(f);
        if (k.text == nullptr || *k.text == '\0') {
            EXPECT_EQ(back, nullptr) << k.name;
        } else {
            ASSERT_NE(back, nullptr) << k.name;
            EXPECT_STREQ(back, k.text) << k.name;
            EXPECT_EQ(Text_Size(back), static_cast<int>(std::strlen(k.text)) + 1);
        }
        Free_Text(back);
        std::fclose(f);
    }
    EXPECT_EQ(Write_Text_Block(nullptr, "x"), 0);
}

TEST(TextBlock, ReaderIsBoundedByTheStatedLengthAndTheFile)
{
    struct Case {
        const char* name;
        std::string input;
        bool is_null;
        std::string expected;
    };
    const Case cases[] = {
        {"blanks and line feeds before the head", "  \n\n TXB3\n" + Quoted("ab\x01") + "\n",
         false, "ab\n"},
        // The piece holds 8 bytes but the head says 5: never more than 5.
        {"piece longer than the length", "TXB5\n" + Quoted("abcdefgh") + "\n", false, "abcde"},
        // The file ends after the first piece: the text read so far.
        {"cut short", "TXB10\n" + Quoted("abc") + "\n", false, "abc"},
        // The second piece is not quoted: the first one is kept.
        {"piece missing", "TXB10\n" + Quoted("abc") + "\nxyz\n", false, "abc"},
        // The closing byte never comes: no piece at all, an empty text.
        {"missing closing byte", "TXB10\n" + Q_OPEN + "abc", false, ""},
        // 300 unquoted bytes: the piece reader stops at 255 and the rest is
        // no piece.
        {"piece without end", "TXB400\n" + Q_OPEN + std::string(300, 'x') + "\n", false,
         std::string(255, 'x')},
        {"zero length", "TXB0\n", true, ""},
        {"negative length", "TXB-3\n" + Quoted("abc") + "\n", true, ""},
        {"length does not fit an int", "TXB99999999999\n" + Quoted("a") + "\n", true, ""},
        // 100000 pieces of 100 bytes could never fill more than 10000000.
        {"length beyond all pieces", "TXB10000001\n" + Quoted("a") + "\n", true, ""},
        {"no length", "TXB\n" + Quoted("a") + "\n", true, ""},
        {"wrong head", "TXC5\n" + Quoted("abcde") + "\n", true, ""},
        {"no T", "XB5\n", true, ""},
        {"empty file", "", true, ""},
    };
    for (const Case& k : cases) {
        FILE* f = Stream_With(k.input);
        ASSERT_NE(f, nullptr);
        char* text = Read_Text_Block(f);
        if (k.is_null) {
            EXPECT_EQ(text, nullptr) << k.name;
        } else {
            ASSERT_NE(text, nullptr) << k.name;
            EXPECT_EQ(std::string(text), k.expected) << k.name;
        }
        Free_Text(text);
        std::fclose(f);
    }
    EXPECT_EQ(Read_Text_Block(nullptr), nullptr);
}

TEST(TextBlock, CopyAndSize)
{
    struct Case {
        const char* source;
        int n;
        const char* expected;
    };
    const Case cases[] = {
        {"Balken", 3, "Bal"},
        {"ab", 10, "ab"},
        {"ab", 0, ""},
        {"ab", -4, ""},      // a negative count copies nothing
        {nullptr, 5, "\n"},  // a missing text stands as one line feed
        {nullptr, 0, "\n"},
    };
    for (const Case& c : cases) {
        char* copy = Copy_Text_N(c.source, c.n);
        ASSERT_NE(copy, nullptr);
        EXPECT_STREQ(copy, c.expected) << (c.source ? c.source : "(null)") << " n=" << c.n;
        EXPECT_EQ(Free_Text(copy), nullptr);
    }
    EXPECT_EQ(Text_Size("abc"), 4);
    EXPECT_EQ(Text_Size(""), 1);
    EXPECT_EQ(Text_Size(nullptr), 0);
    EXPECT_EQ(Free_Text(nullptr), nullptr);
}

// ---------------------------------------------------------------------------
// Headers.

TEST(ParamHeader, WrittenAndReadBack)
{
    struct Case {
        const char* label;
        int id;
        int value;
        const char* name;
        int flags;
        const char* text;
        std::string expected;
        const char* name_back;
    };
    const Case cases[] = {
        {"plain", 255, 3, "Balken", 0, nullptr, "0xff 3 " + Quoted("Balken") + " 0 0\n", "Balken"},
        {"with text", 0x1234, -7, "Gurt oben", 5, "a\nb",
         "0x1234 -7 " + Quoted("Gurt oben") + " 5 1\nTXB3\n" + Quoted("a\x01" "b") + "\n#EOC\n",
         "Gurt oben"},
        // -1 is written as its 32-bit pattern and comes back as -1.
        {"negative id", -1, 0, "X", 0, nullptr, "0xffffffff 0 " + Quoted("X") + " 0 0\n", "X"},
        // A missing name is written empty and read back as the empty text.
        {"no name", 16, 1, nullptr, 2, nullptr, "0x10 1 " + Quoted("") + " 2 0\n", ""},
    };
    for (const Case& c : cases) {
        PARAM_HEADER h;
        ASSERT_EQ(Param_Header_Set(c.id, c.value, c.flags, c.name, &h), 1);
        if (c.text) {
            char* t = Copy_Text_N(c.text, static_cast<int>(std::strlen(c.text)));
            ASSERT_EQ(Param_Header_Attach_Text(t, &h), 1);
        }
        FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Param_Header_Write(f, &h), 1) << c.label;
        EXPECT_EQ(Contents(f), c.expected) << c.label;

        std::rewind(f);
        PARAM_HEADER back;
        ASSERT_EQ(Param_Header_Read(f, &back), 1) << c.label;
        EXPECT_EQ(back.id, c.id) << c.label;
        EXPECT_EQ(back.value, c.value) << c.label;
        EXPECT_EQ(back.flags, c.flags) << c.label;
        ASSERT_NE(back.name, nullptr) << c.label;
        EXPECT_STREQ(back.name, c.name_back) << c.label;
        if (c.text) {
            ASSERT_NE(back.text, nullptr) << c.label;
            EXPECT_STREQ(back.text, c.text) << c.label;
        } else {
            EXPECT_EQ(back.text, nullptr) << c.label;
        }
        Param_Header_Free(&back);
        Param_Header_Free(&h);
        std::fclose(f);
    }
    PARAM_HEADER h;
    EXPECT_EQ(Param_Header_Write(nullptr, &h), 0);
    FILE* f = std::tmpfile();
    EXPECT_EQ(Param_Header_Write(f, nullptr), 0);
    std::fclose(f);
}

TEST(ParamHeader, ReaderTakesOtherNotationsAndRefusesDamage)
{
    struct Case {
        const char* label;
        std::string input;
        int result;
        int id;
        int value;
        int flags;
        std::string name;
    };
    const std::string long_name(250, 'n');
    const Case cases[] = {
        {"decimal id", "255 3 " + Quoted("A") + " 1 0\n", 1, 255, 3, 1, "A"},
        {"octal id", "010 3 " + Quoted("A") + " 0 0\n", 1, 8, 3, 0, "A"},  // 010 octal = 8
        {"hex flags", "0x2 3 " + Quoted("A") + " 0x11 0\n", 1, 2, 3, 17, "A"},  // 0x11 = 17
        // No line behind the name: flags 0 and no text block.
        {"missing rest of line", "0x2 3 " + Quoted("A"), 1, 2, 3, 0, "A"},
        // 250 characters: 199 kept, the rest skipped through the closing
        // byte, so that the flags are still found.
        {"long name", "0x2 3 " + Quoted(long_name) + " 4 0\n", 1, 2, 3, 4,
         std::string(199, 'n')},
        {"no number", "abc 3 " + Quoted("A") + " 0 0\n", 0, 0, 0, 0, ""},
        {"no value", "0x2 " + Quoted("A") + " 0 0\n", 0, 0, 0, 0, ""},
        // 0x1ffffffff needs 33 bits.
        {"id does not fit", "0x1ffffffff 3 " + Quoted("A") + " 0 0\n", 0, 0, 0, 0, ""},
        {"value does not fit", "0x2 99999999999 " + Quoted("A") + " 0 0\n", 0, 0, 0, 0, ""},
        {"empty file", "", 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        FILE* f = Stream_With(c.input);
        ASSERT_NE(f, nullptr);
        PARAM_HEADER h;
        EXPECT_EQ(Param_Header_Read(f, &h), c.result) << c.label;
        if (c.result == 1) {
            EXPECT_EQ(h.id, c.id) << c.label;
            EXPECT_EQ(h.value, c.value) << c.label;
            EXPECT_EQ(h.flags, c.flags) << c.label;
            ASSERT_NE(h.name, nullptr) << c.label;
            EXPECT_EQ(std::string(h.name), c.name) << c.label;
            EXPECT_EQ(h.text, nullptr) << c.label;
        } else {
            EXPECT_EQ(h.name, nullptr) << c.label;
        }
        Param_Header_Free(&h);
        std::fclose(f);
    }
    PARAM_HEADER h;
    EXPECT_EQ(Param_Header_Read(nullptr, &h), 0);
}

TEST(ParamHeader, ReaderSkipsToTheEndLineBehindADamagedTextBlock)
{
    // The text block says 50 bytes but holds one short piece followed by
    // lines that are no pieces; the reader keeps the piece and continues
    // behind "#EOC", where the next header stands.
    const std::string input = "0x1 2 " + Quoted("erst") + " 0 1\nTXB50\n" + Quoted("kurz") +
                              "\nrest of a damaged block\n#EOCX\n0x3 4 " + Quoted("zweit") +
                              " 0 0\n";
    FILE* f = Stream_With(input);
    ASSERT_NE(f, nullptr);
    PARAM_HEADER first, second;
    ASSERT_EQ(Param_Header_Read(f, &first), 1);
    ASSERT_NE(first.text, nullptr);
    EXPECT_STREQ(first.text, "kurz");
    ASSERT_EQ(Param_Header_Read(f, &second), 1);
    EXPECT_EQ(second.id, 3);
    EXPECT_EQ(second.value, 4);
    EXPECT_STREQ(second.name, "zweit");
    Param_Header_Free(&first);
    Param_Header_Free(&second);
    std::fclose(f);
}

TEST(ParamHeader, OwnershipOfNameAndText)
{
    PARAM_HEADER h;
    ASSERT_EQ(Param_Header_Set(1, 2, 3, "Pfosten", &h), 1);
    // Setting the header's own name again must not read a released name.
    ASSERT_EQ(Param_Header_Set(4, 5, 6, h.name, &h), 1);
    EXPECT_STREQ(h.name, "Pfosten");
    EXPECT_EQ(h.id, 4);
    ASSERT_EQ(Param_Header_Set(4, 5, 6, nullptr, &h), 1);
    EXPECT_EQ(h.name, nullptr);

    char* t = Copy_Text_N("Notiz", 5);
    ASSERT_EQ(Param_Header_Attach_Text(t, &h), 1);
    // Attaching the same block again keeps it; attaching another releases it.
    ASSERT_EQ(Param_Header_Attach_Text(t, &h), 1);
    EXPECT_STREQ(h.text, "Notiz");
    ASSERT_EQ(Param_Header_Attach_Text(Copy_Text_N("Neu", 3), &h), 1);
    EXPECT_STREQ(h.text, "Neu");

    Param_Header_Free(&h);
    EXPECT_EQ(h.name, nullptr);
    EXPECT_EQ(h.text, nullptr);
    Param_Header_Free(nullptr);

    EXPECT_EQ(Param_Header_Init(nullptr), 0);
    EXPECT_EQ(Param_Header_Set(1, 1, 1, "x", nullptr), 0);
    EXPECT_EQ(Param_Header_Attach_Text(nullptr, nullptr), 0);
    PARAM_HEADER z;
    z.id = 9;
    EXPECT_EQ(Param_Header_Init(&z), 1);
    EXPECT_EQ(z.id, 0);
}

// ---------------------------------------------------------------------------
// Sets.

TEST(ParamSet, WrittenForm)
{
    Set_Guard g;
    PARAM_SET* s = &g.set;
    ASSERT_EQ(Param_Set_Resize(s, 2, 0, 1), 1);
    s->ints[0] = 4;
    s->ints[1] = -9;
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Param_Set_Write(f, s), 1);
    // Counts 2 0 1, the integers, and the null text as an empty quote.
    EXPECT_EQ(Contents(f), "2 0 1\n 4 -9\n" + Quoted("") + "\n");
    std::fclose(f);

    ASSERT_EQ(Param_Set_Resize(s, 0, 2, 2), 1);
    s->doubles[0] = 1.5;
    s->doubles[1] = -0.000125;
    Set_Texts(s, {"IPE 200", nullptr});
    f = std::tmpfile();
    ASSERT_EQ(Param_Set_Write(f, s), 1);
    // %.6e: 1.5 = 1.500000e+00, -0.000125 = -1.250000e-04.
    EXPECT_EQ(Contents(f), "0 2 2\n 1.500000e+00 -1.250000e-04\n" + Quoted("IPE 200") + "\n" +
                               Quoted("") + "\n");
    std::fclose(f);

    EXPECT_EQ(Param_Set_Write(nullptr, s), 0);
}

TEST(ParamSet, WrittenWithADecimalPointInAnyLocale)
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE"))
        GTEST_SKIP() << "no German locale installed";
    Set_Guard g;
    ASSERT_EQ(Param_Set_Resize(&g.set, 0, 1, 0), 1);
    g.set.doubles[0] = 2.25;
    FILE* f = std::tmpfile();
    ASSERT_EQ(Param_Set_Write(f, &g.set), 1);
    const std::string written = Contents(f);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(written, "0 1 0\n 2.250000e+00\n");
    std::fclose(f);
}

TEST(ParamSet, FileDecidesTheSizes)
{
    Set_Guard g;
    PARAM_SET* s = &g.set;
    ASSERT_EQ(Param_Set_Resize(s, 3, 2, 3), 1);
    s->ints[0] = 7;
    s->ints[1] = 0;
    s->ints[2] = -2147483647 - 1;
    s->doubles[0] = 0.1;
    s->doubles[1] = -12345.678;
    Set_Texts(s, {"Knoten \x84", nullptr, "Ende"});
    FILE* f = std::tmpfile();
    ASSERT_EQ(Param_Set_Write(f, s), 1);
    std::rewind(f);

    Set_Guard b;
    // As the exchange format reads it: counts 0, 0, 0 and flag bit 0.
    ASSERT_EQ(Param_Set_Read(f, 0, 0, 0, &b.set, 1), 1);
    ASSERT_EQ(b.set.int_count, 3);
    ASSERT_EQ(b.set.double_count, 2);
    ASSERT_EQ(b.set.string_count, 3);
    EXPECT_EQ(b.set.ints[0], 7);
    EXPECT_EQ(b.set.ints[2], -2147483647 - 1);
    // Six significant digits survive the %.6e form.
    EXPECT_DOUBLE_EQ(b.set.doubles[0], 0.1);
    EXPECT_DOUBLE_EQ(b.set.doubles[1], -12345.68);  // 1.234568e+04
    EXPECT_STREQ(Param_Set_Get_String(&b.set, 0), "Knoten \x84");
    // A null text comes back as the empty text.
    EXPECT_STREQ(Param_Set_Get_String(&b.set, 1), "");
    EXPECT_STREQ(Param_Set_Get_String(&b.set, 2), "Ende");
    std::fclose(f);
}

TEST(ParamSet, CallerSizesKeepTheLeadingValuesAndConsumeTheRest)
{
    // Counts 3 0 0 read into a set that the caller sizes to one integer:
    // all three integers are consumed and the first is kept.
    FILE* f = Stream_With("3 0 0\n 11 12 13\nnext\n");
    Set_Guard g;
    ASSERT_EQ(Param_Set_Read(f, 1, 0, 0, &g.set, 0), 1);
    ASSERT_EQ(g.set.int_count, 1);
    EXPECT_EQ(g.set.ints[0], 11);
    char word[8] = {};
    ASSERT_EQ(std::fscanf(f, " %7s", word), 1);
    EXPECT_STREQ(word, "next");
    std::fclose(f);

    // A negative count is not read: only the integer count stands in the
    // file. The caller's set is larger than the file's.
    f = Stream_With("2\n 5 6\n");
    Set_Guard h;
    ASSERT_EQ(Param_Set_Read(f, 4, -1, -1, &h.set, 0), 1);
    ASSERT_EQ(h.set.int_count, 4);
    EXPECT_EQ(h.set.ints[0], 5);
    EXPECT_EQ(h.set.ints[1], 6);
    EXPECT_EQ(h.set.ints[2], 0);
    EXPECT_EQ(h.set.double_count, 0);
    std::fclose(f);
}

TEST(ParamSet, ReaderRefusesDamagedFiles)
{
    struct Case {
        const char* label;
        std::string input;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"count missing", "2 0\n"},
        {"not a number", "a 0 0\n"},
        {"negative count", "-1 0 0\n"},
        {"count does not fit", "99999999999 0 0\n"},
        {"count beyond the limit", "2000000 0 0\n"},
        {"fewer integers", "2 0 0\n 5\n"},
        {"integer does not fit", "1 0 0\n 3000000000\n"},
        {"fewer doubles", "0 2 0\n 1.5 x\n"},
        {"fewer texts", "0 0 2\n\xAE" "Stab\xAF\n"},
        {"text cut off by the end", "0 0 1\n\xAE" "Sta"},
        // short files that announce the largest sets
        {"million integers announced", "1000000 0 0\n 5\n"},
        {"million doubles announced", "0 1000000 0\n 1.5\n"},
        {"million texts announced", "0 0 1000000\n\xAE" "a\xAF\n"},
    };
    for (const Case& c : cases) {
        FILE* f = Stream_With(c.input);
        Set_Guard g;
        EXPECT_EQ(Param_Set_Read(f, 0, 0, 0, &g.set, 1), 0) << c.label;
        // The count alone makes no room: what the refused read leaves
        // holds no more places than the first growth step (16) of the
        // values the file held.
        EXPECT_LE(g.set.int_count + g.set.double_count + g.set.string_count, 16) << c.label;
        std::fclose(f);
    }
    Set_Guard g;
    EXPECT_EQ(Param_Set_Read(nullptr, 0, 0, 0, &g.set, 1), 0);

    // The last text may end the file; a place without a quoted text
    // inside the file is the empty text, as before.
    FILE* f = Stream_With("0 0 3\n\xAE" "a\xAF x \xAE" "Ende\xAF");
    Set_Guard t;
    ASSERT_EQ(Param_Set_Read(f, 0, 0, 0, &t.set, 1), 1);
    ASSERT_EQ(t.set.string_count, 3);
    EXPECT_STREQ(t.set.strings[0], "a");
    EXPECT_STREQ(t.set.strings[1], "");
    EXPECT_STREQ(t.set.strings[2], "Ende");
    std::fclose(f);
}

TEST(ParamSet, ResizeZeroesNewPlacesAndReleasesCutTexts)
{
    Set_Guard g;
    PARAM_SET* s = &g.set;
    ASSERT_EQ(Param_Set_Resize(s, 2, 1, 0), 1);
    s->ints[0] = 5;
    s->ints[1] = 6;
    ASSERT_EQ(Param_Set_Resize(s, 4, 1, 0), 1);
    EXPECT_EQ(s->ints[0], 5);
    EXPECT_EQ(s->ints[1], 6);
    EXPECT_EQ(s->ints[2], 0);
    EXPECT_EQ(s->ints[3], 0);

    Set_Texts(s, {"a", "b", "c"});
    // Cutting to one text releases "b" and "c" (the leak checker sees it).
    ASSERT_EQ(Param_Set_Resize(s, 4, 1, 1), 1);
    EXPECT_STREQ(s->strings[0], "a");
    ASSERT_EQ(Param_Set_Resize(s, 4, 1, 3), 1);
    EXPECT_EQ(s->strings[1], nullptr);
    EXPECT_EQ(s->strings[2], nullptr);

    // Negative counts count as 0 and release the arrays.
    ASSERT_EQ(Param_Set_Resize(s, -3, 0, -1), 1);
    EXPECT_EQ(s->ints, nullptr);
    EXPECT_EQ(s->doubles, nullptr);
    EXPECT_EQ(s->strings, nullptr);
    EXPECT_EQ(s->int_count, 0);

    EXPECT_EQ(Param_Set_Resize(s, PARAM_SET_MAX_COUNT + 1, 0, 0), 0);
    EXPECT_EQ(s->int_count, 0);
    EXPECT_EQ(Param_Set_Resize(nullptr, 1, 1, 1), 0);
    EXPECT_EQ(Param_Set_Init(nullptr), 0);
}

TEST(ParamSet, HasValuesAndClear)
{
    struct Case {
        const char* label;
        int int_value;
        double double_value;
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"all zero", 0, 0.0, nullptr, 0},
        {"one integer", 1, 0.0, nullptr, 1},
        {"one double", 0, 0.5, nullptr, 1},
        {"an empty text is a text", 0, 0.0, "", 1},
    };
    for (const Case& c : cases) {
        Set_Guard g;
        ASSERT_EQ(Param_Set_Resize(&g.set, 2, 2, 0), 1);
        g.set.ints[1] = c.int_value;
        g.set.doubles[1] = c.double_value;
        Set_Texts(&g.set, {nullptr, c.text});
        EXPECT_EQ(Param_Set_Has_Values(&g.set), c.expected) << c.label;
        Param_Set_Clear(&g.set);
        EXPECT_EQ(Param_Set_Has_Values(&g.set), 0) << c.label;
        EXPECT_EQ(g.set.int_count, 2) << c.label;
        EXPECT_EQ(g.set.string_count, 2) << c.label;
    }
    EXPECT_EQ(Param_Set_Has_Values(nullptr), 0);
}

TEST(ParamSet, CopyTakesCountsValuesAndTexts)
{
    Set_Guard src, dst;
    ASSERT_EQ(Param_Set_Resize(&src.set, 1, 1, 2), 1);
    src.set.ints[0] = 42;
    src.set.doubles[0] = 2.5;
    Set_Texts(&src.set, {"Gurt", nullptr});
    ASSERT_EQ(Param_Set_Resize(&dst.set, 5, 0, 3), 1);
    Set_Texts(&dst.set, {"alt", "alt", "alt"});

    ASSERT_EQ(Param_Set_Copy(&dst.set, &src.set), 1);
    EXPECT_EQ(dst.set.int_count, 1);
    EXPECT_EQ(dst.set.ints[0], 42);
    EXPECT_EQ(dst.set.doubles[0], 2.5);
    ASSERT_EQ(dst.set.string_count, 2);
    EXPECT_STREQ(dst.set.strings[0], "Gurt");
    EXPECT_NE(dst.set.strings[0], src.set.strings[0]);  // a copy, not a share
    EXPECT_EQ(dst.set.strings[1], nullptr);

    // A set copied onto itself keeps its texts.
    ASSERT_EQ(Param_Set_Copy(&dst.set, &dst.set), 1);
    EXPECT_STREQ(dst.set.strings[0], "Gurt");

    ASSERT_EQ(Param_Set_Copy(&dst.set, nullptr), 1);
    EXPECT_EQ(dst.set.int_count, 0);
    EXPECT_EQ(dst.set.strings, nullptr);
    EXPECT_EQ(Param_Set_Copy(nullptr, &src.set), 0);
}

TEST(ParamSet, GetArraysFillsFromSetDefaultsOrZero)
{
    Set_Guard g;
    ASSERT_EQ(Param_Set_Resize(&g.set, 2, 1, 2), 1);
    g.set.ints[0] = 1;
    g.set.ints[1] = 2;
    g.set.doubles[0] = 0.75;
    Set_Texts(&g.set, {"eins", nullptr});

    const int int_defaults[3] = {7, 8, 9};
    const double double_defaults[2] = {5.0, 6.0};
    const char* const text_defaults[3] = {"x", "y", "z"};
    int ints[3] = {-1, -1, -1};
    double doubles[2] = {-1, -1};
    const char* texts[3] = {};
    ASSERT_EQ(Param_Set_Get_Arrays(&g.set, ints, int_defaults, 3, doubles, double_defaults, 2,
                                   texts, text_defaults, 3), 1);
    EXPECT_EQ(ints[0], 1);
    EXPECT_EQ(ints[1], 2);
    EXPECT_EQ(ints[2], 9);        // beyond the set: default
    EXPECT_EQ(doubles[0], 0.75);
    EXPECT_EQ(doubles[1], 6.0);
    EXPECT_EQ(texts[0], g.set.strings[0]);  // points into the set
    EXPECT_EQ(texts[1], PARAM_EMPTY_TEXT);  // an empty entry
    EXPECT_STREQ(texts[2], "z");

    ASSERT_EQ(Param_Set_Get_Arrays(&g.set, ints, nullptr, 3, doubles, nullptr, 2, texts, nullptr,
                                   3), 1);
    EXPECT_EQ(ints[2], 0);
    EXPECT_EQ(doubles[1], 0.0);
    EXPECT_EQ(texts[2], PARAM_EMPTY_TEXT);

    EXPECT_EQ(Param_Set_Get_Arrays(nullptr, ints, nullptr, 3, nullptr, nullptr, 0, nullptr,
                                   nullptr, 0), 0);
}

TEST(ParamSet, MergeWithMaps)
{
    Set_Guard g;
    PARAM_SET* s = &g.set;
    // Destination map 4, -1 with two integers: only place 4 is set and the
    // array grows to 4 + 1 = 5 places.
    const int values[2] = {10, 20};
    const int dest[2] = {4, -1};
    ASSERT_EQ(Param_Set_Merge(s, values, nullptr, 2, dest, nullptr, nullptr, 0, nullptr,
                              nullptr, nullptr, 0, nullptr), 1);
    ASSERT_EQ(s->int_count, 5);
    EXPECT_EQ(s->ints[4], 10);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s->ints[i], 0);

    // Source map without destination map: place i takes values[map[i]];
    // a negative source skips the place. The set never shrinks.
    const double dv[3] = {1.5, 2.5, 3.5};
    const int dsrc[2] = {2, -1};
    ASSERT_EQ(Param_Set_Resize(s, 5, 3, 0), 1);
    s->doubles[1] = 9.0;
    ASSERT_EQ(Param_Set_Merge(s, nullptr, nullptr, 0, nullptr, dv, dsrc, 2, nullptr, nullptr,
                              nullptr, 0, nullptr), 1);
    EXPECT_EQ(s->double_count, 3);
    EXPECT_EQ(s->doubles[0], 3.5);
    EXPECT_EQ(s->doubles[1], 9.0);
    EXPECT_EQ(s->int_count, 5);

    // Texts: the old text goes; a negative source leaves the place empty, a
    // negative destination leaves it alone.
    Set_Texts(s, {"alt0", "alt1", "alt2"});
    const char* const tv[2] = {"neu", nullptr};
    const int tsrc[3] = {0, -1, 1};
    const int tdst[3] = {2, 0, -1};
    ASSERT_EQ(Param_Set_Merge(s, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, tv,
                              tsrc, 3, tdst), 1);
    EXPECT_EQ(s->strings[0], nullptr);  // source -1
    EXPECT_STREQ(s->strings[1], "alt1");
    EXPECT_STREQ(s->strings[2], "neu");

    // A destination far beyond the limit is refused, not allocated.
    const int far[1] = {PARAM_SET_MAX_COUNT + 5};
    EXPECT_EQ(Param_Set_Merge(s, values, nullptr, 1, far, nullptr, nullptr, 0, nullptr, nullptr,
                              nullptr, 0, nullptr), 0);
    EXPECT_EQ(s->int_count, 5);
}

TEST(ParamSet, SingleValueGetters)
{
    Set_Guard g;
    ASSERT_EQ(Param_Set_Resize(&g.set, 1, 1, 2), 1);
    g.set.ints[0] = 3;
    g.set.doubles[0] = 0.5;
    Set_Texts(&g.set, {"a", nullptr});
    struct Case {
        int i;
        int int_value;
        double double_value;
    };
    const Case cases[] = {{0, 3, 0.5}, {1, 0, 0.0}, {-1, 0, 0.0}, {100, 0, 0.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Param_Set_Get_Int(&g.set, c.i), c.int_value) << c.i;
        EXPECT_EQ(Param_Set_Get_Double(&g.set, c.i), c.double_value) << c.i;
    }
    EXPECT_STREQ(Param_Set_Get_String(&g.set, 0), "a");
    EXPECT_EQ(Param_Set_Get_String(&g.set, 1), nullptr);  // an empty entry
    // Beyond the count: the shared empty text, not null.
    EXPECT_EQ(Param_Set_Get_String(&g.set, 5), PARAM_EMPTY_TEXT);
    EXPECT_EQ(Param_Set_Get_String(&g.set, -1), PARAM_EMPTY_TEXT);
    EXPECT_EQ(Param_Set_Get_String(nullptr, 0), PARAM_EMPTY_TEXT);
    EXPECT_EQ(Param_Set_Get_Int(nullptr, 0), 0);
    EXPECT_EQ(Param_Set_Get_Double(nullptr, 0), 0.0);
}

}  // namespace
