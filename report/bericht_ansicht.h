#ifndef KARN07_REPORT_BERICHT_ANSICHT_H
#define KARN07_REPORT_BERICHT_ANSICHT_H

// The two drawings at the end of the input data: the view of the node
// (members, plate, perforated-plate holes, fasteners) and the view of the
// plate alone. Each is written into the document as a list graphic and, at
// the same time, into the plot file of the plan tool: "%s01.SPF" for the
// node, "%s02.SPF" for the plate, named by the component id.
//
// Model coordinates are mm about the intersection of the member axes
// (x right, y up); the scale is paper cm per model mm.

#include "records/knoten.h"
#include "core/startup.h"

#include <QPolygonF>
#include <cstdio>

// Working arrays of the drawings: points of the plate outline and of each
// member outline, points of a member's section rectangle. An outline with
// more points is refused with a message and not drawn.
constexpr int ANSICHT_UMRISS_PUNKTE_MAX = 50;
constexpr int ANSICHT_QUERSCHNITT_PUNKTE_MAX = 6;

// Drawing area of a view on the page and the unit of its margins (cm).
constexpr double ANSICHT_BREITE_CM = 14.0;
constexpr double ANSICHT_HOEHE_CM = 12.0;
constexpr double ANSICHT_RAND_CM = 0.6;

// Denominators of the drawing scales, tried in this order.
constexpr int ANSICHT_MASSSTAEBE = 28;
extern const double ansicht_massstab_reihe[ANSICHT_MASSSTAEBE];

// Names of the plot files: the component id (its bytes) and "01.SPF" /
// "02.SPF".
constexpr int ANSICHT_PLOTNAME_CHARS = BAUTEIL_ID_BYTES + 8;

// The scale of a view whose outlines span the given extent (mm), with m
// margins of 0.6 cm on each side: the first scale 1:N of the series at
// which the extent fits 14 x 12 cm less the margins; 1:10000 when none
// does. Returns the drawing scale in cm of paper per mm of the model,
// 0.1/N, so that 1:N is the true scale of the printed view.
double Ansicht_Massstab(double x_min, double y_min, double x_max, double y_max, int rand);
// The denominator N of a drawing scale s (cm per mm) of Ansicht_Massstab.
double Ansicht_Massstab_Nenner(double s);

// Extent and scale of the three views. The extent is the box of the
// outlines the view draws, widened by the margins (units of 0.6 cm; the
// views pass 1, 2 and 0 on every side).
double print_plot_extent_knoten(KARN07_MODELL& m, double* x_min, double* y_min, double* x_max,
                                double* y_max, int links, int rechts, int unten, int oben);
double print_plot_extent_knoten_enden(KARN07_MODELL& m, double* x_min, double* y_min,
                                      double* x_max, double* y_max, int links, int rechts,
                                      int unten, int oben);
double print_plot_extent_blech(KARN07_MODELL& m, double* x_min, double* y_min, double* x_max,
                               double* y_max, int links, int rechts, int unten, int oben);

// Drawing steps of the views, into the open list graphic (and plot file).
void print_plot_blech(KARN07_MODELL& m);
void print_plot_staebe(KARN07_MODELL& m);
void print_plot_staebe_enden(KARN07_MODELL& m, double massstab);
void print_plot_vm(KARN07_MODELL& m, int k);
void print_plot_lochblech(KARN07_MODELL& m, int k);
// The holes of the perforated plate's pattern in the given fill colour.
void print_plot_lochblech_loecher(KARN07_MODELL& m, int r, int g, int b);

// Copies an outline into the working arrays x, y of room for max points,
// without the closing point that repeats the first. Returns the number of
// points, or -1 (with a message naming what) when the outline needs more
// room than the arrays have.
int Ansicht_Umriss_Kopieren(const QPolygonF& umriss, int max, double* x, double* y,
                            const char* was);

#endif
