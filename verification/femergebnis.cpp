// The plate check: nodal results of every load combination from the
// solver's result file, smoothed and weakened where fastener holes are not
// modelled, against the design strengths of the plate material.

#include "verification/femlauf.h"

#include "annex/nad.h"
#include "connection/vmregeln.h"
#include "recordops/stabhelp.h"
#include "core/startup.h"
#include "materials/alguete.h"
#include "materials/holzwerte.h"
#include "materials/lochblech.h"
#include "materials/matnamen.h"
#include "materials/stahlguete.h"
#include "platform/dostext.h"
#include "verification/femlesen_intern.h"
#include "verification/femmodell.h"
#include "verification/fesmooth.h"
#include "verification/geometrie.h"
#include "verification/verifikation.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

using namespace femlesen;

namespace {

struct Datei_Schliessen {
    void operator()(FILE* f) const { std::fclose(f); }
};
using DATEI = std::unique_ptr<FILE, Datei_Schliessen>;

bool aussergewoehnlich(int klasse)
{
    return klasse == 6 || klasse == 7;
}

// Without an aluminium annex set the recommended partial factor of
// EN 1999-1-1 6.1.3 for the resistance of cross-sections applies.
constexpr double GAMMA_M1_ALU_EN1999 = 1.1;

// ---------------------------------------------------------------------------
// Smoothing callbacks; the user data is the load combination.

// The stresses of the load combinations erster .. erster + anzahl - 1 are
// smoothed in one pass, three values per combination side by side: the
// nodes near each quadrature point and their weights depend on the mesh
// alone, so they are found once for all of them. Each value's sum is
// formed in the same order as in a pass of its own.
struct Glaettung {
    KARN07_BLECH* blech;
    size_t erster;
    size_t anzahl;
};

// Load combinations smoothed in one pass: as many as the smoothing takes
// values per node.
constexpr size_t FEM_GLAETTUNG_LASTFAELLE = FE_SMOOTH_WERTE_MAX / 3;

void cb_knoten(int i, double* x, double* y, void* user)
{
    const Glaettung* g = static_cast<const Glaettung*>(user);
    const FEM_NETZKNOTEN& k = g->blech->netzknoten[static_cast<size_t>(i)];
    *x = k.x;
    *y = k.y;
}

int cb_element(int e, int* anzahl, double* xy, double* werte, void* user)
{
    const Glaettung* g = static_cast<const Glaettung*>(user);
    const FEM_NETZELEMENT& el = g->blech->netzelemente[static_cast<size_t>(e)];
    const int ecken[3] = {el.k1, el.k2, el.k3};
    *anzahl = 3;
    const size_t w = 3 * g->anzahl;
    for (int c = 0; c < 3; ++c) {
        const FEM_NETZKNOTEN& k = g->blech->netzknoten[static_cast<size_t>(ecken[c])];
        xy[2 * c] = k.x;
        xy[2 * c + 1] = k.y;
        for (size_t lc = 0; lc < g->anzahl; ++lc)
            for (size_t j = 0; j < 3; ++j)
                werte[w * static_cast<size_t>(c) + 3 * lc + j] = k.werte[g->erster + lc][3 + j];
    }
    return 1;
}

void cb_knotenwerte(int i, const double* werte, void* user)
{
    const Glaettung* g = static_cast<const Glaettung*>(user);
    FEM_NETZKNOTEN& k = g->blech->netzknoten[static_cast<size_t>(i)];
    for (size_t lc = 0; lc < g->anzahl; ++lc)
        for (size_t j = 0; j < 3; ++j)
            k.werte[g->erster + lc][3 + j] = werte[3 * lc + j];
}

// Smooths the stresses of every load combination read so far.
void glaetten(KARN07_BLECH& b)
{
    const size_t lastfaelle = b.fem_ergebnisse.size();
    for (size_t erster = 0; erster < lastfaelle; erster += FEM_GLAETTUNG_LASTFAELLE) {
        Glaettung g{&b, erster, std::min(FEM_GLAETTUNG_LASTFAELLE, lastfaelle - erster)};
        FE_SMOOTH_PARAMETER p;
        p.anzahl_elemente = static_cast<int>(b.netzelemente.size());
        p.anzahl_knoten = static_cast<int>(b.netzknoten.size());
        p.anzahl_werte = static_cast<int>(3 * g.anzahl);
        p.sigma = b.fem_smooth;
        p.flaechen_element = cb_element;
        p.knoten = cb_knoten;
        p.speichern = cb_knotenwerte;
        p.user = &g;
        FE_Smooth_Area_Values(p);
    }
}

// ---------------------------------------------------------------------------
// Weakening factor of the nodes where the fastener holes are not modelled.

struct Schwaechung {
    QPolygonF polygon;
    double faktor;
};

std::vector<Schwaechung> schwaechungen(KARN07_BLECH& blech, KARN07_KNOTEN& knoten)
{
    std::vector<Schwaechung> liste;
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        KARN07_STAB& s = knoten.stab[k];
        const double d = fem_modell_durchmesser(s);
        if (!s.vorhanden || !(blech.limit_fem_loch > d))
            continue;
        if (s.gruppieren == 0) {
            QPolygonF p = buffer_vm_gruppe(s.vm_gruppe, -1, d, blech.limit_fem_loch);
            liste.push_back({p, s.vm_gruppe.erhoehungsfaktor});
        } else {
            for (int modus = 0; modus <= 1; ++modus) {
                QPolygonF p = buffer_vm_gruppe(s.vm_gruppe, modus, d, blech.limit_fem_loch);
                liste.push_back({p, s.vm_gruppe.erhoehungsfaktor});
            }
        }
    }
    return liste;
}

double knoten_faktor(const std::vector<Schwaechung>& liste, const FEM_NETZKNOTEN& k)
{
    // Node coordinates: the file's y is negated; whole millimetres.
    const QPointF p(std::trunc(k.x), std::trunc(-k.y));
    for (const Schwaechung& s : liste)
        if (s.faktor > 1.0 && point_in_polygon_or_empty(p, s.polygon))
            return s.faktor;
    return 1.0;
}

// ---------------------------------------------------------------------------
// Node checks.

void pruefe_metall(FEM_KNOTEN_ERGEBNIS& r, double sx, double sy, double tau, double v,
                   const FEM_LASTFALL_ERGEBNIS& e)
{
    const double s_v0 = std::sqrt(sx * sx + sy * sy - sx * sy);
    // Von Mises with the weakening of the net section.
    r.sigma_v = v * std::sqrt(s_v0 * s_v0 + 3.0 * tau * tau);
    double u = r.sigma_v / e.f_y_d;
    // Largest in-plane shear (radius of Mohr's circle). Pure shear is
    // covered by von Mises already; the test uses the magnitude of tau, so
    // the sign convention of the shear stress does not change the result.
    r.sigma_d = v * (sx - sy) / 2.0;
    const double rr = std::sqrt(r.sigma_d * r.sigma_d + tau * tau);
    if (rr <= std::fabs(tau)) {
        r.u_fv = 0.0;
    } else {
        r.u_fv = rr / e.tau_d;
        u = std::max(u, r.u_fv);
    }
    // Largest principal stress.
    r.sigma_m = v * (sx + sy) / 2.0;
    const double p = std::fabs(r.sigma_m) + std::sqrt(r.sigma_m * r.sigma_m + tau * tau);
    if (p <= s_v0) {
        r.u_sigma = 0.0;
    } else {
        r.u_sigma = p / e.f_y_d;
        u = std::max(u, r.u_sigma);
    }
    r.u_p = u;
    r.sigma_1 = sx;
    r.sigma_2 = sy;
    r.tau_12 = tau;
}

void pruefe_platte(FEM_KNOTEN_ERGEBNIS& r, double sx, double sy, double tau, double v,
                   double winkel, const FEM_LASTFALL_ERGEBNIS& e)
{
    r.sigma_1 = v * sx;
    r.sigma_2 = v * sy;
    r.tau_12 = v * tau;
    transform_spannungen(r.sigma_1, r.sigma_2, r.tau_12, winkel, &r.sigma_1, &r.sigma_2, &r.tau_12);
    if (r.sigma_1 < 0.0)
        r.u_fc0 = -r.sigma_1 / e.f_c0_d;
    else
        r.u_ft0 = r.sigma_1 / e.f_t0_d;
    if (r.sigma_2 < 0.0)
        r.u_fc90 = -r.sigma_2 / e.f_c90_d;
    else
        r.u_ft90 = r.sigma_2 / e.f_t90_d;
    r.u_fv = std::fabs(r.tau_12) / e.f_v_d;
    r.u_na58 = r.u_ft90 + r.u_fv + r.u_ft0;
    const double u = std::max({0.0, r.u_ft0, r.u_fc0, r.u_ft90, r.u_fc90, r.u_na58});
    r.u_sigma = u;
    r.u_p = std::max(u, r.u_fv);
}

bool positiv(double x)
{
    return std::isfinite(x) && x > 0.0;
}

// The seven numbers of a node's row in the AREARESULTS chapter: node
// number, u_x, u_y, phi, n_xx, n_yy, n_xy.
constexpr size_t FEM_ZEILE_WERTE = 7;

// Reads the AREARESULTS chapter of one load combination: one row per mesh
// node, matched by its number; every node needs exactly one complete row.
// The rows go to werte[7 i .. 7 i + 6] for the node with index i; one
// buffer for all load combinations, reused, and one line buffer.
bool lies_knotenwerte(FILE* f, const KARN07_BLECH& b, int lc, std::vector<double>& werte,
                      std::vector<char>& gelesen, const std::unordered_map<int, int>& index, std::string& zeile)
{
    const std::string key = "AREARESULTS_" + std::to_string(lc + 1);
    if (!Kapitel_Finden(f, key.c_str(), nullptr))
        return false;
    const size_t n = b.netzknoten.size();
    werte.resize(FEM_ZEILE_WERTE * n);
    gelesen.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        double w[FEM_ZEILE_WERTE];
        int nr = 0;
        if (!Naechste_Zeile(f, zeile) || Zahlen_Lesen(zeile, w, 7) < 7 || !Ganzzahl(w[0], &nr))
            return false;
        auto it = index.find(nr);
        if (it == index.end() || gelesen[static_cast<size_t>(it->second)])
            return false;
        gelesen[static_cast<size_t>(it->second)] = 1;
        std::copy(w, w + FEM_ZEILE_WERTE, werte.begin() + static_cast<long>(FEM_ZEILE_WERTE * static_cast<size_t>(it->second)));
    }
    return true;
}

} // namespace

void transform_spannungen(double sx, double sy, double txy, double alpha, double* s1, double* s2,
                          double* t12)
{
    const double a = alpha * M_PI / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const double r1 = c * c * sx + s * s * sy + 2.0 * s * c * txy;
    const double r2 = s * s * sx + c * c * sy - 2.0 * s * c * txy;
    const double r3 = (sy - sx) * s * c + txy * (c * c - s * s);
    if (s1)
        *s1 = r1;
    if (s2)
        *s2 = r2;
    if (t12)
        *t12 = r3;
}

void prepare_lastfall(KARN07_BLECH& b, int lc)
{
    b.fem_max_verschiebung.push_back(0.0);
    b.fem_max_hauptspannung.push_back(0.0);
    double& u_max = b.fem_max_verschiebung.back();
    double& s_max = b.fem_max_hauptspannung.back();
    for (const FEM_NETZKNOTEN& k : b.netzknoten) {
        if (lc < 0 || static_cast<size_t>(lc) >= k.werte.size() || k.werte[static_cast<size_t>(lc)].size() < 6)
            continue;
        const std::vector<double>& l = k.werte[static_cast<size_t>(lc)];
        const double u = b.fem_system < 2 ? l[0] : std::hypot(l[0], l[1]);
        u_max = std::max(u_max, u);
        const double m = (l[3] + l[4]) / 2.0;
        const double r = std::sqrt(((l[3] - l[4]) / 2.0) * ((l[3] - l[4]) / 2.0) + l[5] * l[5]);
        s_max = std::max({s_max, std::fabs(m + r), std::fabs(m - r)});
    }
}

double max_reihenkraft(const KARN07_STAB& stab, int lc)
{
    double phi = stab.winkel;
    if (stab.position == 4)
        phi = 180.0 - stab.winkel;
    phi *= M_PI / 180.0;
    double summe = 0.0, max_s = -1e51, min_s = 1e51;
    const auto& kraefte = stab.vm_gruppe.kraefte;
    if (lc < 0 || static_cast<size_t>(lc) >= kraefte.size())
        return 1e51;
    const std::vector<VM_KRAFT>& vm = kraefte[static_cast<size_t>(lc)].vm_kraefte;
    for (int r : stab.reihen_index) {
        if (r < 0 || static_cast<size_t>(r) >= stab.reihen.size())
            continue;
        double s_reihe = 0.0;
        for (int i : stab.reihen[static_cast<size_t>(r)])
            if (i >= 0 && static_cast<size_t>(i) < vm.size())
                s_reihe += vm[static_cast<size_t>(i)].f_tot_h * std::sin(phi)
                           + vm[static_cast<size_t>(i)].f_tot_v * std::cos(phi);
        summe += s_reihe;
        max_s = std::max(max_s, summe);
        min_s = std::min(min_s, summe);
    }
    return std::max(std::fabs(max_s), std::fabs(min_s));
}

void Fem_Ergebnisse_Leeren(KARN07_BLECH& b)
{
    b.fem_ergebnisse.clear();
    for (FEM_NETZKNOTEN& k : b.netzknoten)
        k.werte.clear();
    b.fem_max_werte.clear();
    b.fem_min_werte.clear();
    b.fem_max_verschiebung.clear();
    b.fem_max_hauptspannung.clear();
}

std::string Fem_Lasten_Zeile(const KARN07_STAB& stab, int lastfall)
{
    const QString text = QStringLiteral("Die Kraft eines Verbindungsmittels (%1, Lastfallkombination %2) ist in "
                                        "der FE-Modelldatei nicht darstellbar; plavex wurde nicht gestartet.")
                             .arg(stab.name)
                             .arg(lastfall + 1);
    char* dos = qstring_to_dos(text);
    std::string zeile = dos ? dos : "";
    std::free(dos);
    return zeile;
}

int Cal_Nw_Blech(KARN07_MODELL& m)
{
    KARN07_BLECH& b = m.knoten.blech;
    const std::string pfad = std::string(fem_base) + ".fem";
    errno = 0;
    DATEI datei(std::fopen(pfad.c_str(), "r"));
    if (!datei) {
        m.fem_fehler_grund = Fem_Datei_Zeile(pfad, errno ? errno : ENOENT, 0);
        return FEM_KEINE_ERGEBNISSE;
    }
    FILE* f = datei.get();
    Fem_Ergebnisse_Leeren(b);

    // Characteristic strengths.
    NW_BLECH_MAX& nw = b.nw_blech_max;
    const bool panel = b.form != 3 && mat_is_holzwerkstoff(b.material);
    double v_lochblech = 1.0;
    if (b.form == 3) {
        const int typ = lochblech_katalog.find_typ(b.lochblech_typ);
        if (typ < 0)
            return FEM_KEINE_FESTIGKEIT; // no catalogue row: neither strength nor net factor
        const LOCHBLECH_TYP& t = lochblech_katalog.typen[static_cast<size_t>(typ)];
        nw.f_y_k = lochblech_katalog.get_fy(b.lochblech_typ);
        // Holes that the model contains need no further weakening.
        v_lochblech = !(b.limit_fem_loch > t.d) ? 1.0 : t.nettofaktor;
        b.lochblech_nettofaktor = v_lochblech;
        nw.tau_k = nw.f_y_k / std::sqrt(3.0);
    } else if (b.material == 12) {
        nw.f_y_k = Get_Steel_Grade(b.guete | (ec5_params ? STAHL_GUETE_EN : 0))->fy_1;
        nw.tau_k = nw.f_y_k / std::sqrt(3.0);
    } else if (b.material == 16) {
        nw.f_y_k = Get_Alu_Grade(b.guete)->f_o;
        nw.tau_k = nw.f_y_k / std::sqrt(3.0);
    } else if (panel) {
        // In the panel's plane: tension and compression along the grain and
        // the panel shear (code 2).
        double ft0 = 0, fc0 = 0, fv = 0, ft90 = 0, fc90 = 0;
        const bool lvl = mat_is_lvl_platte(b.material) != 0;
        Get_Strength_Values(b.material, b.guete, b.nkl, 2, b.t, 0.0, nullptr, &ft0, &fc0, &fv,
                            lvl ? &fc90 : nullptr, nullptr);
        if (lvl) {
            // The LVL rows of code 3 are the flatwise strengths, whose
            // tension and compression run along the grain. Across the grain
            // in the plane an LVL has its edgewise compression strength (the
            // fifth value of the in-plane row) and the declared edgewise
            // tension strength; the catalogue's service-class values of
            // Baubuche hold their increase in class 1 already.
            ft90 = Get_Strength_Value_Ft90_Scheibe(b.material, b.guete);
        } else {
            // Plywood, OSB and the other panels: across the face grain in
            // the plane (code 3).
            Get_Strength_Values(b.material, b.guete, b.nkl, 3, b.t, 0.0, nullptr, &ft90, &fc90,
                                nullptr, nullptr, nullptr);
        }
        if (m.zuganschluss) {
            if (m.zug_na1)
                ft0 /= 1.5; // tensile strength reduced by a third
            else if (m.zug_na4)
                ft0 *= 0.4; // reduced by 60 %
        }
        nw.f_t0_k = ft0 / 1000.0;
        nw.f_c0_k = fc0 / 1000.0;
        nw.f_v_k = fv / 1000.0;
        nw.f_t90_k = ft90 / 1000.0;
        nw.f_c90_k = fc90 / 1000.0;
        if (lvl && !(ft90 > 0.0)) {
            // Without it no tension across the grain can be compared: the
            // plate is not checked, and the reason names what is missing.
            char text[MATERIAL_NAME_PUFFER + 200];
            std::snprintf(text, sizeof text,
                          "F\x81r %s ist keine Zugfestigkeit rechtwinklig zur Faser in "
                          "Scheibenebene (f_t,90,k) bekannt.",
                          Material_Name(b.material, b.guete));
            m.fem_fehler_grund = text;
            return FEM_KEINE_FESTIGKEIT;
        }
    } else {
        return FEM_KEINE_FESTIGKEIT;
    }

    std::unordered_map<int, int> index;
    for (size_t i = 0; i < b.netzknoten.size(); ++i)
        index.emplace(b.netzknoten[i].nr, static_cast<int>(i));
    const std::vector<Schwaechung> liste =
        b.form == 3 ? std::vector<Schwaechung>() : schwaechungen(b, m.knoten);
    const double t = Blech_Dicke(b);
    // The stresses come in the plate model's axes, and so does the grain.
    const double winkel = fem_faserwinkel(b);

    auto fehler = [&](int code) {
        Fem_Ergebnisse_Leeren(b);
        return code;
    };
    const size_t n = b.netzknoten.size();
    std::vector<double> zeilen;
    std::vector<char> gelesen;
    std::string zeile;
    b.fem_ergebnisse.reserve(m.lasten.size());
    for (FEM_NETZKNOTEN& k : b.netzknoten)
        k.werte.reserve(m.lasten.size());
    // The weakening of a node depends on where it lies, not on the load
    // combination: found once per node.
    std::vector<double> faktor(n, v_lochblech);
    if (b.form != 3)
        for (size_t i = 0; i < n; ++i)
            faktor[i] = knoten_faktor(liste, b.netzknoten[i]);

    for (size_t lc = 0; lc < m.lasten.size(); ++lc) {
        const int klasse = m.lasten[lc].klasse;
        const bool acc = aussergewoehnlich(klasse);
        const double gamma_acc = ec5_params ? ec5_params->gamma_m_aussergewoehnlich : 1.0;
        FEM_LASTFALL_ERGEBNIS e;
        if (ec3_params) {
            e.gamma_m0 = acc ? gamma_acc : ec3_params->ec3_1.gamma_m0;
            e.gamma_m2 = ec3_params->ec3_1.gamma_m2;
        } else {
            e.gamma_m0 = 1.0;
            e.gamma_m2 = 1.25;
        }
        if (ec9_params)
            e.gamma_m1_alu = acc ? gamma_acc : ec9_params->gamma_m1;
        else
            e.gamma_m1_alu = acc ? 1.0 : GAMMA_M1_ALU_EN1999;
        if (ec5_params || (ec9_params && acc))
            e.gamma_m = get_gamma_m(b.material, b.guete, acc ? 1 : 0);
        else
            e.gamma_m = acc ? 1.0 : 1.3;

        if (panel) {
            // Without the panel's k_mod in this combination there is no
            // design strength: the record's default must not stand in.
            if (!Kmod_Blech(b, klasse, &e.kmod)) {
                m.fem_fehler_grund = Text_Kein_Kmod_Blech(b, klasse);
                return fehler(FEM_KEINE_FESTIGKEIT);
            }
            if (!positiv(e.gamma_m) || !positiv(e.kmod))
                return fehler(FEM_KEINE_FESTIGKEIT);
            e.f_t0_d = e.kmod * nw.f_t0_k / e.gamma_m;
            e.f_t90_d = e.kmod * nw.f_t90_k / e.gamma_m;
            e.f_c0_d = e.kmod * nw.f_c0_k / e.gamma_m;
            e.f_c90_d = e.kmod * nw.f_c90_k / e.gamma_m;
            e.f_v_d = e.kmod * nw.f_v_k / e.gamma_m;
            if (!positiv(e.f_t0_d) || !positiv(e.f_t90_d) || !positiv(e.f_c0_d)
                || !positiv(e.f_c90_d) || !positiv(e.f_v_d))
                return fehler(FEM_KEINE_FESTIGKEIT);
        } else {
            const double g = b.material == 16 && b.form != 3 ? e.gamma_m1_alu : e.gamma_m0;
            e.f_y_d = nw.f_y_k / g;
            e.tau_d = nw.tau_k / g;
            if (!positiv(e.f_y_d) || !positiv(e.tau_d))
                return fehler(FEM_KEINE_FESTIGKEIT);
        }
        b.fem_max_werte.emplace_back(FEM_KNOTEN_WERTE, 0.0);
        b.fem_min_werte.emplace_back(FEM_KNOTEN_WERTE, 0.0);

        if (!lies_knotenwerte(f, b, static_cast<int>(lc), zeilen, gelesen, index, zeile)) {
            m.fem_fehler_grund = Fem_Datei_Zeile(pfad, std::ferror(f) ? (errno ? errno : EIO) : 0, 0);
            return fehler(FEM_ERGEBNISSE_FEHLERHAFT);
        }
        // Each node's record is made once, in place, and its value list
        // gets its room for all FEM_KNOTEN_WERTE values at once.
        e.knoten.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            FEM_NETZKNOTEN& k = b.netzknoten[i];
            const double* z = zeilen.data() + FEM_ZEILE_WERTE * i;
            FEM_KNOTEN_ERGEBNIS& r = e.knoten.emplace_back();
            r.nr = static_cast<int>(z[0]);
            r.x = k.x;
            r.y = k.y;
            r.u_x = z[1];
            r.u_y = z[2];
            r.phi = z[3];
            r.n_xx = z[4];
            r.n_yy = z[5];
            r.n_xy = z[6];
            std::vector<double>& l = k.werte.emplace_back();
            l.reserve(FEM_KNOTEN_WERTE);
            l.insert(l.end(), {z[1], z[2], z[3], z[4] / t, z[5] / t, z[6] / t});
        }

        b.fem_ergebnisse.push_back(std::move(e));
    }

    // Every combination's stresses are read: smoothed together, then
    // checked combination by combination.
    if (b.fem_smooth > 0.0)
        glaetten(b);

    for (size_t lc = 0; lc < m.lasten.size(); ++lc) {
        FEM_LASTFALL_ERGEBNIS& e = b.fem_ergebnisse[lc];
        for (size_t i = 0; i < n; ++i) {
            FEM_NETZKNOTEN& k = b.netzknoten[i];
            std::vector<double>& l = k.werte[lc];
            FEM_KNOTEN_ERGEBNIS& r = e.knoten[i];
            const double sx = l[3], sy = l[4], tau = l[5];
            r.n_xx = sx * t;
            r.n_yy = sy * t;
            r.n_xy = tau * t;
            const double v = faktor[i];
            if (panel)
                pruefe_platte(r, sx, sy, tau, v, winkel, e);
            else
                pruefe_metall(r, sx, sy, tau, v, e);
            if (r.u_p > e.max_ausnutzung) {
                e.max_ausnutzung = r.u_p;
                e.knoten_max = static_cast<int>(i);
            }
            l.push_back(panel ? 0.0 : r.sigma_v);
            l.push_back(r.u_p);
            l.push_back(panel ? 0.0 : r.sigma_m);
            l.push_back(panel ? v * tau : r.sigma_d);
            l.push_back(r.u_fv);
            l.push_back(r.u_ft0);
            l.push_back(r.u_ft90);
            l.push_back(r.u_fc0);
            l.push_back(r.u_fc90);
            l.push_back(r.u_na58);
            // Finite stresses may still overflow in the squares of the
            // check, and the smoothing sums them: a value that is not finite
            // would slip through the maxima below (a NaN compares false)
            // and stand in the report's tables.
            if (!std::all_of(l.begin(), l.end(), [](double w) { return std::isfinite(w); })) {
                char text[160];
                std::snprintf(text, sizeof text,
                              "Netzknoten %d, Lastfallkombination %zu: Spannung oder Ausnutzung au\xE1" "erhalb "
                              "des Zahlenbereichs.",
                              k.nr, lc + 1);
                m.fem_fehler_grund = text;
                return fehler(FEM_NICHT_ENDLICH);
            }
            std::vector<double>& mx = b.fem_max_werte[lc];
            std::vector<double>& mn = b.fem_min_werte[lc];
            for (size_t j = 0; j < FEM_KNOTEN_WERTE; ++j) {
                if (i == 0 || l[j] > mx[j])
                    mx[j] = l[j];
                if (i == 0 || l[j] < mn[j])
                    mn[j] = l[j];
            }
        }
        prepare_lastfall(b, static_cast<int>(lc));

        const std::string key = "POINTRESULTS_" + std::to_string(lc + 1);
        if (Kapitel_Finden(f, key.c_str(), nullptr)) {
            double w[4];
            int nr = 0;
            if (Naechste_Zeile(f, zeile) && Zahlen_Lesen(zeile, w, 4) == 4 && Ganzzahl(w[0], &nr)) {
                e.lager_punkt = nr;
                e.lager_werte[0] = w[1];
                e.lager_werte[1] = w[2];
                e.lager_werte[2] = w[3];
            }
        }
        if (e.max_ausnutzung > nw.max_ausnutzung) {
            nw.max_ausnutzung = e.max_ausnutzung;
            nw.lastfall = static_cast<int>(lc);
        }
    }
    return FEM_OK;
}

int Nachweis_Blech(KARN07_MODELL& m, int rechnen)
{
    if (!rechnen)
        return 0;
    KARN07_BLECH& b = m.knoten.blech;
    // The check reads the run's result file: a run of another window of
    // the component must not remove it in between.
    Fem_Laufsperre sperre;
    // A fastener force that the model file cannot hold would be refused by
    // the solver as a broken model; its true reason is the force, and no
    // solver needs to start for it.
    int stab = 0, lastfall = 0;
    if (fem_lasten_darstellbar(m.knoten, m.lasten, &stab, &lastfall) == 0) {
        m.fem_fehler_grund = Fem_Lasten_Zeile(m.knoten.stab[stab], lastfall);
        m.fem_fehler = FEM_NICHT_ENDLICH;
    } else {
        m.fem_fehler = Cal_FEM_Blech(m);
    }
    if (m.fem_fehler == FEM_OK)
        m.fem_fehler = Cal_Nw_Blech(m);
    if (m.fem_fehler != FEM_OK) {
        // No results of an earlier run may stand beside a failed one. The
        // node is not verified: the driver lists the plate among the checks
        // not carried out, with no utilisation of its own.
        Fem_Ergebnisse_Leeren(b);
        b.nw_blech_max.max_ausnutzung = 0.0;
    }
    return m.fem_fehler;
}
