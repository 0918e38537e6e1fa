// The 3D view: the vertex builders and the fastener solids on the CPU,
// then the widget with a GL context (camera, input, a picture of the
// example node). The GL tests need a display (xvfb-run gives one): without
// DISPLAY they are skipped; with a display but no usable context they
// fail. With KARN07_VIEW_PNG set to a folder, the pictures of the example
// are written there.

#include "views/varnopengl.h"
#include "views/varnopengl_geometrie.h"

#include "annex/nad.h"
#include "model/karn07data.h"
#include "model/projektdatei.h"
#include "core/startup.h"
#include "verification/geometrie.h"
#include "fake_mainwindow.h"
#include "views_app.h"

#include <QDeadlineTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QSlider>
#include <QThread>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QPolygonF Rechteck()
{
    // Closed, as the outline functions deliver it.
    return QPolygonF(QVector<QPointF>{{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}});
}

const float* V(const std::vector<float>& d, int i)
{
    return d.data() + static_cast<size_t>(i) * VERTEX_FLOATS;
}

// ---------------------------------------------------------------------------
// Builders.

TEST(Prismen, PlateWallsAndFaces)
{
    BLECH_PRISMA p;
    const RGBA wand = blech_wandfarbe(12);
    build_blech_prisma(Rechteck(), 5.0, wand, p);
    // Five points, the pair (last, first) included: 5 x 6 = 30 vertices.
    EXPECT_EQ(p.wand_anzahl, 30);
    ASSERT_EQ(p.waende.size(), 30u * VERTEX_FLOATS);
    // The last six close (0, 0) to (0, 0): a wall of no width.
    for (int i = 24; i < 30; ++i) {
        EXPECT_FLOAT_EQ(V(p.waende, i)[0], 0.0f);
        EXPECT_FLOAT_EQ(V(p.waende, i)[1], 0.0f);
    }
    // The first wall: (P, -h), (P, +h), (Q, +h), (Q, +h), (Q, -h), (P, -h).
    const float soll[6][3] = {{0, 0, -5}, {0, 0, 5}, {100, 0, 5}, {100, 0, 5}, {100, 0, -5}, {0, 0, -5}};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_FLOAT_EQ(V(p.waende, i)[j], soll[i][j]) << i << " " << j;
    // Steel wall colour 61, 116, 176.
    EXPECT_FLOAT_EQ(V(p.waende, 7)[3], 61 / 255.0f);
    EXPECT_FLOAT_EQ(V(p.waende, 7)[5], 176 / 255.0f);
    // Bottom in order at -h, top reversed at +h.
    ASSERT_EQ(p.unten.size(), 15u);
    ASSERT_EQ(p.oben.size(), 15u);
    EXPECT_DOUBLE_EQ(p.unten[3], 100.0);
    EXPECT_DOUBLE_EQ(p.unten[5], -5.0);
    EXPECT_DOUBLE_EQ(p.oben[3], 0.0); // the fourth point (0, 50) comes second
    EXPECT_DOUBLE_EQ(p.oben[4], 50.0);
    EXPECT_DOUBLE_EQ(p.oben[5], 5.0);
}

TEST(Prismen, TexturedMemberAndTwoHalves)
{
    std::vector<float> d;
    int start = 0, wand = 0, flaeche = 0;
    build_prisma_textur(Rechteck(), 60.0, d, &start, &wand, &flaeche);
    EXPECT_EQ(wand, 20);
    EXPECT_EQ(flaeche, 10);
    EXPECT_EQ(start, 30);
    // The second half starts at vertex 30 and the array holds 60 vertices.
    build_prisma_textur(Rechteck(), 60.0, d, &start, &wand, &flaeche);
    EXPECT_EQ(start, 60);
    EXPECT_EQ(d.size(), 60u * VERTEX_FLOATS);
    EXPECT_FLOAT_EQ(V(d, 30)[2], -60.0f);
    // Wall texture coordinates: (1, 1, 0, 0) below, (0, 0, 1, 1) above.
    EXPECT_FLOAT_EQ(V(d, 0)[3], 1.0f);
    EXPECT_FLOAT_EQ(V(d, 0)[5], 0.0f);
    EXPECT_FLOAT_EQ(V(d, 1)[3], 0.0f);
    EXPECT_FLOAT_EQ(V(d, 1)[6], 1.0f);
    // Faces of five points: 0, 1, 1, 0, 0 below and 0, 0, 1, 1, 0 above.
    const float unten[5] = {0, 1, 1, 0, 0}, oben[5] = {0, 0, 1, 1, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(V(d, 20 + i)[3], unten[i]) << i;
        EXPECT_FLOAT_EQ(V(d, 20 + i)[2], -60.0f);
        EXPECT_FLOAT_EQ(V(d, 25 + i)[3], oben[i]) << i;
        EXPECT_FLOAT_EQ(V(d, 25 + i)[2], 60.0f);
    }
    // The top face runs backward: its second vertex is the fourth point.
    EXPECT_FLOAT_EQ(V(d, 26)[0], 0.0f);
    EXPECT_FLOAT_EQ(V(d, 26)[1], 50.0f);
}

TEST(Prismen, FastenerAreaBand)
{
    std::vector<float> d;
    const int n = build_prisma_band(Rechteck(), 30.0, VM_BEREICH_KANTE, VM_BEREICH_WAND, d);
    // Four pairs of a closed five-point outline: 12 x 4 = 48 vertices, 24 in
    // the wall colour (255, 16, 76), then 24 in the edge colour (255, 66,
    // 136).
    EXPECT_EQ(n, 48);
    ASSERT_EQ(d.size(), 48u * VERTEX_FLOATS);
    for (int i = 0; i < 48; ++i)
        EXPECT_FLOAT_EQ(V(d, i)[4], i < 24 ? 16 / 255.0f : 66 / 255.0f) << i;
    EXPECT_EQ(build_prisma_band(QPolygonF(), 30.0, VM_BEREICH_KANTE, VM_BEREICH_WAND, d), 0);
    EXPECT_TRUE(d.empty());
}

// Outlines longer than any fixed array of the original layout (an engine
// fastener area may have up to 300 points): the data grow with them.
TEST(Prismen, LongOutlines)
{
    QPolygonF kreis;
    for (int i = 0; i < 120; ++i)
        kreis << QPointF(100 * std::cos(i * 2 * M_PI / 119), 100 * std::sin(i * 2 * M_PI / 119));
    std::vector<float> d;
    EXPECT_EQ(build_prisma_band(kreis, 10.0, VM_BEREICH_KANTE, VM_BEREICH_WAND, d), 12 * 119);
    EXPECT_EQ(d.size(), 12u * 119 * VERTEX_FLOATS);
    int start = 0, wand = 0, flaeche = 0;
    build_prisma_textur(kreis, 10.0, d, &start, &wand, &flaeche);
    EXPECT_EQ(start, 720);
    EXPECT_EQ(d.size(), 720u * VERTEX_FLOATS);
    BLECH_PRISMA p;
    build_blech_prisma(kreis, 5.0, blech_wandfarbe(16), p);
    EXPECT_EQ(p.wand_anzahl, 720);
    EXPECT_EQ(p.oben.size(), 360u);
}

TEST(Prismen, OuterPlatesByConnectionType)
{
    // t_g = 140, t_b = 8: (140 + 8) / 2 = 74, (140 - 8 + 3) / 2 = 67.5.
    struct Case {
        int typ;
        std::vector<double> z;
    } cases[] = {{0, {}}, {1, {74, -74}}, {2, {67.5, -67.5}}, {3, {74}}, {4, {67.5}}, {7, {}}};
    for (const Case& c : cases)
        EXPECT_EQ(aussenblech_lagen(c.typ, 140.0, 8.0), c.z) << c.typ;
}

// ---------------------------------------------------------------------------
// Fastener solids.

KARN07_STAB Stab(int typ, std::vector<int> seiten)
{
    KARN07_STAB s;
    s.t = 100.0;
    s.vm.typ = typ;
    for (size_t i = 0; i < seiten.size(); ++i) {
        VM_POSITION p;
        p.x = 10.0 * static_cast<double>(i);
        p.y = 5.0;
        p.einschlagseite = seiten[i];
        s.vm_gruppe.positionen.push_back(p);
    }
    return s;
}

TEST(VmTeile, DowelBoltAndNails)
{
    ANSICHT_FORM f;
    f.anschlusstyp = 1;
    f.blech_t = 10.0; // L = 100 + 2 x 10 = 120

    // Dowel: one red cylinder, 1.01 L = 121.2 long, centred on the member.
    KARN07_STAB duebel = Stab(29, {1});
    duebel.vm.d = 12.0;
    VM_TEILE t;
    draw_vm_stab(t, duebel, f);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0].h, 121.2, 1e-9);
    EXPECT_DOUBLE_EQ(t[0].r1, 6.0);
    EXPECT_EQ(t[0].farbe, VM_ROT);
    EXPECT_EQ(t[0].mitte(), QVector3D(0, 5, 0));

    // Bolt d 12 without washer (du = -1): shaft L + 2 d = 144, nuts of
    // radius d and length d at +-(L + d) / 2 = +-66.
    KARN07_STAB bolzen = Stab(30, {0});
    bolzen.vm.d = 12.0;
    bolzen.vm.du = -1.0;
    t.clear();
    draw_vm_stab(t, bolzen, f);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_DOUBLE_EQ(t[0].h, 144.0);
    EXPECT_EQ(t[0].farbe, VM_STAHL_HELL);
    EXPECT_FLOAT_EQ(t[1].mitte().z(), -66.0f);
    EXPECT_FLOAT_EQ(t[2].mitte().z(), 66.0f);
    EXPECT_DOUBLE_EQ(t[1].r1, 12.0);
    EXPECT_EQ(t[1].farbe, VM_STAHL_DUNKEL);
    // With a washer du 40: w = 2, shaft 148, washers at +-(L + w) / 2 = +-61,
    // nuts at +-(66 + 2) = +-68.
    bolzen.vm.du = 40.0;
    t.clear();
    draw_vm_stab(t, bolzen, f);
    ASSERT_EQ(t.size(), 5u);
    EXPECT_DOUBLE_EQ(t[0].h, 148.0);
    EXPECT_FLOAT_EQ(t[1].mitte().z(), -61.0f);
    EXPECT_FLOAT_EQ(t[4].mitte().z(), 68.0f);

    // Nails from both faces of a member 100 thick between plates of 10:
    // heads at z = +-60; the shank goes into the member.
    KARN07_STAB nagel = Stab(0, {0, 1, 2});
    nagel.vm.d = 4.0;
    nagel.vm.dk = 10.0;
    nagel.vm.laenge = 60.0;
    t.clear();
    draw_vm_stab(t, nagel, f);
    ASSERT_EQ(t.size(), 12u); // 4 solids, 3 parts each
    EXPECT_FLOAT_EQ(t[0].mitte().z(), 60.0f);  // position 0 from the positive face
    EXPECT_FLOAT_EQ(t[3].mitte().z(), -60.0f); // and from the negative one
    EXPECT_FLOAT_EQ(t[6].mitte().z(), 60.0f);  // position 1: positive face only
    EXPECT_FLOAT_EQ(t[9].mitte().z(), -60.0f); // position 2: negative face only
    EXPECT_FLOAT_EQ(t[9].mitte().x(), 20.0f);
    // Head 0.1 dk = 1 long; shank l - 2 d = 52 centred at 60 - 26 = 34; tip
    // 2 d = 8 centred at 60 - (l - d) = 4, narrowing to the point at 0.
    EXPECT_DOUBLE_EQ(t[0].h, 1.0);
    EXPECT_FLOAT_EQ(t[1].mitte().z(), 34.0f);
    EXPECT_DOUBLE_EQ(t[1].h, 52.0);
    EXPECT_FLOAT_EQ(t[2].mitte().z(), 4.0f);
    EXPECT_DOUBLE_EQ(t[2].r1, 0.0); // the lower end (the point) from the positive face
    EXPECT_DOUBLE_EQ(t[2].r2, 2.0);
    EXPECT_DOUBLE_EQ(t[5].r1, 2.0); // from the negative face the point lies above
    EXPECT_DOUBLE_EQ(t[5].r2, 0.0);
}

TEST(VmTeile, ScrewsStaplesAndNothingForConnectors)
{
    ANSICHT_FORM f; // inside plate: L = t = 100
    KARN07_STAB schraube = Stab(2, {1});
    schraube.vm.d = 8.0;
    schraube.vm.d1 = 5.0;
    schraube.vm.dk = 20.0;
    schraube.vm.du = -1.0;
    schraube.vm.laenge = 80.0;
    schraube.vm.gewindelaenge = 50.0;
    VM_TEILE t;
    draw_vm_stab(t, schraube, f);
    // From z0 = 50 into -z: head hk = 6 outside at 50 + 3 = 53; plain shank
    // 30 at 50 - 15 = 35; thread l_ef - 2 d = 34 at 50 - (30 + 17) = 3; tip
    // 16 at 50 - (80 - 8) = -22.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_FLOAT_EQ(t[0].mitte().z(), 53.0f);
    EXPECT_FLOAT_EQ(t[1].mitte().z(), 35.0f);
    EXPECT_DOUBLE_EQ(t[1].r1, 2.5);
    EXPECT_FLOAT_EQ(t[2].mitte().z(), 3.0f);
    EXPECT_DOUBLE_EQ(t[2].h, 34.0);
    EXPECT_FLOAT_EQ(t[3].mitte().z(), -22.0f);

    // A screw whose thread is shorter than its tip (l_ef = 10 < 2 d = 16)
    // and a nail shorter than its tip get no part of negative length.
    schraube.vm.gewindelaenge = 10.0;
    t.clear();
    draw_vm_stab(t, schraube, f);
    for (const VM_TEIL& teil : t)
        EXPECT_GT(teil.h, 0.0);
    EXPECT_EQ(t.size(), 3u);
    KARN07_STAB nagel = Stab(0, {1});
    nagel.vm.d = 4.0;
    nagel.vm.dk = 10.0;
    nagel.vm.laenge = 6.0;
    t.clear();
    draw_vm_stab(t, nagel, f);
    for (const VM_TEIL& teil : t)
        EXPECT_GT(teil.h, 0.0);

    // Staple: crown across at the angle -alfa - crown angle = -30 - 60 =
    // -90, legs at (x, y) +- (b / 2)(cos, sin) = (0, 5 +- 10).
    KARN07_STAB klammer = Stab(1, {2});
    klammer.winkel = 30.0;
    klammer.vm.winkel_a = 60.0;
    klammer.vm.d = 2.0;
    klammer.vm.dk = 20.0;
    klammer.vm.laenge = 50.0;
    t.clear();
    draw_vm_stab(t, klammer, f);
    ASSERT_EQ(t.size(), 3u);
    const QVector3D achse = t[0].achse();
    EXPECT_NEAR(achse.x(), 0.0, 1e-6);
    EXPECT_NEAR(achse.y(), -1.0, 1e-6);
    EXPECT_FLOAT_EQ(t[0].mitte().z(), -50.0f);
    EXPECT_NEAR(t[1].mitte().y(), -5.0, 1e-5);
    EXPECT_NEAR(t[2].mitte().y(), 15.0, 1e-5);
    EXPECT_FLOAT_EQ(t[1].mitte().z(), -25.0f); // legs of l = 50 into +z

    // Connectors other than B1, glued and no composite action: nothing.
    for (int typ : {25, 26, 27, 28, 32, 33, -1, -2}) {
        t.clear();
        draw_vm_stab(t, Stab(typ, {1}), f);
        EXPECT_TRUE(t.empty()) << typ;
    }
}

TEST(VmTeile, AxisArrows)
{
    VM_TEILE t;
    draw_achse_x(t, 5, 10, 100, 30, ACHSEN_GRUEN);
    draw_achse_y(t, 5, 10, 100, 30, ACHSEN_GRUEN);
    draw_achse_z(t, 5, 10, 100, 30, ACHSEN_GRUEN);
    ASSERT_EQ(t.size(), 6u);
    // Shafts centred at 50 along +x, -y, +z; heads at 100.
    const QVector3D soll[3] = {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(qFuzzyCompare(t[2 * i].mitte(), 50 * soll[i])) << i;
        EXPECT_TRUE(qFuzzyCompare(t[2 * i + 1].mitte(), 100 * soll[i])) << i;
        EXPECT_DOUBLE_EQ(t[2 * i + 1].r1, 10.0);
        EXPECT_DOUBLE_EQ(t[2 * i + 1].r2, 0.0);
    }
}

// ---------------------------------------------------------------------------
// The widget with a GL context.

class GlTest : public testing::Test {
protected:
    QApplication* app = Views_App();
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no display";
    }
};

struct Offen : varnOpenGLWidget {
    using varnOpenGLWidget::resizeGL;
};

// Shows the view and waits until its GL is set up.
bool Zeigen(varnOpenGLWidget& w)
{
    w.resize(640, 400);
    w.show();
    // A loaded machine sets GL up late: wait with a deadline, not a count.
    for (QDeadlineTimer frist(30000); !w.context() && !frist.hasExpired();) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    w.grabFramebuffer();
    return w.context() && w.context()->isValid();
}

void Maus(QWidget& w, QEvent::Type typ, QPoint p, Qt::MouseButtons knoepfe)
{
    QMouseEvent e(typ, p, typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, knoepfe, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

void Rad(QWidget& w, QPoint delta)
{
    QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &e);
}

TEST_F(GlTest, ContextIsACompatibilityProfile)
{
    Offen w;
    ASSERT_TRUE(Zeigen(w));
    EXPECT_TRUE(w.gl_bereit());
    EXPECT_NE(w.context()->format().profile(), QSurfaceFormat::CoreProfile);
    // Height 0 is taken as 1: aspect 640 / 1.
    w.makeCurrent();
    w.resizeGL(640, 0);
    w.doneCurrent();
    QMatrix4x4 soll;
    soll.perspective(90.0f, 640.0f, 0.1f, 100000.0f);
    EXPECT_EQ(w.projection_matrix(), soll);
}

TEST_F(GlTest, DragTurnsByAQuarterDegreePerPixel)
{
    varnOpenGLWidget w;
    ASSERT_TRUE(Zeigen(w));
    QSignalSpy x(&w, &varnOpenGLWidget::xRotationChanged), y(&w, &varnOpenGLWidget::yRotationChanged);
    // 400 pixels down: pitch 0 - 100 clamped to -90.
    Maus(w, QEvent::MouseButtonPress, {100, 10}, Qt::LeftButton);
    Maus(w, QEvent::MouseMove, {100, 410}, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(w.pitch, -90.0);
    ASSERT_EQ(y.size(), 1);
    EXPECT_EQ(y[0][0].toInt(), -90);
    EXPECT_EQ(x.size(), 0);
    // 1500 pixels sideways: yaw 0 - 375 wrapped to 345.
    Maus(w, QEvent::MouseMove, {1600, 410}, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(w.yaw, 345.0);
    // 3 pixels per event turn nothing (0.75 truncated), however many.
    for (int i = 1; i <= 5; ++i)
        Maus(w, QEvent::MouseMove, {1600 + 3 * i, 410 - 3 * i}, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(w.yaw, 345.0);
    EXPECT_DOUBLE_EQ(w.pitch, -90.0);
    // Without the left button a move only takes the position.
    Maus(w, QEvent::MouseMove, {0, 0}, Qt::NoButton);
    EXPECT_DOUBLE_EQ(w.yaw, 345.0);
}

TEST_F(GlTest, WheelAndSlidersOfTheMainWindow)
{
    MainWindow07 fenster;
    main_window = &fenster;
    varnOpenGLWidget w;
    // The view mirrored its camera into the sliders: 1500 / 40 = 37.5 -> 37.
    EXPECT_EQ(fenster.rot_z->value(), 37);
    QObject::connect(fenster.rot_x, &QSlider::valueChanged, &w, &varnOpenGLWidget::setXRotation);
    QObject::connect(fenster.rot_y, &QSlider::valueChanged, &w, &varnOpenGLWidget::setYRotation);
    QObject::connect(fenster.rot_z, &QSlider::valueChanged, &w, &varnOpenGLWidget::setZDistance);
    ASSERT_TRUE(Zeigen(w));
    QSignalSpy z(&w, &varnOpenGLWidget::zDistanceChanged);

    // 1500 * 1.1 = 1650; the slider takes 1650 / 40 = 41.25 -> 41, and its
    // signal sets 41 * 40 = 1640 before the view reports the distance.
    w.distance = 1500.0;
    Rad(w, {0, -120});
    EXPECT_EQ(fenster.rot_z->value(), 41);
    EXPECT_DOUBLE_EQ(w.distance, 1640.0);
    ASSERT_EQ(z.size(), 1);
    EXPECT_EQ(z[0][0].toInt(), 1640);
    // At the slider's end: 8000 * 1.1 = 8800, the slider stays at 200 and
    // sends nothing.
    fenster.rot_z->setValue(200);
    EXPECT_DOUBLE_EQ(w.distance, 8000.0);
    Rad(w, {0, -120});
    EXPECT_DOUBLE_EQ(w.distance, 8800.0);
    EXPECT_EQ(fenster.rot_z->value(), 200);
    // A positive delta: 8800 * 0.9 = 7920 -> slider 198 -> 7920.
    Rad(w, {0, 120});
    EXPECT_DOUBLE_EQ(w.distance, 7920.0);
    // A horizontal wheel changes nothing but still reports the distance.
    z.clear();
    Rad(w, {120, 0});
    EXPECT_DOUBLE_EQ(w.distance, 7920.0);
    EXPECT_EQ(z.size(), 1);

    // setXRotation from anything but a slider: nothing.
    w.setXRotation(30);
    EXPECT_DOUBLE_EQ(w.yaw, 0.0);
    // From the slider: yaw 0 - (30 - 0) = 330.
    fenster.rot_x->setValue(30);
    EXPECT_DOUBLE_EQ(w.yaw, 330.0);
    // A drag writes yaw and pitch into the sliders without their signals;
    // the next slider move turns by its difference to the value the slider
    // itself last delivered (30), not to what the drag wrote.
    Maus(w, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
    Maus(w, QEvent::MouseMove, {140, 100}, Qt::LeftButton); // dx 10: yaw 320
    EXPECT_DOUBLE_EQ(w.yaw, 320.0);
    EXPECT_EQ(fenster.rot_x->value(), 320);
    fenster.rot_x->setValue(35); // 320 - (35 - 30) = 315
    EXPECT_DOUBLE_EQ(w.yaw, 315.0);
    // Pitch from its slider, clamped: 0 - (150 - 0) -> -90.
    fenster.rot_y->setValue(150);
    EXPECT_DOUBLE_EQ(w.pitch, -90.0);
    main_window = nullptr;
}

// A core-profile context (what asking for 3.3 gives under Xvfb) has no
// display lists: the view says so, tells its owner and draws only its
// background.
TEST_F(GlTest, CoreProfileIsRefusedAndReported)
{
    varnOpenGLWidget w;
    QSurfaceFormat f;
    f.setVersion(3, 3);
    f.setProfile(QSurfaceFormat::CoreProfile);
    w.setFormat(f);
    QSignalSpy nein(&w, &varnOpenGLWidget::gl_nicht_verfuegbar);
    ASSERT_TRUE(Zeigen(w));
    if (w.context()->format().profile() != QSurfaceFormat::CoreProfile)
        GTEST_SKIP() << "the driver gave no core profile";
    EXPECT_FALSE(w.gl_bereit());
    ASSERT_EQ(nein.size(), 1);
    EXPECT_TRUE(nein[0][0].toString().contains(QStringLiteral("2D-Ansicht")));
    w.set_all_masse(); // rebuilds without a usable context write nothing
    const QImage bild = w.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); y += 7)
        for (int x = 0; x < bild.width(); x += 7)
            ASSERT_EQ(QColor(bild.pixel(x, y)), QColor(218, 244, 200)) << x << " " << y;
}

// The background is the colour the user chose for the main window, read
// from the window's own settings file.
TEST_F(GlTest, BackgroundIsTheMainWindowsStoredColour)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QByteArray datei = (ordner.path() + QStringLiteral("/karn07_fonts")).toLocal8Bit();
    char alt[DATEINAME_MAX];
    std::memcpy(alt, font_dir, sizeof alt);
    std::snprintf(font_dir, sizeof font_dir, "%s", datei.constData());
    {
        QSettings s(Window_Settings_Path(), QSettings::IniFormat);
        s.setValue(QStringLiteral("SystemBackground"), QColor(10, 20, 30));
    }
    {
        varnOpenGLWidget w;
        ASSERT_TRUE(Zeigen(w));
        const QImage bild = w.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        // The corners lie outside the node.
        EXPECT_EQ(QColor(bild.pixel(2, 2)), QColor(10, 20, 30));
        EXPECT_EQ(QColor(bild.pixel(bild.width() - 3, bild.height() - 3)), QColor(10, 20, 30));
    }
    std::memcpy(font_dir, alt, sizeof alt);
}

} // namespace
