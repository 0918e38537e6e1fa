#include "connection/vmregeln.h"

#include "annexmodus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

// Nails, staples and screws through the design driver: penetration and
// length rules, the exact method on steel-to-timber, panel-to-timber and
// timber-to-timber joints with the rope effect, the aluminium hole bearing
// and the values by diameter.

namespace {

// Nail 4 x 60 through a 3 mm steel plate into C24 (t = 80), single shear,
// f_u,k 600, not predrilled, k_mod 0.9 (service class 1, short term).
VERBINDUNGSMITTEL nagel_stahl()
{
    VERBINDUNGSMITTEL vm;
    vm.typ = 0;
    vm.d = vm.d1 = 4.0;
    vm.dk = 8.0;
    vm.laenge = 60.0;
    vm.gewindelaenge = 60.0;
    vm.vorgebohrt = 0;
    vm.vm_guete = -1;
    vm.frei_fuk = 600.0;
    vm.art_a = 12;
    vm.guete_a = 5;
    vm.t_a = 3.0;
    vm.art_b = 0;
    vm.guete_b = 5;
    vm.t_b = 80.0;
    vm.scherigkeit = 1;
    vm.methode = 1;
    vm.nkl_a = vm.nkl_b = 1;
    vm.kled = 3;
    return vm;
}

// Wood screw "Schraube 1A" 6 x 100 (core 4, thread 60, washer 20), C24 40
// mm on C24 80 mm, single shear, f_u,k 400.
VERBINDUNGSMITTEL schraube_holz()
{
    VERBINDUNGSMITTEL vm;
    vm.typ = 2;
    vm.d = 6.0;
    vm.d1 = 4.0;
    vm.dk = 10.0;
    vm.du = 20.0;
    vm.laenge = 100.0;
    vm.gewindelaenge = 60.0;
    vm.vorgebohrt = 0;
    vm.vm_guete = -1;
    vm.frei_fuk = 400.0;
    vm.art_a = vm.art_b = 0;
    vm.guete_a = vm.guete_b = 5;
    vm.t_a = 40.0;
    vm.t_b = 80.0;
    vm.scherigkeit = 1;
    vm.methode = 1;
    vm.nkl_a = vm.nkl_b = 1;
    vm.kled = 3;
    return vm;
}

// Staple 1.5 mm, crown 11 mm, 50 mm long, OSB 15 mm on C24 60 mm, user
// k_mod 0.8.
VERBINDUNGSMITTEL klammer_platte()
{
    VERBINDUNGSMITTEL vm;
    vm.typ = 1;
    vm.d = vm.d1 = 1.5;
    vm.dk = 11.0;
    vm.laenge = 50.0;
    vm.gewindelaenge = 50.0;
    vm.vorgebohrt = 0;
    vm.vm_guete = -1;
    vm.frei_fuk = 600.0;
    vm.art_a = 4;
    vm.guete_a = 0;
    vm.t_a = 15.0;
    vm.art_b = 0;
    vm.guete_b = 5;
    vm.t_b = 60.0;
    vm.scherigkeit = 1;
    vm.methode = 1;
    vm.kmod_automatisch = 0;
    vm.kmod_benutzer = 0.8;
    return vm;
}

bool endlich(double x) { return std::isfinite(x); }

} // namespace

TEST(Nagel, StahlHolzGenau)
{
    // f_h = 0.082 * 350 * 4^-0.3 = 18.9349, M_y = 0.3 * 600 * 4^2.6 =
    // 6616.50. Penetration 60 - 3 = 57 (point in member 2, t = 57).
    // Plate 3 mm between d/2 and d: k = 2 * 3 / 4 - 1 = 0.5.
    //   thin  (8.9 b)  1.15 sqrt(2 M f_h d)             = 1151.30
    //   thick (8.10 d) 2.3 sqrt(M f_h d)                = 1628.19
    //   (8.10 c) f_h t d (sqrt(2 + 4M/(f_h d t^2)) - 1) = 1950.24
    // 0.5 * 1151.30 + 0.5 * 1628.19 = 1389.74; F_v,Rd = 0.9 * 1389.74 / 1.3.
    AnnexModus modus(Modus::EC);
    VM_ERGEBNIS erg;
    ASSERT_EQ(cal_vm_ergebnisse(nagel_stahl(), &erg), 0);
    EXPECT_NEAR(erg.t_eindring, 57.0, 1e-9);
    EXPECT_EQ(erg.scherfugen, 1);
    EXPECT_EQ(erg.blech_klasse, 1);
    EXPECT_NEAR(erg.fv_rk, 1389.74, 0.01);
    EXPECT_NEAR(erg.fv_rd, 962.13, 0.01); // 0.9 * 1389.74 / 1.3
    EXPECT_NEAR(erg.gamma_m, 1.3, 1e-12);
    // Withdrawal: 57 >= 12 d, f_ax = 20e-6 * 350^2 = 2.45, F = 2.45 * 4 *
    // 57 = 558.6; the plate holds the head.
    EXPECT_NEAR(erg.fax_rk, 558.6, 1e-6);
    // Plate 3 mm: the nail must reach 9.5 d = 38 mm (between 9 d and 10 d).
    EXPECT_NEAR(erg.t2_erf, 38.0, 1e-9);
}

TEST(Nagel, StahlHolzSeilwirkung)
{
    // F_ax,Rk / 4 = 558.6 / 4 = 139.65 below 0.15 times either Johansen
    // part (0.15 * 1151.30 = 172.70, 0.15 * 1628.19 = 244.23), so both modes
    // gain 139.65: F_v,Rk = 1389.74 + 139.65 = 1529.39.
    AnnexModus modus(Modus::EC);
    VERBINDUNGSMITTEL vm = nagel_stahl();
    vm.rax_erhoehung = 1;
    VM_ERGEBNIS erg;
    ASSERT_EQ(cal_vm_ergebnisse(vm, &erg), 0);
    EXPECT_NEAR(erg.delta_fv_rk, 139.65, 0.01);
    EXPECT_NEAR(erg.fv_rk, 1529.39, 0.01);
    EXPECT_NEAR(erg.fv_rd, 0.9 * 1529.39 / 1.3, 0.01);
}

TEST(Nagel, EindringungUndCodes)
{
    AnnexModus modus(Modus::EC_NAD);
    struct Fall {
        const char* name;
        int scherigkeit;
        double laenge, t_a, t_b;
        int rc;
    } faelle[] = {
        // German annex: a shear plane counts from 4 d = 16 mm of penetration.
        {"einschnittig_15.9", 1, 18.9, 3.0, 80.0, 8}, // p = 15.9 < 16
        {"einschnittig_16", 1, 19.0, 3.0, 80.0, 0},   // p = 16 passes
        {"endet_im_blech", 1, 2.0, 3.0, 80.0, 8},     // never reaches part B
        // Double shear 20 + 40 + 20: the point 10 mm into the third
        // member gives one shear plane; the penetration counted is then
        // that of the middle member (40 >= 4 d), so the joint is too short
        // for double shear rather than short of 4 d.
        {"zweischnittig_kurz", 2, 70.0, 20.0, 40.0, 7},
        // The point ends inside the middle member (l = 50, p = 30 < 40):
        // one shear plane, 30 >= 4 d.
        {"zweischnittig_mitte", 2, 50.0, 20.0, 40.0, 7},
        // Through all three members: both planes.
        {"zweischnittig_ok", 2, 90.0, 20.0, 40.0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        VERBINDUNGSMITTEL vm = nagel_stahl();
        vm.art_a = 0; // timber on timber for the double-shear rows
        vm.t_a = f.t_a;
        vm.t_b = f.t_b;
        vm.laenge = f.laenge;
        vm.scherigkeit = f.scherigkeit;
        if (f.scherigkeit == 1)
            vm.art_a = 12;
        else
            vm.vorgebohrt = 1; // thin timber without splitting
        VM_ERGEBNIS erg;
        const int rc = cal_vm_ergebnisse(vm, &erg);
        if (f.rc == 0)
            EXPECT_EQ(rc, 0);
        else
            EXPECT_EQ(rc, f.rc);
        EXPECT_TRUE(endlich(erg.fv_rk));
    }
}

TEST(Nagel, AbscherenStahlblechDickeUndFaktor)
{
    // Nail d = 4 beside a steel plate: t2,req = Y 10 d + Z 9 d with the
    // plate class. Penetration 57 mm (l = 60): full capacity; a short nail
    // (l = 40, p = 37) gets 37 / t2,req; 3 d of penetration (p = 12) none.
    AnnexModus modus(Modus::EC);
    // Result 1 when the fastener reaches past the middle of the joint, 2
    // when its point stays in the near half of member 2.
    struct Fall {
        double t1, l;
        int r;
        double t2_erf, k;
    } faelle[] = {
        {3.0, 60.0, 1, 38.0, 1.0},         // Y = 2 * 3 / 4 - 1 = 0.5: 20 + 18
        {4.0, 60.0, 1, 40.0, 1.0},         // thick plate: 10 d
        {2.0, 60.0, 1, 36.0, 1.0},         // thin plate: 9 d
        {3.0, 40.0, 2, 38.0, 37.0 / 38.0}, // 2 * 40 < 3 + 80
        {3.0, 15.0, 2, 38.0, 0.0},         // p = 12 < 4 d
    };
    for (const Fall& f : faelle) {
        double l_ef = 0.0, k = -1.0, t1e = 0.0, t2e = 0.0;
        int n = 0;
        const int r = cal_vm_abscheren(0, 600.0, 1, 4.0, f.l, 90.0, 0, 0, 0, f.t1, 80.0, 0.0,
                                       350.0, 12, 0, 5, 5, nullptr, nullptr, &l_ef, &n, &k,
                                       &t1e, &t2e);
        EXPECT_EQ(r, f.r);
        EXPECT_NEAR(t2e, f.t2_erf, 1e-9);
        EXPECT_NEAR(k, f.k, 1e-12);
        EXPECT_NEAR(t1e, 0.1, 1e-12);
        EXPECT_NEAR(l_ef, f.l - f.t1, 1e-9);
    }
    // Bolts take no factor from this rule: result 0, nothing written.
    double k = -1.0;
    EXPECT_EQ(cal_vm_abscheren(30, 400.0, 1, 12.0, 100.0, 90.0, 1, 0, 0, 20.0, 80.0, 350.0,
                               350.0, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr, &k,
                               nullptr, nullptr),
              0);
    EXPECT_EQ(k, -1.0);
}

TEST(Nagel, T2ErfGleicheStoffe)
{
    // Same material both sides (beta = 1): the point-in-member-2 formula
    // 1.15 (2 sqrt(1/2) + 2) = 3.92635 and the other 4.6 / sqrt(2) =
    // 3.25269 times sqrt(M_y / (f_h d)); nail d = 4, f_u 600:
    // sqrt(6616.50 / (18.9349 * 4)) = 9.34657.
    AnnexModus modus(Modus::EC);
    const double w = std::sqrt(0.3 * 600.0 * std::pow(4.0, 2.6) /
                               (0.082 * 350.0 * std::pow(4.0, -0.3) * 4.0));
    EXPECT_NEAR(w, 9.34657, 1e-5);
    // l = 100 through 40 ends 60 mm into 80: first formula.
    EXPECT_NEAR(cal_vm_t2_erf(1, 4.0, 100.0, 90.0, 0, 0, 0, 0, 1, 1.5707963, 1.5707963, 0.0,
                              600.0, 40.0, 80.0, 350.0, 350.0, 0, 5, 0, 5, nullptr, nullptr),
                3.926345596729059 * 9.34657, 1e-3);
    // A screw (code 2) always takes the second formula (its M_y is the
    // thread value 0.15 f_u d^2.6, so the root is 9.34657 / sqrt 2).
    EXPECT_NEAR(cal_vm_t2_erf(1, 4.0, 100.0, 90.0, 2, 0, 0, 0, 1, 1.5707963, 1.5707963, 0.0,
                              600.0, 40.0, 80.0, 350.0, 350.0, 0, 5, 0, 5, nullptr, nullptr),
                3.2526911934581184 * 9.34657 / std::sqrt(2.0), 1e-3);
}

TEST(Schraube, HolzHolzQuerUndAxialMitSeilwirkung)
{
    // f_h = 0.082 * 350 * 6^-0.3 = 16.7663 (d <= 6: nail rule), beta = 1,
    // M_y = 0.15 * 400 * 6^2.6 = 6329.14; t1 = 40, t2 = penetration 60.
    // (8.6 f) 1.15 sqrt(2 beta/(1+beta)) sqrt(2 M f_h d) = 1297.71 is the
    // smallest mode (8.6 d = 1569.88, c = 2154.23, e = 2221.90).
    // Withdrawal: f_ax = 0.52 6^-0.5 60^-0.1 350^0.8 = 15.2886, k_d =
    // 6/8 = 0.75 (d1/d = 0.667): F_w = 15.2886 * 6 * 60 * 0.75 = 4127.92;
    // washer 20: 3 * 2.5 * pi/4 * (20^2 - 7^2) = 2067.56 governs.
    // Rope: min(2067.56 / 4, 1.0 * 1297.71) = 516.89.
    AnnexModus modus(Modus::EC);
    VERBINDUNGSMITTEL vm = schraube_holz();
    struct Fall {
        int rax;
        double fv_rk, delta;
    } faelle[] = {
        {0, 1297.71, 0.0},
        {1, 1814.60, 516.89}, // 1297.71 + 516.89
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.rax);
        vm.rax_erhoehung = f.rax;
        VM_ERGEBNIS erg;
        ASSERT_EQ(cal_vm_ergebnisse(vm, &erg), 0);
        EXPECT_EQ(erg.modus_rk, 6);
        EXPECT_NEAR(erg.fax_rk, 2067.56, 0.01);
        EXPECT_NEAR(erg.k_d, 0.75, 1e-12);
        EXPECT_NEAR(erg.delta_fv_rk, f.delta, 0.01);
        EXPECT_NEAR(erg.fv_rk, f.fv_rk, 0.01);
        EXPECT_NEAR(erg.fv_rd, 0.9 * f.fv_rk / 1.3, 0.01);
    }
}

TEST(Schraube, BemessungswerteSeilanteilMitTeilfaktor)
{
    // Design-value method: the rope share enters F_v,Rd as a quarter of
    // F_ax,Rd = k_mod F_ax,Rk / gamma_M: the rules' F_v,Rd plus 0.9 *
    // 516.89 / 1.3 = 357.85, never the unfactored 0.9 * 516.89 = 465.2.
    AnnexModus modus(Modus::EC);
    VERBINDUNGSMITTEL vm = schraube_holz();
    vm.methode = 2;
    VM_ERGEBNIS ohne, mit;
    ASSERT_EQ(cal_vm_ergebnisse(vm, &ohne), 0);
    vm.rax_erhoehung = 1;
    ASSERT_EQ(cal_vm_ergebnisse(vm, &mit), 0);
    EXPECT_NEAR(mit.delta_fv_rk, 516.89, 0.01);
    EXPECT_NEAR(mit.fv_rd - ohne.fv_rd, 357.85, 0.01);
}

TEST(Klammer, PlatteHolzGenau)
{
    // One leg: OSB f_h,1 = 65 * 1.5^-0.7 * 15^0.1 = 64.1591, C24 f_h,2 =
    // 0.082 * 350 * 1.5^-0.3 = 25.4129, beta = 0.39609, M_y = 150 d^3 =
    // 506.25, t1 = 15, t2 = penetration 35. (8.6 f) 1.15 sqrt(2 beta /
    // (1 + beta)) sqrt(2 M f_h,1 d) = 270.41 governs (8.6 d = 440.88).
    // Two legs: 540.82; F_v,Rd = 0.8 * 540.82 / 1.3 = 332.81.
    AnnexModus modus(Modus::EC_NAD);
    struct Fall {
        double winkel;
        double fv_rk;
    } faelle[] = {
        {90.0, 540.82},
        {30.0, 540.82},
        {29.9, 378.58}, // crown at less than 30 deg: 0.7 * 540.82
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.winkel);
        VERBINDUNGSMITTEL vm = klammer_platte();
        vm.winkel_a = f.winkel;
        VM_ERGEBNIS erg;
        ASSERT_EQ(cal_vm_ergebnisse(vm, &erg), 0);
        EXPECT_NEAR(erg.fv_rk, f.fv_rk, 0.01);
        EXPECT_NEAR(erg.fv_rd, 0.8 * f.fv_rk / 1.3, 0.01);
        // The rules receive the staple wire's 800 N/mm2.
        EXPECT_EQ(erg.fu_k, 800.0);
    }
}

// The staple above with k_mod from the tables, permanent action: C24 takes
// 0.60 in service classes 1 and 2 (EN 1995-1-1 Table 3.1), OSB/3 0.40 in
// service class 1 and 0.30 in 2, and in service class 3 Table 3.1 gives
// OSB none: no k_mod stands in for it, the rules refuse the joint.
// k_mod = sqrt(0.40 * 0.60) = 0.489898: F_v,Rd = 0.489898 * 540.82 / 1.3 =
// 203.80; sqrt(0.30 * 0.60) = 0.424264: 0.424264 * 540.82 / 1.3 = 176.50.
TEST(Klammer, PlatteOhneKmodInDerNutzungsklasse)
{
    AnnexModus modus(Modus::EC_NAD);
    struct Fall {
        int nkl;
        int code;
        double kmod_a, fv_rd;
    } faelle[] = {
        {1, 0, 0.40, 203.80},
        {2, 0, 0.30, 176.50},
        {3, VM_FEHLER_DICKE_KMOD, 0.0, 0.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nkl);
        VERBINDUNGSMITTEL vm = klammer_platte();
        vm.guete_a = 1;
        vm.nkl_a = vm.nkl_b = f.nkl;
        vm.kled = 0;
        vm.kmod_automatisch = 1;
        vm.kmod_benutzer = -1.0;
        VM_ERGEBNIS erg;
        EXPECT_EQ(cal_vm_ergebnisse(vm, &erg), f.code);
        EXPECT_NEAR(erg.kmod_a, f.kmod_a, 1e-12);
        EXPECT_NEAR(erg.fv_rd, f.fv_rd, 0.01);
    }
}

TEST(Klammer, AusziehenDeutscherAnhang)
{
    // Not resin-coated: l = min(35, 20 d = 30) = 30, f_ax = 20e-6 * 350^2
    // = 2.45, F_w = 2 * 2.45 * 1.5 * 30 = 220.5; OSB rho 550 > 500: f_head
    // = 17.5, F_h = 2 * 17.5 * 11 * 1.5 = 577.5. Other annex sets give 0.
    for (Modus m : {Modus::EC_NAD, Modus::EC}) {
        AnnexModus modus(m);
        VM_ERGEBNIS erg;
        ASSERT_EQ(cal_vm_ergebnisse(klammer_platte(), &erg), 0);
        EXPECT_NEAR(erg.fax_rk, m == Modus::EC_NAD ? 220.5 : 0.0, 1e-9);
    }
}

TEST(Nagel, AluminiumLochleibung)
{
    // 1 mm aluminium side plate (f_u 220 without a named grade), nail d = 4
    // predrilled: d0 = 5, k1 = 1.66, alpha_b = 0.4: F_b,Rk = 1.66 * 0.4 *
    // 220 * 4 * 1 = 584.32 < the Johansen value, so it governs with mode 30
    // and gamma 1.1: F_v,Rd = 0.9 * 584.32 / 1.1 = 478.08.
    AnnexModus modus(Modus::EC);
    VERBINDUNGSMITTEL vm = nagel_stahl();
    vm.art_a = 16;
    vm.guete_a = 9999; // no grade: f_u 220
    vm.t_a = 1.0;
    vm.vorgebohrt = 1;
    VM_ERGEBNIS erg;
    ASSERT_EQ(cal_vm_ergebnisse(vm, &erg), 0);
    EXPECT_NEAR(erg.k1_alu, 1.66, 1e-12);
    EXPECT_NEAR(erg.alpha_b_alu, 0.4, 1e-12);
    EXPECT_NEAR(erg.fb_rk_alu, 584.32, 1e-9);
    EXPECT_NEAR(erg.fv_rk, 584.32, 1e-9);
    EXPECT_EQ(erg.modus_rk, 30);
    EXPECT_NEAR(erg.gamma_m, 1.1, 1e-12);
    EXPECT_NEAR(erg.fv_rd, 0.9 * 584.32 / 1.1, 1e-6);
}

TEST(Durchmesser, Tabellen)
{
    struct Fall {
        const char* name;
        double wert, erwartet;
    };
    AnnexModus ec(Modus::EC);
    const Fall mit_anhang[] = {
        {"scheibe 13/0", get_unterlegscheibe_durchmesser(13.0, 0), 44.0},
        {"scheibe 13.01/0", get_unterlegscheibe_durchmesser(13.01, 0), 50.0},
        {"scheibe 4.7/0", get_unterlegscheibe_durchmesser(4.7, 0), -1.0},
        {"scheibe 12/2", get_unterlegscheibe_durchmesser(12.0, 2), -1.0},
        {"scheibe 6/4", get_unterlegscheibe_durchmesser(6.0, 4), -1.0},
        {"f_tens 6", f_tens_spax(6.0), 11000.0},
        {"f_tens 2.4", f_tens_spax(2.4), 0.0},
        {"tab_b 12/1", vm_tabelle_b(12.0, 1), 45000.0},
        {"tab_b 12/0", vm_tabelle_b(12.0, 0), 41000.0},
        {"tab_b 3/0", vm_tabelle_b(3.0, 0), 2800.0},
        {"tab_a 3", vm_tabelle_a(3.0), 2100.0},
        {"tab_c 3", vm_tabelle_c(3.0), 1800.0},
        {"k90 8/0", k90(8.0, 0), 1.47},       // 1.35 + 0.015 * 8
        {"k90 8.5/0", k90(8.5, 0), 1.4775},   // 1.35 + 0.1275
        {"k90 10/1", k90(10.0, 1), 1.05},     // 0.90 + 0.15
        {"k90 10/12", k90(10.0, 12), 0.0},
        {"simpson 4/0", my_simpson(4.0, 0), 3500.0},
        {"simpson 4.1/0", my_simpson(4.1, 0), 5000.0},
        {"simpson 4/2", my_simpson(4.0, 2), 4270.0},
        {"klammer 2", my_klammer(2.0), 1200.0},               // 150 * 8
        {"spax rostfrei 1", my_spax_rostfrei(1.0), 60.0},     // 60 * 1^2.6
        {"gewinde 12", vm_gewinde_durchmesser(12.0), 10.9},   // M12 stress diameter
        {"fh fermacell 10", fh_fermacell(10.0), 33.3},        // 37 * 0.9
        {"fh stabduebel", fh_stabduebel_0(10.0, 400.0), 29.52}, // 0.082 * 0.9 * 400
        {"t_min seite 5", t_min_duebel_seite(5.0), 24.0},
        {"t_min mitte 10", t_min_duebel_mitte(10.0), 50.0},
    };
    for (const Fall& f : mit_anhang)
        EXPECT_NEAR(f.wert, f.erwartet, 1e-9) << f.name;
    AnnexModus din(Modus::DIN);
    EXPECT_EQ(f_tens_spax(6.0), 5500.0);
    EXPECT_EQ(k90(8.0, 0), 1.0);
    EXPECT_NEAR(k90(8.5, 0), 1.4775, 1e-12);
    EXPECT_EQ(my_spax_rostfrei(6.0), 0.0);
}

TEST(Driver, JederTypcodeOhneNaN)
{
    // Every code of the vocabulary, with a record of its family, in every
    // annex mode and method: the driver may refuse, but never leaves a NaN
    // or an infinity behind.
    for (Modus m : {Modus::DIN, Modus::EC, Modus::EC_NAD}) {
        AnnexModus modus(m);
        for (int methode = 0; methode <= 2; ++methode) {
            for (int typ = -2; typ <= 46; ++typ) {
                VERBINDUNGSMITTEL vm;
                if (typ == 1) {
                    vm = klammer_platte();
                } else if (typ >= 2 && typ <= 15) {
                    vm = schraube_holz();
                    vm.typ = typ;
                } else if (typ == 43 || typ == 44) {
                    vm = schraube_holz();
                    vm.typ = typ;
                    init_schraube_benutzer(typ, typ == 43 ? &vm.schraube_assy : &vm.schraube_spax);
                } else if (typ == 45 || typ == 46) {
                    vm = nagel_stahl();
                    vm.typ = typ;
                    vm.t_a = 2.0;
                    vm.laenge = vm.gewindelaenge = 50.0;
                } else if (typ >= 25 && typ <= 33) {
                    vm.typ = typ; // the record's own defaults: a bolted steel plate
                    vm.d = vm.d1 = vm.d_blech = vm.d_bolzen = 12.0;
                    vm.art_a = 12;
                    vm.t_a = 8.0;
                    vm.art_b = 0;
                    vm.t_b = 140.0;
                    vm.du = 44.0;
                    vm.laenge = 160.0;
                } else {
                    vm = nagel_stahl();
                    vm.typ = typ;
                    vm.art_a = 0;
                    vm.t_a = 40.0;
                    vm.laenge = vm.gewindelaenge = 100.0;
                }
                vm.methode = methode;
                vm.rax_erhoehung = 1;
                VM_ERGEBNIS erg;
                const int rc = cal_vm_ergebnisse(vm, &erg);
                SCOPED_TRACE(::testing::Message() << "modus " << static_cast<int>(m)
                                                  << " methode " << methode << " typ " << typ
                                                  << " rc " << rc);
                const double werte[] = {erg.fv_rk,       erg.fv_rd,     erg.fv_rk_summe,
                                        erg.fv_rd_summe, erg.fax_rk,    erg.fax_rd,
                                        erg.delta_fv_rk, erg.gamma_m,   erg.kser,
                                        erg.t1_erf,      erg.t2_erf,    erg.my_rk,
                                        erg.fh1_k,       erg.fh2_k,     erg.fv_rk_duebel,
                                        erg.fax_c_rk,    erg.fax_c_rd,  erg.a1_a,
                                        erg.a1_b,        erg.abminderung_t};
                for (double w : werte)
                    EXPECT_TRUE(endlich(w));
                if (rc != 0) {
                    const char* t = vm_fehlertext(rc);
                    ASSERT_NE(t, nullptr);
                    EXPECT_GT(std::strlen(t), 0u) << "no text for the driver's code";
                }
            }
        }
    }
}

TEST(Driver, TexteDerTreiberCodes)
{
    for (Modus m : {Modus::DIN, Modus::EC, Modus::EC_NAD}) {
        AnnexModus modus(m);
        for (int code : {9998, 9999}) {
            const char* t = vm_fehlertext(code);
            ASSERT_NE(t, nullptr);
            EXPECT_GT(std::strlen(t), 20u) << code;
        }
    }
}

TEST(Driver, VereinfachtJederTypcodeErreichtEineRegel)
{
    // The simplified method under the German annex: every fastener code
    // with a record of its family reaches a rule of the method and gets a
    // capacity, or is refused with a code that has a text; no code falls
    // through to "no rule" (9999). The two codes without a fastener
    // (-2 "ohne Verbund", -1 "Klebeverbindung") have no lateral rule.
    AnnexModus modus(Modus::EC_NAD);
    for (int typ = -2; typ <= 46; ++typ) {
        VERBINDUNGSMITTEL vm;
        if (typ == 1) {
            vm = klammer_platte();
        } else if (typ >= 2 && typ <= 15) {
            vm = schraube_holz();
            vm.typ = typ;
        } else if (typ == 43 || typ == 44) {
            vm = schraube_holz();
            vm.typ = typ;
            init_schraube_benutzer(typ, typ == 43 ? &vm.schraube_assy : &vm.schraube_spax);
        } else if (typ == 45 || typ == 46) {
            vm = nagel_stahl();
            vm.typ = typ;
            vm.t_a = 2.0;
            vm.laenge = vm.gewindelaenge = 50.0;
        } else if (typ >= 25 && typ <= 33) {
            vm.typ = typ;
            vm.d = vm.d1 = vm.d_blech = vm.d_bolzen = 12.0;
            vm.art_a = 12;
            vm.t_a = 8.0;
            vm.art_b = 0;
            vm.t_b = 140.0;
            vm.du = 44.0;
            vm.laenge = 160.0;
        } else {
            vm = nagel_stahl();
            vm.typ = typ;
            vm.art_a = 0;
            vm.t_a = 40.0;
            vm.laenge = vm.gewindelaenge = 100.0;
        }
        vm.methode = 0;
        VM_ERGEBNIS erg;
        const int rc = cal_vm_ergebnisse(vm, &erg);
        SCOPED_TRACE(::testing::Message() << "typ " << typ << " rc " << rc);
        EXPECT_NE(rc, VM_FEHLER_ZWEIG_FEHLT);
        if (rc != 0) {
            const char* t = vm_fehlertext(rc);
            ASSERT_NE(t, nullptr);
            EXPECT_GT(std::strlen(t), 0u);
            continue;
        }
        if (typ < 0) {
            EXPECT_EQ(erg.fv_rk_summe, 0.0);
            continue;
        }
        if (typ == 25 || typ == 31) {
            // The ring dowel and the shear plate carry by their catalogue
            // row; none is loaded here (h_e = 0), so the rule gives 0, but it
            // ran: k3 = min(1.75, 350 / 350) = 1.
            EXPECT_DOUBLE_EQ(erg.k3, 1.0);
            continue;
        }
        EXPECT_GT(erg.fv_rk_summe, 0.0);
        EXPECT_TRUE(endlich(erg.fv_rd_summe));
        EXPECT_GT(erg.fv_rd_summe, 0.0);
    }
}
