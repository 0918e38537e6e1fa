// The option rules of the fastener dialog: length lists, catalogue sizes in
// the user-defined panels, washers, predrilling and species options,
// connector entries and bolts, and the wrapping of note texts.

#include "dialog_fixture.h"

#include "fastenerdialogs/vmgemeinsam.h"
#include "materials/vmkatalog.h"

#include <QStandardItemModel>


class Regeln : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        blech().anschlusstyp = 1;
    }
    void lade(VerbindungsmittelDialog& d, int typ, int d_index = 0)
    {
        KARN07_STAB& s = stab(STIEL);
        s.vm.typ = typ;
        s.vm.vm_d = d_index;
        s.vm.vm_l = 0;
        d.show_stab(&s, &blech(), 1);
    }
};

TEST_F(Regeln, DiameterWithFiveLengthsListsThemAndFillsTheUnlockedPanel)
{
    // The example catalogue's wood screw of 8 mm (row 4) has five lengths.
    ASSERT_EQ(VM_Produkt_Laengen_Anzahl(2, 4), 5);
    VerbindungsmittelDialog d;
    lade(d, 2, 0);
    d.ui.cob_vm_d->setCurrentIndex(4);
    EXPECT_EQ(d.ui.cob_vm_l->count(), 5);
    EXPECT_EQ(d.ui.cob_vm_l->currentIndex(), 0);
    EXPECT_EQ(d.ui.cob_vm_l->itemText(0),
              QString::number(VM_Produkt_Laenge(2, 4, 0), 'f', 0) + QStringLiteral(" mm"));
    auto& u = d.vm_ben_schraube->ui;
    EXPECT_DOUBLE_EQ(u.sb_frei_schraube_d->value(), 8.0);
    EXPECT_DOUBLE_EQ(u.sb_frei_schraube_l->value(), VM_Produkt_Laenge(2, 4, 0));
    EXPECT_DOUBLE_EQ(u.sb_frei_schraube_dk->value(), 16.0);
    // A checked panel keeps what the user typed.
    u.gb_frei->setChecked(true);
    u.sb_frei_schraube_l->setValue(222.0);
    EXPECT_FALSE(d.ui.cob_vm_d->isEnabled());
    d.fill_cb_vm_l(5);
    EXPECT_DOUBLE_EQ(u.sb_frei_schraube_l->value(), 222.0);
}

TEST_F(Regeln, CheckedUserNailTakesTheCatalogueHeadAndLocksIt)
{
    VerbindungsmittelDialog d;
    lade(d, 0, 0);
    auto& u = d.vm_ben_nagel->ui;
    u.gb_frei->setChecked(true);
    d.fill_cb_vm_l(3); // 3.1 mm, head 6.8 mm
    EXPECT_DOUBLE_EQ(u.sb_frei_nagel_dk->value(), 6.8);
    EXPECT_FALSE(u.sb_frei_nagel_dk->isEnabled());
}

TEST_F(Regeln, WoodScrewsFromEightMillimetresArePredrilled)
{
    VerbindungsmittelDialog d;
    lade(d, 2, 4); // 8 mm
    d.ui.cb_vorgebohrt->setChecked(false);
    d.check_vorgebohrt();
    EXPECT_TRUE(d.ui.cb_vorgebohrt->isEnabled());
    EXPECT_FALSE(d.ui.cb_vorgebohrt->isChecked());
    d.ui.cob_vm_d->setCurrentIndex(5); // 10 mm
    EXPECT_FALSE(d.ui.cb_vorgebohrt->isEnabled());
    EXPECT_TRUE(d.ui.cb_vorgebohrt->isChecked());
}

TEST_F(Regeln, SpaxScrewInSoftwoodOffersTheSpeciesOptions)
{
    stab(STIEL).art = 0; // softwood member on a steel plate
    VerbindungsmittelDialog d;
    stab(STIEL).vm.vorgebohrt = 0;
    lade(d, 13, 3); // SPAX full thread 8 mm
    EXPECT_TRUE(d.ui.cb_fichte_tanne_kiefer->isEnabled());
    EXPECT_TRUE(d.ui.cb_douglasie->isEnabled());
    EXPECT_TRUE(d.ui.cb_fichte_tanne_kiefer->text().contains("ETA-12/0114"));
    d.ui.cb_fichte_tanne_kiefer->setChecked(false);
    d.ui.cb_vorgebohrt->setChecked(true);
    EXPECT_FALSE(d.ui.cb_fichte_tanne_kiefer->isEnabled());
    EXPECT_TRUE(d.ui.cb_fichte_tanne_kiefer->isChecked());
    // 6 mm is not above 7.9 mm: no Douglas-fir option.
    d.ui.cob_vm_d->setCurrentIndex(2);
    EXPECT_FALSE(d.ui.cb_douglasie->isEnabled());
}

TEST_F(Regeln, AutomaticWashersFromTheWasherTable)
{
    struct Fall {
        int typ, d_index;
        bool gedreht;
        double du;
    } faelle[] = {
        {30, 3, false, 44.0},  // bolt 12 mm: 11 to 13 mm, group 0
        {30, 4, false, 56.0},  // bolt 16 mm: above 15 to 17 mm
        {15, 1, true, 25.0},   // ASSY countersunk 8 mm, turned washer: group 2
        {15, 1, false, 28.0},  // pressed: group 1
        {11, 3, false, 18.0},  // SPAX 6 mm: 5 to below 7 mm, group 3
        {14, 0, false, 22.0},  // ASSY cylinder head 6 mm: group 0
    };
    for (const Fall& f : faelle) {
        VerbindungsmittelDialog d;
        lade(d, f.typ, f.d_index);
        if (f.typ == 30) {
            d.vm_unterleg->ui.cb_du_auto->setChecked(true);
            d.set_auto_unterleg();
            EXPECT_DOUBLE_EQ(d.vm_unterleg->ui.sb_du->value(), f.du) << f.typ;
        } else {
            (f.gedreht ? d.vm_spax_assy->ui.rb_u_gedreht : d.vm_spax_assy->ui.rb_u_gepresst)
                ->setChecked(true);
            d.vm_spax_assy->ui.cb_frei_du_auto->setChecked(true);
            EXPECT_DOUBLE_EQ(d.vm_spax_assy->ui.sb_frei_du->value(), f.du) << f.typ;
        }
    }
}

TEST_F(Regeln, UserAssyWithCountersunkHeadChoosesItsWasherItself)
{
    VerbindungsmittelDialog d;
    lade(d, 43);
    auto& u = d.vm_ben_assy->ui;
    u.sb_ben_d->setValue(8.0);
    u.rb_u_gedreht->setChecked(true);
    u.cob_ben_kopf->setCurrentIndex(0); // countersunk-type head
    EXPECT_TRUE(u.cb_ben_du_auto->isChecked());
    EXPECT_FALSE(u.cb_ben_du_auto->isEnabled());
    EXPECT_TRUE(u.rb_u_gedreht->isEnabled());
    EXPECT_DOUBLE_EQ(u.sb_ben_du->value(), 25.0); // 8 mm turned
    u.cob_ben_kopf->setCurrentIndex(6);
    EXPECT_TRUE(u.cb_ben_du_auto->isEnabled());
    EXPECT_FALSE(u.rb_u_gedreht->isEnabled());
    EXPECT_DOUBLE_EQ(u.sb_ben_du->value(), 28.0); // group 0
}

TEST_F(Regeln, HeadThreadFieldsOnlyForThreadsUnderTheHead)
{
    VerbindungsmittelDialog d;
    lade(d, 43);
    struct Fall {
        QComboBox* gewinde;
        QWidget* feld;
        int index;
        bool an;
    } faelle[] = {
        {d.vm_ben_assy->ui.cob_ben_gewinde, d.vm_ben_assy->ui.sb_ben_lef_k, 0, false},
        {d.vm_ben_assy->ui.cob_ben_gewinde, d.vm_ben_assy->ui.sb_ben_lef_k, 1, true},
        {d.vm_ben_assy->ui.cob_ben_gewinde, d.vm_ben_assy->ui.sb_ben_lef_k, 2, false},
        {d.vm_ben_assy->ui.cob_ben_gewinde, d.vm_ben_assy->ui.sb_ben_lef_k, 3, true},
        {d.vm_ben_spax->ui.cob_ben_gewinde, d.vm_ben_spax->ui.sb_ben_lef_k, 0, false},
        {d.vm_ben_spax->ui.cob_ben_gewinde, d.vm_ben_spax->ui.sb_ben_lef_k, 1, true},
        {d.vm_ben_spax->ui.cob_ben_gewinde, d.vm_ben_spax->ui.sb_ben_lef_k, 2, false},
    };
    for (const Fall& f : faelle) {
        f.gewinde->setCurrentIndex(f.index);
        EXPECT_EQ(f.feld->isEnabled(), f.an) << f.index;
    }
}

TEST_F(Regeln, ConnectorEntriesOnlyForSteelPlatesOnTimber)
{
    VerbindungsmittelDialog d;
    lade(d, 31);
    const int b1 = d.ui.cob_vm_method->findData(31);
    EXPECT_TRUE(eintrag_an(d.ui.cob_vm_method, b1));
    // Timber to timber: the entries go and the bolt takes the current one.
    blech().material = 0;
    blech().guete = 5;
    d.set_cob_blech_duebel();
    for (int typ : {31, 32, 33})
        EXPECT_FALSE(eintrag_an(d.ui.cob_vm_method, d.ui.cob_vm_method->findData(typ))) << typ;
    EXPECT_EQ(d.ui.cob_vm_method->currentData().toInt(), 30);
}

TEST_F(Regeln, BoltEntriesFollowTheConnectorRow)
{
    VerbindungsmittelDialog d;
    lade(d, 33, 0); // C11 of 50 mm: bolts 10 to 16 mm
    QComboBox* b = d.vm_duebel->ui.cob_bolzen;
    const bool an[] = {false, false, true, true, true, false, false, false}; // 6 ... 30 mm
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(eintrag_an(b, i), an[i]) << b->itemText(i).toStdString();
    // B1 takes 12 mm bolts only: a current 10 mm bolt moves to 12 mm.
    VerbindungsmittelDialog e;
    stab(STIEL).vm.bolzen_index = 2;
    lade(e, 31, 0);
    EXPECT_EQ(e.vm_duebel->ui.cob_bolzen->currentText(), QString("12.00 mm"));
}

TEST_F(Regeln, ResinCoatingGovernsTheIncreaseOfStaples)
{
    VerbindungsmittelDialog d;
    lade(d, 1);
    d.ui.cb_geharzt->setChecked(true);
    EXPECT_TRUE(d.ui.cb_rax_erhoehung822->isEnabled());
    d.ui.cb_rax_erhoehung822->setChecked(true);
    d.ui.cb_geharzt->setChecked(false);
    EXPECT_FALSE(d.ui.cb_rax_erhoehung822->isEnabled());
    EXPECT_FALSE(d.ui.cb_rax_erhoehung822->isChecked());
}

TEST_F(Regeln, GradeShowsItsTensileStrengthUnlessEnteredFreely)
{
    VerbindungsmittelDialog d;
    lade(d, 30);
    struct Fall {
        int code;
        double fu;
    } faelle[] = {{22, 300}, {23, 400}, {24, 400}, {25, 500}, {26, 500}, {27, 800}};
    for (const Fall& f : faelle) {
        d.ui.cob_vm_guete->setCurrentIndex(d.ui.cob_vm_guete->findData(f.code));
        EXPECT_DOUBLE_EQ(d.ui.sb_frei_fuk->value(), f.fu) << f.code;
        EXPECT_FALSE(d.ui.sb_frei_fuk->isEnabled());
    }
    d.ui.cob_vm_guete->setCurrentIndex(d.ui.cob_vm_guete->findData(-99));
    EXPECT_TRUE(d.ui.sb_frei_fuk->isEnabled());
}

TEST_F(Regeln, PredrillingBoxesUndoEachOtherByClicks)
{
    VerbindungsmittelDialog d;
    lade(d, 16);
    d.show();
    VerbindungsmittelDialog::letzter_stand_vorgebohrt = false;
    VerbindungsmittelDialog::letzter_stand_vorgebohrt_dkern = false;
    d.ui.cb_vorgebohrt->setChecked(false);
    d.ui.cb_vorgebohrt_12_8_1_8->setChecked(false);
    d.ui.cb_vorgebohrt->click(); // on
    EXPECT_TRUE(d.ui.cb_vorgebohrt->isChecked());
    d.ui.cb_vorgebohrt->click(); // off again
    EXPECT_FALSE(d.ui.cb_vorgebohrt->isChecked());
    d.hide();
}

TEST(Umbrechen, LinesBreakAtBlanksBelowTheWidth)
{
    struct Fall {
        const char* text;
        int breite;
        const char* zeilen;
    } faelle[] = {
        {"a bb ccc", 5, "a bb\nccc\n"},   // 1 + 2 < 5 joins, 4 + 3 does not
        {"abcdefgh ij", 5, "abcdefgh\nij\n"}, // a longer word stands alone
        {"a  b", 10, "a  b\n"},            // two blanks give an empty word
        {"", 10, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(umbrechen(QString::fromLatin1(f.text), f.breite), QString::fromLatin1(f.zeilen))
            << f.text;
    EXPECT_EQ(glyphen_text("a\x81\xF3\xE1"), QString::fromUtf8("aü≤ß"));
}

// A nail row without a head diameter leaves the checked user nail's head
// open for input; a row with 2.5 mm gives it 2.5 and locks it. The shipped
// catalogue has no row without a head, so a small one stands in.
TEST_F(Regeln, HeadOfTheUserNailFollowsTheCatalogueRow)
{
    VM_Kataloge_Zuruecksetzen();
    Set_CurOb_Privat_Datapath(quelle("tests/fastenerdialogs/katalog_kopf").c_str());
    ASSERT_EQ(Read_EC5_Nagel(), 1);
    ASSERT_EQ(VM_Produkt_Anzahl(0), 2);
    {
        VerbindungsmittelDialog d;
        lade(d, 0, 0);
        auto& u = d.vm_ben_nagel->ui;
        u.gb_frei->setChecked(true);
        u.sb_frei_nagel_dk->setValue(7.0);
        d.ui.cob_vm_d->setCurrentIndex(1);
        EXPECT_DOUBLE_EQ(u.sb_frei_nagel_dk->value(), 2.5);
        EXPECT_FALSE(u.sb_frei_nagel_dk->isEnabled());
        u.sb_frei_nagel_dk->setValue(7.0);
        d.fill_cb_vm_l(0); // the row without a head
        EXPECT_TRUE(u.sb_frei_nagel_dk->isEnabled());
        EXPECT_DOUBLE_EQ(u.sb_frei_nagel_dk->value(), 7.0);
    }
    VM_Kataloge_Zuruecksetzen();
    Set_CurOb_Privat_Datapath(quelle("examples/knoten1/DATA/7r-krn07").c_str());
    Read_Model_Catalogues();
}
