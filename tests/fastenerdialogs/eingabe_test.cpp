// The fastener dialog's input to the member record: the derivations of the
// fastener record, the round trip from the record through the form back to
// the record, and the edge cases of the transfer.

#include "dialog_fixture.h"

#include "model/projektdatei.h"
#include "materials/vmkatalog.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray projekt_text()
{
    static QTemporaryDir ordner;
    static int n = 0;
    const QString pfad = ordner.path() + QStringLiteral("/p%1.inp").arg(++n);
    EXPECT_EQ(Write_Project_File(karn07_data, pfad.toLocal8Bit().constData()), 1);
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class Eingabe : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        blech().anschlusstyp = 1; // steel plates outside on both faces
    }
    void lade(VerbindungsmittelDialog& d, KARN07_STAB& s, int typ, int d_index = 0)
    {
        s.vm.typ = typ;
        s.vm.vm_d = d_index;
        s.vm.vm_l = 0;
        d.show_stab(&s, &blech(), 1);
    }
};

TEST_F(Eingabe, MissingMemberOrPlateWritesNothing)
{
    VerbindungsmittelDialog d;
    const QByteArray vorher = projekt_text();
    EXPECT_EQ(d.maske2stab(nullptr, &blech()), 0);
    EXPECT_EQ(d.maske2stab(&stab(STIEL), nullptr), 0);
    d.maske2data(); // no member loaded yet
    EXPECT_EQ(projekt_text(), vorher);
}

// After one transfer the record is what the form shows: loading it again
// and writing it back changes nothing, for every type group.
TEST_F(Eingabe, RecordThroughTheFormAndBackStaysAsItWas)
{
    const int typen[] = {0, 16, 20, 45, 46, 1, 2, 11, 12, 13, 14, 15, 43, 44, 29, 30, 31, 32, 33, 27};
    for (int typ : typen) {
        Init_Model_Defaults(karn07_data);
        blech().anschlusstyp = 1;
        KARN07_STAB& s = stab(STIEL);
        VerbindungsmittelDialog d;
        lade(d, s, typ, 1);
        d.maske2data();
        const QByteArray einmal = projekt_text();
        EXPECT_EQ(s.vm.typ, typ);
        VerbindungsmittelDialog e;
        e.show_stab(&s, &blech(), 1);
        e.maske2data();
        EXPECT_EQ(projekt_text(), einmal) << typ;
        EXPECT_EQ(s.vm.typ, typ) << typ; // a code the list does not offer stays
    }
}

TEST_F(Eingabe, ThicknessesOfTheJoinedPartsFollowTheConnectionType)
{
    KARN07_STAB& s = stab(STIEL);
    s.t = 120.0;
    blech().t = 10.0;
    blech().anzahl_innenbleche = 1;
    struct Fall {
        int anschluss;
        double t1, t2;
    } faelle[] = {
        {0, 55.0, 10.0},  // (120 - 1 * 10) / 2 = 55, the plate 10
        {1, 10.0, 120.0}, // plate, member
        {2, 10.0, 100.0}, // flush on both faces: 120 - 2 * 10
        {3, 10.0, 120.0}, // one plate outside
        {4, 10.0, 110.0}, // one plate, flush: 120 - 10
    };
    for (const Fall& f : faelle) {
        blech().anschlusstyp = f.anschluss;
        VerbindungsmittelDialog d;
        lade(d, s, 30, 3);
        d.maske2data();
        EXPECT_DOUBLE_EQ(s.vm.t_a, f.t1) << f.anschluss;
        EXPECT_DOUBLE_EQ(s.vm.t_b, f.t2) << f.anschluss;
    }
}

TEST_F(Eingabe, NailTooLongForBothSidesIsDrivenAlternately)
{
    KARN07_STAB& s = stab(STIEL);
    s.t = 120.0;
    blech().t = 10.0;
    VerbindungsmittelDialog d;
    lade(d, s, 0, 3); // 3.1 mm
    auto& n = d.vm_ben_nagel->ui;
    n.gb_frei->setChecked(true);
    n.sb_frei_nagel_d->setValue(6.0);
    n.sb_frei_nagel_l->setValue(110.0);
    d.ui.rb_2seitiig->setChecked(true);
    d.maske2data();
    // 4 d = 24 > t2 - (l - t1) = 120 - (110 - 10) = 20: the points would meet.
    EXPECT_TRUE(d.ui.rb_wechselseitig->isChecked());
    EXPECT_EQ(s.nicht_wechselseitig, 0);
    n.sb_frei_nagel_l->setValue(100.0); // 120 - 90 = 30 >= 24
    d.ui.rb_2seitiig->setChecked(true);
    d.maske2data();
    EXPECT_EQ(s.nicht_wechselseitig, 1);
    // A bolt is never forced.
    VerbindungsmittelDialog b;
    lade(b, s, 30, 7);
    b.ui.rb_2seitiig->setChecked(true);
    b.maske2data();
    EXPECT_TRUE(b.ui.rb_2seitiig->isChecked());
}

TEST_F(Eingabe, WasherOfTheScrewWithoutWasherAndUndefinedSizes)
{
    KARN07_STAB& s = stab(STIEL);
    {
        VerbindungsmittelDialog d;
        lade(d, s, 12);
        d.vm_spax_assy->ui.gb_unterlegscheibe->setChecked(true);
        d.maske2data();
        EXPECT_DOUBLE_EQ(s.vm.du, -1.0);
    }
    {
        // A user-defined wood screw of 18 mm: the table has no washer for it
        // (above 17 to below 19 mm); stored as no washer, not as 1 mm.
        VerbindungsmittelDialog d;
        lade(d, s, 2);
        auto& u = d.vm_ben_schraube->ui;
        u.gb_frei->setChecked(true);
        u.gb_unterlegscheibe->setChecked(true);
        u.cb_frei_schraube_du_auto->setChecked(true);
        u.sb_frei_schraube_d->setValue(18.0);
        EXPECT_EQ(u.sb_frei_schraube_du->text(), QString("nicht definiert"));
        d.maske2data();
        EXPECT_DOUBLE_EQ(s.vm.du, -1.0);
        u.sb_frei_schraube_d->setValue(12.0); // 11 to 13 mm: 44
        d.maske2data();
        EXPECT_DOUBLE_EQ(s.vm.du, 44.0);
    }
}

TEST_F(Eingabe, TensileStrengthOfNailsAndConnectorNails)
{
    struct Fall {
        int typ;
        double fu;
    } faelle[] = {{0, 600.0}, {45, 600.0}, {46, 420.0}};
    for (const Fall& f : faelle) {
        KARN07_STAB& s = stab(STIEL);
        s.vm.frei_fuk = 420.0;
        VerbindungsmittelDialog d;
        lade(d, s, f.typ);
        d.maske2data();
        EXPECT_DOUBLE_EQ(s.vm.frei_fuk, f.fu) << f.typ;
    }
}

TEST_F(Eingabe, SpecialNailSwitchedToConnectorNailDropsItsUserSizes)
{
    KARN07_STAB& s = stab(STIEL);
    VerbindungsmittelDialog d;
    lade(d, s, 16, 2);
    auto& u = d.vm_ben_sondernagel->ui;
    u.gb_frei->setChecked(true);
    u.sb_d->setValue(7.7);
    d.ui.cob_vm_method->setCurrentIndex(d.ui.cob_vm_method->findData(45));
    d.maske2data();
    EXPECT_EQ(s.benutzerdefiniert, 1); // the state before the switch
    EXPECT_FALSE(u.gb_frei->isChecked());
    EXPECT_TRUE(u.gb_frei->isHidden());
    EXPECT_TRUE(u.gb_TFKL->isHidden());
    EXPECT_DOUBLE_EQ(s.vm.d, VM_Produkt_Durchmesser(45, 0));
    d.maske2data();
    EXPECT_EQ(s.benutzerdefiniert, 0);
}

TEST_F(Eingabe, UncheckedUserNailTakesTheCatalogueSize)
{
    KARN07_STAB& s = stab(STIEL);
    VerbindungsmittelDialog d;
    lade(d, s, 0, 6); // 4.2 mm
    d.ui.cob_vm_l->setCurrentIndex(1);
    d.maske2data();
    EXPECT_DOUBLE_EQ(s.nagel_frei_d, 4.2);
    EXPECT_DOUBLE_EQ(s.nagel_frei_l, VM_Produkt_Laenge(0, 6, 1));
    // Ticking the group starts from that size.
    d.vm_ben_nagel->ui.gb_frei->setChecked(true);
    d.maske2data();
    EXPECT_DOUBLE_EQ(s.vm.d, 4.2);
    EXPECT_DOUBLE_EQ(s.vm.laenge, VM_Produkt_Laenge(0, 6, 1));
}

TEST_F(Eingabe, IncreaseFlagKeptWhenNoIncreaseBoxIsOffered)
{
    KARN07_STAB& s = stab(STIEL);
    s.vm.rax_erhoehung = 1;
    VerbindungsmittelDialog d;
    lade(d, s, 29); // a dowel shows neither increase box
    d.maske2data();
    EXPECT_EQ(s.vm.rax_erhoehung, 1);
    EXPECT_EQ(s.vm.erhoehung_tafel, 0);
}

TEST_F(Eingabe, ProductNameFillsTheTwentySixCharacterField)
{
    KARN07_STAB& s = stab(STIEL);
    VerbindungsmittelDialog d;
    lade(d, s, 43);
    EXPECT_EQ(d.vm_ben_assy->ui.le_ben_name->maxLength(), 26);
    EXPECT_EQ(d.vm_ben_spax->ui.le_ben_name->maxLength(), 26);
    d.vm_ben_assy->ui.le_ben_name->setText(QStringLiteral("Schraube mit einem sehr langen Namen"));
    d.maske2data();
    EXPECT_STREQ(s.vm.schraube_assy.name, "Schraube mit einem sehr la");
    d.vm_ben_assy->ui.le_ben_name->setText(QStringLiteral("Kurz"));
    d.maske2data();
    EXPECT_STREQ(s.vm.schraube_assy.name, "Kurz                      ");
}
