#include "materials/holzwerte.h"
#include "materials/plattenwerte.h"

#include "ec5_scope.h"

#include <gtest/gtest.h>

namespace {

const double NICHT = -12345.0;

struct Festigkeit {
    int found;
    double f_m, f_t, f_c, f_v, f_c90; // N/mm2; NICHT = not written
};

Festigkeit festigkeit(int art, int guete, int nkl, int code, double t)
{
    double w[5] = {NICHT, NICHT, NICHT, NICHT, NICHT};
    int found = Get_Strength_Values(art, guete, nkl, code, t, 0, &w[0], &w[1], &w[2], &w[3], &w[4],
                                    nullptr);
    for (double& x : w)
        if (x != NICHT)
            x /= 1000.0;
    return {found, w[0], w[1], w[2], w[3], w[4]};
}

void expect_festigkeit(const Festigkeit& ist, const Festigkeit& soll)
{
    EXPECT_EQ(ist.found, soll.found);
    EXPECT_NEAR(ist.f_m, soll.f_m, 1e-9);
    EXPECT_NEAR(ist.f_t, soll.f_t, 1e-9);
    EXPECT_NEAR(ist.f_c, soll.f_c, 1e-9);
    EXPECT_NEAR(ist.f_v, soll.f_v, 1e-9);
    EXPECT_NEAR(ist.f_c90, soll.f_c90, 1e-9);
}

TEST(Plattenwerte, StrengthRows)
{
    struct Case {
        const char* was;
        int art, guete, nkl, code;
        double t;
        Festigkeit soll;
    } faelle[] = {
        // OSB/3 after EN 12369-1 Table 2, 6 < t <= 10: f_m,0 18.0, f_t,0 9.9,
        // f_c,0 15.9, f_r 1.0; f_c,90 10.0 for every direction.
        {"OSB3 8mm code 0", 4, 1, 1, 0, 8, {1, 18.0, 9.9, 15.9, 1.0, 10.0}},
        // 10 < t <= 18, across: f_m,90 8.2, f_t,90 7.0, f_c,90 12.7.
        {"OSB3 15mm code 1", 4, 1, 1, 1, 15, {1, 8.2, 7.0, 12.7, 1.0, 10.0}},
        // Panel shear f_v 6.8 in plane; f_m takes f_t,0.
        {"OSB3 8mm code 2", 4, 1, 1, 2, 8, {1, 9.9, 9.9, 15.9, 6.8, 10.0}},
        // OSB/4, 18 < t <= 25, code 3: f_t,90 8.0, f_c,90 13.7, f_v 6.9.
        {"OSB4 22mm code 3", 4, 2, 1, 3, 22, {1, 8.0, 8.0, 13.7, 6.9, 10.0}},
        // Along the grain code 6: only f_c,90 known.
        {"OSB3 8mm code 6", 4, 1, 1, 6, 8, {1, NICHT, NICHT, NICHT, NICHT, 10.0}},
        // Plywood rows (thickness not used).
        {"F20/10 code 0", 6, 0, 1, 0, 12, {1, 20, 15, 9, 0.9, 4.0}},
        {"F20/10 code 9", 6, 0, 1, 9, 12, {1, 10, 7, 10, 0.6, 4.0}},
        {"F40/30 code 3", 6, 3, 1, 3, 12, {1, 31, 31, 22, 9.5, 9.0}},
        {"F50/25 code 5", 6, 4, 1, 5, 12, {1, 24, 24, 17, 11.0, 4.0}},
        {"F60/10 code 2", 6, 5, 1, 2, 12, {1, 36, 36, 26, 11.0, 10.0}},
        {"F60/10 code 7", 6, 5, 1, 7, 12, {1, NICHT, NICHT, NICHT, NICHT, NICHT}},
        // Particleboard P4, 25 < t <= 32: bending set f_m 9.2, f_t 6.1,
        // f_c 9.0, f_r 1.2, f_c,90 8.0.
        {"P4 30mm code 0", 7, 0, 1, 0, 30, {1, 9.2, 6.1, 9.0, 1.2, 8.0}},
        // In-plane set: f_m = f_t 6.1, f_c 9.0, panel shear 4.8, f_c,90 = f_c.
        {"P4 30mm code 5", 7, 0, 1, 5, 30, {1, 6.1, 6.1, 9.0, 4.8, 9.0}},
        {"P7 45mm code 8", 7, 3, 1, 8, 45, {1, 8.0, 8.0, 13.0, 7.0, 13.0}},
        // Codes 2 and 3 write nothing: the caller keeps its own values.
        {"P4 30mm code 2", 7, 0, 1, 2, 30, {1, NICHT, NICHT, NICHT, NICHT, NICHT}},
        {"P4 30mm code 3", 7, 0, 1, 3, 30, {1, NICHT, NICHT, NICHT, NICHT, NICHT}},
        // Gypsum: 15.5 mm lies in the 15 mm window (14.5, 15.5]; GKF c1 5.5.
        {"GKF 15.5mm code 0", 5, 1, 1, 0, 15.5, {1, 5.4, 1.4, 5.5, 0.0, 5.5}},
        // 12 mm counts as 12.5 for codes 0 and 9.
        {"GKB 12mm code 9", 5, 0, 1, 9, 12, {1, 6.5, 1.7, 3.5, 0.0, 3.5}},
        {"GKB 18mm code 3", 5, 0, 1, 3, 18, {1, 1.4, 0.7, 4.2, 1.0, 0.5}},
        // Fibreboard.
        {"HB 4mm code 0", 8, 0, 1, 0, 4, {1, 35, 26, 27, 3.0, 12}},
        {"HB 6mm code 8", 8, 0, 1, 8, 6, {1, 23, 23, 24, 16, 12}},
        {"MBH 12mm code 1", 8, 1, 1, 1, 12, {1, 15, 8, 8, 3.25, 8}},
        // Fermacell 12.5 mm: no f_c,90.
        {"Fermacell 12.5 code 0", 9, 1, 1, 0, 12.5, {1, 4.3, 0, 0, 1.8, NICHT}},
        {"Fermacell 25 code 5", 9, 4, 1, 5, 25, {1, 3.8, 2.1, 8.5, 3.2, NICHT}},
        // Kerto.
        {"Kerto-S code 0", 10, 0, 1, 0, 39, {1, 44, 35, 35, 4.2, 6.0}},
        {"Kerto-Q 27-69 code 9", 11, 1, 1, 9, 39, {1, 36, 26, 26, 1.3, 2.2}},
        {"Kerto-Q 21-24 code 7", 11, 0, 1, 7, 21, {1, NICHT, NICHT, NICHT, NICHT, 9.0}},
        // Baubuche panel S 40, service class 2: f_c 57.5, f_c,90 14.0.
        {"Baubuche S SC2", 18, 0, 2, 0, 40, {1, 75, 60, 57.5, 8.0, 14.0}},
        {"Baubuche Q 20mm SC1", 18, 2, 1, 1, 20, {1, 70, 46, 68.4, 3.8, 48.0}},
        {"Baubuche Q 40mm SC1", 18, 2, 1, 2, 40, {1, 59, 49, 74.4, 7.8, 26.4}},
        // Steico LVL.
        {"LVL R code 0", 19, 0, 1, 0, 40, {1, 44, 36, 40, 4.6, 7.5}},
        {"LVL X27 code 6", 19, 2, 1, 6, 40, {1, 32, 22, 30, 4.6, 9.0}},
        {"GLVL X24 code 4", -11, 1, 1, 4, 40, {1, 32, 21, 26, 1.1, 4.0}},
        {"LVL R code 7", 19, 0, 1, 7, 40, {1, NICHT, NICHT, NICHT, NICHT, NICHT}},
        // Unknown grades.
        {"OSB grade 3", 4, 3, 1, 0, 8, {0, NICHT, NICHT, NICHT, NICHT, NICHT}},
        {"plywood -1", 6, -1, 1, 0, 8, {0, NICHT, NICHT, NICHT, NICHT, NICHT}},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.was);
        for (bool en : {true, false}) { // panels ignore the annex
            Ec5Scope s(en);
            expect_festigkeit(festigkeit(c.art, c.guete, c.nkl, c.code, c.t), c.soll);
        }
    }
}

TEST(Plattenwerte, ThicknessOutsideTheRangesIsNotFound)
{
    // A thickness outside a row's ranges must not leave the caller with the
    // values of an earlier call: the outputs are 0 and the result "not found".
    struct Case {
        const char* was;
        int art, guete, nkl, code;
        double t;
        Festigkeit soll;
    } faelle[] = {
        // OSB above 25 mm: only the direction-independent f_c,90 10.0 stays.
        {"OSB3 26mm code 0", 4, 1, 1, 0, 26, {0, 0, 0, 0, 0, 10.0}},
        {"OSB3 6mm code 0", 4, 1, 1, 0, 6, {0, 0, 0, 0, 0, 10.0}},
        // Gypsum between the windows; 12 mm for codes other than 0 and 9.
        {"GKB 14mm code 0", 5, 0, 1, 0, 14, {0, 0, 0, 0, 0, 0}},
        {"GKB 12mm code 1", 5, 0, 1, 1, 12, {0, 0, 0, 0, 0, 0}},
        // Particleboard above 50 mm.
        {"P4 60mm code 0", 7, 0, 1, 0, 60, {0, 0, 0, 0, 0, 0}},
        // Baubuche Q between 24.1 and 26.9 mm: only the shear strength.
        {"Baubuche Q 25mm", 18, 2, 1, 0, 25, {0, 0, 0, 0, 7.8, 0}},
        {"Baubuche Q 25mm code 1", 18, 2, 1, 1, 25, {0, 0, 0, 0, 3.8, 0}},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.was);
        expect_festigkeit(festigkeit(c.art, c.guete, c.nkl, c.code, c.t), c.soll);
    }
    // A direction the panel has no values for still writes nothing and is
    // found, whatever the thickness.
    expect_festigkeit(festigkeit(7, 0, 1, 2, 60), {1, NICHT, NICHT, NICHT, NICHT, NICHT});
}

struct Steifigkeit {
    int found;
    double e, g, e05, g05; // N/mm2
};

Steifigkeit steifigkeit(int art, int guete, int code, double t)
{
    double w[4] = {NICHT, NICHT, NICHT, NICHT};
    int found = Get_Stiffness_Values(art, guete, code, t, &w[0], &w[1], &w[2], &w[3]);
    for (double& x : w)
        if (x != NICHT)
            x /= 1000.0;
    return {found, w[0], w[1], w[2], w[3]};
}

TEST(Plattenwerte, StiffnessRows)
{
    struct Case {
        const char* was;
        int art, guete, code;
        double t;
        Steifigkeit soll;
    } faelle[] = {
        // OSB/3 EN 12369-1: E_m,0 4930, G_r 50; E_05 = 0.85 E.
        {"OSB3 code 0", 4, 1, 0, 12, {1, 4930, 50, 4190.5, NICHT}},
        {"OSB4 code 5", 4, 2, 5, 12, {1, 4300, 1090, 3655, NICHT}},
        {"OSB3 code 6", 4, 1, 6, 12, {1, NICHT, NICHT, NICHT, NICHT}},
        // Gypsum: E 1000 for codes 3 and 5, G 700, E_05 = 0.9 E.
        {"GKB code 5", 5, 0, 5, 12.5, {1, 1000, 700, 900, NICHT}},
        // Plywood F25/10 in plane: 4500 / 500, E_05 = 0.8 E.
        {"F25/10 code 2", 6, 2, 2, 12, {1, 4500, 500, 3600, NICHT}},
        {"F50/25 code 3", 6, 4, 3, 12, {1, 3650, 700, 2920, NICHT}},
        // Particleboard P5, 20 < t <= 25: E_m 3000, G 200 (<= 25 mm).
        {"P5 22mm code 4", 7, 1, 4, 22, {1, 3000, 200, 2400, NICHT}},
        {"P5 28mm code 4", 7, 1, 4, 28, {1, 2600, 100, 2080, NICHT}},
        {"P6 15mm code 5", 7, 2, 5, 15, {1, 2400, 1150, 1920, NICHT}},
        // Fibreboard hard, (3.5, 5.5]: E 4800, G 2000 in plane.
        {"HB 5mm code 5", 8, 0, 5, 5, {1, 4800, 2000, 3840, NICHT}},
        {"MBH 12mm code 4", 8, 1, 4, 12, {1, 2900, 100, 2320, NICHT}},
        // Fermacell writes E_05 = 0.
        {"Fermacell code 4", 9, 0, 4, 12.5, {1, 3800, 1600, 0, NICHT}},
        // Kerto-S: G_05 not written for code 0; 253.3 across.
        {"Kerto-S code 0", 10, 0, 0, 39, {1, 13800, 600, 11600, NICHT}},
        {"Kerto-S code 9", 10, 0, 9, 39, {1, 13800, 380, 11600, 253.3}},
        {"Kerto-Q code 2", 11, 1, 2, 39, {1, 10500, 600, 8800, 400}},
        // Baubuche S: G_05 = 2/3 G; 2/3 * 850 = 566.67.
        {"Baubuche S code 4", 18, 1, 4, 60, {1, 16800, 850, 14900, 850.0 * 2 / 3}},
        // Q: thin build-up up to 24.01 mm, thick from 26.9 mm; codes 3 and 9
        // take the thick row above 24.01.
        {"Baubuche Q 20 code 2", 18, 2, 2, 20, {1, 11800, 820, 10900, 820.0 * 2 / 3}},
        {"Baubuche Q 25 code 3", 18, 2, 3, 25, {1, 2000, 820, 11800, 820.0 * 2 / 3}},
        {"Baubuche Q 25 code 2", 18, 2, 2, 25, {0, 0, 0, 0, 0}},
        // Steico LVL: G_05 400 except codes 4 and 6.
        {"LVL R code 6", 19, 0, 6, 40, {1, 14000, 560, 12000, 373.3}},
        {"LVL X24 code 3", 19, 1, 3, 40, {1, 3500, 60, 9000, 400}},
        {"GLVL R code 2", -11, 0, 2, 40, {1, 14000, 600, 12000, 400}},
        {"GLVL X24", -11, 1, 2, 40, {0, NICHT, NICHT, NICHT, NICHT}},
        // Particleboard above 50 mm: no value (0, not found).
        {"P4 60mm code 4", 7, 0, 4, 60, {0, 0, 0, 0, NICHT}},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.was);
        Steifigkeit ist = steifigkeit(c.art, c.guete, c.code, c.t);
        EXPECT_EQ(ist.found, c.soll.found);
        EXPECT_NEAR(ist.e, c.soll.e, 1e-9);
        EXPECT_NEAR(ist.g, c.soll.g, 1e-9);
        EXPECT_NEAR(ist.e05, c.soll.e05, 1e-9);
        EXPECT_NEAR(ist.g05, c.soll.g05, 1e-9);
    }
}

TEST(Plattenwerte, DensityAndCompressionAcrossTheBoard)
{
    struct Case {
        int art, guete;
        double t;
        int found;
        double rho;
    } faelle[] = {
        {4, 2, 12, 1, 550}, {5, 0, 12.5, 1, 680},  {5, 2, 12.5, 1, 800},
        {6, 1, 12, 1, 350}, {6, 2, 12, 1, 400},    {6, 5, 12, 1, 600},
        {7, 0, 13, 1, 650}, {7, 0, 13.5, 1, 600},  {7, 3, 32, 1, 550},
        {7, 3, 50, 1, 500}, {7, 3, 6, 0, 0},       {7, 3, 51, 0, 0},
        {8, 0, 4, 1, 850},  {8, 0, 6, 1, 800},     {8, 1, 10, 1, 650},
        {8, 1, 11, 1, 600}, {9, 3, 18, 1, 1150},   {10, 0, 39, 1, 480},
        {18, 2, 40, 1, 730}, {19, 9, 40, 1, 480},  {4, 3, 12, 0, NICHT},
    };
    for (const Case& c : faelle) {
        double rho = NICHT;
        EXPECT_EQ(Get_Rho_k(c.art, c.guete, c.t, &rho, nullptr), c.found)
            << c.art << "/" << c.guete << " t=" << c.t;
        EXPECT_DOUBLE_EQ(rho, c.rho) << c.art << "/" << c.guete << " t=" << c.t;
    }
    // f_c,90,k times 1000.
    EXPECT_DOUBLE_EQ(Get_Strength_Value(4, 0, 1, 1), 10000);
    EXPECT_DOUBLE_EQ(Get_Strength_Value(5, 0, 1, 1), 0.0);
    EXPECT_DOUBLE_EQ(Get_Strength_Value(6, 4, 1, 1), 10000);
    EXPECT_DOUBLE_EQ(Get_Strength_Value(6, 4, 1, 0), 9000);
    EXPECT_DOUBLE_EQ(Get_Strength_Value(8, 1, 1, 1), 8000);
    EXPECT_DOUBLE_EQ(Get_Strength_Value(18, 0, 2, 1), 14000);
    EXPECT_DOUBLE_EQ(Get_Strength_Value(18, 2, 1, 1), 48000);
    EXPECT_DOUBLE_EQ(Get_Strength_Value(19, 1, 1, 1), 26000);
    EXPECT_DOUBLE_EQ(Get_Strength_Value(19, 1, 1, 0), 9000);
    EXPECT_DOUBLE_EQ(Get_Strength_Value(9, 0, 1, 1), 0.0);
}

// Edgewise tension across the grain in the panel's plane, as the makers
// declare it (kN/m2): Kerto-S 0.8, Kerto-Q 6.0 N/mm2 for both grades; no
// value for the other LVL panels, unknown grades and the other panels.
TEST(Plattenwerte, TensionAcrossTheGrainInThePlane)
{
    struct Case {
        int art, guete;
        double wert;
    } cases[] = {
        {10, 0, 800.0}, {11, 0, 6000.0}, {11, 1, 6000.0}, {11, 2, 0.0}, {10, 1, 0.0},
        {18, 0, 0.0},   {18, 2, 0.0},    {19, 0, 0.0},    {-11, 0, 0.0}, {6, 0, 0.0},
        {4, 1, 0.0},    {0, 5, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Get_Strength_Value_Ft90_Scheibe(c.art, c.guete), c.wert) << c.art << " " << c.guete;
}

// Modulus across the grain in the plane of a Kerto panel (kN/m2): Kerto-S
// 430, Kerto-Q 2400 N/mm2 for both grades; nothing where the stiffness rows
// of direction code 3 hold it (Baubuche Platte, Steico LVL, plywood, OSB),
// for unknown grades and for timber. The rows themselves keep answering
// Kerto's one modulus for code 3 (13800 and 10500 N/mm2) for their callers.
TEST(Plattenwerte, ModulusAcrossTheGrainInThePlane)
{
    struct Case {
        int art, guete;
        double wert;
    } cases[] = {
        {10, 0, 430000.0}, {11, 0, 2400000.0}, {11, 1, 2400000.0}, {11, 2, 0.0}, {10, 1, 0.0},
        {18, 0, 0.0},      {18, 2, 0.0},       {19, 0, 0.0},       {-11, 0, 0.0}, {6, 3, 0.0},
        {4, 1, 0.0},       {0, 5, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Get_Stiffness_Value_E90_Scheibe(c.art, c.guete), c.wert) << c.art << " " << c.guete;
    EXPECT_DOUBLE_EQ(steifigkeit(10, 0, 3, 39).e, 13800.0);
    EXPECT_DOUBLE_EQ(steifigkeit(11, 1, 3, 39).e, 10500.0);
}

TEST(Plattenwerte, SteicoLvlRWithSizeEffects)
{
    double f_m = NICHT, f_t = NICHT, f_c = NICHT, f_v = NICHT, f_c90 = NICHT;
    // Depth 300 and length 3000: no size or length effect: 44, 36, 40, 4.6, 7.5.
    EXPECT_EQ(Steico_LVL_R_Strengths(0, 0, 0, 45, 300, 0, 3000, &f_m, &f_t, &f_c, &f_v, &f_c90), 1);
    EXPECT_NEAR(f_m, 44.0, 1e-12);
    EXPECT_NEAR(f_t, 36.0, 1e-12);
    EXPECT_DOUBLE_EQ(f_c90, 7.5);
    // Depth 150: 44 * 2^0.15 = 44 * 1.109569 = 48.8211; length 1500:
    // 36 * 2^0.075 = 36 * 1.053361 = 37.9210.
    Steico_LVL_R_Strengths(0, 0, 0, 45, 150, 0, 1500, &f_m, &f_t, &f_c, &f_v, &f_c90);
    EXPECT_NEAR(f_m, 48.8211, 1e-3);
    EXPECT_NEAR(f_t, 37.9210, 1e-3);
    // Flat: b' = max(45, 300) = 300, d = 0: f_m = min(36 * (3000/3000)^0.075, 50) = 36.
    Steico_LVL_R_Strengths(0, 0, 1, 45, 300, 0, 3000, &f_m, &f_t, &f_c, &f_v, &f_c90);
    EXPECT_NEAR(f_m, 36.0, 1e-12);
    EXPECT_NEAR(f_v, 2.45, 1e-12);
    EXPECT_DOUBLE_EQ(f_c90, 3.6);
    // The flag or code 7 write nothing.
    f_m = NICHT;
    EXPECT_EQ(Steico_LVL_R_Strengths(0, 1, 0, 45, 300, 0, 3000, &f_m, nullptr, nullptr, nullptr,
                                     nullptr),
              0);
    EXPECT_EQ(Steico_LVL_R_Strengths(0, 0, 7, 45, 300, 0, 3000, &f_m, nullptr, nullptr, nullptr,
                                     nullptr),
              0);
    EXPECT_DOUBLE_EQ(f_m, NICHT);
}

} // namespace
