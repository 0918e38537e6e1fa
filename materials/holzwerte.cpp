#include "materials/holzwerte.h"

#include "materials/ec5zugriff.h"
#include "materials/plattenwerte.h"
#include "materials/steico.h"

#include <algorithm>
#include <cmath>

// Grade tables: name, 0, E_0,mean, E_90,mean, G_mean, rho_k, f_m,k, f_t,0,k,
// f_t,90,k, f_c,0,k, f_c,90,k, f_v,k (N/mm2, kg/m3), rho_mean.

// Softwood, EN 338:2016 Table 1 (strength classes from edgewise bending).
const HOLZ_GUETE nadelholz_en[NADELHOLZ_ANZAHL] = {
    {"C14", 0, 7000, 230, 440, 290, 14, 7.2, 0.4, 16, 2.0, 3.0, 350},
    {"C16", 0, 8000, 270, 500, 310, 16, 8.5, 0.4, 17, 2.2, 3.2, 370},
    {"C18", 0, 9000, 300, 560, 320, 18, 10, 0.4, 18, 2.2, 3.4, 380},
    {"C20", 0, 9500, 320, 590, 330, 20, 11.5, 0.4, 19, 2.3, 3.6, 400},
    {"C22", 0, 10000, 330, 630, 340, 22, 13, 0.4, 20, 2.4, 3.8, 410},
    {"C24", 0, 11000, 370, 690, 350, 24, 14.5, 0.4, 21, 2.5, 4.0, 420},
    {"C27", 0, 11500, 380, 720, 360, 27, 16.5, 0.4, 22, 2.5, 4.0, 430},
    {"C30", 0, 12000, 400, 750, 380, 30, 19, 0.4, 24, 2.7, 4.0, 460},
    {"C35", 0, 13000, 430, 810, 390, 35, 22.5, 0.4, 25, 2.7, 4.0, 470},
    {"C40", 0, 14000, 470, 880, 400, 40, 26, 0.4, 27, 2.8, 4.0, 480},
    {"C45", 0, 15000, 500, 940, 410, 45, 30, 0.4, 29, 2.9, 4.0, 490},
    {"C50", 0, 16000, 530, 1000, 430, 50, 33.5, 0.4, 30, 3.0, 4.0, 520},
};

// Softwood, DIN 1052:2008 (shear strength 2.0 for every class).
const HOLZ_GUETE nadelholz_din[NADELHOLZ_ANZAHL] = {
    {"C14", 0, 7000, 230, 440, 290, 14, 8, 0.4, 16, 2.0, 2.0, 0},
    {"C16", 0, 8000, 270, 500, 310, 16, 10, 0.4, 17, 2.2, 2.0, 0},
    {"C18", 0, 9000, 300, 560, 320, 18, 11, 0.4, 18, 2.2, 2.0, 0},
    {"C20", 0, 9500, 320, 590, 330, 20, 12, 0.4, 19, 2.3, 2.0, 0},
    {"C22", 0, 10000, 330, 630, 340, 22, 13, 0.4, 20, 2.4, 2.0, 0},
    {"C24", 0, 11000, 370, 690, 350, 24, 14, 0.4, 21, 2.5, 2.0, 0},
    {"C27", 0, 11500, 380, 720, 370, 27, 16, 0.4, 22, 2.6, 2.0, 0},
    {"C30", 0, 12000, 400, 750, 380, 30, 18, 0.4, 23, 2.7, 2.0, 0},
    {"C35", 0, 13000, 430, 810, 400, 35, 21, 0.4, 25, 2.8, 2.0, 0},
    {"C40", 0, 14000, 470, 880, 420, 40, 24, 0.4, 26, 2.9, 2.0, 0},
    {"C45", 0, 15000, 500, 940, 440, 45, 27, 0.4, 27, 3.1, 2.0, 0},
    {"C50", 0, 16000, 530, 1000, 460, 50, 30, 0.4, 29, 3.2, 2.0, 0},
};

// Hardwood, EN 338:2016 Table 3 (D classes), the classes the program offers.
// The table rounds G_mean = E_0,mean / 16 and E_90,mean = E_0,mean / 15 to
// 10 N/mm2 (D24: 625 -> 630, D40: 867 -> 870). E_90,mean of D50 stays at
// 900 below the table's 930: a softer stiffness across the grain.
const HOLZ_GUETE laubholz_en[LAUBHOLZ_EN_ANZAHL] = {
    {"D18", 0, 9500, 630, 590, 475, 18, 11, 0.6, 18, 4.8, 3.5, 570},
    {"D24", 0, 10000, 670, 630, 485, 24, 14, 0.6, 21, 4.9, 3.7, 580},
    {"D30", 0, 11000, 730, 690, 530, 30, 18, 0.6, 24, 5.3, 3.9, 640},
    {"D35", 0, 12000, 800, 750, 540, 35, 21, 0.6, 25, 5.4, 4.1, 650},
    {"D40", 0, 13000, 870, 810, 550, 40, 24, 0.6, 27, 5.5, 4.2, 660},
    {"D50", 0, 14000, 900, 880, 620, 50, 30, 0.6, 30, 6.2, 4.5, 740},
    {"D60", 0, 17000, 1130, 1060, 700, 60, 36, 0.6, 33, 10.5, 4.8, 840},
    {"D70", 0, 20000, 1330, 1250, 800, 70, 42, 0.6, 36, 12.0, 5.0, 960},
};

// Hardwood, DIN 1052:2008.
const HOLZ_GUETE laubholz_din[LAUBHOLZ_DIN_ANZAHL] = {
    {"D30", 0, 10000, 640, 600, 530, 30, 18, 0.5, 23, 8.0, 3.0, 0},
    {"D35", 0, 10000, 690, 650, 560, 35, 21, 0.5, 25, 8.4, 3.4, 0},
    {"D40", 0, 11000, 750, 700, 590, 40, 24, 0.5, 26, 8.8, 3.8, 0},
    {"D50", 0, 14000, 930, 880, 650, 50, 30, 0.5, 29, 9.7, 4.6, 0},
    {"D60", 0, 17000, 1130, 1060, 700, 60, 36, 0.5, 32, 10.5, 5.3, 0},
    {"D70", 0, 20000, 1330, 1250, 900, 70, 42, 0.5, 34, 13.5, 6.0, 0},
};

// Glued-laminated timber, EN 14080:2013 Tables 5 (homogeneous) and 4
// (combined).
const HOLZ_GUETE bsh_en[BSH_EN_ANZAHL] = {
    {"GL20h", 0, 8400, 300, 650, 340, 20, 16, 0.5, 20, 2.5, 3.5, 370},
    {"GL22h", 0, 10500, 300, 650, 370, 22, 17.6, 0.5, 22, 2.5, 3.5, 410},
    {"GL24h", 0, 11500, 300, 650, 385, 24, 19.2, 0.5, 24, 2.5, 3.5, 420},
    {"GL26h", 0, 12100, 300, 650, 405, 26, 20.8, 0.5, 26, 2.5, 3.5, 445},
    {"GL28h", 0, 12600, 300, 650, 425, 28, 22.3, 0.5, 28, 2.5, 3.5, 460},
    {"GL30h", 0, 13600, 300, 650, 430, 30, 24, 0.5, 30, 2.5, 3.5, 480},
    {"GL32h", 0, 14200, 300, 650, 440, 32, 25.6, 0.5, 32, 2.5, 3.5, 490},
    {"GL20c", 0, 10400, 300, 650, 355, 20, 15, 0.5, 18.5, 2.5, 3.5, 390},
    {"GL22c", 0, 10400, 300, 650, 355, 22, 16, 0.5, 20, 2.5, 3.5, 390},
    {"GL24c", 0, 11000, 300, 650, 365, 24, 17, 0.5, 21.5, 2.5, 3.5, 400},
    {"GL26c", 0, 12000, 300, 650, 385, 26, 19, 0.5, 23.5, 2.5, 3.5, 420},
    {"GL28c", 0, 12500, 300, 650, 390, 28, 19.5, 0.5, 24, 2.5, 3.5, 420},
    {"GL30c", 0, 13000, 300, 650, 390, 30, 19.5, 0.5, 24.5, 2.5, 3.5, 430},
    {"GL32c", 0, 13500, 300, 650, 400, 32, 19.5, 0.5, 24.5, 2.5, 3.5, 440},
};

// Glued-laminated timber, DIN 1052:2008 (shear strength 2.5 for every class).
const HOLZ_GUETE bsh_din[BSH_DIN_ANZAHL] = {
    {"GL24h (BS11)", 0, 11600, 390, 720, 380, 24, 16.5, 0.5, 24, 2.7, 2.5, 0},
    {"GL24c (BS11)", 0, 11600, 320, 590, 350, 24, 14, 0.5, 21, 2.4, 2.5, 0},
    {"GL28h (BS14)", 0, 12600, 420, 780, 410, 28, 19.5, 0.5, 26.5, 3.0, 2.5, 0},
    {"GL28c (BS14)", 0, 12600, 390, 720, 380, 28, 16.5, 0.5, 24, 2.7, 2.5, 0},
    {"GL32h (BS16)", 0, 13700, 460, 850, 430, 32, 22.5, 0.5, 29, 3.3, 2.5, 0},
    {"GL32c (BS16)", 0, 13700, 420, 780, 410, 32, 19.5, 0.5, 26.5, 3.0, 2.5, 0},
    {"GL36h (BS18)", 0, 14700, 490, 910, 450, 36, 26, 0.5, 31, 3.6, 2.5, 0},
    {"GL36c (BS18)", 0, 14700, 460, 850, 430, 36, 22.5, 0.5, 29, 3.3, 2.5, 0},
};

// The DIN glulam classes with the shear strengths of the EN classes they
// correspond to; only the shear column is read.
const HOLZ_GUETE bsh_din_en_schub[BSH_DIN_ANZAHL] = {
    {"GL24h (BS11)", 0, 11600, 390, 720, 380, 24, 16.5, 0.4, 24, 2.7, 2.7, 0},
    {"GL24c (BS11)", 0, 11600, 320, 590, 350, 24, 14, 0.35, 21, 2.4, 2.2, 0},
    {"GL28h (BS14)", 0, 12600, 420, 780, 410, 28, 19.5, 0.45, 26.5, 3.0, 3.2, 0},
    {"GL28c (BS14)", 0, 12600, 390, 720, 380, 28, 16.5, 0.4, 24, 2.7, 2.7, 0},
    {"GL32h (BS16)", 0, 13700, 460, 850, 430, 32, 22.5, 0.5, 29, 3.3, 3.8, 0},
    {"GL32c (BS16)", 0, 13700, 420, 780, 410, 32, 19.5, 0.45, 26.5, 3.0, 3.2, 0},
    {"GL36h (BS18)", 0, 14700, 490, 910, 450, 36, 26, 0.6, 31, 3.6, 4.3, 0},
    {"GL36c (BS18)", 0, 14700, 460, 850, 430, 36, 22.5, 0.5, 29, 3.3, 3.8, 0},
};

// Beech LVL beam "Baubuche GL75", laid flat and on edge.
const HOLZ_GUETE baubuche_gl75[BAUBUCHE_GL75_ANZAHL] = {
    {"GL75 flachkant", 0, 16800, 470, 850, 730, 75, 60, 0.6, 49.5, 12.3, 4.5, 0},
    {"GL75 hochkant", 0, 16800, 470, 760, 730, 75, 60, 1.5, 49.5, 11.7, 4.5, 0},
};

namespace {

constexpr int NADELHOLZ = 0;
constexpr int LAUBHOLZ = 1;
constexpr int BSH_EC = 2;
constexpr int BSH_DIN = 3;
constexpr int OSB = 4;
constexpr int GIPSKARTON = 5;
constexpr int SPERRHOLZ = 6;
constexpr int SPANPLATTE = 7;
constexpr int FASERPLATTE = 8;
constexpr int FERMACELL = 9;
constexpr int KERTO_S = 10;
constexpr int KERTO_Q = 11;
constexpr int STAHLBLECH = 12;
constexpr int FURNIERSCHICHTHOLZ = 13;
constexpr int FREI = 14;
constexpr int ALUBLECH = 16;
constexpr int BAUBUCHE_GL75 = 17;
constexpr int BAUBUCHE_PLATTE = 18;
constexpr int STEICO_LVL = 19;
constexpr int NADELHOLZ_C24 = -10;
constexpr int STEICO_GLVL = -11;
constexpr int STEICO_WALL = -12;
constexpr int STEICO_JOIST = -13;
constexpr int BENUTZER = -999;

// The timber table of a category in the active set (EN with an EC5 set,
// DIN 1052 without), and its row count; null for a non-timber category.
const HOLZ_GUETE* holz_tabelle(int art, int* anzahl)
{
    bool en = Ec5_Aktiv() != 0;
    switch (art) {
    case NADELHOLZ:
    case FURNIERSCHICHTHOLZ:
        *anzahl = NADELHOLZ_ANZAHL;
        return en ? nadelholz_en : nadelholz_din;
    case LAUBHOLZ:
        *anzahl = en ? LAUBHOLZ_EN_ANZAHL : LAUBHOLZ_DIN_ANZAHL;
        return en ? laubholz_en : laubholz_din;
    case BSH_EC: *anzahl = BSH_EN_ANZAHL; return bsh_en;
    case BSH_DIN: *anzahl = BSH_DIN_ANZAHL; return bsh_din;
    case BAUBUCHE_GL75: *anzahl = BAUBUCHE_GL75_ANZAHL; return baubuche_gl75;
    default: *anzahl = 0; return nullptr;
    }
}

// The grade record, or null for an unknown category or a grade outside the
// table (a negative grade is unknown).
const HOLZ_GUETE* holz_guete(int art, int guete)
{
    int n = 0;
    const HOLZ_GUETE* t = holz_tabelle(art, &n);
    if (!t || guete < 0 || guete >= n)
        return nullptr;
    return &t[guete];
}

bool ist_benutzer_art(int art)
{
    return art == FREI || art == BENUTZER;
}

// Number of grades of a category for the k_mod lookup; -1 when the grade is
// not used (fixed C24).
int kmod_grade_count(int art)
{
    bool en = Ec5_Aktiv() != 0;
    switch (art) {
    case NADELHOLZ: return NADELHOLZ_ANZAHL;
    case LAUBHOLZ: return en ? LAUBHOLZ_EN_ANZAHL : LAUBHOLZ_DIN_ANZAHL;
    case BSH_EC: return BSH_EN_ANZAHL;
    case BSH_DIN: return BSH_DIN_ANZAHL;
    case NADELHOLZ_C24: return -1;
    case OSB: return 3;
    case GIPSKARTON: return 3;
    case SPERRHOLZ: return 6;
    case SPANPLATTE: return 4;
    case FASERPLATTE: return 2;
    case FERMACELL: return 5;
    case KERTO_S: return 1;
    case KERTO_Q: return 2;
    case BAUBUCHE_GL75: return 2;
    case BAUBUCHE_PLATTE: return 3;
    case STEICO_LVL: return 3;
    case STEICO_GLVL: return 3;
    default: return 0;
    }
}

// k_mod rows of EN 1995-1-1 Table 3.1 by load-duration class 0 to 4
// (permanent ... instantaneous).
using KMOD_ZEILE = double[5];
const KMOD_ZEILE kmod_holz_nkl12 = {0.60, 0.70, 0.80, 0.90, 1.10};
const KMOD_ZEILE kmod_holz_nkl3 = {0.50, 0.55, 0.65, 0.70, 0.90};
const KMOD_ZEILE kmod_platte_a_nkl1 = {0.30, 0.45, 0.65, 0.85, 1.10}; // OSB/2, P4, P5, HB
const KMOD_ZEILE kmod_platte_a_nkl2 = {0.20, 0.30, 0.45, 0.60, 0.80};
const KMOD_ZEILE kmod_platte_b_nkl1 = {0.40, 0.50, 0.70, 0.90, 1.10}; // OSB/3, OSB/4, P6, P7
const KMOD_ZEILE kmod_platte_b_nkl2 = {0.30, 0.40, 0.55, 0.70, 0.90};
const KMOD_ZEILE kmod_weich_nkl1 = {0.20, 0.40, 0.60, 0.80, 1.10}; // MBH, gypsum boards
const KMOD_ZEILE kmod_weich_nkl2 = {0.15, 0.30, 0.45, 0.60, 0.80};

// The row of a material and service class; null when the table has none.
// keine_aussergewoehnlich: classes 6 and 7 are not answered in this row.
const double* kmod_zeile(int art, int guete, int nkl, bool* keine_aussergewoehnlich)
{
    bool en = Ec5_Aktiv() != 0;
    *keine_aussergewoehnlich = false;
    switch (art) {
    case NADELHOLZ:
    case LAUBHOLZ:
    case BSH_EC:
    case BSH_DIN:
    case NADELHOLZ_C24:
    case SPERRHOLZ:
    case KERTO_S:
    case KERTO_Q:
    case BAUBUCHE_GL75:
    case BAUBUCHE_PLATTE:
    case STEICO_LVL:
    case STEICO_GLVL:
        if (nkl == 1 || nkl == 2)
            return kmod_holz_nkl12;
        if (nkl == 3)
            return kmod_holz_nkl3;
        return nullptr;
    case OSB:
        if (guete == 0)
            return nkl == 1 ? kmod_platte_a_nkl1 : nullptr;
        if (nkl == 1)
            return kmod_platte_b_nkl1;
        return nkl == 2 ? kmod_platte_b_nkl2 : nullptr;
    case SPANPLATTE:
        if (en && guete >= 2) {
            if (nkl == 1)
                return kmod_platte_b_nkl1;
            return nkl == 2 ? kmod_platte_b_nkl2 : nullptr;
        }
        if (nkl == 1)
            return kmod_platte_a_nkl1;
        if (nkl == 2) {
            *keine_aussergewoehnlich = !en;
            return kmod_platte_a_nkl2;
        }
        return nullptr;
    case FASERPLATTE:
        if (guete == 0) {
            if (nkl == 1)
                return kmod_platte_a_nkl1;
            if (nkl == 2) {
                *keine_aussergewoehnlich = !en;
                return kmod_platte_a_nkl2;
            }
            return nullptr;
        }
        [[fallthrough]];
    case GIPSKARTON:
    case FERMACELL:
        if (nkl == 1)
            return kmod_weich_nkl1;
        return nkl == 2 ? kmod_weich_nkl2 : nullptr;
    default: return nullptr;
    }
}

// Write a value in kN/m2.
void put(double* ziel, double n_mm2)
{
    if (ziel)
        *ziel = 1000.0 * n_mm2;
}

} // namespace

int Get_Kmod(int art, int guete, int nkl, int kled, double* k_mod,
             const MATERIAL_BENUTZER* benutzer)
{
    // "kurz/sehr kurz" has a value of its own only where the annex asks for
    // it (NA.1 index (b)); otherwise it is a short-term action.
    if (kled == KLED_KURZ_SEHR_KURZ && Ec5_Aktiv() && !Ec5_Kmod_Kurz_Sehr_Kurz())
        kled = KLED_KURZ;

    if (ist_benutzer_art(art) || guete == FREI || guete == BENUTZER) {
        double wert = 0.2;
        if (benutzer) {
            // The record holds service classes 1 to 3 and the classes 0 to 4.
            if (nkl < 1 || nkl > 3 || kled < 0 || kled > 7)
                return 0;
            const double* zeile = benutzer->k_mod[nkl - 1];
            if (kled == KLED_KURZ_SEHR_KURZ)
                wert = (zeile[3] + zeile[4]) / 2.0;
            else if (kled >= KLED_AUSSERGEWOEHNLICH)
                wert = zeile[4];
            else
                wert = zeile[kled];
        }
        if (k_mod)
            *k_mod = wert;
        return 1;
    }

    if (art == STEICO_WALL || art == STEICO_JOIST) {
        // The hardboard web governs the I-shaped products.
        if (k_mod)
            *k_mod = Steico_Kmod_Steg(nkl, kled);
        return 1;
    }

    if (nkl == 0) {
        if (k_mod)
            *k_mod = 1.0;
        return 1;
    }

    if (kled < 0 || kled > 7)
        return 0;
    int n = kmod_grade_count(art);
    if (n == 0 || (n > 0 && (guete < 0 || guete >= n)))
        return 0;
    bool keine_aussergewoehnlich = false;
    const double* zeile = kmod_zeile(art, guete, nkl, &keine_aussergewoehnlich);
    if (!zeile)
        return 0;
    // The beech and Steico LVL products are not for service class 3.
    if (nkl == 3 && (art == BAUBUCHE_GL75 || art == BAUBUCHE_PLATTE || art == STEICO_LVL ||
                     art == STEICO_GLVL)) {
        if (k_mod)
            *k_mod = 0.0;
        return 0;
    }
    double wert;
    if (kled == KLED_KURZ_SEHR_KURZ) {
        wert = (zeile[3] + zeile[4]) / 2.0;
    } else if (kled >= KLED_AUSSERGEWOEHNLICH) {
        if (keine_aussergewoehnlich)
            return 0;
        wert = zeile[4];
    } else {
        wert = zeile[kled];
    }
    if (k_mod)
        *k_mod = wert;
    return 1;
}

int Get_Kdef(int art, int guete, int nkl, double* k_def)
{
    // EN 1995-1-1 Table 3.2 by service class 1, 2, 3.
    double werte[3] = {0.0, 0.0, 0.0};
    bool en = Ec5_Aktiv() != 0;
    switch (art) {
    case NADELHOLZ:
    case LAUBHOLZ:
    case BSH_EC:
    case BSH_DIN:
    case KERTO_S:
    case KERTO_Q:
    case BAUBUCHE_GL75:
    case BAUBUCHE_PLATTE:
    case STEICO_LVL:
    case STEICO_GLVL:
    case STEICO_WALL:
    case STEICO_JOIST: werte[0] = 0.60; werte[1] = 0.80; werte[2] = 2.00; break;
    case SPERRHOLZ: werte[0] = 0.80; werte[1] = 1.00; werte[2] = 2.50; break;
    case OSB: werte[0] = 1.50; werte[1] = 2.25; break;
    case SPANPLATTE:
        if (en && guete >= 2) {
            werte[0] = 1.50;
            werte[1] = 2.25;
        } else {
            werte[0] = 2.25;
            werte[1] = 3.00;
        }
        break;
    case FASERPLATTE:
        if (guete == 0) {
            werte[0] = 2.25;
            werte[1] = 3.00;
        } else {
            werte[0] = 3.00;
            werte[1] = 4.00;
        }
        break;
    case GIPSKARTON: werte[0] = 3.00; werte[1] = 4.00; break;
    default: break;
    }
    if (k_def)
        *k_def = nkl >= 1 && nkl <= 3 ? werte[nkl - 1] : 0.0;
    return 1;
}

int Get_Rho_k(int art, int guete, double dicke, double* rho_k, const MATERIAL_BENUTZER* benutzer)
{
    if (ist_benutzer_art(art) || guete == BENUTZER) {
        if (!benutzer)
            return 0;
        if (rho_k)
            *rho_k = benutzer->rho_k;
        return 1;
    }
    double wert;
    switch (art) {
    case NADELHOLZ:
    case LAUBHOLZ:
    case BSH_EC:
    case BSH_DIN:
    case BAUBUCHE_GL75: {
        const HOLZ_GUETE* g = holz_guete(art, guete);
        if (!g)
            return 0;
        wert = g->rho_k;
        break;
    }
    case NADELHOLZ_C24: wert = holz_guete(NADELHOLZ, 5)->rho_k; break;
    case STAHLBLECH: wert = 78500.0; break;
    case ALUBLECH: wert = 27000.0; break;
    case STEICO_WALL:
    case STEICO_JOIST: wert = 480.0; break;
    default:
        if (Ist_Platte(art))
            return Panel_Rho_k(art, guete, dicke, rho_k);
        return 0;
    }
    if (rho_k)
        *rho_k = wert;
    return 1;
}

int Get_Stiffness_Values(int art, int guete, int richtung, double dicke, double* e_mean,
                         double* g_mean, double* e_05, double* g_05)
{
    if (Ist_Platte(art))
        return Panel_Stiffness_Values(art, guete, richtung, dicke, e_mean, g_mean, e_05, g_05);
    const HOLZ_GUETE* g = holz_guete(art, guete);
    if (!g)
        return 0;
    // 5 % quantiles from the mean values: solid softwood varies most.
    double e_anteil = art == NADELHOLZ || art == FURNIERSCHICHTHOLZ ? 2.0 / 3.0 : 5.0 / 6.0;
    double g_anteil = art == BSH_EC || art == BSH_DIN ? 5.0 / 6.0 : 2.0 / 3.0;
    put(e_mean, g->e_0_mean);
    put(g_mean, g->g_mean);
    put(e_05, g->e_0_mean * e_anteil);
    put(g_05, g->g_mean * g_anteil);
    return 1;
}

int Get_E90_Mean(int art, int guete, double* wert)
{
    const HOLZ_GUETE* g = holz_guete(art, guete);
    if (!g)
        return 0;
    put(wert, g->e_90_mean);
    return 1;
}

int Get_Strength_Values(int art, int guete, int nkl, int richtung, double d1, double d2,
                        double* f_m, double* f_t, double* f_c, double* f_v, double* f_c90,
                        double* k_h)
{
    if (Ist_Platte(art))
        return Panel_Strength_Values(art, guete, nkl, richtung, d1, f_m, f_t, f_c, f_v, f_c90);
    const HOLZ_GUETE* g = holz_guete(art, guete);
    if (!g)
        return 0;
    const bool laengs = richtung == 6 || richtung == 8;
    const bool quer = richtung == 7 || richtung == 9;
    const double h = std::max(d1, d2);
    const bool en = Ec5_Aktiv() != 0;

    if (art == BAUBUCHE_GL75) {
        const bool nkl1 = nkl == 1;
        put(f_m, g->f_m_k);
        put(f_v, g->f_v_k);
        put(f_c90, nkl1 ? 14.8 : 12.3);
        const double f_c0 = nkl1 ? 59.4 : 49.5;
        if (laengs) {
            put(f_t, g->f_t_0_k);
            put(f_c, f_c0);
        } else if (quer) {
            put(f_t, g->f_t_90_k);
            put(f_c, std::min(0.892 + 0.0009 * h, 1.18) * f_c0);
        }
        if (k_h) {
            if (d2 <= 1.0) {
                *k_h = 1.0;
            } else {
                // Size effects of beech LVL over the depth (bending, shear)
                // and over the larger dimension (tension).
                double k = std::min(std::pow(600.0 / d2, 0.1), 1.2);
                if (f_t)
                    *f_t *= std::min(std::pow(600.0 / h, 0.1), 1.2);
                if (f_v)
                    *f_v *= std::min(std::pow(600.0 / d2, 0.13), 1.2);
                if (f_m)
                    *f_m *= k;
                *k_h = k;
            }
        }
        return 1;
    }

    put(f_m, g->f_m_k);
    put(f_v, g->f_v_k);
    put(f_c90, g->f_c_90_k);
    if (laengs) {
        put(f_t, g->f_t_0_k);
        put(f_c, g->f_c_0_k);
    } else if (quer) {
        put(f_t, g->f_t_90_k);
        put(f_c, g->f_c_90_k);
    }

    if (art == BSH_DIN && en)
        put(f_v, bsh_din_en_schub[guete].f_v_k);
    // Under the German annex glulam takes f_v,k = 3.5 N/mm2 with its own
    // crack factor.
    if ((art == BSH_EC || art == BSH_DIN) && en && Ec5_Kcr_Regel() == 2)
        put(f_v, 3.5);

    if (k_h && h > 0.0) {
        double k = 0.0;
        if ((art == NADELHOLZ || art == LAUBHOLZ || art == FURNIERSCHICHTHOLZ) && en &&
            h <= 150.0) {
            // EN 1995-1-1 3.2 (3): solid timber below 150 mm depth.
            k = std::min(std::pow(150.0 / h, 0.2), 1.3);
        } else if ((art == BSH_EC || art == BSH_DIN) && h < 600.0) {
            // EN 1995-1-1 3.3 (3) resp. DIN 1052 glulam below 600 mm.
            k = std::min(std::pow(600.0 / h, en ? 0.1 : 0.14), 1.1);
        }
        if (k > 0.0) {
            if (f_m)
                *f_m *= k;
            if (f_t)
                *f_t *= k;
            *k_h = k;
        }
    }
    return 1;
}

double Get_Strength_Value(int art, int guete, int nkl, int flag)
{
    if (Ist_Platte(art))
        return 1000.0 * Panel_Fc90(art, guete, nkl, flag);
    if (art == BAUBUCHE_GL75) {
        if (guete < 0 || guete >= BAUBUCHE_GL75_ANZAHL)
            return 0.0;
        return nkl == 1 ? 14800.0 : 12300.0;
    }
    const HOLZ_GUETE* g = holz_guete(art, guete);
    return g ? 1000.0 * g->f_c_90_k : 0.0;
}

double Get_Strength_Value_Ft90_Scheibe(int art, int guete)
{
    return Ist_Platte(art) ? 1000.0 * Panel_Ft90_Scheibe(art, guete) : 0.0;
}

double Get_Stiffness_Value_E90_Scheibe(int art, int guete)
{
    return Ist_Platte(art) ? 1000.0 * Panel_E90_Scheibe(art, guete) : 0.0;
}

double Get_Material_Coefficient(int art, int guete)
{
    switch (art) {
    case NADELHOLZ: return 0.4;
    case LAUBHOLZ: return Ec5_Aktiv() ? 0.6 : 0.5;
    case BSH_EC:
    case BSH_DIN: return 0.5;
    case BAUBUCHE_GL75: return guete != 0 ? 1.5 : 0.6;
    case STEICO_LVL:
    case STEICO_GLVL: return guete != 0 ? 4.0 : 3.6;
    default: return 0.0;
    }
}

double Size_Factor_Kh_600(double h)
{
    return h > 1.0 ? std::min(std::pow(600.0 / h, 0.1), 1.2) : 1.0;
}

double Size_Factor_Kh_600_013(double h)
{
    return h > 1.0 ? std::min(std::pow(600.0 / h, 0.13), 1.2) : 1.0;
}

double Size_Factor_Kh_600_Max(double a, double b)
{
    return b > 1.0 ? std::min(std::pow(600.0 / std::max(a, b), 0.1), 1.2) : 1.0;
}

double Length_Factor_3000(double l)
{
    // A length of zero or less is the limit of a very short member.
    if (l <= 0.0)
        return 1.1;
    return std::min(std::pow(3000.0 / l, 0.06), 1.1);
}

double Compression_Height_Factor(int flag, double h)
{
    double k = std::min(0.892 + 0.0009 * h, 1.0);
    return flag == 1 ? 1.2 * k : k;
}

double Get_Unit_Weight(int art, int guete)
{
    auto aus = [guete](std::initializer_list<double> werte) {
        if (guete < 0 || guete >= static_cast<int>(werte.size()))
            return 0.0;
        return *(werte.begin() + guete);
    };
    switch (art) {
    case NADELHOLZ: return aus({4.2, 4.2, 4.2, 4.2, 4.2, 4.2, 4.6, 4.6, 4.8, 5.5, 5.5, 5.5});
    case LAUBHOLZ:
        if (!Ec5_Aktiv() && guete >= LAUBHOLZ_DIN_ANZAHL)
            return 0.0;
        return aus({6.4, 6.4, 6.4, 6.7, 6.7, 7.0, 8.4, 8.4});
    case BSH_EC:
        return aus({3.7, 4.1, 4.2, 4.45, 4.6, 4.8, 4.9, 3.9, 3.9, 4.0, 4.2, 4.2, 4.3, 4.4});
    case BSH_DIN: return aus({3.7, 3.5, 4.0, 3.7, 4.2, 4.0, 4.4, 4.2});
    case OSB: return aus({8.0, 8.0, 8.0});
    case GIPSKARTON: return aus({7.0, 7.0, 7.0});
    case SPERRHOLZ: return aus({7.0, 7.0, 7.0, 7.0, 7.0, 7.0});
    case SPANPLATTE: return aus({8.0, 8.0, 8.0, 8.0});
    case FASERPLATTE: return aus({10.0, 10.0});
    case FERMACELL: return aus({8.0, 8.0, 8.0, 8.0, 8.0});
    case KERTO_S: return aus({5.1});
    case KERTO_Q: return aus({5.1, 5.1});
    case FURNIERSCHICHTHOLZ: return 8.0;
    case BAUBUCHE_GL75: return aus({8.0, 8.0});
    case BAUBUCHE_PLATTE: return aus({8.0, 8.0, 8.0});
    case STEICO_LVL: return aus({5.3, 5.3, 5.3});
    case STEICO_GLVL: return aus({5.3});
    case STEICO_WALL:
    case STEICO_JOIST: {
        // Weight per metre: LVL flanges at 5 kN/m3, hardboard web at 9 kN/m3
        // (mm2 times kN/m3 / 10^6 = kN/m).
        const STEICO_TABELLE* t =
            art == STEICO_WALL ? Steico_Wall_Tabelle(1000) : Steico_Joist_Tabelle(1000);
        if (guete < 0 || guete >= t->anzahl)
            return 0.0;
        const STEICO_PRODUKT& p = t->produkt[guete];
        return (2.0 * 5.0 * p.h_f * p.b + 9.0 * p.h_w * t->t_w) / 1000000.0;
    }
    default: return 0.0;
    }
}

double Get_Charring_Rate(int art, int guete)
{
    if (ist_benutzer_art(art) || guete == BENUTZER)
        return art == BAUBUCHE_GL75 || art == BAUBUCHE_PLATTE ? 0.7 : 0.8;
    // EN 1995-1-2 Table 3.1: denser hardwood chars more slowly.
    if (art == LAUBHOLZ) {
        const HOLZ_GUETE* g = holz_guete(art, guete);
        if (!g)
            return 0.8;
        if (g->rho_k >= 450.0)
            return 0.55;
        return g->rho_k >= 290.0 ? 0.7 : 0.8;
    }
    if (art == BSH_EC || art == BSH_DIN) {
        const HOLZ_GUETE* g = holz_guete(art, guete);
        return g && g->rho_k >= 290.0 ? 0.7 : 0.8;
    }
    if (art == BAUBUCHE_GL75 || art == BAUBUCHE_PLATTE)
        return 0.7;
    return 0.8;
}

double Panel_Min_Thickness(int art)
{
    switch (art) {
    case OSB: return 6.0;
    case GIPSKARTON: return 12.0;
    case SPERRHOLZ: return 3.0;
    case SPANPLATTE: return 6.0;
    case FASERPLATTE: return 3.5;
    default: return 3.0;
    }
}

double Panel_Max_Thickness(int art)
{
    switch (art) {
    case OSB: return 25.0;
    case GIPSKARTON: return 18.5;
    case SPANPLATTE: return 50.0;
    default: return 999.0;
    }
}
