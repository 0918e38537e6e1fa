#include "fastenerdialogs/verbindungsmitteldialog.h"
#include "fastenerdialogs/vmdialog_logik.h"
#include "fastenerdialogs/vmsicherung.h"

#include "annex/nad.h"
#include "connection/vmregeln.h"
#include "recordops/stabhelp.h"
#include "core/startup.h"
#include "core/widgets/fensterplatz.h"
#include "materials/matnamen.h"
#include "materials/stahlguete.h"
#include "materials/vmkatalog.h"
#include "materials/vmtypen.h"
#include "platform/dostext.h"
#include "platform/helpview.h"
#include "resources/resources.h"

#include <QApplication>
#include <QBitmap>
#include <QFile>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStandardItemModel>

#include <cmath>

bool VerbindungsmittelDialog::duebel_guete_gesetzt = false;
bool VerbindungsmittelDialog::bolzen_guete_gesetzt = false;
bool VerbindungsmittelDialog::letzter_stand_vorgebohrt = false;
bool VerbindungsmittelDialog::letzter_stand_vorgebohrt_dkern = false;

namespace {

// The entries of the type combo box: type codes in the order shown.
const int METHODEN[] = {0, 16, 45, 46, 1, 2, 11, 12, 13, 44, 14, 15, 43, 29, 30, 31, 32, 33};

// The bolt grades of screws, bolts and connector bolts.
struct GUETE_EINTRAG {
    const char* text;
    int code;
};
const GUETE_EINTRAG FK_GUETEN[] = {{"FK 3.6", 22}, {"FK 4.6", 23}, {"FK 4.8", 24},
                                   {"FK 5.6", 25}, {"FK 5.8", 26}, {"FK 8.8", 27}};

// The connector pictures in the data folder.
const char* connector_bild(int typ)
{
    switch (typ) {
    case 25: return "/Ringduebel_A1.bmp";
    case 26: return "/Scheibenduebel_C1.bmp";
    case 27: return "/Scheibenduebel_C5.bmp";
    case 28: return "/Scheibenduebel_C10.bmp";
    case 31: return "/Scheibenduebel_B1.bmp";
    case 32: return "/Scheibenduebel_C2.bmp";
    case 33: return "/Scheibenduebel_C11.bmp";
    default: return nullptr;
    }
}

QString lese_datei(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QByteArray b = f.readAll();
    int nul = b.indexOf('\0');
    if (nul >= 0)
        b.truncate(nul);
    return QString::fromUtf8(b);
}

} // namespace

VerbindungsmittelDialog::VerbindungsmittelDialog() : QDialog(nullptr)
{
    karn07_init_resources();
    ui.setupUi(this);
    apply_css(QString());

    // Fastener types.
    for (int typ : METHODEN) {
        QString text;
        if (typ == 15)
            text = QStringLiteral("ASSY-plus VG Senkfräst.kopf");
        else if (typ >= 31 && typ <= 33)
            text = dos_to_qstring(VM_Typ_Name(typ, 0));
        else
            text = dos_to_qstring(VM_Typ_Name(typ, 1));
        ui.cob_vm_method->addItem(text, typ);
    }
    ui.cob_vm_method->setFont(font());

    vm_ben_nagel = new VM_BEN_NAGEL(this);
    vm_ben_sondernagel = new VM_BEN_SONDERNAGEL(this);
    vm_ben_assy = new VM_BEN_ASSY(this);
    vm_ben_spax = new VM_BEN_SPAX(this);
    vm_ben_klammer = new VM_BEN_KLAMMER(this);
    vm_ben_schraube = new VM_BEN_SCHRAUBE(this);
    vm_spax_assy = new VM_SPAX_ASSY(this);
    vm_unterleg = new VM_UNTERLEG(this);
    vm_duebel = new VM_DUEBEL(this);
    vm_erg_widerstand = new VM_ERG_WIDERSTAND(this);
    vm_erg_abstand = new VM_ERG_ABSTAND(this);
    vm_erg_fehler = new VM_ERG_FEHLER(this);
    vm_erg_duebel = new VM_ERG_DUEBEL(this);

    // This dialog chooses the class of a special nail by radio buttons.
    vm_ben_sondernagel->ui.lbl_TFKL->hide();
    vm_ben_sondernagel->ui.cob_TFKL_1->hide();
    vm_ben_sondernagel->ui.cob_TFKL_A->hide();
    vm_erg_widerstand->hide();
    vm_erg_abstand->hide();
    vm_erg_duebel->hide();
    vm_erg_fehler->hide();

    ui.vl_rechts->addWidget(vm_erg_widerstand);
    ui.vl_rechts->addWidget(vm_erg_abstand);
    ui.vl_rechts->addWidget(vm_erg_duebel);
    ui.vl_rechts->addWidget(vm_erg_fehler);
    for (QWidget* p : std::initializer_list<QWidget*>{vm_ben_nagel, vm_ben_sondernagel, vm_ben_assy,
                                                      vm_ben_spax, vm_ben_klammer, vm_ben_schraube,
                                                      vm_spax_assy, vm_unterleg, vm_duebel})
        ui.vl_vm_sp1->addWidget(p);
    ui.vl_vm_sp1->addStretch(1);

    for (VARNSpinBox* sb : {vm_unterleg->ui.sb_du, vm_duebel->ui.sb_du})
        sb->setSpecialValueText(QStringLiteral("nicht definiert"));

    // Connector bolts and their grades.
    if (const VM_DURCHMESSER_LISTE* b = VM_Durchmesser_Katalog(30))
        for (int i = 0; i < b->anzahl; ++i)
            vm_duebel->ui.cob_bolzen->addItem(append_mm(QString::number(b->d[i], 'f', 2), " mm"),
                                              b->d[i]);
    for (const GUETE_EINTRAG& g : FK_GUETEN)
        vm_duebel->ui.cob_guete_bolzen->addItem(QString::fromLatin1(g.text), g.code);

    vm_logik::einrichten(*this);

    verbinde_alle_eingaben(this, "display_nachweise()");
}

VerbindungsmittelDialog::~VerbindungsmittelDialog() = default;

QString VerbindungsmittelDialog::read_css_files()
{
    return lese_datei(program_dir + QStringLiteral("/varn.css"))
        + lese_datei(program_dir + QStringLiteral("/karn07.css"));
}

void VerbindungsmittelDialog::apply_css(const QString& text)
{
    style_text = text + read_css_files();
    setStyleSheet(style_text);
}

QString VerbindungsmittelDialog::get_hinweistext(int code, int breite)
{
    return vm_logik::hinweis_einfach(code, breite);
}

QString VerbindungsmittelDialog::append_mm(const QString& text, const char* mm)
{
    return text + dos_to_qstring(mm);
}

int VerbindungsmittelDialog::aktueller_typ() const
{
    return vm_logik::aktueller_typ(*this, angezeigter_typ);
}

// ---------------------------------------------------------------------------
// Type display.

void VerbindungsmittelDialog::switch_method()
{
    QVariant v = ui.cob_vm_method->currentData();
    bool ok = false;
    int typ = v.toInt(&ok);
    if (!ok)
        typ = 0;
    if (typ < 0)
        return;
    int d_pos = ui.cob_vm_d->currentIndex();
    int l_pos = ui.cob_vm_l->currentIndex();
    show_vm_typ(typ, d_pos, l_pos);
}

void VerbindungsmittelDialog::show_vm_typ(int vm_typ, int d_pos, int l_pos)
{
    if (!blech || !vm)
        return;
    angezeigter_typ = vm_typ;
    vm_logik::show_vm_typ(*this, vm_typ, d_pos, l_pos, -1.0);
}

void VerbindungsmittelDialog::zeige_connector_bild(int typ)
{
    QPixmap bild(data_dir + QString::fromLatin1(connector_bild(typ)));
    ui.lbl_vm_pic->setPixmap(bild);
    if (!bild.isNull() && bild.hasAlpha())
        ui.lbl_vm_pic->setMask(bild.mask());
    else
        ui.lbl_vm_pic->clearMask();
    ui.lbl_vm_pic->show();
}

// ---------------------------------------------------------------------------
// Showing a member.

void VerbindungsmittelDialog::show_stab(KARN07_STAB* s, KARN07_BLECH* b, int nur_laden)
{
    if (!s || !b)
        return;
    const bool alt = blockSignals(true);
    copy_vm_dialog_block(stab_sicherung, *s);
    data2maske(s, b);
    if (nur_laden == 0) {
        set_min_a1();
        set_min_a2();
        set_min_a3();
    }
    set_auto_unterleg();
    set_cob_blech_duebel();
    check_benutzerdefiniert();
    check_vorgebohrt();
    set_spax_benutzer();
    set_assy_benutzer();
    ui.rb_orthogonal->setEnabled(stab->zweiteilig != 0);
    ui.rb_versetzt->setEnabled(stab->zweiteilig != 0);
    blockSignals(alt);
    if (nur_laden)
        return;
    show();
    display_nachweise();
}

void VerbindungsmittelDialog::data2maske(KARN07_STAB* s, KARN07_BLECH* b)
{
    if (!s || !b)
        return;
    const bool alt = blockSignals(true);
    blech = b;
    vm = &s->vm;
    stab = s;

    ui.sb_zeilen->setValue(s->zeilen);
    ui.sb_spalten->setValue(s->spalten);
    ui.sb_a1->setValue(s->a1);
    ui.sb_a2->setValue(s->a2);
    ui.sb_a3->setValue(s->a3);
    ui.cb_a1min->setChecked(s->a1_min != 0);
    ui.cb_a2min->setChecked(s->a2_min != 0);
    ui.cb_a3min->setChecked(s->a3_min != 0);
    ui.sb_a1_gruppe->setValue(s->a1_gruppe);
    ui.cb_gruppieren->setChecked(s->gruppieren != 0);
    setze_gleich(ui.rb_wechselseitig, s->nicht_wechselseitig, 0);
    setze_gleich(ui.rb_2seitiig, s->nicht_wechselseitig, 1);
    // Only a chord in two parts may stagger its rows.
    if (s->position != GURT_LINKS && s->position != GURT_RECHTS) {
        s->nicht_orthogonal = 0;
        ui.rb_orthogonal->setChecked(true);
    } else {
        setze_gleich(ui.rb_orthogonal, s->nicht_orthogonal, 0);
    }
    setze_gleich(ui.rb_versetzt, s->nicht_orthogonal, 1);

    vm_logik::data2maske_vm(*this, *s, -1.0);
    ui.sb_a1_gruppe->setEnabled(ui.cb_gruppieren->isChecked());
    ui.lb_a1_gruppe->setEnabled(ui.cb_gruppieren->isChecked());
    blockSignals(alt);
}

// ---------------------------------------------------------------------------
// Closing, help and the small slots.

void VerbindungsmittelDialog::abbruch_hide()
{
    if (stab)
        copy_vm_dialog_block(*stab, stab_sicherung);
    hide();
    emit abbruch();
}

void VerbindungsmittelDialog::accepted_hide()
{
    hide();
    emit valueChanged();
}

void VerbindungsmittelDialog::show_helpview()
{
    Helpview("reg_verbindungsmittel");
}

void VerbindungsmittelDialog::shrink()
{
    vm_logik::shrink(*this);
}

void VerbindungsmittelDialog::showEvent(QShowEvent* event)
{
    // Sized first, so that the dialog is placed with the size it opens at.
    Dialog_Einpassen(*this, {ui.sa_vm});
    QDialog::showEvent(event);
    Auf_Den_Bildschirm(*this);
}

void VerbindungsmittelDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isVisible())
        Auf_Den_Bildschirm(*this);
}

void VerbindungsmittelDialog::set_vm_enabled(bool an)
{
    vm_logik::set_vm_enabled(*this, an);
}

void VerbindungsmittelDialog::set_a3_enabled(bool an)
{
    ui.lb_a3->setEnabled(an);
    ui.sb_a3->setEnabled(an);
    ui.cb_a3min->setEnabled(an);
    if (!an)
        ui.sb_a3->setValue(0.0);
}
