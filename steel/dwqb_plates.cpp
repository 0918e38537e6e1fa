// Plate elements: chains of collinear straight walls between supports or
// free edges, with their support code, flat length and mean thickness.

#include "steel/dwqb.h"

#include <cmath>

namespace {

const double pi = std::acos(-1.0);

double Chain_Direction(const Wall_Line* l)
{
    double d = std::atan2(l->node_b->y - l->node_a->y, l->node_b->z - l->node_a->z);
    if (d <= 0)
        d += pi;
    return d;
}

bool Joins_Same_Nodes(const Wall_Line* p, const Wall_Line* q)
{
    return (p->node_a == q->node_a && p->node_b == q->node_b) ||
           (p->node_a == q->node_b && p->node_b == q->node_a);
}

int List_Index(const Wall_Line* line)
{
    int k = 0;
    for (const Wall_Line* l = dwqb_model.line_head; l; l = l->next, ++k)
        if (l == line)
            return k;
    return -1;
}

bool Second_Kind(const Wall_Line* l)
{
    return l->result && l->result->kind == 2;
}

}   // namespace

Wall_Line* Find_Parallel_Line(const Wall_Line* start, const Wall_Line* previous, const Wall_Node* node)
{
    if (!start || !node || !start->node_a || !start->node_b)
        return nullptr;
    const double ds = Chain_Direction(start);
    for (Wall_Line* l = dwqb_model.line_head; l; l = l->next) {
        if (l == previous || !l->node_a || !l->node_b || (l->node_a != node && l->node_b != node))
            continue;
        if (Joins_Same_Nodes(l, start))
            continue;
        const double diff = Chain_Direction(l) - ds;
        if (std::fabs(diff) <= 0.1 || std::fabs(diff - pi) <= 0.1 || std::fabs(diff + pi) <= 0.1)
            return l;
    }
    return nullptr;
}

int Calc_Plate_Elements(int use_fillets, int smallest)
{
    for (Wall_Line* l = dwqb_model.line_head; l; l = l->next)
        l->mark = 0;
    int element = 1;
    for (Wall_Line* r = dwqb_model.line_head; r; r = r->next) {
        if (r->mark != 0)
            continue;
        if (use_fillets && Second_Kind(r)) {
            r->plate_support = -2;
            r->mark = -1;   // visited, in no element
            continue;
        }
        if (!r->node_a || !r->node_b) {
            r->plate_support = -2;
            r->mark = -1;
            continue;
        }
        r->mark = element;
        double u = r->length, g = r->length * r->t_mean;

        // Extend the chain over nodes where exactly two walls meet.
        struct Side {
            Wall_Line* end_line;
            Wall_Node* end_node;
        } side[2];
        for (int s = 0; s < 2; ++s) {
            Wall_Line* last = r;
            Wall_Node* node = s == 0 ? r->node_a : r->node_b;
            while (node->n_line_ends == 2) {
                Wall_Line* p = Find_Parallel_Line(r, last, node);
                if (!p || p->mark == element)
                    break;
                p->mark = element;
                u += p->length;
                g += p->length * p->t_mean;
                last = p;
                node = p->node_a == node ? p->node_b : p->node_a;
            }
            side[s] = {last, node};
        }
        auto supported = [&](const Side& s) {
            if (s.end_node->n_line_ends <= 1)
                return false;
            if (s.end_node->n_line_ends > 2)
                return true;
            // Two line ends: a corner unless the other wall continues the chain.
            for (const Wall_Line* l = dwqb_model.line_head; l; l = l->next)
                if (l != s.end_line && (l->node_a == s.end_node || l->node_b == s.end_node))
                    return Find_Parallel_Line(r, s.end_line, s.end_node) == nullptr;
            return false;
        };
        const bool sup_a = supported(side[0]), sup_b = supported(side[1]);
        const int code = (sup_a ? 1 : 0) | (sup_b ? 2 : 0);

        Wall_Line* m = r;   // first line of the element in list order
        m->plate_support = code;
        m->plate_first = List_Index(side[0].end_line);
        m->plate_last = List_Index(side[1].end_line);
        m->plate_a_side = side[0].end_node != side[0].end_line->node_a ? 1 : 0;
        m->plate_orientation = side[1].end_node != side[1].end_line->node_a ? 1 : 0;
        m->plate_deduct_a = m->plate_deduct_b = 0;
        double flat = u, weighted = g;
        if (use_fillets && u > 0 && code != 0) {
            for (int s = 0; s < 2; ++s) {
                if (!(s == 0 ? sup_a : sup_b))
                    continue;
                const Wall_Line* e = side[s].end_line;
                const bool at_a = side[s].end_node == e->node_a;
                double q2 = 0, q7 = 0;
                bool have2 = false, have7 = false;
                const Outline_Segment& s2 = e->outline[2];
                const Outline_Segment& s7 = e->outline[7];
                if (Segment_Usable(s2)) {
                    q2 = at_a ? (s2.xi1 + 1) / 2 : (1 - s2.xi2) / 2;
                    have2 = true;
                }
                if (Segment_Usable(s7)) {
                    q7 = at_a ? (s7.xi2 + 1) / 2 : (1 - s7.xi1) / 2;
                    have7 = true;
                }
                double q = 0;
                if (have2 && have7)
                    q = smallest ? std::fmin(q2, q7) : std::fmax(q2, q7);
                else if (have2)
                    q = q2;
                else if (have7)
                    q = q7;
                q = std::fmax(q, 0.0);
                if (q == 0)
                    continue;
                const double t_end = at_a ? m->t_a : m->t_b, t_other = at_a ? m->t_b : m->t_a;
                (s == 0 ? m->plate_deduct_a : m->plate_deduct_b) = q * m->length / u;
                flat -= q * m->length;
                weighted -= q * m->length * ((2 - q) * t_end + q * t_other) / 2;
            }
            flat = std::fmax(flat, 0.0);
        }
        m->plate_c = flat;
        m->plate_t = flat > 0 ? weighted / flat : 0;
        if (m->plate_t < 1e-6 || u <= 0 || flat <= 0)
            m->plate_t = 1e-6;
        for (Wall_Line* l = m->next; l; l = l->next) {
            if (l->mark != element)
                continue;
            l->plate_support = -code;
            l->plate_first = m->plate_first;
            l->plate_last = m->plate_last;
            l->plate_a_side = m->plate_a_side;
            l->plate_orientation = m->plate_orientation;
            l->plate_deduct_a = m->plate_deduct_a;
            l->plate_deduct_b = m->plate_deduct_b;
            l->plate_c = m->plate_c;
            l->plate_t = m->plate_t;
        }
        ++element;
    }
    // Lines outside every element keep the visited mark only for the pass.
    for (Wall_Line* l = dwqb_model.line_head; l; l = l->next)
        if (l->mark < 0)
            l->mark = 0;
    return element - 1;
}
