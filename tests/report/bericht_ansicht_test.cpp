#include "report/bericht_ansicht.h"
#include "report/bericht_fem.h"

#include "model/karn07data.h"
#include "core/message.h"
#include "core/startup.h"
#include "materials/lochblech.h"
#include "outputlist/iulxplot.h"
#include "outputlist/iulxwrt.h"
#include "platform/ulxlayout.h"
#include "verification/geometrie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Lies(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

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

// Lines of the text that are exactly the given line.
size_t Zeilen(const std::string& text, const std::string& zeile)
{
    std::istringstream in(text);
    std::string z;
    size_t n = 0;
    while (std::getline(in, z))
        if (z == zeile)
            ++n;
    return n;
}

// The views write their plot files into the working folder under the
// component id: each test runs in a folder of its own.
class Ansicht : public ::testing::Test {
protected:
    void SetUp() override
    {
        char dir[] = "/tmp/karn07_ansicht_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        ordner_ = dir;
        ASSERT_NE(getcwd(alt_, sizeof alt_), nullptr);
        ASSERT_EQ(chdir(ordner_.c_str()), 0);
        std::strcpy(alte_id_, bauteil_id);
        std::strcpy(bauteil_id, "TK");
        Grafic_Enable_Fill_Records(1);
    }
    void TearDown() override
    {
        std::strcpy(bauteil_id, alte_id_);
        std::remove("TK01.SPF");
        std::remove("TK02.SPF");
        ASSERT_EQ(chdir(alt_), 0);
        rmdir(ordner_.c_str());
    }
    std::string ordner_;
    char alt_[4096] = {};
    char alte_id_[BAUTEIL_ID_BYTES] = {};
};

// A node of chord and post with the plate outside, a 600 x 300 steel
// plate about the node point and bolts of 12 mm.
std::unique_ptr<KARN07_MODELL> Knoten()
{
    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
    Init_Model_Defaults(*m);
    KARN07_STAB* s = m->knoten.stab;
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        s[k].winkel = 0.0;
        s[k].vm.typ = 30;
        s[k].vm.d = 12.0;
        s[k].vm.du = -1.0; // no washer
    }
    s[GURT_LINKS].zweiteilig = 0;
    s[GURT_LINKS].seite = 0;
    s[STIEL].winkel = 90.0;
    s[DIAGONALE_LINKS].vorhanden = 0;
    s[DIAGONALE_RECHTS].vorhanden = 0;
    KARN07_BLECH& b = m->knoten.blech;
    b.form = 0;
    b.anschlusstyp = 1;
    b.material = 12;
    b.t = 8.0;
    b.b = 600.0;
    b.h = 300.0;
    update_geometrie(m->knoten, nullptr);
    return m;
}

// The records that one drawing step writes into an open list graphic.
std::string Grafik(const std::function<void()>& zeichnen)
{
    return Schreibe([&](FILE* f) {
        Grafic_Open(f, -1000, -1000, 1000, 1000, 0.01, 0.0, nullptr);
        zeichnen();
        ulx_grafic_file = nullptr;
    });
}

// ---------------------------------------------------------------------------

// The scale 1:N is the true scale on paper: 1 mm of the model is drawn as
// 1/N mm, a scale of 0.1/N cm per mm. The candidate is the largest ratio
// of paper to model length that fits, 10 x (area in cm) / (extent in mm).
TEST(AnsichtMassstab, ReiheDerMassstaebe)
{
    struct Case {
        double breite, hoehe;
        int rand;
        double N;
    } cases[] = {
        // Margin 0, 3825 mm wide: 140/3825 = 0.0366 lies between 1/30 and
        // 1/25, so 1:30.
        {3825, 100, 0, 30},
        // Margin 1: 14 - 1.2 = 12.8 cm by 10.8 cm. 350 mm wide: 128/350 =
        // 0.366 lies between 1/5 and 1/2, so 1:5.
        {350, 100, 1, 5},
        // Margin 0: 140/6000 = 0.0233 -> 1/50 = 0.02 is the first not above.
        {6000, 3000, 0, 50},
        // Exactly 140/1400 = 0.1 = 1/10: the boundary fits.
        {1400, 10, 0, 10},
        // Height decides: 120/5000 = 0.024 < 140/1000 -> 1:50.
        {1000, 5000, 0, 50},
        // Margin 2: 14 - 2.4 = 11.6, 9.6 cm; 116/3000 = 0.0387 -> 1:30.
        {3000, 100, 2, 30},
        // Small: 140/10 = 14 -> 1:1. Too large for 1:10000: 1:10000 all the same.
        {10, 10, 0, 1},
        {5.0e7, 10, 0, 10000},
    };
    for (const Case& c : cases) {
        const double s = Ansicht_Massstab(0, 0, c.breite, c.hoehe, c.rand);
        EXPECT_DOUBLE_EQ(s, 0.1 / c.N) << c.breite << " x " << c.hoehe;
        EXPECT_EQ(Ansicht_Massstab_Nenner(s), c.N) << c.breite << " x " << c.hoehe;
    }
}

TEST(AnsichtUmriss, ZuVieleKonturpunkteWerdenAbgewiesen)
{
    double x[ANSICHT_UMRISS_PUNKTE_MAX], y[ANSICHT_UMRISS_PUNKTE_MAX];
    struct Case {
        int punkte; // distinct points, the closing one added
        int erwartet;
    } cases[] = {{50, 50}, {51, -1}, {400, -1}, {3, 3}};
    for (const Case& c : cases) {
        QPolygonF p;
        for (int i = 0; i < c.punkte; ++i) {
            const double a = 2.0 * 3.14159265358979 * i / c.punkte;
            p << QPointF(100.0 * std::cos(a), 100.0 * std::sin(a));
        }
        p << p.first();
        Set_Message_Mode(2);
        const int kat = Message_Open_Category();
        Message_Select_Category(kat);
        EXPECT_EQ(Ansicht_Umriss_Kopieren(p, ANSICHT_UMRISS_PUNKTE_MAX, x, y, "Die Kontur des Knotenblechs"),
                  c.erwartet)
            << c.punkte;
        EXPECT_EQ(Message_Count(kat), c.erwartet < 0 ? 1 : 0) << c.punkte;
        Message_Close_Category(kat);
        Set_Message_Mode(0);
    }
}

TEST_F(Ansicht, BlechansichtByteFuerByte)
{
    auto m = Knoten();
    for (KARN07_STAB& s : m->knoten.stab)
        s.vm_gruppe.positionen.clear();
    const std::string doc = Schreibe([&](FILE* f) { print_ansicht_blech(f, *m); });
    // 600 x 300 mm without margin: 140/600 = 0.233 -> 1:5, 0.1/5 = 0.02 cm
    // per mm; 300 x 0.02 + 1 = 7 cm are reserved.
    const std::string reserve = Schreibe([](FILE* f) { ULX_reserveSpaceCM(f, 7.0f); });
    EXPECT_EQ(doc.find(reserve), 0u);
    EXPECT_NE(doc.find("Knotenblech"), std::string::npos);
    EXPECT_NE(doc.find(Schreibe([](FILE* f) { ULX_setBookmark(f, 1, "Ansicht Knotenblech"); })),
              std::string::npos);
    EXPECT_NE(doc.find("\xCE" "bAnsicht Ma\xE1stab 1: 5\xCE" "r"), std::string::npos);
    // The graphic block, made by hand: extent +-300 x +-150 mm at 0.02 cm
    // per mm = +-6 x +-3 cm; the plate (pen 1, steel fill) as polygon and
    // four lines; for each present member (chord, right chord, post) the
    // hole colours without holes; the axes at (0, 2 mm) with arms of
    // 1.1/0.02 = 55 mm, heads 11 mm long (0.2 x 55) and 5.5 wide on each
    // side, labels 16.5 mm off the axis.
    const size_t a = doc.find("#SHOWGRAFIC");
    ASSERT_NE(a, std::string::npos);
    const std::string block = doc.substr(a);
    EXPECT_EQ(block, Lies(std::string(KARN07_TEST_DIR) + "/data/ansicht/blech_600x300.txt"));

    const std::string plot = Lies("TK02.SPF");
    EXPECT_EQ(plot.rfind("varn-Vandorik (1.0)A\nAnsicht Blech M 1: 5\n", 0), 0u);
    // A known length against the label: the plate's 600 mm run on paper
    // from x = -6 to 6 cm, 120 mm, and 600 mm at 1:5 are 120 mm.
    EXPECT_NE(block.find(" 1  -6.000000 3.000000 6.000000 3.000000\n"), std::string::npos);
    EXPECT_NE(plot.find("*ENTITIES\n"), std::string::npos);
    EXPECT_EQ(Anzahl(plot, "*EOI"), 1u);
    EXPECT_EQ(plot.substr(plot.size() - 6), "*EOI\n\n");
    // The plate's four lines and the two axis shafts are plot lines.
    EXPECT_GE(Anzahl(plot, "-line @"), 6u);
}

TEST_F(Ansicht, MassstabImTitelDerBlechansicht)
{
    struct Case {
        double b, h;
        const char* titel;
    } cases[] = {
        {6000, 3000, "Ansicht Blech M 1:50\n"}, // 140/6000 = 0.0233 -> 1:50
        {4000, 2000, "Ansicht Blech M 1:30\n"}, // 140/4000 = 0.035, 1/25 = 0.04 too large
        {1400, 600, "Ansicht Blech M 1:10\n"},  // 140/1400 = 0.1 = 1/10
        {1000, 500, "Ansicht Blech M 1:10\n"},  // 140/1000 = 0.14 < 1/5 = 0.2 -> 1:10
        {700, 300, "Ansicht Blech M 1: 5\n"},   // 140/700 = 0.2 = 1/5, "%2.0lf" pads
    };
    for (const Case& c : cases) {
        auto m = Knoten();
        m->knoten.blech.b = c.b;
        m->knoten.blech.h = c.h;
        Schreibe([&](FILE* f) { print_ansicht_blech(f, *m); });
        EXPECT_NE(Lies("TK02.SPF").find(c.titel), std::string::npos) << c.titel;
    }
}

TEST_F(Ansicht, KnotenansichtenSchreibenBeidePlotdateien)
{
    auto m = Knoten();
    for (int mit_enden = 0; mit_enden <= 1; ++mit_enden) {
        std::remove("TK01.SPF");
        std::remove("TK02.SPF");
        const std::string doc = Schreibe([&](FILE* f) {
            if (mit_enden)
                print_ansicht_knoten_enden(f, *m);
            else
                print_ansicht_knoten(f, *m);
            print_ansicht_blech(f, *m);
        });
        // Two views, each ending its graphic block once.
        EXPECT_EQ(Anzahl(doc, "#SHOWGRAFIC\n"), 2u);
        EXPECT_EQ(Zeilen(doc, " -1"), 2u);
        EXPECT_NE(doc.find(Schreibe([](FILE* f) { ULX_setBookmark(f, 1, "Ansicht Knoten"); })),
                  std::string::npos);
        for (const char* name : {"TK01.SPF", "TK02.SPF"}) {
            const std::string plot = Lies(name);
            ASSERT_GE(plot.size(), 6u) << name;
            EXPECT_EQ(Anzahl(plot, "*EOI"), 1u) << name;
            EXPECT_EQ(plot.substr(plot.size() - 6), "*EOI\n\n") << name;
        }
        EXPECT_NE(Lies("TK01.SPF").find("\nAnsicht Knoten M 1:"), std::string::npos);
        // One bolt shank per fastener position, filled in the dark bolt
        // colour, in the node view (no washers); one hole per position in
        // the plate view.
        size_t bolzen = 0;
        for (const KARN07_STAB& s : m->knoten.stab)
            if (s.vorhanden)
                bolzen += s.vm_gruppe.positionen.size();
        ASSERT_GT(bolzen, 0u);
        const size_t zweite = doc.find("#SHOWGRAFIC\n", doc.find("#SHOWGRAFIC\n") + 1);
        const std::string knoten = doc.substr(0, zweite);
        const std::string blech = doc.substr(zweite);
        EXPECT_EQ(Anzahl(knoten, "51 29 53 91\n"), bolzen);
        // (The dimensions of the sections end in dots, filled circles too.)
        if (!mit_enden) {
            EXPECT_EQ(Anzahl(knoten, " 18 32"), bolzen);
        }
        EXPECT_EQ(Anzahl(blech, " 18 32"), bolzen);
    }
}

TEST_F(Ansicht, QuerschnitteDerStabenden)
{
    // Chord (continuous: its left section) and post are drawn. With the
    // plate outside each gets one section rectangle, with the plate inside
    // a second one beyond the plate: 2 or 4 more 4-point polygons than the
    // plain node view.
    struct Case {
        int anschlusstyp;
        size_t mehr;
    } cases[] = {{1, 2}, {0, 4}};
    for (const Case& c : cases) {
        auto m = Knoten();
        m->knoten.blech.anschlusstyp = c.anschlusstyp;
        update_geometrie(m->knoten, nullptr);
        const std::string ohne = Schreibe([&](FILE* f) { print_ansicht_knoten(f, *m); });
        const std::string mit = Schreibe([&](FILE* f) { print_ansicht_knoten_enden(f, *m); });
        EXPECT_EQ(Anzahl(mit, " 18 4 ") - Anzahl(ohne, " 18 4 "), c.mehr) << c.anschlusstyp;
        EXPECT_EQ(Zeilen(mit, " -1"), 1u);
    }
}

TEST_F(Ansicht, DuebelNachDurchmesser)
{
    // Quarter sectors by d: up to 5.5 one, up to 7 one, up to 8.5 two, up
    // to 10 two, above none; every connector has its circle (lines) and
    // its cross.
    struct Case {
        double d;
        size_t sektoren;
    } cases[] = {{5.5, 1}, {7.0, 1}, {8.5, 2}, {10.0, 2}, {10.5, 0}, {65.0, 0}};
    for (const Case& c : cases) {
        auto m = Knoten();
        KARN07_STAB& s = m->knoten.stab[GURT_LINKS];
        s.vm.typ = 25;
        s.vm.d = c.d;
        s.vm_gruppe.positionen.assign(1, VM_POSITION());
        const std::string g = Grafik([&] { print_plot_vm(*m, GURT_LINKS); });
        EXPECT_EQ(Anzahl(g, " 18 "), c.sektoren) << c.d;
        EXPECT_NE(g.find("51 0 0 0\n"), std::string::npos);
        // The cross: half-length 1.15 x d / 2, in cm at 0.01 cm per mm.
        char kreuz[80];
        std::snprintf(kreuz, sizeof kreuz, " 1  %f 0.000000 %f 0.000000\n", -0.01 * 1.15 * c.d / 2.0,
                      0.01 * 1.15 * c.d / 2.0);
        EXPECT_NE(g.find(kreuz), std::string::npos) << c.d;
    }
}

TEST_F(Ansicht, KlammernVonDerAnderenSeiteFeiner)
{
    struct Case {
        int nicht_wechselseitig;
        int seite;
        bool fein;
    } cases[] = {{0, 2, true}, {0, 1, false}, {1, 2, false}};
    for (const Case& c : cases) {
        auto m = Knoten();
        KARN07_STAB& s = m->knoten.stab[GURT_LINKS];
        s.vm.typ = 1;
        s.vm.dk = 12.0;
        s.vm.winkel_a = 0.0;
        s.nicht_wechselseitig = c.nicht_wechselseitig;
        VM_POSITION p;
        p.einschlagseite = c.seite;
        s.vm_gruppe.positionen = {p};
        const std::string g = Grafik([&] { print_plot_vm(*m, GURT_LINKS); });
        // The crown 12 mm along x: from (-6, 0) to (6, 0) mm.
        const std::string linie = " 1  -0.060000 0.000000 0.060000 0.000000\n";
        EXPECT_EQ(g.find(" 6 0.012000\n" + linie + " 6 0.020000\n") != std::string::npos, c.fein)
            << c.seite;
        EXPECT_NE(g.find(linie), std::string::npos);
    }
}

TEST_F(Ansicht, BlechInnenUnterDenStaeben)
{
    struct Case {
        int anschlusstyp;
        bool blech_zuerst;
    } cases[] = {{0, true}, {1, false}, {3, false}};
    for (const Case& c : cases) {
        auto m = Knoten();
        m->knoten.blech.anschlusstyp = c.anschlusstyp;
        update_geometrie(m->knoten, nullptr);
        const std::string doc = Schreibe([&](FILE* f) { print_ansicht_knoten(f, *m); });
        const size_t blech = doc.find("51 20 180 240\n");
        const size_t holz = doc.find("51 248 195 62\n");
        ASSERT_NE(blech, std::string::npos);
        ASSERT_NE(holz, std::string::npos);
        EXPECT_EQ(blech < holz, c.blech_zuerst) << c.anschlusstyp;
    }
}

TEST_F(Ansicht, BlechfarbeNachMaterial)
{
    struct Case {
        int material;
        const char* fuellung; // null: no fill record of the plate
    } cases[] = {
        {12, "51 20 180 240\n"},
        {16, "51 100 180 240\n"},
        {4, "51 216 168 110\n"}, // a wood-based panel
        {14, nullptr},
    };
    for (const Case& c : cases) {
        auto m = Knoten();
        m->knoten.blech.material = c.material;
        const std::string g = Grafik([&] { print_plot_blech(*m); });
        // Pen 1, then the fill, then the polygon.
        const std::string erwartet = std::string(" 20  1\n") + (c.fuellung ? c.fuellung : "") + " 18 4 ";
        EXPECT_NE(g.find(erwartet), std::string::npos) << c.material;
    }
}

TEST_F(Ansicht, WechselseitigeNaegelHohl)
{
    struct Case {
        int nicht_wechselseitig;
        int anschlusstyp;
        int seite;
        bool gefuellt;
    } cases[] = {
        {0, 1, 1, false}, // alternating, driven from the other side: hollow
        {0, 1, 2, true},
        {1, 1, 1, true},  // from both sides: filled
        {0, 3, 1, true},  // one-sided plate: filled
    };
    for (const Case& c : cases) {
        auto m = Knoten();
        KARN07_STAB& s = m->knoten.stab[GURT_LINKS];
        s.vm.typ = 0; // nail
        s.vm.dk = 6.0;
        s.nicht_wechselseitig = c.nicht_wechselseitig;
        m->knoten.blech.anschlusstyp = c.anschlusstyp;
        VM_POSITION p;
        p.x = 50.0;
        p.y = 20.0;
        p.einschlagseite = c.seite;
        s.vm_gruppe.positionen = {p};
        const std::string g = Grafik([&] { print_plot_vm(*m, GURT_LINKS); });
        // A filled circle is one 32-point polygon; a hollow one is an arc of
        // lines and no polygon.
        EXPECT_EQ(Anzahl(g, " 18 32"), c.gefuellt ? 1u : 0u) << c.seite;
        EXPECT_EQ(Anzahl(g, " 1  ") > 0, !c.gefuellt) << c.seite;
        EXPECT_NE(g.find(" 20  2\n51 47 80 132\n"), std::string::npos);
    }
}

TEST_F(Ansicht, LoecherImGebohrtenBlech)
{
    struct Case {
        int typ;
        int positionen;
        size_t kreise; // filled circles
    } cases[] = {
        {30, 4, 4}, // bolts: one hole each
        {1, 3, 6},  // staples: a hole at each end of the crown
        {0, 2, 2},  // nails
        {26, 2, 2}, // connectors: the hole of their bolt
        {31, 0, 0},
    };
    for (const Case& c : cases) {
        auto m = Knoten();
        KARN07_STAB& s = m->knoten.stab[STIEL];
        s.vm.typ = c.typ;
        s.vm.d = 2.0;
        s.vm.dk = 12.0;
        s.vm.winkel_a = 90.0;
        s.vm_gruppe.positionen.assign(static_cast<size_t>(c.positionen), VM_POSITION());
        for (int i = 0; i < c.positionen; ++i)
            s.vm_gruppe.positionen[static_cast<size_t>(i)].x = 40.0 * i;
        const std::string g = Grafik([&] { print_plot_lochblech(*m, STIEL); });
        EXPECT_EQ(Anzahl(g, " 18 32"), c.kreise) << c.typ;
        EXPECT_NE(g.find(" 20  0\n51 255 255 255\n50 0 0 0\n"), std::string::npos) << c.typ;
    }
    // A staple at (0, 0) with the crown 12 mm at 90 degrees: legs at
    // (0, -6) and (0, 6); the first hole's circle is centred on (0, -6):
    // its first point lies at (0 + 1, -6) in mm = (0.01, -0.06) cm.
    auto m = Knoten();
    KARN07_STAB& s = m->knoten.stab[STIEL];
    s.vm.typ = 1;
    s.vm.d = 2.0;
    s.vm.dk = 12.0;
    s.vm.winkel_a = 90.0;
    s.vm_gruppe.positionen.assign(1, VM_POSITION());
    const std::string g = Grafik([&] { print_plot_lochblech(*m, STIEL); });
    EXPECT_NE(g.find(" 18 32 0.010000 -0.060000"), std::string::npos);
}

TEST_F(Ansicht, LochblechLoecherInDenFarbenDerAnsicht)
{
    LOCHBLECH_KATALOG& kat = Lochblech_Katalog();
    LOCHBLECH_TYP typ;
    typ.id = 987654;
    typ.d = 5.0;
    typ.loecher = {LOCHBLECH_LOCH(0, 0, 5, 0, 0, 1), LOCHBLECH_LOCH(20, 0, 5, 1, 0, 2),
                   LOCHBLECH_LOCH(40, 0, 5, 2, 0, 3)};
    kat.typen.push_back(typ);
    auto m = Knoten();
    m->knoten.blech.lochblech_typ = 987654;
    struct Case {
        int r, g, b;
        const char* fuellung;
    } cases[] = {{248, 195, 62, "51 248 195 62\n"}, {255, 255, 255, "51 255 255 255\n"}};
    for (const Case& c : cases) {
        const std::string g = Grafik([&] { print_plot_lochblech_loecher(*m, c.r, c.g, c.b); });
        EXPECT_EQ(g.find(c.fuellung), g.find("#SHOWGRAFIC") + std::strlen("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n") +
                                              std::strlen("-10.000000 10.000000 -10.000000 10.000000\n"));
        EXPECT_EQ(Anzahl(g, " 18 32"), 3u);
    }
    // An unknown type draws no hole.
    m->knoten.blech.lochblech_typ = 987653;
    EXPECT_EQ(Anzahl(Grafik([&] { print_plot_lochblech_loecher(*m, 255, 255, 255); }), " 18 32"), 0u);
    kat.typen.pop_back();
}

} // namespace
