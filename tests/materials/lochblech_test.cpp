#include "materials/lochblech.h"

#include "katalog_ordner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const char* const KOPF_UND_HERSTELLER = "1 2 3\n7 Nordwerk\n9 Suedwerk\n";

// A type line of 15 fields with the defaults of a fresh type except id,
// stagger mode and pitches.
std::string typ_zeile(int id, int versatz, const char* p1 = "20", const char* p2 = "20")
{
    return "0 " + std::to_string(id) + " T" + std::to_string(id) + " 40 120 1.5 5 10 10 " + p1 +
           " " + p2 + " " + std::to_string(versatz) + " 297 -1 -1\n";
}

TEST(Lochblech, ReadsMakersAndTypesAsTheHeaderCounts)
{
    KatalogOrdner ordner;
    // The header names 2 makers and 3 types: the fourth type line is never
    // read; the double blank in the first type line counts as one.
    ordner.schreibe(LOCHBLECH_DATEI,
                    std::string(KOPF_UND_HERSTELLER) +
                        "1 11 Blech_A  60 140 2.0 5 10 10 20 20 1 250 3 4\n" + typ_zeile(12, 0) +
                        typ_zeile(13, 1) + typ_zeile(14, 1));
    LOCHBLECH_KATALOG k;
    EXPECT_EQ(k.read(), 1);
    EXPECT_EQ(k.read(), 2);
    EXPECT_EQ(k.kopf_nummer, 1);
    ASSERT_EQ(k.hersteller_namen.size(), 2u);
    EXPECT_EQ(k.hersteller_ids[1], 9);
    EXPECT_EQ(k.hersteller_namen[1], QString("Suedwerk"));
    ASSERT_EQ(k.typen.size(), 3u);
    EXPECT_EQ(k.find_typ(14), -1);
    const LOCHBLECH_TYP& a = k.typen[0];
    EXPECT_EQ(a.hersteller, 1);
    EXPECT_EQ(a.name, QString("Blech_A"));
    EXPECT_EQ(a.breite, 60.0);
    EXPECT_EQ(a.laenge, 140.0);
    EXPECT_EQ(a.dicke, 2.0);
    EXPECT_EQ(a.fy, 250.0);
    EXPECT_EQ(a.wert_a, 3);
    EXPECT_EQ(a.wert_b, 4);
    EXPECT_EQ(k.get_dicke(11), 2.0);
    EXPECT_EQ(k.get_fy(11), 250.0);
    EXPECT_EQ(k.get_breite(99), -1.0);
    EXPECT_EQ(k.get_nettofaktor(99), -1.0);
    EXPECT_EQ(k.get_anzahl_reihen(99), 0);
    EXPECT_EQ(k.make_loecher_typ(99, 0, 0, 0), -1);
    EXPECT_STREQ(k.typ_name(11), "Suedwerk Blech_A");
    EXPECT_STREQ(k.typ_name(99), "");
}

TEST(Lochblech, FieldCountDecidesWhetherATypeLineIsTaken)
{
    struct Case {
        std::string zeile;
        bool genommen;
    } faelle[] = {
        {typ_zeile(20, 1), true},
        {"0 20 T 40 120 1.5 5 10 10 20 20 1 297 -1\n", false},       // 14 fields
        {"0 20 T 40 120 1.5 5 10 10 20 20 1 297 -1 -1 5\n", false},  // 16 fields
        {"0 20 T 40 120 1.5 5 10 10 20 20 1 297 -1          -1\n", true}, // 10 blanks
        {"0 20 T 40 120 1.5 5 10 10 20 20 1 297 -1           -1\n", false}, // 11 blanks
        {" " + typ_zeile(20, 1), false},                            // leading blank
        {"0\t20 T 40 120 1.5 5 10 10 20 20 1 297 -1 -1\n", false},   // a tab is no separator
    };
    for (const Case& c : faelle) {
        KatalogOrdner ordner;
        ordner.schreibe(LOCHBLECH_DATEI, "1 1 1\n1 Werk\n" + c.zeile);
        LOCHBLECH_KATALOG k;
        EXPECT_EQ(k.read(), 1) << c.zeile;
        EXPECT_EQ(k.find_typ(20) == 0, c.genommen) << c.zeile;
    }
}

TEST(Lochblech, FirstOfTwoEqualIdsWins)
{
    KatalogOrdner ordner;
    ordner.schreibe(LOCHBLECH_DATEI,
                    "1 1 2\n1 Werk\n0 5 Erst 40 120 1.5 5 10 10 20 20 1 200 -1 -1\n"
                    "0 5 Zweit 40 120 3.0 5 10 10 20 20 1 300 -1 -1\n");
    LOCHBLECH_KATALOG k;
    ASSERT_EQ(k.read(), 1);
    EXPECT_EQ(k.find_typ(5), 0);
    EXPECT_EQ(k.get_fy(5), 200.0);
    EXPECT_EQ(k.get_dicke(5), 1.5);
}

TEST(Lochblech, MissingFileAndMalformedHeaderLoadNothing)
{
    KatalogOrdner ordner;
    LOCHBLECH_KATALOG k;
    EXPECT_EQ(k.read(), 0);
    EXPECT_EQ(k.geladen, 0);
    for (const char* kopf : {"1 2\n", "1 2 3 4\n", "x 1 1\n", "1 -1 1\n", "\n"}) {
        ordner.schreibe(LOCHBLECH_DATEI, std::string(kopf) + "1 Werk\n" + typ_zeile(1, 1));
        LOCHBLECH_KATALOG m;
        EXPECT_EQ(m.read(), 0) << kopf;
        EXPECT_EQ(m.geladen, 0) << kopf;
        EXPECT_TRUE(m.typen.empty()) << kopf;
        EXPECT_EQ(m.kopf_nummer, -1) << kopf;
    }
}

// A header that announces more lines than the file holds: the reading stops
// at the file's end instead of counting empty lines, and the file counts as
// cut off, since the types it lost would be missing without a word.
TEST(Lochblech, HeaderCountsBeyondTheFileStopAtItsEnd)
{
    KatalogOrdner ordner;
    ordner.schreibe(LOCHBLECH_DATEI, "1 1 2000000000\n1 Werk\n" + typ_zeile(3, 1));
    LOCHBLECH_KATALOG k;
    EXPECT_EQ(k.read(), 0);
    EXPECT_EQ(k.fehler, "Datei endet nach 1 von 2000000000 Typzeilen");
    EXPECT_TRUE(k.typen.empty());
    EXPECT_EQ(k.geladen, 0);
}

// Every failure says why; the catalogue stays empty and unloaded.
TEST(Lochblech, FailureGivesItsReason)
{
    struct Case {
        const char* text; // nullptr: no file
        const char* grund;
    } faelle[] = {
        {nullptr, "Datei oder Ordner nicht vorhanden"},
        {"", "enth\x84lt keine Katalogdaten"},
        {"1 2\n1 Werk\n", "Zeile 1: Kopfzeile fehlerhaft"},
        {"1 3 1\n1 Werk\n", "Datei endet nach 1 von 3 Herstellerzeilen"},
        {"1 1 7\n1 Werk\n0 1 T1 40 120 1.5 5 10 10 20 20 1 297 -1 -1\n",
         "Datei endet nach 1 von 7 Typzeilen"},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.grund);
        KatalogOrdner ordner;
        if (c.text)
            ordner.schreibe(LOCHBLECH_DATEI, c.text);
        LOCHBLECH_KATALOG k;
        EXPECT_EQ(k.read(), 0);
        EXPECT_EQ(k.fehler, c.grund);
        EXPECT_EQ(k.geladen, 0);
        EXPECT_TRUE(k.typen.empty());
        EXPECT_TRUE(k.hersteller_namen.empty());
        EXPECT_EQ(Lochblech_Pfad(), ordner.datei(LOCHBLECH_DATEI));
    }
}

TEST(Lochblech, PitchesBelowOneMillimetreRefuseTheType)
{
    struct Case {
        const char* p1;
        const char* p2;
    } faelle[] = {{"0", "20"}, {"20", "0"}, {"0.5", "20"}, {"20", "0.99"}, {"abc", "20"},
                  {"-20", "20"}};
    for (const Case& c : faelle) {
        KatalogOrdner ordner;
        ordner.schreibe(LOCHBLECH_DATEI, "1 1 2\n1 Werk\n" + typ_zeile(1, 1, c.p1, c.p2) +
                                             typ_zeile(2, 1, "1", "1"));
        LOCHBLECH_KATALOG k;
        EXPECT_EQ(k.read(), 1);
        EXPECT_EQ(k.find_typ(1), -1) << c.p1 << " " << c.p2;
        EXPECT_EQ(k.find_typ(2), 0); // exactly 1 mm is a pitch
    }
    // A type built in code with a zero pitch generates nothing, and ends.
    LOCHBLECH_TYP t;
    t.p1 = 0.0;
    EXPECT_EQ(t.make_loecher_typ(0, 0, 0), -1);
    EXPECT_TRUE(t.loecher.empty());
    EXPECT_EQ(t.nettofaktor, 1.0);
}

TEST(Lochblech, DefaultPatternStaggeredAcross)
{
    // W 40, L 120, e 10, p 20, stagger 1: rows at u = -50, -30, ..., 50
    // (6 rows); even rows v = -10, 10 (2 holes), odd rows v = 0 (1 hole):
    // 3*2 + 3*1 = 9 holes; the last row is odd: 1 per row.
    // Net section: min((120 - 6*5)/120, (40 - 2*5)/40) = min(0.75, 0.75).
    LOCHBLECH_TYP t;
    ASSERT_EQ(t.make_loecher_typ(0.0, 0.0, 0.0), 0);
    EXPECT_EQ(t.reihen, 6);
    EXPECT_EQ(t.pro_reihe, 1);
    EXPECT_EQ(t.loecher.size(), 9u);
    EXPECT_NEAR(t.nettofaktor, 1.0 / 0.75, 1e-12);
    const LOCHBLECH_LOCH& h = t.loecher[2]; // first hole of row 1
    EXPECT_EQ(h.reihe, 1);
    EXPECT_EQ(h.spalte, 0);
    EXPECT_EQ(h.nummer, 2);
    EXPECT_DOUBLE_EQ(h.x, -30.0);
    EXPECT_DOUBLE_EQ(h.y, 0.0);
    EXPECT_DOUBLE_EQ(h.r, 2.5);
    EXPECT_NEAR(h.flaeche, 19.634954084936208, 1e-12); // pi 2.5^2
}

TEST(Lochblech, DefaultPatternStaggeredAlong)
{
    // Stagger 0: rows at u = -50, -20 (-30 + 10), 0, 30, 50: 5 rows of 2.
    // Net section: min((120 - 5*5)/120 = 0.79, 0.75) = 0.75.
    LOCHBLECH_TYP t;
    t.versatz = 0;
    ASSERT_EQ(t.make_loecher_typ(0.0, 0.0, 0.0), 0);
    EXPECT_EQ(t.reihen, 5);
    EXPECT_EQ(t.pro_reihe, 2);
    ASSERT_EQ(t.loecher.size(), 10u);
    const double u[5] = {-50, -20, 0, 30, 50};
    for (int r = 0; r < 5; ++r)
        EXPECT_DOUBLE_EQ(t.loecher[size_t(2 * r)].x, u[r]) << r;
    EXPECT_NEAR(t.nettofaktor, 1.0 / 0.75, 1e-12);
}

TEST(Lochblech, NetSectionUsesTheFullestRow)
{
    // W 60, e2 10, p1 20, stagger 1: even rows v = -20, 0, 20 (3 holes), odd
    // rows v = -10, 10 (2 holes). L 160, e1 10, p2 40: rows u = -70, -30,
    // 10, 50 (4 rows), so the last row is a short one. d 6:
    // along (160 - 4*6)/160 = 0.85, across the full row (60 - 3*6)/60 = 0.7
    // -> 1/0.7; the last row alone would give (60 - 2*6)/60 = 0.8.
    LOCHBLECH_TYP t;
    t.breite = 60;
    t.laenge = 160;
    t.p2 = 40;
    t.d = 6;
    ASSERT_EQ(t.make_loecher_typ(0, 0, 0), 0);
    EXPECT_EQ(t.reihen, 4);
    EXPECT_EQ(t.pro_reihe, 2);
    EXPECT_EQ(t.max_pro_reihe, 3);
    EXPECT_EQ(t.loecher.size(), 10u);
    EXPECT_NEAR(t.nettofaktor, 1.0 / 0.7, 1e-12);
}

TEST(Lochblech, HolesFillingTheWidthGiveALargeFiniteFactor)
{
    struct Case {
        double d;
        const char* was;
    } faelle[] = {{20.0, "holes fill the width: 40 - 2*20 = 0"},
                  {25.0, "holes wider than the plate: 40 - 2*25 < 0"}};
    for (const Case& c : faelle) {
        LOCHBLECH_TYP t;
        t.d = c.d;
        ASSERT_EQ(t.make_loecher_typ(0, 0, 0), 0);
        EXPECT_TRUE(std::isfinite(t.nettofaktor)) << c.was;
        EXPECT_EQ(t.nettofaktor, LOCHBLECH_NETTOFAKTOR_MAX) << c.was;
    }
}

TEST(Lochblech, FieldWithoutRoomGivesNoHoles)
{
    // Field length 10: u starts at trunc(10 - 5) = 5, not below 5.
    LOCHBLECH_TYP t;
    t.make_loecher(0, 40, 10, 0, 0);
    EXPECT_TRUE(t.loecher.empty());
    EXPECT_EQ(t.reihen, 0);
    EXPECT_EQ(t.pro_reihe, 0);
    EXPECT_EQ(t.nettofaktor, 1.0);
}

TEST(Lochblech, RotatedAndMovedPattern)
{
    // 90 degrees: (u, v) -> (-v, u); first hole (-50, -10) -> (10, -50),
    // then moved by (100, 200).
    LOCHBLECH_KATALOG k;
    LOCHBLECH_TYP t;
    t.id = 4;
    k.typen.push_back(t);
    ASSERT_EQ(k.make_loecher_typ(4, 90.0, 100.0, 200.0), 0);
    const LOCHBLECH_LOCH& h = k.typen[0].loecher[0];
    EXPECT_NEAR(h.x, 110.0, 1e-9);
    EXPECT_NEAR(h.y, 150.0, 1e-9);
    // A field of another size replaces the pattern in the catalogue entry.
    k.make_loecher(4, 0.0, 40.0, 60.0, 0.0, 0.0);
    EXPECT_EQ(k.get_anzahl_reihen(4), 3); // u = -20, 0, 20
}

TEST(Lochblech, AbsurdFieldIsRefusedInsteadOfExhaustingMemory)
{
    LOCHBLECH_TYP t;
    t.p1 = t.p2 = 1.0;
    EXPECT_EQ(t.make_loecher(0, 1.0e6, 1.0e6, 0, 0), -1);
    EXPECT_TRUE(t.loecher.empty());
}

TEST(Lochblech, LabelIsCutToItsBuffer)
{
    LOCHBLECH_KATALOG k;
    k.hersteller_namen.push_back(QString(300, QLatin1Char('A')));
    LOCHBLECH_TYP t;
    t.id = 1;
    t.name = "X";
    k.typen.push_back(t);
    EXPECT_EQ(std::string(k.typ_name(1)), std::string(LOCHBLECH_NAME_PUFFER - 1, 'A'));
}

} // namespace

namespace {

TEST(LochblechDaten, ShippedCatalogueHasTwoMakersAndWorkingTypes)
{
    const std::string pfad =
        std::string(KARN07_SOURCE_DIR) + "/examples/knoten1/DATA/7r-krn07/" + LOCHBLECH_DATEI;
    LOCHBLECH_KATALOG k;
    ASSERT_EQ(k.read_file(pfad.c_str()), 1);
    EXPECT_GE(k.hersteller_namen.size(), 2u);
    EXPECT_GE(k.typen.size(), 4u);
    for (LOCHBLECH_TYP& t : k.typen) {
        EXPECT_GE(t.hersteller, 0);
        EXPECT_LT(size_t(t.hersteller), k.hersteller_namen.size());
        EXPECT_EQ(t.make_loecher_typ(0, 0, 0), 0) << t.id;
        EXPECT_FALSE(t.loecher.empty()) << t.id;
        EXPECT_GT(t.nettofaktor, 1.0) << t.id;
        EXPECT_LT(t.nettofaktor, 3.0) << t.id;
    }
}

TEST(LochblechDaten, ShippedCopiesAreTheSame)
{
    // The program's data folder and the example component hold the same
    // catalogue files.
    const std::string a = std::string(KARN07_SOURCE_DIR) + "/data/7r-krn07/";
    const std::string b = std::string(KARN07_SOURCE_DIR) + "/examples/knoten1/DATA/7r-krn07/";
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(a)) {
        const std::string name = e.path().filename().string();
        std::ifstream fa(a + name, std::ios::binary), fb(b + name, std::ios::binary);
        std::string ta((std::istreambuf_iterator<char>(fa)), std::istreambuf_iterator<char>());
        std::string tb((std::istreambuf_iterator<char>(fb)), std::istreambuf_iterator<char>());
        EXPECT_FALSE(ta.empty()) << name;
        EXPECT_EQ(ta, tb) << name;
        ++n;
    }
    EXPECT_EQ(n, 19); // eighteen product files and the perforated-plate catalogue
}

} // namespace
