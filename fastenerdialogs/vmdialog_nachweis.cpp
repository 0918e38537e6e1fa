// The dialog's input to the member record, the minimum spacings and the
// immediate verification of the member's fasteners.

#include "fastenerdialogs/verbindungsmitteldialog.h"

#include "fastenerdialogs/vmdialog_logik.h"

#include "connection/vmergebnis.h"
#include "connection/vmregeln.h"
#include "recordops/stabhelp.h"
#include "materials/holzwerte.h"
#include "materials/vmkatalog.h"
#include "verification/geometrie.h"

#include <cmath>

namespace {

const double GRAD = 3.14159265358979323846 / 180.0;

using vm_logik::an;
using vm_logik::daten;

} // namespace

int VerbindungsmittelDialog::maske2stab(KARN07_STAB* s, KARN07_BLECH* b)
{
    return vm_logik::maske2stab(*this, s, b);
}

void VerbindungsmittelDialog::maske2data()
{
    if (!maske2stab(stab, blech))
        return;
    KARN07_STAB& s = *stab;
    s.zeilen = ui.sb_zeilen->value();
    s.spalten = ui.sb_spalten->value();
    s.a1 = ui.sb_a1->value();
    s.a2 = ui.sb_a2->value();
    s.a3 = ui.sb_a3->value();
    s.a1_gruppe = ui.sb_a1_gruppe->value();
    s.a1_min = an(ui.cb_a1min);
    s.a2_min = an(ui.cb_a2min);
    s.a3_min = an(ui.cb_a3min);
    s.gruppieren = an(ui.cb_gruppieren);
    // Fasteners driven from both sides need 4 d between their points.
    if (vm_is_nagel_klammer_schraube(s.vm.typ)
        && !check_abstand_4d(s.vm.d, s.vm.laenge, s.vm.t_a, s.vm.t_b))
        ui.rb_wechselseitig->setChecked(true);
    s.nicht_wechselseitig = ui.rb_wechselseitig->isChecked() ? 0 : 1;
    s.nicht_orthogonal = ui.rb_orthogonal->isChecked() ? 0 : 1;
    s.versetzt_1d = an(ui.cb_versetzt_1d);
}

// ---------------------------------------------------------------------------
// Minimum spacings.

void VerbindungsmittelDialog::cal_min_abstaende(VM_ERGEBNIS& erg, double winkel)
{
    if (!stab || !blech)
        return;
    const double d = get_vm_d();
    const int typ = aktueller_typ();
    const int vorgebohrt = an(ui.cb_vorgebohrt);
    const int passbolzen = an(ui.cb_passbolzen);
    const int douglasie = an(ui.cb_douglasie);
    const int mindestdicke = an(ui.cb_mindestdicke_t);
    const VERBINDUNGSMITTEL t = vm_logik::teile(stab, blech);
    Get_Rho_k(t.art_a, t.guete_a, t.t_a, &erg.rho_k_a, nullptr);
    Get_Rho_k(t.art_b, t.guete_b, t.t_b, &erg.rho_k_b, nullptr);
    double bolzen = d;
    if (vm_is_duebel_bb(typ)) {
        bolzen = typ == 31 ? VM_Duebel_Kennwert(31, ui.cob_vm_d->currentIndex(), "d1")
                           : daten(vm_duebel->ui.cob_bolzen);
    }
    // Bolts in a steel or aluminium plate: 2.4 d0 between the holes and
    // 1.2 d0 to the edges, d0 = d + 1 (d for a fitted bolt).
    auto blech_abstaende = [&](double* a) {
        const double d0 = passbolzen ? bolzen : bolzen + 1.0;
        a[0] = a[1] = 2.4 * d0;
        a[2] = a[3] = a[4] = a[5] = 1.2 * d0;
    };
    double a[6] = {}, b[6] = {};
    if (mat_is_metallblech(t.art_a)) {
        blech_abstaende(a);
    } else {
        erg.abstand_code_a = cal_vm_mindestabstaende(
            typ, vorgebohrt, passbolzen, douglasie, mindestdicke, t.art_a, erg.rho_k_a, d, bolzen,
            winkel * GRAD, stab->vm.winkel_a, t.t_a, t.t_b, &a[0], &a[1], &a[2], &a[3], &a[4],
            &a[5]);
    }
    if (mat_is_metallblech(t.art_b)) {
        blech_abstaende(b);
    } else {
        const int art = mat_is_metallblech(t.art_a) ? 12 : t.art_b;
        erg.abstand_code_b = cal_vm_mindestabstaende(
            typ, vorgebohrt, passbolzen, douglasie, mindestdicke, art, erg.rho_k_b, d, bolzen,
            winkel * GRAD, vm_ben_klammer->ui.sb_winkel_faser->value(), t.t_a, t.t_b, &b[0],
            &b[1], &b[2], &b[3], &b[4], &b[5]);
    }
    erg.a1_a = a[0], erg.a2_a = a[1], erg.a3t_a = a[2], erg.a3c_a = a[3], erg.a4t_a = a[4],
    erg.a4c_a = a[5];
    erg.a1_b = b[0], erg.a2_b = b[1], erg.a3t_b = b[2], erg.a3c_b = b[3], erg.a4t_b = b[4],
    erg.a4c_b = b[5];
}

namespace {
// The grain angle of a panel plate against the member (degrees), the
// angle that the calculation's fastener check gives the panel for a force
// along the member.
double platten_winkel(const KARN07_STAB& s, const KARN07_BLECH& b)
{
    if (!mat_is_holzwerkstoff(b.material))
        return 0.0;
    return get_blech_kraft_faserwinkel(s, b, 0.0) / GRAD;
}

// The member's minimum along (quer false) or across the grain: the larger
// of the member's own and the other part's projected on the member.
double minimum(const VM_ERGEBNIS& e, int anschlusstyp, double c, bool quer)
{
    const double cc = std::fabs(std::cos(c * GRAD)), sc = std::fabs(std::sin(c * GRAD));
    // Part 1 is the member for a plate inside, part 2 for plates outside.
    const bool innen = anschlusstyp == 0;
    const double eigen_1 = innen ? e.a1_a : e.a1_b, eigen_2 = innen ? e.a2_a : e.a2_b;
    const double ander_1 = innen ? e.a1_b : e.a1_a, ander_2 = innen ? e.a2_b : e.a2_a;
    if (!quer)
        return std::fmax(eigen_1, std::fmax(ander_1 * cc, ander_2 * sc));
    return std::fmax(eigen_2, std::fmax(ander_2 * cc, ander_1 * sc));
}
}

namespace {
// The spin box keeps its limits at its decimals; a minimum spacing is
// rounded up there, never down below what the rule asks.
double auf_stellen(double m, const QDoubleSpinBox* sb)
{
    const double f = std::pow(10.0, sb->decimals());
    return std::ceil(m * f - 1e-9) / f;
}
}

void VerbindungsmittelDialog::set_min_a1()
{
    ui.sb_a1->setEnabled(!ui.cb_a1min->isChecked());
    if (!stab || !blech)
        return;
    const double c = platten_winkel(*stab, *blech);
    VM_ERGEBNIS erg;
    cal_min_abstaende(erg, 0.0);
    const double m = auf_stellen(minimum(erg, blech->anschlusstyp, c, false), ui.sb_a1);
    ui.sb_a1->setMinimum(m);
    ui.sb_a1_gruppe->setMinimum(m);
    ui.sb_a1->setMaximum(999.0);
    if (ui.cb_a1min->isChecked())
        ui.sb_a1->setValue(m);
}

void VerbindungsmittelDialog::set_min_a2()
{
    ui.sb_a2->setEnabled(!ui.cb_a2min->isChecked());
    if (!stab || !blech)
        return;
    const double c = platten_winkel(*stab, *blech);
    VM_ERGEBNIS erg;
    cal_min_abstaende(erg, stab->druckstab ? 90.0 : 0.0);
    const double m = auf_stellen(minimum(erg, blech->anschlusstyp, c, true), ui.sb_a2);
    ui.sb_a2->setMinimum(m);
    if (ui.sb_a2->maximum() <= stab->b)
        ui.sb_a2->setMaximum(stab->b);
    if (ui.cb_a2min->isChecked())
        ui.sb_a2->setValue(m);
}

void VerbindungsmittelDialog::set_min_a3()
{
    ui.sb_a3->setEnabled(!ui.cb_a3min->isChecked());
    if (!stab || !blech)
        return;
    // The outlines need the whole node: the dialogs edit the one model.
    KARN07_KNOTEN& k = karn07_data.knoten;
    if (blech != &k.blech)
        return;
    const double einrueck = blech->einrueck;
    double* a3 = &stab->a3_min_wert;
    switch (stab->position) {
    case STIEL: polygon_vm_stiel(k, a3, einrueck); break;
    case DIAGONALE_LINKS: polygon_vm_diagonale_links(k, a3, einrueck); break;
    case DIAGONALE_RECHTS: polygon_vm_diagonale_rechts(k, a3, einrueck); break;
    case GURT_LINKS:
        if (stab->zweiteilig || stab->seite == 1)
            polygon_vm_gurt_links(k, a3, einrueck);
        else if (stab->seite == 2)
            polygon_vm_gurt_rechts(k, a3, einrueck);
        break;
    default: break;
    }
    if (ui.cb_a3min->isChecked())
        ui.sb_a3->setValue(stab->a3_min_wert);
}

void VerbindungsmittelDialog::set_min_a1_gruppe()
{
    ui.sb_a1_gruppe->setEnabled(ui.cb_gruppieren->isChecked());
    ui.lb_a1_gruppe->setEnabled(ui.cb_gruppieren->isChecked());
}

// ---------------------------------------------------------------------------
// Immediate verification.

void VerbindungsmittelDialog::display_nachweise()
{
    if (!isVisible() || !stab || !blech)
        return;
    vm_erg_fehler->hide();
    vm_erg_widerstand->hide();
    vm_erg_abstand->hide();
    vm_erg_duebel->hide();
    maske2data();
    set_min_a1();
    set_min_a2();
    set_min_a3();

    // The dialog designs the fastener for a force along the member: the
    // member part as the record holds it (along the grain), the plate part
    // at the angle that the calculation gives the plate for that force (a
    // panel's grain against the member, the turn of a turned plate).
    VERBINDUNGSMITTEL vm = stab->vm;
    const double alpha_blech = get_vm_blech_winkel(*stab, *blech, 0.0) / GRAD;
    if (blech->anschlusstyp == 0)
        vm.alpha_b = alpha_blech;
    else
        vm.alpha_a = alpha_blech;
    VM_ERGEBNIS erg;
    const int code = cal_vm_ergebnisse(vm, &erg);
    const int typ = aktueller_typ();
    auto zahl = [](double x) { return QString::number(x, 'f', 0); };
    if (code == 0 && vm_is_duebel_bb(typ) && typ != 25 && typ != 31) {
        auto& u = vm_erg_duebel->ui;
        u.lbw_FvRk_db->setText(zahl(erg.fv_rk_duebel));
        u.lbw_FvRd_db->setText(zahl(erg.fv_rd_duebel));
        u.lbw_FvRk_bo->setText(zahl(erg.fv_rk));
        u.lbw_FvRd_bo->setText(zahl(erg.fv_rd));
        u.lbw_FvRk_su->setText(zahl(erg.fv_rk_summe));
        u.lbw_FvRd_su->setText(zahl(erg.fv_rd_summe));
        u.lbw_FaxRk->setText(zahl(erg.fax_rk));
        u.lbw_FaxRd->setText(zahl(erg.fax_rd));
        vm_erg_duebel->show();
    } else if (!vm_logik::zeige_widerstand(*this, code, erg, typ)) {
        return;
    }

    auto& a = vm_erg_abstand->ui;
    QFont normal = a.lbw_a1_sh->font(), fett = normal;
    normal.setWeight(50);
    fett.setWeight(75);
    const bool innen = blech->anschlusstyp == 0;
    const double teil1[6] = {erg.a1_a, erg.a2_a, erg.a3t_a, erg.a4t_a, erg.a3c_a, erg.a4c_a};
    const double teil2[6] = {erg.a1_b, erg.a2_b, erg.a3t_b, erg.a4t_b, erg.a3c_b, erg.a4c_b};
    const double* holz = innen ? teil1 : teil2;
    const double* platte = innen ? teil2 : teil1;
    QLabel* sh[6] = {a.lbw_a1_sh, a.lbw_a2_sh, a.lbw_a3t_sh, a.lbw_a4t_sh, a.lbw_a3c_sh, a.lbw_a4c_sh};
    QLabel* mh[6] = {a.lbw_a1_mh, a.lbw_a2_mh, a.lbw_a3t_mh, a.lbw_a4t_mh, a.lbw_a3c_mh, a.lbw_a4c_mh};
    for (int i = 0; i < 6; ++i) {
        sh[i]->setText(zahl(holz[i]));
        sh[i]->setFont(holz[i] > platte[i] ? fett : normal);
        mh[i]->setText(zahl(platte[i]));
        mh[i]->setFont(platte[i] > holz[i] ? fett : normal);
    }
    vm_erg_abstand->show();
}
