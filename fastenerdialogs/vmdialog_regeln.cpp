// The option rules of the fastener dialog: lengths of a diameter, the
// catalogue size in the user-defined panels, washers, connector entries and
// bolts, predrilling and timber-species options, the user-defined screws.
// The rules both fastener dialogs share live in vmdialog_logik.h.

#include "fastenerdialogs/verbindungsmitteldialog.h"

#include "fastenerdialogs/vmdialog_logik.h"

#include <QStandardItemModel>

VM_PANELS VerbindungsmittelDialog::panels() const
{
    VM_PANELS p;
    p.nagel = vm_ben_nagel;
    p.sondernagel = vm_ben_sondernagel;
    p.assy = vm_ben_assy;
    p.spax = vm_ben_spax;
    p.klammer = vm_ben_klammer;
    p.schraube = vm_ben_schraube;
    p.spax_assy = vm_spax_assy;
    p.unterleg = vm_unterleg;
    p.duebel = vm_duebel;
    return p;
}

std::vector<QWidget*> VerbindungsmittelDialog::alle_panels() const
{
    return {vm_ben_nagel, vm_ben_sondernagel, vm_ben_assy,  vm_ben_spax, vm_ben_klammer,
            vm_ben_schraube, vm_spax_assy, vm_unterleg, vm_duebel};
}

void VerbindungsmittelDialog::fill_cb_vm_l(int index)
{
    vm_logik::fill_cb_vm_l(*this, index);
}

void VerbindungsmittelDialog::set_frei_l()
{
    vm_logik::set_frei_l(*this);
}

void VerbindungsmittelDialog::check_benutzerdefiniert()
{
    vm_logik::check_benutzerdefiniert(*this);
}

double VerbindungsmittelDialog::get_vm_d()
{
    const int typ = aktueller_typ();
    if (typ == 0)
        return vm_ben_nagel->ui.sb_frei_nagel_d->value();
    if (vm_is_sondernagel(typ))
        return vm_ben_sondernagel->ui.sb_d->value();
    if (typ == 1)
        return vm_ben_klammer->ui.sb_d->value();
    if (vm_is_schraube(typ))
        return vm_ben_schraube->ui.sb_frei_schraube_d->value();
    if (typ == 43)
        return vm_ben_assy->ui.sb_ben_d->value();
    if (typ == 44)
        return vm_ben_spax->ui.sb_ben_d->value();
    return vm_logik::daten(ui.cob_vm_d);
}

void VerbindungsmittelDialog::set_fuk_guete()
{
    vm_logik::set_fuk_guete(*this);
}

void VerbindungsmittelDialog::set_auto_unterleg()
{
    vm_logik::set_auto_unterleg(*this);
}

void VerbindungsmittelDialog::set_spax_benutzer()
{
    vm_logik::kopf_gewinde(vm_ben_spax->ui);
}

void VerbindungsmittelDialog::set_assy_benutzer()
{
    vm_logik::kopf_gewinde(vm_ben_assy->ui);
}

void VerbindungsmittelDialog::set_cob_blech_duebel()
{
    if (!stab || !blech)
        return;
    const VERBINDUNGSMITTEL t = vm_logik::teile(stab, blech);
    const bool passend = mat_is_metallblech(t.art_a) && !mat_is_metallblech(t.art_b)
        && (mat_is_vollholz_oder_bsh(t.art_a) || mat_is_vollholz_oder_bsh(t.art_b));
    auto* modell = qobject_cast<QStandardItemModel*>(ui.cob_vm_method->model());
    if (!modell)
        return;
    for (int typ : {31, 32, 33}) {
        int i = ui.cob_vm_method->findData(typ);
        if (i >= 0)
            if (QStandardItem* item = modell->item(i))
                item->setEnabled(passend);
    }
    int aktuell = ui.cob_vm_method->currentIndex();
    if (aktuell >= 0) {
        QStandardItem* item = modell->item(aktuell);
        if (item && !item->isEnabled())
            ui.cob_vm_method->setCurrentIndex(ui.cob_vm_method->findData(30));
    }
}

void VerbindungsmittelDialog::enable_duebel_bolzen()
{
    const int typ = aktueller_typ();
    if (typ < 0 || !vm_is_duebel_bb(typ))
        return;
    const int zeile = ui.cob_vm_d->currentIndex();
    const double db_min = VM_Duebel_Kennwert(typ, zeile, "db_min");
    const double db_max = VM_Duebel_Kennwert(typ, zeile, "db_max");
    QComboBox* c = vm_duebel->ui.cob_bolzen;
    auto* modell = qobject_cast<QStandardItemModel*>(c->model());
    if (!modell)
        return;
    int erste = -1;
    for (int i = 0; i < c->count(); ++i) {
        const double dm = c->itemData(i).toDouble();
        const bool an = dm >= db_min && dm <= db_max;
        if (QStandardItem* item = modell->item(i))
            item->setEnabled(an);
        if (an && erste < 0)
            erste = i;
    }
    const int aktuell = c->currentIndex();
    QStandardItem* item = aktuell >= 0 ? modell->item(aktuell) : nullptr;
    if (!item || !item->isEnabled())
        c->setCurrentIndex(erste);
}

void VerbindungsmittelDialog::set_geharzt()
{
    ui.cb_rax_erhoehung822->setEnabled(ui.cb_geharzt->isChecked());
    if (!ui.cb_geharzt->isChecked())
        ui.cb_rax_erhoehung822->setChecked(false);
}

void VerbindungsmittelDialog::check_vorgebohrt()
{
    vm_logik::check_vorgebohrt(*this);
}

void VerbindungsmittelDialog::uncheck_vorgebohrt()
{
    vm_logik::uncheck_vorgebohrt(*this, letzter_stand_vorgebohrt);
}

void VerbindungsmittelDialog::uncheck_vorgebohrt_12_8_1_8()
{
    vm_logik::uncheck_vorgebohrt_dkern(*this, letzter_stand_vorgebohrt_dkern);
}
