// Main window: input rules for the members, the connection and the plate.
#include "mainwindow/mainwindow07.h"
#include "mainwindow/mainwindow07_intern.h"

#include "connection/vmregeln.h"
#include "recordops/stabhelp.h"
#include "fastenerdialogs/lochblech_vm_dialog.h"
#include "fastenerdialogs/verbindungsmitteldialog.h"
#include "materials/lochblech.h"
#include "materials/matnamen.h"
#include "verification/geometrie.h"
#include "views/varnopengl.h"

#include <QColor>
#include <QStandardItemModel>
#include <algorithm>

using namespace mainwindow07_intern;

// Choices on the form limit other choices: these methods read combo boxes and check boxes, then
// show, lock, narrow or fill the dependent fields. Connection type and plate form restrict one
// another, as set_anschlusstyp and set_blechform lock the conflicting entry in the other's list.
// For a perforated plate, control runs from set_blechform through set_lochblech_hersteller, which
// fills the type list, to lochblech_dicke_zeigen, which takes the thickness from the catalogue.
// The fastener rules work on the member records in karn07_data, so show_verbindungsmittel
// transfers the form into them first.
void MainWindow07::set_anschlusstyp()
{
    const int a = data_of(ui.cob_anschlusstyp);
    QStandardItemModel* mod = qobject_cast<QStandardItemModel*>(ui.cob_blech_form->model());
    // Data 3 marks the perforated plate. If the entry is absent, findData gives -1 and item(-1) is
    // null, hence the tests before each use.
    QStandardItem* lochblech = mod ? mod->item(ui.cob_blech_form->findData(3)) : nullptr;
    // With type 0 the members may differ in thickness, so a field opens as soon as its member is
    // ticked, and the perforated plate is barred.
    if (a == 0) {
        ui.sb_t_stiel->setEnabled(ui.gb_stiel->isChecked());
        ui.sb_t_diag_li->setEnabled(ui.gb_diag_li->isChecked());
        ui.sb_t_diag_re->setEnabled(ui.gb_diag_re->isChecked());
        if (lochblech)
            lochblech->setEnabled(false);
    } else if (a >= 1 && a <= 4) {
        // Types 1 to 4 need one common thickness: a chord of 60 sets post and diagonals to 60 and
        // locks their fields, whether or not the member is ticked.
        for (VARNSpinBox* t : {ui.sb_t_stiel, ui.sb_t_diag_li, ui.sb_t_diag_re}) {
            t->setValue(ui.sb_t_gurt->value());
            t->setEnabled(false);
        }
        if (lochblech)
            lochblech->setEnabled(true);
    }
    ui.cob_blech_form->show();
}

// Repeats the thickness copy of set_anschlusstyp without touching locks or lists, for when the
// chord thickness changes while the type stays the same.
void MainWindow07::set_dicke_bauteile()
{
    const int a = data_of(ui.cob_anschlusstyp);
    if (a >= 1 && a <= 4)
        for (VARNSpinBox* t : {ui.sb_t_stiel, ui.sb_t_diag_li, ui.sb_t_diag_re})
            t->setValue(ui.sb_t_gurt->value());
}

void MainWindow07::set_gurt_seitig()
{
    // The three fields are written below; blocked signals keep their own slots from running in the
    // middle of the rule.
    const QSignalBlocker b1(ui.cb_gurt_zweiteilig);
    const QSignalBlocker b2(ui.sb_alfa_gurt);
    const QSignalBlocker b3(ui.cb_gurt_druckstab);
    const int seite = data_of(ui.cob_gurt_seitig);
    // A chord on one side (1 or 2) cannot be in two parts, and a chord in two parts locks the
    // choice of side further down, so the two settings exclude each other.
    ui.cb_gurt_zweiteilig->setEnabled(seite == 0);
    if (seite == 1 || seite == 2) {
        ui.cb_gurt_zweiteilig->setChecked(false);
        ui.sb_alfa_gurt->setValue(0.0);
    }
    // Read after the block above, which may just have cleared the box.
    const bool zwei = ui.cb_gurt_zweiteilig->isChecked();
    ui.sb_alfa_gurt->setEnabled(seite == 0 && zwei);
    ui.cb_gurt_druckstab->setEnabled(zwei);
    if (!zwei)
        ui.cb_gurt_druckstab->setChecked(false);
    // The form's own connection follows the blocked check box.
    ui.cob_gurt_seitig->setDisabled(zwei);
    // Two parts have separate fasteners and so two buttons; otherwise the left button serves the
    // whole chord and carries the neutral caption.
    if (zwei && ui.cb_gurt_zweiteilig->isEnabled()) {
        ui.pb_vmGurtRe->show();
        ui.pb_vmGurtRe->setEnabled(true);
        ui.pb_vmGurtLi->setText(QStringLiteral("Links"));
    } else {
        ui.pb_vmGurtRe->hide();
        ui.pb_vmGurtRe->setEnabled(false);
        ui.pb_vmGurtLi->setText(QStringLiteral("Verbindungsmittel"));
    }
}

void MainWindow07::set_eq_all_mat()
{
    const bool gleich = ui.cb_eq_all_mat->isChecked();
    struct G {
        QGroupBox* box;
        QComboBox *art, *guete;
    } g[] = {{ui.gb_stiel, ui.cob_holzart_stiel, ui.cob_holzguete_stiel},
             {ui.gb_diag_li, ui.cob_holzart_diag_li, ui.cob_holzguete_diag_li},
             {ui.gb_diag_re, ui.cob_holzart_diag_re, ui.cob_holzguete_diag_re}};
    for (const G& x : g) {
        // A member's material is open to input only if the member exists and does not follow the
        // chord.
        const bool an = x.box->isChecked() && !gleich;
        x.art->setEnabled(an);
        x.guete->setEnabled(an);
    }
    if (gleich)
        for (const G& x : g) {
            // Positions are copied, not the entries' data, so the lists of the members must hold
            // the same entries in the same order as the chord's. Clearing the check box later
            // leaves the copied choice in place.
            x.art->setCurrentIndex(ui.cob_holzart_gurt->currentIndex());
            x.guete->setCurrentIndex(ui.cob_holzguete_gurt->currentIndex());
        }
}

// Overwrites the fasteners of the other members with those of member 0. The copy goes one way:
// clearing the box brings no earlier input back.
void MainWindow07::set_eq_all_vm()
{
    if (!ui.cb_eq_all_vm->isChecked())
        return;
    KARN07_STAB* s = karn07_data.knoten.stab;
    for (int k = 1; k < ANZAHL_STAEBE; ++k)
        copy_vm_input(s[k], s[0]);
    // Starts at 2 because member 1 is the right part of the chord, which keeps its own
    // arrangement; post and diagonals take over that of member 0.
    for (int k = 2; k < ANZAHL_STAEBE; ++k) {
        s[k].anordnung_art = s[0].anordnung_art;
        s[k].anordnung_wert = s[0].anordnung_wert;
    }
    // The records changed without the form's help, so the open view has to be redrawn here.
    if (ansicht_2d)
        plot_ansicht();
    else if (ansicht_3d)
        ansicht_3d->set_all_masse();
}

void MainWindow07::check_nw_staebe()
{
    ui.cb_mit_kh->setEnabled(ui.cb_nw_staebe->isChecked());
}

void MainWindow07::set_vm_nachweisverfahren()
{
    for (QRadioButton* r : {ui.rb_verf_vereinfacht, ui.rb_verf_genau, ui.rb_verf_bemessung})
        r->setEnabled(ui.cb_nw_verbindungsmittel->isChecked());
}

void MainWindow07::check_winkel()
{
    // Keeps each diagonal at least 5 degrees away from the post, the right one being measured from
    // the opposite side. A post at 90 allows 85 on both sides; at 70 it allows 65 on the left and
    // 105 on the right.
    ui.sb_alfa_diag_li->setMaximum(ui.sb_alfa_stiel->value() - 5.0);
    ui.sb_alfa_diag_re->setMaximum(180.0 - ui.sb_alfa_stiel->value() - 5.0);
}

void MainWindow07::shrink()
{
    // Qt does not go below the window's minimum size, so this asks for the smallest size the
    // contents allow.
    resize(0, 0);
}

void MainWindow07::show_verbindungsmittel()
{
    // One slot serves five buttons and tells them apart by the sender. A direct call has no sender
    // and does nothing.
    QObject* s = sender();
    if (!s)
        return;
    // The dialog and the polygon functions read the records, not the widgets, so the form has to
    // be transferred before either is used.
    maske2data();
    KARN07_DATA& m = karn07_data;
    const int seite = data_of(ui.cob_gurt_seitig);
    int k = -1;
    // The left button also stands for an undivided chord. With side 2 that chord is member 1, so k
    // becomes 1; with side 0 or 1, or with two parts, it is 0.
    if (s == ui.pb_vmGurtLi)
        k = (seite == 2 && !ui.cb_gurt_zweiteilig->isChecked()) ? 1 : 0;
    else if (s == ui.pb_vmGurtRe)
        k = 1;
    else if (s == ui.pb_vmStiel)
        k = 2;
    else if (s == ui.pb_vmDiagLi)
        k = 3;
    else if (s == ui.pb_vmDiagRe)
        k = 4;
    if (k < 0)
        return;
    if (m.knoten.blech.form != 3) {
        // The dialog's rules fill its form first (ranges, minimum spacings,
        // washers from the table): what they change of the member is judged
        // afterwards, field by field, not by the signals of the widgets.
        vm_vor_dem_oeffnen = m.knoten.stab[k];
        vm_offen = k;
        markierung_ruht = true;
    }
    for (int i = 0; i < ANZAHL_STAEBE; ++i) {
        vm_dialog[i]->set_a3_enabled(true);
        // While all members share one input, their dialogs are locked; the dialog of member 0, the
        // source of the copy, is opened again further down.
        vm_dialog[i]->set_vm_enabled(!ui.cb_eq_all_vm->isChecked());
    }
    // The perforated plate has its own dialogs and needs no polygon. It leaves here, before the
    // marking flag is released, which is why the block above skips this form.
    if (m.knoten.blech.form == 3) {
        lochblech_vm_dialog[0]->set_vm_enabled(true);
        lochblech_vm_dialog[k]->show_stab(&m.knoten.stab[k], &m.knoten.blech, 0);
        return;
    }
    double* abstand = &m.knoten.stab[k].vm_bereich_abstand;
    const double e = m.knoten.blech.einrueck;
    switch (k) {
    case 0: polygon_vm_gurt_links(m.knoten, abstand, e); break;
    case 1: polygon_vm_gurt_rechts(m.knoten, abstand, e); break;
    case 2: polygon_vm_stiel(m.knoten, abstand, e); break;
    case 3: polygon_vm_diagonale_links(m.knoten, abstand, e); break;
    case 4: polygon_vm_diagonale_rechts(m.knoten, abstand, e); break;
    }
    vm_dialog[0]->set_vm_enabled(true);
    vm_dialog[k]->show_stab(&m.knoten.stab[k], &m.knoten.blech, 0);
    // Released only after show_stab has filled the dialog, and before vm_dialog_geoeffnet, which
    // follows with the member's earlier state already saved.
    markierung_ruht = false;
    vm_dialog_geoeffnet();
}

// ---------------------------------------------------------------------------
// Input rules for the plate.

void MainWindow07::set_blechform()
{
    // The form value steers all that follows: 1 uses the indent and a plate length per member, 0,
    // 2 and 3 use overall width, height and offsets, and 3 takes type and thickness from the
    // catalogue.
    const int f = data_of(ui.cob_blech_form);
    ui.cob_lochblech_hersteller->setVisible(f == 3);
    ui.cob_lochblech_id->setVisible(f == 3);
    ui.lb_lochblech_alfa->setVisible(f == 0 || f == 3);
    ui.sb_lochblech_alfa->setVisible(f == 0 || f == 3);
    for (QWidget* w : {static_cast<QWidget*>(ui.cb_blech_einrueck), static_cast<QWidget*>(ui.sb_blech_einrueck),
                       static_cast<QWidget*>(ui.cob_blech_mat), static_cast<QWidget*>(ui.cob_blech_guete)})
        w->setVisible(f != 3);
    if (QStandardItemModel* mod = qobject_cast<QStandardItemModel*>(ui.cob_anschlusstyp->model())) {
        // Counterpart of set_anschlusstyp: type 0 allows differing thicknesses, which a perforated
        // plate excludes.
        int i = ui.cob_anschlusstyp->findData(0);
        if (i >= 0)
            mod->item(i)->setEnabled(f != 3);
        ui.cob_anschlusstyp->show();
    }
    ui.cb_eq_all_vm->setEnabled(f != 3);
    ui.sb_blech_t->setEnabled(f != 3);
    const bool masse = f == 0 || f == 2 || f == 3;
    for (QWidget* w : {static_cast<QWidget*>(ui.sb_blech_b), static_cast<QWidget*>(ui.sb_blech_h),
                       static_cast<QWidget*>(ui.sb_blech_dx), static_cast<QWidget*>(ui.sb_blech_dz),
                       static_cast<QWidget*>(ui.lb_blech_b), static_cast<QWidget*>(ui.lb_blech_h),
                       static_cast<QWidget*>(ui.lb_blech_dx), static_cast<QWidget*>(ui.lb_blech_dz)})
        w->setEnabled(masse);
    ui.cb_blech_einrueck->setEnabled(f == 1);
    ui.sb_blech_einrueck->setEnabled(f == 1);
    ui.sb_blech_l_gurt->setEnabled(f == 1);
    ui.sb_blech_l_stiel->setEnabled(f == 1 && ui.gb_stiel->isChecked());
    ui.sb_blech_l_diag_li->setEnabled(f == 1 && ui.gb_diag_li->isChecked());
    ui.sb_blech_l_diag_re->setEnabled(f == 1 && ui.gb_diag_re->isChecked());
    if (f == 3) {
        // The check box was locked above, so it must also be cleared, or it would stay ticked with
        // no way for the user to change it.
        ui.cb_eq_all_vm->setChecked(false);
        int i = ui.cob_blech_mat->findData(12);
        if (i >= 0)
            ui.cob_blech_mat->setCurrentIndex(i);
        set_lochblech_hersteller(karn07_data.knoten.blech.lochblech_hersteller);
        // Locking an entry does not deselect it, so a form still on type 0 is moved to type 1.
        if (data_of(ui.cob_anschlusstyp) == 0)
            ui.cob_anschlusstyp->setCurrentIndex(ui.cob_anschlusstyp->findData(1));
    }
    if (f == 1)
        ui.sb_lochblech_alfa->setValue(0.0);
    if (f != 3) {
        // Lifts any tighter limit the two fields still carry from a perforated plate.
        ui.sb_blech_b->setMaximum(9999);
        ui.sb_blech_h->setMaximum(9999);
    }
}

void MainWindow07::set_sb_blech_t()
{
    VARNSpinBox* t = ui.sb_blech_t;
    // Starts from the widest range, so that limits of the previous material do not linger. A spin
    // box pulls its value into a narrowed range: under material 4, a thickness of 40 fits grade 2
    // (6 to 50) but drops to 25 with another grade.
    t->setRange(0.5, 999.0);
    t->setEnabled(true);
    const int mat = data_of(ui.cob_blech_mat);
    const int g = data_of(ui.cob_blech_guete);
    const int gi = ui.cob_blech_guete->currentIndex();
    int faser = 1; // 1 shown, 0 hidden, -1 unchanged
    switch (mat) {
    case 9:
        t->setValue(Fermacell_Dicke(g));
        // Leaves the grain angle fields as they are, shown or hidden. The thickness is preset from
        // the grade but stays editable, unlike that of material 18.
        faser = -1;
        break;
    case 18:
        t->setValue(LVL_Platte_Dicke(g));
        t->setEnabled(false);
        break;
    case 6: break;
    case 4: t->setRange(6.0, g == 2 ? 50.0 : 25.0); break;
    case 10: t->setRange(21.0, 75.0); break;
    case 11:
        // Decided by position in the grade list, not by its data; from the third entry on the wide
        // range stays.
        if (gi == 0)
            t->setRange(21.0, 24.0);
        else if (gi == 1)
            t->setRange(27.0, 69.0);
        break;
    case 19:
        if (gi == 0)
            t->setRange(21.0, 24.0);
        else if (gi == 1)
            t->setRange(27.0, 75.0);
        break;
    default: faser = 0; break;
    }
    if (faser >= 0) {
        ui.sb_blech_faserwinkel->setVisible(faser == 1);
        ui.lb_blech_faserwinkel->setVisible(faser == 1);
    }
    // Must come last: the steps above unlock the field and may change its value, while a
    // perforated plate keeps its catalogue thickness.
    if (data_of(ui.cob_blech_form) == 3)
        lochblech_dicke_zeigen();
}

// A perforated plate is as thick as its catalogue type, and every check
// takes that thickness: the greyed field shows it, so that the form, the
// saved file and the calculation agree.
void MainWindow07::lochblech_dicke_zeigen()
{
    // Locked before the lookup, so a type the catalogue lacks also leaves the field closed, with
    // its old value.
    ui.sb_blech_t->setEnabled(false);
    const int i = lochblech_katalog.find_typ(data_of(ui.cob_lochblech_id));
    if (i < 0)
        return;
    const QSignalBlocker block(ui.sb_blech_t);
    ui.sb_blech_t->setValue(lochblech_katalog.typen[size_t(i)].dicke);
}

void MainWindow07::set_lochblech_drehung() {}

void MainWindow07::set_lochblech_hersteller(int hersteller)
{
    if (data_of(ui.cob_blech_form) != 3)
        return;
    {
        // The maker box shows the maker whose types the list holds, whoever
        // asks for them (the form's switch to a perforated plate passes the
        // stored maker).
        const int m = ui.cob_lochblech_hersteller->findData(hersteller);
        if (m >= 0 && m != ui.cob_lochblech_hersteller->currentIndex()) {
            const QSignalBlocker block(ui.cob_lochblech_hersteller);
            ui.cob_lochblech_hersteller->setCurrentIndex(m);
        }
    }
    {
        // Clearing and refilling would otherwise signal a change of type for passing, half-built
        // states of the list.
        const QSignalBlocker block(ui.cob_lochblech_id);
        ui.cob_lochblech_id->clear();
        for (const LOCHBLECH_TYP& t : lochblech_katalog.typen)
            if (t.hersteller == hersteller)
                ui.cob_lochblech_id->addItem(t.name, t.id);
        const KARN07_BLECH& b = karn07_data.knoten.blech;
        // Finds the stored type if it belongs to this maker; otherwise i is -1 and the first entry
        // is taken, unless the case below applies.
        int i = ui.cob_lochblech_id->findData(b.lochblech_typ);
        // A stored plate of a type that this installation's catalogue lacks
        // stays that type: the list offers it, marked, beside its maker's
        // types, so that the next transfer keeps it and the calculation can
        // name it, instead of taking the first type of the list for it.
        if (i < 0 && b.form == 3 && hersteller == b.lochblech_hersteller
            && lochblech_katalog.find_typ(b.lochblech_typ) < 0) {
            ui.cob_lochblech_id->addItem(Lochblech_Nicht_Im_Katalog(b.lochblech_typ), b.lochblech_typ);
            i = ui.cob_lochblech_id->count() - 1;
            ui.cob_lochblech_id->setItemData(i, QColor(Qt::red), Qt::ForegroundRole);
        }
        ui.cob_lochblech_id->setCurrentIndex(i >= 0 ? i : 0);
    }
    // The blocked signals told nobody of the new type, so its thickness is shown from here.
    lochblech_dicke_zeigen();
}

void MainWindow07::set_lochblech_hersteller()
{
    set_lochblech_hersteller(0);
}

// A negative init is for opening stored data and keeps the plate's saved size. From 0 upward the
// type's full size replaces it, which is what the version without argument asks for.
void MainWindow07::set_lochblech_id(int init)
{
    if (data_of(ui.cob_blech_form) != 3)
        return;
    const int i = lochblech_katalog.find_typ(data_of(ui.cob_lochblech_id));
    if (i < 0)
        return;
    const LOCHBLECH_TYP& t = lochblech_katalog.typen[size_t(i)];
    const QSignalBlocker b1(ui.sb_blech_b);
    const QSignalBlocker b2(ui.sb_blech_h);
    const QSignalBlocker b3(ui.sb_blech_t);
    if (init >= 0) {
        ui.sb_blech_b->setValue(t.laenge);
        ui.sb_blech_h->setValue(t.breite);
    }
    // Not a free dimension: the type's thickness also on opening.
    ui.sb_blech_t->setValue(t.dicke);
}

void MainWindow07::set_lochblech_id()
{
    set_lochblech_id(0);
}

void MainWindow07::set_fem_default()
{
    KARN07_DATA& m = karn07_data;
    // The limit goes straight into the record here and into its field further down, so both agree
    // without a transfer of the form.
    m.knoten.blech.limit_fem_loch = 8.0;
    double v = 0.0;
    bool lochblech_klein = false;
    if (data_of(ui.cob_blech_form) == 3) {
        const int i = lochblech_katalog.find_typ(data_of(ui.cob_lochblech_id));
        // A type the catalogue lacks has no hole diameter: the smallest
        // modelled hole stands for it.
        v = i >= 0 ? lochblech_katalog.typen[size_t(i)].d : 8.0;
        lochblech_klein = v <= 8.0;
    } else {
        // Picks the smallest diameter of at least 8, or the largest of all if none reaches 8: 6,
        // 10 and 12 give 10, while 4 and 6 give 6. Without any member the result is 0.
        double kleinste_ab_8 = -1.0, groesste = 0.0;
        for (const KARN07_STAB& s : m.knoten.stab) {
            if (!s.vorhanden)
                continue;
            // For these dowel types the hole that counts is that of the bolt, not the dowel's own
            // diameter.
            const double d = vm_is_duebel_bb(s.vm.typ) ? s.vm.d_bolzen : s.vm.d;
            if (d >= 8.0 && (kleinste_ab_8 < 0.0 || d < kleinste_ab_8))
                kleinste_ab_8 = d;
            groesste = std::max(groesste, d);
        }
        v = kleinste_ab_8 > 0.0 ? kleinste_ab_8 : groesste;
    }
    ui.sb_limit_fem_loch->setValue(8.0);
    ui.cb_fem_loch_last->setChecked(false);
    // The value follows the governing hole: 10 gives 0.4 * 10 = 4.0, while a perforated plate with
    // holes of 5 gives 0.5 * 5 = 2.5. The larger factor applies to perforated plates up to 8 and
    // not to small fasteners in other plates.
    ui.sb_fem_smooth->setValue((lochblech_klein ? 0.5 : 0.4) * v);
}

void MainWindow07::check_density()
{
    // The density is set by hand only while the plate check is on and the automatic choice is off.
    const bool an = ui.cb_nw_blech->isChecked() && !ui.cb_fem_auto->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(ui.lbl_dens_1), static_cast<QWidget*>(ui.lbl_dens_2),
                       static_cast<QWidget*>(ui.lbl_dens_3), static_cast<QWidget*>(ui.sl_blech_density)})
        w->setEnabled(an);
    ui.cb_fem_auto->setEnabled(ui.cb_nw_blech->isChecked());
}

void MainWindow07::set_fem_auto()
{
    // Ticking presets the slider to 130; clearing the box leaves it there as the starting point
    // for manual input. The locking is done by check_density.
    if (ui.cb_fem_auto->isChecked())
        ui.sl_blech_density->setValue(130);
}

void MainWindow07::set_einrueck_ausrundung()
{
    ui.sb_blech_einrueck->setEnabled(ui.cb_blech_einrueck->isChecked());
}
