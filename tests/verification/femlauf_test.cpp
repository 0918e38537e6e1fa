// The plate analysis run against a stand-in solver, the mesh and result
// readers, the sampling data, the smoothing and the plate check.

#include "verification/femlauf.h"

#include "annex/nad.h"
#include "materials/holzwerte.h"
#include "materials/matnamen.h"
#include "model/karn07data.h"
#include "core/message.h"
#include "core/startup.h"
#include "platform/dostext.h"
#include "verification/femlesen_intern.h"
#include "verification/femmodell.h"
#include "verification/fesmooth.h"
#include "glaettung_referenz.h"
#include "verification/verifikation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const std::string DATEN = std::string(KARN07_TEST_DIR) + "/data/fem/";

std::string temp_ordner()
{
    char muster[] = "/tmp/karn07_femlauf_XXXXXX";
    const char* d = mkdtemp(muster);
    return d ? d : "/tmp";
}

void schreiben(const std::string& pfad, const std::string& text)
{
    std::ofstream(pfad, std::ios::binary) << text;
}

bool vorhanden(const std::string& pfad)
{
    struct stat st;
    return ::lstat(pfad.c_str(), &st) == 0;
}

// Steel S235 without annex (DIN table: f_y = 240 N/mm2), t = 10 mm, no
// holes weakened (limit_fem_loch 0); two load combinations.
KARN07_MODELL beispiel_modell()
{
    KARN07_MODELL m;
    Init_Model_Defaults(m);
    m.lasten.resize(2);
    m.nw_blech = 1;
    m.knoten.blech.material = 12;
    m.knoten.blech.guete = 5;
    m.knoten.blech.form = 1;
    m.knoten.blech.t = 10.0;
    m.knoten.blech.fem_smooth = 0.0;
    m.knoten.blech.limit_fem_loch = 0.0;
    Check_Nachweise_Modell(m, nullptr);
    return m;
}

class FemLauf : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner = temp_ordner();
        const std::string exec = ordner + "/exec";
        mkdir(exec.c_str(), 0700);
        mkdir((exec + "/7r-krn07").c_str(), 0700);
        symlink(KARN07_FAKESOLVER, (exec + "/7r-krn07/plavex").c_str());
        setenv("EXEC", exec.c_str(), 1);
        setenv("FAKESOLVER_MODE", "ok", 1);
        setenv("FAKESOLVER_NET", (DATEN + "quadrat.net").c_str(), 1);
        setenv("FAKESOLVER_FEM", (DATEN + "quadrat.fem").c_str(), 1);
        unsetenv(FEM_LAUFZEIT_VARIABLE);
        std::snprintf(fem_base, DATEINAME_MAX, "%s/POS1_01_fem", ordner.c_str());
        // The hand values are those without annex sets (DIN steel table,
        // gamma_M0 = 1.0), whatever an earlier test activated.
        ec5 = ec5_params;
        ec3 = ec3_params;
        ec9 = ec9_params;
        ec5_params = nullptr;
        ec3_params = nullptr;
        ec9_params = nullptr;
    }
    void TearDown() override
    {
        unsetenv("FAKESOLVER_MODE");
        unsetenv("FAKESOLVER_MELDUNG");
        unsetenv(FEM_LAUFZEIT_VARIABLE);
        fem_base[0] = 0;
        ec5_params = ec5;
        ec3_params = ec3;
        ec9_params = ec9;
    }
    std::string ordner;
    EC5_PARAMETER* ec5 = nullptr;
    EC3_PARAMETER* ec3 = nullptr;
    EC9_PARAMETER* ec9 = nullptr;
};

// Hand values of the fixture, steel f_y,d = 240, tau_d = 240/sqrt(3) = 138.564:
// case 1 node 1: sigma_x 1200/10 = 120: von Mises 120/240 = 0.5; D = 60,
//   R = 60 > |tau| = 0: u_fv = 60/138.564 = 0.43301; P = 60 + 60 = 120 <= 120.
// nodes 2, 3: pure shear +-50: u_p = sqrt(3) 50/240 = 0.36084, u_fv 0,
//   u_sigma = 50/240 = 0.20833, whatever the sign of tau.
// node 4: sigma_x = sigma_y = -100: sigma_v0 = 100, P = 100 + 100 = 200 >
//   100: u_sigma = 200/240 = 0.83333 governs.
// case 2 node 1: 2400/10 = 240: u_p = 1.0.
TEST_F(FemLauf, PlateUtilisationFromTheStandInSolver)
{
    KARN07_MODELL m = beispiel_modell();
    ASSERT_EQ(Nachweis_Blech(m, 1), 0);
    const KARN07_BLECH& b = m.knoten.blech;
    ASSERT_EQ(b.netzknoten.size(), 4u);
    ASSERT_EQ(b.fem_ergebnisse.size(), 2u);
    const FEM_LASTFALL_ERGEBNIS& e = b.fem_ergebnisse[0];
    EXPECT_DOUBLE_EQ(e.f_y_d, 240.0);
    EXPECT_NEAR(e.tau_d, 138.5641, 1e-4);
    struct Case {
        int knoten;
        double u_p, u_fv, u_sigma;
    } faelle[] = {
        {0, 0.5, 0.4330127, 0.0},
        {1, 0.3608439, 0.0, 0.2083333},
        {2, 0.3608439, 0.0, 0.2083333},
        {3, 0.8333333, 0.0, 0.8333333},
    };
    for (const Case& c : faelle) {
        const FEM_KNOTEN_ERGEBNIS& r = e.knoten[static_cast<size_t>(c.knoten)];
        EXPECT_NEAR(r.u_p, c.u_p, 1e-6) << c.knoten;
        EXPECT_NEAR(r.u_fv, c.u_fv, 1e-6) << c.knoten;
        EXPECT_NEAR(r.u_sigma, c.u_sigma, 1e-6) << c.knoten;
        EXPECT_NEAR(b.netzknoten[static_cast<size_t>(c.knoten)].werte[0][7], c.u_p, 1e-6);
    }
    EXPECT_NEAR(e.max_ausnutzung, 0.8333333, 1e-6);
    EXPECT_EQ(e.knoten_max, 3);
    // Node 2 displacement (0.3, -0.4): |u| = 0.5; principal stresses of
    // node 4 are -100 twice: |sigma| max 100 (node 1: 120 is larger).
    EXPECT_NEAR(b.fem_max_verschiebung[0], 0.5, 1e-12);
    EXPECT_NEAR(b.fem_max_hauptspannung[0], 120.0, 1e-9);
    EXPECT_EQ(e.lager_punkt, 1);
    EXPECT_DOUBLE_EQ(e.lager_werte[1], -2.5);
    EXPECT_NEAR(b.nw_blech_max.max_ausnutzung, 1.0, 1e-12);
    EXPECT_EQ(b.nw_blech_max.lastfall, 1);
    EXPECT_DOUBLE_EQ(b.nw_blech_max.f_y_k, 240.0);
    // Extremes of sigma_x (index 3) over the nodes of case 1: 120 and -100.
    EXPECT_DOUBLE_EQ(b.fem_max_werte[0][3], 120.0);
    EXPECT_DOUBLE_EQ(b.fem_min_werte[0][3], -100.0);
    EXPECT_EQ(b.fem_lastfall_aufbereitet, -1);
}

TEST_F(FemLauf, EveryFailureIsReportedAndNeverLeavesTheNodeGreen)
{
    const std::string basis = std::string(fem_base);
    struct Case {
        const char* modus;
        const char* netz;
        const char* ergebnis;
        bool ohne_exec;
        int code;
        std::string grund; // what fem_fehler_grund says (8-bit)
    } faelle[] = {
        {"ok", "quadrat.net", "quadrat.fem", true, FEM_NICHT_GESTARTET,
         ordner + "/fehlt/7r-krn07/plavex: Datei oder Ordner nicht vorhanden"},
        {"schlafen", "quadrat.net", "quadrat.fem", false, FEM_NICHT_BEENDET,
         "plavex wurde nach 1 s Laufzeit beendet (KARN07_PLAVEX_TIMEOUT)."},
        {"ohne_netz", "quadrat.net", "quadrat.fem", false, FEM_KEIN_NETZ,
         basis + ".net: Datei oder Ordner nicht vorhanden"},
        {"ok", "abgeschnitten.net", "quadrat.fem", false, FEM_KEIN_NETZ,
         basis + ".net: Datei unvollst\x84ndig oder fehlerhaft"},
        {"ohne_ergebnis", "quadrat.net", "quadrat.fem", false, FEM_KEINE_ERGEBNISSE,
         basis + ".fem: Datei oder Ordner nicht vorhanden"},
        {"ok", "quadrat.net", "ohne_lastfall2.fem", false, FEM_ERGEBNISSE_FEHLERHAFT,
         basis + ".fem: Datei unvollst\x84ndig oder fehlerhaft"},
        {"ok", "quadrat.net", "kurze_zeile.fem", false, FEM_ERGEBNISSE_FEHLERHAFT,
         basis + ".fem: Datei unvollst\x84ndig oder fehlerhaft"},
        // How the solver ended counts before its files: once a killed
        // solver was reported as a mesh that could not be read, and one
        // that reported its own failure as whatever its files showed.
        {"signal", "quadrat.net", "quadrat.fem", false, FEM_SIGNAL,
         "plavex wurde durch das Signal 9 (SIGKILL) beendet."},
        {"halb_signal", "quadrat.net", "quadrat.fem", false, FEM_SIGNAL,
         "plavex wurde durch das Signal 9 (SIGKILL) beendet."},
        {"fehlschlag", "quadrat.net", "quadrat.fem", false, FEM_EXIT_CODE,
         "plavex endete mit dem Exit-Code 0 (Lauf fehlgeschlagen). Keine Meldung von plavex: " + basis +
             ".log ist leer."},
        // plavex ends with 1 or 0 only: another code is not its end.
        {"fehlercode", "quadrat.net", "quadrat.fem", false, FEM_EXIT_CODE,
         "plavex endete mit dem unerwarteten Exit-Code 3. Keine Meldung von plavex: " + basis + ".log ist leer."},
        {"ok", "quadrat.net", "quadrat.fem", false, FEM_OK, ""},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(std::string(c.modus) + " " + c.netz + " " + c.ergebnis);
        // Only the sleeping solver is to run into the limit; the others get
        // time enough to start and copy their files on a loaded machine.
        const bool schlaeft = std::string(c.modus) == "schlafen";
        setenv(FEM_LAUFZEIT_VARIABLE, schlaeft ? "1" : "120", 1);
        setenv("FAKESOLVER_MODE", c.modus, 1);
        setenv("FAKESOLVER_NET", (DATEN + c.netz).c_str(), 1);
        setenv("FAKESOLVER_FEM", (DATEN + c.ergebnis).c_str(), 1);
        if (c.ohne_exec)
            setenv("EXEC", (ordner + "/fehlt").c_str(), 1);
        else
            setenv("EXEC", (ordner + "/exec").c_str(), 1);
        KARN07_MODELL m = beispiel_modell();
        m.max_ausnutzung = 0.2;
        m.fem_fehler_grund = "von vorher";
        // A previous run's results must not survive a failed one.
        m.knoten.blech.fem_ergebnisse.resize(1);
        EXPECT_EQ(Nachweis_Blech(m, 1), c.code);
        EXPECT_EQ(m.fem_fehler, c.code);
        EXPECT_EQ(m.fem_fehler_grund, c.grund);
        // The failed plate gives no utilisation: the node's maximum stays
        // that of the checks before it.
        EXPECT_EQ(m.max_ausnutzung, 0.2);
        if (c.code != FEM_OK) {
            EXPECT_TRUE(m.knoten.blech.fem_ergebnisse.empty());
            EXPECT_STRNE(Fem_Fehler_Text(c.code), "");
        } else {
            EXPECT_EQ(m.knoten.blech.fem_ergebnisse.size(), 2u);
        }
    }
}

// A solver that the calculation ended at its time limit, or that was killed,
// leaves neither its scratch file (gigabytes for a fine mesh) nor the mesh
// or the result file of its unfinished run; the model file and the log,
// which say what was calculated and what happened, stay.
TEST_F(FemLauf, EndedSolverLeavesNoScratchMeshOrResultFile)
{
    const std::string basis = std::string(fem_base);
    struct Case {
        const char* modus;
        const char* limit;
        int code;
    } faelle[] = {
        {"haengt", "1", FEM_NICHT_BEENDET},
        {"halb_signal", "120", FEM_SIGNAL},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.modus);
        setenv(FEM_LAUFZEIT_VARIABLE, c.limit, 1);
        setenv("FAKESOLVER_MODE", c.modus, 1);
        KARN07_MODELL m = beispiel_modell();
        EXPECT_EQ(Nachweis_Blech(m, 1), c.code);
        for (const char* rest : {".ooc", ".net", ".fem", ".fem.tmp"})
            EXPECT_FALSE(vorhanden(basis + rest)) << rest;
        EXPECT_TRUE(vorhanden(basis + ".inp"));
        EXPECT_TRUE(vorhanden(basis + ".log"));
    }
    // The scratch file of a solver killed outright in an earlier run goes
    // before the next one starts, with the other exchange files.
    schreiben(basis + ".ooc", "columns");
    setenv(FEM_LAUFZEIT_VARIABLE, "120", 1);
    setenv("FAKESOLVER_MODE", "ok", 1);
    KARN07_MODELL m = beispiel_modell();
    EXPECT_EQ(Nachweis_Blech(m, 1), FEM_OK);
    EXPECT_FALSE(vorhanden(basis + ".ooc"));
}

// A time limit that is not a whole number of seconds is neither taken as
// the default nor silently ignored: no solver starts and the plate check
// says why, with the value.
TEST_F(FemLauf, InvalidTimeLimitIsRefusedWithItsValue)
{
    const std::string basis = std::string(fem_base);
    for (const char* wert : {"abc", "0", "1.5", "10 min", "600 abc"}) {
        SCOPED_TRACE(wert);
        setenv(FEM_LAUFZEIT_VARIABLE, wert, 1);
        KARN07_MODELL m = beispiel_modell();
        EXPECT_EQ(Nachweis_Blech(m, 1), FEM_NICHT_GESTARTET);
        EXPECT_EQ(m.fem_fehler_grund, std::string("KARN07_PLAVEX_TIMEOUT = \"") + wert +
                                          "\" ist ung\x81ltig: erwartet wird eine ganze Zahl von Sekunden "
                                          "gr\x94\xE1" "er 0; plavex wurde nicht gestartet.");
        EXPECT_FALSE(vorhanden(basis + ".net"));
        EXPECT_FALSE(vorhanden(basis + ".fem"));
    }
}

// What the solver prints (the mesher's notes on its output, errors on the
// error output) goes to its log beside the exchange files, not to the
// console of the window; the log of an earlier run does not survive.
TEST_F(FemLauf, SolverMessagesGoToItsLogNotToTheConsole)
{
    const std::string log = std::string(fem_base) + ".log";
    schreiben(log, "von vorher\n");
    const char* meldung = "Gerade: Lot von Punkt 7 auf Linie 8: l=0.278286";
    setenv("FAKESOLVER_MELDUNG", meldung, 1);
    for (const char* modus : {"ok", "fehlschlag"}) {
        SCOPED_TRACE(modus);
        setenv("FAKESOLVER_MODE", modus, 1);
        KARN07_MODELL m = beispiel_modell();
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        Nachweis_Blech(m, 1);
        const std::string aus = testing::internal::GetCapturedStdout();
        const std::string fehler = testing::internal::GetCapturedStderr();
        EXPECT_EQ(aus.find(meldung), std::string::npos) << aus;
        EXPECT_EQ(fehler.find(meldung), std::string::npos) << fehler;
        std::ifstream f(log);
        std::stringstream text;
        text << f.rdbuf();
        EXPECT_EQ(text.str(), std::string(meldung) + "\nFehler: " + meldung + "\n");
    }
    // A solver that cannot be started leaves no messages of an earlier run
    // (the log may be there, empty: it is opened for the child before the
    // program is looked up).
    schreiben(log, "von vorher\n");
    setenv("EXEC", (ordner + "/fehlt").c_str(), 1);
    KARN07_MODELL m = beispiel_modell();
    // The plate check names the solver that did not start; the start
    // itself says nothing beside it (no box of the environment's screen).
    testing::internal::CaptureStderr();
    EXPECT_EQ(Nachweis_Blech(m, 1), FEM_NICHT_GESTARTET);
    const std::string konsole = testing::internal::GetCapturedStderr();
    EXPECT_EQ(konsole.find("kann nicht gestartet werden"), std::string::npos) << konsole;
    std::ifstream f(log);
    std::stringstream text;
    text << f.rdbuf();
    EXPECT_EQ(text.str(), "");
}

// A failed plate run says why in the plate check itself: the solver's own
// last line from its log, or, where the log holds none, the log and the
// system's reason; the solver gets the program's folders, also those whose
// variable is not set. Once the check said only "siehe seine Meldungen in
// ..._fem.log", a log that a full disk had left empty or that the next run
// replaced, and a solver started without DRAM, TEMP or DATA refused to run.
TEST_F(FemLauf, FailedRunSaysWhyInThePlateCheck)
{
    const std::string basis = std::string(fem_base);
    const std::string log = basis + ".log";
    const char* fehlt = "Modelldatei: keine Linien (Abschnitt LINES)";
    std::string lang(300, 'x');
    struct Case {
        const char* modus;
        const char* meldung;             // the solver's line, nullptr for none
        std::vector<const char*> ohne;   // variables not set for the program
        bool log_ist_ordner;             // the log cannot be created
        int code;
        std::string grund;
    } faelle[] = {
        {"fehlschlag", fehlt, {}, false, FEM_EXIT_CODE,
         "plavex endete mit dem Exit-Code 0 (Lauf fehlgeschlagen). Letzte Meldung in " + log + ": Fehler: " +
             fehlt},
        {"fehlercode", fehlt, {}, false, FEM_EXIT_CODE,
         "plavex endete mit dem unerwarteten Exit-Code 3. Letzte Meldung in " + log + ": Fehler: " + fehlt},
        // A line of any length stays one line of the report.
        {"fehlschlag", lang.c_str(), {}, false, FEM_EXIT_CODE,
         "plavex endete mit dem Exit-Code 0 (Lauf fehlgeschlagen). Letzte Meldung in " + log + ": Fehler: " +
             lang.substr(0, FEM_LOG_ZEILE_MAX - 3 - 8) + "..."},
        {"fehlschlag", nullptr, {}, false, FEM_EXIT_CODE,
         "plavex endete mit dem Exit-Code 0 (Lauf fehlgeschlagen). Keine Meldung von plavex: " + log +
             " ist leer."},
        // The log cannot be made: it is named with the reason, the solver is
        // not taken for missing.
        {"ok", nullptr, {}, true, FEM_NICHT_GESTARTET, log + ": ist ein Ordner"},
        // The stand-in refuses as plavex does when a folder is not set.
        {"umgebung", nullptr, {"DRAM", "TEMP", "DATA"}, false, FEM_OK, ""},
        {"umgebung", nullptr, {"TEMP", "TMPDIR"}, false, FEM_OK, ""},
    };
    // The folders of the other tests come back at the end.
    struct Variable {
        const char* name;
        bool gesetzt;
        std::string wert;
    } vorher[] = {{"DRAM", false, ""}, {"TEMP", false, ""}, {"DATA", false, ""}, {"TMPDIR", false, ""}};
    for (Variable& v : vorher)
        if (const char* w = std::getenv(v.name)) {
            v.gesetzt = true;
            v.wert = w;
        }
    setenv(FEM_LAUFZEIT_VARIABLE, "120", 1);
    for (const Case& c : faelle) {
        SCOPED_TRACE(std::string(c.modus) + " " + (c.meldung ? c.meldung : "-"));
        setenv("FAKESOLVER_MODE", c.modus, 1);
        if (c.meldung)
            setenv("FAKESOLVER_MELDUNG", c.meldung, 1);
        else
            unsetenv("FAKESOLVER_MELDUNG");
        for (const char* v : {"DRAM", "TEMP", "DATA"})
            setenv(v, ordner.c_str(), 1);
        for (const char* v : c.ohne)
            unsetenv(v);
        std::remove(log.c_str());
        if (c.log_ist_ordner) {
            mkdir(log.c_str(), 0700);
            schreiben(log + "/belegt", "x");
        }
        KARN07_MODELL m = beispiel_modell();
        EXPECT_EQ(Nachweis_Blech(m, 1), c.code);
        EXPECT_EQ(m.fem_fehler_grund, c.grund);
        if (c.log_ist_ordner) {
            std::remove((log + "/belegt").c_str());
            rmdir(log.c_str());
        }
    }
    unsetenv("FAKESOLVER_MELDUNG");
    for (const Variable& v : vorher)
        if (v.gesetzt)
            setenv(v.name, v.wert.c_str(), 1);
        else
            unsetenv(v.name);
}

// A log without a line: its reason is the system's, for a disk that is full
// (the solver could create its log but not write into it) or a log that
// cannot be read or written; an empty writable log stays empty.
TEST_F(FemLauf, LogWithoutALineNamesTheSystemsReason)
{
    const std::string leer = ordner + "/leer.log";
    const std::string gesperrt = ordner + "/gesperrt.log";
    schreiben(leer, "");
    schreiben(gesperrt, "");
    chmod(gesperrt.c_str(), 0);
    const std::string blank = ordner + "/blank.log";
    schreiben(blank, "\n  \r\n\t\n");
    // The path's bytes are those of the local encoding, the line is the
    // program's 8-bit text.
    const std::string umlaut = ordner + "/K\xC3\xA4se_01_fem.log";
    schreiben(umlaut, "");
    struct Case {
        std::string log;
        bool braucht_rechte; // root may write any file
        std::string grund;
    } faelle[] = {
        {"/dev/full", false, "Keine Meldung von plavex: /dev/full: kein Speicherplatz."},
        {ordner + "/fehlt.log", false,
         "Keine Meldung von plavex: " + ordner + "/fehlt.log: Datei oder Ordner nicht vorhanden."},
        {leer, false, "Keine Meldung von plavex: " + leer + " ist leer."},
        {blank, false, "Keine Meldung von plavex: " + blank + " ist leer."},
        {umlaut, false, "Keine Meldung von plavex: " + ordner + "/K\x84se_01_fem.log ist leer."},
        {gesperrt, true, "Keine Meldung von plavex: " + gesperrt + ": keine Leseberechtigung."},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.log);
        if (c.braucht_rechte && geteuid() == 0)
            continue;
        EXPECT_EQ(Fem_Log_Grund(c.log), c.grund);
    }
    struct stat st;
    ASSERT_EQ(stat(leer.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0);
    // The last line that is not blank, without its control characters
    // and without the document's format-code byte.
    schreiben(leer, "Gerade: Lot von Punkt 7 auf Linie 8: l=0.278286\n  Netz\xCE" "datei\tfehlt \r\n\n \n");
    EXPECT_EQ(Fem_Log_Grund(leer), "Letzte Meldung in " + leer + ": Netz?datei fehlt");
}

// A second plate run of the same component (another window of it, the same
// working folder and base name) is refused before it touches a file while
// the first holds the lock; a lock whose holder was killed is free.
TEST_F(FemLauf, SecondRunOfTheComponentIsRefusedBeforeItStarts)
{
    const std::string basis = std::string(fem_base);
    setenv(FEM_LAUFZEIT_VARIABLE, "120", 1);
    // The files of the other window's run.
    schreiben(basis + ".inp", "andere Rechnung");
    schreiben(basis + ".log", "andere Meldungen\n");
    const int fd = open((basis + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    {
        KARN07_MODELL m = beispiel_modell();
        EXPECT_EQ(Nachweis_Blech(m, 1), FEM_NICHT_GESTARTET);
        EXPECT_EQ(m.fem_fehler_grund, "Das Knotenblech dieses Bauteils wird gerade in einem anderen Fenster "
                                      "berechnet (" + basis + ".lock ist gesperrt); plavex wurde nicht gestartet. "
                                      "Nach dem Ende jener Berechnung erneut rechnen.");
        EXPECT_TRUE(m.knoten.blech.fem_ergebnisse.empty());
        std::ifstream inp(basis + ".inp"), log(basis + ".log");
        std::stringstream a, b;
        a << inp.rdbuf();
        b << log.rdbuf();
        EXPECT_EQ(a.str(), "andere Rechnung");
        EXPECT_EQ(b.str(), "andere Meldungen\n");
    }
    close(fd);
    // A holder killed outright leaves no lock behind.
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        const int k = open((basis + ".lock").c_str(), O_RDWR);
        if (k < 0 || flock(k, LOCK_EX | LOCK_NB) != 0)
            _exit(3);
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status));
    KARN07_MODELL m = beispiel_modell();
    EXPECT_EQ(Nachweis_Blech(m, 1), FEM_OK) << m.fem_fehler_grund;
    // The run gave its lock back: another window may calculate now.
    const int danach = open((basis + ".lock").c_str(), O_RDWR);
    ASSERT_GE(danach, 0);
    EXPECT_EQ(flock(danach, LOCK_EX | LOCK_NB), 0);
    close(danach);
}

// The model file that cannot be written names itself and the reason.
TEST_F(FemLauf, ModelFileThatCannotBeWrittenIsNamed)
{
    const std::string basis = ordner + "/fehlt/POS1_01_fem";
    std::snprintf(fem_base, DATEINAME_MAX, "%s", basis.c_str());
    KARN07_MODELL m = beispiel_modell();
    EXPECT_EQ(Nachweis_Blech(m, 1), FEM_MODELL_UNGUELTIG);
    EXPECT_EQ(m.fem_fehler_grund, basis + ".inp: Datei oder Ordner nicht vorhanden");
}

// A plate model that fails its validation is not solved: the solver would
// only compute a wrong plate. A rectangular plate of no width has no
// area, which the validation of the model file refuses.
TEST_F(FemLauf, ModelThatFailsValidationIsNotSolved)
{
    setenv(FEM_LAUFZEIT_VARIABLE, "120", 1);
    KARN07_MODELL m = beispiel_modell();
    m.knoten.blech.form = 0;
    m.knoten.blech.b = 0.0;
    m.knoten.blech.h = 300.0;
    Check_Nachweise_Modell(m, nullptr);
    m.max_ausnutzung = 0.2;
    m.knoten.blech.fem_ergebnisse.resize(1);
    Set_Message_Mode(3);
    EXPECT_EQ(Nachweis_Blech(m, 1), FEM_MODELL_UNGUELTIG);
    Set_Message_Mode(0);
    EXPECT_EQ(m.fem_fehler, FEM_MODELL_UNGUELTIG);
    EXPECT_EQ(m.max_ausnutzung, 0.2);
    EXPECT_TRUE(m.knoten.blech.fem_ergebnisse.empty());
    // The model was written and read back ("Kapitel AREAS: Eine Fläche
    // ist kleiner als 0.005 m²"); the stand-in solver, which would have
    // succeeded, never ran: it would have left its mesh beside the model.
    struct stat st;
    EXPECT_EQ(stat((std::string(fem_base) + ".inp").c_str(), &st), 0);
    EXPECT_NE(stat((std::string(fem_base) + ".net").c_str(), &st), 0);
    EXPECT_STRNE(Fem_Fehler_Text(FEM_MODELL_UNGUELTIG), "");
}

TEST_F(FemLauf, DriverListsThePlateOnlyAfterASuccessfulRun)
{
    KARN07_MODELL m = beispiel_modell();
    m.nw_verbindungsmittel = 0;
    m.nw_staebe = 0;
    Cal_Nachweise_Modell(m, 1);
    EXPECT_EQ(m.fem_fehler, 0);
    EXPECT_TRUE(m.nachweise.contains(QString::fromUtf8("Tragf\xC3\xA4higkeit Knotenblech")));

    setenv("FAKESOLVER_MODE", "ohne_netz", 1);
    KARN07_MODELL f = beispiel_modell();
    f.nw_verbindungsmittel = 0;
    f.nw_staebe = 0;
    Cal_Nachweise_Modell(f, 1);
    EXPECT_EQ(f.fem_fehler, FEM_KEIN_NETZ);
    EXPECT_FALSE(f.nachweise.contains(QString::fromUtf8("Tragf\xC3\xA4higkeit Knotenblech")));
    // The plate stands among the checks not carried out, with its reason,
    // at its place before the hole bearing, which still ran.
    ASSERT_EQ(f.nachweise_offen.size(), 1u);
    EXPECT_EQ(f.nachweise_offen[0].name, QString::fromUtf8("Tragf\xC3\xA4higkeit Knotenblech"));
    EXPECT_EQ(f.nachweise_offen[0].stelle, 0);
    EXPECT_TRUE(f.nachweise_offen[0].grund.contains(QStringLiteral("das FE-Netz konnte nicht gelesen werden")))
        << f.nachweise_offen[0].grund.toStdString();
    ASSERT_FALSE(f.nachweise.isEmpty());
    EXPECT_TRUE(f.nachweise[0].startsWith(QStringLiteral("Lochleibung ")));
    // No made-up utilisation stands for the plate: the maximum is that of
    // the hole bearing.
    double groesste = 0.0;
    for (double a : f.nachweise_ausnutzung)
        groesste = std::max(groesste, a);
    EXPECT_EQ(f.max_ausnutzung, groesste);
    EXPECT_LT(f.max_ausnutzung, 100.0);
    // A new calculation that succeeds leaves nothing open.
    setenv("FAKESOLVER_MODE", "ok", 1);
    f.ergebnisse_gueltig = 0;
    Cal_Nachweise_Modell(f, 1);
    EXPECT_TRUE(f.nachweise_offen.empty());
}

// The hole bearing belongs to metal plates: a panel plate is checked by its
// own plate check and by the panel's embedment in the fastener check, and
// lists no hole bearing at all (once "Lochleibung" of every member stood
// at 999 % beside it). A plate without design strength is listed as not
// carried out, with its reason. The node's maximum is always the largest
// check that ran.
TEST_F(FemLauf, PanelPlateHasNoHoleBearing)
{
    const QString blech = QString::fromUtf8("Tragf\xC3\xA4higkeit Knotenblech");
    struct Case {
        const char* name;
        int material, guete;
        bool lochleibung; // hole-bearing names listed
        bool blech_offen; // the plate check could not be carried out
    } cases[] = {
        {"stahl", 12, 5, true, false},
        {"sperrholz", 6, 0, false, false},
        {"osb", 4, 1, false, false},
        // Furnierschichtholz is no panel and no metal: the plate check has
        // no strength for it.
        {"furnierschichtholz", 13, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KARN07_MODELL m = beispiel_modell();
        m.knoten.blech.material = c.material;
        m.knoten.blech.guete = c.guete;
        m.nw_verbindungsmittel = 0;
        m.nw_staebe = 0;
        m.ergebnisse_gueltig = 0;
        ASSERT_EQ(Cal_Nachweise_Modell(m, 1), 0);
        int lochleibung = 0;
        for (const QString& n : m.nachweise)
            lochleibung += n.startsWith(QStringLiteral("Lochleibung ")) ? 1 : 0;
        for (const NACHWEIS_OFFEN& o : m.nachweise_offen)
            lochleibung += o.name.startsWith(QStringLiteral("Lochleibung ")) ? 1 : 0;
        EXPECT_EQ(lochleibung > 0, c.lochleibung) << m.nachweise.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(m.nachweise.contains(blech), !c.blech_offen);
        if (c.blech_offen) {
            ASSERT_EQ(m.nachweise_offen.size(), 1u);
            EXPECT_EQ(m.nachweise_offen[0].name, blech);
            EXPECT_EQ(m.nachweise_offen[0].grund, dos_to_qstring(Fem_Fehler_Text(FEM_KEINE_FESTIGKEIT)));
        } else {
            EXPECT_TRUE(m.nachweise_offen.empty());
        }
        double groesste = 0.0;
        for (double a : m.nachweise_ausnutzung)
            groesste = std::max(groesste, a);
        EXPECT_EQ(m.max_ausnutzung, groesste);
        if (!c.blech_offen)
            EXPECT_EQ(m.max_ausnutzung, m.knoten.blech.nw_blech_max.max_ausnutzung);
    }
}

// The fixture's plate of a panel material in service class 1, the plate
// check alone; combination 1 medium-term (class 2), combination 2
// instantaneous (class 4).
KARN07_MODELL platten_modell(int material, int guete, double t)
{
    KARN07_MODELL m = beispiel_modell();
    m.knoten.blech.material = material;
    m.knoten.blech.guete = guete;
    m.knoten.blech.t = t;
    m.knoten.blech.nkl = 1;
    m.lasten[0].klasse = 2;
    m.lasten[1].klasse = 4;
    m.nw_verbindungsmittel = 0;
    m.nw_staebe = 0;
    m.ergebnisse_gueltig = 0;
    return m;
}

// The panel's strengths in its plane. Without annex sets gamma_M = 1.3;
// k_mod of LVL and plywood in service class 1: 0.8 (medium-term, class 2)
// and 1.1 (instantaneous, class 4); each design value is k_mod f_k / 1.3.
// LVL: f_t,0, f_c,0 and the panel shear f_v of the in-plane row, f_c,90 its
// fifth value (edgewise), f_t,90 the declared edgewise value. Plywood
// F20/10: along the face grain f_t 9, f_c 15, f_v 3.5, across it f_t 7,
// f_c 10 N/mm2.
TEST_F(FemLauf, PanelPlateStrengthsInThePlane)
{
    const QString blech = QString::fromUtf8("Tragf\xC3\xA4higkeit Knotenblech");
    struct Case {
        const char* name;
        int material, guete;
        double t;
        double ft0, ft90, fc0, fc90, fv; // characteristic, N/mm2
    } cases[] = {
        // Kerto-Q 27-69 mm: 26, 6.0, 26, 9.0, 4.5 (not the flatwise 1.3).
        //   0.8: 16.0, 3.692308, 16.0, 5.538462, 2.769231
        //   1.1: 22.0, 5.076923, 22.0, 7.615385, 3.807692
        {"Kerto-Q 27-69", 11, 1, 33.0, 26.0, 6.0, 26.0, 9.0, 4.5},
        // Kerto-Q 21-24 mm: 19, 6.0, 19, 9.0, 4.5.
        //   0.8: 11.692308, 3.692308, 11.692308, 5.538462, 2.769231
        {"Kerto-Q 21-24", 11, 0, 21.0, 19.0, 6.0, 19.0, 9.0, 4.5},
        // Kerto-S: 35, 0.8, 35, 6.0, 4.2 (not 35 and 35 along the grain).
        //   0.8: 21.538462, 0.492308, 21.538462, 3.692308, 2.584615
        //   1.1: 29.615385, 0.676923, 29.615385, 5.076923, 3.553846
        {"Kerto-S", 10, 0, 33.0, 35.0, 0.8, 35.0, 6.0, 4.2},
        // Plywood keeps its values:
        //   0.8: 5.538462, 4.307692, 9.230769, 6.153846, 2.153846
        //   1.1: 7.615385, 5.923077, 12.692308, 8.461538, 2.961538
        {"F20/10", 6, 0, 20.0, 9.0, 7.0, 15.0, 10.0, 3.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KARN07_MODELL m = platten_modell(c.material, c.guete, c.t);
        ASSERT_EQ(Cal_Nachweise_Modell(m, 1), 0);
        ASSERT_EQ(m.fem_fehler, 0) << Fem_Fehler_Text(m.fem_fehler) << " " << m.fem_fehler_grund;
        EXPECT_TRUE(m.nachweise.contains(blech));
        const NW_BLECH_MAX& k = m.knoten.blech.nw_blech_max;
        EXPECT_NEAR(k.f_t0_k, c.ft0, 1e-12);
        EXPECT_NEAR(k.f_t90_k, c.ft90, 1e-12);
        EXPECT_NEAR(k.f_c0_k, c.fc0, 1e-12);
        EXPECT_NEAR(k.f_c90_k, c.fc90, 1e-12);
        EXPECT_NEAR(k.f_v_k, c.fv, 1e-12);
        ASSERT_EQ(m.knoten.blech.fem_ergebnisse.size(), 2u);
        const double kmod[2] = {0.8, 1.1};
        for (size_t i = 0; i < 2; ++i) {
            const FEM_LASTFALL_ERGEBNIS& e = m.knoten.blech.fem_ergebnisse[i];
            EXPECT_NEAR(e.kmod, kmod[i], 1e-12);
            EXPECT_NEAR(e.gamma_m, 1.3, 1e-12);
            EXPECT_NEAR(e.f_t0_d, kmod[i] * c.ft0 / 1.3, 1e-9);
            EXPECT_NEAR(e.f_t90_d, kmod[i] * c.ft90 / 1.3, 1e-9);
            EXPECT_NEAR(e.f_c0_d, kmod[i] * c.fc0 / 1.3, 1e-9);
            EXPECT_NEAR(e.f_c90_d, kmod[i] * c.fc90 / 1.3, 1e-9);
            EXPECT_NEAR(e.f_v_d, kmod[i] * c.fv / 1.3, 1e-9);
        }
        // The hand values of the comments, for the first case of each.
        if (c.material == 11 && c.guete == 1) {
            EXPECT_NEAR(m.knoten.blech.fem_ergebnisse[0].f_v_d, 2.769231, 1e-6);
            EXPECT_NEAR(m.knoten.blech.fem_ergebnisse[1].f_t90_d, 5.076923, 1e-6);
        } else if (c.material == 10) {
            EXPECT_NEAR(m.knoten.blech.fem_ergebnisse[0].f_t90_d, 0.492308, 1e-6);
            EXPECT_NEAR(m.knoten.blech.fem_ergebnisse[1].f_c90_d, 5.076923, 1e-6);
        } else if (c.material == 6) {
            EXPECT_NEAR(m.knoten.blech.fem_ergebnisse[0].f_c90_d, 6.153846, 1e-6);
            EXPECT_NEAR(m.knoten.blech.fem_ergebnisse[1].f_t90_d, 5.923077, 1e-6);
        }
    }
}

// Baubuche Platte and the Steico LVL panels have no declared tension
// strength across the grain in their plane at hand: their plate is listed
// as not checked, with that reason, and no design value stands for it. The
// strengths that are known are those of the plane: Baubuche S 40 mm in
// service class 1 f_t,0 60, f_c,0 69 (the class-1 value, not raised once
// more), f_c,90 16.8 (edgewise, not the flatwise 12.0), f_v 8.0; Q 40 mm
// 49, 74.4, 26.4, 7.8 (not the flatwise 3.8); Steico LVL and GLVL "R" 36,
// 40, 7.5, 4.6 (not the flatwise 3.6 and 2.6).
TEST_F(FemLauf, PanelPlateWithoutTensionAcrossTheGrainIsNotChecked)
{
    const QString blech = QString::fromUtf8("Tragf\xC3\xA4higkeit Knotenblech");
    struct Case {
        const char* name;
        int material, guete;
        double t;
        double ft0, fc0, fc90, fv;
    } cases[] = {
        {"Baubuche Platte S 40", 18, 0, 40.0, 60.0, 69.0, 16.8, 8.0},
        {"Baubuche Platte Q 40", 18, 2, 40.0, 49.0, 74.4, 26.4, 7.8},
        {"Steico LVL R", 19, 0, 33.0, 36.0, 40.0, 7.5, 4.6},
        {"Steico GLVL R", -11, 0, 33.0, 36.0, 40.0, 7.5, 4.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KARN07_MODELL m = platten_modell(c.material, c.guete, c.t);
        ASSERT_EQ(Cal_Nachweise_Modell(m, 1), 0);
        EXPECT_EQ(m.fem_fehler, FEM_KEINE_FESTIGKEIT);
        EXPECT_FALSE(m.nachweise.contains(blech));
        ASSERT_EQ(m.nachweise_offen.size(), 1u);
        EXPECT_EQ(m.nachweise_offen[0].name, blech);
        const QString grund = m.nachweise_offen[0].grund;
        EXPECT_TRUE(grund.startsWith(dos_to_qstring(Fem_Fehler_Text(FEM_KEINE_FESTIGKEIT)))) << grund.toStdString();
        EXPECT_TRUE(grund.contains(QString::fromUtf8("keine Zugfestigkeit rechtwinklig zur Faser in "
                                                     "Scheibenebene (f_t,90,k) bekannt")))
            << grund.toStdString();
        EXPECT_TRUE(grund.contains(dos_to_qstring(Material_Name(c.material, c.guete)))) << grund.toStdString();
        EXPECT_TRUE(m.knoten.blech.fem_ergebnisse.empty());
        EXPECT_EQ(m.knoten.blech.nw_blech_max.max_ausnutzung, 0.0);
        const NW_BLECH_MAX& k = m.knoten.blech.nw_blech_max;
        EXPECT_NEAR(k.f_t0_k, c.ft0, 1e-12);
        EXPECT_EQ(k.f_t90_k, 0.0);
        EXPECT_NEAR(k.f_c0_k, c.fc0, 1e-12);
        EXPECT_NEAR(k.f_c90_k, c.fc90, 1e-12);
        EXPECT_NEAR(k.f_v_k, c.fv, 1e-12);
    }
}

// The plate check of a panel takes the panel's k_mod of each combination
// into its design strengths. Where the tables give none (OSB in service
// class 3, particleboard in service class 3, a combination "frei"), no
// record default may stand in for it: the plate check is not carried out,
// with the panel, the service class and the class named, and the node's
// maximum does not take it.
TEST_F(FemLauf, PanelPlateWithoutKmodIsNotChecked)
{
    const QString blech = QString::fromUtf8("Tragf\xC3\xA4higkeit Knotenblech");
    struct Case {
        const char* name;
        int material, guete, nkl;
        int klasse[2];    // of the two combinations
        double kmod;      // by hand (EN 1995-1-1 Table 3.1); 0: none given
        const char* grund;
    } cases[] = {
        // OSB/3 in service class 2, short-term: 0.70.
        {"osb 3 nkl 2", 4, 1, 2, {KLED_KURZ, KLED_KURZ}, 0.70, nullptr},
        // Plywood in service class 3, permanent: 0.50.
        {"sperrholz nkl 3", 6, 0, 3, {KLED_STAENDIG, KLED_STAENDIG}, 0.50, nullptr},
        {"osb 3 nkl 3", 4, 1, 3, {KLED_KURZ, KLED_KURZ}, 0.0,
         "Knotenblech OSB 3: f\x81r Nutzungsklasse 3 und KLED kurz ist kein kmod angegeben "
         "(EN 1995-1-1 Tabelle 3.1)"},
        {"spanplatte nkl 3", 7, 0, 3, {KLED_STAENDIG, KLED_STAENDIG}, 0.0,
         "Knotenblech Spanplatte Typ P4: f\x81r Nutzungsklasse 3 und KLED st\x84ndig ist kein kmod "
         "angegeben (EN 1995-1-1 Tabelle 3.1)"},
        // The first combination has its k_mod, the second is "frei".
        {"sperrholz frei", 6, 0, 1, {KLED_KURZ, 8}, 0.0,
         "Knotenblech Sperrholz F20/10: f\x81r Nutzungsklasse 1 und KLED frei ist kein kmod "
         "angegeben (EN 1995-1-1 Tabelle 3.1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KARN07_MODELL m = beispiel_modell();
        KARN07_BLECH& b = m.knoten.blech;
        b.material = c.material;
        b.guete = c.guete;
        b.nkl = c.nkl;
        m.lasten[0].klasse = c.klasse[0];
        m.lasten[1].klasse = c.klasse[1];
        m.nw_verbindungsmittel = 0;
        m.nw_staebe = 0;
        m.ergebnisse_gueltig = 0;
        ASSERT_EQ(Cal_Nachweise_Modell(m, 1), 0);
        if (c.grund) {
            EXPECT_EQ(m.fem_fehler, FEM_KEINE_FESTIGKEIT);
            EXPECT_TRUE(m.nachweise.isEmpty());
            ASSERT_EQ(m.nachweise_offen.size(), 1u);
            EXPECT_EQ(m.nachweise_offen[0].name, blech);
            EXPECT_EQ(m.nachweise_offen[0].grund,
                      dos_to_qstring(Fem_Fehler_Text(FEM_KEINE_FESTIGKEIT)) + QLatin1Char(' ') + dos_to_qstring(c.grund));
            EXPECT_TRUE(b.fem_ergebnisse.empty());
            EXPECT_EQ(b.nw_blech_max.max_ausnutzung, 0.0);
            EXPECT_EQ(m.max_ausnutzung, 0.0);
        } else {
            EXPECT_EQ(m.fem_fehler, FEM_OK);
            EXPECT_TRUE(m.nachweise.contains(blech));
            EXPECT_TRUE(m.nachweise_offen.empty());
            ASSERT_EQ(b.fem_ergebnisse.size(), 2u);
            for (const FEM_LASTFALL_ERGEBNIS& e : b.fem_ergebnisse)
                EXPECT_NEAR(e.kmod, c.kmod, 1e-12);
            EXPECT_EQ(m.max_ausnutzung, b.nw_blech_max.max_ausnutzung);
        }
    }
}

// ---------------------------------------------------------------------------
// Mesh reader.

TEST(FemLaufzeit, WholeSecondsAboveZeroReplaceTheDefault)
{
    // The default: 600 s = 600000 ms, for the variable not set.
    struct Case {
        const char* text;
        long long ms;
    } cases[] = {
        {"1", 1000},
        {"120", 120000},
        {" 1000", 1000000},   // blanks around the number count alike
        {"1000 ", 1000000},
        {"2147483647", 2147483647000LL},
        // Any other text is not a limit: the run is refused, the default is
        // never taken in its place, nor the number the text begins with.
        {"2147483648", FEM_LAUFZEIT_UNGUELTIG}, // beyond int
        {"99999999999999999999", FEM_LAUFZEIT_UNGUELTIG},
        {"0", FEM_LAUFZEIT_UNGUELTIG},
        {"-5", FEM_LAUFZEIT_UNGUELTIG},
        {"1.5", FEM_LAUFZEIT_UNGUELTIG},
        {" 2e1", FEM_LAUFZEIT_UNGUELTIG},
        {"10 s", FEM_LAUFZEIT_UNGUELTIG},   // once 10 s
        {"10 min", FEM_LAUFZEIT_UNGUELTIG}, // once 10 s, not 600
        {"600 abc", FEM_LAUFZEIT_UNGUELTIG},
        {"abc", FEM_LAUFZEIT_UNGUELTIG},
        {"inf", FEM_LAUFZEIT_UNGUELTIG},
        {"", 600000},   // empty: not set
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fem_Laufzeit_Ms_Aus(c.text), c.ms) << c.text;
    EXPECT_EQ(Fem_Laufzeit_Ms_Aus(nullptr), 600000);
}

TEST(FemNetz, ReadsNodesTagsAndTriangles)
{
    KARN07_BLECH b;
    ASSERT_EQ(read_fem_net_datei(b, (DATEN + "quadrat.net").c_str()), 0);
    ASSERT_EQ(b.netzknoten.size(), 4u);
    EXPECT_EQ(b.netzknoten[0].punkt, 1);
    EXPECT_EQ(b.netzknoten[1].linie, 1);
    EXPECT_EQ(b.netzknoten[2].flaeche, 1);
    // Node 4 is the twin of node 2 and takes its tags.
    EXPECT_EQ(b.netzknoten[3].linie, 1);
    EXPECT_EQ(b.netzknoten[3].punkt, 0);
    ASSERT_EQ(b.netzelemente.size(), 2u);
    EXPECT_EQ(b.netzelemente[1].k1, 0);
    EXPECT_EQ(b.netzelemente[1].k2, 2);
    EXPECT_EQ(b.netzelemente[1].k3, 3);
    EXPECT_EQ(find_net_node(b, 3), 2);
    EXPECT_EQ(find_net_node(b, 9), -1);
}

TEST(FemNetz, MalformedMeshesFailAndKeepThePreviousMesh)
{
    const std::string kopf = "NODES 3\n1 0 0  0 0\n2 10 0  0 0\n3 0 10  0 0\n";
    struct Case {
        const char* name;
        std::string text;
    } faelle[] = {
        {"ohne NODES", "ELEMENTS 1\n1 1 2 3 1\n"},
        {"Anzahl negativ", "NODES -3\n"},
        {"Anzahl zu gross", "NODES 99999999\n"},
        {"Knoten abgeschnitten", "NODES 3\n1 0 0  0 0\n2 10 0\n"},
        {"Linienknoten ohne Parameter", "NODES 3\n1 0 0  2 1\n2 10 0  0 0\n3 0 10  0 0\n"
                                        "ELEMENTS 1\n1 1 2 3 1\n"},
        {"Zahl mit Komma", "NODES 3\n1 0,5 0  0 0\n2 10 0  0 0\n3 0 10  0 0\nELEMENTS 1\n1 1 2 3 1\n"},
        {"ohne ELEMENTS", kopf},
        {"ELEMENTS 0", kopf + "ELEMENTS 0\n"},
        {"unbekannter Knoten", kopf + "ELEMENTS 1\n1 1 2 7 1\n"},
        {"Element abgeschnitten", kopf + "ELEMENTS 2\n1 1 2 3 1\n"},
        {"ueberlange Zeile", kopf + "ELEMENTS 1\n1 1 2 3 1" + std::string(600, ' ') + "\n"},
    };
    const std::string pfad = temp_ordner() + "/netz.net";
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.name);
        KARN07_BLECH b;
        ASSERT_EQ(read_fem_net_datei(b, (DATEN + "quadrat.net").c_str()), 0);
        schreiben(pfad, c.text);
        EXPECT_EQ(read_fem_net_datei(b, pfad.c_str()), 1);
        EXPECT_EQ(b.netzknoten.size(), 4u);
        EXPECT_EQ(b.netzelemente.size(), 2u);
    }
    KARN07_BLECH b;
    EXPECT_EQ(read_fem_net_datei(b, "/nonexistent/x.net"), 1);
}

TEST(FemLesen, ChapterKeywordsMatchExactly)
{
    const std::string pfad = temp_ordner() + "/k.txt";
    schreiben(pfad, "AREARESULTS_10\nx\nAREARESULTS_1 \ny\nNODES12\nNODES 12\n");
    FILE* f = std::fopen(pfad.c_str(), "r");
    ASSERT_TRUE(f);
    std::string zeile;
    ASSERT_EQ(femlesen::Kapitel_Finden(f, "AREARESULTS_1", nullptr), 1);
    ASSERT_EQ(femlesen::Naechste_Zeile(f, zeile), 1);
    EXPECT_EQ(zeile, "y");
    int n = 0;
    ASSERT_EQ(femlesen::Kapitel_Finden(f, "NODES", &n), 1);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(femlesen::Kapitel_Finden(f, "AREARESULTS_2", nullptr), 0);
    std::fclose(f);
}

TEST(FemLesen, ChapterCountsMustFitTheRestOfTheFile)
{
    // Each number takes a digit and a blank or line end, the last one no
    // end: n lines of k numbers need 2 n k - 1 bytes behind the keyword line.
    const std::string pfad = temp_ordner() + "/passt.txt";
    struct Case {
        const char* text;
        long long count;
        int zahlen;
        int passt;
    } faelle[] = {
        {"NODES 2\n1 0 0 0 0\n2 1 0 0 0", 2, 5, 1},      // 19 bytes = 2 * 2 * 5 - 1
        {"NODES 2\n1 0 0 0 0\n2 1 0 0", 2, 5, 0},        // 17 bytes: one number short
        {"NODES 2000000\n1 0 0 0 0\n", 2000000, 5, 0},  // 10 bytes for 2 million lines
        {"NODES 0\n", 0, 5, 1},
        {"NODES 1\n1 0 0 0 0\n", -1, 5, 0},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.text);
        schreiben(pfad, c.text);
        FILE* f = std::fopen(pfad.c_str(), "r");
        ASSERT_TRUE(f);
        ASSERT_EQ(femlesen::Kapitel_Finden(f, "NODES", nullptr), 1);
        const long hier = std::ftell(f);
        EXPECT_EQ(femlesen::Kapitel_Passt(f, c.count, c.zahlen), c.passt);
        EXPECT_EQ(std::ftell(f), hier);   // the reader goes on from there
        std::fclose(f);
    }

    // The net reader takes the shortest file that holds its lines, and
    // refuses a count beyond the file before it makes room for the nodes.
    const std::string netz = temp_ordner() + "/kurz.net";
    schreiben(netz, "NODES 3\n1 0 0 0 0\n2 9 0 0 0\n3 0 9 0 0\nELEMENTS 1\n1 1 2 3 1");
    KARN07_BLECH b;
    ASSERT_EQ(read_fem_net_datei(b, netz.c_str()), 0);
    EXPECT_EQ(b.netzknoten.size(), 3u);
    EXPECT_EQ(b.netzelemente.size(), 1u);
    schreiben(netz, "NODES 1999999\n1 0 0 0 0\n2 9 0 0 0\n3 0 9 0 0\nELEMENTS 1\n1 1 2 3 1");
    EXPECT_EQ(read_fem_net_datei(b, netz.c_str()), 1);
    EXPECT_EQ(b.netzknoten.size(), 3u);   // the previous mesh stays
}

// ---------------------------------------------------------------------------
// Sampling.

TEST(FemRaster, SegmentsAndSamplePointsOfTwoTriangles)
{
    KARN07_BLECH b;
    ASSERT_EQ(read_fem_net_datei(b, (DATEN + "quadrat.net").c_str()), 0);
    b.raster_bereich[FEM_X_MIN] = 0.0;
    b.raster_bereich[FEM_X_MAX] = 100.0;
    b.raster_bereich[FEM_Y_MIN] = 0.0;
    b.raster_bereich[FEM_Y_MAX] = 100.0;
    // Step (100 + 100)/4 = 50: per triangle the lines x = 50 and y = 50,
    // each cutting two edges: 2 segments per triangle.
    b.schnitt_teilung = 4;
    // Spacing sqrt(100 100 / 4) = 50: the one grid point (50, 50) lies on
    // the shared diagonal and is listed once per triangle.
    b.rasterpunkte_soll = 4;
    build_element_grid(b);
    EXPECT_EQ(b.anzahl_schnitte, 4);
    ASSERT_EQ(b.anzahl_rasterpunkte, 2);
    EXPECT_EQ(b.rasterpunkte[0].element, 0);
    EXPECT_EQ(b.rasterpunkte[1].element, 1);
    // (50, 50) in triangle (0,0), (100,0), (100,100): lambda = 0.5, 0, 0.5.
    EXPECT_NEAR(b.rasterpunkte[0].l[0], 0.5, 1e-12);
    EXPECT_NEAR(b.rasterpunkte[0].l[1], 0.0, 1e-12);
    // First segment of triangle 1, line x = 50: edge 1-2 at t = 0.5, y 0.
    EXPECT_FLOAT_EQ(b.schnitte[0].x0, 50.0f);
    EXPECT_FLOAT_EQ(b.schnitte[0].t0, 0.5f);
    EXPECT_FLOAT_EQ(b.schnitte[0].y1, 50.0f);
}

TEST(FemRaster, DegenerateExtentGivesNoDataAndEnds)
{
    struct Case {
        double x0, x1, y0, y1;
    } faelle[] = {{0, 0, 0, 100}, {0, 100, 50, 50}, {0, 1e-300, 0, 1e-300}, {0, NAN, 0, 100}};
    for (const Case& c : faelle) {
        KARN07_BLECH b;
        ASSERT_EQ(read_fem_net_datei(b, (DATEN + "quadrat.net").c_str()), 0);
        b.raster_bereich[0] = c.x0;
        b.raster_bereich[1] = c.x1;
        b.raster_bereich[2] = c.y0;
        b.raster_bereich[3] = c.y1;
        build_element_grid(b);
        EXPECT_EQ(b.anzahl_schnitte, 0);
        EXPECT_EQ(b.anzahl_rasterpunkte, 0);
    }
}

// ---------------------------------------------------------------------------
// Smoothing.

struct Netz {
    double xy[8];
    double werte[4];
    int ecken = 3;
};

void knoten_cb(int i, double* x, double* y, void* u)
{
    *x = static_cast<Netz*>(u)->xy[2 * i];
    *y = static_cast<Netz*>(u)->xy[2 * i + 1];
}
int element_cb(int, int* n, double* k, double* w, void* u)
{
    Netz* netz = static_cast<Netz*>(u);
    *n = netz->ecken;
    for (int i = 0; i < 6; ++i)
        k[i] = netz->xy[i];
    for (int i = 0; i < 3; ++i)
        w[i] = 7.0;
    return 1;
}
void speichern_cb(int i, const double* w, void* u)
{
    static_cast<Netz*>(u)->werte[i] = w[0];
}

double glaetten(double sigma, Netz& n)
{
    FE_SMOOTH_PARAMETER p;
    p.anzahl_elemente = 1;
    p.anzahl_knoten = 4;
    p.anzahl_werte = 1;
    p.sigma = sigma;
    p.flaechen_element = element_cb;
    p.knoten = knoten_cb;
    p.speichern = speichern_cb;
    p.user = &n;
    return FE_Smooth_Area_Values(p);
}

TEST(FemGlaettung, EqualCornerValuesStayAndAFarNodeGetsZero)
{
    // One triangle (0,0), (10,0), (0,10) with the value 7 at its corners and
    // a fourth node at (1000,1000). For sigma 5 and 50 the corners keep 7 (a
    // weighted mean of equal values); the far node lies beyond the cut-off
    // (9 sigma^2 = 22500 < 2e6) and keeps 0.
    for (double sigma : {5.0, 50.0}) {
        Netz n{{0, 0, 10, 0, 0, 10, 1000, 1000}, {-1, -1, -1, -1}};
        ASSERT_EQ(glaetten(sigma, n), 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(n.werte[i], 7.0, 1e-12) << sigma;
        EXPECT_EQ(n.werte[3], 0.0);
    }
    // sigma 0 and below stand for 0.01: the same result. The quadrature
    // points lie about 7 mm from the corners, where exp(-5000 d^2)
    // underflows: every node keeps 0.
    Netz ref{{0, 0, 10, 0, 0, 10, 1000, 1000}, {-1, -1, -1, -1}};
    ASSERT_EQ(glaetten(0.01, ref), 1);
    for (double sigma : {0.0, -1.0}) {
        Netz n{{0, 0, 10, 0, 0, 10, 1000, 1000}, {-1, -1, -1, -1}};
        ASSERT_EQ(glaetten(sigma, n), 1);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(n.werte[i], ref.werte[i]);
    }
}

TEST(FemGlaettung, FaultyParametersStoreNothing)
{
    Netz n{{0, 0, 10, 0, 0, 10, 5, 5}, {-1, -1, -1, -1}};
    FE_SMOOTH_PARAMETER p;
    p.anzahl_elemente = 1;
    p.anzahl_knoten = 4;
    p.anzahl_werte = 1;
    p.flaechen_element = element_cb;
    p.knoten = knoten_cb;
    p.speichern = speichern_cb;
    p.user = &n;
    n.ecken = 2; // an element with two corners
    EXPECT_EQ(FE_Smooth_Area_Values(p), 0);
    n.ecken = 3;
    FE_SMOOTH_PARAMETER q = p;
    q.anzahl_knoten = 0;
    EXPECT_EQ(FE_Smooth_Area_Values(q), 0);
    q = p;
    q.speichern = nullptr;
    EXPECT_EQ(FE_Smooth_Area_Values(q), 0);
    for (double w : n.werte)
        EXPECT_EQ(w, -1.0);
}

// A jittered grid of nx x ny nodes at the given spacing, two triangles per
// square, three smooth values per node; extra nodes can be appended.
glaettung::Netz gitter(int nx, int ny, double abstand)
{
    glaettung::Netz n;
    n.w = 3;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const double x = abstand * (i + 0.3 * std::sin(1.7 * i + 0.9 * j));
            const double y = abstand * (j + 0.3 * std::cos(0.8 * i - 1.3 * j));
            n.xy.insert(n.xy.end(), {x, y});
            n.werte.insert(n.werte.end(), {std::sin(0.4 * i) + j, 3.0 * i - 0.5 * j * j, 1.0 + i * j});
        }
    for (int j = 0; j + 1 < ny; ++j)
        for (int i = 0; i + 1 < nx; ++i) {
            const int a = j * nx + i, b = a + 1, c = a + nx + 1, d = a + nx;
            n.dreiecke.push_back({a, b, c});
            n.dreiecke.push_back({a, c, d});
        }
    return n;
}

void knoten_anhaengen(glaettung::Netz& n, double x, double y)
{
    n.xy.insert(n.xy.end(), {x, y});
    n.werte.insert(n.werte.end(), static_cast<size_t>(n.w), 0.0);
}

TEST(FemGlaettung, OnlyNearNodesAreVisitedAndTheSumsStayTheSame)
{
    // The smoothing looks only at the nodes near each quadrature point; the
    // sums must be those of the plain rule (every point against every
    // node) to 1e-12 of the largest value, for a cut-off below the node spacing, of a few
    // elements and wider than the plate, for sigma <= 0 (0.01) on a fine
    // mesh, and for a sigma so small against the plate that the node grid
    // must be coarser than the cut-off. Each mesh also holds nodes exactly
    // on the cut-off circle of the first element's first quadrature point
    // (the cut-off r^2 = 9 sigma^2 wins over 3 G on these small elements),
    // just inside and outside it, a node far away and, in one case, a node
    // whose coordinates are not numbers. One case smooths two values per
    // node instead of three. Each case runs with the processor's selection
    // of the near nodes and with the portable one.
    struct Fall {
        const char* name;
        double abstand;
        double sigma;
        bool nan_knoten;
        int werte;
    };
    const Fall faelle[] = {
        {"cut-off below the spacing", 1.0, 0.2, false, 3},
        {"cut-off of a few elements", 1.0, 1.3, true, 3},
        {"two values, cut-off of a few elements", 1.0, 1.3, false, 2},
        {"cut-off wider than the plate", 1.0, 40.0, false, 3},
        {"sigma 0 on a fine mesh", 0.004, 0.0, false, 3},
        {"tiny sigma on a large plate", 50.0, 0.001, false, 3},
    };
    for (const int portabel : {0, 1})
    for (const Fall& f : faelle) {
        SCOPED_TRACE(portabel ? "portable" : "processor");
        glaettung::Netz n = gitter(12, 10, f.abstand);
        if (f.werte != n.w) {
            std::vector<double> weniger;
            for (size_t i = 0; i < n.werte.size(); ++i)
                if (static_cast<int>(i % static_cast<size_t>(n.w)) < f.werte)
                    weniger.push_back(n.werte[i]);
            n.werte = weniger;
            n.w = f.werte;
        }
        const double sigma = f.sigma > 0.0 ? f.sigma : 0.01;
        const double r = std::sqrt(9.0 * sigma * sigma);
        const double* k = n.xy.data();
        const int a = n.dreiecke[0][0], b = n.dreiecke[0][1], c = n.dreiecke[0][2];
        const double px = 2.0 / 3.0 * k[2 * a] + 1.0 / 6.0 * k[2 * b] + 1.0 / 6.0 * k[2 * c];
        const double py = 2.0 / 3.0 * k[2 * a + 1] + 1.0 / 6.0 * k[2 * b + 1] + 1.0 / 6.0 * k[2 * c + 1];
        for (double d : {r, std::nextafter(r, 0.0), std::nextafter(r, 2.0 * r)}) {
            knoten_anhaengen(n, px + d, py);
            knoten_anhaengen(n, px, py - d);
        }
        knoten_anhaengen(n, 1e6, -1e6);
        if (f.nan_knoten)
            knoten_anhaengen(n, std::nan(""), 1.0);
        const int anzahl = static_cast<int>(n.xy.size() / 2);
        std::vector<int> alle(static_cast<size_t>(anzahl));
        for (int i = 0; i < anzahl; ++i)
            alle[static_cast<size_t>(i)] = i;
        FE_Smooth_Use_Portable_Kernels(portabel);
        const int ok = glaettung::glaetten(n, f.sigma);
        FE_Smooth_Use_Portable_Kernels(0);
        ASSERT_EQ(ok, 1) << f.name;
        const std::vector<double> soll = glaettung::referenz(n, f.sigma, alle);
        int erreicht = 0;
        for (size_t i = 0; i < soll.size(); ++i) {
            // The node that is not a number passes the distance test of
            // both (a comparison with NaN is false) and gets NaN in both.
            if (std::isnan(soll[i]))
                EXPECT_TRUE(std::isnan(n.ergebnis[i])) << f.name << " value " << i;
            else
                EXPECT_NEAR(n.ergebnis[i], soll[i], glaettung::erlaubt(soll, n.w, static_cast<int>(i % n.w)))
                    << f.name << " value " << i;
            erreicht += soll[i] != 0.0;
        }
        // The cases must not be empty: some nodes get weight.
        EXPECT_GT(erreicht, 0) << f.name;
    }
}

// ---------------------------------------------------------------------------
// Stress transformation.

TEST(FemSpannungen, TransformIntoGrainAxes)
{
    struct Case {
        double sx, sy, t, alpha, s1, s2, t12;
    } faelle[] = {
        {100, 20, 5, 0, 100, 20, 5},
        // 90 degrees swaps the normal stresses and turns the shear's sign.
        {100, 20, 5, 90, 20, 100, -5},
        // Pure shear 30 at 45 degrees: principal stresses +30 and -30.
        {0, 0, 30, 45, 30, -30, 0},
    };
    for (const Case& c : faelle) {
        double a = c.sx, b = c.sy, t = c.t;
        transform_spannungen(a, b, t, c.alpha, &a, &b, &t); // outputs in place
        EXPECT_NEAR(a, c.s1, 1e-9);
        EXPECT_NEAR(b, c.s2, 1e-9);
        EXPECT_NEAR(t, c.t12, 1e-9);
    }
    double only = 0.0;
    transform_spannungen(1, 2, 3, 0, nullptr, &only, nullptr);
    EXPECT_DOUBLE_EQ(only, 2.0);
}

// A Kerto-Q panel whose grain the node drawing shows 30 degrees
// counter-clockwise from x: (cos 30, sin 30) = (0.8660, 0.5) in node
// coordinates. The plate model writes the node's y negated, so there the
// grain runs along (0.8660, -0.5), at -30 degrees; the material line and
// the grain axes of the plate check take that angle.
TEST(FemSpannungen, PanelGrainAxesAreTheGrainOfTheNodeDrawing)
{
    KARN07_MODELL m;
    Init_Model_Defaults(m);
    m.lasten.resize(2);
    KARN07_BLECH& b = m.knoten.blech;
    b.material = 11;
    b.guete = 1;
    b.t = 27.0;
    b.form = 0;
    b.faserwinkel = 30.0;
    b.fem_smooth = 0.0;
    b.limit_fem_loch = 0.0;

    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(write_fem_system(m.knoten, f), 0);
    std::rewind(f);
    std::string text;
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f))
        text += char(c);
    std::fclose(f);
    const size_t ende = text.find('\n', text.find("MATERIAL 1\n") + 11);
    ASSERT_NE(ende, std::string::npos);
    const std::string zeile = text.substr(0, ende);
    EXPECT_EQ(zeile.substr(zeile.rfind(' ')), " -30.000000");

    const std::string ordner = temp_ordner();
    std::snprintf(fem_base, DATEINAME_MAX, "%s/POS1_01_fem", ordner.c_str());
    std::ofstream(std::string(fem_base) + ".fem", std::ios::binary)
        << std::ifstream(DATEN + "quadrat.fem", std::ios::binary).rdbuf();
    ASSERT_EQ(read_fem_net_datei(b, (DATEN + "quadrat.net").c_str()), 0);
    EXPECT_EQ(Cal_Nw_Blech(m), FEM_OK);
    ASSERT_FALSE(b.fem_ergebnisse.empty());
    const std::vector<FEM_KNOTEN_ERGEBNIS>& k = b.fem_ergebnisse[0].knoten;
    ASSERT_GE(k.size(), 2u);
    // In the model's axes, c = cos(-30) = 0.8660, s = -0.5.
    // Node 1, n_xx = 1200 N/mm: sigma_x = 1200 / 27 = 44.4444; sigma_0 =
    // c^2 sigma_x = 33.3333, sigma_90 = s^2 sigma_x = 11.1111, tau = -sigma_x
    // s c = 19.2450.
    EXPECT_NEAR(k[0].sigma_1, 33.3333, 1e-4);
    EXPECT_NEAR(k[0].sigma_2, 11.1111, 1e-4);
    EXPECT_NEAR(k[0].tau_12, 19.2450, 1e-4);
    // Node 2, n_xy = 500 N/mm: tau = 18.5185, its tension along (1, 1) of
    // the model, (1, -1) in the node, 75 degrees off the grain: sigma_0 =
    // 2 s c tau = -16.0375 (compression), sigma_90 = +16.0375, tau_0 =
    // tau (c^2 - s^2) = 9.2593.
    EXPECT_NEAR(k[1].sigma_1, -16.0375, 1e-4);
    EXPECT_NEAR(k[1].sigma_2, 16.0375, 1e-4);
    EXPECT_NEAR(k[1].tau_12, 9.2593, 1e-4);
    EXPECT_GT(k[1].u_fc0, 0.0);
    EXPECT_EQ(k[1].u_ft0, 0.0);

    std::remove((std::string(fem_base) + ".fem").c_str());
    std::remove(ordner.c_str());
    fem_base[0] = 0;
}

} // namespace
