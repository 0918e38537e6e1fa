#include "connection/vmspaxassy_intern.h"

#include "connection/vmformeln.h"
#include "connection/vmregeln.h"

#include "annex/nad.h"
#include "materials/holzwerte.h"

#include <algorithm>
#include <cmath>

// Axial capacity of the self-tapping SPAX screws (types 11, 12, 13, 44;
// approval ETA-12/0114) and ASSY screws (14, 15, 43; ETA-11/0190): the
// minimum member thicknesses and screw-in angles of the approvals, the
// withdrawal of the thread in the point-side member, the head side (head
// pull-through or the thread lying in the head-side member), the tensile
// capacity of the steel and, for full-thread screws, the compression.

namespace {

constexpr double PI = 3.14159265359;

double dichte_faktor(double rho)
{
    return rho > 0.0 ? std::pow(rho / 350.0, 0.8) : 0.0;
}

double rho_teil(int art, int guete, double t, const VERBINDUNGSMITTEL& vm)
{
    double rho = 0.0;
    Get_Rho_k(art, guete, t, &rho, &vm.frei_material);
    return rho;
}

double bemessung(const VM_ERGEBNIS* erg, const VERBINDUNGSMITTEL& vm, double f)
{
    const double g = std::max(vm.gamma_m_a, vm.gamma_m_b);
    if (g <= 0.0)
        return 0.0;
    return std::sqrt(std::max(0.0, erg->kmod_a * erg->kmod_b)) * f / g;
}

bool nad_deutschland()
{
    return ec5_params && ec5_params->na_deutschland;
}

// Thread lengths of a user-defined screw: l_ef counted in the point-side
// member, l_h in the head-side member. p and q are the penetration and the
// head-side thickness measured along the screw.
struct GEWINDE_LAENGEN {
    double l_ef = 0.0;
    double l_h = 0.0;
};

GEWINDE_LAENGEN benutzer_laengen(VM_GEWINDE art, double l_s, double l_k, double p, double q)
{
    GEWINDE_LAENGEN l;
    switch (art) {
    case VM_GEWINDE::TEIL:
        // A tip thread longer than the penetration reaches back into the
        // head-side member.
        l.l_ef = std::min(l_s, p);
        l.l_h = l_s > p ? l_s - p : 0.0;
        break;
    case VM_GEWINDE::VOLL:
        // The head thread holds in the head-side member as far as it
        // reaches; what passes beyond it counts in the point-side member,
        // and the reverse for the tip thread.
        l.l_ef = std::min(l_s, p) + std::max(0.0, l_k - q);
        l.l_h = std::min(l_k, q) + std::max(0.0, l_s - p);
        break;
    case VM_GEWINDE::SONST:
        l.l_ef = l_s;
        l.l_h = 0.0;
        break;
    }
    return l;
}

// The head pull-through rules that every SPAX and ASSY head shares: 8 N/mm2
// through a panel of 12 to 20 mm, nothing through thin members, and nothing
// for a head smaller than 1.8 d, which would sink in.
double kopf_regeln(double f, double d_k, double d, double t1, int art1)
{
    if (mat_is_holzwerkstoff(art1) && t1 >= 11.999 && t1 <= 20.001)
        f = 8.0;
    if (vm_kopf_duennes_bauteil(f, d_k, t1, art1) == 0.0)
        return 0.0;
    if (d_k < 1.8 * d)
        return 0.0;
    return f;
}

// Disc and washer heads; held at the value of 32 mm above it.
double kopf_teller(double d_k)
{
    const double dk = std::min(d_k, 32.0);
    if (dk <= 16.1)
        return 29.0 - dk;
    if (dk <= 22.1)
        return 13.0;
    return 16.0 - 0.5 * (dk - 16.0);
}

// Countersunk heads; 7.8 above 32 mm.
double kopf_senk(double d_k)
{
    const double dk = std::min(d_k, 32.0);
    return dk <= 16.1 ? 27.0 - dk : 11.0 - 0.2 * (dk - 16.0);
}

double kopf_basis(double d_k, double d)
{
    return d_k > 32.0 || d > 19.0 ? 13.0 : 10.0;
}

// ---------------------------------------------------------------------------
// Minimum thicknesses and screw-in angles of the approvals (annex mode).
// 0 when the screw may be designed, else the note code.

int spax_pruefung(const VERBINDUNGSMITTEL& vm)
{
    const double d = vm.d;
    const bool platte_a = mat_is_holzwerkstoff(vm.art_a) != 0;
    const bool platte_b = mat_is_holzwerkstoff(vm.art_b) != 0;
    if (vm.art_b == 6 && vm.t_b < 6.0)
        return 144;
    if (vm.art_a == 6 && vm.t_a < 6.0)
        return 144;
    if (platte_b && vm.t_b < 8.0)
        return 145;
    if (platte_a && vm.t_a < 8.0)
        return 145;
    if (!platte_a && !mat_is_metallblech(vm.art_a) && vm.t_a < 1.2 * d)
        return 146;
    if (!platte_b && vm.t_b < 1.2 * d)
        return 147;
    const double alpha = vm.einschraubwinkel;
    if (alpha < 15.0 && (mat_is_vollholz_oder_bsh(vm.art_a) || mat_is_vollholz_oder_bsh(vm.art_b)))
        return 1014;
    if (alpha < 30.0)
        return 1013;
    return 0;
}

int assy_pruefung(const VERBINDUNGSMITTEL& vm)
{
    const double d = vm.d;
    if (mat_is_holzwerkstoff(vm.art_a) || mat_is_holzwerkstoff(vm.art_b)) {
        const double t = std::min(vm.t_a, vm.t_b);
        if (t < 6.0 && (vm.art_a == 6 || vm.art_b == 6))
            return 142;
        if (t < 8.0)
            return 143;
    } else {
        if (!mat_is_metallblech(vm.art_a) && vm.t_a < 1.2 * d)
            return 146;
        if (vm.t_b < 1.2 * d)
            return 147;
    }
    if (vm.einschraubwinkel < 30.0)
        return 1015;
    return 0;
}

// Point side F_w and head side F_h of one screw, and the values shown.
struct AXIAL_TEILE {
    double f_w = 0.0;
    double f_h = 0.0;
    double f_ax = 0.0;
    double f_head = 0.0;
    double l_ef = 0.0;
};

AXIAL_TEILE spax_annex(const VERBINDUNGSMITTEL& vm, double t_pen, double rho_a, double rho_b,
                       VM_ERGEBNIS* erg)
{
    AXIAL_TEILE r;
    const int typ = vm.typ;
    const double d = vm.d;
    const double a = vm.einschraubwinkel * PI / 180.0;
    const double s = std::sin(a);
    const double c = std::cos(a);
    const double nenner = s * s + 1.2 * c * c;
    const double p = t_pen / s;
    const SCHRAUBE_PRODUKT& sp = vm.schraube_spax;
    const VM_GEWINDE gewinde = vm_gewinde_art(typ, sp.gewinde);
    GEWINDE_LAENGEN laengen;
    if (typ == 44)
        laengen = benutzer_laengen(gewinde, sp.lef_s, sp.lef_k, p, vm.t_a / s);
    else
        laengen.l_ef = std::min(vm.gewindelaenge, p);
    r.l_ef = laengen.l_ef;

    // The user screw has no annex value of its own: the SPAX table of the
    // approval holds under every annex set.
    r.f_ax = typ == 44 ? f_ax_spax(d) : get_f_ax_schraube(typ, nullptr, rho_b, d);
    r.f_w = r.f_ax * d * r.l_ef * dichte_faktor(rho_b) / nenner;
    const double f_tens = vm.rostfrei ? vm_tabelle_a(d) : f_tens_spax(d);
    if (f_tens < r.f_w) {
        r.f_w = f_tens;
        erg->zug_massgebend = 1;
    }

    // Head side. A washer larger than the head bears with its own diameter,
    // but the disc head 12 is rated by its head alone.
    const double d_scheibe = std::min(std::max(vm.dk, vm.du), 32.0);
    const double d_h = typ == 12 ? std::min(vm.dk, 32.0) : d_scheibe;
    const bool platte_a = mat_is_holzwerkstoff(vm.art_a) != 0;
    const double rho_kopf = platte_a ? std::min(rho_a, 380.0) : rho_a;
    double f_head = typ == 44 ? get_f_head_spax_benutzer(44, sp.kopf, vm.dk, vm.d1, vm.du, vm.t_a,
                                                         vm.art_a)
                              : get_f_head_schraube(typ, vm.art_a, rho_kopf, vm.t_a, d_h,
                                                    vm.du > vm.dk ? 1 : 0);
    if (d_scheibe > 0.0 && vm.t_a / d_scheibe >= 3.0)
        f_head *= 1.3;
    r.f_head = f_head;
    r.f_h = f_head * d_h * d_h * dichte_faktor(rho_kopf);
    if (platte_a && vm.t_a < 12.0)
        r.f_h = std::min(r.f_h, 400.0);
    if (vm.dk < 1.8 * vm.d1)
        r.f_h = 0.0;

    // Thread lying in the head-side member.
    if (typ == 13 || typ == 44) {
        double l_h = 0.0;
        double f_hax = 0.0;
        if (typ == 13) {
            // Negative when the thread ends in the point-side member.
            l_h = vm.gewindelaenge - p;
            f_hax = nad_deutschland() ? f_ax_spax(d) : 0.0;
            r.f_ax = f_hax;
        } else {
            l_h = laengen.l_h;
            f_hax = r.f_ax;
        }
        const double f_wh = f_hax * d * l_h * dichte_faktor(rho_a) / nenner;
        erg->fax_kopfgewinde_rk = f_wh;
        erg->l_ef_kopf = l_h;
        r.f_h = std::max(r.f_h, f_wh);
    }

    if (gewinde == VM_GEWINDE::VOLL)
        cal_vm_knicken(vm, t_pen, erg);
    return r;
}

AXIAL_TEILE assy_annex(const VERBINDUNGSMITTEL& vm, double t_pen, double rho_a, double rho_b,
                       VM_ERGEBNIS* erg)
{
    AXIAL_TEILE r;
    const int typ = vm.typ;
    const double d = vm.d;
    const double alpha = vm.einschraubwinkel;
    const double s = std::sin(alpha * PI / 180.0);
    const double p = t_pen / s;
    const SCHRAUBE_PRODUKT& sp = vm.schraube_assy;
    const VM_GEWINDE gewinde = vm_gewinde_art(typ, sp.gewinde);
    GEWINDE_LAENGEN laengen;
    if (typ == 43) {
        laengen = benutzer_laengen(gewinde, sp.lef_s, sp.lef_k, p, vm.t_a / s);
    } else {
        laengen.l_ef = std::min(vm.gewindelaenge, p);
        // The thread runs over the whole length: what is not in the point
        // side lies in the head-side member. A thread that ends in the
        // point-side member (a screw shorter than both members) has no
        // length in the head-side one, and no capacity there.
        laengen.l_h = std::max(0.0, (vm.t_a - (vm.laenge - laengen.l_ef)) / s);
    }
    r.l_ef = laengen.l_ef;

    r.f_ax = f_ax_assy(d);
    // Flat screw-in angles: k_ax = 0.3 + 0.7 alpha / 45 of the approval.
    const double f_ax_alpha = alpha < 45.0 ? r.f_ax * (0.3 + 0.7 * alpha / 45.0) : r.f_ax;
    r.f_w = f_ax_alpha * d * r.l_ef * dichte_faktor(rho_b);
    // The larger tensile capacities belong to the full-thread product line
    // ("Vollgewinde").
    const bool vg = typ == 14 || typ == 15 || (typ == 43 && sp.gewinde == 2);
    const double f_tens = vm.rostfrei ? vm_tabelle_c(d) : vm_tabelle_b(d, vg ? 1 : 0);
    if (f_tens < r.f_w) {
        r.f_w = f_tens;
        erg->zug_massgebend = 1;
    }

    const double d_h = std::min(std::max(vm.dk, vm.du), 32.0);
    r.f_head = get_f_head_assy(d_h, vm.du, vm.d1, vm.t_a, vm.art_a);
    // Densities above those of the approval's tests do not count.
    double rho_kopf = rho_a;
    const int art = vm.art_a;
    if (art == 17 || art == 18)
        rho_kopf = std::min(rho_a, 730.0);
    else if (art == 1 || art == 10 || art == 11 || art == 19)
        rho_kopf = std::min(rho_a, 590.0);
    else if ((art >= 4 && art <= 9) || (art >= -13 && art <= -10))
        rho_kopf = std::min(rho_a, 380.0);
    r.f_h = r.f_head * d_h * d_h * dichte_faktor(rho_kopf);

    const double f_wh = f_ax_alpha * d * laengen.l_h * dichte_faktor(rho_a);
    erg->fax_kopfgewinde_rk = f_wh;
    erg->l_ef_kopf = laengen.l_h;
    r.f_h = std::max(r.f_h, f_wh);

    if (gewinde == VM_GEWINDE::VOLL) {
        // Bedding in the timber: part B when part A is a metal plate.
        const double rho_bett = mat_is_metallblech(vm.art_a) ? rho_b : rho_a;
        vm_knicken_kern(d, vm.d1, vm.rostfrei, rho_bett, alpha, erg);
        const double kmod = std::sqrt(std::max(0.0, erg->kmod_a * erg->kmod_b));
        const double gamma_m = std::max(vm.gamma_m_a, vm.gamma_m_b);
        // Pressing in is the thread's withdrawal resistance in the
        // point-side member, as for tension (EN 1995-1-1 (8.38), the
        // approval): with the angle factor and the density factor
        // (rho_b / 350)^0.8, which lowers it in timber below 350 kg/m3.
        const double faktor = (alpha < 45.0 ? 0.3 + 0.7 * alpha / 45.0 : 1.0) * dichte_faktor(rho_b);
        const double f_ax_d = gamma_m > 0.0 ? kmod * r.f_ax / gamma_m : 0.0;
        erg->fax_druck_rk = r.f_ax * faktor * d * r.l_ef;
        erg->fax_druck_rd = f_ax_d * faktor * d * r.l_ef;
        erg->fax_k_druck = r.f_ax;
        erg->fax_d_druck = f_ax_d;
        vm_knicken_minimum(erg);
    }
    return r;
}

} // namespace

VM_GEWINDE vm_gewinde_art(int typ, int gewinde)
{
    // One reading of the pick lists for the full-thread predicate and the
    // axial rules alike.
    if (vm_is_vollgewinde(typ, gewinde, gewinde))
        return VM_GEWINDE::VOLL;
    if (typ == 11 || typ == 12 || ((typ == 43 || typ == 44) && gewinde == 0))
        return VM_GEWINDE::TEIL;
    return VM_GEWINDE::SONST;
}

double cal_vm_ausziehen_spax_assy(VERBINDUNGSMITTEL vm, double t_pen, VM_ERGEBNIS* erg)
{
    if (!erg || !(vm_is_spax(vm.typ) || vm_is_assy(vm.typ)))
        return 0.0;
    const double rho_a = rho_teil(vm.art_a, vm.guete_a, vm.t_a, vm);
    const double rho_b = rho_teil(vm.art_b, vm.guete_b, vm.t_b, vm);
    const int code = vm_is_spax(vm.typ) ? spax_pruefung(vm) : assy_pruefung(vm);
    if (code) {
        erg->hinweis = code;
        return 0.0;
    }
    erg->zug_massgebend = 0;
    const AXIAL_TEILE r = vm_is_spax(vm.typ) ? spax_annex(vm, t_pen, rho_a, rho_b, erg)
                                             : assy_annex(vm, t_pen, rho_a, rho_b, erg);
    double g = 1.0;
    if (vm.gruppe_ausziehen && vm.anzahl > 0)
        g = std::pow(static_cast<double>(vm.anzahl), 0.9) / vm.anzahl;
    // A steel plate holds the head: only the point side counts.
    const double f_h = mat_is_metallblech(vm.art_a) ? r.f_w : r.f_h;
    const double f = std::max(0.0, std::min(r.f_w, f_h) * g);

    erg->f_head_k = r.f_head;
    erg->fax_gewinde_rk = r.f_w;
    erg->fax_kopf_rk = f_h;
    erg->l_ef_ax = r.l_ef;
    erg->fax_rk_kopie = f;
    erg->fax_rk = f;
    erg->fax_rd = erg->zug_massgebend ? f / 1.25 : bemessung(erg, vm, f);
    double fa = 1.0, fb = 1.0;
    erg->f1_k = get_f_ax_f_head_nagel(vm.typ, vm.holzfeuchte_einbau, vm.vorgebohrt ? &fa : nullptr,
                                      vm.vorgebohrt_12_8_1_8 ? &fb : nullptr, rho_b);
    erg->f2_k = r.f_head;
    erg->k_d = 0.0;
    erg->f_ax_k = r.f_ax;
    erg->faktor_ax = 1.0;
    erg->rho_k_a = rho_a;
    erg->rho_k_b = rho_b;
    erg->n_ef_faktor = g;
    return f;
}

double cal_vm_ausziehen_spax_assy_a(VERBINDUNGSMITTEL vm, double t_pen, VM_ERGEBNIS* erg)
{
    if (!erg)
        return 0.0;
    const int typ = vm.typ;
    const double d = vm.d;
    const double alpha = vm.einschraubwinkel;
    const bool spax = vm_is_spax(typ) != 0;
    if (!spax && !vm_is_assy(typ))
        return 0.0;
    if (alpha < 30.0) {
        erg->hinweis = spax ? 1013 : 1015;
        return 0.0;
    }
    if (typ == 43 || typ == 44)
        return 0.0; // DIN 1052 has no rule for the user-defined screws

    double rho_a = rho_teil(vm.art_a, vm.guete_a, vm.t_a, vm);
    const double rho_b = rho_teil(vm.art_b, vm.guete_b, vm.t_b, vm);
    const double s = std::sin(alpha * PI / 180.0);
    const double c = std::cos(alpha * PI / 180.0);
    const double nenner = s * s + 4.0 / 3.0 * c * c;
    const double l_ef = std::min(vm.gewindelaenge, t_pen / s);
    const bool platte_a = mat_is_holzwerkstoff(vm.art_a) != 0;
    bool zug = false;
    double f_w = 0.0;
    double f_h = 0.0;
    auto zugkappe = [&](double f_tens) {
        if (f_tens < f_w) {
            f_w = f_tens;
            zug = true;
        }
    };

    if (spax) {
        if (typ == 13) {
            // The full thread holds over the whole penetration.
            const double f_t = f_ax_spax(d);
            f_w = f_t * d * (t_pen / s) / nenner;
        } else {
            f_w = get_f_ax_schraube(typ, nullptr, rho_b, d) * d * l_ef / nenner;
        }
        zugkappe(vm.rostfrei ? vm_tabelle_a(d) : f_tens_spax(d));
        const double dk = std::min(vm.dk, 35.0);
        const double f_head = platte_a && vm.t_a >= 12.0 && vm.t_a <= 20.0 ? 8.0 : 10.0;
        f_h = vm.t_a < 1.2 * d ? 0.0 : f_head * dk * dk;
        if (typ == 13)
            f_h = std::max(f_h, f_ax_spax(d) * d * std::min(vm.t_a, vm.gewindelaenge) / s / nenner);
    } else {
        const double d_h = typ == 14 ? (vm.du > 0.0 ? vm.du : 0.0) : std::min(vm.dk, 35.0);
        if (platte_a) {
            rho_a = 380.0;
            erg->rho_k_a = rho_a;
        }
        const double f_head = 80e-6 * rho_a * rho_a;
        f_h = std::max(f_head * d_h * d_h, get_f_ax_schraube(typ, nullptr, rho_a, d) * d *
                                               std::min(vm.t_a, vm.gewindelaenge) / s / nenner);
        if (platte_a && vm.t_a >= 12.0 && vm.t_a <= 20.0)
            f_h = std::min(f_h, 8.0 * d_h * d_h);
        if (vm.t_a < 1.2 * d)
            f_h = 0.0;
        f_w = get_f_ax_schraube(typ, nullptr, rho_b, d) * d * (t_pen / s) / nenner;
        zugkappe(vm.rostfrei ? vm_tabelle_c(d) : vm_tabelle_b(d, 1));
    }

    const double f = std::max(0.0, mat_is_metallblech(vm.art_a) ? f_w : std::min(f_w, f_h));
    double fb = 1.0;
    erg->f1_k = get_f_ax_f_head_nagel(typ, vm.holzfeuchte_einbau, nullptr,
                                      vm.vorgebohrt_12_8_1_8 ? &fb : nullptr, rho_b);
    erg->f2_k = get_f_head_nagel(typ, vm.fasersaettigung, rho_a);
    erg->fax_rk = f;
    // The steel governs: its design value follows the steel's 1.25.
    erg->fax_rd = zug ? f / 1.25 : bemessung(erg, vm, f);
    return f;
}

// ---------------------------------------------------------------------------
// Head pull-through parameters of the SPAX and ASSY screws.

double get_f_head_assy(double d_k, double d_u, double d, double t1, int art1)
{
    (void)d_u; // the caller passes the larger of head and washer as d_k
    return kopf_regeln(kopf_basis(d_k, d), d_k, d, t1, art1);
}

double get_f_head_assy_benutzer(int kopf, double d_k, double d_u, double d, double t1, int art1)
{
    (void)kopf;
    return get_f_head_assy(d_k, d_u, d, t1, art1);
}

double get_f_head_spax(int typ, double d_k, double d, double d_u, double t1, int art1)
{
    double f = 0.0;
    if (typ == 12 || ((typ == 11 || typ == 13) && d_u > d_k))
        f = kopf_teller(d_k);
    else if (typ == 11 || typ == 13)
        f = kopf_senk(d_k);
    else
        return 0.0;
    return kopf_regeln(f, d_k, d, t1, art1);
}

double get_f_head_spax_benutzer(int typ, int kopf, double d_k, double d, double d_u, double t1,
                                int art1)
{
    if (typ >= 11 && typ <= 13)
        return get_f_head_spax(typ, d_k, d, d_u, t1, art1);
    if (typ != 44)
        return 0.0;
    double f = 0.0;
    if (kopf == 0 || d_u > d_k) // "Tellerkopf", or a washer under the head
        f = kopf_teller(d_k);
    else if (vm_has_senkkopf(44, kopf))
        f = kopf_senk(d_k);
    else
        f = kopf_basis(d_k, d);
    return kopf_regeln(f, d_k, d, t1, art1);
}
