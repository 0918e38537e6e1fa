#include "import/korvamel.h"

#include "schnitt_fixture.h"
#include "tool_fixture.h"
#include "platform/varnwin.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

FILE* Stream_With(const std::string& bytes)
{
    FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

int Read_Multi(const std::string& bytes, int n)
{
    FILE* f = Stream_With(bytes);
    const int rows = Read_BeamCut_Multi_Results(f, n);
    std::fclose(f);
    return rows;
}

std::vector<double> Zwoelf(double first)
{
    std::vector<double> v;
    for (int i = 0; i < 12; ++i)
        v.push_back(first + i);
    return v;
}

TEST(Cp850, UmlautsOfTheProgramsCodePage)
{
    struct Case {
        const char* in;
        const char* utf8;
    };
    const Case cases[] = {
        {"Gr\x94\xE1" "e", "Größe"},
        {"\x8E\x99\x9A\x84", "ÄÖÜä"},
        // 0x81 is the program's ü (as in its other substitutions); 0xC9 is
        // no umlaut there and stays the Latin-1 É.
        {"Fl\x81gel", "Flügel"},
        {"\xC9", "É"},
        {"Stab 1", "Stab 1"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cp850_To_Latin1(c.in).toUtf8().toStdString(), c.utf8) << c.in;
    EXPECT_TRUE(Cp850_To_Latin1(nullptr).isEmpty());
}

TEST(BeamCutReader, RowsOfTwoCuts)
{
    // Row counts 2 and 1: three rows of 2 x 6 values.
    Schnitt_Stab a, b;
    b.winkel = 90;
    std::vector<Schnitt_Zeile> zeilen(3);
    zeilen[0].werte = Zwoelf(1);
    zeilen[0].text1 = "LK 1";
    zeilen[0].text2 = "G+Q";
    zeilen[1].werte = Zwoelf(100);
    zeilen[1].id = 3;
    zeilen[1].wert = 1.1;
    zeilen[2].werte = Zwoelf(-5);
    zeilen[2].text2 = "Wind";
    ASSERT_EQ(Read_Multi(Schnitt_Datei({a, b}, {2, 1}, zeilen), 2), 3);
    EXPECT_EQ(BeamCut_Row_Count(), 3);
    EXPECT_EQ(BeamCut_Values_Per_Row(), 12);
    EXPECT_EQ(BeamCut_Cut_Count(), 2);
    EXPECT_EQ(BeamCut_Cut_Row_Count(0), 2);
    EXPECT_EQ(BeamCut_Cut_Row_Count(1), 1);
    EXPECT_NE(BeamCut_Get_Cut(1), nullptr);
    EXPECT_EQ(BeamCut_Get_Cut(2), nullptr);
    float values[13];
    values[12] = 99.0f;
    ASSERT_EQ(BeamCut_Row_Values(1, values), 1);
    EXPECT_FLOAT_EQ(values[0], 100.0f);
    EXPECT_FLOAT_EQ(values[11], 111.0f);
    EXPECT_FLOAT_EQ(values[12], 99.0f);   // twelve copied, not more
    EXPECT_EQ(BeamCut_Row_Id(1), 3);
    EXPECT_DOUBLE_EQ(BeamCut_Row_Value(1), static_cast<double>(1.1f));
    EXPECT_STREQ(BeamCut_Row_Text1(0), "LK 1");
    EXPECT_STREQ(BeamCut_Row_Text2(0), "G+Q");
    EXPECT_EQ(BeamCut_Row_Text1(2), nullptr);   // empty text: absent
    EXPECT_STREQ(BeamCut_Row_Text2(2), "Wind");
    EXPECT_EQ(BeamCut_Row_Text3(0), nullptr);

    // The accessors at their bounds.
    EXPECT_EQ(BeamCut_Row_Values(3, values), 0);
    EXPECT_EQ(BeamCut_Row_Values(-1, values), 0);
    EXPECT_EQ(BeamCut_Row_Id(3), 0);
    EXPECT_EQ(BeamCut_Row_Text2(3), nullptr);
    EXPECT_EQ(BeamCut_Cut_Row_Count(2), 0);
    Reset_BeamCut_Import();
    EXPECT_EQ(BeamCut_Row_Count(), 0);
    EXPECT_EQ(BeamCut_Get_Cut(0), nullptr);
    EXPECT_EQ(BeamCut_Row_Values(0, values), 0);
    EXPECT_DOUBLE_EQ(BeamCut_Row_Value(0), 0.0);
}

TEST(BeamCutReader, BrokenFilesReadNothing)
{
    Schnitt_Stab s;
    Schnitt_Zeile z;
    z.werte = {1, 2, 3, 4, 5, 6};
    const std::string good = Schnitt_Datei({s}, {1}, {z});
    ASSERT_EQ(Read_Multi(good, 1), 1);

    std::vector<Schnitt_Stab> elf(11);
    std::string wrong_text = good;
    wrong_text.replace(wrong_text.rfind('\xAE'), 1, "X");
    struct Case {
        const char* name;
        std::string file;
        int n;
    };
    const Case cases[] = {
        {"cut number other than n", good, 2},
        {"no MULTICUT line", "RESULTS\n1\n 1 2 3 4 5 6 0 0.8 \xAE\xAF \xAE\xAF\n", 1},
        {"eleven cuts", Schnitt_Datei(elf, std::vector<int>(11, 0), {}), 11},
        {"negative row count", Schnitt_Datei({s, s}, {3, -1}, {z, z}), 2},
        {"rows above the limit", Schnitt_Datei({s}, {BEAMCUT_MAX_ROWS + 1}, {z}), 1},
        {"row counts 0", Schnitt_Datei({s}, {0}, {}), 1},
        {"no RESULTS line", good.substr(0, good.find("RESULTS")), 1},
        {"row text unreadable", wrong_text, 1},
        {"rows missing", Schnitt_Datei({s}, {2}, {z}), 1},
        {"broken cut object", "MULTICUT\n1\n\n0x3 1\n", 1},
        {"no cuts", "MULTICUT\n0\nRESULTS\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read_Multi(c.file, c.n), 0);
        EXPECT_EQ(BeamCut_Row_Count(), 0);
        EXPECT_EQ(BeamCut_Get_Cut(0), nullptr);
    }
}

TEST(BeamCutReader, SingleCutForm)
{
    const std::string rows = "V: 3\n2 6\n 1 2 3 4 5 6 0 0.8 \xAE" "A\xAF \xAE" "B\xAF\n"
                             " 7 8 9 10 11 12 1 0.9 \xAE" "C\xAF \xAE\xAF\n";
    FILE* f = Stream_With(rows);
    ASSERT_EQ(Read_BeamCut_Single_Results(f), 2);
    std::fclose(f);
    EXPECT_STREQ(BeamCut_Row_Text1(1), "C");
    EXPECT_EQ(BeamCut_Row_Text3(0), nullptr);   // no "Info" block: texts 3 to 7 absent

    f = Stream_With(rows + "2 Info\n\xAEt3\xAF\xAEt4\xAF\xAEt5\xAF\xAEt6\xAF\xAEt7\xAF\n\xAEu3\xAF\xAEu4\xAF");
    ASSERT_EQ(Read_BeamCut_Single_Results(f), 2);
    std::fclose(f);
    EXPECT_STREQ(BeamCut_Row_Text7(0), "t7");
    EXPECT_STREQ(BeamCut_Row_Text4(1), "u4");
    EXPECT_EQ(BeamCut_Row_Text5(1), nullptr);   // reading stopped there

    f = Stream_With("0 6\n");
    EXPECT_EQ(Read_BeamCut_Single_Results(f), 0);
    std::fclose(f);
    Reset_BeamCut_Import();
}

// The store keeps floats: a value beyond their range would be an infinite
// force or k_mod for the checks. Such a file reads nothing, in both forms,
// as a file with "abc" in that place; the largest floats still read.
TEST(BeamCutReader, ValuesBeyondTheRangeOfAFloatAreRefused)
{
    const std::string einzel = "V: 3\n1 6\n";
    const std::string multi = "Kopf\nMULTICUT 1\n1\n" + Schnitt_Objekt(Schnitt_Stab(), 1) + "\nRESULTS\n 1\n";
    const std::string texte = " \xAE" "A\xAF \xAE" "B\xAF\n";
    struct Case {
        const char* zeile;   // six values, id and k_mod of the row
        int zeilen;          // rows read
        int stelle;          // the value looked at: 0 .. 5, -1 the k_mod
        float wert;
    };
    const Case cases[] = {
        {" 1e39 2 3 4 5 6 0 0.8", 0, 0, 0.0f},
        {" -1e39 2 3 4 5 6 0 0.8", 0, 0, 0.0f},
        {" 1 2 3 4 3.5e38 6 0 0.8", 0, 4, 0.0f},
        {" 1 2 3 4 5 6 0 1e39", 0, -1, 0.0f},
        {" 3.4e38 2 3 4 5 6 0 0.8", 1, 0, 3.4e38f},
        {" 1 2 3 4 5 6 0 -3.4e38", 1, -1, -3.4e38f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zeile);
        FILE* f = Stream_With(einzel + c.zeile + texte);
        EXPECT_EQ(Read_BeamCut_Single_Results(f), c.zeilen);
        std::fclose(f);
        EXPECT_EQ(Read_Multi(multi + c.zeile + texte, 1), c.zeilen);
        ASSERT_EQ(BeamCut_Row_Count(), c.zeilen);
        if (c.zeilen == 1) {
            float werte[6] = {};
            ASSERT_EQ(BeamCut_Row_Values(0, werte), 1);
            EXPECT_FLOAT_EQ(c.stelle < 0 ? float(BeamCut_Row_Value(0)) : werte[c.stelle], c.wert);
        }
        Reset_BeamCut_Import();
    }
}

// ---------------------------------------------------------------------------
// With the fake tools.

using KorvamelTool = Tool_Env;

TEST_F(KorvamelTool, ArgumentVector)
{
    // a = 1000, b = 45119, c = 0, d = 1 and the two names of the example;
    // the program's ö (0x94) reaches the tool as ö.
    const char* names[2] = {"Stiel", "Diagonale l\x94" "ks"};
    EXPECT_EQ(Start_Korvamel("/daten/POS1.EX2", 1000, 45119, 0, 1, 2, names), KORVAMEL_BEENDET);
    EXPECT_EQ(Argumente(), "/daten/POS1.EX2\n1000\n45119\n0\n1\n2\nStiel\nDiagonale löks\n");
    // n = 0: neither n nor names.
    EXPECT_EQ(Start_Korvamel("x.EX2", 1, 2, 3, 4, 0, nullptr), KORVAMEL_BEENDET);
    EXPECT_EQ(Argumente(), "x.EX2\n1\n2\n3\n4\n");
    ::unsetenv("EXEC");
    EXPECT_EQ(Start_Korvamel("x.EX2", 1, 2, 3, 4, 0, nullptr), KORVAMEL_NICHT_GESTARTET);
    EXPECT_EQ(Korvamel_Installed(), 0);
}

TEST_F(KorvamelTool, ImportThroughTheTools)
{
    Schnitt_Stab s;
    Schnitt_Zeile z;
    z.werte = {1, 2, 3, 4, 5, 6};
    z.text2 = "LK";
    Ergebnis(Schnitt_Datei({s}, {1}, {z}));
    const char* names[1] = {"Stiel"};
    EXPECT_EQ(Korvamel_Installed(), 1);
    ASSERT_EQ(Import_BeamCutMultiResults(1000, 45119, 0, 1, 1, names), 1);
    EXPECT_EQ(Argumente(), "/daten/POS1.EX2\n1000\n45119\n0\n1\n1\nStiel\n");
    ASSERT_NE(BeamCut_Remembered_Component(), nullptr);
    EXPECT_STREQ(BeamCut_Remembered_Component()->name, "Pos 1");
    // The result file was taken away after reading.
    EXPECT_FALSE(fs::exists(fs::path(Import_Temp_Folder()) / "Korvamel.res"));

    // The second import asks about the same component.
    Tool_Answer() = 1;
    ASSERT_EQ(Import_BeamCutMultiResults(1000, 45119, 0, 1, 1, names), 1);
    EXPECT_EQ(Tool_Last_Question(), "Bauteil|Gleiches Bauteil (Pos 1) wie zuvor?");
    Reset_BeamCut_Import();

    // More than ten cuts are refused before anything starts.
    fs::remove(log / "korvamel.args");
    const char* many[11] = {};
    testing::internal::CaptureStdout();
    EXPECT_EQ(Import_BeamCutMultiResults(1000, 45119, 0, 1, 11, many), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
    EXPECT_FALSE(fs::exists(log / "korvamel.args"));
}

TEST_F(KorvamelTool, StaleResultFileIsNeverImported)
{
    // A result file of an earlier run, and a tool that writes none.
    Schnitt_Stab s;
    Schnitt_Zeile z;
    z.werte = {1, 2, 3, 4, 5, 6};
    Write_All(fs::path(Import_Temp_Folder()) / "Korvamel.res", Schnitt_Datei({s}, {1}, {z}));
    const char* names[1] = {"Stiel"};
    EXPECT_EQ(Import_BeamCutMultiResults(1000, 45119, 0, 1, 1, names), 0);
    EXPECT_EQ(BeamCut_Row_Count(), 0);

    // A tool that does not start: no import, even with a result file there.
    Ergebnis(Schnitt_Datei({s}, {1}, {z}));
    Write_All(fs::path(Import_Temp_Folder()) / "Korvamel.res", Schnitt_Datei({s}, {1}, {z}));
    fs::remove(exec / "Korvamel");
    Tool_Answer() = 1;
    EXPECT_EQ(Import_BeamCutMultiResults(1000, 45119, 0, 1, 1, names), 0);
}

TEST_F(KorvamelTool, ArchivedComponentIsExtractedForTheTool)
{
    if (!fs::exists("/usr/bin/7za"))
        GTEST_SKIP() << "7za is not installed";
    fs::create_symlink("/usr/bin/7za", exec / "7za");
    Write_All(root / "AAAA.EX2", "Austausch");
    const std::string seven = "/usr/bin/7za", archive = (root / "POS1.7z").string(),
                      file = (root / "AAAA.EX2").string();
    const char* argv[] = {seven.c_str(), "a", "-bd", archive.c_str(), file.c_str(), nullptr};
    ASSERT_EQ(NUVSpawnve(NUV_SPAWN_WAIT, seven.c_str(), argv, nullptr, "/dev/null"), 0);
    // The tool notes the exchange file's contents while it exists.
    Write_Script(exec / "Korvamel", "cat \"$1\" > \"$FAKE_LOG/austausch\"\nprintf '%s\\n' \"$@\" > \"$FAKE_LOG/korvamel.args\"\n"
                                    "cp \"$FAKE_LOG/ergebnis\" \"$TEMP/Korvamel.res\"\n");
    Schnitt_Stab s;
    Schnitt_Zeile z;
    z.werte = {1, 2, 3, 4, 5, 6};
    Ergebnis(Schnitt_Datei({s}, {1}, {z}));
    // The store keeps the record as its remembered component.
    static BAUTEIL_AUSWAHL component;
    component.archiviert = 1;
    std::snprintf(component.archivpfad, sizeof component.archivpfad, "%s", archive.c_str());
    const char* names[1] = {"Stiel"};
    ASSERT_EQ(Import_BeamCutMultiResults0(&component, 1000, 45119, 0, 1, 1, names), 1);
    const fs::path extracted = fs::path(Import_Temp_Folder()) / "AAAA.EX2";
    EXPECT_EQ(Read_All(log / "austausch"), "Austausch");
    EXPECT_EQ(Argumente().substr(0, extracted.string().size()), extracted.string());
    EXPECT_FALSE(fs::exists(extracted));   // deleted after the tool's end

    // An archive that cannot be extracted ends the import.
    std::snprintf(component.archivpfad, sizeof component.archivpfad, "%s", (root / "fehlt.7z").c_str());
    EXPECT_EQ(Import_BeamCutMultiResults0(&component, 1000, 45119, 0, 1, 1, names), 0);
    Reset_BeamCut_Import();
}

}  // namespace
