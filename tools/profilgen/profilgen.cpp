#include "profilgen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double STEEL_DENSITY_KG_PER_M_CM2 = 0.785;  // 7850 kg/m3: kg/m per cm2
constexpr int ARC_POLYGON_STEPS = 64;                 // chords per fillet for the plastic moduli

struct Point {
    double y, z;
};

// One corner of an outline with the radius of its fillet (0: sharp).
struct Corner {
    double y, z, r;
};

// A piece of a filleted outline: a straight line from p to q, or an arc
// about c of radius r from angle phi_0 to phi_1.
struct Piece {
    bool arc;
    Point p, q;
    Point c;
    double r, phi_0, phi_1;
};

// Outline rings: counter-clockwise rings add, clockwise rings (holes) take away.
using Ring = std::vector<Piece>;

Ring Fillet_Ring(const std::vector<Corner>& corners)
{
    const size_t n = corners.size();
    std::vector<Point> in(n), out(n);
    std::vector<Piece> arcs(n);
    std::vector<bool> has_arc(n, false);
    for (size_t k = 0; k < n; ++k) {
        const Corner& a = corners[(k + n - 1) % n];
        const Corner& p = corners[k];
        const Corner& b = corners[(k + 1) % n];
        in[k] = out[k] = {p.y, p.z};
        if (p.r <= 0.0)
            continue;
        double u1y = a.y - p.y, u1z = a.z - p.z, u2y = b.y - p.y, u2z = b.z - p.z;
        const double l1 = std::hypot(u1y, u1z), l2 = std::hypot(u2y, u2z);
        u1y /= l1; u1z /= l1; u2y /= l2; u2z /= l2;
        const double angle = std::acos(std::max(-1.0, std::min(1.0, u1y * u2y + u1z * u2z)));
        const double half = angle / 2.0;
        const double d = p.r / std::tan(half);
        const Point t1{p.y + u1y * d, p.z + u1z * d}, t2{p.y + u2y * d, p.z + u2z * d};
        double by = u1y + u2y, bz = u1z + u2z;
        const double lb = std::hypot(by, bz);
        by /= lb; bz /= lb;
        const Point c{p.y + by * p.r / std::sin(half), p.z + bz * p.r / std::sin(half)};
        double phi_0 = std::atan2(t1.z - c.z, t1.y - c.y), phi_1 = std::atan2(t2.z - c.z, t2.y - c.y);
        // The short way round.
        while (phi_1 - phi_0 > PI)
            phi_1 -= 2.0 * PI;
        while (phi_1 - phi_0 < -PI)
            phi_1 += 2.0 * PI;
        in[k] = t1;
        out[k] = t2;
        arcs[k] = {true, t1, t2, c, p.r, phi_0, phi_1};
        has_arc[k] = true;
    }
    Ring ring;
    for (size_t k = 0; k < n; ++k) {
        if (has_arc[k])
            ring.push_back(arcs[k]);
        const size_t next = (k + 1) % n;
        ring.push_back({false, out[k], in[next], {0, 0}, 0, 0, 0});
    }
    return ring;
}

// Area integrals by Green's theorem: m[0] = A, m[1] = int y, m[2] = int z,
// m[3] = int y2, m[4] = int z2, m[5] = int yz; each as the line integral of
// F dz with dF/dy the integrand.
void Add_Moments(const Point& at, double dz, double m[6])
{
    const double y = at.y, z = at.z;
    m[0] += y * dz;
    m[1] += y * y / 2.0 * dz;
    m[2] += y * z * dz;
    m[3] += y * y * y / 3.0 * dz;
    m[4] += y * z * z * dz;
    m[5] += y * y * z / 2.0 * dz;
}

// Gauss-Legendre points on [-1, 1]: 3 for the lines (exact for the cubic
// integrands), 20 for the arcs.
const double GAUSS_3_X[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
const double GAUSS_3_W[3] = {0.5555555555555556, 0.8888888888888888, 0.5555555555555556};
const double GAUSS_20_X[10] = {0.0765265211334973, 0.2277858511416451, 0.3737060887154195,
                               0.5108670019508271, 0.6360536807265150, 0.7463319064601508,
                               0.8391169718222188, 0.9122344282513259, 0.9639719272779138,
                               0.9931285991850949};
const double GAUSS_20_W[10] = {0.1527533871307258, 0.1491729864726037, 0.1420961093183820,
                               0.1316886384491766, 0.1181945319615184, 0.1019301198172404,
                               0.0832767415767048, 0.0626720483341091, 0.0406014298003869,
                               0.0176140071391521};

void Ring_Moments(const Ring& ring, double m[6])
{
    for (const Piece& piece : ring) {
        if (!piece.arc) {
            const double dz = piece.q.z - piece.p.z;
            for (int g = 0; g < 3; ++g) {
                const double u = (GAUSS_3_X[g] + 1.0) / 2.0;
                const Point at{piece.p.y + u * (piece.q.y - piece.p.y), piece.p.z + u * dz};
                Add_Moments(at, dz * GAUSS_3_W[g] / 2.0, m);
            }
            continue;
        }
        const double half = (piece.phi_1 - piece.phi_0) / 2.0, mid = (piece.phi_1 + piece.phi_0) / 2.0;
        for (int g = 0; g < 20; ++g) {
            const double x = g < 10 ? -GAUSS_20_X[9 - g] : GAUSS_20_X[g - 10];
            const double w = g < 10 ? GAUSS_20_W[9 - g] : GAUSS_20_W[g - 10];
            const double phi = mid + half * x;
            const Point at{piece.c.y + piece.r * std::cos(phi), piece.c.z + piece.r * std::sin(phi)};
            Add_Moments(at, piece.r * std::cos(phi) * half * w, m);
        }
    }
}

std::vector<Point> Ring_Polygon(const Ring& ring)
{
    std::vector<Point> polygon;
    for (const Piece& piece : ring) {
        if (!piece.arc) {
            polygon.push_back(piece.p);
            continue;
        }
        for (int k = 0; k < ARC_POLYGON_STEPS; ++k) {
            const double phi = piece.phi_0 + (piece.phi_1 - piece.phi_0) * k / ARC_POLYGON_STEPS;
            polygon.push_back({piece.c.y + piece.r * std::cos(phi), piece.c.z + piece.r * std::sin(phi)});
        }
    }
    return polygon;
}

// Area and first moment (int of the coordinate along the cut normal) of
// the part of a polygon where the coordinate is at least c; axis 0 cuts at
// y = c, axis 1 at z = c.
void Clipped_Part(const std::vector<Point>& polygon, int axis, double c, double* a, double* s)
{
    auto coord = [axis](const Point& p) { return axis == 0 ? p.y : p.z; };
    std::vector<Point> kept;
    const size_t n = polygon.size();
    for (size_t k = 0; k < n; ++k) {
        const Point& p = polygon[k];
        const Point& q = polygon[(k + 1) % n];
        const bool p_in = coord(p) >= c, q_in = coord(q) >= c;
        if (p_in)
            kept.push_back(p);
        if (p_in != q_in) {
            const double u = (c - coord(p)) / (coord(q) - coord(p));
            kept.push_back({p.y + u * (q.y - p.y), p.z + u * (q.z - p.z)});
        }
    }
    double area = 0.0, first = 0.0;
    for (size_t k = 0; k < kept.size(); ++k) {
        const Point& p = kept[k];
        const Point& q = kept[(k + 1) % kept.size()];
        const double cross = p.y * q.z - q.y * p.z;
        area += cross / 2.0;
        first += (axis == 0 ? (p.y + q.y) : (p.z + q.z)) * cross / 6.0;
    }
    *a += area;
    *s += first;
}

// Plastic modulus about the equal-area axis normal to the given axis.
double Plastic_Modulus(const std::vector<std::vector<Point>>& polygons, int axis, double lo, double hi)
{
    auto part = [&](double c, double* a, double* s) {
        *a = *s = 0.0;
        for (const auto& polygon : polygons)
            Clipped_Part(polygon, axis, c, a, s);
    };
    double a_all, s_all;
    part(lo - 1.0, &a_all, &s_all);
    double low = lo, high = hi;
    for (int i = 0; i < 200; ++i) {
        const double c = (low + high) / 2.0;
        double a, s;
        part(c, &a, &s);
        if (a > a_all / 2.0)
            low = c;
        else
            high = c;
    }
    const double c = (low + high) / 2.0;
    double a_up, s_up;
    part(c, &a_up, &s_up);
    const double a_down = a_all - a_up, s_down = s_all - s_up;
    return (s_up - c * a_up) - (s_down - c * a_down);
}

std::string Series_Of(const std::string& name);

struct Outline {
    std::vector<Ring> rings;
};

// The outlines in the section builder's frame: z upwards, the outer box
// from (-b, -h) to (0, 0).
bool Build_Outline(int shape, const Profile_Dimensions& d, Outline* o)
{
    const double h = d.h, b = d.b, s = d.s, t = d.t, r = d.r, r2 = d.r2;
    const std::string series = Series_Of(d.name);
    if (series == "IPN" || series == "UPN") {
        // Sloped inner flange faces: the flange is t thick at the reference
        // distance from its edge and thickens towards the web by the slope
        // (I: 14 %, t at b/4; U up to 300 mm: 8 %, t at b/2; deeper U: 5 %,
        // t at (b - s)/2).
        const bool i_section = series == "IPN";
        const double slope = i_section ? 0.14 : (h > 300.0 ? 0.05 : 0.08);
        const double outstand = i_section ? (b - s) / 2.0 : b - s;
        const double at = i_section ? b / 4.0 : (h > 300.0 ? (b - s) / 2.0 : b / 2.0);
        const double t_toe = t - slope * at, t_root = t + slope * (outstand - at);
        if (i_section) {
            const double wl = -b / 2.0 - s / 2.0, wr = -b / 2.0 + s / 2.0;
            o->rings.push_back(Fillet_Ring({{-b, -h, 0}, {0, -h, 0}, {0, -h + t_toe, r2}, {wr, -h + t_root, r},
                                            {wr, -t_root, r}, {0, -t_toe, r2}, {0, 0, 0}, {-b, 0, 0},
                                            {-b, -t_toe, r2}, {wl, -t_root, r}, {wl, -h + t_root, r},
                                            {-b, -h + t_toe, r2}}));
        } else {
            o->rings.push_back(Fillet_Ring({{-b, -h, 0}, {0, -h, 0}, {0, 0, 0}, {-b, 0, 0}, {-b, -t_toe, r2},
                                            {-s, -t_root, r}, {-s, -h + t_root, r}, {-b, -h + t_toe, r2}}));
        }
        return true;
    }
    switch (shape) {
    case PROFIL_FORM_I: {
        const double wl = -b / 2.0 - s / 2.0, wr = -b / 2.0 + s / 2.0;
        o->rings.push_back(Fillet_Ring({{-b, -h, 0}, {0, -h, 0}, {0, -h + t, 0}, {wr, -h + t, r},
                                        {wr, -t, r}, {0, -t, 0}, {0, 0, 0}, {-b, 0, 0}, {-b, -t, 0},
                                        {wl, -t, r}, {wl, -h + t, r}, {-b, -h + t, 0}}));
        return true;
    }
    case PROFIL_FORM_U:
        o->rings.push_back(Fillet_Ring({{-b, -h, 0}, {0, -h, 0}, {0, 0, 0}, {-b, 0, 0}, {-b, -t, r2},
                                        {-s, -t, r}, {-s, -h + t, r}, {-b, -h + t, r2}}));
        return true;
    case PROFIL_FORM_L:
        o->rings.push_back(Fillet_Ring({{0, -h, 0}, {0, 0, 0}, {-b, 0, 0}, {-b, -t, r2}, {-s, -t, r},
                                        {-s, -h, r2}}));
        return true;
    case PROFIL_FORM_HOHL_RECHTECK:
        o->rings.push_back(Fillet_Ring({{-b, -h, r}, {0, -h, r}, {0, 0, r}, {-b, 0, r}}));
        // The hole, clockwise.
        o->rings.push_back(Fillet_Ring({{-b + s, -h + t, r2}, {-b + s, -t, r2}, {-s, -t, r2}, {-s, -h + t, r2}}));
        return true;
    default:
        return false;
    }
}

void Mm_To_Cm(Outline_Values* v)
{
    v->a /= 100.0;
    v->e_y /= 10.0;
    v->e_z /= 10.0;
    for (double* x : {&v->i_y, &v->i_z, &v->i_yz, &v->i_1, &v->i_2})
        *x /= 1e4;
    for (double* x : {&v->w_1_neg, &v->w_1_pos, &v->w_2_neg, &v->w_2_pos, &v->w_pl_y, &v->w_pl_z})
        *x /= 1e3;
}

std::string Series_Of(const std::string& name)
{
    std::string series;
    for (char c : name) {
        if (!std::isalpha(static_cast<unsigned char>(c)))
            break;
        series += c;
    }
    return series;
}

bool Parse_Number(const std::string& text, double* value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    *value = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(*value);
}

}  // namespace

bool Read_Profile_Table(const std::string& path, std::vector<Profile_Dimensions>* rows, std::string* error)
{
    std::ifstream in(path);
    if (!in) {
        *error = "Tabelle nicht lesbar: " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (number <= 2 || line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::stringstream split(line);
        std::string field;
        while (std::getline(split, field, ';'))
            fields.push_back(field);
        Profile_Dimensions d;
        double* slots[6] = {&d.h, &d.b, &d.s, &d.t, &d.r, &d.r2};
        bool ok = fields.size() == 7 && !fields[0].empty() && fields[0].size() <= PROFIL_NAME_SIGNIFICANT;
        for (int i = 0; ok && i < 6; ++i)
            ok = Parse_Number(fields[i + 1], slots[i]) && *slots[i] >= 0.0;
        ok = ok && d.h > 0.0 && d.b > 0.0 && d.s > 0.0 && d.t > 0.0;
        if (!ok) {
            *error = path + ":" + std::to_string(number) + ": Zeile nicht lesbar";
            return false;
        }
        d.name = fields[0];
        rows->push_back(d);
    }
    return true;
}

bool Profile_Outline_Values(const Profile_Dimensions& d, Outline_Values* v)
{
    *v = Outline_Values{};
    const int shape = Profile_Type_Of_Name(d.name.c_str());
    if (shape == PROFIL_FORM_ROHR || shape == PROFIL_FORM_FLACH) {
        // Round tube and flat bar: exact closed forms.
        if (shape == PROFIL_FORM_ROHR) {
            const double ro = d.h / 2.0, ri = ro - d.s;
            v->a = PI * (ro * ro - ri * ri);
            v->i_y = v->i_z = PI / 4.0 * (std::pow(ro, 4) - std::pow(ri, 4));
            v->e_y = v->e_z = ro;
            v->w_1_pos = v->w_1_neg = v->w_2_pos = v->w_2_neg = v->i_y / ro;
            v->w_pl_y = v->w_pl_z = (std::pow(2 * ro, 3) - std::pow(2 * ri, 3)) / 6.0;
        } else {
            v->a = d.h * d.b;
            v->i_y = d.b * d.h * d.h * d.h / 12.0;
            v->i_z = d.h * d.b * d.b * d.b / 12.0;
            v->e_y = d.b / 2.0;
            v->e_z = d.h / 2.0;
            v->w_1_pos = v->w_1_neg = d.b * d.h * d.h / 6.0;
            v->w_2_pos = v->w_2_neg = d.h * d.b * d.b / 6.0;
            v->w_pl_y = d.b * d.h * d.h / 4.0;
            v->w_pl_z = d.h * d.b * d.b / 4.0;
        }
        v->i_1 = v->i_y;
        v->i_2 = v->i_z;
        Mm_To_Cm(v);
        return true;
    }
    Outline o;
    if (!Build_Outline(shape, d, &o))
        return false;
    double m[6] = {0, 0, 0, 0, 0, 0};
    for (const Ring& ring : o.rings)
        Ring_Moments(ring, m);
    if (!(m[0] > 0.0))
        return false;
    const double yc = m[1] / m[0], zc = m[2] / m[0];
    v->a = m[0];
    v->e_y = -yc;
    v->e_z = -zc;
    v->i_z = m[3] - m[0] * yc * yc;
    v->i_y = m[4] - m[0] * zc * zc;
    v->i_yz = m[5] - m[0] * yc * zc;
    // An equal-leg angle is symmetric about its diagonal: its two axis
    // moments are equal, whatever the rounding of the integrals says.
    if (std::fabs(v->i_y - v->i_z) < 1e-9 * (v->i_y + v->i_z))
        v->i_z = v->i_y;
    Profile_Principal_Axes(v->i_y, v->i_z, v->i_yz, &v->alpha, &v->i_1, &v->i_2);

    // Extreme fibres in the principal axes, from the finely drawn outline.
    std::vector<std::vector<Point>> polygons;
    for (const Ring& ring : o.rings)
        polygons.push_back(Ring_Polygon(ring));
    const double ca = std::cos(v->alpha), sa = std::sin(v->alpha);
    double eta_min = 0, eta_max = 0, zeta_min = 0, zeta_max = 0;
    for (const Point& p : polygons[0]) {
        const double dy = p.y - yc, dz = p.z - zc;
        const double eta = dy * ca + dz * sa, zeta = -dy * sa + dz * ca;
        eta_min = std::min(eta_min, eta);
        eta_max = std::max(eta_max, eta);
        zeta_min = std::min(zeta_min, zeta);
        zeta_max = std::max(zeta_max, zeta);
    }
    v->w_1_pos = v->i_1 / zeta_max;
    v->w_1_neg = v->i_1 / -zeta_min;
    v->w_2_pos = v->i_2 / eta_max;
    v->w_2_neg = v->i_2 / -eta_min;
    // Plastic moduli about the principal axes, the axes of I_1 and I_2 that
    // the record gives: an angle bends plastically about the equal-area
    // lines parallel to its principal axes, not about lines parallel to
    // its legs. The outline is turned into the principal frame first
    // (alpha = 0 leaves the symmetric shapes as they are).
    std::vector<std::vector<Point>> turned = polygons;
    for (auto& polygon : turned)
        for (Point& p : polygon) {
            const double dy = p.y - yc, dz = p.z - zc;
            p = {dy * ca + dz * sa, -dy * sa + dz * ca};
        }
    v->w_pl_y = Plastic_Modulus(turned, 1, zeta_min, zeta_max);
    v->w_pl_z = Plastic_Modulus(turned, 0, eta_min, eta_max);
    Mm_To_Cm(v);
    return true;
}

bool Make_Profile_Record(const Profile_Dimensions& d, Profile_Record* record, std::string* error)
{
    std::memset(record, 0, sizeof *record);
    Outline_Values v;
    const int shape = Profile_Type_Of_Name(d.name.c_str());
    if (!Profile_Outline_Values(d, &v)) {
        *error = d.name + ": Profilform unbekannt";
        return false;
    }
    std::snprintf(record->name, sizeof record->name, "%s", d.name.c_str());
    std::snprintf(record->type, sizeof record->type, "%-4.4s", Series_Of(d.name).c_str());
    const double h = d.h / 10.0, b = d.b / 10.0, s = d.s / 10.0, t = d.t / 10.0, r = d.r / 10.0;
    double w[PROFIL_VALUES] = {};
    w[PW_H] = h;
    w[PW_B] = b;
    w[PW_S] = s;
    w[PW_T] = t;
    w[PW_A] = v.a;
    w[PW_MASS] = v.a * STEEL_DENSITY_KG_PER_M_CM2;
    w[PW_E_Z] = v.e_z;
    w[PW_E_Y] = v.e_y;
    w[PW_TAN_ALPHA] = std::tan(v.alpha);
    w[PW_I_1] = v.i_1;
    w[PW_W_1_NEG] = v.w_1_neg;
    w[PW_W_1_POS] = v.w_1_pos;
    w[PW_S_1] = v.w_pl_y;
    w[PW_W_PL_Y] = v.w_pl_y;
    w[PW_I_2] = v.i_2;
    w[PW_W_2_NEG] = v.w_2_neg;
    w[PW_W_2_POS] = v.w_2_pos;
    w[PW_S_2] = v.w_pl_z;
    w[PW_W_PL_Z] = v.w_pl_z;
    switch (shape) {
    case PROFIL_FORM_I: {
        // Torsion constant of rolled I sections with the fillet term, and
        // the warping constant of the flanges.
        const double d_j = ((r + s / 2.0) * (r + s / 2.0) + (r + t) * (r + t) - r * r) / (2.0 * r + t);
        w[PW_I_T] = 2.0 / 3.0 * (b - 0.63 * t) * t * t * t + (h - 2.0 * t) * s * s * s / 3.0 +
                    2.0 * (s / t) * (0.145 + 0.1 * r / t) * std::pow(d_j, 4);
        w[PW_I_OMEGA] = t * b * b * b * (h - t) * (h - t) / 24.0;
        w[PW_R] = r;
        break;
    }
    case PROFIL_FORM_U:
    case PROFIL_FORM_L: {
        float dims[4] = {static_cast<float>(h), static_cast<float>(b), static_cast<float>(s),
                         static_cast<float>(t)};
        ROLLED_PROFILE_VALUES closed;
        Rolled_Profile_Formulas(shape, dims, ROLLED_REQUEST_TORSION, &closed);
        w[PW_I_T] = closed.werte[RPF_I_T];
        if (shape == PROFIL_FORM_U) {
            // Warping constant of a channel about its shear centre, from the
            // centre-line dimensions.
            const double bc = b - s / 2.0, hc = h - t;
            w[PW_I_OMEGA] = t * bc * bc * bc * hc * hc / 12.0 * (3.0 * bc * t + 2.0 * hc * s) /
                            (6.0 * bc * t + hc * s);
        }
        w[PW_R] = r;
        break;
    }
    case PROFIL_FORM_HOHL_RECHTECK: {
        // Hollow sections: the torsion constant of the standard for hollow
        // sections, with the mean corner radius.
        const double wall = s, rc = (d.r + d.r2) / 20.0;
        const double p = 2.0 * ((b - wall) + (h - wall)) - 2.0 * rc * (4.0 - PI);
        const double a_h = (b - wall) * (h - wall) - rc * rc * (4.0 - PI);
        const double k = 2.0 * a_h * wall / p;
        w[PW_I_T] = wall * wall * wall * p / 3.0 + 2.0 * k * a_h;
        break;
    }
    case PROFIL_FORM_ROHR:
        w[PW_I_T] = 2.0 * v.i_1;
        break;
    case PROFIL_FORM_FLACH: {
        // Solid rectangle, long side a, short side c.
        const double a = std::max(h, b), c = std::min(h, b);
        w[PW_I_T] = a * c * c * c / 3.0 * (1.0 - 0.63 * c / a + 0.052 * std::pow(c / a, 5));
        break;
    }
    default:
        break;
    }
    for (int i = 0; i < PROFIL_VALUES; ++i)
        record->values[i] = static_cast<float>(w[i]);
    return true;
}

int Write_Profile_Catalogue(const std::string& table_folder, const std::string& out, std::string* error)
{
    std::vector<std::string> tables;
    if (DIR* dir = opendir(table_folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".csv") == 0)
                tables.push_back(table_folder + "/" + name);
        }
        closedir(dir);
    } else {
        *error = "Ordner nicht lesbar: " + table_folder;
        return -1;
    }
    std::sort(tables.begin(), tables.end());
    std::vector<Profile_Dimensions> rows;
    for (const std::string& table : tables)
        if (!Read_Profile_Table(table, &rows, error))
            return -1;
    std::vector<Profile_Record> records(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        if (!Make_Profile_Record(rows[i], &records[i], error))
            return -1;
    std::sort(records.begin(), records.end(), [](const Profile_Record& a, const Profile_Record& b) {
        return Profile_Name_Greater(b.name, a.name) != 0;
    });
    for (size_t i = 1; i < records.size(); ++i)
        if (std::strcmp(records[i - 1].name, records[i].name) == 0) {
            *error = std::string("Profil doppelt: ") + records[i].name;
            return -1;
        }
    if (records.size() > static_cast<size_t>(PROFIL_MAX_RECORDS)) {
        *error = "Zu viele Profile";
        return -1;
    }
    FILE* file = std::fopen(out.c_str(), "wb");
    if (!file) {
        *error = "Datei nicht schreibbar: " + out;
        return -1;
    }
    bool ok = true;
    for (const Profile_Record& record : records)
        ok = ok && Write_Profile_Record(file, record);
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        *error = "Schreibfehler: " + out;
        return -1;
    }
    return static_cast<int>(records.size());
}
