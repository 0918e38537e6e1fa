#ifndef KARN07_SOLVER_FEMARENA_H
#define KARN07_SOLVER_FEMARENA_H

// The blocks behind the accounted allocator of the finite-element run.
//
// A plate of ten thousand nodes asks for some forty thousand node columns,
// load arrays and element matrices, most of them a few kilobytes. Taken one
// by one from the C library, each first touch of a fresh page costs a page
// fault, and a cold run spends more time in those faults than in the
// elimination. Here they are cut one after the other from large blocks that
// are advised for transparent huge pages, so that the memory is touched in
// the order the elimination uses it and a fault brings in two megabytes at
// once.
//
// Two streams share one pool of blocks: the node columns, which the paging
// writes out and the back substitution frees, and the lasting records (load
// arrays, element matrices and lists, node stresses). Apart, a block of
// columns empties as soon as its nodes are paged out or solved and goes back
// to the pool, where the next columns reuse it without a new fault; a
// lasting record in it would keep it from that.

#include <cstddef>

// Size of the blocks: one huge page.
constexpr size_t FEM_ARENA_BLOCK = size_t(2) << 20;

enum FEM_ARENA_STREAM { FEM_ARENA_COLUMNS = 0, FEM_ARENA_RECORDS = 1 };

// A block of bytes (zeroed when zero is set) from the stream, or null when
// the system gives no memory.
void* Fem_Arena_Alloc(size_t bytes, FEM_ARENA_STREAM stream, bool zero);
// Gives a block of Fem_Arena_Alloc back; 0 when the block is not one of its.
int Fem_Arena_Free(void* block);
// Returns the memory of every empty block to the system (a cold start for
// the next run); blocks still in use stay.
void Fem_Arena_Return_Memory();
// Bytes the arena holds from the system now (blocks in use and pooled).
size_t Fem_Arena_Mapped();

// For the program plavex, before its run: the C library's heap (the mesh
// generator's records and lists, the readers' buffers) grows once by
// `reserve` bytes, is advised for transparent huge pages and is never given
// back while the process lives. A fresh process then faults its mesh in
// two-megabyte pages instead of some thousands of small ones. Not for a
// process that runs the solver in its midst: the tests and benchmarks keep
// the C library's own behaviour.
void Fem_Heap_In_Huge_Pages(size_t reserve);

#endif
