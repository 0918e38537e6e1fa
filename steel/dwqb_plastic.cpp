// Plastic neutral axes parallel to the coordinate axes and the plastic
// section moduli of the thin-wall model.

#include "steel/dwqb.h"

#include <cmath>

namespace {

// Coordinate of a node along the searched direction: y (axis 0) or z.
double Coordinate(const Wall_Node* n, int axis)
{
    return axis == 0 ? n->y : n->z;
}

// Area on the side above the trial axis minus the area below it.
double Area_Difference(double a, int axis)
{
    double above = 0, below = 0;
    for (const Wall_Line* l = dwqb_model.line_head; l; l = l->next) {
        if (!l->node_a || !l->node_b)
            continue;
        const double t = l->t_mean, len = l->length;
        const double ya = Coordinate(l->node_a, axis), yb = Coordinate(l->node_b, axis);
        if (std::fabs(ya - a) < t / 2 && std::fabs(yb - a) < t / 2) {
            // A wall along the axis is split across its thickness.
            const double ym = (ya + yb) / 2;
            above += len * (ym + t / 2 - a);
            below += len * (a + t / 2 - ym);
        } else if (a <= ya && a <= yb) {
            above += t * len;
        } else if (ya <= a && yb <= a) {
            below += t * len;
        } else {
            const double lo = std::fmin(ya, yb), hi = std::fmax(ya, yb);
            above += t * len * (hi - a) / (hi - lo);
            below += t * len * (a - lo) / (hi - lo);
        }
    }
    return above - below;
}

double Neutral_Axis(double area, double start, int axis)
{
    const Wall_Node* first = dwqb_model.node_head;
    if (!first || !dwqb_model.line_head)
        return start;
    double lo = Coordinate(first, axis), hi = lo;
    for (const Wall_Node* n = first; n; n = n->next) {
        lo = std::fmin(lo, Coordinate(n, axis));
        hi = std::fmax(hi, Coordinate(n, axis));
    }
    // At the lowest node all area lies above the axis, at the highest below.
    double d_lo = area, d_hi = -area;
    double a = start;
    for (int trial = 1;; ++trial) {
        const double d = Area_Difference(a, axis);
        if (std::fabs(d) < 0.0001 * area)
            break;
        const double width = hi - lo;
        if (d > 0) {
            lo = a;
            d_lo = d;
        } else {
            hi = a;
            d_hi = d;
        }
        if (width < 0.001 || trial >= 50)
            break;
        // Mean of the bisection point and the regula-falsi point.
        a = lo + (0.25 + 0.5 * d_lo / (d_lo - d_hi)) * (hi - lo);
    }
    return a;
}

// Sum of |first moments| of both sides about the axis.
double Plastic_Modulus(double axis_value, int axis)
{
    double w = 0;
    for (const Wall_Line* l = dwqb_model.line_head; l; l = l->next) {
        if (!l->node_a || !l->node_b || l->length <= 0)
            continue;
        const double ya = Coordinate(l->node_a, axis), yb = Coordinate(l->node_b, axis);
        const double lo = std::fmin(ya, yb), hi = std::fmax(ya, yb);
        const double per_unit = l->t_mean * l->length / (hi > lo ? hi - lo : 1);
        if (lo < axis_value) {
            // Part of the chord below the axis.
            const double top = std::fmin(hi, axis_value);
            const double part = hi > lo ? per_unit * (top - lo) : l->t_mean * l->length;
            w += part * (axis_value - (lo + top) / 2);
        }
        if (hi > axis_value) {
            const double bottom = std::fmax(lo, axis_value);
            const double part = hi > lo ? per_unit * (hi - bottom) : l->t_mean * l->length;
            w += part * ((bottom + hi) / 2 - axis_value);
        }
    }
    return w;
}

}   // namespace

void Calc_Plastic_Values(double area, double y_start, double z_start)
{
    dwqb_values.y_pl = Neutral_Axis(area, y_start, 0);
    dwqb_values.z_pl = Neutral_Axis(area, z_start, 1);
    dwqb_values.w_pl_z = Plastic_Modulus(dwqb_values.y_pl, 0);
    dwqb_values.w_pl_y = Plastic_Modulus(dwqb_values.z_pl, 1);
}
