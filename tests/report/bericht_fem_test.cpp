#include "report/bericht_fem.h"
#include "report/bericht_fem_intern.h"

#include "model/karn07data.h"
#include "core/message.h"
#include "platform/ulxlayout.h"

#include <gtest/gtest.h>

#include <QPolygonF>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// What a writer call put into a document, as bytes.
std::string Schreibe(const std::function<void(FILE*)>& schreiben)
{
    FILE* f = std::tmpfile();
    schreiben(f);
    std::fflush(f);
    std::rewind(f);
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    std::fclose(f);
    return out;
}

size_t Anzahl(const std::string& text, const std::string& teil)
{
    size_t n = 0;
    for (size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1))
        ++n;
    return n;
}

// A plate mesh: nodes in the solver's frame (y negated against the
// outline) and triangles by node index, with one empty result per node for
// one load combination.
KARN07_BLECH Netz(const std::vector<std::pair<double, double>>& knoten,
                  const std::vector<std::vector<int>>& elemente)
{
    KARN07_BLECH b;
    int nr = 1;
    for (const auto& k : knoten) {
        FEM_NETZKNOTEN n;
        n.nr = nr++;
        n.x = k.first;
        n.y = k.second;
        b.netzknoten.push_back(n);
    }
    nr = 1;
    for (const auto& e : elemente) {
        FEM_NETZELEMENT el;
        el.nr = nr++;
        el.k1 = e[0];
        el.k2 = e[1];
        el.k3 = e[2];
        b.netzelemente.push_back(el);
    }
    FEM_LASTFALL_ERGEBNIS lf;
    for (const FEM_NETZKNOTEN& n : b.netzknoten) {
        FEM_KNOTEN_ERGEBNIS r;
        r.nr = n.nr;
        r.x = n.x;
        r.y = n.y;
        lf.knoten.push_back(r);
    }
    b.fem_ergebnisse.push_back(lf);
    return b;
}

// The 200 x 300 mm rectangle: outline (y up) and its mesh of two triangles.
QPolygonF Rechteck(double b, double h)
{
    QPolygonF p;
    p << QPointF(0, 0) << QPointF(b, 0) << QPointF(b, h) << QPointF(0, h) << QPointF(0, 0);
    return p;
}
KARN07_BLECH Rechteck_Netz(double b, double h)
{
    return Netz({{0, 0}, {b, 0}, {b, -h}, {0, -h}}, {{0, 1, 2}, {0, 2, 3}});
}

FEM_KNOTEN_ERGEBNIS& R(KARN07_BLECH& b, int i)
{
    return b.fem_ergebnisse[0].knoten[static_cast<size_t>(i)];
}

std::string Ulx(const std::function<void(FILE*)>& f)
{
    return Schreibe(f);
}

// ---------------------------------------------------------------------------
// Colour scale of the contours.

TEST(KonturSkala, RundungHalbAufwaerts)
{
    struct Case {
        double v, erwartet;
    } cases[] = {
        {12.45, 13.0},   // 12.45 + 5/9 = 13.006 -> 13
        {12.44, 12.0},   // 12.44 + 0.5556 = 12.9956 -> 12
        {-12.45, -13.0}, // the sign of v, away from zero
        {0.0, 0.0},
        {14.9, 15.0},    // 15.456 -> 15
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(kontur_runden(c.v), c.erwartet) << c.v;
}

TEST(KonturSkala, EndenUmfassenDieDaten)
{
    struct Case {
        double mn, mx;
        bool verformung;
        double unten, oben;
    } cases[] = {
        // Displacements -0.37 .. 1.12: d = 0.149, k = 100, step R(14.9)/100
        // = 0.15, lower R(-37)/100 = -0.37; zero on a boundary: -3 x 0.15 =
        // -0.45, top -0.45 + 1.5 = 1.05 < 1.12. The classes widen to 0.16:
        // ceil(0.37/0.16 = 2.31) = 3 -> -0.48, top -0.48 + 1.6 = 1.12.
        {-0.37, 1.12, true, -0.48, 1.12},
        // The same range for a stress: no alignment; -0.37 + 1.5 = 1.13.
        {-0.37, 1.12, false, -0.37, 1.13},
        // Across zero where 0.30 / 0.15 = 2 classes fit: -0.30 .. 1.20.
        {-0.30, 1.20, true, -0.30, 1.20},
        // Positive displacements: no alignment; d = 0.12, k = 100,
        // 0.2 + 10 x 0.12 = 1.4.
        {0.2, 1.4, true, 0.2, 1.4},
        // Minimum 1.245, d = 1.8, k = 10: R(12.45)/10 = 1.3 lies above the
        // data, so the scale starts at 1.2; step R(18)/10 = 1.8 gives the
        // top 19.2 < 19.245, so the step becomes ceil(18.045)/10 = 1.9 and
        // the top 1.2 + 19 = 20.2.
        {1.245, 19.245, false, 1.2, 20.2},
        // Compressive stresses -12.34 .. -2.0: d = 1.034, k = 10, step
        // R(10.34)/10 = 1.0, lower R(-123.4)/10 = -12.3 > -12.34 -> -12.4;
        // top -2.4 < -2.0 -> step ceil(10.4)/10 = 1.1, top -12.4 + 11 = -1.4.
        {-12.34, -2.0, false, -12.4, -1.4},
        // 0 .. 10: d = 1.0 -> k = 100, step 1.0, lower 0, top 10.
        {0.0, 10.0, false, 0.0, 10.0},
        // A range of 0.005: d = 0.0005 <= 0.001 -> 0 .. 0.
        {0.5, 0.505, false, 0.0, 0.0},
        // No data (no nodes): 1e20 .. -1e20 -> 0 .. 0.
        {1e20, -1e20, false, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        double u = -99, o = -99;
        kontur_skala(c.mn, c.mx, c.verformung, &u, &o);
        EXPECT_NEAR(u, c.unten, 1e-9) << c.mn << " .. " << c.mx;
        EXPECT_NEAR(o, c.oben, 1e-9) << c.mn << " .. " << c.mx;
        if (c.oben != 0.0 || c.unten != 0.0) {
            EXPECT_LE(u, c.mn + 1e-9);
            EXPECT_GE(o, c.mx - 1e-9);
        }
    }
}

TEST(KonturSkala, JedeSkalaEnthaeltIhreDaten)
{
    // Ranges of every decimal unit, across zero, one-sided, and of absurd
    // size: the scale always contains the data, with zero on a class
    // boundary for displacements across it.
    struct Case {
        double mn, mx;
    } cases[] = {{-0.37, 1.12}, {-0.31, 1.2}, {-0.0149, 0.0371}, {-2.5e-3, 9.7e-3},
                 {-17.3, 4.1},  {-99.99, 0.02}, {0.444, 0.999}, {-1e12, 1e12},
                 {-5.0, 1e9},   {3.3333, 3.4},  {-7.77, -7.7}};
    for (const Case& c : cases) {
        for (bool verformung : {false, true}) {
            double u = 0, o = 0;
            kontur_skala(c.mn, c.mx, verformung, &u, &o);
            EXPECT_LE(u, c.mn + 1e-9 * std::fabs(c.mn)) << c.mn << " .. " << c.mx;
            EXPECT_GE(o, c.mx - 1e-9 * std::fabs(c.mx)) << c.mn << " .. " << c.mx;
            if (verformung && u < -0.001 && o > 0.001) {
                const double stufe = (o - u) / 10.0;
                const double klassen = -u / stufe;
                EXPECT_NEAR(klassen, std::round(klassen), 1e-6) << c.mn << " .. " << c.mx;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Contour plots.

TEST(KonturPlot, EinDreieckProElementUndDieSkala)
{
    KARN07_BLECH b = Rechteck_Netz(200, 300);
    const double ux[4] = {0.1, 0.2, 0.3, 0.4};
    for (int i = 0; i < 4; ++i) {
        R(b, i).u_x = ux[i];
        R(b, i).u_y = -ux[i];
    }
    const QPolygonF umriss = Rechteck(200, 300);
    const std::string doc =
        Schreibe([&](FILE* f) { print_blech_fem_grafik(0, 0, b, umriss, 0x1 | 0x10, f); });
    // Two plots (u_x, u_y), two elements each.
    EXPECT_EQ(Anzahl(doc, "\n 46 "), 4u);
    EXPECT_EQ(Anzahl(doc, "\n 72 "), 2u);
    // Plate 200 x 300 in 4.5 x 11 cm: sx = 200/4.5 = 44.44 > sy = 300/11 =
    // 27.27 mm/cm, so s = 44.44 and the list scale 0.1/s = 0.00225 cm per
    // 0.1 mm. Node 1 (0, 0) lies at X = 0, Y = 10 (300 + 0) x 0.00225 =
    // 6.75; node 2 (200, 0) at X = 2000 x 0.00225 = 4.50; node 3 (200, -300)
    // at Y = 0.
    EXPECT_NE(doc.find(" 46 0.00 6.75 0.1000 4.50 6.75 0.2000 4.50 0.00 0.3000\n"),
              std::string::npos);
    EXPECT_NE(doc.find(" 46 0.00 6.75 0.1000 4.50 0.00 0.3000 0.00 0.00 0.4000\n"),
              std::string::npos);
    // u_x 0.1 .. 0.4: d = 0.03, k = 1000, step R(30)/1000 = 0.03, lower
    // R(100)/1000 = 0.1, top 0.4.
    EXPECT_NE(doc.find(" 72 0.1000 0.4000\n"), std::string::npos);
    // u_y -0.4 .. -0.1: lower R(-400)/1000 = -0.4, top -0.1; no alignment
    // since the top is not above 0.001.
    EXPECT_NE(doc.find(" 72 -0.4000 -0.1000\n"), std::string::npos);
    // Caption: title and range line.
    EXPECT_NE(doc.find("#SHOWTABLE\n0 1 1\n \xCEHVerformungen u\xCE\\x\xCEr [mm]\n"
                       " min u\xCE\\x\xCEr = 0.1000 mm, max u\xCE\\x\xCEr = 0.4000 mm\n"
                       " 0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n"),
              std::string::npos);
    // The fitted height 300/44.44 = 6.75 cm plus 2 cm is reserved.
    EXPECT_NE(doc.find(Ulx([](FILE* f) { ULX_reserveSpaceCM(f, 8.75f); })), std::string::npos);
    // Graphic frame: 0, breite 4.5, hoehe 6.75, 0.
    EXPECT_NE(doc.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 4.500000 6.750000 0.000000\n"),
              std::string::npos);
    EXPECT_NE(doc.find(Ulx([](FILE* f) { ULX_setFlags(f, 0x5000800); })), std::string::npos);
    EXPECT_NE(doc.find(Ulx([](FILE* f) { ULX_setFlags(f, 0x2000000); })), std::string::npos);
}

TEST(KonturPlot, PlattengroesseUndReservierterPlatz)
{
    struct Case {
        double b, h;
        double breite, hoehe; // cm after fitting
    } cases[] = {
        // 200 x 300: s = 200/4.5 = 44.44 mm/cm, hoehe 300/44.44 = 6.75.
        {200, 300, 4.5, 6.75},
        // 100 x 400: sx = 22.2 < sy = 400/11 = 36.36, breite 100/36.36 = 2.75.
        {100, 400, 2.75, 11.0},
        // 200 x 10: hoehe 10/44.44 = 0.225, raised to 3.0.
        {200, 10, 4.5, 3.0},
    };
    for (const Case& c : cases) {
        KARN07_BLECH b = Rechteck_Netz(c.b, c.h);
        R(b, 1).u_p = 0.5;
        KONTUR_PARAMETER p;
        p.lastfall = 0;
        const std::string doc =
            Schreibe([&](FILE* f) { kontur_plot(f, p, b, Rechteck(c.b, c.h), 4); });
        EXPECT_NEAR(p.breite, c.breite, 1e-9) << c.b << " x " << c.h;
        EXPECT_NEAR(p.hoehe, c.hoehe, 1e-9) << c.b << " x " << c.h;
        const float reserve = static_cast<float>(c.hoehe + 2.0);
        EXPECT_NE(doc.find(Ulx([&](FILE* f) { ULX_reserveSpaceCM(f, reserve); })), std::string::npos);
        EXPECT_EQ(Anzahl(doc, "\n 46 "), 2u);
    }
    // A plate without extent (sx and sy below 0.001) is not plotted.
    KARN07_BLECH b = Netz({{0, 0}, {0, 0}, {0, 0}}, {{0, 1, 2}});
    KONTUR_PARAMETER p;
    p.lastfall = 0;
    QPolygonF punkt;
    punkt << QPointF(0, 0) << QPointF(0, 0);
    EXPECT_EQ(Schreibe([&](FILE* f) { kontur_plot(f, p, b, punkt, 4); }), "");
}

TEST(KonturPlot, ReihenDerPlots)
{
    // Three plots of 4.5 cm: after the first 7.5 cm are used and 7.5 + 7.5
    // < 16, so the second shares the row at the margin 8.0; after the second
    // 15 cm are used, 15 + 7.5 >= 16, a new row begins.
    const std::string doc = Schreibe([](FILE* f) {
        kontur_set_position(f, 0.0);
        kontur_set_position(f, 4.5);
        kontur_set_position(f, 4.5);
    });
    const std::string erwartet = Ulx([](FILE* f) {
        ULX_storeYPosition(f, 1);
        ULX_restoreYPosition(f, 1);
        ULX_setMarginsCM(f, 1, 8.0f, 0.0f);
        ULX_setYPositionCM(f, 4, 0.0f);
        ULX_setMarginsCM(f, 1, 0.0f, 0.0f);
        ULX_storeYPosition(f, 1);
    });
    EXPECT_EQ(doc, erwartet);
    EXPECT_DOUBLE_EQ(kontur_x_position, 0.0);
}

TEST(KonturPlot, AuswahlDerKomponenten)
{
    KARN07_BLECH b = Rechteck_Netz(200, 300);
    for (int i = 0; i < 4; ++i) {
        FEM_KNOTEN_ERGEBNIS& r = R(b, i);
        r.u_x = r.u_y = r.n_xx = r.n_yy = r.n_xy = 0.1 * (i + 1);
        r.sigma_1 = 10.0 * i;
        r.tau_12 = 3.0;
        r.u_p = r.u_fv = 0.2 * i;
    }
    const QPolygonF umriss = Rechteck(200, 300);
    struct Case {
        unsigned flags;
        int plots;
    } cases[] = {
        {0x10, 0},                  // without 0x1 nothing
        {0x1, 0},
        {0x1 | 0x10, 2},            // u_x, u_y
        {0x1 | 0x20, 3},            // n_xx, n_yy, n_xy
        {0x1 | 0x40, 3},            // sigma_1, tau_1, sigma_v
        {0x1 | 0x100, 2},           // sigma_0, sigma_90
        {0x1 | 0x200, 6},           // the six panel utilisations
        {0x1 | 0x80, 1},            // U_p
        {0xFFFFFFFFu, 17},          // everything but the shear stress
    };
    for (const Case& c : cases) {
        const std::string doc =
            Schreibe([&](FILE* f) { print_blech_fem_grafik(0, 0, b, umriss, c.flags, f); });
        EXPECT_EQ(Anzahl(doc, "\n 72 "), static_cast<size_t>(c.plots)) << std::hex << c.flags;
        EXPECT_EQ(Anzahl(doc, "\n 46 "), static_cast<size_t>(2 * c.plots)) << std::hex << c.flags;
        // The shear stress tau_xy is never plotted.
        EXPECT_EQ(doc.find("Schubspannungen \xD6"), std::string::npos);
    }
    // Principal stresses of node 2: sigma_x = 10, sigma_y = 0, tau = 3:
    // centre 5, radius sqrt(25 + 9) = 5.831; sigma_1 = 10.83, tau_1 = 5.83.
    // Over the nodes sigma_x = 0, 10, 20, 30: sigma_1 from 0 + 3 = 3.00
    // (centre 0, radius 3) to 15 + sqrt(225 + 9) = 30.30.
    const std::string doc =
        Schreibe([&](FILE* f) { print_blech_fem_grafik(0, 0, b, umriss, 0x1 | 0x40, f); });
    EXPECT_NE(doc.find("min \xCC\xCE\\" "1\xCEr = 3.00 N/mm\xFD, max \xCC\xCE\\" "1\xCEr = 30.30 N/mm\xFD"),
              std::string::npos);
}

TEST(KonturPlot, FehlerhafterNetzknotenWirdAbgewiesen)
{
    KARN07_BLECH b = Rechteck_Netz(200, 300);
    R(b, 1).u_p = 0.5;
    struct Case {
        int k3;
    } cases[] = {{4}, {-1}, {1000000}};
    for (const Case& c : cases) {
        b.netzelemente[1].k3 = c.k3;
        Set_Message_Mode(2);
        const int kat = Message_Open_Category();
        Message_Select_Category(kat);
        KONTUR_PARAMETER p;
        p.lastfall = 0;
        const std::string doc = Schreibe([&](FILE* f) { kontur_plot(f, p, b, Rechteck(200, 300), 4); });
        EXPECT_EQ(doc, "") << c.k3;
        EXPECT_EQ(Message_Count(kat), 1) << c.k3;
        Message_Close_Category(kat);
        Set_Message_Mode(0);
    }
    // A load combination without results is no plot either.
    b.netzelemente[1].k3 = 3;
    EXPECT_EQ(Schreibe([&](FILE* f) { print_blech_fem_grafik(1, -1, b, Rechteck(200, 300), 0x81, f); }),
              "");
    EXPECT_EQ(Schreibe([&](FILE* f) { print_blech_fem_grafik(-1, 1, b, Rechteck(200, 300), 0x81, f); }),
              "");
}

// ---------------------------------------------------------------------------
// Result tables.

TEST(FemZelle, Ausnutzungszellen)
{
    struct Case {
        double max, wert;
        const char* text;
    } cases[] = {
        {1.0, 0.001, "   ---  "},                  // exactly 0.001: no number
        {1.0, -0.0005, "   ---  "},
        {1.0, -0.001, "\xCE{C 1 230 0 0} Fehler \xCE{C 768}"}, // a failed check
        {1.0, -0.5, "\xCE{C 1 230 0 0} Fehler \xCE{C 768}"},
        {1.0, 0.0011, "   0.001"},
        {0.5, 0.5, " \xCEu  0.500\xCEr"},          // the maximum is marked
        {0.5, 0.49995, " \xCEu  0.500\xCEr"},      // 0.00005 below it still
        {0.5, 0.4998, "   0.500"},                 // 0.0002 below it not
    };
    for (const Case& c : cases)
        EXPECT_EQ(Schreibe([&](FILE* f) { kontur_zelle(f, c.max, c.wert); }), c.text) << c.wert;
}

// The four-node plate: u_x 0, 0.5, 1.2, 1.2 and U_p 0.2, 1.05, 1.05, 0.8.
KARN07_BLECH Tabellen_Netz()
{
    KARN07_BLECH b = Rechteck_Netz(200, 300);
    const double ux[4] = {0.0, 0.5, 1.2, 1.2};
    const double up[4] = {0.2, 1.05, 1.05, 0.8};
    for (int i = 0; i < 4; ++i) {
        R(b, i).u_x = ux[i];
        R(b, i).u_p = up[i];
    }
    return b;
}

TEST(FemTabelle, NurExtremeZeilenByteFuerByte)
{
    KARN07_BLECH b = Tabellen_Netz();
    const std::string doc =
        Schreibe([&](FILE* f) { print_blech_fem_tabellen(0, 0, b, 0x2 | 0x10 | 0x80 | 0x400, f); });
    // u_y is zero everywhere: only u_x and U_p are shown (groups 1, 0, 0, 1):
    // tabs 18.5 + 9 = 27.5, 27.5, 27.5, 27.5 + 8 = 35.5.
    // Rows: node 1 holds no extreme (its u_x 0 is the minimum, which is
    // below 0.001 and not marked); node 2 takes the maximum of U_p (1.05),
    // node 3 that of u_x (1.2); node 4 ties with both and is left out.
    // The mesh holds solver coordinates (y down): node 3 at solver y -300
    // is printed at the plate's y = +300.
    const std::string rot = " \xCE{C 1 230 0 0}\xCEH> 1\xCEr\xCE{C 768}";
    const std::string tabelle =
        Ulx([](FILE* f) { ULX_setFlags(f, 640); }) +
        "#SHOWTABLE\n0 1 0\n \xCEHAusnutzung des Knotenblechs\n"
        "1 1 -1 -1 7\n4.5 18.4 18.6 27.5 27.5 27.5 35.5\n"
        " Kno " "    x  " "    y  " "     u\xCE\\x\xCEr  " "    U\xCE\\p\xCEr  " "\n"
        "     " "    mm " "    mm " "     mm  " "        " "\n"
        " 2   " "  200.0" "    0.0" " " "   0.500" " \xCEu" "  1.050" "\xCEr" + rot + "\n"
        " 3   " "  200.0" "  300.0" " \xCEu" "   1.200" "\xCEr" " \xCEu" "  1.050" "\xCEr" + rot + "\n"
        "#END_OF_TEXT\n";
    ASSERT_GE(doc.size(), tabelle.size());
    EXPECT_EQ(doc.substr(0, tabelle.size()), tabelle);
    EXPECT_NE(doc.find("x,y: Knotenkoordinaten;  u\xCE\\x\xCEr: Verformungen;  "
                       "U\xCE\\p\xCEr: Gesamtausnutzung des Knotenblechs"),
              std::string::npos);
}

TEST(FemTabelle, AlleZeilenUndMarken)
{
    KARN07_BLECH b = Tabellen_Netz();
    // A positive minimum of at least 0.001 is marked: u_x 0.002 .. 1.2.
    R(b, 0).u_x = 0.002;
    const std::string doc =
        Schreibe([&](FILE* f) { print_blech_fem_tabellen(0, 0, b, 0x2 | 0x10 | 0x80, f); });
    // Every node is a row, and the table carries the layout extension.
    EXPECT_NE(doc.find("1 1 -1 -1 7 0 0 0 0 0 0 0 2\n"), std::string::npos);
    EXPECT_NE(doc.find(" 1   " "    0.0" "    0.0" " \xCEu" "   0.002" "\xCEr" "   0.200\n"),
              std::string::npos);
    // U_p 1.0 at node 4 gets no over-limit mark.
    R(b, 3).u_p = 1.0;
    const std::string doc2 =
        Schreibe([&](FILE* f) { print_blech_fem_tabellen(0, 0, b, 0x2 | 0x10 | 0x80, f); });
    EXPECT_NE(doc2.find(" 4   " "    0.0" "  300.0" " \xCEu" "   1.200" "\xCEr" "   1.000\n"),
              std::string::npos);
    // A single element with one node: a one-row table.
    KARN07_BLECH e = Netz({{10, -20}, {30, -20}, {10, -40}}, {{0, 1, 2}});
    e.fem_ergebnisse[0].knoten[2].u_p = 0.75;
    const std::string doc3 =
        Schreibe([&](FILE* f) { print_blech_fem_tabellen(0, 0, e, 0x2 | 0x80 | 0x400, f); });
    EXPECT_NE(doc3.find(" 3   " "   10.0" "   40.0" " \xCEu" "  0.750" "\xCEr" "\n#END_OF_TEXT\n"),
              std::string::npos);
    EXPECT_EQ(Anzahl(doc3, "\n 1   "), 0u);
}

TEST(FemTabelle, NichtsGeschrieben)
{
    struct Case {
        const char* was;
        unsigned flags;
        int lastfall;
        std::function<void(KARN07_BLECH&)> aendern;
    } cases[] = {
        {"no table flag", 0x10 | 0x80, 0, [](KARN07_BLECH&) {}},
        {"negative combination", 0x2 | 0x80, -1, [](KARN07_BLECH&) {}},
        {"combination without results", 0x2 | 0x80, 1, [](KARN07_BLECH&) {}},
        {"no elements", 0x2 | 0x80, 0, [](KARN07_BLECH& b) { b.netzelemente.clear(); }},
        // Only the stress bit: no u_x, n_xx or U_p column.
        {"stress bit alone", 0x2 | 0x100 | 0x400, 0,
         [](KARN07_BLECH& b) { R(b, 1).sigma_1 = 50.0; }},
        // u_x within +-0.001 everywhere, u_y not: no u_x column, nothing.
        {"u_x about zero", 0x2 | 0x10, 0,
         [](KARN07_BLECH& b) {
             for (int i = 0; i < 4; ++i) {
                 R(b, i).u_x = 0.0009;
                 R(b, i).u_y = 0.5;
             }
         }},
    };
    for (const Case& c : cases) {
        KARN07_BLECH b = Tabellen_Netz();
        c.aendern(b);
        EXPECT_EQ(Schreibe([&](FILE* f) { print_blech_fem_tabellen(c.lastfall, 0, b, c.flags, f); }), "")
            << c.was;
    }
}

TEST(FemTabelle, TitelUndErweiterung)
{
    // Displacements within +-0.001 with forces present: no displacement
    // column and the title of the internal forces.
    KARN07_BLECH b = Tabellen_Netz();
    for (int i = 0; i < 4; ++i) {
        R(b, i).u_x = 0.0;
        R(b, i).n_xx = 10.0 * (i + 1);
        R(b, i).u_p = 0.0;
    }
    std::string doc = Schreibe([&](FILE* f) { print_blech_fem_tabellen(0, 0, b, 0x2 | 0x10 | 0x20 | 0x400, f); });
    EXPECT_NE(doc.find(" \xCEHSchnittgr\x94\xE1" "en im Knotenblech\n"), std::string::npos);
    EXPECT_EQ(doc.find("u\xCE\\x\xCEr  "), std::string::npos);

    // Displacements alone: "Verformung des Knotenblechs".
    b = Tabellen_Netz();
    doc = Schreibe([&](FILE* f) { print_blech_fem_tabellen(0, 0, b, 0x2 | 0x10 | 0x400, f); });
    EXPECT_NE(doc.find(" \xCEHVerformung des Knotenblechs\n"), std::string::npos);

    // Six shown columns (u_x, u_y, n_xx, n_yy, n_xy, U_p) + 3 = 9: compact;
    // a seventh (sigma_1 of 0x40) makes 10 > 9 and the extension.
    b = Tabellen_Netz();
    for (int i = 0; i < 4; ++i) {
        R(b, i).u_y = R(b, i).n_xx = R(b, i).n_yy = R(b, i).n_xy = 0.1 * (i + 1);
        R(b, i).sigma_1 = 5.0 * i;
    }
    doc = Schreibe([&](FILE* f) { print_blech_fem_tabellen(0, 0, b, 0x2 | 0x10 | 0x20 | 0x80 | 0x400, f); });
    EXPECT_NE(doc.find("1 1 -1 -1 7\n"), std::string::npos);
    doc = Schreibe([&](FILE* f) {
        print_blech_fem_tabellen(0, 0, b, 0x2 | 0x10 | 0x20 | 0x40 | 0x80 | 0x400, f);
    });
    EXPECT_NE(doc.find("1 1 -1 -1 7 0 0 0 0 0 0 0 2\n"), std::string::npos);
}

TEST(FemTabelle, LegendeBrichtVorDemFuenftenUndNeuntenEintrag)
{
    KARN07_BLECH b = Tabellen_Netz();
    for (int i = 0; i < 4; ++i) {
        FEM_KNOTEN_ERGEBNIS& r = R(b, i);
        r.u_y = r.n_xx = 0.1 * (i + 1);
        r.sigma_1 = 5.0 * i;
        r.u_fv = r.u_ft0 = r.u_ft90 = r.u_fc0 = r.u_fc90 = r.u_na58 = 0.1 * (i + 1);
    }
    const std::string doc = Schreibe(
        [&](FILE* f) { print_blech_fem_tabellen(0, 0, b, 0x2 | 0x10 | 0x20 | 0x100 | 0x200 | 0x80, f); });
    // Items 1-4, break, 5-8, break, 9-10; the writer starts a continued line
    // with a blank. U_NA58 has no item.
    EXPECT_NE(doc.find("x,y: Knotenkoordinaten;  u\xCE\\x\xCEr,u\xCE\\y\xCEr: Verformungen;  "
                       "n\xCE\\xx\xCEr: Membrankr\x84" "fte;  \xCC,\xD6: Spannungen\n"
                       " U\xCE\\" "fv\xCEr: Ausnutzung Schub;  "
                       "U\xCE\\" "ft0\xCEr: Ausnutzung Zug in Faserrichtung;  "
                       "U\xCE\\" "ft90\xCEr: Ausnutzung Zug senkrecht zur Faserrichtung;  "
                       "U\xCE\\" "fc0\xCEr: Ausnutzung Druck in Faserrichtung\n"
                       " U\xCE\\" "fc90\xCEr: Ausnutzung Druck senkrecht zur Faserrichtung;  "
                       "U\xCE\\p\xCEr: Gesamtausnutzung des Knotenblechs\n"),
              std::string::npos);
    EXPECT_EQ(doc.find("NA58\xCEr:"), std::string::npos);
}

} // namespace
