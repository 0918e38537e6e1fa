#include "steel/profil.h"

#include "profil_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double PI = 3.14159265358979323846;

class Builder : public Shipped_Profiles {
protected:
    // A catalogue profile by name.
    int By_Name(const char* name_field, int mode = 1, FILE* messages = nullptr,
                const PROFILE_PLACEMENT* placement = nullptr)
    {
        const PROFILE_SECTION section = {0, 1};
        return Calc_Profile_Section(placement, &section, name_field, nullptr, mode, nullptr, messages);
    }
    int User(int type, std::vector<float> u, int mode = 1, const char* name_field = "    ")
    {
        u.resize(8, 0.0f);
        const PROFILE_SECTION section = {type, 0};
        return Profile_Values(&section, name_field, u.data(), mode, nullptr, nullptr);
    }
};

std::string Read_All(FILE* f)
{
    std::rewind(f);
    std::string s;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, f))
        s += buffer;
    return s;
}

TEST_F(Builder, CatalogueProfileByName)
{
    ASSERT_EQ(By_Name("    IPE300"), 0);
    const Section_Model_State& m = dwqb_model;
    ASSERT_EQ(m.n_export_nodes, 6);
    ASSERT_EQ(m.n_export_lines, 5);
    EXPECT_STREQ(m.section_name, "IPE300");
    // Centred on the bounding box: the flange centres at +-(h - t)/2 =
    // +-(30 - 1.07)/2 = +-14.465, the flange tips at +-b/2 = +-7.5.
    float y_min = 1e9f, y_max = -1e9f, z_min = 1e9f, z_max = -1e9f;
    for (int i = 0; i < m.n_export_nodes; ++i) {
        y_min = std::fmin(y_min, m.export_node_y[i]);
        y_max = std::fmax(y_max, m.export_node_y[i]);
        z_min = std::fmin(z_min, m.export_node_z[i]);
        z_max = std::fmax(z_max, m.export_node_z[i]);
    }
    EXPECT_NEAR(y_min, -7.5, 1e-5);
    EXPECT_NEAR(y_max, 7.5, 1e-5);
    EXPECT_NEAR(z_min, -14.465, 1e-5);
    EXPECT_NEAR(z_max, 14.465, 1e-5);

    // The catalogue values (EN 10365) are handed to the analysis.
    const DWQB_SECTION_VALUES& v = dwqb_values;
    EXPECT_NEAR(v.area, 53.81, 0.005 * 53.81);
    EXPECT_NEAR(v.i_1, 8356, 0.005 * 8356);
    EXPECT_NEAR(v.i_2, 603.8, 0.005 * 603.8);
    EXPECT_NEAR(v.w_1_pos, 557.1, 0.005 * 557.1);
    EXPECT_NEAR(v.w_1_neg, -557.1, 0.005 * 557.1);
    EXPECT_NEAR(v.w_2_pos, 80.5, 0.005 * 80.5);
    EXPECT_NEAR(v.w_pl_y, 628.4, 0.005 * 628.4);
    EXPECT_NEAR(v.i_t, 20.12, 0.01 * 20.12);
    EXPECT_NEAR(v.i_w, 125.9e3, 0.01 * 125.9e3);
    EXPECT_NEAR(v.y_s, 0, 1e-5);
    EXPECT_NEAR(v.z_s, 0, 1e-5);
    EXPECT_EQ(dwqb_tables.calc_mode, 1);

    // Plate rows with the root radius r = 1.5:
    // web (h - 2t - 2r)/s = (30 - 2.14 - 3)/0.71 = 35.01,
    // flanges (b/2 - s/2 - r)/t = (7.5 - 0.355 - 1.5)/1.07 = 5.276.
    const DWQB_STRESS_TABLES& t = dwqb_tables;
    const int kinds[5] = {0, 0, 2, 0, 0};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(t.plate_kind[k], kinds[k]) << k;
        EXPECT_NEAR(t.plate_ratio[k], k == 2 ? 35.01 : 5.276, 0.005) << k;
        EXPECT_EQ(t.plate_points[k][0], 33 * k);
        EXPECT_EQ(t.plate_points[k][1], 33 * k + 30);
    }
    EXPECT_EQ(t.n_table_lines, 5);
    EXPECT_EQ(t.n_stress_points, 165);
}

TEST_F(Builder, SameRequestTwiceBuildsNothing)
{
    ASSERT_EQ(By_Name("    IPE300", 1), 0);
    const Wall_Line* first_line = dwqb_model.line_head;
    const int opens = Profile_File_Opens();
    // A mark in the values shows whether the analysis ran again.
    dwqb_values.tau_max = 12345;
    EXPECT_EQ(By_Name("    IPE300", 2), 0);
    EXPECT_EQ(dwqb_values.tau_max, 12345);
    EXPECT_EQ(dwqb_model.line_head, first_line);
    EXPECT_EQ(Profile_File_Opens(), opens);
    EXPECT_EQ(dwqb_tables.calc_mode, 2);

    // After invalidation the same request builds again.
    Invalidate_Section_Request();
    EXPECT_EQ(By_Name("    IPE300", 2), 0);
    EXPECT_NE(dwqb_values.tau_max, 12345);
}

TEST_F(Builder, TurnedCatalogueProfile)
{
    ASSERT_EQ(By_Name("    IPE300"), 0);
    const double i_1 = dwqb_values.i_1, i_2 = dwqb_values.i_2;
    const double w_pl_y = dwqb_values.w_pl_y, w_pl_z = dwqb_values.w_pl_z;
    const double w_2_pos = dwqb_values.w_2_pos;
    ASSERT_EQ(By_Name("-   IPE300"), 0);
    EXPECT_DOUBLE_EQ(dwqb_values.i_1, i_2);
    EXPECT_DOUBLE_EQ(dwqb_values.i_2, i_1);
    EXPECT_DOUBLE_EQ(dwqb_values.w_pl_y, w_pl_z);
    EXPECT_DOUBLE_EQ(dwqb_values.w_pl_z, w_pl_y);
    EXPECT_DOUBLE_EQ(dwqb_values.w_1_pos, w_2_pos);
    // Turned by 90 degrees: the flanges now stand at y = +-14.465 and the
    // depth runs along y.
    const Section_Model_State& m = dwqb_model;
    float y_max = -1e9f, z_max = -1e9f;
    for (int i = 0; i < m.n_export_nodes; ++i) {
        y_max = std::fmax(y_max, m.export_node_y[i]);
        z_max = std::fmax(z_max, m.export_node_z[i]);
    }
    EXPECT_NEAR(y_max, 14.465, 1e-5);
    EXPECT_NEAR(z_max, 7.5, 1e-5);
    // The web line (2 -> 5) lies along y.
    EXPECT_NEAR(m.export_node_z[1], m.export_node_z[4], 1e-5);
}

TEST_F(Builder, UnknownNameFailsAndTheFailureIsNotCached)
{
    FILE* messages = std::tmpfile();
    const int first = By_Name("    IPE999", 1, messages);
    EXPECT_NE(first, 0);
    EXPECT_EQ(Read_All(messages), " Profil nicht bekannt.\n");
    EXPECT_EQ(dwqb_tables.calc_mode, 0);
    EXPECT_EQ(By_Name("    IPE999", 1, messages), 1);
    EXPECT_EQ(dwqb_tables.calc_mode, 0);
    std::fclose(messages);
    // Another section builds; then the unknown one is tried again.
    EXPECT_EQ(By_Name("    IPE200"), 0);
    EXPECT_EQ(By_Name("    IPE999"), first);
}

TEST_F(Builder, PlacementMovesAndTurnsTheModelAndTheGivenValues)
{
    const PROFILE_PLACEMENT placement = {2.0, -1.0, PI / 2};
    ASSERT_EQ(By_Name("    IPE200", 1, nullptr, &placement), 0);
    // The centroid (0, 0) moved by (2, -1) and turned by 90 degrees lies at
    // (1, 2); alpha grows by the angle.
    EXPECT_NEAR(dwqb_values.y_s, 1.0, 1e-9);
    EXPECT_NEAR(dwqb_values.z_s, 2.0, 1e-9);
    EXPECT_NEAR(dwqb_values.alpha, PI / 2, 1e-9);
    EXPECT_EQ(Cached_Section_Request()->placed, 1);
}

// User shapes: nodes, wall lines and plate rows worked out by hand from the
// dimensions (no root radius: m = min(s, t) replaces it).
struct Shape_Case {
    const char* label;
    int type;
    std::vector<float> u;
    int nodes;
    std::vector<double> thickness;
    std::vector<int> kinds;
    std::vector<double> ratios;
};

TEST_F(Builder, UserShapes)
{
    const Shape_Case cases[] = {
        // I h 30 b 15 s 1 t 2: flanges (7.5 - 0.5 - 1)/2 = 3, web (30 - 4 - 2)/1 = 24
        {"I", 1, {30, 15, 1, 2}, 6, {2, 2, 1, 2, 2}, {0, 0, 2, 0, 0}, {3, 3, 24, 3, 3}},
        // T h 20 b 10 s 1 t 2: flanges ((10 - 1)/2 - 1)/2 = 1.75, stem (20 - 2 - 1)/1 = 17
        {"T", 2, {20, 10, 1, 2}, 4, {2, 2, 1}, {0, 0, 0}, {1.75, 1.75, 17}},
        // U h 20 b 8 s 1 t 1.5: flanges (8 - 1 - 0.5)/1.5 = 4.333, web (20 - 3 - 2)/1 = 15
        {"U", 3, {20, 8, 1, 1.5}, 4, {1.5, 1, 1.5}, {0, 2, 1}, {4.3333333, 15, 4.3333333}},
        // RHS h 20 b 10 s t 1: (10 - 2 - 2)/1 = 6, (20 - 2 - 2)/1 = 16
        {"RHS", 4, {20, 10, 1, 1}, 4, {1, 1, 1, 1}, {2, 2, 2, 2}, {6, 16, 6, 16}},
        // L h 10 b 8 s 1 t 0 -> t = s: (10 - 1 - 0.5)/1 = 8.5, (8 - 0.5 - 1)/1 = 6.5
        {"L", 5, {10, 8, 1, 0}, 3, {1, 1}, {0, 0}, {8.5, 6.5}},
        // Z h 20, flange 5, s 1, t 1.5: b = 2*5 - 1 = 9, flanges ((9 - 1)/2 - 1)/1.5 = 2,
        // web (20 - 3 - 2)/1 = 15
        {"Z", 6, {20, 5, 1, 1.5}, 4, {1.5, 1, 1.5}, {0, 2, 0}, {2, 15, 2}},
        // Q22 h 30, bottom flange 2, top flange 1.5, web 1, widths 20 and 15:
        // (10 - 0.5 - 1)/2 = 4.25, (30 - 2 - 2 - 1.5)/1 = 24.5, (7.5 - 0.5 - 1)/1.5 = 4
        {"Q22", 13, {30, 2, 1.5, 1, 20, 15}, 6, {2, 2, 1, 1.5, 1.5}, {0, 0, 2, 0, 0},
         {4.25, 4.25, 24.5, 4, 4}},
        // Q31 bottom 1, overhang 0 -> 0.001, width 30, top 2, webs 2 (tw 1), height 40:
        // (0.001 - 0.5)/1, (30 - 0.002 - 1)/1, (40 - 2 - 1 - 2)/1 = 35, (0.001 - 0.5)/2, 28.998/2
        {"Q31", 8, {0, 1, 0, 0, 30, 2, 2, 40}, 10, {1, 1, 1, 2, 2, 1, 1, 1, 2, 2},
         {0, 2, 2, 0, 2, 0, 2, 2, 0, 2},
         {-0.499, 28.998, 35, -0.2495, 14.499, -0.499, 28.998, 35, -0.2495, 14.499}},
        // Q23 flange width 12, flange 1.5, overhang 5, flange half 6, width 40, top 2, tw 1,
        // height 50: (6 - 0.5)/1.5 = 3.667, (50 - 2 - 1.5 - 2)/1 = 44.5, (5 - 0.5)/2 = 2.25,
        // (40 - 1)/2 = 19.5
        {"Q23", 9, {12, 1.5, 5, 6, 40, 2, 2, 50}, 11, {1.5, 1.5, 1, 2, 2, 1.5, 1.5, 1, 2, 2},
         {0, 0, 2, 0, 2, 0, 0, 2, 0, 2},
         {3.6666667, 3.6666667, 44.5, 2.25, 19.5, 3.6666667, 3.6666667, 44.5, 2.25, 19.5}},
        // Q24 lower plate width 20, plate 1, overhang 5, drop 10, width 40, top 2, tw 1,
        // height 50: (10 - 0.5)/1 = 9.5, (20 - 1)/1 = 19, (50 - 10 - 1 - 2)/1 = 37, 2.25, 19.5
        {"Q24", 10, {20, 1, 5, 10, 40, 2, 2, 50}, 10, {1, 1, 1, 2, 2, 1, 1, 1, 2, 2},
         {0, 2, 2, 0, 2, 0, 2, 2, 0, 2}, {9.5, 19, 37, 2.25, 19.5, 9.5, 19, 37, 2.25, 19.5}},
    };
    for (const Shape_Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(User(c.type, c.u), 0);
        const Section_Model_State& m = dwqb_model;
        EXPECT_EQ(m.n_export_nodes, c.nodes);
        ASSERT_EQ(m.n_export_lines, static_cast<int>(c.thickness.size()));
        for (std::size_t k = 0; k < c.thickness.size(); ++k) {
            EXPECT_NEAR(m.export_line_t[k], c.thickness[k], 1e-6) << k;
            EXPECT_EQ(dwqb_tables.plate_kind[k], c.kinds[k]) << k;
            EXPECT_NEAR(dwqb_tables.plate_ratio[k], c.ratios[k], 1e-5) << k;
        }
    }
}

TEST_F(Builder, AngleNodesAreCentredOnItsBox)
{
    // Legs h 10 and b 8, both 1 thick: nodes (-0.5, -10), (-0.5, -0.5), (-8, -0.5);
    // the box y -8..0, z -10..0 has its centre at (-4, -5).
    ASSERT_EQ(User(5, {10, 8, 1, 0}), 0);
    const Section_Model_State& m = dwqb_model;
    const float expected[3][2] = {{3.5f, -5.0f}, {3.5f, 4.5f}, {-4.0f, 4.5f}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(m.export_node_y[i], expected[i][0], 1e-5) << i;
        EXPECT_NEAR(m.export_node_z[i], expected[i][1], 1e-5) << i;
    }
    EXPECT_STREQ(m.section_name, "L-Querschnitt  ");
}

TEST_F(Builder, RoundTubeHasSixteenEqualWalls)
{
    // D 20, wall 1: the centre line has the radius (20 - 1)/2 = 9.5.
    ASSERT_EQ(User(7, {20, 0, 1, 0}), 0);
    const Section_Model_State& m = dwqb_model;
    ASSERT_EQ(m.n_export_lines, 16);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(dwqb_tables.plate_kind[k], -1);
        EXPECT_DOUBLE_EQ(dwqb_tables.plate_ratio[k], 20.0);
        EXPECT_FLOAT_EQ(m.export_line_t[k], 1.0f);
        const double r = std::hypot(m.export_node_y[k], m.export_node_z[k]);
        EXPECT_NEAR(r, 9.5, 1e-4) << k;
    }
    // Line 1 runs from node 9 to node 8, line 16 from node 16 to node 1.
    EXPECT_EQ(m.export_line_a[0], 8);
    EXPECT_EQ(m.export_line_b[0], 7);
    EXPECT_EQ(m.export_line_a[15], 15);
    EXPECT_EQ(m.export_line_b[15], 0);
}

TEST_F(Builder, Q31WithoutOverhangKeepsDistinctNodes)
{
    ASSERT_EQ(User(8, {0, 1, 0, 0, 30, 2, 2, 40}), 0);
    const Section_Model_State& m = dwqb_model;
    EXPECT_NEAR(m.export_node_y[0] - m.export_node_y[1], 0.001, 1e-5);
}

TEST_F(Builder, UserIWithoutRootRadiusAndTurnedCode14)
{
    // Code 14 is the I turned by 90 degrees.
    ASSERT_EQ(User(14, {30, 15, 1, 2}), 0);
    EXPECT_EQ(Cached_Section_Request()->sign, '-');
    float y_max = -1e9f;
    for (int i = 0; i < dwqb_model.n_export_nodes; ++i)
        y_max = std::fmax(y_max, dwqb_model.export_node_y[i]);
    // The flange centres at +-(30 - 2)/2 = +-14 now lie along y.
    EXPECT_NEAR(y_max, 14.0, 1e-5);
}

TEST_F(Builder, BadUserDimensionsEndTheBuildBeforeAnyTable)
{
    struct Case {
        int type;
        std::vector<float> u;
        int status;
    };
    const Case cases[] = {
        {1, {30, 15, 0, 2}, DWQB_ZERO_THICKNESS},
        {1, {30, 15, 1, -2}, DWQB_ZERO_THICKNESS},
        {1, {NAN, 15, 1, 2}, DWQB_ZERO_LENGTH},
        {1, {30, INFINITY, 1, 2}, DWQB_ZERO_LENGTH},
        {3, {-20, 8, 1, 1.5}, DWQB_ZERO_LENGTH},
        {7, {20, 0, 0, 0}, DWQB_ZERO_THICKNESS},
        {13, {30, 2, 1.5, 0, 20, 15}, DWQB_ZERO_THICKNESS},
        {8, {0, 1, 0, 0, 30, 2, 0, 40}, DWQB_ZERO_THICKNESS},
        {11, {0, 5}, DWQB_ZERO_LENGTH},
        {12, {NAN}, DWQB_ZERO_LENGTH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(User(c.type, c.u), c.status);
        EXPECT_EQ(dwqb_tables.calc_mode, 0);
        EXPECT_EQ(dwqb_tables.n_stress_points, 0);
        // The failed request is remembered as failed.
        EXPECT_EQ(User(c.type, c.u), 1);
    }
    // Values only with a non-finite or non-positive area.
    const PROFILE_SECTION values_only = {-1, 0};
    const float bad[2][8] = {{0, 1e-5f, 1e-4f, 1e-4f}, {NAN, 1e-5f, 1e-4f, 1e-4f}};
    for (const float* u : bad) {
        Invalidate_Section_Request();
        EXPECT_EQ(Profile_Values(&values_only, "    ", u, 1, nullptr, nullptr), DWQB_ZERO_LENGTH);
    }
}

TEST_F(Builder, FlatBarByNameTurnedSwapsWidthAndDepth)
{
    // FL40X5: depth 4 cm, width 0.5 cm. Upright: A = 2, I_y = 0.5 * 4^3/12 = 2.6667,
    // z from -2 to 2; turned: I_y = 4 * 0.5^3/12 = 0.041667, z from -0.25 to 0.25.
    ASSERT_EQ(By_Name("    FL40X5", 1), 0);
    EXPECT_EQ(Cached_Section_Request()->type, -1);
    EXPECT_EQ(Cached_Section_Request()->record, 0);
    EXPECT_NEAR(dwqb_values.area, 2.0, 1e-5);
    EXPECT_NEAR(dwqb_values.i_1, 2.666667, 1e-5);
    EXPECT_NEAR(dwqb_values.z_max, 2.0, 1e-6);
    // Calculation mode 1 of a bar becomes 5.
    EXPECT_EQ(dwqb_tables.calc_mode, 5);
    ASSERT_EQ(By_Name("-   FL40X5", 1), 0);
    EXPECT_NEAR(dwqb_values.i_1, 0.0416667, 1e-6);
    EXPECT_NEAR(dwqb_values.z_max, 0.25, 1e-6);
    EXPECT_NEAR(dwqb_values.y_max, 2.0, 1e-6);
}

TEST_F(Builder, ValuesOnlyPoints)
{
    // A user flat bar: depth u0 = 4, width u1 = 2: A = 8, W_y = 2 * 16/6 = 5.3333,
    // W_z = 4 * 4/6 = 2.6667; corners (+-1, +-2).
    struct Case {
        int mode, points, stored_mode;
        double tau_v2;   // per unit V2
    };
    const Case cases[] = {
        // 1 -> 5: bar shear 1.5/A = 0.1875
        {1, 4, 5, 0.1875},
        {5, 4, 5, 0.1875},
        {7, 4, 7, 0.1875},
        // mode 3: two points, shear from the shear area 2A/3 = 5.3333
        {3, 2, 3, 0.1875},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Invalidate_Section_Request();
        ASSERT_EQ(User(11, {4, 2}, c.mode), 0);
        const DWQB_STRESS_TABLES& t = dwqb_tables;
        EXPECT_EQ(t.calc_mode, c.stored_mode);
        ASSERT_EQ(t.n_stress_points, c.points);
        EXPECT_EQ(t.n_table_points, 1);
        for (int i = 0; i < c.points; ++i) {
            EXPECT_NEAR(t.slot[5][i], 1.0 / 8, 1e-7);
            EXPECT_NEAR(t.slot[10][i], c.tau_v2, 1e-6);
            // sigma per M1 follows the point's side: z / I_y = +-2/10.667
            EXPECT_NEAR(t.slot[6][i], t.slot[1][i] / (2 * 64 / 12.0), 1e-6);
        }
        if (c.points == 4) {
            const double y[4] = {1, -1, 1, -1}, z[4] = {2, 2, -2, -2};
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR(t.slot[0][i], y[i], 1e-6);
                EXPECT_NEAR(t.slot[1][i], z[i], 1e-6);
                EXPECT_NEAR(t.slot[7][i], y[i] / (4 * 8 / 12.0), 1e-6);
                EXPECT_NEAR(t.slot[3][i], 2.0, 1e-6);
            }
        } else {
            EXPECT_NEAR(t.slot[1][0], 2.0, 1e-6);
            EXPECT_NEAR(t.slot[1][1], -2.0, 1e-6);
        }
    }
}

TEST_F(Builder, GeneralSectionFromItsValues)
{
    // 28.48 cm2, 1943 cm4, W 194.3 cm3 in m-based units.
    const PROFILE_SECTION values_only = {-1, 0};
    const float u[8] = {28.48e-4f, 1943e-8f, 194.3e-6f, 194.3e-6f};
    ASSERT_EQ(Profile_Values(&values_only, "    ", u, 1, nullptr, nullptr), 0);
    EXPECT_NEAR(dwqb_values.area, 28.48, 1e-3);
    EXPECT_NEAR(dwqb_values.i_1, 1943, 0.01);
    EXPECT_NEAR(dwqb_values.w_1_pos, 194.3, 1e-3);
    EXPECT_NEAR(dwqb_values.w_1_neg, -194.3, 1e-3);
}

TEST_F(Builder, UnknownShapeLetterHasNoNodes)
{
    const PROFILE_SECTION section = {0, 0};
    EXPECT_EQ(Calc_Profile_Section(nullptr, &section, "    XQ1", nullptr, 1, nullptr, nullptr),
              DWQB_NO_MODEL);
}

TEST_F(Builder, ProfileBlockOfTheSectionProgram)
{
    FILE* f = std::tmpfile();
    std::fputs("Vorspann\nWINKEL\n 1\n'Winkel'\n 3\n 1 0 -8\n 2 0 0\n 3 -8 0\n 2\n 1 1 2 0.8\n"
               " 2 3 2 0.8\n",
               f);
    const PROFILE_SECTION section = {99, 0};
    ASSERT_EQ(Calc_Profile_Section(nullptr, &section, "    WINKEL", nullptr, 1, f, nullptr), 0);
    EXPECT_STREQ(dwqb_model.section_name, "Winkel");
    EXPECT_EQ(dwqb_model.n_export_lines, 2);
    // Two legs of 8 x 0.8 on the centre line: A = 2 * 8 * 0.8 = 12.8.
    EXPECT_NEAR(dwqb_values.area, 12.8, 1e-6);
    // Plate data from the analysis: both legs are outstands.
    for (int k = 0; k < 2; ++k)
        EXPECT_TRUE(dwqb_tables.plate_kind[k] == 0 || dwqb_tables.plate_kind[k] == 1) << k;
    EXPECT_EQ(dwqb_tables.calc_mode, 1);
    const PROFILE_SECTION missing = {99, 0};
    EXPECT_EQ(Calc_Profile_Section(nullptr, &missing, "    NICHTDA", nullptr, 1, f, nullptr),
              PROFIL_BLOCK_UNREADABLE);
    std::fclose(f);
}

// The analysis refuses what the readers let through: float coordinates
// and sizes that are finite one by one (up to 3.4e38) but far beyond the
// sizes whose products a double holds. The builder names the refusal in
// its message file; a NaN in a block is already the reader's read error.
TEST_F(Builder, SectionBeyondTheAnalysisIsRefusedWithItsText)
{
    const std::string refusal = " Querschnitt mit ung\x81ltigen Zahlenwerten (nicht endlich oder zu gro\xE1).\n";
    for (int outline : {0, 1}) {
        SCOPED_TRACE(outline);
        outline_switch = outline;
        // The angle of ProfileBlockOfTheSectionProgram with one leg 3e38 long.
        FILE* f = std::tmpfile();
        std::fputs("WINKEL\n 1\n'Winkel'\n 3\n 1 0 -3e38\n 2 0 0\n 3 -8 0\n 2\n 1 1 2 0.8\n"
                   " 2 3 2 0.8\n",
                   f);
        FILE* messages = std::tmpfile();
        const PROFILE_SECTION block = {99, 0};
        EXPECT_EQ(Calc_Profile_Section(nullptr, &block, "    WINKEL", nullptr, 1, f, messages), DWQB_NOT_FINITE);
        EXPECT_EQ(Read_All(messages), refusal);
        EXPECT_EQ(dwqb_tables.calc_mode, 0);
        EXPECT_EQ(dwqb_tables.n_stress_points, 0);
        // Asked again, the cache answers that the section has no result;
        // the model keeps the analysis status.
        EXPECT_EQ(Calc_Profile_Section(nullptr, &block, "    WINKEL", nullptr, 1, f, nullptr), 1);
        EXPECT_EQ(model_status, DWQB_NOT_FINITE);

        // A user I section 3e38 cm deep.
        std::fclose(messages);
        messages = std::tmpfile();
        float u[8] = {3e38f, 15, 1, 2};
        const PROFILE_SECTION user = {1, 0};
        EXPECT_EQ(Profile_Values(&user, "    ", u, 1, nullptr, messages), DWQB_NOT_FINITE);
        EXPECT_EQ(Read_All(messages), refusal);

        // "nan" in a block: the block cannot be read, no analysis runs.
        std::fclose(f);
        f = std::tmpfile();
        Invalidate_Section_Request();
        std::fputs("WINKEL\n 1\n'Winkel'\n 3\n 1 0 nan\n 2 0 0\n 3 -8 0\n 2\n 1 1 2 0.8\n"
                   " 2 3 2 0.8\n",
                   f);
        std::fclose(messages);
        messages = std::tmpfile();
        EXPECT_EQ(Calc_Profile_Section(nullptr, &block, "    WINKEL", nullptr, 1, f, messages),
                  PROFIL_BLOCK_UNREADABLE);
        EXPECT_EQ(Read_All(messages), "");
        EXPECT_EQ(model_status, 0);
        std::fclose(messages);
        std::fclose(f);
        Invalidate_Section_Request();
    }
    outline_switch = 0;
    // A wall of zero thickness keeps its status and writes no message.
    FILE* messages = std::tmpfile();
    float u[8] = {30, 15, 1, 0};
    const PROFILE_SECTION user = {1, 0};
    EXPECT_EQ(Profile_Values(&user, "    ", u, 1, nullptr, messages), DWQB_ZERO_THICKNESS);
    EXPECT_EQ(Read_All(messages), "");
    std::fclose(messages);
}

TEST_F(Builder, UserSectionNames)
{
    struct Case {
        int code;
        const char* name;
        int count;
    };
    const Case cases[] = {{1, "I-Querschnitt  ", 4}, {3, "U-Querschnitt  ", 4}, {7, "R-Querschnitt  ", 4},
                          {8, "Q31", 8},             {13, "Q22", 6},            {14, "I-Querschnitt  ", 4}};
    const float u[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (const Case& c : cases) {
        float values[36] = {};
        char name[36] = {};
        char sign = ' ';
        EXPECT_EQ(User_Section_Name(c.code, values, u, name, &sign), c.count);
        EXPECT_STREQ(name, c.name);
        EXPECT_EQ(values[c.count - 1], u[c.count - 1]);
        EXPECT_EQ(sign, c.code == 14 ? '-' : ' ');
    }
    float values[36] = {};
    char name[36] = {};
    // Z: the width becomes 2 u1 - u2 = 2*2 - 3 = 1.
    User_Section_Name(6, values, u, name);
    EXPECT_EQ(values[1], 1.0f);
    EXPECT_EQ(User_Section_Name(11, values, u, name), 4);
}

}   // namespace
