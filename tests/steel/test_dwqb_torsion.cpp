// St. Venant torsion constant of sections analysed on their outline with
// fillets: a value of the geometry, whatever way the walls are given.

#include "steel/dwqb.h"
#include "steel/nchwdata.h"

#include "profil_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A wall from node a to node b with its thickness and the fillet radii of
// its four corners (end A on the +1 and -1 face, end B on the +1 and -1
// face; the +1 face lies left of A->B).
struct Wall {
    int a, b;
    double t, r_a_pos, r_a_neg, r_b_pos, r_b_neg;
};

struct Section {
    std::vector<std::array<double, 2>> nodes;
    std::vector<Wall> walls;
};

// The same geometry given another way.
enum Numbering {
    AS_GIVEN,
    WALLS_REVERSED,     // every wall runs B->A: its faces and ends swap
    LIST_REVERSED,      // the walls added (and numbered) in reverse order
    BOTH_REVERSED,
    MIRRORED,           // the mirror image in y, a section of the same I_T
};

Wall Reversed(const Wall& w)
{
    // Walking B->A the +1 face becomes the -1 face.
    return {w.b, w.a, w.t, w.r_b_neg, w.r_b_pos, w.r_a_neg, w.r_a_pos};
}

void Build(const Section& s, Numbering n)
{
    Reset_Section_Model();
    for (size_t k = 0; k < s.nodes.size(); ++k)
        Add_Wall_Node(static_cast<int>(k) + 1, s.nodes[k][0], s.nodes[k][1]);
    std::vector<Wall> walls = s.walls;
    if (n == WALLS_REVERSED || n == BOTH_REVERSED)
        for (Wall& w : walls)
            w = Reversed(w);
    if (n == LIST_REVERSED || n == BOTH_REVERSED)
        std::reverse(walls.begin(), walls.end());
    for (size_t k = 0; k < walls.size(); ++k) {
        const Wall& w = walls[k];
        // t_a, t_b, rise, cut A, cut B, fillet A+, A-, B+, B-
        const double data[9] = {w.t, w.t, 0, 0, 0, w.r_a_pos, w.r_a_neg, w.r_b_pos, w.r_b_neg};
        Add_Wall_Line_Data(static_cast<int>(k) + 1, 0, w.a, w.b, data);
    }
}

// Mirror image in y: the walls keep their direction, so their faces swap.
Section Mirrored(const Section& s)
{
    Section m = s;
    for (auto& p : m.nodes)
        p[0] = -p[0];
    for (Wall& w : m.walls)
        w = {w.a, w.b, w.t, w.r_a_neg, w.r_a_pos, w.r_b_neg, w.r_b_pos};
    return m;
}

double Outline_Torsion_Constant(const Section& s, Numbering n, std::string* messages)
{
    Build(n == MIRRORED ? Mirrored(s) : s, n == MIRRORED ? AS_GIVEN : n);
    section_flags = DWQB_FLAG_OUTLINE;
    testing::internal::CaptureStdout();
    const int status = _Init_Result_Buffer();
    *messages = testing::internal::GetCapturedStdout();
    section_flags = 0;
    return status == 0 ? dwqb_values.i_t : -1;
}

// A rolled I section laid out as the profile builder lays it out (cm): the
// flanges' centre lines at z = t/2 - h and -t/2, the web at y = -b/2, each
// flange half from its tip to the web; the root radius r at the four
// corners between web and flanges.
Section Rolled_I(double h, double b, double s, double t, double r)
{
    return {{{0, t / 2 - h}, {-b / 2, t / 2 - h}, {-b, t / 2 - h}, {0, -t / 2}, {-b / 2, -t / 2}, {-b, -t / 2}},
            {{1, 2, t, 0, 0, 0, r}, {3, 2, t, 0, 0, r, 0}, {2, 5, s, r, r, r, r}, {4, 5, t, 0, 0, r, 0},
             {6, 5, t, 0, 0, 0, r}}};
}

class Torsion : public Shipped_Profiles {
protected:
    void TearDown() override
    {
        Reset_Section_Model();
        Shipped_Profiles::TearDown();
    }
};

TEST_F(Torsion, RolledISectionsOfTheCatalogueEitherWayRound)
{
    // I_T of the catalogue: 2/3 (b - 0.63 t) t^3 + 1/3 (h - 2t) s^3
    // + 2 (s/t)(0.145 + 0.1 r/t) D^4, D = ((r + s/2)^2 + (r + t)^2 - r^2)/(2r + t).
    struct Case {
        const char* name;
        double i_t;
    };
    const Case cases[] = {
        // h 20, b 10, s 0.56, t 0.85, r 1.2: flanges 2/3 x 9.4645 x 0.614125
        // = 3.8749, web 18.3 x 0.175616/3 = 1.0713, D = (2.1904 + 4.2025
        // - 1.44)/3.25 = 1.52397, 2 x 0.65882 x 0.28618 x 5.3939 = 2.0339;
        // I_T = 6.980.
        {"IPE200", 6.980},
        // h 19, b 20, s 0.65, t 1.0, r 1.8: flanges 2/3 x 19.37 x 1 = 12.9133,
        // web 17 x 0.274625/3 = 1.5562, D = (4.5156 + 7.84 - 3.24)/4.6
        // = 1.98166, 2 x 0.65 x 0.325 x 15.4211 = 6.5154; I_T = 20.985.
        {"HEA200", 20.985},
    };
    for (const Case& c : cases) {
        float v[PROFIL_VALUES] = {};
        char type[5] = {};
        ASSERT_GT(Find_Profile(c.name, v, type), 0) << c.name;
        // The catalogue holds the value of the formula.
        EXPECT_NEAR(v[PW_I_T], c.i_t, 0.0005 * c.i_t) << c.name;
        const Section s = Rolled_I(v[PW_H], v[PW_B], v[PW_S], v[PW_T], v[PW_R]);
        std::string messages;
        const double one_way = Outline_Torsion_Constant(s, AS_GIVEN, &messages);
        EXPECT_EQ(messages, "") << c.name;
        EXPECT_NEAR(one_way, c.i_t, 0.03 * c.i_t) << c.name;
        for (Numbering n : {WALLS_REVERSED, LIST_REVERSED, BOTH_REVERSED, MIRRORED}) {
            const double other = Outline_Torsion_Constant(s, n, &messages);
            EXPECT_EQ(messages, "") << c.name << " " << n;
            EXPECT_NEAR(other, one_way, 1e-6 * one_way) << c.name << " " << n;
        }
    }
}

TEST_F(Torsion, OtherShapesWithFilletsEitherWayRound)
{
    struct Case {
        const char* what;
        Section section;
    };
    // cm; radii where the walls meet, on the inner faces.
    const Case cases[] = {
        // Channel 20 x 8, web 0.6, flanges 1.1, r 1.3, flanges towards +y:
        // the top flange runs to the web, the web down, the bottom flange out.
        {"channel",
         {{{7.7, 9.45}, {0, 9.45}, {0, -9.45}, {7.7, -9.45}},
          {{1, 2, 1.1, 0, 0, 1.3, 0}, {2, 3, 0.6, 1.3, 0, 1.3, 0}, {3, 4, 1.1, 1.3, 0, 0, 0}}}},
        // Unequal angle 10 x 5 x 1, r 1.0: a root on one face of each leg.
        {"unequal angle",
         {{{0, -9.5}, {0, 0}, {4.5, 0}}, {{1, 2, 1, 0, 0, 0, 1.0}, {2, 3, 1, 0, 1.0, 0, 0}}}},
        // T 10 x 10, stem 0.8, flange 1.2, r 1.0: the stem's end at the
        // flange has fillets on both faces.
        {"T", {{{-5, 0}, {0, 0}, {5, 0}, {0, -9.4}}, {{1, 2, 1.2, 0, 0, 0, 1.0}, {2, 3, 1.2, 0, 1.0, 0, 0},
                                                      {4, 2, 0.8, 0, 0, 1.0, 1.0}}}},
    };
    for (const Case& c : cases) {
        std::string messages;
        const double one_way = Outline_Torsion_Constant(c.section, AS_GIVEN, &messages);
        EXPECT_EQ(messages, "") << c.what;
        ASSERT_GT(one_way, 0) << c.what;
        for (Numbering n : {WALLS_REVERSED, LIST_REVERSED, BOTH_REVERSED, MIRRORED}) {
            const double other = Outline_Torsion_Constant(c.section, n, &messages);
            EXPECT_EQ(messages, "") << c.what << " " << n;
            EXPECT_NEAR(other, one_way, 1e-6 * one_way) << c.what << " " << n;
        }
    }
}

}   // namespace
