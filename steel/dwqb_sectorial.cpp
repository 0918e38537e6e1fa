// Sectorial coordinates on the outline result tree: their integrals, the
// normalisation of every part, the shear centre and the warping shear flow.

#include "steel/dwqb.h"

#include "steel/dwqb_gauss.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <initializer_list>

namespace {

double Half_Thickness(const Wall_Line* w, double xi)
{
    return w->geometry.half_t_mid + w->geometry.half_t_slope * xi;
}

// omega_P of the centre line at xi for a pole given in section coordinates.
double Omega_About(const Wall_Line* w, double xi, double py, double pz)
{
    const Line_Result* r = w->result;
    double y, z;
    Point_On_Line_Geometry(&w->geometry, &y, &z, xi);
    return Line_Sectorial_Coordinate(w, xi) + pz * (y - r->pole_y) - py * (z - r->pole_z);
}

// Integral of omega_P t ds from A to the natural coordinate 2e - 1.
double Sectorial_Integral(const Wall_Line* w, double e, double py, double pz)
{
    double sum = 0;
    dwqb_gauss::Integrate(w, [&](double x, double weight) {
        const double xi = e * (x + 1) - 1;
        sum += weight * Omega_About(w, xi, py, pz) * w->geometry.length * Half_Thickness(w, xi) * 2 * e;
    });
    return sum;
}

struct Warping_Step {
    Shear_Centre_Values section = {};
    Shear_Centre_Values part = {};
    double sums[4] = {};   // moment about the shear centre, qw dy, qw dz, qw^2/t ds
    double part_min = 0, part_max = 0;
    bool part_started = false;
    bool section_started = false;
};

int Warping_Part_Start(Section_Result* part, void* data)
{
    auto* step = static_cast<Warping_Step*>(data);
    step->part_started = false;
    step->part_min = step->part_max = 0;
    Calc_Shear_Centre(part->values, &step->part);
    return 1;
}

int Line_Sectorial_Moments(Shear_Line* entry, void* data)
{
    auto* step = static_cast<Warping_Step*>(data);
    Wall_Line* w = entry->line;
    if (!w || !w->result)
        return 1;
    Line_Result* r = w->result;
    const double py = step->section.y_m, pz = step->section.z_m;
    const double total = Sectorial_Integral(w, 1, py, pz);
    const double xs[4] = {-0.6, -0.2, 0.2, 0.6};
    for (int k = 0; k < 4; ++k)
        r->qw_profile[2 + k] = Sectorial_Integral(w, (xs[k] + 1) / 2, py, pz) - (xs[k] + 1) * total / 2;
    const bool backwards = (entry->flags & 0x2) != 0;
    Wall_Node* start = backwards ? w->node_b : w->node_a;
    Wall_Node* end = backwards ? w->node_a : w->node_b;
    const double s = (entry->flags & 0x10000) ? 0 : start->s_flow_w;
    if (backwards) {
        r->qw_profile[0] = -(total + s);
        r->qw_profile[1] = -s;
    } else {
        r->qw_profile[0] = s;
        r->qw_profile[1] = total + s;
    }
    w->node_a->flags |= 0x1000;
    w->node_b->flags |= 0x1000;
    end->s_flow_w += total + s;

    const Shear_Centre_Values* sc = current_shear_centre_values;
    const double my = sc ? sc->y_m : 0, mz = sc ? sc->z_m : 0;
    double lo = 0, hi = 0;
    for (int j = -11; j <= 11; j += 2) {
        const double om = Omega_About(w, j / 11.0, my, mz);
        if (j == -11)
            lo = hi = om;
        lo = std::fmin(lo, om);
        hi = std::fmax(hi, om);
    }
    r->values[16] = lo;
    r->values[17] = hi;
    if (!step->part_started) {
        step->part_min = lo;
        step->part_max = hi;
        step->part_started = true;
    }
    step->part_min = std::fmin(step->part_min, lo);
    step->part_max = std::fmax(step->part_max, hi);
    return 1;
}

void Warping_Integrand(double out[5], int type, const Wall_Line* w, double xi)
{
    double v[5] = {};
    Line_Warping_Values(w, 2, v, xi, 0, 0, 0);
    const double qw = v[3], inv_t = v[4], l = w->geometry.length;
    double y, z, ty, tz;
    Point_On_Line_Geometry(&w->geometry, &y, &z, xi);
    Line_Tangent(xi, 0, &w->geometry, &ty, &tz);
    const double dy = 2 * ty, dz = 2 * tz;
    const Shear_Centre_Values* sc = current_shear_centre_values;
    const double my = sc ? sc->y_m : 0, mz = sc ? sc->z_m : 0;
    for (int k = 0; k < 5; ++k)
        out[k] = 0;
    out[0] = qw * l * inv_t;
    if (type >= 3)
        out[1] = qw * (dz * (y - my) - dy * (z - mz));
    if (type >= 3)
        out[2] = qw * dy;
    if (type >= 4)
        out[3] = qw * dz;
    if (type >= 5)
        out[4] = qw * qw * l * inv_t;
}

void Warping_Gauss(const Wall_Line* w, int type, double out[5])
{
    for (int k = 0; k < 5; ++k)
        out[k] = 0;
    dwqb_gauss::Integrate(w, [&](double xi, double weight) {
        double v[5];
        Warping_Integrand(v, type, w, xi);
        for (int k = 0; k < 5; ++k)
            out[k] += weight * v[k];
    });
}

int Collect_Cell(Wall_Line* face, int flags, void*)
{
    return REALLOC_DWQB_CELLS_BUFFER(face, flags);
}

int Part_Warping_Shear(Section_Result* part, void* data)
{
    auto* step = static_cast<Warping_Step*>(data);
    if (!part->shear_lines || part->n_shear_lines == 0)
        return 1;
    const double before[4] = {step->sums[0], step->sums[1], step->sums[2], step->sums[3]};
    const double f = step->section.i_w != 0 ? -1 / step->section.i_w : 0;
    for (int i = 0; i < part->n_shear_lines; ++i) {
        Wall_Line* w = part->shear_lines[i].line;
        if (!w || !w->result)
            continue;
        for (double& q : w->result->qw_profile)
            q *= f;
        double g[5];
        Warping_Gauss(w, 1, g);
        w->result->int_qw_t = g[0];
    }
    dwqb_cells.n = 0;
    Cell_Visitor cv;
    cv.after = Collect_Cell;
    Visit_Part_Cells(part, &cv);
    const int n = dwqb_cells.n;
    if (n > 0) {
        std::memset(dwqb_cells.matrix, 0, sizeof(double) * static_cast<std::size_t>(n * n + n));
        Part_Visitor pv;
        pv.child = [](void* c, int kind, void*) {
            if (kind != 3)
                Assemble_Cell_Equation_1(static_cast<Line_Result*>(c));
            return 1;
        };
        Visit_Part(part, &pv);
        Solve_Linear_System(dwqb_cells.matrix, dwqb_cells.rhs1, n);
        pv.child = [](void* c, int kind, void*) {
            if (kind != 3)
                Apply_Cell_Flow_1(static_cast<Line_Result*>(c));
            return 1;
        };
        Visit_Part(part, &pv);
    }
    for (int i = 0; i < part->n_shear_lines; ++i) {
        Wall_Line* w = part->shear_lines[i].line;
        if (!w || !w->result)
            continue;
        Line_Result* r = w->result;
        double g[5];
        Warping_Gauss(w, 5, g);
        r->int_qw_t = g[0];
        r->values[39] = g[2];
        r->values[40] = g[3];
        r->values[44] = g[4] * (r->values[45] + r->values[46]);
        step->sums[0] += g[1];
        step->sums[1] += g[2];
        step->sums[2] += g[3];
        step->sums[3] += g[4];
    }
    part->values[39] = step->sums[1] - before[1];
    part->values[40] = step->sums[2] - before[2];
    part->values[44] = (part->values[45] + part->values[46]) * (step->sums[3] - before[3]);
    part->values[16] = step->part_min;
    part->values[17] = step->part_max;
    Section_Result* s = dwqb_section_result;
    if (s && step->part_started) {
        if (!step->section_started) {
            s->values[16] = step->part_min;
            s->values[17] = step->part_max;
            step->section_started = true;
        }
        s->values[16] = std::fmin(s->values[16], step->part_min);
        s->values[17] = std::fmax(s->values[17], step->part_max);
    }
    return 1;
}

struct Normalisation {
    int pass = 0;
    int n_parts = 0;
    double m = 0, y_r = 0, z_r = 0;
    double sum[14] = {};
    double y_q = 0, z_q = 0;
};

int Normalise_Part_Warping(Section_Result* part, void* data)
{
    auto* nd = static_cast<Normalisation*>(data);
    Section_Result* s = dwqb_section_result;
    double* pv = part->values;
    const double ap = pv[18];
    const double inv = ap != 0 ? 1 / ap : ap;
    const double yp = pv[19] * inv, zp = pv[20] * inv, wp = pv[28] * inv;
    if (nd->pass == 0) {
        nd->m = wp;
        nd->y_r = yp;
        nd->z_r = zp;
    } else {
        const double a = s->values[18];
        nd->y_r = a != 0 ? s->values[19] / a : 0;
        nd->z_r = a != 0 ? s->values[20] / a : 0;
        nd->m = wp + (nd->z_r - zp) * nd->y_q + (yp - nd->y_r) * nd->z_q;
    }
    const double m = nd->m;
    const double sp = pv[28];
    const double d28 = -m * ap, d29 = -m * pv[19], d30 = -m * pv[20], d31 = m * (m * ap - 2 * sp);
    const double d32 = -m * pv[21], d33 = -m * pv[22], d34 = -m * pv[23];
    for (double* v : {pv, s->values}) {
        v[31] += d31;
        v[28] += d28;
        v[29] += d29;
        v[30] += d30;
        v[32] += d32;
        v[33] += d33;
        v[34] += d34;
    }
    if (nd->pass == 0 && nd->n_parts > 1) {
        // Moments of the part before the shift (its own normalised omega).
        Centre_Line_Section_Values c;
        Section_Values_From_Sums(pv, &c);
        Outline_Section_Values o;
        Calc_Outline_Section_Values(part, pv, &o);
        Shear_Centre_Values sc;
        Calc_Shear_Centre(pv, &sc);
        const double ym = sc.y_m, zm = sc.z_m;
        double* t = nd->sum;
        t[0] += c.i_z;
        t[1] += c.i_y;
        t[2] += c.i_yz;
        t[3] += c.i_y * ym;
        t[4] += c.i_yz * ym;
        t[5] += c.i_yz * zm;
        t[6] += c.i_z * zm;
        t[7] += o.i_z;
        t[8] += o.i_y;
        t[9] += o.i_yz;
        t[10] += o.i_y * ym;
        t[11] += o.i_yz * ym;
        t[12] += o.i_yz * zm;
        t[13] += o.i_z * zm;
    }
    return 1;
}

int Shift_Entry(Shear_Line* entry, void* data)
{
    const auto* nd = static_cast<const Normalisation*>(data);
    Warping_Shift shift;
    shift.a = nd->m;
    shift.ref_y = nd->y_r;
    shift.ref_z = nd->z_r;
    return Shift_Line_Warping(entry, &shift);
}

}   // namespace

double Line_Sectorial_Coordinate(const Wall_Line* w, double xi)
{
    if (!w || !w->result)
        return 0;
    const Line_Geometry& g = w->geometry;
    const Line_Result* r = w->result;
    const double b = (xi + 1) / 2;
    double swept;
    if (g.arc_segments >= 1) {
        double y, z;
        Point_On_Line_Geometry(&g, &y, &z, xi);
        swept = g.centre_y * (z - g.z_a) - g.centre_z * (y - g.y_a) - (xi + 1) * g.half_angle * g.radius * g.radius;
    } else {
        swept = b * (g.y_a * (g.z_b - g.z_a) - g.z_a * (g.y_b - g.y_a));
    }
    double omega = r->omega_start + swept;
    if (r->psi != 0) {
        double sum = 0;
        for (int k = 0; k < 5; ++k) {
            const double x = b * (1 + dwqb_gauss::point[k]) - 1;
            const double t = 2 * Half_Thickness(w, x);
            if (t != 0)
                sum += dwqb_gauss::half_weight[k] / t;
        }
        omega -= b * g.length * r->psi * sum;
    }
    return omega;
}

int Line_Warping_Values(const Wall_Line* w, int pole_type, double out[5], double xi, double pole_y,
                        double pole_z, int normalised)
{
    if (!out)
        return 1;
    for (int k = 0; k < 5; ++k)
        out[k] = 0;
    if (!w || !w->result)
        return 1;
    const Line_Result* r = w->result;
    out[3] = Interpolate_Line_Value(r->qw_profile + 2, r->qw_profile[0], r->qw_profile[1], xi);
    const double t = 2 * Half_Thickness(w, xi);
    out[4] = t != 0 ? 1 / t : 0;
    const Shear_Centre_Values* sc = current_shear_centre_values;
    if (normalised) {
        if (sc && sc->i_w > 0) {
            out[1] = sc->y_m;
            out[2] = sc->z_m;
            out[0] = Omega_About(w, xi, sc->y_m, sc->z_m) / sc->i_w;
            out[3] *= out[4];
        }
        return 1;
    }
    double py = pole_y, pz = pole_z;
    if (pole_type == 1 && current_outline_values) {
        py += current_outline_values->y_s;
        pz += current_outline_values->z_s;
    } else if (pole_type == 2 && sc) {
        py += sc->y_m;
        pz += sc->z_m;
    }
    out[1] = py;
    out[2] = pz;
    out[0] = Omega_About(w, xi, py, pz);
    return 1;
}

int Calc_Warping_Integrals()
{
    Section_Result* all = dwqb_all_lines_result;
    if (all && all->children) {
        for (int k = 0; k < all->n_children; ++k) {
            auto* r = static_cast<Line_Result*>(all->children[k]);
            if (!r || !r->line)
                continue;
            const Wall_Line* w = r->line;
            double sums[7] = {};
            dwqb_gauss::Integrate(w, [&](double xi, double weight) {
                double y, z;
                Point_On_Line_Geometry(&w->geometry, &y, &z, xi);
                const double om = Line_Sectorial_Coordinate(w, xi);
                const double f = weight * w->geometry.length * 2 * Half_Thickness(w, xi);
                sums[0] += f * om;
                sums[1] += f * om * y;
                sums[2] += f * om * z;
                sums[3] += f * om * om;
                sums[4] += f * om * y * y;
                sums[5] += f * om * y * z;
                sums[6] += f * om * z * z;
            });
            for (int i = 0; i < 7; ++i) {
                r->values[28 + i] = sums[i];
                r->warping[i] = sums[i];
            }
        }
    }
    Section_Result* s = dwqb_section_result;
    if (s) {
        // Sum the warping integrals up the tree into entries 28-34.
        std::function<void(Section_Result*)> sum_up = [&](Section_Result* g) {
            for (int i = 28; i < 35; ++i)
                g->values[i] = 0;
            for (int k = 0; k < g->n_children; ++k) {
                void* c = g->children ? g->children[k] : nullptr;
                if (!c)
                    continue;
                const double* cv;
                if (*static_cast<int*>(c) == 3) {
                    sum_up(static_cast<Section_Result*>(c));
                    cv = static_cast<Section_Result*>(c)->values;
                } else {
                    cv = static_cast<Line_Result*>(c)->values;
                }
                for (int i = 28; i < 35; ++i)
                    g->values[i] += cv[i];
            }
            for (int i = 0; i < 7; ++i)
                g->warping[i] = g->values[28 + i];
        };
        sum_up(s);

        Normalisation nd;
        nd.n_parts = s->n_children;
        Section_Visitor v;
        v.part_before = Normalise_Part_Warping;
        v.shear_line = Shift_Entry;
        v.b = v.d = &nd;
        Visit_Section(&v);
        if (nd.n_parts > 1) {
            double iy = nd.sum[1], iz = nd.sum[0], iyz = nd.sum[2], k = 0;
            const double* t = nd.sum;
            double x, d;
            if (Regularise_Inertia(&iy, &iz, &iyz, &k)) {
                x = t[3] - t[5];
                d = t[6] - t[4];
                nd.y_q = k * (x * t[0] + d * t[2]);
                nd.z_q = k * (d * t[1] + x * t[2]);
            } else {
                iy = t[8], iz = t[7], iyz = t[9];
                Regularise_Inertia(&iy, &iz, &iyz, &k);
                x = t[10] - t[12];
                d = t[13] - t[11];
                nd.y_q = k * (x * t[7] + d * t[9]);
                nd.z_q = k * (d * t[8] + x * t[9]);
            }
            nd.pass = 1;
            Visit_Section(&v);
        }
        Calc_Shear_Centre(s->values, &dwqb_shear_centre_values);
        current_shear_centre_values = &dwqb_shear_centre_values;
    }
    return 1;
}

int Calc_Warping_Shear()
{
    Section_Result* s = dwqb_section_result;
    if (!s || s->kind != 3)
        return 1;
    Warping_Step step;
    Calc_Shear_Centre(s->values, &step.section);
    const double a = s->values[18];
    if (std::fabs(a * a * a) * 1e-6 > std::fabs(step.section.i_w))
        step.section.i_w = 0;
    for (Wall_Node* n = dwqb_model.node_head; n; n = n->next) {
        n->flags = 0;
        n->part_omega = 0;
        n->mark = n->n_line_ends;
        n->s_flow_1 = n->s_flow_2 = n->s_flow_w = 0;
    }
    Part_Visitor v;
    v.before = Warping_Part_Start;
    v.entry = Line_Sectorial_Moments;
    v.after = Part_Warping_Shear;
    v.arg_a = v.arg_b = v.arg_c = &step;
    for (int k = 0; k < s->n_children; ++k)
        if (!Visit_Part(static_cast<Section_Result*>(s->children[k]), &v))
            break;
    s->values[39] = step.sums[1];
    s->values[40] = step.sums[2];
    s->values[44] = step.sums[3] * (s->values[45] + s->values[46]);
    Calc_Shear_Centre(s->values, &dwqb_shear_centre_values);
    current_shear_centre_values = &dwqb_shear_centre_values;
    return 1;
}
