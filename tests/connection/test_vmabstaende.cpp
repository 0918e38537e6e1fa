#include "connection/vmregeln.h"

#include "annexmodus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
constexpr double PI = 3.14159265359;
constexpr double EPS = 1e-3;

double rad(double grad)
{
    return grad * PI / 180.0;
}

struct Abstaende {
    double a1, a2, a3t, a3c, a4t, a4c;
};

struct Case {
    const char* name;
    Modus modus;
    int typ, vorgebohrt, passbolzen, douglasie, mindestdicke_t, art;
    double rho_k, d, d_bolzen, grad, klammer_winkel;
    int tabelle;
    Abstaende soll;
};

void pruefe(const Case& c)
{
    AnnexModus m(c.modus);
    Abstaende ist{-1, -1, -1, -1, -1, -1};
    int t = cal_vm_mindestabstaende(c.typ, c.vorgebohrt, c.passbolzen, c.douglasie,
                                    c.mindestdicke_t, c.art, c.rho_k, c.d, c.d_bolzen,
                                    rad(c.grad), c.klammer_winkel, 0.0, 0.0, &ist.a1, &ist.a2,
                                    &ist.a3t, &ist.a3c, &ist.a4t, &ist.a4c);
    EXPECT_EQ(t, c.tabelle) << c.name;
    EXPECT_NEAR(ist.a1, c.soll.a1, EPS) << c.name << " a1";
    EXPECT_NEAR(ist.a2, c.soll.a2, EPS) << c.name << " a2";
    EXPECT_NEAR(ist.a3t, c.soll.a3t, EPS) << c.name << " a3t";
    EXPECT_NEAR(ist.a3c, c.soll.a3c, EPS) << c.name << " a3c";
    EXPECT_NEAR(ist.a4t, c.soll.a4t, EPS) << c.name << " a4t";
    EXPECT_NEAR(ist.a4c, c.soll.a4c, EPS) << c.name << " a4c";
}
}

TEST(VmAbstaende, Nails)
{
    const Case faelle[] = {
        // EN 1995-1-1 Table 8.2, d = 4, rho_k <= 420, not predrilled, 0 deg:
        // a1 (5+5)4, a2 5*4, a3t (10+5)4, a3c 10*4, a4t 5*4, a4c 5*4.
        {"EC d4", Modus::EC, 0, 0, 0, 0, 0, 0, 350, 4, 4, 0, 90, 2, {40, 20, 60, 40, 20, 20}},
        // 90 deg: a1 5*4, a3t 10*4, a4t (5+2)4.
        {"EC d4 90", Modus::EC, 0, 0, 0, 0, 0, 0, 350, 4, 4, 90, 90, 2, {20, 20, 40, 40, 28, 20}},
        // d = 5: a1 (5+7)5, a4t 5*5 at 0 deg.
        {"EC d5", Modus::EC, 0, 0, 0, 0, 0, 0, 350, 5, 5, 0, 90, 2, {60, 25, 75, 50, 25, 25}},
        // rho_k 450: a1 (7+8)4, a2 7*4, a3t (15+5)4, a3c 15*4, a4 7*4.
        {"EC rho450", Modus::EC, 0, 0, 0, 0, 0, 0, 450, 4, 4, 0, 90, 2, {60, 28, 80, 60, 28, 28}},
        // Predrilled: a1 (4+1)4, a2 3*4, a3t (7+5)4, a3c 7*4, a4 3*4.
        {"EC vorgebohrt", Modus::EC, 0, 1, 0, 0, 0, 0, 350, 4, 4, 0, 90, 2, {20, 12, 48, 28, 12, 12}},
        // DIN, d < 5, not predrilled: a3t (7+5)4, a3c 7*4.
        {"DIN d4", Modus::DIN, 0, 0, 0, 0, 0, 0, 350, 4, 4, 0, 90, 10, {40, 20, 48, 28, 20, 20}},
        // DIN predrilled: a1 (3+2)4, a2 3*4.
        {"DIN vorgebohrt", Modus::DIN, 0, 1, 0, 0, 0, 0, 350, 4, 4, 0, 90, 10, {20, 12, 48, 28, 12, 12}},
        // Steel plate: a1, a2 x 0.7 (8.3.1.4): 28, 14.
        {"EC Stahl", Modus::EC, 0, 0, 0, 0, 0, 12, 350, 4, 4, 0, 90, 2, {28, 14, 60, 40, 20, 20}},
        // DIN steel plate: a1 = max(0.5*40, 5*4) = 20, a2 stays.
        {"DIN Stahl", Modus::DIN, 0, 0, 0, 0, 0, 16, 350, 4, 4, 0, 90, 10, {20, 20, 48, 28, 20, 20}},
        // Panel (OSB) to timber: a1, a2 x 0.85: 34, 17.
        {"EC OSB", Modus::EC, 0, 0, 0, 0, 0, 4, 350, 4, 4, 0, 90, 2, {34, 17, 60, 40, 20, 20}},
        // Gypsum board, rho_k 450: a1 = 10*4 then x 0.85 = 34, a2 28*0.85 = 23.8.
        {"EC Gipskarton", Modus::EC, 0, 0, 0, 0, 0, 5, 450, 4, 4, 0, 90, 2, {34, 23.8, 80, 60, 28, 28}},
        // German annex, rho_k 450, OSB: a4c = 3*4; a1, a2 x 0.85: 51, 23.8.
        {"NAD OSB", Modus::EC_NAD, 0, 0, 0, 0, 0, 4, 450, 4, 4, 0, 90, 2, {51, 23.8, 80, 60, 28, 12}},
        // Larger edge distances of the 7 d rule: a4 = 10*4.
        {"EC 7d", Modus::EC, 0, 0, 0, 0, 1, 0, 350, 4, 4, 0, 90, 2, {40, 20, 60, 40, 40, 40}},
        {"EC 7d rho450", Modus::EC, 0, 0, 0, 0, 1, 0, 450, 4, 4, 0, 90, 2, {60, 28, 80, 60, 56, 56}},
        // Kerto-S: undrilled values even when drilled, no panel factor.
        {"EC Kerto-S", Modus::EC, 0, 1, 0, 0, 0, 10, 350, 4, 4, 0, 90, 2, {40, 20, 60, 40, 20, 20}},
        // Kerto-Q: a1 (5+2)4, a2 5*4, a3t (4+3)4, a3c 5*4, a4t 3*4, a4c 3*4.
        {"DIN Kerto-Q", Modus::DIN, 0, 0, 0, 0, 0, 11, 350, 4, 4, 0, 90, 10, {28, 20, 28, 20, 12, 12}},
        // A thin wood screw takes the predrilled nail values (d = 5):
        // a1 5*5, a2 3*5, a3t 12*5, a3c 7*5, a4t (3+4*0)5, a4c 3*5.
        {"EC Schraube d5", Modus::EC, 5, 0, 0, 0, 0, 0, 350, 5, 5, 0, 90, 2, {25, 15, 60, 35, 15, 15}},
        {"EC ASSY d5", Modus::EC, 43, 0, 0, 0, 0, 0, 350, 5, 5, 0, 90, 2, {25, 15, 60, 35, 15, 15}},
        // Simpson CSA of 5 mm: the spacings of d = 4; with Douglas fir a1
        // and a3 x 1.5: 60, 90, 60.
        {"EC CSA", Modus::EC, 46, 0, 0, 0, 0, 0, 350, 5, 5, 0, 90, 2, {40, 20, 60, 40, 20, 20}},
        {"EC CSA Douglasie", Modus::EC, 46, 0, 0, 1, 0, 0, 350, 5, 5, 0, 90, 2, {60, 20, 90, 60, 20, 20}},
        // User SPAX d = 8 undrilled: a3t = a3c = 15*8; a1 (5+7)8, a2 5*8, a4 5*8.
        {"EC SPAX d8", Modus::EC, 44, 0, 0, 0, 0, 0, 350, 8, 8, 0, 90, 2, {96, 40, 120, 120, 40, 40}},
        // Drilled: Douglas fir has no effect.
        {"EC SPAX d8 vb", Modus::EC, 44, 1, 0, 1, 0, 0, 350, 8, 8, 0, 90, 2, {40, 24, 96, 56, 24, 24}},
    };
    for (const Case& c : faelle)
        pruefe(c);
}

TEST(VmAbstaende, Staples)
{
    const Case faelle[] = {
        // EN 1995-1-1 Table 8.3, d = 2, crown at 90 deg: a1 (10+5)2, a2 15*2,
        // a3t (15+5)2, a3c 15*2, a4t 15*2, a4c 10*2.
        {"EC 90", Modus::EC, 1, 0, 0, 0, 0, 0, 350, 2, 2, 0, 90, 3, {30, 30, 40, 30, 30, 20}},
        // Crown below 30 deg: a1 (15+5)2.
        {"EC 20", Modus::EC, 1, 0, 0, 0, 0, 0, 350, 2, 2, 0, 20, 3, {40, 30, 40, 30, 30, 20}},
        // Panel: a1, a2 x 0.85.
        {"EC OSB", Modus::EC, 1, 0, 0, 0, 0, 4, 350, 2, 2, 0, 90, 3, {25.5, 25.5, 40, 30, 30, 20}},
        // DIN crown 90: a2 (5+10)2, a4t (10+0)2, a4c (5+5)2.
        {"DIN 90", Modus::DIN, 1, 0, 0, 0, 0, 0, 350, 2, 2, 0, 90, 13, {30, 30, 40, 30, 20, 20}},
        // DIN crown 20: a2 10*2, a4c (5 + 5 sin 20) 2 = 13.420.
        {"DIN 20", Modus::DIN, 1, 0, 0, 0, 0, 0, 350, 2, 2, 0, 20, 13, {40, 20, 40, 30, 20, 13.4202}},
    };
    for (const Case& c : faelle)
        pruefe(c);
}

TEST(VmAbstaende, BoltsOverTheAngleRanges)
{
    // EN 1995-1-1 Table 8.4, d = 12: a1 (4 + |cos|)12, a2 48, a3t max(84, 80),
    // a4t max((2 + 2 sin theta)12, 36), a4c 36; a3c 48 within 30 deg of the
    // grain and on the far side of 150 to 210 deg, (1 + 6 sin alpha) 12
    // where the force runs across the unloaded end.
    const Case faelle[] = {
        {"0", Modus::EC, 30, 0, 0, 0, 0, 0, 350, 12, 12, 0, 90, 4, {60, 48, 84, 48, 36, 36}},
        // 30: a1 (4 + 0.86603)12 = 58.392, a3c 4d, a4t (2 + 1)12 = 36.
        {"30", Modus::EC, 30, 0, 0, 0, 0, 0, 350, 12, 12, 30, 90, 4, {58.3923, 48, 84, 48, 36, 36}},
        // 30.01: (1 + 6 sin 30.01) 12 = 48.0109: no jump.
        {"30.01", Modus::EC, 30, 0, 0, 0, 0, 0, 350, 12, 12, 30.01, 90, 4, {58.3913, 48, 84, 48.0109, 36.0036, 36}},
        // 45: (1 + 6*0.70711) 12 = 62.912; a4t (2 + 1.41421)12 = 40.971.
        {"45", Modus::EC, 30, 0, 0, 0, 0, 0, 350, 12, 12, 45, 90, 4, {56.4853, 48, 84, 62.9117, 40.9706, 36}},
        // Both sides of 60: (1 + 6 sin 60) 12 = 74.354 on either side (59.99:
        // 74.348); a4t (2 + 2 sin 60)12 = 44.785.
        {"59.99", Modus::EC, 30, 0, 0, 0, 0, 0, 350, 12, 12, 59.99, 90, 4, {54.0018, 48, 84, 74.3475, 44.7825, 36}},
        {"60", Modus::EC, 30, 0, 0, 0, 0, 0, 350, 12, 12, 60, 90, 4, {54, 48, 84, 74.3538, 44.7846, 36}},
        // 75: (1 + 6*0.96593) 12 = 81.547, i.e. 6.8 d; a4t (2 + 1.93185)12 = 47.182.
        {"75", Modus::EC, 30, 0, 0, 0, 0, 0, 350, 12, 12, 75, 90, 4, {51.1058, 48, 84, 81.5467, 47.1822, 36}},
        // Both sides of 90: 7 d.
        {"89.99", Modus::EC, 30, 0, 0, 0, 0, 0, 350, 12, 12, 89.99, 90, 4, {48.0021, 48, 84, 84, 48, 36}},
        {"90", Modus::EC, 30, 0, 0, 0, 0, 0, 350, 12, 12, 90, 90, 4, {48, 48, 84, 84, 48, 36}},
        // 120: alpha 60: 74.354.
        {"120", Modus::EC, 30, 0, 0, 0, 0, 0, 350, 12, 12, 120, 90, 4, {54, 48, 84, 74.3538, 44.7846, 36}},
        // Both sides of 150: 48.0109 and 48.
        {"149.99", Modus::EC, 30, 0, 0, 0, 0, 0, 350, 12, 12, 149.99, 90, 4, {58.3913, 48, 84, 48.0109, 36.0036, 36}},
        {"150", Modus::EC, 30, 0, 0, 0, 0, 0, 350, 12, 12, 150, 90, 4, {58.3923, 48, 84, 48, 36, 36}},
        // Both sides of 210: 48 and (1 + 6 sin 30) 12 = 48.
        {"209.99", Modus::EC, 30, 0, 0, 0, 0, 0, 350, 12, 12, 209.99, 90, 4, {58.3933, 48, 84, 48, 36, 36}},
        // 240: 74.354; the loaded edge lies opposite: a4t 3 d.
        {"240", Modus::EC, 30, 0, 0, 0, 0, 0, 350, 12, 12, 240, 90, 4, {54, 48, 84, 74.3538, 36, 36}},
        // Both sides of 270: 7 d, then 4 d (the loaded end).
        {"269.99", Modus::EC, 30, 0, 0, 0, 0, 0, 350, 12, 12, 269.99, 90, 4, {48.0021, 48, 84, 84, 36, 36}},
        {"270", Modus::EC, 30, 0, 0, 0, 0, 0, 350, 12, 12, 270, 90, 4, {48, 48, 84, 48, 36, 36}},
        // -120 deg is the direction of 240 deg.
        {"-120", Modus::EC, 30, 0, 0, 0, 0, 0, 350, 12, 12, -120, 90, 4, {54, 48, 84, 74.3538, 36, 36}},
        // A wood screw of 8 mm is a bolt: a3t max(56, 80).
        {"Schraube d8", Modus::EC, 5, 0, 0, 0, 0, 0, 350, 8, 8, 0, 90, 4, {40, 32, 80, 32, 24, 24}},
        // DIN 1052: a1 max((3+2)12, 48), a3c 4 d at 0 and 7 d sin at 90.
        {"DIN 0", Modus::DIN, 30, 0, 0, 0, 0, 0, 350, 12, 12, 0, 90, 9, {60, 48, 84, 48, 36, 36}},
        {"DIN 90", Modus::DIN, 30, 0, 0, 0, 0, 0, 350, 12, 12, 90, 90, 9, {48, 48, 84, 84, 36, 36}},
        // DIN 20 deg: 7 sin 20 = 2.394 < 3: 4 d; a1 (3 + 2*0.93969)12 = 58.553.
        {"DIN 20", Modus::DIN, 30, 0, 0, 0, 0, 0, 350, 12, 12, 20, 90, 9, {58.5526, 48, 84, 48, 36, 36}},
        // DIN 30 deg: 7 * 0.5 = 3.5 > 3: 7*12*0.5 = 42.
        {"DIN 30", Modus::DIN, 30, 0, 0, 0, 0, 0, 350, 12, 12, 30, 90, 9, {56.7846, 48, 84, 42, 36, 36}},
        // Kerto-S: a1 (4 + 3)12, a3t max(84, 105).
        {"Kerto-S", Modus::EC, 30, 0, 0, 0, 0, 10, 350, 12, 12, 0, 90, 4, {84, 48, 105, 48, 36, 36}},
        {"Kerto-Q", Modus::DIN, 30, 0, 0, 0, 0, 11, 350, 12, 12, 0, 90, 9, {48, 48, 60, 48, 36, 36}},
    };
    for (const Case& c : faelle)
        pruefe(c);
}

TEST(VmAbstaende, DowelsOverTheAngleRanges)
{
    // Dowels, d = 12: a1 (3 + 2 |cos|)12, a2 36, a3t max(84, 80), a4 as bolts;
    // a3c of the direction mirrored onto the unloaded end (below 90 deg
    // raised by 180): a3t sin alpha across the end, max(3.5 d, 40) = 42
    // straight behind it.
    const Case faelle[] = {
        {"0", Modus::EC, 29, 0, 0, 0, 0, 0, 350, 12, 12, 0, 90, 5, {60, 36, 84, 42, 36, 36}},
        // 30 -> 210: 84 * 0.5 = 42.
        {"30", Modus::EC, 29, 0, 0, 0, 0, 0, 350, 12, 12, 30, 90, 5, {56.7846, 36, 84, 42, 36, 36}},
        {"90", Modus::EC, 29, 0, 0, 0, 0, 0, 350, 12, 12, 90, 90, 5, {36, 36, 84, 84, 48, 36}},
        // 120: 84 sin 60 = 72.746.
        {"120", Modus::EC, 29, 0, 0, 0, 0, 0, 350, 12, 12, 120, 90, 5, {48, 36, 84, 72.7461, 44.7846, 36}},
        {"180", Modus::EC, 29, 0, 0, 0, 0, 0, 350, 12, 12, 180, 90, 5, {60, 36, 84, 42, 36, 36}},
        // 300 is -60, mirrored to 120: 84 sin 60 = 72.746.
        {"300", Modus::EC, 29, 0, 0, 0, 0, 0, 350, 12, 12, 300, 90, 5, {48, 36, 84, 72.7461, 36, 36}},
        // Negative angles are mirrored as the positive ones: d = 16 at -45.6
        // -> 134.4: a3t max(112, 80) = 112, a3c 112 sin 45.6 = 112 * 0.71447
        // = 80.021; a1 (3 + 2 * 0.69966)16 = 70.389; a4t 3 d (sin -45.6 < 0).
        {"d16 -45.6", Modus::EC, 29, 0, 0, 0, 0, 0, 350, 16, 16, -45.6, 90, 5, {70.3892, 48, 112, 80.0209, 48, 48}},
        // +45.6 -> 225.6: the same a3c; a4t (2 + 2 * 0.71447)16 = 54.863.
        {"d16 45.6", Modus::EC, 29, 0, 0, 0, 0, 0, 350, 16, 16, 45.6, 90, 5, {70.3892, 48, 112, 80.0209, 54.8631, 48}},
        // 120: 112 sin 60 = 96.995; a1 (3 + 1)16; a4t (2 + 1.73205)16 = 59.713.
        {"d16 120", Modus::EC_NAD, 29, 0, 0, 0, 0, 0, 350, 16, 16, 120, 90, 5, {64, 48, 112, 96.9948, 59.7128, 48}},
        // d = 12 at -33 -> 147: 84 sin 33 = 84 * 0.54464 = 45.750; a1 (3 + 2 *
        // 0.83867)12 = 56.128.
        {"d12 -33", Modus::EC_NAD, 29, 0, 0, 0, 0, 0, 350, 12, 12, -33, 90, 5, {56.1281, 36, 84, 45.7497, 36, 36}},
        // A fitted wood screw of 8 mm is a dowel: a3c max(28, 40).
        {"Passschraube", Modus::EC, 5, 0, 1, 0, 0, 0, 350, 8, 8, 0, 90, 5, {40, 24, 80, 40, 24, 24}},
        // DIN: a3c max(7 d sin, 3 d).
        {"DIN 0", Modus::DIN, 29, 0, 0, 0, 0, 0, 350, 12, 12, 0, 90, 8, {60, 36, 84, 36, 36, 36}},
        {"DIN 90", Modus::DIN, 29, 0, 0, 0, 0, 0, 350, 12, 12, 90, 90, 8, {36, 36, 84, 84, 36, 36}},
        // Kerto-S dowel at 0: a3c 3 d; Kerto-Q: a1 (3+1)12, a3t max(48, 60),
        // a3c (3 + 0)12.
        {"Kerto-S", Modus::EC, 29, 0, 0, 0, 0, 10, 350, 12, 12, 0, 90, 4, {84, 48, 105, 36, 36, 36}},
        {"Kerto-S 90", Modus::EC, 29, 0, 0, 0, 0, 10, 350, 12, 12, 90, 90, 4, {48, 48, 105, 105, 48, 36}},
        {"Kerto-Q", Modus::EC, 29, 0, 0, 0, 0, 11, 350, 12, 12, 0, 90, 4, {48, 36, 60, 36, 36, 36}},
    };
    for (const Case& c : faelle)
        pruefe(c);
}

TEST(VmAbstaende, ConnectorsTakeTheLargerOfConnectorAndBolt)
{
    const Case faelle[] = {
        // Ring connector A1, d_c = 65 with a bolt M12, 0 deg: a1 2.0*65 = 130
        // (bolt 60), a2 1.2*65 = 78 (48), a3t 130 (84), a3c 78 (48), a4t
        // 0.6*65 = 39 (36), a4c 39 (36).
        {"A1", Modus::EC, 25, 0, 0, 0, 0, 0, 350, 65, 12, 0, 90, 7, {130, 78, 130, 78, 39, 39}},
        // Toothed plate C1, d_c = 50 with M16: a1 1.5*50 = 75 (bolt 80), a2
        // 60 (64), a3t 75 (112), a3c 60 (64), a4t 30 (48), a4c 30 (48).
        {"C1", Modus::EC, 26, 0, 0, 0, 0, 0, 350, 50, 16, 0, 90, 8, {80, 64, 112, 64, 48, 48}},
        // Toothed plate C1, d_c = 95 with M12, 0 deg: a1 (1.2 + 0.3)95 =
        // 142.5 (bolt 60), a2 1.2*95 = 114 (48), loaded end 2.0*95 = 190
        // (84), a3c 1.2*95 = 114 (48), a4t 0.6*95 = 57 (36), a4c 57 (36).
        {"C1 95", Modus::EC, 26, 0, 0, 0, 0, 0, 350, 95, 12, 0, 90, 8, {142.5, 114, 190, 114, 57, 57}},
        // C10, d_c = 50 with M12, 90 deg: a3c (0.4 + 1.6)50 = 100 (bolt 84).
        {"C10 90", Modus::DIN, 28, 0, 0, 0, 0, 0, 350, 50, 12, 90, 90, 21, {60, 60, 100, 100, 40, 36}},
    };
    for (const Case& c : faelle)
        pruefe(c);
}

// The unloaded end of ring, shear-plate and toothed-plate connectors
// (EN 1995-1-1 Tables 8.7 and 8.8): the sine formula where the force runs
// across the end, 90 to 150 and 210 to 270 degrees, 1.2 d_c straight behind
// it from 150 to 210; each the larger of that and the bolt's a3c (Table
// 8.4). The loaded end stays 2.0 d_c.
TEST(VmAbstaende, ConnectorsUnloadedEndOverTheAngleRanges)
{
    struct Ende {
        const char* name;
        Modus modus;
        int typ;
        double dc, d_bolzen, grad, a3t, a3c;
    };
    const Ende faelle[] = {
        // Shear plate B1, d_c = 65, M12: a3t 2.0*65 = 130 (bolt max(84, 80)).
        // 90: (0.4 + 1.6)65 = 130 (bolt 7*12 = 84).
        {"B1 90", Modus::EC, 31, 65, 12, 90, 130, 130},
        // 120 and 240: (0.4 + 1.6 sin 60)65 = 1.78564*65 = 116.067 (bolt
        // (1 + 6 sin 60)12 = 74.354).
        {"B1 120", Modus::EC, 31, 65, 12, 120, 130, 116.0666},
        // 150 to 209: 1.2*65 = 78 (bolt 4*12 = 48).
        {"B1 150", Modus::EC, 31, 65, 12, 150, 130, 78},
        {"B1 165", Modus::EC, 31, 65, 12, 165, 130, 78},
        {"B1 180", Modus::EC, 31, 65, 12, 180, 130, 78},
        {"B1 195", Modus::EC, 31, 65, 12, 195, 130, 78},
        {"B1 209", Modus::EC, 31, 65, 12, 209, 130, 78},
        {"B1 240", Modus::EC, 31, 65, 12, 240, 130, 116.0666},
        // 270: (0.4 + 1.6)65 = 130 (bolt 48).
        {"B1 270", Modus::EC, 31, 65, 12, 270, 130, 130},
        // Both modes alike: 1.2*65 = 78 against the DIN bolt's 4*12 = 48.
        {"B1 180 DIN", Modus::DIN, 31, 65, 12, 180, 130, 78},
        // Toothed plate C2, d_c = 67, M12: a3t 2.0*67 = 134. 90: (0.9 +
        // 0.6)67 = 100.5 (bolt 84).
        {"C2 90", Modus::EC, 32, 67, 12, 90, 134, 100.5},
        // 120 and 240: (0.9 + 0.6 sin 60)67 = 1.41962*67 = 95.114 (bolt 74.354).
        {"C2 120", Modus::EC, 32, 67, 12, 120, 134, 95.1142},
        // 150 to 209: 1.2*67 = 80.4 (bolt 48).
        {"C2 150", Modus::EC, 32, 67, 12, 150, 134, 80.4},
        {"C2 165", Modus::EC, 32, 67, 12, 165, 134, 80.4},
        {"C2 180", Modus::EC, 32, 67, 12, 180, 134, 80.4},
        {"C2 195", Modus::EC, 32, 67, 12, 195, 134, 80.4},
        {"C2 209", Modus::EC, 32, 67, 12, 209, 134, 80.4},
        {"C2 240", Modus::EC, 32, 67, 12, 240, 134, 95.1142},
        {"C2 270", Modus::EC, 32, 67, 12, 270, 134, 100.5},
        // Toothed plate C11, d_c = 80, M16: a3t 2.0*80 = 160 (bolt 112).
        // 90: (0.4 + 1.6)80 = 160 (bolt 7*16 = 112).
        {"C11 90", Modus::EC, 33, 80, 16, 90, 160, 160},
        // 120 and 240: 1.78564*80 = 142.851 (bolt (1 + 6 sin 60)16 = 99.138).
        {"C11 120", Modus::EC, 33, 80, 16, 120, 160, 142.8513},
        // 150 to 209: 1.2*80 = 96 (bolt 4*16 = 64).
        {"C11 150", Modus::EC, 33, 80, 16, 150, 160, 96},
        {"C11 165", Modus::EC, 33, 80, 16, 165, 160, 96},
        {"C11 180", Modus::EC, 33, 80, 16, 180, 160, 96},
        {"C11 195", Modus::EC, 33, 80, 16, 195, 160, 96},
        {"C11 209", Modus::EC, 33, 80, 16, 209, 160, 96},
        {"C11 240", Modus::EC, 33, 80, 16, 240, 160, 142.8513},
        {"C11 270", Modus::EC, 33, 80, 16, 270, 160, 160},
    };
    for (const Ende& c : faelle) {
        AnnexModus m(c.modus);
        double a3t = -1, a3c = -1;
        cal_vm_mindestabstaende(c.typ, 0, 0, 0, 0, 0, 350, c.dc, c.d_bolzen, rad(c.grad), 90, 0, 0,
                                nullptr, nullptr, &a3t, &a3c, nullptr, nullptr);
        EXPECT_NEAR(a3t, c.a3t, EPS) << c.name;
        EXPECT_NEAR(a3c, c.a3c, EPS) << c.name;
    }
}

TEST(VmAbstaende, CodesWithoutRuleWriteNothing)
{
    AnnexModus m(Modus::EC);
    for (int typ : {-2, -1, 47, -5}) {
        double a1 = -7, a4c = -7;
        EXPECT_EQ(cal_vm_mindestabstaende(typ, 0, 0, 0, 0, 0, 350, 4, 4, 0, 90, 0, 0, &a1,
                                          nullptr, nullptr, nullptr, nullptr, &a4c),
                  0);
        EXPECT_EQ(a1, -7);
        EXPECT_EQ(a4c, -7);
    }
    // Null places are skipped.
    double a2 = 0;
    EXPECT_EQ(cal_vm_mindestabstaende(0, 0, 0, 0, 0, 0, 350, 4, 4, 0, 90, 0, 0, nullptr, &a2,
                                      nullptr, nullptr, nullptr, nullptr),
              2);
    EXPECT_DOUBLE_EQ(a2, 20.0);
    // An angle that is no number is taken along the grain and never hangs.
    double a1 = 0;
    cal_vm_mindestabstaende(0, 0, 0, 0, 0, 0, 350, 4, 4, INFINITY, 90, 0, 0, &a1, nullptr,
                            nullptr, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(a1, 40.0);
}

TEST(VmAbstaende, SpaxApprovalSpacings)
{
    SCHRAUBE_PRODUKT p;
    p.d = 6.0;
    struct Case {
        int spitze, vorgebohrt, art;
        int ergebnis_1, ergebnis_2;
    };
    const Case faelle[] = {
        {1, 0, 0, 1, 0}, {2, 0, 2, 1, 1}, {3, 0, -10, 0, 1}, {0, 0, 0, 0, 0},
        {1, 1, 0, 0, 0}, {2, 0, 4, 0, 0},
    };
    for (const Case& c : faelle) {
        p.spitze = c.spitze;
        EXPECT_EQ(cal_vm_abstaende_spax(p, c.vorgebohrt, c.art, 0.0, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, nullptr),
                  c.ergebnis_1);
        EXPECT_EQ(cal_vm_abstaende_spax_spitze(p, c.vorgebohrt, c.art, 0.0, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr),
                  c.ergebnis_2);
    }
    // d = 6 at 90 deg: a1 5*6, a2 (3+1)6, a3 12*6, a4t (3+4)6, a4c 3*6.
    p.spitze = 1;
    double a1, a2, a3t, a3c, a4t, a4c;
    cal_vm_abstaende_spax(p, 0, 0, PI / 2, &a1, &a2, &a3t, &a3c, &a4t, &a4c);
    EXPECT_NEAR(a1, 30, EPS);
    EXPECT_NEAR(a2, 24, EPS);
    EXPECT_NEAR(a3t, 72, EPS);
    EXPECT_NEAR(a3c, 72, EPS);
    EXPECT_NEAR(a4t, 42, EPS);
    EXPECT_NEAR(a4c, 18, EPS);
    // Tip choice 3: a2 2.5*6, a3c 5*6; d = 4: a4t (3 + 2)4.
    p.spitze = 3;
    p.d = 4.0;
    cal_vm_abstaende_spax_spitze(p, 0, 0, PI / 2, &a1, &a2, &a3t, &a3c, &a4t, &a4c);
    EXPECT_NEAR(a2, 10, EPS);
    EXPECT_NEAR(a3c, 20, EPS);
    EXPECT_NEAR(a4t, 20, EPS);
}

TEST(VmAbstaende, SteelPlateDistancesAndBearingFactors)
{
    // M12, d0 = 13: p1 2.2*13 = 28.6, e1 = e2 = 1.2*13 = 15.6, p2 2.4*13 = 31.2.
    double p1, e1, e2, p2;
    cal_blech_mindestabstaende(12, 0, &p1, &e1, &e2, &p2);
    EXPECT_NEAR(p1, 28.6, 1e-9);
    EXPECT_NEAR(e1, 15.6, 1e-9);
    EXPECT_NEAR(e2, 15.6, 1e-9);
    EXPECT_NEAR(p2, 31.2, 1e-9);
    // Fitted: d0 = 12: p1 26.4.
    cal_blech_mindestabstaende(12, 1, &p1, nullptr, nullptr, nullptr);
    EXPECT_NEAR(p1, 26.4, 1e-9);
    // alpha_d = min(28.6/39 - 0.25, 15.6/39) = min(0.48333, 0.4) = 0.4;
    // k1 = min(2.8*1.2 - 1.7, 1.4*2.4 - 1.7, 2.5) = 1.66.
    EXPECT_NEAR(cal_blech_alpha_d(12, 0), 0.4, 1e-9);
    EXPECT_NEAR(cal_blech_k1(12, 0), 1.66, 1e-9);
    double k1 = 0, ad = 0;
    // f = 2.5: 2.5 * 1.66 * 0.4 = 1.66; with d t = 12*10: 199.2.
    EXPECT_NEAR(cal_blech_lochleibung_faktor(12, 0, 2.5, &k1, &ad), 1.66, 1e-9);
    EXPECT_NEAR(k1, 1.66, 1e-9);
    EXPECT_NEAR(ad, 0.4, 1e-9);
    EXPECT_NEAR(cal_blech_lochleibung(12, 2.5, 1, 10, nullptr, nullptr), 199.2, 1e-9);
}

namespace {
struct EindringCase {
    const char* name;
    Modus modus;
    int schnitte;
    double d, l, winkel, t1, t2;
    int ergebnis;
    double l_ef;
    int schnitte_ef;
    std::vector<int> liste1, liste2;
};
}

TEST(VmAbstaende, PenetrationCheck)
{
    const EindringCase faelle[] = {
        // l_x 60, p = 60 - 24 = 36 <= 50, 2*60 > 74: single shear, l_ef 36.
        {"Spitze in 2", Modus::DIN, 1, 4, 60, 90, 24, 50, 1, 36, 1, {86}, {}},
        {"Spitze in 2 zweischnittig", Modus::DIN, 2, 4, 60, 90, 24, 50, 2, 36, 1, {86}, {}},
        // t1 >= l_x: nothing reaches member 2.
        {"zu kurz", Modus::DIN, 1, 4, 60, 90, 60, 50, 0, 60, 0, {}, {84}},
        // At 30 deg l_x = 120 * 0.5 = 60 < t1 = 61.
        {"schraeg", Modus::DIN, 1, 4, 120, 30, 61, 50, 0, 60, 0, {}, {84}},
        // t1 10, t2 50, l 30: p 20, 2*30 = 60 = t1 + t2: case 85, result 2.
        {"kurz in 2", Modus::DIN, 2, 4, 30, 90, 10, 50, 2, 20, 1, {85}, {}},
        // Plain Eurocode, d 6: s_min = d = 6 <= p = 20 < 24: code 8, the shear
        // plane counts; 20 < 8*6: code 137.
        {"EC 4d", Modus::EC, 2, 6, 30, 90, 10, 50, 2, 20, 1, {85, 8, 137}, {}},
        // German annex: s_min = 24 > 20, the plane does not count, no code 8.
        {"NAD 4d", Modus::EC_NAD, 2, 6, 30, 90, 10, 50, 2, 20, 0, {85, 137}, {}},
        // l_x 20, p = 10 <= 12, 2*20 > 22: single shear; p < 4 d = 16: code 8,
        // and below s_min = 16 the plane does not count.
        {"Spitze in 2 knapp", Modus::DIN, 1, 4, 20, 90, 10, 12, 1, 10, 0, {86, 8}, {}},
        // Through member 2, single shear: l_ef = t2 = 30.
        {"durch einschnittig", Modus::DIN, 1, 4, 80, 90, 20, 30, 4, 30, 1, {}, {}},
        // Double shear, q = 60 - 50 = 10 <= 20: result 3, 10 < 16: code 8, 1 plane.
        {"in 3", Modus::DIN, 2, 4, 60, 90, 20, 30, 3, 10, 1, {87, 8}, {}},
        // Double shear, q = 50 > 20: result 4, l_ef = t1 = 20 >= 16: 2 planes.
        {"durch 3", Modus::DIN, 2, 4, 100, 90, 20, 30, 4, 20, 2, {}, {88}},
        // Three shear planes asked: no rule, l_ef = p.
        {"drei", Modus::EC, 3, 4, 100, 90, 20, 30, 0, 80, 0, {}, {}},
    };
    for (const EindringCase& c : faelle) {
        AnnexModus m(c.modus);
        vm_meldungen_zuruecksetzen();
        double l_ef = -1;
        int n = -1;
        EXPECT_EQ(check_vm_eindringung(c.schnitte, c.d, c.l, c.winkel, c.t1, c.t2, &l_ef, &n),
                  c.ergebnis)
            << c.name;
        EXPECT_NEAR(l_ef, c.l_ef, 1e-9) << c.name;
        EXPECT_EQ(n, c.schnitte_ef) << c.name;
        std::vector<int> l1(vm_meldungen.liste1, vm_meldungen.liste1 + vm_meldungen.anzahl1);
        std::vector<int> l2(vm_meldungen.liste2, vm_meldungen.liste2 + vm_meldungen.anzahl2);
        EXPECT_EQ(l1, c.liste1) << c.name;
        EXPECT_EQ(l2, c.liste2) << c.name;
    }
    // Null places are allowed.
    EXPECT_EQ(check_vm_eindringung(1, 4, 60, 90, 24, 50, nullptr, nullptr), 1);
}

TEST(VmAbstaende, MessageListsStopAtTheirLimit)
{
    vm_meldungen_zuruecksetzen();
    for (int i = 0; i < VM_MELDUNGEN_MAX + 20; ++i) {
        vm_meldung_anhaengen(1, i);
        vm_meldung_anhaengen(2, -i);
    }
    EXPECT_EQ(vm_meldungen.anzahl1, VM_MELDUNGEN_MAX);
    EXPECT_EQ(vm_meldungen.anzahl2, VM_MELDUNGEN_MAX);
    EXPECT_EQ(vm_meldungen.liste1[VM_MELDUNGEN_MAX - 1], VM_MELDUNGEN_MAX - 1);
    EXPECT_EQ(vm_meldungen.liste2[VM_MELDUNGEN_MAX - 1], -(VM_MELDUNGEN_MAX - 1));
    vm_meldungen_zuruecksetzen();
    EXPECT_EQ(vm_meldungen.anzahl1, 0);
    EXPECT_EQ(vm_meldungen.anzahl2, 0);
}
