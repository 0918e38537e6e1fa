// Queries on an analysed outline section: values along a wall, unit
// stresses at a point, combined stresses and extremes over the section.

#include "steel/dwqb.h"

#include <cmath>
#include <initializer_list>

namespace {

const Outline_Section_Values* Values()
{
    return current_outline_values;
}

struct Warping_Scan {
    int pole_frame;
    double pole_y, pole_z;
    int normalised;
    int n;
    bool started = false;
    double lo[5] = {}, hi[5] = {};
};

int Scan_Warping_Line(Wall_Line* line, int, void* user)
{
    auto* s = static_cast<Warping_Scan*>(user);
    if (!line)
        return 1;
    for (int i = 0; i < s->n; ++i) {
        const double xi = static_cast<double>(2 * i - s->n + 1) / (s->n - 1);
        double v[5];
        Line_Warping_Values(line, s->pole_frame, v, xi, s->pole_y, s->pole_z, s->normalised);
        if (!s->started) {
            for (int k = 0; k < 5; ++k)
                s->lo[k] = s->hi[k] = v[k];
            s->started = true;
            continue;
        }
        for (int k : {0, 3, 4}) {
            s->lo[k] = std::fmin(s->lo[k], v[k]);
            s->hi[k] = std::fmax(s->hi[k], v[k]);
        }
    }
    return 1;
}

void Warping_Extremes(int pole_frame, double pole_y, double pole_z, int n, double min[5], double max[5],
                      int normalised)
{
    Warping_Scan s;
    s.pole_frame = pole_frame;
    s.pole_y = pole_y;
    s.pole_z = pole_z;
    s.normalised = normalised;
    s.n = n < 2 ? 11 : n;
    Section_Visitor v;
    v.line = Scan_Warping_Line;
    v.c = &s;
    Visit_Section(&v);
    for (int k = 0; k < 5; ++k) {
        if (min)
            min[k] = s.lo[k];
        if (max)
            max[k] = s.hi[k];
    }
}

struct Stress_Scan {
    int frame;
    double e_y, e_z;
    int angle_code;
    double angle;
    bool started = false;
    double lo[3] = {}, hi[3] = {};
};

void Scan_Stress_Point(Stress_Scan* s, double y, double z)
{
    double c[3];
    Point_Normal_Stress_Coefficients(y, z, s->frame, s->e_y, s->e_z, s->angle_code, s->angle, c);
    for (int k = 0; k < 3; ++k) {
        if (!s->started) {
            s->lo[k] = s->hi[k] = c[k];
        } else {
            s->lo[k] = std::fmin(s->lo[k], c[k]);
            s->hi[k] = std::fmax(s->hi[k], c[k]);
        }
    }
    s->started = true;
}

int Scan_Stress_Line(Wall_Line* line, int kind, void* user)
{
    auto* s = static_cast<Stress_Scan*>(user);
    if (!line || kind == 2)
        return 1;
    for (const Outline_Segment& seg : line->outline) {
        if (!Segment_Usable(seg))
            continue;
        if (!(seg.flags & SEG_CURVED)) {
            Scan_Stress_Point(s, seg.y1, seg.z1);
            Scan_Stress_Point(s, seg.y2, seg.z2);
            continue;
        }
        const int n = seg.pieces < 2 ? 1 : seg.pieces;
        for (int j = 0; j <= n; ++j) {
            double y, z;
            Outline_Segment_Point(j == n ? 1 : -1 + 2.0 * j / n, &seg, &y, &z);
            Scan_Stress_Point(s, y, z);
        }
    }
    return 1;
}

}   // namespace

int Convert_Point(int frame, double y, double z, double* out_y, double* out_z)
{
    int ok = 1;
    if (frame == 1 && Values()) {
        y += Values()->y_s;
        z += Values()->z_s;
    } else if (frame == 2 && current_shear_centre_values) {
        y += current_shear_centre_values->y_m;
        z += current_shear_centre_values->z_m;
    } else if (frame < 0 || frame > 2) {
        ok = 0;
    }
    if (out_y)
        *out_y = y;
    if (out_z)
        *out_z = z;
    return ok;
}

int Convert_Angle(int code, double angle, double* out)
{
    if (code == 1 && Values())
        angle += Values()->alpha;
    if (out)
        *out = angle;
    return code == 0 || code == 1;
}

int Line_Shear_Flow_Values(const Wall_Line* line, double xi, int angle_code, double angle, double out[5])
{
    if (!line || !out || !line->result)
        return 0;
    Shear_Point_Values p = {};
    Line_Shear_Point_Values(line->result, angle_code, &p, xi, angle, 0);
    for (int k = 0; k < 5; ++k)
        out[k] = p.value[k];
    return 1;
}

int Line_Shear_Stress_Values(const Wall_Line* line, double xi, int angle_code, double angle, double out[5])
{
    if (!line || !out || !line->result)
        return 0;
    Shear_Point_Values p = {};
    Line_Shear_Point_Values(line->result, angle_code, &p, xi, angle, 1);
    for (int k = 0; k < 5; ++k)
        out[k] = p.value[k];
    return 1;
}

int Line_Warping_Values_At(const Wall_Line* line, double xi, int pole_frame, double pole_y, double pole_z,
                           double out[5])
{
    return Line_Warping_Values(line, pole_frame, out, xi, pole_y, pole_z, 0);
}

int Line_Normalised_Warping_At(const Wall_Line* line, double xi, double out[5])
{
    return Line_Warping_Values(line, 2, out, xi, 0, 0, 1);
}

void Shear_Flow_Extremes(int angle_code, double angle, int n, double min[5], double max[5])
{
    Line_Value_Extremes(angle_code, n, min, angle, max, 0);
}

void Shear_Stress_Extremes(int angle_code, double angle, int n, double min[5], double max[5])
{
    Line_Value_Extremes(angle_code, n, min, angle, max, 1);
}

void Warping_Value_Extremes(int pole_frame, double pole_y, double pole_z, int n, double min[5], double max[5])
{
    Warping_Extremes(pole_frame, pole_y, pole_z, n, min, max, 0);
}

void Normalised_Warping_Extremes(int pole_frame, double pole_y, double pole_z, int n, double min[5],
                                 double max[5])
{
    Warping_Extremes(pole_frame, pole_y, pole_z, n, min, max, 1);
}

int Point_Normal_Stress_Coefficients(double y, double z, int frame, double e_y, double e_z, int angle_code,
                                     double angle, double out[3])
{
    if (!out)
        return 0;
    out[0] = out[1] = out[2] = 0;
    const Outline_Section_Values* v = Values();
    if (!v)
        return 1;
    double ey, ez;
    if (frame == 1) {
        ey = e_y;
        ez = e_z;
    } else if (frame == 2 && current_shear_centre_values) {
        ey = e_y + current_shear_centre_values->y_m - v->y_s;
        ez = e_z + current_shear_centre_values->z_m - v->z_s;
    } else {
        ey = e_y - v->y_s;
        ez = e_z - v->z_s;
    }
    double eta = y - v->y_s, zeta = z - v->z_s, eta_e = ey, zeta_e = ez;
    if (v->alpha != 0) {
        const double c = std::cos(v->alpha), s = std::sin(v->alpha);
        const double e = eta * c + zeta * s;
        zeta = -eta * s + zeta * c;
        eta = e;
        const double ee = eta_e * c + zeta_e * s;
        zeta_e = -eta_e * s + zeta_e * c;
        eta_e = ee;
    }
    double cn = v->area != 0 ? 1 / v->area : 0, c1 = 0, c2 = 0;
    if (v->i_1 != 0) {
        c1 = zeta / v->i_1;
        cn -= zeta_e * c1;
    }
    if (v->i_2 != 0) {
        c2 = -eta / v->i_2;
        cn += eta_e * c2;
    }
    const double d = angle_code == 1 ? angle : angle - v->alpha;
    if (d != 0) {
        const double phi = angle_code == 1 ? -angle : v->alpha - angle;
        const double c = std::cos(phi), s = std::sin(phi);
        const double m1 = c1 * c - c2 * s;
        c2 = c1 * s + c2 * c;
        c1 = m1;
    }
    out[0] = cn;
    out[1] = c1;
    out[2] = c2;
    return 1;
}

void Outline_Stress_Extremes(int frame, double e_y, double e_z, int angle_code, double angle, double min[3],
                             double max[3])
{
    Stress_Scan s;
    s.frame = frame;
    s.e_y = e_y;
    s.e_z = e_z;
    s.angle_code = angle_code;
    s.angle = angle;
    Section_Visitor v;
    v.line = Scan_Stress_Line;
    v.c = &s;
    Visit_Section(&v);
    for (int k = 0; k < 3; ++k) {
        if (min)
            min[k] = s.lo[k];
        if (max)
            max[k] = s.hi[k];
    }
}

int Calc_Stress_Point(int line_number, double y, double z, int flags, int frame, double e_y, double e_z,
                      int angle_code, double angle, int pole_frame, double pole_y, double pole_z,
                      Stress_Point* out)
{
    if (!out)
        return 0;
    *out = Stress_Point{};
    out->flags = flags;
    out->line = line_number;
    out->y = y;
    out->z = z;
    out->frame = frame;
    out->angle_code = angle_code;
    out->pole_frame = pole_frame;
    out->e_y = e_y;
    out->e_z = e_z;
    out->angle = angle;
    out->pole_y = pole_y;
    out->pole_z = pole_z;
    Convert_Point(frame, e_y, e_z, &out->ref_y, &out->ref_z);
    Convert_Point(pole_frame, pole_y, pole_z, &out->pol_y, &out->pol_z);
    const Wall_Line* l = Find_Wall_Line(line_number);
    if (!l)
        return 0;
    const bool second_kind = l->result && l->result->kind == 2;
    if (!(flags & 1) && !second_kind) {
        double c[3];
        Point_Normal_Stress_Coefficients(y, z, frame, e_y, e_z, angle_code, angle, c);
        out->c_n = c[0];
        out->c_m1 = c[1];
        out->c_m2 = c[2];
    }
    if ((flags & 6) != 6) {
        Line_Local_Coordinates(y, z, &l->geometry, &out->xi, &out->off);
        out->off = std::fmax(-1.0, std::fmin(1.0, out->off));
        out->t = ((1 - out->xi) * l->t_a + (1 + out->xi) * l->t_b) / 2;
        out->inv_t = out->t != 0 ? 1 / out->t : 0;
    }
    if (!(flags & 2) && l->result) {
        Shear_Point_Values p = {};
        Line_Shear_Point_Values(l->result, angle_code, &p, out->xi, angle, 1);
        out->c_v1 = p.value[0];
        out->c_v2 = p.value[1];
        double s = p.value[3];
        if ((section_flags & DWQB_FLAG_GIVEN_IT) && dwqb_given.i_t > 0 && out->inv_t != 0)
            s = 1 / (dwqb_given.i_t * out->inv_t);
        out->c_t = p.value[2] - out->off * s;
    }
    if (!(flags & 4)) {
        double w[5], wn[5];
        Line_Normalised_Warping_At(l, out->xi, wn);
        Line_Warping_Values_At(l, out->xi, pole_frame, pole_y, pole_z, w);
        out->c_tw = wn[3];
        out->omega = w[0];
        if ((section_flags & DWQB_FLAG_GIVEN_IW) && dwqb_given.i_w > 0)
            out->c_b = w[0] / dwqb_given.i_w;
        else
            out->c_b = wn[0];
    }
    return 1;
}

int Stress_Point_Stresses(const Stress_Point* p, const Section_Forces* f, double out[3])
{
    if (!out)
        return 0;
    out[0] = out[1] = out[2] = 0;
    if (!p || !f)
        return 0;
    double sigma = 0, tau = 0;
    if (!(p->flags & 1))
        sigma = f->n * p->c_n + f->m1 * p->c_m1 + f->m2 * p->c_m2;
    if (!(p->flags & 2))
        tau = f->v1 * p->c_v1 + f->v2 * p->c_v2 + f->t * p->c_t;
    if (!(p->flags & 4)) {
        sigma += f->b * p->c_b;
        tau += f->tw * p->c_tw;
    }
    out[0] = sigma;
    out[1] = tau;
    out[2] = std::sqrt(sigma * sigma + 3 * tau * tau);
    return 1;
}

int Get_Section_Summary(Section_Summary* summary)
{
    if (!summary)
        return 0;
    *summary = Section_Summary{};
    if (dwqb_section_result && current_outline_values && current_shear_centre_values)
        return Fill_Section_Summary(summary, dwqb_section_result, current_outline_values,
                                    current_shear_centre_values);
    return 0;
}

int Find_Shear_Line_Code(int line_number, int* direction)
{
    const Wall_Line* l = Find_Wall_Line(line_number);
    if (!l) {
        if (direction)
            *direction = 0;
        return 0;
    }
    struct Search {
        const Wall_Line* line;
        int count = 0;
        int code = 0;
        int dir = 1;
        bool found = false;
    } s{l};
    Section_Visitor v;
    v.shear_line = [](Shear_Line* e, void* user) {
        auto* s = static_cast<Search*>(user);
        ++s->count;
        if (e->line != s->line)
            return 1;
        int code = s->count + 1000 * ((e->flags >> 17) & 3);
        if (e->flags & 0x10000)
            code += 10000;
        s->dir = (e->flags & 0x2) ? -1 : 1;
        s->code = (e->flags & 0x2) ? -code : code;
        s->found = true;
        return 0;
    };
    v.d = &s;
    Visit_Section(&v);
    if (direction)
        *direction = s.found ? s.dir : 1;
    return s.found ? s.code : s.count;
}

int Get_Cell_Count(const Section_Result* record)
{
    return record ? record->count : 0;
}
