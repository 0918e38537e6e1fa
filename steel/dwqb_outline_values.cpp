// Elastic section values, principal axes and the shear centre from the value
// blocks of the outline result tree, and the traversal of that tree.

#include "steel/dwqb.h"

#include <cmath>

Outline_Section_Values dwqb_outline_values = {};
Centre_Line_Section_Values dwqb_centre_line_values = {};
Shear_Centre_Values dwqb_shear_centre_values = {};

void Visit_Section(const Section_Visitor* v)
{
    Section_Result* s = dwqb_section_result;
    if (!v || !s || s->kind != 3)
        return;
    if (v->section_before && !v->section_before(s, v->a))
        return;
    if (v->part_before || v->line || v->shear_line || v->part_after) {
        for (int k = 0; k < s->n_children; ++k) {
            auto* part = s->children ? static_cast<Section_Result*>(s->children[k]) : nullptr;
            if (!part || part->kind != 3)
                return;
            if (v->part_before && !v->part_before(part, v->b))
                return;
            if (v->line && part->children) {
                for (int i = 0; i < part->n_children; ++i) {
                    auto* r = static_cast<Line_Result*>(part->children[i]);
                    if (r && !v->line(r->line, r->kind, v->c))
                        return;
                }
            }
            if (v->shear_line && part->shear_lines) {
                for (int i = 0; i < part->n_shear_lines; ++i)
                    if (!v->shear_line(&part->shear_lines[i], v->d))
                        return;
            }
            if (v->part_after && !v->part_after(part, v->b))
                return;
        }
    }
    if (v->section_after)
        v->section_after(s, v->a);
}

namespace {

struct Scan_Context {
    Outline_Section_Values* target;
    int started = 0;
    bool rotated = false;
    double y_s = 0, z_s = 0, c = 1, s = 0;
    double my_y = 0, my_z = 0, mz_y = 0, mz_z = 0;
    double s1_min = 0, s1_max = 0, s2_min = 0, s2_max = 0;
};

void Scan_Point(Scan_Context& k, double y, double z)
{
    const double dy = y - k.y_s, dz = z - k.z_s;
    double eta = dy, zeta = dz;
    if (k.rotated) {
        eta = dy * k.c - dz * k.s;
        zeta = dy * k.s + dz * k.c;
    }
    const double s1 = dy * k.my_y + dz * k.my_z, s2 = dy * k.mz_y + dz * k.mz_z;
    Outline_Section_Values& t = *k.target;
    if (!k.started) {
        t.eta_min = t.eta_max = eta;
        t.zeta_min = t.zeta_max = zeta;
        k.s1_min = k.s1_max = s1;
        k.s2_min = k.s2_max = s2;
        k.started = 1;
    }
    t.eta_min = std::fmin(t.eta_min, eta);
    t.eta_max = std::fmax(t.eta_max, eta);
    t.zeta_min = std::fmin(t.zeta_min, zeta);
    t.zeta_max = std::fmax(t.zeta_max, zeta);
    k.s1_min = std::fmin(k.s1_min, s1);
    k.s1_max = std::fmax(k.s1_max, s1);
    k.s2_min = std::fmin(k.s2_min, s2);
    k.s2_max = std::fmax(k.s2_max, s2);
}

void Scan_Outline_Extremes(const Section_Result* record, Scan_Context& k)
{
    if (!record || record->kind != 3 || !record->children)
        return;
    for (int i = 0; i < record->n_children; ++i) {
        const void* c = record->children[i];
        if (!c)
            continue;
        if (*static_cast<const int*>(c) == 3) {
            Scan_Outline_Extremes(static_cast<const Section_Result*>(c), k);
            continue;
        }
        const auto* r = static_cast<const Line_Result*>(c);
        if (r->kind != 1 || !r->line)
            continue;
        for (const Outline_Segment& s : r->line->outline) {
            if (!Segment_Usable(s) || !(s.flags & SEG_SET))
                continue;
            if (!(s.flags & SEG_CURVED)) {
                Scan_Point(k, s.y1, s.z1);
                Scan_Point(k, s.y2, s.z2);
                continue;
            }
            int n = 2 * s.pieces;
            if (n < 1)
                n = 1;
            for (int j = 0; j <= n; ++j) {
                double y, z;
                Outline_Segment_Point(j == n ? 1 : j * 2.0 / n - 1, &s, &y, &z);
                Scan_Point(k, y, z);
            }
        }
    }
}

}   // namespace

void Calc_Outline_Section_Values(const Section_Result* tree, const double* v, Outline_Section_Values* out)
{
    if (!out)
        return;
    *out = Outline_Section_Values{};
    if (!v)
        return;
    Outline_Section_Values& o = *out;
    const double a = v[0];
    o.area = a;
    o.s_y = v[1];
    o.s_z = v[2];
    o.int_zz = v[5];
    o.int_yy = v[3];
    o.int_yz = v[4];
    double ys = 0, zs = 0;
    if (a > 0) {
        ys = v[1] / a;
        zs = v[2] / a;
    }
    o.y_s = ys;
    o.z_s = zs;
    o.i_y = o.int_zz - a * zs * zs;
    o.i_z = o.int_yy - a * ys * ys;
    o.i_yz = o.int_yz - a * ys * zs;

    // Cubic moments about the centroid.
    const double m00 = v[0], m10 = v[1], m01 = v[2], m20 = v[3], m11 = v[4], m02 = v[5];
    const double m30 = v[6], m21 = v[7], m12 = v[8], m03 = v[9];
    const double c30 = m30 - 3 * ys * m20 + 3 * ys * ys * m10 - ys * ys * ys * m00;
    const double c03 = m03 - 3 * zs * m02 + 3 * zs * zs * m01 - zs * zs * zs * m00;
    const double c12 = m12 - 2 * zs * m11 + zs * zs * m10 - ys * m02 + 2 * ys * zs * m01 - ys * zs * zs * m00;
    const double c21 = m21 - 2 * ys * m11 + ys * ys * m01 - zs * m20 + 2 * ys * zs * m10 - ys * ys * zs * m00;
    double l = c30 + c12, m = c21 + c03;

    const double pi = std::acos(-1.0);
    if (std::fabs(o.i_yz) > (std::fabs(o.i_y) + std::fabs(o.i_z)) * 1e-6) {
        const double h = std::atan2(-2 * o.i_yz, o.i_y - o.i_z);
        double alpha = h / 2;
        const double g = std::sqrt(4 * o.i_yz * o.i_yz + (o.i_y - o.i_z) * (o.i_y - o.i_z));
        double i1 = (o.i_y + o.i_z + g) / 2, i2 = (o.i_y + o.i_z - g) / 2;
        if (alpha > pi / 4) {
            alpha -= pi / 2;
            std::swap(i1, i2);
        } else if (alpha < -pi / 4) {
            alpha += pi / 2;
            std::swap(i1, i2);
        }
        o.alpha = alpha;
        o.i_1 = i1;
        o.i_2 = i2;
        const double c = std::cos(alpha), s = std::sin(alpha);
        const double lp = l * c + m * s, mp = m * c - l * s;
        l = lp;
        m = mp;
    } else {
        o.alpha = 0;
        o.i_1 = o.i_y;
        o.i_2 = o.i_z;
    }
    o.r_eta = o.i_2 > 0 ? l / o.i_2 : 0;
    o.r_zeta = o.i_1 > 0 ? m / o.i_1 : 0;

    o.dy_min = v[10] - ys;
    o.dy_max = v[11] - ys;
    o.dz_min = v[12] - zs;
    o.dz_max = v[13] - zs;
    o.t_min = v[14];
    o.t_max = v[15];
    if (o.dz_min != 0)
        o.w_y_min = o.i_y / o.dz_min;
    if (o.dz_max != 0)
        o.w_y_max = o.i_y / o.dz_max;
    if (o.dy_min != 0)
        o.w_z_min = o.i_z / o.dy_min;
    if (o.dy_max != 0)
        o.w_z_max = o.i_z / o.dy_max;

    if (!tree)
        return;
    Scan_Context k;
    k.target = out;
    k.rotated = std::fabs(o.alpha) > 1e-6;
    k.y_s = ys;
    k.z_s = zs;
    if (k.rotated) {
        k.c = std::cos(o.alpha);
        k.s = std::sin(-o.alpha);
    }
    const double d = o.i_y * o.i_z - o.i_yz * o.i_yz;
    if (d != 0) {
        k.my_y = -o.i_yz / d;
        k.my_z = o.i_z / d;
        k.mz_y = -o.i_y / d;
        k.mz_z = o.i_yz / d;
    }
    Scan_Outline_Extremes(tree, k);
    if (k.s1_min != 0)
        o.w_my_min = 1 / k.s1_min;
    if (k.s1_max != 0)
        o.w_my_max = 1 / k.s1_max;
    if (k.s2_min != 0)
        o.w_mz_min = 1 / k.s2_min;
    if (k.s2_max != 0)
        o.w_mz_max = 1 / k.s2_max;
    if (o.zeta_min != 0)
        o.w_1_min = o.i_1 / o.zeta_min;
    if (o.zeta_max != 0)
        o.w_1_max = o.i_1 / o.zeta_max;
    if (o.eta_min != 0)
        o.w_2_min = o.i_2 / o.eta_min;
    if (o.eta_max != 0)
        o.w_2_max = o.i_2 / o.eta_max;
}

void Calc_Shear_Centre(const double* e, Shear_Centre_Values* out)
{
    if (!out)
        return;
    *out = Shear_Centre_Values{};
    if (!e || e[18] == 0)
        return;
    const double a = e[18];
    const double yc = e[19] / a, zc = e[20] / a;
    const double izp = e[23] - a * zc * zc;
    const double iyp = e[21] - a * yc * yc;
    const double c = yc * e[20] - e[22];
    const double dp = yc * e[19] - e[21] + izp;
    const double g = std::sqrt(4 * c * c + dp * dp);
    const double e1 = (izp + iyp - g) / 2, e2 = (izp + iyp + g) / 2;
    const double p = e[30] - zc * e[28], q = yc * e[28] - e[29], n = e[28] / a;
    const double o = e[30] + e[22] * zc - (e[20] * n + yc * e[23]) - zc * e[28];
    const double kk = e[21] * zc + e[29] - (e[19] * n + yc * e[22]) - yc * e[28];
    double ym, zm, s;
    if (std::fabs(e1) * 1e-6 > std::fabs(e2) || std::fabs(e1) < std::fabs(e2) * 1e-6) {
        ym = yc;
        zm = zc;
        s = 0;
    } else {
        double k = e1 * e2;
        if (k > 0)
            k = 1 / k;
        ym = k * (iyp * p - c * q);
        zm = k * (izp * q - p * c);
        s = (ym - yc) * o + kk * (zc - zm);
    }
    out->y_m = ym;
    out->z_m = zm;
    out->c_o = o;
    out->c_k = kk;
    const double w = e[31] - a * n * n - (p * ym + q * zm);
    if ((e[45] + e[46]) * a * 1e-6 > w) {
        out->i_w = 0;
        out->c_total = s;
    } else {
        out->i_w = w;
        out->c_total = s + w;
        if (w > 0)
            out->r_w = ((e[32] + e[34]) - ym * (e[25] + e[27]) - (n + yc * zm - zc * ym) * (e[23] + e[21]) +
                        zm * (e[24] + e[26])) /
                       w;
    }
    out->omega_min = e[16];
    out->omega_max = e[17];
}
