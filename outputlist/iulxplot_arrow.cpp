#include "outputlist/iulxplot.h"
#include "outputlist/iulxplot_internal.h"

#include "core/numhelp.h"
#include "outputlist/geometry/geom.h"

#include <cmath>

using namespace iulxplot;

namespace {

// Head of the axis arrows: the text height, the solid line and the axis pen.
void Axis_Arrow_Head_Records(double text_height)
{
    GRAFIC_REC(" 4 %d\n", 4);
    Grafic_Set_Dash_Pattern(0);
    Grafic_Write_Pen(GRAFIC_AXIS_PEN);
    GRAFIC_REC(" 13 %lf\n", text_height);
    GRAFIC_REC(" 8 %d\n", 6);
}

// One axis of six placed points: shaft 0-1, head 2-3-4, label at 5.
void Axis(double* xs, double* ys, const char* label, bool boxed)
{
    Plot_Line(xs[0], ys[0], xs[1], ys[1]);
    if (Grafic_State().pen_switch)
        Plot_Filled_Triangle(xs + 2, ys + 2);
    if (boxed)
        Grafic_Text_Box(xs[5], ys[5], label);
    else
        Grafic_Text_Label(xs[5], ys[5], label);
}

} // namespace

int Plot_Open_Arrow(double x1, double y1, double x2, double y2, double head_length,
                    double head_width)
{
    Grafic_Begin_Object();
    const double length = std::hypot(x2 - x1, y2 - y1);
    const double theta = std::atan2(y2 - y1, x2 - x1) + kPi;
    double xs[4] = {0.0, -head_length, -head_length, -length};
    double ys[4] = {0.0, -head_width / 2.0, head_width / 2.0, 0.0};
    Transform_Points_To_Global(xs, ys, 4, 0.0, 0.0, theta, 1.0);
    Transform_Points_To_Global(xs, ys, 4, x1, y1, 0.0, 1.0);
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1, y1, xs[1], ys[1]);
    Plot_Line(x1, y1, xs[2], ys[2]);
    return Grafic_End_Object();
}

int Plot_Axis_Arrow(double x0, double y0, const char* label1, const char* label2, double size,
                    double angle)
{
    Grafic_Begin_Object();
    Axis_Arrow_Head_Records(size > 0.75 ? size * 0.25 : 0.1875);
    const double e = size / Grafic_State().scale_max;
    const double f = 0.2 * e;
    const double g = f / 2.0;

    double ax[6] = {0.0, e - g, e, e - f, e - f, e};
    double ay[6] = {0.0, 0.0, 0.0, g, -g, -1.5 * f};
    Transform_Points_To_Global(ax, ay, 6, x0, y0, angle, 1.0);
    Axis(ax, ay, label1, false);

    double bx[6] = {0.0, 0.0, 0.0, -g, g, -1.5 * f};
    double by[6] = {0.0, e - g, e, e - f, e - f, e};
    Transform_Points_To_Global(bx, by, 6, x0, y0, angle, 1.0);
    Axis(bx, by, label2, false);
    return Grafic_End_Object();
}

int Plot_Single_Axis_Arrow(double x0, double y0, double size, double angle, const char* label)
{
    const GRAFIC_STATE& g = Grafic_State();
    Grafic_Begin_Object();
    Axis_Arrow_Head_Records(size * 0.25);
    const double hx = 0.2 * size / g.scale_x;
    const double hy = 0.2 * size / g.scale_y;
    // The arrow keeps its paper length along either axis.
    double l;
    if (angle == 0.0 || angle == kPi)
        l = size / g.scale_x;
    else if (Round_To_Decimals(std::fabs(angle - kPi / 2.0), 4) == 0.0 ||
             Round_To_Decimals(std::fabs(angle - 1.5 * kPi), 4) == 0.0)
        l = size / g.scale_y;
    else
        l = size / g.scale_max;
    double xs[6] = {0.0, l - hx / 2.0, l, l - hx, l - hx, l + hx};
    double ys[6] = {0.0, 0.0, 0.0, hy / 2.0, -hy / 2.0, 0.0};
    Transform_Points_To_Global(xs, ys, 6, x0, y0, angle, 1.0);
    Axis(xs, ys, label, true);
    // A tick across the origin.
    double tx[2] = {-hx / 2.0, hx / 2.0};
    double ty[2] = {0.0, 0.0};
    Transform_Points_To_Global(tx, ty, 2, x0, y0, angle + kPi / 2.0, 1.0);
    Plot_Line(tx[0], ty[0], tx[1], ty[1]);
    return Grafic_End_Object();
}
