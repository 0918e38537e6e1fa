#include "solver/femmemory.h"

#include "platform/varnwin.h"
#include "solver/femarena.h"
#include "solver/femdata.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long long budget = FEM_MEMORY_BUDGET;
long long total = 0;
int paging = 0;
int scratch_used = 0;
std::FILE* scratch = nullptr;
int scratch_mode = 0;    // 1 writing, 2 reading
int exit_hook_set = 0;
int nodes_paged_out = 0;
// Size of the scratch file written so far: the offset of the next node.
long long scratch_end = 0;
// First node in elimination order that a swap pass has not yet written:
// every node before it is paged out, so a pass starts here instead of at
// the first node. Without it a budget that the nodes in work alone exceed
// would rescan all paged-out nodes at every allocation.
int swap_resume = 0;

void Remove_Scratch_At_Exit()
{
    Fem_Remove_Scratch();
}

void Out_Of_Memory()
{
    Fem_Fatal("FEM: Speicher nicht ausreichend");
}

}  // namespace

long long Fem_Budget_From_Text(const char* text)
{
    if (!text)
        return FEM_MEMORY_BUDGET;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (errno == 0 && end != text && *end == '\0' && value > 0)
        return value;
    return FEM_MEMORY_BUDGET;
}

void Fem_Memory_Init()
{
    total = 0;
    paging = 0;
    nodes_paged_out = 0;
    budget = Fem_Budget_From_Text(NUVGetEnv(FEM_BUDGET_VARIABLE));
    if (!exit_hook_set) {
        std::atexit(Remove_Scratch_At_Exit);
        exit_hook_set = 1;
    }
}

long long Fem_Budget()
{
    return budget;
}

long long Fem_Memory_Total()
{
    return total;
}

namespace {

void* Accounted_Block(long long size, FEM_ARENA_STREAM stream, bool zero)
{
    if (size <= 0) {
        total += size;
        return nullptr;
    }
    if (static_cast<unsigned long long>(size) > SIZE_MAX)
        Out_Of_Memory();
    // The reduced nodes go out before the block is cut, so that the columns
    // they leave are the ones the new block reuses.
    if (total + size > budget)
        Swap_Out_Blocks();
    void* block = Fem_Arena_Alloc(static_cast<size_t>(size), stream, zero);
    if (!block)
        Out_Of_Memory();
    total += size;
    return block;
}

}  // namespace

void* Fem_Alloc(long long size)
{
    return Accounted_Block(size, FEM_ARENA_RECORDS, true);
}

double* Fem_Alloc_Column(long long count, int zero)
{
    return static_cast<double*>(Accounted_Block(count * static_cast<long long>(sizeof(double)), FEM_ARENA_COLUMNS,
                                                zero != 0));
}

void Fem_Free(void* block, long long size)
{
    if (!block)
        return;
    if (!Fem_Arena_Free(block))
        std::free(block);
    total -= size;
}

void Fem_Memory_Return()
{
    Fem_Arena_Return_Memory();
}

long long Fem_Memory_Left()
{
    return total > budget ? 0 : budget - total;
}

void Node_Add_Element(FEM_NODE* node, FEM_ELEMENT* element)
{
    if (node->element_count >= node->element_capacity) {
        int capacity = node->element_capacity + FEM_ELEMENT_LIST_STEP;
        auto* list = static_cast<FEM_ELEMENT**>(
            Fem_Alloc(static_cast<long long>(capacity) * sizeof(FEM_ELEMENT*)));
        if (node->element_count > 0)
            std::memcpy(list, node->elements, node->element_count * sizeof(FEM_ELEMENT*));
        Fem_Free(node->elements, static_cast<long long>(node->element_capacity) * sizeof(FEM_ELEMENT*));
        node->elements = list;
        node->element_capacity = capacity;
    }
    node->elements[node->element_count++] = element;
}

void Fem_Set_Paging(int on)
{
    if (on && !paging)
        swap_resume = 0;
    paging = on;
}

int Fem_Nodes_Paged_Out()
{
    return nodes_paged_out;
}

int Fem_Scratch_Used()
{
    return scratch_used;
}

void Swap_Out_Blocks()
{
    if (!paging || !fem.order)
        return;
    if (!scratch) {
        scratch = std::fopen(FEM_SCRATCH_NAME, "wb");
        if (!scratch)
            Fem_Fatal("FEM: Auslagerungsdatei FEM.OOC kann nicht angelegt werden");
        scratch_mode = 1;
        scratch_used = 1;
        scratch_end = 0;
    }
    if (scratch_mode != 1)
        return;
    // The stream stays at the end of the file while it is written, and it
    // is flushed once, when it is closed after the elimination: nothing is
    // read back before that.
    for (int k = swap_resume; k < fem.node_count; ++k) {
        FEM_NODE* node = fem.order[k];
        if (node->state == 0)
            break;
        if (node->state != 2)
            continue;
        node->file_offset = scratch_end;
        for (int d = 0; d < FEM_DOF; ++d) {
            size_t count = static_cast<size_t>(node->column_length - d);
            if (std::fwrite(node->column[d], sizeof(double), count, scratch) != count)
                Fem_Fatal("FEM: Auslagerungsdatei FEM.OOC kann nicht geschrieben werden");
            scratch_end += static_cast<long long>(count * sizeof(double));
            Fem_Free(node->column[d], static_cast<long long>(count) * sizeof(double));
            node->column[d] = nullptr;
        }
        node->state = 3;
        ++nodes_paged_out;
    }
    while (swap_resume < fem.node_count && fem.order[swap_resume]->state == 3)
        ++swap_resume;
}

namespace {

// Closes the scratch file; with check set, a file that was being written
// and cannot be flushed or closed ends the run.
void Close_Scratch(bool check)
{
    if (scratch) {
        // A file that could not be written out in full would be read back
        // as columns of the wrong values.
        const bool written = scratch_mode != 1 || std::fflush(scratch) == 0;
        const bool closed = std::fclose(scratch) == 0;
        scratch = nullptr;
        const int mode = scratch_mode;
        scratch_mode = 0;
        if (check && mode == 1 && (!written || !closed))
            Fem_Fatal("FEM: Auslagerungsdatei FEM.OOC kann nicht geschrieben werden");
    }
}

}  // namespace

void Fem_Close_Scratch()
{
    Close_Scratch(true);
}

namespace {

int Reload_One(FEM_NODE* node)
{
    if (std::fseek(scratch, static_cast<long>(node->file_offset), SEEK_SET) != 0)
        return 0;
    for (int d = 0; d < FEM_DOF; ++d) {
        size_t count = static_cast<size_t>(node->column_length - d);
        // Every value is read from the file: no zeroing.
        double* column = Fem_Alloc_Column(static_cast<long long>(count), 0);
        node->column[d] = column;
        if (std::fread(column, sizeof(double), count, scratch) != count)
            return 0;
    }
    node->state = 2;
    return 1;
}

}  // namespace

int Fem_Reload_Nodes(int k)
{
    if (k < 0 || k >= fem.node_count || fem.order[k]->state != 3)
        return 1;
    long long left = Fem_Memory_Left();
    if (!scratch || scratch_mode != 2) {
        Fem_Close_Scratch();
        scratch = std::fopen(FEM_SCRATCH_NAME, "rb");
        if (!scratch)
            return 0;
        scratch_mode = 2;
    }
    // The node that owns the next equation is always read, whatever the
    // budget says: its columns are needed now. Further nodes below it follow
    // while their columns fit into what is left of the budget.
    for (int j = k; j >= 0; --j) {
        FEM_NODE* node = fem.order[j];
        if (node->state != 3)
            break;
        long long bytes = (3LL * node->column_length - 3) * static_cast<long long>(sizeof(double));
        if (j != k && bytes > left)
            break;
        if (!Reload_One(node))
            return 0;
        left -= bytes;
    }
    return 1;
}

void Fem_Remove_Scratch()
{
    Close_Scratch(false);
    std::remove(FEM_SCRATCH_NAME);
    scratch_used = 0;
}

void Fem_Fatal(const char* message)
{
    if (message && *message)
        PrintMessage(message);
    // The atexit hook removes the scratch file; a partial result file never
    // exists under the result name (it is written under a temporary name).
    std::exit(0);
}
