// The 2D view of the node, zoom and the switch to the 3D view, and the
// input rules of members, connection and plate.

#include "fenster.h"

#include "fastenerdialogs/verbindungsmitteldialog.h"
#include "mainwindow/ui_mainwindow07.h"
#include "model/karn07data.h"
#include "recordops/stabhelp.h"
#include "verification/femmodell.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

using fenster::Fenster;

namespace {

class Ansicht : public Fenster {
protected:
    // Polygon items in stacking order, split into members (textured) and
    // the plate (solid steel colour).
    struct Stapel {
        std::vector<int> staebe;
        int blech = -1;
        int rote_bereiche = 0;
        std::vector<double> holz_opazitaet;
        double blech_opazitaet = -1.0;
    };
    static Stapel stapel(QGraphicsScene* s)
    {
        Stapel r;
        const QList<QGraphicsItem*> items = s->items(Qt::AscendingOrder);
        for (int i = 0; i < items.size(); ++i) {
            QGraphicsPolygonItem* p = qgraphicsitem_cast<QGraphicsPolygonItem*>(items[i]);
            if (!p)
                continue;
            if (p->brush().style() == Qt::TexturePattern && p->brush().color() == QColor(255, 255, 255)) {
                r.staebe.push_back(i);
                r.holz_opazitaet.push_back(p->opacity());
            } else if (p->brush().color() == QColor(96, 160, 192)) {
                r.blech = i;
                r.blech_opazitaet = p->opacity();
            } else if (p->pen().color() == QColor(Qt::red) && p->pen().widthF() == 3.0) {
                ++r.rote_bereiche;
            }
        }
        return r;
    }
};

TEST_F(Ansicht, PlateUnderOrOverTheMembersOpacitiesAndAreas)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    ui.cob_blech_mat->setCurrentIndex(ui.cob_blech_mat->findData(12));
    struct Case {
        int anschluss;
        bool darunter;
    } cases[] = {{0, true}, {1, false}, {2, false}, {3, false}, {4, false}};
    for (const Case& c : cases) {
        ui.cob_anschlusstyp->setCurrentIndex(ui.cob_anschlusstyp->findData(c.anschluss));
        fenster::rufen(w.get(), "plot_ansicht");
        Stapel s = stapel(w->szene_2d);
        ASSERT_GE(s.blech, 0) << c.anschluss;
        ASSERT_FALSE(s.staebe.empty());
        if (c.darunter) {
            EXPECT_LT(s.blech, s.staebe.front()) << c.anschluss;
        } else {
            EXPECT_GT(s.blech, s.staebe.back()) << c.anschluss;
        }
    }
    // sld_holz 50: members half transparent; sld_blech 0: the plate
    // invisible; fasteners stay opaque.
    ui.sld_holz->setValue(50);
    ui.sld_blech->setValue(0);
    Stapel s = stapel(w->szene_2d);
    for (double o : s.holz_opazitaet)
        EXPECT_DOUBLE_EQ(o, 0.5);
    EXPECT_DOUBLE_EQ(s.blech_opazitaet, 0.0);
    for (QGraphicsItem* i : w->szene_2d->items())
        if (qgraphicsitem_cast<QGraphicsEllipseItem*>(i))
            EXPECT_DOUBLE_EQ(i->opacity(), 1.0);
    // Red areas only when asked for, one per present member.
    EXPECT_EQ(s.rote_bereiche, 0);
    ui.cb_show_allowd_vm_area->click();
    s = stapel(w->szene_2d);
    int vorhanden = 0;
    for (const KARN07_STAB& st : karn07_data.knoten.stab)
        vorhanden += st.vorhanden ? 1 : 0;
    EXPECT_EQ(s.rote_bereiche, vorhanden);
    // A two-part chord draws two chord items, a one-piece chord one.
    ui.cob_gurt_seitig->setCurrentIndex(0);
    ui.cb_gurt_zweiteilig->setChecked(true);
    fenster::rufen(w.get(), "plot_ansicht");
    const int mit_zwei = int(stapel(w->szene_2d).staebe.size());
    ui.cb_gurt_zweiteilig->setChecked(false);
    fenster::rufen(w.get(), "plot_ansicht");
    EXPECT_EQ(int(stapel(w->szene_2d).staebe.size()), mit_zwei - 1);
    Fenster::bild(*w, "ansicht.png");
}

TEST_F(Ansicht, FastenerMarksOfConnectorsAndStaples)
{
    auto w = fenster();
    struct Case {
        int typ;
        double d;
        std::vector<int> sektoren; // start angles in degrees
        int rechtecke;
    } cases[] = {
        {25, 65.0, {0, 270}, 0},       // 55.5 < d < 70.5: A, B
        {26, 80.0, {0, 180}, 0},       // 70.5 < d <= 85.5: A, C
        {28, 95.0, {0, 270, 180}, 0},  // 85.5 < d < 99.5: A, B, C
        {31, 100.0, {270, 180}, 0},    // 99.5 <= d < 100.5: B, C
        {32, 126.0, {}, 0},            // d >= 100.5: none
        {27, 100.0, {}, 2},            // square C5: black with a white quarter
        {27, 101.0, {}, 1},            // one white square
    };
    for (const Case& c : cases) {
        KARN07_STAB s;
        s.vm.typ = c.typ;
        s.vm.d = c.d;
        VM_POSITION p;
        p.x = 10.0;
        p.y = 20.0;
        s.vm_gruppe.positionen = {p};
        w->szene_2d->clear();
        QMetaObject::invokeMethod(w.get(), "plot_vm", Qt::DirectConnection, Q_ARG(KARN07_STAB&, s), Q_ARG(QPen, QPen()));
        std::vector<int> starts;
        int scheiben = 0, rechtecke = 0;
        for (QGraphicsItem* i : w->szene_2d->items(Qt::AscendingOrder)) {
            if (QGraphicsEllipseItem* e = qgraphicsitem_cast<QGraphicsEllipseItem*>(i)) {
                if (e->spanAngle() == 90 * 16)
                    starts.push_back(e->startAngle() / 16);
                else
                    ++scheiben;
                EXPECT_EQ(e->rect(), QRectF(10.0 - c.d / 2, 20.0 - c.d / 2, c.d, c.d));
            }
            if (qgraphicsitem_cast<QGraphicsRectItem*>(i))
                ++rechtecke;
        }
        EXPECT_EQ(starts, c.sektoren) << c.typ << " " << c.d;
        EXPECT_EQ(scheiben, c.typ == 27 ? 0 : 1) << c.typ << " " << c.d;
        EXPECT_EQ(rechtecke, c.rechtecke) << c.typ << " " << c.d;
    }
    // Staples: a line of the back width, pen width d cut to a whole number.
    for (double d : {1.5, 2.9}) {
        KARN07_STAB s;
        s.vm.typ = 1;
        s.vm.d = d;
        s.vm.dk = 12.0;
        VM_POSITION p;
        s.vm_gruppe.positionen = {p};
        w->szene_2d->clear();
        QMetaObject::invokeMethod(w.get(), "plot_vm", Qt::DirectConnection, Q_ARG(KARN07_STAB&, s), Q_ARG(QPen, QPen()));
        ASSERT_EQ(w->szene_2d->items().size(), 1);
        QGraphicsLineItem* l = qgraphicsitem_cast<QGraphicsLineItem*>(w->szene_2d->items().front());
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->pen().width(), int(d));
        EXPECT_DOUBLE_EQ(l->line().length(), 12.0);
        EXPECT_EQ(l->zValue(), 2.0);
    }
}

// The panel's texture runs along its grain, and the calculation takes the
// grain where the view draws it: a Kerto-Q rectangle turned by 20 degrees
// with its grain at 30 shows its texture along (cos 50, sin 50) in node
// coordinates, counter-clockwise on the screen (the view's y points up);
// the calculation's grain lies there too, and the plate model, whose y is
// the node's negated, turns its material by -50.
TEST_F(Ansicht, PanelTextureRunsAlongTheGrainOfTheCalculation)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    ui.cob_anschlusstyp->setCurrentIndex(ui.cob_anschlusstyp->findData(1));
    ui.cob_blech_form->setCurrentIndex(ui.cob_blech_form->findData(0));
    ui.cob_blech_mat->setCurrentIndex(ui.cob_blech_mat->findData(11));
    ui.sb_lochblech_alfa->setValue(20.0);
    ui.sb_blech_faserwinkel->setValue(30.0);
    fenster::rufen(w.get(), "plot_ansicht");
    // The plate's polygon: the one with the panel's texture.
    auto panel_item = [&w]() -> const QGraphicsPolygonItem* {
        const QGraphicsPolygonItem* gefunden = nullptr;
        for (QGraphicsItem* i : w->szene_2d->items(Qt::AscendingOrder)) {
            auto* p = qgraphicsitem_cast<QGraphicsPolygonItem*>(i);
            if (p && p->brush().style() == Qt::TexturePattern && p->brush().color() == QColor(135, 57, 24))
                gefunden = p;
        }
        return gefunden;
    };
    const QGraphicsPolygonItem* platte = panel_item();
    ASSERT_NE(platte, nullptr);
    const double c = std::cos(50.0 * M_PI / 180.0), s = std::sin(50.0 * M_PI / 180.0);
    const QPointF faser = platte->brush().transform().map(QPointF(1.0, 0.0));
    EXPECT_NEAR(faser.x(), c, 1e-12);
    EXPECT_NEAR(faser.y(), s, 1e-12);
    EXPECT_LT(w->ansicht_2d->transform().m22(), 0.0);

    const KARN07_BLECH& b = karn07_data.knoten.blech;
    EXPECT_NEAR(get_blech_faserrichtung(b), 50.0, 1e-12);
    const double modell = fem_faserwinkel(b) * M_PI / 180.0;
    EXPECT_NEAR(std::cos(modell), c, 1e-12);
    EXPECT_NEAR(-std::sin(modell), s, 1e-12);

    // An optimal rectangle is not turned: the turn left in the hidden field
    // counts neither in the view nor in the calculation, the grain is at 30.
    ui.cob_blech_form->setCurrentIndex(ui.cob_blech_form->findData(2));
    ASSERT_DOUBLE_EQ(ui.sb_lochblech_alfa->value(), 20.0);
    fenster::rufen(w.get(), "plot_ansicht");
    platte = panel_item();
    ASSERT_NE(platte, nullptr);
    const QPointF faser30 = platte->brush().transform().map(QPointF(1.0, 0.0));
    EXPECT_NEAR(faser30.x(), std::cos(30.0 * M_PI / 180.0), 1e-12);
    EXPECT_NEAR(faser30.y(), std::sin(30.0 * M_PI / 180.0), 1e-12);
    EXPECT_NEAR(get_blech_faserrichtung(karn07_data.knoten.blech), 30.0, 1e-12);
}

TEST_F(Ansicht, FirstScalingAndZoom)
{
    // 800 x 400: s = min(400 / 800, 500 / 400) = 0.5; a degenerate drawing
    // keeps the unit scale.
    EXPECT_DOUBLE_EQ(Erste_Skalierung(QRectF(0, 0, 800, 400)), 0.5);
    EXPECT_DOUBLE_EQ(Erste_Skalierung(QRectF(0, 0, 100, 1000)), 0.5); // 500 / 1000
    EXPECT_DOUBLE_EQ(Erste_Skalierung(QRectF(0, 0, 0, 400)), 1.0);
    EXPECT_DOUBLE_EQ(Erste_Skalierung(QRectF()), 1.0);

    auto w = fenster();
    QGraphicsView* v = w->ansicht_2d;
    const double s0 = v->transform().m11();
    EXPECT_DOUBLE_EQ(v->transform().m22(), -s0);
    // No second first scaling.
    fenster::rufen(w.get(), "plot_ansicht");
    EXPECT_DOUBLE_EQ(v->transform().m11(), s0);
    // Three steps in: 1.111111111111111^3 = 1.3717 -> slider 137.
    for (int i = 0; i < 3; ++i)
        w->ui.btnImageZoomInWand->click();
    EXPECT_NEAR(w->zoom_faktor, 1.3717421124828531, 1e-12);
    EXPECT_EQ(w->ui.rotZSlider->value(), 137);
    EXPECT_NEAR(v->transform().m11(), s0 * 1.3717421124828531, 1e-9);
    // Slider 150: absolute scale 1.5 with y up.
    w->ui.rotZSlider->setValue(150);
    EXPECT_DOUBLE_EQ(v->transform().m11(), 1.5);
    EXPECT_DOUBLE_EQ(v->transform().m22(), -1.5);
    EXPECT_TRUE(w->ui.btnImageZoomInWand->isEnabled());
    EXPECT_TRUE(w->ui.btnImageZoomOutWand->isEnabled());
    // The wheel away from the user zooms out by 0.9.
    QWheelEvent rad(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.get(), &rad);
    EXPECT_DOUBLE_EQ(w->zoom_faktor, 1.5 * 0.9);
    EXPECT_NEAR(v->transform().m11(), 1.35, 1e-12);
    // Fit: the slider shows the fitted scale.
    w->ui.btnImageFitWand->click();
    // (The slider holds it to its range 20 to 200.)
    const int gepasst = int(100.0 * std::max(std::fabs(v->transform().m11()), std::fabs(v->transform().m22())));
    EXPECT_EQ(w->ui.rotZSlider->value(), std::max(20, std::min(200, gepasst)));
    EXPECT_DOUBLE_EQ(w->zoom_faktor, std::max(std::fabs(v->transform().m11()), std::fabs(v->transform().m22())));
}

// A second wiring after a rebuild keeps one click one zoom step: the
// connections are not doubled.
TEST_F(Ansicht, ReconnectingKeepsOneStepPerClick)
{
    auto w = fenster();
    ASSERT_NE(w->ansicht_2d, nullptr);
    w->reconnect_2d_view();
    w->reconnect_2d_view();
    const double z = w->zoom_faktor;
    w->ui.btnImageZoomInWand->click();
    EXPECT_NEAR(w->zoom_faktor, z * 1.1111111111111112, 1e-12);
}

TEST_F(Ansicht, FastenerGridNotes)
{
    auto w = fenster();
    struct Case {
        int typ, breite;
        const char* text;
    } cases[] = {
        {1, 0, "zu viele Verbindungsmittelspalten"},
        {3, 1, "zu viele Verbindungsmittelspalten"},
        {2, 0, "zu viele Verbindungsmittelzeilen"},
        // "zu" + "viele": 2 + 5 < 20; "zu viele" + the long word: 8 + 23 >= 20.
        {4, 20, "zu viele\nVerbindungsmittelzeilen\n"},
        // 2 + 5 = 7 is not below 7: every word on its own line.
        {1, 7, "zu\nviele\nVerbindungsmittelspalten\n"},
        {1, 100, "zu viele Verbindungsmittelspalten\n"},
        {5, 20, ""},
        {0, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(w->vm_raster_meldung(c.typ, c.breite), QString::fromLatin1(c.text)) << c.typ << " " << c.breite;
}

class Regeln : public Fenster {};

TEST_F(Regeln, OuterPlatesCopyTheChordThickness)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    ui.cob_anschlusstyp->setCurrentIndex(ui.cob_anschlusstyp->findData(1));
    ui.sb_t_gurt->setValue(100.0);
    for (VARNSpinBox* t : {ui.sb_t_stiel, ui.sb_t_diag_li, ui.sb_t_diag_re}) {
        EXPECT_DOUBLE_EQ(t->value(), 100.0);
        EXPECT_FALSE(t->isEnabled());
    }
    ui.sb_t_gurt->setValue(120.0);
    for (VARNSpinBox* t : {ui.sb_t_stiel, ui.sb_t_diag_li, ui.sb_t_diag_re})
        EXPECT_DOUBLE_EQ(t->value(), 120.0);
    // Inner plate with the post off: its thickness box stays disabled.
    ui.gb_stiel->setChecked(false);
    ui.cob_anschlusstyp->setCurrentIndex(ui.cob_anschlusstyp->findData(0));
    EXPECT_FALSE(ui.sb_t_stiel->isEnabled());
    EXPECT_TRUE(ui.sb_t_diag_li->isEnabled());
}

TEST_F(Regeln, OneSidedChordEndsTheTwoPartChord)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    ui.cob_gurt_seitig->setCurrentIndex(0);
    ui.cb_gurt_zweiteilig->setChecked(true);
    fenster::rufen(w.get(), "set_gurt_seitig");
    ui.sb_alfa_gurt->setValue(15.0);
    ui.cb_gurt_druckstab->setChecked(true);
    EXPECT_FALSE(ui.pb_vmGurtRe->isHidden());
    EXPECT_EQ(ui.pb_vmGurtLi->text(), QStringLiteral("Links"));
    ui.cob_gurt_seitig->setEnabled(true);
    ui.cob_gurt_seitig->setCurrentIndex(1);
    EXPECT_FALSE(ui.cb_gurt_zweiteilig->isChecked());
    EXPECT_FALSE(ui.cb_gurt_zweiteilig->isEnabled());
    EXPECT_DOUBLE_EQ(ui.sb_alfa_gurt->value(), 0.0);
    EXPECT_FALSE(ui.sb_alfa_gurt->isEnabled());
    EXPECT_FALSE(ui.cb_gurt_druckstab->isChecked());
    EXPECT_FALSE(ui.cb_gurt_druckstab->isEnabled());
    EXPECT_TRUE(ui.pb_vmGurtRe->isHidden());
    EXPECT_EQ(ui.pb_vmGurtLi->text(), QStringLiteral("Verbindungsmittel"));
}

TEST_F(Regeln, EachMemberButtonOpensItsDialog)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    ui.cob_blech_form->setCurrentIndex(ui.cob_blech_form->findData(1));
    struct Case {
        QPushButton* knopf;
        int seite;
        bool zweiteilig;
        int stab;
    } cases[] = {
        {ui.pb_vmGurtLi, 0, false, 0}, {ui.pb_vmGurtLi, 2, false, 1}, {ui.pb_vmGurtRe, 0, true, 1},
        {ui.pb_vmStiel, 0, false, 2},  {ui.pb_vmDiagLi, 0, false, 3}, {ui.pb_vmDiagRe, 0, false, 4},
    };
    for (const Case& c : cases) {
        for (VerbindungsmittelDialog* d : w->vm_dialog)
            d->hide();
        ui.cob_gurt_seitig->setEnabled(true);
        ui.cob_gurt_seitig->setCurrentIndex(c.seite);
        ui.cb_gurt_zweiteilig->setChecked(c.zweiteilig);
        fenster::rufen(w.get(), "set_gurt_seitig");
        ui.gb_stiel->setChecked(true);
        ui.gb_diag_li->setChecked(true);
        ui.gb_diag_re->setChecked(true);
        c.knopf->setEnabled(true);
        c.knopf->click();
        for (int k = 0; k < ANZAHL_STAEBE; ++k)
            EXPECT_EQ(w->vm_dialog[k]->isVisible(), k == c.stab) << c.knopf->objectName().toStdString() << " " << k;
    }
    for (VerbindungsmittelDialog* d : w->vm_dialog)
        d->hide();
}

TEST_F(Regeln, SameFastenersForAllMembers)
{
    auto w = fenster();
    KARN07_STAB* s = karn07_data.knoten.stab;
    s[0].vm.typ = 29;
    s[0].vm.d = 12.0;
    s[3].vm.typ = 30;
    w->ui.cb_eq_all_vm->click();
    for (int k = 1; k < ANZAHL_STAEBE; ++k) {
        EXPECT_EQ(s[k].vm.typ, 29) << k;
        EXPECT_DOUBLE_EQ(s[k].vm.d, 12.0) << k;
    }
}

TEST_F(Regeln, PerforatedPlateSwitchesConnectionAndMaterial)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    ui.cob_blech_form->setCurrentIndex(ui.cob_blech_form->findData(1));
    ui.cob_anschlusstyp->setCurrentIndex(ui.cob_anschlusstyp->findData(0));
    ui.cob_blech_mat->setCurrentIndex(ui.cob_blech_mat->findData(6));
    ui.cb_eq_all_vm->setChecked(true);
    ui.cob_blech_form->setCurrentIndex(ui.cob_blech_form->findData(3));
    EXPECT_EQ(ui.cob_anschlusstyp->currentData().toInt(), 1);
    QStandardItemModel* a = qobject_cast<QStandardItemModel*>(ui.cob_anschlusstyp->model());
    EXPECT_FALSE(a->item(ui.cob_anschlusstyp->findData(0))->isEnabled());
    EXPECT_TRUE(ui.cob_blech_mat->isHidden());
    EXPECT_EQ(ui.cob_blech_mat->currentData().toInt(), 12);
    // The material really changed (plywood to steel), yet the thickness box
    // stays greyed: a perforated plate is as thick as its type.
    EXPECT_FALSE(ui.sb_blech_t->isEnabled());
    EXPECT_FALSE(ui.cb_eq_all_vm->isChecked());
    EXPECT_FALSE(ui.cb_eq_all_vm->isEnabled());
    EXPECT_FALSE(ui.cob_lochblech_hersteller->isHidden());
    EXPECT_FALSE(ui.cob_lochblech_id->isHidden());
    // Contour: dimensions off, inset and plate lengths on, no rotation.
    ui.cob_blech_form->setCurrentIndex(ui.cob_blech_form->findData(1));
    for (QWidget* x : std::initializer_list<QWidget*>{ui.sb_blech_b, ui.sb_blech_h, ui.sb_blech_dx, ui.sb_blech_dz})
        EXPECT_FALSE(x->isEnabled());
    EXPECT_TRUE(ui.sb_blech_einrueck->isEnabled());
    EXPECT_TRUE(ui.sb_blech_l_gurt->isEnabled());
    EXPECT_TRUE(ui.sb_lochblech_alfa->isHidden());
    EXPECT_DOUBLE_EQ(ui.sb_lochblech_alfa->value(), 0.0);
}

TEST_F(Regeln, PanelThicknessRanges)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    ui.cob_blech_form->setCurrentIndex(ui.cob_blech_form->findData(1));
    ui.cob_anschlusstyp->setCurrentIndex(ui.cob_anschlusstyp->findData(1));
    struct Case {
        int material, guete_index;
        double vorher, min, max, nachher;
        bool frei;
    } cases[] = {
        {4, 1, 30.0, 6.0, 25.0, 25.0, true},   // OSB 3: 6 to 25, 30 clamped
        {4, 2, 30.0, 6.0, 50.0, 30.0, true},   // OSB 4: 6 to 50
        {10, 0, 80.0, 21.0, 75.0, 75.0, true}, // Kerto-S 21 to 75
        {11, 0, 30.0, 21.0, 24.0, 24.0, true}, // Kerto-Q 21-24 mm
        {11, 1, 10.0, 27.0, 69.0, 27.0, true}, // Kerto-Q 27-69 mm
        {19, 0, 30.0, 21.0, 24.0, 24.0, true}, // Steico LVL X 21-24
        {19, 1, 80.0, 27.0, 75.0, 75.0, true}, // Steico LVL X 27-75
        {18, 1, 30.0, 0.5, 999.0, 60.0, false}, // beech panel "S 60 mm": 60, fixed
        {12, 0, 30.0, 0.5, 999.0, 30.0, true},  // steel: any
    };
    for (const Case& c : cases) {
        ui.cob_blech_mat->setCurrentIndex(ui.cob_blech_mat->findData(c.material));
        ui.sb_blech_t->setRange(0.5, 999.0);
        ui.sb_blech_t->setValue(c.vorher);
        {
            const QSignalBlocker b(ui.cob_blech_guete);
            ui.cob_blech_guete->setCurrentIndex(c.guete_index);
        }
        fenster::rufen(w.get(), "set_sb_blech_t");
        EXPECT_DOUBLE_EQ(ui.sb_blech_t->minimum(), c.min) << c.material << " " << c.guete_index;
        EXPECT_DOUBLE_EQ(ui.sb_blech_t->maximum(), c.max) << c.material << " " << c.guete_index;
        EXPECT_DOUBLE_EQ(ui.sb_blech_t->value(), c.nachher) << c.material << " " << c.guete_index;
        EXPECT_EQ(ui.sb_blech_t->isEnabled(), c.frei) << c.material;
        EXPECT_EQ(ui.sb_blech_faserwinkel->isHidden(), c.material == 12) << c.material;
    }
}

TEST_F(Regeln, MeshDefaultsAndStandardDensity)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    KARN07_STAB* s = karn07_data.knoten.stab;
    // Drilled plate: v = the smallest member diameter of at least 8, else
    // the largest; smoothing 0.4 v.
    struct Bohr {
        std::vector<double> d;
        double glatt;
    } bohr[] = {
        {{6.0, 12.0, 16.0}, 4.8}, // v = 12: 0.4 x 12
        {{4.0, 6.0}, 2.4},        // v = 6: 0.4 x 6
    };
    ui.cob_blech_form->setCurrentIndex(ui.cob_blech_form->findData(1));
    for (const Bohr& b : bohr) {
        for (int k = 0; k < ANZAHL_STAEBE; ++k) {
            s[k].vorhanden = k < int(b.d.size()) ? 1 : 0;
            s[k].vm.typ = 29;
            s[k].vm.d = k < int(b.d.size()) ? b.d[size_t(k)] : 30.0;
        }
        ui.pb_fem_default->click();
        EXPECT_DOUBLE_EQ(ui.sb_fem_smooth->value(), b.glatt);
        EXPECT_DOUBLE_EQ(ui.sb_limit_fem_loch->value(), 8.0);
        EXPECT_DOUBLE_EQ(karn07_data.knoten.blech.limit_fem_loch, 8.0);
        EXPECT_FALSE(ui.cb_fem_loch_last->isChecked());
    }
    // Perforated plate: hole 6 -> 0.5 x 6 = 3.0; hole 10 -> 0.4 x 10 = 4.0.
    LOCHBLECH_TYP t6, t10;
    t6.id = 99106;
    t6.d = 6.0;
    t6.name = QStringLiteral("Test 6");
    t10.id = 99110;
    t10.d = 10.0;
    t10.name = QStringLiteral("Test 10");
    lochblech_katalog.typen.push_back(t6);
    lochblech_katalog.typen.push_back(t10);
    ui.cob_blech_form->setCurrentIndex(ui.cob_blech_form->findData(3));
    for (const LOCHBLECH_TYP& t : {t6, t10}) {
        const QSignalBlocker b(ui.cob_lochblech_id);
        ui.cob_lochblech_id->addItem(t.name, t.id);
        ui.cob_lochblech_id->setCurrentIndex(ui.cob_lochblech_id->count() - 1);
        ui.pb_fem_default->click();
        EXPECT_DOUBLE_EQ(ui.sb_fem_smooth->value(), t.d <= 8.0 ? 3.0 : 4.0) << t.d;
    }
    lochblech_katalog.typen.pop_back();
    lochblech_katalog.typen.pop_back();
    // "Standard": density 130, slider disabled.
    ui.cb_nw_blech->setChecked(true);
    ui.cb_fem_auto->setChecked(false);
    ui.cb_fem_auto->click();
    EXPECT_EQ(ui.sl_blech_density->value(), 130);
    EXPECT_FALSE(ui.sl_blech_density->isEnabled());
}

} // namespace

namespace {

// The chord's fasteners changed in its dialog reach the model and the
// drawing at once; a calculation then runs on the changed node.
TEST_F(Regeln, ChordFastenersChangedInTheDialogRedrawTheView)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    auto scheiben = [&] {
        int n = 0;
        for (QGraphicsItem* i : w->szene_2d->items())
            if (QGraphicsEllipseItem* e = qgraphicsitem_cast<QGraphicsEllipseItem*>(i))
                n += e->zValue() == 2.0 ? 1 : 0;
        return n;
    };
    const int vorher = scheiben();
    const KARN07_STAB& g = karn07_data.knoten.stab[0];
    const int spalten = g.spalten;
    ui.pb_vmGurtLi->click();
    VerbindungsmittelDialog* d = w->vm_dialog[0];
    ASSERT_TRUE(d->isVisible());
    Fenster::bild(*d, "vm_dialog_gurt.png");
    d->ui.sb_spalten->setValue(spalten + 1);
    QMetaObject::invokeMethod(d, "accepted_hide", Qt::DirectConnection);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(karn07_data.knoten.stab[0].spalten, spalten + 1);
    // The drawing shows the new column.
    EXPECT_GT(scheiben(), vorher);
    Fenster::bild(*w, "nach_vm_dialog.png");
}

} // namespace
