#include "platform/nuvpath.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(NuvPath, JoinsTheEnvironmentsNamesWithSlashes)
{
    struct Case {
        const char* folder;
        const char* tail;
        const char* expected;
    };
    const Case cases[] = {
        {"/opt/nuv/exec", "\\7r-krn07\\", "/opt/nuv/exec/7r-krn07/"},
        {"/opt/nuv/exec/", "\\7r-krn07\\data\\", "/opt/nuv/exec/7r-krn07/data/"},
        {"/home/u/dram", "NADS\\3.NAD", "/home/u/dram/NADS/3.NAD"},
        {"C:\\work", nullptr, "C:/work"},
        {"/", "lochblech.dat", "/lochblech.dat"},
        {"data", "", "data"},
        // An unset variable: relative to the working folder, never at "/".
        {nullptr, "\\7r-krn07\\", "7r-krn07/"},
        {"", "\\karn07_fonts", "karn07_fonts"},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NUV_Path(c.folder, c.tail), c.expected)
            << (c.folder ? c.folder : "(null)") << " + " << (c.tail ? c.tail : "(null)");
    }
}

TEST(NuvPath, ProgramsHaveNoExeHere)
{
    struct Case {
        const char* folder;
        const char* program;
        const char* expected;
    };
    const Case cases[] = {
        {"/opt/nuv/exec", "Korvamel.exe", "/opt/nuv/exec/Korvamel"},
        {"/opt/nuv/exec", "\\Brustane.EXE", "/opt/nuv/exec/Brustane"},
        {"/opt/nuv/exec", "Lunebrak", "/opt/nuv/exec/Lunebrak"},
        {"/opt/nuv/exec", "tool.exe.bak", "/opt/nuv/exec/tool.exe.bak"},
        {nullptr, "\\Umpfreda.exe", "Umpfreda"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NUV_Program_Path(c.folder, c.program), c.expected) << c.program;
}

TEST(NuvPath, BufferFormNeverWritesPastItsSize)
{
    // "/e" + "/" + "NADS/1.NAD" = 13 characters, 14 bytes with the zero.
    char buffer[32];
    std::memset(buffer, 'Z', sizeof buffer);
    EXPECT_EQ(NUV_Path(buffer, 14, "/e", "NADS\\1.NAD"), buffer);
    EXPECT_STREQ(buffer, "/e/NADS/1.NAD");

    std::memset(buffer, 'Z', sizeof buffer);
    EXPECT_EQ(NUV_Path(buffer, 13, "/e", "NADS\\1.NAD"), nullptr);
    EXPECT_EQ(buffer[0], '\0');    // emptied, not cut
    EXPECT_EQ(buffer[13], 'Z');    // nothing beyond the size

    EXPECT_EQ(NUV_Path(nullptr, 14, "/e", "x"), nullptr);
    EXPECT_EQ(NUV_Path(buffer, 0, "/e", "x"), nullptr);

    // "/x/" + "Korvamel" = 11 characters.
    EXPECT_EQ(NUV_Program_Path(buffer, 12, "/x", "Korvamel.exe"), buffer);
    EXPECT_STREQ(buffer, "/x/Korvamel");
    EXPECT_EQ(NUV_Program_Path(buffer, 11, "/x", "Korvamel.exe"), nullptr);
}
