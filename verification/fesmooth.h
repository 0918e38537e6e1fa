#ifndef KARN07_VERIFICATION_FESMOOTH_H
#define KARN07_VERIFICATION_FESMOOTH_H

// Smooth nodal values from values given per finite element: every element
// contributes its values, integrated with a fixed quadrature rule, to all
// nodes within a cut-off distance, weighted by a normalised Gaussian of the
// distance. The module knows nothing of the mesh: it reads elements and
// nodes through callbacks and hands the results to a callback.

// Callbacks of the area variant (three-node triangles in the plane).
// Element e: corner count (must be 3), corner coordinates x1, y1, x2, y2,
// x3, y3 and the corner values corner by corner (3 * value count).
typedef int (*FE_SMOOTH_AREA_ELEMENT)(int e, int* anzahl_ecken, double* koordinaten,
                                      double* werte, void* user);
// Line variant: segment j from s0 (values a) to s1 (values b), s0 < s1.
typedef int (*FE_SMOOTH_LINE_ELEMENT)(int j, double* s0, double* a, double* s1, double* b,
                                      void* user);
// Node i: x and y (area) or the line coordinate in x (line; y is ignored).
typedef void (*FE_SMOOTH_NODE)(int i, double* x, double* y, void* user);
// Node i receives its smoothed values.
typedef void (*FE_SMOOTH_STORE)(int i, const double* werte, void* user);

struct FE_SMOOTH_PARAMETER {
    int modus = 0;          // line variant: 1 keeps the integral of the values
    int anzahl_elemente = 0;
    int anzahl_knoten = 0;
    int anzahl_werte = 0;
    double sigma = 0.0;     // standard deviation; <= 0 selects 0.01
    FE_SMOOTH_AREA_ELEMENT flaechen_element = nullptr;
    FE_SMOOTH_LINE_ELEMENT linien_element = nullptr;
    FE_SMOOTH_NODE knoten = nullptr;
    FE_SMOOTH_STORE speichern = nullptr;
    void* user = nullptr;
};

// Largest number of values per node; more are refused.
constexpr int FE_SMOOTH_WERTE_MAX = 64;

// 1 done; 0 when a count is <= 0 (or the value count exceeds
// FE_SMOOTH_WERTE_MAX, or the working memory cannot be had), a callback is
// missing, or an element reports a corner count other than 3 (then nothing
// is stored).
int FE_Smooth_Area_Values(const FE_SMOOTH_PARAMETER& p);
// The one-dimensional counterpart for values along segments; 1 done, 0 on
// the same parameter faults.
int FE_Smooth_Line_Values(const FE_SMOOTH_PARAMETER& p);

// The area variant picks the nodes near a point with AVX-512 where the
// processor has it, else with portable code; both keep the same nodes.
// 1 switches to the portable code (for comparisons in tests), 0 back.
void FE_Smooth_Use_Portable_Kernels(int ein);

#endif
