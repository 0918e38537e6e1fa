#include "verification/geometrie.h"
#include "records/nachweise.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double PI = 3.14159265358979323846;

VM_GRUPPE gruppe(std::initializer_list<QPointF> punkte)
{
    VM_GRUPPE g;
    for (const QPointF& p : punkte) {
        VM_POSITION v;
        v.x = p.x();
        v.y = p.y();
        g.positionen.push_back(v);
    }
    return g;
}

// Resultant of the fastener forces of one combination in node coordinates
// and their moment about a point P (counter-clockwise positive). A member of
// load-table angle a has its axis along d = (-cos a, sin a); f_tot_h lies
// along d, f_tot_v along q = (sin a, cos a), the direction of the member's
// V in the load table's sums.
struct Resultierende {
    double fx = 0, fy = 0, m_p = 0;
};
Resultierende resultierende(const VM_GRUPPE& g, const STAB_SCHNITTGROESSEN& s, double winkel,
                            QPointF P)
{
    double a = winkel * PI / 180.0;
    const double d_x = -std::cos(a), d_y = std::sin(a), q_x = std::sin(a), q_y = std::cos(a);
    Resultierende r;
    for (size_t i = 0; i < g.positionen.size(); ++i) {
        const VM_KRAFT& k = s.vm_kraefte[i];
        double fx = k.f_tot_h * d_x + k.f_tot_v * q_x;
        double fy = k.f_tot_h * d_y + k.f_tot_v * q_y;
        r.fx += fx;
        r.fy += fy;
        r.m_p += (g.positionen[i].x - P.x()) * fy - (g.positionen[i].y - P.y()) * fx;
    }
    return r;
}

TEST(Gruppe, TwoFastenersOnAVerticalLine)
{
    VM_GRUPPE g = gruppe({{0, -40}, {0, 40}});
    g.cal_vm_gruppe(2, 90.0);
    // xs = ys = 0, ip = 40^2 + 40^2 = 3200; the centroid in the node point.
    EXPECT_DOUBLE_EQ(g.xs, 0.0);
    EXPECT_DOUBLE_EQ(g.ys, 0.0);
    EXPECT_DOUBLE_EQ(g.ip, 3200.0);
    EXPECT_DOUBLE_EQ(g.e, 0.0);
    EXPECT_DOUBLE_EQ(g.e_laengs, 0.0);
    EXPECT_DOUBLE_EQ(g.e_quer, 0.0);
    EXPECT_DOUBLE_EQ(g.positionen[0].r, 40.0);
    EXPECT_DOUBLE_EQ(g.positionen[0].gewicht, 1.0);
    EXPECT_DOUBLE_EQ(g.positionen[0].richtung, PI / 2); // towards the centroid, upwards

    g.cal_vm_kraefte(0, 3.2e6, 0, 0.9, 0, 90.0);
    ASSERT_EQ(g.kraefte.size(), 1u);
    const STAB_SCHNITTGROESSEN& s = g.kraefte[0];
    EXPECT_DOUBLE_EQ(s.m_v, 3.2e6); // no eccentricity
    EXPECT_EQ(s.anzahl_vm, 2);
    EXPECT_DOUBLE_EQ(s.kmod, 0.9);
    // f_m = 3.2e6 * 40 / 3200 = 40000 N. Tangential and clockwise in the
    // node: the lower fastener is pushed in -x, the upper one in +x.
    EXPECT_DOUBLE_EQ(s.vm_kraefte[0].f_m, 40000.0);
    EXPECT_DOUBLE_EQ(s.vm_kraefte[0].f_mx, -40000.0);
    EXPECT_DOUBLE_EQ(s.vm_kraefte[0].f_my, 0.0);
    EXPECT_DOUBLE_EQ(s.vm_kraefte[1].f_mx, 40000.0);
    // The post's V acts along +x, so the lower fastener's share lies
    // against V: f_mv = -40000, f_mn = 0.
    EXPECT_DOUBLE_EQ(s.vm_kraefte[0].f_mv, -40000.0);
    EXPECT_NEAR(s.vm_kraefte[0].f_mn, 0.0, 1e-9);
    // Moment about the centroid: -40 * 40000 - 40 * 40000 = -3.2e6
    // counter-clockwise, that is M clockwise.
    Resultierende r = resultierende(g, s, 90.0, QPointF(0, 0));
    EXPECT_NEAR(r.m_p, -3.2e6, 1e-6);
    EXPECT_NEAR(r.fx, 0.0, 1e-9);
    EXPECT_NEAR(r.fy, 0.0, 1e-9);
}

TEST(Gruppe, PostGroupTwoByTwoCarriesNVAndMAboutTheNode)
{
    // A post at 90 degrees with a 2 x 2 group at x = -16, 16 and y = 205, 245.
    VM_GRUPPE g = gruppe({{16, 205}, {-16, 205}, {16, 245}, {-16, 245}});
    g.cal_vm_gruppe(2, 90.0);
    // xs = 0, ys = 225, ip = 4 * (16^2 + 20^2) = 2624. e = 225; phi =
    // atan2(225, -0) - 90 = 0, so e_quer = 0 and e_laengs = 225.
    EXPECT_DOUBLE_EQ(g.ys, 225.0);
    EXPECT_DOUBLE_EQ(g.ip, 2624.0);
    EXPECT_DOUBLE_EQ(g.e, 225.0);
    EXPECT_NEAR(g.phi, 0.0, 1e-12);
    EXPECT_NEAR(g.e_quer, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(g.e_laengs, 225.0);

    const double N = 10000, V = 2000, M = 1.0e6;
    g.cal_vm_kraefte(N, M, V, 0.8, 0, 90.0);
    const STAB_SCHNITTGROESSEN& s = g.kraefte[0];
    // m_exz = 10000 * 0 + 2000 * 225 = 450000; m_v = 1e6 - 450000 = 550000.
    EXPECT_DOUBLE_EQ(s.m_exz, 450000.0);
    EXPECT_DOUBLE_EQ(s.m_v, 550000.0);
    // Fastener (-16, 205): dx = -16, dy = -20; clockwise share f_mx =
    // 550000 * -20 / 2624 = -4192.073, f_my = -550000 * -16 / 2624 =
    // 3353.659; along the axis d = (0, 1) f_mn = 3353.659, across along q =
    // (1, 0) f_mv = -4192.073; f_n = 2500, f_v = 500. These are the values
    // that the fastener (16, 205), its mirror at the post's axis, had while
    // the share was worked in the node's own frame: a post's checks keep
    // their numbers.
    const VM_KRAFT& k = s.vm_kraefte[1];
    EXPECT_NEAR(k.f_mx, -4192.073, 1e-3);
    EXPECT_NEAR(k.f_my, 3353.659, 1e-3);
    EXPECT_NEAR(k.f_mn, 3353.659, 1e-3);
    EXPECT_NEAR(k.f_mv, -4192.073, 1e-3);
    EXPECT_DOUBLE_EQ(k.f_n, 2500.0);
    EXPECT_DOUBLE_EQ(k.f_v, 500.0);
    // f_tot = sqrt(5853.659^2 + 3692.073^2) = sqrt(34265323 + 13631403) =
    // sqrt(47896726) = 6920.746
    EXPECT_NEAR(k.f_tot, 6920.746, 0.001);
    // f_m = 550000 * sqrt(656) / 2624 = 550000 * 25.61250 / 2624 = 5368.473
    EXPECT_NEAR(k.f_m, 5368.473, 0.001);

    // The group carries N along (0, 1), V along (1, 0), m_v clockwise about
    // the centroid, and so M clockwise about the node point: -550000 - 0 *
    // 10000 - 225 * 2000 = -1e6.
    Resultierende c = resultierende(g, s, 90.0, QPointF(0, 225));
    EXPECT_NEAR(c.fx, V, 1e-6);
    EXPECT_NEAR(c.fy, N, 1e-6);
    EXPECT_NEAR(c.m_p, -550000.0, 1e-4);
    Resultierende o = resultierende(g, s, 90.0, QPointF(0, 0));
    EXPECT_NEAR(o.m_p, -M, 1e-4);
}

TEST(Gruppe, AsymmetricGroupIsInEquilibrium)
{
    // Right diagonal at 45 degrees; three fasteners off the axis.
    VM_GRUPPE g = gruppe({{100, 80}, {150, 80}, {130, 120}});
    g.cal_vm_gruppe(4, 45.0);
    // xs = 380/3 = 126.667, ys = 280/3 = 93.333. dx = -80/3, 70/3, 10/3, dy =
    // -40/3, -40/3, 80/3: ip = (8000 + 6500 + 6500) / 9 = 2333.333.
    EXPECT_NEAR(g.xs, 126.6667, 1e-4);
    EXPECT_NEAR(g.ys, 93.3333, 1e-4);
    EXPECT_NEAR(g.ip, 2333.3333, 1e-4);
    // Along the axis (cos45, sin45): e_laengs = (xs + ys)/sqrt2 = 155.5635;
    // across: e_quer = (ys - xs)/sqrt2 = -23.5702 (right of the axis).
    EXPECT_NEAR(g.e_laengs, 155.5635, 1e-4);
    EXPECT_NEAR(g.e_quer, -23.5702, 1e-4);

    // The forces use the member angle of the right diagonal, 180 - 45 = 135.
    const double N = 5000, V = 1200, M = 2.0e6;
    g.cal_vm_kraefte(N, M, V, 0.8, 0, 135.0);
    const STAB_SCHNITTGROESSEN& s = g.kraefte[0];
    // m_exz = 5000 * -23.5702 + 1200 * 155.5635 = -117851.1 + 186676.2 = 68825.1
    EXPECT_NEAR(s.m_exz, 68825.1, 0.1);
    EXPECT_NEAR(s.m_v, M - 68825.1, 0.1);
    // Sum of forces: N along d = (cos45, sin45) = (3535.53, 3535.53), V
    // along q = (sin135, cos135) = (848.53, -848.53): (4384.06, 2687.01).
    // About the centroid m_v clockwise; about the node point M clockwise:
    // xs Fy - ys Fx = 126.667 * 2687.01 - 93.333 * 4384.06 = 340354.6 -
    // 409179.2 = -68824.6, less m_v: -68825.1 - 1931174.9 = -2e6.
    Resultierende c = resultierende(g, s, 135.0, QPointF(g.xs, g.ys));
    EXPECT_NEAR(c.fx, 4384.06, 0.01);
    EXPECT_NEAR(c.fy, 2687.01, 0.01);
    EXPECT_NEAR(c.m_p, -(M - 68825.1), 0.1);
    EXPECT_NEAR(resultierende(g, s, 135.0, QPointF(0, 0)).m_p, -M, 1e-6 * M);
}

// A 2 x 3 group of member typ placed on its axis d at 308, 348 and 388 mm
// from the node point and 16 mm either side of it, moved across by quer.
VM_GRUPPE gruppe_am_stab(double last_winkel, double quer)
{
    const double a = last_winkel * PI / 180.0;
    const double d_x = -std::cos(a), d_y = std::sin(a), q_x = std::sin(a), q_y = std::cos(a);
    VM_GRUPPE g;
    for (double l : {308.0, 348.0, 388.0})
        for (double c : {-16.0, 16.0}) {
            VM_POSITION v;
            v.x = l * d_x + (c + quer) * q_x;
            v.y = l * d_y + (c + quer) * q_y;
            g.positionen.push_back(v);
        }
    return g;
}

TEST(Gruppe, EveryMemberAndAngleCarriesItsForcesAboutTheNodePoint)
{
    // typ, the angle that the group geometry takes (the left chord's for
    // both chord members, the entered one otherwise) and the load table's
    // angle of the member (the right chord 180 - the left's, the right
    // diagonal 180 - its entered angle).
    struct Stab {
        int typ;
        double gruppe_winkel, last_winkel;
    };
    std::vector<Stab> staebe;
    for (double w : {0.0, 5.0, 30.0, 45.0, 60.0, -20.0}) {
        staebe.push_back({0, w, w});         // chord, or its left part
        staebe.push_back({1, w, 180.0 - w}); // right part of a two-part chord
    }
    for (double w : {0.0, 5.0, 30.0, 45.0, 60.0, 90.0, 135.0, 175.0}) {
        staebe.push_back({2, w, w});         // post
        staebe.push_back({3, w, w});         // left diagonal
        staebe.push_back({4, w, 180.0 - w}); // right diagonal
    }
    struct Last {
        const char* name;
        double n, v, m, quer;
    } lasten[] = {
        {"N zentrisch", -5000.0, 0.0, 0.0, 0.0},
        {"N neben der Achse", 7000.0, 0.0, 0.0, 25.0},
        {"V", 0.0, 300.0, 0.0, 0.0},
        {"M", 0.0, 0.0, 40000.0, 0.0},
        {"N, V, M neben der Achse", -5000.0, 300.0, 40000.0, -12.0},
    };
    for (const Stab& st : staebe)
        for (const Last& l : lasten) {
            VM_GRUPPE g = gruppe_am_stab(st.last_winkel, l.quer);
            g.cal_vm_gruppe(st.typ, st.gruppe_winkel);
            g.cal_vm_kraefte(l.n, l.m, l.v, 0.8, 0, st.last_winkel);
            const STAB_SCHNITTGROESSEN& s = g.kraefte[0];
            const double a = st.last_winkel * PI / 180.0;
            // The member's N along d, its V along q, its M clockwise in the
            // node.
            const double fx = -l.n * std::cos(a) + l.v * std::sin(a);
            const double fy = l.n * std::sin(a) + l.v * std::cos(a);
            const double skala = std::fabs(l.n) + std::fabs(l.v) + std::fabs(l.m) / 400.0;
            Resultierende r = resultierende(g, s, st.last_winkel, QPointF(0, 0));
            const std::string fall = std::string(l.name) + ", typ " + std::to_string(st.typ) + ", "
                                     + std::to_string(st.last_winkel);
            EXPECT_NEAR(r.fx, fx, 1e-9 * skala) << fall;
            EXPECT_NEAR(r.fy, fy, 1e-9 * skala) << fall;
            EXPECT_NEAR(r.m_p, -l.m, 1e-9 * 400.0 * skala) << fall;
            // The node-coordinate moment share is the same vector as the
            // one resolved along and across the member.
            for (const VM_KRAFT& k : s.vm_kraefte) {
                EXPECT_NEAR(k.f_mn, -k.f_mx * std::cos(a) + k.f_my * std::sin(a), 1e-9 * skala) << fall;
                EXPECT_NEAR(k.f_mv, k.f_mx * std::sin(a) + k.f_my * std::cos(a), 1e-9 * skala) << fall;
            }
        }
}

TEST(Gruppe, LeftDiagonalAt45DegreesByHand)
{
    // Left diagonal at 45 degrees, axis d = (-0.707107, 0.707107), V along
    // q = (0.707107, 0.707107). Six fasteners, centroid 348 mm out on the
    // axis; along-offsets s = -40, 0, 40, across-offsets c = -16, 16:
    // ip = 2 (1600 + 0 + 1600) + 6 256 = 7936 mm2.
    VM_GRUPPE g = gruppe_am_stab(45.0, 0.0);
    g.cal_vm_gruppe(3, 45.0);
    EXPECT_NEAR(g.ip, 7936.0, 1e-9);
    EXPECT_NEAR(g.e_laengs, 348.0, 1e-9);
    EXPECT_NEAR(g.e_quer, 0.0, 1e-9);
    // N = -5 kN, V = 0.3 kN, M = 0: m_exz = 300 * 348 = 104400, m_v =
    // -104400, m_v / ip = -13.155242. A fastener at s d + c q from the
    // centroid takes the clockwise share m_v / ip (dy, -dx), whose parts are
    // f_mn = -c m_v / ip along d and f_mv = s m_v / ip along q (d x q = -1).
    g.cal_vm_kraefte(-5000.0, 0.0, 300.0, 0.8, 0, 45.0);
    const STAB_SCHNITTGROESSEN& s = g.kraefte[0];
    EXPECT_NEAR(s.m_v, -104400.0, 1e-9);
    struct Case {
        int i;
        double f_tot_h, f_tot_v, f_tot, alpha_grad;
    } cases[] = {
        // s = -40, c = -16: f_mn = -210.4839, f_mv = 526.2097; f_n =
        // -833.3333, f_v = 50: (-1043.8172, 576.2097), |F| = sqrt(1089554.3
        // + 332017.6) = 1192.2969 at atan2(576.2097, -1043.8172) = 151.1004
        // degrees from the axis: the largest force, at the node end of the
        // group, where V and the moment share act together.
        {0, -1043.8172, 576.2097, 1192.2969, 151.1004},
        // s = 40, c = 16: f_mn = 210.4839, f_mv = -526.2097: (-622.8495,
        // -476.2097), |F| = sqrt(387941.5 + 226775.7) = 784.0390.
        {5, -622.8495, -476.2097, 784.0390, -142.5997},
        // s = 0, c = 16: f_mn = 210.4839, f_mv = 0: (-622.8495, 50),
        // |F| = sqrt(387941.5 + 2500) = 624.8531.
        {3, -622.8495, 50.0, 624.8531, 175.4104},
    };
    for (const Case& c : cases) {
        const VM_KRAFT& k = s.vm_kraefte[size_t(c.i)];
        EXPECT_NEAR(k.f_tot_h, c.f_tot_h, 1e-3) << c.i;
        EXPECT_NEAR(k.f_tot_v, c.f_tot_v, 1e-3) << c.i;
        EXPECT_NEAR(k.f_tot, c.f_tot, 1e-3) << c.i;
        EXPECT_NEAR(k.alpha_tot * 180.0 / PI, c.alpha_grad, 1e-3) << c.i;
    }
}

TEST(Gruppe, EccentricityOfTheChords)
{
    struct Case {
        int typ;
        double xs, winkel;
        double e;
    } cases[] = {
        {0, 100.0, 0.0, -100.0},  // left chord, centroid right of the node
        {0, -100.0, 0.0, 100.0},
        {1, -100.0, 0.0, -100.0}, // right chord, centroid left of the node
        {1, 100.0, 0.0, 100.0},
    };
    for (const Case& c : cases) {
        VM_GRUPPE g = gruppe({{c.xs, -20}, {c.xs, 20}});
        g.cal_vm_gruppe(c.typ, c.winkel);
        EXPECT_DOUBLE_EQ(g.e, c.e) << c.typ << " " << c.xs;
    }
}

TEST(Gruppe, EmptyGroup)
{
    VM_GRUPPE g;
    g.summe_x2 = 5;
    g.xs = 7;
    g.ip = 11;
    g.cal_vm_gruppe(2, 90.0);
    EXPECT_EQ(g.summe_x2, 0.0);
    EXPECT_EQ(g.xs, 7.0); // left as it was
    EXPECT_EQ(g.ip, 11.0);
    g.cal_vm_kraefte(1000, 0, 0, 0.8, 0, 90.0);
    ASSERT_EQ(g.kraefte.size(), 1u);
    EXPECT_TRUE(g.kraefte[0].vm_kraefte.empty());
    EXPECT_EQ(g.kraefte[0].anzahl_vm, 0);
}

TEST(Gruppe, LocalFactorInTheMemberFrame)
{
    // Post frame turned by -90; positions (0, 200) and (0, 300) lie at u =
    // -200 and -300 in the frame, centroid u = -250: sum |du| = 100, sum du^2
    // + dv^2 = 5000, factor 0.02. A singular matrix falls back to node
    // coordinates: du = 0, dv = +-50: 0 / 5000 = 0.
    VM_GRUPPE g = gruppe({{0, 200}, {0, 300}});
    g.matrix.rotate(-90);
    g.cal_vm_gruppe(2, 90);
    EXPECT_NEAR(g.faktor_lokal, 0.02, 1e-12);
    g.matrix = QTransform(0, 0, 0, 0, 0, 0);
    g.cal_vm_gruppe(2, 90);
    EXPECT_NEAR(g.faktor_lokal, 0.0, 1e-12);
}

TEST(Lochbereich, AreasAndFactor)
{
    struct Case {
        const char* name;
        std::vector<QPointF> punkte;
        int index_gruppe2, modus;
        double d, limit;
        double flaeche, loecher, faktor;
    } cases[] = {
        // Square of side 4 d = 40: 1600; pi 10^2 / 4 = 78.540; 1600 / 1521.46.
        {"eins", {{0, 0}}, -1, -1, 10, 20, 1600.0, 78.5398, 1.051621},
        // 100 + 40 by 40 = 5600; 2 * 78.540 = 157.080; 5600 / 5442.92.
        {"zwei", {{0, 0}, {100, 0}}, -1, -1, 10, 20, 5600.0, 157.0796, 1.028859},
        // Holes smaller than the limit do not count.
        {"limit", {{0, 0}, {100, 0}}, -1, -1, 10, 10, 5600.0, 0.0, 1.0},
        // Second group empty: index_gruppe2 = number of positions.
        {"leer", {{0, 0}, {100, 0}}, 2, 1, 10, 20, 0.0, 0.0, 1.0},
        // Ungrouped: mode 0 takes all positions.
        {"alle", {{0, 0}, {100, 0}}, -1, 0, 10, 20, 5600.0, 157.0796, 1.028859},
        // Grouped, mode 0: the first position alone.
        {"erste", {{0, 0}, {100, 0}}, 1, 0, 10, 20, 1600.0, 78.5398, 1.051621},
    };
    for (const Case& c : cases) {
        VM_GRUPPE g;
        for (const QPointF& p : c.punkte) {
            VM_POSITION v;
            v.x = p.x();
            v.y = p.y();
            g.positionen.push_back(v);
        }
        g.index_gruppe2 = c.index_gruppe2;
        QPolygonF r = buffer_vm_gruppe(g, c.modus, c.d, c.limit);
        EXPECT_NEAR(g.flaeche_lochbereich, c.flaeche, 1e-6) << c.name;
        EXPECT_NEAR(g.flaeche_loecher, c.loecher, 1e-4) << c.name;
        EXPECT_NEAR(g.erhoehungsfaktor, c.faktor, 1e-6) << c.name;
        EXPECT_EQ(r.isEmpty(), c.flaeche == 0.0) << c.name;
    }
}

TEST(Lochbereich, RegionIsTheHullOfTheSquares)
{
    // Two fasteners on a diagonal, d = 5: squares of half-side 10 about (0,
    // 0) and (50, 50); the hull has the six corners (-10, -10), (-10, 10),
    // (40, 60), (60, 60), (60, 40), (10, -10): area 70^2 - 2 * (50 * 50 / 2)
    // = 4900 - 2500 = 2400.
    VM_GRUPPE g;
    for (QPointF p : {QPointF(0, 0), QPointF(50, 50)}) {
        VM_POSITION v;
        v.x = p.x();
        v.y = p.y();
        g.positionen.push_back(v);
    }
    QPolygonF r = buffer_vm_gruppe(g, -1, 5, 0);
    EXPECT_EQ(r.size(), 7);
    EXPECT_EQ(r.front(), r.back());
    EXPECT_NEAR(g.flaeche_lochbereich, 2400.0, 1e-9);
}

} // namespace
