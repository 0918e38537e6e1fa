// Centre-line analysis of thin-walled sections against values worked out by
// hand from the classical thin-walled theory.

#include "steel/dwqb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct Node {
    int number;
    double y, z;
};
struct Line {
    int number, a, b;
    double t;
};

int Analyse(const std::vector<Node>& nodes, const std::vector<Line>& lines, std::string* out = nullptr)
{
    Reset_Section_Model();
    for (const Node& n : nodes)
        Add_Wall_Node(n.number, n.y, n.z);
    for (const Line& l : lines)
        Add_Wall_Line(l.number, l.a, l.b, l.t);
    testing::internal::CaptureStdout();
    const int r = _Init_Result_Buffer();
    const std::string text = testing::internal::GetCapturedStdout();
    if (out)
        *out = text;
    return r;
}

// I-section by its centre lines: flanges b = 20, t_f = 1 at z = +-15
// (h_w = 30 between the flange centre lines), web t_w = 0.5.
const std::vector<Node> i_nodes = {{1, -10, 15}, {2, 0, 15}, {3, 10, 15},
                                   {4, -10, -15}, {5, 0, -15}, {6, 10, -15}};
const std::vector<Line> i_lines = {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 4, 5, 1}, {4, 5, 6, 1}, {5, 2, 5, 0.5}};

// Channel: flanges b = 10 from the web centre line, h = 20, t = 1,
// flanges pointing to +y.
const std::vector<Node> c_nodes = {{1, 10, 10}, {2, 0, 10}, {3, 0, -10}, {4, 10, -10}};
const std::vector<Line> c_lines = {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}};

// Box 20 x 10 by its centre lines, t = 1, optionally with a web at y = 12.
const std::vector<Node> box_nodes = {{1, 0, 0}, {2, 12, 0}, {3, 20, 0},
                                     {4, 20, 10}, {5, 12, 10}, {6, 0, 10}};
const std::vector<Line> box_lines = {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1},
                                     {4, 4, 5, 1}, {5, 5, 6, 1}, {6, 6, 1, 1}};

class Analysis : public ::testing::Test {
protected:
    void TearDown() override
    {
        Reset_Section_Model();
        shear_request_switch = 0;
    }
};

TEST_F(Analysis, ISectionByCentreLines)
{
    ASSERT_EQ(Analyse(i_nodes, i_lines), 0);
    const DWQB_SECTION_VALUES& v = dwqb_values;
    EXPECT_NEAR(v.area, 55, 1e-12);                 // 2 * 20 * 1 + 30 * 0.5
    EXPECT_EQ(v.y_s, 0);
    EXPECT_EQ(v.z_s, 0);
    EXPECT_NEAR(v.i_y, 10125, 1e-9);                // 2 * 20 * 15^2 + 0.5 * 30^3/12
    EXPECT_NEAR(v.i_z, 4000.0 / 3, 1e-9);           // 2 * 1 * 20^3/12
    EXPECT_NEAR(v.i_1, 10125, 1e-9);
    EXPECT_EQ(v.alpha, 0);
    EXPECT_NEAR(v.w_1_pos, 675, 1e-9);              // 10125 / 15 (node fibres)
    EXPECT_NEAR(v.w_1_neg, -675, 1e-9);
    EXPECT_NEAR(v.i_t, 43.75 / 3, 1e-12);           // (2 * 20 * 1^3 + 30 * 0.5^3)/3 = 14.583
    EXPECT_NEAR(v.i_w, 300000, 1e-6);               // I_z h_w^2/4 = 1333.33 * 900/4
    EXPECT_NEAR(v.i_w_centroid, 300000, 1e-6);      // the shear centre is the centroid
    EXPECT_NEAR(v.y_m, 0, 1e-10);
    EXPECT_NEAR(v.z_m, 0, 1e-10);
    EXPECT_NEAR(v.w_pl_y, 712.5, 1e-9);             // b t_f h_w + t_w h_w^2/4 = 600 + 112.5
    EXPECT_NEAR(v.w_pl_z, 200, 1e-9);               // t_f b^2/2 per flange, twice; web on the axis
    EXPECT_NEAR(v.y_pl, 0, 1e-12);
    EXPECT_NEAR(v.z_pl, 0, 1e-12);
    // omega at the flange tips: +-(b/2)(h_w/2) = +-10 * 15 = +-150; its
    // square over the four flange halves: 4 * 15^2 * 10^3/3 = 300000 = I_w.
    EXPECT_NEAR(v.omega_max, 150, 1e-9);
    EXPECT_NEAR(v.omega_min, -150, 1e-9);
    // Largest shear stress of a unit V_z: S/(I_y t_w) at the web centre,
    // S = 20 * 1 * 15 + 15 * 0.5 * 7.5 = 356.25: 356.25/(10125 * 0.5).
    const double tau = std::max(std::fabs(v.tau_min), std::fabs(v.tau_max));
    EXPECT_NEAR(tau, 356.25 / (10125 * 0.5), 1e-9);
    const Wall_Line* web = Find_Wall_Line(5);
    EXPECT_NEAR(std::fabs(web->q_z[5]), 356.25 / 10125, 1e-12);
    // The statical moment vanishes at the four free flange tips.
    for (int number : {1, 3})
        EXPECT_NEAR(Find_Wall_Line(number)->s_y[0], 0, 1e-12);
    for (int number : {2, 4})
        EXPECT_NEAR(Find_Wall_Line(number)->s_y[10], 0, 1e-12);
    // Thin walls at the node fibres: extents widened by half the thickness.
    EXPECT_NEAR(v.z_max, 15.5, 1e-12);
    EXPECT_NEAR(v.y_min, -10, 1e-12);
    EXPECT_EQ(v.t_max, 1);
}

TEST_F(Analysis, ChannelShearCentreAndWarping)
{
    ASSERT_EQ(Analyse(c_nodes, c_lines), 0);
    const DWQB_SECTION_VALUES& v = dwqb_values;
    EXPECT_NEAR(v.area, 40, 1e-12);
    EXPECT_NEAR(v.y_s, 2.5, 1e-12);                  // 2 * 10 * 5 / 40
    EXPECT_NEAR(v.i_y, 8000.0 / 3, 1e-9);            // 2 * 10 * 100 + 20^3/12
    EXPECT_NEAR(v.i_t, 40.0 / 3, 1e-12);             // 40 * 1^3 / 3
    // e = 3 b^2 t_f / (6 b t_f + h t_w) = 300 / 80 = 3.75 behind the web.
    EXPECT_NEAR(v.y_m, -3.75, 1e-9);
    EXPECT_NEAR(v.z_m, 0, 1e-10);
    // I_w = t_f b^3 h^2 (3 b t_f + 2 h t_w) / (12 (6 b t_f + h t_w))
    //     = 1000 * 400 * 70 / (12 * 80) = 29166.67.
    EXPECT_NEAR(v.i_w, 29166.0 + 2.0 / 3, 1e-6);
}

TEST_F(Analysis, TAndLHaveTheirShearCentreAtTheJunction)
{
    struct Case {
        const char* name;
        std::vector<Node> nodes;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {"T", {{1, -10, 0}, {2, 0, 0}, {3, 10, 0}, {4, 0, -20}}, {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 2, 4, 1}}},
        {"L", {{1, 10, 3}, {2, 0, 3}, {3, 0, 13}}, {{1, 1, 2, 1}, {2, 2, 3, 1}}},
        {"unequal L", {{1, 15, 3}, {2, 0, 3}, {3, 0, 13}}, {{1, 1, 2, 2}, {2, 2, 3, 1}}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Analyse(c.nodes, c.lines), 0) << c.name;
        // Every wall runs through the junction: all flows meet there and
        // the sectorial area swept about it is zero.
        const Wall_Node* j = Find_Wall_Line(2)->node_a;
        EXPECT_NEAR(dwqb_values.y_m, j->y, 1e-9) << c.name;
        EXPECT_NEAR(dwqb_values.z_m, j->z, 1e-9) << c.name;
        EXPECT_NEAR(dwqb_values.i_w, 0, 1e-6) << c.name;
    }
}

TEST_F(Analysis, UnequalTPlasticAxisWhereTheAreasBalance)
{
    // Flange 20 x 2 along z = 0 (A 40), web t 1 down to z = -30 (A 30).
    // With -1 < a < 0 the flange is split across its thickness and the web
    // in proportion: above 20 (1 - a) - a, below 20 (a + 1) + 30 + a;
    // equal for a = -30/42 = -0.714286, not at the centroid -450/70.
    ASSERT_EQ(Analyse({{1, -10, 0}, {2, 0, 0}, {3, 10, 0}, {4, 0, -30}},
                      {{1, 1, 2, 2}, {2, 2, 3, 2}, {3, 2, 4, 1}}),
              0);
    EXPECT_NEAR(dwqb_values.z_s, -450.0 / 70, 1e-12);
    EXPECT_NEAR(dwqb_values.z_pl, -30.0 / 42, 2e-4);
}

TEST_F(Analysis, BoxTorsionAndContinuousShearFlow)
{
    std::vector<Node> nodes = {{1, 0, 0}, {3, 20, 0}, {4, 20, 10}, {6, 0, 10}};
    ASSERT_EQ(Analyse(nodes, {{1, 1, 3, 1}, {2, 3, 4, 1}, {3, 4, 6, 1}, {4, 6, 1, 1}}), 0);
    // Bredt: 4 A_m^2 t / p = 4 * 200^2 / 60 = 2666.67, plus p t^3/3 = 20.
    EXPECT_NEAR(dwqb_values.i_t, 8000.0 / 3 + 20, 1e-9);
    // The cell's flow under unit twist is 2 A_m t / p = 400/60 for every wall.
    for (const Wall_Line* l = dwqb_model.line_head; l; l = l->next)
        EXPECT_NEAR(std::fabs(l->torsion_flow), (400.0 / 60) / (8000.0 / 3 + 20), 1e-12);
    // q_z is continuous around the cell: where one wall ends the next begins
    // with the same flow (all walls run counter-clockwise).
    for (const Wall_Line* l = dwqb_model.line_head; l; l = l->next) {
        const Wall_Line* next = l->next ? l->next : dwqb_model.line_head;
        EXPECT_NEAR(l->q_z[10], next->q_z[0], 1e-12) << l->number;
        EXPECT_NEAR(l->q_y[10], next->q_y[0], 1e-12) << l->number;
    }
    // Doubly symmetric: shear centre at the centroid (10, 5), omega balanced.
    EXPECT_NEAR(dwqb_values.y_m, 10, 1e-9);
    EXPECT_NEAR(dwqb_values.z_m, 5, 1e-9);
    EXPECT_NEAR(dwqb_values.omega_min, -dwqb_values.omega_max, 1e-9);
    EXPECT_EQ(dwqb_model.n_cells, 1);
}

TEST_F(Analysis, TwoCellBoxBredtFlows)
{
    std::vector<Line> lines = box_lines;
    lines.push_back({7, 2, 5, 1});
    ASSERT_EQ(Analyse(box_nodes, lines), 0);
    // [44 -10; -10 36] psi = [240; 160]: det 1484,
    // psi_1 = (240 * 36 + 10 * 160)/1484 = 6.90027, psi_2 = (44 * 160 + 10 * 240)/1484 = 6.36119;
    // I_T = 240 psi_1 + 160 psi_2 + 70/3 = 2673.854 + 23.333 = 2697.19.
    const double psi1 = 10240.0 / 1484, psi2 = 9440.0 / 1484;
    EXPECT_NEAR(dwqb_values.i_t, 240 * psi1 + 160 * psi2 + 70.0 / 3, 1e-9);
    // The middle web carries the difference of both cells' flows.
    const double i_t = dwqb_values.i_t;
    EXPECT_NEAR(std::fabs(Find_Wall_Line(7)->torsion_flow), (psi1 - psi2) / i_t, 1e-12);
    EXPECT_NEAR(std::fabs(Find_Wall_Line(1)->torsion_flow), psi1 / i_t, 1e-12);
    EXPECT_NEAR(std::fabs(Find_Wall_Line(3)->torsion_flow), psi2 / i_t, 1e-12);
    EXPECT_EQ(dwqb_model.n_cells, 2);
}

TEST_F(Analysis, StatusCodes)
{
    struct Case {
        const char* name;
        std::vector<Node> nodes;
        std::vector<Line> lines;
        int status;
    };
    const Case cases[] = {
        {"no line", {{1, 0, 0}}, {}, DWQB_NO_MODEL},
        {"no node", {}, {}, DWQB_NO_MODEL},
        {"zero length", {{1, 0, 0}, {2, 0, 0}}, {{1, 1, 2, 1}}, DWQB_ZERO_LENGTH},
        {"zero thickness", {{1, 0, 0}, {2, 1, 0}}, {{1, 1, 2, 0}}, DWQB_ZERO_THICKNESS},
        {"negative thickness", {{1, 0, 0}, {2, 1, 0}}, {{1, 1, 2, -1}}, DWQB_ZERO_THICKNESS},
        {"walls apart", {{1, 0, 0}, {2, 10, 0}, {3, 0, 5}, {4, 10, 5}}, {{1, 1, 2, 1}, {2, 3, 4, 1}},
         DWQB_NOT_CONNECTED},
        // A single straight wall has no second moment across it: the run
        // that finds it returns 5.
        {"single wall", {{1, -50, 0}, {2, 50, 0}}, {{1, 1, 2, 10}}, DWQB_SMALL_INERTIA},
        {"unknown node", {{1, 0, 0}}, {{1, 1, 2, 1}}, DWQB_UNKNOWN_NODE},
        {"loop line", {{1, 0, 0}}, {{1, 1, 1, 1}}, DWQB_LOOP_LINE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Analyse(c.nodes, c.lines), c.status) << c.name;
        EXPECT_EQ(model_status, c.status) << c.name;
    }
}

TEST_F(Analysis, FailedRunLeavesTheRecordButRefreshesTheGivenValues)
{
    Reset_Section_Model();
    Add_Wall_Node(1, 0, 0);
    Add_Wall_Node(2, 1, 0);
    Add_Wall_Line(1, 1, 2, 0);
    dwqb_values.area = 12.5;
    dwqb_values.i_t = 3;
    EXPECT_EQ(_Init_Result_Buffer(), DWQB_ZERO_THICKNESS);
    EXPECT_EQ(dwqb_values.area, 12.5);
    EXPECT_EQ(dwqb_given.area, 12.5);
    EXPECT_EQ(dwqb_given.i_t, 3);
    // A status stays until the model is reset.
    EXPECT_EQ(_Init_Result_Buffer(), DWQB_ZERO_THICKNESS);
}

TEST_F(Analysis, FlatPlateThinWallsAndRectangles)
{
    // Plate 100 x 10 as one line: int y^2 = 10 * 100^3/12 = 833333.3;
    // thin walls give int z^2 = 0, walls as rectangles 100 * 10^3/12 = 8333.3.
    EXPECT_EQ(Analyse({{1, -50, 0}, {2, 50, 0}}, {{1, 1, 2, 10}}), DWQB_SMALL_INERTIA);
    EXPECT_NEAR(dwqb_values.i_z0, 1e6 / 1.2, 1e-6);
    EXPECT_NEAR(dwqb_values.i_y0, 0, 1e-12);
    // The regularised tensor keeps the shear flows finite.
    for (double q : dwqb_model.line_head->q_z)
        EXPECT_TRUE(std::isfinite(q));
    shear_request_switch = 1;
    EXPECT_EQ(Analyse({{1, -50, 0}, {2, 50, 0}}, {{1, 1, 2, 10}}), 0);
    EXPECT_NEAR(dwqb_values.i_y0, 1e4 / 1.2, 1e-9);
    EXPECT_NEAR(dwqb_values.i_z0, 1e6 / 1.2, 1e-6);
    EXPECT_NEAR(dwqb_values.i_1, 1e4 / 1.2, 1e-9);
    // The corners count as fibres: w = 8333.3 / 5.
    EXPECT_NEAR(dwqb_values.w_1_pos, 1e4 / 1.2 / 5, 1e-9);
}

TEST_F(Analysis, GivenValuesReplaceTheComputedOnes)
{
    Reset_Section_Model();
    for (const Node& n : i_nodes)
        Add_Wall_Node(n.number, n.y, n.z);
    for (const Line& l : i_lines)
        Add_Wall_Line(l.number, l.a, l.b, l.t);
    section_flags = DWQB_FLAG_GIVEN_IT | DWQB_FLAG_GIVEN_IW;
    dwqb_values.i_t = 20;
    dwqb_values.i_w = 600000;   // twice the computed value: omega grows by sqrt 2
    ASSERT_EQ(_Init_Result_Buffer(), 0);
    EXPECT_EQ(dwqb_values.i_t, 20);
    EXPECT_EQ(dwqb_values.i_w, 600000);
    EXPECT_NEAR(dwqb_values.omega_max, 150 * std::sqrt(2.0), 1e-9);
    // A given torsion constant of 0 does not count.
    dwqb_values.i_t = 0;
    ASSERT_EQ(_Init_Result_Buffer(), 0);
    EXPECT_NEAR(dwqb_values.i_t, 43.75 / 3, 1e-12);
    section_flags = 0;
}

TEST_F(Analysis, StressTablesOfTheISection)
{
    ASSERT_EQ(Analyse(i_nodes, i_lines), 0);
    ASSERT_EQ(Export_Section_Model(), 0);
    ASSERT_EQ(Fill_Stress_Tables(), 0);
    const DWQB_STRESS_TABLES& t = dwqb_tables;
    EXPECT_EQ(t.n_table_lines, 5);
    EXPECT_EQ(t.n_stress_points, 165);
    for (int i = 0; i < 5; ++i) {
        const Wall_Line* l = Find_Wall_Line(dwqb_model.export_line_number[i]);
        for (int j = 0; j < 11; ++j) {
            for (int k = 0; k < 3; ++k) {
                const int x = Table_Index(i, j, k);
                const double z = t.slot[1][x];
                // sigma = N/A + M z/I at every point and face.
                EXPECT_DOUBLE_EQ(t.slot[5][x], 1 / 55.0);
                EXPECT_NEAR(t.slot[6][x], z / 10125, 1e-15);
                EXPECT_NEAR(t.slot[7][x], -t.slot[0][x] / (4000.0 / 3), 1e-15);
                // tau of unit shear forces: the flows divided by t, at every position.
                EXPECT_NEAR(t.slot[10][x], -l->q_z[j] / l->t_mean, 1e-15);
                EXPECT_NEAR(t.slot[9][x], -l->q_y[j] / l->t_mean, 1e-15);
                // St. Venant: +-t/I_T on the faces of an open section.
                const double face = k == 0 ? 0 : k == 1 ? -1 : 1;
                EXPECT_NEAR(t.slot[11][x], face * l->t_mean / (43.75 / 3), 1e-13);
            }
        }
    }
    // Top flange (-10, 15)->(0, 15), t = 1: face 1 lies on the left at z = 15.5.
    EXPECT_DOUBLE_EQ(t.slot[1][Table_Index(0, 4, 1)], 15.5);
    EXPECT_DOUBLE_EQ(t.slot[1][Table_Index(0, 4, 2)], 14.5);
    EXPECT_DOUBLE_EQ(t.slot[0][Table_Index(0, 4, 0)], -6);
    // Warping: omega/I_w; negligible I_w gives 0.
    EXPECT_NEAR(t.slot[8][Table_Index(0, 0, 0)], t.slot[2][Table_Index(0, 0, 0)] / 300000, 1e-15);
    EXPECT_NEAR(std::fabs(t.slot[2][Table_Index(0, 0, 0)]), 150, 1e-9);
    dwqb_values.i_w = 1e-11;
    ASSERT_EQ(Fill_Stress_Tables(), 0);
    for (int x = 0; x < 165; ++x)
        EXPECT_EQ(t.slot[8][x], 0);
}

TEST_F(Analysis, StressTablesWithoutLinesWriteTheHeader)
{
    Reset_Section_Model();
    dwqb_values.alpha = 0.5;
    dwqb_values.y_m = 2;
    EXPECT_EQ(Fill_Stress_Tables(), 0);
    EXPECT_EQ(dwqb_tables.n_table_lines, 0);
    EXPECT_DOUBLE_EQ(dwqb_tables.table_cos_alpha, std::cos(0.5));
    EXPECT_EQ(dwqb_tables.table_y_m, 2);
    EXPECT_EQ(Store_Plate_Data(), 0);
}

TEST_F(Analysis, PlateDataOfAnISectionAndATube)
{
    ASSERT_EQ(Analyse(i_nodes, i_lines), 0);
    ASSERT_EQ(Export_Section_Model(), 0);
    ASSERT_EQ(Store_Plate_Data(), 0);
    const DWQB_STRESS_TABLES& t = dwqb_tables;
    // Web (line index 4): internal, c/t = 30/0.5, from its first to its last point.
    EXPECT_EQ(t.plate_kind[4], 2);
    EXPECT_DOUBLE_EQ(t.plate_ratio[4], 60);
    EXPECT_EQ(t.plate_points[4][0], 33 * 4);
    EXPECT_EQ(t.plate_points[4][1], 33 * 4 + 30);
    // Flange halves: outstands of c/t = 10. Lines 1 and 3 run from the tip
    // (free edge at the first end), lines 2 and 4 towards it.
    EXPECT_EQ(t.plate_kind[0], 0);
    EXPECT_EQ(t.plate_kind[1], 1);
    EXPECT_DOUBLE_EQ(t.plate_ratio[0], 10);
    EXPECT_EQ(t.plate_points[0][0], 0);        // the tip: first point of line 0
    EXPECT_EQ(t.plate_points[0][1], 30);       // the web node: its last point
    EXPECT_EQ(t.plate_points[1][0], 33);
    EXPECT_EQ(t.plate_points[1][1], 33 + 30);

    ASSERT_EQ(Analyse({{1, 0, 0}, {2, 20, 0}, {3, 20, 10}, {4, 0, 10}},
                      {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}}),
              0);
    Export_Section_Model();
    ASSERT_EQ(Store_Plate_Data(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(t.plate_kind[i], 2) << i;   // every corner supports both walls
    EXPECT_DOUBLE_EQ(t.plate_ratio[0], 20);
    EXPECT_DOUBLE_EQ(t.plate_ratio[1], 10);
    // A listed line that is no longer in the model.
    Find_Wall_Line(3)->number = 33;
    EXPECT_EQ(Store_Plate_Data(), 11);
    EXPECT_EQ(Fill_Stress_Tables(), 10);
}

TEST_F(Analysis, CollinearWallsFormOnePlateElement)
{
    // A straight wall in three pieces with a cross wall at its end.
    ASSERT_EQ(Analyse({{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 30, 0}, {5, 30, 10}},
                      {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 5, 1}}),
              0);
    const Wall_Line* first = Find_Wall_Line(1);
    EXPECT_EQ(first->plate_support, 2);        // free at node 1, corner at node 4
    EXPECT_DOUBLE_EQ(first->plate_c, 30);
    EXPECT_EQ(Find_Wall_Line(2)->plate_support, -2);
    EXPECT_EQ(Find_Wall_Line(3)->plate_support, -2);
    EXPECT_DOUBLE_EQ(Find_Wall_Line(3)->plate_c, 30);
    EXPECT_EQ(Find_Wall_Line(4)->plate_support, 1);
    EXPECT_EQ(Find_Wall_Line(1)->mark, Find_Wall_Line(3)->mark);
}

}   // namespace
