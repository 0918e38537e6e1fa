#include "verification/holznachweis.h"

#include "annex/nad.h"
#include "model/projektdatei.h"
#include "recordops/stabhelp.h"
#include "verification/verifikation.h"
#include "ecsatz.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A post of C24, 200 x 120, between outer steel plates of 10 mm (double
// shear through the timber), with two rows of two bolts d = 16 at 30 mm on
// either side of its axis, one load combination.
std::unique_ptr<KARN07_MODELL> pfosten()
{
    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
    KARN07_STAB& s = m->knoten.stab[STIEL];
    s.position = STIEL;
    s.art = 0;
    s.guete = 5; // C24
    s.b = 200.0;
    s.t = 120.0;
    s.winkel = 90.0;
    s.vm.typ = 30;
    s.vm.d = 16.0;
    s.vm.passbolzen = 0;
    s.vm.scherigkeit = 2;
    m->knoten.blech.anschlusstyp = 1;
    m->knoten.blech.material = 12;
    m->knoten.blech.t = 10.0;
    for (double y : {250.0, 310.0})
        for (double x : {-30.0, 30.0}) {
            VM_POSITION p;
            p.x = x;
            p.y = y;
            s.vm_gruppe.positionen.push_back(p);
        }
    s.vm_gruppe.kraefte.resize(1);
    m->lasten.resize(1);
    m->lasten[0].stab[STIEL].kmod = 0.9;
    return m;
}

// Net section of the post: D = 2 A(t/2) = 2 (16 + 1) 60 = 2040 per hole,
// A = 200 120 - 2 2040 = 19920 mm2, I = 200^3 120 / 12 - 2 2040 (30^2 +
// 17^2 / 12) = 80e6 - 3 770 260 = 76 229 740 mm4, W = 2 I / 200.
constexpr double A_PFOSTEN = 19920.0;
constexpr double I_PFOSTEN = 76229740.0;

TEST(HolzReihen, RowsAreCrossSectionsOfTheMember)
{
    auto m = pfosten();
    KARN07_STAB& s = m->knoten.stab[STIEL];
    sort_vm_reihen(s);
    // A post turned by 180 degrees: the rows are the positions of equal y.
    ASSERT_EQ(s.reihen.size(), 4u);
    EXPECT_EQ(s.reihen[0], (std::vector<int>{0, 1}));
    EXPECT_EQ(s.reihen[1], (std::vector<int>{1, 0}));
    EXPECT_EQ(s.reihen[3], (std::vector<int>{3, 2}));
    ASSERT_EQ(s.reihen_punkte[0].size(), 2u);
    EXPECT_NEAR(s.reihen_punkte[0][0].x(), 30.0, 1e-9);
    EXPECT_NEAR(s.reihen_punkte[0][1].x(), -30.0, 1e-9);
}

TEST(HolzNetto, DeductionByArrangement)
{
    EcSatz ec;
    struct Case {
        const char* name;
        int anschlusstyp, material, typ, scherigkeit, passbolzen, vorgebohrt;
        double d, a_n, i_n;
    };
    const Case cases[] = {
        // Outer steel plates, bolts in double shear: as above.
        {"bolzen aussen", 1, 12, 30, 2, 0, 1, 16.0, A_PFOSTEN, I_PFOSTEN},
        // Fitted bolt: D = 2 16 60 = 1920, strips 16 wide: A = 24000 - 3840
        // = 20160, I = 80e6 - 3840 (900 + 256/12) = 76 462 080.
        {"passbolzen", 1, 12, 30, 2, 1, 1, 16.0, 20160.0, 76462080.0},
        // Inner steel plate (t1 = (120 - 10)/2 = 55, tw = 110), double
        // shear, the plate is metal: D = 2 A(t1) = 2 17 55 = 1870;
        // A = 22000 - 3740 = 18260, I = 200^3 110/12 - 3740 (900 + 289/12)
        // = 73 333 333.3 - 3 456 071.7 = 69 877 261.7.
        {"innenblech", 0, 12, 30, 2, 0, 1, 16.0, 18260.0, 69877261.67},
        // Nails d = 4 predrilled through outer steel plates in single shear:
        // A(t2/2) = 4 60 = 240 per hole; A = 24000 - 480 = 23520,
        // I = 80e6 - 480 (900 + 25/12) = 79 567 000.
        {"naegel stahl", 1, 12, 0, 1, 0, 1, 4.0, 23520.0, 79567000.0},
        // The same nails through panel plates in double shear: 2 A(t2/2) =
        // 480 per hole; A = 24000 - 960 = 23040, I = 80e6 - 960 (900 +
        // 25/12) = 79 134 000.
        {"naegel platte", 1, 6, 0, 2, 0, 1, 4.0, 23040.0, 79134000.0},
        // Nails d = 4 not predrilled leave the section whole.
        {"naegel ohne bohrung", 1, 6, 0, 2, 0, 0, 4.0, 24000.0, 80.0e6},
    };
    for (const Case& c : cases) {
        auto m = pfosten();
        KARN07_STAB& s = m->knoten.stab[STIEL];
        m->knoten.blech.anschlusstyp = c.anschlusstyp;
        m->knoten.blech.material = c.material;
        s.vm.typ = c.typ;
        s.vm.d = c.d;
        s.vm.scherigkeit = c.scherigkeit;
        s.vm.passbolzen = c.passbolzen;
        s.vm.vorgebohrt = c.vorgebohrt;
        double a = 0, i = 0, w = 0;
        cal_netto_querschnitt(s, &m->knoten.blech, &a, &i, &w);
        EXPECT_NEAR(a, c.a_n, 1e-6) << c.name;
        EXPECT_NEAR(i, c.i_n, 0.05) << c.name;
        EXPECT_NEAR(w, 2.0 * c.i_n / 200.0, 0.001) << c.name;
    }
}

TEST(HolzNetto, RowWithMostHolesGoverns)
{
    EcSatz ec;
    auto m = pfosten();
    KARN07_STAB& s = m->knoten.stab[STIEL];
    // A third bolt in the second row: that row's three holes govern.
    VM_POSITION p;
    p.x = 0.0;
    p.y = 310.0;
    s.vm_gruppe.positionen.push_back(p);
    double a = 0;
    cal_netto_querschnitt(s, &m->knoten.blech, &a, nullptr, nullptr);
    EXPECT_NEAR(a, 24000.0 - 3 * 2040.0, 1e-6);
    // No fasteners: the gross section.
    s.vm_gruppe.positionen.clear();
    cal_netto_querschnitt(s, &m->knoten.blech, &a, nullptr, nullptr);
    EXPECT_NEAR(a, 24000.0, 1e-9);
}

TEST(HolzNetto, HolesWiderThanTheMemberLeaveNoSection)
{
    EcSatz ec;
    auto m = pfosten();
    KARN07_STAB& s = m->knoten.stab[STIEL];
    s.b = 20.0; // 2400 mm2 gross against 2 2040 mm2 of holes
    double a = -1, i = -1;
    cal_netto_querschnitt(s, &m->knoten.blech, &a, &i, nullptr);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(i, 0.0);
    m->lasten[0].stab[STIEL].n_d = 1.0;
    Cal_Nw_Holz(*m, s, nullptr);
    ASSERT_EQ(s.nw_holz.size(), 1u);
    EXPECT_GT(s.nw_holz[0].ausnutzung, 1.0);
}

TEST(HolzNachweis, StressesOfTheNetSection)
{
    EcSatz ec;
    struct Case {
        const char* name;
        double n, v, m_v, faktor_lokal;
        int klasse;
        double sigma, tau, v_check;
    };
    const Case cases[] = {
        // Tension 150 kN: 150000 / 19920 = 7.5301 against f_t,0,d =
        // 0.9 14.5 / 1.3 = 10.0385: 0.750127.
        {"zug", 150.0, 0.0, 0.0, 0.0, 3, 0.750127, 0.0, 0.0},
        // Moment 5 kNm about the group: 5e6 / 762 297.4 = 6.5591 against
        // f_m,d = 0.9 24 / 1.3 = 16.6154: 0.394762.
        {"biegung", 0.0, 0.0, 5.0e6, 0.0, 3, 0.394762, 0.0, 0.0},
        // Shear 30 kN: 1.5 30000 / (0.67 19920) = 3.3717 against f_v,d =
        // 0.9 4.0 / 1.3 = 2.7692: 1.217557.
        {"schub", 0.0, 30.0, 0.0, 0.0, 3, 0.0, 1.217557, 30.0},
        // Accidental class: gamma_M 1.0, f_t,0,d = 0.9 14.5 = 13.05:
        // 7.5301 / 13.05 = 0.577020.
        {"aussergewoehnlich", 150.0, 0.0, 0.0, 0.0, 6, 0.577020, 0.0, 0.0},
        // Shear 4 kN with 2 kNm and faktor_lokal 0.02: V1 = 0.5 4 + 0.5
        // 1000 2 0.02 = 22 kN governs: 1.5 22000 / (0.67 19920) / 2.7692 =
        // 0.892875.
        {"lokaler schub", 0.0, 4.0, 2.0e6, 0.02, 3, -1.0, 0.892875, 22.0},
    };
    for (const Case& c : cases) {
        auto m = pfosten();
        KARN07_STAB& s = m->knoten.stab[STIEL];
        m->lasten[0].stab[STIEL].n_d = c.n;
        m->lasten[0].stab[STIEL].v_d = c.v;
        m->lasten[0].klasse = c.klasse;
        s.vm_gruppe.kraefte[0].m_v = c.m_v;
        s.vm_gruppe.faktor_lokal = c.faktor_lokal;
        EXPECT_EQ(Cal_Nw_Holz(*m, s, nullptr), 0);
        EXPECT_EQ(m->anzahl_nachweise, 1) << c.name;
        ASSERT_EQ(s.nw_holz.size(), 1u) << c.name;
        const NW_HOLZ_LK& e = s.nw_holz[0];
        if (c.sigma >= 0.0)
            EXPECT_NEAR(e.ausnutzung_sigma, c.sigma, 2e-6) << c.name;
        EXPECT_NEAR(e.ausnutzung_tau, c.tau, 2e-6) << c.name;
        EXPECT_NEAR(e.schnittgroessen.Vz, c.v_check, 1e-9) << c.name;
        EXPECT_DOUBLE_EQ(e.ausnutzung, std::max(e.ausnutzung_sigma, e.ausnutzung_tau));
        EXPECT_DOUBLE_EQ(s.nw_holz_max.max_ausnutzung, e.ausnutzung);
        EXPECT_NEAR(s.nw_holz_max.a_n, A_PFOSTEN, 1e-6);
        EXPECT_NEAR(s.nw_holz_max.i_n, I_PFOSTEN, 0.05);
        EXPECT_DOUBLE_EQ(e.gamma_m, c.klasse == 6 ? 1.0 : 1.3);
    }
}

TEST(HolzNachweis, TensionReductionOfOneSidedJoints)
{
    EcSatz ec;
    // Same fastener, same section: the utilisation rises by 1 / factor.
    struct Case {
        int typ, na1, na4, zugstab;
        double faktor;
    };
    const Case cases[] = {
        {30, 1, 0, 1, 0.4},       // bolts: 40 % of f_t,0,k
        {0, 1, 0, 1, 0.4},        // nails
        {5, 1, 0, 1, 2.0 / 3.0},  // wood screws keep two thirds
        {12, 1, 1, 1, 2.0 / 3.0}, // SPAX screw; the first option decides
        {30, 0, 1, 1, 0.4},       // 60 % reduction
        {30, 1, 1, 0, 1.0},       // not a tension member
        {30, 0, 0, 1, 1.0},
    };
    for (const Case& c : cases) {
        auto basis = pfosten();
        auto m = pfosten();
        for (KARN07_MODELL* x : {basis.get(), m.get()}) {
            x->knoten.stab[STIEL].vm.typ = c.typ;
            x->knoten.stab[STIEL].vm.d = 8.0;
            x->lasten[0].stab[STIEL].n_d = 50.0;
        }
        m->zug_na1 = c.na1;
        m->zug_na4 = c.na4;
        m->knoten.stab[STIEL].zugstab = c.zugstab;
        Cal_Nw_Holz(*basis, basis->knoten.stab[STIEL], nullptr);
        Cal_Nw_Holz(*m, m->knoten.stab[STIEL], nullptr);
        const double u0 = basis->knoten.stab[STIEL].nw_holz[0].ausnutzung;
        const double u = m->knoten.stab[STIEL].nw_holz[0].ausnutzung;
        EXPECT_NEAR(u, u0 / c.faktor, 1e-9) << c.typ << " " << c.na1 << c.na4;
        // 14.5 N/mm2 of C24, reduced in the report value as well.
        EXPECT_NEAR(m->knoten.stab[STIEL].nw_holz_max.f_t0_k, 14.5 * c.faktor, 1e-9);
    }
}

TEST(HolzNachweis, SecondMemberTakesForcesAndResults)
{
    EcSatz ec;
    auto m = pfosten();
    KARN07_STAB& s = m->knoten.stab[STIEL];
    KARN07_STAB& r = m->knoten.stab[DIAGONALE_LINKS];
    r.position = DIAGONALE_LINKS;
    r.b = 80.0;
    r.nw_holz_max.lk_index = 5;
    m->lasten[0].stab[STIEL].n_d = 999.0;
    m->lasten[0].stab[DIAGONALE_LINKS].n_d = 150.0;
    m->lasten[0].stab[DIAGONALE_LINKS].kmod = 0.8;
    Cal_Nw_Holz(*m, s, &r);
    // Section of the post, force and k_mod of the diagonal: 150000 / 19920
    // = 7.5301 against 0.8 14.5 / 1.3 = 8.9231: 0.843893.
    ASSERT_EQ(r.nw_holz.size(), 1u);
    EXPECT_NEAR(r.nw_holz[0].ausnutzung, 0.843893, 2e-6);
    EXPECT_EQ(r.nw_holz_max.lk_index, 0);
    EXPECT_TRUE(s.nw_holz.empty());
    EXPECT_NEAR(r.nw_holz_max.a_n, A_PFOSTEN, 1e-6);
    EXPECT_NEAR(r.nw_holz_max.w_n, 2.0 * I_PFOSTEN / 200.0, 0.001);
}

TEST(HolzNachweis, FirstOfEqualCombinationsGoverns)
{
    EcSatz ec;
    auto m = pfosten();
    KARN07_STAB& s = m->knoten.stab[STIEL];
    m->lasten.resize(3);
    s.vm_gruppe.kraefte.resize(3);
    m->lasten[1].stab[STIEL].n_d = 10.0;
    m->lasten[2].stab[STIEL].n_d = 10.0;
    m->lasten[1].stab[STIEL].kmod = 0.9;
    m->lasten[2].stab[STIEL].kmod = 0.9;
    Cal_Nw_Holz(*m, s, nullptr);
    ASSERT_EQ(s.nw_holz.size(), 3u);
    EXPECT_EQ(s.nw_holz_max.lk_index, 1);
    // No force at all: the governing index of the last run stays.
    s.nw_holz_max.lk_index = 7;
    for (auto& lk : m->lasten)
        lk.stab[STIEL].n_d = 0.0;
    Cal_Nw_Holz(*m, s, nullptr);
    EXPECT_EQ(s.nw_holz_max.lk_index, 7);
    EXPECT_EQ(s.nw_holz_max.max_ausnutzung, 0.0);
}

TEST(HolzNachweis, SizeFactorEntersTheStrengths)
{
    EcSatz ec;
    auto m = pfosten();
    KARN07_STAB& s = m->knoten.stab[STIEL];
    s.b = 100.0;
    s.t = 80.0;
    s.mit_kh = 1;
    s.vm_gruppe.positionen.clear();
    s.vm_gruppe.kraefte[0].m_v = 1.0e6;
    Cal_Nw_Holz(*m, s, nullptr);
    // Depth 100 <= 150: k_h = (150/100)^0.2 = 1.084472. W = 80 100^2 / 6 =
    // 133 333.3; sigma = 1e6 / 133 333.3 = 7.5 against 16.615385 1.084472
    // = 18.018882: 0.416229.
    EXPECT_NEAR(s.kh_m, 1.084472, 1e-6);
    EXPECT_NEAR(s.nw_holz[0].ausnutzung_sigma, 0.416229, 2e-6);
}

// A member of LVL is checked with the strengths of the section check (the
// lookup along the grain), which are the member's strengths in the results
// and the report too: the lookup of the member's characteristic values
// gives Kerto and Baubuche Platte no strength but f_c,90. N = +-150 kN on
// A_n = 19920 mm2: sigma = 7.530120 N/mm2; k_mod 0.9, gamma_M 1.3 (glulam
// and LVL of the plain set): tension sigma / (0.9 f_t / 1.3), compression
// (sigma / (0.9 f_c / 1.3))^2.
TEST(HolzNachweis, LvlMembersAreCheckedWithTheStrengthsOfTheCheck)
{
    EcSatz ec;
    struct Case {
        const char* name;
        int art, guete;
        double f_m, f_t, f_c, f_v; // N/mm2
        double zug, druck;
    };
    const Case cases[] = {
        // f_t,d = f_c,d = 0.9 35 / 1.3 = 24.230769: 0.310767, 0.096576.
        {"Kerto-S", 10, 0, 44.0, 35.0, 35.0, 4.2, 0.310767, 0.096576},
        // 0.9 26 / 1.3 = 18.0: 0.418340, 0.175008.
        {"Kerto-Q 27-69", 11, 1, 32.0, 26.0, 26.0, 4.5, 0.418340, 0.175008},
        // 0.9 19 / 1.3 = 13.153846: 0.572465, 0.327717.
        {"Kerto-Q 21-24", 11, 0, 28.0, 19.0, 19.0, 4.5, 0.572465, 0.327717},
        // Service class 1: f_t,d 0.9 60 / 1.3 = 41.538462, f_c,d 0.9 69 /
        // 1.3 = 47.769231: 0.181281, 0.024849.
        {"Baubuche Platte S 40", 18, 0, 75.0, 60.0, 69.0, 8.0, 0.181281, 0.024849},
        // The lookup of the characteristic values has every strength:
        // 24.923077 and 27.692308: 0.302134, 0.073941.
        {"Steico LVL R", 19, 0, 44.0, 36.0, 40.0, 4.6, 0.302134, 0.073941},
        // Solid timber as before: 10.038462 and 14.538462: 0.750127,
        // 0.268267.
        {"C24", 0, 5, 24.0, 14.5, 21.0, 4.0, 0.750127, 0.268267},
    };
    for (const Case& c : cases) {
        for (const double n : {150.0, -150.0}) {
            SCOPED_TRACE(std::string(c.name) + (n > 0.0 ? " Zug" : " Druck"));
            auto m = pfosten();
            KARN07_STAB& s = m->knoten.stab[STIEL];
            s.art = c.art;
            s.guete = c.guete;
            m->lasten[0].stab[STIEL].n_d = n;
            EXPECT_EQ(Cal_Nw_Holz(*m, s, nullptr), 0);
            EXPECT_TRUE(s.nw_holz_max.meldung.empty()) << s.nw_holz_max.meldung;
            EXPECT_NEAR(s.nw_holz_max.f_m_k, c.f_m, 1e-9);
            EXPECT_NEAR(s.nw_holz_max.f_t0_k, c.f_t, 1e-9);
            EXPECT_NEAR(s.nw_holz_max.f_c0_k, c.f_c, 1e-9);
            EXPECT_NEAR(s.nw_holz_max.f_v_k, c.f_v, 1e-9);
            ASSERT_EQ(s.nw_holz.size(), 1u);
            const NW_HOLZ_LK& e = s.nw_holz[0];
            EXPECT_NEAR(e.f_t_d, 0.9 * c.f_t / 1.3, 1e-9);
            EXPECT_NEAR(e.f_c_d, 0.9 * c.f_c / 1.3, 1e-9);
            EXPECT_NEAR(e.ausnutzung, n > 0.0 ? c.zug : c.druck, 2e-6);
            EXPECT_DOUBLE_EQ(s.nw_holz_max.max_ausnutzung, e.ausnutzung);
        }
    }

    // A tension member of Kerto-S under the 60 % reduction: f_t,0,k = 0.4
    // 35 = 14 N/mm2, in the check and in the member's strengths; 7.530120 /
    // (0.9 14 / 1.3) = 0.776917.
    auto m = pfosten();
    KARN07_STAB& s = m->knoten.stab[STIEL];
    s.art = 10;
    s.guete = 0;
    s.zugstab = 1;
    m->zug_na4 = 1;
    m->lasten[0].stab[STIEL].n_d = 150.0;
    Cal_Nw_Holz(*m, s, nullptr);
    EXPECT_NEAR(s.nw_holz_max.f_t0_k, 14.0, 1e-9);
    EXPECT_NEAR(s.nw_holz[0].ausnutzung, 0.776917, 2e-6);

    // A grade that no lookup knows has no strength to compare: the check is
    // withheld with its reason.
    auto x = pfosten();
    KARN07_STAB& u = x->knoten.stab[STIEL];
    u.art = 11;
    u.guete = 7;
    x->lasten[0].stab[STIEL].n_d = 150.0;
    Cal_Nw_Holz(*x, u, nullptr);
    EXPECT_EQ(u.nw_holz_max.meldung, HOLZ_TEXT_FESTIGKEIT);
    EXPECT_EQ(u.nw_holz_max.max_ausnutzung, 0.0);
}

// The left chord of the example component (C24 200 x 140 between outer
// steel plates of 8 mm, bolts d = 12 in two rows of two at a2 = 48).
TEST(HolzBeispiel, ChordOfTheExampleNode)
{
    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
    const std::string datei = std::string(KARN07_SOURCE_DIR) + "/examples/knoten1/work/POS1_01.inp";
    ASSERT_EQ(Read_Project_File(*m, datei.c_str(), nullptr), PROJEKT_GELESEN);
    ASSERT_NE(ec5_params, nullptr);
    ASSERT_DOUBLE_EQ(ec5_params->gamma_m_vollholz, 1.3);
    ASSERT_DOUBLE_EQ(ec5_params->kcr_holz, 0.67);
    ASSERT_EQ(ec5_params->kcr_modus, 1);
    // The hand values below are those of the left chord's earlier forces;
    // the shipped example now carries smaller ones.
    m->lasten[0].stab[GURT_LINKS].n_d = -85.0;
    m->lasten[0].stab[GURT_LINKS].m_d = 1.2;
    m->lasten[1].stab[GURT_LINKS].n_d = -40.0;
    Check_Nachweise_Modell(*m, nullptr);
    KARN07_STAB& s = m->knoten.stab[GURT_LINKS];
    set_vm_teile(s, m->knoten.blech);
    ASSERT_EQ(s.vm_gruppe.positionen.size(), 4u);
    ASSERT_EQ(s.vm.scherigkeit, 2);
    ASSERT_EQ(m->lasten.size(), 2u);
    Cal_Nw_Holz(*m, s, nullptr);

    // Net section: D = 2 (12 + 1) 70 = 1820 per hole, holes at +-24 mm:
    // A = 200 140 - 3640 = 24360 mm2, I = 200^3 140/12 - 3640 (576 +
    // 169/12) = 93 333 333.3 - 2 147 903.3 = 91 185 430 mm4.
    EXPECT_NEAR(s.nw_holz_max.a_n, 24360.0, 1e-6);
    EXPECT_NEAR(s.nw_holz_max.i_n, 91185430.0, 0.05);
    ASSERT_EQ(s.nw_holz.size(), 2u);
    // Combination 1: N = -85 kN, moment 1.2 kNm at the group, k_mod 0.9.
    // sigma_c = 85000 / 24360 = 3.4893 against f_c,0,d = 0.9 21 / 1.3 =
    // 14.5385: (0.240008)^2 = 0.057604; sigma_m = 1.2e6 / 911 854.3 =
    // 1.3160 against 16.6154: 0.079204; together 0.136807.
    const double f_lokal = s.vm_gruppe.faktor_lokal;
    EXPECT_NEAR(s.nw_holz[0].ausnutzung_sigma, 0.136807, 2e-6);
    // Shear: V1 = 0.5 1000 1.2 faktor_lokal (kN) governs over v_d = 0;
    // tau = 1.5 V1 / (0.67 A_n) against f_v,d = 0.9 4.0 / 1.3 = 2.7692.
    const double v1 = 500.0 * 1.2 * f_lokal;
    EXPECT_NEAR(s.nw_holz[0].schnittgroessen.Vz, v1, 1e-9);
    EXPECT_NEAR(s.nw_holz[0].ausnutzung_tau, 1.5 * v1 * 1000.0 / (0.67 * 24360.0) / (0.9 * 4.0 / 1.3),
                1e-9);
    // Combination 2: N = -40 kN, k_mod 1.1 ("sehr kurz"), no moment:
    // f_c,0,d = 1.1 21 / 1.3 = 17.7692, (40000 / 24360 / 17.7692)^2 =
    // 0.092409^2 = 0.008539.
    EXPECT_NEAR(s.nw_holz[1].ausnutzung, 0.008539, 2e-6);
    EXPECT_EQ(s.nw_holz_max.lk_index, 0);
}

} // namespace
