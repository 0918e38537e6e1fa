#ifndef KARN07_RECORDS_NACHWEISE_H
#define KARN07_RECORDS_NACHWEISE_H

// Result and group records of the node checks that the model object holds
// for every member and for the plate, and the fastener group with its
// elastic force distribution.
//
// Node coordinates: origin in the node point, x along the chord to the
// right, y upwards, mm. Forces in N, moments in Nmm, counter-clockwise
// positive.

#include "materials/holznw.h"

#include <QPolygonF>
#include <QTransform>
#include <memory>
#include <string>
#include <vector>

struct VM_ERGEBNIS; // records/vmergebnis_daten.h

// One fastener position of a member's group.
struct VM_POSITION {
    double x = 0.0;
    double y = 0.0;
    double r = -1.0;        // distance from the group centroid
    double gewicht = -1.0;  // weight in the centroid sums
    double richtung = -1.0; // direction to the centroid, radians
    int einschlagseite = 1; // side from which the fastener is driven
    int loch_index = -1;    // running number of the perforated-plate hole
    int n_reihe = 1;        // fasteners in the position's row
    double n_ef = 1.0;      // effective number of that row
    double a1_reihe = 9999.0; // spacing within the row, 9999 = no row
};

// Force of one fastener for one load combination, as the member puts it on
// the plate. The moment share (f_mx, f_my), in node coordinates, is
// perpendicular to the radius from the centroid, so the shares of a group
// carry exactly the moment m_v about the centroid (clockwise in the node,
// as the load table's moments turn). f_tot_h lies along the member's axis,
// away from the node for tension, f_tot_v across it in the direction of the
// member's V; alpha_tot is the angle between the force and the axis.
struct VM_KRAFT {
    double m_v = 0.0;
    double f_m = 0.0;
    double f_mx = 0.0;
    double f_my = 0.0;
    double f_mv = 0.0;
    double f_mn = 0.0;
    double f_n = 0.0;
    double f_v = 0.0;
    double f_tot = 0.0;
    double f_tot_h = 0.0;
    double f_tot_v = 0.0;
    double alpha_tot = 0.0;
};

// The member forces of one load combination reduced to the group centroid,
// with the force of every fastener.
struct STAB_SCHNITTGROESSEN {
    std::vector<VM_KRAFT> vm_kraefte;
    double ip = -1.0;
    double xs = 0.0;
    double ys = 0.0;
    double e = 0.0;
    double e_laengs = 0.0;
    double e_quer = 0.0;
    double phi = 0.0;
    double m = 0.0;
    double n = 0.0;
    double v = 0.0;
    double m_v = 0.0;
    double m_exz = 0.0;
    int anzahl_vm = 0;
    double kmod = 0.8;

    STAB_SCHNITTGROESSEN() = default;
    // Derives the eccentricity moment and the moment about the centroid.
    STAB_SCHNITTGROESSEN(int anzahl, double ip, double xs, double ys, double e, double e_laengs,
                         double e_quer, double phi, double n, double m, double v, double kmod);
};

// The fastener group of a member.
struct VM_GRUPPE {
    QTransform matrix;
    std::vector<VM_POSITION> positionen;
    std::vector<STAB_SCHNITTGROESSEN> kraefte;
    int anzahl_reihen = 0;
    int anzahl_spalten = 0;
    int index_gruppe2 = -1;
    double ip = -1.0;
    double xs = 0.0;
    double ys = 0.0;
    double e_laengs = 0.0;
    double e = 0.0;
    double summe_x2 = 0.0;
    double summe_y2 = 0.0;
    double summe_abs_x = 0.0;
    double faktor_lokal = 0.0;
    double phi = 0.0;
    double e_quer = 0.0;
    double flaeche_lochbereich = 0.0;
    double flaeche_loecher = 0.0;
    double erhoehungsfaktor = 1.0;

    // Group geometry; typ is the member index 0 to 4, winkel in degrees.
    void cal_vm_gruppe(int typ, double winkel);
    // Appends the fastener forces of one load combination (N, Nmm).
    void cal_vm_kraefte(double n, double m, double v, double kmod, int, double winkel);
    // Simplified fastener force; runs the group geometry first when needed.
    double cal_vm_kraft(double a, double b, int typ, double winkel);
};

// The force of one fastener at (x, y) from the given group values, with the
// formulas of VM_GRUPPE::cal_vm_kraefte; t is the member angle (as the load
// table takes it) + 180 degrees, in radians.
VM_KRAFT cal_vm_kraft_komponenten(double x, double y, double xs, double ys, double ip, int anzahl,
                                  double n, double v, double m_v, double t);

// Utilisation that a member's fastener check takes when the design rules
// reject one of its fasteners: a fastener without resistance carries its
// force at no margin at all. Far above 1.0, so that the member's own
// maximum never passes, and finite, so that a percentage of it still fits
// an int. The driver and the report do not show it as a number: they
// name the check as not carried out, with the rules' reason.
constexpr double NW_VM_ABGELEHNT = 1.0e6;
// Failure code of a fastener that the design rules computed without error
// but without a positive resistance.
constexpr int NW_VM_KEIN_WIDERSTAND = -1;
// Failure code of a catalogue fastener whose catalogue was not read or
// lacks its row: there are no product values to design with.
constexpr int NW_VM_KATALOG = -2;
// Failure code of a fastener whose force, resistance or utilisation is not
// a finite number.
constexpr int NW_VM_NICHT_ENDLICH = -3;
// Failure code of a fastener in a wood-based panel plate for whose service
// class and load-duration class the material tables give no k_mod: the
// joint's k_mod is not known, so the fastener is not designed at all.
constexpr int NW_VM_KEIN_KMOD = -4;

// Why a check whose utilisation is not a finite number is not carried out
// (8-bit text, one line for the window's result row and the report). A
// force or factor near the end of the range of a double overflows in the
// formulas (a square, a product), or a NaN comes in: an infinite
// utilisation says nothing about the margin, a NaN compares false with
// every limit and would pass, and an infinite resistance gives 0. Every
// check (fasteners, timber, hole bearing, plate) treats such a value as no
// utilisation at all.
constexpr const char* NW_TEXT_NICHT_ENDLICH =
    "die Ausnutzung ist keine endliche Zahl (Kr\x84" "fte oder Beiwerte au\xE1" "erhalb des Zahlenbereichs)";

// Governing fastener result of a member. When the design rules rejected a
// fastener, fehler holds the code (NW_VM_KEIN_WIDERSTAND for no positive
// resistance, NW_VM_KATALOG for a fastener missing from its catalogue,
// NW_VM_NICHT_ENDLICH for a force or utilisation that is not finite,
// NW_VM_KEIN_KMOD for a panel plate without k_mod),
// meldung its 8-bit message, the indices point at the first
// rejected fastener and max_ausnutzung is NW_VM_ABGELEHNT.
struct NW_VM_MAX {
    int vm_index = -1;
    int lk_index = -1;
    double max_ausnutzung = 0.0;
    int fehler = 0;
    std::string meldung;
};

// Governing hole-bearing result of a member (bearing of the fasteners on
// the holes of a steel, aluminium or perforated plate, EN 1993-1-8 Table
// 3.4): the governing fastener and combination, and the distances, factors
// and characteristic resistances of the last run for the report. When the
// rule gives a fastener of the member no bearing resistance, meldung says
// why (8-bit text) and the check has no utilisation; max_ausnutzung then
// holds only the fasteners that have a resistance.
struct NW_LOCHLEIBUNG_MAX {
    int vm_index = -1;
    int lk_index = -1;
    double max_ausnutzung = 0.0;
    double fb_rk_rand = 0.0;    // edge fastener, N
    double fb_rk_innen = 0.0;   // inner fastener, N
    double alpha_b_rand = 0.0;
    double alpha_b_innen = 0.0;
    double k1_rand = 0.0;
    double k1_innen = 0.0;
    double e1 = 0.0;            // end distance in the plate, mm
    double e2 = 0.0;            // edge distance of the outer rows, mm
    double p2 = 0.0;            // spacing of the rows across the force, mm
    std::string meldung;        // empty: every fastener has a resistance
};

// Governing timber result of a member: the governing combination, the
// characteristic strengths of the member's timber (N/mm2, with the size
// factors and the tension reduction) and the net section (mm2, mm3, mm4).
struct NW_HOLZ_MAX {
    int lk_index = 0;
    double max_ausnutzung = 0.0;
    double f_m_k = 0.0;
    double f_t0_k = 0.0;
    double f_c0_k = 0.0;
    double f_v_k = 0.0;
    double a_n = 0.0;
    double w_n = 0.0;
    double i_n = 0.0;
    std::string meldung; // why the check could not be carried out; empty when it was
};

// Governing result of the plate check: the node index and eight values.
constexpr int NW_BLECH_WERTE = 8;
struct NW_BLECH_MAX {
    int index = -1;
    double werte[NW_BLECH_WERTE] = {};
    double max_ausnutzung = 0.0;
    int lastfall = -1;   // governing load combination (position in lasten)
    double f_y_k = 0.0;  // steel, aluminium, perforated plate, N/mm2
    double tau_k = 0.0;  // f_y_k / sqrt(3)
    double f_t0_k = 0.0; // panel strengths, N/mm2
    double f_t90_k = 0.0;
    double f_c0_k = 0.0;
    double f_c90_k = 0.0;
    double f_v_k = 0.0;
};

// The result of one fastener in one load combination. The complete record
// of the design rules (records/vmergebnis_daten.h) sits behind a
// pointer; the pointer is never null, and copies are deep (records/knoten.cpp).
struct NW_VM_LK {
    std::unique_ptr<VM_ERGEBNIS> ergebnis;
    double ausnutzung = 0.0;    // larger of the two below; -1 without resistance
    double fv_rd = 0.0;         // design resistance of the position (N)
    double fv_rk = 0.0;         // characteristic resistance of the position (N)
    double n_ef = 1.0;          // effective number of the row
    double ausnutzung_fv = 0.0; // |F| / fv_rd
    double ausnutzung_n_ef = 0.0; // row along the member: |F_h| n / (n_ef fv_rd)
    int fehler = 0;             // return code of the design rules

    NW_VM_LK();
    NW_VM_LK(const NW_VM_LK& other);
    NW_VM_LK(NW_VM_LK&& other) noexcept;
    NW_VM_LK& operator=(const NW_VM_LK& other);
    NW_VM_LK& operator=(NW_VM_LK&& other) noexcept;
    ~NW_VM_LK();
};

// Per-combination results of a member's fastener check.
struct NW_VM {
    std::vector<NW_VM_LK> vm;  // one per fastener, in position order
    double max_ausnutzung = 0.0;
    double kmod_blech = 0.8;   // k_mod of a wood-based panel plate; 0 when the tables give none
    int vm_index = -1;
};
// Hole bearing of one fastener in one combination.
struct NW_LOCHLEIBUNG_VM {
    int rand = -1;            // 1 edge fastener, 0 inner fastener
    double ausnutzung = 0.0;  // kraft / fb_rd
    double kraft = 0.0;       // bearing force on the plate, N
    double fb_rd = 0.0;       // design bearing resistance that applied, N
};
struct NW_LOCHLEIBUNG_LK {
    std::vector<NW_LOCHLEIBUNG_VM> vm; // in the order of the group's positions
    double max_ausnutzung = 0.0;
    double gamma_m2 = 1.25;
    int vm_index = -1;
};
// Timber member check of one combination: design strengths (N/mm2), the
// forces handed to the section check (n, v in kN, m in kNm) and its result.
struct NW_HOLZ_LK {
    double gamma_m = 1.3;
    double ausnutzung = 0.0;
    double ausnutzung_sigma = 0.0;
    double ausnutzung_tau = 0.0;
    double f_m_d = 0.0;
    double f_t_d = 0.0;
    double f_c_d = 0.0;
    double f_v_d = 0.0;
    HOLZ_NW_KRAEFTE schnittgroessen;
    HOLZ_NW_ERGEBNIS pruefergebnis;
};

// A fastener position of the plate's finite-element model: a hole of four
// quarter arcs (art 0) or a single point (art non-zero). Built by the model
// writer (verification/femmodell.h), which numbers its points and lines.
struct FEM_SCHRAUBENLOCH {
    double x = 0.0;
    double y = 0.0;
    double d = 0.0;
    double bogen = 0.0;        // arc parameter of the four hole lines, 0 for a point
    int art = 0;               // 0 hole, non-zero single point
    QPolygonF kontur;          // hole: the four outline points; point: the position
    int linien[4] = {0, 0, 0, 0}; // hole: numbers of the four lines
    int punkte[4] = {0, 0, 0, 0}; // hole: the four points; point: punkte[0]

    FEM_SCHRAUBENLOCH() = default;
    // Builds the record and advances the model's numbering counters: a hole
    // takes the next four lines and hole points, a point the next single
    // point number.
    FEM_SCHRAUBENLOCH(double x, double y, double d, int art, int& naechste_linie,
                      int& naechster_lochpunkt, int& letzter_einzelpunkt);
};

#endif
