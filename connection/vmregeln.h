#ifndef KARN07_CONNECTION_VMREGELN_H
#define KARN07_CONNECTION_VMREGELN_H

// The public face of the timber connection design library: the fastener
// type-code and material predicates, the partial factors, the message texts,
// the input check of a fastener record, the minimum spacings, the stiffness
// and member factors, the effective numbers and the withdrawal and head
// parameters. Every rule reads the annex pointer ec5_params anew at each
// call: a set selects EN 1995-1-1 with that annex, null selects DIN 1052.
//
// Units: lengths in mm, densities in kg/m3, strengths in N/mm2, K_ser in
// N/mm; angles in degrees unless an argument says radians.

#include "records/knoten.h"

struct MATERIAL_BENUTZER;

// ---------------------------------------------------------------------------
// Fastener type codes and material predicates. 1 when the code lies in the
// set, else 0; no state, no annex dependence.

// The type codes run from VM_TYP_MIN (-2, no composite action) to VM_TYP_MAX
// (46) of the materials vocabulary (materials/matnamen.h).

int vm_is_schraube(int typ);              // wood screws 2 to 10
int vm_is_spax(int typ);                  // 11, 12, 13, 44
int vm_is_assy(int typ);                  // 14, 15, 43
int vm_is_sondernagel(int typ);           // 16 to 24, 34 to 42, 45, 46
int vm_is_nagel(int typ);                 // 0 and the special nails
int vm_is_nagel_oder_schraube(int typ);   // 0, 2 to 24, 34 to 46
int vm_is_nagel_klammer_schraube(int typ);   // 0 to 24, 34 to 46
int vm_is_nagel_klammer_schraube_3(int typ); // the same set
int vm_is_duebel_bb(int typ);             // connectors 25 to 28, 31 to 33
// Full thread: 13, 14, 15; 43 with ASSY thread position 1 to 3; 44 with
// SPAX thread position 1 or 2.
int vm_is_vollgewinde(int typ, int assy_gewinde, int spax_gewinde);
// Countersunk head: 11, 13, 15; 43 with head position 0 to 3; 44 with 2 or 4.
int vm_has_senkkopf(int typ, int kopf);
// The rules a screw is designed by: 30 (bolt) above d = 6.001 mm, else 0
// (nail); every code that is no screw comes back unchanged.
int vm_schraube_bemessungstyp(int typ, double d);

int mat_is_vollholz(int art);          // 0, 1, -10
int mat_is_bsh(int art);               // 2, 3
int mat_is_vollholz_oder_bsh(int art); // 0 to 3, -10
int mat_is_holzwerkstoff(int art);     // -13 to -10, 4 to 11, 18, 19
int mat_is_platte(int art);            // 4, 5, 7, 8, 9
int mat_is_lvl(int art);               // -11, 10, 11, 17, 18, 19
int mat_is_steico_traeger(int art);    // -13, -12
int mat_is_metallblech(int art);       // 12, 16

// ---------------------------------------------------------------------------
// Partial factors, equation labels and the user-defined screws.

double get_gamma_m_verbindung();
// gamma_M of a Johansen failure mode 1 to 29 under DIN 1052; -1.0 (no
// factor) for every other code.
double get_gamma_m_default(int modus);
// gamma_M of a member material; 0.0 in annex mode for a material without a
// factor (13, 14, 15, -10, codes outside the table).
double get_gamma_m(int art, int guete, int aussergewoehnlich);

// Both return a static buffer that the next call overwrites.
constexpr int VM_GLEICHUNG_TEXT_MAX = 32;
constexpr int VM_METHODE_TEXT_MAX = 64;
const char* gleichungs_text(int modus);
const char* nachweis_methode_text(int methode, int mit_referenz);

// For type 43 (44) the data of schraube_assy (schraube_spax) go into the
// working fields d, d1, dk, laenge, gewindelaenge, einschraubwinkel,
// rostfrei and du; every other type is left as it is.
VERBINDUNGSMITTEL* vm_uebernehme_assy_benutzer(VERBINDUNGSMITTEL* vm);
VERBINDUNGSMITTEL* vm_uebernehme_spax_benutzer(VERBINDUNGSMITTEL* vm);
// The same on a copy, for the callers that hold the record by value.
VERBINDUNGSMITTEL vm_uebernehme_assy_benutzer(VERBINDUNGSMITTEL vm);
VERBINDUNGSMITTEL vm_uebernehme_spax_benutzer(VERBINDUNGSMITTEL vm);

// Counting hook of the annex application table: 1 for every application.
int stub_return_1(int anwendung);

// ---------------------------------------------------------------------------
// Message texts. 8-bit text in the program's code page (the plain texts of
// vm_hinweistext_einfach in Latin-1). Null for code 0; an empty text for a
// code that has no text in the active mode. Each operation writes into its
// own static buffer, which the next call of that operation overwrites.

constexpr int VM_TEXT_MAX = 512;

// Error code of a connector row that is longer than the row rule allows.
constexpr int VM_CODE_DUEBEL_REIHE = 160;

const char* vm_fehlertext(int code);
const char* vm_hinweistext(int code);
const char* vm_hinweistext_einfach(int code);

// ---------------------------------------------------------------------------
// Input check of a fastener record: 0 when it may be designed, else the
// error code of the first admissibility rule that fails. frei_material is the
// user material for the density look-up of category 14 / grade -999.

int check_verbindungsmittel(VERBINDUNGSMITTEL vm,
                            const MATERIAL_BENUTZER* frei_material = nullptr);

// ---------------------------------------------------------------------------
// Minimum spacings and distances, the messages of the penetration check.

constexpr int VM_MELDUNGEN_MAX = 500;

struct VM_MELDUNGEN {
    int liste1[VM_MELDUNGEN_MAX] = {};
    int liste2[VM_MELDUNGEN_MAX] = {};
    int anzahl1 = 0;
    int anzahl2 = 0;
};

extern VM_MELDUNGEN vm_meldungen;

// Appends a code to list 1 or 2; a full list drops it.
void vm_meldung_anhaengen(int liste, int code);
// Sets both counts to 0 (the design driver, before each configuration).
void vm_meldungen_zuruecksetzen();

// Minimum spacings a1, a2, a3,t, a3,c, a4,t, a4,c of a fastener in a timber
// or panel part whose other part is of category art. winkel is the
// force-to-grain angle in radians (any value), klammer_winkel the angle
// between staple crown and grain in degrees. t1 and t2 are not read.
// Returns the number of the table applied (EN 1995-1-1 Table 8.x with an
// annex set, the DIN 1052 table without), 0 when no rule applies; only
// non-null results are written, none when the result is 0.
int cal_vm_mindestabstaende(int typ, int vorgebohrt, int passbolzen, int douglasie,
                            int mindestdicke_t, int art, double rho_k, double d,
                            double d_bolzen, double winkel, double klammer_winkel,
                            double t1, double t2, double* a1, double* a2, double* a3t,
                            double* a3c, double* a4t, double* a4c);

// Approval spacings of a screw given by its product record, in solid timber
// or glulam, not predrilled (winkel in radians). _spax takes the tip choices
// 1 and 2, _spax_spitze the tip choices 2 and 3. 1 when written, else 0.
int cal_vm_abstaende_spax(SCHRAUBE_PRODUKT p, int vorgebohrt, int art, double winkel,
                          double* a1, double* a2, double* a3t, double* a3c, double* a4t,
                          double* a4c);
int cal_vm_abstaende_spax_spitze(SCHRAUBE_PRODUKT p, int vorgebohrt, int art, double winkel,
                                 double* a1, double* a2, double* a3t, double* a3c,
                                 double* a4t, double* a4c);

// Bolts in a steel plate, EN 1993-1-8 Table 3.3 at the minimum distances,
// hole d0 = d + 1 (d for a fitted bolt).
void cal_blech_mindestabstaende(double d, int passbolzen, double* p1, double* e1,
                                double* e2, double* p2);
// The bearing factors of EN 1993-1-8 Table 3.4 at those distances.
double cal_blech_alpha_d(double d, int passbolzen);
double cal_blech_k1(double d, int passbolzen);
// f k1 alpha_d.
double cal_blech_lochleibung_faktor(double d, int passbolzen, double f, double* k1,
                                    double* alpha_d);
// f d t k1 alpha_d.
double cal_blech_lochleibung(double d, double f, int passbolzen, double t, double* k1,
                             double* alpha_d);

// Penetration of a fastener through member 1 into member 2 (and a third
// member of t1 in double shear). winkel: fastener axis to joint plane in
// degrees. Writes the effective penetration and the number of effective
// shear planes (either may be null) and appends its codes to vm_meldungen.
int check_vm_eindringung(int schnitte, double d, double l, double winkel, double t1,
                         double t2, double* l_ef, int* schnitte_ef);

// ---------------------------------------------------------------------------
// Withdrawal and head pull-through parameters (N/mm2), washer areas (mm2).

double get_f_ax_f_head_nagel(int typ, double l, double* flag_a, double* flag_b, double rho_k);
double get_f_head_nagel(int typ, int flag_c, double rho_k);
double get_f_ax_schraube(int typ, double* flag_b, double rho_k, double d);
double f_ax_spax(double d);
double f_ax_assy(double d);
double get_f_head_schraube(int typ, int art1, double rho_k, double t1, double d_k, int flag);
// Head pull-through through thin members: f where member 1 is thick enough
// for the head (12 mm, panels 8 or 6 mm by kind, and at least 1.2 d_k), else 0.
double vm_kopf_duennes_bauteil(double f, double d_k, double t1, int art1);
double a_unterleg(double d, double d_u);
double a_unterleg_blech(double d, double t);
double a_unterleg_bolzen(double d, double d_u);

// ---------------------------------------------------------------------------
// Fastener and material combination: whether the combination-dependent
// option is open, and the material category that governs it.

struct VM_KOMBINATION {
    int zulaessig = 0;
    int art = 0;
};

VM_KOMBINATION vm_kombination_zulaessig(int typ, int option1, int option2, int passbolzen,
                                        int art1, int art2);

// ---------------------------------------------------------------------------
// Stiffness and member factors.

// K_ser per shear plane in N/mm (EN 1995-1-1 Table 7.1 / DIN 1052).
double cal_kser(int typ, int vorgebohrt, double d, int art1, int guete1, double t1, int art2,
                int guete2, double t2, const MATERIAL_BENUTZER* frei_material);
double get_kh_nw_holz(int art, double h);
double get_kcr(int art, double f_v_k);
double get_kc90(int art, double l1, double h, int flag);
double get_kc90_2(int art, double l1, double h, int flag);
double get_kfi(int art);
double get_k0(int geschuetzt, double t, double t_ch);
double get_kmod_fi(int seiten, double d_ef, double b, double h);
double get_faktor_25_30(int flag, double a, double b);
int get_klassen_index(int art, double x);

// ---------------------------------------------------------------------------
// Small fastener rules.

// 1 when the point of a fastener of length l driven through part A (t_a)
// stays at least 4 d from the far face of part B (t_b).
int check_abstand_4d(double d, double l, double t_a, double t_b);
int check_abstand_4d_2(double t, double d, double p);
// Clearance hole d0 of a bolt in a steel plate.
double get_bolzen_lochdurchmesser(double d);
// Defaults of a user-defined screw of type 43 or 44; 1 when filled, else 0.
int init_schraube_benutzer(int typ, SCHRAUBE_PRODUKT* p);
// Outer diameter of the round washer of a bolt of diameter d (group 0);
// -1.0 where none is defined.
double get_vm_mindestdicke(double d, int gruppe);

// ---------------------------------------------------------------------------
// Effective number of fasteners in a row along the grain (angle in degrees).

// The connector rule holds for rows of up to this many connectors; a longer
// row gets n_ef = 0 and the code VM_CODE_DUEBEL_REIHE in list 1.
constexpr int VM_DUEBEL_REIHE_MAX = 20;

double cal_n_ef_stabduebel(double d, int n, double a1, double alpha);
double cal_n_ef_duebel_bb(int n, double alpha);
double cal_n_ef_naegel(double d, int vorgebohrt, int n, double a1, double alpha);
double cal_n_ef_vm(int typ, double d, int vorgebohrt, int n, double a1, double alpha);
double cal_n_ef_stabduebel_2(double d, int n, double x, double y, double alpha);
double cal_n_potenz_09(int n);

// ---------------------------------------------------------------------------
// Fastener values by diameter.

// Outer diameter (mm) of the washer chosen automatically for a fastener of
// diameter d in washer group 0 to 3; -1.0 where the group has none.
double get_unterlegscheibe_durchmesser(double d, int gruppe);
// Entry points to the yield-moment rule (Nmm); the thread diameter in mm.
double vm_gewinde_durchmesser(double d);
double my_klammer(double d);
double my_stift(double d, double fu_k);
double my_schraube_gewinde(double d, double fu_k);
double my_simpson(double d, int variante);
double my_spax(double d);
double my_spax_rostfrei(double d);
double my_assy(double d);
double my_assy_rostfrei(double d);
// Characteristic tensile capacity (N) of a SPAX screw; 0 below d = 2.49.
double f_tens_spax(double d);
// Further step tables of screw values (N).
double vm_tabelle_a(double d);
double vm_tabelle_b(double d, int flag);
double vm_tabelle_c(double d);
// Embedment strengths (N/mm2) of the material groups; angles in radians.
double fh_nagel_holz(double d, double rho, int vorgebohrt);
double fh_nagel_sperrholz(double d, double rho, int vorgebohrt);
double fh_nagel_spanplatte_osb(double d, double t, int flag);
double fh_nagel_faserplatte(double d, double t);
double fh_nagel_gipsplatte(double d, double t);
double fh_fermacell(double d);
double fh_stabduebel_0(double d, double rho);
double fh_schraube_winkel(double d, double rho, double theta1, double theta2, double theta3);
// k90 of the embedment rule by material category; 1.0 under DIN 1052 for
// d <= 8 mm, 0 for a category without a value.
double k90(double d, int art);
// Minimum timber thickness of a side member max(3 x, 24) and of a middle
// member max(5 x, 24) at ring and shear-plate connectors (mm).
double t_min_duebel_seite(double x);
double t_min_duebel_mitte(double x);

// The design driver and its rules for dowels, bolts and connectors.
#include "connection/vmergebnis.h"
// The rules of the simplified method.
#include "connection/vmvereinfacht.h"

#endif
