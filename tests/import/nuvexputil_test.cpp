#include "import/nuvexputil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Axes {
    double u[3], v[3], w[3];
};

// A member object as the selection tool writes it: control point o, the
// axes as the columns of the stored matrix, the place g of the control
// point along the member and its length L.
KVQ_OBJECT* Bar(const double o[3], const Axes& a, double g, double L)
{
    KVQ_OBJECT* bar = NUVExport_New_Object(KVQ_TYPE_BAR, 1, 1, "Stab", KVQ_KIND_BAR_DATA, nullptr);
    double d[16] = {0, o[0], o[1], o[2]};
    for (int r = 0; r < 3; ++r) {
        d[4 + 3 * r + 0] = a.u[r];
        d[4 + 3 * r + 1] = a.v[r];
        d[4 + 3 * r + 2] = a.w[r];
    }
    d[13] = 0.0;
    d[14] = g;
    d[15] = L;
    Param_Set_Merge(&bar->param, nullptr, nullptr, 0, nullptr, d, nullptr, 16, nullptr, nullptr, nullptr, 0,
                    nullptr);
    return bar;
}

struct Bars {
    std::vector<KVQ_OBJECT*> list;
    ~Bars()
    {
        for (KVQ_OBJECT* b : list)
            NUVExport_Free_Object(b);
    }
};

const double ORIGIN[3] = {0, 0, 0};
const double C45 = std::sqrt(0.5);
// Chord ending at the node from the left, post and diagonal starting there,
// all in the global x-z plane.
const Axes CHORD = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const Axes POST = {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}};
const Axes DIAGONAL = {{C45, 0, C45}, {0, 1, 0}, {-C45, 0, C45}};

void Expect_Row(const KVQ_FRAME& f, int r, double x, double y, double z)
{
    EXPECT_NEAR(f.m[r][0], x, 1e-12) << "row " << r;
    EXPECT_NEAR(f.m[r][1], y, 1e-12) << "row " << r;
    EXPECT_NEAR(f.m[r][2], z, 1e-12) << "row " << r;
}

TEST(BarGeometry, ThreeMembersInOnePlane)
{
    Bars b;
    const double diagonal_point[3] = {200 * C45, 0, 200 * C45};
    b.list = {Bar(ORIGIN, CHORD, 1.0, 3000), Bar(ORIGIN, POST, 0.0, 2000), Bar(diagonal_point, DIAGONAL, 0.2, 1000)};
    KVQ_FRAME plane;
    double deviation = -1;
    ASSERT_EQ(Bars_Common_Plane(b.list.data(), 3, 0, &plane, &deviation), 1);
    // Near ends all at the node: origin 0. The far ends (-3000, 0, 0),
    // (0, 0, 2000) and (707.1, 0, 707.1) lie in y = 0: normal along y,
    // x along the chord into the node, z = x cross y = (0, 0, 1).
    EXPECT_NEAR(plane.origin[0], 0.0, 1e-9);
    EXPECT_NEAR(plane.origin[2], 0.0, 1e-9);
    Expect_Row(plane, 0, 1, 0, 0);
    Expect_Row(plane, 1, 0, 1, 0);
    Expect_Row(plane, 2, 0, 0, 1);
    EXPECT_NEAR(deviation, 0.0, 1e-9);

    KVQ_TRANSFORM_LIST* list = nullptr;
    KVQ_FRAME own[3], in_plane[3];
    ASSERT_EQ(Bars_To_Plane(&plane, b.list.data(), 3, 0, &list, own, in_plane), 1);
    ASSERT_EQ(list->count, 3);
    // The post starts at the node (g = 0): its in-plane x axis points into
    // the node, -u = (0, 0, -1); z = x cross n = (0, 0, -1) x (0, 1, 0) = (1, 0, 0).
    Expect_Row(in_plane[1], 0, 0, 0, -1);
    Expect_Row(in_plane[1], 2, 1, 0, 0);
    Expect_Row(own[1], 0, 0, 0, 1);
    // Diagonal: x = -(c, 0, c), z = x cross n = (c, 0, -c).
    Expect_Row(in_plane[2], 0, -C45, 0, -C45);
    Expect_Row(in_plane[2], 2, C45, 0, -C45);

    // Post against its in-plane x: e = -1, T rows -(Q.r0.u, Q.r1.u, Q.r2.u)
    // = (1, 0, 0), -(Q.r.v) = (0, -1, 0), -(Q.r.w) = (0, 0, 1); the angles
    // come from the products before the sign: acos(-1), acos(1), acos(-1).
    const KVQ_TRANSFORM& post = list->items[1];
    const double expected_t[3][3] = {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(post.t[i][j], expected_t[i][j], 1e-12);
            EXPECT_NEAR(post.tm[i][j], expected_t[i][j], 1e-12);
        }
    EXPECT_NEAR(post.angle[0], M_PI, 1e-6);
    EXPECT_NEAR(post.angle[1], 0.0, 1e-6);
    EXPECT_NEAR(post.angle[2], M_PI, 1e-6);

    // Three pairs in, three out: out_j = sum_k in_k T[k][j]. The chord's T
    // is the identity; post and diagonal turn (10, 2, 3) into (10, -2, 3).
    const double in[18] = {10, 2, 3, 1, 1, 1, 10, 2, 3, 4, 5, 6, 10, 2, 3, 0, 0, 7};
    double out[18];
    ASSERT_EQ(Transform_Points(list, in, out), 1);
    const double expected[18] = {10, 2, 3, 1, 1, 1, 10, -2, 3, 4, -5, 6, 10, -2, 3, 0, 0, 7};
    for (int i = 0; i < 18; ++i)
        EXPECT_NEAR(out[i], expected[i], 1e-12) << i;
    ASSERT_EQ(Transform_Points(list, nullptr, out), 1);
    for (double v : out)
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(Transform_Points(nullptr, in, out), 0);

    // Directions in the plane, measured from x towards -z.
    EXPECT_NEAR(Angle_In_Plane(&plane, plane.m[2]), -M_PI / 2, 1e-12);
    EXPECT_NEAR(Angle_In_Plane(&plane, plane.m[0]), 0.0, 1e-12);
    EXPECT_NEAR(Angle_In_Plane(&plane, DIAGONAL.u), -M_PI / 4, 1e-12);
    Free_Transform_List(&list);
    EXPECT_EQ(list, nullptr);
}

TEST(BarGeometry, FourthMemberOutOfThePlane)
{
    // Far ends (-1000, 0, 0), (1000, 0, 0), (0, 0, 1000), (500, 100, 500),
    // near ends at the node. Newell's sums over the far ends closed through
    // the node: N = (-150000 + 50000, -1e6 + 250000 + 250000, -50000 + 50000)
    // = (-1e5, -5e5, 0), so n = (1, 5, 0)/sqrt(26) after the turn that makes
    // z = x cross n point up. The chord ends and the last member lie
    // 1000/sqrt(26) off that plane, the post in it.
    const double l = std::sqrt(510000.0);
    const Axes slanted = {{500 / l, 100 / l, 500 / l}, {0, 1, 0}, {0, 0, 1}};
    Bars b;
    b.list = {Bar(ORIGIN, CHORD, 1.0, 1000), Bar(ORIGIN, CHORD, 0.0, 1000), Bar(ORIGIN, POST, 0.0, 1000),
              Bar(ORIGIN, slanted, 0.0, l)};
    KVQ_FRAME plane;
    double deviation = 0;
    ASSERT_EQ(Bars_Common_Plane(b.list.data(), 4, 0, &plane, &deviation), 1);
    const double s = std::sqrt(26.0);
    Expect_Row(plane, 1, 1 / s, 5 / s, 0);
    Expect_Row(plane, 0, 5 / s, -1 / s, 0);
    Expect_Row(plane, 2, 0, 0, 1);
    EXPECT_NEAR(deviation, 1000 / s, 1e-9);   // 196.116
}

TEST(BarGeometry, NormalOfZeroKeepsTheFirstMembersAxes)
{
    struct Case {
        const char* name;
        std::vector<double> g, L;
        std::vector<const Axes*> axes;
        double origin_x, origin_z;
        double r0[3], r1[3];
    };
    const Case cases[] = {
        // The post alone, starting at (100, 0, 50): h = -1, so x = -u and
        // y = -v; z = x cross y = (-1, 0, 0) has no negative z component.
        {"single member", {0.0}, {2000}, {&POST}, 100, 50, {0, 0, -1}, {0, -1, 0}},
        // Chord left and chord right on one line: far ends and node collinear.
        {"collinear", {1.0, 0.0}, {3000, 1000}, {&CHORD, &CHORD}, 100, 50, {1, 0, 0}, {0, 1, 0}},
        // g = 0.5 counts as near the end: h = +1, near end o + 0.5 L u.
        {"control point halfway", {0.5}, {2}, {&CHORD}, 101, 50, {1, 0, 0}, {0, 1, 0}},
    };
    const double o[3] = {100, 0, 50};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bars b;
        for (size_t i = 0; i < c.g.size(); ++i)
            b.list.push_back(Bar(o, *c.axes[i], c.g[i], c.L[i]));
        KVQ_FRAME plane;
        ASSERT_EQ(Bars_Common_Plane(b.list.data(), static_cast<int>(b.list.size()), 0, &plane, nullptr), 1);
        EXPECT_NEAR(plane.origin[0], c.origin_x, 1e-9);
        EXPECT_NEAR(plane.origin[2], c.origin_z, 1e-9);
        Expect_Row(plane, 0, c.r0[0], c.r0[1], c.r0[2]);
        Expect_Row(plane, 1, c.r1[0], c.r1[1], c.r1[2]);
    }
    KVQ_FRAME plane;
    plane.origin[0] = 5;
    EXPECT_EQ(Bars_Common_Plane(nullptr, 3, 0, &plane, nullptr), 1);
    EXPECT_EQ(plane.origin[0], 0.0);
    EXPECT_EQ(Bars_Common_Plane(nullptr, 0, 0, nullptr, nullptr), 0);
}

TEST(BarGeometry, MemberAlongTheNormalTakesThePlanesX)
{
    // A member along y, the normal of the plane of the defaults: nothing is
    // left of its axis in the plane.
    const Axes along_y = {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}};
    Bars b;
    b.list = {Bar(ORIGIN, along_y, 0.0, 100)};
    KVQ_FRAME plane;
    KVQ_TRANSFORM_LIST* list = nullptr;
    KVQ_FRAME q[2];
    KVQ_OBJECT* with_other[2] = {b.list[0], nullptr};
    q[1].origin[0] = 42;
    ASSERT_EQ(Bars_To_Plane(&plane, with_other, 2, 0, &list, nullptr, q), 1);
    Expect_Row(q[0], 0, 1, 0, 0);
    Expect_Row(q[0], 2, 0, 0, 1);   // (1, 0, 0) x (0, 1, 0)
    EXPECT_EQ(q[1].origin[0], 42);   // no member at 1: not written
    EXPECT_EQ(list->items[1].t[1][1], 1.0);
    Free_Transform_List(&list);
}

TEST(BarGeometry, JointOfTwoMembers)
{
    // B along x with its control point at (-500, 0, 0), A along z through
    // (0, 0, 300): the axes cross at the origin. Frame 1 sits at B with x
    // towards the crossing and z towards A's control point, whichever way B
    // was written.
    const double oa[3] = {0, 0, 300};
    const double ob[3] = {-500, 0, 0};
    const Axes a_axes = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    const Axes b_forward = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const Axes b_backward = {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
    for (const Axes* axes : {&b_forward, &b_backward}) {
        Bars b;
        b.list = {Bar(oa, a_axes, 0.3, 1000), Bar(ob, *axes, 0.5, 1000)};
        KVQ_JOINT joint;
        ASSERT_EQ(Joint_Frames_Of_Two_Bars(b.list[0], b.list[1], &joint), 1);
        Expect_Row(joint.frame1, 0, 1, 0, 0);
        Expect_Row(joint.frame1, 1, 0, 1, 0);
        Expect_Row(joint.frame1, 2, 0, 0, 1);
        EXPECT_DOUBLE_EQ(joint.frame1.origin[0], -500);
        EXPECT_NEAR(joint.foot[0], 0.0, 1e-12);
        EXPECT_NEAR(joint.value[0], -500, 1e-9);   // r0.(oB - X)
        EXPECT_NEAR(joint.value[2], 0, 1e-9);      // r0.(oA - X)
        EXPECT_NEAR(joint.value[3], 300, 1e-9);    // r2.(oA - oB)
        EXPECT_NEAR(joint.value[4], 0, 1e-9);
        EXPECT_NEAR(joint.value[5], 0, 1e-12);     // atan2(r0.uA = 0, r2.uA = 1)
        // Frame 2 at A: x = uA, y = frame 1's y, z = (0, 0, 1) x (0, 1, 0).
        Expect_Row(joint.frame2, 0, 0, 0, 1);
        Expect_Row(joint.frame2, 2, -1, 0, 0);
        EXPECT_DOUBLE_EQ(joint.frame2.origin[2], 300);

        KVQ_TRANSFORM t;
        ASSERT_EQ(Transform_Bar_Forces_In_Joint(&joint, b.list[0], &t, 1), 1);
        EXPECT_NEAR(t.t[0][0], 1.0, 1e-12);   // A's axis is frame 2's x
        KVQ_TRANSFORM_LIST* list = nullptr;
        const int choices[2] = {1, 0};
        ASSERT_EQ(Transform_List_Of_Bars(&joint, b.list.data(), choices, 2, &list), 1);
        EXPECT_NEAR(list->items[0].t[0][0], 1.0, 1e-12);
        EXPECT_NEAR(list->items[1].t[0][0], 1.0, 1e-12);   // B along frame 1's x, sign e applied
        Free_Transform_List(&list);
    }
    KVQ_JOINT joint;
    joint.foot[0] = 7;
    KVQ_OBJECT* other = NUVExport_New_Object(4, 1, 1, "KS", 0, nullptr);
    Bars b;
    b.list = {Bar(oa, a_axes, 0.3, 1000), other};
    EXPECT_EQ(Joint_Frames_Of_Two_Bars(b.list[0], other, &joint), 0);
    EXPECT_EQ(joint.foot[0], 7);   // untouched
    EXPECT_EQ(joint.frame1.m[0][0], 1.0);
    EXPECT_EQ(Joint_Frames_Of_Two_Bars(b.list[0], b.list[0], nullptr), 0);

    KVQ_TRANSFORM t;
    t.angle[0] = 3;
    EXPECT_EQ(Transform_Bar_Forces_Guarded(&joint.frame1, other, &t), 0);
    EXPECT_EQ(t.angle[0], 0.0);
    EXPECT_EQ(Transform_Bar_Forces_Guarded(nullptr, b.list[0], &t), 0);
    EXPECT_EQ(Transform_Bar_Forces_Guarded(&joint.frame1, b.list[0], nullptr), 0);
}

TEST(BarGeometry, TransformListGrowsAndShrinks)
{
    KVQ_TRANSFORM_LIST* list = nullptr;
    ASSERT_EQ(Alloc_Transform_List(&list, 2), 1);
    list->items[1].angle[0] = 5;
    ASSERT_EQ(Alloc_Transform_List(&list, 4), 1);
    EXPECT_EQ(list->count, 4);
    EXPECT_EQ(list->items[1].angle[0], 5);   // kept
    EXPECT_EQ(list->items[3].t[2][2], 1.0);  // new: default
    ASSERT_EQ(Alloc_Transform_List(&list, 1), 1);
    EXPECT_EQ(list->count, 1);
    EXPECT_EQ(list->capacity, 4);
    ASSERT_EQ(Alloc_Transform_List(&list, -3), 1);
    EXPECT_EQ(list->count, 0);
    EXPECT_EQ(Alloc_Transform_List(nullptr, 1), 0);
    EXPECT_EQ(Alloc_Transform_List(&list, KVQ_TRANSFORM_LIST_MAX + 1), 0);
    EXPECT_EQ(list->count, 0);
    Free_Transform_List(&list);
    EXPECT_EQ(list, nullptr);
    Free_Transform_List(&list);

    KVQ_TRANSFORM t;
    double f[3] = {9, 9, 9}, m[3] = {9, 9, 9};
    const double in[3] = {1, 2, 3};
    ASSERT_EQ(Transform_Point_Pair(&t, in, nullptr, f, m), 1);
    EXPECT_EQ(f[2], 3.0);
    EXPECT_EQ(m[0], 0.0);   // no moment given
    EXPECT_EQ(Transform_Point_Pair(nullptr, in, in, f, m), 0);
}

TEST(BarGeometry, VectorAngles)
{
    struct Case {
        double a[3];
        bool a_given;
        double b[3];
        bool b_given;
        double angle;
    };
    const Case cases[] = {
        {{1, 0, 0}, true, {0, 2, 0}, true, M_PI / 2},
        {{1, 0, 0}, true, {-3, 0, 0}, true, M_PI},
        {{0, 0, 0}, true, {1, 1, 0}, true, 0.0},
        // One direction only: its angle against (1, 0, 0).
        {{0, 5, 0}, true, {0, 0, 0}, false, M_PI / 2},
        {{0, 0, 0}, false, {1, 1, 0}, true, M_PI / 4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Vector_Angle(c.a_given ? c.a : nullptr, c.b_given ? c.b : nullptr), c.angle, 1e-12);
    const double d[3] = {0, 0, 1};
    EXPECT_NEAR(Angle_In_Plane(nullptr, d), -M_PI / 2, 1e-12);
    EXPECT_NEAR(Angle_In_Plane(nullptr, nullptr), 0.0, 1e-12);
}

}  // namespace
