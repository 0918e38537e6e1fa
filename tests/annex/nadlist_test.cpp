// The annex list, activation by name and the project-file block.

#include "annex/nad.h"
#include "annex_fixture.h"

#include <gtest/gtest.h>

namespace {

// A user annex file with an EC5 body whose gamma_M of LVL, plywood and OSB
// marks the file it came from.
std::string Ec5_Marker_Body(const char* gamma_lvl)
{
    return std::string("\n\n#EC5\n 3\n 0\n 0\n 0 0.67 0.67 1.0\n 0\n 1.3 1.3 ") + gamma_lvl +
           " 1.3 1.3 1.3\n 1.3 1.3 1.3 1.25 1.0\n 1.3 1.3\n 0\n";
}

} // namespace

class NadActivation : public AnnexEnv {};

TEST_F(NadActivation, ProjectBlockCases)
{
    User_Annex(1, 5, "Meins", 0, Ec5_Marker_Body("1.11"));
    struct Case {
        const char* what;
        std::string project;
        const char* active;
        double gamma_lvl;     // marks which file was read
        int version;
        bool warned;
    } cases[] = {
        // No block: "Deutschland" without a warning.
        {"no block", "0\n", "Deutschland", 1.3, 1, false},
        {"block with empty name", "\n\nACTIV_NADNAME\n\xAE\xAF\n", "Deutschland", 1.3, 1, false},
        {"lokale Definitionen", "\n\nACTIV_NADNAME\n\xAElokale Definitionen\xAF\n", "Deutschland", 1.3, 1, false},
        {"recommended values", "\n\nACTIV_NADNAME\n\xAE" "EC-Standardparameter\xAF\n", "EC-Standardparameter", 1.2,
         0, false},
        {"user annex", "\n\nACTIV_NADNAME\n\xAEMeins\xAF\n", "Meins", 1.11, 0, false},
        // A user annex deleted since the project was saved.
        {"deleted user annex", "\n\nACTIV_NADNAME\n\xAEGel\x94scht\xAF\n", "Deutschland", 1.3, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Message_Close_Category(category);
        category = Message_Open_Category();
        Text_File file(c.project);
        Read_Active_NAD_Name(file.get());
        EXPECT_STREQ(Get_Active_NAD_Name(), c.active);
        EXPECT_DOUBLE_EQ(Get_EC5_Parameters()->gamma_m_lvl_plywood_osb, c.gamma_lvl);
        EXPECT_EQ(Get_EC5_Parameters()->annex_version, c.version);
        EXPECT_EQ(Messages().find("kann nicht gefunden werden") != std::string::npos, c.warned) << Messages();
    }
    // The project keeps the name that is now active when it is saved.
    const std::string block = Written([](FILE* f) { Write_Active_NAD_Name(f); });
    EXPECT_EQ(block, "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");
    EXPECT_NE(Messages().find("\"Gel\x94scht\""), std::string::npos);
}

// A block whose name cannot be read as the program writes it: the project
// file converted to UTF-8 (the quote bytes 0xAE 0xAF become C2 AB and C2 BB,
// the umlauts two bytes each), or cut inside the name. The name is not
// guessed: "Deutschland" is activated with the warning of an unknown
// annex, which shows the text as the file holds it. Once this was silent,
// and the next save stored "Deutschland" in place of the user's annex.
TEST_F(NadActivation, StoredNameThatCannotBeReadIsWarnedAbout)
{
    // "Österreich" in the program's code page: 0x99 for Ö.
    User_Annex(1, 7, "\x99sterreich", 1, Ec5_Marker_Body("1.11"));
    struct Case {
        const char* what;
        std::string block;
        const char* active;
        double gamma_lvl;
        const char* warned_with;   // the name the warning shows, null: no warning
    } cases[] = {
        {"as written", "\xAE\x99sterreich\xAF\n0\n", "\x99sterreich", 1.11, nullptr},
        {"UTF-8 file", "\xC2\xAB\xC3\x96sterreich\xC2\xBB\n0\n", "Deutschland", 1.3,
         "\xC2\xAB\xC3\x96sterreich\xC2\xBB"},
        {"UTF-8 built-in name", "\xC2\xAB" "EC-Standardparameter\xC2\xBB\n0\n", "Deutschland", 1.3,
         "\xC2\xAB" "EC-Standardparameter\xC2\xBB"},
        {"UTF-8 umlaut in quotes", "\xAE\xC3\x96sterreich\xAF\n0\n", "Deutschland", 1.3, "\xC3\x96sterreich"},
        {"cut inside the name", "\xAE\x99sterr", "Deutschland", 1.3, "\xAE\x99sterr"},
        {"cut before the name", "", "Deutschland", 1.3, ""},
        {"no closing quote", "\xAE\x99sterreich\n0\n", "Deutschland", 1.3, "\xAE\x99sterreich"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Message_Close_Category(category);
        category = Message_Open_Category();
        Text_File file("\n\nACTIV_NADNAME\n" + c.block);
        Read_Active_NAD_Name(file.get());
        EXPECT_STREQ(Get_Active_NAD_Name(), c.active);
        EXPECT_DOUBLE_EQ(Get_EC5_Parameters()->gamma_m_lvl_plywood_osb, c.gamma_lvl);
        if (c.warned_with) {
            EXPECT_EQ(Messages(), std::string("Das mit dem Programm verkn\x81pfte NAD \"") + c.warned_with
                                      + "\" kann nicht gefunden werden. Um die Stabilit\x84t des Programms zu "
                                        "gew\x84hrleisten, wird auf das NAD \"Deutschland\" umgeschaltet. Wenn Sie "
                                        "dies nicht w\x81nschen, w\x84hlen Sie bitte ein anderes NAD aus.\n\n");
            // Only after that warning does a save store "Deutschland".
            EXPECT_EQ(Written([](FILE* f) { Write_Active_NAD_Name(f); }),
                      "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");
        } else {
            EXPECT_EQ(Messages(), "");
        }
    }
}

// An annex file cut off inside a section leaves the sets from there on
// without the annex's values; the activation says so, naming the file and
// where it ends. A complete file says nothing.
TEST_F(NadActivation, CutAnnexFileIsReported)
{
    const std::string german = Read_All(data / "NAD" / "Deutschland.NAD");
    const size_t ec5 = german.find("\n#EC5\n");
    const size_t ec6 = german.find("\n#EC6\n");
    ASSERT_NE(ec5, std::string::npos);
    ASSERT_NE(ec6, std::string::npos);
    struct Case {
        const char* what;
        std::string text;
        const char* where;  // null: no message
        double gamma_lvl;   // EN 1995 gamma_M of LVL, plywood, OSB: 1.3 German, 1.2 recommended
    } cases[] = {
        {"complete", german, nullptr, 1.3},
        // Cut inside the first number of the EN 1996 factors: the EN 1995
        // set before it is complete.
        {"cut in #EC6", german.substr(0, ec6 + 16), "im Abschnitt #EC6", 1.3},
        {"cut after the #EC5 key", german.substr(0, ec5 + 6), "im Abschnitt #EC5", 1.2},
        {"cut in the header", german.substr(0, 25), "in der Kopfzeile", 1.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write_All(data / "NAD" / "Deutschland.NAD", c.text);
        Message_Close_Category(category);
        category = Message_Open_Category();
        Activate_NAD_By_Name("Deutschland");
        EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
        EXPECT_DOUBLE_EQ(Get_EC5_Parameters()->gamma_m_lvl_plywood_osb, c.gamma_lvl);
        // The collector keeps each message with a line feed of its own.
        const std::string expected = c.where ? "Die NAD-Datei " + (data / "NAD" / "Deutschland.NAD").string()
                                                   + " ist unvollst\x84ndig: sie endet " + c.where
                                                   + ". Die Parameter ab dort sind nicht die des NAD "
                                                     "\"Deutschland\".\n\n"
                                             : "";
        EXPECT_EQ(Messages(), expected);
    }
    // A user annex likewise.
    const std::string body = Ec5_Marker_Body("1.11");
    User_Annex(1, 7, "Meins", 1, body.substr(0, body.size() - 8));
    Message_Close_Category(category);
    category = Message_Open_Category();
    Activate_NAD_By_Name("Meins");
    EXPECT_NE(Messages().find("1.NAD ist unvollst\x84ndig: sie endet im Abschnitt #EC5."), std::string::npos)
        << Messages();
}

TEST_F(NadActivation, BuiltInNamesWinAndNumberingGapsHideLaterFiles)
{
    User_Annex(1, 3, "Deutschland", 0, Ec5_Marker_Body("1.11"));
    User_Annex(2, 4, "Doppelt", 0, Ec5_Marker_Body("1.22"));
    User_Annex(3, 6, "Doppelt", 0, Ec5_Marker_Body("1.33"));
    User_Annex(5, 7, "Hinter der Luecke", 0);
    Build_NAD_List();
    ASSERT_EQ(NAD_List_Count(), 5);  // 2 built-in + files 1 to 3; 5 is hidden
    EXPECT_STREQ(NAD_List_Name(0), "EC-Standardparameter");
    EXPECT_EQ(NAD_List_Id(0), 19);
    EXPECT_EQ(NAD_List_Id(1), 18);
    EXPECT_EQ(NAD_List_File_Number(4), 3);

    // A user annex called "Deutschland" is never activated by name.
    Activate_NAD_By_Name("Deutschland");
    EXPECT_DOUBLE_EQ(Get_EC5_Parameters()->gamma_m_lvl_plywood_osb, 1.3);
    EXPECT_EQ(Get_Active_NAD_Id(), 18);
    EXPECT_EQ(nad_record.user_defined, 0);
    // Two annexes of one name: the lower file number.
    Activate_NAD_By_Name("Doppelt");
    EXPECT_DOUBLE_EQ(Get_EC5_Parameters()->gamma_m_lvl_plywood_osb, 1.22);
    EXPECT_EQ(Get_Active_NAD_Id(), 4);
    EXPECT_EQ(nad_record.user_defined, 1);
    EXPECT_STREQ(Get_Active_NAD_Print_Name(), "Doppelt (benutzerdefiniert)");
    Activate_NAD_By_Name("Hinter der Luecke");
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_STREQ(Get_Active_NAD_Print_Name(), "Deutschland");
}

TEST_F(NadActivation, EverySetIsRebuiltAndAnnexVersionCopied)
{
    // The German file has an EC9 section; a user annex without one gets the
    // EC9 defaults back, and its header version reaches every set.
    Activate_NAD_By_Name("Deutschland");
    Get_EC9_Parameters()->gamma_ma = 9.9;  // as if the previous annex had set it
    User_Annex(1, 2, "Ohne EC9", 1, Ec5_Marker_Body("1.11"));
    Activate_NAD_By_Name("Ohne EC9");
    EXPECT_DOUBLE_EQ(Get_EC9_Parameters()->gamma_ma, 3.0);
    EXPECT_EQ(Get_EC9_Parameters()->annex_version, 1);
    EXPECT_EQ(Get_EC3_Parameters()->annex_version, 1);
    EXPECT_EQ(Get_EC2_Parameters()->annex_version, 1);
    EXPECT_EQ(Get_EC5_Parameters()->annex_version, 1);
    EXPECT_EQ(Get_Active_NAD_Version(), 1);
    EXPECT_STREQ(nad_record.name, "Ohne EC9");
}

TEST_F(NadActivation, LazyStartGivesDeutschlandAndGettersNeverNull)
{
    EXPECT_EQ(nad_record.id, -1);
    EC5_PARAMETER* p = Get_EC5_Parameters();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p, &nad_record.ec5);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_EQ(p->annex_version, 1);
    EXPECT_EQ(nad_record.id, 18);
    EXPECT_EQ(Messages(), "");
    // The pointers stay valid across activations: the record is rewritten.
    Activate_NAD_By_Name("EC-Standardparameter");
    EXPECT_EQ(Get_EC5_Parameters(), p);
    EXPECT_EQ(p->annex_version, 0);
}

TEST_F(NadActivation, MissingBuiltInFileKeepsDefaultsAndSaysSo)
{
    fs::remove(data / "NAD" / "Deutschland.NAD");
    Activate_NAD_By_Name("Deutschland");
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_EQ(nad_record.id, 19);
    EXPECT_EQ(nad_record.version, 0);
    EXPECT_STREQ(nad_record.name, "EC-Standard");
    EXPECT_DOUBLE_EQ(Get_EC5_Parameters()->gamma_m_lvl_plywood_osb, 1.2);
    const std::string expected_path = (data / "NAD" / "Deutschland.NAD").string();
    EXPECT_NE(Messages().find("Die NAD-Datei " + expected_path + " fehlt"), std::string::npos) << Messages();
}

TEST_F(NadActivation, LongNamesAreCutToTheRecordField)
{
    // A 40-character name in a user file lists as its first 27 characters;
    // the project names it in full and still finds it.
    const std::string long_name = "Nationaler Anhang mit sehr langem Namen!";
    User_Annex(1, 2, long_name, 0, Ec5_Marker_Body("1.11"));
    Build_NAD_List();
    ASSERT_EQ(NAD_List_Count(), 3);
    EXPECT_EQ(std::string(NAD_List_Name(2)), long_name.substr(0, 27));
    Text_File project("\n\nACTIV_NADNAME\n\xAE" + long_name + "\xAF\n");
    Read_Active_NAD_Name(project.get());
    EXPECT_EQ(std::string(Get_Active_NAD_Name()), long_name.substr(0, 27));
    EXPECT_DOUBLE_EQ(Get_EC5_Parameters()->gamma_m_lvl_plywood_osb, 1.11);
    EXPECT_EQ(Messages(), "");
}

TEST_F(NadActivation, ActiveCopyIsAnAnnexFile)
{
    Activate_NAD_By_Name("EC-Standardparameter");
    const std::string base = (root / "kopie").string();
    EXPECT_EQ(Write_Active_NAD_Copy(base.c_str()), 0);  // the result of closing it
    EXPECT_EQ(Read_All(root / "kopie_EC2.NAD"), Read_All(data / "NAD" / "Standard.NAD"));
}

TEST_F(NadActivation, ExampleComponentActivatesTheShippedGermanSet)
{
    // The example's project file names "Deutschland"; with the example's
    // DATA folder the German values are active and the design pointers set.
    ::setenv("DATA", (fs::path(KARN07_SOURCE_DIR) / "examples" / "knoten1" / "DATA").c_str(), 1);
    FILE* project = std::fopen(
        (fs::path(KARN07_SOURCE_DIR) / "examples" / "knoten1" / "work" / "POS1_01.inp").c_str(), "rb");
    ASSERT_NE(project, nullptr);
    Read_Active_NAD_Name(project);
    std::fclose(project);
    ec5_params = Get_EC5_Parameters();
    ec3_params = Get_EC3_Parameters();
    ec9_params = Get_EC9_Parameters();
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_EQ(ec5_params->na_deutschland, 1);
    EXPECT_DOUBLE_EQ(ec5_params->gamma_m_lvl_sperrholz_osb, 1.3);
    EXPECT_DOUBLE_EQ(ec3_params->ec3_1.gamma_m1, 1.1);
    EXPECT_DOUBLE_EQ(ec9_params->gamma_m1, 1.1);
    EXPECT_EQ(Messages(), "");
}
