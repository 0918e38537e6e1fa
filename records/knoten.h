#ifndef KARN07_RECORDS_KNOTEN_H
#define KARN07_RECORDS_KNOTEN_H

// The plain records of the node: its five members, their fasteners, the
// gusset plate, the load combinations, the options of the calculation and
// the printout, and the results of the last calculation. Structs of values
// only, no Qt object and no file: the design rules, the verification engine
// and the report work on them, and the model object (model/karn07data.h)
// holds one of them.
//
// Lengths in mm, angles in degrees, strengths and moduli in N/mm2. Flags are
// ints holding 0 or 1.

#include "records/lastwerte.h"
#include "materials/holzwerte.h"
#include "materials/lochblech.h"
#include "records/femmodell_daten.h"
#include "records/femergebnis.h"
#include "records/nachweise.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// The five members in their fixed order.
constexpr int ANZAHL_STAEBE = 5;
enum STAB_POSITION { GURT_LINKS = 0, GURT_RECHTS = 1, STIEL = 2, DIAGONALE_LINKS = 3, DIAGONALE_RECHTS = 4 };

// Characters of the name of a user-defined screw product, without the
// terminating zero; the name is padded with blanks to this length.
constexpr int SCHRAUBE_NAME_LEN = 26;

// Number of catalogue stamps kept from the project file.
constexpr int ANZAHL_KATALOG_STEMPEL = 16;

// Working area of the design rules at the end of the fastener record.
constexpr int VM_RECHENWERTE = 64;

// A user-defined screw product (ASSY type 43 or SPAX type 44).
struct SCHRAUBE_PRODUKT {
    char name[SCHRAUBE_NAME_LEN + 1] = "Assy                      ";
    int nummer = 1;
    int kopf = 6;
    int gewinde = 2;
    int spitze = 0;
    int edelstahl = 0;
    int unterlegscheibe = 0;
    int unterlegscheibe_art = 1; // 1 pressed, 2 turned
    int du_auto = 0;
    double d = 8.0;
    double dk = 10.0;
    double d1 = 5.0;
    double l = 100.0;
    double lef_k = 20.0;
    double lef_s = 20.0;
    double du = 28.0;
    double einschraubwinkel = 90.0;
};

// The fastener configuration of one member. The design rules take it by
// value; it holds no pointers, so a copy is a complete record.
struct VERBINDUNGSMITTEL {
    int typ = 30; // fastener type code, 30 bolt
    int vm_d = 1; // row in the product list of the type
    int vm_l = 0; // row in the lengths of the chosen product
    int bolzen_index = 1; // in the bolt diameter list 6, 8, 10, 12, 16, 20, 24, 30
    int vorgebohrt = 1;
    int passbolzen = 0;
    int gewindestange = 0;
    int anzahl = 1;
    int fichte_tanne_kiefer = 1;
    int douglasie = 0;
    int mindestdicke_t = 0;
    int vm_guete = 29; // steel grade code of the bolt
    int schalter_1 = 1;
    int nkl_a = 1;
    int nkl_b = 1;
    int kled = 0;
    int vorgebohrt_12_8_1_8 = 0;
    int bohrloch_plus_1mm = 0;
    double d = 8.0;
    double d1 = 8.0;
    double d_blech = 8.0; // effective diameter
    double dk = 8.0;
    double laenge = 200.0;
    double gewindelaenge = 160.0; // effective length
    double d_bolzen = 8.0; // connector bolt
    int scherigkeit = 2;
    int methode = 1;
    int erhoehung_tafel = 0; // simplified method
    int rax_erhoehung = 0;
    int erhoehung_tafel_2 = 0;
    int art_a = 0;
    int art_b = 12;
    int guete_a = 5;
    int guete_b = 5;
    int geharzt = 0;
    int fasersaettigung = 0;
    int rostfrei = 0;
    double t_a = 120.0;
    double t_b = 3.0;
    double alpha_a = 0.0;
    double alpha_b = 0.0;
    double winkel_a = 90.0; // staple back to grain
    double winkel_b = 90.0;
    double einschraubwinkel = 90.0; // fastener axis
    double holzfeuchte_einbau = 0.0;
    double gamma_m_a = 1.3;
    double gamma_m_b = 1.3;
    double gamma_m_stahl = 1.1;
    double du = -1.0; // washer, -1 without
    double frei_fuk = 360.0;
    double kmod_benutzer = -1.0;
    int ergebnis_in_kn = 0;
    int kmod_automatisch = 1;
    int teil1_metall = 0; // single shear on a metal plate
    int unterlegscheibe_auf_holz = 0;
    int gruppe_ausziehen = 0;
    SCHRAUBE_PRODUKT schraube_assy;
    SCHRAUBE_PRODUKT schraube_spax;
    // The user material of the parts of category 14 / grade -999: density,
    // k_mod and the f_c,90,k under a washer.
    MATERIAL_BENUTZER frei_material;
    double rechenwerte[VM_RECHENWERTE] = {};
};

// One member of the node.
struct KARN07_STAB {
    std::vector<std::vector<int>> reihen;
    std::vector<int> reihen_index;
    std::vector<std::vector<QPointF>> reihen_punkte;
    QString name;
    int guete = 5;
    int art = 0; // material category
    int reserviert = 0;
    int mit_kh = 0;
    int vorhanden = 1;
    double t = 120.0;
    double b = 200.0;
    double winkel = 10.0;
    double l_blech = 300.0;
    double blech_l_rechteck = 0.0;
    double faktor = 1.0;
    int zweiteilig = 0;
    int biegestab = 1;
    int druckstab = 0;
    int zugstab = 0;
    int stab_flag = 0;
    int position = 0;
    int seite = 0; // side code
    VERBINDUNGSMITTEL vm;
    int zeilen = 2;
    int spalten = 2;
    int nicht_orthogonal = 1; // staggered rows
    int gruppieren = 0;
    double a1 = 40.0;
    double a2 = 32.0;
    double a3 = 205.0;
    double a3_ist = 0.0; // reserved spacing
    double a1_gruppe = 0.0;
    int a1_min = 0;
    int a2_min = 0;
    int a3_min = 1;
    int nicht_wechselseitig = 0; // 1 both sides, 0 alternating
    int anordnung_art = 2;
    int anordnung_wert = 0;
    // User-defined fasteners, from the user nail to the last stored int:
    // copy_stab_input and copy_vm_input copy this block as a whole.
    int nagel_frei = 0;
    double nagel_frei_d = 0.0;
    double nagel_frei_l = 0.0;
    double nagel_frei_dk = 0.0;
    int sondernagel_frei = 0;
    double sondernagel_frei_d = 0.0;
    double sondernagel_frei_l = 0.0;
    double sondernagel_frei_lef = 0.0;
    double sondernagel_frei_dk = 0.0;
    int klammer_frei = 0;
    double klammer_frei_d = 0.0;
    double klammer_frei_l = 0.0;
    double klammer_frei_lef = 0.0;
    double klammer_frei_br = 0.0;
    int schraube_frei = 0;
    int schraube_unterleg = 0;
    int schraube_du_auto = 0;
    double schraube_frei_d = 0.0;
    double schraube_frei_d1 = 0.0;
    double schraube_frei_l = 0.0;
    double schraube_frei_lef = 0.0;
    double schraube_frei_dk = 0.0;
    double schraube_du = 0.0;
    int spax_assy_rostfrei = 0; // screw steel: 0 carbon, 1 stainless
    int spax_assy_unterleg = 0;
    double spax_assy_du = 32.0;
    int spax_assy_du_auto = 0;
    double spax_assy_winkel = 90.0; // washer angle
    double unterleg_du = 32.0;
    double duebel_du = 46.0;
    int unterleg_du_auto = 1;
    int duebel_du_auto = 1;
    int sondernagel_tfkl = 1;
    int sondernagel_tfkl_buchstabe = 0;
    int unterleg_aktiv = 0; // bolt washer on
    int du_auto = 0;
    int benutzerdefiniert = 0;
    int unterleg_art = 0;
    // End of the user-defined block.
    int versetzt_1d = 0;
    double kh_m = 1.0;
    double kh_t = 1.0;
    VM_GRUPPE vm_gruppe;
    std::vector<int> loch_auswahl; // the member's fastener list
    int anzahl_vm = 0; // fasteners to spread over a perforated plate (not stored)
    std::vector<LOCHBLECH_LOCH> loecher;
    std::vector<FEM_SCHRAUBENLOCH> fem_loecher;
    std::vector<NW_VM> nw_vm;
    std::vector<NW_LOCHLEIBUNG_LK> nw_lochleibung;
    std::vector<NW_HOLZ_LK> nw_holz;
    NW_VM_MAX nw_vm_max;
    NW_LOCHLEIBUNG_MAX nw_lochleibung_max;
    NW_HOLZ_MAX nw_holz_max;
    double a3_min_wert = 0.0;
    double vm_bereich_abstand = 0.0;
};

// The gusset plate.
struct KARN07_BLECH {
    int nkl = 1; // service class
    int anschlusstyp = 0;
    int form = 1; // 0 rectangle, 1 contour, 2 optimal rectangle, 3 perforated plate
    int material = 12;
    int guete = 5;
    int anzahl_innenbleche = 1;
    int mit_einrueck = 0;
    int reserviert = 0;
    int fem_loch_last = 0;
    double t = 10.0;
    double b = 800.0;
    double h = 380.0;
    double dx = 0.0;
    double dz = 0.0;
    double einrueck = 2.0;
    double blech_wert = 10.0;
    double fem_smooth = 0.0;
    double lochblech_drehwinkel = 0.0;
    int lochblech_hersteller = 0;
    int lochblech_typ = 0;
    double lochblech_nettofaktor = 1.0;
    double faserwinkel = 0.0;
    double querdehnzahl = 0.2;
    double e_modul = 210000.0;
    double e_modul_90 = 210000.0;
    double schubmodul = 8500.0;
    int fem_system = 0;
    int fem_orthotrop = 1;
    int fem_auto = 1;
    double netzdichte = 2.0;
    NW_BLECH_MAX nw_blech_max;
    double limit_fem_loch = 0.0;
    // The plate model as read back from the model file, and its extents
    // (x_min, x_max, y_min, y_max in the file's frame): modell_bereich of the
    // points and arcs with the margin, raster_bereich its copy for sampling.
    std::vector<FEM_PUNKT> fem_punkte;
    std::vector<FEM_LINIE> fem_linien;
    std::vector<FEM_FLAECHE> fem_flaechen;
    double modell_bereich[4] = {};
    double raster_bereich[4] = {};
    // The mesh of the last solver run, the sampling data of the result view
    // and the results of the plate check (verification/femlauf.h).
    std::vector<FEM_NETZKNOTEN> netzknoten;
    std::vector<FEM_NETZELEMENT> netzelemente;
    std::vector<FEM_RASTERPUNKT> rasterpunkte;
    int anzahl_rasterpunkte = 0;
    int rasterpunkte_soll = 2500;
    std::vector<FEM_SCHNITT> schnitte;
    int anzahl_schnitte = 0;
    int schnitt_teilung = 100;
    int fem_lastfall_aufbereitet = -1;
    int fem_lastfall = 0;
    int fem_ergebnis = 0;
    int fem_kante = 0;
    std::vector<FEM_KANTENGRUPPE> kantenergebnisse;
    std::vector<FEM_LASTFALL_ERGEBNIS> fem_ergebnisse;
    std::vector<std::vector<double>> fem_max_werte;
    std::vector<std::vector<double>> fem_min_werte;
    std::vector<double> fem_max_verschiebung;
    std::vector<double> fem_max_hauptspannung;
};

// The node: the five members in their fixed order and the plate.
struct KARN07_KNOTEN {
    KARN07_STAB stab[ANZAHL_STAEBE];
    KARN07_BLECH blech;

    // The two parts that the fasteners of member k join, as the connection
    // type decides: material category, grade and thickness of each. They
    // follow the rules of the operations on the records (recordops/stabhelp.cpp).
    int get_material_teil1(int k) const;
    int get_material_teil2(int k) const;
    int get_guete_teil1(int k) const;
    int get_guete_teil2(int k) const;
    double get_dicke_teil1(int k) const;
    double get_dicke_teil2(int k) const;
};

// A check that the calculation could not carry out (the plate analysis
// failed): its name, why (one line for the window) and the number of
// performed checks listed before it, so that it keeps its place among them.
struct NACHWEIS_OFFEN {
    QString name;
    QString grund;
    int stelle = 0;
};

// Every field of the model object. The project-file reader fills a copy
// and the model takes it over only when the whole file was read.
struct KARN07_MODELL {
    int alpha_holz = 50;
    int alpha_blech = 100;
    std::vector<KNOTEN_SCHNITTGROESSEN> lasten;
    int anzahl_nachweise = 0;
    QStringList nachweise;
    // The utilisation of each performed check, beside its name.
    QList<double> nachweise_ausnutzung;
    // The checks that could not be carried out: the node is not verified,
    // whatever max_ausnutzung says of the checks that ran.
    std::vector<NACHWEIS_OFFEN> nachweise_offen;
    double max_ausnutzung = 0.0;
    int tabelle_nachkomma = 2;
    int masstab_optimal = 0;
    int grafik = 0;
    int skizze_randabstaende = 0;
    int skizze_snidef = 0;
    int sni_alle = 1;
    int koor_vm = 1;
    int nw_vm_ausfuehrlich = 1;
    int ansicht_plus = 0;
    int blech_verf = 0;
    int blech_norm = 0;
    int blech_span = 0;
    int blech_ausn = 0;
    int blech_verf_g = 0;
    int blech_norm_g = 0;
    int blech_span_g = 0;
    int blech_ausn_g = 0;
    int blech_verf_t = 0;
    int blech_norm_t = 0;
    int blech_span_t = 0;
    int blech_ausn_t = 0;
    int system_3d = 0;
    int opengl_faehig = 0;
    int show_allowd_vm_area = 0;
    int import_geo = 0;
    int import_mat = 0;
    KARN07_KNOTEN knoten;
    int methode = 1; // 0 simplified, 1 exact, 2 design
    double graf_breite = 15.0;
    double graf_hoehe = 10.0;
    int print_bits = 0;
    int zuganschluss = 0;
    int nw_verbindungsmittel = 0;
    int nw_blech = 0;
    int nw_staebe = 0;
    int fem_fehler = 0;
    // What lies behind fem_fehler, as one 8-bit line for the report: how
    // the solver ended, or the exchange file with the system's reason.
    std::string fem_fehler_grund;
    int zug_na1 = 0;
    int zug_na4 = 0;
    int ergebnisse_gueltig = 0;
    int status_berechnung = 0;
    int eq_all_mat = 0;
    int eq_all_vm = 0;
    int katalog_stempel[ANZAHL_KATALOG_STEMPEL] = {};
};

#endif
