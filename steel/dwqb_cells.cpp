// Traversal of a part's lines and cells, the growing table of closed cells
// with its equations, their elimination and the shear values along a line.

#include "steel/dwqb.h"

#include "core/memfacade.h"

#include <cmath>

Cell_Table dwqb_cells;
Section_Result* dwqb_section_result = nullptr;
Section_Result* dwqb_all_lines_result = nullptr;

namespace {

int Kind_Of(const void* record)
{
    return *static_cast<const int*>(record);   // both records start with their kind
}

// Index of the closed cell on one side of a line, -1 when none.
int Cell_Index(Wall_Line* face, int flags)
{
    if (!(flags & WE_CELL) || !face)
        return -1;
    for (int k = 0; k < dwqb_cells.n; ++k)
        if (dwqb_cells.pairs[k].face == face && (dwqb_cells.pairs[k].flags & 0x30) == (flags & 0x30))
            return k;
    return -1;
}

void Place_Table(Cell_Table& t)
{
    t.matrix = reinterpret_cast<double*>(t.pairs + t.n);
    t.rhs1 = t.matrix + t.n * t.n;
    t.rhs2 = t.rhs1 + t.n;
    t.rhs3 = t.rhs2 + t.n;
    t.n_entries = t.n * t.n + 3 * t.n;
}

int Eliminate(double* m, double* r[3], int n, int systems)
{
    auto a = [&](int i, int k) -> double& { return m[i * n + k]; };
    for (int i = 0; i < n; ++i) {
        if (a(i, i) == 0)
            continue;
        for (int j = i + 1; j < n; ++j) {
            if (a(j, j) == 0)
                continue;
            const double d = a(j, i) / a(i, i);
            for (int k = i + 1; k < n; ++k)
                if (a(k, k) != 0)
                    a(j, k) -= d * a(i, k);
            for (int s = 0; s < systems; ++s)
                r[s][j] -= d * r[s][i];
        }
    }
    int zero = 0;
    for (int j = n - 1; j >= 0; --j) {
        if (a(j, j) == 0) {
            ++zero;
            for (int s = 0; s < systems; ++s)
                r[s][j] = 0;
            continue;
        }
        for (int s = 0; s < systems; ++s) {
            double sum = r[s][j];
            for (int k = j + 1; k < n; ++k)
                if (a(k, k) != 0)
                    sum -= a(j, k) * r[s][k];
            r[s][j] = sum / a(j, j);
        }
    }
    return zero;
}

}   // namespace

int Visit_Part(Section_Result* group, const Part_Visitor* v)
{
    if (!group || !v || group->kind != 3)
        return 0;
    if (v->before && !v->before(group, v->arg_a))
        return 0;
    if (v->child && group->children) {
        for (int k = 0; k < group->n_children; ++k) {
            void* c = group->children[k];
            if (c && !v->child(c, Kind_Of(c), v->arg_b))
                return 0;
        }
    }
    if (v->entry && group->shear_lines) {
        for (int k = 0; k < group->n_shear_lines; ++k)
            if (!v->entry(&group->shear_lines[k], v->arg_c))
                return 0;
    }
    if (v->after)
        return v->after(group, v->arg_a) ? 1 : 0;
    return 1;
}

int Visit_Cell(void** children, int count, Wall_Line* face, int flags, const Cell_Visitor* v)
{
    if (!v)
        return 0;
    if (v->before && !v->before(face, flags, v->arg_a))
        return 0;
    if (v->line && children) {
        for (int k = 0; k < count; ++k) {
            void* c = children[k];
            if (!c || Kind_Of(c) == 3)
                continue;
            Wall_Line* p = static_cast<Line_Result*>(c)->line;
            if (!p)
                continue;
            if (p->left_face == face && (p->left_flags & WE_CELL) &&
                (p->left_flags & 0x30) == (flags & 0x30) && !v->line(p, face, p->left_flags, v->arg_b))
                return 0;
            if (p->right_face == face && (p->right_flags & WE_CELL) &&
                (p->right_flags & 0x30) == (flags & 0x30) &&
                !v->line(p, face, p->right_flags, v->arg_b))
                return 0;
        }
    }
    if (v->after && !v->after(face, flags, v->arg_a))
        return 0;
    return 1;
}

int Visit_Part_Cells(Section_Result* group, const Cell_Visitor* v)
{
    if (!group || group->kind != 3 || !group->children)
        return 0;
    for (int k = 0; k < group->n_children; ++k) {
        void* c = group->children[k];
        if (!c || Kind_Of(c) == 3)
            continue;
        Wall_Line* r = static_cast<Line_Result*>(c)->line;
        if (!r)
            continue;
        const bool left_cell = r->left_face == r && (r->left_flags & WE_CELL);
        const bool right_cell = r->right_face == r && (r->right_flags & WE_CELL);
        if (left_cell) {
            if (!Visit_Cell(group->children, group->n_children, r, r->left_flags, v))
                return 0;
            if (right_cell && (r->right_flags & 0x30) != (r->left_flags & 0x30) &&
                !Visit_Cell(group->children, group->n_children, r, r->right_flags, v))
                return 0;
        } else if (right_cell) {
            if (!Visit_Cell(group->children, group->n_children, r, r->right_flags, v))
                return 0;
        }
    }
    return 1;
}

int REALLOC_DWQB_CELLS_BUFFER(Wall_Line* face, int flags, void*)
{
    Cell_Table& t = dwqb_cells;
    const int n = t.n + 1;
    if (n > t.capacity) {
        const int cap = n + 10;
        const long long bytes = static_cast<long long>(cap) * static_cast<long long>(sizeof(Cell_Pair)) +
                                (static_cast<long long>(cap) * cap + 3LL * cap) *
                                    static_cast<long long>(sizeof(double));
        void* grown = bytes < 0x7fffffffLL
                          ? Mem_Realloc("dwqb", __LINE__, "null", t.pairs, static_cast<int>(bytes))
                          : nullptr;
        if (!grown) {
            Section_Message("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", n);
            model_status = DWQB_NO_MEMORY;
            return 0;
        }
        t.pairs = static_cast<Cell_Pair*>(grown);
        t.capacity = cap;
    }
    t.n = n;
    t.pairs[n - 1] = Cell_Pair{face, flags};
    Place_Table(t);
    return 1;
}

int Line_Entry_Code(Shear_Line* entry, Entry_Search* search)
{
    if (!entry || !search)
        return 0;
    if (entry->line != search->line) {
        ++search->counter;
        return 1;
    }
    const int f = entry->flags;
    search->sign = (f & 0x2) ? -1 : 1;
    int code = search->counter + 1 + 1000 * ((f >> 17) & 3);
    if (f & 0x10000)
        code += 10000;
    search->counter = (f & 0x2) ? -code : code;
    return 0;
}

int Assemble_Cell_Equations(Line_Result* r)
{
    if (!r || !r->line)
        return 1;
    Cell_Table& t = dwqb_cells;
    const Wall_Line* l = r->line;
    const int g = Cell_Index(l->right_face, l->right_flags);
    const int f = Cell_Index(l->left_face, l->left_flags);
    const double F = r->int_ds_t;
    const int cells[2] = {g, f};
    const double sign[2] = {1, -1};
    for (int k = 0; k < 2; ++k) {
        const int c = cells[k];
        if (c < 0)
            continue;
        t.rhs1[c] += sign[k] * r->int_q1_t;
        t.rhs2[c] += sign[k] * r->int_q2_t;
        t.rhs3[c] += sign[k] * (r->omega_start - r->omega_end);
        t.matrix[c * t.n + c] += F;
    }
    if (g >= 0 && f >= 0) {
        const double c = ((l->right_flags ^ l->left_flags) & 0x2) ? -1 : 1;
        t.matrix[g * t.n + f] += c * F;
        t.matrix[f * t.n + g] += c * F;
    }
    return 1;
}

int Apply_Cell_Flows(Line_Result* r)
{
    if (!r || !r->line)
        return 1;
    const Cell_Table& t = dwqb_cells;
    const Wall_Line* l = r->line;
    const int cells[2] = {Cell_Index(l->right_face, l->right_flags),
                          Cell_Index(l->left_face, l->left_flags)};
    const int flags[2] = {l->right_flags, l->left_flags};
    for (int k = 0; k < 2; ++k) {
        const int c = cells[k];
        if (c < 0)
            continue;
        const double a = (flags[k] & 0x2) ? -1 : 1;
        r->q1_profile[0] += a * t.rhs1[c];
        r->q1_profile[1] += a * t.rhs1[c];
        r->q2_profile[0] += a * t.rhs2[c];
        r->q2_profile[1] += a * t.rhs2[c];
        r->q_torsion += a * t.rhs3[c];
        r->psi += a * t.rhs3[c];
        r->omega_end -= a * r->int_ds_t * t.rhs3[c];
    }
    return 1;
}

int Assemble_Cell_Equation_1(Line_Result* r)
{
    if (!r || !r->line)
        return 1;
    Cell_Table& t = dwqb_cells;
    const Wall_Line* l = r->line;
    const int g = Cell_Index(l->right_face, l->right_flags);
    const int f = Cell_Index(l->left_face, l->left_flags);
    const double F = r->int_ds_t;
    if (g >= 0) {
        t.rhs1[g] += r->int_qw_t;
        t.matrix[g * t.n + g] += F;
    }
    if (f >= 0) {
        t.rhs1[f] -= r->int_qw_t;
        t.matrix[f * t.n + f] += F;
    }
    if (g >= 0 && f >= 0) {
        const double c = ((l->right_flags ^ l->left_flags) & 0x2) ? -1 : 1;
        t.matrix[g * t.n + f] += c * F;
        t.matrix[f * t.n + g] += c * F;
    }
    return 1;
}

int Apply_Cell_Flow_1(Line_Result* r)
{
    if (!r || !r->line)
        return 1;
    const Cell_Table& t = dwqb_cells;
    const Wall_Line* l = r->line;
    const int cells[2] = {Cell_Index(l->right_face, l->right_flags),
                          Cell_Index(l->left_face, l->left_flags)};
    const int flags[2] = {l->right_flags, l->left_flags};
    for (int k = 0; k < 2; ++k) {
        if (cells[k] < 0)
            continue;
        const double a = (flags[k] & 0x2) ? -1 : 1;
        r->qw_profile[0] += a * t.rhs1[cells[k]];
        r->qw_profile[1] += a * t.rhs1[cells[k]];
    }
    return 1;
}

int Solve_Cell_System(double* m, double* r1, double* r2, double* r3, int n, int systems)
{
    if (!m || n <= 0)
        return 0;
    double* r[3] = {r1, r2, r3};
    return Eliminate(m, r, n, systems == 3 ? 3 : 1);
}

int Solve_Linear_System(double* m, double* r, int n)
{
    if (!m || n <= 0)
        return 0;
    double* rr[3] = {r, nullptr, nullptr};
    return Eliminate(m, rr, n, 1);
}

int Scale_Line_Torsion_Flow(Shear_Line* entry, const double* factor)
{
    if (entry && entry->line && entry->line->result && factor)
        entry->line->result->q_torsion *= *factor;
    return 1;
}

int Shift_Line_Warping(Shear_Line* entry, const Warping_Shift* shift)
{
    if (!entry || !entry->line || !entry->line->result || !shift)
        return 1;
    Line_Result* r = entry->line->result;
    const double a = shift->a;
    r->omega_start -= a;
    r->omega_end -= a;
    r->pole_y = shift->ref_y;
    r->pole_z = shift->ref_z;
    // Entries 28-34: integrals of omega, omega y, omega z, omega^2, omega y^2,
    // omega y z, omega z^2 over t ds; 18-23 the line's centre-line moments.
    double* w = r->values + 28;
    const double* v = r->values + 18;
    w[3] += a * (a * v[0] - 2 * w[0]);
    w[0] -= a * v[0];
    w[1] -= a * v[1];
    w[2] -= a * v[2];
    w[4] -= a * v[3];
    w[5] -= a * v[4];
    w[6] -= a * v[5];
    for (int i = 0; i < 7; ++i)
        r->warping[i] = w[i];
    return 1;
}

int Line_Shear_Point_Values(const Line_Result* r, int angle_mode, Shear_Point_Values* out,
                            double xi, double angle, int as_stress)
{
    if (!r || !out || !r->line)
        return 1;
    const Wall_Line* l = r->line;
    double* o = out->value;
    o[0] = Interpolate_Line_Value(r->q1_profile + 2, r->q1_profile[0], r->q1_profile[1], xi);
    o[1] = Interpolate_Line_Value(r->q2_profile + 2, r->q2_profile[0], r->q2_profile[1], xi);
    o[2] = r->q_torsion;
    const double h = ((1 - xi) * l->t_a + (1 + xi) * l->t_b) / 2;
    if (h != 0)
        o[4] = 1 / h;
    double a = angle;
    if (angle_mode == 1 && current_outline_values)
        a += current_outline_values->alpha;
    if (a != 0) {
        const double c = std::cos(a), s = std::sin(a);
        const double q1 = o[0] * c + o[1] * s;
        o[1] = -o[0] * s + o[1] * c;
        o[0] = q1;
    }
    if (as_stress) {
        o[0] *= o[4];
        o[1] *= o[4];
        o[2] *= o[4];
    }
    const Section_Result* root = dwqb_section_result;
    const double it = root ? Open_Torsion_Constant(root->values) + root->values[46] : 0;
    if (it > 0) {
        if (as_stress)
            o[3] = h / it;
        else if (l->geometry.length != 0)
            o[3] = r->torsion_constant / (it * l->geometry.length);
    }
    return 1;
}

int Scan_Line_Shear_Extremes(const Line_Result* r, const void*, Shear_Scan* scan)
{
    if (!scan || !scan->min || !scan->max)
        return 1;
    double* lo = scan->min->value;
    double* hi = scan->max->value;
    if (!r) {
        for (int k = 0; k < 5; ++k) {
            if (!scan->started) {
                lo[k] = hi[k] = 0;
            } else if (lo[k] > 0) {
                lo[k] = 0;
            } else if (hi[k] < 0) {
                hi[k] = 0;
            }
        }
        return 1;
    }
    const int n = scan->n_points < 2 ? 2 : scan->n_points;
    for (int k = 1 - n; k <= n - 1; k += 2) {
        const double xi = static_cast<double>(k) / (n - 1);
        Shear_Point_Values p = {};
        Line_Shear_Point_Values(r, scan->angle_mode, &p, xi, scan->angle, scan->as_stress);
        for (int v = 0; v < 5; ++v) {
            if (!scan->started) {
                lo[v] = hi[v] = p.value[v];
            } else {
                lo[v] = std::fmin(lo[v], p.value[v]);
                hi[v] = std::fmax(hi[v], p.value[v]);
            }
        }
        scan->started = 1;
    }
    return 1;
}
