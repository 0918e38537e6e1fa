#include "verification/geometrie.h"

#include "model/karn07data.h"
#include "recordops/stabhelp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Continuous chord 200 high along x, post of 140 at 90 degrees, no
// diagonals, bolts of the model defaults; a tall rectangular plate 800 x
// 800 whose centre lies 200 above the node point, so the post has room up
// to y = 600.
KARN07_KNOTEN knoten()
{
    KARN07_MODELL m;
    Init_Model_Defaults(m);
    KARN07_KNOTEN k = m.knoten;
    for (int i : {GURT_LINKS, GURT_RECHTS}) {
        k.stab[i].zweiteilig = 0;
        k.stab[i].seite = 0;
        k.stab[i].winkel = 0.0;
        k.stab[i].b = 200.0;
    }
    KARN07_STAB& s = k.stab[STIEL];
    s.vorhanden = 1;
    s.winkel = 90.0;
    s.b = 140.0;
    s.nicht_orthogonal = 0;
    s.a3_min = 0;
    s.spalten = 3;
    s.zeilen = 2;
    s.a1 = 40;
    s.a2 = 32;
    s.a3 = 205;
    k.stab[DIAGONALE_LINKS].vorhanden = 0;
    k.stab[DIAGONALE_RECHTS].vorhanden = 0;
    k.blech.form = 0;
    k.blech.b = 800.0;
    k.blech.h = 800.0;
    k.blech.dz = 200.0;
    return k;
}

struct Punkt {
    double x, y;
};

void erwarte_positionen(const KARN07_STAB& s, const std::vector<Punkt>& soll, const char* name)
{
    ASSERT_EQ(s.vm_gruppe.positionen.size(), soll.size()) << name;
    for (size_t i = 0; i < soll.size(); ++i) {
        EXPECT_NEAR(s.vm_gruppe.positionen[i].x, soll[i].x, 1e-9) << name << " " << i;
        EXPECT_NEAR(s.vm_gruppe.positionen[i].y, soll[i].y, 1e-9) << name << " " << i;
    }
}

TEST(Positionen, PostGridTurnedIntoTheNode)
{
    KARN07_KNOTEN k = knoten();
    update_geometrie(k, nullptr);
    const KARN07_STAB& s = k.stab[STIEL];
    // Frame: columns at x = -205, -245, -285, rows at y = +16, -16; the frame
    // turned by -90 maps (x, y) to (y, -x).
    erwarte_positionen(s, {{16, 205}, {-16, 205}, {16, 245}, {-16, 245}, {16, 285}, {-16, 285}}, "stiel");
    EXPECT_EQ(s.vm_gruppe.anzahl_spalten, 3);
    EXPECT_EQ(s.vm_gruppe.anzahl_reihen, 2);
    EXPECT_EQ(s.vm_gruppe.index_gruppe2, -1);
    EXPECT_DOUBLE_EQ(s.a3_ist, 205.0);
    // Bolts are not driven: no driving side.
    EXPECT_EQ(s.vm_gruppe.positionen[0].einschlagseite, 0);

    // Rows exactly at the edge distance lie on the area's boundary and are
    // not placed: half-width 70 - a4t, rows at +-a2/2.
    KARN07_KNOTEN r = knoten();
    double a4t = 0;
    get_vm_abstaende(r, STIEL, 1, nullptr, &a4t, nullptr, nullptr, nullptr, nullptr, nullptr);
    r.stab[STIEL].a2 = 2 * (70.0 - a4t);
    update_geometrie(r, nullptr);
    EXPECT_TRUE(r.stab[STIEL].vm_gruppe.positionen.empty());
    // No fastener, no end spacing: 0, which the project file can hold (the
    // start value 1e300 made the saved file unreadable).
    EXPECT_EQ(r.stab[STIEL].a3_ist, 0.0);
    r.stab[STIEL].a2 = 2 * (70.0 - a4t) - 0.01;
    update_geometrie(r, nullptr);
    EXPECT_EQ(r.stab[STIEL].vm_gruppe.positionen.size(), 6u);
}

// A post along the y axis cannot have columns parallel to that axis: the
// non-orthogonal choice keeps its grid square instead of shearing it by
// tan 90 degrees.
TEST(Positionen, NonOrthogonalPostKeepsItsSquareGrid)
{
    KARN07_KNOTEN k = knoten();
    k.stab[STIEL].nicht_orthogonal = 1;
    update_geometrie(k, nullptr);
    erwarte_positionen(k.stab[STIEL], {{16, 205}, {-16, 205}, {16, 245}, {-16, 245}, {16, 285}, {-16, 285}},
                       "stiel schraeg");
}

TEST(Positionen, LayoutVariants)
{
    struct Case {
        const char* name;
        int spalten, gruppieren, versetzt;
        double a1_gruppe;
        std::vector<Punkt> soll;
        int index_gruppe2;
    } cases[] = {
        // Columns 2 and 3 lie a further a1_gruppe - a1 = 60 away: 285 + 60 =
        // 345, 325 + 60 = 385; the second group starts after 2 x 2 positions.
        {"gruppen", 4, 1, 0, 100, {{16, 205}, {-16, 205}, {16, 245}, {-16, 245}, {16, 345}, {-16, 345}, {16, 385}, {-16, 385}}, 4},
        // One column: 0 >= 1/2, so all of it is the second group at 205 + 60.
        {"eine spalte", 1, 1, 0, 100, {{16, 265}, {-16, 265}}, 0},
        // Stagger of 1.0001 * 8 / 2 = 4.0004 across the member: +for the even,
        // - for the odd columns (frame y becomes node x).
        {"versetzt", 2, 0, 1, 0, {{20.0004, 205}, {-11.9996, 205}, {11.9996, 245}, {-20.0004, 245}}, -1},
    };
    for (const Case& c : cases) {
        KARN07_KNOTEN k = knoten();
        KARN07_STAB& s = k.stab[STIEL];
        s.spalten = c.spalten;
        s.gruppieren = c.gruppieren;
        s.versetzt_1d = c.versetzt;
        s.a1_gruppe = c.a1_gruppe;
        s.vm.d = 8.0;
        update_geometrie(k, nullptr);
        erwarte_positionen(s, c.soll, c.name);
        EXPECT_EQ(s.vm_gruppe.index_gruppe2, c.index_gruppe2) << c.name;
    }
}

// Split groups lie a1_gruppe apart, from the last column of the first group
// to the first of the second, and the second continues the way the member's
// columns are counted: outwards on a post and on the chord on the right
// only, towards -x on the chord on the left only. Bolts M16 in 2 rows at a2
// = 64 and 4 columns, a1 = 80, a3 = 250, a1_gruppe = 200; a plate 1600 x
// 1000 whose centre lies 300 above the node point, a post 200 wide.
TEST(Positionen, SplitGroupsLieA1GruppeApart)
{
    struct Case {
        const char* name;
        int stab, seite;
        std::vector<Punkt> soll;
        double xs, ys;
    } cases[] = {
        // Left only: xc = 250 - i * 80 = 250, 170, then 90 and 10 a further
        // 120 towards -x: -30, -110; the frame is the node's. xs = (250 + 170
        // - 30 - 110) / 4 = 70.
        {"gurt links", GURT_LINKS, 1,
         {{250, 32}, {250, -32}, {170, 32}, {170, -32}, {-30, 32}, {-30, -32}, {-110, 32}, {-110, -32}},
         70, 0},
        // Right only (member 1 along +x, frame angle 180 - 180 = 0): 250,
        // 330, then 410 + 120 = 530 and 610. xs = 1720 / 4 = 430.
        {"gurt rechts", GURT_RECHTS, 2,
         {{250, 32}, {250, -32}, {330, 32}, {330, -32}, {530, 32}, {530, -32}, {610, 32}, {610, -32}},
         430, 0},
        // Post at 90: frame x = -250, -330, -530, -610, turned by -90 to
        // (y, -x). ys = 430.
        {"stiel", STIEL, 0,
         {{32, 250}, {-32, 250}, {32, 330}, {-32, 330}, {32, 530}, {-32, 530}, {32, 610}, {-32, 610}},
         0, 430},
    };
    for (const Case& c : cases) {
        KARN07_KNOTEN k = knoten();
        k.blech.b = 1600.0;
        k.blech.h = 1000.0;
        k.blech.dz = 300.0;
        k.stab[GURT_LINKS].seite = c.seite;
        k.stab[GURT_RECHTS].winkel = 180.0;
        k.stab[STIEL].b = 200.0;
        KARN07_STAB& s = k.stab[c.stab];
        s.vorhanden = 1;
        s.vm.typ = 30;
        s.vm.d = 16.0;
        s.zeilen = 2;
        s.spalten = 4;
        s.a1 = 80;
        s.a2 = 64;
        s.a3 = 250;
        s.a3_min = 0;
        s.nicht_orthogonal = 0;
        s.versetzt_1d = 0;
        s.gruppieren = 1;
        s.a1_gruppe = 200;
        update_geometrie(k, nullptr);
        erwarte_positionen(s, c.soll, c.name);
        EXPECT_EQ(s.vm_gruppe.index_gruppe2, 4) << c.name;
        VM_GRUPPE& g = s.vm_gruppe;
        g.cal_vm_gruppe(c.stab, 0.0);
        EXPECT_NEAR(g.xs, c.xs, 1e-9) << c.name;
        EXPECT_NEAR(g.ys, c.ys, 1e-9) << c.name;
        // Along the member the columns lie 180, 100, 100, 180 from the
        // centroid, across it the rows 32: ip = 2 (180^2 + 100^2 + 100^2 +
        // 180^2) + 8 * 32^2 = 169 600 + 8 192 = 177 792 mm2.
        EXPECT_NEAR(g.ip, 177792.0, 1e-6) << c.name;
    }
}

TEST(Positionen, ContinuousChordCentredOnTheNode)
{
    KARN07_KNOTEN k = knoten();
    KARN07_STAB& g = k.stab[GURT_LINKS];
    g.spalten = 4;
    g.zeilen = 2;
    g.a1 = 40;
    g.a2 = 32;
    update_geometrie(k, nullptr);
    // xc = i * 40 + (1 - 4) * 40 / 2 = -60, -20, 20, 60; frame = node.
    erwarte_positionen(g, {{-60, 16}, {-60, -16}, {-20, 16}, {-20, -16}, {20, 16}, {20, -16}, {60, 16}, {60, -16}},
                       "gurt");
}

TEST(Positionen, AlternatingNailsFormACheckerboard)
{
    KARN07_KNOTEN k = knoten();
    KARN07_STAB& s = k.stab[STIEL];
    s.vm.typ = 0; // nails
    s.spalten = 2;
    s.a2 = 20; // rows at +-10, inside the nails' wider edge distance
    s.nicht_wechselseitig = 0;
    update_geometrie(k, nullptr);
    ASSERT_EQ(s.vm_gruppe.positionen.size(), 4u);
    const int soll[4] = {2, 1, 1, 2};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.vm_gruppe.positionen[size_t(i)].einschlagseite, soll[i]) << i;
    s.nicht_wechselseitig = 1;
    update_geometrie(k, nullptr);
    for (const VM_POSITION& p : s.vm_gruppe.positionen)
        EXPECT_EQ(p.einschlagseite, 0);
}

TEST(Positionen, SmallestEndDistanceStartsAtTheChord)
{
    KARN07_KNOTEN k = knoten();
    KARN07_STAB& s = k.stab[STIEL];
    s.a3_min = 1;
    s.spalten = 1;
    double a3t = 0, a4t = 0;
    get_vm_abstaende(k, STIEL, s.biegestab, &a3t, &a4t, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_GT(a3t, 0.0);
    update_geometrie(k, nullptr);
    // The area begins a3t above the chord's upper edge at y = 100; the first
    // column lies 1.5 mm further in.
    ASSERT_EQ(s.vm_gruppe.positionen.size(), 2u);
    EXPECT_NEAR(s.vm_gruppe.positionen[0].y, 100.0 + a3t + 1.5, 1e-6);
    // The area itself: band half-width b2/2 - a4t, from y = 100 + a3t.
    QPolygonF f = polygon_vm_stiel(k, nullptr, 0);
    double xmin = 1e9, xmax = -1e9, ymin = 1e9;
    for (const QPointF& p : f) {
        xmin = std::min(xmin, p.x());
        xmax = std::max(xmax, p.x());
        ymin = std::min(ymin, p.y());
    }
    EXPECT_NEAR(xmax, 70.0 - a4t, 1e-6);
    EXPECT_NEAR(xmin, -(70.0 - a4t), 1e-6);
    EXPECT_NEAR(ymin, 100.0 + a3t, 1e-6);
}

TEST(Positionen, AreaMissingThePlateGivesTheFallbackAndKeepsA3Start)
{
    KARN07_KNOTEN k = knoten();
    k.blech.dx = 5000.0; // the plate lies far beside the node
    double start = -7.0;
    QPolygonF f = polygon_vm_stiel(k, &start, 0);
    EXPECT_DOUBLE_EQ(start, -7.0);
    // The 1 x 2 rectangle beside the node point, turned by -90: (0, 1),
    // (0, -1), (-1, -1), (-1, 1) -> (1, 0), (-1, 0), (-1, 1), (1, 1).
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (const QPointF& p : f) {
        xmin = std::min(xmin, p.x());
        xmax = std::max(xmax, p.x());
        ymin = std::min(ymin, p.y());
        ymax = std::max(ymax, p.y());
    }
    EXPECT_NEAR(xmin, -1, 1e-12);
    EXPECT_NEAR(xmax, 1, 1e-12);
    EXPECT_NEAR(ymin, 0, 1e-12);
    EXPECT_NEAR(ymax, 1, 1e-12);
}

TEST(Positionen, ChordAreaWidths)
{
    KARN07_KNOTEN k = knoten();
    double a4t = 0;
    get_vm_abstaende(k, GURT_LINKS, k.stab[GURT_LINKS].biegestab, nullptr, &a4t, nullptr, nullptr,
                     nullptr, nullptr, nullptr);
    auto hoehe = [](const QPolygonF& f) {
        double lo = 1e9, hi = -1e9;
        for (const QPointF& p : f) {
            lo = std::min(lo, p.y());
            hi = std::max(hi, p.y());
        }
        return hi - lo;
    };
    // Continuous chord: b0 - 2 (a4t - 0.1); left chord exactly b0 - 2 a4t.
    EXPECT_NEAR(hoehe(polygon_vm_gurt(k, 0)), 200.0 - 2 * (a4t - 0.1), 1e-9);
    EXPECT_NEAR(hoehe(polygon_vm_gurt_links(k, nullptr, 0)), 200.0 - 2 * a4t, 1e-9);
    // A chord lying only on the right carries no fasteners on member 0.
    k.stab[GURT_LINKS].seite = 2;
    EXPECT_TRUE(polygon_vm_stab(k, k.stab[GURT_LINKS]).isEmpty());
}

TEST(Positionen, ThinningAndRows)
{
    KARN07_KNOTEN k = knoten();
    KARN07_STAB& s = k.stab[STIEL];
    s.vm.d = 8.0;
    auto setze = [&s](std::initializer_list<Punkt> p) {
        s.vm_gruppe.positionen.clear();
        for (const Punkt& q : p) {
            VM_POSITION v;
            v.x = q.x;
            v.y = q.y;
            s.vm_gruppe.positionen.push_back(v);
        }
    };
    // Post at 90: turned by 90 the positions lie along -x'. (0, 200) and (0,
    // 230) are 30 < a1min = 40 apart in one row: the second goes.
    setze({{0, 200}, {0, 230}, {0, 300}});
    vm_positionen_laengs(s, 40.0);
    erwarte_positionen(s, {{0, 200}, {0, 300}}, "laengs");
    // Across: (0, 200) and (20, 200) lie 20 < a2min = 30 apart across the
    // member; (60, 200) is the first aligned with (20, 200)... after the
    // removal only (0, 200) and (60, 200) are left, 60 apart.
    setze({{0, 200}, {20, 200}, {60, 200}});
    vm_positionen_quer(s, 30.0);
    erwarte_positionen(s, {{0, 200}, {60, 200}}, "quer");
    // Three in one row at x' = 0, -50, -100: n_reihe 3, a1_reihe 100 / 2 = 50.
    setze({{0, 0}, {0, 50}, {0, 100}, {40, 0}});
    vm_positionen_im_knoten(s);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.vm_gruppe.positionen[size_t(i)].n_reihe, 3) << i;
        EXPECT_DOUBLE_EQ(s.vm_gruppe.positionen[size_t(i)].a1_reihe, 50.0) << i;
    }
    EXPECT_EQ(s.vm_gruppe.positionen[3].n_reihe, 1);
    EXPECT_DOUBLE_EQ(s.vm_gruppe.positionen[3].a1_reihe, 9999.0);
}

} // namespace
