// A missing or damaged catalogue never changes a design: the fastener check
// of a member whose product values the catalogue cannot give is not carried
// out, with the file and the reason, and a perforated plate whose type the
// catalogue cannot give refuses the calculation with the catalogue as its
// reason. The catalogues are copies of the shipped files in a scratch
// folder, damaged as a user's disk or editor would damage them.

#include "verification/verifikation.h"

#include "model/karn07data.h"
#include "model/projektdatei.h"
#include "recordops/stabhelp.h"
#include "materials/lochblech.h"
#include "materials/vmkatalog.h"
#include "platform/dostext.h"
#include "platform/varnwin.h"
#include "tests/report/vm_familien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string quelle(const char* rel)
{
    return std::string(KARN07_SOURCE_DIR) + "/" + rel;
}

std::string lies(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void schreibe(const fs::path& p, const std::string& text)
{
    std::ofstream(p, std::ios::binary) << text;
}

// The text with its first occurrence of `alt` replaced.
std::string ersetzt(std::string text, const std::string& alt, const std::string& neu)
{
    const size_t i = text.find(alt);
    EXPECT_NE(i, std::string::npos) << alt;
    if (i != std::string::npos)
        text.replace(i, alt.size(), neu);
    return text;
}

// The example component with the shipped catalogues copied into a scratch
// private data folder; afterwards the catalogues of the run's own folder
// come back, as the other tests expect them.
class Katalog : public testing::Test {
protected:
    fs::path ordner;
    std::string vorher;
    LOCHBLECH_KATALOG lochblech_vorher;
    std::unique_ptr<KARN07_MODELL> m{new KARN07_MODELL};

    void SetUp() override
    {
        std::string muster = (fs::temp_directory_path() / "karn07_kataloge_XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner = muster;
        for (const fs::directory_entry& e : fs::directory_iterator(quelle("data/7r-krn07")))
            fs::copy_file(e.path(), ordner / e.path().filename());
        setenv("DATA", quelle("examples/knoten1/DATA").c_str(), 1);
        setenv("DRAM", quelle("examples/knoten1/DRAM").c_str(), 1);
        vorher = CurOb_Privat_Datapath();
        lochblech_vorher = Lochblech_Katalog();
        Set_CurOb_Privat_Datapath(ordner.string().c_str());
    }
    void TearDown() override
    {
        VM_Kataloge_Zuruecksetzen();
        Set_CurOb_Privat_Datapath(vorher.c_str());
        Read_Model_Catalogues();
        Lochblech_Katalog() = lochblech_vorher;
        unsetenv("DATA");
        unsetenv("DRAM");
        fs::remove_all(ordner);
    }

    std::string pfad(const char* datei) const { return (ordner / datei).string(); }

    // Reads the catalogues as the program does at its start, then the
    // example, whose post takes special nails 4.2 x 100 (row 4 of
    // ec5_sondernagel.dat, its first length) and whose left diagonal takes
    // nails 4.2 x 100 (row 7 of ec5_nagel.dat); the plate analysis stays
    // off, the fastener checks are what is looked at.
    void starten()
    {
        VM_Kataloge_Zuruecksetzen();
        Lochblech_Katalog() = LOCHBLECH_KATALOG();
        Read_Model_Catalogues();
        Init_Model_Defaults(*m);
        int zeile = 0;
        ASSERT_EQ(Read_Project_File(*m, quelle("examples/knoten1/work/POS1_01.inp").c_str(), &zeile),
                  PROJEKT_GELESEN)
            << zeile;
        vm_familien::familie("Sondernagel").setzen(m->knoten.stab[STIEL]);
        vm_familien::familie("Nagel").setzen(m->knoten.stab[DIAGONALE_LINKS]);
        m->nw_blech = 0;
        m->nw_verbindungsmittel = 1;
    }

    // The reason given for the check that could not be carried out, "" when
    // it was carried out.
    std::string offen(const char* name) const
    {
        for (const NACHWEIS_OFFEN& o : m->nachweise_offen)
            if (o.name == QString::fromLatin1(name)) {
                char* t = qstring_to_dos(o.grund);
                std::string r = t ? t : "";
                std::free(t);
                return r;
            }
        return std::string();
    }
    bool gerechnet(const char* name) const { return m->nachweise.contains(QString::fromLatin1(name)); }
};

// The intact catalogues give the rows' values, and both checks run:
//   ec5_sondernagel.dat row 4 "4.2 9.0 100 75 110 80 120 90": d 4.2,
//     d_k 9.0, then (l, l_ef) pairs, the first (100, 75): l_ef = 75 mm;
//   ec5_nagel.dat row 7 "4.2 9.5 100 110 120": d 4.2, d_k 9.5.
// The record's defaults that a missing row used to leave are d_k 8 and
// l_ef 160.
TEST_F(Katalog, IntactCataloguesGiveTheRowsValues)
{
    starten();
    EXPECT_TRUE(Katalog_Lesefehler().empty());
    std::string text;
    ASSERT_EQ(Cal_Nachweise_Geprueft(*m, 1, &text), 0) << text;
    const VERBINDUNGSMITTEL& sn = m->knoten.stab[STIEL].vm;
    EXPECT_DOUBLE_EQ(sn.dk, 9.0);
    EXPECT_DOUBLE_EQ(sn.gewindelaenge, 75.0);
    EXPECT_DOUBLE_EQ(m->knoten.stab[DIAGONALE_LINKS].vm.dk, 9.5);
    EXPECT_TRUE(gerechnet("Verbindungsmittel Stiel"));
    EXPECT_TRUE(gerechnet("Verbindungsmittel Diagonale links"));
    EXPECT_EQ(offen("Verbindungsmittel Stiel"), "");
    EXPECT_EQ(offen("Verbindungsmittel Diagonale links"), "");
    EXPECT_EQ(m->knoten.stab[STIEL].nw_vm_max.fehler, 0);
}

// Each damage of the special-nail or the nail file: the program names the
// file and the reason at its start (unless the file reads and only lacks
// the row), and the member's fastener check is not carried out, with the
// reason; the members of other catalogues are checked as before.
TEST_F(Katalog, DamagedCatalogueRefusesTheFastenerCheckWithTheReason)
{
    const std::string sn = "ec5_sondernagel.dat", na = "ec5_nagel.dat";
    const std::string sn_text = lies(quelle("data/7r-krn07/ec5_sondernagel.dat"));
    const std::string na_text = lies(quelle("data/7r-krn07/ec5_nagel.dat"));
    struct Case {
        const char* was;
        std::string datei;
        std::function<void(const fs::path&)> beschaedigen;
        const char* lesefehler; // reason at the start, nullptr: file reads
        const char* grund;      // reason of the check; "%s" is the path
    } faelle[] = {
        {"deleted", sn, [](const fs::path& p) { fs::remove(p); },
         "Datei oder Ordner nicht vorhanden", "%s nicht gelesen: Datei oder Ordner nicht vorhanden"},
        {"empty", sn, [](const fs::path& p) { schreibe(p, ""); }, "enth\x84lt keine Katalogdaten",
         "%s nicht gelesen: enth\x84lt keine Katalogdaten"},
        // The kind on line 4 (after three comment lines) is no number.
        {"broken header", sn,
         [&](const fs::path& p) { schreibe(p, ersetzt(sn_text, "\n1\n5\n", "\nSondernagel\n5\n")); },
         "Zeile 4: keine ganze Zahl", "%s nicht gelesen: Zeile 4: keine ganze Zahl"},
        // Row 4 taken out and the count set to 4: a sound file of four
        // rows, the fourth now 6.0 mm.
        {"row dropped", sn,
         [&](const fs::path& p) {
             schreibe(p, ersetzt(ersetzt(sn_text, "4.2 9.0 100 75 110 80 120 90\n", ""), "\n5\n", "\n4\n"));
         },
         nullptr, "Katalogzeile 4 (d = 4.2 mm) fehlt in %s"},
        // The row keeps its diameter but loses the stored length.
        {"length dropped", sn,
         [&](const fs::path& p) {
             schreibe(p, ersetzt(sn_text, "4.2 9.0 100 75 110 80", "4.2 9.0 110 80"));
         },
         nullptr, "L\x84nge 100 mm der Katalogzeile 4 (d = 4.2 mm) fehlt in %s"},
        // 362 bytes cut to 120: the file ends in its second comment line.
        {"nails cut to a third", na,
         [&](const fs::path& p) { schreibe(p, na_text.substr(0, na_text.size() / 3)); },
         "enth\x84lt keine Katalogdaten", "%s nicht gelesen: enth\x84lt keine Katalogdaten"},
        // Cut to 241 of 362 bytes: the first row and "2.5 5.5 55" of the
        // second, which reads as a row; the file still ends short of its 9.
        {"nails cut to two thirds", na,
         [&](const fs::path& p) { schreibe(p, na_text.substr(0, na_text.size() * 2 / 3)); },
         "Datei endet nach 2 von 9 Katalogzeilen",
         "%s nicht gelesen: Datei endet nach 2 von 9 Katalogzeilen"},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.was);
        for (const std::string& d : {sn, na})
            fs::copy_file(quelle(("data/7r-krn07/" + d).c_str()), ordner / d,
                          fs::copy_options::overwrite_existing);
        c.beschaedigen(ordner / c.datei);
        starten();
        const std::string p = pfad(c.datei.c_str());
        if (c.lesefehler) {
            ASSERT_EQ(Katalog_Lesefehler().size(), 1u);
            EXPECT_EQ(Katalog_Lesefehler()[0], p + ": " + c.lesefehler);
        } else {
            EXPECT_TRUE(Katalog_Lesefehler().empty());
        }
        std::string text;
        ASSERT_EQ(Cal_Nachweise_Geprueft(*m, 1, &text), 0) << text;
        const bool sondernagel = c.datei == sn;
        const char* betroffen = sondernagel ? "Verbindungsmittel Stiel" : "Verbindungsmittel Diagonale links";
        const char* anderer = sondernagel ? "Verbindungsmittel Diagonale links" : "Verbindungsmittel Stiel";
        const std::string grund = ersetzt(c.grund, "%s", p);
        EXPECT_EQ(offen(betroffen), grund);
        EXPECT_FALSE(gerechnet(betroffen));
        const KARN07_STAB& s = m->knoten.stab[sondernagel ? STIEL : DIAGONALE_LINKS];
        EXPECT_EQ(s.nw_vm_max.fehler, NW_VM_KATALOG);
        EXPECT_EQ(s.nw_vm_max.meldung, grund);
        // No fastener of the member got a resistance from defaults.
        for (const NW_VM& lk : s.nw_vm)
            for (const NW_VM_LK& v : lk.vm) {
                EXPECT_EQ(v.fv_rd, 0.0);
                EXPECT_LT(v.ausnutzung, 0.0);
            }
        EXPECT_TRUE(gerechnet(anderer));
        EXPECT_TRUE(gerechnet("Verbindungsmittel Gurt links"));
    }
}

// A perforated plate of type 103 (NLB_80x200x2.5) with every hole inside a
// member's area taken (the diagonals left out, whose areas the pattern
// leaves with too few holes for their fasteners): with its catalogue the input check passes; without
// the type it used to say "zu wenig Verbindungsmittel" for every member,
// now it names the catalogue.
TEST_F(Katalog, PerforatedPlateWithoutItsTypeNamesTheCatalogue)
{
    const std::string text = lies(quelle("data/7r-krn07/lochblech.dat"));
    const std::string typ_103 = "0 103 NLB_80x200x2.5 80 200 2.5 5 10 10 15 15 0 250 -1 -1\n";
    struct Case {
        const char* was;
        std::function<void(const fs::path&)> beschaedigen;
        const char* meldung; // nullptr: the check passes; "%s" is the path
    } faelle[] = {
        {"intact", [](const fs::path&) {}, nullptr},
        {"deleted", [](const fs::path& p) { fs::remove(p); },
         "Fehler! %s nicht gelesen: Datei oder Ordner nicht vorhanden\n"},
        {"broken header", [&](const fs::path& p) { schreibe(p, ersetzt(text, "1 2 7\n", "1 2\n")); },
         "Fehler! %s nicht gelesen: Zeile 1: Kopfzeile fehlerhaft\n"},
        {"type dropped",
         [&](const fs::path& p) { schreibe(p, ersetzt(ersetzt(text, typ_103, ""), "1 2 7\n", "1 2 6\n")); },
         "Fehler! Lochblechtyp 103 fehlt in %s\n"},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.was);
        fs::copy_file(quelle("data/7r-krn07/lochblech.dat"), ordner / "lochblech.dat",
                      fs::copy_options::overwrite_existing);
        c.beschaedigen(ordner / "lochblech.dat");
        starten();
        // Predrilled, the special nails' spacings fit the plate's hole
        // pattern.
        m->knoten.stab[STIEL].vm.vorgebohrt = 1;
        KARN07_BLECH& b = m->knoten.blech;
        b.form = 3;
        b.lochblech_typ = 103;
        m->knoten.stab[DIAGONALE_LINKS].vorhanden = 0;
        m->knoten.stab[DIAGONALE_RECHTS].vorhanden = 0;
        for (KARN07_STAB& s : m->knoten.stab) {
            s.loch_auswahl.clear();
            for (int i = 0; i < 2000; ++i)
                s.loch_auswahl.push_back(i);
        }
        std::string meldung;
        const int fehler = Check_Nachweise_Modell(*m, &meldung);
        if (!c.meldung) {
            EXPECT_EQ(fehler, 0) << meldung;
            continue;
        }
        EXPECT_EQ(fehler, 1);
        EXPECT_EQ(meldung, ersetzt(c.meldung, "%s", pfad("lochblech.dat")));
        EXPECT_EQ(meldung.find("zu wenig Verbindungsmittel"), std::string::npos);
        // The calculation is refused with the same text, and nothing is
        // listed as checked.
        EXPECT_EQ(Cal_Nachweise_Geprueft(*m, 1, &meldung), CAL_NACHWEISE_UNPLAUSIBEL);
        EXPECT_TRUE(m->nachweise.isEmpty());
    }
}

} // namespace
