#include "legacysheets/sprites.h"

#include "legacysheets/pxgrafik.h"
#include "platform/screen.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

#include "legacysheets/sprite_rows.inc"

constexpr int WOOD_RAMP = 120;

// A light wood: red 236 ... 244, green 197 ... 211, blue 142 ... 171.
const int WOOD_RED[WOOD_RAMP] = {
    240, 241, 242, 244, 243, 242, 242, 241, 241, 241, 241, 241, 241, 242, 241,
    240, 239, 238, 237, 236, 237, 236, 236, 237, 238, 238, 239, 240, 239, 239,
    239, 238, 238, 239, 241, 240, 242, 243, 244, 244, 244, 244, 243, 243, 242,
    241, 241, 241, 242, 242, 242, 242, 242, 241, 240, 240, 238, 237, 236, 236,
    236, 236, 238, 238, 238, 239, 239, 239, 238, 238, 238, 238, 238, 239, 240,
    241, 242, 243, 244, 244, 244, 243, 242, 242, 241, 241, 241, 242, 242, 242,
    244, 242, 241, 240, 239, 238, 237, 237, 236, 236, 237, 237, 238, 238, 239,
    238, 238, 238, 237, 237, 237, 238, 239, 240, 241, 242, 243, 243, 244, 243,
};
const int WOOD_GREEN[WOOD_RAMP] = {
    207, 207, 206, 209, 208, 206, 206, 204, 203, 203, 204, 204, 204, 204, 203,
    202, 201, 199, 198, 197, 197, 197, 198, 199, 201, 203, 204, 204, 204, 204,
    204, 203, 203, 204, 205, 206, 208, 210, 211, 211, 211, 211, 209, 208, 206,
    205, 204, 204, 204, 205, 205, 205, 205, 204, 203, 201, 199, 198, 197, 197,
    197, 198, 199, 201, 202, 203, 203, 203, 203, 203, 202, 203, 203, 205, 206,
    208, 210, 211, 211, 211, 210, 209, 208, 206, 206, 205, 205, 205, 206, 206,
    211, 206, 204, 203, 201, 199, 198, 197, 197, 197, 198, 200, 201, 202, 203,
    203, 202, 202, 201, 201, 202, 203, 204, 206, 208, 209, 210, 211, 211, 210,
};
const int WOOD_BLUE[WOOD_RAMP] = {
    164, 161, 158, 165, 163, 158, 156, 154, 152, 153, 153, 155, 154, 155, 154,
    151, 150, 146, 145, 142, 143, 144, 146, 150, 153, 157, 158, 161, 161, 160,
    160, 158, 159, 159, 161, 164, 166, 170, 171, 171, 171, 170, 167, 162, 160,
    156, 155, 154, 155, 156, 156, 157, 155, 155, 151, 149, 146, 143, 143, 142,
    142, 147, 150, 153, 155, 158, 158, 158, 158, 158, 156, 156, 159, 160, 163,
    167, 170, 171, 171, 171, 169, 166, 164, 161, 157, 156, 157, 156, 157, 159,
    171, 158, 155, 153, 149, 145, 144, 142, 143, 143, 147, 149, 152, 155, 156,
    157, 156, 156, 154, 154, 156, 157, 160, 163, 167, 169, 171, 171, 171, 169,
};

struct WOOD_RAMP_STATE {
    int index = 0;
    int step = 1;
    int length = WOOD_RAMP;
    int average[3] = {0, 0, 0};
};

WOOD_RAMP_STATE& Ramp()
{
    static WOOD_RAMP_STATE state;
    return state;
}

void Reset_Ramp()
{
    WOOD_RAMP_STATE& r = Ramp();
    r.index = 0;
    r.step = 1;
    r.length = WOOD_RAMP;
    long sum[3] = {0, 0, 0};
    for (int i = 0; i < WOOD_RAMP; ++i) {
        sum[0] += WOOD_RED[i];
        sum[1] += WOOD_GREEN[i];
        sum[2] += WOOD_BLUE[i];
    }
    for (int k = 0; k < 3; ++k)
        r.average[k] = static_cast<int>(sum[k] / WOOD_RAMP);
}

int Next_Ramp_Colour()
{
    WOOD_RAMP_STATE& r = Ramp();
    const int colour = Nearest_RGB_Color(WOOD_RED[r.index], WOOD_GREEN[r.index], WOOD_BLUE[r.index]);
    r.index += r.step;
    if (r.index < 0) {
        r.index = 0;
        r.step = 1;
    } else if (r.index >= r.length) {
        r.index = r.length - 1;
        r.step = -1;
    }
    return colour;
}

// Whole pixels of a converted value (truncated); values that are no
// number or lie outside the int range give the int minimum.
int Truncate(double v)
{
    if (!(v == v) || v <= static_cast<double>(INT_MIN) - 1.0 || v >= static_cast<double>(INT_MAX) + 1.0)
        return INT_MIN;
    return static_cast<int>(v);
}

int Clamp_Int(long long v)
{
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, v)));
}

void Draw_Row(int sheet, int index, int x, int y)
{
    const SPRITE_ROW* r = Sprite_Row(sheet, index);
    if (!r)
        return;
    const long long dx = static_cast<long long>(x) - r->hx, dy = static_cast<long long>(y) - r->hy;
    const int transparent_green = (sheet == SPRITE_NAIL || sheet == SPRITE_WOOD_SCREW) ? 128 : 130;
    pxDrawPartialTransparentDIB(Sprite_Sheet_File(sheet), r->x1, r->y1, r->x2, r->y2, Clamp_Int(r->x1 + dx),
                                Clamp_Int(r->y1 + dy), Clamp_Int(r->x2 + dx), Clamp_Int(r->y2 + dy), 201, -1, 0,
                                transparent_green, 0);
}

void Outline_Lines(int n, const int* xs, const int* ys)
{
    for (int i = 0; i < n; ++i) {
        const int p = i == 0 ? n - 1 : i - 1;
        pxLine(xs[p], ys[p], xs[i], ys[i]);
    }
}

} // namespace

const char* Sprite_Sheet_File(int sheet)
{
    switch (sheet) {
    case SPRITE_NAIL: return "Nagel_in_Pixel.bmp";
    case SPRITE_WOOD_SCREW: return "KS-Schrauben_in_Pixel.bmp";
    case SPRITE_M_SCREW_0:
    case SPRITE_M_SCREW_1: return "M-Schrauben_in_Pixel.bmp";
    case SPRITE_WASHER: return "Unterlegscheiben_in_Pixel.bmp";
    default: return "";
    }
}

int Sprite_Row_Count(int sheet)
{
    switch (sheet) {
    case SPRITE_NAIL: return 18;
    case SPRITE_WOOD_SCREW: return 28;
    case SPRITE_M_SCREW_0:
    case SPRITE_M_SCREW_1: return 33;
    case SPRITE_WASHER: return 32;
    default: return 0;
    }
}

const SPRITE_ROW* Sprite_Row(int sheet, int index)
{
    if (index < 0 || index >= Sprite_Row_Count(sheet))
        return nullptr;
    switch (sheet) {
    case SPRITE_NAIL: return &NAIL_ROWS[index];
    case SPRITE_WOOD_SCREW: return &WOOD_SCREW_ROWS[index];
    case SPRITE_M_SCREW_0: return &M_SCREW_ROWS_0[index];
    case SPRITE_M_SCREW_1: return &M_SCREW_ROWS_1[index];
    case SPRITE_WASHER: return &WASHER_ROWS[index];
    default: return nullptr;
    }
}

int Sprite_Row_Index(int sheet, int s)
{
    switch (sheet) {
    case SPRITE_NAIL:
        return std::min(19, std::max(2, s)) - 2;
    case SPRITE_WOOD_SCREW: {
        int e = std::min(60, std::max(6, s));
        if (e % 2)
            ++e;
        return std::min(60, e) / 2 - 3;
    }
    case SPRITE_M_SCREW_0:
    case SPRITE_M_SCREW_1: {
        if (s <= 56)
            return std::max(0, (std::max(7, s) + 1) / 2 - 4);
        int e = std::min(s, 88);
        const int rest = e % 4;
        if (rest == 1)
            e -= 1;
        else if (rest > 1)
            e += 4 - rest;
        return (e - 56) / 4 + 24;
    }
    case SPRITE_WASHER: {
        const int k = (std::max(5, std::min(s, 1000)) + 5) / 10;
        return std::min(k, 32) - 1;
    }
    default:
        return -1;
    }
}

void Draw_Nail_Sprite(int x, int y, int s)
{
    Draw_Row(SPRITE_NAIL, Sprite_Row_Index(SPRITE_NAIL, s), x, y);
}

void Draw_KS_Screw_Sprite(int x, int y, int s)
{
    if (s < 5)
        Draw_Nail_Sprite(x, y, s);
    else
        Draw_Row(SPRITE_WOOD_SCREW, Sprite_Row_Index(SPRITE_WOOD_SCREW, s), x, y);
}

void Draw_M_Screw_Sprite(int x, int y, int s, int set)
{
    const int sheet = set ? SPRITE_M_SCREW_1 : SPRITE_M_SCREW_0;
    if (s < 7)
        Draw_Nail_Sprite(x, y, s);
    else
        Draw_Row(sheet, Sprite_Row_Index(sheet, s), x, y);
}

void Draw_Washer_Sprite(int x, int y, int s)
{
    if (s < 5)
        Draw_Nail_Sprite(x, y, s);
    else
        Draw_Row(SPRITE_WASHER, Sprite_Row_Index(SPRITE_WASHER, s), x, y);
}

int Size_Class(double v)
{
    if (v < 55.1)
        return 1;
    if (v < 70.1)
        return 2;
    if (v < 85.1)
        return 3;
    if (v < 100.1)
        return 4;
    return 5;
}

void Draw_Fastener_Head(int x, int y, int s, int round, int quarters, double angle)
{
    const double r = s / 2.0;
    std::vector<double> ox, oy, mx, my;
    if (round == 0) {
        ox = {r, -r, -r, r};
        oy = {-r, -r, r, r};
        switch (quarters) {
        case 1: mx = {r, 0, 0, r}; my = {-r, -r, 0, 0}; break;
        case 2: mx = {r, 0, 0, r}; my = {-r, -r, r, r}; break;
        case 3: mx = {r, 0, 0, -r, -r, 0, 0, r}; my = {-r, -r, 0, 0, r, r, 0, 0}; break;
        case 4: mx = {r, 0, 0, -r, -r, r}; my = {-r, -r, 0, 0, r, r}; break;
        default: break;
        }
    } else {
        // From (0, -r) towards (r, 0): counter-clockwise in the
        // mathematical sense of the numbers (the surface's y runs down).
        for (int k = 0; k < 60; ++k) {
            const double t = k * 6.0 * 3.14159265358979323846 / 180.0;
            ox.push_back(r * std::sin(t));
            oy.push_back(-r * std::cos(t));
        }
        auto take = [&](int from, int to) {
            for (int k = from; k <= to; ++k) {
                mx.push_back(ox[static_cast<size_t>(k)]);
                my.push_back(oy[static_cast<size_t>(k)]);
            }
        };
        auto centre = [&]() {
            mx.push_back(0.0);
            my.push_back(0.0);
        };
        switch (quarters) {
        case 1: take(0, 15); centre(); break;
        case 2: take(0, 30); break;
        case 3: take(0, 15); centre(); take(30, 45); centre(); break;
        case 4: take(0, 45); centre(); break;
        default: break;
        }
    }
    const double c = std::cos(angle), sn = std::sin(angle);
    auto to_pixels = [&](const std::vector<double>& xs, const std::vector<double>& ys, std::vector<int>& px,
                         std::vector<int>& py) {
        for (size_t i = 0; i < xs.size(); ++i) {
            double u = xs[i], v = ys[i];
            if (angle != 0.0) {
                const double tu = u * c - v * sn;
                v = v * c + u * sn;
                u = tu;
            }
            px.push_back(Clamp_Int(static_cast<long long>(Truncate(u + 0.5)) + x));
            py.push_back(Clamp_Int(static_cast<long long>(Truncate(v + 0.5)) + y));
        }
    };
    std::vector<int> opx, opy, mpx, mpy;
    to_pixels(ox, oy, opx, opy);
    to_pixels(mx, my, mpx, mpy);
    const int n = static_cast<int>(opx.size());
    pxFgc(Nearest_RGB_Color(253, 248, 232));
    pxFill(n, opx.data(), opy.data());
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    Outline_Lines(n, opx.data(), opy.data());
    pxFgc(Nearest_RGB_Color(67, 55, 44));
    pxFill(static_cast<int>(mpx.size()), mpx.data(), mpy.data());
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    const double h = 1.2 * r;
    pxLine(Truncate(x + h * sn + 0.5), Truncate(y - h * c + 0.5), Truncate(x - h * sn + 0.5),
           Truncate(y + h * c + 0.5));
    pxLine(Truncate(x - h * c + 0.5), Truncate(y - h * sn + 0.5), Truncate(x + h * c + 0.5),
           Truncate(y + h * sn + 0.5));
}

int Wood_Level_Crossings(int n, const double* u, const double* v, double w, std::vector<double>* out)
{
    if (out)
        out->clear();
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const int a = i == 0 ? n - 1 : i - 1;
        const double va = v[a], vb = v[i];
        if ((va < w && w < vb) || (vb < w && w < va)) {
            ++count;
            if (out)
                out->push_back(u[a] + (w - va) * (u[i] - u[a]) / (vb - va));
        }
    }
    return count;
}

void Draw_Wood_Polygon(int n, const int* xs, const int* ys, double angle)
{
    if (n < 1 || !xs || !ys)
        return;
    Reset_Ramp();
    const WOOD_RAMP_STATE& ramp = Ramp();
    pxFgc(Nearest_RGB_Color(ramp.average[0], ramp.average[1], ramp.average[2]));
    pxFill(n, xs, ys);

    // Grain: lines across the polygon at every pixel level along the grain.
    const double c = std::cos(angle), s = std::sin(angle);
    std::vector<double> u(static_cast<size_t>(n)), v(static_cast<size_t>(n));
    double vmin = 0.0, vmax = 0.0;
    for (int i = 0; i < n; ++i) {
        u[static_cast<size_t>(i)] = c * xs[i] + s * ys[i];
        v[static_cast<size_t>(i)] = c * ys[i] - s * xs[i];
        if (i == 0 || v[static_cast<size_t>(i)] < vmin)
            vmin = v[static_cast<size_t>(i)];
        if (i == 0 || v[static_cast<size_t>(i)] > vmax)
            vmax = v[static_cast<size_t>(i)];
    }
    // A polygon far larger than any screen (a point converted from outside
    // the int range) draws only the levels that cross the view, so the loop
    // stays bounded; polygons of a sane size keep every level and so the
    // ramp's colour sequence.
    double first = vmin + 0.5, last = vmax + 0.5;
    if (last - first > 10000.0) {
        int l, t, r, b;
        pxQVwp(&l, &t, &r, &b);
        const double cx[4] = {double(l), double(r), double(l), double(r)};
        const double cy[4] = {double(t), double(t), double(b), double(b)};
        double lo = 0.0, hi = 0.0;
        for (int k = 0; k < 4; ++k) {
            const double vk = c * cy[k] - s * cx[k];
            lo = k == 0 ? vk : std::min(lo, vk);
            hi = k == 0 ? vk : std::max(hi, vk);
        }
        if (first < lo - 1.0)
            first += std::floor(lo - 1.0 - first);
        last = std::min(last, hi + 1.0);
    }
    std::vector<double> cross;
    for (double w = first; w < last; w += 1.0) {
        if (Wood_Level_Crossings(n, u.data(), v.data(), w, &cross) % 2)
            continue;
        std::sort(cross.begin(), cross.end());
        for (size_t k = 0; k + 1 < cross.size(); k += 2) {
            pxFgc(Next_Ramp_Colour());
            const double u1 = cross[k], u2 = cross[k + 1];
            pxLine(Truncate(u1 * c - w * s), Truncate(u1 * s + w * c), Truncate(u2 * c - w * s),
                   Truncate(u2 * s + w * c));
        }
    }

    // Bevel on the edges that face the light.
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    for (int i = 0; i < n; ++i) {
        const int p = i == 0 ? n - 1 : i - 1;
        const double dy = static_cast<double>(ys[p]) - ys[i], dx = static_cast<double>(xs[i]) - xs[p];
        const double l2 = dy * dy + dx * dx;
        if (!(l2 > 36.0))
            continue;
        const double t = -0.70710678 * (dy + dx) / std::sqrt(l2);
        const int extra = t > 0.8 ? 3 : (t > 0.5 ? 2 : (t > 0.1 ? 1 : 0));
        for (int k = 1; k <= extra; ++k) {
            if (dy < dx)
                pxLine(xs[p] + k, ys[p], xs[i] + k, ys[i]);
            else
                pxLine(xs[p], ys[p] + k, xs[i], ys[i] + k);
        }
    }
    // Shadow on the edges turned away.
    pxFgc(Nearest_RGB_Color(177, 133, 73));
    for (int i = 0; i < n; ++i) {
        const int p = i == 0 ? n - 1 : i - 1;
        const double dy = static_cast<double>(ys[p]) - ys[i], dx = static_cast<double>(xs[i]) - xs[p];
        const double l2 = dy * dy + dx * dx;
        if (!(l2 > 36.0) || !((dy + dx) / std::sqrt(l2) > 0.565685425898476))
            continue;
        if (dy > dx)
            pxLine(xs[p] - 1, ys[p], xs[i] - 1, ys[i]);
        else
            pxLine(xs[p], ys[p] - 1, xs[i], ys[i] - 1);
    }
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    Outline_Lines(n, xs, ys);
}

// ---------------------------------------------------------------------------
// World forms.

namespace {

void World_Point(double x, double y, double s, int* px, int* py, int* ps)
{
    Px_World_To_Pixel(&x, &y);
    Px_World_To_Pixel(&s, nullptr);
    *px = Truncate(x);
    *py = Truncate(y);
    *ps = Truncate(s);
}

} // namespace

void Draw_Nail_Sprite_World(double x, double y, double s)
{
    int X, Y, S;
    World_Point(x, y, s, &X, &Y, &S);
    Draw_Nail_Sprite(X, Y, S);
}

void Draw_KS_Screw_Sprite_World(double x, double y, double s)
{
    int X, Y, S;
    World_Point(x, y, s, &X, &Y, &S);
    Draw_KS_Screw_Sprite(X, Y, S);
}

void Draw_M_Screw_Sprite_World(double x, double y, double s, int set)
{
    int X, Y, S;
    World_Point(x, y, s, &X, &Y, &S);
    Draw_M_Screw_Sprite(X, Y, S, set);
}

void Draw_Washer_Sprite_World(double x, double y, double s)
{
    int X, Y, S;
    World_Point(x, y, s, &X, &Y, &S);
    Draw_Washer_Sprite(X, Y, S);
}

void Draw_Fastener_Head_World(double x, double y, double s, int round, int quarters, double angle)
{
    int X, Y, S;
    World_Point(x, y, s, &X, &Y, &S);
    Draw_Fastener_Head(X, Y, S, round, quarters, angle);
}

void Draw_Wood_Polygon_World(int n, const double* xs, const double* ys, double angle)
{
    if (n < 1 || !xs || !ys)
        return;
    n = std::min(n, 500);
    std::vector<int> px(static_cast<size_t>(n)), py(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        double x = xs[i], y = ys[i];
        Px_World_To_Pixel(&x, &y);
        px[static_cast<size_t>(i)] = Truncate(x);
        py[static_cast<size_t>(i)] = Truncate(y);
    }
    Draw_Wood_Polygon(n, px.data(), py.data(), angle);
}
