#include "report/bericht_ansicht.h"
#include "report/bericht.h"
#include "report/bericht_fem.h"

#include "connection/vmregeln.h"
#include "core/message.h"
#include "recordops/stabhelp.h"
#include "core/startup.h"
#include "core/ttool.h"
#include "materials/lochblech.h"
#include "outputlist/iulxplot.h"
#include "outputlist/iulxwrt.h"
#include "platform/numformat.h"
#include "platform/ulxlayout.h"
#include "verification/geometrie.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <vector>

const double ansicht_massstab_reihe[ANSICHT_MASSSTAEBE] = {
    1, 2, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90, 100, 125, 150, 175, 200,
    250, 500, 750, 1000, 2000, 2500, 5000, 10000};

namespace {

constexpr double kGrad = 3.14159265358979323846 / 180.0;

// Fill colours of the drawings.
struct RGB {
    int r, g, b;
};
constexpr RGB kHolz = {248, 195, 62};
constexpr RGB kStahl = {20, 180, 240};
constexpr RGB kAluminium = {100, 180, 240};
constexpr RGB kHolzwerkstoff = {216, 168, 110};
constexpr RGB kStift = {47, 80, 132};       // staples, nails, screws
constexpr RGB kBolzen = {109, 158, 237};     // dowels, bolts and their washers
constexpr RGB kBolzenSchaft = {29, 53, 91};
constexpr RGB kWeiss = {255, 255, 255};
constexpr RGB kAchsen = {0, 100, 20};

void Fuellung(const RGB& c)
{
    Grafic_Set_Fill_RGB(c.r, c.g, c.b);
}

void Linie_Schwarz()
{
    Grafic_Set_Line_RGB(0, 0, 0);
}

// A pen of the drawing: the list record and the pen of the plot entities.
void Stift(int n)
{
    Grafic_Write_Pen(n);
    Plot_Set_Pen_Index(n);
}

// Raw record " 6 <value>" of the list graphic (line width of the viewer).
void Strichstaerke(double wert)
{
    List_Printf(ulx_grafic_file, " 6 %lf\n", wert);
}

// One outline as filled polygon and closed polyline; an outline that does
// not fit the working arrays is left out (the copy says so).
void Flaeche_Zeichnen(const QPolygonF& umriss, int max, const char* was)
{
    double x[ANSICHT_UMRISS_PUNKTE_MAX];
    double y[ANSICHT_UMRISS_PUNKTE_MAX];
    const int n = Ansicht_Umriss_Kopieren(umriss, std::min(max, ANSICHT_UMRISS_PUNKTE_MAX), x, y, was);
    if (n < 2)
        return;
    Plot_Filled_Polygon_Opt(n, x, y);
    Plot_Polyline(n, x, y);
}

void Kreis(double x, double y, double d)
{
    Plot_Arc(x, y, d, 0.0, 360.0);
}

// The chord outlines of a view by the chord mode: a chord in two parts
// gives both halves; otherwise the continuous chord or the one-sided half.
std::vector<QPolygonF> Gurt_Umrisse(const KARN07_KNOTEN& k)
{
    const KARN07_STAB& g = k.stab[GURT_LINKS];
    if (g.zweiteilig)
        return {polygon_gurt_links(k, -1.0, 0.0, false), polygon_gurt_rechts(k, -1.0, 0.0, false)};
    if (g.seite == 1)
        return {polygon_gurt_links(k, -1.0, 0.0, false)};
    if (g.seite == 2)
        return {polygon_gurt_rechts(k, -1.0, 0.0, false)};
    return {polygon_gurt(k, -1.0, 0.0, false)};
}

// Every member outline of the node views, in drawing order.
std::vector<QPolygonF> Stab_Umrisse(const KARN07_KNOTEN& k)
{
    std::vector<QPolygonF> u = Gurt_Umrisse(k);
    if (k.stab[STIEL].vorhanden)
        u.push_back(polygon_stiel(k, -1.0, 0.0));
    if (k.stab[DIAGONALE_LINKS].vorhanden)
        u.push_back(polygon_diagonale_links(k, -1.0, 0.0));
    if (k.stab[DIAGONALE_RECHTS].vorhanden)
        u.push_back(polygon_diagonale_rechts(k, -1.0, 0.0));
    return u;
}

// One member drawn with its section: member index, outline and the
// section function of that member.
struct STAB_ENDE {
    int k;
    QPolygonF umriss;
    QPolygonF (*ansicht)(const KARN07_KNOTEN&, double);
};

// The members of the view with sections, in the order chord, post, left
// and right diagonal. The right half of a chord in two parts is drawn with
// its own section, so that the room the extent makes for it is used.
std::vector<STAB_ENDE> Stab_Enden(const KARN07_KNOTEN& k)
{
    std::vector<STAB_ENDE> s;
    const KARN07_STAB& g = k.stab[GURT_LINKS];
    if (g.zweiteilig) {
        s.push_back({GURT_LINKS, polygon_gurt_links(k, -1.0, 0.0, false), polygon_gurt_links_ansicht});
        s.push_back({GURT_RECHTS, polygon_gurt_rechts(k, -1.0, 0.0, false), polygon_gurt_rechts_ansicht});
    } else if (g.seite == 1) {
        s.push_back({GURT_LINKS, polygon_gurt_links(k, -1.0, 0.0, false), polygon_gurt_links_ansicht});
    } else if (g.seite == 2) {
        s.push_back({GURT_RECHTS, polygon_gurt_rechts(k, -1.0, 0.0, false), polygon_gurt_rechts_ansicht});
    } else {
        s.push_back({GURT_LINKS, polygon_gurt(k, -1.0, 0.0, false), polygon_gurt_links_ansicht});
    }
    if (k.stab[STIEL].vorhanden)
        s.push_back({STIEL, polygon_stiel(k, -1.0, 0.0), polygon_stiel_ansicht});
    if (k.stab[DIAGONALE_LINKS].vorhanden)
        s.push_back({DIAGONALE_LINKS, polygon_diagonale_links(k, -1.0, 0.0), polygon_diagonale_links_ansicht});
    if (k.stab[DIAGONALE_RECHTS].vorhanden)
        s.push_back({DIAGONALE_RECHTS, polygon_diagonale_rechts(k, -1.0, 0.0), polygon_diagonale_rechts_ansicht});
    return s;
}

// Thickness of the member whose section is drawn (the member the section
// outline is built from).
double Stab_Dicke(const KARN07_KNOTEN& k, const STAB_ENDE& e)
{
    return k.stab[e.k].t;
}

// Shift of the first section beyond the member's end: the whole member
// thickness with the plate outside, half of it with the plate inside.
double Erste_Verschiebung(const KARN07_KNOTEN& k, const STAB_ENDE& e)
{
    const double t = Stab_Dicke(k, e);
    return k.blech.anschlusstyp == 0 ? t / 2.0 : t;
}

struct EXTENT {
    double x_min = 999999999.0;
    double y_min = 999999999.0;
    double x_max = -999999999.0;
    double y_max = -999999999.0;

    void add(const QPolygonF& p)
    {
        for (const QPointF& q : p) {
            x_min = std::fmin(x_min, q.x());
            y_min = std::fmin(y_min, q.y());
            x_max = std::fmax(x_max, q.x());
            y_max = std::fmax(y_max, q.y());
        }
    }
};

double Extent_Abschluss(const EXTENT& e, double* x_min, double* y_min, double* x_max,
                        double* y_max, int links, int rechts, int unten, int oben)
{
    // A view with no outline at all (a refused contour) is drawn about the
    // node point instead of over an extent of absurd size.
    if (e.x_min > e.x_max || e.y_min > e.y_max) {
        EXTENT leer;
        leer.x_min = leer.y_min = leer.x_max = leer.y_max = 0.0;
        return Extent_Abschluss(leer, x_min, y_min, x_max, y_max, links, rechts, unten, oben);
    }
    // The callers pass one margin for all four sides; the area is reduced
    // by the left one, as in every view.
    const double s = Ansicht_Massstab(e.x_min, e.y_min, e.x_max, e.y_max, links);
    *x_min = e.x_min - ANSICHT_RAND_CM * links / s;
    *y_min = e.y_min - ANSICHT_RAND_CM * unten / s;
    *x_max = e.x_max + ANSICHT_RAND_CM * rechts / s;
    *y_max = e.y_max + ANSICHT_RAND_CM * oben / s;
    return s;
}

enum ANSICHT_ART { KNOTEN = 0, KNOTEN_ENDEN = 1, BLECH = 2 };

void Print_Ansicht(FILE* f, KARN07_MODELL& m, ANSICHT_ART art)
{
    if (!f)
        return;
    NUMERIC_C_SCOPE c_zahlen;
    KARN07_KNOTEN& k = m.knoten;
    double x_min, y_min, x_max, y_max, s;
    if (art == KNOTEN)
        s = print_plot_extent_knoten(m, &x_min, &y_min, &x_max, &y_max, 1, 1, 1, 1);
    else if (art == KNOTEN_ENDEN)
        s = print_plot_extent_knoten_enden(m, &x_min, &y_min, &x_max, &y_max, 2, 2, 2, 2);
    else
        s = print_plot_extent_blech(m, &x_min, &y_min, &x_max, &y_max, 0, 0, 0, 0);
    const double N = Ansicht_Massstab_Nenner(s);

    ULX_reserveSpaceCM(f, static_cast<float>((y_max - y_min) * s + 1.0));
    if (art == BLECH) {
        List_Write_Heading(f, 2, "Knotenblech");
        ULX_setBookmark(f, 1, "Ansicht Knotenblech");
    } else {
        List_Write_Heading(f, 2, "Knotenpunkt");
        ULX_setBookmark(f, 1, "Ansicht Knoten");
    }

    // The plot file of the plan tool; without it the view goes into the
    // document only.
    char name[ANSICHT_PLOTNAME_CHARS];
    std::snprintf(name, sizeof name, "%s%s", bauteil_id, art == BLECH ? "02.SPF" : "01.SPF");
    errno = 0;
    FILE* pf = std::fopen(name, "w");
    if (!pf)
        Bericht_Plotfehler_Melden(name, errno);
    if (pf) {
        Plot_Open_Grey(pf, x_min, y_max, x_max, y_min, s, 0.0,
                       art == BLECH ? "Ansicht Blech M 1:%2.0lf" : "Ansicht Knoten M 1:%2.0lf", N);
        Plot_Set_Font(2);
        Plot_Set_Linetype(0);
        Plot_Set_Pen_Index(1);
        Plot_Set_Filling(5);
        Plot_Set_Layer(0);
    }

    List_Write_Paragraph(f, "\n \xCE" "bAnsicht Ma\xE1stab 1:%2.0lf\xCE" "r", N);

    Grafic_Open(f, x_min, y_min, x_max, y_max, s, 0.0, nullptr);
    Strichstaerke(0.04);
    Strichstaerke(0.01);
    Linie_Schwarz();

    const bool lochblech = k.blech.form == 3;
    if (art == BLECH) {
        print_plot_blech(m);
        if (lochblech) {
            print_plot_lochblech_loecher(m, kWeiss.r, kWeiss.g, kWeiss.b);
            for (int i = 0; i < ANZAHL_STAEBE; ++i)
                print_plot_vm(m, i);
        } else {
            for (int i = 0; i < ANZAHL_STAEBE; ++i)
                print_plot_lochblech(m, i);
        }
    } else {
        // The plate inside lies under the members; outside it covers them.
        auto staebe = [&] {
            if (art == KNOTEN_ENDEN)
                print_plot_staebe_enden(m, s);
            else
                print_plot_staebe(m);
        };
        auto blech = [&] {
            print_plot_blech(m);
            if (lochblech)
                print_plot_lochblech_loecher(m, kHolz.r, kHolz.g, kHolz.b);
        };
        if (k.blech.anschlusstyp == 0) {
            blech();
            staebe();
        } else {
            staebe();
            blech();
        }
        for (int i = 0; i < ANZAHL_STAEBE; ++i)
            print_plot_vm(m, i);
    }

    Grafic_Set_Line_RGB(kAchsen.r, kAchsen.g, kAchsen.b);
    Fuellung(kWeiss);
    Plot_Axis_Arrow(0.0, art == BLECH ? 2.0 : 1.5, "x", "y", 1.1, 0.0);
    Linie_Schwarz();

    List_Printf(f, " -1\n");
    if (pf) {
        const int fehler = Plot_Close();
        if (fehler)
            Bericht_Plotfehler_Melden(name, fehler);
    }
}

} // namespace

int Ansicht_Umriss_Kopieren(const QPolygonF& umriss, int max, double* x, double* y,
                            const char* was)
{
    int n = umriss.size();
    // The closing point is not needed: the polylines close themselves.
    if (n > 1 && umriss.first() == umriss.last())
        --n;
    if (n > max) {
        Message_Printf("%s hat %d Punkte, f\x81r die Ansicht sind h\x94" "chstens %d m\x94glich.\n"
                       "  -> Die Kontur wird in der Ansicht nicht gezeichnet.",
                       was ? was : "Die Kontur", n, max);
        return -1;
    }
    for (int i = 0; i < n; ++i) {
        x[i] = umriss[i].x();
        y[i] = umriss[i].y();
    }
    return n;
}

double Ansicht_Massstab(double x_min, double y_min, double x_max, double y_max, int rand)
{
    const double b = ANSICHT_BREITE_CM - 2.0 * ANSICHT_RAND_CM * rand;
    const double h = ANSICHT_HOEHE_CM - 2.0 * ANSICHT_RAND_CM * rand;
    // An extent without width or height puts no limit in that direction.
    const double dx = x_max - x_min;
    const double dy = y_max - y_min;
    // The largest ratio of paper to model length that fits: the drawing
    // area is in cm, the model in mm, hence the 10.
    double kandidat = 1e300;
    if (dx > 0.0)
        kandidat = std::fmin(kandidat, 10.0 * b / dx);
    if (dy > 0.0)
        kandidat = std::fmin(kandidat, 10.0 * h / dy);
    // A scale 1:N draws 1 mm of the model as 1/N mm, i.e. 0.1/N cm, on
    // paper, so that the label 1:N is the true scale of the printed view.
    for (double N : ansicht_massstab_reihe)
        if (1.0 / N <= kandidat)
            return 0.1 / N;
    return 0.1 / ansicht_massstab_reihe[ANSICHT_MASSSTAEBE - 1];
}

double Ansicht_Massstab_Nenner(double s)
{
    return s > 0.0 ? std::round(0.1 / s) : 0.0;
}

double print_plot_extent_knoten(KARN07_MODELL& m, double* x_min, double* y_min, double* x_max,
                                double* y_max, int links, int rechts, int unten, int oben)
{
    EXTENT e;
    for (const QPolygonF& p : Stab_Umrisse(m.knoten))
        e.add(p);
    return Extent_Abschluss(e, x_min, y_min, x_max, y_max, links, rechts, unten, oben);
}

double print_plot_extent_knoten_enden(KARN07_MODELL& m, double* x_min, double* y_min,
                                      double* x_max, double* y_max, int links, int rechts,
                                      int unten, int oben)
{
    EXTENT e;
    const KARN07_KNOTEN& k = m.knoten;
    for (const QPolygonF& p : Stab_Umrisse(k))
        e.add(p);
    for (const STAB_ENDE& s : Stab_Enden(k))
        e.add(s.ansicht(k, Erste_Verschiebung(k, s)));
    return Extent_Abschluss(e, x_min, y_min, x_max, y_max, links, rechts, unten, oben);
}

double print_plot_extent_blech(KARN07_MODELL& m, double* x_min, double* y_min, double* x_max,
                               double* y_max, int links, int rechts, int unten, int oben)
{
    EXTENT e;
    e.add(polygon_blech(m.knoten, nullptr, 0.0, 0.0));
    return Extent_Abschluss(e, x_min, y_min, x_max, y_max, links, rechts, unten, oben);
}

void print_plot_blech(KARN07_MODELL& m)
{
    const KARN07_BLECH& b = m.knoten.blech;
    Stift(1);
    if (b.material == 12)
        Fuellung(kStahl);
    else if (b.material == 16)
        Fuellung(kAluminium);
    else if (mat_is_holzwerkstoff(b.material))
        Fuellung(kHolzwerkstoff);
    Flaeche_Zeichnen(polygon_blech(m.knoten, nullptr, 0.0, 0.0), ANSICHT_UMRISS_PUNKTE_MAX,
                     "Die Kontur des Knotenblechs");
}

void print_plot_lochblech_loecher(KARN07_MODELL& m, int r, int g, int b)
{
    const LOCHBLECH_KATALOG& kat = Lochblech_Katalog();
    const int i = kat.find_typ(m.knoten.blech.lochblech_typ);
    if (i < 0)
        return;
    const LOCHBLECH_TYP& typ = kat.typen[static_cast<size_t>(i)];
    Grafic_Set_Fill_RGB(r, g, b);
    Linie_Schwarz();
    for (const LOCHBLECH_LOCH& l : typ.loecher) {
        Plot_Filled_Circle(l.x, l.y, typ.d);
        Kreis(l.x, l.y, typ.d);
    }
}

void print_plot_staebe(KARN07_MODELL& m)
{
    Stift(43);
    Fuellung(kHolz);
    for (const QPolygonF& p : Stab_Umrisse(m.knoten))
        Flaeche_Zeichnen(p, ANSICHT_UMRISS_PUNKTE_MAX, "Der Umriss eines Stabes");
}

void print_plot_staebe_enden(KARN07_MODELL& m, double s)
{
    const KARN07_KNOTEN& k = m.knoten;
    Stift(43);
    Fuellung(kHolz);
    // Dimensions with dots; the mode of the writer is given back after.
    const int modus = Plot_Get_Mode();
    Plot_Set_Mode(8);
    const bool innen = k.blech.anschlusstyp == 0;
    for (const STAB_ENDE& e : Stab_Enden(k)) {
        Flaeche_Zeichnen(e.umriss, ANSICHT_UMRISS_PUNKTE_MAX, "Der Umriss eines Stabes");

        const QPolygonF q1 = e.ansicht(k, Erste_Verschiebung(k, e));
        Flaeche_Zeichnen(q1, ANSICHT_QUERSCHNITT_PUNKTE_MAX, "Der Querschnitt eines Stabes");
        // The dimensions need the four corners of the section.
        if (q1.size() < 4 || q1.size() > ANSICHT_QUERSCHNITT_PUNKTE_MAX)
            continue;
        // Right-hand members are dimensioned on their other side, so that
        // the measures stay outside the drawing.
        const bool rechts = e.k == GURT_RECHTS || e.k == DIAGONALE_RECHTS;
        if (rechts)
            Plot_Offset_Dimension(q1[1].x(), q1[1].y(), q1[0].x(), q1[0].y(), -0.9 / s, 0.1, 0);
        else
            Plot_Offset_Dimension(q1[0].x(), q1[0].y(), q1[1].x(), q1[1].y(), 0.3 / s, 0.1, 0);
        if (!innen) {
            Plot_Offset_Dimension(q1[3].x(), q1[3].y(), q1[0].x(), q1[0].y(), 0.3 / s, 0.1, 0);
            continue;
        }
        // Plate inside: the second part of the member beyond the plate.
        const QPolygonF q2 = e.ansicht(k, Stab_Dicke(k, e) + k.blech.t / 2.0);
        Flaeche_Zeichnen(q2, ANSICHT_QUERSCHNITT_PUNKTE_MAX, "Der Querschnitt eines Stabes");
        if (q2.size() < 4 || q2.size() > ANSICHT_QUERSCHNITT_PUNKTE_MAX)
            continue;
        if (rechts) {
            Plot_Offset_Dimension(q2[1].x(), q2[1].y(), q2[0].x(), q2[0].y(), -0.9 / s, 0.1, 0);
            Plot_Offset_Dimension(q1[0].x(), q1[0].y(), q2[1].x(), q2[1].y(), -0.9 / s, 0.1, 0);
        } else {
            Plot_Offset_Dimension(q2[0].x(), q2[0].y(), q2[1].x(), q2[1].y(), 0.3 / s, 0.1, 0);
            Plot_Offset_Dimension(q2[1].x(), q2[1].y(), q1[0].x(), q1[0].y(), -0.0 / s, 0.1, 0);
        }
        Plot_Offset_Dimension(q2[3].x(), q2[3].y(), q2[0].x(), q2[0].y(), 0.3 / s, 0.1, 0);
    }
    Plot_Set_Mode(modus);
}

void print_plot_vm(KARN07_MODELL& m, int i)
{
    if (i < 0 || i >= ANZAHL_STAEBE)
        return;
    const KARN07_KNOTEN& k = m.knoten;
    const KARN07_STAB& s = k.stab[i];
    if (!s.vorhanden)
        return;
    const VERBINDUNGSMITTEL& v = s.vm;
    const int typ = v.typ;
    const bool zweiseitig = s.nicht_wechselseitig == 1;
    const bool einseitig_blech = k.blech.anschlusstyp == 3;

    if (typ == 1) {
        Stift(2);
        Fuellung(kStift);
        const double c = std::cos(v.winkel_a * kGrad) * v.dk / 2.0;
        const double d = std::sin(v.winkel_a * kGrad) * v.dk / 2.0;
        for (const VM_POSITION& p : s.vm_gruppe.positionen) {
            // A staple driven from the far side is drawn with a finer line.
            const bool schlicht = zweiseitig || einseitig_blech || p.einschlagseite == 1;
            if (!schlicht)
                Strichstaerke(0.012);
            Plot_Line(p.x - c, p.y - d, p.x + c, p.y + d);
            if (!schlicht)
                Strichstaerke(0.02);
        }
    } else if (typ == 25 || typ == 26 || typ == 28 || typ == 31 || typ == 32 || typ == 33 || typ == 27) {
        Fuellung({0, 0, 0});
        const double d = v.d;
        const double h = 1.15 * d / 2.0;
        for (const VM_POSITION& p : s.vm_gruppe.positionen) {
            if (typ == 27) {
                Plot_Centered_Rectangle(p.x, p.y, d, d);
            } else {
                // Quarter sectors mark the size of the connector.
                if (d <= 5.5) {
                    Plot_Filled_Sector(p.x, p.y, d, 0.0, 90.0);
                } else if (d <= 7.0) {
                    Plot_Filled_Sector(p.x, p.y, d, -90.0, -180.0);
                } else if (d <= 8.5) {
                    Plot_Filled_Sector(p.x, p.y, d, 0.0, 90.0);
                    Plot_Filled_Sector(p.x, p.y, d, -180.0, 90.0);
                } else if (d <= 10.0) {
                    Plot_Filled_Sector(p.x, p.y, d, -180.0, 90.0);
                    Plot_Filled_Sector(p.x, p.y, d, -90.0, -180.0);
                }
                Kreis(p.x, p.y, d);
            }
            Plot_Line(p.x - h, p.y, p.x + h, p.y);
            Plot_Line(p.x, p.y - h, p.x, p.y + h);
        }
    } else if (typ == 29 || typ == 30) {
        Stift(2);
        Fuellung(kBolzen);
        for (const VM_POSITION& p : s.vm_gruppe.positionen) {
            if (v.du > 0.0)
                Plot_Filled_Circle(p.x, p.y, v.du);
            Fuellung(kBolzenSchaft);
            Plot_Filled_Circle(p.x, p.y, v.d);
            Fuellung(kBolzen);
        }
    } else if (vm_is_nagel_oder_schraube(typ)) {
        Stift(2);
        Fuellung(kStift);
        for (const VM_POSITION& p : s.vm_gruppe.positionen) {
            // Fasteners driven from the other side show as open circles.
            if (zweiseitig || einseitig_blech || p.einschlagseite != 1)
                Plot_Filled_Circle(p.x, p.y, v.dk);
            else
                Kreis(p.x, p.y, v.dk);
        }
    }
}

void print_plot_lochblech(KARN07_MODELL& m, int i)
{
    if (i < 0 || i >= ANZAHL_STAEBE)
        return;
    const KARN07_STAB& s = m.knoten.stab[i];
    if (!s.vorhanden)
        return;
    const VERBINDUNGSMITTEL& v = s.vm;
    const int typ = v.typ;
    Stift(0);
    Fuellung(kWeiss);
    Linie_Schwarz();
    for (const VM_POSITION& p : s.vm_gruppe.positionen) {
        if (typ == 1) {
            // A staple needs a hole for each of its legs, at the ends of
            // the crown.
            const double c = std::cos(v.winkel_a * kGrad) * v.dk / 2.0;
            const double d = std::sin(v.winkel_a * kGrad) * v.dk / 2.0;
            Plot_Filled_Circle(p.x - c, p.y - d, v.d);
            Kreis(p.x - c, p.y - d, v.d);
            Plot_Filled_Circle(p.x + c, p.y + d, v.d);
            Kreis(p.x + c, p.y + d, v.d);
        } else if (vm_is_duebel_bb(typ)) {
            Plot_Filled_Circle(p.x, p.y, get_vm_durchmesser(s));
        } else if (typ == 29 || typ == 30 || vm_is_nagel_oder_schraube(typ)) {
            Plot_Filled_Circle(p.x, p.y, v.d);
            Kreis(p.x, p.y, v.d);
        }
    }
}

void print_ansicht_knoten(FILE* file, KARN07_MODELL& m)
{
    Print_Ansicht(file, m, KNOTEN);
}

void print_ansicht_knoten_enden(FILE* file, KARN07_MODELL& m)
{
    Print_Ansicht(file, m, KNOTEN_ENDEN);
}

void print_ansicht_blech(FILE* file, KARN07_MODELL& m)
{
    Print_Ansicht(file, m, BLECH);
}
