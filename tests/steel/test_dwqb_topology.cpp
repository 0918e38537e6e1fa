// Winged-edge structure, parts, faces and the closed cells of the model.

#include "steel/dwqb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

struct Node {
    int number;
    double y, z;
};
struct Line {
    int number, a, b;
};

void Build(const std::vector<Node>& nodes, const std::vector<Line>& lines, double t = 1)
{
    Reset_Section_Model();
    for (const Node& n : nodes)
        Add_Wall_Node(n.number, n.y, n.z);
    for (const Line& l : lines)
        Add_Wall_Line(l.number, l.a, l.b, t);
}

int Quiet_Winged_Edge_Structure(std::string* out = nullptr)
{
    testing::internal::CaptureStdout();
    const int r = _Winged_Edge_Structure();
    const std::string text = testing::internal::GetCapturedStdout();
    if (out)
        *out = text;
    return r;
}

// Two cells: 120 = 12 x 10 left of the web at y = 12, 80 = 8 x 10 right of it.
const std::vector<Node> box_nodes = {{1, 0, 0}, {2, 12, 0}, {3, 20, 0},
                                     {4, 20, 10}, {5, 12, 10}, {6, 0, 10}};
const std::vector<Line> box_lines = {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5},
                                     {5, 5, 6}, {6, 6, 1}, {7, 2, 5}};

class Topology : public ::testing::Test {
protected:
    void TearDown() override
    {
        Release_Cells();
        Reset_Section_Model();
    }
};

TEST_F(Topology, SingleLineIsOnePartWithOneOuterFace)
{
    Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2}});
    std::string out;
    EXPECT_EQ(Quiet_Winged_Edge_Structure(&out), 1);   // 2 + 0 - 1 = 1 part
    EXPECT_EQ(out, "");
    const Wall_Line* l = dwqb_model.line_head;
    EXPECT_EQ(l->left_face, l);
    EXPECT_EQ(l->right_face, l);   // the walk rounds both free ends
    EXPECT_TRUE(l->left_flags & WE_OUTER);
    EXPECT_TRUE(l->right_flags & WE_OUTER);
    EXPECT_FALSE(l->left_flags & WE_CELL);
    EXPECT_EQ(l->component, l);
    EXPECT_EQ(l->a_next, nullptr);
}

TEST_F(Topology, RectangularTubeHasOneCellInsideAndOneOuterOutline)
{
    Build({{1, 0, 0}, {2, 20, 0}, {3, 20, 10}, {4, 0, 10}}, {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 1}});
    std::string out;
    EXPECT_EQ(Quiet_Winged_Edge_Structure(&out), 1);   // Euler: 4 + 1 - 4 = 1
    EXPECT_EQ(out, "");
    for (const Wall_Line* l = dwqb_model.line_head; l; l = l->next) {
        // Counter-clockwise walls: the inside is on their left.
        EXPECT_TRUE(l->left_flags & WE_CELL) << l->number;
        EXPECT_TRUE(l->right_flags & WE_OUTER) << l->number;
        EXPECT_EQ(l->left_face, dwqb_model.line_head);
        EXPECT_EQ(l->component, dwqb_model.line_head);
    }
    // Around node 2 (B of line 1, A of line 2) each line has the other as wings.
    const Wall_Line* l1 = dwqb_model.line_head;
    EXPECT_EQ(l1->b_prev, l1->next);
    EXPECT_EQ(l1->b_next, l1->next);
    EXPECT_EQ(_Find_Cells(), 4);
    EXPECT_EQ(dwqb_model.n_cells, 1);
}

TEST_F(Topology, TwoSeparateIPartsWithoutCells)
{
    std::vector<Node> nodes;
    std::vector<Line> lines;
    for (int p = 0; p < 2; ++p) {
        const int n0 = 10 * p;
        const double y0 = 100.0 * p;
        nodes.insert(nodes.end(), {{n0 + 1, y0 - 10, 15}, {n0 + 2, y0, 15}, {n0 + 3, y0 + 10, 15},
                                   {n0 + 4, y0 - 10, -15}, {n0 + 5, y0, -15}, {n0 + 6, y0 + 10, -15}});
        lines.insert(lines.end(), {{n0 + 1, n0 + 1, n0 + 2}, {n0 + 2, n0 + 2, n0 + 3},
                                   {n0 + 3, n0 + 4, n0 + 5}, {n0 + 4, n0 + 5, n0 + 6},
                                   {n0 + 5, n0 + 5, n0 + 2}});
    }
    Build(nodes, lines);
    std::string out;
    EXPECT_EQ(Quiet_Winged_Edge_Structure(&out), 2);   // 12 + 0 - 10 = 2
    EXPECT_EQ(out, "");
    std::set<const Wall_Line*> parts;
    for (const Wall_Line* l = dwqb_model.line_head; l; l = l->next) {
        parts.insert(l->component);
        EXPECT_FALSE(l->left_flags & WE_CELL);
        EXPECT_FALSE(l->right_flags & WE_CELL);
    }
    EXPECT_EQ(parts.size(), 2u);
    EXPECT_EQ(Find_Wall_Line(15)->component, Find_Wall_Line(11));
    // The cell search starts at the first node and cannot reach the second I.
    EXPECT_EQ(_Find_Cells(), 0);
    EXPECT_EQ(dwqb_model.n_cells, -1);
}

TEST_F(Topology, TwoCellBoxSharesTheMiddleWeb)
{
    Build(box_nodes, box_lines);
    std::string out;
    EXPECT_EQ(Quiet_Winged_Edge_Structure(&out), 1);   // 6 + 2 - 7 = 1
    EXPECT_EQ(out, "");
    const Wall_Line* web = Find_Wall_Line(7);
    // The web (upwards) has the right cell on its right, the left one on its left.
    EXPECT_TRUE(web->left_flags & WE_CELL);
    EXPECT_TRUE(web->right_flags & WE_CELL);
    EXPECT_NE(web->left_face, web->right_face);

    testing::internal::CaptureStdout();
    EXPECT_EQ(_Find_Cells(), 6);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(dwqb_model.n_cells, 2);
    ASSERT_EQ(Cell_Ring_Count(), 2);

    // Each ring is a closed chain of directed pairs; the lines with their
    // orientation enclose the cell: sum of o (yA zB - yB zA) = +-2 A_cell.
    std::multiset<double> areas;
    for (int c = 0; c < 2; ++c) {
        const Cell_Edge* ring = Cell_Ring(c);
        const Cell_Edge* last = ring;
        while (last->next)
            last = last->next;
        EXPECT_EQ(last->to, ring->from);
        for (const Cell_Edge* e = ring; e->next; e = e->next)
            EXPECT_EQ(e->to, e->next->from);
        Set_Cell_Iteration(Cell_Ring(c), -1);
        double o, twice = 0;
        int n = 0;
        while (const Wall_Line* l = Next_Cell_Line(&o)) {
            twice += o * (l->node_a->y * l->node_b->z - l->node_b->y * l->node_a->z);
            ++n;
        }
        EXPECT_EQ(n, 4);
        areas.insert(std::fabs(twice) / 2);
    }
    EXPECT_EQ(areas, (std::multiset<double>{80, 120}));

    // The walls shared with the other cell: only the web, once.
    Set_Cell_Iteration(Cell_Ring(0), 1);
    double o = 0;
    EXPECT_EQ(Next_Cell_Line(&o), web);
    EXPECT_EQ(std::fabs(o), 1);
    EXPECT_EQ(Next_Cell_Line(&o), nullptr);
}

TEST_F(Topology, CellCutsFollowTheCountdownsAfterTheFreeEnds)
{
    Build(box_nodes, box_lines);
    ASSERT_EQ(_Find_Cells(), 6);
    for (Wall_Node* n = dwqb_model.node_head; n; n = n->next)
        n->mark = n->n_line_ends;
    Reset_Cell_Cuts();
    int cuts = 0;
    Wall_Line* line = nullptr;
    while (Wall_Node* n = Next_Cell_Cut(&line)) {
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->node_a == n || line->node_b == n);
        ++cuts;
        ASSERT_LE(cuts, 2);
    }
    EXPECT_EQ(cuts, 2);   // one closing line per cell
    // A node with one unprocessed end comes first.
    dwqb_model.node_tail->mark = 1;
    EXPECT_EQ(Next_Cell_Cut(&line), dwqb_model.node_tail);
    EXPECT_EQ(line, nullptr);
}

TEST_F(Topology, DisconnectedNodeGivesMinusOneCells)
{
    Build({{1, 0, 0}, {2, 10, 0}, {3, 50, 50}}, {{1, 1, 2}});
    EXPECT_EQ(_Find_Cells(), 0);
    EXPECT_EQ(dwqb_model.n_cells, -1);
}

TEST_F(Topology, MoreThanAHundredLinesAtOneNodeAreRefused)
{
    std::vector<Node> nodes = {{0, 0, 0}};
    std::vector<Line> lines;
    for (int k = 1; k <= 101; ++k) {
        const double a = k * 0.06;
        nodes.push_back({k, 10 * std::cos(a), 10 * std::sin(a)});
        lines.push_back({k, 0, k});
    }
    Build(nodes, lines);
    std::string out;
    EXPECT_EQ(Quiet_Winged_Edge_Structure(&out), -1);
    EXPECT_EQ(model_status, DWQB_NODE_LINES);
    EXPECT_NE(out.find("node 0"), std::string::npos) << out;

    // A hundred lines are still sorted around the node.
    nodes.pop_back();
    lines.pop_back();
    Build(nodes, lines);
    EXPECT_EQ(Quiet_Winged_Edge_Structure(), 1);
    EXPECT_EQ(model_status, 0);
    // Sorted by leaving angle: line k+1 follows line k counter-clockwise.
    EXPECT_EQ(Find_Wall_Line(5)->a_next, Find_Wall_Line(6));
    EXPECT_EQ(Find_Wall_Line(1)->a_prev, Find_Wall_Line(100));
}

TEST_F(Topology, MoreThanFiftyTreeLinksAreRefused)
{
    // 52 parallel walls between two nodes: node 2 is reached from node 1
    // once as a child and 51 times more by lines closing cycles.
    std::vector<Line> lines;
    for (int k = 1; k <= 52; ++k)
        lines.push_back({k, 1, 2});
    Build({{1, 0, 0}, {2, 10, 0}}, lines);
    testing::internal::CaptureStdout();
    EXPECT_EQ(_Find_Cells(), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(model_status, DWQB_TREE_LINKS);
}

TEST_F(Topology, ArcsAreSortedByTheirTangent)
{
    // Two walls leave node 1 towards (10, 0): a straight one and an arc
    // bulging upwards, whose tangent at A points up by its half angle.
    Reset_Section_Model();
    Add_Wall_Node(1, 0, 0);
    Add_Wall_Node(2, 10, 0);
    Add_Wall_Node(3, 0, -10);
    Add_Wall_Line(1, 1, 2, 1);
    const double arc[9] = {1, 1, 3, 0, 0, 0, 0, 0, 0};
    Add_Wall_Line_Data(2, 0, 1, 2, arc);
    Add_Wall_Line(3, 1, 3, 1);
    Quiet_Winged_Edge_Structure();
    // Counter-clockwise at node 1: straight (0), arc (+0.54), down (3 pi/2).
    EXPECT_EQ(Find_Wall_Line(1)->a_next, Find_Wall_Line(2));
    EXPECT_EQ(Find_Wall_Line(2)->a_next, Find_Wall_Line(3));
    EXPECT_EQ(Find_Wall_Line(3)->a_next, Find_Wall_Line(1));
}

}   // namespace
