// The plate result view on the example component after the whole
// calculation with the real plate solver: the four modes render what they
// should. With KARN07_VIEW_PNG set to a folder, the four pictures are
// written there to be looked at.

#include "views/blech_fem.h"

#include "annex/nad.h"
#include "core/meldung.h"
#include "model/projektdatei.h"
#include "core/startup.h"
#include "verification/femlauf.h"
#include "verification/verifikation.h"
#include "views_app.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string quelle(const std::string& rel)
{
    return std::string(KARN07_SOURCE_DIR) + "/" + rel;
}

void stumm(const QString&, const QString&) {}

class BlechFemBeispiel : public testing::Test {
protected:
    QApplication* app = Views_App();
    std::string ordner;

    void SetUp() override
    {
        Set_Fehler_Box_Handler(stumm);
        char muster[] = "/tmp/karn07_views_XXXXXX";
        const char* d = mkdtemp(muster);
        ASSERT_NE(d, nullptr);
        ordner = d;
        setenv("DATA", quelle("examples/knoten1/DATA").c_str(), 1);
        setenv("DRAM", quelle("examples/knoten1/DRAM").c_str(), 1);
        setenv("NUV_PRIVAT_DATAPATH", quelle("examples/knoten1/DATA/7r-krn07").c_str(), 1);
        const std::string exec = ordner + "/exec";
        mkdir(exec.c_str(), 0700);
        mkdir((exec + "/7r-krn07").c_str(), 0700);
        ASSERT_EQ(symlink(KARN07_PLAVEX, (exec + "/7r-krn07/plavex").c_str()), 0);
        setenv("EXEC", exec.c_str(), 1);
        setenv("TEMP", ordner.c_str(), 1);
        unsetenv(FEM_LAUFZEIT_VARIABLE);
        std::snprintf(fem_base, DATEINAME_MAX, "%s/POS1_01_fem", ordner.c_str());
        KARN07_MODELL& m = karn07_data;
        m = KARN07_MODELL();
        Init_Model_Defaults(m);
        ASSERT_EQ(Read_Project_File(m, quelle("examples/knoten1/work/POS1_01.inp").c_str(), nullptr),
                  PROJEKT_GELESEN);
        std::string text;
        ASSERT_EQ(Check_Nachweise_Modell(m, &text), 0) << text;
        m.nw_verbindungsmittel = 1;
        m.nw_staebe = 1;
        m.nw_blech = 1;
        m.ergebnisse_gueltig = 0;
        ASSERT_EQ(Cal_Nachweise_Modell(m, 1), 0);
        ASSERT_EQ(m.fem_fehler, 0);
    }
    void TearDown() override
    {
        Set_Fehler_Box_Handler(nullptr);
        fem_base[0] = 0;
        for (const char* v : {"DATA", "DRAM", "EXEC", "NUV_PRIVAT_DATAPATH", "TEMP"})
            unsetenv(v);
        for (const char* n : {"/exec/7r-krn07/plavex", "/exec/7r-krn07", "/exec", "/POS1_01_fem.inp",
                              "/POS1_01_fem.net", "/POS1_01_fem.fem", "/POS1_01_fem.log", "/POS1_01_fem.lock"})
            ::remove((ordner + n).c_str());
        ::rmdir(ordner.c_str());
        static_cast<KARN07_MODELL&>(karn07_data) = KARN07_MODELL();
    }
};

int Anzahl(const QImage& bild, QRgb farbe)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += bild.pixel(x, y) == farbe;
    return n;
}

TEST_F(BlechFemBeispiel, FourModesOfTheCalculatedPlate)
{
    QLabel lo, hi, einheit, skala;
    BlechFem view(&lo, &hi, &einheit, &skala);
    view.resize(640, 420);
    const KARN07_BLECH& b = karn07_data.knoten.blech;
    ASSERT_FALSE(b.netzelemente.empty());

    // The sums of the support reaction in the mesh mode: the nodal forces
    // of the example are in equilibrium, so the support carries next to
    // nothing.
    view.set_modus(BLECHFEM_NETZ, 0, 6);
    EXPECT_EQ(lo.text(), QString(QChar(0x03A3)) + "H");
    const QStringList summen = skala.text().split(QStringLiteral("     "));
    ASSERT_EQ(summen.size(), 3) << skala.text().toStdString();
    for (const QString& s : summen)
        EXPECT_LT(std::fabs(s.toDouble()), 0.5) << s.toStdString();
    // Grids of the load case for the deformation and the vectors.
    EXPECT_FALSE(b.schnitte.empty());
    EXPECT_FALSE(b.rasterpunkte.empty());

    const char* ziel = std::getenv("KARN07_VIEW_PNG");
    const char* namen[4] = {"netz", "konturen", "verformung", "vektoren"};
    QImage bilder[4];
    for (int modus = 0; modus < 4; ++modus) {
        view.set_modus(static_cast<blechfem_modus>(modus), 0, 6);
        bilder[modus] = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (ziel)
            bilder[modus].save(QString::fromLocal8Bit(ziel) + "/blechfem_" + namen[modus] + ".png");
    }
    // Mesh: the element colour covers much of the picture, and the green
    // element edges are there.
    EXPECT_GT(Anzahl(bilder[0], qRgb(210, 250, 210)), 10000);
    // Contours of sigma_v: many bands of the rainbow, and the area colour
    // only where the holes' arcs leave a sliver outside the mesh.
    std::set<QRgb> farben;
    QColor tabelle[100];
    fill_farbskala(tabelle, 100);
    const std::set<QRgb> regenbogen = [&] {
        std::set<QRgb> s;
        for (const QColor& c : tabelle)
            s.insert(c.rgb());
        return s;
    }();
    for (int y = 0; y < bilder[1].height(); ++y)
        for (int x = 0; x < bilder[1].width(); ++x)
            if (regenbogen.count(bilder[1].pixel(x, y)))
                farben.insert(bilder[1].pixel(x, y));
    EXPECT_GT(farben.size(), 20u);
    // Deformation: the undeformed fill.
    EXPECT_GT(Anzahl(bilder[2], qRgb(221, 235, 221)), 5000);
    // Vectors: black elements with blue and red crosses.
    EXPECT_GT(Anzahl(bilder[3], qRgb(0, 0, 0)), 10000);
    int blau = 0, rot = 0;
    for (int y = 0; y < bilder[3].height(); ++y)
        for (int x = 0; x < bilder[3].width(); ++x) {
            const QColor c(bilder[3].pixel(x, y));
            blau += c.blue() > 150 && c.red() < 60;
            rot += c.red() > 150 && c.blue() < 60 && c.green() < 60;
        }
    EXPECT_GT(blau, 200);
    EXPECT_GT(rot, 200);
}

// What a user does with the colour bar: take the colour of the plate at a
// node, find that colour on the bar, and read its place against the labels
// at the bar's ends (linear between them). The value read must lie within
// one band of the node's value. Bands by hand: with R = 0.99 max(|min|,
// |max|) of the load case, the thresholds are t_j = -0.784 R + 0.016 R j
// (j = 0 .. 98) and a value's band is the number of t_j below it; for the
// example's U (0 .. about 0.1) a band is 0.0016 wide.
TEST_F(BlechFemBeispiel, ColourBarTellsTheValueOfAColourAtTheNodes)
{
    QLabel lo, hi, einheit, skala;
    BlechFem view(&lo, &hi, &einheit, &skala);
    view.resize(640, 420);
    const KARN07_BLECH& b = karn07_data.knoten.blech;
    QColor tabelle[100];
    fill_farbskala(tabelle, 100);
    const char* ziel = std::getenv("KARN07_VIEW_PNG");
    for (int e : {7, 3, 6}) { // U, sigma_x (both signs), sigma_v
        view.set_modus(BLECHFEM_KONTUREN, 0, e);
        const QImage bild = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage bar = skala.pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32);
        if (ziel) {
            bild.save(QString::fromLocal8Bit(ziel) + QStringLiteral("/konturen_%1.png").arg(e));
            bar.save(QString::fromLocal8Bit(ziel) + QStringLiteral("/skala_%1.png").arg(e));
        }
        ASSERT_GT(bar.width(), 0);
        const double von = lo.text().toDouble(), bis = hi.text().toDouble();
        const double mn = b.fem_min_werte[0][static_cast<size_t>(e)], mx = b.fem_max_werte[0][static_cast<size_t>(e)];
        const double r = 0.99 * std::max(std::fabs(mn), std::fabs(mx));
        auto band = [r](double v) {
            int n = 0;
            for (int j = 0; j < 99; ++j)
                n += -0.784 * r + 0.016 * r * j < v;
            return n;
        };
        int geprueft = 0, nahe_null = 0;
        for (const FEM_NETZKNOTEN& k : b.netzknoten) {
            const double v = k.werte[0][static_cast<size_t>(e)];
            const int px = static_cast<int>(view.px_mitte + (k.x - view.x_mitte) * view.massstab);
            const int py = static_cast<int>(view.py_mitte + (k.y - view.y_mitte) * view.massstab);
            if (px < 1 || py < 1 || px + 1 >= bild.width() || py + 1 >= bild.height())
                continue;
            // Only where the 3 x 3 pixels about the node share one colour of
            // the rainbow: a steep field changes band within a pixel.
            const QRgb farbe = bild.pixel(px, py);
            bool einheitlich = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    einheitlich = einheitlich && bild.pixel(px + dx, py + dy) == farbe;
            int index = -1;
            for (int i = 0; i < 100; ++i)
                if (tabelle[i].rgb() == farbe)
                    index = i;
            if (!einheitlich || index < 0)
                continue;
            // The columns of that colour on the bar; the value at their
            // middle.
            int summe = 0, anzahl = 0;
            for (int x = 0; x < bar.width(); ++x)
                if (bar.pixel(x, bar.height() / 2) == farbe) {
                    summe += x;
                    ++anzahl;
                }
            ASSERT_GT(anzahl, 0) << "result " << e << ": colour " << index << " of the node at " << k.x << ", "
                                 << k.y << " (value " << v << ") is not on the bar";
            const double gelesen = von + (static_cast<double>(summe) / anzahl + 0.5) / bar.width() * (bis - von);
            EXPECT_LE(std::abs(band(gelesen) - band(v)), 1)
                << "result " << e << ": node at " << k.x << ", " << k.y << " has " << v << ", the bar reads "
                << gelesen << " at its colour " << index;
            ++geprueft;
            nahe_null += std::fabs(v) < 0.02 * r;
        }
        EXPECT_GT(geprueft, 300) << e;
        // The free ends of the members, where the plate carries next to
        // nothing, are among them.
        EXPECT_GT(nahe_null, 10) << e;
    }
}

} // namespace
