#include "import/nuvexputil.h"

#include "core/memfacade.h"

#include <cmath>
#include <new>

namespace {

struct Vec {
    double x = 0.0, y = 0.0, z = 0.0;
};

Vec vec(const double* p)
{
    return Vec{p[0], p[1], p[2]};
}
void put(double* p, const Vec& v)
{
    p[0] = v.x;
    p[1] = v.y;
    p[2] = v.z;
}
Vec operator+(const Vec& a, const Vec& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(const Vec& a, const Vec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(double s, const Vec& a) { return {s * a.x, s * a.y, s * a.z}; }
double dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec cross(const Vec& a, const Vec& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double length(const Vec& a) { return std::sqrt(dot(a, a)); }

Vec row(const KVQ_FRAME& f, int r) { return vec(f.m[r]); }
void set_row(KVQ_FRAME& f, int r, const Vec& v) { put(f.m[r], v); }

bool is_bar(const KVQ_OBJECT* o)
{
    return o && o->header.id == KVQ_TYPE_BAR;
}

// What the plane needs of a member: its frame (axes as rows), the position
// g of its control point along it and its length L, and its two ends.
struct Bar_Ends {
    KVQ_FRAME frame;
    double g = 0.0, L = 0.0;
    Vec near_end, far_end;
    double h = 1.0;   // h * u points from the far end into the node
};

Bar_Ends ends_of(const KVQ_OBJECT* bar, int rotation_mode)
{
    Bar_Ends e;
    NUVExport_Bar_Frame(bar, &e.frame, rotation_mode, 1);
    e.g = NUVExport_Object_Double(bar, KVQ_TYPE_BAR, 14);
    e.L = NUVExport_Object_Double(bar, KVQ_TYPE_BAR, 15);
    const Vec o = vec(e.frame.origin);
    const Vec u = row(e.frame, 0);
    const Vec start = o - (e.g * e.L) * u;
    const Vec end = o + ((1.0 - e.g) * e.L) * u;
    // A control point in the first half lies near the member's start, which
    // is then the end at the node; from g = 0.5 on it is the member's end.
    if (e.g < 0.5) {
        e.near_end = start;
        e.far_end = end;
        e.h = -1.0;
    } else {
        e.near_end = end;
        e.far_end = start;
        e.h = 1.0;
    }
    return e;
}

// Newell's term of the polygon edge from p to c.
void add_edge(Vec& n, const Vec& p, const Vec& c)
{
    n.x += (p.y - c.y) * (p.z + c.z);
    n.y += (p.z - c.z) * (p.x + c.x);
    n.z += (p.x - c.x) * (p.y + c.y);
}

double clamp_unit(double v)
{
    return v < -1.0 ? -1.0 : (v > 1.0 ? 1.0 : v);
}

}  // namespace

int Bars_Common_Plane(KVQ_OBJECT* const* bars, int count, int rotation_mode, KVQ_FRAME* plane,
                      double* deviation)
{
    if (!plane)
        return 0;
    *plane = KVQ_FRAME();
    if (deviation)
        *deviation = 0.0;
    if (!bars || count < 1)
        return 1;

    Vec r0, r1, normal, near_sum, first_far, previous_far, centre;
    double length_sum = 0.0;
    for (int i = 0; i < count; ++i) {
        const Bar_Ends e = ends_of(bars[i], rotation_mode);
        length_sum += e.L * e.L;
        near_sum = near_sum + e.near_end;
        if (i == 0) {
            r0 = e.h * row(e.frame, 0);
            r1 = e.h * row(e.frame, 1);
            first_far = e.far_end;
        } else {
            add_edge(normal, previous_far, e.far_end);
        }
        if (i == count - 1) {
            // The polygon of the far ends is closed through the centre of
            // the near ends, so that two members already span a plane.
            centre = (1.0 / count) * near_sum;
            add_edge(normal, e.far_end, centre);
            add_edge(normal, centre, first_far);
        }
        previous_far = e.far_end;
    }
    put(plane->origin, centre);

    // A normal that is small against the members' lengths means the far
    // ends lie on one line: the plane then follows member 0's own axes.
    if (dot(normal, normal) > 1e-6 * length_sum) {
        r1 = (1.0 / length(normal)) * normal;
        r0 = r0 - dot(r0, r1) * r1;
        const double l = length(r0);
        if (l > 1e-12) {
            r0 = (1.0 / l) * r0;
        } else if (r1.x != 0.0) {
            r0 = (1.0 / std::sqrt(r1.x * r1.x + r1.y * r1.y)) * Vec{r1.y, -r1.x, 0.0};
        } else {
            r0 = Vec{0.0, r1.z, -r1.y};
        }
    }
    Vec r2 = cross(r0, r1);
    if (r2.z < 0.0) {
        r1 = -1.0 * r1;
        r2 = -1.0 * r2;
    }
    set_row(*plane, 0, r0);
    set_row(*plane, 1, r1);
    set_row(*plane, 2, r2);

    if (deviation) {
        double largest = 0.0;
        for (int i = 0; i < count; ++i) {
            const Bar_Ends e = ends_of(bars[i], rotation_mode);
            const double d = std::fabs(dot(r1, e.far_end - centre));
            if (d > largest)
                largest = d;
        }
        *deviation = largest;
    }
    return 1;
}

void Transform_Bar_Forces(const KVQ_FRAME* reference, const KVQ_OBJECT* bar, KVQ_TRANSFORM* transform)
{
    if (!transform)
        return;
    const KVQ_FRAME r = reference ? *reference : KVQ_FRAME();
    KVQ_FRAME f;
    NUVExport_Bar_Frame(bar, &f, KVQ_ROTATION_NONE, 1);
    const Vec axes[3] = {row(f, 0), row(f, 1), row(f, 2)};
    const Vec ref[3] = {row(r, 0), row(r, 1), row(r, 2)};
    // A member that points against the reference x axis has its forces
    // counted from the other end: all three axes are reversed.
    const double e = dot(ref[0], axes[0]) < 0.0 ? -1.0 : 1.0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            transform->t[i][j] = e * dot(ref[j], axes[i]);
            transform->tm[i][j] = transform->t[i][j];
        }
    for (int i = 0; i < 3; ++i)
        transform->angle[i] = std::acos(clamp_unit(dot(ref[i], axes[i])));
}

int Transform_Bar_Forces_Guarded(const KVQ_FRAME* reference, const KVQ_OBJECT* bar, KVQ_TRANSFORM* transform)
{
    if (!transform)
        return 0;
    *transform = KVQ_TRANSFORM();
    if (!reference || !is_bar(bar))
        return 0;
    Transform_Bar_Forces(reference, bar, transform);
    return 1;
}

int Transform_Bar_Forces_In_Joint(const KVQ_JOINT* joint, const KVQ_OBJECT* bar, KVQ_TRANSFORM* transform,
                                  int frame_choice)
{
    if (!joint)
        return Transform_Bar_Forces_Guarded(nullptr, bar, transform);
    return Transform_Bar_Forces_Guarded(frame_choice == 1 ? &joint->frame2 : &joint->frame1, bar, transform);
}

int Alloc_Transform_List(KVQ_TRANSFORM_LIST** list, int count)
{
    if (!list)
        return 0;
    if (count < 0)
        count = 0;
    if (count > KVQ_TRANSFORM_LIST_MAX)
        return 0;
    bool created = false;
    if (!*list) {
        void* block = MEM_ALLOC(static_cast<int>(sizeof(KVQ_TRANSFORM_LIST)));
        if (!block)
            return 0;
        *list = new (block) KVQ_TRANSFORM_LIST();
        created = true;
    }
    KVQ_TRANSFORM_LIST* l = *list;
    if (l->capacity < count) {
        void* grown = MEM_REALLOC(l->items, static_cast<int>(sizeof(KVQ_TRANSFORM)) * count);
        if (!grown) {
            if (created)
                Free_Transform_List(list);
            return 0;
        }
        l->items = static_cast<KVQ_TRANSFORM*>(grown);
        l->capacity = count;
    }
    for (int i = l->count; i < count; ++i)
        new (&l->items[i]) KVQ_TRANSFORM();
    l->count = count;
    return 1;
}

void Free_Transform_List(KVQ_TRANSFORM_LIST** list)
{
    if (!list || !*list)
        return;
    MEM_FREE((*list)->items);
    MEM_FREE(*list);
    *list = nullptr;
}

int Bars_To_Plane(const KVQ_FRAME* plane, KVQ_OBJECT* const* bars, int count, int rotation_mode,
                  KVQ_TRANSFORM_LIST** list, KVQ_FRAME* bar_frames, KVQ_FRAME* plane_frames)
{
    if (!Alloc_Transform_List(list, count))
        return 0;
    KVQ_TRANSFORM_LIST* l = *list;
    for (int i = 0; i < l->count; ++i)
        l->items[i] = KVQ_TRANSFORM();
    if (!bars)
        return 1;
    const KVQ_FRAME p = plane ? *plane : KVQ_FRAME();
    const Vec n = row(p, 1);
    for (int i = 0; i < l->count; ++i) {
        if (!is_bar(bars[i]))
            continue;
        KVQ_FRAME q = p;
        KVQ_FRAME own;
        NUVExport_Bar_Frame(bars[i], &own, rotation_mode, 1);
        if (bar_frames)
            bar_frames[i] = own;
        // The member axis projected into the plane, pointing into the node.
        const Vec u = row(own, 0);
        const Vec in_plane = u - dot(n, u) * n;
        Vec x = row(p, 0);
        if (dot(in_plane, in_plane) > 0.0) {
            x = (1.0 / length(in_plane)) * in_plane;
            if (NUVExport_Object_Double(bars[i], KVQ_TYPE_BAR, 14) < 0.5)
                x = -1.0 * x;
        }
        set_row(q, 0, x);
        set_row(q, 1, n);
        set_row(q, 2, cross(x, n));
        Transform_Bar_Forces(&q, bars[i], &l->items[i]);
        if (plane_frames)
            plane_frames[i] = q;
    }
    return 1;
}

int Transform_List_Of_Bars(const KVQ_JOINT* joint, KVQ_OBJECT* const* bars, const int* frame_choices,
                           int count, KVQ_TRANSFORM_LIST** list)
{
    if (!Alloc_Transform_List(list, count))
        return 0;
    KVQ_TRANSFORM_LIST* l = *list;
    for (int i = 0; i < l->count; ++i)
        l->items[i] = KVQ_TRANSFORM();
    if (!joint || !bars)
        return 1;
    for (int i = 0; i < l->count; ++i) {
        if (!is_bar(bars[i]))
            continue;
        const bool second = frame_choices && frame_choices[i] == 1;
        Transform_Bar_Forces(second ? &joint->frame2 : &joint->frame1, bars[i], &l->items[i]);
    }
    return 1;
}

int Transform_Point_Pair(const KVQ_TRANSFORM* transform, const double* force_in, const double* moment_in,
                         double* force_out, double* moment_out)
{
    if (!transform)
        return 0;
    // out_j = sum_k in_k T[k][j]: the rows of T are the member's axes in the
    // reference axes, so a vector in member axes comes out in reference axes.
    auto apply = [](const double m[3][3], const double* in, double* out) {
        if (!out)
            return;
        for (int j = 0; j < 3; ++j) {
            out[j] = 0.0;
            if (in)
                for (int k = 0; k < 3; ++k)
                    out[j] += in[k] * m[k][j];
        }
    };
    apply(transform->t, force_in, force_out);
    apply(transform->tm, moment_in, moment_out);
    return 1;
}

int Transform_Points(const KVQ_TRANSFORM_LIST* list, const double* in, double* out)
{
    if (!list)
        return 0;
    if (!out)
        return 1;
    for (int i = 0; i < list->count; ++i) {
        const double* pair_in = in ? in + 6 * i : nullptr;
        Transform_Point_Pair(&list->items[i], pair_in, pair_in ? pair_in + 3 : nullptr, out + 6 * i,
                             out + 6 * i + 3);
    }
    return 1;
}

int Joint_Frames_Of_Two_Bars(const KVQ_OBJECT* a, const KVQ_OBJECT* b, KVQ_JOINT* joint)
{
    if (!joint)
        return 0;
    joint->frame1 = KVQ_FRAME();
    joint->frame2 = KVQ_FRAME();
    for (double& v : joint->value)
        v = 0.0;
    if (!is_bar(a) || !is_bar(b))
        return 0;

    KVQ_FRAME fa, fb;
    NUVExport_Bar_Frame(a, &fa, KVQ_ROTATION_NONE, 1);
    NUVExport_Bar_Frame(b, &fb, KVQ_ROTATION_NONE, 1);
    const Vec oa = vec(fa.origin), ua = row(fa, 0);
    const Vec ob = vec(fb.origin), ub = row(fb, 0), vb = row(fb, 1);
    const double ga = NUVExport_Object_Double(a, KVQ_TYPE_BAR, 14);
    const double la = NUVExport_Object_Double(a, KVQ_TYPE_BAR, 15);
    const double gb = NUVExport_Object_Double(b, KVQ_TYPE_BAR, 14);
    const double lb = NUVExport_Object_Double(b, KVQ_TYPE_BAR, 15);

    put(joint->frame2.origin, oa);
    put(joint->frame1.origin, ob);
    Vec r0 = ub;
    const Vec n = cross(ua, ub);
    Vec r1 = length(n) >= 1e-5 ? (1.0 / length(n)) * n : vb;
    Vec r2 = cross(r0, r1);

    // X: where A's axis meets the plane of B's axis and r1.
    const double along = dot(r2, ua);
    const double s_a = std::fabs(along) < 1e-5 ? 0.0 : (dot(r2, ob) - dot(r2, oa)) / along;
    const Vec x = oa + s_a * ua;
    const Vec foot = ob + dot(ub, x - ob) * ub;
    put(joint->foot, foot);

    // Frame 1's x axis points along B towards the crossing; inside the
    // tolerance the control point's place along B decides.
    const double tb = lb * 1e-5;
    const double d1 = dot(ub, ob - x);
    if (d1 > -tb && (d1 > tb || gb < 1e-5)) {
        r0 = -1.0 * r0;
        r1 = -1.0 * r1;
    }
    // Its z axis points towards A's control point.
    const double ta = la * 1e-5;
    const double d2 = dot(r2, oa - ob);
    if (d2 < ta && (d2 < -ta || ga > 0.99999)) {
        r1 = -1.0 * r1;
        r2 = -1.0 * r2;
    }
    set_row(joint->frame1, 0, r0);
    set_row(joint->frame1, 1, r1);
    set_row(joint->frame1, 2, r2);

    const double sigma = dot(r2, ua) < 0.0 ? -1.0 : 1.0;
    joint->value[0] = dot(r0, ob - x);
    joint->value[1] = 0.0;
    joint->value[2] = dot(r0, oa - x);
    joint->value[3] = dot(r2, oa - ob);
    joint->value[4] = dot(r1, oa - foot);
    joint->value[5] = std::atan2(sigma * dot(r0, ua), sigma * dot(r2, ua));

    const Vec a0 = dot(r2, ua) < 0.0 ? -1.0 * ua : ua;
    set_row(joint->frame2, 0, a0);
    set_row(joint->frame2, 1, r1);
    set_row(joint->frame2, 2, cross(a0, r1));
    return 1;
}

double Vector_Angle(const double* a, const double* b)
{
    const Vec x{1.0, 0.0, 0.0};
    const Vec va = a ? vec(a) : x;
    const Vec vb = b ? vec(b) : x;
    const double s = length(cross(va, vb));
    const double c = dot(va, vb);
    if (s == 0.0 && c == 0.0)
        return 0.0;
    return std::atan2(s, c);
}

double Angle_In_Plane(const KVQ_FRAME* frame, const double* direction)
{
    const KVQ_FRAME f = frame ? *frame : KVQ_FRAME();
    const Vec d = direction ? vec(direction) : Vec{1.0, 0.0, 0.0};
    const double y = -dot(d, row(f, 2));
    const double x = dot(d, row(f, 0));
    if (x == 0.0 && y == 0.0)
        return 0.0;
    return std::atan2(y, x);
}
