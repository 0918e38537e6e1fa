// The main window opens the fastener dialog of a member: the dialog of
// perforated plates for plate form 3, the member dialog otherwise.

#include "fenster.h"

#include "fastenerdialogs/lochblech_vm_dialog.h"
#include "fastenerdialogs/verbindungsmitteldialog.h"
#include "mainwindow/ui_mainwindow07.h"

using fenster::Fenster;

namespace {

class VmFenster : public Fenster {};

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

} // namespace
