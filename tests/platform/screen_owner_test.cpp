// The environment's screen shown from inside a dialog belongs to that
// dialog: Qt takes no input in another window while a modal dialog is
// open, so a box that stood beside the dialog could be seen but never
// answered.

#include "platform/screen.h"
#include "platform/screen_internal.h"
#include "platform/varnwin.h"
#include "tests/modalbox.h"
#include "tests/xeingabe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

class ScreenOwner : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!QApplication::instance()) {
            static int argc = 1;
            static char name[] = "screen_owner_test";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        }
    }
    void SetUp() override
    {
        Screen_Script_Clear();
        Screen_Reset();
    }
    void TearDown() override
    {
        ::unsetenv("KARN07_CLOSE_AFTER_MS");
        Screen_Force_Window(0);
        Screen_Reset();
    }
};

QWidget* Screen_Widget()
{
    return static_cast<QWidget*>(Screen_Window_Widget());
}

// The middle of button i of the box on the screen, in screen pixels.
QPoint Button_Centre(int i)
{
    const auto buttons = Message_Box_Buttons();
    if (i >= static_cast<int>(buttons.size()))
        return QPoint(-1, -1);
    const auto& b = buttons[static_cast<size_t>(i)];
    return QPoint((b[0] + b[2]) / 2, (b[1] + b[3]) / 2);
}

}  // namespace

// Offscreen: whose window the screen is, for each place the box is shown
// from.
TEST_F(ScreenOwner, TheScreenBelongsToTheDialogItIsShownFrom)
{
    enum FROM { MODAL_DIALOG, ACTIVE_DIALOG, NO_DIALOG };
    struct Case {
        const char* what;
        FROM from;
    } cases[] = {
        {"an open modal dialog (the annex, fastener and options dialogs)", MODAL_DIALOG},
        // The print preview is a dialog without modality.
        {"the dialog the user works in (the print preview)", ACTIVE_DIALOG},
        {"no dialog: the screen is a window of its own", NO_DIALOG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen_Reset();
        Screen_Force_Window(1);
        QDialog dialog;
        dialog.setWindowTitle("Dialog");
        if (c.from != NO_DIALOG) {
            dialog.setModal(c.from == MODAL_DIALOG);
            dialog.show();
            QApplication::setActiveWindow(&dialog);
        }
        QWidget* parent = reinterpret_cast<QWidget*>(1);
        Qt::WindowModality modality = Qt::NonModal;
        bool is_window = false;
        testing::internal::CaptureStderr();
        const bool answered = modalbox::waehrend([] { PrintMessage("Aus dem Dialog"); },
                                                 [&] {
                                                     QWidget* w = Screen_Widget();
                                                     if (!w || !w->isVisible())
                                                         return false;
                                                     parent = w->parentWidget();
                                                     modality = w->windowModality();
                                                     is_window = w->isWindow();
                                                     QTest::keyClick(w, Qt::Key_Return);
                                                     return true;
                                                 },
                                                 "the box on the screen");
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(answered);
        EXPECT_TRUE(is_window);
        if (c.from == NO_DIALOG) {
            EXPECT_EQ(parent, nullptr);
            EXPECT_EQ(modality, Qt::NonModal);
        } else {
            EXPECT_EQ(parent, &dialog);
            // Modal to the dialog alone: the dialog takes no clicks while
            // the box waits.
            EXPECT_EQ(modality, Qt::WindowModal);
            EXPECT_TRUE(dialog.isVisible());
        }
        EXPECT_EQ(Screen_Widget(), nullptr);
        dialog.hide();
    }
}

// The screen goes with a dialog that is deleted while it is shown; the
// screen then counts as not shown, and the next box opens a new one.
TEST_F(ScreenOwner, ADeletedOwnerTakesTheScreenWithIt)
{
    Screen_Force_Window(1);
    auto* dialog = new QDialog;
    dialog->setModal(true);
    dialog->show();
    Screen_Show("Blatt");
    ASSERT_NE(Screen_Widget(), nullptr);
    EXPECT_EQ(Screen_Widget()->parentWidget(), dialog);
    delete dialog;
    EXPECT_EQ(Screen_Window_Shown(), 0);
    Screen_Show("Blatt");
    ASSERT_NE(Screen_Widget(), nullptr);
    EXPECT_EQ(Screen_Widget()->parentWidget(), nullptr);
    Screen_Hide();
}

// Under xvfb-run without a window manager, with the X11 platform: a click
// on a button of a dialog brings a box, which lies above the dialog and is
// answered by a click on its button, or by Return, sent through the X
// server as a person's input.
TEST_F(ScreenOwner, BoxFromADialogIsAnsweredOnTheDisplay)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::string(platform) != "xcb" || !std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs QT_QPA_PLATFORM=xcb and a display";
    xeingabe::VERBINDUNG x;
    ASSERT_TRUE(x.ok()) << "no connection to the X display " << std::getenv("DISPLAY");

    enum ANSWER { CLICK, RETURN };
    struct Case {
        const char* what;
        bool modal;
        bool exec;       // the dialog runs its own loop, as QDialog::exec
        bool question;   // "Ja"/"Nein" instead of "OK"
        ANSWER answer;
        int button;      // the button of the box clicked
        int result;      // what the question gives
    } cases[] = {
        {"a message from a modal dialog, OK clicked", true, false, false, CLICK, 0, 0},
        {"a message from a modal dialog in its own loop, Return", true, true, false, RETURN, 0, 0},
        {"a question from a modal dialog, \"Ja\" clicked", true, false, true, CLICK, 0, 1},
        {"a question from a modal dialog, \"Nein\" clicked", true, true, true, CLICK, 1, 0},
        {"a question from a modal dialog, Return takes \"Ja\"", true, true, true, RETURN, 0, 1},
        {"a message from the dialog the user works in, OK clicked", false, false, false, CLICK, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only a box nobody can answer waits this long: the run goes on.
        constexpr int CLOSE_AFTER_MS = 30000;
        ::setenv("KARN07_CLOSE_AFTER_MS", std::to_string(CLOSE_AFTER_MS).c_str(), 1);
        Screen_Reset();
        QDialog dialog;
        dialog.setWindowTitle("Dialog");
        dialog.resize(300, 200);
        dialog.setModal(c.modal);
        QPushButton check("Pr\u00fcfen", &dialog);
        check.setGeometry(20, 20, 120, 30);
        bool done = false;
        int result = -1;
        QObject::connect(&check, &QPushButton::clicked, [&] {
            if (c.question) {
                Init_Message();
                Fill_Message("Weiter?");
                result = Answer_is_Yes(0);
            } else {
                PrintMessage("Aus dem Dialog");
            }
            done = true;
        });
        QElapsedTimer clock;
        // The person clicks the dialog's button and waits for what follows.
        const auto click_check = [&] {
            const QPoint at = check.mapToGlobal(check.rect().center());
            EXPECT_EQ(x.klick(at.x(), at.y()), static_cast<xcb_window_t>(dialog.winId()));
            clock.start();
            EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 2 * CLOSE_AFTER_MS));
        };
        bool above = false, keyboard = false, hit = false;
        const auto answer_box = [&] {
            QWidget* w = Screen_Widget();
            if (!w || !w->windowHandle() || !w->windowHandle()->isExposed() || Message_Box_Buttons().empty())
                return false;
            const xcb_window_t screen = static_cast<xcb_window_t>(w->winId());
            // The keyboard is the screen's: without a window manager the
            // screen takes it itself, a moment after it is shown.
            keyboard = x.fokus() == screen;
            if (!keyboard)
                return false;
            const std::vector<xcb_window_t> stack = x.stapel();
            const auto at = [&](xcb_window_t f) { return std::find(stack.begin(), stack.end(), f) - stack.begin(); };
            above = at(screen) > at(static_cast<xcb_window_t>(dialog.winId()));
            if (c.answer == CLICK) {
                const QPoint button = w->mapToGlobal(Button_Centre(c.button));
                hit = x.klick(button.x(), button.y()) == screen;
            } else {
                hit = x.taste(0xff0d);
            }
            return true;
        };
        testing::internal::CaptureStderr();
        bool stepped = false;
        if (c.exec) {
            QTimer::singleShot(0, &dialog, [&] {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
                stepped = modalbox::waehrend(click_check, answer_box, "the box over the dialog");
                dialog.done(0);
            });
            dialog.exec();
        } else {
            dialog.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            if (!c.modal) {
                dialog.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            }
            stepped = modalbox::waehrend(click_check, answer_box, "the box over the dialog");
        }
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(stepped);
        EXPECT_TRUE(keyboard) << "the keyboard is not the screen's";
        EXPECT_TRUE(above) << "the screen lies below the dialog";
        EXPECT_TRUE(hit) << "the click or the key reached another window";
        // Answered by the person, not ended after KARN07_CLOSE_AFTER_MS.
        EXPECT_TRUE(done);
        EXPECT_LT(clock.elapsed(), CLOSE_AFTER_MS) << "the box was not answered; it ended by itself";
        if (c.question) {
            EXPECT_EQ(result, c.result);
        }
        EXPECT_EQ(Screen_Widget(), nullptr);
        // The keyboard goes back to the dialog.
        if (!c.exec) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return x.fokus() == static_cast<xcb_window_t>(dialog.winId()); }, 20000));
        }
        dialog.hide();
    }
}
