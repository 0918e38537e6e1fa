#ifndef KARN07_STEEL_DWQB_GAUSS_H
#define KARN07_STEEL_DWQB_GAUSS_H

// The line Gauss rule of the outline analysis: [-1, 1] in n equal intervals,
// n = the line's arc segments clamped to 1..4, five Gauss-Legendre points on
// each, weights halved and divided by n. An integrand carrying the factor L
// (the line's length) sums to the integral over the arc length.

#include "steel/dwqb.h"

namespace dwqb_gauss {

constexpr double point[5] = {-0.906179845938664, -0.538469310105683, 0, 0.538469310105683,
                             0.906179845938664};
constexpr double half_weight[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                                   0.239314335249683, 0.1184634425280945};

inline int Intervals(const Wall_Line* line)
{
    int n = line->geometry.arc_segments;
    return n < 1 ? 1 : n > 4 ? 4 : n;
}

// Calls f(xi, weight) at every point of the rule on [-1, 1].
template <class F>
void Integrate(const Wall_Line* line, F f)
{
    const int n = Intervals(line);
    for (int i = 0; i < n; ++i) {
        const double mid = -1 + (2.0 * i + 1) / n, half = 1.0 / n;
        for (int k = 0; k < 5; ++k)
            f(mid + half * point[k], half_weight[k] / n);
    }
}

}   // namespace dwqb_gauss

#endif
