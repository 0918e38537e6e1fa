// Tracked allocation, the node and element lists with their patches, and the
// release of all mesh records.

#include "solver/mesh/meshgen.h"

#include "core/memfacade.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define MESH_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define MESH_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define MESH_POISON(p, n) ((void)(p), (void)(n))
#define MESH_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

MESH_STATE Mesh;
int Mesh_Error_Flag = 0;
int Mesh_Log_Level = 0;
std::FILE* Mesh_Log = nullptr;
void (*Mesh_Area_Hook)(AREA* area, int attempt) = nullptr;

namespace {

// The records the front makes and drops by the ten thousand (front nodes,
// mesh nodes with their first patch, elements) come from pools of their
// size: cut from chunks, a dropped record goes to its pool's free list and
// is the next one handed out. The C library's calloc and free per record
// cost the mesher more than its geometry did. Blocks of other sizes go to
// the C library as before.
constexpr size_t POOL_CHUNK = size_t(256) << 10;

struct Pool_Chunk {
    char* begin;
    char* end;
    int pool;
};

struct Record_Pool {
    size_t size = 0;
    void* free_list = nullptr;
    char* cursor = nullptr;
    char* limit = nullptr;
};

struct Record_Pools {
    Record_Pool pools[4];
    int count = 0;
    std::vector<Pool_Chunk> chunks;   // by address
};

// Lives until the process ends, like the records cut from it.
Record_Pools& record_pools = *new Record_Pools;

Record_Pool* Pool_For(size_t size)
{
    Record_Pools& r = record_pools;
    if (r.count == 0) {
        const size_t sizes[] = {sizeof(PLYNOD), sizeof(NODE), sizeof(ELEMENT), MESH_PATCH_START * sizeof(ELEMENT*)};
        for (size_t s : sizes) {
            bool known = false;
            for (int i = 0; i < r.count; ++i)
                known = known || r.pools[i].size == s;
            if (!known)
                r.pools[r.count++].size = s;
        }
    }
    for (int i = 0; i < r.count; ++i)
        if (r.pools[i].size == size)
            return &r.pools[i];
    return nullptr;
}

void* Pool_Take(Record_Pool* pool)
{
    void* block = pool->free_list;
    if (block) {
        MESH_UNPOISON(block, pool->size);
        pool->free_list = *static_cast<void**>(block);
    } else {
        // Records of one pool lie a multiple of 16 bytes apart, each on an
        // alignment that suits any of them.
        const size_t step = (pool->size + 15) / 16 * 16;
        if (!pool->cursor || pool->cursor + step > pool->limit) {
            char* chunk = static_cast<char*>(std::malloc(POOL_CHUNK));
            if (!chunk)
                return nullptr;
            MESH_POISON(chunk, POOL_CHUNK);
            Pool_Chunk c{chunk, chunk + POOL_CHUNK, static_cast<int>(pool - record_pools.pools)};
            auto& chunks = record_pools.chunks;
            chunks.insert(std::upper_bound(chunks.begin(), chunks.end(), c,
                                           [](const Pool_Chunk& a, const Pool_Chunk& b) { return a.begin < b.begin; }),
                          c);
            pool->cursor = chunk;
            pool->limit = chunk + POOL_CHUNK;
        }
        block = pool->cursor;
        pool->cursor += step;
        MESH_UNPOISON(block, pool->size);
    }
    std::memset(block, 0, pool->size);
    return block;
}

// The pool a block was cut from, or null for a block of the C library.
Record_Pool* Pool_Of(void* block)
{
    const auto& chunks = record_pools.chunks;
    char* p = static_cast<char*>(block);
    auto it = std::upper_bound(chunks.begin(), chunks.end(), p,
                               [](const char* x, const Pool_Chunk& c) { return x < c.begin; });
    if (it == chunks.begin())
        return nullptr;
    --it;
    return p < it->end ? &record_pools.pools[it->pool] : nullptr;
}

void Account(const char* tag, long long size)
{
    if (Mesh_Log && tag && size != 0)
        std::fprintf(Mesh_Log, "%s %lld [%lld->%lld]\n", tag, size, Mesh.memory, Mesh.memory + size);
    Mesh.memory += size;
}

}  // namespace

void* Mesh_Alloc(const char* tag, long long size)
{
    if (size <= 0) {
        Account(tag, size);
        return nullptr;
    }
    if (size > 0x7fffffffLL)
        std::exit(0);
    Record_Pool* pool = Pool_For(static_cast<size_t>(size));
    void* block = pool ? Pool_Take(pool) : Mem_Calloc(__FILE__, __LINE__, "null", 1, static_cast<int>(size));
    if (!block)
        std::exit(0);
    Account(tag, size);
    return block;
}

void Mesh_Release(const char* tag, void* block, long long size)
{
    if (!block)
        return;
    if (Record_Pool* pool = Pool_Of(block)) {
        *static_cast<void**>(block) = pool->free_list;
        pool->free_list = block;
        MESH_POISON(block, pool->size);
    } else {
        Mem_Free(__FILE__, __LINE__, "null", block);
    }
    Account(tag, -size);
}

NODE* New_Node()
{
    NODE* n = new (Mesh_Alloc("NODE", sizeof(NODE))) NODE{};
    n->patch_capacity = MESH_PATCH_START;
    n->patch = static_cast<ELEMENT**>(Mesh_Alloc("NODE->patch", MESH_PATCH_START * sizeof(ELEMENT*)));
    n->prev = Mesh.node_tail;
    if (Mesh.node_tail)
        Mesh.node_tail->next = n;
    else
        Mesh.node_head = n;
    Mesh.node_tail = n;
    ++Mesh.node_count;
    return n;
}

ELEMENT* New_Element()
{
    ELEMENT* e = new (Mesh_Alloc("ELEMENT", sizeof(ELEMENT))) ELEMENT{};
    e->prev = Mesh.element_tail;
    if (Mesh.element_tail)
        Mesh.element_tail->next = e;
    else
        Mesh.element_head = e;
    Mesh.element_tail = e;
    ++Mesh.element_count;
    return e;
}

void Remove_Node(NODE* node)
{
    if (!node)
        return;
    if (node->prev)
        node->prev->next = node->next;
    else
        Mesh.node_head = node->next;
    if (node->next)
        node->next->prev = node->prev;
    else
        Mesh.node_tail = node->prev;
    Mesh_Release("NODE->patch", node->patch, node->patch_capacity * static_cast<long long>(sizeof(ELEMENT*)));
    Mesh_Release("NODE", node, sizeof(NODE));
    --Mesh.node_count;
}

void Remove_Element(ELEMENT* element)
{
    if (!element)
        return;
    if (element->prev)
        element->prev->next = element->next;
    else
        Mesh.element_head = element->next;
    if (element->next)
        element->next->prev = element->prev;
    else
        Mesh.element_tail = element->prev;
    Mesh_Release("ELEMENT", element, sizeof(ELEMENT));
    --Mesh.element_count;
}

void Patch_Add(NODE* node, ELEMENT* element)
{
    if (node->patch_count >= node->patch_capacity) {
        const int capacity = node->patch_capacity + MESH_PATCH_STEP;
        auto* grown = static_cast<ELEMENT**>(Mesh_Alloc("PATCH realloc(1)", capacity * static_cast<long long>(sizeof(ELEMENT*))));
        if (node->patch_count > 0)
            std::memcpy(grown, node->patch, node->patch_count * sizeof(ELEMENT*));
        Mesh_Release("PATCH realloc(2)", node->patch, node->patch_capacity * static_cast<long long>(sizeof(ELEMENT*)));
        node->patch = grown;
        node->patch_capacity = capacity;
    }
    node->patch[node->patch_count++] = element;
}

void Erase_Element_from_NodePatch(NODE* node, ELEMENT* element)
{
    for (int k = 0; k < node->patch_count; ++k) {
        if (node->patch[k] == element) {
            for (int m = k + 1; m < node->patch_count; ++m)
                node->patch[m - 1] = node->patch[m];
            --node->patch_count;
            return;
        }
    }
    // The patch is left as it was.
    std::printf("Erase_Element_from_NodePatch: [%d] No Element\n... ", element ? element->number : 0);
    for (int k = 0; k < node->patch_count; ++k)
        std::printf(" %d", node->patch[k] ? node->patch[k]->number : 0);
    std::printf("\n");
}

namespace {

void Free_Edge_Tables(EDGE* edge)
{
    const long long lines = edge->line_count;
    Mesh_Release("EDGE->line", edge->line, lines * static_cast<long long>(sizeof(LINE*)));
    Mesh_Release("EDGE->swit", edge->swit, lines * static_cast<long long>(sizeof(int)));
    Mesh_Release("EDGE->xpoly", edge->xpoly, edge->poly_count * static_cast<long long>(sizeof(double)));
    Mesh_Release("EDGE->ypoly", edge->ypoly, edge->poly_count * static_cast<long long>(sizeof(double)));
    edge->line = nullptr;
    edge->swit = nullptr;
    edge->xpoly = nullptr;
    edge->ypoly = nullptr;
}

}  // namespace

void Free_Mesh()
{
    Free_Front();
    for (NODE* n = Mesh.node_head; n;) {
        NODE* next = n->next;
        Mesh_Release("NODE->patch", n->patch, n->patch_capacity * static_cast<long long>(sizeof(ELEMENT*)));
        Mesh_Release("NODE", n, sizeof(NODE));
        n = next;
    }
    Mesh.node_head = Mesh.node_tail = nullptr;
    Mesh.node_count = 0;
    for (ELEMENT* e = Mesh.element_head; e;) {
        ELEMENT* next = e->next;
        Mesh_Release("ELEMENT", e, sizeof(ELEMENT));
        e = next;
    }
    Mesh.element_head = Mesh.element_tail = nullptr;
    Mesh.element_count = 0;

    Mesh_Release("POINT", Mesh.points, Mesh.point_count * static_cast<long long>(sizeof(POINT)));
    Mesh.points = nullptr;
    Mesh.point_count = 0;

    for (int i = 0; i < Mesh.line_count; ++i) {
        LINE& l = Mesh.lines[i];
        Mesh_Release("LINE->fixnode", l.fixnode, l.fix_count * static_cast<long long>(sizeof(FIXNODE)));
        l.fixnode = nullptr;
        l.fix_count = 0;
        if (l.arc) {
            Mesh_Release("CIRCLE->x", l.arc->x, l.arc->point_count * static_cast<long long>(sizeof(double)));
            Mesh_Release("CIRCLE->y", l.arc->y, l.arc->point_count * static_cast<long long>(sizeof(double)));
            Mesh_Release("CIRCLE", l.arc, sizeof(CIRCLE));
            l.arc = nullptr;
        }
    }
    Mesh_Release("LINE", Mesh.lines, Mesh.line_count * static_cast<long long>(sizeof(LINE)));
    Mesh.lines = nullptr;
    Mesh.line_count = 0;

    for (int i = 0; i < Mesh.area_count; ++i) {
        AREA& a = Mesh.areas[i];
        if (a.outer) {
            Free_Edge_Tables(a.outer);
            Mesh_Release("EDGE", a.outer, sizeof(EDGE));
        }
        for (int h = 0; a.holes && h < a.hole_count; ++h)
            Free_Edge_Tables(&a.holes[h]);
        Mesh_Release("EDGE", a.holes, a.hole_count * static_cast<long long>(sizeof(EDGE)));
        for (int h = 0; a.fix && h < a.fix_count; ++h)
            Free_Edge_Tables(&a.fix[h]);
        Mesh_Release("EDGE", a.fix, a.fix_count * static_cast<long long>(sizeof(EDGE)));
        Mesh_Release("IN_LINE", a.inner_lines, a.inner_line_count * static_cast<long long>(sizeof(LINE*)));
        Mesh_Release("IN_POINT", a.inner_points, a.inner_point_count * static_cast<long long>(sizeof(POINT*)));
    }
    Mesh_Release("AREA", Mesh.areas, Mesh.area_count * static_cast<long long>(sizeof(AREA)));
    Mesh.areas = nullptr;
    Mesh.area_count = 0;
    Mesh.current = nullptr;
}

void Mesh_Reset()
{
    Free_Density_Data();
    Free_Mesh();
    Mesh_Release("SPLITLINES", Mesh.splits, Mesh.split_count * static_cast<long long>(sizeof(SPLITLINE)));
    Mesh.splits = nullptr;
    Mesh.split_count = 0;
}
