#include "core/ttool.h"

#include "core/indexsort.h"
#include "core/memfacade.h"
#include "core/message.h"
#include "core/numhelp.h"
#include "platform/varnwin.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

// ---------------------------------------------------------------------------
// Counted allocator.

namespace {

int live_blocks = 0;
int safety_bytes = 0;

[[noreturn]] void out_of_memory()
{
    Message_Printf("%s", TOOL_NO_MEMORY_TEXT);
    std::exit(0);
}

}  // namespace

void* Tool_Realloc(void* block, int size, int zero_fill)
{
    if (!block)
        ++live_blocks;
    long long total = static_cast<long long>(size) + safety_bytes;
    if (total == 0)
        return nullptr;
    // A negative size or one that overflows the facade's int is a request
    // no heap can serve: it ends the run like an exhausted heap.
    if (total < 0 || total > INT_MAX)
        out_of_memory();
    void* result = MEM_REALLOC(block, static_cast<int>(total));
    if (!result)
        out_of_memory();
    if (zero_fill)
        std::memset(result, 0, static_cast<size_t>(total));
    return result;
}

void* Tool_Calloc(int size)
{
    long long total = static_cast<long long>(size) + safety_bytes;
    if (total < 0 || total > INT_MAX)
        out_of_memory();
    void* result = MEM_CALLOC(1, static_cast<int>(total));
    if (!result && total > 0)
        out_of_memory();
    ++live_blocks;
    return result;
}

double** Tool_Alloc_2D(double** block, int rows, int columns)
{
    if (rows < 1 || columns < 1)
        return nullptr;
    // The row pointers come first; their part is rounded up to whole doubles
    // so that the rows are aligned for doubles on every word size.
    long long pointer_bytes = static_cast<long long>(rows) * static_cast<long long>(sizeof(double*));
    pointer_bytes = (pointer_bytes + sizeof(double) - 1) / sizeof(double) * sizeof(double);
    long long data_bytes = static_cast<long long>(rows) * columns * static_cast<long long>(sizeof(double));
    long long total = pointer_bytes + data_bytes;
    if (total > INT_MAX)
        out_of_memory();
    void* raw = Tool_Realloc(block, static_cast<int>(total), 0);
    double** table = static_cast<double**>(raw);
    double* data = reinterpret_cast<double*>(static_cast<char*>(raw) + pointer_bytes);
    for (int i = 0; i < rows; ++i)
        table[i] = data + static_cast<long long>(i) * columns;
    return table;
}

double* Copy_Double_Array(int count, double** array, const double* source)
{
    if (!array)
        return nullptr;
    long long bytes = count < 1 ? 0 : static_cast<long long>(count) * static_cast<long long>(sizeof(double));
    if (bytes > INT_MAX)
        out_of_memory();
    void* block = Tool_Realloc(*array, static_cast<int>(bytes), 0);
    // Without safety bytes a count below 1 leaves nothing to allocate; the
    // old block then stays the caller's, so it is neither lost nor freed
    // twice.
    if (!block)
        return *array;
    *array = static_cast<double*>(block);
    if (count > 0 && source)
        std::memcpy(*array, source, static_cast<size_t>(bytes));
    return *array;
}

char* Tool_Strdup(const char* text)
{
    ++live_blocks;
    return MEM_STRDUP(text);
}

void Tool_Release_Block(void* block)
{
    if (!block)
        return;
    MEM_FREE(block);
    --live_blocks;
}

void Check_Alloc_Or_Exit(int flag)
{
    if (flag == 0)
        out_of_memory();
}

void Check_Alloc_Or_Exit(const void* pointer)
{
    if (!pointer)
        out_of_memory();
}

void Abort_Out_Of_Memory()
{
    PrintMessage("Die Aktion erfordert eine Speicherkapazit\x84t, die");
    PrintMessage("vom Rechner zur Zeit nicht zur Verf\x81gung gestellt");
    PrintMessage("wird. Die Sitzung mu\xE1 leider abgebrochen werden.");
    std::exit(0);
}

void Tool_Reset_Block_Count()
{
    live_blocks = 0;
}

int Tool_Block_Count()
{
    return live_blocks;
}

int Tool_Set_Safety_Bytes(int n)
{
    safety_bytes = n > 0 ? n : 0;
    return safety_bytes;
}

// ---------------------------------------------------------------------------
// Output primitive and strings.

int List_Printf(FILE* file, const char* format, ...)
{
    if (!file || !format)
        return 0;
    va_list args;
    va_start(args, format);
    int n = std::vfprintf(file, format, args);
    va_end(args);
    return n;
}

char* Copy_String_Bounded(char* destination, const char* source, int n)
{
    if (!destination || !source || n < 1)
        return destination;
    // strncpy pads with zero bytes up to n - 1; the last byte always ends
    // the text.
    std::strncpy(destination, source, static_cast<size_t>(n - 1));
    destination[n - 1] = '\0';
    return destination;
}

int Clear_Trailing_Blanks(char* text)
{
    if (!text)
        return 0;
    int i = static_cast<int>(std::strlen(text)) - 1;
    for (; i >= 0; --i) {
        if (text[i] == ' ')
            text[i] = '\0';
        else if (text[i] != '\n' && text[i] != '\0')
            break;
    }
    return i;
}

// ---------------------------------------------------------------------------
// Debug channel and run-time measurement.

namespace {

int debug_on = 1;
int timing_on = 0;
bool timers_cleared = false;
std::array<long long, TOOL_TIMER_COUNT> start_ticks{};
std::array<long long, TOOL_TIMER_COUNT> stop_ticks{};
long long (*timing_clock)() = nullptr;

long long now_ms()
{
    if (timing_clock)
        return timing_clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void Debug_Enable(int flag)
{
    debug_on = flag;
}

int Debug_Printf(const char* format, ...)
{
    if (!debug_on || !format)
        return 0;
    va_list args;
    va_start(args, format);
    int n = std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
    return n;
}

void Timing_Enable(int on)
{
    if (on)
        Debug_Printf("\n>> Rechenzeitmessung aktiviert\n");
    else if (timing_on)
        Debug_Printf("\n>> Rechenzeitmessung deaktiviert\n");
    timing_on = on;
}

void Timing_Start(int i)
{
    if (!timing_on || i < 0 || i >= TOOL_TIMER_COUNT)
        return;
    if (!timers_cleared) {
        start_ticks.fill(0);
        timers_cleared = true;
    }
    start_ticks[static_cast<size_t>(i)] = now_ms();
}

void Timing_Stop_Print(int i, const char* label)
{
    if (!timing_on || i < 0 || i >= TOOL_TIMER_COUNT)
        return;
    size_t k = static_cast<size_t>(i);
    stop_ticks[k] = now_ms();
    double seconds = static_cast<double>(stop_ticks[k] - start_ticks[k]) * 0.001;
    if (label)
        Debug_Printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", i, seconds, label);
    else
        Debug_Printf(">> Rechenzeit %2d: %10.2f sec\n", i, seconds);
}

void Timing_Set_Clock(long long (*clock_ms)())
{
    timing_clock = clock_ms;
}

// ---------------------------------------------------------------------------
// Text replacement in a file.

namespace {

// Reads the next piece of a line: up to and including its line feed, at
// most REPLACE_LINE_CHARS bytes. Zero bytes in the file are kept. False at
// the end of the file.
bool read_piece(FILE* in, std::string& piece)
{
    piece.clear();
    int c;
    while (piece.size() < static_cast<size_t>(REPLACE_LINE_CHARS) && (c = std::fgetc(in)) != EOF) {
        piece.push_back(static_cast<char>(c));
        if (c == '\n')
            break;
    }
    return !piece.empty();
}

}  // namespace

int Replace_In_File(const char* path, const char* pattern, const char* text)
{
    if (!path || !*path || !pattern)
        return 0;
    FILE* in = std::fopen(path, "rb");
    if (!in)
        return 0;

    // The copy "_<name>" sits in the folder of the original, so that the
    // final rename stays on one file system and replaces the original in one
    // step.
    std::string target(path);
    size_t slash = target.rfind('/');
    size_t name_at = slash == std::string::npos ? 0 : slash + 1;
    std::string temp = target.substr(0, name_at) + "_" + target.substr(name_at);
    FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) {
        std::fclose(in);
        return 0;
    }

    const std::string what(pattern);
    const std::string with(text ? text : "");
    int count = 0;
    bool ok = true;
    std::string piece;
    while (read_piece(in, piece)) {
        if (!what.empty()) {
            for (size_t at = piece.find(what); at != std::string::npos;
                 at = piece.find(what, at + with.size())) {
                piece.replace(at, what.size(), with);
                ++count;
            }
        }
        if (std::fwrite(piece.data(), 1, piece.size(), out) != piece.size()) {
            ok = false;
            break;
        }
    }
    if (std::ferror(in))
        ok = false;
    std::fclose(in);

    struct stat st;
    if (ok && ::stat(path, &st) == 0)
        ::chmod(temp.c_str(), st.st_mode & 07777);
    if (std::fclose(out) != 0)
        ok = false;
    // Only a complete copy replaces the original; otherwise the original
    // stays as it was and the copy goes.
    if (!ok || std::rename(temp.c_str(), path) != 0) {
        std::remove(temp.c_str());
        return 0;
    }
    return count;
}

// ---------------------------------------------------------------------------
// Sometimes-callbacks of the property sheets.

namespace {

int* sometimes = nullptr;
int sometimes_count = 0;
int sometimes_capacity = 0;
int sometimes_active = 0;

int sometimes_top()
{
    return sometimes_count >= 1 ? sometimes[sometimes_count - 1] : 0;
}

}  // namespace

void Push_Sometimes_Func(int handle)
{
    if (sometimes_count >= sometimes_capacity) {
        int capacity = sometimes_capacity + SOMETIMES_GROWTH;
        sometimes = static_cast<int*>(
            Tool_Realloc(sometimes, capacity * static_cast<int>(sizeof(int)), 0));
        sometimes_capacity = capacity;
    }
    sometimes[sometimes_count++] = handle;
    sometimes_active = 1;
    Set_CallSometimesFunc_to_PS(handle);
}

void Pop_Sometimes_Func()
{
    sometimes_active = 1;
    if (sometimes_count > 0)
        --sometimes_count;
    Set_CallSometimesFunc_to_PS(sometimes_top());
}

void Suspend_Sometimes_Func()
{
    sometimes_active = 0;
    Set_CallSometimesFunc_to_PS(0);
}

void Resume_Sometimes_Func()
{
    sometimes_active = 1;
    Set_CallSometimesFunc_to_PS(sometimes_top());
}

void Clear_Sometimes_Funcs()
{
    sometimes_count = 0;
    Set_CallSometimesFunc_to_PS(0);
}

// ---------------------------------------------------------------------------
// Table interpolation.

double Interpolate_Table(int n, const double* x_values, const double* y_values, double x)
{
    if (n < 1 || !x_values || !y_values)
        return 0.0;
    if (n == 1)
        return y_values[0];

    int* idx = static_cast<int*>(Tool_Realloc(nullptr, n * static_cast<int>(sizeof(int)), 0));
    Sort_Index_By_Double(x_values, idx, n);

    // The sort is not stable: points whose x agree to 4 decimals are put
    // back into the order of the table, so that a jump in the table (two
    // points at one x) is passed in the order the engineer wrote it.
    for (int j = 0; j + 1 < n; ++j) {
        double gap = std::fabs(x_values[idx[j]] - x_values[idx[j + 1]]);
        if (Round_To_Decimals(gap, 4) == 0.0 && idx[j] > idx[j + 1]) {
            int t = idx[j];
            idx[j] = idx[j + 1];
            idx[j + 1] = t;
        }
    }

    // Interval: below the table the first two points, above it the last two
    // (linear extrapolation), inside the first pair that encloses x.
    int lower = n - 2;
    if (x <= x_values[idx[0]]) {
        lower = 0;
    } else {
        for (int j = 0; j + 1 < n; ++j) {
            if (x_values[idx[j]] <= x && x <= x_values[idx[j + 1]]) {
                lower = j;
                break;
            }
        }
    }
    double x1 = x_values[idx[lower]], y1 = y_values[idx[lower]];
    double x2 = x_values[idx[lower + 1]], y2 = y_values[idx[lower + 1]];
    Tool_Free(&idx);

    if (x1 != x2)
        return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    if (y1 == y2)
        return y2;
    // A vertical step: the value is unbounded in the direction of x.
    return x >= 0 ? INTERPOLATE_VERTICAL : -INTERPOLATE_VERTICAL;
}

// ---------------------------------------------------------------------------
// Installation check of the cross-section program.

int Cross_Section_Program_Present()
{
    static bool tested = false;
    static int present = 0;
    if (tested)
        return present;
    tested = true;
    const char* exec = NUVGetEnv("EXEC");
    if (!exec || !*exec)
        return present;
    std::string file = NUV_Path(exec, "\\7R-ZELO\\Z.uda");
    present = ::access(file.c_str(), F_OK) == 0 ? 1 : 0;
    return present;
}
