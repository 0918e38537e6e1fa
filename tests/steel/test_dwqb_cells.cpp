// The closed-cell equations, the entry numbering and the shear-value scan.

#include "steel/dwqb.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CellSystem, EliminationSkipsAZeroDiagonal)
{
    // Cells 0 and 2 share a web (-10); cell 1 has no walls (zero row).
    // [44 0 -10; 0 0 0; -10 0 36] x = [240; 0; 160]: x0 = 6.90027, x2 = 6.36119.
    double m[9] = {44, 0, -10, 0, 0, 0, -10, 0, 36};
    double r1[3] = {240, 5, 160}, r2[3] = {44, 0, -10}, r3[3] = {0, 0, 0};
    EXPECT_EQ(Solve_Cell_System(m, r1, r2, r3, 3, 3), 1);
    EXPECT_NEAR(r1[0], 10240.0 / 1484, 1e-12);
    EXPECT_EQ(r1[1], 0);
    EXPECT_NEAR(r1[2], 9440.0 / 1484, 1e-12);
    // The second right-hand side is the first column: unit solution.
    EXPECT_NEAR(r2[0], 1, 1e-14);
    EXPECT_NEAR(r2[2], 0, 1e-14);
    double m1[1] = {60}, r[1] = {400};
    EXPECT_EQ(Solve_Linear_System(m1, r, 1), 0);
    EXPECT_NEAR(r[0], 400.0 / 60, 1e-14);   // single tube: 2 A_m / (p/t)
}

TEST(CellTable, GrowsAndPlacesTheMatrixBehindThePairs)
{
    for (int k = 0; k < 12; ++k)
        ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(nullptr, 0x20 + k), 1);
    EXPECT_EQ(dwqb_cells.n, 12);
    EXPECT_GE(dwqb_cells.capacity, 12);
    EXPECT_EQ(dwqb_cells.n_entries, 12 * 12 + 36);
    EXPECT_EQ(dwqb_cells.pairs[11].flags, 0x20 + 11);
    EXPECT_EQ(static_cast<void*>(dwqb_cells.matrix), static_cast<void*>(dwqb_cells.pairs + 12));
    EXPECT_EQ(dwqb_cells.rhs3, dwqb_cells.matrix + 144 + 24);
    dwqb_cells.n = 0;
}

TEST(EntryCode, NumbersTheSearchedEntry)
{
    Wall_Line lines[3];
    Shear_Line entries[3] = {{0x1, &lines[0]}, {0x2, &lines[1]}, {0x10000 | 0x2 | 0x20000, &lines[2]}};
    Entry_Search search;
    search.line = &lines[2];
    int k = 0;
    while (k < 3 && Line_Entry_Code(&entries[k], &search))
        ++k;
    // Third entry, counter 2, code bits 1, flag 0x10000, run backwards:
    // -(2 + 1 + 1000 + 10000) = -11003.
    EXPECT_EQ(k, 2);
    EXPECT_EQ(search.counter, -11003);
    EXPECT_EQ(search.sign, -1);
}

TEST(ShearScan, ClosingCallMakesEveryRangeContainZero)
{
    Reset_Section_Model();
    Add_Wall_Node(1, 0, 0);
    Add_Wall_Node(2, 10, 0);
    Wall_Line* l = Add_Wall_Line(1, 1, 2, 2);
    Line_Result r;
    r.line = l;
    r.q1_profile[0] = 1;   // rises from 1 at A to 3 at B
    r.q1_profile[1] = 3;
    r.q2_profile[0] = -2;
    r.q2_profile[1] = -2;
    r.q_torsion = 0.5;
    l->result = &r;
    Shear_Point_Values lo = {}, hi = {};
    Shear_Scan scan;
    scan.min = &lo;
    scan.max = &hi;
    Scan_Line_Shear_Extremes(&r, nullptr, &scan);
    EXPECT_DOUBLE_EQ(lo.value[0], 1);
    EXPECT_DOUBLE_EQ(hi.value[0], 3);
    EXPECT_DOUBLE_EQ(hi.value[4], 0.5);   // 1/t
    Scan_Line_Shear_Extremes(nullptr, nullptr, &scan);
    EXPECT_EQ(lo.value[0], 0);            // all positive: the minimum becomes 0
    EXPECT_DOUBLE_EQ(hi.value[0], 3);
    EXPECT_DOUBLE_EQ(lo.value[1], -2);
    EXPECT_EQ(hi.value[1], 0);            // all negative: the maximum becomes 0
    // As stresses the flows are divided by t = 2.
    Shear_Point_Values p = {};
    Line_Shear_Point_Values(&r, 0, &p, 1, 0, 1);
    EXPECT_DOUBLE_EQ(p.value[0], 1.5);
    // Turned by pi/2: q_1' = q_2, q_2' = -q_1.
    Line_Shear_Point_Values(&r, 0, &p, -1, std::acos(-1.0) / 2, 0);
    EXPECT_NEAR(p.value[0], -2, 1e-15);
    EXPECT_NEAR(p.value[1], -1, 1e-15);
    l->result = nullptr;
    Reset_Section_Model();
}

TEST(PlateElements, NearlyParallelLinesJoin)
{
    Reset_Section_Model();
    // Directions atan2(dy, dz) moved into (0, pi]: 0.05 + ... and pi - 0.01.
    Add_Wall_Node(1, 0, 0);
    Add_Wall_Node(2, std::sin(0.05) * 10, std::cos(0.05) * 10);
    const double d = std::acos(-1.0) - 0.01;
    Add_Wall_Node(3, std::sin(0.05) * 10 + std::sin(d) * 10, std::cos(0.05) * 10 + std::cos(d) * 10);
    Wall_Line* a = Add_Wall_Line(1, 1, 2, 1);
    Add_Wall_Line(2, 2, 3, 1);
    EXPECT_EQ(Find_Parallel_Line(a, a, a->node_b), Find_Wall_Line(2));
    for (Wall_Line* l = dwqb_model.line_head; l; l = l->next)
        l->length = 10;
    EXPECT_EQ(Calc_Plate_Elements(0, 0), 1);
    EXPECT_EQ(a->plate_support, 0);       // free on both ends
    EXPECT_DOUBLE_EQ(a->plate_c, 20);
    Reset_Section_Model();
}

}   // namespace
