// Hole bearing of the fasteners on the plate (EN 1993-1-8 Table 3.4).

#include "verification/lochleibung.h"

#include "annex/nad.h"
#include "connection/vmregeln.h"
#include "recordops/stabhelp.h"
#include "materials/alguete.h"
#include "materials/lochblech.h"
#include "materials/stahlguete.h"
#include "materials/vmkatalog.h"
#include "verification/geometrie.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/point_xy.hpp>

#include <algorithm>
#include <cmath>

namespace {

namespace bg = boost::geometry;
using Punkt = bg::model::d2::point_xy<double>;
using Linie = bg::model::linestring<Punkt>;

constexpr int MAT_STAHL = 12;
constexpr int MAT_ALU = 16;
constexpr int FORM_LOCHBLECH = 3;

bool aussenbleche_beidseitig(const KARN07_BLECH& b)
{
    return b.anschlusstyp == 1 || b.anschlusstyp == 2;
}

// Tensile strength of bolt and dowel steel: the grade of the fastener
// record (EN table while an annex set is active), or the user value when
// the record names no grade.
double stahl_fub(const VERBINDUNGSMITTEL& vm)
{
    if (vm.vm_guete < 0)
        return vm.frei_fuk;
    int code = vm.vm_guete;
    if (ec5_params && (code & ~0xFFFF) == 0 && !(code & STAHL_GUETE_BENUTZER))
        code |= STAHL_GUETE_EN;
    return Get_Steel_Grade(code)->fu;
}

// Bearing diameter d, fastener strength f_ub and hole diameter d0.
void vm_werte(const VERBINDUNGSMITTEL& vm, const KARN07_BLECH& blech, double* d, double* f_ub,
              double* d0)
{
    const bool aussen = aussenbleche_beidseitig(blech);
    // Holes of the other fasteners: clearance holes in outer plates, holes
    // of the fastener's own diameter where the fastener is driven through.
    double d0_sonst = vm.d;
    if (aussen)
        d0_sonst = vm.passbolzen ? vm.d : get_bolzen_lochdurchmesser(vm.d);
    *d = vm.d;
    *d0 = d0_sonst;
    if (vm_is_spax(vm.typ) || vm_is_assy(vm.typ)) {
        *f_ub = 500.0;
    } else if (vm.typ == 30) {
        *f_ub = stahl_fub(vm);
        *d0 = (vm.passbolzen && !vm.bohrloch_plus_1mm) ? vm.d : get_bolzen_lochdurchmesser(vm.d);
    } else if (vm.typ == 29) {
        *f_ub = stahl_fub(vm);
        *d0 = vm.d;
    } else {
        *f_ub = vm.frei_fuk;
    }
    if (aussen) {
        // Connectors bear on the plate with their bolt or their hub.
        double x = -1.0;
        if (vm.typ == 31)
            x = VM_Duebel_Kennwert(31, vm.vm_d, "d3");
        else if (vm.typ == 32)
            x = vm.d_bolzen + 0.4;
        else if (vm.typ == 33)
            x = VM_Duebel_Kennwert(33, vm.vm_d, "d1");
        if (x >= 0.0) {
            *d = x;
            *d0 = x;
        }
    }
}

// Tensile strength of the plate for the bearing rule: S250GD for the
// perforated plates, the steel grade of the plate, or the 0.2 % proof
// strength of the aluminium grade (f_o, which keeps the plate out of the
// plastic range at the hole); 0 for another material.
double blech_fu(const KARN07_BLECH& b)
{
    if (b.form == FORM_LOCHBLECH)
        return Get_Steel_Grade(STAHL_GUETE_EN | LOCHLEIBUNG_GUETE_LOCHBLECH)->fu;
    // EN 1993-1-1 Table 3.1: f_u by the thickness of the plate.
    if (b.material == MAT_STAHL)
        return Steel_Tensile_Strength(STAHL_GUETE_EN + b.guete, b.t);
    if (b.material == MAT_ALU)
        return Get_Alu_Grade(b.guete)->f_o;
    return 0.0;
}

// Edge hole of a perforated plate: in the first or last hole row of the
// type's pattern, or the first or last hole of its row. The last hole of a
// row is taken from the row itself, so that the shorter rows of a staggered
// pattern end at their own last hole.
int lochblech_rand(const KARN07_BLECH& blech, int loch_index)
{
    const LOCHBLECH_KATALOG& kat = lochblech_katalog;
    const int t = kat.find_typ(blech.lochblech_typ);
    if (t < 0)
        return 1;
    const std::vector<LOCHBLECH_LOCH>& l = kat.typen[size_t(t)].loecher;
    if (loch_index < 0 || size_t(loch_index) >= l.size())
        return 1; // a hole the pattern does not hold: take the safe side
    const LOCHBLECH_LOCH& h = l[size_t(loch_index)];
    int letzte_reihe = 0, letzte_spalte = 0;
    for (const LOCHBLECH_LOCH& q : l) {
        letzte_reihe = std::max(letzte_reihe, q.reihe);
        if (q.reihe == h.reihe)
            letzte_spalte = std::max(letzte_spalte, q.spalte);
    }
    return (h.reihe == 0 || h.reihe == letzte_reihe || h.spalte == 0 || h.spalte == letzte_spalte)
               ? 1
               : 0;
}

// The set-back that the plate really has: a contour plate is set back from
// the member edges only while "Einrückung" is ticked; with it off its edges
// lie on the member edges and the value in the spin box plays no part.
// The rectangles and the perforated plate keep their set-back whatever the
// switch says (it is not offered for them).
double einrueck_wirksam(const KARN07_BLECH& b)
{
    if (b.form == 1 && !b.mit_einrueck)
        return 0.0;
    return b.einrueck;
}

} // namespace

double lochleibung_blechkontur(const KARN07_KNOTEN& knoten, const KARN07_BLECH* blech,
                               const KARN07_STAB* stab)
{
    if (!stab || stab->vm_gruppe.positionen.empty())
        return LOCHLEIBUNG_OHNE_RAND;
    const KARN07_BLECH& b = blech ? *blech : knoten.blech;
    const QPolygonF kontur = polygon_blech(knoten, nullptr, einrueck_wirksam(b), 0.0);
    if (kontur.isEmpty())
        return LOCHLEIBUNG_OHNE_RAND;
    Linie linie;
    for (const QPointF& q : kontur)
        bg::append(linie, Punkt(q.x(), q.y()));
    double minimum = LOCHLEIBUNG_OHNE_RAND;
    for (const VM_POSITION& p : stab->vm_gruppe.positionen) {
        const double a = linie.size() == 1 ? bg::distance(Punkt(p.x, p.y), linie.front())
                                           : bg::distance(Punkt(p.x, p.y), linie);
        minimum = std::min(minimum, a);
    }
    return minimum;
}

double blech_fyd_stahl(const KARN07_BLECH& blech, double gamma)
{
    const int code = blech.guete | (ec5_params ? STAHL_GUETE_EN : 0);
    return Get_Steel_Grade(code)->fy_1 / gamma;
}

double blech_taud_stahl(const KARN07_BLECH& blech, double gamma)
{
    return blech_fyd_stahl(blech, gamma) / std::sqrt(3.0);
}

double blech_fyd_alu(const KARN07_BLECH& blech, double gamma)
{
    return Get_Alu_Grade(blech.guete)->f_o / gamma;
}

double blech_taud_alu(const KARN07_BLECH& blech, double gamma)
{
    return blech_fyd_alu(blech, gamma) / std::sqrt(3.0);
}

bool lochleibung_randposition(const KARN07_STAB& stab, size_t j)
{
    const std::vector<VM_POSITION>& pos = stab.vm_gruppe.positionen;
    if (j >= pos.size())
        return true;
    // Coordinates along the member axis (-cos, sin of its angle) and across
    // it. The group is placed column by column along the axis; the outer
    // columns lie at the end distance (or face the node) and the outer rows
    // at the edge distance, so both take the edge resistance. A tolerance of
    // half a diameter absorbs staggered columns and rounding.
    const double a = get_stab_winkel(stab) * 3.14159265358979323846 / 180.0;
    const double ax = -std::cos(a), ay = std::sin(a);
    auto laengs = [&](const VM_POSITION& p) { return p.x * ax + p.y * ay; };
    auto quer = [&](const VM_POSITION& p) { return -p.x * ay + p.y * ax; };
    double u_min = laengs(pos[0]), u_max = u_min, v_min = quer(pos[0]), v_max = v_min;
    for (const VM_POSITION& p : pos) {
        u_min = std::min(u_min, laengs(p));
        u_max = std::max(u_max, laengs(p));
        v_min = std::min(v_min, quer(p));
        v_max = std::max(v_max, quer(p));
    }
    const double tol = std::max(0.5 * stab.vm.d, 0.1);
    const double u = laengs(pos[j]), v = quer(pos[j]);
    return u <= u_min + tol || u >= u_max - tol || v <= v_min + tol || v >= v_max - tol;
}

int Cal_Nw_Lochleibung(KARN07_MODELL& m, KARN07_STAB& S)
{
    m.anzahl_nachweise += 1;
    NW_LOCHLEIBUNG_MAX& nw = S.nw_lochleibung_max;
    nw.max_ausnutzung = 0.0;
    S.nw_lochleibung.clear();
    const KARN07_BLECH& blech = m.knoten.blech;
    const VM_GRUPPE& g = S.vm_gruppe;

    // A single outer plate carries the whole force of the fastener, outer
    // plates on both sides half of it each.
    double c = (blech.anschlusstyp == 3 || blech.anschlusstyp == 4) ? 2.0 : 1.0;
    if (aussenbleche_beidseitig(blech))
        c *= 0.5;

    // Distances of the group in the plate.
    switch (blech.form) {
    case 0:
    case 2:
        nw.e2 = (S.b - (g.anzahl_reihen - 1) * S.a2) / 2.0;
        nw.e1 = lochleibung_blechkontur(m.knoten, &blech, &S);
        break;
    case 1:
        nw.e2 = (S.b - 2.0 * einrueck_wirksam(blech) - (g.anzahl_reihen - 1) * S.a2) / 2.0;
        if ((S.position == GURT_LINKS || S.position == GURT_RECHTS) && !S.zweiteilig) {
            nw.e1 = lochleibung_blechkontur(m.knoten, &blech, &S);
        } else {
            // From the last column to the end of the member's part in the
            // plate.
            nw.e1 = S.l_blech - S.a3_ist - (g.anzahl_spalten - 1) * S.a1;
            if (S.gruppieren)
                nw.e1 -= S.a1_gruppe - S.a1;
        }
        break;
    case FORM_LOCHBLECH:
        nw.e1 = nw.e2 = lochleibung_blechkontur(m.knoten, &blech, &S);
        break;
    default:
        break;
    }

    // Resistances, afresh in every run: what an earlier run computed for
    // another plate or fastener must never stand in for this one.
    nw.fb_rk_rand = nw.fb_rk_innen = 0.0;
    nw.alpha_b_rand = nw.alpha_b_innen = 0.0;
    nw.k1_rand = nw.k1_innen = 0.0;
    nw.p2 = 0.0;
    nw.meldung.clear();
    // Why the rule gives this member's fasteners no bearing resistance at
    // all; the distances may still leave single fasteners without one.
    const char* grund = nullptr;
    if (ec5_params) {
        double d = 0.0, f_ub = 0.0, d0 = 0.0;
        vm_werte(S.vm, blech, &d, &f_ub, &d0);
        nw.p2 = g.anzahl_reihen == 1 ? 2.0 * S.a2 : S.a2;
        const double p1 = S.a1;
        const double f_u = blech_fu(blech);
        if (blech.material != MAT_STAHL && blech.material != MAT_ALU)
            grund = LOCHLEIBUNG_TEXT_WERKSTOFF;
        else if (!(d > 0.0) || !(d0 > 0.0))
            // The shear-plate connector B1 bears with its hub, whose
            // diameter d3 only the catalogue rows of the longer form hold.
            grund = S.vm.typ == 31 && aussenbleche_beidseitig(blech) ? LOCHLEIBUNG_TEXT_D3
                                                                      : LOCHLEIBUNG_TEXT_DURCHMESSER;
        else if (!(f_u > 0.0))
            grund = LOCHLEIBUNG_TEXT_FU_BLECH;
        else if (!(f_ub > 0.0))
            grund = LOCHLEIBUNG_TEXT_FUB;
        if (!grund) {
            const double e1 = nw.e1, e2 = nw.e2, p2 = nw.p2;
            nw.alpha_b_rand = std::min({f_ub / f_u, e1 / (3.0 * d0), 1.0});
            nw.alpha_b_innen = std::min({f_ub / f_u, p1 / (3.0 * d0) - 0.25, 1.0});
            if (blech.material == MAT_STAHL)
                nw.k1_rand = std::min({2.8 * e2 / d0 - 1.7, 1.4 * p2 / d0 - 1.7, 2.5});
            else
                // Aluminium (EN 1999-1-8 Table 8.5): k1 of an edge fastener
                // from the edge distance alone.
                nw.k1_rand = std::min(2.8 * e2 / d0 - 1.7, 2.5);
            nw.k1_innen = std::min(1.4 * p2 / d0 - 1.7, 2.5);
            // Spacings too small for the formulas give no bearing at all,
            // never a negative resistance that would hide the fastener.
            nw.alpha_b_rand = std::max(nw.alpha_b_rand, 0.0);
            nw.alpha_b_innen = std::max(nw.alpha_b_innen, 0.0);
            nw.k1_rand = std::max(nw.k1_rand, 0.0);
            nw.k1_innen = std::max(nw.k1_innen, 0.0);
            const double t = Blech_Dicke(blech);
            nw.fb_rk_rand = nw.k1_rand * nw.alpha_b_rand * f_u * d * t;
            nw.fb_rk_innen = nw.k1_innen * nw.alpha_b_innen * f_u * d * t;
            if (!(t > 0.0))
                grund = LOCHLEIBUNG_TEXT_DICKE;
        }
    } else {
        grund = LOCHLEIBUNG_TEXT_PARAMETER;
    }

    const double gamma_m2 = ec3_params ? ec3_params->ec3_1.gamma_m2 : LOCHLEIBUNG_GAMMA_M2;
    for (size_t i = 0; i < g.kraefte.size(); ++i) {
        const STAB_SCHNITTGROESSEN& sg = g.kraefte[i];
        NW_LOCHLEIBUNG_LK lk;
        lk.gamma_m2 = gamma_m2;
        for (size_t j = 0; j < g.positionen.size(); ++j) {
            NW_LOCHLEIBUNG_VM v;
            v.kraft = j < sg.vm_kraefte.size() ? std::fabs(sg.vm_kraefte[j].f_tot) * c : 0.0;
            if (blech.form == FORM_LOCHBLECH)
                v.rand = lochblech_rand(blech, g.positionen[j].loch_index);
            else
                v.rand = lochleibung_randposition(S, j) ? 1 : 0;
            const double fb_rd = (v.rand ? nw.fb_rk_rand : nw.fb_rk_innen) / gamma_m2;
            // A force that is not finite has no utilisation (a NaN would
            // even count as unloaded below), nor has an infinite quotient.
            const bool endlich = std::isfinite(v.kraft) && std::isfinite(fb_rd) &&
                                 (!(v.kraft > 0.0) || !(fb_rd > 0.0) || std::isfinite(v.kraft / fb_rd));
            if (!endlich) {
                if (nw.meldung.empty())
                    nw.meldung = NW_TEXT_NICHT_ENDLICH;
            } else if (v.kraft > 0.0 && !(fb_rd > 0.0)) {
                // A loaded fastener without bearing resistance has no
                // utilisation: the member's check cannot be carried out,
                // and says why. An unloaded one needs no resistance.
                if (nw.meldung.empty())
                    nw.meldung = grund ? grund : LOCHLEIBUNG_TEXT_ABSTAENDE;
            } else if (v.kraft > 0.0) {
                v.fb_rd = fb_rd;
                v.ausnutzung = v.kraft / v.fb_rd;
                if (v.ausnutzung > lk.max_ausnutzung) {
                    lk.max_ausnutzung = v.ausnutzung;
                    lk.vm_index = int(j);
                }
                if (v.ausnutzung > nw.max_ausnutzung) {
                    nw.max_ausnutzung = v.ausnutzung;
                    nw.vm_index = int(j);
                    nw.lk_index = int(i);
                }
            }
            lk.vm.push_back(v);
        }
        S.nw_lochleibung.push_back(std::move(lk));
    }
    return 0;
}
