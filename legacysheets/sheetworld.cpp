#include "legacysheets/sheetworld.h"

#include "legacysheets/pxgrafik.h"
#include "legacysheets/sheet.h"
#include "legacysheets/sheettext.h"
#include "outputlist/geometry/geom.h"
#include "platform/screen.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr double PI = 3.14159265358979323846;

struct WORLD_STATE {
    double x0 = 0.0, y0 = 0.0, a = 0.0, s = 1.0;
    int lines = 1;
    double base = 10.0, step = 20.0;
    bool colours_set = false;
    int colours[3] = {0, 0, 0};
    int dark[3] = {0, 0, 0};
};

WORLD_STATE& W()
{
    static WORLD_STATE state;
    return state;
}

// The points of one filled polygon, in pixels, with the corner its draw
// item starts at.
struct FILLED_POLYGON {
    int sheet = -1;
    int colour = 0;
    int left = 0, top = 0;
    std::vector<int> xs, ys;
};

std::vector<std::unique_ptr<FILLED_POLYGON>>& Polygons()
{
    static std::vector<std::unique_ptr<FILLED_POLYGON>> list;
    return list;
}

int Clamp(long long v)
{
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, v)));
}

void Paint_Polygon(int x1, int y1, int x2, int y2, void* user)
{
    (void)x2;
    (void)y2;
    const FILLED_POLYGON* p = static_cast<const FILLED_POLYGON*>(user);
    if (!p || p->xs.size() < 3)
        return;
    const long long dx = static_cast<long long>(x1) - p->left, dy = static_cast<long long>(y1) - p->top;
    std::vector<int> xs(p->xs.size()), ys(p->ys.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        xs[i] = Clamp(p->xs[i] + dx);
        ys[i] = Clamp(p->ys[i] + dy);
    }
    const int saved = pxQFgc();
    pxFgc(p->colour);
    pxFill(static_cast<int>(xs.size()), xs.data(), ys.data());
    pxFgc(saved);
}

bool Still_Drawn(const FILLED_POLYGON* p)
{
    const SHEET_SLOT* slot = Sheet_Slot(p->sheet);
    if (!slot)
        return false;
    for (const SHEET_ITEM* item = slot->first; item; item = item->next)
        if (item->kind == SHEET_ITEM_DRAW && item->draw == Paint_Polygon && item->user == p)
            return true;
    return false;
}

// Frees the point sets whose draw items are gone (the page was cleared or
// closed).
void Collect_Polygons()
{
    auto& list = Polygons();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const std::unique_ptr<FILLED_POLYGON>& p) { return !Still_Drawn(p.get()); }),
               list.end());
}

void To_Pixels(double x, double y, int* px, int* py)
{
    World_To_Pixel(&x, &y);
    *px = Px_Round(x);
    *py = Px_Round(y);
}

void Ensure_Colours()
{
    WORLD_STATE& w = W();
    if (w.colours_set)
        return;
    Init_Level_Colours();
}

int Level_Index(double value)
{
    const WORLD_STATE& w = W();
    if (value >= w.base + 2.0 * w.step)
        return 2;
    if (value >= w.base + w.step)
        return 1;
    return 0;
}

} // namespace

void Set_World_Transform(double x0, double y0, double a, double s)
{
    WORLD_STATE& w = W();
    w.x0 = x0;
    w.y0 = y0;
    w.a = a;
    w.s = s;
}

double World_Scale()
{
    return W().s;
}

void World_To_Pixel(double* x, double* y)
{
    if (!x || !y)
        return;
    const WORLD_STATE& w = W();
    const double X = w.s * *x - w.x0, Y = w.s * *y - w.y0;
    const double c = std::cos(w.a), s = std::sin(w.a);
    *x = c * X + s * Y;
    *y = -s * X + c * Y;
}

void Pixel_To_World(double* x, double* y)
{
    if (!x || !y)
        return;
    const WORLD_STATE& w = W();
    const double c = std::cos(w.a), s = std::sin(w.a);
    const double X = *x, Y = *y;
    *x = (X * c - Y * s + w.x0) / w.s;
    *y = (X * s + Y * c + w.y0) / w.s;
}

double World_Pixel_Distance(double x1, double y1, double x2, double y2)
{
    World_To_Pixel(&x1, &y1);
    World_To_Pixel(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Set_World_Lines(int flag)
{
    W().lines = flag;
}

void Sheet_World_Line(double x1, double y1, double x2, double y2)
{
    if (W().lines != 1 || Current_Text_Sheet() < 0)
        return;
    int X1, Y1, X2, Y2;
    To_Pixels(x1, y1, &X1, &Y1);
    To_Pixels(x2, y2, &X2, &Y2);
    Sheet_Add_Line(Current_Text_Sheet(), X1, Y1, X2, Y2, Get_Text_Color());
}

void Sheet_Draw_Rect(double x1, double y1, double x2, double y2)
{
    Sheet_World_Line(x1, y1, x2, y1);
    Sheet_World_Line(x2, y1, x2, y2);
    Sheet_World_Line(x2, y2, x1, y2);
    Sheet_World_Line(x1, y2, x1, y1);
}

void Sheet_Fill_World_Rect(double x1, double y1, double x2, double y2)
{
    if (Current_Text_Sheet() < 0)
        return;
    int X1, Y1, X2, Y2;
    To_Pixels(x1, y1, &X1, &Y1);
    To_Pixels(x2, y2, &X2, &Y2);
    Sheet_Add_Area(Current_Text_Sheet(), X1, Y1, X2, Y2, Get_Text_Background());
}

void Sheet_World_Circle(double xc, double yc, double r)
{
    for (int k = 0; k < 72; ++k) {
        const double a = k * 5.0 * PI / 180.0, b = ((k + 1) % 72) * 5.0 * PI / 180.0;
        Sheet_World_Line(xc + r * std::cos(a), yc + r * std::sin(a), xc + r * std::cos(b), yc + r * std::sin(b));
    }
}

void Sheet_World_Arc(double xc, double yc, double r, double a1, double a2)
{
    const double step = 5.0 * PI / 180.0;
    double px = 0.0, py = 0.0;
    for (int k = 0; k < 73; ++k) {
        const double t = a1 + k * step;
        if (!(t < a2))
            break;
        const double x = xc + r * std::cos(t), y = yc + r * std::sin(t);
        if (k > 0)
            Sheet_World_Line(px, py, x, y);
        px = x;
        py = y;
    }
}

void Sheet_World_Polygon(int n, const double* xs, const double* ys)
{
    if (n < 2 || !xs || !ys)
        return;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        Sheet_World_Line(xs[i], ys[i], xs[j], ys[j]);
    }
}

void Sheet_Fill_World_Circle(double xc, double yc, double r)
{
    const double step = r < 10.0 ? PI / 32.0 : (r < 100.0 ? PI / 64.0 : PI / 128.0);
    for (int k = 0; k * step < PI / 2.0 && k < 64; ++k) {
        const double t = k * step;
        Sheet_Fill_World_Rect(xc + r * std::sin(t), yc + r * std::cos(t), xc - r * std::sin(t), yc - r * std::cos(t));
    }
}

void Sheet_Fill_World_Polygon(int n, const double* xs, const double* ys)
{
    Collect_Polygons();
    const int sheet = Current_Text_Sheet();
    if (sheet < 0 || !Sheet_Slot(sheet) || n < 1 || !xs || !ys)
        return;
    auto p = std::make_unique<FILLED_POLYGON>();
    p->sheet = sheet;
    p->colour = Get_Text_Background();
    p->xs.resize(static_cast<size_t>(n));
    p->ys.resize(static_cast<size_t>(n));
    int right = INT_MIN, bottom = INT_MIN;
    p->left = INT_MAX;
    p->top = INT_MAX;
    for (int i = 0; i < n; ++i) {
        int X, Y;
        To_Pixels(xs[i], ys[i], &X, &Y);
        p->xs[static_cast<size_t>(i)] = X;
        p->ys[static_cast<size_t>(i)] = Y;
        p->left = std::min(p->left, X);
        p->top = std::min(p->top, Y);
        right = std::max(right, X);
        bottom = std::max(bottom, Y);
    }
    Sheet_Add_Draw_Item(sheet, p->left, p->top, right, bottom, p.get(), Paint_Polygon);
    Polygons().push_back(std::move(p));
}

int Sheet_World_Polygon_Buffers()
{
    Collect_Polygons();
    return static_cast<int>(Polygons().size());
}

void Sheet_World_Dimension(int type, double x1, double y1, double x2, double y2, double e)
{
    const WORLD_STATE& w = W();
    // Pixel coordinates of the type into world units, coordinate by
    // coordinate.
    auto world_x = [&](double v) { return (v + w.x0) / w.s; };
    auto world_y = [&](double v) { return (v + w.y0) / w.s; };
    if (type == 1 || type == 3) {
        x1 = world_x(x1);
        x2 = world_x(x2);
    }
    if (type == 0 || type == 3) {
        y1 = world_y(y1);
        y2 = world_y(y2);
    }
    const double d = 5.0 / w.s, el = e / w.s;
    const double m = Line_Direction_Angle(x1, y1, x2, y2);
    double p[2] = {x1, x2}, q[2] = {y1, y2};
    Transform_Points_To_Local(p, q, 2, 0.0, 0.0, m, 1.0);
    const double k = p[1] >= p[0] ? 1.0 : -1.0;
    double xs[6] = {p[0], p[0], p[1], p[1], p[0] - k * d, p[1] + k * d};
    double ys[6] = {q[0] - d, q[0] + el, q[1] - d, q[1] + el, q[0], q[0]};
    Transform_Points_To_Local(xs, ys, 6, 0.0, 0.0, -m, 1.0);
    Sheet_World_Line(xs[0], ys[0], xs[1], ys[1]);
    Sheet_World_Line(xs[2], ys[2], xs[3], ys[3]);
    Sheet_World_Line(xs[4], ys[4], xs[5], ys[5]);
}

int Put_Underlined_Label(int x, int y, const char* text, const int* enable)
{
    if (Current_Text_Sheet() < 0)
        return 0;
    const int w = Text_Width_With_Font(text, Get_Text_Font());
    Sheet_World_Line(x - 2, y + 3, x + w + 2, y + 3);
    Put_Text_Label(x, y, text, enable);
    return w + 4;
}

int Put_Boxed_Label(int x, int y, const char* text, const int* enable)
{
    if (Current_Text_Sheet() < 0)
        return 0;
    const int w = Text_Width_With_Font(text, Get_Text_Font());
    Sheet_Fill_World_Rect(x - 3, y + 5, x + w + 3, y - 12);
    Put_Text_Label(x, y, text, enable);
    return w + 6;
}

int Put_Boxed_Bold_Label(int x, int y, const char* text, const int* enable)
{
    if (Current_Text_Sheet() < 0)
        return 0;
    const int w = Text_Width_With_Font(text, Get_Text_Font() | LABEL_SOFT_BOLD);
    Sheet_Fill_World_Rect(x - 3, y + 5, x + w + 3, y - 12);
    return Put_Bold_Text_Label(x, y, text, enable) + 6;
}

void Reset_Level_Thresholds()
{
    W().base = 10.0;
    W().step = 20.0;
}

void Set_Level_Base(double base)
{
    W().base = base;
}

void Set_Level_Step(double step)
{
    W().step = step;
}

double Level_Threshold(int k)
{
    return k * W().step + W().base;
}

void Init_Level_Colours()
{
    WORLD_STATE& w = W();
    w.colours[0] = Nearest_RGB_Color(0, 0, 0);
    w.colours[1] = Nearest_RGB_Color(132, 97, 66);
    w.colours[2] = Nearest_RGB_Color(64, 128, 192);
    w.dark[0] = Nearest_RGB_Color(0, 0, 0);
    w.dark[1] = Nearest_RGB_Color(100, 72, 49);
    w.dark[2] = Nearest_RGB_Color(0, 0, 150);
    w.colours_set = true;
}

void Set_Level_Colour(int index, int colour)
{
    Ensure_Colours();
    W().colours[std::max(0, std::min(index, 2))] = colour;
}

void Set_Level_Colour_Dark(int index, int colour)
{
    Ensure_Colours();
    W().dark[std::max(0, std::min(index, 2))] = colour;
}

int Level_Colour(double value)
{
    Ensure_Colours();
    return W().colours[Level_Index(value)];
}

int Level_Colour_Dark(double value)
{
    Ensure_Colours();
    return W().dark[Level_Index(value)];
}

void Reset_Sheet_World()
{
    W() = WORLD_STATE();
    Polygons().clear();
}
