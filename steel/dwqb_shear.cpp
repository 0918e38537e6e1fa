// Shear flows of unit shear forces and the closed-cell share of St. Venant
// torsion on the outline result tree, part by part in shear-line order.

#include "steel/dwqb.h"

#include "steel/dwqb_gauss.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

struct Shear_Step {
    Outline_Section_Values section = {};
    Outline_Section_Values part = {};
    double s[8] = {};   // running sums S1..S8
    int n_cells = 0;
};

int Shear_Part_Start(Section_Result* part, void* data)
{
    auto* step = static_cast<Shear_Step*>(data);
    Outline_Section_Values& p = step->part;
    Calc_Outline_Section_Values(nullptr, part->values, &p);
    Centre_Line_Section_Values c;
    Section_Values_From_Sums(part->values, &c);
    p.y_s = c.y_c;
    p.z_s = c.z_c;
    p.i_1 = c.i_1;
    p.i_2 = c.i_2;
    p.alpha = c.alpha;
    const double ys = step->section.y_s, zs = step->section.z_s, a = p.area;
    p.i_z = a * ys * ys + p.int_yy - 2 * ys * p.s_y;
    p.i_yz = a * ys * zs + p.int_yz - (ys * p.s_z + zs * p.s_y);
    p.i_y = a * zs * zs + p.int_zz - 2 * zs * p.s_z;
    return 1;
}

// Doubled swept area of the centre line about the origin, A to B.
double Swept_Area(const Wall_Line* w)
{
    const Line_Geometry& g = w->geometry;
    if (g.arc_segments >= 1) {
        double yb, zb;
        Point_On_Line_Geometry(&g, &yb, &zb, 1);
        return g.centre_y * (zb - g.z_a) - g.centre_z * (yb - g.y_a) - 2 * g.half_angle * g.radius * g.radius;
    }
    return g.y_a * (g.z_b - g.z_a) - g.z_a * (g.y_b - g.y_a);
}

int Line_Static_Moments(Shear_Line* entry, void* data)
{
    auto* step = static_cast<Shear_Step*>(data);
    Wall_Line* w = entry->line;
    if (!w || !w->result)
        return 1;
    Line_Result* r = w->result;
    for (double& x : r->q1_profile)
        x = 0;
    for (double& x : r->q2_profile)
        x = 0;
    r->q_torsion = r->psi = 0;
    r->int_ds_t = r->int_q1_t = r->int_q2_t = 0;
    const double yc = step->part.y_s, zc = step->part.z_s;
    const double ca = std::cos(step->part.alpha), sa = std::sin(step->part.alpha);
    const double al = r->values[18];
    const double d = r->values[19] - yc * al, o = r->values[20] - zc * al;
    r->omega_end = Swept_Area(w);
    const double xs[4] = {-0.6, -0.2, 0.2, 0.6};
    for (int k = 0; k < 4; ++k) {
        double a, sy, sz;
        Line_Section_Integrals(w, &a, &sy, xs[k], &sz, nullptr, nullptr, nullptr);
        const double rz = (sy - yc * a) - (xs[k] + 1) * d / 2;
        const double ry = (sz - zc * a) - (xs[k] + 1) * o / 2;
        r->q1_profile[2 + k] = rz * ca + ry * sa;
        r->q2_profile[2 + k] = -rz * sa + ry * ca;
    }
    const double t1 = d * ca + o * sa, t2 = -d * sa + o * ca;
    const bool backwards = (entry->flags & 0x2) != 0;
    Wall_Node* start = backwards ? w->node_b : w->node_a;
    Wall_Node* end = backwards ? w->node_a : w->node_b;
    const bool fresh = (entry->flags & 0x10000) != 0;
    const double s1 = fresh ? 0 : start->s_flow_1, s2 = fresh ? 0 : start->s_flow_2;
    if (backwards) {
        r->q1_profile[0] = -(t1 + s1);
        r->q1_profile[1] = -s1;
        r->q2_profile[0] = -(t2 + s2);
        r->q2_profile[1] = -s2;
    } else {
        r->q1_profile[0] = s1;
        r->q1_profile[1] = t1 + s1;
        r->q2_profile[0] = s2;
        r->q2_profile[1] = t2 + s2;
    }
    w->node_a->flags |= 0x1000;
    w->node_b->flags |= 0x1000;
    end->s_flow_1 += t1 + s1;
    end->s_flow_2 += t2 + s2;
    return 1;
}

int Line_Gauss(const Wall_Line* w, int type, double out[11])
{
    for (int k = 0; k < 11; ++k)
        out[k] = 0;
    dwqb_gauss::Integrate(w, [&](double xi, double weight) {
        double v[11];
        Line_Integrand(v, type, w, xi);
        for (int k = 0; k < type && k < 11; ++k)
            out[k] += weight * v[k];
    });
    return 1;
}

int Collect_Cell(Wall_Line* face, int flags, void*)
{
    return REALLOC_DWQB_CELLS_BUFFER(face, flags);
}

int Assemble_Child(void* child, int kind, void*)
{
    if (kind != 3)
        Assemble_Cell_Equations(static_cast<Line_Result*>(child));
    return 1;
}

int Apply_Child(void* child, int kind, void*)
{
    if (kind != 3)
        Apply_Cell_Flows(static_cast<Line_Result*>(child));
    return 1;
}

int Part_Shear_Flows(Section_Result* part, void* data)
{
    auto* step = static_cast<Shear_Step*>(data);
    const Outline_Section_Values& s = step->section;
    const Outline_Section_Values& p = step->part;
    double iys = s.i_y, izs = s.i_z, iyzs = s.i_yz, k = 0;
    Regularise_Inertia(&iys, &izs, &iyzs, &k);
    const double a = k * (p.i_y * izs - p.i_yz * iyzs), b = k * (p.i_yz * izs - iyzs * p.i_z);
    const double u = k * (p.i_yz * iys - p.i_y * iyzs), v = k * (p.i_z * iys - p.i_yz * iyzs);
    const double c = std::cos(p.alpha), sn = std::sin(p.alpha);
    const double e = (std::fabs(p.i_1) + std::fabs(p.i_2)) * 1e-7;
    double D = 0, C = 0, G = 0, F = 0;
    if (std::fabs(p.i_2) > e) {
        D = -(a * sn + b * c) / p.i_2;
        C = -(u * sn + v * c) / p.i_2;
    }
    if (std::fabs(p.i_1) > e) {
        G = -(a * c - b * sn) / p.i_1;
        F = -(u * c - v * sn) / p.i_1;
    }
    for (int i = 0; i < part->n_shear_lines; ++i) {
        Wall_Line* w = part->shear_lines[i].line;
        if (!w || !w->result)
            continue;
        Line_Result* r = w->result;
        for (int j = 0; j < 6; ++j) {
            const double q1 = r->q1_profile[j], q2 = r->q2_profile[j];
            r->q1_profile[j] = C * q1 + F * q2;
            r->q2_profile[j] = D * q1 + G * q2;
        }
        double g[11];
        Line_Gauss(w, 3, g);
        r->int_q1_t = g[0];
        r->int_q2_t = g[1];
        r->int_ds_t = g[2];
    }

    _Calc_Part_Warping(part);
    dwqb_cells.n = 0;
    Cell_Visitor cv;
    cv.after = Collect_Cell;
    Visit_Part_Cells(part, &cv);
    const int n = dwqb_cells.n;
    if (n > 0) {
        std::memset(dwqb_cells.matrix, 0, sizeof(double) * static_cast<std::size_t>(n * n + 3 * n));
        Part_Visitor pv;
        pv.child = Assemble_Child;
        Visit_Part(part, &pv);
        Solve_Cell_System(dwqb_cells.matrix, dwqb_cells.rhs1, dwqb_cells.rhs2, dwqb_cells.rhs3, n, 3);
        pv.child = Apply_Child;
        Visit_Part(part, &pv);
        _Calc_Part_Warping(part);
    }
    part->count = n;
    step->n_cells += n;

    double before[8];
    for (int i = 0; i < 8; ++i)
        before[i] = step->s[i];
    for (int i = 0; i < part->n_shear_lines; ++i) {
        Wall_Line* w = part->shear_lines[i].line;
        if (!w || !w->result)
            continue;
        Line_Result* r = w->result;
        double g[11];
        Line_Gauss(w, 11, g);
        r->int_q1_t = g[0];
        r->int_q2_t = g[1];
        r->int_ds_t = g[2];
        r->values[35] = g[3];
        r->values[36] = g[4];
        r->values[37] = g[5];
        r->values[38] = g[6];
        r->values[46] = g[7];
        const double al = r->values[18];
        r->values[41] = al * g[8];
        r->values[42] = al * g[10];
        r->values[43] = al * g[9];
        step->s[0] += g[3];
        step->s[1] += g[4];
        step->s[2] += g[5];
        step->s[3] += g[6];
        step->s[4] += g[8];
        step->s[5] += g[10];
        step->s[6] += g[9];
        step->s[7] += g[7];
    }
    for (int i = 0; i < 4; ++i)
        part->values[35 + i] = step->s[i] - before[i];
    part->values[46] = step->s[7] - before[7];
    part->values[41] = part->values[18] * (step->s[4] - before[4]);
    part->values[42] = part->values[18] * (step->s[5] - before[5]);
    part->values[43] = part->values[18] * (step->s[6] - before[6]);
    return 1;
}

int Scale_Entry(Shear_Line* entry, void* factor)
{
    return Scale_Line_Torsion_Flow(entry, static_cast<const double*>(factor));
}

}   // namespace

void Line_Integrand(double out[11], int type, const Wall_Line* w, double xi)
{
    for (int k = 0; k < 11; ++k)
        out[k] = 0;
    if (type < 1 || type > 11 || !w || !w->result)
        return;
    Shear_Point_Values p = {};
    Line_Shear_Point_Values(w->result, 0, &p, xi, 0, 0);
    const double q1 = p.value[0], q2 = p.value[1], qt = p.value[2], inv_t = p.value[4];
    const double l = w->geometry.length;
    double ty, tz, y, z;
    Line_Tangent(xi, 0, &w->geometry, &ty, &tz);
    Point_On_Line_Geometry(&w->geometry, &y, &z, xi);
    // Tangent scaled to the length: d/dxi is half of it.
    const double dy = 2 * ty, dz = 2 * tz;
    const double v[11] = {q1 * l * inv_t, q2 * l * inv_t, l * inv_t, dy * q1, dy * q2, dz * q1, dz * q2,
                          (y * dz - z * dy) * qt, q1 * q1 * l * inv_t, q2 * q2 * l * inv_t,
                          q1 * q2 * l * inv_t};
    const int n = type == 1 ? 1 : type == 2 ? 2 : type;
    for (int k = 0; k < n; ++k)
        out[k] = v[k];
}

int Calc_Shear_Flows()
{
    Section_Result* s = dwqb_section_result;
    if (s && s->kind == 3) {
        Shear_Step step;
        Calc_Outline_Section_Values(nullptr, s->values, &step.section);
        for (Wall_Node* n = dwqb_model.node_head; n; n = n->next) {
            n->flags = 0;
            n->part_omega = 0;
            n->mark = n->n_line_ends;
            n->s_flow_1 = n->s_flow_2 = n->s_flow_w = 0;
        }
        Part_Visitor v;
        v.before = Shear_Part_Start;
        v.entry = [](Shear_Line* e, void* d) { return Line_Static_Moments(e, d); };
        v.after = Part_Shear_Flows;
        v.arg_a = v.arg_b = v.arg_c = &step;
        for (int k = 0; k < s->n_children; ++k)
            if (!Visit_Part(static_cast<Section_Result*>(s->children[k]), &v))
                break;
        for (int i = 0; i < 4; ++i)
            s->values[35 + i] = step.s[i];
        const double a = s->values[18];
        s->values[41] = step.s[4] * a;
        s->values[42] = step.s[5] * a;
        s->values[43] = step.s[6] * a;
        s->values[46] = step.s[7];
        s->count = step.n_cells;
        double factor = step.s[7] != 0 ? 1 / step.s[7] : 0;
        Section_Visitor sv;
        sv.shear_line = Scale_Entry;
        sv.d = &factor;
        Visit_Section(&sv);
    } else if (s) {
        for (int i : {35, 36, 37, 38, 41, 42, 43, 46})
            s->values[i] = 0;
        s->count = 0;
    }
    Calc_Warping_Integrals();
    return 1;
}

int Line_Torsion_Constant(const Wall_Line* w, double* result)
{
    if (!w || !result)
        return 0;
    const Line_Geometry& g = w->geometry;
    const double lg = g.length, lw = w->length > 0 ? w->length : g.length;
    const double tm = 2 * g.half_t_mid, dt = 4 * g.half_t_slope;
    auto F = [](double a, double b) { return a * (a * a + b * b / 4); };
    double j = lg / 3 * F(tm, dt);
    auto dist = [](double ay, double az, double by, double bz) { return std::hypot(by - ay, bz - az); };
    auto length_of = [](const Outline_Segment& s) {
        return Outline_Segment_Length(&s, s.pieces > 0 ? 2 * s.pieces : 1);
    };
    auto chord_point = [&](double xi, double* y, double* z) {
        *y = g.y_a + (xi + 1) / 2 * (g.y_b - g.y_a);
        *z = g.z_a + (xi + 1) / 2 * (g.z_b - g.z_a);
    };
    const Outline_Segment* o = w->outline;
    // One face of a joint: the wall widens from its thickness Tw at the
    // fillet's tangent point to the joint width Tj over the fillet. The
    // face also reports the strip t^3 d of the plain wall between the node
    // and the tangent point, which the base value already counts.
    struct Face {
        double widening, strip;
    };
    auto joint = [&](const Outline_Segment& s, double xi, double py, double pz, double tj, double d, double t_end) {
        double cy, cz;
        chord_point(xi, &cy, &cz);
        const double tw = 2 * dist(py, pz, cy, cz);
        return Face{F((tw + tj) / 2, tw - tj) * (length_of(s) + d) / 12, F((tw + t_end) / 2, tw - t_end) * d};
    };
    // Where both faces of a wall end run into fillets (the web of an I or a
    // T at its flange, a corner rounded inside and outside), the wall's
    // centre line runs on into the joint over material that the widening of
    // both faces and the wall it meets already count. Such an end gives back
    // the plain wall t^3/3 over a quarter of the distance from the node to
    // its tangent points (the mean of its two faces); for a rolled I, whose
    // root radius is about its flange thickness, that is about the half
    // flange thickness by which the web runs into the flange. An end with a
    // fillet on one face only (a flange beside a web, the root of an angle)
    // gives back nothing. Both ends and both faces are treated alike, so the
    // value does not depend on the direction in which the wall is given.
    auto stem = [](bool both, const Face& p, const Face& q) { return both ? (p.strip + q.strip) / 2 / 12 : 0.0; };
    const double t_a = 2 * (g.half_t_mid - g.half_t_slope), t_b = 2 * (g.half_t_mid + g.half_t_slope);
    if ((w->a_next || w->a_prev) && w->node_a) {
        const double ay = w->node_a->y, az = w->node_a->z;
        Face f1 = {}, f8 = {};
        if (Segment_Usable(o[1])) {
            const double tj = std::fmin(2 * dist(o[1].y1, o[1].z1, ay, az), dist(o[1].y1, o[1].z1, o[8].y2, o[8].z2));
            f1 = joint(o[1], o[1].xi2, o[1].y2, o[1].z2, tj, lw / 2 * std::fabs(o[1].xi2 + 1), t_a);
        }
        if (Segment_Usable(o[8])) {
            const double tj = std::fmin(2 * dist(o[8].y2, o[8].z2, ay, az), dist(o[8].y2, o[8].z2, o[1].y1, o[1].z1));
            f8 = joint(o[8], o[8].xi1, o[8].y1, o[8].z1, tj, lw / 2 * std::fabs(o[8].xi1 + 1), t_a);
        }
        j += f1.widening + f8.widening - stem(Segment_Usable(o[1]) && Segment_Usable(o[8]), f1, f8);
    }
    if ((w->b_prev || w->b_next) && w->node_b) {
        const double by = w->node_b->y, bz = w->node_b->z;
        Face f3 = {}, f6 = {};
        if (Segment_Usable(o[3])) {
            const double tj = std::fmin(2 * dist(o[3].y2, o[3].z2, by, bz), dist(o[3].y2, o[3].z2, o[6].y1, o[6].z1));
            f3 = joint(o[3], o[3].xi1, o[3].y1, o[3].z1, tj, lw / 2 * std::fabs(o[3].xi1 - 1), t_b);
        }
        if (Segment_Usable(o[6])) {
            const double tj = std::fmin(2 * dist(o[6].y1, o[6].z1, by, bz), dist(o[6].y1, o[6].z1, o[3].y2, o[3].z2));
            f6 = joint(o[6], o[6].xi2, o[6].y2, o[6].z2, tj, lw / 2 * std::fabs(o[6].xi2 - 1), t_b);
        }
        j += f3.widening + f6.widening - stem(Segment_Usable(o[3]) && Segment_Usable(o[6]), f3, f6);
    }
    *result = j;
    return 1;
}
