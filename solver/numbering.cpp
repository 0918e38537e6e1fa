#include "solver/numbering.h"

#include "solver/femmemory.h"
#include "solver/progress.h"

#include <algorithm>
#include <vector>

namespace {

// Level lists of the numbering (accounted while it runs).
FEM_NODE** current_level = nullptr;
FEM_NODE** next_level = nullptr;
int current_count = 0;
int next_count = 0;
int next_number = 0;
int widest_level = 0;
FEM_NODE* last_reached = nullptr;
int pieces = 0;
const int start_number = 0;

// Spring-line elements per node, in list order (index lists, compressed):
// the level structure asks for them at every node of every level.
std::vector<int> spring_first;
std::vector<int> spring_index;
// Position of a node in the next level list.
std::vector<int> next_position;

NUMBERING_TRIALS trials;

int Index_Of(const FEM_NODE* node)
{
    return static_cast<int>(node - fem.nodes);
}

void Spring_Nodes(const FEM_SPRING_ELEMENT& s, FEM_NODE* out[4])
{
    out[0] = s.a;
    out[1] = s.b;
    out[2] = s.partner_a;
    out[3] = s.partner_b;
}

void Build_Spring_Lists()
{
    const int n = fem.node_count;
    spring_first.assign(static_cast<size_t>(n) + 1, 0);
    std::vector<int> count(static_cast<size_t>(n), 0);
    auto each = [](int s, auto&& visit) {
        FEM_NODE* nodes[4];
        Spring_Nodes(fem.spring_elements[static_cast<size_t>(s)], nodes);
        for (int i = 0; i < 4; ++i) {
            if (!nodes[i])
                continue;
            bool seen = false;   // a node named twice counts the element once
            for (int j = 0; j < i; ++j)
                seen = seen || nodes[j] == nodes[i];
            if (!seen)
                visit(Index_Of(nodes[i]));
        }
    };
    const int springs = static_cast<int>(fem.spring_elements.size());
    for (int s = 0; s < springs; ++s)
        each(s, [&](int node) { ++count[static_cast<size_t>(node)]; });
    for (int i = 0; i < n; ++i)
        spring_first[static_cast<size_t>(i) + 1] = spring_first[static_cast<size_t>(i)] + count[static_cast<size_t>(i)];
    spring_index.assign(static_cast<size_t>(spring_first[static_cast<size_t>(n)]), 0);
    std::vector<int> fill(spring_first.begin(), spring_first.end() - 1);
    for (int s = 0; s < springs; ++s)
        each(s, [&](int node) { spring_index[static_cast<size_t>(fill[static_cast<size_t>(node)]++)] = s; });
}

// Calls visit(node) for the nodes of the node's triangles (element list
// order, three each) and then of its spring-line elements (four each).
template <typename Visit>
void For_Neighbour_Groups(FEM_NODE* p, Visit&& visit)
{
    for (int e = 0; e < p->element_count; ++e) {
        FEM_NODE* const* nodes = p->elements[e]->node;
        visit(nodes, 3);
    }
    const int i = Index_Of(p);
    for (int q = spring_first[static_cast<size_t>(i)]; q < spring_first[static_cast<size_t>(i) + 1]; ++q) {
        FEM_NODE* nodes[4];
        Spring_Nodes(fem.spring_elements[static_cast<size_t>(spring_index[static_cast<size_t>(q)])], nodes);
        visit(nodes, 4);
    }
}

// Level structure of the piece that contains the start node.
void Number_Piece(FEM_NODE* start, bool first_piece)
{
    ++pieces;
    start->level = 1;
    start->number = next_number++;
    current_level[0] = start;
    current_count = 1;
    for (int level = 2;; ++level) {
        // The next level: unreached neighbours of the current level, found in
        // node-list order of the current level's nodes.
        std::sort(current_level, current_level + current_count,
                  [](const FEM_NODE* a, const FEM_NODE* b) { return a < b; });
        next_count = 0;
        for (int c = 0; c < current_count; ++c)
            For_Neighbour_Groups(current_level[c], [&](FEM_NODE* const* nodes, int count) {
                for (int i = 0; i < count; ++i) {
                    FEM_NODE* q = nodes[i];
                    if (q && q->level == 0) {
                        q->level = level;
                        next_position[static_cast<size_t>(Index_Of(q))] = next_count;
                        next_level[next_count++] = q;
                        if (first_piece)
                            last_reached = q;
                    }
                }
            });
        if (next_count == 0)
            return;
        widest_level = std::max(widest_level, next_count);

        // Number the next level in the order in which the current level's
        // nodes were numbered, so neighbours get close numbers.
        std::sort(current_level, current_level + current_count,
                  [](const FEM_NODE* a, const FEM_NODE* b) { return a->number < b->number; });
        for (int c = 0; c < current_count; ++c)
            For_Neighbour_Groups(current_level[c], [&](FEM_NODE* const* nodes, int count) {
                FEM_NODE* open[4];
                int n = 0;
                for (int i = 0; i < count; ++i) {
                    FEM_NODE* q = nodes[i];
                    if (q && q->level == level && q->number == -1 &&
                        std::find(open, open + n, q) == open + n)
                        open[n++] = q;
                }
                // In the order of the next level list.
                std::sort(open, open + n, [](const FEM_NODE* a, const FEM_NODE* b) {
                    return next_position[static_cast<size_t>(Index_Of(a))] <
                           next_position[static_cast<size_t>(Index_Of(b))];
                });
                for (int i = 0; i < n; ++i)
                    open[i]->number = next_number++;
            });
        std::swap(current_level, next_level);
        current_count = next_count;
    }
}

}  // namespace

long long Compute_Bandwidths()
{
    long long sum = 0;
    for (int i = 0; i < fem.node_count; ++i) {
        FEM_NODE* p = &fem.nodes[i];
        int width = 0;
        For_Neighbour_Groups(p, [&](FEM_NODE* const* nodes, int count) {
            for (int k = 0; k < count; ++k)
                if (nodes[k])
                    width = std::max(width, nodes[k]->number - p->number);
        });
        p->bandwidth = width;
        sum += width;
    }
    return sum;
}

namespace {

// The level lists and the neighbour tables of one numbering; owned by
// Optimize_Bandwidth, or by Number_Nodes_From when it is called alone.
struct Numbering_Work {
    long long bytes = 0;
    bool owner = false;
    Numbering_Work()
    {
        if (current_level)
            return;
        owner = true;
        bytes = static_cast<long long>(fem.node_count) * static_cast<long long>(sizeof(FEM_NODE*));
        current_level = static_cast<FEM_NODE**>(Fem_Alloc(bytes));
        next_level = static_cast<FEM_NODE**>(Fem_Alloc(bytes));
        next_position.assign(static_cast<size_t>(fem.node_count), -1);
        Build_Spring_Lists();
    }
    ~Numbering_Work()
    {
        if (!owner)
            return;
        Fem_Free(current_level, bytes);
        Fem_Free(next_level, bytes);
        current_level = next_level = nullptr;
        std::vector<int>().swap(next_position);
    }
    Numbering_Work(const Numbering_Work&) = delete;
    Numbering_Work& operator=(const Numbering_Work&) = delete;
};

}  // namespace

long long Number_Nodes_From(FEM_NODE* start)
{
    const int n = fem.node_count;
    if (n <= 0 || !start)
        return 0;
    Numbering_Work work;
    for (int i = 0; i < n; ++i) {
        fem.nodes[i].level = 0;
        fem.nodes[i].number = -1;
    }
    next_number = start_number;
    widest_level = 0;
    pieces = 0;
    last_reached = start;
    Number_Piece(start, true);
    // Nodes the start's piece does not reach: each further piece from its
    // first unnumbered node in list order, numbered after the pieces before.
    for (int i = 0; i < n; ++i)
        if (fem.nodes[i].number == -1)
            Number_Piece(&fem.nodes[i], false);
    return Compute_Bandwidths();
}

int Next_Spring_At_Node(int restart, const FEM_NODE* node, FEM_NODE** a, FEM_NODE** b, FEM_NODE** partner_a,
                        FEM_NODE** partner_b)
{
    static size_t position = 0;
    if (restart)
        position = 0;
    for (; position < fem.spring_elements.size(); ++position) {
        const FEM_SPRING_ELEMENT& s = fem.spring_elements[position];
        if (node && (s.a == node || s.b == node || s.partner_a == node || s.partner_b == node)) {
            if (a)
                *a = s.a;
            if (b)
                *b = s.b;
            if (partner_a)
                *partner_a = s.partner_a;
            if (partner_b)
                *partner_b = s.partner_b;
            ++position;
            return 1;
        }
    }
    position = 0;
    return 0;
}

const NUMBERING_TRIALS& Last_Numbering_Trials()
{
    return trials;
}

void Optimize_Bandwidth()
{
    const int n = fem.node_count;
    trials = NUMBERING_TRIALS();
    if (n <= 0) {
        Show_Counter(8, 0);
        return;
    }
    const long long list_bytes = static_cast<long long>(n) * static_cast<long long>(sizeof(FEM_NODE*));
    {
    Numbering_Work work;

    // Each trial starts where the previous one ended: the last node reached
    // lies far from the start, and a level structure rooted there is narrow.
    FEM_NODE* candidate = &fem.nodes[0];
    for (int t = 0; t < NUMBERING_MAX_TRIALS; ++t) {
        if (t >= 2 && std::find(trials.start, trials.start + t, candidate) != trials.start + t)
            break;
        trials.start[t] = candidate;
        trials.sum[t] = Number_Nodes_From(candidate);
        trials.count = t + 1;
        candidate = last_reached;
    }
    trials.best = 0;
    for (int t = 1; t < trials.count; ++t)
        if (trials.sum[t] < trials.sum[trials.best])
            trials.best = t;
    if (trials.best != trials.count - 1)
        Number_Nodes_From(trials.start[trials.best]);
    trials.widest_level = widest_level;
    trials.pieces = pieces;
    }   // the level lists are returned here, before the order is allocated

    fem.order = static_cast<FEM_NODE**>(Fem_Alloc(list_bytes));
    for (int i = 0; i < n; ++i)
        fem.order[fem.nodes[i].number] = &fem.nodes[i];
    Show_Counter(8, widest_level);
}

void Reverse_Elimination_Order()
{
    const int n = fem.node_count;
    if (n <= 0 || !fem.order)
        return;
    // The level structure numbers each level after the one before, in the
    // order of the nodes that reached it. Eliminated backwards, the same
    // levels leave the same envelope, but more of the entries inside it
    // stay zero: the rows whose factors are all zero are skipped, and on
    // meshes of the mesher the elimination does about a third less work.
    for (int i = 0; i < n; ++i)
        fem.nodes[i].number = n - 1 - fem.nodes[i].number;
    Compute_Bandwidths();
    for (int i = 0; i < n; ++i)
        fem.order[fem.nodes[i].number] = &fem.nodes[i];
}
