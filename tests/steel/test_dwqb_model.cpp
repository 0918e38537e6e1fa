// The section model: build, reset, export, look-ups, moves and requests.

#include "steel/dwqb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

const double pi = std::acos(-1.0);

class SectionModel : public ::testing::Test {
protected:
    void SetUp() override { Reset_Section_Model(); }
    void TearDown() override { Reset_Section_Model(); }
};

TEST_F(SectionModel, AddWallLineJoinsTwoNodesWithAStraightWall)
{
    Add_Wall_Node(1, 1, 2);
    Add_Wall_Node(2, 4, 6);
    Wall_Line* l = Add_Wall_Line(10, 1, 2, 0.5);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->t_a, 0.5);
    EXPECT_EQ(l->t_b, 0.5);
    EXPECT_EQ(l->t_mean, 0.5);
    EXPECT_EQ(l->geometry.rise, 0);
    EXPECT_EQ(l->geometry.arc_segments, 0);
    EXPECT_DOUBLE_EQ(l->geometry.length, 5);     // 3-4-5 triangle
    EXPECT_DOUBLE_EQ(l->geometry.cos_dir, 0.6);
    EXPECT_DOUBLE_EQ(l->geometry.sin_dir, 0.8);
    EXPECT_EQ(l->node_a->number, 1);
    EXPECT_EQ(l->node_a->n_line_ends, 1);
    EXPECT_EQ(l->outline[3].flags, SEG_UNSET);
    EXPECT_EQ(l->result, nullptr);
    EXPECT_EQ(model_status, 0);
}

TEST_F(SectionModel, DataValuesFillThicknessesCutsAndFillets)
{
    Add_Wall_Node(1, 0, 0);
    Add_Wall_Node(2, 10, 0);
    const double data[9] = {1, 3, 0.0101, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
    Wall_Line* l = Add_Wall_Line_Data(5, 1, 1, 2, data);
    EXPECT_EQ(l->kind, 1);
    EXPECT_EQ(l->t_mean, 2);
    EXPECT_EQ(l->cut_angle_a, 0.1);
    EXPECT_EQ(l->cut_angle_b, 0.2);
    EXPECT_EQ(l->fillet_a_pos, 0.3);
    EXPECT_EQ(l->fillet_b_neg, 0.6);
    // 0.0101 > 0.001 * 10: an arc.
    EXPECT_GE(l->geometry.arc_segments, 1);
    EXPECT_DOUBLE_EQ(l->geometry.half_t_mid, 1);
    EXPECT_DOUBLE_EQ(l->geometry.half_t_slope, 0.5);
}

TEST_F(SectionModel, UnknownNodeGivesStatusSixUntilTheReset)
{
    Add_Wall_Node(1, 0, 0);
    Wall_Line* l = Add_Wall_Line(1, 1, 99, 1);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->node_b, nullptr);
    EXPECT_EQ(l->geometry.length, 0);
    EXPECT_EQ(model_status, DWQB_UNKNOWN_NODE);
    Reset_Section_Model();
    EXPECT_EQ(model_status, 0);
}

TEST_F(SectionModel, LineFromANodeToItselfIsRefusedWithAStatus)
{
    Add_Wall_Node(1, 0, 0);
    Wall_Line* l = Add_Wall_Line(1, 1, 1, 1);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(model_status, DWQB_LOOP_LINE);
    EXPECT_EQ(l->node_a->n_line_ends, 2);
}

TEST_F(SectionModel, ExportKeepsAHundredNodesAndLines)
{
    struct Case {
        int nodes, lines, result, exported_nodes, exported_lines;
    };
    const Case cases[] = {
        {100, 99, 0, 100, 99},
        {100, 100, 0, 100, 100},
        {100, 101, 1, 100, 100},   // the 101st line is not exported
        {101, 100, 1, 100, 0},     // too many nodes: no line at all
    };
    for (const Case& c : cases) {
        Reset_Section_Model();
        for (int k = 0; k < c.nodes; ++k)
            Add_Wall_Node(k + 1, k, 0);
        for (int k = 0; k < c.lines; ++k)
            Add_Wall_Line(k + 1, k % c.nodes + 1, (k + 1) % c.nodes + 1, 1);
        EXPECT_EQ(Export_Section_Model(), c.result) << c.nodes << "/" << c.lines;
        EXPECT_EQ(dwqb_model.n_export_nodes, c.exported_nodes);
        EXPECT_EQ(dwqb_model.n_export_lines, c.exported_lines);
    }
}

TEST_F(SectionModel, ExportNamesNodesByIndexAndAMissingNodeByMinusOne)
{
    Add_Wall_Node(7, 1.5, 2.5);
    Add_Wall_Node(3, 4, 5);
    Add_Wall_Line(20, 3, 7, 0.8);
    Add_Wall_Line(21, 7, 42, 0.2);
    EXPECT_EQ(Export_Section_Model(), 0);
    EXPECT_EQ(dwqb_model.export_node_number[1], 3);
    EXPECT_EQ(dwqb_model.export_node_y[0], 1.5f);
    EXPECT_EQ(dwqb_model.export_line_a[0], 1);
    EXPECT_EQ(dwqb_model.export_line_b[0], 0);
    EXPECT_EQ(dwqb_model.export_line_b[1], -1);
    EXPECT_EQ(dwqb_model.export_line_t[0], 0.8f);
}

TEST_F(SectionModel, ResetReusesTheReleasedRecordsInOrder)
{
    std::vector<Wall_Node*> nodes;
    std::vector<Wall_Line*> lines;
    for (int k = 0; k < 4; ++k)
        nodes.push_back(Add_Wall_Node(k, k, 0));
    for (int k = 0; k < 3; ++k)
        lines.push_back(Add_Wall_Line(k, k, k + 1, 1));
    Reset_Section_Model();
    EXPECT_EQ(dwqb_model.node_head, nullptr);
    EXPECT_EQ(dwqb_model.section_name[0], ' ');
    EXPECT_EQ(dwqb_model.header_ints[2], -1);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Add_Wall_Node(k, 0, k), nodes[static_cast<std::size_t>(k)]);
    for (int k = 0; k < 3; ++k) {
        Wall_Line* l = Add_Wall_Line(k, k, k + 1, 2);
        EXPECT_EQ(l, lines[static_cast<std::size_t>(k)]);
        EXPECT_EQ(l->t_mean, 2);
    }
    EXPECT_EQ(nodes[3]->n_line_ends, 1);   // counted afresh
}

TEST_F(SectionModel, ResetClearsValuesFlagsAndCounts)
{
    section_flags = 0x1000;
    dwqb_values.i_t = 5;
    dwqb_model.n_cells = 2;
    Reset_Section_Model();
    EXPECT_EQ(section_flags, 0);
    EXPECT_EQ(dwqb_values.i_t, 0);
    EXPECT_EQ(dwqb_model.n_cells, 0);
}

TEST_F(SectionModel, FindWallLineAnswersTheFirstLineAndRemembersIt)
{
    Add_Wall_Node(1, 0, 0);
    Add_Wall_Node(2, 1, 0);
    Wall_Line* first = Add_Wall_Line(5, 1, 2, 1);
    Add_Wall_Line(5, 2, 1, 1);
    EXPECT_EQ(Find_Wall_Line(5), first);
    EXPECT_EQ(dwqb_model.cache_line, first);
    EXPECT_EQ(Find_Wall_Line_Outline(5), first->outline);
    EXPECT_EQ(Find_Wall_Line(6), nullptr);
    EXPECT_EQ(Find_Wall_Line_Outline(6), nullptr);
    first->omega_a = 3;
    first->omega_b = -4;
    double a = 0, b = 0;
    EXPECT_EQ(Get_Wall_Line_Warping(5, &a, &b), 1);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, -4);
    EXPECT_EQ(Get_Wall_Line_Warping(6, &a, &b), 0);
}

TEST_F(SectionModel, RotationByAQuarterTurnMapsYOntoZ)
{
    Add_Wall_Node(1, 1, 0);
    Add_Wall_Node(2, 3, 0);
    const double data[9] = {1, 1, 0.5, 0, 0, 0, 0, 0, 0};
    Wall_Line* l = Add_Wall_Line_Data(1, 0, 1, 2, data);
    const double radius = l->geometry.radius;
    const double move_rotate[3] = {0, 0, pi / 2};
    EXPECT_EQ(Rotate_Section_Model(move_rotate), 1);
    EXPECT_NEAR(dwqb_model.node_head->y, 0, 1e-15);
    EXPECT_NEAR(dwqb_model.node_head->z, 1, 1e-15);
    EXPECT_NEAR(l->geometry.direction, pi / 2, 1e-15);
    EXPECT_EQ(l->geometry.rise, 0.5);
    EXPECT_NEAR(l->geometry.radius, radius, 1e-14);
    EXPECT_DOUBLE_EQ(l->geometry.half_t_mid, 0.5);
    // Move first, then turn: (1, 0) + (1, 0) turned by pi/2 is (0, 2).
    const double again[3] = {1, 0, -pi / 2};
    Rotate_Section_Model(again);
    EXPECT_NEAR(dwqb_model.node_head->y, 1, 1e-15);
    EXPECT_NEAR(dwqb_model.node_head->z, -1, 1e-15);
}

TEST_F(SectionModel, ProjectionInvertsThePointOnTheLine)
{
    Add_Wall_Node(1, 0, 0);
    Add_Wall_Node(2, 6, 8);
    Wall_Line* s = Add_Wall_Line(1, 1, 2, 1);
    const double arc[9] = {1, 2, -3, 0, 0, 0, 0, 0, 0};
    Wall_Line* a = Add_Wall_Line_Data(2, 0, 1, 2, arc);
    const Wall_Line* walls[] = {s, a};
    for (const Wall_Line* l : walls) {
        for (double xi : {-1.0, -0.4, 0.0, 0.75, 1.0}) {
            double y, z, rx, eta;
            EXPECT_EQ(Point_On_Wall_Line(l, xi, &y, &z), l);
            Project_On_Wall_Line(l, y, z, &rx, &eta);
            EXPECT_NEAR(rx, xi, 1e-12);
            EXPECT_NEAR(eta, 0, 1e-12);
        }
    }
    double y = 1, z = 1;
    Point_On_Wall_Line(nullptr, 0, &y, &z);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 0);
}

TEST(SectionRequest, CompareAndCopyTheFixedPartAndTheData)
{
    Section_Request a, b;
    EXPECT_EQ(Compare_Section_Request(nullptr, nullptr), 0);
    EXPECT_LT(Compare_Section_Request(nullptr, &a), 0);
    EXPECT_GT(Compare_Section_Request(&a, nullptr), 0);
    EXPECT_EQ(Compare_Section_Request(&a, &b), 0);
    a.type = 3;
    std::strcpy(a.name, "IPE 200");
    a.values[4] = 2.5f;
    EXPECT_NE(Compare_Section_Request(&a, &b), 0);

    unsigned char bytes[5] = {1, 2, 3, 4, 5};
    a.data = bytes;
    a.data_length = 5;
    a.capacity = 5;
    EXPECT_EQ(Copy_Section_Request(&b, &a), 1);
    EXPECT_EQ(Compare_Section_Request(&a, &b), 0);
    EXPECT_EQ(b.capacity, 5);
    EXPECT_NE(b.data, a.data);
    EXPECT_EQ(b.data[4], 5);
    bytes[4] = 6;
    EXPECT_NE(Compare_Section_Request(&a, &b), 0);
    EXPECT_EQ(Copy_Section_Request(nullptr, &a), 0);
    Free_Section_Request_Data(&b);
    EXPECT_EQ(b.data, nullptr);
}

TEST(SectionMessage, WritesToStandardOutput)
{
    testing::internal::CaptureStdout();
    Section_Message("Knoten %d\n", 12);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Knoten 12\n");
}

}   // namespace
