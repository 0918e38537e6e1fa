#include "solver/femmemory.h"

#include "platform/dateigrund.h"
#include "platform/einstellung.h"
#include "platform/varnwin.h"
#include "solver/femarena.h"
#include "solver/femdata.h"
#include "solver/femrun.h"
#include "solver/textio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long long budget = FEM_MEMORY_BUDGET;
long long total = 0;
int paging = 0;
int scratch_used = 0;
// The run's own scratch file, open for writing and reading from its
// creation to its removal: the columns are read back through the same
// stream, so a file that another run put under the same name is never read.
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

// The files this process created and must take away when it is ended: the
// path is fixed before the file exists and the identity (device, inode) is
// taken from the open file, so that the removal, also from a signal
// handler, touches only the file this run made and never one that another
// run created under the same name after ours was gone.
struct OWN_FILE {
    char path[FEM_NAME_SIZE] = "";
    dev_t device = 0;
    ino_t inode = 0;
    volatile std::sig_atomic_t set = 0;
};
OWN_FILE own_files[FEM_OWN_FILE_COUNT];

// Async-signal-safe: stat and unlink only.
void Unlink_If_Own(OWN_FILE& f)
{
    if (!f.set)
        return;
    f.set = 0;
    struct stat st;
    if (::stat(f.path, &st) == 0 && st.st_dev == f.device && st.st_ino == f.inode)
        ::unlink(f.path);
}

void On_Termination(int signal_number)
{
    for (OWN_FILE& f : own_files)
        Unlink_If_Own(f);
    // The handler was reset on entry: the signal ends the process as it
    // would have without one, and the parent sees which signal it was.
    std::raise(signal_number);
}

void Scratch_Fatal(const char* what, int error)
{
    char text[FEM_NAME_SIZE + 200];
    std::snprintf(text, sizeof text, "FEM: Auslagerungsdatei %s kann nicht %s werden: %s", Fem_Scratch_Name(), what,
                  Fem_File_Reason(error, std::strcmp(what, "gelesen") != 0));
    Fem_Fatal(text);
}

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
    long long value = 0;
    switch (Einstellung_Ganzzahl(text, 1, LLONG_MAX, &value)) {
    case EINSTELLUNG_FEHLT:
        return FEM_MEMORY_BUDGET;
    case EINSTELLUNG_GUELTIG:
        return value;
    default:
        return FEM_BUDGET_INVALID;
    }
}

int Fem_Check_Budget_Setting()
{
    const char* text = NUVGetEnv(FEM_BUDGET_VARIABLE);
    if (Fem_Budget_From_Text(text) != FEM_BUDGET_INVALID)
        return 1;
    Fem_Console("plavex: %s = \"%s\" ist ung\x81ltig: erwartet wird eine ganze Zahl von Bytes gr\x94\xE1" "er 0 "
                "(ohne Einheit). Die Berechnung wird nicht ausgef\x81hrt.",
                FEM_BUDGET_VARIABLE, text);
    return 0;
}

const char* Fem_Scratch_Name()
{
    return own_files[FEM_OWN_SCRATCH].path;
}

void Fem_Own_File(int slot, const char* path, int descriptor)
{
    if (slot < 0 || slot >= FEM_OWN_FILE_COUNT)
        return;
    OWN_FILE& f = own_files[slot];
    f.set = 0;
    struct stat st;
    if (!path || std::strlen(path) >= sizeof f.path || ::fstat(descriptor, &st) != 0)
        return;
    if (path != f.path)
        std::memcpy(f.path, path, std::strlen(path) + 1);
    f.device = st.st_dev;
    f.inode = st.st_ino;
    f.set = 1;
}

void Fem_Own_File_Done(int slot, int remove)
{
    if (slot < 0 || slot >= FEM_OWN_FILE_COUNT)
        return;
    if (remove)
        Unlink_If_Own(own_files[slot]);
    own_files[slot].set = 0;
}

void Fem_Install_Termination_Cleanup()
{
    struct sigaction action {};
    action.sa_handler = On_Termination;
    sigemptyset(&action.sa_mask);
    // Reset on entry, so that the raise in the handler ends the process.
    action.sa_flags = SA_RESETHAND;
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(s, &action, nullptr);
}

void Fem_Memory_Init()
{
    total = 0;
    paging = 0;
    nodes_paged_out = 0;
    budget = Fem_Budget_From_Text(NUVGetEnv(FEM_BUDGET_VARIABLE));
    // A budget text that is not a byte count was refused at the start of
    // the program; a run inside a test process takes the default.
    if (budget <= 0)
        budget = FEM_MEMORY_BUDGET;
    // Each run pages into a file of its own beside its exchange files: two
    // plates of one folder calculated at once never share one.
    if (!Replace_Extension(fem_net_name, FEM_SCRATCH_EXTENSION, own_files[FEM_OWN_SCRATCH].path,
                           FEM_NAME_SIZE))
        own_files[FEM_OWN_SCRATCH].path[0] = '\0';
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
        const char* name = Fem_Scratch_Name();
        if (!name[0])
            Scratch_Fatal("angelegt", ENAMETOOLONG);
        // Created new, for this user alone: a file of that name that is
        // already there (another run, a link) is never written into.
        const int fd = ::open(name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            Scratch_Fatal("angelegt", errno);
        Fem_Own_File(FEM_OWN_SCRATCH, name, fd);
        scratch = ::fdopen(fd, "w+b");
        if (!scratch) {
            const int error = errno;
            ::close(fd);
            Fem_Own_File_Done(FEM_OWN_SCRATCH, 1);
            Scratch_Fatal("angelegt", error);
        }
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
            errno = 0;
            if (std::fwrite(node->column[d], sizeof(double), count, scratch) != count)
                Scratch_Fatal("geschrieben", errno);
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

// Ends the writing of the scratch file: everything written goes out to the
// file now, before anything is read back. A file that cannot take all
// columns would be read back as columns of the wrong values: the run ends.
void Finish_Writing()
{
    if (!scratch || scratch_mode != 1)
        return;
    errno = 0;
    if (std::fflush(scratch) != 0)
        Scratch_Fatal("geschrieben", errno);
    scratch_mode = 2;
}

// Closes the stream; the file stays on disk.
void Close_Scratch()
{
    if (scratch) {
        std::fclose(scratch);
        scratch = nullptr;
    }
    scratch_mode = 0;
}

}  // namespace

void Fem_Close_Scratch()
{
    Finish_Writing();
}

namespace {

// 1, or 0 with the system's error code in *error (0 for a file that ends
// before the node's columns).
int Reload_One(FEM_NODE* node, int* error)
{
    errno = 0;
    if (std::fseek(scratch, static_cast<long>(node->file_offset), SEEK_SET) != 0) {
        *error = errno;
        return 0;
    }
    for (int d = 0; d < FEM_DOF; ++d) {
        size_t count = static_cast<size_t>(node->column_length - d);
        // Every value is read from the file: no zeroing.
        double* column = Fem_Alloc_Column(static_cast<long long>(count), 0);
        node->column[d] = column;
        errno = 0;
        if (std::fread(column, sizeof(double), count, scratch) != count) {
            *error = std::ferror(scratch) ? errno : 0;
            return 0;
        }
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
    // Only the stream this run wrote holds its columns.
    if (!scratch) {
        Fem_Console("FEM: Auslagerungsdatei %s kann nicht gelesen werden: %s", Fem_Scratch_Name(),
                    Fem_File_Reason(ENOENT, 0));
        return 0;
    }
    Finish_Writing();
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
        int error = 0;
        if (!Reload_One(node, &error)) {
            Fem_Console("FEM: Auslagerungsdatei %s kann nicht gelesen werden: %s", Fem_Scratch_Name(),
                        Fem_File_Reason(error, 0));
            return 0;
        }
        left -= bytes;
    }
    return 1;
}

void Fem_Remove_Scratch()
{
    Close_Scratch();
    Fem_Own_File_Done(FEM_OWN_SCRATCH, 1);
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
