#ifndef KARN07_FASTENERDIALOGS_VMDIALOG_LOGIK_H
#define KARN07_FASTENERDIALOGS_VMDIALOG_LOGIK_H

// The rules both fastener dialogs follow, written once for both: the
// member dialog (VerbindungsmittelDialog) and the dialog of perforated
// plates (Lochblech_vm_Dialog, D::LOCHBLECH), which has no staple, washer
// and connector panels, takes the special-nail class from its combo boxes
// and limits the diameters to the plate's holes.
//
// D provides: ui (a form derived from Ui_VM_Block), the input panels,
// stab, blech, vm, aktueller_typ(), get_hinweistext() and LOCHBLECH.

#include "annex/nad.h"
#include "connection/vmregeln.h"
#include "recordops/stabhelp.h"
#include "fastenerdialogs/vmgemeinsam.h"
#include "materials/stahlguete.h"
#include "materials/vmkatalog.h"
#include "connection/vmergebnis.h"
#include "core/widgets/rollflaeche.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>

#include <algorithm>

namespace vm_logik {

inline double daten(QComboBox* c, int i)
{
    return i >= 0 && i < c->count() ? c->itemData(i).toDouble() : 0.0;
}

inline double daten(QComboBox* c)
{
    return daten(c, c->currentIndex());
}

// Whether entry i of a combo can be chosen: a diameter too large for the
// holes of a perforated plate is listed disabled.
inline bool waehlbar(QComboBox* c, int i)
{
    if (i < 0 || i >= c->count())
        return false;
    const auto* m = qobject_cast<const QStandardItemModel*>(c->model());
    const QStandardItem* item = m ? m->item(i) : nullptr;
    return !item || item->isEnabled();
}

// The least width of the option group of both dialogs, pixels.
constexpr int OPTIONEN_MIN_BREITE = 350;

// Keeps the current diameter when it can be chosen; otherwise the largest
// diameter that can, and no entry when none can: a disabled entry is never
// the one that is calculated.
inline void waehlbarer_durchmesser(QComboBox* c)
{
    if (c->currentIndex() >= 0 && waehlbar(c, c->currentIndex()))
        return;
    int beste = -1;
    for (int i = 0; i < c->count(); ++i)
        if (waehlbar(c, i) && (beste < 0 || daten(c, i) > daten(c, beste)))
            beste = i;
    c->setCurrentIndex(beste);
}

inline int ganz(QComboBox* c)
{
    return c->currentIndex() >= 0 ? c->currentData().toInt() : 0;
}

template <typename W> int an(const W* b)
{
    return b->isChecked() ? 1 : 0;
}

// The product table of the lengths of a type; -1 for a type without one.
inline int laengen_tabelle(int typ, bool mit_klammer)
{
    if (typ == 0 || (typ == 1 && mit_klammer) || vm_is_sondernagel(typ) || vm_is_schraube(typ)
        || (typ >= 11 && typ <= 15))
        return typ;
    return -1;
}

// The type of the current entry of the type list; while it has none (a
// stored code the list does not offer) the type the form shows.
template <class D> int aktueller_typ(const D& d, int angezeigt)
{
    if (d.ui.cob_vm_method->currentIndex() < 0)
        return angezeigt;
    bool ok = false;
    int typ = d.ui.cob_vm_method->currentData().toInt(&ok);
    return ok ? typ : 0;
}

// The joined parts of the shown member, on a copy of its record.
inline VERBINDUNGSMITTEL teile(const KARN07_STAB* stab, const KARN07_BLECH* blech)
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

template <class D> void fill_cb_vm_l(D& d, int index)
{
    auto& ui = d.ui;
    ui.cob_vm_l->clear();
    const int typ = d.aktueller_typ();
    const int tab = laengen_tabelle(typ, !D::LOCHBLECH);
    if (tab >= 0 && index >= 0 && index < VM_Produkt_Anzahl(tab)) {
        int n = VM_Produkt_Laengen_Anzahl(tab, index);
        const int grenze = tab == 0 ? VM_NAGEL_LAENGEN : VM_PRODUKT_LAENGEN;
        if (n > grenze)
            n = grenze;
        for (int j = 0; j < n; ++j) {
            double l = VM_Produkt_Laenge(tab, index, j);
            ui.cob_vm_l->addItem(QString::number(l, 'f', 0) + QStringLiteral(" mm"), l);
        }
        const double dm = daten(ui.cob_vm_d, index);
        const double l = daten(ui.cob_vm_l);
        const double dk = VM_Produkt_Kennwert(tab, index, "dk");
        const double d1 = VM_Produkt_Kennwert(tab, index, "d1");
        const double lef = VM_Produkt_Lef(tab, index, 0);
        if (typ == 0) {
            auto& u = d.vm_ben_nagel->ui;
            if (!u.gb_frei->isChecked()) {
                u.sb_frei_nagel_d->setValue(dm);
                u.sb_frei_nagel_l->setValue(l);
                u.sb_frei_nagel_dk->setValue(dk);
            } else if (dk > 0.0) {
                u.sb_frei_nagel_dk->setValue(dk);
                u.sb_frei_nagel_dk->setEnabled(false);
            } else {
                u.sb_frei_nagel_dk->setEnabled(true);
            }
        } else if (vm_is_sondernagel(typ)) {
            auto& u = d.vm_ben_sondernagel->ui;
            if (!u.gb_frei->isChecked()) {
                u.sb_d->setValue(dm);
                u.sb_l->setValue(l);
                u.sb_dk->setValue(dk);
                u.sb_lef->setValue(lef);
            }
        } else if (typ == 1) {
            if constexpr (!D::LOCHBLECH) {
                auto& u = d.vm_ben_klammer->ui;
                if (!u.gb_frei->isChecked()) {
                    u.sb_d->setValue(dm);
                    u.sb_br->setValue(dk);
                    u.sb_lef->setValue(lef);
                }
            }
        } else if (vm_is_schraube(typ)) {
            auto& u = d.vm_ben_schraube->ui;
            if (!u.gb_frei->isChecked()) {
                u.sb_frei_schraube_d->setValue(dm);
                u.sb_frei_schraube_l->setValue(l);
                u.sb_frei_schraube_dk->setValue(dk);
                u.sb_frei_schraube_d1->setValue(d1);
                u.sb_frei_schraube_lef->setValue(lef);
            }
        }
    }
    if (typ >= 11 && typ <= 15)
        d.set_auto_unterleg();
    if constexpr (!D::LOCHBLECH)
        if (vm_is_duebel_bb(typ))
            d.enable_duebel_bolzen();
}

template <class D> void set_frei_l(D& d)
{
    auto& ui = d.ui;
    const int typ = d.aktueller_typ();
    const int zeile = ui.cob_vm_d->currentIndex();
    const int j = ui.cob_vm_l->currentIndex();
    const double l = daten(ui.cob_vm_l, j);
    // A checked user-defined panel keeps what the user typed.
    if (typ == 0) {
        if (!d.vm_ben_nagel->ui.gb_frei->isChecked())
            d.vm_ben_nagel->ui.sb_frei_nagel_l->setValue(l);
    } else if (vm_is_sondernagel(typ)) {
        if (!d.vm_ben_sondernagel->ui.gb_frei->isChecked()) {
            d.vm_ben_sondernagel->ui.sb_l->setValue(l);
            d.vm_ben_sondernagel->ui.sb_lef->setValue(VM_Produkt_Lef(typ, zeile, j));
        }
    } else if (typ == 1) {
        if constexpr (!D::LOCHBLECH) {
            if (!d.vm_ben_klammer->ui.gb_frei->isChecked()) {
                d.vm_ben_klammer->ui.sb_l->setValue(l);
                d.vm_ben_klammer->ui.sb_lef->setValue(VM_Produkt_Lef(1, zeile, j));
            }
        }
    } else if (vm_is_schraube(typ)) {
        if (!d.vm_ben_schraube->ui.gb_frei->isChecked()) {
            d.vm_ben_schraube->ui.sb_frei_schraube_l->setValue(l);
            d.vm_ben_schraube->ui.sb_frei_schraube_lef->setValue(VM_Produkt_Lef(typ, zeile, j));
        }
    }
}

template <class D> void check_benutzerdefiniert(D& d)
{
    const int typ = d.aktueller_typ();
    QGroupBox* frei = nullptr;
    if (typ == 0)
        frei = d.vm_ben_nagel->ui.gb_frei;
    else if (vm_is_sondernagel(typ))
        frei = d.vm_ben_sondernagel->ui.gb_frei;
    else if (vm_is_schraube(typ))
        frei = d.vm_ben_schraube->ui.gb_frei;
    if constexpr (!D::LOCHBLECH)
        if (typ == 1)
            frei = d.vm_ben_klammer->ui.gb_frei;
    if (!frei)
        return;
    // On a perforated plate the diameter stays free: the holes bound it.
    if constexpr (!D::LOCHBLECH)
        d.ui.cob_vm_d->setEnabled(!frei->isChecked());
    d.ui.cob_vm_l->setEnabled(!frei->isChecked());
}

template <class D> void set_fuk_guete(D& d)
{
    bool ok = false;
    int code = d.ui.cob_vm_guete->currentData().toInt(&ok);
    if (ok && code == -99) {
        d.ui.sb_frei_fuk->setEnabled(true);
        return;
    }
    d.ui.sb_frei_fuk->setEnabled(false);
    if (ok)
        d.ui.sb_frei_fuk->setValue(Get_Steel_Grade(code)->fu);
}

template <class D> void set_auto_unterleg(D& d)
{
    const int typ = d.aktueller_typ();
    const double dm = daten(d.ui.cob_vm_d);
    if (vm_is_schraube(typ)) {
        auto& u = d.vm_ben_schraube->ui;
        if (u.cb_frei_schraube_du_auto->isChecked())
            u.sb_frei_schraube_du->setValue(
                get_unterlegscheibe_durchmesser(u.sb_frei_schraube_d->value(), 0));
    } else if (typ >= 11 && typ <= 15 && typ != 12) {
        auto& u = d.vm_spax_assy->ui;
        if (u.cb_frei_du_auto->isChecked()) {
            int gruppe = typ == 14 ? 0 : typ == 15 ? (u.rb_u_gedreht->isChecked() ? 2 : 1) : 3;
            u.sb_frei_du->setValue(get_unterlegscheibe_durchmesser(dm, gruppe));
        }
    } else if (typ == 43) {
        auto& u = d.vm_ben_assy->ui;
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
            u.sb_ben_du->setValue(get_unterlegscheibe_durchmesser(u.sb_ben_d->value(), gruppe));
    } else if (typ == 44) {
        auto& u = d.vm_ben_spax->ui;
        u.cb_ben_du_auto->setEnabled(!vm_has_senkkopf(44, u.cob_ben_kopf->currentIndex()));
        if (u.cb_ben_du_auto->isChecked())
            u.sb_ben_du->setValue(get_unterlegscheibe_durchmesser(u.sb_ben_d->value(), 0));
    } else if constexpr (!D::LOCHBLECH) {
        if (typ == 30) {
            auto& u = d.vm_unterleg->ui;
            if (u.cb_du_auto->isChecked())
                u.sb_du->setValue(get_unterlegscheibe_durchmesser(dm, 0));
        } else if (vm_is_duebel_bb(typ)) {
            auto& u = d.vm_duebel->ui;
            if (u.cb_du_auto->isChecked())
                u.sb_du->setValue(get_unterlegscheibe_durchmesser(daten(u.cob_bolzen), 0));
        }
    }
}

// The thread at the head is offered for threads that have one.
inline void kopf_gewinde(Ui_vm_benutzer_schraube_produkt& u)
{
    const int g = u.cob_ben_gewinde->currentIndex();
    const bool an = g != 0 && g != 2;
    u.lbl_kopf->setEnabled(an);
    u.lbl_lefk->setEnabled(an);
    u.sb_ben_lef_k->setEnabled(an);
}

template <class D> void check_vorgebohrt(D& d)
{
    auto& ui = d.ui;
    const int typ = d.aktueller_typ();
    const double dm = daten(ui.cob_vm_d);
    const bool spax = vm_is_spax(typ) != 0;
    const bool assy = vm_is_assy(typ) != 0;
    if (spax || assy) {
        ui.cb_fichte_tanne_kiefer->setText(QStringLiteral("Fichte, Tanne, Kiefer\n")
                                           + D::get_hinweistext(spax ? 1020 : 1006, 50));
        ui.cb_douglasie->setText(QStringLiteral("Douglasie\n")
                                 + D::get_hinweistext(spax ? 1021 : 1005, 50));
        const VERBINDUNGSMITTEL t = teile(d.stab, d.blech);
        const bool holz = mat_is_vollholz_oder_bsh(t.art_a) || mat_is_vollholz_oder_bsh(t.art_b);
        const bool ftk = !ui.cb_vorgebohrt->isChecked() && holz;
        ui.cb_fichte_tanne_kiefer->setEnabled(ftk);
        if (!ftk)
            ui.cb_fichte_tanne_kiefer->setChecked(true);
        ui.cb_douglasie->setEnabled(dm > 7.9 && (t.art_a == 0 || t.art_b == 0));
    } else if (vm_is_schraube(typ)) {
        ui.cb_vorgebohrt->setEnabled(dm < 8.01);
        if (dm > 8.01)
            ui.cb_vorgebohrt->setChecked(true);
    }
}

// The two predrilling boxes undo each other by clicks; the remembered
// states are the dialog class's own.
template <class D> void uncheck_vorgebohrt(D& d, bool& letzter)
{
    QCheckBox* dkern = d.ui.cb_vorgebohrt_12_8_1_8;
    if (dkern->isHidden() || !dkern->isEnabled())
        return;
    if (!dkern->isChecked() && letzter)
        d.ui.cb_vorgebohrt->setChecked(false);
    letzter = d.ui.cb_vorgebohrt->isChecked();
}

template <class D> void uncheck_vorgebohrt_dkern(D& d, bool& letzter)
{
    if (!d.ui.cb_vorgebohrt->isChecked() && letzter)
        d.ui.cb_vorgebohrt_12_8_1_8->setChecked(false);
    letzter = d.ui.cb_vorgebohrt_12_8_1_8->isChecked();
}

// ---------------------------------------------------------------------------
// Type display. dmax bounds the catalogue diameters (the plate's holes);
// negative for no bound.

template <class D> void show_vm_typ(D& d, int vm_typ, int d_pos, int l_pos, double dmax)
{
    auto& ui = d.ui;
    if (!d.blech || !d.vm)
        return;
    ui.cob_vm_method->blockSignals(true);
    ui.cob_vm_d->blockSignals(true);
    ui.cob_vm_l->blockSignals(true);

    if constexpr (!D::LOCHBLECH) {
        const bool beidseitig = vm_is_nagel_klammer_schraube_3(vm_typ)
            && (d.blech->anschlusstyp == 1 || d.blech->anschlusstyp == 2);
        ui.rb_2seitiig->setVisible(beidseitig);
        ui.rb_wechselseitig->setVisible(beidseitig);
        ui.lbl_vm_pic->hide();
    }
    for (QWidget* p : d.alle_panels())
        p->hide();
    d.vm_spax_assy->ui.rb_u_gedreht->hide();
    d.vm_spax_assy->ui.rb_u_gepresst->hide();

    ui.wd_l_d_box->show();
    ui.cob_vm_d->clear();
    ui.cob_vm_l->clear();
    for (QWidget* w : {static_cast<QWidget*>(ui.cob_vm_d), static_cast<QWidget*>(ui.cob_vm_l),
                       static_cast<QWidget*>(ui.lbl_vm_d), static_cast<QWidget*>(ui.lbl_vm_l)})
        w->show();
    ui.cob_vm_d->setEnabled(false);
    ui.cob_vm_l->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(ui.lbl_vm_guete), static_cast<QWidget*>(ui.lbl_sd_guete),
                       static_cast<QWidget*>(ui.cob_vm_guete), static_cast<QWidget*>(ui.cob_sd_guete),
                       static_cast<QWidget*>(ui.lbl_fuk), static_cast<QWidget*>(ui.sb_frei_fuk)})
        w->hide();
    for (QCheckBox* c : {ui.cb_vorgebohrt, ui.cb_vorgebohrt_12_8_1_8, ui.cb_Verfahren_10_6_4,
                         ui.cb_fasersaettigung, ui.cb_mindestdicke_t, ui.cb_geharzt,
                         ui.cb_rax_erhoehung822, ui.cb_rax_erhoehung823})
        c->hide();
    ui.cb_rax_erhoehung822->setEnabled(
        vm_kombination_zulaessig(vm_typ, an(ui.cb_geharzt), an(ui.cb_vorgebohrt), d.vm->passbolzen,
                                 d.vm->art_a, d.vm->art_b)
            .zulaessig
        != 0);
    ui.cb_fichte_tanne_kiefer->hide();
    ui.cb_douglasie->hide();
    ui.cb_fichte_tanne_kiefer->setEnabled(true);
    ui.cb_douglasie->setEnabled(true);
    ui.cb_passbolzen->hide();
    ui.cb_gewindestange->hide();
    if constexpr (!D::LOCHBLECH)
        ui.cb_versetzt_1d->hide();

    auto enable_dl = [&] {
        ui.cob_vm_d->setEnabled(true);
        ui.cob_vm_l->setEnabled(true);
    };
    auto show_fuk = [&] {
        ui.lbl_fuk->show();
        ui.sb_frei_fuk->show();
        ui.sb_frei_fuk->setValue(d.vm->frei_fuk);
    };
    // A diameter above the bound is listed but cannot be chosen.
    auto fill = [&](int tabelle) {
        auto* modell = qobject_cast<QStandardItemModel*>(ui.cob_vm_d->model());
        int n = VM_Produkt_Anzahl(tabelle);
        for (int i = 0; i < n; ++i) {
            double dm = VM_Produkt_Durchmesser(tabelle, i);
            ui.cob_vm_d->addItem(QString::number(dm, 'f', 2) + QStringLiteral(" mm"), dm);
            if (dmax >= 0.0 && dm > dmax + 1e-9 && modell)
                if (QStandardItem* item = modell->item(ui.cob_vm_d->count() - 1))
                    item->setEnabled(false);
        }
    };
    auto d_restore = [&] {
        if (d_pos >= 0 && d_pos < ui.cob_vm_d->count())
            ui.cob_vm_d->setCurrentIndex(d_pos);
        waehlbarer_durchmesser(ui.cob_vm_d);
    };
    auto l_restore = [&] {
        d.fill_cb_vm_l(ui.cob_vm_d->currentIndex());
        // The stored length row, where the list of the diameter holds it.
        if (l_pos >= 0 && l_pos < ui.cob_vm_l->count() && d.vm->vm_l >= 0
            && d.vm->vm_l < ui.cob_vm_l->count())
            ui.cob_vm_l->setCurrentIndex(d.vm->vm_l);
    };
    auto zeige = [](std::initializer_list<QWidget*> w) {
        for (QWidget* x : w)
            x->show();
    };
    // The shank of a user-defined fastener is as large as the holes allow.
    auto schaft = [&](VARNSpinBox* sb) {
        if (dmax >= 0.0) {
            sb->setValue(dmax);
            sb->setEnabled(false);
        }
    };
    QWidget* versetzt_1d = nullptr;
    if constexpr (!D::LOCHBLECH)
        versetzt_1d = ui.cb_versetzt_1d;
    auto zeige_1d = [&] {
        if (versetzt_1d)
            versetzt_1d->show();
    };

    if (vm_typ == 0) {
        enable_dl();
        d.vm_ben_nagel->show();
        fill(0);
        zeige({ui.cb_vorgebohrt, ui.cb_fasersaettigung, ui.cb_mindestdicke_t, ui.cb_rax_erhoehung822});
        zeige_1d();
        ui.cb_vorgebohrt->setEnabled(true);
        d_restore();
        l_restore();
        schaft(d.vm_ben_nagel->ui.sb_frei_nagel_d);
    } else if (vm_is_sondernagel(vm_typ)) {
        enable_dl();
        show_fuk();
        ui.sb_frei_fuk->setEnabled(true);
        d.vm_ben_sondernagel->show();
        fill(vm_typ);
        zeige_1d();
        zeige({ui.cb_vorgebohrt, ui.cb_vorgebohrt_12_8_1_8, ui.cb_rax_erhoehung822,
               ui.cb_mindestdicke_t});
        ui.cb_vorgebohrt->setEnabled(true);
        d_restore();
        l_restore();
        schaft(d.vm_ben_sondernagel->ui.sb_d);
    } else if (vm_is_schraube(vm_typ)) {
        enable_dl();
        ui.lbl_vm_guete->show();
        ui.cob_vm_guete->show();
        show_fuk();
        d.vm_ben_schraube->show();
        d.set_fuk_guete();
        fill(vm_typ);
        zeige({ui.cb_vorgebohrt, ui.cb_rax_erhoehung823, ui.cb_mindestdicke_t});
        zeige_1d();
        ui.cb_vorgebohrt->setEnabled(true);
        d_restore();
        l_restore();
    } else if (vm_typ >= 11 && vm_typ <= 15) {
        enable_dl();
        d.vm_spax_assy->show();
        d.vm_spax_assy->ui.gb_unterlegscheibe->setVisible(vm_typ != 12);
        if (vm_typ == 15) {
            d.vm_spax_assy->ui.rb_u_gedreht->show();
            d.vm_spax_assy->ui.rb_u_gepresst->show();
            // The washer kind of the catalogue line is the member's own
            // field, the one the input writes and the report prints.
            const int art = d.stab ? d.stab->unterleg_art : 0;
            if (art == 2)
                d.vm_spax_assy->ui.rb_u_gedreht->setChecked(true);
            else if (art == 1)
                d.vm_spax_assy->ui.rb_u_gepresst->setChecked(true);
        }
        fill(vm_typ);
        zeige({ui.cb_vorgebohrt, ui.cb_rax_erhoehung823, ui.cb_mindestdicke_t,
               ui.cb_fichte_tanne_kiefer, ui.cb_douglasie});
        zeige_1d();
        ui.cb_vorgebohrt->setEnabled(true);
        d.check_vorgebohrt();
        d_restore();
        l_restore();
    } else if (vm_typ == 43 || vm_typ == 44) {
        for (QWidget* w : {static_cast<QWidget*>(ui.cob_vm_d), static_cast<QWidget*>(ui.cob_vm_l),
                           static_cast<QWidget*>(ui.lbl_vm_d), static_cast<QWidget*>(ui.lbl_vm_l),
                           ui.wd_l_d_box})
            w->hide();
        if (vm_typ == 43)
            d.vm_ben_assy->show();
        else
            d.vm_ben_spax->show();
        zeige({ui.cb_vorgebohrt, ui.cb_rax_erhoehung823, ui.cb_mindestdicke_t,
               ui.cb_fichte_tanne_kiefer, ui.cb_douglasie});
        zeige_1d();
        ui.cb_vorgebohrt->setEnabled(true);
        d.check_vorgebohrt();
        schaft(vm_typ == 43 ? d.vm_ben_assy->ui.sb_ben_d : d.vm_ben_spax->ui.sb_ben_d);
    } else if constexpr (!D::LOCHBLECH) {
        // Staples, dowels, bolts and connectors: the member dialog only.
        if (vm_typ == 1) {
            enable_dl();
            show_fuk();
            ui.sb_frei_fuk->setEnabled(true);
            d.vm_ben_klammer->show();
            d.vm_ben_klammer->ui.sb_lef->setEnabled(true);
            fill(1);
            zeige({ui.cb_fasersaettigung, ui.cb_geharzt, ui.cb_rax_erhoehung822});
            d_restore();
            l_restore();
            ui.cb_rax_erhoehung822->setEnabled(ui.cb_geharzt->isChecked());
            if (!ui.cb_geharzt->isChecked())
                ui.cb_rax_erhoehung822->setChecked(false);
        } else if (vm_typ == 29) {
            ui.cob_vm_l->hide();
            ui.lbl_vm_l->hide();
            ui.cob_vm_d->setEnabled(true);
            ui.lbl_sd_guete->show();
            ui.cob_sd_guete->show();
            fill(29);
            d_restore();
            if (!D::duebel_guete_gesetzt) {
                D::duebel_guete_gesetzt = true;
                waehle_daten(ui.cob_sd_guete, d.vm->vm_guete, 0);
            }
        } else if (vm_typ == 30) {
            ui.cob_vm_l->hide();
            ui.lbl_vm_l->hide();
            ui.cob_vm_d->setEnabled(true);
            ui.lbl_vm_guete->show();
            ui.cob_vm_guete->show();
            show_fuk();
            d.vm_unterleg->show();
            fill(30);
            zeige({ui.cb_gewindestange, ui.cb_passbolzen, ui.cb_rax_erhoehung822});
            d_restore();
            if (!D::bolzen_guete_gesetzt) {
                D::bolzen_guete_gesetzt = true;
                waehle_daten(ui.cob_vm_guete, d.vm->vm_guete, 0);
            }
        } else if (vm_is_duebel_bb(vm_typ)) {
            d.set_cob_blech_duebel();
            d.zeige_connector_bild(vm_typ);
            ui.cob_vm_d->setEnabled(true);
            ui.cob_vm_l->hide();
            ui.lbl_vm_l->hide();
            d.vm_duebel->show();
            int n = VM_Produkt_Anzahl(vm_typ);
            for (int i = 0; i < n; ++i) {
                double dc = VM_Duebel_Kennwert(vm_typ, i, "dc");
                ui.cob_vm_d->addItem(QString::number(dc, 'f', 2) + QStringLiteral(" mm"), dc);
            }
            ui.cb_gewindestange->show();
            if (vm_typ != 25) {
                ui.cb_passbolzen->show();
                ui.cb_rax_erhoehung822->show();
            }
            d_restore();
            waehle_daten(d.vm_duebel->ui.cob_guete_bolzen, d.vm->vm_guete, 1);
            d.enable_duebel_bolzen();
        }
    }

    ui.cob_vm_d->blockSignals(false);
    ui.cob_vm_l->blockSignals(false);
    ui.cob_vm_method->blockSignals(false);
    d.display_nachweise();
    d.shrink();
}

// ---------------------------------------------------------------------------
// Record to widgets: options, grades and panels (the arrangement and the
// holes are each dialog's own), then the type and its lists.

template <class D> void data2maske_vm(D& d, KARN07_STAB& s, double dmax)
{
    auto& ui = d.ui;
    const VERBINDUNGSMITTEL& v = s.vm;
    ui.cb_vorgebohrt->setChecked(v.vorgebohrt != 0);
    ui.cb_vorgebohrt_12_8_1_8->setChecked(v.vorgebohrt_12_8_1_8 != 0);
    ui.cb_fasersaettigung->setChecked(v.fasersaettigung != 0);
    ui.cb_mindestdicke_t->setChecked(v.mindestdicke_t != 0);
    ui.cb_geharzt->setChecked(v.geharzt != 0);
    ui.cb_rax_erhoehung822->setChecked(v.rax_erhoehung != 0);
    ui.cb_rax_erhoehung823->setChecked(v.rax_erhoehung != 0);
    ui.cb_fichte_tanne_kiefer->setChecked(v.fichte_tanne_kiefer != 0);
    ui.cb_douglasie->setChecked(v.douglasie != 0);
    ui.cb_Verfahren_10_6_4->setChecked(v.erhoehung_tafel != 0);
    ui.cb_passbolzen->setChecked(v.passbolzen != 0);
    ui.cb_gewindestange->setChecked(v.gewindestange != 0);
    if constexpr (!D::LOCHBLECH)
        ui.cb_versetzt_1d->setChecked(s.versetzt_1d != 0);
    waehle_daten(ui.cob_vm_guete, v.vm_guete, 1);
    waehle_daten(ui.cob_sd_guete, v.vm_guete, 1);
    if constexpr (!D::LOCHBLECH)
        waehle_daten(d.vm_duebel->ui.cob_guete_bolzen, v.vm_guete, 1);
    ui.sb_frei_fuk->setValue(v.frei_fuk);
    ui.sb_frei_fuk->setEnabled(ui.cob_vm_guete->currentData().toInt() == -99);
    if constexpr (!D::LOCHBLECH) {
        QComboBox* b = d.vm_duebel->ui.cob_bolzen;
        b->setCurrentIndex(v.bolzen_index >= 0 && v.bolzen_index < b->count() ? v.bolzen_index : -1);
    }
    produkt_in_panel(d.vm_ben_assy->ui, v.schraube_assy, true);
    produkt_in_panel(d.vm_ben_spax->ui, v.schraube_spax, false);
    stab_in_panels(s, d.panels(), !D::LOCHBLECH);

    ui.cob_vm_method->blockSignals(true);
    ui.cob_vm_method->setCurrentIndex(ui.cob_vm_method->findData(v.typ));
    ui.cob_vm_method->blockSignals(false);
    d.show_vm_typ(v.typ, v.vm_d, v.vm_l);
    if (waehlbar(ui.cob_vm_d, v.vm_d))
        ui.cob_vm_d->setCurrentIndex(v.vm_d);
    // Filling the lengths puts the catalogue head into a checked user nail
    // (the rule for a diameter chosen now); a stored member keeps the head
    // the user entered.
    if (s.nagel_frei)
        d.vm_ben_nagel->ui.sb_frei_nagel_dk->setValue(s.nagel_frei_dk);
    (void)dmax;
}

// ---------------------------------------------------------------------------
// Widgets to the record.

// A washer diameter that the table does not define (automatic choice
// without a size) means no washer; the spin box cannot hold -1.
inline double scheibe(bool automatisch, double dm, int gruppe, double wert)
{
    if (automatisch && get_unterlegscheibe_durchmesser(dm, gruppe) < 0.0)
        return -1.0;
    return wert;
}

template <class D> int maske2stab(D& d, KARN07_STAB* s, KARN07_BLECH* b)
{
    if (!s || !b)
        return 0;
    auto& ui = d.ui;
    // The user-defined panels hold the chosen catalogue length first.
    if constexpr (D::LOCHBLECH)
        d.set_frei_l();
    VERBINDUNGSMITTEL& v = s->vm;

    v.d = daten(ui.cob_vm_d);
    v.laenge = daten(ui.cob_vm_l);
    v.vm_d = ui.cob_vm_d->currentIndex();
    v.vm_l = ui.cob_vm_l->currentIndex();
    v.frei_fuk = ui.sb_frei_fuk->value();
    // A stored code that the list does not offer stays the record's.
    const int typ = d.aktueller_typ();
    v.typ = typ;

    v.vorgebohrt = an(ui.cb_vorgebohrt);
    v.vorgebohrt_12_8_1_8 = an(ui.cb_vorgebohrt_12_8_1_8);
    v.fasersaettigung = an(ui.cb_fasersaettigung);
    v.mindestdicke_t = an(ui.cb_mindestdicke_t);
    v.geharzt = an(ui.cb_geharzt);
    v.fichte_tanne_kiefer = an(ui.cb_fichte_tanne_kiefer);
    v.douglasie = an(ui.cb_douglasie);
    v.passbolzen = an(ui.cb_passbolzen);
    v.gewindestange = an(ui.cb_gewindestange);
    for (QCheckBox* c : {ui.cb_rax_erhoehung822, ui.cb_rax_erhoehung823})
        if (c->isVisibleTo(&d) && c->isEnabled()) {
            v.rax_erhoehung = an(c);
            break;
        }
    // The increase for panels with shear-stiff edges is not offered here.
    v.erhoehung_tafel = 0;

    panels_in_stab(*s, d.panels(), !D::LOCHBLECH);
    if constexpr (!D::LOCHBLECH) {
        v.bolzen_index = d.vm_duebel->ui.cob_bolzen->currentIndex();
        v.winkel_a = v.winkel_b = d.vm_ben_klammer->ui.sb_winkel_faser->value();
    }
    s->spax_assy_winkel = 90.0;

    if (typ == 0) {
        auto& u = d.vm_ben_nagel->ui;
        s->benutzerdefiniert = an(u.gb_frei);
        if (u.gb_frei->isChecked()) {
            v.d = u.sb_frei_nagel_d->value();
            v.laenge = u.sb_frei_nagel_l->value();
            v.dk = u.sb_frei_nagel_dk->value();
        } else {
            s->nagel_frei_d = v.d;
            s->nagel_frei_l = v.laenge;
        }
    } else if (vm_is_sondernagel(typ)) {
        auto& u = d.vm_ben_sondernagel->ui;
        s->benutzerdefiniert = an(u.gb_frei);
        const bool verbinder = typ == 45 || typ == 46;
        if (verbinder)
            u.gb_frei->setChecked(false);
        if constexpr (D::LOCHBLECH) {
            d.vm_ben_sondernagel->setVisible(!verbinder);
            // The panel's sizes only for a user-defined nail: its shank
            // field stands at the holes' bound, not at the catalogue size.
            if (u.gb_frei->isChecked()) {
                v.d = u.sb_d->value();
                v.gewindelaenge = u.sb_lef->value();
                v.laenge = u.sb_l->value();
                v.dk = u.sb_dk->value();
            }
            if (verbinder)
                v.frei_fuk = 600.0;
        } else {
            u.gb_TFKL->setVisible(!verbinder);
            u.gb_frei->setVisible(!verbinder);
            ui.lbl_fuk->setVisible(!verbinder);
            ui.sb_frei_fuk->setVisible(!verbinder);
            d.vm_ben_sondernagel->setVisible(true);
            if (u.gb_frei->isChecked()) {
                v.d = u.sb_d->value();
                v.gewindelaenge = u.sb_lef->value();
                v.laenge = u.sb_l->value();
                v.dk = u.sb_dk->value();
            }
        }
        s->sondernagel_frei = an(u.gb_frei);
    } else if (vm_is_schraube(typ)) {
        auto& u = d.vm_ben_schraube->ui;
        s->benutzerdefiniert = an(u.gb_frei);
        if (u.gb_frei->isChecked()) {
            v.d = u.sb_frei_schraube_d->value();
            v.d1 = u.sb_frei_schraube_d1->value();
            v.laenge = u.sb_frei_schraube_l->value();
            v.gewindelaenge = u.sb_frei_schraube_lef->value();
            v.dk = u.sb_frei_schraube_dk->value();
        } else {
            s->schraube_frei_d = v.d;
            s->schraube_frei_l = v.laenge;
        }
        s->unterleg_aktiv = an(u.gb_unterlegscheibe);
        s->du_auto = an(u.cb_frei_schraube_du_auto);
        if constexpr (!D::LOCHBLECH)
            v.vm_guete = ganz(ui.cob_vm_guete);
    } else if (typ >= 11 && typ <= 15) {
        auto& u = d.vm_spax_assy->ui;
        v.rostfrei = an(u.rb_rostfrei);
        if (typ != 12) {
            s->unterleg_aktiv = an(u.gb_unterlegscheibe);
            s->du_auto = an(u.cb_frei_du_auto);
        }
        if (typ == 15)
            s->unterleg_art = u.rb_u_gedreht->isChecked() ? 2 : 1;
    } else if (typ == 43 || typ == 44) {
        Ui_vm_benutzer_schraube_produkt& u = typ == 43
            ? static_cast<Ui_vm_benutzer_schraube_produkt&>(d.vm_ben_assy->ui)
            : static_cast<Ui_vm_benutzer_schraube_produkt&>(d.vm_ben_spax->ui);
        v.d = u.sb_ben_d->value();
        if constexpr (!D::LOCHBLECH) {
            SCHRAUBE_PRODUKT& p = typ == 43 ? v.schraube_assy : v.schraube_spax;
            v.laenge = u.sb_ben_l->value();
            v.dk = u.sb_ben_dk->value();
            v.gewindelaenge = u.sb_ben_lef_s->value();
            panel_in_produkt(u, p, typ == 43);
            p.einschraubwinkel = 90.0;
            if (typ == 43 && !u.rb_u_gedreht->isChecked())
                p.unterlegscheibe_art = 1;
        }
    } else if constexpr (!D::LOCHBLECH) {
        if (typ == 1) {
            auto& u = d.vm_ben_klammer->ui;
            s->benutzerdefiniert = an(u.gb_frei);
            if (u.gb_frei->isChecked()) {
                v.d = u.sb_d->value();
                v.gewindelaenge = u.sb_lef->value();
                v.laenge = u.sb_l->value();
                v.dk = u.sb_br->value();
            } else {
                s->klammer_frei_d = v.d;
                s->klammer_frei_l = v.laenge;
            }
        } else if (typ == 29 || typ == 30) {
            s->unterleg_aktiv = 1;
            v.du = scheibe(d.vm_unterleg->ui.cb_du_auto->isChecked(), v.d, 0,
                           d.vm_unterleg->ui.sb_du->value());
            s->du_auto = an(d.vm_unterleg->ui.cb_du_auto);
            v.vm_guete = ganz(typ == 29 ? ui.cob_sd_guete : ui.cob_vm_guete);
        } else if (vm_is_duebel_bb(typ)) {
            s->unterleg_aktiv = 1;
            s->du_auto = an(d.vm_duebel->ui.cb_du_auto);
        }
    }

    if constexpr (D::LOCHBLECH)
        s->anzahl_vm = int(ui.sb_n_vm->value());
    else
        v.anzahl = ui.sb_zeilen->value() * ui.sb_spalten->value();

    v.nkl_a = v.nkl_b = b->nkl;
    v.kled = 0;
    if (typ == 0 || typ == 45)
        v.frei_fuk = 600.0;
    // What the panels hold and the chosen rows give: the catalogue row of a
    // catalogue fastener, the user's values of a user-defined one, the bolt
    // of a connector, the washer and the effective diameter, exactly as the
    // project file and the calculation fill the record.
    set_vm_katalogwerte(*s);

    // The joined parts, their thicknesses and the shear planes as the
    // calculation determines them.
    set_vm_teile(*s, *b);
    v.gamma_m_a = get_gamma_m(v.art_a, v.guete_a, 0);
    v.gamma_m_b = get_gamma_m(v.art_b, v.guete_b, 0);
    v.gamma_m_stahl = 1.1;
    v.kmod_automatisch = 1;
    v.kmod_benutzer = -1.0;
    return 1;
}

// ---------------------------------------------------------------------------
// The check of one fastener into the resistance or the error panel. False
// when the rules rejected the record (the error panel is shown).

template <class D> bool zeige_widerstand(D& d, int code, const VM_ERGEBNIS& erg, int typ)
{
    if (code != 0) {
        d.vm_erg_fehler->ui.lb_fehler->setText(umbrechen(glyphen_text(vm_fehlertext(code)), 60));
        d.vm_erg_fehler->show();
        return false;
    }
    auto zahl = [](double x) { return QString::number(x, 'f', 0); };
    auto& u = d.vm_erg_widerstand->ui;
    u.lb_message->hide();
    d.vm_erg_widerstand->show();
    // A connector alone reports its capacity with the bolt's sum.
    const bool summe = vm_is_duebel_bb(typ);
    u.lbw_FvRk->setText(zahl(summe ? erg.fv_rk_summe : erg.fv_rk));
    u.lbw_FvRd->setText(zahl(summe ? erg.fv_rd_summe : erg.fv_rd));
    u.lbw_FaxRk->setText(zahl(erg.fax_rk));
    u.lbw_FaxRd->setText(zahl(erg.fax_rd));
    const bool voll = vm_is_vollgewinde(typ, d.vm_ben_assy->ui.cob_ben_gewinde->currentIndex(),
                                        d.vm_ben_spax->ui.cob_ben_gewinde->currentIndex());
    for (QWidget* w : {static_cast<QWidget*>(u.lb_druck), static_cast<QWidget*>(u.lbw_FvRk_druck),
                       static_cast<QWidget*>(u.lbw_FvRd_druck)})
        w->setEnabled(voll);
    u.lbw_FvRk_druck->setText(voll ? zahl(erg.fax_c_rk) + QStringLiteral(" N") : QStringLiteral("---"));
    u.lbw_FvRd_druck->setText(voll ? zahl(erg.fax_c_rd) + QStringLiteral(" N") : QStringLiteral("---"));
    if (erg.hinweis != 0) {
        u.lb_message->setText(D::get_hinweistext(erg.hinweis, 60));
        u.lb_message->show();
    }
    return true;
}

// ---------------------------------------------------------------------------
// Construction: what both dialogs fill and connect once their panels exist.

// The plain note of a design-library code, wrapped.
inline QString hinweis_einfach(int code, int breite)
{
    return umbrechen(QString::fromLatin1(vm_hinweistext_einfach(code)), breite);
}

template <class D> void einrichten(D& d)
{
    auto& ui = d.ui;
    // Head, thread and tip of the user-defined screws; the position is the
    // stored index.
    fill_schrauben_namen(d.vm_ben_assy->ui, d.vm_ben_spax->ui, d.font());
    // The name field of the product record holds 26 characters.
    d.vm_ben_assy->ui.le_ben_name->setMaxLength(SCHRAUBE_NAME_LEN);
    d.vm_ben_spax->ui.le_ben_name->setMaxLength(SCHRAUBE_NAME_LEN);

    ec5_params = Get_EC5_Parameters();
    ui.cb_vorgebohrt_12_8_1_8->setText(QStringLiteral("vorgebohrt mit d ≤ dKern\n")
                                       + hinweis_einfach(1012, 50));
    ui.cb_fasersaettigung->setText(QStringLiteral("Bauholz mit Fasersättigung (8.3.2(8))"));
    ui.cb_mindestdicke_t->setText(QStringLiteral("Mindestdicke t nach Gleichung (8.18)\n")
                                  + hinweis_einfach(1018, 50));
    ui.cb_rax_erhoehung822->setText(QStringLiteral("Fv,Rk gemäß 8.2.2(2) erhöhen\n")
                                    + hinweis_einfach(1001, 50));
    ui.cb_rax_erhoehung823->setText(QStringLiteral("Fv,Rk gemäß 8.2.3 erhöhen\n")
                                    + hinweis_einfach(1002, 50));
    ui.cb_fichte_tanne_kiefer->setText(QStringLiteral("Fichte, Tanne, Kiefer\n")
                                       + hinweis_einfach(1006, 50));
    ui.cb_douglasie->setText(QStringLiteral("Douglasie\n") + hinweis_einfach(1005, 50));
    ui.cb_Verfahren_10_6_4->setText(QStringLiteral("Fv,Rk gemäß 9.2.4.2 (5) erhöhen\n"
                                                   "Bei Tafeln mit allseitig schubsteif\n"
                                                   "verbundenen Plattenrändern"));
    fill_guete_listen(ui.cob_vm_guete, ui.cob_sd_guete);
    ui.cob_vm_guete->setFont(d.font());

    // A washer size that the table does not define stands at the field's
    // minimum and is stored as no washer.
    for (VARNSpinBox* sb : {d.vm_ben_schraube->ui.sb_frei_schraube_du, d.vm_spax_assy->ui.sb_frei_du,
                            d.vm_ben_assy->ui.sb_ben_du, d.vm_ben_spax->ui.sb_ben_du})
        sb->setSpecialValueText(QStringLiteral("nicht definiert"));

    using I = void (QComboBox::*)(int);
    using F = void (QDoubleSpinBox::*)(double);
    const I index = &QComboBox::currentIndexChanged;
    const F wert = &QDoubleSpinBox::valueChanged;
    QObject::connect(d.vm_ben_nagel->ui.gb_frei, &QGroupBox::toggled, &d, &D::check_benutzerdefiniert);
    QObject::connect(d.vm_ben_schraube->ui.gb_frei, &QGroupBox::toggled, &d,
                     &D::check_benutzerdefiniert);
    if constexpr (!D::LOCHBLECH)
        QObject::connect(d.vm_ben_klammer->ui.gb_frei, &QGroupBox::toggled, &d,
                         &D::check_benutzerdefiniert);
    QObject::connect(d.vm_ben_sondernagel->ui.gb_frei, &QGroupBox::toggled, &d,
                     &D::check_benutzerdefiniert);
    QObject::connect(ui.cob_vm_method, index, &d, &D::switch_method);
    QObject::connect(ui.cob_vm_d, index, &d, &D::fill_cb_vm_l);
    QObject::connect(ui.cob_vm_l, index, &d, &D::set_frei_l);
    QObject::connect(ui.cob_vm_guete, index, &d, &D::set_fuk_guete);
    QObject::connect(d.vm_ben_schraube->ui.cb_frei_schraube_du_auto, &QCheckBox::toggled, &d,
                     &D::set_auto_unterleg);
    QObject::connect(d.vm_ben_schraube->ui.sb_frei_schraube_d, wert, &d, &D::set_auto_unterleg);
    if constexpr (!D::LOCHBLECH) {
        QObject::connect(d.vm_duebel->ui.cb_du_auto, &QCheckBox::toggled, &d, &D::set_auto_unterleg);
        // The automatic washer of a connector follows its bolt.
        QObject::connect(d.vm_duebel->ui.cob_bolzen, index, &d, &D::set_auto_unterleg);
        QObject::connect(d.vm_unterleg->ui.cb_du_auto, &QCheckBox::toggled, &d,
                         &D::set_auto_unterleg);
    }
    QObject::connect(d.vm_spax_assy->ui.cb_frei_du_auto, &QCheckBox::toggled, &d,
                     &D::set_auto_unterleg);
    QObject::connect(d.vm_ben_assy->ui.cb_ben_du_auto, &QCheckBox::toggled, &d, &D::set_auto_unterleg);
    QObject::connect(d.vm_ben_assy->ui.rb_u_gedreht, &QRadioButton::toggled, &d,
                     &D::set_auto_unterleg);
    QObject::connect(d.vm_ben_assy->ui.sb_ben_d, wert, &d, &D::set_auto_unterleg);
    QObject::connect(d.vm_ben_assy->ui.cob_ben_kopf, index, &d, &D::set_auto_unterleg);
    QObject::connect(ui.cob_vm_d, index, &d, &D::set_auto_unterleg);
    QObject::connect(d.vm_ben_spax->ui.cob_ben_gewinde, index, &d, &D::set_spax_benutzer);
    QObject::connect(d.vm_ben_assy->ui.cob_ben_gewinde, index, &d, &D::set_assy_benutzer);
    QObject::connect(ui.cb_vorgebohrt, &QCheckBox::toggled, &d, &D::check_vorgebohrt);
    QObject::connect(ui.cob_vm_d, index, &d, &D::check_vorgebohrt);
    QObject::connect(ui.cb_vorgebohrt, &QCheckBox::clicked, &d, &D::uncheck_vorgebohrt);
    QObject::connect(ui.cb_vorgebohrt_12_8_1_8, &QCheckBox::clicked, &d,
                     &D::uncheck_vorgebohrt_12_8_1_8);
    if constexpr (!D::LOCHBLECH) {
        QObject::connect(ui.cb_geharzt, &QCheckBox::toggled, &d, &D::set_geharzt);
        QObject::connect(ui.cb_gruppieren, &QCheckBox::clicked, &d, &D::set_min_a1_gruppe);
    }

    // The button box: icons without texts. Accepting writes the form into
    // the member first.
    ui.buttonBox->setMinimumHeight(28);
    QPushButton* ok = ui.buttonBox->button(QDialogButtonBox::Ok);
    QPushButton* abbr = ui.buttonBox->button(QDialogButtonBox::Cancel);
    QPushButton* hilfe = ui.buttonBox->button(QDialogButtonBox::Help);
    for (QPushButton* k : {ok, abbr, hilfe}) {
        k->setText(QString());
        k->setFlat(true);
        k->setIconSize(QSize(30, 28));
    }
    QObject::connect(ui.buttonBox, &QDialogButtonBox::accepted, &d, &D::maske2data);
    QObject::connect(ui.buttonBox, &QDialogButtonBox::helpRequested, &d, &D::show_helpview);
    if constexpr (D::LOCHBLECH)
        QObject::connect(ui.buttonBox, &QDialogButtonBox::accepted, &d, &QWidget::hide);
    else
        QObject::connect(ui.buttonBox, &QDialogButtonBox::accepted, &d, &D::accepted_hide);
    QObject::connect(ui.buttonBox, &QDialogButtonBox::rejected, &d, &D::abbruch_hide);
    QObject::connect(&d, &QDialog::rejected, &d, &D::abbruch_hide);
    ok->setIcon(QIcon(QStringLiteral(":/buttonbox/images/varn_ok.ico")));
    abbr->setIcon(QIcon(QStringLiteral(":/buttonbox/images/varn_abbruch.ico")));
    hilfe->setIcon(QIcon(QStringLiteral(":/buttonbox/images/varn_hilfe.ico")));
}

// A minimum width set on a widget stands in for what its layout needs: the
// option group keeps its 350 pixels as a floor only, so that the dialog
// shows the whole text of every option and result shown in it. Called
// whenever its contents change.
template <class D> void optionen_breite(D& d)
{
    QWidget* optionen = d.ui.gb_vm_options;
    optionen->setMinimumWidth(0);
    optionen->setMinimumWidth(std::max(OPTIONEN_MIN_BREITE, optionen->minimumSizeHint().width()));
}

// Lets pending events other than input run, then takes the minimum size.
// The form lies in scroll areas, whose content tells the dialog of its new
// least size only through events that are still to come: the dialog's
// layout measures it now, so that the dialog takes the least size of the
// type it shows (within its screen's room).
template <class D> void shrink(D& d)
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    optionen_breite(d);
    for (Rollflaeche* f : d.template findChildren<Rollflaeche*>())
        Rollflaeche::weitergeben(f->widget());
    if (QLayout* l = d.layout())
        l->activate();
    d.resize(0, 0);
}

// The fastener choice (its two group boxes), for the main window.
template <class D> void set_vm_enabled(D& d, bool an)
{
    d.ui.gb_vm->setEnabled(an);
    d.ui.gb_vm_options->setEnabled(an);
}

} // namespace vm_logik

#endif
