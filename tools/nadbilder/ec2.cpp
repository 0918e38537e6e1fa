// The formula pictures of the EN 1992 parameter sheet. Each shows the
// clause's formula with x for the coefficient in the number field of the
// parameter's row; the sheet draws it in the explanation column (x 206 to
// 382) of the row of the switch "= Funktion von x", from 13 above that
// row's text line to 5 below it, on the rows' shading.

#include "nadbilder.h"

namespace {

// The shading of the sheet's rows, RGB(234, 255, 251).
const QColor row_colour(234, 255, 251);
// The formula's baseline, 13 below the picture's top like the sheet's text
// line below the top of its number fields.
constexpr int BASELINE = 13;

// The formula from x 2 in 11 pixels, or smaller until it fits.
void Formula_Picture(NAD_CANVAS& c, const QString& formula)
{
    Picture_Fill(c, QRect(0, 0, c.width, c.height), row_colour);
    int size = 11;
    while (size > 7 && Picture_Formula_Width(formula, size) > c.width - 4)
        --size;
    Picture_Formula(c, 2, BASELINE, formula, size);
}

}  // namespace

// Redistribution, 5.5(4): k2 and k4.
void Draw_Func1(NAD_CANVAS& c)
{
    Formula_Picture(c, QStringLiteral("k_{i} = x \u00B7 (0.6 + 0.0014/\u03B5_{cu2})"));
}

// Shear without shear reinforcement, 6.2.2(1): nu_min.
void Draw_Func2a(NAD_CANVAS& c)
{
    Formula_Picture(c, QStringLiteral("\u03BD_{min} = x/\u03B3_{c} \u00B7 k^{3/2} \u00B7 \\sqrt{f_{ck}}"));
}

// Strut reduction for shear and torsion, 6.2.2(6) and 6.3.2(4).
void Draw_Func2b(NAD_CANVAS& c)
{
    Formula_Picture(c, QStringLiteral("\u03BD = x \u00B7 (1 \u2212 f_{ck}/250)"));
}

// Lightweight concrete, 11.6.1(1): nu_l,min.
void Draw_Func2c(NAD_CANVAS& c)
{
    Formula_Picture(c, QStringLiteral("\u03BD_{l,min} = x/\u03B3_{c} \u00B7 k^{3/2} \u00B7 \\sqrt{f_{lck}}"));
}

// Lightweight concrete, 11.6.1(2): nu_l for shear and torsion.
void Draw_Func2d(NAD_CANVAS& c)
{
    Formula_Picture(c, QStringLiteral("\u03BD_{l} = x \u00B7 (1 \u2212 f_{lck}/250)"));
}

// Minimum reinforcement of beams and slabs, 9.2.1.1(1).
void Draw_Func3a(NAD_CANVAS& c)
{
    Formula_Picture(c, QStringLiteral("A_{s,min} = x f_{ctm}/f_{yk} b_{t}d \u2265 0.0013 b_{t}d"));
}

// Minimum ratio of shear reinforcement, 9.2.2(5).
void Draw_Func3b(NAD_CANVAS& c)
{
    Formula_Picture(c, QStringLiteral("\u03C1_{w,min} = x \u00B7 \\sqrt{f_{ck}} / f_{yk}"));
}

// Thermal conductivity in fire, EN 1992-1-2 3.3.3(1).
void Draw_Func4(NAD_CANVAS& c)
{
    Formula_Picture(c, QStringLiteral("\u03BB_{c} = \u03BB_{cu} + x (\u03BB_{co} \u2212 \u03BB_{cu})"));
}

// Minimum longitudinal reinforcement of columns, 9.5.2(2).
void Draw_Func5(NAD_CANVAS& c)
{
    Formula_Picture(c, QStringLiteral("A_{s,min} = x \u00B7 N_{Ed}/f_{yd}"));
}

// Minimum vertical reinforcement of walls, 9.6.2(1).
void Draw_Func6(NAD_CANVAS& c)
{
    Formula_Picture(c, QStringLiteral("A_{s,vmin} = x \u00B7 A_{c}"));
}

// Strength reduction of cracked concrete in shear, 6.2.3(3): nu_1.
void Draw_Func7a(NAD_CANVAS& c)
{
    Formula_Picture(c, QStringLiteral("\u03BD_{1} = x \u00B7 (1 \u2212 f_{ck}/250)"));
}

// Lightweight concrete, 11.6.2(1): nu_1l.
void Draw_Func7b(NAD_CANVAS& c)
{
    Formula_Picture(c, QStringLiteral("\u03BD_{1l} = x \u00B7 (1 \u2212 f_{lck}/250)"));
}

// Slenderness limit of isolated members, 5.8.3.1(1).
void Draw_Func8(NAD_CANVAS& c)
{
    Formula_Picture(c, QStringLiteral("\u03BB_{lim} = x / \\sqrt{n}"));
}
