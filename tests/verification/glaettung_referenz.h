// The Gaussian smoothing by the plain rule, every quadrature point against
// every node, as the reference for FE_Smooth_Area_Values: the same
// constants and the same operations in the same order, with the library's
// exp; the smoothing's own exp is within an ulp of it, so both agree to
// 1e-12 of the largest value (erlaubt).

#ifndef KARN07_TESTS_VERIFICATION_GLAETTUNG_REFERENZ_H
#define KARN07_TESTS_VERIFICATION_GLAETTUNG_REFERENZ_H

#include "verification/fesmooth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace glaettung {

// A triangle mesh with w values per node; an element's corner values are
// the values of its nodes.
struct Netz {
    std::vector<double> xy;               // x, y per node
    std::vector<std::array<int, 3>> dreiecke;
    int w = 1;
    std::vector<double> werte;            // w per node
    std::vector<double> ergebnis;         // w per node, from the store callback
};

inline void knoten(int i, double* x, double* y, void* u)
{
    const Netz* n = static_cast<const Netz*>(u);
    *x = n->xy[2 * static_cast<size_t>(i)];
    *y = n->xy[2 * static_cast<size_t>(i) + 1];
}

inline int element(int e, int* anzahl, double* k, double* v, void* u)
{
    const Netz* n = static_cast<const Netz*>(u);
    *anzahl = 3;
    for (int c = 0; c < 3; ++c) {
        const size_t i = static_cast<size_t>(n->dreiecke[static_cast<size_t>(e)][static_cast<size_t>(c)]);
        k[2 * c] = n->xy[2 * i];
        k[2 * c + 1] = n->xy[2 * i + 1];
        for (int j = 0; j < n->w; ++j)
            v[c * n->w + j] = n->werte[i * static_cast<size_t>(n->w) + static_cast<size_t>(j)];
    }
    return 1;
}

inline void speichern(int i, const double* v, void* u)
{
    Netz* n = static_cast<Netz*>(u);
    for (int j = 0; j < n->w; ++j)
        n->ergebnis[static_cast<size_t>(i) * static_cast<size_t>(n->w) + static_cast<size_t>(j)] = v[j];
}

// FE_Smooth_Area_Values on the mesh; the results land in n.ergebnis.
inline int glaetten(Netz& n, double sigma)
{
    n.ergebnis.assign(n.xy.size() / 2 * static_cast<size_t>(n.w), -1.0);
    FE_SMOOTH_PARAMETER p;
    p.anzahl_elemente = static_cast<int>(n.dreiecke.size());
    p.anzahl_knoten = static_cast<int>(n.xy.size() / 2);
    p.anzahl_werte = n.w;
    p.sigma = sigma;
    p.flaechen_element = element;
    p.knoten = knoten;
    p.speichern = speichern;
    p.user = &n;
    return FE_Smooth_Area_Values(p);
}

// The smoothed values of the given nodes by the plain rule.
inline std::vector<double> referenz(const Netz& n, double sigma, const std::vector<int>& auswahl)
{
    double a = -5000.0, norm = 1591.5494309189535, r2 = 0.0009;
    if (sigma > 0.0) {
        a = -0.5 / (sigma * sigma);
        norm = 1.0 / (2.0 * M_PI * sigma * sigma);
        r2 = 9.0 * sigma * sigma;
    }
    static const double lambda[3][3] = {
        {2.0 / 3.0, 1.0 / 6.0, 1.0 / 6.0},
        {1.0 / 6.0, 2.0 / 3.0, 1.0 / 6.0},
        {1.0 / 6.0, 1.0 / 6.0, 2.0 / 3.0},
    };
    const int w = n.w;
    std::vector<double> summe(auswahl.size() * static_cast<size_t>(w), 0.0), gewicht(auswahl.size(), 0.0);
    std::vector<double> ecken(3 * static_cast<size_t>(w)), e_wert(static_cast<size_t>(w));
    for (size_t e = 0; e < n.dreiecke.size(); ++e) {
        int anzahl = 0;
        double k[6];
        element(static_cast<int>(e), &anzahl, k, ecken.data(), const_cast<Netz*>(&n));
        const double g = std::fabs((k[2] - k[0]) * (k[5] - k[1]) - (k[4] - k[0]) * (k[3] - k[1]));
        const double h = std::max(r2, 3.0 * g);
        const double gewicht_punkt = g / 6.0;
        for (const auto& l : lambda) {
            const double px = l[0] * k[0] + l[1] * k[2] + l[2] * k[4];
            const double py = l[0] * k[1] + l[1] * k[3] + l[2] * k[5];
            for (int j = 0; j < w; ++j)
                e_wert[static_cast<size_t>(j)] = l[0] * ecken[static_cast<size_t>(j)] + l[1] * ecken[static_cast<size_t>(w + j)]
                                                 + l[2] * ecken[static_cast<size_t>(2 * w + j)];
            for (size_t s = 0; s < auswahl.size(); ++s) {
                const size_t i = static_cast<size_t>(auswahl[s]);
                const double dx = n.xy[2 * i] - px, dy = n.xy[2 * i + 1] - py;
                const double d2 = dx * dx + dy * dy;
                if (d2 > h)
                    continue;
                const double f = std::exp(a * d2) * norm * gewicht_punkt;
                for (int j = 0; j < w; ++j)
                    summe[s * static_cast<size_t>(w) + static_cast<size_t>(j)] += f * e_wert[static_cast<size_t>(j)];
                gewicht[s] += f;
            }
        }
    }
    for (size_t s = 0; s < auswahl.size(); ++s)
        if (gewicht[s] != 0.0)
            for (int j = 0; j < w; ++j)
                summe[s * static_cast<size_t>(w) + static_cast<size_t>(j)] /= gewicht[s];
    return summe;
}

// The largest deviation both may show in value j of w: 1e-12 of the
// largest magnitude of that value over the given results.
inline double erlaubt(const std::vector<double>& soll, int w, int j)
{
    double groesster = 0.0;
    for (size_t i = static_cast<size_t>(j); i < soll.size(); i += static_cast<size_t>(w))
        if (std::isfinite(soll[i]))
            groesster = std::max(groesster, std::fabs(soll[i]));
    return 1e-12 * groesster;
}

} // namespace glaettung

#endif
