// The report of the example component after the whole calculation with the
// real plate solver plavex: its structure, the check lines against the hand
// values of the fastener check, the verdict, the two plot files and the
// document rendered to PDF.

#include "report/bericht.h"

#include "annex/nad.h"
#include "core/meldung.h"
#include "model/projektdatei.h"
#include "core/startup.h"
#include "core/ttool.h"
#include "verification/femlauf.h"
#include "verification/verifikation.h"
#include "tests/gedruckte_zahlen.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::string Quelle(const std::string& rel)
{
    return std::string(KARN07_SOURCE_DIR) + "/" + rel;
}

std::string Lies(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs a program with an argument vector (no shell), its standard output
// into the file ausgabe when one is given; the exit code, -1 when it could
// not be run.
int Starte(const std::vector<std::string>& argumente, const std::string& ausgabe = "")
{
    std::vector<char*> argv;
    for (const std::string& a : argumente)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    if (!ausgabe.empty())
        posix_spawn_file_actions_addopen(&aktionen, 1, ausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int r = posix_spawnp(&pid, argv[0], &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (r != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The texts in order; the first one missing (or out of order) in *fehlt.
bool In_Reihenfolge(const std::string& doc, const std::vector<std::string>& texte, std::string* fehlt)
{
    size_t pos = 0;
    for (const std::string& t : texte) {
        const size_t p = doc.find(t, pos);
        if (p == std::string::npos) {
            *fehlt = t;
            return false;
        }
        pos = p + t.size();
    }
    return true;
}

size_t Anzahl(const std::string& doc, const std::string& text)
{
    size_t n = 0;
    for (size_t p = doc.find(text); p != std::string::npos; p = doc.find(text, p + text.size()))
        ++n;
    return n;
}

void Box_Schlucken(const QString&, const QString&) {}

class BerichtBeispielFem : public testing::Test {
protected:
    std::unique_ptr<KARN07_MODELL> m{new KARN07_MODELL};
    std::string ordner;
    std::string alter_ordner;
    std::string dokument;

    void SetUp() override
    {
        Set_Fehler_Box_Handler(Box_Schlucken);
        char muster[] = "/tmp/karn07_bericht_fem_XXXXXX";
        const char* d = mkdtemp(muster);
        ASSERT_NE(d, nullptr);
        ordner = d;
        char cwd[PATH_MAX];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        alter_ordner = cwd;
        // The plot files are written into the working folder.
        ASSERT_EQ(chdir(ordner.c_str()), 0);
        setenv("DATA", Quelle("examples/knoten1/DATA").c_str(), 1);
        setenv("DRAM", Quelle("examples/knoten1/DRAM").c_str(), 1);
        setenv("NUV_PRIVAT_DATAPATH", Quelle("examples/knoten1/DATA/7r-krn07").c_str(), 1);
        const std::string exec = ordner + "/exec";
        mkdir(exec.c_str(), 0700);
        mkdir((exec + "/7r-krn07").c_str(), 0700);
        ASSERT_EQ(symlink(KARN07_PLAVEX, (exec + "/7r-krn07/plavex").c_str()), 0);
        setenv("EXEC", exec.c_str(), 1);
        setenv("TEMP", ordner.c_str(), 1);
        unsetenv(FEM_LAUFZEIT_VARIABLE);
        std::snprintf(fem_base, DATEINAME_MAX, "%s/POS1_01_fem", ordner.c_str());
        Copy_String_Bounded(bauteil_id, "POS1", BAUTEIL_ID_MAX + 1);
        std::strcpy(short_title, " Beispielknoten");
        Init_Model_Defaults(*m);
        ASSERT_EQ(Read_Project_File(*m, Quelle("examples/knoten1/work/POS1_01.inp").c_str(), nullptr),
                  PROJEKT_GELESEN);
        ASSERT_NE(ec5_params, nullptr);
        ASSERT_EQ(ec5_params->na_deutschland, 1);

        // Every check, every load combination, the detailed fastener
        // tables and the spacing tables, and every plate result as table
        // and contour plot.
        m->nw_verbindungsmittel = m->nw_staebe = m->nw_blech = 1;
        m->sni_alle = 1;
        m->nw_vm_ausfuehrlich = 1;
        m->skizze_randabstaende = 1;
        for (int* o : {&m->blech_verf, &m->blech_norm, &m->blech_span, &m->blech_ausn,
                       &m->blech_verf_g, &m->blech_norm_g, &m->blech_span_g, &m->blech_ausn_g,
                       &m->blech_verf_t, &m->blech_norm_t, &m->blech_span_t, &m->blech_ausn_t})
            *o = 1;
        m->ergebnisse_gueltig = 0;
        dokument = ordner + "/POS1_01.ulx";
    }
    void TearDown() override
    {
        chdir(alter_ordner.c_str());
        Set_Fehler_Box_Handler(nullptr);
        fem_base[0] = 0;
        bauteil_id[0] = 0;
        for (const char* v : {"DATA", "DRAM", "EXEC", "NUV_PRIVAT_DATAPATH", "TEMP"})
            unsetenv(v);
        for (const char* n : {"/exec/7r-krn07/plavex", "/exec/7r-krn07", "/exec", "/POS1_01_fem.inp",
                              "/POS1_01_fem.net", "/POS1_01_fem.fem", "/POS1_01_fem.log", "/POS1_01_fem.lock",
                              "/POS1_01.ulx", "/POS101.SPF", "/POS102.SPF", "/POS1_01.pdf", "/POS1_01.txt"})
            ::remove((ordner + n).c_str());
        ::rmdir(ordner.c_str());
    }
};

// Hand values of the fastener check (EN 1995-1-1 8.2.3, 8.5.1.1; worked out
// in tests/verification/beispiel_test.cpp): bolts M12 in steel plates of
// 8 mm outside, force along the grain,
//   f_h,0,k = 0.082 (1 - 0.01 * 13) 350 = 24.969 N/mm2,
//   F_v,Rd = 2 * 0.9 * 8420.17 / 1.3 = 11658.70 N (k_mod 0.9, combination 1),
//            2 * 1.1 * 8420.17 / 1.3 = 14249.52 N (k_mod 1.1, combination 2),
//   U_max = U_n,ef = (N / 4) * 2 / (n_ef F_v,Rd), n_ef = 1.469548.
// The model is freshly read and never checked before: the report's own
// calculation distributes the forces onto the fasteners.
TEST_F(BerichtBeispielFem, ReportOfTheWholeCalculation)
{
    ASSERT_EQ(Bericht_Schreiben(*m, dokument.c_str(), 0, Bericht_Berechnen), 0);
    ASSERT_EQ(m->fem_fehler, 0) << Fem_Fehler_Text(m->fem_fehler);
    const std::string doc = Lies(dokument);
    ASSERT_FALSE(doc.empty());

    // Contents block first, then the sections in the order of the report.
    // Only the list's layout records stand before the contents block.
    ASSERT_NE(doc.find("#CONTENTS\n"), std::string::npos);
    EXPECT_LT(doc.find("#CONTENTS\n"), doc.find("#SHOW"));
    if (const char* kopie = std::getenv("KARN07_BERICHT_ULX"))
        std::ofstream(kopie, std::ios::binary) << doc;
    const std::string lk1 = "Eigengewicht + Schnee";
    const std::string lk2 = "Eigengewicht + Wind";
    std::vector<std::string> reihe = {
        "#CONTENTS\n  Beispielknoten \n",
        "Allgemeiner Holzsto\xE1\xCEr nach EC 5 - NA-Deutschland",
        "Eingabedaten", "Allgemeine Angaben", "Knotenblech", "Angeschlossene St\x84" "be",
        "Verbindungsmittel",
        // the two views, each a list graphic
        "Knotenpunkt", "#SHOWGRAFIC", "Knotenblech", "#SHOWGRAFIC",
        "Lastkombinationen (Bemessungsschnittgr\x94\xE1" "en)",
        "Ergebnisse alle Lastfallkombinationen",
        "Verbindungsmittel Gurt links", "Verbindungsmittel Gurt rechts", "Verbindungsmittel Stiel",
        "Verbindungsmittel Diagonale links", "Verbindungsmittel Diagonale rechts",
        "Ergebnisse St\x84" "be", "Gurt links\xCEr mit A\xCE\\n", "Diagonale rechts\xCEr mit A\xCE\\n",
        "Maximale Ausnutzung des Stabes",
        "Ergebnisse Knotenblech",
        // (the writer prints "\xFD" as a superscript 2) S235, t = 8 <= 40: f_y = 235, tau = 235 / sqrt(3) = 135.68;
        // gamma_M0 = 1.00 (EN 1993-1-1 6.1 and the German annex), the
        // accidental gamma_M of the EC5 set 1.00.
        "mit \xCC\xCE\\v,R,k\xCEr = 235.00 N/mm\xCE/2\xCEr, \xD6\xCE\\R,k\xCEr = 135.68 N/mm\xCE/2\xCEr, "
        "\xC0\xCE\\S/V\xCEr = 1.00, \xC0\xCE\\" "A\xCEr = 1.00",
        // per combination the contour plots, then the tables
        lk1, " 46 ", "#SHOWTABLE", "Ausnutzung des Knotenblechs",
        lk2, " 46 ", "#SHOWTABLE", "Ausnutzung des Knotenblechs",
        "Maximale Ausnutzung des Knotenblechs",
        "Lochleibungskr\x84" "fte Gurt links", "Lochleibungskr\x84" "fte Gurt rechts",
        "Lochleibungskr\x84" "fte Stiel", "Lochleibungskr\x84" "fte Diagonale links",
        "Lochleibungskr\x84" "fte Diagonale rechts", "Maximale Ausnutzung der Lochleibungskr\x84" "fte",
        "Zusammenfassung", "Gesamtausnutzung aller Nachweise"};
    std::string fehlt;
    EXPECT_TRUE(In_Reihenfolge(doc, reihe, &fehlt)) << "missing or out of order: " << fehlt;
    // One contour triangle record per mesh element in every plot drawn.
    const size_t dreiecke = Anzahl(doc, "\n 46 ");
    ASSERT_GT(m->knoten.blech.netzelemente.size(), 0u);
    EXPECT_EQ(dreiecke % m->knoten.blech.netzelemente.size(), 0u) << dreiecke;
    EXPECT_GE(dreiecke, 2 * m->knoten.blech.netzelemente.size());

    // The fastener check lines of every member and combination, in the
    // order of the report, with U_max from the hand values above.
    struct Case {
        const char* stab;
        const char* u1; // combination 1
        const char* u2; // combination 2
    } faelle[] = {
        {"Gurt links", "0.26", "0.11"},       // 4427.18 / 17133.01 = 0.2584; 2213.59 / 20940.35 = 0.1057
        {"Gurt rechts", "0.65", "0.27"},      // 11151.34 / 17133.01 = 0.6509; 5575.67 / 20940.35 = 0.2663
        {"Stiel", "0.23", "0.10"},            // 4000 / 17133.01 = 0.2335; 2000 / 20940.35 = 0.0955
        {"Diagonale links", "0.82", "0.33"},  // 14000 / 17133.01 = 0.8171; 7000 / 20940.35 = 0.3343
        {"Diagonale rechts", "0.58", "0.24"}, // 10000 / 17133.01 = 0.5837; 5000 / 20940.35 = 0.2388
    };
    const std::string zeile = "Maximale Ausnutzung der Verbindungsmittel U\xCE\\max\xCEr = ";
    std::vector<std::string> linien;
    for (const Case& c : faelle) {
        linien.push_back(std::string("Verbindungsmittel ") + c.stab);
        linien.push_back(lk1);
        linien.push_back(zeile + c.u1 + " \xF3 1 => \xCE" "bNachweis erf\x81llt");
        linien.push_back(lk2);
        linien.push_back(zeile + c.u2 + " \xF3 1 => \xCE" "bNachweis erf\x81llt");
    }
    EXPECT_TRUE(In_Reihenfolge(doc, linien, &fehlt)) << "missing or out of order: " << fehlt;
    // The detailed table cells: F_v,Rd = 11658.70 N -> 11.6587 kN and
    // 14249.52 N -> 14.2495 kN, f_h,0,k = 24.969 -> 24.97 N/mm2.
    EXPECT_NE(doc.find("11.6587"), std::string::npos);
    EXPECT_NE(doc.find("14.2495"), std::string::npos);
    EXPECT_NE(doc.find("24.97"), std::string::npos);

    // The verdict follows the check lines: every line satisfied, the total
    // below 1 and green.
    EXPECT_EQ(doc.find("nicht erf\x81llt"), std::string::npos);
    EXPECT_GE(m->max_ausnutzung, 0.817136 - 2e-6);
    EXPECT_LT(m->max_ausnutzung, 1.0);
    char summe[64];
    std::snprintf(summe, sizeof summe, "= %.3f \xF3 1 \x88 ", m->max_ausnutzung);
    EXPECT_NE(doc.find(summe), std::string::npos) << summe;
    EXPECT_NE(doc.find("\xCEHok."), std::string::npos);
    EXPECT_EQ(doc.find("\xCEHnicht ok."), std::string::npos);

    // Both plot files of the plan tool, named by the component id, end
    // with the end-of-information record.
    for (const char* name : {"/POS101.SPF", "/POS102.SPF"}) {
        const std::string plot = Lies(ordner + name);
        ASSERT_GT(plot.size(), 4u) << name;
        const size_t ende = plot.find_last_not_of("\r\n");
        ASSERT_NE(ende, std::string::npos);
        EXPECT_EQ(plot.substr(0, ende + 1).substr(ende + 1 - 4), "*EOI") << name;
    }

    // The document rendered to PDF: several pages, and the headings and a
    // check line come back as text.
    const std::string pdf = ordner + "/POS1_01.pdf";
    // The renderer runs with the leak check of the run, which fails it on a
    // leak of its own.
    ASSERT_EQ(Starte({KARN07_ULX2PDF, dokument, pdf}), 0);
    // One picture per contour plot keeps the file small (vector shadings
    // of every triangle made it gigabytes).
    struct stat st;
    ASSERT_EQ(stat(pdf.c_str(), &st), 0);
    EXPECT_LT(st.st_size, 50LL * 1024 * 1024);
    if (const char* kopie = std::getenv("KARN07_BERICHT_PDF"))
        Starte({"cp", pdf, kopie});
    const std::string info = ordner + "/POS1_01.txt";
    ASSERT_EQ(Starte({"pdfinfo", pdf}, info), 0);
    const std::string pdfinfo = Lies(info);
    const size_t p = pdfinfo.find("Pages:");
    ASSERT_NE(p, std::string::npos) << pdfinfo;
    EXPECT_GT(std::atoi(pdfinfo.c_str() + p + 6), 1) << pdfinfo;
    ASSERT_EQ(Starte({"pdftotext", "-layout", pdf, info}), 0);
    const std::string text = Lies(info);
    for (const char* t : {"Eingabedaten", "Ergebnisse alle Lastfallkombinationen", "Ergebnisse Knotenblech",
                          "Zusammenfassung", "Maximale Ausnutzung der Verbindungsmittel"})
        EXPECT_NE(text.find(t), std::string::npos) << t;
    // The contour plots' caption tables end with a second head and their
    // layout line; neither may come out as text under the titles.
    EXPECT_NE(text.find("Verformungen u"), std::string::npos);
    EXPECT_EQ(text.find("0 0 -1 -1"), std::string::npos);
}

TEST_F(BerichtBeispielFem, EveryKernelSetOfThePlateSolverPrintsTheSameReport)
{
    // The plate solver's elimination with each kernel set this processor
    // runs (PLAVEX_KERNELS, which the calculation hands on to plavex): the
    // reports of the whole calculation print the same, but for a number
    // whose last digit round-off moves by one.
    const struct {
        const char* name;
        bool hier;
    } saetze[] = {
        {"portable", true},
        {"avx2", __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")},
        {"avx512", __builtin_cpu_supports("avx512f") != 0},
    };
    std::vector<std::string> portabel;
    for (const auto& satz : saetze) {
        if (!satz.hier)
            continue;
        SCOPED_TRACE(satz.name);
        setenv("PLAVEX_KERNELS", satz.name, 1);
        m->ergebnisse_gueltig = 0;
        const int rc = Bericht_Schreiben(*m, dokument.c_str(), 0, Bericht_Berechnen);
        unsetenv("PLAVEX_KERNELS");
        ASSERT_EQ(rc, 0);
        ASSERT_EQ(m->fem_fehler, 0) << Fem_Fehler_Text(m->fem_fehler);
        ASSERT_GT(m->knoten.blech.nw_blech_max.max_ausnutzung, 0.01);
        const std::vector<std::string> woerter = gedruckt::Words(Lies(dokument));
        ASSERT_GT(woerter.size(), 1000u);
        if (portabel.empty()) {
            portabel = woerter;
            continue;
        }
        ASSERT_EQ(woerter.size(), portabel.size());
        const auto anders = gedruckt::Differing_Words(portabel, woerter);
        for (const auto& [i, einheiten] : anders) {
            EXPECT_GE(einheiten, 0.0) << "word " << i << ": " << portabel[i] << " / " << woerter[i];
            EXPECT_LE(einheiten, 1.0) << "word " << i << ": " << portabel[i] << " / " << woerter[i];
        }
        EXPECT_LT(anders.size(), 100u);
    }
}

// A plate analysis that fails (no solver installed) prints the failure with
// its reason, and the summary does not call the node ok although the
// fastener checks hold.
TEST_F(BerichtBeispielFem, FailedPlateAnalysisGivesItsReason)
{
    ::remove((ordner + "/exec/7r-krn07/plavex").c_str());
    ASSERT_EQ(Bericht_Schreiben(*m, dokument.c_str(), 0, Bericht_Berechnen), 0);
    ASSERT_EQ(m->fem_fehler, FEM_NICHT_GESTARTET);
    const std::string doc = Lies(dokument);
    if (const char* kopie = std::getenv("KARN07_BERICHT_ULX"))
        std::ofstream(kopie, std::ios::binary) << doc;
    std::string fehlt;
    EXPECT_TRUE(In_Reihenfolge(doc,
                               {"Ergebnisse Knotenblech",
                                "Nachweis konnte nicht gef\x81hrt werden, Fehler-Nr.: 1",
                                Fem_Fehler_Text(FEM_NICHT_GESTARTET), "Lochleibungskr\x84" "fte Gurt links",
                                "Zusammenfassung", "\xCEHnicht ok. !!"},
                               &fehlt))
        << fehlt;
    EXPECT_EQ(doc.find("\xCEHok."), std::string::npos);
    EXPECT_EQ(doc.find("Maximale Ausnutzung des Knotenblechs"), std::string::npos);
    // The verdict names the plate as not checked; no made-up utilisation
    // stands for it, neither in the summary nor anywhere else.
    EXPECT_NE(doc.find(", Nachweis Knotenblech nicht gef\x81hrt \x88 \xCE{C 1 230 0 0}\xCEHnicht ok. !!"),
              std::string::npos);
    EXPECT_EQ(doc.find("1000000"), std::string::npos);
    // Nor do the strengths of a check that did not run (they would read 0).
    EXPECT_EQ(doc.find("v,R,k"), std::string::npos);
    ASSERT_EQ(m->nachweise_offen.size(), 1u);
    EXPECT_LT(m->max_ausnutzung, 1.0e3);
}

// The example with its load table emptied: the input check refuses it, so
// the report writes no result line, says why and never "erfuellt"; the
// plate solver is not started.
TEST_F(BerichtBeispielFem, EmptyLoadTableGivesTheReasonAndNoResults)
{
    m->lasten.clear();
    ASSERT_EQ(Bericht_Schreiben(*m, dokument.c_str(), 0, Bericht_Berechnen), CAL_NACHWEISE_UNPLAUSIBEL);
    const std::string doc = Lies(dokument);
    std::string fehlt;
    EXPECT_TRUE(In_Reihenfolge(doc,
                               {"Eingabedaten", "Zusammenfassung",
                                "Die Nachweise konnten nicht gef\x81hrt werden \x88 \xCE{C 1 230 0 0}\xCEHnicht ok. !!",
                                "Fehler! keine Lastfallkombination vorhanden"},
                               &fehlt))
        << fehlt;
    for (const char* nie : {"erf\x81llt", "1000000", "Ergebnisse ", "Maximale Ausnutzung", "plavex", "\xCEHok."})
        EXPECT_EQ(doc.find(nie), std::string::npos) << nie;
    EXPECT_TRUE(m->nachweise.isEmpty());
    struct stat st;
    EXPECT_NE(stat((std::string(fem_base) + ".net").c_str(), &st), 0);
}

// A solver killed before it wrote its mesh: the report says so with the
// signal, not that the mesh could not be read (as it once did).
TEST_F(BerichtBeispielFem, KilledSolverIsNamedWithItsSignal)
{
    const std::string stellvertreter = ordner + "/exec/7r-krn07/plavex";
    ::remove(stellvertreter.c_str());
    {
        std::ofstream(stellvertreter) << "#!/bin/sh\nkill -KILL $$\n";
    }
    ASSERT_EQ(::chmod(stellvertreter.c_str(), 0700), 0);
    ASSERT_EQ(Bericht_Schreiben(*m, dokument.c_str(), 0, Bericht_Berechnen), 0);
    ASSERT_EQ(m->fem_fehler, FEM_SIGNAL);
    const std::string doc = Lies(dokument);
    std::string fehlt;
    EXPECT_TRUE(In_Reihenfolge(doc,
                               {"Ergebnisse Knotenblech", "Nachweis konnte nicht gef\x81hrt werden, Fehler-Nr.: 7",
                                Fem_Fehler_Text(FEM_SIGNAL), "plavex wurde durch das Signal 9 (SIGKILL) beendet.",
                                "Zusammenfassung", "\xCEHnicht ok. !!"},
                               &fehlt))
        << fehlt;
    EXPECT_EQ(doc.find(Fem_Fehler_Text(FEM_KEIN_NETZ)), std::string::npos);
}

// A post force of 1e300 kN in the project file: a finite number, which the
// project reader takes, but whose square in the fastener forces is
// infinite. The checks it reaches are not carried out, each with its
// reason; the plate solver is not started, as its model file cannot hold the
// forces; the verdict is "nicht ok"; and no "inf" or "nan" stands anywhere in
// the document (once "U = inf" and a bare "Fehler-Nr.: 8").
TEST_F(BerichtBeispielFem, ForceBeyondTheRangeOfTheChecks)
{
    std::string projekt = Lies(Quelle("examples/knoten1/work/POS1_01.inp"));
    const std::string stiel = " 2 0.000000 0.000000 8.000000 0.900000\n";
    ASSERT_EQ(Anzahl(projekt, stiel), 1u);
    projekt.replace(projekt.find(stiel), stiel.size(), " 2 0.000000 0.000000 1e300 0.900000\n");
    const std::string kopie = ordner + "/POS1_01.inp";
    std::ofstream(kopie, std::ios::binary) << projekt;
    std::unique_ptr<KARN07_MODELL> gelesen{new KARN07_MODELL};
    Init_Model_Defaults(*gelesen);
    ASSERT_EQ(Read_Project_File(*gelesen, kopie.c_str(), nullptr), PROJEKT_GELESEN);
    ::remove(kopie.c_str());
    ASSERT_EQ(gelesen->lasten.size(), m->lasten.size());
    EXPECT_EQ(gelesen->lasten[0].stab[STIEL].n_d, 1e300);
    m->lasten = gelesen->lasten;

    ASSERT_EQ(Bericht_Schreiben(*m, dokument.c_str(), 0, Bericht_Berechnen), 0);
    const std::string doc = Lies(dokument);
    if (const char* kopie_ulx = std::getenv("KARN07_BERICHT_ULX"))
        std::ofstream(kopie_ulx, std::ios::binary) << doc;
    EXPECT_EQ(m->fem_fehler, FEM_NICHT_ENDLICH);
    struct stat st;
    EXPECT_NE(stat((std::string(fem_base) + ".inp").c_str(), &st), 0);
    std::string fehlt;
    EXPECT_TRUE(In_Reihenfolge(doc,
                               {"Verbindungsmittel Stiel", "Ausnutzung der Verbindungsmittel nicht ermittelt",
                                NW_TEXT_NICHT_ENDLICH, "Ergebnisse Knotenblech",
                                "Nachweis konnte nicht gef\x81hrt werden, Fehler-Nr.: 9",
                                Fem_Fehler_Text(FEM_NICHT_ENDLICH), "plavex wurde nicht gestartet",
                                "Lochleibungskr\x84" "fte Stiel", "Ausnutzung der Lochleibungskr\x84" "fte nicht ermittelt",
                                NW_TEXT_NICHT_ENDLICH, "Zusammenfassung", "Nachweis Verbindungsmittel Stiel nicht gef\x81hrt",
                                "Nachweis Knotenblech nicht gef\x81hrt", "\xCEHnicht ok. !!"},
                               &fehlt))
        << fehlt;
    EXPECT_EQ(doc.find("\xCEHok."), std::string::npos);
    // No number that is not one: "inf", "-inf", "nan", "-nan" as a word of
    // their own (German words such as "infolge" hold the letters).
    for (const char* wort : {"inf", "nan", "INF", "NAN", "Inf", "NaN"}) {
        for (size_t p = doc.find(wort); p != std::string::npos; p = doc.find(wort, p + 1)) {
            const auto buchstabe = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
            const bool vorn = p > 0 && buchstabe(doc[p - 1]);
            const bool hinten = p + 3 < doc.size() && buchstabe(doc[p + 3]);
            EXPECT_TRUE(vorn || hinten) << doc.substr(p < 60 ? 0 : p - 60, 120);
        }
    }
    EXPECT_TRUE(std::isfinite(m->max_ausnutzung));
}

// A solver that ends with its own failure: the report's plate check gives
// its last line from the log, not only the log's name (the log may be
// empty, or the next run's by the time it is read).
TEST_F(BerichtBeispielFem, FailedSolverRunGivesTheSolversReason)
{
    const std::string stellvertreter = ordner + "/exec/7r-krn07/plavex";
    ::remove(stellvertreter.c_str());
    {
        std::ofstream(stellvertreter) << "#!/bin/sh\necho 'Gerade: Lot von Punkt 7 auf Linie 8: l=0.278286'\n"
                                         "echo 'Modelldatei: Abschnitt LOADCASES fehlt'\nexit 0\n";
    }
    ASSERT_EQ(::chmod(stellvertreter.c_str(), 0700), 0);
    ASSERT_EQ(Bericht_Schreiben(*m, dokument.c_str(), 0, Bericht_Berechnen), 0);
    ASSERT_EQ(m->fem_fehler, FEM_EXIT_CODE);
    const std::string doc = Lies(dokument);
    if (const char* kopie = std::getenv("KARN07_BERICHT_ULX"))
        std::ofstream(kopie, std::ios::binary) << doc;
    const std::string grund = "plavex endete mit dem Exit-Code 0 (Lauf fehlgeschlagen). Letzte Meldung in " + ordner +
                              "/POS1_01_fem.log: Modelldatei: Abschnitt LOADCASES fehlt";
    std::string fehlt;
    EXPECT_TRUE(In_Reihenfolge(doc,
                               {"Ergebnisse Knotenblech", "Nachweis konnte nicht gef\x81hrt werden, Fehler-Nr.: 8",
                                Fem_Fehler_Text(FEM_EXIT_CODE), grund, "Zusammenfassung", "\xCEHnicht ok. !!"},
                               &fehlt))
        << fehlt;
}

} // namespace

// The document writer of the preview and print actions (the slot
// Calculate_Print_Results of the model object, on the document named by
// list_file) on the freshly read example, with no check run before: it
// distributes the member forces itself, so the fastener tables carry the
// forces and the summary the governing utilisation. Worked out above:
// U = 14 000 / 17 133.01 = 0.8171 for the left diagonal in combination 1;
// the left chord's bolts carry N/4 = 8.854 / 4 = 2.21 kN each, F_v,Rd =
// 11.6587 kN.
// The example with its own options and "Skizze mit Vorzeicheichendefinition
// der Schnittgrößen" ticked: the report names the sketch of its layout
// (chord on both sides, post, both diagonals) as a symbol of the viewer's
// symbol folder, and the viewer, given the example's symbol folder, draws
// it under the heading of the load combinations instead of its stand-in
// frame.
TEST_F(BerichtBeispielFem, SignConventionSketchAboveTheLoadTables)
{
    *m = KARN07_MODELL();
    Init_Model_Defaults(*m);
    ASSERT_EQ(Read_Project_File(*m, Quelle("examples/knoten1/work/POS1_01.inp").c_str(), nullptr),
              PROJEKT_GELESEN);
    m->skizze_snidef = 1;
    m->ergebnisse_gueltig = 0;
    ASSERT_EQ(Bericht_Schreiben(*m, dokument.c_str(), 0, Bericht_Berechnen), 0);
    const std::string doc = Lies(dokument);
    if (const char* kopie = std::getenv("KARN07_BERICHT_ULX"))
        std::ofstream(kopie, std::ios::binary) << doc;
    // Block 5 x 3 cm, the picture from its top left corner.
    const std::string block = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5.000000 0 3.000000\n"
                              "27 0 3.000000 %FONT%\\snidef_Gges_Stiel_Dlinks_Drechts.ocm\n-1\n";
    const size_t b = doc.find(block);
    ASSERT_NE(b, std::string::npos);
    EXPECT_LT(doc.find("Lastkombinationen (Bemessungsschnittgr\x94\xE1" "en)"), b);

    const std::string pdf = ordner + "/POS1_01.pdf";
    setenv("FONT", Quelle("examples/knoten1/EXEC/FONT").c_str(), 1);
    const int gerendert = Starte({KARN07_ULX2PDF, dokument, pdf});
    unsetenv("FONT");
    ASSERT_EQ(gerendert, 0);
    const std::string info = ordner + "/POS1_01.txt";
    ASSERT_EQ(Starte({"pdfinfo", pdf}, info), 0);
    const std::string pdfinfo = Lies(info);
    const size_t p = pdfinfo.find("Pages:");
    ASSERT_NE(p, std::string::npos) << pdfinfo;
    const int seiten = std::atoi(pdfinfo.c_str() + p + 6);
    int seite = 0;
    for (int s = 1; s <= seiten && !seite; ++s) {
        ASSERT_EQ(Starte({"pdftotext", "-f", std::to_string(s), "-l", std::to_string(s), pdf, info}), 0);
        if (Lies(info).find("Lastkombinationen (Bemessungsschnittgr") != std::string::npos)
            seite = s;
    }
    ASSERT_GT(seite, 0);

    // The page at 200 pixels per inch: the sketch is 3 cm = 236.2 pixels
    // high, 0.9085 pixels for each of its 260, from the text area's left
    // edge at 2.5 cm = 196.9 pixels. Its wood and its red force arrows
    // cover its pixels 20 to 299 across and 35 to 200 down: from x = 196.9 +
    // 20 * 0.9085 = 215.0, 280 * 0.9085 = 254.4 pixels wide and 166 *
    // 0.9085 = 150.8 high (the scaled arrow tips blend into the white and
    // give a few pixels less); its 11135 wood pixels become about 9190.
    const std::string bild = ordner + "/seite";
    ASSERT_EQ(Starte({"pdftoppm", "-png", "-r", "200", "-f", std::to_string(seite), "-l", std::to_string(seite),
                      "-singlefile", pdf, bild}),
              0);
    const QImage png = QImage(QString::fromStdString(bild + ".png")).convertToFormat(QImage::Format_RGB32);
    ::remove((bild + ".png").c_str());
    ASSERT_FALSE(png.isNull());
    // Each channel within 30: the PDF may hold the picture with losses.
    auto nahe = [](QRgb p, QRgb c) {
        return std::abs(qRed(p) - qRed(c)) <= 30 && std::abs(qGreen(p) - qGreen(c)) <= 30
               && std::abs(qBlue(p) - qBlue(c)) <= 30;
    };
    int holz = 0, pfeil = 0;
    int x0 = png.width(), x1 = -1, y0 = png.height(), y1 = -1;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const QRgb c = png.pixel(x, y);
            const bool h = nahe(c, qRgb(222, 190, 140)), r = nahe(c, qRgb(200, 30, 30));
            holz += h;
            pfeil += r;
            if (h || r) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    EXPECT_GT(holz, 7500);
    EXPECT_LT(holz, 10500);
    EXPECT_GT(pfeil, 100);
    EXPECT_NEAR(x0, 215.0, 6);
    EXPECT_NEAR(x1 - x0 + 1, 254.4, 10);
    EXPECT_NEAR(y1 - y0 + 1, 150.8, 10);
}

TEST_F(BerichtBeispielFem, PreviewDocumentOfAFreshlyReadNode)
{
    static_cast<KARN07_MODELL&>(karn07_data) = *m;
    karn07_data.nw_blech = 0; // the plate's own test is the one above
    karn07_data.ergebnisse_gueltig = 0;
    Copy_String_Bounded(list_file, dokument.c_str(), DATEINAME_MAX);
    EXPECT_EQ(karn07_data.Calculate_Print_Results(0), 0);
    list_file[0] = 0;
    const std::string doc = Lies(dokument);
    EXPECT_NE(doc.find("= 0.817 \xF3 1 \x88 "), std::string::npos);
    EXPECT_NE(doc.find("\xCEHok."), std::string::npos);
    EXPECT_NE(doc.find("    2.21"), std::string::npos);
    EXPECT_NE(doc.find("11.6587"), std::string::npos);
    EXPECT_EQ(doc.find("U\xCE\\max\xCEr = 0.00 "), std::string::npos);
    static_cast<KARN07_MODELL&>(karn07_data) = KARN07_MODELL();
}
