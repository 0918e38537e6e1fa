// The option rules of the fastener dialog: lengths of a diameter, the
// catalogue size in the user-defined panels, washers, connector entries and
// bolts, predrilling and timber-species options, the user-defined screws.

#include "fastenerdialogs/verbindungsmitteldialog.h"

#include "connection/vmregeln.h"
#include "core/stabhelp.h"
#include "materials/stahlguete.h"
#include "materials/vmkatalog.h"

#include <QStandardItemModel>

namespace {

// The product table of the lengths of a type; -1 for a type without one.
int laengen_tabelle(int typ)
{
    if (typ == 0 || typ == 1 || vm_is_sondernagel(typ) || vm_is_schraube(typ)
        || (typ >= 11 && typ <= 15))
        return typ;
    return -1;
}

int laengen_grenze(int typ)
{
    return typ == 0 ? VM_NAGEL_LAENGEN : VM_PRODUKT_LAENGEN;
}

double daten(QComboBox* c, int i)
{
    return i >= 0 && i < c->count() ? c->itemData(i).toDouble() : 0.0;
}

} // namespace

VERBINDUNGSMITTEL VerbindungsmittelDialog::teile() const
{
    KARN07_STAB s;
    if (!stab || !blech)
        return s.vm;
    s.art = stab->art;
    s.guete = stab->guete;
    s.t = stab->t;
    s.vm = stab->vm;
    set_vm_teile(s, *blech);
    return s.vm;
}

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

void VerbindungsmittelDialog::fill_cb_vm_l(int index)
{
    ui.cob_vm_l->clear();
    const int typ = aktueller_typ();
    const int tab = laengen_tabelle(typ);
    if (tab >= 0 && index >= 0 && index < VM_Produkt_Anzahl(tab)) {
        int n = VM_Produkt_Laengen_Anzahl(tab, index);
        if (n > laengen_grenze(tab))
            n = laengen_grenze(tab);
        for (int j = 0; j < n; ++j) {
            double l = VM_Produkt_Laenge(tab, index, j);
            ui.cob_vm_l->addItem(append_mm(QString::number(l, 'f', 0), " mm"), l);
        }
        const double d = daten(ui.cob_vm_d, index);
        const double l = daten(ui.cob_vm_l, ui.cob_vm_l->currentIndex());
        const double dk = VM_Produkt_Kennwert(tab, index, "dk");
        const double d1 = VM_Produkt_Kennwert(tab, index, "d1");
        const double lef = VM_Produkt_Lef(tab, index, 0);
        if (typ == 0) {
            auto& u = vm_ben_nagel->ui;
            if (!u.gb_frei->isChecked()) {
                u.sb_frei_nagel_d->setValue(d);
                u.sb_frei_nagel_l->setValue(l);
                u.sb_frei_nagel_dk->setValue(dk);
            } else if (dk > 0.0) {
                u.sb_frei_nagel_dk->setValue(dk);
                u.sb_frei_nagel_dk->setEnabled(false);
            } else {
                u.sb_frei_nagel_dk->setEnabled(true);
            }
        } else if (vm_is_sondernagel(typ)) {
            auto& u = vm_ben_sondernagel->ui;
            if (!u.gb_frei->isChecked()) {
                u.sb_d->setValue(d);
                u.sb_l->setValue(l);
                u.sb_dk->setValue(dk);
                u.sb_lef->setValue(lef);
            }
        } else if (typ == 1) {
            auto& u = vm_ben_klammer->ui;
            if (!u.gb_frei->isChecked()) {
                u.sb_d->setValue(d);
                u.sb_br->setValue(dk);
                u.sb_lef->setValue(lef);
            }
        } else if (vm_is_schraube(typ)) {
            auto& u = vm_ben_schraube->ui;
            if (!u.gb_frei->isChecked()) {
                u.sb_frei_schraube_d->setValue(d);
                u.sb_frei_schraube_l->setValue(l);
                u.sb_frei_schraube_dk->setValue(dk);
                u.sb_frei_schraube_d1->setValue(d1);
                u.sb_frei_schraube_lef->setValue(lef);
            }
        }
    }
    if (typ >= 11 && typ <= 15)
        set_auto_unterleg();
    else if (vm_is_duebel_bb(typ))
        enable_duebel_bolzen();
}

void VerbindungsmittelDialog::set_frei_l()
{
    const int typ = aktueller_typ();
    const int zeile = ui.cob_vm_d->currentIndex();
    const int j = ui.cob_vm_l->currentIndex();
    const double l = daten(ui.cob_vm_l, j);
    // A checked user-defined panel keeps what the user typed.
    if (typ == 0) {
        if (!vm_ben_nagel->ui.gb_frei->isChecked())
            vm_ben_nagel->ui.sb_frei_nagel_l->setValue(l);
    } else if (vm_is_sondernagel(typ)) {
        if (!vm_ben_sondernagel->ui.gb_frei->isChecked()) {
            vm_ben_sondernagel->ui.sb_l->setValue(l);
            vm_ben_sondernagel->ui.sb_lef->setValue(VM_Produkt_Lef(typ, zeile, j));
        }
    } else if (typ == 1) {
        if (!vm_ben_klammer->ui.gb_frei->isChecked()) {
            vm_ben_klammer->ui.sb_l->setValue(l);
            vm_ben_klammer->ui.sb_lef->setValue(VM_Produkt_Lef(1, zeile, j));
        }
    } else if (vm_is_schraube(typ)) {
        if (!vm_ben_schraube->ui.gb_frei->isChecked()) {
            vm_ben_schraube->ui.sb_frei_schraube_l->setValue(l);
            vm_ben_schraube->ui.sb_frei_schraube_lef->setValue(VM_Produkt_Lef(typ, zeile, j));
        }
    }
}

void VerbindungsmittelDialog::check_benutzerdefiniert()
{
    const int typ = aktueller_typ();
    QGroupBox* frei = nullptr;
    if (typ == 0)
        frei = vm_ben_nagel->ui.gb_frei;
    else if (vm_is_sondernagel(typ))
        frei = vm_ben_sondernagel->ui.gb_frei;
    else if (typ == 1)
        frei = vm_ben_klammer->ui.gb_frei;
    else if (vm_is_schraube(typ))
        frei = vm_ben_schraube->ui.gb_frei;
    if (!frei)
        return;
    ui.cob_vm_d->setEnabled(!frei->isChecked());
    ui.cob_vm_l->setEnabled(!frei->isChecked());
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
    return daten(ui.cob_vm_d, ui.cob_vm_d->currentIndex());
}

void VerbindungsmittelDialog::set_fuk_guete()
{
    bool ok = false;
    int code = ui.cob_vm_guete->currentData().toInt(&ok);
    if (ok && code == -99) {
        ui.sb_frei_fuk->setEnabled(true);
        return;
    }
    ui.sb_frei_fuk->setEnabled(false);
    if (ok)
        ui.sb_frei_fuk->setValue(Get_Steel_Grade(code)->fu);
}

void VerbindungsmittelDialog::set_auto_unterleg()
{
    const int typ = aktueller_typ();
    const double d = daten(ui.cob_vm_d, ui.cob_vm_d->currentIndex());
    auto setze = [](VARNSpinBox* sb, double wert) { sb->setValue(wert); };
    if (vm_is_schraube(typ)) {
        auto& u = vm_ben_schraube->ui;
        if (u.cb_frei_schraube_du_auto->isChecked())
            setze(u.sb_frei_schraube_du,
                  get_unterlegscheibe_durchmesser(u.sb_frei_schraube_d->value(), 0));
    } else if (typ >= 11 && typ <= 15 && typ != 12) {
        auto& u = vm_spax_assy->ui;
        if (u.cb_frei_du_auto->isChecked()) {
            int gruppe = typ == 14 ? 0 : typ == 15 ? (u.rb_u_gedreht->isChecked() ? 2 : 1) : 3;
            setze(u.sb_frei_du, get_unterlegscheibe_durchmesser(d, gruppe));
        }
    } else if (typ == 30) {
        auto& u = vm_unterleg->ui;
        if (u.cb_du_auto->isChecked())
            setze(u.sb_du, get_unterlegscheibe_durchmesser(d, 0));
    } else if (typ == 43) {
        auto& u = vm_ben_assy->ui;
        int gruppe = 0;
        if (vm_has_senkkopf(43, u.cob_ben_kopf->currentIndex())) {
            u.rb_u_gedreht->setEnabled(true);
            u.rb_u_gepresst->setEnabled(true);
            u.cb_ben_du_auto->setChecked(true);
            u.cb_ben_du_auto->setEnabled(false);
            gruppe = u.rb_u_gedreht->isChecked() ? 2 : 1;
        } else {
            u.rb_u_gedreht->setEnabled(false);
            u.rb_u_gepresst->setEnabled(false);
            u.cb_ben_du_auto->setEnabled(true);
        }
        if (u.cb_ben_du_auto->isChecked())
            setze(u.sb_ben_du, get_unterlegscheibe_durchmesser(u.sb_ben_d->value(), gruppe));
    } else if (typ == 44) {
        auto& u = vm_ben_spax->ui;
        u.cb_ben_du_auto->setEnabled(!vm_has_senkkopf(44, u.cob_ben_kopf->currentIndex()));
        if (u.cb_ben_du_auto->isChecked())
            setze(u.sb_ben_du, get_unterlegscheibe_durchmesser(u.sb_ben_d->value(), 0));
    } else if (vm_is_duebel_bb(typ)) {
        auto& u = vm_duebel->ui;
        if (u.cb_du_auto->isChecked())
            setze(u.sb_du, get_unterlegscheibe_durchmesser(
                               daten(u.cob_bolzen, u.cob_bolzen->currentIndex()), 0));
    }
}

namespace {
void kopf_gewinde(Ui_vm_benutzer_schraube_produkt& u)
{
    const int g = u.cob_ben_gewinde->currentIndex();
    const bool an = g != 0 && g != 2;
    u.lbl_kopf->setEnabled(an);
    u.lbl_lefk->setEnabled(an);
    u.sb_ben_lef_k->setEnabled(an);
}
}

void VerbindungsmittelDialog::set_spax_benutzer()
{
    kopf_gewinde(vm_ben_spax->ui);
}

void VerbindungsmittelDialog::set_assy_benutzer()
{
    kopf_gewinde(vm_ben_assy->ui);
}

void VerbindungsmittelDialog::set_cob_blech_duebel()
{
    if (!stab || !blech)
        return;
    const VERBINDUNGSMITTEL t = teile();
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
        const double d = c->itemData(i).toDouble();
        const bool an = d >= db_min && d <= db_max;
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
    const int typ = aktueller_typ();
    const double d = daten(ui.cob_vm_d, ui.cob_vm_d->currentIndex());
    const bool spax = vm_is_spax(typ) != 0;
    const bool assy = vm_is_assy(typ) != 0;
    if (spax || assy) {
        ui.cb_fichte_tanne_kiefer->setText(QStringLiteral("Fichte, Tanne, Kiefer\n")
                                           + get_hinweistext(spax ? 1020 : 1006, 50));
        ui.cb_douglasie->setText(QStringLiteral("Douglasie\n")
                                 + get_hinweistext(spax ? 1021 : 1005, 50));
        const VERBINDUNGSMITTEL t = teile();
        const bool holz = mat_is_vollholz_oder_bsh(t.art_a) || mat_is_vollholz_oder_bsh(t.art_b);
        const bool ftk = !ui.cb_vorgebohrt->isChecked() && holz;
        ui.cb_fichte_tanne_kiefer->setEnabled(ftk);
        if (!ftk)
            ui.cb_fichte_tanne_kiefer->setChecked(true);
        ui.cb_douglasie->setEnabled(d > 7.9 && (t.art_a == 0 || t.art_b == 0));
    } else if (vm_is_schraube(typ)) {
        ui.cb_vorgebohrt->setEnabled(d < 8.01);
        if (d > 8.01)
            ui.cb_vorgebohrt->setChecked(true);
    }
}

void VerbindungsmittelDialog::uncheck_vorgebohrt()
{
    QCheckBox* dkern = ui.cb_vorgebohrt_12_8_1_8;
    if (dkern->isHidden() || !dkern->isEnabled())
        return;
    if (!dkern->isChecked() && letzter_stand_vorgebohrt)
        ui.cb_vorgebohrt->setChecked(false);
    letzter_stand_vorgebohrt = ui.cb_vorgebohrt->isChecked();
}

void VerbindungsmittelDialog::uncheck_vorgebohrt_12_8_1_8()
{
    if (!ui.cb_vorgebohrt->isChecked() && letzter_stand_vorgebohrt_dkern)
        ui.cb_vorgebohrt_12_8_1_8->setChecked(false);
    letzter_stand_vorgebohrt_dkern = ui.cb_vorgebohrt_12_8_1_8->isChecked();
}
