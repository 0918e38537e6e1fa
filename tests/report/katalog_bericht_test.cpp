// The report of a node whose special-nail catalogue is missing: the post's
// fastener check says it was not carried out and why, and the summary names
// the file and the reason under its verdict.

#include "report/bericht.h"

#include "core/karn07data.h"
#include "core/projektdatei.h"
#include "materials/lochblech.h"
#include "materials/vmkatalog.h"
#include "platform/varnwin.h"
#include "tests/report/vm_familien.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string quelle(const char* rel)
{
    return std::string(KARN07_SOURCE_DIR) + "/" + rel;
}

TEST(KatalogBericht, MissingCatalogueIsNamedAtTheCheckAndInTheSummary)
{
    std::string muster = (fs::temp_directory_path() / "karn07_katalog_bericht_XXXXXX").string();
    ASSERT_NE(::mkdtemp(muster.data()), nullptr);
    const fs::path ordner = muster;
    for (const fs::directory_entry& e : fs::directory_iterator(quelle("data/7r-krn07")))
        if (e.path().filename() != "ec5_sondernagel.dat")
            fs::copy_file(e.path(), ordner / e.path().filename());
    setenv("DATA", quelle("examples/knoten1/DATA").c_str(), 1);
    setenv("DRAM", quelle("examples/knoten1/DRAM").c_str(), 1);
    const std::string vorher = CurOb_Privat_Datapath();
    Set_CurOb_Privat_Datapath(ordner.string().c_str());
    VM_Kataloge_Zuruecksetzen();
    Read_Model_Catalogues();

    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
    Init_Model_Defaults(*m);
    ASSERT_EQ(Read_Project_File(*m, quelle("examples/knoten1/work/POS1_01.inp").c_str(), nullptr),
              PROJEKT_GELESEN);
    // Special nails 4.2 x 100 in the post, row 4 of the missing file.
    vm_familien::familie("Sondernagel").setzen(m->knoten.stab[STIEL]);
    m->nw_verbindungsmittel = 1;
    m->nw_blech = 0;
    const std::string doc_pfad = (ordner / "K_01.ulx").string();
    EXPECT_EQ(Bericht_Schreiben(*m, doc_pfad.c_str(), 0, Bericht_Berechnen), 0);
    // Kept to be rendered and looked at when KARN07_SHOT_DIR names a folder.
    if (const char* dir = std::getenv("KARN07_SHOT_DIR"))
        fs::copy_file(doc_pfad, fs::path(dir) / "katalog_fehlt.ulx", fs::copy_options::overwrite_existing);
    std::ifstream in(doc_pfad, std::ios::binary);
    const std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    const std::string grund =
        (ordner / "ec5_sondernagel.dat").string() + " nicht gelesen: Datei oder Ordner nicht vorhanden";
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

    VM_Kataloge_Zuruecksetzen();
    Set_CurOb_Privat_Datapath(vorher.c_str());
    Read_Model_Catalogues();
    unsetenv("DATA");
    unsetenv("DRAM");
    fs::remove_all(ordner);
}

} // namespace
