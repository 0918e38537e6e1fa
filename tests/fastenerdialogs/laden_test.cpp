// Loading a member into the fastener dialog, opening it, and giving the
// member back on Cancel.

#include "dialog_fixture.h"

#include "model/projektdatei.h"

#include <QFile>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QPushButton>

#include <functional>

namespace {

// The model as the project file holds it: every stored field of every
// member, compared as text.
QByteArray projekt_text(const char* name)
{
    static QTemporaryDir ordner;
    const QString pfad = ordner.path() + QLatin1Char('/') + QLatin1String(name);
    EXPECT_EQ(Write_Project_File(karn07_data, pfad.toLocal8Bit().constData()), 1);
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class Laden : public DialogTest {};

TEST_F(Laden, LoadOnlyShowsNothingButFillsTheWidgets)
{
    KARN07_STAB& s = stab(DIAGONALE_LINKS);
    s.vm.typ = 0;
    s.vm.vm_d = 2;
    s.zeilen = 3;
    s.spalten = 5;
    s.a1 = 77.0;
    s.a1_min = 1; // not applied while only loading
    s.nagel_frei = 1; // a checked user nail keeps its length
    s.nagel_frei_l = 65.0;
    s.nicht_orthogonal = 1; // a diagonal is never staggered
    VerbindungsmittelDialog d;
    int signale = 0;
    QObject::connect(&d, &VerbindungsmittelDialog::valueChanged, [&] { ++signale; });
    d.show_stab(&s, &blech(), 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(signale, 0);
    EXPECT_EQ(d.ui.sb_zeilen->value(), 3);
    EXPECT_EQ(d.ui.sb_spalten->value(), 5);
    EXPECT_DOUBLE_EQ(d.ui.sb_a1->value(), 77.0);
    EXPECT_EQ(d.ui.cob_vm_d->currentIndex(), 2);
    EXPECT_TRUE(d.vm_ben_nagel->ui.gb_frei->isChecked());
    EXPECT_DOUBLE_EQ(d.vm_ben_nagel->ui.sb_frei_nagel_l->value(), 65.0);
    EXPECT_TRUE(d.ui.rb_orthogonal->isChecked());
    EXPECT_FALSE(d.ui.rb_orthogonal->isEnabled());
    EXPECT_FALSE(d.ui.rb_versetzt->isEnabled());
    EXPECT_EQ(s.nicht_orthogonal, 0);
    EXPECT_TRUE(d.vm_erg_widerstand->isHidden()); // nothing verified
}

TEST_F(Laden, GradeCodeMissingFromAListSelectsItsSecondEntry)
{
    KARN07_STAB& s = stab(STIEL);
    s.vm.typ = 30;
    s.vm.vm_guete = 22; // FK 3.6
    VerbindungsmittelDialog d;
    d.show_stab(&s, &blech(), 1);
    EXPECT_EQ(d.ui.cob_vm_guete->currentText(), QString("FK 3.6"));
    EXPECT_EQ(d.vm_duebel->ui.cob_guete_bolzen->currentText(), QString("FK 3.6"));
    EXPECT_EQ(d.ui.cob_sd_guete->currentText(), QString("S275 (1052)"));
}

TEST_F(Laden, DiameterIndexOutsideTheListKeepsTheFirstDiameter)
{
    KARN07_STAB& s = stab(STIEL);
    s.vm.typ = 0;
    s.vm.vm_d = 999;
    s.vm.vm_l = 999;
    s.vm.bolzen_index = -1;
    VerbindungsmittelDialog d;
    d.show_stab(&s, &blech(), 1);
    EXPECT_EQ(d.ui.cob_vm_d->currentIndex(), 0);
    EXPECT_EQ(d.ui.cob_vm_l->currentIndex(), 0);
}

TEST_F(Laden, OpeningAppliesTheMinimumSpacingsAndShows)
{
    KARN07_STAB& s = stab(STIEL);
    s.vm.typ = 30;
    s.vm.vm_d = 3; // 12 mm bolt
    s.a1 = 1.0;
    s.a1_min = 1;
    VerbindungsmittelDialog d;
    d.show_stab(&s, &blech(), 0);
    EXPECT_TRUE(d.isVisible());
    EXPECT_GT(d.ui.sb_a1->value(), 1.0);
    EXPECT_FALSE(d.ui.sb_a1->isEnabled());
    d.hide();
}

TEST_F(Laden, CancelGivesTheMemberBackAfterEditsInEveryPanel)
{
    blech().anschlusstyp = 1;
    KARN07_STAB& s = stab(GURT_LINKS);
    s.vm.typ = 0;
    const QByteArray vorher = projekt_text("vorher.inp");
    VerbindungsmittelDialog d;
    int abbrueche = 0;
    QObject::connect(&d, &VerbindungsmittelDialog::abbruch, [&] { ++abbrueche; });
    d.show_stab(&s, &blech(), 0);
    ASSERT_TRUE(d.isVisible());

    // Edits in the arrangement, the options and every panel, each type
    // shown once so that its panel is written into the member.
    d.ui.sb_zeilen->setValue(7);
    d.ui.sb_a2->setValue(99.0);
    d.ui.cb_gruppieren->setChecked(true);
    d.ui.rb_2seitiig->setChecked(true);
    d.ui.cb_vorgebohrt->setChecked(!d.ui.cb_vorgebohrt->isChecked());
    d.vm_ben_nagel->ui.gb_frei->setChecked(true);
    d.vm_ben_nagel->ui.sb_frei_nagel_l->setValue(123.0);
    struct Schritt {
        int typ;
        std::function<void()> aendern;
    } schritte[] = {
        {16, [&] {
             d.vm_ben_sondernagel->ui.gb_frei->setChecked(true);
             d.vm_ben_sondernagel->ui.sb_lef->setValue(44.0);
             d.vm_ben_sondernagel->ui.rb_TFKL3->setChecked(true);
         }},
        {1, [&] {
             d.vm_ben_klammer->ui.sb_winkel_faser->setValue(12.0);
             d.vm_ben_klammer->ui.gb_frei->setChecked(true);
             d.vm_ben_klammer->ui.sb_br->setValue(11.0);
         }},
        {2, [&] {
             d.vm_ben_schraube->ui.gb_frei->setChecked(true);
             d.vm_ben_schraube->ui.sb_frei_schraube_d1->setValue(4.4);
             d.vm_ben_schraube->ui.gb_unterlegscheibe->setChecked(false);
         }},
        {13, [&] {
             d.vm_spax_assy->ui.rb_rostfrei->setChecked(true);
             d.vm_spax_assy->ui.sb_frei_du->setValue(77.0);
         }},
        {43, [&] {
             d.vm_ben_assy->ui.le_ben_name->setText("Meine");
             d.vm_ben_assy->ui.sb_ben_lef_k->setValue(33.0);
         }},
        {44, [&] { d.vm_ben_spax->ui.sb_ben_dk->setValue(19.0); }},
        {30, [&] {
             d.vm_unterleg->ui.cb_du_auto->setChecked(false);
             d.vm_unterleg->ui.sb_du->setValue(66.0);
             d.ui.cb_passbolzen->setChecked(true);
         }},
        {32, [&] {
             d.vm_duebel->ui.cob_bolzen->setCurrentIndex(4);
             d.vm_duebel->ui.sb_du->setValue(88.0);
         }},
    };
    for (const Schritt& st : schritte) {
        d.ui.cob_vm_method->setCurrentIndex(d.ui.cob_vm_method->findData(st.typ));
        st.aendern();
        d.maske2data();
    }
    EXPECT_NE(projekt_text("bearbeitet.inp"), vorher);

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&d, &esc);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(abbrueche, 1);
    EXPECT_EQ(projekt_text("nachher.inp"), vorher);
}

TEST_F(Laden, OkWritesTheFormBeforeItSignals)
{
    KARN07_STAB& s = stab(STIEL);
    s.vm.typ = 30;
    VerbindungsmittelDialog d;
    int zeilen_beim_signal = -1;
    QObject::connect(&d, &VerbindungsmittelDialog::valueChanged,
                     [&] { zeilen_beim_signal = s.zeilen; });
    d.show_stab(&s, &blech(), 0);
    d.ui.sb_zeilen->setValue(6);
    d.ui.buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(zeilen_beim_signal, 6);
    EXPECT_EQ(s.zeilen, 6);
}

TEST_F(Laden, EnablingSlotsOfTheMainWindow)
{
    VerbindungsmittelDialog d;
    d.show_stab(&stab(STIEL), &blech(), 1);
    d.ui.sb_a3->setValue(150.0);
    d.set_a3_enabled(false);
    EXPECT_FALSE(d.ui.lb_a3->isEnabled());
    EXPECT_FALSE(d.ui.sb_a3->isEnabled());
    EXPECT_FALSE(d.ui.cb_a3min->isEnabled());
    EXPECT_DOUBLE_EQ(d.ui.sb_a3->value(), 0.0);
    d.set_a3_enabled(true);
    EXPECT_TRUE(d.ui.cb_a3min->isEnabled());
    d.set_vm_enabled(false);
    EXPECT_FALSE(d.ui.gb_vm->isEnabled());
    EXPECT_FALSE(d.ui.gb_vm_options->isEnabled());
    EXPECT_TRUE(d.ui.groupBox_2->isEnabled());
}
