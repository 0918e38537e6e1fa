#include "core/fehlerliste.h"
#include "platform/screen.h"
#include "platform/ulxlayout.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Read_All(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(PositionFile, Forms)
{
    struct Case {
        const char* content;
        int result;
        const char* number;
        const char* title;
    } cases[] = {
        {"Projekt\n12\nDachbinder\n", 0, "12", "Dachbinder"},
        {"12a:Pfette\n", 0, "12a", "Pfette"},
        {"Projekt\n1234567\nT\n", 0, "123456", "T"},
        {"Projekt\n1\n" "123456789012345678901234567890123456789012345678901234567890\n", 0, "1",
         "12345678901234567890123456789012345678901234567890"},
        {"Projekt\n12\n", 1, "12", ""},
        {"", 1, "", ""},
        {"1234567890\n", 0, "123456", ""},
    };
    for (const Case& c : cases) {
        std::ofstream("position.txt", std::ios::binary) << c.content;
        EXPECT_EQ(Read_Position_File("position.txt"), c.result) << c.content;
        EXPECT_STREQ(Position_Number(), c.number) << c.content;
        EXPECT_STREQ(Position_Title(), c.title) << c.content;
    }
    std::remove("position.txt");
    EXPECT_EQ(Read_Position_File("no_such_position_file"), 1);
}

// The position file is named by the identifier's first four characters.
// The identifier keeps the UTF-8 bytes of the command line: the name takes
// whole characters, each with all its bytes. Once the name was cut after
// four bytes, which split an umlaut ("A\xC3\x84\xC3") and missed the file.
TEST(PositionFile, NamedByTheFirstFourWholeCharactersOfTheIdentifier)
{
    struct Case {
        const char* id;
        const char* datei;  // the file the environment wrote for it
    } cases[] = {
        {"POS1", "POS1"},
        {"POS12345", "POS1"},
        {"ab", "ab"},
        {"A\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F", "A\xC3\x84\xC3\x96\xC3\x9C"},            // AÄÖÜß: AÄÖÜ
        {"\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F" "12", "\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F"},  // ÄÖÜß12: ÄÖÜß
        // x€€€€: x€€€ (ten bytes)
        {"x\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", "x\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},
        // Bytes that are no UTF-8 (a code-page identifier) count one each.
        {"\x8E\x99\x9A\x81x", "\x8E\x99\x9A\x81"},
        // An identifier that ends inside a character keeps its last byte.
        {"AB\xC3", "AB\xC3"},
    };
    int nummer = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string n = std::to_string(++nummer);
        std::ofstream(c.datei, std::ios::binary) << "Projekt\n" << n << "\nTitel\n";
        EXPECT_EQ(Read_Position_Info(c.id), 0);
        EXPECT_EQ(std::string(Position_Number()), n);
        std::remove(c.datei);
    }
    EXPECT_EQ(Read_Position_Info(""), 1);
    EXPECT_STREQ(Position_Number(), "");
}

TEST(ErrorList, LinesAndEndMatchGolden)
{
    FILE* list = Open_Error_List("errorlist_test.ulx");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Error_List_Add(list, 5, "Fehler in Stab 1"), 5);
    Error_List_Add(list, 6, "Fehler in Stab 2");
    testing::internal::CaptureStderr();
    Show_Error_List(list);
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find("Fehler in Stab 2"), std::string::npos);
    std::fclose(list);
    EXPECT_EQ(Read_All("errorlist_test.ulx"), Read_All(KARN07_TEST_DIR "/../outputlist/data/errorlist.ulx"));
    std::remove("errorlist_test.ulx");
    EXPECT_EQ(Error_List_Add(nullptr, 7, "x"), 7);
    EXPECT_EQ(Copy_List_Text(nullptr, nullptr), 1);
    EXPECT_EQ(Write_Not_Verifiable(nullptr, nullptr), 1);
    EXPECT_EQ(Open_Position_List("1", "T", 0), nullptr); // no list-file name is set
}

TEST(ErrorList, NotVerifiableCopiesSource)
{
    FILE* target = std::tmpfile();
    FILE* source = std::tmpfile();
    std::fputs(" Zeile\n", source);
    EXPECT_EQ(Write_Not_Verifiable(target, source), 0);
    std::rewind(target);
    char buffer[256] = {};
    const size_t n = std::fread(buffer, 1, sizeof buffer - 1, target);
    EXPECT_EQ(std::string(buffer, n),
              " \xCE" "bDer Nachweis kann nicht gef\x81hrt werden ==>\xCEr\n#END_OF_TEXT\n Zeile\n#END_OF_TEXT\n");
    std::fclose(target);
    std::fclose(source);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Show_Read_Error(), 101);
    EXPECT_EQ(Show_Write_Error(), 102);
    EXPECT_EQ(Show_Data_Error(), 103);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Lesefehler !!!\nSchreibfehler !!!\nDatenfehler !!!\n");
}

TEST(ErrorList, TableColoursAndSheetLayoutAreSetOnce)
{
    Init_Table_Colours();
    EXPECT_EQ(Init_Table_Colours(), 1); // it has run
    int colours[ULX_TABLE_COLOURS] = {};
    ASSERT_EQ(getULXTableColours(colours), 1);
    EXPECT_EQ(colours[0], 0xF0F0F0); // RGB 240, 240, 240
    EXPECT_EQ(colours[1], 0xF0F0F0);
    EXPECT_EQ(colours[2], 0x000000); // the text colour is left alone
    EXPECT_EQ(colours[4], BUTTON_CI); // the button face of the environment

    FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Stab 1: zu kurz\n Stab 2: 100%s\n", list);
    testing::internal::CaptureStderr();
    Show_Error_List(list);
    // Headless table sheet: title and lines on the console, the "%s" as text.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Fehlermeldungen\nStab 1: zu kurz\nStab 2: 100%s\n");
    std::fclose(list);
    // Screen 1024 x 768: rectangle 5, 5, 1012, 756; centre (1024-7)/2 = 508,
    // (768-7)/2 = 380.
    const int expected[ULX_SHEET_LAYOUT_FIELDS] = {512, 5, 5, 1012, 756, 508, 380, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < ULX_SHEET_LAYOUT_FIELDS; ++i)
        EXPECT_EQ(Error_List_Sheet_Layout()[i], expected[i]) << i;
}
