// The 3D view of the example node: its picture at a fixed camera shows the
// timber, the steel plate and the bolts in their colours. With
// KARN07_VIEW_PNG set to a folder, four pictures are written there: front,
// turned, plate at 30 % and with the fastener areas.

#include "views/varnopengl.h"

#include "annex/nad.h"
#include "model/karn07data.h"
#include "model/projektdatei.h"
#include "core/startup.h"
#include "verification/geometrie.h"
#include "fake_mainwindow.h"
#include "views_app.h"

#include <QDeadlineTimer>
#include <QPainter>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

std::string quelle(const std::string& rel)
{
    return std::string(KARN07_SOURCE_DIR) + "/" + rel;
}

class GlBeispiel : public testing::Test {
protected:
    QApplication* app = Views_App();
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no display";
        setenv("DATA", quelle("examples/knoten1/DATA").c_str(), 1);
        setenv("DRAM", quelle("examples/knoten1/DRAM").c_str(), 1);
        setenv("NUV_PRIVAT_DATAPATH", quelle("examples/knoten1/DATA/7r-krn07").c_str(), 1);
        KARN07_MODELL& m = karn07_data;
        m = KARN07_MODELL();
        Init_Model_Defaults(m);
        ASSERT_EQ(Read_Project_File(m, quelle("examples/knoten1/work/POS1_01.inp").c_str(), nullptr),
                  PROJEKT_GELESEN);
        update_geometrie(m.knoten, nullptr);
    }
    void TearDown() override
    {
        for (const char* v : {"DATA", "DRAM", "NUV_PRIVAT_DATAPATH"})
            unsetenv(v);
        static_cast<KARN07_MODELL&>(karn07_data) = KARN07_MODELL();
    }
};

// The frame composited over white (the clear colour has alpha 0).
QImage Bild(varnOpenGLWidget& w)
{
    const QImage gl = w.grabFramebuffer();
    QImage bild(gl.size(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.drawImage(0, 0, gl);
    return bild;
}

void Speichern(const QImage& bild, const char* name)
{
    if (const char* ziel = std::getenv("KARN07_VIEW_PNG"))
        bild.save(QString::fromLocal8Bit(ziel) + "/opengl_" + name + ".png");
}

int Anzahl(const QImage& bild, bool (*passt)(const QColor&))
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += passt(QColor(bild.pixel(x, y)));
    return n;
}

bool Nahe(const QColor& c, int r, int g, int b, int toleranz)
{
    return std::abs(c.red() - r) <= toleranz && std::abs(c.green() - g) <= toleranz
           && std::abs(c.blue() - b) <= toleranz;
}

// The pixel a model point falls on, by the view's own matrices.
QPoint Pixel(const varnOpenGLWidget& w, const QVector3D& p)
{
    const QVector3D ndc = (w.projection_matrix() * w.view_matrix()).map(p);
    return QPoint(static_cast<int>((ndc.x() + 1.0f) / 2.0f * w.width()),
                  static_cast<int>((1.0f - ndc.y()) / 2.0f * w.height()));
}

bool Holz(const QColor& c)
{
    return c.red() > c.blue() + 40 && c.green() > c.blue();
}

TEST_F(GlBeispiel, PictureShowsTimberPlateAndBolts)
{
    varnOpenGLWidget w;
    w.resize(640, 400);
    w.show();
    for (QDeadlineTimer frist(30000); !w.context() && !frist.hasExpired();) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    ASSERT_TRUE(w.context() && w.context()->isValid());
    w.grabFramebuffer();
    ASSERT_TRUE(w.gl_bereit());
    w.set_all_masse();
    w.distance = 600.0;

    // Front view from +z. The example has steel plates of 8 mm outside both
    // faces (type 1) of members 140 thick: the front plate's face lies at
    // z = (140 + 8) / 2 + 4 = 78, the bolts' through length is
    // L = 140 + 2 x 8 = 156 and their nuts (d = 12, no washer) are centred
    // at z = +-(156 + 12) / 2 = +-84, their front disk at 90.
    const QImage vorn = Bild(w);
    Speichern(vorn, "vorn");
    const KARN07_KNOTEN& k = karn07_data.knoten;
    // The axis cross points at the camera from the node point.
    EXPECT_TRUE(Nahe(QColor(vorn.pixel(Pixel(w, {0, 0, 130}))), 20, 160, 20, 3));
    // Between the post's four bolts (x = +-24, y = 200 and 260): the steel
    // plate's face colour (82, 147, 211).
    const QPoint blech = Pixel(w, {0, 230, 78});
    EXPECT_TRUE(Nahe(QColor(vorn.pixel(blech)), 82, 147, 211, 3)) << QColor(vorn.pixel(blech)).name().toStdString();
    // On a nut of the post: dark steel (97, 115, 143).
    ASSERT_FALSE(k.stab[STIEL].vm_gruppe.positionen.empty());
    const VM_POSITION& bolzen = k.stab[STIEL].vm_gruppe.positionen[0];
    const QPoint mutter = Pixel(w, QVector3D(bolzen.x, bolzen.y, 90));
    EXPECT_TRUE(Nahe(QColor(vorn.pixel(mutter)), 97, 115, 143, 3)) << QColor(vorn.pixel(mutter)).name().toStdString();
    // The post beyond the plate's top edge: wood (red well over blue).
    const QRectF stiel = polygon_stiel(k, -1.0, 0.0).boundingRect();
    const QRectF platte = polygon_blech(k, nullptr, 0.0, 0.0).boundingRect();
    ASSERT_GT(stiel.bottom(), platte.bottom()); // y up: bottom() is the largest y
    const QPoint holz = Pixel(w, QVector3D(0, (stiel.bottom() + platte.bottom()) / 2, 70));
    EXPECT_TRUE(Holz(QColor(vorn.pixel(holz)))) << QColor(vorn.pixel(holz)).name().toStdString();

    // Turned: the plates' walls (61, 116, 176) show.
    w.yaw = 35.0;
    w.pitch = -25.0;
    const QImage gedreht = Bild(w);
    Speichern(gedreht, "gedreht");
    EXPECT_GT(Anzahl(gedreht, [](const QColor& c) { return Nahe(c, 61, 116, 176, 3); }), 200);

    // The plate at 30 %: the point between the bolts shows the timber
    // through it, no longer the plate's own colour.
    w.yaw = 0.0;
    w.pitch = 0.0;
    w.set_alpha_blech(30);
    w.set_blech_masse();
    const QImage durch = Bild(w);
    Speichern(durch, "blech30");
    EXPECT_FALSE(Nahe(QColor(durch.pixel(blech)), 82, 147, 211, 20));

    // The fastener areas, red bands inside the members, show through
    // timber and plate at 30 %.
    w.set_alpha_holz(30);
    w.set_show_vm_area(1);
    w.yaw = 35.0;
    w.pitch = -25.0;
    const QImage bereiche = Bild(w);
    Speichern(bereiche, "vmbereiche");
    EXPECT_GT(Anzahl(bereiche, [](const QColor& c) { return c.red() > c.green() + 60 && c.red() > c.blue() + 20; }),
              500);
    // Without the flags none.
    w.set_show_vm_area(0);
    const QImage ohne = Bild(w);
    EXPECT_LT(Anzahl(ohne, [](const QColor& c) { return c.red() > c.green() + 60 && c.red() > c.blue() + 20; }),
              Anzahl(bereiche, [](const QColor& c) { return c.red() > c.green() + 60 && c.red() > c.blue() + 20; }) / 4);
}

// The form decides what is drawn: a left diagonal switched off in the form
// is not drawn (though the model still has it), and connection type 4 puts
// one plate on the positive face only.
TEST_F(GlBeispiel, FormDecidesMembersAndPlates)
{
    MainWindow07 fenster;
    QComboBox* anschluss = fenster.combo("cob_anschlusstyp", 1);
    fenster.gruppe("gb_diag_li", false);
    main_window = &fenster;
    varnOpenGLWidget w;
    w.resize(640, 400);
    w.show();
    for (QDeadlineTimer frist(30000); !w.context() && !frist.hasExpired();) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    ASSERT_TRUE(w.context() && w.context()->isValid());
    w.grabFramebuffer();
    w.set_all_masse();
    EXPECT_GT(fenster.aufrufe, 0); // every rebuild takes the form first
    w.distance = 600.0;

    const KARN07_KNOTEN& k = karn07_data.knoten;
    // The left diagonal's end beyond the plate, on its front face (z = 70):
    // 15 mm in from the middle of its far end (the two outline points
    // farthest from the node point).
    QPolygonF diag = polygon_diagonale_links(k, -1.0, 0.0);
    ASSERT_GE(diag.size(), 4);
    diag.removeLast(); // the closing point
    std::sort(diag.begin(), diag.end(), [](const QPointF& a, const QPointF& b) {
        return QPointF::dotProduct(a, a) > QPointF::dotProduct(b, b);
    });
    const QPointF mitte = (diag[0] + diag[1]) / 2.0;
    const QPointF innen = mitte - mitte / std::hypot(mitte.x(), mitte.y()) * 15.0;
    const QImage ohne = Bild(w); // the view matrix is that of the last frame
    const QPoint ende = Pixel(w, QVector3D(innen.x(), innen.y(), 70));
    Speichern(ohne, "ohne_diagonale");
    EXPECT_TRUE(Nahe(QColor(ohne.pixel(ende)), 218, 244, 200, 3)) << QColor(ohne.pixel(ende)).name().toStdString();

    // From behind (yaw 180) the point between the post's bolts shows the
    // back plate for type 1 and the timber for type 4, which has none.
    w.yaw = 180.0;
    const QImage zwei = Bild(w);
    Speichern(zwei, "typ1_hinten");
    const QPoint hinten = Pixel(w, {0, 230, -78});
    EXPECT_TRUE(Nahe(QColor(zwei.pixel(hinten)), 82, 147, 211, 3)) << QColor(zwei.pixel(hinten)).name().toStdString();
    anschluss->setItemData(0, 4);
    const QImage eins = Bild(w);
    Speichern(eins, "typ4_hinten");
    EXPECT_TRUE(Holz(QColor(eins.pixel(hinten)))) << QColor(eins.pixel(hinten)).name().toStdString();
    main_window = nullptr;
}

} // namespace
