#include "connection/vmregeln.h"

#include "annexmodus.h"

#include <gtest/gtest.h>

#include <cmath>

// Axial capacity (EN 1995-1-1 8.3.2, 8.5.2, 8.7.2; DIN 1052 12.8), k_ef
// (Table 8.1) and the rope-effect share.

namespace {

VERBINDUNGSMITTEL bolzen(double du)
{
    VERBINDUNGSMITTEL vm;
    vm.typ = 30;
    vm.d = 12.0;
    vm.du = du;
    vm.vm_guete = 23; // 4.6, f_u,k = 400
    vm.art_a = vm.art_b = 0;
    vm.guete_a = vm.guete_b = 5; // C24
    vm.t_a = vm.t_b = 80.0;
    vm.scherigkeit = 2;
    return vm;
}

VERBINDUNGSMITTEL nagel()
{
    VERBINDUNGSMITTEL vm;
    vm.typ = 0;
    vm.d = 4.0;
    vm.dk = 8.0;
    vm.vorgebohrt = 0;
    vm.art_a = vm.art_b = 0;
    vm.guete_a = vm.guete_b = 5; // rho_a = 350
    vm.t_a = 40.0;
    vm.t_b = 80.0;
    vm.scherigkeit = 1;
    return vm;
}

} // namespace

TEST(Axial, Bolzen)
{
    // Washer 44 on timber, f_c,90 = 2.5: 3 * 2.5 * pi/4 * (44^2 - 13^2) =
    // 5.890486 * 1767 = 10408.49; steel 113.097 * 400 / 1.25 = 36191.15.
    struct Fall {
        const char* name;
        double du;
        int art_a;
        double t_a;
        int scherigkeit;
        int vm_guete;
        double frei_fuk;
        double fax;
    } faelle[] = {
        {"holz_beidseitig", 44, 0, 80, 2, 23, 0, 10408.49},
        // 2 mm plate as part A, single shear: d_u' = min(24, 48) = 24,
        // 5.890486 * (576 - 169) = 2397.43.
        {"blech_einschnittig", 44, 12, 2, 1, 23, 0, 2397.43},
        // Washer 200: 5.890486 * 39831 = 234624 > steel 36191.15.
        {"stahl_massgebend", 200, 0, 80, 2, 23, 0, 36191.15},
        // A user f_u,k of 400 gets the same 1.25 as the catalogue grade.
        {"stahl_benutzer_fu", 200, 0, 80, 2, -1, 400, 36191.15},
        // No washer: the negative bearing clamps to 0.
        {"ohne_scheibe", -1, 0, 80, 2, 23, 0, 0.0},
    };
    AnnexModus modus(Modus::EC);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        VERBINDUNGSMITTEL vm = bolzen(f.du);
        vm.art_a = f.art_a;
        vm.t_a = f.t_a;
        vm.scherigkeit = f.scherigkeit;
        vm.vm_guete = f.vm_guete;
        vm.frei_fuk = f.frei_fuk;
        VM_ERGEBNIS erg;
        erg.kmod_a = erg.kmod_b = 0.9;
        EXPECT_NEAR(cal_vm_ausziehen(vm, vm.t_b, 2.5, &erg), f.fax, 0.01);
        EXPECT_NEAR(erg.fax_rk, f.fax, 0.01);
        // Design value sqrt(0.9 * 0.9) * F / 1.3.
        EXPECT_NEAR(erg.fax_rd, 0.9 * f.fax / 1.3, 0.01);
        EXPECT_EQ(erg.zug_massgebend, 0);
    }
}

TEST(Axial, BolzenDin)
{
    AnnexModus modus(Modus::DIN);
    // Part A a steel plate, washer not on timber: the steel value
    // pi/4 * 144 * 400 / 1.25 = 36191.15 even though the washer is smaller.
    VERBINDUNGSMITTEL vm = bolzen(44);
    vm.art_a = 12;
    vm.t_a = 8;
    vm.vm_guete = -1;
    vm.frei_fuk = 400.0;
    VM_ERGEBNIS erg;
    EXPECT_NEAR(cal_vm_ausziehen_a(vm, vm.t_b, 2.5, &erg), 36191.15, 0.01);
}

TEST(Axial, Nagel)
{
    // d = 4, rho_a = 350, rho_b = 420, d_k = 8: f_ax = 20e-6 * 420^2 =
    // 3.528, f_head = 70e-6 * 350^2 = 8.575;
    // t_pen 60: F_w = 3.528 * 4 * 60 = 846.72, F_h = 8.575 * 64 = 548.8;
    // t_pen 40 (< 12 d): both * (40/16 - 2 = 0.5) -> 274.4;
    // t_pen 31 (< 8 d = 32): note 149 and 0.
    struct Fall {
        double t_pen;
        double fax;
        int hinweis;
    } faelle[] = {{60, 548.8, 0}, {40, 274.4, 0}, {31, 0.0, 149}};
    AnnexModus modus(Modus::EC);
    for (const Fall& f : faelle) {
        VM_ERGEBNIS erg;
        erg.rho_k_b = 420.0;
        EXPECT_NEAR(cal_vm_ausziehen(nagel(), f.t_pen, 0.0, &erg), f.fax, 1e-6) << f.t_pen;
        EXPECT_EQ(erg.hinweis, f.hinweis);
    }
}

TEST(Axial, NagelVorgebohrtNad)
{
    VERBINDUNGSMITTEL vm = nagel();
    vm.vorgebohrt = 1;
    {
        AnnexModus modus(Modus::EC_NAD);
        VM_ERGEBNIS erg;
        erg.rho_k_b = 420.0;
        EXPECT_EQ(cal_vm_ausziehen(vm, 31.0, 0.0, &erg), 0.0);
        EXPECT_EQ(erg.hinweis, 148); // before the penetration check
    }
    {
        AnnexModus modus(Modus::EC);
        VM_ERGEBNIS erg;
        erg.rho_k_b = 420.0;
        EXPECT_NEAR(cal_vm_ausziehen(vm, 60.0, 0.0, &erg), 548.8, 1e-6);
    }
}

TEST(Axial, SchraubeKd)
{
    AnnexModus modus(Modus::EC_NAD);
    VERBINDUNGSMITTEL vm = nagel();
    vm.typ = 2;
    vm.d = 6.0;
    vm.d1 = 4.0;
    vm.dk = 12.0;
    vm.gewindelaenge = 50.0;
    vm.einschraubwinkel = 90.0;
    VM_ERGEBNIS erg;
    erg.rho_k_b = 350.0;
    cal_vm_ausziehen(vm, 60.0, 2.5, &erg);
    // d1/d = 0.667 within 0.6 to 0.751, 5.9 < d < 12.1: k_d = 6 / 8.
    EXPECT_EQ(erg.k_d, 0.75);
    // l_ef = min(50, 60) = 50; f_ax = 0.52 * 6^-0.5 * 50^-0.1 * 350^0.8 =
    // 0.52 * 0.408248 * 0.676243 * 108.47 = 15.570; F_w = 15.570 * 6 * 50 *
    // 0.75 = 3503.2.
    EXPECT_NEAR(erg.fax_gewinde_rk,
                0.52 * std::pow(6.0, -0.5) * std::pow(50.0, -0.1) * std::pow(350.0, 0.8) * 6 * 50 *
                    0.75,
                1e-9);
    EXPECT_NEAR(erg.fax_gewinde_rk, 3503.2, 0.1);
    vm.d1 = 3.0; // ratio 0.5: k_d = 1, shown as 0
    VM_ERGEBNIS e2;
    e2.rho_k_b = 350.0;
    cal_vm_ausziehen(vm, 60.0, 2.5, &e2);
    EXPECT_EQ(e2.k_d, 0.0);
    vm.d = 13.0; // t_pen 70 < 6 d = 78: note 152
    VM_ERGEBNIS e3;
    EXPECT_EQ(cal_vm_ausziehen(vm, 70.0, 2.5, &e3), 0.0);
    EXPECT_EQ(e3.hinweis, 152);
}

TEST(Axial, SchraubeOhneScheibeKopf)
{
    // Wood screw A, d = 6, d1 = 3 (k_d = 1), d_k = 12, thread 50 mm at 90
    // degrees, C24 on both sides (rho_k 350), t_pen 60:
    // f_ax = 0.52 * 6^-0.5 * 50^-0.1 * 350^0.8 = 0.52 * 0.408248 * 0.676243
    // * 108.4562 = 15.5699; F_w = 15.5699 * 6 * 50 = 4670.96.
    // Without a washer (d_u <= d_k) the head side is the pull-through:
    // - German annex: f_head = 60e-6 * 350^2 = 7.35, F_h = 7.35 * 12^2 =
    //   1058.4 governs;
    // - annex without the German rules: EN 1995-1-1 gives no f_head for
    //   wood screws, so f_head = 0 and the screw carries nothing;
    // - a washer of 30 carries 3 * 2.5 * pi/4 * (30^2 - 7^2) = 5.890486 *
    //   851 = 5012.80 > F_w: F_w governs in either annex; a washer no wider
    //   than the head counts as none.
    struct Fall {
        const char* name;
        Modus modus;
        double du;
        double fax, f_head;
    } faelle[] = {
        {"nad_ohne_scheibe", Modus::EC_NAD, 0.0, 1058.4, 7.35},
        {"ec_ohne_scheibe", Modus::EC, 0.0, 0.0, 0.0},
        {"ec_scheibe_gleich_kopf", Modus::EC, 12.0, 0.0, 0.0},
        {"ec_scheibe_30", Modus::EC, 30.0, 4670.96, 0.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        AnnexModus modus(f.modus);
        VERBINDUNGSMITTEL vm = nagel();
        vm.typ = 2;
        vm.d = 6.0;
        vm.d1 = 3.0;
        vm.dk = 12.0;
        vm.du = f.du;
        vm.gewindelaenge = 50.0;
        vm.einschraubwinkel = 90.0;
        VM_ERGEBNIS erg;
        erg.rho_k_b = 350.0;
        EXPECT_NEAR(cal_vm_ausziehen(vm, 60.0, 2.5, &erg), f.fax, 0.01);
        EXPECT_NEAR(erg.fax_gewinde_rk, 4670.96, 0.01);
        EXPECT_NEAR(erg.f_head_k, f.f_head, 1e-9);
    }
}

TEST(Axial, SchraubenGruppe)
{
    AnnexModus modus(Modus::EC_NAD);
    VERBINDUNGSMITTEL vm = nagel();
    vm.typ = 2;
    vm.d = 6.0;
    vm.d1 = 4.0;
    vm.dk = 12.0;
    vm.gewindelaenge = 50.0;
    vm.anzahl = 4;
    vm.gruppe_ausziehen = 1;
    VM_ERGEBNIS erg;
    erg.rho_k_b = 350.0;
    cal_vm_ausziehen(vm, 60.0, 2.5, &erg);
    EXPECT_NEAR(erg.n_ef_faktor, 0.870551, 1e-6); // 4^0.9 / 4
    vm = nagel();
    vm.anzahl = 4;
    vm.gruppe_ausziehen = 1;
    VM_ERGEBNIS en;
    en.rho_k_b = 420.0;
    cal_vm_ausziehen(vm, 60.0, 0.0, &en);
    EXPECT_EQ(en.n_ef_faktor, 1.0); // nails keep 1
}

TEST(Axial, KEf)
{
    struct Fall {
        double d, a1;
        int vorgebohrt;
        double k;
    } faelle[] = {
        {4, 40, 0, 0.85},   // 0.7 + 0.15 (40 - 28) / 12
        {4, 60, 0, 1.0},    // a1 > 14 d
        {4, 48, 0, 0.925},  // 0.85 + 0.15 (48 - 40) / 16
        {4, 20, 1, 0.5 + 0.2 * 4.0 / 12.0},
        {4, 20, 0, 0.5},    // 0.7 * 20 / 28
        {4, 12, 1, 0.375},  // 0.5 * 12 / 16
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(get_k_ef(f.d, f.a1, f.vorgebohrt), f.k, 1e-12) << f.a1;
}

TEST(Seilwirkung, Anteil)
{
    struct Fall {
        const char* name;
        Modus modus;
        int typ, art_a, art_b, vorgebohrt, geharzt;
        double k;
    } faelle[] = {
        {"schraube_nad", Modus::EC_NAD, 2, 0, 0, 0, 0, 1.0},
        {"schraube_vorgebohrt", Modus::DIN, 2, 0, 0, 1, 0, 1.0},
        {"nagel_fermacell_din", Modus::DIN, 0, 9, 0, 0, 0, 0.5},
        {"nagel_holz_din", Modus::DIN, 0, 0, 0, 0, 0, 0.0},
        {"nagel_furnier_nad", Modus::EC_NAD, 0, 13, 0, 0, 0, 0.0},
        {"nagel_frei_nad", Modus::EC_NAD, 0, 14, 0, 0, 0, 0.0},
        {"nagel_furnier_ec", Modus::EC, 0, 13, 0, 0, 0, 0.15},
        {"klammer_ohne_harz", Modus::EC, 1, 0, 0, 0, 0, 0.0},
        {"klammer_harz", Modus::EC, 1, 0, 0, 0, 1, 0.15},
        {"gips", Modus::EC, 2, 5, 0, 0, 0, 0.0},
        {"kerto_stahl", Modus::EC, 30, 11, 12, 0, 0, 0.0},
        {"kerto_holz", Modus::EC, 30, 11, 0, 0, 0, 0.25},
        {"sondernagel_vorgebohrt", Modus::EC, 16, 0, 0, 1, 0, 0.0},
        {"csa", Modus::EC, 46, 0, 12, 0, 0, 0.4},
        {"stabduebel", Modus::EC, 29, 0, 0, 0, 0, 0.0},
        {"bolzen_din", Modus::DIN, 30, 0, 0, 0, 0, 0.25},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        AnnexModus modus(f.modus);
        VERBINDUNGSMITTEL vm;
        vm.typ = f.typ;
        vm.art_a = f.art_a;
        vm.art_b = f.art_b;
        vm.vorgebohrt = f.vorgebohrt;
        vm.geharzt = f.geharzt;
        EXPECT_EQ(get_seilwirkung_anteil(vm), f.k);
    }
}

TEST(Seilwirkung, Begrenzung)
{
    AnnexModus modus(Modus::EC);
    // Bolt: F_ax,Rk = 10408.49, quarter 2602.12; k = 0.25.
    // F_v = 5000: min(2602.12, 1250) = 1250; F_v = 20000: 2602.12.
    VM_ERGEBNIS erg;
    EXPECT_NEAR(cal_seilwirkung(bolzen(44), 5000.0, 80.0, 2.5, &erg), 1250.0, 1e-9);
    EXPECT_NEAR(erg.delta_fv_rk, 1250.0, 1e-9);
    EXPECT_NEAR(cal_seilwirkung(bolzen(44), 20000.0, 80.0, 2.5, &erg), 2602.12, 0.01);
    // Dowels take none.
    VERBINDUNGSMITTEL duebel = bolzen(44);
    duebel.typ = 29;
    EXPECT_EQ(cal_seilwirkung(duebel, 20000.0, 80.0, 2.5, &erg), 0.0);
    EXPECT_EQ(erg.delta_fv_rk, 0.0);
}
