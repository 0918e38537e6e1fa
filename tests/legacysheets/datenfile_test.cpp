#include "legacysheets/datenfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/message.h"
#include "core/ttool.h"

namespace {

// A stream holding the given bytes, positioned at its start.
FILE* Stream_Of(const std::string& bytes)
{
    FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

std::string Contents(FILE* f)
{
    std::fflush(f);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;)
        s += static_cast<char>(c);
    return s;
}

}  // namespace

TEST(Datenfile, TextFieldsCarryBlanksAndEmptiness)
{
    FILE* f = std::tmpfile();
    ASSERT_EQ(Write_Data_Version(f, 1.2), 0);
    struct Case {
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {"", " !\xA7$%&/()=? "},  // the empty text's marker
        {"a b", " a\x8C" "b "},    // blank as 0x8C
        {" ", " \x8C "},           // one blank ...
    };
    for (const Case& c : cases)
        ASSERT_EQ(Write_Field(c.text, 't'), 0);
    Write_End_Of_Record();
    const std::string written = Contents(f);
    EXPECT_EQ(written, std::string(" 1.200000  # Datenversionsnummer\n") + cases[0].written + cases[1].written +
                           cases[2].written + "\n");

    std::rewind(f);
    ASSERT_EQ(Read_Version_Header(f, 1.2), 0);
    char text[20];
    const char* read_back[] = {"", "a b", ""};  // ... reads back empty
    for (const char* expected : read_back) {
        ASSERT_EQ(Read_Field(text, 't', 1.0, 0, sizeof text), 0);
        EXPECT_STREQ(text, expected);
    }
    std::fclose(f);
}

TEST(Datenfile, LaterFieldsTakeTheirDefaultsWithoutReading)
{
    FILE* f = Stream_Of(" 1.0  # Datenversionsnummer\n# Kommentar\n 1.1 # Strukturversionsnummer\n 7  2.5e+00 \n");
    ASSERT_EQ(Read_Version_Header(f, 2.0), 0);
    ASSERT_EQ(Read_Structure_Version(1.2), 0);
    EXPECT_EQ(Version_Level(), 1);
    EXPECT_DOUBLE_EQ(Current_Version(), 1.1);
    int since_12 = 0;
    double d = 0;
    int i = 0;
    // Introduced in 1.2, read from a 1.1 record: the default rounded half
    // away from zero, and nothing consumed.
    ASSERT_EQ(Read_Field(&since_12, 'i', 1.2, -2.5, 0), 0);
    EXPECT_EQ(since_12, -3);
    ASSERT_EQ(Read_Field(&i, 'i', 1.0, 0, 0), 0);
    EXPECT_EQ(i, 7);
    ASSERT_EQ(Read_Field(&d, 'd', 1.1, 0, 0), 0);
    EXPECT_EQ(d, 2.5);
    End_Structure();
    EXPECT_EQ(Version_Level(), 0);
    std::fclose(f);
}

TEST(Datenfile, HeaderResults)
{
    Set_Message_Mode(3);
    struct Case {
        const char* file;
        int result;
    };
    const Case cases[] = {
        {" -1  # Datenversionsnummer\n", -1},
        {"# nur Kommentar\n", 1},
        {" 3.0  # Datenversionsnummer\n", 2},  // newer than the program
        {" 1.0  # Datenversionsnummer\n", 0},
    };
    for (const Case& c : cases) {
        FILE* f = Stream_Of(c.file);
        EXPECT_EQ(Read_Version_Header(f, 1.2), c.result) << c.file;
        std::fclose(f);
    }
    FILE* f = Stream_Of(" 1.0\n 1.5 # Strukturversionsnummer\n");
    Read_Version_Header(f, 1.2);
    EXPECT_EQ(Read_Structure_Version(1.2), 2);
    End_Structure();
    std::fclose(f);
    Set_Message_Mode(0);
}

TEST(Datenfile, NewerFileSaysSo)
{
    // The message goes to the environment's output: capture stderr.
    FILE* f = Stream_Of(" 9.0\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Version_Header(f, 1.0), 2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Alte Programmversion -> kann Daten nicht lesen!"), std::string::npos);
    std::fclose(f);
}

TEST(Datenfile, ReadIntGivesOneForTheNumberOneAndForAFailure)
{
    FILE* f = Stream_Of(" 1.0\n 1 x\n");
    Read_Version_Header(f, 1.0);
    EXPECT_EQ(Read_Int(), 1);
    EXPECT_EQ(Read_Int(), 1);  // "x" cannot be read
    EXPECT_TRUE(std::ferror(f) == 0);
    std::fclose(f);
}

TEST(Datenfile, LongTextWithALineEnd)
{
    FILE* f = std::tmpfile();
    Write_Data_Version(f, 1.0);
    char text[] = "ab\ncd";
    char* p = text;
    ASSERT_EQ(Write_Long_Text(&p), 0);
    char* none = nullptr;
    ASSERT_EQ(Write_Long_Text(&none), 0);
    EXPECT_EQ(Contents(f), " 1.000000  # Datenversionsnummer\n 5 ab\ncd\n 0 \n");

    std::rewind(f);
    Read_Version_Header(f, 1.0);
    char* back = nullptr;
    ASSERT_EQ(Read_Long_Text_Since(&back, 1.0, nullptr), 0);
    EXPECT_STREQ(back, "ab\ncd");
    ASSERT_EQ(Read_Long_Text_Since(&back, 1.0, "x"), 0);
    EXPECT_EQ(back, nullptr);  // length 0: no text
    // Introduced later: a copy of the default.
    ASSERT_EQ(Read_Long_Text_Since(&back, 2.0, "Vorgabe"), 0);
    EXPECT_STREQ(back, "Vorgabe");
    Tool_Free(&back);
    std::fclose(f);
}

TEST(Datenfile, BrokenInputFailsTheRead)
{
    struct Case {
        const char* what;
        std::string file;
    };
    const Case cases[] = {
        {"a length beyond the file", " 1.0\n 2000000000 abc\n"},
        {"a length one byte too long", " 1.0\n 6 ab\ncd"},
        {"no length", " 1.0\n"},
    };
    for (const Case& c : cases) {
        FILE* f = Stream_Of(c.file);
        Read_Version_Header(f, 1.0);
        char* text = nullptr;
        EXPECT_EQ(Read_Long_Text_Since(&text, 1.0, nullptr), 1) << c.what;
        EXPECT_EQ(text, nullptr) << c.what;
        std::fclose(f);
    }

    // A word longer than its array, and a truncated record.
    FILE* f = Stream_Of(" 1.0\n Neunzehnbuchstaben 3.5\n");
    Read_Version_Header(f, 1.0);
    char word[8];
    EXPECT_EQ(Read_Field(word, 's', 1.0, 0, sizeof word), 1);
    EXPECT_STREQ(word, "");
    std::fclose(f);
    f = Stream_Of(" 1.0\n 4.5 ");
    Read_Version_Header(f, 1.0);
    double a = 0, b = 0;
    EXPECT_EQ(Read_Field(&a, 'd', 1.0, 0, 0), 0);
    EXPECT_EQ(Read_Field(&b, 'd', 1.0, 0, 0), 1);
    EXPECT_EQ(Read_Field(&b, 'x', 1.0, 0, 0), 1);  // unknown type
    std::fclose(f);
}

TEST(Datenfile, DefaultFieldsAndGlyphHelpers)
{
    FILE* f = std::tmpfile();
    Write_Data_Version(f, 1.0);
    for (int type : {'c', 'd', 'i', 's', 't'})
        ASSERT_EQ(Write_Default_Field(type), 0);
    EXPECT_EQ(Write_Default_Field('q'), 1);
    Write_Comment("Ende");
    EXPECT_EQ(Contents(f), " 1.000000  # Datenversionsnummer\n * " + std::string(" -1.000000e+00 ") +
                               " 0  ***  *** # Ende\n");
    std::fclose(f);

    char empty[4] = "";
    EXPECT_EQ(Blank_To_Glyph(empty), 1);
    EXPECT_STREQ(empty, "\x8C");
    EXPECT_EQ(Glyph_To_Blank(empty), 1);
    EXPECT_STREQ(empty, "");
}
