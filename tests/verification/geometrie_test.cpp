#include "verification/geometrie.h"

#include "model/karn07data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A node worked out by hand: a continuous chord 200 mm high along x, a
// post of 140 mm at 90 degrees (straight up), no diagonals, a rectangular
// plate 800 x 380 centred on the node point with a set-back of 2 mm.
KARN07_KNOTEN einfacher_knoten()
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
    k.stab[GURT_RECHTS].winkel = 180.0;
    k.stab[STIEL].vorhanden = 1;
    k.stab[STIEL].winkel = 90.0;
    k.stab[STIEL].b = 140.0;
    k.stab[DIAGONALE_LINKS].vorhanden = 0;
    k.stab[DIAGONALE_RECHTS].vorhanden = 0;
    k.blech.form = 0;
    k.blech.b = 800.0;
    k.blech.h = 380.0;
    k.blech.dx = 0.0;
    k.blech.dz = 0.0;
    k.blech.einrueck = 2.0;
    k.blech.mit_einrueck = 0;
    k.blech.lochblech_drehwinkel = 0.0;
    return k;
}

// The outline is a closed ring holding exactly the expected points in the
// expected cyclic order (the starting point is Boost's choice).
::testing::AssertionResult gleicher_ring(const QPolygonF& ist, const std::vector<QPointF>& soll,
                                         double tol = 1e-6)
{
    const size_t n = soll.size();
    if (size_t(ist.size()) != n + 1)
        return ::testing::AssertionFailure() << "points " << ist.size() << ", expected " << n + 1;
    if (ist.front() != ist.back())
        return ::testing::AssertionFailure() << "ring not closed";
    auto nah = [tol](QPointF a, QPointF b) {
        return std::fabs(a.x() - b.x()) < tol && std::fabs(a.y() - b.y()) < tol;
    };
    for (size_t k = 0; k < n; ++k) {
        bool ok = true;
        for (size_t i = 0; i < n && ok; ++i)
            ok = nah(ist[int((k + i) % n)], soll[i]);
        if (ok)
            return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    for (const QPointF& p : ist)
        r << "(" << p.x() << ", " << p.y() << ") ";
    return r;
}

TEST(Umriss, ContinuousChordKeepsTheMiddleVertexOfItsLowerEdge)
{
    KARN07_KNOTEN k = einfacher_knoten();
    // h0 = 200/2 = 100; the ring is already clockwise, correct only closes it.
    QPolygonF p = polygon_gurt(k, 500.0, 0.0, false);
    const std::vector<QPointF> soll = {{0, -100}, {-500, -100}, {-500, 100}, {500, 100}, {500, -100},
                                       {0, -100}};
    ASSERT_EQ(p.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p[i], soll[size_t(i)]) << i;
    // to_bottom puts the lower edge at -999999.
    QPolygonF u = polygon_gurt(k, 500.0, 10.0, true);
    EXPECT_TRUE(gleicher_ring(u, {{0, -999999}, {-500, -999999}, {-500, 90}, {500, 90}, {500, -999999}}));
}

TEST(Umriss, MemberBandsAndTrimming)
{
    KARN07_KNOTEN k = einfacher_knoten();
    struct Case {
        const char* name;
        QPolygonF ist;
        std::vector<QPointF> soll;
    } cases[] = {
        // Continuous chord as left chord, inset 10: h0 = 90, cut at x = 1.
        {"gurt links", polygon_gurt_links(k, 500, 10, false), {{-500, -90}, {-500, 90}, {1, 90}, {1, -90}}},
        // Right chord: cut at x = -1, so the halves overlap across the node.
        {"gurt rechts", polygon_gurt_rechts(k, 500, 0, false), {{500, -100}, {-1, -100}, {-1, 100}, {500, 100}}},
        // Post band of length 300 turned by -90: (x, y) -> (y, -x).
        {"stiel blank", polygon_stiel(k, 300, 0), {{70, 0}, {-70, 0}, {-70, 300}, {70, 300}}},
        // Trimmed post: laenge_im_blech = max(1.3 * 188, 3 * 140) = 420 (the
        // ray meets the plate set back by 2 at y = 188); the chord (working
        // length max(1.3 * 398, 600) = 600, y up to 100) is subtracted.
        {"stiel", polygon_stiel(k, -1, 0), {{-70, 100}, {-70, 420}, {70, 420}, {70, 100}}},
        // Inset 20 narrows the post band to a half-height of 50.
        {"stiel einrueck", polygon_stiel(k, 300, 20), {{50, 0}, {-50, 0}, {-50, 300}, {50, 300}}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(gleicher_ring(c.ist, c.soll)) << c.name;
}

TEST(Umriss, LeftDiagonalTrimmedByChordAndPost)
{
    KARN07_KNOTEN k = einfacher_knoten();
    k.stab[DIAGONALE_LINKS].vorhanden = 1;
    k.stab[DIAGONALE_LINKS].winkel = 45.0;
    k.stab[DIAGONALE_LINKS].b = 80.0;
    // Band of half-height 40 along (-cos45, sin45). Working length: the ray
    // meets the plate's top (190 - 2 = 188) at (-188, 188), 188 sqrt2 =
    // 265.8722; 1.3 * 265.8722 = 345.6338 > 3 * 80.
    // Upper edge (28.2843 - t, 28.2843 + t) meets the post's edge x = -70 at
    // y = 126.5685; lower edge (-28.2843 - t, -28.2843 + t) meets the chord's
    // top y = 100 at x = -156.5685. Far corners, with L = 244.4 sqrt2:
    // (40/sqrt2 - 244.4, 40/sqrt2 + 244.4) = (-216.11573, 272.68427) and
    // (-40/sqrt2 - 244.4, 244.4 - 40/sqrt2) = (-272.68427, 216.11573).
    EXPECT_TRUE(gleicher_ring(polygon_diagonale_links(k, -1, 0),
                              {{-156.56854, 100}, {-272.68427, 216.11573}, {-216.11573, 272.68427},
                               {-70, 126.56854}, {-70, 100}},
                              1e-5));
}

TEST(Umriss, KinkedChordHalvesOverlapByOneMillimetre)
{
    KARN07_KNOTEN k = einfacher_knoten();
    k.stab[GURT_LINKS].zweiteilig = 1;
    k.stab[GURT_LINKS].winkel = 10.0;
    QPolygonF l = polygon_gurt_links(k, 500, 0, false);
    QPolygonF r = polygon_gurt_rechts(k, 500, 0, false);
    double lmax = -1e9, rmin = 1e9;
    for (const QPointF& p : l)
        lmax = std::max(lmax, p.x());
    for (const QPointF& p : r)
        rmin = std::min(rmin, p.x());
    EXPECT_NEAR(lmax, 1.0, 1e-9);
    EXPECT_NEAR(rmin, -1.0, 1e-9);
    // The left half is the band turned by -10 degrees: its upper far corner
    // (-500, 100) goes to (x cos10 + y sin10, -x sin10 + y cos10) =
    // (-492.4039 + 17.3648, 86.8241 + 98.4808) = (-475.0391, 185.3049).
    bool gefunden = false;
    for (const QPointF& p : l)
        gefunden |= std::fabs(p.x() + 475.0391) < 1e-3 && std::fabs(p.y() - 185.3049) < 1e-3;
    EXPECT_TRUE(gefunden);
}

// The contour of a kinked chord: the halves overlap by 1 mm on each side of
// the node point, so where their lower edges cross below the node the
// outline steps by twice the rise over 1 mm. With b0 = 200 and a kink of
// 8 degrees the lower edges are y = -100/cos8 -+ x tan8 = -100.98276 -+
// 0.14054 x (left half: minus); the union keeps the lower of the two
// between the cuts x = -1 and x = 1 and the left half's edge beyond x = -1
// (the right half's beyond x = 1):
//   (1, -100.98276 + 0.14054) = (1, -100.84222),
//   (1, -100.98276 - 0.14054) = (1, -101.12330), (0, -100.98276),
// and the same mirrored. The steps are 2 tan8 = 0.28108 long; the mesher
// finds the step's upper point 0.28108 / sqrt(1 + tan8^2) = 0.27833 from
// the edge to the node point and says so.
TEST(Umriss, KinkedChordContourStepsAtTheHalvesCuts)
{
    KARN07_KNOTEN k = einfacher_knoten();
    k.blech.form = 1;
    k.stab[GURT_LINKS].zweiteilig = 1;
    k.stab[GURT_LINKS].winkel = 8.0;
    k.stab[GURT_LINKS].l_blech = 400.0;
    k.stab[STIEL].l_blech = 300.0;
    const QPolygonF p = polygon_blech_kontur(k, nullptr, 0, 0);
    const std::vector<QPointF> soll = {{1, -100.84222}, {1, -101.12330}, {0, -100.98276},
                                       {-1, -101.12330}, {-1, -100.84222}};
    // The five points follow one another on the ring.
    bool gefunden = false;
    for (int i = 0; i + 1 < p.size() && !gefunden; ++i) {
        bool ok = true;
        for (size_t j = 0; j < soll.size() && ok; ++j) {
            const QPointF q = p[int((size_t(i) + j) % size_t(p.size() - 1))];
            ok = std::fabs(q.x() - soll[j].x()) < 1e-4 && std::fabs(q.y() - soll[j].y()) < 1e-4;
        }
        gefunden = ok;
    }
    EXPECT_TRUE(gefunden) << p.size();
}

TEST(Umriss, WorkingLength)
{
    struct Case {
        int form;
        double breite, dx, l_blech;
        int stab;
        double soll;
    } cases[] = {
        // Chord: ray to -x meets the plate at 400 - 2 = 398: 1.3 * 398 =
        // 517.4 < 3 * 200 = 600.
        {0, 800, 0, 0, GURT_LINKS, 600.0},
        // Wide plate: 1.3 * (1000 - 2) = 1297.4.
        {0, 2000, 0, 0, GURT_LINKS, 1297.4},
        // Plate shifted right: measured along +x to 100 + 400 - 2 = 498:
        // 1.3 * 498 = 647.4.
        {0, 800, 100, 0, GURT_LINKS, 647.4},
        // Perforated plate and optimal rectangle use the rectangle as well.
        {3, 2000, 0, 0, GURT_LINKS, 1297.4},
        {2, 2000, 0, 0, GURT_LINKS, 1297.4},
        // Contour: 1.3 * l_blech = 780, or 3 b = 600 when that is more.
        {1, 800, 0, 600, GURT_LINKS, 780.0},
        {1, 800, 0, 300, GURT_LINKS, 600.0},
        // Post: 1.3 * 188 = 244.4 < 3 * 140 = 420.
        {0, 800, 0, 0, STIEL, 420.0},
    };
    for (const Case& c : cases) {
        KARN07_KNOTEN k = einfacher_knoten();
        k.blech.form = c.form;
        k.blech.b = c.breite;
        k.blech.dx = c.dx;
        k.blech.lochblech_typ = -12345; // no catalogue pattern
        k.stab[c.stab].l_blech = c.l_blech;
        EXPECT_NEAR(laenge_im_blech(k, k.stab[c.stab]), c.soll, 1e-6) << c.form << " " << c.breite;
    }
}

TEST(Umriss, PlateForms)
{
    KARN07_KNOTEN k = einfacher_knoten();
    k.blech.lochblech_typ = -12345;
    k.blech.dx = 50.0;
    k.blech.dz = 20.0;
    // Rectangle set back by 5: x from 50 - 400 + 5 = -345 to 50 + 400 - 5 =
    // 445, y from 20 - 190 + 5 = -165 to 20 + 190 - 5 = 205.
    EXPECT_TRUE(gleicher_ring(polygon_blech(k, nullptr, 5, 0),
                              {{-345, -165}, {-345, 205}, {445, 205}, {445, -165}}));

    // Turned by 90 degrees, (x, y) -> (-y, x). The rectangle turns about
    // the node point, offset included: corners (-350, -170), (-350, 210),
    // (450, 210), (450, -170) become (170, -350), (-210, -350), (-210,
    // 450), (170, 450).
    k.blech.lochblech_drehwinkel = 90.0;
    EXPECT_TRUE(gleicher_ring(polygon_blech_rechteck(k, 0),
                              {{170, -350}, {-210, -350}, {-210, 450}, {170, 450}}));
    // The perforated plate turns about its own centre, then moves by (50,
    // 20): (-400, -190) ... become (190, -400), (-190, -400), (-190, 400),
    // (190, 400), shifted to (240, -380), (-140, -380), (-140, 420), (240,
    // 420).
    k.blech.form = 3;
    EXPECT_TRUE(gleicher_ring(polygon_blech(k, nullptr, 0, 0),
                              {{240, -380}, {-140, -380}, {-140, 420}, {240, 420}}));

    // Optimal rectangle without diagonals and with a level chord: nothing
    // to cut, the rectangle itself.
    k.blech.form = 2;
    k.blech.lochblech_drehwinkel = 0.0;
    EXPECT_TRUE(gleicher_ring(polygon_blech(k, nullptr, 0, 0),
                              {{-350, -170}, {-350, 210}, {450, 210}, {450, -170}}));

    // Unknown form: the open square, four points, not closed.
    k.blech.form = 7;
    QPolygonF q = polygon_blech(k, nullptr, 0, 0);
    ASSERT_EQ(q.size(), 4);
    EXPECT_EQ(q[0], QPointF(-1, -1));
    EXPECT_EQ(q[1], QPointF(-1, 1));
    EXPECT_EQ(q[2], QPointF(1, 1));
    EXPECT_EQ(q[3], QPointF(1, -1));
}

TEST(Umriss, ContourPlate)
{
    KARN07_KNOTEN k = einfacher_knoten();
    k.blech.form = 1;
    k.stab[GURT_LINKS].l_blech = 400.0;
    k.stab[STIEL].l_blech = 300.0;
    // Union of the chord band x in [-400, 400], y in [-100, 100] (with its
    // middle vertex (0, -100)) and the post band x in [-70, 70], y in [0,
    // 300]; the post's lower corners fall inside the chord.
    const std::vector<QPointF> soll = {{-400, -100}, {-400, 100}, {-70, 100}, {-70, 300}, {70, 300},
                                       {70, 100},    {400, 100},  {400, -100}, {0, -100}};
    EXPECT_TRUE(gleicher_ring(polygon_blech(k, nullptr, 0, 0), soll));

    // Set back by einrueck when asked for no inset: half-heights 95 and 65.
    k.blech.mit_einrueck = 1;
    k.blech.einrueck = 5.0;
    EXPECT_TRUE(gleicher_ring(polygon_blech_kontur(k, nullptr, 0, 0),
                              {{-400, -95}, {-400, 95}, {-65, 95}, {-65, 300}, {65, 300}, {65, 95},
                               {400, 95}, {400, -95}, {0, -95}}));
    // Asking for end_x always builds the contour without set-back.
    double end_x = 0.0;
    EXPECT_TRUE(gleicher_ring(polygon_blech_kontur(k, &end_x, 0, 0), soll));
}

TEST(Umriss, EndOfOneSidedChord)
{
    KARN07_KNOTEN k = einfacher_knoten();
    k.blech.form = 1;
    k.stab[GURT_LINKS].seite = 1;
    k.stab[GURT_LINKS].l_blech = 400.0;
    k.stab[STIEL].vorhanden = 0;
    struct Case {
        double reduktion;
        double soll;
    } cases[] = {
        {0.0, 400.0},  // max(10, 400)
        {20.0, 380.0}, // max(10, 400 - 20)
        {395.0, 10.0}, // max(10, 5)
    };
    for (const Case& c : cases) {
        double end_x = -1.0;
        polygon_blech_kontur(k, &end_x, 0, c.reduktion);
        EXPECT_DOUBLE_EQ(end_x, c.soll) << c.reduktion;
    }
    // With the post present the end lies at least at b2/2 = 70: max(70, 30).
    k.stab[STIEL].vorhanden = 1;
    double end_x = -1.0;
    polygon_blech_kontur(k, &end_x, 0, 370.0);
    EXPECT_DOUBLE_EQ(end_x, 70.0);
}

TEST(Umriss, ViewEndPiece)
{
    KARN07_KNOTEN k = einfacher_knoten();
    k.blech.anschlusstyp = 1; // outer plates: half the member thickness
    k.stab[STIEL].t = 100.0;
    // hw = 50, hh = 70; shifted by laenge_im_blech 420 + 10 = 430 along x:
    // x from 380 to 480; the clockwise ring (480, -70), (380, -70), (380,
    // 70), (480, 70) turned by 180 - 90 = 90: (x, y) -> (-y, x).
    EXPECT_TRUE(gleicher_ring(polygon_stiel_ansicht(k, 10.0),
                              {{70, 480}, {70, 380}, {-70, 380}, {-70, 480}}));
}

TEST(Umriss, PointInPolygonOrEmpty)
{
    QPolygonF q({QPointF(0, 0), QPointF(0, 10), QPointF(10, 10), QPointF(10, 0), QPointF(0, 0)});
    struct Case {
        QPointF p;
        bool leer;
        bool soll;
    } cases[] = {
        {{5, 5}, false, true},
        {{0, 5}, false, false},  // on the boundary: outside
        {{10, 10}, false, false}, // a corner
        {{11, 5}, false, false},
        {{99, 99}, true, true}, // an empty outline accepts every point
    };
    for (const Case& c : cases)
        EXPECT_EQ(point_in_polygon_or_empty(c.p, c.leer ? QPolygonF() : q), c.soll)
            << c.p.x() << " " << c.p.y();
}

} // namespace
