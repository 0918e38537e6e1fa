// The steps of the mesh generator one by one: model reading, arcs, chain
// orientation, size field, line division, fan check, node removal and split
// lines.

#include "solver/mesh/mesh.h"
#include "solver/mesh/meshgen.h"

#include "mesh_testutil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace meshtest;

namespace {

// Reads a model text into the generator's tables; released again at the end.
class MeshModel : public ::testing::Test {
protected:
    void SetUp() override { Mesh_Reset(); }
    void TearDown() override { Mesh_Reset(); }

    int Read(const std::string& text)
    {
        const auto dir = Scratch_Dir("parts");
        const std::string path = Write_Model(dir, "model", text);
        std::FILE* f = std::fopen(path.c_str(), "r");
        Mesh.density = 2.0;
        Mesh.max_element = -1.0;
        const int ok = Read_Mesh_Model(f);
        std::fclose(f);
        return ok;
    }
};

// One area of 100 x 100 with element size 20 everywhere, made current with
// its grid squares, for tests that lay their own front rings into it.
struct FRONT_AREA {
    float sizes[4] = {20.0f, 20.0f, 20.0f, 20.0f};
    DMATRIX density;
    EDGE outer;
    AREA area;

    FRONT_AREA()
    {
        Mesh_Reset();
        Mesh_Error_Flag = 0;
        density.nx = density.ny = 2;
        density.dx = density.dy = 100.0;
        density.matrix = sizes;
        outer.x_max = outer.y_max = 100.0;
        area.outer = &outer;
        area.density = &density;
        Set_Current_Area(&area);
        Init_Grid_Squares();
    }

    // A closed ring of front nodes at the positions, in their order.
    std::vector<PLYNOD*> Ring(const std::vector<std::pair<double, double>>& xy)
    {
        std::vector<PLYNOD*> r;
        for (const auto& [x, y] : xy)
            r.push_back(New_Front_Node(nullptr, nullptr, &area, x, y));
        for (size_t k = 0; k < r.size(); ++k) {
            r[k]->ring_next = r[(k + 1) % r.size()];
            r[(k + 1) % r.size()]->ring_prev = r[k];
        }
        return r;
    }
};

}  // namespace

TEST_F(MeshModel, ArcGeometryOfBothSides)
{
    ASSERT_EQ(Read("POINTS 2\n1 0 0\n2 100 0\nLINES 2\n1 1 2 0.1\n2 1 2 -0.1\n"), 1);
    ASSERT_EQ(Mesh.line_count, 2);
    struct Case {
        int line;
        double rise, centre_y, top_y;
    };
    // c = 100, v = +-10: w = (10000 + 400) / (+-80) = +-130, R = 130;
    // centre = (50, 0) + (0, 1)(v - w) = (50, -120) or (50, 120). The arc's
    // middle lies at the rise: (50, 10) or (50, -10).
    const Case cases[] = {{0, 10.0, -120.0, 10.0}, {1, -10.0, 120.0, -10.0}};
    for (const Case& c : cases) {
        const LINE& l = Mesh.lines[c.line];
        ASSERT_NE(l.arc, nullptr);
        EXPECT_DOUBLE_EQ(l.arc->rise, c.rise);
        EXPECT_DOUBLE_EQ(l.arc->radius, 130.0);
        EXPECT_NEAR(l.arc->centre_x, 50.0, 1e-12);
        EXPECT_NEAR(l.arc->centre_y, c.centre_y, 1e-12);
        // angle = 2 atan(50 / 120) = 45.2397 degrees for both sides.
        EXPECT_NEAR(l.arc->angle_deg, 45.2397, 1e-4);
        // M = int(45.24 * 0.2 + 1) = 10: 12 points, 11 segments.
        EXPECT_EQ(l.arc->point_count, 12);
        // 130 * 0.017453292519444445 * 45.2397 = 102.646.
        EXPECT_NEAR(l.length, 102.646, 1e-3);
        // The stored constants for 2 pi (6.283185307) and for degrees to
        // radians (0.017453292519444445) are short of the true values by
        // about 3e-11 relative, so points by arc length miss by 1e-8.
        double x, y;
        Point_On_Arc(&l, l.length / 2.0, &x, &y);
        EXPECT_NEAR(x, 50.0, 1e-6);
        EXPECT_NEAR(y, c.top_y, 1e-6);
        Point_On_Arc(&l, 2.0 * l.length, &x, &y);   // clamped to the end
        EXPECT_NEAR(x, 100.0, 1e-6);
        EXPECT_NEAR(y, 0.0, 1e-6);
        // Every polygon point lies on the circle.
        for (int i = 0; i < l.arc->point_count; ++i)
            EXPECT_NEAR(std::hypot(l.arc->x[i] - 50.0, l.arc->y[i] - c.centre_y), 130.0, 1e-9);
    }
}

TEST_F(MeshModel, ChainsAreOrientedCounterClockwiseOutsideAndClockwiseForHoles)
{
    // Outer square listed clockwise (1->4->3->2->1), hole listed
    // counter-clockwise: both are stored reversed with every flag inverted.
    ASSERT_EQ(Read("POINTS 8\n1 0 0\n2 10 0\n3 10 10\n4 0 10\n5 4 4\n6 6 4\n7 6 6\n8 4 6\n"
                   "LINES 8\n1 1 4 0\n2 4 3 0\n3 3 2 0\n4 2 1 0\n5 5 6 0\n6 6 7 0\n7 7 8 0\n8 8 5 0\n"
                   "AREAS 1\n 1 4 1 0 0 0\n1 2 3 4\n 4 5 6 7 8\n"),
              1);
    AREA& a = Mesh.areas[0];
    const int outer_ids[] = {4, 3, 2, 1};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(a.outer->line[k]->id, outer_ids[k]);
        EXPECT_EQ(a.outer->swit[k], 1);
    }
    const int hole_ids[] = {8, 7, 6, 5};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(a.holes[0].line[k]->id, hole_ids[k]);
        EXPECT_EQ(a.holes[0].swit[k], 1);
    }
    Edge_Polygon(&a, a.outer);
    Edge_Polygon(&a, &a.holes[0]);
    EXPECT_DOUBLE_EQ(a.outer->area, 100.0);     // 10 x 10
    EXPECT_DOUBLE_EQ(a.holes[0].area, -4.0);    // 2 x 2, clockwise
    EXPECT_EQ(a.outer->poly_count, 4);
    EXPECT_DOUBLE_EQ(a.holes[0].x_min, 4.0);
    EXPECT_DOUBLE_EQ(a.holes[0].y_max, 6.0);
}

TEST_F(MeshModel, ControlsClustersAndSectionOrder)
{
    struct Case {
        const char* text;
        double density;
        int refine;
        int points;
    };
    const Case cases[] = {
        {"DENSITY\n 0.5\n\n", 1.2, 0, 0},   // clamped up
        {"DENSITY\n 20\n\n", 8.0, 0, 0},    // clamped down
        {"DENSITY\n 3.5\n\n", 3.5, 0, 0},
        // -2 for a point that does not exist still asks for refinement.
        {"POINTS 1\n1 0 0\nCLUSTER\n1 9 -2\n", 2.0, 1, 1},
        // -1 has no effect; the section ends at the next keyword.
        {"POINTS 1\n1 0 0\nCLUSTER\n1 1 -1\nSPLITLINES 0\n", 2.0, 0, 1},
        // "POINTSUPPORT" before "POINTS" is taken for the point section and
        // carries no count: no points.
        {"POINTSUPPORT 2\n1 1 1\nPOINTS 1\n1 0 0\n", 2.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Mesh_Reset();
        ASSERT_EQ(Read(c.text), 1);
        EXPECT_DOUBLE_EQ(Mesh.density, c.density);
        EXPECT_EQ(Mesh.refine, c.refine);
        EXPECT_EQ(Mesh.point_count, c.points);
    }
    Mesh_Reset();
    ASSERT_EQ(Read("POINTS 2\n1 5 5\n2 5 5\nLINES 1\n1 1 2 0\nCLUSTER\n2 1 3.5\n1 2 0.7\n"), 1);
    EXPECT_DOUBLE_EQ(Mesh.lines[0].length, 0.01);   // coinciding ends
    EXPECT_DOUBLE_EQ(Mesh.lines[0].cluster, 3.5);
    EXPECT_DOUBLE_EQ(Mesh.points[1].cluster, 0.7);
}

TEST_F(MeshModel, SizeFieldOfASquare)
{
    ASSERT_EQ(Read("POINTS 4\n1 0 0\n2 100 0\n3 100 100\n4 0 100\n"
                   "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\nAREAS 1\n 1 4 0 0 0 0\n1 2 3 4\n"),
              1);
    AREA& a = Mesh.areas[0];
    Edge_Polygon(&a, a.outer);
    Init_Density_Matrix(&a);
    const DMATRIX* m = a.density;
    // e = 0.05 sqrt(2) 100 = 7.0711; n = int(3 x 100 / 7.0711) = int(42.43) = 42.
    EXPECT_EQ(m->nx, 42);
    EXPECT_EQ(m->ny, 42);
    EXPECT_NEAR(m->dx, 100.0 / 41.0, 1e-12);
    // Every entry 3 e = 21.2132; the size is that over D = 2: 10.6066.
    EXPECT_NEAR(m->matrix[0], 21.2132, 1e-4);
    EXPECT_NEAR(m->matrix[42 * 42 - 1], 21.2132, 1e-4);
    EXPECT_NEAR(Density_Value(m, 37.3, 81.9), 10.6066, 1e-4);
    // A line of length 100 without cluster value: 20 samples of L/2 = 50.
    Init_Line_Samples(&Mesh.lines[0]);
    EXPECT_EQ(Mesh.lines[0].samples->count, 20);
    EXPECT_NEAR(Mesh.lines[0].samples->step, 100.0 / 19.0, 1e-12);
    EXPECT_FLOAT_EQ(Mesh.lines[0].samples->vector[19], 50.0f);
}

TEST_F(MeshModel, CountsBeyondTheFileAreRefusedBeforeTheyAllocate)
{
    // Every number of a record takes at least a digit and a separator, so a
    // section of n records of k numbers needs 2 n k bytes, less the last
    // separator. Counts the rest of the file cannot hold are refused before
    // the table is allocated: a model of a hundred bytes that declares half a
    // million areas must not allocate and clear them all.
    const std::string geometry = "POINTS 3\n1 0 0\n2 100 0\n3 0 100\n"
                                 "LINES 3\n1 1 2 0\n2 2 3 0\n3 3 1 0\n";
    struct Case {
        const char* what;
        std::string text;
        bool (*nothing_allocated)();
    };
    const Case cases[] = {
        {"areas", geometry + "AREAS 551615\n1 3 0 0 0 0\n1 2 3\n4 1 0 0 0\n",
         [] { return Mesh.areas == nullptr; }},
        {"points", "POINTS 900000\n1 0 0\n2 1 0\n", [] { return Mesh.points == nullptr; }},
        {"lines", "POINTS 2\n1 0 0\n2 1 0\nLINES 500000\n1 1 2 0\n",
         [] { return Mesh.lines == nullptr; }},
        {"split lines", geometry + "SPLITLINES 400000\n1 1\n", [] { return Mesh.splits == nullptr; }},
        // The six counts of an area: 900 000 outer lines in a line of text.
        {"outer chain", geometry + "AREAS 1\n1 900000 0 0 0 0\n1 2 3\n",
         [] { return Mesh.area_count == 1 && Mesh.areas[0].outer == nullptr; }},
        {"holes", geometry + "AREAS 1\n1 3 900000 0 0 0\n1 2 3\n",
         [] { return Mesh.area_count == 1 && Mesh.areas[0].holes == nullptr; }},
        {"inner points", geometry + "AREAS 1\n1 3 0 0 0 900000\n1 2 3\n1\n",
         [] { return Mesh.area_count == 1 && Mesh.areas[0].inner_points == nullptr; }},
        // The count of one hole's chain, read inside the area's record.
        {"lines of a hole", geometry + "AREAS 1\n1 3 1 0 0 0\n1 2 3\n900000 1 2\n",
         [] {
             return Mesh.area_count == 1 && Mesh.areas[0].hole_count == 1 &&
                    Mesh.areas[0].holes[0].line == nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh_Reset();
        EXPECT_EQ(Read(c.text), 0);
        EXPECT_TRUE(c.nothing_allocated());
    }

    // The shortest text that holds the records is still taken: two points of
    // three numbers need 2 * 3 * 2 - 1 = 11 bytes, "1 0 0\n2 1 0" has 11.
    Mesh_Reset();
    ASSERT_EQ(Read("POINTS 2\n1 0 0\n2 1 0"), 1);
    EXPECT_EQ(Mesh.point_count, 2);
    EXPECT_DOUBLE_EQ(Mesh.points[1].x, 1.0);
}

TEST(MeshDensity, SetMinTouchesTheEntriesNearThePoint)
{
    // A 3 x 3 grid with steps 10, all entries 100.
    float values[9];
    DMATRIX m;
    m.nx = m.ny = 3;
    m.x0 = m.y0 = 0.0;
    m.dx = m.dy = 10.0;
    m.matrix = values;
    struct Case {
        double x, y;
        int lowered[4];   // indices i + 3 j that drop to 5, -1 for none
    };
    const Case cases[] = {
        {0.0, 0.0, {0, -1, -1, -1}},    // on a grid point: that entry only
        {5.0, 5.0, {0, 1, 3, 4}},       // cell centre: all four
        {9.0, 9.0, {4, -1, -1, -1}},    // fractions 0.9, 0.9: upper right only
        {25.0, 5.0, {2, 5, -1, -1}},    // last column: no entry beyond it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        for (float& v : values)
            v = 100.0f;
        Density_Set_Min(&m, c.x, c.y, 5.0);
        for (int k = 0; k < 9; ++k) {
            bool expected = false;
            for (int l : c.lowered)
                expected = expected || l == k;
            EXPECT_FLOAT_EQ(values[k], expected ? 5.0f : 100.0f) << "entry " << k;
        }
    }
    // The floor: two points at one place would ask for 0.
    for (float& v : values)
        v = 100.0f;
    Density_Set_Min(&m, 0.0, 0.0, 0.0);
    EXPECT_FLOAT_EQ(values[0], 0.01f);
}

TEST(MeshBoundary, LineDivisionFollowsTheSamples)
{
    Mesh_Reset();
    struct Case {
        float first, last;      // samples at the start and end (linear between)
        std::vector<double> expected;
    };
    const Case cases[] = {
        // 15: 0 -> 15 -> 30; 30 is not below L, L - 15 = 15 > 30 - 30 = 0:
        // the overshoot is taken, T = 30.
        {15.0f, 15.0f, {0.0, 15.0, 30.0}},
        // 12: 12, 24 accepted; 36: 30 - 24 = 6 is not > 36 - 30 = 6, so
        // T = 24 and the positions stretch by 30/24: 15, 30.
        {12.0f, 12.0f, {0.0, 15.0, 30.0}},
    };
    for (const Case& c : cases) {
        POINT a, b;
        b.x = 30.0;
        a.node = New_Node();
        b.node = New_Node();
        a.node_nr = 1;
        b.node_nr = 2;
        LINE l;
        l.start = &a;
        l.end = &b;
        l.length = 30.0;
        float samples[20];
        for (int k = 0; k < 20; ++k)
            samples[k] = c.first + (c.last - c.first) * k / 19.0f;
        DVECTOR v;
        v.count = 20;
        v.step = 30.0 / 19.0;
        v.vector = samples;
        l.samples = &v;
        Mesh.next_node = 3;
        ASSERT_EQ(Discretise_Line(&l), 1);
        ASSERT_EQ(l.fix_count, static_cast<int>(c.expected.size()));
        for (int k = 0; k < l.fix_count; ++k)
            EXPECT_NEAR(l.fixnode[k].position, c.expected[static_cast<size_t>(k)], 1e-9);
        EXPECT_EQ(l.fixnode[0].node, a.node);
        EXPECT_EQ(l.fixnode[l.fix_count - 1].node, b.node);
        EXPECT_EQ(l.fixnode[1].node->on_line, &l);
        EXPECT_NEAR(l.fixnode[1].node->line_param, 0.5, 1e-12);
        Mesh_Release("LINE->fixnode", l.fixnode, l.fix_count * static_cast<long long>(sizeof(FIXNODE)));
        Free_Mesh();
    }
    // Sizes 5 near the start growing to 15: short segments first.
    POINT a, b;
    b.x = 100.0;
    a.node = New_Node();
    b.node = New_Node();
    LINE l;
    l.start = &a;
    l.end = &b;
    l.length = 100.0;
    float samples[20];
    for (int k = 0; k < 20; ++k)
        samples[k] = 5.0f + 10.0f * k / 19.0f;
    DVECTOR v;
    v.count = 20;
    v.step = 100.0 / 19.0;
    v.vector = samples;
    l.samples = &v;
    ASSERT_EQ(Discretise_Line(&l), 1);
    for (int k = 2; k < l.fix_count; ++k)
        EXPECT_GT(l.fixnode[k].position - l.fixnode[k - 1].position,
                  l.fixnode[k - 1].position - l.fixnode[k - 2].position - 1e-9);
    EXPECT_DOUBLE_EQ(l.fixnode[l.fix_count - 1].position, 100.0);
    Mesh_Release("LINE->fixnode", l.fixnode, l.fix_count * static_cast<long long>(sizeof(FIXNODE)));
    Free_Mesh();
}

namespace {

// A free node in the middle of a regular ring of point nodes (six: a
// hexagon), one element per ring edge.
struct Wheel {
    AREA area;
    std::vector<POINT> corner;
    NODE* centre = nullptr;
    std::vector<NODE*> ring;
    std::vector<ELEMENT*> element;

    explicit Wheel(int spokes = 6) : corner(static_cast<size_t>(spokes))
    {
        Mesh_Reset();
        centre = New_Node();
        centre->in_area = &area;
        area.first_node = centre;
        for (int k = 0; k < spokes; ++k) {
            NODE* n = New_Node();
            n->x = std::cos(2.0 * M_PI * k / spokes);
            n->y = std::sin(2.0 * M_PI * k / spokes);
            n->on_point = &corner[static_cast<size_t>(k)];
            ring.push_back(n);
        }
        for (int k = 0; k < spokes; ++k) {
            ELEMENT* e = New_Element();
            e->node[0] = centre;
            e->node[1] = ring[static_cast<size_t>(k)];
            e->node[2] = ring[static_cast<size_t>((k + 1) % spokes)];
            e->area = &area;
            for (NODE* n : e->node)
                Patch_Add(n, e);
            element.push_back(e);
        }
        area.first_element = element[0];
    }
    ~Wheel() { Mesh_Reset(); }
};

}  // namespace

TEST(MeshCheck, ClosedFanPassesAndAMissingElementFails)
{
    {
        Wheel h;
        Mesh_Error_Flag = 0;
        Check_Net(&h.area);
        EXPECT_EQ(Mesh_Error_Flag, 0);
        Erase_Element_from_NodePatch(h.centre, h.element[3]);
        Check_Net(&h.area);
        EXPECT_EQ(Mesh_Error_Flag, 1);
    }
    Mesh_Error_Flag = 0;
}

TEST(MeshCheck, FanCheckExaminesNodesBelowOneHundredElements)
{
    // A node with 100 elements or more is beyond the fan check: it is not
    // passed unseen but counted as an error patch, so that the driver
    // retries with a finer size field. Below that every fan is walked, and
    // the split lines' fan test has no such bound.
    struct Case {
        int spokes;
        bool remove_one;
        int error_flag;
        int closed;   // Node_Patch_Closed of the centre
    };
    const Case cases[] = {
        {99, false, 0, 1},
        {99, true, 1, 0},
        {100, false, 1, 1},
        {150, false, 1, 1},
        {150, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.spokes) + (c.remove_one ? " one removed" : ""));
        Wheel w(c.spokes);
        if (c.remove_one)
            Erase_Element_from_NodePatch(w.centre, w.element[static_cast<size_t>(c.spokes / 2)]);
        Mesh_Error_Flag = 0;
        Check_Net(&w.area);
        EXPECT_EQ(Mesh_Error_Flag, c.error_flag);
        EXPECT_EQ(Node_Patch_Closed(w.centre), c.closed);
    }
    Mesh_Error_Flag = 0;
}

TEST(MeshCheck, NodeWithEightElementsIsSplitAcrossTheLeastCrowdedPair)
{
    // Ring R0..R7 of the octagon; c = valences, S_j = c_j + c_j+4 and M_j =
    // max(c_j, c_j+4) of the opposite pairs. The pair with the smallest sum
    // whose nodes both stay at six or fewer (M < 7) takes the two new
    // elements; when the first candidate pair has a node at seven or more,
    // the node stays as it is.
    struct Case {
        const char* what;
        int valence[8];
        int pair;   // -1: not split
    };
    const Case cases[] = {
        {"all 2: S = 4 everywhere, the first pair", {2, 2, 2, 2, 2, 2, 2, 2}, 0},
        {"all 7: every pair would pass seven", {7, 7, 7, 7, 7, 7, 7, 7}, -1},
        {"S = 14, 10, 10, 10: pair 1 comes first", {7, 5, 5, 5, 7, 5, 5, 5}, 1},
        {"S = 12, 12, 10, 12", {6, 6, 5, 6, 6, 6, 5, 6}, 2},
        {"S = 12, 12, 10, 8", {6, 6, 5, 4, 6, 6, 5, 4}, 3},
        {"S = 10 (M 7), 12, 12, 11 (M 7): left alone", {7, 6, 6, 4, 3, 6, 6, 7}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ELEMENT elsewhere;   // stands for the elements outside the octagon
        Wheel w(8);
        for (int k = 0; k < 8; ++k)
            for (int m = 2; m < c.valence[k]; ++m)
                Patch_Add(w.ring[static_cast<size_t>(k)], &elsewhere);
        const int nodes = Mesh.node_count, elements = Mesh.element_count;
        NODE* p = w.centre;
        EXPECT_EQ(Smooth_Net_by_Improve_8Patches(&w.area), c.pair < 0 ? 0 : 1);
        if (c.pair < 0) {
            EXPECT_EQ(Mesh.node_count, nodes);
            EXPECT_EQ(Mesh.element_count, elements);
            EXPECT_EQ(p->patch_count, 8);
            EXPECT_EQ(p->x, 0.0);
            EXPECT_EQ(p->y, 0.0);
            continue;
        }
        ASSERT_EQ(Mesh.node_count, nodes + 1);
        ASSERT_EQ(Mesh.element_count, elements + 2);
        NODE* q = Mesh.node_tail;
        EXPECT_EQ(q->in_area, &w.area);
        EXPECT_EQ(p->patch_count, 6);
        EXPECT_EQ(q->patch_count, 6);
        EXPECT_EQ(Node_Patch_Closed(p), 1);
        EXPECT_EQ(Node_Patch_Closed(q), 1);
        // The chosen pair gains one element each, the others none.
        for (int k = 0; k < 8; ++k) {
            const bool chosen = k == c.pair || k == c.pair + 4;
            EXPECT_EQ(w.ring[static_cast<size_t>(k)]->patch_count, c.valence[k] + (chosen ? 1 : 0)) << k;
        }
        // p keeps the side R_pair+1 .. R_pair+3, q the opposite one.
        auto uses = [](const NODE* n, const NODE* r) {
            for (int i = 0; i < n->patch_count; ++i)
                for (const NODE* v : n->patch[i]->node)
                    if (v == r)
                        return true;
            return false;
        };
        for (int k = 1; k < 4; ++k) {
            EXPECT_TRUE(uses(p, w.ring[static_cast<size_t>((c.pair + k) % 8)])) << k;
            EXPECT_FALSE(uses(q, w.ring[static_cast<size_t>((c.pair + k) % 8)])) << k;
            EXPECT_TRUE(uses(q, w.ring[static_cast<size_t>((c.pair + k + 4) % 8)])) << k;
            EXPECT_FALSE(uses(p, w.ring[static_cast<size_t>((c.pair + k + 4) % 8)])) << k;
        }
        // Ten elements, none turned over, still covering the octagon:
        // 8 x (1/2) sin 45 deg = 2 sqrt 2.
        double total = 0.0;
        for (ELEMENT* e = Mesh.element_head; e; e = e->next) {
            EXPECT_GT(Element_Area(e), 0.0);
            total += Element_Area(e);
        }
        EXPECT_NEAR(total, 2.0 * std::sqrt(2.0), 1e-12);
    }
}

TEST(MeshFront, CandidateTableHoldsTwoHundredNodes)
{
    // Size s = 20 / density 2 = 10 everywhere. The first front edge runs
    // from (0,0) to (10,0); its ideal point lies 0.866 s above the middle,
    // at (5, 8.66). A small hole ring of n nodes of radius 1 around it puts
    // all n within the search radius 2.5 s = 25, inside the square ring's
    // corners and on the inner side of both neighbouring edges: n
    // candidates. The four square corners are the edge's own nodes. 200 fit
    // the table; 201 end the front with the mesh error (a retry) instead of
    // writing past the table.
    struct Case {
        int n;
        bool overflow;
    };
    const Case cases[] = {{200, false}, {201, true}, {400, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        FRONT_AREA front;
        // The first ring is given no meshed area to spare: the first element
        // made ends the front, so the case with 200 candidates stops there.
        Mesh.total_area = 1e-9;
        Mesh.meshed_area = 0.0;
        front.Ring({{0, 0}, {10, 0}, {10, 30}, {0, 30}});
        std::vector<std::pair<double, double>> hole;
        for (int k = 0; k < c.n; ++k)   // clockwise
            hole.push_back({5.0 + std::cos(-2.0 * M_PI * k / c.n), 8.66 + std::sin(-2.0 * M_PI * k / c.n)});
        front.Ring(hole);
        const int level = Mesh_Log_Level;
        Mesh_Log_Level = 2;   // prints the candidate count of every search
        ::testing::internal::CaptureStdout();
        const int result = Advance_Front();
        const std::string out = ::testing::internal::GetCapturedStdout();
        Mesh_Log_Level = level;
        const bool overflow = out.find("Search_Optimal_Node: mehr als 200 Kandidaten\n") != std::string::npos;
        EXPECT_EQ(overflow, c.overflow);
        const size_t found = out.find(" Konfliktknoten gefunden");
        if (c.overflow) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(Mesh_Error_Flag, 1);
            EXPECT_EQ(found, std::string::npos);   // the first search already failed
        } else {
            ASSERT_NE(found, std::string::npos);
            const size_t line = out.rfind('\n', found);
            EXPECT_EQ(out.substr(line + 1, found - line - 1), "200");
        }
        Mesh_Reset();
    }
    Mesh_Error_Flag = 0;
}

// A front node without a finite position (which no reader lets through any
// more) ends the front at once with a message instead of a sweep without
// end until the run's time limit.
TEST(MeshFront, NodeWithoutFinitePositionEndsTheFrontAtOnce)
{
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        FRONT_AREA front;
        Mesh.total_area = 10000.0;
        const std::vector<PLYNOD*> r = front.Ring({{0, 0}, {100, 0}, {bad, 100}, {0, 100}});
        const int third = r[2]->number;
        ::testing::internal::CaptureStdout();
        const auto start = std::chrono::steady_clock::now();
        const int result = Advance_Front();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, 1);
        EXPECT_EQ(Mesh_Error_Flag, 1);
        EXPECT_LT(seconds, 5.0);
        EXPECT_NE(out.find("Advance_Front: Knoten " + std::to_string(third) + " hat keine endlichen Koordinaten\n"),
                  std::string::npos)
            << out;
        Mesh_Reset();
    }
    Mesh_Error_Flag = 0;
}

TEST(MeshCheck, NodeWithEightElementsStaysWhenTheSplitWouldTurnAnElementOver)
{
    // A valid fan around p = (0,0): R0 at 0 deg, R1..R4 at 170, 190, 200,
    // 210 deg (radius 1), R5..R7 at 250, 300, 330 deg (radius 0.01); all
    // valences 2, so the pair (R0, R4) is chosen. p would start towards the
    // centroid m1 of R1..R3 (y = (sin 170 + sin 190 + sin 200)/3 = -0.114)
    // and q towards m2 of R5..R7 (y = -0.0077). The new element (R0, p', q)
    // then has the area 1/2 alpha (m1y - m2y) < 0 for every start share
    // alpha: the node must stay unsplit rather than turn an element over.
    const double angle[8] = {0, 170, 190, 200, 210, 250, 300, 330};
    const double radius[8] = {1, 1, 1, 1, 1, 0.01, 0.01, 0.01};
    Wheel w(8);
    for (int k = 0; k < 8; ++k) {
        w.ring[static_cast<size_t>(k)]->x = radius[k] * std::cos(angle[k] * M_PI / 180.0);
        w.ring[static_cast<size_t>(k)]->y = radius[k] * std::sin(angle[k] * M_PI / 180.0);
    }
    for (ELEMENT* e : w.element)
        ASSERT_GT(Element_Area(e), 0.0);
    const int nodes = Mesh.node_count, elements = Mesh.element_count;
    EXPECT_EQ(Smooth_Net_by_Improve_8Patches(&w.area), 0);
    EXPECT_EQ(Mesh.node_count, nodes);
    EXPECT_EQ(Mesh.element_count, elements);
    EXPECT_EQ(w.centre->patch_count, 8);
    EXPECT_EQ(w.centre->x, 0.0);
    EXPECT_EQ(w.centre->y, 0.0);
    for (ELEMENT* e : w.element)
        EXPECT_GT(Element_Area(e), 0.0);
}

TEST(MeshCheck, NodeWithThreeElementsIsRemoved)
{
    Mesh_Reset();
    AREA area;
    POINT pts[3];
    NODE* first = New_Node();   // the area's first node is never removed
    first->in_area = &area;
    area.first_node = first;
    NODE* c = New_Node();
    c->in_area = &area;
    c->x = 0.2;
    c->y = 0.3;
    NODE* r[3];
    const double xy[3][2] = {{0, 0}, {1, 0}, {0, 1}};
    for (int k = 0; k < 3; ++k) {
        r[k] = New_Node();
        r[k]->x = xy[k][0];
        r[k]->y = xy[k][1];
        r[k]->on_point = &pts[k];
    }
    ELEMENT* dummy = New_Element();   // the area's first element
    dummy->area = &area;
    area.first_element = dummy;
    ELEMENT* e[3];
    for (int k = 0; k < 3; ++k) {
        e[k] = New_Element();
        e[k]->node[0] = c;
        e[k]->node[1] = r[k];
        e[k]->node[2] = r[(k + 1) % 3];
        e[k]->area = &area;
        for (NODE* n : e[k]->node)
            Patch_Add(n, e[k]);
    }
    const int nodes = Mesh.node_count, elements = Mesh.element_count;
    EXPECT_EQ(Smooth_Net_by_Improve_3Patches(&area), 1);
    EXPECT_EQ(Mesh.node_count, nodes - 1);
    EXPECT_EQ(Mesh.element_count, elements - 2);
    // The one element left spans the three neighbours, counter-clockwise,
    // and is the only element of each.
    EXPECT_EQ(e[0]->node[0], r[0]);
    EXPECT_EQ(e[0]->node[1], r[1]);
    EXPECT_EQ(e[0]->node[2], r[2]);
    EXPECT_GT(Element_Area(e[0]), 0.0);
    for (NODE* n : r) {
        ASSERT_EQ(n->patch_count, 1);
        EXPECT_EQ(n->patch[0], e[0]);
    }
    Mesh_Reset();
}

TEST(MeshCheck, LaplaceMoveThatSpoilsThePatchGoesBackRoundedToSinglePrecision)
{
    // The kite (3,0), (0,1), (-1,0), (0,-1) around the free node p = (0.1, 0).
    // The area-weighted mean of the element centroids is the kite's
    // centroid: triangles (3,0),(0,1),(0,-1) of area 3 at (1,0) and
    // (-1,0),(0,1),(0,-1) of area 1 at (-1/3,0) give ((3 - 1/3) / 4, 0) =
    // (2/3, 0). There the element p,(3,0),(0,1) has A = 7/6 and the squared
    // sides 49/9 + 10 + 13/9 = 152/9, Q = 63/912 = 0.0691; at p it has
    // A = 1.45 and 8.41 + 10 + 1.01 = 19.42, Q = 0.0747, the smallest of the
    // patch. The move spoils the patch, so p goes back, and back means to
    // its previous position in single precision: 0.1 becomes
    // 0.100000001490116..., in every pass. (An optimised build once copied
    // the old position instead and wrote other meshes than the test build.)
    Wheel h(4);
    const double ring[4][2] = {{3, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int k = 0; k < 4; ++k) {
        h.ring[static_cast<size_t>(k)]->x = ring[k][0];
        h.ring[static_cast<size_t>(k)]->y = ring[k][1];
    }
    h.centre->x = 0.1;
    h.centre->y = 0.0;
    Smooth_Area_Laplace(&h.area, 3);
    EXPECT_EQ(h.centre->x, static_cast<double>(0.1f));
    EXPECT_NE(h.centre->x, 0.1);
    EXPECT_EQ(h.centre->y, 0.0);
}

TEST(MeshCheck, RelaxationNeverTurnsAnElementOver)
{
    Wheel h;
    // The free node far off centre, close to the edge ring[0]-ring[1].
    h.centre->x = 0.6;
    h.centre->y = 0.3;
    Smooth_Area_Laplace(&h.area, 3);
    Element_Relaxation(&h.area, 3);
    for (ELEMENT* e : h.element)
        EXPECT_GT(Element_Area(e), 0.0);
    // Both smoothings pull it back toward the middle.
    EXPECT_LT(std::hypot(h.centre->x, h.centre->y), std::hypot(0.6, 0.3));
}

TEST(MeshSplit, SplitLineOpensTheMeshOnTheChosenSide)
{
    const auto dir = Scratch_Dir("split");
    const std::string geometry =
        "POINTS 6\n1 0 0\n2 100 0\n3 200 0\n4 200 100\n5 100 100\n6 0 100\n"
        "LINES 7\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 5 0\n5 5 6 0\n6 6 1 0\n7 2 5 0\n"
        "AREAS 2\n 1 4 0 0 0 0\n1 7 5 6\n 2 4 0 0 0 0\n2 3 4 7\n";
    struct Case {
        int side;
        int doubled_area;   // the area whose elements take the doubles
    };
    // Line 7 runs from (100,0) up to (100,100); its left (side 1) is area 1.
    const Case cases[] = {{1, 1}, {2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        const std::string model =
            Write_Model(dir, "plate", geometry + "SPLITLINES 1\n7 " + std::to_string(c.side) + "\n");
        ASSERT_EQ(Generate_Mesh(model.c_str(), 0), 1);
        const NET net = Read_Net(Net_Path(model));
        ASSERT_TRUE(net.ok);
        int on_line = 0, doubles = 0;
        for (const auto& n : net.nodes) {
            if (n.kind == 2 && n.ref == 7)
                ++on_line;
            if (n.kind == 4) {
                ++doubles;
                const NET_NODE& original = net.Node(n.ref);
                EXPECT_DOUBLE_EQ(n.x, original.x);
                EXPECT_DOUBLE_EQ(n.y, original.y);
                EXPECT_DOUBLE_EQ(original.x, 100.0);
            }
        }
        // Both ends lie on the boundary: every node of the line is doubled.
        EXPECT_EQ(doubles, on_line + 2);
        for (const auto& e : net.elements)
            for (int k : e.n) {
                if (net.Node(k).kind == 4) {
                    EXPECT_EQ(e.area, c.doubled_area);
                }
                if (std::fabs(net.Node(k).x - 100.0) < 1e-9 && net.Node(k).kind != 4) {
                    EXPECT_NE(e.area, c.doubled_area);
                }
            }
        // Opened: the line now counts twice on the boundary, 600 + 2 x 100.
        EXPECT_NEAR(Boundary_Length(net), 800.0, 1e-6);
    }
}
