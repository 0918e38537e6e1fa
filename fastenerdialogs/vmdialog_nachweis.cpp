// The dialog's input to the member record, the minimum spacings and the
// immediate verification of the member's fasteners.

#include "fastenerdialogs/verbindungsmitteldialog.h"

#include "connection/vmergebnis.h"

void VerbindungsmittelDialog::maske2data()
{
    maske2stab(stab, blech);
}

int VerbindungsmittelDialog::maske2stab(KARN07_STAB* s, KARN07_BLECH* b)
{
    if (!s || !b)
        return 0;
    return 1;
}

void VerbindungsmittelDialog::cal_min_abstaende(VM_ERGEBNIS&, double) {}

void VerbindungsmittelDialog::set_min_a1()
{
    ui.sb_a1->setEnabled(!ui.cb_a1min->isChecked());
}

void VerbindungsmittelDialog::set_min_a2()
{
    ui.sb_a2->setEnabled(!ui.cb_a2min->isChecked());
}

void VerbindungsmittelDialog::set_min_a3()
{
    ui.sb_a3->setEnabled(!ui.cb_a3min->isChecked());
}

void VerbindungsmittelDialog::set_min_a1_gruppe()
{
    ui.sb_a1_gruppe->setEnabled(ui.cb_gruppieren->isChecked());
    ui.lb_a1_gruppe->setEnabled(ui.cb_gruppieren->isChecked());
}

void VerbindungsmittelDialog::display_nachweise()
{
    if (!isVisible())
        return;
}
