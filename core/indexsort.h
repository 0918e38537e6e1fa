#ifndef KARN07_CORE_INDEXSORT_H
#define KARN07_CORE_INDEXSORT_H

// Index sorts and plain sorts shared by the tools and the output-list
// writers. Double keys closer than 1e-5 compare as equal, so the order among
// them is left to the sort; the sorts are not stable. The index comparators
// read static key pointers set by the sort that calls them: the index sorts
// are not re-entrant.

// Two double keys are equal when they differ by less than this.
constexpr double INDEXSORT_KEY_EPS = 1e-5;

// qsort comparators, each returning -1, 0 or +1. The *_Key_* ones take two
// int indices into the key array stored by the running index sort; the
// *_Double_* ones take two doubles.
int Compare_Key_Ascending(const void* a, const void* b);
int Compare_Key_Descending(const void* a, const void* b);
int Compare_Int_Key_Ascending(const void* a, const void* b);
int Compare_Int_Key_Descending(const void* a, const void* b);
int Compare_Double_Ascending(const void* a, const void* b);
int Compare_Double_Descending(const void* a, const void* b);

// idx = 0 .. n-1 ordered by keys ascending; keys stay untouched.
void Sort_Index_By_Double(const double* keys, int* idx, int n);
// The same, ascending when ascending != 0, else descending.
void Sort_Index_By_Double_Dir(int n, const double* keys, int* idx, int ascending);
// The same with int keys compared exactly.
void Sort_Index_By_Int(int n, const int* keys, int* idx, int ascending);
// Sorts the values themselves.
void Sort_Doubles(int n, double* values, int ascending);
// Sorts the values and keeps the first and every value that differs from
// its sorted predecessor at the given decimals; the kept values are moved to
// the front and their number returned (0 for n < 1).
int Sort_Unique_Doubles(int n, double* values, int ascending, int decimals);
// Reorders the pairs (xs[i], ys[i]) by x; with by_second > 0 runs of equal x
// (at the given decimals) are ordered by y ascending.
void Sort_Pairs(int n, double* xs, int ascending, double* ys, int by_second,
                int decimals);

#endif
