// The annex selection dialog of the main window.

#include "annex/dialog/naselectdialog.h"
#include "annex/nad.h"
#include "annex_fixture.h"
#include "sheet_flag.h"

#include "platform/screen.h"
#include "platform/screen_internal.h"
#include "platform/varnwin.h"
#include "tests/modalbox.h"
#include "tests/textplatz.h"
#include "tests/xeingabe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

QApplication* Application()
{
    static int argc = 1;
    static char name[] = "test_annex";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return app;
}

} // namespace

class NaSelectDialog : public AnnexEnv {};

TEST_F(NaSelectDialog, ListsEverySetChecksTheActiveOneAndActivatesTheChoice)
{
    Application();
    User_Annex(1, 4, "Meins", 0);
    Activate_NAD_By_Name("Deutschland");
    NA_SelectDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QString("Nationaler Anhang"));
    dialog.fill_na_list();
    ASSERT_EQ(dialog.radio_buttons().size(), 3u);
    EXPECT_TRUE(dialog.radio_buttons()[1]->isChecked());
    EXPECT_EQ(dialog.radio_buttons()[2]->text(), QString("Meins"));
    int changed = 0;
    QObject::connect(&dialog, &NA_SelectDialog::naChanged, [&] { ++changed; });
    dialog.radio_buttons()[0]->setChecked(true);
    dialog.storedata();
    EXPECT_EQ(changed, 1);
    EXPECT_STREQ(Get_Active_NAD_Name(), "EC-Standardparameter");
    EXPECT_EQ(Get_EC5_Parameters()->annex_version, 0);
    // The next fill checks the new active set again.
    dialog.fill_na_list();
    EXPECT_TRUE(dialog.radio_buttons()[0]->isChecked());
    EXPECT_FALSE(dialog.radio_buttons()[1]->isChecked());
}

TEST_F(NaSelectDialog, EditorThatIsNotInstalledIsReported)
{
    Application();
    NA_SelectDialog dialog;
    EXPECT_EQ(dialog.start_na_editor(), -1);  // EXEC unset
    ::setenv("EXEC", exec.c_str(), 1);
    EXPECT_EQ(dialog.start_na_editor(), -1);  // no Lunebrak in EXEC
    EXPECT_NE(Messages().find("(Lunebrak) ist nicht installiert"), std::string::npos) << Messages();
}

TEST_F(NaSelectDialog, EditorGetsTheActiveNameAsOneArgumentAndTheListIsReadAgain)
{
    Application();
    Activate_NAD_By_Name("Deutschland");
    // A stand-in editor: writes its arguments and a new user annex file.
    const fs::path tool = exec / "Lunebrak";
    Write_All(tool, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$DRAM/args\"\nmkdir -p \"$DRAM/NADS\"\n"
                    "printf 'NAD/Version 1\\n\\n 2 \\256Neu; rm -rf x\\257 0\\n' > \"$DRAM/NADS/1.NAD\"\n");
    fs::permissions(tool, fs::perms::owner_all);
    ::setenv("EXEC", exec.c_str(), 1);
    NA_SelectDialog dialog;
    dialog.fill_na_list();
    EXPECT_EQ(dialog.radio_buttons().size(), 2u);
    dialog.start_tool();
    EXPECT_EQ(Read_All(dram / "args"), "Deutschland|");
    ASSERT_EQ(dialog.radio_buttons().size(), 3u);
    EXPECT_EQ(dialog.radio_buttons()[2]->text(), QString("Neu; rm -rf x"));
}

TEST_F(NaSelectDialog, ShowsTheFlagOfEachAnnexAndThePictureOfTheEditor)
{
    Application();
    User_Annex(1, 4, "Meins", 0);
    // No flag is drawn for an id above 19: the label stays empty.
    User_Annex(2, 25, "Ohne Flagge", 0);
    NA_SelectDialog dialog;
    dialog.fill_na_list();
    struct Case {
        const char* name;
        int flag;   // the id whose flag is shown, -1 none
    } cases[] = {
        {"EC-Standardparameter", 19},
        {"Deutschland", 18},
        {"Meins", 4},
        {"Ohne Flagge", -1},
    };
    ASSERT_EQ(dialog.flag_labels().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(dialog.radio_buttons()[i]->text(), QString(cases[i].name));
        QLabel* label = dialog.flag_labels()[i];
        EXPECT_EQ(label->size(), QSize(26, 19));
        const QPixmap shown = label->pixmap(Qt::ReturnByValue);
        if (cases[i].flag < 0) {
            EXPECT_TRUE(shown.isNull());
            continue;
        }
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_RGB32), Sheet_Flag(cases[i].flag));
    }
    // The editor's button shows its picture at the form's icon size.
    ASSERT_FALSE(dialog.pb_tool->icon().isNull());
    EXPECT_EQ(dialog.pb_tool->iconSize(), QSize(43, 10));
    const QImage tool(":/Flags/images/ec_tool.ico");
    ASSERT_FALSE(tool.isNull());
    EXPECT_EQ(dialog.pb_tool->icon().pixmap(QSize(43, 10)).toImage().convertToFormat(QImage::Format_ARGB32),
              tool.convertToFormat(QImage::Format_ARGB32));
}

// Under xvfb-run without a window manager, with the X11 platform: the
// dialog shows its flags and the editor's picture on the display; a click
// on the editor's button with no editor installed brings the message over
// the dialog, and a click on its "OK", sent through the X server as a
// person's click, answers it. The dialog stays open with its list.
TEST_F(NaSelectDialog, EditorMessageIsAnsweredOnTheDisplay)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::string(platform) != "xcb" || !std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs QT_QPA_PLATFORM=xcb and a display";
    Application();
    xeingabe::VERBINDUNG x;
    ASSERT_TRUE(x.ok()) << "no connection to the X display " << std::getenv("DISPLAY");
    // The message goes to the environment's output, the box on its screen;
    // a box nobody can answer ends after this time, and the test goes on.
    constexpr int CLOSE_AFTER_MS = 30000;
    ::setenv("KARN07_CLOSE_AFTER_MS", std::to_string(CLOSE_AFTER_MS).c_str(), 1);
    Set_Message_Mode(0);
    Screen_Reset();
    ::setenv("EXEC", exec.c_str(), 1);   // without Lunebrak
    Activate_NAD_By_Name("Deutschland");

    NA_SelectDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(dialog.flag_labels().size(), 2u);
    // What the display shows: the flag of Deutschland (id 18) in its row,
    // and the picture's European blue on the editor's button.
    QScreen* screen = dialog.windowHandle()->screen();
    QLabel* label = dialog.flag_labels()[1];
    const auto grab = [screen](QWidget* w) {
        const QPoint at = w->mapToGlobal(QPoint(0, 0));
        return screen->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage().convertToFormat(
            QImage::Format_RGB32);
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return grab(label) == Sheet_Flag(18); }, 20000))
        << "the flag of Deutschland is not on the display";
    const QImage button = grab(dialog.pb_tool);
    int blue = 0;
    for (int py = 0; py < button.height(); ++py)
        for (int px = 0; px < button.width(); ++px)
            blue += (button.pixel(px, py) & 0xFFFFFFu) == 0x003399u;
    // The flag of the picture: 13 x 10 pixels less its frame and its dots.
    EXPECT_GT(blue, 60) << "the editor's picture is not on its button";

    bool editor_done = false;
    QObject::connect(dialog.pb_tool, &QPushButton::clicked, [&] { editor_done = true; });
    bool box_seen = false, ok_hit = false;
    QElapsedTimer clock;
    const bool stepped = modalbox::waehrend(
        [&] {
            const QPoint tool = dialog.pb_tool->mapToGlobal(dialog.pb_tool->rect().center());
            ASSERT_EQ(x.klick(tool.x(), tool.y()), static_cast<xcb_window_t>(dialog.winId()));
            clock.start();
            // Until the editor's step has ended: the message answered, or
            // ended by itself.
            EXPECT_TRUE(QTest::qWaitFor([&] { return editor_done; }, 2 * CLOSE_AFTER_MS));
        },
        [&] {
            QWidget* w = static_cast<QWidget*>(Screen_Window_Widget());
            if (!w || !w->windowHandle() || !w->windowHandle()->isExposed() || Message_Box_Buttons().size() != 1)
                return false;
            box_seen = true;
            const std::array<int, 4> b = Message_Box_Buttons().front();
            const QPoint ok = w->mapToGlobal(QPoint((b[0] + b[2]) / 2, (b[1] + b[3]) / 2));
            ok_hit = x.klick(ok.x(), ok.y()) == static_cast<xcb_window_t>(w->winId());
            return true;
        },
        "the message that the annex editor is not installed");
    EXPECT_TRUE(stepped);
    EXPECT_TRUE(box_seen);
    EXPECT_TRUE(ok_hit) << "the click on OK reached another window";
    EXPECT_TRUE(editor_done);
    EXPECT_LT(clock.elapsed(), CLOSE_AFTER_MS) << "the message was not answered; it ended by itself";
    // The dialog is still open, its list read again, and it has the
    // keyboard back.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.radio_buttons().size(), 2u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return x.fokus() == static_cast<xcb_window_t>(dialog.winId()); }, 20000));
    Set_Message_Mode(2);
    ::unsetenv("KARN07_CLOSE_AFTER_MS");
    Screen_Reset();
}

// Every text of the dialog is shown whole: the names of the built-in sets
// and of a user's annex with a long name.
TEST_F(NaSelectDialog, EveryAnnexNameIsShownWhole)
{
    Application();
    User_Annex(1, 4, "Nationaler Anhang Oesterreich 2014", 0);
    Activate_NAD_By_Name("Deutschland");
    NA_SelectDialog dialog;
    dialog.show();
    ASSERT_TRUE(dialog.isVisible());
    ASSERT_EQ(dialog.radio_buttons().size(), 3u);
    textplatz::ruhig(&dialog);
    const std::string b = textplatz::befunde(&dialog);
    EXPECT_TRUE(b.empty()) << b;
}
