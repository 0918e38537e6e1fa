// The example component end to end: its plate model file as a golden file,
// and the whole calculation with the real plate solver plavex.

#include "verification/femlauf.h"
#include "verification/femmodell.h"
#include "verification/verifikation.h"
#include "glaettung_referenz.h"

#include "annex/nad.h"
#include "core/meldung.h"
#include "model/projektdatei.h"
#include "core/startup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string quelle(const std::string& rel)
{
    return std::string(KARN07_SOURCE_DIR) + "/" + rel;
}

std::string lesen(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<QString> meldungen;
void merken(const QString& titel, const QString& text)
{
    meldungen.push_back(titel + QStringLiteral(": ") + text);
}

class BeispielFem : public testing::Test {
protected:
    std::unique_ptr<KARN07_MODELL> m{new KARN07_MODELL};
    std::string ordner;

    void SetUp() override
    {
        meldungen.clear();
        Set_Fehler_Box_Handler(merken);
        char muster[] = "/tmp/karn07_e2e_XXXXXX";
        const char* d = mkdtemp(muster);
        ASSERT_NE(d, nullptr);
        ordner = d;
        setenv("DATA", quelle("examples/knoten1/DATA").c_str(), 1);
        setenv("DRAM", quelle("examples/knoten1/DRAM").c_str(), 1);
        setenv("NUV_PRIVAT_DATAPATH", quelle("examples/knoten1/DATA/7r-krn07").c_str(), 1);
        // The solver is looked up as EXEC/7r-krn07/plavex.
        const std::string exec = ordner + "/exec";
        mkdir(exec.c_str(), 0700);
        mkdir((exec + "/7r-krn07").c_str(), 0700);
        ASSERT_EQ(symlink(KARN07_PLAVEX, (exec + "/7r-krn07/plavex").c_str()), 0);
        setenv("EXEC", exec.c_str(), 1);
        // The solver keeps its scratch files in TEMP.
        setenv("TEMP", ordner.c_str(), 1);
        unsetenv(FEM_LAUFZEIT_VARIABLE);
        std::snprintf(fem_base, DATEINAME_MAX, "%s/POS1_01_fem", ordner.c_str());
        Init_Model_Defaults(*m);
        ASSERT_EQ(Read_Project_File(*m, quelle("examples/knoten1/work/POS1_01.inp").c_str(),
                                    nullptr),
                  PROJEKT_GELESEN);
        ASSERT_NE(ec5_params, nullptr);
        ASSERT_EQ(ec5_params->na_deutschland, 1);
        std::string text;
        ASSERT_EQ(Check_Nachweise_Modell(*m, &text), 0) << text;
    }
    void TearDown() override
    {
        Set_Fehler_Box_Handler(nullptr);
        fem_base[0] = 0;
        for (const char* v : {"DATA", "DRAM", "EXEC", "NUV_PRIVAT_DATAPATH", "TEMP"})
            unsetenv(v);
        for (const char* n : {"/exec/7r-krn07/plavex", "/exec/7r-krn07", "/exec",
                              "/POS1_01_fem.inp", "/POS1_01_fem.net", "/POS1_01_fem.fem",
                              "/POS1_01_fem.log", "/POS1_01_fem.lock", "/modell.inp"})
            ::remove((ordner + n).c_str());
        ::rmdir(ordner.c_str());
    }
};

// The plate model of the example, written by the three writers into one
// file, is the golden file byte for byte (checked by hand against the
// chapter rules: a contour plate of 19 outline points, 20 holes of d = 12 >=
// limit 8 with four quarter arcs each, the support at the node point since
// no bolt lies within 12 mm of it, S235 E = 210000, nu = 0.3, t = 8, and
// per combination 20 hole loads of N / 4 / 2 (two plates) against the
// member direction), and it re-reads and validates.
TEST_F(BeispielFem, PlateModelFileIsTheGoldenFile)
{
    const std::string pfad = ordner + "/modell.inp";
    FILE* f = std::fopen(pfad.c_str(), "w");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(write_fem_geometry(m->knoten, f), 0);
    EXPECT_EQ(write_fem_system(m->knoten, f), 0);
    EXPECT_EQ(write_fem_loads(m->knoten, m->lasten, f), 0);
    std::fclose(f);
    const std::string text = lesen(pfad);
    if (const char* ziel = std::getenv("KARN07_WRITE_EXAMPLE_FEM"))
        std::ofstream(ziel, std::ios::binary) << text;
    EXPECT_EQ(text, lesen(std::string(KARN07_TEST_DIR) + "/data/femmodell/POS1_01_fem.inp"));
    // The example's own copy in its working folder is the same file.
    EXPECT_EQ(text, lesen(quelle("examples/knoten1/work/POS1_01_fem.inp")));

    FILE* r = std::fopen(pfad.c_str(), "r");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(read_fem_model(m->knoten.blech, r), 1);
    std::fclose(r);
    EXPECT_EQ(check_fem_lines(m->knoten.blech), 1);
    EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? "" : meldungen[0].toStdString());
    EXPECT_EQ(m->knoten.blech.fem_flaechen.size(), 1u);
}

// Without DRAM, TEMP and DATA the program works in its defaults, and so
// does the solver it starts: once plavex refused to run ("Umgebungsvariable
// DRAM fehlt") and the plate was not checked.
TEST_F(BeispielFem, PlateSolverRunsWithTheProgramsDefaultFolders)
{
    for (const char* v : {"DRAM", "TEMP", "DATA"})
        unsetenv(v);
    testing::internal::CaptureStdout();
    const int rc = Nachweis_Blech(*m, 1);
    testing::internal::GetCapturedStdout();
    const std::string log = lesen(ordner + "/POS1_01_fem.log");
    ASSERT_EQ(rc, FEM_OK) << m->fem_fehler_grund << "\n" << log;
    EXPECT_EQ(log.find("Umgebungsvariable"), std::string::npos) << log;
    ASSERT_EQ(m->knoten.blech.fem_ergebnisse.size(), 2u);
    EXPECT_GT(m->knoten.blech.nw_blech_max.max_ausnutzung, 0.01);
}

// The whole calculation with the real solver: every check of the node is
// listed and the plate analysis gives sane values.
TEST_F(BeispielFem, WholeCalculationWithThePlateSolver)
{
    m->nw_verbindungsmittel = 1;
    m->nw_staebe = 1;
    m->nw_blech = 1;
    m->ergebnisse_gueltig = 0;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = Cal_Nachweise_Modell(*m, 1);
    const std::string konsole = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(m->fem_fehler, 0) << m->fem_fehler;
    EXPECT_EQ(m->ergebnisse_gueltig, 1);

    // The mesher's note on the step of the kinked chord's outline below the
    // node (file points 7 (1, 100.842), 8 (1, 101.123), 9 (0, 100.983):
    // point 7 lies 0.281 / sqrt(1 + 0.140^2) = 0.278286 from line 8) is in
    // the solver's log and not on the console of the calculation; the log
    // holds no sanitizer report of the solver either.
    const std::string log = lesen(ordner + "/POS1_01_fem.log");
    const char* notiz = "Gerade: Lot von Punkt 7 auf Linie 8: l=0.278286";
    EXPECT_NE(log.find(notiz), std::string::npos) << log;
    EXPECT_EQ(log.find("Sanitizer"), std::string::npos) << log;
    EXPECT_EQ(konsole.find(notiz), std::string::npos) << konsole;

    const KARN07_STAB* s = m->knoten.stab;
    const QString tr = QStringLiteral("Tragf") + QChar(0xE4) + QStringLiteral("higkeit ");
    QStringList liste;
    for (int k = 0; k < ANZAHL_STAEBE; ++k)
        liste << QStringLiteral("Verbindungsmittel ") + s[k].name;
    for (int k = 0; k < ANZAHL_STAEBE; ++k)
        liste << tr + s[k].name;
    liste << tr + QStringLiteral("Knotenblech");
    for (int k = 0; k < ANZAHL_STAEBE; ++k)
        liste << QStringLiteral("Lochleibung ") + s[k].name;
    EXPECT_EQ(m->nachweise, liste);
    EXPECT_EQ(m->anzahl_nachweise, liste.size());

    // The solver's mesh and results were read for both combinations.
    const KARN07_BLECH& b = m->knoten.blech;
    EXPECT_GT(b.netzknoten.size(), 100u);
    ASSERT_EQ(b.fem_ergebnisse.size(), 2u);
    // Plate S235 of 8 mm: a rough upper bound of the stresses is the
    // largest bolt force over its bearing area, 14000 / 2 / (8 * 12) = 73
    // N/mm2 (left diagonal, combination 1, half to each plate), well below
    // f_y = 235; the plate check must be loaded, but far from 1.
    const double u = b.nw_blech_max.max_ausnutzung;
    EXPECT_GT(u, 0.01);
    EXPECT_LT(u, 1.0);
    EXPECT_EQ(b.nw_blech_max.lastfall, 0); // the larger forces
    // Hole bearing of the plates: sane and below 1.
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        EXPECT_GT(s[k].nw_lochleibung_max.max_ausnutzung, 0.0) << k;
        EXPECT_LT(s[k].nw_lochleibung_max.max_ausnutzung, 1.0) << k;
    }
    // The node's maximum stays that of the left diagonal's bolts (0.817136,
    // beispiel_test.cpp) or higher, and the node is verified.
    EXPECT_GE(m->max_ausnutzung, 0.817136 - 2e-6);
    EXPECT_LT(m->max_ausnutzung, 1.0);

    // The smoothing on the example's own mesh with the plate's sigma gives
    // the sums of the plain rule (every quadrature point against every
    // node) to 1e-12 of the largest value; checked for every 61st node, the
    // three stresses of combination 1 as values.
    ASSERT_GT(b.fem_smooth, 0.0);
    glaettung::Netz netz;
    netz.w = 3;
    for (const FEM_NETZKNOTEN& k : b.netzknoten) {
        netz.xy.insert(netz.xy.end(), {k.x, k.y});
        netz.werte.insert(netz.werte.end(), {k.werte[0][3], k.werte[0][4], k.werte[0][5]});
    }
    for (const FEM_NETZELEMENT& e : b.netzelemente)
        netz.dreiecke.push_back({e.k1, e.k2, e.k3});
    ASSERT_EQ(glaettung::glaetten(netz, b.fem_smooth), 1);
    std::vector<int> auswahl;
    for (size_t i = 0; i < b.netzknoten.size(); i += 61)
        auswahl.push_back(static_cast<int>(i));
    const std::vector<double> soll = glaettung::referenz(netz, b.fem_smooth, auswahl);
    for (size_t s = 0; s < auswahl.size(); ++s)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(netz.ergebnis[3 * static_cast<size_t>(auswahl[s]) + static_cast<size_t>(j)],
                        soll[3 * s + static_cast<size_t>(j)], glaettung::erlaubt(soll, 3, j))
                << "node " << auswahl[s] << " value " << j;
}

} // namespace
