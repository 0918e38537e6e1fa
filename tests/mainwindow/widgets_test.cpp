#include "core/meldung.h"
#include "core/widgets/boxzeit.h"
#include "core/widgets/busywindow.h"
#include "core/widgets/varnspinbox.h"
#include "tests/modalbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QLineEdit>
#include <QLocale>
#include <QRegExpValidator>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// One application object per test, destroyed with it, so that nothing of
// the platform plugin outlives the test.
class Widgets : public ::testing::Test {
protected:
    int argc = 1;
    char name[16] = "test_mainwindow";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
};

TEST_F(Widgets, VARNSpinBox_ReadsCommaAndPointAndShowsPoint)
{
    VARNSpinBox box;
    box.setLocale(QLocale(QLocale::German, QLocale::Germany));
    box.setDecimals(2);
    box.setRange(-1000.0, 1000.0);
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"12,5", 12.5}, {"12.5", 12.5}, {"-3,25", -3.25}, {"abc", 0.0}, {"", 0.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(box.valueFromText(QString::fromLatin1(c.text)), c.value) << c.text;
    EXPECT_EQ(box.textFromValue(12.5), QStringLiteral("12.50"));
    EXPECT_EQ(box.textFromValue(1234.5), QStringLiteral("1234.50"));
    int pos = 0;
    QString t = QStringLiteral("1,2,3");
    EXPECT_EQ(box.validate(t, pos), QValidator::Acceptable);
}

TEST_F(Widgets, VARNSpinBox_ValidatorPattern)
{
    VARNSpinBox box;
    const QValidator* v = box.findChild<QLineEdit*>()->validator();
    ASSERT_NE(v, nullptr);
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"12,5", true},        {"12.5", true},        {"-0,123456789", true},
        {"1,2,3", false},      // second separator
        {"1.2,3", false},      {"0,1234567890", false}, // tenth decimal
        {"1-2", false},        // minus after the first character
        {"--1", false},        {"", true},
    };
    for (const Case& c : cases) {
        QString t = QString::fromLatin1(c.text);
        int pos = t.size();
        EXPECT_EQ(v->validate(t, pos) != QValidator::Invalid, c.ok) << c.text;
    }
}

TEST_F(Widgets, VARNSpinBox_SuffixSetBeforeConstructionIsRead)
{
    VARNSpinBox box;
    box.setSuffix(QStringLiteral(" mm"));
    EXPECT_DOUBLE_EQ(box.valueFromText(QStringLiteral("3,25 mm")), 3.25);
}

TEST_F(Widgets, BUSY_WINDOW_FormAndPlacement)
{
    Init_Core_Widget_Resources();
    BUSY_WINDOW w;
    EXPECT_EQ(w.objectName(), QStringLiteral("busy_window"));
    EXPECT_EQ(w.size(), QSize(191, 91));
    EXPECT_TRUE(w.windowFlags() & Qt::SplashScreen);
    EXPECT_EQ(w.label->minimumSize(), QSize(191, 91));
    ASSERT_NE(w.label->pixmap(), nullptr);
    EXPECT_FALSE(w.label->pixmap()->isNull());
    // Over a main window of 800 x 600 at (100, 50):
    // (100 + (800 - 191)/2, 50 + (600 - 91)/2) = (100 + 304, 50 + 254).
    EXPECT_EQ(Busy_Window_Position(100, 50, 800, 600, 191, 91), QPoint(404, 304));
    // Integer division toward zero also for a window larger than the host.
    EXPECT_EQ(Busy_Window_Position(0, 0, 100, 50, 191, 91), QPoint(-45, -20));
}

} // namespace

// ---------------------------------------------------------------------------
// Unattended runs: every modal box ends itself with its cancelling answer.

namespace {

struct Unbeaufsichtigt : Widgets {
    void SetUp() override
    {
        setenv("KARN07_CLOSE_AFTER_MS", "50", 1);
        Install_Unattended_Boxes();
    }
    void TearDown() override { unsetenv("KARN07_CLOSE_AFTER_MS"); }
    // Runs the box's modal loop with a guard: a box that does not end
    // itself within the deadline fails the test instead of hanging it.
    template <class F>
    static bool endet_selbst(QDialog& box, F ausfuehren)
    {
        bool haengt = false;
        QTimer waechter;
        waechter.setSingleShot(true);
        QObject::connect(&waechter, &QTimer::timeout, [&] {
            haengt = true;
            box.done(-99);
        });
        waechter.start(modalbox::FRIST_MS);
        ausfuehren();
        return !haengt;
    }
};

} // namespace

// The error boxes of the function libraries (core/meldung.h), a question
// with yes and no, a single-button warning, a message box without any
// escape button (the program's own QIMsg has none) and a plain dialog: each
// ends by itself, and a question never ends with "yes". Once the library
// boxes waited for a click for ever in an unattended run.
TEST_F(Unbeaufsichtigt, EveryModalBoxEndsWithItsCancellingAnswer)
{
    {
        QMessageBox frage(QMessageBox::Question, QStringLiteral("Nachfrage"), QStringLiteral("Wirklich?"),
                          QMessageBox::Yes | QMessageBox::No);
        int antwort = 0;
        EXPECT_TRUE(endet_selbst(frage, [&] { antwort = frage.exec(); }));
        EXPECT_EQ(antwort, QMessageBox::No);
    }
    {
        QMessageBox warnung(QMessageBox::Warning, QStringLiteral("ABBRUCH"), QStringLiteral("x"), QMessageBox::Yes);
        int antwort = 0;
        EXPECT_TRUE(endet_selbst(warnung, [&] { antwort = warnung.exec(); }));
        EXPECT_EQ(antwort, QMessageBox::Yes);
    }
    {
        // Buttons of their own roles only: the no button is the cancelling one.
        QMessageBox eigen;
        eigen.addButton(QStringLiteral("ja"), QMessageBox::YesRole);
        QAbstractButton* nein = eigen.addButton(QStringLiteral("nein"), QMessageBox::NoRole);
        EXPECT_TRUE(endet_selbst(eigen, [&] { eigen.exec(); }));
        EXPECT_EQ(eigen.clickedButton(), nein);
    }
    {
        QDialog dialog;
        int ergebnis = 1;
        EXPECT_TRUE(endet_selbst(dialog, [&] { ergebnis = dialog.exec(); }));
        EXPECT_EQ(ergebnis, QDialog::Rejected);
    }
    // The library boxes as the program installs them.
    Install_Widget_Message_Boxes();
    QElapsedTimer uhr;
    uhr.start();
    Show_Fehler_Box(QStringLiteral("Fehler"), QStringLiteral("Fehler beim Oeffnen der Eingabedatei"));
    EXPECT_LT(uhr.elapsed(), modalbox::FRIST_MS);
    Set_Fehler_Box_Handler(nullptr);
}

// A box shown a second time waits its full time anew, and a non-modal
// window is left alone; without the variable nothing ends by itself.
TEST_F(Unbeaufsichtigt, OnlyModalBoxesAndOnlyWhileTheVariableIsSet)
{
    QDialog frei;
    frei.show();
    QTest::qWait(200);
    EXPECT_TRUE(frei.isVisible());
    frei.hide();

    QMessageBox box(QMessageBox::Information, QStringLiteral("Hinweis"), QStringLiteral("x"), QMessageBox::Ok);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(endet_selbst(box, [&] { box.exec(); })) << i;

    unsetenv("KARN07_CLOSE_AFTER_MS");
    QTimer::singleShot(300, &box, [&box] { box.done(7); });
    EXPECT_EQ(box.exec(), 7);
}

// A time to close that is no number ("abc", "10 s"): once the box waited
// for a click that an unattended run never gives.
TEST_F(Unbeaufsichtigt, ARefusedTimeEndsTheBoxAtOnce)
{
    for (const char* wert : {"abc", "10 s", "-5"}) {
        setenv("KARN07_CLOSE_AFTER_MS", wert, 1);
        QMessageBox box(QMessageBox::Information, QStringLiteral("Hinweis"), QStringLiteral("x"), QMessageBox::Ok);
        EXPECT_TRUE(endet_selbst(box, [&] { box.exec(); })) << wert;
    }
}

TEST(UnattendedCloseMs, ReadsWholeNonNegativeNumbers)
{
    struct Case {
        const char* wert;
        int ms;
    };
    // A value that is no time ends the box at once (0) instead of leaving
    // it up for a person that an unattended run does not have.
    const Case cases[] = {{"1000", 1000}, {"0", 0},     {" 20 ", 20}, {"-5", 0}, {"12x", 0},
                          {"1.5", 0},     {"10 s", 0},  {"", -1},     {nullptr, -1}};
    for (const Case& c : cases) {
        if (c.wert)
            setenv("KARN07_CLOSE_AFTER_MS", c.wert, 1);
        else
            unsetenv("KARN07_CLOSE_AFTER_MS");
        EXPECT_EQ(Unattended_Close_Ms(), c.ms) << (c.wert ? c.wert : "(nicht gesetzt)");
    }
    unsetenv("KARN07_CLOSE_AFTER_MS");
}
