// The main window fits the screen it opens on, with every control within
// reach, and every text of the window and of its dialogs is shown whole in
// the default font with the German texts.
//
// The tests run on the offscreen platform (a screen of 800 x 600, the
// small-screen start with the tool bar at the right: the pages scroll) and,
// as mainwindow.TextplatzOnDisplay, on the X display of xvfb-run (the tool
// bar at the top; on a screen larger than the form nothing scrolls).
// Every dialog of the window fits its screen with its buttons: offscreen on
// each screen of tests/schirmplatz.h, and as mainwindow.DialogsOnDisplay1366
// and ...1024 on X displays of 1366 x 768 and of 1024 x 768.

#include "fenster.h"

#include "fastenerdialogs/lochblech_vm_dialog.h"
#include "fastenerdialogs/verbindungsmitteldialog.h"
#include "import/dlg_import.h"
#include "mainwindow/exitdialog.h"
#include "mainwindow/optionsdialog.h"
#include "mainwindow/ui_mainwindow07.h"
#include "tests/schirmplatz.h"
#include "tests/textplatz.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cstdlib>
#include <string>

using fenster::AnzeigeFenster;

namespace {

class Textplatz : public AnzeigeFenster {
protected:
    // The window as the program opens it: shown, laid out and settled.
    std::unique_ptr<MainWindow07> gezeigt()
    {
        auto w = fenster();
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        ruhig(w.get());
        return w;
    }

    static void ruhig(QWidget* w) { textplatz::ruhig(w); }

    // The annex dialog the window shows, or null.
    static QWidget* anhang_dialog()
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->inherits("NA_SelectDialog") && t->isVisible())
                return t;
        return nullptr;
    }

    // With KARN07_SHOT_DIR set, the whole screen as it shows the dialog
    // (on the X display; offscreen the dialog alone).
    static void bild(QWidget* d, const std::string& wo)
    {
        const char* ordner = std::getenv("KARN07_SHOT_DIR");
        if (!ordner)
            return;
        QString name = QString::fromStdString(wo);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        const QPixmap p = schirmplatz::auf_x() ? d->screen()->grabWindow(0) : d->grab();
        p.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/dialog_") + name + QStringLiteral(".png"));
    }

    static void ohne_befund(QWidget* fenster, const std::string& wo)
    {
        ruhig(fenster);
        const std::string b = textplatz::befunde(fenster);
        EXPECT_TRUE(b.empty()) << wo << ":\n" << b;
    }
};

// A view with scroll bars of its own (an item view, the 2D view), which
// comes with its parts; a scroll area that only holds a page is none.
bool eigene_sicht(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w);
}

// Whether `k` is a control of its own: a widget that holds no other
// (a label, a button, a slider), or a spin box, a combo box or a view,
// whose parts come with it; not a container.
bool eigenes_element(const QWidget* k)
{
    if (k->objectName().startsWith(QLatin1String("qt_")))
        return false;
    for (const QWidget* p = k->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) || eigene_sicht(p))
            return false;
    if (qobject_cast<const QAbstractSpinBox*>(k) || qobject_cast<const QComboBox*>(k) || eigene_sicht(k))
        return true;
    for (const QObject* o : k->children())
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isVisible())
            return false;
    return true;
}

// Scrolls every scroll area around `k` so that the rectangle `r` of `k`
// comes into its view as far as it can. (ensureWidgetVisible would bring
// only a spin box's text cursor into view, not the whole box.)
void zeigen(QWidget* k, const QRect& r)
{
    for (QWidget* p = k->parentWidget(); p; p = p->parentWidget())
        if (QScrollArea* f = qobject_cast<QScrollArea*>(p); f && f->widget() && f->widget()->isAncestorOf(k)) {
            const QRect im_inhalt(k->mapTo(f->widget(), r.topLeft()), r.size());
            // The margins reach one pixel beyond the rectangle: ensureVisible
            // counts the pixel after the viewport's last as inside it.
            f->ensureVisible(im_inhalt.center().x(), im_inhalt.center().y(), im_inhalt.width() / 2 + 1,
                             im_inhalt.height() / 2 + 1);
        }
}

// What of the screen shows `k` as its widgets lie now: the screen's free
// area within every widget around `k`, the window included.
QRect sicht(const QWidget* k)
{
    QRect s = k->window()->screen()->availableGeometry();
    for (const QWidget* p = k->parentWidget(); p; p = p->parentWidget())
        s &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    return s;
}

// Whether scrolling brings the control onto the screen: all of it, or, for
// a control larger than the view around it, each of its corners.
bool in_reichweite(QWidget* k, std::string* wie = nullptr)
{
    const QRect ganz = k->rect();
    zeigen(k, ganz);
    const QRect r(k->mapToGlobal(QPoint(0, 0)), k->size());
    const QRect s = sicht(k);
    if (wie)
        *wie = "at " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + " x " +
               std::to_string(r.height()) + ", in view " + std::to_string(s.x()) + "," + std::to_string(s.y()) +
               " " + std::to_string(s.width()) + " x " + std::to_string(s.height());
    if (s.contains(r))
        return true;
    if (r.width() <= s.width() && r.height() <= s.height())
        return false;
    for (const QPoint ecke : {ganz.topLeft(), ganz.bottomRight(), ganz.topRight(), ganz.bottomLeft()}) {
        zeigen(k, QRect(ecke, QSize(1, 1)));
        if (!sicht(k).contains(k->mapToGlobal(ecke)))
            return false;
    }
    return true;
}

TEST_F(Textplatz, WindowFitsItsScreenAndEveryControlIsWithinReach)
{
    auto w = gezeigt();
    Ui_MainWindow07& ui = w->ui;
    // Never larger than the form, and on the screen's free area.
    const QSize least = w->minimumSize().expandedTo(w->minimumSizeHint());
    EXPECT_LE(least.width(), 1179);
    EXPECT_LE(least.height(), 858);
    const QRect frei = w->screen()->availableGeometry();
    EXPECT_TRUE(frei.contains(w->frameGeometry()))
        << "window " << w->frameGeometry().x() << "," << w->frameGeometry().y() << " "
        << w->frameGeometry().width() << " x " << w->frameGeometry().height() << " on a screen of "
        << frei.width() << " x " << frei.height();
    // Where the screen has room for the form (and a title bar), nothing
    // scrolls.
    const bool platz = frei.width() >= 1179 && frei.height() >= 858 + 40;
    ui.tabWidget->setTabEnabled(3, true);
    for (int tab = 0; tab < 4; ++tab) {
        ui.tabWidget->setCurrentIndex(tab);
        ruhig(w.get());
        const std::string wo = "tab " + ui.tabWidget->tabText(tab).toStdString();
        for (QWidget* k : w->findChildren<QWidget*>()) {
            if (k->isVisible() && eigenes_element(k)) {
                std::string wie;
                EXPECT_TRUE(in_reichweite(k, &wie)) << wo << ": " << textplatz::name(k).toStdString()
                                                    << " cannot be brought onto the screen (" << wie << ")";
            }
        }
        if (platz)
            for (QScrollArea* f : w->findChildren<QScrollArea*>())
                if (f->isVisible()) {
                    EXPECT_FALSE(f->verticalScrollBar()->isVisible()) << wo << ": " << f->objectName().toStdString();
                    EXPECT_FALSE(f->horizontalScrollBar()->isVisible()) << wo << ": " << f->objectName().toStdString();
                }
    }
    // Every result row of the tab "Nachweise", the last one included.
    ui.tabWidget->setCurrentIndex(2);
    ruhig(w.get());
    const int zeilen = int(karn07_data.nachweise.size());
    ASSERT_EQ(zeilen, ERGEBNIS_ZEILEN); // the example lists all sixteen checks
    for (int i = 0; i < zeilen; ++i)
        for (QWidget* k : {static_cast<QWidget*>(w->ergebnis_name[i]), static_cast<QWidget*>(w->ergebnis_balken[i]),
                           static_cast<QWidget*>(w->ergebnis_prozent[i])}) {
            ASSERT_TRUE(k->isVisible());
            EXPECT_TRUE(in_reichweite(k)) << w->ergebnis_name[i]->text().toStdString();
        }
    if (const char* d = std::getenv("KARN07_SHOT_DIR")) {
        in_reichweite(w->ergebnis_prozent[zeilen - 1]);
        w->grab().save(QString::fromLocal8Bit(d) + QStringLiteral("/nachweise_letzte_zeile.png"));
    }
}

// The window's texts on every tab, for every plate material and plate form
// (which change the lists and show the perforated-plate controls) and with
// the expert controls of the plate calculation shown.
TEST_F(Textplatz, EveryTextOfTheWindowIsShownWhole)
{
    auto w = gezeigt();
    Ui_MainWindow07& ui = w->ui;
    ui.tabWidget->setTabEnabled(3, true);
    for (int tab = 0; tab < 4; ++tab) {
        ui.tabWidget->setCurrentIndex(tab);
        ohne_befund(w.get(), "tab " + ui.tabWidget->tabText(tab).toStdString());
    }
    ui.tabWidget->setCurrentIndex(0);
    for (QComboBox* c : {ui.cob_blech_mat, ui.cob_blech_form, ui.cob_anschlusstyp, ui.cob_holzart_gurt}) {
        for (int i = 0; i < c->count(); ++i) {
            c->setCurrentIndex(i);
            ohne_befund(w.get(), c->objectName().toStdString() + " \"" + c->itemText(i).toStdString() + "\"");
        }
    }
    ui.tabWidget->setCurrentIndex(2);
    fenster::rufen(w.get(), "cheat_codes"); // Ctrl+Shift+A
    ASSERT_FALSE(ui.sb_fem_smooth->isHidden());
    ohne_befund(w.get(), "tab Nachweise with the expert controls");
}

// The load table at its width in the window: the class boxes show their
// longest class (the box over a cell below its combination is narrower
// than the cell's column by the indentation), and the force columns keep
// their numbers where the table is narrow.
TEST_F(Textplatz, LoadTableShowsItsClassesAndNumbersWhole)
{
    auto w = gezeigt();
    Ui_MainWindow07& ui = w->ui;
    ui.tabWidget->setCurrentIndex(1);
    ASSERT_GT(ui.tv_lasten->model()->rowCount(), 0);
    ohne_befund(w.get(), "load table");
    // Every class in turn, the longest ("außergewöhnlich") included.
    const QModelIndex kombi = ui.tv_lasten->model()->index(0, 0);
    auto* box = qobject_cast<QComboBox*>(ui.tv_lasten->indexWidget(ui.tv_lasten->model()->index(0, 0, kombi)));
    ASSERT_NE(box, nullptr);
    for (int i = 0; i < box->count(); ++i) {
        box->setCurrentIndex(i);
        ohne_befund(w.get(), "class \"" + box->itemText(i).toStdString() + "\"");
    }
    // The splitter drawn far to the left: the table scrolls instead of
    // cutting its numbers.
    ui.splitter->setSizes({1, 10000});
    ohne_befund(w.get(), "splitter at the left");
    // More decimals widen the force columns.
    karn07_data.tabelle_nachkomma = 4;
    ASSERT_TRUE(QMetaObject::invokeMethod(w.get(), "set_tabelle_nachkomma", Qt::DirectConnection));
    ohne_befund(w.get(), "four decimals");
}

TEST_F(Textplatz, EveryTextOfTheDialogsIsShownWhole)
{
    auto w = gezeigt();
    Ui_MainWindow07& ui = w->ui;
    ui.actionEinstellungen->trigger();
    ASSERT_TRUE(w->optionen_dialog->isVisible());
    ohne_befund(w->optionen_dialog, "Einstellungen");
    w->optionen_dialog->hide();

    ui.actionNationalerAnhang->trigger();
    QWidget* anhang = anhang_dialog();
    ASSERT_NE(anhang, nullptr);
    ohne_befund(anhang, "Nationaler Anhang");
    anhang->hide();

    // The fastener dialog of every member, and for the post every type
    // with its panels.
    QPushButton* knoepfe[] = {ui.pb_vmGurtLi, ui.pb_vmGurtRe, ui.pb_vmStiel, ui.pb_vmDiagLi, ui.pb_vmDiagRe};
    const int stab[] = {0, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i) {
        knoepfe[i]->click();
        VerbindungsmittelDialog* d = w->vm_dialog[stab[i]];
        ASSERT_TRUE(d->isVisible()) << i;
        ohne_befund(d, d->windowTitle().toStdString());
        if (stab[i] == 2) {
            for (int t = 0; t < d->ui.cob_vm_method->count(); ++t) {
                d->ui.cob_vm_method->setCurrentIndex(t);
                ohne_befund(d, d->windowTitle().toStdString() + ", " + d->ui.cob_vm_method->itemText(t).toStdString());
            }
        }
        d->hide();
    }
    // The perforated plate's dialog.
    ui.cob_blech_form->setCurrentIndex(ui.cob_blech_form->findData(3));
    ui.pb_vmStiel->click();
    Lochblech_vm_Dialog* l = w->lochblech_vm_dialog[2];
    ASSERT_TRUE(l->isVisible());
    ohne_befund(l, l->windowTitle().toStdString());
    l->hide();
}

// Every dialog that the window opens, on each screen: its texts whole, its
// least size and frame on the screen's free area, its buttons on the
// screen; where the screen has room, no form scrolls. The fastener dialogs
// with every type are walked in tests/fastenerdialogs; here each member's
// dialog as the window opens it.
TEST_F(Textplatz, EveryDialogFitsItsScreen)
{
    for (const QRect& frei : schirmplatz::schirme()) {
        schirmplatz::Vorgabe vorgabe(frei);
        auto w = gezeigt();
        Ui_MainWindow07& ui = w->ui;
        const QRect f = Freie_Flaeche(*w);
        const std::string schirm = std::to_string(f.width()) + " x " + std::to_string(f.height()) + ", ";
        auto passt = [&](QWidget* d, const std::string& wo) {
            ASSERT_TRUE(d->isVisible()) << schirm << wo;
            ohne_befund(d, schirm + wo);
            const std::string a = schirmplatz::ausserhalb(d);
            EXPECT_TRUE(a.empty()) << schirm << wo << ":\n" << a;
            if (f.width() >= 1920 && f.height() >= 1080) {
                const std::string r = schirmplatz::rollt(d);
                EXPECT_TRUE(r.empty()) << schirm << wo << ":\n" << r;
            }
            bild(d, schirm + wo);
            d->hide();
        };
        {
            const std::string a = schirmplatz::ausserhalb(w.get());
            EXPECT_TRUE(a.empty()) << schirm << "main window:\n" << a;
        }

        ui.actionEinstellungen->trigger();
        passt(w->optionen_dialog, "Einstellungen");
        ui.actionNationalerAnhang->trigger();
        QWidget* anhang = anhang_dialog();
        ASSERT_NE(anhang, nullptr);
        passt(anhang, "Nationaler Anhang");
        QPushButton* knoepfe[] = {ui.pb_vmGurtLi, ui.pb_vmGurtRe, ui.pb_vmStiel, ui.pb_vmDiagLi, ui.pb_vmDiagRe};
        for (int i = 0; i < 5; ++i) {
            knoepfe[i]->click();
            passt(w->vm_dialog[i], w->vm_dialog[i]->windowTitle().toStdString());
        }
        ui.cob_blech_form->setCurrentIndex(ui.cob_blech_form->findData(3));
        ui.pb_vmStiel->click();
        passt(w->lochblech_vm_dialog[2], w->lochblech_vm_dialog[2]->windowTitle().toStdString());
        ui.actionEnde->trigger();
        passt(w->ende_dialog, "Beenden");

        // The import's protocol of a long exchange file: a protocol line
        // and a warning for each of 45 members, more than 768 pixels of
        // warnings but less than 1080.
        Dlg_Import import;
        QStringList protokoll, warnungen;
        for (int i = 1; i <= 45; ++i) {
            protokoll << QStringLiteral("Stab %1 gelesen").arg(i);
            warnungen << QStringLiteral("Stab %1: Querschnitt nicht im Katalog").arg(i);
        }
        import.lb_protokoll->setText(protokoll.join(QLatin1Char('\n')));
        import.lb_warnungen->setText(warnungen.join(QLatin1Char('\n')));
        import.show();
        passt(&import, "Import");
    }
}

// The walk itself, on a small window built with the faults it is to find:
// a label narrower than its text, a combo box narrower than an item, a
// check box beside a label with no gap, two widgets over each other, a
// child beyond its parent and a group title wider than its box.
TEST_F(Textplatz, WalkNamesEveryKindOfFault)
{
    QWidget fenster;
    fenster.resize(400, 300);
    auto kind = [&](auto* w, const char* name, QRect r) {
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(r);
        return w;
    };
    const int zeile = fenster.fontMetrics().height() + 6;
    kind(new QLabel(QStringLiteral("sehr kurz"), &fenster), "lb_kurz", QRect(0, 0, 20, zeile));
    QComboBox* c = kind(new QComboBox(&fenster), "cob_schmal", QRect(0, 40, 100, 28));
    c->addItems({QStringLiteral("kurz"), QStringLiteral("außergewöhnlich")});
    QLabel* fein = new QLabel(QStringLiteral("fein"), &fenster);
    kind(fein, "lbl_fein", QRect(QPoint(0, 80), fein->sizeHint()));
    QCheckBox* standard = new QCheckBox(QStringLiteral("Standard"), &fenster);
    kind(standard, "cb_standard", QRect(QPoint(fein->sizeHint().width() + 1, 80), standard->sizeHint()));
    QLabel* a = new QLabel(QStringLiteral("links"), &fenster);
    kind(a, "lb_links", QRect(QPoint(0, 120), a->sizeHint()));
    QLabel* b = new QLabel(QStringLiteral("rechts"), &fenster);
    kind(b, "lb_rechts", QRect(QPoint(a->sizeHint().width() / 2, 120), b->sizeHint()));
    QLabel* draussen = new QLabel(QStringLiteral("draußen"), &fenster);
    kind(draussen, "lb_draussen", QRect(QPoint(380, 160), draussen->sizeHint()));
    kind(new QGroupBox(QStringLiteral("Diagonale rechts"), &fenster), "gb_eng", QRect(0, 200, 40, 60));
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    const std::string b_text = textplatz::befunde(&fenster);
    struct Fall {
        const char* wer;
        const char* was;
    } faelle[] = {
        {"lb_kurz \"sehr kurz\": braucht", "braucht"},
        {"cob_schmal \"außergewöhnlich\": braucht", "braucht"},
        {"lbl_fein \"fein\": stößt an cb_standard \"Standard\"", "stößt an"},
        {"lb_links \"links\": liegt über lb_rechts \"rechts\"", "liegt über"},
        {"lb_draussen \"draußen\": ragt aus", "ragt aus"},
        {"gb_eng \"Diagonale rechts\": braucht", "braucht"},
    };
    for (const Fall& f : faelle)
        EXPECT_NE(b_text.find(f.wer), std::string::npos) << f.was << " not found for " << f.wer << " in\n" << b_text;
    // The short item fits; nothing is said of it.
    EXPECT_EQ(b_text.find("cob_schmal \"kurz\""), std::string::npos) << b_text;
}

} // namespace
