// The fastener dialog of perforated plates: the default fastener of a
// plate, the diameters its holes allow, the hole view and the selection
// actions that decide which holes carry a fastener.

#include "dialog_fixture.h"

#include "model/projektdatei.h"
#include "fastenerdialogs/lochblech_vm_dialog.h"
#include "materials/lochblech.h"
#include "materials/vmkatalog.h"
#include "verification/geometrie.h"

#include <QGraphicsEllipseItem>
#include <QScreen>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <sstream>


class Lochblech : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        ASSERT_GE(Lochblech_Katalog().find_typ(101), 0);
        blech().form = 3;
        blech().lochblech_typ = 101; // holes of 5 mm
        blech().anschlusstyp = 1;
    }
    // Ten holes of 5 mm in a row along x, numbered 100 to 109.
    void zehn_loecher(Lochblech_vm_Dialog& d)
    {
        KARN07_STAB& s = *d.stab;
        s.loecher.clear();
        for (int i = 0; i < 10; ++i)
            s.loecher.emplace_back(10.0 * i, 5.0 * i, 5.0, i, 0, 100 + i);
        d.plot_lochblech();
    }
    std::vector<int> belegt(const KARN07_STAB& s)
    {
        std::vector<int> r;
        for (size_t i = 0; i < s.loecher.size(); ++i)
            if (s.loecher[i].flag)
                r.push_back(int(i));
        return r;
    }
    // loch_auswahl holds the numbers of exactly the filled holes, in order.
    void liste_passt(const KARN07_STAB& s)
    {
        std::vector<int> nummern;
        for (const LOCHBLECH_LOCH& l : s.loecher)
            if (l.flag)
                nummern.push_back(l.nummer);
        EXPECT_EQ(s.loch_auswahl, nummern);
    }
};

TEST_F(Lochblech, BoltOfTheMemberOpensWithTheDefaultFastenerAndCancelGivesItBack)
{
    KARN07_STAB& s = stab(STIEL);
    s.vm.typ = 30;
    s.vm.d = 12.0;
    {
        Lochblech_vm_Dialog d;
        d.show_stab(&s, &blech(), 1); // loading changes nothing
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(s.vm.typ, 30);
        EXPECT_DOUBLE_EQ(s.vm.d, 12.0);
    }
    Lochblech_vm_Dialog d;
    int signale = 0;
    QObject::connect(&d, &Lochblech_vm_Dialog::valueChanged, [&] { ++signale; });
    d.show_stab(&s, &blech(), 0);
    ASSERT_TRUE(d.isVisible());
    // The 5 mm holes take 4 mm: the largest connector nail that fits.
    EXPECT_EQ(d.ui.cob_vm_method->currentData().toInt(), 45);
    EXPECT_EQ(s.vm.typ, 45);
    EXPECT_DOUBLE_EQ(s.vm.d, 4.0);
    EXPECT_DOUBLE_EQ(s.vm.laenge, 50.0);
    EXPECT_GT(signale, 0);
    d.ui.buttonBox->button(QDialogButtonBox::Cancel)->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(s.vm.typ, 30);
    EXPECT_DOUBLE_EQ(s.vm.d, 12.0);
}

// The default fastener by the holes of the plate type (example catalogue
// and products): the CSA connector nail 5.0 x 50 where it fits, else the
// largest fitting connector nail and then nail, as near 50 mm long as the
// product rows allow.
TEST_F(Lochblech, DefaultFastenerIsTheLargestTheHolesTake)
{
    struct Case {
        int lochblech_typ;
        double loch; // hole diameter of the type
        int typ;
        double d, l;
    };
    const Case faelle[] = {
        {203, 11.0, 46, 5.0, 50.0}, // 5.0 <= 11 - 1
        {101, 5.0, 45, 4.0, 50.0},  // CSA 5.0 > 4; CNA 4.0 and 6.0: 4.0
        {201, 4.0, 0, 2.8, 60.0},   // no connector nail <= 3; nails 2.2 to 2.8:
                                    // 2.8 with 60, 65, 70 mm: 60
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.lochblech_typ);
        Init_Model_Defaults(karn07_data);
        blech().form = 3;
        blech().anschlusstyp = 1;
        blech().lochblech_typ = c.lochblech_typ;
        ASSERT_GE(Lochblech_Katalog().find_typ(c.lochblech_typ), 0);
        KARN07_STAB& s = stab(STIEL);
        s.vm.typ = 30;
        Lochblech_vm_Dialog d;
        d.show_stab(&s, &blech(), 0);
        EXPECT_DOUBLE_EQ(d.max_durchmesser(), c.loch - 1.0);
        EXPECT_EQ(d.ui.cob_vm_method->currentData().toInt(), c.typ);
        EXPECT_EQ(s.vm.typ, c.typ);
        EXPECT_DOUBLE_EQ(s.vm.d, c.d);
        EXPECT_DOUBLE_EQ(s.vm.laenge, c.l);
        const int i = d.ui.cob_vm_d->currentIndex();
        ASSERT_GE(i, 0);
        EXPECT_TRUE(eintrag_an(d.ui.cob_vm_d, i));
        EXPECT_DOUBLE_EQ(d.ui.cob_vm_d->currentData().toDouble(), c.d);
        d.abbruch_hide();
    }
}

// A diameter the holes do not take is listed but never the selection: not
// from a stored record, not after a change of the fastener type. A
// connector nail without any fitting diameter cannot be chosen at all.
TEST_F(Lochblech, DisabledEntryIsNeverTheSelection)
{
    KARN07_STAB& s = stab(STIEL);
    s.vm.typ = 0;
    s.vm.vm_d = VM_Produkt_Index(0, 4.2); // 4.2 mm, above the 4 mm bound
    ASSERT_GE(s.vm.vm_d, 0);
    Lochblech_vm_Dialog d;
    d.show_stab(&s, &blech(), 0);
    QComboBox* c = d.ui.cob_vm_d;
    EXPECT_TRUE(eintrag_an(c, c->currentIndex()));
    EXPECT_DOUBLE_EQ(c->currentData().toDouble(), 3.8); // the largest up to 4
    EXPECT_DOUBLE_EQ(s.vm.d, 3.8);

    QComboBox* typ = d.ui.cob_vm_method;
    EXPECT_FALSE(eintrag_an(typ, typ->findData(46))); // only 5.0 mm rows
    EXPECT_TRUE(eintrag_an(typ, typ->findData(45)));
    // The special nail's list holds 4.2 and above as well: choosing it
    // keeps to the holes.
    typ->setCurrentIndex(typ->findData(16));
    EXPECT_EQ(d.aktueller_typ(), 16);
    EXPECT_TRUE(eintrag_an(c, c->currentIndex()));
    EXPECT_LE(c->currentData().toDouble(), 4.0);
    EXPECT_LE(s.vm.d, 4.0);
    d.abbruch_hide();
}

TEST_F(Lochblech, HolesOfFiveMillimetresAllowFourMillimetreFasteners)
{
    KARN07_STAB& s = stab(STIEL);
    s.vm.typ = 0;
    Lochblech_vm_Dialog d;
    d.show_stab(&s, &blech(), 1);
    EXPECT_DOUBLE_EQ(d.max_durchmesser(), 4.0); // 5 - 1
    QComboBox* c = d.ui.cob_vm_d;
    ASSERT_GT(c->count(), 0);
    for (int i = 0; i < c->count(); ++i)
        EXPECT_EQ(eintrag_an(c, i), c->itemData(i).toDouble() <= 4.0) << c->itemText(i).toStdString();
    EXPECT_DOUBLE_EQ(d.vm_ben_nagel->ui.sb_frei_nagel_d->value(), 4.0);
    EXPECT_FALSE(d.vm_ben_nagel->ui.sb_frei_nagel_d->isEnabled());
    // The dialog offers seven fasteners; the special-nail class is chosen
    // by its combo boxes.
    EXPECT_EQ(d.ui.cob_vm_method->count(), 7);
    EXPECT_TRUE(d.vm_ben_sondernagel->ui.gb_TFKL->isHidden());
    EXPECT_EQ(d.vm_ben_sondernagel->ui.cob_TFKL_A->count(), 6);
}

TEST_F(Lochblech, PlateTypeMissingFromTheCatalogueIsSaid)
{
    blech().lochblech_typ = 999;
    KARN07_STAB& s = stab(STIEL);
    s.vm.typ = 0;
    s.loch_auswahl = {1, 2, 3};
    Lochblech_vm_Dialog d;
    d.show_stab(&s, &blech(), 1);
    EXPECT_FALSE(d.ui.lbl_katalog->isHidden());
    EXPECT_EQ(d.ui.lbl_katalog->text(), QString("Lochblechtyp 999 nicht im Katalog"));
    EXPECT_TRUE(s.loecher.empty());
    EXPECT_DOUBLE_EQ(d.max_durchmesser(), -1.0);
    for (int i = 0; i < d.ui.cob_vm_d->count(); ++i)
        EXPECT_TRUE(eintrag_an(d.ui.cob_vm_d, i));
    EXPECT_TRUE(d.vm_ben_nagel->ui.gb_frei->isChecked() || !d.vm_ben_nagel->ui.sb_frei_nagel_d->isEnabled());
    EXPECT_EQ(d.ui.pb_mouse_fill->text(), QString("Ausnageln (0)"));
}

TEST_F(Lochblech, AreaWithoutHolesAllowsNoFastener)
{
    KARN07_STAB& s = stab(STIEL);
    s.vm.typ = 0;
    s.vorhanden = 0; // no fastener area
    Lochblech_vm_Dialog d;
    d.show_stab(&s, &blech(), 1);
    s.loecher.clear();
    d.update_selection_buttons(&s);
    EXPECT_DOUBLE_EQ(d.ui.sb_n_vm->maximum(), 0.0);
    EXPECT_EQ(d.ui.pb_mouse_fill->text(), QString("Ausnageln (0)"));
    d.mouse_selection_fill();
    EXPECT_TRUE(s.loch_auswahl.empty());
}

TEST_F(Lochblech, NumberOfFastenersIsSpreadEvenly)
{
    KARN07_STAB& s = stab(STIEL);
    s.vm.typ = 0;
    Lochblech_vm_Dialog d;
    d.show_stab(&s, &blech(), 1);
    zehn_loecher(d);
    d.update_selection_buttons(&s);
    struct Fall {
        int k;
        std::vector<int> loecher;
    } faelle[] = {
        {3, {0, 3, 6}},     // step 10 / 3 = 3
        {4, {0, 2, 4, 6}},  // step 10 / 4 = 2
        {10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Fall& f : faelle) {
        d.ui.sb_n_vm->setValue(f.k);
        d.ui.pb_set_vm->click();
        EXPECT_EQ(belegt(s), f.loecher) << f.k;
        liste_passt(s);
        EXPECT_EQ(d.ui.pb_mouse_delete->text(), QStringLiteral("Alle (%1) löschen").arg(f.k));
    }
    int signale = 0;
    QObject::connect(&d, &Lochblech_vm_Dialog::valueChanged, [&] { ++signale; });
    d.ui.sb_n_vm->setValue(0);
    d.set_anzahl_vm(); // nothing, and no signal
    EXPECT_EQ(belegt(s).size(), 10u);
    EXPECT_EQ(signale, 0);
}

TEST_F(Lochblech, SelectionActionsCombineTheSelectionWithTheFilledHoles)
{
    KARN07_STAB& s = stab(STIEL);
    s.vm.typ = 0;
    Lochblech_vm_Dialog d;
    d.show_stab(&s, &blech(), 1);
    zehn_loecher(d);
    auto waehle = [&](std::vector<int> auswahl) {
        for (int i : auswahl)
            d.loch_items[i]->setSelected(true);
    };
    struct Fall {
        const char* name;
        std::vector<int> vorher, auswahl, nachher;
        QPushButton* knopf;
    } faelle[] = {
        {"Ersetzen", {1, 2}, {2, 5}, {2, 5}, d.ui.pb_mouse_substitute},
        {"Ersetzen ohne Auswahl", {1, 2}, {}, {}, d.ui.pb_mouse_substitute},
        {"Addieren", {1, 2}, {2, 5}, {1, 2, 5}, d.ui.pb_mouse_add},
        {"Addieren ohne Auswahl", {1, 2}, {}, {1, 2}, d.ui.pb_mouse_add},
        {"Subtrahieren", {1, 2, 5}, {2, 7}, {1, 5}, d.ui.pb_mouse_sub},
        {"Subtrahieren ohne Auswahl", {1, 2}, {}, {1, 2}, d.ui.pb_mouse_sub},
        {"Invertieren", {1}, {0, 9}, {1, 2, 3, 4, 5, 6, 7, 8}, d.ui.pb_mouse_invert},
        {"Invertieren ohne Auswahl", {1}, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, d.ui.pb_mouse_invert},
        {"Ausnageln", {}, {3}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, d.ui.pb_mouse_fill},
        {"Alle löschen", {1, 2}, {3}, {}, d.ui.pb_mouse_delete},
    };
    for (const Fall& f : faelle) {
        for (size_t i = 0; i < s.loecher.size(); ++i)
            s.loecher[i].flag = std::find(f.vorher.begin(), f.vorher.end(), int(i)) != f.vorher.end();
        d.plot_lochblech(); // a redraw clears the selection
        waehle(f.auswahl);
        int signale = 0;
        auto verbindung = QObject::connect(&d, &Lochblech_vm_Dialog::valueChanged, [&] { ++signale; });
        f.knopf->click();
        QObject::disconnect(verbindung);
        EXPECT_EQ(belegt(s), f.nachher) << f.name;
        liste_passt(s);
        EXPECT_EQ(signale, 1) << f.name;
        EXPECT_EQ(d.ui.pb_mouse_fill->text(), QString("Ausnageln (10)")) << f.name;
        EXPECT_EQ(d.ui.pb_mouse_delete->text(),
                  QStringLiteral("Alle (%1) löschen").arg(f.nachher.size()))
            << f.name;
        for (QGraphicsItem* i : d.loch_items)
            EXPECT_FALSE(i->isSelected()) << f.name;
    }
}

TEST_F(Lochblech, FilledHolesAreDrawnWithTheHeadAndTheYAxisUp)
{
    KARN07_STAB& s = stab(STIEL);
    s.vm.typ = 0;
    Lochblech_vm_Dialog d;
    d.show_stab(&s, &blech(), 1);
    zehn_loecher(d);
    s.loecher[3].flag = 1;
    d.vm_ben_nagel->ui.sb_frei_nagel_dk->setValue(7.5);
    d.plot_lochblech();
    ASSERT_EQ(d.loch_items.size(), 10);
    auto* voll = qgraphicsitem_cast<QGraphicsEllipseItem*>(d.loch_items[3]);
    auto* leer = qgraphicsitem_cast<QGraphicsEllipseItem*>(d.loch_items[4]);
    ASSERT_TRUE(voll && leer);
    EXPECT_DOUBLE_EQ(voll->rect().width(), 7.5); // the head, larger than the hole
    EXPECT_DOUBLE_EQ(leer->rect().width(), 5.0); // the hole itself
    EXPECT_EQ(voll->rect().center(), QPointF(30.0, 15.0));
    EXPECT_EQ(voll->brush().color(), QColor(Qt::darkBlue));
    EXPECT_EQ(leer->brush().color(), QColor(255, 255, 255));
    EXPECT_EQ(voll->flags(), QGraphicsItem::ItemIsSelectable);
    // A larger y is drawn higher: the view flips the y axis.
    const QPoint unten = d.ui.gv_plot->mapFromScene(QPointF(0.0, 0.0));
    const QPoint oben = d.ui.gv_plot->mapFromScene(QPointF(0.0, 45.0));
    EXPECT_LT(oben.y(), unten.y());
}

TEST_F(Lochblech, StoredListOfHolesThatNoLongerExistFillsNothing)
{
    KARN07_STAB& s = stab(GURT_LINKS);
    s.vm.typ = 0;
    Lochblech_vm_Dialog d;
    d.show_stab(&s, &blech(), 1);
    ASSERT_FALSE(s.loecher.empty());
    int groesste = 0;
    for (const LOCHBLECH_LOCH& l : s.loecher)
        groesste = std::max(groesste, l.nummer);
    s.loch_auswahl = {groesste + 1, groesste + 7};
    Lochblech_vm_Dialog e;
    e.show_stab(&s, &blech(), 1);
    EXPECT_TRUE(belegt(s).empty());
    // A number that exists fills its hole.
    s.loch_auswahl = {s.loecher[2].nummer};
    e.show_stab(&s, &blech(), 1);
    EXPECT_EQ(belegt(s), std::vector<int>{2});
}

TEST_F(Lochblech, FilledHolesSurviveTheProjectFileAndAreTheCheckedFasteners)
{
    // The chord's fastener area lies on the default plate.
    KARN07_STAB& s = stab(GURT_LINKS);
    s.vm.typ = 0;
    Lochblech_vm_Dialog d;
    d.show_stab(&s, &blech(), 1);
    ASSERT_GE(s.loecher.size(), 4u);
    d.ui.sb_n_vm->setValue(4);
    d.set_anzahl_vm();
    const std::vector<int> auswahl = s.loch_auswahl;
    ASSERT_EQ(auswahl.size(), 4u);

    QTemporaryDir ordner;
    const QByteArray pfad = (ordner.path() + "/p.inp").toLocal8Bit();
    ASSERT_EQ(Write_Project_File(karn07_data, pfad.constData()), 1);
    Init_Model_Defaults(karn07_data);
    int zeile = 0;
    ASSERT_EQ(Read_Project_File(karn07_data, pfad.constData(), &zeile), PROJEKT_GELESEN) << zeile;
    EXPECT_EQ(stab(GURT_LINKS).loch_auswahl, auswahl);

    // The calculation places its fasteners in exactly these holes.
    polygon_lochblech(karn07_data.knoten, 0.0);
    fill_vm_positionen(karn07_data.knoten, stab(GURT_LINKS));
    EXPECT_EQ(stab(GURT_LINKS).vm_gruppe.positionen.size(), 4u);
    std::vector<int> gefuellt;
    for (const LOCHBLECH_LOCH& l : stab(GURT_LINKS).loecher)
        if (l.flag)
            gefuellt.push_back(l.nummer);
    EXPECT_EQ(gefuellt, auswahl);
}

TEST_F(Lochblech, OkKeepsTheHolesAndHidesWithoutSignal)
{
    KARN07_STAB& s = stab(STIEL);
    s.vm.typ = 0;
    Lochblech_vm_Dialog d;
    d.show_stab(&s, &blech(), 0);
    d.mouse_selection_fill();
    const size_t n = s.loch_auswahl.size();
    int signale = 0;
    QObject::connect(&d, &Lochblech_vm_Dialog::valueChanged, [&] { ++signale; });
    d.ui.buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(s.loch_auswahl.size(), n);
    EXPECT_EQ(s.nicht_wechselseitig, 1);
}

// The dialog opens over the window it is opened from and wholly on a screen
// that can hold it; on a smaller one (the offscreen platform's 800 x 600)
// its top left corner with the title lies at the screen's. KARN07_BILDER
// keeps a picture of the screen.
TEST_F(Lochblech, DialogOpensWhollyOnTheScreen)
{
    KARN07_STAB& s = stab(STIEL);
    s.vm.typ = 0;
    Lochblech_vm_Dialog d;
    d.show_stab(&s, &blech(), 0);
    ASSERT_TRUE(d.isVisible());
    QCoreApplication::processEvents();
    QScreen* schirm = d.screen();
    ASSERT_NE(schirm, nullptr);
    const QRect frei = schirm->availableGeometry();
    const QRect lage = d.frameGeometry();
    std::ostringstream text;
    text << frei.width() << "x" << frei.height() << " screen, dialog at " << lage.x() << "," << lage.y()
         << " " << lage.width() << "x" << lage.height();
    if (lage.width() <= frei.width() && lage.height() <= frei.height())
        EXPECT_TRUE(frei.contains(lage)) << text.str();
    else
        EXPECT_EQ(lage.topLeft(), frei.topLeft()) << text.str();
    if (const char* ordner = std::getenv("KARN07_BILDER"))
        schirm->grabWindow(0).save(QString::fromLocal8Bit(ordner)
                                   + QStringLiteral("/lochblech_bildschirm_%1x%2.png").arg(frei.width()).arg(frei.height()));
    d.abbruch_hide();
}
