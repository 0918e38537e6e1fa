#include "verification/verifikation.h"

#include "annex/nad.h"
#include "connection/vmergebnis.h"
#include "connection/vmregeln.h"
#include "model/projektdatei.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

// The full check of the shipped example component: plausibility check and
// calculation of examples/knoten1/work/POS1_01.inp under the German annex.
//
// The node: a chord in two segments rising 8 degrees to either side (the
// right one stored as 180 - 8 = 172), a post at 90 degrees and two
// diagonals at 50 degrees, all C24 and 140 mm thick (chord 200, post and
// diagonals 160 wide); steel plates S235 of 8 mm outside on both sides;
// 2 x 2 bolts M12 (S235, f_u,k = 360) per member, a1 = 60 along the
// member, a2 = 48 across; two load combinations of normal forces in
// equilibrium (tests/model/example_test.cpp works them out), "kurz" with
// k_mod 0.9 and "sehr kurz" with k_mod 1.1 (EN 1995-1-1 Table 3.1, solid
// timber, service class 1).
//
// Hand values of one bolt (EN 1995-1-1 8.2.3, 8.5.1.1), force along the
// grain:
//   embedment of an ordinary bolt at d + 1 = 13:
//     f_h,0,k = 0.082 (1 - 0.01 * 13) 350 = 24.969 N/mm2;
//   yield moment M_y,Rk = 0.3 * 360 * 12^2.6 = 69070.88 Nmm;
//   plate 8 mm between 0.5 d = 6 and d = 12, interpolated with k = 1/3:
//     thin plate, mode (8.13 g): 1.15 sqrt(2 * 69070.88 * 24.969 * 12)
//       = 7398.63 (below 0.5 f_h t2 d = 0.5 * 24.969 * 140 * 12 = 20973.96),
//     thick plate, mode (8.13 k): 2.3 sqrt(69070.88 * 24.969 * 12)
//       = 10463.25,
//     F_v,Rk = 7398.63 + (10463.25 - 7398.63) / 3 = 8420.17 N per plane;
//   two shear planes per bolt; gamma_M = 1.3:
//     k_mod 0.9: F_v,Rd = 2 * 0.9 * 8420.17 / 1.3 = 11658.70 N,
//     k_mod 1.1: F_v,Rd = 2 * 1.1 * 8420.17 / 1.3 = 14249.52 N;
//   effective number of the two bolts of a row (8.34), a1 = 60:
//     n_ef = 2^0.9 (60 / (13 * 12))^(1/4) = 1.866066 * 0.787511 = 1.469548.
// With only a normal force and the group centroid on the member axis every
// bolt carries N / 4 along the grain, and the row check governs:
//   U = (N / 4) * 2 / (n_ef F_v,Rd) > U_F,v = (N / 4) / F_v,Rd,
//   n_ef F_v,Rd = 1.469548 * 11658.70 = 17133.01 (k_mod 0.9),
//                 1.469548 * 14249.52 = 20940.35 (k_mod 1.1).

namespace {

std::string quelle(const char* rel)
{
    return std::string(KARN07_SOURCE_DIR) + "/" + rel;
}

class Beispiel : public testing::Test {
protected:
    std::unique_ptr<KARN07_MODELL> m{new KARN07_MODELL};

    void SetUp() override
    {
        // The environment the desktop would give the example: its DATA
        // folder holds the annex files.
        setenv("DATA", quelle("examples/knoten1/DATA").c_str(), 1);
        setenv("DRAM", quelle("examples/knoten1/DRAM").c_str(), 1);
        setenv("EXEC", quelle("examples/knoten1/EXEC").c_str(), 1);
        setenv("NUV_PRIVAT_DATAPATH", quelle("examples/knoten1/DATA/7r-krn07").c_str(), 1);
        Init_Model_Defaults(*m);
        int zeile = 0;
        ASSERT_EQ(Read_Project_File(*m, quelle("examples/knoten1/work/POS1_01.inp").c_str(),
                                    &zeile),
                  PROJEKT_GELESEN)
            << zeile;
        ASSERT_NE(ec5_params, nullptr);
        ASSERT_EQ(ec5_params->na_deutschland, 1);
    }
    void TearDown() override
    {
        for (const char* v : {"DATA", "DRAM", "EXEC", "NUV_PRIVAT_DATAPATH"})
            unsetenv(v);
    }
};

// The layout of the example fits: every member carries its four bolts, the
// groups lie on the member axes (so normal forces give no moment at the
// bolts) and the results are cleared for the next calculation.
TEST_F(Beispiel, ExampleLayoutPassesThePlausibilityCheck)
{
    m->ergebnisse_gueltig = 1;
    std::string text;
    ASSERT_EQ(Check_Nachweise_Modell(*m, &text), 0) << text;
    EXPECT_EQ(text, "");
    const KARN07_STAB* s = m->knoten.stab;
    // Member directions: chord parts (-cos 8, sin 8) and (cos 8, sin 8),
    // post (0, 1), diagonals (-cos 50, sin 50) and (cos 50, sin 50).
    const double PI = 3.14159265358979323846;
    const double richtung[5] = {180.0 - 8.0, 8.0, 90.0, 180.0 - 50.0, 50.0};
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        const VM_GRUPPE& g = s[k].vm_gruppe;
        ASSERT_EQ(g.positionen.size(), 4u) << k;
        const double ux = std::cos(richtung[k] * PI / 180.0), uy = std::sin(richtung[k] * PI / 180.0);
        // Centroid on the axis: its distance across the axis is zero.
        EXPECT_NEAR(g.xs * uy - g.ys * ux, 0.0, 1e-6) << k;
        // The post's grid is square to its axis: rows at x = +-a2/2 = +-24,
        // columns at the hand-set a3 = 200 and a3 + a1 = 260.
        if (k == STIEL) {
            EXPECT_NEAR(g.xs, 0.0, 1e-9);
            EXPECT_NEAR(g.ys, 230.0, 1e-9);
            for (const VM_POSITION& p : g.positionen) {
                EXPECT_NEAR(std::fabs(p.x), 24.0, 1e-9);
                EXPECT_TRUE(std::fabs(p.y - 200.0) < 1e-9 || std::fabs(p.y - 260.0) < 1e-9) << p.y;
            }
        }
    }
    // The diagonals: first column at a3 = 300 along the axis, second at
    // 360; centroid at 330 (cos 50, sin 50) = (212.120, 252.795) mirrored.
    EXPECT_NEAR(s[DIAGONALE_RECHTS].vm_gruppe.xs, 212.120, 1e-3);
    EXPECT_NEAR(s[DIAGONALE_RECHTS].vm_gruppe.ys, 252.795, 1e-3);
    EXPECT_NEAR(s[DIAGONALE_LINKS].vm_gruppe.xs, -212.120, 1e-3);
    EXPECT_EQ(m->ergebnisse_gueltig, 1); // nothing was wrong: results stay
}

// The faults the example used to have, put back by hand: the right chord
// stored at 8 degrees (its frame at 180 - 8 = 172 degrees lands on the left
// chord's side), and post and diagonals of the old widths 140 and 120, which
// leave 70 - 4 d = 22 and 60 - 48 = 12 mm off the axis for rows at a2 / 2 =
// 24.
TEST_F(Beispiel, MisplacedMembersAreRejectedByThePlausibilityCheck)
{
    KARN07_STAB* s = m->knoten.stab;
    s[GURT_RECHTS].winkel = 8.0;
    s[STIEL].b = 140.0;
    s[DIAGONALE_LINKS].b = 120.0;
    s[DIAGONALE_RECHTS].b = 120.0;
    m->ergebnisse_gueltig = 1;
    std::string text;
    EXPECT_EQ(Check_Nachweise_Modell(*m, &text), 4);
    EXPECT_EQ(text, "Fehler! zu wenig Verbindungsmittel in Gurt rechts\n"
                    "Fehler! zu wenig Verbindungsmittel im Stiel\n"
                    "Fehler! zu wenig Verbindungsmittel in Diagonale links\n"
                    "Fehler! zu wenig Verbindungsmittel in Diagonale rechts\n");
    EXPECT_EQ(m->ergebnisse_gueltig, 0);
    EXPECT_EQ(s[GURT_LINKS].vm_gruppe.positionen.size(), 4u);
}

// The whole calculation without the plate (which needs the solver, see
// e2e_plavex_test.cpp): every member's fastener check against the hand
// values above, the list of checks, the maximum and the validity of the
// results until the next edit.
TEST_F(Beispiel, FastenerUtilisationsMatchTheHandCalculation)
{
    ASSERT_EQ(m->methode, 1);
    ASSERT_EQ(m->lasten.size(), 2u);
    ASSERT_EQ(m->knoten.blech.anschlusstyp, 1);
    KARN07_STAB* s = m->knoten.stab;
    m->nw_verbindungsmittel = 1;
    m->nw_staebe = 1;
    m->nw_blech = 0;
    m->ergebnisse_gueltig = 0;
    std::string text;
    ASSERT_EQ(Check_Nachweise_Modell(*m, &text), 0) << text;
    ASSERT_EQ(Cal_Nachweise_Modell(*m, 1), 0);
    EXPECT_EQ(m->ergebnisse_gueltig, 1);
    const QString tr = QStringLiteral("Tragf") + QChar(0xE4) + QStringLiteral("higkeit ");
    QStringList liste;
    for (int k = 0; k < ANZAHL_STAEBE; ++k)
        liste << QStringLiteral("Verbindungsmittel ") + s[k].name;
    for (int k = 0; k < ANZAHL_STAEBE; ++k)
        liste << tr + s[k].name;
    EXPECT_EQ(m->nachweise, liste);
    EXPECT_EQ(s[DIAGONALE_RECHTS].name, QStringLiteral("Diagonale rechts"));

    // U = |N| * 1000 / 2 / (n_ef F_v,Rd), U_F,v = |N| * 1000 / 4 / F_v,Rd.
    struct Case {
        int stab;
        int lk;
        double u, u_fv;
        const char* rechnung;
    } faelle[] = {
        {GURT_LINKS, 0, 0.258400, 0.189866, "4427.18 / 17133.01, 2213.59 / 11658.70"},
        {GURT_RECHTS, 0, 0.650868, 0.478241, "11151.34 / 17133.01, 5575.67 / 11658.70"},
        {STIEL, 0, 0.233467, 0.171546, "4000 / 17133.01, 2000 / 11658.70"},
        {DIAGONALE_LINKS, 0, 0.817136, 0.600410, "14000 / 17133.01, 7000 / 11658.70"},
        {DIAGONALE_RECHTS, 0, 0.583668, 0.428864, "10000 / 17133.01, 5000 / 11658.70"},
        {GURT_LINKS, 1, 0.105709, 0.077672, "2213.59 / 20940.35, 1106.79 / 14249.52"},
        {GURT_RECHTS, 1, 0.266264, 0.195644, "5575.67 / 20940.35, 2787.83 / 14249.52"},
        {STIEL, 1, 0.095509, 0.070178, "2000 / 20940.35, 1000 / 14249.52"},
        {DIAGONALE_LINKS, 1, 0.334283, 0.245622, "7000 / 20940.35, 3500 / 14249.52"},
        {DIAGONALE_RECHTS, 1, 0.238773, 0.175445, "5000 / 20940.35, 2500 / 14249.52"},
    };
    for (const Case& c : faelle) {
        const KARN07_STAB& st = s[c.stab];
        ASSERT_EQ(st.nw_vm.size(), 2u) << c.stab;
        const NW_VM& nw = st.nw_vm[size_t(c.lk)];
        ASSERT_EQ(nw.vm.size(), 4u) << c.stab;
        for (const NW_VM_LK& lk : nw.vm) {
            EXPECT_EQ(lk.fehler, 0);
            EXPECT_NEAR(lk.fv_rd, c.lk == 0 ? 11658.70 : 14249.52, 0.02) << c.rechnung;
            EXPECT_NEAR(lk.fv_rk, 2 * 8420.17, 0.02); // two shear planes
            EXPECT_NEAR(lk.n_ef, 1.469548, 1e-6);
            EXPECT_NEAR(lk.ausnutzung, c.u, 2e-6) << c.stab << " " << c.rechnung;
            EXPECT_NEAR(lk.ausnutzung_fv, c.u_fv, 2e-6) << c.stab << " " << c.rechnung;
            EXPECT_EQ(lk.ergebnis->modus_rk, 24); // between thin and thick plate
        }
        EXPECT_NEAR(nw.max_ausnutzung, c.u, 2e-6) << c.stab;
    }
    // Combination 1 governs every member (twice the forces at k_mod 0.9
    // against 1.1).
    const double max_u[5] = {0.258400, 0.650868, 0.233467, 0.817136, 0.583668};
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        EXPECT_EQ(s[k].nw_vm_max.lk_index, 0) << k;
        EXPECT_EQ(s[k].nw_vm_max.fehler, 0) << k;
        EXPECT_NEAR(s[k].nw_vm_max.max_ausnutzung, max_u[k], 2e-6) << k;
    }
    // The timber checks run too; the node's maximum is the left diagonal's
    // fasteners unless a timber check is higher.
    EXPECT_GE(m->max_ausnutzung, 0.817136 - 2e-6);
    EXPECT_LT(m->max_ausnutzung, 1.0);

    // Results stay valid: a second calculation does nothing.
    EXPECT_EQ(Cal_Nachweise_Modell(*m, 1), 1);
    // An edit that fails the plausibility check clears them.
    s[STIEL].b = 140.0;
    EXPECT_EQ(Check_Nachweise_Modell(*m, &text), 1);
    EXPECT_EQ(m->ergebnisse_gueltig, 0);
}

// A listing run names the checks without computing them.
TEST_F(Beispiel, ListingRunNamesTheChecksWithoutComputing)
{
    m->nw_blech = 0;
    m->ergebnisse_gueltig = 0;
    ASSERT_EQ(Check_Nachweise_Modell(*m, nullptr), 0);
    ASSERT_EQ(Cal_Nachweise_Modell(*m, 0), 0);
    EXPECT_EQ(m->nachweise.size(), 10);
    EXPECT_EQ(m->anzahl_nachweise, 10);
    EXPECT_EQ(m->ergebnisse_gueltig, 0);
    EXPECT_TRUE(m->knoten.stab[DIAGONALE_LINKS].nw_vm.empty());
}

} // namespace
