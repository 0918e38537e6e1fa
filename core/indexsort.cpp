#include "core/indexsort.h"

#include <climits>
#include <cmath>
#include <vector>

#include "core/numhelp.h"
#include "core/ttool.h"

namespace {

// Key arrays of the running index sort, read by the index comparators.
const double* double_keys = nullptr;
const int* int_keys = nullptr;

using Comparator = int (*)(const void*, const void*);

// Bottom-up merge sort. The double comparators call keys closer than 1e-5
// equal, which is not transitive (a ~ b and b ~ c while a < c); quicksort
// and introsort implementations may step outside the array with such a
// comparator, a merge touches only the two runs it merges.
template <typename T>
void Merge_Sort(T* data, int n, Comparator compare) {
    if (data == nullptr || n < 2) return;
    std::vector<T> buffer(static_cast<size_t>(n));
    T* from = data;
    T* to = buffer.data();
    for (int width = 1; width < n; width *= 2) {
        for (int left = 0; left < n; left += 2 * width) {
            const int mid = left + width < n ? left + width : n;
            const int right = left + 2 * width < n ? left + 2 * width : n;
            int i = left, j = mid, k = left;
            while (i < mid && j < right) {
                // Take from the right run only when it sorts strictly first.
                if (compare(&from[j], &from[i]) < 0)
                    to[k++] = from[j++];
                else
                    to[k++] = from[i++];
            }
            while (i < mid) to[k++] = from[i++];
            while (j < right) to[k++] = from[j++];
        }
        T* t = from;
        from = to;
        to = t;
    }
    if (from != data)
        for (int i = 0; i < n; ++i) data[i] = from[i];
}

int Compare_Doubles_Within(double a, double b) {
    const double d = a - b;
    if (std::fabs(d) < INDEXSORT_KEY_EPS) return 0;
    return d > 0.0 ? 1 : -1;
}

int Compare_Ints(int a, int b) {
    if (a == b) return 0;
    return a > b ? 1 : -1;
}

void Fill_Identity(int* idx, int n) {
    for (int i = 0; i < n; ++i) idx[i] = i;
}

}  // namespace

int Compare_Key_Ascending(const void* a, const void* b) {
    const int i = *static_cast<const int*>(a);
    const int j = *static_cast<const int*>(b);
    return Compare_Doubles_Within(double_keys[i], double_keys[j]);
}

int Compare_Key_Descending(const void* a, const void* b) {
    return -Compare_Key_Ascending(a, b);
}

int Compare_Int_Key_Ascending(const void* a, const void* b) {
    const int i = *static_cast<const int*>(a);
    const int j = *static_cast<const int*>(b);
    return Compare_Ints(int_keys[i], int_keys[j]);
}

int Compare_Int_Key_Descending(const void* a, const void* b) {
    return -Compare_Int_Key_Ascending(a, b);
}

int Compare_Double_Ascending(const void* a, const void* b) {
    return Compare_Doubles_Within(*static_cast<const double*>(a),
                                  *static_cast<const double*>(b));
}

int Compare_Double_Descending(const void* a, const void* b) {
    return -Compare_Double_Ascending(a, b);
}

void Sort_Index_By_Double(const double* keys, int* idx, int n) {
    Sort_Index_By_Double_Dir(n, keys, idx, 1);
}

void Sort_Index_By_Double_Dir(int n, const double* keys, int* idx, int ascending) {
    if (idx == nullptr || n < 1) return;
    Fill_Identity(idx, n);
    if (keys == nullptr) return;
    double_keys = keys;
    Merge_Sort(idx, n, ascending ? Compare_Key_Ascending : Compare_Key_Descending);
}

void Sort_Index_By_Int(int n, const int* keys, int* idx, int ascending) {
    if (idx == nullptr || n < 1) return;
    Fill_Identity(idx, n);
    if (keys == nullptr) return;
    int_keys = keys;
    Merge_Sort(idx, n, ascending ? Compare_Int_Key_Ascending : Compare_Int_Key_Descending);
}

void Sort_Doubles(int n, double* values, int ascending) {
    Merge_Sort(values, n, ascending ? Compare_Double_Ascending : Compare_Double_Descending);
}

int Sort_Unique_Doubles(int n, double* values, int ascending, int decimals) {
    if (values == nullptr || n < 1) return 0;
    Sort_Doubles(n, values, ascending);
    // Each value is compared with its sorted predecessor, not with the last
    // kept one: a slow drift of small steps keeps every step's end.
    const std::vector<double> sorted(values, values + n);
    int kept = 1;
    for (int i = 1; i < n; ++i) {
        if (Round_To_Decimals(std::fabs(sorted[i] - sorted[i - 1]), decimals) != 0.0)
            values[kept++] = sorted[i];
    }
    return kept;
}

void Sort_Pairs(int n, double* xs, int ascending, double* ys, int by_second,
                int decimals) {
    if (n < 1 || xs == nullptr) return;
    // The counted allocator takes an int size.
    if (n > INT_MAX / static_cast<int>(sizeof(double))) return;
    const int bytes = n * static_cast<int>(sizeof(double));
    double* x_copy = static_cast<double*>(Tool_Realloc(nullptr, bytes, 0));
    double* y_copy = static_cast<double*>(Tool_Realloc(nullptr, bytes, 0));
    int* idx = static_cast<int*>(Tool_Realloc(nullptr, n * static_cast<int>(sizeof(int)), 0));
    for (int i = 0; i < n; ++i) {
        x_copy[i] = xs[i];
        y_copy[i] = ys ? ys[i] : 0.0;
    }
    Sort_Index_By_Double_Dir(n, x_copy, idx, ascending);

    if (by_second > 0 && n > 1 && ys != nullptr) {
        int c = 0;
        while (c < n - 1) {
            // A run: neighbours whose x agree at the given decimals.
            int e = c;
            while (e + 1 < n &&
                   Round_To_Decimals(std::fabs(x_copy[idx[e + 1]] - x_copy[idx[e]]),
                                     decimals) == 0.0)
                ++e;
            const int k = e - c + 1;
            if (k == 1) {
                ++c;
                continue;
            }
            // Order the run by y, always ascending, through a work array of
            // its y values and an index over the run.
            double* run_y = static_cast<double*>(
                Tool_Realloc(nullptr, k * static_cast<int>(sizeof(double)), 0));
            int* run_idx = static_cast<int*>(
                Tool_Realloc(nullptr, k * static_cast<int>(sizeof(int)), 0));
            int* run_old = static_cast<int*>(
                Tool_Realloc(nullptr, k * static_cast<int>(sizeof(int)), 0));
            for (int m = 0; m < k; ++m) {
                run_old[m] = idx[c + m];
                run_y[m] = y_copy[run_old[m]];
            }
            Sort_Index_By_Double_Dir(k, run_y, run_idx, 1);
            for (int m = 0; m < k; ++m) idx[c + m] = run_old[run_idx[m]];
            Tool_Free(&run_y);
            Tool_Free(&run_idx);
            Tool_Free(&run_old);
            // The run's last place starts the next run.
            c = e;
        }
    }

    for (int i = 0; i < n; ++i) {
        xs[i] = x_copy[idx[i]];
        if (ys) ys[i] = y_copy[idx[i]];
    }
    Tool_Free(&x_copy);
    Tool_Free(&y_copy);
    Tool_Free(&idx);
}
