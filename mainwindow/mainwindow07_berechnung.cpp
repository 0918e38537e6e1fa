// Main window: calculation and result display, and the plate result selectors.
#include "mainwindow/mainwindow07.h"
#include "mainwindow/mainwindow07_intern.h"

#include "connection/vmregeln.h"
#include "platform/dostext.h"
#include "platform/helpview.h"
#include "mainwindow/hilfe.h"
#include "verification/geometrie.h"
#include "verification/verifikation.h"
#include "views/blech_fem.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QStandardItemModel>
#include <algorithm>

using namespace mainwindow07_intern;

namespace {

// Indexed by the position of the current tab, so the order here must follow the order of the tabs.
// show_helpview() bounds the index with a literal 4, which has to change together with this list.
const char* const HELP_KEYS[] = {"reg_system", "reg_sni", "reg_nachweise", "reg_fem"};

// The row stretch of the result layout and the style of the group box.
QString gb_style(const QColor& c, const char* tail)
{
    // The tail supplies the semicolon after the colour as well as the closing brace, so neither
    // half is a valid style sheet alone. QColor::name() yields the #rrggbb form that style sheets
    // accept.
    return QStringLiteral("QGroupBox { background-color: ") + c.name() + QString::fromLatin1(tail);
}

const char* const TAIL_GRAU =
    "; color : grey;  border-width: 1px; border-color: grey; border-style: solid; border-radius: 4px;}";
const char* const TAIL_GRUEN =
    "; color : green;  border-width: 1px; border-color: green; border-style: solid; border-radius: 4px;}";
const char* const TAIL_ROT =
    "; color : red;  border-width: 1px; border-color: red; border-style: solid; border-radius: 4px;}";

} // namespace

void MainWindow07::display_nachweise()
{
    display_nachweise(1);
}

// With 0 the group stays yellow and shows the reasons collected by check_calculation(). With 1 it
// turns red or green by the outcome. A full run refused by the check or found implausible changes
// neither colour nor title at the end.
void MainWindow07::display_nachweise(int nachweis_cal)
{
    KARN07_DATA& m = karn07_data;
    // sender() is null on a plain call, and then the argument decides. If one of the three actions
    // triggered the slot, the run becomes a full one whatever was passed, because a printout needs
    // computed results.
    QObject* s = sender();
    const bool vorschau = s == ui.actionDruckvorschau;
    const bool drucken = s == ui.actionDrucken;
    if (s == ui.actionCalculation || vorschau || drucken)
        nachweis_cal = 1;
    const int hoehe = QFontMetrics(font()).height();
    // Paints at once instead of waiting for the event loop, which gets no turn while the
    // calculation below runs.
    ui.gb_ergebnisse->repaint();
    maske2data();
    bool ok = m.check_nachweise(nachweis_cal) == 0;
    if (ok)
        ok = m.cal_nachweise(nachweis_cal) != CAL_NACHWEISE_UNPLAUSIBEL;
    // The performed checks in their order, each check that could not be
    // carried out at its place among them.
    struct Zeile {
        QString name;
        double ausnutzung = 0.0;
        // Points into m.nachweise_offen and is null for a performed check. That vector must not
        // change while the rows are in use.
        const NACHWEIS_OFFEN* offen = nullptr;
    };
    std::vector<Zeile> zeilen;
    size_t o = 0;
    // Runs one step past the last check so that open checks placed behind it are still picked up.
    // With checks A and B and an open X at stelle 1 the rows become A, X, B; with stelle 2 they
    // become A, B, X. This relies on nachweise_offen being sorted by stelle, since the inner loop
    // stops at the first entry that lies further back.
    for (int i = 0; i <= m.nachweise.size(); ++i) {
        for (; o < m.nachweise_offen.size() && m.nachweise_offen[o].stelle <= i; ++o)
            zeilen.push_back({m.nachweise_offen[o].name, 0.0, &m.nachweise_offen[o]});
        if (i < m.nachweise.size())
            zeilen.push_back({m.nachweise[i], i < m.nachweise_ausnutzung.size() ? m.nachweise_ausnutzung[i] : 0.0,
                              nullptr});
    }
    // There are only ERGEBNIS_ZEILEN rows of widgets. Open checks beyond that limit are still
    // named in the group title, which is built from the full list.
    int anzahl = std::min(int(zeilen.size()), ERGEBNIS_ZEILEN);
    if (ok) {
        ui.actionCalculation->setEnabled(m.ergebnisse_gueltig == 0);
        tabwidgetchanged(3);
        // That enabled the plate result selectors and showed the node view;
        // on another tab the view panel goes back to what that tab shows,
        // so that "Schnittgrößen" keeps its sign sketch.
        if (ui.tabWidget->currentIndex() != 3)
            tabwidgetchanged(ui.tabWidget->currentIndex());
        for (int i = 0; i < anzahl; ++i) {
            const Zeile& z = zeilen[size_t(i)];
            ergebnis_name[i]->setFont(font());
            ergebnis_prozent[i]->setFont(font());
            ergebnis_balken[i]->setMaximumHeight(hoehe);
            // Must run for performed checks too: the empty text returns a row that last showed an
            // open check to one column and the normal colour.
            zeige_zeile_offen(i, z.offen ? z.name + QStringLiteral(": nicht nachgewiesen \u2013 ") + z.offen->grund
                                         : QString());
            ergebnis_name[i]->show();
            if (z.offen) {
                // No bar and no number: nothing was computed for it.
                ergebnis_balken[i]->setValue(0);
                ergebnis_prozent[i]->setText(QString());
                ergebnis_balken[i]->hide();
                ergebnis_prozent[i]->hide();
                continue;
            }
            const double u = z.ausnutzung * 100.0;
            // The bar stops at 120 while the label keeps the real figure: a ratio of 1.35 gives a
            // red bar at 120 and the text "135 %".
            if (u > 120.0) {
                ergebnis_balken[i]->setValue(120);
                ergebnis_balken[i]->setStyleSheet(css_balken_rot);
            } else {
                ergebnis_balken[i]->setValue(int(u));
                // Same tolerance as the 1.001 used for the group colour below, so bar and group
                // agree. A ratio of 1.0005 gives 100.05 and stays green.
                ergebnis_balken[i]->setStyleSheet(u > 100.1 ? css_balken_rot : css_balken_gruen);
            }
            ergebnis_name[i]->setText(z.name);
            ergebnis_prozent[i]->setText(u > 99999.0 ? QStringLiteral("∞")
                                                     : QString::number(u, 'f', 0) + QStringLiteral(" %"));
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
    // Also reached when the check or the calculation failed, unlike the hiding above. Unused rows
    // lose their text, their bar value and any widened name label.
    for (int i = anzahl; i < ERGEBNIS_ZEILEN; ++i) {
        zeige_zeile_offen(i, QString());
        ergebnis_balken[i]->setValue(0);
        ergebnis_name[i]->setFont(font());
        ergebnis_prozent[i]->setFont(font());
        ergebnis_name[i]->setText(QString());
        ergebnis_prozent[i]->setText(QString());
        ergebnis_balken[i]->setMaximumHeight(hoehe);
    }
    ergebnis_layout->setRowStretch(0, 2);
    if (nachweis_cal == 0) {
        ui.gb_ergebnisse->setStyleSheet(gb_style(color_yellow, TAIL_GRAU));
        setze_titel_ergebnisse(titel_berechnung);
    } else if (ok) {
        // A check that could not be carried out leaves the node unverified.
        const bool rot = m.max_ausnutzung > 1.001 || !m.nachweise_offen.empty();
        ui.gb_ergebnisse->setStyleSheet(rot ? gb_style(color_red, TAIL_ROT) : gb_style(color_green, TAIL_GRUEN));
        QStringList offen;
        for (const NACHWEIS_OFFEN& n : m.nachweise_offen)
            offen << n.name;
        setze_titel_ergebnisse(offen.isEmpty() ? QString()
                                               : QStringLiteral("nicht nachgewiesen: ") + offen.join(QStringLiteral(", ")));
    }
    // Also after a refused check: the report checks the input itself and
    // then states why it holds no results.
    if (vorschau)
        m.Print_UlxView();
    else if (drucken)
        m.Print_UlxPrint();
}

void MainWindow07::zeige_zeile_offen(int i, const QString& text)
{
    // A check that was not carried out: its name and reason across the
    // whole row, in red, broken into lines as the group's width needs.
    QLabel* name = ergebnis_name[i];
    const bool offen = !text.isEmpty();
    // The word wrap flag doubles as the record of whether the row is currently widened, so the
    // layout is touched only on a change. Setting the flag elsewhere would leave the column span
    // out of step.
    if (offen != name->wordWrap()) {
        // QGridLayout cannot change the span of a placed widget, so the label is taken out and
        // added again. The three columns include those of bar and percentage, which the caller
        // hides for an open check.
        ergebnis_layout->removeWidget(name);
        ergebnis_layout->addWidget(name, i, 0, 1, offen ? 3 : 1);
        name->setWordWrap(offen);
    }
    name->setStyleSheet(offen ? QStringLiteral("color: #cc0000;") : QString());
    if (offen)
        name->setText(text);
}

void MainWindow07::init_display_nachweise()
{
    set_blechform();
    ui.tabWidget->setTabEnabled(3, ui.cb_nw_blech->isChecked());
    // Has to precede the display, which reads this flag to decide whether the calculation action
    // is enabled.
    karn07_data.ergebnisse_gueltig = 0;
    display_nachweise(0);
}

// Marks the results as outdated after a change of input. The result rows keep their old figures
// here; only the yellow group and its title show the new state.
void MainWindow07::check_actionbuttons()
{
    if (markierung_ruht)
        return;
    KARN07_DATA& m = karn07_data;
    ui.actionDaten_sichern->setEnabled(true);
    m.ergebnisse_gueltig = 0;
    check_calculation();
    // Relies on the status that check_calculation() has just set; 0 means nothing stands in the
    // way.
    ui.actionCalculation->setEnabled(m.status_berechnung == 0);
    ui.gb_ergebnisse->setStyleSheet(gb_style(color_yellow, TAIL_GRAU));
}

// The status holds a single code, and a later finding overwrites an earlier one, while the list
// keeps them all. If member 0 has too few fasteners and the load table is empty, the status ends
// as 5 with two reasons listed.
void MainWindow07::check_calculation()
{
    KARN07_DATA& m = karn07_data;
    m.status_berechnung = 0;
    check_nw_blech();
    const KARN07_STAB* s = m.knoten.stab;
    // Every finding, in the words of the input check that the calculation
    // would show, so that a greyed action says why.
    QStringList gruende;
    auto grund = [&gruende](const char* text) { gruende << dos_to_qstring(text).trimmed(); };
    // Member 0 is tested without asking whether it is present, unlike the others below. One row by
    // one column fails, one by two passes.
    if (s[0].zeilen * s[0].spalten <= 1) {
        m.status_berechnung = 1;
        grund(Text_Zu_Wenig_Verbindungsmittel(GURT_LINKS, s[0].zweiteilig != 0));
    }
    for (int k = 1; k < ANZAHL_STAEBE; ++k)
        if (s[k].vorhanden && s[k].zeilen * s[k].spalten <= 1) {
            m.status_berechnung = k + 1;
            grund(Text_Zu_Wenig_Verbindungsmittel(k, s[0].zweiteilig != 0));
        }
    if (lasten_model->rowCount() == 0) {
        m.status_berechnung = 5;
        grund(TEXT_KEINE_LASTFALLKOMBINATION);
    }
    zeige_grund_berechnung(gruende);
}

void MainWindow07::zeige_grund_berechnung(const QStringList& gruende)
{
    if (gruende.isEmpty()) {
        ui.actionCalculation->setToolTip(ui.actionCalculation->text());
        titel_berechnung.clear();
    } else {
        ui.actionCalculation->setToolTip(QStringLiteral("Berechnung nicht m\u00f6glich:\n")
                                         + gruende.join(QLatin1Char('\n')));
        // Kept in a member because display_nachweise(0) sets the group title again from it.
        titel_berechnung = QStringLiteral("Berechnung nicht m\u00f6glich: ") + gruende.join(QStringLiteral("; "));
    }
    setze_titel_ergebnisse(titel_berechnung);
}

void MainWindow07::setze_titel_ergebnisse(const QString& titel)
{
    // The group draws the title over the first row: the rows move down by
    // the title's lines while a title stands.
    ui.gb_ergebnisse->setTitle(titel);
    ui.gb_ergebnisse->titel_raum();
}

void MainWindow07::check_nw_blech()
{
    const QPolygonF blech = polygon_blech(karn07_data.knoten, nullptr, 0.0, 0.0);
    if (!point_in_polygon_or_empty(QPointF(0.0, 0.0), blech)) {
        // Unchecking comes before the test of the tension connection below, which thereby switches
        // off as well. When the origin lies inside the plate again, the box becomes available but
        // stays unchecked.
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

// The number stored with each entry, not its position, is what set_blechfem_window_modus() hands
// to the plate view. The order may therefore change freely, but the numbers may not.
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
    // Both lists contain the entry with 7, so the search succeeds for either material. Removing it
    // from one of them would leave the box without a selection.
    ui.cob_blech_sni->setCurrentIndex(ui.cob_blech_sni->findData(7));
}

void MainWindow07::set_blechfem_window_modus()
{
    const QVariant d = ui.cob_blech_ergtyp->currentData(Qt::UserRole);
    // Without a selection the mode is -1, which disables all the controls below and ends the
    // method before the view is touched.
    const int mode = d.isValid() ? d.toInt() : -1;
    ui.cob_blech_sni->setEnabled(mode == 1);
    ui.lbl_fem_min->setEnabled(mode == 1);
    ui.lbl_fem_max->setEnabled(mode == 1);
    ui.lbl_fem_einheit->setEnabled(mode == 1);
    ui.lbl_fem_scala->setEnabled(mode == 1 || mode == 3);
    if (mode < 0 || ui.cob_blech_lf->currentIndex() < 0)
        return;
    const QVariant k = ui.cob_blech_sni->currentData();
    // The box has no current data while it is empty, as during a refill, so the view keeps its
    // previous mode.
    if (!k.isValid() || k.toInt() < 0)
        return;
    blech_fem->set_modus(blechfem_modus(mode), ui.cob_blech_lf->currentIndex(), k.toInt());
}

void MainWindow07::draw_fem_scala()
{
    QPixmap bild(ui.lbl_fem_scala->width(), ui.lbl_fem_scala->height());
    bild.fill(Qt::white);
    QColor farben[100];
    fill_farbskala(farben, 100);
    QPainter p(&bild);
    // Each colour is a stripe two pixels wide, the last covering 198 and 199. A label wider than
    // 200 pixels stays white on the right, a narrower one cuts off the upper colours.
    for (int i = 0; i < 100; ++i)
        p.fillRect(QRect(2 * i, 0, 2, bild.height()), farben[i]);
    // The painter must be finished before the pixmap it draws on is handed over.
    p.end();
    ui.lbl_fem_scala->setPixmap(bild);
}

void MainWindow07::show_helpview()
{
    const int i = ui.tabWidget->currentIndex();
    // currentIndex() is -1 when there is no tab, so both ends are tested before the array is read.
    Hilfe_Zeigen(this, i >= 0 && i < 4 ? HELP_KEYS[i] : "");
}
