#include "verification/geometrie.h"
#include "verification/bggeo.h"

#include "core/message.h"
#include "recordops/stabhelp.h"
#include "materials/lochblech.h"

#include <cfloat>
#include <cmath>

using namespace geo;

namespace {

const KARN07_STAB& S(const KARN07_KNOTEN& k, int i) { return k.stab[i]; }

bool zweiteilig(const KARN07_KNOTEN& k) { return S(k, GURT_LINKS).zweiteilig != 0; }

// The open square that stands for a plate that cannot be built.
QPolygonF offenes_quadrat()
{
    return QPolygonF({QPointF(-1, -1), QPointF(-1, 1), QPointF(1, 1), QPointF(1, -1)});
}

QPolygonF ring(std::initializer_list<QPointF> p) { return QPolygonF(QVector<QPointF>(p)); }

// Equal within Boost.Geometry's relative tolerance.
bool gleich(double a, double b)
{
    return std::fabs(a - b) <= DBL_EPSILON * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// Boundary crossings of a ray from the node point with an outline.
std::vector<QPointF> strahl_schnitt(const QPolygonF& poly, QPointF ende)
{
    return linie_schnitt({QPointF(0, 0), ende}, poly);
}

} // namespace

double laenge_im_blech(const KARN07_KNOTEN& knoten, const KARN07_STAB& stab)
{
    const KARN07_BLECH& b = knoten.blech;
    double L = 0.0;
    if (b.form == 0 || b.form == 2 || b.form == 3) {
        QPolygonF R = polygon_blech_rechteck(knoten, b.einrueck);
        double th = get_stab_winkel(stab) * GRAD_RAD;
        // A continuous chord with the plate shifted right is measured along
        // +x, everything else along the member's own direction (-x side).
        double r = (stab.position == 0 && !stab.zweiteilig && b.dx > 0) ? 99999.0 : -99999.0;
        std::vector<QPointF> p = strahl_schnitt(R, QPointF(r * std::cos(th), 99999.0 * std::sin(th)));
        L = p.empty() ? 0.0 : 1.3 * std::hypot(p[0].x(), p[0].y());
    } else {
        L = 1.3 * stab.l_blech;
    }
    return L <= 3.0 * stab.b ? 3.0 * stab.b : L;
}

QPolygonF polygon_gurt(const KARN07_KNOTEN& knoten, double laenge, double einrueck, bool nach_unten)
{
    const KARN07_STAB& g = S(knoten, GURT_LINKS);
    double L = laenge < 0 ? laenge_im_blech(knoten, g) : laenge;
    double h0 = g.b / 2.0 - einrueck;
    double e = nach_unten ? -999999.0 : -h0;
    QPolygonF p = ring({{0, e}, {-L, e}, {-L, h0}, {L, h0}, {L, e}});
    return korrigiert(p);
}

QPolygonF polygon_gurt_links(const KARN07_KNOTEN& knoten, double laenge, double einrueck,
                             bool nach_unten)
{
    const KARN07_STAB& g = S(knoten, GURT_LINKS);
    double L = laenge < 0 ? laenge_im_blech(knoten, g) : laenge;
    double h0 = g.b / 2.0 - einrueck;
    double e = nach_unten ? -999999.0 : -h0;
    QPolygonF p = ring({{-L, e}, {-L, h0}, {L, h0}, {L, e}, {-L, e}});
    if (g.zweiteilig && g.seite == 0)
        p = gedreht(p, -g.winkel);
    // The left part ends 1 mm right of the node point (or at the end of a
    // chord that lies only on the left), so the two parts overlap.
    double c = 1.0;
    if (g.seite == 1)
        polygon_blech_kontur(knoten, &c, 0, 0);
    QPolygonF cut = ring({{c, -L}, {c, L}, {2 * L, L}, {2 * L, -L}, {c, -L}});
    return letztes_oder(differenz(p, cut), p);
}

QPolygonF polygon_gurt_rechts(const KARN07_KNOTEN& knoten, double laenge, double einrueck,
                              bool nach_unten)
{
    const KARN07_STAB& g = S(knoten, GURT_LINKS);
    double L = laenge < 0 ? laenge_im_blech(knoten, S(knoten, GURT_RECHTS)) : laenge;
    double h0 = g.b / 2.0 - einrueck;
    double e = nach_unten ? -999999.0 : -h0;
    QPolygonF p = ring({{L, e}, {-L, e}, {-L, h0}, {L, h0}, {L, e}});
    if (g.zweiteilig && g.seite == 0)
        p = gedreht(p, g.winkel);
    double c = -1.0;
    if (g.seite == 2)
        polygon_blech_kontur(knoten, &c, 0, 0);
    QPolygonF cut = ring({{c, -L}, {-2 * L, -L}, {-2 * L, L}, {c, L}, {c, -L}});
    return letztes_oder(differenz(p, cut), p);
}

namespace {

// Subtracts the chord from a post or diagonal: the two parts of a kinked
// chord, else the chord outline that the layout gives.
QPolygonF ohne_gurt(const KARN07_KNOTEN& knoten, QPolygonF p, double einrueck)
{
    if (zweiteilig(knoten)) {
        p = letztes_oder(differenz(p, polygon_gurt_links(knoten, -1, einrueck, false)), QPolygonF());
        return letztes_oder(differenz(p, polygon_gurt_rechts(knoten, -1, einrueck, false)), QPolygonF());
    }
    switch (S(knoten, GURT_LINKS).seite) {
    case 1:
        return letztes_oder(differenz(p, polygon_gurt_links(knoten, -1, einrueck, false)), QPolygonF());
    case 2:
        return letztes_oder(differenz(p, polygon_gurt_rechts(knoten, -1, einrueck, false)), QPolygonF());
    case 0:
        return letztes_oder(differenz(p, polygon_gurt(knoten, -1, einrueck, false)), QPolygonF());
    default:
        return p;
    }
}

// Half-plane of the post's far side: the rectangle from xs to xf across
// the whole node, turned into the post's direction.
QPolygonF stiel_halbebene(const KARN07_KNOTEN& knoten, double xs, double xf)
{
    QPolygonF H = ring({{xs, -9999}, {xs, 9999}, {xf, 9999}, {xf, -9999}});
    H = korrigiert(H);
    return gedreht(H, 90.0 - S(knoten, STIEL).winkel);
}

} // namespace

QPolygonF polygon_stiel(const KARN07_KNOTEN& knoten, double laenge, double einrueck)
{
    const KARN07_STAB& s = S(knoten, STIEL);
    double L = laenge < 0 ? laenge_im_blech(knoten, s) : laenge;
    double h = s.b / 2.0 - einrueck;
    QPolygonF p = korrigiert(ring({{0, h}, {0, -h}, {-L, -h}, {-L, h}}));
    p = korrigiert(gedreht(p, -s.winkel));
    if (laenge < 0)
        p = ohne_gurt(knoten, p, 0.0);
    return p;
}

QPolygonF polygon_diagonale_links(const KARN07_KNOTEN& knoten, double laenge, double einrueck)
{
    const KARN07_STAB& s = S(knoten, DIAGONALE_LINKS);
    double L = laenge < 0 ? laenge_im_blech(knoten, s) : laenge;
    double h = s.b / 2.0 - einrueck;
    QPolygonF p = korrigiert(gedreht(ring({{0, h}, {0, -h}, {-L, -h}, {-L, h}}), -s.winkel));
    if (laenge >= 0)
        return p;
    // The left diagonal is cut against the whole continuous chord whatever
    // side it lies on, and keeps the first polygon of that cut.
    if (zweiteilig(knoten))
        p = ohne_gurt(knoten, p, 0.0);
    else
        p = erstes_oder(differenz(p, polygon_gurt(knoten, -1, 0, false)), QPolygonF());
    double a2 = S(knoten, STIEL).winkel, a3 = s.winkel, a4 = S(knoten, DIAGONALE_RECHTS).winkel;
    if (S(knoten, STIEL).vorhanden && a3 * a2 > 0) {
        double b2 = S(knoten, STIEL).b / 2.0;
        QPolygonF H = a2 > 0 ? stiel_halbebene(knoten, -b2, 9999) : stiel_halbebene(knoten, b2, -9999);
        p = letztes_oder(differenz(p, H), QPolygonF());
    } else if (S(knoten, DIAGONALE_RECHTS).vorhanden && a3 * a4 > 0) {
        QPolygonF H = ring({{0, -9999}, {0, 9999}, {9999, 9999}, {9999, -9999}});
        p = erstes_oder(differenz(p, korrigiert(H)), QPolygonF());
    }
    return p;
}

QPolygonF polygon_diagonale_rechts(const KARN07_KNOTEN& knoten, double laenge, double einrueck)
{
    const KARN07_STAB& s = S(knoten, DIAGONALE_RECHTS);
    double L = laenge < 0 ? laenge_im_blech(knoten, s) : laenge;
    double h = s.b / 2.0 - einrueck;
    QPolygonF p = korrigiert(gedreht(ring({{0, h}, {L, h}, {L, -h}, {0, -h}}), s.winkel));
    if (laenge >= 0)
        return p;
    double a2 = S(knoten, STIEL).winkel, a3 = S(knoten, DIAGONALE_LINKS).winkel, a4 = s.winkel;
    // The right diagonal is cut against a chord extended downward and keeps
    // the first polygon of each chord cut.
    if (zweiteilig(knoten)) {
        p = erstes_oder(differenz(p, polygon_gurt_links(knoten, -1, 0, true)), QPolygonF());
        p = erstes_oder(differenz(p, polygon_gurt_rechts(knoten, -1, 0, a4 > 0)), QPolygonF());
    } else {
        p = erstes_oder(differenz(p, polygon_gurt(knoten, -1, 0, a4 > 0)), QPolygonF());
    }
    if (S(knoten, STIEL).vorhanden && a4 * a2 > 0) {
        double b2 = S(knoten, STIEL).b / 2.0;
        QPolygonF H = a2 > 0 ? stiel_halbebene(knoten, b2, -9999) : stiel_halbebene(knoten, -b2, 9999);
        p = letztes_oder(differenz(p, H), p);
    } else if (S(knoten, DIAGONALE_LINKS).vorhanden && a4 * a3 > 0) {
        double Lc = laenge_im_blech(knoten, S(knoten, GURT_LINKS));
        QPolygonF H = korrigiert(ring({{0, -Lc}, {0, Lc}, {-Lc, Lc}, {-Lc, -Lc}}));
        p = erstes_oder(differenz(p, H), p);
    }
    return p;
}

QPolygonF polygon_blech(const KARN07_KNOTEN& knoten, double* end_x, double einrueck, double reduktion)
{
    switch (knoten.blech.form) {
    case 0:
        return polygon_blech_rechteck(knoten, einrueck);
    case 1:
        return polygon_blech_kontur(knoten, end_x, einrueck, reduktion);
    case 2:
        return polygon_blech_rechteck_optimal(knoten, einrueck);
    case 3:
        return polygon_lochblech(knoten, einrueck);
    default:
        return offenes_quadrat();
    }
}

QPolygonF polygon_blech_rechteck(const KARN07_KNOTEN& knoten, double x)
{
    const KARN07_BLECH& b = knoten.blech;
    QPolygonF p = ring({{b.dx - b.b / 2 + x, b.dz - b.h / 2 + x},
                        {b.dx - b.b / 2 + x, b.dz + b.h / 2 - x},
                        {b.dx + b.b / 2 - x, b.dz + b.h / 2 - x},
                        {b.dx + b.b / 2 - x, b.dz - b.h / 2 + x}});
    // The offset turns with the plate: the rotation is about the node point.
    return korrigiert(gedreht(p, b.lochblech_drehwinkel));
}

QPolygonF polygon_lochblech(const KARN07_KNOTEN& knoten, double x)
{
    const KARN07_BLECH& b = knoten.blech;
    QPolygonF p = ring({{x - b.b / 2, x - b.h / 2}, {x - b.b / 2, b.h / 2 - x},
                        {b.b / 2 - x, b.h / 2 - x}, {b.b / 2 - x, x - b.h / 2}});
    // A perforated plate turns about its own centre, then moves.
    p = gedreht(p, b.lochblech_drehwinkel).translated(b.dx, b.dz);
    p = korrigiert(p);
    Lochblech_Katalog().make_loecher(b.lochblech_typ, b.lochblech_drehwinkel, b.h, b.b, b.dx, b.dz);
    return p;
}

QPolygonF polygon_blech_kontur(const KARN07_KNOTEN& knoten_in, double* end_x, double einrueck,
                               double reduktion)
{
    KARN07_KNOTEN knoten = knoten_in; // members read with the shortened lengths
    double L0 = S(knoten, GURT_LINKS).l_blech, L2 = S(knoten, STIEL).l_blech;
    double L3 = S(knoten, DIAGONALE_LINKS).l_blech, L4 = S(knoten, DIAGONALE_RECHTS).l_blech;
    if (reduktion > 0.001) {
        L0 -= reduktion;
        L2 -= reduktion;
        L3 -= reduktion;
        L4 -= reduktion;
    }
    const KARN07_BLECH& b = knoten.blech;
    if (einrueck < 0.0001 && b.mit_einrueck && b.form == 1)
        einrueck = b.einrueck;
    if (end_x)
        einrueck = 0.0;

    const KARN07_STAB& g = S(knoten, GURT_LINKS);
    QPolygonF K;
    if (g.zweiteilig) {
        auto u = vereinigung(polygon_gurt_links(knoten, L0, einrueck, false),
                             polygon_gurt_rechts(knoten, L0, einrueck, false));
        if (u.empty())
            return offenes_quadrat();
        K = u.front();
    } else {
        K = polygon_gurt(knoten, L0, einrueck, false);
    }
    if (S(knoten, DIAGONALE_LINKS).vorhanden)
        K = erstes_oder(vereinigung(K, polygon_diagonale_links(knoten, L3, einrueck)), K);
    if (S(knoten, STIEL).vorhanden)
        K = erstes_oder(vereinigung(K, polygon_stiel(knoten, L2, einrueck)), K);
    if (S(knoten, DIAGONALE_RECHTS).vorhanden)
        K = erstes_oder(vereinigung(K, polygon_diagonale_rechts(knoten, L4, einrueck)), K);

    // End of a one-sided chord: past the post and past where the far
    // diagonal's upper edge meets the chord's upper edge.
    double b0 = g.b;
    if (g.seite == 1) {
        double s = S(knoten, STIEL).vorhanden ? S(knoten, STIEL).b / 2 : 10.0;
        if (S(knoten, DIAGONALE_RECHTS).vorhanden)
            for (const QPointF& q : polygon_diagonale_rechts(knoten, -1, 0))
                if (q.x() > s && b0 / 2 - 1 < q.y() && q.y() < b0 / 2 + 1)
                    s = q.x();
        if (end_x)
            *end_x = std::max(s, L0);
    } else if (g.seite == 2) {
        double s = S(knoten, STIEL).vorhanden ? -S(knoten, STIEL).b / 2 : -10.0;
        if (S(knoten, DIAGONALE_LINKS).vorhanden)
            for (const QPointF& q : polygon_diagonale_links(knoten, -1, 0))
                if (q.x() < s && b0 / 2 - 1 < q.y() && q.y() < b0 / 2 + 1)
                    s = q.x();
        if (end_x)
            *end_x = std::min(s, -L0);
    }

    K = korrigiert(K);
    QPolygonF r;
    for (const QPointF& q : K)
        if (r.isEmpty() || !(gleich(r.back().x(), q.x()) && gleich(r.back().y(), q.y())))
            r.append(q);
    if (r.size() > KONTUR_PUNKTE_MAX) {
        Message_Printf("Fehler! Die Kontur des Knotenblechs hat mehr als %d Punkte.\n",
                       KONTUR_PUNKTE_MAX);
        return QPolygonF();
    }
    return r;
}

namespace {

// Cuts the plate rectangle beyond the line through the point nearest the
// node where a member outline crosses the plate edge, square to the axis.
QPolygonF abschneiden(QPolygonF R, const QPolygonF& D, bool links, double drehung)
{
    std::vector<QPointF> p = rand_schnitt(R, D);
    if (p.empty())
        return R;
    QPointF P = p[0];
    double best = std::hypot(P.x(), P.y());
    for (const QPointF& q : p) {
        double d = std::hypot(q.x(), q.y());
        if (d < best) {
            best = d;
            P = q;
        }
    }
    double s = links ? -10000.0 : 10000.0;
    QPolygonF H = ring({{P.x(), P.y() + 10000}, {P.x() + s, P.y() + 10000}, {P.x() + s, P.y() - 10000},
                        {P.x(), P.y() - 10000}});
    H = gedreht_um(korrigiert(H), drehung, P);
    return erstes_oder(differenz(R, H), R);
}

} // namespace

QPolygonF polygon_blech_rechteck_optimal(const KARN07_KNOTEN& knoten, double x)
{
    QPolygonF R = polygon_blech_rechteck(knoten, x);
    if (S(knoten, DIAGONALE_LINKS).vorhanden)
        R = abschneiden(R, polygon_diagonale_links(knoten, -1, 0), true,
                        -S(knoten, DIAGONALE_LINKS).winkel);
    if (S(knoten, DIAGONALE_RECHTS).vorhanden)
        R = abschneiden(R, polygon_diagonale_rechts(knoten, -1, 0), false,
                        S(knoten, DIAGONALE_RECHTS).winkel);
    const KARN07_STAB& g = S(knoten, GURT_LINKS);
    if (g.winkel < 0 && g.zweiteilig) {
        R = abschneiden(R, polygon_gurt_links(knoten, -1, 0, false), true, -g.winkel);
        R = abschneiden(R, polygon_gurt_rechts(knoten, -1, 0, false), false, g.winkel);
    }
    return korrigiert(R);
}

namespace {

QPolygonF ansicht(const KARN07_KNOTEN& knoten, int k, double abstand)
{
    const KARN07_STAB& s = S(knoten, k);
    double hw = knoten.blech.anschlusstyp == 0 ? (s.t - knoten.blech.t) / 4.0 : s.t / 2.0;
    double hh = s.b / 2.0;
    QPolygonF p = ring({{hw, -hh}, {-hw, -hh}, {-hw, hh}, {hw, hh}});
    p = korrigiert(p.translated(laenge_im_blech(knoten, s) + abstand, 0));
    return gedreht(p, k == DIAGONALE_RECHTS ? s.winkel : 180.0 - s.winkel);
}

} // namespace

QPolygonF polygon_gurt_links_ansicht(const KARN07_KNOTEN& k, double a) { return ansicht(k, 0, a); }
QPolygonF polygon_gurt_rechts_ansicht(const KARN07_KNOTEN& k, double a) { return ansicht(k, 1, a); }
QPolygonF polygon_stiel_ansicht(const KARN07_KNOTEN& k, double a) { return ansicht(k, 2, a); }
QPolygonF polygon_diagonale_links_ansicht(const KARN07_KNOTEN& k, double a) { return ansicht(k, 3, a); }
QPolygonF polygon_diagonale_rechts_ansicht(const KARN07_KNOTEN& k, double a) { return ansicht(k, 4, a); }

bool point_in_polygon_or_empty(const QPointF& punkt, const QPolygonF& polygon)
{
    return polygon.size() < 1 || innerhalb(punkt, polygon);
}
