// The main window opens the fastener dialog of a member: the dialog of
// perforated plates for plate form 3, the member dialog otherwise.

#include "fenster.h"

#include "fastenerdialogs/lochblech_vm_dialog.h"
#include "fastenerdialogs/verbindungsmitteldialog.h"
#include "mainwindow/ui_mainwindow07.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

using fenster::AnzeigeFenster;

namespace {

// NoteTakesTheKeyboardOnADisplay also runs on the X display.
class VmFenster : public AnzeigeFenster {};

TEST_F(VmFenster, PerforatedPlateOpensItsOwnDialog)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    ASSERT_NE(w->lochblech_vm_dialog[STIEL], nullptr);
    ASSERT_NE(w->vm_dialog[STIEL], nullptr);
    EXPECT_EQ(w->lochblech_vm_dialog[STIEL]->windowTitle(),
              QStringLiteral("Verbindungsmittel - Stiel"));

    const int lochblech = ui.cob_blech_form->findData(3);
    ASSERT_GE(lochblech, 0);
    ui.cob_blech_form->setCurrentIndex(lochblech);
    ui.pb_vmStiel->setEnabled(true);
    ui.pb_vmStiel->click();
    EXPECT_EQ(karn07_data.knoten.blech.form, 3);
    EXPECT_TRUE(w->lochblech_vm_dialog[STIEL]->isVisible());
    EXPECT_FALSE(w->vm_dialog[STIEL]->isVisible());

    w->lochblech_vm_dialog[STIEL]->abbruch_hide();
    EXPECT_FALSE(w->lochblech_vm_dialog[STIEL]->isVisible());

    // Any other plate form opens the member dialog.
    const int rechteck = ui.cob_blech_form->findData(0);
    ASSERT_GE(rechteck, 0);
    ui.cob_blech_form->setCurrentIndex(rechteck);
    ui.pb_vmStiel->click();
    EXPECT_TRUE(w->vm_dialog[STIEL]->isVisible());
    EXPECT_FALSE(w->lochblech_vm_dialog[STIEL]->isVisible());
    w->vm_dialog[STIEL]->abbruch_hide();
}

// The note "geändert beim Öffnen" over a fastener dialog, or null.
QMessageBox* hinweis(VerbindungsmittelDialog* d)
{
    for (QMessageBox* b : d->findChildren<QMessageBox*>(QStringLiteral("geaendert_beim_oeffnen")))
        if (b->isVisible())
            return b;
    return nullptr;
}

// Opening a member's fastener dialog of the example and leaving it with Ok
// untouched changes nothing of the input: "Daten sichern" stays off, no note
// comes. The dialog's rules do bring the group spacing (grouping is off) up
// to the minimum of a1, which the calculation does not read.
TEST_F(VmFenster, OpeningAndOkUntouchedLeavesTheInputUnchanged)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    const struct {
        QPushButton* knopf;
        int stab;
    } faelle[] = {{ui.pb_vmStiel, STIEL},
                  {ui.pb_vmDiagLi, DIAGONALE_LINKS},
                  {ui.pb_vmDiagRe, DIAGONALE_RECHTS},
                  {ui.pb_vmGurtLi, GURT_LINKS}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.knopf->objectName().toStdString());
        ASSERT_FALSE(ui.actionDaten_sichern->isEnabled());
        f.knopf->click();
        VerbindungsmittelDialog* d = w->vm_dialog[f.stab];
        ASSERT_TRUE(d->isVisible());
        EXPECT_FALSE(ui.actionDaten_sichern->isEnabled());
        EXPECT_EQ(hinweis(d), nullptr) << (hinweis(d) ? hinweis(d)->text().toStdString() : std::string());
        d->ui.buttonBox->button(QDialogButtonBox::Ok)->click();
        EXPECT_FALSE(d->isVisible());
        EXPECT_FALSE(ui.actionDaten_sichern->isEnabled());
    }
    // An edit in the dialog is a change, as before.
    ui.pb_vmStiel->click();
    VerbindungsmittelDialog* d = w->vm_dialog[STIEL];
    d->ui.sb_zeilen->setValue(d->ui.sb_zeilen->value() + 1);
    EXPECT_TRUE(ui.actionDaten_sichern->isEnabled());
    d->abbruch_hide();
}

// Where the dialog's rules do change a stored value on opening, it says so
// over the dialog, in the words of the note on opening a project file, and
// Ok keeps it as a change of the input; Cancel gives the member back.
// The post holds bolts of d = 12 mm in steel plates: its minimum a1 is
// that of the timber, (4 + |cos 0|) d = 5 d = 60 mm (EN 1995-1-1
// Table 8.4), above the plates' 2.4 d0 = 2.4 x 13 = 31.2 mm.
TEST_F(VmFenster, RuleChangesOnOpeningAreToldAndKeptByOk)
{
    struct Case {
        const char* name;
        std::function<void(KARN07_STAB&)> aendern;
        const char* hinweis;
        bool ok;   // Ok, else Cancel
    };
    const Case cases[] = {
        {"a1 below its minimum", [](KARN07_STAB& s) { s.a1 = 40.0; }, "Stiel, Abstand a1: 40.000 → 60.000", true},
        {"a1 at its minimum", [](KARN07_STAB& s) { s.a1 = 70.0, s.a1_min = 1; }, "Stiel, Abstand a1: 70.000 → 60.000",
         true},
        // Wood screws from 8 mm on are predrilled: row 5 is d = 10 mm.
        {"wood screw of 10 mm not predrilled",
         [](KARN07_STAB& s) { s.vm.typ = 2, s.vm.vm_d = 5, s.vm.vm_l = 0, s.vm.vorgebohrt = 0; },
         "Stiel, Verbindungsmittel vorgebohrt: nein → ja", true},
        {"cancelled", [](KARN07_STAB& s) { s.a1 = 40.0; }, "Stiel, Abstand a1: 40.000 → 60.000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        projekt_schreiben([&](KARN07_MODELL& m) { c.aendern(m.knoten.stab[STIEL]); });
        auto w = fenster();
        Ui_MainWindow07& ui = w->ui;
        ASSERT_FALSE(ui.actionDaten_sichern->isEnabled());
        const KARN07_STAB vorher = karn07_data.knoten.stab[STIEL];
        ui.pb_vmStiel->click();
        VerbindungsmittelDialog* d = w->vm_dialog[STIEL];
        QMessageBox* box = hinweis(d);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("geändert beim Öffnen:\n") + QString::fromUtf8(c.hinweis));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Hinweis"));
        EXPECT_FALSE(box->isModal());   // the dialog stays usable beside it
        bild(*box, "vm_geaendert_beim_oeffnen.png");
        // Opened, not yet taken: the input counts as changed only by Ok.
        EXPECT_FALSE(ui.actionDaten_sichern->isEnabled());
        d->ui.buttonBox->button(c.ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(hinweis(d), nullptr);   // it goes with the dialog
        EXPECT_EQ(ui.actionDaten_sichern->isEnabled(), c.ok);
        const KARN07_STAB& s = karn07_data.knoten.stab[STIEL];
        if (c.ok) {
            EXPECT_NE(Aenderungen_Im_VM_Dialog(vorher, s, QStringLiteral("Stiel")), QStringList());
        } else {
            EXPECT_EQ(s.a1, vorher.a1);
            EXPECT_EQ(Aenderungen_Im_VM_Dialog(vorher, s, QStringLiteral("Stiel")), QStringList());
        }
    }
}

// On a real display without a window manager the keys go to the window
// that has the input focus: the note must have it, not the modal dialog
// beneath, which takes it as it is mapped (after the note that its opening
// brought), or Return would accept the dialog instead of answering the note.
// Only that first time: afterwards the user may work in the dialog beside
// the note. Under xvfb-run (QT_QPA_PLATFORM=xcb).
TEST_F(VmFenster, NoteTakesTheKeyboardOnADisplay)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::string(platform) != "xcb" || !std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs QT_QPA_PLATFORM=xcb and a display";
    // a1 below its minimum of 60 mm: the note comes.
    projekt_schreiben([](KARN07_MODELL& m) { m.knoten.stab[STIEL].a1 = 40.0; });
    auto w = fenster();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    VerbindungsmittelDialog* d = w->vm_dialog[STIEL];
    struct Aktivierungen : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            n += e->type() == QEvent::WindowActivate;
            return false;
        }
    } aktiviert;
    d->installEventFilter(&aktiviert);
    w->ui.pb_vmStiel->click();
    QMessageBox* box = hinweis(d);
    ASSERT_NE(box, nullptr);
    auto fokus = [] {
        return QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->title().toStdString()
                                              : std::string("none");
    };
    // The dialog takes the keyboard as it comes up on the screen; once the
    // display has given it to the dialog, the note has it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return aktiviert.n >= 1; }, 10000)) << fokus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == box->windowHandle(); }, 10000))
        << fokus();
    // The user clicks into the dialog: it keeps the keyboard then.
    const int vorher = aktiviert.n;
    d->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return aktiviert.n > vorher && QGuiApplication::focusWindow() == d->windowHandle(); }, 10000))
        << fokus();
    d->removeEventFilter(&aktiviert);
    // Answered, the note leaves the dialog open and the input unchanged.
    box->activateWindow();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hinweis(d) == nullptr; }, 10000));
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(w->ui.actionDaten_sichern->isEnabled());
    d->abbruch_hide();
}

// Loading the dialogs is part of opening the file: a diagonal stored with
// staggered rows is set orthogonal there (only a chord in two parts may
// stagger), and the note on opening says so with the form's changes.
TEST_F(VmFenster, LoadingTheDialogsTellsWhatItChangesOfTheFile)
{
    projekt_schreiben([](KARN07_MODELL& m) { m.knoten.stab[DIAGONALE_LINKS].nicht_orthogonal = 1; });
    auto w = fenster();
    EXPECT_EQ(w->geaendert_beim_oeffnen.join(QStringLiteral(" | ")).toStdString(),
              "Diagonale links, versetzt: ja → nein");
    EXPECT_EQ(karn07_data.knoten.stab[DIAGONALE_LINKS].nicht_orthogonal, 0);
    // Told once: opening the dialog afterwards finds nothing more.
    w->ui.pb_vmDiagLi->click();
    EXPECT_EQ(hinweis(w->vm_dialog[DIAGONALE_LINKS]), nullptr);
    w->vm_dialog[DIAGONALE_LINKS]->abbruch_hide();
}

} // namespace
