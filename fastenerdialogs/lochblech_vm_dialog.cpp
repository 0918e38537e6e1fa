#include "fastenerdialogs/lochblech_vm_dialog.h"
#include "core/widgets/fensterplatz.h"

#include "connection/vmergebnis.h"
#include "connection/vmregeln.h"
#include "fastenerdialogs/verbindungsmitteldialog.h"
#include "fastenerdialogs/vmdialog_logik.h"
#include "fastenerdialogs/vmsicherung.h"
#include "materials/lochblech.h"
#include "materials/matnamen.h"
#include "platform/dostext.h"
#include "platform/helpview.h"
#include "resources/resources.h"
#include "verification/geometrie.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsPolygonItem>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStandardItemModel>

#include <algorithm>
#include <cmath>

bool Lochblech_vm_Dialog::letzter_stand_vorgebohrt = false;
bool Lochblech_vm_Dialog::letzter_stand_vorgebohrt_dkern = false;

namespace {

// The fasteners a perforated plate takes: nails, special and connector
// nails, wood screws and the user-defined screws.
const int METHODEN[] = {0, 16, 45, 46, 2, 44, 43};

// The catalogue row of the type with the largest diameter that the holes
// take (no bound below 0), -1 when none fits.
int groesste_passende_zeile(int typ, double dmax)
{
    int beste = -1;
    for (int i = 0; i < VM_Produkt_Anzahl(typ); ++i) {
        const double dm = VM_Produkt_Durchmesser(typ, i);
        if ((dmax < 0.0 || dm <= dmax + 1e-9)
            && (beste < 0 || dm > VM_Produkt_Durchmesser(typ, beste)))
            beste = i;
    }
    return beste;
}

// The connector nails have no user-defined form: without a diameter that
// fits the holes they cannot be used on the plate at all. The other types
// keep their user-defined fastener, whose shank stands at the bound.
bool passt_in_die_loecher(int typ, double dmax)
{
    if (typ == 45 || typ == 46)
        return groesste_passende_zeile(typ, dmax) >= 0;
    return true;
}

// The length row of a diameter row nearest to the wanted length.
int naechste_laenge(int typ, int zeile, double wunsch)
{
    int beste = -1;
    for (int j = 0; j < VM_Produkt_Laengen_Anzahl(typ, zeile); ++j)
        if (beste < 0
            || std::fabs(VM_Produkt_Laenge(typ, zeile, j) - wunsch)
                   < std::fabs(VM_Produkt_Laenge(typ, zeile, beste) - wunsch))
            beste = j;
    return beste;
}

// The length of the default fastener of a perforated plate, mm.
constexpr double VORGABE_LAENGE = 50.0;

} // namespace

Lochblech_vm_Dialog::Lochblech_vm_Dialog() : QDialog(nullptr)
{
    karn07_init_resources();
    ui.setupUi(this);
    apply_css(QString());

    ui.cob_vm_method->clear();
    for (int typ : METHODEN)
        ui.cob_vm_method->addItem(dos_to_qstring(VM_Typ_Name(typ, 1)), typ);
    ui.cob_vm_method->setFont(font());

    vm_ben_nagel = new VM_BEN_NAGEL(this);
    vm_ben_sondernagel = new VM_BEN_SONDERNAGEL(this);
    vm_ben_assy = new VM_BEN_ASSY(this);
    vm_ben_spax = new VM_BEN_SPAX(this);
    vm_ben_schraube = new VM_BEN_SCHRAUBE(this);
    vm_spax_assy = new VM_SPAX_ASSY(this);
    vm_erg_widerstand = new VM_ERG_WIDERSTAND(this);
    vm_erg_fehler = new VM_ERG_FEHLER(this);

    // The class of a special nail comes from the combo boxes here.
    auto& sn = vm_ben_sondernagel->ui;
    sn.gb_TFKL->hide();
    for (int i = 0; i < 3; ++i)
        sn.cob_TFKL_1->addItem(QString::number(i + 1), i);
    for (int i = 0; i < 6; ++i)
        sn.cob_TFKL_A->addItem(QString(QChar('A' + i)), i);

    // No washers on a perforated plate.
    vm_ben_assy->ui.gb_unterleg->hide();
    vm_ben_spax->ui.gb_unterleg->hide();
    vm_ben_schraube->ui.gb_unterlegscheibe->hide();
    vm_erg_widerstand->hide();
    vm_erg_fehler->hide();

    // The results below the options.
    const int spacer = ui.verticalLayout_9->count() - 1;
    ui.verticalLayout_9->insertWidget(spacer, vm_erg_widerstand);
    ui.verticalLayout_9->insertWidget(spacer + 1, vm_erg_fehler);
    for (QWidget* p : alle_panels())
        ui.vl_vm_sp1->addWidget(p);
    ui.vl_vm_sp1->addStretch(1);

    for (QWidget* w : std::initializer_list<QWidget*>{
             ui.lbl_maus, ui.sb_n_vm, ui.pb_mouse_fill, ui.pb_mouse_delete, ui.pb_mouse_substitute,
             ui.pb_mouse_add, ui.pb_mouse_invert, ui.pb_mouse_sub, ui.lbl_anzahl})
        w->setFont(font());

    vm_logik::einrichten(*this);

    connect(ui.pb_set_vm, &QPushButton::clicked, this, &Lochblech_vm_Dialog::set_anzahl_vm);
    connect(ui.pb_mouse_fill, &QPushButton::clicked, this, &Lochblech_vm_Dialog::mouse_selection_fill);
    connect(ui.pb_mouse_delete, &QPushButton::clicked, this,
            &Lochblech_vm_Dialog::mouse_selection_delete);
    connect(ui.pb_mouse_substitute, &QPushButton::clicked, this,
            &Lochblech_vm_Dialog::mouse_selection_substitute);
    connect(ui.pb_mouse_add, &QPushButton::clicked, this, &Lochblech_vm_Dialog::mouse_selection_add);
    connect(ui.pb_mouse_sub, &QPushButton::clicked, this, &Lochblech_vm_Dialog::mouse_selection_sub);
    connect(ui.pb_mouse_invert, &QPushButton::clicked, this,
            &Lochblech_vm_Dialog::mouse_selection_invert);

    scene = new QGraphicsScene(this);
    ui.gv_plot->setScene(scene);
    ui.gv_plot->setRenderHint(QPainter::Antialiasing);
    ui.gv_plot->setDragMode(QGraphicsView::RubberBandDrag);

    verbinde_alle_eingaben(this, "display_nachweise()");
}

Lochblech_vm_Dialog::~Lochblech_vm_Dialog() = default;

QString Lochblech_vm_Dialog::read_css_files()
{
    return VerbindungsmittelDialog::read_css_files();
}

void Lochblech_vm_Dialog::apply_css(const QString& text)
{
    style_text = text + read_css_files();
    setStyleSheet(style_text);
}

QString Lochblech_vm_Dialog::get_hinweistext(int code, int breite)
{
    return umbrechen(glyphen_text(vm_hinweistext(code)), breite);
}

VM_PANELS Lochblech_vm_Dialog::panels() const
{
    VM_PANELS p;
    p.nagel = vm_ben_nagel;
    p.sondernagel = vm_ben_sondernagel;
    p.assy = vm_ben_assy;
    p.spax = vm_ben_spax;
    p.schraube = vm_ben_schraube;
    p.spax_assy = vm_spax_assy;
    return p;
}

std::vector<QWidget*> Lochblech_vm_Dialog::alle_panels() const
{
    return {vm_ben_nagel, vm_ben_sondernagel, vm_ben_assy, vm_ben_spax, vm_ben_schraube, vm_spax_assy};
}

int Lochblech_vm_Dialog::aktueller_typ() const
{
    return vm_logik::aktueller_typ(*this, angezeigter_typ);
}

KARN07_KNOTEN* Lochblech_vm_Dialog::knoten() const
{
    return blech == &karn07_data.knoten.blech ? &karn07_data.knoten : nullptr;
}

double Lochblech_vm_Dialog::max_durchmesser() const
{
    if (!blech)
        return -1.0;
    const LOCHBLECH_KATALOG& k = Lochblech_Katalog();
    const int i = k.find_typ(blech->lochblech_typ);
    if (i < 0)
        return -1.0;
    return k.typen[size_t(i)].d - 1.0;
}

// ---------------------------------------------------------------------------
// Showing a member.

void Lochblech_vm_Dialog::show_stab(KARN07_STAB* s, KARN07_BLECH* b, int nur_laden)
{
    if (!s || !b)
        return;
    stab = s;
    blech = b;
    vm = &s->vm;
    const bool alt = blockSignals(true);
    copy_vm_dialog_block(sicherung, *s);
    sicherung.anzahl_vm = s->anzahl_vm;
    sicherung_loecher = s->loecher;
    sicherung_auswahl = s->loch_auswahl;

    // The type list offers only what fits the plate's holes.
    const double dmax = max_durchmesser();
    if (auto* m = qobject_cast<QStandardItemModel*>(ui.cob_vm_method->model()))
        for (int i = 0; i < ui.cob_vm_method->count(); ++i)
            if (QStandardItem* item = m->item(i))
                item->setEnabled(passt_in_die_loecher(ui.cob_vm_method->itemData(i).toInt(), dmax));

    // A perforated plate takes no bolts, dowels or connectors, and no
    // connector nail that its holes are too small for: such a member gets
    // the plate's default fastener, the CSA connector nail 5.0 x 50, or
    // where the holes are too small for it the connector nail and then the
    // nail of the largest diameter they take, each as near 50 mm long as
    // its rows allow.
    if (nur_laden == 0
        && (!vm_is_nagel_oder_schraube(s->vm.typ) || !passt_in_die_loecher(s->vm.typ, dmax))) {
        for (int typ : {46, 45, 0}) {
            const int zeile = groesste_passende_zeile(typ, dmax);
            if (zeile < 0)
                continue;
            const int l = std::max(naechste_laenge(typ, zeile, VORGABE_LAENGE), 0);
            s->vm.typ = typ;
            s->vm.vm_d = zeile;
            s->vm.vm_l = l;
            s->vm.d = VM_Produkt_Durchmesser(typ, zeile);
            s->vm.laenge = VM_Produkt_Laenge(typ, zeile, l);
            break;
        }
        s->sondernagel_frei = 0;
    }

    // The holes of the plate inside the member's fastener area, all empty.
    const LOCHBLECH_KATALOG& kat = Lochblech_Katalog();
    const bool im_katalog = kat.find_typ(b->lochblech_typ) >= 0;
    ui.lbl_katalog->setVisible(!im_katalog);
    if (!im_katalog) {
        // A project of another installation: its plate type is not known
        // here, so there are no holes and no bound of the diameter.
        ui.lbl_katalog->setText(Lochblech_Nicht_Im_Katalog(b->lochblech_typ));
        vm_bereich.clear();
        s->loecher.clear();
    } else if (KARN07_KNOTEN* k = knoten()) {
        // The plate's outline lays out its hole pattern.
        polygon_lochblech(*k, 0.0);
        vm_bereich = polygon_vm_stab(*k, *s);
        set_lochblech_loecher(*k, *s, vm_bereich);
    }

    data2maske(s, b, nur_laden);
    set_auto_unterleg();
    check_benutzerdefiniert();
    check_vorgebohrt();
    set_spax_benutzer();
    set_assy_benutzer();
    blockSignals(alt);

    ui.sb_n_vm->blockSignals(true);
    ui.sb_n_vm->setMaximum(double(s->loecher.size()));
    ui.sb_n_vm->blockSignals(false);
    plot_lochblech();
    ui.pb_mouse_fill->setText(QStringLiteral("Ausnageln (%1)").arg(s->loecher.size()));
    if (nur_laden)
        return;
    show();
    display_nachweise();
    auf_den_bildschirm();
}

void Lochblech_vm_Dialog::auf_den_bildschirm()
{
    // Without a parent the dialog is placed by the window manager, and
    // where there is none at the top left of the screen. It opens centred
    // over the window it was opened from instead (its size fitted to the
    // screen when it was shown), and moved so that it lies on the screen,
    // its title first.
    QWidget* bezug = QApplication::activeWindow();
    if (bezug == this)
        bezug = nullptr;
    QRect ziel(QPoint(0, 0), frameGeometry().size());
    ziel.moveCenter(bezug ? bezug->frameGeometry().center() : Freie_Flaeche(*this).center());
    move(ziel.topLeft());
    Auf_Den_Bildschirm(*this);
}

void Lochblech_vm_Dialog::data2maske(KARN07_STAB* s, KARN07_BLECH* b, int)
{
    if (!s || !b)
        return;
    const bool alt = blockSignals(true);
    blech = b;
    vm = &s->vm;
    stab = s;
    vm_logik::data2maske_vm(*this, *s, max_durchmesser());
    ui.sb_n_vm->blockSignals(true);
    ui.sb_n_vm->setValue(double(s->anzahl_vm));
    ui.sb_n_vm->blockSignals(false);
    // The filled holes from the stored list; numbers that no longer exist
    // fill nothing.
    if (!s->loch_auswahl.empty() && !s->loecher.empty())
        for (LOCHBLECH_LOCH& l : s->loecher)
            if (std::find(s->loch_auswahl.begin(), s->loch_auswahl.end(), l.nummer)
                != s->loch_auswahl.end())
                l.flag = 1;
    blockSignals(alt);
}

void Lochblech_vm_Dialog::show_vm_typ(int vm_typ, int d_pos, int l_pos)
{
    if (!blech || !vm)
        return;
    angezeigter_typ = vm_typ;
    vm_logik::show_vm_typ(*this, vm_typ, d_pos, l_pos, max_durchmesser());
}

void Lochblech_vm_Dialog::switch_method()
{
    bool ok = false;
    int typ = ui.cob_vm_method->currentData().toInt(&ok);
    if (!ok)
        typ = 0;
    if (typ < 0)
        return;
    show_vm_typ(typ, ui.cob_vm_d->currentIndex(), ui.cob_vm_l->currentIndex());
}

// ---------------------------------------------------------------------------
// Input, rules and the check.

int Lochblech_vm_Dialog::maske2stab(KARN07_STAB* s, KARN07_BLECH* b)
{
    return vm_logik::maske2stab(*this, s, b);
}

void Lochblech_vm_Dialog::maske2data()
{
    if (!maske2stab(stab, blech))
        return;
    // On a perforated plate every position carries its fastener.
    stab->nicht_wechselseitig = 1;
    update_selection_buttons(stab);
}

void Lochblech_vm_Dialog::display_nachweise()
{
    if (!isVisible() || !stab || !blech)
        return;
    vm_erg_fehler->hide();
    vm_erg_widerstand->hide();
    maske2data();
    VM_ERGEBNIS erg;
    const int code = cal_vm_ergebnisse(stab->vm, &erg);
    vm_logik::zeige_widerstand(*this, code, erg, aktueller_typ());
    // The results stand below the options.
    vm_logik::optionen_breite(*this);
    emit valueChanged();
}

void Lochblech_vm_Dialog::fill_cb_vm_l(int index)
{
    vm_logik::fill_cb_vm_l(*this, index);
}

void Lochblech_vm_Dialog::set_frei_l()
{
    vm_logik::set_frei_l(*this);
}

void Lochblech_vm_Dialog::check_benutzerdefiniert()
{
    vm_logik::check_benutzerdefiniert(*this);
}

void Lochblech_vm_Dialog::set_fuk_guete()
{
    vm_logik::set_fuk_guete(*this);
}

void Lochblech_vm_Dialog::set_auto_unterleg()
{
    vm_logik::set_auto_unterleg(*this);
}

void Lochblech_vm_Dialog::set_spax_benutzer()
{
    vm_logik::kopf_gewinde(vm_ben_spax->ui);
}

void Lochblech_vm_Dialog::set_assy_benutzer()
{
    vm_logik::kopf_gewinde(vm_ben_assy->ui);
}

void Lochblech_vm_Dialog::check_vorgebohrt()
{
    vm_logik::check_vorgebohrt(*this);
}

void Lochblech_vm_Dialog::uncheck_vorgebohrt()
{
    vm_logik::uncheck_vorgebohrt(*this, letzter_stand_vorgebohrt);
}

void Lochblech_vm_Dialog::uncheck_vorgebohrt_12_8_1_8()
{
    vm_logik::uncheck_vorgebohrt_dkern(*this, letzter_stand_vorgebohrt_dkern);
}

void Lochblech_vm_Dialog::check_fill_strategie() {}

double Lochblech_vm_Dialog::get_vm_d()
{
    const int typ = aktueller_typ();
    if (typ == 0)
        return vm_ben_nagel->ui.sb_frei_nagel_dk->value();
    if (vm_is_sondernagel(typ))
        return vm_ben_sondernagel->ui.sb_dk->value();
    if (vm_is_schraube(typ))
        return vm_ben_schraube->ui.sb_frei_schraube_dk->value();
    if (typ == 43)
        return vm_ben_assy->ui.sb_ben_dk->value();
    if (typ == 44)
        return vm_ben_spax->ui.sb_ben_dk->value();
    return vm_logik::daten(ui.cob_vm_d);
}

// ---------------------------------------------------------------------------
// Closing, help and the small slots.

void Lochblech_vm_Dialog::abbruch_hide()
{
    if (stab) {
        copy_vm_dialog_block(*stab, sicherung);
        stab->anzahl_vm = sicherung.anzahl_vm;
        stab->loecher = sicherung_loecher;
        stab->loch_auswahl = sicherung_auswahl;
    }
    hide();
    emit valueChanged();
    emit abbruch();
}

void Lochblech_vm_Dialog::closeEvent(QCloseEvent* event)
{
    abbruch_hide();
    event->accept();
}

void Lochblech_vm_Dialog::showEvent(QShowEvent*)
{
    Dialog_Einpassen(*this, {ui.sa_vm_links, ui.sa_vm_optionen});
    ui.gv_plot->fitInView(scene->itemsBoundingRect(), Qt::KeepAspectRatio);
}

void Lochblech_vm_Dialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A type that needs more room makes the dialog larger (its columns
    // scroll beyond the screen's room): it stays on the screen.
    if (isVisible())
        Auf_Den_Bildschirm(*this);
}

void Lochblech_vm_Dialog::show_helpview()
{
    Helpview("reg_verbindungsmittel_lochblech");
}

void Lochblech_vm_Dialog::shrink()
{
    vm_logik::shrink(*this);
}

void Lochblech_vm_Dialog::set_vm_enabled(bool an)
{
    vm_logik::set_vm_enabled(*this, an);
}

// ---------------------------------------------------------------------------
// The hole view and the selection.

void Lochblech_vm_Dialog::plot_lochblech()
{
    if (!scene || !ui.gv_plot)
        return;
    scene->clear();
    loch_items.clear();
    auto* bereich = scene->addPolygon(vm_bereich, QPen(Qt::red, 1), QBrush(QColor(96, 160, 192)));
    bereich->setFlags(QGraphicsItem::GraphicsItemFlags());
    if (stab) {
        const double kopf = get_vm_d();
        for (const LOCHBLECH_LOCH& l : stab->loecher) {
            const double dm = l.flag ? kopf : 2.0 * l.r;
            auto* e = scene->addEllipse(l.x - dm / 2, l.y - dm / 2, dm, dm, QPen(),
                                        l.flag ? QBrush(Qt::darkBlue)
                                               : QBrush(QColor(255, 255, 255)));
            e->setOpacity(1.0);
            e->setFlags(QGraphicsItem::ItemIsSelectable);
            loch_items.push_back(e);
        }
    }
    // The y axis of the node points up.
    ui.gv_plot->setTransform(QTransform::fromScale(1.0, -1.0));
    ui.gv_plot->fitInView(scene->itemsBoundingRect(), Qt::KeepAspectRatio);
}

void Lochblech_vm_Dialog::update_selection_buttons(KARN07_STAB* s)
{
    if (!s)
        return;
    // Without its type in the catalogue the plate shows no holes: the
    // stored filled holes stay as they are, for the catalogue that has it.
    if (blech && Lochblech_Katalog().find_typ(blech->lochblech_typ) >= 0) {
        s->loch_auswahl.clear();
        for (const LOCHBLECH_LOCH& l : s->loecher)
            if (l.flag)
                s->loch_auswahl.push_back(l.nummer);
    }
    if (KARN07_KNOTEN* k = knoten())
        if (ui.lbl_katalog->isHidden())
            vm_bereich = polygon_vm_stab(*k, *s);
    ui.pb_mouse_fill->setText(QStringLiteral("Ausnageln (%1)").arg(s->loecher.size()));
    ui.pb_mouse_delete->setText(QStringLiteral("Alle (%1) löschen").arg(s->loch_auswahl.size()));
    ui.sb_n_vm->blockSignals(true);
    ui.sb_n_vm->setMaximum(double(s->loecher.size()));
    ui.sb_n_vm->blockSignals(false);
}

template <typename F> void Lochblech_vm_Dialog::auswahl(F neu)
{
    if (!stab)
        return;
    for (int i = 0; i < int(stab->loecher.size()); ++i) {
        const bool gewaehlt = i < loch_items.size() && loch_items[i]->isSelected();
        int& flag = stab->loecher[size_t(i)].flag;
        flag = neu(gewaehlt, flag != 0) ? 1 : 0;
    }
    update_selection_buttons(stab);
    plot_lochblech();
    emit valueChanged();
}

void Lochblech_vm_Dialog::mouse_selection_fill()
{
    auswahl([](bool, bool) { return true; });
}

void Lochblech_vm_Dialog::mouse_selection_delete()
{
    auswahl([](bool, bool) { return false; });
}

void Lochblech_vm_Dialog::mouse_selection_substitute()
{
    auswahl([](bool gewaehlt, bool) { return gewaehlt; });
}

void Lochblech_vm_Dialog::mouse_selection_add()
{
    auswahl([](bool gewaehlt, bool belegt) { return gewaehlt || belegt; });
}

void Lochblech_vm_Dialog::mouse_selection_sub()
{
    auswahl([](bool gewaehlt, bool belegt) { return !gewaehlt && belegt; });
}

void Lochblech_vm_Dialog::mouse_selection_invert()
{
    auswahl([](bool gewaehlt, bool) { return !gewaehlt; });
}

void Lochblech_vm_Dialog::set_anzahl_vm()
{
    const int k = int(ui.sb_n_vm->value());
    if (k <= 0 || !stab)
        return;
    std::vector<LOCHBLECH_LOCH>& l = stab->loecher;
    const int n = int(l.size());
    if (n > 0) {
        for (LOCHBLECH_LOCH& h : l)
            h.flag = 0;
        // Every s-th hole from the first: s = n / k in whole holes.
        const int schritt = std::max(1, n / k);
        int gesetzt = 0;
        for (double p = 0.0; p < n; p += schritt) {
            l[size_t(p)].flag = 1;
            if (++gesetzt == k)
                break;
        }
    }
    update_selection_buttons(stab);
    plot_lochblech();
    emit valueChanged();
}
