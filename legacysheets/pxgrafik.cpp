#include "legacysheets/pxgrafik.h"

#include "core/numhelp.h"
#include "outputlist/geometry/geom.h"
#include "outputlist/iulxplot.h"
#include "platform/screen.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct PX_STATE {
    double x0 = 0.0, y0 = 0.0;
    double angle = 0.0;
    double sx = 1.0, sy = 1.0;
    int line_width = 1;
    int line_style = 0;
};

PX_STATE& S()
{
    static PX_STATE state;
    return state;
}

constexpr double PI = 3.14159265358979323846;
constexpr int FONT_BOLD = 0x10000;
// Centred on its point in both directions.
constexpr int DIMENSION_TEXT_CODE = 210;

void To_Pixel(double x, double y, int* px, int* py)
{
    Px_World_To_Pixel(&x, &y);
    *px = Px_Round(x);
    *py = Px_Round(y);
}

// The thick-line rule on pixel end points.
void Pixel_Line(int x1, int y1, int x2, int y2)
{
    const int w = S().line_width;
    if (w <= 0)
        return;
    if (w == 1) {
        pxLine(x1, y1, x2, y2);
        return;
    }
    if ((w == 2 || w == 3) && S().line_style != 0) {
        // Signed differences: a line running to the left counts as steep.
        const bool offset_y = static_cast<long long>(x2) - x1 > static_cast<long long>(y2) - y1;
        for (int k = 1; k >= 2 - w; --k) {
            pxSLn(S().line_style);
            if (offset_y)
                pxLine(x1, y1 + k, x2, y2 + k);
            else
                pxLine(x1 + k, y1, x2 + k, y2);
        }
        return;
    }
    pxTkLn(x1, y1, x2, y2, w);
}

// The environment's fill pattern from 16 rows of 16 bits: rows 0 ... 7,
// their low 8 bits.
void Set_Pattern(const unsigned short* words)
{
    unsigned char rows[8];
    for (int i = 0; i < 8; ++i)
        rows[i] = static_cast<unsigned char>(words[i] & 0xFF);
    pxSUFA(rows);
}

void Fill_World(int n, const double* xs, const double* ys)
{
    if (n < 1 || !xs || !ys)
        return;
    std::vector<int> px(static_cast<size_t>(n)), py(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        To_Pixel(xs[i], ys[i], &px[static_cast<size_t>(i)], &py[static_cast<size_t>(i)]);
    pxFill(n, px.data(), py.data());
}

int Text_Pixel_Width(const char* text)
{
    if (!text || !*text)
        return 0;
    int a, b, e[2], h;
    pxQTxX(text, static_cast<int>(std::strlen(text)), &a, &b, e, &h);
    return e[1] - e[0];
}

int Graphic_Text_Width(const char* text)
{
    int w = 0, h = 0;
    pxQGTX(text, static_cast<int>(std::strlen(text)), &w, &h);
    return w;
}

// The ends of a dimension line in world coordinates: mode 0 gives the y of
// both ends in pixels, mode 1 the x; other modes are world coordinates.
void Dimension_Ends_To_World(int mode, double& x1, double& y1, double& x2, double& y2)
{
    if (mode == 0) {
        double ax = 0.0, ay = y1;
        Px_Pixel_To_World(&ax, &ay);
        y1 = ay;
        double bx = ax, by = y2;
        Px_Pixel_To_World(&bx, &by);
        y2 = by;
    } else if (mode == 1) {
        double ax = x1, ay = 0.0;
        Px_Pixel_To_World(&ax, &ay);
        x1 = ax;
        double bx = x2, by = ay;
        Px_Pixel_To_World(&bx, &by);
        x2 = bx;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Transform.

int Px_Round(double v)
{
    // Rounded first, then checked: the int minimum and maximum themselves
    // are valid results.
    if (!(v == v))
        return INT_MIN;
    const double r = v >= 0.0 ? std::floor(v + 0.5) : std::ceil(v - 0.5);
    if (r < static_cast<double>(INT_MIN) || r > static_cast<double>(INT_MAX))
        return INT_MIN;
    return static_cast<int>(r);
}

void Px_Set_Transform(double x0, double y0, double angle, double sx, double sy)
{
    PX_STATE& s = S();
    s.x0 = x0;
    s.y0 = y0;
    s.angle = angle;
    s.sx = sx;
    s.sy = sy;
}

double Px_Scale_X()
{
    return S().sx;
}

double Px_Scale_Y()
{
    return S().sy;
}

double* Px_World_To_Pixel(double* x, double* y)
{
    const PX_STATE& s = S();
    if (x && y) {
        const double c = std::cos(s.angle), sn = std::sin(s.angle);
        const double dx = *x - s.x0, dy = *y - s.y0;
        *x = s.sx * (c * dx + sn * dy);
        *y = s.sy * (-sn * dx + c * dy);
    } else if (x) {
        *x *= s.sx;
    } else if (y) {
        *y *= s.sy;
    }
    return x;
}

double* Px_Pixel_To_World(double* x, double* y)
{
    const PX_STATE& s = S();
    if (x && y) {
        const double c = std::cos(s.angle), sn = std::sin(s.angle);
        const double X = *x / s.sx, Y = *y / s.sy;
        *x = s.x0 + X * c - Y * sn;
        *y = s.y0 + X * sn + Y * c;
    } else if (x) {
        *x /= s.sx;
    } else if (y) {
        *y /= s.sy;
    }
    return y;
}

double Px_Pixel_Distance(double x1, double y1, double x2, double y2)
{
    Px_World_To_Pixel(&x1, &y1);
    Px_World_To_Pixel(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

// ---------------------------------------------------------------------------
// Line state and patterns.

void Px_Set_Line_Width(int width)
{
    S().line_width = width;
}

int Px_Line_Width()
{
    return S().line_width;
}

void Px_Set_Line_Style(int style)
{
    S().line_style = style;
    pxSLn(style);
}

int Px_Line_Style()
{
    return S().line_style;
}

void Px_Pattern_Dots()
{
    unsigned short w[16];
    for (int i = 0; i < 16; i += 2) {
        w[i] = 0x5555;
        w[i + 1] = 0x0000;
    }
    Set_Pattern(w);
}

void Px_Pattern_Motif()
{
    const unsigned short motif[4] = {0x0810, 0x0660, 0x9189, 0x6006};
    unsigned short w[16];
    for (int i = 0; i < 16; ++i)
        w[i] = motif[i % 4];
    Set_Pattern(w);
}

void Px_Pattern_Stripes()
{
    unsigned short w[16];
    for (unsigned short& v : w)
        v = 0x1111;
    Set_Pattern(w);
}

// ---------------------------------------------------------------------------
// World primitives.

void Px_Dot(double x, double y)
{
    int X, Y;
    To_Pixel(x, y, &X, &Y);
    const int r = Px_Round(S().line_width / 2.0);
    if (r < 2) {
        pxDot(X, Y);
        return;
    }
    int px[72], py[72];
    for (int k = 0; k < 72; ++k) {
        const double t = k * 5.0 * PI / 180.0;
        px[k] = Px_Round(X + r * std::cos(t));
        py[k] = Px_Round(Y + r * std::sin(t));
    }
    pxFill(72, px, py);
}

void Px_Line(double x1, double y1, double x2, double y2)
{
    int X1, Y1, X2, Y2;
    To_Pixel(x1, y1, &X1, &Y1);
    To_Pixel(x2, y2, &X2, &Y2);
    Pixel_Line(X1, Y1, X2, Y2);
}

void Px_Bar(double x1, double y1, double x2, double y2, double width, const unsigned short* pattern)
{
    double sn, cs;
    if (std::fabs(x2 - x1) < 0.00001) {
        sn = 1.0;
        cs = 6.123233995736766e-17;
    } else {
        const double a = std::atan((y2 - y1) / (x2 - x1));
        sn = std::sin(a);
        cs = std::cos(a);
    }
    const double u = sn * width / 2.0, v = cs * width / 2.0;
    const double xs[4] = {x1 - u, x2 - u, x2 + u, x1 + u};
    const double ys[4] = {y1 + v, y2 + v, y2 - v, y1 - v};
    if (pattern) {
        Set_Pattern(pattern);
        pxSFA(1);
    }
    Fill_World(4, xs, ys);
    if (pattern)
        pxSFA(0);
}

void Px_Rectangle(double x1, double y1, double x2, double y2)
{
    Px_Line(x1, y1, x2, y1);
    Px_Line(x2, y1, x2, y2);
    Px_Line(x2, y2, x1, y2);
    Px_Line(x1, y2, x1, y1);
}

void Px_Centred_Rectangle(double xc, double yc, double w, double h)
{
    Px_Rectangle(xc - w / 2.0, yc - h / 2.0, xc + w / 2.0, yc + h / 2.0);
}

void Px_Fill_Rectangle(double x1, double y1, double x2, double y2)
{
    int X1, Y1, X2, Y2;
    To_Pixel(x1, y1, &X1, &Y1);
    To_Pixel(x2, y2, &X2, &Y2);
    pxRect(X1, Y1, X2, Y2);
}

void Px_Fill_Centred_Rectangle(double xc, double yc, double w, double h)
{
    Px_Fill_Rectangle(xc - w / 2.0, yc - h / 2.0, xc + w / 2.0, yc + h / 2.0);
}

void Px_Erase_Rectangle(double x1, double y1, double x2, double y2)
{
    const int saved = pxQFgc();
    pxFgc(GetNUVColor(-1));
    Px_Fill_Rectangle(x1, y1, x2, y2);
    pxFgc(saved);
}

void Px_Circle(double xc, double yc, double r)
{
    for (int k = 0; k < 72; ++k) {
        const double a = k * 5.0 * PI / 180.0, b = ((k + 1) % 72) * 5.0 * PI / 180.0;
        Px_Line(xc + r * std::cos(a), yc + r * std::sin(a), xc + r * std::cos(b), yc + r * std::sin(b));
    }
}

void Px_Fill_Circle(double xc, double yc, double r)
{
    double xs[72], ys[72];
    for (int k = 0; k < 72; ++k) {
        const double a = k * 5.0 * PI / 180.0;
        xs[k] = xc + r * std::cos(a);
        ys[k] = yc + r * std::sin(a);
    }
    Fill_World(72, xs, ys);
}

void Px_Polygon(int n, const double* xs, const double* ys)
{
    if (n < 2 || !xs || !ys)
        return;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        Px_Line(xs[i], ys[i], xs[j], ys[j]);
    }
}

void Px_Fill_Polygon(int n, const double* xs, const double* ys)
{
    Fill_World(n, xs, ys);
}

void Px_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width, int filled)
{
    const double len = std::hypot(x2 - x1, y2 - y1);
    const double L = std::min(len, head_length);
    const double W = std::min(L, head_width);
    const double phi = Line_Direction_Angle(x1, y1, x2, y2);
    double xs[4] = {x1, x2, x2, x2};
    double ys[4] = {y1, y2, y2, y2};
    Transform_Points_To_Local(xs, ys, 4, 0.0, 0.0, phi, 1.0);
    xs[2] -= L;
    ys[2] -= W / 2.0;
    xs[3] -= L;
    ys[3] += W / 2.0;
    Transform_Points_To_Local(xs, ys, 4, 0.0, 0.0, -phi, 1.0);
    Px_Line(xs[0], ys[0], xs[1], ys[1]);
    if (filled == 1) {
        Fill_World(3, xs + 1, ys + 1);
    } else {
        Px_Line(xs[1], ys[1], xs[2], ys[2]);
        Px_Line(xs[3], ys[3], xs[1], ys[1]);
    }
}

void Px_Axis_Cross(double x0, double y0, const char* label_x, const char* label_y, double lx, double ly,
                   double angle, double f)
{
    double xs[2] = {0.0, lx / f};
    double ys[2] = {0.0, ly / f};
    Transform_Points_To_Global(xs, ys, 2, x0, y0, angle, 1.0);
    Px_Arrow(xs[0], ys[0], xs[1], ys[0], 10.0 / f, 8.0 / f, 1);
    Px_Arrow(xs[0], ys[0], xs[0], ys[1], 10.0 / f, 8.0 / f, 1);
    Pop_RFont(4096);
    int X, Y;
    if (label_y && *label_y) {
        To_Pixel(xs[0] + 6.0 / f, ys[1], &X, &Y);
        pxText(X, Y, label_y, static_cast<int>(std::strlen(label_y)));
    }
    if (label_x && *label_x) {
        To_Pixel(xs[1], ys[0] - 6.0 / f, &X, &Y);
        pxText(X, Y, label_x, static_cast<int>(std::strlen(label_x)));
    }
    Push_RFont();
}

void Px_Axis_Cross_2(double x0, double y0, const char* label_x, const char* label_y, int unused, double lx,
                     double ly, double angle, double f)
{
    (void)unused;
    Px_Axis_Cross(x0, y0, label_x, label_y, lx, ly, angle, f);
}

void Px_Dimension(int mode, double x1, double y1, double x2, double y2, const char* text, const char* raised,
                  double e)
{
    const bool has_text = text && *text, has_raised = raised && *raised;
    // The widths are measured in the sizes the texts are written in: the
    // main text 12 pixels high, the raised one 8.4.
    pxExpF(0.7);
    pxSpac(0.1);
    pxChH(12.0);
    double w = 0.0;
    if (has_text) {
        pxOrnt(0.0, 0);
        w = Graphic_Text_Width(text);
    }
    pxChH(8.4);
    if (has_raised)
        w += Graphic_Text_Width(raised);

    Dimension_Ends_To_World(mode, x1, y1, x2, y2);
    const double phi = Line_Direction_Angle(x1, y1, x2, y2);
    double p[2][2] = {{x1, x2}, {y1, y2}};
    Transform_Points_To_Local(p[0], p[1], 2, 0.0, 0.0, phi, 1.0);
    const double ax = p[0][0], ay = p[1][0], bx = p[0][1], by = p[1][1];
    const double d = 5.0 / std::fabs(S().sx), ey = e / std::fabs(S().sy);
    const double k = bx >= ax ? 1.0 : -1.0;
    // p2 ... p9 of the construction (index 0 ... 7) in the line's frame:
    // the ends of the extension lines, the dimension line 5 pixels beyond
    // both ends, the main text 10 pixels off the line at its middle and the
    // raised text half an extension further out, before the main text.
    double xs[8] = {ax, ax - k * d, ax, bx, bx + k * d, bx, (ax + bx) / 2.0, 0.0};
    double ys[8] = {ay - d, ay, ay + ey, by - d, by, by + ey, ay + 10.0 / std::fabs(S().sy), 0.0};
    xs[7] = xs[6] - k * (w / 2.0) / std::fabs(S().sx);
    ys[7] = ys[6] + k * ey / 2.0;
    Transform_Points_To_Local(xs, ys, 8, 0.0, 0.0, -phi, 1.0);
    int X[8], Y[8];
    for (int i = 0; i < 8; ++i)
        To_Pixel(xs[i], ys[i], &X[i], &Y[i]);
    pxLine(X[1], Y[1], X[4], Y[4]);
    pxLine(X[0], Y[0], X[2], Y[2]);
    pxLine(X[3], Y[3], X[5], Y[5]);

    // The texts run along the line, centred on their points.
    pxOrnt(PI - phi, 0);
    pxChH(12.0);
    if (has_text)
        pxGBTt(X[6], Y[6], X[6], Y[6], text, static_cast<int>(std::strlen(text)), DIMENSION_TEXT_CODE);
    pxChH(8.4);
    if (has_raised)
        pxGBTt(X[7], Y[7], X[7], Y[7], raised, static_cast<int>(std::strlen(raised)), DIMENSION_TEXT_CODE);
}

int Px_Length_Label(double length, char* text, int text_size, char* raised, int raised_size)
{
    if (text && text_size > 0)
        text[0] = '\0';
    if (raised && raised_size > 0)
        raised[0] = '\0';
    const double L = Round_To_Decimals(length, 3);
    if (!(L >= 0.01))
        return 0;
    const double c = 100.0 * L;
    if (!(c < 2.0e9))
        return 0;
    int m = static_cast<int>(c + 0.0001);
    const double f = c - m;
    const double fr = Round_To_Decimals(f, 2);
    const bool half = fr >= 0.25 && fr < 0.74999;
    char t[64];
    if (L < 1.0) {
        if (half)
            std::snprintf(t, sizeof t, "%d", m);
        else
            std::snprintf(t, sizeof t, "%.0f", c);
    } else {
        if (Round_To_Decimals(c - 0.75 - m, 2) >= 0.0)
            ++m;
        std::snprintf(t, sizeof t, "%.2f", m * 0.01);
    }
    if (text && text_size > 0)
        std::snprintf(text, static_cast<size_t>(text_size), "%s", t);
    if (raised && raised_size > 0 && half)
        std::snprintf(raised, static_cast<size_t>(raised_size), "5");
    return 1;
}

void Px_Length_Dimension(int mode, double x1, double y1, double x2, double y2, double e)
{
    // The length of the world line, the pixel coordinates converted as
    // Px_Dimension does.
    double wx1 = x1, wy1 = y1, wx2 = x2, wy2 = y2;
    Dimension_Ends_To_World(mode, wx1, wy1, wx2, wy2);
    char text[64], raised[8];
    if (!Px_Length_Label(std::hypot(wx2 - wx1, wy2 - wy1), text, sizeof text, raised, sizeof raised))
        return;
    Px_Dimension(2, wx1, wy1, wx2, wy2, text, raised, e);
}

// ---------------------------------------------------------------------------
// Texts.

int Px_Text_Width(const char* text, int font)
{
    Pop_RFont(font & ~FONT_BOLD);
    const int w = Text_Pixel_Width(text);
    Push_RFont();
    return w + 3 + ((font & FONT_BOLD) ? 2 : 0);
}

void Px_Text(double x, double y, const char* text, int font, int bold)
{
    if (!text)
        return;
    int X, Y;
    To_Pixel(x, y, &X, &Y);
    Pop_RFont(font);
    const int n = static_cast<int>(std::strlen(text));
    pxText(X, Y, text, n);
    if (bold)
        pxText(X + 1, Y, text, n);
    Push_RFont();
}

void Px_Plain_Text(double x, double y, const char* text, int font)
{
    Px_Text(x, y, text, font, 0);
}

void Px_Bold_Text(double x, double y, const char* text, int font)
{
    Px_Text(x, y, text, font, 1);
}

void Px_Right_Text(double x, double y, const char* text, int font)
{
    if (!text)
        return;
    int X, Y;
    To_Pixel(x, y, &X, &Y);
    const int w = Px_Text_Width(text, font);
    Pop_RFont(font);
    pxText(X - (w - 5), Y, text, static_cast<int>(std::strlen(text)));
    Push_RFont();
}

void Px_Box_Text(double x, double y, const char* text, int font, int c, int k)
{
    if (!text)
        return;
    int X, Y;
    To_Pixel(x, y, &X, &Y);
    Pop_RFont(font);
    pxBTxt(X - 5, Y - 5, X + 5, Y + 5, text, static_cast<int>(std::strlen(text)), Px_Box_Text_Code(c, k));
    Push_RFont();
}

int Px_Box_Text_Code(int c, int k)
{
    const int h = k == 1 ? 4 : (k == 4 ? 2 : 1);
    const int v = c == 0 ? 0 : (c == 4 ? 8 : 24);
    return TEXT_ALIGN_BASE + h + v;
}

// ---------------------------------------------------------------------------
// Pixel helpers.

void Field_Background(int x, int y, double n, int colour)
{
    pxFgc(GetNUVColor(colour));
    const double right = x + 8.0 * n;
    pxRect(x - 1, y + 3, Px_Round(std::trunc(right)), y - 10);
}

void Field_Background_Default(int x, int y, double n)
{
    const int saved = pxQFgc();
    Field_Background(x, y, n, -1);
    pxFgc(saved);
}

void Coloured_Text(int x, int y, const char* text, int font, int colour)
{
    if (!text)
        return;
    const int saved = pxQFgc();
    pxFgc(GetNUVColor(colour));
    Pop_RFont(font);
    pxText(x, y, text, static_cast<int>(std::strlen(text)));
    Push_RFont();
    pxFgc(saved);
}

int State_Text_Colour(int state)
{
    return state == 0 ? -1 : (state == -1 ? -6 : -9);
}

void State_Text(int x, int y, const char* text, int font, int state)
{
    Coloured_Text(x, y, text, font, State_Text_Colour(state));
}

// ---------------------------------------------------------------------------
// Colours.

void Lighten_RGB(int* r, int* g, int* b, double p)
{
    if (!r || !g || !b)
        return;
    int lr, lg, lb;
    Lighten_RGB(*r, *g, *b, p, &lr, &lg, &lb, 1);
    *r = lr;
    *g = lg;
    *b = lb;
}

int Lighten_Color_Index(int colour, double p)
{
    int r = 0, g = 0, b = 0;
    pxQCR(GetNUVColor(colour), &r, &g, &b);
    Lighten_RGB(&r, &g, &b, p);
    return Nearest_RGB_Color(r, g, b);
}
