#include "connection/vmregeln.h"
#include "connection/vmaxial_intern.h"
#include "connection/vmduebel_intern.h"
#include "connection/vmnagel_intern.h"
#include "connection/vmvereinfacht_intern.h"

#include "annex/nad.h"
#include "materials/holzwerte.h"
#include "materials/vmkatalog.h"

#include <algorithm>
#include <cmath>

// The design driver of one fastener configuration: spacings, stiffness,
// k_mod, axial capacity, lateral capacity by fastener type with the rope
// effect, and the design values (EN 1995-1-1 chapter 8, DIN 1052:2008).

namespace {

constexpr double RAD = 3.14159265359 / 180.0;

bool metall(int art) { return mat_is_metallblech(art) != 0; }

bool nagel_klammer_schraube(int typ)
{
    return (typ >= 0 && typ <= 24) || (typ >= 34 && typ <= 46);
}

bool duebel_bb(int typ) { return (typ >= 25 && typ <= 28) || (typ >= 31 && typ <= 33); }

// Hole-bearing spacings of a bolt in a steel plate: 2.4 d0 between bolts
// and 1.2 d0 to the edges (EN 1993-1-8 Table 3.3 minima rounded up).
void stahl_abstaende(double d0, double* a)
{
    a[0] = a[1] = 2.4 * d0;
    a[2] = a[3] = a[4] = a[5] = 1.2 * d0;
}

void abstaende(const VERBINDUNGSMITTEL& vm, VM_ERGEBNIS* erg)
{
    double a[6] = {};
    double b[6] = {};
    const bool a_metall = metall(vm.art_a);
    const bool b_metall = metall(vm.art_b);
    auto regel = [&](int art, double rho, double d2, double winkel, double kwinkel, double* w) {
        return cal_vm_mindestabstaende(vm.typ, vm.vorgebohrt, vm.passbolzen, vm.douglasie,
                                       vm.mindestdicke_t, art, rho, vm.d, d2, winkel, kwinkel,
                                       vm.t_a, vm.t_b, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5]);
    };
    if (duebel_bb(vm.typ)) {
        double d_ref = vm.d_bolzen;
        if (vm.typ == 31)
            d_ref = VM_Duebel_Kennwert(31, vm.vm_d, "d3");
        if (a_metall) {
            stahl_abstaende(vm.passbolzen ? d_ref : d_ref + 1.0, a);
            erg->abstand_code_b =
                regel(12, erg->rho_k_b, vm.d_bolzen, vm.alpha_b * RAD, vm.winkel_b * RAD, b);
        } else {
            erg->abstand_code_a =
                regel(vm.art_a, erg->rho_k_a, vm.d_bolzen, vm.alpha_a * RAD, vm.winkel_a * RAD, a);
            erg->abstand_code_b =
                regel(vm.art_b, erg->rho_k_b, vm.d_bolzen, vm.alpha_b * RAD, vm.winkel_b * RAD, b);
        }
    } else {
        double d0 = vm.d + 1.0;
        if (!(vm.typ == 30 && vm.bohrloch_plus_1mm) && vm.passbolzen)
            d0 = vm.d;
        auto spax = [&](int art) {
            return vm.typ == 44 && !vm.vorgebohrt && mat_is_vollholz_oder_bsh(art) &&
                   (vm.schraube_spax.spitze == 1 || vm.schraube_spax.spitze == 2);
        };
        if (a_metall)
            stahl_abstaende(d0, a);
        else if (spax(vm.art_a))
            cal_vm_abstaende_spax(vm.schraube_spax, 0, vm.art_a, vm.alpha_a * RAD, &a[0], &a[1],
                                  &a[2], &a[3], &a[4], &a[5]);
        else
            erg->abstand_code_a =
                regel(vm.art_a, erg->rho_k_a, vm.d, vm.alpha_a * RAD, vm.winkel_a, a);
        if (b_metall)
            stahl_abstaende(d0, b);
        else if (spax(vm.art_b))
            cal_vm_abstaende_spax(vm.schraube_spax, 0, vm.art_b, vm.alpha_b * RAD, &b[0], &b[1],
                                  &b[2], &b[3], &b[4], &b[5]);
        else
            erg->abstand_code_b = regel(a_metall ? 12 : vm.art_b, erg->rho_k_b, vm.d,
                                        vm.alpha_b * RAD, vm.winkel_b, b);
    }
    erg->a1_a = a[0]; erg->a2_a = a[1]; erg->a3t_a = a[2];
    erg->a3c_a = a[3]; erg->a4t_a = a[4]; erg->a4c_a = a[5];
    erg->a1_b = b[0]; erg->a2_b = b[1]; erg->a3t_b = b[2];
    erg->a3c_b = b[3]; erg->a4t_b = b[4]; erg->a4c_b = b[5];
}

double axial(const VERBINDUNGSMITTEL& vm, double p, double fc, VM_ERGEBNIS* erg)
{
    return ec5_params ? cal_vm_ausziehen(vm, p, fc, erg) : cal_vm_ausziehen_a(vm, p, fc, erg);
}

} // namespace

int cal_vm_ergebnisse(VERBINDUNGSMITTEL vm, VM_ERGEBNIS* erg)
{
    if (!erg)
        return 0;

    // 1. User-defined screws bring their product data.
    if (vm.typ == 43)
        vm = vm_uebernehme_assy_benutzer(vm);
    else if (vm.typ == 44)
        vm = vm_uebernehme_spax_benutzer(vm);

    // 2. Input check. A rejected record leaves a cleared result, so that no
    // caller reads the capacities of an earlier configuration as this one's.
    const int pruefung = check_verbindungsmittel(vm, &vm.frei_material);
    *erg = VM_ERGEBNIS{};
    vm_meldungen_zuruecksetzen();
    if (pruefung != 0)
        return pruefung;

    // 3. Densities.
    Get_Rho_k(vm.art_a, vm.guete_a, vm.t_a, &erg->rho_k_a, &vm.frei_material);
    Get_Rho_k(vm.art_b, vm.guete_b, vm.t_b, &erg->rho_k_b, &vm.frei_material);

    // 4. Spacings. The connector nails have one approved design only: the
    // exact method with the steel of their approval.
    if (vm.typ == 45 || vm.typ == 46) {
        vm.methode = 1;
        vm.frei_fuk = 600.0;
    }
    abstaende(vm, erg);

    // 5. Stiffness and start values.
    erg->kser = cal_kser(vm.typ, vm.vorgebohrt, vm.d, vm.art_a, vm.guete_a, vm.t_a, vm.art_b,
                         vm.guete_b, vm.t_b, &vm.frei_material);
    erg->gamma_m = erg->gamma_m_duebel = 1.0;

    // 6. k_mod.
    vm_kmod_setzen(vm, erg);

    // 7. Only screws are driven at an angle.
    if (!((vm.typ >= 2 && vm.typ <= 15) || vm.typ == 43 || vm.typ == 44))
        vm.einschraubwinkel = 90.0;

    const bool nks = nagel_klammer_schraube(vm.typ);

    // A timber part without thickness or k_mod has no embedment capacity:
    // refuse rather than divide by zero in the Johansen formulas.
    if (vm.typ >= 25 && vm.typ <= 33) {
        const bool a_holz = !metall(vm.art_a);
        const bool b_holz = !metall(vm.art_b);
        if ((a_holz && (vm.t_a <= 0.0 || erg->kmod_a <= 0.0)) ||
            (b_holz && (vm.t_b <= 0.0 || erg->kmod_b <= 0.0)) || vm.d <= 0.0)
            return VM_FEHLER_DICKE_KMOD;
    }
    // A panel whose k_mod the tables do not give in this service class and
    // load-duration class (OSB in service class 3, ...) has no design
    // value: the 0 left for it must not stand in and give a resistance.
    if ((mat_is_holzwerkstoff(vm.art_a) && !(erg->kmod_a > 0.0)) ||
        (mat_is_holzwerkstoff(vm.art_b) && !(erg->kmod_b > 0.0)))
        return VM_FEHLER_DICKE_KMOD;

    // 8. First axial pass: F_ax,Rk for the rope effect of the Johansen
    // modes (EN 1995-1-1 8.2.2(2)).
    const double w = std::min(vm.winkel_a, vm.winkel_b); // crown angle of a staple
    double fc = vm_fc90_aussen(vm);
    double p = vm_eindringtiefe(vm, erg);
    erg->fax_rk = axial(vm, p, fc, erg);
    const bool seil = vm.rax_erhoehung == 1 &&
                      vm_kombination_zulaessig(vm.typ, vm.geharzt, vm.vorgebohrt, vm.passbolzen,
                                               vm.art_a, vm.art_b)
                              .zulaessig == 1;
    const double anteil = seil ? get_seilwirkung_anteil(vm) : 0.0;
    if (anteil > 0.0) {
        erg->seil_fax_rk = erg->fax_rk;
        erg->seil_anteil = anteil;
    }
    erg->delta_fv_rk = 0.0;

    // 9. Lateral capacity.
    bool vereinfacht = false;
    if (nks) {
        double fu_s = 0.0;
        bool ohne_laenge = false;
        int rc = vm_nagel_eindringung(vm, erg, &fu_s, &ohne_laenge);
        if (rc != 0)
            return rc;
        if (!ohne_laenge) {
            if (vm.methode == 1 || vm.methode == 2) {
                vm_nagel_genau(vm, erg, fu_s);
            } else {
                vereinfacht = true;
                // Simplified method: its rules leave F_v,Rk per shear plane
                // in erg->fv_rk (fu_s is f_u,k of the fastener steel); the
                // aluminium bearing and the partial factor follow.
                rc = vm_querkraft_nagel_vereinfacht(vm, fu_s, erg);
                if (rc != 0)
                    return rc;
                vm_nagel_vereinfacht_abschluss(vm, erg);
            }
        }
    } else if (vm.typ >= 25 && vm.typ <= 33) {
        const int rc = vm_querkraft_duebel_bolzen(vm, erg);
        if (rc != 0)
            return rc;
    }
    // The Johansen rules leave the rope share of the governing mode.
    double delta = anteil > 0.0 ? erg->delta_fv_rk : 0.0;

    // 10. Second axial pass on the working copy as the lateral step left it
    // (shortened length, thread cut to it, head at least d).
    if ((vm.erhoehung_tafel || vm.erhoehung_tafel_2) && vm.art_a != 9 && nks) {
        // Panels connected along all edges, EN 1995-1-1 9.2.4.2(5).
        erg->fv_rk *= 1.2;
        erg->fv_rd *= 1.2;
    }
    const bool klammer_spitz = vm.typ == 1 && w < 30.0; // EN 1995-1-1 8.4(5)
    if (klammer_spitz) {
        erg->fv_rk *= 0.7;
        erg->fv_rd *= 0.7;
    }
    fc = vm_fc90_aussen(vm);
    p = vm_eindringtiefe(vm, erg);
    erg->fax_rk = axial(vm, p, fc, erg);
    if (anteil > 0.0 && (vereinfacht || (vm.typ == 45 && ec5_params))) {
        // Without Johansen modes the share refers to the whole lateral
        // capacity; the connector nail takes 0.6 F_ax,Rk of its approval.
        delta = cal_seilwirkung(vm, erg->fv_rk, p, fc, erg);
    }
    if (klammer_spitz)
        delta *= 0.7;
    // An aluminium plate's hole bearing bounds the fastener with its rope
    // share: the rope effect cannot lift it above the bearing resistance.
    if (erg->fb_rk_alu > 0.0 && erg->fv_rk + delta > erg->fb_rk_alu)
        delta = std::max(0.0, erg->fb_rk_alu - erg->fv_rk);
    erg->delta_fv_rk = delta;

    // 11. Design values: EN 1995-1-1 2.3.2.1 for two materials.
    erg->fv_rk += erg->delta_fv_rk;
    erg->fv_rk_summe = erg->fv_rk + erg->fv_rk_duebel;
    const double k = std::sqrt(std::fmax(0.0, erg->kmod_a * erg->kmod_b));
    if (vm.methode == 0 || vm.methode == 1) {
        if (erg->gamma_m > 0.0)
            erg->fv_rd = k * erg->fv_rk / erg->gamma_m;
        else
            erg->fv_rd = k * erg->fv_rd;
    } else if (vm.methode == 2) {
        // The design-value rules left F_v,Rd without the rope share. Its
        // design value is a quarter of F_ax,Rd = k_mod F_ax,Rk / gamma_M
        // of the connection (EN 1995-1-1 8.2.2(2) with 2.4.3), so the
        // share takes the connection's factor, not the 1.0 of the rules.
        const double g = get_gamma_m_verbindung();
        if (g > 0.0)
            erg->fv_rd += k * erg->delta_fv_rk / g;
    }
    erg->fv_rd_duebel =
        erg->gamma_m_duebel > 0.0 ? k * erg->fv_rk_duebel / erg->gamma_m_duebel : 0.0;
    erg->fv_rd_summe = erg->fv_rd + erg->fv_rd_duebel;
    if (vm.ergebnis_in_kn) {
        erg->fv_rk_duebel /= 1000.0;
        erg->fv_rd_duebel /= 1000.0;
        erg->fv_rk /= 1000.0;
        erg->fv_rd /= 1000.0;
        erg->fv_rk_summe /= 1000.0;
        erg->fv_rd_summe /= 1000.0;
        erg->fax_rk /= 1000.0;
        erg->fax_rd /= 1000.0;
        erg->delta_fv_rk /= 1000.0;
    }
    return 0;
}
