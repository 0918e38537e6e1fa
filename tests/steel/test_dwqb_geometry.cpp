// Wall-line geometry: points along and across a wall and their inverse.

#include "steel/dwqb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double pi = std::acos(-1.0);

struct Wall {
    const char* name;
    double y_a, z_a, y_b, z_b, rise, t_a, t_b;
};

// Straight, arcs to both sides, more than half a circle, tapered.
const Wall walls[] = {
    {"straight", 1, 2, 4, 6, 0, 0.5, 0.5},
    {"arc left", 0, 0, 10, 0, 2, 1, 1},
    {"arc right", 0, 0, 10, 0, -2, 1, 1},
    {"more than half a circle", -3, 1, 5, 1, 7, 0.4, 0.4},
    {"more than half to the right", 0, 0, 0, 8, -6, 0.4, 0.4},
    {"tapered straight", 0, 0, 20, -5, 0, 2, 0.5},
    {"tapered arc", 0, 0, 10, 10, -3, 0.5, 1.5},
};

TEST(LineGeometry, LocalCoordinatesInvertLinePoint)
{
    for (const Wall& w : walls) {
        Line_Geometry g;
        Init_Line_Geometry(w.y_a, w.z_a, w.y_b, w.z_b, w.rise, w.t_a, w.t_b, 0.001, &g);
        for (double xi = -1; xi <= 1.0001; xi += 0.25) {
            for (double off : {-1.0, -0.5, 0.0, 0.7, 1.0, 1.8}) {
                double y, z, rx, ro;
                Line_Point(xi, off, &g, &y, &z);
                Line_Local_Coordinates(y, z, &g, &rx, &ro);
                EXPECT_NEAR(rx, xi, 1e-12) << w.name << " xi " << xi << " off " << off;
                EXPECT_NEAR(ro, off, 1e-12) << w.name << " xi " << xi << " off " << off;
            }
        }
        // The centre line ends at the nodes.
        double y, z;
        Line_Point(-1, 0, &g, &y, &z);
        EXPECT_NEAR(y, w.y_a, 1e-12) << w.name;
        EXPECT_NEAR(z, w.z_a, 1e-12) << w.name;
        Line_Point(1, 0, &g, &y, &z);
        EXPECT_NEAR(y, w.y_b, 1e-12) << w.name;
        EXPECT_NEAR(z, w.z_b, 1e-12) << w.name;
    }
}

TEST(LineGeometry, TangentIsTheDerivativeOfThePoint)
{
    for (const Wall& w : walls) {
        Line_Geometry g;
        Init_Line_Geometry(w.y_a, w.z_a, w.y_b, w.z_b, w.rise, w.t_a, w.t_b, 0.001, &g);
        for (double xi : {-0.9, -0.3, 0.0, 0.55}) {
            for (double off : {-1.0, 0.0, 1.0}) {
                double ty, tz, y0, z0, y1, z1;
                const double h = 1e-6;
                Line_Tangent(xi, off, &g, &ty, &tz);
                Line_Point(xi - h, off, &g, &y0, &z0);
                Line_Point(xi + h, off, &g, &y1, &z1);
                EXPECT_NEAR(ty, (y1 - y0) / (2 * h), 1e-6) << w.name;
                EXPECT_NEAR(tz, (z1 - z0) / (2 * h), 1e-6) << w.name;
            }
        }
    }
}

TEST(LineGeometry, CoincidingEndsGiveLengthZeroAndTheMidpoint)
{
    Line_Geometry g;
    EXPECT_EQ(Init_Line_Geometry(3, 4, 3, 4, 1, 1, 1, 0.001, &g), 0);
    EXPECT_EQ(g.length, 0);
    EXPECT_EQ(g.cos_dir, 1);
    EXPECT_EQ(g.sin_dir, 0);
    for (double xi : {-1.0, 0.3, 1.0}) {
        double y, z;
        Line_Point(xi, 0, &g, &y, &z);
        EXPECT_DOUBLE_EQ(y, 3);
        EXPECT_DOUBLE_EQ(z, 4);
    }
    // A null record answers (0, 0) and 0.
    double y = 7, z = 7;
    Line_Point(0, 0, nullptr, &y, &z);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 0);
    EXPECT_EQ(Init_Line_Geometry(0, 0, 1, 0, 0, 1, 1, 0.001, nullptr), 0);
}

TEST(LineGeometry, RiseAtTheToleranceIsStraightAndJustAboveIsAnArc)
{
    const double c = 250;
    Line_Geometry g;
    EXPECT_EQ(Init_Line_Geometry(0, 0, c, 0, 0.001 * c, 1, 1, 0.001, &g), 0);
    EXPECT_EQ(g.arc_segments, 0);
    EXPECT_DOUBLE_EQ(g.half_length, c / 2);
    // Slightly more: half angle about 4 rise / c = 0.004 rad, below the
    // 0.155 rad that a second segment needs.
    EXPECT_EQ(Init_Line_Geometry(0, 0, c, 0, 0.001 * c * 1.01, 1, 1, 0.001, &g), 1);
    EXPECT_EQ(g.arc_segments, 1);
    EXPECT_GT(g.length, c);
}

TEST(LineGeometry, SemicircleHasRadiusHalfTheChordAndCentreAtMidChord)
{
    // Chord 10 from (2, 1) to (12, 1), rise 5 = c/2: cos phi = (100 - 100)/(200) = 0.
    Line_Geometry g;
    const int n = Init_Line_Geometry(2, 1, 12, 1, 5, 1, 1, 0.001, &g);
    EXPECT_NEAR(g.half_angle, pi / 2, 1e-14);
    EXPECT_NEAR(g.radius, 5, 1e-14);           // (100 + 100) / (8 * 5)
    EXPECT_NEAR(g.centre_y, 7, 1e-14);
    EXPECT_NEAR(g.centre_z, 1, 1e-14);
    EXPECT_NEAR(g.length, 5 * pi, 1e-12);      // half a circle of radius 5
    // n = trunc(pi/2 * 0.5 / sqrt(0.006)) = trunc(10.14) = 10, twice that.
    EXPECT_EQ(n, 20);
    double y, z;
    Line_Point(0, 0, &g, &y, &z);              // apex on the left of A->B
    EXPECT_NEAR(y, 7, 1e-12);
    EXPECT_NEAR(z, 6, 1e-12);
}

TEST(LineGeometry, MoreThanHalfACircleHasItsCentreOnTheApexSide)
{
    // Chord 8, rise 6 > 4: radius = (64 + 144) / 48 = 4.3333, centre
    // 6 - 4.3333 = 1.6667 above the chord.
    Line_Geometry g;
    Init_Line_Geometry(0, 0, 8, 0, 6, 1, 1, 0.001, &g);
    EXPECT_NEAR(g.radius, 208.0 / 48, 1e-12);
    EXPECT_NEAR(g.centre_y, 4, 1e-12);
    EXPECT_NEAR(g.centre_z, 6 - 208.0 / 48, 1e-12);
    EXPECT_GT(g.half_angle, pi / 2);
}

TEST(LineGeometry, NegativeRiseMirrorsTheArcAndKeepsTheLeftFace)
{
    // Arc to the right of (0,0)->(10,0), rise -2: radius -(100 + 16)/16 = -7.25,
    // centre 5.25 above the chord. The left face (off +1, t = 1) lies on the
    // concave side: |radius| - 0.5 from the centre.
    Line_Geometry g;
    Init_Line_Geometry(0, 0, 10, 0, -2, 1, 1, 0.001, &g);
    EXPECT_NEAR(g.radius, -7.25, 1e-12);
    EXPECT_NEAR(g.centre_z, 5.25, 1e-12);
    double y, z;
    Line_Point(0, 0, &g, &y, &z);
    EXPECT_NEAR(z, -2, 1e-12);
    for (double xi : {-1.0, 0.0, 0.5}) {
        Line_Point(xi, 1, &g, &y, &z);
        EXPECT_NEAR(std::hypot(y - g.centre_y, z - g.centre_z), 7.25 - 0.5, 1e-12);
    }
}

TEST(LineGeometry, TaperedFacesAreNotParallelToTheCentreLine)
{
    Line_Geometry g;
    Init_Line_Geometry(0, 0, 10, 0, 0, 2, 1, 0.001, &g);
    EXPECT_DOUBLE_EQ(g.half_t_mid, 0.75);
    EXPECT_DOUBLE_EQ(g.half_t_slope, -0.25);
    double dy, dz;
    Line_Tangent(0, 0, &g, &dy, &dz);
    EXPECT_DOUBLE_EQ(dz, 0);
    Line_Tangent(0, 1, &g, &dy, &dz);
    // The upper face falls from 1 at A to 0.5 at B: dz/dxi = -0.25.
    EXPECT_DOUBLE_EQ(dy, 5);
    EXPECT_DOUBLE_EQ(dz, -0.25);
}

struct Chord {
    double y0, z0, y1, z1, xi0, xi1;
};

int Collect(double y0, double z0, double y1, double z1, double xi0, double xi1, void* user)
{
    auto* v = static_cast<std::vector<Chord>*>(user);
    v->push_back({y0, z0, y1, z1, xi0, xi1});
    return v->size() < 3 ? 1 : 0;   // stop after three chords
}

TEST(LineGeometry, WalkLineChordsEndsAtTheStoredNodes)
{
    Line_Geometry g;
    Init_Line_Geometry(0, 0, 10, 0, 0, 1, 1, 0.001, &g);
    std::vector<Chord> chords;
    EXPECT_EQ(Walk_Line_Chords(&g, -1, Collect, &chords), 1);
    ASSERT_EQ(chords.size(), 1u);   // a straight line is one chord
    EXPECT_EQ(chords[0].xi0, -1);
    EXPECT_EQ(chords[0].y1, 10);

    chords.clear();
    EXPECT_EQ(Walk_Line_Chords(&g, 2, Collect, &chords), 1);
    ASSERT_EQ(chords.size(), 2u);
    EXPECT_DOUBLE_EQ(chords[0].y1, 5);
    EXPECT_EQ(chords[1].xi1, 1);

    // A callback that stops the walk makes it return 0.
    chords.clear();
    EXPECT_EQ(Walk_Line_Chords(&g, 5, Collect, &chords), 0);
    EXPECT_EQ(chords.size(), 3u);
    EXPECT_EQ(Walk_Line_Chords(&g, 1, nullptr, nullptr), 0);
    EXPECT_EQ(Walk_Line_Chords(nullptr, 1, Collect, &chords), 0);
}

TEST(LineGeometry, ResidualStopsWithinTheToleranceAndGivesJacobianColumns)
{
    Line_Geometry a, b;
    Init_Line_Geometry(0, 0, 10, 0, 0, 2, 2, 0.001, &a);
    Init_Line_Geometry(0, 0, 0, 10, 0, 2, 2, 0.001, &b);
    Intersection_Context c;
    c.first = &a;
    c.second = &b;
    c.off_first = 1;    // z = 1
    c.off_second = -1;  // y = 1
    // Crossing (1, 1): xi = -1 + 2 * 1/10 = -0.8 on both.
    double x[2] = {-0.8, -0.8}, f[2], jac[4];
    EXPECT_EQ(Face_Intersection_Residual(&c, 2, x, f, jac, 2, 1), -1);
    double x2[2] = {0, 0};
    EXPECT_EQ(Face_Intersection_Residual(&c, 2, x2, f, jac, 2, 1), 0);
    EXPECT_DOUBLE_EQ(f[0], 5 - 1);   // (5, 1) - (1, 5)
    EXPECT_DOUBLE_EQ(f[1], 1 - 5);
    EXPECT_EQ(Face_Intersection_Residual(&c, 2, x2, f, jac, 2, 2), 0);
    EXPECT_DOUBLE_EQ(jac[0], 5);     // column 1: tangent of the first curve
    EXPECT_DOUBLE_EQ(jac[1], 0);
    EXPECT_DOUBLE_EQ(jac[2], 0);     // column 2: minus the second tangent
    EXPECT_DOUBLE_EQ(jac[3], -5);
}

}   // namespace
