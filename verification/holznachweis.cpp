// Timber member check at the node: net section, design strengths and the
// section check per load combination.

#include "verification/holznachweis.h"

#include "annex/nad.h"
#include "connection/vmformeln.h"
#include "connection/vmregeln.h"
#include "recordops/stabhelp.h"
#include "materials/holzwerte.h"
#include "materials/vmkatalog.h"

#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

// Baubuche GL75: its own crack factor under the German annex.
constexpr int ART_BAUBUCHE_GL75 = 17;

// Thicknesses of the two parts that the fasteners join: part A is the
// timber beside an inner plate (the member less the n plates, split into
// n + 1 pieces) or the outer plate; part B the inner plate or the timber
// between outer plates (less the plates let in flush).
double dicke_teil_a(const KARN07_STAB& s, const KARN07_BLECH& b)
{
    if (b.anschlusstyp == 0)
        return Holz_Teil_Innenbleche(s.t, Blech_Dicke(b), b.anzahl_innenbleche);
    if (is_kind_1_to_4(b.anschlusstyp))
        return Blech_Dicke(b);
    return -1.0;
}

double dicke_teil_b(const KARN07_STAB& s, const KARN07_BLECH& b)
{
    const double t = Blech_Dicke(b);
    switch (b.anschlusstyp) {
    case 0: return t;
    case 1:
    case 3: return s.t;
    case 2: return s.t - 2.0 * t;
    case 4: return s.t - t;
    default: return -1.0;
    }
}

// A one-sided connection bends a tension member; the option of the German
// annex reduces its tensile strength instead of checking the bending. Its
// label speaks of a reduction by one third: that holds for screws, whose
// withdrawal capacity holds the member against curving; nails, dowels and
// bolts give no such restraint and keep 40 % only (the 60 % reduction of
// the second option). Taking 0.4 for them is never less safe than the
// plain third.
double zug_faktor(const KARN07_MODELL& m, const KARN07_STAB& s)
{
    if (!s.zugstab)
        return 1.0;
    if (m.zug_na1) {
        const int typ = s.vm.typ;
        if (vm_is_schraube(typ) || vm_is_spax(typ) || vm_is_assy(typ))
            return 1.0 / 1.5;
        return 0.4;
    }
    if (m.zug_na4)
        return 0.4;
    return 1.0;
}

// Width and area of a hole in the form that replaces d0: the catalogue
// rule, except for the shear-plate connector B1, whose bearing diameter d3
// of its catalogue row is the part of the hole that crosses the section.
double flaeche_breite(const VERBINDUNGSMITTEL& vm, double t, double* breite)
{
    if (vm.typ == 31)
        return VM_Duebel_Kennwert(31, vm.vm_d, "d3") * t;
    return vm_lochabzug_breite(vm.typ, vm.vm_d, vm.bolzen_index, vm.vorgebohrt, vm.passbolzen, t,
                               breite);
}

double flaeche(const VERBINDUNGSMITTEL& vm, double t)
{
    return vm_lochabzug_flaeche(vm.typ, vm.d, vm.vm_d, vm.bolzen_index, vm.vorgebohrt,
                                vm.passbolzen, t);
}

// Strengths of the member's timber that the section check compares (kN/m2):
// bending, tension and compression along the grain and shear; with the
// option the size factor of the lookup is part of f_m and f_t.
void pruef_festigkeiten(const KARN07_STAB& stab, int nkl, double* fm, double* ft, double* fc,
                        double* fv, double* kh)
{
    Get_Strength_Values(stab.art, stab.guete, nkl, 8, stab.t, stab.b, fm, ft, fc, fv, nullptr,
                        stab.mit_kh ? kh : nullptr);
}

} // namespace

void sort_vm_reihen(KARN07_STAB& stab)
{
    stab.reihen.clear();
    stab.reihen_punkte.clear();
    // Turned by the member angle + 90 degrees, the member axis runs along y:
    // positions of equal rotated y lie in one cross-section of the member.
    QTransform drehung;
    drehung.rotate(get_stab_winkel(stab) + 90.0);
    const std::vector<VM_POSITION>& pos = stab.vm_gruppe.positionen;
    std::vector<QPointF> p;
    p.reserve(pos.size());
    for (const VM_POSITION& q : pos)
        p.push_back(drehung.map(QPointF(q.x, q.y)));
    const double d = stab.vm.d;
    for (size_t i = 0; i < p.size(); ++i) {
        std::vector<int> reihe{int(i)};
        std::vector<QPointF> punkte{p[i]};
        for (size_t j = 0; j < p.size(); ++j) {
            if (j != i && std::fabs(p[j].y() - p[i].y()) < d) {
                reihe.push_back(int(j));
                punkte.push_back(p[j]);
            }
        }
        stab.reihen.push_back(std::move(reihe));
        stab.reihen_punkte.push_back(std::move(punkte));
    }
}

void cal_netto_querschnitt(KARN07_STAB& stab, const KARN07_BLECH* blech, double* a_n_aus,
                           double* i_n_aus, double* w_n_aus)
{
    const KARN07_BLECH standard;
    const KARN07_BLECH& pl = blech ? *blech : standard;
    const VERBINDUNGSMITTEL& vm = stab.vm;
    double d0 = vm.passbolzen ? vm.d : vm.d + 1.0;

    const double t2 = dicke_teil_b(stab, pl);
    const double t1 = dicke_teil_a(stab, pl);
    const bool innen = pl.anschlusstyp == 0;
    // Timber width of the section: both pieces beside an inner plate, the
    // member between outer plates.
    const double tw = std::max(0.0, innen ? 2.0 * t1 : t2);

    // Deduction per hole. The part whose holes are tested is, in single
    // shear, the plate for outer plates and the member for the inner plate;
    // in double shear the other way round. Through metal the hole has the
    // width of the fastener; through timber its catalogue area.
    const bool teil_ist_blech = (vm.scherigkeit == 1) != innen;
    const bool metall = mat_is_metallblech(teil_ist_blech ? pl.material : stab.art) != 0;
    double D = 0.0;
    double breite = d0;
    if (vm.scherigkeit == 1) {
        if (!metall)
            D = innen ? 2.0 * flaeche(vm, t1) : flaeche(vm, t2);
        else if (innen)
            D = 2.0 * flaeche_breite(vm, t1, &breite);
        else
            D = flaeche(vm, t2 / 2.0);
    } else if (vm.scherigkeit == 2) {
        if (!metall)
            D = innen ? 2.0 * flaeche(vm, t1) : 2.0 * flaeche(vm, t2 / 2.0);
        else if (innen)
            D = 2.0 * flaeche(vm, t1);
        else
            D = flaeche_breite(vm, t2, &breite);
    }
    if (vm.typ != 31)
        d0 = breite;

    // Gross section about the member axis, the origin of the rotated frame.
    const double b = stab.b;
    double A = b * tw;
    double I = b * b * b * tw / 12.0;
    double S = 0.0;
    double z = 0.0;

    // The cross-section through the row with the most holes (the first of
    // equal rows) governs.
    sort_vm_reihen(stab);
    size_t beste = 0;
    for (size_t r = 1; r < stab.reihen.size(); ++r)
        if (stab.reihen[r].size() > stab.reihen[beste].size())
            beste = r;
    bool ohne_flaeche = false;
    if (!stab.reihen_punkte.empty()) {
        for (const QPointF& q : stab.reihen_punkte[beste]) {
            // One strip of the hole's width and area D taken away at the
            // hole's distance from the axis.
            if (querschnitt_summen_add(&I, &z, &S, &A, q.x() - d0 / 2.0, q.x() + d0 / 2.0, D, 0.0)
                != 0) {
                ohne_flaeche = true;
                break;
            }
        }
    }
    if (ohne_flaeche || A <= 0.0) {
        // The holes leave no timber: a zero section makes the section check
        // fail for any force instead of checking the last section that was
        // still there.
        A = 0.0;
        I = 0.0;
    }
    if (a_n_aus)
        *a_n_aus = A;
    if (i_n_aus)
        *i_n_aus = I;
    if (w_n_aus)
        *w_n_aus = b > 0.0 ? 2.0 * I / b : 0.0;
}

int cal_holz_kennwerte(KARN07_STAB& stab, const KARN07_BLECH* blech, HOLZ_NW_DATEN* daten,
                       double k_mod, float* dims, double* werte)
{
    if (!daten || !dims || !werte)
        return 0;
    const KARN07_BLECH standard;
    const KARN07_BLECH& pl = blech ? *blech : standard;
    *daten = HOLZ_NW_DATEN();
    daten->k_mod = k_mod;
    daten->flags |= HOLZ_NW_AUFRUF;

    double fm = 0.0, ft = 0.0, fc = 0.0, fv = 0.0, kh = 1.0;
    pruef_festigkeiten(stab, pl.nkl, &fm, &ft, &fc, &fv, &kh);
    daten->f_m_y_k = fm / 1000.0;
    daten->f_m_z_k = fm / 1000.0;
    daten->f_t_0_k = ft / 1000.0;
    daten->f_c_0_k = fc / 1000.0;
    daten->f_v_k = fv / 1000.0;
    if (stab.mit_kh)
        stab.kh_m = kh;
    daten->gamma_m = get_gamma_m(stab.art, stab.guete, 0);

    if (const EC5_PARAMETER* p = ec5_params) {
        daten->flags |= HOLZ_NW_EC5;
        // Cracks reduce the width that carries shear (EN 1995-1-1 6.1.7(2));
        // the German rule relates k_cr to the shear strength.
        double kcr = p->kcr_sonst;
        const double f_v = daten->f_v_k;
        if (p->kcr_modus == 2) {
            if (mat_is_vollholz(stab.art) && f_v > 0.0)
                kcr = 2.0 / f_v;
            else if (stab.art == ART_BAUBUCHE_GL75)
                kcr = 1.0;
            else if (mat_is_bsh(stab.art) && f_v > 0.0)
                kcr = 2.5 / f_v;
        } else if (mat_is_vollholz_oder_bsh(stab.art)) {
            kcr = p->kcr_holz;
        }
        daten->k_cr_y = kcr;
        daten->k_cr_z = kcr;
    }
    // The size factor is in the strengths already; no biaxial bending.
    daten->k_m = 1.0;
    daten->k_h_y = 1.0;
    daten->k_h_z = 1.0;
    daten->k_h_t = 1.0;

    NW_HOLZ_MAX& nw = stab.nw_holz_max;
    cal_netto_querschnitt(stab, &pl, &nw.a_n, &nw.i_n, &nw.w_n);

    // The rectangle of the net area over the thickness (cm); the net
    // section values replace what the check would derive from it. The shear
    // area is 2/3 of the net area: tau = 1.5 V / A of a rectangle.
    dims[0] = stab.t > 0.0 ? float(nw.a_n / stab.t / 10.0) : 0.0f;
    dims[1] = float(stab.t / 10.0);
    std::fill(werte, werte + HOLZNW_QUERSCHNITT_WERTE_ANZAHL, 0.0);
    werte[0] = nw.a_n / 100.0;
    werte[2] = nw.w_n / 1000.0;
    werte[3] = -nw.w_n / 1000.0;
    werte[7] = 2.0 / 3.0 * nw.a_n / 100.0;
    werte[8] = nw.i_n / 10000.0;
    daten->werte_vorgabe = werte;
    daten->werte_anzahl = HOLZNW_QUERSCHNITT_WERTE_ANZAHL;
    daten->werte_maske = HOLZNW_QUERSCHNITT_WERTE_MASKE;
    return 1;
}

int Cal_Nw_Holz(KARN07_MODELL& m, KARN07_STAB& S, KARN07_STAB* stab_sni)
{
    m.anzahl_nachweise += 1;
    KARN07_STAB& R = stab_sni ? *stab_sni : S;
    const int w = R.position;
    R.nw_holz.clear();
    R.nw_holz_max.max_ausnutzung = 0.0;
    R.nw_holz_max.meldung.clear();
    const KARN07_BLECH& blech = m.knoten.blech;

    // Characteristic strengths of the first member's timber (N/mm2).
    double fm = 0.0, ft = 0.0, fc = 0.0, fv = 0.0;
    Get_Strength_Values(S.art, S.guete, blech.nkl, 6, S.b, S.t, &fm, &ft, &fc, &fv, nullptr,
                        nullptr);
    if (S.mit_kh) {
        S.kh_m = get_kh_nw_holz(S.art, S.b);
        S.kh_t = std::min(get_kh_nw_holz(S.art, S.t), get_kh_nw_holz(S.art, S.b));
    } else {
        S.kh_m = 1.0;
        S.kh_t = 1.0;
    }
    const double zug = zug_faktor(m, S);
    NW_HOLZ_MAX& ks = S.nw_holz_max;
    ks.f_m_k = fm / 1000.0 * S.kh_m;
    ks.f_t0_k = ft / 1000.0 * S.kh_t * zug;
    ks.f_c0_k = fc / 1000.0;
    ks.f_v_k = fv / 1000.0;
    // The strengths the section check compares. The panel-type LVL
    // products (Kerto, Baubuche Platte) answer this lookup with their
    // compression across the grain alone; their member's strengths are
    // then those of the check.
    double pm = 0.0, pt = 0.0, pc = 0.0, pv = 0.0, pkh = 1.0;
    pruef_festigkeiten(S, blech.nkl, &pm, &pt, &pc, &pv, &pkh);
    const bool pruef_vorhanden = pm > 0.0 && pt > 0.0 && pc > 0.0 && pv > 0.0;
    if (pruef_vorhanden && !(fm > 0.0 && ft > 0.0 && fc > 0.0 && fv > 0.0)) {
        ks.f_m_k = pm / 1000.0;
        ks.f_t0_k = pt / 1000.0 * zug;
        ks.f_c0_k = pc / 1000.0;
        ks.f_v_k = pv / 1000.0;
    }
    if (&R != &S) {
        R.nw_holz_max.f_m_k = ks.f_m_k;
        R.nw_holz_max.f_t0_k = ks.f_t0_k;
        R.nw_holz_max.f_c0_k = ks.f_c0_k;
        R.nw_holz_max.f_v_k = ks.f_v_k;
    }

    const bool gueltig = w >= 0 && w < LASTWERTE_STAEBE;
    for (size_t i = 0; i < m.lasten.size(); ++i) {
        const KNOTEN_SCHNITTGROESSEN& lk = m.lasten[i];
        const STAB_LASTWERTE lw = gueltig ? lk.stab[w] : STAB_LASTWERTE();
        NW_HOLZ_LK e;
        e.gamma_m = get_gamma_m(S.art, S.guete, lk.klasse == 6 || lk.klasse == 7);
        const double k = lw.kmod;
        // A material without a partial factor is taken with k_mod alone, as
        // the section check does.
        const double fd = e.gamma_m > 0.0 ? k / e.gamma_m : k;
        e.f_m_d = ks.f_m_k * fd;
        e.f_t_d = ks.f_t0_k * fd;
        e.f_c_d = ks.f_c0_k * fd;
        e.f_v_d = ks.f_v_k * fd;

        // Internal forces at the fastener group: the moment about the
        // group's centroid; the shear force at least the mean of the member's
        // shear and the local shear that the group moment sets up.
        const double mm = i < S.vm_gruppe.kraefte.size() ? S.vm_gruppe.kraefte[i].m_v / 1.0e6 : 0.0;
        const double v_d = lw.v_d;
        const double V1 = 0.5 * std::fabs(v_d)
                          + 0.5 * 1000.0 * std::fabs(mm) * S.vm_gruppe.faktor_lokal;
        e.schnittgroessen = HOLZ_NW_KRAEFTE();
        e.schnittgroessen.N = lw.n_d;
        e.schnittgroessen.Vz = std::fabs(v_d) > V1 ? v_d : V1;
        e.schnittgroessen.My = mm;

        HOLZ_NW_DATEN daten;
        float dims[2] = {0.0f, 0.0f};
        double werte[HOLZNW_QUERSCHNITT_WERTE_ANZAHL] = {};
        cal_holz_kennwerte(S, &blech, &daten, k, dims, werte);
        // The section check works with the partial factor of this
        // combination: an accidental situation takes its own gamma_M, as the
        // design strengths of the record above do.
        daten.gamma_m = e.gamma_m;
        daten.f_t_0_k *= zug;
        Check_Timber_Member(&e.schnittgroessen, &daten, 1, dims, &e.pruefergebnis);

        e.ausnutzung_sigma = std::max(e.pruefergebnis.eta_c, e.pruefergebnis.eta_t);
        e.ausnutzung_tau = e.pruefergebnis.eta_v;
        e.ausnutzung = std::max(e.ausnutzung_sigma, e.ausnutzung_tau);
        if (&R != &S) {
            R.nw_holz_max.a_n = ks.a_n;
            R.nw_holz_max.w_n = ks.w_n;
            R.nw_holz_max.i_n = ks.i_n;
        }
        R.nw_holz.push_back(e);
        if (e.ausnutzung > R.nw_holz_max.max_ausnutzung) {
            R.nw_holz_max.max_ausnutzung = e.ausnutzung;
            R.nw_holz_max.lk_index = int(i);
        }
        // A utilisation that is not finite, or one from forces or a design
        // strength that are not (an infinite k_mod gives 0), is none: the
        // comparison above lets a NaN by, the check must not. Each share
        // counts, as the larger of two lets a NaN of the second by.
        const HOLZ_NW_ERGEBNIS& pe = e.pruefergebnis;
        const bool endlich = std::isfinite(e.ausnutzung) && std::isfinite(pe.eta_c) && std::isfinite(pe.eta_t) &&
                             std::isfinite(pe.eta_v) && std::isfinite(fd) && std::isfinite(lw.n_d) &&
                             std::isfinite(v_d) && std::isfinite(mm);
        if (R.nw_holz_max.meldung.empty() && !endlich)
            R.nw_holz_max.meldung = NW_TEXT_NICHT_ENDLICH;
        else if (R.nw_holz_max.meldung.empty() && !(fd > 0.0))
            R.nw_holz_max.meldung = HOLZ_TEXT_KMOD;
    }
    // Without a timber strength the check would pass at 0, without a net
    // section it would fail by the stand-in factor of a zero section: in
    // neither case did it compare a stress with a resistance.
    if (!pruef_vorhanden || !(ks.f_m_k > 0.0) || !(ks.f_t0_k > 0.0) || !(ks.f_c0_k > 0.0)
        || !(ks.f_v_k > 0.0))
        R.nw_holz_max.meldung = HOLZ_TEXT_FESTIGKEIT;
    else if (!m.lasten.empty() && !(ks.a_n > 0.0))
        R.nw_holz_max.meldung = HOLZ_TEXT_NETTO;
    if (!R.nw_holz_max.meldung.empty())
        R.nw_holz_max.max_ausnutzung = 0.0;
    return 0;
}
