// Advancing front: element creation. Each sweep takes every front edge
// p1 -> p2 and chooses the third node of a new triangle on its left: a
// neighbouring front node that closes a corner, an existing front node near
// the ideal point, or a new node at the ideal point. The candidate triangle
// is tested against the nearby front before it is made.

#include "solver/mesh/meshgen.h"

#include "solver/progress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// The ideal point lies 0.866 s off the edge, so that an edge of length s
// gets an equilateral triangle; the control point 20 % further out makes the
// conflict tests look a little beyond the new triangle.
constexpr float MESH_IDEAL_HEIGHT = 0.866f;
constexpr float MESH_CONTROL_FACTOR = 1.2f;
// Candidates lie within 2.5 sizes of the ideal point; one nearer than
// 0.3 sizes is taken instead of a new node.
constexpr float MESH_SEARCH_RADIUS = 2.5f;
constexpr float MESH_SNAP_RADIUS = 0.3f;
// Conflict tests allow 1 % of the size (points) or of the segment (crossings).
constexpr float MESH_INSIDE_TOLERANCE = 0.01f;
constexpr float MESH_CROSS_LOW = -0.01f;
constexpr float MESH_CROSS_HIGH = 1.01f;
constexpr int MESH_CONFLICT_PASSES = 5;
// Overlapping elements make the meshed area grow past the true area.
constexpr double MESH_AREA_SLACK = 1.05;

// Working state of the edge being processed, in single precision.
struct FRONT_EDGE {
    PLYNOD* p0 = nullptr;
    PLYNOD* p1 = nullptr;
    PLYNOD* p2 = nullptr;
    PLYNOD* p3 = nullptr;
    float h = 0, tx = 0, ty = 0, nx = 0, ny = 0;
    float npx = 0, npy = 0;   // left normal of p0 -> p1
    float nnx = 0, nny = 0;   // left normal of p2 -> p3
    float ptx = 0, pty = 0;   // tangent of p0 -> p1
    float ntx = 0, nty = 0;   // tangent of p2 -> p3
    float s = 0;
    float xnew = 0, ynew = 0, xcon = 0, ycon = 0;
    PLYNOD* knopt = nullptr;
    int knopt_nr = -1;
    bool convex_start = false, convex_end = false;
    PLYNOD* cand[MESH_MAX_CANDIDATES] = {};
    int ncand = 0;
};

FRONT_EDGE F;

// ---------------------------------------------------------------- grid index
// The grid squares are sized by the largest element of the area, so that
// their 3 x 3 block around a point holds every candidate of the coarsest
// part of the mesh. Where the elements are small, that block holds
// hundreds of front nodes of which a handful lie near enough. The front
// nodes are therefore kept in a finer index of cells sized by the smallest
// element, and a search looks only at the cells around the place where a
// find can lie; of what it sees it keeps exactly what the 3 x 3 squares
// would have given and the tests that follow would have kept, so the mesh
// is the same.
struct FRONT_INDEX {
    bool active = false;
    double x0 = 0.0, y0 = 0.0;   // lower left corner of the cells
    double cw = 1.0, ch = 1.0;   // cell width and height
    int nx = 1, ny = 1;
    std::vector<PLYNOD*> head;   // first front node per cell
    // Per block of 8 x 8 cells, which of its cells hold a front node (bit
    // 8 row + column, counted in the block). The search box of the crossing
    // test is sized by the longest front edge, so where the elements are
    // small it spans a thousand cells, nearly all of them empty; the masks
    // let a search visit only the cells that hold a node.
    std::vector<uint64_t> block_mask;
    int bx = 1;   // blocks per row
    // No front edge is longer (an upper bound: the longest edge the front
    // has had since the index was built).
    double longest_edge = 0.0;
};

FRONT_INDEX Index;

constexpr int INDEX_BLOCK = 8;

// The mask word of a cell's block and the cell's bit in it.
uint64_t& Block_Mask(int cell, uint64_t* bit)
{
    const int i = cell % Index.nx, j = cell / Index.nx;
    *bit = uint64_t(1) << ((j % INDEX_BLOCK) * INDEX_BLOCK + i % INDEX_BLOCK);
    return Index.block_mask[static_cast<size_t>(i / INDEX_BLOCK + Index.bx * (j / INDEX_BLOCK))];
}

// The bits of columns a .. b (0 .. 7) in every row of a block.
uint64_t Row_Bits(int a, int b)
{
    const uint64_t row = ((uint64_t(1) << (b - a + 1)) - 1) << a;
    return row * 0x0101010101010101ull;
}

// The bits of rows a .. b (0 .. 7) of a block, every column.
uint64_t Rows(int a, int b)
{
    const int n = (b - a + 1) * INDEX_BLOCK;
    return (n >= 64 ? ~uint64_t(0) : (uint64_t(1) << n) - 1) << (a * INDEX_BLOCK);
}

// At most about a quarter of a million cells.
constexpr double MESH_INDEX_CELLS = 262144.0;

int Cell_X(double x)
{
    const double c = std::clamp(std::floor((x - Index.x0) / Index.cw), 0.0, Index.nx - 1.0);
    return c == c ? static_cast<int>(c) : 0;
}

int Cell_Y(double y)
{
    const double c = std::clamp(std::floor((y - Index.y0) / Index.ch), 0.0, Index.ny - 1.0);
    return c == c ? static_cast<int>(c) : 0;
}

void Note_Edge(const PLYNOD* a, const PLYNOD* b)
{
    if (a && b)
        Index.longest_edge = std::max(Index.longest_edge, std::hypot(b->x - a->x, b->y - a->y));
}

void Index_Build()
{
    // Cells of about 1.4 times the smallest scaled size, as the grid
    // squares are of the largest.
    const DMATRIX* d = Mesh.current->density;
    float smallest = 0.0f;
    for (int k = 0; k < d->nx * d->ny; ++k)
        if (d->matrix[k] > 0.0f && (smallest == 0.0f || d->matrix[k] < smallest))
            smallest = d->matrix[k];
    const double W = std::max(Mesh.box_x_max - Mesh.box_x_min, 0.0);
    const double H = std::max(Mesh.box_y_max - Mesh.box_y_min, 0.0);
    double cell = smallest > 0.0f ? smallest / 0.7 : std::max(W, H);
    if (W * H > 0.0 && W * H / (cell * cell) > MESH_INDEX_CELLS)
        cell = std::sqrt(W * H / MESH_INDEX_CELLS);
    if (!(cell > 0.0) || !std::isfinite(cell))
        cell = 1.0;
    Index.x0 = Mesh.box_x_min;
    Index.y0 = Mesh.box_y_min;
    Index.nx = std::clamp(static_cast<int>(std::min(W / cell, 1.0e6)) + 1, 1, 1 << 20);
    Index.ny = std::clamp(static_cast<int>(std::min(H / cell, 1.0e6)) + 1, 1, 1 << 20);
    while (static_cast<double>(Index.nx) * Index.ny > 4.0 * MESH_INDEX_CELLS) {
        Index.nx = (Index.nx + 1) / 2;
        Index.ny = (Index.ny + 1) / 2;
    }
    Index.cw = W > 0.0 ? W / Index.nx : 1.0;
    Index.ch = H > 0.0 ? H / Index.ny : 1.0;
    Index.head.assign(static_cast<size_t>(Index.nx) * static_cast<size_t>(Index.ny), nullptr);
    Index.bx = (Index.nx + INDEX_BLOCK - 1) / INDEX_BLOCK;
    Index.block_mask.assign(static_cast<size_t>(Index.bx) * static_cast<size_t>((Index.ny + INDEX_BLOCK - 1) / INDEX_BLOCK),
                            0);
    Index.longest_edge = 0.0;
    Index.active = true;
    for (PLYNOD* p = Mesh.front_head; p; p = p->next) {
        Front_Index_Add(p);
        Note_Edge(p, p->ring_next);
    }
}

void Index_Remove(PLYNOD* p)
{
    if (!Index.active || p->cell < 0)
        return;
    if (p->cell_prev)
        p->cell_prev->cell_next = p->cell_next;
    else
        Index.head[static_cast<size_t>(p->cell)] = p->cell_next;
    if (p->cell_next)
        p->cell_next->cell_prev = p->cell_prev;
    if (!Index.head[static_cast<size_t>(p->cell)]) {
        uint64_t bit = 0;
        Block_Mask(p->cell, &bit) &= ~bit;
    }
    p->cell = -1;
    p->cell_next = p->cell_prev = nullptr;
}

// The front nodes on the front in the 3 x 3 squares around (k, m) that lie
// in the box [xa, xb] x [ya, yb], in no particular order (callers that need
// the list order sort what they keep).
void Nodes_Near(int k, int m, double xa, double ya, double xb, double yb, std::vector<PLYNOD*>& out)
{
    out.clear();
    const int i0 = Cell_X(xa), i1 = Cell_X(xb);
    const int j0 = Cell_Y(ya), j1 = Cell_Y(yb);
    for (int bj = j0 / INDEX_BLOCK; bj <= j1 / INDEX_BLOCK; ++bj) {
        const int ja = std::max(j0, bj * INDEX_BLOCK) - bj * INDEX_BLOCK;
        const int jb = std::min(j1, bj * INDEX_BLOCK + INDEX_BLOCK - 1) - bj * INDEX_BLOCK;
        for (int bi = i0 / INDEX_BLOCK; bi <= i1 / INDEX_BLOCK; ++bi) {
            const int ia = std::max(i0, bi * INDEX_BLOCK) - bi * INDEX_BLOCK;
            const int ib = std::min(i1, bi * INDEX_BLOCK + INDEX_BLOCK - 1) - bi * INDEX_BLOCK;
            uint64_t cells = Index.block_mask[static_cast<size_t>(bi + Index.bx * bj)] & Row_Bits(ia, ib) & Rows(ja, jb);
            while (cells) {
                const int b = __builtin_ctzll(cells);
                cells &= cells - 1;
                const int i = bi * INDEX_BLOCK + b % INDEX_BLOCK, j = bj * INDEX_BLOCK + b / INDEX_BLOCK;
                for (PLYNOD* c = Index.head[static_cast<size_t>(i + Index.nx * j)]; c; c = c->cell_next)
                    if (c->ring_next && std::abs(c->column - k) <= 1 && std::abs(c->row - m) <= 1)
                        out.push_back(c);
            }
        }
    }
}

// Another front node of k's mesh node: it stands at k's place, so it is in
// k's cell.
bool Has_Front_Twin(const PLYNOD* k)
{
    if (!Index.active)
        return true;
    if (k->cell < 0)
        return false;
    for (const PLYNOD* c = Index.head[static_cast<size_t>(k->cell)]; c; c = c->cell_next)
        if (c != k && c->ring_next && c->number == k->number)
            return true;
    return false;
}

std::vector<PLYNOD*> Near;
std::vector<PLYNOD*> Found;

// ---------------------------------------------------------------- geometry
float Cross(float ax, float ay, float bx, float by)
{
    return ax * by - ay * bx;
}

// Q = |2 A| / (sum of squared sides): 0.577 for an equilateral triangle.
float Quality(const PLYNOD* a, const PLYNOD* b, const PLYNOD* c)
{
    const float abx = static_cast<float>(b->x - a->x), aby = static_cast<float>(b->y - a->y);
    const float acx = static_cast<float>(c->x - a->x), acy = static_cast<float>(c->y - a->y);
    const float bcx = static_cast<float>(c->x - b->x), bcy = static_cast<float>(c->y - b->y);
    const float sum = abx * abx + aby * aby + acx * acx + acy * acy + bcx * bcx + bcy * bcy;
    if (sum <= 0.0f)
        return 0.0f;
    return std::fabs(Cross(abx, aby, acx, acy)) / sum;
}

// Signed distance of (x, y) from the directed line a -> b, positive on its left.
float Signed_Distance(float ax, float ay, float bx, float by, float x, float y)
{
    const float dx = bx - ax, dy = by - ay;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0.0f)
        return std::sqrt((x - ax) * (x - ax) + (y - ay) * (y - ay));
    return Cross(dx, dy, x - ax, y - ay) / len;
}

// Segments a -> b and c -> d cross with both parameters in [-0.01, 1.01].
bool Segments_Cross(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy)
{
    const float ex = bx - ax, ey = by - ay;
    const float fx = dx - cx, fy = dy - cy;
    const float det = Cross(ex, ey, fx, fy);
    if (det == 0.0f)
        return false;
    const float s = Cross(cx - ax, cy - ay, fx, fy) / det;
    const float t = Cross(cx - ax, cy - ay, ex, ey) / det;
    return s >= MESH_CROSS_LOW && s <= MESH_CROSS_HIGH && t >= MESH_CROSS_LOW && t <= MESH_CROSS_HIGH;
}

void Unit(float x, float y, float* ux, float* uy)
{
    const float len = std::sqrt(x * x + y * y);
    if (len > 0.0f) {
        *ux = x / len;
        *uy = y / len;
    } else {
        *ux = *uy = 0.0f;
    }
}

void Take_Knopt(PLYNOD* k)
{
    F.knopt = k;
    if (k) {
        F.knopt_nr = k->number;
        F.xnew = F.xcon = static_cast<float>(k->x);
        F.ynew = F.ycon = static_cast<float>(k->y);
    }
}

// The new triangle (p1, p2, k) must be counter-clockwise: a node on or
// behind the edge would make an element with no or negative area.
bool Left_Of_Edge(const PLYNOD* k)
{
    const double ex = F.p2->x - F.p1->x, ey = F.p2->y - F.p1->y;
    return ex * (k->y - F.p1->y) - ey * (k->x - F.p1->x) > 0.0;
}

bool Ring_Contains(PLYNOD* from, PLYNOD* to, const PLYNOD* which)
{
    // Walk from `from` along the ring up to `to`, bounded by the front size.
    long long guard = Mesh.front_count + 2LL;
    for (PLYNOD* p = from; p && guard-- > 0; p = p->ring_next) {
        if (p == which)
            return true;
        if (p == to)
            break;
    }
    return false;
}

void Report_Progress()
{
    // The bar moves in steps of half a percent; more calls would only cost
    // time drawing the same pixels.
    static double shown = -1.0;
    const double f = Mesh.total_area > 0.0 ? Mesh.meshed_area / Mesh.total_area : 0.0;
    if (f < shown || f - shown >= 0.005) {
        shown = f;
        Progress_Set(f);
    }
}

}  // namespace

void Front_Index_Add(PLYNOD* p)
{
    if (!Index.active)
        return;
    p->cell = Cell_X(p->x) + Index.nx * Cell_Y(p->y);
    PLYNOD*& head = Index.head[static_cast<size_t>(p->cell)];
    p->cell_prev = nullptr;
    p->cell_next = head;
    if (head)
        head->cell_prev = p;
    head = p;
    uint64_t bit = 0;
    Block_Mask(p->cell, &bit) |= bit;
}

void Front_Index_Clear()
{
    Index.active = false;
    Index.head.clear();
    Index.block_mask.clear();
}

ELEMENT* Create_Element(PLYNOD* a, PLYNOD* b, PLYNOD* c, AREA* area)
{
    ELEMENT* e = New_Element();
    e->number = Mesh.next_element++;
    e->node[0] = a->node;
    e->node[1] = b->node;
    e->node[2] = c->node;
    e->area = area;
    for (NODE* n : e->node)
        Patch_Add(n, e);
    if (area && !area->first_element)
        area->first_element = e;
    Mesh.meshed_area += ((b->x - a->x) * (c->y - a->y) + (c->x - a->x) * (a->y - b->y)) / 2.0;
    Report_Progress();
    return e;
}

void Ideal_Front_Point(PLYNOD* p1)
{
    F.p1 = p1;
    F.p2 = p1->ring_next;
    F.p0 = p1->ring_prev;
    F.p3 = F.p2->ring_next;
    const float ex = static_cast<float>(F.p2->x - p1->x), ey = static_cast<float>(F.p2->y - p1->y);
    F.h = std::sqrt(ex * ex + ey * ey);
    Unit(ex, ey, &F.tx, &F.ty);
    F.nx = -F.ty;
    F.ny = F.tx;
    Unit(static_cast<float>(p1->x - F.p0->x), static_cast<float>(p1->y - F.p0->y), &F.ptx, &F.pty);
    F.npx = -F.pty;
    F.npy = F.ptx;
    Unit(static_cast<float>(F.p3->x - F.p2->x), static_cast<float>(F.p3->y - F.p2->y), &F.ntx, &F.nty);
    F.nnx = -F.nty;
    F.nny = F.ntx;
    F.s = static_cast<float>(Density_Value(Mesh.current->density, p1->x, p1->y));
    F.knopt = nullptr;
    F.knopt_nr = -1;
    const float mx = static_cast<float>((p1->x + F.p2->x) / 2.0), my = static_cast<float>((p1->y + F.p2->y) / 2.0);
    F.xnew = mx + MESH_IDEAL_HEIGHT * F.s * F.nx;
    F.ynew = my + MESH_IDEAL_HEIGHT * F.s * F.ny;
    F.xcon = mx + MESH_CONTROL_FACTOR * MESH_IDEAL_HEIGHT * F.s * F.nx;
    F.ycon = my + MESH_CONTROL_FACTOR * MESH_IDEAL_HEIGHT * F.s * F.ny;
}

void Control_Near_Nodes(PLYNOD* p1)
{
    F.knopt = nullptr;
    F.knopt_nr = -1;
    const float start_dot = F.npx * F.tx + F.npy * F.ty;   // n_prev . t
    const float end_dot = F.nx * F.ntx + F.ny * F.nty;     // n . t_next
    F.convex_start = start_dot > 0.0f;
    F.convex_end = end_dot > 0.0f;
    const float cos_end = F.nx * F.nnx + F.ny * F.nny;
    const float cos_start = F.nx * F.npx + F.ny * F.npy;
    // A corner is closed when its inner angle is below 120 degrees for edges
    // shorter than s/2, below 90 for an edge of length s, below 60 for edges
    // of 1.5 s or longer.
    const float r = F.s > 0.0f ? F.h / F.s : 1.0f;
    const float limit = r < 0.5f ? 0.5f : std::max(1.0f - r, -0.5f);
    if (Mesh_Log_Level >= 2) {
        std::printf("nul,hf1,hf2: %f %f %f\n", 1.0 - r, static_cast<double>(end_dot), static_cast<double>(cos_end));
        std::printf("nul,hp1,hp2: %f %f %f\n", static_cast<double>(limit), static_cast<double>(start_dot),
                    static_cast<double>(cos_start));
    }
    if (cos_end < limit && end_dot > 0.01f)
        F.knopt = F.p3;
    if (start_dot > 0.01f && cos_start < limit)
        if (!F.knopt || cos_start < cos_end)
            F.knopt = F.p0;
    if (!F.knopt) {
        // A ring of four nodes is closed by the better of its two diagonals;
        // only nodes on the left of the edge can close it (a clockwise ring
        // of four, a small hole, has none there).
        if (F.p3->ring_next == F.p0 && F.p3 != p1) {
            PLYNOD* pick = F.p3;
            if (Quality(p1, F.p2, F.p3) < Quality(p1, F.p2, F.p0))
                pick = F.p0;
            if (!Left_Of_Edge(pick))
                pick = pick == F.p3 ? F.p0 : F.p3;
            if (!Left_Of_Edge(pick))
                return;
            F.knopt = pick;
        } else {
            return;
        }
    }
    if (F.knopt == F.p0 && end_dot > 0.0f) {
        const float d = static_cast<float>(F.p0->x - F.p2->x) * F.nnx + static_cast<float>(F.p0->y - F.p2->y) * F.nny;
        if (d <= 0.0f) {
            F.knopt = F.p3;
            if (Mesh_Log_Level >= 2)
                std::printf("Konflikt mit Vorw\x84rtsschenkel - geswitcht\n");
        } else if (Mesh_Log_Level >= 2) {
            std::printf("kein Konflikt mit Vorw\x84rtsschenkel\n");
        }
    } else if (F.knopt == F.p3 && start_dot > 0.0f) {
        const float d = static_cast<float>(F.p3->x - p1->x) * F.npx + static_cast<float>(F.p3->y - p1->y) * F.npy;
        if (d <= 0.0f) {
            F.knopt = F.p0;
            if (Mesh_Log_Level >= 2)
                std::printf("Konflikt mit R\x81" "ckw\x84rtsschenkel - geswitcht\n");
        } else if (Mesh_Log_Level >= 2) {
            std::printf("kein Konflikt mit R\x81" "ckw\x84rtsschenkel\n");
        }
    }
    Take_Knopt(F.knopt);
}

// Returns 0 when the candidate table would overflow.
int Search_Optimal_Node(PLYNOD* p1)
{
    F.ncand = 0;
    int k = 0, m = 0;
    Grid_Square(F.xnew, F.ynew, &k, &m);
    const float limit2 = (MESH_SEARCH_RADIUS * F.s) * (MESH_SEARCH_RADIUS * F.s);
    // Candidates lie within 2.5 sizes of the ideal point; the box leaves a
    // per cent and a little more for the rounding of the test below.
    const double reach = 1.01 * std::sqrt(static_cast<double>(limit2)) + 1e-6 * (1.0 + std::fabs(F.xnew) + std::fabs(F.ynew));
    Nodes_Near(k, m, F.xnew - reach, F.ynew - reach, F.xnew + reach, F.ynew + reach, Near);
    Found.clear();
    const int n1 = p1->number, n2 = F.p2->number, n3 = F.p3->number, n0 = F.p0->number;
    for (PLYNOD* c : Near) {
        if (c->number == n1 || c->number == n2 || c->number == n3 || c->number == n0)
            continue;
        const float cx = static_cast<float>(c->x - p1->x), cy = static_cast<float>(c->y - p1->y);
        if (!(F.nx * cx + F.ny * cy > 0.0f))
            continue;
        if (F.convex_start && !(F.npx * cx + F.npy * cy > 0.0f))
            continue;
        if (F.convex_end &&
            !(F.nnx * static_cast<float>(c->x - F.p2->x) + F.nny * static_cast<float>(c->y - F.p2->y) > 0.0f))
            continue;
        const float dx = static_cast<float>(c->x) - F.xnew, dy = static_cast<float>(c->y) - F.ynew;
        if (dx * dx + dy * dy > limit2)
            continue;
        Found.push_back(c);
    }
    if (static_cast<int>(Found.size()) > MESH_MAX_CANDIDATES) {
        std::printf("Search_Optimal_Node: mehr als %d Kandidaten\n", MESH_MAX_CANDIDATES);
        Mesh_Error_Flag = 1;
        return 0;
    }
    // In the order of the front list, as a walk of the list would find them.
    std::sort(Found.begin(), Found.end(), [](const PLYNOD* a, const PLYNOD* b) { return a->serial < b->serial; });
    for (PLYNOD* c : Found)
        F.cand[F.ncand++] = c;
    if (Mesh_Log_Level >= 2)
        std::printf("%d Konfliktknoten gefunden\n", F.ncand);

    // Two front nodes of one mesh node (both sides of a slit, joined rings):
    // keep the one on the current edge's ring.
    bool duplicates = false;
    for (int i = 0; i < F.ncand && !duplicates; ++i)
        for (int j = i + 1; j < F.ncand; ++j)
            if (F.cand[i]->number == F.cand[j]->number) {
                duplicates = true;
                break;
            }
    if (duplicates) {
        std::vector<char> drop(static_cast<size_t>(F.ncand), 0);
        for (int i = 0; i < F.ncand; ++i) {
            for (int j = i + 1; j < F.ncand; ++j) {
                if (drop[static_cast<size_t>(i)] || drop[static_cast<size_t>(j)] ||
                    F.cand[i]->number != F.cand[j]->number)
                    continue;
                if (Ring_Contains(F.p2, p1, F.cand[i]))
                    drop[static_cast<size_t>(j)] = 1;
                else if (Ring_Contains(F.p2, p1, F.cand[j]))
                    drop[static_cast<size_t>(i)] = 1;
            }
        }
        int kept = 0;
        for (int i = 0; i < F.ncand; ++i)
            if (!drop[static_cast<size_t>(i)])
                F.cand[kept++] = F.cand[i];
        F.ncand = kept;
    }
    if (Mesh_Log_Level >= 2) {
        std::printf("C:  ");
        for (int i = 0; i < F.ncand; ++i)
            std::printf(" %d", F.cand[i]->number);
        std::printf("\n");
    }
    return 1;
}

void Nearest_Node_To_Ideal()
{
    double best = (Mesh.box_x_max - Mesh.box_x_min) + (Mesh.box_y_max - Mesh.box_y_min);
    PLYNOD* nearest = nullptr;
    for (int i = 0; i < F.ncand; ++i) {
        const double d = std::hypot(F.cand[i]->x - F.xnew, F.cand[i]->y - F.ynew);
        if (d < best) {
            best = d;
            nearest = F.cand[i];
        }
    }
    if (nearest && best < MESH_SNAP_RADIUS * F.s)
        Take_Knopt(nearest);
}

PLYNOD* Pick_Node_Of_Edge(PLYNOD* a, PLYNOD* b)
{
    PLYNOD* ca = nullptr;
    PLYNOD* cb = nullptr;
    for (int i = 0; i < F.ncand; ++i) {
        if (!ca && F.cand[i]->number == a->number)
            ca = F.cand[i];
        if (!cb && F.cand[i]->number == b->number)
            cb = F.cand[i];
    }
    if (ca && cb)
        return Quality(F.p1, F.p2, b) < Quality(F.p1, F.p2, a) ? ca : cb;
    return ca ? ca : cb;
}

bool Test_Conflicts(PLYNOD* p1)
{
    const float tol = -MESH_INSIDE_TOLERANCE * F.s;
    const float x1 = static_cast<float>(p1->x), y1 = static_cast<float>(p1->y);
    const float x2 = static_cast<float>(F.p2->x), y2 = static_cast<float>(F.p2->y);
    // A front node inside the triangle (p1, p2, control point) becomes the
    // third node instead.
    for (int i = 0; i < F.ncand; ++i) {
        PLYNOD* c = F.cand[i];
        if (c->number == F.knopt_nr)
            continue;
        const float cx = static_cast<float>(c->x), cy = static_cast<float>(c->y);
        const float h1 = Signed_Distance(x2, y2, F.xcon, F.ycon, cx, cy);
        if (Mesh_Log_Level >= 2)
            std::printf("Left_Hand_Node: h=%f\n", static_cast<double>(h1));
        if (h1 < tol)
            continue;
        const float h2 = Signed_Distance(F.xcon, F.ycon, x1, y1, cx, cy);
        if (Mesh_Log_Level >= 2)
            std::printf("Left_Hand_Node: h=%f\n", static_cast<double>(h2));
        if (h2 < tol)
            continue;
        Take_Knopt(c);
        return true;
    }
    // A front edge across the side p2 -> control point: one of its ends
    // becomes the third node.
    for (int i = 0; i < F.ncand; ++i) {
        PLYNOD* c = F.cand[i];
        if (c->number == F.knopt_nr)
            continue;
        const float cx = static_cast<float>(c->x), cy = static_cast<float>(c->y);
        PLYNOD* cs = c->ring_next;
        if (cs && cs->number != F.knopt_nr &&
            Segments_Cross(x2, y2, F.xcon, F.ycon, cx, cy, static_cast<float>(cs->x), static_cast<float>(cs->y))) {
            PLYNOD* k = Pick_Node_Of_Edge(c, cs);
            if (!k)
                std::printf("---????? (kein KNOPT)");
            Take_Knopt(k);
            return true;
        }
        PLYNOD* cp = c->ring_prev;
        if (cp && cp->number != F.knopt_nr && cp->ring_next &&
            Segments_Cross(x2, y2, F.xcon, F.ycon, static_cast<float>(cp->x), static_cast<float>(cp->y), cx, cy)) {
            PLYNOD* k = Pick_Node_Of_Edge(c, cp);
            if (!k)
                std::printf("---????? (kein KNOPT)");
            Take_Knopt(k);
            return true;
        }
    }
    return false;
}

// Returns 1 on failure (no node could be made).
int Update_Front(PLYNOD* p1)
{
    PLYNOD* p2 = p1->ring_next;
    AREA* area = Mesh.current;
    if (F.knopt == F.p3) {
        p1->ring_next = F.p3;
        F.p3->ring_prev = p1;
        p2->ring_next = p2->ring_prev = nullptr;
        Note_Edge(p1, F.p3);
        Create_Element(p1, p2, F.p3, area);
    } else if (F.knopt == F.p0) {
        F.p0->ring_next = p2;
        p2->ring_prev = F.p0;
        p1->ring_next = p1->ring_prev = nullptr;
        Note_Edge(F.p0, p2);
        Create_Element(p1, p2, F.p0, area);
    } else if (F.knopt) {
        PLYNOD* k = F.knopt;
        // Where the mesh node occurs more than once on its ring, take the
        // occurrence whose outgoing edge runs against the current edge.
        long long guard = Has_Front_Twin(k) ? Mesh.front_count + 2LL : 0;
        for (PLYNOD* q = k->ring_next; q && q != k && guard-- > 0; q = q->ring_next) {
            if (q->number == k->number) {
                const double d = (q->ring_next->x - q->x) * (p2->x - p1->x) + (q->ring_next->y - q->y) * (p2->y - p1->y);
                if (d < 0.0)
                    k = q;
                break;
            }
        }
        // The twin stands for the same mesh node on the other part of the
        // split (or joined) ring.
        PLYNOD* twin = New_Front_Node(k->point, k->line, k->area, k->x, k->y);
        Remove_Node(twin->node);
        --Mesh.next_node;
        if (area && area->first_node == twin->node)
            area->first_node = nullptr;
        twin->number = k->number;
        twin->node = k->node;
        PLYNOD* ks = k->ring_next;
        p1->ring_next = twin;
        twin->ring_prev = p1;
        twin->ring_next = ks;
        ks->ring_prev = twin;
        k->ring_next = p2;
        p2->ring_prev = k;
        Note_Edge(p1, twin);
        Note_Edge(twin, ks);
        Note_Edge(k, p2);
        F.knopt = k;
        Create_Element(p1, p2, k, area);
    } else {
        PLYNOD* n = New_Front_Node(nullptr, nullptr, area, F.xnew, F.ynew);
        if (!n)
            return 1;
        p1->ring_next = n;
        n->ring_prev = p1;
        n->ring_next = p2;
        p2->ring_prev = n;
        Note_Edge(p1, n);
        Note_Edge(n, p2);
        F.knopt = n;
        Create_Element(p1, p2, n, area);
    }
    return 0;
}

namespace {

// The segment p1 -> ideal point crosses a front edge near the ideal point.
bool New_Node_Crosses_Front(PLYNOD* p1)
{
    int k = 0, m = 0;
    Grid_Square(F.xnew, F.ynew, &k, &m);
    // A front edge c -> cs that crosses the segment (with the test's 1 %
    // beyond either end) has c within 1.01 of its length of the segment's
    // box widened by 1 % of the segment: the longest front edge bounds it,
    // and 5 % leave room for the rounding of the test.
    const double x1 = p1->x, y1 = p1->y;
    const double reach = 1.05 * Index.longest_edge + 0.05 * std::hypot(F.xnew - x1, F.ynew - y1) +
                         1e-6 * (1.0 + std::fabs(x1) + std::fabs(y1));
    Nodes_Near(k, m, std::min<double>(x1, F.xnew) - reach, std::min<double>(y1, F.ynew) - reach,
               std::max<double>(x1, F.xnew) + reach, std::max<double>(y1, F.ynew) + reach, Near);
    for (PLYNOD* c : Near) {
        if (c == p1 || c == F.p0)
            continue;
        PLYNOD* cs = c->ring_next;
        if (Segments_Cross(static_cast<float>(x1), static_cast<float>(y1), F.xnew, F.ynew, static_cast<float>(c->x), static_cast<float>(c->y),
                           static_cast<float>(cs->x), static_cast<float>(cs->y)))
            return true;
    }
    return false;
}

void Release_Left_Nodes()
{
    for (PLYNOD* p = Mesh.front_head; p;) {
        PLYNOD* next = p->next;
        if (!p->ring_next) {
            Index_Remove(p);
            if (p->prev)
                p->prev->next = p->next;
            else
                Mesh.front_head = p->next;
            if (p->next)
                p->next->prev = p->prev;
            else
                Mesh.front_tail = p->prev;
            --Mesh.front_count;
            Mesh_Release("PLYNOD", p, sizeof(PLYNOD));
        }
        p = next;
    }
}

// Elements the size field asks for in the current area, counted generously:
// the box sampled 8 x 8 times per grid cell, each sample filled with
// equilateral triangles of the size there. A front that makes several times
// as many is going round in circles (tiny elements grow the meshed area too
// slowly for the area test to notice in reasonable time).
long long Element_Budget()
{
    const DMATRIX* m = Mesh.current->density;
    constexpr int SUB = 8;
    const double hx = m->dx / SUB, hy = m->dy / SUB;
    double estimate = 0.0;
    for (int j = 0; j < (m->ny - 1) * SUB; ++j)
        for (int i = 0; i < (m->nx - 1) * SUB; ++i) {
            const double s = std::max(Density_Value(m, m->x0 + (i + 0.5) * hx, m->y0 + (j + 0.5) * hy), 1e-6);
            estimate += hx * hy / (0.433 * s * s);
        }
    return static_cast<long long>(std::min(4.0 * estimate + 1000.0, 1.0e12));
}

long long Budget_Left = 0;
// Elements far below their target size: a few arise where a front closes,
// a stream of them means the front spirals into a point.
long long Tiny_Left = 0;
constexpr long long MESH_TINY_ELEMENTS = 1000;
constexpr double MESH_TINY_FRACTION = 1e-4;

bool Tiny_Element(const ELEMENT* e, double s)
{
    const NODE* a = e->node[0];
    const NODE* b = e->node[1];
    const NODE* c = e->node[2];
    const double area = ((b->x - a->x) * (c->y - a->y) - (c->x - a->x) * (b->y - a->y)) / 2.0;
    return area < MESH_TINY_FRACTION * 0.433 * s * s;
}

bool Area_Overrun()
{
    if (Mesh.meshed_area > MESH_AREA_SLACK * Mesh.total_area || Mesh.element_count > MESH_MAX_ELEMENTS ||
        --Budget_Left < 0) {
        Mesh_Error_Flag = 1;
        return true;
    }
    return false;
}

// A front node whose position is no number (NaN or infinite): no ideal
// point, distance or conflict test can be decided for it, and the front
// would sweep without end.
const PLYNOD* Node_Without_Position()
{
    for (const PLYNOD* p = Mesh.front_head; p; p = p->next)
        if (!std::isfinite(p->x) || !std::isfinite(p->y))
            return p;
    return nullptr;
}

}  // namespace

int Advance_Front()
{
    if (const PLYNOD* p = Node_Without_Position()) {
        std::printf("Advance_Front: Knoten %d hat keine endlichen Koordinaten\n", p->number);
        Mesh_Error_Flag = 1;
        Free_Front();
        return 1;
    }
    Index_Build();
    Budget_Left = Element_Budget();
    Tiny_Left = MESH_TINY_ELEMENTS;
    int result = 0;
    for (;;) {
        if (!Mesh.front_head || Mesh_Error_Flag) {
            result = Mesh_Error_Flag ? 1 : 0;
            break;
        }
        if (Area_Overrun()) {
            result = 1;
            break;
        }
        bool met = false;
        long long created = 0;
        bool failed = false;
        for (PLYNOD* p1 = Mesh.front_head; p1 && !failed; p1 = p1->next) {
            if (!p1->ring_next)
                continue;
            met = true;
            PLYNOD* p2 = p1->ring_next;
            PLYNOD* p0 = p1->ring_prev;
            PLYNOD* p3 = p2->ring_next;
            if (Mesh_Log_Level >= 2)
                std::printf("\nKante: -> %d %d\n", p1->number, p2->number);
            if (p2 == p1) {
                // A ring of one node encloses nothing.
                p1->ring_next = p1->ring_prev = nullptr;
                continue;
            }
            if (p0 == p3) {
                // A ring of three nodes is closed by one element, when that
                // element is counter-clockwise (a clockwise ring of three is
                // a small hole, not a gap to fill).
                F.p1 = p1;
                F.p2 = p2;
                if (Left_Of_Edge(p0)) {
                    p1->ring_next = p1->ring_prev = nullptr;
                    p2->ring_next = p2->ring_prev = nullptr;
                    p0->ring_next = p0->ring_prev = nullptr;
                    Create_Element(p1, p2, p0, Mesh.current);
                    ++created;
                    if (Area_Overrun())
                        failed = true;
                    continue;
                }
            }
            if (p1->x == p2->x && p1->y == p2->y)
                continue;   // an edge of no length has no ideal point
            Ideal_Front_Point(p1);
            Control_Near_Nodes(p1);
            if (!Search_Optimal_Node(p1)) {
                failed = true;
                break;
            }
            if (!F.knopt)
                Nearest_Node_To_Ideal();
            bool conflict = true;
            for (int pass = 0; pass < MESH_CONFLICT_PASSES && conflict; ++pass)
                conflict = Test_Conflicts(p1);
            if (conflict)
                continue;
            if (!F.knopt) {
                if (New_Node_Crosses_Front(p1))
                    continue;
            } else if (!Left_Of_Edge(F.knopt)) {
                continue;
            }
            if (Update_Front(p1) || Mesh_Error_Flag) {
                failed = true;
                break;
            }
            ++created;
            if (Area_Overrun())
                failed = true;
            if (Tiny_Element(Mesh.element_tail, F.s) && --Tiny_Left < 0) {
                std::printf("Advance_Front: entartete Elemente\n");
                Mesh_Error_Flag = 1;
                failed = true;
            }
        }
        if (failed) {
            result = 1;
            break;
        }
        Release_Left_Nodes();
        if (!met) {
            result = 0;
            break;
        }
        if (created == 0) {
            // The next sweep would see the same front and do the same.
            std::printf("Advance_Front: Front festgefahren (%d Knoten)\n", Mesh.front_count);
            Mesh_Error_Flag = 1;
            result = 1;
            break;
        }
    }
    Free_Front();
    return result;
}
