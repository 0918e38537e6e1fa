#ifndef KARN07_CONNECTION_VMERGEBNIS_H
#define KARN07_CONNECTION_VMERGEBNIS_H

// The design driver of one fastener configuration and the rules it reaches
// for dowels, bolts and connectors: embedment strength, yield moment, the
// Johansen cases of timber-to-timber and steel-to-timber joints, the
// connector capacities, the axial capacity and the rope effect.
// Included at the end of connection/vmregeln.h.
//
// Units: mm, N per shear plane, N/mm2, kg/m3, Nmm; angles in degrees unless
// an argument says radians.

#include "records/vmergebnis_daten.h"
#include "records/knoten.h"

// A user-defined embedment law a d^b t^c rho^e.
struct LOCHLEIBUNG_BENUTZER {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double e = 0.0;
    int aktiv = 0;
};

// Result of the driver for a fastener and method for which the library has
// no lateral rule (the simplified method of dowels and bolts).
constexpr int VM_FEHLER_ZWEIG_FEHLT = 9999;
// Result of the driver when a thickness or k_mod of a timber part is zero or
// negative: the Johansen formulas would divide by zero or take the root of a
// negative number.
constexpr int VM_FEHLER_DICKE_KMOD = 9998;

// Characteristic embedment strengths (N/mm2) of member 1 and 2; angles in
// radians. Returns the note code 0, 1008, 158 or 159.
int cal_lochleibungsfestigkeit(double* fh1, double* fh2, int typ, double d, int vorgebohrt,
                               double alpha1, double alpha2, double t1, double t2,
                               double rho1, double rho2, int art1, int art2, int guete1,
                               int guete2, const LOCHLEIBUNG_BENUTZER* benutzer1,
                               const LOCHLEIBUNG_BENUTZER* benutzer2);

// Yield moment M_y,Rk (Nmm) of the Johansen cases. For wood screws the
// shank value 0.3 f_u d^2.6 goes to my_s and the thread value to my_t when
// given (the result is the thread value).
double vm_fliessmoment(int typ, double d, double fu_k, int rostfrei, int gewindestange,
                       double* my_s = nullptr, double* my_t = nullptr);
// Design value M_y,Rk / gamma_M,s (also for wood screws: f_u counts).
double vm_fliessmoment_d(int typ, double d, double fu_k, int rostfrei, int gewindestange,
                         double gamma_m_s, double* my_s = nullptr, double* my_t = nullptr);
// Diameter at which the embedment strength is taken: d + 1 for an ordinary
// bolt, d otherwise.
double vm_lochleibung_durchmesser(int typ, double d, int passbolzen);

// Plate thickness class 0 thin, 1 intermediate, 2 thick; k between thin and
// thick (written when given).
int get_blech_dickenklasse(int typ, int art_blech, double d, double t_s, double* k);

int cal_vm_stahl_holz(VERBINDUNGSMITTEL vm, VM_ERGEBNIS* erg);
int cal_vm_stahl_holz_bemessungswerte(VERBINDUNGSMITTEL vm, VM_ERGEBNIS* erg);
int cal_vm_mittelblech(int methode, double d, int typ, int vorgebohrt, int rostfrei,
                       int gewindestange, int passbolzen, double alpha, double t, double rho_k,
                       int art, int guete, double fu_k, VM_ERGEBNIS* erg);
int cal_vm_mittelblech_bemessungswerte(double gamma_m_holz, double gamma_m_2,
                                       double gamma_m_stahl, double kmod, double d, int typ,
                                       int vorgebohrt, int rostfrei, int gewindestange,
                                       int passbolzen, double alpha, double t, double rho_k,
                                       int art, int guete, double fu_k, VM_ERGEBNIS* erg);

int cal_vm_holz_holz(int methode, int scherigkeit, double d, double l, double winkel,
                     int vorgebohrt, int rostfrei, int passbolzen, int gewindestange, int typ,
                     double alpha1, double alpha2, double t1, double t2, double rho1,
                     double rho2, int art1, int art2, int guete1, int guete2, double fu_k,
                     const double* rechenwerte, int option, VM_ERGEBNIS* erg);
int cal_vm_holz_holz_bemessungswerte(double gamma_m1, double gamma_m2, double gamma_m_s,
                                     double kmod1, double kmod2, int scherigkeit, double d,
                                     double l, double winkel, int vorgebohrt, int rostfrei,
                                     int passbolzen, int gewindestange, int typ, double alpha1,
                                     double alpha2, double t1, double t2, double rho1,
                                     double rho2, int art1, int art2, int guete1, int guete2,
                                     double fu_k, const double* rechenwerte, int option,
                                     VM_ERGEBNIS* erg);

// Connectors of EN 1995-1-1 8.9 and 8.10 (angles in degrees).
double get_k_alpha_ringduebel(double d_c, double alpha);
double cal_ringduebel_holz(double d_c, double h_e, double alpha, double t1, double t2,
                           double rho_k, VM_ERGEBNIS* erg);
double cal_ringduebel_stahl(double d_c, double h_e, double alpha, double t1, double t2,
                            double rho_k, VM_ERGEBNIS* erg);
double cal_scheibenduebel_holz(int typ, double d_c, double d, double h, double t1, double t2,
                               double rho_k, VM_ERGEBNIS* erg);
double cal_scheibenduebel_stahl(int typ, double d_c, double d, double h, double t,
                                double rho_k, VM_ERGEBNIS* erg);

// Axial capacity (withdrawal, washer bearing, steel) F_ax,Rk in N; t_pen the
// penetration in part B, f_c90 the compression strength under the washer.
double cal_vm_ausziehen(VERBINDUNGSMITTEL vm, double t_pen, double f_c90, VM_ERGEBNIS* erg);
double cal_vm_ausziehen_a(VERBINDUNGSMITTEL vm, double t_pen, double f_c90, VM_ERGEBNIS* erg);
double get_k_ef(double d, double a1, int vorgebohrt);
int cal_vm_widerstaende(VERBINDUNGSMITTEL vm, VM_ERGEBNIS* erg);

// Share k of the rope effect by fastener family, part A and annex mode
// (0 where no rope effect may be counted).
double get_seilwirkung_anteil(const VERBINDUNGSMITTEL& vm);
// Rope-effect contribution min(F_ax,Rk / 4, k F_v) (0.6 F_ax,Rk for the
// connector nail 45 under an annex set); also written to delta_fv_rk.
double cal_seilwirkung(VERBINDUNGSMITTEL vm, double f_v, double t_pen, double f_c90,
                       VM_ERGEBNIS* erg);

// Required thickness of member 2 (mm). Angles alpha in radians, winkel
// (fastener axis to joint plane) in degrees; the embedment laws of the two
// members come from their working values (either may be null).
double cal_vm_t2_erf(int schnitte, double d, double l, double winkel, int typ, int vorgebohrt,
                     int rostfrei, int passbolzen, int gewindestange, double alpha1,
                     double alpha2, double h_e, double fu_k, double t1, double t2, double rho1,
                     double rho2, int art1, int guete1, int art2, int guete2,
                     const double* rechenwerte1, const double* rechenwerte2);
// Penetration and the reduction of the lateral capacity of nails, staples
// and screws: returns the penetration result 0 to 4 (0 also, with nothing
// written, for the codes it does not treat); writes the given results.
int cal_vm_abscheren(int typ, double fu_k, int schnitte, double d, double l, double winkel,
                     int vorgebohrt, int rostfrei, int passbolzen, double t1, double t2,
                     double rho1, double rho2, int art1, int art2, int guete1, int guete2,
                     const double* rechenwerte1, const double* rechenwerte2, double* l_ef,
                     int* schnitte_ef, double* k, double* t1_erf, double* t2_erf);
// Simplified characteristic lateral capacity of a nail between like
// materials, k sqrt(2 M_y f_h,1 d) per shear plane (angles in radians);
// writes fv_rk, abminderung_t, fu_k, my_rk, fh1_k, fh2_k and hinweis.
double cal_rk_vereinfacht(int schnitte, double d, double l, double fu_k, int vorgebohrt,
                          int option, double t1, double t2, double rho1, double rho2,
                          double alpha1, double alpha2, int art1, int art2, int guete1,
                          int guete2, const double* rechenwerte1, const double* rechenwerte2,
                          VM_ERGEBNIS* erg);

// The design driver: 0 when all results were computed, else an error code
// (vm_fehlertext). erg is always left fully defined.
int cal_vm_ergebnisse(VERBINDUNGSMITTEL vm, VM_ERGEBNIS* erg);

#endif
