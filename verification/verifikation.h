#ifndef KARN07_VERIFICATION_VERIFIKATION_H
#define KARN07_VERIFICATION_VERIFIKATION_H

// The verification driver on a model record, without the model object's
// message box: the slots KARN07_DATA::check_nachweise and cal_nachweise
// call these.

#include "records/knoten.h"

#include <string>

// Regenerates the fastener positions, prepares the fastener group of every
// member for every load combination and collects the messages of members
// with fewer than two fasteners and of a node without load combination
// (8-bit text, each ending in a line break) into text. Returns the number
// of errors; with errors the results become invalid.
int Check_Nachweise_Modell(KARN07_MODELL& modell, std::string* text);

// The messages of the plausibility check (8-bit, each ending in a line
// break). Member k with fewer than two fasteners; the continuous chord
// reads "im Gurt links", the chord in two parts "in Gurt links".
const char* Text_Zu_Wenig_Verbindungsmittel(int k, bool gurt_zweiteilig);
// A node without load combination: every check would pass at 0 %.
constexpr const char* TEXT_KEINE_LASTFALLKOMBINATION = "Fehler! keine Lastfallkombination vorhanden\n";

// Runs the checks in their fixed order (nachweis_cal 0 only lists them) and
// keeps the names of the checks that ran and the largest utilisation.
// Returns 1 when the stored results were still valid, else 0.
int Cal_Nachweise_Modell(KARN07_MODELL& modell, int nachweis_cal);

// Result of Cal_Nachweise_Geprueft when the plausibility check found
// errors: no check ran, the results stay invalid.
constexpr int CAL_NACHWEISE_UNPLAUSIBEL = 2;

// The calculation as every caller needs it: a calculating run first
// distributes the member forces onto the fasteners (Check_Nachweise_Modell),
// since the checks work on those group forces; with errors it runs no check,
// leaves the check's messages in fehler_text (when given) and returns
// CAL_NACHWEISE_UNPLAUSIBEL. Otherwise as Cal_Nachweise_Modell; results that
// are still valid are kept (1).
int Cal_Nachweise_Geprueft(KARN07_MODELL& modell, int nachweis_cal, std::string* fehler_text);

// The fastener check of one member of the model: designs every fastener of
// the member's group in every load combination (group forces from
// Check_Nachweise_Modell, fastener record prepared by set_vm_teile) and
// fills the member's nw_vm and nw_vm_max. A fastener that the design rules
// reject makes the member fail: nw_vm_max then holds the code, its message
// and the utilisation NW_VM_ABGELEHNT. Returns 0.
int Cal_Nw_Verbindungsmittel(KARN07_MODELL& modell, KARN07_STAB& stab);

// k_mod of a wood-based panel plate in a load-duration class (the codes of
// the load combinations), from the material tables at the plate's service
// class. Returns 1 and writes kmod when the tables give a positive value;
// returns 0 and leaves kmod unchanged when they give none (OSB in service
// class 3, a class "frei", ...): a check that needs it is not carried out.
int Kmod_Blech(const KARN07_BLECH& blech, int klasse, double* kmod);
// Why: the plate's material and grade, its service class and the
// load-duration class, and whose values give no k_mod there (8-bit, one
// line, no format codes, for the window's result row and the report).
std::string Text_Kein_Kmod_Blech(const KARN07_BLECH& blech, int klasse);

#endif
