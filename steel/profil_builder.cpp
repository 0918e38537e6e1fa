// The profile section builder: a member's cross-section (catalogue profile,
// user shape, welded shape, profile block or bare values) becomes the one
// section model with its analysis, unit stress tables and plate data. The
// last request is remembered so that an unchanged section is not built
// again.

#include "steel/profil.h"

#include "core/textfile.h"
#include "materials/querschnitt.h"

#include <cmath>
#include <cstring>

namespace {

Section_Request cached;
// 1 when the cached request was built successfully.
int cached_valid = 0;

constexpr double PI = 3.14159265358979323846;

// Shapes of the standard models.
enum Standard_Shape {
    SHAPE_NONE,
    SHAPE_I,
    SHAPE_T,
    SHAPE_U,
    SHAPE_RHS,
    SHAPE_L,
    SHAPE_Z,
    SHAPE_TUBE,
    SHAPE_Q22,
    SHAPE_Q31,
    SHAPE_Q23,
    SHAPE_Q24
};

struct Shape_Model {
    int n_nodes = 0;
    double y[16], z[16];
    int n_lines = 0;
    int a[16], b[16];
    double t[16];
    int kind[16];
    double ratio[16];

    void Node(double yy, double zz)
    {
        y[n_nodes] = yy;
        z[n_nodes] = zz;
        ++n_nodes;
    }
    void Line(int from, int to, double thickness)
    {
        a[n_lines] = from;
        b[n_lines] = to;
        t[n_lines] = thickness;
        kind[n_lines] = -2;
        ratio[n_lines] = 0;
        ++n_lines;
    }
    void Plate(int k, int plate_kind, double plate_ratio)
    {
        kind[k] = plate_kind;
        ratio[k] = plate_ratio;
    }
};

bool Positive(double x)
{
    return std::isfinite(x) && x > 0;
}

Standard_Shape Shape_Of_Code(int code)
{
    switch (code) {
    case PROFIL_FORM_I:
    case PROFIL_FORM_I_GEDREHT: return SHAPE_I;
    case PROFIL_FORM_T: return SHAPE_T;
    case PROFIL_FORM_U: return SHAPE_U;
    case PROFIL_FORM_HOHL_RECHTECK: return SHAPE_RHS;
    case PROFIL_FORM_L: return SHAPE_L;
    case PROFIL_FORM_Z: return SHAPE_Z;
    case PROFIL_FORM_ROHR: return SHAPE_TUBE;
    case PROFIL_FORM_Q31: return SHAPE_Q31;
    case PROFIL_FORM_Q23: return SHAPE_Q23;
    case PROFIL_FORM_Q24: return SHAPE_Q24;
    case PROFIL_FORM_Q22: return SHAPE_Q22;
    default: return SHAPE_NONE;
    }
}

Standard_Shape Shape_Of_Letters(const char* name)
{
    auto starts = [name](const char* p) { return std::strncmp(name, p, std::strlen(p)) == 0; };
    if (starts("Q23"))
        return SHAPE_Q23;
    if (starts("Q24"))
        return SHAPE_Q24;
    if (starts("Q22"))
        return SHAPE_Q22;
    if (starts("Q31"))
        return SHAPE_Q31;
    if (starts("QR") || starts("RR") || name[0] == 'M')
        return SHAPE_RHS;
    if (starts("1/2I") || name[0] == 'T' || static_cast<unsigned char>(name[0]) == 0xAB)
        return SHAPE_T;
    switch (name[0]) {
    case 'H':
    case 'I':
    case 'S':
    case 'W': return SHAPE_I;
    case 'D': return name[1] == 'I' && name[2] == 'L' ? SHAPE_I : SHAPE_NONE;
    case 'C':
    case 'U': return SHAPE_U;
    case 'L': return SHAPE_L;
    case 'Z': return SHAPE_Z;
    case 'R': return SHAPE_TUBE;
    default: return SHAPE_NONE;
    }
}

// The nodes, wall lines and plate rows of a standard shape. Returns 0, or a
// status when a size is not a positive finite number.
int Standard_Shape_Model(Standard_Shape shape, const float* v, double r, Shape_Model& s)
{
    double h = v[0], b = v[1], sw = v[2], t = v[3];
    if (shape == SHAPE_L && std::fabs(t) < 0.01)
        t = sw;
    const double m = std::fmin(sw, t);
    switch (shape) {
    case SHAPE_I:
    case SHAPE_T:
    case SHAPE_U:
    case SHAPE_RHS:
    case SHAPE_L:
    case SHAPE_Z:
        if (!Positive(h) || !Positive(b))
            return DWQB_ZERO_LENGTH;
        if (!Positive(sw) || !Positive(t))
            return DWQB_ZERO_THICKNESS;
        break;
    case SHAPE_TUBE:
        if (!Positive(h))
            return DWQB_ZERO_LENGTH;
        if (!Positive(sw))
            return DWQB_ZERO_THICKNESS;
        break;
    default: break;
    }

    switch (shape) {
    case SHAPE_I: {
        if (r <= 0.01)
            r = m;
        s.Node(0, t / 2 - h);
        s.Node(-b / 2, t / 2 - h);
        s.Node(-b, t / 2 - h);
        s.Node(0, -t / 2);
        s.Node(-b / 2, -t / 2);
        s.Node(-b, -t / 2);
        s.Line(1, 2, t);
        s.Line(3, 2, t);
        s.Line(2, 5, sw);
        s.Line(4, 5, t);
        s.Line(6, 5, t);
        const double f = (b / 2 - sw / 2 - r) / t;
        s.Plate(0, 0, f);
        s.Plate(1, 0, f);
        s.Plate(2, 2, (h - 2 * t - 2 * r) / sw);
        s.Plate(3, 0, f);
        s.Plate(4, 0, f);
        break;
    }
    case SHAPE_T: {
        s.Node(0, t / 2 - h);
        s.Node(-b / 2, t / 2 - h);
        s.Node(-b, t / 2 - h);
        s.Node(-b / 2, 0);
        s.Line(1, 2, t);
        s.Line(3, 2, t);
        s.Line(4, 2, sw);
        const double f = ((b - sw) / 2 - m) / t;
        s.Plate(0, 0, f);
        s.Plate(1, 0, f);
        s.Plate(2, 0, (h - t - m) / sw);
        break;
    }
    case SHAPE_U: {
        s.Node(-b, t / 2 - h);
        s.Node(-sw / 2, t / 2 - h);
        s.Node(-sw / 2, -t / 2);
        s.Node(-b, -t / 2);
        s.Line(1, 2, t);
        s.Line(2, 3, sw);
        s.Line(3, 4, t);
        const double f = (b - m - sw / 2) / t;
        s.Plate(0, 0, f);
        s.Plate(1, 2, (h - 2 * t - 2 * m) / sw);
        s.Plate(2, 1, f);
        break;
    }
    case SHAPE_RHS: {
        s.Node(-sw / 2, -t / 2);
        s.Node(sw / 2 - b, -t / 2);
        s.Node(-sw / 2, t / 2 - h);
        s.Node(sw / 2 - b, t / 2 - h);
        s.Line(1, 2, t);
        s.Line(2, 4, sw);
        s.Line(4, 3, t);
        s.Line(3, 1, sw);
        const double flange = (b - 2 * sw - 2 * m) / t, web = (h - 2 * t - 2 * m) / sw;
        s.Plate(0, 2, flange);
        s.Plate(1, 2, web);
        s.Plate(2, 2, flange);
        s.Plate(3, 2, web);
        break;
    }
    case SHAPE_L: {
        s.Node(-sw / 2, -h);
        s.Node(-sw / 2, -t / 2);
        s.Node(-b, -t / 2);
        s.Line(1, 2, sw);
        s.Line(3, 2, t);
        s.Plate(0, 0, (h - m - t / 2) / sw);
        s.Plate(1, 0, (b - sw / 2 - m) / t);
        break;
    }
    case SHAPE_Z: {
        s.Node(0, t / 2 - h);
        s.Node(-b / 2, t / 2 - h);
        s.Node(-b / 2, -t / 2);
        s.Node(-b, -t / 2);
        s.Line(1, 2, t);
        s.Line(2, 3, sw);
        s.Line(4, 3, t);
        const double f = ((b - sw) / 2 - m) / t;
        s.Plate(0, 0, f);
        s.Plate(1, 2, (h - 2 * t - 2 * m) / sw);
        s.Plate(2, 0, f);
        break;
    }
    case SHAPE_TUBE: {
        const double d = h, wall = sw, radius = (d - wall) / 2;
        for (int k = 1; k <= 16; ++k) {
            const double theta = (k - 1) * 22.5 * PI / 180;
            s.Node(-d / 2 - radius * std::sin(theta), -d / 2 - radius * std::cos(theta));
        }
        for (int k = 1; k <= 8; ++k)
            s.Line(10 - k, 9 - k, wall);
        for (int k = 9; k <= 15; ++k)
            s.Line(k, k + 1, wall);
        s.Line(16, 1, wall);
        for (int k = 0; k < 16; ++k)
            s.Plate(k, -1, d / wall);
        break;
    }
    case SHAPE_Q22: {
        const double u0 = v[0], u1 = v[1], u2 = v[2], u3 = v[3], u4 = v[4], u5 = v[5];
        if (!Positive(u0) || !Positive(u4) || !Positive(u5))
            return DWQB_ZERO_LENGTH;
        if (!Positive(u1) || !Positive(u2) || !Positive(u3))
            return DWQB_ZERO_THICKNESS;
        s.Node(u4 / 2, u1 / 2 - u0);
        s.Node(0, u1 / 2 - u0);
        s.Node(-u4 / 2, u1 / 2 - u0);
        s.Node(u5 / 2, -u2 / 2);
        s.Node(0, -u2 / 2);
        s.Node(-u5 / 2, -u2 / 2);
        s.Line(1, 2, u1);
        s.Line(3, 2, u1);
        s.Line(2, 5, u3);
        s.Line(4, 5, u2);
        s.Line(6, 5, u2);
        const double f1 = (u4 / 2 - u3 / 2 - std::fmin(u3, u1)) / u1;
        const double f2 = (u5 / 2 - u3 / 2 - std::fmin(u3, u2)) / u2;
        s.Plate(0, 0, f1);
        s.Plate(1, 0, f1);
        s.Plate(2, 2, (u0 - 2 * std::fmin(u3, std::fmin(u1, u2)) - u1 - u2) / u3);
        s.Plate(3, 0, f2);
        s.Plate(4, 0, f2);
        break;
    }
    case SHAPE_Q31:
    case SHAPE_Q23:
    case SHAPE_Q24: {
        const double u0 = v[0], u1 = v[1], u4 = v[4], u5 = v[5], u6 = v[6], u7 = v[7];
        const double u2 = v[2] == 0 ? 0.001 : v[2];
        const double u3 = v[3] == 0 ? 0.001 : v[3];
        const double tw = u6 / 2;
        if (!Positive(u4) || !Positive(u7) || !Positive(u2) || !Positive(u3) ||
            (shape != SHAPE_Q31 && !Positive(u0)))
            return DWQB_ZERO_LENGTH;
        if (!Positive(u1) || !Positive(u5) || !Positive(tw))
            return DWQB_ZERO_THICKNESS;
        const double top = u5 / 2 - u7;
        s.Node(u4 / 2, top);
        s.Node(u4 / 2 - u2, top);
        s.Node(0, top);
        s.Node(u2 - u4 / 2, top);
        s.Node(-u4 / 2, top);
        if (shape == SHAPE_Q31) {
            const double bottom = -u1 / 2;
            s.Node(u4 / 2, bottom);
            s.Node(u4 / 2 - u2, bottom);
            s.Node(0, bottom);
            s.Node(u2 - u4 / 2, bottom);
            s.Node(-u4 / 2, bottom);
            s.Line(6, 7, u1);
            s.Line(8, 7, u1);
            s.Line(7, 2, tw);
            s.Line(1, 2, u5);
            s.Line(2, 3, u5);
            s.Line(10, 9, u1);
            s.Line(8, 9, u1);
            s.Line(9, 4, tw);
            s.Line(5, 4, u5);
            s.Line(4, 3, u5);
            const double rows[5][2] = {{0, (u2 - tw / 2) / u1},
                                       {2, (u4 - 2 * u2 - tw) / u1},
                                       {2, (u7 - 2 * std::fmin(tw, std::fmin(u5, u1)) - u1 - u5) / tw},
                                       {0, (u2 - tw / 2) / u5},
                                       {2, (u4 - 2 * u2 - tw) / u5}};
            for (int k = 0; k < 10; ++k)
                s.Plate(k, static_cast<int>(rows[k % 5][0]), rows[k % 5][1]);
        } else if (shape == SHAPE_Q23) {
            const double bottom = -u1 / 2;
            s.Node(u4 / 2 - u2 + u3, bottom);
            s.Node(u4 / 2 - u2, bottom);
            s.Node(u4 / 2 - u2 + u3 - u0, bottom);
            s.Node(u0 - u4 / 2 + u2 - u3, bottom);
            s.Node(u2 - u4 / 2, bottom);
            s.Node(u2 - u4 / 2 - u3, bottom);
            s.Line(6, 7, u1);
            s.Line(8, 7, u1);
            s.Line(7, 2, tw);
            s.Line(1, 2, u5);
            s.Line(2, 3, u5);
            s.Line(11, 10, u1);
            s.Line(9, 10, u1);
            s.Line(10, 4, tw);
            s.Line(5, 4, u5);
            s.Line(4, 3, u5);
            const double f = (u3 - tw / 2) / u1;
            const double rows[5][2] = {{0, f},
                                       {0, f},
                                       {2, (u7 - 2 * std::fmin(tw, std::fmin(u1, u5)) - u1 - u5) / tw},
                                       {0, (u2 - tw / 2) / u5},
                                       {2, (u4 - tw) / u5}};
            for (int k = 0; k < 10; ++k)
                s.Plate(k, static_cast<int>(rows[k % 5][0]), rows[k % 5][1]);
        } else {
            s.Node(u4 / 2 - u2, -u3);
            s.Node(0, -u3);
            s.Node(u2 - u4 / 2, -u3);
            s.Node(u4 / 2 - u2, 0);
            s.Node(u2 - u4 / 2, 0);
            s.Line(9, 6, tw);
            s.Line(7, 6, u1);
            s.Line(6, 2, tw);
            s.Line(1, 2, u5);
            s.Line(2, 3, u5);
            s.Line(10, 8, tw);
            s.Line(7, 8, u1);
            s.Line(8, 4, tw);
            s.Line(5, 4, u5);
            s.Line(4, 3, u5);
            const double rows[5][2] = {{0, (u3 - u1 / 2) / tw},
                                       {2, (u0 - tw) / u1},
                                       {2, (u7 - u3 - u1 - u5) / tw},
                                       {0, (u2 - tw / 2) / u5},
                                       {2, (u4 - tw) / u5}};
            for (int k = 0; k < 10; ++k)
                s.Plate(k, static_cast<int>(rows[k % 5][0]), rows[k % 5][1]);
        }
        break;
    }
    case SHAPE_NONE: break;
    }
    for (int i = 0; i < s.n_nodes; ++i)
        if (!std::isfinite(s.y[i]) || !std::isfinite(s.z[i]))
            return DWQB_ZERO_LENGTH;
    return 0;
}

void Clear_Stress_Tables()
{
    Reset_Stress_Tables();
}

// The seventeen values of a bar from Section_Values in the values-only layout.
int Bar_Values(int section_type, float width, float depth, float out[36])
{
    if (!Positive(width) || (section_type == QUERSCHNITT_RECHTECK && !Positive(depth))) {
        // The request keeps the sizes it was refused for.
        for (int i = 0; i < 36; ++i)
            out[i] = 0.0f;
        out[0] = width;
        out[1] = depth;
        out[2] = static_cast<float>(section_type);
        return DWQB_ZERO_LENGTH;
    }
    const float dims[2] = {width, section_type == QUERSCHNITT_RECHTECK ? depth : 0.0f};
    double r[QUERSCHNITT_WERTE] = {};
    Section_Values(section_type, dims, r, QUERSCHNITT_WERTE);
    const double layout[17] = {r[0], r[8], r[2], r[3], r[6], r[9], r[4], r[5], r[7], r[1],
                               r[10], 0, 0, r[13] - r[11], r[14] - r[11], r[15] - r[12],
                               r[16] - r[12]};
    for (int i = 0; i < 36; ++i)
        out[i] = i < 17 ? static_cast<float>(layout[i]) : 0.0f;
    return 0;
}

double Inverse(double x)
{
    return x != 0 ? 1 / x : 0;
}

void Turn(double angle, double move_y, double move_z, double* y, double* z)
{
    const double c = std::cos(angle), s = std::sin(angle);
    const double yy = *y + move_y, zz = *z + move_z;
    *y = c * yy - s * zz;
    *z = s * yy + c * zz;
}

// A section given by its values only: the section values and a small table
// of points, no model.
int Build_Values_Only(const Section_Request& q, int calc_mode)
{
    const float* V = q.values;
    for (int i = 0; i < 17; ++i)
        if (!std::isfinite(V[i]))
            return DWQB_ZERO_LENGTH;
    if (!(V[0] > 0))
        return DWQB_ZERO_LENGTH;
    DWQB_SECTION_VALUES& v = dwqb_values;
    DWQB_STRESS_TABLES& t = dwqb_tables;
    v.area = V[0];
    v.i_y0 = v.i_y = v.i_1 = V[1];
    v.i_z0 = v.i_z = v.i_2 = V[5];
    v.w_1_pos = V[2];
    v.w_1_neg = V[3];
    v.y_s = V[11];
    v.z_s = V[12];
    v.t_max = std::fmin(V[14] - V[13], V[16] - V[15]);
    t.n_table_points = 1;
    const double inv_a = Inverse(V[0]);
    int n_points;
    if (calc_mode == 1 || calc_mode == 2 || calc_mode == 5 || calc_mode == 6 || calc_mode == 7) {
        n_points = 4;
        v.i_t = V[10];
        v.y_min = V[13];
        v.y_max = V[14];
        v.z_min = V[15];
        v.z_max = V[16];
        v.w_2_pos = V[6];
        v.w_2_neg = V[7];
        const double py[4] = {V[14], V[13], V[14], V[13]};
        const double pz[4] = {V[16], V[16], V[15], V[15]};
        const bool bar_shear = calc_mode >= 5;
        for (int i = 0; i < 4; ++i) {
            t.slot[0][i] = py[i];
            t.slot[1][i] = pz[i];
            t.slot[3][i] = v.t_max;
            t.slot[5][i] = inv_a;
            // The bending stresses follow the point's fibre: M1 the z side,
            // M2 the y side.
            t.slot[6][i] = i < 2 ? Inverse(V[2]) : Inverse(V[3]);
            t.slot[7][i] = i % 2 == 0 ? Inverse(V[6]) : Inverse(V[7]);
            t.slot[9][i] = bar_shear ? 1.5 * inv_a : Inverse(V[8]);
            t.slot[10][i] = bar_shear ? 1.5 * inv_a : Inverse(V[4]);
            t.slot[11][i] = Inverse(V[9]);
        }
    } else {
        n_points = 2;
        v.z_min = V[15];
        v.z_max = V[16];
        const double pz[2] = {V[16], V[15]};
        for (int i = 0; i < 2; ++i) {
            t.slot[0][i] = 0;
            t.slot[1][i] = pz[i];
            t.slot[5][i] = inv_a;
            t.slot[6][i] = i == 0 ? Inverse(V[2]) : Inverse(V[3]);
            t.slot[10][i] = Inverse(V[4]);
        }
    }
    t.n_stress_points = n_points;
    if (q.placed) {
        v.alpha += q.angle;
        Turn(q.angle, q.move_y, q.move_z, &v.y_s, &v.z_s);
        Turn(q.angle, q.move_y, q.move_z, &v.y_m, &v.z_m);
        const double move[3] = {q.move_y, q.move_z, q.angle};
        Rotate_Section_Model(move);
        for (int i = 0; i < n_points; ++i) {
            Turn(q.angle, q.move_y, q.move_z, &t.slot[0][i], &t.slot[1][i]);
            if (i == 0) {
                v.y_min = v.y_max = t.slot[0][i];
                v.z_min = v.z_max = t.slot[1][i];
            }
            v.y_min = std::fmin(v.y_min, t.slot[0][i]);
            v.y_max = std::fmax(v.y_max, t.slot[0][i]);
            v.z_min = std::fmin(v.z_min, t.slot[1][i]);
            v.z_max = std::fmax(v.z_max, t.slot[1][i]);
        }
    }
    t.table_alpha = v.alpha;
    t.table_y_s = v.y_s;
    t.table_z_s = v.z_s;
    t.table_cos_alpha = std::cos(v.alpha);
    t.table_sin_alpha = std::sin(v.alpha);
    return 0;
}

// Given catalogue values for the analysis, by the selection word.
void Catalogue_Given_Values(const float* V, double c_y, double c_z, bool turned, bool turned_placed)
{
    DWQB_SECTION_VALUES& v = dwqb_values;
    const int word = PROFIL_GIVEN_SELECTION;
    if (word & DWQB_FLAG_GIVEN_PRINCIPAL) {
        v.area = V[PW_A];
        v.y_s = -c_y - V[PW_E_Y];
        v.z_s = -c_z - V[PW_E_Z];
        v.alpha = std::atan(V[PW_TAN_ALPHA]);
        v.i_1 = V[PW_I_1];
        v.i_2 = V[PW_I_2];
        v.w_1_pos = std::fabs(V[PW_W_1_POS]);
        v.w_1_neg = -std::fabs(V[PW_W_1_NEG]);
        v.w_2_pos = std::fabs(V[PW_W_2_POS]);
        v.w_2_neg = -std::fabs(V[PW_W_2_NEG]);
        section_flags |= DWQB_FLAG_GIVEN_PRINCIPAL;
    }
    if ((word & DWQB_FLAG_GIVEN_WPL) && V[PW_W_PL_Y] > 0 && V[PW_W_PL_Z] > 0) {
        v.w_pl_y = V[PW_W_PL_Y];
        v.w_pl_z = V[PW_W_PL_Z];
        section_flags |= DWQB_FLAG_GIVEN_WPL;
    }
    if ((word & DWQB_FLAG_GIVEN_IT) && V[PW_I_T] > 0) {
        v.i_t = V[PW_I_T];
        section_flags |= DWQB_FLAG_GIVEN_IT;
    }
    if ((word & DWQB_FLAG_GIVEN_IW) && V[PW_I_OMEGA] > 0) {
        v.i_w = V[PW_I_OMEGA];
        section_flags |= DWQB_FLAG_GIVEN_IW;
    }
    if (turned) {
        const double y_s = v.y_s, z_s = v.z_s;
        v.y_s = -z_s;
        v.z_s = y_s;
        const double i_1 = v.i_1;
        v.i_1 = v.i_2;
        v.i_2 = i_1;
        const double w1p = v.w_1_pos, w1n = v.w_1_neg, w2p = v.w_2_pos, w2n = v.w_2_neg;
        v.w_1_pos = -w2n;
        v.w_1_neg = -w2p;
        v.w_2_pos = w1p;
        v.w_2_neg = w1n;
        if (!turned_placed) {
            const double w = v.w_pl_y;
            v.w_pl_y = v.w_pl_z;
            v.w_pl_z = w;
        }
    }
}

// Given closed-form values for user shapes (selection bits shifted by 12).
void Formula_Given_Values(int shape, const float* values)
{
    const int request = (PROFIL_GIVEN_SELECTION & 0x1E000) >> 12;
    if (!request)
        return;
    ROLLED_PROFILE_VALUES r = {};
    if (!Rolled_Profile_Formulas(shape, values, request, &r))
        return;
    DWQB_SECTION_VALUES& v = dwqb_values;
    if (r.served & ROLLED_REQUEST_VALUES) {
        v.area = r.werte[RPF_A];
        v.y_s = v.y_pl = r.werte[RPF_Y_S];
        v.z_s = v.z_pl = r.werte[RPF_Z_S];
        v.alpha = r.werte[RPF_ALPHA];
        v.i_1 = r.werte[RPF_I_1];
        v.i_2 = r.werte[RPF_I_2];
        v.w_1_pos = r.werte[RPF_W_1_POS];
        v.w_1_neg = r.werte[RPF_W_1_NEG];
        v.w_2_pos = r.werte[RPF_W_2_POS];
        v.w_2_neg = r.werte[RPF_W_2_NEG];
        section_flags |= DWQB_FLAG_GIVEN_PRINCIPAL;
    }
    if (r.served & ROLLED_REQUEST_TORSION) {
        v.i_t = r.werte[RPF_I_T];
        section_flags |= DWQB_FLAG_GIVEN_IT;
    }
}

int Fail(int status)
{
    dwqb_tables.calc_mode = 0;
    cached_valid = 0;
    return status;
}

}   // namespace

int User_Section_Name(int shape, float values[36], const float* user_values, char* name_out,
                      char* sign)
{
    static const float zeros[8] = {};
    if (!user_values)
        user_values = zeros;
    const char* name = nullptr;
    int count = 4;
    switch (shape) {
    case 1:
    case 14: name = "I-Querschnitt  "; break;
    case 2: name = "T-Querschnitt  "; break;
    case 3: name = "U-Querschnitt  "; break;
    case 4: name = "M-Querschnitt  "; break;
    case 5: name = "L-Querschnitt  "; break;
    case 6: name = "Z-Querschnitt  "; break;
    case 7: name = "R-Querschnitt  "; break;
    case 8: name = "Q31"; count = 8; break;
    case 9: name = "Q23"; count = 8; break;
    case 10: name = "Q24"; count = 8; break;
    case 13: name = "Q22"; count = 6; break;
    default: return 4;
    }
    if (values) {
        for (int i = 0; i < count; ++i)
            values[i] = user_values[i];
        if (shape == 6)
            values[1] = 2 * user_values[1] - user_values[2];
    }
    if (name_out)
        std::strcpy(name_out, name);
    if (shape == 14 && sign)
        *sign = '-';
    return count;
}

void Invalidate_Section_Request()
{
    cached.type = PROFIL_REQUEST_FRESH;
}

int Rebuild_Result_Buffer()
{
    const int result = _Init_Result_Buffer();
    Invalidate_Section_Request();
    return result;
}

const Section_Request* Cached_Section_Request()
{
    return &cached;
}

int Profile_Values(const PROFILE_SECTION* section, const char* name_field, const float* user_values,
                   int calc_mode, FILE* profile_file, FILE* message_file)
{
    return Calc_Profile_Section(nullptr, section, name_field, user_values, calc_mode, profile_file,
                                message_file);
}

int Calc_Profile_Section(const PROFILE_PLACEMENT* placement, const PROFILE_SECTION* section,
                         const char* name_field, const float* user_values, int calc_mode,
                         FILE* profile_file, FILE* message_file)
{
    static const float zeros[8] = {};
    if (!user_values)
        user_values = zeros;
    Section_Request q;
    q.type = section ? section->type : 0;
    q.record = section ? section->record : 0;
    if (name_field && name_field[0]) {
        q.sign = name_field[0];
        if (std::strlen(name_field) > 4)
            Copy_String_Fit(name_field + 4, q.name, sizeof q.name, TRIM_LEADING | TRIM_TRAILING);
    }
    if (placement && (placement->move_y != 0 || placement->move_z != 0 || placement->angle != 0)) {
        q.placed = 1;
        q.move_y = placement->move_y;
        q.move_z = placement->move_z;
        q.angle = placement->angle;
    }

    // Values by source.
    int bar_status = 0;
    // A flat or round bar (values 0 depth or diameter, 1 width) becomes a
    // values-only section.
    auto bar = [&](int shape, const float* dims) {
        if (shape == PROFIL_FORM_FLACH) {
            const bool swap = q.sign == '-';
            bar_status = Bar_Values(QUERSCHNITT_RECHTECK, swap ? dims[0] : dims[1],
                                    swap ? dims[1] : dims[0], q.values);
        } else {
            bar_status = Bar_Values(QUERSCHNITT_KREIS, dims[0], 0, q.values);
        }
        if (calc_mode == 1)
            calc_mode = 5;
        else if (calc_mode == 2)
            calc_mode = 6;
        q.type = PROFIL_SECTION_VALUES_ONLY;
        q.record = 0;
    };
    if (q.type < 0) {
        q.values[0] = static_cast<float>(user_values[0] * 1.0e4);
        q.values[1] = static_cast<float>(user_values[1] * 1.0e8);
        q.values[2] = static_cast<float>(std::fabs(user_values[3]) * 1.0e6);
        q.values[3] = static_cast<float>(-std::fabs(user_values[2]) * 1.0e6);
    } else if (q.type == PROFIL_SECTION_BLOCK) {
        // the block holds everything
    } else if (q.record > 0) {
        const int shape = Profile_Type_Of_Name(q.name);
        char type[PROFIL_TYPE_BYTES + 1] = {};
        auto lookup = [&](float* values) {
            Find_Profile(q.name, values, type);
            if (type[0] == 'E' && message_file)
                std::fprintf(message_file, " %s\n", "Profil nicht bekannt.");
        };
        if (shape == PROFIL_FORM_FLACH || shape == PROFIL_FORM_RUND) {
            float found[PROFIL_VALUES] = {};
            lookup(found);
            bar(shape, found);
        } else {
            q.type = PROFIL_SECTION_CATALOGUE;
            if (cached.type == PROFIL_SECTION_CATALOGUE && cached.record == q.record &&
                std::memcmp(cached.name, q.name, sizeof q.name) == 0)
                std::memcpy(q.values, cached.values, sizeof q.values);
            else
                lookup(q.values);
        }
    } else if (q.type == PROFIL_FORM_FLACH || q.type == PROFIL_FORM_RUND) {
        bar(q.type, user_values);
    } else {
        char name[PROFIL_REGISTRY_NAME_SIZE] = {};
        if (User_Section_Name(q.type, q.values, user_values, name, &q.sign) != 4 || name[0]) {
            std::memset(q.name, 0, sizeof q.name);
            std::strcpy(q.name, name);
        }
    }

    // The same section again: nothing is built.
    if (Compare_Section_Request(&q, &cached) == 0) {
        if (!cached_valid) {
            dwqb_tables.calc_mode = 0;
            return 1;
        }
        dwqb_tables.calc_mode = calc_mode;
        return 0;
    }
    if (!Copy_Section_Request(&cached, &q))
        return Fail(1);
    cached_valid = 0;
    Reset_Section_Model();
    Clear_Stress_Tables();
    if (bar_status)
        return Fail(bar_status);

    if (q.type < 0) {
        const int status = Build_Values_Only(q, calc_mode);
        Free_Section_Request_Data(&q);
        if (status)
            return Fail(status);
        dwqb_tables.calc_mode = calc_mode;
        cached_valid = 1;
        return 0;
    }

    const bool standard = q.type != PROFIL_SECTION_BLOCK;
    Shape_Model shape_model;
    Standard_Shape shape = SHAPE_NONE;
    if (!standard) {
        static int kinds[PROFIL_BLOCK_MAX];
        static double data[PROFIL_BLOCK_MAX][PROFIL_LINE_DATA];
        if (!profile_file || !Find_Line_Equal(profile_file, q.name, 1) ||
            Read_Section_Program_Profile(profile_file, message_file, kinds, data) != 0)
            return Fail(PROFIL_BLOCK_UNREADABLE);
        const Section_Model_State& m = dwqb_model;
        for (int i = 0; i < m.n_export_nodes; ++i)
            Add_Wall_Node(m.export_node_number[i], m.export_node_y[i], m.export_node_z[i]);
        for (int i = 0; i < m.n_export_lines; ++i)
            Add_Wall_Line_Data(m.export_line_number[i], kinds[i],
                               m.export_node_number[m.export_line_a[i]],
                               m.export_node_number[m.export_line_b[i]], data[i]);
    } else {
        double r = 0;
        if (q.record > 0) {
            shape = Shape_Of_Code(Profile_Type_Of_Name(q.name));
            r = q.values[PW_R];
        }
        if (shape == SHAPE_NONE)
            shape = Shape_Of_Letters(q.name);
        const int status = Standard_Shape_Model(shape, q.values, r, shape_model);
        if (status)
            return Fail(status);
        for (int i = 0; i < shape_model.n_nodes; ++i)
            Add_Wall_Node(i + 1, shape_model.y[i], shape_model.z[i]);
        for (int k = 0; k < shape_model.n_lines; ++k)
            Add_Wall_Line(k + 1, shape_model.a[k], shape_model.b[k], shape_model.t[k]);
    }

    double c_y = 0, c_z = 0;
    if (standard) {
        // The section name; the block brings its own.
        std::memset(dwqb_model.section_name, 0, sizeof dwqb_model.section_name);
        std::memcpy(dwqb_model.section_name, q.name,
                    std::strlen(q.name) < 27 ? std::strlen(q.name) : 27);
        double y_min = 0, z_min = 0, y_max = 0, z_max = 0;
        Section_Extents(&y_min, &z_min, &y_max, &z_max);
        c_y = (y_min + y_max) / 2;
        c_z = (z_min + z_max) / 2;
        if (q.sign == '-') {
            const double move[3] = {-c_y, -c_z, PI / 2};
            Rotate_Section_Model(move);
        } else if (c_y != 0 || c_z != 0) {
            const double move[3] = {-c_y, -c_z, 0};
            Rotate_Section_Model(move);
        }
    }
    if (q.placed) {
        const double move[3] = {q.move_y, q.move_z, q.angle};
        Rotate_Section_Model(move);
    }
    if (Export_Section_Model() != 0) {
        Section_Message("Calc_Profile_Section: mehr als %d Knoten oder Linien\n", DWQB_EXPORT_CAPACITY);
        return Fail(DWQB_COUNT_MISMATCH);
    }

    // Given values.
    if (standard && q.type == PROFIL_SECTION_CATALOGUE && q.record > 0)
        Catalogue_Given_Values(q.values, c_y, c_z, q.sign == '-', q.placed && q.angle != 0);
    else if (standard && q.type >= 1 && q.type <= 14)
        Formula_Given_Values(q.type, q.values);
    if (q.placed) {
        DWQB_SECTION_VALUES& v = dwqb_values;
        if (section_flags & DWQB_FLAG_GIVEN_PRINCIPAL) {
            v.alpha += q.angle;
            Turn(q.angle, q.move_y, q.move_z, &v.y_s, &v.z_s);
        }
        if (section_flags & DWQB_FLAG_GIVEN_SHEAR_CENTRE) {
            v.alpha += q.angle;
            Turn(q.angle, q.move_y, q.move_z, &v.y_m, &v.z_m);
        }
    }

    // Analysis, tables, plate data.
    int result = _Init_Result_Buffer();
    if (result == DWQB_NOT_FINITE && message_file)
        std::fprintf(message_file, " %s.\n", DWQB_NOT_FINITE_TEXT);
    if (result > 0)
        return Fail(result);
    result = Fill_Stress_Tables();
    if (result > 0)
        return Fail(result);
    if (standard) {
        DWQB_STRESS_TABLES& t = dwqb_tables;
        for (int k = 0; k < shape_model.n_lines && k < DWQB_TABLE_LINES; ++k) {
            t.plate_kind[k] = shape_model.kind[k];
            t.plate_ratio[k] = shape_model.ratio[k];
            t.plate_points[k][0] = 33 * k;
            t.plate_points[k][1] = 33 * k + 30;
            t.plate_deductions[k][0] = t.plate_deductions[k][1] = 0;
        }
    } else {
        result = Store_Plate_Data();
        if (result >= 1)
            return Fail(result);
    }
    dwqb_tables.calc_mode = calc_mode;
    cached_valid = 1;
    return 0;
}
