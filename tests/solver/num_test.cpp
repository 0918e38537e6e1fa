#include "solver/numbering.h"

#include "solver/femmemory.h"
#include "solver_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

using namespace solver_test;

namespace {

// A mesh in the run's records: nodes in list order, triangles by node
// index, the element lists filled in element order as the mesh reader does.
class Numbering : public ::testing::Test {
protected:
    void SetUp() override { Fresh_Run(); }
    void TearDown() override { Fem_Reset(); }
    void Mesh(int nodes, const std::vector<std::array<int, 3>>& tris)
    {
        fem.node_count = nodes;
        fem.nodes = static_cast<FEM_NODE*>(Fem_Alloc(static_cast<long long>(nodes) * sizeof(FEM_NODE)));
        for (int i = 0; i < nodes; ++i) {
            new (&fem.nodes[i]) FEM_NODE();
            fem.nodes[i].id = i + 1;
        }
        fem.element_count = static_cast<int>(tris.size());
        fem.elements = static_cast<FEM_ELEMENT*>(
            Fem_Alloc(static_cast<long long>(tris.size()) * sizeof(FEM_ELEMENT)));
        for (size_t e = 0; e < tris.size(); ++e) {
            new (&fem.elements[e]) FEM_ELEMENT();
            fem.elements[e].id = static_cast<int>(e) + 1;
            for (int k = 0; k < 3; ++k) {
                FEM_NODE* n = &fem.nodes[tris[e][static_cast<size_t>(k)]];
                fem.elements[e].node[k] = n;
                Node_Add_Element(n, &fem.elements[e]);
            }
        }
    }
    void Spring(int a, int b, int pa, int pb)
    {
        FEM_SPRING_ELEMENT s;
        s.a = &fem.nodes[a];
        s.b = &fem.nodes[b];
        s.partner_a = &fem.nodes[pa];
        s.partner_b = &fem.nodes[pb];
        fem.spring_elements.push_back(s);
    }
    int Number(int i) const { return fem.nodes[i].number; }
    int Widest_Bandwidth() const
    {
        int w = 0;
        for (int i = 0; i < fem.node_count; ++i)
            w = std::max(w, fem.nodes[i].bandwidth);
        return w;
    }
    // The elimination order is a permutation that inverts the numbers.
    void Expect_Order()
    {
        ASSERT_NE(fem.order, nullptr);
        for (int k = 0; k < fem.node_count; ++k) {
            ASSERT_NE(fem.order[k], nullptr) << k;
            EXPECT_EQ(fem.order[k]->number, k);
        }
    }
};

// A strip of n columns and two rows of nodes, listed row by row along the
// long side (node (i, 0) is i, node (i, 1) is n + i), each square split
// into (i0, i+1 0, i+1 1) and (i0, i+1 1, i1).
std::vector<std::array<int, 3>> Strip(int n)
{
    std::vector<std::array<int, 3>> tris;
    for (int i = 0; i + 1 < n; ++i) {
        tris.push_back({i, i + 1, n + i + 1});
        tris.push_back({i, n + i + 1, n + i});
    }
    return tris;
}

}  // namespace

TEST_F(Numbering, LevelsFromTheStartNode)
{
    // (A, B, C) and (B, C, D), B listing the first triangle first; from B:
    // B 0, its first triangle gives A 1, C 2, its second D 3.
    Mesh(4, {{0, 1, 2}, {1, 2, 3}});
    const long long sum = Number_Nodes_From(&fem.nodes[1]);
    EXPECT_EQ(Number(1), 0);
    EXPECT_EQ(Number(0), 1);
    EXPECT_EQ(Number(2), 2);
    EXPECT_EQ(Number(3), 3);
    // Bandwidths: A 2 - 1 = 1, B 3, C 3 - 2 = 1, D 0.
    EXPECT_EQ(sum, 5);
}

TEST_F(Numbering, TrialsStopAtARepeatedStartAndTiesKeepTheEarlier)
{
    // From A (trial 0): A 0, B 1, C 2, D 3, sum 2 + 2 + 1 + 0 = 5, last
    // reached D. From D (trial 1): D 0, B 1, C 2, A 3, sum 2 + 2 + 1 = 5,
    // last reached A, which already started trial 0: two trials, equal sums,
    // trial 0 is kept and numbered again.
    Mesh(4, {{0, 1, 2}, {1, 2, 3}});
    Optimize_Bandwidth();
    const NUMBERING_TRIALS& t = Last_Numbering_Trials();
    ASSERT_EQ(t.count, 2);
    EXPECT_EQ(t.start[0], &fem.nodes[0]);
    EXPECT_EQ(t.start[1], &fem.nodes[3]);
    EXPECT_EQ(t.sum[0], 5);
    EXPECT_EQ(t.sum[1], 5);
    EXPECT_EQ(t.best, 0);
    EXPECT_EQ(Number(0), 0);
    EXPECT_EQ(Number(3), 3);
    Expect_Order();
}

TEST_F(Numbering, StripOfTwoRowsGetsTheNarrowBand)
{
    // Ten columns, listed along the long side: the file order has bandwidth
    // n + 1 = 11. Worked by hand (see the level lists):
    //  trial 0 from (0,0): corner levels, then columns; bandwidths 3,4,3,0,
    //    then 3 + 2 per column for i = 2..8 less the last: 10 + 5*7 + 1 = 46;
    //  trial 1 from (9,1): 3 + 3 + 0 + 2 + 4 per column (i = 1..7) + 1 = 37;
    //  trial 2 from (0,1): levels {(i,0), (i+1,1)}, 2 per node, 4n - 3 = 37;
    //  trial 3 from (9,0): 5n - 5 = 45, ending at (0,1), trial 2's start.
    // Trial 1 wins the tie with trial 2; its widest node bandwidth is 3.
    const int n = 10;
    Mesh(2 * n, Strip(n));
    Optimize_Bandwidth();
    const NUMBERING_TRIALS& t = Last_Numbering_Trials();
    ASSERT_EQ(t.count, 4);
    EXPECT_EQ(t.start[0], &fem.nodes[0]);
    EXPECT_EQ(t.start[1], &fem.nodes[2 * n - 1]);
    EXPECT_EQ(t.start[2], &fem.nodes[n]);
    EXPECT_EQ(t.start[3], &fem.nodes[n - 1]);
    EXPECT_EQ(t.sum[0], 46);
    EXPECT_EQ(t.sum[1], 37);
    EXPECT_EQ(t.sum[2], 37);
    EXPECT_EQ(t.sum[3], 45);
    EXPECT_EQ(t.best, 1);
    EXPECT_EQ(Widest_Bandwidth(), 3);
    EXPECT_EQ(Compute_Bandwidths(), 37);
    EXPECT_EQ(t.widest_level, 3);
    Expect_Order();
}

TEST_F(Numbering, TheRunEliminatesTheKeptNumberingBackwards)
{
    // The strip of two rows as above: trial 1 is kept with the widest level
    // 3. Reversed, node (i, r) gets 2n - 1 - its number, the bandwidths
    // follow the new numbers (largest neighbour number minus the own one)
    // and the order inverts the new numbers; the trials and the widest
    // level stay those of the kept numbering.
    const int n = 10;
    Mesh(2 * n, Strip(n));
    Optimize_Bandwidth();
    std::vector<int> kept(2 * n);
    for (int i = 0; i < 2 * n; ++i)
        kept[static_cast<size_t>(i)] = Number(i);
    Reverse_Elimination_Order();
    for (int i = 0; i < 2 * n; ++i)
        EXPECT_EQ(Number(i), 2 * n - 1 - kept[static_cast<size_t>(i)]) << i;
    Expect_Order();
    EXPECT_EQ(Last_Numbering_Trials().best, 1);
    EXPECT_EQ(Last_Numbering_Trials().widest_level, 3);
    // Two triangles (A, B, C), (B, C, D) numbered B 0, A 1, C 2, D 3 from B
    // (as above) become B 3, A 2, C 1, D 0: bandwidths D 3 (B), C 2 (B),
    // A 1 (B), B 0, sum 6.
    Fem_Reset();
    Fresh_Run();
    Mesh(4, {{0, 1, 2}, {1, 2, 3}});
    Number_Nodes_From(&fem.nodes[1]);
    fem.order = static_cast<FEM_NODE**>(Fem_Alloc(4 * sizeof(FEM_NODE*)));
    Reverse_Elimination_Order();
    EXPECT_EQ(Number(1), 3);
    EXPECT_EQ(Number(0), 2);
    EXPECT_EQ(Number(2), 1);
    EXPECT_EQ(Number(3), 0);
    const int bandwidth[4] = {1, 0, 2, 3};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(fem.nodes[i].bandwidth, bandwidth[i]) << i;
    EXPECT_EQ(Compute_Bandwidths(), 6);
    Expect_Order();
}

TEST_F(Numbering, LargerGridStaysNarrowerThanFileOrder)
{
    // 40 columns x 4 rows listed along the long side (file-order bandwidth
    // 41): numbering across the short side keeps every bandwidth within
    // two rows' reach, 4 + 2 = 6.
    const int nx = 40, ny = 4;
    std::vector<std::array<int, 3>> tris;
    for (int j = 0; j + 1 < ny; ++j)
        for (int i = 0; i + 1 < nx; ++i) {
            const int a = j * nx + i, b = a + 1, c = a + nx + 1, d = a + nx;
            tris.push_back({a, b, c});
            tris.push_back({a, c, d});
        }
    Mesh(nx * ny, tris);
    Optimize_Bandwidth();
    EXPECT_LE(Widest_Bandwidth(), ny + 2);
    Expect_Order();
}

TEST_F(Numbering, PiecesWithoutSpringsAreNumberedOneAfterAnother)
{
    // Two squares side by side, opened along their common edge (nodes 2, 3
    // doubled as 4, 5) and no spring line: the second piece is unreachable
    // from the first and still gets numbers 4..7, after the first piece.
    Mesh(8, {{0, 1, 2}, {0, 2, 3}, {4, 6, 7}, {4, 7, 5}});
    Optimize_Bandwidth();
    EXPECT_EQ(Last_Numbering_Trials().pieces, 2);
    Expect_Order();
    for (int i = 0; i < 8; ++i)
        EXPECT_GE(Number(i), 0) << i;
    // A stray node that no element reaches is a piece of its own.
    Fem_Reset();
    Fresh_Run();
    Mesh(5, {{0, 1, 2}, {0, 2, 3}});
    Optimize_Bandwidth();
    EXPECT_EQ(Last_Numbering_Trials().pieces, 2);
    EXPECT_EQ(Number(4), 4);
    Expect_Order();
}

TEST_F(Numbering, SpringLinesJoinCoincidentNodes)
{
    // The same opened squares, joined by a spring-line element over the
    // doubled edge (2 with 4, 3 with 5): one piece, and the partners are
    // neighbours in the bandwidth.
    Mesh(8, {{0, 1, 2}, {0, 2, 3}, {4, 6, 7}, {4, 7, 5}});
    Spring(2, 3, 4, 5);
    Optimize_Bandwidth();
    EXPECT_EQ(Last_Numbering_Trials().pieces, 1);
    const int lo = std::min(Number(2), Number(4));
    const int hi = std::max(Number(2), Number(4));
    EXPECT_GE(fem.order[lo]->bandwidth, hi - lo);
    Expect_Order();

    FEM_NODE *a, *b, *pa, *pb;
    EXPECT_EQ(Next_Spring_At_Node(1, &fem.nodes[5], &a, &b, &pa, &pb), 1);
    EXPECT_EQ(a, &fem.nodes[2]);
    EXPECT_EQ(pb, &fem.nodes[5]);
    EXPECT_EQ(Next_Spring_At_Node(0, &fem.nodes[5], &a, &b, &pa, &pb), 0);
    EXPECT_EQ(Next_Spring_At_Node(1, &fem.nodes[0], &a, &b, &pa, &pb), 0);
}
