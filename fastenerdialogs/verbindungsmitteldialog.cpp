#include "fastenerdialogs/verbindungsmitteldialog.h"
#include "fastenerdialogs/vmsicherung.h"

#include "annex/nad.h"
#include "connection/vmregeln.h"
#include "core/dostext.h"
#include "core/startup.h"
#include "core/stabhelp.h"
#include "materials/matnamen.h"
#include "materials/stahlguete.h"
#include "materials/vmkatalog.h"
#include "materials/vmtypen.h"
#include "platform/helpview.h"
#include "resources/resources.h"

#include <QApplication>
#include <QBitmap>
#include <QFile>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPixmap>
#include <QPushButton>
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
const int STAHL_GUETEN[] = {29, 30, 31};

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

    // A washer size that the table does not define stands at the field's
    // minimum and is stored as no washer.
    for (VARNSpinBox* sb : {vm_ben_schraube->ui.sb_frei_schraube_du, vm_spax_assy->ui.sb_frei_du,
                            vm_unterleg->ui.sb_du, vm_duebel->ui.sb_du, vm_ben_assy->ui.sb_ben_du,
                            vm_ben_spax->ui.sb_ben_du})
        sb->setSpecialValueText(QStringLiteral("nicht definiert"));

    // Connector bolts and their grades.
    if (const VM_DURCHMESSER_LISTE* b = VM_Durchmesser_Katalog(30))
        for (int i = 0; i < b->anzahl; ++i)
            vm_duebel->ui.cob_bolzen->addItem(append_mm(QString::number(b->d[i], 'f', 2), " mm"),
                                              b->d[i]);
    for (const GUETE_EINTRAG& g : FK_GUETEN)
        vm_duebel->ui.cob_guete_bolzen->addItem(QString::fromLatin1(g.text), g.code);

    // Head, thread and tip of the user-defined screws; the position is the
    // stored index.
    fill_schrauben_namen(vm_ben_assy->ui, vm_ben_spax->ui, font());

    ec5_params = Get_EC5_Parameters();
    ui.cb_vorgebohrt_12_8_1_8->setText(QStringLiteral("vorgebohrt mit d ≤ dKern\n")
                                       + get_hinweistext(1012, 50));
    ui.cb_fasersaettigung->setText(QStringLiteral("Bauholz mit Fasersättigung (8.3.2(8))"));
    ui.cb_mindestdicke_t->setText(QStringLiteral("Mindestdicke t nach Gleichung (8.18)\n")
                                  + get_hinweistext(1018, 50));
    ui.cb_rax_erhoehung822->setText(QStringLiteral("Fv,Rk gemäß 8.2.2(2) erhöhen\n")
                                    + get_hinweistext(1001, 50));
    ui.cb_rax_erhoehung823->setText(QStringLiteral("Fv,Rk gemäß 8.2.3 erhöhen\n")
                                    + get_hinweistext(1002, 50));
    ui.cb_fichte_tanne_kiefer->setText(QStringLiteral("Fichte, Tanne, Kiefer\n")
                                       + get_hinweistext(1006, 50));
    ui.cb_douglasie->setText(QStringLiteral("Douglasie\n") + get_hinweistext(1005, 50));
    ui.cb_Verfahren_10_6_4->setText(QStringLiteral("Fv,Rk gemäß 9.2.4.2 (5) erhöhen\n"
                                                   "Bei Tafeln mit allseitig schubsteif\n"
                                                   "verbundenen Plattenrändern"));

    for (const GUETE_EINTRAG& g : FK_GUETEN)
        ui.cob_vm_guete->addItem(QString::fromLatin1(g.text), g.code);
    for (int code : STAHL_GUETEN)
        ui.cob_vm_guete->addItem(dos_to_qstring(Steel_Grade_Name(code)), code);
    ui.cob_vm_guete->addItem(QStringLiteral("fuk frei"), -99);
    ui.cob_vm_guete->setFont(font());
    for (int code : STAHL_GUETEN)
        ui.cob_sd_guete->addItem(dos_to_qstring(Steel_Grade_Name(code)), code);

    connect(vm_ben_nagel->ui.gb_frei, &QGroupBox::toggled, this,
            &VerbindungsmittelDialog::check_benutzerdefiniert);
    connect(vm_ben_schraube->ui.gb_frei, &QGroupBox::toggled, this,
            &VerbindungsmittelDialog::check_benutzerdefiniert);
    connect(vm_ben_klammer->ui.gb_frei, &QGroupBox::toggled, this,
            &VerbindungsmittelDialog::check_benutzerdefiniert);
    connect(vm_ben_sondernagel->ui.gb_frei, &QGroupBox::toggled, this,
            &VerbindungsmittelDialog::check_benutzerdefiniert);
    connect(ui.cob_vm_method, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VerbindungsmittelDialog::switch_method);
    connect(ui.cob_vm_d, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VerbindungsmittelDialog::fill_cb_vm_l);
    connect(ui.cob_vm_l, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VerbindungsmittelDialog::set_frei_l);
    connect(ui.cob_vm_guete, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VerbindungsmittelDialog::set_fuk_guete);
    connect(vm_ben_schraube->ui.cb_frei_schraube_du_auto, &QCheckBox::toggled, this,
            &VerbindungsmittelDialog::set_auto_unterleg);
    connect(vm_ben_schraube->ui.sb_frei_schraube_d, qOverload<double>(&QDoubleSpinBox::valueChanged),
            this, &VerbindungsmittelDialog::set_auto_unterleg);
    connect(vm_duebel->ui.cb_du_auto, &QCheckBox::toggled, this,
            &VerbindungsmittelDialog::set_auto_unterleg);
    connect(vm_unterleg->ui.cb_du_auto, &QCheckBox::toggled, this,
            &VerbindungsmittelDialog::set_auto_unterleg);
    connect(vm_spax_assy->ui.cb_frei_du_auto, &QCheckBox::toggled, this,
            &VerbindungsmittelDialog::set_auto_unterleg);
    connect(vm_ben_assy->ui.cb_ben_du_auto, &QCheckBox::toggled, this,
            &VerbindungsmittelDialog::set_auto_unterleg);
    connect(vm_ben_assy->ui.rb_u_gedreht, &QRadioButton::toggled, this,
            &VerbindungsmittelDialog::set_auto_unterleg);
    connect(vm_ben_assy->ui.sb_ben_d, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &VerbindungsmittelDialog::set_auto_unterleg);
    connect(vm_ben_assy->ui.cob_ben_kopf, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VerbindungsmittelDialog::set_auto_unterleg);
    connect(ui.cob_vm_d, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VerbindungsmittelDialog::set_auto_unterleg);
    connect(vm_ben_spax->ui.cob_ben_gewinde, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VerbindungsmittelDialog::set_spax_benutzer);
    connect(vm_ben_assy->ui.cob_ben_gewinde, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VerbindungsmittelDialog::set_assy_benutzer);
    connect(ui.cb_vorgebohrt, &QCheckBox::toggled, this, &VerbindungsmittelDialog::check_vorgebohrt);
    connect(ui.cob_vm_d, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VerbindungsmittelDialog::check_vorgebohrt);
    connect(ui.cb_vorgebohrt, &QCheckBox::clicked, this, &VerbindungsmittelDialog::uncheck_vorgebohrt);
    connect(ui.cb_vorgebohrt_12_8_1_8, &QCheckBox::clicked, this,
            &VerbindungsmittelDialog::uncheck_vorgebohrt_12_8_1_8);
    connect(ui.cb_geharzt, &QCheckBox::toggled, this, &VerbindungsmittelDialog::set_geharzt);
    connect(ui.cb_gruppieren, &QCheckBox::clicked, this, &VerbindungsmittelDialog::set_min_a1_gruppe);

    // The button box: icons without texts.
    ui.buttonBox->setMinimumHeight(28);
    QPushButton* ok = ui.buttonBox->button(QDialogButtonBox::Ok);
    QPushButton* abbr = ui.buttonBox->button(QDialogButtonBox::Cancel);
    QPushButton* hilfe = ui.buttonBox->button(QDialogButtonBox::Help);
    for (QPushButton* b : {ok, abbr, hilfe}) {
        b->setText(QString());
        b->setFlat(true);
        b->setIconSize(QSize(30, 28));
    }
    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &VerbindungsmittelDialog::maske2data);
    connect(ui.buttonBox, &QDialogButtonBox::helpRequested, this,
            &VerbindungsmittelDialog::show_helpview);
    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &VerbindungsmittelDialog::accepted_hide);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &VerbindungsmittelDialog::abbruch_hide);
    connect(this, &QDialog::rejected, this, &VerbindungsmittelDialog::abbruch_hide);
    ok->setIcon(QIcon(QStringLiteral(":/buttonbox/images/varn_ok.ico")));
    abbr->setIcon(QIcon(QStringLiteral(":/buttonbox/images/varn_abbruch.ico")));
    hilfe->setIcon(QIcon(QStringLiteral(":/buttonbox/images/varn_hilfe.ico")));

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
    return umbrechen(QString::fromLatin1(vm_hinweistext_einfach(code)), breite);
}

QString VerbindungsmittelDialog::append_mm(const QString& text, const char* mm)
{
    return text + dos_to_qstring(mm);
}

int VerbindungsmittelDialog::aktueller_typ() const
{
    // A stored code that the combo box does not offer keeps the type shown
    // for it: the form stays that of the member's own fastener.
    if (ui.cob_vm_method->currentIndex() < 0)
        return angezeigter_typ;
    bool ok = false;
    int typ = ui.cob_vm_method->currentData().toInt(&ok);
    return ok ? typ : 0;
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
    ui.cob_vm_method->blockSignals(true);
    ui.cob_vm_d->blockSignals(true);
    ui.cob_vm_l->blockSignals(true);

    const bool beidseitig = vm_is_nagel_klammer_schraube_3(vm_typ)
        && (blech->anschlusstyp == 1 || blech->anschlusstyp == 2);
    ui.rb_2seitiig->setVisible(beidseitig);
    ui.rb_wechselseitig->setVisible(beidseitig);

    ui.lbl_vm_pic->hide();
    for (QWidget* p : std::initializer_list<QWidget*>{vm_ben_nagel, vm_ben_sondernagel, vm_ben_assy,
                                                      vm_ben_spax, vm_ben_klammer, vm_ben_schraube,
                                                      vm_spax_assy, vm_unterleg, vm_duebel})
        p->hide();
    vm_spax_assy->ui.rb_u_gedreht->hide();
    vm_spax_assy->ui.rb_u_gepresst->hide();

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
        vm_kombination_zulaessig(vm_typ, ui.cb_geharzt->isChecked() ? 1 : 0,
                                 ui.cb_vorgebohrt->isChecked() ? 1 : 0, vm->passbolzen, vm->art_a,
                                 vm->art_b)
            .zulaessig
        != 0);
    ui.cb_fichte_tanne_kiefer->hide();
    ui.cb_douglasie->hide();
    ui.cb_fichte_tanne_kiefer->setEnabled(true);
    ui.cb_douglasie->setEnabled(true);
    ui.cb_passbolzen->hide();
    ui.cb_gewindestange->hide();
    ui.cb_versetzt_1d->hide();

    auto enable_dl = [this] {
        ui.cob_vm_d->setEnabled(true);
        ui.cob_vm_l->setEnabled(true);
    };
    auto show_fuk = [this] {
        ui.lbl_fuk->show();
        ui.sb_frei_fuk->show();
        ui.sb_frei_fuk->setValue(vm->frei_fuk);
    };
    auto fill = [this](int tabelle) {
        int n = VM_Produkt_Anzahl(tabelle);
        for (int i = 0; i < n; ++i) {
            double d = VM_Produkt_Durchmesser(tabelle, i);
            ui.cob_vm_d->addItem(append_mm(QString::number(d, 'f', 2), " mm"), d);
        }
    };
    auto d_restore = [this, d_pos] {
        if (d_pos >= 0 && d_pos < ui.cob_vm_d->count())
            ui.cob_vm_d->setCurrentIndex(d_pos);
    };
    auto l_restore = [this, l_pos] {
        fill_cb_vm_l(ui.cob_vm_d->currentIndex());
        // The stored length row, where the list of the diameter holds it.
        if (l_pos >= 0 && l_pos < ui.cob_vm_l->count() && vm->vm_l >= 0
            && vm->vm_l < ui.cob_vm_l->count())
            ui.cob_vm_l->setCurrentIndex(vm->vm_l);
    };
    auto zeige = [](std::initializer_list<QWidget*> w) {
        for (QWidget* x : w)
            x->show();
    };

    if (vm_typ == 0) {
        enable_dl();
        vm_ben_nagel->show();
        fill(0);
        zeige({ui.cb_vorgebohrt, ui.cb_fasersaettigung, ui.cb_mindestdicke_t, ui.cb_rax_erhoehung822,
               ui.cb_versetzt_1d});
        ui.cb_vorgebohrt->setEnabled(true);
        d_restore();
        l_restore();
    } else if (vm_is_sondernagel(vm_typ)) {
        enable_dl();
        show_fuk();
        ui.sb_frei_fuk->setEnabled(true);
        vm_ben_sondernagel->show();
        fill(vm_typ);
        zeige({ui.cb_versetzt_1d, ui.cb_vorgebohrt, ui.cb_vorgebohrt_12_8_1_8,
               ui.cb_rax_erhoehung822, ui.cb_mindestdicke_t});
        ui.cb_vorgebohrt->setEnabled(true);
        d_restore();
        l_restore();
    } else if (vm_typ == 1) {
        enable_dl();
        show_fuk();
        ui.sb_frei_fuk->setEnabled(true);
        vm_ben_klammer->show();
        vm_ben_klammer->ui.sb_lef->setEnabled(true);
        fill(1);
        zeige({ui.cb_fasersaettigung, ui.cb_geharzt, ui.cb_rax_erhoehung822});
        d_restore();
        l_restore();
        ui.cb_rax_erhoehung822->setEnabled(ui.cb_geharzt->isChecked());
        if (!ui.cb_geharzt->isChecked())
            ui.cb_rax_erhoehung822->setChecked(false);
    } else if (vm_is_schraube(vm_typ)) {
        enable_dl();
        ui.lbl_vm_guete->show();
        ui.cob_vm_guete->show();
        show_fuk();
        vm_ben_schraube->show();
        set_fuk_guete();
        fill(vm_typ);
        zeige({ui.cb_vorgebohrt, ui.cb_rax_erhoehung823, ui.cb_mindestdicke_t, ui.cb_versetzt_1d});
        ui.cb_vorgebohrt->setEnabled(true);
        d_restore();
        l_restore();
    } else if (vm_typ >= 11 && vm_typ <= 15) {
        enable_dl();
        vm_spax_assy->show();
        vm_spax_assy->ui.gb_unterlegscheibe->setVisible(vm_typ != 12);
        if (vm_typ == 15) {
            vm_spax_assy->ui.rb_u_gedreht->show();
            vm_spax_assy->ui.rb_u_gepresst->show();
            // The washer kind of the catalogue line is the member's own
            // field, the one the input writes and the report prints.
            const int art = stab ? stab->unterleg_art : 0;
            if (art == 2)
                vm_spax_assy->ui.rb_u_gedreht->setChecked(true);
            else if (art == 1)
                vm_spax_assy->ui.rb_u_gepresst->setChecked(true);
        }
        fill(vm_typ);
        zeige({ui.cb_vorgebohrt, ui.cb_rax_erhoehung823, ui.cb_mindestdicke_t,
               ui.cb_fichte_tanne_kiefer, ui.cb_douglasie, ui.cb_versetzt_1d});
        ui.cb_vorgebohrt->setEnabled(true);
        check_vorgebohrt();
        d_restore();
        l_restore();
    } else if (vm_typ == 43 || vm_typ == 44) {
        for (QWidget* w : {static_cast<QWidget*>(ui.cob_vm_d), static_cast<QWidget*>(ui.cob_vm_l),
                           static_cast<QWidget*>(ui.lbl_vm_d), static_cast<QWidget*>(ui.lbl_vm_l),
                           ui.wd_l_d_box})
            w->hide();
        if (vm_typ == 43)
            vm_ben_assy->show();
        else
            vm_ben_spax->show();
        zeige({ui.cb_vorgebohrt, ui.cb_rax_erhoehung823, ui.cb_mindestdicke_t,
               ui.cb_fichte_tanne_kiefer, ui.cb_douglasie, ui.cb_versetzt_1d});
        ui.cb_vorgebohrt->setEnabled(true);
        check_vorgebohrt();
    } else if (vm_typ == 29) {
        ui.cob_vm_l->hide();
        ui.lbl_vm_l->hide();
        ui.cob_vm_d->setEnabled(true);
        ui.lbl_sd_guete->show();
        ui.cob_sd_guete->show();
        fill(29);
        d_restore();
        if (!duebel_guete_gesetzt) {
            duebel_guete_gesetzt = true;
            waehle_daten(ui.cob_sd_guete, vm->vm_guete, 0);
        }
    } else if (vm_typ == 30) {
        ui.cob_vm_l->hide();
        ui.lbl_vm_l->hide();
        ui.cob_vm_d->setEnabled(true);
        ui.lbl_vm_guete->show();
        ui.cob_vm_guete->show();
        show_fuk();
        vm_unterleg->show();
        fill(30);
        zeige({ui.cb_gewindestange, ui.cb_passbolzen, ui.cb_rax_erhoehung822});
        d_restore();
        if (!bolzen_guete_gesetzt) {
            bolzen_guete_gesetzt = true;
            waehle_daten(ui.cob_vm_guete, vm->vm_guete, 0);
        }
    } else if (vm_is_duebel_bb(vm_typ)) {
        set_cob_blech_duebel();
        QPixmap bild(data_dir + QString::fromLatin1(connector_bild(vm_typ)));
        ui.lbl_vm_pic->setPixmap(bild);
        if (!bild.isNull() && bild.hasAlpha())
            ui.lbl_vm_pic->setMask(bild.mask());
        else
            ui.lbl_vm_pic->clearMask();
        ui.lbl_vm_pic->show();
        ui.cob_vm_d->setEnabled(true);
        ui.cob_vm_l->hide();
        ui.lbl_vm_l->hide();
        vm_duebel->show();
        int n = VM_Produkt_Anzahl(vm_typ);
        for (int i = 0; i < n; ++i) {
            double dc = VM_Duebel_Kennwert(vm_typ, i, "dc");
            ui.cob_vm_d->addItem(append_mm(QString::number(dc, 'f', 2), " mm"), dc);
        }
        ui.cb_gewindestange->show();
        if (vm_typ != 25) {
            ui.cb_passbolzen->show();
            ui.cb_rax_erhoehung822->show();
        }
        d_restore();
        waehle_daten(vm_duebel->ui.cob_guete_bolzen, vm->vm_guete, 1);
        enable_duebel_bolzen();
    }

    ui.cob_vm_d->blockSignals(false);
    ui.cob_vm_l->blockSignals(false);
    ui.cob_vm_method->blockSignals(false);
    display_nachweise();
    shrink();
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

    const VERBINDUNGSMITTEL& v = s->vm;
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
    ui.cb_versetzt_1d->setChecked(s->versetzt_1d != 0);
    waehle_daten(ui.cob_vm_guete, v.vm_guete, 1);
    waehle_daten(ui.cob_sd_guete, v.vm_guete, 1);
    waehle_daten(vm_duebel->ui.cob_guete_bolzen, v.vm_guete, 1);
    ui.sb_frei_fuk->setValue(v.frei_fuk);
    ui.sb_frei_fuk->setEnabled(ui.cob_vm_guete->currentData().toInt() == -99);
    vm_duebel->ui.cob_bolzen->setCurrentIndex(
        v.bolzen_index >= 0 && v.bolzen_index < vm_duebel->ui.cob_bolzen->count() ? v.bolzen_index
                                                                                   : -1);

    produkt_in_panel(vm_ben_assy->ui, v.schraube_assy, true);
    produkt_in_panel(vm_ben_spax->ui, v.schraube_spax, false);
    stab_in_panels(*s, panels(), true);

    ui.cob_vm_method->blockSignals(true);
    ui.cob_vm_method->setCurrentIndex(ui.cob_vm_method->findData(v.typ));
    ui.cob_vm_method->blockSignals(false);

    show_vm_typ(v.typ, v.vm_d, v.vm_l);
    if (v.vm_d >= 0 && v.vm_d < ui.cob_vm_d->count())
        ui.cob_vm_d->setCurrentIndex(v.vm_d);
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
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    resize(0, 0);
}

void VerbindungsmittelDialog::set_vm_enabled(bool an)
{
    ui.gb_vm->setEnabled(an);
    ui.gb_vm_options->setEnabled(an);
}

void VerbindungsmittelDialog::set_a3_enabled(bool an)
{
    ui.lb_a3->setEnabled(an);
    ui.sb_a3->setEnabled(an);
    ui.cb_a3min->setEnabled(an);
    if (!an)
        ui.sb_a3->setValue(0.0);
}
