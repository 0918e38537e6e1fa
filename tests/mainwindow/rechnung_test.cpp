// The calculation from the window, its result rows, the options dialog,
// saving and the program end, and the whole road of an engineer on a copy
// of the example with the real plate solver.

#include "fenster.h"

#include "model/projektdatei.h"
#include "core/widgets/busywindow.h"
#include "mainwindow/exitdialog.h"
#include "mainwindow/optionsdialog.h"
#include "mainwindow/spinboxdelegate.h"
#include "mainwindow/ui_mainwindow07.h"
#include "platform/helpview.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>

#include "materials/holzwerte.h"
#include "verification/femlauf.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

using fenster::Fenster;

namespace {

bool existiert(const char* pfad)
{
    return QFileInfo::exists(QString::fromLocal8Bit(pfad));
}

void anlegen(const std::string& pfad)
{
    QFile f(QString::fromStdString(pfad));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x\n");
}

class Rechnung : public Fenster {};

std::string lies(const char* pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Keeps a copy of the report when KARN07_SHOT_DIR names a folder, to be
// rendered and looked at.
void bericht_behalten(const char* name)
{
    if (const char* dir = std::getenv("KARN07_SHOT_DIR"))
        QFile::copy(QString::fromLocal8Bit(list_file), QString::fromLocal8Bit(dir) + QLatin1Char('/') + QString::fromLatin1(name));
}

// Closes the print previews that a preview action opened.
void vorschau_schliessen()
{
    for (QWidget* t : QApplication::topLevelWidgets())
        if (QPrintPreviewDialog* p = qobject_cast<QPrintPreviewDialog*>(t))
            p->close();
}

// Bars and percentages of the result rows: u = 100 x utilisation; the bar
// holds the integer part up to its end value 120, red above 100.1 %; the
// text is u rounded, "∞" above 99999.
TEST_F(Rechnung, ResultRowsShowBarsPercentagesAndColours)
{
    auto w = fenster();
    const QString gruen = w->css_balken_gruen, rot = w->css_balken_rot;
    struct Case {
        double ausnutzung;
        int balken;
        const char* text;
        bool rot;
    } cases[] = {
        {1.0005, 100, "100 %", false}, // 100.05 <= 100.1
        {1.0015, 100, "100 %", true},  // 100.15 > 100.1
        {1.35, 120, "135 %", true},    // 135 > 120: full bar
        {0.996, 99, "100 %", false},   // 99.6: bar 99, text rounds to 100
        {1000.0, 120, "∞", true},      // 100000 > 99999
    };
    KARN07_DATA& m = karn07_data;
    m.nachweise.clear();
    m.nachweise_ausnutzung.clear();
    for (const Case& c : cases) {
        m.nachweise.append(QStringLiteral("Nachweis %1").arg(c.ausnutzung));
        m.nachweise_ausnutzung.append(c.ausnutzung);
    }
    m.max_ausnutzung = 1000.0;
    // Valid results are shown as they stand, without a new calculation.
    m.ergebnisse_gueltig = 1;
    fenster::rufen(w.get(), "display_nachweise");
    const int n = int(sizeof cases / sizeof cases[0]);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(w->ergebnis_balken[i]->value(), cases[i].balken) << i;
        EXPECT_EQ(w->ergebnis_prozent[i]->text(), QString::fromUtf8(cases[i].text)) << i;
        EXPECT_EQ(w->ergebnis_balken[i]->styleSheet(), cases[i].rot ? rot : gruen) << i;
        EXPECT_FALSE(w->ergebnis_balken[i]->isHidden()) << i;
        EXPECT_EQ(w->ergebnis_name[i]->text(), m.nachweise[i]);
    }
    // Rows beyond the list are cleared and hidden.
    for (int i = n; i < ERGEBNIS_ZEILEN; ++i) {
        EXPECT_TRUE(w->ergebnis_balken[i]->isHidden()) << i;
        EXPECT_EQ(w->ergebnis_prozent[i]->text(), QString()) << i;
        EXPECT_EQ(w->ergebnis_balken[i]->value(), 0) << i;
    }
    // The node is red above 1.001, green up to it, grey when listed only.
    const QString& gb = w->ui.gb_ergebnisse->styleSheet();
    EXPECT_TRUE(gb.startsWith(QStringLiteral("QGroupBox { background-color: #ff9999; color : red;"))) << gb.toStdString();
    m.max_ausnutzung = 1.001;
    m.ergebnisse_gueltig = 1;
    fenster::rufen(w.get(), "display_nachweise");
    EXPECT_TRUE(w->ui.gb_ergebnisse->styleSheet().startsWith(QStringLiteral("QGroupBox { background-color: #bcffcf; color : green;")));
    EXPECT_FALSE(w->ui.actionCalculation->isEnabled());
    // An edit makes the results invalid and the group grey again.
    w->ui.sb_b_stiel->setValue(w->ui.sb_b_stiel->value() + 10.0);
    EXPECT_EQ(m.ergebnisse_gueltig, 0);
    EXPECT_TRUE(w->ui.gb_ergebnisse->styleSheet().startsWith(QStringLiteral("QGroupBox { background-color: #f9ffba; color : grey;")));
    EXPECT_TRUE(w->ui.actionCalculation->isEnabled());
}

TEST_F(Rechnung, CalculationNeedsFastenersAndLoads)
{
    auto w = fenster();
    KARN07_DATA& m = karn07_data;
    KARN07_STAB* s = m.knoten.stab;
    struct Case {
        int stab, zeilen, spalten, vorhanden;
        int status;
    } cases[] = {
        {0, 1, 1, 1, 1}, // 1 x 1 <= 1 in the left chord
        {0, 1, 1, 0, 1}, // the left chord counts even when absent
        {2, 1, 1, 1, 3}, // the post
        {2, 1, 1, 0, 0}, // an absent post does not count
        {4, 2, 1, 1, 0}, // two fasteners suffice
        {4, 1, 0, 1, 5}, // none in the right diagonal
    };
    for (const Case& c : cases) {
        Init_Model_Defaults(karn07_data);
        ASSERT_EQ(m.read_data(), 1);
        s[c.stab].zeilen = c.zeilen;
        s[c.stab].spalten = c.spalten;
        s[c.stab].vorhanden = c.vorhanden;
        fenster::rufen(w.get(), "check_calculation");
        EXPECT_EQ(m.status_berechnung, c.status) << c.stab << " " << c.zeilen << "x" << c.spalten;
    }
    // No load combination: 5.
    Init_Model_Defaults(karn07_data);
    ASSERT_EQ(m.read_data(), 1);
    fenster::antworten(QStringLiteral("ja"), [&] { w->ui.pb_last_delete_all->click(); });
    EXPECT_EQ(m.status_berechnung, 5);
    EXPECT_FALSE(w->ui.actionCalculation->isEnabled());
}

// A greyed calculate action says why, in the words of the input check,
// in its tool tip and in the title of the result group; a preview of such
// a node gives a report that states the reason and holds no result.
TEST_F(Rechnung, GreyedCalculationSaysWhy)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    KARN07_DATA& m = karn07_data;
    KARN07_STAB* s = m.knoten.stab;
    struct Case {
        int stab, zweiteilig;
        const char* grund;
    } cases[] = {
        {GURT_LINKS, 0, "Fehler! zu wenig Verbindungsmittel im Gurt links"},
        {GURT_LINKS, 1, "Fehler! zu wenig Verbindungsmittel in Gurt links"},
        {GURT_RECHTS, 1, "Fehler! zu wenig Verbindungsmittel in Gurt rechts"},
        {STIEL, 0, "Fehler! zu wenig Verbindungsmittel im Stiel"},
        {DIAGONALE_RECHTS, 0, "Fehler! zu wenig Verbindungsmittel in Diagonale rechts"},
    };
    for (const Case& c : cases) {
        Init_Model_Defaults(karn07_data);
        ASSERT_EQ(m.read_data(), 1);
        s[GURT_LINKS].zweiteilig = s[GURT_RECHTS].zweiteilig = c.zweiteilig;
        s[c.stab].vorhanden = 1;
        s[c.stab].zeilen = 1;
        s[c.stab].spalten = 1;
        fenster::rufen(w.get(), "check_actionbuttons");
        SCOPED_TRACE(c.grund);
        EXPECT_FALSE(ui.actionCalculation->isEnabled());
        EXPECT_EQ(ui.actionCalculation->toolTip(),
                  QString::fromUtf8("Berechnung nicht möglich:\n") + QString::fromLatin1(c.grund));
        EXPECT_EQ(ui.gb_ergebnisse->title(), QString::fromUtf8("Berechnung nicht möglich: ") + QString::fromLatin1(c.grund));
    }
    // Every finding is named, not only the one whose code stands.
    s[STIEL].vorhanden = 1;
    s[STIEL].zeilen = s[STIEL].spalten = 1;
    fenster::rufen(w.get(), "check_actionbuttons");
    EXPECT_EQ(ui.gb_ergebnisse->title(),
              QString::fromUtf8("Berechnung nicht möglich: Fehler! zu wenig Verbindungsmittel im Stiel; "
                                "Fehler! zu wenig Verbindungsmittel in Diagonale rechts"));
    // A node that can be calculated: the action's own text, no title.
    Init_Model_Defaults(karn07_data);
    ASSERT_EQ(m.read_data(), 1);
    fenster::rufen(w.get(), "check_actionbuttons");
    EXPECT_TRUE(ui.actionCalculation->isEnabled());
    EXPECT_EQ(ui.actionCalculation->toolTip(), QString::fromUtf8("Berechnung durchführen"));
    EXPECT_EQ(ui.gb_ergebnisse->title(), QString());

    // No load combination.
    fenster::antworten(QStringLiteral("ja"), [&] { ui.pb_last_delete_all->click(); });
    ASSERT_EQ(w->lasten_model->rowCount(), 0);
    EXPECT_FALSE(ui.actionCalculation->isEnabled());
    EXPECT_EQ(ui.actionCalculation->toolTip(),
              QString::fromUtf8("Berechnung nicht möglich:\nFehler! keine Lastfallkombination vorhanden"));
    EXPECT_EQ(ui.gb_ergebnisse->title(),
              QString::fromUtf8("Berechnung nicht möglich: Fehler! keine Lastfallkombination vorhanden"));
    ui.tabWidget->setCurrentIndex(2);
    Fenster::bild(*w, "ohne_lasten.png");

    // The preview shows the input check's box, then the report, which
    // states the reason and has no result line.
    fenster::meldungen().clear();
    ui.actionDruckvorschau->trigger();
    vorschau_schliessen();
    ASSERT_EQ(fenster::meldungen().size(), 1u);
    EXPECT_TRUE(fenster::meldungen()[0].contains(QStringLiteral("Fehler! keine Lastfallkombination vorhanden")))
        << fenster::meldungen()[0].toStdString();
    ASSERT_TRUE(existiert(list_file));
    bericht_behalten("ohne_lasten.ulx");
    const std::string doc = lies(list_file);
    EXPECT_NE(doc.find("Die Nachweise konnten nicht gef\x81hrt werden"), std::string::npos);
    EXPECT_NE(doc.find("Fehler! keine Lastfallkombination vorhanden"), std::string::npos);
    for (const char* nie : {"erf\x81llt", "1000000", "Maximale Ausnutzung", "\xCEHok."})
        EXPECT_EQ(doc.find(nie), std::string::npos) << nie;
}

// The example calculated without an installed plate solver: the plate's
// row says that it was not checked and why, in place of a bar and a
// number; the node is red and names the plate; the report's verdict names
// it too, and no 1000000 stands anywhere.
TEST_F(Rechnung, FailedPlateAnalysisShowsItsReasonInItsRow)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    KARN07_DATA& m = karn07_data;
    ASSERT_TRUE(ui.cb_nw_blech->isChecked());
    ui.actionCalculation->trigger();
    ASSERT_EQ(m.fem_fehler, FEM_NICHT_GESTARTET);
    const QString offen = QString::fromUtf8("Tragfähigkeit Knotenblech: nicht nachgewiesen");
    int blech = -1, erste_lochleibung = -1, sichtbar = 0;
    for (int i = 0; i < ERGEBNIS_ZEILEN; ++i) {
        if (w->ergebnis_name[i]->isHidden())
            continue;
        ++sichtbar;
        const QString name = w->ergebnis_name[i]->text();
        if (name.startsWith(offen))
            blech = i;
        if (name.startsWith(QStringLiteral("Lochleibung ")) && erste_lochleibung < 0)
            erste_lochleibung = i;
        EXPECT_NE(w->ergebnis_prozent[i]->text(), QString::fromUtf8("∞")) << i;
        EXPECT_FALSE(w->ergebnis_prozent[i]->text().contains(QStringLiteral("1000000"))) << i;
    }
    ASSERT_GE(blech, 0);
    // One row per performed check and one for the plate.
    EXPECT_EQ(sichtbar, m.nachweise.size() + 1);
    EXPECT_TRUE(w->ergebnis_name[blech]->text().contains(QStringLiteral("plavex wurde nicht gestartet")))
        << w->ergebnis_name[blech]->text().toStdString();
    EXPECT_TRUE(w->ergebnis_balken[blech]->isHidden());
    EXPECT_TRUE(w->ergebnis_prozent[blech]->isHidden());
    // The plate keeps its place: after the timber checks, before the hole
    // bearing.
    ASSERT_GE(erste_lochleibung, 0);
    EXPECT_EQ(blech + 1, erste_lochleibung);
    EXPECT_TRUE(ui.gb_ergebnisse->styleSheet().contains(QStringLiteral("color : red;")));
    EXPECT_EQ(ui.gb_ergebnisse->title(), QString::fromUtf8("nicht nachgewiesen: Tragfähigkeit Knotenblech"));
    EXPECT_LT(m.max_ausnutzung, 1.0e3);
    ui.tabWidget->setCurrentIndex(2);
    w->resize(1400, 900);
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    Fenster::bild(*w, "blech_nicht_nachgewiesen.png");

    ui.actionDruckvorschau->trigger();
    vorschau_schliessen();
    ASSERT_TRUE(existiert(list_file));
    bericht_behalten("blech_nicht_nachgewiesen.ulx");
    const std::string doc = lies(list_file);
    EXPECT_NE(doc.find("Nachweis konnte nicht gef\x81hrt werden, Fehler-Nr.: 1"), std::string::npos);
    EXPECT_NE(doc.find(", Nachweis Knotenblech nicht gef\x81hrt \x88 "), std::string::npos);
    EXPECT_EQ(doc.find("1000000"), std::string::npos);

    // Without the plate check (and so without hole bearing) every row is a
    // plain row again, the plate's old row among them.
    ui.cb_nw_blech->click();
    ASSERT_FALSE(ui.cb_nw_blech->isChecked());
    EXPECT_EQ(ui.gb_ergebnisse->title(), QString());
    ui.actionCalculation->trigger();
    EXPECT_TRUE(m.nachweise_offen.empty());
    for (int i = 0; i < ERGEBNIS_ZEILEN; ++i) {
        EXPECT_FALSE(w->ergebnis_name[i]->text().contains(QStringLiteral("nicht nachgewiesen"))) << i;
        EXPECT_FALSE(w->ergebnis_name[i]->wordWrap()) << i;
        EXPECT_TRUE(w->ergebnis_name[i]->styleSheet().isEmpty()) << i;
        EXPECT_EQ(w->ergebnis_balken[i]->isHidden(), i >= m.nachweise.size()) << i;
    }
    EXPECT_TRUE(ui.gb_ergebnisse->title().isEmpty());
}

// A post force of 1e300 kN in the project file is calculated as stored; its
// square overflows in the fastener forces. Each check it reaches has a row
// of its own with the reason, no bar and no number; the node is red and
// the group's title names them; no row reads "inf" or "nan".
TEST_F(Rechnung, ForceBeyondTheRangeOfTheChecksIsNotCarriedOut)
{
    std::string projekt = lies(datei("POS1_01.inp").c_str());
    const std::string stiel = " 2 0.000000 0.000000 8.000000 0.900000\n";
    ASSERT_NE(projekt.find(stiel), std::string::npos);
    projekt.replace(projekt.find(stiel), stiel.size(), " 2 0.000000 0.000000 1e300 0.900000\n");
    std::ofstream(datei("POS1_01.inp"), std::ios::binary) << projekt;
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    KARN07_DATA& m = karn07_data;
    ASSERT_FALSE(m.lasten.empty());
    EXPECT_EQ(m.lasten[0].stab[STIEL].n_d, 1e300);
    ASSERT_TRUE(ui.cb_nw_blech->isChecked());
    ui.actionCalculation->trigger();
    EXPECT_EQ(m.fem_fehler, FEM_NICHT_ENDLICH);
    const QString grund = QString::fromUtf8("die Ausnutzung ist keine endliche Zahl (Kräfte oder Beiwerte außerhalb des "
                                            "Zahlenbereichs)");
    QStringList offen;
    for (int i = 0; i < ERGEBNIS_ZEILEN; ++i) {
        if (w->ergebnis_name[i]->isHidden())
            continue;
        const QString name = w->ergebnis_name[i]->text();
        for (const char* wort : {"inf", "nan"})
            EXPECT_FALSE(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(wort)),
                                            QRegularExpression::CaseInsensitiveOption)
                             .match(name + QLatin1Char(' ') + w->ergebnis_prozent[i]->text())
                             .hasMatch())
                << name.toStdString();
        const int p = name.indexOf(QStringLiteral(": nicht nachgewiesen \u2013 "));
        if (p < 0)
            continue;
        offen << name.left(p);
        EXPECT_TRUE(name.contains(grund)) << name.toStdString();
        EXPECT_TRUE(w->ergebnis_balken[i]->isHidden()) << i;
        EXPECT_TRUE(w->ergebnis_prozent[i]->isHidden()) << i;
    }
    EXPECT_EQ(offen, (QStringList{QStringLiteral("Verbindungsmittel Stiel"),
                                  QString::fromUtf8("Tragfähigkeit Knotenblech"), QStringLiteral("Lochleibung Stiel")}));
    EXPECT_TRUE(ui.gb_ergebnisse->styleSheet().contains(QStringLiteral("color : red;")));
    EXPECT_EQ(ui.gb_ergebnisse->title(), QStringLiteral("nicht nachgewiesen: ") + offen.join(QStringLiteral(", ")));
    ui.tabWidget->setCurrentIndex(2);
    w->resize(1400, 900);
    w->show();
    QTest::qWait(50);
    Fenster::bild(*w, "kraft_ausserhalb_zahlenbereich.png");
}

TEST_F(Rechnung, PlateCheckNeedsTheNodePointInsideThePlate)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    // A rectangle moved 2000 mm away holds no node point.
    ui.cob_blech_form->setCurrentIndex(ui.cob_blech_form->findData(0));
    ui.sb_blech_dx->setValue(2000.0);
    w->maske2data();
    fenster::rufen(w.get(), "check_nw_blech");
    EXPECT_FALSE(ui.cb_nw_blech->isEnabled());
    EXPECT_FALSE(ui.cb_nw_blech->isChecked());
    EXPECT_FALSE(ui.lbl_msg_nw_blech->isHidden());
    ui.sb_blech_dx->setValue(0.0);
    w->maske2data();
    fenster::rufen(w.get(), "check_nw_blech");
    EXPECT_TRUE(ui.cb_nw_blech->isEnabled());
    EXPECT_TRUE(ui.lbl_msg_nw_blech->isHidden());
    // The tension joint: outer plates of a wood-based panel with the plate
    // check on.
    ui.cb_nw_blech->setChecked(true);
    struct Case {
        int anschluss, material;
        bool zug;
    } cases[] = {{1, 6, true}, {1, 12, false}, {0, 6, false}, {4, 4, true}};
    for (const Case& c : cases) {
        ui.cob_anschlusstyp->setCurrentIndex(ui.cob_anschlusstyp->findData(c.anschluss));
        ui.cob_blech_mat->setCurrentIndex(ui.cob_blech_mat->findData(c.material));
        ui.cb_nw_blech->setChecked(true);
        fenster::rufen(w.get(), "check_nw_blech");
        EXPECT_EQ(ui.cb_Zuganschluss->isEnabled(), c.zug) << c.anschluss << " " << c.material;
    }
}

TEST_F(Rechnung, ComponentListsByPlateMaterialAndViewModes)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    struct Case {
        int material;
        int anzahl;
        const char* tab;
    } cases[] = {{6, 10, "FEM-Holz"}, {12, 9, "FEM-Blech"}, {19, 10, "FEM-Holz"}, {16, 9, "FEM-Blech"}};
    for (const Case& c : cases) {
        ui.cob_blech_mat->setCurrentIndex(ui.cob_blech_mat->findData(c.material));
        EXPECT_EQ(ui.cob_blech_sni->count(), c.anzahl) << c.material;
        EXPECT_EQ(ui.cob_blech_sni->currentData().toInt(), 7) << c.material;
        EXPECT_EQ(ui.cob_blech_sni->currentText(), QStringLiteral("U"));
        EXPECT_EQ(ui.tabWidget->tabText(3), QString::fromLatin1(c.tab)) << c.material;
    }
    // Mesh: selectors of the legend off; contours: all on; vectors: only
    // the colour scale.
    struct Modus {
        int index;
        bool sni, skala;
    } modi[] = {{0, false, false}, {1, true, true}, {2, false, false}, {3, false, true}};
    for (const Modus& md : modi) {
        ui.cob_blech_ergtyp->setCurrentIndex(md.index);
        fenster::rufen(w.get(), "set_blechfem_window_modus");
        EXPECT_EQ(ui.cob_blech_sni->isEnabled(), md.sni) << md.index;
        EXPECT_EQ(ui.lbl_fem_min->isEnabled(), md.sni) << md.index;
        EXPECT_EQ(ui.lbl_fem_scala->isEnabled(), md.skala) << md.index;
    }
}

TEST_F(Rechnung, OptionsDialogStoresAndReads)
{
    auto w = fenster();
    OptionsDialog* d = w->optionen_dialog;
    KARN07_DATA& m = karn07_data;
    EXPECT_EQ(d->rb_sni_massgebend->isChecked(), m.sni_alle == 0);
    EXPECT_EQ(d->sb_nk_sni->maximum(), 4);
    EXPECT_EQ(d->sb_nk_sni->minimum(), 0);
    // Unchecking "Verformungen" disables its two boxes without clearing
    // them; OK stores 0 for the row and the boxes as they are.
    d->cb_blech_verf->setChecked(true);
    d->cb_blech_verf_g->setChecked(true);
    d->cb_blech_verf->click();
    EXPECT_FALSE(d->cb_blech_verf_g->isEnabled());
    EXPECT_TRUE(d->cb_blech_verf_g->isChecked());
    d->sb_nk_sni->setValue(3);
    d->cb_koor_vm->setChecked(false);
    d->rb_sni_massgebend->setChecked(true);
    d->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(m.blech_verf, 0);
    EXPECT_EQ(m.blech_verf_g, 1);
    EXPECT_EQ(m.tabelle_nachkomma, 3);
    EXPECT_EQ(w->delegate_nd->nachkomma, 3);
    EXPECT_EQ(w->delegate_kmod->nachkomma, 3);
    EXPECT_EQ(m.koor_vm, 0);
    EXPECT_EQ(m.sni_alle, 0);
    // The options are data of the project: changing them marks the input.
    EXPECT_TRUE(w->ui.actionDaten_sichern->isEnabled());
    // init_input writes the fields back.
    m.ansicht_plus = 1;
    m.graf_breite = 12.5;
    d->init_input();
    EXPECT_TRUE(d->cb_Ansicht_plus->isChecked());
    EXPECT_DOUBLE_EQ(d->sb_graf_breite->value(), 12.5);
    // Showing twice connects each screen button once.
    d->show_options();
    d->hide();
    d->show_options();
    d->hide();
    // One click on "Farbe Systemdarstellung" opens one colour chooser.
    // (The slots run inside the click: a second chooser would open as soon
    // as the first one is closed.)
    EXPECT_EQ(modalbox::alle_ablehnen([&] { d->pb_color_system->click(); }), 1);
    // One click on "Standardfonts wiederherstellen" runs the slot once:
    // the load table gets Arial 10 again.
    w->ui.tv_lasten->setFont(QFont(QStringLiteral("Courier"), 14));
    d->pb_font_default->click();
    EXPECT_EQ(w->ui.tv_lasten->font().pointSize(), 10);
}

// The close handler: question, deleted files, return code of the loop.
TEST_F(Rechnung, CloseHandlerTable)
{
    struct Case {
        bool ungesichert;
        bool gueltig;
        const char* antwort; // nullptr: no question expected
        bool offen;          // the window stays open
        bool liste_weg, fem_weg;
        int rc;
    } cases[] = {
        {true, true, "nein", true, false, false, 77},
        {true, true, "ja", false, true, true, 0},
        {false, true, nullptr, false, false, false, 1},
        {false, false, nullptr, false, true, false, 1},
    };
    for (const Case& c : cases) {
        const std::string liste = datei("POS1_01.ulx"), fem = datei("POS1_01_fem.fem"), netz = datei("POS1_01_fem.net");
        for (const std::string& p : {liste, fem, netz})
            anlegen(p);
        Init_Model_Defaults(karn07_data);
        auto w = fenster();
        w->show();
        w->ui.actionDaten_sichern->setEnabled(c.ungesichert);
        karn07_data.ergebnisse_gueltig = c.gueltig;
        const int rc = modalbox::schleife(*app, [&] {
            if (!c.antwort) {
                modalbox::ohne_box([&] { w->close(); });
                return;
            }
            const fenster::Box box = fenster::antworten(QString::fromLatin1(c.antwort), [&] { w->close(); });
            EXPECT_EQ(box.text, QStringLiteral("Programm beenden\nohne vorherhige\nDatensicherung ?"));
            EXPECT_EQ(box.titel, QStringLiteral("Nachfrage"));
        });
        EXPECT_EQ(rc, c.rc);
        EXPECT_EQ(w->isVisible(), c.offen);
        EXPECT_EQ(!QFileInfo::exists(QString::fromStdString(liste)), c.liste_weg);
        EXPECT_EQ(!QFileInfo::exists(QString::fromStdString(fem)), c.fem_weg);
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(netz)));
        EXPECT_TRUE(existiert(inp_file));
        w->ui.actionDaten_sichern->setEnabled(false);
    }
}

TEST_F(Rechnung, ExitDialogButtons)
{
    // "abbrechen" hides the dialog, the program goes on.
    {
        auto w = fenster();
        w->ui.actionEnde->trigger();
        ASSERT_TRUE(w->ende_dialog->isVisible());
        w->ende_dialog->butAbbruch->click();
        EXPECT_FALSE(w->ende_dialog->isVisible());
    }
    // "Ende ohne zu speichern" ends the loop, deletes nothing, writes nothing.
    {
        anlegen(datei("POS1_01.ulx"));
        auto w = fenster();
        w->ui.sb_alfa_stiel->setValue(70.0);
        const QByteArray vorher = QFile(QString::fromLocal8Bit(inp_file)).exists() ? QByteArray("da") : QByteArray();
        EXPECT_EQ(modalbox::schleife(*app, [&] { w->ende_dialog->butExitNoSave->click(); }), 0);
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(datei("POS1_01.ulx"))));
        std::unique_ptr<KARN07_MODELL> r(new KARN07_MODELL);
        Init_Model_Defaults(*r);
        ASSERT_EQ(Read_Project_File(*r, inp_file, nullptr), PROJEKT_GELESEN);
        EXPECT_NE(r->knoten.stab[STIEL].winkel, 70.0);
        EXPECT_FALSE(vorher.isEmpty());
    }
    // "Ende mit Speichern" writes the project file, then ends the loop.
    {
        Init_Model_Defaults(karn07_data);
        auto w = fenster();
        w->ui.sb_alfa_stiel->setValue(70.0);
        w->ui.actionEnde->trigger(); // the form goes into the model first
        EXPECT_EQ(modalbox::schleife(*app, [&] { w->ende_dialog->butExitSave->click(); }), 0);
        std::unique_ptr<KARN07_MODELL> r(new KARN07_MODELL);
        Init_Model_Defaults(*r);
        ASSERT_EQ(Read_Project_File(*r, inp_file, nullptr), PROJEKT_GELESEN);
        EXPECT_DOUBLE_EQ(r->knoten.stab[STIEL].winkel, 70.0);
    }
}

// A save that fails keeps the mark of unsaved changes, and an end with
// saving then keeps the window open.
TEST_F(Rechnung, FailedSaveKeepsTheWindowOpen)
{
    auto w = fenster();
    w->show();
    w->ui.sb_alfa_stiel->setValue(70.0);
    // A path through a regular file: nothing can be created there.
    anlegen(datei("regular"));
    std::snprintf(inp_file, DATEINAME_MAX, "%s", datei("regular/POS1_01.inp").c_str());
    w->ui.actionDaten_sichern->trigger();
    EXPECT_TRUE(w->ui.actionDaten_sichern->isEnabled());
    ASSERT_FALSE(fenster::meldungen().empty());
    EXPECT_NE(fenster::meldungen().back().indexOf(QStringLiteral("Fehler beim Schreiben der Eingabedatei")), -1);
    EXPECT_EQ(modalbox::schleife(*app, [&] { fenster::rufen(w.get(), "Progammende_mit_Speichern"); }), 77);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->ui.actionDaten_sichern->isEnabled());
    // The exit dialog's "Ende mit Speichern" likewise.
    w->ui.actionEnde->trigger();
    EXPECT_EQ(modalbox::schleife(*app, [&] { w->ende_dialog->butExitSave->click(); }), 77);
    EXPECT_TRUE(w->ui.actionDaten_sichern->isEnabled());
    Build_Component_Names();
}

// A project file that could not be read is kept beside the first save.
class Unlesbar : public Fenster {
protected:
    std::string projekt() override { return std::string(); }
};

TEST_F(Unlesbar, FirstSaveKeepsTheUnreadableFile)
{
    {
        QFile f(QString::fromLocal8Bit(inp_file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(" 1005\n kaputt\n");
    }
    auto w = fenster();
    ASSERT_FALSE(fenster::meldungen().empty());
    EXPECT_NE(fenster::meldungen().front().indexOf(QStringLiteral("Fehler beim Lesen der Eingabedatei")), -1);
    // An old keeping copy is replaced.
    anlegen(datei("POS1_01.inp.bak"));
    EXPECT_EQ(fenster::speichern(w.get()), 1);
    // Said once, by the model's save.
    EXPECT_EQ(fenster::meldungen().back(), QStringLiteral("Hinweis: Die nicht lesbare Eingabedatei wurde als ")
                                               + QString::fromLocal8Bit(inp_file) + QStringLiteral(".bak aufbewahrt."));
    EXPECT_EQ(std::count_if(fenster::meldungen().begin(), fenster::meldungen().end(),
                            [](const QString& t) { return t.contains(QStringLiteral("aufbewahrt")); }),
              1);
    QFile bak(QString::fromStdString(datei("POS1_01.inp.bak")));
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
    EXPECT_EQ(bak.readAll(), QByteArray(" 1005\n kaputt\n"));
    std::unique_ptr<KARN07_MODELL> r(new KARN07_MODELL);
    Init_Model_Defaults(*r);
    EXPECT_EQ(Read_Project_File(*r, inp_file, nullptr), PROJEKT_GELESEN);
    // The next save writes without keeping again.
    QFile::remove(QString::fromStdString(datei("POS1_01.inp.bak")));
    EXPECT_EQ(fenster::speichern(w.get()), 1);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(datei("POS1_01.inp.bak"))));
}

// The exit dialog's "Ende mit Speichern" goes through the same save: the
// unreadable file is kept byte for byte beside the new one, and the user
// is told. Once it replaced the file with the defaults and said nothing.
TEST_F(Unlesbar, ExitDialogSaveKeepsTheUnreadableFile)
{
    struct Case {
        const char* name;
        QByteArray inhalt;
    };
    const Case cases[] = {
        {"halbiert", QByteArray(" 1005\n 5 0 1 1 1 0 0\n 120.000000 200.0")},
        {"Unsinn", QByteArray("\x01\xff kein Projekt\n")},
        {"leer", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile f(QString::fromLocal8Bit(inp_file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.inhalt);
        }
        QFile::remove(QString::fromStdString(datei("POS1_01.inp.bak")));
        fenster::meldungen().clear();
        Init_Model_Defaults(karn07_data);
        auto w = fenster();
        w->ui.actionEnde->trigger();
        EXPECT_EQ(modalbox::schleife(*app, [&] { w->ende_dialog->butExitSave->click(); }), 0);
        QFile bak(QString::fromStdString(datei("POS1_01.inp.bak")));
        ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
        EXPECT_EQ(bak.readAll(), c.inhalt);
        std::unique_ptr<KARN07_MODELL> r(new KARN07_MODELL);
        Init_Model_Defaults(*r);
        EXPECT_EQ(Read_Project_File(*r, inp_file, nullptr), PROJEKT_GELESEN);
        ASSERT_FALSE(fenster::meldungen().empty());
        EXPECT_EQ(fenster::meldungen().back(),
                  QStringLiteral("Hinweis: Die nicht lesbare Eingabedatei wurde als ") + QString::fromLocal8Bit(inp_file)
                      + QStringLiteral(".bak aufbewahrt."));
    }
}

// A folder where the project file should be, with a person at the window:
// the boxes the program shows (those of the start, of the tool bar's save
// and of the exit dialog's "Ende mit Speichern") name the file and the
// reason, the window stays open with its input marked as changed, and the
// folder with what it holds stays; nothing is kept or left beside it.
// Once the save's box named only "POS1_01.inp.bak", without a reason.
TEST_F(Unlesbar, FolderAsProjectFileIsNamedByEveryBoxAndKept)
{
    const QString inp = QString::fromLocal8Bit(inp_file);
    ASSERT_TRUE(QDir().mkpath(inp + QStringLiteral("/drin")));
    {
        QFile f(inp + QStringLiteral("/drin/daten"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Inhalt");
    }
    const QStringList vorher = QDir(QString::fromStdString(ordner)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The program's boxes; each one read, kept as a picture and closed
    // with its only button, as a person does.
    Install_Widget_Message_Boxes();
    QStringList texte;
    QTimer uhr;
    uhr.setInterval(20);
    QObject::connect(&uhr, &QTimer::timeout, [&texte] {
        QMessageBox* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("gelesen").toBool())
            return;
        box->setProperty("gelesen", true);
        texte << box->text();
        if (const char* dir = std::getenv("KARN07_SHOT_DIR"))
            box->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/ordner_box_")
                             + QString::number(texte.size()) + QStringLiteral(".png"));
        box->buttons().value(0)->click();
    });
    uhr.start();
    const QString zeile = QStringLiteral("\n") + inp + QStringLiteral(": ist ein Ordner");

    auto w = fenster();
    w->show();
    EXPECT_EQ(texte, QStringList{QStringLiteral("Fehler beim Oeffnen der Eingabedatei") + zeile});
    w->ui.sb_alfa_stiel->setValue(70.0);
    w->ui.actionDaten_sichern->trigger();
    EXPECT_TRUE(w->ui.actionDaten_sichern->isEnabled());
    ASSERT_EQ(texte.size(), 2);
    EXPECT_EQ(texte[1], QStringLiteral("Fehler beim Schreiben der Eingabedatei") + zeile);
    w->ui.actionEnde->trigger();
    QTimer::singleShot(0, w.get(), [&] { w->ende_dialog->butExitSave->click(); });
    // The save's box comes when the save has failed, however long that
    // takes on this machine.
    EXPECT_TRUE(QTest::qWaitFor([&texte] { return texte.size() >= 3; }, 60000));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->ui.actionDaten_sichern->isEnabled());
    ASSERT_EQ(texte.size(), 3);
    EXPECT_EQ(texte[2], QStringLiteral("Fehler beim Schreiben der Eingabedatei") + zeile);
    uhr.stop();
    Set_Fehler_Box_Handler(fenster::merken);

    QFile f(inp + QStringLiteral("/drin/daten"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Inhalt"));
    EXPECT_EQ(QDir(QString::fromStdString(ordner)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), vorher);
}

// A read-only project file is not replaced by either save; the input stays
// marked as changed and the window open.
TEST_F(Rechnung, ReadOnlyProjectFileIsRefused)
{
    auto w = fenster();
    w->show();
    const QByteArray vorher = [] {
        QFile f(QString::fromLocal8Bit(inp_file));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    ASSERT_FALSE(vorher.isEmpty());
    ASSERT_EQ(::chmod(inp_file, 0444), 0);
    w->ui.sb_alfa_stiel->setValue(70.0);
    fenster::meldungen().clear();
    w->ui.actionDaten_sichern->trigger();
    EXPECT_TRUE(w->ui.actionDaten_sichern->isEnabled());
    ASSERT_EQ(fenster::meldungen().size(), 1u);
    EXPECT_EQ(fenster::meldungen().back(), QStringLiteral("Fehler: Fehler beim Schreiben der Eingabedatei\n")
                                               + QString::fromLocal8Bit(inp_file)
                                               + QStringLiteral(": keine Schreibberechtigung"));
    w->ui.actionEnde->trigger();
    EXPECT_EQ(modalbox::schleife(*app, [&] { w->ende_dialog->butExitSave->click(); }), 77);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->ui.actionDaten_sichern->isEnabled());
    QFile f(QString::fromLocal8Bit(inp_file));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
    EXPECT_EQ(QFileInfo(f).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther), 0);
    ::chmod(inp_file, 0644);
}

#ifdef KARN07_PLAVEX
// The whole road on a copy of the example with the real plate solver.
class Strasse : public Fenster {
protected:
    void SetUp() override
    {
        Fenster::SetUp();
        fenster::plavex_ordner(ordner);
    }
};

TEST_F(Strasse, OpenEditCalculatePreviewPrintSaveCloseAndEnd)
{
    {
        auto w = fenster();
        Ui_MainWindow07& ui = w->ui;
        w->show();
        // Change a member angle and a load value.
        ui.sb_alfa_stiel->setValue(85.0);
        QStandardItem* k = w->lasten_model->item(0, 0);
        int stiel = -1;
        for (int r = 0; r + 1 < k->rowCount(); ++r)
            if (k->child(r, 1)->data(Qt::UserRole + 1).toInt() == 2)
                stiel = r;
        ASSERT_GE(stiel, 0);
        k->child(stiel, 2)->setData(6.5, Qt::EditRole);
        ASSERT_TRUE(ui.actionCalculation->isEnabled());

        // Calculate.
        ui.actionCalculation->trigger();
        KARN07_DATA& m = karn07_data;
        ASSERT_EQ(m.ergebnisse_gueltig, 1);
        ASSERT_GT(m.nachweise.size(), 0);
        ASSERT_EQ(m.nachweise.size(), m.nachweise_ausnutzung.size());
        for (int i = 0; i < m.nachweise.size() && i < ERGEBNIS_ZEILEN; ++i) {
            const double u = 100.0 * m.nachweise_ausnutzung[i];
            EXPECT_EQ(w->ergebnis_name[i]->text(), m.nachweise[i]);
            EXPECT_EQ(w->ergebnis_prozent[i]->text(), QString::number(u, 'f', 0) + QStringLiteral(" %")) << i;
            EXPECT_EQ(w->ergebnis_balken[i]->value(), u > 120.0 ? 120 : int(u)) << i;
            EXPECT_EQ(w->ergebnis_balken[i]->styleSheet(), u > 100.1 ? w->css_balken_rot : w->css_balken_gruen) << i;
        }
        EXPECT_TRUE(m.nachweise.contains(QStringLiteral("Tragfähigkeit Knotenblech")));
        const bool rot = m.max_ausnutzung > 1.001;
        EXPECT_TRUE(ui.gb_ergebnisse->styleSheet().contains(rot ? QStringLiteral("color : red;") : QStringLiteral("color : green;")));
        EXPECT_FALSE(ui.actionCalculation->isEnabled());
        ASSERT_FALSE(m.knoten.blech.fem_ergebnisse.empty());
        ui.tabWidget->setCurrentIndex(3);
        EXPECT_TRUE(ui.cob_blech_lf->isEnabled());
        EXPECT_TRUE(ui.cob_blech_ergtyp->isEnabled());
        Fenster::bild(*w, "nach_rechnung.png");
        ui.tabWidget->setCurrentIndex(2);
        Fenster::bild(*w, "ergebnisse.png");

        // Preview: the report is written and its window opens.
        ui.actionDruckvorschau->trigger();
        EXPECT_TRUE(existiert(list_file));
        QPrintPreviewDialog* vorschau = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (QPrintPreviewDialog* p = qobject_cast<QPrintPreviewDialog*>(t))
                if (p->isVisible())
                    vorschau = p;
        ASSERT_NE(vorschau, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(vorschau));
        Fenster::bild(*vorschau, "vorschau.png");
        vorschau->close();

        // Print to PDF through the print dialog.
        const QString pdf = QString::fromStdString(datei("druck.pdf"));
        // Printed from the tab "Schnittgrößen", which keeps its sketch. The
        // dialog comes after the report is written.
        ui.tabWidget->setCurrentIndex(1);
        modalbox::mit_box<QPrintDialog>([&] { ui.actionDrucken->trigger(); },
                                        [&pdf](QPrintDialog* d) {
                                            d->printer()->setOutputFormat(QPrinter::PdfFormat);
                                            d->printer()->setOutputFileName(pdf);
                                            d->done(QDialog::Accepted);
                                            return true;
                                        },
                                        "the print dialog");
        EXPECT_GT(QFileInfo(pdf).size(), 1000);
        EXPECT_FALSE(w->lbl_snidef_pic->isHidden());
        EXPECT_TRUE(w->ansicht_2d->isHidden());

        // Save: the file is written and the mark cleared.
        ui.actionDaten_sichern->trigger();
        EXPECT_FALSE(ui.actionDaten_sichern->isEnabled());
        // Close: no question after the save.
        EXPECT_EQ(modalbox::schleife(*app, [&] { modalbox::ohne_box([&] { w->close(); }); }), 1);
    }
    // A new window shows the edits; end through "Ende mit Speichern".
    Init_Model_Defaults(karn07_data);
    auto w = fenster();
    EXPECT_DOUBLE_EQ(w->ui.sb_alfa_stiel->value(), 85.0);
    QStandardItem* k = w->lasten_model->item(0, 0);
    bool gefunden = false;
    for (int r = 0; r + 1 < k->rowCount(); ++r)
        if (k->child(r, 1)->data(Qt::UserRole + 1).toInt() == 2) {
            EXPECT_EQ(k->child(r, 2)->text(), QStringLiteral("6.500"));
            gefunden = true;
        }
    EXPECT_TRUE(gefunden);
    w->ui.sb_alfa_stiel->setValue(80.0);
    w->ui.actionEnde->trigger();
    EXPECT_EQ(modalbox::schleife(*app, [&] { w->ende_dialog->butExitSave->click(); }), 0);
    std::unique_ptr<KARN07_MODELL> r(new KARN07_MODELL);
    Init_Model_Defaults(*r);
    ASSERT_EQ(Read_Project_File(*r, inp_file, nullptr), PROJEKT_GELESEN);
    EXPECT_DOUBLE_EQ(r->knoten.stab[STIEL].winkel, 80.0);
}

// OSB/3 gussets of the example chosen in the window, service class 3: EN
// 1995-1-1 Table 3.1 gives OSB no k_mod there. Every fastener check and
// the plate check have a row of their own with the panel, the service
// class and the load-duration class named, no bar and no number; the node
// is red, its maximum is that of the timber checks alone, and the report
// names the checks as not carried out with the reason. In service class 2
// (k_mod 0.70 for short-term actions) every check runs again.
TEST_F(Strasse, PanelPlateWithoutKmodInItsServiceClassIsNotChecked)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    KARN07_DATA& m = karn07_data;
    w->show();
    ui.cob_blech_mat->setCurrentIndex(ui.cob_blech_mat->findData(4));
    ui.cob_blech_guete->setCurrentIndex(1);
    ui.rb_nkl3->click();
    ui.actionCalculation->trigger();
    ASSERT_EQ(m.ergebnisse_gueltig, 1);
    ASSERT_EQ(m.knoten.blech.material, 4);
    ASSERT_EQ(m.knoten.blech.guete, 1);
    ASSERT_EQ(m.knoten.blech.nkl, 3);
    ASSERT_FALSE(m.lasten.empty());
    const QString trenner = QStringLiteral(": nicht nachgewiesen \u2013 ");
    QStringList offen;
    for (int i = 0; i < ERGEBNIS_ZEILEN; ++i) {
        if (w->ergebnis_name[i]->isHidden())
            continue;
        const QString name = w->ergebnis_name[i]->text();
        const int p = name.indexOf(trenner);
        if (p < 0) {
            EXPECT_TRUE(name.startsWith(QString::fromUtf8("Tragfähigkeit "))) << name.toStdString();
            continue;
        }
        offen << name.left(p);
        EXPECT_TRUE(name.contains(QString::fromUtf8("Knotenblech OSB 3: für Nutzungsklasse 3 und KLED ")))
            << name.toStdString();
        EXPECT_TRUE(name.contains(QStringLiteral("ist kein kmod angegeben (EN 1995-1-1 Tabelle 3.1)")))
            << name.toStdString();
        EXPECT_TRUE(w->ergebnis_balken[i]->isHidden()) << i;
        EXPECT_TRUE(w->ergebnis_prozent[i]->isHidden()) << i;
    }
    QStringList erwartet;
    for (const KARN07_STAB& s : m.knoten.stab)
        if (s.vorhanden)
            erwartet << QStringLiteral("Verbindungsmittel ") + s.name;
    erwartet << QString::fromUtf8("Tragfähigkeit Knotenblech");
    EXPECT_EQ(offen, erwartet);
    double holz = 0.0;
    for (double a : m.nachweise_ausnutzung)
        holz = std::max(holz, a);
    EXPECT_EQ(m.max_ausnutzung, holz);
    EXPECT_LT(m.max_ausnutzung, 1.0e3);
    EXPECT_TRUE(ui.gb_ergebnisse->styleSheet().contains(QStringLiteral("color : red;")));
    ui.tabWidget->setCurrentIndex(2);
    w->resize(1400, 900);
    Fenster::bild(*w, "osb_nkl3_nicht_nachgewiesen.png");

    ui.actionDruckvorschau->trigger();
    vorschau_schliessen();
    ASSERT_TRUE(existiert(list_file));
    bericht_behalten("osb_nkl3_nicht_nachgewiesen.ulx");
    const std::string doc = lies(list_file);
    EXPECT_NE(doc.find("Knotenblech OSB 3: f\x81r Nutzungsklasse 3 und KLED "), std::string::npos);
    EXPECT_NE(doc.find("Ausnutzung der Verbindungsmittel nicht ermittelt"), std::string::npos);
    const size_t summe = doc.rfind("Zusammenfassung");
    ASSERT_NE(summe, std::string::npos);
    for (const KARN07_STAB& s : m.knoten.stab)
        if (s.vorhanden)
            EXPECT_NE(doc.find(", Nachweis Verbindungsmittel " + s.name.toStdString() + " nicht gef\x81hrt", summe),
                      std::string::npos)
                << s.name.toStdString();
    EXPECT_NE(doc.find(", Nachweis Knotenblech nicht gef\x81hrt", summe), std::string::npos);
    EXPECT_EQ(doc.find("1000000"), std::string::npos);

    // Service class 2: OSB/3 has its k_mod, and every check runs.
    ui.rb_nkl2->click();
    ui.actionCalculation->trigger();
    ASSERT_EQ(m.ergebnisse_gueltig, 1);
    EXPECT_TRUE(m.nachweise_offen.empty());
    for (const KARN07_STAB& s : m.knoten.stab)
        if (s.vorhanden)
            EXPECT_TRUE(m.nachweise.contains(QStringLiteral("Verbindungsmittel ") + s.name)) << s.name.toStdString();
    EXPECT_TRUE(m.nachweise.contains(QString::fromUtf8("Tragfähigkeit Knotenblech")));
    const std::vector<FEM_LASTFALL_ERGEBNIS>& fem = m.knoten.blech.fem_ergebnisse;
    ASSERT_EQ(fem.size(), m.lasten.size());
    for (size_t i = 0; i < fem.size(); ++i)
        if (m.lasten[i].klasse == KLED_KURZ)
            EXPECT_NEAR(fem[i].kmod, 0.70, 1e-12) << i;
}
#endif

} // namespace

namespace {

// The help action opens the page of the current tab.
TEST_F(Rechnung, HelpKeysByTab)
{
    anlegen(datei("7R_KARN07.HLP"));
    ASSERT_EQ(Init_Helpview(ordner.c_str(), "7R_KARN07.HLP"), 1);
    auto w = fenster();
    const char* keys[] = {"reg_system", "reg_sni", "reg_nachweise", "reg_fem"};
    w->ui.tabWidget->setTabEnabled(3, true);
    for (int i = 0; i < 4; ++i) {
        w->ui.tabWidget->setCurrentIndex(i);
        testing::internal::CaptureStderr();
        w->ui.actionHilfe->trigger();
        const std::string aus = testing::internal::GetCapturedStderr();
        EXPECT_NE(aus.find(std::string("(") + keys[i] + ")"), std::string::npos) << aus;
    }
    Init_Helpview("", "");
}

} // namespace

namespace {

// Without a help file the window says so in a box over the window (and
// over the options dialog when asked there), not only on the console.
TEST_F(Rechnung, HelpWithoutAFileSaysSoInTheWindow)
{
    ASSERT_EQ(Init_Helpview(ordner.c_str(), "7R_KARN07.HLP"), 1);   // named, not installed
    auto w = fenster();
    w->show();
    struct Gesehen {
        QString titel, text;
        QWidget* eltern = nullptr;
    };
    auto beantworten = [](Gesehen& g, const std::function<void()>& tun) {
        modalbox::mit_box<QMessageBox>(tun,
                                       [&g](QMessageBox* box) {
                                           if (!box->button(QMessageBox::Ok))
                                               return false;
                                           g.titel = box->windowTitle();
                                           g.text = box->text();
                                           g.eltern = box->parentWidget();
                                           box->button(QMessageBox::Ok)->click();
                                           return true;
                                       },
                                       "a box with OK");
    };
    Gesehen g;
    testing::internal::CaptureStderr();
    beantworten(g, [&] { w->ui.actionHilfe->trigger(); });
    const std::string aus = testing::internal::GetCapturedStderr();
    EXPECT_EQ(g.text, QStringLiteral("Es ist keine Hilfe installiert."));
    EXPECT_EQ(g.titel, QStringLiteral("Hilfe"));
    EXPECT_EQ(g.eltern, w.get());
    EXPECT_NE(aus.find("Es ist keine Hilfe installiert."), std::string::npos);

    OptionsDialog* o = w->optionen_dialog;
    o->show();
    Gesehen h;
    beantworten(h, [&] { o->buttonBox->button(QDialogButtonBox::Help)->click(); });
    EXPECT_EQ(h.text, QStringLiteral("Es ist keine Hilfe installiert."));
    EXPECT_EQ(h.eltern, o);
    o->hide();
    Init_Helpview("", "");
}

} // namespace

namespace {

// The plan export without the plan tool tells why in a box that only
// informs: its single button is "OK" (no "Yes" to agree to).
TEST_F(Rechnung, PlanExportWithoutTheToolInformsWithOk)
{
    auto w = fenster();
    w->show();
    QString titel, text;
    QList<QAbstractButton*> knoepfe;
    QMessageBox::StandardButton knopf = QMessageBox::NoButton;
    modalbox::mit_box<QMessageBox>([&] { w->ui.actionPlanexport->trigger(); },
                                   [&](QMessageBox* box) {
                                       titel = box->windowTitle();
                                       text = box->text();
                                       knoepfe = box->buttons();
                                       knopf = box->standardButton(knoepfe.value(0));
                                       box->done(0);
                                       return true;
                                   },
                                   "the box of the plan export");
    EXPECT_EQ(titel, QStringLiteral("Fehler"));
    EXPECT_TRUE(text.contains(QStringLiteral("Vandorik"))) << text.toStdString();
    EXPECT_EQ(knoepfe.size(), 1);
    EXPECT_EQ(knopf, QMessageBox::Ok);
}

} // namespace
