// Gaussian smoothing of element values to the nodes (module fe_smooth).

#include "verification/fesmooth.h"

#include "core/memfacade.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <immintrin.h>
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

// Eight doubles, and eight 64-bit integers, side by side; four doubles.
typedef double Lanes __attribute__((vector_size(64), aligned(8), may_alias));
typedef std::int64_t Ganz __attribute__((vector_size(64), aligned(8), may_alias));
typedef double Vier __attribute__((vector_size(32), aligned(8), may_alias));

// 2^(j/16), j = 0 .. 15, in two vectors of eight, each to the nearest
// double (from extended precision).
struct Zweierpotenzen {
    Lanes unten, oben;
    Zweierpotenzen()
    {
        for (int j = 0; j < 8; ++j) {
            unten[j] = static_cast<double>(exp2l(j / 16.0L));
            oben[j] = static_cast<double>(exp2l((j + 8) / 16.0L));
        }
    }
};
const Zweierpotenzen zweierpotenzen;

// 2^(j/16) for the lanes' j = 0 .. 15. GCC picks the lanes from both
// vectors at once (one permute with AVX-512); clang has no shuffle with
// lane numbers known only at run time, so there each lane is read on its
// own, with the same values.
__attribute__((always_inline)) inline void zweierpotenz_lanes(const Ganz& j, Lanes& tafel)
{
#if defined(__clang__)
    for (int l = 0; l < 8; ++l)
        tafel[l] = j[l] < 8 ? zweierpotenzen.unten[j[l]] : zweierpotenzen.oben[j[l] - 8];
#else
    tafel = __builtin_shuffle(zweierpotenzen.unten, zweierpotenzen.oben, j);
#endif
}

// exp(x) lane by lane, within two units in the last place of the
// library's exp for every x <= 0 (and NaN for NaN): x = (16 k + j) ln 2 /
// 16 + r with |r| <= ln 2 / 32, e^x = 2^k 2^(j/16) e^r with e^r by its
// Taylor polynomial of degree 7 (remainder below 2e-18) and 2^k in two
// factors so that results down to the smallest subnormal come out. Below
// -746 the result is 0, as exp's. Always inlined into the vector loop
// below; the vectors go in and out by reference, so no eight-lane vector
// is passed by value to a function built without AVX-512 (which the
// compilers reject or warn about as a change of the calling convention).
__attribute__((always_inline)) inline void exp_lanes(const Lanes& argument, Lanes& ergebnis)
{
    const double untergrenze = -746.0;
    const double log2e_16 = 16.0 * 1.4426950408889634;
    // ln 2 / 16 in two parts; the first has trailing zero bits, so n times
    // it is exact for every n here.
    const double ln2_hoch = 6.93147180369123816490e-01 / 16.0;
    const double ln2_tief = 1.90821492927058770002e-10 / 16.0;
    const double schieber = 6755399441055744.0; // 1.5 * 2^52: rounds to an integer
    const Lanes x = argument < untergrenze ? untergrenze : argument;
    const Lanes t = x * log2e_16 + schieber;
    const Lanes nd = t - schieber;
    const Lanes r = (x - nd * ln2_hoch) - nd * ln2_tief;
    Lanes q = 1.0 / 720.0 + r * (1.0 / 5040.0);
    q = 1.0 / 120.0 + r * q;
    q = 1.0 / 24.0 + r * q;
    q = 1.0 / 6.0 + r * q;
    q = 0.5 + r * q;
    q = 1.0 + r * q;
    q = 1.0 + r * q;
    // n = 16 k + j sits in the low bits of t; 2^k = 2^k1 2^k2, k1 = k / 2.
    const Ganz n = reinterpret_cast<const Ganz&>(t) - static_cast<std::int64_t>(0x4338000000000000LL);
    Lanes tafel;
    zweierpotenz_lanes(n & 15, tafel);
    const Ganz k = n >> 4;
    const Ganz k1 = k >> 1;
    const Ganz k2 = k - k1;
    const Ganz b1 = (k1 + 1023) << 52;
    const Ganz b2 = (k2 + 1023) << 52;
    ergebnis = tafel * q * reinterpret_cast<const Lanes&>(b1) * reinterpret_cast<const Lanes&>(b2);
}

// f[t] = exp(a d2[t]) norm gewicht for t < anzahl; d2 and f have room for
// a multiple of eight entries.
__attribute__((target_clones("avx512f", "avx2", "default")))
void gewichte(const double* d2, int anzahl, double a, double norm, double gewicht, double* f)
{
    for (int t = 0; t < anzahl; t += 8) {
        const Lanes d = *reinterpret_cast<const Lanes*>(d2 + t) * a;
        Lanes e;
        exp_lanes(d, e);
        *reinterpret_cast<Lanes*>(f + t) = e * norm * gewicht;
    }
}

// The three values and the weight of a node side by side: z[i] += f[t] *
// (e0, e1, e2, 1) for the nodes i = knoten[t]; f[t] * 1 is f[t], so each
// sum is formed exactly as one by one.
__attribute__((target_clones("avx2", "default")))
void aufaddieren_3(double* z, const std::int64_t* knoten, const double* f, int anzahl, const double* e)
{
    const Vier w = {e[0], e[1], e[2], 1.0};
    for (int t = 0; t < anzahl; ++t) {
        Vier* ziel = reinterpret_cast<Vier*>(z + 4 * static_cast<long long>(knoten[t]));
        *ziel = *ziel + f[t] * w;
    }
}

// The three quadrature points of an element and what they keep: the
// nodes within the cut-off h of point l, d2 <= h or not a number as in
// the plain rule, with their squared distances, gefunden[l] of them
// (treffer and abstand have room for every node and 8 more).
struct Punkte {
    double x[3], y[3];
    double h;
    std::int64_t* treffer[3];
    double* abstand[3];
    int gefunden[3];
};

// The entries t < n of a run tested against the three points; each
// entry is written always and kept by moving on past it: no branch.
void auswaehlen(const double* xs, const double* ys, const std::int64_t* ks, int n, Punkte& p)
{
    for (int l = 0; l < 3; ++l) {
        int gefunden = p.gefunden[l];
        std::int64_t* treffer = p.treffer[l];
        double* abstand = p.abstand[l];
        for (int t = 0; t < n; ++t) {
            const double dx = xs[t] - p.x[l], dy = ys[t] - p.y[l];
            const double d2 = dx * dx + dy * dy;
            treffer[gefunden] = ks[t];
            abstand[gefunden] = d2;
            gefunden += !(d2 > p.h);
        }
        p.gefunden[l] = gefunden;
    }
}

// The same with AVX-512: eight entries per step against the three points,
// the kept ones packed.
__attribute__((target("avx512f")))
void auswaehlen_avx512(const double* xs, const double* ys, const std::int64_t* ks, int n, Punkte& p)
{
    const __m512d vh = _mm512_set1_pd(p.h);
    __m512d vx[3], vy[3];
    for (int l = 0; l < 3; ++l) {
        vx[l] = _mm512_set1_pd(p.x[l]);
        vy[l] = _mm512_set1_pd(p.y[l]);
    }
    int g0 = p.gefunden[0], g1 = p.gefunden[1], g2 = p.gefunden[2];
    for (int t = 0; t < n; t += 8) {
        const __mmask8 da = n - t >= 8 ? 0xFF : static_cast<__mmask8>((1u << (n - t)) - 1);
        const __m512d x = _mm512_maskz_loadu_pd(da, xs + t);
        const __m512d y = _mm512_maskz_loadu_pd(da, ys + t);
        const __m512i k = _mm512_maskz_loadu_epi64(da, ks + t);
        int* const g[3] = {&g0, &g1, &g2};
        for (int l = 0; l < 3; ++l) {
            const __m512d dx = _mm512_sub_pd(x, vx[l]);
            const __m512d dy = _mm512_sub_pd(y, vy[l]);
            const __m512d d2 = _mm512_add_pd(_mm512_mul_pd(dx, dx), _mm512_mul_pd(dy, dy));
            const __mmask8 nah = _mm512_mask_cmp_pd_mask(da, d2, vh, _CMP_NGT_UQ);
            _mm512_storeu_pd(p.abstand[l] + *g[l], _mm512_maskz_compress_pd(nah, d2));
            _mm512_storeu_si512(p.treffer[l] + *g[l], _mm512_maskz_compress_epi64(nah, k));
            *g[l] += __builtin_popcount(nah);
        }
    }
    p.gefunden[0] = g0;
    p.gefunden[1] = g1;
    p.gefunden[2] = g2;
}

// The selection of this processor, or the portable one when a caller asks.
bool mit_avx512 = __builtin_cpu_supports("avx512f");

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
        // The coordinates and node indices side by side in that order: a
        // range of entries is read in whole vectors.
        for (const Eintrag& e : eintraege_) {
            xs_.push_back(e.x);
            ys_.push_back(e.y);
            ks_.push_back(e.knoten);
        }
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

    // Coordinates and node indices of the entries, in grid order.
    const double* xs() const { return xs_.data(); }
    const double* ys() const { return ys_.data(); }
    const std::int64_t* ks() const { return ks_.data(); }

    // The nodes a query visits: bereich(von, bis) for each run of entries
    // von .. bis - 1, einzeln(i, x, y) for each node outside the grid.
    template <typename Bereich, typename Einzeln>
    void besuchen(double px, double py, double h, Bereich&& bereich, Einzeln&& einzeln) const
    {
        for (int i : rest_)
            einzeln(i, xy_[2 * i], xy_[2 * i + 1]);
        if (nx_ == 0)
            return;
        const int alle = static_cast<int>(eintraege_.size());
        const double r = std::sqrt(h);
        const double reichweite = r * (1.0 + 1e-9) + rand_;
        if (!std::isfinite(px) || !std::isfinite(py) || !std::isfinite(reichweite)) {
            bereich(0, alle);
            return;
        }
        if (px + reichweite < x0_ || px - reichweite > x1_ || py + reichweite < y0_
            || py - reichweite > y1_)
            return;
        const long long ix0 = index(px - reichweite, x0_, nx_), ix1 = index(px + reichweite, x0_, nx_);
        const long long iy0 = index(py - reichweite, y0_, ny_), iy1 = index(py + reichweite, y0_, ny_);
        // A cut-off that spans more rows than there are nodes (a large
        // element widens it) is cheaper as a scan of all nodes.
        if (iy1 - iy0 + 1 > static_cast<long long>(alle)) {
            bereich(0, alle);
            return;
        }
        if (!erster_.empty()) {
            for (long long iy = iy0; iy <= iy1; ++iy) {
                // The circle's chord over the cell row: its nearest y to the
                // point (less the margin) bounds the half width.
                const double unten = y0_ + static_cast<double>(iy) * zelle_;
                const double dy = std::max(0.0, std::max(unten - py, py - (unten + zelle_)) - rand_);
                const double halb = std::sqrt(std::max(0.0, reichweite * reichweite - dy * dy));
                const long long jx0 = std::max(ix0, index(px - halb, x0_, nx_));
                const long long jx1 = std::min(ix1, index(px + halb, x0_, nx_));
                if (jx0 > jx1)
                    continue;
                const int von = erster_[static_cast<size_t>(iy * nx_ + jx0)];
                const int bis = erster_[static_cast<size_t>(iy * nx_ + jx1) + 1];
                if (von < bis)
                    bereich(von, bis);
            }
            return;
        }
        for (long long iy = iy0; iy <= iy1; ++iy) {
            const long long von = iy * nx_ + ix0, bis = iy * nx_ + ix1;
            auto a = std::lower_bound(eintraege_.begin(), eintraege_.end(), von,
                                      [](const Eintrag& e, long long z) { return e.zelle < z; });
            auto b = std::upper_bound(a, eintraege_.end(), bis,
                                      [](long long z, const Eintrag& e) { return z < e.zelle; });
            if (a != b)
                bereich(static_cast<int>(a - eintraege_.begin()), static_cast<int>(b - eintraege_.begin()));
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
        // floor(t) for t >= 1 is its integer part: no call of floor.
        const double t = (v - v0) / zelle_;
        if (!(t >= 1.0))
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
    std::vector<double> xs_, ys_;
    std::vector<std::int64_t> ks_;
    std::vector<int> erster_;
    std::vector<int> rest_;
};

} // namespace

void FE_Smooth_Use_Portable_Kernels(int ein)
{
    mit_avx512 = !ein && __builtin_cpu_supports("avx512f");
}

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
    // weight, so the points ask a grid of the nodes for the cells that
    // their cut-off circles overlap instead of testing every node. Every
    // node still gets its contributions in element and point order with the
    // operations of the full scan; only exp is the smoothing's own, within
    // an ulp of the library's.
    const Knotenraster raster(xy, n, std::sqrt(r2));
    // A point visits each node at most once; one spare entry takes the
    // write of the last node visited when it is not kept, seven more round
    // the weights up to whole vectors.
    const size_t platz = static_cast<size_t>(n) + 8;
    std::vector<std::int64_t> treffer(3 * platz);
    std::vector<double> abstand(3 * platz, 0.0);
    std::vector<double> faktor(platz);
    // With three values the sums and the weight of a node lie side by
    // side (the block's sums and weights have room for exactly that).
    double* const zusammen = w == 3 ? summe : nullptr;
    void (*const auswahl)(const double*, const double*, const std::int64_t*, int, Punkte&) =
        mit_avx512 ? auswaehlen_avx512 : auswaehlen;

    static const double lambda[3][3] = {
        {2.0 / 3.0, 1.0 / 6.0, 1.0 / 6.0},
        {1.0 / 6.0, 2.0 / 3.0, 1.0 / 6.0},
        {1.0 / 6.0, 1.0 / 6.0, 2.0 / 3.0},
    };
    double e_wert[3][FE_SMOOTH_WERTE_MAX];
    Punkte punkte;
    for (int l = 0; l < 3; ++l) {
        punkte.treffer[l] = treffer.data() + l * platz;
        punkte.abstand[l] = abstand.data() + l * platz;
    }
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
        punkte.h = h;
        for (int l = 0; l < 3; ++l) {
            const double* f = lambda[l];
            punkte.x[l] = f[0] * k[0] + f[1] * k[2] + f[2] * k[4];
            punkte.y[l] = f[0] * k[1] + f[1] * k[3] + f[2] * k[5];
            for (int j = 0; j < w; ++j)
                e_wert[l][j] = f[0] * ecken[j] + f[1] * ecken[w + j] + f[2] * ecken[2 * w + j];
            punkte.gefunden[l] = 0;
        }
        // The three points ask the grid once, for the circle around the
        // first that holds all three cut-off circles; then each point
        // keeps the nodes within its own, exactly as the plain rule.
        double weite = 0.0;
        for (int l = 1; l < 3; ++l)
            weite = std::max(weite, std::hypot(punkte.x[l] - punkte.x[0], punkte.y[l] - punkte.y[0]));
        const double umkreis = std::sqrt(h) + weite;
        raster.besuchen(
            punkte.x[0], punkte.y[0], umkreis * umkreis,
            [&](int von, int bis) {
                auswahl(raster.xs() + von, raster.ys() + von, raster.ks() + von, bis - von, punkte);
            },
            [&](int i, double x, double y) {
                for (int l = 0; l < 3; ++l) {
                    const double dx = x - punkte.x[l], dy = y - punkte.y[l];
                    const double d2 = dx * dx + dy * dy;
                    punkte.treffer[l][punkte.gefunden[l]] = i;
                    punkte.abstand[l][punkte.gefunden[l]] = d2;
                    punkte.gefunden[l] += !(d2 > h);
                }
            });
        // Each node gets its contributions in element and point order, so
        // the sums are formed as by the plain rule.
        for (int l = 0; l < 3; ++l) {
            const int gefunden = punkte.gefunden[l];
            const std::int64_t* knoten = punkte.treffer[l];
            gewichte(punkte.abstand[l], gefunden, a, norm, gewicht_punkt, faktor.data());
            if (zusammen) { // the plate check's three stresses
                aufaddieren_3(zusammen, knoten, faktor.data(), gefunden, e_wert[l]);
                continue;
            }
            for (int t = 0; t < gefunden; ++t) {
                const std::int64_t i = knoten[t];
                const double f = faktor[static_cast<size_t>(t)];
                for (int j = 0; j < w; ++j)
                    summe[i * w + j] += f * e_wert[l][j];
                gewicht[i] += f;
            }
        }
    }
    if (zusammen) {
        for (int i = 0; i < n; ++i) {
            double* z = zusammen + 4 * i;
            double werte[3] = {z[0], z[1], z[2]};
            if (z[3] != 0.0)
                for (double& v : werte)
                    v /= z[3];
            p.speichern(i, werte, p.user);
        }
        return 1;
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
