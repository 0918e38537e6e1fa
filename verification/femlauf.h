#ifndef KARN07_VERIFICATION_FEMLAUF_H
#define KARN07_VERIFICATION_FEMLAUF_H

// The finite-element analysis of the gusset plate and the plate check:
// writing and validating the model file, running the solver program plavex,
// reading its mesh and results, the sampling data of the plate result view,
// and the check of the plate stresses against the plate material.
//
// The three exchange files in the working folder share the base name
// fem_base (core/startup.h): ".inp" the model, ".net" the mesh and ".fem"
// the results. The solver is EXEC/7r-krn07/plavex, started with the base
// name and "0" as its argument vector (never through a shell) and the
// folders EXEC, DRAM, TEMP and DATA the program uses (their defaults where
// a variable is not set) in its environment.
//
// Readers are strict: a truncated or malformed record, a node number that
// the mesh does not have, a missing chapter of a load case or a short result
// row make the analysis fail; nothing is then left half-read.

#include "records/knoten.h"
#include "platform/varnwin.h"
#include "records/femergebnis.h"

#include <cstdio>
#include <string>
#include <vector>

// Failure codes in fem_fehler. The run: 1 solver not started, 2 solver not
// ended (its time ran out), 3 mesh not read, 4 the model file could not be
// written or failed its validation (not solved), 7 the solver was ended by
// a signal, 8 the solver ended with an exit code other than 1 (plavex ends
// with 1 when it wrote its results and with 0 when its run failed). The
// check: 1 result file missing, 5 result file incomplete or malformed, 6 no
// design strength for the plate material, 9 a fastener force that the model
// file cannot hold (not finite, or too long a number: the solver is not
// started) or a utilisation of the plate that is not a finite number. What
// happened in detail (the signal, the exit code, the time, the file and the
// system's reason, the member or the mesh node) is in fem_fehler_grund.
enum {
    FEM_OK = 0,
    FEM_NICHT_GESTARTET = 1,
    FEM_NICHT_BEENDET = 2,
    FEM_KEIN_NETZ = 3,
    FEM_MODELL_UNGUELTIG = 4,
    FEM_KEINE_ERGEBNISSE = 1,
    FEM_ERGEBNISSE_FEHLERHAFT = 5,
    FEM_KEINE_FESTIGKEIT = 6,
    FEM_SIGNAL = 7,
    FEM_EXIT_CODE = 8,
    FEM_NICHT_ENDLICH = 9
};

// Time the solver has to start, and the default limit of its run; the
// environment variable KARN07_PLAVEX_TIMEOUT (whole seconds, > 0) replaces
// the default. A solver still running then is ended and reported as not
// ended, and its scratch, mesh and result files are removed. A value that
// is not such a number starts no solver: the plate is reported as not
// calculated, with the value.
constexpr int FEM_STARTZEIT_MS = 30000;
constexpr int FEM_LAUFZEIT_STANDARD_S = 600;
constexpr const char* FEM_LAUFZEIT_VARIABLE = "KARN07_PLAVEX_TIMEOUT";
constexpr long long FEM_LAUFZEIT_UNGUELTIG = -1;
// The solver's scratch file of the paging: "<fem_base>.ooc".
constexpr const char* FEM_AUSLAGERUNG_ENDUNG = ".ooc";

// Limits of the mesh and result files, used by every reader: nodes and
// triangles of a mesh, characters of one line, rows of one result group.
constexpr int FEM_NETZ_KNOTEN_MAX = 2000000;
constexpr int FEM_NETZ_ELEMENTE_MAX = 4000000;
constexpr int FEM_ZEILE_MAX = 512;
constexpr int FEM_KANTEN_ZEILEN_MAX = 3000;
// Scan-line or grid steps of one element; an extent that would need more
// (a degenerate plate) gives no sampling data instead of an endless loop.
constexpr int FEM_RASTER_SCHRITTE_MAX = 100000;

// German text of a failure code (8-bit), for the report.
const char* Fem_Fehler_Text(int code);
// The 8-bit line "<file>: <reason>" of an exchange file that could not be
// opened, read or written (reason of the system error code, or "Datei
// unvollst\x84ndig oder fehlerhaft" for 0: a file that opens but is not
// what it should be).
std::string Fem_Datei_Zeile(const std::string& pfad, int fehler, int schreiben);
// The 8-bit line that says how the solver ended: "plavex wurde durch das
// Signal 9 (SIGKILL) beendet.", "plavex endete mit dem Exit-Code 0 (...)".
std::string Fem_Prozess_Zeile(const NUV_PROCESS_INFO& info);
// Why a solver that ended with a failure failed, in its own words from its
// log: "Letzte Meldung in <log>: <its last line that is not blank>" (cut
// to FEM_LOG_ZEILE_MAX characters). A log without such a line names the
// log and why it holds none: "Keine Meldung von plavex: <log>: <reason>."
// when it cannot be read or written (a full disk: "kein Speicherplatz"),
// else "Keine Meldung von plavex: <log> ist leer.". 8-bit text.
std::string Fem_Log_Grund(const std::string& log);
constexpr int FEM_LOG_ZEILE_MAX = 160;

// The plate run's lock "<fem_base>.lock" beside the exchange files. A
// second process that calculates the same component (a second window of
// it) finds the lock held and starts no run: its files would replace
// those of the running one under its feet. The lock is an flock on that
// file, so it ends with the process however that ends: a killed window
// leaves no stale lock, and the file itself stays. The holders of one
// process share it (the plate step holds it over the run and the check,
// the run itself takes it again). A lock file that cannot be created does
// not stop the run: the exchange files then give their own reasons.
class Fem_Laufsperre {
public:
    Fem_Laufsperre();
    ~Fem_Laufsperre();
    Fem_Laufsperre(const Fem_Laufsperre&) = delete;
    Fem_Laufsperre& operator=(const Fem_Laufsperre&) = delete;
    // false when another process holds the lock.
    bool frei() const { return frei_; }

private:
    bool frei_ = true;
    bool gehalten_ = false;
};
std::string Fem_Sperr_Pfad();
// The 8-bit refusal line of a run whose lock another process holds.
std::string Fem_Gesperrt_Zeile();

// The 8-bit line of a fastener force that the model file cannot hold: the
// member and the number of the load combination (lastfall: position in
// lasten), and that the solver was not started.
std::string Fem_Lasten_Zeile(const KARN07_STAB& stab, int lastfall);

// The solver's path (EXEC/7r-krn07/plavex) and its run limit in ms.
std::string Fem_Programm_Pfad();
// The solver's log: its standard output and error of the last run,
// <fem_base>.log beside the exchange files.
std::string Fem_Log_Pfad();
long long Fem_Laufzeit_Ms();
// The run limit in ms from the text of KARN07_PLAVEX_TIMEOUT: the text read
// whole (Einstellung_Ganzzahl) as a whole number of seconds from 1 to
// INT_MAX; the default for no text or an empty one (the variable not set);
// FEM_LAUFZEIT_UNGUELTIG for any other text ("10 min", "600 abc", "1.5").
long long Fem_Laufzeit_Ms_Aus(const char* text);
// The 8-bit line of a KARN07_PLAVEX_TIMEOUT that is not valid: its value
// and what it must be.
std::string Fem_Laufzeit_Zeile(const char* text);

// ---------------------------------------------------------------------------
// The run (KARN07_DATA::cal_FEM_blech) and the check (cal_nw_blech) on a
// model record: returns the codes above, 0 on success.
int Cal_FEM_Blech(KARN07_MODELL& modell);
int Cal_Nw_Blech(KARN07_MODELL& modell);
// The plate step of the verification driver: with rechnen the run, then the
// check, their code in fem_fehler (FEM_NICHT_ENDLICH without a run when a
// fastener force is not one the model file holds); on a failure the
// plate's results are emptied (the driver then lists the plate as not
// checked).
// Without rechnen nothing runs. Returns fem_fehler (0 when listing only).
int Nachweis_Blech(KARN07_MODELL& modell, int rechnen);
// Empties the results of the plate check (per load combination, the node
// value lists and the extremes).
void Fem_Ergebnisse_Leeren(KARN07_BLECH& blech);

// ---------------------------------------------------------------------------
// Mesh. read_fem_net reads "<fem_base>.net"; 0 read, 1 the file cannot be
// opened or is incomplete or malformed (the previous mesh then stays).
int read_fem_net(KARN07_BLECH& blech);
int read_fem_net_datei(KARN07_BLECH& blech, const char* pfad);
// Index of the first mesh node with that number, -1 when there is none.
int find_net_node(const KARN07_BLECH& blech, int nr);

// Sampling data over raster_bereich: scan-line segments, then the sample
// points (build_element_grid calls init_element_grid).
void build_element_grid(KARN07_BLECH& blech);
void init_element_grid(KARN07_BLECH& blech);
void fem_element_bbox(const KARN07_BLECH& blech, const FEM_NETZELEMENT& e, double* x_min,
                      double* y_min, double* x_max, double* y_max);
void grid_cut_element_y(KARN07_BLECH& blech, int element, double y);
void grid_cut_element_x(KARN07_BLECH& blech, int element, double x);
void grid_add_point(KARN07_BLECH& blech, int element, double x, double y);

// Further result chapters of load case fem_lastfall + 1 (open result file).
// read_line_results: LINERESULTS, BEAMRESULTS and SPRINGRESULTS into the
// reader's own lists (Fem_Linien_Gruppen); read_edge_results: the group
// fem_kante of ELEEDGERESULTSXY into kantenergebnisse. 0 read, 1 a chapter
// is missing or malformed (the lists are then empty).
int read_line_results(KARN07_BLECH& blech, FILE* datei);
int read_edge_results(KARN07_BLECH& blech, FILE* datei);
const std::vector<FEM_KANTENGRUPPE>& Fem_Linien_Gruppen(int art);
// Summarises one group: extremes, lengths, integrals, mean values. 0.
int read_fem_result_block(const KARN07_BLECH& blech, FEM_KANTENGRUPPE& gruppe);
// Mean values / integrals of the first edge group; 1 without a group.
int get_kanten_mittelwerte(const KARN07_BLECH& blech, double* a, double* b, double* c);
int get_kanten_resultierende(const KARN07_BLECH& blech, double* a, double* b, double* c);

// ---------------------------------------------------------------------------
// Plate check helpers.
// Largest displacement and largest absolute principal stress of load
// combination lc, appended to fem_max_verschiebung / fem_max_hauptspannung.
void prepare_lastfall(KARN07_BLECH& blech, int lc);
// Stresses turned into axes at alpha degrees; null outputs are skipped and
// the outputs may be the inputs' own storage.
void transform_spannungen(double sigma_x, double sigma_y, double tau_xy, double alpha,
                          double* sigma_1, double* sigma_2, double* tau_12);
// The largest running sum of the row forces of a member in combination lc.
double max_reihenkraft(const KARN07_STAB& stab, int lc);

#endif
