// A perforated plate designed in the window: the maker box and the type
// list agree, the greyed thickness field shows the chosen type's thickness
// and every fastener record takes it, and a design with filled holes
// reopens with its maker, type, thickness, holes and utilisations.

#include "fenster.h"

#include "model/projektdatei.h"
#include "fastenerdialogs/lochblech_vm_dialog.h"
#include "materials/vmkatalog.h"
#include "mainwindow/ui_mainwindow07.h"
#include "platform/varnwin.h"

#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <fstream>
#include <sstream>

using fenster::Fenster;

namespace {

// The perforated-plate dialog takes its default fastener from the product
// catalogues.
class LochblechFenster : public fenster::KatalogFenster {
protected:
    std::string projekt() override { return fenster::quelle("examples/knoten1/work/POS1_01.inp"); }
    void SetUp() override
    {
        KatalogFenster::SetUp();
        if (lochblech_katalog.typen.empty()) {
            lochblech_katalog.geladen = 0;
            ASSERT_EQ(lochblech_katalog.read(), 1);
        }
    }
};

const LOCHBLECH_TYP& typ_von(int id)
{
    const int i = lochblech_katalog.find_typ(id);
    EXPECT_GE(i, 0) << id;
    return lochblech_katalog.typen[size_t(std::max(i, 0))];
}

// Every type in the list is one of the shown maker's.
void liste_gehoert_zum_hersteller(const Ui_MainWindow07& ui)
{
    const int hersteller = ui.cob_lochblech_hersteller->currentData().toInt();
    ASSERT_GT(ui.cob_lochblech_id->count(), 0);
    for (int i = 0; i < ui.cob_lochblech_id->count(); ++i)
        EXPECT_EQ(typ_von(ui.cob_lochblech_id->itemData(i).toInt()).hersteller, hersteller)
            << ui.cob_lochblech_id->itemText(i).toStdString();
}

// The buttons that open the fastener dialogs of the present members, with
// the member each one opens.
std::vector<std::pair<QPushButton*, int>> knoepfe(const Ui_MainWindow07& ui)
{
    std::vector<std::pair<QPushButton*, int>> r;
    const int seite = ui.cob_gurt_seitig->currentData().toInt();
    r.push_back({ui.pb_vmGurtLi, seite == 2 && !ui.cb_gurt_zweiteilig->isChecked() ? 1 : 0});
    if (ui.cb_gurt_zweiteilig->isChecked())
        r.push_back({ui.pb_vmGurtRe, 1});
    if (ui.gb_stiel->isChecked())
        r.push_back({ui.pb_vmStiel, 2});
    if (ui.gb_diag_li->isChecked())
        r.push_back({ui.pb_vmDiagLi, 3});
    if (ui.gb_diag_re->isChecked())
        r.push_back({ui.pb_vmDiagRe, 4});
    return r;
}

// With KARN07_SHOT_DIR set: the window and the whole screen as PNG.
void bilder(MainWindow07* w, const QString& name)
{
    const char* dir = std::getenv("KARN07_SHOT_DIR");
    if (!dir)
        return;
    w->show();
    fenster::rufen(w, "plot_ansicht");
    QApplication::processEvents();
    const QString pfad = QString::fromLocal8Bit(dir) + QLatin1Char('/');
    w->grab().save(pfad + name + QStringLiteral("_fenster.png"));
    if (QScreen* s = QGuiApplication::primaryScreen())
        s->grabWindow(0).save(pfad + name + QStringLiteral("_bildschirm.png"));
    // The node's drawing large, with the fastener areas, y upwards.
    w->ui.cb_show_allowd_vm_area->setChecked(true);
    fenster::rufen(w, "plot_ansicht");
    if (QGraphicsScene* szene = w->szene_2d) {
        QImage bild(1600, 1200, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.translate(0, bild.height());
        p.scale(1, -1);
        szene->render(&p);
        p.end();
        bild.save(pfad + name + QStringLiteral("_zeichnung.png"));
        // The post's fastener area close up.
        bild.fill(Qt::white);
        QPainter q(&bild);
        q.translate(0, bild.height());
        q.scale(1, -1);
        szene->render(&q, QRectF(0, 0, bild.width(), bild.height()), QRectF(-140, 60, 280, 210));
        q.end();
        bild.save(pfad + name + QStringLiteral("_stiel.png"));
    }
    w->ui.cb_show_allowd_vm_area->setChecked(false);
}

// With KARN07_SHOT_DIR set: the dialog alone and the screen with the
// dialog on top.
void dialogbild(QDialog* d, const QString& name)
{
    const char* dir = std::getenv("KARN07_SHOT_DIR");
    if (!dir)
        return;
    d->raise();
    d->activateWindow();
    QApplication::processEvents();
    const QString pfad = QString::fromLocal8Bit(dir) + QLatin1Char('/');
    d->grab().save(pfad + name + QStringLiteral("_dialog.png"));
    if (QScreen* s = QGuiApplication::primaryScreen())
        s->grabWindow(0).save(pfad + name + QStringLiteral("_dialog_bildschirm.png"));
}

QList<double> rechnen(MainWindow07* w)
{
    karn07_data.ergebnisse_gueltig = 0;
    fenster::rufen(w, "display_nachweise");
    EXPECT_EQ(karn07_data.ergebnisse_gueltig, 1);
    return karn07_data.nachweise_ausnutzung;
}

struct Entwurf {
    int hersteller; // position in the maker list
    int typ;
};

// The example on a type of the first maker (3.0 mm, 5 mm holes) and on one
// of the second (2.0 mm): choose "Lochblech", the maker and the type, fill
// every member's holes ("Ausnageln"), confirm, calculate, save, reopen.
TEST_F(LochblechFenster, DesignWithFilledHolesReopensAsSaved)
{
    for (const Entwurf& e : {Entwurf{0, 104}, Entwurf{1, 202}}) {
        SCOPED_TRACE(e.typ);
        const LOCHBLECH_TYP& typ = typ_von(e.typ);
        ASSERT_EQ(typ.hersteller, e.hersteller);
        ASSERT_TRUE(QFile::remove(QString::fromStdString(datei("POS1_01.inp"))));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(fenster::quelle("examples/knoten1/work/POS1_01.inp")),
                                QString::fromStdString(datei("POS1_01.inp"))));
        std::vector<std::vector<int>> auswahl(ANZAHL_STAEBE);
        QList<double> vorher;
        {
            Init_Model_Defaults(karn07_data);
            auto w = fenster();
            Ui_MainWindow07& ui = w->ui;
            ui.cb_nw_blech->setChecked(false);
            ui.cob_blech_form->setCurrentIndex(ui.cob_blech_form->findData(3));
            liste_gehoert_zum_hersteller(ui);
            ui.cob_lochblech_hersteller->setCurrentIndex(ui.cob_lochblech_hersteller->findData(e.hersteller));
            liste_gehoert_zum_hersteller(ui);
            ui.cob_lochblech_id->setCurrentIndex(ui.cob_lochblech_id->findData(e.typ));
            ASSERT_EQ(ui.cob_lochblech_id->currentData().toInt(), e.typ);
            EXPECT_DOUBLE_EQ(ui.sb_blech_t->value(), typ.dicke);
            EXPECT_FALSE(ui.sb_blech_t->isEnabled());
            // A field of the plate large enough for the holes of every
            // member: the type's pattern over 800 x 500.
            ui.sb_blech_b->setValue(800.0);
            ui.sb_blech_h->setValue(500.0);
            for (const auto& [knopf, k] : knoepfe(ui)) {
                SCOPED_TRACE(k);
                knopf->click();
                Lochblech_vm_Dialog* d = w->lochblech_vm_dialog[k];
                ASSERT_TRUE(d->isVisible());
                d->mouse_selection_fill();
                if (k == 2)
                    dialogbild(d, QStringLiteral("lochblech_%1_stiel").arg(e.typ));
                d->ui.buttonBox->button(QDialogButtonBox::Ok)->click();
                EXPECT_FALSE(d->isVisible());
                // The default fastener fits the holes: at most hole - 1 mm.
                EXPECT_GT(karn07_data.knoten.stab[k].vm.d, 0.0);
                EXPECT_LE(karn07_data.knoten.stab[k].vm.d, typ.d - 1.0);
                auswahl[size_t(k)] = karn07_data.knoten.stab[k].loch_auswahl;
                EXPECT_FALSE(auswahl[size_t(k)].empty());
            }
            vorher = rechnen(w.get());
            ASSERT_FALSE(vorher.isEmpty());
            bilder(w.get(), QStringLiteral("lochblech_%1_vorher").arg(e.typ));
            // Every check takes the type's thickness.
            for (const auto& [knopf, k] : knoepfe(ui))
                EXPECT_DOUBLE_EQ(karn07_data.knoten.stab[k].vm.t_a, typ.dicke) << k;
            ASSERT_EQ(fenster::speichern(w.get()), 1);
        }
        {
            std::unique_ptr<KARN07_MODELL> f(new KARN07_MODELL);
            Init_Model_Defaults(*f);
            ASSERT_EQ(Read_Project_File(*f, inp_file, nullptr), PROJEKT_GELESEN);
            EXPECT_EQ(f->knoten.blech.lochblech_typ, e.typ);
            EXPECT_EQ(f->knoten.blech.lochblech_hersteller, e.hersteller);
            EXPECT_DOUBLE_EQ(f->knoten.blech.t, typ.dicke);
        }
        Init_Model_Defaults(karn07_data);
        auto w = fenster();
        Ui_MainWindow07& ui = w->ui;
        EXPECT_EQ(ui.cob_blech_form->currentData().toInt(), 3);
        EXPECT_EQ(ui.cob_lochblech_hersteller->currentData().toInt(), e.hersteller);
        EXPECT_EQ(ui.cob_lochblech_id->currentData().toInt(), e.typ);
        EXPECT_DOUBLE_EQ(ui.sb_blech_b->value(), 800.0);
        EXPECT_DOUBLE_EQ(ui.sb_blech_h->value(), 500.0);
        liste_gehoert_zum_hersteller(ui);
        EXPECT_DOUBLE_EQ(ui.sb_blech_t->value(), typ.dicke);
        EXPECT_FALSE(ui.sb_blech_t->isEnabled());
        const QList<double> nachher = rechnen(w.get());
        bilder(w.get(), QStringLiteral("lochblech_%1_nachher").arg(e.typ));
        for (const auto& [knopf, k] : knoepfe(ui)) {
            const KARN07_STAB& s = karn07_data.knoten.stab[k];
            EXPECT_EQ(s.loch_auswahl, auswahl[size_t(k)]) << k;
            // The numbers name the same holes: each one is filled.
            int belegt = 0;
            for (const LOCHBLECH_LOCH& l : s.loecher)
                belegt += l.flag != 0;
            EXPECT_EQ(belegt, int(auswahl[size_t(k)].size())) << k;
        }
        ASSERT_EQ(nachher.size(), vorher.size());
        for (int i = 0; i < vorher.size(); ++i)
            EXPECT_DOUBLE_EQ(nachher[i], vorher[i]) << i;
        // The dialog opens on the saved holes.
        ui.pb_vmStiel->click();
        EXPECT_EQ(w->lochblech_vm_dialog[2]->ui.pb_mouse_delete->text(),
                  QStringLiteral("Alle (%1) löschen").arg(auswahl[2].size()));
        w->lochblech_vm_dialog[2]->hide();
    }
}

// Choosing the form and accepting the offered type: the maker box shows the
// maker of the listed types, the greyed field the type's thickness, and the
// fastener record of every member after the transfer takes it.
TEST_F(LochblechFenster, OfferedTypeGivesItsThicknessToFormAndFasteners)
{
    Init_Model_Defaults(karn07_data);
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    EXPECT_NE(ui.cob_blech_form->currentData().toInt(), 3);
    ui.cob_blech_form->setCurrentIndex(ui.cob_blech_form->findData(3));
    liste_gehoert_zum_hersteller(ui);
    const LOCHBLECH_TYP& typ = typ_von(ui.cob_lochblech_id->currentData().toInt());
    EXPECT_DOUBLE_EQ(ui.sb_blech_t->value(), typ.dicke);
    EXPECT_FALSE(ui.sb_blech_t->isEnabled());
    w->maske2data();
    EXPECT_DOUBLE_EQ(karn07_data.knoten.blech.t, typ.dicke);
    EXPECT_DOUBLE_EQ(karn07_data.knoten.stab[0].vm.t_a, typ.dicke);
    // Switching the maker away and back keeps list and box together.
    for (int h : {1, 0}) {
        ui.cob_lochblech_hersteller->setCurrentIndex(ui.cob_lochblech_hersteller->findData(h));
        liste_gehoert_zum_hersteller(ui);
        EXPECT_DOUBLE_EQ(ui.sb_blech_t->value(), typ_von(ui.cob_lochblech_id->currentData().toInt()).dicke) << h;
    }
}

// A node on a perforated plate of type 103 (NLB_80x200x2.5, 2.5 mm thick)
// opened with a catalogue that no longer lists the type (its line removed
// and the count lowered, the file readable otherwise).
class LochblechTypFehlt : public LochblechFenster {
protected:
    std::string privat;
    std::vector<int> auswahl_stiel;
    void SetUp() override
    {
        LochblechFenster::SetUp();
        // Written with the whole catalogue, as another installation would;
        // connection type, material and the separate fasteners are those
        // that the form sets for a perforated plate, so that the only
        // question on opening is the type.
        for (int i = 0; i < 40; i += 2)
            auswahl_stiel.push_back(i);
        beispiel_mit(
            [this](KARN07_MODELL& m) {
                KARN07_BLECH& b = m.knoten.blech;
                b.form = 3;
                b.lochblech_hersteller = 0;
                b.lochblech_typ = 103;
                b.t = 2.5;
                if (b.anschlusstyp == 0)
                    b.anschlusstyp = 1;
                b.material = 12;
                m.eq_all_vm = 0;
                m.knoten.stab[STIEL].loch_auswahl = auswahl_stiel;
            },
            datei("POS1_01.inp"));
        privat = ordner + "/privat";
        QDir().mkpath(QString::fromStdString(privat));
        const QDir beispiel(QString::fromStdString(fenster::quelle("examples/knoten1/DATA/7r-krn07")));
        for (const QString& n : beispiel.entryList(QDir::Files))
            QFile::copy(beispiel.filePath(n), QString::fromStdString(privat + "/") + n);
        std::ifstream ein(privat + "/lochblech.dat", std::ios::binary);
        std::stringstream text;
        text << ein.rdbuf();
        ein.close();
        std::string t = text.str();
        const std::string zeile = "0 103 NLB_80x200x2.5 80 200 2.5 5 10 10 15 15 0 250 -1 -1\n";
        ASSERT_NE(t.find(zeile), std::string::npos);
        t.erase(t.find(zeile), zeile.size());
        ASSERT_EQ(t.compare(0, 6, "1 2 7\n"), 0);
        t.replace(0, 6, "1 2 6\n");
        std::ofstream(privat + "/lochblech.dat", std::ios::binary) << t;
        VM_Kataloge_Zuruecksetzen();
        Lochblech_Katalog() = LOCHBLECH_KATALOG();
        Set_CurOb_Privat_Datapath(privat.c_str());
        Read_Model_Catalogues();
        ASSERT_TRUE(Katalog_Lesefehler().empty());
        ASSERT_LT(lochblech_katalog.find_typ(103), 0);
        ASSERT_GE(lochblech_katalog.find_typ(101), 0);
        Init_Model_Defaults(karn07_data);
    }
    void TearDown() override
    {
        unsetenv("KARN07_CLOSE_AFTER_MS");
        Lochblech_Katalog() = LOCHBLECH_KATALOG();
        LochblechFenster::TearDown();
    }
    std::string katalog() const { return privat + "/lochblech.dat"; }
    QString verweigert() const
    {
        return QStringLiteral("Fehler: Fehler! Lochblechtyp 103 fehlt in ") + QString::fromStdString(katalog());
    }
    bool verweigert_gemeldet() const
    {
        for (const QString& m : fenster::meldungen())
            if (m.trimmed() == verweigert())
                return true;
        return false;
    }
};

// The form keeps the type and marks it, the transfer and a save keep it,
// nothing notes a change, the fastener dialog keeps the member's filled
// holes, and the calculation is refused naming the type and the file.
TEST_F(LochblechTypFehlt, TypeIsKeptShownAsMissingAndNotCalculated)
{
    {
        auto w = fenster();
        Ui_MainWindow07& ui = w->ui;
        EXPECT_EQ(ui.cob_blech_form->currentData().toInt(), 3);
        EXPECT_EQ(ui.cob_lochblech_id->currentData().toInt(), 103);
        EXPECT_EQ(ui.cob_lochblech_id->currentText(), QStringLiteral("Lochblechtyp 103 nicht im Katalog"));
        // Beside the maker's types that the catalogue has.
        EXPECT_GE(ui.cob_lochblech_id->findData(101), 0);
        EXPECT_DOUBLE_EQ(ui.sb_blech_t->value(), 2.5);
        for (const QString& z : w->geaendert_beim_oeffnen)
            EXPECT_FALSE(z.contains(QStringLiteral("Lochblech")) || z.startsWith(QStringLiteral("Blech, t")))
                << z.toStdString();
        w->maske2data();
        EXPECT_EQ(karn07_data.knoten.blech.lochblech_typ, 103);
        EXPECT_DOUBLE_EQ(karn07_data.knoten.blech.t, 2.5);

        // The dialog says that the type is missing; confirming it keeps the
        // stored holes, which it cannot show.
        w->show();
        ui.pb_vmStiel->click();
        Lochblech_vm_Dialog* d = w->lochblech_vm_dialog[STIEL];
        ASSERT_TRUE(d->isVisible());
        EXPECT_FALSE(d->ui.lbl_katalog->isHidden());
        EXPECT_EQ(d->ui.lbl_katalog->text(), QStringLiteral("Lochblechtyp 103 nicht im Katalog"));
        d->ui.buttonBox->button(QDialogButtonBox::Ok)->click();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(karn07_data.knoten.stab[STIEL].loch_auswahl, auswahl_stiel);
        EXPECT_EQ(karn07_data.knoten.blech.lochblech_typ, 103);

        fenster::meldungen().clear();
        karn07_data.ergebnisse_gueltig = 0;
        fenster::rufen(w.get(), "display_nachweise");
        EXPECT_TRUE(verweigert_gemeldet()) << (fenster::meldungen().empty() ? std::string("keine Meldung")
                                                                           : fenster::meldungen().front().toStdString());
        EXPECT_EQ(karn07_data.ergebnisse_gueltig, 0);
        EXPECT_TRUE(karn07_data.nachweise.isEmpty());
        bilder(w.get(), QStringLiteral("lochblech_103_fehlt"));
        ASSERT_EQ(fenster::speichern(w.get()), 1);
    }
    std::unique_ptr<KARN07_MODELL> f(new KARN07_MODELL);
    Init_Model_Defaults(*f);
    ASSERT_EQ(Read_Project_File(*f, datei("POS1_01.inp").c_str(), nullptr), PROJEKT_GELESEN);
    EXPECT_EQ(f->knoten.blech.form, 3);
    EXPECT_EQ(f->knoten.blech.lochblech_typ, 103);
    EXPECT_EQ(f->knoten.blech.lochblech_hersteller, 0);
    EXPECT_DOUBLE_EQ(f->knoten.blech.t, 2.5);
    EXPECT_EQ(f->knoten.stab[STIEL].loch_auswahl, auswahl_stiel);
}

// An unattended run: the calculation is refused as in the window, and the
// run ends by itself with the project file as it was.
TEST_F(LochblechTypFehlt, UnattendedRunRefusesAndKeepsTheFile)
{
    QFile vorher(QString::fromStdString(datei("POS1_01.inp")));
    ASSERT_TRUE(vorher.open(QIODevice::ReadOnly));
    const QByteArray inhalt = vorher.readAll();
    vorher.close();
    setenv("KARN07_CLOSE_AFTER_MS", "300", 1);
    auto w = fenster();
    w->show();
    QApplication::processEvents();
    if (QMessageBox* note = w->findChild<QMessageBox*>(QStringLiteral("geaendert_beim_oeffnen"))) {
        EXPECT_FALSE(note->text().contains(QStringLiteral("Lochblech"))) << note->text().toStdString();
    }
    fenster::meldungen().clear();
    w->ui.actionCalculation->trigger();
    EXPECT_TRUE(verweigert_gemeldet());
    EXPECT_EQ(karn07_data.ergebnisse_gueltig, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->isVisible(); }, 10000));
    QFile nachher(QString::fromStdString(datei("POS1_01.inp")));
    ASSERT_TRUE(nachher.open(QIODevice::ReadOnly));
    EXPECT_EQ(nachher.readAll(), inhalt);
}

} // namespace
