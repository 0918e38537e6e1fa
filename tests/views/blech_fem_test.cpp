// The plate result view on a small hand-made plate record: a square plate
// 0..100 x 0..100 with a square opening 70..90 x 70..90 and two triangles
// that cover the lower left half and a wedge on the right; the rest of the
// plate and the opening are not meshed, as after a coarse mesh.
//
// The box is -25 .. 125 in both directions and the widget 280 x 280, so
// massstab = 1.08 * (280 - 80) / 150 = 1.44 and the box centre 50 lies at
// pixel 140: model 0 -> 140 - 50 * 1.44 = 68, 100 -> 212, 40 -> 125.6 -> 125,
// 70 -> 168.8 -> 168, 90 -> 197.6 -> 197.

#include "views/blech_fem.h"
#include "views/blech_fem_intern.h"

#include "verification/femlauf.h"
#include "views_app.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

namespace {

constexpr int W = 280;

FEM_LINIE Linie(int nr, int anfang, int ende)
{
    FEM_LINIE l;
    l.nr = nr;
    l.anfang = anfang;
    l.ende = ende;
    return l;
}

FEM_NETZKNOTEN Knoten(int nr, double x, double y, int punkt, int linie)
{
    FEM_NETZKNOTEN k;
    k.nr = nr;
    k.x = x;
    k.y = y;
    k.punkt = punkt;
    k.linie = linie;
    return k;
}

FEM_NETZELEMENT Element(int nr, int k1, int k2, int k3)
{
    FEM_NETZELEMENT e;
    e.nr = nr;
    e.flaeche = 1;
    e.k1 = k1;
    e.k2 = k2;
    e.k3 = k3;
    return e;
}

// The hand-made plate without results.
KARN07_BLECH Kleines_Blech()
{
    KARN07_BLECH b;
    const double p[8][2] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {70, 70}, {90, 70}, {90, 90}, {70, 90}};
    for (int i = 0; i < 8; ++i) {
        FEM_PUNKT q;
        q.nr = i + 1;
        q.x = p[i][0];
        q.y = p[i][1];
        b.fem_punkte.push_back(q);
    }
    for (int i = 0; i < 4; ++i)
        b.fem_linien.push_back(Linie(i + 1, i, (i + 1) % 4));
    for (int i = 0; i < 4; ++i)
        b.fem_linien.push_back(Linie(i + 5, 4 + i, 4 + (i + 1) % 4));
    // The top line carries an outline of three points, as an arc would.
    FEM_LINIE& oben = b.fem_linien[2];
    oben.hat_bogen = 1;
    oben.bogen_punkte.anzahl = 3;
    oben.bogen_punkte.x = {100, 50, 0};
    oben.bogen_punkte.y = {100, 100, 100};

    FEM_FLAECHE f;
    f.nr = 1;
    f.umrandung.anzahl = 4;
    f.umrandung.linien = {0, 1, 2, 3};
    f.umrandung.umgekehrt = {0, 0, 0, 0};
    FEM_UMRANDUNG loch;
    loch.anzahl = 4;
    loch.linien = {7, 6, 5, 4};
    loch.umgekehrt = {1, 1, 1, 1};
    f.aussparungen.push_back(loch);
    f.anzahl_aussparungen = 1;
    b.fem_flaechen.push_back(f);

    const double box[4] = {-25, 125, -25, 125};
    for (int i = 0; i < 4; ++i)
        b.modell_bereich[i] = b.raster_bereich[i] = box[i];

    // n0..n2 on the corner points 1, 2, 4; n3 on the right line 2.
    b.netzknoten = {Knoten(1, 0, 0, 1, 0), Knoten(2, 100, 0, 2, 0), Knoten(3, 0, 100, 4, 0),
                    Knoten(4, 100, 40, 0, 2)};
    b.netzelemente = {Element(1, 0, 1, 2), Element(2, 1, 3, 2)};
    return b;
}

// One load case: per node the 16 values of value(node).
template <class F>
void Ergebnisse(KARN07_BLECH& b, F wert_von)
{
    std::vector<double> mn(FEM_KNOTEN_WERTE, 0.0), mx(FEM_KNOTEN_WERTE, 0.0);
    for (size_t i = 0; i < b.netzknoten.size(); ++i) {
        std::vector<double> w = wert_von(b.netzknoten[i]);
        w.resize(FEM_KNOTEN_WERTE, 0.0);
        for (int j = 0; j < FEM_KNOTEN_WERTE; ++j) {
            mn[j] = i == 0 ? w[j] : std::min(mn[j], w[j]);
            mx[j] = i == 0 ? w[j] : std::max(mx[j], w[j]);
        }
        b.netzknoten[i].werte = {w};
    }
    b.fem_min_werte = {mn};
    b.fem_max_werte = {mx};
    b.fem_ergebnisse.resize(1);
    b.fem_max_verschiebung = {0.0};
    b.fem_max_hauptspannung = {0.0};
}

class BlechFemTest : public testing::Test {
protected:
    QApplication* app = Views_App(); // before the first widget
    QLabel min_{QStringLiteral("min")}, max_{QStringLiteral("max")}, einheit{QStringLiteral("[N/mm²]")},
        skala;
    std::unique_ptr<BlechFem> view;

    void SetUp() override
    {
        Views_App();
        static_cast<KARN07_MODELL&>(karn07_data) = KARN07_MODELL();
        view.reset(new BlechFem(&min_, &max_, &einheit, &skala));
        view->resize(W, W);
    }
    void TearDown() override
    {
        view.reset();
        static_cast<KARN07_MODELL&>(karn07_data) = KARN07_MODELL();
    }
    KARN07_BLECH& blech() { return karn07_data.knoten.blech; }

    QImage Bild(int modus)
    {
        view->modus = modus;
        return view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

QColor Farbe(const QImage& bild, int x, int y)
{
    return QColor(bild.pixel(x, y));
}

// The smallest value of one channel in the 3 x 3 pixels around (x, y).
int Min_Kanal(const QImage& bild, int x, int y, int kanal)
{
    int m = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = Farbe(bild, x + dx, y + dy);
            m = std::min(m, kanal == 0 ? c.red() : kanal == 1 ? c.green() : c.blue());
        }
    return m;
}

using Rgb = std::tuple<int, int, int>;
Rgb Rgb_Von(const QColor& c)
{
    return Rgb(c.red(), c.green(), c.blue());
}

// ---------------------------------------------------------------------------

TEST_F(BlechFemTest, WithoutAreasEveryModeIsWhiteWithAOnePixelFrame)
{
    // Results without areas still draw nothing.
    KARN07_BLECH b = Kleines_Blech();
    b.fem_flaechen.clear();
    blech() = b;
    QImage soll(W, W, QImage::Format_RGB32);
    soll.fill(Qt::white);
    for (int i = 0; i <= W - 2; ++i) {
        soll.setPixel(i, 0, qRgb(0, 0, 0));
        soll.setPixel(i, W - 2, qRgb(0, 0, 0));
        soll.setPixel(0, i, qRgb(0, 0, 0));
        soll.setPixel(W - 2, i, qRgb(0, 0, 0));
    }
    for (int modus : {0, 1, 2, 3, 7})
        EXPECT_EQ(Bild(modus), soll) << modus;
}

TEST_F(BlechFemTest, FittingAndTransformFollowTheBox)
{
    BLECHFEM_TRANSFORM t;
    const double box[4] = {-25, 125, -25, 125};
    ASSERT_TRUE(Blechfem_Einpassen(W, W, box, &t));
    EXPECT_DOUBLE_EQ(t.massstab, 1.44);
    EXPECT_EQ(t.pixel(0, 0), QPoint(68, 68));
    EXPECT_EQ(t.pixel(100, 40), QPoint(212, 125));
    // A wide widget: the height limits, 1.08 * 200 / 150; the centre moves
    // to (480 - 80) / 2 + 40 = 240.
    ASSERT_TRUE(Blechfem_Einpassen(480, W, box, &t));
    EXPECT_DOUBLE_EQ(t.px_mitte, 240.0);
    EXPECT_DOUBLE_EQ(t.massstab, 1.44);
    // A box of no height (a plate reduced to a line) is fitted by its width:
    // 1.08 * 200 / 100 = 2.16.
    const double linie[4] = {0, 100, 5, 5};
    ASSERT_TRUE(Blechfem_Einpassen(W, W, linie, &t));
    EXPECT_DOUBLE_EQ(t.massstab, 2.16);
    // Nothing to fit: a point, a non-finite box, a widget inside its margins.
    const double punkt[4] = {5, 5, 5, 5};
    const double unendlich[4] = {0, INFINITY, 0, 1};
    EXPECT_FALSE(Blechfem_Einpassen(W, W, punkt, &t));
    EXPECT_FALSE(Blechfem_Einpassen(W, W, unendlich, &t));
    EXPECT_FALSE(Blechfem_Einpassen(80, W, box, &t));
}

TEST_F(BlechFemTest, BoundaryPolygonsWalkTheLinesInRunningDirection)
{
    const KARN07_BLECH b = Kleines_Blech();
    BLECHFEM_TRANSFORM t;
    ASSERT_TRUE(Blechfem_Einpassen(W, W, b.modell_bereich, &t));
    FEM_UMRANDUNG rueckwaerts;
    rueckwaerts.linien = {3, 2, 1, 0};
    rueckwaerts.umgekehrt = {1, 1, 1, 1};
    FEM_UMRANDUNG fremd; // lines the plate does not hold are left out
    fremd.linien = {0, 42, -1, 1};
    fremd.umgekehrt = {0, 0, 0, 0};
    struct Case {
        const char* name;
        FEM_UMRANDUNG u;
        QPolygon soll;
    } cases[] = {
        // Forward: end points, and of the outlined top line its points 1, 2.
        {"vorwaerts", b.fem_flaechen[0].umrandung,
         QPolygon({QPoint(212, 68), QPoint(212, 212), QPoint(140, 212), QPoint(68, 212), QPoint(68, 68)})},
        // Backward: start points, and of the top line its points 1, 0.
        {"rueckwaerts", rueckwaerts,
         QPolygon({QPoint(68, 212), QPoint(140, 212), QPoint(212, 212), QPoint(212, 68), QPoint(68, 68)})},
        // The opening runs its lines backward: h4, h3, h2, h1.
        {"loch", b.fem_flaechen[0].aussparungen[0],
         QPolygon({QPoint(168, 197), QPoint(197, 197), QPoint(197, 168), QPoint(168, 168)})},
        {"fremd", fremd, QPolygon(QVector<QPoint>{QPoint(212, 68), QPoint(212, 212)})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Blechfem_Umrandung(b, c.u, t), c.soll) << c.name;
}

TEST_F(BlechFemTest, BoundaryEdgeRule)
{
    struct Case {
        int a_punkt, a_linie, b_punkt, b_linie;
        bool rand;
    } cases[] = {
        {1, 0, 0, 3, true},  // point to line, whether or not the line ends there
        {0, 3, 1, 0, true},  // line to point
        {0, 3, 0, 3, true},  // along one line
        {0, 3, 0, 4, false}, // from one line to another
        {1, 0, 2, 0, false}, // point to point
        {0, 0, 0, 3, false}, // inner node to line
        {0, 3, 0, 0, false}, // line to inner node
        {0, 0, 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Blechfem_Randkante(Knoten(1, 0, 0, c.a_punkt, c.a_linie), Knoten(2, 0, 0, c.b_punkt, c.b_linie)),
                  c.rand)
            << c.a_punkt << c.a_linie << c.b_punkt << c.b_linie;
}

TEST_F(BlechFemTest, MeshDrawsAreasOpeningsElementsAndBoundaryEdges)
{
    blech() = Kleines_Blech();
    const QImage bild = Bild(BLECHFEM_NETZ);
    // Inside the first triangle: the element colour.
    EXPECT_EQ(Rgb_Von(Farbe(bild, 100, 100)), Rgb(210, 250, 210));
    // The opening, not meshed: white; the area around it, not meshed
    // either: the area colour (model 60, 95 -> 154, 204).
    EXPECT_EQ(Rgb_Von(Farbe(bild, 183, 183)), Rgb(255, 255, 255));
    EXPECT_EQ(Rgb_Von(Farbe(bild, 154, 204)), Rgb(210, 250, 210));
    // Outside the plate: white.
    EXPECT_EQ(Rgb_Von(Farbe(bild, 30, 30)), Rgb(255, 255, 255));
    // The edge n3 -> n2 (line to point) runs through the plate's inside but
    // is drawn black; its midpoint is (140, 168). The diagonal n1 -> n2
    // between two corner points stays in the element colour (50, 150, 50):
    // drawn half a pixel wide and smoothed, the black edge darkens the
    // green channel well below what the green edge can (150 at full
    // cover).
    const int schwarz = Min_Kanal(bild, 140, 168, 1);
    const int gruen = Min_Kanal(bild, 140, 140, 1);
    EXPECT_LT(schwarz + 20, gruen) << schwarz << " " << gruen;
    EXPECT_GE(gruen, 150);
    // The green edge is green, not grey: its red channel stays below green.
    const QColor k = Farbe(bild, 140, 140);
    EXPECT_LT(k.red(), k.green());
}

TEST(FarbSkala, RainbowColours)
{
    QColor f[150];
    fill_farbskala(f, 150);
    // x = i / 100: R = 1.5 - 4 |x - 0.75|, G = 1.5 - 4 |x - 0.5|,
    // B = 1.5 - 4 |x - 0.25|, each cut to [0, 1], then floor(255 v).
    struct Case {
        int i;
        Rgb soll;
    } cases[] = {
        {0, Rgb(0, 0, 127)},       // B 0.5 -> 127.5
        {12, Rgb(0, 0, 249)},      // B 1.5 - 0.52 = 0.98 -> 249.9
        {25, Rgb(0, 127, 255)},    // G 0.5
        {50, Rgb(127, 255, 127)},  // R 0.5, G 1, B 0.5
        {75, Rgb(255, 127, 0)},    // R 1, G 0.5
        {99, Rgb(137, 0, 0)},      // R 1.5 - 0.96 = 0.54 -> 137.7
        {112, Rgb(5, 0, 0)},       // R 1.5 - 1.48 = 0.02 -> 5.1
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rgb_Von(f[c.i]), c.soll) << c.i;
    // From 113 on R = 1.5 - 4 (x - 0.75) <= -0.02: black.
    for (int i = 113; i < 150; ++i)
        EXPECT_EQ(Rgb_Von(f[i]), Rgb(0, 0, 0)) << i;
    // A count below 1 writes nothing.
    for (int n : {0, -3}) {
        QColor g[2] = {QColor(1, 2, 3), QColor(1, 2, 3)};
        fill_farbskala(g, n);
        EXPECT_EQ(g[0], QColor(1, 2, 3));
        EXPECT_EQ(g[1], QColor(1, 2, 3));
    }
}

// The embedded colour-bar picture shows the same colours as the table.
TEST(FarbSkala, EmbeddedPictureMatchesTheTable)
{
    Views_App();
    BlechFem view(nullptr, nullptr, nullptr, nullptr); // registers the resources
    const QImage bild = QImage(QStringLiteral(":/button/images/fem_scala.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(bild.size(), QSize(200, 20));
    QColor f[100];
    fill_farbskala(f, 100);
    for (int x = 0; x < 200; ++x)
        for (int y : {0, 19})
            ASSERT_EQ(QColor(bild.pixel(x, y)), f[x / 2]) << x;
}

TEST_F(BlechFemTest, UnitLabelsByResultCode)
{
    const QString n = QStringLiteral("[N/mm") + QChar(0xB2) + QStringLiteral("]");
    struct Case {
        int code;
        QString einheit;
    } cases[] = {
        {0, "[mm]"}, {1, "[mm]"}, {2, n},     {3, n},     {4, n},     {5, n},     {6, n},
        {7, "[-]"},  {8, n},      {9, n},     {10, "[-]"}, {11, "[-]"}, {12, "[-]"}, {13, "[-]"},
        {14, "[-]"}, {15, "[-]"}, {16, n},    {40, n},
    };
    for (const Case& c : cases) {
        view->set_modus(BLECHFEM_KONTUREN, 0, c.code);
        EXPECT_EQ(einheit.text(), c.einheit) << c.code;
    }
}

TEST_F(BlechFemTest, MeshModeWithResultsShowsTheSupportSums)
{
    blech() = Kleines_Blech();
    Ergebnisse(blech(), [](const FEM_NETZKNOTEN&) { return std::vector<double>{}; });
    karn07_data.ergebnisse_gueltig = 1;
    karn07_data.nw_blech = 1;
    karn07_data.fem_fehler = 0;
    karn07_data.tabelle_nachkomma = 2;
    blech().anschlusstyp = 2;
    double* r = blech().fem_ergebnisse[0].lager_werte;
    r[0] = 1500.0;    // H
    r[1] = -2500.0;   // V
    r[2] = 3000000.0; // M
    view->set_modus(BLECHFEM_NETZ, 0, 3);
    const QChar s(0x03A3);
    EXPECT_EQ(min_.text(), QString(s) + "H");
    EXPECT_EQ(einheit.text(), QString(s) + "M");
    EXPECT_EQ(max_.text(), QString(s) + "V");
    // Two outside plates, f = 2: 2 * 1500 / 1000 = 3.00,
    // -2 * 3e6 / 1e6 = -6.00, 2 * -2500 / 1000 = -5.00.
    EXPECT_EQ(skala.text(), "3.00     -6.00     -5.00");

    // An inside plate carries the node alone: f = 1.
    blech().anschlusstyp = 0;
    view->set_modus(BLECHFEM_NETZ, 0, 3);
    EXPECT_EQ(skala.text(), "1.50     -3.00     -2.50");
}

TEST_F(BlechFemTest, OtherwiseTheLabelsShowTheExtremesAndThePicture)
{
    blech() = Kleines_Blech();
    Ergebnisse(blech(), [](const FEM_NETZKNOTEN& k) {
        std::vector<double> w(FEM_KNOTEN_WERTE, 0.0);
        w[3] = k.x / 10.0 - 5.0; // -5 .. 5
        return w;
    });
    karn07_data.ergebnisse_gueltig = 1;
    karn07_data.nw_blech = 0; // the plate check switched off
    karn07_data.tabelle_nachkomma = 3;
    skala.setText("alt");
    view->set_modus(BLECHFEM_NETZ, 0, 3);
    EXPECT_EQ(min_.text(), " -5.000");
    EXPECT_EQ(max_.text(), "5.000 ");
    EXPECT_EQ(einheit.text(), QStringLiteral("[N/mm") + QChar(0xB2) + "]");
    EXPECT_EQ(skala.pixmap(Qt::ReturnByValue).size(), QSize(200, 20));
    EXPECT_TRUE(skala.text().isEmpty());

    // A failed plate run shows the extremes as well, and in the contour
    // mode the colour bar says which values its end colours stand for:
    // R = 0.99 * 5 = 4.95, outer thresholds +-0.784 * 4.95 = +-3.8808.
    karn07_data.nw_blech = 1;
    karn07_data.fem_fehler = 5;
    view->set_modus(BLECHFEM_KONTUREN, 0, 3);
    EXPECT_EQ(min_.text(), " -5.000");
    EXPECT_TRUE(skala.toolTip().contains("-3.881")) << skala.toolTip().toStdString();
    EXPECT_TRUE(skala.toolTip().contains("3.881"));
}

// In the contour mode the colour bar is a value axis from the minimum
// label's value at its left edge to the maximum label's at its right edge,
// each of its 200 columns in the colour the drawing gives the value at the
// column's centre, v = von + (x + 0.5) / 200 (bis - von). The drawing's
// range is 0.99 of the extremes made symmetric, [-R, R]; its thresholds are
// t_j = -0.784 R + 0.016 R j and a value's band is the number of t_j below
// it. The plate runs from x = 0 to 100 and the value from a to b.
TEST_F(BlechFemTest, ContourBarIsTheValueAxisBetweenItsLabels)
{
    struct Spalte {
        int x;
        Rgb farbe;
    };
    struct Case {
        const char* name;
        int ergebnis;
        double a, b;
        const char *lo, *hi;
        std::vector<Spalte> spalten;
        int farben; // distinct colours of the bar
    } cases[] = {
        // U 0 .. 1: R = 0.99, t_j = -0.77616 + 0.01584 j. Column 0, v =
        // 0.0025: j < 49.16 gives band 50, (127, 255, 127); column 100, v =
        // 0.5025: j < 80.72, band 81, (255, floor(255 * 0.26) = 66, 0);
        // column 154, v = 0.7725: band 98, (floor(255 * 0.58) = 147, 0, 0);
        // from column 155 (v = 0.7775 > t_98 = 0.77616) band 99, (137, 0, 0):
        // the bar holds the bands 50 to 99 only, no blue.
        {"U", 7, 0.0, 1.0, " 0.00", "1.00 ",
         {{0, Rgb(127, 255, 127)}, {100, Rgb(255, 66, 0)}, {154, Rgb(147, 0, 0)}, {155, Rgb(137, 0, 0)},
          {199, Rgb(137, 0, 0)}},
         50},
        // sigma -10 .. 4: R = 9.9, t_j = -7.7616 + 0.1584 j. Column 0, v =
        // -9.965: band 0, (0, 0, 127); column 142, v = -0.025: j < 48.84,
        // band 49, (117, 255, 137); column 143, v = 0.045: band 50; column
        // 199, v = 3.965: j < 74.03, band 75, (255, 127, 0).
        {"sigma", 3, -10.0, 4.0, " -10.00", "4.00 ",
         {{0, Rgb(0, 0, 127)}, {142, Rgb(117, 255, 137)}, {143, Rgb(127, 255, 127)}, {199, Rgb(255, 127, 0)}},
         76},
        // U 0.001 .. 0.004 prints 0.00 at both ends: the bar runs between
        // the extremes. R = 0.00396, t_j = -0.00310464 + 0.00006336 j;
        // column 0, v = 0.0010075: j < 64.9, band 65, (255, floor(255 *
        // 0.9) = 229, 0); column 199, v = 0.0039925 > t_98: (137, 0, 0).
        {"klein", 7, 0.001, 0.004, " 0.00", "0.00 ", {{0, Rgb(255, 229, 0)}, {199, Rgb(137, 0, 0)}}, 35},
        // A zero field: every threshold 0, every value in band 0, dark
        // blue as the drawing paints it.
        {"null", 7, 0.0, 0.0, " 0.00", "0.00 ", {{0, Rgb(0, 0, 127)}, {199, Rgb(0, 0, 127)}}, 1},
    };
    for (const Case& c : cases) {
        blech() = Kleines_Blech();
        Ergebnisse(blech(), [&c](const FEM_NETZKNOTEN& k) {
            std::vector<double> w(FEM_KNOTEN_WERTE, 0.0);
            w[c.ergebnis] = c.a + (c.b - c.a) * k.x / 100.0;
            return w;
        });
        karn07_data.tabelle_nachkomma = 2;
        view->set_modus(BLECHFEM_KONTUREN, 0, c.ergebnis);
        // The extremes stay where they are written.
        EXPECT_EQ(min_.text(), QString::fromLatin1(c.lo)) << c.name;
        EXPECT_EQ(max_.text(), QString::fromLatin1(c.hi)) << c.name;
        const QImage bar = skala.pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(bar.size(), QSize(200, 20)) << c.name;
        for (const Spalte& s : c.spalten)
            for (int y : {0, 19})
                EXPECT_EQ(Rgb_Von(Farbe(bar, s.x, y)), s.farbe) << c.name << " column " << s.x;
        std::set<QRgb> farben;
        for (int x = 0; x < 200; ++x)
            farben.insert(bar.pixel(x, 10));
        EXPECT_EQ(static_cast<int>(farben.size()), c.farben) << c.name;
    }
    // Back in the vector mode the bar is the form's picture again.
    view->set_modus(BLECHFEM_VEKTOREN, 0, 7);
    const QImage bild = skala.pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Rgb_Von(Farbe(bild, 0, 0)), Rgb(0, 0, 127));
    EXPECT_EQ(Rgb_Von(Farbe(bild, 199, 0)), Rgb(137, 0, 0));
}

// The deformed shape plots displacements: its legend says mm and gives the
// largest displacement, whichever stress the component combo still holds.
TEST_F(BlechFemTest, DeformationLegendShowsMillimetres)
{
    blech() = Kleines_Blech();
    Ergebnisse(blech(), [](const FEM_NETZKNOTEN&) { return std::vector<double>(FEM_KNOTEN_WERTE, 7.0); });
    blech().fem_max_verschiebung = {1.25};
    karn07_data.ergebnisse_gueltig = 1;
    karn07_data.nw_blech = 0;
    karn07_data.tabelle_nachkomma = 2;
    for (int code : {3, 6, 8}) {
        view->set_modus(BLECHFEM_VERFORMUNG, 0, code);
        EXPECT_EQ(einheit.text(), "[mm]") << code;
        EXPECT_EQ(max_.text(), "1.25 ") << code;
        EXPECT_TRUE(min_.text().isEmpty()) << code;
    }
    // Back to the contours: the stress and its unit again.
    view->set_modus(BLECHFEM_KONTUREN, 0, 6);
    EXPECT_EQ(einheit.text(), QStringLiteral("[N/mm") + QChar(0xB2) + "]");
    EXPECT_EQ(max_.text(), "7.00 ");
}

TEST_F(BlechFemTest, StaleRowsAndAFailedRunKeepTheLabelTexts)
{
    blech() = Kleines_Blech();
    Ergebnisse(blech(), [](const FEM_NETZKNOTEN&) { return std::vector<double>(FEM_KNOTEN_WERTE, 1.0); });
    karn07_data.ergebnisse_gueltig = 1;
    karn07_data.nw_blech = 1;
    min_.setText("min");
    max_.setText("max");
    skala.setText("alt");
    // A load case row beyond the results (combinations added after the
    // calculation): sums and extremes keep their texts.
    view->set_modus(BLECHFEM_NETZ, 4, 3);
    EXPECT_EQ(skala.text(), "alt");
    min_.setText("min");
    max_.setText("max");
    view->set_modus(BLECHFEM_KONTUREN, 4, 3);
    EXPECT_EQ(min_.text(), "min");
    EXPECT_EQ(max_.text(), "max");
    // A component beyond the tables.
    view->set_modus(BLECHFEM_KONTUREN, 0, 40);
    EXPECT_EQ(min_.text(), "min");
    // The engine empties every table after a failed run.
    Fem_Ergebnisse_Leeren(blech());
    karn07_data.fem_fehler = 3;
    view->set_modus(BLECHFEM_KONTUREN, 0, 3);
    EXPECT_EQ(min_.text(), "min");
    EXPECT_EQ(max_.text(), "max");
}

// Every drawing on a plate whose results do not fit the chosen row: it
// shows the outlines only and reads nothing outside a table (the test runs
// under AddressSanitizer).
TEST_F(BlechFemTest, ResultDrawingsWithoutResultsShowTheOutlinesOnly)
{
    struct Case {
        const char* name;
        int lastfall;
        bool leeren;
    } cases[] = {{"stale row", 3, false}, {"failed run", 0, true}, {"negative row", -1, false}};
    for (const Case& c : cases) {
        blech() = Kleines_Blech();
        Ergebnisse(blech(), [](const FEM_NETZKNOTEN&) { return std::vector<double>(FEM_KNOTEN_WERTE, 1.0); });
        if (c.leeren)
            Fem_Ergebnisse_Leeren(blech());
        blech().fem_lastfall = c.lastfall;
        blech().fem_ergebnis = 3;
        for (int modus : {1, 2, 3}) {
            const QImage bild = Bild(modus);
            // No element is filled, the area is not either ...
            EXPECT_EQ(Rgb_Von(Farbe(bild, 100, 100)), Rgb(255, 255, 255)) << c.name << modus;
            // ... but its outline is there: the right edge at x = 212.
            EXPECT_LT(Min_Kanal(bild, 212, 140, 0), 200) << c.name << modus;
        }
    }
}

// Results whose tables are shorter than the mesh or whose sampling data
// point nowhere: the drawings skip what is missing.
TEST_F(BlechFemTest, ShortTablesAreSkipped)
{
    blech() = Kleines_Blech();
    Ergebnisse(blech(), [](const FEM_NETZKNOTEN&) { return std::vector<double>(FEM_KNOTEN_WERTE, 1.0); });
    KARN07_BLECH& b = blech();
    b.fem_max_verschiebung = {1.0};
    b.fem_max_hauptspannung = {1.0};
    b.netzknoten[3].werte[0].resize(2); // displacements only at n3
    // A node on a line without any values, in a triangle inside the first.
    b.netzknoten.push_back(Knoten(5, 50, 50, 0, 2));
    b.netzelemente.push_back(Element(3, 0, 7, 2)); // a node the mesh lacks
    b.netzelemente.push_back(Element(4, 0, 4, 2));
    FEM_RASTERPUNKT g;
    g.l[0] = g.l[1] = g.l[2] = 1.0 / 3.0;
    for (int e : {9, 1, 2, 3, -1}) {
        g.element = e;
        b.rasterpunkte.push_back(g);
    }
    FEM_SCHNITT s;
    s.a0 = 0;
    s.b0 = 11;
    s.a1 = -2;
    s.b1 = 1;
    b.schnitte = {s};
    b.fem_ergebnis = 3;
    for (int modus : {0, 1, 2, 3})
        Bild(modus);
    // The first triangle is drawn: all values 1 against the range
    // +-0.99 lie above the top threshold, band 99. The second one lacks
    // its stresses at n3 and stays in the area colour.
    const QImage bild = Bild(BLECHFEM_KONTUREN);
    EXPECT_EQ(Rgb_Von(Farbe(bild, 100, 80)), Rgb(137, 0, 0));
    EXPECT_EQ(Rgb_Von(Farbe(bild, 204, 96)), Rgb(210, 250, 210));
}

// set_modus repaints when the mode, the load case's grids or the component
// change, and not otherwise.
TEST_F(BlechFemTest, SetModusRepaintsOnlyOnAChange)
{
    blech() = Kleines_Blech();
    struct Zaehler : QObject {
        int malen = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++malen;
            return false;
        }
    } zaehler;
    view->installEventFilter(&zaehler);
    view->show();
    for (QDeadlineTimer frist(30000); zaehler.malen == 0 && !frist.hasExpired();) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    ASSERT_GT(zaehler.malen, 0);
    auto gemalt = [&] {
        QApplication::processEvents();
        const int n = zaehler.malen;
        zaehler.malen = 0;
        return n > 0;
    };
    gemalt();
    // The grids of load case 0 are taken as prepared: nothing changes.
    blech().fem_lastfall_aufbereitet = 0;
    blech().fem_ergebnis = 3;
    view->set_modus(BLECHFEM_KONTUREN, 0, 3);
    EXPECT_FALSE(gemalt());
    view->set_modus(BLECHFEM_KONTUREN, 0, 4); // another component
    EXPECT_TRUE(gemalt());
    view->set_modus(BLECHFEM_VEKTOREN, 0, 4); // another mode
    EXPECT_TRUE(gemalt());
    EXPECT_EQ(view->modus, BLECHFEM_VEKTOREN);
    view->set_modus(BLECHFEM_VEKTOREN, 0, 4);
    EXPECT_FALSE(gemalt());
    // As the calculation leaves it (-1) every call rebuilds the grids and
    // repaints.
    blech().fem_lastfall_aufbereitet = -1;
    view->set_modus(BLECHFEM_VEKTOREN, 0, 4);
    EXPECT_TRUE(gemalt());
    EXPECT_EQ(blech().fem_lastfall, 0);
    EXPECT_EQ(blech().fem_ergebnis, 4);
}

// ---------------------------------------------------------------------------
// Contours.

TEST(KonturSchwellen, SymmetricRangeAndThresholds)
{
    // Extremes -10 and +4: 0.99 of them is -9.9 and 3.96; |Min| > |Max|
    // gives [-9.9, 9.9]; lower = -7.92, step = 0.8 * 19.8 / 100 = 0.1584,
    // threshold j = -7.92 + (j + 1) 0.1584: -7.7616 .. +7.7616.
    double mn = 0.99 * -10.0, mx = 0.99 * 4.0;
    Kontur_Bereich(&mn, &mx);
    EXPECT_DOUBLE_EQ(mn, -9.9);
    EXPECT_DOUBLE_EQ(mx, 9.9);
    float s[KONTUR_SCHWELLEN];
    Kontur_Schwellen(mn, mx, s);
    EXPECT_NEAR(s[0], -7.7616, 1e-5);
    EXPECT_NEAR(s[98], 7.7616, 1e-5);
    for (int j = 1; j < KONTUR_SCHWELLEN; ++j)
        EXPECT_NEAR(s[j] - s[j - 1], 0.1584, 1e-5) << j;

    struct Case {
        double min, max, soll_min, soll_max;
    } cases[] = {
        {0.0, 5.0, -5.0, 5.0},   // a result that is never negative
        {-3.0, 2.0, -3.0, 3.0},
        {0.0, 0.0, 0.0, 0.0},    // a zero field: every threshold is 0
    };
    for (const Case& c : cases) {
        double a = c.min, b = c.max;
        Kontur_Bereich(&a, &b);
        EXPECT_DOUBLE_EQ(a, c.soll_min);
        EXPECT_DOUBLE_EQ(b, c.soll_max);
    }
}

TEST(KonturSchwellen, BandsCountTheThresholdsBelow)
{
    KONTUR_ZUSTAND z;
    float s[3] = {1.0f, 2.0f, 3.0f};
    QColor f[4];
    fill_farbskala(f, 4);
    ASSERT_TRUE(Kontur_Tabellen(z, s, 3, f, 4));
    struct Case {
        float wert;
        int band;
    } cases[] = {{0.5f, 0}, {1.0f, 0}, {1.5f, 1}, {2.0f, 1}, {3.0f, 2}, {3.5f, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(Kontur_Band(z, c.wert), c.band) << c.wert;
        // The search from any start finds the same band.
        for (int start = 0; start <= 3; ++start)
            EXPECT_EQ(Kontur_Band_Ab(z, start, c.wert), c.band) << c.wert << " " << start;
    }
    z.anzahl_farben = 2;
    EXPECT_EQ(Kontur_Farbe(z, 3), f[1]); // colour b modulo the colour count
}

TEST(KonturKante, EdgeWalkerReportsOneXPerRow)
{
    struct Case {
        const char* name;
        int x0, y0, x1, y1, links;
        std::vector<int> soll;
    } cases[] = {
        {"horizontal left", 10, 5, 3, 5, 1, {3}},
        {"horizontal right", 10, 5, 3, 5, 0, {10}},
        // Steep: the pixel nearest the edge in each row, x = 0 + r * 3 / 6
        // rounded half up: 0, 1 (0.5), 1, 2 (1.5), 2, 3 (2.5), 3.
        {"steep", 0, 0, 3, 6, 1, {0, 1, 1, 2, 2, 3, 3}},
        {"steep back", 0, 0, -3, 6, 1, {0, -1, -1, -2, -2, -3, -3}},
        // Flat, 10 across 2 rows: row 1 is the run k = 3 .. 7 (the steps
        // whose row rounds to 1), its middle 5; the last row reports x1.
        {"flat", 0, 0, 10, 2, 1, {0, 5, 10}},
        {"flat back", 0, 0, -10, 2, 1, {0, -5, -10}},
        {"vertical", 4, 1, 4, 4, 1, {4, 4, 4, 4}},
    };
    for (const Case& c : cases) {
        SCAN_EDGE e;
        std::vector<int> ist{scan_edge_init(e, c.x0, c.y0, c.x1, c.y1, c.links)};
        for (int y = c.y0 + 1; y <= c.y1; ++y)
            ist.push_back(scan_edge_step(e));
        EXPECT_EQ(ist, c.soll) << c.name;
    }
}

// A row crossing several thresholds: pieces in the band colours, a band
// whose both thresholds fall into one pixel gets none.
TEST(KonturZeile, RowsSplitAtTheThresholds)
{
    Views_App();
    KONTUR_ZUSTAND z;
    float s[3] = {1.0f, 1.05f, 3.0f};
    QColor f[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    ASSERT_TRUE(Kontur_Tabellen(z, s, 3, f, 4));
    QImage bild(20, 2, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        // Values 0 .. 4 over the pixels 0 .. 16: k = 16 / 4 = 4 pixels per
        // unit; threshold 1 at 0 + trunc(4) = 4, threshold 1.05 at
        // trunc(4.2) = 4 (already passed: band 1 gets no pixel), threshold 3
        // at 12. Pieces: 0..4 red, 5..12 blue, 13..16 yellow.
        z.zeile_links = 0.0f;
        z.zeile_rechts = 4.0f;
        draw_scan_spans(p, z, 0, 16, 0);
        // The same falling, mirrored from the right end (value 0):
        // x_j = 16 - trunc(s_j * 4) = 12, 12 (already passed), 4. Pieces:
        // 12..16 red, 4..11 blue, 0..3 yellow.
        z.zeile_links = 4.0f;
        z.zeile_rechts = 0.0f;
        draw_scan_spans(p, z, 0, 16, 1);
    }
    auto farbe = [&](int x, int y) { return QColor(bild.pixel(x, y)); };
    for (int x = 0; x <= 16; ++x) {
        const QColor steigend = x <= 4 ? QColor(Qt::red) : x <= 12 ? QColor(Qt::blue) : QColor(Qt::yellow);
        const QColor fallend = x >= 12 ? QColor(Qt::red) : x >= 4 ? QColor(Qt::blue) : QColor(Qt::yellow);
        EXPECT_EQ(farbe(x, 0), steigend) << x;
        EXPECT_EQ(farbe(x, 1), fallend) << x;
    }
    EXPECT_EQ(farbe(17, 0), QColor(Qt::white));
    EXPECT_EQ(farbe(17, 1), QColor(Qt::white));
}

TEST_F(BlechFemTest, ZeroFieldIsDarkBlue)
{
    blech() = Kleines_Blech();
    Ergebnisse(blech(), [](const FEM_NETZKNOTEN&) { return std::vector<double>(FEM_KNOTEN_WERTE, 0.0); });
    blech().fem_ergebnis = 3;
    const QImage bild = Bild(BLECHFEM_KONTUREN);
    // R = 0: every threshold 0, every value in band 0.
    for (QPoint q : {QPoint(100, 100), QPoint(204, 96), QPoint(70, 200)})
        EXPECT_EQ(Rgb_Von(Farbe(bild, q.x(), q.y())), Rgb(0, 0, 127)) << q.x() << " " << q.y();
    EXPECT_EQ(Rgb_Von(Farbe(bild, 183, 183)), Rgb(255, 255, 255)); // the opening
    EXPECT_EQ(Rgb_Von(Farbe(bild, 154, 204)), Rgb(210, 250, 210)); // area, not meshed
}

TEST_F(BlechFemTest, LinearFieldTakesTheBandColours)
{
    // sigma_x = x / 10 - 5: -5 at x = 0, +5 at x = 100. Range 0.99 * 5 =
    // 4.95 both ways; thresholds -3.96 + (j + 1) 0.0792.
    blech() = Kleines_Blech();
    Ergebnisse(blech(), [](const FEM_NETZKNOTEN& k) {
        std::vector<double> w(FEM_KNOTEN_WERTE, 0.0);
        w[3] = k.x / 10.0 - 5.0;
        return w;
    });
    blech().fem_ergebnis = 3;
    const QImage bild = Bild(BLECHFEM_KONTUREN);
    // First triangle, row 96: from x = 68 (value -5) rising 10 / 144 per
    // pixel. Threshold 13 (-2.8512) ends at 68 + trunc(2.1488 * 14.4) = 98,
    // threshold 14 (-2.772) at 68 + trunc(32.08) = 100: pixel 99 is band 14,
    // x = 0.14: (0, floor(255 * 0.06) = 15, 255).
    EXPECT_EQ(Rgb_Von(Farbe(bild, 99, 96)), Rgb(0, 15, 255));
    EXPECT_EQ(Rgb_Von(Farbe(bild, 100, 96)), Rgb(0, 15, 255));
    // Left edge, value -5 below the lowest threshold: band 0.
    EXPECT_EQ(Rgb_Von(Farbe(bild, 69, 96)), Rgb(0, 0, 127));
    // Second triangle at (204, 96): 5 - 8 * 10 / 144 = 4.44, above the top
    // threshold 3.92: band 99, the saturated end colour.
    EXPECT_EQ(Rgb_Von(Farbe(bild, 204, 96)), Rgb(137, 0, 0));
    // The middle (row 100): threshold 48 (-0.0792) ends at 68 +
    // trunc(4.9208 * 14.4 = 70.86) = 138, threshold 49 (0) at 68 + 72 = 140
    // or, rounded in single precision, 139: pixel 139 is band 49 either way;
    // x = 0.49: (1.5 - 1.04 = 0.46 -> 117, 1.46 -> 255, 0.54 -> 137).
    EXPECT_EQ(Rgb_Von(Farbe(bild, 139, 100)), Rgb(117, 255, 137));
}

// ---------------------------------------------------------------------------
// Deformation and vectors.

TEST_F(BlechFemTest, DeformedShapeMovesTheBoundaryEdges)
{
    // A uniform displacement u_x = 1: f = diagonal / (16 u_max) =
    // 150 sqrt(2) / 16 = 13.258 model units = 19.09 pixels. The boundary
    // edge n1 -> n3 (x = 100, pixel 212) moves to 140 + 63.258 * 1.44 =
    // 231.09 -> 231.
    blech() = Kleines_Blech();
    Ergebnisse(blech(), [](const FEM_NETZKNOTEN&) { return std::vector<double>{1.0, 0.0}; });
    blech().fem_max_verschiebung = {1.0};
    const QImage bild = Bild(BLECHFEM_VERFORMUNG);
    EXPECT_EQ(Rgb_Von(Farbe(bild, 100, 100)), Rgb(221, 235, 221)); // undeformed fill
    EXPECT_LT(Min_Kanal(bild, 231, 96, 0), 235);                  // deformed edge, black
    // The undeformed edge in grey green, drawn 0.3 wide and smoothed:
    // neither black nor white, and greener than red.
    const QColor alt = Farbe(bild, 212, 96);
    EXPECT_LT(alt.green(), 255);
    EXPECT_GT(alt.red(), 150);
    EXPECT_GE(alt.green(), alt.red());

    // No displacement: no scale, the undeformed shape only.
    blech().fem_max_verschiebung = {0.0};
    const QImage ruhe = Bild(BLECHFEM_VERFORMUNG);
    for (int x = 226; x <= 236; ++x)
        EXPECT_EQ(Rgb_Von(Farbe(ruhe, x, 96)), Rgb(255, 255, 255)) << x;
    EXPECT_EQ(Rgb_Von(Farbe(ruhe, 100, 100)), Rgb(221, 235, 221));
}

TEST_F(BlechFemTest, PureShearGivesABlueAndARedLine)
{
    // sigma_x = sigma_y = 0, tau = 10: sigma_1 = 10 at phi = 45 degrees
    // (blue, along (1, 1)), sigma_2 = -10 across it (red, along (-1, 1)),
    // both 60 pixels half-length since sigma_max = 10. The grid point at
    // model (30, 30) sits at pixel 140 - 20 * 1.44 = 111.2 -> 111.
    blech() = Kleines_Blech();
    Ergebnisse(blech(), [](const FEM_NETZKNOTEN&) { return std::vector<double>{0, 0, 0, 0, 0, 10.0}; });
    blech().fem_max_hauptspannung = {10.0};
    FEM_RASTERPUNKT g;
    g.x = 30.0f;
    g.y = 30.0f;
    g.element = 0;
    g.l[0] = g.l[1] = g.l[2] = 1.0 / 3.0;
    blech().rasterpunkte = {g};
    const QImage bild = Bild(BLECHFEM_VEKTOREN);
    EXPECT_EQ(Rgb_Von(Farbe(bild, 100, 80)), Rgb(0, 0, 0)); // element fill, away from the lines
    // 20 pixels along each diagonal from the centre (inside the element).
    // The blue line runs from (68, 68) to (153, 153) and halves the pixels
    // (i, i); the red one from (153, 68) to (68, 153), x + y = 221, halves
    // the pixels with i + j = 220.
    const QColor blau = Farbe(bild, 131, 131), blau2 = Farbe(bild, 91, 91);
    const QColor rot = Farbe(bild, 90, 130), rot2 = Farbe(bild, 130, 90);
    for (const QColor& c : {blau, blau2}) {
        EXPECT_GT(c.blue(), 120);
        EXPECT_EQ(c.red(), 0);
    }
    for (const QColor& c : {rot, rot2}) {
        EXPECT_GT(c.red(), 120);
        EXPECT_EQ(c.blue(), 0);
    }
    // The ends lie 60 / sqrt(2) = 42.4 pixels off in x and y: 111 + 42.4 ->
    // 153; beyond it only the fill of the second triangle.
    EXPECT_GT(Farbe(bild, 150, 150).blue(), 120);
    EXPECT_EQ(Rgb_Von(Farbe(bild, 156, 156)), Rgb(0, 0, 0));

    // Both principal stresses positive (sigma_x = sigma_y = 10): two blue
    // lines (phi = 0: horizontal and vertical).
    Ergebnisse(blech(), [](const FEM_NETZKNOTEN&) { return std::vector<double>{0, 0, 0, 10, 10, 0}; });
    blech().fem_max_hauptspannung = {10.0};
    const QImage zug = Bild(BLECHFEM_VEKTOREN);
    // A line on the pixel edge y = 111 covers half of rows 110 and 111.
    EXPECT_GT(Farbe(zug, 131, 111).blue(), 100);
    EXPECT_GT(Farbe(zug, 111, 131).blue(), 100);
    EXPECT_EQ(Farbe(zug, 131, 111).red(), 0);

    // No stress in the load case: no scale, no crosses.
    Ergebnisse(blech(), [](const FEM_NETZKNOTEN&) { return std::vector<double>(FEM_KNOTEN_WERTE, 0.0); });
    const QImage leer = Bild(BLECHFEM_VEKTOREN);
    EXPECT_EQ(Rgb_Von(Farbe(leer, 131, 131)), Rgb(0, 0, 0));
}

} // namespace

namespace {

// A triangle whose pixel vertices lie on one line has no plane: every row
// takes the value of its top vertex, whatever the other two hold.
TEST(KonturDreieck, DegenerateTriangleTakesTheTopVertexBand)
{
    Views_App();
    KONTUR_ZUSTAND z;
    float s[3] = {1.0f, 2.0f, 3.0f};
    QColor f[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    ASSERT_TRUE(Kontur_Tabellen(z, s, 3, f, 4));
    QImage bild(12, 12, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        const QPoint ecke[3] = {QPoint(5, 10), QPoint(5, 0), QPoint(5, 5)};
        const float wert[3] = {3.5f, 1.5f, 0.5f}; // top vertex (5, 0): band 1
        Kontur_Dreieck(p, z, ecke, wert);
    }
    for (int y = 0; y <= 10; ++y)
        EXPECT_EQ(QColor(bild.pixel(5, y)), QColor(Qt::green)) << y;
    EXPECT_EQ(QColor(bild.pixel(5, 11)), QColor(Qt::white));
    EXPECT_EQ(QColor(bild.pixel(6, 5)), QColor(Qt::white));
}

} // namespace
