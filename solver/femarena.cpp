#include "solver/femarena.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define FEM_ARENA_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define FEM_ARENA_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
// A gap after every block, so that the address sanitizer sees a column
// written past its end as it would with the C library's blocks.
constexpr size_t FEM_ARENA_RED_ZONE = 64;
#else
#define FEM_ARENA_POISON(p, n) ((void)(p), (void)(n))
#define FEM_ARENA_UNPOISON(p, n) ((void)(p), (void)(n))
constexpr size_t FEM_ARENA_RED_ZONE = 0;
#endif

namespace {

// One huge page per block: coarse enough that faults and bookkeeping
// vanish, fine enough that the paging under a small budget gets its blocks
// back. Blocks lie on their own size, so a block's header is found from any
// address inside it.
constexpr size_t BLOCK = FEM_ARENA_BLOCK;
constexpr size_t HUGE_PAGE = size_t(2) << 20;
// Blocks cut to a cache line: the kernels' rows start on one.
constexpr size_t ALIGN = 64;
// Requests above a quarter of a block get a mapping of their own.
constexpr size_t LARGE = BLOCK / 4;

struct Block_Header {
    size_t used = 0;        // bytes handed out from the block's start
    size_t dirty_end = 0;   // beyond it the block has never been handed out: zero
    long live = 0;          // blocks handed out and not yet given back
    int stream = -1;        // -1 in the pool
};
constexpr size_t HEADER = (sizeof(Block_Header) + ALIGN - 1) / ALIGN * ALIGN;

struct Arena {
    Block_Header* current[2] = {nullptr, nullptr};
    std::vector<Block_Header*> pool;
    std::unordered_set<uintptr_t> blocks;
    std::unordered_map<void*, size_t> large;
    size_t mapped = 0;
};

// Lives until the process ends: blocks that are still handed out then
// belong to the run's records.
Arena& arena = *new Arena;

void Advise(void* p, size_t bytes)
{
#ifdef MADV_HUGEPAGE
    madvise(p, bytes, MADV_HUGEPAGE);
#else
    (void)p;
    (void)bytes;
#endif
}

// A fresh block from the system, on its own size; the kernel's pages are
// zero.
Block_Header* Map_Block()
{
    void* raw = mmap(nullptr, 2 * BLOCK, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const uintptr_t start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t base = (start + BLOCK - 1) & ~(BLOCK - 1);
    if (base > start)
        munmap(raw, base - start);
    if (start + 2 * BLOCK > base + BLOCK)
        munmap(reinterpret_cast<void*>(base + BLOCK), start + 2 * BLOCK - (base + BLOCK));
    void* block = reinterpret_cast<void*>(base);
    Advise(block, BLOCK);
    auto* h = new (block) Block_Header;
    h->used = HEADER;
    h->dirty_end = HEADER;
    FEM_ARENA_POISON(static_cast<char*>(block) + HEADER, BLOCK - HEADER);
    arena.blocks.insert(base);
    arena.mapped += BLOCK;
    return h;
}

Block_Header* Take_Block(int stream)
{
    Block_Header* h = nullptr;
    if (!arena.pool.empty()) {
        h = arena.pool.back();
        arena.pool.pop_back();
    } else {
        h = Map_Block();
        if (!h)
            return nullptr;
    }
    h->stream = stream;
    h->used = HEADER;
    h->live = 0;
    return h;
}

void* Alloc_Large(size_t bytes)
{
    const size_t length = (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
    void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    Advise(p, length);
    arena.large.emplace(p, length);
    arena.mapped += length;
    return p;
}

}  // namespace

void* Fem_Arena_Alloc(size_t bytes, FEM_ARENA_STREAM stream, bool zero)
{
    if (bytes == 0)
        bytes = 1;
    if (bytes > LARGE)
        return Alloc_Large(bytes);   // fresh pages: zero
    const size_t need = (bytes + FEM_ARENA_RED_ZONE + ALIGN - 1) / ALIGN * ALIGN;
    Block_Header*& h = arena.current[stream];
    if (!h || h->used + need > BLOCK) {
        // The block left behind goes to the pool once its last record is
        // given back.
        if (h && h->live == 0) {
            h->stream = -1;
            arena.pool.push_back(h);
        }
        h = Take_Block(stream);
        if (!h)
            return nullptr;
    }
    char* base = reinterpret_cast<char*>(h);
    char* p = base + h->used;
    FEM_ARENA_UNPOISON(p, bytes);
    // Bytes that an earlier run of the block handed out are zeroed again;
    // the rest is still the kernel's zero page.
    if (zero && h->used < h->dirty_end)
        std::memset(p, 0, std::min(bytes, h->dirty_end - h->used));
    h->used += need;
    h->dirty_end = std::max(h->dirty_end, h->used);
    ++h->live;
    return p;
}

int Fem_Arena_Free(void* block)
{
    if (!block)
        return 1;
    auto large = arena.large.find(block);
    if (large != arena.large.end()) {
        munmap(block, large->second);
        arena.mapped -= large->second;
        arena.large.erase(large);
        return 1;
    }
    const uintptr_t base = reinterpret_cast<uintptr_t>(block) & ~(BLOCK - 1);
    if (!arena.blocks.count(base))
        return 0;
    auto* h = reinterpret_cast<Block_Header*>(base);
    // The caller's size is not needed: a block is empty when every record
    // cut from it is back, whatever their sizes.
    FEM_ARENA_POISON(block, 1);
    if (--h->live > 0)
        return 1;
    FEM_ARENA_POISON(reinterpret_cast<char*>(base) + HEADER, BLOCK - HEADER);
    if (h->stream >= 0 && arena.current[h->stream] == h) {
        h->used = HEADER;   // the stream goes on at the block's start
        return 1;
    }
    h->stream = -1;
    arena.pool.push_back(h);
    return 1;
}

void Fem_Arena_Return_Memory()
{
    for (int s = 0; s < 2; ++s) {
        Block_Header* h = arena.current[s];
        if (h && h->live == 0) {
            h->stream = -1;
            arena.pool.push_back(h);
            arena.current[s] = nullptr;
        }
    }
    for (Block_Header* h : arena.pool) {
        arena.blocks.erase(reinterpret_cast<uintptr_t>(h));
        FEM_ARENA_UNPOISON(h, BLOCK);
        munmap(h, BLOCK);
        arena.mapped -= BLOCK;
    }
    arena.pool.clear();
}

size_t Fem_Arena_Mapped()
{
    return arena.mapped;
}

void Fem_Heap_In_Huge_Pages(size_t reserve)
{
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    // Blocks up to 32 MB from the heap (the C library would map larger
    // ones than 128 kB apart, whose pages fault one by one), the heap grown
    // in one step and never trimmed, so that the advice stays on the pages
    // the run uses.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TOP_PAD, static_cast<int>(std::min<size_t>(reserve, 1u << 30)));
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    const uintptr_t before = reinterpret_cast<uintptr_t>(sbrk(0));
    // A block larger than what the heap has free makes it grow, by the
    // block and the pad; given back, it stays at the heap's top.
    void* volatile grow = std::malloc(size_t(16) << 20);
    std::free(grow);
    const uintptr_t after = reinterpret_cast<uintptr_t>(sbrk(0));
    const uintptr_t begin = (before + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    const uintptr_t end = after & ~(HUGE_PAGE - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)reserve;
#endif
}
