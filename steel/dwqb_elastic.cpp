// Elastic values of the whole section from the wall lines, sums over the
// parts of the outline results, the section summary and the final record.

#include "steel/dwqb.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

Outline_Section_Values dwqb_transfer_values = {};

void Principal_Moments(double iy, double iz, double iyz, double* alpha, double* i_1, double* i_2)
{
    double sums[DWQB_VALUE_BLOCK] = {};
    // A section of unit area at the origin: the central moments are the sums.
    sums[18] = 1;
    sums[21] = iz;
    sums[22] = iyz;
    sums[23] = iy;
    Centre_Line_Section_Values v;
    Section_Values_From_Sums(sums, &v);
    if (alpha)
        *alpha = v.alpha;
    if (i_1)
        *i_1 = v.i_1;
    if (i_2)
        *i_2 = v.i_2;
}

namespace {

struct Tensor {
    double zz = 0, yy = 0, yz = 0;
};

// Thin-wall moments of a straight chord of weight w relative to (y0, z0).
void Add_Thin_Wall(Tensor& t, double w, double ya, double za, double yb, double zb)
{
    t.zz += w * (za * za + za * zb + zb * zb) / 3;
    t.yy += w * (ya * ya + ya * yb + yb * yb) / 3;
    t.yz += w * (2 * ya * za + ya * zb + yb * za + 2 * yb * zb) / 6;
}

void Add_Rectangle(Tensor& t, double t_wall, double ya, double za, double yb, double zb)
{
    double zz, yy, yz;
    Wall_Rectangle_Moments(&zz, &yy, &yz, ya, yb, za, zb, t_wall);
    t.zz += zz / 12;
    t.yy += yy / 12;
    t.yz += yz / 12;
}

}   // namespace

void Calc_Elastic_Section_Values()
{
    DWQB_SECTION_VALUES& v = dwqb_values;
    const bool given = (analysis_flags & DWQB_FLAG_GIVEN_PRINCIPAL) != 0;
    const bool rectangles = shear_request && !given;

    Tensor origin, centroid, rect_origin, rect_centroid;
    for (const Wall_Line* l = dwqb_model.line_head; l; l = l->next) {
        if (!l->node_a || !l->node_b)
            continue;
        const double ya = l->node_a->y, za = l->node_a->z, yb = l->node_b->y, zb = l->node_b->z;
        Add_Thin_Wall(origin, l->area_weight, ya, za, yb, zb);
        Add_Thin_Wall(centroid, l->area_weight, ya - cl_y_s, za - cl_z_s, yb - cl_y_s, zb - cl_z_s);
        if (rectangles) {
            Add_Rectangle(rect_origin, l->t_mean, ya, za, yb, zb);
            Add_Rectangle(rect_centroid, l->t_mean, ya - cl_y_s, za - cl_z_s, yb - cl_y_s,
                          zb - cl_z_s);
        }
    }
    cl_i_y = centroid.zz;
    cl_i_z = centroid.yy;
    cl_i_yz = centroid.yz;
    const Tensor& o = rectangles ? rect_origin : origin;
    const Tensor& c = rectangles ? rect_centroid : centroid;
    v.i_y0 = o.zz;
    v.i_z0 = o.yy;
    v.i_yz0 = o.yz;
    v.i_y = c.zz;
    v.i_z = c.yy;
    v.i_yz = c.yz;

    if (given) {
        const double cs = std::cos(v.alpha), sn = std::sin(v.alpha), a = v.area;
        if (v.alpha == 0 && v.y_s == 0 && v.z_s == 0) {
            v.i_y = v.i_y0 = v.i_1;
            v.i_z = v.i_z0 = v.i_2;
            v.i_yz = v.i_yz0 = 0;
        } else {
            v.i_y = v.i_2 * sn * sn + v.i_1 * cs * cs;
            v.i_z = v.i_2 * cs * cs + v.i_1 * sn * sn;
            v.i_yz = (v.i_2 - v.i_1) * sn * cs;
            v.i_y0 = v.i_y + a * v.z_s * v.z_s;
            v.i_z0 = v.i_z + a * v.y_s * v.y_s;
            v.i_yz0 = v.i_yz + a * v.y_s * v.z_s;
        }
    } else {
        Principal_Moments(v.i_y, v.i_z, v.i_yz, &v.alpha, &v.i_1, &v.i_2);
    }
    v.i_p = v.i_1 + v.i_2;

    // Principal coordinates of the nodes and the extreme fibres.
    const double cs = std::cos(v.alpha), sn = std::sin(v.alpha);
    auto eta_of = [&](double y, double z) { return cs * (y - v.y_s) + sn * (z - v.z_s); };
    auto zeta_of = [&](double y, double z) { return -sn * (y - v.y_s) + cs * (z - v.z_s); };
    bool first = true;
    double eta_min = 0, eta_max = 0, zeta_min = 0, zeta_max = 0;
    auto widen = [&](double e, double z) {
        if (first) {
            eta_min = eta_max = e;
            zeta_min = zeta_max = z;
            first = false;
        }
        eta_min = std::fmin(eta_min, e);
        eta_max = std::fmax(eta_max, e);
        zeta_min = std::fmin(zeta_min, z);
        zeta_max = std::fmax(zeta_max, z);
    };
    for (Wall_Node* n = dwqb_model.node_head; n; n = n->next) {
        n->y_p = eta_of(n->y, n->z);
        n->z_p = zeta_of(n->y, n->z);
        widen(n->y_p, n->z_p);
    }
    if (shear_request) {
        for (const Wall_Line* l = dwqb_model.line_head; l; l = l->next) {
            if (!l->node_a || !l->node_b || l->length <= 0)
                continue;
            const double dy = l->node_b->y - l->node_a->y, dz = l->node_b->z - l->node_a->z;
            const double ny = -dz / l->length * l->t_mean / 2, nz = dy / l->length * l->t_mean / 2;
            for (const Wall_Node* n : {l->node_a, l->node_b})
                for (double s : {1.0, -1.0})
                    widen(eta_of(n->y + s * ny, n->z + s * nz), zeta_of(n->y + s * ny, n->z + s * nz));
        }
    }

    if (!given) {
        auto modulus = [](double i, double d) { return std::fabs(d) > 0.001 ? i / d : 0.0; };
        v.w_1_pos = modulus(v.i_1, zeta_max);
        v.w_1_neg = modulus(v.i_1, zeta_min);
        v.w_2_pos = modulus(v.i_2, eta_max);
        v.w_2_neg = modulus(v.i_2, eta_min);
    }
    if (std::fabs(v.i_1) < 0.0001 || std::fabs(v.i_2) < 0.0001)
        model_status = DWQB_SMALL_INERTIA;

    // Third-order integrals for monosymmetric sections (lateral buckling).
    double s_zeta = 0, s_eta = 0;
    for (const Wall_Line* l = dwqb_model.line_head; l; l = l->next) {
        if (!l->node_a || !l->node_b)
            continue;
        const double ea = l->node_a->y_p, za = l->node_a->z_p, eb = l->node_b->y_p, zb = l->node_b->z_p;
        const double w = l->area_weight;
        s_zeta += w * ((za + zb) * (3 * (za * za + zb * zb) + (ea + eb) * (ea + eb)) +
                       2 * (ea * ea * za + eb * eb * zb)) / 12;
        s_eta += w * ((ea + eb) * (3 * (ea * ea + eb * eb) + (za + zb) * (za + zb)) +
                      2 * (za * za * ea + zb * zb * eb)) / 12;
    }
    v.r_1 = std::fabs(v.i_1) > 0.001 ? s_zeta / v.i_1 : 0;
    v.r_2 = std::fabs(v.i_2) > 0.001 ? s_eta / v.i_2 : 0;
}

void Sum_Part_Values(Section_Result* group)
{
    if (!group || group->kind != 3)
        return;
    double* v = group->values;
    std::memset(v, 0, sizeof group->values);
    bool first = true;
    for (int k = 0; k < group->n_children; ++k) {
        void* c = group->children ? group->children[k] : nullptr;
        if (!c)
            continue;
        const int kind = *static_cast<int*>(c);
        const double* cv;
        if (kind == 3) {
            Sum_Part_Values(static_cast<Section_Result*>(c));
            cv = static_cast<Section_Result*>(c)->values;
        } else {
            cv = static_cast<Line_Result*>(c)->values;
        }
        const bool second_kind = kind == 2;
        if (!second_kind)
            for (int i = 0; i < 10; ++i)
                v[i] += cv[i];
        for (int i = 18; i < 28; ++i)
            v[i] += cv[i];
        v[45] += cv[45];
        v[47] += cv[47];
        v[48] += cv[48];
        v[49] += cv[49];
        if (!second_kind) {
            if (first) {
                for (int i = 10; i < 16; ++i)
                    v[i] = cv[i];
                first = false;
            } else {
                v[10] = std::fmin(v[10], cv[10]);
                v[11] = std::fmax(v[11], cv[11]);
                v[12] = std::fmin(v[12], cv[12]);
                v[13] = std::fmax(v[13], cv[13]);
                v[14] = std::fmin(v[14], cv[14]);
                v[15] = std::fmax(v[15], cv[15]);
            }
        }
    }
}

void Sum_Part_Warping_Values(Section_Result* group)
{
    if (!group || group->kind != 3)
        return;
    for (int k = 0; k < group->n_children; ++k) {
        void* c = group->children ? group->children[k] : nullptr;
        if (!c)
            continue;
        const double* w;
        if (*static_cast<int*>(c) == 3) {
            Sum_Part_Warping_Values(static_cast<Section_Result*>(c));
            w = static_cast<Section_Result*>(c)->warping;
        } else {
            w = static_cast<Line_Result*>(c)->warping;
        }
        for (int i = 0; i < 7; ++i)
            group->warping[i] += w[i];
    }
}

int Fill_Section_Summary(Section_Summary* s, const Section_Result* root,
                         const Outline_Section_Values* ev, const Shear_Centre_Values* sc)
{
    if (!s || !root || !ev || !sc)
        return 1;
    const double* rv = root->values;
    auto f = [s](int k) -> double& { return s->field(k); };
    auto quotient = [](double a, double b) { return b != 0 ? a / b : a; };
    const double a = ev->area;
    const double inv_a = std::fabs(a) > 0.001 ? 1 / a : 0;
    s->n_children = root->n_children;
    s->n_cells = root->count;
    for (int k = 0; k < 4; ++k)
        f(3 + k) = rv[10 + k];
    f(7) = ev->dy_min;
    f(8) = ev->dy_max;
    f(9) = ev->dz_min;
    f(10) = ev->dz_max;
    f(11) = ev->eta_min;
    f(12) = ev->eta_max;
    f(13) = ev->zeta_min;
    f(14) = ev->zeta_max;
    f(15) = f(4) - f(3);
    f(16) = f(6) - f(5);
    f(17) = ev->eta_max - ev->eta_min;
    f(18) = ev->zeta_max - ev->zeta_min;
    f(19) = rv[14];
    f(20) = rv[15];
    f(21) = rv[48];
    f(22) = rv[49];
    f(23) = rv[48] + rv[49];
    f(24) = a;
    f(25) = ev->y_s;
    f(26) = ev->z_s;
    f(27) = ev->alpha;
    f(28) = ev->int_zz;
    f(29) = ev->int_yy;
    f(30) = ev->int_yz;
    f(31) = ev->i_y;
    f(32) = ev->i_z;
    f(33) = ev->i_yz;
    f(34) = std::sqrt(std::fabs(ev->i_y * inv_a));
    f(35) = std::sqrt(std::fabs(ev->i_z * inv_a));
    f(36) = std::sqrt(std::fabs(ev->i_yz * inv_a));
    f(37) = std::fabs(ev->w_y_max);
    f(38) = std::fabs(ev->w_y_min);
    f(39) = std::fabs(ev->w_z_max);
    f(40) = std::fabs(ev->w_z_min);
    f(41) = std::fmin(f(37), f(38));
    f(42) = std::fmin(f(39), f(40));
    f(43) = ev->i_1;
    f(44) = ev->i_2;
    f(45) = ev->i_1 + ev->i_2;
    f(56) = sc->y_m;
    f(57) = sc->z_m;
    f(58) = sc->y_m - ev->y_s;
    f(59) = sc->z_m - ev->z_s;
    const double c = std::cos(ev->alpha), sn = std::sin(-ev->alpha);
    f(60) = c * f(58) - sn * f(59);
    f(61) = sn * f(58) + c * f(59);
    const double i_m = f(45) + a * (f(60) * f(60) + f(61) * f(61));
    f(46) = i_m;
    f(47) = std::sqrt(std::fabs(ev->i_1 * inv_a));
    f(48) = std::sqrt(std::fabs(ev->i_2 * inv_a));
    f(49) = std::sqrt(std::fabs(f(45) * inv_a));
    f(50) = std::fabs(ev->w_1_max);
    f(51) = std::fabs(ev->w_1_min);
    f(52) = std::fabs(ev->w_2_max);
    f(53) = std::fabs(ev->w_2_min);
    f(54) = std::fmin(f(50), f(51));
    f(55) = std::fmin(f(52), f(53));
    f(62) = sc->c_total;
    f(63) = sc->i_w;
    f(64) = i_m != 0 ? std::sqrt(std::fabs(sc->i_w / i_m)) : i_m;
    f(65) = sc->c_o;
    f(66) = sc->c_k;
    f(67) = sc->omega_min;
    f(68) = sc->omega_max;
    f(69) = std::fabs(quotient(sc->i_w, sc->omega_min));
    f(70) = std::fabs(quotient(sc->i_w, sc->omega_max));
    f(71) = std::fmin(f(69), f(70));
    f(73) = Open_Torsion_Constant(rv);
    f(74) = rv[46];
    f(72) = f(73) + f(74);
    f(75) = rv[41];
    f(76) = rv[43];
    f(77) = rv[42];
    f(78) = quotient(a, f(75));
    f(79) = quotient(a, f(76));
    f(80) = c * c * f(75) + sn * sn * f(76) - 2 * c * sn * f(77);
    f(81) = sn * sn * f(75) + c * c * f(76) + 2 * c * sn * f(77);
    f(82) = quotient(a, f(80));
    f(83) = quotient(a, f(81));
    f(84) = std::sqrt(std::fabs(i_m * inv_a));
    f(85) = ev->r_eta - 2 * f(60);
    f(86) = ev->r_zeta - 2 * f(61);
    f(87) = sc->r_w;
    return 1;
}

void Line_Value_Extremes(int angle_code, int n, double min[5], double angle, double max[5],
                         int as_stress)
{
    Shear_Point_Values lo = {}, hi = {};
    Shear_Scan scan;
    scan.angle_mode = angle_code;
    scan.n_points = n < 2 ? 11 : n;
    scan.as_stress = as_stress;
    scan.angle = angle;
    scan.min = &lo;
    scan.max = &hi;
    for (const Wall_Line* l = dwqb_model.line_head; l; l = l->next)
        if (l->result)
            Scan_Line_Shear_Extremes(l->result, nullptr, &scan);
    Scan_Line_Shear_Extremes(nullptr, nullptr, &scan);
    for (int k = 0; k < 5; ++k) {
        if (min)
            min[k] = lo.value[k];
        if (max)
            max[k] = hi.value[k];
    }
}

void Store_Section_Values()
{
    DWQB_SECTION_VALUES& v = dwqb_values;
    const DWQB_GIVEN_VALUES& g = dwqb_given;
    Export_Section_Model();
    dwqb_model.n_cells = 0;
    Outline_Section_Values copy = current_outline_values ? *current_outline_values
                                                         : Outline_Section_Values{};
    if (analysis_flags & DWQB_FLAG_GIVEN_PRINCIPAL) {
        copy.area = g.area;
        copy.y_s = g.y_s;
        copy.z_s = g.z_s;
        copy.alpha = g.alpha;
        copy.i_1 = g.i_1;
        copy.i_2 = g.i_2;
        copy.w_1_max = g.w_1_pos;
        copy.w_1_min = g.w_1_neg;
        copy.w_2_max = g.w_2_pos;
        copy.w_2_min = g.w_2_neg;
        copy.s_y = g.area * g.y_s;
        copy.s_z = g.area * g.z_s;
        const double cs = std::cos(g.alpha), sn = std::sin(g.alpha);
        if (g.alpha == 0 && g.y_s == 0 && g.z_s == 0) {
            copy.i_y = copy.int_zz = g.i_1;
            copy.i_z = copy.int_yy = g.i_2;
            copy.i_yz = copy.int_yz = 0;
        } else {
            copy.i_y = g.i_2 * sn * sn + g.i_1 * cs * cs;
            copy.i_z = g.i_2 * cs * cs + g.i_1 * sn * sn;
            copy.i_yz = (g.i_2 - g.i_1) * sn * cs;
            copy.int_zz = copy.i_y + g.area * g.z_s * g.z_s;
            copy.int_yy = copy.i_z + g.area * g.y_s * g.y_s;
            copy.int_yz = copy.i_yz + g.area * g.y_s * g.z_s;
        }
    }
    dwqb_transfer_values = copy;

    Section_Summary s;
    if (dwqb_section_result && current_shear_centre_values)
        Fill_Section_Summary(&s, dwqb_section_result, &copy, current_shear_centre_values);

    v.i_t = (analysis_flags & DWQB_FLAG_GIVEN_IT) && g.i_t > 0 ? g.i_t : s.field(72);
    if ((analysis_flags & DWQB_FLAG_GIVEN_IT) && g.i_t > 0)
        s.field(72) = g.i_t;
    if ((analysis_flags & DWQB_FLAG_GIVEN_IW) && g.i_w > 0) {
        s.field(63) = g.i_w;
        const double shifted =
            g.i_w + (s.field(56) - s.field(25)) * s.field(65) + (s.field(26) - s.field(57)) * s.field(66);
        s.field(62) = std::fmax(g.i_w, shifted);
    }
    v.i_w = s.field(63);
    if (analysis_flags & DWQB_FLAG_GIVEN_SHEAR_CENTRE) {
        s.field(62) = g.i_w_centroid;
        s.field(56) = g.y_m;
        s.field(57) = g.z_m;
        s.field(87) = g.r_omega;
        s.field(65) = g.i_omega_z;
        s.field(66) = g.i_omega_y;
    }
    dwqb_model.n_cells = s.n_cells;
    v.y_min = s.field(3);
    v.y_max = s.field(4);
    v.z_min = s.field(5);
    v.z_max = s.field(6);
    v.t_max = s.field(20);
    v.shear_factor_y = s.field(75);
    v.shear_factor_z = s.field(76);
    v.area = s.field(24);
    v.y_s = s.field(25);
    v.z_s = s.field(26);
    v.i_y0 = s.field(28);
    v.i_z0 = s.field(29);
    v.i_yz0 = s.field(30);
    v.i_y = s.field(31);
    v.i_z = s.field(32);
    v.i_yz = s.field(33);
    v.alpha = s.field(27);
    v.i_1 = s.field(43);
    v.i_2 = s.field(44);
    v.w_1_pos = copy.w_1_max;
    v.w_1_neg = copy.w_1_min;
    v.w_2_pos = copy.w_2_max;
    v.w_2_neg = copy.w_2_min;
    v.s_y_area = v.y_s * v.area;
    v.s_z_area = v.z_s * v.area;
    v.i_p = v.i_1 + v.i_2;
    v.y_m = s.field(56);
    v.z_m = s.field(57);
    v.i_omega_z = s.field(65);
    v.i_omega_y = s.field(66);
    v.i_w_centroid = s.field(62);
    v.r_1 = copy.r_zeta;
    v.r_2 = copy.r_eta;
    v.r_omega = s.field(87);
    v.i_p_area = std::fabs(v.area) > 0.001 ? v.i_p / v.area : 0;
    v.omega_min = s.field(67);
    v.omega_max = s.field(68);

    double lo[5], hi[5];
    Line_Value_Extremes(0, 11, lo, 0, hi, 1);
    v.q_t_min = lo[2];
    v.q_t_max = hi[2];
    v.tau_min = -std::fmax(hi[0], hi[1]);
    v.tau_max = -std::fmin(lo[0], lo[1]);
    Line_Value_Extremes(0, 11, lo, 0, hi, 0);
    v.q_min = -std::fmax(hi[0], hi[1]);
    v.q_max = -std::fmin(lo[0], lo[1]);

    Calc_Plastic_Values(v.area, v.y_s, v.z_s);
    if ((analysis_flags & DWQB_FLAG_GIVEN_WPL) && g.w_pl_y != 0 && g.w_pl_z != 0) {
        v.w_pl_y = g.w_pl_y;
        v.w_pl_z = g.w_pl_z;
    }
}
