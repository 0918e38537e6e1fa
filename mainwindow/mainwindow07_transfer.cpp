// Main window: transfer between form and model, and the material and grade lists.
#include "mainwindow/mainwindow07.h"
#include "mainwindow/mainwindow07_intern.h"

#include "recordops/lastkombi.h"
#include "recordops/stabhelp.h"
#include "materials/alguete.h"
#include "materials/matnamen.h"
#include "materials/stahlguete.h"
#include "platform/dostext.h"

#include <QApplication>
#include <QStandardItemModel>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

using namespace mainwindow07_intern;

namespace {

// The bolt diameters of the fastener catalogue, by bolzen_index.
constexpr double BOLZEN_DURCHMESSER[] = {6.0, 8.0, 10.0, 12.0, 16.0, 20.0, 24.0, 30.0};

double bolzen_d(int index)
{
    if (index < 0 || index >= int(sizeof BOLZEN_DURCHMESSER / sizeof BOLZEN_DURCHMESSER[0]))
        return BOLZEN_DURCHMESSER[1];
    return BOLZEN_DURCHMESSER[index];
}

// Selects the item whose data is the code. A code the combo does not list
// is added as an extra item, so that the stored code survives the next
// transfer of the form into the model.
void select_data(QComboBox* c, int code, const QString& text_if_missing)
{
    int i = c->findData(code);
    if (i < 0) {
        c->addItem(text_if_missing, code);
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}

} // namespace

int MainWindow07::get_holzart(int k) const
{
    switch (k) {
    case 0:
    case 1: return data_of(ui.cob_holzart_gurt);
    case 2: return data_of(ui.cob_holzart_stiel);
    case 3: return data_of(ui.cob_holzart_diag_li);
    case 4: return data_of(ui.cob_holzart_diag_re);
    default: return 20;
    }
}

int MainWindow07::get_blech_material() const
{
    return data_of(ui.cob_blech_mat);
}

int MainWindow07::get_blech_guete() const
{
    return data_of(ui.cob_blech_guete);
}

int MainWindow07::get_holzguete_index(int k) const
{
    switch (k) {
    case 0:
    case 1: return ui.cob_holzguete_gurt->currentIndex();
    case 2: return ui.cob_holzguete_stiel->currentIndex();
    case 3: return ui.cob_holzguete_diag_li->currentIndex();
    case 4: return ui.cob_holzguete_diag_re->currentIndex();
    default: return -1;
    }
}

QCheckBox* MainWindow07::get_cb_biegestab(int k) const
{
    switch (k) {
    case 0:
    case 1: return ui.cb_gurt_biegestab;
    case 2: return ui.cb_stiel_biegestab;
    case 3: return ui.cb_diag_li_biegestab;
    case 4: return ui.cb_diag_re_biegestab;
    default: return nullptr;
    }
}

QCheckBox* MainWindow07::get_cb_druckstab(int k) const
{
    switch (k) {
    case 2: return ui.cb_stiel_druckstab;
    case 3: return ui.cb_diag_li_druckstab;
    case 4: return ui.cb_diag_re_druckstab;
    default: return nullptr;
    }
}

namespace {
double dicke_stab(const Ui_MainWindow07& ui, int k)
{
    switch (k) {
    case 0:
    case 1: return ui.sb_t_gurt->value();
    case 2: return ui.sb_t_stiel->value();
    case 3: return ui.sb_t_diag_li->value();
    case 4: return ui.sb_t_diag_re->value();
    default: return 0.0;
    }
}
} // namespace

namespace {
// The part by connection type: the inner-plate value for "Blech innen",
// the outer-plate value for the four outer types, -1 otherwise.
int nach_anschluss(int a, int innen, int aussen)
{
    if (a == 0)
        return innen;
    if (a >= 1 && a <= 4)
        return aussen;
    return -1;
}
} // namespace

int MainWindow07::get_material_teil1(int k) const
{
    return nach_anschluss(data_of(ui.cob_anschlusstyp), get_holzart(k), get_blech_material());
}

int MainWindow07::get_material_teil2(int k) const
{
    return nach_anschluss(data_of(ui.cob_anschlusstyp), get_blech_material(), get_holzart(k));
}

int MainWindow07::get_guete_teil1(int k) const
{
    return nach_anschluss(data_of(ui.cob_anschlusstyp), get_holzguete_index(k), get_blech_guete());
}

int MainWindow07::get_guete_teil2(int k) const
{
    return nach_anschluss(data_of(ui.cob_anschlusstyp), get_blech_guete(), get_holzguete_index(k));
}

double MainWindow07::get_dicke_teil1(int k) const
{
    int a = data_of(ui.cob_anschlusstyp);
    double tp = ui.sb_blech_t->value();
    if (a == 0) {
        // The project reader refuses fewer than one inner plate.
        int n = std::max(1, karn07_data.knoten.blech.anzahl_innenbleche);
        return (dicke_stab(ui, k) - n * tp) / (n + 1);
    }
    if (a >= 1 && a <= 4)
        return tp;
    return -1.0;
}

double MainWindow07::get_dicke_teil2(int k) const
{
    int a = data_of(ui.cob_anschlusstyp);
    double tp = ui.sb_blech_t->value();
    double tk = dicke_stab(ui, k);
    switch (a) {
    case 0: return tp;
    case 1:
    case 3: return tk;
    case 2: return tk - 2.0 * tp;
    case 4: return tk - tp;
    default: return -1.0;
    }
}

void MainWindow07::maske2Blech()
{
    KARN07_BLECH& b = karn07_data.knoten.blech;
    if (ui.rb_nkl1->isChecked())
        b.nkl = 1;
    else if (ui.rb_nkl2->isChecked())
        b.nkl = 2;
    else if (ui.rb_nkl3->isChecked())
        b.nkl = 3;
    // A combo without a current item leaves the stored code.
    auto take = [](QComboBox* c, int& feld) {
        if (c->currentIndex() >= 0 && c->currentData().isValid())
            feld = c->currentData().toInt();
    };
    take(ui.cob_anschlusstyp, b.anschlusstyp);
    take(ui.cob_blech_form, b.form);
    take(ui.cob_lochblech_hersteller, b.lochblech_hersteller);
    take(ui.cob_lochblech_id, b.lochblech_typ);
    b.t = ui.sb_blech_t->value();
    b.b = ui.sb_blech_b->value();
    b.h = ui.sb_blech_h->value();
    b.dx = ui.sb_blech_dx->value();
    b.dz = ui.sb_blech_dz->value();
    b.lochblech_drehwinkel = ui.sb_lochblech_alfa->value();
    b.faserwinkel = ui.sb_blech_faserwinkel->value();
    b.einrueck = ui.sb_blech_einrueck->value();
    b.mit_einrueck = ui.cb_blech_einrueck->isChecked();
    take(ui.cob_blech_mat, b.material);
    take(ui.cob_blech_guete, b.guete);
    b.netzdichte = ui.sl_blech_density->value() / 100.0;
    b.fem_auto = ui.cb_fem_auto->isChecked();
}

namespace {
void vm_gemeinsam(KARN07_STAB& s, int methode)
{
    s.vm.methode = methode;
    s.vm.d_bolzen = bolzen_d(s.vm.bolzen_index);
}

// A grade combo without a current item leaves the stored grade.
void take_index(QComboBox* c, int& feld)
{
    if (c->currentIndex() >= 0)
        feld = c->currentIndex();
}
void take_data(QComboBox* c, int& feld)
{
    if (c->currentIndex() >= 0 && c->currentData().isValid())
        feld = c->currentData().toInt();
}
} // namespace

void MainWindow07::maske2Gurt()
{
    KARN07_DATA& m = karn07_data;
    KARN07_STAB& g = m.knoten.stab[GURT_LINKS];
    KARN07_STAB& r = m.knoten.stab[GURT_RECHTS];
    const int seite = data_of(ui.cob_gurt_seitig);
    g.vorhanden = seite != 2;
    g.t = ui.sb_t_gurt->value();
    g.b = ui.sb_b_gurt->value();
    g.l_blech = ui.sb_blech_l_gurt->value();
    g.zweiteilig = ui.cb_gurt_zweiteilig->isChecked();
    g.winkel = ui.sb_alfa_gurt->value();
    take_data(ui.cob_holzart_gurt, g.art);
    take_index(ui.cob_holzguete_gurt, g.guete);
    if (seite >= 0)
        g.seite = seite;
    for (KARN07_STAB* s : {&g, &r}) {
        s->druckstab = ui.cb_gurt_druckstab->isChecked();
        s->zugstab = ui.cb_gurt_zugstab->isChecked();
        s->biegestab = ui.cb_gurt_biegestab->isChecked();
    }
    vm_gemeinsam(g, m.methode);
    g.vm.art_a = get_material_teil1(0);
    g.vm.guete_a = get_guete_teil1(0);
    g.vm.art_b = get_material_teil2(0);
    g.vm.guete_b = get_guete_teil2(0);
    g.vm.t_b = get_dicke_teil2(0);
    g.vm.t_a = get_dicke_teil1(0);
    copy_stab_input(r, g, 0);
    r.winkel = 180.0 - g.winkel;
    r.vorhanden = ui.cb_gurt_zweiteilig->isChecked() ? 1 : (seite == 2 ? 1 : 0);
    g.mit_kh = r.mit_kh = ui.cb_mit_kh->isChecked();
}

namespace {
struct StabWidgets {
    QGroupBox* box;
    QCheckBox *biege, *druck, *zug;
    VARNSpinBox *t, *b, *l, *alfa;
    QComboBox *art, *guete;
    int seite;
};
} // namespace

static void maske2stab(const StabWidgets& w, KARN07_STAB& s, bool mit_kh, int methode)
{
    s.vorhanden = w.box->isChecked();
    s.biegestab = w.biege->isChecked();
    s.druckstab = w.druck->isChecked();
    s.zugstab = w.zug->isChecked();
    s.t = w.t->value();
    s.b = w.b->value();
    s.l_blech = w.l->value();
    s.winkel = w.alfa->value();
    take_data(w.art, s.art);
    take_index(w.guete, s.guete);
    s.mit_kh = mit_kh;
    s.zweiteilig = 0;
    s.seite = w.seite;
    vm_gemeinsam(s, methode);
}

void MainWindow07::maske2Stiel()
{
    maske2stab({ui.gb_stiel, ui.cb_stiel_biegestab, ui.cb_stiel_druckstab, ui.cb_stiel_zugstab, ui.sb_t_stiel,
                ui.sb_b_stiel, ui.sb_blech_l_stiel, ui.sb_alfa_stiel, ui.cob_holzart_stiel, ui.cob_holzguete_stiel, 2},
               karn07_data.knoten.stab[STIEL], ui.cb_mit_kh->isChecked(), karn07_data.methode);
}

void MainWindow07::maske2DiagLi()
{
    maske2stab({ui.gb_diag_li, ui.cb_diag_li_biegestab, ui.cb_diag_li_druckstab, ui.cb_diag_li_zugstab,
                ui.sb_t_diag_li, ui.sb_b_diag_li, ui.sb_blech_l_diag_li, ui.sb_alfa_diag_li, ui.cob_holzart_diag_li,
                ui.cob_holzguete_diag_li, 1},
               karn07_data.knoten.stab[DIAGONALE_LINKS], ui.cb_mit_kh->isChecked(), karn07_data.methode);
}

void MainWindow07::maske2DiagRe()
{
    maske2stab({ui.gb_diag_re, ui.cb_diag_re_biegestab, ui.cb_diag_re_druckstab, ui.cb_diag_re_zugstab,
                ui.sb_t_diag_re, ui.sb_b_diag_re, ui.sb_blech_l_diag_re, ui.sb_alfa_diag_re, ui.cob_holzart_diag_re,
                ui.cob_holzguete_diag_re, 2},
               karn07_data.knoten.stab[DIAGONALE_RECHTS], ui.cb_mit_kh->isChecked(), karn07_data.methode);
}

void MainWindow07::maske2data()
{
    KARN07_DATA& m = karn07_data;
    m.system_3d = ui.action_sys->isChecked();
    if (ui.rb_verf_vereinfacht->isChecked())
        m.methode = 0;
    else if (ui.rb_verf_genau->isChecked())
        m.methode = 1;
    else if (ui.rb_verf_bemessung->isChecked())
        m.methode = 2;
    maske2Blech();
    maske2Gurt();
    maske2DiagLi();
    maske2DiagRe();
    maske2Stiel();
    maske2Last();
    m.nw_staebe = ui.cb_nw_staebe->isChecked();
    m.nw_blech = ui.cb_nw_blech->isChecked();
    m.nw_verbindungsmittel = ui.cb_nw_verbindungsmittel->isChecked();
    m.knoten.blech.limit_fem_loch = ui.sb_limit_fem_loch->value();
    m.knoten.blech.fem_smooth = ui.sb_fem_smooth->value();
    m.knoten.blech.fem_loch_last = ui.cb_fem_loch_last->isChecked();
    m.init_l_blech_rechteck();
    m.zuganschluss = ui.cb_Zuganschluss->isChecked();
    m.zug_na1 = ui.rb_zug_NA1->isChecked();
    m.zug_na4 = ui.rb_zug_NA4->isChecked();
    m.alpha_holz = ui.sld_holz->value();
    m.alpha_blech = ui.sld_blech->value();
    m.show_allowd_vm_area = ui.cb_show_allowd_vm_area->isChecked();
    m.eq_all_mat = ui.cb_eq_all_mat->isChecked();
    m.eq_all_vm = ui.cb_eq_all_vm->isChecked();
}

void MainWindow07::maske2Last_stabdaten(KNOTEN_SCHNITTGROESSEN& last)
{
    const int seite = data_of(ui.cob_gurt_seitig);
    STAB_LASTWERTE* e = last.stab;
    e[STIEL].aktiv = ui.gb_stiel->isChecked();
    e[DIAGONALE_LINKS].aktiv = ui.gb_diag_li->isChecked();
    e[DIAGONALE_RECHTS].aktiv = ui.gb_diag_re->isChecked();
    e[GURT_LINKS].aktiv = seite != 2;
    e[GURT_RECHTS].aktiv = seite != 1;
    const bool zwei = ui.cb_gurt_zweiteilig->isChecked();
    e[GURT_LINKS].zweiteilig = e[GURT_RECHTS].zweiteilig = zwei;
    if (zwei) {
        e[GURT_LINKS].winkel = ui.sb_alfa_gurt->value();
        e[GURT_RECHTS].winkel = 180.0 - ui.sb_alfa_gurt->value();
    } else {
        e[GURT_LINKS].winkel = 0.0;
        e[GURT_RECHTS].winkel = 180.0;
    }
    e[STIEL].winkel = ui.sb_alfa_stiel->value();
    e[DIAGONALE_LINKS].winkel = ui.sb_alfa_diag_li->value();
    e[DIAGONALE_RECHTS].winkel = 180.0 - ui.sb_alfa_diag_re->value();
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        if (!get_cb_biegestab(k)->isChecked())
            e[k].m_d = e[k].v_d = 0.0;
        QCheckBox* druck = k < 2 ? ui.cb_gurt_druckstab : get_cb_druckstab(k);
        if (druck->isChecked() && e[k].n_d > 0.0)
            e[k].n_d = 0.0;
    }
    cal_last_summen(last);
}

void MainWindow07::data2maske()
{
    KARN07_DATA& m = karn07_data;
    KARN07_STAB* s = m.knoten.stab;
    KARN07_BLECH& b = m.knoten.blech;
    ui.action_sys->setChecked(m.system_3d != 0);
    if (m.eq_all_vm) {
        for (int k = 1; k < ANZAHL_STAEBE; ++k)
            copy_vm_input(s[k], s[0]);
        for (int k = 2; k < ANZAHL_STAEBE; ++k) {
            s[k].anordnung_art = s[0].anordnung_art;
            s[k].anordnung_wert = s[0].anordnung_wert;
        }
        if (m.eq_all_mat)
            set_eq_all_mat();
    } else if (m.eq_all_mat) {
        set_eq_all_mat();
    }
    ui.rb_nkl1->setChecked(b.nkl == 1);
    ui.rb_nkl2->setChecked(b.nkl == 2);
    ui.rb_nkl3->setChecked(b.nkl == 3);
    select_data(ui.cob_anschlusstyp, b.anschlusstyp, QString::number(b.anschlusstyp));
    select_data(ui.cob_blech_form, b.form, QString::number(b.form));
    ui.sb_blech_b->setValue(b.b);
    ui.sb_blech_h->setValue(b.h);
    ui.sb_blech_dx->setValue(b.dx);
    ui.sb_blech_dz->setValue(b.dz);
    ui.sb_lochblech_alfa->setValue(b.lochblech_drehwinkel);
    ui.sb_blech_faserwinkel->setValue(b.faserwinkel);
    ui.sb_blech_einrueck->setValue(b.einrueck);
    ui.cb_blech_einrueck->setChecked(b.mit_einrueck != 0);
    select_data(ui.cob_blech_mat, b.material, dos_to_qstring(Material_Name(b.material, INT_MIN)));
    ui.sl_blech_density->setValue(int(std::lround(100.0 * b.netzdichte)));
    ui.cb_fem_auto->setChecked(b.fem_auto != 0);
    select_data(ui.cob_holzart_gurt, s[0].art, dos_to_qstring(Material_Name(s[0].art, INT_MIN)));
    select_data(ui.cob_holzart_stiel, s[2].art, dos_to_qstring(Material_Name(s[2].art, INT_MIN)));
    select_data(ui.cob_holzart_diag_li, s[3].art, dos_to_qstring(Material_Name(s[3].art, INT_MIN)));
    select_data(ui.cob_holzart_diag_re, s[4].art, dos_to_qstring(Material_Name(s[4].art, INT_MIN)));
    fill_cob_Holzguete();
    select_data(ui.cob_blech_guete, b.guete, QString::number(b.guete));
    // The thickness range belongs to the plate's material and grade: it is
    // set for the stored plate before its thickness goes in, so that a thin
    // steel plate keeps its 2 mm instead of the form's lower bound of 5 mm.
    set_sb_blech_t();
    ui.sb_blech_t->setValue(b.t);
    auto guete = [](QComboBox* c, int index) {
        if (index >= 0 && index < c->count())
            c->setCurrentIndex(index);
        else {
            // A grade beyond the list stays as the stored index.
            while (c->count() <= index && index < 1000)
                c->addItem(QString::number(c->count()), c->count());
            c->setCurrentIndex(index >= 0 && index < c->count() ? index : 0);
        }
    };
    guete(ui.cob_holzguete_gurt, s[0].guete);
    guete(ui.cob_holzguete_stiel, s[2].guete);
    guete(ui.cob_holzguete_diag_li, s[3].guete);
    guete(ui.cob_holzguete_diag_re, s[4].guete);

    ui.sb_t_gurt->setValue(s[0].t);
    ui.sb_b_gurt->setValue(s[0].b);
    ui.sb_blech_l_gurt->setValue(s[0].l_blech);
    ui.sb_alfa_gurt->setValue(s[0].winkel);
    ui.cb_gurt_zweiteilig->setChecked(s[0].zweiteilig != 0);
    select_data(ui.cob_gurt_seitig, s[0].seite, QString::number(s[0].seite));
    // The chord's "Druckstab" is shown only for a two-part chord through
    // the node (set_gurt_seitig below): otherwise it must not act on the
    // chord's loads that the table takes in before.
    ui.cb_gurt_druckstab->setChecked(s[0].druckstab != 0 && s[0].zweiteilig != 0 && s[0].seite == 0);
    ui.cb_gurt_biegestab->setChecked(s[0].biegestab != 0);
    ui.cb_gurt_zugstab->setChecked(s[0].zugstab != 0);
    struct Stab {
        int k;
        QGroupBox* box;
        QCheckBox *biege, *druck, *zug;
        VARNSpinBox *t, *b, *l, *alfa;
    } staebe[] = {
        {2, ui.gb_stiel, ui.cb_stiel_biegestab, ui.cb_stiel_druckstab, ui.cb_stiel_zugstab, ui.sb_t_stiel,
         ui.sb_b_stiel, ui.sb_blech_l_stiel, ui.sb_alfa_stiel},
        {3, ui.gb_diag_li, ui.cb_diag_li_biegestab, ui.cb_diag_li_druckstab, ui.cb_diag_li_zugstab, ui.sb_t_diag_li,
         ui.sb_b_diag_li, ui.sb_blech_l_diag_li, ui.sb_alfa_diag_li},
        {4, ui.gb_diag_re, ui.cb_diag_re_biegestab, ui.cb_diag_re_druckstab, ui.cb_diag_re_zugstab, ui.sb_t_diag_re,
         ui.sb_b_diag_re, ui.sb_blech_l_diag_re, ui.sb_alfa_diag_re},
    };
    for (const Stab& x : staebe) {
        const KARN07_STAB& st = s[x.k];
        x.box->setChecked(st.vorhanden != 0);
        x.biege->setChecked(st.biegestab != 0);
        x.druck->setChecked(st.druckstab != 0);
        x.zug->setChecked(st.zugstab != 0);
        x.t->setValue(st.t);
        x.b->setValue(st.b);
        x.l->setValue(st.l_blech);
        x.alfa->setValue(st.winkel);
    }
    ui.rb_verf_vereinfacht->setChecked(m.methode == 0);
    ui.rb_verf_genau->setChecked(m.methode == 1);
    ui.rb_verf_bemessung->setChecked(m.methode == 2);
    ui.cb_nw_staebe->setChecked(m.nw_staebe != 0);
    ui.cb_Zuganschluss->setChecked(m.zuganschluss != 0);
    ui.rb_zug_NA1->setChecked(m.zug_na1 != 0);
    ui.rb_zug_NA4->setChecked(m.zug_na4 != 0);
    ui.cb_nw_blech->setChecked(m.nw_blech != 0);
    ui.cb_nw_verbindungsmittel->setChecked(m.nw_verbindungsmittel != 0);
    ui.sb_limit_fem_loch->setValue(b.limit_fem_loch);
    ui.sb_fem_smooth->setValue(b.fem_smooth);
    ui.cb_fem_loch_last->setChecked(b.fem_loch_last != 0);
    m.init_l_blech_rechteck();
    const std::vector<KNOTEN_SCHNITTGROESSEN> lasten = m.lasten;
    gespeicherte_kraefte_pruefen(lasten);
    for (const KNOTEN_SCHNITTGROESSEN& l : lasten)
        newLast(l);
    ui.sld_holz->setValue(m.alpha_holz);
    ui.sld_blech->setValue(m.alpha_blech);
    ui.cb_eq_all_mat->setChecked(m.eq_all_mat != 0);
    ui.cb_eq_all_vm->setChecked(m.eq_all_vm != 0);
    ui.cb_show_allowd_vm_area->setChecked(m.show_allowd_vm_area != 0);
    const int seite = data_of(ui.cob_gurt_seitig);
    ui.cb_gurt_zweiteilig->setEnabled(seite == 0);
    if (seite != 0)
        ui.cb_gurt_zweiteilig->setChecked(false);
    ui.cb_mit_kh->setChecked(s[0].mit_kh != 0);
    QApplication::processEvents();
    ui.cb_mit_kh->setEnabled(ui.cb_nw_staebe->isChecked());
    check_density();
    set_anschlusstyp();
    check_calculation();
    set_blechfem_window_modus();
    set_gurt_seitig();
    ui.sb_blech_einrueck->setEnabled(ui.cb_blech_einrueck->isChecked());
    set_blechform();
    set_sb_blech_t();
    fill_cob_blech_sni();
    for (QRadioButton* r : {ui.rb_verf_vereinfacht, ui.rb_verf_genau, ui.rb_verf_bemessung})
        r->setEnabled(ui.cb_nw_verbindungsmittel->isChecked());
    set_lochblech_hersteller(b.lochblech_hersteller);
    {
        int i = ui.cob_lochblech_hersteller->findData(b.lochblech_hersteller);
        if (i >= 0) {
            const QSignalBlocker block(ui.cob_lochblech_hersteller);
            ui.cob_lochblech_hersteller->setCurrentIndex(i);
        }
    }
    set_lochblech_id(-999);
}

// ---------------------------------------------------------------------------
// Material and grade lists.

void MainWindow07::fill_combo_default(QComboBox* combo)
{
    for (int art = 0; art < 4; ++art)
        combo->addItem(dos_to_qstring(Material_Name(art, INT_MIN)), art);
}

QStringList MainWindow07::fill_holzguete_liste(int art)
{
    auto L = [](std::initializer_list<const char*> l) {
        QStringList r;
        for (const char* s : l)
            r << QString::fromUtf8(s);
        return r;
    };
    switch (art) {
    case 0: return L({"C14", "C16 (S7)", "C18", "C20", "C22", "C24 (S10)", "C27", "C30 (S13)", "C35", "C40", "C45", "C50"});
    case 1: return L({"D18", "D24", "D30", "D35", "D40", "D50", "D60", "D70"});
    case 2: return L({"GL20h", "GL22h", "GL24h", "GL26h", "GL28h", "GL30h", "GL32h", "GL20c", "GL22c", "GL24c",
                      "GL26c", "GL28c", "GL30c", "GL32c"});
    case 3: return L({"GL24h (BS11)", "GL24c (BS11)", "GL28h (BS14)", "GL28c (BS14)", "GL32h (BS16)",
                      "GL32c (BS16)", "GL36h (BS18)", "GL36c (BS18)"});
    case 4: return L({"OSB 2", "OSB 3", "OSB 4"});
    case 5: return L({"GKB", "GKF", "GKBi"});
    case 6: return L({"F20/10", "F20/15", "F25/10", "F40/30", "F50/25", "F60/10"});
    case 7: return L({"Typ P4", "Typ P5", "Typ P6", "Typ P7"});
    case 8: return L({"Hart", "Mittelhart"});
    case 9: return L({"10 mm", "12,5 mm", "15 mm", "18 mm", "25 mm"});
    case 10: return L({"21-75 mm"});
    case 11: return L({"21-24 mm", "27-69 mm"});
    case 15: return L({""});
    case 17: return L({"flachkant", "hochkant"});
    case 18: return L({"S 40 mm", "S 60 mm", "Q 40 mm"});
    case 19: return L({"LVL X 21-24mm", "LVL X 27-75mm"});
    default: return L({"---"});
    }
}

void MainWindow07::fill_cob_holzguete_stab(QComboBox* combo, int art)
{
    combo->blockSignals(true);
    combo->clear();
    if (art == 12) {
        combo->addItem(dos_to_qstring(Steel_Grade_Name(5)), 5);
        combo->addItem(dos_to_qstring(Steel_Grade_Name(7)), 7);
    } else if (art == 16) {
        for (int g = 0; g <= 50; ++g)
            combo->addItem(dos_to_qstring(Alu_Grade_Name(g)), g);
    } else if (art == 19) {
        const QStringList l = fill_holzguete_liste(art);
        for (int i = 0; i < l.size(); ++i)
            combo->addItem(l[i], i + 1);
    } else {
        const QStringList l = fill_holzguete_liste(art);
        for (int i = 0; i < l.size(); ++i)
            combo->addItem(l[i], i);
        if (art == 0)
            combo->setCurrentIndex(5);
    }
    combo->blockSignals(false);
}

void MainWindow07::fill_cob_Holzguete()
{
    QObject* s = sender();
    if (!s) {
        fill_cob_holzguete_stab(ui.cob_holzguete_gurt, data_of(ui.cob_holzart_gurt));
        fill_cob_holzguete_stab(ui.cob_holzguete_stiel, data_of(ui.cob_holzart_stiel));
        fill_cob_holzguete_stab(ui.cob_holzguete_diag_li, data_of(ui.cob_holzart_diag_li));
        fill_cob_holzguete_stab(ui.cob_holzguete_diag_re, data_of(ui.cob_holzart_diag_re));
        fill_cob_holzguete_stab(ui.cob_blech_guete, data_of(ui.cob_blech_mat));
        return;
    }
    if (s == ui.cob_holzart_gurt) {
        fill_cob_holzguete_stab(ui.cob_holzguete_gurt, data_of(ui.cob_holzart_gurt));
        if (ui.cb_eq_all_mat->isChecked())
            for (QComboBox* c : {ui.cob_holzart_stiel, ui.cob_holzart_diag_li, ui.cob_holzart_diag_re})
                c->setCurrentIndex(ui.cob_holzart_gurt->currentIndex());
    } else if (s == ui.cob_holzart_stiel) {
        fill_cob_holzguete_stab(ui.cob_holzguete_stiel, data_of(ui.cob_holzart_stiel));
    } else if (s == ui.cob_holzart_diag_li) {
        fill_cob_holzguete_stab(ui.cob_holzguete_diag_li, data_of(ui.cob_holzart_diag_li));
    } else if (s == ui.cob_holzart_diag_re) {
        fill_cob_holzguete_stab(ui.cob_holzguete_diag_re, data_of(ui.cob_holzart_diag_re));
    } else if (s == ui.cob_blech_mat) {
        fill_cob_holzguete_stab(ui.cob_blech_guete, data_of(ui.cob_blech_mat));
        set_sb_blech_t();
    }
}

void MainWindow07::enable_blech_material_items()
{
    const int a = data_of(ui.cob_anschlusstyp);
    QStandardItemModel* mod = qobject_cast<QStandardItemModel*>(ui.cob_blech_mat->model());
    if (!mod)
        return;
    for (int i = 0; i < mod->rowCount(); ++i)
        mod->item(i)->setEnabled((a >= 1 && a <= 4) || i < 3);
}
