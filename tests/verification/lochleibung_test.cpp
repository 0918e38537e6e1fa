#include "verification/lochleibung.h"

#include "annex/nad.h"
#include "model/projektdatei.h"
#include "recordops/stabhelp.h"
#include "materials/vmkatalog.h"
#include "platform/varnwin.h"
#include "verification/verifikation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {

struct EcSatz {
    EC5_PARAMETER ec5;
    EC3_PARAMETER ec3;
    EC5_PARAMETER* alt5 = ec5_params;
    EC3_PARAMETER* alt3 = ec3_params;
    explicit EcSatz(bool mit_ec3 = true)
    {
        ec5_params = &ec5;
        ec3_params = mit_ec3 ? &ec3 : nullptr;
    }
    ~EcSatz()
    {
        ec5_params = alt5;
        ec3_params = alt3;
    }
};

// A post with a 3 x 3 group of bolts d = 16 (f_ub = 800 N/mm2) in an inner
// contour plate of S235 (f_u = 360), t = 10: columns at y = 140, 200, 260
// (a1 = 60), rows at x = -50, 0, 50 (a2 = 50), e1 = l_blech - a3_ist -
// 2 a1 = 300 - 140 - 120 = 40, e2 = (164 - 2 2 - 2 50) / 2 = 30. Every
// bolt carries 10 kN, the middle one 50 kN.
std::unique_ptr<KARN07_MODELL> gruppe()
{
    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
    KARN07_BLECH& b = m->knoten.blech;
    b.form = 1;
    b.anschlusstyp = 0;
    b.material = 12;
    b.guete = 5;
    b.t = 10.0;
    b.mit_einrueck = 1;
    b.einrueck = 2.0;
    KARN07_STAB& s = m->knoten.stab[STIEL];
    s.position = STIEL;
    s.winkel = 90.0;
    s.b = 164.0;
    s.a1 = 60.0;
    s.a2 = 50.0;
    s.l_blech = 300.0;
    s.a3_ist = 140.0;
    s.vm.typ = 30;
    s.vm.d = 16.0;
    s.vm.vm_guete = -1;
    s.vm.frei_fuk = 800.0;
    VM_GRUPPE& g = s.vm_gruppe;
    g.anzahl_reihen = 3;
    g.anzahl_spalten = 3;
    STAB_SCHNITTGROESSEN k;
    for (double y : {140.0, 200.0, 260.0})
        for (double x : {-50.0, 0.0, 50.0}) {
            VM_POSITION p;
            p.x = x;
            p.y = y;
            g.positionen.push_back(p);
            VM_KRAFT f;
            f.f_tot = (x == 0.0 && y == 200.0) ? -50000.0 : 10000.0;
            k.vm_kraefte.push_back(f);
        }
    g.kraefte.push_back(k);
    return m;
}

// EN 1993-1-8 Table 3.4 with d0 = 16 + 2 = 18:
//   alpha_b,edge = min(800/360, 40/54, 1) = 0.740741
//   alpha_b,inner = min(2.22, 60/54 - 0.25, 1) = 0.861111
//   k1 = min(2.8 30/18 - 1.7 = 2.967, 1.4 50/18 - 1.7 = 2.188889, 2.5)
//   F_b,Rk = k1 alpha_b 360 16 10: 93 392.59 N (edge), 108 568.89 N (inner)
constexpr double FB_RAND = 93392.5926;
constexpr double FB_INNEN = 108568.8889;

TEST(Lochleibung, BoltGroupInASteelPlate)
{
    EcSatz ec;
    auto m = gruppe();
    KARN07_STAB& s = m->knoten.stab[STIEL];
    EXPECT_EQ(Cal_Nw_Lochleibung(*m, s), 0);
    EXPECT_EQ(m->anzahl_nachweise, 1);
    const NW_LOCHLEIBUNG_MAX& nw = s.nw_lochleibung_max;
    EXPECT_NEAR(nw.e1, 40.0, 1e-9);
    EXPECT_NEAR(nw.e2, 30.0, 1e-9);
    EXPECT_NEAR(nw.p2, 50.0, 1e-9);
    EXPECT_NEAR(nw.alpha_b_rand, 0.740741, 1e-6);
    EXPECT_NEAR(nw.alpha_b_innen, 0.861111, 1e-6);
    EXPECT_NEAR(nw.k1_rand, 2.188889, 1e-6);
    EXPECT_NEAR(nw.k1_innen, 2.188889, 1e-6);
    EXPECT_NEAR(nw.fb_rk_rand, FB_RAND, 0.001);
    EXPECT_NEAR(nw.fb_rk_innen, FB_INNEN, 0.001);
    ASSERT_EQ(s.nw_lochleibung.size(), 1u);
    const NW_LOCHLEIBUNG_LK& lk = s.nw_lochleibung[0];
    ASSERT_EQ(lk.vm.size(), 9u);
    EXPECT_DOUBLE_EQ(lk.gamma_m2, 1.25);
    // Only the middle bolt is an inner one.
    for (size_t j = 0; j < 9; ++j)
        EXPECT_EQ(lk.vm[j].rand, j == 4 ? 0 : 1) << j;
    // Edge: 10000 / (93 392.59 / 1.25) = 10000 / 74 714.07 = 0.133844;
    // middle: 50000 / (108 568.89 / 1.25) = 50000 / 86 855.11 = 0.575671.
    EXPECT_NEAR(lk.vm[0].fb_rd, 74714.07, 0.01);
    EXPECT_NEAR(lk.vm[0].ausnutzung, 0.133844, 1e-6);
    EXPECT_NEAR(lk.vm[4].fb_rd, 86855.11, 0.01);
    EXPECT_NEAR(lk.vm[4].kraft, 50000.0, 1e-9);
    EXPECT_NEAR(lk.vm[4].ausnutzung, 0.575671, 1e-6);
    EXPECT_EQ(lk.vm_index, 4);
    EXPECT_EQ(nw.vm_index, 4);
    EXPECT_EQ(nw.lk_index, 0);
    EXPECT_NEAR(nw.max_ausnutzung, 0.575671, 1e-6);
}

// The plate's f_u follows EN 1993-1-1 Table 3.1 by the plate thickness:
// S355 510 N/mm2 up to 40 mm, 470 above. alpha_b and k1 stay as above
// (800/510 and 800/470 are above 1), so F_b,Rk = FB_RAND f_u/360 t/10.
TEST(Lochleibung, PlateTensileStrengthByItsThickness)
{
    EcSatz ec;
    struct Case {
        double t, fu;
    } faelle[] = {{10.0, 510.0}, {40.0, 510.0}, {45.0, 470.0}};
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.t);
        auto m = gruppe();
        m->knoten.blech.guete = 7; // S355
        m->knoten.blech.t = c.t;
        KARN07_STAB& s = m->knoten.stab[STIEL];
        EXPECT_EQ(Cal_Nw_Lochleibung(*m, s), 0);
        EXPECT_NEAR(s.nw_lochleibung_max.fb_rk_rand, FB_RAND * c.fu / 360.0 * c.t / 10.0, 0.01);
        EXPECT_NEAR(s.nw_lochleibung_max.fb_rk_innen, FB_INNEN * c.fu / 360.0 * c.t / 10.0, 0.01);
    }
}

TEST(Lochleibung, ForceShareAndPartialFactor)
{
    struct Case {
        const char* name;
        int anschlusstyp;
        bool ec3;
        double gamma_ec3, faktor, gamma;
    };
    const Case cases[] = {
        {"innenblech", 0, true, 1.25, 1.0, 1.25},
        {"aussen beidseitig", 1, true, 1.25, 0.5, 1.25},
        {"aussen buendig", 2, true, 1.25, 0.5, 1.25},
        {"aussen einseitig", 3, true, 1.25, 2.0, 1.25},
        {"einseitig buendig", 4, true, 1.25, 2.0, 1.25},
        {"ec3 satz", 0, true, 1.4, 1.0, 1.4},
        {"ohne ec3 satz", 0, false, 1.4, 1.0, 1.25},
    };
    for (const Case& c : cases) {
        EcSatz ec(c.ec3);
        ec.ec3.ec3_1.gamma_m2 = c.gamma_ec3;
        auto m = gruppe();
        m->knoten.blech.anschlusstyp = c.anschlusstyp;
        // Outer plates on both sides take clearance holes for the bolt
        // too, so d0 = 18 throughout and F_b,Rk stays.
        KARN07_STAB& s = m->knoten.stab[STIEL];
        Cal_Nw_Lochleibung(*m, s);
        const NW_LOCHLEIBUNG_VM& v = s.nw_lochleibung[0].vm[4];
        EXPECT_NEAR(v.kraft, 50000.0 * c.faktor, 1e-9) << c.name;
        EXPECT_DOUBLE_EQ(s.nw_lochleibung[0].gamma_m2, c.gamma) << c.name;
        EXPECT_NEAR(v.ausnutzung, 50000.0 * c.faktor * c.gamma / FB_INNEN, 1e-6) << c.name;
    }
}

TEST(Lochleibung, HoleDiametersAndRows)
{
    struct Case {
        const char* name;
        int passbolzen, plus_1mm, reihen, material;
        double k1_rand, k1_innen;
    };
    const Case cases[] = {
        // Fitted bolt, d0 = 16: k1 = min(2.8 30/16 - 1.7 = 3.55, 1.4 50/16
        // - 1.7 = 2.675, 2.5) = 2.5.
        {"passbolzen", 1, 0, 3, 12, 2.5, 2.5},
        // Hole d + 1 mm asked for: d0 = 18 again.
        {"passbolzen plus", 1, 1, 3, 12, 2.188889, 2.188889},
        // A single row: p2 = 2 a2 = 100, 1.4 100/18 - 1.7 = 6.08;
        // e2 = (164 - 4) / 2 = 80, 2.8 80/18 - 1.7 = 10.74: both 2.5.
        {"eine reihe", 0, 0, 1, 12, 2.5, 2.5},
        // Aluminium: the edge factor from e2 alone, min(2.967, 2.5) = 2.5,
        // where steel takes 2.188889 from p2.
        {"aluminium", 0, 0, 3, 16, 2.5, 2.188889},
    };
    for (const Case& c : cases) {
        EcSatz ec;
        auto m = gruppe();
        KARN07_STAB& s = m->knoten.stab[STIEL];
        s.vm.passbolzen = c.passbolzen;
        s.vm.bohrloch_plus_1mm = c.plus_1mm;
        s.vm_gruppe.anzahl_reihen = c.reihen;
        m->knoten.blech.material = c.material;
        Cal_Nw_Lochleibung(*m, s);
        EXPECT_NEAR(s.nw_lochleibung_max.k1_rand, c.k1_rand, 1e-6) << c.name;
        EXPECT_NEAR(s.nw_lochleibung_max.k1_innen, c.k1_innen, 1e-6) << c.name;
        if (c.reihen == 1)
            EXPECT_NEAR(s.nw_lochleibung_max.p2, 100.0, 1e-9);
    }
}

TEST(Lochleibung, AluminiumBearsWithItsProofStrength)
{
    EcSatz ec;
    auto m = gruppe();
    m->knoten.blech.material = 16;
    m->knoten.blech.guete = 9999; // no such grade: the default record, f_o 180
    KARN07_STAB& s = m->knoten.stab[STIEL];
    Cal_Nw_Lochleibung(*m, s);
    // alpha_b = min(800/180, 40/54, 1) = 0.740741; F_b,Rk = 2.5 0.740741
    // 180 16 10 = 53 333.33 N.
    EXPECT_NEAR(s.nw_lochleibung_max.fb_rk_rand, 53333.333, 0.001);
}

TEST(Lochleibung, ResistancesAreNeverKeptFromAnEarlierRun)
{
    EcSatz ec;
    auto m = gruppe();
    KARN07_STAB& s = m->knoten.stab[STIEL];
    Cal_Nw_Lochleibung(*m, s);
    ASSERT_GT(s.nw_lochleibung_max.fb_rk_rand, 0.0);
    // A plate of no bearing material: no resistance, and a loaded bolt
    // has no utilisation instead of taking the steel values of the last
    // run; the check says why it could not be carried out.
    m->knoten.blech.material = 20;
    Cal_Nw_Lochleibung(*m, s);
    EXPECT_EQ(s.nw_lochleibung_max.fb_rk_rand, 0.0);
    EXPECT_EQ(s.nw_lochleibung_max.fb_rk_innen, 0.0);
    EXPECT_EQ(s.nw_lochleibung[0].vm[0].ausnutzung, 0.0);
    EXPECT_EQ(s.nw_lochleibung[0].vm[0].fb_rd, 0.0);
    EXPECT_EQ(s.nw_lochleibung_max.max_ausnutzung, 0.0);
    EXPECT_EQ(s.nw_lochleibung_max.meldung, LOCHLEIBUNG_TEXT_WERKSTOFF);
    // Steel again: the reason does not outlive its run.
    m->knoten.blech.material = 12;
    Cal_Nw_Lochleibung(*m, s);
    EXPECT_EQ(s.nw_lochleibung_max.meldung, "");
    EXPECT_NEAR(s.nw_lochleibung_max.max_ausnutzung, 0.575671, 1e-6);
}

TEST(Lochleibung, EdgeTooCloseGivesNoResistance)
{
    EcSatz ec;
    auto m = gruppe();
    KARN07_STAB& s = m->knoten.stab[STIEL];
    // e2 = (110 - 4 - 100) / 2 = 3: 2.8 3/18 - 1.7 < 0. The edge bolts have
    // no bearing resistance; the inner one keeps its own.
    s.b = 110.0;
    Cal_Nw_Lochleibung(*m, s);
    EXPECT_EQ(s.nw_lochleibung_max.k1_rand, 0.0);
    EXPECT_EQ(s.nw_lochleibung[0].vm[0].ausnutzung, 0.0);
    EXPECT_NEAR(s.nw_lochleibung[0].vm[4].ausnutzung, 0.575671, 1e-6);
    // The edge bolts carry force without a resistance: the member's check
    // cannot be carried out.
    EXPECT_EQ(s.nw_lochleibung_max.meldung, LOCHLEIBUNG_TEXT_ABSTAENDE);
}

// Every way the bearing rule can give a loaded fastener no resistance
// ends in the reason of the check that could not be carried out, never in
// a utilisation; a fastener without force needs no resistance.
TEST(Lochleibung, NoResistanceSaysWhy)
{
    // The catalogue rows of the shear-plate connectors as the program ships
    // them: the B1 rows are of the short form, without the hub diameter d3.
    const std::string vorher = CurOb_Privat_Datapath();
    VM_Kataloge_Zuruecksetzen();
    Set_CurOb_Privat_Datapath((std::string(KARN07_SOURCE_DIR) + "/examples/knoten1/DATA/7r-krn07").c_str());
    Read_Model_Catalogues();
    struct Case {
        const char* name;
        std::function<void(KARN07_MODELL&)> aendern;
        bool ec5;
        const char* meldung;
    } cases[] = {
        {"furnierschichtholz", [](KARN07_MODELL& m) { m.knoten.blech.material = 13; }, true,
         LOCHLEIBUNG_TEXT_WERKSTOFF},
        // B1 through outer steel plates: d = d0 = d3 = 0.
        {"scheibenduebel b1 ohne d3",
         [](KARN07_MODELL& m) {
             m.knoten.blech.anschlusstyp = 1;
             VERBINDUNGSMITTEL& vm = m.knoten.stab[STIEL].vm;
             vm.typ = 31;
             vm.vm_d = 1;
             vm.d_bolzen = 12.0;
         },
         true, LOCHLEIBUNG_TEXT_D3},
        {"ohne durchmesser", [](KARN07_MODELL& m) { m.knoten.stab[STIEL].vm.d = 0.0; }, true,
         LOCHLEIBUNG_TEXT_DURCHMESSER},
        {"ohne f_ub", [](KARN07_MODELL& m) { m.knoten.stab[STIEL].vm.frei_fuk = 0.0; }, true,
         LOCHLEIBUNG_TEXT_FUB},
        {"ohne dicke", [](KARN07_MODELL& m) { m.knoten.blech.t = 0.0; }, true, LOCHLEIBUNG_TEXT_DICKE},
        {"ohne parametersatz", [](KARN07_MODELL&) {}, false, LOCHLEIBUNG_TEXT_PARAMETER},
        // No force on any fastener: nothing to bear, nothing missing.
        {"ohne kraft",
         [](KARN07_MODELL& m) {
             m.knoten.blech.material = 13;
             for (VM_KRAFT& f : m.knoten.stab[STIEL].vm_gruppe.kraefte[0].vm_kraefte)
                 f.f_tot = 0.0;
         },
         true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EcSatz ec; // gives the set back at the end of the case
        if (!c.ec5)
            ec5_params = nullptr;
        auto m = gruppe();
        c.aendern(*m);
        KARN07_STAB& s = m->knoten.stab[STIEL];
        s.nw_lochleibung_max.meldung = "von vorher";
        Cal_Nw_Lochleibung(*m, s);
        EXPECT_EQ(s.nw_lochleibung_max.meldung, c.meldung);
        EXPECT_EQ(s.nw_lochleibung_max.max_ausnutzung, 0.0);
        for (const NW_LOCHLEIBUNG_VM& v : s.nw_lochleibung[0].vm) {
            EXPECT_EQ(v.ausnutzung, 0.0);
            EXPECT_EQ(v.fb_rd, 0.0);
        }
    }
    VM_Kataloge_Zuruecksetzen();
    Set_CurOb_Privat_Datapath(vorher.c_str());
    Read_Model_Catalogues();
}

TEST(Lochleibung, UnloadedAndEqualFasteners)
{
    EcSatz ec;
    auto m = gruppe();
    KARN07_STAB& s = m->knoten.stab[STIEL];
    for (VM_KRAFT& f : s.vm_gruppe.kraefte[0].vm_kraefte)
        f.f_tot = 0.0;
    s.nw_lochleibung_max.vm_index = 3;
    s.nw_lochleibung_max.lk_index = 2;
    Cal_Nw_Lochleibung(*m, s);
    // No force, no utilisation; the governing indices of the last run stay.
    EXPECT_EQ(s.nw_lochleibung[0].vm[0].ausnutzung, 0.0);
    EXPECT_EQ(s.nw_lochleibung[0].vm[0].fb_rd, 0.0);
    EXPECT_EQ(s.nw_lochleibung_max.vm_index, 3);
    EXPECT_EQ(s.nw_lochleibung_max.lk_index, 2);
    // Equal edge bolts in two combinations: the first bolt of the first.
    for (VM_KRAFT& f : s.vm_gruppe.kraefte[0].vm_kraefte)
        f.f_tot = 10000.0;
    s.vm_gruppe.kraefte.push_back(s.vm_gruppe.kraefte[0]);
    Cal_Nw_Lochleibung(*m, s);
    EXPECT_EQ(s.nw_lochleibung.size(), 2u);
    EXPECT_EQ(s.nw_lochleibung_max.vm_index, 0);
    EXPECT_EQ(s.nw_lochleibung_max.lk_index, 0);
}

// The contour plate's set-back counts only while "Einrückung" is ticked;
// the rectangle never asks for the switch. Post b = 164, three rows at
// a2 = 50, set-back 2:
//   contour, ticked:     e2 = (164 - 2 2 - 2 50) / 2 = 30
//   contour, not ticked: e2 = (164 - 2 50) / 2 = 32
//   rectangle (either):  e2 = (164 - 2 50) / 2 = 32
TEST(Lochleibung, EdgeDistanceFollowsTheInsetSwitch)
{
    EcSatz ec;
    struct Case {
        int form;
        int mit_einrueck;
        double e2;
    } cases[] = {{1, 1, 30.0}, {1, 0, 32.0}, {0, 0, 32.0}, {0, 1, 32.0}};
    for (const Case& c : cases) {
        auto m = gruppe();
        m->knoten.blech.form = c.form;
        m->knoten.blech.mit_einrueck = c.mit_einrueck;
        KARN07_STAB& s = m->knoten.stab[STIEL];
        Cal_Nw_Lochleibung(*m, s);
        EXPECT_NEAR(s.nw_lochleibung_max.e2, c.e2, 1e-9) << c.form << " " << c.mit_einrueck;
    }
}

TEST(Lochleibung, PlateOutlineDistance)
{
    auto m = gruppe();
    KARN07_STAB& s = m->knoten.stab[STIEL];
    s.vm_gruppe.positionen.clear();
    EXPECT_EQ(lochleibung_blechkontur(m->knoten, &m->knoten.blech, &s), LOCHLEIBUNG_OHNE_RAND);
    EXPECT_EQ(lochleibung_blechkontur(m->knoten, &m->knoten.blech, nullptr),
              LOCHLEIBUNG_OHNE_RAND);
}

// The left chord of the example component: bolts d = 12 (grade S235 of
// the fastener table, f_u = 360) between outer steel plates S235 of 8 mm.
TEST(LochleibungBeispiel, ChordOfTheExampleNode)
{
    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
    const std::string datei = std::string(KARN07_SOURCE_DIR) + "/examples/knoten1/work/POS1_01.inp";
    ASSERT_EQ(Read_Project_File(*m, datei.c_str(), nullptr), PROJEKT_GELESEN);
    ASSERT_NE(ec5_params, nullptr);
    Check_Nachweise_Modell(*m, nullptr);
    KARN07_STAB& s = m->knoten.stab[GURT_LINKS];
    ASSERT_EQ(s.vm_gruppe.positionen.size(), 4u);
    ASSERT_EQ(m->knoten.blech.form, 1);
    ASSERT_EQ(m->knoten.blech.anschlusstyp, 1);
    Cal_Nw_Lochleibung(*m, s);
    const NW_LOCHLEIBUNG_MAX& nw = s.nw_lochleibung_max;
    // Two-part chord in a contour plate without "Einrückung": the plate
    // edges lie on the chord edges, e1 = 300 - a3_ist - 60;
    // e2 = (200 - 48) / 2 = 76.
    ASSERT_EQ(m->knoten.blech.mit_einrueck, 0);
    EXPECT_NEAR(nw.e1, 240.0 - s.a3_ist, 1e-9);
    EXPECT_NEAR(nw.e2, 76.0, 1e-9);
    // d0 = 13: alpha_b = min(360/360, e1/39, 1) = 1 and min(1, 60/39 -
    // 0.25 = 1.288, 1) = 1; k1 = min(2.8 76/13 - 1.7 = 14.7, 1.4 48/13 -
    // 1.7 = 3.47, 2.5) = 2.5. F_b,Rk = 2.5 1 360 12 8 = 86 400 N.
    EXPECT_NEAR(nw.fb_rk_rand, 86400.0, 1e-6);
    EXPECT_NEAR(nw.fb_rk_innen, 86400.0, 1e-6);
    // Outer plates on both sides carry half the bolt force each:
    // u = 0.5 |F| / (86 400 / 1.25).
    ASSERT_EQ(s.nw_lochleibung.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        for (size_t j = 0; j < 4; ++j) {
            const double f = std::fabs(s.vm_gruppe.kraefte[i].vm_kraefte[j].f_tot);
            EXPECT_NEAR(s.nw_lochleibung[i].vm[j].ausnutzung, 0.5 * f / 69120.0, 1e-12);
        }
    EXPECT_GT(nw.max_ausnutzung, 0.0);
}

} // namespace
