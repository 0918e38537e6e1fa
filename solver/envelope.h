#ifndef KARN07_SOLVER_ENVELOPE_H
#define KARN07_SOLVER_ENVELOPE_H

// Envelope assembly and elimination: node by node in elimination order, the
// node's envelope columns are allocated, every element and line entity that
// touches it is assembled once, its springs and loads are added and its three
// equations are eliminated at once; reduced nodes may be paged out. The back
// substitution turns the load arrays into displacements, then the results are
// recovered. All load cases are solved in one pass.
//
// Equation of freedom d of the node with elimination number k: 3k + d. The
// column of equation i holds K[i][i + j], j = 0 .. column length - d - 1.

struct FEM_NODE;
struct FEM_LINESUPPORT_ELEMENT;
struct FEM_BEAM_ELEMENT;
struct FEM_SPRING_ELEMENT;
struct FEM_LINELOAD_EDGE;

// A pivot must keep at least this share of the diagonal value the assembly
// gave its equation: below it the structure is a mechanism (or as good as
// one) and the displacements would be rounding noise blown up.
constexpr double FEM_PIVOT_RELATIVE = 1e-10;

// Returns 1; 0 when a triangle is clockwise or degenerate (a mesh fault,
// with a message) or when a paged-out node cannot be read back. A pivot that
// is not positive, or not above FEM_PIVOT_RELATIVE times its equation's
// assembled diagonal, ends the process with exit code 0 after
// "Zero Error: Node %d (%f)\n".
int Assemble_And_Solve();

// kind 1 line support, 2 beam (nodes a, b; 21 values), 3 spring line
// (a, b, partner of a, partner of b; 78 values).
void Assemble_Line_Entity(int kind, void* entity);

FEM_LINESUPPORT_ELEMENT* Find_Open_LineSupport(const FEM_NODE* node);
FEM_BEAM_ELEMENT* Find_Open_Beam(const FEM_NODE* node);
FEM_LINELOAD_EDGE* Find_Open_LineLoad(const FEM_NODE* node);
FEM_SPRING_ELEMENT* Find_Open_Spring(const FEM_NODE* node);

// Sees every value the assembly adds to the system, for comparisons with
// another solver (tests, benchmark): entry(i, j, value) with i <= j in
// equation numbers, load(equation, load case, value). Null switches it off.
struct ENVELOPE_RECORDER {
    void (*entry)(void* context, int i, int j, double value) = nullptr;
    void (*load)(void* context, int equation, int load_case, double value) = nullptr;
    void* context = nullptr;
};
void Envelope_Set_Recorder(const ENVELOPE_RECORDER* recorder);

// The kernel sets of the elimination: AVX-512 with fused multiply-adds
// where the processor has it, else AVX2 with fused multiply-adds, else the
// portable kernels (the same bits on every x86-64). The choice is made when
// the process starts and holds for the whole process, so that one machine
// always computes the same bits; tests and benchmarks switch to any other
// set the processor can run, for comparisons.
enum {
    ENVELOPE_KERNELS_PROCESSOR = -1,   // the processor's choice
    ENVELOPE_KERNELS_PORTABLE = 0,
    ENVELOPE_KERNELS_AVX2 = 1,
    ENVELOPE_KERNELS_AVX512 = 2,
};
// The environment variable that names the set for a run of plavex.
constexpr const char* ENVELOPE_KERNELS_VARIABLE = "PLAVEX_KERNELS";
// 1 when this processor can run the set.
int Envelope_Kernels_Available(int set);
// Switches to the set and returns 1; 0 (nothing changes) when the
// processor cannot run it.
int Envelope_Use_Kernels(int set);
// The set in use.
int Envelope_Kernels();
// "portable", "avx2", "avx512"; none for another value.
const char* Envelope_Kernels_Name(int set);
// The set of that name, -1 for none.
int Envelope_Kernels_By_Name(const char* name);
// The portable kernels run in the widest vectors of the processor, with
// the same bits in any. For the benchmark they can be held to narrower
// ones: ENVELOPE_KERNELS_AVX2 runs them as a processor without AVX-512
// does, ENVELOPE_KERNELS_PORTABLE in SSE2, ENVELOPE_KERNELS_PROCESSOR
// goes back to the widest. 0 (nothing changes) for vectors the processor
// lacks.
int Envelope_Portable_Vectors(int set);

// Sizes of the last system: equations, envelope entries (sum of the column
// lengths), the largest node bandwidth and the smallest ratio of a pivot to
// its equation's assembled diagonal.
struct ENVELOPE_STATISTICS {
    int equations = 0;
    long long envelope = 0;
    int bandwidth = 0;
    double smallest_pivot_ratio = 0.0;
};
const ENVELOPE_STATISTICS& Envelope_Statistics();

#endif
