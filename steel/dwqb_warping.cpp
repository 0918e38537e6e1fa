// Sectorial coordinates of the section (pole at the shear centre, mean zero)
// with the closed-cell correction, the warping constants and the part-wise
// fit of the outline analysis.

#include "steel/dwqb.h"

#include <cmath>

namespace {

// The first record of a cell ring that carries the line, or null.
const Cell_Edge* Ring_Record(int cell, const Wall_Line* line)
{
    for (const Cell_Edge* e = Cell_Ring(cell); e; e = e->next)
        if (e->line == line)
            return e;
    return nullptr;
}

void Subtract_Mean(double area, double* omega_min, double* omega_max)
{
    double sum = 0;
    for (const Wall_Line* l = dwqb_model.line_head; l; l = l->next)
        sum += (l->omega_a + l->omega_b) / 2 * l->length * l->t_mean;
    const double mean = area != 0 ? sum / area : 0;
    bool first = true;
    for (Wall_Line* l = dwqb_model.line_head; l; l = l->next) {
        l->omega_a -= mean;
        l->omega_b -= mean;
        if (first) {
            *omega_min = std::fmin(l->omega_a, l->omega_b);
            *omega_max = std::fmax(l->omega_a, l->omega_b);
            first = false;
        } else {
            *omega_min = std::fmin(*omega_min, std::fmin(l->omega_a, l->omega_b));
            *omega_max = std::fmax(*omega_max, std::fmax(l->omega_a, l->omega_b));
        }
    }
    if (first)
        *omega_min = *omega_max = 0;
}

}   // namespace

void Calc_Section_Warping()
{
    DWQB_SECTION_VALUES& v = dwqb_values;
    const double yc = cl_y_s, zc = cl_z_s, area = cl_area;
    const double it = v.i_t;
    const double ym = v.y_m, zm = v.z_m;
    Section_Model_State& m = dwqb_model;

    for (Wall_Node* n = m.node_head; n; n = n->next) {
        n->mark = 0;
        n->s_z = 0;
    }
    for (Wall_Line* l = m.line_head; l; l = l->next) {
        l->mark = 0;
        l->torsion_flow = 0;
        l->omega_a = l->omega_b = 0;
    }
    if (!m.node_head)
        return;
    m.node_head->mark = 1;

    // Propagate omega from the first node along the lines, with the
    // sectorial increment about the centroid and the Bredt correction of the
    // cells the line belongs to.
    const int n_cells = Cell_Ring_Count();
    bool found = true;
    while (found) {
        found = false;
        for (Wall_Node* n = m.node_head; n; n = n->next) {
            if (n->mark != 1)
                continue;
            found = true;
            for (Wall_Line* l = m.line_head; l; l = l->next) {
                if (l->mark || !l->node_a || !l->node_b || (l->node_a != n && l->node_b != n))
                    continue;
                Wall_Node* o = l->node_a == n ? l->node_b : l->node_a;
                double omega = n->s_z + (o->y - n->y) * (zc - n->z) - (o->z - n->z) * (yc - n->y);
                for (int c = 0; c < n_cells; ++c) {
                    const Cell_Edge* e = Ring_Record(c, l);
                    if (!e)
                        continue;
                    const double psi = Cell_Flow(c);
                    const double s = e->from == l->node_a ? 1 : -1;
                    const double step = l->t_mean != 0 ? s * psi * l->length / l->t_mean : 0;
                    omega += (n == l->node_a) ? -step : step;
                    if (it != 0)
                        l->torsion_flow += s * psi / it;
                }
                if (n == l->node_a) {
                    l->omega_a = n->s_z;
                    l->omega_b = omega;
                } else {
                    l->omega_b = n->s_z;
                    l->omega_a = omega;
                }
                o->s_z = omega;
                o->mark = 1;
                l->mark = 1;
            }
            ++n->mark;
        }
    }

    double omega_min, omega_max;
    Subtract_Mean(area, &omega_min, &omega_max);
    bool first = true;
    for (const Wall_Line* l = m.line_head; l; l = l->next) {
        if (first) {
            v.q_t_min = v.q_t_max = l->torsion_flow;
            first = false;
        }
        v.q_t_min = std::fmin(v.q_t_min, l->torsion_flow);
        v.q_t_max = std::fmax(v.q_t_max, l->torsion_flow);
    }

    // Warping integrals about the centroid as pole.
    double j = 0, i_oz = 0, i_oy = 0;
    for (const Wall_Line* l = m.line_head; l; l = l->next) {
        if (!l->node_a || !l->node_b)
            continue;
        const double w = l->area_weight, oa = l->omega_a, ob = l->omega_b;
        const double za = l->node_a->z - zc, zb = l->node_b->z - zc;
        const double ya = l->node_a->y - yc, yb = l->node_b->y - yc;
        j += w * (oa * oa + oa * ob + ob * ob) / 3;
        i_oz += w * (2 * oa * za + 2 * ob * zb + oa * zb + ob * za) / 6;
        i_oy += w * (2 * oa * ya + 2 * ob * yb + oa * yb + ob * ya) / 6;
    }
    double i_w = j + (yc - ym) * i_oz + (zm - zc) * i_oy;
    if (std::fabs(i_w) < 1e-6)
        i_w = 0;

    // The shear centre as pole.
    for (Wall_Line* l = m.line_head; l; l = l->next) {
        if (!l->node_a || !l->node_b)
            continue;
        auto turn = [&](double omega, const Wall_Node* n) {
            return (zm - zc) * (n->y - yc) + omega - (ym - yc) * (n->z - zc);
        };
        l->omega_a = turn(l->omega_a, l->node_a);
        l->omega_b = turn(l->omega_b, l->node_b);
    }
    Subtract_Mean(area, &omega_min, &omega_max);
    double s = 0;
    for (const Wall_Line* l = m.line_head; l; l = l->next) {
        if (!l->node_a || !l->node_b)
            continue;
        const double ea = l->node_a->y_p, za = l->node_a->z_p, eb = l->node_b->y_p, zb = l->node_b->z_p;
        const double ra = ea * ea + za * za, rb = eb * eb + zb * zb;
        s += l->area_weight * (2 * (l->omega_a * ra + l->omega_b * rb) +
                               (l->omega_a + l->omega_b) * ((ea + eb) * (ea + eb) + (za + zb) * (za + zb))) /
             12;
    }

    const double given = dwqb_given.i_w;
    const bool use_given = (analysis_flags & DWQB_FLAG_GIVEN_IW) && given > 0;
    double wagner = 0;
    if (!use_given) {
        wagner = std::fabs(i_w) > 0.001 ? s / i_w : 0;
    } else if (std::fabs(i_w) > 0.001) {
        // Scale omega so that its square integral is the given constant.
        const double c = std::sqrt(std::fabs(given / i_w));
        for (Wall_Line* l = m.line_head; l; l = l->next) {
            l->omega_a *= c;
            l->omega_b *= c;
        }
        omega_min *= c;
        omega_max *= c;
        i_oz *= c;
        i_oy *= c;
        s *= c;
        i_w = given;
        wagner = std::fabs(given) > 0.001 ? s / given : 0;
    }
    v.omega_min = omega_min;
    v.omega_max = omega_max;
    v.i_omega_z = i_oz;
    v.i_omega_y = i_oy;
    v.i_w = i_w;
    cl_i_w = i_w;
    v.i_w_centroid = i_w + (ym - v.y_s) * i_oz + (v.z_s - zm) * i_oy;
    v.r_omega = wagner;
    v.i_p_area = std::fabs(v.area) > 0.001 ? (v.i_1 + v.i_2) / v.area : 0;
}

void _Calc_Part_Warping(Section_Result* part)
{
    if (!part || !part->shear_lines || part->n_shear_lines <= 0)
        return;
    constexpr int known = 0x2000, done = 0x100000;
    for (Wall_Node* n = dwqb_model.node_head; n; n = n->next) {
        n->flags &= ~known;
        n->part_omega = 0;
    }
    Shear_Line* e = part->shear_lines;
    const int count = part->n_shear_lines;
    for (int k = 0; k < count; ++k)
        e[k].flags &= ~done;

    for (int k = 0; k < count; ++k) {
        Wall_Line* l = e[k].line;
        if (!l || !l->result || (!l->node_a && !l->node_b))
            continue;
        const int f = e[k].flags;
        Wall_Node* start;
        double value;
        if ((f & 0x10000) && (f & 0x2)) {
            start = l->node_a;
            value = l->result->omega_start;
        } else if (f & 0x10000) {
            start = l->node_a == l->node_b ? l->node_a : l->node_b;
            value = l->node_a == l->node_b ? l->result->omega_start : l->result->omega_end;
        } else if (l->node_a) {
            start = l->node_a;
            value = l->result->omega_start;
        } else {
            start = l->node_b;
            value = l->result->omega_end;
        }
        if (!start)
            continue;
        start->part_omega = value;
        start->flags |= known;
        break;
    }

    auto shift = [](Line_Result* r, double d) {
        r->omega_start += d;
        r->omega_end += d;
    };
    int fitted = 0;
    bool progress = true;
    while (progress) {
        progress = false;
        for (int k = 0; k < count; ++k) {
            if (e[k].flags & done)
                continue;
            Wall_Line* l = e[k].line;
            if (!l || !l->node_a || !l->node_b || !l->result)
                continue;
            Line_Result* r = l->result;
            const int f = e[k].flags;
            const bool a_known = (l->node_a->flags & known) != 0;
            const bool b_known = (l->node_b->flags & known) != 0;
            if ((f & 0x10000) && (f & 0x2)) {
                if (!a_known)
                    continue;
                shift(r, l->node_a->part_omega - r->omega_start);
            } else if (f & 0x10000) {
                if (!b_known)
                    continue;
                shift(r, l->node_b->part_omega - r->omega_end);
            } else if (a_known && !b_known) {
                shift(r, l->node_a->part_omega - r->omega_start);
                l->node_b->part_omega = r->omega_end;
                l->node_b->flags |= known;
            } else if (b_known && !a_known) {
                shift(r, l->node_b->part_omega - r->omega_end);
                l->node_a->part_omega = r->omega_start;
                l->node_a->flags |= known;
            } else {
                continue;   // waits for an end, or both ends are known already
            }
            e[k].flags |= done;
            ++fitted;
            progress = true;
        }
    }
    for (int k = 0; k < count; ++k)
        e[k].flags &= ~done;   // the done mark is only for this pass
    if (fitted != count)
        Section_Message("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", fitted, count);
}
