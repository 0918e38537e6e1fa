// The contour drawing of the plate result view: every mesh triangle is
// rasterised row by row; a row is split where the linearly interpolated
// value crosses a band threshold and each piece is drawn as a one-pixel
// line in its band's colour. Rows are split only at crossings and band
// searches start from the previous row's bands, so the work per row is a
// few steps and a few lines, not one step per pixel.

#include "views/blech_fem.h"

#include "core/memfacade.h"
#include "platform/nuvfenster.h"
#include "views/blech_fem_intern.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <new>

namespace {

const QColor KONTUR_FLAECHE(210, 250, 210);
const QColor DUNKELBLAU(0, 0, 127);

// Floor division for a positive divisor.
long long Ab(long long a, long long b)
{
    long long q = a / b;
    if ((a % b != 0) && (a < 0))
        --q;
    return q;
}

long long Auf(long long a, long long b)
{
    return -Ab(-a, b);
}

QPainterPath Pfad(const QPolygon& polygon)
{
    QPainterPath pfad;
    pfad.addPolygon(QPolygonF(polygon));
    pfad.closeSubpath();
    return pfad;
}

void Tabellen_Freigeben(KONTUR_ZUSTAND& z)
{
    MEM_FREE(z.schwellen);
    z.schwellen = nullptr;
    z.platz_schwellen = 0;
    if (z.farben) {
        for (int i = 0; i < z.platz_farben; ++i)
            z.farben[i].~QColor();
    }
    MEM_FREE(z.farben);
    z.farben = nullptr;
    z.platz_farben = 0;
}

// Truncates toward zero into [lo, hi]; NaN gives lo, so that wild values
// (a plane through huge results) never leave the row.
int Abschneiden(double v, int lo, int hi)
{
    if (std::isnan(v))
        return lo;
    return static_cast<int>(std::clamp(std::trunc(v), static_cast<double>(lo), static_cast<double>(hi)));
}

void Stueck(QPainter& p, const KONTUR_ZUSTAND& z, int band, int x0, int x1, int y)
{
    p.setPen(QPen(Kontur_Farbe(z, band)));
    p.drawLine(x0, y, x1, y);
}

} // namespace

void Kontur_Bereich(double* min, double* max)
{
    if (std::fabs(*min) > std::fabs(*max))
        *max = std::fabs(*min);
    if (std::fabs(*max) > std::fabs(*min))
        *min = -std::fabs(*max);
}

void Kontur_Schwellen(double min, double max, float* schwellen)
{
    // The bands cover 80 % of the range: values beyond take the end colours.
    const double unten = 0.8 * min;
    const double schritt = 0.8 * (max - min) / KONTUR_FARBEN;
    for (int j = 0; j < KONTUR_SCHWELLEN; ++j)
        schwellen[j] = static_cast<float>(unten + (j + 1) * schritt);
}

void Kontur_Auto_Bereich(double ergebnis_min, double ergebnis_max, double* min, double* max)
{
    *min = 0.99 * ergebnis_min;
    *max = 0.99 * ergebnis_max;
    Kontur_Bereich(min, max);
}

QImage Kontur_Skala(double von, double bis, double min, double max, int w, int h)
{
    QImage bild(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    Kontur_Bereich(&min, &max);
    float schwellen[KONTUR_SCHWELLEN];
    Kontur_Schwellen(min, max, schwellen);
    QColor farben[KONTUR_FARBEN];
    fill_farbskala(farben, KONTUR_FARBEN);
    for (int x = 0; x < bild.width(); ++x) {
        // The value at the column's centre, in single precision as the
        // drawing takes the node values; its band by the drawing's rule
        // (the number of thresholds strictly below it).
        const float wert = static_cast<float>(von + (x + 0.5) / bild.width() * (bis - von));
        const int band = static_cast<int>(
            std::count_if(schwellen, schwellen + KONTUR_SCHWELLEN, [wert](float s) { return wert > s; }));
        const QRgb farbe = farben[band % KONTUR_FARBEN].rgb();
        for (int y = 0; y < bild.height(); ++y)
            bild.setPixel(x, y, farbe);
    }
    return bild;
}

KONTUR_ZUSTAND::~KONTUR_ZUSTAND()
{
    Tabellen_Freigeben(*this);
}

KONTUR_ZUSTAND& Kontur_Zustand()
{
    static KONTUR_ZUSTAND zustand;
    return zustand;
}

bool Kontur_Tabellen(KONTUR_ZUSTAND& z, const float* schwellen, int anzahl_schwellen,
                     const QColor* farben, int anzahl_farben)
{
    bool ok = true;
    if (anzahl_schwellen > z.platz_schwellen) {
        MEM_FREE(z.schwellen);
        z.platz_schwellen = 0;
        z.schwellen = static_cast<float*>(
            Mem_Alloc("blech_fem", __LINE__, "null", anzahl_schwellen * static_cast<int>(sizeof(float))));
        if (z.schwellen)
            z.platz_schwellen = anzahl_schwellen;
        else
            ok = false;
    }
    if (ok && anzahl_farben > z.platz_farben) {
        if (z.farben)
            for (int i = 0; i < z.platz_farben; ++i)
                z.farben[i].~QColor();
        MEM_FREE(z.farben);
        z.platz_farben = 0;
        void* block = Mem_Alloc("blech_fem", __LINE__, "null", anzahl_farben * static_cast<int>(sizeof(QColor)));
        z.farben = static_cast<QColor*>(block);
        if (z.farben) {
            for (int i = 0; i < anzahl_farben; ++i)
                new (&z.farben[i]) QColor();
            z.platz_farben = anzahl_farben;
        } else {
            ok = false;
        }
    }
    if (!ok) {
        // Drawing goes on in one colour: every value then lies in band 0.
        Tabellen_Freigeben(z);
        z.anzahl_schwellen = 0;
        z.anzahl_farben = 1;
        return false;
    }
    std::copy(schwellen, schwellen + anzahl_schwellen, z.schwellen);
    std::copy(farben, farben + anzahl_farben, z.farben);
    z.anzahl_schwellen = anzahl_schwellen;
    z.anzahl_farben = anzahl_farben;
    return true;
}

QColor Kontur_Farbe(const KONTUR_ZUSTAND& z, int band)
{
    if (!z.farben || z.anzahl_farben < 1 || z.platz_farben < z.anzahl_farben)
        return DUNKELBLAU;
    return z.farben[((band % z.anzahl_farben) + z.anzahl_farben) % z.anzahl_farben];
}

int Kontur_Band(const KONTUR_ZUSTAND& z, float wert)
{
    int b = 0;
    while (b < z.anzahl_schwellen && wert > z.schwellen[b])
        ++b;
    return b;
}

int Kontur_Band_Ab(const KONTUR_ZUSTAND& z, int start, float wert)
{
    int b = std::clamp(start, 0, z.anzahl_schwellen);
    while (b < z.anzahl_schwellen && wert > z.schwellen[b])
        ++b;
    while (b > 0 && !(wert > z.schwellen[b - 1]))
        --b;
    return b;
}

// ---------------------------------------------------------------------------
// Edge walker. Row r of an edge (r = 0 .. dy) is reported in closed form
// from integer midpoint arithmetic: on a steep edge the pixel whose centre
// is nearest the edge in that row, on a flat edge the middle of the run of
// pixels that round to the row.

int scan_edge_init(SCAN_EDGE& e, int x0, int y0, int x1, int y1, int links)
{
    e.x0 = x0;
    e.y0 = y0;
    e.x1 = x1;
    e.y1 = y1;
    e.links = links;
    e.zeile = y0;
    if (y1 <= y0)
        return links ? std::min(x0, x1) : std::max(x0, x1);
    return x0;
}

int scan_edge_step(SCAN_EDGE& e)
{
    if (e.y1 <= e.y0)
        return e.links ? std::min(e.x0, e.x1) : std::max(e.x0, e.x1);
    if (e.zeile < e.y1)
        ++e.zeile;
    const long long dy = static_cast<long long>(e.y1) - e.y0;
    const long long dx = static_cast<long long>(e.x1) - e.x0;
    const long long adx = dx < 0 ? -dx : dx;
    const long long sx = dx < 0 ? -1 : 1;
    const long long r = static_cast<long long>(e.zeile) - e.y0;
    if (r >= dy)
        return e.x1;
    if (adx <= dy) {
        const long long k = Ab(2 * r * adx + dy, 2 * dy);
        return static_cast<int>(e.x0 + sx * k);
    }
    // Step k along x lies in row round(k dy / adx); the run of row r is
    // k = ceil(adx (2r - 1) / 2dy) .. ceil(adx (2r + 1) / 2dy) - 1.
    const long long k_erst = Auf(adx * (2 * r - 1), 2 * dy);
    const long long k_letzt = Auf(adx * (2 * r + 1), 2 * dy) - 1;
    const long long erst = e.x0 + sx * k_erst;
    const long long letzt = e.x0 + sx * k_letzt;
    return static_cast<int>(Ab(erst + letzt, 2));
}

// ---------------------------------------------------------------------------
// Rows.

void draw_scan_spans(QPainter& p, KONTUR_ZUSTAND& z, int xl, int xr, int y)
{
    const float vl = z.zeile_links, vr = z.zeile_rechts;
    const int bl = Kontur_Band_Ab(z, z.band_links, vl);
    const int br = Kontur_Band_Ab(z, z.band_rechts, vr);
    z.band_links = bl;
    z.wert_links = vl;
    z.band_rechts = br;
    z.wert_rechts = vr;
    if (bl == br) {
        Stueck(p, z, bl, xl, xr, y);
        return;
    }
    if (bl < br) {
        // Rising to the right: each threshold ends the band below it; a
        // threshold crossed left of the start gives its band no pixel.
        const float k = static_cast<float>(xr - xl) / (vr - vl);
        int start = xl;
        for (int j = bl; j < br; ++j) {
            const int xj = xl + Abschneiden(static_cast<double>((z.schwellen[j] - vl) * k), 0, xr - xl);
            if (xj >= start) {
                Stueck(p, z, j, start, xj, y);
                start = xj + 1;
            }
        }
        if (start <= xr)
            Stueck(p, z, br, start, xr, y);
        return;
    }
    // Falling to the right: the same from the right end.
    const float k = static_cast<float>(xr - xl) / (vl - vr);
    int ende = xr;
    for (int j = br; j < bl; ++j) {
        const int xj = xr - Abschneiden(static_cast<double>((z.schwellen[j] - vr) * k), 0, xr - xl);
        if (xj <= ende) {
            Stueck(p, z, j, xj, ende, y);
            ende = xj - 1;
        }
    }
    if (xl <= ende)
        Stueck(p, z, bl, xl, ende, y);
}

void Kontur_Dreieck(QPainter& p, KONTUR_ZUSTAND& z, const QPoint* ecke, const float* wert)
{
    // A top, B middle, C bottom.
    int o[3] = {0, 1, 2};
    std::stable_sort(o, o + 3, [&](int a, int b) { return ecke[a].y() < ecke[b].y(); });
    const int xa = ecke[o[0]].x(), ya = ecke[o[0]].y();
    const int xb = ecke[o[1]].x(), yb = ecke[o[1]].y();
    const int xc = ecke[o[2]].x(), yc = ecke[o[2]].y();
    const float va = wert[o[0]], vb = wert[o[1]], vc = wert[o[2]];

    const long long d_ll = static_cast<long long>(yb - ya) * (xc - xa)
                           - static_cast<long long>(xb - xa) * (yc - ya);
    const bool ab_links = d_ll >= 0;

    const int band_a = Kontur_Band(z, va);
    const bool einfarbig = band_a == Kontur_Band(z, vb) && band_a == Kontur_Band(z, vc);

    if (!einfarbig) {
        // Plane through the three (pixel, value) points; collinear pixel
        // vertices have no plane and take the value at A.
        const float d = static_cast<float>(d_ll);
        if (d_ll == 0) {
            z.gx = 0.0f;
            z.gy = 0.0f;
        } else {
            z.gx = -(va * (yb - yc) + vb * (yc - ya) + vc * (ya - yb)) / d;
            z.gy = -(va * (xc - xb) + vb * (xa - xc) + vc * (xb - xa)) / d;
        }
        z.band_links = z.band_rechts = band_a;
        z.wert_links = z.wert_rechts = va;
    }

    float zeilenwert = va; // value at (xa, row)
    auto zeile = [&](int y, int x_ab, int x_ac) {
        const int xl = ab_links ? x_ab : x_ac;
        const int xr = ab_links ? x_ac : x_ab;
        if (einfarbig) {
            Stueck(p, z, band_a, std::min(xl, xr), std::max(xl, xr), y);
            return;
        }
        if (xl > xr)
            return;
        z.zeile_links = zeilenwert + z.gx * static_cast<float>(xl - xa);
        z.zeile_rechts = zeilenwert + z.gx * static_cast<float>(xr - xa);
        draw_scan_spans(p, z, xl, xr, y);
    };

    SCAN_EDGE ab, ac, bc;
    int x_ab = scan_edge_init(ab, xa, ya, xb, yb, ab_links ? 1 : 0);
    int x_ac = scan_edge_init(ac, xa, ya, xc, yc, ab_links ? 0 : 1);
    zeile(ya, x_ab, x_ac);
    for (int y = ya + 1; y <= yb; ++y) {
        zeilenwert += z.gy;
        x_ab = scan_edge_step(ab);
        x_ac = scan_edge_step(ac);
        zeile(y, x_ab, x_ac);
    }
    scan_edge_init(bc, xb, yb, xc, yc, ab_links ? 1 : 0);
    for (int y = yb + 1; y <= yc; ++y) {
        zeilenwert += z.gy;
        const int x_bc = scan_edge_step(bc);
        x_ac = scan_edge_step(ac);
        zeile(y, x_bc, x_ac);
    }
}

// ---------------------------------------------------------------------------
// The drawing.

void BlechFem::Draw_Contours(int auto_scale_, double Min_, double Max_)
{
    QPainter p(this);
    p.setRenderHints(QPainter::SmoothPixmapTransform);
    const KARN07_BLECH& b = karn07_data.knoten.blech;
    BLECHFEM_TRANSFORM t;
    if (!einrichten(p, b.raster_bereich, &t))
        return;

    const int lc = b.fem_lastfall, e = b.fem_ergebnis;
    if (auto_scale_) {
        // Without the extremes of this load case and component (a failed
        // run, a stale row) there is nothing to colour: the outlines only.
        const bool da = lc >= 0 && e >= 0 && lc < static_cast<int>(b.fem_max_werte.size())
                        && lc < static_cast<int>(b.fem_min_werte.size())
                        && e < static_cast<int>(b.fem_max_werte[static_cast<size_t>(lc)].size())
                        && e < static_cast<int>(b.fem_min_werte[static_cast<size_t>(lc)].size());
        if (!da) {
            Blechfem_Nur_Umrisse(p, b, t);
            return;
        }
        Kontur_Auto_Bereich(b.fem_min_werte[static_cast<size_t>(lc)][static_cast<size_t>(e)],
                            b.fem_max_werte[static_cast<size_t>(lc)][static_cast<size_t>(e)], &Min_, &Max_);
    }
    Kontur_Bereich(&Min_, &Max_);
    float schwellen[KONTUR_SCHWELLEN];
    Kontur_Schwellen(Min_, Max_, schwellen);

    for (const FEM_FLAECHE& f : b.fem_flaechen) {
        p.fillPath(Pfad(Blechfem_Umrandung(b, f.umrandung, t)), KONTUR_FLAECHE);
        for (const FEM_UMRANDUNG& a : f.aussparungen) {
            const QPolygon loch = Blechfem_Umrandung(b, a, t);
            p.setPen(QPen(Qt::black));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(loch);
            p.fillPath(Pfad(loch), Qt::white);
        }
    }

    QColor farben[KONTUR_FARBEN];
    fill_farbskala(farben, KONTUR_FARBEN);
    KONTUR_ZUSTAND& z = Kontur_Zustand();
    Kontur_Tabellen(z, schwellen, KONTUR_SCHWELLEN, farben, KONTUR_FARBEN);

    for (const FEM_NETZELEMENT& el : b.netzelemente) {
        int k[3];
        if (!Blechfem_Element_Knoten(b, el, k))
            continue;
        QPoint ecke[3];
        float wert[3];
        bool vollstaendig = true;
        for (int i = 0; i < 3; ++i) {
            const FEM_NETZKNOTEN& n = b.netzknoten[static_cast<size_t>(k[i])];
            const double* w = Blechfem_Werte(b, k[i], lc, e + 1);
            if (!w || e < 0) {
                vollstaendig = false;
                break;
            }
            ecke[i] = t.pixel(n.x, n.y);
            wert[i] = static_cast<float>(w[e]);
            if (!std::isfinite(wert[i])) {
                vollstaendig = false;
                break;
            }
        }
        if (!vollstaendig)
            continue;
        const int puffer = pxBuff(-1);
        Kontur_Dreieck(p, z, ecke, wert);
        pxBuff(puffer);
    }
}
