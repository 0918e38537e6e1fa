#ifndef KARN07_VERIFICATION_HOLZNACHWEIS_H
#define KARN07_VERIFICATION_HOLZNACHWEIS_H

// Check of a member's timber cross-section at the node, where the fastener
// holes weaken it: the net section of the row with the most holes, the
// design strengths of the member's timber and, for every load combination,
// the section check of the materials library (Check_Timber_Member) with
// the member's internal forces at its fastener group.
//
// Lengths in mm, strengths in N/mm2, forces handed to the section check in
// kN and kNm.

#include "records/knoten.h"
#include "materials/holznw.h"

// The net section reaches the section check as given section values that
// replace what it would derive from the dimensions: the area (index 0), the
// two section moduli of in-plane bending (2 and 3, the upper one negative
// as the check counts it), the shear area (7) and the second moment (8);
// the mask 397 has exactly these bits.
constexpr int HOLZNW_QUERSCHNITT_WERTE_ANZAHL = 9;
constexpr int HOLZNW_QUERSCHNITT_WERTE_MASKE = 397;

// Why the timber check of a member could not be carried out (8-bit text,
// one line for the window's result row and the report): the section check
// has nothing to compare the stresses with, and a utilisation it would
// give (0 without a strength, an arbitrary large one without a section)
// would be no proof either way.
constexpr const char* HOLZ_TEXT_NETTO = "die L\x94" "cher lassen keinen Nettoquerschnitt";
constexpr const char* HOLZ_TEXT_FESTIGKEIT = "f\x81r das Holz des Stabes gibt es keine Festigkeitswerte";
constexpr const char* HOLZ_TEXT_KMOD = "keine Bemessungsfestigkeit: k_mod einer Lastfallkombination ist 0";

// Rebuilds the member's row lists: every fastener position rotated by the
// member angle + 90 degrees (so that the rotated y runs along the member),
// and per position the positions whose rotated y lies within one fastener
// diameter of it (its row across the member, itself first).
void sort_vm_reihen(KARN07_STAB& stab);

// Net section of the member (area, second moment, section modulus of
// in-plane bending; each output may be null): the gross section of the
// timber beside the plate less the holes of the first row with the most
// fasteners. The plate decides the timber width and the deduction per hole.
void cal_netto_querschnitt(KARN07_STAB& stab, const KARN07_BLECH* blech, double* a_n,
                           double* i_n, double* w_n);

// Input record of the section check for the net section: strengths of the
// member's timber (with its size factor when asked), gamma_M, k_mod, the
// crack factors of the annex and the net-section values (werte: at least
// HOLZNW_QUERSCHNITT_WERTE_ANZAHL doubles, referenced by the record, so it
// must outlive the check). dims receives the net height and the thickness
// (cm) of the rectangle handed to the check. 1 when done, 0 (nothing done)
// without record, dims or werte.
int cal_holz_kennwerte(KARN07_STAB& stab, const KARN07_BLECH* blech, HOLZ_NW_DATEN* daten,
                       double k_mod, float* dims, double* werte);

// The timber check of member stab; with stab_sni the internal forces, the
// k_mod and the results are those of the second member (a continuous chord
// checked with the forces of its right side), which also receives stab's
// net section. Counts one check in anzahl_nachweise. Returns 0. When the
// check cannot be carried out, meldung of the receiving member's
// nw_holz_max says why and its max_ausnutzung is 0.
int Cal_Nw_Holz(KARN07_MODELL& modell, KARN07_STAB& stab, KARN07_STAB* stab_sni);

#endif
