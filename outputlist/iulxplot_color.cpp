#include "outputlist/iulxplot.h"
#include "outputlist/iulxplot_internal.h"

#include "platform/pixel.h"

using namespace iulxplot;

namespace {

struct COLOUR_STATE {
    int line[3] = {0, 0, 0};
    double line_percentage = 0.0;
    int fill[3] = {0, 0, 0};
    double fill_percentage = 0.0;
};

COLOUR_STATE& Colours()
{
    static COLOUR_STATE state;
    return state;
}

int To_Byte(double c)
{
    return static_cast<int>(c >= 0.0 ? c * 255.0 + 0.5 : c * 255.0 - 0.5);
}

int Write_Line_Colour()
{
    if (!Grafic_State().fill_switch)
        return 0;
    const COLOUR_STATE& s = Colours();
    int r, g, b;
    Lighten_RGB(s.line[0], s.line[1], s.line[2], s.line_percentage, &r, &g, &b);
    return GRAFIC_REC("50 %d %d %d\n", r, g, b);
}

int Write_Fill_Colour()
{
    if (!Grafic_State().fill_switch)
        return 0;
    const COLOUR_STATE& s = Colours();
    int r, g, b;
    Lighten_RGB(s.fill[0], s.fill[1], s.fill[2], s.fill_percentage, &r, &g, &b);
    return GRAFIC_REC("51 %d %d %d\n", r, g, b);
}

int Limit_Byte(int c)
{
    return c < 0 ? 0 : (c > 255 ? 255 : c);
}

} // namespace

void Lighten_RGB(int r, int g, int b, double p, int* out_r, int* out_g, int* out_b, int hue_one_as_zero)
{
    // Hue, lightness and saturation of the colour.
    const double R = r * 0.00392156862745098;
    const double G = g * 0.00392156862745098;
    const double B = b * 0.00392156862745098;
    const double mx = R > G ? (R > B ? R : B) : (G > B ? G : B);
    const double mn = R < G ? (R < B ? R : B) : (G < B ? G : B);
    const double L = (mx + mn) / 2.0;
    double H = 0.0, S = 0.0;
    if (L > 0.0) {
        const double d = mx - mn;
        if (d > 0.0) {
            S = (mx + mn <= 1.0) ? d / (mx + mn) : d / (2.0 - mx - mn);
            const double r2 = (mx - R) / d;
            const double g2 = (mx - G) / d;
            const double b2 = (mx - B) / d;
            if (R == mx)
                H = (G == mn) ? 5.0 + b2 : 1.0 - g2;
            else if (G == mx)
                H = (B == mn) ? 1.0 + r2 : 3.0 - b2;
            else
                H = (R == mn) ? 3.0 + g2 : 5.0 - r2;
            H /= 6.0;
        }
    }
    // The lightness raised (or lowered) by the percentage.
    const double Lp = L * (1.0 + p * 0.01);
    const double v = Lp <= 0.5 ? Lp * (1.0 + S) : Lp + S - Lp * S;
    double red, green, blue;
    if (v <= 0.0) {
        red = green = blue = 0.0;
    } else {
        const double m = 2.0 * Lp - v;
        const double sv = (v - m) / v;
        const double h = 6.0 * H;
        int sextant = static_cast<int>(h);
        double f = h - sextant;
        if (sextant == 6 && hue_one_as_zero) {
            sextant = 0;
            f = 0.0;
        }
        const double vsf = v * sv * f;
        const double mid1 = m + vsf;
        const double mid2 = v - vsf;
        switch (sextant) {
        case 0: red = v; green = mid1; blue = m; break;
        case 1: red = mid2; green = v; blue = m; break;
        case 2: red = m; green = v; blue = mid1; break;
        case 3: red = m; green = mid2; blue = v; break;
        case 4: red = mid1; green = m; blue = v; break;
        case 5: red = v; green = m; blue = mid2; break;
        default:
            // A hue of exactly 1 (red maximum, green and blue both minimum)
            // leaves the colour as it is.
            red = R; green = G; blue = B; break;
        }
    }
    if (out_r)
        *out_r = To_Byte(red);
    if (out_g)
        *out_g = To_Byte(green);
    if (out_b)
        *out_b = To_Byte(blue);
}

int Grafic_Set_Line_RGB(int r, int g, int b)
{
    COLOUR_STATE& s = Colours();
    s.line[0] = r;
    s.line[1] = g;
    s.line[2] = b;
    return Write_Line_Colour();
}

int Grafic_Set_Line_Color(int packed)
{
    int r, g, b;
    Unpack_RGB(packed, &r, &g, &b);
    return Grafic_Set_Line_RGB(r, g, b);
}

int Grafic_Set_Line_Lighten(double percentage)
{
    Colours().line_percentage = percentage;
    return Write_Line_Colour();
}

int Grafic_Set_Fill_RGB(int r, int g, int b)
{
    COLOUR_STATE& s = Colours();
    s.fill[0] = r;
    s.fill[1] = g;
    s.fill[2] = b;
    return Write_Fill_Colour();
}

int Grafic_Set_Fill_Color(int packed)
{
    int r, g, b;
    Unpack_RGB(packed, &r, &g, &b);
    return Grafic_Set_Fill_RGB(r, g, b);
}

int Grafic_Set_Fill_Lighten(double percentage)
{
    Colours().fill_percentage = percentage;
    return Write_Fill_Colour();
}

int Pack_RGB(int r, int g, int b)
{
    return Limit_Byte(r) | (Limit_Byte(g) << 8) | (Limit_Byte(b) << 16);
}

int Unpack_RGB(int packed, int* r, int* g, int* b)
{
    const int red = packed & 0xFF;
    const int green = (packed >> 8) & 0xFF;
    const int blue = (packed >> 16) & 0xFF;
    if (r)
        *r = red;
    if (g)
        *g = green;
    if (b) {
        *b = blue;
        return blue;
    }
    return packed;
}

int Lighten_To_Palette(int packed, double percentage)
{
    int r, g, b, lr, lg, lb;
    Unpack_RGB(packed, &r, &g, &b);
    Lighten_RGB(r, g, b, percentage, &lr, &lg, &lb);
    return Nearest_RGB_Color(lr, lg, lb);
}

int Darken_To_Palette(int packed, double percentage)
{
    return Lighten_To_Palette(packed, -percentage);
}
