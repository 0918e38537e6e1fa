// The fastener check of one member: every fastener of the member's group in
// every load combination is designed with the direction of its own force
// and the combination's k_mod, and its force is compared with the
// resistance of its position and with the effective resistance of its row
// (EN 1995-1-1 8.1.2(4), n_ef of 8.5.1.1(4)).

#include "verification/verifikation.h"

#include "annex/nad.h"
#include "connection/vmregeln.h"
#include "recordops/lastkombi.h"
#include "recordops/stabhelp.h"
#include "materials/holzwerte.h"
#include "materials/matnamen.h"
#include "platform/dostext.h"
#include "verification/geometrie.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {
constexpr double PI = 3.14159265358979323846;
constexpr double GRAD = PI / 180.0;

// The text that goes with a rejected fastener: the design rules' own
// message where they have one for the code, else a plain statement.
std::string ablehnungstext(int code)
{
    if (code == NW_VM_KEIN_WIDERSTAND)
        return "Verbindungsmittel ohne Tragwiderstand";
    if (code == NW_VM_NICHT_ENDLICH)
        return NW_TEXT_NICHT_ENDLICH;
    const char* t = vm_fehlertext(code);
    if (t && *t)
        return t;
    char buf[80];
    std::snprintf(buf, sizeof buf, "Verbindungsmittel kann nicht bemessen werden (Fehler %d)",
                  code);
    return buf;
}
} // namespace

int Kmod_Blech(const KARN07_BLECH& blech, int klasse, double* kmod)
{
    // The tables write 0 for some products they have no value for and
    // leave the output alone for the rest: only a found, positive value is
    // a k_mod.
    double k = 0.0;
    if (!Get_Kmod(blech.material, blech.guete, blech.nkl, klasse, &k, nullptr) || !(k > 0.0) ||
        !std::isfinite(k))
        return 0;
    if (kmod)
        *kmod = k;
    return 1;
}

std::string Text_Kein_Kmod_Blech(const KARN07_BLECH& blech, int klasse)
{
    // OSB, plywood, particleboard, fibreboard and Kerto take their k_mod
    // from EN 1995-1-1 Table 3.1, which leaves out the service classes the
    // material is not to be used in; the other panels and LVL products
    // from their own values.
    const int art = blech.material;
    const bool tabelle = art == 4 || art == 6 || art == 7 || art == 8 || art == 10 || art == 11;
    const char* name = Material_Name(art, blech.guete);
    // The class as the load table names it, in the program's code page.
    std::string k = std::to_string(klasse);
    const QString kled = kled_text(klasse, 1);
    if (!kled.isEmpty()) {
        std::unique_ptr<char, void (*)(void*)> dos(qstring_to_dos(kled), std::free);
        if (dos)
            k = dos.get();
    }
    char text[200];
    std::snprintf(text, sizeof text,
                  "Knotenblech %s: f\x81r Nutzungsklasse %d und KLED %s ist kein kmod angegeben (%s)",
                  name && *name ? name : "?", blech.nkl, k.c_str(),
                  tabelle ? "EN 1995-1-1 Tabelle 3.1" : "Werte des Produkts");
    return text;
}

int Cal_Nw_Verbindungsmittel(KARN07_MODELL& m, KARN07_STAB& stab)
{
    const KARN07_BLECH& blech = m.knoten.blech;
    ++m.anzahl_nachweise;
    NW_VM_MAX& max = stab.nw_vm_max;
    max.max_ausnutzung = 0.0;
    max.fehler = 0;
    max.meldung.clear();
    stab.nw_vm.clear();

    stab.vm.methode = m.methode;
    const bool lochblech = blech.form == 3;
    if (lochblech)
        vm_positionen_im_knoten(stab);

    // A one-sided plate: a nail, staple or screw has one shear plane per
    // fastener, and the record counts the pair of a fastener position.
    const bool stift = vm_is_nagel_klammer_schraube(stab.vm.typ) != 0;
    const double h0 = stift && (blech.anschlusstyp == 3 || blech.anschlusstyp == 4) ? 0.5 : 1.0;

    const bool platte_holzwerkstoff = mat_is_holzwerkstoff(blech.material) != 0;
    // A catalogue fastener without its product values is not designed with
    // the record's defaults: each of its fasteners is rejected with the
    // catalogue's reason.
    const std::string katalog = VM_Katalog_Grund(stab);
    const bool einzelbolzen_nad = ec5_params && ec5_params->na_deutschland &&
                                  stab.vm.typ == 30 && stab.vm_gruppe.positionen.size() == 1;
    std::vector<VM_POSITION>& pos = stab.vm_gruppe.positionen;

    const std::vector<STAB_SCHNITTGROESSEN>& kraefte = stab.vm_gruppe.kraefte;
    stab.nw_vm.reserve(kraefte.size());
    for (size_t i = 0; i < kraefte.size(); ++i) {
        const STAB_SCHNITTGROESSEN& sg = kraefte[i];
        NW_VM nw;
        const int klasse = i < m.lasten.size() ? m.lasten[i].klasse : 3;
        nw.vm.reserve(sg.vm_kraefte.size());
        for (size_t j = 0; j < sg.vm_kraefte.size(); ++j) {
            const VM_KRAFT& f = sg.vm_kraefte[j];
            NW_VM_LK lk;
            const double alpha = f.alpha_tot;
            // The plate part takes its own angle, the member part alpha: a
            // panel with a face grain bears on the fastener by the angle
            // between the force and its grain in the plane of the plate
            // (EN 1995-1-1 8.5.1, k90 of a LVL panel).
            const double alpha_blech = get_vm_blech_winkel(stab, blech, alpha);
            // With the plate inside it is part B, with plates outside part A.
            const double alpha_a = blech.anschlusstyp == 0 ? alpha : alpha_blech;
            const double alpha_b = blech.anschlusstyp == 0 ? alpha_blech : alpha;

            VERBINDUNGSMITTEL kopie;
            cal_vm_kennwerte(kopie, stab, alpha_a, alpha_b, blech);

            // A panel plate and the timber load the fastener with their own
            // k_mod: EN 1995-1-1 (2.6) takes the geometric mean. Where the
            // tables give the panel none, the joint has no k_mod either: no
            // value may stand in for it (a 0 would make the design rules
            // take their own), so the fastener is not designed.
            double kmod = sg.kmod;
            bool kein_kmod = false;
            if (platte_holzwerkstoff) {
                double k = 0.0;
                kein_kmod = !Kmod_Blech(blech, klasse, &k);
                nw.kmod_blech = k;
                kmod = std::sqrt(std::fmax(0.0, sg.kmod * k));
            }
            kopie.kmod_benutzer = kmod;
            kopie.kmod_automatisch = 0;

            // A k_mod that is not finite is not handed to the design rules,
            // which would find a resistance of 0 or none in it.
            if (!katalog.empty())
                lk.fehler = NW_VM_KATALOG;
            else if (kein_kmod)
                lk.fehler = NW_VM_KEIN_KMOD;
            else if (!std::isfinite(kmod))
                lk.fehler = NW_VM_NICHT_ENDLICH;
            else
                lk.fehler = cal_vm_ergebnisse(kopie, lk.ergebnis.get());
            VM_ERGEBNIS& e = *lk.ergebnis;
            const double F = std::fabs(f.f_tot);
            const double F_h = std::fabs(f.f_tot_h);

            // Fasteners driven from both sides at one position count twice,
            // but only where their points stay 4 d apart; a double-shear
            // fastener carries two shear planes.
            double h = h0;
            if (stift) {
                if (!check_abstand_4d(kopie.d, kopie.laenge, kopie.t_a, kopie.t_b))
                    stab.nicht_wechselseitig = 0;
                else if (stab.nicht_wechselseitig == 1)
                    h = 2.0 * h0;
            }
            if (kopie.scherigkeit == 2)
                h *= 2.0;

            // The German annex allows a single bolt only half its capacity
            // (NCI to 8.5.1.1).
            if (einzelbolzen_nad) {
                e.fv_rk_summe *= 0.5;
                e.fv_rd_summe *= 0.5;
            }

            lk.ausnutzung = -1.0;
            lk.fv_rd = e.fv_rd_summe * h;
            lk.fv_rk = e.fv_rk_summe * h;
            const double winkel = std::fabs(alpha) / GRAD;
            if (lochblech && j < pos.size())
                lk.n_ef = cal_vm_faktor_stab(stab, pos[j], winkel);
            else
                lk.n_ef = cal_vm_faktor(stab, winkel);

            int code = lk.fehler;
            // A force or a resistance that is not finite (an infinite k_mod
            // gives an infinite resistance and a utilisation of 0) proves
            // nothing, whatever the quotient.
            if (code == 0 && !(std::isfinite(F) && std::isfinite(F_h) && std::isfinite(lk.fv_rd) &&
                               std::isfinite(lk.n_ef)))
                code = NW_VM_NICHT_ENDLICH;
            if (code == 0 && !(lk.fv_rd > 0.0))
                code = NW_VM_KEIN_WIDERSTAND;
            // A connector row beyond the length of the row rule has no
            // effective number (the rules leave 0): the row cannot be checked.
            if (code == 0 && !(lk.n_ef > 0.0))
                code = vm_is_duebel_bb(kopie.typ) ? VM_CODE_DUEBEL_REIHE : NW_VM_KEIN_WIDERSTAND;
            const int n = lochblech && j < pos.size() ? pos[j].n_reihe : stab.spalten;
            const double u_fv = code == 0 ? F / lk.fv_rd : 0.0;
            const double u_n_ef = code == 0 ? F_h * n / (lk.n_ef * lk.fv_rd) : 0.0;
            // Finite factors may still overflow in the quotient.
            if (code == 0 && !(std::isfinite(u_fv) && std::isfinite(u_n_ef)))
                code = NW_VM_NICHT_ENDLICH;
            if (code == NW_VM_NICHT_ENDLICH)
                lk.fehler = code;
            if (code == 0) {
                lk.ausnutzung_fv = u_fv;
                lk.ausnutzung_n_ef = u_n_ef;
                lk.ausnutzung = std::fmax(lk.ausnutzung_fv, lk.ausnutzung_n_ef);
                if (lk.ausnutzung > nw.max_ausnutzung) {
                    nw.max_ausnutzung = lk.ausnutzung;
                    nw.vm_index = int(j);
                }
                // A rejected fastener governs the member whatever the
                // utilisation of the others.
                if (max.fehler == 0 && lk.ausnutzung > max.max_ausnutzung) {
                    max.vm_index = int(j);
                    max.lk_index = int(i);
                    max.max_ausnutzung = lk.ausnutzung;
                }
            } else {
                // The design rules found no resistance for this fastener: it
                // must not drop out of the maxima, or a node whose fastener
                // cannot be designed would pass at 0 %.
                if (nw.max_ausnutzung < NW_VM_ABGELEHNT) {
                    nw.max_ausnutzung = NW_VM_ABGELEHNT;
                    nw.vm_index = int(j);
                }
                if (max.fehler == 0) {
                    max.vm_index = int(j);
                    max.lk_index = int(i);
                    max.max_ausnutzung = NW_VM_ABGELEHNT;
                    max.fehler = code;
                    max.meldung = code == NW_VM_KATALOG    ? katalog
                                  : code == NW_VM_KEIN_KMOD ? Text_Kein_Kmod_Blech(blech, klasse)
                                                            : ablehnungstext(code);
                }
            }
            nw.vm.push_back(std::move(lk));
        }
        stab.nw_vm.push_back(std::move(nw));
    }
    return 0;
}
