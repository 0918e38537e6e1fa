#ifndef KARN07_REPORT_BERICHT_FEM_INTERN_H
#define KARN07_REPORT_BERICHT_FEM_INTERN_H

// The plate's finite-element results as the report prints them: the
// eighteen components of one node result, the contour plots and the cells
// of the result tables.

#include "records/knoten.h"

#include <QPolygonF>
#include <cstdio>

// ---------------------------------------------------------------------------
// Components of a node result, in the column order of the result table.
enum FEM_KOMPONENTE {
    FK_U_X = 0,
    FK_U_Y,
    FK_N_XX,
    FK_N_YY,
    FK_N_XY,
    FK_SIGMA_XX, // in the plate axes (grain axes of a panel)
    FK_SIGMA_YY,
    FK_TAU_XY,
    FK_SIGMA_1, // principal normal stress
    FK_TAU_1,   // principal shear stress
    FK_SIGMA_V,
    FK_U_FV,
    FK_U_FT0,
    FK_U_FT90,
    FK_U_FC0,
    FK_U_FC90,
    FK_U_NA58,
    FK_U_P,
    FK_ANZAHL
};

// The value of one component. The plate check keeps the stresses in the
// plate axes (for a panel in its grain axes); the principal stresses follow
// from them by Mohr's circle: centre (s_x + s_y)/2, radius
// sqrt(((s_x - s_y)/2)^2 + t^2), sigma_1 = centre + radius, tau_1 = radius.
double Fem_Komponente(const FEM_KNOTEN_ERGEBNIS& r, int komponente);

// The result of the given load combination, null when there is none or it
// does not hold one result per mesh node.
const FEM_LASTFALL_ERGEBNIS* Fem_Lastfall(const KARN07_BLECH& blech, int lastfall);

// ---------------------------------------------------------------------------
// Contour plots.

constexpr int KONTUR_TEXTE = 6;
constexpr int KONTUR_TEXT_CHARS = 80;
// Start values of a scale end that is not set.
constexpr double KONTUR_SKALA_LEER_MIN = 1e20;
constexpr double KONTUR_SKALA_LEER_MAX = -1e20;
// A row of plots holds plots up to this width (cm), each with 3 cm space.
constexpr double KONTUR_ZEILE_CM = 16.0;
constexpr double KONTUR_ABSTAND_CM = 3.0;
constexpr double KONTUR_HOEHE_MIN_CM = 3.0;

struct KONTUR_PARAMETER {
    char texte[KONTUR_TEXTE][KONTUR_TEXT_CHARS] = {};
    int lastfall = -1;
    double skala_min = KONTUR_SKALA_LEER_MIN;
    double skala_max = KONTUR_SKALA_LEER_MAX;
    double breite = 4.5;
    double hoehe = 11.0;
};

// Horizontal space used in the current row of plots (cm).
extern double kontur_x_position;

// Rounds half a class up: the integer part of |v| + 5/9 with the sign of v.
double kontur_runden(double v);
// The rounded colour scale of a component with the data range min .. max:
// ten classes whose ends are rounded numbers, containing the whole range.
// verformung aligns a class boundary on 0 for a range across 0.
void kontur_skala(double minimum, double maximum, bool verformung, double* skala_min,
                  double* skala_max);
void kontur_legende(KONTUR_PARAMETER& param, const KARN07_BLECH& blech, int code);
void kontur_plot(FILE* file, KONTUR_PARAMETER& param, const KARN07_BLECH& blech,
                 const QPolygonF& umriss, int code);
void kontur_set_position(FILE* file, double breite);

// ---------------------------------------------------------------------------
// Result tables.

// One utilisation cell of the table: marked when within 0.0001 of max,
// "   ---  " about zero, the red word "Fehler" for a failed check.
void kontur_zelle(FILE* file, double max, double wert);

#endif
