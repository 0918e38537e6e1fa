// The outline result buffer: one result record per section, part and wall
// line, the chains of shear lines of every part and the integration of every
// wall's outline and centre line into its value block.

#include "steel/dwqb.h"

#include "core/memfacade.h"
#include "steel/dwqb_gauss.h"

#include <cmath>
#include <cstddef>
#include <new>
#include <initializer_list>
#include <utility>

namespace {

unsigned char* buffer = nullptr;
long long buffer_capacity = 0;
Shear_Line* shear_array = nullptr;
int shear_capacity = 0;

std::size_t Align(std::size_t n)
{
    return (n + 15) & ~static_cast<std::size_t>(15);
}

bool Grow(long long bytes, int shear_lines)
{
    if (bytes > buffer_capacity) {
        void* grown = bytes < 0x7fffffffLL ? Mem_Realloc("dwqb", __LINE__, "null", buffer, static_cast<int>(bytes))
                                           : nullptr;
        if (!grown)
            return false;
        buffer = static_cast<unsigned char*>(grown);
        buffer_capacity = bytes;
    }
    if (shear_lines > shear_capacity) {
        const long long b = static_cast<long long>(shear_lines) * static_cast<long long>(sizeof(Shear_Line));
        void* grown = b < 0x7fffffffLL ? Mem_Realloc("dwqb", __LINE__, "null", shear_array, static_cast<int>(b))
                                       : nullptr;
        if (!grown)
            return false;
        shear_array = static_cast<Shear_Line*>(grown);
        shear_capacity = shear_lines;
    }
    return true;
}

// --- chains of shear lines ----------------------------------------------------

struct Face_Key {
    const Wall_Line* face;
    int bits;
    bool operator==(const Face_Key& o) const { return face == o.face && bits == o.bits; }
};

int Counting_Faces(const Wall_Line* w, Face_Key out[2])
{
    int n = 0;
    if ((w->left_flags & WE_CELL) && w->left_face)
        out[n++] = {w->left_face, w->left_flags & 0x30};
    if ((w->right_flags & WE_CELL) && w->right_face)
        out[n++] = {w->right_face, w->right_flags & 0x30};
    return n;
}

struct Chain_Builder {
    Section_Result* part;
    int lines_left;   // lines that may still be placed in this part
    bool failed = false;

    Line_Result* Line(int k) const { return static_cast<Line_Result*>(part->children[k]); }

    bool Place(Line_Result* r, Wall_Node* s, int start_flags)
    {
        Wall_Line* w = r->line;
        Wall_Node* far = s == w->node_a ? w->node_b : w->node_a;
        int flags = start_flags;
        for (;;) {
            if (part->n_shear_lines >= lines_left || w->node_a->mark < 1 || w->node_b->mark < 1) {
                Section_Message("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n",
                                w->number);
                failed = true;
                return false;
            }
            --w->node_a->mark;
            --w->node_b->mark;
            Shear_Line& e = part->shear_lines[part->n_shear_lines++];
            e.line = w;
            e.flags = flags | (s == w->node_a ? 0x1 : 0x2);
            r->shear_line = &e;
            Line_Result* next = nullptr;
            if (far->mark == 1) {
                for (int k = 0; k < part->n_children; ++k) {
                    Line_Result* c = Line(k);
                    if (!c->shear_line && (c->line->node_a == far || c->line->node_b == far)) {
                        next = c;
                        break;
                    }
                }
            }
            if (!next) {
                e.flags |= 0x40000;
                return true;
            }
            r = next;
            w = r->line;
            s = far;
            far = s == w->node_a ? w->node_b : w->node_a;
            flags = 0;
        }
    }

    int Rank(const Wall_Line* w) const
    {
        Face_Key own[2];
        const int n = Counting_Faces(w, own);
        if (n == 0)
            return 10000001;
        int c = n;
        // Other faces that share a wall with one of the line's cells.
        Face_Key seen[64];
        int n_seen = 0;
        for (const Wall_Line* l = dwqb_model.line_head; l; l = l->next) {
            Face_Key f[2];
            if (Counting_Faces(l, f) != 2)
                continue;
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < 2; ++j) {
                    if (!(f[j] == own[i]))
                        continue;
                    const Face_Key other = f[1 - j];
                    bool known = other == own[0] || (n == 2 && other == own[1]);
                    for (int k = 0; k < n_seen && !known; ++k)
                        known = seen[k] == other;
                    if (!known && n_seen < 64) {
                        seen[n_seen++] = other;
                        ++c;
                    }
                }
            }
        }
        int rank = 10 * c + 1;
        for (int i = 0; i < n; ++i) {
            bool placed = false;
            for (int k = 0; k < part->n_shear_lines && !placed; ++k) {
                Face_Key f[2];
                const int m = Counting_Faces(part->shear_lines[k].line, f);
                for (int j = 0; j < m; ++j)
                    placed = placed || f[j] == own[i];
            }
            if (placed)
                rank += 1000000;
        }
        return rank;
    }

    void Build()
    {
        for (;;) {
            // A free end first.
            Line_Result* start = nullptr;
            Wall_Node* node = nullptr;
            for (int k = 0; k < part->n_children && !start; ++k) {
                Line_Result* c = Line(k);
                if (c->shear_line)
                    continue;
                if (c->line->node_a->mark == 1)
                    start = c, node = c->line->node_a;
                else if (c->line->node_b->mark == 1)
                    start = c, node = c->line->node_b;
            }
            int flags = 0x20000;
            if (!start) {
                int best_rank = 0, best_mark = 0;
                for (int k = 0; k < part->n_children; ++k) {
                    Line_Result* c = Line(k);
                    if (c->shear_line)
                        continue;
                    const int rank = Rank(c->line);
                    for (Wall_Node* n : {c->line->node_a, c->line->node_b}) {
                        if (n->mark <= 0)
                            continue;
                        if (!start || rank < best_rank || (rank == best_rank && n->mark < best_mark)) {
                            start = c;
                            node = n;
                            best_rank = rank;
                            best_mark = n->mark;
                        }
                    }
                }
                if (!start)
                    return;
                flags = node->mark < 2 ? 0x20000 : 0x30000;
            }
            if (!Place(start, node, flags))
                return;
        }
    }
};

// --- integration of one line -----------------------------------------------

int Add_Chord(double y0, double z0, double y1, double z1, double, double, void* user)
{
    auto* s = static_cast<std::pair<Polygon_Sums*, int*>*>(user);
    Add_Polygon_Edge(s->first, s->second, y0, z0, y1, z1);
    return 1;
}

void Integrate_Line(Line_Result* r)
{
    Wall_Line* w = r->line;
    double* v = r->values;
    for (double& x : r->values)
        x = 0;
    Polygon_Sums sums;
    int started = 0;
    std::pair<Polygon_Sums*, int*> user{&sums, &started};
    for (int k = 0; k < 10; ++k) {
        const Outline_Segment& s = w->outline[k];
        if (!(s.flags & SEG_SET) || !Segment_Usable(s))
            continue;
        int n = 1;
        if (s.flags & SEG_CURVED) {
            n = (s.pieces & 0x40000000) ? (s.pieces & ~0x40000000) : 2 * s.pieces;
            if (n < 1)
                n = 1;
        }
        Walk_Outline_Segment(&s, n, Add_Chord, &user);
        if (r->kind != 1)
            continue;
        bool counted = true;
        bool right = k >= 1 && k <= 3;
        if (k == 0 || k == 9) {
            counted = !w->a_next && !w->a_prev;
            right = true;
        } else if (k == 4 || k == 5) {
            counted = !w->b_prev && !w->b_next;
            right = false;
        }
        if (!counted)
            continue;
        const Wall_Line* face = right ? w->right_face : w->left_face;
        const int flags = right ? w->right_flags : w->left_flags;
        v[(face && (flags & WE_CELL)) ? 49 : 48] += Outline_Segment_Length(&s, n);
    }
    for (int i = 0; i < 10; ++i)
        v[i] = sums.m[i];
    v[10] = sums.y_min;
    v[11] = sums.y_max;
    v[12] = sums.z_min;
    v[13] = sums.z_max;
    v[14] = std::fmin(w->t_a, w->t_b);
    v[15] = std::fmax(w->t_a, w->t_b);
    Line_Section_Integrals(w, &v[18], &v[19], 1, &v[20], &v[21], &v[23], &v[22]);
    dwqb_gauss::Integrate(w, [&](double xi, double weight) {
        double y, z;
        Point_On_Line_Geometry(&w->geometry, &y, &z, xi);
        const double t = w->t_a + (w->t_b - w->t_a) * (xi + 1) / 2;
        const double f = weight * w->geometry.length * t;
        v[24] += f * y * y * y;
        v[25] += f * y * y * z;
        v[26] += f * y * z * z;
        v[27] += f * z * z * z;
    });
    const double tm = (w->t_a + w->t_b) / 2, dt = w->t_b - w->t_a;
    v[45] = w->geometry.length / 3 * (tm * tm + dt * dt / 4) * tm;
    double j = 0;
    Line_Torsion_Constant(w, &j);
    v[47] = j;
    r->torsion_constant = j;
}

}   // namespace

double Open_Torsion_Constant(const double* values)
{
    return values[47] > 0 ? values[47] : values[45];
}

int _Outline_Analysis()
{
    Section_Model_State& m = dwqb_model;
    _Winged_Edge_Structure();
    if (model_status != 0)
        return model_status;
    _Set_Line_Outlines();

    dwqb_outline_values = Outline_Section_Values{};
    dwqb_centre_line_values = Centre_Line_Section_Values{};
    dwqb_shear_centre_values = Shear_Centre_Values{};
    current_outline_values = &dwqb_outline_values;
    current_centre_line_values = &dwqb_centre_line_values;
    current_shear_centre_values = &dwqb_shear_centre_values;
    dwqb_section_result = nullptr;
    dwqb_all_lines_result = nullptr;
    for (Wall_Node* n = m.node_head; n; n = n->next) {
        n->flags = 0;
        n->part_omega = 0;
        n->s_flow_1 = n->s_flow_2 = n->s_flow_w = 0;
        n->mark = n->n_line_ends;
    }

    int n_parts = 0, n_lines = 0;
    for (Wall_Line* l = m.line_head; l; l = l->next) {
        ++n_lines;
        if (l->component == l)
            ++n_parts;
        l->result = nullptr;
    }
    const std::size_t off_all = Align(sizeof(Section_Result));
    const std::size_t off_parts = off_all + Align(sizeof(Section_Result));
    const std::size_t off_lines = off_parts + Align(sizeof(Section_Result) * static_cast<std::size_t>(n_parts));
    const std::size_t off_children = off_lines + Align(sizeof(Line_Result) * static_cast<std::size_t>(n_lines));
    const std::size_t off_line_ptrs = off_children + Align(sizeof(void*) * static_cast<std::size_t>(n_parts));
    const std::size_t total = off_line_ptrs + Align(sizeof(void*) * static_cast<std::size_t>(n_lines));
    if (!Grow(static_cast<long long>(total), n_lines)) {
        Section_Message("_Init_Result_Buffer: Speicherfehler\n");
        return DWQB_NO_MEMORY;
    }
    auto* section = new (buffer) Section_Result{};
    auto* all = new (buffer + off_all) Section_Result{};
    auto* parts = reinterpret_cast<Section_Result*>(buffer + off_parts);
    auto* lines = reinterpret_cast<Line_Result*>(buffer + off_lines);
    auto** section_children = reinterpret_cast<void**>(buffer + off_children);
    auto** line_ptrs = reinterpret_cast<void**>(buffer + off_line_ptrs);
    for (int k = 0; k < n_parts; ++k)
        new (&parts[k]) Section_Result{};
    for (int k = 0; k < n_lines; ++k)
        new (&lines[k]) Line_Result{};
    for (int k = 0; k < n_lines; ++k)
        shear_array[k] = Shear_Line{};
    section->children = section_children;
    all->children = line_ptrs;
    dwqb_section_result = section;
    dwqb_all_lines_result = all;

    int placed_lines = 0, placed_shear = 0;
    bool failed = false;
    for (Wall_Line* lead = m.line_head; lead && !failed; lead = lead->next) {
        if (lead->component != lead)
            continue;
        Section_Result* part = &parts[section->n_children];
        section->children[section->n_children++] = part;
        part->children = line_ptrs + placed_lines;
        part->shear_lines = shear_array + placed_shear;
        for (Wall_Line* l = m.line_head; l; l = l->next) {
            if (l->component != lead)
                continue;
            Line_Result* r = &lines[placed_lines];
            r->kind = l->kind == 1 ? 2 : 1;
            r->line = l;
            l->result = r;
            part->children[part->n_children++] = r;
            ++placed_lines;
        }
        Chain_Builder chains{part, n_lines - placed_shear};
        chains.Build();
        placed_shear += part->n_shear_lines;
        failed = chains.failed;
    }
    if (failed)
        return DWQB_SHEAR_CHAIN;
    all->n_children = placed_lines;
    all->n_shear_lines = placed_shear;
    all->shear_lines = shear_array;
    if (section->n_children != n_parts || placed_lines != n_lines || placed_shear != n_lines) {
        Section_Message("_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d Linien, "
                        "%d Schub-Linien)\n",
                        section->n_children, placed_lines, placed_shear, n_parts, n_lines, n_lines);
        return DWQB_COUNT_MISMATCH;
    }

    for (int k = 0; k < all->n_children; ++k)
        Integrate_Line(static_cast<Line_Result*>(all->children[k]));

    Sum_Part_Values(section);
    Calc_Outline_Section_Values(section, section->values, &dwqb_outline_values);
    Section_Values_From_Sums(section->values, &dwqb_centre_line_values);
    Calc_Shear_Flows();
    Calc_Warping_Shear();
    if (std::fabs(dwqb_outline_values.i_1) < 0.0001 || std::fabs(dwqb_outline_values.i_2) < 0.0001)
        model_status = DWQB_SMALL_INERTIA;
    return model_status;
}


