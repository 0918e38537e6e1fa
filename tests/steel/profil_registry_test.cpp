#include "steel/profil.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "steel/qimport.h"

namespace fs = std::filesystem;

namespace {

const std::string SHIPPED_DATA = std::string(KARN07_SOURCE_DIR) + "/data";

class Registry : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("DATA", SHIPPED_DATA.c_str(), 1);
        Profile_Cache_Clear();
        Reset_Profile_Registry();
    }
    void TearDown() override
    {
        Reset_Profile_Registry();
        Profile_Cache_Clear();
        unsetenv("DATA");
    }
};

TEST_F(Registry, SameNameGivesSameIdStartingAt0x20001)
{
    const int id = Profile_Entry("IPE200");
    EXPECT_EQ(id, 0x20001);
    EXPECT_EQ(Profile_Entry("  IPE200 "), id);
    EXPECT_EQ(Profile_Entry("HEB200"), 0x20002);
    EXPECT_EQ(Profile_Registry_Count(), 2);

    int shape = -1;
    float values[PROFIL_VALUES] = {};
    EXPECT_EQ(Registered_Profile_By_Name(" IPE200", values, PROFIL_VALUES, &shape), id);
    EXPECT_EQ(shape, PROFIL_FORM_I);
    EXPECT_FLOAT_EQ(values[PW_H], 20.0f);
    char name[8];
    EXPECT_EQ(Registered_Profile_By_Id(0x20002, name, sizeof name, nullptr, 0, nullptr), 0x20002);
    EXPECT_STREQ(name, "HEB200");
    // A short buffer gets the name cut and terminated.
    char short_name[4];
    Registered_Profile_By_Id(0x20002, short_name, sizeof short_name, nullptr, 0, nullptr);
    EXPECT_STREQ(short_name, "HEB");
}

TEST_F(Registry, UnknownProfileAddsNothing)
{
    EXPECT_EQ(Profile_Entry("XYZ999"), 0);
    EXPECT_EQ(Profile_Registry_Count(), 0);
    EXPECT_EQ(Registered_Profile_By_Name("XYZ999", nullptr, 0, nullptr), 0);
    EXPECT_EQ(Registered_Profile_By_Id(0x20001, nullptr, 0, nullptr, 0, nullptr), 0);
}

TEST_F(Registry, EleventhEntryGrowsTheArrayToTwenty)
{
    const char* names[] = {"IPE80",  "IPE100", "IPE120", "IPE140", "IPE160", "IPE180",
                           "IPE200", "IPE220", "IPE240", "IPE270", "IPE300"};
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(Profile_Entry(names[i]), (i + 1) | 0x20000) << names[i];
    EXPECT_EQ(Profile_Registry_Capacity(), 10);
    EXPECT_EQ(Profile_Entry(names[10]), 11 | 0x20000);
    EXPECT_EQ(Profile_Registry_Capacity(), 20);
    // The entries before the growth are kept.
    char name[16];
    EXPECT_EQ(Registered_Profile_By_Id(0x20001, name, sizeof name, nullptr, 0, nullptr), 0x20001);
    EXPECT_STREQ(name, "IPE80");
}

TEST_F(Registry, ValueCountsCopyAtMost35AndZeroTheRest)
{
    ASSERT_EQ(Profile_Entry("IPE200"), 0x20001);
    float values[40];
    for (float& v : values)
        v = -7.0f;
    Registered_Profile_By_Name("IPE200", values, 40, nullptr);
    EXPECT_FLOAT_EQ(values[PW_B], 10.0f);
    for (int i = 35; i < 40; ++i)
        EXPECT_EQ(values[i], 0.0f) << i;
    float untouched[2] = {-7.0f, -7.0f};
    EXPECT_EQ(Registered_Profile_By_Name("IPE200", untouched, 0, nullptr), 0x20001);
    EXPECT_EQ(untouched[0], -7.0f);
}

TEST_F(Registry, ByReferenceEntryPointsUseBlankPaddedFields)
{
    const char field[12] = {'I', 'P', 'E', '2', '0', '0', ' ', ' ', ' ', ' ', ' ', ' '};
    const int len = sizeof field;
    int id = 0;
    Profile_Entry_Ref(&id, field, &len);
    EXPECT_EQ(id, 0x20001);

    int found = 0, shape = 0;
    const int n = PROFIL_VALUES;
    float values[PROFIL_VALUES] = {};
    Registered_Profile_By_Name_Ref(&found, values, &n, &shape, field, &len);
    EXPECT_EQ(found, 0x20001);
    EXPECT_FLOAT_EQ(values[PW_H], 20.0f);

    char back[10];
    const int back_len = sizeof back;
    int out = 0;
    Registered_Profile_By_Id_Ref(&out, &id, nullptr, &n, nullptr, back, &back_len);
    EXPECT_EQ(out, 0x20001);
    EXPECT_EQ(std::string(back, sizeof back), "IPE200    ");

    // This program's host supplies no profiles.
    int host = 0;
    Find_Host_Profile_Ref(&host, values, field, &len);
    EXPECT_EQ(host, -1);
}

// ---------------------------------------------------------------------------
// Profile blocks.

FILE* Block(const std::string& text)
{
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}

std::string Read_All(FILE* f)
{
    std::rewind(f);
    std::string s;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, f))
        s += buffer;
    return s;
}

// A ring of n nodes and n lines.
std::string Ring_Block(int n_nodes, int n_lines)
{
    std::string s = " 1 0\n'RING'\n " + std::to_string(n_nodes) + "\n";
    for (int k = 1; k <= n_nodes; ++k)
        s += " " + std::to_string(k) + " " + std::to_string(k) + ".0 0.5\n";
    s += " " + std::to_string(n_lines) + "\n";
    for (int k = 1; k <= n_lines; ++k)
        s += " " + std::to_string(k) + " " + std::to_string(k) + " " + std::to_string(k % n_nodes + 1) +
             " 0.4\n";
    return s;
}

class Profile_Block : public testing::Test {
protected:
    void SetUp() override
    {
        Reset_Section_Model();
        Reset_Section_Import();
    }
    void TearDown() override
    {
        Reset_Section_Import();
        outline_switch = 0;
        unsetenv("EXEC");
        if (!root_.empty())
            fs::remove_all(root_);
    }
    // The cross-section program installed: the wall-data part is read.
    void Install_Program()
    {
        root_ = fs::temp_directory_path() / ("karn07_profil_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "7R-ZELO");
        fs::copy_file(KARN07_FAKE_ZELO, root_ / "7R-ZELO" / "Z", fs::copy_options::overwrite_existing);
        std::ofstream(root_ / "7R-ZELO" / "Plorabex") << "";
        setenv("EXEC", root_.c_str(), 1);
        Enable_Section_Import();
        ASSERT_EQ(Section_Program_Available(), 1);
    }
    int kinds_[PROFIL_BLOCK_MAX] = {};
    double data_[PROFIL_BLOCK_MAX][PROFIL_LINE_DATA] = {};
    fs::path root_;
};

TEST_F(Profile_Block, ReadsNodesLinesAndName)
{
    FILE* f = Block(" 7\n'Winkel 80' rest\n 3\n 10 0 -8\n 20 0 0\n 30 -8 0\n 2\n 1 10 20 0.8\n 2 30 20 0.6\n");
    ASSERT_EQ(Read_Section_Program_Profile(f, nullptr, kinds_, data_), 0);
    std::fclose(f);
    const Section_Model_State& m = dwqb_model;
    EXPECT_STREQ(m.section_name, "Winkel 80");
    ASSERT_EQ(m.n_export_nodes, 3);
    ASSERT_EQ(m.n_export_lines, 2);
    EXPECT_EQ(m.export_node_number[2], 30);
    EXPECT_FLOAT_EQ(m.export_node_y[2], -8.0f);
    // Node numbers become positions in the node list.
    EXPECT_EQ(m.export_line_a[1], 2);
    EXPECT_EQ(m.export_line_b[1], 1);
    EXPECT_FLOAT_EQ(m.export_line_t[1], 0.6f);
    EXPECT_EQ(kinds_[1], 0);
    EXPECT_DOUBLE_EQ(data_[1][0], 0.6f);
    EXPECT_DOUBLE_EQ(data_[1][1], 0.6f);
    EXPECT_EQ(data_[1][2], 0.0);
}

TEST_F(Profile_Block, HundredNodesAndLinesReadAndOneMoreFails)
{
    FILE* f = Block(Ring_Block(100, 100));
    EXPECT_EQ(Read_Section_Program_Profile(f, nullptr, kinds_, data_), 0);
    EXPECT_EQ(dwqb_model.n_export_nodes, 100);
    EXPECT_EQ(dwqb_model.n_export_lines, 100);
    std::fclose(f);

    struct Case {
        int nodes, lines;
        const char* message;
    };
    const Case cases[] = {{101, 100, " Es sind zuviele Knoten im 7R-ZELO-Profil vorhanden.\n"},
                          {100, 101, " Es sind zuviele Kanten im 7R-ZELO-Profil vorhanden.\n"}};
    for (const Case& c : cases) {
        FILE* in = Block(Ring_Block(c.nodes, c.lines));
        FILE* messages = std::tmpfile();
        EXPECT_EQ(Read_Section_Program_Profile(in, messages, kinds_, data_), 1);
        EXPECT_EQ(Read_All(messages), c.message);
        EXPECT_EQ(dwqb_model.n_export_nodes, 0);
        EXPECT_EQ(dwqb_model.n_export_lines, 0);
        std::fclose(in);
        std::fclose(messages);
    }
}

TEST_F(Profile_Block, FormatErrorsAndUnknownNodesFail)
{
    const char* cases[] = {
        // a wall line naming node 4, which the block does not have
        " 1\n'A'\n 2\n 1 0 0\n 2 0 5\n 1\n 1 1 4 0.5\n",
        // a node line with two numbers
        " 1\n'A'\n 2\n 1 0 0\n 2 0\n 1\n 1 1 2 0.5\n",
        // the block ends before its lines
        " 1\n'A'\n 2\n 1 0 0\n 2 0 5\n",
        // no number in the first line
        "x\n'A'\n 0\n 0\n",
        // a negative count
        " 1\n'A'\n -3\n",
    };
    for (const char* text : cases) {
        FILE* f = Block(text);
        EXPECT_EQ(Read_Section_Program_Profile(f, nullptr, kinds_, data_), 1) << text;
        EXPECT_EQ(dwqb_model.n_export_lines, 0);
        std::fclose(f);
    }
    EXPECT_EQ(Read_Section_Program_Profile(nullptr, nullptr, kinds_, data_), 1);
    EXPECT_STREQ(dwqb_model.section_name, " ?????");
}

TEST_F(Profile_Block, NameWithoutQuoteStaysUnknownAndLongNamesAreCut)
{
    FILE* f = Block(" 1\nohne Anfuehrung\n 0\n 0\n");
    EXPECT_EQ(Read_Section_Program_Profile(f, nullptr, kinds_, data_), 0);
    EXPECT_STREQ(dwqb_model.section_name, " ?????");
    std::fclose(f);
    f = Block(" 1\n'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\n 0\n 0\n");
    EXPECT_EQ(Read_Section_Program_Profile(f, nullptr, kinds_, data_), 0);
    EXPECT_STREQ(dwqb_model.section_name, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0");
    std::fclose(f);
}

const char* const WALL_DATA = " 1\n 1 0 0 0 0.8 0.6 0.5 0.1 0.2 1 2 3 4\n";

TEST_F(Profile_Block, WallDataAndGivenValuesWithTheProgramInstalled)
{
    Install_Program();
    const std::string head = " 7 1\n'P'\n 2\n 1 0 0\n 2 0 5\n 1\n 1 1 2 0.5\n";
    FILE* f = Block(head + WALL_DATA + " 44 6.5 7.5 1 2 3 4 5 6\n");
    ASSERT_EQ(Read_Section_Program_Profile(f, nullptr, kinds_, data_), 0);
    std::fclose(f);
    EXPECT_EQ(kinds_[0], 1);
    EXPECT_DOUBLE_EQ(data_[0][0], 0.8);
    EXPECT_DOUBLE_EQ(data_[0][2], 0.5);
    EXPECT_DOUBLE_EQ(data_[0][8], 4.0);
    // 44 = 0x2c: I_T, I_w and the six shear-centre values.
    EXPECT_EQ(section_flags, 0x2c);
    EXPECT_DOUBLE_EQ(dwqb_values.i_t, 6.5);
    EXPECT_DOUBLE_EQ(dwqb_values.i_w, 7.5);
    EXPECT_DOUBLE_EQ(dwqb_values.y_m, 2.0);
    EXPECT_DOUBLE_EQ(dwqb_values.i_omega_y, 6.0);

    // Flags 0x24 with only two numbers after them: I_T, not the six values.
    Reset_Section_Model();
    f = Block(head + WALL_DATA + " 36 6.5 7.5\n");
    ASSERT_EQ(Read_Section_Program_Profile(f, nullptr, kinds_, data_), 0);
    std::fclose(f);
    EXPECT_EQ(section_flags, DWQB_FLAG_GIVEN_IT);
    EXPECT_DOUBLE_EQ(dwqb_values.i_t, 6.5);
    EXPECT_EQ(dwqb_values.y_m, 0.0);

    // A wall-data line with too few numbers fails.
    f = Block(head + " 1\n 1 0 0 0 0.8 0.6\n 0\n");
    EXPECT_EQ(Read_Section_Program_Profile(f, nullptr, kinds_, data_), 1);
    std::fclose(f);
}

// The wall data are doubles: a thickness of 1e200 is a number the reader
// takes, and the analysis refuses (t^3 L would be 1e600).
TEST_F(Profile_Block, HugeWallDataReachTheAnalysisAndAreRefused)
{
    Install_Program();
    FILE* f = Block("P\n 7 1\n'P'\n 2\n 1 0 0\n 2 0 5\n 1\n 1 1 2 0.5\n"
                    " 1\n 0 0 0 0 1e200 1e200 0 0 0 0 0 0 0\n 0\n");
    FILE* messages = std::tmpfile();
    const PROFILE_SECTION block = {PROFIL_SECTION_BLOCK, 0};
    Invalidate_Section_Request();
    EXPECT_EQ(Calc_Profile_Section(nullptr, &block, "    P", nullptr, 1, f, messages), DWQB_NOT_FINITE);
    EXPECT_EQ(Read_All(messages), " Querschnitt mit ung\x81ltigen Zahlenwerten (nicht endlich oder zu gro\xE1).\n");
    Invalidate_Section_Request();
    std::fclose(messages);
    std::fclose(f);
}

TEST_F(Profile_Block, OneNumberFirstLineReadsNoWallData)
{
    Install_Program();
    FILE* f = Block(std::string(" 7\n'P'\n 2\n 1 0 0\n 2 0 5\n 1\n 1 1 2 0.5\n") + WALL_DATA + " 4 6.5\n");
    ASSERT_EQ(Read_Section_Program_Profile(f, nullptr, kinds_, data_), 0);
    std::fclose(f);
    EXPECT_EQ(kinds_[0], 0);
    EXPECT_DOUBLE_EQ(data_[0][0], 0.5);
    EXPECT_EQ(section_flags, 0);
    EXPECT_EQ(dwqb_values.i_t, 0.0);
}

TEST_F(Profile_Block, WithoutTheProgramTheWallDataPartIsNotRead)
{
    FILE* f = Block(std::string(" 7 1\n'P'\n 2\n 1 0 0\n 2 0 5\n 1\n 1 1 2 0.5\n") + WALL_DATA + " 4 6.5\n");
    ASSERT_EQ(Read_Section_Program_Profile(f, nullptr, kinds_, data_), 0);
    std::fclose(f);
    EXPECT_EQ(kinds_[0], 0);
    EXPECT_EQ(section_flags, 0);
}

}   // namespace
