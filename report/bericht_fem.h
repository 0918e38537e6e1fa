#ifndef KARN07_REPORT_BERICHT_FEM_H
#define KARN07_REPORT_BERICHT_FEM_H

// The parts of the report that draw: the views of the node and of the
// plate (with their plot files "%s01.SPF" and "%s02.SPF") and the plate's
// finite-element results as contour plots and tables. The document frame
// and the input-data and results sections call them at their places.

#include "records/knoten.h"

#include <QPolygonF>
#include <cstdio>

// Node view, node view with the member end pieces, plate view.
void print_ansicht_knoten(FILE* file, KARN07_MODELL& m);
void print_ansicht_knoten_enden(FILE* file, KARN07_MODELL& m);
void print_ansicht_blech(FILE* file, KARN07_MODELL& m);

// Contour plots and result tables of one load combination (0-based lk; n
// is minus lk and read by neither).
void print_blech_fem_grafik(int lk, int n, KARN07_BLECH& blech, const QPolygonF& umriss,
                            unsigned flags, FILE* file);
void print_blech_fem_tabellen(int lk, int n, KARN07_BLECH& blech, unsigned flags, FILE* file);

#endif
