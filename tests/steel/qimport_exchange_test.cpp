#include "steel/qimport.h"

#include <gtest/gtest.h>

#include "testhilfe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/basepath.h"
#include "platform/messagebox_record.h"
#include "steel/dwqb.h"

namespace fs = std::filesystem;

namespace {


// A component folder and an EXEC folder with the fake cross-section
// program installed as 7R-ZELO/Z, with or without its modeller.
class Section_Exchange : public testing::Test {
protected:
    void SetUp() override
    {
        root_ = fs::temp_directory_path() / ("karn07_zelo_" + std::to_string(::getpid()) + "_" +
                                             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "work");
        fs::create_directories(root_ / "EXEC" / "7R-ZELO");
        Set_Base_Path((root_.string() + "/work/").c_str());
        setenv("EXEC", (root_ / "EXEC").c_str(), 1);
        unsetenv("FAKE_ZELO_SILENT");
        Clear_Imported_Sections();
        Reset_Section_Import();
        Message_Box_Record_Clear();
    }
    void TearDown() override
    {
        Clear_Imported_Sections();
        Reset_Section_Import();
        outline_switch = 0;
        Set_Base_Path(nullptr);
        unsetenv("EXEC");
        fs::remove_all(root_);
    }
    void Install(bool modeller)
    {
        fs::copy_file(KARN07_FAKE_ZELO, root_ / "EXEC" / "7R-ZELO" / "Z", fs::copy_options::overwrite_existing);
        fs::permissions(root_ / "EXEC" / "7R-ZELO" / "Z", fs::perms::owner_all);
        if (modeller)
            std::ofstream(root_ / "EXEC" / "7R-ZELO" / "Plorabex") << "";
    }
    std::string Exchange() const { return (root_ / "work" / "XPRT.TMP").string(); }
    bool Message_Shown(const std::string& line) const
    {
        for (const std::string& r : Message_Box_Recorded())
            if (r.find("message_line") == 0 && r.find(line) != std::string::npos)
                return true;
        return false;
    }

    fs::path root_;
};

bool Has_Line(const Imported_Section* r, const std::string& line)
{
    return r && r->text && std::string(r->text).find(line + "\n") != std::string::npos;
}

}  // namespace

TEST_F(Section_Exchange, ProgramGetsItsArgumentsAndItsSectionIsTaken)
{
    Install(true);
    EXPECT_EQ(Section_Program_Available(), 0);  // not yet enabled
    Imported_Section* r = Call_Section_Program(1, nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Imported_Section_Count(), 1);
    EXPECT_EQ(r->type, IMPORTED_THIN_WALLED);
    EXPECT_STREQ(r->name, "Aus 7R-ZELO             ");
    EXPECT_TRUE(Has_Line(r, "ARGS 1 7R-MUNT 0"));
    EXPECT_TRUE(Has_Line(r, "PATH " + Exchange()));
    EXPECT_TRUE(Has_Line(r, "INPUT -1"));
    EXPECT_EQ(r->text_length, static_cast<int>(Slurp(Exchange()).size()) + 1);
    EXPECT_STREQ(r->text, Slurp(Exchange()).c_str());

    // Enabled with program and modeller present: the import flag is 1.
    Enable_Section_Import();
    EXPECT_EQ(outline_switch, 1);
    EXPECT_EQ(Section_Program_Available(), 1);
    Imported_Section* again = Call_Section_Program(1, r);
    EXPECT_EQ(again, r);
    EXPECT_TRUE(Has_Line(r, "ARGS 1 7R-MUNT 1"));
    // The record's own text was handed to the program.
    EXPECT_FALSE(Has_Line(r, "INPUT -1"));
}

TEST_F(Section_Exchange, WithoutTheModellerTheImportFlagIsZero)
{
    Install(false);
    Enable_Section_Import();
    EXPECT_EQ(Section_Program_Available(), 0);
    Imported_Section* r = Call_Section_Program(3, nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(Has_Line(r, "ARGS 3 7R-MUNT 0"));
}

TEST_F(Section_Exchange, RecordOfAnotherTypeIsNotHandedOver)
{
    Install(true);
    Imported_Section* thick = New_Imported_Section();
    Set_Imported_Section(thick, IMPORTED_THICK_WALLED, "Dick", "\nOBJECT\n2 0 0\n\xAE" "Dick                    \xAF\n");
    std::ofstream(Exchange()) << "old exchange";
    Imported_Section* r = Call_Section_Program(1, thick);
    EXPECT_EQ(r, thick);
    EXPECT_TRUE(Has_Line(r, "INPUT -1"));  // deleted before the start
}

TEST_F(Section_Exchange, NoExchangeFileLeavesTheRecordAlone)
{
    Install(true);
    setenv("FAKE_ZELO_SILENT", "1", 1);
    EXPECT_EQ(Call_Section_Program(1, nullptr), nullptr);
    EXPECT_EQ(Imported_Section_Count(), 0);
    // The wait box was taken down again.
    const auto& rec = Message_Box_Recorded();
    bool shown = false, quit = false;
    for (const std::string& line : rec) {
        shown = shown || line.find("message_show") == 0;
        quit = quit || line.find("message_quit") == 0;
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(quit);
}

TEST_F(Section_Exchange, MissingProgramSaysSo)
{
    EXPECT_EQ(Call_Section_Program(1, nullptr), nullptr);
    EXPECT_TRUE(Message_Shown("INSTALLATIONSFEHLER ?"));
    EXPECT_TRUE(Message_Shown("ist nicht verf\x81gbar."));
    unsetenv("EXEC");
    EXPECT_EQ(Test_Section_Program_Files(), 0);
    EXPECT_EQ(Call_Section_Program(1, nullptr), nullptr);
}

TEST_F(Section_Exchange, BrokenOrHugeExchangeFilesEmptyTheRecord)
{
    Imported_Section* r = New_Imported_Section();
    for (const std::string& text : {std::string("\nOBJECT\n1 0\n"), std::string("\nOBJECT\n1 0 0\n\xAEkurz\xAF\n"),
                                    std::string("nichts\n")}) {
        std::ofstream(Exchange(), std::ios::binary) << text;
        Set_Imported_Section(r, 1, "Alt", "x");
        Read_Exchange_File(r);
        EXPECT_EQ(r->type, 0);
        EXPECT_EQ(r->text, nullptr);
        EXPECT_EQ(r->text_length, 0);
        EXPECT_STREQ(r->name, "");
    }
    // Above the limit the file is not read at all.
    {
        std::ofstream out(Exchange(), std::ios::binary);
        out << "\nOBJECT\n1 0 0\n\xAE" "Gross                   \xAF\n";
        out << std::string(static_cast<size_t>(QIMPORT_EXCHANGE_MAX_BYTES), 'x');
    }
    Read_Exchange_File(r);
    EXPECT_EQ(r->text, nullptr);
    EXPECT_EQ(Imported_Section_Count(), 1);
}

namespace {
int Node(int index, QIMPORT_NODE* node, void*)
{
    node->number = index + 1;
    node->y = index * 10.0;
    node->z = 0;
    return 1;
}
int Line(int, QIMPORT_LINE* line, void*)
{
    *line = QIMPORT_LINE{1, 1, 2, 0, 0.5, 1.0, 0.0, {0.01, 0.02, 0.1, 0.2, 0.3, 0.4}};
    return 1;
}
int Twelve(QIMPORT_EXTRA* extra, void*)
{
    extra->count = 12;
    for (int i = 0; i < 10; ++i)
        extra->values[i] = i + 1;
    return 1;
}
int Refuse(int, QIMPORT_LINE*, void*)
{
    return 0;
}
}  // namespace

TEST_F(Section_Exchange, ExportWritesTheProgramsInputFormat)
{
    QIMPORT_EXPORT d = {"Test", 5, 2, 1, Node, Line, Twelve, nullptr};
    Imported_Section* r = Export_Section_Object(&d);
    ASSERT_NE(r, nullptr);
    const std::string golden = Slurp(std::string(KARN07_TEST_DIR) + "/data/export_golden.txt");
    EXPECT_EQ(Slurp(Exchange()), golden);
    EXPECT_STREQ(r->text, golden.c_str());
    EXPECT_EQ(r->type, 1);
    EXPECT_STREQ(r->name, "Test                    ");

    d.line = Refuse;
    EXPECT_EQ(Export_Section_Object(&d), nullptr);
    d.node_count = 0;
    EXPECT_EQ(Export_Section_Object(&d), nullptr);

    // The arrays form clamps the extra values to ten.
    const QIMPORT_NODE nodes[2] = {{1, 0, 0}, {2, 10, 0}};
    QIMPORT_LINE lines[1];
    Line(0, &lines[0], nullptr);
    const QIMPORT_EXTRA extra = {12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    const QIMPORT_ARRAYS arrays = {"Test", 5, 2, 1, nodes, lines, &extra};
    Imported_Section* from_arrays = Export_Section_Arrays(&arrays);
    ASSERT_NE(from_arrays, nullptr);
    EXPECT_TRUE(Has_Line(from_arrays, "10 1 2 3 4 5 6 7 8 9 10"));
    QIMPORT_NODE outside;
    EXPECT_EQ(Copy_Node_Record(2, &outside, const_cast<QIMPORT_ARRAYS*>(&arrays)), 0);
    EXPECT_EQ(Export_Section_Arrays(nullptr), nullptr);
}
