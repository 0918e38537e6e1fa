// Unit stress tables at eleven points of every exported wall line, and the
// plate data of the width-to-thickness checks.

#include "steel/dwqb.h"

#include <cmath>

DWQB_STRESS_TABLES dwqb_tables;

int _Fill_Outline_Stress_Tables();

int Fill_Stress_Tables()
{
    DWQB_STRESS_TABLES& t = dwqb_tables;
    const DWQB_SECTION_VALUES& v = dwqb_values;
    const Section_Model_State& m = dwqb_model;
    const int n = m.n_export_lines;
    t.table_alpha = v.alpha;
    t.table_y_s = v.y_s;
    t.table_z_s = v.z_s;
    t.table_y_m = v.y_m;
    t.table_z_m = v.z_m;
    t.table_cos_alpha = std::cos(v.alpha);
    t.table_sin_alpha = std::sin(v.alpha);
    t.n_table_lines = n;
    t.n_table_points = 11 * n;
    t.n_stress_points = 33 * n;
    if (n == 0)
        return 0;
    if ((section_flags & DWQB_FLAG_OUTLINE) || outline_switch)
        return _Fill_Outline_Stress_Tables();

    const double inv_a = v.area != 0 ? 1 / v.area : 0;
    const double inv_1 = v.i_1 != 0 ? 1 / v.i_1 : 0;
    const double inv_2 = v.i_2 != 0 ? 1 / v.i_2 : 0;
    const double inv_t_it = v.i_t != 0 ? 1 / v.i_t : 0;
    const double inv_w = std::fabs(v.i_w) > 1e-10 ? 1 / v.i_w : 0;
    const double ca = t.table_cos_alpha, sa = t.table_sin_alpha;

    for (int i = 0; i < n; ++i) {
        const Wall_Line* l = nullptr;
        for (const Wall_Line* p = m.line_head; p; p = p->next)
            if (p->number == m.export_line_number[i]) {
                l = p;
                break;
            }
        if (!l)
            return 10;
        const double th = m.export_line_t[i];
        const double inv_t = th > 0 ? 1 / th : 0;
        t.line_torsion_flow[i] = l->torsion_flow;
        t.line_omega_a[i] = l->omega_a;
        t.line_omega_b[i] = l->omega_b;
        for (int j = 0; j < DWQB_TABLE_POINTS; ++j) {
            t.slot[4][Flow_Index(0, i, j)] = -l->q_y[j];
            t.slot[4][Flow_Index(1, i, j)] = -l->q_z[j];
            t.slot[4][Flow_Index(2, i, j)] = -l->q_omega[j];
        }

        const int ia = m.export_line_a[i], ib = m.export_line_b[i];
        if (ia < 0 || ib < 0 || ia >= m.n_export_nodes || ib >= m.n_export_nodes)
            return 10;
        const double ya = m.export_node_y[ia], za = m.export_node_z[ia];
        const double dy = m.export_node_y[ib] - ya, dz = m.export_node_z[ib] - za;
        double fy = 0, fz = 0;   // face offset
        const double l2 = dy * dy + dz * dz;
        if (l2 > 0) {
            const double len = std::sqrt(l2);
            fy = -dz * th / (2 * len);
            fz = dy * th / (2 * len);
        }
        const double eta_a = (ya - v.y_s) * ca + (za - v.z_s) * sa;
        const double zeta_a = -(ya - v.y_s) * sa + (za - v.z_s) * ca;
        const double d_eta = fy * ca + fz * sa, d_zeta = fz * ca - fy * sa;
        for (int j = 0; j < DWQB_TABLE_POINTS; ++j) {
            const double y0 = ya + j * dy / 10, z0 = za + j * dz / 10;
            const double eta = eta_a + j * (dy * ca + dz * sa) / 10;
            const double zeta = zeta_a + j * (dz * ca - dy * sa) / 10;
            const double omega = l->omega_a + j * (l->omega_b - l->omega_a) / 10;
            const double f_y = t.slot[4][Flow_Index(0, i, j)], f_z = t.slot[4][Flow_Index(1, i, j)];
            const double f_w = t.slot[4][Flow_Index(2, i, j)];
            const double pos[3] = {0, 1, -1};
            for (int k = 0; k < 3; ++k) {
                const int x = Table_Index(i, j, k);
                t.slot[0][x] = y0 + pos[k] * fy;
                t.slot[1][x] = z0 + pos[k] * fz;
                t.slot[2][x] = omega;
                t.slot[3][x] = th;
                t.slot[5][x] = inv_a;
                t.slot[6][x] = (zeta + pos[k] * d_zeta) * inv_1;
                t.slot[7][x] = -(eta + pos[k] * d_eta) * inv_2;
                t.slot[8][x] = omega * inv_w;
                t.slot[9][x] = (ca * f_y + sa * f_z) * inv_t;
                t.slot[10][x] = (ca * f_z - sa * f_y) * inv_t;
                // St. Venant: the closed-cell flow plus the open-wall stress
                // that changes sign across the wall.
                t.slot[11][x] = l->torsion_flow * inv_t - pos[k] * th * inv_t_it;
                t.slot[12][x] = f_w * inv_t;
            }
        }
    }
    return 0;
}

int Store_Plate_Data()
{
    DWQB_STRESS_TABLES& t = dwqb_tables;
    const Section_Model_State& m = dwqb_model;
    const int n = m.n_export_lines;
    if (n == 0)
        return 0;
    if (!m.line_head)
        return 11;
    for (int i = 0; i < n; ++i) {
        t.plate_kind[i] = -2;
        t.plate_ratio[i] = 0;
        const Wall_Line* l = nullptr;
        for (const Wall_Line* p = m.line_head; p; p = p->next)
            if (p->number == m.export_line_number[i]) {
                l = p;
                break;
            }
        if (!l)
            return 11;
        // Only the element's first line carries the positive code.
        const int code = l->plate_support;
        if (code != 1 && code != 2 && code != 3)
            continue;
        t.plate_kind[i] = code == 1 ? 1 : code == 2 ? 0 : 2;
        if (l->plate_t != 0)
            t.plate_ratio[i] = std::fabs(l->plate_c / l->plate_t);
        t.plate_points[i][0] = 33 * l->plate_first + (l->plate_a_side == 1 ? 30 : 0);
        t.plate_points[i][1] = 33 * l->plate_last + (l->plate_orientation == 1 ? 30 : 0);
        t.plate_deductions[i][0] = l->plate_deduct_a;
        t.plate_deductions[i][1] = l->plate_deduct_b;
    }
    return 0;
}

namespace {

// Point of a face at the wall coordinate m, from the segments that form it.
void Face_Point(const Wall_Line* l, const int order[3], bool by_start, double m, double* y, double* z)
{
    const Outline_Segment* o = l->outline;
    const Outline_Segment* s = &o[order[2]];
    for (int k = 0; k < 2; ++k) {
        const Outline_Segment& c = o[order[k]];
        const double limit = by_start ? c.xi1 : c.xi2;
        if (Segment_Usable(c) && m <= limit) {
            s = &c;
            break;
        }
    }
    const double lo = std::fmin(s->xi1, s->xi2), hi = std::fmax(s->xi1, s->xi2);
    const double mm = std::fmax(lo, std::fmin(hi, m));
    const double u = s->xi2 != s->xi1 ? (2 * mm - (s->xi1 + s->xi2)) / (s->xi2 - s->xi1) : 0;
    Outline_Segment_Point(u, s, y, z);
}

}   // namespace

int _Fill_Outline_Stress_Tables()
{
    DWQB_STRESS_TABLES& t = dwqb_tables;
    const Section_Model_State& m = dwqb_model;
    Outline_Section_Values* kept = current_outline_values;
    current_outline_values = &dwqb_transfer_values;
    const bool given_it = (section_flags & DWQB_FLAG_GIVEN_IT) && dwqb_given.i_t > 0;
    const bool given_iw = (section_flags & DWQB_FLAG_GIVEN_IW) && dwqb_given.i_w > 0;
    int result = 0;
    for (int i = 0; i < m.n_export_lines; ++i) {
        Wall_Line* l = Find_Wall_Line(m.export_line_number[i]);
        if (!l) {
            result = 10;
            break;
        }
        const Outline_Segment* o = l->outline;
        const bool normal = !(l->result && l->result->kind == 2);
        const double c0 = o[0].xi1, c1 = o[4].xi2;
        const double p0 = o[8].xi2, p1 = o[6].xi1;   // face +1
        const double n0 = o[1].xi1, n1 = o[3].xi2;   // face -1
        static const int face_pos[3] = {8, 7, 6}, face_neg[3] = {1, 2, 3};
        for (int j = 0; j < DWQB_TABLE_POINTS; ++j) {
            const double f = j / 10.0;
            const double xi = c0 + f * (c1 - c0);
            double py[3], pz[3];
            Line_Point(xi, 0, &l->geometry, &py[0], &pz[0]);
            Face_Point(l, face_pos, true, p0 + f * (p1 - p0), &py[1], &pz[1]);
            Face_Point(l, face_neg, false, n0 + f * (n1 - n0), &py[2], &pz[2]);

            Shear_Point_Values flow = {}, stress = {};
            Line_Shear_Point_Values(l->result, 1, &flow, xi, 0, 0);
            Line_Shear_Point_Values(l->result, 1, &stress, xi, 0, 1);
            t.slot[4][Flow_Index(0, i, j)] = flow.value[0];
            t.slot[4][Flow_Index(1, i, j)] = flow.value[1];
            if (j == 0)
                t.line_torsion_flow[i] = flow.value[2];
            const double thickness = ((1 - xi) * l->t_a + (1 + xi) * l->t_b) / 2;
            const double d = given_it ? thickness / dwqb_given.i_t : stress.value[3];

            double w[5], wn[5];
            Line_Warping_Values(l, 2, w, xi, 0, 0, 0);
            Line_Warping_Values(l, 2, wn, xi, 0, 0, 1);
            t.slot[4][Flow_Index(2, i, j)] = w[3];
            if (j == 0) {
                l->omega_a = w[0];
                t.line_omega_a[i] = w[0];
            }
            if (j == 10) {
                l->omega_b = w[0];
                t.line_omega_b[i] = w[0];
            }
            const double b = given_iw ? w[0] / dwqb_given.i_w : wn[0];
            for (int k = 0; k < 3; ++k) {
                const int x = Table_Index(i, j, k);
                t.slot[0][x] = py[k];
                t.slot[1][x] = pz[k];
                double fac[3] = {0, 0, 0};
                if (normal)
                    Unit_Stress_Factors(fac, py[k], pz[k]);
                t.slot[5][x] = fac[0];
                t.slot[6][x] = fac[1];
                t.slot[7][x] = fac[2];
                t.slot[2][x] = w[0];
                t.slot[3][x] = w[4] != 0 ? 1 / w[4] : 0;
                t.slot[8][x] = b;
                t.slot[9][x] = stress.value[0];
                t.slot[10][x] = stress.value[1];
                t.slot[11][x] = stress.value[2] + (k == 0 ? 0 : k == 1 ? -d : d);
                t.slot[12][x] = wn[3];
            }
        }
    }
    current_outline_values = kept;
    return result;
}
