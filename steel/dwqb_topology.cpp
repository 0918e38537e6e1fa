// Topology of the section model: the winged-edge structure with its parts and
// faces, and the closed cells found by a breadth-first spanning tree.

#include "steel/dwqb.h"

#include "core/memfacade.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

const double two_pi = 2 * std::acos(-1.0);
const Wall_Node* sort_node = nullptr;   // node whose lines are being sorted

int Qsort_Line_Directions(const void* a, const void* b)
{
    return Compare_Line_Directions(static_cast<const Wall_Line**>(const_cast<void*>(a)),
                                   static_cast<const Wall_Line**>(const_cast<void*>(b)));
}

double Leaving_Direction(const Wall_Line* l, const Wall_Node* node)
{
    const Line_Geometry& g = l->geometry;
    double angle = l->node_a == node ? g.direction + g.half_angle
                                     : g.direction + std::acos(-1.0) - g.half_angle;
    angle = std::fmod(angle, two_pi);
    if (angle < 0)
        angle += two_pi;
    return angle;
}

// Twice the signed area swept from the origin by the chord(s) of a line, A to B.
double Line_Area_Contribution(const Wall_Line* l)
{
    const Line_Geometry& g = l->geometry;
    const int n = g.arc_segments >= 1 ? g.arc_segments : 1;
    double sum = 0, y0, z0;
    Point_On_Line_Geometry(&g, &y0, &z0, -1);
    for (int k = 1; k <= n; ++k) {
        double y1, z1;
        Point_On_Line_Geometry(&g, &y1, &z1, -1 + 2.0 * k / n);
        sum += Triangle_Integral_Z(0, y0, z0, y1, z1);
        y0 = y1;
        z0 = z1;
    }
    return sum;
}

// Spanning tree of the cell search.
struct Tree_Entry {
    Wall_Node* node;
    int from[DWQB_MAX_TREE_LINKS];
    int n_from;
    int to[DWQB_MAX_TREE_LINKS];
    int n_to;
    int countdown;
};

Tree_Entry* tree = nullptr;
int tree_capacity = 0;
int tree_used = 0;

std::vector<Cell_Edge*> cell_rings;   // first record of every cell's ring
std::vector<double> cell_flows;
Cell_Edge* edge_free = nullptr;
Cell_Edge* iter_edge = nullptr;
int iter_cell = -1;

Cell_Edge* New_Cell_Edge(Wall_Node* from, Wall_Node* to)
{
    void* block;
    if (edge_free) {
        block = edge_free;
        edge_free = edge_free->next;
    } else {
        block = Mem_Alloc("dwqb", __LINE__, "null", static_cast<int>(sizeof(Cell_Edge)));
    }
    if (!block)
        return nullptr;
    auto* e = new (block) Cell_Edge{};
    e->from = from;
    e->to = to;
    return e;
}

Wall_Line* Line_Between(const Wall_Node* p, const Wall_Node* q)
{
    for (Wall_Line* l = dwqb_model.line_head; l; l = l->next)
        if ((l->node_a == p && l->node_b == q) || (l->node_a == q && l->node_b == p))
            return l;
    return nullptr;
}

// Adds a directed pair to the ring of the cell being built: before the first
// record when it leads into it, else after the last one.
bool Ring_Add(Cell_Edge*& head, Wall_Node* from, Wall_Node* to)
{
    Cell_Edge* e = New_Cell_Edge(from, to);
    if (!e)
        return false;
    e->line = Line_Between(from, to);
    if (!e->line)
        Section_Message("Chaos: keine (Zell)-Linie gefunden!\n");
    if (!head) {
        head = e;
    } else if (to == head->from) {
        e->next = head;
        head->prev = e;
        head = e;
    } else {
        Cell_Edge* last = head;
        while (last->next)
            last = last->next;
        last->next = e;
        e->prev = last;
    }
    return true;
}

bool Is_Ancestor_Or_Self(int e, int of)
{
    for (int k = of;; k = tree[k].from[0]) {
        if (k == e)
            return true;
        if (tree[k].n_from == 0)
            return false;
    }
}

bool Tree_Link_Overflow(int count)
{
    if (count < DWQB_MAX_TREE_LINKS)
        return false;
    Section_Message("_Find_Cells: mehr als %d Verzweigungen an einem Knoten\n", DWQB_MAX_TREE_LINKS);
    model_status = DWQB_TREE_LINKS;
    dwqb_model.n_cells = -3;
    return true;
}

}   // namespace

int Compare_Line_Directions(const Wall_Line** a, const Wall_Line** b)
{
    const double da = Leaving_Direction(*a, sort_node), db = Leaving_Direction(*b, sort_node);
    return da < db ? -1 : da > db ? 1 : 0;
}

void _Winged_Edge_Outline(Wall_Line* start, int flags)
{
    Wall_Line* cur = start;
    int f = flags;
    int count = 0;
    double area = 0;
    for (;;) {
        // 1. Assign the side.
        if (f & WE_LEFT) {
            if (cur->left_face) {
                Section_Message("Fehler in _Winged_Edge_Outline: line %d\n", start->number);
                return;
            }
            cur->left_flags = f;
            cur->left_face = start;
            if (cur->right_face == start && (cur->right_flags & 0x30) == (f & 0x30))
                --count;
            else
                ++count;
        } else if (f & WE_RIGHT) {
            if (cur->right_face) {
                Section_Message("Fehler in _Winged_Edge_Outline: line %d\n", start->number);
                return;
            }
            cur->right_flags = f;
            cur->right_face = start;
            if (cur->left_face == start && (cur->left_flags & 0x30) == (f & 0x30))
                --count;
            else
                ++count;
        } else {
            Section_Message("Fehler in _Winged_Edge_Outline: line %d\n", start->number);
            return;
        }
        // 2. Signed area: the face lies on the left of the walk.
        const double a = Line_Area_Contribution(cur);
        area += (f & WE_LEFT) ? a : -a;

        // 3. Step to the next side.
        const bool left = (f & WE_LEFT) != 0;
        const Wall_Node* arrival = left ? cur->node_b : cur->node_a;
        Wall_Line* neighbour;
        if (left && (f & WE_TURN_LEFT))
            neighbour = cur->b_prev;
        else if (left && (f & WE_TURN_RIGHT))
            neighbour = cur->b_next;
        else if (!left && (f & WE_TURN_RIGHT))
            neighbour = cur->a_prev;
        else if (!left && (f & WE_TURN_LEFT))
            neighbour = cur->a_next;
        else {
            Section_Message("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n",
                            cur->number, f);
            Section_Message("Fehler in _Winged_Edge_Outline: line %d\n", start->number);
            return;
        }
        const bool sense = left ? (f & WE_TURN_LEFT) != 0 : (f & WE_TURN_RIGHT) != 0;
        bool next_left;
        Wall_Line* next;
        if (!neighbour) {
            next = cur;   // a free end: round it onto the other side
            next_left = !left;
        } else if (neighbour->node_a == arrival) {
            next = neighbour;
            next_left = true;
        } else if (neighbour->node_b == arrival) {
            next = neighbour;
            next_left = false;
        } else {
            Section_Message("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n",
                            cur->number, f);
            Section_Message("Fehler in _Winged_Edge_Outline: line %d\n", start->number);
            return;
        }
        int nf = f & ~0xF;
        nf |= next_left ? WE_LEFT : WE_RIGHT;
        if (sense)
            nf |= next_left ? WE_TURN_LEFT : WE_TURN_RIGHT;
        else
            nf |= next_left ? WE_TURN_RIGHT : WE_TURN_LEFT;

        // 4. Back at the start side: classify the face.
        if (next == start && nf == flags) {
            const int mark = (count == 0 || area < 0) ? WE_OUTER : WE_CELL;
            if (flags & WE_LEFT)
                start->left_flags |= mark;
            else
                start->right_flags |= mark;
            return;
        }
        cur = next;
        f = nf;
    }
}

int _Winged_Edge_Structure()
{
    Section_Model_State& m = dwqb_model;
    int n_lines = 0, n_nodes = 0, n_parts = 0, n_cells = 0;
    for (Wall_Line* l = m.line_head; l; l = l->next, ++n_lines) {
        l->left_flags = l->right_flags = 0;
        l->a_next = l->a_prev = l->b_prev = l->b_next = nullptr;
        l->left_face = l->right_face = l->component = nullptr;
    }

    const Wall_Line* around[DWQB_MAX_NODE_LINES];
    for (Wall_Node* n = m.node_head; n; n = n->next) {
        ++n_nodes;
        if (n->n_line_ends < 2)
            continue;
        int k = 0;
        for (Wall_Line* l = m.line_head; l; l = l->next) {
            if (l->node_a != n && l->node_b != n)
                continue;
            if (k == DWQB_MAX_NODE_LINES) {
                // The lines around a node are kept in a fixed table; a node
                // with more lines is refused instead of losing wings.
                Section_Message("_Winged_Edge_Structure: node %d, mehr als %d Linien\n", n->number,
                                DWQB_MAX_NODE_LINES);
                model_status = DWQB_NODE_LINES;
                return -1;
            }
            around[k++] = l;
        }
        if (k < 2)
            continue;
        sort_node = n;
        std::qsort(around, static_cast<std::size_t>(k), sizeof around[0], Qsort_Line_Directions);
        sort_node = nullptr;
        for (int i = 0; i < k; ++i) {
            auto* l = const_cast<Wall_Line*>(around[i]);
            auto* prev = const_cast<Wall_Line*>(around[(i + k - 1) % k]);
            auto* next = const_cast<Wall_Line*>(around[(i + 1) % k]);
            if (l->node_a == n) {
                l->a_prev = prev;
                l->a_next = next;
            } else if (l->node_b == n) {
                l->b_prev = prev;
                l->b_next = next;
            } else {
                Section_Message("Fehler in _Winged_Edge_Structure: node %d, line %d\n", n->number,
                                l->number);
            }
        }
    }

    // Parts: lines joined through common nodes.
    auto shares_node = [](const Wall_Line* p, const Wall_Line* q) {
        return (p->node_a && (p->node_a == q->node_a || p->node_a == q->node_b)) ||
               (p->node_b && (p->node_b == q->node_a || p->node_b == q->node_b));
    };
    for (Wall_Line* l = m.line_head; l; l = l->next) {
        if (l->component)
            continue;
        ++n_parts;
        l->component = l;
        bool added = true;
        while (added) {
            added = false;
            for (Wall_Line* c = l->next; c; c = c->next) {
                if (c->component)
                    continue;
                for (Wall_Line* p = l; p; p = p->next) {
                    if (p->component == l && shares_node(c, p)) {
                        c->component = l;
                        added = true;
                        break;
                    }
                }
            }
        }
    }

    // Faces.
    for (Wall_Line* l = m.line_head; l; l = l->next) {
        if (!l->left_face) {
            _Winged_Edge_Outline(l, WE_START_LEFT | WE_TURN_LEFT | WE_LEFT);
            if (l->left_flags & WE_CELL)
                ++n_cells;
        }
        if (!l->right_face) {
            _Winged_Edge_Outline(l, WE_START_RIGHT | WE_TURN_RIGHT | WE_RIGHT);
            if (l->right_flags & WE_CELL)
                ++n_cells;
        }
    }

    // Every side takes the classification of its face's start side.
    for (Wall_Line* l = m.line_head; l; l = l->next) {
        for (int side = 0; side < 2; ++side) {
            Wall_Line* face = side == 0 ? l->left_face : l->right_face;
            int& fl = side == 0 ? l->left_flags : l->right_flags;
            if (!face) {
                Section_Message(side == 0 ? "_Winged_Edge_Structure: Line[%d,links] nicht verknuepft.\n"
                                          : "_Winged_Edge_Structure: Line[%d,rechts] nicht verknuepft.\n",
                                l->number);
                continue;
            }
            const int start_flags = (fl & WE_START_LEFT) ? face->left_flags : face->right_flags;
            fl = (fl & ~(WE_CELL | WE_OUTER)) | (start_flags & (WE_CELL | WE_OUTER));
        }
    }

    const int euler = n_nodes + n_cells - n_lines - n_parts;
    if (euler != 0) {
        Section_Message("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d "
                        "- %d = %d != 0\n",
                        n_nodes, n_cells, n_lines, n_parts, euler);
        return 0;
    }
    return n_parts;
}

void Release_Cells()
{
    for (Cell_Edge* head : cell_rings) {
        while (head) {
            Cell_Edge* next = head->next;
            head->next = edge_free;
            edge_free = head;
            head = next;
        }
    }
    cell_rings.clear();
    cell_flows.clear();
    iter_edge = nullptr;
    iter_cell = -1;
    tree_used = 0;
}

int Cell_Ring_Count()
{
    return static_cast<int>(cell_rings.size());
}

Cell_Edge* Cell_Ring(int cell)
{
    return cell >= 0 && cell < Cell_Ring_Count() ? cell_rings[static_cast<std::size_t>(cell)]
                                                 : nullptr;
}

void Set_Cell_Iteration(Cell_Edge* current, int cell_index)
{
    iter_edge = current;
    iter_cell = cell_index;
}

void Set_Cell_Flow(int cell, double psi)
{
    if (cell < 0)
        return;
    if (cell_flows.size() <= static_cast<std::size_t>(cell))
        cell_flows.resize(static_cast<std::size_t>(cell) + 1, 0.0);
    cell_flows[static_cast<std::size_t>(cell)] = psi;
}

double Cell_Flow(int cell)
{
    return cell >= 0 && static_cast<std::size_t>(cell) < cell_flows.size()
               ? cell_flows[static_cast<std::size_t>(cell)]
               : 0;
}

void Reset_Cell_Cuts()
{
    for (int k = 0; k < tree_used; ++k)
        tree[k].countdown = tree[k].n_from;
}

int _Find_Cells()
{
    Section_Model_State& m = dwqb_model;
    Release_Cells();
    int n_nodes = 0;
    for (Wall_Node* n = m.node_head; n; n = n->next, ++n_nodes)
        n->mark = 0;
    for (Wall_Line* l = m.line_head; l; l = l->next)
        l->mark = 0;
    if (n_nodes == 0) {
        m.n_cells = 0;
        return 0;
    }
    if (n_nodes > tree_capacity) {
        void* grown = Mem_Realloc("dwqb", __LINE__, "null", tree,
                                  n_nodes * static_cast<int>(sizeof(Tree_Entry)));
        if (!grown) {
            m.n_cells = -2;
            return 0;
        }
        tree = static_cast<Tree_Entry*>(grown);
        tree_capacity = n_nodes;
    }
    std::memset(tree, 0, static_cast<std::size_t>(n_nodes) * sizeof(Tree_Entry));
    tree[0].node = m.node_head;
    tree_used = 1;

    int cycles = 0;
    for (int c = 0; c < n_nodes; ++c) {
        Wall_Node* node = tree[c].node;
        if (!node) {
            m.n_cells = -1;
            return 0;
        }
        for (Wall_Line* l = m.line_head; l; l = l->next) {
            if (l->mark || !l->node_a || !l->node_b || l->node_a == l->node_b)
                continue;
            if (l->node_a != node && l->node_b != node)
                continue;
            l->mark = 1;
            Wall_Node* far = l->node_a == node ? l->node_b : l->node_a;
            int f = -1;
            for (int k = 0; k < tree_used; ++k)
                if (tree[k].node == far) {
                    f = k;
                    break;
                }
            if (Tree_Link_Overflow(tree[c].n_to))
                return 0;
            if (f < 0) {
                f = tree_used++;
                tree[f].node = far;
                tree[f].from[0] = c;
                tree[f].n_from = 1;
                tree[c].to[tree[c].n_to++] = f;
                continue;
            }
            // The line closes a cycle: the way back is the entry that reached
            // the far node last.
            if (Tree_Link_Overflow(tree[f].n_from))
                return 0;
            const int w = tree[f].from[tree[f].n_from - 1];
            tree[f].from[tree[f].n_from++] = c;
            Cell_Edge* ring = nullptr;
            bool ok = Ring_Add(ring, tree[w].node, far);
            int e = w;
            while (ok && !Is_Ancestor_Or_Self(e, c)) {
                const int p = tree[e].from[0];
                ok = Ring_Add(ring, tree[p].node, tree[e].node);
                e = p;
            }
            const int meet = e;
            ok = ok && Ring_Add(ring, far, node);
            for (e = c; ok && e != meet; e = tree[e].from[0])
                ok = Ring_Add(ring, tree[e].node, tree[tree[e].from[0]].node);
            cell_rings.push_back(ring);
            if (!ok) {
                Section_Message("_Find_Cells: Speicherfehler\n");
                model_status = DWQB_NO_MEMORY;
                m.n_cells = -2;
                return 0;
            }
            ++cycles;
            tree[c].to[tree[c].n_to++] = f;
        }
    }
    m.n_cells = cycles;
    return n_nodes;
}

Wall_Line* Next_Cell_Line(double* orientation)
{
    if (iter_cell < 0) {
        if (!iter_edge)
            return nullptr;
        Cell_Edge* e = iter_edge;
        iter_edge = e->next;
        if (orientation)
            *orientation = (e->line && e->line->node_a == e->from) ? 1 : -1;
        return e->line;
    }
    const Cell_Edge* other = Cell_Ring(iter_cell);
    if (!other)
        return nullptr;
    for (Cell_Edge* e = iter_edge; e; e = e->next) {
        for (const Cell_Edge* o = other; o; o = o->next) {
            if (e->line && o->line == e->line) {
                iter_edge = e->next;
                if (orientation)
                    *orientation = o->from == e->from ? 1 : -1;
                return e->line;
            }
        }
    }
    return nullptr;
}

Wall_Node* Next_Cell_Cut(Wall_Line** line)
{
    if (line)
        *line = nullptr;
    for (Wall_Node* n = dwqb_model.node_head; n; n = n->next)
        if (n->mark == 1)
            return n;
    for (int k = 0; k < tree_used; ++k) {
        Tree_Entry& t = tree[k];
        if (t.countdown > 1) {
            const Wall_Node* other = tree[t.from[t.countdown - 1]].node;
            if (line)
                *line = Line_Between(t.node, other);
            --t.countdown;
            return t.node;
        }
    }
    return nullptr;
}
