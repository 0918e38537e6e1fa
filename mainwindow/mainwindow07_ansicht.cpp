// Main window: the 2D view of the node, switching between 2D and 3D, zoom and view wiring.
#include "mainwindow/mainwindow07.h"
#include "mainwindow/mainwindow07_intern.h"

#include "connection/vmregeln.h"
#include "materials/lochblech.h"
#include "verification/geometrie.h"
#include "views/varnopengl.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QShowEvent>
#include <QTimer>
#include <QTransform>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace mainwindow07_intern;

bool mainwindow07_intern::erstskalierung_erledigt = false;

double Erste_Skalierung(const QRectF& r)
{
    // An empty or degenerate drawing keeps the unit scale instead of
    // dividing by a zero width or height.
    if (!(r.width() > 0.0) || !(r.height() > 0.0))
        return 1.0;
    return std::min(400.0 / r.width(), 500.0 / r.height());
}

void MainWindow07::connect_2d_view()
{
    // A switch back to 2D wires again: unique connections keep one click
    // one zoom step.
    const auto u = Qt::UniqueConnection;
    auto cidx = QOverload<int>::of(&QComboBox::currentIndexChanged);
    auto dval = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    connect(ui.btnImageFitWand, &QPushButton::clicked, this, &MainWindow07::fitToWindowAnsicht, u);
    connect(ui.btnImageZoomInWand, &QPushButton::clicked, this, &MainWindow07::zoomInAnsicht, u);
    connect(ui.btnImageZoomOutWand, &QPushButton::clicked, this, &MainWindow07::zoomOutAnsicht, u);
    connect(ui.cb_nw_verbindungsmittel, &QCheckBox::clicked, this, &MainWindow07::set_vm_nachweisverfahren, u);
    connect(ui.sld_holz, &QSlider::valueChanged, this, &MainWindow07::plot_ansicht, u);
    connect(ui.sld_blech, &QSlider::valueChanged, this, &MainWindow07::plot_ansicht, u);
    connect(ui.rotZSlider, &QSlider::valueChanged, this, &MainWindow07::plot_scale, u);
    for (VARNSpinBox* s : {ui.sb_blech_b, ui.sb_blech_h, ui.sb_blech_dx, ui.sb_blech_dz, ui.sb_blech_einrueck,
                           ui.sb_b_gurt, ui.sb_blech_l_stiel, ui.sb_blech_l_gurt, ui.sb_alfa_gurt, ui.sb_b_diag_li,
                           ui.sb_alfa_diag_li, ui.sb_alfa_stiel, ui.sb_blech_l_diag_li, ui.sb_b_stiel,
                           ui.sb_b_diag_re, ui.sb_alfa_diag_re, ui.sb_blech_l_diag_re, ui.sb_lochblech_alfa})
        connect(s, dval, this, &MainWindow07::plot_ansicht, u);
    for (QCheckBox* c : {ui.cb_blech_einrueck, ui.cb_stiel_biegestab, ui.cb_gurt_biegestab, ui.cb_gurt_druckstab,
                         ui.cb_stiel_druckstab, ui.cb_diag_li_biegestab, ui.cb_diag_li_druckstab,
                         ui.cb_diag_re_biegestab, ui.cb_diag_re_druckstab, ui.cb_gurt_zweiteilig})
        connect(c, &QCheckBox::clicked, this, &MainWindow07::plot_ansicht, u);
    for (QGroupBox* g : {ui.gb_stiel, ui.gb_diag_li, ui.gb_diag_re})
        connect(g, &QGroupBox::toggled, this, &MainWindow07::plot_ansicht, u);
    for (QComboBox* c : {ui.cob_blech_form, ui.cob_blech_mat, ui.cob_anschlusstyp, ui.cob_gurt_seitig,
                         ui.cob_lochblech_hersteller, ui.cob_lochblech_id})
        connect(c, cidx, this, &MainWindow07::plot_ansicht, u);
}

void MainWindow07::reconnect_2d_view()
{
    if (ansicht_2d)
        connect_2d_view();
}

QString MainWindow07::vm_raster_meldung(int typ, int breite) const
{
    QString text;
    if (typ == 1 || typ == 3)
        text = QStringLiteral("zu viele Verbindungsmittelspalten");
    else if (typ == 2 || typ == 4)
        text = QStringLiteral("zu viele Verbindungsmittelzeilen");
    if (breite <= 1 || text.isEmpty())
        return text;
    const QStringList woerter = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString zeilen, zeile;
    for (const QString& w : woerter) {
        if (zeile.isEmpty())
            zeile = w;
        else if (zeile.size() + w.size() < breite)
            zeile += QLatin1Char(' ') + w;
        else {
            zeilen += zeile + QLatin1Char('\n');
            zeile = w;
        }
    }
    return zeilen + zeile + QLatin1Char('\n');
}

void MainWindow07::connect_3d_view()
{
    if (!ansicht_3d)
        return;
    auto cidx = QOverload<int>::of(&QComboBox::currentIndexChanged);
    auto dval = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    varnOpenGLWidget* v = ansicht_3d;
    connect(ui.rotXSlider, &QSlider::valueChanged, v, &varnOpenGLWidget::setXRotation);
    connect(ui.rotYSlider, &QSlider::valueChanged, v, &varnOpenGLWidget::setYRotation);
    connect(ui.rotZSlider, &QSlider::valueChanged, v, &varnOpenGLWidget::setZDistance);
    connect(ui.sld_holz, &QSlider::valueChanged, v, &varnOpenGLWidget::set_alpha_holz);
    connect(ui.sld_blech, &QSlider::valueChanged, v, &varnOpenGLWidget::set_alpha_blech);
    connect(ui.sb_blech_t, dval, v, &varnOpenGLWidget::set_blech_masse);
    for (VARNSpinBox* s : {ui.sb_blech_b, ui.sb_blech_h, ui.sb_blech_dx, ui.sb_blech_dz, ui.sb_blech_einrueck,
                           ui.sb_t_gurt, ui.sb_b_gurt, ui.sb_t_stiel, ui.sb_blech_l_stiel, ui.sb_blech_l_gurt,
                           ui.sb_alfa_gurt, ui.sb_b_diag_li, ui.sb_t_diag_li, ui.sb_alfa_diag_li, ui.sb_alfa_stiel,
                           ui.sb_blech_l_diag_li, ui.sb_b_stiel, ui.sb_b_diag_re, ui.sb_t_diag_re,
                           ui.sb_alfa_diag_re, ui.sb_blech_l_diag_re, ui.sb_lochblech_alfa})
        connect(s, dval, v, &varnOpenGLWidget::set_all_masse);
    for (QCheckBox* c : {ui.cb_blech_einrueck, ui.cb_stiel_biegestab, ui.cb_gurt_biegestab, ui.cb_gurt_druckstab,
                         ui.cb_stiel_druckstab, ui.cb_diag_li_biegestab, ui.cb_diag_li_druckstab,
                         ui.cb_diag_re_biegestab, ui.cb_diag_re_druckstab, ui.cb_gurt_zweiteilig})
        connect(c, &QCheckBox::clicked, v, &varnOpenGLWidget::set_all_masse);
    for (QComboBox* c : {ui.cob_blech_form, ui.cob_blech_mat, ui.cob_anschlusstyp, ui.cob_gurt_seitig,
                         ui.cob_lochblech_hersteller, ui.cob_lochblech_id})
        connect(c, cidx, v, &varnOpenGLWidget::set_all_masse);
    connect(ui.gb_stiel, &QGroupBox::toggled, v, &varnOpenGLWidget::set_blech_masse);
    connect(ui.gb_diag_li, &QGroupBox::toggled, v, &varnOpenGLWidget::set_all_masse);
    connect(ui.gb_diag_re, &QGroupBox::toggled, v, &varnOpenGLWidget::set_all_masse);
}

void MainWindow07::plot_vm(KARN07_STAB& stab, QPen PenSolid)
{
    const std::vector<VM_POSITION>& pos = stab.vm_gruppe.positionen;
    if (pos.empty())
        return;
    const double d = stab.vm.d;
    const int typ = stab.vm.typ;
    for (const VM_POSITION& p : pos) {
        const double x = p.x, y = p.y;
        if (typ == 27) {
            if (d < 100.5) {
                szene_2d->addRect(x - d / 2, y - d / 2, d, d, QPen(), QBrush(Qt::black));
                szene_2d->addRect(x - d / 2, y - d / 2, d / 2, d / 2, QPen(), QBrush(Qt::white));
            } else {
                szene_2d->addRect(x - d / 2, y - d / 2, d, d, QPen(), QBrush(Qt::white));
            }
        } else if (vm_is_duebel_bb(typ)) {
            szene_2d->addEllipse(x - d / 2, y - d / 2, d, d, QPen(), QBrush(Qt::white));
            auto sektor = [&](int start) {
                QGraphicsEllipseItem* e = szene_2d->addEllipse(x - d / 2, y - d / 2, d, d, QPen(), QBrush(Qt::black));
                e->setStartAngle(start * 16);
                e->setSpanAngle(90 * 16);
            };
            if (d <= 55.5)
                sektor(0);
            else if (d < 70.5) {
                sektor(0);
                sektor(270);
            } else if (d == 70.5)
                sektor(0);
            else if (d <= 85.5) {
                sektor(0);
                sektor(180);
            } else if (d < 99.5) {
                sektor(0);
                sektor(270);
                sektor(180);
            } else if (d < 100.5) {
                sektor(270);
                sektor(180);
            }
        } else if (typ == 1) {
            // The staple's back width: the user staple's own, else the
            // record's head width.
            const double b = stab.klammer_frei && stab.klammer_frei_br > 0.0 ? stab.klammer_frei_br : stab.vm.dk;
            QGraphicsLineItem* l = szene_2d->addLine(x - b / 2, y, x + b / 2, y, QPen(QBrush(Qt::darkBlue), int(d)));
            l->setTransformOriginPoint(x, y);
            l->setRotation(-(stab.vm.winkel_a + stab.winkel));
            l->setZValue(2);
        } else {
            QGraphicsEllipseItem* e = szene_2d->addEllipse(x - d / 2, y - d / 2, d, d, PenSolid, QBrush(Qt::darkBlue));
            e->setZValue(2);
        }
    }
}

QGraphicsPolygonItem* MainWindow07::plot_blech(QGraphicsPolygonItem*)
{
    const KARN07_BLECH& b = karn07_data.knoten.blech;
    QGraphicsPolygonItem* item = szene_2d->addPolygon(polygon_blech(karn07_data.knoten, nullptr, 0.0, 0.0));
    switch (get_blech_material()) {
    case 12: item->setBrush(QBrush(QColor(96, 160, 192))); break;
    case 16: item->setBrush(QBrush(QColor(100, 180, 240))); break;
    case 11:
    case 10:
    case 18:
    case 6:
    case 19:
    case 4: {
        QBrush panel(QColor(135, 57, 24), QPixmap(QStringLiteral(":/button/images/kerto.png")));
        panel.setColor(QColor(135, 57, 24));
        // The grain as the calculation takes it: the face grain, turned
        // with the plate where the plate's form turns (rectangle and
        // perforated plate); another form keeps a hidden turn unused.
        const int form = data_of(ui.cob_blech_form);
        const double drehung = form == 0 || form == 3 ? ui.sb_lochblech_alfa->value() : 0.0;
        QTransform t;
        t.rotate(ui.sb_blech_faserwinkel->value() + drehung);
        panel.setTransform(t);
        item->setBrush(panel);
        break;
    }
    default: break;
    }
    Q_UNUSED(b);
    plot_blech_loecher();
    return item;
}

void MainWindow07::plot_blech_loecher()
{
    const KARN07_BLECH& b = karn07_data.knoten.blech;
    if (b.form != 3)
        return;
    // A type missing from the catalogue has no holes to draw.
    const int i = lochblech_katalog.find_typ(b.lochblech_typ);
    if (i < 0)
        return;
    const LOCHBLECH_TYP& t = lochblech_katalog.typen[size_t(i)];
    for (const LOCHBLECH_LOCH& l : t.loecher) {
        QGraphicsEllipseItem* e = szene_2d->addEllipse(l.x - l.r, l.y - l.r, t.d, t.d, QPen(), QBrush(Qt::white));
        e->setOpacity(1.0);
    }
}

void MainWindow07::plot_ansicht()
{
    if (!ansicht_2d || !szene_2d)
        return;
    maske2data();
    KARN07_DATA& m = karn07_data;
    KARN07_KNOTEN& kn = m.knoten;
    KARN07_STAB* s = kn.stab;
    const double breite = vm_is_duebel_bb(s[0].vm.typ) ? s[0].vm.d_bolzen : s[0].vm.d;
    QPen PenSolid(QBrush(Qt::black), breite, Qt::SolidLine);
    szene_2d->clear();
    QBrush holz(QColor(255, 255, 255), QPixmap(QStringLiteral(":/button/images/wood.png")));
    holz.setColor(QColor(255, 255, 255));
    QPen rot(QBrush(Qt::red), 3);
    update_geometrie(kn, nullptr);
    QGraphicsPolygonItem* blech = nullptr;
    const int a = kn.blech.anschlusstyp;
    if (a == 0)
        blech = plot_blech(nullptr);
    std::vector<QGraphicsPolygonItem*> staebe;
    auto add = [&](const QPolygonF& poly, double drehung) {
        QTransform t;
        t.rotate(drehung);
        QGraphicsPolygonItem* it = szene_2d->addPolygon(t.map(poly));
        it->setBrush(holz);
        it->setRotation(-drehung);
        staebe.push_back(it);
    };
    if (s[0].zweiteilig) {
        const double al = s[0].winkel;
        add(polygon_gurt_links(kn, -1.0, 0.0, false), al);
        add(polygon_gurt_rechts(kn, -1.0, 0.0, false), -al);
    } else {
        switch (s[0].seite) {
        case 0: add(polygon_gurt(kn, -1.0, 0.0, false), 0.0); break;
        case 1: add(polygon_gurt_links(kn, -1.0, 0.0, false), 0.0); break;
        case 2: add(polygon_gurt_rechts(kn, -1.0, 0.0, false), 0.0); break;
        default: break;
        }
    }
    if (s[2].vorhanden)
        add(polygon_stiel(kn, -1.0, 0.0), s[2].winkel);
    if (s[3].vorhanden)
        add(polygon_diagonale_links(kn, -1.0, 0.0), s[3].winkel);
    if (s[4].vorhanden)
        add(polygon_diagonale_rechts(kn, -1.0, 0.0), -s[4].winkel);
    if (a >= 1 && a <= 4)
        blech = plot_blech(nullptr);
    const double e = kn.blech.einrueck;
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        if (!s[k].vorhanden)
            continue;
        if (ui.cb_show_allowd_vm_area->isChecked()) {
            QPolygonF bereich;
            switch (k) {
            case 0: bereich = s[0].zweiteilig ? polygon_vm_gurt_links(kn, nullptr, e) : polygon_vm_gurt(kn, e); break;
            case 1: bereich = polygon_vm_gurt_rechts(kn, nullptr, e); break;
            case 2: bereich = polygon_vm_stiel(kn, nullptr, e); break;
            case 3: bereich = polygon_vm_diagonale_links(kn, nullptr, e); break;
            case 4: bereich = polygon_vm_diagonale_rechts(kn, nullptr, e); break;
            }
            szene_2d->addPolygon(bereich, rot, Qt::NoBrush);
        }
        plot_vm(s[k], PenSolid);
    }
    for (QGraphicsPolygonItem* it : staebe)
        it->setOpacity(ui.sld_holz->value() / 100.0);
    if (blech)
        blech->setOpacity(ui.sld_blech->value() / 100.0);
    if (!erstskalierung_erledigt) {
        const double f = Erste_Skalierung(szene_2d->itemsBoundingRect());
        ansicht_2d->scale(f, -f);
        einpassen_offen = 1;
        erstskalierung_erledigt = true;
    }
}

// ---------------------------------------------------------------------------
// View switching and zoom.

namespace {
constexpr double ZOOM_EIN = 1.111111111111111;
constexpr double ZOOM_AUS = 0.9;
} // namespace

static void zoom_schritt(MainWindow07& w, double f)
{
    w.zoom_faktor *= f;
    w.ansicht_2d->scale(f, f);
    {
        const QSignalBlocker b(w.ui.rotZSlider);
        w.ui.rotZSlider->setValue(int(100.0 * w.zoom_faktor));
    }
    w.ui.btnImageZoomInWand->setEnabled(w.zoom_faktor < 3.0);
    w.ui.btnImageZoomOutWand->setEnabled(w.zoom_faktor > 0.333);
}

void MainWindow07::zoomInAnsicht()
{
    if (ansicht_2d && zoom_faktor <= 2.0)
        zoom_schritt(*this, ZOOM_EIN);
}

void MainWindow07::zoomOutAnsicht()
{
    if (ansicht_2d && zoom_faktor >= 0.2)
        zoom_schritt(*this, ZOOM_AUS);
}

void MainWindow07::scale_ansicht(double factor)
{
    if (!ansicht_2d)
        return;
    if ((zoom_faktor < 0.2 && factor < 1.0) || (zoom_faktor > 2.0 && factor > 1.0))
        return;
    zoom_schritt(*this, factor);
}

void MainWindow07::plot_scale()
{
    if (!ansicht_2d)
        return;
    zoom_faktor = ui.rotZSlider->value() / 100.0;
    ansicht_2d->setTransform(QTransform::fromScale(zoom_faktor, -zoom_faktor));
    ui.btnImageZoomInWand->setEnabled(zoom_faktor < 2.0);
    ui.btnImageZoomOutWand->setEnabled(zoom_faktor > 0.2);
}

void MainWindow07::fitToWindowAnsicht()
{
    if (!ansicht_2d)
        return;
    einpassen_offen = 1;
    QShowEvent ev;
    showEvent(&ev);
    const QTransform t = ansicht_2d->transform();
    zoom_faktor = std::max(std::fabs(t.m11()), std::fabs(t.m22()));
    const QSignalBlocker b(ui.rotZSlider);
    ui.rotZSlider->setValue(int(100.0 * zoom_faktor));
}

void MainWindow07::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (karn07_data.system_3d)
        return;
    const QPoint d = event->angleDelta();
    if (d.y() != 0 && std::abs(d.y()) >= std::abs(d.x())) {
        if (d.y() < 0)
            scale_ansicht(ZOOM_EIN);
        else
            scale_ansicht(ZOOM_AUS);
    }
}

void MainWindow07::refresh_plot()
{
    if (ansicht_2d)
        plot_ansicht();
    else if (ansicht_3d)
        ansicht_3d->set_all_masse();
}

void MainWindow07::set_show_allowd_vm_area()
{
    if (ansicht_3d) {
        ansicht_3d->set_show_vm_area(ui.cb_show_allowd_vm_area->isChecked() ? 1 : 0);
        ansicht_3d->update();
        return;
    }
    if (ansicht_2d)
        plot_ansicht();
}

void MainWindow07::change_System_2_Ansicht()
{
    if (ui.action_sys->isChecked())
        change_System_2_3d();
    else
        change_System_2_2d();
}

void MainWindow07::change_System_2_2d()
{
    delete ansicht_3d;
    ansicht_3d = nullptr;
    if (ansicht_2d)
        return;
    ui.wd_zoom_buttons->show();
    ui.rotXSlider->hide();
    ui.rotYSlider->hide();
    ui.lbl_rotXSlider->hide();
    {
        const QSignalBlocker b(ui.rotZSlider);
        ui.rotZSlider->setRange(20, 200);
        ui.rotZSlider->setValue(50);
    }
    erstskalierung_erledigt = false;
    zoom_faktor = 1.0;
    ansicht_2d = new QGraphicsView(ui.centralwidget);
    ansicht_2d->setObjectName(QStringLiteral("ansicht_2d"));
    szene_2d = new QGraphicsScene(this);
    ansicht_2d->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    ansicht_2d->setRenderHints(QPainter::Antialiasing);
    ansicht_2d->setBackgroundBrush(QBrush(color_system, Qt::SolidPattern));
    ui.hl_opengl->insertWidget(0, ansicht_2d, 0, Qt::Alignment());
    ansicht_2d->setScene(szene_2d);
    plot_ansicht();
    connect_2d_view();
}

void MainWindow07::change_System_2_3d()
{
    ui.wd_zoom_buttons->hide();
    delete ansicht_2d;
    ansicht_2d = nullptr;
    delete szene_2d;
    szene_2d = nullptr;
    ansicht_3d = new varnOpenGLWidget(nullptr);
    ansicht_3d->setMaximumWidth(500);
    ui.hl_opengl->insertWidget(0, ansicht_3d, 0, Qt::Alignment());
    ansicht_3d->set_alpha_holz(karn07_data.alpha_holz);
    ansicht_3d->set_alpha_blech(karn07_data.alpha_blech);
    ansicht_3d->set_show_vm_area(ui.cb_show_allowd_vm_area->isChecked() ? 1 : 0);
    // A view that cannot draw (no compatibility profile, a shader that does
    // not build) gives way to the 2D view for the rest of the run.
    connect(ansicht_3d, &varnOpenGLWidget::gl_nicht_verfuegbar, this, [this](const QString&) {
        QTimer::singleShot(0, this, [this] {
            karn07_data.opengl_faehig = 0;
            const QSignalBlocker b(ui.action_sys);
            ui.action_sys->setChecked(false);
            ui.action_sys->setEnabled(false);
            change_System_2_2d();
        });
    });
    ui.rotXSlider->show();
    ui.rotYSlider->show();
    ui.lbl_rotXSlider->show();
    ui.rotZSlider->setRange(20, 200);
    ui.rotZSlider->setValue(50);
    connect_3d_view();
}
