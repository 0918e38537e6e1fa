// What the fastener dialog shows for each fastener type: the panel, the
// product lists, the option boxes and the connector pictures.

#include "dialog_fixture.h"

#include "materials/vmkatalog.h"

#include <QPixmap>

#include <cstring>

namespace {

// The one panel of a type (null: none).
QWidget* sichtbares_panel(VerbindungsmittelDialog& d)
{
    QWidget* gefunden = nullptr;
    for (QWidget* p : std::initializer_list<QWidget*>{d.vm_ben_nagel, d.vm_ben_sondernagel,
                                                      d.vm_ben_assy, d.vm_ben_spax, d.vm_ben_klammer,
                                                      d.vm_ben_schraube, d.vm_spax_assy,
                                                      d.vm_unterleg, d.vm_duebel})
        if (!p->isHidden()) {
            EXPECT_EQ(gefunden, nullptr) << "two panels shown";
            gefunden = p;
        }
    return gefunden;
}

} // namespace

class Typ : public DialogTest {
protected:
    // The member loaded (not shown) with a stored type.
    void lade(VerbindungsmittelDialog& d, int typ, int d_index = 0)
    {
        stab(STIEL).vm.typ = typ;
        stab(STIEL).vm.vm_d = d_index;
        stab(STIEL).vm.vm_l = 0;
        d.show_stab(&stab(STIEL), &blech(), 1);
    }
};

TEST_F(Typ, EachTypeGroupShowsItsPanelListsAndOptions)
{
    struct Fall {
        int typ;
        const char* panel;       // object name of the shown panel's form, "" none
        bool laenge;             // the length list and its label are shown
        bool produktbox;         // wd_l_d_box shown
        int durchmesser;         // items of cob_vm_d: -1 = the catalogue's count
        const char* optionen;    // the option boxes shown, by a letter each
    } faelle[] = {
        // v vorgebohrt, k vorgebohrt d<=dKern, f Fasersättigung, m Mindestdicke,
        // g geharzt, 2 Erhöhung 8.2.2, 3 Erhöhung 8.2.3, t Fichte/Tanne/Kiefer,
        // d Douglasie, p Passbolzen, s Gewindestange
        {0, "vm_benutzer_nagel", true, true, -1, "vfm2"},
        {16, "vm_benutzer_sondernagel", true, true, -1, "vkm2"},
        {45, "vm_benutzer_sondernagel", true, true, -1, "vkm2"},
        {1, "vm_benutzer_klammer", true, true, -1, "fg2"},
        {2, "vm_benutzer_schraube", true, true, -1, "vm3"},
        {11, "vm_spax_assy", true, true, -1, "vm3td"},
        {15, "vm_spax_assy", true, true, -1, "vm3td"},
        {43, "vm_benutzer_assy", false, false, 0, "vm3td"},
        {44, "vm_benutzer_spax", false, false, 0, "vm3td"},
        {29, "", false, true, 7, ""},
        {30, "vm_unterleg", false, true, 8, "2ps"},
        {31, "vm_duebel", false, true, -1, "2ps"},
        {25, "vm_duebel", false, true, -1, "s"},
        {-1, "", true, true, 0, ""},
    };
    for (const Fall& f : faelle) {
        VerbindungsmittelDialog d;
        lade(d, f.typ);
        QWidget* p = sichtbares_panel(d);
        EXPECT_EQ(p ? p->objectName() : QString(), QString(f.panel)) << f.typ;
        EXPECT_EQ(!d.ui.cob_vm_l->isHidden(), f.laenge) << f.typ;
        EXPECT_EQ(!d.ui.lbl_vm_l->isHidden(), f.laenge) << f.typ;
        EXPECT_EQ(!d.ui.wd_l_d_box->isHidden(), f.produktbox) << f.typ;
        const int n = f.durchmesser >= 0 ? f.durchmesser : VM_Produkt_Anzahl(f.typ);
        EXPECT_EQ(d.ui.cob_vm_d->count(), n) << f.typ;
        const struct {
            char c;
            QCheckBox* box;
        } boxen[] = {{'v', d.ui.cb_vorgebohrt},         {'k', d.ui.cb_vorgebohrt_12_8_1_8},
                     {'f', d.ui.cb_fasersaettigung},    {'m', d.ui.cb_mindestdicke_t},
                     {'g', d.ui.cb_geharzt},            {'2', d.ui.cb_rax_erhoehung822},
                     {'3', d.ui.cb_rax_erhoehung823},   {'t', d.ui.cb_fichte_tanne_kiefer},
                     {'d', d.ui.cb_douglasie},          {'p', d.ui.cb_passbolzen},
                     {'s', d.ui.cb_gewindestange}};
        for (const auto& b : boxen)
            EXPECT_EQ(!b.box->isHidden(), std::strchr(f.optionen, b.c) != nullptr)
                << f.typ << " " << b.box->objectName().toStdString();
        // The increase for shear-stiff panel edges is never offered here.
        EXPECT_TRUE(d.ui.cb_Verfahren_10_6_4->isHidden()) << f.typ;
    }
}

TEST_F(Typ, WasherOfTheCatalogueScrewsAndItsKind)
{
    struct Fall {
        int typ;
        bool scheibe, art;
    } faelle[] = {{11, true, false}, {12, false, false}, {13, true, false},
                  {14, true, false}, {15, true, true}};
    for (const Fall& f : faelle) {
        VerbindungsmittelDialog d;
        stab(STIEL).unterleg_art = 2;
        lade(d, f.typ);
        auto& u = d.vm_spax_assy->ui;
        EXPECT_EQ(!u.gb_unterlegscheibe->isHidden(), f.scheibe) << f.typ;
        EXPECT_EQ(!u.rb_u_gedreht->isHidden(), f.art) << f.typ;
        EXPECT_EQ(!u.rb_u_gepresst->isHidden(), f.art) << f.typ;
        if (f.art) {
            EXPECT_TRUE(u.rb_u_gedreht->isChecked());
        }
    }
}

TEST_F(Typ, SideButtonsOnlyForPlatesOnBothOuterFaces)
{
    struct Fall {
        int anschluss, typ;
        bool sichtbar;
    } faelle[] = {{0, 0, false}, {1, 0, true}, {2, 2, true}, {3, 0, false},
                  {4, 16, false}, {1, 30, false}, {2, 31, false}};
    for (const Fall& f : faelle) {
        blech().anschlusstyp = f.anschluss;
        VerbindungsmittelDialog d;
        lade(d, f.typ);
        EXPECT_EQ(!d.ui.rb_wechselseitig->isHidden(), f.sichtbar) << f.anschluss << " " << f.typ;
        EXPECT_EQ(!d.ui.rb_2seitiig->isHidden(), f.sichtbar) << f.anschluss << " " << f.typ;
    }
}

TEST_F(Typ, StoredCodeTheListDoesNotOfferKeepsItsForm)
{
    // A special nail of class 2C (20) and a connector C5 (27): no current
    // entry, but their panels and lists.
    {
        VerbindungsmittelDialog d;
        lade(d, 20, 1);
        EXPECT_EQ(d.ui.cob_vm_method->currentIndex(), -1);
        EXPECT_FALSE(d.vm_ben_sondernagel->isHidden());
        EXPECT_EQ(d.ui.cob_vm_d->count(), VM_Produkt_Anzahl(20));
        EXPECT_EQ(d.ui.cob_vm_d->currentIndex(), 1);
        // the lengths are those of the special-nail row, not of a nail
        EXPECT_EQ(d.ui.cob_vm_l->count(), VM_Produkt_Laengen_Anzahl(20, 1));
    }
    {
        VerbindungsmittelDialog d;
        blech().anschlusstyp = 1;
        lade(d, 27);
        EXPECT_EQ(d.ui.cob_vm_method->currentIndex(), -1);
        EXPECT_FALSE(d.vm_duebel->isHidden());
        EXPECT_EQ(d.ui.cob_vm_d->count(), VM_Produkt_Anzahl(27));
        EXPECT_FALSE(d.ui.lbl_vm_pic->pixmap(Qt::ReturnByValue).isNull());
    }
}

TEST_F(Typ, ConnectorPicturesAreFoundInTheDataFolder)
{
    blech().anschlusstyp = 1;
    for (int typ : {25, 26, 27, 28, 31, 32, 33}) {
        VerbindungsmittelDialog d;
        lade(d, typ);
        const QPixmap bild = d.ui.lbl_vm_pic->pixmap(Qt::ReturnByValue);
        EXPECT_FALSE(bild.isNull()) << typ;
        EXPECT_EQ(bild.width(), 153) << typ;
        EXPECT_FALSE(d.ui.lbl_vm_pic->isHidden()) << typ;
    }
    VerbindungsmittelDialog d;
    lade(d, 30);
    EXPECT_TRUE(d.ui.lbl_vm_pic->isHidden());
}

TEST_F(Typ, DiameterPositionAtTheEndOfTheListSelectsNothingNew)
{
    VerbindungsmittelDialog d;
    lade(d, 30, 0);
    d.show_vm_typ(30, 8, -1); // 8 bolt diameters: position 8 is outside
    EXPECT_EQ(d.ui.cob_vm_d->currentIndex(), 0);
    d.show_vm_typ(30, 3, -1);
    EXPECT_EQ(d.ui.cob_vm_d->currentText(), QString("12.00 mm"));
}

TEST_F(Typ, BoltGradeIsChosenOnceAndKeptAcrossTypeChanges)
{
    VerbindungsmittelDialog::bolzen_guete_gesetzt = false;
    stab(STIEL).vm.vm_guete = 27;
    stab(STIEL).vm.frei_fuk = 555.0;
    VerbindungsmittelDialog d;
    lade(d, 30);
    EXPECT_TRUE(VerbindungsmittelDialog::bolzen_guete_gesetzt);
    EXPECT_EQ(d.ui.cob_vm_guete->currentData().toInt(), 27);
    // Bolt to nail hides grade and f_u,k; back to the bolt shows them again
    // with the grade it had.
    d.ui.cob_vm_method->setCurrentIndex(d.ui.cob_vm_method->findData(0));
    EXPECT_TRUE(d.ui.cob_vm_guete->isHidden());
    EXPECT_TRUE(d.ui.sb_frei_fuk->isHidden());
    d.ui.cob_vm_guete->setCurrentIndex(0);
    d.ui.cob_vm_method->setCurrentIndex(d.ui.cob_vm_method->findData(30));
    EXPECT_FALSE(d.ui.cob_vm_guete->isHidden());
    EXPECT_EQ(d.ui.cob_vm_guete->currentData().toInt(), 22); // not chosen again
    EXPECT_DOUBLE_EQ(d.ui.sb_frei_fuk->value(), 555.0);
}

TEST_F(Typ, StapleWithoutResinKeepsTheIncreaseOff)
{
    VerbindungsmittelDialog d;
    stab(STIEL).vm.geharzt = 0;
    stab(STIEL).vm.rax_erhoehung = 1;
    lade(d, 1);
    EXPECT_FALSE(d.ui.cb_rax_erhoehung822->isHidden());
    EXPECT_FALSE(d.ui.cb_rax_erhoehung822->isEnabled());
    EXPECT_FALSE(d.ui.cb_rax_erhoehung822->isChecked());
}

TEST_F(Typ, NewTypeKeepsTheDiameterIndexWhenTheListIsLongEnough)
{
    VerbindungsmittelDialog d;
    lade(d, 30, 2);
    d.ui.cob_vm_method->setCurrentIndex(d.ui.cob_vm_method->findData(29));
    EXPECT_EQ(d.ui.cob_vm_d->currentIndex(), 2);
}
