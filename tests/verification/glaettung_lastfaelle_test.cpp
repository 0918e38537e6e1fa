// The plate check smooths the stresses of all its load combinations in one
// pass: the near nodes and their weights depend on the mesh alone. Each
// value must come out exactly as from a pass of its own.

#include "glaettung_referenz.h"

#include "verification/fesmooth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A jittered grid of 12 x 10 nodes, two triangles per square; the values of
// combination c at node (i, j) are smooth functions of i, j and c.
glaettung::Netz gitter(int kombinationen)
{
    glaettung::Netz n;
    n.w = 3 * kombinationen;
    const int nx = 12, ny = 10;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            n.xy.insert(n.xy.end(), {i + 0.3 * std::sin(1.7 * i + 0.9 * j), j + 0.3 * std::cos(0.8 * i - 1.3 * j)});
            for (int c = 0; c < kombinationen; ++c)
                n.werte.insert(n.werte.end(), {std::sin(0.4 * i + c) + j, (3.0 - c) * i - 0.5 * j * j,
                                               1.0 + i * j * (c + 1)});
        }
    for (int j = 0; j + 1 < ny; ++j)
        for (int i = 0; i + 1 < nx; ++i) {
            const int a = j * nx + i, b = a + 1, c = a + nx + 1, d = a + nx;
            n.dreiecke.push_back({a, b, c});
            n.dreiecke.push_back({a, c, d});
        }
    return n;
}

} // namespace

TEST(FemGlaettung, CombinationsInOnePassGiveTheBitsOfOnePassEach)
{
    // Two combinations (six values) and the most one pass takes (21
    // combinations, 63 values), with a cut-off of a few elements and one
    // below the spacing, with the processor's and the portable selection.
    struct Fall {
        int kombinationen;
        double sigma;
    };
    const Fall faelle[] = {{2, 1.3}, {2, 0.2}, {FE_SMOOTH_WERTE_MAX / 3, 1.3}};
    for (const int portabel : {0, 1})
        for (const Fall& f : faelle) {
            SCOPED_TRACE(portabel ? "portable" : "processor");
            FE_Smooth_Use_Portable_Kernels(portabel);
            glaettung::Netz alle = gitter(f.kombinationen);
            ASSERT_EQ(glaettung::glaetten(alle, f.sigma), 1);
            const size_t knoten = alle.xy.size() / 2;
            for (int c = 0; c < f.kombinationen; ++c) {
                // The same mesh with the three values of combination c alone.
                glaettung::Netz eine = alle;
                eine.w = 3;
                eine.werte.clear();
                for (size_t i = 0; i < knoten; ++i)
                    for (int j = 0; j < 3; ++j)
                        eine.werte.push_back(alle.werte[i * static_cast<size_t>(alle.w) + 3 * c + j]);
                ASSERT_EQ(glaettung::glaetten(eine, f.sigma), 1);
                int anders = 0, erreicht = 0;
                for (size_t i = 0; i < knoten; ++i)
                    for (int j = 0; j < 3; ++j) {
                        const double zusammen = alle.ergebnis[i * static_cast<size_t>(alle.w) + 3 * c + j];
                        anders += zusammen != eine.ergebnis[i * 3 + j];
                        erreicht += zusammen != 0.0;
                    }
                EXPECT_EQ(anders, 0) << f.kombinationen << " combinations, sigma " << f.sigma << ", combination " << c;
                EXPECT_GT(erreicht, 0);
            }
            FE_Smooth_Use_Portable_Kernels(0);
        }
}
