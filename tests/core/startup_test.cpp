#include "core/startup.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string write_temp(const std::string& text)
{
    char name[] = "/tmp/karn07_pos_XXXXXX";
    int fd = mkstemp(name);
    if (fd >= 0)
        close(fd);
    std::ofstream(name, std::ios::binary) << text;
    return name;
}

TEST(Startup, PositionTitle)
{
    struct Case {
        const char* text;
        const char* title;
    } cases[] = {
        {"Projekt\n12\nDachbinder\n", "Position 12: Dachbinder"},
        {"Projekt\n", "Position : "},                // one line only
        {"", "Position : "},                         // opens, but holds nothing
    };
    for (const Case& c : cases) {
        std::string p = write_temp(c.text);
        EXPECT_EQ(Read_Position_Title(p.c_str()), QString::fromUtf8(c.title)) << c.text;
        unlink(p.c_str());
    }
    EXPECT_EQ(Read_Position_Title("/nonexistent/x_00.txt"), QString());
}

TEST(Startup, ShortTitle)
{
    std::string long_line(120, 'a');
    struct Case {
        std::string text;
        std::string title;
    } cases[] = {
        {"Projekt Halle\nx\n", " Projekt Halle"},
        {"", ""},       // empty file: empty title
        {"\nx\n", " "}, // empty first line: one blank
        // fgets keeps 97 characters of the line; the last is then removed:
        // a blank and 96 characters.
        {long_line + "\n", " " + std::string(96, 'a')},
    };
    for (const Case& c : cases) {
        std::string p = write_temp(c.text);
        char title[SHORT_TITLE_SIZE];
        Read_Short_Title(p.c_str(), title, SHORT_TITLE_SIZE);
        EXPECT_EQ(std::string(title), c.title) << c.text.substr(0, 20);
        unlink(p.c_str());
    }
    char title[SHORT_TITLE_SIZE];
    Read_Short_Title("POS_03.txt.none", title, SHORT_TITLE_SIZE);
    EXPECT_STREQ(title, "POS_03.txt.none");
}

TEST(Startup, ComponentIdentifier)
{
    struct Case {
        const char* id;
        int ok;
    } cases[] = {
        {"POS1", 1},           {"ABCDEFGHIJKLMNO", 1}, // 15 characters
        {"ABCDEFGHIJKLMNOP", 0},                        // 16
        {"", 0},               {"../x", 0},            {"a/b", 0},
        {"a\\b", 0},           {"..", 0},              {".", 0},
        {"x..y", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check_Bauteil_Id(c.id), c.ok) << c.id;
}

TEST(Startup, IdentifierLengthCountsTheProgramsCharacters)
{
    // The argument comes in UTF-8; its length is that of the program's
    // 8-bit text: each umlaut, the sharp s and the euro sign is one
    // character, however many bytes UTF-8 gives it.
    struct Case {
        const char* id;
        int zeichen;
        int ok;
    } cases[] = {
        {"\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xE2\x82\xAC", 8, 1},   // ÄÖÜäöüß€: 17 bytes
        {"\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84"
         "\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84", 15, 1},                  // 15 x Ä
        {"\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84"
         "\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84", 16, 0},       // 16 x Ä
        {"POS\xC3\x9C/1", 6, 0},                                                       // a separator
        {"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"
         "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"
         "\xE2\x82\xAC", 15, 1},                                                       // 15 x €: 45 bytes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bauteil_Id_Zeichen(c.id), c.zeichen) << c.id;
        EXPECT_EQ(Check_Bauteil_Id(c.id), c.ok) << c.id;
    }
    // An accepted identifier keeps its bytes: the component's files are
    // those the environment named, in its encoding.
    ASSERT_LT(std::strlen(cases[0].id), sizeof bauteil_id);
    std::strcpy(bauteil_id, cases[0].id);
    file_id = 1;
    ASSERT_EQ(Build_Component_Names(), 1);
    EXPECT_EQ(std::string(inp_file), std::string(cases[0].id) + "_01.inp");
    EXPECT_EQ(std::string(fem_base), std::string(cases[0].id) + "_01_fem");
    inp_file[0] = list_file[0] = fem_base[0] = 0;
    bauteil_id[0] = 0;
}

TEST(Startup, FileNumberAndNames)
{
    struct Case {
        const char* text;
        int id;
    } cases[] = {
        {"7", 7},
        {"abc", 0},
        {" 12x", 12},       // "%d" stops at the first non-digit
        {"\n\t+5", 5},      // blanks of every kind and a sign before it
        {"-3", -3},
        {"", 0},
        {"-", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 0},  // beyond int: undefined for "%d", read as no number
        {"99999999999999999999", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parse_File_Id(c.text), c.id) << c.text;
    EXPECT_EQ(Parse_File_Id(nullptr), 0);
    std::strcpy(bauteil_id, "POS1");
    file_id = Parse_File_Id("keine");
    ASSERT_EQ(Build_Component_Names(), 1);
    EXPECT_STREQ(inp_file, "POS1_00.inp");
    EXPECT_STREQ(list_file, "POS1_00.ulx");
    EXPECT_STREQ(fem_base, "POS1_00_fem");
    file_id = 3;
    Build_Component_Names();
    EXPECT_STREQ(inp_file, "POS1_03.inp");
    inp_file[0] = list_file[0] = fem_base[0] = 0;
    bauteil_id[0] = 0;
}

TEST(Startup, MissingFoldersStayRelative)
{
    std::string exec = getenv("EXEC") ? getenv("EXEC") : "";
    unsetenv("EXEC");
    unsetenv("DRAM");
    Read_Folders();
    EXPECT_EQ(program_dir, QStringLiteral("7r-krn07/"));
    EXPECT_EQ(data_dir, QStringLiteral("7r-krn07/data/"));
    EXPECT_STREQ(font_dir, "");
    setenv("EXEC", "/opt/nuv", 1);
    Read_Folders();
    EXPECT_EQ(program_dir, QStringLiteral("/opt/nuv/7r-krn07/"));
    if (exec.empty())
        unsetenv("EXEC");
    else
        setenv("EXEC", exec.c_str(), 1);
}

} // namespace

// Qt's own buttons speak German once the program has loaded Qt's texts.
TEST(Startup, StandardButtonsSpeakGerman)
{
    int argc = 1;
    char name[] = "karn07";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    ASSERT_EQ(Load_Qt_Translations(), 1) << "Qt's German translations are not installed";
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}
