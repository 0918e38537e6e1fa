// The analysis refuses a section whose wall numbers are not finite (or so
// large that their products overflow) with its own status, in both modes,
// before it writes any value; good sections keep their values.

#include "steel/dwqb.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

struct Node {
    int number;
    double y, z;
};
// data: t_a, t_b, rise, cut A, cut B, fillets A+, A-, B+, B-
struct Wall {
    int number, a, b;
    double data[9];
};
struct Model {
    std::vector<Node> nodes;
    std::vector<Wall> walls;
};

// I-section by its centre lines: flanges b = 20, t_f = 1 at z = +-15,
// web t_w = 0.5 between the flange centre lines.
Model I_Section(double scale = 1)
{
    Model m;
    const double s = scale;
    m.nodes = {{1, -10 * s, 15 * s}, {2, 0, 15 * s}, {3, 10 * s, 15 * s},
               {4, -10 * s, -15 * s}, {5, 0, -15 * s}, {6, 10 * s, -15 * s}};
    const int ends[5][2] = {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {2, 5}};
    for (int k = 0; k < 5; ++k) {
        const double t = (k == 4 ? 0.5 : 1) * s;
        m.walls.push_back({k + 1, ends[k][0], ends[k][1], {t, t, 0, 0, 0, 0, 0, 0, 0}});
    }
    return m;
}

void Build(const Model& m)
{
    Reset_Section_Model();
    for (const Node& n : m.nodes)
        Add_Wall_Node(n.number, n.y, n.z);
    for (const Wall& w : m.walls)
        Add_Wall_Line_Data(w.number, 0, w.a, w.b, w.data);
}

// Both ways into outline mode and the centre-line mode.
enum class Mode { centre_line, outline_flag, outline_switch };
const Mode all_modes[] = {Mode::centre_line, Mode::outline_flag, Mode::outline_switch};

const char* Name(Mode mode)
{
    return mode == Mode::centre_line ? "centre line" : mode == Mode::outline_flag ? "flag 0x1000" : "outline_switch";
}

int Analyse(Mode mode, std::string* out = nullptr)
{
    section_flags = mode == Mode::outline_flag ? DWQB_FLAG_OUTLINE : 0;
    outline_switch = mode == Mode::outline_switch ? 1 : 0;
    testing::internal::CaptureStdout();
    const int r = _Init_Result_Buffer();
    const std::string text = testing::internal::GetCapturedStdout();
    if (out)
        *out = text;
    return r;
}

const double* Values(const DWQB_SECTION_VALUES& v)
{
    return reinterpret_cast<const double*>(&v);
}

class Section_Numbers : public ::testing::Test {
protected:
    void TearDown() override
    {
        Reset_Section_Model();
        outline_switch = 0;
    }
};

TEST_F(Section_Numbers, BadNumbersAreRefusedInBothModesBeforeAnyValue)
{
    struct Case {
        const char* name;
        void (*spoil)(Model&);
    };
    const Case cases[] = {
        {"NaN y", [](Model& m) { m.nodes[0].y = NaN; }},
        {"NaN z", [](Model& m) { m.nodes[4].z = NaN; }},
        {"infinite y", [](Model& m) { m.nodes[2].y = Inf; }},
        {"-infinite z", [](Model& m) { m.nodes[3].z = -Inf; }},
        // Both ends of the web at infinity: dy = inf - inf is NaN, not 0.
        {"both web ends infinite", [](Model& m) { m.nodes[1].y = m.nodes[4].y = Inf; }},
        // Finite, but the squared length 1e400 is not: the flange is 1e200 long.
        {"1e200 coordinate", [](Model& m) { m.nodes[0].y = -1e200; }},
        // Each coordinate, its square and y*z (1e200) are finite, but the
        // moments of order L^8 (1e800) are not.
        {"1e100 coordinates", [](Model& m) { m.nodes[5] = {6, 1e100, -1e100}; }},
        // Just beyond the largest size the analysis takes.
        {"coordinate 1.01e20", [](Model& m) { m.nodes[2].y = 1.01e20; }},
        {"NaN thickness", [](Model& m) { m.walls[4].data[0] = m.walls[4].data[1] = NaN; }},
        // One NaN end makes the mean NaN: "<= 0" does not catch it.
        {"NaN thickness at one end", [](Model& m) { m.walls[1].data[1] = NaN; }},
        {"infinite thickness", [](Model& m) { m.walls[0].data[0] = m.walls[0].data[1] = Inf; }},
        // t^3 L = 1e600 and t L = 1e201.
        {"1e200 thickness", [](Model& m) { m.walls[2].data[0] = m.walls[2].data[1] = 1e200; }},
        // 10 / 4.9e-324 is no finite number: the shear stress q/t neither.
        {"vanishing thickness", [](Model& m) { m.walls[3].data[0] = m.walls[3].data[1] = DBL_TRUE_MIN; }},
        {"NaN arc rise", [](Model& m) { m.walls[0].data[2] = NaN; }},
        {"1e200 arc rise", [](Model& m) { m.walls[0].data[2] = 1e200; }},
        {"NaN end cut", [](Model& m) { m.walls[0].data[3] = NaN; }},
        {"infinite fillet", [](Model& m) { m.walls[4].data[5] = Inf; }},
        // A node that no wall uses is still a number of the section.
        {"NaN node off the walls", [](Model& m) { m.nodes.push_back({7, NaN, 0}); }},
    };
    for (Mode mode : all_modes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + Name(mode));
            Model m = I_Section();
            c.spoil(m);
            Build(m);
            // What an earlier run left in the record stays as it was.
            DWQB_SECTION_VALUES before;
            double* p = reinterpret_cast<double*>(&before);
            for (int k = 0; k < 49; ++k)
                p[k] = 0.25 * k;
            dwqb_values = before;
            std::string out;
            EXPECT_EQ(Analyse(mode, &out), DWQB_NOT_FINITE);
            EXPECT_EQ(model_status, DWQB_NOT_FINITE);
            EXPECT_EQ(out, "");
            for (int k = 0; k < 49; ++k)
                EXPECT_EQ(Values(dwqb_values)[k], p[k]) << "value " << k;
            // No derived field of a wall was written.
            for (const Wall_Line* l = dwqb_model.line_head; l; l = l->next) {
                EXPECT_EQ(l->length, 0) << l->number;
                EXPECT_EQ(l->area_weight, 0) << l->number;
                EXPECT_EQ(l->result, nullptr) << l->number;
            }
            // The status stays until the model is reset.
            EXPECT_EQ(Analyse(mode), DWQB_NOT_FINITE);
        }
    }
}

TEST_F(Section_Numbers, ZeroLengthAndThicknessKeepTheirCodesBesideBadNumbers)
{
    struct Case {
        const char* name;
        void (*spoil)(Model&);
        int status;
    };
    const Case cases[] = {
        // Node 3 onto node 2: wall 2 has zero length; wall 5 is NaN thick.
        {"zero length", [](Model& m) { m.nodes[2].y = 0; }, DWQB_ZERO_LENGTH},
        {"zero length and NaN",
         [](Model& m) {
             m.nodes[2].y = 0;
             m.walls[4].data[0] = m.walls[4].data[1] = NaN;
         },
         DWQB_ZERO_LENGTH},
        // Two ends at the same 1e200 point are a wall of zero length.
        {"zero length at 1e200", [](Model& m) { m.nodes[1].y = m.nodes[2].y = 1e200; }, DWQB_ZERO_LENGTH},
        {"zero thickness", [](Model& m) { m.walls[3].data[0] = m.walls[3].data[1] = 0; }, DWQB_ZERO_THICKNESS},
        {"negative thickness and infinite y",
         [](Model& m) {
             m.walls[0].data[0] = m.walls[0].data[1] = -1;
             m.nodes[5].y = Inf;
         },
         DWQB_ZERO_THICKNESS},
    };
    for (Mode mode : all_modes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + Name(mode));
            Model m = I_Section();
            c.spoil(m);
            Build(m);
            EXPECT_EQ(Analyse(mode), c.status);
        }
    }
}

TEST_F(Section_Numbers, GoodSectionKeepsItsValues)
{
    // Centre lines: A = sum t L = 4 * 10 * 1 + 30 * 0.5 = 55;
    // I_y = 2 * 20 * 1 * 15^2 + 0.5 * 30^3/12 = 9000 + 1125 = 10125;
    // I_z = 2 * 1 * 20^3/12 = 1333.33; I_T = (4 * 10 * 1^3 + 30 * 0.5^3)/3
    // = 43.75/3; the shear centre lies on both axes of symmetry.
    Build(I_Section());
    ASSERT_EQ(Analyse(Mode::centre_line), 0);
    const DWQB_SECTION_VALUES& v = dwqb_values;
    EXPECT_NEAR(v.area, 55, 1e-12);
    EXPECT_NEAR(v.i_y, 10125, 1e-9);
    EXPECT_NEAR(v.i_z, 4000.0 / 3, 1e-9);
    EXPECT_NEAR(v.i_t, 43.75 / 3, 1e-12);
    EXPECT_EQ(v.y_m, 0);
    EXPECT_EQ(v.z_m, 0);
    EXPECT_DOUBLE_EQ(Find_Wall_Line(5)->length, 30);

    // Outline: the web stands between the inner flange faces, 29 long:
    // A = 2 * 20 * 1 + 29 * 0.5 = 54.5;
    // I_y = 2 * (20 * 1^3/12 + 20 * 15^2) + 0.5 * 29^3/12 = 9003.333 + 1016.208 = 10019.542;
    // I_z = 2 * 1 * 20^3/12 + 29 * 0.5^3/12 = 1333.333 + 0.302 = 1333.635.
    for (Mode mode : {Mode::outline_flag, Mode::outline_switch}) {
        SCOPED_TRACE(Name(mode));
        Build(I_Section());
        ASSERT_EQ(Analyse(mode), 0);
        EXPECT_NEAR(v.area, 54.5, 1e-9);
        EXPECT_NEAR(v.i_y, 9003.0 + 1.0 / 3 + 0.5 * 29 * 29 * 29 / 12, 1e-6);
        EXPECT_NEAR(v.i_z, 4000.0 / 3 + 29 * 0.125 / 12, 1e-6);
        EXPECT_NEAR(v.y_m, 0, 1e-9);
        EXPECT_NEAR(v.z_m, 0, 1e-9);
    }
}

TEST_F(Section_Numbers, SectionAtTheLargestSizeGivesFiniteValues)
{
    // The I-section scaled by s = 5e18: its largest coordinate 15 s = 7.5e19
    // is below the bound. Every value scales with its power of s:
    // A = 55 s^2 = 1.375e39, I_y = 10125 s^4 = 6.328e77, I_T = 43.75/3 s^4.
    const double s = 5e18;
    for (Mode mode : all_modes) {
        SCOPED_TRACE(Name(mode));
        Build(I_Section(s));
        ASSERT_EQ(Analyse(mode), 0);
        const DWQB_SECTION_VALUES& v = dwqb_values;
        for (int k = 0; k < 49; ++k)
            EXPECT_TRUE(std::isfinite(Values(v)[k])) << "value " << k << " = " << Values(v)[k];
        if (mode == Mode::centre_line) {
            EXPECT_NEAR(v.area / (s * s), 55, 1e-9);
            EXPECT_NEAR(v.i_y / (s * s * s * s), 10125, 1e-6);
            EXPECT_NEAR(v.i_t / (s * s * s * s), 43.75 / 3, 1e-9);
        } else {
            EXPECT_NEAR(v.area / (s * s), 54.5, 1e-6);
        }
    }
}

}   // namespace
