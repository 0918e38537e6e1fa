#ifndef KARN07_SOLVER_FEMMEMORY_H
#define KARN07_SOLVER_FEMMEMORY_H

// Memory budget of the finite-element run and out-of-core paging of reduced
// node columns to the scratch file "FEM.OOC".

#include <cstddef>

struct FEM_NODE;
struct FEM_ELEMENT;

// Default budget: 671,088,000 bytes. The environment variable
// PLAVEX_MEMORY_BUDGET (a positive byte count) lowers or raises it, so that a
// small plate can be made to page.
constexpr long long FEM_MEMORY_BUDGET = 671088000LL;
constexpr const char* FEM_BUDGET_VARIABLE = "PLAVEX_MEMORY_BUDGET";
constexpr const char* FEM_SCRATCH_NAME = "FEM.OOC";

// The budget from the text of PLAVEX_MEMORY_BUDGET: a decimal byte count
// > 0 with nothing after it; FEM_MEMORY_BUDGET for no text or any other.
long long Fem_Budget_From_Text(const char* text);
// Reads the budget setting and clears the accounted total. Registers the
// removal of the scratch file at every end of the process.
void Fem_Memory_Init();
long long Fem_Budget();
long long Fem_Memory_Total();

// size > 0: a zeroed block of size bytes, counted against the budget (paging
// first when the total would pass it during the elimination); size <= 0 only
// adds size to the total and returns null. Ends the process with exit code 0
// when memory cannot be had.
void* Fem_Alloc(long long size);
// The same for a node column of count values (zeroed when zero is set): the
// columns come from blocks of their own, which the paging and the back
// substitution empty and the next columns reuse.
double* Fem_Alloc_Column(long long count, int zero);
// Frees a block of Fem_Alloc and subtracts its size; nulls the pointer.
void Fem_Free(void* block, long long size);
template <typename T>
inline void Fem_Free_Array(T*& block, long long count)
{
    Fem_Free(block, count * static_cast<long long>(sizeof(T)));
    block = nullptr;
}
// Gives the memory of the blocks that no run uses any more back to the
// system, so that the next run in this process starts cold (benchmarks).
void Fem_Memory_Return();
// budget - total, 0 when the total is above the budget.
long long Fem_Memory_Left();

// Appends a triangle to a node's element list, growing it by 4 when full.
void Node_Add_Element(FEM_NODE* node, FEM_ELEMENT* element);

// Paging is switched on only during the forward elimination.
void Fem_Set_Paging(int on);
// Writes the columns of every reduced node (state 2) to the scratch file,
// in elimination order, up to the first node in state 0.
void Swap_Out_Blocks();
// Closes the scratch file after the forward elimination (kept on disk).
void Fem_Close_Scratch();
// Brings the paged-out node with elimination number k back into memory,
// together with the paged-out nodes below it while the budget allows.
// Returns 1, or 0 when the scratch file cannot be read (the caller fails).
int Fem_Reload_Nodes(int k);
// Closes and deletes "FEM.OOC" (no error when it does not exist).
void Fem_Remove_Scratch();
// 1 when the scratch file was created in this run.
int Fem_Scratch_Used();
// Nodes written to the scratch file since Fem_Memory_Init.
int Fem_Nodes_Paged_Out();

// Ends the process with exit code 0 after a fatal condition (memory, scratch
// file, pivot): the scratch file and any partial result file are removed.
[[noreturn]] void Fem_Fatal(const char* message);

#endif
