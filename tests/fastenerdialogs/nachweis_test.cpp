// The immediate verification of the fastener dialog and its minimum
// spacings, against hand values and against the calculation's own
// fastener check of the example component.

#include "dialog_fixture.h"

#include "connection/vmergebnis.h"
#include "connection/vmregeln.h"
#include "model/projektdatei.h"
#include "recordops/stabhelp.h"
#include "fastenerdialogs/vmgemeinsam.h"
#include "verification/verifikation.h"

#include <cmath>

class Nachweis : public DialogTest {
protected:
    // The example component: chord, post and diagonals of C24, 140 mm
    // thick, between steel plates S235 of 8 mm outside on both faces, four
    // bolts M12 (S235, f_u,k = 360 N/mm2) per member.
    void beispiel()
    {
        int zeile = 0;
        ASSERT_EQ(Read_Project_File(karn07_data,
                                    quelle("examples/knoten1/work/POS1_01.inp").c_str(), &zeile),
                  PROJEKT_GELESEN)
            << zeile;
    }
    QString text(QLabel* l) { return l->text(); }
};

// EN 1993-1-8 Table 3.3 as the dialog applies it to the plate: 2.4 d0
// between the holes, 1.2 d0 to the edges, d0 = d + 1 for an ordinary bolt
// and d for a fitted one.
TEST_F(Nachweis, BoltSpacingsInTheSteelPlate)
{
    beispiel();
    struct Fall {
        bool passbolzen;
        double a12, rand;
    } faelle[] = {
        {false, 31.2, 15.6}, // d0 = 13: 2.4 * 13, 1.2 * 13
        {true, 28.8, 14.4},  // d0 = 12: 2.4 * 12, 1.2 * 12
    };
    for (const Fall& f : faelle) {
        VerbindungsmittelDialog d;
        d.show_stab(&stab(STIEL), &blech(), 1);
        d.ui.cb_passbolzen->setChecked(f.passbolzen);
        VM_ERGEBNIS erg;
        d.cal_min_abstaende(erg, 0.0);
        // Plates outside: the plate is the first part.
        EXPECT_NEAR(erg.a1_a, f.a12, 1e-9);
        EXPECT_NEAR(erg.a2_a, f.a12, 1e-9);
        for (double a : {erg.a3t_a, erg.a3c_a, erg.a4t_a, erg.a4c_a})
            EXPECT_NEAR(a, f.rand, 1e-9);
    }
}

TEST_F(Nachweis, SpacingTableShowsTimberAndPlateWithTheLargerBold)
{
    beispiel();
    VerbindungsmittelDialog d;
    d.show_stab(&stab(STIEL), &blech(), 0);
    ASSERT_FALSE(d.vm_erg_abstand->isHidden());
    auto& a = d.vm_erg_abstand->ui;
    // Bolts d = 12 along the grain (EN 1995-1-1 Table 8.4, alpha = 0):
    // a1 = (4 + cos 0) d = 60, a2 = 4 d = 48, a3,t = max(7 d, 80) = 84,
    // a4,t = max((2 + 2 sin 0) d, 3 d) = 36, a3,c = 4 d = 48, a4,c = 3 d = 36;
    // the plate 31.2 and 15.6 (shown as 31 and 16).
    struct Zelle {
        QLabel *holz, *blech;
        const char *h, *b;
    } zellen[] = {{a.lbw_a1_sh, a.lbw_a1_mh, "60", "31"},  {a.lbw_a2_sh, a.lbw_a2_mh, "48", "31"},
                  {a.lbw_a3t_sh, a.lbw_a3t_mh, "84", "16"}, {a.lbw_a4t_sh, a.lbw_a4t_mh, "36", "16"},
                  {a.lbw_a3c_sh, a.lbw_a3c_mh, "48", "16"}, {a.lbw_a4c_sh, a.lbw_a4c_mh, "36", "16"}};
    for (const Zelle& z : zellen) {
        EXPECT_EQ(text(z.holz), QString(z.h)) << z.holz->objectName().toStdString();
        EXPECT_EQ(text(z.blech), QString(z.b)) << z.blech->objectName().toStdString();
        EXPECT_TRUE(z.holz->font().bold());
        EXPECT_FALSE(z.blech->font().bold());
        EXPECT_EQ(z.holz->alignment() & Qt::AlignRight, Qt::AlignRight);
    }
    d.hide();
}

TEST_F(Nachweis, MinimumSpacingsBoundTheSpinBoxes)
{
    beispiel();
    KARN07_STAB& s = stab(STIEL);
    VerbindungsmittelDialog d;
    s.a1_min = 1;
    s.a2_min = 0;
    d.show_stab(&s, &blech(), 0);
    // a1: the larger of the member's 60 and the plate's 31.2 (c = 0).
    EXPECT_DOUBLE_EQ(d.ui.sb_a1->minimum(), 60.0);
    EXPECT_DOUBLE_EQ(d.ui.sb_a1->value(), 60.0);
    EXPECT_DOUBLE_EQ(d.ui.sb_a1_gruppe->minimum(), 60.0);
    // a2: the member's 4 d = 48 against the plate's 31.2.
    EXPECT_DOUBLE_EQ(d.ui.sb_a2->minimum(), 48.0);
    EXPECT_TRUE(d.ui.sb_a2->isEnabled());
    d.hide();
}

TEST_F(Nachweis, PanelPlateTurnedAcrossTheMemberGovernsWithItsOtherSpacing)
{
    // A nail through a plywood panel outside: with the panel's grain at 90
    // degrees to the member the panel's a2 is the member's a1 limit.
    KARN07_STAB& s = stab(STIEL);
    s.winkel = 90.0;
    s.vm.typ = 0;
    s.vm.vm_d = 3;
    blech().anschlusstyp = 1;
    blech().material = 6; // plywood
    blech().guete = 0;
    blech().lochblech_drehwinkel = 0.0;
    VerbindungsmittelDialog d;
    d.show_stab(&s, &blech(), 1);
    VM_ERGEBNIS erg;
    d.cal_min_abstaende(erg, 0.0);
    const double c = get_stab_winkel(s);
    blech().faserwinkel = 90.0 - c;
    d.set_min_a1();
    // The spin boxes hold whole millimetres: the minimum is rounded up.
    EXPECT_DOUBLE_EQ(d.ui.sb_a1->minimum(), std::ceil(std::fmax(erg.a1_b, erg.a2_a)));
    blech().faserwinkel = -c; // grain along the member
    d.set_min_a1();
    EXPECT_DOUBLE_EQ(d.ui.sb_a1->minimum(), std::ceil(std::fmax(erg.a1_b, erg.a1_a)));
}

TEST_F(Nachweis, CompressionMemberTakesItsSpacingAcrossTheGrainAtNinetyDegrees)
{
    KARN07_STAB& s = stab(STIEL);
    s.vm.typ = 0;
    s.vm.vm_d = 3; // 3.1 mm nail
    blech().anschlusstyp = 0;
    VerbindungsmittelDialog d;
    d.show_stab(&s, &blech(), 1);
    VM_ERGEBNIS quer, laengs;
    d.cal_min_abstaende(quer, 90.0);
    d.cal_min_abstaende(laengs, 0.0);
    s.druckstab = 1;
    d.set_min_a2();
    const double mit_druck = d.ui.sb_a2->minimum();
    s.druckstab = 0;
    d.set_min_a2();
    // Whole millimetres, rounded up: 12.4 gives 13, not the 12 that would
    // let a spacing below the rule through.
    EXPECT_DOUBLE_EQ(mit_druck, std::ceil(std::fmax(quer.a2_a, quer.a2_b)));
    EXPECT_DOUBLE_EQ(d.ui.sb_a2->minimum(), std::ceil(std::fmax(laengs.a2_a, laengs.a2_b)));
    // EN 1995-1-1 Table 8.2 puts (1 + |sin alpha|) more across the grain.
    EXPECT_GT(quer.a2_a, laengs.a2_a);
}

TEST_F(Nachweis, CompressionRowOnlyForFullThreads)
{
    struct Fall {
        int typ;
        int gewinde; // thread index of the user-defined panels
        bool druck;
    } faelle[] = {{11, 0, false}, {13, 0, true}, {43, 0, false}, {43, 2, true}, {30, 0, false}};
    for (const Fall& f : faelle) {
        Init_Model_Defaults(karn07_data);
        blech().anschlusstyp = 1;
        KARN07_STAB& s = stab(STIEL);
        s.vm.typ = f.typ;
        s.vm.vm_d = 1;
        s.vm.schraube_assy.gewinde = f.gewinde;
        VerbindungsmittelDialog d;
        d.show_stab(&s, &blech(), 0);
        auto& u = d.vm_erg_widerstand->ui;
        ASSERT_FALSE(d.vm_erg_widerstand->isHidden()) << f.typ;
        EXPECT_EQ(u.lb_druck->isEnabled(), f.druck) << f.typ;
        EXPECT_EQ(u.lbw_FvRk_druck->isEnabled(), f.druck) << f.typ;
        if (f.druck) {
            EXPECT_TRUE(u.lbw_FvRk_druck->text().endsWith(" N")) << f.typ;
            EXPECT_TRUE(u.lbw_FvRd_druck->text().endsWith(" N")) << f.typ;
        } else {
            EXPECT_EQ(u.lbw_FvRk_druck->text(), QString("---")) << f.typ;
            EXPECT_EQ(u.lbw_FvRd_druck->text(), QString("---")) << f.typ;
        }
        EXPECT_TRUE(u.lbw_FaxRk->isEnabled());
        d.hide();
    }
}

TEST_F(Nachweis, ConnectorsShowTheirPanel)
{
    struct Fall {
        int typ;
        bool duebel_panel;
    } faelle[] = {{31, false}, {32, true}, {33, true}};
    for (const Fall& f : faelle) {
        beispiel();
        KARN07_STAB& s = stab(STIEL);
        s.vm.typ = f.typ;
        s.vm.vm_d = 0;
        VerbindungsmittelDialog d;
        d.show_stab(&s, &blech(), 0);
        EXPECT_TRUE(d.vm_erg_fehler->isHidden()) << d.vm_erg_fehler->ui.lb_fehler->text().toStdString();
        EXPECT_EQ(!d.vm_erg_duebel->isHidden(), f.duebel_panel) << f.typ;
        EXPECT_EQ(!d.vm_erg_widerstand->isHidden(), !f.duebel_panel) << f.typ;
        EXPECT_FALSE(d.vm_erg_abstand->isHidden()) << f.typ;
        d.hide();
    }
}

TEST_F(Nachweis, RejectedFastenerShowsOnlyTheWrappedErrorText)
{
    beispiel();
    KARN07_STAB& s = stab(STIEL);
    // A staple of a steel with f_u,k = 5 N/mm2: the rules take 10 at least.
    s.vm.typ = 1;
    s.vm.vm_d = 0;
    s.vm.frei_fuk = 5.0;
    VerbindungsmittelDialog d;
    d.show_stab(&s, &blech(), 0);
    ASSERT_FALSE(d.vm_erg_fehler->isHidden());
    EXPECT_TRUE(d.vm_erg_widerstand->isHidden());
    EXPECT_TRUE(d.vm_erg_abstand->isHidden());
    VM_ERGEBNIS erg;
    const int code = cal_vm_ergebnisse(s.vm, &erg);
    ASSERT_NE(code, 0);
    const QString t = d.vm_erg_fehler->ui.lb_fehler->text();
    EXPECT_EQ(t, umbrechen(glyphen_text(vm_fehlertext(code)), 60));
    for (const QString& zeile : t.split('\n'))
        EXPECT_TRUE(zeile.size() <= 60 || !zeile.contains(' ')) << zeile.toStdString();
    d.hide();
}

TEST_F(Nachweis, HiddenDialogDoesNotVerify)
{
    VerbindungsmittelDialog d;
    d.show_stab(&stab(STIEL), &blech(), 1);
    const int zeilen = stab(STIEL).zeilen;
    d.ui.sb_zeilen->setValue(zeilen + 3);
    EXPECT_EQ(stab(STIEL).zeilen, zeilen); // nothing written
    EXPECT_TRUE(d.vm_erg_widerstand->isHidden());
}

// The dialog verifies what the calculation verifies: for every member of
// the example the resistance the dialog shows is the one the fastener check
// of the calculation takes for that member.
TEST_F(Nachweis, DialogResistanceIsTheCalculationsResistance)
{
    beispiel();
    karn07_data.nw_verbindungsmittel = 1;
    karn07_data.nw_staebe = 0;
    karn07_data.nw_blech = 0;
    karn07_data.ergebnisse_gueltig = 0;
    std::string fehler;
    ASSERT_EQ(Check_Nachweise_Modell(karn07_data, &fehler), 0) << fehler;
    ASSERT_EQ(Cal_Nachweise_Modell(karn07_data, 1), 0);
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        KARN07_STAB& s = stab(k);
        ASSERT_FALSE(s.nw_vm.empty()) << k;
        ASSERT_FALSE(s.nw_vm[0].vm.empty()) << k;
        const VM_ERGEBNIS& rechnung = *s.nw_vm[0].vm[0].ergebnis;
        // By hand (examples' bolt M12 in 8 mm plates, see the verification
        // tests): F_v,Rk = 8420.17 N per shear plane.
        EXPECT_NEAR(rechnung.fv_rk, 8420.17, 0.01) << k;
        VerbindungsmittelDialog d;
        d.show_stab(&s, &blech(), 0);
        ASSERT_FALSE(d.vm_erg_widerstand->isHidden()) << k;
        EXPECT_EQ(d.vm_erg_widerstand->ui.lbw_FvRk->text(), QString("8420")) << k;
        // With the calculation's k_mod the dialog's record gives its F_v,Rd:
        // 0.9 * 8420.17 / 1.3 = 5829.35 N for the first combination.
        VERBINDUNGSMITTEL v = s.vm;
        v.kmod_benutzer = rechnung.kmod_a;
        v.kmod_automatisch = 0;
        VM_ERGEBNIS dialog;
        ASSERT_EQ(cal_vm_ergebnisse(v, &dialog), 0) << k;
        EXPECT_NEAR(dialog.fv_rd, rechnung.fv_rd, 1e-6) << k;
        EXPECT_NEAR(rechnung.fv_rd, 5829.35, 0.01) << k;
        d.hide();
    }
}

// The dialog and the calculation give a LVL panel one angle: a Kerto-S
// panel 27 mm thick outside, its grain 30 degrees counter-clockwise from
// the chord, on the example's left diagonal at 50 degrees (axis at 130):
// the panel's grain lies 100, as a line 80 degrees off the member's axis.
//   Bolt M12 (EN 1995-1-1 8.5.1.1, double shear (8.7)): f_h,1,k = 37 (1 -
//   0.13) / (1.495 sin^2 80 + cos^2 80) = 21.7489, f_h,2,k of the C24
//   diagonal along its grain 24.969, beta = 1.14806, M_y,Rk = 69070.88;
//   mode (j) 1.05 f_h1 t1 d / (2 + beta) [sqrt(2 beta (1 + beta) + 4 beta
//   (2 + beta) M / (f_h1 d t1^2)) - beta] = 4800.84 N per shear plane
//   (along the panel's grain it would be 5643.73).
TEST_F(Nachweis, PanelGrainOfTheDialogIsTheCalculations)
{
    beispiel();
    // The example's bolt positions, laid out with its own plate.
    std::string fehler;
    ASSERT_EQ(Check_Nachweise_Modell(karn07_data, &fehler), 0) << fehler;
    KARN07_STAB& s = stab(DIAGONALE_LINKS);
    ASSERT_EQ(s.winkel, 50.0);
    KARN07_BLECH& b = blech();
    b.material = 10;
    b.guete = 0;
    b.t = 27.0;
    b.lochblech_drehwinkel = 0.0;
    b.faserwinkel = 30.0;
    s.vm.laenge = 200.0;
    VerbindungsmittelDialog d;
    d.show_stab(&s, &b, 0);
    ASSERT_FALSE(d.vm_erg_widerstand->isHidden());
    EXPECT_EQ(d.vm_erg_widerstand->ui.lbw_FvRk->text(), QString("4801"));
    // The minimum a1 projects the panel's spacings along and across its
    // grain on the member at the same 80 degrees.
    VM_ERGEBNIS erg;
    d.cal_min_abstaende(erg, 0.0);
    const double c = 80.0 * 3.14159265358979323846 / 180.0;
    EXPECT_DOUBLE_EQ(d.ui.sb_a1->minimum(),
                     std::ceil(std::fmax(erg.a1_b, std::fmax(erg.a1_a * std::cos(c),
                                                             erg.a2_a * std::sin(c))) -
                               1e-9));
    d.hide();

    // The calculation, 5000 N along the diagonal on each of its bolts.
    VM_GRUPPE& g = s.vm_gruppe;
    ASSERT_EQ(g.positionen.size(), 4u);
    g.cal_vm_gruppe(DIAGONALE_LINKS, s.winkel);
    g.kraefte.clear();
    g.cal_vm_kraefte(20000.0, 0.0, 0.0, 0.9, 0, get_stab_winkel(s));
    karn07_data.lasten.resize(1);
    karn07_data.lasten[0].klasse = KLED_KURZ;
    ASSERT_EQ(Cal_Nw_Verbindungsmittel(karn07_data, s), 0);
    ASSERT_FALSE(s.nw_vm[0].vm.empty());
    for (size_t j = 0; j < s.nw_vm[0].vm.size(); ++j) {
        const VM_KRAFT& f = g.kraefte[0].vm_kraefte[j];
        EXPECT_NEAR(f.f_tot_h, 5000.0, 1e-6) << j;
        EXPECT_NEAR(f.f_tot_v, 0.0, 1e-6) << j;
        const NW_VM_LK& lk = s.nw_vm[0].vm[j];
        EXPECT_NEAR(lk.ergebnis->fh1_k, 21.7489, 1e-4) << j;
        EXPECT_NEAR(lk.ergebnis->fv_rk, 4800.84, 0.01) << j;
    }
}
