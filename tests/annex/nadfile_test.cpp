// Annex files, their migration and the application table.

#include "annex/nad.h"
#include "annex/nadapp.h"
#include "annex/nadinternal.h"
#include "annex_fixture.h"
#include "platform/propsheet.h"
#include "platform/screen.h"

#include <gtest/gtest.h>

TEST(NadFile, FindKeywordStopsAtTheStopKeyAndRewinds)
{
    struct Case {
        const char* text;
        const char* key;
        int result;
        int value;           // out value, 42 when not touched
        const char* rest;    // what the file reads next
    } cases[] = {
        {"a\n Lastfaktoren 0\nnext\n", " Lastfaktoren", 1, 0, "next\n"},
        {"a\n Lastfaktoren\nnext\n", " Lastfaktoren", 1, 42, "next\n"},
        {"a\n#NAD 2\n Lastfaktoren 3\n", " Lastfaktoren", 2, 42, "a\n"},
        {"a\nb\n", " Lastfaktoren", 0, 42, "a\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text_File file(c.text);
        int value = 42;
        EXPECT_EQ(Find_NAD_Keyword(file.get(), c.key, "#NAD", &value), c.result);
        EXPECT_EQ(value, c.value);
        char line[64] = "";
        ASSERT_NE(std::fgets(line, sizeof line, file.get()), nullptr);
        EXPECT_STREQ(line, c.rest);
    }
}

TEST(NadFile, WholeRecordRoundTripAndFrameOnly)
{
    NAD_RECORD r;
    Init_German_NAD_Record(&r);
    const std::string text = Written([&](FILE* f) { Write_NAD_File_Body(f, &r); });
    const std::string head = "NAD/Version 1\n\n 18 \xAE" "Deutschland\xAF 1\n\n\n#EC0\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    NAD_RECORD q;
    Reset_NAD_Record(&q);
    Text_File file(text);
    ASSERT_EQ(Read_NAD_File_Body(file.get(), &q), 1);
    EXPECT_EQ(q.id, 18);
    EXPECT_EQ(q.version, 1);
    EXPECT_STREQ(q.name, "Deutschland");
    EXPECT_EQ(q.ec5.annex_version, 1);
    EXPECT_EQ(q.ec5.k_cr_rule, 2);
    EXPECT_DOUBLE_EQ(q.ec5.gamma_m_lvl_plywood_osb, 1.3);
    EXPECT_DOUBLE_EQ(q.ec3.ec3_1.gamma_m1, 1.1);
    EXPECT_DOUBLE_EQ(q.ec6.gamma_m_acc, 1.3);
    EXPECT_DOUBLE_EQ(q.ec2.gamma_c[3], 1.3);
    EXPECT_EQ(Compare_EC2_Parameters(&q.ec2, &r.ec2), 0);
    // Written again, the file is the same byte for byte.
    EXPECT_EQ(Written([&](FILE* f) { Write_NAD_File_Body(f, &q); }), text);

    // The frame and the header line alone: all sets at their defaults.
    NAD_RECORD s;
    Reset_NAD_Record(&s);
    Text_File frame("NAD/Version 3\n\n 7 \xAEMein NAD\xAF 0\n");
    ASSERT_EQ(Read_NAD_File_Body(frame.get(), &s), 1);
    EXPECT_EQ(s.id, 7);
    EXPECT_STREQ(s.name, "Mein NAD");
    EXPECT_DOUBLE_EQ(s.ec5.gamma_m_lvl_plywood_osb, 1.2);
    // Not an annex file: nothing is read.
    Text_File other("NAD Version 1\n 7 \xAEX\xAF 0\n");
    EXPECT_EQ(Read_NAD_File_Body(other.get(), &s), 0);
}

TEST(NadFile, SectionsInAnyOrderAndLongNamesCut)
{
    // "#EC5" before "#EC0", and a 40-character name: the record keeps 27
    // characters and the version after the name is still read.
    const std::string name40 = "Nationaler Anhang mit sehr langem Namen!";
    ASSERT_EQ(name40.size(), 40u);
    const std::string text = "NAD/Version 1\n\n 5 \xAE" + name40 + "\xAF 1\n\n\n#EC5\n 9\n 1\n 1\n 0 0.67 0.67 1.0\n"
                             " 0\n 1.3 1.3 1.25 1.3 1.3 1.3\n 1.3 1.3 1.3 1.25 1.0\n 1.3 1.3\n 0\n\n\n#EC0\n 1.40 1.00\n";
    NAD_RECORD r;
    Reset_NAD_Record(&r);
    Text_File file(text);
    ASSERT_EQ(Read_NAD_File_Body(file.get(), &r), 1);
    EXPECT_EQ(std::string(r.name), name40.substr(0, 27));
    EXPECT_EQ(r.version, 1);
    EXPECT_DOUBLE_EQ(r.ec5.gamma_m_lvl_plywood_osb, 1.25);
    EXPECT_DOUBLE_EQ(r.ec0.bld_gamma_persistent[0][0], 1.40);
}

class NadMigration : public AnnexEnv {};

TEST_F(NadMigration, TwoBlocksBecomeTwoNumberedFilesOnce)
{
    // Older annex file: per block id and name, the EC2 part right after the
    // name (format 0, lines 1 to 8), EC3, EC5 and EC0 behind their keywords.
    const std::string ec2 =
        " 2 2 2 2 2 2 2 2 2 1.0 0 0 1.0 1.0\n 0.26 0.08 1.0 1.2 0.44 1.25 0.54 1.25\n"
        " 0.7 0.8 0.6 0.18 0.035 0.15 0.6 0.15 0.042 0.15\n 0.5 1.0 2.5 0 0.6 1.0 0.4 0.85 3.4 0.425\n"
        " 0.5 0.9 0.4 0.7 0.2 0.6 0.05 0.5\n 0 1 1.5 2.5 2.5 3 3.5 4 4.5 3.5 4 4.5\n 0 0 0 0 0 0 0 0 0 0 0 0\n 0\n";
    auto block = [&](int id, const char* name, const char* gamma_m0, const char* ec5_version) {
        return std::string("#NAD\n ") + std::to_string(id) + "\n\xAE" + name + "\xAF\n" + ec2 +
               " EC3 Parameter\n 0\n EC3-1 Parameter\n 0 " + gamma_m0 + " 1.1 1.25\n EC3-8 Parameter\n 1 1.25 1.0 1.0 1.0 1.1 1.1\n" +
               " EC5 Parameter\n " + ec5_version + "\n 1\n 1\n 0 0.67 0.67 1.0\n" +
               " Lastfaktoren 0\n 1.40 1.00\n 1.50 0.00\n 1.35 0.00\n 1.00 0.00\n 1.00 1.00\n 0 0\n 0 0\n";
    };
    Write_All(dram / "NADs-EC2.DEF", block(3, "Alt Eins", "1.05", "1") + block(4, "Alt Zwei", "1.10", "1"));
    testing::internal::CaptureStdout();
    Build_NAD_List();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_TRUE(fs::exists(dram / "NADS" / "1.NAD"));
    ASSERT_TRUE(fs::exists(dram / "NADS" / "2.NAD"));
    EXPECT_FALSE(fs::exists(dram / "NADS" / "3.NAD"));
    ASSERT_EQ(NAD_List_Count(), 4);
    EXPECT_STREQ(NAD_List_Name(2), "Alt Eins");
    EXPECT_EQ(NAD_List_Id(2), 3);
    EXPECT_STREQ(NAD_List_Name(3), "Alt Zwei");
    EXPECT_EQ(NAD_List_File_Number(3), 2);

    NAD_RECORD r;
    Reset_NAD_Record(&r);
    ASSERT_EQ(Read_NAD_File(2, nullptr, &r), 1);
    EXPECT_EQ(r.user_defined, 1);
    EXPECT_EQ(r.version, 0);
    EXPECT_DOUBLE_EQ(r.ec3.ec3_1.gamma_m0, 1.10);
    EXPECT_DOUBLE_EQ(r.ec2.v_min, 0.0525);  // 0.035 x 1.5
    EXPECT_EQ(r.ec5.use_table_na1, 1);
    // Old EC5 body of annex version 1: the NA switches it lacks become 1.
    EXPECT_EQ(r.ec5.enlarge_holes_na7, 1);
    // " Lastfaktoren 0": only the persistent pairs and the psi rows.
    EXPECT_DOUBLE_EQ(r.ec0.bld_gamma_persistent[0][0], 1.40);
    EXPECT_DOUBLE_EQ(r.ec0.bld_gamma_accidental[0][0], 1.00);
    // Sets the older file does not hold keep their defaults.
    EXPECT_DOUBLE_EQ(r.ec9.gamma_ma, 3.0);
    EXPECT_DOUBLE_EQ(r.ec6.gamma_m, 1.5);

    // The folder exists now: the older file is not read again.
    fs::remove(dram / "NADS" / "1.NAD");
    fs::remove(dram / "NADS" / "2.NAD");
    Build_NAD_List();
    EXPECT_EQ(NAD_List_Count(), 2);
}

// Without the user's folder, or when its annex folder cannot be made, the
// console gets one line that names the variable or the folder and the
// reason (once a bare "ERROR 1"); the list holds the two built-in sets.
TEST_F(NadMigration, WithoutTheUserFolderALineNamesItAndTheReason)
{
    const std::string fehlt = (root / "fehlt").string();
    struct Case {
        bool dram_gesetzt;
        std::string dram;
        std::string zeile;
    } faelle[] = {
        {false, "",
         "Nationale Anh\x84nge: die Umgebungsvariable DRAM (Benutzerordner) ist nicht gesetzt; eigene Anh\x84nge "
         "(DRAM/NADS) werden weder gelesen noch angelegt.\n"},
        {true, fehlt,
         "Nationale Anh\x84nge: der Ordner " + fehlt + "/NADS kann nicht angelegt werden: Datei oder Ordner nicht "
         "vorhanden; eigene Anh\x84nge werden nicht gelesen.\n"},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.dram);
        if (c.dram_gesetzt)
            ::setenv("DRAM", c.dram.c_str(), 1);
        else
            ::unsetenv("DRAM");
        testing::internal::CaptureStdout();
        Build_NAD_List();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.zeile);
        EXPECT_EQ(NAD_List_Count(), 2);
    }
}

class ApplicationTable : public AnnexEnv {};

TEST_F(ApplicationTable, ItemStringsAndGroupMasks)
{
    fs::create_directories(exec / "prog_a");
    fs::create_directories(exec / "prog_b");
    Write_All(exec / "prog_a" / "APP0150.DEF",
              "#NAME\n\xAEstahl\xAF\n#NADS -1\n0 0 0 1101 0 111111111 0 0 0 0\n");
    Write_All(exec / "prog_b" / "APP0073.DEF", "#NADS 32\n");
    Write_All(exec / "prog_b" / "APP0074.DEF", "#NADS 0\n");   // ignored
    ::setenv("EXEC", exec.c_str(), 1);

    ::setenv("NUV_APPLICATION_NUMBER", "150", 1);
    Read_Application_Table();
    EXPECT_EQ(Current_Application_Number(), 150);
    EXPECT_EQ(NAD_Uses_Item_Lists(), 1);
    struct Case {
        unsigned group;
        int item;
        int used;
    } cases[] = {
        {3, 0, 1}, {3, 1, 1}, {3, 2, 0}, {3, 3, 1}, {3, 4, 0}, {3, 10, 0},
        {5, 0, 1}, {5, 8, 1}, {5, 9, 0},
        {2, 5, 1},   // a group without an item string shows everything
        {12, 0, 1},  // groups above 9
    };
    for (const Case& c : cases)
        EXPECT_EQ(NAD_Item_Is_Used(c.group, c.item), c.used) << c.group << "/" << c.item;
    EC3_Print_Item_Flags();
    const int ec3_expected[EC3_PRINT_ITEMS] = {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < EC3_PRINT_ITEMS; ++k)
        EXPECT_EQ(ec3_print_items[k], ec3_expected[k]) << k;

    // A program with a plain group mask: the EC5 sections by its number.
    Reset_Application_Table();
    ::setenv("NUV_APPLICATION_NUMBER", "73", 1);
    Read_Application_Table();
    EXPECT_EQ(Current_Application_Number(), 73);
    EXPECT_EQ(NAD_Uses_Item_Lists(), 0);
    EC5_Print_Item_Flags();
    const int ec5_expected[EC5_PRINT_ITEMS] = {0, 0, 0, 0, 0, 0, 0, 1, 0};
    for (int k = 0; k < EC5_PRINT_ITEMS; ++k)
        EXPECT_EQ(ec5_print_items[k], ec5_expected[k]) << k;

    // A program that no file names: everything is shown.
    Reset_Application_Table();
    ::setenv("NUV_APPLICATION_NUMBER", "999", 1);
    Read_Application_Table();
    EXPECT_EQ(Current_Application_Number(), 0);
    EC3_Print_Item_Flags();
    for (int k = 0; k < EC3_PRINT_ITEMS; ++k)
        EXPECT_EQ(ec3_print_items[k], 1) << k;
}

// The sheet "Darstellungsoptionen" of two programs around the screen
// centre (512, 384): 320 x (130 + 2 * 18) from (352, 301) to (671, 466);
// the radio buttons from x 367, "Darstellung optimieren für" at y 353 ...
// 369, the programs' buttons from x 387 and y 375 in steps of 18,
// "abbrechen" at (367, 434), "ok" at (607, 434), both 50 x 20.
TEST_F(ApplicationTable, TheDisplaySheetChoosesAProgramOrAllRules)
{
    fs::create_directories(exec / "prog_a");
    fs::create_directories(exec / "prog_b");
    Write_All(exec / "prog_a" / "APP0150.DEF",
              "#NAME\n\xAEstahl\xAF\n#NADS -1\n0 0 0 1101 0 111111111 0 0 0 0\n");
    Write_All(exec / "prog_b" / "APP0073.DEF", "#NADS 32\n");
    ::setenv("EXEC", exec.c_str(), 1);
    ::unsetenv("NUV_APPLICATION_NUMBER");
    Reset_Display_Application_Centre();
    Screen_Reset();
    PS_Reset();
    Read_Application_Table();
    ASSERT_EQ(NAD_Current_Group_Flags(), NAD_ALL_GROUPS);

    // Without a user the sheet ends as cancelled and changes nothing.
    EXPECT_EQ(Select_Display_Application(), 0);
    EXPECT_EQ(NAD_Current_Group_Flags(), NAD_ALL_GROUPS);

    // Optimised for the second program (either may be second: the folders
    // are walked in the file system's order): its flags and number.
    Screen_Script_Click(380, 361);
    Screen_Script_Click(392, 401);
    Screen_Script_Click(630, 444);
    EXPECT_EQ(Select_Display_Application(), 1);
    Screen_Script_Clear();
    const int number = Current_Application_Number(), flags = NAD_Current_Group_Flags();
    EXPECT_TRUE((number == 150 && flags == 40) || (number == 73 && flags == 32)) << number << " " << flags;
    EXPECT_EQ(NAD_Show_All_Items(), 0);

    // "abbrechen" keeps that choice although "alle Regeln" was clicked.
    Screen_Script_Click(380, 341);
    Screen_Script_Click(390, 444);
    EXPECT_EQ(Select_Display_Application(), 0);
    Screen_Script_Clear();
    EXPECT_EQ(NAD_Current_Group_Flags(), flags);

    // All rules: everything shown again.
    Screen_Script_Click(380, 341);
    Screen_Script_Click(630, 444);
    EXPECT_EQ(Select_Display_Application(), 1);
    Screen_Script_Clear();
    EXPECT_EQ(NAD_Current_Group_Flags(), NAD_ALL_GROUPS);
    EXPECT_EQ(Current_Application_Number(), 0);
    EXPECT_EQ(NAD_Show_All_Items(), 1);
    PS_Reset();
    Screen_Reset();
}

// A file cut off anywhere inside its header or a section body reads as far
// as it goes and names where it ends; a complete file, in any order of its
// sections, names nothing. A cut that falls between two sections leaves a
// file that reads like an older one without the later sections: it cannot
// be told apart, and it gives the same defaults for them.
TEST(NadFile, CutFileNamesWhereItEnds)
{
    NAD_RECORD german;
    Init_German_NAD_Record(&german);
    const std::string text = Written([&](FILE* f) { Write_NAD_File_Body(f, &german); });
    auto cut_in = [](const std::string& t, int* result = nullptr) {
        NAD_RECORD r;
        Reset_NAD_Record(&r);
        Text_File file(t);
        std::string where = "unset";
        const int rc = Read_NAD_File_Body(file.get(), &r, &where);
        if (result)
            *result = rc;
        return where;
    };
    EXPECT_EQ(cut_in(text), "");

    // Each section moved to the end of the file: complete all the same.
    const std::string separator = "\n\n#EC";
    std::vector<std::string> parts;
    for (size_t at = 0;;) {
        const size_t next = text.find(separator, at + 1);
        parts.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos)
            break;
        at = next;
    }
    ASSERT_EQ(parts.size(), 7u);  // the header and six sections
    for (size_t last = 1; last < parts.size(); ++last) {
        std::string reordered = parts[0];
        for (size_t k = 1; k < parts.size(); ++k)
            if (k != last)
                reordered += parts[k];
        reordered += parts[last] + "\n";
        EXPECT_EQ(cut_in(reordered), "") << parts[last].substr(2, 4) << " last";
    }

    // Cut after every byte. Expected: the section whose key the kept part
    // holds last ("Kopfzeile" before the first); nothing where only blanks
    // stand between the cut and the next key, the EN 1993-1-8 part or the
    // bow imperfections of EN 1993-1-1 (older files lack them); no annex
    // file at all before the frame's number.
    const size_t frame = std::string("NAD/Version 1").size();
    // The bow imperfections close the EN 1993-1-1 body; a body may end
    // without them (their defaults hold).
    const size_t imperfections = text.find("600.000000 550.000000");
    ASSERT_NE(imperfections, std::string::npos);
    int named = 0;
    for (size_t p = 1; p < text.size(); ++p) {
        const std::string kept = text.substr(0, p);
        const size_t next = text.find_first_not_of(" \n", p);
        const bool between = kept.back() == '\n'
                             && (next == std::string::npos || text.compare(next, 3, "#EC") == 0
                                 || text.compare(next, 15, "EC3-8 Parameter") == 0 || next == imperfections);
        std::string expected = "Kopfzeile";
        for (const char* key : {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"}) {
            const size_t k = kept.find(std::string("\n") + key);
            if (k != std::string::npos && (expected == "Kopfzeile" || k > kept.find("\n" + expected)))
                expected = key;
        }
        int rc = 0;
        const std::string where = cut_in(kept, &rc);
        if (p < frame) {
            EXPECT_EQ(rc, 0) << p;
            continue;
        }
        ASSERT_EQ(rc, 1) << p;
        EXPECT_EQ(where, between ? "" : expected) << "cut after " << p << ": ..."
                                                   << kept.substr(kept.size() > 30 ? kept.size() - 30 : 0);
        named += where.empty() ? 0 : 1;
    }
    EXPECT_GT(named, 4000);
}
