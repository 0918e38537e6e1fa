// The outline of every wall: its two faces, the corners where it meets its
// neighbours (sharp or with a fillet), the end caps of free ends and the
// spokes that close each wall's outline through the node points.

#include "steel/dwqb.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr double fillet_pieces_factor = 6.454972243679028;   // 0.5 / sqrt(6 * 0.001)

bool Is_Set(const Outline_Segment& s)
{
    return (s.flags & SEG_SET) != 0;
}

void Straight(Outline_Segment* s, double y1, double z1, double y2, double z2, double xi1,
              double off1, double xi2, double off2)
{
    *s = Outline_Segment{};
    s->flags = SEG_SET;
    s->y1 = y1;
    s->z1 = z1;
    s->y2 = y2;
    s->z2 = z2;
    s->xi1 = xi1;
    s->off1 = off1;
    s->xi2 = xi2;
    s->off2 = off2;
}

void Degenerate(Outline_Segment* s, double y, double z, double xi, double off)
{
    Straight(s, y, z, y, z, xi, off, xi, off);
    s->flags = SEG_UNSET | SEG_SET;
}

// Rise of the arc of radius r over the chord P->Q whose centre is C: the
// apex lies on the side of the chord away from the centre.
double Fillet_Rise(double r, double py, double pz, double qy, double qz, double cy, double cz)
{
    const double dy = qy - py, dz = qz - pz, s2 = dy * dy + dz * dz;
    const double root = r * r - s2 / 4;
    const double h = root > 0 ? std::fabs(r) - std::sqrt(root) : std::fabs(r);
    const double side = -dz * (cy - (py + qy) / 2) + dy * (cz - (pz + qz) / 2);
    return side > 0 ? -h : h;
}

void Curved(Outline_Segment* s, double y1, double z1, double y2, double z2, double xi1, double off1,
            double xi2, double off2, double rise)
{
    Straight(s, y1, z1, y2, z2, xi1, off1, xi2, off2);
    s->flags = SEG_SET | SEG_CURVED;
    s->rise = rise;
    const double c2 = (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1);
    if (std::fabs(rise) <= 0.001 * std::sqrt(c2)) {
        s->pieces = 0;
        return;
    }
    const double v = 4 * rise * rise;
    const double cos_psi = (c2 - v) / (c2 + v);
    const double psi = std::atan2(std::sqrt(std::fmax(0.0, 1 - cos_psi * cos_psi)), cos_psi);
    const int n = 2 * static_cast<int>(psi * fillet_pieces_factor);
    s->pieces = n > 20 ? n : 20;
}

double End_Coordinate(int code, bool arriving)
{
    // (L, 5) and (R, 10) lie at B, (L, 10) and (R, 5) at A.
    return (code == 5) == arriving ? 1 : -1;
}

double Fillet_Radius(const Wall_Line* w, int code, bool arriving)
{
    if (arriving)
        return code == 5 ? w->fillet_b_neg : w->fillet_a_pos;
    return code == 5 ? w->fillet_a_neg : w->fillet_b_pos;
}

// Corner without fillet: a degenerate half fillet and a spoke to the node.
void Sharp_Side(const Wall_Node* n, const Wall_Line* w, bool arriving, double xi, double off,
                double end, Outline_Segment* half, Outline_Segment* spoke)
{
    double py, pz;
    Line_Point(xi, off, &w->geometry, &py, &pz);
    Degenerate(half, py, pz, xi, off);
    if (arriving)
        Straight(spoke, py, pz, n->y, n->z, xi, off, end, 0);
    else
        Straight(spoke, n->y, n->z, py, pz, end, 0, xi, off);
}

// Free end of a wall: end cut by its rotation, optionally rounded.
void Free_End(const Wall_Node* n, Wall_Line* w, int code, bool arriving, Outline_Segment* half,
              Outline_Segment* spoke)
{
    const double end = End_Coordinate(code, arriving);
    const double off = code == 5 ? -1 : 1;
    double xi = end;
    if (w->kind == 1) {
        Sharp_Side(n, w, arriving, xi, off, end, half, spoke);
        return;
    }
    const bool at_b = n == w->node_b;
    const double rho = at_b ? w->cut_angle_b : w->cut_angle_a;
    if (std::fabs(rho) > 1e-6) {
        const double theta = w->geometry.direction + rho +
                             (at_b ? -w->geometry.half_angle : w->geometry.half_angle);
        if (!_Calc_Line_Node_Rot_Outline(n, w, &xi, theta, off)) {
            Section_Message("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", w->number);
            xi = end;
        }
    }
    const double r = Fillet_Radius(w, code, arriving);
    if (r > 1e-6) {
        double py, pz;
        Line_Point(xi, off, &w->geometry, &py, &pz);
        Line_Geometry cut, moved_cut, moved_wall = w->geometry;
        Init_Line_Geometry(py, pz, n->y, n->z, 0, 0, 0, 0.001, &cut);
        moved_cut = cut;
        moved_cut.radius += r;
        moved_wall.radius += code == 10 ? -r : r;
        Intersection_Context c;
        c.first = &moved_wall;
        c.second = &moved_cut;
        c.off_first = off;
        c.off_second = 0;
        c.tolerance2 = 1e-10;
        double xw = xi, xk = -1;
        if (cut.length > 0 && Solve_Outline_Intersection(&c, &xw, &xk, xi, -1)) {
            double ty, tz, ky, kz, cy, cz;
            Line_Point(xw, off, &w->geometry, &ty, &tz);
            Line_Point(xk, 0, &cut, &ky, &kz);
            Line_Point(xw, off, &moved_wall, &cy, &cz);   // the fillet centre
            if (arriving) {
                Curved(half, ty, tz, ky, kz, xw, off, xi, off / 2, Fillet_Rise(r, ty, tz, ky, kz, cy, cz));
                Straight(spoke, ky, kz, n->y, n->z, xi, off / 2, end, 0);
            } else {
                Straight(spoke, n->y, n->z, ky, kz, end, 0, xi, off / 2);
                Curved(half, ky, kz, ty, tz, xi, off / 2, xw, off, Fillet_Rise(r, ky, kz, ty, tz, cy, cz));
            }
            return;
        }
        if (arriving)
            Section_Message("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten %d\n",
                            w->number, n->number);
        else
            Section_Message("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie %d\n",
                            n->number, w->number);
    }
    Sharp_Side(n, w, arriving, xi, off, end, half, spoke);
}

Outline_Segment* Arriving_Segments(Wall_Line* w, int code, Outline_Segment** second)
{
    *second = code == 5 ? &w->outline[4] : &w->outline[9];
    return code == 5 ? &w->outline[3] : &w->outline[8];
}

Outline_Segment* Leaving_Segments(Wall_Line* w, int code, Outline_Segment** second)
{
    *second = code == 5 ? &w->outline[1] : &w->outline[6];
    return code == 5 ? &w->outline[0] : &w->outline[5];
}

// Neighbour search around a node; kind-1 walls are passed over.
struct Found {
    Wall_Line* line = nullptr;
    int code = 0;
};

Found Find_Neighbour(Wall_Line* r, const Wall_Node* node, int corner, bool* error)
{
    // corner: 0 = A -1 side (r leaves), 1 = B -1 side (r arrives),
    //         2 = B +1 side (r leaves), 3 = A +1 side (r arrives)
    Found f;
    if (r->kind == 1)
        return f;
    Wall_Line* c = corner == 0 ? r->a_prev : corner == 1 ? r->b_next : corner == 2 ? r->b_prev : r->a_next;
    int guard = 0;
    while (c && c != r && guard++ < 1000) {
        const bool at_b = c->node_b == node, at_a = c->node_a == node;
        if (!at_a && !at_b) {
            *error = true;
            return Found{};
        }
        const bool leaving_r = corner == 0 || corner == 2;
        if (c->kind != 1) {
            if (leaving_r) {
                f.line = c;
                f.code = at_b ? 5 : 10;
            } else {
                f.line = c;
                f.code = at_b ? 10 : 5;
            }
            return f;
        }
        if (leaving_r)
            c = at_b ? c->b_prev : c->a_prev;
        else
            c = at_b ? c->b_next : c->a_next;
    }
    return f;
}

void Build_Corner(Wall_Line* r, int corner)
{
    const Wall_Node* node = (corner == 0 || corner == 3) ? r->node_a : r->node_b;
    bool error = false;
    const Found f = Find_Neighbour(r, node, corner, &error);
    if (error) {
        Section_Message("Fehler in _Set_Line_Outlines: line %d\n", r->number);
        return;
    }
    const int code_r = (corner == 0 || corner == 1) ? 5 : 10;
    Outline_Segment *a1 = nullptr, *a2 = nullptr, *b1 = nullptr, *b2 = nullptr;
    if (corner == 0 || corner == 2) {   // r leaves, the neighbour arrives
        b1 = Leaving_Segments(r, code_r, &b2);
        if (f.line)
            a1 = Arriving_Segments(f.line, f.code, &a2);
        _Line_Outline(node, f.line, f.code, a1, a2, r, code_r, b1, b2);
    } else {
        a1 = Arriving_Segments(r, code_r, &a2);
        if (f.line)
            b1 = Leaving_Segments(f.line, f.code, &b2);
        _Line_Outline(node, r, code_r, a1, a2, f.line, f.code, b1, b2);
    }
}

void Face_Segment(Wall_Line* r, int index, const Outline_Segment& from, const Outline_Segment& to)
{
    Outline_Segment& s = r->outline[index];
    s = Outline_Segment{};
    s.flags = SEG_SET;
    if (r->geometry.arc_segments >= 1) {
        s.flags |= SEG_CURVED;
        s.pieces = r->geometry.arc_segments;
    }
    s.face_line = r;
    s.y1 = from.y2;
    s.z1 = from.z2;
    s.xi1 = from.xi2;
    s.off1 = from.off2;
    s.y2 = to.y1;
    s.z2 = to.z1;
    s.xi2 = to.xi1;
    s.off2 = to.off1;
}

}   // namespace

void _Line_Outline(const Wall_Node* n, Wall_Line* l, int code_l, Outline_Segment* l1,
                   Outline_Segment* l2, Wall_Line* r, int code_r, Outline_Segment* r1,
                   Outline_Segment* r2)
{
    if (!n || (!l && !r))
        return;
    if (!l || !r || l->kind == 1 || r->kind == 1) {
        if (l)
            Free_End(n, l, code_l, true, l1, l2);
        if (r)
            Free_End(n, r, code_r, false, r2, r1);
        return;
    }
    const double end_l = End_Coordinate(code_l, true), end_r = End_Coordinate(code_r, false);
    const double off_l = code_l == 5 ? -1 : 1, off_r = code_r == 5 ? -1 : 1;
    double xi_l = end_l, xi_r = end_r;

    // Face tangents at the ends, pointing along the walk round the corner.
    double tly, tlz, try_, trz;
    Line_Tangent(xi_l, off_l, &l->geometry, &tly, &tlz);
    Line_Tangent(xi_r, off_r, &r->geometry, &try_, &trz);
    const double ll = l->geometry.length, lr = r->geometry.length;
    const double sl = ll > 0 ? (code_l == 10 ? -1 : 1) / ll : 0;
    const double sr = lr > 0 ? (code_r == 10 ? -1 : 1) / lr : 0;
    tly *= sl;
    tlz *= sl;
    try_ *= sr;
    trz *= sr;
    const double c = tly * trz - tlz * try_;

    auto parallel_cut = [&]() {
        const double sy = tly + try_, sz = tlz + trz;
        if (std::fabs(sy) + std::fabs(sz) > 1e-6) {
            const double theta = std::atan2(sz, sy);
            _Calc_Line_Node_Rot_Outline(n, l, &xi_l, theta, off_l);
            _Calc_Line_Node_Rot_Outline(n, r, &xi_r, theta, off_r);
        }
    };

    bool corner = false;
    if (std::fabs(c) <= 0.01) {
        parallel_cut();
    } else {
        Intersection_Context ctx;
        ctx.first = &l->geometry;
        ctx.second = &r->geometry;
        ctx.off_first = off_l;
        ctx.off_second = off_r;
        ctx.tolerance2 = 1e-10;
        double x1, x2;
        if (Solve_Outline_Intersection(&ctx, &x1, &x2, xi_l, xi_r)) {
            xi_l = x1;
            xi_r = x2;
            corner = true;
        } else {
            Section_Message("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
                            n->number, l->number, r->number);
            xi_l = end_l;
            xi_r = end_r;
            parallel_cut();
        }
    }

    if (corner) {
        const double rl = Fillet_Radius(l, code_l, true), rr = Fillet_Radius(r, code_r, false);
        double rad = rr;
        if (std::fabs(rr - rl) > 1e-6) {
            Section_Message("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", l->number, r->number,
                            rl, rr);
            rad = (rl + rr) / 2;
        }
        if (rad > 1e-6) {
            if (c < 0)
                rad = -rad;
            // Move both faces by the radius to the inside of the corner;
            // their crossing is the fillet centre.
            Line_Geometry ml = l->geometry, mr = r->geometry;
            ml.radius += code_l == 10 ? -rad : rad;
            mr.radius += code_r == 10 ? -rad : rad;
            Intersection_Context ctx;
            ctx.first = &ml;
            ctx.second = &mr;
            ctx.off_first = off_l;
            ctx.off_second = off_r;
            ctx.tolerance2 = 1e-10;
            double x1, x2;
            if (Solve_Outline_Intersection(&ctx, &x1, &x2, xi_l, xi_r)) {
                double tly2, tlz2, try2, trz2, cy, cz;
                Line_Point(x1, off_l, &l->geometry, &tly2, &tlz2);
                Line_Point(x2, off_r, &r->geometry, &try2, &trz2);
                Line_Point(x1, off_l, &ml, &cy, &cz);
                const double rise = Fillet_Rise(rad, tly2, tlz2, try2, trz2, cy, cz);
                const double dy = try2 - tly2, dz = trz2 - tlz2, s = std::hypot(dy, dz);
                double my = (tly2 + try2) / 2, mz = (tlz2 + trz2) / 2;
                if (s > 0) {
                    my += rise * -dz / s;
                    mz += rise * dy / s;
                }
                Curved(l1, tly2, tlz2, my, mz, x1, off_l, xi_l, off_l / 2,
                       Fillet_Rise(rad, tly2, tlz2, my, mz, cy, cz));
                Straight(l2, my, mz, n->y, n->z, xi_l, off_l / 2, end_l, 0);
                Straight(r1, n->y, n->z, my, mz, end_r, 0, xi_r, off_r / 2);
                Curved(r2, my, mz, try2, trz2, xi_r, off_r / 2, x2, off_r,
                       Fillet_Rise(rad, my, mz, try2, trz2, cy, cz));
                return;
            }
            Section_Message(
                "_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
                n->number, l->number, r->number);
        }
    }
    Sharp_Side(n, l, true, xi_l, off_l, end_l, l1, l2);
    Sharp_Side(n, r, false, xi_r, off_r, end_r, r2, r1);
}

void _Set_Line_Outlines()
{
    for (Wall_Line* r = dwqb_model.line_head; r; r = r->next)
        for (Outline_Segment& s : r->outline)
            s = Outline_Segment{};
    for (Wall_Line* r = dwqb_model.line_head; r; r = r->next) {
        if (!r->node_a || !r->node_b)
            continue;
        bool all = true;
        for (const Outline_Segment& s : r->outline)
            all = all && Is_Set(s);
        if (all)
            continue;
        Outline_Segment* o = r->outline;
        if (!Is_Set(o[0]))
            Build_Corner(r, 0);
        if (!Is_Set(o[4]))
            Build_Corner(r, 1);
        if (!Is_Set(o[2])) {
            if (!Is_Set(o[0]) || !Is_Set(o[1]) || !Is_Set(o[3]) || !Is_Set(o[4])) {
                Section_Message("Fehler in _Set_Line_Outlines: line %d\n", r->number);
                continue;
            }
            Face_Segment(r, 2, o[1], o[3]);
        }
        if (!Is_Set(o[5]))
            Build_Corner(r, 2);
        if (!Is_Set(o[9]))
            Build_Corner(r, 3);
        if (!Is_Set(o[7])) {
            if (!Is_Set(o[5]) || !Is_Set(o[6]) || !Is_Set(o[8]) || !Is_Set(o[9])) {
                Section_Message("Fehler in _Set_Line_Outlines: line %d\n", r->number);
                continue;
            }
            Face_Segment(r, 7, o[6], o[8]);
        }
    }
    for (Wall_Line* r = dwqb_model.line_head; r; r = r->next) {
        Outline_Segment* o = r->outline;
        for (int k = 0; k < 10; ++k)
            o[k].flags = (o[k].flags & ~0xFu) | static_cast<std::uint32_t>(k);
        if (r->a_next || r->a_prev) {
            o[0].flags |= SEG_INSIDE;
            o[9].flags |= SEG_INSIDE;
        }
        if (r->b_prev || r->b_next) {
            o[4].flags |= SEG_INSIDE;
            o[5].flags |= SEG_INSIDE;
        }
        if (r->node_a && r->node_b) {
            if (Is_Set(o[9]) && Is_Set(o[0]))
                Join_Outline_Pieces(&o[9], &o[0], r->node_b->y, r->node_b->z);
            if (Is_Set(o[4]) && Is_Set(o[5]))
                Join_Outline_Pieces(&o[4], &o[5], r->node_a->y, r->node_a->z);
        }
    }
}

void Outline_Segment_Point(double u, const Outline_Segment* s, double* y, double* z)
{
    double py = 0, pz = 0;
    if (s) {
        if (!(s->flags & SEG_CURVED)) {
            py = ((1 - u) * s->y1 + (1 + u) * s->y2) / 2;
            pz = ((1 - u) * s->z1 + (1 + u) * s->z2) / 2;
        } else if (s->face_line) {
            const double xi = ((s->xi2 - s->xi1) * u + s->xi1 + s->xi2) / 2;
            const double off = ((s->off2 - s->off1) * u + s->off1 + s->off2) / 2;
            Line_Point(xi, off, &s->face_line->geometry, &py, &pz);
        } else {
            Line_Geometry g;
            Init_Line_Geometry(s->y1, s->z1, s->y2, s->z2, s->rise, 0, 0, 0.001, &g);
            Line_Point(u, 0, &g, &py, &pz);
        }
    }
    if (y)
        *y = py;
    if (z)
        *z = pz;
}

int Walk_Outline_Segment(const Outline_Segment* s, int n, Chord_Callback callback, void* user)
{
    if (!s || !callback)
        return 0;
    int count = n < 0 ? s->pieces : n;
    if (count < 1)
        count = 1;
    double y0, z0;
    Outline_Segment_Point(-1, s, &y0, &z0);
    double w0 = s->xi1;
    for (int i = 1; i <= count; ++i) {
        const double u = i == count ? 1 : i * 2.0 / count - 1;
        double y1, z1;
        Outline_Segment_Point(u, s, &y1, &z1);
        const double w1 = ((1 - u) * s->xi1 + (1 + u) * s->xi2) / 2;
        if (!callback(y0, z0, y1, z1, w0, w1, user))
            return 0;
        y0 = y1;
        z0 = z1;
        w0 = w1;
    }
    return 1;
}

double Outline_Segment_Length(const Outline_Segment* s, int n)
{
    if (!s)
        return 0;
    if (!(s->flags & SEG_CURVED) || n < 1)
        n = 1;
    double len = 0, y0, z0;
    Outline_Segment_Point(-1, s, &y0, &z0);
    for (int i = 1; i <= n; ++i) {
        double y1, z1;
        Outline_Segment_Point(i == n ? 1 : i * 2.0 / n - 1, s, &y1, &z1);
        len += std::hypot(y1 - y0, z1 - z0);
        y0 = y1;
        z0 = z1;
    }
    return len;
}

int Walk_Line_Outline_Clipped(const Wall_Line* line, double x, Chord_Callback callback, void* user)
{
    if (!line || !callback)
        return 0;
    double cy, cz;
    Line_Point(std::fmax(-1.0, std::fmin(1.0, x)), 0, &line->geometry, &cy, &cz);
    for (const Outline_Segment& s : line->outline) {
        if (!Segment_Usable(s))
            continue;
        int n = (s.flags & SEG_CURVED) ? 2 * s.pieces : 1;
        if (n < 1)
            n = 1;
        double y0, z0;
        Outline_Segment_Point(-1, &s, &y0, &z0);
        double w0 = s.xi1;
        for (int i = 1; i <= n; ++i) {
            const double u = i == n ? 1 : i * 2.0 / n - 1;
            double y1, z1;
            Outline_Segment_Point(u, &s, &y1, &z1);
            const double w1 = ((1 - u) * s.xi1 + (1 + u) * s.xi2) / 2;
            const bool in0 = w0 <= x, in1 = w1 <= x;
            int ok = 1;
            if (in0 && in1) {
                ok = callback(y0, z0, y1, z1, w0, w1, user);
            } else if (in0 != in1) {
                const double f = (x - w0) / (w1 - w0);
                const double py = y0 + f * (y1 - y0), pz = z0 + f * (z1 - z0);
                if (in0) {
                    ok = callback(y0, z0, py, pz, w0, x, user) && callback(py, pz, cy, cz, x, x, user);
                } else {
                    ok = callback(cy, cz, py, pz, x, x, user) && callback(py, pz, y1, z1, x, w1, user);
                }
            }
            if (!ok)
                return 0;
            y0 = y1;
            z0 = z1;
            w0 = w1;
        }
    }
    return 1;
}

void Wall_Point(const Wall_Line* line, double xi, double b, double* y, double* z)
{
    double py = 0, pz = 0;
    if (line) {
        const Outline_Segment* o = line->outline;
        const Outline_Segment* s;
        double u;
        auto local = [](const Outline_Segment* seg, double m) {
            const double lo = std::fmin(seg->xi1, seg->xi2), hi = std::fmax(seg->xi1, seg->xi2);
            if (seg->xi1 == seg->xi2)
                return 0.0;
            m = std::fmax(lo, std::fmin(hi, m));
            return (2 * m - seg->xi1 - seg->xi2) / (seg->xi2 - seg->xi1);
        };
        double c_lo, c_hi;
        if (b > 0) {
            const double a = o[8].xi2, e = o[6].xi1;
            const double m = a + (xi + 1) / 2 * (e - a);
            s = &o[6];
            for (int k : {8, 7, 6})
                if (Segment_Usable(o[k]) && o[k].xi1 >= m) {
                    s = &o[k];
                    break;
                }
            u = local(s, m);
            c_lo = o[9].xi2;
            c_hi = o[5].xi1;
        } else {
            const double a = o[1].xi1, e = o[3].xi2;
            const double m = a + (xi + 1) / 2 * (e - a);
            s = &o[3];
            for (int k : {1, 2})
                if (Segment_Usable(o[k]) && o[k].xi2 >= m) {
                    s = &o[k];
                    break;
                }
            u = local(s, m);
            c_lo = o[0].xi1;
            c_hi = o[4].xi2;
        }
        double fy, fz, ccy, ccz;
        Outline_Segment_Point(u, s, &fy, &fz);
        Line_Point(c_lo + (xi + 1) / 2 * (c_hi - c_lo), 0, &line->geometry, &ccy, &ccz);
        py = ccy + std::fabs(b) * (fy - ccy);
        pz = ccz + std::fabs(b) * (fz - ccz);
    }
    if (y)
        *y = py;
    if (z)
        *z = pz;
}

int Section_Extents(double* y_min, double* z_min, double* y_max, double* z_max)
{
    const DWQB_SECTION_VALUES& v = dwqb_values;
    if (v.y_max > v.y_min && v.z_max > v.z_min) {
        *y_min = v.y_min;
        *y_max = v.y_max;
        *z_min = v.z_min;
        *z_max = v.z_max;
        return 0;
    }
    bool first = true;
    double e[4] = {0, 0, 0, 0};
    auto widen = [&](double y, double z) {
        if (first) {
            e[0] = e[2] = y;
            e[1] = e[3] = z;
            first = false;
        }
        e[0] = std::fmin(e[0], y);
        e[2] = std::fmax(e[2], y);
        e[1] = std::fmin(e[1], z);
        e[3] = std::fmax(e[3], z);
    };
    if ((section_flags & DWQB_FLAG_OUTLINE) || outline_switch) {
        _Winged_Edge_Structure();
        _Set_Line_Outlines();
        for (const Wall_Line* l = dwqb_model.line_head; l; l = l->next) {
            for (const Outline_Segment& s : l->outline) {
                if (!Segment_Usable(s))
                    continue;
                if (!(s.flags & SEG_CURVED)) {
                    widen(s.y1, s.z1);
                    widen(s.y2, s.z2);
                    continue;
                }
                const int n = s.pieces > 0 ? 2 * s.pieces : 1;
                for (int k = 0; k <= n; ++k) {
                    double y, z;
                    Outline_Segment_Point(k == n ? 1 : -1 + 2.0 * k / n, &s, &y, &z);
                    widen(y, z);
                }
            }
        }
    } else {
        for (const Wall_Line* l = dwqb_model.line_head; l; l = l->next) {
            if (!l->node_a || !l->node_b)
                continue;
            const double dy = l->node_b->y - l->node_a->y, dz = l->node_b->z - l->node_a->z;
            const double len = std::hypot(dy, dz);
            const double oy = len > 0 ? std::fabs(dz) * l->t_mean / (2 * len) : l->t_mean / 2;
            const double oz = len > 0 ? std::fabs(dy) * l->t_mean / (2 * len) : l->t_mean / 2;
            for (const Wall_Node* n : {l->node_a, l->node_b}) {
                widen(n->y - oy, n->z - oz);
                widen(n->y + oy, n->z + oz);
            }
        }
    }
    *y_min = e[0];
    *z_min = e[1];
    *y_max = e[2];
    *z_max = e[3];
    return 1;
}
