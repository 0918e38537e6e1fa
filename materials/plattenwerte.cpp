#include "materials/plattenwerte.h"

#include <algorithm>
#include <cmath>

// Panel values in N/mm2 (densities kg/m3) as the product standards and
// approvals give them; the getters hand out 1000 times the value (kN/m2).
// Panels depend on the stress direction code: 0 "Platte parallel",
// 1 "Platte senkrecht", 2 "Scheibe parallel", 3 "Scheibe senkrecht", 4 and 5
// further panel codes, 6 and 8 along the grain, 7 and 9 across it.

namespace {

constexpr int OSB = 4;
constexpr int GIPSKARTON = 5;
constexpr int SPERRHOLZ = 6;
constexpr int SPANPLATTE = 7;
constexpr int FASERPLATTE = 8;
constexpr int FERMACELL = 9;
constexpr int KERTO_S = 10;
constexpr int KERTO_Q = 11;
constexpr int BAUBUCHE_PLATTE = 18;
constexpr int STEICO_LVL = 19;
constexpr int STEICO_GLVL = -11;

void put(double* ziel, double n_mm2)
{
    if (ziel)
        *ziel = 1000.0 * n_mm2;
}

void put5(double* f_m, double* f_t, double* f_c, double* f_v, double* f_c90, double m, double t,
          double c, double v, double c90)
{
    put(f_m, m);
    put(f_t, t);
    put(f_c, c);
    put(f_v, v);
    put(f_c90, c90);
}

void put_stiff(double* e_mean, double* g_mean, double* e_05, double e, double g, double e05)
{
    put(e_mean, e);
    put(g_mean, g);
    put(e_05, e05);
}

// A panel thickness outside the ranges of a row has no value: the outputs
// that the row would give are set to 0 and the lookup reports "not found",
// so that a caller that does not test the result never computes with the
// values of an earlier call.
int ohne_wert(double* a, double* b, double* c, double* d = nullptr, double* e = nullptr)
{
    for (double* p : {a, b, c, d, e})
        if (p)
            *p = 0.0;
    return 0;
}

bool in(int code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Index of the range (b[i], b[i+1]] that holds t; -1 outside all of them.
int bereich(double t, const double* grenzen, int anzahl_grenzen)
{
    for (int i = 0; i + 1 < anzahl_grenzen; ++i)
        if (t > grenzen[i] && t <= grenzen[i + 1])
            return i;
    return -1;
}

int grade_count(int art)
{
    switch (art) {
    case OSB: return 3;
    case GIPSKARTON: return 3;
    case SPERRHOLZ: return 6;
    case SPANPLATTE: return 4;
    case FASERPLATTE: return 2;
    case FERMACELL: return 5;
    case KERTO_S: return 1;
    case KERTO_Q: return 2;
    case BAUBUCHE_PLATTE: return 3;
    case STEICO_LVL: return 3;
    case STEICO_GLVL: return 3;
    default: return 0;
    }
}

bool known_grade(int art, int guete)
{
    return guete >= 0 && guete < grade_count(art);
}

// Particleboard after EN 12369-1 (types P4 to P7) over the thickness ranges
// (6,13], (13,20], (20,25], (25,32], (32,40], (40,50].
const double spanplatte_grenzen[] = {6, 13, 20, 25, 32, 40, 50};
constexpr int SPANPLATTE_GRENZEN = 7;

struct SPAN_FESTIGKEIT {
    double f_m[6], f_t[6], f_c[6], f_r[6], f_v[6];
};
const SPAN_FESTIGKEIT spanplatte_festigkeit[4] = {
    {{14.2, 12.5, 10.8, 9.2, 7.5, 5.8}, {8.9, 7.9, 6.9, 6.1, 5.0, 4.4},
     {12.0, 11.1, 9.6, 9.0, 7.6, 6.1}, {1.8, 1.6, 1.4, 1.2, 1.1, 1.0},
     {6.6, 6.1, 5.5, 4.8, 4.4, 4.2}},
    {{15.0, 13.3, 11.7, 10.0, 8.3, 7.5}, {9.4, 8.5, 7.4, 6.6, 5.6, 5.6},
     {12.7, 11.8, 10.3, 9.8, 8.5, 7.8}, {1.9, 1.7, 1.5, 1.3, 1.2, 1.0},
     {7.0, 6.5, 5.9, 5.2, 4.8, 4.4}},
    {{16.5, 15.0, 13.3, 12.5, 11.7, 10.0}, {10.5, 9.5, 8.5, 8.3, 7.8, 7.5},
     {14.1, 13.3, 12.8, 12.2, 11.9, 10.4}, {1.9, 1.7, 1.7, 1.7, 1.7, 1.7},
     {7.8, 7.3, 6.8, 6.5, 6.0, 5.5}},
    {{18.3, 16.7, 15.4, 14.2, 13.3, 12.5}, {11.5, 10.6, 9.8, 9.4, 9.0, 8.0},
     {15.5, 14.7, 13.7, 13.5, 13.2, 13.0}, {2.4, 2.2, 2.0, 1.9, 1.9, 1.8},
     {8.6, 8.1, 7.9, 7.4, 7.2, 7.0}},
};

struct SPAN_STEIFIGKEIT {
    double e_m[6], e_t[6], g_v[6];
};
const SPAN_STEIFIGKEIT spanplatte_steifigkeit[4] = {
    {{3200, 2900, 2700, 2400, 2100, 1800}, {1800, 1700, 1600, 1400, 1200, 1100},
     {860, 830, 770, 680, 600, 550}},
    {{3500, 3300, 3000, 2600, 2400, 2100}, {2000, 1900, 1800, 1500, 1400, 1300},
     {960, 930, 860, 750, 690, 660}},
    {{4400, 4100, 3500, 3300, 3100, 2800}, {2500, 2400, 2100, 1900, 1800, 1700},
     {1200, 1150, 1050, 950, 900, 880}},
    {{4600, 4200, 4000, 3900, 3500, 3200}, {2600, 2500, 2400, 2300, 2100, 2000},
     {1250, 1200, 1150, 1100, 1050, 1000}},
};

// Plywood F20/10 ... F60/10: E / G by direction group 0, 1, (2, 5), 3.
struct SPERR_STEIFIGKEIT {
    double e[4], g[4];
};
const SPERR_STEIFIGKEIT sperrholz_steifigkeit[6] = {
    {{4000, 2000, 4000, 3000}, {35, 25, 350, 350}},
    {{3000, 2500, 4000, 3000}, {35, 25, 350, 350}},
    {{5500, 1500, 4500, 2500}, {25, 25, 500, 500}},
    {{6000, 4000, 4400, 4700}, {150, 150, 600, 600}},
    {{7000, 2500, 5500, 3650}, {150, 200, 600, 700}},
    {{9000, 1000, 5500, 3700}, {200, 200, 700, 700}},
};

// Plywood strengths f_m, f_t, f_c, f_v, f_c90 by direction group (0, 8),
// (1, 4, 9), 2, (3, 5).
const double sperrholz_festigkeit[6][4][5] = {
    {{20, 15, 9, 0.9, 4.0}, {10, 7, 10, 0.6, 4.0}, {9, 9, 15, 3.5, 4.0}, {7, 7, 10, 3.5, 4.0}},
    {{20, 13, 8, 1.0, 4.0}, {15, 7, 13, 0.7, 4.0}, {8, 8, 13, 4.0, 4.0}, {7, 7, 13, 4.0, 4.0}},
    {{25, 18, 18, 1.1, 6.5}, {10, 9, 9, 0.65, 6.5}, {22, 18, 18, 8.0, 4.0}, {14, 9, 9, 8.0, 4.0}},
    {{40, 29, 21, 2.2, 9.0}, {30, 31, 22, 2.2, 9.0}, {29, 29, 21, 9.5, 9.0}, {31, 31, 22, 9.5, 9.0}},
    {{50, 36, 36, 2.2, 9.0}, {25, 24, 17, 2.5, 10.0}, {36, 36, 36, 9.5, 9.0},
     {24, 24, 17, 11.0, 4.0}},
    {{60, 36, 36, 2.5, 10.0}, {10, 24, 18, 2.5, 10.0}, {36, 36, 26, 11.0, 10.0},
     {24, 24, 18, 11.0, 10.0}},
};

int sperrholz_gruppe_festigkeit(int code)
{
    if (in(code, {0, 8}))
        return 0;
    if (in(code, {1, 4, 9}))
        return 1;
    if (code == 2)
        return 2;
    if (in(code, {3, 5}))
        return 3;
    return -1;
}

// OSB/2 and OSB/3 (row 0) and OSB/4 (row 1) after EN 12369-1, thickness
// ranges (6,10], (10,18], (18,25].
struct OSB_FESTIGKEIT {
    double f_m_0[3], f_t_0[3], f_c_0[3];
    double f_m_90[3], f_t_90[3], f_c_90[3];
    double f_r, f_v;
};
const OSB_FESTIGKEIT osb_festigkeit[2] = {
    {{18.0, 16.4, 14.8}, {9.9, 9.4, 9.0}, {15.9, 15.4, 14.8},
     {9.0, 8.2, 7.4}, {7.2, 7.0, 6.8}, {12.9, 12.7, 12.4}, 1.0, 6.8},
    {{24.5, 23.0, 21.0}, {11.9, 11.4, 10.9}, {18.1, 17.6, 17.0},
     {13.0, 12.2, 11.4}, {8.5, 8.2, 8.0}, {14.3, 14.0, 13.7}, 1.1, 6.9},
};
const double osb_grenzen[] = {6, 10, 18, 25};

// Fermacell grades 10, 12.5, 15, 18, 25 mm.
const double fermacell_fm_platte[5] = {4.6, 4.3, 4.0, 3.6, 3.0};
const double fermacell_fv_platte[5] = {1.9, 1.8, 1.7, 1.6, 1.4};
const double fermacell_fm_scheibe[5] = {4.3, 4.2, 4.1, 4.0, 3.8};
const double fermacell_ft_scheibe[5] = {2.5, 2.4, 2.4, 2.3, 2.1};
const double fermacell_fv_scheibe[5] = {3.7, 3.6, 3.5, 3.4, 3.2};

// Steico LVL (and GLVL) strengths f_m, f_t, f_c, f_v, f_c90 by direction
// group (0, 2, 5, 8), 6, (1, 3, 4, 9).
const double steico_festigkeit[3][3][5] = {
    {{44, 36, 40, 4.6, 7.5}, {44, 36, 40, 4.6, 7.5}, {50, 36, 40, 2.6, 3.6}},
    {{30, 21, 26, 4.6, 9.0}, {30, 21, 26, 4.6, 9.0}, {32, 21, 26, 1.1, 4.0}},
    {{32, 21, 30, 4.6, 9.0}, {32, 22, 30, 4.6, 9.0}, {36, 21, 30, 1.1, 4.0}},
};

// Baubuche panel and Steico LVL stiffness rows: E, G by direction group
// (2, 5, 8), (3, 9), (4, 6), and E_05.
struct LVL_STEIFIGKEIT {
    double e[3], g[3], e_05;
};
const LVL_STEIFIGKEIT baubuche_s = {{16800, 470, 16800}, {760, 760, 850}, 14900};
const LVL_STEIFIGKEIT baubuche_q_duenn = {{11800, 3500, 11800}, {820, 820, 430}, 10900};
const LVL_STEIFIGKEIT baubuche_q_dick = {{12800, 2000, 12800}, {820, 820, 430}, 11800};
const LVL_STEIFIGKEIT steico_lvl_steif[3] = {
    {{14000, 430, 14000}, {600, 600, 560}, 12000},
    {{10000, 3500, 10000}, {600, 60, 150}, 9000},
    {{10600, 3000, 10600}, {600, 600, 150}, 9000},
};

int lvl_gruppe_steifigkeit(int code)
{
    if (in(code, {2, 5, 8}))
        return 0;
    if (in(code, {3, 9}))
        return 1;
    if (in(code, {4, 6}))
        return 2;
    return -1;
}

} // namespace

int Ist_Platte(int art)
{
    return grade_count(art) > 0;
}

int Panel_Rho_k(int art, int guete, double dicke, double* rho_k)
{
    // The Steico LVL products have one density for every grade index.
    if (art == STEICO_LVL || art == STEICO_GLVL) {
        if (rho_k)
            *rho_k = 480.0;
        return 1;
    }
    if (!known_grade(art, guete))
        return 0;
    double wert = 0.0;
    switch (art) {
    case OSB: wert = 550.0; break;
    case GIPSKARTON: wert = guete == 0 ? 680.0 : 800.0; break;
    case SPERRHOLZ: wert = guete <= 1 ? 350.0 : guete == 2 ? 400.0 : 600.0; break;
    case SPANPLATTE: {
        // Thinner boards are pressed denser; outside 6 to 50 mm no value.
        const double grenzen[] = {6, 13, 20, 32, 50};
        const double werte[] = {650, 600, 550, 500};
        int i = bereich(dicke, grenzen, 5);
        if (i < 0)
            return ohne_wert(rho_k, nullptr, nullptr);
        wert = werte[i];
        break;
    }
    case FASERPLATTE:
        if (guete == 0)
            wert = dicke > 3.5 && dicke <= 5.5 ? 850.0 : 800.0;
        else
            wert = dicke <= 10.0 ? 650.0 : 600.0;
        break;
    case FERMACELL: wert = 1150.0; break;
    case KERTO_S:
    case KERTO_Q: wert = 480.0; break;
    case BAUBUCHE_PLATTE: wert = 730.0; break;
    default: return 0;
    }
    if (rho_k)
        *rho_k = wert;
    return 1;
}

int Panel_Stiffness_Values(int art, int guete, int richtung, double dicke, double* e_mean,
                           double* g_mean, double* e_05, double* g_05)
{
    // Steico GLVL has stiffness values for its grade "R" only.
    if (art == STEICO_GLVL && guete != 0)
        return 0;
    if (!known_grade(art, guete))
        return 0;
    const int c = richtung;
    switch (art) {
    case OSB: {
        const double e[2][4] = {{4930, 1980, 3800, 3000}, {6780, 2680, 4300, 3200}};
        const double g_platte[2] = {50, 60};
        const double g_scheibe[2] = {1080, 1090};
        int r = guete == 2 ? 1 : 0;
        int s = c == 0 ? 0 : c == 1 ? 1 : in(c, {2, 5}) ? 2 : c == 3 ? 3 : -1;
        if (s < 0)
            break;
        double g = s <= 1 ? g_platte[r] : g_scheibe[r];
        put_stiff(e_mean, g_mean, e_05, e[r][s], g, 0.85 * e[r][s]);
        break;
    }
    case GIPSKARTON: {
        const double e[4] = {2800, 2200, 1200, 1000};
        int s = in(c, {0, 1, 2, 3}) ? c : c == 5 ? 3 : -1;
        if (s >= 0)
            put_stiff(e_mean, g_mean, e_05, e[s], 700, 0.9 * e[s]);
        break;
    }
    case SPERRHOLZ: {
        int s = c == 0 ? 0 : c == 1 ? 1 : in(c, {2, 5}) ? 2 : c == 3 ? 3 : -1;
        if (s < 0)
            break;
        const SPERR_STEIFIGKEIT& z = sperrholz_steifigkeit[guete];
        put_stiff(e_mean, g_mean, e_05, z.e[s], z.g[s], 0.8 * z.e[s]);
        break;
    }
    case SPANPLATTE: {
        if (c != 4 && c != 5)
            break;
        int i = bereich(dicke, spanplatte_grenzen, SPANPLATTE_GRENZEN);
        if (i < 0)
            return ohne_wert(e_mean, g_mean, e_05);
        const SPAN_STEIFIGKEIT& z = spanplatte_steifigkeit[guete];
        if (c == 4)
            put_stiff(e_mean, g_mean, e_05, z.e_m[i], dicke <= 25.0 ? 200 : 100, 0.8 * z.e_m[i]);
        else if (c == 5)
            put_stiff(e_mean, g_mean, e_05, z.e_t[i], z.g_v[i], 0.8 * z.e_t[i]);
        break;
    }
    case FASERPLATTE: {
        if (c != 4 && c != 5)
            break;
        double e, g;
        if (guete == 0) {
            bool mitte = dicke > 3.5 && dicke <= 5.5;
            e = mitte ? 4800 : 4600;
            g = c == 4 ? 200 : mitte ? 2000 : 1900;
        } else {
            bool duenn = dicke <= 10.0;
            e = duenn ? 3100 : 2900;
            g = c == 4 ? 100 : duenn ? 1300 : 1200;
        }
        put_stiff(e_mean, g_mean, e_05, e, g, 0.8 * e);
        break;
    }
    case FERMACELL:
        if (c == 4 || c == 5)
            put_stiff(e_mean, g_mean, e_05, 3800, 1600, 0.0);
        break;
    case KERTO_S:
    case KERTO_Q: {
        if (c < 0 || c == 6 || c == 7 || c > 9)
            break;
        const double e[3] = {13800, 10000, 10500};
        const double e05[3] = {11600, 8300, 8800};
        int r = art == KERTO_S ? 0 : 1 + guete;
        put(e_mean, e[r]);
        put(e_05, e05[r]);
        if (in(c, {0, 2, 5, 8})) {
            put(g_mean, 600);
            if (art == KERTO_Q)
                put(g_05, 400);
        } else {
            put(g_mean, 380);
            put(g_05, 253.3);
        }
        break;
    }
    case BAUBUCHE_PLATTE: {
        int s = lvl_gruppe_steifigkeit(c);
        if (s < 0)
            break;
        const LVL_STEIFIGKEIT* z = &baubuche_s;
        if (guete == 2) {
            // Q panels: the thin and the thick build-up differ; between
            // 24.01 and 26.9 mm only the values across the grain are known.
            if (dicke <= 24.01)
                z = &baubuche_q_duenn;
            else if (s == 1 || dicke >= 26.9)
                z = &baubuche_q_dick;
            else
                return ohne_wert(e_mean, g_mean, e_05, g_05);
        }
        put_stiff(e_mean, g_mean, e_05, z->e[s], z->g[s], z->e_05);
        put(g_05, z->g[s] * 2.0 / 3.0);
        break;
    }
    case STEICO_LVL:
    case STEICO_GLVL: {
        int s = lvl_gruppe_steifigkeit(c);
        if (s < 0)
            break;
        const LVL_STEIFIGKEIT& z = steico_lvl_steif[guete];
        put_stiff(e_mean, g_mean, e_05, z.e[s], z.g[s], z.e_05);
        double g05 = 400.0;
        if (s == 2)
            g05 = guete == 0 ? 373.3 : 100.0;
        put(g_05, g05);
        break;
    }
    default: return 0;
    }
    return 1;
}

int Particleboard_Strengths(int guete, int richtung, double dicke, double* f_m, double* f_t,
                            double* f_c, double* f_v, double* f_c90)
{
    if (guete < 0 || guete >= 4)
        return 0;
    int i = bereich(dicke, spanplatte_grenzen, SPANPLATTE_GRENZEN);
    if (i < 0)
        return 0;
    const SPAN_FESTIGKEIT& z = spanplatte_festigkeit[guete];
    if (in(richtung, {0, 1, 4, 9})) {
        // Bending set; compression across the board falls with thickness.
        double c90 = dicke <= 25.0 ? 10.0 : dicke <= 32.0 ? 8.0 : 6.0;
        put5(f_m, f_t, f_c, f_v, f_c90, z.f_m[i], z.f_t[i], z.f_c[i], z.f_r[i], c90);
        return 1;
    }
    if (in(richtung, {5, 8})) {
        put5(f_m, f_t, f_c, f_v, f_c90, z.f_t[i], z.f_t[i], z.f_c[i], z.f_v[i], z.f_c[i]);
        return 1;
    }
    return 0;
}

int Panel_Strength_Values(int art, int guete, int nkl, int richtung, double dicke, double* f_m,
                          double* f_t, double* f_c, double* f_v, double* f_c90)
{
    if (!known_grade(art, guete))
        return 0;
    const int c = richtung;
    switch (art) {
    case OSB: {
        const OSB_FESTIGKEIT& z = osb_festigkeit[guete == 2 ? 1 : 0];
        put(f_c90, 10.0);
        if (!in(c, {0, 1, 2, 3, 4, 5, 8, 9}))
            break;
        int i = bereich(dicke, osb_grenzen, 4);
        if (i < 0)
            return ohne_wert(f_m, f_t, f_c, f_v);
        if (in(c, {0, 8}))
            put5(f_m, f_t, f_c, f_v, nullptr, z.f_m_0[i], z.f_t_0[i], z.f_c_0[i], z.f_r, 0);
        else if (in(c, {1, 4, 9}))
            put5(f_m, f_t, f_c, f_v, nullptr, z.f_m_90[i], z.f_t_90[i], z.f_c_90[i], z.f_r, 0);
        else if (c == 2)
            put5(f_m, f_t, f_c, f_v, nullptr, z.f_t_0[i], z.f_t_0[i], z.f_c_0[i], z.f_v, 0);
        else if (in(c, {3, 5}))
            put5(f_m, f_t, f_c, f_v, nullptr, z.f_t_90[i], z.f_t_90[i], z.f_c_90[i], z.f_v, 0);
        break;
    }
    case GIPSKARTON: {
        int i = -1;
        if ((dicke > 12.0 && dicke <= 13.0) || (dicke == 12.0 && in(c, {0, 9})))
            i = 0;
        else if (dicke > 14.5 && dicke <= 15.5)
            i = 1;
        else if (dicke > 17.5 && dicke <= 18.5)
            i = 2;
        if (!in(c, {0, 1, 2, 3, 4, 5, 8, 9}))
            break;
        if (i < 0)
            return ohne_wert(f_m, f_t, f_c, f_v, f_c90);
        double c1 = guete == 0 ? 3.5 : 5.5;
        double c2 = guete == 0 ? 4.2 : 4.8;
        const double ft_lang[3] = {1.7, 1.4, 1.1};
        if (in(c, {0, 9})) {
            const double fm[3] = {6.5, 5.4, 4.2};
            put5(f_m, f_t, f_c, f_v, f_c90, fm[i], ft_lang[i], c1, 0.0, c1);
        } else if (in(c, {1, 4})) {
            const double fm[3] = {2.0, 1.8, 1.5};
            put5(f_m, f_t, f_c, f_v, f_c90, fm[i], 0.7, c2, 0.0, c1);
        } else if (in(c, {2, 8})) {
            const double fm[3] = {4.0, 3.8, 3.6};
            put5(f_m, f_t, f_c, f_v, f_c90, fm[i], ft_lang[i], c1, 1.0, 0.5);
        } else if (in(c, {3, 5})) {
            const double fm[3] = {2.0, 1.7, 1.4};
            put5(f_m, f_t, f_c, f_v, f_c90, fm[i], 0.7, c2, 1.0, 0.5);
        }
        break;
    }
    case SPERRHOLZ: {
        int s = sperrholz_gruppe_festigkeit(c);
        if (s < 0)
            break;
        const double* w = sperrholz_festigkeit[guete][s];
        put5(f_m, f_t, f_c, f_v, f_c90, w[0], w[1], w[2], w[3], w[4]);
        break;
    }
    case SPANPLATTE:
        if (!in(c, {0, 1, 4, 5, 8, 9}))
            break;
        if (!Particleboard_Strengths(guete, c, dicke, f_m, f_t, f_c, f_v, f_c90))
            return ohne_wert(f_m, f_t, f_c, f_v, f_c90);
        break;
    case FASERPLATTE: {
        bool platte = in(c, {0, 1, 4, 9});
        if (!platte && !in(c, {5, 8}))
            break;
        double w[5];
        if (guete == 0) {
            bool mitte = dicke > 3.5 && dicke <= 5.5;
            const double a[2][5] = {{32, 23, 24, 2.5, 12}, {23, 23, 24, 16, 12}};
            const double b[2][5] = {{35, 26, 27, 3.0, 12}, {26, 26, 27, 18, 12}};
            std::copy(mitte ? b[platte ? 0 : 1] : a[platte ? 0 : 1],
                      (mitte ? b[platte ? 0 : 1] : a[platte ? 0 : 1]) + 5, w);
        } else {
            bool duenn = dicke <= 10.0;
            const double a[2][5] = {{17, 9, 9, 0.3, 8}, {9, 9, 9, 5.5, 8}};
            const double b[2][5] = {{15, 8, 8, 3.25, 8}, {8, 8, 8, 4.5, 8}};
            std::copy(duenn ? a[platte ? 0 : 1] : b[platte ? 0 : 1],
                      (duenn ? a[platte ? 0 : 1] : b[platte ? 0 : 1]) + 5, w);
        }
        put5(f_m, f_t, f_c, f_v, f_c90, w[0], w[1], w[2], w[3], w[4]);
        break;
    }
    case FERMACELL:
        // Gypsum fibre boards have no compression value across the board.
        if (in(c, {0, 1, 4, 9}))
            put5(f_m, f_t, f_c, f_v, nullptr, fermacell_fm_platte[guete], 0.0, 0.0,
                 fermacell_fv_platte[guete], 0);
        else if (in(c, {5, 8}))
            put5(f_m, f_t, f_c, f_v, nullptr, fermacell_fm_scheibe[guete],
                 fermacell_ft_scheibe[guete], 8.5, fermacell_fv_scheibe[guete], 0);
        break;
    case KERTO_S:
    case KERTO_Q: {
        const double werte[3][2][5] = {
            {{44, 35, 35, 4.2, 6.0}, {50, 35, 35, 2.3, 2.2}},
            {{28, 19, 19, 4.5, 9.0}, {32, 19, 19, 1.3, 2.2}},
            {{32, 26, 26, 4.5, 9.0}, {36, 26, 26, 1.3, 2.2}},
        };
        int r = art == KERTO_S ? 0 : 1 + guete;
        if (in(c, {0, 2, 5, 8}) || in(c, {1, 3, 4, 9})) {
            const double* w = werte[r][in(c, {0, 2, 5, 8}) ? 0 : 1];
            put5(f_m, f_t, f_c, f_v, f_c90, w[0], w[1], w[2], w[3], w[4]);
        } else if (c == 6 || c == 7 || c > 9) {
            put(f_c90, werte[r][0][4]);
        }
        break;
    }
    case BAUBUCHE_PLATTE: {
        bool a = in(c, {0, 2, 5, 8});
        if (!a && !in(c, {1, 3, 4, 9}))
            break;
        bool nkl1 = nkl == 1;
        if (guete <= 1) {
            put5(f_m, f_t, f_c, f_v, f_c90, a ? 75 : 80, 60, nkl1 ? 69 : 57.5, 8.0,
                 a ? (nkl1 ? 16.8 : 14.0) : (nkl1 ? 12.0 : 10.0));
        } else if (dicke <= 24.1) {
            put5(f_m, f_t, f_c, f_v, f_c90, a ? 54 : 70, 46, nkl1 ? 68.4 : 57.0, a ? 7.8 : 3.8,
                 nkl1 ? 48.0 : 40.0);
        } else if (dicke >= 26.9) {
            put5(f_m, f_t, f_c, f_v, f_c90, a ? 59 : 75, 49, nkl1 ? 74.4 : 62.0, a ? 7.8 : 3.8,
                 nkl1 ? 26.4 : 22.0);
        } else {
            // Between the thin and the thick build-up only the shear
            // strength is known.
            ohne_wert(f_m, f_t, f_c, f_c90);
            put(f_v, a ? 7.8 : 3.8);
            return 0;
        }
        break;
    }
    case STEICO_LVL:
    case STEICO_GLVL: {
        int s = in(c, {0, 2, 5, 8}) ? 0 : c == 6 ? 1 : in(c, {1, 3, 4, 9}) ? 2 : -1;
        if (s < 0)
            break;
        const double* w = steico_festigkeit[guete][s];
        put5(f_m, f_t, f_c, f_v, f_c90, w[0], w[1], w[2], w[3], w[4]);
        break;
    }
    default: return 0;
    }
    return 1;
}

double Panel_Fc90(int art, int guete, int nkl, int flag)
{
    if (!known_grade(art, guete))
        return 0.0;
    switch (art) {
    case OSB: return 10.0;
    case SPERRHOLZ: {
        const double w[6] = {4.0, 4.0, 4.0, 9.0, 10.0, 10.0};
        if (guete == 4 && flag != 1)
            return 9.0;
        return w[guete];
    }
    case FASERPLATTE: return guete == 0 ? 12.0 : 8.0;
    case KERTO_S: return 6.0;
    case KERTO_Q: return 9.0;
    case BAUBUCHE_PLATTE:
        if (guete <= 1)
            return nkl == 1 ? 16.8 : 14.0;
        return nkl == 1 ? 48.0 : 40.0;
    case STEICO_LVL:
    case STEICO_GLVL: {
        // With flag 1 the caller asks for the compression strength parallel
        // to the veneers (the product is loaded on its edge).
        const double parallel[3] = {40.0, 26.0, 30.0};
        if (flag == 1)
            return parallel[guete];
        return guete == 0 ? 7.5 : 9.0;
    }
    default: return 0.0; // gypsum, particleboard, Fermacell
    }
}

// The strength rows above give LVL only along the grain in the panel's
// plane (codes 0, 2, 5, 8) and flatwise (codes 1, 3, 4, 9); the tensile
// strength across the grain in the plane is a value of its own. Held where
// the maker declares it: Kerto-S 0.8 and Kerto-Q 6.0 N/mm2 (f_t,90,edge,k
// of Metsä Wood's Kerto Manual "Mechanical properties", February 2017,
// Table 1, after the certificate VTT-C-184-03; Kerto-Q 27-75 mm covers the
// grade "27-69 mm"). No declared value is at hand for Baubuche Platte and
// the Steico LVL products: 0.0, and a check that needs it is not made.
double Panel_Ft90_Scheibe(int art, int guete)
{
    if (!known_grade(art, guete))
        return 0.0;
    switch (art) {
    case KERTO_S: return 0.8;
    case KERTO_Q: return 6.0;
    default: return 0.0;
    }
}

// The stiffness rows above hold one modulus for every direction of Kerto,
// so a plate model that takes the modulus across the grain from them makes
// a Kerto gusset isotropic. Its in-plane modulus across the grain is far
// lower: E_90,edge,mean 430 N/mm2 for Kerto-S and 2400 N/mm2 for Kerto-Q,
// the figures published for Kerto-S and Kerto-Q 27-75 mm (the stiffness
// table of Metsä Wood's Kerto Manual "Mechanical properties"); they are
// not yet checked against a copy of that table, and the grade "21-24 mm"
// takes the Kerto-Q figure. For the other panels the rows of direction
// code 3 are the modulus across the grain, and 0.0 is returned.
double Panel_E90_Scheibe(int art, int guete)
{
    if (!known_grade(art, guete))
        return 0.0;
    switch (art) {
    case KERTO_S: return 430.0;
    case KERTO_Q: return 2400.0;
    default: return 0.0;
    }
}

int Steico_LVL_R_Strengths(int, int flag, int richtung, double b, double h, double d, double l,
                           double* f_m, double* f_t, double* f_c, double* f_v, double* f_c90)
{
    const int c = richtung;
    if (flag || c == 7 || c > 9 || c < 0)
        return 0;
    if (h <= 0.0)
        return 0;
    // Size effect over the depth, length effect over the span; the board
    // width and the length are taken at least at their reference values.
    double b_ = std::max(b, 300.0);
    double l_ = std::max(l, 840.0);
    auto set = [](double* p, double v) {
        if (p)
            *p = v;
    };
    double ft = 36.0 * std::pow(3000.0 / l_, 0.075);
    if (in(c, {0, 2, 5, 8})) {
        set(f_m, 44.0 * std::pow(300.0 / h, 0.15));
        set(f_t, ft);
        set(f_c, 40.0);
        set(f_v, 4.6);
        set(f_c90, 7.5);
    } else if (in(c, {1, 3, 4, 9})) {
        double kante = 1.0 - d / b_;
        double fm1 = kante > 0.0 ? ft / kante : 50.0 * std::pow(300.0 / b_, 0.15);
        set(f_m, std::min(fm1, 50.0 * std::pow(300.0 / b_, 0.15)));
        set(f_t, ft);
        set(f_c, 40.0);
        set(f_v, std::min(2.45 * std::pow(300.0 / b_, 0.25), 2.6));
        set(f_c90, 3.6);
    } else { // code 6
        set(f_m, 44.0 * std::pow(300.0 / h, 0.15));
        set(f_t, 36.0 * std::pow(3000.0 / b_, 0.075));
        set(f_c, 40.0);
        set(f_v, 4.6);
        set(f_c90, 7.5);
    }
    return 1;
}
