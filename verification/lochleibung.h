#ifndef KARN07_VERIFICATION_LOCHLEIBUNG_H
#define KARN07_VERIFICATION_LOCHLEIBUNG_H

// Bearing of a member's fasteners on the holes of a steel, aluminium or
// perforated plate in the manner of EN 1993-1-8 Table 3.4:
//   F_b,Rk = k1 alpha_b f_u d t,  F_b,Rd = F_b,Rk / gamma_M2
// with alpha_b = min(f_ub / f_u, e1 / (3 d0) or p1 / (3 d0) - 1/4, 1) and
// k1 = min(2.8 e2 / d0 - 1.7, 1.4 p2 / d0 - 1.7, 2.5) for an edge fastener,
// min(1.4 p2 / d0 - 1.7, 2.5) for an inner one.
//
// Lengths in mm, forces in N, strengths in N/mm2.

#include "records/knoten.h"

// Distance that stands for "no plate edge near": a member without
// fasteners or a plate without outline.
constexpr double LOCHLEIBUNG_OHNE_RAND = 1.0e300;
// Why the bearing rule gives a fastener no resistance (8-bit text, one
// line for the window's result row and the report). Such a check has no
// utilisation: it is listed as not carried out, with this reason.
constexpr const char* LOCHLEIBUNG_TEXT_WERKSTOFF =
    "f\x81r den Werkstoff des Knotenblechs gibt es keine Lochleibungsfestigkeit";
constexpr const char* LOCHLEIBUNG_TEXT_D3 =
    "der Katalog des Scheibend\x81" "bels B1 gibt keinen Lochleibungsdurchmesser d3";
constexpr const char* LOCHLEIBUNG_TEXT_DURCHMESSER = "das Verbindungsmittel hat keinen Durchmesser";
constexpr const char* LOCHLEIBUNG_TEXT_FU_BLECH = "das Knotenblech hat keine Zugfestigkeit";
constexpr const char* LOCHLEIBUNG_TEXT_FUB = "das Verbindungsmittel hat keine Zugfestigkeit";
constexpr const char* LOCHLEIBUNG_TEXT_DICKE = "das Knotenblech hat keine Dicke";
constexpr const char* LOCHLEIBUNG_TEXT_PARAMETER = "kein Parametersatz des nationalen Anhangs";
constexpr const char* LOCHLEIBUNG_TEXT_ABSTAENDE =
    "Rand- und Lochabst\x84nde zu klein: keine Lochleibungstragf\x84higkeit";
// gamma_M2 without an EN 1993 parameter set.
constexpr double LOCHLEIBUNG_GAMMA_M2 = 1.25;
// Tensile strength of the perforated plates' steel S250GD (grade 36 of the
// EN table).
constexpr int LOCHLEIBUNG_GUETE_LOCHBLECH = 36;

// Smallest distance of the member's fastener positions from the plate
// outline set back by the plate's einrueck (the outline as a line through
// its points); LOCHLEIBUNG_OHNE_RAND without positions or outline.
double lochleibung_blechkontur(const KARN07_KNOTEN& knoten, const KARN07_BLECH* blech,
                               const KARN07_STAB* stab);

// Design strengths of the plate (N/mm2) for the partial factor gamma:
// f_y / gamma and f_y / (gamma sqrt 3) of its steel grade (f_y of the
// thinner range, EN table while an annex set is active), and the same with
// f_o of its aluminium grade.
double blech_fyd_stahl(const KARN07_BLECH& blech, double gamma);
double blech_taud_stahl(const KARN07_BLECH& blech, double gamma);
double blech_fyd_alu(const KARN07_BLECH& blech, double gamma);
double blech_taud_alu(const KARN07_BLECH& blech, double gamma);

// Edge rule of grid-placed fasteners: position j of the group is an edge
// fastener when it lies in an outer row of the group (across the member) or
// in an outer column (along it, at either end).
bool lochleibung_randposition(const KARN07_STAB& stab, size_t j);

// The hole-bearing check of member stab: distances, factors and
// resistances afresh, then the utilisation of every fastener in every load
// combination. Counts one check in anzahl_nachweise. Returns 0.
int Cal_Nw_Lochleibung(KARN07_MODELL& modell, KARN07_STAB& stab);

#endif
