#ifndef KARN07_RECORDS_FEMMODELL_DATEN_H
#define KARN07_RECORDS_FEMMODELL_DATEN_H

// Records of the plate model as it is read back from the model file: the
// points, the lines with the discretisation of their arcs and the areas with
// their oriented boundaries. They sit in the plate record KARN07_BLECH
// (fem_punkte, fem_linien, fem_flaechen).
//
// Coordinates are those of the model file: mm, y negated against the node
// coordinates (so the file's frame is y-up as well).
//
// References between the records are indices into the plate record's lists
// (fem_punkte, fem_linien), -1 for none: the records hold no pointers, so the
// plate record stays a plain value that the model object may copy.

#include <vector>

// One point of the model.
struct FEM_PUNKT {
    int nr = 0;
    double x = 0.0;
    double y = 0.0;
};

// Discretisation of one arc line: the points from the start point to the end
// point, both included, and the centre of the circle.
struct FEM_BOGEN {
    int anzahl = 0;
    double xm = 0.0;
    double ym = 0.0;
    std::vector<double> x;
    std::vector<double> y;
};

// One line of the model. bogen is the sagitta divided by the chord length;
// 0 is a straight line, a positive value bulges to the left of the direction
// from start to end.
struct FEM_LINIE {
    int nr = 0;
    double bogen = 0.0;
    int hat_bogen = 0;       // 1 when bogen_punkte holds the arc's points
    FEM_BOGEN bogen_punkte;  // the line's arc (empty for straight lines)
    int anfang = -1;         // index of the start point in fem_punkte
    int ende = -1;           // index of the end point in fem_punkte
};

// One closed boundary: the lines in chain order, each with the direction in
// which the chain runs through it. anzahl 0 marks a boundary that was not
// read (the "null" of an area whose reading stopped at a finding).
struct FEM_UMRANDUNG {
    int anzahl = 0;
    std::vector<int> linien;    // indices into fem_linien, in chain order
    std::vector<int> umgekehrt; // 1 = the line runs from its end to its start
};

// One area: the outer boundary, the holes, the fixed lines and points.
struct FEM_FLAECHE {
    int nr = 0;
    int anzahl_aussparungen = 0;
    int anzahl_fixlinien = 0;
    int anzahl_fixpunkte = 0;
    FEM_UMRANDUNG umrandung;                 // anzahl 0 until it was read
    std::vector<FEM_UMRANDUNG> aussparungen; // one per hole; anzahl 0 = failed
    std::vector<int> fixlinien;              // indices into fem_linien
    std::vector<int> fixpunkte;              // indices into fem_punkte
};

// Indices of the four values of an extent (modell_bereich, raster_bereich).
enum FEM_BEREICH { FEM_X_MIN = 0, FEM_X_MAX = 1, FEM_Y_MIN = 2, FEM_Y_MAX = 3 };

#endif
