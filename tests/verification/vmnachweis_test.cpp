#include "verification/verifikation.h"

#include "connection/vmregeln.h"
#include "model/karn07data.h"
#include "recordops/stabhelp.h"
#include "materials/holzwerte.h"
#include "tests/connection/annexmodus.h"

#include "platform/dostext.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

// The fastener check of one member on hand-built groups: a post of C24,
// 140 thick, at 90 degrees with a 2 x 2 group of bolts M12 (S235, f_u,k =
// 360) at x = +-24 and y = 150, 210 (a1 = 60 along the post), steel plates
// of 8 mm outside on both sides.
//
// Hand values of one bolt, force along the grain (EN 1995-1-1 8.5.1.1,
// 8.2.3), shared by the tests below:
//   ordinary bolt: embedment at d + 1 = 13, f_h,0,k = 0.082 (1 - 0.13) 350
//   = 24.969 N/mm2; M_y,Rk = 0.3 * 360 * 12^2.6 = 69070.88 Nmm;
//   plate 8 mm between 0.5 d = 6 and d = 12: interpolate thin and thick;
//   thin: min(0.5 f_h t2 d = 20973.96, 1.15 sqrt(2 M f_h d) = 7398.63),
//   thick: min(20973.96, 2.3 sqrt(M f_h d) = 10463.25);
//   F_v,Rk = 7398.63 + (8 - 6) / 6 (10463.25 - 7398.63) = 8420.17 N per
//   shear plane; k_mod 0.9, gamma_M 1.3: F_v,Rd = 5829.35 per plane.
//   n_ef of two bolts in a row at a1 = 60 (8.34):
//   2^0.9 (60 / (13 * 12))^(1/4) = 1.866066 * 0.787511 = 1.469548.

namespace {

constexpr double FV_RD_EBENE = 0.9 * 8420.172 / 1.3; // 5829.35 N
constexpr double N_EF_0 = 1.469548;

std::unique_ptr<KARN07_MODELL> modell()
{
    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
    Init_Model_Defaults(*m);
    m->methode = 1;
    KARN07_STAB& s = m->knoten.stab[STIEL];
    s.vorhanden = 1;
    s.winkel = 90.0;
    s.art = 0;
    s.guete = 5; // C24
    s.t = 140.0;
    s.spalten = 2;
    s.zeilen = 2;
    s.a1 = 60.0;
    s.a2 = 48.0;
    s.vm = VERBINDUNGSMITTEL{};
    s.vm.typ = 30;
    s.vm.d = s.vm.d1 = s.vm.d_blech = s.vm.d_bolzen = s.vm.dk = 12.0;
    s.vm.laenge = 160.0;
    s.vm.vm_guete = 29;
    s.vm.passbolzen = 0;
    s.vm.vorgebohrt = 1;
    s.vm.du = -1.0;
    s.unterleg_aktiv = 0;
    KARN07_BLECH& b = m->knoten.blech;
    b.anschlusstyp = 1;
    b.form = 1;
    b.material = 12;
    b.guete = 5;
    b.t = 8.0;
    b.nkl = 1;
    return m;
}

// Places the fasteners of member k (the post unless told) and distributes
// one load combination per (n, v, m) onto them (N, Nmm), with k_mod 0.9.
void gruppe(KARN07_MODELL& m, const std::vector<QPointF>& punkte,
            const std::vector<std::array<double, 3>>& lasten, int k = STIEL)
{
    KARN07_STAB& s = m.knoten.stab[k];
    VM_GRUPPE& g = s.vm_gruppe;
    g.positionen.clear();
    g.kraefte.clear();
    for (const QPointF& p : punkte) {
        VM_POSITION q;
        q.x = p.x();
        q.y = p.y();
        g.positionen.push_back(q);
    }
    g.cal_vm_gruppe(k, s.winkel);
    m.lasten.clear();
    for (const auto& l : lasten) {
        g.cal_vm_kraefte(l[0], l[2], l[1], 0.9, 0, get_stab_winkel(s));
        KNOTEN_SCHNITTGROESSEN lk;
        lk.klasse = KLED_KURZ;
        m.lasten.push_back(lk);
    }
    set_vm_teile(s, m.knoten.blech);
}

const std::vector<QPointF> GRUPPE_2X2 = {{24, 150}, {-24, 150}, {24, 210}, {-24, 210}};

TEST(FastenerCheck, BoltGroupAlongAndAcrossTheGrain)
{
    AnnexModus annex(Modus::EC_NAD);
    // Across the grain: k90 = 1.35 + 0.015 * 13 = 1.545, f_h,90,k = 24.969 /
    // 1.545 = 16.1612; thin min(13575.4, 1.15 sqrt(2 M f_h d) = 5952.33),
    // thick 2.3 sqrt(M f_h d) = 8417.87: F_v,Rk = 5952.33 + (8417.87 -
    // 5952.33) / 3 = 6774.18, F_v,Rd of the position 2 * 0.9 * 6774.18 / 1.3
    // = 9379.63; n_ef = n = 2 across the row, and the row carries no force
    // along it.
    struct Case {
        const char* name;
        double n, v, m;
        double fv_rd;   // of the position, two shear planes
        double n_ef;
        double u_fv;
        double u_n_ef;
    } cases[] = {
        // 20 kN tension: 5000 N per bolt along the post.
        // U_Fv = 5000 / 11658.70 = 0.42886; U_nef = 5000 * 2 / (1.469548 *
        // 11658.70) = 0.58367.
        {"zug", 20000.0, 0.0, 0.0, 2 * FV_RD_EBENE, N_EF_0, 0.428864, 0.583668},
        // Compression gives the same magnitudes (force at 180 degrees to
        // the grain).
        {"druck", -20000.0, 0.0, 0.0, 2 * FV_RD_EBENE, N_EF_0, 0.428864, 0.583668},
        // 20 kN across with the moment that it has at the centroid, 20000 *
        // 180 = 3.6e6 Nmm, balanced at the node: m_v = 0, 5000 N per bolt
        // across: 5000 / 9379.63 = 0.53307.
        {"quer", 0.0, 20000.0, 3.6e6, 9379.63, 2.0, 0.533070, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = modell();
        gruppe(*m, GRUPPE_2X2, {{c.n, c.v, c.m}});
        KARN07_STAB& s = m->knoten.stab[STIEL];
        EXPECT_EQ(Cal_Nw_Verbindungsmittel(*m, s), 0);
        ASSERT_EQ(s.nw_vm.size(), 1u);
        ASSERT_EQ(s.nw_vm[0].vm.size(), 4u);
        for (const NW_VM_LK& lk : s.nw_vm[0].vm) {
            EXPECT_EQ(lk.fehler, 0);
            EXPECT_NEAR(lk.fv_rd, c.fv_rd, 0.02);
            EXPECT_NEAR(lk.fv_rk, c.fv_rd * 1.3 / 0.9, 0.03);
            EXPECT_NEAR(lk.n_ef, c.n_ef, 1e-6);
            EXPECT_NEAR(lk.ausnutzung_fv, c.u_fv, 1e-5);
            EXPECT_NEAR(lk.ausnutzung_n_ef, c.u_n_ef, 1e-5);
            EXPECT_NEAR(lk.ausnutzung, std::max(c.u_fv, c.u_n_ef), 1e-5);
        }
        // All four bolts carry the same: the first one governs.
        EXPECT_EQ(s.nw_vm[0].vm_index, 0);
        EXPECT_EQ(s.nw_vm_max.vm_index, 0);
        EXPECT_EQ(s.nw_vm_max.lk_index, 0);
        EXPECT_NEAR(s.nw_vm_max.max_ausnutzung, std::max(c.u_fv, c.u_n_ef), 1e-5);
        EXPECT_EQ(s.nw_vm_max.fehler, 0);
        EXPECT_EQ(s.vm.methode, 1);
    }
}

TEST(FastenerCheck, InclinedChordAndDiagonalsTakeTheirForcesAtTheirAngles)
{
    // The post's bolt group and timber on a chord in two parts at 20
    // degrees (its left part, with N = -20 kN, V = 3 kN, M = 1.2 kNm) and on
    // a left diagonal at 45 and a right one at 30 degrees with V = +-2 kN:
    // each group 150 and 210 mm out along its member's axis d and 24 mm
    // either side, so the centroid lies 180 mm out, ip = 4 (30^2 + 24^2) =
    // 5904 mm2, and the moment share of a bolt at s along d and c along q
    // (the direction of V) is f_mn = -c m_v / ip, f_mv = s m_v / ip.
    AnnexModus annex(Modus::EC_NAD);
    auto m = modell();
    m->knoten.stab[GURT_LINKS].zweiteilig = 1;
    m->knoten.stab[GURT_LINKS].seite = 0;
    struct Stab {
        int k;
        double winkel, last_winkel; // entered, and as the load table takes it
        double n, v, mm;            // N, N, Nmm
        double f_max, faser_grad, u; // the largest force, its angle to the grain, its utilisation
        double u_max;                 // the member's utilisation
    } staebe[] = {
        // Chord: m_v = 1.2e6 - 3000 * 180 = 660000, m_v / ip = 111.788618.
        // Bolt s = 30, c = 24: f_tot_h = -5000 - 24 * 111.7886 = -7682.927,
        // f_tot_v = 750 + 30 * 111.7886 = 4103.659; F = 8710.188 at
        // atan2(4103.659, -7682.927) = 151.892 degrees, 28.108 to the grain.
        // f_h = 24.969 / (1.545 sin^2 + cos^2) = 22.27442; thin 1.15 sqrt(2
        // 69070.88 22.27442 12) = 6988.021, thick 2.3 sqrt(69070.88 22.27442
        // 12) = 9882.554; F_v,Rk = 6988.021 + (9882.554 - 6988.021) / 3 =
        // 7952.865, F_v,Rd = 2 0.9 7952.865 / 1.3 = 11011.660: U_Fv =
        // 0.790997. n_ef = 2 28.108/90 + 1.469548 61.892/90 = 1.635213,
        // U_nef = 7682.927 2 / (1.635213 11011.660) = 0.853355.
        // The chord is governed by the row check of the bolt s = -30, c =
        // 24 with the same part along the grain but at a flatter angle:
        // (-7682.927, 750 - 3353.659 = -2603.659), -161.279 degrees, 18.721
        // to the grain; f_h = 23.64168, thin 7199.298, thick 10181.345,
        // F_v,Rk = 8193.314, F_v,Rd = 11344.588; n_ef = 2 18.721/90 +
        // 1.469548 71.279/90 = 1.579887: U_nef = 7682.927 2 / (1.579887
        // 11344.588) = 0.857318.
        {GURT_LINKS, 20.0, 20.0, -20000.0, 3000.0, 1.2e6, 8710.188, 28.108, 0.853355, 0.857318},
        // Left diagonal: m_v = -2000 * 180 = -360000, m_v / ip = -60.97561.
        // Bolt s = -30, c = 24: (1463.415, 500 + 1829.268 = 2329.268), F =
        // 2750.831 at 57.860 degrees (the bolt s = -30, c = -24 carries the
        // same at 122.140 degrees, as far from the grain). f_h = 17.95352; thin 6273.729, thick
        // 8872.393; F_v,Rk = 7139.951, F_v,Rd = 9886.086: U_Fv = 0.278253;
        // n_ef = 2 57.86/90 + 1.469548 32.14/90 = 1.810570, U_nef =
        // 1463.415 2 / (1.810570 9886.086) = 0.163515.
        {DIAGONALE_LINKS, 45.0, 45.0, 0.0, 2000.0, 0.0, 2750.831, 57.860, 0.278253, 0.278253},
        // Right diagonal, V = -2000: the same forces turned to the other
        // side of the axis, at -57.860 and -122.140 degrees.
        {DIAGONALE_RECHTS, 30.0, 150.0, 0.0, -2000.0, 0.0, 2750.831, 57.860, 0.278253, 0.278253},
    };
    for (const Stab& st : staebe) {
        SCOPED_TRACE(st.k);
        KARN07_STAB& s = m->knoten.stab[st.k];
        s = m->knoten.stab[STIEL];
        s.position = st.k;
        s.winkel = st.winkel;
        const double a = st.last_winkel * 3.14159265358979323846 / 180.0;
        const double d_x = -std::cos(a), d_y = std::sin(a), q_x = std::sin(a), q_y = std::cos(a);
        std::vector<QPointF> punkte;
        for (double l : {150.0, 210.0})
            for (double c : {-24.0, 24.0})
                punkte.push_back(QPointF(l * d_x + c * q_x, l * d_y + c * q_y));
        ASSERT_EQ(get_stab_winkel(s), st.last_winkel);
        gruppe(*m, punkte, {{st.n, st.v, st.mm}}, st.k);
        const VM_GRUPPE& g = s.vm_gruppe;
        EXPECT_EQ(Cal_Nw_Verbindungsmittel(*m, s), 0);
        const std::vector<VM_KRAFT>& kr = g.kraefte[0].vm_kraefte;
        size_t j = 0;
        for (size_t i = 1; i < kr.size(); ++i)
            if (kr[i].f_tot > kr[j].f_tot + 1e-9)
                j = i;
        EXPECT_NEAR(kr[j].f_tot, st.f_max, 1e-3);
        const double faser = std::acos(std::fabs(std::cos(kr[j].alpha_tot)));
        EXPECT_NEAR(faser * 180.0 / 3.14159265358979323846, st.faser_grad, 1e-3);
        ASSERT_EQ(s.nw_vm.size(), 1u);
        EXPECT_NEAR(s.nw_vm[0].vm[j].ausnutzung, st.u, 1e-5);
        EXPECT_NEAR(s.nw_vm_max.max_ausnutzung, st.u_max, 1e-5);
    }
}

// Outer LVL panels of 27 mm on a post at 90 and a left diagonal at 45
// degrees: the panel bears on the bolt by the angle between the bolt's
// force and the panel's grain in the plane of the plate. The grain lies
// `faserwinkel` counter-clockwise from the node's x axis (along the chord
// for 0), the post's axis at 90, the diagonal's at 135 degrees.
//
// Hand values, bolt M12 (EN 1995-1-1 8.5.1.1, 8.2.2, double shear (8.7)):
//   panel: f_h,1,k = 37 (1 - 0.01 * 13) / (k90 sin^2 b + cos^2 b) = 32.19 /
//   (...), k90 = 1.30 + 0.015 * 13 = 1.495 (Kerto-S and Kerto-Q alike);
//   timber: f_h,2,k = 24.969 / (1.545 sin^2 a + cos^2 a);
//   M_y,Rk = 69070.88; t1 = 27, t2 = 140, d = 12, beta = f_h2 / f_h1;
//   F_v,Rk = min(f_h1 t1 d, 0.5 f_h2 t2 d, 1.05 f_h1 t1 d / (2 + beta)
//   [sqrt(2 beta (1 + beta) + 4 beta (2 + beta) M / (f_h1 d t1^2)) - beta],
//   1.15 sqrt(2 beta / (1 + beta)) sqrt(2 M f_h1 d)); k_mod sqrt(0.9 *
//   0.9) = 0.9 (LVL, short-term, class 1), F_v,Rd = 2 * 0.9 F_v,Rk / 1.3.
TEST(FastenerCheck, PanelGrainInThePlaneOfThePlate)
{
    AnnexModus annex(Modus::EC_NAD);
    struct Case {
        const char* name;
        int material, guete;
        double faserwinkel;
        int k;             // member
        double n, v, mm;   // N, N, Nmm on the group
        double panel_grad; // force to the panel's grain, degrees
        double fh1;        // f_h,1,k of the panel
        double u;          // utilisation of the first bolt
    } cases[] = {
        // Post, 5000 N per bolt along the post, across the grain: b = 90,
        // f_h1 = 32.19 / 1.495 = 21.5318, beta = 1.15964, mode (j) 4781.92;
        // F_v,Rd = 6621.12; n_ef 1.469548: U = 5000 * 2 / (1.469548 *
        // 6621.12) = 1.027743 (along the grain, as the member's angle alone
        // gave, it would be 0.870806).
        {"Q 0 Pfosten", 11, 1, 0.0, STIEL, 20000.0, 0.0, 0.0, 90.0, 21.5318, 1.027743},
        // Grain at 30: the post's axis at 60 to it. f_h1 = 32.19 / (1.495 *
        // 0.75 + 0.25) = 23.4749, beta = 1.06365, (j) 4948.81, F_v,Rd =
        // 6852.19: U = 10000 / (1.469548 * 6852.19) = 0.993085.
        {"Q 30 Pfosten", 11, 1, 30.0, STIEL, 20000.0, 0.0, 0.0, 60.0, 23.4749, 0.993085},
        // Post with N = V = 20 kN and the moment of V at the centroid
        // (m_v = 0): each bolt 5000 along and 5000 across, its force at 45
        // degrees in the node (up and to the right), 15 to the grain at 30,
        // 45 to the post's grain. f_h1 = 32.19 / (1.495 sin^2 15 + cos^2
        // 15) = 31.1569, f_h2 = 24.969 / 1.2725 = 19.6220, beta = 0.62978,
        // (j) 5247.66, F_v,Rd = 7266.00; F = 7071.07: U_Fv = 0.973173;
        // n_ef = 2 * 45/90 + 1.469548 * 45/90 = 1.734774, U_nef = 5000 * 2
        // / (1.734774 * 7266.00) = 0.793345.
        {"Q 30 Pfosten schraeg", 11, 1, 30.0, STIEL, 20000.0, 20000.0, 3.6e6, 15.0, 31.1569,
         0.973173},
        // Left diagonal (axis at 135), grain along the chord: 45. f_h1 =
        // 32.19 / 1.2475 = 25.8036, beta = 0.96766, (j) 5142.27, F_v,Rd =
        // 7120.07: U = 10000 / (1.469548 * 7120.07) = 0.955723.
        {"S 0 Diagonale", 10, 0, 0.0, DIAGONALE_LINKS, 20000.0, 0.0, 0.0, 45.0, 25.8036, 0.955723},
        // Grain at 30: 105, as a line 75 to the axis. f_h1 = 32.19 / (1.495
        // * 0.933013 + 0.066987) = 22.0202, beta = 1.13391, (j) 4824.38,
        // F_v,Rd = 6679.91: U = 10000 / (1.469548 * 6679.91) = 1.018698.
        {"S 30 Diagonale", 10, 0, 30.0, DIAGONALE_LINKS, 20000.0, 0.0, 0.0, 75.0, 22.0202,
         1.018698},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = modell();
        KARN07_BLECH& b = m->knoten.blech;
        b.material = c.material;
        b.guete = c.guete;
        b.t = 27.0;
        b.form = 0;
        b.faserwinkel = c.faserwinkel;
        KARN07_STAB& s = m->knoten.stab[c.k];
        if (c.k != STIEL) {
            s = m->knoten.stab[STIEL];
            m->knoten.stab[STIEL].vorhanden = 0;
            s.position = c.k;
            s.winkel = 45.0;
        }
        s.vm.laenge = 200.0;
        // The post's group turned onto the member: 150 and 210 out along
        // its axis d, 24 either side.
        const double a = get_stab_winkel(s) * 3.14159265358979323846 / 180.0;
        const double d_x = -std::cos(a), d_y = std::sin(a), q_x = std::sin(a), q_y = std::cos(a);
        std::vector<QPointF> punkte;
        for (double l : {150.0, 210.0})
            for (double q : {-24.0, 24.0})
                punkte.push_back(QPointF(l * d_x + q * q_x, l * d_y + q * q_y));
        gruppe(*m, punkte, {{c.n, c.v, c.mm}}, c.k);
        const VM_KRAFT& f = s.vm_gruppe.kraefte[0].vm_kraefte[0];
        EXPECT_NEAR(f.f_tot_h, 5000.0, 1e-6);
        EXPECT_NEAR(f.f_tot_v, c.v / 4.0, 1e-6);
        EXPECT_NEAR(get_blech_kraft_faserwinkel(s, b, f.alpha_tot) * 180.0 / 3.14159265358979323846,
                    c.panel_grad, 1e-9);
        EXPECT_EQ(Cal_Nw_Verbindungsmittel(*m, s), 0);
        ASSERT_EQ(s.nw_vm.size(), 1u);
        const NW_VM_LK& lk = s.nw_vm[0].vm[0];
        EXPECT_EQ(lk.fehler, 0);
        EXPECT_NEAR(lk.ergebnis->fh1_k, c.fh1, 1e-4);
        EXPECT_NEAR(lk.ausnutzung, c.u, 1e-5);
    }
}

// A plate whose embedment does not depend on the angle keeps the member's
// force angle, turned with the plate: a steel plate turned by 30 degrees
// gives the bolts of the post what it gives them unturned.
TEST(FastenerCheck, SteelPlateKeepsItsAngleWhenTurned)
{
    AnnexModus annex(Modus::EC_NAD);
    auto m = modell();
    m->knoten.blech.form = 0;
    m->knoten.blech.lochblech_drehwinkel = 30.0;
    gruppe(*m, GRUPPE_2X2, {{20000.0, 0.0, 0.0}});
    KARN07_STAB& s = m->knoten.stab[STIEL];
    Cal_Nw_Verbindungsmittel(*m, s);
    // The hand values of BoltGroupAlongAndAcrossTheGrain, tension.
    EXPECT_NEAR(s.nw_vm[0].vm[0].fv_rd, 2 * FV_RD_EBENE, 0.02);
    EXPECT_NEAR(s.nw_vm[0].vm[0].ausnutzung, 0.583668, 1e-5);
}

TEST(FastenerCheck, ShearPlanesOfThePlateArrangement)
{
    AnnexModus annex(Modus::EC);
    // A bolt through outer plates on both sides has two shear planes; with
    // one plate on one side only one. Single shear, thick plate: min(f_h t1
    // d [sqrt(2 + 4 M / (f_h d t1^2)) - 1] = 18069, 2.3 sqrt(M f_h d) =
    // 10463.25, f_h t1 d = 41948) and thin min(0.4 f_h t1 d = 16779, 1.15
    // sqrt(2 M f_h d) = 7398.63): again 8420.17 per plane.
    struct Case {
        int anschlusstyp;
        int scherigkeit;
        double fv_rd;
    } cases[] = {
        {1, 2, 2 * FV_RD_EBENE},
        {3, 1, FV_RD_EBENE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anschlusstyp);
        auto m = modell();
        m->knoten.blech.anschlusstyp = c.anschlusstyp;
        gruppe(*m, GRUPPE_2X2, {{20000.0, 0.0, 0.0}});
        KARN07_STAB& s = m->knoten.stab[STIEL];
        Cal_Nw_Verbindungsmittel(*m, s);
        EXPECT_EQ(s.vm.scherigkeit, c.scherigkeit);
        const NW_VM_LK& lk = s.nw_vm[0].vm[0];
        EXPECT_NEAR(lk.ergebnis->fv_rd_summe, FV_RD_EBENE, 0.01);
        EXPECT_NEAR(lk.fv_rd, c.fv_rd, 0.02);
    }
}

TEST(FastenerCheck, SingleBoltUnderTheGermanAnnexCarriesHalf)
{
    // NCI to 8.5.1.1: a single bolt counts with half its capacity. The
    // group of one bolt is rejected by the plausibility check, but the
    // check itself must still apply the rule.
    struct Case {
        Modus modus;
        double faktor;
    } cases[] = {{Modus::EC_NAD, 0.5}, {Modus::EC, 1.0}};
    for (const Case& c : cases) {
        AnnexModus annex(c.modus);
        auto m = modell();
        KARN07_STAB& s = m->knoten.stab[STIEL];
        s.spalten = s.zeilen = 1;
        gruppe(*m, {{0.0, 150.0}}, {{4000.0, 0.0, 0.0}});
        Cal_Nw_Verbindungsmittel(*m, s);
        const NW_VM_LK& lk = s.nw_vm[0].vm[0];
        EXPECT_NEAR(lk.ergebnis->fv_rd_summe, c.faktor * FV_RD_EBENE, 0.01);
        EXPECT_NEAR(lk.ergebnis->fv_rk_summe, c.faktor * 8420.17, 0.01);
        EXPECT_NEAR(lk.fv_rd, 2.0 * c.faktor * FV_RD_EBENE, 0.02);
        // One bolt in its row: n_ef = n = 1, U = 4000 / fv_rd.
        EXPECT_NEAR(lk.ausnutzung, 4000.0 / (2.0 * c.faktor * FV_RD_EBENE), 1e-5);
    }
}

TEST(FastenerCheck, PanelPlateTakesTheMeanKmod)
{
    AnnexModus annex(Modus::EC_NAD);
    // Plywood plate, service class 1, medium-term action: k_mod 0.80
    // (EN 1995-1-1 Table 3.1); the member's 0.9 with it: sqrt(0.9 * 0.8) =
    // 0.848528 (2.6).
    auto m = modell();
    KARN07_BLECH& b = m->knoten.blech;
    b.material = 6;
    b.guete = 0;
    b.t = 21.0;
    gruppe(*m, GRUPPE_2X2, {{20000.0, 0.0, 0.0}});
    m->lasten[0].klasse = KLED_MITTEL;
    KARN07_STAB& s = m->knoten.stab[STIEL];
    Cal_Nw_Verbindungsmittel(*m, s);
    ASSERT_EQ(s.nw_vm.size(), 1u);
    EXPECT_NEAR(s.nw_vm[0].kmod_blech, 0.8, 1e-12);
    EXPECT_NEAR(s.nw_vm[0].vm[0].ergebnis->kmod_a, 0.848528, 1e-6);
    EXPECT_NEAR(s.nw_vm[0].vm[0].ergebnis->kmod_b, 0.848528, 1e-6);
}

// A panel plate whose material tables give no k_mod for its service class
// (or for the combination's load-duration class) leaves the joint without
// k_mod: no value may stand in for it. Its fasteners are not designed, the
// member's check stands among the checks not carried out with the panel,
// the service class and the class named, and the node's maximum does not
// take it. Where the tables answer, the joint takes sqrt(0.9 k_mod,panel)
// as before (EN 1995-1-1 (2.6), k_mod of Table 3.1 or of the product).
TEST(FastenerCheck, PanelPlateWithoutKmodIsNotChecked)
{
    AnnexModus annex(Modus::EC_NAD);
    struct Case {
        const char* name;
        int material, guete, nkl, klasse;
        double kmod;         // panel's k_mod by hand; 0: none given
        const char* grund;   // reason when none is given
    } cases[] = {
        // Answered.
        {"osb 3 nkl 2", 4, 1, 2, KLED_KURZ, 0.70, nullptr},
        {"osb 2 nkl 1", 4, 0, 1, KLED_KURZ, 0.85, nullptr},
        {"baubuche nkl 2", 18, 0, 2, KLED_STAENDIG, 0.60, nullptr},
        {"steico lvl nkl 2", 19, 0, 2, KLED_MITTEL, 0.80, nullptr},
        {"sperrholz nkl 3", 6, 0, 3, KLED_STAENDIG, 0.50, nullptr},
        {"spanplatte nkl 2", 7, 2, 2, KLED_LANG, 0.40, nullptr},
        {"fermacell nkl 2", 9, 1, 2, KLED_KURZ, 0.60, nullptr},
        // Not answered.
        {"osb 3 nkl 3", 4, 1, 3, KLED_KURZ, 0.0,
         "Knotenblech OSB 3: f\x81r Nutzungsklasse 3 und KLED kurz ist kein kmod angegeben "
         "(EN 1995-1-1 Tabelle 3.1)"},
        {"osb 2 nkl 2", 4, 0, 2, KLED_MITTEL, 0.0,
         "Knotenblech OSB 2: f\x81r Nutzungsklasse 2 und KLED mittel ist kein kmod angegeben "
         "(EN 1995-1-1 Tabelle 3.1)"},
        {"baubuche nkl 3", 18, 0, 3, KLED_STAENDIG, 0.0,
         "Knotenblech Baubuche S 40 mm: f\x81r Nutzungsklasse 3 und KLED st\x84ndig ist kein kmod "
         "angegeben (Werte des Produkts)"},
        {"steico lvl nkl 3", 19, 0, 3, KLED_KURZ, 0.0,
         "Knotenblech Steico LVL R: f\x81r Nutzungsklasse 3 und KLED kurz ist kein kmod angegeben "
         "(Werte des Produkts)"},
        {"spanplatte nkl 3", 7, 0, 3, KLED_KURZ, 0.0,
         "Knotenblech Spanplatte Typ P4: f\x81r Nutzungsklasse 3 und KLED kurz ist kein kmod "
         "angegeben (EN 1995-1-1 Tabelle 3.1)"},
        {"faserplatte nkl 3", 8, 0, 3, KLED_KURZ, 0.0,
         "Knotenblech Faserplatte Hart: f\x81r Nutzungsklasse 3 und KLED kurz ist kein kmod "
         "angegeben (EN 1995-1-1 Tabelle 3.1)"},
        {"gipskarton nkl 3", 5, 0, 3, KLED_KURZ, 0.0,
         "Knotenblech Gipskarton GKB: f\x81r Nutzungsklasse 3 und KLED kurz ist kein kmod "
         "angegeben (Werte des Produkts)"},
        {"fermacell nkl 3", 9, 1, 3, KLED_LANG, 0.0,
         "Knotenblech Fermacell 12,5 mm: f\x81r Nutzungsklasse 3 und KLED lang ist kein kmod "
         "angegeben (Werte des Produkts)"},
        // The class "frei" has a k_mod for the member only.
        {"sperrholz frei", 6, 0, 3, 8, 0.0,
         "Knotenblech Sperrholz F20/10: f\x81r Nutzungsklasse 3 und KLED frei ist kein kmod "
         "angegeben (EN 1995-1-1 Tabelle 3.1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = modell();
        KARN07_BLECH& b = m->knoten.blech;
        b.material = c.material;
        b.guete = c.guete;
        b.nkl = c.nkl;
        b.t = 15.0;
        for (int k : {GURT_LINKS, GURT_RECHTS, DIAGONALE_LINKS, DIAGONALE_RECHTS})
            m->knoten.stab[k].vorhanden = 0;
        // 20 kN along the post, two combinations of the same class.
        gruppe(*m, GRUPPE_2X2, {{20000.0, 0.0, 0.0}, {20000.0, 0.0, 0.0}});
        for (KNOTEN_SCHNITTGROESSEN& lk : m->lasten)
            lk.klasse = c.klasse;
        m->nw_verbindungsmittel = 1;
        m->nw_staebe = 0;
        m->nw_blech = 0;
        EXPECT_EQ(Cal_Nachweise_Modell(*m, 1), 0);
        const KARN07_STAB& s = m->knoten.stab[STIEL];
        ASSERT_EQ(s.nw_vm.size(), 2u);
        if (c.grund) {
            for (const NW_VM& nw : s.nw_vm) {
                EXPECT_EQ(nw.kmod_blech, 0.0);
                ASSERT_EQ(nw.vm.size(), 4u);
                for (const NW_VM_LK& lk : nw.vm) {
                    EXPECT_EQ(lk.fehler, NW_VM_KEIN_KMOD);
                    EXPECT_EQ(lk.ausnutzung, -1.0);
                    // The design rules never ran: no k_mod reached them.
                    EXPECT_EQ(lk.ergebnis->kmod_a, 0.0);
                    EXPECT_EQ(lk.ergebnis->kmod_b, 0.0);
                    EXPECT_EQ(lk.ergebnis->fv_rd_summe, 0.0);
                }
            }
            EXPECT_EQ(s.nw_vm_max.fehler, NW_VM_KEIN_KMOD);
            EXPECT_EQ(s.nw_vm_max.meldung, c.grund);
            EXPECT_EQ(s.nw_vm_max.lk_index, 0);
            EXPECT_TRUE(m->nachweise.isEmpty());
            ASSERT_EQ(m->nachweise_offen.size(), 1u);
            EXPECT_EQ(m->nachweise_offen[0].name, QStringLiteral("Verbindungsmittel Stiel"));
            EXPECT_EQ(m->nachweise_offen[0].grund, dos_to_qstring(c.grund));
            EXPECT_EQ(m->max_ausnutzung, 0.0);
        } else {
            const double k = std::sqrt(0.9 * c.kmod);
            for (const NW_VM& nw : s.nw_vm) {
                EXPECT_NEAR(nw.kmod_blech, c.kmod, 1e-12);
                for (const NW_VM_LK& lk : nw.vm) {
                    EXPECT_NE(lk.fehler, NW_VM_KEIN_KMOD);
                    EXPECT_NEAR(lk.ergebnis->kmod_a, k, 1e-12);
                    EXPECT_NEAR(lk.ergebnis->kmod_b, k, 1e-12);
                }
            }
            EXPECT_NE(s.nw_vm_max.fehler, NW_VM_KEIN_KMOD);
        }
    }
}

// OSB 3 of 15 mm in service class 2, short-term action: k_mod 0.70, so the
// joint takes sqrt(0.9 * 0.70) = 0.793725. Bolt M12 in double shear, plate
// outside (EN 1995-1-1 8.2.2, embedment at d + 1 = 13):
//   f_h,1,k = 50 * 13^-0.6 * 15^0.2 = 50 * 0.214601 * 1.718772 = 18.4426
//   (8.41 for bolts in OSB), f_h,2,k = 24.969 (post along the grain);
//   (g) f_h,1 t1 d = 18.4426 * 15 * 12 = 3319.67 N governs
//   ((h) 20973.96, (j) 4432.2, (k) 6819.8);
//   F_v,Rd = 0.793725 * 3319.67 / 1.3 = 2026.85 N per shear plane,
//   position with two planes 4053.70 N.
// 10 kN along the post: 2500 N per bolt; U_F,v = 2500 / 4053.70 = 0.61672,
// U_n,ef = 2500 * 2 / (1.469548 * 4053.70) = 0.83933.
TEST(FastenerCheck, PanelPlateWithItsKmodKeepsItsUtilisation)
{
    AnnexModus annex(Modus::EC_NAD);
    auto m = modell();
    KARN07_BLECH& b = m->knoten.blech;
    b.material = 4;
    b.guete = 1;
    b.nkl = 2;
    b.t = 15.0;
    gruppe(*m, GRUPPE_2X2, {{10000.0, 0.0, 0.0}});
    m->lasten[0].klasse = KLED_KURZ;
    KARN07_STAB& s = m->knoten.stab[STIEL];
    Cal_Nw_Verbindungsmittel(*m, s);
    ASSERT_EQ(s.nw_vm.size(), 1u);
    EXPECT_NEAR(s.nw_vm[0].kmod_blech, 0.70, 1e-12);
    const NW_VM_LK& lk = s.nw_vm[0].vm[0];
    EXPECT_EQ(lk.fehler, 0);
    EXPECT_NEAR(lk.ergebnis->fh1_k, 18.4426, 1e-3);
    EXPECT_NEAR(lk.ergebnis->fv_rk, 3319.67, 0.05);
    EXPECT_NEAR(lk.fv_rd, 4053.70, 0.1);
    EXPECT_NEAR(lk.ausnutzung_fv, 0.61672, 1e-4);
    EXPECT_NEAR(lk.ausnutzung_n_ef, 0.83933, 1e-4);
    EXPECT_EQ(s.nw_vm_max.fehler, 0);
    EXPECT_NEAR(s.nw_vm_max.max_ausnutzung, 0.83933, 1e-4);
}

// A fastener that the design rules reject must not drop out of the maxima:
// the member fails with the rules' message and the node is not green.
TEST(FastenerCheck, RejectedFastenerFailsTheMemberAndTheNode)
{
    AnnexModus annex(Modus::EC_NAD);
    struct Case {
        const char* name;
        int art;          // member material
        int anschlusstyp;
        double t;         // member thickness
        int code;
        const char* meldung; // null: the rules' own text of the code
    } cases[] = {
        // A steel member between steel plates.
        {"stahl", 12, 1, 140.0, 12, "Stahl-Stahl-Verbindungen k\x94" "nnen nicht nachgewiesen werden"},
        // Flush plates of 8 mm on both sides of a 16 mm member leave no
        // timber: 16 - 2 * 8 = 0.
        {"keine dicke", 0, 2, 16.0, VM_FEHLER_DICKE_KMOD, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = modell();
        KARN07_STAB& s = m->knoten.stab[STIEL];
        s.art = c.art;
        s.t = c.t;
        m->knoten.blech.anschlusstyp = c.anschlusstyp;
        gruppe(*m, GRUPPE_2X2, {{1000.0, 0.0, 0.0}, {1000.0, 0.0, 0.0}});
        for (int k : {GURT_LINKS, GURT_RECHTS, DIAGONALE_LINKS, DIAGONALE_RECHTS})
            m->knoten.stab[k].vorhanden = 0;
        m->nw_verbindungsmittel = 1;
        m->nw_staebe = 0;
        m->nw_blech = 0;
        s.nw_vm_max.vm_index = 3; // from an earlier run
        s.nw_vm_max.lk_index = 1;
        EXPECT_EQ(Cal_Nachweise_Modell(*m, 1), 0);

        // The group forces of the driver's run were the ones built above
        // (the driver itself does not rebuild them).
        ASSERT_EQ(s.nw_vm.size(), 2u);
        for (const NW_VM& nw : s.nw_vm) {
            for (const NW_VM_LK& lk : nw.vm) {
                EXPECT_EQ(lk.fehler, c.code);
                EXPECT_EQ(lk.ausnutzung, -1.0);
            }
            EXPECT_EQ(nw.vm_index, 0);
            EXPECT_EQ(nw.max_ausnutzung, NW_VM_ABGELEHNT);
        }
        EXPECT_EQ(s.nw_vm_max.fehler, c.code);
        const char* text = vm_fehlertext(c.code);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(s.nw_vm_max.meldung, c.meldung ? c.meldung : text);
        EXPECT_FALSE(s.nw_vm_max.meldung.empty());
        EXPECT_EQ(s.nw_vm_max.vm_index, 0);
        EXPECT_EQ(s.nw_vm_max.lk_index, 0);
        EXPECT_EQ(s.nw_vm_max.max_ausnutzung, NW_VM_ABGELEHNT);
        // The check could not be carried out: it stands among the checks
        // not carried out with the rules' reason, not as a utilisation.
        EXPECT_TRUE(m->nachweise.isEmpty());
        ASSERT_EQ(m->nachweise_offen.size(), 1u);
        EXPECT_EQ(m->nachweise_offen[0].name, QStringLiteral("Verbindungsmittel Stiel"));
        EXPECT_EQ(m->nachweise_offen[0].grund, dos_to_qstring(s.nw_vm_max.meldung.c_str()));
        EXPECT_EQ(m->nachweise_offen[0].stelle, 0);
        EXPECT_EQ(m->max_ausnutzung, 0.0);
    }
}

TEST(FastenerCheck, ALaterValidRunClearsTheFailure)
{
    AnnexModus annex(Modus::EC_NAD);
    // The first rejection governs, even before a combination with a large
    // force.
    auto m = modell();
    KARN07_STAB& s = m->knoten.stab[STIEL];
    s.art = 12;
    gruppe(*m, GRUPPE_2X2, {{0.0, 0.0, 0.0}, {9.0e6, 0.0, 0.0}});
    Cal_Nw_Verbindungsmittel(*m, s);
    EXPECT_EQ(s.nw_vm_max.lk_index, 0);
    EXPECT_EQ(s.nw_vm_max.vm_index, 0);
    EXPECT_EQ(s.nw_vm_max.fehler, 12);

    // A later valid run clears the failure.
    s.art = 0;
    set_vm_teile(s, m->knoten.blech);
    Cal_Nw_Verbindungsmittel(*m, s);
    EXPECT_EQ(s.nw_vm_max.fehler, 0);
    EXPECT_TRUE(s.nw_vm_max.meldung.empty());
    EXPECT_EQ(s.nw_vm_max.lk_index, 1);
    // 9000 kN on four bolts: 2.25e6 / 11658.70 * 2 / 1.469548 = 262.65.
    EXPECT_NEAR(s.nw_vm_max.max_ausnutzung, 2.25e6 * 2.0 / (N_EF_0 * 2 * FV_RD_EBENE), 1e-2);
}

TEST(FastenerCheck, UnloadedGroupKeepsTheEarlierIndices)
{
    AnnexModus annex(Modus::EC_NAD);
    // Only a utilisation above 0 moves the governing record; the indices
    // of the last run stay until then.
    auto m = modell();
    gruppe(*m, GRUPPE_2X2, {{0.0, 0.0, 0.0}});
    KARN07_STAB& s = m->knoten.stab[STIEL];
    s.nw_vm_max.vm_index = 3;
    s.nw_vm_max.lk_index = 7;
    s.nw_vm_max.max_ausnutzung = 0.4;
    const int vorher = m->anzahl_nachweise;
    Cal_Nw_Verbindungsmittel(*m, s);
    EXPECT_EQ(m->anzahl_nachweise, vorher + 1);
    EXPECT_EQ(s.nw_vm_max.max_ausnutzung, 0.0);
    EXPECT_EQ(s.nw_vm_max.vm_index, 3);
    EXPECT_EQ(s.nw_vm_max.lk_index, 7);
    EXPECT_EQ(s.nw_vm[0].vm_index, -1);
    EXPECT_GT(s.nw_vm[0].vm[0].fv_rd, 0.0);

    // A group without load combinations leaves an empty list.
    s.vm_gruppe.kraefte.clear();
    Cal_Nw_Verbindungsmittel(*m, s);
    EXPECT_TRUE(s.nw_vm.empty());
}

TEST(FastenerCheck, NailsFromBothSidesNeedFourDiametersOfOverlap)
{
    AnnexModus annex(Modus::EC_NAD);
    // Nails d = 4 through an 8 mm plate into 140 mm of timber: their points
    // stay 4 d = 16 apart when 16 <= 140 - (l - 8), i.e. l <= 132.
    struct Case {
        double laenge;
        int bleibt;
    } cases[] = {{100.0, 1}, {132.0, 1}, {140.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.laenge);
        auto m = modell();
        KARN07_STAB& s = m->knoten.stab[STIEL];
        s.vm.typ = 0;
        s.vm.d = s.vm.d1 = s.vm.d_blech = 4.0;
        s.vm.laenge = c.laenge;
        s.nicht_wechselseitig = 1;
        gruppe(*m, GRUPPE_2X2, {{1000.0, 0.0, 0.0}});
        Cal_Nw_Verbindungsmittel(*m, s);
        EXPECT_EQ(s.nicht_wechselseitig, c.bleibt);
    }
}

} // namespace
