#ifndef KARN07_CORE_TTOOL_H
#define KARN07_CORE_TTOOL_H

// The private tool library of the function libraries: the counted allocator
// on top of the memory facade, the record primitive of the output-list and
// plot writers, bounded string copy, the debug and timing channel, text
// replacement in a file, the sometimes-callback stack of the property sheets,
// and table interpolation.
//
// The stateless general tools (angles, bits, tokens, the substring ring) live
// in core/gtools.h, the path helper that turns the environment's backslash
// paths into paths of this system in platform/nuvpath.h; both are reached
// through this header as well.

#include "core/gtools.h"
#include "platform/nuvpath.h"

#include <cstddef>
#include <cstdio>
#include <string>

// ---------------------------------------------------------------------------
// Counted allocator. Every block is counted while it lives; running out of
// memory ends the program with TOOL_NO_MEMORY_TEXT through Message_Printf and
// exit code 0, so callers never test the result of Tool_Realloc or
// Tool_Calloc for null.

constexpr const char* TOOL_NO_MEMORY_TEXT = "Speicher nicht aussreichend!";

// Reallocates block (null allocates) to size + safety bytes. A total of 0
// gives null and leaves the block untouched. With zero_fill the whole block
// is zeroed, old contents included. A null block counts one new block.
void* Tool_Realloc(void* block, int size, int zero_fill);
// A new zeroed block of size + safety bytes; counts one block.
void* Tool_Calloc(int size);
// One block holding rows row pointers followed by rows x columns doubles;
// row i starts at data + i * columns. rows or columns below 1 give null and
// allocate nothing. A null block counts one new block.
double** Tool_Alloc_2D(double** block, int rows, int columns);
// (Re)allocates *array to count doubles and copies count values from source;
// count < 1 only resizes to the safety bytes. Stores and returns the block.
double* Copy_Double_Array(int count, double** array, const double* source);
// Mem_Strdup of text; counts one block; the result is not checked.
char* Tool_Strdup(const char* text);

// Releases a counted block through Mem_Free and lowers the count; the
// typed Tool_Free below is the form callers use.
void Tool_Release_Block(void* block);

// Tool_Free(&p): releases p when it is not null, lowers the count, nulls p.
// Always returns null, so that "p = Tool_Free(&p)" style code keeps working.
template <typename T>
inline void* Tool_Free(T** block)
{
    if (block && *block) {
        Tool_Release_Block(const_cast<void*>(static_cast<const void*>(*block)));
        *block = nullptr;
    }
    return nullptr;
}
inline void* Tool_Free(std::nullptr_t) { return nullptr; }

// flag 0 (or a null pointer): TOOL_NO_MEMORY_TEXT, then exit code 0.
void Check_Alloc_Or_Exit(int flag);
void Check_Alloc_Or_Exit(const void* pointer);
// Shows the three-line out-of-memory message of the environment and ends
// the program with exit code 0.
void Abort_Out_Of_Memory();

void Tool_Reset_Block_Count();
int Tool_Block_Count();
// Sets the bytes added to every counted allocation to max(n, 0); returns it.
int Tool_Set_Safety_Bytes(int n);

// ---------------------------------------------------------------------------
// Output primitive: formatted write to an open stdio file. A null file
// writes nothing and returns 0; otherwise the result of vfprintf.
int List_Printf(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// ---------------------------------------------------------------------------
// Strings.

// Copies at most n - 1 characters and fills the rest of the n bytes with
// zero bytes. Nothing happens for a null destination or source or n < 1.
// Returns the destination.
char* Copy_String_Bounded(char* destination, const char* source, int n);
// From the end: blanks become zero bytes, newlines and zero bytes are passed
// over. Returns the index of the first other character, -1 when there is
// none; a null text gives 0.
int Clear_Trailing_Blanks(char* text);

// ---------------------------------------------------------------------------
// Debug channel and run-time measurement. Times come from a monotonic wall
// clock in milliseconds, so a run that waits for another program is measured
// as it is felt.

constexpr int TOOL_TIMER_COUNT = 100;

void Debug_Enable(int flag);
// printf to standard output and flush while debug output is on; returns the
// characters written, 0 when off.
int Debug_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Timing_Enable(int on);
void Timing_Start(int i);
void Timing_Stop_Print(int i, const char* label);
// Test seam: a clock in milliseconds to use instead of the monotonic one;
// null goes back to the monotonic clock.
void Timing_Set_Clock(long long (*clock_ms)());

// ---------------------------------------------------------------------------
// Replaces every occurrence of pattern by text in the file at path (a path
// of this system, see NUV_Path). The result is written to "_<name>" in the
// same folder and renamed over the original only when it was written
// completely, so a failure never loses the original. Returns the number of
// replacements, 0 when the file cannot be read or the copy cannot be made.
constexpr int REPLACE_LINE_CHARS = 254;
int Replace_In_File(const char* path, const char* pattern, const char* text);

// ---------------------------------------------------------------------------
// Sometimes-callbacks of the property sheets: the active top is handed to the
// environment (Set_CallSometimesFunc_to_PS), 0 for none.
constexpr int SOMETIMES_GROWTH = 10;
void Push_Sometimes_Func(int handle);
void Pop_Sometimes_Func();
void Suspend_Sometimes_Func();
void Resume_Sometimes_Func();
void Clear_Sometimes_Funcs();

// ---------------------------------------------------------------------------
// Linear interpolation in a table of n points in any order; x values equal
// to 4 decimals keep their original order. n < 1 gives 0.0, n = 1 the first
// y value; outside the table the end intervals are extended. Two points at
// the same x with different y give +-1e100 by the sign of x.
constexpr double INTERPOLATE_VERTICAL = 1e100;
double Interpolate_Table(int n, const double* x_values, const double* y_values, double x);

// 1 when the environment's cross-section program is installed (its file
// "7R-ZELO/Z.uda" in EXEC), tested once per process; 0 otherwise.
int Cross_Section_Program_Present();

#endif
