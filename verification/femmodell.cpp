// The plate model file of the finite-element solver: the gusset plate as a
// plane membrane with its outline, the fasteners as holes of four quarter
// arcs or as single points, one support point, the plate material and the
// fastener forces of every load combination. Afterwards the geometry is read
// back and validated, so that a broken outline is found before the solver
// meshes it.

#include "verification/femmodell.h"

#include "connection/vmregeln.h"
#include "core/meldung.h"
#include "recordops/stabhelp.h"
#include "core/zahllesen.h"
#include "materials/alguete.h"
#include "materials/holzwerte.h"
#include "materials/stahlguete.h"
#include "platform/dostext.h"
#include "verification/geometrie.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

namespace {

constexpr double PI = 3.14159265358979323846;
// Steel grades of table A (EN values) are selected by this bit.
constexpr int STAHL_TABELLE_A = 0x10000;

// ---------------------------------------------------------------------------
// Locale-free number text.

// printf "%.<nachkomma>f" in the C locale. A value that rounds to zero is
// written without a sign, so a mirrored 0 never appears as "-0.000".
std::string zahl(double wert, int nachkomma)
{
    char puffer[400];
    auto r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, nachkomma);
    if (r.ec != std::errc())
        return "0";
    std::string s(puffer, r.ptr);
    if (!s.empty() && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1);
    return s;
}

std::string f6(double w) { return zahl(w, 6); }
std::string f3(double w) { return zahl(w, 3); }
std::string ganz(long long w) { return std::to_string(w); }

// File coordinates: the node's y is negated. 0.0 - y keeps an exact zero
// positive.
double datei_y(double y) { return 0.0 - y; }

int schreiben(FILE* file, const std::string& text)
{
    if (text.empty())
        return 0;
    return std::fwrite(text.data(), 1, text.size(), file) == text.size() ? 0 : 1;
}

bool ist_lochlast_stab(const KARN07_STAB& stab, const KARN07_BLECH& blech)
{
    return ist_lochlast(blech, fem_modell_durchmesser(stab)) != 0;
}

// A number the model file can hold: finite, and its text no longer than a
// word its readers (this one and the solver's) take.
bool darstellbar(double wert)
{
    return std::isfinite(wert) && int(f6(wert).size()) <= FEM_ZAHL_ZEICHEN;
}

// The force of a fastener of member k on the plate in the file's frame (the
// node mirrored at its x axis), halved for plates on both sides. phi is 180
// degrees minus the member's direction in the node, so (-cos phi, -sin phi)
// is the member's direction in the mirrored frame: the normal and shear
// shares come out in the file's frame as they stand and must not be
// mirrored again (that left a moment of N times the lever arm on the
// support). The tangential moment share is worked in node coordinates about
// the group centroid, so its y component is mirrored.
void lochkraft(const KARN07_KNOTEN& knoten, int k, const VM_KRAFT& f, double* fx, double* fy)
{
    const KARN07_STAB& s = knoten.stab[k];
    const double phi = (k == DIAGONALE_RECHTS ? 180.0 - s.winkel : s.winkel) * PI / 180.0;
    *fx = -f.f_n * std::cos(phi) + f.f_v * std::sin(phi) + f.f_mx;
    *fy = -f.f_n * std::sin(phi) - f.f_v * std::cos(phi) - f.f_my;
    if (knoten.blech.anschlusstyp == 1 || knoten.blech.anschlusstyp == 2) {
        // Plates on both sides share the force.
        *fx /= 2.0;
        *fy /= 2.0;
    }
}

// ---------------------------------------------------------------------------
// Reading: blank-separated words of the model file, as "%d" and "%lf" scan
// them, but without the locale and with every word bounded.

// Reads the next word (skipping whitespace) into wort; false at the end of
// the file or for a word longer than FEM_ZAHL_ZEICHEN characters.
bool lies_wort(FILE* file, std::string& wort)
{
    wort.clear();
    int c;
    do {
        c = std::getc(file);
    } while (c != EOF && std::isspace(static_cast<unsigned char>(c)));
    while (c != EOF && !std::isspace(static_cast<unsigned char>(c))) {
        if (int(wort.size()) >= FEM_ZAHL_ZEICHEN)
            return false;
        wort.push_back(char(c));
        c = std::getc(file);
    }
    return !wort.empty();
}

bool lies_int(FILE* file, int& wert)
{
    std::string w;
    if (!lies_wort(file, w))
        return false;
    const char* a = w.data();
    const char* e = a + w.size();
    if (*a == '+')
        ++a;
    int v = 0;
    auto r = std::from_chars(a, e, v, 10);
    if (r.ec != std::errc() || r.ptr != e)
        return false;
    wert = v;
    return true;
}

// A number that is not finite is no number of a plate model.
bool lies_double(FILE* file, double& wert)
{
    std::string w;
    if (!lies_wort(file, w))
        return false;
    return Parse_Finite_Token(w.data(), w.data() + w.size(), wert);
}

// Finds, from the start of the file, the first line that begins with the
// keyword as a whole word ("POINTS" does not find "POINTSUPPORT") and reads
// the count behind it on the same line; a missing count gives 0. The file
// then stands at the start of the next line. Lines of any length are read
// byte by byte, so no line can overflow a buffer.
int finde_kapitel(FILE* file, const char* key, int* anzahl)
{
    std::rewind(file);
    const int n = int(std::strlen(key));
    for (;;) {
        int c = std::getc(file);
        if (c == EOF)
            return 0;
        int i = 0;
        while (i < n && i < FEM_KAPITEL_ZEICHEN && c == static_cast<unsigned char>(key[i])) {
            ++i;
            c = std::getc(file);
        }
        bool treffer = i == n && (c == EOF || c == ' ' || c == '\t' || c == '\r' || c == '\n');
        if (treffer) {
            std::string w;
            while (c == ' ' || c == '\t')
                c = std::getc(file);
            while (c != EOF && c != '\n' && !std::isspace(static_cast<unsigned char>(c)) &&
                   int(w.size()) < FEM_ZAHL_ZEICHEN) {
                w.push_back(char(c));
                c = std::getc(file);
            }
            int v = 0;
            auto r = std::from_chars(w.data(), w.data() + w.size(), v, 10);
            *anzahl = (r.ec == std::errc() && r.ptr == w.data() + w.size() && !w.empty()) ? v : 0;
        }
        while (c != EOF && c != '\n')
            c = std::getc(file);
        if (treffer)
            return 1;
        if (c == EOF)
            return 0;
    }
}

// Shows one finding of the validation: 8-bit text in the "Info" box.
void meldung(const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Show_Fehler_Box(QStringLiteral("Info"), dos_to_qstring(text));
}

void bereich_erweitern(KARN07_BLECH& blech, double x, double y)
{
    double* b = blech.modell_bereich;
    b[FEM_X_MIN] = std::min(b[FEM_X_MIN], x);
    b[FEM_X_MAX] = std::max(b[FEM_X_MAX], x);
    b[FEM_Y_MIN] = std::min(b[FEM_Y_MIN], y);
    b[FEM_Y_MAX] = std::max(b[FEM_Y_MAX], y);
}

} // namespace

// ---------------------------------------------------------------------------
// Writing.

FEM_SCHRAUBENLOCH::FEM_SCHRAUBENLOCH(double x_, double y_, double d_, int art_,
                                     int& naechste_linie, int& naechster_lochpunkt,
                                     int& letzter_einzelpunkt)
    : x(x_), y(y_), d(d_), art(art_)
{
    if (art == 0) {
        // Four quarter arcs through the points left, below, right and above
        // the centre (node frame); in the file's mirrored frame they run
        // clockwise, as a hole must.
        bogen = FEM_LOCH_BOGEN;
        const double r = d / 2.0;
        kontur << QPointF(x - r, y) << QPointF(x, y - r) << QPointF(x + r, y) << QPointF(x, y + r);
        for (int j = 0; j < 4; ++j) {
            punkte[j] = naechster_lochpunkt + j;
            linien[j] = naechste_linie + j;
        }
        naechster_lochpunkt += 4;
        naechste_linie += 4;
    } else {
        bogen = 0.0;
        kontur << QPointF(x, y);
        punkte[0] = ++letzter_einzelpunkt;
    }
}

double fem_modell_durchmesser(const KARN07_STAB& stab)
{
    return get_vm_durchmesser(stab);
}

int write_fem_geometry(KARN07_KNOTEN& knoten, FILE* file)
{
    if (!file)
        return 1;
    update_geometrie(knoten, nullptr);
    const KARN07_BLECH& blech = knoten.blech;

    // The outline without offset; its last vertex repeats the first. An
    // outline that comes open is closed here, so no corner is lost.
    QPolygonF umriss = polygon_blech(knoten, nullptr, 0.0, 0.0);
    if (!umriss.isEmpty() && umriss.first() != umriss.last())
        umriss << umriss.first();
    const int a = umriss.size();
    // A plate needs three corners; a smaller outline is no model (the
    // re-read then reports the missing chapters and the solver is not run).
    if (a < 4)
        return 1;

    int H = 0, S = 0;
    for (const KARN07_STAB& s : knoten.stab) {
        if (!s.vorhanden)
            continue;
        const long long n = static_cast<long long>(s.vm_gruppe.positionen.size());
        (ist_lochlast_stab(s, blech) ? H : S) += int(std::min<long long>(n, FEM_PUNKTE_MAX));
    }
    const long long n_p = (a - 1) + 4LL * H + S + 1;
    const long long n_l = (a - 1) + 4LL * H;
    if (n_p > FEM_PUNKTE_MAX || n_l > FEM_LINIEN_MAX)
        return 1;

    // Numbering: outline points and lines first, then per hole four points
    // and four lines, then the single points, then the support point.
    int L = a, P = a, Q = (a - 1) + 4 * H;
    for (KARN07_STAB& s : knoten.stab)
        s.fem_loecher.clear();
    double support_y = 0.0;
    for (KARN07_STAB& s : knoten.stab) {
        if (!s.vorhanden)
            continue;
        const double d = fem_modell_durchmesser(s);
        const int art = ist_lochlast_stab(s, blech) ? 0 : 1;
        for (const VM_POSITION& p : s.vm_gruppe.positionen) {
            s.fem_loecher.emplace_back(p.x, p.y, d, art, L, P, Q);
            // A fastener at the node point would coincide with the support:
            // the support moves across the chord by half its row spacing.
            if (std::fabs(p.x) < d && std::fabs(p.y) < d)
                support_y = knoten.stab[GURT_LINKS].a2 / 2.0;
        }
    }
    const int support = int(n_p);

    std::string t;
    t += "POINTS " + ganz(n_p) + "\n";
    for (int i = 0; i < a - 1; ++i)
        t += ganz(i + 1) + " " + f3(umriss[i].x()) + " " + f3(datei_y(umriss[i].y())) + "\n";
    for (const KARN07_STAB& s : knoten.stab)
        for (const FEM_SCHRAUBENLOCH& l : s.fem_loecher)
            if (l.art == 0)
                for (int j = 0; j < 4; ++j)
                    t += ganz(l.punkte[j]) + " " + f3(l.kontur[j].x()) + " " +
                         f3(datei_y(l.kontur[j].y())) + "\n";
    for (const KARN07_STAB& s : knoten.stab)
        for (const FEM_SCHRAUBENLOCH& l : s.fem_loecher)
            if (l.art != 0)
                t += ganz(l.punkte[0]) + " " + f3(l.x) + " " + f3(datei_y(l.y)) + "\n";
    t += ganz(support) + " " + f3(0.0) + " " + f3(datei_y(support_y)) + "\n";

    t += "\nLINES " + ganz(n_l) + "\n";
    for (int i = 1; i <= a - 2; ++i)
        t += ganz(i) + " " + ganz(i) + " " + ganz(i + 1) + " 0.0\n";
    t += ganz(a - 1) + " " + ganz(a - 1) + " 1 0.0\n";
    for (const KARN07_STAB& s : knoten.stab)
        for (const FEM_SCHRAUBENLOCH& l : s.fem_loecher)
            if (l.art == 0)
                for (int j = 0; j < 4; ++j)
                    t += ganz(l.linien[j]) + " " + ganz(l.punkte[j]) + " " +
                         ganz(l.punkte[(j + 1) % 4]) + " " + f6(l.bogen) + "\n";

    t += "\nAREAS 1\n";
    t += " 1 " + ganz(a - 1) + " " + ganz(H) + " 0 0 " + ganz(S + 1) + "\n";
    for (int i = 1; i <= a - 1; ++i)
        t += ganz(i) + " ";
    t += "\n";
    for (const KARN07_STAB& s : knoten.stab)
        for (const FEM_SCHRAUBENLOCH& l : s.fem_loecher)
            if (l.art == 0)
                t += " 4 " + ganz(l.linien[0]) + " " + ganz(l.linien[1]) + " " +
                     ganz(l.linien[2]) + " " + ganz(l.linien[3]) + "\n";
    for (const KARN07_STAB& s : knoten.stab)
        for (const FEM_SCHRAUBENLOCH& l : s.fem_loecher)
            if (l.art != 0)
                t += ganz(l.punkte[0]) + " ";
    t += ganz(support) + " \n\n";

    if (blech.fem_loch_last == 0) {
        t += "\nSCREWHOLES " + ganz(H) + "\n";
        int h = 0;
        for (const KARN07_STAB& s : knoten.stab)
            for (const FEM_SCHRAUBENLOCH& l : s.fem_loecher)
                if (l.art == 0)
                    t += ganz(++h) + " " + f6(l.x) + " " + f6(datei_y(l.y)) + " 4 " +
                         ganz(l.linien[0]) + " " + ganz(l.linien[1]) + " " + ganz(l.linien[2]) +
                         " " + ganz(l.linien[3]) + "\n";
        t += "\n\n";
    }

    // The membrane is held at one point in x, y and the rotation about z;
    // the fastener loads of a node in equilibrium leave it without load.
    t += "POINTSUPPORT 1\n";
    t += " " + ganz(support) + " 1e10 1e10 0.0 0.0 0.0 1e10\n\n";
    return schreiben(file, t) ? 1 : 0;
}

double fem_alpha_t(const KARN07_BLECH& blech)
{
    if (blech.material == 12)
        return Get_Steel_Grade(blech.guete | STAHL_TABELLE_A)->alpha_t;
    if (blech.material == 16)
        return Get_Alu_Grade_Default()->alpha_t;
    if (mat_is_holzwerkstoff(blech.material))
        return 6e-06;
    return 1e-05;
}

double fem_faserwinkel(const KARN07_BLECH& blech)
{
    // Negated only when not zero: a plate without grain angle keeps
    // printing 0.000000, not -0.000000.
    const double g = get_blech_faserrichtung(blech);
    return g != 0.0 ? -g : 0.0;
}

int write_fem_system(KARN07_KNOTEN& knoten, FILE* file)
{
    KARN07_BLECH& b = knoten.blech;
    b.fem_system = 2;
    if (!file)
        return 1;
    b.querdehnzahl = 0.2;
    b.fem_orthotrop = 0;
    double winkel = 0.0;
    if (b.material == 12) {
        const STAHL_GUETE* g = Get_Steel_Grade(b.guete | STAHL_TABELLE_A);
        b.e_modul = g->e;
        b.schubmodul = g->g;
        b.querdehnzahl = g->nu;
    } else if (b.material == 16) {
        const ALU_GUETE* g = Get_Alu_Grade_Default();
        b.e_modul = g->e;
        b.querdehnzahl = g->nu;
    } else if (mat_is_holzwerkstoff(b.material)) {
        // In-plane stiffness of the panel; the catalogue gives kN/m2.
        double e0 = 0.0, g0 = 0.0, e90 = 0.0;
        Get_Stiffness_Values(b.material, b.guete, 5, b.t, &e0, &g0, nullptr, nullptr);
        Get_Stiffness_Values(b.material, b.guete, 3, b.t, &e90, nullptr, nullptr, nullptr);
        // Kerto's stiffness rows hold one modulus for every direction; its
        // modulus across the grain in the plane is a value of its own.
        const double e90_scheibe = Get_Stiffness_Value_E90_Scheibe(b.material, b.guete);
        if (e90_scheibe > 0.0)
            e90 = e90_scheibe;
        b.e_modul = e0 / 1000.0;
        b.schubmodul = g0 / 1000.0;
        b.e_modul_90 = e90 / 1000.0;
        b.querdehnzahl = b.e_modul > 0.0 && b.e_modul_90 >= 0.0
                             ? std::min(std::sqrt(b.e_modul_90 / b.e_modul), 0.013)
                             : 0.013;
        b.fem_orthotrop = 1;
        winkel = fem_faserwinkel(b);
    }
    const double alpha_t = fem_alpha_t(b);

    std::string t;
    t += "SYSTEM " + ganz(b.fem_system) + "\n\n";
    t += "DENSITY\n " + f6(b.netzdichte) + "\n\n";
    t += "MATERIAL 1\n";
    t += " 1 " + ganz(b.fem_orthotrop) + "  " + f6(b.e_modul) + " " + f6(b.querdehnzahl) + " " +
         f6(Blech_Dicke(b)) + " 0.0 0.0 0 0 0.0 " + f6(alpha_t);
    if (b.fem_orthotrop)
        t += " " + f6(b.e_modul_90) + " " + f6(b.schubmodul) + " " + f6(winkel);
    t += "\n\n";
    return schreiben(file, t) ? 1 : 0;
}

int write_fem_loads(KARN07_KNOTEN& knoten, const std::vector<KNOTEN_SCHNITTGROESSEN>& lasten,
                    FILE* file)
{
    if (!file)
        return 1;
    const KARN07_BLECH& blech = knoten.blech;
    const int n = int(lasten.size());

    // Every present member with fasteners needs one force record per load
    // combination and one force per fastener; without them the loads would
    // be read from outside the lists, so nothing is written.
    for (const KARN07_STAB& s : knoten.stab) {
        if (!s.vorhanden || s.vm_gruppe.positionen.empty())
            continue;
        if (s.fem_loecher.size() != s.vm_gruppe.positionen.size() ||
            s.vm_gruppe.kraefte.size() < lasten.size())
            return 1;
        for (int c = 0; c < n; ++c)
            if (s.vm_gruppe.kraefte[c].vm_kraefte.size() < s.vm_gruppe.positionen.size())
                return 1;
    }

    // A force the file cannot hold would make the solver refuse the whole
    // model: nothing is written.
    if (fem_lasten_darstellbar(knoten, lasten, nullptr, nullptr) == 0)
        return 1;

    std::string punktlasten, linienlasten, lochlasten;
    int n_punkt = 0, n_linie = 0, n_loch = 0;
    for (int c = 0; c < n; ++c) {
        int h = 0;
        for (int k = 0; k < ANZAHL_STAEBE; ++k) {
            const KARN07_STAB& s = knoten.stab[k];
            if (!s.vorhanden || s.vm_gruppe.positionen.empty())
                continue;
            const STAB_SCHNITTGROESSEN& sg = s.vm_gruppe.kraefte[c];
            for (size_t i = 0; i < s.fem_loecher.size(); ++i) {
                double fx = 0.0, fy = 0.0;
                lochkraft(knoten, k, sg.vm_kraefte[i], &fx, &fy);
                const FEM_SCHRAUBENLOCH& l = s.fem_loecher[i];
                const std::string lc = " " + ganz(c + 1) + " ";
                if (l.art != 0) {
                    punktlasten += lc + ganz(l.punkte[0]) + " " + f6(fx) + " " + f6(fy) +
                                   " 0.0 0.0 0.0 " + f6(0.0) + "\n";
                    ++n_punkt;
                } else if (blech.fem_loch_last == 0) {
                    lochlasten += lc + ganz(++h) + " " + f6(fx) + " " + f6(fy) + "\n";
                    ++n_loch;
                } else {
                    // The bearing force spread evenly over the circumference.
                    const double qx = fx / (PI * l.d), qy = fy / (PI * l.d);
                    for (int j = 0; j < 4; ++j) {
                        linienlasten += lc + ganz(l.linien[j]) + " 0 " + f6(qx) + " " + f6(qx) +
                                        " " + f6(qy) + " " + f6(qy) +
                                        " 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n";
                        ++n_linie;
                    }
                }
            }
        }
    }

    std::string t = "LOADCASES " + ganz(n) + "\n";
    if (n_punkt > 0)
        t += "POINTLOADS " + ganz(n_punkt) + "\n" + punktlasten + "\n";
    if (n_linie > 0)
        t += "LINELOADS " + ganz(n_linie) + "\n" + linienlasten + "\n";
    if (n_loch > 0)
        t += "HOLEBEARING " + ganz(n_loch) + "\n" + lochlasten + "\n";
    return schreiben(file, t) ? 1 : 0;
}

int fem_lasten_darstellbar(const KARN07_KNOTEN& knoten, const std::vector<KNOTEN_SCHNITTGROESSEN>& lasten,
                           int* stab, int* lastfall)
{
    const KARN07_BLECH& blech = knoten.blech;
    for (size_t c = 0; c < lasten.size(); ++c) {
        for (int k = 0; k < ANZAHL_STAEBE; ++k) {
            const KARN07_STAB& s = knoten.stab[k];
            if (!s.vorhanden || c >= s.vm_gruppe.kraefte.size())
                continue;
            // A hole carries its force spread over its circumference when
            // the plate is so modelled.
            const double d = fem_modell_durchmesser(s);
            const bool linie = blech.fem_loch_last != 0 && ist_lochlast_stab(s, blech);
            for (const VM_KRAFT& f : s.vm_gruppe.kraefte[c].vm_kraefte) {
                double fx = 0.0, fy = 0.0;
                lochkraft(knoten, k, f, &fx, &fy);
                bool gut = darstellbar(fx) && darstellbar(fy);
                if (gut && linie)
                    gut = darstellbar(fx / (PI * d)) && darstellbar(fy / (PI * d));
                if (!gut) {
                    if (stab)
                        *stab = k;
                    if (lastfall)
                        *lastfall = int(c);
                    return 0;
                }
            }
        }
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Reading back and validation.

void clear_areas(KARN07_BLECH& blech)
{
    blech.fem_flaechen.clear();
    blech.fem_linien.clear();
    blech.fem_punkte.clear();
}

int find_point(const KARN07_BLECH& blech, int nr)
{
    for (size_t i = 0; i < blech.fem_punkte.size(); ++i)
        if (blech.fem_punkte[i].nr == nr)
            return int(i);
    return -1;
}

int find_line(const KARN07_BLECH& blech, int nr)
{
    for (size_t i = 0; i < blech.fem_linien.size(); ++i)
        if (blech.fem_linien[i].nr == nr)
            return int(i);
    return -1;
}

void fem_line_geometry(KARN07_BLECH& blech, FEM_LINIE& linie)
{
    FEM_BOGEN& g = linie.bogen_punkte;
    g = FEM_BOGEN();
    linie.hat_bogen = 1;
    if (linie.anfang < 0 || linie.ende < 0)
        return;
    const FEM_PUNKT& p1 = blech.fem_punkte[linie.anfang];
    const FEM_PUNKT& p2 = blech.fem_punkte[linie.ende];
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
    const double b = linie.bogen;

    // Chord, sagitta and the circle through both ends with that sagitta.
    const double L = std::hypot(x2 - x1, y2 - y1);
    const double s = b * L;
    const double R = (L * L + 4.0 * s * s) / (8.0 * s);
    const double v = R - s;
    double theta = 2.0 * std::atan2(L / 2.0, v);
    if (s < 0.0)
        theta = 6.283185307178 - theta;
    const double xm = (x1 + x2) / 2.0 + v * (y2 - y1) / L;
    const double ym = (y1 + y2) / 2.0 - v * (x2 - x1) / L;
    if (!(L > 0.0) || !std::isfinite(R) || !std::isfinite(theta) || !std::isfinite(xm) ||
        !std::isfinite(ym)) {
        // A chord of length 0, or a sagitta too small or too large for a
        // circle in double precision: the arc is taken as its chord.
        g.anzahl = 2;
        g.xm = (x1 + x2) / 2.0;
        g.ym = (y1 + y2) / 2.0;
        g.x = {x1, x2};
        g.y = {y1, y2};
        return;
    }
    // One step every 5 degrees at most; a flat arc still gets two steps.
    const int n = int(theta * 57.29578 / 5.0 + 1.0);
    const int schritte = n > 0 ? n + 1 : 2;
    double delta = theta / schritte;
    if (b > 0.0)
        delta = -delta; // bulging to the left: the points turn clockwise
    g.anzahl = schritte + 1;
    g.xm = xm;
    g.ym = ym;
    g.x.reserve(g.anzahl);
    g.y.reserve(g.anzahl);
    g.x.push_back(x1);
    g.y.push_back(y1);
    for (int i = 1; i < schritte; ++i) {
        const double w = i * delta;
        const double dx = x1 - xm, dy = y1 - ym;
        const double x = xm + dx * std::cos(w) - dy * std::sin(w);
        const double y = ym + dx * std::sin(w) + dy * std::cos(w);
        g.x.push_back(x);
        g.y.push_back(y);
        bereich_erweitern(blech, x, y);
    }
    g.x.push_back(x2);
    g.y.push_back(y2);
    bereich_erweitern(blech, x1, y1);
    bereich_erweitern(blech, x2, y2);
}

void fem_umrandung_polygon(const KARN07_BLECH& blech, const FEM_UMRANDUNG& u,
                           std::vector<double>& x, std::vector<double>& y)
{
    x.clear();
    y.clear();
    for (int i = 0; i < u.anzahl; ++i) {
        const FEM_LINIE& l = blech.fem_linien[u.linien[i]];
        const bool rueck = u.umgekehrt[i] != 0;
        if (l.hat_bogen && l.bogen_punkte.anzahl >= 2) {
            const FEM_BOGEN& g = l.bogen_punkte;
            // From the near end (excluded) to the far end (included).
            if (!rueck)
                for (int j = 1; j < g.anzahl; ++j) {
                    x.push_back(g.x[j]);
                    y.push_back(g.y[j]);
                }
            else
                for (int j = g.anzahl - 2; j >= 0; --j) {
                    x.push_back(g.x[j]);
                    y.push_back(g.y[j]);
                }
        } else {
            const int p = rueck ? l.anfang : l.ende;
            if (p < 0)
                continue;
            x.push_back(blech.fem_punkte[p].x);
            y.push_back(blech.fem_punkte[p].y);
        }
    }
}

double fem_umrandung_flaeche2(const KARN07_BLECH& blech, const FEM_UMRANDUNG& u)
{
    std::vector<double> x, y;
    fem_umrandung_polygon(blech, u, x, y);
    const size_t n = x.size();
    double m = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + n - 1) % n; // the previous point, closing pair first
        m += x[j] * y[i] - y[j] * x[i];
    }
    return m;
}

int check_fem_areas(KARN07_BLECH& blech, FILE* file, int position, int n, int orientierung,
                    FEM_UMRANDUNG& umrandung)
{
    umrandung = FEM_UMRANDUNG();
    if (n < 1 || n > FEM_UMRANDUNG_LINIEN_MAX) {
        meldung("Kapitel AREAS, Position %d: Fehler bei der Umrandungsbeschreibung", position);
        return 0;
    }
    // All numbers are read before any is looked up, so that after a finding
    // the file stands at the next boundary.
    std::vector<int> nummern;
    for (int i = 0; i < n; ++i) {
        int nr = 0;
        if (!lies_int(file, nr)) {
            meldung("Kapitel AREAS, Position %d: Fehler bei der Umrandungsbeschreibung", position);
            return 0;
        }
        nummern.push_back(nr);
    }
    std::vector<int> idx;
    idx.reserve(n);
    for (int nr : nummern) {
        const int j = find_line(blech, nr);
        if (j < 0) {
            meldung("Kapitel AREAS, Position %d: Linie %d ist nicht definiert", position, nr);
            return 0;
        }
        idx.push_back(j);
    }

    // The chain: from the first listed line onwards, always the first listed
    // line (other than the one placed last) that begins or ends where the
    // chain stands.
    FEM_UMRANDUNG u;
    auto platzieren = [&](int listen_pos, int rueck) {
        u.linien.push_back(idx[listen_pos]);
        u.umgekehrt.push_back(rueck);
        ++u.anzahl;
    };
    const FEM_LINIE& erste = blech.fem_linien[idx[0]];
    platzieren(0, 0);
    const int S = erste.anfang;
    int C = erste.ende;
    int zuletzt = 0;
    auto weiter = [&](int& listen_pos, int& rueck) {
        for (int j = 0; j < n; ++j) {
            if (j == zuletzt)
                continue;
            const FEM_LINIE& l = blech.fem_linien[idx[j]];
            if (l.anfang == C) {
                listen_pos = j;
                rueck = 0;
                return true;
            }
            if (l.ende == C) {
                listen_pos = j;
                rueck = 1;
                return true;
            }
        }
        return false;
    };
    for (;;) {
        int j = -1, rueck = 0;
        if (C == S) {
            if (u.anzahl < n) {
                meldung("Kapitel AREAS, Position %d: Zu viele Linien", position);
                return 0;
            }
            break;
        }
        const bool gefunden = weiter(j, rueck);
        if (u.anzahl == n) {
            if (gefunden)
                meldung("Kapitel AREAS, Position %d: Zu viele Linien", position);
            else
                meldung("Kapitel AREAS, Position %d: Der Polygonzug ist bei Punkt %d nicht geschlossen",
                        position, C >= 0 ? blech.fem_punkte[C].nr : 0);
            return 0;
        }
        if (!gefunden) {
            meldung("Kapitel AREAS, Position %d: Zu viele Linien", position);
            return 0;
        }
        platzieren(j, rueck);
        const FEM_LINIE& l = blech.fem_linien[idx[j]];
        C = rueck ? l.anfang : l.ende;
        zuletzt = j;
    }

    // Twice the signed area; a boundary that encloses (almost) nothing
    // cannot be meshed.
    const double M = fem_umrandung_flaeche2(blech, u);
    if (std::fabs(M) < 0.01) {
        meldung("Kapitel AREAS, Position %d: Eine Fl\x84" "che ist kleiner als 0.005 m\xFD", position);
        return 0;
    }
    // Outer boundaries run counter-clockwise, holes clockwise.
    if (!((M > 0.0 && orientierung > 0) || (M < 0.0 && orientierung < 0))) {
        std::reverse(u.linien.begin(), u.linien.end());
        std::reverse(u.umgekehrt.begin(), u.umgekehrt.end());
        for (int& f : u.umgekehrt)
            f = f ? 0 : 1;
    }
    umrandung = std::move(u);
    return 1;
}

int read_fem_model(KARN07_BLECH& blech, FILE* file)
{
    clear_areas(blech);
    for (double& w : blech.modell_bereich)
        w = 0.0;
    if (!file)
        return 0;

    // POINTS
    int n = 0;
    if (!finde_kapitel(file, "POINTS", &n)) {
        meldung("Kapitel POINTS fehlt.");
        return 0;
    }
    if (n < 1) {
        meldung("Die Anzahl der Punkte ist kleiner oder gleich Null.");
        return 0;
    }
    if (n > FEM_PUNKTE_MAX) {
        meldung("Kapitel POINTS: Mehr als %d Punkte k\x94nnen nicht berechnet werden.", FEM_PUNKTE_MAX);
        return 0;
    }
    for (int i = 0; i < n; ++i) {
        FEM_PUNKT p;
        if (!lies_int(file, p.nr) || !lies_double(file, p.x) || !lies_double(file, p.y)) {
            meldung("Formatfehler in Kapitel POINTS.");
            return 0;
        }
        if (i == 0) {
            blech.modell_bereich[FEM_X_MIN] = blech.modell_bereich[FEM_X_MAX] = p.x;
            blech.modell_bereich[FEM_Y_MIN] = blech.modell_bereich[FEM_Y_MAX] = p.y;
        } else {
            bereich_erweitern(blech, p.x, p.y);
        }
        blech.fem_punkte.push_back(p);
    }

    // LINES
    n = 0;
    if (!finde_kapitel(file, "LINES", &n)) {
        meldung("Kapitel LINES fehlt.");
        return 0;
    }
    if (n < 1) {
        meldung("Die Anzahl der Linien ist kleiner oder gleich Null.");
        return 0;
    }
    if (n > FEM_LINIEN_MAX) {
        meldung("Kapitel LINES: Mehr als %d Linien k\x94nnen nicht berechnet werden.", FEM_LINIEN_MAX);
        return 0;
    }
    blech.fem_linien.clear();
    for (int i = 0; i < n; ++i) {
        FEM_LINIE l;
        int a = 0, e = 0;
        if (!lies_int(file, l.nr) || !lies_int(file, a) || !lies_int(file, e) ||
            !lies_double(file, l.bogen)) {
            meldung("Formatfehler in Kapitel LINES.");
            return 0;
        }
        if (a == e) {
            meldung("Linie %d: Anfangspunkt = Endpunkt.", l.nr);
            return 0;
        }
        l.anfang = find_point(blech, a);
        l.ende = find_point(blech, e);
        blech.fem_linien.push_back(l);
        if (l.anfang < 0) {
            meldung("Der Anfangspunkt %d von Linie %d ist unbekannt.", a, l.nr);
            return 0;
        }
        if (l.ende < 0) {
            meldung("Der Endpunkt %d von Linie %d ist unbekannt.", e, l.nr);
            return 0;
        }
        if (l.bogen != 0.0)
            fem_line_geometry(blech, blech.fem_linien.back());
    }

    // AREAS
    n = 0;
    if (!finde_kapitel(file, "AREAS", &n)) {
        meldung("Kapitel AREAS fehlt.");
        return 0;
    }
    if (n < 1) {
        meldung("Die Anzahl der Fl\x84" "chen ist kleiner oder gleich Null.");
        return 0;
    }
    if (n > FEM_FLAECHEN_MAX) {
        meldung("Kapitel AREAS: Mehr als %d Fl\x84" "chen k\x94nnen nicht berechnet werden.",
                FEM_FLAECHEN_MAX);
        return 0;
    }
    blech.fem_flaechen.clear();
    int ergebnis = 1;
    for (int k = 1; k <= n; ++k) {
        FEM_FLAECHE f;
        int m = 0, vierter = 0;
        if (!lies_int(file, f.nr) || !lies_int(file, m) || !lies_int(file, f.anzahl_aussparungen) ||
            !lies_int(file, vierter) || !lies_int(file, f.anzahl_fixlinien) ||
            !lies_int(file, f.anzahl_fixpunkte)) {
            meldung("Formatfehler in Kapitel AREAS. (Kopfzeile der %d.ten Fl\x84" "che)", k);
            return 0;
        }
        blech.fem_flaechen.push_back(f);
        FEM_FLAECHE& fl = blech.fem_flaechen.back();
        if (m < 2) {
            meldung("Kapitel AREAS, Fl\x84" "che %d: Die Umfahrungsgeometrie muss aus mindestens 2 Linien bestehen", k);
            return 0;
        }
        if (vierter != 0) {
            meldung("Kapitel AREAS, Fl\x84" "che %d: Der vierte Parameter der Kopfzeile muss stets 0 sein", k);
            return 0;
        }
        if (fl.anzahl_aussparungen < 0) {
            meldung("Kapitel AREAS, Fl\x84" "che %d: Die Anzahl der Aussparungen muss stets gr\x94\xE1" "er oder gleich 0 sein", k);
            return 0;
        }
        if (fl.anzahl_fixlinien < 0) {
            meldung("Kapitel AREAS, Fl\x84" "che %d: Die Anzahl der Fixlinien muss stets gr\x94\xE1" "er oder gleich 0 sein", k);
            return 0;
        }
        if (fl.anzahl_fixpunkte < 0) {
            meldung("Kapitel AREAS, Fl\x84" "che %d: Die Anzahl der Fixpunkte muss stets gr\x94\xE1" "er oder gleich 0 sein", k);
            return 0;
        }
        // Every hole has at least two lines, so a count beyond the lines of
        // the model cannot be right; it is refused before anything is held.
        if (fl.anzahl_aussparungen > FEM_LINIEN_MAX / 2 || fl.anzahl_fixlinien > FEM_LINIEN_MAX ||
            fl.anzahl_fixpunkte > FEM_PUNKTE_MAX) {
            meldung("Formatfehler in Kapitel AREAS. (Kopfzeile der %d.ten Fl\x84" "che)", k);
            return 0;
        }
        if (!check_fem_areas(blech, file, k, m, 1, fl.umrandung))
            return 0;

        for (int h = 1; h <= fl.anzahl_aussparungen; ++h) {
            int c = 0;
            if (!lies_int(file, c)) {
                meldung("Formatfehler in Kapitel AREAS, Fl\x84" "che %d. Anzahl er Linien der %d.ten Aussparung", k, h);
                return 0;
            }
            if (c <= 1) {
                meldung("Kapitel AREAS, Fl\x84" "che %d, Aussparung %d: Die Umfahrungsgeometrie muss aus mindestens 2 Linien bestehen", k, h);
                return 0;
            }
            // A hole that fails has shown its finding; the next holes are
            // still checked so that the user sees every broken hole, but the
            // model is not valid.
            FEM_UMRANDUNG loch;
            if (!check_fem_areas(blech, file, k, c, -1, loch))
                ergebnis = 0;
            fl.aussparungen.push_back(std::move(loch));
        }
        for (int i = 0; i < fl.anzahl_fixlinien; ++i) {
            int nr = 0;
            if (!lies_int(file, nr)) {
                meldung("Kapitel AREAS, Fl\x84" "che %d: Fehler bei der Fixlinienbeschreibung", k);
                return 0;
            }
            const int j = find_line(blech, nr);
            if (j < 0) {
                meldung("Kapitel AREAS, Fl\x84" "che %d: FixLinie %d ist nicht definiert", k, nr);
                return 0;
            }
            fl.fixlinien.push_back(j);
        }
        for (int i = 0; i < fl.anzahl_fixpunkte; ++i) {
            int nr = 0;
            if (!lies_int(file, nr)) {
                meldung("Kapitel AREAS, Fl\x84" "che %d: Fehler bei der FixPunktbeschreibung", k);
                return 0;
            }
            const int j = find_point(blech, nr);
            if (j < 0) {
                meldung("Kapitel AREAS, Fl\x84" "che %d: FixPunkt %d ist nicht definiert", k, nr);
                return 0;
            }
            fl.fixpunkte.push_back(j);
        }
    }
    return ergebnis;
}

int check_fem_lines(KARN07_BLECH& blech)
{
    const std::vector<FEM_LINIE>& L = blech.fem_linien;
    const size_t n = L.size();
    if (n >= 2) {
        // Duplicate numbers: the first line (in file order) that has a later
        // namesake. The hash keeps the check linear for large plates.
        std::unordered_map<int, size_t> letzte;
        for (size_t i = 0; i < n; ++i)
            letzte[L[i].nr] = i;
        for (size_t i = 0; i < n; ++i)
            if (letzte[L[i].nr] > i) {
                meldung("doppelte Liniennummer %d entdeckt", L[i].nr);
                return 0;
            }
        // Identical geometry: the same two points with the same arc, or the
        // two points swapped with the opposite arc. Each line is brought to
        // the direction from the lower to the higher point index.
        using Schluessel = std::tuple<int, int, double>;
        auto schluessel = [](const FEM_LINIE& l) {
            return l.anfang < l.ende ? Schluessel(l.anfang, l.ende, l.bogen + 0.0)
                                     : Schluessel(l.ende, l.anfang, -l.bogen + 0.0);
        };
        std::map<Schluessel, size_t> letzter;
        for (size_t i = 0; i < n; ++i)
            letzter[schluessel(L[i])] = i;
        for (size_t i = 0; i < n; ++i) {
            const Schluessel s = schluessel(L[i]);
            if (letzter[s] > i) {
                size_t j = i + 1;
                while (schluessel(L[j]) != s)
                    ++j;
                meldung("die Linien %d und %d sind identisch", L[i].nr, L[j].nr);
                return 0;
            }
        }
    }
    // Margin of one fifteenth of the x extent on all four sides.
    double* b = blech.modell_bereich;
    const double m = (b[FEM_X_MAX] - b[FEM_X_MIN]) / 15.0;
    b[FEM_X_MIN] -= m;
    b[FEM_X_MAX] += m;
    b[FEM_Y_MIN] -= m;
    b[FEM_Y_MAX] += m;
    for (int i = 0; i < 4; ++i)
        blech.raster_bereich[i] = b[i];
    return 1;
}
