#include "fastenerdialogs/vmgemeinsam.h"

#include "materials/stahlguete.h"
#include "materials/vmtypen.h"
#include "platform/dostext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QStringList>

#include <cstdlib>
#include <cstring>

QString umbrechen(const QString& text, int breite)
{
    if (text.isEmpty())
        return QString();
    const QStringList woerter = text.split(QLatin1Char(' '));
    QString ergebnis;
    int i = 0;
    while (i < woerter.size()) {
        QString zeile = woerter[i++];
        while (i < woerter.size() && zeile.size() + woerter[i].size() < breite)
            zeile += QLatin1Char(' ') + woerter[i++];
        ergebnis += zeile + QLatin1Char('\n');
    }
    return ergebnis;
}

QString glyphen_text(const char* text)
{
    QString t = QString::fromLatin1(text ? text : "");
    const struct {
        ushort von, nach;
    } tafel[] = {{0x81, 0x00FC}, {0x94, 0x00F6}, {0x84, 0x00E4}, {0xE1, 0x00DF},
                 {0x8E, 0x00C4}, {0x99, 0x00D6}, {0x88, 0x003E}, {0x8C, 0x00D8},
                 {0xF2, 0x2265}, {0xF3, 0x2264}, {0xA3, 0x0394}, {0x87, 0x22A5},
                 {0x86, 0x2225}};
    for (QChar& c : t)
        for (const auto& g : tafel)
            if (c.unicode() == g.von) {
                c = QChar(g.nach);
                break;
            }
    return t;
}

void setze_gleich(QAbstractButton* b, int feld, int n)
{
    b->setChecked(feld == n);
}

void waehle_daten(QComboBox* c, int wert, int ersatz)
{
    int i = c->findData(wert);
    c->setCurrentIndex(i >= 0 ? i : ersatz);
}

void fill_schrauben_namen(Ui_vm_benutzer_schraube_produkt& assy,
                          Ui_vm_benutzer_schraube_produkt& spax, const QFont& font)
{
    struct LISTE {
        QComboBox* combo;
        const char* (*name)(int);
        int anzahl;
    };
    const LISTE listen[] = {
        {assy.cob_ben_kopf, ASSY_Kopf_Name, ASSY_KOPF_ANZAHL},
        {assy.cob_ben_gewinde, ASSY_Gewinde_Name, ASSY_GEWINDE_ANZAHL},
        {assy.cob_ben_spitze, ASSY_Spitze_Name, ASSY_SPITZE_ANZAHL},
        {spax.cob_ben_kopf, SPAX_Kopf_Name, SPAX_KOPF_ANZAHL},
        {spax.cob_ben_gewinde, SPAX_Gewinde_Name, SPAX_GEWINDE_ANZAHL},
        {spax.cob_ben_spitze, SPAX_Spitze_Name, SPAX_SPITZE_ANZAHL},
    };
    for (const LISTE& l : listen) {
        for (int i = 0; i < l.anzahl; ++i)
            l.combo->addItem(dos_to_qstring(l.name(i)));
        l.combo->setFont(font);
    }
}

void fill_guete_listen(QComboBox* schrauben, QComboBox* stabduebel)
{
    const struct {
        const char* text;
        int code;
    } fk[] = {{"FK 3.6", 22}, {"FK 4.6", 23}, {"FK 4.8", 24},
              {"FK 5.6", 25}, {"FK 5.8", 26}, {"FK 8.8", 27}};
    for (const auto& g : fk)
        schrauben->addItem(QString::fromLatin1(g.text), g.code);
    for (int code : {29, 30, 31})
        schrauben->addItem(dos_to_qstring(Steel_Grade_Name(code)), code);
    schrauben->addItem(QStringLiteral("fuk frei"), -99);
    for (int code : {29, 30, 31})
        stabduebel->addItem(dos_to_qstring(Steel_Grade_Name(code)), code);
}

void verbinde_alle_eingaben(QObject* dialog, const char* slot)
{
    const QMetaObject* mo = dialog->metaObject();
    int index = mo->indexOfSlot(QMetaObject::normalizedSignature(slot).constData());
    if (index < 0)
        return;
    QMetaMethod ziel = mo->method(index);
    for (QWidget* w : QApplication::allWidgets()) {
        QMetaProperty p = w->metaObject()->userProperty();
        if (!p.isValid() || !p.isReadable() || !p.hasNotifySignal())
            continue;
        if (w->objectName() == QLatin1String("buttonBox"))
            continue;
        QObject::connect(w, p.notifySignal(), dialog, ziel);
    }
}

void setze_produkt_name(SCHRAUBE_PRODUKT& p, const QString& name)
{
    char* dos = qstring_to_dos(name);
    std::memset(p.name, ' ', SCHRAUBE_NAME_LEN);
    p.name[SCHRAUBE_NAME_LEN] = '\0';
    if (dos) {
        size_t n = std::strlen(dos);
        std::memcpy(p.name, dos, n < size_t(SCHRAUBE_NAME_LEN) ? n : size_t(SCHRAUBE_NAME_LEN));
        std::free(dos);
    }
}

void produkt_in_panel(Ui_vm_benutzer_schraube_produkt& ui, const SCHRAUBE_PRODUKT& p, bool assy)
{
    ui.le_ben_name->setText(dos_to_qstring(p.name));
    ui.cob_ben_kopf->setCurrentIndex(p.kopf);
    ui.cob_ben_gewinde->setCurrentIndex(p.gewinde);
    ui.cob_ben_spitze->setCurrentIndex(p.spitze);
    ui.sb_ben_d->setValue(p.d);
    ui.sb_ben_dk->setValue(p.dk);
    ui.sb_ben_d1->setValue(p.d1);
    ui.sb_ben_l->setValue(p.l);
    ui.sb_ben_lef_k->setValue(p.lef_k);
    ui.sb_ben_lef_s->setValue(p.lef_s);
    ui.sb_ben_du->setValue(p.du);
    setze_gleich(ui.rb_mat_c_stahl, p.edelstahl, 0);
    setze_gleich(ui.rb_mat_e_stahl, p.edelstahl, 1);
    ui.gb_unterleg->setChecked(p.unterlegscheibe != 0);
    ui.cb_ben_du_auto->setChecked(p.du_auto != 0);
    if (assy) {
        setze_gleich(ui.rb_u_gedreht, p.unterlegscheibe_art, 2);
        setze_gleich(ui.rb_u_gepresst, p.unterlegscheibe_art, 1);
    }
}

void panel_in_produkt(const Ui_vm_benutzer_schraube_produkt& ui, SCHRAUBE_PRODUKT& p, bool assy)
{
    setze_produkt_name(p, ui.le_ben_name->text());
    // An index the list does not hold (no current item) keeps the stored one.
    if (ui.cob_ben_kopf->currentIndex() >= 0)
        p.kopf = ui.cob_ben_kopf->currentIndex();
    if (ui.cob_ben_gewinde->currentIndex() >= 0)
        p.gewinde = ui.cob_ben_gewinde->currentIndex();
    if (ui.cob_ben_spitze->currentIndex() >= 0)
        p.spitze = ui.cob_ben_spitze->currentIndex();
    p.d = ui.sb_ben_d->value();
    p.dk = ui.sb_ben_dk->value();
    p.d1 = ui.sb_ben_d1->value();
    p.l = ui.sb_ben_l->value();
    p.lef_k = ui.sb_ben_lef_k->value();
    p.lef_s = ui.sb_ben_lef_s->value();
    p.du = ui.sb_ben_du->value();
    if (ui.rb_mat_c_stahl->isChecked())
        p.edelstahl = 0;
    else if (ui.rb_mat_e_stahl->isChecked())
        p.edelstahl = 1;
    p.unterlegscheibe = ui.gb_unterleg->isChecked() ? 1 : 0;
    p.du_auto = ui.cb_ben_du_auto->isChecked() ? 1 : 0;
    if (assy) {
        if (ui.rb_u_gedreht->isChecked())
            p.unterlegscheibe_art = 2;
        else if (ui.rb_u_gepresst->isChecked())
            p.unterlegscheibe_art = 1;
    }
}

namespace {
template <size_t N> void knopf_wahl(QAbstractButton* const (&knoepfe)[N], int wert)
{
    for (size_t i = 0; i < N; ++i)
        setze_gleich(knoepfe[i], wert, int(i));
}
template <size_t N> void knopf_lesen(QAbstractButton* const (&knoepfe)[N], int& wert)
{
    for (size_t i = 0; i < N; ++i)
        if (knoepfe[i]->isChecked())
            wert = int(i);
}
}

void stab_in_panels(KARN07_STAB& s, const VM_PANELS& p, bool klassen_knoepfe)
{
    if (p.nagel) {
        auto& u = p.nagel->ui;
        u.gb_frei->setChecked(s.nagel_frei != 0);
        u.sb_frei_nagel_d->setValue(s.nagel_frei_d);
        u.sb_frei_nagel_l->setValue(s.nagel_frei_l);
        u.sb_frei_nagel_dk->setValue(s.nagel_frei_dk);
    }
    if (p.sondernagel) {
        auto& u = p.sondernagel->ui;
        u.gb_frei->setChecked(s.sondernagel_frei != 0);
        u.sb_d->setValue(s.sondernagel_frei_d);
        u.sb_l->setValue(s.sondernagel_frei_l);
        u.sb_lef->setValue(s.sondernagel_frei_lef);
        u.sb_dk->setValue(s.sondernagel_frei_dk);
    }
    if (p.klammer) {
        auto& u = p.klammer->ui;
        u.gb_frei->setChecked(s.klammer_frei != 0);
        u.sb_d->setValue(s.klammer_frei_d);
        u.sb_lef->setValue(s.klammer_frei_lef);
        u.sb_l->setValue(s.klammer_frei_l);
        u.sb_br->setValue(s.klammer_frei_br);
        u.sb_winkel_faser->setValue(s.vm.winkel_a);
    }
    if (p.schraube) {
        auto& u = p.schraube->ui;
        u.gb_frei->setChecked(s.schraube_frei != 0);
        u.sb_frei_schraube_d->setValue(s.schraube_frei_d);
        u.sb_frei_schraube_d1->setValue(s.schraube_frei_d1);
        u.sb_frei_schraube_l->setValue(s.schraube_frei_l);
        u.sb_frei_schraube_lef->setValue(s.schraube_frei_lef);
        u.sb_frei_schraube_dk->setValue(s.schraube_frei_dk);
        u.gb_unterlegscheibe->setChecked(s.schraube_unterleg != 0);
        u.sb_frei_schraube_du->setValue(s.schraube_du);
        u.cb_frei_schraube_du_auto->setChecked(s.schraube_du_auto != 0);
    }
    if (p.spax_assy) {
        auto& u = p.spax_assy->ui;
        u.gb_unterlegscheibe->setChecked(s.spax_assy_unterleg != 0);
        u.sb_frei_du->setValue(s.spax_assy_du);
        u.cb_frei_du_auto->setChecked(s.spax_assy_du_auto != 0);
        setze_gleich(u.rb_rostfrei, s.spax_assy_rostfrei, 1);
        setze_gleich(u.rb_Kohlenstoffstahl, s.spax_assy_rostfrei, 0);
    }
    if (p.unterleg)
        p.unterleg->ui.sb_du->setValue(s.unterleg_du);
    if (p.duebel)
        p.duebel->ui.sb_du->setValue(s.duebel_du);
    if (p.unterleg)
        p.unterleg->ui.cb_du_auto->setChecked(s.unterleg_du_auto != 0);
    if (p.duebel)
        p.duebel->ui.cb_du_auto->setChecked(s.duebel_du_auto != 0);
    if (p.sondernagel) {
        auto& u = p.sondernagel->ui;
        if (klassen_knoepfe) {
            QAbstractButton* const ziffern[] = {u.rb_TFKL1, u.rb_TFKL2, u.rb_TFKL3};
            QAbstractButton* const buchstaben[] = {u.rb_TFKLA, u.rb_TFKLB, u.rb_TFKLC,
                                                   u.rb_TFKLD, u.rb_TFKLE, u.rb_TFKLF};
            knopf_wahl(ziffern, s.sondernagel_tfkl);
            knopf_wahl(buchstaben, s.sondernagel_tfkl_buchstabe);
        } else {
            u.cob_TFKL_1->setCurrentIndex(u.cob_TFKL_1->findData(s.sondernagel_tfkl));
            u.cob_TFKL_A->setCurrentIndex(u.cob_TFKL_A->findData(s.sondernagel_tfkl_buchstabe));
        }
    }
}

void panels_in_stab(KARN07_STAB& s, const VM_PANELS& p, bool klassen_knoepfe)
{
    if (p.nagel) {
        auto& u = p.nagel->ui;
        s.nagel_frei = u.gb_frei->isChecked() ? 1 : 0;
        s.nagel_frei_d = u.sb_frei_nagel_d->value();
        s.nagel_frei_l = u.sb_frei_nagel_l->value();
        s.nagel_frei_dk = u.sb_frei_nagel_dk->value();
    }
    if (p.sondernagel) {
        auto& u = p.sondernagel->ui;
        s.sondernagel_frei = u.gb_frei->isChecked() ? 1 : 0;
        s.sondernagel_frei_d = u.sb_d->value();
        s.sondernagel_frei_l = u.sb_l->value();
        s.sondernagel_frei_lef = u.sb_lef->value();
        s.sondernagel_frei_dk = u.sb_dk->value();
        if (klassen_knoepfe) {
            QAbstractButton* const ziffern[] = {u.rb_TFKL1, u.rb_TFKL2, u.rb_TFKL3};
            QAbstractButton* const buchstaben[] = {u.rb_TFKLA, u.rb_TFKLB, u.rb_TFKLC,
                                                   u.rb_TFKLD, u.rb_TFKLE, u.rb_TFKLF};
            knopf_lesen(ziffern, s.sondernagel_tfkl);
            knopf_lesen(buchstaben, s.sondernagel_tfkl_buchstabe);
        } else {
            bool ok = false;
            int z = u.cob_TFKL_1->currentData().toInt(&ok);
            if (ok)
                s.sondernagel_tfkl = z;
            int b = u.cob_TFKL_A->currentData().toInt(&ok);
            if (ok)
                s.sondernagel_tfkl_buchstabe = b;
        }
    }
    if (p.klammer) {
        auto& u = p.klammer->ui;
        s.klammer_frei = u.gb_frei->isChecked() ? 1 : 0;
        s.klammer_frei_d = u.sb_d->value();
        s.klammer_frei_lef = u.sb_lef->value();
        s.klammer_frei_l = u.sb_l->value();
        s.klammer_frei_br = u.sb_br->value();
    }
    if (p.schraube) {
        auto& u = p.schraube->ui;
        s.schraube_frei = u.gb_frei->isChecked() ? 1 : 0;
        s.schraube_frei_d = u.sb_frei_schraube_d->value();
        s.schraube_frei_d1 = u.sb_frei_schraube_d1->value();
        s.schraube_frei_l = u.sb_frei_schraube_l->value();
        s.schraube_frei_lef = u.sb_frei_schraube_lef->value();
        s.schraube_frei_dk = u.sb_frei_schraube_dk->value();
        s.schraube_unterleg = u.gb_unterlegscheibe->isChecked() ? 1 : 0;
        s.schraube_du = u.sb_frei_schraube_du->value();
        s.schraube_du_auto = u.cb_frei_schraube_du_auto->isChecked() ? 1 : 0;
    }
    if (p.spax_assy) {
        auto& u = p.spax_assy->ui;
        s.spax_assy_unterleg = u.gb_unterlegscheibe->isChecked() ? 1 : 0;
        s.spax_assy_du = u.sb_frei_du->value();
        s.spax_assy_du_auto = u.cb_frei_du_auto->isChecked() ? 1 : 0;
        if (u.rb_rostfrei->isChecked())
            s.spax_assy_rostfrei = 1;
        else if (u.rb_Kohlenstoffstahl->isChecked())
            s.spax_assy_rostfrei = 0;
    }
    if (p.unterleg) {
        s.unterleg_du = p.unterleg->ui.sb_du->value();
        s.unterleg_du_auto = p.unterleg->ui.cb_du_auto->isChecked() ? 1 : 0;
    }
    if (p.duebel) {
        s.duebel_du = p.duebel->ui.sb_du->value();
        s.duebel_du_auto = p.duebel->ui.cb_du_auto->isChecked() ? 1 : 0;
    }
}
