#include "connection/vmformeln.h"
#include "connection/vmregeln.h"
#include "connection/vmspaxassy_intern.h"

#include "materials/vmtypen.h"

#include "annexmodus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

// Axial capacity of SPAX and ASSY screws. Both parts C24 (rho_k 350, so the
// density factor (rho / 350)^0.8 is 1), k_mod 0.8 in both parts, gamma_M 1.3,
// screw-in angle 90 degrees unless a case says otherwise.

namespace {

VERBINDUNGSMITTEL schraube(int typ, double d, double d1, double dk, double laenge,
                           double gewinde, double t_a, double t_b)
{
    VERBINDUNGSMITTEL vm;
    vm.typ = typ;
    vm.d = d;
    vm.d1 = d1;
    vm.dk = dk;
    vm.du = -1.0;
    vm.laenge = laenge;
    vm.gewindelaenge = gewinde;
    vm.einschraubwinkel = 90.0;
    vm.art_a = 0;
    vm.guete_a = 5;
    vm.t_a = t_a;
    vm.art_b = 0;
    vm.guete_b = 5;
    vm.t_b = t_b;
    vm.gamma_m_a = 1.3;
    vm.gamma_m_b = 1.3;
    return vm;
}

VM_ERGEBNIS ergebnis()
{
    VM_ERGEBNIS erg;
    erg.kmod_a = 0.8;
    erg.kmod_b = 0.8;
    return erg;
}

int position(const char* (*name)(int), const char* gesucht)
{
    for (int i = 0; name(i); ++i)
        if (std::strcmp(name(i), gesucht) == 0)
            return i;
    return -1;
}

} // namespace

TEST(VmSpaxAssy, SpaxPartialThreadWithdrawal)
{
    AnnexModus m(Modus::EC_NAD);
    VM_ERGEBNIS erg = ergebnis();
    // "SPAX Senkkopf Teilgewinde" d 8, head 15, thread 80 in 100 mm of part B.
    const double f = cal_vm_ausziehen_spax_assy(schraube(11, 8, 5, 15, 160, 80, 60, 100), 100,
                                                 &erg);
    // l_ef = min(80, 100) = 80; f_ax = 12: F_w = 12 * 8 * 80 = 7680 (below
    // the steel's 17000).
    EXPECT_NEAR(erg.l_ef_ax, 80.0, 1e-12);
    EXPECT_NEAR(erg.f_ax_k, 12.0, 1e-12);
    EXPECT_NEAR(erg.fax_gewinde_rk, 7680.0, 1e-6);
    // Countersunk head: 27 - 15 = 12, * 1.3 since 60 / 15 >= 3: 15.6;
    // F_h = 15.6 * 15^2 = 3510.
    EXPECT_NEAR(erg.f_head_k, 15.6, 1e-12);
    EXPECT_NEAR(erg.fax_kopf_rk, 3510.0, 1e-6);
    EXPECT_NEAR(f, 3510.0, 1e-6);
    EXPECT_NEAR(erg.fax_rk, 3510.0, 1e-6);
    // 0.8 * 3510 / 1.3 = 2160.
    EXPECT_NEAR(erg.fax_rd, 2160.0, 1e-6);
    EXPECT_EQ(erg.zug_massgebend, 0);
    // A partial-thread screw has no compression capacity.
    EXPECT_EQ(erg.fax_c_rk, 0.0);
}

TEST(VmSpaxAssy, SpaxFullThreadWithdrawalAndCompression)
{
    VERBINDUNGSMITTEL vm = schraube(13, 8, 5, 15, 200, 200, 60, 100);
    {
        AnnexModus m(Modus::EC_NAD);
        VM_ERGEBNIS erg = ergebnis();
        const double f = cal_vm_ausziehen_spax_assy(vm, 100, &erg);
        // Point side 12 * 8 * 100 = 9600; head 15.6 * 225 = 3510; the thread
        // in part A, 200 - 100 = 100 mm: 12 * 8 * 100 = 9600 carries more.
        EXPECT_NEAR(erg.fax_gewinde_rk, 9600.0, 1e-6);
        EXPECT_NEAR(erg.l_ef_kopf, 100.0, 1e-12);
        EXPECT_NEAR(erg.fax_kopfgewinde_rk, 9600.0, 1e-6);
        EXPECT_NEAR(erg.fax_kopf_rk, 9600.0, 1e-6);
        EXPECT_NEAR(f, 9600.0, 1e-6);
        // 0.8 * 9600 / 1.3 = 5907.692.
        EXPECT_NEAR(erg.fax_rd, 5907.692, 1e-3);
        // Compression: pressing in 12 * 8 * 100 = 9600 below buckling
        // 0.6126 * 19634.95 = 12028.36.
        EXPECT_NEAR(erg.fax_druck_rk, 9600.0, 1e-6);
        EXPECT_NEAR(erg.fki_rk, 12028.36, 1e-2);
        EXPECT_NEAR(erg.fax_c_rk, 9600.0, 1e-6);
        EXPECT_NEAR(erg.fax_c_rd, 5907.692, 1e-3);
        EXPECT_EQ(erg.knicken_rk, 0);
    }
    {
        // Without the German annex the approval values of SPAX are not in
        // force: no withdrawal.
        AnnexModus m(Modus::EC);
        VM_ERGEBNIS erg = ergebnis();
        EXPECT_EQ(cal_vm_ausziehen_spax_assy(vm, 100, &erg), 0.0);
    }
}

TEST(VmSpaxAssy, SpaxHeadWithWasher)
{
    AnnexModus m(Modus::EC_NAD);
    struct Case {
        int typ;
        double du, f_h;
    };
    const Case faelle[] = {
        // d_h = 13 > dk: washer head 29 - 13 = 16, * 1.3 (40 / 13 >= 3) = 20.8;
        // 20.8 * 13^2 = 3515.2.
        {11, 13.0, 3515.2},
        // d_h = 14: 29 - 14 = 15, 40 / 14 < 3: 15 * 196 = 2940.
        {11, 14.0, 2940.0},
        // The disc head keeps d_h = 12: 29 - 12 = 17, no factor: 17 * 144 = 2448.
        {12, 14.0, 2448.0},
    };
    for (const Case& c : faelle) {
        VERBINDUNGSMITTEL vm = schraube(c.typ, 8, 5, 12, 160, 80, 40, 100);
        vm.du = c.du;
        VM_ERGEBNIS erg = ergebnis();
        cal_vm_ausziehen_spax_assy(vm, 100, &erg);
        EXPECT_NEAR(erg.fax_kopf_rk, c.f_h, 1e-6) << c.typ << " " << c.du;
        EXPECT_NEAR(erg.fax_rk, c.f_h, 1e-6) << c.typ << " " << c.du; // F_w = 7680
    }
}

TEST(VmSpaxAssy, ThicknessAndAngleChecks)
{
    AnnexModus m(Modus::EC_NAD);
    struct Case {
        const char* name;
        int typ;
        int art_a;
        double t_a;
        int art_b;
        double t_b, winkel;
        int code;
    };
    const Case faelle[] = {
        // SPAX d 6: 1.2 d = 7.2.
        {"spax_holz_a_duenn", 11, 0, 7, 0, 100, 90, 146},
        {"spax_holz_a_genug", 11, 0, 9, 0, 100, 90, 0},
        {"spax_sperrholz_b", 11, 0, 40, 6, 5, 90, 144},
        {"spax_osb_b", 11, 0, 40, 4, 7, 90, 145},
        {"spax_osb_a", 11, 4, 7, 0, 100, 90, 145},
        {"spax_stahl_b", 11, 0, 40, 12, 5, 90, 147},
        {"spax_stahl_a_duenn", 11, 12, 3, 0, 100, 90, 0},
        {"spax_flach_holz", 12, 0, 40, 0, 100, 14, 1014},
        {"spax_flach", 12, 0, 40, 0, 100, 20, 1013},
        {"spax_flach_platten", 44, 4, 20, 4, 20, 14, 1013},
        // ASSY: the thinner member of a joint with a panel.
        {"assy_sperrholz", 14, 6, 5, 0, 100, 90, 142},
        {"assy_osb", 15, 4, 7, 0, 100, 90, 143},
        {"assy_osb_unter_6", 15, 4, 5, 0, 100, 90, 143},
        {"assy_holz_a", 14, 0, 7, 0, 100, 90, 146},
        {"assy_holz_b", 43, 0, 40, 0, 7, 90, 147},
        {"assy_stahl_a", 14, 12, 3, 0, 100, 90, 0},
        {"assy_flach", 14, 0, 40, 0, 100, 29, 1015},
    };
    for (const Case& c : faelle) {
        VERBINDUNGSMITTEL vm = schraube(c.typ, 6, 4, 12, 160, 80, c.t_a, c.t_b);
        vm.art_a = c.art_a;
        vm.art_b = c.art_b;
        vm.einschraubwinkel = c.winkel;
        VM_ERGEBNIS erg = ergebnis();
        const double f = cal_vm_ausziehen_spax_assy(vm, 60, &erg);
        EXPECT_EQ(erg.hinweis, c.code) << c.name;
        if (c.code) {
            // A failed check writes nothing but its code.
            EXPECT_EQ(f, 0.0) << c.name;
            EXPECT_EQ(erg.fax_gewinde_rk, 0.0) << c.name;
            EXPECT_EQ(erg.rho_k_a, 0.0) << c.name;
        }
    }
}

TEST(VmSpaxAssy, AssyWithdrawalAndCompression)
{
    AnnexModus m(Modus::EC); // the ASSY values hold under every annex set
    VM_ERGEBNIS erg = ergebnis();
    // "ASSY-plus VG Zylinderkopf" d 8, head 10, full thread of 200 mm,
    // 80 mm in part A, 120 mm in part B.
    const double f = cal_vm_ausziehen_spax_assy(schraube(14, 8, 5, 10, 200, 200, 80, 120), 120,
                                                &erg);
    // f_ax = 11 (7.99 <= d <= 8.001); l_ef = 120: F_w = 11 * 8 * 120 = 10560.
    EXPECT_NEAR(erg.f_ax_k, 11.0, 1e-12);
    EXPECT_NEAR(erg.fax_gewinde_rk, 10560.0, 1e-6);
    // l_h = 80 - (200 - 120) = 0: the head, 10 * 10^2 = 1000, governs.
    EXPECT_NEAR(erg.l_ef_kopf, 0.0, 1e-12);
    EXPECT_NEAR(erg.f_head_k, 10.0, 1e-12);
    EXPECT_NEAR(erg.fax_kopf_rk, 1000.0, 1e-6);
    EXPECT_NEAR(f, 1000.0, 1e-6);
    // 0.8 * 1000 / 1.3 = 615.385.
    EXPECT_NEAR(erg.fax_rd, 615.385, 1e-3);
    // Compression: pressing in f_ax d l_ef = 11 * 8 * 120 = 10560 (density
    // factor (350/350)^0.8 = 1, angle 90 degrees); design 0.8 * 11 / 1.3 *
    // 960 = 6498.46.
    EXPECT_NEAR(erg.fax_druck_rk, 10560.0, 1e-6);
    EXPECT_NEAR(erg.fax_druck_rd, 6498.46, 1e-2);
    // Bedding c_h = (0.19 + 0.012 * 8) * 350 = 100.1: kappa 0.6126, N_ki 25395.2.
    EXPECT_NEAR(erg.c_h, 100.1, 1e-9);
    EXPECT_NEAR(erg.n_ki_k, 25395.2, 1e-1);
    EXPECT_NEAR(erg.lambda_k, 0.8793, 1e-4);
    EXPECT_NEAR(erg.kappa_c, 0.6126, 1e-4);
    EXPECT_NEAR(erg.n_pl_k, 19634.95, 1e-2);
    EXPECT_NEAR(erg.fax_c_rk, 10560.0, 1e-6);
    EXPECT_NEAR(erg.fax_c_rd, 6498.46, 1e-2);
    EXPECT_EQ(erg.knicken_rk, 0);
    EXPECT_EQ(erg.knicken_rd, 0);
}

// Pressing in takes the density of the point-side timber and the angle
// like withdrawal; a thread that ends in the point side has no head-side
// length.
TEST(VmSpaxAssy, AssyPressingInWithDensityAndAngle)
{
    AnnexModus m(Modus::EC);
    struct Case {
        int guete_b;  // point-side grade
        double winkel;
        double druck; // F_ax,c,Rk pressing in, N
    } faelle[] = {
        // C24, 90 degrees: 11 * 8 * 120 = 10560.
        {5, 90.0, 10560.0},
        // C16 (rho_k 310): (310/350)^0.8 = exp(0.8 ln 0.885714) = 0.907475:
        // 10560 * 0.907475 = 9582.94.
        {1, 90.0, 9582.94},
        // C24 at 30 degrees: l_ef = min(200, 120 / 0.5 = 240) = 200;
        // 11 (0.3 + 0.7 * 30 / 45) = 8.433333: 8.433333 * 8 * 200 = 13493.33.
        {5, 30.0, 13493.33},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.guete_b);
        SCOPED_TRACE(c.winkel);
        VERBINDUNGSMITTEL vm = schraube(14, 8, 5, 10, 200, 200, 80, 400);
        vm.guete_b = c.guete_b;
        vm.einschraubwinkel = c.winkel;
        VM_ERGEBNIS erg = ergebnis();
        cal_vm_ausziehen_spax_assy(vm, 120, &erg);
        EXPECT_NEAR(erg.fax_druck_rk, c.druck, 1e-2);
        // Design: k_mod 0.8 / gamma_M 1.3 of the same.
        EXPECT_NEAR(erg.fax_druck_rd, c.druck * 0.8 / 1.3, 1e-2);
    }
    // 250 mm screw, 80 mm head side, penetration 120: l_ef = 120 and
    // l_h = 80 - (250 - 120) = -50 < 0: no head-side thread length and no
    // head-side thread capacity (once -50 mm and a negative force).
    VM_ERGEBNIS erg = ergebnis();
    cal_vm_ausziehen_spax_assy(schraube(14, 8, 5, 10, 250, 250, 80, 400), 120, &erg);
    EXPECT_EQ(erg.l_ef_kopf, 0.0);
    EXPECT_EQ(erg.fax_kopfgewinde_rk, 0.0);
}

TEST(VmSpaxAssy, AssyAngleAndDiameterBands)
{
    AnnexModus m(Modus::EC);
    struct Case {
        double d, winkel, f_w;
    };
    const Case faelle[] = {
        // d 8, 44 degrees: 11 (0.3 + 0.7 * 44 / 45) = 10.828889; thread
        // 50 mm (t_pen / sin 44 = 144 is longer): 10.828889 * 8 * 50 = 4331.556.
        {8.0, 44.0, 4331.556},
        // 45 degrees and above: the full 11 * 8 * 50 = 4400.
        {8.0, 45.0, 4400.0},
        // Between the bands: f_ax = 10: 10 * 5.5 * 50 = 2750.
        {5.5, 90.0, 2750.0},
        // 12 for 2.99 <= d <= 5.001: 12 * 5 * 50 = 3000.
        {5.0, 90.0, 3000.0},
    };
    for (const Case& c : faelle) {
        VERBINDUNGSMITTEL vm = schraube(14, c.d, 4, 12, 200, 50, 60, 200);
        vm.einschraubwinkel = c.winkel;
        VM_ERGEBNIS erg = ergebnis();
        cal_vm_ausziehen_spax_assy(vm, 100, &erg);
        EXPECT_NEAR(erg.fax_gewinde_rk, c.f_w, 1e-3) << c.d << " " << c.winkel;
    }
}

TEST(VmSpaxAssy, TensileCapOfTheSteel)
{
    AnnexModus m(Modus::EC_NAD);
    struct Case {
        const char* name;
        int typ, gewinde, rostfrei;
        double d, f_w;
    };
    const Case faelle[] = {
        // Stainless SPAX, 14 * d * 100 above the cap: row 5.99 gives 7100,
        // 5.98 falls to row 5.59: 6200.
        {"spax_rostfrei_599", 11, 0, 1, 5.99, 7100.0},
        {"spax_rostfrei_598", 11, 0, 1, 5.98, 6200.0},
        // ASSY d 12 (f_ax 10): 10 * 12 * 400 = 48000 above both caps; the
        // full-thread line has 45000, the others 41000.
        {"assy_vg_z", 14, 0, 0, 12.0, 45000.0},
        {"assy_vg_s", 15, 0, 0, 12.0, 45000.0},
        {"assy_benutzer_teil", 43, 0, 0, 12.0, 41000.0},
        {"assy_benutzer_unterkopf", 43, 1, 0, 12.0, 41000.0},
        {"assy_benutzer_voll", 43, 2, 0, 12.0, 45000.0},
        {"assy_benutzer_doppel", 43, 3, 0, 12.0, 41000.0},
    };
    for (const Case& c : faelle) {
        const bool spax = c.typ == 11;
        VERBINDUNGSMITTEL vm =
            schraube(c.typ, c.d, 4, 30, spax ? 160 : 440, spax ? 100 : 400, 40, 400);
        vm.rostfrei = c.rostfrei;
        vm.schraube_assy.gewinde = c.gewinde;
        vm.schraube_assy.lef_s = 400.0;
        vm.schraube_assy.lef_k = 0.0;
        VM_ERGEBNIS erg = ergebnis();
        const double t_pen = spax ? 100.0 : 400.0;
        cal_vm_ausziehen_spax_assy(vm, t_pen, &erg);
        EXPECT_NEAR(erg.fax_gewinde_rk, c.f_w, 1e-6) << c.name;
        EXPECT_EQ(erg.zug_massgebend, 1) << c.name;
    }
    // When the steel governs the design value is F / 1.25: SPAX on a steel
    // plate (the head side does not govern): 7100 / 1.25 = 5680.
    VERBINDUNGSMITTEL vm = schraube(11, 5.99, 3, 12, 160, 100, 5, 400);
    vm.art_a = 12;
    vm.rostfrei = 1;
    VM_ERGEBNIS erg = ergebnis();
    EXPECT_NEAR(cal_vm_ausziehen_spax_assy(vm, 100, &erg), 7100.0, 1e-6);
    EXPECT_NEAR(erg.fax_rd, 5680.0, 1e-6);
}

TEST(VmSpaxAssy, UserScrewThreadChoicesFollowTheirNames)
{
    // The thread lists as the user sees them: "Vollgewinde" and the
    // two-thread forms are full thread in both product lines.
    Init_ASSY_Name_Lists();
    Init_SPAX_Name_Lists();
    const int assy_voll = position(ASSY_Gewinde_Name, "Vollgewinde");
    const int spax_voll = position(SPAX_Gewinde_Name, "Vollgewinde");
    const int assy_teil = position(ASSY_Gewinde_Name, "Teilgewinde");
    const int spax_teil = position(SPAX_Gewinde_Name, "Teilgewinde");
    const int spax_doppel = position(SPAX_Gewinde_Name, "Doppelgewinde");
    ASSERT_GE(assy_voll, 0);
    ASSERT_GE(spax_voll, 0);
    EXPECT_EQ(vm_gewinde_art(43, assy_voll), VM_GEWINDE::VOLL);
    EXPECT_EQ(vm_gewinde_art(44, spax_voll), VM_GEWINDE::VOLL);
    EXPECT_EQ(vm_gewinde_art(44, spax_doppel), VM_GEWINDE::VOLL);
    EXPECT_EQ(vm_gewinde_art(43, assy_teil), VM_GEWINDE::TEIL);
    EXPECT_EQ(vm_gewinde_art(44, spax_teil), VM_GEWINDE::TEIL);
    EXPECT_EQ(vm_gewinde_art(43, 4), VM_GEWINDE::SONST);
    EXPECT_EQ(vm_gewinde_art(44, 3), VM_GEWINDE::SONST);
    // The axial rules and the full-thread predicate read the lists alike.
    for (int g = 0; g < 5; ++g) {
        EXPECT_EQ(vm_gewinde_art(43, g) == VM_GEWINDE::VOLL, vm_is_vollgewinde(43, g, 0) != 0);
        EXPECT_EQ(vm_gewinde_art(44, g) == VM_GEWINDE::VOLL, vm_is_vollgewinde(44, 0, g) != 0);
    }

    // l_k 50 under the head, l_s 80 at the tip, t_a 30, t_pen 70:
    // full thread l_ef = min(80, 70) + max(0, 50 - 30) = 90,
    //             l_h = min(50, 30) + max(0, 80 - 70) = 40;
    // partial thread l_ef = 70, l_h = 80 - 70 = 10; outside the list l_ef = 80.
    AnnexModus m(Modus::EC_NAD);
    struct Case {
        int typ, gewinde;
        double l_ef, l_h;
    };
    const Case faelle[] = {
        {43, assy_voll, 90, 40}, {43, 1, 90, 40}, {43, 3, 90, 40}, {43, assy_teil, 70, 10},
        {43, 7, 80, 0},          {44, spax_voll, 90, 40}, {44, spax_doppel, 90, 40},
        {44, spax_teil, 70, 10}, {44, 3, 80, 0},
    };
    for (const Case& c : faelle) {
        VERBINDUNGSMITTEL vm = schraube(c.typ, 8, 5, 20, 150, 80, 30, 100);
        SCHRAUBE_PRODUKT& p = c.typ == 43 ? vm.schraube_assy : vm.schraube_spax;
        p.gewinde = c.gewinde;
        p.lef_k = 50.0;
        p.lef_s = 80.0;
        p.kopf = 0;
        VM_ERGEBNIS erg = ergebnis();
        cal_vm_ausziehen_spax_assy(vm, 70, &erg);
        EXPECT_NEAR(erg.l_ef_ax, c.l_ef, 1e-9) << c.typ << " " << c.gewinde;
        EXPECT_NEAR(erg.l_ef_kopf, c.l_h, 1e-9) << c.typ << " " << c.gewinde;
        // Only full-thread screws get a compression capacity.
        EXPECT_EQ(erg.fax_c_rk > 0.0, vm_gewinde_art(c.typ, c.gewinde) == VM_GEWINDE::VOLL)
            << c.typ << " " << c.gewinde;
    }
    // User ASSY, full thread: F_w = 11 * 8 * 90 = 7920; thread in A
    // 11 * 8 * 40 = 3520.
    VERBINDUNGSMITTEL vm = schraube(43, 8, 5, 20, 150, 80, 30, 100);
    vm.schraube_assy.gewinde = assy_voll;
    vm.schraube_assy.lef_k = 50.0;
    vm.schraube_assy.lef_s = 80.0;
    VM_ERGEBNIS erg = ergebnis();
    cal_vm_ausziehen_spax_assy(vm, 70, &erg);
    EXPECT_NEAR(erg.fax_gewinde_rk, 7920.0, 1e-6);
    EXPECT_NEAR(erg.fax_kopfgewinde_rk, 3520.0, 1e-6);
}

TEST(VmSpaxAssy, DinMode)
{
    AnnexModus m(Modus::DIN);
    {
        // "ASSY-plus VG Zylinderkopf" without washer: no head pull-through;
        // thread in A: 80e-6 * 350^2 = 9.8; 9.8 * 8 * min(60, 200) = 4704.
        // Point side 9.8 * 8 * 100 = 7840.
        VERBINDUNGSMITTEL vm = schraube(14, 8, 5, 10, 200, 200, 60, 100);
        vm.du = 0.0;
        VM_ERGEBNIS erg = ergebnis();
        EXPECT_NEAR(cal_vm_ausziehen_spax_assy_a(vm, 100, &erg), 4704.0, 1e-6);
        // 0.8 * 4704 / 1.3 = 2894.769.
        EXPECT_NEAR(erg.fax_rd, 2894.769, 1e-3);
    }
    {
        // "ASSY-plus VG Senkfräst.kopf" through 15 mm OSB: rho_a = 380,
        // head 80e-6 * 380^2 * 14^2 = 2264.19, held to 8 * 14^2 = 1568.
        VERBINDUNGSMITTEL vm = schraube(15, 8, 5, 14, 200, 200, 15, 100);
        vm.art_a = 4;
        vm.guete_a = 0;
        VM_ERGEBNIS erg = ergebnis();
        EXPECT_NEAR(cal_vm_ausziehen_spax_assy_a(vm, 100, &erg), 1568.0, 1e-6);
        EXPECT_NEAR(erg.rho_k_a, 380.0, 1e-12);
    }
    {
        // SPAX 11: point side 12 * 8 * 80 = 7680, head 10 * 15^2 = 2250.
        VM_ERGEBNIS erg = ergebnis();
        EXPECT_NEAR(cal_vm_ausziehen_spax_assy_a(schraube(11, 8, 5, 15, 160, 80, 60, 100), 100,
                                                 &erg),
                    2250.0, 1e-6);
    }
    {
        // SPAX 13: the whole penetration holds, 12 * 8 * 100 = 9600; head
        // side max(2250, 12 * 8 * min(60, 200)) = 5760.
        VM_ERGEBNIS erg = ergebnis();
        EXPECT_NEAR(cal_vm_ausziehen_spax_assy_a(schraube(13, 8, 5, 15, 200, 200, 60, 100), 100,
                                                 &erg),
                    5760.0, 1e-6);
    }
    struct Case {
        int typ;
        double winkel;
        int code;
    };
    const Case faelle[] = {{43, 29, 1015}, {44, 29, 1013}, {11, 29, 1013},
                           {14, 29, 1015}, {43, 90, 0},    {44, 90, 0}};
    for (const Case& c : faelle) {
        VERBINDUNGSMITTEL vm = schraube(c.typ, 8, 5, 15, 160, 80, 60, 100);
        vm.einschraubwinkel = c.winkel;
        VM_ERGEBNIS erg = ergebnis();
        EXPECT_EQ(cal_vm_ausziehen_spax_assy_a(vm, 100, &erg), 0.0) << c.typ;
        EXPECT_EQ(erg.hinweis, c.code) << c.typ;
    }
}

TEST(VmSpaxAssy, HeadParameters)
{
    struct Case {
        const char* name;
        double f;
        double erwartet;
    };
    const Case faelle[] = {
        // ASSY: 10, 13 for large heads or diameters; 8 through 12 to 20 mm
        // panels; 0 through thin members and for heads below 1.8 d.
        {"assy", get_f_head_assy(20, 0, 5, 60, 0), 10.0},
        {"assy_gross", get_f_head_assy(33, 0, 5, 60, 0), 13.0},
        {"assy_osb_15", get_f_head_assy(20, 0, 5, 15, 4), 8.0},
        {"assy_osb_7", get_f_head_assy(20, 0, 5, 7, 4), 0.0},
        {"assy_holz_10", get_f_head_assy(20, 0, 5, 10, 0), 0.0},
        {"assy_kleiner_kopf", get_f_head_assy(8, 0, 5, 60, 0), 0.0},
        {"assy_benutzer", get_f_head_assy_benutzer(6, 20, 0, 5, 60, 0), 10.0},
        // SPAX: countersunk 27 - 14 = 13, disc 29 - 14 = 15, above 32 mm
        // held at 7.8 and 8.
        {"spax_senk", get_f_head_spax(11, 14, 5, 0, 60, 0), 13.0},
        {"spax_teller", get_f_head_spax(12, 14, 5, 0, 60, 0), 15.0},
        {"spax_senk_scheibe", get_f_head_spax(13, 14, 5, 20, 60, 0), 15.0},
        {"spax_teller_gross", get_f_head_spax(12, 40, 5, 0, 60, 0), 8.0},
        {"spax_senk_gross", get_f_head_spax(11, 40, 5, 0, 60, 0), 7.8},
        {"spax_andere", get_f_head_spax(14, 14, 5, 0, 60, 0), 0.0},
        // User SPAX by head choice: "Tellerkopf" 0, "Senkkopf" 2, "Zylinderkopf" 1.
        {"spax_b_teller", get_f_head_spax_benutzer(44, 0, 20, 5, 0, 60, 0), 13.0},
        {"spax_b_senk", get_f_head_spax_benutzer(44, 2, 20, 5, 0, 60, 0), 11.0 - 0.2 * 4.0},
        {"spax_b_zylinder", get_f_head_spax_benutzer(44, 1, 20, 5, 0, 60, 0), 10.0},
        {"spax_b_osb_15", get_f_head_spax_benutzer(44, 0, 20, 5, 0, 15, 4), 8.0},
        // 8 mm OSB is thinner than 1.2 d_k = 24.
        {"spax_b_osb_8", get_f_head_spax_benutzer(44, 0, 20, 5, 0, 8, 4), 0.0},
        {"spax_b_anderer_typ", get_f_head_spax_benutzer(30, 0, 20, 5, 0, 60, 0), 0.0},
    };
    for (const Case& c : faelle)
        EXPECT_NEAR(c.f, c.erwartet, 1e-12) << c.name;
}

TEST(VmSpaxAssy, AxialRulesDispatchToTheApprovalRules)
{
    // Through the library's axial rules: the same values as above.
    VERBINDUNGSMITTEL vm = schraube(13, 8, 5, 15, 200, 200, 60, 100);
    {
        AnnexModus m(Modus::EC_NAD);
        VM_ERGEBNIS erg = ergebnis();
        EXPECT_NEAR(cal_vm_ausziehen(vm, 100, 2.5, &erg), 9600.0, 1e-6);
        EXPECT_NEAR(erg.fax_c_rk, 9600.0, 1e-6);
    }
    {
        AnnexModus m(Modus::DIN);
        VM_ERGEBNIS erg = ergebnis();
        EXPECT_NEAR(cal_vm_ausziehen_a(vm, 100, 2.5, &erg), 5760.0, 1e-6);
    }
    // The design driver fills the tension and compression values of a
    // full-thread screw with finite numbers.
    AnnexModus m(Modus::EC_NAD);
    for (int typ : {11, 12, 13, 14, 15, 43, 44}) {
        VERBINDUNGSMITTEL v = schraube(typ, 8, 5, 15, 200, 160, 60, 140);
        v.schraube_assy.gewinde = 2;
        v.schraube_spax.gewinde = 2;
        v.schraube_assy.d = v.schraube_spax.d = 8;
        v.schraube_assy.d1 = v.schraube_spax.d1 = 5;
        v.schraube_assy.dk = v.schraube_spax.dk = 15;
        v.schraube_assy.l = v.schraube_spax.l = 200;
        v.schraube_assy.lef_k = v.schraube_spax.lef_k = 60;
        v.schraube_assy.lef_s = v.schraube_spax.lef_s = 140;
        v.schraube_assy.du = v.schraube_spax.du = -1;
        v.vorgebohrt = 0;
        v.scherigkeit = 1;
        VM_ERGEBNIS erg;
        cal_vm_ergebnisse(v, &erg);
        for (double w : {erg.fax_rk, erg.fax_rd, erg.fax_c_rk, erg.fax_c_rd, erg.fv_rk, erg.fv_rd})
            EXPECT_TRUE(std::isfinite(w)) << typ;
        EXPECT_GE(erg.fax_rk, 0.0) << typ;
    }
}
