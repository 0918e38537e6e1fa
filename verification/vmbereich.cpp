// Fastener areas of the members and the hole region of a fastener group.

#include "verification/bggeo.h"
#include "verification/geometrie.h"

#include "core/message.h"
#include "recordops/stabhelp.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_point.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <cmath>

using namespace geo;

namespace {

QPolygonF ring(std::initializer_list<QPointF> p) { return QPolygonF(QVector<QPointF>(p)); }

// Distances of member k's fasteners; quer selects the edge distances for a
// force at 90 degrees to the grain (member under bending).
struct Abstaende {
    double a3t = 0, a4t = 0, a3c = 0, a4c = 0, e = 0, a1 = 0, a2 = 0;
};

Abstaende abstaende(const KARN07_KNOTEN& knoten, int k, int quer)
{
    Abstaende a;
    get_vm_abstaende(knoten, k, quer, &a.a3t, &a.a4t, &a.a3c, &a.a4c, &a.e, &a.a1, &a.a2);
    return a;
}

// End distance: a compressed member has an unloaded end at the node.
double ende(const Abstaende& a, const KARN07_STAB& s) { return s.druckstab ? a.a3c : a.a3t; }

double einrueck_von(const KARN07_KNOTEN& knoten, double einrueck)
{
    return knoten.blech.mit_einrueck && knoten.blech.form == 1 ? einrueck : 0.0;
}

// The band cut with the plate set back by its edge distance; the fallback
// when nothing is left or the area has more points than its capacity.
QPolygonF mit_blech(const KARN07_KNOTEN& knoten, const QPolygonF& band, const QPolygonF& F,
                    double e, double s, bool* ok)
{
    QPolygonF P = polygon_blech(knoten, nullptr, e + s, e);
    std::vector<QPolygonF> r = schnitt(band, P);
    *ok = !r.empty();
    if (r.empty())
        return F;
    if (r.back().size() > VM_BEREICH_PUNKTE_MAX) {
        Message_Printf("Fehler! Der Verbindungsmittelbereich hat mehr als %d Punkte.\n",
                       VM_BEREICH_PUNKTE_MAX);
        *ok = false;
        return F;
    }
    return r.back();
}

// Smallest distance of the area from the node point along the member.
double a3_entlang(const QPolygonF& bereich, QPointF richtung)
{
    std::vector<QPointF> p = linie_schnitt({QPointF(0, 0), 99999.0 * richtung}, bereich);
    if (p.empty())
        return 9999999999.0;
    double best = 1e300;
    for (const QPointF& q : p)
        best = std::min(best, std::hypot(q.x(), q.y()) + 1.5);
    return best;
}

QPointF richtung_links(double winkel)
{
    return QPointF(-std::cos(winkel * GRAD_RAD), std::sin(winkel * GRAD_RAD));
}
QPointF richtung_rechts(double winkel)
{
    return QPointF(std::cos(winkel * GRAD_RAD), std::sin(winkel * GRAD_RAD));
}

// Subtracts the chord enlarged by sc (sc < 0 widens it) from a band; the
// last part of each cut or empty.
QPolygonF ohne_gurt(const KARN07_KNOTEN& knoten, QPolygonF band, double sc, bool alle_seiten)
{
    const KARN07_STAB& g = knoten.stab[GURT_LINKS];
    auto weg = [&](const QPolygonF& gurt) { return letztes_oder(differenz(band, gurt), QPolygonF()); };
    if (g.zweiteilig) {
        band = weg(polygon_gurt_links(knoten, -1, sc, false));
        return weg(polygon_gurt_rechts(knoten, -1, sc, false));
    }
    if (!alle_seiten)
        return weg(polygon_gurt(knoten, -1, sc, false));
    switch (g.seite) {
    case 1:
        return weg(polygon_gurt_links(knoten, -1, sc, false));
    case 2:
        return weg(polygon_gurt_rechts(knoten, -1, sc, false));
    case 0:
        return weg(polygon_gurt(knoten, -1, sc, false));
    default:
        return band;
    }
}

QPolygonF stiel_halbebene(const KARN07_KNOTEN& knoten, double xs, double xf)
{
    QPolygonF H = korrigiert(ring({{xs, -9999}, {xs, 9999}, {xf, 9999}, {xf, -9999}}));
    return gedreht(H, 90.0 - knoten.stab[STIEL].winkel);
}

} // namespace

QPolygonF polygon_vm_gurt(const KARN07_KNOTEN& knoten, double einrueck)
{
    const KARN07_STAB& g = knoten.stab[GURT_LINKS];
    double s = einrueck_von(knoten, einrueck);
    double L10 = 10.0 * laenge_im_blech(knoten, g);
    Abstaende a = abstaende(knoten, 0, g.biegestab);
    // 0.1 mm wider than the edge distance allows, so that a row exactly at
    // the edge distance lies strictly inside.
    double hh = g.b / 2.0 - (a.a4t - 0.1);
    QPolygonF band = korrigiert(ring({{0, -hh}, {-L10, -hh}, {-L10, hh}, {L10, hh}, {L10, -hh}}));
    QPolygonF F = korrigiert(ring({{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}));
    bool ok = false;
    return mit_blech(knoten, band, F, a.e, s, &ok);
}

QPolygonF polygon_vm_gurt_links(const KARN07_KNOTEN& knoten, double* a3_start, double einrueck)
{
    const KARN07_STAB& g = knoten.stab[GURT_LINKS];
    double s = einrueck_von(knoten, einrueck);
    double L10 = 10.0 * laenge_im_blech(knoten, g);
    Abstaende a = abstaende(knoten, 0, g.biegestab);
    double hh = g.b / 2.0 - a.a4t;
    QPolygonF band = ring({{-L10, -hh}, {-L10, hh}, {L10, hh}, {L10, -hh}, {-L10, -hh}});
    QPolygonF F = ring({{-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}});
    if (g.zweiteilig && g.seite == 0) {
        band = gedreht(band, -g.winkel);
        F = gedreht(F, -g.winkel);
    }
    double c = 1.0;
    if (g.seite == 1)
        polygon_blech_kontur(knoten, &c, 0, 0);
    // The end distance is measured along the inclined chord.
    double c2 = c - ende(a, g) / std::cos(g.winkel * GRAD_RAD);
    QPolygonF cut = ring({{c2, -L10}, {c2, L10}, {2 * L10, L10}, {2 * L10, -L10}, {c2, -L10}});
    band = erstes_oder(differenz(band, cut), F);
    bool ok = false;
    QPolygonF r = mit_blech(knoten, band, F, a.e, s, &ok);
    if (ok && a3_start) {
        if (g.seite == 1) {
            std::vector<QPointF> p =
                linie_schnitt({QPointF(0, 0), QPointF(-99999, 0), QPointF(99999, 0)}, r);
            double x = -9999999999.0;
            for (const QPointF& q : p)
                x = std::max(x, q.x() - 0.7);
            *a3_start = x;
        } else {
            *a3_start = a3_entlang(r, richtung_links(g.winkel));
        }
    }
    return r;
}

QPolygonF polygon_vm_gurt_rechts(const KARN07_KNOTEN& knoten, double* a3_start, double einrueck)
{
    const KARN07_STAB& g = knoten.stab[GURT_LINKS];
    double s = einrueck_von(knoten, einrueck);
    double L10 = 10.0 * laenge_im_blech(knoten, knoten.stab[GURT_RECHTS]);
    Abstaende a = abstaende(knoten, 1, g.biegestab);
    double hh = g.b / 2.0 - a.a4t;
    QPolygonF band = ring({{L10, -hh}, {-L10, -hh}, {-L10, hh}, {L10, hh}, {L10, -hh}});
    QPolygonF F = ring({{1, -1}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}});
    if (g.zweiteilig) {
        band = gedreht(band, g.winkel);
        F = gedreht(F, g.winkel);
    }
    double c = -1.0;
    if (g.seite == 2)
        polygon_blech_kontur(knoten, &c, 0, 0);
    double c2 = c + ende(a, g) / std::cos(g.winkel * GRAD_RAD);
    QPolygonF cut = ring({{c2, -L10}, {-2 * L10, -L10}, {-2 * L10, L10}, {c2, L10}, {c2, -L10}});
    band = erstes_oder(differenz(band, cut), F);
    bool ok = false;
    QPolygonF r = mit_blech(knoten, band, F, a.e, s, &ok);
    if (ok && a3_start) {
        if (g.seite == 2) {
            std::vector<QPointF> p =
                linie_schnitt({QPointF(0, 0), QPointF(-99999, 0), QPointF(99999, 0)}, r);
            double x = 9999999999.0;
            for (const QPointF& q : p)
                x = std::min(x, q.x() + 0.7);
            *a3_start = x;
        } else {
            *a3_start = a3_entlang(r, richtung_rechts(g.winkel));
        }
    }
    return r;
}

QPolygonF polygon_vm_stiel(const KARN07_KNOTEN& knoten, double* a3_start, double einrueck)
{
    const KARN07_STAB& st = knoten.stab[STIEL];
    double s = einrueck_von(knoten, einrueck);
    double L10 = 10.0 * laenge_im_blech(knoten, st);
    Abstaende a = abstaende(knoten, 2, st.biegestab);
    double hh = st.b / 2.0 - (st.biegestab ? a.a4t : a.a4c);
    QPolygonF band = gedreht(korrigiert(ring({{0, hh}, {0, -hh}, {-L10, -hh}, {-L10, hh}})), -st.winkel);
    QPolygonF F = gedreht(korrigiert(ring({{0, 1}, {0, -1}, {-1, -1}, {-1, 1}})), -st.winkel);
    // The chord enlarged by end |sin a2| on each side: the area begins at the
    // end distance, measured along the post, from the chord's edge.
    double sc = -ende(a, st) * std::fabs(std::sin(st.winkel * GRAD_RAD));
    band = ohne_gurt(knoten, band, sc, true);
    bool ok = false;
    QPolygonF r = mit_blech(knoten, band, F, a.e, s, &ok);
    if (ok && a3_start)
        *a3_start = a3_entlang(r, richtung_links(st.winkel));
    return r;
}

QPolygonF polygon_vm_diagonale_links(const KARN07_KNOTEN& knoten, double* a3_start, double einrueck)
{
    const KARN07_STAB& d = knoten.stab[DIAGONALE_LINKS];
    const KARN07_STAB& st = knoten.stab[STIEL];
    double s = einrueck_von(knoten, einrueck);
    double L10 = 10.0 * laenge_im_blech(knoten, d);
    Abstaende a = abstaende(knoten, 3, d.biegestab);
    double hh = d.b / 2.0 - (d.biegestab ? a.a4t : a.a4c);
    QPolygonF band = gedreht(korrigiert(ring({{0, hh}, {0, -hh}, {-L10, -hh}, {-L10, hh}})), -d.winkel);
    QPolygonF F = gedreht(korrigiert(ring({{0, 1}, {0, -1}, {-1, -1}, {-1, 1}})), -d.winkel);
    double en = ende(a, d);
    double sc = -en * std::fabs(std::sin(d.winkel * GRAD_RAD));
    band = ohne_gurt(knoten, band, sc, false);
    if (band.isEmpty())
        return F;
    double a2 = st.winkel, a3 = d.winkel, a4 = knoten.stab[DIAGONALE_RECHTS].winkel;
    double ec = en * std::cos(a3 * GRAD_RAD);
    if (st.vorhanden && a3 * a2 > 0) {
        double x = st.b / 2 + ec;
        QPolygonF H = a2 > 0 ? stiel_halbebene(knoten, -x, 9999) : stiel_halbebene(knoten, x, -9999);
        band = letztes_oder(differenz(band, H), QPolygonF());
        if (band.isEmpty())
            return F;
    } else if (knoten.stab[DIAGONALE_RECHTS].vorhanden && a3 * a4 > 0) {
        QPolygonF H = korrigiert(ring({{-ec, -9999}, {-ec, 9999}, {9999, 9999}, {9999, -9999}}));
        band = letztes_oder(differenz(band, H), QPolygonF());
    }
    bool ok = false;
    QPolygonF r = mit_blech(knoten, band, F, a.e, s, &ok);
    if (ok && a3_start)
        *a3_start = a3_entlang(r, richtung_links(d.winkel));
    return r;
}

QPolygonF polygon_vm_diagonale_rechts(const KARN07_KNOTEN& knoten, double* a3_start, double einrueck)
{
    const KARN07_STAB& d = knoten.stab[DIAGONALE_RECHTS];
    const KARN07_STAB& st = knoten.stab[STIEL];
    double s = einrueck_von(knoten, einrueck);
    double L10 = 10.0 * laenge_im_blech(knoten, d);
    Abstaende a = abstaende(knoten, 4, d.biegestab);
    double hh = d.b / 2.0 - (d.biegestab ? a.a4t : a.a4c);
    QPolygonF band = gedreht(korrigiert(ring({{0, hh}, {L10, hh}, {L10, -hh}, {0, -hh}})), d.winkel);
    QPolygonF F = gedreht(korrigiert(ring({{0, 1}, {1, 1}, {1, -1}, {0, -1}})), d.winkel);
    double en = ende(a, d);
    double sc = -en * std::fabs(std::sin(d.winkel * GRAD_RAD));
    band = ohne_gurt(knoten, band, sc, false);
    if (band.isEmpty())
        return F;
    double a2 = st.winkel, a3 = knoten.stab[DIAGONALE_LINKS].winkel, a4 = d.winkel;
    double ec = en * std::cos(a4 * GRAD_RAD);
    if (st.vorhanden && a4 * a2 > 0) {
        double x = st.b / 2 + ec;
        QPolygonF H = a2 > 0 ? stiel_halbebene(knoten, x, -9999) : stiel_halbebene(knoten, -x, 9999);
        band = letztes_oder(differenz(band, H), QPolygonF());
        if (band.isEmpty())
            return F;
    } else if (knoten.stab[DIAGONALE_LINKS].vorhanden && a4 * a3 > 0) {
        QPolygonF H = korrigiert(ring({{-9999, -9999}, {-9999, 9999}, {ec, 9999}, {ec, -9999}}));
        band = letztes_oder(differenz(band, H), QPolygonF());
    }
    bool ok = false;
    QPolygonF r = mit_blech(knoten, band, F, a.e, s, &ok);
    if (ok && a3_start)
        *a3_start = a3_entlang(r, richtung_rechts(d.winkel));
    return r;
}

QPolygonF polygon_vm_stab(const KARN07_KNOTEN& knoten, const KARN07_STAB& stab)
{
    double s = knoten.blech.einrueck;
    const KARN07_STAB& g = knoten.stab[GURT_LINKS];
    switch (stab.position) {
    case 0:
        if (g.zweiteilig)
            return polygon_vm_gurt_links(knoten, nullptr, s);
        if (g.seite == 0 || g.seite == 1)
            return polygon_vm_gurt(knoten, s);
        return QPolygonF(); // a chord only on the right carries its fasteners on member 1
    case 1:
        return polygon_vm_gurt_rechts(knoten, nullptr, s);
    case 2:
        return polygon_vm_stiel(knoten, nullptr, s);
    case 3:
        return polygon_vm_diagonale_links(knoten, nullptr, s);
    case 4:
        return polygon_vm_diagonale_rechts(knoten, nullptr, s);
    default:
        return QPolygonF();
    }
}

QPolygonF buffer_vm_gruppe(VM_GRUPPE& gruppe, int modus, double d, double limit)
{
    namespace bg = boost::geometry;
    using BPunkt = bg::model::d2::point_xy<double>;
    using BPoly = bg::model::polygon<BPunkt>;
    const int anzahl = int(gruppe.positionen.size());
    const int g2 = gruppe.index_gruppe2;
    int von = 0, bis = 0; // selected positions [von, bis)
    if (modus == -1 || g2 == -1) {
        bis = anzahl;
    } else if (modus == 0) {
        bis = g2 < 1 ? 0 : std::min(g2, anzahl);
    } else if (modus == 1) {
        von = g2;
        bis = g2 >= anzahl ? g2 : anzahl;
    }

    // Each fastener becomes the square of half-side 2d about it; the region
    // is the convex hull of all square corners, which is the hull of the
    // union of the squares.
    bg::model::multi_point<BPunkt> ecken;
    for (int i = von; i < bis; ++i) {
        const VM_POSITION& p = gruppe.positionen[size_t(i)];
        double h = 2.0 * d;
        for (double sx : {-h, h})
            for (double sy : {-h, h})
                bg::append(ecken, BPunkt(p.x + sx, p.y + sy));
    }
    QPolygonF region;
    if (!ecken.empty()) {
        BPoly hull;
        bg::convex_hull(ecken, hull);
        for (const BPunkt& q : hull.outer())
            region.append(QPointF(q.x(), q.y()));
    }
    gruppe.flaeche_lochbereich = flaeche(region);

    double faktor = 1.0;
    if (limit > d) {
        int n = -1;
        if (modus == -1 || g2 == -1)
            n = anzahl;
        else if (modus == 0)
            n = g2;
        else if (modus == 1)
            n = anzahl - g2;
        if (n >= 0)
            gruppe.flaeche_loecher = n * M_PI * d * d / 4.0;
        double A = gruppe.flaeche_lochbereich, H = gruppe.flaeche_loecher;
        if (A - H > 0.001 && H > 0)
            faktor = A / (A - H);
    } else {
        gruppe.flaeche_loecher = 0.0;
    }
    gruppe.erhoehungsfaktor = faktor;
    return region;
}
