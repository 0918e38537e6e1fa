#include "recordops/stabhelp.h"

#include "connection/vmregeln.h"
#include "materials/holzwerte.h"
#include "materials/lochblech.h"
#include "materials/vmkatalog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {
constexpr double PI = 3.141592653589793;
constexpr double GRAD = PI / 180.0;

// The parts of a connection: with the plate inside (type 0) the timber is
// part 1, split by the plates into n + 1 pieces; with plates outside
// (types 1 to 4) the plate is part 1 and the timber part 2, whose thickness
// is reduced by the plates let into it for the flush types.
int teil_material(const KARN07_STAB& s, const KARN07_BLECH& b, int teil)
{
    if (b.anschlusstyp == 0)
        return teil == 1 ? s.art : b.material;
    if (is_kind_1_to_4(b.anschlusstyp))
        return teil == 1 ? b.material : s.art;
    return TEIL_MATERIAL_UNBEKANNT;
}

int teil_guete(const KARN07_STAB& s, const KARN07_BLECH& b, int teil)
{
    if (b.anschlusstyp == 0)
        return teil == 1 ? s.guete : b.guete;
    if (is_kind_1_to_4(b.anschlusstyp))
        return teil == 1 ? b.guete : s.guete;
    return -1;
}

double teil_dicke(const KARN07_STAB& s, const KARN07_BLECH& b, int teil)
{
    const double t = Blech_Dicke(b);
    switch (b.anschlusstyp) {
    case 0:
        return teil == 1 ? Holz_Teil_Innenbleche(s.t, t, b.anzahl_innenbleche) : t;
    case 1:
    case 3:
        return teil == 1 ? t : s.t;
    case 2:
        return teil == 1 ? t : s.t - 2.0 * t;
    case 4:
        return teil == 1 ? t : s.t - t;
    default:
        return -1.0;
    }
}

} // namespace

double Blech_Dicke(const KARN07_BLECH& blech)
{
    if (blech.form == 3) {
        const LOCHBLECH_KATALOG& kat = Lochblech_Katalog();
        const int i = kat.find_typ(blech.lochblech_typ);
        if (i >= 0)
            return kat.typen[size_t(i)].dicke;
    }
    return blech.t;
}

double Holz_Teil_Innenbleche(double t, double t_blech, int n)
{
    if (n < 1)
        n = 1;
    return (t - n * t_blech) / (n + 1);
}

namespace {
bool gueltiger_stab(int k)
{
    return k >= 0 && k < ANZAHL_STAEBE;
}

// The fastener diameter that governs holes and the steel-plate spacings.
double loch_durchmesser(const VERBINDUNGSMITTEL& vm)
{
    if (vm.typ == 31)
        return VM_Produkt_Durchmesser(31, vm.vm_d);
    if ((vm.typ >= 25 && vm.typ <= 28) || vm.typ == 32 || vm.typ == 33)
        return vm.d_bolzen;
    return vm.d;
}

// The washer of a record follows its type and the member's washer inputs.
void setze_unterlegscheibe(VERBINDUNGSMITTEL& vm, const KARN07_STAB& s)
{
    int typ = vm.typ;
    if (vm_is_schraube(typ))
        vm.du = s.schraube_unterleg ? s.schraube_du : -1.0;
    else if (typ == 11 || typ == 13 || typ == 14 || typ == 15)
        vm.du = s.spax_assy_unterleg ? s.spax_assy_du : -1.0;
    else if (typ == 12)
        vm.du = -1.0;
    else if (typ == 30)
        vm.du = s.unterleg_aktiv ? s.unterleg_du : -1.0;
    else if (vm_is_duebel_bb(typ))
        vm.du = s.unterleg_aktiv ? s.duebel_du : -1.0;
    if (typ >= 11 && typ <= 15 && s.spax_assy_rostfrei == 1)
        vm.rostfrei = 1;
}

// The user-defined fastener values, from the user nail to the last stored
// int before the flag staggered along one line.
void copy_benutzer_werte(KARN07_STAB& z, const KARN07_STAB& q)
{
    z.nagel_frei = q.nagel_frei;
    z.nagel_frei_d = q.nagel_frei_d;
    z.nagel_frei_l = q.nagel_frei_l;
    z.nagel_frei_dk = q.nagel_frei_dk;
    z.sondernagel_frei = q.sondernagel_frei;
    z.sondernagel_frei_d = q.sondernagel_frei_d;
    z.sondernagel_frei_l = q.sondernagel_frei_l;
    z.sondernagel_frei_lef = q.sondernagel_frei_lef;
    z.sondernagel_frei_dk = q.sondernagel_frei_dk;
    z.klammer_frei = q.klammer_frei;
    z.klammer_frei_d = q.klammer_frei_d;
    z.klammer_frei_l = q.klammer_frei_l;
    z.klammer_frei_lef = q.klammer_frei_lef;
    z.klammer_frei_br = q.klammer_frei_br;
    z.schraube_frei = q.schraube_frei;
    z.schraube_unterleg = q.schraube_unterleg;
    z.schraube_du_auto = q.schraube_du_auto;
    z.schraube_frei_d = q.schraube_frei_d;
    z.schraube_frei_d1 = q.schraube_frei_d1;
    z.schraube_frei_l = q.schraube_frei_l;
    z.schraube_frei_lef = q.schraube_frei_lef;
    z.schraube_frei_dk = q.schraube_frei_dk;
    z.schraube_du = q.schraube_du;
    z.spax_assy_rostfrei = q.spax_assy_rostfrei;
    z.spax_assy_unterleg = q.spax_assy_unterleg;
    z.spax_assy_du = q.spax_assy_du;
    z.spax_assy_du_auto = q.spax_assy_du_auto;
    z.spax_assy_winkel = q.spax_assy_winkel;
    z.unterleg_du = q.unterleg_du;
    z.duebel_du = q.duebel_du;
    z.unterleg_du_auto = q.unterleg_du_auto;
    z.duebel_du_auto = q.duebel_du_auto;
    z.sondernagel_tfkl = q.sondernagel_tfkl;
    z.sondernagel_tfkl_buchstabe = q.sondernagel_tfkl_buchstabe;
    z.unterleg_aktiv = q.unterleg_aktiv;
    z.du_auto = q.du_auto;
    z.benutzerdefiniert = q.benutzerdefiniert;
    z.unterleg_art = q.unterleg_art;
}

// Shear planes of a fastener: one for one-sided plates, one for nails,
// staples and screws through outer metal plates, and one where the
// penetration check finds no room for a second.
int scherigkeit(const VERBINDUNGSMITTEL& vm, int anschlusstyp)
{
    int n = 2;
    bool stift = vm_is_nagel_klammer_schraube(vm.typ);
    if (stift && (anschlusstyp == 1 || anschlusstyp == 2) && mat_is_metallblech(vm.art_a))
        n = 1;
    if (anschlusstyp == 3 || anschlusstyp == 4)
        n = 1;
    if (stift) {
        int ef = 0;
        if (check_vm_eindringung(n, vm.d, vm.laenge, vm.einschraubwinkel, vm.t_a, vm.t_b,
                                 nullptr, &ef)
            == 1)
            n = 1;
    }
    return n;
}
}

void copy_vm_benutzer_block(KARN07_STAB& ziel, const KARN07_STAB& quelle)
{
    copy_benutzer_werte(ziel, quelle);
}

double get_stab_winkel(const KARN07_STAB& stab)
{
    return stab.position == DIAGONALE_RECHTS ? 180.0 - stab.winkel : stab.winkel;
}

double get_blech_faserrichtung(const KARN07_BLECH& blech)
{
    double richtung = 0.0;
    // Only a rectangle and a perforated plate are turned; the other forms
    // follow the members' outlines and keep no turn of their own.
    if (blech.form == 0 || blech.form == 3)
        richtung += blech.lochblech_drehwinkel;
    const int m = blech.material;
    if (m == 4 || m == 6 || m == 10 || m == 11 || m == 18 || m == 19)
        richtung += blech.faserwinkel;
    return richtung;
}

double get_blech_kraft_faserwinkel(const KARN07_STAB& stab, const KARN07_BLECH& blech,
                                   double alpha)
{
    // The fastener forces resolve the member in its own frame: its axis
    // points along d = (-cos a, sin a) in the node's coordinates (a the
    // load table's angle `get_stab_winkel`), at 180 - a degrees, and alpha
    // counts from d towards d turned clockwise. The force therefore points
    // at 180 - a - alpha degrees, the grain at g counter-clockwise, and
    // they enclose 180 - (a + g + alpha), which as a line-to-line angle is
    // a + g + alpha folded into 0 to 90 degrees.
    const double w = alpha + (get_stab_winkel(stab) + get_blech_faserrichtung(blech)) * GRAD;
    return std::atan2(std::fabs(std::sin(w)), std::fabs(std::cos(w)));
}

double get_vm_blech_winkel(const KARN07_STAB& stab, const KARN07_BLECH& blech, double alpha)
{
    const int m = blech.material;
    if (m == 6 || m == 10 || m == 11 || m == 18 || m == 19)
        return get_blech_kraft_faserwinkel(stab, blech, alpha);
    if (blech.form == 0 || blech.form == 3)
        return alpha + blech.lochblech_drehwinkel * GRAD;
    return alpha;
}

int is_kind_1_to_4(int code)
{
    return code >= 1 && code <= 4 ? 1 : 0;
}

int KARN07_KNOTEN::get_material_teil1(int k) const
{
    return gueltiger_stab(k) ? teil_material(stab[k], blech, 1) : TEIL_MATERIAL_UNBEKANNT;
}

int KARN07_KNOTEN::get_material_teil2(int k) const
{
    return gueltiger_stab(k) ? teil_material(stab[k], blech, 2) : TEIL_MATERIAL_UNBEKANNT;
}

int KARN07_KNOTEN::get_guete_teil1(int k) const
{
    return gueltiger_stab(k) ? teil_guete(stab[k], blech, 1) : -1;
}

int KARN07_KNOTEN::get_guete_teil2(int k) const
{
    return gueltiger_stab(k) ? teil_guete(stab[k], blech, 2) : -1;
}

double KARN07_KNOTEN::get_dicke_teil1(int k) const
{
    return gueltiger_stab(k) ? teil_dicke(stab[k], blech, 1) : -1.0;
}

double KARN07_KNOTEN::get_dicke_teil2(int k) const
{
    return gueltiger_stab(k) ? teil_dicke(stab[k], blech, 2) : -1.0;
}

int set_vm_teile(KARN07_STAB& stab, const KARN07_BLECH& blech)
{
    VERBINDUNGSMITTEL& vm = stab.vm;
    vm.art_a = teil_material(stab, blech, 1);
    vm.guete_a = teil_guete(stab, blech, 1);
    vm.art_b = teil_material(stab, blech, 2);
    vm.guete_b = teil_guete(stab, blech, 2);
    vm.t_a = teil_dicke(stab, blech, 1);
    vm.t_b = teil_dicke(stab, blech, 2);
    vm.scherigkeit = scherigkeit(vm, blech.anschlusstyp);
    vm.teil1_metall = vm.scherigkeit == 1 && mat_is_metallblech(vm.art_a) ? 1 : 0;
    return 1;
}

namespace {
// A washer in use: an automatic one takes the table size of its diameter
// and group (and none where the table defines none); a size at or below
// 1 mm is the field's empty minimum and means no washer.
double scheibe(int an, int automatisch, double& groesse, double d, int gruppe)
{
    if (!an)
        return -1.0;
    if (automatisch) {
        const double tafel = get_unterlegscheibe_durchmesser(d, gruppe);
        if (tafel < 0.0)
            return -1.0;
        groesse = tafel;
    }
    return groesse > 1.0 ? groesse : -1.0;
}
} // namespace

namespace {
// What of its catalogue a fastener draws on: nothing (a user-defined
// fastener, dowels, bolts, the user's screws), its product row, its row
// and the chosen length (where the row gives each length its effective
// length), or a connector row.
enum class KATALOGBEDARF { KEINER, ZEILE, LAENGE, DUEBEL };

KATALOGBEDARF katalogbedarf(const KARN07_STAB& s)
{
    const int typ = s.vm.typ;
    if (typ == 0)
        return s.nagel_frei ? KATALOGBEDARF::KEINER : KATALOGBEDARF::ZEILE;
    // The connector nails have no user-defined form.
    if (vm_is_sondernagel(typ))
        return s.sondernagel_frei && typ != 45 && typ != 46 ? KATALOGBEDARF::KEINER
                                                            : KATALOGBEDARF::LAENGE;
    if (typ == 1)
        return s.klammer_frei ? KATALOGBEDARF::KEINER : KATALOGBEDARF::LAENGE;
    if (vm_is_schraube(typ))
        return s.schraube_frei ? KATALOGBEDARF::KEINER : KATALOGBEDARF::LAENGE;
    if (typ >= 11 && typ <= 15)
        return KATALOGBEDARF::LAENGE;
    if (vm_is_duebel_bb(typ))
        return KATALOGBEDARF::DUEBEL;
    return KATALOGBEDARF::KEINER;
}

// The product row of the record's diameter index; null when the catalogue
// does not hold it.
const VM_PRODUKT_ZEILE* katalog_zeile(const VERBINDUNGSMITTEL& v)
{
    const VM_KATALOG* kat = VM_Produkt_Katalog(v.typ);
    return kat && v.vm_d >= 0 && v.vm_d < kat->anzahl && v.vm_d < VM_KATALOG_ZEILEN
        ? &kat->zeile[v.vm_d]
        : nullptr;
}

bool katalog_laenge_da(const VM_PRODUKT_ZEILE& z, const VERBINDUNGSMITTEL& v)
{
    return v.vm_l >= 0 && v.vm_l < int(z.n_l) && v.vm_l < VM_PRODUKT_LAENGEN;
}
} // namespace

std::string VM_Katalog_Grund(const KARN07_STAB& s)
{
    const KATALOGBEDARF bedarf = katalogbedarf(s);
    const VERBINDUNGSMITTEL& v = s.vm;
    // The row in use is the one the project stored: at its index, with the
    // stored diameter (and length), within the tolerances by which the
    // fastener dialog finds a product again. A row that moved up in a
    // changed file would give another product's values.
    const VM_PRODUKT_ZEILE* z = katalog_zeile(v);
    bool zeile_da = z && std::fabs(z->d - v.d) < 0.001;
    bool laenge_da = zeile_da && katalog_laenge_da(*z, v) && std::fabs(z->l[v.vm_l] - v.laenge) < 0.01;
    if (bedarf == KATALOGBEDARF::DUEBEL) {
        const VM_DUEBEL_KATALOG* kat = VM_Duebel_Katalog(v.typ);
        zeile_da = kat && v.vm_d >= 0 && v.vm_d < kat->anzahl && v.vm_d < VM_KATALOG_ZEILEN &&
                   std::fabs(kat->zeile[v.vm_d].dc - v.d) < 0.001;
    }
    if (bedarf == KATALOGBEDARF::KEINER || (zeile_da && (bedarf != KATALOGBEDARF::LAENGE || laenge_da)))
        return std::string();
    const std::string pfad = VM_Katalog_Pfad(v.typ);
    const char* fehler = VM_Katalog_Fehler(v.typ);
    if (*fehler)
        return pfad + " nicht gelesen: " + fehler;
    // The row as the catalogue file counts them, from 1, with the values
    // the project file stores.
    char text[120];
    if (zeile_da)
        std::snprintf(text, sizeof text, "L\x84nge %g mm der Katalogzeile %d (d = %g mm)", v.laenge,
                      v.vm_d + 1, v.d);
    else
        std::snprintf(text, sizeof text, "Katalogzeile %d (d = %g mm)", v.vm_d + 1, v.d);
    return text + std::string(" fehlt in ") + pfad;
}

std::string Lochblech_Grund(const KARN07_BLECH& blech)
{
    const LOCHBLECH_KATALOG& kat = Lochblech_Katalog();
    if (blech.form != 3 || kat.find_typ(blech.lochblech_typ) >= 0)
        return std::string();
    if (!kat.fehler.empty())
        return Lochblech_Pfad() + " nicht gelesen: " + kat.fehler;
    return "Lochblechtyp " + std::to_string(blech.lochblech_typ) + " fehlt in " + Lochblech_Pfad();
}

void set_vm_katalogwerte(KARN07_STAB& s)
{
    VERBINDUNGSMITTEL& v = s.vm;
    const int typ = v.typ;
    const VM_PRODUKT_ZEILE* z = katalog_zeile(v);
    const bool laenge_da = z && katalog_laenge_da(*z, v);
    // The product row: d and l are stored with the indices; the head, the
    // core diameter (where the family has one) and the effective length of
    // the chosen length (where the family lists one; nails do not) are the
    // row's.
    auto katalog = [&](bool mit_lef) {
        if (!z)
            return;
        v.dk = z->dk;
        if (z->d1 > 0.0)
            v.d1 = z->d1;
        if (laenge_da && mit_lef)
            v.gewindelaenge = z->lef()[v.vm_l];
    };

    v.einschraubwinkel = 90.0;
    if (typ == 0) {
        if (s.nagel_frei) {
            v.d = s.nagel_frei_d;
            v.laenge = s.nagel_frei_l;
            v.dk = s.nagel_frei_dk;
        } else {
            katalog(false);
        }
    } else if (vm_is_sondernagel(typ)) {
        // The connector nails have no user-defined form.
        if (s.sondernagel_frei && typ != 45 && typ != 46) {
            v.d = s.sondernagel_frei_d;
            v.laenge = s.sondernagel_frei_l;
            v.gewindelaenge = s.sondernagel_frei_lef;
            v.dk = s.sondernagel_frei_dk;
        } else {
            katalog(true);
        }
    } else if (typ == 1) {
        if (s.klammer_frei) {
            v.d = s.klammer_frei_d;
            v.laenge = s.klammer_frei_l;
            v.gewindelaenge = s.klammer_frei_lef;
            v.dk = s.klammer_frei_br;
        } else {
            katalog(true);
        }
    } else if (vm_is_schraube(typ)) {
        if (s.schraube_frei) {
            v.d = s.schraube_frei_d;
            v.d1 = s.schraube_frei_d1;
            v.laenge = s.schraube_frei_l;
            v.gewindelaenge = s.schraube_frei_lef;
            v.dk = s.schraube_frei_dk;
        } else {
            katalog(true);
        }
        v.du = scheibe(s.schraube_unterleg, s.schraube_du_auto, s.schraube_du, v.d, 0);
    } else if (typ >= 11 && typ <= 15) {
        katalog(true);
        v.rostfrei = s.spax_assy_rostfrei == 1 ? 1 : 0;
        // The washer groups of the approvals: SPAX countersunk 3, ASSY
        // cylinder head 0, ASSY countersunk by its washer kind.
        const int gruppe = typ == 14 ? 0 : typ == 15 ? (s.unterleg_art == 2 ? 2 : 1) : 3;
        v.du = typ == 12 ? -1.0
                         : scheibe(s.spax_assy_unterleg, s.spax_assy_du_auto, s.spax_assy_du, v.d,
                                   gruppe);
    } else if (typ == 43 || typ == 44) {
        SCHRAUBE_PRODUKT& p = typ == 43 ? v.schraube_assy : v.schraube_spax;
        int gruppe = 0;
        if (typ == 43 && vm_has_senkkopf(43, p.kopf))
            gruppe = p.unterlegscheibe_art == 2 ? 2 : 1;
        const double du = scheibe(p.unterlegscheibe, p.du_auto, p.du, p.d, gruppe);
        vm_uebernehme_assy_benutzer(&v);
        vm_uebernehme_spax_benutzer(&v);
        v.du = du;
    } else if (typ == 30 && s.unterleg_aktiv) {
        // The fastener dialog always gives a bolt its washer; a stored bolt
        // without the flag keeps the washer the file holds.
        v.du = scheibe(1, s.unterleg_du_auto, s.unterleg_du, v.d, 0);
    }

    // The bolt of a connector is stored by its place in the bolt list.
    const VM_DURCHMESSER_LISTE* bolzen = VM_Durchmesser_Katalog(30);
    if (bolzen && v.bolzen_index >= 0 && v.bolzen_index < bolzen->anzahl
        && v.bolzen_index < VM_DURCHMESSER_MAX)
        v.d_bolzen = bolzen->d[v.bolzen_index];
    if (vm_is_duebel_bb(typ))
        v.du = scheibe(s.unterleg_aktiv, s.duebel_du_auto, s.duebel_du, v.d_bolzen, 0);

    v.d_blech = v.d;
    if (typ == 31)
        v.d_blech = VM_Duebel_Kennwert(31, v.vm_d, "d3");
    else if (vm_is_duebel_bb(typ))
        v.d_blech = v.d_bolzen;
    // Rows and columns come from the project file; their product is taken
    // in 64 bits and held to the int range, so that a damaged file cannot
    // overflow the count.
    const long long anzahl = static_cast<long long>(s.zeilen) * s.spalten;
    v.anzahl = static_cast<int>(std::clamp<long long>(anzahl, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

VERBINDUNGSMITTEL& cal_vm_kennwerte(VERBINDUNGSMITTEL& vm, KARN07_STAB& stab, double alpha_a,
                                    double alpha_b, const KARN07_BLECH& blech)
{
    // The member's record takes its catalogue row (or its user values)
    // first, so that the copy holds what the member shows.
    set_vm_katalogwerte(stab);
    vm = stab.vm;
    int n = scherigkeit(vm, blech.anschlusstyp);
    // Fasteners driven from both sides need 4 d of overlap beyond the
    // joined parts; without it they are driven alternately.
    if (!check_abstand_4d(vm.d, vm.laenge, vm.t_a + vm.t_b, 0.0))
        stab.nicht_wechselseitig = 0;
    vm.scherigkeit = n;
    vm.anzahl = int(stab.vm_gruppe.positionen.size());
    vm.alpha_a = alpha_a * 180.0 / PI;
    vm.alpha_b = alpha_b * 180.0 / PI;
    return vm;
}

namespace {
double faktor(const VERBINDUNGSMITTEL& vm, int n, double a1, int k, double winkel)
{
    int typ = vm.typ;
    if (vm_is_duebel_bb(typ))
        return cal_n_ef_duebel_bb(n, 0.0);
    bool schraube = vm_is_schraube(typ) || (typ >= 11 && typ <= 15);
    if (typ == 29 || typ == 30 || (schraube && vm.d > 6.0))
        return cal_n_ef_stabduebel(vm.d, n, a1, winkel);
    if (!vm_is_nagel_klammer_schraube(typ))
        return 1.0;
    return cal_n_ef_naegel(vm.d, vm.vorgebohrt, n, k * a1, winkel);
}
}

double cal_vm_faktor(const KARN07_STAB& stab, double winkel)
{
    // Nails staggered by one diameter along a single line split the row
    // into two lines of twice the spacing.
    int k = vm_schraube_bemessungstyp(stab.vm.typ, stab.vm.d) == 0 && stab.versetzt_1d ? 2 : 1;
    return faktor(stab.vm, stab.spalten, stab.a1, k, winkel);
}

double cal_vm_faktor_stab(const KARN07_STAB& stab, VM_POSITION& reihe, double winkel)
{
    reihe.n_ef = faktor(stab.vm, reihe.n_reihe, reihe.a1_reihe, 1, winkel);
    return reihe.n_ef;
}

KARN07_STAB& copy_stab_input(KARN07_STAB& z, const KARN07_STAB& q, int mit_vm)
{
    z.guete = q.guete;
    z.art = q.art;
    z.reserviert = q.reserviert;
    z.mit_kh = q.mit_kh;
    z.vorhanden = q.vorhanden;
    z.t = q.t;
    z.b = q.b;
    z.winkel = q.winkel;
    z.l_blech = q.l_blech;
    z.blech_l_rechteck = q.blech_l_rechteck;
    z.faktor = q.faktor;
    z.zweiteilig = q.zweiteilig;
    z.biegestab = q.biegestab;
    z.druckstab = q.druckstab;
    z.seite = q.seite;
    if (mit_vm) {
        z.vm = q.vm;
        z.zeilen = q.zeilen;
        z.spalten = q.spalten;
        z.nicht_orthogonal = q.nicht_orthogonal;
        z.gruppieren = q.gruppieren;
        z.a1 = q.a1;
        z.a2 = q.a2;
        z.a3 = q.a3;
        z.a3_ist = q.a3_ist;
        z.a1_min = q.a1_min;
        z.a2_min = q.a2_min;
        z.a3_min = q.a3_min;
        z.nicht_wechselseitig = q.nicht_wechselseitig;
        copy_benutzer_werte(z, q);
    }
    return z;
}

void copy_vm_input(KARN07_STAB& ziel, KARN07_STAB& quelle)
{
    setze_unterlegscheibe(quelle.vm, quelle);
    ziel.vm = quelle.vm;
    copy_benutzer_werte(ziel, quelle);
    setze_unterlegscheibe(ziel.vm, ziel);
}

double get_vm_durchmesser(const KARN07_STAB& stab)
{
    return loch_durchmesser(stab.vm);
}

int ist_lochlast(const KARN07_BLECH& blech, double d)
{
    return blech.limit_fem_loch <= d ? 1 : 0;
}

int anzahl_lochpunkte(const KARN07_STAB& stab, const KARN07_BLECH& blech)
{
    if (!ist_lochlast(blech, get_vm_durchmesser(stab)))
        return 0;
    return 4 * int(stab.vm_gruppe.positionen.size());
}

int anzahl_einzelpunkte(const KARN07_STAB& stab, const KARN07_BLECH& blech)
{
    if (ist_lochlast(blech, get_vm_durchmesser(stab)))
        return 0;
    return int(stab.vm_gruppe.positionen.size());
}

double get_stab_faktor(const KARN07_STAB& stab)
{
    return stab.faktor;
}

void cal_vm_abstaende_richtung(const KARN07_KNOTEN& knoten, int k, VM_ABSTAENDE& a,
                               double winkel)
{
    if (!gueltiger_stab(k))
        return;
    const KARN07_STAB& s = knoten.stab[k];
    const VERBINDUNGSMITTEL& vm = s.vm;
    int art[2] = {knoten.get_material_teil1(k), knoten.get_material_teil2(k)};
    int guete[2] = {knoten.get_guete_teil1(k), knoten.get_guete_teil2(k)};
    double t[2] = {knoten.get_dicke_teil1(k), knoten.get_dicke_teil2(k)};
    bool connector = vm_is_duebel_bb(vm.typ) != 0;
    for (int p = 0; p < 2; ++p) {
        Get_Rho_k(art[p], guete[p], t[p], &a.rho_k[p], nullptr);
        double* w = a.werte[p];
        if (mat_is_metallblech(art[p])) {
            double p1 = 0, e1 = 0, e2 = 0, p2 = 0;
            cal_blech_mindestabstaende(loch_durchmesser(vm), vm.passbolzen, &p1, &e1, &e2, &p2);
            w[0] = w[1] = p2;
            w[2] = w[3] = w[4] = w[5] = e1;
        } else {
            int mat = p == 1 && mat_is_metallblech(art[0]) ? 12 : art[p];
            a.code[p] = cal_vm_mindestabstaende(
                vm.typ, vm.vorgebohrt, vm.passbolzen, vm.douglasie, vm.mindestdicke_t, mat,
                a.rho_k[p], vm.d, connector ? vm.d_bolzen : vm.d, winkel * GRAD,
                // the staple rule compares the crown angle with 30 degrees:
                // it takes degrees, unlike the force-to-grain angle
                vm.winkel_a, t[0], t[1], &w[0], &w[1], &w[2], &w[3], &w[4], &w[5]);
        }
    }
}

double get_vm_abstaende(const KARN07_KNOTEN& knoten, int k, int quer, double* a3t, double* a4t,
                        double* a3c, double* a4c, double* e, double* a1, double* a2)
{
    VM_ABSTAENDE r0, r2;
    cal_vm_abstaende_richtung(knoten, k, r0, 0.0);
    cal_vm_abstaende_richtung(knoten, k, r2, quer ? 90.0 : 0.0);
    bool innen = knoten.blech.anschlusstyp == 0;
    int holz = innen ? 0 : 1;
    int anderer = innen ? 1 : 0;
    double last = 0.0;
    auto put = [&last](double* out, double value) {
        if (out) {
            *out = value;
            last = value;
        }
    };
    put(a3t, r0.werte[holz][2]);
    put(a4t, r2.werte[holz][4]);
    put(a3c, r0.werte[holz][3]);
    put(a4c, r2.werte[holz][5]);
    put(e, innen ? r0.werte[anderer][1] : r0.werte[anderer][4]);
    put(a1, r0.werte[holz][0]);
    put(a2, r2.werte[holz][1]);
    return last;
}

namespace {
// The smaller of two overlap candidates; a candidate whose denominator
// vanishes (member along or across the plate edge) does not limit.
double kleinere(double a, bool a_ok, double b, bool b_ok)
{
    if (a_ok && b_ok)
        return std::min(a, b);
    if (a_ok)
        return a;
    if (b_ok)
        return b;
    return 0.0;
}

constexpr double NULL_GRENZE = 1e-12;
}

void Init_L_Blech_Rechteck(KARN07_MODELL& m)
{
    KARN07_STAB* s = m.knoten.stab;
    double B = m.knoten.blech.b;
    double H = m.knoten.blech.h;
    double b0 = s[GURT_LINKS].b;
    double a0 = s[GURT_LINKS].winkel * GRAD;

    // Chord: the plate edge at B/2 measured along the inclined chord axis,
    // less the part of the chord's half depth that the slope cuts off; a
    // two-part chord may leave through the top edge first.
    double c0 = std::cos(a0);
    double L = std::fabs(c0) > NULL_GRENZE ? B / (2.0 * c0) - (b0 / 2.0) * std::tan(a0) : 0.0;
    bool L_ok = std::fabs(c0) > NULL_GRENZE;
    if (s[GURT_LINKS].zweiteilig && s[GURT_LINKS].winkel > 0.001) {
        double sn = std::sin(a0), tn = std::tan(a0);
        bool ok = std::fabs(sn) > NULL_GRENZE && std::fabs(tn) > NULL_GRENZE;
        double oben = ok ? (H - b0 / 2.0) / sn - (b0 / 2.0) / tn : 0.0;
        L = kleinere(L, L_ok, oben, ok);
    }
    s[GURT_LINKS].blech_l_rechteck = L;
    s[GURT_RECHTS].blech_l_rechteck = L;

    s[STIEL].blech_l_rechteck = H - b0 / 2.0;

    for (int k : {DIAGONALE_LINKS, DIAGONALE_RECHTS}) {
        double a = s[k].winkel * GRAD;
        double b = s[k].b;
        double c = std::cos(a), sn = std::sin(a), tn = std::tan(a);
        bool seite_ok = std::fabs(c) > NULL_GRENZE;
        bool oben_ok = std::fabs(sn) > NULL_GRENZE && std::fabs(tn) > NULL_GRENZE;
        double seite = seite_ok ? B / (2.0 * c) - (b / 2.0) * tn : 0.0;
        double oben = oben_ok ? (H - b0 / 2.0) / sn - (b / 2.0) / tn : 0.0;
        s[k].blech_l_rechteck = kleinere(seite, seite_ok, oben, oben_ok);
    }
}

void Set_Fem_Default(KARN07_MODELL& m)
{
    KARN07_BLECH& blech = m.knoten.blech;
    blech.limit_fem_loch = 8.0;
    if (blech.form == 3) {
        int i = Lochblech_Katalog().find_typ(blech.lochblech_typ);
        blech.fem_loch_last = 0;
        if (i >= 0) {
            // Holes not modelled as holes are smeared over a wider radius.
            double dl = Lochblech_Katalog().typen[size_t(i)].d;
            blech.fem_smooth = dl <= blech.limit_fem_loch ? 0.5 * dl : 0.4 * dl;
        }
        return;
    }
    double d_min = 0.0, d_max = 0.0;
    bool min_ok = false, max_ok = false;
    for (const KARN07_STAB& s : m.knoten.stab) {
        if (!s.vorhanden)
            continue;
        double d = loch_durchmesser(s.vm);
        if (d >= 8.0 && (!min_ok || d < d_min)) {
            d_min = d;
            min_ok = true;
        }
        if (!max_ok || d > d_max) {
            d_max = d;
            max_ok = true;
        }
    }
    blech.fem_loch_last = 0;
    if (min_ok)
        blech.fem_smooth = 0.4 * d_min;
    else if (max_ok)
        blech.fem_smooth = 0.4 * d_max;
}

void cal_stab_schnittpunkt(KNOTEN_SCHNITTGROESSEN& lk)
{
    double h = 0.0, v = 0.0, mm = 0.0;
    for (int k : {STIEL, DIAGONALE_LINKS, DIAGONALE_RECHTS}) {
        const STAB_LASTWERTE& s = lk.stab[k];
        double a = s.winkel * GRAD;
        h += s.n_d * std::cos(a) - s.v_d * std::sin(a);
        v += s.n_d * std::sin(a) + s.v_d * std::cos(a);
        mm += s.m_d;
    }
    lk.summen[0] = h;
    lk.summen[1] = v;
    lk.summen[2] = mm;
    lk.summen[3] = -h;
    lk.summen[4] = -mm;
    lk.summen[5] = -v;
}

void set_last_winkel(const KARN07_KNOTEN& knoten, KNOTEN_SCHNITTGROESSEN& lk)
{
    const KARN07_STAB* s = knoten.stab;
    if (s[GURT_LINKS].zweiteilig) {
        lk.stab[GURT_LINKS].winkel = s[GURT_LINKS].winkel;
        lk.stab[GURT_RECHTS].winkel = 180.0 - s[GURT_LINKS].winkel;
    } else {
        lk.stab[GURT_LINKS].winkel = 0.0;
        lk.stab[GURT_RECHTS].winkel = 180.0;
    }
    lk.stab[STIEL].winkel = s[STIEL].winkel;
    lk.stab[DIAGONALE_LINKS].winkel = s[DIAGONALE_LINKS].winkel;
    lk.stab[DIAGONALE_RECHTS].winkel = 180.0 - s[DIAGONALE_RECHTS].winkel;
}
