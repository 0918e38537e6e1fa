// Every text of the fastener dialogs is shown whole in the default font and
// the German texts: each fastener type with its panels, for plates inside
// and outside, and the dialog of perforated plates.

#include "dialog_fixture.h"

#include "fastenerdialogs/lochblech_vm_dialog.h"
#include "tests/textplatz.h"

#include <string>

class Textplatz : public DialogTest {};

TEST_F(Textplatz, EveryFastenerTypeShowsItsTextsWhole)
{
    for (int anschluss : {0, 1}) {
        blech().anschlusstyp = anschluss;
        VerbindungsmittelDialog d;
        d.setWindowFlags(Qt::Window);
        d.show_stab(&stab(STIEL), &blech(), 0);
        ASSERT_TRUE(d.isVisible());
        for (int t = 0; t < d.ui.cob_vm_method->count(); ++t) {
            d.ui.cob_vm_method->setCurrentIndex(t);
            textplatz::ruhig(&d);
            const std::string b = textplatz::befunde(&d);
            EXPECT_TRUE(b.empty()) << "connection type " << anschluss << ", "
                                   << d.ui.cob_vm_method->itemText(t).toStdString() << ":\n" << b;
        }
        d.hide();
    }
}

TEST_F(Textplatz, PerforatedPlateDialogShowsItsTextsWhole)
{
    blech().form = 3;
    blech().anschlusstyp = 1;
    Lochblech_vm_Dialog d;
    d.setWindowFlags(Qt::Window);
    d.show_stab(&stab(GURT_LINKS), &blech(), 0);
    ASSERT_TRUE(d.isVisible());
    textplatz::ruhig(&d);
    const std::string b = textplatz::befunde(&d);
    EXPECT_TRUE(b.empty()) << b;
    d.hide();
}
