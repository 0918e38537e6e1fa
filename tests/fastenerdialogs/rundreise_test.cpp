// The road of a fastener through the dialog, family by family: chosen in
// the right diagonal's dialog and confirmed, calculated, saved, read again
// (the dialogs loaded as the main window loads them), calculated, the
// dialog opened and confirmed again, calculated again. Every step gives the
// utilisation of the first calculation, and the reopened dialog shows and
// writes back what was entered.

#include "dialog_fixture.h"

#include "model/projektdatei.h"
#include "recordops/stabhelp.h"
#include "verification/verifikation.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

class Rundreise : public DialogTest {
protected:
    std::string datei;
    void SetUp() override
    {
        DialogTest::SetUp();
        char name[] = "/tmp/karn07_dialog_rundreise_XXXXXX";
        const int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        close(fd);
        datei = name;
        lesen(quelle("examples/knoten1/work/POS1_01.inp"));
    }
    void TearDown() override { std::remove(datei.c_str()); }

    void lesen(const std::string& pfad)
    {
        Init_Model_Defaults(karn07_data);
        int zeile = 0;
        ASSERT_EQ(Read_Project_File(karn07_data, pfad.c_str(), &zeile), PROJEKT_GELESEN) << zeile;
        karn07_data.nw_verbindungsmittel = 1;
        karn07_data.nw_staebe = 0;
        karn07_data.nw_blech = 0;
    }

    // The right diagonal's fastener utilisation of a calculation.
    double rechnen()
    {
        karn07_data.ergebnisse_gueltig = 0;
        std::string text;
        EXPECT_EQ(Cal_Nachweise_Geprueft(karn07_data, 1, &text), 0) << text;
        EXPECT_EQ(stab(DIAGONALE_RECHTS).nw_vm_max.fehler, 0);
        return stab(DIAGONALE_RECHTS).nw_vm_max.max_ausnutzung;
    }
};

void typ_waehlen(VerbindungsmittelDialog& d, int typ)
{
    d.ui.cob_vm_method->setCurrentIndex(d.ui.cob_vm_method->findData(typ));
}

// F_v,Rk of the immediate result: a connector shows its own panel.
QString sofort_fv(VerbindungsmittelDialog& d)
{
    if (!d.vm_erg_duebel->isHidden())
        return d.vm_erg_duebel->ui.lbw_FvRk_su->text();
    EXPECT_FALSE(d.vm_erg_widerstand->isHidden()) << d.vm_erg_fehler->ui.lb_fehler->text().toStdString();
    return d.vm_erg_widerstand->ui.lbw_FvRk->text();
}

void ok(VerbindungsmittelDialog& d)
{
    d.ui.buttonBox->button(QDialogButtonBox::Ok)->click();
}

struct Familie {
    const char* name;
    std::function<void(VerbindungsmittelDialog&)> eingeben;
    // Two connectors do not fit the right diagonal of the example beside
    // the post: here their record through the dialog and the file (the
    // next test); their calculation is in the engine's and the window's
    // round trips of the project file.
    bool platz = true;
};

// The widgets as a user sets them; the rows are those of the shipped
// catalogues of the example.
const Familie familien[] = {
    {"Nagel", [](VerbindungsmittelDialog& d) {
         typ_waehlen(d, 0);
         d.ui.cob_vm_d->setCurrentIndex(6); // 4.2 mm, head 9.5
     }},
    {"Nagel frei mit eigenem Kopf", [](VerbindungsmittelDialog& d) {
         typ_waehlen(d, 0);
         d.ui.cob_vm_d->setCurrentIndex(3); // 3.1 mm, catalogue head 6.8
         auto& u = d.vm_ben_nagel->ui;
         u.gb_frei->setChecked(true);
         u.sb_frei_nagel_d->setValue(3.1);
         u.sb_frei_nagel_l->setValue(80.0);
         u.sb_frei_nagel_dk->setEnabled(true);
         u.sb_frei_nagel_dk->setValue(9.0);
     }},
    {"Sondernagel", [](VerbindungsmittelDialog& d) {
         typ_waehlen(d, 16);
         d.ui.cb_vorgebohrt->setChecked(false);
         d.ui.cob_vm_d->setCurrentIndex(3); // 4.2 mm: head 9, 100 / 75
     }},
    {"Sondernagel frei", [](VerbindungsmittelDialog& d) {
         typ_waehlen(d, 16);
         d.ui.cb_vorgebohrt->setChecked(false);
         auto& u = d.vm_ben_sondernagel->ui;
         u.gb_frei->setChecked(true);
         u.sb_d->setValue(4.2);
         u.sb_l->setValue(100.0);
         u.sb_lef->setValue(75.0);
         u.sb_dk->setValue(9.0);
     }},
    {"CNA", [](VerbindungsmittelDialog& d) {
         typ_waehlen(d, 45);
         d.ui.cob_vm_l->setCurrentIndex(4); // 75 / 60
     }},
    {"Klammer", [](VerbindungsmittelDialog& d) {
         typ_waehlen(d, 1);
         d.ui.cob_vm_d->setCurrentIndex(1);
     }},
    {"Holzschraube 6 x 60", [](VerbindungsmittelDialog& d) {
         typ_waehlen(d, 2);
         d.ui.cob_vm_d->setCurrentIndex(3); // 6.0: d1 4, dk 12, l_ef 36
         d.ui.cob_vm_l->setCurrentIndex(0);
     }},
    {"Holzschraube frei", [](VerbindungsmittelDialog& d) {
         typ_waehlen(d, 2);
         auto& u = d.vm_ben_schraube->ui;
         u.gb_frei->setChecked(true);
         u.sb_frei_schraube_d->setValue(8.0);
         u.sb_frei_schraube_d1->setValue(5.6);
         u.sb_frei_schraube_l->setValue(140.0);
         u.sb_frei_schraube_lef->setValue(80.0);
         u.sb_frei_schraube_dk->setValue(14.0);
     }},
    {"Holzschraube mit Scheibe ohne Mass", [](VerbindungsmittelDialog& d) {
         typ_waehlen(d, 2);
         d.ui.cob_vm_d->setCurrentIndex(4);
         auto& u = d.vm_ben_schraube->ui;
         u.gb_unterlegscheibe->setChecked(true);
         u.cb_frei_schraube_du_auto->setChecked(false);
         u.sb_frei_schraube_du->setValue(u.sb_frei_schraube_du->minimum());
     }},
    {"SPAX", [](VerbindungsmittelDialog& d) {
         typ_waehlen(d, 11);
         d.ui.cob_vm_d->setCurrentIndex(3);
         d.ui.cob_vm_l->setCurrentIndex(1);
     }},
    {"ASSY", [](VerbindungsmittelDialog& d) {
         typ_waehlen(d, 15);
         d.ui.cob_vm_d->setCurrentIndex(1);
         d.ui.cob_vm_l->setCurrentIndex(1);
     }},
    {"ASSY frei", [](VerbindungsmittelDialog& d) {
         typ_waehlen(d, 43);
         auto& u = d.vm_ben_assy->ui;
         u.sb_ben_d->setValue(8.0);
         u.sb_ben_d1->setValue(5.0);
         u.sb_ben_dk->setValue(14.5);
         u.sb_ben_l->setValue(160.0);
         u.sb_ben_lef_s->setValue(120.0);
     }},
    {"SPAX frei", [](VerbindungsmittelDialog& d) {
         typ_waehlen(d, 44);
         auto& u = d.vm_ben_spax->ui;
         u.sb_ben_d->setValue(6.0);
         u.sb_ben_d1->setValue(3.9);
         u.sb_ben_dk->setValue(12.0);
         u.sb_ben_l->setValue(120.0);
         u.sb_ben_lef_s->setValue(70.0);
     }},
    {"Stabduebel", [](VerbindungsmittelDialog& d) {
         typ_waehlen(d, 29);
         d.ui.cob_vm_d->setCurrentIndex(3);
     }},
    {"Bolzen", [](VerbindungsmittelDialog& d) {
         typ_waehlen(d, 30);
         d.ui.cob_vm_d->setCurrentIndex(2); // M10
     }},
    {"C2 mit M16", [](VerbindungsmittelDialog& d) {
         typ_waehlen(d, 32);
         d.ui.sb_zeilen->setValue(1);
         d.ui.sb_spalten->setValue(2);
         d.ui.sb_a1->setValue(80.0);
         d.ui.cob_vm_d->setCurrentIndex(1); // bolts 10 to 20
         d.vm_duebel->ui.cob_bolzen->setCurrentIndex(4); // M16
         d.ui.cb_rax_erhoehung822->setChecked(true);
     },
     false},
    {"C11 mit M12", [](VerbindungsmittelDialog& d) {
         typ_waehlen(d, 33);
         d.ui.sb_zeilen->setValue(1);
         d.ui.sb_spalten->setValue(2);
         d.ui.sb_a1->setValue(80.0);
         d.ui.cob_vm_d->setCurrentIndex(1); // bolts 12 to 20
         d.vm_duebel->ui.cob_bolzen->setCurrentIndex(3); // M12
     },
     false},
};

TEST_F(Rundreise, EveryFamilyKeepsItsUtilisationFromTheDialogThroughTheFile)
{
    for (const Familie& f : familien) {
        if (!f.platz)
            continue;
        SCOPED_TRACE(f.name);
        lesen(quelle("examples/knoten1/work/POS1_01.inp"));
        KARN07_STAB& s = stab(DIAGONALE_RECHTS);
        QString sofort;
        {
            VerbindungsmittelDialog d;
            d.show_stab(&s, &blech(), 0);
            f.eingeben(d);
            d.display_nachweise();
            sofort = sofort_fv(d);
            EXPECT_FALSE(sofort.isEmpty());
            ok(d);
        }
        const VERBINDUNGSMITTEL eingegeben = s.vm;
        const double erste = rechnen();
        EXPECT_GT(erste, 0.0);
        ASSERT_EQ(Write_Project_File(karn07_data, datei.c_str()), 1);

        lesen(datei);
        // The records as saved, before any dialog touches them.
        const VERBINDUNGSMITTEL& g = stab(DIAGONALE_RECHTS).vm;
        EXPECT_DOUBLE_EQ(g.d1, eingegeben.d1);
        EXPECT_DOUBLE_EQ(g.dk, eingegeben.dk);
        EXPECT_DOUBLE_EQ(g.gewindelaenge, eingegeben.gewindelaenge);
        EXPECT_DOUBLE_EQ(g.d_bolzen, eingegeben.d_bolzen);
        EXPECT_DOUBLE_EQ(g.d_blech, eingegeben.d_blech);
        EXPECT_DOUBLE_EQ(g.du, eingegeben.du);
        EXPECT_EQ(g.anzahl, eingegeben.anzahl);
        EXPECT_DOUBLE_EQ(rechnen(), erste);

        // The dialogs load their members as the main window does; opening
        // and confirming again changes nothing.
        VerbindungsmittelDialog d;
        d.show_stab(&stab(DIAGONALE_RECHTS), &blech(), 1);
        EXPECT_DOUBLE_EQ(rechnen(), erste);
        d.show_stab(&stab(DIAGONALE_RECHTS), &blech(), 0);
        EXPECT_EQ(sofort_fv(d), sofort);
        ok(d);
        const VERBINDUNGSMITTEL& n = stab(DIAGONALE_RECHTS).vm;
        EXPECT_DOUBLE_EQ(n.dk, eingegeben.dk);
        EXPECT_DOUBLE_EQ(n.d_bolzen, eingegeben.d_bolzen);
        EXPECT_DOUBLE_EQ(n.du, eingegeben.du);
        EXPECT_DOUBLE_EQ(rechnen(), erste);
    }
}

// The values of the faults that the road showed, by hand from the rows of
// the shipped catalogues and the washer table.
TEST_F(Rundreise, DialogWritesTheCataloguesScrewTheUsersHeadAndTheBoltsWasher)
{
    KARN07_STAB& s = stab(DIAGONALE_RECHTS);
    struct Case {
        const char* name;
        int familie;
        double d1, dk, lef, d_bolzen, du;
    } cases[] = {
        // ec5_schraube.dat "6.0 4.0 12.0 1 0.6 60 ...": l_ef = 0.6 x 60 = 36.
        {"Holzschraube 6 x 60", 6, 4.0, 12.0, 36.0, -99, -1.0},
        {"Nagel frei: Kopf 9 statt 6.8", 1, -99, 9.0, -99, -99, -99},
        // "with washer" without a size: no washer.
        {"Holzschraube mit Scheibe ohne Mass", 8, -99, -99, -99, -99, -1.0},
        // M16 with the automatic washer: D(16, 0) = 56 mm.
        {"C2 mit M16", 15, -99, -99, -99, 16.0, 56.0},
        // M12: D(12, 0) = 44 mm.
        {"C11 mit M12", 16, -99, -99, -99, 12.0, 44.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int zweimal = 0; zweimal < 2; ++zweimal) {
            if (zweimal == 1) {
                ASSERT_EQ(Write_Project_File(karn07_data, datei.c_str()), 1);
                lesen(datei);
            } else {
                lesen(quelle("examples/knoten1/work/POS1_01.inp"));
            }
            VerbindungsmittelDialog d;
            d.show_stab(&s, &blech(), 1);
            d.show_stab(&s, &blech(), 0);
            if (zweimal == 0)
                familien[c.familie].eingeben(d);
            ok(d);
            const VERBINDUNGSMITTEL& v = s.vm;
            if (c.d1 != -99)
                EXPECT_DOUBLE_EQ(v.d1, c.d1) << zweimal;
            if (c.dk != -99)
                EXPECT_DOUBLE_EQ(v.dk, c.dk) << zweimal;
            if (c.lef != -99)
                EXPECT_DOUBLE_EQ(v.gewindelaenge, c.lef) << zweimal;
            if (c.d_bolzen != -99)
                EXPECT_DOUBLE_EQ(v.d_bolzen, c.d_bolzen) << zweimal;
            if (c.du != -99)
                EXPECT_DOUBLE_EQ(v.du, c.du) << zweimal;
        }
    }
}

} // namespace
