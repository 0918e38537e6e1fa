#include "mainwindow/mainwindow07.h"
#include "import/stabimport.h"

#include "annex/dialog/naselectdialog.h"
#include "annex/nad.h"
#include "connection/vmregeln.h"
#include "core/lastkombi.h"
#include "core/stabhelp.h"
#include "core/startup.h"
#include "mainwindow/exitdialog.h"
#include "mainwindow/optionsdialog.h"
#include "mainwindow/qimsg.h"
#include "mainwindow/spinboxdelegate.h"
#include "materials/alguete.h"
#include "materials/holzwerte.h"
#include "materials/lochblech.h"
#include "materials/matnamen.h"
#include "materials/stahlguete.h"
#include "platform/dostext.h"
#include "platform/helpview.h"
#include "platform/varnwin.h"
#include "resources/resources.h"
#include "verification/geometrie.h"
#include "verification/verifikation.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDesktopWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHeaderView>
#include <QMetaMethod>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProgressBar>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTimer>
#include <QTransform>
#include <QWheelEvent>
#include <climits>
#include <cmath>
#include <cstdlib>

#if __has_include("views/blech_fem.h")
#include "views/blech_fem.h"
#define KARN07_HAS_BLECHFEM 1
#endif
#if __has_include("views/varnopengl.h")
#include "views/varnopengl.h"
#define KARN07_HAS_3D 1
#endif
#if __has_include("fastenerdialogs/verbindungsmitteldialog.h")
#include "fastenerdialogs/verbindungsmitteldialog.h"
#define KARN07_HAS_VM_DIALOG 1
#endif
#if __has_include("fastenerdialogs/lochblech_vm_dialog.h")
#include "fastenerdialogs/lochblech_vm_dialog.h"
#define KARN07_HAS_LOCHBLECH_DIALOG 1
#endif

namespace {

// The bolt diameters of the fastener catalogue, by bolzen_index.
constexpr double BOLZEN_DURCHMESSER[] = {6.0, 8.0, 10.0, 12.0, 16.0, 20.0, 24.0, 30.0};

double bolzen_d(int index)
{
    if (index < 0 || index >= int(sizeof BOLZEN_DURCHMESSER / sizeof BOLZEN_DURCHMESSER[0]))
        return BOLZEN_DURCHMESSER[1];
    return BOLZEN_DURCHMESSER[index];
}

int data_of(const QComboBox* c)
{
    QVariant v = c->currentData();
    return v.isValid() ? v.toInt() : -1;
}

// Selects the item whose data is the code. A code the combo does not list
// is added as an extra item, so that the stored code survives the next
// transfer of the form into the model.
void select_data(QComboBox* c, int code, const QString& text_if_missing)
{
    int i = c->findData(code);
    if (i < 0) {
        c->addItem(text_if_missing, code);
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}

const char* const HELP_KEYS[] = {"reg_system", "reg_sni", "reg_nachweise", "reg_fem"};

// The row stretch of the result layout and the style of the group box.
QString gb_style(const QColor& c, const char* tail)
{
    return QStringLiteral("QGroupBox { background-color: ") + c.name() + QString::fromLatin1(tail);
}

const char* const TAIL_GRAU =
    "; color : grey;  border-width: 1px; border-color: grey; border-style: solid; border-radius: 4px;}";
const char* const TAIL_GRUEN =
    "; color : green;  border-width: 1px; border-color: green; border-style: solid; border-radius: 4px;}";
const char* const TAIL_ROT =
    "; color : red;  border-width: 1px; border-color: red; border-style: solid; border-radius: 4px;}";

QString settings_path()
{
    QString p = QString::fromLocal8Bit(font_dir);
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

bool erstskalierung_erledigt = false;

} // namespace

double Erste_Skalierung(const QRectF& r)
{
    // An empty or degenerate drawing keeps the unit scale instead of
    // dividing by a zero width or height.
    if (!(r.width() > 0.0) || !(r.height() > 0.0))
        return 1.0;
    return std::min(400.0 / r.width(), 500.0 / r.height());
}

bool Kleiner_Bildschirm(int breite)
{
    return breite <= 1028;
}

bool OpenGL_Version_Faehig(const QString& version)
{
    // "OpenGL ES 3.2 Mesa" starts with a letter but cannot run the view's
    // desktop profile; the major version is the number the text starts with.
    if (version.startsWith(QStringLiteral("OpenGL ES")))
        return false;
    int i = 0;
    int major = 0;
    while (i < version.size() && version.at(i).isDigit()) {
        major = major * 10 + version.at(i).digitValue();
        if (major > 1000)
            break;
        ++i;
    }
    return i > 0 && major > 3;
}

MainWindow07::MainWindow07() : QMainWindow(nullptr)
{
    karn07_init_resources();
    KARN07_DATA& m = karn07_data;

    // 1.
    css_label_gruen = QStringLiteral("border: 1px solid DimGrey; background-color: LightGreen; qproperty-alignment: AlignCenter;");
    css_label_rot = QStringLiteral("border: 1px solid DimGrey; background-color: Salmon    ; qproperty-alignment: AlignCenter;");
    color_system = QColor(255, 255, 255);
    color_green = QColor(188, 255, 207, 255);
    color_red = QColor(255, 153, 153, 255);
    color_yellow = QColor(249, 255, 186, 255);

    // 2. to 4.
    ui.setupUi(this);
    // Saving clears the mark of unsaved changes only when the file was
    // written (speichern), not on every trigger as the form's own
    // connection would.
    disconnect(ui.actionDaten_sichern, &QAction::triggered, ui.actionDaten_sichern, &QAction::setEnabled);
    for (QWidget* w : {static_cast<QWidget*>(ui.cb_gurt_zugstab), static_cast<QWidget*>(ui.cb_stiel_zugstab),
                       static_cast<QWidget*>(ui.cb_diag_li_zugstab), static_cast<QWidget*>(ui.cb_diag_re_zugstab)})
        w->setVisible(false);
    for (QWidget* w : {static_cast<QWidget*>(ui.sb_blech_faserwinkel), static_cast<QWidget*>(ui.lb_blech_faserwinkel),
                       static_cast<QWidget*>(ui.lb_lochblech_alfa), static_cast<QWidget*>(ui.sb_lochblech_alfa),
                       static_cast<QWidget*>(ui.lb_limit_fem_loch), static_cast<QWidget*>(ui.sb_limit_fem_loch),
                       static_cast<QWidget*>(ui.lb_fem_smooth), static_cast<QWidget*>(ui.sb_fem_smooth),
                       static_cast<QWidget*>(ui.cb_fem_loch_last), static_cast<QWidget*>(ui.pb_fem_default),
                       static_cast<QWidget*>(ui.sb_fem_min), static_cast<QWidget*>(ui.sb_fem_max)})
        w->hide();
    ui.rotZSlider->setMinimumHeight(500);
    ui.centralwidget->setStyleSheet(QStringLiteral("{background-color: #D0D0D0;}"));

    // 5. to 7.
    setWindowTitle(QStringLiteral("7R-DASO, ") + position_title);
    css_balken_gruen = QStringLiteral(
        "QProgressBar {border: 2px solid grey; border-radius: 3px; text-align: center; background-color: #FFFFFF;} "
        "QProgressBar::chunk {background-color: #006400; width: 10px; margin: 0.5px; }");
    css_balken_rot = QStringLiteral(
        "QProgressBar {border: 2px solid grey; border-radius: 3px; text-align: center; background-color: #FFFFFF;} "
        "QProgressBar::chunk {background-color: #cc0000; width: 10px; margin: 0.5px; }");
    ergebnis_layout = new QGridLayout(ui.gb_ergebnisse);
    ui.gb_ergebnisse->setLayout(ergebnis_layout);
    ui.gb_ergebnisse->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // 8. The plate result view in place of the spacer.
#ifdef KARN07_HAS_BLECHFEM
    blech_fem = new BlechFem(ui.lbl_fem_min, ui.lbl_fem_max, ui.lbl_fem_einheit, ui.lbl_fem_scala);
    blech_fem_widget = blech_fem;
#else
    blech_fem_widget = new QWidget();
    blech_fem_widget->setObjectName(QStringLiteral("blech_fem"));
#endif
    ui.vl_blechfem->removeItem(ui.verticalSpacer_blechfem);
    delete ui.verticalSpacer_blechfem;
    ui.verticalSpacer_blechfem = nullptr;
    ui.vl_blechfem->addWidget(blech_fem_widget, 0, Qt::Alignment());
    ui.vl_blechfem->setStretchFactor(blech_fem_widget, 100);

    // 9. Result rows.
    const int zeilen_hoehe = QFontMetrics(font()).height();
    for (int i = 0; i < ERGEBNIS_ZEILEN; ++i) {
        ergebnis_name[i] = new QLabel();
        ergebnis_balken[i] = new QProgressBar();
        ergebnis_prozent[i] = new QLabel();
        ergebnis_balken[i]->setRange(0, 120);
        ergebnis_balken[i]->setValue(0);
        ergebnis_balken[i]->setTextVisible(false);
        ergebnis_balken[i]->setStyleSheet(css_balken_gruen);
        ergebnis_name[i]->setFont(font());
        ergebnis_prozent[i]->setFont(font());
        ergebnis_balken[i]->setMaximumHeight(zeilen_hoehe);
        ergebnis_name[i]->setText(QStringLiteral(" "));
        ergebnis_prozent[i]->setText(QString::number(0.0, 'f', 0) + QStringLiteral(" %"));
        ergebnis_name[i]->hide();
        ergebnis_balken[i]->hide();
        ergebnis_prozent[i]->hide();
        ergebnis_layout->addWidget(ergebnis_name[i], i, 0);
        ergebnis_layout->addWidget(ergebnis_balken[i], i, 1);
        ergebnis_layout->addWidget(ergebnis_prozent[i], i, 2);
    }

    // 10. and 11.
    for (QComboBox* c : {ui.cob_holzart_gurt, ui.cob_holzart_stiel, ui.cob_holzart_diag_li, ui.cob_holzart_diag_re})
        fill_combo_default(c);
    const char* anschluss[] = {"Blech innen", "Bleche/Laschen außen", "Bleche/Laschen außen bündig",
                               "Bleche/Laschen außen einseitig", "Bleche/Laschen außen einseitig bündig"};
    for (int i = 0; i < 5; ++i)
        ui.cob_anschlusstyp->addItem(QString::fromUtf8(anschluss[i]), i);
    ui.cob_blech_form->addItem(QStringLiteral("als Rechteck"), 0);
    ui.cob_blech_form->addItem(QStringLiteral("als Rechteck optimal"), 2);
    ui.cob_blech_form->addItem(QStringLiteral("als Kontur"), 1);
    ui.cob_blech_form->addItem(QStringLiteral("Lochblech"), 3);
    for (size_t i = 0; i < lochblech_katalog.hersteller_namen.size() && i < lochblech_katalog.hersteller_ids.size(); ++i)
        ui.cob_lochblech_hersteller->addItem(lochblech_katalog.hersteller_namen[i], lochblech_katalog.hersteller_ids[i]);
    for (int art : {12, 16, 6, 11, 10, 18, 4, 19})
        ui.cob_blech_mat->addItem(dos_to_qstring(Material_Name(art, INT_MIN)), art);
    ui.cob_gurt_seitig->addItem(QStringLiteral("Gurt beidseitig"), 0);
    ui.cob_gurt_seitig->addItem(QStringLiteral("Gurt einseitig links"), 1);
    ui.cob_gurt_seitig->addItem(QStringLiteral("Gurt einseitig rechts"), 2);

    // 12. The one read of the project file. A file that exists but cannot
    // be read is kept aside by the first save (speichern).
    if (!m.read_data())
        projekt_unlesbar = QFileInfo::exists(QString::fromLocal8Bit(inp_file)) ? 1 : 0;
    m.system_3d = 0;

    // 13. to 16.
    ec5_params = Get_EC5_Parameters();
    delegate_nd = new SpinBoxDelegate(this, m.tabelle_nachkomma, -9999, 9999, 1);
    delegate_vd = new SpinBoxDelegate(this, m.tabelle_nachkomma, -9999, 9999, 1);
    delegate_md = new SpinBoxDelegate(this, m.tabelle_nachkomma, -9999, 9999, 1);
    delegate_kmod = new SpinBoxDelegate(this, 3, 0.1, 2.0, 1);
    ui.tv_lasten->setItemDelegateForColumn(2, delegate_nd);
    ui.tv_lasten->setItemDelegateForColumn(4, delegate_vd);
    ui.tv_lasten->setItemDelegateForColumn(3, delegate_md);
    ui.tv_lasten->setItemDelegateForColumn(5, delegate_kmod);
    kled_namen = QStringList{QStringLiteral("ständig"), QStringLiteral("lang"), QStringLiteral("mittel"),
                             QStringLiteral("kurz"), QStringLiteral("sehr kurz"), QStringLiteral("kurz/sehr kurz"),
                             QStringLiteral("außergewöhnlich"), QStringLiteral("Erdbeben"), QStringLiteral("frei")};
    lasten_model = new QStandardItemModel(this);
    const char* koepfe[] = {"Lastkombination\nKLED", "Stab", "Nd\n[kN]", "Md\n[kNm]", "Vd\n[kN]", "kmod\n[-]"};
    for (int c = 0; c < 6; ++c)
        lasten_model->setHorizontalHeaderItem(c, new QStandardItem(QString::fromUtf8(koepfe[c])));
    ui.tv_lasten->setModel(lasten_model);
    QHeaderView* kopf = ui.tv_lasten->header();
    kopf->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    kopf->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    for (int c : {2, 3, 4})
        kopf->setSectionResizeMode(c, QHeaderView::Stretch);

    // 17. and 18.
    data2maske();
    main_window = this;

    // 19. Graphics probe.
    {
        QOffscreenSurface* flaeche = new QOffscreenSurface();
        flaeche->create();
        QOpenGLContext* kontext = new QOpenGLContext();
        kontext->create();
        m.opengl_faehig = 0;
        if (kontext->isValid() && kontext->makeCurrent(flaeche)) {
            const GLubyte* v = kontext->functions()->glGetString(GL_VERSION);
            QString version = v ? QString::fromLatin1(reinterpret_cast<const char*>(v)) : QString();
            m.opengl_faehig = OpenGL_Version_Faehig(version) ? 1 : 0;
            kontext->doneCurrent();
        }
#ifndef KARN07_HAS_3D
        // No 3D view in this build.
        m.opengl_faehig = 0;
#endif
        if (!m.opengl_faehig)
            m.system_3d = 0;
        zoom_faktor = 1.0;
        delete kontext;
        delete flaeche;
    }

    // 20. and 21. The 2D view in place of the spacer.
    ui.rotXSlider->setVisible(false);
    ui.rotYSlider->setVisible(false);
    ui.lbl_rotXSlider->setVisible(false);
    ui.rotZSlider->setRange(20, 200);
    ui.rotZSlider->setValue(50);
    ansicht_3d = nullptr;
    ansicht_2d = new QGraphicsView(ui.centralwidget);
    ansicht_2d->setObjectName(QStringLiteral("ansicht_2d"));
    szene_2d = new QGraphicsScene(this);
    ansicht_2d->setScene(szene_2d);
    ansicht_2d->setRenderHints(QPainter::Antialiasing);
    ui.hl_opengl->removeItem(ui.horizontalSpacer_opengl);
    delete ui.horizontalSpacer_opengl;
    ui.horizontalSpacer_opengl = nullptr;
    ansicht_2d->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    ui.hl_opengl->insertWidget(0, ansicht_2d, 0, Qt::Alignment());
    erstskalierung_erledigt = false;
    lbl_snidef_pic = new QLabel();
    lbl_snidef_pic->setObjectName(QStringLiteral("lbl_snidef_pic"));
    ui.hl_opengl->insertWidget(1, lbl_snidef_pic);
    lbl_snidef_pic->hide();
    ui.lbl_snidef_text->hide();
    set_snidef_pic();

    // 22. to 25. The dialogs, top-level windows without parent.
    NA_SelectDialog* na = new NA_SelectDialog();
    na->setWindowFlags(Qt::Window);
    connect(na, &NA_SelectDialog::naChanged, this, &MainWindow07::na_select_click);
    connect(ui.actionNationalerAnhang, &QAction::triggered, na, &QWidget::show);
    parentlose_dialoge.push_back(na);
#ifdef KARN07_HAS_VM_DIALOG
    for (int k : {0, 2, 3, 4}) {
        vm_dialog[k] = new VerbindungsmittelDialog();
        vm_dialog[k]->setWindowFlags(Qt::Window);
        parentlose_dialoge.push_back(vm_dialog[k]);
    }
    vm_dialog[4]->setWindowTitle(QStringLiteral("Verbindungsmittel - Diagonale rechts"));
    vm_dialog[3]->setWindowTitle(QStringLiteral("Verbindungsmittel - Diagonale links"));
    vm_dialog[2]->setWindowTitle(QStringLiteral("Verbindungsmittel - Stiel"));
    vm_dialog[0]->setWindowTitle(QStringLiteral("Verbindungsmittel - Gurt"));
    vm_dialog[1] = new VerbindungsmittelDialog();
    vm_dialog[1]->setWindowFlags(Qt::Window);
    parentlose_dialoge.push_back(vm_dialog[1]);
#endif
#ifdef KARN07_HAS_LOCHBLECH_DIALOG
    const char* lb_titel[] = {"Verbindungsmittel - Gurt links", "Verbindungsmittel - Gurt rechts",
                              "Verbindungsmittel - Stiel", "Verbindungsmittel - Diagonale links",
                              "Verbindungsmittel - Diagonale rechts"};
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        lochblech_vm_dialog[k] = new Lochblech_vm_Dialog();
        lochblech_vm_dialog[k]->setWindowFlags(Qt::Window);
        lochblech_vm_dialog[k]->setWindowTitle(QString::fromLatin1(lb_titel[k]));
        parentlose_dialoge.push_back(lochblech_vm_dialog[k]);
    }
#endif
    optionen_dialog = new OptionsDialog();
    optionen_dialog->setWindowFlags(Qt::Window);
    connect(ui.actionEinstellungen, SIGNAL(triggered()), optionen_dialog, SLOT(show_options()));
    parentlose_dialoge.push_back(optionen_dialog);
    ende_dialog = new ExitDialog();
    ende_dialog->setWindowFlags(Qt::Window);
    parentlose_dialoge.push_back(ende_dialog);

    // 26. and 27.
    loadSettings();
    ui.action_sys->setEnabled(m.opengl_faehig != 0);
    for (int i = 0; i < 4; ++i)
        ui.cob_blech_ergtyp->setItemData(i, i, Qt::UserRole);
    ui.cob_blech_ergtyp->setCurrentIndex(0);
    ui.actionDaten_sichern->setEnabled(false);

    // 28. Change marking of every named input widget that exists now, the
    // dialogs' widgets included.
    {
        const QMetaMethod markieren =
            metaObject()->method(metaObject()->indexOfSlot("check_actionbuttons()"));
        const QStringList ausgenommen{QStringLiteral("cob_blech_lf"), QStringLiteral("cob_blech_sni"),
                                      QStringLiteral("cob_blech_ergtyp"), QStringLiteral("sld_holz"),
                                      QStringLiteral("sld_blech"), QStringLiteral("cb_show_allowd_vm_area")};
        const QStringList praefixe{QStringLiteral("rb"), QStringLiteral("sb"), QStringLiteral("gb"),
                                   QStringLiteral("cb"), QStringLiteral("co"), QStringLiteral("tr"),
                                   QStringLiteral("tv"), QStringLiteral("sl")};
        for (QWidget* w : QApplication::allWidgets()) {
            const QString name = w->objectName();
            if (name.size() < 2 || ausgenommen.contains(name) || !praefixe.contains(name.left(2)))
                continue;
            QMetaProperty p = w->metaObject()->userProperty();
            if (p.isValid() && p.isReadable() && p.hasNotifySignal())
                connect(w, p.notifySignal(), this, markieren);
        }
    }
    // 29. and 30.
    connect(lasten_model, &QStandardItemModel::itemChanged, this, &MainWindow07::check_actionbuttons);
    connect_signals();
    connect_2d_view();

    // 31. The fastener dialogs hold their members without being shown.
#ifdef KARN07_HAS_VM_DIALOG
    for (int k : {0, 2, 3, 4, 1})
        vm_dialog[k]->show_stab(&m.knoten.stab[k], &m.knoten.blech, 1);
#endif
#ifdef KARN07_HAS_LOCHBLECH_DIALOG
    for (int k = 0; k < ANZAHL_STAEBE; ++k)
        lochblech_vm_dialog[k]->show_stab(&m.knoten.stab[k], &m.knoten.blech, 1);
#endif

    // 32. to 35.
    plot_ansicht();
    set_blechform();
    ui.tabWidget->setTabEnabled(3, ui.cb_nw_blech->isChecked());
    m.ergebnisse_gueltig = 0;
    display_nachweise(0);

    // 36. and 37.
    QShortcut* cheat = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A")), this);
    cheat->setContext(Qt::WindowShortcut);
    connect(cheat, &QShortcut::activated, this, &MainWindow07::cheat_codes);
    {
        QRect g = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
        if (Kleiner_Bildschirm(g.right() - g.left())) {
            removeToolBar(ui.toolBar);
            addToolBar(Qt::RightToolBarArea, ui.toolBar);
            ui.toolBar->show();
        } else {
            set_application_default_font();
        }
    }
    // 38. to 40.
    apply_css(QString());
    ui.toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    ui.tab_hoelzer->adjustSize();
    ui.tab_hoelzer->resize(0, 0);
    adjustSize();
    resize(0, 0);

    // The change marking above also fires on the rules of the construction
    // (the dialogs' loading, the plate form rules): the start state has no
    // unsaved change.
    ui.actionDaten_sichern->setEnabled(false);

    // Unattended runs (scripts, tests on an offscreen display) may ask the
    // window to end itself after a time.
    if (const char* ms = NUVGetEnv("KARN07_CLOSE_AFTER_MS")) {
        int wait = std::atoi(ms);
        if (wait >= 0)
            QTimer::singleShot(wait, this, &MainWindow07::unattended_end);
    }
}

MainWindow07::~MainWindow07()
{
    if (main_window == this)
        main_window = nullptr;
    // The parentless dialogs would outlive the application object; they go
    // with the window, which nothing on screen can tell apart.
    for (QWidget* d : parentlose_dialoge)
        delete d;
    parentlose_dialoge.clear();
}

void MainWindow07::unattended_end()
{
    unattended = 1;
    for (int i = 0; i < 20; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        if (QDialog* d = qobject_cast<QDialog*>(modal))
            d->done(0);
        else
            modal->hide();
    }
    close();
    QApplication::quit();
}

void MainWindow07::showEvent(QShowEvent* event)
{
    if (einpassen_offen && ansicht_2d) {
        ansicht_2d->fitInView(szene_2d->itemsBoundingRect(), Qt::KeepAspectRatio);
        einpassen_offen = 0;
    }
    QMainWindow::showEvent(event);
}

// ---------------------------------------------------------------------------
// Wiring.

void MainWindow07::connect_signals()
{
    KARN07_DATA* m = &karn07_data;
    auto cidx = QOverload<int>::of(&QComboBox::currentIndexChanged);
    auto dval = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    connect(lasten_model, &QStandardItemModel::itemChanged, this, &MainWindow07::update_last_summen);
    connect(ui.tv_lasten, &QTreeView::clicked, this, &MainWindow07::last_click);
    connect(ui.pb_fem_default, &QPushButton::clicked, this, &MainWindow07::set_fem_default);
    connect(ui.pb_last_delete_all, &QPushButton::clicked, this, &MainWindow07::deleteLasten_click);
    connect(ui.pb_last_new, &QPushButton::clicked, this, &MainWindow07::newLast_click);
    for (QComboBox* c : {ui.cob_blech_ergtyp, ui.cob_blech_lf, ui.cob_blech_sni})
        connect(c, cidx, this, &MainWindow07::set_blechfem_window_modus);
    connect(ui.cob_anschlusstyp, cidx, this, &MainWindow07::set_anschlusstyp);
    connect(ui.cob_blech_mat, cidx, this, &MainWindow07::fill_cob_blech_sni);
    connect(ui.cob_blech_mat, cidx, this, &MainWindow07::fill_cob_Holzguete);
    for (QComboBox* c : {ui.cob_holzart_gurt, ui.cob_holzart_stiel, ui.cob_holzart_diag_li, ui.cob_holzart_diag_re})
        connect(c, cidx, this, &MainWindow07::fill_cob_Holzguete);
    // Saving: the form into the model, the project file (its success
    // decides whether the save action is cleared), the window settings.
    connect(ui.actionDaten_sichern, &QAction::triggered, this, &MainWindow07::speichern);
    connect(ui.actionCalculation, SIGNAL(triggered()), this, SLOT(display_nachweise()));
    connect(ui.actionSchnittgr_import, &QAction::triggered, this, &MainWindow07::schnittgroessen_import);
    connect(ui.actionDruckvorschau, SIGNAL(triggered()), this, SLOT(display_nachweise()));
    connect(ui.actionDrucken, SIGNAL(triggered()), this, SLOT(display_nachweise()));
    connect(ui.actionPlanexport, SIGNAL(triggered()), this, SLOT(maske2data()));
    connect(ui.action_sys, &QAction::toggled, this, &MainWindow07::change_System_2_Ansicht);
    connect(ui.actionHilfe, &QAction::triggered, this, &MainWindow07::show_helpview);
    connect(ui.actionPlanexport, SIGNAL(triggered()), m, SLOT(Plan_Export ()));
    connect(ui.actionEnde, SIGNAL(triggered()), this, SLOT(saveSettings()));
    connect(ui.actionEnde, SIGNAL(triggered()), this, SLOT(maske2data()));
    connect(ui.actionEnde, SIGNAL(triggered()), ende_dialog, SLOT(show()));
    connect(ui.sb_t_gurt, dval, this, &MainWindow07::set_dicke_bauteile);
    for (VARNSpinBox* s : {ui.sb_alfa_gurt, ui.sb_alfa_diag_li, ui.sb_alfa_stiel, ui.sb_alfa_diag_re})
        connect(s, dval, this, &MainWindow07::update_last_tview);
    for (QGroupBox* g : {ui.gb_diag_li, ui.gb_diag_re, ui.gb_stiel})
        connect(g, &QGroupBox::toggled, this, &MainWindow07::update_last_tview);
    connect(ui.cob_gurt_seitig, cidx, this, &MainWindow07::update_last_tview);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             ui.cb_stiel_biegestab, ui.cb_gurt_biegestab, ui.cb_diag_li_biegestab, ui.cb_diag_re_biegestab,
             ui.rb_nkl1, ui.rb_nkl2, ui.rb_nkl3, ui.cb_gurt_druckstab, ui.cb_stiel_druckstab,
             ui.cb_diag_li_druckstab, ui.cb_diag_re_druckstab})
        connect(b, &QAbstractButton::clicked, this, &MainWindow07::update_last_tview);
    connect(ui.cb_nw_staebe, &QCheckBox::clicked, this, &MainWindow07::check_nw_staebe);
    connect(ui.cb_Zuganschluss, &QCheckBox::clicked, this, &MainWindow07::check_nw_blech);
    connect(ui.cb_nw_blech, &QCheckBox::clicked, this, &MainWindow07::check_density);
    connect(ui.cb_fem_auto, &QCheckBox::clicked, this, &MainWindow07::check_density);
    connect(ui.cb_fem_auto, &QCheckBox::clicked, this, &MainWindow07::set_fem_auto);
    connect(ui.cb_show_allowd_vm_area, &QCheckBox::clicked, this, &MainWindow07::set_show_allowd_vm_area);
    connect(ui.cb_eq_all_mat, &QCheckBox::clicked, this, &MainWindow07::set_eq_all_mat);
    connect(ui.cb_eq_all_vm, &QCheckBox::clicked, this, &MainWindow07::set_eq_all_vm);
    connect(ui.cb_blech_einrueck, &QCheckBox::clicked, this, &MainWindow07::set_einrueck_ausrundung);
    for (QGroupBox* g : {ui.gb_diag_li, ui.gb_diag_re, ui.gb_stiel})
        connect(g, &QGroupBox::toggled, this, &MainWindow07::init_display_nachweise);
    connect(ui.cob_gurt_seitig, cidx, this, &MainWindow07::set_gurt_seitig);
    connect(ui.cob_gurt_seitig, cidx, this, &MainWindow07::init_display_nachweise);
    connect(ui.cb_gurt_zweiteilig, &QCheckBox::clicked, this, &MainWindow07::set_gurt_seitig);
    connect(ui.cob_blech_form, cidx, this, &MainWindow07::set_blechform);
    connect(ui.cob_lochblech_hersteller, cidx, this, QOverload<int>::of(&MainWindow07::set_lochblech_hersteller));
    connect(ui.cob_lochblech_id, cidx, this, QOverload<int>::of(&MainWindow07::set_lochblech_id));
    connect(ui.cob_blech_guete, cidx, this, &MainWindow07::set_sb_blech_t);
    connect(ui.sb_blech_faserwinkel, dval, this, &MainWindow07::refresh_plot);
    for (QCheckBox* c : {ui.cb_nw_staebe, ui.cb_nw_verbindungsmittel, ui.cb_nw_blech})
        connect(c, &QCheckBox::clicked, this, &MainWindow07::init_display_nachweise);
    connect(ui.tabWidget, &QTabWidget::currentChanged, this, &MainWindow07::tabwidgetchanged);
    connect(ui.cob_holzguete_gurt, cidx, this, &MainWindow07::set_eq_all_mat);
#ifdef KARN07_HAS_VM_DIALOG
    for (int k : {0, 2, 3, 4, 1}) {
        connect(vm_dialog[k], &VerbindungsmittelDialog::valueChanged, this, &MainWindow07::set_eq_all_vm);
        connect(vm_dialog[k], &VerbindungsmittelDialog::valueChanged, this, &MainWindow07::refresh_plot);
    }
#endif
#ifdef KARN07_HAS_LOCHBLECH_DIALOG
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        connect(lochblech_vm_dialog[k], &Lochblech_vm_Dialog::valueChanged, this, &MainWindow07::set_eq_all_vm);
        connect(lochblech_vm_dialog[k], &Lochblech_vm_Dialog::valueChanged, this, &MainWindow07::refresh_plot);
    }
#endif
    connect(ui.pb_vmGurtRe, SIGNAL(clicked()), this, SLOT(show_verbindungsmittel()));
    connect(ui.cb_show_allowd_vm_area, &QCheckBox::clicked, this, &MainWindow07::refresh_plot);
    for (QPushButton* b : {ui.pb_vmGurtLi, ui.pb_vmStiel, ui.pb_vmDiagLi, ui.pb_vmDiagRe})
        connect(b, SIGNAL(clicked()), this, SLOT(show_verbindungsmittel()));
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

void MainWindow07::connect_3d_view()
{
#ifdef KARN07_HAS_3D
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
#endif
}

void MainWindow07::cheat_codes()
{
    const bool zeigen = ui.sb_fem_smooth->isHidden();
    for (QWidget* w : {static_cast<QWidget*>(ui.sb_fem_min), static_cast<QWidget*>(ui.sb_fem_max),
                       static_cast<QWidget*>(ui.sb_fem_smooth), static_cast<QWidget*>(ui.lb_fem_smooth),
                       static_cast<QWidget*>(ui.cb_fem_loch_last), static_cast<QWidget*>(ui.pb_fem_default)})
        w->setVisible(zeigen);
    ui.lb_limit_fem_loch->hide();
    ui.sb_limit_fem_loch->hide();
}

void MainWindow07::tabwidgetchanged(int index)
{
    QWidget* panel[] = {ui.rotZSlider, ui.sld_blech, ui.sld_holz, ui.lbl_holz, ui.lbl_blech};
    QWidget* ansicht_3d_w = nullptr;
#ifdef KARN07_HAS_3D
    ansicht_3d_w = ansicht_3d;
#endif
    if (index == 1) {
        for (QWidget* w : panel)
            w->hide();
        ui.cb_show_allowd_vm_area->hide();
        if (ansicht_3d_w) {
            ansicht_3d_w->hide();
            ui.rotXSlider->hide();
            ui.rotYSlider->hide();
        } else if (ansicht_2d) {
            ansicht_2d->hide();
            ui.btnImageFitWand->hide();
            ui.btnImageZoomInWand->hide();
            ui.btnImageZoomOutWand->hide();
        }
        lbl_snidef_pic->show();
        ui.lbl_snidef_text->show();
        return;
    }
    for (QWidget* w : panel)
        w->show();
    lbl_snidef_pic->hide();
    ui.lbl_snidef_text->hide();
    ui.cb_show_allowd_vm_area->show();
    if (ansicht_3d_w) {
        ansicht_3d_w->show();
        ui.rotXSlider->show();
        ui.rotYSlider->show();
    } else if (ansicht_2d) {
        ansicht_2d->show();
        ui.btnImageFitWand->show();
        ui.btnImageZoomInWand->show();
        ui.btnImageZoomOutWand->show();
    }
    if (index == 3) {
        const bool r = !karn07_data.knoten.blech.fem_ergebnisse.empty();
        ui.cob_blech_lf->setEnabled(r);
        ui.cob_blech_ergtyp->setEnabled(r);
        const bool k = r && ui.cob_blech_ergtyp->currentData(Qt::UserRole).toInt() == 1;
        for (QWidget* w : {static_cast<QWidget*>(ui.cob_blech_sni), static_cast<QWidget*>(ui.lbl_fem_min),
                           static_cast<QWidget*>(ui.lbl_fem_max), static_cast<QWidget*>(ui.lbl_fem_einheit),
                           static_cast<QWidget*>(ui.lbl_fem_scala)})
            w->setEnabled(k);
    }
}

void MainWindow07::na_select_click()
{
    ec5_params = Get_EC5_Parameters();
}

// ---------------------------------------------------------------------------
// Transfer between form and model.

int MainWindow07::get_holzart(int k) const
{
    switch (k) {
    case 0:
    case 1: return data_of(ui.cob_holzart_gurt);
    case 2: return data_of(ui.cob_holzart_stiel);
    case 3: return data_of(ui.cob_holzart_diag_li);
    case 4: return data_of(ui.cob_holzart_diag_re);
    default: return 20;
    }
}

int MainWindow07::get_blech_material() const
{
    return data_of(ui.cob_blech_mat);
}

int MainWindow07::get_blech_guete() const
{
    return data_of(ui.cob_blech_guete);
}

int MainWindow07::get_holzguete_index(int k) const
{
    switch (k) {
    case 0:
    case 1: return ui.cob_holzguete_gurt->currentIndex();
    case 2: return ui.cob_holzguete_stiel->currentIndex();
    case 3: return ui.cob_holzguete_diag_li->currentIndex();
    case 4: return ui.cob_holzguete_diag_re->currentIndex();
    default: return -1;
    }
}

QCheckBox* MainWindow07::get_cb_biegestab(int k) const
{
    switch (k) {
    case 0:
    case 1: return ui.cb_gurt_biegestab;
    case 2: return ui.cb_stiel_biegestab;
    case 3: return ui.cb_diag_li_biegestab;
    case 4: return ui.cb_diag_re_biegestab;
    default: return nullptr;
    }
}

QCheckBox* MainWindow07::get_cb_druckstab(int k) const
{
    switch (k) {
    case 2: return ui.cb_stiel_druckstab;
    case 3: return ui.cb_diag_li_druckstab;
    case 4: return ui.cb_diag_re_druckstab;
    default: return nullptr;
    }
}

namespace {
double dicke_stab(const Ui_MainWindow07& ui, int k)
{
    switch (k) {
    case 0:
    case 1: return ui.sb_t_gurt->value();
    case 2: return ui.sb_t_stiel->value();
    case 3: return ui.sb_t_diag_li->value();
    case 4: return ui.sb_t_diag_re->value();
    default: return 0.0;
    }
}
} // namespace

namespace {
// The part by connection type: the inner-plate value for "Blech innen",
// the outer-plate value for the four outer types, -1 otherwise.
int nach_anschluss(int a, int innen, int aussen)
{
    if (a == 0)
        return innen;
    if (a >= 1 && a <= 4)
        return aussen;
    return -1;
}
} // namespace

int MainWindow07::get_material_teil1(int k) const
{
    return nach_anschluss(data_of(ui.cob_anschlusstyp), get_holzart(k), get_blech_material());
}

int MainWindow07::get_material_teil2(int k) const
{
    return nach_anschluss(data_of(ui.cob_anschlusstyp), get_blech_material(), get_holzart(k));
}

int MainWindow07::get_guete_teil1(int k) const
{
    return nach_anschluss(data_of(ui.cob_anschlusstyp), get_holzguete_index(k), get_blech_guete());
}

int MainWindow07::get_guete_teil2(int k) const
{
    return nach_anschluss(data_of(ui.cob_anschlusstyp), get_blech_guete(), get_holzguete_index(k));
}

double MainWindow07::get_dicke_teil1(int k) const
{
    int a = data_of(ui.cob_anschlusstyp);
    double tp = ui.sb_blech_t->value();
    if (a == 0) {
        // The project reader refuses fewer than one inner plate.
        int n = std::max(1, karn07_data.knoten.blech.anzahl_innenbleche);
        return (dicke_stab(ui, k) - n * tp) / (n + 1);
    }
    if (a >= 1 && a <= 4)
        return tp;
    return -1.0;
}

double MainWindow07::get_dicke_teil2(int k) const
{
    int a = data_of(ui.cob_anschlusstyp);
    double tp = ui.sb_blech_t->value();
    double tk = dicke_stab(ui, k);
    switch (a) {
    case 0: return tp;
    case 1:
    case 3: return tk;
    case 2: return tk - 2.0 * tp;
    case 4: return tk - tp;
    default: return -1.0;
    }
}

void MainWindow07::maske2Blech()
{
    KARN07_BLECH& b = karn07_data.knoten.blech;
    if (ui.rb_nkl1->isChecked())
        b.nkl = 1;
    else if (ui.rb_nkl2->isChecked())
        b.nkl = 2;
    else if (ui.rb_nkl3->isChecked())
        b.nkl = 3;
    // A combo without a current item leaves the stored code.
    auto take = [](QComboBox* c, int& feld) {
        if (c->currentIndex() >= 0 && c->currentData().isValid())
            feld = c->currentData().toInt();
    };
    take(ui.cob_anschlusstyp, b.anschlusstyp);
    take(ui.cob_blech_form, b.form);
    take(ui.cob_lochblech_hersteller, b.lochblech_hersteller);
    take(ui.cob_lochblech_id, b.lochblech_typ);
    b.t = ui.sb_blech_t->value();
    b.b = ui.sb_blech_b->value();
    b.h = ui.sb_blech_h->value();
    b.dx = ui.sb_blech_dx->value();
    b.dz = ui.sb_blech_dz->value();
    b.lochblech_drehwinkel = ui.sb_lochblech_alfa->value();
    b.faserwinkel = ui.sb_blech_faserwinkel->value();
    b.einrueck = ui.sb_blech_einrueck->value();
    b.mit_einrueck = ui.cb_blech_einrueck->isChecked();
    take(ui.cob_blech_mat, b.material);
    take(ui.cob_blech_guete, b.guete);
    b.netzdichte = ui.sl_blech_density->value() / 100.0;
    b.fem_auto = ui.cb_fem_auto->isChecked();
}

namespace {
void vm_gemeinsam(KARN07_STAB& s, int methode)
{
    s.vm.methode = methode;
    s.vm.d_bolzen = bolzen_d(s.vm.bolzen_index);
}

// A grade combo without a current item leaves the stored grade.
void take_index(QComboBox* c, int& feld)
{
    if (c->currentIndex() >= 0)
        feld = c->currentIndex();
}
void take_data(QComboBox* c, int& feld)
{
    if (c->currentIndex() >= 0 && c->currentData().isValid())
        feld = c->currentData().toInt();
}
} // namespace

void MainWindow07::maske2Gurt()
{
    KARN07_DATA& m = karn07_data;
    KARN07_STAB& g = m.knoten.stab[GURT_LINKS];
    KARN07_STAB& r = m.knoten.stab[GURT_RECHTS];
    const int seite = data_of(ui.cob_gurt_seitig);
    g.vorhanden = seite != 2;
    g.t = ui.sb_t_gurt->value();
    g.b = ui.sb_b_gurt->value();
    g.l_blech = ui.sb_blech_l_gurt->value();
    g.zweiteilig = ui.cb_gurt_zweiteilig->isChecked();
    g.winkel = ui.sb_alfa_gurt->value();
    take_data(ui.cob_holzart_gurt, g.art);
    take_index(ui.cob_holzguete_gurt, g.guete);
    if (seite >= 0)
        g.seite = seite;
    for (KARN07_STAB* s : {&g, &r}) {
        s->druckstab = ui.cb_gurt_druckstab->isChecked();
        s->zugstab = ui.cb_gurt_zugstab->isChecked();
        s->biegestab = ui.cb_gurt_biegestab->isChecked();
    }
    vm_gemeinsam(g, m.methode);
    g.vm.art_a = get_material_teil1(0);
    g.vm.guete_a = get_guete_teil1(0);
    g.vm.art_b = get_material_teil2(0);
    g.vm.guete_b = get_guete_teil2(0);
    g.vm.t_b = get_dicke_teil2(0);
    g.vm.t_a = get_dicke_teil1(0);
    copy_stab_input(r, g, 0);
    r.winkel = 180.0 - g.winkel;
    r.vorhanden = ui.cb_gurt_zweiteilig->isChecked() ? 1 : (seite == 2 ? 1 : 0);
    g.mit_kh = r.mit_kh = ui.cb_mit_kh->isChecked();
}

namespace {
struct StabWidgets {
    QGroupBox* box;
    QCheckBox *biege, *druck, *zug;
    VARNSpinBox *t, *b, *l, *alfa;
    QComboBox *art, *guete;
    int seite;
};
} // namespace

static void maske2stab(const StabWidgets& w, KARN07_STAB& s, bool mit_kh, int methode)
{
    s.vorhanden = w.box->isChecked();
    s.biegestab = w.biege->isChecked();
    s.druckstab = w.druck->isChecked();
    s.zugstab = w.zug->isChecked();
    s.t = w.t->value();
    s.b = w.b->value();
    s.l_blech = w.l->value();
    s.winkel = w.alfa->value();
    take_data(w.art, s.art);
    take_index(w.guete, s.guete);
    s.mit_kh = mit_kh;
    s.zweiteilig = 0;
    s.seite = w.seite;
    vm_gemeinsam(s, methode);
}

void MainWindow07::maske2Stiel()
{
    maske2stab({ui.gb_stiel, ui.cb_stiel_biegestab, ui.cb_stiel_druckstab, ui.cb_stiel_zugstab, ui.sb_t_stiel,
                ui.sb_b_stiel, ui.sb_blech_l_stiel, ui.sb_alfa_stiel, ui.cob_holzart_stiel, ui.cob_holzguete_stiel, 2},
               karn07_data.knoten.stab[STIEL], ui.cb_mit_kh->isChecked(), karn07_data.methode);
}

void MainWindow07::maske2DiagLi()
{
    maske2stab({ui.gb_diag_li, ui.cb_diag_li_biegestab, ui.cb_diag_li_druckstab, ui.cb_diag_li_zugstab,
                ui.sb_t_diag_li, ui.sb_b_diag_li, ui.sb_blech_l_diag_li, ui.sb_alfa_diag_li, ui.cob_holzart_diag_li,
                ui.cob_holzguete_diag_li, 1},
               karn07_data.knoten.stab[DIAGONALE_LINKS], ui.cb_mit_kh->isChecked(), karn07_data.methode);
}

void MainWindow07::maske2DiagRe()
{
    maske2stab({ui.gb_diag_re, ui.cb_diag_re_biegestab, ui.cb_diag_re_druckstab, ui.cb_diag_re_zugstab,
                ui.sb_t_diag_re, ui.sb_b_diag_re, ui.sb_blech_l_diag_re, ui.sb_alfa_diag_re, ui.cob_holzart_diag_re,
                ui.cob_holzguete_diag_re, 2},
               karn07_data.knoten.stab[DIAGONALE_RECHTS], ui.cb_mit_kh->isChecked(), karn07_data.methode);
}

void MainWindow07::maske2data()
{
    KARN07_DATA& m = karn07_data;
    m.system_3d = ui.action_sys->isChecked();
    if (ui.rb_verf_vereinfacht->isChecked())
        m.methode = 0;
    else if (ui.rb_verf_genau->isChecked())
        m.methode = 1;
    else if (ui.rb_verf_bemessung->isChecked())
        m.methode = 2;
    maske2Blech();
    maske2Gurt();
    maske2DiagLi();
    maske2DiagRe();
    maske2Stiel();
    maske2Last();
    m.nw_staebe = ui.cb_nw_staebe->isChecked();
    m.nw_blech = ui.cb_nw_blech->isChecked();
    m.nw_verbindungsmittel = ui.cb_nw_verbindungsmittel->isChecked();
    m.knoten.blech.limit_fem_loch = ui.sb_limit_fem_loch->value();
    m.knoten.blech.fem_smooth = ui.sb_fem_smooth->value();
    m.knoten.blech.fem_loch_last = ui.cb_fem_loch_last->isChecked();
    m.init_l_blech_rechteck();
    m.zuganschluss = ui.cb_Zuganschluss->isChecked();
    m.zug_na1 = ui.rb_zug_NA1->isChecked();
    m.zug_na4 = ui.rb_zug_NA4->isChecked();
    m.alpha_holz = ui.sld_holz->value();
    m.alpha_blech = ui.sld_blech->value();
    m.show_allowd_vm_area = ui.cb_show_allowd_vm_area->isChecked();
    m.eq_all_mat = ui.cb_eq_all_mat->isChecked();
    m.eq_all_vm = ui.cb_eq_all_vm->isChecked();
}

void MainWindow07::maske2Last_stabdaten(KNOTEN_SCHNITTGROESSEN& last)
{
    const int seite = data_of(ui.cob_gurt_seitig);
    STAB_LASTWERTE* e = last.stab;
    e[STIEL].aktiv = ui.gb_stiel->isChecked();
    e[DIAGONALE_LINKS].aktiv = ui.gb_diag_li->isChecked();
    e[DIAGONALE_RECHTS].aktiv = ui.gb_diag_re->isChecked();
    e[GURT_LINKS].aktiv = seite != 2;
    e[GURT_RECHTS].aktiv = seite != 1;
    const bool zwei = ui.cb_gurt_zweiteilig->isChecked();
    e[GURT_LINKS].zweiteilig = e[GURT_RECHTS].zweiteilig = zwei;
    if (zwei) {
        e[GURT_LINKS].winkel = ui.sb_alfa_gurt->value();
        e[GURT_RECHTS].winkel = 180.0 - ui.sb_alfa_gurt->value();
    } else {
        e[GURT_LINKS].winkel = 0.0;
        e[GURT_RECHTS].winkel = 180.0;
    }
    e[STIEL].winkel = ui.sb_alfa_stiel->value();
    e[DIAGONALE_LINKS].winkel = ui.sb_alfa_diag_li->value();
    e[DIAGONALE_RECHTS].winkel = 180.0 - ui.sb_alfa_diag_re->value();
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        if (!get_cb_biegestab(k)->isChecked())
            e[k].m_d = e[k].v_d = 0.0;
        QCheckBox* druck = k < 2 ? ui.cb_gurt_druckstab : get_cb_druckstab(k);
        if (druck->isChecked() && e[k].n_d > 0.0)
            e[k].n_d = 0.0;
    }
    cal_last_summen(last);
}

void MainWindow07::data2maske()
{
    KARN07_DATA& m = karn07_data;
    KARN07_STAB* s = m.knoten.stab;
    KARN07_BLECH& b = m.knoten.blech;
    ui.action_sys->setChecked(m.system_3d != 0);
    if (m.eq_all_vm) {
        for (int k = 1; k < ANZAHL_STAEBE; ++k)
            copy_vm_input(s[k], s[0]);
        for (int k = 2; k < ANZAHL_STAEBE; ++k) {
            s[k].anordnung_art = s[0].anordnung_art;
            s[k].anordnung_wert = s[0].anordnung_wert;
        }
        if (m.eq_all_mat)
            set_eq_all_mat();
    } else if (m.eq_all_mat) {
        set_eq_all_mat();
    }
    ui.rb_nkl1->setChecked(b.nkl == 1);
    ui.rb_nkl2->setChecked(b.nkl == 2);
    ui.rb_nkl3->setChecked(b.nkl == 3);
    select_data(ui.cob_anschlusstyp, b.anschlusstyp, QString::number(b.anschlusstyp));
    select_data(ui.cob_blech_form, b.form, QString::number(b.form));
    ui.sb_blech_t->setValue(b.t);
    ui.sb_blech_b->setValue(b.b);
    ui.sb_blech_h->setValue(b.h);
    ui.sb_blech_dx->setValue(b.dx);
    ui.sb_blech_dz->setValue(b.dz);
    ui.sb_lochblech_alfa->setValue(b.lochblech_drehwinkel);
    ui.sb_blech_faserwinkel->setValue(b.faserwinkel);
    ui.sb_blech_einrueck->setValue(b.einrueck);
    ui.cb_blech_einrueck->setChecked(b.mit_einrueck != 0);
    select_data(ui.cob_blech_mat, b.material, dos_to_qstring(Material_Name(b.material, INT_MIN)));
    ui.sl_blech_density->setValue(int(std::lround(100.0 * b.netzdichte)));
    ui.cb_fem_auto->setChecked(b.fem_auto != 0);
    select_data(ui.cob_holzart_gurt, s[0].art, dos_to_qstring(Material_Name(s[0].art, INT_MIN)));
    select_data(ui.cob_holzart_stiel, s[2].art, dos_to_qstring(Material_Name(s[2].art, INT_MIN)));
    select_data(ui.cob_holzart_diag_li, s[3].art, dos_to_qstring(Material_Name(s[3].art, INT_MIN)));
    select_data(ui.cob_holzart_diag_re, s[4].art, dos_to_qstring(Material_Name(s[4].art, INT_MIN)));
    fill_cob_Holzguete();
    select_data(ui.cob_blech_guete, b.guete, QString::number(b.guete));
    auto guete = [](QComboBox* c, int index) {
        if (index >= 0 && index < c->count())
            c->setCurrentIndex(index);
        else {
            // A grade beyond the list stays as the stored index.
            while (c->count() <= index && index < 1000)
                c->addItem(QString::number(c->count()), c->count());
            c->setCurrentIndex(index >= 0 && index < c->count() ? index : 0);
        }
    };
    guete(ui.cob_holzguete_gurt, s[0].guete);
    guete(ui.cob_holzguete_stiel, s[2].guete);
    guete(ui.cob_holzguete_diag_li, s[3].guete);
    guete(ui.cob_holzguete_diag_re, s[4].guete);

    ui.sb_t_gurt->setValue(s[0].t);
    ui.sb_b_gurt->setValue(s[0].b);
    ui.sb_blech_l_gurt->setValue(s[0].l_blech);
    ui.sb_alfa_gurt->setValue(s[0].winkel);
    ui.cb_gurt_zweiteilig->setChecked(s[0].zweiteilig != 0);
    select_data(ui.cob_gurt_seitig, s[0].seite, QString::number(s[0].seite));
    ui.cb_gurt_druckstab->setChecked(s[0].druckstab != 0);
    ui.cb_gurt_biegestab->setChecked(s[0].biegestab != 0);
    ui.cb_gurt_zugstab->setChecked(s[0].zugstab != 0);
    struct Stab {
        int k;
        QGroupBox* box;
        QCheckBox *biege, *druck, *zug;
        VARNSpinBox *t, *b, *l, *alfa;
    } staebe[] = {
        {2, ui.gb_stiel, ui.cb_stiel_biegestab, ui.cb_stiel_druckstab, ui.cb_stiel_zugstab, ui.sb_t_stiel,
         ui.sb_b_stiel, ui.sb_blech_l_stiel, ui.sb_alfa_stiel},
        {3, ui.gb_diag_li, ui.cb_diag_li_biegestab, ui.cb_diag_li_druckstab, ui.cb_diag_li_zugstab, ui.sb_t_diag_li,
         ui.sb_b_diag_li, ui.sb_blech_l_diag_li, ui.sb_alfa_diag_li},
        {4, ui.gb_diag_re, ui.cb_diag_re_biegestab, ui.cb_diag_re_druckstab, ui.cb_diag_re_zugstab, ui.sb_t_diag_re,
         ui.sb_b_diag_re, ui.sb_blech_l_diag_re, ui.sb_alfa_diag_re},
    };
    for (const Stab& x : staebe) {
        const KARN07_STAB& st = s[x.k];
        x.box->setChecked(st.vorhanden != 0);
        x.biege->setChecked(st.biegestab != 0);
        x.druck->setChecked(st.druckstab != 0);
        x.zug->setChecked(st.zugstab != 0);
        x.t->setValue(st.t);
        x.b->setValue(st.b);
        x.l->setValue(st.l_blech);
        x.alfa->setValue(st.winkel);
    }
    ui.rb_verf_vereinfacht->setChecked(m.methode == 0);
    ui.rb_verf_genau->setChecked(m.methode == 1);
    ui.rb_verf_bemessung->setChecked(m.methode == 2);
    ui.cb_nw_staebe->setChecked(m.nw_staebe != 0);
    ui.cb_Zuganschluss->setChecked(m.zuganschluss != 0);
    ui.rb_zug_NA1->setChecked(m.zug_na1 != 0);
    ui.rb_zug_NA4->setChecked(m.zug_na4 != 0);
    ui.cb_nw_blech->setChecked(m.nw_blech != 0);
    ui.cb_nw_verbindungsmittel->setChecked(m.nw_verbindungsmittel != 0);
    ui.sb_limit_fem_loch->setValue(b.limit_fem_loch);
    ui.sb_fem_smooth->setValue(b.fem_smooth);
    ui.cb_fem_loch_last->setChecked(b.fem_loch_last != 0);
    m.init_l_blech_rechteck();
    const std::vector<KNOTEN_SCHNITTGROESSEN> lasten = m.lasten;
    for (const KNOTEN_SCHNITTGROESSEN& l : lasten)
        newLast(l);
    ui.sld_holz->setValue(m.alpha_holz);
    ui.sld_blech->setValue(m.alpha_blech);
    ui.cb_eq_all_mat->setChecked(m.eq_all_mat != 0);
    ui.cb_eq_all_vm->setChecked(m.eq_all_vm != 0);
    ui.cb_show_allowd_vm_area->setChecked(m.show_allowd_vm_area != 0);
    const int seite = data_of(ui.cob_gurt_seitig);
    ui.cb_gurt_zweiteilig->setEnabled(seite == 0);
    if (seite != 0)
        ui.cb_gurt_zweiteilig->setChecked(false);
    ui.cb_mit_kh->setChecked(s[0].mit_kh != 0);
    QApplication::processEvents();
    ui.cb_mit_kh->setEnabled(ui.cb_nw_staebe->isChecked());
    check_density();
    set_anschlusstyp();
    check_calculation();
    set_blechfem_window_modus();
    set_gurt_seitig();
    ui.sb_blech_einrueck->setEnabled(ui.cb_blech_einrueck->isChecked());
    set_blechform();
    set_sb_blech_t();
    fill_cob_blech_sni();
    for (QRadioButton* r : {ui.rb_verf_vereinfacht, ui.rb_verf_genau, ui.rb_verf_bemessung})
        r->setEnabled(ui.cb_nw_verbindungsmittel->isChecked());
    set_lochblech_hersteller(b.lochblech_hersteller);
    {
        int i = ui.cob_lochblech_hersteller->findData(b.lochblech_hersteller);
        if (i >= 0) {
            const QSignalBlocker block(ui.cob_lochblech_hersteller);
            ui.cob_lochblech_hersteller->setCurrentIndex(i);
        }
    }
    set_lochblech_id(-999);
}

// ---------------------------------------------------------------------------
// Material and grade lists.

void MainWindow07::fill_combo_default(QComboBox* combo)
{
    for (int art = 0; art < 4; ++art)
        combo->addItem(dos_to_qstring(Material_Name(art, INT_MIN)), art);
}

QStringList MainWindow07::fill_holzguete_liste(int art)
{
    auto L = [](std::initializer_list<const char*> l) {
        QStringList r;
        for (const char* s : l)
            r << QString::fromUtf8(s);
        return r;
    };
    switch (art) {
    case 0: return L({"C14", "C16 (S7)", "C18", "C20", "C22", "C24 (S10)", "C27", "C30 (S13)", "C35", "C40", "C45", "C50"});
    case 1: return L({"D18", "D24", "D30", "D35", "D40", "D50", "D60", "D70"});
    case 2: return L({"GL20h", "GL22h", "GL24h", "GL26h", "GL28h", "GL30h", "GL32h", "GL20c", "GL22c", "GL24c",
                      "GL26c", "GL28c", "GL30c", "GL32c"});
    case 3: return L({"GL24h (BS11)", "GL24c (BS11)", "GL28h (BS14)", "GL28c (BS14)", "GL32h (BS16)",
                      "GL32c (BS16)", "GL36h (BS18)", "GL36c (BS18)"});
    case 4: return L({"OSB 2", "OSB 3", "OSB 4"});
    case 5: return L({"GKB", "GKF", "GKBi"});
    case 6: return L({"F20/10", "F20/15", "F25/10", "F40/30", "F50/25", "F60/10"});
    case 7: return L({"Typ P4", "Typ P5", "Typ P6", "Typ P7"});
    case 8: return L({"Hart", "Mittelhart"});
    case 9: return L({"10 mm", "12,5 mm", "15 mm", "18 mm", "25 mm"});
    case 10: return L({"21-75 mm"});
    case 11: return L({"21-24 mm", "27-69 mm"});
    case 15: return L({""});
    case 17: return L({"flachkant", "hochkant"});
    case 18: return L({"S 40 mm", "S 60 mm", "Q 40 mm"});
    case 19: return L({"LVL X 21-24mm", "LVL X 27-75mm"});
    default: return L({"---"});
    }
}

void MainWindow07::fill_cob_holzguete_stab(QComboBox* combo, int art)
{
    combo->blockSignals(true);
    combo->clear();
    if (art == 12) {
        combo->addItem(dos_to_qstring(Steel_Grade_Name(5)), 5);
        combo->addItem(dos_to_qstring(Steel_Grade_Name(7)), 7);
    } else if (art == 16) {
        for (int g = 0; g <= 50; ++g)
            combo->addItem(dos_to_qstring(Alu_Grade_Name(g)), g);
    } else if (art == 19) {
        const QStringList l = fill_holzguete_liste(art);
        for (int i = 0; i < l.size(); ++i)
            combo->addItem(l[i], i + 1);
    } else {
        const QStringList l = fill_holzguete_liste(art);
        for (int i = 0; i < l.size(); ++i)
            combo->addItem(l[i], i);
        if (art == 0)
            combo->setCurrentIndex(5);
    }
    combo->blockSignals(false);
}

void MainWindow07::fill_cob_Holzguete()
{
    QObject* s = sender();
    if (!s) {
        fill_cob_holzguete_stab(ui.cob_holzguete_gurt, data_of(ui.cob_holzart_gurt));
        fill_cob_holzguete_stab(ui.cob_holzguete_stiel, data_of(ui.cob_holzart_stiel));
        fill_cob_holzguete_stab(ui.cob_holzguete_diag_li, data_of(ui.cob_holzart_diag_li));
        fill_cob_holzguete_stab(ui.cob_holzguete_diag_re, data_of(ui.cob_holzart_diag_re));
        fill_cob_holzguete_stab(ui.cob_blech_guete, data_of(ui.cob_blech_mat));
        return;
    }
    if (s == ui.cob_holzart_gurt) {
        fill_cob_holzguete_stab(ui.cob_holzguete_gurt, data_of(ui.cob_holzart_gurt));
        if (ui.cb_eq_all_mat->isChecked())
            for (QComboBox* c : {ui.cob_holzart_stiel, ui.cob_holzart_diag_li, ui.cob_holzart_diag_re})
                c->setCurrentIndex(ui.cob_holzart_gurt->currentIndex());
    } else if (s == ui.cob_holzart_stiel) {
        fill_cob_holzguete_stab(ui.cob_holzguete_stiel, data_of(ui.cob_holzart_stiel));
    } else if (s == ui.cob_holzart_diag_li) {
        fill_cob_holzguete_stab(ui.cob_holzguete_diag_li, data_of(ui.cob_holzart_diag_li));
    } else if (s == ui.cob_holzart_diag_re) {
        fill_cob_holzguete_stab(ui.cob_holzguete_diag_re, data_of(ui.cob_holzart_diag_re));
    } else if (s == ui.cob_blech_mat) {
        fill_cob_holzguete_stab(ui.cob_blech_guete, data_of(ui.cob_blech_mat));
        set_sb_blech_t();
    }
}

void MainWindow07::enable_blech_material_items()
{
    const int a = data_of(ui.cob_anschlusstyp);
    QStandardItemModel* mod = qobject_cast<QStandardItemModel*>(ui.cob_blech_mat->model());
    if (!mod)
        return;
    for (int i = 0; i < mod->rowCount(); ++i)
        mod->item(i)->setEnabled((a >= 1 && a <= 4) || i < 3);
}

// ---------------------------------------------------------------------------
// Input rules for members and connection.

void MainWindow07::set_anschlusstyp()
{
    const int a = data_of(ui.cob_anschlusstyp);
    QStandardItemModel* mod = qobject_cast<QStandardItemModel*>(ui.cob_blech_form->model());
    QStandardItem* lochblech = mod ? mod->item(ui.cob_blech_form->findData(3)) : nullptr;
    if (a == 0) {
        ui.sb_t_stiel->setEnabled(ui.gb_stiel->isChecked());
        ui.sb_t_diag_li->setEnabled(ui.gb_diag_li->isChecked());
        ui.sb_t_diag_re->setEnabled(ui.gb_diag_re->isChecked());
        if (lochblech)
            lochblech->setEnabled(false);
    } else if (a >= 1 && a <= 4) {
        for (VARNSpinBox* t : {ui.sb_t_stiel, ui.sb_t_diag_li, ui.sb_t_diag_re}) {
            t->setValue(ui.sb_t_gurt->value());
            t->setEnabled(false);
        }
        if (lochblech)
            lochblech->setEnabled(true);
    }
    ui.cob_blech_form->show();
}

void MainWindow07::set_dicke_bauteile()
{
    const int a = data_of(ui.cob_anschlusstyp);
    if (a >= 1 && a <= 4)
        for (VARNSpinBox* t : {ui.sb_t_stiel, ui.sb_t_diag_li, ui.sb_t_diag_re})
            t->setValue(ui.sb_t_gurt->value());
}

void MainWindow07::set_gurt_seitig()
{
    const QSignalBlocker b1(ui.cb_gurt_zweiteilig);
    const QSignalBlocker b2(ui.sb_alfa_gurt);
    const QSignalBlocker b3(ui.cb_gurt_druckstab);
    const int seite = data_of(ui.cob_gurt_seitig);
    ui.cb_gurt_zweiteilig->setEnabled(seite == 0);
    if (seite == 1 || seite == 2) {
        ui.cb_gurt_zweiteilig->setChecked(false);
        ui.sb_alfa_gurt->setValue(0.0);
    }
    const bool zwei = ui.cb_gurt_zweiteilig->isChecked();
    ui.sb_alfa_gurt->setEnabled(seite == 0 && zwei);
    ui.cb_gurt_druckstab->setEnabled(zwei);
    if (!zwei)
        ui.cb_gurt_druckstab->setChecked(false);
    // The form's own connection follows the blocked check box.
    ui.cob_gurt_seitig->setDisabled(zwei);
    if (zwei && ui.cb_gurt_zweiteilig->isEnabled()) {
        ui.pb_vmGurtRe->show();
        ui.pb_vmGurtRe->setEnabled(true);
        ui.pb_vmGurtLi->setText(QStringLiteral("Links"));
    } else {
        ui.pb_vmGurtRe->hide();
        ui.pb_vmGurtRe->setEnabled(false);
        ui.pb_vmGurtLi->setText(QStringLiteral("Verbindungsmittel"));
    }
}

void MainWindow07::set_eq_all_mat()
{
    const bool gleich = ui.cb_eq_all_mat->isChecked();
    struct G {
        QGroupBox* box;
        QComboBox *art, *guete;
    } g[] = {{ui.gb_stiel, ui.cob_holzart_stiel, ui.cob_holzguete_stiel},
             {ui.gb_diag_li, ui.cob_holzart_diag_li, ui.cob_holzguete_diag_li},
             {ui.gb_diag_re, ui.cob_holzart_diag_re, ui.cob_holzguete_diag_re}};
    for (const G& x : g) {
        const bool an = x.box->isChecked() && !gleich;
        x.art->setEnabled(an);
        x.guete->setEnabled(an);
    }
    if (gleich)
        for (const G& x : g) {
            x.art->setCurrentIndex(ui.cob_holzart_gurt->currentIndex());
            x.guete->setCurrentIndex(ui.cob_holzguete_gurt->currentIndex());
        }
}

void MainWindow07::set_eq_all_vm()
{
    if (!ui.cb_eq_all_vm->isChecked())
        return;
    KARN07_STAB* s = karn07_data.knoten.stab;
    for (int k = 1; k < ANZAHL_STAEBE; ++k)
        copy_vm_input(s[k], s[0]);
    for (int k = 2; k < ANZAHL_STAEBE; ++k) {
        s[k].anordnung_art = s[0].anordnung_art;
        s[k].anordnung_wert = s[0].anordnung_wert;
    }
    if (ansicht_2d)
        plot_ansicht();
#ifdef KARN07_HAS_3D
    else if (ansicht_3d)
        ansicht_3d->set_all_masse();
#endif
}

void MainWindow07::check_nw_staebe()
{
    ui.cb_mit_kh->setEnabled(ui.cb_nw_staebe->isChecked());
}

void MainWindow07::set_vm_nachweisverfahren()
{
    for (QRadioButton* r : {ui.rb_verf_vereinfacht, ui.rb_verf_genau, ui.rb_verf_bemessung})
        r->setEnabled(ui.cb_nw_verbindungsmittel->isChecked());
}

void MainWindow07::check_winkel()
{
    ui.sb_alfa_diag_li->setMaximum(ui.sb_alfa_stiel->value() - 5.0);
    ui.sb_alfa_diag_re->setMaximum(180.0 - ui.sb_alfa_stiel->value() - 5.0);
}

void MainWindow07::shrink()
{
    resize(0, 0);
}

void MainWindow07::show_verbindungsmittel()
{
    QObject* s = sender();
    if (!s)
        return;
    maske2data();
    KARN07_DATA& m = karn07_data;
    const int seite = data_of(ui.cob_gurt_seitig);
    int k = -1;
    if (s == ui.pb_vmGurtLi)
        k = (seite == 2 && !ui.cb_gurt_zweiteilig->isChecked()) ? 1 : 0;
    else if (s == ui.pb_vmGurtRe)
        k = 1;
    else if (s == ui.pb_vmStiel)
        k = 2;
    else if (s == ui.pb_vmDiagLi)
        k = 3;
    else if (s == ui.pb_vmDiagRe)
        k = 4;
    if (k < 0)
        return;
#ifdef KARN07_HAS_VM_DIALOG
    for (int i = 0; i < ANZAHL_STAEBE; ++i) {
        vm_dialog[i]->set_a3_enabled(true);
        vm_dialog[i]->set_vm_enabled(!ui.cb_eq_all_vm->isChecked());
    }
#endif
    if (m.knoten.blech.form == 3) {
#ifdef KARN07_HAS_LOCHBLECH_DIALOG
        lochblech_vm_dialog[0]->set_vm_enabled(true);
        lochblech_vm_dialog[k]->show_stab(&m.knoten.stab[k], &m.knoten.blech, 0);
#endif
        return;
    }
    double* abstand = &m.knoten.stab[k].vm_bereich_abstand;
    const double e = m.knoten.blech.einrueck;
    switch (k) {
    case 0: polygon_vm_gurt_links(m.knoten, abstand, e); break;
    case 1: polygon_vm_gurt_rechts(m.knoten, abstand, e); break;
    case 2: polygon_vm_stiel(m.knoten, abstand, e); break;
    case 3: polygon_vm_diagonale_links(m.knoten, abstand, e); break;
    case 4: polygon_vm_diagonale_rechts(m.knoten, abstand, e); break;
    }
#ifdef KARN07_HAS_VM_DIALOG
    vm_dialog[0]->set_vm_enabled(true);
    vm_dialog[k]->show_stab(&m.knoten.stab[k], &m.knoten.blech, 0);
#endif
}

// ---------------------------------------------------------------------------
// Input rules for the plate.

void MainWindow07::set_blechform()
{
    const int f = data_of(ui.cob_blech_form);
    ui.cob_lochblech_hersteller->setVisible(f == 3);
    ui.cob_lochblech_id->setVisible(f == 3);
    ui.lb_lochblech_alfa->setVisible(f == 0 || f == 3);
    ui.sb_lochblech_alfa->setVisible(f == 0 || f == 3);
    for (QWidget* w : {static_cast<QWidget*>(ui.cb_blech_einrueck), static_cast<QWidget*>(ui.sb_blech_einrueck),
                       static_cast<QWidget*>(ui.cob_blech_mat), static_cast<QWidget*>(ui.cob_blech_guete)})
        w->setVisible(f != 3);
    if (QStandardItemModel* mod = qobject_cast<QStandardItemModel*>(ui.cob_anschlusstyp->model())) {
        int i = ui.cob_anschlusstyp->findData(0);
        if (i >= 0)
            mod->item(i)->setEnabled(f != 3);
        ui.cob_anschlusstyp->show();
    }
    ui.cb_eq_all_vm->setEnabled(f != 3);
    ui.sb_blech_t->setEnabled(f != 3);
    const bool masse = f == 0 || f == 2 || f == 3;
    for (QWidget* w : {static_cast<QWidget*>(ui.sb_blech_b), static_cast<QWidget*>(ui.sb_blech_h),
                       static_cast<QWidget*>(ui.sb_blech_dx), static_cast<QWidget*>(ui.sb_blech_dz),
                       static_cast<QWidget*>(ui.lb_blech_b), static_cast<QWidget*>(ui.lb_blech_h),
                       static_cast<QWidget*>(ui.lb_blech_dx), static_cast<QWidget*>(ui.lb_blech_dz)})
        w->setEnabled(masse);
    ui.cb_blech_einrueck->setEnabled(f == 1);
    ui.sb_blech_einrueck->setEnabled(f == 1);
    ui.sb_blech_l_gurt->setEnabled(f == 1);
    ui.sb_blech_l_stiel->setEnabled(f == 1 && ui.gb_stiel->isChecked());
    ui.sb_blech_l_diag_li->setEnabled(f == 1 && ui.gb_diag_li->isChecked());
    ui.sb_blech_l_diag_re->setEnabled(f == 1 && ui.gb_diag_re->isChecked());
    if (f == 3) {
        ui.cb_eq_all_vm->setChecked(false);
        int i = ui.cob_blech_mat->findData(12);
        if (i >= 0)
            ui.cob_blech_mat->setCurrentIndex(i);
        set_lochblech_hersteller(karn07_data.knoten.blech.lochblech_hersteller);
        if (data_of(ui.cob_anschlusstyp) == 0)
            ui.cob_anschlusstyp->setCurrentIndex(ui.cob_anschlusstyp->findData(1));
    }
    if (f == 1)
        ui.sb_lochblech_alfa->setValue(0.0);
    if (f != 3) {
        ui.sb_blech_b->setMaximum(9999);
        ui.sb_blech_h->setMaximum(9999);
    }
}

void MainWindow07::set_sb_blech_t()
{
    VARNSpinBox* t = ui.sb_blech_t;
    t->setRange(0.5, 999.0);
    t->setEnabled(true);
    const int mat = data_of(ui.cob_blech_mat);
    const int g = data_of(ui.cob_blech_guete);
    const int gi = ui.cob_blech_guete->currentIndex();
    int faser = 1; // 1 shown, 0 hidden, -1 unchanged
    switch (mat) {
    case 9:
        t->setValue(Fermacell_Dicke(g));
        faser = -1;
        break;
    case 18:
        t->setValue(LVL_Platte_Dicke(g));
        t->setEnabled(false);
        break;
    case 6: break;
    case 4: t->setRange(6.0, g == 2 ? 50.0 : 25.0); break;
    case 10: t->setRange(21.0, 75.0); break;
    case 11:
        if (gi == 0)
            t->setRange(21.0, 24.0);
        else if (gi == 1)
            t->setRange(27.0, 69.0);
        break;
    case 19:
        if (gi == 0)
            t->setRange(21.0, 24.0);
        else if (gi == 1)
            t->setRange(27.0, 75.0);
        break;
    default: faser = 0; break;
    }
    if (faser >= 0) {
        ui.sb_blech_faserwinkel->setVisible(faser == 1);
        ui.lb_blech_faserwinkel->setVisible(faser == 1);
    }
}

void MainWindow07::set_lochblech_drehung() {}

void MainWindow07::set_lochblech_hersteller(int hersteller)
{
    if (data_of(ui.cob_blech_form) != 3)
        return;
    const QSignalBlocker block(ui.cob_lochblech_id);
    ui.cob_lochblech_id->clear();
    for (const LOCHBLECH_TYP& t : lochblech_katalog.typen)
        if (t.hersteller == hersteller)
            ui.cob_lochblech_id->addItem(t.name, t.id);
    int i = ui.cob_lochblech_id->findData(karn07_data.knoten.blech.lochblech_typ);
    ui.cob_lochblech_id->setCurrentIndex(i >= 0 ? i : 0);
}

void MainWindow07::set_lochblech_hersteller()
{
    set_lochblech_hersteller(0);
}

void MainWindow07::set_lochblech_id(int init)
{
    if (data_of(ui.cob_blech_form) != 3)
        return;
    const int i = lochblech_katalog.find_typ(data_of(ui.cob_lochblech_id));
    if (i < 0)
        return;
    const LOCHBLECH_TYP& t = lochblech_katalog.typen[size_t(i)];
    const QSignalBlocker b1(ui.sb_blech_b);
    const QSignalBlocker b2(ui.sb_blech_h);
    const QSignalBlocker b3(ui.sb_blech_t);
    if (init >= 0) {
        ui.sb_blech_b->setValue(t.laenge);
        ui.sb_blech_h->setValue(t.breite);
        ui.sb_blech_t->setValue(t.dicke);
    }
}

void MainWindow07::set_lochblech_id()
{
    set_lochblech_id(0);
}

void MainWindow07::set_fem_default()
{
    KARN07_DATA& m = karn07_data;
    m.knoten.blech.limit_fem_loch = 8.0;
    double v = 0.0;
    bool lochblech_klein = false;
    if (data_of(ui.cob_blech_form) == 3) {
        const int i = lochblech_katalog.find_typ(data_of(ui.cob_lochblech_id));
        // A type the catalogue lacks has no hole diameter: the smallest
        // modelled hole stands for it.
        v = i >= 0 ? lochblech_katalog.typen[size_t(i)].d : 8.0;
        lochblech_klein = v <= 8.0;
    } else {
        double kleinste_ab_8 = -1.0, groesste = 0.0;
        for (const KARN07_STAB& s : m.knoten.stab) {
            if (!s.vorhanden)
                continue;
            const double d = vm_is_duebel_bb(s.vm.typ) ? s.vm.d_bolzen : s.vm.d;
            if (d >= 8.0 && (kleinste_ab_8 < 0.0 || d < kleinste_ab_8))
                kleinste_ab_8 = d;
            groesste = std::max(groesste, d);
        }
        v = kleinste_ab_8 > 0.0 ? kleinste_ab_8 : groesste;
    }
    ui.sb_limit_fem_loch->setValue(8.0);
    ui.cb_fem_loch_last->setChecked(false);
    ui.sb_fem_smooth->setValue((lochblech_klein ? 0.5 : 0.4) * v);
}

void MainWindow07::check_density()
{
    const bool an = ui.cb_nw_blech->isChecked() && !ui.cb_fem_auto->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(ui.lbl_dens_1), static_cast<QWidget*>(ui.lbl_dens_2),
                       static_cast<QWidget*>(ui.lbl_dens_3), static_cast<QWidget*>(ui.sl_blech_density)})
        w->setEnabled(an);
    ui.cb_fem_auto->setEnabled(ui.cb_nw_blech->isChecked());
}

void MainWindow07::set_fem_auto()
{
    if (ui.cb_fem_auto->isChecked())
        ui.sl_blech_density->setValue(130);
}

void MainWindow07::set_einrueck_ausrundung()
{
    ui.sb_blech_einrueck->setEnabled(ui.cb_blech_einrueck->isChecked());
}

// ---------------------------------------------------------------------------
// Load table.

namespace {
constexpr int ROLLE_STAB = Qt::UserRole + 1;
const char* const STAB_TEXTE[] = {"Gurt links", "Gurt rechts", "Stiel", "Diag. links", "Diag. rechts"};

QString zahl3(double v)
{
    return QString::number(v, 'f', 3);
}

QStandardItem* summen_zelle(double v)
{
    QStandardItem* i = new QStandardItem(zahl3(v));
    i->setEditable(false);
    i->setForeground(std::fabs(v) < 0.0001 ? QColor(Qt::darkGreen) : QColor(Qt::darkRed));
    return i;
}

int nkl_of(const Ui_MainWindow07& ui)
{
    return ui.rb_nkl3->isChecked() ? 3 : ui.rb_nkl2->isChecked() ? 2 : 1;
}
} // namespace

void MainWindow07::newLast(KNOTEN_SCHNITTGROESSEN last)
{
    maske2Last_stabdaten(last);
    ui.cob_blech_lf->addItem(last.name);
    if (QStandardItemModel* lf = qobject_cast<QStandardItemModel*>(ui.cob_blech_lf->model()))
        lf->item(lf->rowCount() - 1)->setEnabled(false);
    ui.cob_blech_lf->show();

    QStandardItem* kombi = new QStandardItem(last.name);
    kombi->setBackground(QColor(234, 239, 136));
    kombi->setEditable(true);
    const int kled = std::clamp(last.klasse, 0, int(kled_namen.size()) - 1);
    QStandardItem* klasse = new QStandardItem(kled_namen[kled]);
    klasse->setEditable(false);
    QStandardItem* loeschen = new QStandardItem(QIcon(QStringLiteral(":/button/images/trash.png")), QStringLiteral("löschen"));
    loeschen->setBackground(QColor(Qt::lightGray));
    loeschen->setForeground(QColor(Qt::darkRed));
    loeschen->setEditable(false);

    QList<QStandardItem*> spalten[5];
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        const STAB_LASTWERTE& e = last.stab[k];
        QStandardItem* name = new QStandardItem(QString::fromLatin1(STAB_TEXTE[k]));
        name->setData(k, ROLLE_STAB);
        name->setEditable(false);
        QStandardItem* nd = new QStandardItem(zahl3(e.n_d));
        QStandardItem* md = new QStandardItem(zahl3(e.m_d));
        QStandardItem* vd = new QStandardItem(zahl3(e.v_d));
        QStandardItem* km = new QStandardItem(zahl3(e.kmod));
        km->setEnabled(false);
        md->setEnabled(get_cb_biegestab(k)->isChecked());
        if (e.aktiv) {
            spalten[0] << name;
            spalten[1] << nd;
            spalten[2] << md;
            spalten[3] << vd;
            spalten[4] << km;
        } else {
            delete name;
            delete nd;
            delete md;
            delete vd;
            delete km;
        }
    }
    QStandardItem* sl = new QStandardItem(QStringLiteral("ΣH, ΣM, ΣV"));
    sl->setForeground(QColor(Qt::darkRed));
    sl->setEditable(false);
    spalten[0] << sl;
    spalten[1] << summen_zelle(last.summen[0]);
    spalten[2] << summen_zelle(last.summen[2]);
    spalten[3] << summen_zelle(last.summen[1]);
    QStandardItem* leer = new QStandardItem();
    leer->setEditable(false);
    spalten[4] << leer;

    const int zeilen = spalten[0].size();
    QList<QStandardItem*> spalte0;
    spalte0 << klasse << loeschen;
    for (int r = 2; r < zeilen; ++r) {
        QStandardItem* e = new QStandardItem();
        e->setEditable(false);
        spalte0 << e;
    }
    // With one member row the delete cell stands in the sums row.
    kombi->insertColumn(0, spalte0.mid(0, zeilen));
    for (int c = 0; c < 5; ++c)
        kombi->insertColumn(c + 1, spalten[c]);
    for (int r = zeilen; r < spalte0.size(); ++r)
        delete spalte0[r];

    lasten_model->appendRow(kombi);
    const int zeile = lasten_model->rowCount() - 1;
    ui.tv_lasten->setFirstColumnSpanned(zeile, QModelIndex(), true);
    ui.tv_lasten->expand(kombi->index());

    QComboBox* kled_box = new QComboBox(ui.tv_lasten);
    kled_box->addItems(kled_namen);
    kled_box->setCurrentIndex(kled);
    kled_box->setItemData(0, QVariant::fromValue(static_cast<void*>(kombi)), Qt::UserRole);
    kled_box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(kled_box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MainWindow07::update_last_kmod);
    ui.tv_lasten->setIndexWidget(klasse->index(), kled_box);
    klasse->setData(QVariant::fromValue(static_cast<void*>(kled_box)), Qt::UserRole);

    ui.tv_lasten->setColumnWidth(0, 170);
    for (int c : {5, 1, 3, 4})
        ui.tv_lasten->resizeColumnToContents(c);
    check_actionbuttons();
}

void MainWindow07::newLast_click()
{
    newLast(KNOTEN_SCHNITTGROESSEN());
}

namespace {
QComboBox* kled_box_of(QStandardItem* kombi)
{
    QStandardItem* klasse = kombi ? kombi->child(0, 0) : nullptr;
    return klasse ? static_cast<QComboBox*>(klasse->data(Qt::UserRole).value<void*>()) : nullptr;
}
} // namespace

void MainWindow07::maske2Last()
{
    KARN07_DATA& m = karn07_data;
    m.lasten.clear();
    for (int i = 0; i < lasten_model->rowCount(); ++i) {
        QStandardItem* kombi = lasten_model->item(i, 0);
        KNOTEN_SCHNITTGROESSEN L;
        maske2Last_stabdaten(L);
        L.name = kombi->text();
        QComboBox* box = kled_box_of(kombi);
        L.klasse = box ? box->currentIndex() : L.klasse;
        const bool frei = kombi->child(0, 0) && kombi->child(0, 0)->text().contains(QStringLiteral("frei"));
        for (int r = 0; r + 1 < kombi->rowCount(); ++r) {
            QStandardItem* name = kombi->child(r, 1);
            if (!name)
                continue;
            const int k = name->data(ROLLE_STAB).toInt();
            if (k < 0 || k >= ANZAHL_STAEBE)
                continue;
            double kmod = -10.0;
            if (!frei)
                Get_Kmod(get_holzart(k), get_holzguete_index(k), nkl_of(ui), L.klasse, &kmod, nullptr);
            STAB_LASTWERTE& e = L.stab[k];
            e.bezeichnung = name->text();
            auto wert = [&](int c) {
                QStandardItem* it = kombi->child(r, c);
                return it ? it->data(Qt::EditRole).toString().toDouble() : 0.0;
            };
            e.n_d = wert(2);
            e.m_d = wert(3);
            e.v_d = wert(4);
            e.kmod = kmod > 0.0 ? kmod : wert(5);
        }
        m.lasten.push_back(L);
    }
}

void MainWindow07::last_click(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    QStandardItem* item = lasten_model->itemFromIndex(index);
    if (!item || !item->parent())
        return;
    QStandardItem* kombi = item->parent();
    if (index.column() == 2) {
        delegate_nd->druck_limit = 0;
        QStandardItem* name = kombi->child(index.row(), 1);
        const int k = name ? name->data(ROLLE_STAB).toInt() : -1;
        if (k >= 2 && k <= 4 && get_cb_druckstab(k)->isChecked())
            delegate_nd->druck_limit = 1;
        return;
    }
    if (index.column() == 0 && index.row() == 1) {
        const int p = kombi->row();
        lasten_model->removeRow(p);
        ui.cob_blech_lf->removeItem(p);
        check_actionbuttons();
    }
}

void MainWindow07::update_last_summen(QStandardItem* item)
{
    if (!item)
        return;
    if (!item->parent()) {
        if (item->column() == 0) {
            ui.cob_blech_lf->setItemText(item->row(), item->text());
            ui.cob_blech_lf->update();
        }
    } else if (item->column() == 0 || (item->column() >= 2 && item->column() <= 4)) {
        QStandardItem* kombi = item->parent();
        KNOTEN_SCHNITTGROESSEN L;
        maske2Last_stabdaten(L);
        for (int r = 0; r + 1 < kombi->rowCount(); ++r) {
            QStandardItem* name = kombi->child(r, 1);
            if (!name)
                continue;
            const int k = name->data(ROLLE_STAB).toInt();
            if (k < 0 || k >= ANZAHL_STAEBE)
                continue;
            auto wert = [&](int c) {
                QStandardItem* it = kombi->child(r, c);
                return it ? it->data(Qt::EditRole).toString().toDouble() : 0.0;
            };
            L.stab[k].n_d = wert(2);
            L.stab[k].m_d = wert(3);
            L.stab[k].v_d = wert(4);
        }
        cal_last_summen(L);
        const int s = kombi->rowCount() - 1;
        const double summen[] = {L.summen[0], L.summen[2], L.summen[1]};
        for (int c = 0; c < 3; ++c)
            if (QStandardItem* it = kombi->child(s, c + 2))
                if (it->text() != zahl3(summen[c]))
                    it->setText(zahl3(summen[c]));
    }
    check_actionbuttons();
}

void MainWindow07::update_last_kmod(int index)
{
    QComboBox* box = qobject_cast<QComboBox*>(sender());
    if (!box)
        return;
    QStandardItem* kombi = static_cast<QStandardItem*>(box->itemData(0, Qt::UserRole).value<void*>());
    if (!kombi)
        return;
    for (int r = 0; r + 1 < kombi->rowCount(); ++r) {
        QStandardItem* km = kombi->child(r, 5);
        QStandardItem* name = kombi->child(r, 1);
        if (!km || !name)
            continue;
        if (index == 8) {
            km->setEnabled(true);
            continue;
        }
        const int k = name->data(ROLLE_STAB).toInt();
        km->setEnabled(false);
        double kmod = 0.0;
        Get_Kmod(get_holzart(k), get_holzguete_index(k), nkl_of(ui), index, &kmod, nullptr);
        km->setText(QString::number(kmod, 'f', 23));
    }
}

void MainWindow07::update_last_tview()
{
    QApplication::processEvents();
    QObject* s = sender();
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        if (s == get_cb_biegestab(k) && !get_cb_biegestab(k)->isChecked()) {
            QIMsg* box = new QIMsg();
            box->add_text("Achtung! Die zul\xe4ssigen Randabst\xe4nde verringern sich aber\nalle Momente und "
                          "Querkr\xe4" "fte dieses Stabes zu Null gesetzt!\nForfahren?");
            box->set_symbol(3);
            box->set_question(true);
            const bool ja = box->ask_question();
            delete box;
            if (!ja) {
                get_cb_biegestab(k)->setChecked(true);
                return;
            }
            break;
        }
    }
    QCheckBox* druck[] = {ui.cb_gurt_druckstab, ui.cb_stiel_druckstab, ui.cb_diag_li_druckstab, ui.cb_diag_re_druckstab};
    for (QCheckBox* c : druck) {
        if (s == c && c->isChecked()) {
            QIMsg* box = new QIMsg();
            box->add_text("Achtung! Die zul\xe4ssigen Randabst\xe4nde verringern\nsich aber alle Zugkr\xe4" "fte dieses "
                          "Stabes zu Null gesetzt!\nForfahren?");
            box->set_symbol(3);
            box->set_question(true);
            const bool ja = box->ask_question();
            delete box;
            if (!ja) {
                c->setChecked(false);
                return;
            }
            break;
        }
    }
    maske2Last();
    ui.cob_blech_lf->blockSignals(true);
    if (lasten_model->rowCount() > 0) {
        lasten_model->removeRows(0, lasten_model->rowCount());
        check_actionbuttons();
    }
    ui.cob_blech_lf->clear();
    const std::vector<KNOTEN_SCHNITTGROESSEN> lasten = karn07_data.lasten;
    for (const KNOTEN_SCHNITTGROESSEN& l : lasten)
        newLast(l);
    ui.cob_blech_lf->blockSignals(false);
    set_snidef_pic();
}

void MainWindow07::deleteLasten_click()
{
    QIMsg* box = new QIMsg();
    box->add_text("Wirklich alle Lasten l\xf6schen ?");
    box->set_symbol(3);
    box->set_question(true);
    const bool ja = box->ask_question();
    delete box;
    if (!ja)
        return;
    lasten_model->removeRows(0, lasten_model->rowCount());
    if (ui.cob_blech_lf->count() > 0)
        ui.cob_blech_lf->clear();
    // Old results of deleted combinations must not stay valid.
    check_actionbuttons();
}

void MainWindow07::set_snidef_pic()
{
    const int seite = data_of(ui.cob_gurt_seitig);
    QString name = QStringLiteral("snidef_");
    const bool st = ui.gb_stiel->isChecked(), dl = ui.gb_diag_li->isChecked(), dr = ui.gb_diag_re->isChecked();
    if (seite == 0 && !st && !dl && !dr) {
        name += QStringLiteral("Glinks_Grechts");
    } else {
        if (seite == 0)
            name += QStringLiteral("Gges");
        else if (seite == 1)
            name += QStringLiteral("Geins_links");
        else if (seite == 2)
            name += QStringLiteral("Geins_rechts");
        if (st)
            name += QStringLiteral("_Stiel");
        if (dl)
            name += QStringLiteral("_Dlinks");
        if (dr)
            name += QStringLiteral("_Drechts");
    }
    QString pfad = data_dir + QStringLiteral("snidef/") + name + QStringLiteral(".png");
    pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QPixmap bild(pfad);
    lbl_snidef_pic->setPixmap(bild);
    if (!bild.isNull() && !bild.mask().isNull())
        lbl_snidef_pic->setMask(bild.mask());
}

// ---------------------------------------------------------------------------
// Calculation and result display.

void MainWindow07::display_nachweise()
{
    display_nachweise(1);
}

void MainWindow07::display_nachweise(int nachweis_cal)
{
    KARN07_DATA& m = karn07_data;
    QObject* s = sender();
    const bool vorschau = s == ui.actionDruckvorschau;
    const bool drucken = s == ui.actionDrucken;
    if (s == ui.actionCalculation || vorschau || drucken)
        nachweis_cal = 1;
    const int hoehe = QFontMetrics(font()).height();
    ui.gb_ergebnisse->repaint();
    maske2data();
    bool ok = m.check_nachweise(nachweis_cal) == 0;
    if (ok)
        ok = m.cal_nachweise(nachweis_cal) != CAL_NACHWEISE_UNPLAUSIBEL;
    int anzahl = std::min(int(m.nachweise.size()), ERGEBNIS_ZEILEN);
    if (ok) {
        ui.actionCalculation->setEnabled(m.ergebnisse_gueltig == 0);
        tabwidgetchanged(3);
        for (int i = 0; i < anzahl; ++i) {
            const double a = i < m.nachweise_ausnutzung.size() ? m.nachweise_ausnutzung[i] : 0.0;
            const double u = a * 100.0;
            if (u > 120.0) {
                ergebnis_balken[i]->setValue(120);
                ergebnis_balken[i]->setStyleSheet(css_balken_rot);
            } else {
                ergebnis_balken[i]->setValue(int(u));
                ergebnis_balken[i]->setStyleSheet(u > 100.1 ? css_balken_rot : css_balken_gruen);
            }
            ergebnis_name[i]->setFont(font());
            ergebnis_prozent[i]->setFont(font());
            ergebnis_name[i]->setText(m.nachweise[i]);
            ergebnis_prozent[i]->setText(u > 99999.0 ? QStringLiteral("∞")
                                                     : QString::number(u, 'f', 0) + QStringLiteral(" %"));
            ergebnis_balken[i]->setMaximumHeight(hoehe);
            ergebnis_name[i]->show();
            ergebnis_prozent[i]->show();
            ergebnis_balken[i]->show();
        }
        if (nachweis_cal == 1) {
            if (QStandardItemModel* lf = qobject_cast<QStandardItemModel*>(ui.cob_blech_lf->model()))
                for (int r = 0; r < lf->rowCount(); ++r)
                    lf->item(r)->setEnabled(true);
            ui.cob_blech_lf->show();
        }
        for (int i = anzahl; i < ERGEBNIS_ZEILEN; ++i) {
            ergebnis_name[i]->hide();
            ergebnis_balken[i]->hide();
            ergebnis_prozent[i]->hide();
        }
        set_blechfem_window_modus();
    }
    for (int i = anzahl; i < ERGEBNIS_ZEILEN; ++i) {
        ergebnis_balken[i]->setValue(0);
        ergebnis_name[i]->setFont(font());
        ergebnis_prozent[i]->setFont(font());
        ergebnis_name[i]->setText(QString());
        ergebnis_prozent[i]->setText(QString());
        ergebnis_balken[i]->setMaximumHeight(hoehe);
    }
    ergebnis_layout->setRowStretch(0, 2);
    if (nachweis_cal == 0)
        ui.gb_ergebnisse->setStyleSheet(gb_style(color_yellow, TAIL_GRAU));
    else if (ok)
        ui.gb_ergebnisse->setStyleSheet(m.max_ausnutzung > 1.001 ? gb_style(color_red, TAIL_ROT)
                                                                 : gb_style(color_green, TAIL_GRUEN));
    // The report is written only for an input the check accepted: after
    // the "Fehler" box it would calculate what the check refused.
    if (ok && vorschau)
        m.Print_UlxView();
    else if (ok && drucken)
        m.Print_UlxPrint();
}

void MainWindow07::init_display_nachweise()
{
    set_blechform();
    ui.tabWidget->setTabEnabled(3, ui.cb_nw_blech->isChecked());
    karn07_data.ergebnisse_gueltig = 0;
    display_nachweise(0);
}

void MainWindow07::check_actionbuttons()
{
    KARN07_DATA& m = karn07_data;
    ui.actionDaten_sichern->setEnabled(true);
    m.ergebnisse_gueltig = 0;
    check_calculation();
    ui.actionCalculation->setEnabled(m.status_berechnung == 0);
    ui.gb_ergebnisse->setStyleSheet(gb_style(color_yellow, TAIL_GRAU));
}

void MainWindow07::check_calculation()
{
    KARN07_DATA& m = karn07_data;
    m.status_berechnung = 0;
    check_nw_blech();
    const KARN07_STAB* s = m.knoten.stab;
    if (s[0].zeilen * s[0].spalten <= 1)
        m.status_berechnung = 1;
    for (int k = 1; k < ANZAHL_STAEBE; ++k)
        if (s[k].vorhanden && s[k].zeilen * s[k].spalten <= 1)
            m.status_berechnung = k + 1;
    if (lasten_model->rowCount() == 0)
        m.status_berechnung = 5;
}

void MainWindow07::check_nw_blech()
{
    const QPolygonF blech = polygon_blech(karn07_data.knoten, nullptr, 0.0, 0.0);
    if (!point_in_polygon_or_empty(QPointF(0.0, 0.0), blech)) {
        ui.cb_nw_blech->setChecked(false);
        ui.cb_nw_blech->setEnabled(false);
        ui.lbl_msg_nw_blech->show();
    } else {
        ui.lbl_msg_nw_blech->hide();
        ui.cb_nw_blech->setEnabled(true);
    }
    const int a = data_of(ui.cob_anschlusstyp);
    const bool e = a >= 1 && a <= 4 && ui.cb_nw_blech->isChecked() && mat_is_holzwerkstoff(get_blech_material());
    ui.cb_Zuganschluss->setEnabled(e);
    ui.rb_zug_NA1->setEnabled(e && ui.cb_Zuganschluss->isChecked());
    ui.rb_zug_NA4->setEnabled(e && ui.cb_Zuganschluss->isChecked());
}

void MainWindow07::fill_cob_blech_sni()
{
    ui.cob_blech_sni->clear();
    struct E {
        const char* text;
        int data;
    };
    if (mat_is_holzwerkstoff(get_blech_material())) {
        const E l[] = {{"σ 0", 3},      {"σ 90", 4},     {"τxy", 5},     {"U ft,0", 11}, {"U fc,0", 13},
                       {"U ft,90", 12}, {"U fc,90", 14}, {"U fv", 10},   {"U NA.58", 15}, {"U", 7}};
        for (const E& e : l)
            ui.cob_blech_sni->addItem(QString::fromUtf8(e.text), e.data);
        ui.tabWidget->setTabText(ui.tabWidget->indexOf(ui.tab_blech), QStringLiteral("FEM-Holz"));
    } else {
        const E l[] = {{"σxx", 3}, {"σyy", 4}, {"τxy", 5}, {"σ 1", 8}, {"τ 1", 9},
                       {"σv", 6},  {"ux", 0},  {"uy", 1},  {"U", 7}};
        for (const E& e : l)
            ui.cob_blech_sni->addItem(QString::fromUtf8(e.text), e.data);
        ui.tabWidget->setTabText(ui.tabWidget->indexOf(ui.tab_blech), QStringLiteral("FEM-Blech"));
    }
    ui.cob_blech_sni->setCurrentIndex(ui.cob_blech_sni->findData(7));
}

void MainWindow07::set_blechfem_window_modus()
{
    const QVariant d = ui.cob_blech_ergtyp->currentData(Qt::UserRole);
    const int mode = d.isValid() ? d.toInt() : -1;
    ui.cob_blech_sni->setEnabled(mode == 1);
    ui.lbl_fem_min->setEnabled(mode == 1);
    ui.lbl_fem_max->setEnabled(mode == 1);
    ui.lbl_fem_einheit->setEnabled(mode == 1);
    ui.lbl_fem_scala->setEnabled(mode == 1 || mode == 3);
    if (mode < 0 || ui.cob_blech_lf->currentIndex() < 0)
        return;
    const QVariant k = ui.cob_blech_sni->currentData();
    if (!k.isValid() || k.toInt() < 0)
        return;
#ifdef KARN07_HAS_BLECHFEM
    blech_fem->set_modus(blechfem_modus(mode), ui.cob_blech_lf->currentIndex(), k.toInt());
#endif
}

void MainWindow07::draw_fem_scala()
{
    QPixmap bild(ui.lbl_fem_scala->width(), ui.lbl_fem_scala->height());
    bild.fill(Qt::white);
#ifdef KARN07_HAS_BLECHFEM
    QColor farben[100];
    fill_farbskala(farben, 100);
    QPainter p(&bild);
    for (int i = 0; i < 100; ++i)
        p.fillRect(QRect(2 * i, 0, 2, bild.height()), farben[i]);
    p.end();
#endif
    ui.lbl_fem_scala->setPixmap(bild);
}

void MainWindow07::show_helpview()
{
    const int i = ui.tabWidget->currentIndex();
    Helpview(i >= 0 && i < 4 ? HELP_KEYS[i] : "");
}

void MainWindow07::schnittgroessen_import()
{
    if (ansicht_3d)
        ansicht_3d->setUpdatesEnabled(false);
    import_staebe_aus_umgebung();
    if (ansicht_3d)
        ansicht_3d->setUpdatesEnabled(true);
    if (ansicht_2d)
        plot_ansicht();
    else if (ansicht_3d)
        ansicht_3d->set_all_masse();
}

// The members and load combinations of a component of the environment: the
// import works on the form by the object names of its widgets; the template
// combination, the delete-all and the append of the load table are the
// window's own.
void MainWindow07::import_staebe_aus_umgebung()
{
    IMPORT_FENSTER f;
    f.form = this;
    f.last_vorlage = [this] {
        KNOTEN_SCHNITTGROESSEN k;
        maske2Last_stabdaten(k);
        return k;
    };
    f.lasten_loeschen = [this] { deleteLasten_click(); };
    f.last_anfuegen = [this](const KNOTEN_SCHNITTGROESSEN& k) { newLast(k); };
    Import_Staebe_Aus_Umgebung(f);
}

// ---------------------------------------------------------------------------
// Settings, fonts and colours.

void MainWindow07::loadSettings()
{
    QSettings s(settings_path(), QSettings::IniFormat);
    if (!restoreGeometry(s.value(QStringLiteral("mainwindowGeometry"), QByteArray()).toByteArray())) {
        const QRect sc = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
        const QRect w = frameGeometry();
        move((sc.right() - sc.left()) / 2 - (w.right() - w.left()) / 2,
             (sc.bottom() - sc.top()) / 2 - (w.bottom() - w.top()) / 2);
    }
    restoreState(s.value(QStringLiteral("mainwindowState")).toByteArray(), 0);
    if (s.contains(QStringLiteral("Font"))) {
        setFont(s.value(QStringLiteral("Font")).value<QFont>());
        ui.tv_lasten->setFont(s.value(QStringLiteral("FontTable")).value<QFont>());
        updateAllWidgets(s.value(QStringLiteral("Font")).value<QFont>());
        // A file without a background keeps the default white: an invalid
        // colour would paint the view black.
        const QColor c = s.value(QStringLiteral("SystemBackground")).value<QColor>();
        color_system = c.isValid() ? c : QColor(255, 255, 255);
        if (ansicht_2d) {
            ansicht_2d->setBackgroundBrush(QBrush(color_system, Qt::SolidPattern));
            ansicht_2d->update();
        }
    } else {
        set_application_default_color();
    }
}

void MainWindow07::saveSettings()
{
    QSettings s(settings_path(), QSettings::IniFormat);
    s.setValue(QStringLiteral("mainwindowGeometry"), saveGeometry());
    s.setValue(QStringLiteral("mainwindowState"), saveState(0));
    s.setValue(QStringLiteral("Font"), font());
    s.setValue(QStringLiteral("FontTable"), ui.tv_lasten->font());
    s.setValue(QStringLiteral("SystemBackground"), color_system);
}

void MainWindow07::updateAllWidgets(QFont font)
{
    for (QWidget* w : QApplication::allWidgets()) {
        if (qobject_cast<QTreeView*>(w) || w->objectName() == QStringLiteral("pb_font_default"))
            continue;
        w->setFont(font);
        w->update();
    }
}

void MainWindow07::set_application_font()
{
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, font(), nullptr, QString(), QFontDialog::FontDialogOptions());
    updateAllWidgets(f);
}

void MainWindow07::set_tabellen_font()
{
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, ui.tv_lasten->font(), nullptr, QString(), QFontDialog::FontDialogOptions());
    ui.tv_lasten->setFont(f);
}

void MainWindow07::set_application_default_font()
{
    QFont f(QStringLiteral("Arial"), 10, QFont::Normal, false);
    ui.tv_lasten->setFont(f);
    updateAllWidgets(f);
}

void MainWindow07::set_application_color_system()
{
    const QColor c = QColorDialog::getColor(color_system, this, QString(), QColorDialog::ColorDialogOptions());
    if (!c.isValid())
        return;
    color_system = c;
    if (ansicht_2d) {
        ansicht_2d->setBackgroundBrush(QBrush(color_system, Qt::SolidPattern));
        ansicht_2d->update();
    }
}

void MainWindow07::set_application_default_color()
{
    color_system = QColor(255, 255, 255);
    color_green = QColor(188, 255, 207, 255);
    color_red = QColor(255, 153, 153, 255);
    color_yellow = QColor(249, 255, 186, 255);
}

void MainWindow07::set_tabelle_nachkomma()
{
    const int n = karn07_data.tabelle_nachkomma;
    delegate_nd->set_nachkomma(n);
    delegate_vd->set_nachkomma(n);
    delegate_md->set_nachkomma(n);
    ui.tv_lasten->viewport()->update();
}

QString MainWindow07::read_css_files()
{
    return Lies_Css_Dateien();
}

void MainWindow07::apply_css(const QString& text)
{
    css_text = text + read_css_files();
    setStyleSheet(css_text);
    set_application_default_font();
}

void MainWindow07::reapply_css()
{
    setStyleSheet(css_text);
    set_application_default_font();
}

// ---------------------------------------------------------------------------
// 2D view of the node.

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
        QTransform t;
        t.rotate(ui.sb_blech_faserwinkel->value() + ui.sb_lochblech_alfa->value());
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
#ifdef KARN07_HAS_3D
    else if (ansicht_3d)
        ansicht_3d->set_all_masse();
#endif
}

void MainWindow07::set_show_allowd_vm_area()
{
#ifdef KARN07_HAS_3D
    if (ansicht_3d) {
        ansicht_3d->set_show_vm_area(ui.cb_show_allowd_vm_area->isChecked() ? 1 : 0);
        ansicht_3d->update();
        return;
    }
#endif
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
#ifdef KARN07_HAS_3D
    delete ansicht_3d;
    ansicht_3d = nullptr;
#endif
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
#ifdef KARN07_HAS_3D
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
#else
    // No 3D view in this build: the action stays off.
    const QSignalBlocker b(ui.action_sys);
    ui.action_sys->setChecked(false);
    ui.action_sys->setEnabled(false);
#endif
}

// ---------------------------------------------------------------------------
// Saving and program end.

int MainWindow07::speichern()
{
    maske2data();
    saveSettings();
    KARN07_DATA& m = karn07_data;
    QString hinweis;
    if (projekt_unlesbar) {
        // The file that could not be read is the user's data, not the
        // defaults the form shows: keep it beside the new one.
        const QString alt = QString::fromLocal8Bit(inp_file);
        const QString bak = alt + QStringLiteral(".bak");
        QFile::remove(bak);
        if (!QFile::copy(alt, bak)) {
            QIMsg* box = new QIMsg();
            box->set_title("Fehler");
            box->add_text("Die nicht lesbare Eingabedatei kann nicht gesichert werden; sie wird nicht "
                          "\xfc" "berschrieben.");
            box->set_symbol(6);
            box->run();
            delete box;
            ui.actionDaten_sichern->setEnabled(true);
            return 0;
        }
        hinweis = bak;
    }
    if (m.write_data() != 1) {
        ui.actionDaten_sichern->setEnabled(true);
        return 0;
    }
    ui.actionDaten_sichern->setEnabled(false);
    if (projekt_unlesbar) {
        projekt_unlesbar = 0;
        QIMsg* box = new QIMsg();
        QByteArray t = (QStringLiteral("Die nicht lesbare Eingabedatei wurde als ") + hinweis +
                        QStringLiteral(" aufbewahrt."))
                           .toLatin1();
        box->add_text(t.constData());
        box->set_symbol(2);
        box->run();
        delete box;
    }
    return 1;
}

void MainWindow07::Progammende(bool mit_speichern)
{
    if (mit_speichern) {
        // Ends only after the file was written.
        if (speichern() != 1)
            return;
    } else if (ui.actionDaten_sichern->isEnabled()) {
        QFile::remove(QString::fromLocal8Bit(list_file));
        QFile::remove(QString::fromLocal8Bit(fem_base) + QStringLiteral(".fem"));
    }
    if (karn07_data.ergebnisse_gueltig == 0)
        QFile::remove(QString::fromLocal8Bit(list_file));
    QApplication::exit(ui.actionDaten_sichern->isEnabled() ? 0 : 1);
}

void MainWindow07::Progammende_mit_Speichern()
{
    Progammende(true);
}

void MainWindow07::Progammende_ohne_Speichern()
{
    saveSettings();
    Progammende(false);
}

void MainWindow07::closeEvent(QCloseEvent* event)
{
    if (ui.actionDaten_sichern->isEnabled() && !unattended) {
        QIMsg* box = new QIMsg();
        box->add_text("Programm beenden\nohne vorherhige\nDatensicherung ?");
        box->set_symbol(3);
        box->set_question(true);
        const bool ja = box->ask_question();
        delete box;
        if (!ja) {
            event->ignore();
            return;
        }
    }
    saveSettings();
    Progammende(false);
    event->accept();
}
