#include "materials/vmkatalog.h"

#include "katalog_ordner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Each test starts from empty catalogues and a scratch data folder, and
// leaves empty catalogues behind.
class Katalog : public ::testing::Test {
protected:
    KatalogOrdner ordner;
    void SetUp() override { VM_Kataloge_Zuruecksetzen(); }
    void TearDown() override { VM_Kataloge_Zuruecksetzen(); }
};

TEST_F(Katalog, ProductLinesOfEachFamily)
{
    ordner.schreibe("ec5_nagel.dat", "1\n1\n3.1 6.8 60 70 80\n");
    ordner.schreibe("ec5_schraube.dat", "1\n1\n6 4 12 1 0.6 60 80\n");
    ordner.schreibe("ec5_spax_s_vg.dat", "1\n1\n6 4 12 1 10 12 15 80 100 200\n");
    ordner.schreibe("ec5_sondernagel.dat", "1\n2\n4 8 60 40 75 55\n4 8 60\n");
    ordner.schreibe("ec5_spax_t_tg.dat", "1\n1\n8 5.3 5.8 20 1 100 60 120 80 7\n");
    ordner.schreibe("ec5_simpson_csa.dat", "1\n1\n5 3.2 3.6 9.5 25 20 35 30\n");
    ordner.schreibe("ec5_klammer.dat", "1\n1\n1.53 11.2 38 44\n32 38 99\n");
    EXPECT_EQ(Read_EC5_Nagel(), 1);
    EXPECT_EQ(Read_EC5_Schraube(), 1);
    EXPECT_EQ(Read_EC5_SPAX_S_VG(), 1);
    EXPECT_EQ(Read_EC5_Sondernagel(), 1);
    EXPECT_EQ(Read_EC5_SPAX_T_TG(), 1);
    EXPECT_EQ(Read_EC5_Simpson_CSA(), 1);
    EXPECT_EQ(Read_EC5_Klammer(), 1);

    struct Case {
        int typ, zeile;
        int n_l;
        double l[4], lef[4];
        const char* was;
    } faelle[] = {
        {0, 0, 3, {60, 70, 80}, {}, "nail: d, dk, then the lengths"},
        // lef = 0.6 * 60 = 36, 0.6 * 80 = 48
        {5, 0, 2, {60, 80}, {36, 48}, "wood screw, any class 2-10"},
        // 80 - 10 = 70 (< 100), 100 - 12 = 88 (100 takes xLE200), 200 - 15 = 185
        {13, 0, 3, {80, 100, 200}, {70, 88, 185}, "SPAX full thread"},
        {16, 0, 2, {60, 75}, {40, 55}, "special nail pairs"},
        {16, 1, 0, {}, {}, "special nail with fewer than 4 tokens"},
        {40, 0, 2, {60, 75}, {40, 55}, "special nail classes 1D-3F share the file"},
        // 5 leading + 5 tokens: (10 - 5)/2 = 2 pairs; the odd token stays unread
        {12, 0, 2, {100, 120}, {60, 80}, "SPAX washer head pairs"},
        {46, 0, 2, {25, 35}, {20, 30}, "connector screws, four leading values"},
        {1, 0, 2, {38, 44}, {32, 38}, "staple: second line, its first n tokens"},
    };
    for (const Case& c : faelle) {
        EXPECT_EQ(VM_Produkt_Laengen_Anzahl(c.typ, c.zeile), c.n_l) << c.was;
        for (int j = 0; j < c.n_l; ++j) {
            EXPECT_DOUBLE_EQ(VM_Produkt_Laenge(c.typ, c.zeile, j), c.l[j]) << c.was << " " << j;
            if (c.typ != 0) {
                EXPECT_NEAR(VM_Produkt_Lef(c.typ, c.zeile, j), c.lef[j], 1e-12) << c.was << " " << j;
            }
        }
    }
    EXPECT_EQ(VM_Produkt_Durchmesser(0, 0), 3.1);
    EXPECT_EQ(VM_Produkt_Kennwert(0, 0, "dk"), 6.8);
    EXPECT_EQ(VM_Produkt_Kennwert(5, 0, "fak_lef"), 0.6);
    EXPECT_EQ(VM_Produkt_Kennwert(5, 0, "n_l"), 2.0);
    EXPECT_EQ(VM_Produkt_Kennwert(12, 0, "ds"), 5.8);
    EXPECT_EQ(VM_Produkt_Kennwert(12, 0, "dk"), 20.0);
    EXPECT_EQ(VM_Produkt_Kennwert(13, 0, "xGT200"), 15.0);
    EXPECT_EQ(VM_Produkt_Kennwert(0, 0, "D"), 0.0);
    EXPECT_EQ(VM_Produkt_Kennwert(0, 0, "dkx"), 0.0);
    EXPECT_EQ(VM_Katalog_Art(0), 1);
}

TEST_F(Katalog, AssyKindDecidesTheLayout)
{
    struct Case {
        int art;
        int n_l;
        double l[4], lef[4];
    } faelle[] = {
        // kind 2: (9 - 5)/2 = 2 lengths, then their lef
        {2, 2, {100, 120}, {60, 70}},
        // kind 1: four lengths with lef = 0.5 l
        {1, 4, {100, 120, 60, 70}, {50, 60, 30, 35}},
        // any other kind: no lengths
        {3, 0, {}, {}},
    };
    for (const Case& c : faelle) {
        VM_Kataloge_Zuruecksetzen();
        ordner.schreibe("ec5_assy_plus_vg_z.dat",
                        std::to_string(c.art) + "\n1\n8 5 14 1 0.5 100 120 60 70\n");
        ASSERT_EQ(Read_EC5_ASSY_VG_Z(), 1) << c.art;
        EXPECT_EQ(VM_Katalog_Art(14), c.art);
        EXPECT_EQ(VM_Produkt_Anzahl(14), 1);
        EXPECT_EQ(VM_Produkt_Laengen_Anzahl(14, 0), c.n_l) << c.art;
        for (int j = 0; j < c.n_l; ++j) {
            EXPECT_DOUBLE_EQ(VM_Produkt_Laenge(14, 0, j), c.l[j]) << c.art << " " << j;
            EXPECT_DOUBLE_EQ(VM_Produkt_Lef(14, 0, j), c.lef[j]) << c.art << " " << j;
        }
    }
}

TEST_F(Katalog, CommentsAndEmptyLines)
{
    // Comments anywhere are skipped; a blank before '#' makes a data line,
    // which is no number where a row is expected.
    ordner.schreibe("ec5_nagel.dat", "# kind\n1\n# count\n2\n# row 0\n3.1 6.8 60\n#\n3.4 7.5 80\n");
    EXPECT_EQ(Read_EC5_Nagel(), 1);
    EXPECT_EQ(VM_Produkt_Anzahl(0), 2);
    EXPECT_EQ(VM_Produkt_Durchmesser(0, 1), 3.4);

    ordner.schreibe("ec5_klammer.dat", "1\n1\n #1.53 11.2 38\n");
    EXPECT_EQ(Read_EC5_Klammer(), 0);
    EXPECT_EQ(VM_Produkt_Anzahl(1), 0);

    // A file with no data line at all holds no catalogue: it is a damaged
    // file, not a family without products.
    ordner.schreibe("ec5_schraube.dat", "# nothing yet\n");
    EXPECT_EQ(Read_EC5_Schraube(), 0);
    EXPECT_STREQ(VM_Katalog_Fehler(2), "enth\x84lt keine Katalogdaten");
    EXPECT_EQ(VM_Produkt_Anzahl(2), 0);
    EXPECT_EQ(VM_Katalog_Art(2), 0);
    // Kind and count 0 are a catalogue without rows, read.
    ordner.schreibe("ec5_schraube.dat", "1\n0\n");
    EXPECT_EQ(Read_EC5_Schraube(), 1);
    EXPECT_STREQ(VM_Katalog_Fehler(2), "");
}

TEST_F(Katalog, FirstLineNoNumberFailsAndIsReadAgain)
{
    ordner.schreibe("ec5_nagel.dat", "Nagel\n1\n3.1 6.8 60\n");
    EXPECT_EQ(Read_EC5_Nagel(), 0);
    EXPECT_EQ(VM_Produkt_Anzahl(0), 0);
    ordner.schreibe("ec5_nagel.dat", "1\n1\n3.1 6.8 60\n");
    EXPECT_EQ(Read_EC5_Nagel(), 1); // the flag stayed clear: read again
    EXPECT_EQ(VM_Produkt_Anzahl(0), 1);
    ordner.schreibe("ec5_nagel.dat", "1\n2\n3.1 6.8 60\n3.4 7.5 80\n");
    EXPECT_EQ(Read_EC5_Nagel(), 1); // loaded: not read a second time
    EXPECT_EQ(VM_Produkt_Anzahl(0), 1);
}

// A catalogue is taken whole or not at all: the rows before a damaged line
// are not offered either.
TEST_F(Katalog, MalformedRowLeavesTheFamilyEmpty)
{
    struct Case {
        const char* datei;
        std::string text;
        int (*lesen)();
        int typ;
        int zeilen;
        const char* was;
    } faelle[] = {
        {"ec5_nagel.dat", "1\n4\n3.1 6.8 60\n3.4 x 80\n3.8 8.5 90\n4.2 9.5 100\n", Read_EC5_Nagel,
         0, 0, "second leading value no number"},
        {"ec5_nagel.dat", "1\n3\n3.1 6.8 60\n3.4 7.5 80 mm\n3.8 8.5 90\n", Read_EC5_Nagel, 0, 0,
         "a length token no number"},
        {"ec5_klammer.dat", "1\n2\n1.53 11.2 38 44\n32\n", Read_EC5_Klammer, 1, 0,
         "staple lef line short of n tokens"},
        {"ec5_sondernagel.dat", "1\n2\n4 8 60 40\n\n", Read_EC5_Sondernagel, 16, 0,
         "empty data line"},
        {"ec5_schduebel_c1.dat", "1\n3\n50 13 6 1 17 12 0 6 10 16 300\n62 16 7.5 1.2 21 16\n",
         Read_EC5_Scheibenduebel_C1, 26, 0, "connector line short of values"},
        {"ec5_schduebel_c2.dat", "1\n2\n50 6.6 5.3 1 17 1.3 1.5 0 10 16 265\n",
         Read_EC5_Scheibenduebel_C2, 32, 0, "a %d field that holds a decimal"},
    };
    for (const Case& c : faelle) {
        VM_Kataloge_Zuruecksetzen();
        ordner.schreibe(c.datei, c.text);
        EXPECT_EQ(c.lesen(), 0) << c.was;
        EXPECT_EQ(VM_Produkt_Anzahl(c.typ), c.zeilen) << c.was;
        // No row under the count has diameter 0.
        for (int i = 0; i < VM_Produkt_Anzahl(c.typ); ++i)
            EXPECT_GT(VM_Produkt_Durchmesser(c.typ, i), 0.0) << c.was << " " << i;
        EXPECT_EQ(VM_Produkt_Durchmesser(c.typ, c.zeilen), 0.0) << c.was;
    }
}

TEST_F(Katalog, TablesAreNeverOverrun)
{
    // 31 rows declared: refused before any row is written.
    std::string text = "1\n31\n";
    for (int i = 0; i < 31; ++i)
        text += "3.1 6.8 60\n";
    ordner.schreibe("ec5_nagel.dat", text);
    EXPECT_EQ(Read_EC5_Nagel(), 0);
    EXPECT_EQ(VM_Produkt_Anzahl(0), 0);

    // 30 rows fit.
    text = "1\n30\n";
    for (int i = 0; i < 30; ++i)
        text += std::to_string(2 + i) + " 6.8 60\n";
    ordner.schreibe("ec5_nagel.dat", text);
    EXPECT_EQ(Read_EC5_Nagel(), 1);
    EXPECT_EQ(VM_Produkt_Anzahl(0), 30);
    EXPECT_EQ(VM_Produkt_Durchmesser(0, 29), 31.0);

    // Lengths: 60 for a nail, 30 with lef for the others; one more refuses
    // the line.
    struct Case {
        const char* datei;
        const char* kopf;
        int (*lesen)();
        int typ, laengen;
        bool ok;
    } faelle[] = {
        {"ec5_klammer.dat", "1.5 11", Read_EC5_Klammer, 1, 30, true},
        {"ec5_klammer.dat", "1.5 11", Read_EC5_Klammer, 1, 31, false},
        {"ec5_schraube.dat", "6 4 12 1 0.6", Read_EC5_Schraube, 2, 30, true},
        {"ec5_schraube.dat", "6 4 12 1 0.6", Read_EC5_Schraube, 2, 31, false},
        {"ec5_sondernagel.dat", "4 8", Read_EC5_Sondernagel, 16, 31, false},
    };
    for (const Case& c : faelle) {
        VM_Kataloge_Zuruecksetzen();
        std::string zeile = c.kopf, lef;
        const bool paare = c.typ == 16;
        for (int j = 0; j < c.laengen; ++j) {
            zeile += " " + std::to_string(40 + j);
            if (paare)
                zeile += " 30";
            lef += std::to_string(30 + j) + " ";
        }
        std::string t = "1\n1\n" + zeile + "\n" + (c.typ == 1 ? lef + "\n" : "");
        ordner.schreibe(c.datei, t);
        EXPECT_EQ(c.lesen(), c.ok ? 1 : 0) << c.datei << " " << c.laengen;
        EXPECT_EQ(VM_Produkt_Anzahl(c.typ), c.ok ? 1 : 0) << c.datei << " " << c.laengen;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(VM_Produkt_Laenge(c.typ, 0, c.laengen - 1), 40.0 + c.laengen - 1);
        }
    }

    VM_Kataloge_Zuruecksetzen();
    std::string nagel = "3.1 6.8";
    for (int j = 0; j < 60; ++j)
        nagel += " " + std::to_string(40 + j);
    ordner.schreibe("ec5_nagel.dat", "1\n1\n" + nagel + "\n");
    EXPECT_EQ(Read_EC5_Nagel(), 1);
    EXPECT_EQ(VM_Produkt_Laengen_Anzahl(0, 0), 60);
    EXPECT_DOUBLE_EQ(VM_Produkt_Laenge(0, 0, 59), 99.0); // slot 69
    EXPECT_EQ(VM_Produkt_Lef(0, 0, 0), 0.0);             // nails have no lef
}

TEST_F(Katalog, LineLongerThanTheGrammarIsRefused)
{
    std::string lang = "3.1 6.8 60" + std::string(VM_KATALOG_ZEILE_MAX, ' ') + "\n";
    ordner.schreibe("ec5_nagel.dat", "1\n2\n3.4 7.5 80\n" + lang);
    EXPECT_EQ(Read_EC5_Nagel(), 0);
    EXPECT_EQ(VM_Produkt_Anzahl(0), 0);
    EXPECT_STREQ(VM_Katalog_Fehler(0), "Zeile 4: l\x84nger als 499 Zeichen");
    // Exactly 499 characters are a line.
    std::string grenze = "3.1 6.8 60";
    grenze += std::string(size_t(VM_KATALOG_ZEILE_MAX) - grenze.size(), ' ');
    VM_Kataloge_Zuruecksetzen();
    ordner.schreibe("ec5_nagel.dat", "1\n1\n" + grenze + "\n");
    EXPECT_EQ(Read_EC5_Nagel(), 1);
    EXPECT_EQ(VM_Produkt_Laengen_Anzahl(0, 0), 1);
}

TEST_F(Katalog, MissingFileLeavesTheFamilyEmpty)
{
    EXPECT_EQ(Read_EC5_Nagel(), 0);
    EXPECT_EQ(Read_EC5_Ringduebel_A1(), 0);
    EXPECT_EQ(VM_Produkt_Anzahl(0), 0);
    EXPECT_EQ(VM_Produkt_Anzahl(25), 0);
}

// A file cut short lost the rows after its end: a product chosen from them
// would be missing without a word, so the file counts as damaged.
TEST_F(Katalog, FileEndingBeforeItsRowsIsRefused)
{
    ordner.schreibe("ec5_nagel.dat", "1\n3\n3.1 6.8 60\n");
    ordner.schreibe("ec5_ringduebel_a1.dat", "1\n3\n65 30 15 5 3 12 12 975\n");
    EXPECT_EQ(Read_EC5_Nagel(), 0);
    EXPECT_EQ(Read_EC5_Ringduebel_A1(), 0);
    EXPECT_EQ(VM_Produkt_Anzahl(0), 0);
    EXPECT_EQ(VM_Produkt_Anzahl(25), 0);
    EXPECT_STREQ(VM_Katalog_Fehler(0), "Datei endet nach 1 von 3 Katalogzeilen");
    EXPECT_STREQ(VM_Katalog_Fehler(25), "Datei endet nach 1 von 3 Katalogzeilen");
}

// Every failure says why, with the line as an editor counts it (comments
// included), and leaves the family empty; the next success clears the
// reason.
TEST_F(Katalog, FailureGivesItsReason)
{
    struct Case {
        const char* text; // nullptr: no file
        const char* grund;
    } faelle[] = {
        {nullptr, "Datei oder Ordner nicht vorhanden"},
        {"", "enth\x84lt keine Katalogdaten"},
        {"# only a comment\n", "enth\x84lt keine Katalogdaten"},
        {"# kind\n1\n", "Zeilenzahl fehlt"},
        {"# kind\nNagel\n1\n3.1 6.8 60\n", "Zeile 2: keine ganze Zahl"},
        {"1\nzwei\n3.1 6.8 60\n", "Zeile 2: keine ganze Zahl"},
        {"1\n31\n", "Zeile 2: 31 Katalogzeilen angegeben, h\x94" "chstens 30 m\x94glich"},
        {"1\n2\n3.1 6.8 60\n# row 2\n3.4 x 80\n", "Zeile 5 fehlerhaft"},
        {"1\n9\n2.2 5.0 45 50\n2.5 5.5 55 60\n", "Datei endet nach 2 von 9 Katalogzeilen"},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.grund);
        VM_Kataloge_Zuruecksetzen();
        std::remove(ordner.datei("ec5_nagel.dat").c_str());
        if (c.text)
            ordner.schreibe("ec5_nagel.dat", c.text);
        EXPECT_EQ(Read_EC5_Nagel(), 0);
        EXPECT_STREQ(VM_Katalog_Fehler(0), c.grund);
        EXPECT_EQ(VM_Produkt_Anzahl(0), 0);
        EXPECT_EQ(VM_Katalog_Art(0), 0);
        EXPECT_EQ(VM_Katalog_Pfad(0), ordner.datei("ec5_nagel.dat"));
    }
    ordner.schreibe("ec5_nagel.dat", "1\n1\n3.1 6.8 60\n");
    EXPECT_EQ(Read_EC5_Nagel(), 1);
    EXPECT_STREQ(VM_Katalog_Fehler(0), "");
    // A folder where the file should be cannot be read as one.
    VM_Kataloge_Zuruecksetzen();
    std::filesystem::create_directory(ordner.datei("ec5_klammer.dat"));
    EXPECT_EQ(Read_EC5_Klammer(), 0);
    EXPECT_STRNE(VM_Katalog_Fehler(1), "");
    EXPECT_EQ(VM_Produkt_Anzahl(1), 0);
    // Codes without a file have neither a path nor a reason.
    EXPECT_EQ(VM_Katalog_Datei(30), nullptr);
    EXPECT_EQ(VM_Katalog_Pfad(29), "");
    EXPECT_STREQ(VM_Katalog_Fehler(43), "");
}

TEST_F(Katalog, ConnectorFieldsByKey)
{
    ordner.schreibe("ec5_ringduebel_a1.dat", "1\n1\n65 30 15 5 3 12 12 975\n");
    ordner.schreibe("ec5_schduebel_c1.dat", "1\n1\n50 13 6 1 17 12 3 6.5 10 16 300\n");
    ordner.schreibe("ec5_schduebel_c10.dat", "1\n1\n50 27 12 3 17 21 41 45 24 10 16 600\n");
    ordner.schreibe("ec5_schduebel_c2.dat", "1\n1\n50 6.6 5.3 1 17 1.3 12 4 10 16 265\n");
    ordner.schreibe("ec5_schduebel_c11.dat",
                    "1\n1\n50 15 12 3 17 21 41 45 30 3.5 2.5 24 10 16 600\n");
    ordner.schreibe("ec5_schduebel_B1.dat", "2\n1\n65 15 30 5 4 12.5 13 14 15 1.5 2 3 4 12 12 975\n");
    ASSERT_EQ(Read_EC5_Ringduebel_A1(), 1);
    ASSERT_EQ(Read_EC5_Scheibenduebel_C1(), 1);
    ASSERT_EQ(Read_EC5_Scheibenduebel_C10(), 1);
    ASSERT_EQ(Read_EC5_Scheibenduebel_C2(), 1);
    ASSERT_EQ(Read_EC5_Scheibenduebel_C11(), 1);
    ASSERT_EQ(Read_EC5_Scheibenduebel_B1(), 1);
    struct Case {
        int typ;
        const char* key;
        double wert;
    } faelle[] = {
        {25, "dc", 65},   {25, "r", 3},     {25, "db_max", 12}, {25, "F", 975},
        {26, "dc", 50},   {26, "d1", 17},   {26, "h2", 6.5},    {26, "F", 300},
        {26, "DC", 0},    {26, "d", 0},     {26, "dcx", 0},
        {28, "d4", 45},   {28, "db_min", 10},
        {32, "d2", 17},   {32, "h3", 1.3},  {32, "db_max", 16},
        {33, "d5", 30},   {33, "r", 3.5},   {33, "h1", 2.5},    {33, "F", 600},
        // B1 of kind 2: he before hc, then t t1 d1 d2 d3 d4 r h1 a1 a2
        {31, "he", 15},   {31, "hc", 30},   {31, "d3", 14},     {31, "a2", 4},
        {31, "db_min", 12}, {31, "F", 975},
        {29, "dc", 0},    {0, "dc", 0},
    };
    for (const Case& c : faelle)
        EXPECT_DOUBLE_EQ(VM_Duebel_Kennwert(c.typ, 0, c.key), c.wert) << c.typ << " " << c.key;
    EXPECT_EQ(VM_Duebel_Katalog(26)->zeile[0].zahl1, 12);
    EXPECT_EQ(VM_Duebel_Katalog(26)->zeile[0].zahl2, 3);
    EXPECT_EQ(VM_Duebel_Katalog(32)->zeile[0].zahl2, 4);
    EXPECT_EQ(VM_Produkt_Durchmesser(33, 0), 50.0);
    EXPECT_EQ(VM_Katalog_Art(31), 2);
}

TEST_F(Katalog, B1OfKindOneHasTenValues)
{
    ordner.schreibe("ec5_schduebel_B1.dat", "1\n1\n65 15 30 5 4 12.5 13 12 12 975\n");
    ASSERT_EQ(Read_EC5_Scheibenduebel_B1(), 1);
    EXPECT_EQ(VM_Duebel_Kennwert(31, 0, "d2"), 13.0);
    EXPECT_EQ(VM_Duebel_Kennwert(31, 0, "db_min"), 12.0);
    EXPECT_EQ(VM_Duebel_Kennwert(31, 0, "F"), 975.0);
    EXPECT_EQ(VM_Duebel_Kennwert(31, 0, "d3"), 0.0);
}

TEST_F(Katalog, DowelAndBoltLists)
{
    EXPECT_EQ(Init_Stabduebel_Bolzen_Durchmesser(), 1);
    EXPECT_EQ(VM_Produkt_Anzahl(29), 7);
    EXPECT_EQ(VM_Produkt_Anzahl(30), 8);
    EXPECT_EQ(VM_Produkt_Durchmesser(29, 6), 24.0);
    EXPECT_EQ(VM_Produkt_Durchmesser(30, 7), 30.0);
    EXPECT_EQ(VM_Produkt_Durchmesser(29, 7), 0.0);
    EXPECT_EQ(VM_Produkt_Index(30, 16.0), 4);
    EXPECT_EQ(VM_Produkt_Index(30, 17.0), 0);
    int n = 0;
    MATERIAL_LISTE* l = VM_Durchmesser_Liste(30, 5, &n);
    ASSERT_EQ(n, 8);
    EXPECT_STREQ(l[0].text, "  6.00 mm");
    EXPECT_STREQ(l[7].text, " 30.00 mm");
    EXPECT_EQ(l[7].farbe, 5);
    MATERIAL_LISTE* l2 = VM_Durchmesser_Liste_2(29, 1, &n);
    EXPECT_EQ(n, 7);
    EXPECT_NE(l, l2);
    EXPECT_EQ(VM_Produkt_Anzahl(43), 0);
    EXPECT_EQ(VM_Produkt_Durchmesser(44, 0), 0.0);
}

TEST_F(Katalog, LengthListAndIndexLookups)
{
    ordner.schreibe("ec5_nagel.dat", "1\n2\n3.1 6.8 60 70 70.005 80\n3.1 7 90\n");
    ASSERT_EQ(Read_EC5_Nagel(), 1);
    EXPECT_EQ(VM_Produkt_Index(0, 3.1), 1);   // the last row within 0.001
    EXPECT_EQ(VM_Laengen_Index(0, 0, 70.0), 2); // the last length within 0.01
    EXPECT_EQ(VM_Laengen_Index(0, 0, 75.0), 0);
    int n = 0;
    MATERIAL_LISTE* l = VM_Laengen_Liste(0, 0, 3, &n);
    EXPECT_EQ(n, 4);
    EXPECT_STREQ(l[0].text, " 60 mm");
    EXPECT_STREQ(l[3].text, " 80 mm");
    int index = 1;
    EXPECT_EQ(VM_Index_Verschieben(&index), 1);
    index = 2;
    EXPECT_EQ(VM_Index_Verschieben(&index), 3);
}

TEST_F(Katalog, ConnectorNailsAndScrewsOfferTheirProducts)
{
    // The Simpson catalogues are read for the design of types 45 and 46:
    // their rows count and their diameters reach the design rules.
    ordner.schreibe("ec5_simpson_cna.dat", "1\n2\n4 8 40 30 50 40\n6 12 60 50\n");
    ordner.schreibe("ec5_simpson_csa.dat", "1\n1\n5 3.2 3.6 9.5 25 20\n");
    ASSERT_EQ(Read_EC5_Simpson_CNA(), 1);
    ASSERT_EQ(Read_EC5_Simpson_CSA(), 1);
    EXPECT_EQ(VM_Produkt_Anzahl(45), 2);
    EXPECT_EQ(VM_Produkt_Anzahl(46), 1);
    EXPECT_EQ(VM_Produkt_Durchmesser(45, 1), 6.0);
    EXPECT_EQ(VM_Produkt_Kennwert(46, 0, "d1"), 3.2);
    EXPECT_EQ(VM_Produkt_Lef(45, 0, 1), 40.0);
}

TEST(KatalogDaten, ShippedCataloguesAreReadCompletely)
{
    const std::string ordner = std::string(KARN07_SOURCE_DIR) + "/examples/knoten1/DATA/7r-krn07";
    const std::string vorher = CurOb_Privat_Datapath();
    Set_CurOb_Privat_Datapath(ordner.c_str());
    VM_Kataloge_Zuruecksetzen();
    struct Case {
        int (*lesen)();
        int typ;
    } faelle[] = {
        {Read_EC5_Nagel, 0},           {Read_EC5_Klammer, 1},        {Read_EC5_Schraube, 2},
        {Read_EC5_ASSY_VG_Z, 14},      {Read_EC5_ASSY_VG_S, 15},     {Read_EC5_SPAX_S_VG, 13},
        {Read_EC5_SPAX_S_TG, 11},      {Read_EC5_SPAX_T_TG, 12},     {Read_EC5_Sondernagel, 16},
        {Read_EC5_Ringduebel_A1, 25},  {Read_EC5_Scheibenduebel_C1, 26},
        {Read_EC5_Scheibenduebel_C5, 27}, {Read_EC5_Scheibenduebel_C10, 28},
        {Read_EC5_Scheibenduebel_B1, 31}, {Read_EC5_Scheibenduebel_C2, 32},
        {Read_EC5_Scheibenduebel_C11, 33}, {Read_EC5_Simpson_CNA, 45},
        {Read_EC5_Simpson_CSA, 46},
    };
    for (const Case& c : faelle) {
        EXPECT_EQ(c.lesen(), 1) << c.typ;
        EXPECT_GT(VM_Produkt_Anzahl(c.typ), 0) << c.typ;
        for (int i = 0; i < VM_Produkt_Anzahl(c.typ); ++i)
            EXPECT_GT(VM_Produkt_Durchmesser(c.typ, i), 0.0) << c.typ << " " << i;
    }
    VM_Kataloge_Zuruecksetzen();
    Set_CurOb_Privat_Datapath(vorher.c_str());
}

} // namespace
