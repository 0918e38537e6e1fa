// The formula pictures of the EN 1992 parameter sheet: each shows the
// clause's formula with x for the coefficient in the number field beside
// it, in the explanation column of the sheet (176 pixels wide, one formula
// row high) on the rows' shading.

#include "nadbilder.h"

namespace {

// The shading of the sheet's rows, RGB(234, 255, 251).
const QColor row_colour(234, 255, 251);
constexpr int SIZE = 12;

void Formula_Picture(NAD_CANVAS& c, const QString& formula)
{
    Picture_Fill(c, QRect(0, 0, c.width, c.height), row_colour);
    Picture_Formula(c, 4, c.height - 7, formula, SIZE);
}

}  // namespace

// Redistribution, 5.5(4): k2 and k4 as x (0.6 + 0.0014/eps_cu2).
void Draw_Func1(NAD_CANVAS& c)
{
    Formula_Picture(c, QStringLiteral("k = x \u00B7 (0,6 + 0,0014/\u03B5_{cu2})"));
}
