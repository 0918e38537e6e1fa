// Gaussian smoothing of element values to the nodes (module fe_smooth).

#include "verification/fesmooth.h"

#include "core/memfacade.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

const char* const MODUL = "fe_smooth";

// One block for all working arrays, freed on every return path.
class Arbeitsspeicher {
public:
    explicit Arbeitsspeicher(long long doubles)
    {
        const long long bytes = doubles * static_cast<long long>(sizeof(double));
        if (doubles > 0 && bytes <= INT_MAX)
            block_ = static_cast<double*>(Mem_Alloc(MODUL, __LINE__, MODUL, static_cast<int>(bytes)));
        if (block_)
            std::memset(block_, 0, static_cast<size_t>(bytes));
    }
    ~Arbeitsspeicher()
    {
        if (block_)
            Mem_Free(MODUL, __LINE__, MODUL, block_);
    }
    Arbeitsspeicher(const Arbeitsspeicher&) = delete;
    Arbeitsspeicher& operator=(const Arbeitsspeicher&) = delete;
    double* get() const { return block_; }

private:
    double* block_ = nullptr;
};

bool zaehler_gueltig(const FE_SMOOTH_PARAMETER& p)
{
    return p.anzahl_knoten > 0 && p.anzahl_werte > 0 && p.anzahl_elemente > 0
           && p.anzahl_werte <= FE_SMOOTH_WERTE_MAX && p.knoten && p.speichern;
}

// Divides the weighted sums by the weight sums; a node that no quadrature
// point reached keeps 0.
void normieren(double* summe, const double* gewicht, int knoten, int werte)
{
    for (int i = 0; i < knoten; ++i) {
        if (gewicht[i] == 0.0)
            continue;
        for (int j = 0; j < werte; ++j)
            summe[i * werte + j] /= gewicht[i];
    }
}

// Uniform grid of the node coordinates with cells of a quarter of the
// cut-off radius (the cells a query visits then hold little more than
// one and a half times the nodes of its circle), stored sparsely: the
// nodes with their coordinates sorted by cell (row by row) and, within a
// cell, by node index, so that a stray node far from the plate costs
// nothing and a query reads contiguous memory. A query visits every node
// whose cell overlaps the square around a point that holds its cut-off
// circle; the caller applies the exact distance test. Nodes with coordinates that are not finite, and queries
// whose point or radius is not finite, fall back to visiting every node,
// so that the caller's test decides exactly as a full scan would.
class Knotenraster {
public:
    Knotenraster(const double* xy, int n, double radius) : xy_(xy)
    {
        bool erster = true;
        for (int i = 0; i < n; ++i) {
            const double x = xy[2 * i], y = xy[2 * i + 1];
            if (!std::isfinite(x) || !std::isfinite(y)) {
                rest_.push_back(i);
                continue;
            }
            if (erster) {
                x0_ = x1_ = x;
                y0_ = y1_ = y;
                erster = false;
            }
            x0_ = std::min(x0_, x);
            x1_ = std::max(x1_, x);
            y0_ = std::min(y0_, y);
            y1_ = std::max(y1_, y);
        }
        if (erster)
            return; // no finite node: every query visits the rest
        // Cell indices stay far inside 64 bits: a sigma that is tiny
        // against the plate coarsens the cells.
        const double ausdehnung = std::max(x1_ - x0_, y1_ - y0_);
        zelle_ = radius > 0.0 && std::isfinite(radius) ? 0.25 * radius : 1.0;
        const double grenze = 1073741824.0; // 2^30 cells along an axis
        while (ausdehnung / zelle_ >= grenze)
            zelle_ *= 2.0;
        nx_ = static_cast<long long>(std::floor((x1_ - x0_) / zelle_)) + 1;
        ny_ = static_cast<long long>(std::floor((y1_ - y0_) / zelle_)) + 1;
        // Rounding of the cell index of a point and of a node may differ by
        // an ulp-sized step: a margin far below any cell keeps every node
        // within the cut-off inside the visited cells.
        rand_ = 1e-9 * (ausdehnung + std::fabs(x0_) + std::fabs(y0_) + zelle_);
        for (int i = 0; i < n; ++i) {
            const double x = xy[2 * i], y = xy[2 * i + 1];
            if (std::isfinite(x) && std::isfinite(y))
                eintraege_.push_back({index(y, y0_, ny_) * nx_ + index(x, x0_, nx_), x, y, i});
        }
        std::sort(eintraege_.begin(), eintraege_.end(), [](const Eintrag& a, const Eintrag& b) {
            return a.zelle != b.zelle ? a.zelle < b.zelle : a.knoten < b.knoten;
        });
        // Where the cells are not many more than the nodes (the usual
        // plate), an index of the first entry of every cell replaces the
        // search for a row's first cell.
        const double zellen = static_cast<double>(nx_) * static_cast<double>(ny_);
        if (zellen <= 8.0 * n + 64.0) {
            erster_.assign(static_cast<size_t>(nx_ * ny_) + 1, 0);
            for (const Eintrag& e : eintraege_)
                ++erster_[static_cast<size_t>(e.zelle) + 1];
            for (size_t z = 1; z < erster_.size(); ++z)
                erster_[z] += erster_[z - 1];
        }
    }

    template <typename F>
    void besuchen(double px, double py, double h, F&& f) const
    {
        for (int i : rest_)
            f(i, xy_[2 * i], xy_[2 * i + 1]);
        if (nx_ == 0)
            return;
        const double r = std::sqrt(h);
        const double reichweite = r * (1.0 + 1e-9) + rand_;
        if (!std::isfinite(px) || !std::isfinite(py) || !std::isfinite(reichweite)) {
            for (const Eintrag& e : eintraege_)
                f(e.knoten, e.x, e.y);
            return;
        }
        if (px + reichweite < x0_ || px - reichweite > x1_ || py + reichweite < y0_
            || py - reichweite > y1_)
            return;
        const long long ix0 = index(px - reichweite, x0_, nx_), ix1 = index(px + reichweite, x0_, nx_);
        const long long iy0 = index(py - reichweite, y0_, ny_), iy1 = index(py + reichweite, y0_, ny_);
        // A cut-off that spans more rows than there are nodes (a large
        // element widens it) is cheaper as a scan of all nodes.
        if (iy1 - iy0 + 1 > static_cast<long long>(eintraege_.size())) {
            for (const Eintrag& e : eintraege_)
                f(e.knoten, e.x, e.y);
            return;
        }
        if (!erster_.empty()) {
            for (long long iy = iy0; iy <= iy1; ++iy) {
                const int von = erster_[static_cast<size_t>(iy * nx_ + ix0)];
                const int bis = erster_[static_cast<size_t>(iy * nx_ + ix1) + 1];
                for (int q = von; q < bis; ++q) {
                    const Eintrag& e = eintraege_[static_cast<size_t>(q)];
                    f(e.knoten, e.x, e.y);
                }
            }
            return;
        }
        for (long long iy = iy0; iy <= iy1; ++iy) {
            const long long von = iy * nx_ + ix0, bis = iy * nx_ + ix1;
            auto it = std::lower_bound(eintraege_.begin(), eintraege_.end(), von,
                                       [](const Eintrag& e, long long z) { return e.zelle < z; });
            for (; it != eintraege_.end() && it->zelle <= bis; ++it)
                f(it->knoten, it->x, it->y);
        }
    }

private:
    struct Eintrag {
        long long zelle;
        double x, y;
        int knoten;
    };

    // Cell of a coordinate, clamped to the grid.
    long long index(double v, double v0, long long anzahl) const
    {
        const double t = std::floor((v - v0) / zelle_);
        if (!(t > 0.0))
            return 0;
        if (t >= static_cast<double>(anzahl - 1))
            return anzahl - 1;
        return static_cast<long long>(t);
    }

    const double* xy_;
    double x0_ = 0.0, x1_ = 0.0, y0_ = 0.0, y1_ = 0.0;
    double zelle_ = 1.0;
    double rand_ = 0.0;
    long long nx_ = 0, ny_ = 0;
    std::vector<Eintrag> eintraege_;
    std::vector<int> erster_;
    std::vector<int> rest_;
};

} // namespace

int FE_Smooth_Area_Values(const FE_SMOOTH_PARAMETER& p)
{
    if (!zaehler_gueltig(p) || !p.flaechen_element)
        return 0;
    const int n = p.anzahl_knoten;
    const int w = p.anzahl_werte;

    // Gaussian exp(-d^2 / (2 sigma^2)) / (2 pi sigma^2), cut off at three
    // standard deviations; sigma <= 0 stands for a very narrow 0.01.
    double a = -5000.0, norm = 1591.5494309189535, r2 = 0.0009;
    if (p.sigma > 0.0) {
        a = -0.5 / (p.sigma * p.sigma);
        norm = 1.0 / (2.0 * M_PI * p.sigma * p.sigma);
        r2 = 9.0 * p.sigma * p.sigma;
    }

    // Node coordinates (2n), weighted sums (n w), weight sums (n), and the
    // corner values of one element (3 w).
    Arbeitsspeicher speicher(2LL * n + static_cast<long long>(n) * w + n + 3LL * w);
    double* xy = speicher.get();
    if (!xy)
        return 0;
    double* summe = xy + 2 * n;
    double* gewicht = summe + static_cast<long long>(n) * w;
    double* ecken = gewicht + n;

    for (int i = 0; i < n; ++i)
        p.knoten(i, &xy[2 * i], &xy[2 * i + 1], p.user);

    // Only the nodes within the cut-off of a quadrature point receive
    // weight, so each point asks a grid of the nodes for the cells that its
    // cut-off circle overlaps instead of testing every node. Every node still
    // gets its contributions in element and point order, so the sums are
    // those of the full scan to the last bit.
    const Knotenraster raster(xy, n, std::sqrt(r2));
    // A point visits each node at most once; one spare entry takes the
    // write of the last node visited when it is not kept.
    std::vector<int> treffer(static_cast<size_t>(n) + 1);
    std::vector<double> abstand(static_cast<size_t>(n) + 1);

    static const double lambda[3][3] = {
        {2.0 / 3.0, 1.0 / 6.0, 1.0 / 6.0},
        {1.0 / 6.0, 2.0 / 3.0, 1.0 / 6.0},
        {1.0 / 6.0, 1.0 / 6.0, 2.0 / 3.0},
    };
    double e_wert[FE_SMOOTH_WERTE_MAX];
    for (int e = 0; e < p.anzahl_elemente; ++e) {
        int anzahl = 0;
        double k[6] = {0, 0, 0, 0, 0, 0};
        p.flaechen_element(e, &anzahl, k, ecken, p.user);
        if (anzahl != 3)
            return 0;
        // Twice the area; the cut-off is widened for elements that are large
        // against sigma^2 so that every element reaches its own corners.
        const double g = std::fabs((k[2] - k[0]) * (k[5] - k[1]) - (k[4] - k[0]) * (k[3] - k[1]));
        const double h = std::max(r2, 3.0 * g);
        const double gewicht_punkt = g / 6.0; // three points share the area
        for (const auto& l : lambda) {
            const double px = l[0] * k[0] + l[1] * k[2] + l[2] * k[4];
            const double py = l[0] * k[1] + l[1] * k[3] + l[2] * k[5];
            for (int j = 0; j < w; ++j)
                e_wert[j] = l[0] * ecken[j] + l[1] * ecken[w + j] + l[2] * ecken[2 * w + j];
            // The nodes within the cut-off first, written without a branch
            // (a node is kept by moving on past it), then their weights.
            int gefunden = 0;
            raster.besuchen(px, py, h, [&](int i, double x, double y) {
                const double dx = x - px, dy = y - py;
                const double d2 = dx * dx + dy * dy;
                treffer[static_cast<size_t>(gefunden)] = i;
                abstand[static_cast<size_t>(gefunden)] = d2;
                gefunden += !(d2 > h);
            });
            for (int t = 0; t < gefunden; ++t) {
                const int i = treffer[static_cast<size_t>(t)];
                const double f = std::exp(a * abstand[static_cast<size_t>(t)]) * norm * gewicht_punkt;
                if (w == 3) { // the plate check's three stresses, spelled out
                    double* z = summe + 3 * i;
                    z[0] += f * e_wert[0];
                    z[1] += f * e_wert[1];
                    z[2] += f * e_wert[2];
                } else {
                    for (int j = 0; j < w; ++j)
                        summe[i * w + j] += f * e_wert[j];
                }
                gewicht[i] += f;
            }
        }
    }
    normieren(summe, gewicht, n, w);
    for (int i = 0; i < n; ++i)
        p.speichern(i, &summe[i * w], p.user);
    return 1;
}

int FE_Smooth_Line_Values(const FE_SMOOTH_PARAMETER& p)
{
    if (!zaehler_gueltig(p) || !p.linien_element)
        return 0;
    const int n = p.anzahl_knoten;
    const int w = p.anzahl_werte;

    // One-dimensional Gaussian exp(-d^2 / (2 sigma^2)) / (sigma sqrt(2 pi)).
    double a = -5000.0, norm = 39.894228040143275, r2 = 0.0009;
    if (p.sigma > 0.0) {
        a = -0.5 / (p.sigma * p.sigma);
        norm = 1.0 / (p.sigma * 2.5066282746310002);
        r2 = 9.0 * p.sigma * p.sigma;
    }

    // Node coordinates (n), weighted sums (n w), weight sums (n), segment
    // integrals (w), the values at both segment ends (2 w).
    Arbeitsspeicher speicher(static_cast<long long>(n) * (w + 2) + 3LL * w);
    double* s = speicher.get();
    if (!s)
        return 0;
    double* summe = s + n;
    double* gewicht = summe + static_cast<long long>(n) * w;
    double* integral = gewicht + n;
    double* wa = integral + w;
    double* wb = wa + w;

    for (int i = 0; i < n; ++i) {
        double y = 0.0;
        p.knoten(i, &s[i], &y, p.user);
    }

    // Two-point Gauss rule on each segment.
    static const double xi[2] = {0.21132486540519, 0.78867513459481};
    double wert[FE_SMOOTH_WERTE_MAX];
    for (int j = 0; j < p.anzahl_elemente; ++j) {
        double s0 = 0.0, s1 = 0.0;
        p.linien_element(j, &s0, wa, &s1, wb, p.user);
        const double l = s1 - s0;
        const double h = std::max(r2, 3.0 * l * l);
        for (int v = 0; v < w; ++v)
            integral[v] += (wa[v] + wb[v]) * l / 2.0;
        for (double x : xi) {
            const double ps = s0 + x * l;
            for (int v = 0; v < w; ++v)
                wert[v] = (1.0 - x) * wa[v] + x * wb[v];
            for (int i = 0; i < n; ++i) {
                const double d = s[i] - ps;
                const double d2 = d * d;
                if (d2 > h)
                    continue;
                const double f = std::exp(a * d2) * norm * 0.5 * l;
                for (int v = 0; v < w; ++v)
                    summe[i * w + v] += f * wert[v];
                gewicht[i] += f;
            }
        }
    }
    normieren(summe, gewicht, n, w);

    // Keep the integral: the nodes form a chain in node order; the
    // difference to the segments' integral is spread evenly over the line.
    if (p.modus == 1 && s[n - 1] != s[0]) {
        for (int v = 0; v < w; ++v) {
            double glatt = 0.0;
            for (int i = 0; i + 1 < n; ++i)
                glatt += (summe[i * w + v] + summe[(i + 1) * w + v]) * (s[i + 1] - s[i]) / 2.0;
            const double korrektur = (integral[v] - glatt) / (s[n - 1] - s[0]);
            for (int i = 0; i < n; ++i)
                summe[i * w + v] += korrektur;
        }
    }
    for (int i = 0; i < n; ++i)
        p.speichern(i, &summe[i * w], p.user);
    return 1;
}
