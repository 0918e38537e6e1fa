#ifndef KARN07_RECORDOPS_STABHELP_H
#define KARN07_RECORDOPS_STABHELP_H

// Operations on the node records that several subsystems share: member
// angles, the two parts that a member's fasteners join, the design copy of
// a fastener record, effective numbers, copying inputs between members,
// minimum spacings, the overlap of a rectangular plate, the finite-element
// defaults and the balance of the chord.

#include "records/knoten.h"

// Material category and grade given to both parts for a connection type
// outside 0 to 4.
constexpr int TEIL_MATERIAL_UNBEKANNT = 20;

// Minimum spacings of a member's fasteners for one force direction: for
// part 1 and part 2 the density, the result code of the spacing rule and the
// six values a1, a2, a3t, a3c, a4t, a4c (mm).
struct VM_ABSTAENDE {
    double rho_k[2] = {0.0, 0.0};
    int code[2] = {0, 0};
    double werte[2][6] = {};
};

// The timber beside n inner plates of thickness t_blech: the member of
// thickness t less the plates, split into n + 1 pieces. The project reader
// refuses n < 1, so the pieces are never the whole member or a division by
// zero.
double Holz_Teil_Innenbleche(double t, double t_blech, int n);

// The plate thickness that every check takes: a perforated plate (form 3)
// is a sheet of its catalogue type, so its thickness is the type's and not
// an input; any other plate, and a type the catalogue lacks, has the
// entered t.
double Blech_Dicke(const KARN07_BLECH& blech);

double get_stab_winkel(const KARN07_STAB& stab);

// The grain of a panel plate in the node's coordinates (y up), in degrees
// counter-clockwise from the x axis, as the 2D view lays out the panel's
// texture: the face grain angle `faserwinkel` of a panel that has a face
// grain (OSB, plywood, Kerto-S, Kerto-Q, Baubuche plate, Steico LVL), plus
// the turn of a plate that is turned (rectangle and perforated plate).
double get_blech_faserrichtung(const KARN07_BLECH& blech);
// The angle between the force of one of the member's fasteners and the
// grain of the panel plate, in the plane of the plate: radians in 0 to
// pi/2, the range in which the embedment strength and the spacing rules
// read a force-to-grain angle. alpha is the force's angle to the member's
// axis as the fastener forces hold it (`alpha_tot`); 0 gives the panel's
// grain against the member's axis.
double get_blech_kraft_faserwinkel(const KARN07_STAB& stab, const KARN07_BLECH& blech,
                                   double alpha);
// The angle of the plate part of the member's fastener record (radians)
// for a force at alpha to the member's axis: for a panel whose face grain
// sets its embedment (plywood, Kerto-S, Kerto-Q, Baubuche plate, Steico
// LVL) the angle between the force and the grain in the plane of the
// plate; for any other plate alpha, turned with a turned plate (rectangle,
// perforated plate). The fastener check of the calculation and the
// fastener dialog's own check both take it.
double get_vm_blech_winkel(const KARN07_STAB& stab, const KARN07_BLECH& blech, double alpha);
int is_kind_1_to_4(int code);

int set_vm_teile(KARN07_STAB& stab, const KARN07_BLECH& blech);

// The fields of the member's fastener record that follow from what the
// project file and the fastener dialog store: a catalogue fastener keeps
// its stored d and l and takes d1, d_k and l_ef from its product row
// (diameter and length index), a user-defined fastener the member's user
// values, a connector the bolt diameter of its bolt index; then the washer diameter by the
// member's washer inputs (an automatic one from the washer table, a size
// not above 1 mm as no washer), the effective diameter, the screw-in angle
// and the number of fasteners. An index that the catalogue does not hold
// leaves the fields it would give. Runs wherever a record comes into being
// or is read: the project file, the fastener dialog, the calculation.
void set_vm_katalogwerte(KARN07_STAB& stab);
// Why the member's fastener cannot be taken from its catalogue, as 8-bit
// text naming the file: the catalogue was not read (with the reader's
// reason), or it lacks the stored row or the stored length of the row.
// Empty when the catalogue holds them or the fastener needs none (a
// user-defined fastener, dowels, bolts, the user's screws).
std::string VM_Katalog_Grund(const KARN07_STAB& stab);
// The same for a perforated plate (form 3) and its type; empty for any
// other plate.
std::string Lochblech_Grund(const KARN07_BLECH& blech);
VERBINDUNGSMITTEL& cal_vm_kennwerte(VERBINDUNGSMITTEL& vm, KARN07_STAB& stab, double alpha_a,
                                    double alpha_b, const KARN07_BLECH& blech);
double cal_vm_faktor(const KARN07_STAB& stab, double winkel);
double cal_vm_faktor_stab(const KARN07_STAB& stab, VM_POSITION& reihe, double winkel);

KARN07_STAB& copy_stab_input(KARN07_STAB& ziel, const KARN07_STAB& quelle, int mit_vm);
// The user-defined fastener and washer fields of a member (user nail to
// washer kind), the block that copy_stab_input copies with the fastener.
void copy_vm_benutzer_block(KARN07_STAB& ziel, const KARN07_STAB& quelle);
void copy_vm_input(KARN07_STAB& ziel, KARN07_STAB& quelle);

double get_vm_durchmesser(const KARN07_STAB& stab);
int ist_lochlast(const KARN07_BLECH& blech, double d);
int anzahl_lochpunkte(const KARN07_STAB& stab, const KARN07_BLECH& blech);
int anzahl_einzelpunkte(const KARN07_STAB& stab, const KARN07_BLECH& blech);
double get_stab_faktor(const KARN07_STAB& stab);

void cal_vm_abstaende_richtung(const KARN07_KNOTEN& knoten, int k, VM_ABSTAENDE& abstaende,
                               double winkel);
double get_vm_abstaende(const KARN07_KNOTEN& knoten, int k, int quer, double* a3t, double* a4t,
                        double* a3c, double* a4c, double* e, double* a1, double* a2);

void Init_L_Blech_Rechteck(KARN07_MODELL& model);
void Set_Fem_Default(KARN07_MODELL& model);
void cal_stab_schnittpunkt(KNOTEN_SCHNITTGROESSEN& lk);

// The angles of the member entries of one load combination, taken from the
// members as the form sets them: a two-part chord left at its angle and
// right at 180 minus it, a continuous chord left 0 and right 180, the post
// and the left diagonal at their angles, the right diagonal at 180 minus its
// angle. The project file does not store them, so every use of the sums
// sets them first.
void set_last_winkel(const KARN07_KNOTEN& knoten, KNOTEN_SCHNITTGROESSEN& lk);

#endif
