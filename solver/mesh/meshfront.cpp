// The front of one area: grid squares that limit the search for nearby front
// nodes, the rings made from the discretised boundary, holes and inner lines,
// the joining and splitting of rings that touch, and the hexagons around
// inner points.

#include "solver/mesh/meshgen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

namespace {

// The stored value of pi/3 for the hexagon around an inner point.
constexpr double MESH_SIXTH_TURN = 1.047197551;

PLYNOD* Alloc_Front_Node()
{
    PLYNOD* p = new (Mesh_Alloc("PLYNOD", sizeof(PLYNOD))) PLYNOD{};
    p->prev = Mesh.front_tail;
    if (Mesh.front_tail)
        Mesh.front_tail->next = p;
    else
        Mesh.front_head = p;
    Mesh.front_tail = p;
    ++Mesh.front_count;
    p->serial = ++Mesh.front_serial;
    return p;
}

void Place(PLYNOD* p, double x, double y)
{
    p->x = x;
    p->y = y;
    Grid_Square(x, y, &p->column, &p->row);
    Front_Index_Add(p);
}

// The ring being built: its first and last node.
struct RING_BUILD {
    PLYNOD* first = nullptr;
    PLYNOD* last = nullptr;
};

void Ring_Append(RING_BUILD& r, PLYNOD* p, PLYNOD** table, int slot)
{
    if (!r.first) {
        r.first = p;
        table[slot] = p;
    } else {
        r.last->ring_next = p;
        p->ring_prev = r.last;
    }
    r.last = p;
}

void Ring_Close(RING_BUILD& r)
{
    if (!r.first)
        return;
    r.last->ring_next = r.first;
    r.first->ring_prev = r.last;
}

// A front node taken from a fix node of a line.
PLYNOD* Fix_Front_Node(AREA* area, LINE* line, const FIXNODE& f, POINT* point)
{
    PLYNOD* p = Alloc_Front_Node();
    double x, y;
    Point_At(line, f.position, &x, &y);
    Place(p, x, y);
    p->number = f.node_nr;
    p->node = f.node;
    p->area = area;
    p->line = line;
    p->point = point;
    if (f.node) {
        f.node->x = x;
        f.node->y = y;
    }
    return p;
}

void Front_Add_Line(AREA* area, LINE* line, int flag, RING_BUILD& ring, PLYNOD** table, int slot)
{
    const int n = line->fix_count;
    if (n < 2)
        return;
    for (int m = 0; m < n - 1; ++m) {
        const int k = flag == 0 ? m : n - 1 - m;
        POINT* point = m == 0 ? (flag == 0 ? line->start : line->end) : nullptr;
        Ring_Append(ring, Fix_Front_Node(area, line, line->fixnode[k], point), table, slot);
    }
}

// Doubled signed area of the ring that starts at p (bounded walk).
double Ring_Area2(PLYNOD* start)
{
    double sum = 0.0;
    PLYNOD* p = start;
    int guard = MESH_RING_WALK_FACTOR * Mesh.front_count + 16;
    do {
        PLYNOD* q = p->ring_next;
        if (!q)
            return 0.0;
        sum += p->x * q->y - q->x * p->y;
        p = q;
    } while (p != start && --guard > 0);
    return sum;
}

double Cross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

// C lies strictly left of the directed line a -> b.
bool Left_Of(const PLYNOD* a, const PLYNOD* b, const PLYNOD* c)
{
    return Cross(b->x - a->x, b->y - a->y, c->x - a->x, c->y - a->y) > 0.0;
}

// Splits the ring at two front nodes of the same mesh node: x continues with
// y's successor, y with x's former successor.
void Split_At(PLYNOD* x, PLYNOD* y)
{
    PLYNOD* xs = x->ring_next;
    PLYNOD* ys = y->ring_next;
    x->ring_next = ys;
    ys->ring_prev = x;
    y->ring_next = xs;
    xs->ring_prev = y;
}

int First_Empty(PLYNOD** table, int size)
{
    for (int k = 0; k < size; ++k)
        if (!table[k])
            return k;
    return -1;
}

}  // namespace

void Set_Current_Area(AREA* area)
{
    Mesh.current = area;
    Mesh.box_x_min = area->outer->x_min;
    Mesh.box_x_max = area->outer->x_max;
    Mesh.box_y_min = area->outer->y_min;
    Mesh.box_y_max = area->outer->y_max;
}

void Init_Grid_Squares()
{
    const DMATRIX* m = Mesh.current->density;
    float a = 0.0f;
    for (int k = 0; k < m->nx * m->ny; ++k)
        a = std::max(a, m->matrix[k]);
    const double W = Mesh.box_x_max - Mesh.box_x_min;
    const double H = Mesh.box_y_max - Mesh.box_y_min;
    // Squares of about 1.4 times the largest scaled size: the 3 x 3 squares
    // around a point hold every front node within 2.5 sizes of it.
    const double cols = a > 0.0f ? 0.7 * W / a : 1.0;
    const double rows = a > 0.0f ? 0.7 * H / a : 1.0;
    Mesh.columns = std::max(1, static_cast<int>(std::min(cols, 1.0e6)));
    Mesh.rows = std::max(1, static_cast<int>(std::min(rows, 1.0e6)));
    Mesh.square_w = static_cast<float>(W / Mesh.columns);
    Mesh.square_h = static_cast<float>(H / Mesh.rows);
    if (!(Mesh.square_w > 0.0f))
        Mesh.square_w = 1.0f;
    if (!(Mesh.square_h > 0.0f))
        Mesh.square_h = 1.0f;
    if (Mesh_Log_Level >= 1) {
        std::printf("%d Planquadrate in X-Richtung: dx = %f\n", Mesh.columns, static_cast<double>(Mesh.square_w));
        std::printf("%d Planquadrate in Y-Richtung: dy = %f\n", Mesh.rows, static_cast<double>(Mesh.square_h));
    }
}

void Grid_Square(double x, double y, int* column, int* row)
{
    // Integer part toward zero, then counted from 1, capped at the top only:
    // points slightly outside the box fall into the border squares.
    // A coordinate that is no number has no square; it is put into the
    // first one, and the front refuses the node (Advance_Front).
    const double c = std::clamp((x - Mesh.box_x_min) / Mesh.square_w, -1.0e6, 1.0e6);
    const double r = std::clamp((y - Mesh.box_y_min) / Mesh.square_h, -1.0e6, 1.0e6);
    *column = std::min(c == c ? static_cast<int>(c) + 1 : 1, Mesh.columns);
    *row = std::min(r == r ? static_cast<int>(r) + 1 : 1, Mesh.rows);
}

PLYNOD* New_Front_Node(POINT* point, LINE* line, AREA* area, double x, double y)
{
    PLYNOD* p = Alloc_Front_Node();
    p->number = Mesh.next_node++;
    Place(p, x, y);
    p->point = point;
    p->line = line;
    p->area = area;
    NODE* n = New_Node();
    n->x = x;
    n->y = y;
    n->number = p->number;
    n->in_area = area;
    if (area && !area->first_node)
        area->first_node = n;
    p->node = n;
    return p;
}

void Free_Front()
{
    for (PLYNOD* p = Mesh.front_head; p;) {
        PLYNOD* next = p->next;
        Mesh_Release("PLYNOD", p, sizeof(PLYNOD));
        p = next;
    }
    Mesh.front_head = Mesh.front_tail = nullptr;
    Mesh.front_count = 0;
    Front_Index_Clear();
}

void Init_Front(AREA* area)
{
    Free_Front();
    const int size = area->hole_count + area->inner_line_count + 1;
    auto** table = static_cast<PLYNOD**>(Mesh_Alloc("PLYSTART", size * static_cast<long long>(sizeof(PLYNOD*))));
    int slot = 0;
    {
        RING_BUILD ring;
        for (int k = 0; k < area->outer->line_count; ++k)
            Front_Add_Line(area, area->outer->line[k], area->outer->swit[k], ring, table, slot);
        Ring_Close(ring);
    }
    for (int h = 0; h < area->hole_count; ++h) {
        ++slot;
        RING_BUILD ring;
        const EDGE& e = area->holes[h];
        for (int k = 0; k < e.line_count; ++k)
            Front_Add_Line(area, e.line[k], e.swit[k], ring, table, slot);
        Ring_Close(ring);
    }
    for (int m = 0; m < area->inner_line_count; ++m) {
        LINE* l = area->inner_lines[m];
        if (!l->active)
            continue;
        ++slot;
        if (l->fix_count < 2)
            continue;
        // A slit: out along the line and back, each inner node once per side.
        RING_BUILD ring;
        const int n = l->fix_count;
        for (int k = 0; k <= n - 2; ++k)
            Ring_Append(ring, Fix_Front_Node(area, l, l->fixnode[k], k == 0 ? l->start : nullptr), table, slot);
        for (int k = n - 1; k >= 1; --k)
            Ring_Append(ring, Fix_Front_Node(area, l, l->fixnode[k], k == n - 1 ? l->end : nullptr), table, slot);
        Ring_Close(ring);
    }
    Merge_Front_Rings(table, size);
    Mesh_Release("PLYSTART", table, size * static_cast<long long>(sizeof(PLYNOD*)));
}

void Merge_Front_Rings(PLYNOD** table, int size)
{
    // Every walk below is bounded: a ring is never longer than the front.
    const long long walk_limit = static_cast<long long>(Mesh.front_count) + 2;
    // Splits kept in phases 2 and 3 are bounded as well; each one needs a
    // vertex that occurs twice, so more than the front's size means a loop.
    long long restarts_left = 4LL * Mesh.front_count + 16;

    // Phase 1: rings that share a vertex become one ring.
    for (int i = 0; i < size; ++i) {
        if (!table[i])
            continue;
    restart_join:
        PLYNOD* a = table[i];
        long long steps = 0;
        do {
            if (a->point) {
                for (int j = i + 1; j < size; ++j) {
                    if (!table[j])
                        continue;
                    PLYNOD* b = table[j];
                    long long inner = 0;
                    do {
                        if (b->point && b->number == a->number) {
                            PLYNOD* p = a->ring_prev;
                            PLYNOD* q = a->ring_next;
                            PLYNOD* c = b->ring_next;
                            bool join = p->number == q->number;   // a is the tip of a slit
                            if (!join) {
                                const bool t = Left_Of(p, a, c);
                                const bool u = Left_Of(a, q, c);
                                const bool right_turn = Cross(a->x - p->x, a->y - p->y, q->x - a->x, q->y - a->y) < 0.0;
                                join = right_turn ? (t || u) : (t && u);
                            }
                            if (join) {
                                a->ring_next = c;
                                c->ring_prev = a;
                                b->ring_next = q;
                                q->ring_prev = b;
                                table[j] = nullptr;
                                if (--restarts_left < 0) {
                                    Mesh_Error_Flag = 1;
                                    return;
                                }
                                goto restart_join;
                            }
                        }
                        b = b->ring_next;
                    } while (b != table[j] && ++inner < walk_limit);
                }
            }
            a = a->ring_next;
        } while (a != table[i] && ++steps < walk_limit);
    }

    // Phase 2: a slit tip that occurs twice on a ring splits it.
    for (int i = 0; i < size; ++i) {
        if (!table[i])
            continue;
    restart_tip:
        PLYNOD* x = table[i];
        long long steps = 0;
        do {
            if (x->point && x->ring_prev->number == x->ring_next->number) {
                PLYNOD* y = x->ring_next;
                long long inner = 0;
                while (y != x && y->number != x->number && ++inner < walk_limit)
                    y = y->ring_next;
                if (y != x && y->number == x->number) {
                    Split_At(x, y);
                    const int e = First_Empty(table, size);
                    if (e >= 0)
                        table[e] = y;
                    if (--restarts_left < 0) {
                        Mesh_Error_Flag = 1;
                        return;
                    }
                    goto restart_tip;
                }
            }
            x = x->ring_next;
        } while (x != table[i] && ++steps < walk_limit);
    }

    // Phase 3: a ring that touches itself is split when both parts enclose
    // area of their own.
    for (int i = 0; i < size; ++i) {
        if (!table[i])
            continue;
    restart_touch:
        PLYNOD* x = table[i];
        long long steps = 0;
        do {
            if (x->point) {
                PLYNOD* y = x->ring_next;
                long long inner = 0;
                while (y != x && ++inner < walk_limit) {
                    if (y->number == x->number) {
                        Split_At(x, y);
                        const double ax = Ring_Area2(x);
                        const bool keep = ax > 1e-6 && Ring_Area2(y) > 1e-6;
                        if (keep) {
                            const int e = First_Empty(table, size);
                            if (e >= 0)
                                table[e] = y;
                            if (--restarts_left < 0) {
                                Mesh_Error_Flag = 1;
                                return;
                            }
                            goto restart_touch;
                        }
                        Split_At(x, y);   // the same exchange undoes the split
                    }
                    y = y->ring_next;
                }
            }
            x = x->ring_next;
        } while (x != table[i] && ++steps < walk_limit);
    }
}

void Mesh_Inner_Points(AREA* area)
{
    for (int k = 0; k < area->inner_point_count; ++k) {
        POINT* pt = area->inner_points[k];
        PLYNOD* centre = Alloc_Front_Node();
        // The centre's number is a front number only; the mesh node is the
        // point's own.
        centre->number = Mesh.next_node++;
        Place(centre, pt->x, pt->y);
        centre->area = area;
        centre->point = pt;
        centre->node = pt->node;
        const double s = Density_Value(area->density, pt->x, pt->y);
        PLYNOD* first = nullptr;
        PLYNOD* before = nullptr;
        for (int m = 1; m <= 6; ++m) {
            const double phi = (m - 1) * MESH_SIXTH_TURN;
            // y runs downwards with phi, so the ring runs clockwise about the
            // point: the still unmeshed area lies on its left.
            PLYNOD* p = New_Front_Node(nullptr, nullptr, area, pt->x + s * std::cos(phi), pt->y - s * std::sin(phi));
            p->ring_prev = before;
            if (before) {
                before->ring_next = p;
                Create_Element(p, before, centre, area);
            } else {
                first = p;
            }
            before = p;
        }
        before->ring_next = first;
        first->ring_prev = before;
        Create_Element(first, before, centre, area);
    }
}
