// Main window: construction and start state, the main signal wiring and the frame slots.
#include "mainwindow/mainwindow07.h"
#include "mainwindow/mainwindow07_intern.h"

#include "annex/dialog/naselectdialog.h"
#include "annex/nad.h"
#include "core/meldung.h"
#include "core/startup.h"
#include "core/widgets/fensterplatz.h"
#include "fastenerdialogs/lochblech_vm_dialog.h"
#include "fastenerdialogs/verbindungsmitteldialog.h"
#include "mainwindow/exitdialog.h"
#include "mainwindow/optionsdialog.h"
#include "mainwindow/qimsg.h"
#include "mainwindow/spinboxdelegate.h"
#include "materials/lochblech.h"
#include "materials/matnamen.h"
#include "platform/dostext.h"
#include "platform/screen.h"
#include "platform/varnwin.h"
#include "resources/resources.h"
#include "views/blech_fem.h"
#include "views/varnopengl.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QMetaMethod>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTimer>
#include <QTabWidget>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <vector>

using namespace mainwindow07_intern;

namespace {

// Mesa loads its DRI driver (swrast_dri.so under Xvfb, the card's driver on
// a desktop) with the first GL context and unloads it when the application
// closes its display connection. The driver keeps blocks in its own globals
// that it never gives back (on AMD processors the table of which processors
// share a level-3 cache); once the driver is unmapped, the leak check at the
// end of a test or sanitizer run can no longer see the pointer and reports
// the block as lost, without a library to name. Kept loaded, as every
// library the program links is, the driver holds its blocks until the
// process ends. Every GL context of the program comes after this probe and
// uses the same driver.
void Grafiktreiber_Behalten()
{
    std::vector<std::string> treiber;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* daten) {
            const char* name = info->dlpi_name;
            const size_t n = name ? std::strlen(name) : 0;
            if (n > 7 && std::strstr(name, "/dri/") && std::strcmp(name + n - 7, "_dri.so") == 0)
                static_cast<std::vector<std::string>*>(daten)->push_back(name);
            return 0;
        },
        &treiber);
    for (const std::string& t : treiber)
        if (void* h = dlopen(t.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE))
            dlclose(h);
}

// Bounds the least sizes of the pages and of the view panel so that the
// window's least size fits the room of its screen. Where the whole window
// fits, every area asks for its content's least size and nothing scrolls;
// the bounds leave room to grow (a longer load-case name) up to the room.
// Where it does not fit, the pages scroll first; the view panel keeps its
// width while the pages keep a third of the width for themselves, and no
// less than their tab texts need.
void Fenster_An_Bildschirm(MainWindow07& w)
{
    Ui_MainWindow07& ui = w.ui;
    Rollflaeche* seiten[] = {ui.sa_typ, ui.sa_schnittgroessen, ui.sa_hoelzer, ui.sa_blech};
    const QSize offen(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    for (Rollflaeche* s : {ui.sa_typ, ui.sa_schnittgroessen, ui.sa_hoelzer, ui.sa_blech, ui.sa_rechts}) {
        s->neu_messen();
        s->set_grenze(offen);
    }

    // Never more than the size of its form.
    const QSize platz = QSize(1179, 858).boundedTo(Fensterplatz(w));
    // What lies around the splitter (tool bar, margins) and around the
    // pages (tab bar, frame of the tab widget) keeps its size.
    const QSize aussen = w.minimumSizeHint() - ui.splitter->minimumSizeHint();
    QSize seite(0, 0);
    for (Rollflaeche* s : seiten)
        seite = seite.expandedTo(s->inhalt_minimum());
    const QSize reiter = ui.tabWidget->minimumSizeHint() - seite;
    const QSize rechts = ui.sa_rechts->inhalt_minimum();

    // The splitter's two panes stand side by side: each has the splitter's
    // height, and they share its width.
    const int hoehe = platz.height() - aussen.height();
    const int breite = platz.width() - aussen.width() - ui.splitter->handleWidth() - reiter.width();
    int b_seiten = breite - rechts.width();
    int b_rechts = breite - seite.width();
    if (b_seiten < seite.width()) {
        // The tab texts stay whole (the bar would shorten them).
        const int reiter_texte = ui.tabWidget->tabBar()->sizeHint().width() - reiter.width();
        b_seiten = std::max({b_seiten, breite / 3, reiter_texte});
        b_rechts = breite - b_seiten;
    }
    for (Rollflaeche* s : seiten)
        s->set_grenze(QSize(b_seiten, hoehe - reiter.height()));
    ui.sa_rechts->set_grenze(QSize(b_rechts, hoehe));
}

} // namespace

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
    // Vertically no larger than its rows need (the spacer above takes the
    // rest), but free to grow: rows that break a long reason into lines
    // take their lines from that room, beyond the one line each that the
    // group asks of the window.
    ui.gb_ergebnisse->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    // 8. The plate result view in place of the spacer.
    blech_fem = new BlechFem(ui.lbl_fem_min, ui.lbl_fem_max, ui.lbl_fem_einheit, ui.lbl_fem_scala);
    ui.vl_blechfem->removeItem(ui.verticalSpacer_blechfem);
    delete ui.verticalSpacer_blechfem;
    ui.verticalSpacer_blechfem = nullptr;
    ui.vl_blechfem->addWidget(blech_fem, 0, Qt::Alignment());
    ui.vl_blechfem->setStretchFactor(blech_fem, 100);

    // 9. Result rows.
    const int zeilen_hoehe = QFontMetrics(font()).height();
    for (int i = 0; i < ERGEBNIS_ZEILEN; ++i) {
        ergebnis_name[i] = new ErgebnisName();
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
    // Types name their maker by its position in the maker list (the file's
    // maker ids start at 1), so the position is the maker's number here.
    for (size_t i = 0; i < lochblech_katalog.hersteller_namen.size(); ++i)
        ui.cob_lochblech_hersteller->addItem(lochblech_katalog.hersteller_namen[i], int(i));
    for (int art : {12, 16, 6, 11, 10, 18, 4, 19})
        ui.cob_blech_mat->addItem(dos_to_qstring(Material_Name(art, INT_MIN)), art);
    ui.cob_gurt_seitig->addItem(QStringLiteral("Gurt beidseitig"), 0);
    ui.cob_gurt_seitig->addItem(QStringLiteral("Gurt einseitig links"), 1);
    ui.cob_gurt_seitig->addItem(QStringLiteral("Gurt einseitig rechts"), 2);

    // 12. The one read of the project file. A file that exists but cannot
    // be read is kept aside by the first save (KARN07_DATA::write_data),
    // which asks through the window's message box before it replaces a
    // file that changed since.
    Set_Frage_Box_Handler(QIMsg_Frage);
    const bool gelesen = m.read_data() != 0;
    m.system_3d = 0;
    const KARN07_MODELL aus_datei = m;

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
    mainwindow07_intern::Lasten_Spalten_Beobachten(ui.tv_lasten);

    // 17. and 18.
    data2maske();
    main_window = this;
    // What the form's rules changed of the file, for the note after the
    // window is shown; the model stays as data2maske left it.
    if (gelesen) {
        const KARN07_MODELL nach_data2maske = m;
        maske2data();
        geaendert_beim_oeffnen = Aenderungen_Beim_Oeffnen(aus_datei, m);
        static_cast<KARN07_MODELL&>(m) = nach_data2maske;
    }

    // 19. Graphics probe.
    {
        QOffscreenSurface* flaeche = new QOffscreenSurface();
        flaeche->create();
        QOpenGLContext* kontext = new QOpenGLContext();
        kontext->create();
        Grafiktreiber_Behalten();
        m.opengl_faehig = 0;
        if (kontext->isValid() && kontext->makeCurrent(flaeche)) {
            const GLubyte* v = kontext->functions()->glGetString(GL_VERSION);
            QString version = v ? QString::fromLatin1(reinterpret_cast<const char*>(v)) : QString();
            m.opengl_faehig = OpenGL_Version_Faehig(version) ? 1 : 0;
            kontext->doneCurrent();
        }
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
    const char* lb_titel[] = {"Verbindungsmittel - Gurt links", "Verbindungsmittel - Gurt rechts",
                              "Verbindungsmittel - Stiel", "Verbindungsmittel - Diagonale links",
                              "Verbindungsmittel - Diagonale rechts"};
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        lochblech_vm_dialog[k] = new Lochblech_vm_Dialog();
        lochblech_vm_dialog[k]->setWindowFlags(Qt::Window);
        lochblech_vm_dialog[k]->setWindowTitle(QString::fromLatin1(lb_titel[k]));
        parentlose_dialoge.push_back(lochblech_vm_dialog[k]);
    }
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
    // Loading is part of opening the file: what a dialog's rules change of
    // a member here (a post or diagonal stored staggered is set
    // orthogonal) is listed in the note with the form's changes.
    const std::vector<KARN07_STAB> vor_den_dialogen(std::begin(m.knoten.stab), std::end(m.knoten.stab));
    for (int k : {0, 2, 3, 4, 1})
        vm_dialog[k]->show_stab(&m.knoten.stab[k], &m.knoten.blech, 1);
    if (gelesen)
        for (int k = 0; k < ANZAHL_STAEBE; ++k)
            if (m.knoten.stab[k].vorhanden)
                geaendert_beim_oeffnen << Aenderungen_Im_VM_Dialog(vor_den_dialogen[size_t(k)], m.knoten.stab[k],
                                                                   Stab_Name(k));
    for (int k = 0; k < ANZAHL_STAEBE; ++k)
        lochblech_vm_dialog[k]->show_stab(&m.knoten.stab[k], &m.knoten.blech, 1);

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
    // The load-case choice is at least as wide as its longest name (and the
    // 150 pixels of the form). It is filled while its tab is mostly hidden:
    // its page is measured at once and the window widens then, if it must,
    // rather than at the next showing of the tab.
    {
        QComboBox* lf = ui.cob_blech_lf;
        auto breite = [lf] {
            lf->setMinimumWidth(std::max(150, lf->sizeHint().width()));
            Rollflaeche::weitergeben(lf);
        };
        QAbstractItemModel* m = lf->model();
        connect(m, &QAbstractItemModel::rowsInserted, this, breite);
        connect(m, &QAbstractItemModel::rowsRemoved, this, breite);
        connect(m, &QAbstractItemModel::dataChanged, this, breite);
        connect(m, &QAbstractItemModel::modelReset, this, breite);
        breite();
    }
    // A page that was never shown keeps the sizes its layout had when it
    // was built: the fonts, items and texts given to it since then would
    // reach the window only when the tab is first shown, and widen it then.
    // Measured now, the window starts as wide as its widest page needs.
    for (Rollflaeche* f : {ui.sa_typ, ui.sa_schnittgroessen, ui.sa_hoelzer, ui.sa_blech, ui.sa_rechts}) {
        if (QLayout* l = f->widget()->layout())
            l->activate();
        Rollflaeche::weitergeben(f->widget());
    }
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
    if (const int wait = Screen_Close_After_Setting(); wait >= 0)
        QTimer::singleShot(wait, this, &MainWindow07::unattended_end);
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
    if (isVisible() && !ui.sa_typ->hat_grenze()) {
        // Shown for the first time: the widgets have their sizes only now
        // (a layout counts widgets that were never shown as empty). Where
        // the screen is smaller than the window would be, the pages and the
        // view panel scroll instead; the window starts at its least size,
        // on its screen.
        Fenster_An_Bildschirm(*this);
        adjustSize();
        resize(0, 0);
        Auf_Den_Bildschirm(*this);
    }
    if (einpassen_offen && ansicht_2d) {
        ansicht_2d->fitInView(szene_2d->itemsBoundingRect(), Qt::KeepAspectRatio);
        einpassen_offen = 0;
    }
    QMainWindow::showEvent(event);
    if (!aenderungen_gezeigt) {
        aenderungen_gezeigt = true;
        QTimer::singleShot(0, this, &MainWindow07::aenderungen_zeigen);
        QTimer::singleShot(0, this, &MainWindow07::kataloge_zeigen);
    }
}

void MainWindow07::kataloge_zeigen()
{
    const std::vector<std::string>& fehler = Katalog_Lesefehler();
    if (fehler.empty())
        return;
    QString text = QStringLiteral("Kataloge nicht gelesen:");
    for (const std::string& f : fehler)
        text += QLatin1Char('\n') + dos_to_qstring(f.c_str());
    text += QStringLiteral("\nVerbindungsmittel und Lochbleche aus diesen Katalogen werden nicht "
                           "nachgewiesen.");
    // A note beside the window, as the changes on opening: the window stays
    // usable and keeps the keyboard, and an unattended run ends with the
    // window, which takes the note with it.
    QMessageBox* box = new QMessageBox(this);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->setObjectName(QStringLiteral("kataloge_nicht_gelesen"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("Hinweis"));
    box->setIcon(QMessageBox::Warning);
    box->setText(text);
    box->addButton(QStringLiteral("weiter"), QMessageBox::AcceptRole);
    box->setModal(false);
    box->show();
}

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
    for (int k : {0, 2, 3, 4, 1}) {
        connect(vm_dialog[k], &VerbindungsmittelDialog::valueChanged, this, [this, k] { vm_dialog_uebernommen(k); });
        connect(vm_dialog[k], &VerbindungsmittelDialog::abbruch, this, [this] { vm_offen = -1; });
        connect(vm_dialog[k], &VerbindungsmittelDialog::valueChanged, this, &MainWindow07::set_eq_all_vm);
        connect(vm_dialog[k], &VerbindungsmittelDialog::valueChanged, this, &MainWindow07::refresh_plot);
    }
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        connect(lochblech_vm_dialog[k], &Lochblech_vm_Dialog::valueChanged, this, &MainWindow07::set_eq_all_vm);
        connect(lochblech_vm_dialog[k], &Lochblech_vm_Dialog::valueChanged, this, &MainWindow07::refresh_plot);
    }
    connect(ui.pb_vmGurtRe, SIGNAL(clicked()), this, SLOT(show_verbindungsmittel()));
    connect(ui.cb_show_allowd_vm_area, &QCheckBox::clicked, this, &MainWindow07::refresh_plot);
    for (QPushButton* b : {ui.pb_vmGurtLi, ui.pb_vmStiel, ui.pb_vmDiagLi, ui.pb_vmDiagRe})
        connect(b, SIGNAL(clicked()), this, SLOT(show_verbindungsmittel()));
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
    if (index == 1) {
        for (QWidget* w : panel)
            w->hide();
        ui.cb_show_allowd_vm_area->hide();
        if (ansicht_3d) {
            ansicht_3d->hide();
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
    if (ansicht_3d) {
        ansicht_3d->show();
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
