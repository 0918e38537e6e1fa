// Outline analysis: wall outlines with fillets, and rolled sections analysed
// on their true outline against the values of the EN 10365 tables.

#include "steel/dwqb.h"

#include "steel/dwqb_gauss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const double pi = std::acos(-1.0);

// A rolled I-section by its centre lines (cm): flanges at +-(h - t_f)/2,
// root radius r at the four inner corners of the web.
void Rolled_I(double h, double b, double tw, double tf, double r)
{
    Reset_Section_Model();
    const double zf = (h - tf) / 2;
    Add_Wall_Node(1, -b / 2, zf);
    Add_Wall_Node(2, 0, zf);
    Add_Wall_Node(3, b / 2, zf);
    Add_Wall_Node(4, -b / 2, -zf);
    Add_Wall_Node(5, 0, -zf);
    Add_Wall_Node(6, b / 2, -zf);
    // data: t_a, t_b, rise, cut A, cut B, fillet A+, A-, B+, B-
    const double top_left[9] = {tf, tf, 0, 0, 0, 0, 0, 0, r};
    const double top_right[9] = {tf, tf, 0, 0, 0, 0, r, 0, 0};
    const double bottom_left[9] = {tf, tf, 0, 0, 0, 0, 0, r, 0};
    const double bottom_right[9] = {tf, tf, 0, 0, 0, r, 0, 0, 0};
    const double web[9] = {tw, tw, 0, 0, 0, r, r, r, r};
    Add_Wall_Line_Data(1, 0, 1, 2, top_left);
    Add_Wall_Line_Data(2, 0, 2, 3, top_right);
    Add_Wall_Line_Data(3, 0, 4, 5, bottom_left);
    Add_Wall_Line_Data(4, 0, 5, 6, bottom_right);
    Add_Wall_Line_Data(5, 0, 2, 5, web);
}

int Run_Outline(std::string* out = nullptr)
{
    section_flags = DWQB_FLAG_OUTLINE;
    testing::internal::CaptureStdout();
    const int r = _Init_Result_Buffer();
    const std::string text = testing::internal::GetCapturedStdout();
    if (out)
        *out = text;
    return r;
}

class Outline : public ::testing::Test {
protected:
    void TearDown() override { Reset_Section_Model(); }
};

TEST_F(Outline, RolledSectionsAgainstTheTables)
{
    struct Case {
        const char* name;
        double h, b, tw, tf, r;
        double area, i_y, i_z, w_y, i_t, i_w;
        double w_pl_y;   // thin-wall: b t_f (h - t_f) + t_w (h - t_f)^2/4
        double i_t_tolerance;   // relative, of I_T
    };
    // EN 10365 (cm, cm^2, cm^4, cm^3, cm^6).
    const Case cases[] = {
        // 10 * 0.85 * 19.15 + 0.56 * 19.15^2/4 = 162.78 + 51.34 = 214.12
        {"IPE 200", 20, 10, 0.56, 0.85, 1.2, 28.48, 1943, 142.4, 194.3, 6.98, 12990, 214.12, 0.03},
        // 20 * 1.5 * 18.5 + 0.9 * 18.5^2/4 = 555 + 77.01 = 632.01
        // I_T: the wall values run the flanges out to their free edges, where
        // the table deducts 2/3 x 0.63 t^4 = 0.42 x 1.5^4 = 2.13 (3.6 %) for
        // them; with thick flanges the outline value comes out that high.
        {"HEB 200", 20, 20, 0.9, 1.5, 1.8, 78.08, 5696, 2003, 569.6, 59.28, 171100, 632.01, 0.05},
    };
    for (const Case& c : cases) {
        Rolled_I(c.h, c.b, c.tw, c.tf, c.r);
        std::string out;
        ASSERT_EQ(Run_Outline(&out), 0) << c.name << out;
        EXPECT_EQ(out, "") << c.name;
        const DWQB_SECTION_VALUES& v = dwqb_values;
        EXPECT_NEAR(v.area, c.area, 0.001 * c.area) << c.name;
        EXPECT_NEAR(v.i_y, c.i_y, 0.005 * c.i_y) << c.name;
        EXPECT_NEAR(v.i_z, c.i_z, 0.005 * c.i_z) << c.name;
        EXPECT_NEAR(v.w_1_pos, c.w_y, 0.005 * c.w_y) << c.name;
        EXPECT_NEAR(-v.w_1_neg, c.w_y, 0.005 * c.w_y) << c.name;
        EXPECT_NEAR(v.i_t, c.i_t, c.i_t_tolerance * c.i_t) << c.name;
        EXPECT_NEAR(v.i_w, c.i_w, 0.03 * c.i_w) << c.name;
        EXPECT_NEAR(v.w_pl_y, c.w_pl_y, 0.01) << c.name;
        EXPECT_NEAR(v.y_m, 0, 1e-9) << c.name;
        EXPECT_NEAR(v.z_m, 0, 1e-9) << c.name;
        EXPECT_EQ(v.alpha, 0) << c.name;
        EXPECT_NEAR(v.y_max - v.y_min, c.b, 1e-9) << c.name;
        EXPECT_NEAR(v.z_max - v.z_min, c.h, 1e-9) << c.name;
        // The outline area is the sum of the wall outlines.
        double sum = 0;
        for (const Wall_Line* l = dwqb_model.line_head; l; l = l->next)
            sum += l->result->values[0];
        EXPECT_NEAR(sum, v.area, 1e-12) << c.name;
        // Doubly symmetric: no Wagner terms.
        EXPECT_NEAR(v.r_1, 0, 1e-9) << c.name;
        EXPECT_NEAR(v.r_2, 0, 1e-9) << c.name;
    }
}

TEST_F(Outline, CentreLineModeGivesTheSameThinWallPlasticModulus)
{
    Rolled_I(20, 10, 0.56, 0.85, 1.2);
    section_flags = 0;
    ASSERT_EQ(_Init_Result_Buffer(), 0);
    EXPECT_NEAR(dwqb_values.w_pl_y, 214.12, 0.01);
}

TEST_F(Outline, SingleWallIsARectangleWithSquareCaps)
{
    Add_Wall_Node(1, 0, 0);
    Add_Wall_Node(2, 10, 0);
    Wall_Line* l = Add_Wall_Line(1, 1, 2, 2);
    testing::internal::CaptureStdout();
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    const Outline_Segment* o = l->outline;
    for (int k : {1, 3, 6, 8})
        EXPECT_FALSE(Segment_Usable(o[k])) << k;
    for (int k : {0, 2, 4, 5, 7, 9})
        EXPECT_TRUE(Segment_Usable(o[k])) << k;
    // Spokes from the nodes to the corners of the caps, faces at z = -1 and +1.
    EXPECT_EQ(o[0].y1, 0);
    EXPECT_EQ(o[0].z1, 0);
    EXPECT_DOUBLE_EQ(o[0].z2, -1);
    EXPECT_DOUBLE_EQ(o[2].z1, -1);
    EXPECT_DOUBLE_EQ(o[2].y2, 10);
    EXPECT_DOUBLE_EQ(o[7].z1, 1);
    EXPECT_DOUBLE_EQ(o[7].y2, 0);
    EXPECT_EQ(o[9].y2, 0);
    EXPECT_EQ(o[9].z2, 0);
    // The outline encloses the rectangle 10 x 2.
    Polygon_Sums s;
    int started = 0;
    for (const Outline_Segment& seg : l->outline)
        if (Segment_Usable(seg))
            Add_Polygon_Edge(&s, &started, seg.y1, seg.z1, seg.y2, seg.z2);
    EXPECT_NEAR(s.m[0], 20, 1e-12);
    EXPECT_NEAR(s.m[5], 10 * 8.0 / 12, 1e-12);   // int z^2 = b h^3/12
}

// Two walls at a right angle at node 2: (0, 0)->(10, 0) and (10, 0)->(10, 10),
// t = 2, with fillet radii at the inner corner.
Wall_Line* L_Joint(double r_first, double r_second)
{
    Reset_Section_Model();
    Add_Wall_Node(1, 0, 0);
    Add_Wall_Node(2, 10, 0);
    Add_Wall_Node(3, 10, 10);
    // The inner corner is on the left of both walls (they turn left).
    const double first[9] = {2, 2, 0, 0, 0, 0, 0, r_first, 0};
    const double second[9] = {2, 2, 0, 0, 0, r_second, 0, 0, 0};
    Add_Wall_Line_Data(1, 0, 1, 2, first);
    return Add_Wall_Line_Data(2, 0, 2, 3, second);
}

double Outline_Area(const Wall_Line* l)
{
    Polygon_Sums s;
    int started = 0;
    for (const Outline_Segment& seg : l->outline) {
        if (!Segment_Usable(seg))
            continue;
        const int n = (seg.flags & SEG_CURVED) ? 2 * std::max(seg.pieces, 1) : 1;
        double y0, z0;
        Outline_Segment_Point(-1, &seg, &y0, &z0);
        for (int i = 1; i <= n; ++i) {
            double y1, z1;
            Outline_Segment_Point(i == n ? 1 : -1 + 2.0 * i / n, &seg, &y1, &z1);
            Add_Polygon_Edge(&s, &started, y0, z0, y1, z1);
            y0 = y1;
            z0 = z1;
        }
    }
    return s.m[0];
}

TEST_F(Outline, LJointWithEqualRadiiSharesTheSpokeFromTheApex)
{
    Wall_Line* second = L_Joint(1.5, 1.5);
    Wall_Line* first = dwqb_model.line_head;
    testing::internal::CaptureStdout();
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Inner faces y = 9 and z = 1; the fillet centre lies 1.5 inside both:
    // (7.5, 2.5); the apex on the bisector, 1.5 from the centre.
    const Outline_Segment& half_first = first->outline[6];
    const Outline_Segment& half_second = second->outline[8];
    ASSERT_TRUE(Segment_Usable(half_first));
    ASSERT_TRUE(Segment_Usable(half_second));
    const double apex_y = 7.5 + 1.5 / std::sqrt(2.0), apex_z = 2.5 - 1.5 / std::sqrt(2.0);
    EXPECT_NEAR(half_first.y1, apex_y, 1e-6);
    EXPECT_NEAR(half_first.z1, apex_z, 1e-6);
    EXPECT_NEAR(half_first.y2, 7.5, 1e-6);   // tangent point on z = 1
    EXPECT_NEAR(half_first.z2, 1, 1e-9);
    EXPECT_GE(half_first.pieces, 20);
    // The spoke apex -> node belongs to both walls, once in each direction.
    const Outline_Segment& spoke_first = first->outline[5];
    const Outline_Segment& spoke_second = second->outline[9];
    EXPECT_NEAR(spoke_first.y2, spoke_second.y1, 1e-9);
    EXPECT_NEAR(spoke_first.z2, spoke_second.z1, 1e-9);
    EXPECT_EQ(spoke_first.y1, 10);
    EXPECT_EQ(spoke_second.y2, 10);
    // The walls tile the corner: the first covers y 0..11, z -1..1 (22), the
    // second y 9..11, z 1..10 (18), and the fillet adds r^2 (1 - pi/4).
    const double area = Outline_Area(first) + Outline_Area(second);
    EXPECT_NEAR(area, 22 + 18 + 1.5 * 1.5 * (1 - pi / 4), 1e-3);
}

TEST_F(Outline, LJointWithUnequalRadiiUsesTheMean)
{
    L_Joint(1, 2);
    testing::internal::CaptureStdout();
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    const std::string out = testing::internal::GetCapturedStdout();
    // The corner is built with the second wall arriving at its A on the +1
    // face and the first leaving at its B.
    EXPECT_NE(out.find("_Line_Outline(2->1): rad_l = 2.000 != rad_r = 1.000"), std::string::npos) << out;
    // Mean radius 1.5: the tangent point on the first wall lies at y = 7.5.
    EXPECT_NEAR(dwqb_model.line_head->outline[6].y2, 7.5, 1e-6);
}

TEST_F(Outline, CollinearWallsAreCutSquare)
{
    Add_Wall_Node(1, 0, 0);
    Add_Wall_Node(2, 10, 0);
    Add_Wall_Node(3, 20, 0);
    Wall_Line* a = Add_Wall_Line(1, 1, 2, 2);
    Wall_Line* b = Add_Wall_Line(2, 2, 3, 2);
    _Winged_Edge_Structure();
    testing::internal::CaptureStdout();
    _Set_Line_Outlines();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Both faces end at the node's cross-section y = 10.
    EXPECT_NEAR(a->outline[2].y2, 10, 1e-9);
    EXPECT_NEAR(a->outline[7].y1, 10, 1e-9);
    EXPECT_NEAR(b->outline[2].y1, 10, 1e-9);
    EXPECT_NEAR(b->outline[7].y2, 10, 1e-9);
    EXPECT_NEAR(Outline_Area(a) + Outline_Area(b), 40, 1e-9);
}

TEST_F(Outline, FreeEndCutByARotation)
{
    Add_Wall_Node(1, 0, 0);
    Add_Wall_Node(2, 10, 0);
    const double data[9] = {2, 2, 0, 0, 0.3, 0, 0, 0, 0};
    Wall_Line* l = Add_Wall_Line_Data(1, 0, 1, 2, data);
    _Winged_Edge_Structure();
    testing::internal::CaptureStdout();
    _Set_Line_Outlines();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Both face ends at B lie on the line through (10, 0) at 0.3 + 90 degrees:
    // y = 10 - z tan 0.3, so at z = -1 and z = +1: 10 + tan 0.3 and 10 - tan 0.3.
    EXPECT_NEAR(l->outline[2].y2, 10 + std::tan(0.3), 1e-6);
    EXPECT_NEAR(l->outline[7].y1, 10 - std::tan(0.3), 1e-6);
    EXPECT_NEAR(l->outline[2].y1, 0, 1e-12);   // the square end at A
}

TEST_F(Outline, WallOfKindOneLeavesTheOtherCornersAlone)
{
    L_Joint(0, 0);
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    const Outline_Segment before = dwqb_model.line_head->outline[6];
    const Outline_Segment spoke = dwqb_model.line_head->outline[5];
    // A stiffener of kind 1 through the corner node.
    L_Joint(0, 0);
    Add_Wall_Node(4, 15, -5);
    const double data[9] = {1, 1, 0, 0, 0, 0, 0, 0, 0};
    Wall_Line* k = Add_Wall_Line_Data(3, 1, 2, 4, data);
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    EXPECT_NEAR(dwqb_model.line_head->outline[5].y2, spoke.y2, 1e-12);
    EXPECT_NEAR(dwqb_model.line_head->outline[5].z2, spoke.z2, 1e-12);
    EXPECT_EQ(Segment_Usable(dwqb_model.line_head->outline[6]), Segment_Usable(before));
    // The stiffener itself has square ends at +-1.
    EXPECT_EQ(k->outline[2].xi1, -1);
    EXPECT_EQ(k->outline[2].xi2, 1);
}

TEST(OutlineValues, PrincipalAxesOfValueBlocks)
{
    struct Case {
        double iy, iz, iyz;
        double alpha, i1, i2;
    };
    // A tensor with its first principal axis at 50 degrees (I = 10 and 2):
    // reported at -40 degrees with the two moments exchanged.
    const double a50 = 50 * pi / 180;
    const double c = std::cos(a50), s = std::sin(a50);
    const Case cases[] = {
        {10 * c * c + 2 * s * s, 10 * s * s + 2 * c * c, (2 - 10) * s * c, a50 - pi / 2, 2, 10},
        // Equal angle: I_y = I_z, product -> alpha at -+pi/4.
        {5, 5, 1, -pi / 4, 6, 4},
        {5, 5, -1, pi / 4, 6, 4},
        {7, 3, 0, 0, 7, 3},
    };
    for (const Case& k : cases) {
        double v[DWQB_VALUE_BLOCK] = {};
        v[0] = 1;   // a unit area at the origin: central moments are the sums
        v[3] = k.iz;
        v[4] = k.iyz;
        v[5] = k.iy;
        Outline_Section_Values o;
        Calc_Outline_Section_Values(nullptr, v, &o);
        EXPECT_NEAR(o.alpha, k.alpha, 1e-12) << k.iy;
        EXPECT_NEAR(o.i_1, k.i1, 1e-12) << k.iy;
        EXPECT_NEAR(o.i_2, k.i2, 1e-12) << k.iy;
    }
    // A zero block divides by nothing.
    double zero[DWQB_VALUE_BLOCK] = {};
    Outline_Section_Values o;
    Calc_Outline_Section_Values(nullptr, zero, &o);
    EXPECT_EQ(o.y_s, 0);
    EXPECT_EQ(o.w_y_max, 0);
    Shear_Centre_Values sc;
    Calc_Shear_Centre(zero, &sc);
    EXPECT_EQ(sc.y_m, 0);
    EXPECT_EQ(sc.i_w, 0);
}

TEST_F(Outline, TubesTorsionAndWarping)
{
    struct Case {
        double b, h, i_t, i_w;
    };
    // Bredt 4 A_m^2 t / p plus the open walls p t^3/3 (t = 1):
    //  20 x 20: 4 * 400^2 / 80 + 80/3 = 8026.67; a square tube does not warp;
    //  20 x 10: 4 * 200^2 / 60 + 60/3 = 2686.67; warping constant of a
    //  rectangular tube (b h)^2 (b t_h - h t_b)^2 / (24 (b t_h + h t_b))
    //  = 200^2 * 10^2 / (24 * 30) = 5555.56.
    const Case cases[] = {{20, 20, 8026.67, 0}, {20, 10, 2686.67, 5555.56}};
    for (const Case& c : cases) {
        Reset_Section_Model();
        Add_Wall_Node(1, 0, 0);
        Add_Wall_Node(2, c.b, 0);
        Add_Wall_Node(3, c.b, c.h);
        Add_Wall_Node(4, 0, c.h);
        Add_Wall_Line(1, 1, 2, 1);
        Add_Wall_Line(2, 2, 3, 1);
        Add_Wall_Line(3, 3, 4, 1);
        Add_Wall_Line(4, 4, 1, 1);
        std::string out;
        ASSERT_EQ(Run_Outline(&out), 0) << out;
        EXPECT_NEAR(dwqb_values.i_t, c.i_t, 0.01 * c.i_t) << c.h;
        EXPECT_NEAR(dwqb_values.i_w, c.i_w, 0.01 * c.i_w + 1e-6) << c.h;
        EXPECT_EQ(dwqb_model.n_cells, 1);
        // Outline area: (b + 1)(h + 1) - (b - 1)(h - 1) = 2 (b + h).
        EXPECT_NEAR(dwqb_values.area, 2 * (c.b + c.h), 1e-9);
        EXPECT_NEAR(dwqb_values.y_m, c.b / 2, 1e-6);
        EXPECT_NEAR(dwqb_values.z_m, c.h / 2, 1e-6);
    }
}

TEST_F(Outline, ChainsOfAnOpenIAndOfAClosedBox)
{
    Rolled_I(20, 10, 0.56, 0.85, 1.2);
    ASSERT_EQ(Run_Outline(), 0);
    const Section_Result* part = static_cast<const Section_Result*>(dwqb_section_result->children[0]);
    ASSERT_EQ(part->n_shear_lines, 5);
    int chain_ends = 0;
    for (int k = 0; k < part->n_shear_lines; ++k) {
        const Shear_Line& e = part->shear_lines[k];
        if (e.flags & 0x40000)
            ++chain_ends;
        EXPECT_NE(e.flags & 0x3, 0);
    }
    // Line 1 starts at its free tip; line 2 from its tip (backwards) reaches
    // the junction with one open end left and goes on down the web.
    EXPECT_EQ(part->shear_lines[0].flags, 0x20000 | 0x1 | 0x40000);
    EXPECT_EQ(part->shear_lines[1].flags, 0x20000 | 0x2);
    EXPECT_EQ(part->shear_lines[2].line->number, 5);
    EXPECT_EQ(part->shear_lines[2].flags, 0x1 | 0x40000);
    EXPECT_EQ(chain_ends, 3);

    Reset_Section_Model();
    Add_Wall_Node(1, 0, 0);
    Add_Wall_Node(2, 20, 0);
    Add_Wall_Node(3, 20, 10);
    Add_Wall_Node(4, 0, 10);
    Add_Wall_Line(1, 1, 2, 1);
    Add_Wall_Line(2, 2, 3, 1);
    Add_Wall_Line(3, 3, 4, 1);
    Add_Wall_Line(4, 4, 1, 1);
    ASSERT_EQ(Run_Outline(), 0);
    part = static_cast<const Section_Result*>(dwqb_section_result->children[0]);
    ASSERT_EQ(part->n_shear_lines, 4);
    EXPECT_EQ(part->shear_lines[0].flags & 0x30000, 0x30000);
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(part->shear_lines[k].flags & 0x40000) << k;
    EXPECT_TRUE(part->shear_lines[3].flags & 0x40000);
}

TEST_F(Outline, TorsionConstantOfAFreeWallAndTheGaussIntervals)
{
    Add_Wall_Node(1, 0, 0);
    Add_Wall_Node(2, 12, 0);
    Wall_Line* l = Add_Wall_Line(1, 1, 2, 0.5);
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    double j = 0;
    ASSERT_EQ(Line_Torsion_Constant(l, &j), 1);
    EXPECT_NEAR(j, 12.0 / 3 * 0.125, 1e-15);   // (L/3) t^3
    // An arc of 8 segments is integrated on 4 intervals, one of 2 on 2.
    Line_Geometry g;
    EXPECT_EQ(Init_Line_Geometry(0, 0, 10, 0, 5, 1, 1, 0.001, &g), 20);
    l->geometry.arc_segments = 8;
    EXPECT_EQ(dwqb_gauss::Intervals(l), 4);
    l->geometry.arc_segments = 2;
    EXPECT_EQ(dwqb_gauss::Intervals(l), 2);
}

TEST_F(Outline, StressTablesOnTheOutline)
{
    Rolled_I(20, 10, 0.56, 0.85, 1.2);
    ASSERT_EQ(Run_Outline(), 0);
    ASSERT_EQ(Export_Section_Model(), 0);
    ASSERT_EQ(Fill_Stress_Tables(), 0);
    const DWQB_STRESS_TABLES& t = dwqb_tables;
    const double i1 = dwqb_values.i_1, a = dwqb_values.area;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 11; ++j) {
            for (int k = 0; k < 3; ++k) {
                const int x = Table_Index(i, j, k);
                EXPECT_NEAR(t.slot[5][x], 1 / a, 1e-15);
                EXPECT_NEAR(t.slot[6][x], t.slot[1][x] / i1, 1e-12);
            }
            // Pure torsion of open walls: opposite signs on the two faces,
            // nothing on the centre line.
            EXPECT_NEAR(t.slot[11][Table_Index(i, j, 0)], 0, 1e-12);
            EXPECT_NEAR(t.slot[11][Table_Index(i, j, 1)], -t.slot[11][Table_Index(i, j, 2)], 1e-12);
            EXPECT_NE(t.slot[11][Table_Index(i, j, 1)], 0);
        }
    }
    // The top flange's upper face lies at z = 10 (h/2).
    EXPECT_NEAR(t.slot[1][Table_Index(0, 2, 1)], 10, 1e-9);
    EXPECT_NEAR(t.slot[1][Table_Index(0, 2, 2)], 9.15, 1e-9);
}

TEST_F(Outline, WallOfKindOneCountsOnlyOnTheCentreLine)
{
    // A flat bar 10 x 1 with a stiffener line of kind 1 (10 x 1 as well).
    Add_Wall_Node(1, 0, 0);
    Add_Wall_Node(2, 10, 0);
    Add_Wall_Node(3, 10, 10);
    Add_Wall_Node(4, 0, 10);
    Add_Wall_Line(1, 1, 2, 1);
    const double data[9] = {1, 1, 0, 0, 0, 0, 0, 0, 0};
    Add_Wall_Line_Data(2, 1, 2, 3, data);
    Add_Wall_Line(3, 3, 4, 1);
    Run_Outline();
    const Section_Result* part = static_cast<const Section_Result*>(dwqb_section_result->children[0]);
    EXPECT_EQ(Find_Wall_Line(2)->result->kind, 2);
    // Outline area of the two ordinary walls only: 2 * 10 * 1; the centre
    // lines of all three: 30.
    EXPECT_NEAR(part->values[0], 20, 1e-9);
    EXPECT_NEAR(part->values[18], 30, 1e-9);
    EXPECT_NEAR(part->values[12], -0.5, 1e-9);   // extents of the ordinary walls
    EXPECT_NEAR(part->values[13], 10.5, 1e-9);
    EXPECT_NEAR(dwqb_values.area, 20, 1e-9);
    // The stiffener is no plate element.
    EXPECT_EQ(Find_Wall_Line(2)->plate_support, -2);
}

TEST(Sectorial, CoordinateAlongStraightWallsAndArcs)
{
    Reset_Section_Model();
    Add_Wall_Node(1, -4, -3);
    Add_Wall_Node(2, 8, 6);
    Add_Wall_Node(3, 5, 0);
    Add_Wall_Node(4, -5, 0);
    // A straight wall through the origin sweeps no area: omega stays.
    Wall_Line* s = Add_Wall_Line(1, 1, 2, 1);
    // A half circle of radius 5 about the origin from (5, 0) to (-5, 0); the
    // rise lies left of A->B, so it runs clockwise over (0, -5).
    const double arc[9] = {1, 1, 5, 0, 0, 0, 0, 0, 0};
    Wall_Line* a = Add_Wall_Line_Data(2, 0, 3, 4, arc);
    Line_Result rs, ra;
    rs.line = s;
    ra.line = a;
    rs.omega_start = ra.omega_start = 2;
    s->result = &rs;
    a->result = &ra;
    for (double xi : {-1.0, -0.3, 0.5, 1.0}) {
        EXPECT_NEAR(Line_Sectorial_Coordinate(s, xi), 2, 1e-12) << xi;
        // omega = omega_start - (xi + 1) half_angle radius^2 (the chord term
        // vanishes about the centre), falling by 25 pi over the clockwise arc.
        EXPECT_NEAR(Line_Sectorial_Coordinate(a, xi), 2 - (xi + 1) * (std::acos(-1.0) / 2) * 25, 1e-9) << xi;
    }
    s->result = a->result = nullptr;
    Reset_Section_Model();
}

int Sum_Chord(double y0, double z0, double y1, double z1, double, double, void* user)
{
    // Twice the signed area swept from the origin (shoelace).
    *static_cast<double*>(user) += y0 * z1 - y1 * z0;
    return 1;
}

TEST_F(Outline, WallPointsClippedOutlineAndExtents)
{
    Add_Wall_Node(1, 0, 0);
    Add_Wall_Node(2, 10, 0);
    Wall_Line* l = Add_Wall_Line(1, 1, 2, 2);
    // Centre-line extents: the ends widened by half the thickness.
    double y0, z0, y1, z1;
    EXPECT_EQ(Section_Extents(&y0, &z0, &y1, &z1), 1);
    EXPECT_DOUBLE_EQ(y0, 0);
    EXPECT_DOUBLE_EQ(y1, 10);
    EXPECT_DOUBLE_EQ(z0, -1);
    EXPECT_DOUBLE_EQ(z1, 1);
    outline_switch = 1;
    EXPECT_EQ(Section_Extents(&y0, &z0, &y1, &z1), 1);
    outline_switch = 0;
    EXPECT_DOUBLE_EQ(z1, 1);
    EXPECT_DOUBLE_EQ(y1, 10);
    // Stored extents answer at once.
    dwqb_values.y_min = -3, dwqb_values.y_max = 3, dwqb_values.z_min = -2, dwqb_values.z_max = 2;
    EXPECT_EQ(Section_Extents(&y0, &z0, &y1, &z1), 0);
    EXPECT_EQ(y0, -3);

    // Points of the wall area: centre line at b = 0, faces at b = +-1.
    double y, z;
    Wall_Point(l, 0, 1, &y, &z);
    EXPECT_NEAR(y, 5, 1e-12);
    EXPECT_NEAR(z, 1, 1e-12);
    Wall_Point(l, 0.5, -0.5, &y, &z);
    EXPECT_NEAR(y, 7.5, 1e-12);
    EXPECT_NEAR(z, -0.5, 1e-12);

    // The outline up to the cross-section at xi = 0 closes through the
    // centre-line point there: half the rectangle, 5 x 2.
    double twice = 0;
    EXPECT_EQ(Walk_Line_Outline_Clipped(l, 0, Sum_Chord, &twice), 1);
    EXPECT_NEAR(twice / 2, 10, 1e-12);
    twice = 0;
    Walk_Line_Outline_Clipped(l, 1, Sum_Chord, &twice);
    EXPECT_NEAR(twice / 2, 20, 1e-12);
}

TEST(OutlineValues, SingleWallHasItsShearCentreAtTheCentroid)
{
    // Centre-line sums of a wall along y from 0 to 10, t = 1, at z = 2:
    // A 10, int y 50, int z 20, int y^2 1000/3, int yz 100, int z^2 40.
    double e[DWQB_VALUE_BLOCK] = {};
    e[18] = 10;
    e[19] = 50;
    e[20] = 20;
    e[21] = 1000.0 / 3;
    e[22] = 100;
    e[23] = 40;
    Shear_Centre_Values sc;
    Calc_Shear_Centre(e, &sc);
    EXPECT_DOUBLE_EQ(sc.y_m, 5);
    EXPECT_DOUBLE_EQ(sc.z_m, 2);
    EXPECT_EQ(sc.c_total, 0);
    EXPECT_EQ(sc.i_w, 0);
}

TEST_F(Outline, ShallowKinkIsCutWithoutFillet)
{
    // Walls turning by 0.015 rad: the end tangents (d/dxi over the length,
    // half a unit vector each) give |c| = 0.25 sin 0.015 = 0.0037 <= 0.01, so
    // the walls are cut along the bisector and the fillet radius is not used.
    const double theta = 0.015;
    Add_Wall_Node(1, 0, 0);
    Add_Wall_Node(2, 10, 0);
    Add_Wall_Node(3, 10 + 10 * std::cos(theta), 10 * std::sin(theta));
    const double first[9] = {1, 1, 0, 0, 0, 0, 0, 1, 0};
    const double second[9] = {1, 1, 0, 0, 0, 1, 0, 0, 0};
    Wall_Line* a = Add_Wall_Line_Data(1, 0, 1, 2, first);
    Wall_Line* b = Add_Wall_Line_Data(2, 0, 2, 3, second);
    _Winged_Edge_Structure();
    testing::internal::CaptureStdout();
    _Set_Line_Outlines();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(Segment_Usable(a->outline[6]));
    EXPECT_FALSE(Segment_Usable(b->outline[8]));
    // Both upper faces end on the cut through the node at the mean direction
    // theta/2: y = 10 - z tan(theta/2) at z = 0.5 (first wall).
    EXPECT_NEAR(a->outline[7].y1, 10 - 0.5 * std::tan(theta / 2), 1e-6);
    EXPECT_NEAR(a->outline[5].y2, b->outline[9].y1, 1e-6);
    EXPECT_NEAR(a->outline[5].z2, b->outline[9].z1, 1e-6);
}

}   // namespace
