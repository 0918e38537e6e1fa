// The plate analysis run: model file, solver program, mesh and the sampling
// data of the plate result view; the further result readers.

#include "verification/femlauf.h"

#include "core/startup.h"
#include "core/ttool.h"
#include "platform/dateifehler.h"
#include "platform/dostext.h"
#include "platform/einstellung.h"
#include "platform/varnwin.h"
#include "verification/femlesen_intern.h"
#include "verification/femmodell.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

using namespace femlesen;

namespace {

// The 8-bit form of a message line.
std::string dos_zeile(const QString& text)
{
    char* dos = qstring_to_dos(text);
    std::string zeile = dos ? dos : "";
    std::free(dos);
    return zeile;
}

// A path (the bytes of the local encoding) as 8-bit text of a message line.
std::string dos_pfad(const std::string& pfad)
{
    return dos_zeile(QString::fromLocal8Bit(pfad.c_str()));
}

struct Datei_Schliessen {
    void operator()(FILE* f) const { std::fclose(f); }
};
using DATEI = std::unique_ptr<FILE, Datei_Schliessen>;

bool existiert(const std::string& pfad)
{
    FILE* f = std::fopen(pfad.c_str(), "r");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

// Lets the window repaint while the solver runs; user input waits, so that
// no second calculation can start inside this one.
void ereignisse_abarbeiten()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}

} // namespace

const char* Fem_Fehler_Text(int code)
{
    switch (code) {
    case FEM_OK:
        return "";
    case FEM_NICHT_GESTARTET:
        return "FE-Berechnung des Knotenblechs: das Programm plavex wurde nicht gestartet "
               "oder hat keine Ergebnisdatei geschrieben.";
    case FEM_NICHT_BEENDET:
        return "FE-Berechnung des Knotenblechs: das Programm plavex wurde nicht beendet.";
    case FEM_KEIN_NETZ:
        return "FE-Berechnung des Knotenblechs: das FE-Netz konnte nicht gelesen werden.";
    case FEM_MODELL_UNGUELTIG:
        return "FE-Berechnung des Knotenblechs: das FE-Modell ist ung\x81ltig und wurde nicht "
               "berechnet.";
    case FEM_ERGEBNISSE_FEHLERHAFT:
        return "FE-Berechnung des Knotenblechs: die Ergebnisdatei ist unvollst\x84ndig oder "
               "fehlerhaft.";
    case FEM_KEINE_FESTIGKEIT:
        return "Nachweis des Knotenblechs: f\x81r den Blechwerkstoff ist keine "
               "Bemessungsfestigkeit bekannt.";
    case FEM_SIGNAL:
        return "FE-Berechnung des Knotenblechs: das Programm plavex wurde durch ein Signal "
               "abgebrochen.";
    case FEM_EXIT_CODE:
        return "FE-Berechnung des Knotenblechs: das Programm plavex meldet, dass seine "
               "Berechnung fehlgeschlagen ist.";
    case FEM_NICHT_ENDLICH:
        return "Nachweis des Knotenblechs: die Ausnutzung ist keine endliche Zahl (Kr\x84" "fte oder "
               "Beiwerte au\xE1" "erhalb des Zahlenbereichs).";
    default:
        return "FE-Berechnung des Knotenblechs fehlgeschlagen.";
    }
}

std::string Fem_Datei_Zeile(const std::string& pfad, int fehler, int schreiben)
{
    const QString zeile =
        fehler ? Datei_Fehler_Zeile(pfad.c_str(), fehler, schreiben ? DATEI_SCHREIBEN : DATEI_LESEN)
               : QString::fromLocal8Bit(pfad.c_str()) + QStringLiteral(": Datei unvollst\u00e4ndig oder fehlerhaft");
    return dos_zeile(zeile);
}

std::string Fem_Prozess_Zeile(const NUV_PROCESS_INFO& info)
{
    char text[200];
    if (info.signal > 0) {
        const char* name = sigabbrev_np(info.signal);
        std::snprintf(text, sizeof text, "plavex wurde durch das Signal %d (SIG%s) beendet.", info.signal,
                      name ? name : "?");
    } else if (info.exit_code == 0) {
        std::snprintf(text, sizeof text, "plavex endete mit dem Exit-Code 0 (Lauf fehlgeschlagen).");
    } else if (info.exit_code < 0) {
        std::snprintf(text, sizeof text, "plavex endete auf unbekannte Weise.");
    } else {
        std::snprintf(text, sizeof text, "plavex endete mit dem unerwarteten Exit-Code %d.", info.exit_code);
    }
    return text;
}

std::string Fem_Log_Pfad()
{
    return std::string(fem_base) + ".log";
}

namespace {

// The last line of a text that is not blank, as one line of the report: no
// control characters and no format-code byte of the document, cut at
// FEM_LOG_ZEILE_MAX characters.
std::string letzte_zeile(const std::string& text)
{
    size_t ende = text.size();
    while (ende > 0) {
        const size_t anfang = text.find_last_of("\r\n", ende - 1);
        const size_t von = anfang == std::string::npos ? 0 : anfang + 1;
        std::string zeile = text.substr(von, ende - von);
        ende = anfang == std::string::npos ? 0 : anfang;
        for (char& c : zeile) {
            const unsigned char b = static_cast<unsigned char>(c);
            if (b < 0x20 || b == 0x7F)
                c = ' ';
            else if (b == 0xCE)
                c = '?';
        }
        const size_t a = zeile.find_first_not_of(' ');
        if (a == std::string::npos)
            continue;
        zeile = zeile.substr(a, zeile.find_last_not_of(' ') - a + 1);
        if (zeile.size() > static_cast<size_t>(FEM_LOG_ZEILE_MAX))
            zeile = zeile.substr(0, FEM_LOG_ZEILE_MAX - 3) + "...";
        return zeile;
    }
    return std::string();
}

// Whether one byte can be appended to the log: the system's error code of
// the attempt, 0 when it could (the byte is taken back). A full disk lets
// the solver create its log but not write a line into it.
int log_schreibprobe(const std::string& log)
{
    const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno ? errno : EIO;
    struct stat st;
    const bool datei = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    int fehler = 0;
    if (::write(fd, "\n", 1) != 1)
        fehler = errno ? errno : EIO;
    else if (datei && ::ftruncate(fd, st.st_size) != 0)
        fehler = errno ? errno : EIO;
    ::close(fd);
    return fehler;
}

// The part of a log that is read for its last line: the solver's error
// stands at its end, after any number of the mesher's notes.
constexpr off_t LOG_ENDE_BYTES = 64 * 1024;

} // namespace

std::string Fem_Log_Grund(const std::string& log)
{
    std::string zeile;
    int fehler = 0;
    const int fd = ::open(log.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        fehler = errno ? errno : EIO;
    } else {
        struct stat st;
        // Only a file: a device or pipe in its place is not read.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
            const off_t n = std::min(st.st_size, LOG_ENDE_BYTES);
            std::string text(static_cast<size_t>(n), '\0');
            const ssize_t r = ::pread(fd, &text[0], static_cast<size_t>(n), st.st_size - n);
            if (r > 0) {
                text.resize(static_cast<size_t>(r));
                zeile = letzte_zeile(text);
            }
        }
        ::close(fd);
    }
    if (!zeile.empty())
        return "Letzte Meldung in " + dos_pfad(log) + ": " + zeile;
    if (fehler)
        return "Keine Meldung von plavex: " + Fem_Datei_Zeile(log, fehler, 0) + ".";
    fehler = log_schreibprobe(log);
    if (fehler)
        return "Keine Meldung von plavex: " + Fem_Datei_Zeile(log, fehler, 1) + ".";
    return "Keine Meldung von plavex: " + dos_pfad(log) + " ist leer.";
}

namespace {

// The lock of this process: its descriptor, the file it locks and how many
// holders share it.
struct LAUFSPERRE {
    int fd = -1;
    int halter = 0;
    std::string pfad;
};

LAUFSPERRE& laufsperre()
{
    static LAUFSPERRE sperre;
    return sperre;
}

} // namespace

std::string Fem_Sperr_Pfad()
{
    return std::string(fem_base) + ".lock";
}

Fem_Laufsperre::Fem_Laufsperre()
{
    LAUFSPERRE& s = laufsperre();
    const std::string pfad = Fem_Sperr_Pfad();
    if (s.halter > 0 && s.pfad == pfad) {
        ++s.halter;
        gehalten_ = true;
        return;
    }
    if (s.halter > 0)
        return; // another component's run of this process: not ours to share
    // Not inherited by the solver: the lock is the window's, and a solver
    // left over would hold it.
    const int fd = ::open(pfad.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    int r;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        frei_ = errno != EWOULDBLOCK;
        ::close(fd);
        return;
    }
    s.fd = fd;
    s.halter = 1;
    s.pfad = pfad;
    gehalten_ = true;
}

Fem_Laufsperre::~Fem_Laufsperre()
{
    if (!gehalten_)
        return;
    LAUFSPERRE& s = laufsperre();
    if (--s.halter == 0) {
        ::close(s.fd);
        s.fd = -1;
        s.pfad.clear();
    }
}

std::string Fem_Gesperrt_Zeile()
{
    return "Das Knotenblech dieses Bauteils wird gerade in einem anderen Fenster berechnet ("
           + dos_pfad(Fem_Sperr_Pfad())
           + " ist gesperrt); plavex wurde nicht gestartet. Nach dem Ende jener Berechnung erneut rechnen.";
}

std::string Fem_Programm_Pfad()
{
    return NUV_Program_Path(NUVGetEnv("EXEC"), "7r-krn07\\plavex.exe");
}

long long Fem_Laufzeit_Ms()
{
    return Fem_Laufzeit_Ms_Aus(NUVGetEnv(FEM_LAUFZEIT_VARIABLE));
}

long long Fem_Laufzeit_Ms_Aus(const char* text)
{
    // The whole text is the number: "10 min" is not 10 seconds.
    long long s = 0;
    switch (Einstellung_Ganzzahl(text, 1, INT_MAX, &s)) {
    case EINSTELLUNG_FEHLT:
        return static_cast<long long>(FEM_LAUFZEIT_STANDARD_S) * 1000;
    case EINSTELLUNG_GUELTIG:
        return s * 1000;
    default:
        return FEM_LAUFZEIT_UNGUELTIG;
    }
}

std::string Fem_Laufzeit_Zeile(const char* text)
{
    // The value as the user typed it, cut where it would flood the line.
    QString wert = QString::fromLocal8Bit(text ? text : "");
    if (wert.size() > 40)
        wert = wert.left(40) + QStringLiteral("...");
    return dos_zeile(QStringLiteral("%1 = \"%2\" ist ung\u00FCltig: erwartet wird eine ganze Zahl von "
                                    "Sekunden gr\u00F6\u00DFer 0; plavex wurde nicht gestartet.")
                         .arg(QString::fromLatin1(FEM_LAUFZEIT_VARIABLE), wert));
}

int Cal_FEM_Blech(KARN07_MODELL& m)
{
    KARN07_BLECH& blech = m.knoten.blech;
    m.fem_fehler_grund.clear();
    // Before anything is removed: the files may be those of a run of
    // another window.
    Fem_Laufsperre sperre;
    if (!sperre.frei()) {
        m.fem_fehler_grund = Fem_Gesperrt_Zeile();
        return FEM_NICHT_GESTARTET;
    }
    const std::string base = fem_base;
    const std::string inp = base + ".inp", net = base + ".net", fem = base + ".fem";
    // The scratch file of a solver that was killed outright goes with the
    // old files: the next run creates its own anew.
    const std::string ooc = base + FEM_AUSLAGERUNG_ENDUNG;
    for (const std::string* name : {&inp, &net, &fem, &ooc})
        if (existiert(*name))
            std::remove(name->c_str());
    // The solver's log of an earlier run goes with its files, so that a run
    // that fails before the start shows no messages that are not its own;
    // a link in its place goes too (the solver's start would not follow it).
    const std::string log = Fem_Log_Pfad();
    std::remove(log.c_str());

    // A limit that is not a number of seconds is not quietly the default:
    // the user set it and learns that it was not taken.
    const long long grenze = Fem_Laufzeit_Ms();
    if (grenze == FEM_LAUFZEIT_UNGUELTIG) {
        m.fem_fehler_grund = Fem_Laufzeit_Zeile(NUVGetEnv(FEM_LAUFZEIT_VARIABLE));
        return FEM_NICHT_GESTARTET;
    }

    {
        errno = 0;
        DATEI f(std::fopen(inp.c_str(), "w"));
        if (!f) {
            m.fem_fehler_grund = Fem_Datei_Zeile(inp, errno ? errno : EIO, 1);
            return FEM_MODELL_UNGUELTIG;
        }
        write_fem_geometry(m.knoten, f.get());
        write_fem_system(m.knoten, f.get());
        write_fem_loads(m.knoten, m.lasten, f.get());
        // A full disk may show only when the last block goes out.
        errno = 0;
        const bool fehler = std::fflush(f.get()) != 0 || std::ferror(f.get());
        const int grund = errno ? errno : EIO;
        if (std::fclose(f.release()) != 0 || fehler) {
            m.fem_fehler_grund = Fem_Datei_Zeile(inp, fehler ? grund : (errno ? errno : EIO), 1);
            return FEM_MODELL_UNGUELTIG;
        }
    }
    {
        // A model that fails its validation has shown its finding; the
        // solver would only compute a wrong plate.
        errno = 0;
        DATEI f(std::fopen(inp.c_str(), "r"));
        if (!f) {
            m.fem_fehler_grund = Fem_Datei_Zeile(inp, errno ? errno : EIO, 0);
            return FEM_MODELL_UNGUELTIG;
        }
        const int gelesen = read_fem_model(blech, f.get());
        if (!gelesen || !check_fem_lines(blech))
            return FEM_MODELL_UNGUELTIG;
    }

    // The log is created here, not only by the solver's start: a log that
    // cannot be created is named with its reason, not taken for a solver
    // that is missing.
    {
        errno = 0;
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            m.fem_fehler_grund = Fem_Datei_Zeile(log, errno ? errno : EIO, 1);
            return FEM_NICHT_GESTARTET;
        }
        ::close(fd);
    }

    const std::string programm = Fem_Programm_Pfad();
    // The base name goes to the solver byte for byte, so that it opens
    // exactly the files written here.
    const char* argv[] = {programm.c_str(), fem_base, "0", nullptr};
    // The solver works in the program's folders: a variable that is not
    // set goes to it with the default the program itself takes (the
    // solver does not run without them).
    std::vector<std::string> ordner = Umgebungs_Ordner_Eintraege();
    // A kernel set of the elimination named for the tests and benchmarks
    // goes on to the solver, which refuses one it does not know.
    if (const char* kerne = NUVGetEnv("PLAVEX_KERNELS"))
        ordner.push_back(std::string("PLAVEX_KERNELS=") + kerne);
    std::vector<const char*> umgebung;
    for (const std::string& e : ordner)
        umgebung.push_back(e.c_str());
    umgebung.push_back(nullptr);
    // The solver's messages (its mesher's notes, its errors) belong to the
    // plate run, not to the console of the window: they go to its log
    // beside the exchange files. It ends with the program: a window that
    // is closed or killed leaves no solver behind that writes its files
    // later.
    // A solver that does not start is named in the plate check with the
    // reason; the start itself opens no box of its own beside it.
    const int prozess = NUVSpawnve(NUV_SPAWN_BOUND | NUV_SPAWN_QUIET, programm.c_str(), argv, umgebung.data(),
                                   log.c_str());
    if (prozess < 0) {
        const int grund = NUVSpawnLastError() ? NUVSpawnLastError() : ENOEXEC;
        m.fem_fehler_grund = dos_zeile(Datei_Fehler_Zeile(programm.c_str(), grund, DATEI_AUSFUEHREN));
        return FEM_NICHT_GESTARTET;
    }

    using Uhr = std::chrono::steady_clock;
    const auto ende = Uhr::now() + std::chrono::milliseconds(grenze);
    // What a solver that did not finish leaves: its scratch file (up to
    // gigabytes for a fine mesh), the mesh of an unfinished run and a
    // half-written result file. The solver is gone when this runs.
    auto reste_entfernen = [&]() {
        for (const std::string& name : {ooc, net, fem, fem + ".tmp"})
            std::remove(name.c_str());
    };
    NUV_PROCESS_INFO info;
    while (!CheckNUVProcess(prozess, &info)) {
        if (Uhr::now() >= ende) {
            NUVKillProcess(prozess);
            reste_entfernen();
            char text[160];
            std::snprintf(text, sizeof text, "plavex wurde nach %lld s Laufzeit beendet (%s).", grenze / 1000,
                          FEM_LAUFZEIT_VARIABLE);
            m.fem_fehler_grund = text;
            return FEM_NICHT_BEENDET;
        }
        ereignisse_abarbeiten();
        NUVSleep(10);
    }
    // How the solver ended decides before its files do: a solver killed
    // half-way or one that reports its own failure may have left a mesh of
    // an unfinished run.
    if (info.signal > 0)
        reste_entfernen();
    if (info.signal > 0 || info.exit_code != 1) {
        m.fem_fehler_grund = Fem_Prozess_Zeile(info);
        // A solver that ended by itself with a failure said why in its
        // log; the report says it too, so that the reason stands where the
        // user reads the result (the log is the next run's).
        if (info.signal <= 0)
            m.fem_fehler_grund += " " + Fem_Log_Grund(log);
        return info.signal > 0 ? FEM_SIGNAL : FEM_EXIT_CODE;
    }

    blech.fem_lastfall_aufbereitet = -1;
    if (read_fem_net(blech) != 0) {
        errno = 0;
        const bool da = existiert(net);
        m.fem_fehler_grund = Fem_Datei_Zeile(net, da ? 0 : (errno ? errno : ENOENT), 0);
        return FEM_KEIN_NETZ;
    }
    build_element_grid(blech);
    return FEM_OK;
}

// ---------------------------------------------------------------------------
// Mesh.

int read_fem_net(KARN07_BLECH& blech)
{
    const std::string pfad = std::string(fem_base) + ".net";
    return read_fem_net_datei(blech, pfad.c_str());
}

int read_fem_net_datei(KARN07_BLECH& blech, const char* pfad)
{
    DATEI datei(pfad ? std::fopen(pfad, "r") : nullptr);
    if (!datei)
        return 1;
    FILE* f = datei.get();

    int n = 0;
    // A node line holds five numbers at least, a triangle's line five.
    if (!Kapitel_Finden(f, "NODES", &n) || n < 1 || n > FEM_NETZ_KNOTEN_MAX || !Kapitel_Passt(f, n, 5))
        return 1;
    std::vector<FEM_NETZKNOTEN> knoten;
    knoten.reserve(static_cast<size_t>(n));
    std::unordered_map<int, int> erster; // node number -> first index
    erster.reserve(static_cast<size_t>(n));
    std::string zeile;
    for (int i = 0; i < n; ++i) {
        double w[6];
        if (!Naechste_Zeile(f, zeile))
            return 1;
        const int z = Zahlen_Lesen(zeile, w, 6);
        FEM_NETZKNOTEN k;
        int art = 0, tag = 0;
        if (z < 5 || !Ganzzahl(w[0], &k.nr) || !Ganzzahl(w[3], &art) || !Ganzzahl(w[4], &tag))
            return 1;
        k.x = w[1];
        k.y = w[2];
        switch (art) {
        case 1:
            k.punkt = tag;
            break;
        case 2:
            // The node's parameter along the line follows; it is not kept.
            if (z < 6)
                return 1;
            k.linie = tag;
            break;
        case 3:
            k.flaeche = tag;
            break;
        case 4: {
            // A twin of an earlier node takes its tags.
            auto it = erster.find(tag);
            if (it != erster.end()) {
                const FEM_NETZKNOTEN& q = knoten[static_cast<size_t>(it->second)];
                k.punkt = q.punkt;
                k.linie = q.linie;
                k.flaeche = q.flaeche;
            }
            break;
        }
        default:
            break;
        }
        erster.emplace(k.nr, i);
        knoten.push_back(k);
    }

    // A mesh without triangles cannot carry a plate check: the file was cut
    // off or the mesher failed.
    int m = 0;
    if (!Kapitel_Finden(f, "ELEMENTS", &m) || m < 1 || m > FEM_NETZ_ELEMENTE_MAX || !Kapitel_Passt(f, m, 5))
        return 1;
    std::vector<FEM_NETZELEMENT> elemente;
    elemente.reserve(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i) {
        double w[5];
        if (!Naechste_Zeile(f, zeile) || Zahlen_Lesen(zeile, w, 5) < 5)
            return 1;
        FEM_NETZELEMENT e;
        int nr[3];
        if (!Ganzzahl(w[0], &e.nr) || !Ganzzahl(w[1], &nr[0]) || !Ganzzahl(w[2], &nr[1])
            || !Ganzzahl(w[3], &nr[2]) || !Ganzzahl(w[4], &e.flaeche))
            return 1;
        int* ecke[3] = {&e.k1, &e.k2, &e.k3};
        for (int k = 0; k < 3; ++k) {
            auto it = erster.find(nr[k]);
            if (it == erster.end())
                return 1; // a corner the mesh does not have
            *ecke[k] = it->second;
        }
        elemente.push_back(e);
    }

    blech.netzknoten = std::move(knoten);
    blech.netzelemente = std::move(elemente);
    blech.fem_lastfall = 0;
    blech.fem_ergebnis = 0;
    blech.fem_kante = 0;
    return 0;
}

int find_net_node(const KARN07_BLECH& blech, int nr)
{
    for (size_t i = 0; i < blech.netzknoten.size(); ++i)
        if (blech.netzknoten[i].nr == nr)
            return static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------------------
// Sampling.

namespace {

bool element_vollstaendig(const KARN07_BLECH& b, const FEM_NETZELEMENT& e)
{
    const int n = static_cast<int>(b.netzknoten.size());
    return e.k1 >= 0 && e.k1 < n && e.k2 >= 0 && e.k2 < n && e.k3 >= 0 && e.k3 < n;
}

// The extent and its step; false for a degenerate extent (zero, negative
// or not finite), which gives no sampling data.
bool bereich_gueltig(const KARN07_BLECH& b)
{
    const double* r = b.raster_bereich;
    const double w = r[FEM_X_MAX] - r[FEM_X_MIN], h = r[FEM_Y_MAX] - r[FEM_Y_MIN];
    return std::isfinite(w) && std::isfinite(h) && w > 0.0 && h > 0.0;
}

// First grid line above a: start + s trunc((a - start)/s + 1); a step count
// beyond the limit (a step tiny against the element) gives false.
bool erste_linie(double start, double s, double a, double b, double* x)
{
    const double k = std::trunc((a - start) / s + 1.0);
    const double erste = start + s * k;
    if (!std::isfinite(erste) || (b - erste) / s > FEM_RASTER_SCHRITTE_MAX)
        return false;
    *x = erste;
    return true;
}

// Cut of one triangle with the line u = wert, where u is x (quer 1) or y.
void schneiden(KARN07_BLECH& b, int element, double wert, bool quer)
{
    const FEM_NETZELEMENT& e = b.netzelemente[static_cast<size_t>(element)];
    if (!element_vollstaendig(b, e))
        return;
    const int kanten[3][2] = {{e.k1, e.k2}, {e.k2, e.k3}, {e.k3, e.k1}};
    FEM_SCHNITT s;
    int gefunden = 0;
    for (const auto& k : kanten) {
        const FEM_NETZKNOTEN& a = b.netzknoten[static_cast<size_t>(k[0])];
        const FEM_NETZKNOTEN& c = b.netzknoten[static_cast<size_t>(k[1])];
        const double ua = quer ? a.x : a.y, uc = quer ? c.x : c.y;
        const double va = quer ? a.y : a.x, vc = quer ? c.y : c.x;
        if (!((ua < wert && wert < uc) || (uc < wert && wert < ua)))
            continue;
        const float t = static_cast<float>((wert - ua) / (uc - ua));
        const float v = t * static_cast<float>(vc) + (1.0f - t) * static_cast<float>(va);
        const float px = quer ? static_cast<float>(wert) : v;
        const float py = quer ? v : static_cast<float>(wert);
        if (gefunden == 0) {
            s.x0 = px;
            s.y0 = py;
            s.t0 = t;
            s.a0 = k[0];
            s.b0 = k[1];
            gefunden = 1;
        } else {
            s.x1 = px;
            s.y1 = py;
            s.t1 = t;
            s.a1 = k[0];
            s.b1 = k[1];
            b.schnitte.push_back(s);
            b.anzahl_schnitte = static_cast<int>(b.schnitte.size());
            return;
        }
    }
}

} // namespace

void fem_element_bbox(const KARN07_BLECH& b, const FEM_NETZELEMENT& e, double* x_min,
                      double* y_min, double* x_max, double* y_max)
{
    if (!element_vollstaendig(b, e)) {
        *x_min = *y_min = *x_max = *y_max = 0.0;
        return;
    }
    const FEM_NETZKNOTEN* k[3] = {&b.netzknoten[static_cast<size_t>(e.k1)],
                                  &b.netzknoten[static_cast<size_t>(e.k2)],
                                  &b.netzknoten[static_cast<size_t>(e.k3)]};
    *x_min = *x_max = k[0]->x;
    *y_min = *y_max = k[0]->y;
    for (int i = 1; i < 3; ++i) {
        *x_min = std::min(*x_min, k[i]->x);
        *x_max = std::max(*x_max, k[i]->x);
        *y_min = std::min(*y_min, k[i]->y);
        *y_max = std::max(*y_max, k[i]->y);
    }
}

void grid_cut_element_y(KARN07_BLECH& b, int element, double y)
{
    if (element >= 0 && element < static_cast<int>(b.netzelemente.size()))
        schneiden(b, element, y, false);
}

void grid_cut_element_x(KARN07_BLECH& b, int element, double x)
{
    if (element >= 0 && element < static_cast<int>(b.netzelemente.size()))
        schneiden(b, element, x, true);
}

void build_element_grid(KARN07_BLECH& b)
{
    b.schnitte.clear();
    b.anzahl_schnitte = 0;
    const double* r = b.raster_bereich;
    const double h = b.schnitt_teilung > 0
                         ? ((r[FEM_X_MAX] - r[FEM_X_MIN]) + (r[FEM_Y_MAX] - r[FEM_Y_MIN]))
                               / b.schnitt_teilung
                         : 0.0;
    if (bereich_gueltig(b) && h > 0.0) {
        for (int i = 0; i < static_cast<int>(b.netzelemente.size()); ++i) {
            double x0, y0, x1, y1;
            fem_element_bbox(b, b.netzelemente[static_cast<size_t>(i)], &x0, &y0, &x1, &y1);
            double x;
            if (erste_linie(r[FEM_X_MIN], h, x0, x1, &x))
                for (; x < x1; x += h)
                    grid_cut_element_x(b, i, x);
            double y;
            if (erste_linie(r[FEM_Y_MIN], h, y0, y1, &y))
                for (; y < y1; y += h)
                    grid_cut_element_y(b, i, y);
        }
    }
    init_element_grid(b);
}

void grid_add_point(KARN07_BLECH& b, int element, double x, double y)
{
    if (element < 0 || element >= static_cast<int>(b.netzelemente.size()))
        return;
    const FEM_NETZELEMENT& e = b.netzelemente[static_cast<size_t>(element)];
    if (!element_vollstaendig(b, e))
        return;
    const FEM_NETZKNOTEN& p1 = b.netzknoten[static_cast<size_t>(e.k1)];
    const FEM_NETZKNOTEN& p2 = b.netzknoten[static_cast<size_t>(e.k2)];
    const FEM_NETZKNOTEN& p3 = b.netzknoten[static_cast<size_t>(e.k3)];
    const double det = (p2.y - p3.y) * (p1.x - p3.x) + (p3.x - p2.x) * (p1.y - p3.y);
    if (det == 0.0)
        return; // a triangle without area holds no point
    const double l1 = ((p2.y - p3.y) * (x - p3.x) + (p3.x - p2.x) * (y - p3.y)) / det;
    if (l1 < 0.0)
        return;
    const double l2 = ((p3.y - p1.y) * (x - p3.x) + (p1.x - p3.x) * (y - p3.y)) / det;
    if (l2 < 0.0)
        return;
    const double l3 = 1.0 - l1 - l2;
    if (l3 < 0.0)
        return;
    FEM_RASTERPUNKT p;
    p.x = static_cast<float>(x);
    p.y = static_cast<float>(y);
    p.element = element;
    p.l[0] = l1;
    p.l[1] = l2;
    p.l[2] = l3;
    b.rasterpunkte.push_back(p);
    b.anzahl_rasterpunkte = static_cast<int>(b.rasterpunkte.size());
}

void init_element_grid(KARN07_BLECH& b)
{
    b.rasterpunkte.clear();
    b.anzahl_rasterpunkte = 0;
    const double* r = b.raster_bereich;
    if (!bereich_gueltig(b) || b.rasterpunkte_soll <= 0)
        return;
    const double c = std::sqrt((r[FEM_X_MAX] - r[FEM_X_MIN]) * (r[FEM_Y_MAX] - r[FEM_Y_MIN])
                               / b.rasterpunkte_soll);
    if (!(c > 0.0))
        return;
    for (int i = 0; i < static_cast<int>(b.netzelemente.size()); ++i) {
        double x0, y0, x1, y1;
        fem_element_bbox(b, b.netzelemente[static_cast<size_t>(i)], &x0, &y0, &x1, &y1);
        double x, y_start;
        if (!erste_linie(r[FEM_X_MIN], c, x0, x1, &x) || !erste_linie(r[FEM_Y_MIN], c, y0, y1, &y_start))
            continue;
        for (; x < x1; x += c)
            for (double y = y_start; y < y1; y += c)
                grid_add_point(b, i, x, y);
    }
}

// ---------------------------------------------------------------------------
// Further result readers.

namespace {

std::vector<FEM_KANTENGRUPPE>& linien_gruppen(int art)
{
    static std::vector<FEM_KANTENGRUPPE> gruppen[3];
    return gruppen[(art >= FEM_KANTE_LINIE && art <= FEM_KANTE_FEDER) ? art - 1 : 0];
}

double kanten_laenge(const KARN07_BLECH& b, int a, int c)
{
    const int n = static_cast<int>(b.netzknoten.size());
    if (a < 0 || a >= n || c < 0 || c >= n)
        return 0.0;
    const FEM_NETZKNOTEN& p = b.netzknoten[static_cast<size_t>(a)];
    const FEM_NETZKNOTEN& q = b.netzknoten[static_cast<size_t>(c)];
    return std::hypot(q.x - p.x, q.y - p.y);
}

// Line, beam and spring chapters: rows "group node v1 v2 v3"; consecutive
// rows of one group are the ends of its edges. A row "0" ends the chapter.
int lies_linien_kapitel(KARN07_BLECH& b, FILE* f, const char* name, int art)
{
    std::vector<FEM_KANTENGRUPPE>& liste = linien_gruppen(art);
    const std::string key = std::string(name) + std::to_string(b.fem_lastfall + 1);
    if (!Kapitel_Finden(f, key.c_str(), nullptr))
        return 1;
    std::string zeile;
    int zeilen = 0;
    FEM_KANTENGRUPPE gruppe;
    bool offen = false;
    int vorher = -1;
    double vorher_werte[3] = {0, 0, 0};
    while (Naechste_Zeile(f, zeile)) {
        double w[5];
        const int z = Zahlen_Lesen(zeile, w, 5);
        int nr = 0, knoten = 0;
        if (z < 1 || !Ganzzahl(w[0], &nr))
            return 1;
        if (nr == 0 && z == 1)
            break;
        if (z < 5 || !Ganzzahl(w[1], &knoten) || ++zeilen > FEM_KANTEN_ZEILEN_MAX)
            return 1;
        const int index = find_net_node(b, knoten);
        if (!offen || nr != gruppe.nr) {
            if (offen) {
                read_fem_result_block(b, gruppe);
                liste.push_back(gruppe);
            }
            gruppe = FEM_KANTENGRUPPE();
            gruppe.nr = nr;
            gruppe.art = art;
            offen = true;
        } else {
            FEM_KANTENZEILE r;
            r.nr = static_cast<int>(gruppe.zeilen.size()) + 1;
            r.knoten_a = vorher;
            r.knoten_b = index;
            for (int k = 0; k < 3; ++k) {
                r.werte_a[k] = vorher_werte[k];
                r.werte_b[k] = w[2 + k];
            }
            gruppe.zeilen.push_back(r);
        }
        vorher = index;
        for (int k = 0; k < 3; ++k)
            vorher_werte[k] = w[2 + k];
    }
    if (offen) {
        read_fem_result_block(b, gruppe);
        liste.push_back(gruppe);
    }
    return 0;
}

} // namespace

const std::vector<FEM_KANTENGRUPPE>& Fem_Linien_Gruppen(int art)
{
    return linien_gruppen(art);
}

int read_line_results(KARN07_BLECH& b, FILE* f)
{
    for (int art = FEM_KANTE_LINIE; art <= FEM_KANTE_FEDER; ++art)
        linien_gruppen(art).clear();
    const char* namen[3] = {"LINERESULTS_", "BEAMRESULTS_", "SPRINGRESULTS_"};
    for (int art = FEM_KANTE_LINIE; art <= FEM_KANTE_FEDER; ++art)
        if (lies_linien_kapitel(b, f, namen[art - 1], art) != 0) {
            for (int k = FEM_KANTE_LINIE; k <= FEM_KANTE_FEDER; ++k)
                linien_gruppen(k).clear();
            return 1;
        }
    return 0;
}

int read_edge_results(KARN07_BLECH& b, FILE* f)
{
    b.kantenergebnisse.clear();
    const std::string key = "ELEEDGERESULTSXY_" + std::to_string(b.fem_lastfall + 1);
    if (!Kapitel_Finden(f, key.c_str(), nullptr))
        return 1;
    FEM_KANTENGRUPPE gruppe;
    gruppe.nr = b.fem_kante;
    gruppe.art = FEM_KANTE_LINIE;
    std::string zeile;
    int zeilen = 0;
    while (Naechste_Zeile(f, zeile)) {
        double w[9];
        const int z = Zahlen_Lesen(zeile, w, 9);
        int nr = 0, a = 0, c = 0;
        if (z < 1 || !Ganzzahl(w[0], &nr))
            return 1;
        if (nr == 0 && z == 1)
            break;
        if (z < 9 || !Ganzzahl(w[1], &a) || !Ganzzahl(w[2], &c) || ++zeilen > FEM_KANTEN_ZEILEN_MAX)
            return 1;
        if (nr != b.fem_kante)
            continue;
        FEM_KANTENZEILE r;
        r.nr = static_cast<int>(gruppe.zeilen.size()) + 1;
        r.knoten_a = find_net_node(b, a);
        r.knoten_b = find_net_node(b, c);
        for (int k = 0; k < 3; ++k) {
            r.werte_a[k] = w[3 + k];
            r.werte_b[k] = w[6 + k];
        }
        gruppe.zeilen.push_back(r);
    }
    if (!gruppe.zeilen.empty()) {
        read_fem_result_block(b, gruppe);
        b.kantenergebnisse.push_back(gruppe);
    }
    return 0;
}

int read_fem_result_block(const KARN07_BLECH& b, FEM_KANTENGRUPPE& g)
{
    g.laenge = 0.0;
    for (int k = 0; k < 3; ++k)
        g.integral[k] = g.mittelwert[k] = g.minimum[k] = g.maximum[k] = 0.0;
    bool erste = true;
    for (FEM_KANTENZEILE& r : g.zeilen) {
        for (int k = 0; k < 3; ++k) {
            if (erste) {
                g.minimum[k] = g.maximum[k] = r.werte_a[k];
            }
            g.minimum[k] = std::min({g.minimum[k], r.werte_a[k], r.werte_b[k]});
            g.maximum[k] = std::max({g.maximum[k], r.werte_a[k], r.werte_b[k]});
        }
        erste = false;
        r.laenge = kanten_laenge(b, r.knoten_a, r.knoten_b);
        g.laenge += r.laenge;
        for (int k = 0; k < 3; ++k)
            g.integral[k] += (r.werte_a[k] + r.werte_b[k]) / 2.0 * r.laenge;
    }
    if (g.laenge > 0.001)
        for (int k = 0; k < 3; ++k)
            g.mittelwert[k] = g.integral[k] / g.laenge;
    return 0;
}

int get_kanten_mittelwerte(const KARN07_BLECH& b, double* a, double* c, double* d)
{
    if (b.kantenergebnisse.empty())
        return 1;
    const FEM_KANTENGRUPPE& g = b.kantenergebnisse.front();
    *a = g.mittelwert[0];
    *c = g.mittelwert[1];
    *d = g.mittelwert[2];
    return 0;
}

int get_kanten_resultierende(const KARN07_BLECH& b, double* a, double* c, double* d)
{
    if (b.kantenergebnisse.empty())
        return 1;
    const FEM_KANTENGRUPPE& g = b.kantenergebnisse.front();
    *a = g.integral[0];
    *c = g.integral[1];
    *d = g.integral[2];
    return 0;
}
