#include "views/blech_fem.h"

#include "resources/resources.h"
#include "verification/femlauf.h"
#include "views/blech_fem_intern.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

const QColor NETZ_FLAECHE(210, 250, 210);
const QColor NETZ_KANTE(50, 150, 50);
const QColor VERFORMUNG_FLAECHE(221, 235, 221);
const QColor VERFORMUNG_UNVERFORMT(195, 208, 195);
constexpr double NETZ_STIFT = 0.5;
constexpr double VERFORMUNG_STIFT = 0.3;
// Half-length in pixels of the cross of the largest principal stress.
constexpr double VEKTOR_LAENGE = 60.0;
// The largest displacement is drawn as a sixteenth of the box diagonal.
constexpr double VERFORMUNG_TEIL = 16.0;

QPainterPath Pfad(const QPolygon& polygon)
{
    QPainterPath pfad;
    pfad.addPolygon(QPolygonF(polygon));
    pfad.closeSubpath();
    return pfad;
}

QPolygon Dreieck(const QPoint& a, const QPoint& b, const QPoint& c)
{
    QPolygon d;
    d << a << b << c;
    return d;
}

// A number of a label: fixed notation; a negative zero reads as zero.
QString Zahl(double v, int nachkomma)
{
    return QString::number(v + 0.0, 'f', nachkomma);
}

} // namespace

// ---------------------------------------------------------------------------
// Shared geometry.

QPoint BLECHFEM_TRANSFORM::pixel(double x, double y) const
{
    const double px = std::clamp(px_mitte + (x - x_mitte) * massstab, -BLECHFEM_PIXEL_MAX,
                                 BLECHFEM_PIXEL_MAX);
    const double py = std::clamp(py_mitte + (y - y_mitte) * massstab, -BLECHFEM_PIXEL_MAX,
                                 BLECHFEM_PIXEL_MAX);
    // NaN compares false everywhere and would survive the clamp.
    return QPoint(std::isnan(px) ? 0 : static_cast<int>(px), std::isnan(py) ? 0 : static_cast<int>(py));
}

bool Blechfem_Einpassen(int w, int h, const double* box, BLECHFEM_TRANSFORM* t)
{
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(box[i]))
            return false;
    const double dx = box[FEM_X_MAX] - box[FEM_X_MIN];
    const double dy = box[FEM_Y_MAX] - box[FEM_Y_MIN];
    const double frei_x = w - 2 * BLECHFEM_RAND;
    const double frei_y = h - 2 * BLECHFEM_RAND;
    if (frei_x <= 0.0 || frei_y <= 0.0)
        return false;
    double m;
    if (dx > 0.0 && dy > 0.0)
        m = std::min(frei_x / dx, frei_y / dy);
    else if (dx > 0.0)
        m = frei_x / dx;
    else if (dy > 0.0)
        m = frei_y / dy;
    else
        return false;
    if (!std::isfinite(m))
        return false;
    t->massstab = BLECHFEM_FUELLUNG * m;
    t->x_mitte = box[FEM_X_MIN] + dx / 2.0;
    t->y_mitte = box[FEM_Y_MIN] + dy / 2.0;
    t->px_mitte = frei_x / 2.0 + BLECHFEM_RAND;
    t->py_mitte = frei_y / 2.0 + BLECHFEM_RAND;
    return true;
}

QPolygon Blechfem_Umrandung(const KARN07_BLECH& b, const FEM_UMRANDUNG& u, const BLECHFEM_TRANSFORM& t)
{
    QPolygon polygon;
    const size_t n = std::min(u.linien.size(), u.umgekehrt.size());
    for (size_t i = 0; i < n; ++i) {
        const int li = u.linien[i];
        if (li < 0 || li >= static_cast<int>(b.fem_linien.size()))
            continue;
        const FEM_LINIE& l = b.fem_linien[static_cast<size_t>(li)];
        const bool rueckwaerts = u.umgekehrt[i] != 0;
        const size_t np = std::min(l.bogen_punkte.x.size(), l.bogen_punkte.y.size());
        if (l.hat_bogen && np >= 2) {
            // The first point in running direction repeats the previous
            // line's last one.
            if (!rueckwaerts)
                for (size_t k = 1; k < np; ++k)
                    polygon << t.pixel(l.bogen_punkte.x[k], l.bogen_punkte.y[k]);
            else
                for (size_t k = np - 1; k-- > 0;)
                    polygon << t.pixel(l.bogen_punkte.x[k], l.bogen_punkte.y[k]);
            continue;
        }
        const int pi = rueckwaerts ? l.anfang : l.ende;
        if (pi < 0 || pi >= static_cast<int>(b.fem_punkte.size()))
            continue;
        const FEM_PUNKT& p = b.fem_punkte[static_cast<size_t>(pi)];
        polygon << t.pixel(p.x, p.y);
    }
    return polygon;
}

bool Blechfem_Randkante(const FEM_NETZKNOTEN& a, const FEM_NETZKNOTEN& b)
{
    if (a.punkt != 0 && b.linie != 0)
        return true;
    return a.linie != 0 && (b.punkt != 0 || b.linie == a.linie);
}

bool Blechfem_Element_Knoten(const KARN07_BLECH& b, const FEM_NETZELEMENT& e, int k[3])
{
    k[0] = e.k1;
    k[1] = e.k2;
    k[2] = e.k3;
    const int n = static_cast<int>(b.netzknoten.size());
    for (int i = 0; i < 3; ++i)
        if (k[i] < 0 || k[i] >= n)
            return false;
    return true;
}

const double* Blechfem_Werte(const KARN07_BLECH& b, int k, int lc, int n)
{
    if (k < 0 || k >= static_cast<int>(b.netzknoten.size()) || lc < 0)
        return nullptr;
    const FEM_NETZKNOTEN& knoten = b.netzknoten[static_cast<size_t>(k)];
    if (lc >= static_cast<int>(knoten.werte.size()))
        return nullptr;
    const std::vector<double>& w = knoten.werte[static_cast<size_t>(lc)];
    if (static_cast<int>(w.size()) < n)
        return nullptr;
    return w.data();
}

bool Blechfem_Element_Pixel(const KARN07_BLECH& b, const FEM_NETZELEMENT& e, const BLECHFEM_TRANSFORM& t,
                            QPoint q[3])
{
    int k[3];
    if (!Blechfem_Element_Knoten(b, e, k))
        return false;
    for (int i = 0; i < 3; ++i) {
        const FEM_NETZKNOTEN& n = b.netzknoten[static_cast<size_t>(k[i])];
        q[i] = t.pixel(n.x, n.y);
    }
    return true;
}

void Blechfem_Hintergrund(QPainter& p, int w, int h)
{
    p.fillRect(0, 0, w, h, Qt::white);
    p.setPen(QPen());
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 2, h - 2);
}

void Blechfem_Nur_Umrisse(QPainter& p, const KARN07_BLECH& b, const BLECHFEM_TRANSFORM& t)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, NETZ_STIFT));
    for (const FEM_FLAECHE& f : b.fem_flaechen) {
        p.drawPolygon(Blechfem_Umrandung(b, f.umrandung, t));
        for (const FEM_UMRANDUNG& a : f.aussparungen)
            p.drawPolygon(Blechfem_Umrandung(b, a, t));
    }
}

void fill_farbskala(QColor* farben, int n)
{
    auto kanal = [](double x, double mitte) {
        const double v = std::clamp(1.5 - 4.0 * std::fabs(x - mitte), 0.0, 1.0);
        return static_cast<int>(std::floor(255.0 * static_cast<double>(static_cast<float>(v))));
    };
    for (int i = 0; i < n; ++i) {
        // The divisor is 100 whatever n is: a longer table runs on past red.
        const double x = i / 100.0;
        farben[i] = QColor(kanal(x, 0.75), kanal(x, 0.5), kanal(x, 0.25));
    }
}

QString Blechfem_Einheit(int ergebnis)
{
    switch (ergebnis) {
    case 0:
    case 1:
        return QStringLiteral("[mm]");
    case 7:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        return QStringLiteral("[-]");
    default:
        return QStringLiteral("[N/mm") + QChar(0x00B2) + QStringLiteral("]");
    }
}

// ---------------------------------------------------------------------------
// The widget.

BlechFem::BlechFem(QLabel* min, QLabel* max, QLabel* einheit, QLabel* skala)
    : QWidget(nullptr), lbl_min(min), lbl_max(max), lbl_einheit(einheit), lbl_skala(skala)
{
    karn07_init_resources();
}

bool BlechFem::einrichten(QPainter& p, const double* box, BLECHFEM_TRANSFORM* t)
{
    Blechfem_Hintergrund(p, width(), height());
    if (karn07_data.knoten.blech.fem_flaechen.empty())
        return false;
    if (!Blechfem_Einpassen(width(), height(), box, t))
        return false;
    massstab = t->massstab;
    x_mitte = t->x_mitte;
    y_mitte = t->y_mitte;
    px_mitte = t->px_mitte;
    py_mitte = t->py_mitte;
    return true;
}

void BlechFem::paintEvent(QPaintEvent*)
{
    switch (modus) {
    case BLECHFEM_KONTUREN:
        Draw_Contours(auto_scale, Min, Max);
        break;
    case BLECHFEM_VERFORMUNG:
        Draw_Defplo_Membrane();
        break;
    case BLECHFEM_VEKTOREN:
        Draw_Vecplo();
        break;
    default:
        Draw_System();
        break;
    }
}

void BlechFem::Draw_Contours(int auto_scale_, double Min_)
{
    Draw_Contours(auto_scale_, Min_, 0.0);
}

void BlechFem::Draw_Contours(int auto_scale_)
{
    Draw_Contours(auto_scale_, 0.0, 0.0);
}

void BlechFem::Draw_Contours()
{
    Draw_Contours(1, 0.0, 0.0);
}

void BlechFem::set_modus(blechfem_modus typ, int lastfall, int ergebnis)
{
    KARN07_BLECH& b = karn07_data.knoten.blech;
    const int vorher = b.fem_ergebnis;
    b.fem_lastfall = lastfall;
    b.fem_ergebnis = ergebnis;
    bool neu = false;
    if (b.fem_lastfall_aufbereitet != lastfall) {
        build_element_grid(b);
        neu = true;
    } else {
        neu = ergebnis != vorher;
    }

    const int nk = karn07_data.tabelle_nachkomma;
    if (karn07_data.ergebnisse_gueltig && karn07_data.nw_blech && typ == BLECHFEM_NETZ
        && karn07_data.fem_fehler == 0) {
        // The sums of the plate's support reaction: both plates of an
        // outside connection carry the node, an inside plate alone.
        const QChar sigma(0x03A3);
        if (lbl_min)
            lbl_min->setText(QString(sigma) + QStringLiteral("H"));
        if (lbl_einheit)
            lbl_einheit->setText(QString(sigma) + QStringLiteral("M"));
        if (lbl_max)
            lbl_max->setText(QString(sigma) + QStringLiteral("V"));
        if (lbl_skala && lastfall >= 0 && lastfall < static_cast<int>(b.fem_ergebnisse.size())) {
            const double f = b.anschlusstyp == 0 ? 1.0 : 2.0;
            const double* r = b.fem_ergebnisse[static_cast<size_t>(lastfall)].lager_werte;
            const QString luecke(5, QLatin1Char(' '));
            lbl_skala->setToolTip(QString());
            lbl_skala->setText(Zahl(f * r[0] / 1000.0, nk) + luecke + Zahl(-f * r[2] / 1000000.0, nk)
                               + luecke + Zahl(f * r[1] / 1000.0, nk));
        }
    } else {
        if (lbl_skala) {
            lbl_skala->setPixmap(QPixmap(QStringLiteral(":/button/images/fem_scala.png")));
            lbl_skala->setToolTip(QString());
        }
        const bool tabellen = !b.fem_min_werte.empty() && !b.fem_max_werte.empty();
        if (typ == BLECHFEM_VERFORMUNG) {
            // The deformed shape plots displacements whatever component the
            // combo holds: the legend gives the largest displacement of the
            // load case in mm, not the extremes of a stress.
            if (lastfall >= 0 && lastfall < static_cast<int>(b.fem_max_verschiebung.size())) {
                if (lbl_min)
                    lbl_min->setText(QString());
                if (lbl_max)
                    lbl_max->setText(Zahl(b.fem_max_verschiebung[static_cast<size_t>(lastfall)], nk)
                                     + QStringLiteral(" "));
            }
        } else if (tabellen && lastfall >= 0 && ergebnis >= 0
            && lastfall < static_cast<int>(std::min(b.fem_min_werte.size(), b.fem_max_werte.size()))) {
            const std::vector<double>& mn = b.fem_min_werte[static_cast<size_t>(lastfall)];
            const std::vector<double>& mx = b.fem_max_werte[static_cast<size_t>(lastfall)];
            if (ergebnis < static_cast<int>(std::min(mn.size(), mx.size()))) {
                const double lo = mn[static_cast<size_t>(ergebnis)];
                const double hi = mx[static_cast<size_t>(ergebnis)];
                const QString text_lo = Zahl(lo, nk), text_hi = Zahl(hi, nk);
                if (lbl_min)
                    lbl_min->setText(QStringLiteral(" ") + text_lo);
                if (lbl_max)
                    lbl_max->setText(text_hi + QStringLiteral(" "));
                if (lbl_skala && typ == BLECHFEM_KONTUREN) {
                    // The range of the drawing is symmetric about zero, so
                    // a result of one sign uses only half of the rainbow,
                    // and the end colours hold everything beyond 78 % of
                    // it: the whole rainbow between the extremes would name
                    // every colour falsely. The bar is drawn as a value axis
                    // instead, from the value of the minimum label at its
                    // left edge to that of the maximum label at its right
                    // edge, each column in the colour the drawing gives its
                    // value. Its ends are the numbers as the labels print
                    // them, so that a reading between them is not off by
                    // their rounding; where both print alike, the extremes
                    // themselves.
                    double von = text_lo.toDouble(), bis = text_hi.toDouble();
                    if (!(bis > von)) {
                        von = lo;
                        bis = hi;
                    }
                    double lo_s = 0.0, hi_s = 0.0;
                    Kontur_Auto_Bereich(lo, hi, &lo_s, &hi_s);
                    // The size of the form's picture: the label scales it
                    // to its own size, and its size hints stay as they are.
                    lbl_skala->setPixmap(QPixmap::fromImage(
                        Kontur_Skala(von, bis, lo_s, hi_s, KONTUR_SKALA_BREITE, KONTUR_SKALA_HOEHE)));
                    float s[KONTUR_SCHWELLEN];
                    Kontur_Schwellen(lo_s, hi_s, s);
                    lbl_skala->setToolTip(QStringLiteral("Farbstufen von %1 bis %2 %3; Werte darunter "
                                                         "und darüber in den Endfarben")
                                              .arg(Zahl(s[0], nk), Zahl(s[KONTUR_SCHWELLEN - 1], nk),
                                                   Blechfem_Einheit(ergebnis)));
                }
            }
        }
        if (lbl_einheit)
            lbl_einheit->setText(typ == BLECHFEM_VERFORMUNG ? QStringLiteral("[mm]")
                                                             : Blechfem_Einheit(ergebnis));
    }

    if (typ != modus) {
        modus = typ;
        update();
    } else if (neu) {
        update();
    }
}

// ---------------------------------------------------------------------------
// Mesh.

void BlechFem::Draw_System()
{
    QPainter p(this);
    const KARN07_BLECH& b = karn07_data.knoten.blech;
    BLECHFEM_TRANSFORM t;
    if (!einrichten(p, b.modell_bereich, &t))
        return;
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    const QPen schwarz(Qt::black, NETZ_STIFT);
    for (const FEM_FLAECHE& f : b.fem_flaechen) {
        const QPolygon aussen = Blechfem_Umrandung(b, f.umrandung, t);
        p.setPen(schwarz);
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(aussen);
        p.fillPath(Pfad(aussen), NETZ_FLAECHE);
        for (const FEM_UMRANDUNG& a : f.aussparungen) {
            const QPolygon loch = Blechfem_Umrandung(b, a, t);
            p.setPen(schwarz);
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(loch);
            p.fillPath(Pfad(loch), Qt::white);
        }
        p.setPen(schwarz);
        for (int li : f.fixlinien) {
            if (li < 0 || li >= static_cast<int>(b.fem_linien.size()))
                continue;
            const FEM_LINIE& l = b.fem_linien[static_cast<size_t>(li)];
            const size_t np = std::min(l.bogen_punkte.x.size(), l.bogen_punkte.y.size());
            if (l.hat_bogen && np >= 2) {
                for (size_t k = 1; k < np; ++k)
                    p.drawLine(t.pixel(l.bogen_punkte.x[k - 1], l.bogen_punkte.y[k - 1]),
                               t.pixel(l.bogen_punkte.x[k], l.bogen_punkte.y[k]));
                continue;
            }
            const int n = static_cast<int>(b.fem_punkte.size());
            if (l.anfang < 0 || l.anfang >= n || l.ende < 0 || l.ende >= n)
                continue;
            const FEM_PUNKT& a = b.fem_punkte[static_cast<size_t>(l.anfang)];
            const FEM_PUNKT& e = b.fem_punkte[static_cast<size_t>(l.ende)];
            p.drawLine(t.pixel(a.x, a.y), t.pixel(e.x, e.y));
        }
    }

    const QPen kante(NETZ_KANTE, NETZ_STIFT);
    for (const FEM_NETZELEMENT& e : b.netzelemente) {
        int k[3];
        if (!Blechfem_Element_Knoten(b, e, k))
            continue;
        const FEM_NETZKNOTEN* n[3];
        QPoint q[3];
        for (int i = 0; i < 3; ++i) {
            n[i] = &b.netzknoten[static_cast<size_t>(k[i])];
            q[i] = t.pixel(n[i]->x, n[i]->y);
        }
        const QPolygon d = Dreieck(q[0], q[1], q[2]);
        p.fillPath(Pfad(d), NETZ_FLAECHE);
        p.setPen(kante);
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(d);
        p.setPen(schwarz);
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3;
            if (Blechfem_Randkante(*n[i], *n[j]))
                p.drawLine(q[i], q[j]);
        }
    }
}

// ---------------------------------------------------------------------------
// Deformed shape.

void BlechFem::Draw_Defplo_Membrane()
{
    QPainter p(this);
    const KARN07_BLECH& b = karn07_data.knoten.blech;
    BLECHFEM_TRANSFORM t;
    if (!einrichten(p, b.raster_bereich, &t))
        return;
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    const int lc = b.fem_lastfall;
    // Without the displacements of the load case (a failed run, a stale
    // load-case row) only the outlines are shown.
    if (lc < 0 || lc >= static_cast<int>(b.fem_max_verschiebung.size())) {
        Blechfem_Nur_Umrisse(p, b, t);
        return;
    }
    const double* r = b.raster_bereich;
    const double diagonale = std::hypot(r[FEM_X_MAX] - r[FEM_X_MIN], r[FEM_Y_MAX] - r[FEM_Y_MIN]);
    const double u_max = b.fem_max_verschiebung[static_cast<size_t>(lc)];
    // No displacement gives no scale: the undeformed shape alone.
    const bool verformt = u_max > 0.0 && std::isfinite(u_max);
    const double f = verformt ? diagonale / (VERFORMUNG_TEIL * u_max) : 0.0;

    for (const FEM_NETZELEMENT& e : b.netzelemente) {
        QPoint q[3];
        if (!Blechfem_Element_Pixel(b, e, t, q))
            continue;
        p.fillPath(Pfad(Dreieck(q[0], q[1], q[2])), VERFORMUNG_FLAECHE);
    }

    // Position of node k, moved by f times its displacement; false when the
    // node or its displacement is missing.
    auto lage = [&](int k, double faktor, double* x, double* y) {
        if (k < 0 || k >= static_cast<int>(b.netzknoten.size()))
            return false;
        const FEM_NETZKNOTEN& n = b.netzknoten[static_cast<size_t>(k)];
        *x = n.x;
        *y = n.y;
        if (faktor == 0.0)
            return true;
        const double* w = Blechfem_Werte(b, k, lc, 2);
        if (!w)
            return false;
        *x += faktor * w[0];
        *y += faktor * w[1];
        return true;
    };
    // A cut point of a grid line on the edge from a to b at t, moved by f
    // times the displacement interpolated along the edge.
    auto schnittpunkt = [&](float sx, float sy, float st, int a, int bb, double faktor, QPoint* q) {
        double x = sx, y = sy;
        if (faktor != 0.0) {
            const double* wa = Blechfem_Werte(b, a, lc, 2);
            const double* wb = Blechfem_Werte(b, bb, lc, 2);
            if (!wa || !wb)
                return false;
            x += faktor * ((1.0 - st) * wa[0] + st * wb[0]);
            y += faktor * ((1.0 - st) * wa[1] + st * wb[1]);
        }
        *q = t.pixel(x, y);
        return true;
    };
    auto linien = [&](double faktor) {
        for (const FEM_NETZELEMENT& e : b.netzelemente) {
            int k[3];
            if (!Blechfem_Element_Knoten(b, e, k))
                continue;
            for (int i = 0; i < 3; ++i) {
                const int a = k[i], c = k[(i + 1) % 3];
                if (!Blechfem_Randkante(b.netzknoten[static_cast<size_t>(a)], b.netzknoten[static_cast<size_t>(c)]))
                    continue;
                double xa, ya, xc, yc;
                if (lage(a, faktor, &xa, &ya) && lage(c, faktor, &xc, &yc))
                    p.drawLine(t.pixel(xa, ya), t.pixel(xc, yc));
            }
        }
        for (const FEM_SCHNITT& s : b.schnitte) {
            QPoint q0, q1;
            if (schnittpunkt(s.x0, s.y0, s.t0, s.a0, s.b0, faktor, &q0)
                && schnittpunkt(s.x1, s.y1, s.t1, s.a1, s.b1, faktor, &q1))
                p.drawLine(q0, q1);
        }
    };
    p.setPen(QPen(VERFORMUNG_UNVERFORMT, VERFORMUNG_STIFT));
    linien(0.0);
    if (!verformt)
        return;
    p.setPen(QPen(Qt::black, VERFORMUNG_STIFT));
    linien(f);
}

// ---------------------------------------------------------------------------
// Principal-stress crosses.

void BlechFem::Draw_Vecplo()
{
    QPainter p(this);
    const KARN07_BLECH& b = karn07_data.knoten.blech;
    BLECHFEM_TRANSFORM t;
    if (!einrichten(p, b.raster_bereich, &t))
        return;
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    const int lc = b.fem_lastfall;
    if (lc < 0 || lc >= static_cast<int>(b.fem_max_hauptspannung.size())) {
        Blechfem_Nur_Umrisse(p, b, t);
        return;
    }
    for (const FEM_NETZELEMENT& e : b.netzelemente) {
        QPoint q[3];
        if (!Blechfem_Element_Pixel(b, e, t, q))
            continue;
        p.fillPath(Pfad(Dreieck(q[0], q[1], q[2])), Qt::black);
    }

    const double sigma_max = b.fem_max_hauptspannung[static_cast<size_t>(lc)];
    // A load case without stress has no scale: no crosses.
    if (!(sigma_max > 0.0) || !std::isfinite(sigma_max))
        return;
    const double skala = VEKTOR_LAENGE / sigma_max;
    for (const FEM_RASTERPUNKT& g : b.rasterpunkte) {
        if (g.element < 0 || g.element >= static_cast<int>(b.netzelemente.size()))
            continue;
        int k[3];
        if (!Blechfem_Element_Knoten(b, b.netzelemente[static_cast<size_t>(g.element)], k))
            continue;
        double sx = 0.0, sy = 0.0, tau = 0.0;
        bool vollstaendig = true;
        for (int i = 0; i < 3 && vollstaendig; ++i) {
            const double* w = Blechfem_Werte(b, k[i], lc, 6);
            if (!w) {
                vollstaendig = false;
                break;
            }
            sx += g.l[i] * w[3];
            sy += g.l[i] * w[4];
            tau += g.l[i] * w[5];
        }
        if (!vollstaendig)
            continue;
        // Mohr's circle: centre m, radius r; phi the angle of sigma_1.
        const double m = (sx + sy) / 2.0;
        const double r = std::sqrt((sx - sy) * (sx - sy) / 4.0 + tau * tau);
        const double s1 = m + r, s2 = m - r;
        const double phi = 0.5 * std::atan2(2.0 * tau, sx - sy);
        const double l1 = std::fabs(s1) * skala, l2 = std::fabs(s2) * skala;
        const QPoint g_px = t.pixel(g.x, g.y);
        const double px = g_px.x(), py = g_px.y();
        const double c = std::cos(phi), s = std::sin(phi);
        auto punkt = [](double x, double y) {
            return QPoint(static_cast<int>(std::clamp(x, -BLECHFEM_PIXEL_MAX, BLECHFEM_PIXEL_MAX)),
                          static_cast<int>(std::clamp(y, -BLECHFEM_PIXEL_MAX, BLECHFEM_PIXEL_MAX)));
        };
        p.setPen(QPen(s1 > 0.0 ? QColor(0, 0, 255) : QColor(255, 0, 0), 1));
        p.drawLine(punkt(px - l1 * c, py - l1 * s), punkt(px + l1 * c, py + l1 * s));
        p.setPen(QPen(s2 > 0.0 ? QColor(0, 0, 255) : QColor(255, 0, 0), 1));
        p.drawLine(punkt(px + l2 * s, py - l2 * c), punkt(px - l2 * s, py + l2 * c));
    }
}
