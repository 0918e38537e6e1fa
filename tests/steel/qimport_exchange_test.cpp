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

// The L of the cross-section program: legs 10 cm and 6 cm, walls 1 cm.
// Line 7 holds the area, 8 and 9 the centroid, 13 to 15 the nodes, 18 and
// 19 the walls.
const char* const L_LINES[] = {"",
                               "OBJECT",
                               "1 1000 1001",
                               "\xAEL-Sonder                \xAF",
                               "",
                               "VALUES",
                               ".A__ 16",
                               ".EY_ 1.5",
                               ".EZ_ 3.5",
                               ".W1- -12.5",
                               "",
                               "NODES 3",
                               "1 0 10",
                               "2 0 0",
                               "3 6 0",
                               "",
                               "LINES 2",
                               "1 1 2 1",
                               "2 2 3 1"};

// The L with line n (1-based) replaced.
std::string L_With(int n, const std::string& line)
{
    std::string text;
    for (int i = 1; i <= static_cast<int>(std::size(L_LINES)); ++i)
        text += (i == n ? line : std::string(L_LINES[i - 1])) + "\n";
    return text;
}

}  // namespace

// A section with a number that is not one is not taken from the exchange
// file: the record is emptied as for a file without a valid head, and the
// message names the file and the line that holds the number. "abc" and
// "nan" are refused alike; so are finite coordinates and thicknesses that
// leave the section's sizes beyond a double.
TEST_F(Section_Exchange, SectionWithANumberThatIsNoNumberIsRefusedWithItsLine)
{
    struct Case {
        const char* what;
        std::string text;
        const char* line;  // the message's line, in the program's code page
    };
    const std::string thick = "\nOBJECT\n2 0 0\n\xAE" "Dick                    \xAF\n\nPOLYS 0\n3\n";
    const Case cases[] = {
        // The fuzz finding: node 1 at z = 2.2e165 cm and nodes at z = 0; the
        // picture's margin squares the height e + g = 2.2e165 to 4.9e330.
        {"Fund des Fuzzers", Slurp(std::string(KARN07_SOURCE_DIR) + "/fuzz/corpus/qimport_xprt/riesige_koordinate"),
         "Zeile 13: Gr\x94\xE1" "e und Ma\xE1stab der Abbildung sind mit z = 2.22222e+165 cm keine endlichen Zahlen"},
        // Height 2e165 + 1 cm: squared beyond 1.8e308.
        {"riesige Koordinate", L_With(13, "1 0 2e165"),
         "Zeile 13: Gr\x94\xE1" "e und Ma\xE1stab der Abbildung sind mit z = 2e+165 cm keine endlichen Zahlen"},
        {"nan", L_With(13, "1 0 nan"),
         "Zeile 13: NODES: Knoten 1 enth\x84lt keine endliche Zahl (erwartet: Nummer, y, z)"},
        {"inf", L_With(14, "2 -inf 0"),
         "Zeile 14: NODES: Knoten 2 enth\x84lt keine endliche Zahl (erwartet: Nummer, y, z)"},
        {"jenseits des Zahlenbereichs", L_With(15, "3 6 1e999"),
         "Zeile 15: NODES: Knoten 3 enth\x84lt keine endliche Zahl (erwartet: Nummer, y, z)"},
        {"keine Zahl", L_With(15, "3 6 abc"),
         "Zeile 15: NODES: Knoten 3 enth\x84lt keine endliche Zahl (erwartet: Nummer, y, z)"},
        {"Dicke nan", L_With(19, "2 2 3 nan"),
         "Zeile 19: LINES: Linie 2 enth\x84lt keine endliche Zahl (erwartet: Nummer, Knoten A, Knoten B, Dicke)"},
        // Width 6 + 1e300 cm: squared beyond the range.
        {"riesige Dicke", L_With(19, "2 2 3 1e300"),
         "Zeile 19: Gr\x94\xE1" "e und Ma\xE1stab der Abbildung sind mit Dicke = 1e+300 cm keine endlichen Zahlen"},
        // The box widened by the wall on both sides: 2 x 1.7e308 cm.
        {"Dicke am Ende des Zahlenbereichs", L_With(18, "1 1 2 1.7e308"),
         "Zeile 18: die Abmessungen des Querschnitts sind mit Dicke = 1.7e+308 cm keine endlichen Zahlen"},
        {"Kennwert", L_With(7, ".A__ nan"), "Zeile 7: VALUES: .A__ ist keine endliche Zahl"},
        // The centroid in mm, 1.7e309, is beyond the range.
        {"Schwerpunkt", L_With(8, ".EY_ 1.7e308"),
         "Zeile 8: Gr\x94\xE1" "e und Ma\xE1stab der Abbildung sind mit .EY_ = 1.7e+308 cm keine endlichen Zahlen"},
        {"Polygonpunkt", thick + "1 0 0 0\n2 2 0 0\n3 1 inf 0\n",
         "Zeile 10: POLYS: Punkt 3 des Polygons 1 enth\x84lt keine endliche Zahl (erwartet: Nummer, y, z, Stich)"},
        // 1e308 - (-1e308) is beyond the range.
        {"Polygon am Ende des Zahlenbereichs", thick + "1 1e308 0 0\n2 -1e308 0 0\n3 0 1 0\n",
         "Zeile 8: die Abmessungen des Querschnitts sind mit y = 1e+308 cm keine endlichen Zahlen"},
        {"Vorschau", L_With(19, "2 2 3 1\n\nPICTURE\n1\n0 0 nan 0.4 0.1"),
         "Zeile 23: PICTURE: Wand 1 enth\x84lt keine endliche Zahl (erwartet: y1, z1, y2, z2, t)"},
    };
    Imported_Section* r = New_Imported_Section();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(Exchange(), std::ios::binary) << c.text;
        Message_Box_Record_Clear();
        Read_Exchange_File(r);
        EXPECT_EQ(r->type, IMPORTED_NONE);
        EXPECT_EQ(r->text, nullptr);
        EXPECT_EQ(r->text_length, 0);
        EXPECT_STREQ(r->name, "");
        EXPECT_TRUE(Message_Shown("Die Austauschdatei von 7R-ZELO"));
        EXPECT_TRUE(Message_Shown(Exchange()));
        EXPECT_TRUE(Message_Shown(c.line)) << testing::PrintToString(Message_Box_Recorded());
        EXPECT_TRUE(Message_Shown("Der Querschnitt wird nicht \x81" "bernommen."));
        // Nothing of it is drawn or printed: the record stays in the list,
        // empty, and the list shows an empty table of values for it.
        Select_Imported_Section(r);
        FILE* list = std::tmpfile();
        Print_Selected_Imported_Sections(list);
        const std::string printed = Stream_Text(list);
        std::fclose(list);
        EXPECT_EQ(printed.find("#SHOWGRAFIC"), std::string::npos);
        EXPECT_EQ(printed.find('='), std::string::npos);
        EXPECT_EQ(Load_Thin_Walled_Geometry(r), 0);
    }
    EXPECT_EQ(Imported_Section_Count(), 1);

    // The L itself is taken without a word.
    std::ofstream(Exchange(), std::ios::binary) << L_With(0, "");
    Message_Box_Record_Clear();
    Read_Exchange_File(r);
    EXPECT_EQ(r->type, IMPORTED_THIN_WALLED);
    EXPECT_STREQ(r->name, "L-Sonder                ");
    EXPECT_EQ(Load_Thin_Walled_Geometry(r), 2);
    EXPECT_TRUE(Message_Box_Recorded().empty());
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
