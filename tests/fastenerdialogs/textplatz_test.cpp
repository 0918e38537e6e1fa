// Every text of the fastener dialogs is shown whole in the default font and
// the German texts: each fastener type with its panels, for plates inside
// and outside, and the dialog of perforated plates. Each dialog fits the
// screen it opens on with its buttons, for every type it shows: on the
// offscreen platform for each screen of tests/schirmplatz.h, and as
// fastenerdialogs.TextplatzOnDisplay1366 and ...1024 on an X display of
// 1366 x 768 and of 1024 x 768.

#include "dialog_fixture.h"

#include "fastenerdialogs/lochblech_vm_dialog.h"
#include "tests/schirmplatz.h"
#include "tests/textplatz.h"

#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>

#include <cstdlib>
#include <cstring>
#include <string>

class Textplatz : public DialogTest {
protected:
    void SetUp() override
    {
        // On the X display the test needs one (QApplication would end the
        // run without).
        const char* p = std::getenv("QT_QPA_PLATFORM");
        if (p && std::strcmp(p, "xcb") == 0 && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "QT_QPA_PLATFORM=xcb without DISPLAY";
        DialogTest::SetUp();
    }

    // The dialog as it shows the type at hand: its texts whole, on its
    // screen with its buttons, and unscrolled where the screen has room.
    static void pruefen(QWidget* d, const QRect& frei, const std::string& wo)
    {
        textplatz::ruhig(d);
        const std::string b = textplatz::befunde(d);
        EXPECT_TRUE(b.empty()) << wo << ":\n" << b;
        const std::string a = schirmplatz::ausserhalb(d);
        EXPECT_TRUE(a.empty()) << wo << ":\n" << a;
        if (frei.width() >= 1920 && frei.height() >= 1080) {
            const std::string r = schirmplatz::rollt(d);
            EXPECT_TRUE(r.empty()) << wo << ":\n" << r;
        }
        // With KARN07_BILDER set, the whole screen as it shows the dialog
        // (on the X display; offscreen the dialog alone).
        if (const char* ordner = std::getenv("KARN07_BILDER")) {
            QString name = QString::fromStdString(wo);
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
            const QPixmap p = schirmplatz::auf_x() ? d->screen()->grabWindow(0) : d->grab();
            p.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/schirm_") + name + QStringLiteral(".png"));
        }
    }

    static std::string schirm(const QWidget& d)
    {
        const QRect f = Freie_Flaeche(d);
        return std::to_string(f.width()) + " x " + std::to_string(f.height());
    }
};

TEST_F(Textplatz, EveryFastenerTypeShowsItsTextsWholeOnItsScreen)
{
    for (const QRect& frei : schirmplatz::schirme()) {
        schirmplatz::Vorgabe vorgabe(frei);
        for (int anschluss : {0, 1}) {
            blech().anschlusstyp = anschluss;
            VerbindungsmittelDialog d;
            d.setWindowFlags(Qt::Window);
            d.show_stab(&stab(STIEL), &blech(), 0);
            ASSERT_TRUE(d.isVisible());
            // The types one after another, as a user picks them: the
            // dialog never grows beyond its screen.
            for (int t = 0; t < d.ui.cob_vm_method->count(); ++t) {
                d.ui.cob_vm_method->setCurrentIndex(t);
                pruefen(&d, Freie_Flaeche(d),
                        schirm(d) + ", connection type " + std::to_string(anschluss) + ", " +
                            d.ui.cob_vm_method->itemText(t).toStdString());
            }
            d.hide();
        }
    }
}

TEST_F(Textplatz, PerforatedPlateDialogShowsItsTextsWholeOnItsScreen)
{
    for (const QRect& frei : schirmplatz::schirme()) {
        schirmplatz::Vorgabe vorgabe(frei);
        blech().form = 3;
        blech().anschlusstyp = 1;
        Lochblech_vm_Dialog d;
        d.setWindowFlags(Qt::Window);
        d.show_stab(&stab(GURT_LINKS), &blech(), 0);
        ASSERT_TRUE(d.isVisible());
        pruefen(&d, Freie_Flaeche(d), schirm(d));
        for (int t = 0; t < d.ui.cob_vm_method->count(); ++t) {
            d.ui.cob_vm_method->setCurrentIndex(t);
            pruefen(&d, Freie_Flaeche(d), schirm(d) + ", " + d.ui.cob_vm_method->itemText(t).toStdString());
        }
        d.hide();
    }
}
