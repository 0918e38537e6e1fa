// The main window's form, its slots and wiring, its start state on the
// example component, the change marking and the message box.

#include "fenster.h"

#include "mainwindow/exitdialog.h"
#include "mainwindow/optionsdialog.h"
#include "mainwindow/ui_mainwindow07.h"

#include <QGraphicsView>
#include <QMetaMethod>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>

using fenster::Fenster;

namespace {

// Tests on this fixture build the bare form with setupUi() on a plain QMainWindow and do not call
// fenster(). They see what the form itself sets, before MainWindow07 fills lists, hides widgets or
// connects its slots. Tests of the running window belong to the fixture Start further down.
class Form : public Fenster {
protected:
    std::string projekt() override { return std::string(); }
};

TEST_F(Form, ObjectNamesAndClasses)
{
    QMainWindow w;
    // ui holds plain pointers; the widgets behind them are children of w and are deleted with it,
    // so ui must not be used after w is gone.
    Ui_MainWindow07 ui;
    ui.setupUi(&w);
    // Other parts find widgets by name and by the prefix of their names.
    struct Case {
        const char* name;
        const char* klasse;
    } cases[] = {
        {"MainWindow07", "QMainWindow"},   {"centralwidget", "QWidget"},   {"splitter", "QSplitter"},
        {"tabWidget", "QTabWidget"},       {"tab_typ", "QWidget"},         {"gb_verbindung", "QGroupBox"},
        {"cob_anschlusstyp", "QComboBox"}, {"sb_blech_t", "VARNSpinBox"},  {"cb_blech_einrueck", "QCheckBox"},
        {"gb_gurt", "QGroupBox"},          {"sb_alfa_gurt", "VARNSpinBox"}, {"cb_gurt_zweiteilig", "QCheckBox"},
        {"cob_gurt_seitig", "QComboBox"},  {"pb_vmGurtLi", "QPushButton"}, {"pb_vmDiagRe", "QPushButton"},
        {"tv_lasten", "QTreeView"},        {"pb_last_new", "QPushButton"}, {"rb_nkl3", "QRadioButton"},
        {"sl_blech_density", "QSlider"},   {"cb_fem_auto", "QCheckBox"},   {"rb_verf_bemessung", "QRadioButton"},
        {"gb_ergebnisse", "QGroupBox"},    {"cob_blech_ergtyp", "QComboBox"}, {"lbl_fem_scala", "QLabel"},
        {"fr_fem_scala", "QFrame"},        {"layoutWidget", "QWidget"},    {"btnImageZoomInWand", "QPushButton"},
        {"lbl_snidef_text", "QLabel"},     {"fr_right", "QFrame"},         {"rotZSlider", "QSlider"},
        {"cb_show_allowd_vm_area", "QCheckBox"}, {"sld_blech", "QSlider"}, {"toolBar", "QToolBar"},
        {"actionDaten_sichern", "QAction"}, {"action_sys", "QAction"},     {"buttonGroup_3", "QButtonGroup"},
    };
    for (const Case& c : cases) {
        // findChild() searches the descendants of w and not w itself, so the window's own entry is
        // taken directly. The search type is QObject because actions and button groups in the
        // table are no widgets.
        QObject* o = std::strcmp(c.name, "MainWindow07") == 0 ? static_cast<QObject*>(&w)
                                                               : w.findChild<QObject*>(QString::fromLatin1(c.name));
        ASSERT_NE(o, nullptr) << c.name;
        // className() gives the most derived class that has its own meta object. An entry such as
        // VARNSpinBox therefore fails if the form uses a plain QDoubleSpinBox, although both would
        // work as a number field.
        EXPECT_STREQ(o->metaObject()->className(), c.klasse) << c.name;
    }
    EXPECT_EQ(w.size(), QSize(1179, 858));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("7R-TOLV Holz Verbindungsmittel"));
    EXPECT_EQ(ui.tabWidget->currentIndex(), 0);
    EXPECT_EQ(ui.tabWidget->count(), 4);
    const char* tabs[] = {"System", "Schnittgrößen", "Nachweise", "FEM-Blech"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ui.tabWidget->tabText(i), QString::fromUtf8(tabs[i]));
    // The tool bar runs right to left: the end action stands rightmost.
    QList<QAction*> a = ui.toolBar->actions();
    // A separator counts here too, since a QToolBar keeps it as an action. The size is asserted
    // first because first() and last() need a list that is not empty.
    ASSERT_EQ(a.size(), 12);
    EXPECT_EQ(a.first(), ui.actionEnde);
    EXPECT_EQ(a.last(), ui.actionCalculation);
    EXPECT_EQ(ui.toolBar->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(ui.actionDrucken->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(ui.actionDaten_sichern->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(ui.actionHilfe->shortcut(), QKeySequence(QStringLiteral("F1")));
    EXPECT_TRUE(ui.action_sys->isCheckable());
    EXPECT_FALSE(ui.action_sys->isChecked());
}

TEST_F(Form, SpinBoxRangesDecimalsStepsAndStarts)
{
    QMainWindow w;
    Ui_MainWindow07 ui;
    ui.setupUi(&w);
    // Columns are range, decimals, step and start value. A start is 0, or the minimum where 0 lies
    // below the range (sb_blech_b starts at 100), except for sb_blech_t with 10 and sb_alfa_stiel
    // with 90, which the form sets on purpose.
    struct Case {
        const char* name;
        double min, max;
        int decimals;
        double step, start;
    } cases[] = {
        {"sb_blech_einrueck", 0, 500, 1, 5, 0},   {"sb_lochblech_alfa", 0, 180, 1, 5, 0},
        {"sb_blech_t", 5, 999, 1, 1, 10},         {"sb_blech_faserwinkel", 0, 180, 0, 10, 0},
        {"sb_blech_b", 100, 9999, 0, 10, 100},    {"sb_blech_h", 10, 9999, 0, 10, 10},
        {"sb_blech_dx", -9999, 9999, 0, 10, 0},   {"sb_blech_dz", -9999, 9999, 0, 10, 0},
        {"sb_t_gurt", 1, 999, 1, 10, 1},          {"sb_t_stiel", 1, 999, 1, 10, 1},
        {"sb_t_diag_li", 1, 999, 1, 10, 1},       {"sb_t_diag_re", 1, 999, 1, 10, 1},
        {"sb_b_gurt", 40, 9999, 1, 10, 40},       {"sb_b_diag_re", 40, 9999, 1, 10, 40},
        {"sb_blech_l_gurt", 0, 9999, 2, 10, 0},   {"sb_blech_l_diag_re", 0, 9999, 2, 10, 0},
        {"sb_alfa_gurt", -80, 80, 3, 5, 0},       {"sb_alfa_stiel", -176, 176, 2, 1, 90},
        {"sb_alfa_diag_li", -88, 90, 3, 5, 0},    {"sb_alfa_diag_re", -88, 90, 3, 5, 0},
        {"sb_limit_fem_loch", 1, 20, 1, 1, 1},    {"sb_fem_smooth", 0, 999999, 4, 1, 0},
        {"sb_fem_min", -99999, 99999, 4, 1, 0},   {"sb_fem_max", -99999, 99999, 4, 1, 0},
    };
    for (const Case& c : cases) {
        // The search goes by type and name together, so a widget of this name but another class
        // also gives null and stops the test before it is used.
        VARNSpinBox* s = w.findChild<VARNSpinBox*>(QString::fromLatin1(c.name));
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_DOUBLE_EQ(s->minimum(), c.min) << c.name;
        EXPECT_DOUBLE_EQ(s->maximum(), c.max) << c.name;
        // The decimals are more than display: a QDoubleSpinBox rounds its value and limits to
        // them. With 0 decimals, as for sb_blech_b, a stored 120.4 becomes 120.
        EXPECT_EQ(s->decimals(), c.decimals) << c.name;
        EXPECT_DOUBLE_EQ(s->singleStep(), c.step) << c.name;
        EXPECT_DOUBLE_EQ(s->value(), c.start) << c.name;
    }
    // Typed values are held to the range.
    ui.sb_b_gurt->setValue(12.0);
    EXPECT_DOUBLE_EQ(ui.sb_b_gurt->value(), 40.0);
    ui.sb_b_gurt->setValue(12000.0);
    EXPECT_DOUBLE_EQ(ui.sb_b_gurt->value(), 9999.0);
    // Every combo but the result type is empty; that one has its four views.
    for (QComboBox* c : w.findChildren<QComboBox*>())
        if (c != ui.cob_blech_ergtyp) {
            // On the bare form the lists are still empty. The program fills them when it builds
            // its window, as the start state test shows with four plate forms and eight materials.
            EXPECT_EQ(c->count(), 0) << c->objectName().toStdString();
        }
    ASSERT_EQ(ui.cob_blech_ergtyp->count(), 4);
    const char* ergtyp[] = {"FEM-Netz", "Konturen", "Verformung", "Vektoren"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ui.cob_blech_ergtyp->itemText(i), QString::fromLatin1(ergtyp[i]));
        EXPECT_FALSE(ui.cob_blech_ergtyp->itemIcon(i).isNull()) << i;
    }
    EXPECT_EQ(ui.sl_blech_density->minimum(), 100);
    EXPECT_EQ(ui.sl_blech_density->maximum(), 250);
    EXPECT_EQ(ui.rotZSlider->value(), 4000);
}

TEST_F(Form, OwnConnectionsAndFocusOrder)
{
    QMainWindow w;
    Ui_MainWindow07 ui;
    ui.setupUi(&w);
    // w is a plain QMainWindow without any slot of MainWindow07, so the effects tested from here
    // on come from connections made inside setupUi() and from Qt itself.
    ui.actionDaten_sichern->trigger();
    EXPECT_FALSE(ui.actionDaten_sichern->isEnabled());
    // The check box switches two widgets in opposite directions: a two-part chord gets its own
    // angle and loses the choice of side. Both directions are tested, since one missing connection
    // would leave one of the widgets stuck after unchecking.
    ui.cb_gurt_zweiteilig->setChecked(true);
    EXPECT_TRUE(ui.sb_alfa_gurt->isEnabled());
    EXPECT_FALSE(ui.cob_gurt_seitig->isEnabled());
    ui.cb_gurt_zweiteilig->setChecked(false);
    EXPECT_FALSE(ui.sb_alfa_gurt->isEnabled());
    EXPECT_TRUE(ui.cob_gurt_seitig->isEnabled());
    // Unchecking the post's group disables its contents, button included.
    ui.gb_stiel->setChecked(false);
    EXPECT_FALSE(ui.pb_vmStiel->isEnabled());
    EXPECT_FALSE(ui.gb_gurt->isCheckable());

    // The expected order of the Tab key through the whole form. A new input widget must be put in
    // the form's tab order and at the same place in this list; if it is missing here, the walk
    // below passes over it unnoticed.
    QWidget* kette[] = {ui.tabWidget, ui.cob_anschlusstyp, ui.cob_blech_mat, ui.cob_blech_guete,
                        ui.cb_blech_einrueck, ui.sb_blech_einrueck, ui.sb_lochblech_alfa, ui.sb_blech_t,
                        ui.cob_blech_form, ui.sb_blech_b, ui.sb_blech_h, ui.sb_blech_dx, ui.sb_blech_dz,
                        ui.cb_eq_all_mat, ui.cb_eq_all_vm, ui.cob_holzart_gurt, ui.cob_holzguete_gurt,
                        ui.sb_t_gurt, ui.sb_b_gurt, ui.sb_alfa_gurt, ui.sb_blech_l_gurt, ui.cob_gurt_seitig,
                        ui.pb_vmGurtLi, ui.gb_stiel, ui.cob_holzart_stiel, ui.cob_holzguete_stiel,
                        ui.sb_t_stiel, ui.sb_b_stiel, ui.sb_alfa_stiel, ui.sb_blech_l_stiel, ui.pb_vmStiel,
                        ui.gb_diag_li, ui.cob_holzart_diag_li, ui.cob_holzguete_diag_li, ui.sb_t_diag_li,
                        ui.sb_b_diag_li, ui.sb_alfa_diag_li, ui.sb_blech_l_diag_li, ui.pb_vmDiagLi,
                        ui.gb_diag_re, ui.cob_holzart_diag_re, ui.cob_holzguete_diag_re, ui.sb_t_diag_re,
                        ui.sb_b_diag_re, ui.sb_alfa_diag_re, ui.sb_blech_l_diag_re, ui.pb_vmDiagRe,
                        ui.btnImageFitWand, ui.btnImageZoomInWand, ui.btnImageZoomOutWand, ui.rotZSlider,
                        ui.cb_show_allowd_vm_area, ui.rotXSlider, ui.rotYSlider, ui.sld_holz, ui.sld_blech,
                        ui.tv_lasten, ui.pb_last_new, ui.pb_last_delete_all, ui.cb_nw_staebe, ui.cb_mit_kh,
                        ui.cb_nw_blech, ui.sl_blech_density, ui.cb_nw_verbindungsmittel,
                        ui.rb_verf_vereinfacht, ui.rb_verf_genau, ui.rb_verf_bemessung, ui.cob_blech_ergtyp,
                        ui.cob_blech_lf, ui.cob_blech_sni};
    const int n = int(sizeof kette / sizeof kette[0]);
    QSet<QWidget*> glieder;
    for (QWidget* k : kette)
        glieder.insert(k);
    // The focus chain is a ring. The walk therefore ends at the latest at kette[i] itself, which
    // is in the set as well, and the comparison then fails instead of looping. The last member has
    // no partner, so n members give n - 1 comparisons.
    for (int i = 0; i + 1 < n; ++i) {
        // The next member of the chain after kette[i], skipping the inner
        // widgets (line edits of spin boxes, tab bars) between them.
        QWidget* x = kette[i]->nextInFocusChain();
        while (x && !glieder.contains(x) && x != kette[i])
            x = x->nextInFocusChain();
        EXPECT_EQ(x, kette[i + 1]) << kette[i]->objectName().toStdString();
    }
}

TEST_F(Form, SlotsInMetaObjectOrder)
{
    // The list follows the order in which moc enters the slots, which is their order of
    // declaration. A slot with a default argument takes two entries, the shorter signature after
    // the full one. Moving, adding or renaming a slot in the class means changing this list too.
    const char* schlitze[] = {
        "set_application_font()", "set_application_default_font()", "set_tabellen_font()",
        "set_application_default_color()", "loadSettings()", "saveSettings()", "set_application_color_system()",
        "set_tabelle_nachkomma()", "maske2Gurt()", "maske2DiagLi()", "maske2DiagRe()", "maske2Stiel()",
        "maske2Blech()", "maske2Last()", "maske2data()", "refresh_plot()", "updateAllWidgets(QFont)",
        "show_helpview()", "data2maske()", "na_select_click()", "display_nachweise(int)", "display_nachweise()",
        "set_fem_default()", "set_blechform()", "set_lochblech_drehung()", "set_lochblech_hersteller(int)",
        "set_lochblech_hersteller()", "set_lochblech_id(int)", "set_lochblech_id()", "set_vm_nachweisverfahren()",
        "fill_cob_Holzguete()", "fill_cob_blech_sni()", "check_actionbuttons()", "check_density()",
        "set_fem_auto()", "check_nw_staebe()", "check_nw_blech()", "check_winkel()", "show_verbindungsmittel()",
        "set_anschlusstyp()", "set_dicke_bauteile()", "set_show_allowd_vm_area()", "check_calculation()",
        "set_snidef_pic()", "set_gurt_seitig()", "set_einrueck_ausrundung()", "set_sb_blech_t()",
        "plot_vm(KARN07_STAB&,QPen)", "plot_blech(QGraphicsPolygonItem*)", "plot_blech_loecher()",
        "plot_ansicht()", "plot_scale()", "fitToWindowAnsicht()", "zoomInAnsicht()", "zoomOutAnsicht()",
        "scale_ansicht(double)", "newLast(KNOTEN_SCHNITTGROESSEN)", "newLast_click()", "deleteLasten_click()",
        "last_click(QModelIndex)", "update_last_summen(QStandardItem*)", "update_last_kmod(int)",
        "update_last_tview()", "shrink()", "schnittgroessen_import()", "set_blechfem_window_modus()",
        "tabwidgetchanged(int)", "change_System_2_2d()", "change_System_2_3d()", "change_System_2_Ansicht()",
        "set_eq_all_mat()", "set_eq_all_vm()", "init_display_nachweise()", "draw_fem_scala()", "speichern()",
        "Progammende(bool)", "Progammende_mit_Speichern()", "Progammende_ohne_Speichern()", "cheat_codes()"};
    const QMetaObject& mo = MainWindow07::staticMetaObject;
    std::vector<std::string> eigene;
    int signale = 0;
    // methodOffset() skips the methods inherited from QMainWindow and its bases, so just those
    // declared by MainWindow07 itself are compared. A method that is neither slot nor signal would
    // pass through uncounted.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        QMetaMethod m = mo.method(i);
        if (m.methodType() == QMetaMethod::Slot) {
            eigene.push_back(m.methodSignature().toStdString());
            // The name is pushed before this check, so size() is the slot's position counted from
            // 1. Positions 1 to 16, up to refresh_plot(), must be public; from
            // updateAllWidgets(QFont) on they must be private.
            EXPECT_EQ(m.access(), eigene.size() <= 16 ? QMetaMethod::Public : QMetaMethod::Private)
                << eigene.back();
        } else if (m.methodType() == QMetaMethod::Signal) {
            ++signale;
        }
    }
    // Equal length is asserted because the loop below uses one index for both lists; with more
    // slots than names it would read past the end of schlitze.
    ASSERT_EQ(eigene.size(), sizeof schlitze / sizeof schlitze[0]);
    for (size_t i = 0; i < eigene.size(); ++i)
        EXPECT_EQ(eigene[i], schlitze[i]) << i;
    EXPECT_EQ(signale, 0);
    // These two slots return something, and the signature does not show it. Their return types are
    // therefore checked apart from the list, so that a change to void does not go unnoticed.
    EXPECT_STREQ(mo.method(mo.indexOfSlot("speichern()")).typeName(), "int");
    EXPECT_STREQ(mo.method(mo.indexOfSlot("plot_blech(QGraphicsPolygonItem*)")).typeName(), "QGraphicsPolygonItem*");
}

// The table of the screen rule and of the graphics probe.
TEST(Rules, SmallScreenAndGraphicsVersion)
{
    // Width = right minus left edge, so a screen 1029 pixels wide gives 1028.
    struct Breite {
        // The limit lies between 1028 and 1029 in this measure. As the measure is one less than
        // the pixel count, a screen 1029 pixels wide still counts as small and one of 1030 pixels
        // does not.
        int breite;
        bool klein;
    } breiten[] = {{799, true}, {1027, true}, {1028, true}, {1029, false}, {1279, false}};
    for (const Breite& b : breiten)
        EXPECT_EQ(Kleiner_Bildschirm(b.breite), b.klein) << b.breite;
    struct Version {
        // The version must be read as numbers from the start of the text. "10.1" shows why:
        // compared as text it would sort before "4.5", yet it is capable. A text that starts with
        // a word, as those of OpenGL ES do, is refused whatever number follows.
        const char* text;
        bool faehig;
    } versionen[] = {
        {"4.5 (Compatibility Profile) Mesa 22.3.6", true},
        {"4.6.0 NVIDIA 535.1", true},
        {"3.3 (Core Profile) Mesa", false},
        {"2.1 Mesa 20.0", false},
        {"1.4", false},
        {"", false},
        {"OpenGL ES 3.2 Mesa", false},
        {"OpenGL ES 2.0", false},
        {"Mesa", false},
        {"10.1", true},
    };
    for (const Version& v : versionen)
        EXPECT_EQ(OpenGL_Version_Faehig(QString::fromLatin1(v.text)), v.faehig) << v.text;
}

// Adds nothing to Fenster but a suite name of its own. Unlike Form it keeps the inherited
// projekt(), and its tests work on the complete window from fenster(), with its dialogs, views and
// filled lists.
class Start : public Fenster {};

TEST_F(Start, StartStateOfTheExample)
{
    auto w = fenster();
    // ui refers to a member of the window, so it is valid just as long as w holds the window.
    Ui_MainWindow07& ui = w->ui;
    EXPECT_EQ(w->windowTitle(), QStringLiteral("7R-DASO, Position 1: Knoten"));
    EXPECT_EQ(main_window, w.get());
    EXPECT_EQ(ui.tabWidget->currentIndex(), 0);
    // The window is not shown yet, so isVisible() would be false for every widget in it.
    // isHidden() tells whether a widget would stay away when the window is shown, and that is what
    // is wanted here.
    for (QWidget* x : std::initializer_list<QWidget*>{ui.cb_gurt_zugstab, ui.cb_stiel_zugstab, ui.cb_diag_li_zugstab,
                                                      ui.cb_diag_re_zugstab, ui.lb_limit_fem_loch, ui.sb_limit_fem_loch,
                                                      ui.lb_fem_smooth, ui.sb_fem_smooth, ui.cb_fem_loch_last,
                                                      ui.pb_fem_default, ui.sb_fem_min, ui.sb_fem_max,
                                                      ui.rotXSlider, ui.rotYSlider, ui.lbl_rotXSlider,
                                                      ui.lbl_snidef_text})
        EXPECT_TRUE(x->isHidden()) << x->objectName().toStdString();
    EXPECT_TRUE(w->lbl_snidef_pic->isHidden());
    // Nothing is calculated: the checks to come are listed at 0 % in the
    // grey group, the rows beyond them are hidden, and no row is on screen
    // before the window is shown.
    const int gelistet = int(karn07_data.nachweise.size());
    EXPECT_GT(gelistet, 0);
    for (int i = 0; i < ERGEBNIS_ZEILEN; ++i) {
        ASSERT_NE(w->ergebnis_balken[i], nullptr);
        EXPECT_FALSE(w->ergebnis_balken[i]->isVisible()) << i;
        EXPECT_EQ(w->ergebnis_balken[i]->isHidden(), i >= gelistet) << i;
        // The bar's scale ends at 120, not at 100, so a value somewhat above 100 can still be
        // drawn as longer than a full one.
        EXPECT_EQ(w->ergebnis_balken[i]->maximum(), 120);
        EXPECT_EQ(w->ergebnis_balken[i]->value(), 0);
        if (i < gelistet) {
            EXPECT_EQ(w->ergebnis_prozent[i]->text(), QStringLiteral("0 %")) << i;
        }
    }
    EXPECT_TRUE(ui.gb_ergebnisse->styleSheet().startsWith(QStringLiteral("QGroupBox { background-color: #f9ffba; color : grey;")));
    // The array has more places than there are rows. The places from ERGEBNIS_ZEILEN on stay null,
    // so a loop over it must stop at ERGEBNIS_ZEILEN or test each pointer.
    for (int i = ERGEBNIS_ZEILEN; i < ERGEBNIS_ZEILEN_PLATZ; ++i)
        EXPECT_EQ(w->ergebnis_balken[i], nullptr);
    // No unsaved change and no calculation at start.
    EXPECT_FALSE(ui.actionDaten_sichern->isEnabled());
    EXPECT_EQ(karn07_data.ergebnisse_gueltig, 0);
    // Compared with the result of the graphics probe and not with true, so the test passes on
    // machines with and without a capable OpenGL.
    EXPECT_EQ(ui.action_sys->isEnabled(), karn07_data.opengl_faehig != 0);
    EXPECT_FALSE(ui.action_sys->isChecked());
    EXPECT_EQ(karn07_data.system_3d, 0);
    EXPECT_NE(w->ansicht_2d, nullptr);
    // The 3D view does not exist yet while the program shows the plane view. Code that uses
    // ansicht_3d has to expect null.
    EXPECT_EQ(w->ansicht_3d, nullptr);
    EXPECT_EQ(ui.tabWidget->isTabEnabled(3), ui.cb_nw_blech->isChecked());
    EXPECT_EQ(ui.cob_blech_ergtyp->currentIndex(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ui.cob_blech_ergtyp->itemData(i, Qt::UserRole).toInt(), i);
    // The fixed lists of the construction.
    ASSERT_EQ(ui.cob_blech_form->count(), 4);
    // Position and stored number differ: the second entry carries 2 and the third carries 1.
    // Whoever reads the choice must take itemData() and not currentIndex(), and whoever sets it
    // must search for the number.
    const int form_daten[] = {0, 2, 1, 3};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ui.cob_blech_form->itemData(i).toInt(), form_daten[i]);
    ASSERT_EQ(ui.cob_blech_mat->count(), 8);
    // The material numbers are neither sorted nor without gaps: position 0 carries 12 and position
    // 6, OSB, carries 4. A reordered list must take its numbers along.
    const int mat_daten[] = {12, 16, 6, 11, 10, 18, 4, 19};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ui.cob_blech_mat->itemData(i).toInt(), mat_daten[i]);
    // The blank at the end belongs to the expected text; a search for the name without it finds no
    // exact match.
    EXPECT_EQ(ui.cob_blech_mat->itemText(0), QStringLiteral("Stahlblech "));
    EXPECT_EQ(ui.cob_blech_mat->itemText(6), QStringLiteral("OSB"));
    EXPECT_EQ(ui.cob_anschlusstyp->count(), 5);
    EXPECT_EQ(ui.cob_anschlusstyp->itemText(4), QStringLiteral("Bleche/Laschen außen einseitig bündig"));
    EXPECT_EQ(ui.cob_gurt_seitig->itemText(2), QStringLiteral("Gurt einseitig rechts"));
    EXPECT_EQ(ui.cob_holzart_gurt->count(), 4);
    EXPECT_EQ(ui.cob_lochblech_hersteller->count(), int(lochblech_katalog.hersteller_namen.size()));
    Fenster::bild(*w, "start.png");
}

TEST_F(Start, ChangeMarkingReachesDialogsButNotTheViewControls)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    // Excluded names: view and result selectors.
    ui.sld_holz->setValue(40);
    ui.sld_blech->setValue(30);
    // Toggled from its present state, so it is a real change whatever the start value is. A check
    // box set to the state it already has sends no signal and would prove nothing.
    ui.cb_show_allowd_vm_area->setChecked(!ui.cb_show_allowd_vm_area->isChecked());
    ui.cob_blech_ergtyp->setCurrentIndex(2);
    EXPECT_FALSE(ui.actionDaten_sichern->isEnabled());
    // A widget of the options dialog with one of the prefixes.
    w->optionen_dialog->cb_koor_vm->setChecked(!w->optionen_dialog->cb_koor_vm->isChecked());
    EXPECT_TRUE(ui.actionDaten_sichern->isEnabled());
    EXPECT_EQ(karn07_data.ergebnisse_gueltig, 0);
    // Takes the mark of the dialog's change away again. Without this line the last check would
    // pass even if the form's own widgets were not connected.
    ui.actionDaten_sichern->setEnabled(false);
    // A widget of the form.
    ui.sb_b_stiel->setValue(ui.sb_b_stiel->value() + 10.0);
    EXPECT_TRUE(ui.actionDaten_sichern->isEnabled());
}

TEST_F(Start, CheatCodesAndTabChanges)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    w->show();
    QApplication::setActiveWindow(w.get());
    // Activation comes from the window system some time after the request. The keys are sent once
    // it has arrived, so that a missing reaction is not merely a matter of timing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QWidget* sechs[] = {ui.sb_fem_min, ui.sb_fem_max, ui.sb_fem_smooth, ui.lb_fem_smooth, ui.cb_fem_loch_last,
                        ui.pb_fem_default};
    // The key combination works as a switch: the first press shows the six plate calculation
    // widgets and the second hides them again. sb_limit_fem_loch is hidden at start as well but is
    // not one of them.
    QTest::keyClick(w.get(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    for (QWidget* x : sechs)
        EXPECT_FALSE(x->isHidden()) << x->objectName().toStdString();
    EXPECT_TRUE(ui.sb_limit_fem_loch->isHidden());
    QTest::keyClick(w.get(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    for (QWidget* x : sechs)
        EXPECT_TRUE(x->isHidden()) << x->objectName().toStdString();

    // Tab "Schnittgrößen": the sign convention instead of the view.
    ui.tabWidget->setCurrentIndex(1);
    EXPECT_TRUE(w->ansicht_2d->isHidden());
    EXPECT_TRUE(ui.btnImageZoomInWand->isHidden());
    EXPECT_TRUE(ui.rotZSlider->isHidden());
    EXPECT_FALSE(w->lbl_snidef_pic->isHidden());
    EXPECT_FALSE(ui.lbl_snidef_text->isHidden());
    // Tab "FEM-Blech" before any plate calculation: selectors disabled.
    ui.tabWidget->setTabEnabled(3, true);
    ui.tabWidget->setCurrentIndex(3);
    EXPECT_FALSE(w->ansicht_2d->isHidden());
    EXPECT_TRUE(w->lbl_snidef_pic->isHidden());
    for (QWidget* x : std::initializer_list<QWidget*>{ui.cob_blech_lf, ui.cob_blech_ergtyp, ui.cob_blech_sni,
                                                      ui.lbl_fem_min, ui.lbl_fem_max, ui.lbl_fem_einheit,
                                                      ui.lbl_fem_scala})
        EXPECT_FALSE(x->isEnabled()) << x->objectName().toStdString();
}

// Waits until the window's size has settled: on a real display a change of
// its least size reaches it through the window system, some time later.
void Ruhig(QWidget* w)
{
    QSize vorher = w->size();
    // Ends when three readings in a row, 50 ms apart, match the one before. A window at rest takes
    // 3 rounds, about 150 ms; a change seen in round 2 sets the count back to 0 and makes it 5
    // rounds. After 100 rounds, about 5 seconds, it returns without an error, and the caller's
    // comparison has to decide.
    for (int ruhig = 0, runde = 0; ruhig < 3 && runde < 100; ++runde) {
        QTest::qWait(50);
        ruhig = w->size() == vorher ? ruhig + 1 : 0;
        vorher = w->size();
    }
}

// The window keeps the size it has (at start its minimum, or what the user
// gave it) whatever tab is shown: no tab's content may push it wider.
TEST_F(Start, TabChangesKeepTheWindowSize)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    ui.tabWidget->setTabEnabled(3, true);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    Ruhig(w.get());
    const QSize start = w->size();
    // No two neighbours are equal, so each step is a real tab change. The row ends on tab 0, where
    // it began, so the second pass below starts from the same state.
    const int folge[] = {1, 2, 3, 0, 3, 1, 0};
    for (int tab : folge) {
        ui.tabWidget->setCurrentIndex(tab);
        Ruhig(w.get());
        EXPECT_EQ(w->size(), start) << "tab " << tab;
        // Pictures are saved only when the variable names a directory; they are for looking at and
        // do not affect the result.
        if (const char* d = std::getenv("KARN07_SHOT_DIR"))
            w->grab().save(QString::fromLocal8Bit(d) + QStringLiteral("/tab%1.png").arg(tab));
    }
    // At its least size a window can only be pushed wider. The second pass starts larger, so it
    // also notices a tab change that throws the window back to a smaller size.
    const QSize gross = start + QSize(150, 60);
    w->resize(gross);
    Ruhig(w.get());
    for (int tab : folge) {
        ui.tabWidget->setCurrentIndex(tab);
        Ruhig(w.get());
        EXPECT_EQ(w->size(), gross) << "tab " << tab;
    }
}

// The result display after a calculation enables the plate result
// selectors, but the tab "Schnittgrößen" keeps its sign sketch in place of
// the node view; on the other tabs the view comes back.
TEST_F(Start, ResultDisplayKeepsTheSignSketchOfTheLoadTab)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    ui.tabWidget->setCurrentIndex(1);
    ASSERT_FALSE(w->lbl_snidef_pic->isHidden());
    // The checks listed without calculating: the road of every result
    // display, also that of preview and print.
    ASSERT_TRUE(QMetaObject::invokeMethod(w.get(), "display_nachweise", Qt::DirectConnection, Q_ARG(int, 0)));
    ASSERT_GT(karn07_data.nachweise.size(), 0);   // the display ran to its results
    EXPECT_TRUE(w->ansicht_2d->isHidden());
    EXPECT_TRUE(ui.btnImageZoomInWand->isHidden());
    EXPECT_TRUE(ui.rotZSlider->isHidden());
    EXPECT_FALSE(w->lbl_snidef_pic->isHidden());
    EXPECT_FALSE(ui.lbl_snidef_text->isHidden());
    ui.tabWidget->setCurrentIndex(0);
    // Displayed again on another tab: the sketch must depend on the tab now shown and must not
    // remain from the display before.
    ASSERT_TRUE(QMetaObject::invokeMethod(w.get(), "display_nachweise", Qt::DirectConnection, Q_ARG(int, 0)));
    EXPECT_FALSE(w->ansicht_2d->isHidden());
    EXPECT_TRUE(w->lbl_snidef_pic->isHidden());
}

// Texts are shown whole in the fonts we ship: the exit dialog's buttons
// (icon and text inside the button's frame) and the load-case choice of the
// tab "FEM-Blech" with a load-case name longer than its 150 pixels.
int Platz_Knopf(QPushButton* b)
{
    // The option is filled by hand because the button's own initStyleOption() is protected.
    // initFrom() brings rectangle, state and font; text, icon and icon size must be added.
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    const QRect inhalt = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
    // The icon and its gap of 4 pixels stand before the text.
    return inhalt.width() - b->iconSize().width() - 4;
}

int Platz_Auswahl(QComboBox* c)
{
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = c->isEditable();
    // The style's edit field leaves out the frame and the arrow, so this is less than width().
    // Comparing a text with width() would let it run under the arrow.
    return c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width();
}

QString Ohne_Kuerzel(QString t)
{
    // The ampersand marks the shortcut letter and is not drawn; left in, it would make the
    // measured text too wide. t is a copy, so the button keeps its text.
    return t.remove(QLatin1Char('&'));
}

TEST_F(Start, ButtonAndChoiceTextsAreNotCutOff)
{
    auto w = fenster();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // trigger() comes back while the exit dialog is still open, so the dialog can be measured here
    // and closed by its own button further down.
    w->ui.actionEnde->trigger();
    ExitDialog* d = w->ende_dialog;
    ASSERT_TRUE(d->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    for (QPushButton* b : {d->butAbbruch, d->butExitNoSave, d->butExitSave}) {
        const int text = b->fontMetrics().horizontalAdvance(Ohne_Kuerzel(b->text()));
        EXPECT_LE(text, Platz_Knopf(b)) << b->objectName().toStdString();
        // The sizes of the form stay the least sizes.
        EXPECT_GE(b->width(), b == d->butAbbruch ? 151 : 181);
        EXPECT_GE(b->height(), 41);
    }
    if (const char* dir = std::getenv("KARN07_SHOT_DIR"))
        d->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/ende_dialog.png"));
    d->butAbbruch->click();

    Ui_MainWindow07& ui = w->ui;
    ui.tabWidget->setTabEnabled(3, true);
    // A long name comes in while the tab is hidden (as from the load
    // table): the window widens then, not when the tab is shown.
    const QString lang = QStringLiteral("Lastkombination Schnee und Wind aus Westen");
    ui.cob_blech_lf->addItem(lang);
    ui.cob_blech_lf->setCurrentIndex(ui.cob_blech_lf->count() - 1);
    Ruhig(w.get());
    // Taken after the long entry has had its effect and before the tab changes. Measured earlier,
    // the permitted widening would look like an effect of the tab change.
    const QSize vorher = w->size();
    ui.tabWidget->setCurrentIndex(3);
    Ruhig(w.get());
    EXPECT_EQ(w->size(), vorher);
    for (int i = 0; i < ui.cob_blech_lf->count(); ++i) {
        const int text = ui.cob_blech_lf->fontMetrics().horizontalAdvance(ui.cob_blech_lf->itemText(i));
        EXPECT_LE(text, Platz_Auswahl(ui.cob_blech_lf)) << ui.cob_blech_lf->itemText(i).toStdString();
    }
    EXPECT_GE(ui.cob_blech_lf->width(), 150);
    if (const char* dir = std::getenv("KARN07_SHOT_DIR"))
        w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/fem_blech_lastfall.png"));
}

// The program's own box in an unattended run whose time to close is no
// number: it ends at once without its "ja", instead of waiting for ever.
TEST_F(Start, MessageBoxOfARefusedTimeToCloseEndsAtOnce)
{
    for (const char* wert : {"abc", "1.5"}) {
        // The variable applies to the whole process. It is set before the box is made and removed
        // after the loop, so that it does not reach boxes of later tests.
        setenv("KARN07_CLOSE_AFTER_MS", wert, 1);
        QIMsg box;
        // The text is given in Latin-1, where \xf6 is the letter ö. The escape ends there because
        // s is no hexadecimal digit; a letter from a to f after it would be swallowed.
        box.add_text("Wirklich alle Lasten l\xf6schen ?");
        box.set_question(true);
        bool haengt = false;
        // A way out should the box stay open: after 5 seconds it is closed and the test fails
        // instead of hanging. With the box as context object the timer lapses when the box is
        // destroyed, so the references in the lambda are not used after their round of the loop.
        QTimer::singleShot(5000, &box, [&] {
            haengt = true;
            box.done(0);
        });
        EXPECT_FALSE(box.ask_question()) << wert;
        EXPECT_FALSE(haengt) << wert;
    }
    unsetenv("KARN07_CLOSE_AFTER_MS");
}

// The message box: titles, symbols, answers; Escape and the frame's close
// button give no answer; it lies centred over the active window.
TEST_F(Start, MessageBoxAnswersTitlesAndPlacement)
{
    // One row is one box: how it is set up, the button that answers it, and the answer, title and
    // icon expected. Symbol 3 has a picture of its own and is checked by its pixmap, so its icon
    // column stays NoIcon; the numbers 7 and -1 show no standard icon either.
    struct Case {
        bool frage;
        bool titel_gesetzt;
        int symbol;
        const char* knopf;
        bool antwort;
        const char* titel;
        QMessageBox::Icon icon;
    } cases[] = {
        {true, false, 3, "ja", true, "Nachfrage", QMessageBox::NoIcon},
        {true, false, 3, "nein", false, "Nachfrage", QMessageBox::NoIcon},
        {true, true, 1, "ja", true, "Eigen", QMessageBox::Information},
        {false, false, 4, "weiter", false, "Hinweis", QMessageBox::Critical},
        {false, false, 5, "weiter", false, "Hinweis", QMessageBox::Question},
        {false, false, 7, "weiter", false, "Hinweis", QMessageBox::NoIcon},
        {false, false, -1, "weiter", false, "Hinweis", QMessageBox::NoIcon},
    };
    for (const Case& c : cases) {
        QIMsg box;
        // The title is set before set_question(), so the row with "Eigen" also shows that a
        // question replaces just the default title "Hinweis" by "Nachfrage" and leaves a given one
        // alone.
        if (c.titel_gesetzt)
            box.set_title("Eigen");
        box.add_text("Wirklich alle Lasten l\xf6schen ?");
        box.set_symbol(c.symbol);
        if (c.frage)
            box.set_question(true);
        // Starts as the opposite of the expected answer, so a box that did not deliver its result
        // fails the comparison.
        bool a = !c.antwort;
        // ask_question() and run() return only when the box is closed, so the box must be checked
        // and answered while the call is still running. That is why the call and the checks are
        // handed over as functions.
        const fenster::Box gezeigt = fenster::antworten(
            QString::fromLatin1(c.knopf), [&] { a = c.frage ? box.ask_question() : box.run(); },
            [](QMessageBox* b) {
                // Escape and the frame's close request end nothing.
                QTest::keyClick(b, Qt::Key_Escape);
                b->close();
                EXPECT_TRUE(b->isVisible());
            });
        EXPECT_EQ(a, c.antwort) << c.knopf << " " << c.symbol;
        EXPECT_EQ(gezeigt.titel, QString::fromLatin1(c.titel));
        EXPECT_EQ(box.text, QStringLiteral("Wirklich alle Lasten löschen ?"));
        if (c.symbol == 3) {
            EXPECT_FALSE(box.iconPixmap().isNull());
        } else {
            EXPECT_EQ(box.icon(), c.icon) << c.symbol;
        }
    }
    // Centred over the active window, divisions truncating.
    EXPECT_EQ(QIMsg_Position(100, 50, 801, 601, 200, 100), QPoint(100 + 300, 50 + 250));
    // A box wider than the window gets a negative offset, and the division rounds towards zero:
    // (100 - 301) / 2 = -100. Rounding down, as a shift does, would give -101. Downwards it is
    // (100 - 41) / 2 = 29.
    EXPECT_EQ(QIMsg_Position(0, 0, 100, 100, 301, 41), QPoint(-100, 29));
}

} // namespace
