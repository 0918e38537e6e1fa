#include "outputlist/iulxplot.h"
#include "outputlist/iulxplot_internal.h"

#include "core/numhelp.h"
#include "outputlist/geometry/geom.h"

#include <cmath>
#include <vector>

using namespace iulxplot;

namespace {

constexpr double kRadPerDeg = 0.017453292519943295;
constexpr double kStep16 = 0.19634954084936207;  // pi/16
constexpr double kStep32 = 0.09817477042468103;  // pi/32
constexpr int kSectorGridMax = 64;               // grid angles up to 4 pi

// The range of an arc or sector: counter-clockwise from a0 to a1 with a0
// brought to 0 .. 2pi and a1 not below a0.
void Angle_Range(double start, double sweep, double* a0, double* a1)
{
    *a0 = start * kRadPerDeg;
    *a1 = *a0 + sweep * kRadPerDeg;
    if (*a0 < 0.0) {
        double before;
        do {
            before = *a0;
            *a0 += 2.0 * kPi;
        } while (before < -2.0 * kPi);
    }
    while (*a1 < *a0)
        *a1 += 2.0 * kPi;
}

// The list points of a circle of radius r about the turned centre at the
// angles k pi/16. A round circle takes the x scale across both axes, so that
// it stays a circle when the two scales differ.
void Write_Circle_Points(double mx, double my, double r, bool round, int count)
{
    const GRAFIC_STATE& g = Grafic_State();
    for (int k = 0; k < count; ++k) {
        const double t = k * kPi / 16.0;
        const double y = round ? my * g.scale_y + r * g.scale_x * std::sin(t)
                               : (my + r * std::sin(t)) * g.scale_y;
        GRAFIC_REC(" %lf %lf", (mx + r * std::cos(t)) * g.scale_x, y);
    }
}

int Filled_Circle(double cx, double cy, double d, bool round)
{
    const double r = d / 2.0;
    Widen_Extent(cx - d, cy - d);
    Widen_Extent(cx + d, cy + d);
    Rotate_Point(&cx, &cy);
    GRAFIC_REC(" 18 %d", 32);
    Write_Circle_Points(cx, cy, r, round, 32);
    const int result = GRAFIC_REC("\n");
    if (plot_file && Plot_State().filling >= 0) {
        PLOT_REC("-opengroup\n");
        PLOT_REC("-area / 0 %d\n", Plot_State().filling);
        Plot_Circle_Loop(cx, Plot_Y(cy), r);
        PLOT_REC("-closegroup\n");
    }
    return result;
}

// One half circle of an oblong as chords at the grid angles: k = first ..
// first + 16 of pi/16.
void Half_Circle_Points(double mx, double my, double r, int first, std::vector<double>& xs,
                        std::vector<double>& ys)
{
    for (int k = first; k <= first + 16; ++k) {
        const double t = k * kPi / 16.0;
        xs.push_back(mx + r * std::cos(t));
        ys.push_back(my + r * std::sin(t));
    }
}

// The outline of an oblong as two half circles of 17 points each, counter-
// clockwise: the sides join the end of one half circle to the start of the
// other.
void Oblong_Outline(double cx, double cy, double w, double h, std::vector<double>& xs,
                    std::vector<double>& ys)
{
    if (w <= h) {
        Half_Circle_Points(cx, cy + h / 2.0, w / 2.0, 0, xs, ys);   // upper, 0 .. pi
        Half_Circle_Points(cx, cy - h / 2.0, w / 2.0, 16, xs, ys);  // lower, pi .. 2pi
    } else {
        Half_Circle_Points(cx - w / 2.0 + h / 2.0, cy, h / 2.0, 8, xs, ys);   // left
        Half_Circle_Points(cx + w / 2.0 - h / 2.0, cy, h / 2.0, 24, xs, ys);  // right
    }
}

void Widen_Oblong(double cx, double cy, double w, double h)
{
    // The outline box: height h + w when the half circles sit on top and
    // bottom, else width w and height h.
    if (w <= h) {
        Widen_Extent(cx - w / 2.0, cy - h / 2.0 - w / 2.0);
        Widen_Extent(cx + w / 2.0, cy + h / 2.0 + w / 2.0);
    } else {
        Widen_Extent(cx - w / 2.0, cy - h / 2.0);
        Widen_Extent(cx + w / 2.0, cy + h / 2.0);
    }
}

} // namespace

int Plot_Arc(double cx, double cy, double d, double start, double sweep)
{
    const double r = d / 2.0;
    const double step = sweep <= 180.0 ? kStep32 : kStep16;
    if (plot_file)
        PLOT_REC("-opengroup\n");
    double a0, a1;
    Angle_Range(start, sweep, &a0, &a1);
    double px = cx + r * std::cos(a0);
    double py = cy + r * std::sin(a0);
    int result = 0;
    for (double t = 0.0;;) {
        if (a0 < t && t <= a1) {
            const double qx = cx + r * std::cos(t);
            const double qy = cy + r * std::sin(t);
            result = Plot_Line(px, py, qx, qy);
            px = qx;
            py = qy;
        }
        if (!(Round_To_Decimals(t - a1, 5) < 0.0))
            break;
        const double next = t + step;
        if (!(next < 4.0 * kPi))
            break;
        t = next;
    }
    // Ends exactly at the end point, also when the last grid angle was it.
    result = Plot_Line(px, py, cx + r * std::cos(a1), cy + r * std::sin(a1));
    if (plot_file)
        PLOT_REC("-closegroup\n");
    return result;
}

int Plot_Filled_Circle(double cx, double cy, double d)
{
    return Filled_Circle(cx, cy, d, false);
}

int Plot_Filled_Round(double cx, double cy, double d)
{
    return Filled_Circle(cx, cy, d, true);
}

int Plot_Filled_Sector(double cx, double cy, double d, double start, double sweep)
{
    const GRAFIC_STATE& g = Grafic_State();
    const double r = d / 2.0;
    Widen_Extent(cx - d, cy - d);
    Widen_Extent(cx + d, cy + d);
    double a0, a1;
    Angle_Range(start, sweep, &a0, &a1);

    // The outline in model units: centre, start point, the grid angles
    // inside the range, end point.
    std::vector<double> xs{cx, cx + r * std::cos(a0)};
    std::vector<double> ys{cy, cy + r * std::sin(a0)};
    double t = 0.0;
    for (int k = 1; k <= kSectorGridMax; ++k) {
        if (!(Round_To_Decimals(t - a1, 5) < 0.0))
            break;
        t += kStep16;
        if (a0 < t && t <= a1) {
            xs.push_back(cx + r * std::cos(t));
            ys.push_back(cy + r * std::sin(t));
        }
    }
    xs.push_back(cx + r * std::cos(a1));
    ys.push_back(cy + r * std::sin(a1));
    const int n = static_cast<int>(xs.size());

    // The sector turns with the block like every other figure.
    Transform_Points_To_Local(xs.data(), ys.data(), n, 0.0, 0.0, g.rotation, 1.0);
    GRAFIC_REC(" 18 %d", n);
    for (int i = 0; i < n; ++i)
        GRAFIC_REC(" %lf %lf", xs[static_cast<size_t>(i)] * g.scale_x,
                   ys[static_cast<size_t>(i)] * g.scale_y);
    const int result = GRAFIC_REC("\n");

    // In the plot file the sector is an area of its outline; without areas
    // nothing is written, never an empty group.
    if (plot_file && Plot_State().filling >= 0) {
        for (double& y : ys)
            y = Plot_Y(y);
        PLOT_REC("-opengroup\n");
        PLOT_REC("-area / 0 %d\n", Plot_State().filling);
        Plot_Loop(n, xs.data(), ys.data(), 1);
        PLOT_REC("-closegroup\n");
    }
    return result;
}

int Plot_Arc_Offset(double ox, double oy, double d, double start, double sweep)
{
    const double r = d / 2.0;
    const double step = sweep <= 180.0 ? kStep32 : kStep16;
    if (plot_file)
        PLOT_REC("-opengroup\n");
    double a0, a1;
    Angle_Range(start, sweep, &a0, &a1);
    double px = r * std::cos(a0);
    double py = r * std::sin(a0);
    int result = 0;
    for (double t = 0.0;;) {
        if (a0 < t && t <= a1) {
            const double qx = r * std::cos(t);
            const double qy = r * std::sin(t);
            result = Plot_Line_Offset(px, py, qx, qy, ox, oy);
            px = qx;
            py = qy;
        }
        if (!(Round_To_Decimals(t - a1, 5) < 0.0))
            break;
        const double next = t + step;
        if (!(next < 4.0 * kPi))
            break;
        t = next;
    }
    result = Plot_Line_Offset(px, py, r * std::cos(a1), r * std::sin(a1), ox, oy);
    if (plot_file)
        PLOT_REC("-closegroup\n");
    return result;
}

int Plot_Filled_Ring(double cx, double cy, double outer_d, double inner_d)
{
    const double ro = outer_d / 2.0;
    const double ri = inner_d / 2.0;
    Widen_Extent(cx - outer_d, cy - outer_d);
    Widen_Extent(cx + outer_d, cy + outer_d);
    Rotate_Point(&cx, &cy);
    // Both circles closed (33 points each), so that the one polygon runs
    // round the outer circle, crosses to the inner one and round it.
    GRAFIC_REC(" 18 %d", 66);
    Write_Circle_Points(cx, cy, ro, false, 33);
    Write_Circle_Points(cx, cy, ri, false, 33);
    const int result = GRAFIC_REC("\n");
    if (plot_file && Plot_State().filling >= 0) {
        const double my = Plot_Y(cy);
        PLOT_REC("-opengroup\n");
        PLOT_REC("-area / 1 %d\n", Plot_State().filling);
        Plot_Circle_Loop(cx, my, ro);
        Plot_Circle_Loop(cx, my, ri);
        PLOT_REC("-closegroup\n");
    }
    return result;
}

int Plot_Oblong(double cx, double cy, double width, double height)
{
    std::vector<double> xs, ys;
    Oblong_Outline(cx, cy, width, height, xs, ys);
    // Chords of both half circles and the two sides that close the outline.
    return Plot_Polyline(static_cast<int>(xs.size()), xs.data(), ys.data());
}

int Plot_Filled_Oblong(double cx, double cy, double width, double height)
{
    const GRAFIC_STATE& g = Grafic_State();
    Widen_Oblong(cx, cy, width, height);
    std::vector<double> xs, ys;
    Oblong_Outline(cx, cy, width, height, xs, ys);
    const int n = static_cast<int>(xs.size());
    Transform_Points_To_Local(xs.data(), ys.data(), n, 0.0, 0.0, g.rotation, 1.0);
    GRAFIC_REC(" 18 %d", n);
    for (int i = 0; i < n; ++i)
        GRAFIC_REC(" %lf %lf", xs[static_cast<size_t>(i)] * g.scale_x,
                   ys[static_cast<size_t>(i)] * g.scale_y);
    return GRAFIC_REC("\n");
}
