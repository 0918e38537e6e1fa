#ifndef KARN07_RECORDS_FEMERGEBNIS_H
#define KARN07_RECORDS_FEMERGEBNIS_H

// Records of the plate's finite-element mesh, of the sampling data of the
// plate result view and of the plate check. They sit in the plate record
// KARN07_BLECH (netzknoten, netzelemente, rasterpunkte, schnitte,
// kantenergebnisse, fem_ergebnisse and the extreme lists).
//
// Coordinates are those of the model file: mm, y negated against the node
// coordinates.
//
// References between the records are indices into the plate record's lists
// (netzknoten, netzelemente), -1 for none: the records hold no pointers, so
// the plate record stays a plain value that the model object may copy.

#include <vector>

// Values per mesh node and load combination in FEM_NETZKNOTEN::werte:
//  0..2 u_x, u_y, phi;  3..5 sigma_x, sigma_y, tau_xy (N/mm2);
//  6 sigma_v;  7 u_p;  8 sigma_m;  9 sigma_d (panel: v tau_xy);  10 u_fv;
//  11 u_ft0;  12 u_ft90;  13 u_fc0;  14 u_fc90;  15 u_na58.
constexpr int FEM_KNOTEN_WERTE = 16;

// One node of the mesh.
struct FEM_NETZKNOTEN {
    int nr = 0;
    int punkt = 0;   // model POINT the node lies on, else 0
    int linie = 0;   // model LINE the node lies on, else 0
    int flaeche = 0; // model AREA the node lies in, else 0
    double x = 0.0;
    double y = 0.0;
    std::vector<std::vector<double>> werte; // per load combination FEM_KNOTEN_WERTE values
};

// One three-node triangle of the mesh; k1..k3 are indices into netzknoten.
struct FEM_NETZELEMENT {
    int nr = 0;
    int flaeche = 0;
    int k1 = -1;
    int k2 = -1;
    int k3 = -1;
};

// One sample point of the result view inside a triangle.
struct FEM_RASTERPUNKT {
    float x = 0.0f;
    float y = 0.0f;
    int element = -1;              // index into netzelemente
    double l[3] = {0.0, 0.0, 0.0}; // barycentric coordinates to k1, k2, k3
};

// The piece of one scan line inside one triangle, between its cuts with two
// edges; a0/b0 and a1/b1 are the nodes (indices) of the two cut edges and t
// runs from 0 at the edge's start node to 1 at its end node.
struct FEM_SCHNITT {
    float x0 = 0.0f, y0 = 0.0f, t0 = 0.0f;
    float x1 = 0.0f, y1 = 0.0f, t1 = 0.0f;
    int a0 = -1, b0 = -1;
    int a1 = -1, b1 = -1;
};

// One row of line, beam, spring or edge results: an edge between two mesh
// nodes with three values at each end.
struct FEM_KANTENZEILE {
    int nr = 0;
    int knoten_a = -1; // index into netzknoten, -1 when the number is unknown
    int knoten_b = -1;
    double laenge = 0.0;
    double werte_a[3] = {0.0, 0.0, 0.0};
    double werte_b[3] = {0.0, 0.0, 0.0};
};

// Result kinds of a FEM_KANTENGRUPPE.
enum { FEM_KANTE_LINIE = 1, FEM_KANTE_BALKEN = 2, FEM_KANTE_FEDER = 3 };

// One group of consecutive rows with the same group number, summarised.
struct FEM_KANTENGRUPPE {
    int nr = 0;
    int art = FEM_KANTE_LINIE;
    double laenge = 0.0;
    double integral[3] = {0.0, 0.0, 0.0};
    double mittelwert[3] = {0.0, 0.0, 0.0};
    double minimum[3] = {0.0, 0.0, 0.0};
    double maximum[3] = {0.0, 0.0, 0.0};
    std::vector<FEM_KANTENZEILE> zeilen;
};

// Result of one mesh node in one load combination.
struct FEM_KNOTEN_ERGEBNIS {
    int nr = 0;
    double x = 0.0;
    double y = 0.0;
    double u_x = 0.0;
    double u_y = 0.0;
    double phi = 0.0;
    double n_xx = 0.0;
    double n_yy = 0.0;
    double n_xy = 0.0;
    double sigma_1 = 0.0;
    double sigma_2 = 0.0;
    double tau_12 = 0.0;
    double sigma_v = 0.0;
    double sigma_m = 0.0;
    double sigma_d = 0.0;
    double u_p = 0.0;
    double u_sigma = 0.0;
    double u_fv = 0.0;
    double u_fc0 = 0.0;
    double u_ft0 = 0.0;
    double u_fc90 = 0.0;
    double u_ft90 = 0.0;
    double u_na58 = 0.0;
    int reserviert = -1;
};

// Result of one load combination of the plate check.
struct FEM_LASTFALL_ERGEBNIS {
    double max_ausnutzung = 0.0;
    double gamma_m = 1.0;
    double gamma_m0 = 1.0;
    double gamma_m2 = 1.0;
    double gamma_m1_alu = 1.0;
    double kmod = 0.8;
    double f_y_d = 0.0;
    double tau_d = 0.0;
    double f_t0_d = 0.0;
    double f_t90_d = 0.0;
    double f_c0_d = 0.0;
    double f_c90_d = 0.0;
    double f_v_d = 0.0;
    int knoten_max = -1;
    std::vector<FEM_KNOTEN_ERGEBNIS> knoten;
    int lager_punkt = 0;
    double lager_werte[3] = {0.0, 0.0, 0.0};
};

#endif
