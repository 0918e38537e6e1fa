#include "connection/vmregeln.h"

#include "annex/nad.h"

#include <algorithm>
#include <cmath>

VM_MELDUNGEN vm_meldungen;

void vm_meldung_anhaengen(int liste, int code)
{
    if (liste == 2) {
        if (vm_meldungen.anzahl2 >= 0 && vm_meldungen.anzahl2 < VM_MELDUNGEN_MAX)
            vm_meldungen.liste2[vm_meldungen.anzahl2++] = code;
    } else {
        if (vm_meldungen.anzahl1 >= 0 && vm_meldungen.anzahl1 < VM_MELDUNGEN_MAX)
            vm_meldungen.liste1[vm_meldungen.anzahl1++] = code;
    }
}

void vm_meldungen_zuruecksetzen()
{
    vm_meldungen.anzahl1 = 0;
    vm_meldungen.anzahl2 = 0;
}

namespace {
// The value of pi with which the angles of the callers are formed.
constexpr double PI = 3.14159265359;

// The six minimum distances as multiples of d or in mm.
struct ABSTAENDE {
    double a1 = 0, a2 = 0, a3t = 0, a3c = 0, a4t = 0, a4c = 0;

    void mal(double f)
    {
        a1 *= f;
        a2 *= f;
        a3t *= f;
        a3c *= f;
        a4t *= f;
        a4c *= f;
    }
    void max_mit(const ABSTAENDE& o)
    {
        a1 = std::max(a1, o.a1);
        a2 = std::max(a2, o.a2);
        a3t = std::max(a3t, o.a3t);
        a3c = std::max(a3c, o.a3c);
        a4t = std::max(a4t, o.a4t);
        a4c = std::max(a4c, o.a4c);
    }
};

// The force-to-grain angle: alpha folded into 0 to 90 degrees (the spacing
// formulas take |cos alpha| and sin alpha of it) and theta, the direction
// in 0 to 360 degrees that tells the loaded from the unloaded end and edge.
struct WINKEL {
    double alpha = 0; // radians, 0 to pi/2
    double theta = 0; // degrees, 0 to 360
    double c = 1;     // |cos alpha|
    double s = 0;     // sin alpha
};

WINKEL winkel_aus(double winkel)
{
    WINKEL w;
    // An angle that is no finite number counts as along the grain.
    if (!std::isfinite(winkel))
        winkel = 0.0;
    w.alpha = std::asin(std::min(1.0, std::fabs(std::sin(winkel))));
    w.c = std::cos(w.alpha);
    w.s = std::sin(w.alpha);
    // Directions are periodic: -120 degrees is the unloaded end just as 240
    // degrees is.
    double theta = std::fmod(winkel * 180.0 / PI, 360.0);
    if (theta < 0.0)
        theta += 360.0;
    w.theta = theta;
    return w;
}

// a3,c of a bolt (EN 1995-1-1 Table 8.4): 4 d where the unloaded end lies
// within 30 degrees of the grain, (1 + 6 sin alpha) d, at least 4 d, where
// the force runs across it. The ranges below 90 degrees mirror those of the
// unloaded end (90 to 270 degrees) about the grain.
double bolzen_a3c(const WINKEL& w, double d)
{
    double t = w.theta;
    bool quer = (t > 30.0 && t < 150.0) || (t >= 210.0 && t < 270.0);
    return quer ? std::max((1.0 + 6.0 * w.s) * d, 4.0 * d) : 4.0 * d;
}

// a4,t of bolts and dowels: the signed sine of theta, so 3 d on the
// unloaded side (180 to 360 degrees).
double bolzen_a4t(const WINKEL& w, double d)
{
    return std::max((2.0 + 2.0 * std::sin(w.theta * PI / 180.0)) * d, 3.0 * d);
}

ABSTAENDE bolzen(const WINKEL& w, double d, bool annex)
{
    ABSTAENDE a;
    if (annex) {
        a.a1 = (4.0 + w.c) * d;
        a.a2 = 4.0 * d;
        a.a3t = std::max(7.0 * d, 80.0);
        a.a3c = bolzen_a3c(w, d);
        a.a4t = bolzen_a4t(w, d);
        a.a4c = 3.0 * d;
    } else {
        a.a1 = std::max((3.0 + 2.0 * w.c) * d, 4.0 * d);
        a.a2 = 4.0 * d;
        a.a3t = std::max(7.0 * d, 80.0);
        a.a3c = 7.0 * w.s > 3.0 ? 7.0 * d * w.s : 4.0 * d;
        a.a4t = 3.0 * d;
        a.a4c = 3.0 * d;
    }
    return a;
}

ABSTAENDE stabduebel(const WINKEL& w, double d, bool annex)
{
    ABSTAENDE a;
    a.a1 = (3.0 + 2.0 * w.c) * d;
    a.a2 = 3.0 * d;
    a.a3t = std::max(7.0 * d, 80.0);
    if (annex) {
        // Angles below 90 degrees are mirrored onto the unloaded end,
        // negative ones too: theta comes folded into 0 to 360 degrees, so a
        // force at -45 degrees arrives as 315 and goes back to -45 first.
        double t = w.theta;
        if (t >= 270.0)
            t -= 360.0;
        if (t < 90.0)
            t += 180.0;
        if ((t >= 90.0 && t < 150.0) || (t >= 210.0 && t < 270.0))
            a.a3c = a.a3t * w.s;
        else // 150 to 210 degrees, straight behind the end
            a.a3c = std::max(3.5 * d, 40.0);
        a.a4t = bolzen_a4t(w, d);
        a.a4c = 3.0 * d;
    } else {
        a.a3c = std::max(7.0 * d * w.s, 3.0 * d);
        a.a4t = 3.0 * d;
        a.a4c = 3.0 * d;
    }
    return a;
}

// Bolts and dowels in Kerto-S (10) and Kerto-Q (11), both modes.
ABSTAENDE stift_lvl(const WINKEL& w, double d, int art, bool bolzen_familie)
{
    ABSTAENDE a;
    a.a4t = bolzen_a4t(w, d);
    a.a4c = 3.0 * d;
    if (art == 10) {
        a.a1 = (4.0 + 3.0 * w.c) * d;
        a.a2 = 4.0 * d;
        a.a3t = std::max(7.0 * d, 105.0);
        if (bolzen_familie) {
            a.a3c = bolzen_a3c(w, d);
        } else {
            double t = w.theta;
            bool quer = (t > 30.0 && t < 150.0) || (t >= 210.0 && t < 270.0);
            a.a3c = quer ? a.a3t * w.s : 3.0 * d;
        }
    } else if (bolzen_familie) {
        a.a1 = 4.0 * d;
        a.a2 = 4.0 * d;
        a.a3t = std::max(4.0 * d, 60.0);
        a.a3c = 4.0 * d;
    } else {
        a.a1 = (3.0 + w.c) * d;
        a.a2 = 3.0 * d;
        a.a3t = std::max(4.0 * d, 60.0);
        a.a3c = (3.0 + w.s) * d;
    }
    return a;
}

// Nails and everything designed as nails (EN 1995-1-1 Table 8.2, DIN 1052
// Table 10), with the corrections for panels, steel plates and LVL.
ABSTAENDE naegel(const WINKEL& w, double d, int vorgebohrt, int mindestdicke_t, int art,
                 double rho_k, bool annex, bool nad)
{
    const double c = w.c;
    const double s = w.s;
    const bool dick = d >= 5.0;
    const bool schwer = rho_k > 420.0;
    // Kerto-S takes the values of nails in undrilled holes even when the
    // holes are drilled.
    if (art == 10)
        vorgebohrt = 0;
    ABSTAENDE a;
    if (art == 11) {
        // Kerto-Q, in both modes and drilled or not.
        a.a1 = 5.0 + 2.0 * c;
        a.a2 = 5.0;
        a.a3t = 4.0 + 3.0 * c;
        a.a3c = 5.0;
        a.a4t = 3.0 + 4.0 * s;
        a.a4c = 3.0;
        a.mal(d);
        return a;
    }
    if (vorgebohrt) {
        a.a1 = annex ? 4.0 + c : 3.0 + 2.0 * c;
        a.a2 = annex ? 3.0 + s : 3.0;
        a.a3t = 7.0 + 5.0 * c;
        a.a3c = 7.0;
        a.a4t = dick ? 3.0 + 4.0 * s : 3.0 + 2.0 * s;
        a.a4c = 3.0;
    } else if (!schwer) {
        a.a1 = dick ? 5.0 + 7.0 * c : 5.0 + 5.0 * c;
        a.a2 = 5.0;
        // DIN 1052 allows thin nails closer to the end.
        bool din_duenn = !annex && !dick;
        a.a3t = din_duenn ? 7.0 + 5.0 * c : 10.0 + 5.0 * c;
        a.a3c = din_duenn ? 7.0 : 10.0;
        a.a4t = dick ? 5.0 + 5.0 * s : 5.0 + 2.0 * s;
        a.a4c = 5.0;
    } else {
        a.a1 = 7.0 + 8.0 * c;
        a.a2 = 7.0;
        a.a3t = 15.0 + 5.0 * c;
        a.a3c = 15.0;
        a.a4t = dick ? 7.0 + 5.0 * s : 7.0 + 2.0 * s;
        a.a4c = 7.0;
    }
    a.mal(d);

    if (!vorgebohrt && mindestdicke_t) {
        // The thinner members of the 7 d splitting rule need the larger
        // edge distances across the grain.
        a.a4t = a.a4c = (schwer ? 14.0 : 10.0) * d;
    }
    if (annex && !vorgebohrt && schwer && art == 5)
        a.a1 = 10.0 * d;
    if (annex && nad && !vorgebohrt && schwer && (art == 4 || art == 7))
        a.a4c = 3.0 * d;
    if (annex) {
        // EN 1995-1-1 8.3.1.3(1) and 8.3.1.4(1): spacings in panel-to-timber
        // and steel-to-timber joints.
        if (mat_is_holzwerkstoff(art) && art != 10 && art != 11) {
            a.a1 *= 0.85;
            a.a2 *= 0.85;
        } else if (mat_is_metallblech(art)) {
            a.a1 *= 0.7;
            a.a2 *= 0.7;
        }
    } else if (!vorgebohrt && mat_is_metallblech(art)) {
        a.a1 = std::max(0.5 * a.a1, 5.0 * d);
    }
    return a;
}

ABSTAENDE klammern(const WINKEL& w, double d, double klammer_winkel, int art, bool annex)
{
    const double c = w.c;
    const double s = w.s;
    ABSTAENDE a;
    // Staples whose crown lies at 30 degrees or more to the grain split the
    // timber less.
    a.a1 = klammer_winkel >= 30.0 ? 10.0 + 5.0 * c : 15.0 + 5.0 * c;
    if (annex) {
        a.a2 = 15.0;
        a.a3t = 15.0 + 5.0 * c;
        a.a3c = 15.0;
        a.a4t = 15.0 + 5.0 * s;
        a.a4c = 10.0;
        a.mal(d);
        if (mat_is_holzwerkstoff(art) && art != 10 && art != 11) {
            a.a1 *= 0.85;
            a.a2 *= 0.85;
        }
    } else {
        double sk = std::sin(klammer_winkel * PI / 180.0);
        a.a2 = klammer_winkel < 30.0 ? 10.0 : 5.0 + 10.0 * sk;
        a.a3t = 15.0 + 5.0 * c;
        a.a3c = 15.0;
        a.a4t = 10.0 + 5.0 * s;
        a.a4c = 5.0 + 5.0 * sk;
        a.mal(d);
    }
    return a;
}

ABSTAENDE duebel_bb(const WINKEL& w, int typ, double dc)
{
    const double c = w.c;
    const double s = w.s;
    // 1.2 d_c near the grain: within 30 degrees of it at the loaded side,
    // and straight behind the unloaded end, 150 to 210 degrees (EN 1995-1-1
    // Tables 8.7 and 8.8); the force across the end takes the sine formula.
    const double t = w.theta;
    bool quer = t > 30.0 && !(t >= 150.0 && t < 210.0);
    ABSTAENDE a;
    if (typ == 26 || typ == 27 || typ == 32) {
        // Toothed plates need 2 d_c to the loaded end (EN 1995-1-1 Table
        // 8.8); 1.5 d_c would leave the end too short.
        a.a1 = 1.2 + 0.3 * c;
        a.a2 = 1.2;
        a.a3t = 2.0;
        a.a3c = quer ? 0.9 + 0.6 * s : 1.2;
    } else {
        a.a1 = 1.2 + 0.8 * c;
        a.a2 = 1.2;
        a.a3t = 2.0;
        a.a3c = quer ? 0.4 + 1.6 * s : 1.2;
    }
    a.a4t = 0.6 + 0.2 * s;
    a.a4c = 0.6;
    a.mal(dc);
    return a;
}

void schreibe(const ABSTAENDE& a, double* a1, double* a2, double* a3t, double* a3c,
              double* a4t, double* a4c)
{
    if (a1)
        *a1 = a.a1;
    if (a2)
        *a2 = a.a2;
    if (a3t)
        *a3t = a.a3t;
    if (a3c)
        *a3c = a.a3c;
    if (a4t)
        *a4t = a.a4t;
    if (a4c)
        *a4c = a.a4c;
}
}

int cal_vm_mindestabstaende(int typ, int vorgebohrt, int passbolzen, int douglasie,
                            int mindestdicke_t, int art, double rho_k, double d,
                            double d_bolzen, double winkel, double klammer_winkel, double,
                            double, double* a1, double* a2, double* a3t, double* a3c,
                            double* a4t, double* a4c)
{
    const bool annex = ec5_params != nullptr;
    const bool nad = annex && ec5_params->na_deutschland;
    const WINKEL w = winkel_aus(winkel);
    ABSTAENDE a;
    int tabelle = 0;

    // Thick wood screws are designed as bolts, fitted ones as dowels.
    int familie = typ;
    if (typ >= 2 && typ <= 10 && d > 6.01)
        familie = passbolzen ? 29 : 30;

    if (familie == 30 || familie == 29) {
        bool bolzen_familie = familie == 30;
        if (art == 10 || art == 11) {
            a = stift_lvl(w, d, art, bolzen_familie);
            // Bolts and dowels in Kerto are listed with the bolt table.
            tabelle = annex ? 4 : 9;
        } else if (bolzen_familie) {
            a = bolzen(w, d, annex);
            tabelle = annex ? 4 : 9;
        } else {
            a = stabduebel(w, d, annex);
            tabelle = annex ? 5 : 8;
        }
    } else if ((typ >= 2 && typ <= 15) || typ == 43) {
        // Screws of up to 6 mm: the nail values of drilled holes.
        a = naegel(w, d, 1, mindestdicke_t, art, rho_k, annex, nad);
        tabelle = annex ? 2 : 10;
    } else if (typ == 0 || vm_is_sondernagel(typ) || typ == 44) {
        double dw = d;
        // The Simpson CSA screw of 5 mm takes the spacings of its 4 mm shank.
        if (typ == 46 && d > 4.1 && d < 5.1)
            dw = 4.0;
        a = naegel(w, dw, vorgebohrt, mindestdicke_t, art, rho_k, annex, nad);
        if ((typ == 44 || typ == 46) && !vorgebohrt) {
            if (dw >= 8.0)
                a.a3t = a.a3c = 15.0 * dw;
            if (douglasie) {
                // Douglas fir splits more easily: 50 % more along the grain.
                a.a1 *= 1.5;
                a.a3t *= 1.5;
                a.a3c *= 1.5;
            }
        }
        tabelle = annex ? 2 : 10;
    } else if (typ == 1) {
        a = klammern(w, d, klammer_winkel, art, annex);
        tabelle = annex ? 3 : 13;
    } else if (vm_is_duebel_bb(typ)) {
        a = duebel_bb(w, typ, d);
        // The connector's bolt needs its own distances in solid timber.
        a.max_mit(bolzen(w, d_bolzen, annex));
        if (typ == 25 || typ == 31)
            tabelle = annex ? 7 : 18;
        else if (typ == 28 || typ == 33)
            tabelle = annex ? 9 : 21;
        else
            tabelle = annex ? 8 : 20;
    } else {
        return 0;
    }
    schreibe(a, a1, a2, a3t, a3c, a4t, a4c);
    return tabelle;
}

namespace {
int spax_abstaende(const SCHRAUBE_PRODUKT& p, int vorgebohrt, int art, double winkel,
                   bool spitze_ok, bool lang, double* a1, double* a2, double* a3t,
                   double* a3c, double* a4t, double* a4c)
{
    if (vorgebohrt || !mat_is_vollholz_oder_bsh(art) || !spitze_ok)
        return 0;
    const WINKEL w = winkel_aus(winkel);
    ABSTAENDE a;
    a.a1 = 5.0;
    a.a2 = lang ? 3.0 + w.s : 2.5;
    a.a3t = 12.0;
    a.a3c = lang ? 12.0 : 5.0;
    a.a4t = p.d < 4.01 ? 3.0 + 2.0 * w.s : 3.0 + 4.0 * w.s;
    a.a4c = 3.0;
    a.mal(p.d);
    schreibe(a, a1, a2, a3t, a3c, a4t, a4c);
    return 1;
}
}

int cal_vm_abstaende_spax(SCHRAUBE_PRODUKT p, int vorgebohrt, int art, double winkel,
                          double* a1, double* a2, double* a3t, double* a3c, double* a4t,
                          double* a4c)
{
    return spax_abstaende(p, vorgebohrt, art, winkel, p.spitze == 1 || p.spitze == 2, true,
                          a1, a2, a3t, a3c, a4t, a4c);
}

int cal_vm_abstaende_spax_spitze(SCHRAUBE_PRODUKT p, int vorgebohrt, int art, double winkel,
                                 double* a1, double* a2, double* a3t, double* a3c,
                                 double* a4t, double* a4c)
{
    return spax_abstaende(p, vorgebohrt, art, winkel, p.spitze == 2 || p.spitze == 3, false,
                          a1, a2, a3t, a3c, a4t, a4c);
}

namespace {
double loch(double d, int passbolzen)
{
    return passbolzen ? d : d + 1.0;
}
}

void cal_blech_mindestabstaende(double d, int passbolzen, double* p1, double* e1, double* e2,
                                double* p2)
{
    // EN 1993-1-8 Table 3.3, minimum spacings and end and edge distances.
    const double d0 = loch(d, passbolzen);
    if (p1)
        *p1 = 2.2 * d0;
    if (e1)
        *e1 = 1.2 * d0;
    if (e2)
        *e2 = 1.2 * d0;
    if (p2)
        *p2 = 2.4 * d0;
}

double cal_blech_alpha_d(double d, int passbolzen)
{
    double p1 = 0, e1 = 0;
    cal_blech_mindestabstaende(d, passbolzen, &p1, &e1, nullptr, nullptr);
    const double d0 = loch(d, passbolzen);
    // EN 1993-1-8 Table 3.4: inner bolts p1/(3 d0) - 1/4, end bolts e1/(3 d0).
    return std::min(p1 / (3.0 * d0) - 0.25, e1 / (3.0 * d0));
}

double cal_blech_k1(double d, int passbolzen)
{
    double e2 = 0, p2 = 0;
    cal_blech_mindestabstaende(d, passbolzen, nullptr, nullptr, &e2, &p2);
    const double d0 = loch(d, passbolzen);
    return std::min({2.8 * e2 / d0 - 1.7, 1.4 * p2 / d0 - 1.7, 2.5});
}

double cal_blech_lochleibung_faktor(double d, int passbolzen, double f, double* k1,
                                    double* alpha_d)
{
    const double k = cal_blech_k1(d, passbolzen);
    const double a = cal_blech_alpha_d(d, passbolzen);
    if (k1)
        *k1 = k;
    if (alpha_d)
        *alpha_d = a;
    return f * k * a;
}

double cal_blech_lochleibung(double d, double f, int passbolzen, double t, double* k1,
                             double* alpha_d)
{
    return cal_blech_lochleibung_faktor(d, passbolzen, f, k1, alpha_d) * d * t;
}

int check_vm_eindringung(int schnitte, double d, double l, double winkel, double t1,
                         double t2, double* l_ef, int* schnitte_ef)
{
    const double lx = l * std::sin(winkel * PI / 180.0);
    // The German annex keeps the DIN limit of 4 d for a shear plane to count;
    // the plain Eurocode counts every penetration of d or more.
    const double s_min = ec5_params && !ec5_params->na_deutschland ? d : 4.0 * d;
    int result;
    double ef;
    int n_ef;

    if (t1 >= lx) {
        result = 0;
        ef = lx;
        n_ef = 0;
        vm_meldung_anhaengen(2, 84);
    } else {
        const double p = lx - t1;
        if (p <= t2) {
            // The point ends in member 2.
            if (2.0 * lx > t1 + t2) {
                result = schnitte == 1 ? 1 : 2;
                vm_meldung_anhaengen(1, 86);
                if (p < 4.0 * d)
                    vm_meldung_anhaengen(1, 8);
            } else {
                result = p == t2 ? 1 : 2;
                vm_meldung_anhaengen(1, 85);
                if (p >= s_min && p < 4.0 * d)
                    vm_meldung_anhaengen(1, 8);
            }
            ef = p;
            n_ef = p >= s_min ? 1 : 0;
        } else {
            // The fastener leaves member 2.
            const double q = p - t2;
            if (schnitte == 1) {
                result = 4;
                ef = t2;
                n_ef = t2 >= s_min ? 1 : 0;
                if (t2 >= s_min && t2 < 4.0 * d)
                    vm_meldung_anhaengen(1, 8);
            } else if (schnitte == 2 && q <= t1) {
                result = 3;
                vm_meldung_anhaengen(1, 87);
                if (q < 4.0 * d)
                    vm_meldung_anhaengen(1, 8);
                ef = q;
                n_ef = q >= s_min ? 2 : 1;
            } else if (schnitte == 2) {
                result = 4;
                vm_meldung_anhaengen(2, 88);
                ef = t1;
                n_ef = t1 >= s_min ? 2 : 1;
            } else {
                if (l_ef)
                    *l_ef = p;
                if (schnitte_ef)
                    *schnitte_ef = 0;
                return 0;
            }
        }
    }
    // EN 1995-1-1 8.3.1.2(1): the point-side penetration should be 8 d.
    if (ec5_params && ef < 8.0 * d)
        vm_meldung_anhaengen(1, 137);
    if (l_ef)
        *l_ef = ef;
    if (schnitte_ef)
        *schnitte_ef = n_ef;
    return result;
}
