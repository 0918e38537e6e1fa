// Crossings of wall faces with each other and with cuts through a node, by
// the MINPACK hybrid Powell method with the analytic Jacobian.

#include "steel/dwqb.h"

#include <cminpack-1/cminpack.h>

#include <cmath>

int Solve_Outline_Intersection(Intersection_Context* context, double* x1, double* x2,
                               double x1_start, double x2_start)
{
    if (!context)
        return 0;
    double x[2] = {x1_start, x2_start};
    double fvec[2] = {0, 0};
    double fjac[4] = {0, 0, 0, 0};   // column-major, leading dimension 2
    double diag[2] = {1, 1};
    double r[3], qtf[2], wa1[2], wa2[2], wa3[2], wa4[2];
    int nfev = 0, njev = 0;
    context->stopped = 0;
    const double xtol = 0.001 * std::sqrt(context->tolerance2);
    // mode 2: the scaling is the given diag; factor 100 bounds the first step.
    const int info = hybrj(Face_Intersection_Residual, context, 2, x, fvec, fjac, 2, xtol, 50, diag,
                           2, 100.0, 0, &nfev, &njev, r, 3, qtf, wa1, wa2, wa3, wa4);
    if (info == -1 && context->stopped) {
        x[0] = context->x_stop[0];
        x[1] = context->x_stop[1];
    }
    if (x1)
        *x1 = x[0];
    if (x2)
        *x2 = x[1];
    // -1: the residual routine stopped the solver because |f|^2 is within
    // the tolerance, which is a success like info 1.
    return info == 1 || info == -1;
}

int _Calc_Line_Node_Rot_Outline(const Wall_Node* node, const Wall_Line* line, double* xi,
                                double rotation, double off)
{
    if (!node || !line || !xi)
        return 0;
    const double l = line->geometry.length;
    Line_Geometry cut;
    Init_Line_Geometry(node->y, node->z, node->y - l * std::sin(rotation),
                       node->z + l * std::cos(rotation), 0, 0, 0, 0.001, &cut);
    Intersection_Context context;
    context.first = &cut;
    context.second = &line->geometry;
    context.off_first = 0;
    context.off_second = off;
    context.tolerance2 = 1e-10;
    double x1 = 0, x2 = *xi;
    if (Solve_Outline_Intersection(&context, &x1, &x2, 0, *xi)) {
        *xi = x2;
        return 1;
    }
    Section_Message("_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, "
                    "Linie %d\n",
                    node->number, rotation, line->number);
    return 0;
}

void Join_Outline_Pieces(Outline_Segment* first, Outline_Segment* second, double y, double z)
{
    if (!first || !second)
        return;
    double dy = second->y1 - y, dz = second->z1 - z;
    const double d = std::hypot(dy, dz);
    if (d > 0) {
        dy /= d;
        dz /= d;
    } else {
        dy = 1;
        dz = 0;
    }
    auto cross = [&](double vy, double vz) { return dy * vz - dz * vy; };
    // S1 to the right of the ray P -> S2: the pieces overlap at the start.
    if (cross(second->y1 - first->y1, second->z1 - first->z1) < -1e-7) {
        second->y1 = first->y2 = first->y1;
        second->z1 = first->z2 = first->z1;
    } else if (cross(second->y2 - second->y1, second->z2 - second->z1) < -1e-7) {
        const double ey = second->y2, ez = second->z2;
        second->y1 = first->y2 = ey;
        second->z1 = first->z2 = ez;
    }
}
