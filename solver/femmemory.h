#ifndef KARN07_SOLVER_FEMMEMORY_H
#define KARN07_SOLVER_FEMMEMORY_H

// Memory budget of the finite-element run and out-of-core paging of reduced
// node columns to the run's scratch file: the mesh file's name with ".ooc"
// in place of ".net", beside the exchange files.

#include <cstddef>

struct FEM_NODE;
struct FEM_ELEMENT;

// Default budget: 671,088,000 bytes. The environment variable
// PLAVEX_MEMORY_BUDGET (a positive byte count) lowers or raises it, so that a
// small plate can be made to page.
constexpr long long FEM_MEMORY_BUDGET = 671088000LL;
constexpr const char* FEM_BUDGET_VARIABLE = "PLAVEX_MEMORY_BUDGET";
constexpr long long FEM_BUDGET_INVALID = -1;
constexpr const char* FEM_SCRATCH_EXTENSION = ".ooc";

// The budget from the text of PLAVEX_MEMORY_BUDGET: a whole byte count > 0,
// the text read whole (Einstellung_Ganzzahl: blanks before and after it
// allowed alike, no unit); FEM_MEMORY_BUDGET for no text or an empty one
// (the variable not set), FEM_BUDGET_INVALID for any other text.
long long Fem_Budget_From_Text(const char* text);
// 1 when PLAVEX_MEMORY_BUDGET is unset, empty or a valid byte count;
// otherwise 0 after the message that names the value and says that the run
// is not carried out (the program then ends with exit code 0).
int Fem_Check_Budget_Setting();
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
// Ends the writing of the scratch file after the forward elimination: its
// columns are on disk (the run ends when they cannot be written); the
// file stays open for the back substitution.
void Fem_Close_Scratch();
// Brings the paged-out node with elimination number k back into memory,
// together with the paged-out nodes below it while the budget allows.
// Returns 1, or 0 after the message with the file and the reason when the
// scratch file cannot be read (the caller fails).
int Fem_Reload_Nodes(int k);
// Closes the scratch file and deletes it when it is still the file this
// run created (no error when it does not exist).
void Fem_Remove_Scratch();
// The path of this run's scratch file (set by Fem_Memory_Init from the
// mesh file's name); empty when the name would not fit.
const char* Fem_Scratch_Name();

// Files of the run that an end by a signal takes away with it.
enum { FEM_OWN_SCRATCH = 0, FEM_OWN_RESULT = 1, FEM_OWN_FILE_COUNT = 2 };
// Notes the file just created at path, open as descriptor, as the run's
// file of that slot.
void Fem_Own_File(int slot, const char* path, int descriptor);
// The slot's file is no longer the run's; with remove set it is deleted
// first when it is still the file that was noted.
void Fem_Own_File_Done(int slot, int remove);
// SIGTERM (also sent when the program that started plavex ends), SIGINT
// and SIGHUP remove the run's own files and then end the process by the
// same signal.
void Fem_Install_Termination_Cleanup();
// 1 when the scratch file was created in this run.
int Fem_Scratch_Used();
// Nodes written to the scratch file since Fem_Memory_Init.
int Fem_Nodes_Paged_Out();

// Ends the process with exit code 0 after a fatal condition (memory, scratch
// file, pivot) and its message: the scratch file is removed, and a partial
// result file never exists under the result name.
[[noreturn]] void Fem_Fatal(const char* message);

#endif
