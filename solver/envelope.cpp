#include "solver/envelope.h"

#include "solver/dispatch.h"
#include "solver/femdata.h"
#include "solver/femmemory.h"
#include "solver/femrun.h"
#include "solver/model.h"
#include "solver/progress.h"
#include "solver/textio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <immintrin.h>

namespace {

int running_length = 0;
// Diagonal value each equation received from the assembly, before any
// elimination step changed it: the measure of the pivot test.
double* assembled_diagonal = nullptr;
long long assembled_diagonal_bytes = 0;
// Per equation, how many leading entries of its column may be other than
// zero (the diagonal included): the entries the assembly reached and the
// fill of the elimination so far. The column lengths leave room for the
// most fill a level structure can cause; most columns get far less, and
// the loops stop where the entries are still exactly zero.
int* extent = nullptr;
long long extent_bytes = 0;
// The right-hand sides of all equations while the system is assembled,
// eliminated and solved, load case by load case: rhs[v * equations + i].
// The rows of a block and the rows below it lie side by side, and the back
// substitution reads each load case as one contiguous vector. The nodes'
// load arrays get their displacements at the end.
double* rhs = nullptr;
long long rhs_bytes = 0;
int rhs_stride = 0;
ENVELOPE_RECORDER recorder;
ENVELOPE_STATISTICS statistics;

// Entry K[I][J] of the system matrix (I <= J): entry J - I of the column of
// equation I. The column lengths make every entry the assembly touches lie
// inside the envelope; one outside would be a numbering fault.
double& Entry(int i, int j)
{
    if (i > j)
        std::swap(i, j);
    FEM_NODE* node = fem.order[i / 3];
    const int d = i % 3;
    const int index = j - i;
    if (!node->column[d] || index >= node->column_length - d)
        Fem_Fatal("FEM: Eintrag ausserhalb der H\x81llkurve");
    return node->column[d][index];
}

void Add_Entry(int i, int j, double value)
{
    if (i > j)
        std::swap(i, j);
    Entry(i, j) += value;
    extent[i] = std::max(extent[i], j - i + 1);
    if (i == j)
        assembled_diagonal[i] += value;
    if (recorder.entry)
        recorder.entry(recorder.context, i, j, value);
}

void Add_Load(FEM_NODE* node, int d, int load_case, double value)
{
    rhs[static_cast<long long>(load_case) * rhs_stride + 3 * node->number + d] += value;
    if (recorder.load)
        recorder.load(recorder.context, 3 * node->number + d, load_case, value);
}

void Allocate_Columns(FEM_NODE* node)
{
    const int length = std::max((node->bandwidth + 1) * 3, running_length);
    running_length = length - 3;
    node->column_length = length;
    for (int d = 0; d < FEM_DOF; ++d)
        node->column[d] = Fem_Alloc_Column(length - d, 1);
    for (int d = 0; d < FEM_DOF; ++d)
        node->load[d] = static_cast<double*>(Fem_Alloc(static_cast<long long>(fem.load_cases) * 8));
    for (int d = 0; d < FEM_DOF; ++d)
        extent[3 * node->number + d] = 1;
    node->state = 1;
    statistics.envelope += 3LL * length - 3;
}

// Scatters a packed element matrix whose local freedom r belongs to
// nodes[r / 3], freedom r % 3.
void Scatter(FEM_NODE* const* nodes, int freedoms, const double* packed)
{
    for (int c = 0; c < freedoms; ++c) {
        const int jc = 3 * nodes[c / 3]->number + c % 3;
        for (int r = 0; r <= c; ++r) {
            const int ir = 3 * nodes[r / 3]->number + r % 3;
            Add_Entry(ir, jc, packed[r + c * (c + 1) / 2]);
        }
    }
}

bool Touches(const FEM_NODE* node, const FEM_NODE* a, const FEM_NODE* b)
{
    return node == a || node == b;
}

// The element families need counterclockwise corners: a clockwise or
// degenerate triangle would give no stiffness, or one of the wrong sign.
bool Counterclockwise(const FEM_ELEMENT* e)
{
    const FEM_NODE* a = e->node[0];
    const FEM_NODE* b = e->node[1];
    const FEM_NODE* c = e->node[2];
    if (!a || !b || !c)
        return false;
    const double twice_area = (b->x - a->x) * (c->y - a->y) - (c->x - a->x) * (b->y - a->y);
    return twice_area > 0.0 && std::isfinite(twice_area);
}

int Assemble_Triangle(FEM_ELEMENT* e)
{
    if (!Counterclockwise(e)) {
        Fem_Console("FEM: Element %d ist entartet oder im Uhrzeigersinn nummeriert", e->id);
        return 0;
    }
    if (e->material == -1)
        e->material = Find_Material_Index(e->area_id);
    if (!e->stiffness) {
        e->stiffness = static_cast<double*>(Fem_Alloc(FEM_TRI_MATRIX * 8LL));
        e->loads = static_cast<double*>(Fem_Alloc(9LL * fem.load_cases * 8));
        Elem_Triangle_Stiffness(e);
    }
    Scatter(e->node, 9, e->stiffness);
    for (int v = 0; v < fem.load_cases; ++v)
        for (int r = 0; r < 9; ++r)
            if (e->loads[9 * v + r] != 0.0)
                Add_Load(e->node[r / 3], r % 3, v, e->loads[9 * v + r]);
    e->assembled = 1;
    return 1;
}

void Node_Springs_And_Loads(FEM_NODE* p)
{
    if (p->point_tag != 0) {
        double spring[3];
        Get_Point_Support(p->point_tag, spring);
        for (int d = 0; d < FEM_DOF; ++d)
            if (spring[d] != 0.0)
                Add_Entry(3 * p->number + d, 3 * p->number + d, spring[d]);
        for (int v = 0; v < fem.load_cases; ++v) {
            double f[3];
            if (!Get_Point_Load(v + 1, p->point_tag, f))
                continue;
            for (int d = 0; d < FEM_DOF; ++d)
                Add_Load(p, d, v, f[d]);
            if (fem.system_type == 2)
                Add_Balance_Sum(0, v, f[0], f[1], 0.0);
            else
                Add_Balance_Sum(0, v, 0.0, 0.0, f[0]);
        }
    }
    if (p->point_tag != 0 || p->line_tag != 0) {
        for (int v = 0; v < fem.load_cases; ++v) {
            double f[3];
            if (!Get_Hole_Bearing_Force(v + 1, p, f))
                continue;
            for (int d = 0; d < FEM_DOF; ++d)
                Add_Load(p, d, v, f[d]);
            Add_Balance_Sum(0, v, f[0], f[1], 0.0);
        }
    }
    while (FEM_LINESUPPORT_ELEMENT* e = Find_Open_LineSupport(p)) {
        e->matrix = static_cast<double*>(Fem_Alloc(FEM_LINE_MATRIX * 8LL));
        Elem_LineSupport_Stiffness(e);
        Assemble_Line_Entity(1, e);
        e->assembled = 1;
    }
    while (FEM_BEAM_ELEMENT* e = Find_Open_Beam(p)) {
        e->matrix = static_cast<double*>(Fem_Alloc(FEM_LINE_MATRIX * 8LL));
        Elem_Beam_Stiffness(e);
        Assemble_Line_Entity(2, e);
        e->assembled = 1;
    }
    while (FEM_SPRING_ELEMENT* e = Find_Open_Spring(p)) {
        e->matrix = static_cast<double*>(Fem_Alloc(FEM_SPRING_MATRIX * 8LL));
        Elem_SpringLine_Stiffness(e);
        Assemble_Line_Entity(3, e);
        e->assembled = 1;
    }
    while (FEM_LINELOAD_EDGE* edge = Find_Open_LineLoad(p)) {
        double f[6];
        Elem_LineLoad_Vector(edge, f);
        const int v = edge->load_case - 1;
        if (v >= 0 && v < fem.load_cases)
            for (int d = 0; d < FEM_DOF; ++d) {
                Add_Load(edge->a, d, v, f[d]);
                Add_Load(edge->b, d, v, f[3 + d]);
            }
        edge->applied = 1;
    }
}

[[noreturn]] void Pivot_Failure(const FEM_NODE* p, double pivot)
{
    Fem_Print(stdout, "Zero Error: Node %d (%f)\n", p->id, pivot);
    std::fflush(stdout);
    Fem_Fatal(nullptr);
}

void Test_Pivot(const FEM_NODE* p, int equation, double pivot)
{
    Update_Pivot_Statistics(pivot);
    const double original = assembled_diagonal[equation];
    if (!(pivot > 0.0) || !(pivot > FEM_PIVOT_RELATIVE * original))
        Pivot_Failure(p, pivot);
    if (original > 0.0) {
        const double ratio = pivot / original;
        if (statistics.smallest_pivot_ratio == 0.0 || ratio < statistics.smallest_pivot_ratio)
            statistics.smallest_pivot_ratio = ratio;
    }
}

// The portable kernels run in the widest vectors the processor has: they
// are compiled for those of SSE2, AVX2 and AVX-512, each without fused
// multiply-adds (the file is compiled with -ffp-contract=off) and with
// every sum in the same order, so that all three give the same bits.
// 0 SSE2, 1 AVX2, 2 AVX-512.
int Widest_Vectors()
{
    if (__builtin_cpu_supports("avx512f"))
        return 2;
    return __builtin_cpu_supports("avx2") ? 1 : 0;
}
int portable_vectors = Widest_Vectors();

#define PORTABLE_VERSIONS(result, name, parameters, arguments)                   \
    result name##_Sse2 parameters { return name##_Body arguments; }               \
    __attribute__((target("avx2"))) result name##_Avx2_Vectors parameters        \
    {                                                                            \
        return name##_Body arguments;                                            \
    }                                                                            \
    __attribute__((target("avx512f"))) result name##_Avx512_Vectors parameters   \
    {                                                                            \
        return name##_Body arguments;                                            \
    }                                                                            \
    result name parameters                                                       \
    {                                                                            \
        if (portable_vectors == 2)                                               \
            return name##_Avx512_Vectors arguments;                              \
        if (portable_vectors == 1)                                               \
            return name##_Avx2_Vectors arguments;                                \
        return name##_Sse2 arguments;                                            \
    }

// Nodes whose updates of the rows below them are gathered into one pass.
// The rows of the nodes after a block are each read and written once per
// block instead of once per node, with the block's pivot rows at hand in a
// small dense panel.
constexpr int BLOCK_NODES = 8;
constexpr int BLOCK_ROWS = 3 * BLOCK_NODES;

struct Block {
    int first = 0;    // elimination number of the block's first node
    int last = -1;    // and of its last
};
Block block;
// The block's pivot rows, row j (equation 3 first + j) from its diagonal
// on, as panel[j * panel_width + x] = K[3 first + j][3 first + x], zero
// where the row's column ends. One accounted block for the whole
// elimination, as wide as the longest column allows.
double* panel = nullptr;
long long panel_bytes = 0;
int panel_width = 0;

// With the AVX-512 and the AVX2 kernels the panel is filled node by node:
// a node's rows first take the updates of the block's pivot rows before it
// in one pass (instead of each node updating the rest of the block's rows
// at once), then they join the panel. The panel then spans the widest
// column, and its rows are zero from their end up to panel_filled.
bool fill_panel = false;
int block_rows = 0;              // pivot rows in the panel so far
int block_end[BLOCK_ROWS] = {};  // end of pivot row j in the panel
double block_pivot[BLOCK_ROWS] = {};
int panel_filled = 0;

// target[t] -= f0 a0[t] + f1 a1[t] + f2 a2[t] for t < count, in that order
// and without fused rounding, so that every instruction set gives the
// same bits.
inline __attribute__((always_inline)) void
Three_Row_Update_Body(double* __restrict target, int count, double f0, const double* __restrict a0, double f1,
                      const double* __restrict a1, double f2, const double* __restrict a2)
{
    for (int t = 0; t < count; ++t)
        target[t] -= f0 * a0[t] + f1 * a1[t] + f2 * a2[t];
}
PORTABLE_VERSIONS(void, Three_Row_Update,
                  (double* __restrict target, int count, double f0, const double* __restrict a0, double f1,
                   const double* __restrict a1, double f2, const double* __restrict a2),
                  (target, count, f0, a0, f1, a1, f2, a2))

// Eliminates the three equations of the node with elimination number k.
// First within the node's own 3 x 3 block, then the rows of the nodes up to
// the end of the current block at once with the three pivot rows: each
// target column is swept once instead of three times, contiguously. The
// rows after the block follow when the block is complete (Update_Below).
// The pivot rows themselves are not scaled.
void Update_From_Panel(FEM_NODE* p, int k);
void Add_To_Panel(FEM_NODE* p, int k);

void Eliminate(FEM_NODE* p, int k)
{
    if (fill_panel && k > block.first)
        Update_From_Panel(p, k);
    const int first = 3 * k;
    const int total = 3 * fem.node_count;
    const int span = std::min(p->column_length, total - first);
    const int inside = std::min(span, 3 * (block.last - k + 1));
    const int cases = fem.load_cases;
    double* const c0 = p->column[0];
    double* const c1 = p->column[1];
    double* const c2 = p->column[2];
    const long long stride = rhs_stride;
    double* const l0 = rhs + first;
    double* const l1 = l0 + 1;
    double* const l2 = l0 + 2;

    // End of the entries that may be other than zero in each pivot row,
    // counted from the node's first equation; entries from there to the
    // end of the span are zero and add nothing.
    int* const e = extent + first;
    int end0 = std::min(span, e[0]);
    int end1 = std::min(span, 1 + e[1]);
    int end2 = std::min(span, 2 + e[2]);

    // Own block: row 0 into rows 1 and 2, row 1 into row 2.
    Test_Pivot(p, first, c0[0]);
    const double p0 = c0[0];
    const double f01 = c0[1] / p0;
    const double f02 = c0[2] / p0;
    if (f01 != 0.0) {
        for (int i = 1; i < end0; ++i)
            c1[i - 1] -= f01 * c0[i];
        for (int v = 0; v < cases; ++v)
            l1[v * stride] -= f01 * l0[v * stride];
        end1 = std::max(end1, end0);
    }
    if (f02 != 0.0) {
        for (int i = 2; i < end0; ++i)
            c2[i - 2] -= f02 * c0[i];
        for (int v = 0; v < cases; ++v)
            l2[v * stride] -= f02 * l0[v * stride];
        end2 = std::max(end2, end0);
    }
    Test_Pivot(p, first + 1, c1[0]);
    const double p1 = c1[0];
    const double f12 = c1[1] / p1;
    if (f12 != 0.0) {
        for (int i = 2; i < end1; ++i)
            c2[i - 2] -= f12 * c1[i - 1];
        for (int v = 0; v < cases; ++v)
            l2[v * stride] -= f12 * l1[v * stride];
        end2 = std::max(end2, end1);
    }
    Test_Pivot(p, first + 2, c2[0]);
    const double p2 = c2[0];
    e[1] = end1 - 1;
    e[2] = end2 - 2;

    // Rows of the following nodes of the block: row m (relative) is the
    // column of equation first + m; its entries i = m .. span - 1 sit at
    // i - m.
    if (fill_panel) {
        Add_To_Panel(p, k);
        return;
    }
    const int rows_end = std::min(inside, std::max(end0, std::max(end1, end2)));
    for (int m = 3; m < rows_end; ++m) {
        const double f0 = c0[m] / p0;
        const double f1 = c1[m - 1] / p1;
        const double f2 = c2[m - 2] / p2;
        if (f0 == 0.0 && f1 == 0.0 && f2 == 0.0)
            continue;
        FEM_NODE* q = fem.order[k + m / 3];
        const int d = m % 3;
        double* __restrict target = q->column[d];
        const int reach = std::max(f0 != 0.0 ? end0 : 0, std::max(f1 != 0.0 ? end1 : 0, f2 != 0.0 ? end2 : 0));
        const int count = reach - m;
        int& target_extent = extent[first + m];
        target_extent = std::max(target_extent, count);
        if (!target || count > q->column_length - d)
            Fem_Fatal("FEM: Eintrag ausserhalb der H\x81llkurve");
        Three_Row_Update(target, count, f0, c0 + m, f1, c1 + (m - 1), f2, c2 + (m - 2));
        double* load = l0 + m;
        for (int v = 0; v < cases; ++v)
            load[v * stride] -= f0 * l0[v * stride] + f1 * l1[v * stride] + f2 * l2[v * stride];
    }
}

// One entry of a row below the block: the sum over the panel rows in row
// order from 0, then taken from the entry. Every kernel below forms each
// entry's sum in exactly this order, without fused multiply-adds (the file
// is compiled with -ffp-contract=off), so that every instruction set gives
// the same bits.
inline double Panel_Sum(const double* f, int stride, const double* rows, int width, int x)
{
    double sum = 0.0;
    for (int j = 0; j < BLOCK_ROWS; ++j)
        sum += f[j * stride] * rows[static_cast<long>(j) * width + x];
    return sum;
}

// Row x0 (panel coordinates) of the rows below the block, entries x0 ..
// end - 1: target[x - x0] -= sum_j f[j] * panel[j][x].
void Panel_Update(double* __restrict target, int x0, int end, const double* __restrict f,
                  const double* __restrict rows, int width)
{
    for (int x = x0; x < end; ++x)
        target[x - x0] -= Panel_Sum(f, 1, rows, width, x);
}

// Eight doubles side by side, loaded from and stored to any address.
typedef double Lanes __attribute__((vector_size(64), aligned(8), may_alias));

// Rows x0 .. x0 + 3 at once, entries up to end - 1 (row r from x0 + r):
// each panel entry is loaded once for the four rows, and eight entries of
// each row are summed side by side in registers. f holds the four rows'
// factors of panel row j at f[4 j .. 4 j + 3]. The instruction set is
// chosen when the program starts.
inline __attribute__((always_inline)) void Panel_Update_4_Body(double* const* target, int x0, int end,
                                                               const double* __restrict f,
                                                               const double* __restrict rows, int width)
{
    constexpr int LANES = 8;
    // Head: the columns before the last of the four rows begins.
    for (int r = 0; r < 3; ++r)
        for (int x = x0 + r; x < std::min(x0 + 3, end); ++x)
            target[r][x - x0 - r] -= Panel_Sum(f + r, 4, rows, width, x);
    int x = x0 + 3;
    double* const t0 = target[0] - x0;
    double* const t1 = target[1] - (x0 + 1);
    double* const t2 = target[2] - (x0 + 2);
    double* const t3 = target[3] - (x0 + 3);
    for (; x + LANES <= end; x += LANES) {
        Lanes s0 = {}, s1 = {}, s2 = {}, s3 = {};
        for (int j = 0; j < BLOCK_ROWS; ++j) {
            const Lanes p = *reinterpret_cast<const Lanes*>(rows + static_cast<long>(j) * width + x);
            s0 += f[4 * j] * p;
            s1 += f[4 * j + 1] * p;
            s2 += f[4 * j + 2] * p;
            s3 += f[4 * j + 3] * p;
        }
        *reinterpret_cast<Lanes*>(t0 + x) = *reinterpret_cast<const Lanes*>(t0 + x) - s0;
        *reinterpret_cast<Lanes*>(t1 + x) = *reinterpret_cast<const Lanes*>(t1 + x) - s1;
        *reinterpret_cast<Lanes*>(t2 + x) = *reinterpret_cast<const Lanes*>(t2 + x) - s2;
        *reinterpret_cast<Lanes*>(t3 + x) = *reinterpret_cast<const Lanes*>(t3 + x) - s3;
    }
    for (; x < end; ++x)
        for (int r = 0; r < 4; ++r)
            target[r][x - x0 - r] -= Panel_Sum(f + r, 4, rows, width, x);
}
PORTABLE_VERSIONS(void, Panel_Update_4,
                  (double* const* target, int x0, int end, const double* __restrict f,
                   const double* __restrict rows, int width),
                  (target, x0, end, f, rows, width))

// The rows of Panel_Update_4, eight at a time, for processors with
// AVX-512: rows whose bit is set in row_mask take part (row r from x0 + r,
// factors at f[8 j + r] for the panel rows j < pivots); sixteen entries of each of the eight rows per
// step in registers, with fused multiply-adds. The first step leaves out
// the entries before each row begins, the last those from end on, by masks
// (masked lanes are neither read nor written). The sums run over the panel
// rows in row order as in the other kernels, but the fused rounding gives
// other bits than those: the choice is made once per process, so one
// machine always computes the same.
__attribute__((target("avx512f,fma")))
void Panel_Update_8_Avx512(double* const* target, int x0, int end, const double* __restrict f,
                           const double* __restrict rows, int width, unsigned row_mask, int pivots)
{
    constexpr int NV = 2;   // vectors of eight per row and step
    for (int x = x0; x < end; x += 8 * NV) {
        const int left = end - x;
        __mmask8 lane[NV];
#pragma GCC unroll 2
        for (int v = 0; v < NV; ++v) {
            const int n = left - 8 * v;
            lane[v] = n >= 8 ? 0xFF : n > 0 ? static_cast<__mmask8>((1u << n) - 1) : 0;
        }
        __m512d s[8][NV];
#pragma GCC unroll 8
        for (int r = 0; r < 8; ++r)
#pragma GCC unroll 2
            for (int v = 0; v < NV; ++v)
                s[r][v] = _mm512_setzero_pd();
        const double* p = rows + x;
        const double* fj = f;
        for (int j = 0; j < pivots; ++j, p += width, fj += 8) {
            __m512d pv[NV];
#pragma GCC unroll 2
            for (int v = 0; v < NV; ++v)
                pv[v] = _mm512_maskz_loadu_pd(lane[v], p + 8 * v);
#pragma GCC unroll 8
            for (int r = 0; r < 8; ++r) {
                const __m512d fr = _mm512_set1_pd(fj[r]);
#pragma GCC unroll 2
                for (int v = 0; v < NV; ++v)
                    s[r][v] = _mm512_fmadd_pd(fr, pv[v], s[r][v]);
            }
        }
#pragma GCC unroll 8
        for (int r = 0; r < 8; ++r) {
            if (!(row_mask & (1u << r)))
                continue;
            double* q = target[r] - (x0 + r) + x;
#pragma GCC unroll 2
            for (int v = 0; v < NV; ++v) {
                // Row r begins at x0 + r: in the first step its lanes before
                // that are left out.
                const __mmask8 m = v == 0 && x == x0 ? static_cast<__mmask8>(lane[v] & (0xFF << r)) : lane[v];
                _mm512_mask_storeu_pd(q + 8 * v, m,
                                      _mm512_sub_pd(_mm512_maskz_loadu_pd(m, q + 8 * v), s[r][v]));
            }
        }
    }
}

// The kernel sets this processor can run: AVX-512 and AVX2 with fused
// multiply-adds where it has them; the portable ones everywhere.
bool Kernels_Run_Here(int set)
{
    switch (set) {
    case ENVELOPE_KERNELS_PORTABLE:
        return true;
    case ENVELOPE_KERNELS_AVX2:
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    case ENVELOPE_KERNELS_AVX512:
        return __builtin_cpu_supports("avx512f");
    default:
        return false;
    }
}

// The fastest set the processor has.
int Processor_Kernels()
{
    if (Kernels_Run_Here(ENVELOPE_KERNELS_AVX512))
        return ENVELOPE_KERNELS_AVX512;
    if (Kernels_Run_Here(ENVELOPE_KERNELS_AVX2))
        return ENVELOPE_KERNELS_AVX2;
    return ENVELOPE_KERNELS_PORTABLE;
}

// The kernels of this run: chosen once when the process starts, so that
// one machine always computes the same bits; tests and the benchmark may
// switch to any other set the processor can run.
int kernels = Processor_Kernels();

// The factors of the rows x0 .. x0 + group - 1 (panel coordinates, group
// <= 8) for Panel_Update_8_Avx512, f[8 j + r] = panel[j][x0 + r] /
// pivot[j], eight divisions side by side; each row's end (the largest
// end[j] of a pivot row with a factor other than 0, 0 when there is none);
// and the rows' right-hand sides: load case v of row r at rhs_row[v *
// stride + r] loses sum_j f[8 j + r] * rhs_block[v * stride + j] (fused,
// in pivot row order). Returns the rows with an end.
__attribute__((target("avx512f,fma")))
unsigned Group_Factors_Avx512(int x0, int group, int rows, const int* end, const double* pivot,
                              double* f, int* row_end, double* rhs_row, const double* rhs_block,
                              long long stride, int cases)
{
    const __mmask8 in = static_cast<__mmask8>((1u << group) - 1);
    __m512i reach = _mm512_setzero_si512();
    for (int j = 0; j < rows; ++j) {
        const __m512d p = _mm512_maskz_loadu_pd(in, panel + static_cast<size_t>(j) * panel_width + x0);
        const __m512d fj = _mm512_div_pd(p, _mm512_set1_pd(pivot[j]));
        _mm512_storeu_pd(f + 8 * j, fj);
        const __mmask8 nonzero = _mm512_cmp_pd_mask(fj, _mm512_setzero_pd(), _CMP_NEQ_UQ);
        reach = _mm512_mask_max_epi32(reach, nonzero, reach, _mm512_set1_epi32(end[j]));
    }
    alignas(64) int ends[16];
    _mm512_store_si512(ends, reach);
    unsigned mask = 0;
    for (int r = 0; r < group; ++r) {
        row_end[r] = ends[r];
        if (ends[r] != 0)
            mask |= 1u << r;
    }
    for (int v = 0; v < cases; ++v) {
        __m512d sum = _mm512_setzero_pd();
        for (int j = 0; j < rows; ++j)
            sum = _mm512_fmadd_pd(_mm512_loadu_pd(f + 8 * j), _mm512_set1_pd(rhs_block[v * stride + j]), sum);
        double* b = rhs_row + v * stride;
        _mm512_mask_storeu_pd(b, in, _mm512_sub_pd(_mm512_maskz_loadu_pd(in, b), sum));
    }
    return mask;
}

// The AVX2 kernels with fused multiply-adds, for processors without
// AVX-512 (most desktops): the same work as the AVX-512 kernels, in
// vectors of four. Two 256-bit FMA units do as much per cycle as one
// AVX-512 unit, when enough independent sums are in flight: twelve
// accumulators of four rows by twelve entries hide the latency of the
// fused multiply-add and leave room in the sixteen registers for the three
// panel vectors and one factor. As with AVX-512, the fused rounding gives
// other bits than the portable kernels; the choice is made once per
// process.

// Lanes t of a vector of four with lo <= t < hi, as a mask for the masked
// loads and stores (the sign bit of each lane).
__attribute__((target("avx2,fma"), always_inline)) inline __m256i Lane_Mask(int lo, int hi)
{
    const __m256i t = _mm256_setr_epi64x(0, 1, 2, 3);
    return _mm256_and_si256(_mm256_cmpgt_epi64(_mm256_set1_epi64x(hi), t),
                            _mm256_cmpgt_epi64(t, _mm256_set1_epi64x(lo - 1)));
}

// R rows of the rows below the pivot rows (row r from x0 + r, factors at
// f[stride j + r] for the pivot rows j < pivots), 4 NV entries of each row
// per step: the panel entries of a step are loaded once for all R rows.
// Steps that lie wholly inside the rows load and store plainly; the first
// step leaves out the entries before each row begins and the last those
// from end on, by masks (masked lanes are neither read nor written).
template <int R, int NV>
__attribute__((target("avx2,fma"))) void Panel_Rows_Avx2(double* const* target, int x0, int end,
                                                         const double* __restrict f, int stride,
                                                         const double* __restrict rows, int width,
                                                         unsigned row_mask, int pivots)
{
    constexpr int W = 4 * NV;
    for (int x = x0; x < end; x += W) {
        const bool full = x + W <= end;
        __m256d s[R][NV];
#pragma GCC unroll 4
        for (int r = 0; r < R; ++r)
#pragma GCC unroll 4
            for (int v = 0; v < NV; ++v)
                s[r][v] = _mm256_setzero_pd();
        const double* p = rows + x;
        const double* fj = f;
        if (full) {
            for (int j = 0; j < pivots; ++j, p += width, fj += stride) {
                __m256d pv[NV];
#pragma GCC unroll 4
                for (int v = 0; v < NV; ++v)
                    pv[v] = _mm256_loadu_pd(p + 4 * v);
#pragma GCC unroll 4
                for (int r = 0; r < R; ++r) {
                    const __m256d fr = _mm256_broadcast_sd(fj + r);
#pragma GCC unroll 4
                    for (int v = 0; v < NV; ++v)
                        s[r][v] = _mm256_fmadd_pd(fr, pv[v], s[r][v]);
                }
            }
        } else {
            __m256i lane[NV];
#pragma GCC unroll 4
            for (int v = 0; v < NV; ++v)
                lane[v] = Lane_Mask(0, end - x - 4 * v);
            for (int j = 0; j < pivots; ++j, p += width, fj += stride) {
                __m256d pv[NV];
#pragma GCC unroll 4
                for (int v = 0; v < NV; ++v)
                    pv[v] = _mm256_maskload_pd(p + 4 * v, lane[v]);
#pragma GCC unroll 4
                for (int r = 0; r < R; ++r) {
                    const __m256d fr = _mm256_broadcast_sd(fj + r);
#pragma GCC unroll 4
                    for (int v = 0; v < NV; ++v)
                        s[r][v] = _mm256_fmadd_pd(fr, pv[v], s[r][v]);
                }
            }
        }
        const bool edge = !full || x == x0;
#pragma GCC unroll 4
        for (int r = 0; r < R; ++r) {
            if (!(row_mask & (1u << r)))
                continue;
            double* q = target[r] - (x0 + r) + x;
#pragma GCC unroll 4
            for (int v = 0; v < NV; ++v) {
                if (!edge) {
                    _mm256_storeu_pd(q + 4 * v, _mm256_sub_pd(_mm256_loadu_pd(q + 4 * v), s[r][v]));
                    continue;
                }
                // Row r begins at x0 + r and ends before end.
                const __m256i m = Lane_Mask(x0 + r - x - 4 * v, end - x - 4 * v);
                _mm256_maskstore_pd(q + 4 * v, m, _mm256_sub_pd(_mm256_maskload_pd(q + 4 * v, m), s[r][v]));
            }
        }
    }
}

// The eight rows of a group (factors at f[8 j + r]), four at a time; a
// half without a row that takes part is passed over.
__attribute__((target("avx2,fma"))) void Panel_Update_8_Avx2(double* const* target, int x0, int end,
                                                             const double* __restrict f,
                                                             const double* __restrict rows, int width,
                                                             unsigned row_mask, int pivots)
{
    if (row_mask & 0x0Fu)
        Panel_Rows_Avx2<4, 3>(target, x0, end, f, 8, rows, width, row_mask & 0x0Fu, pivots);
    if (row_mask & 0xF0u)
        Panel_Rows_Avx2<4, 3>(target + 4, x0 + 4, end, f + 4, 8, rows, width, (row_mask >> 4) & 0x0Fu, pivots);
}

// Group_Factors_Avx512 in vectors of four: the factors f[8 j + r] of the
// rows x0 .. x0 + group - 1, their ends and right-hand sides (fused, in
// pivot row order). Returns the rows with an end.
__attribute__((target("avx2,fma")))
unsigned Group_Factors_Avx2(int x0, int group, int rows, const int* end, const double* pivot,
                            double* f, int* row_end, double* rhs_row, const double* rhs_block,
                            long long stride, int cases)
{
    const __m256i in[2] = {Lane_Mask(0, group), Lane_Mask(0, group - 4)};
    const __m256i bit = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
    __m256i reach = _mm256_setzero_si256();
    for (int j = 0; j < rows; ++j) {
        const double* p = panel + static_cast<size_t>(j) * panel_width + x0;
        const __m256d pj = _mm256_set1_pd(pivot[j]);
        const __m256d f0 = _mm256_div_pd(_mm256_maskload_pd(p, in[0]), pj);
        const __m256d f1 = _mm256_div_pd(_mm256_maskload_pd(p + 4, in[1]), pj);
        _mm256_storeu_pd(f + 8 * j, f0);
        _mm256_storeu_pd(f + 8 * j + 4, f1);
        const int nonzero = _mm256_movemask_pd(_mm256_cmp_pd(f0, _mm256_setzero_pd(), _CMP_NEQ_UQ)) |
                            _mm256_movemask_pd(_mm256_cmp_pd(f1, _mm256_setzero_pd(), _CMP_NEQ_UQ)) << 4;
        // Rows with a factor other than 0 reach at least to this pivot
        // row's end (ends are not negative, so the others keep theirs).
        const __m256i rows_hit = _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(nonzero), bit), bit);
        reach = _mm256_max_epi32(reach, _mm256_and_si256(rows_hit, _mm256_set1_epi32(end[j])));
    }
    alignas(32) int ends[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(ends), reach);
    unsigned mask = 0;
    for (int r = 0; r < group; ++r) {
        row_end[r] = ends[r];
        if (ends[r] != 0)
            mask |= 1u << r;
    }
    for (int v = 0; v < cases; ++v) {
        __m256d s0 = _mm256_setzero_pd(), s1 = _mm256_setzero_pd();
        for (int j = 0; j < rows; ++j) {
            const __m256d b = _mm256_broadcast_sd(rhs_block + v * stride + j);
            s0 = _mm256_fmadd_pd(_mm256_loadu_pd(f + 8 * j), b, s0);
            s1 = _mm256_fmadd_pd(_mm256_loadu_pd(f + 8 * j + 4), b, s1);
        }
        double* b = rhs_row + v * stride;
        _mm256_maskstore_pd(b, in[0], _mm256_sub_pd(_mm256_maskload_pd(b, in[0]), s0));
        _mm256_maskstore_pd(b + 4, in[1], _mm256_sub_pd(_mm256_maskload_pd(b + 4, in[1]), s1));
    }
    return mask;
}

// sum a[i] * b[i] over i < n with fused multiply-adds: sixteen partial
// sums side by side, added up in a fixed order.
__attribute__((target("avx2,fma")))
double Dot_Avx2(const double* __restrict a, const double* __restrict b, int n)
{
    __m256d s0 = _mm256_setzero_pd(), s1 = _mm256_setzero_pd(), s2 = _mm256_setzero_pd(),
            s3 = _mm256_setzero_pd();
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        s0 = _mm256_fmadd_pd(_mm256_loadu_pd(a + i), _mm256_loadu_pd(b + i), s0);
        s1 = _mm256_fmadd_pd(_mm256_loadu_pd(a + i + 4), _mm256_loadu_pd(b + i + 4), s1);
        s2 = _mm256_fmadd_pd(_mm256_loadu_pd(a + i + 8), _mm256_loadu_pd(b + i + 8), s2);
        s3 = _mm256_fmadd_pd(_mm256_loadu_pd(a + i + 12), _mm256_loadu_pd(b + i + 12), s3);
    }
    for (; i + 4 <= n; i += 4)
        s0 = _mm256_fmadd_pd(_mm256_loadu_pd(a + i), _mm256_loadu_pd(b + i), s0);
    const __m256d s = _mm256_add_pd(_mm256_add_pd(s0, s1), _mm256_add_pd(s2, s3));
    const __m128d h = _mm_add_pd(_mm256_castpd256_pd128(s), _mm256_extractf128_pd(s, 1));
    double sum = _mm_cvtsd_f64(_mm_add_sd(h, _mm_unpackhi_pd(h, h)));
    for (; i < n; ++i)
        sum = std::fma(a[i], b[i], sum);
    return sum;
}

// The group kernels of the set in use (AVX-512 or AVX2).
unsigned Group_Factors(int x0, int group, int rows, const int* end, const double* pivot, double* f,
                       int* row_end, double* rhs_row, const double* rhs_block, long long stride, int cases)
{
    if (kernels == ENVELOPE_KERNELS_AVX512)
        return Group_Factors_Avx512(x0, group, rows, end, pivot, f, row_end, rhs_row, rhs_block, stride, cases);
    return Group_Factors_Avx2(x0, group, rows, end, pivot, f, row_end, rhs_row, rhs_block, stride, cases);
}

void Panel_Update_8(double* const* target, int x0, int end, const double* f, const double* rows, int width,
                    unsigned row_mask, int pivots)
{
    if (kernels == ENVELOPE_KERNELS_AVX512)
        Panel_Update_8_Avx512(target, x0, end, f, rows, width, row_mask, pivots);
    else
        Panel_Update_8_Avx2(target, x0, end, f, rows, width, row_mask, pivots);
}

// sum a[i] * b[i] over i < n: sixteen partial sums side by side, added
// up in a fixed order, so that every instruction set gives the same bits.
inline __attribute__((always_inline)) double Dot_Body(const double* __restrict a, const double* __restrict b,
                                                      int n)
{
    constexpr int LANES = 8;
    Lanes s0 = {}, s1 = {};
    int i = 0;
    for (; i + 2 * LANES <= n; i += 2 * LANES) {
        s0 += *reinterpret_cast<const Lanes*>(a + i) * *reinterpret_cast<const Lanes*>(b + i);
        s1 += *reinterpret_cast<const Lanes*>(a + i + LANES) * *reinterpret_cast<const Lanes*>(b + i + LANES);
    }
    if (i + LANES <= n) {
        s0 += *reinterpret_cast<const Lanes*>(a + i) * *reinterpret_cast<const Lanes*>(b + i);
        i += LANES;
    }
    s0 += s1;
    double sum = ((s0[0] + s0[4]) + (s0[2] + s0[6])) + ((s0[1] + s0[5]) + (s0[3] + s0[7]));
    for (; i < n; ++i)
        sum += a[i] * b[i];
    return sum;
}
PORTABLE_VERSIONS(double, Dot, (const double* __restrict a, const double* __restrict b, int n), (a, b, n))

// The dot product of the back substitution in the set in use: the AVX-512
// path keeps the portable one.
double Column_Dot(const double* a, const double* b, int n)
{
    return kernels == ENVELOPE_KERNELS_AVX2 ? Dot_Avx2(a, b, n) : Dot(a, b, n);
}

// Zero entries of the panel's pivot rows from panel_filled up to width.
void Extend_Panel(int width)
{
    if (width <= panel_filled)
        return;
    for (int j = 0; j < block_rows; ++j)
        std::fill(panel + static_cast<long>(j) * panel_width + panel_filled,
                  panel + static_cast<long>(j) * panel_width + width, 0.0);
    panel_filled = width;
}

// The three rows of the node with elimination number k take the updates
// of the block's pivot rows before them, all in one pass as the rows below
// the block do.
void Update_From_Panel(FEM_NODE* p, int k)
{
    const int base = 3 * block.first;
    const int x0 = 3 * k - base;
    if (x0 >= panel_filled)
        return;   // every pivot row ends before this node: nothing couples
    Extend_Panel(std::min(panel_width, x0 + 8));
    double f[8 * BLOCK_ROWS];
    int row_end[8] = {};
    const unsigned row_mask = Group_Factors(x0, 3, block_rows, block_end, block_pivot, f, row_end, rhs + 3 * k,
                                            rhs + base, rhs_stride, fem.load_cases);
    if (!row_mask)
        return;
    int group_end = 0;
    double* target[8] = {};
    for (int r = 0; r < 3; ++r)
        if (row_mask & (1u << r)) {
            group_end = std::max(group_end, row_end[r]);
            extent[3 * k + r] = std::max(extent[3 * k + r], row_end[r] - (x0 + r));
            target[r] = p->column[r];
        }
    for (int r = 0; r < 3; ++r)
        if ((row_mask & (1u << r)) && (!target[r] || group_end - (x0 + r) > p->column_length - r))
            Fem_Fatal("FEM: Eintrag ausserhalb der H\x81llkurve");
    Panel_Update_8(target, x0, group_end, f, panel, panel_width, row_mask, block_rows);
}

// The node's three rows, reduced, become pivot rows of the panel.
void Add_To_Panel(FEM_NODE* p, int k)
{
    const int total = 3 * fem.node_count;
    const int base = 3 * block.first;
    for (int d = 0; d < FEM_DOF; ++d) {
        const int j = 3 * k - base + d;
        const int end = std::min(total - base, j + extent[3 * k + d]);
        if (end > panel_width || end - j > p->column_length - d)
            Fem_Fatal("FEM: Eintrag ausserhalb der H\x81llkurve");
        double* row = panel + static_cast<long>(j) * panel_width;
        std::copy(p->column[d], p->column[d] + (end - j), row + j);
        Extend_Panel(end);
        std::fill(row + end, row + panel_filled, 0.0);
        block_end[j] = end;
        block_pivot[j] = p->column[d][0];
        block_rows = j + 1;
    }
}

// The rows m = below .. stop - 1 (equations) take the block's pivot rows,
// G rows at a time: their factors, their right-hand sides, then their
// entries. base is the block's first equation, rows its count of pivot
// rows, end[j] the end of pivot row j in the panel. With G = 8 (AVX-512,
// AVX2) a row whose factors are all zero is masked out; with G = 4 the four
// rows go together where all four take part, else one by one. The rows of a
// group are updated up to the group's longest row: past a row's own end
// its panel entries are zero.
template <int G>
void Update_Rows(int below, int stop, int base, int rows, const int* end, const double* pivot,
                 const double* load)
{
    const int cases = fem.load_cases;
    const long long stride = rhs_stride;
    double f[G * BLOCK_ROWS] = {};
    double row_f[BLOCK_ROWS] = {};
    double* target[G];
    int row_end[G];
    for (int m = below; m < stop; m += G) {
        const int group = std::min(G, stop - m);
        const int x0 = m - base;
        if constexpr (G == 8) {
            const unsigned row_mask =
                Group_Factors(x0, group, rows, end, pivot, f, row_end, rhs + m, load, stride, cases);
            if (!row_mask)
                continue;
            int group_end = 0;
            for (int r = 0; r < group; ++r) {
                if (!(row_mask & (1u << r)))
                    continue;
                FEM_NODE* q = fem.order[(m + r) / 3];
                const int d = (m + r) % 3;
                target[r] = q->column[d];
                group_end = std::max(group_end, row_end[r]);
                extent[m + r] = std::max(extent[m + r], row_end[r] - (x0 + r));
            }
            // Every row that takes part is written up to the group's end.
            for (int r = 0; r < group; ++r) {
                if (!(row_mask & (1u << r)))
                    continue;
                const FEM_NODE* q = fem.order[(m + r) / 3];
                if (!target[r] || group_end - (x0 + r) > q->column_length - (m + r) % 3)
                    Fem_Fatal("FEM: Eintrag ausserhalb der H\x81llkurve");
            }
            Panel_Update_8(target, x0, group_end, f, panel, panel_width, row_mask, rows);
            continue;
        }
        // The factors of the G rows, panel row by panel row: divisions
        // side by side, each rounded as a single one.
        for (int j = 0; j < rows; ++j) {
            const double* p = panel + static_cast<size_t>(j) * panel_width + x0;
            for (int r = 0; r < G; ++r)
                f[G * j + r] = (r < group ? p[r] : 0.0) / pivot[j];
        }
        int group_end = 0;
        bool all = group == G;
        for (int r = 0; r < group; ++r) {
            const int x = x0 + r;
            row_end[r] = 0;
            for (int j = 0; j < rows; ++j)
                if (f[G * j + r] != 0.0)
                    row_end[r] = std::max(row_end[r], end[j]);
            all = all && row_end[r] != 0;
            group_end = std::max(group_end, row_end[r]);
            FEM_NODE* q = fem.order[(m + r) / 3];
            const int d = (m + r) % 3;
            target[r] = q->column[d];
            if (row_end[r] == 0)
                continue;
            extent[m + r] = std::max(extent[m + r], row_end[r] - x);
            if (!target[r] || row_end[r] - x > q->column_length - d)
                Fem_Fatal("FEM: Eintrag ausserhalb der H\x81llkurve");
            double* l = rhs + m + r;
            for (int v = 0; v < cases; ++v) {
                double sum = 0.0;
                for (int j = 0; j < rows; ++j)
                    sum += f[G * j + r] * load[v * stride + j];
                l[v * stride] -= sum;
            }
        }
        // Rows that take part in a whole-group kernel are written up to the
        // group's end: their columns must reach it.
        auto check_group_end = [&](int r) {
            const FEM_NODE* q = fem.order[(m + r) / 3];
            if (group_end - (x0 + r) > q->column_length - (m + r) % 3)
                Fem_Fatal("FEM: Eintrag ausserhalb der H\x81llkurve");
        };
        if (all) {
            for (int r = 0; r < G; ++r)
                check_group_end(r);
            Panel_Update_4(target, x0, group_end, f, panel, panel_width);
        } else {
            for (int r = 0; r < group; ++r) {
                if (row_end[r] == 0)
                    continue;
                for (int j = 0; j < BLOCK_ROWS; ++j)
                    row_f[j] = f[G * j + r];
                Panel_Update(target[r], x0 + r, row_end[r], row_f, panel, panel_width);
            }
        }
    }
}

// The updates of the complete block's pivot rows on every row after it,
// then the block's nodes are reduced. Row M takes
// K[M][i] -= sum_j K[g_j][M] / K[g_j][g_j] * K[g_j][i] for i >= M over the
// block's equations g_j, as the node-by-node elimination would have done.
void Update_Below()
{
    const int total = 3 * fem.node_count;
    const int base = 3 * block.first;
    const int rows = 3 * (block.last - block.first + 1);
    // Every column reaches at least as far as the one before it: the last
    // node's reach is the block's.
    FEM_NODE* const tail = fem.order[block.last];
    const int reach = std::min(3 * block.last + tail->column_length, total);
    const int below = 3 * (block.last + 1);
    // End of each pivot row's entries that may be other than zero, from
    // the block's first equation.
    if (fill_panel) {
        int panel_end = 0;
        for (int j = 0; j < block_rows; ++j)
            panel_end = std::max(panel_end, block_end[j]);
        if (below < base + panel_end)
            Update_Rows<8>(below, base + panel_end, base, block_rows, block_end, block_pivot, rhs + base);
        for (int k = block.first; k <= block.last; ++k)
            fem.order[k]->state = 2;
        return;
    }
    int end[BLOCK_ROWS] = {};
    int panel_end = 0;
    for (int j = 0; j < rows; ++j) {
        end[j] = std::min(reach - base, j + extent[base + j]);
        panel_end = std::max(panel_end, end[j]);
    }
    if (below < base + panel_end) {
        panel_width = panel_end;
        if (static_cast<long long>(BLOCK_ROWS) * panel_width * 8 > panel_bytes)
            Fem_Fatal("FEM: Eintrag ausserhalb der H\x81llkurve");
        std::fill(panel, panel + static_cast<long>(BLOCK_ROWS) * panel_width, 0.0);
        double pivot[BLOCK_ROWS];
        const double* const load = rhs + base;
        for (int j = 0; j < rows; ++j) {
            const FEM_NODE* q = fem.order[block.first + j / 3];
            const int d = j % 3;
            std::copy(q->column[d], q->column[d] + (end[j] - j), panel + static_cast<long>(j) * panel_width + j);
            pivot[j] = q->column[d][0];
        }
        Update_Rows<4>(below, base + panel_end, base, rows, end, pivot, load);
    }
    for (int k = block.first; k <= block.last; ++k)
        fem.order[k]->state = 2;
}

void Release_Diagonal()
{
    Fem_Free(assembled_diagonal, assembled_diagonal_bytes);
    assembled_diagonal = nullptr;
    assembled_diagonal_bytes = 0;
    Fem_Free(panel, panel_bytes);
    panel = nullptr;
    panel_bytes = 0;
}

void Release_Extent()
{
    Fem_Free(rhs, rhs_bytes);
    rhs = nullptr;
    rhs_bytes = 0;
    Fem_Free(extent, extent_bytes);
    extent = nullptr;
    extent_bytes = 0;
}

// Ends a run that cannot go on before its results exist.
int Abandon_Run()
{
    Fem_Set_Paging(0);
    Fem_Remove_Scratch();
    Release_Diagonal();
    Release_Extent();
    return 0;
}

}  // namespace

int Envelope_Kernels_Available(int set)
{
    return Kernels_Run_Here(set) ? 1 : 0;
}

int Envelope_Use_Kernels(int set)
{
    if (set == ENVELOPE_KERNELS_PROCESSOR)
        set = Processor_Kernels();
    if (!Kernels_Run_Here(set))
        return 0;
    kernels = set;
    return 1;
}

int Envelope_Kernels()
{
    return kernels;
}

const char* Envelope_Kernels_Name(int set)
{
    switch (set) {
    case ENVELOPE_KERNELS_PORTABLE:
        return "portable";
    case ENVELOPE_KERNELS_AVX2:
        return "avx2";
    case ENVELOPE_KERNELS_AVX512:
        return "avx512";
    default:
        return nullptr;
    }
}

int Envelope_Kernels_By_Name(const char* name)
{
    for (const int set : {ENVELOPE_KERNELS_PORTABLE, ENVELOPE_KERNELS_AVX2, ENVELOPE_KERNELS_AVX512})
        if (name && std::strcmp(name, Envelope_Kernels_Name(set)) == 0)
            return set;
    return -1;
}

int Envelope_Portable_Vectors(int set)
{
    if (set == ENVELOPE_KERNELS_PROCESSOR) {
        portable_vectors = Widest_Vectors();
        return 1;
    }
    const int vectors = set == ENVELOPE_KERNELS_AVX512 ? 2 : set == ENVELOPE_KERNELS_AVX2 ? 1 : 0;
    if (vectors > Widest_Vectors())
        return 0;
    portable_vectors = vectors;
    return 1;
}

void Envelope_Set_Recorder(const ENVELOPE_RECORDER* r)
{
    recorder = r ? *r : ENVELOPE_RECORDER();
}

const ENVELOPE_STATISTICS& Envelope_Statistics()
{
    return statistics;
}

void Assemble_Line_Entity(int kind, void* entity)
{
    if (kind == 1) {
        auto* e = static_cast<FEM_LINESUPPORT_ELEMENT*>(entity);
        FEM_NODE* nodes[2] = {e->a, e->b};
        Scatter(nodes, 6, e->matrix);
    } else if (kind == 2) {
        auto* e = static_cast<FEM_BEAM_ELEMENT*>(entity);
        FEM_NODE* nodes[2] = {e->a, e->b};
        Scatter(nodes, 6, e->matrix);
    } else if (kind == 3) {
        auto* e = static_cast<FEM_SPRING_ELEMENT*>(entity);
        FEM_NODE* nodes[4] = {e->a, e->b, e->partner_a, e->partner_b};
        Scatter(nodes, 12, e->matrix);
    }
}

FEM_LINESUPPORT_ELEMENT* Find_Open_LineSupport(const FEM_NODE* node)
{
    for (auto& e : fem.ls_elements)
        if (!e.assembled && Touches(node, e.a, e.b))
            return &e;
    return nullptr;
}

FEM_BEAM_ELEMENT* Find_Open_Beam(const FEM_NODE* node)
{
    for (auto& e : fem.beam_elements)
        if (!e.assembled && Touches(node, e.a, e.b))
            return &e;
    return nullptr;
}

FEM_LINELOAD_EDGE* Find_Open_LineLoad(const FEM_NODE* node)
{
    for (auto& e : fem.lineload_edges)
        if (!e.applied && Touches(node, e.a, e.b))
            return &e;
    return nullptr;
}

FEM_SPRING_ELEMENT* Find_Open_Spring(const FEM_NODE* node)
{
    for (auto& e : fem.spring_elements)
        if (!e.assembled && (Touches(node, e.a, e.b) || Touches(node, e.partner_a, e.partner_b)))
            return &e;
    return nullptr;
}

int Assemble_And_Solve()
{
    const int n = fem.node_count;
    const int total = 3 * n;
    const int cases = fem.load_cases;
    statistics = ENVELOPE_STATISTICS();
    statistics.equations = total;
    for (int k = 0; k < n; ++k)
        statistics.bandwidth = std::max(statistics.bandwidth, fem.order[k]->bandwidth);
    Show_Counter(9, FEM_DOF);
    Release_Diagonal();
    Release_Extent();
    assembled_diagonal_bytes = static_cast<long long>(total) * 8;
    assembled_diagonal = static_cast<double*>(Fem_Alloc(assembled_diagonal_bytes));
    // No column is longer than 3 (largest bandwidth + 1), and a block's
    // reach lies at most its other nodes beyond its first node's.
    panel_bytes = static_cast<long long>(BLOCK_ROWS) * (3LL * (statistics.bandwidth + 1) + BLOCK_ROWS) * 8;
    panel = static_cast<double*>(Fem_Alloc(panel_bytes));
    extent_bytes = static_cast<long long>(total) * static_cast<long long>(sizeof(int));
    extent = static_cast<int*>(Fem_Alloc(extent_bytes));
    rhs_stride = total;
    rhs_bytes = static_cast<long long>(total) * cases * 8;
    rhs = static_cast<double*>(Fem_Alloc(rhs_bytes));
    Fem_Set_Paging(1);
    Progress_Phase(PHASE_SYSTEM);
    running_length = 0;
    block = Block();
    // The nodes with columns are always the first ones in elimination
    // order: each step allocates from its own node on.
    int allocated = 0;

    for (int k = 0; k < n; ++k) {
        FEM_NODE* p = fem.order[k];
        const int last = std::min(n - 1, k + p->bandwidth);
        for (int j = std::max(k, allocated); j <= last; ++j)
            if (fem.order[j]->state == 0)
                Allocate_Columns(fem.order[j]);
        allocated = std::max(allocated, last + 1);
        for (int i = 0; i < p->element_count; ++i)
            if (!p->elements[i]->assembled && !Assemble_Triangle(p->elements[i]))
                return Abandon_Run();
        if (p->area_tag == 0)
            Node_Springs_And_Loads(p);
        if (k > block.last) {
            block.first = k;
            block.last = std::min(n - 1, k + BLOCK_NODES - 1);
            fill_panel = kernels != ENVELOPE_KERNELS_PORTABLE;
            if (fill_panel) {
                panel_width = static_cast<int>(panel_bytes / (8LL * BLOCK_ROWS));
                block_rows = 0;
                panel_filled = 0;
            }
        }
        Eliminate(p, k);
        if (k == block.last)
            Update_Below();
        Progress_Set(static_cast<double>(k + 1) / n);
    }

    Fem_Set_Paging(0);
    Fem_Close_Scratch();
    Release_Diagonal();
    Progress_Phase(PHASE_RESULTS);

    // Back substitution on the contiguous right-hand sides, equation by
    // equation from the last; each column is read once for all load cases.
    // Each node gets its displacements back in its load arrays when its
    // first equation is done.
    const long long stride = rhs_stride;
    for (int c = 1; c <= total; ++c) {
        const int r = total - c;
        const int k = r / 3;
        const int d = r % 3;
        FEM_NODE* p = fem.order[k];
        if (p->state == 3 && !Fem_Reload_Nodes(k)) {
            Fem_Remove_Scratch();
            Release_Extent();
            return 0;
        }
        if (!p->column[d]) {
            Fem_Console("FEM: Spalte des Knotens %d fehlt in der R\x81" "ckw\x84rtsrechnung", p->id);
            Fem_Remove_Scratch();
            Release_Extent();
            return 0;
        }
        const double* column = p->column[d];
        // Entries past the column's extent are zero: they change no sum.
        const int length = std::min(extent[r], total - r);
        for (int v = 0; v < cases; ++v) {
            double* xr = rhs + v * stride + r;
            xr[0] = (xr[0] - Column_Dot(column + 1, xr + 1, length - 1)) / column[0];
        }
        if (d == 0) {
            for (int q = 0; q < FEM_DOF; ++q) {
                for (int v = 0; v < cases; ++v)
                    p->load[q][v] = rhs[v * stride + 3LL * k + q];
                Fem_Free_Array(p->column[q], p->column_length - q);
            }
            p->column_length = 0;
            p->state = 0;
        }
        Progress_Set(c * 0.4 / total);
    }
    Release_Extent();
    Recover_Results();
    return 1;
}
