// The report of a node whose fastener catalogue is missing: each fastener
// check says it was not carried out and why, and the summary names every
// such check, ends with its verdict and gives the file and the reason.

#include "report/bericht.h"

#include "model/karn07data.h"
#include "model/projektdatei.h"
#include "materials/lochblech.h"
#include "materials/vmkatalog.h"
#include "outputlist/iulxwrt.h"
#include "platform/varnwin.h"
#include "tests/report/vm_familien.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string quelle(const char* rel)
{
    return std::string(KARN07_SOURCE_DIR) + "/" + rel;
}

// A catalogue folder without one catalogue file: the copy of the shipped
// catalogues in a temporary folder (with an optional subfolder of a long
// name), the example component read, and its report written.
class KatalogBericht : public testing::Test {
protected:
    void SetUp() override
    {
        std::string muster = (fs::temp_directory_path() / "karn07_katalog_bericht_XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        wurzel = muster;
        setenv("DATA", quelle("examples/knoten1/DATA").c_str(), 1);
        setenv("DRAM", quelle("examples/knoten1/DRAM").c_str(), 1);
        vorher = CurOb_Privat_Datapath();
    }
    void TearDown() override
    {
        VM_Kataloge_Zuruecksetzen();
        Set_CurOb_Privat_Datapath(vorher.c_str());
        Read_Model_Catalogues();
        unsetenv("DATA");
        unsetenv("DRAM");
        fs::remove_all(wurzel);
    }
    // The catalogues without the file fehlt in wurzel/unterordner; the
    // example with its fastener checks only, after aendern.
    void Bericht(const char* fehlt, const std::string& unterordner,
                 const std::function<void(KARN07_MODELL&)>& aendern)
    {
        ordner = unterordner.empty() ? wurzel : wurzel / unterordner;
        fs::create_directories(ordner);
        for (const fs::directory_entry& e : fs::directory_iterator(quelle("data/7r-krn07")))
            if (e.path().filename() != fehlt)
                fs::copy_file(e.path(), ordner / e.path().filename());
        ASSERT_EQ(Set_CurOb_Privat_Datapath(ordner.string().c_str()), 1);
        VM_Kataloge_Zuruecksetzen();
        Read_Model_Catalogues();

        m.reset(new KARN07_MODELL);
        Init_Model_Defaults(*m);
        ASSERT_EQ(Read_Project_File(*m, quelle("examples/knoten1/work/POS1_01.inp").c_str(), nullptr),
                  PROJEKT_GELESEN);
        aendern(*m);
        m->nw_verbindungsmittel = 1;
        m->nw_blech = 0;
        const std::string doc_pfad = (wurzel / "K_01.ulx").string();
        EXPECT_EQ(Bericht_Schreiben(*m, doc_pfad.c_str(), 0, Bericht_Berechnen), 0);
        // Kept to be rendered and looked at when KARN07_SHOT_DIR names a folder.
        if (const char* dir = std::getenv("KARN07_SHOT_DIR"))
            fs::copy_file(doc_pfad, fs::path(dir) / ("katalog_fehlt_" + fs::path(fehlt).stem().string() + ".ulx"),
                          fs::copy_options::overwrite_existing);
        std::ifstream in(doc_pfad, std::ios::binary);
        doc.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string grund(const char* fehlt) const
    {
        return (ordner / fehlt).string() + " nicht gelesen: Datei oder Ordner nicht vorhanden";
    }

    fs::path wurzel, ordner;
    std::string vorher, doc;
    std::unique_ptr<KARN07_MODELL> m;
};

TEST_F(KatalogBericht, MissingCatalogueIsNamedAtTheCheckAndInTheSummary)
{
    // Special nails 4.2 x 100 in the post, row 4 of the missing file.
    Bericht("ec5_sondernagel.dat", "", [](KARN07_MODELL& m) {
        vm_familien::familie("Sondernagel").setzen(m.knoten.stab[STIEL]);
    });
    const std::string grund = this->grund("ec5_sondernagel.dat");
    const size_t summe = doc.find("Zusammenfassung");
    ASSERT_NE(summe, std::string::npos);
    // At the check, before the summary: not determined, with the reason.
    const size_t pruefung = doc.find(grund);
    ASSERT_NE(pruefung, std::string::npos);
    EXPECT_LT(pruefung, summe);
    EXPECT_NE(doc.find("Ausnutzung der Verbindungsmittel nicht ermittelt"), std::string::npos);
    // The summary: the check named as not carried out, the verdict, and the
    // file with its reason once.
    const std::string zusammenfassung = doc.substr(summe);
    EXPECT_NE(zusammenfassung.find("Nachweis Verbindungsmittel Stiel nicht gef\x81hrt"), std::string::npos);
    EXPECT_NE(zusammenfassung.find("\xCEHnicht ok. !!"), std::string::npos);
    const size_t im_urteil = zusammenfassung.find(grund);
    EXPECT_NE(im_urteil, std::string::npos);
    EXPECT_EQ(zusammenfassung.find(grund, im_urteil + 1), std::string::npos);
}

// Wood screws 8 x 100 on all five members, their catalogue missing, in a
// folder whose path makes the reason longer than 255 characters: the
// summary is one paragraph that names every check not carried out, in the
// order of the members, and ends with its verdict; the reason stands whole
// at each check and once under the summary.
TEST_F(KatalogBericht, SummaryOfFiveChecksNotCarriedOutEndsWithItsVerdict)
{
    const std::string lang(200, 'o');
    Bericht("ec5_schraube.dat", "Pr" + lang + "jekte", [](KARN07_MODELL& m) {
        for (KARN07_STAB& s : m.knoten.stab) {
            EXPECT_EQ(s.vorhanden, 1);
            s.vm.typ = 2; s.vm.vm_d = 4; s.vm.vm_l = 1; s.vm.d = 8.0; s.vm.laenge = 100.0;
            s.vm.vm_guete = 24;
        }
    });
    const std::string grund = this->grund("ec5_schraube.dat");
    ASSERT_GT(grund.size(), static_cast<size_t>(LIST_TEXT_CHARS));
    const size_t summe = doc.find("Zusammenfassung");
    ASSERT_NE(summe, std::string::npos);

    // The summary's text line.
    const size_t anfang = doc.find("\n \xCE" "bGesamtausnutzung aller Nachweise", summe);
    ASSERT_NE(anfang, std::string::npos) << doc.substr(summe);
    const std::string zeile = doc.substr(anfang + 1, doc.find('\n', anfang + 1) - anfang - 1);
    std::vector<std::string> reihe;
    for (const char* name : {"Gurt links", "Gurt rechts", "Stiel", "Diagonale links", "Diagonale rechts"})
        reihe.push_back(std::string(", Nachweis Verbindungsmittel ") + name + " nicht gef\x81hrt");
    size_t pos = 0;
    for (const std::string& r : reihe) {
        const size_t p = zeile.find(r, pos);
        ASSERT_NE(p, std::string::npos) << r << "\n" << zeile;
        pos = p + r.size();
    }
    const std::string urteil = " \x88 \xCE{C 1 230 0 0}\xCEHnicht ok. !!\xCE{C 768}";
    EXPECT_EQ(zeile.substr(pos), urteil) << zeile;

    // The reason whole: under each of the five checks, and once under the
    // summary.
    size_t gruende = 0;
    for (size_t p = doc.find(grund); p != std::string::npos && p < summe; p = doc.find(grund, p + 1))
        ++gruende;
    EXPECT_EQ(gruende, 5u);
    const size_t im_urteil = doc.find("\n " + grund + "\n", summe);
    EXPECT_NE(im_urteil, std::string::npos);
    EXPECT_EQ(doc.find(grund, im_urteil + 3), std::string::npos);
}

} // namespace
