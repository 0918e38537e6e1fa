// The section analysis driver: checks the model and runs the classical
// thin-walled theory on the wall centre lines (area, centroid, shear flows
// with closed-cell compatibility, shear centre, torsion and warping), or
// hands over to the outline analysis.

#include "steel/dwqb.h"

#include "core/memfacade.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

int _Outline_Analysis();

namespace {

double* cell_matrix = nullptr;
double cell_matrix_capacity = 0;   // number of doubles, kept in a double

bool Grow_Cell_Matrix(long long count)
{
    if (count <= static_cast<long long>(cell_matrix_capacity))
        return true;
    const long long bytes = count * static_cast<long long>(sizeof(double));
    void* grown = bytes < 0x7fffffffLL
                      ? Mem_Realloc("dwqb", __LINE__, "null", cell_matrix, static_cast<int>(bytes))
                      : nullptr;
    if (!grown)
        return false;
    cell_matrix = static_cast<double*>(grown);
    cell_matrix_capacity = static_cast<double>(count);
    return true;
}

// Simpson's rule over the eleven points of a line of length l.
double Simpson(const double f[DWQB_TABLE_POINTS], double l)
{
    double s = f[0] + f[10];
    for (int k = 1; k < 10; ++k)
        s += (k % 2 ? 4 : 2) * f[k];
    return l / 30 * s;
}

double Simpson_Square(const double f[DWQB_TABLE_POINTS], double l)
{
    double g[DWQB_TABLE_POINTS];
    for (int k = 0; k < DWQB_TABLE_POINTS; ++k)
        g[k] = f[k] * f[k];
    return Simpson(g, l);
}

// Statical moments from the free ends inwards: S grows along a line by the
// integral of t times the coordinate; at a node the arriving moments add up
// and start the next line. Closed cells are cut open at their closing lines,
// where the moment starts at 0.
void Static_Moment_Sweep(bool warping)
{
    for (Wall_Node* n = dwqb_model.node_head; n; n = n->next) {
        n->mark = n->n_line_ends;
        if (warping) {
            n->s_omega = 0;
        } else {
            n->s_y = 0;
            n->s_z = 0;
        }
    }
    for (Wall_Line* l = dwqb_model.line_head; l; l = l->next)
        l->mark = 0;
    Reset_Cell_Cuts();
    for (;;) {
        Wall_Line* cut = nullptr;
        Wall_Node* n = Next_Cell_Cut(&cut);
        if (!n)
            break;
        Wall_Line* l = nullptr;
        for (Wall_Line* p = cut ? cut : dwqb_model.line_head; p; p = p->next) {
            if (p->mark == 0 && p->node_a && p->node_b && (p->node_a == n || p->node_b == n)) {
                l = p;
                break;
            }
        }
        if (!l) {
            if (n->mark == 1)
                n->mark = 0;   // nothing left to run from this node
            continue;
        }
        const bool from_a = l->node_a == n;
        Wall_Node* far = from_a ? l->node_b : l->node_a;
        l->mark = from_a ? 1 : -1;
        const bool carry = n->mark == 1;
        --l->node_a->mark;
        --l->node_b->mark;
        const double aw = l->area_weight;
        auto run = [&](double start, double cs, double cf, double* out) {
            for (int k = 0; k < DWQB_TABLE_POINTS; ++k) {
                const double x = k / 10.0;
                const double s = start + aw * x * (cs + (cf - cs) * x / 2);
                if (from_a)
                    out[k] = s;
                else
                    out[10 - k] = -s;
            }
            return start + aw * (cs + (cf - cs) / 2);
        };
        if (warping) {
            const double os = from_a ? l->omega_a : l->omega_b, of = from_a ? l->omega_b : l->omega_a;
            far->s_omega += run(carry ? n->s_omega : 0, os, of, l->s_omega);
        } else {
            far->s_y += run(carry ? n->s_y : 0, n->z - cl_z_s, far->z - cl_z_s, l->s_y);
            far->s_z += run(carry ? n->s_z : 0, n->y - cl_y_s, far->y - cl_y_s, l->s_z);
        }
    }
}

// Adds o x[cell] to the shear flows of every line of the cell's ring, with o
// the line's orientation in the ring (negative: the flows are reduced).
void Ring_Lines(int cell, void (*apply)(Wall_Line*, double, void*), void* user)
{
    Set_Cell_Iteration(Cell_Ring(cell), -1);
    double o;
    while (Wall_Line* l = Next_Cell_Line(&o))
        apply(l, o, user);
}

int Centre_Line_Analysis()
{
    DWQB_SECTION_VALUES& v = dwqb_values;
    Section_Model_State& m = dwqb_model;

    // 1. Every node must be reached from the first one.
    for (Wall_Node* n = m.node_head; n; n = n->next)
        n->mark = 0;
    for (Wall_Line* l = m.line_head; l; l = l->next)
        l->mark = 0;
    m.node_head->mark = 1;
    for (bool found = true; found;) {
        found = false;
        for (Wall_Node* n = m.node_head; n; n = n->next) {
            if (n->mark != 1)
                continue;
            found = true;
            for (Wall_Line* l = m.line_head; l; l = l->next) {
                if (l->mark || (l->node_a != n && l->node_b != n))
                    continue;
                Wall_Node* far = l->node_a == n ? l->node_b : l->node_a;
                if (far->mark == 0) {
                    far->mark = 1;
                    l->mark = 1;
                }
            }
            n->mark = 2;
        }
    }
    for (Wall_Node* n = m.node_head; n; n = n->next)
        if (n->mark == 0)
            return model_status = DWQB_NOT_CONNECTED;

    // 2. Closed cells.
    if (_Find_Cells() == 0 || m.n_cells < 0) {
        if (model_status == 0)
            model_status = DWQB_NO_MEMORY;
        Release_Cells();
        return model_status;
    }
    const int n_cells = Cell_Ring_Count();

    // 3. Area, first moments and extents of the faces.
    double area = 0, sy = 0, sz = 0, t_max = 0;
    double y_min = m.line_head->node_a->y, y_max = y_min;
    double z_min = m.line_head->node_a->z, z_max = z_min;
    for (Wall_Line* l = m.line_head; l; l = l->next) {
        const double t = l->t_mean, len = l->length;
        l->area_weight = t * len;
        area += l->area_weight;
        sy += l->area_weight * (l->node_a->y + l->node_b->y) / 2;
        sz += l->area_weight * (l->node_a->z + l->node_b->z) / 2;
        t_max = std::fmax(t_max, t);
        const double dy = l->node_b->y - l->node_a->y, dz = l->node_b->z - l->node_a->z;
        const double oy = std::fabs(dz * t / 2 / len), oz = std::fabs(dy * t / 2 / len);
        for (const Wall_Node* n : {l->node_a, l->node_b}) {
            y_min = std::fmin(y_min, n->y - oy);
            y_max = std::fmax(y_max, n->y + oy);
            z_min = std::fmin(z_min, n->z - oz);
            z_max = std::fmax(z_max, n->z + oz);
        }
    }
    v.y_min = y_min;
    v.y_max = y_max;
    v.z_min = z_min;
    v.z_max = z_max;
    v.t_max = t_max;

    // 4. Centroid.
    cl_area = area;
    cl_y_s = area != 0 ? sy / area : 0;
    cl_z_s = area != 0 ? sz / area : 0;
    if (!(analysis_flags & DWQB_FLAG_GIVEN_PRINCIPAL)) {
        v.area = area;
        v.s_y_area = sy;
        v.s_z_area = sz;
        v.y_s = cl_y_s;
        v.z_s = cl_z_s;
        if (std::fabs(v.y_s) < 1e-10)
            v.y_s = v.s_y_area = 0;
        if (std::fabs(v.z_s) < 1e-10)
            v.z_s = v.s_z_area = 0;
    } else {
        v.s_y_area = v.area * v.y_s;
        v.s_z_area = v.area * v.z_s;
    }

    // 5. Moments of inertia, principal axes, section moduli.
    Calc_Elastic_Section_Values();

    // 6. First-moment sweep; 7. shear flows of unit shear forces.
    Static_Moment_Sweep(false);
    double iy = cl_i_y, iz = cl_i_z, iyz = cl_i_yz, inv = 0;
    Regularise_Inertia(&iy, &iz, &iyz, &inv);
    const double ky = iy * inv, kz = iz * inv, kyz = iyz * inv;
    for (Wall_Line* l = m.line_head; l; l = l->next) {
        for (int k = 0; k < DWQB_TABLE_POINTS; ++k) {
            l->q_z[k] = l->s_y[k] * kz - l->s_z[k] * kyz;
            l->q_y[k] = l->s_z[k] * ky - l->s_y[k] * kyz;
        }
    }

    // 8. Open-wall torsion constant.
    double i_t = 0;
    for (const Wall_Line* l = m.line_head; l; l = l->next)
        i_t += l->t_mean * l->t_mean * l->t_mean * l->length / 3;

    // 9. Closed cells: compatibility of the shear strain around every cell
    // and the Bredt flows under unit twist.
    if (n_cells > 0) {
        const int n = n_cells;
        if (!Grow_Cell_Matrix(static_cast<long long>(n + 4) * n)) {
            Section_Message("_Init_Result_Buffer: ncells = %d, Speicherfehler !!!\n", n);
            Release_Cells();
            return model_status = DWQB_NO_MEMORY;
        }
        double* a = cell_matrix;
        double* rz = a + n * n;
        double* ry = rz + n;
        double* ar = ry + n;
        double* ar_copy = ar + n;
        std::memset(a, 0, sizeof(double) * static_cast<std::size_t>((n + 4) * n));
        for (int i = 0; i < n; ++i) {
            Set_Cell_Iteration(Cell_Ring(i), -1);
            double o;
            while (const Wall_Line* l = Next_Cell_Line(&o)) {
                a[i * n + i] += l->length / l->t_mean;
                rz[i] += o * Simpson(l->q_z, l->length) / l->t_mean;
                ry[i] += o * Simpson(l->q_y, l->length) / l->t_mean;
                ar[i] += o * (l->node_a->y * l->node_b->z - l->node_b->y * l->node_a->z);
            }
            ar_copy[i] = ar[i];
            for (int j = i + 1; j < n; ++j) {
                Set_Cell_Iteration(Cell_Ring(i), j);
                while (const Wall_Line* l = Next_Cell_Line(&o)) {
                    a[i * n + j] += o * l->length / l->t_mean;
                    a[j * n + i] += o * l->length / l->t_mean;
                }
            }
        }
        if (Solve_Cell_System(a, rz, ry, ar, n, 3) > 0) {
            Section_Message("_Init_Result_Buffer: Zellensystem singulaer\n");
            Release_Cells();
            return model_status = DWQB_SINGULAR_CELLS;
        }
        struct Correction {
            double z, y;
        };
        for (int i = 0; i < n; ++i) {
            Correction c{rz[i], ry[i]};
            Ring_Lines(
                i,
                [](Wall_Line* l, double o, void* user) {
                    const auto* c = static_cast<const Correction*>(user);
                    for (int k = 0; k < DWQB_TABLE_POINTS; ++k) {
                        l->q_z[k] -= o * c->z;
                        l->q_y[k] -= o * c->y;
                    }
                },
                &c);
            Set_Cell_Flow(i, ar[i]);
            i_t += ar_copy[i] * ar[i];
        }
    }

    // 10. Torsion constant.
    if (!((analysis_flags & DWQB_FLAG_GIVEN_IT) && dwqb_given.i_t > 0))
        v.i_t = i_t;

    // 11. Shear deformation factors.
    if (area != 0) {
        double fy = 0, fz = 0;
        for (const Wall_Line* l = m.line_head; l; l = l->next) {
            fy += Simpson_Square(l->q_y, l->length) / l->t_mean;
            fz += Simpson_Square(l->q_z, l->length) / l->t_mean;
        }
        v.shear_factor_y = area * fy;
        v.shear_factor_z = area * fz;
    }

    // 12. Shear centre: the moment of the unit shear flows about the centroid.
    double my = 0, mz = 0;
    bool first = true;
    for (const Wall_Line* l = m.line_head; l; l = l->next) {
        const double ya = l->node_a->y, za = l->node_a->z;
        const double r = ((cl_z_s - za) * (l->node_b->y - ya) - (cl_y_s - ya) * (l->node_b->z - za)) /
                         l->length;
        my += Simpson(l->q_z, l->length) * r;
        mz += Simpson(l->q_y, l->length) * r;
        for (int k = 0; k < DWQB_TABLE_POINTS; ++k) {
            for (double q : {l->q_z[k], l->q_y[k]}) {
                if (first) {
                    v.q_min = v.q_max = q;
                    v.tau_min = v.tau_max = q / l->t_mean;
                    first = false;
                }
                v.q_min = std::fmin(v.q_min, q);
                v.q_max = std::fmax(v.q_max, q);
                v.tau_min = std::fmin(v.tau_min, q / l->t_mean);
                v.tau_max = std::fmax(v.tau_max, q / l->t_mean);
            }
        }
    }
    v.y_m = cl_y_s - my;
    v.z_m = cl_z_s + mz;
    if (std::fabs(v.y_m) < 1e-10)
        v.y_m = 0;
    if (std::fabs(v.z_m) < 1e-10)
        v.z_m = 0;

    // 13. Warping ordinates and constants.
    Calc_Section_Warping();

    // 14. Warping statical moments and flows.
    Static_Moment_Sweep(true);
    for (Wall_Line* l = m.line_head; l; l = l->next)
        for (int k = 0; k < DWQB_TABLE_POINTS; ++k)
            l->q_omega[k] = cl_i_w != 0 ? l->s_omega[k] / cl_i_w : 0;

    // 15. Closed cells of the warping flow.
    if (n_cells > 0) {
        const int n = n_cells;
        if (!Grow_Cell_Matrix(static_cast<long long>(n + 1) * n)) {
            Release_Cells();
            return model_status = DWQB_NO_MEMORY;
        }
        double* a = cell_matrix;
        double* rw = a + n * n;
        std::memset(a, 0, sizeof(double) * static_cast<std::size_t>((n + 1) * n));
        for (int i = 0; i < n; ++i) {
            Set_Cell_Iteration(Cell_Ring(i), -1);
            double o;
            while (const Wall_Line* l = Next_Cell_Line(&o)) {
                a[i * n + i] += l->length / l->t_mean;
                rw[i] += o * Simpson(l->q_omega, l->length) / l->t_mean;
            }
            for (int j = i + 1; j < n; ++j) {
                Set_Cell_Iteration(Cell_Ring(i), j);
                while (const Wall_Line* l = Next_Cell_Line(&o)) {
                    a[i * n + j] += o * l->length / l->t_mean;
                    a[j * n + i] += o * l->length / l->t_mean;
                }
            }
        }
        if (Solve_Linear_System(a, rw, n) > 0) {
            Release_Cells();
            return model_status = DWQB_SINGULAR_CELLS;
        }
        for (int i = 0; i < n; ++i)
            Ring_Lines(
                i,
                [](Wall_Line* l, double o, void* user) {
                    const double x = *static_cast<const double*>(user);
                    for (int k = 0; k < DWQB_TABLE_POINTS; ++k)
                        l->q_omega[k] -= o * x;
                },
                &rw[i]);
    }

    // 16. The cell rings are not needed any more.
    Release_Cells();

    // 17. Plastic neutral axes and moduli.
    if (!((analysis_flags & DWQB_FLAG_GIVEN_WPL) && dwqb_given.w_pl_y != 0 && dwqb_given.w_pl_z != 0))
        Calc_Plastic_Values(cl_area, cl_y_s, cl_z_s);
    else {
        v.w_pl_y = dwqb_given.w_pl_y;
        v.w_pl_z = dwqb_given.w_pl_z;
    }
    return model_status;
}

// The squared distance of a wall's end nodes.
double Chord_Squared(const Wall_Line* l)
{
    const double dy = l->node_b->y - l->node_a->y, dz = l->node_b->z - l->node_a->z;
    return dy * dy + dz * dz;
}

bool Usable_Size(double x)
{
    return std::isfinite(x) && std::fabs(x) <= DWQB_MAX_SIZE;
}

// The numbers of the walls before any value is formed of them: NaN passes
// every comparison of the checks above (a NaN length is not 0, a NaN
// thickness not <= 0) and would come back as section values of a run that
// reports success, and sizes beyond DWQB_MAX_SIZE overflow in the products
// of the moments. The end cuts are angles, used only through their sine
// and cosine, and need only be finite. The tables divide the shear flows by
// the thickness and the closed cells sum L/t, so a thickness too small for
// that quotient refuses the section too.
bool Section_Numbers_Usable()
{
    for (const Wall_Node* n = dwqb_model.node_head; n; n = n->next)
        if (!Usable_Size(n->y) || !Usable_Size(n->z))
            return false;
    for (const Wall_Line* l = dwqb_model.line_head; l; l = l->next) {
        for (double size : {l->t_a, l->t_b, l->t_mean, l->geometry.rise, l->fillet_a_pos,
                            l->fillet_a_neg, l->fillet_b_pos, l->fillet_b_neg})
            if (!Usable_Size(size))
                return false;
        if (!std::isfinite(l->cut_angle_a) || !std::isfinite(l->cut_angle_b))
            return false;
        if (!std::isfinite(std::sqrt(Chord_Squared(l)) / l->t_mean))
            return false;
    }
    return true;
}

}   // namespace

const char DWQB_NOT_FINITE_TEXT[] =
    "Querschnitt mit ung\x81ltigen Zahlenwerten (nicht endlich oder zu gro\xE1)";

int _Init_Result_Buffer()
{
    analysis_flags = section_flags;
    shear_request = shear_request_switch ? 1 : (section_flags & DWQB_FLAG_SHEAR_REQUEST ? 1 : 0);
    outline_mode = (section_flags & DWQB_FLAG_OUTLINE) || outline_switch ? 1 : 0;

    const DWQB_SECTION_VALUES& v = dwqb_values;
    DWQB_GIVEN_VALUES& g = dwqb_given;
    g = {v.area, v.y_s, v.z_s, v.alpha, v.i_1, v.i_2, v.w_1_pos, v.w_1_neg, v.w_2_pos, v.w_2_neg,
         v.i_t, v.i_w, v.i_w_centroid, v.y_m, v.z_m, v.r_omega, v.i_omega_z, v.i_omega_y,
         v.w_pl_y, v.w_pl_z};

    if (model_status != 0)
        return model_status;
    if (!dwqb_model.node_head || !dwqb_model.line_head)
        return model_status = DWQB_NO_MODEL;
    for (const Wall_Line* l = dwqb_model.line_head; l; l = l->next) {
        if (!l->node_a || !l->node_b)
            return model_status = DWQB_UNKNOWN_NODE;
        if (Chord_Squared(l) == 0)
            return model_status = DWQB_ZERO_LENGTH;
        if (l->t_mean <= 0)
            return model_status = DWQB_ZERO_THICKNESS;
    }
    // After the two tests above, so that a section with a wall of zero length
    // or thickness keeps its code; before both modes and before the first
    // derived field (the lengths below) is written.
    if (!Section_Numbers_Usable())
        return model_status = DWQB_NOT_FINITE;
    for (Wall_Line* l = dwqb_model.line_head; l; l = l->next)
        l->length = std::sqrt(Chord_Squared(l));

    int status;
    if (outline_mode) {
        status = _Outline_Analysis();
        if (status != 0 && status != DWQB_SMALL_INERTIA)
            return model_status = status;
        Store_Section_Values();
        if (Calc_Plate_Elements(1, 0) == 2 && dwqb_section_result &&
            dwqb_section_result->n_children == 1)
            Calc_Plate_Elements(1, 1);
    } else {
        status = Centre_Line_Analysis();
        if (status != 0 && status != DWQB_SMALL_INERTIA)
            return status;
        Calc_Plate_Elements(0, 0);
    }
    return model_status;
}
