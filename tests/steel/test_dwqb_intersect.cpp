// Crossings of wall faces and cuts through nodes, and the corner join.

#include "steel/dwqb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class Intersections : public ::testing::Test {
protected:
    void SetUp() override { Reset_Section_Model(); }
    void TearDown() override { Reset_Section_Model(); }
};

TEST_F(Intersections, CutAtRotationZeroMeetsTheLeftFaceAboveTheNode)
{
    Wall_Node* n = Add_Wall_Node(1, 0, 0);
    Add_Wall_Node(2, 100, 0);
    Wall_Line* l = Add_Wall_Line(1, 1, 2, 10);
    // The cut runs straight up from the node; the left face lies at z = 5,
    // i.e. at the wall's start xi = -1.
    double xi = -0.9;
    EXPECT_EQ(_Calc_Line_Node_Rot_Outline(n, l, &xi, 0, 1), 1);
    EXPECT_NEAR(xi, -1, 1e-6);
    double y, z;
    Line_Point(xi, 1, &l->geometry, &y, &z);
    EXPECT_NEAR(y, 0, 1e-4);
    EXPECT_NEAR(z, 5, 1e-12);
}

TEST_F(Intersections, ParallelFacesHaveNoCrossing)
{
    Wall_Node* n = Add_Wall_Node(7, 0, 0);
    Add_Wall_Node(8, 0, 50);
    Wall_Line* l = Add_Wall_Line(3, 7, 8, 4);
    // A cut at rotation 0 runs along the wall itself: its faces are parallel.
    double xi = 0.25;
    testing::internal::CaptureStdout();
    EXPECT_EQ(_Calc_Line_Node_Rot_Outline(n, l, &xi, 0, 1), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten 7, Rot = 0.000, "
                   "Linie 3\n");
    EXPECT_EQ(xi, 0.25);   // the caller keeps its value
}

TEST_F(Intersections, FacesOfTwoWallsAtACorner)
{
    // Walls along y and along z from the origin, t = 10: the upper face of
    // the first (z = 5) meets the right face of the second (y = 5) at (5, 5),
    // xi = -1 + 2 * 5/100 = -0.9 on both.
    Line_Geometry a, b;
    Init_Line_Geometry(0, 0, 100, 0, 0, 10, 10, 0.001, &a);
    Init_Line_Geometry(0, 0, 0, 100, 0, 10, 10, 0.001, &b);
    Intersection_Context c;
    c.first = &a;
    c.second = &b;
    c.off_first = 1;
    c.off_second = -1;
    double x1 = 0, x2 = 0;
    EXPECT_EQ(Solve_Outline_Intersection(&c, &x1, &x2, -1, -1), 1);
    EXPECT_NEAR(x1, -0.9, 1e-6);
    EXPECT_NEAR(x2, -0.9, 1e-6);
    // An arc face: the outer face of a quarter circle of radius 50 about
    // (0, 0) from (50, 0) to (0, 50), t = 2, cut by the line z = y.
    Line_Geometry arc, diagonal;
    // The arc bulges away from the origin, to the right of A->B: negative rise.
    Init_Line_Geometry(50, 0, 0, 50, -(50 - 50 / std::sqrt(2.0)), 2, 2, 0.001, &arc);
    Init_Line_Geometry(0, 0, 100, 100, 0, 0, 0, 0.001, &diagonal);
    c.first = &diagonal;
    c.second = &arc;
    c.off_first = 0;
    c.off_second = 1;   // left of A->B: the inner side, radius 49
    EXPECT_EQ(Solve_Outline_Intersection(&c, &x1, &x2, 0, 0.2), 1);
    double y, z;
    Line_Point(x2, 1, &arc, &y, &z);
    EXPECT_NEAR(y, 49 / std::sqrt(2.0), 1e-5);
    EXPECT_NEAR(z, 49 / std::sqrt(2.0), 1e-5);
}

TEST(JoinOutlinePieces, NonOverlappingPiecesStayAndOverlapsAreMerged)
{
    Outline_Segment first, second;
    // P = (0, 0), S2 = (0, 5), d = (0, 1); S1 = (5, 5): d x (S2 - S1) =
    // 0 * 0 - 1 * (-5) = 5; E2 = (0, 10): d x (E2 - S2) = 0: no overlap.
    first.y1 = 5, first.z1 = 5, first.y2 = 0, first.z2 = 5;
    second.y1 = 0, second.z1 = 5, second.y2 = 0, second.z2 = 10;
    const Outline_Segment f0 = first, s0 = second;
    Join_Outline_Pieces(&first, &second, 0, 0);
    EXPECT_EQ(first.y2, f0.y2);
    EXPECT_EQ(first.z2, f0.z2);
    EXPECT_EQ(second.y1, s0.y1);
    EXPECT_EQ(second.z1, s0.z1);

    // d = (0, 1) from P = (0, 0) to S2 = (0, 5); S1 = (2, 4):
    // d x (S2 - S1) = 0 * 1 - 1 * (-2) = 2: no overlap at the start;
    // E2 = (3, 8): d x (E2 - S2) = 0 * 3 - 1 * 3 = -3 < 0: joined at E2.
    first.y1 = 2, first.z1 = 4;
    second.y2 = 3, second.z2 = 8;
    Join_Outline_Pieces(&first, &second, 0, 0);
    EXPECT_EQ(second.y1, 3);
    EXPECT_EQ(second.z1, 8);
    EXPECT_EQ(first.y2, 3);
    EXPECT_EQ(first.z2, 8);

    // S1 = (-2, 4): d x (S2 - S1) = -(2) = -2: joined at S1.
    first = f0;
    second = s0;
    first.y1 = -2, first.z1 = 4;
    Join_Outline_Pieces(&first, &second, 0, 0);
    EXPECT_EQ(second.y1, -2);
    EXPECT_EQ(first.z2, 4);
}

}   // namespace
