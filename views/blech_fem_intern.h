#ifndef KARN07_VIEWS_BLECH_FEM_INTERN_H
#define KARN07_VIEWS_BLECH_FEM_INTERN_H

// The pieces of the plate result view that its drawings share: fitting the
// plate box into the widget, the model-to-pixel transform, the area
// outlines, the boundary-edge test, the guarded access to the results of a
// load case, and the band rasteriser of the contour drawing.

#include "model/karn07data.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPolygon>

class QPainter;

// Space kept free on every side of the plate (pixels).
constexpr int BLECHFEM_RAND = 40;
// The plate fills about 95 % of the space inside the margins: the box
// already carries a fifteenth of its width on every side.
constexpr double BLECHFEM_FUELLUNG = 1.08;
// Pixel coordinates beyond this are cut, so that a wild model value never
// leaves the range of an int.
constexpr double BLECHFEM_PIXEL_MAX = 1.0e6;

// Model-to-pixel transform of one drawing.
struct BLECHFEM_TRANSFORM {
    double massstab = 0.0;
    double x_mitte = 0.0;
    double y_mitte = 0.0;
    double px_mitte = 0.0;
    double py_mitte = 0.0;

    // Each coordinate truncated toward zero; y is not mirrored (the model
    // holds the plate's y negated).
    QPoint pixel(double x, double y) const;
};

// Fits the box (FEM_X_MIN, FEM_X_MAX, FEM_Y_MIN, FEM_Y_MAX) into a widget of
// w x h pixels. false when there is nothing to fit: a box of no size in
// both directions, a box with non-finite values, or a widget too small for
// its margins. A box of no size in one direction is fitted by the other.
bool Blechfem_Einpassen(int w, int h, const double* box, BLECHFEM_TRANSFORM* t);

// The pixel polygon of a boundary: each line in running order, the points
// of its outline without the first in running direction, or for a line
// without outline the point where the running leaves it. Lines and points
// that the plate record does not hold are left out.
QPolygon Blechfem_Umrandung(const KARN07_BLECH& b, const FEM_UMRANDUNG& u,
                            const BLECHFEM_TRANSFORM& t);

// An element edge from a to b is drawn as a plate boundary when a sits on a
// model point and b on a model line, or a sits on a line and b on a point or
// on the same line.
bool Blechfem_Randkante(const FEM_NETZKNOTEN& a, const FEM_NETZKNOTEN& b);

// The three node indices of an element when all lie in the mesh.
bool Blechfem_Element_Knoten(const KARN07_BLECH& b, const FEM_NETZELEMENT& e, int k[3]);

// The pixels of an element's three nodes when all lie in the mesh.
bool Blechfem_Element_Pixel(const KARN07_BLECH& b, const FEM_NETZELEMENT& e, const BLECHFEM_TRANSFORM& t,
                            QPoint q[3]);

// The value vector of node k in load case lc when it holds at least n values,
// else null.
const double* Blechfem_Werte(const KARN07_BLECH& b, int k, int lc, int n);

// Background of every drawing: white widget, one-pixel black frame from
// (0, 0) to (w - 2, h - 2).
void Blechfem_Hintergrund(QPainter& p, int w, int h);

// The outer boundaries and openings of every area, as black outlines only:
// what the result drawings show when the load case has no results.
void Blechfem_Nur_Umrisse(QPainter& p, const KARN07_BLECH& b, const BLECHFEM_TRANSFORM& t);

// ---------------------------------------------------------------------------
// Contours.

constexpr int KONTUR_SCHWELLEN = 99;
constexpr int KONTUR_FARBEN = 100;
// The colour bar of the form: two pixels per colour of the rainbow.
constexpr int KONTUR_SKALA_BREITE = 200;
constexpr int KONTUR_SKALA_HOEHE = 20;

// Range and thresholds of a contour drawing: the range is made symmetric
// about zero, [-R, R] with R = max(|min|, |max|), and the 99 thresholds run
// from -0.784 R to 0.784 R in steps of 0.016 R.
void Kontur_Bereich(double* min, double* max);
void Kontur_Schwellen(double min, double max, float* schwellen);
// The range that the drawing takes from a load case's extremes of the
// component: 0.99 of each, then made symmetric.
void Kontur_Auto_Bereich(double ergebnis_min, double ergebnis_max, double* min, double* max);

// The colour bar beside the drawing, w x h pixels: a linear value axis from
// the value von at the left edge to bis at the right edge, each column in
// the colour that the drawing over the range [min, max] (after
// Kontur_Bereich) gives the value at the column's centre. Where von and bis
// are the values of the labels at the bar's ends, a colour of the plate is
// read off the bar as the value the plate has there, and the bar holds only
// the part of the rainbow that the bands between them use.
QImage Kontur_Skala(double von, double bis, double min, double max, int w, int h);

// The contour state that all drawings share: thresholds, colours and the
// bands last found at the two ends of a row.
struct KONTUR_ZUSTAND {
    float* schwellen = nullptr;
    int anzahl_schwellen = 0;
    int platz_schwellen = 0; // entries the tables hold
    QColor* farben = nullptr;
    int anzahl_farben = 1;
    int platz_farben = 0;
    int band_links = 0;
    int band_rechts = 0;
    float wert_links = 0.0f;
    float wert_rechts = 0.0f;
    float zeile_links = 0.0f;  // values at the two ends of the row to draw
    float zeile_rechts = 0.0f;
    float gx = 0.0f;           // change of the value per pixel to the right
    float gy = 0.0f;           // and per row downward

    KONTUR_ZUSTAND() = default;
    KONTUR_ZUSTAND(const KONTUR_ZUSTAND&) = delete;
    KONTUR_ZUSTAND& operator=(const KONTUR_ZUSTAND&) = delete;
    ~KONTUR_ZUSTAND(); // releases the tables
};
KONTUR_ZUSTAND& Kontur_Zustand();
// Takes the thresholds and colours into the state, allocating its tables
// when they are too small; when that fails the state falls back to one
// colour (dark blue) and no thresholds. false in that case.
bool Kontur_Tabellen(KONTUR_ZUSTAND& z, const float* schwellen, int anzahl_schwellen,
                     const QColor* farben, int anzahl_farben);

// Colour of band b: colour b modulo the colour count; dark blue while the
// state holds no table.
QColor Kontur_Farbe(const KONTUR_ZUSTAND& z, int band);
// Band of a value: the number of thresholds strictly below it.
int Kontur_Band(const KONTUR_ZUSTAND& z, float wert);
// The same, searched from the band start up or down.
int Kontur_Band_Ab(const KONTUR_ZUSTAND& z, int start, float wert);

// Integer edge walker: one x per pixel row from (x0, y0) down to (x1, y1).
struct SCAN_EDGE {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int links = 1; // side of the row the edge bounds
    int zeile = 0; // row of the last reported x
};
// Sets the walker up; returns the x of its first row.
int scan_edge_init(SCAN_EDGE& e, int x0, int y0, int x1, int y1, int links);
// Steps one row down; returns the x of that row.
int scan_edge_step(SCAN_EDGE& e);

// Draws row y from xl to xr in the bands of zeile_links .. zeile_rechts.
void draw_scan_spans(QPainter& p, KONTUR_ZUSTAND& z, int xl, int xr, int y);

// Rasterises one triangle: pixel vertices and their values.
void Kontur_Dreieck(QPainter& p, KONTUR_ZUSTAND& z, const QPoint* ecke, const float* wert);

#endif
