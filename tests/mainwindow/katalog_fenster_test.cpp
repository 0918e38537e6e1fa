// A catalogue that the program could not read at its start reaches the
// user: the window names the file and the reason once after it is shown,
// and the check of the member whose fastener comes from it says in its
// result row that it was not carried out, and why.

#include "fenster.h"

#include "tests/report/vm_familien.h"

#include <QPointer>
#include <QProgressBar>
#include <QTest>

namespace {

// The example's private data folder copied without the special-nail file,
// read as the program reads it at its start.
class KatalogFehlt : public fenster::KatalogFenster {
protected:
    std::string privat;
    void SetUp() override
    {
        KatalogFenster::SetUp();
        privat = ordner + "/privat";
        QDir().mkpath(QString::fromStdString(privat));
        const QDir beispiel(QString::fromStdString(fenster::quelle("examples/knoten1/DATA/7r-krn07")));
        for (const QString& n : beispiel.entryList(QDir::Files))
            if (n != QStringLiteral("ec5_sondernagel.dat"))
                QFile::copy(beispiel.filePath(n), QString::fromStdString(privat + "/") + n);
        VM_Kataloge_Zuruecksetzen();
        Set_CurOb_Privat_Datapath(privat.c_str());
        Read_Model_Catalogues();
        // The example with special nails 4.2 x 100 in the post (row 4 of
        // the missing file); the plate analysis is not the subject here.
        beispiel_mit(
            [](KARN07_MODELL& m) {
                vm_familien::familie("Sondernagel").setzen(m.knoten.stab[STIEL]);
                m.nw_verbindungsmittel = 1;
                m.nw_blech = 0;
            },
            datei("POS1_01.inp"));
        Init_Model_Defaults(karn07_data);
    }
    void TearDown() override
    {
        unsetenv("KARN07_CLOSE_AFTER_MS");
        KatalogFenster::TearDown();
    }
    std::string fehlt() const { return privat + "/ec5_sondernagel.dat"; }
};

TEST_F(KatalogFehlt, WindowNamesTheFileAndReasonOnceAndTheRowSaysWhy)
{
    auto w = fenster();
    EXPECT_EQ(w->findChild<QMessageBox*>(QStringLiteral("kataloge_nicht_gelesen")), nullptr);
    w->show();
    QApplication::processEvents();
    QMessageBox* box = w->findChild<QMessageBox*>(QStringLiteral("kataloge_nicht_gelesen"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Hinweis"));
    EXPECT_EQ(box->text(), QStringLiteral("Kataloge nicht gelesen:\n") + QString::fromStdString(fehlt()) +
                               QStringLiteral(": Datei oder Ordner nicht vorhanden\n"
                                              "Verbindungsmittel und Lochbleche aus diesen Katalogen werden "
                                              "nicht nachgewiesen."));
    Fenster::bild(*box, "kataloge_nicht_gelesen.png");
    box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w->hide();
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->findChild<QMessageBox*>(QStringLiteral("kataloge_nicht_gelesen")), nullptr);

    // The calculation: the post's fastener check has a row of its own with
    // the reason instead of a bar, and the node is not verified.
    Ui_MainWindow07& ui = w->ui;
    ui.actionCalculation->trigger();
    const QString zeile = QString::fromUtf8("Verbindungsmittel Stiel: nicht nachgewiesen – ") +
                          QString::fromStdString(fehlt()) +
                          QStringLiteral(" nicht gelesen: Datei oder Ordner nicht vorhanden");
    int gefunden = -1;
    for (int i = 0; i < ERGEBNIS_ZEILEN; ++i)
        if (!w->ergebnis_name[i]->isHidden() && w->ergebnis_name[i]->text() == zeile)
            gefunden = i;
    ASSERT_GE(gefunden, 0);
    EXPECT_TRUE(w->ergebnis_balken[gefunden]->isHidden());
    EXPECT_TRUE(w->ergebnis_prozent[gefunden]->isHidden());
    EXPECT_EQ(ui.gb_ergebnisse->title(), QStringLiteral("nicht nachgewiesen: Verbindungsmittel Stiel"));
    EXPECT_TRUE(ui.gb_ergebnisse->styleSheet().contains(QStringLiteral("color : red;")));
    w->resize(1400, 900);
    ui.tabWidget->setCurrentIndex(2);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    Fenster::bild(*w, "katalog_fehlt_ergebnis.png");
}

// An unattended run is not held up by the note: the window ends itself at
// its time with the note open, and the note goes with the window.
TEST_F(KatalogFehlt, UnattendedRunEndsWithTheNoteOpen)
{
    setenv("KARN07_CLOSE_AFTER_MS", "200", 1);
    auto w = fenster();
    w->show();
    QApplication::processEvents();
    QPointer<QMessageBox> box = w->findChild<QMessageBox*>(QStringLiteral("kataloge_nicht_gelesen"));
    ASSERT_FALSE(box.isNull());
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->isVisible(); }, modalbox::FRIST_MS));
    w.reset();
    EXPECT_TRUE(box.isNull());
}

// The reasons of checks not carried out wrap inside the result group: the
// window after such a calculation asks for no more room than after the
// same calculation with the catalogue there, where each row is a name and
// a bar, and no more than before it.
TEST_F(KatalogFehlt, LongReasonsDoNotWidenOrLengthenTheWindow)
{
    // Special nails from the missing file in every member: five rows with
    // a path each, and five names in the group's title.
    beispiel_mit(
        [](KARN07_MODELL& m) {
            for (KARN07_STAB& s : m.knoten.stab)
                vm_familien::familie("Sondernagel").setzen(s);
            m.nw_verbindungsmittel = 1;
            m.nw_blech = 0;
        },
        datei("POS1_01.inp"));
    struct Groesse {
        QSize vorher, nachher;
        int offen = 0;
    };
    auto messen = [&](bool mit_katalog) {
        Groesse g;
        VM_Kataloge_Zuruecksetzen();
        Set_CurOb_Privat_Datapath(mit_katalog ? fenster::quelle("examples/knoten1/DATA/7r-krn07").c_str()
                                              : privat.c_str());
        Read_Model_Catalogues();
        Init_Model_Defaults(karn07_data);
        auto w = fenster();
        w->show();
        QApplication::processEvents();
        if (QMessageBox* box = w->findChild<QMessageBox*>(QStringLiteral("kataloge_nicht_gelesen")))
            box->close();
        w->ui.tabWidget->setCurrentIndex(2);
        QApplication::processEvents();
        g.vorher = w->minimumSizeHint().expandedTo(w->minimumSize());
        w->ui.actionCalculation->trigger();
        QApplication::processEvents();
        g.nachher = w->minimumSizeHint().expandedTo(w->minimumSize());
        g.offen = int(karn07_data.nachweise_offen.size());
        if (!mit_katalog) {
            // In a window of 1400 x 1000 every reason stands whole, in as
            // many lines as the row's width needs.
            w->resize(1400, 1000);
            QTest::qWait(50);
            for (int i = 0; i < ERGEBNIS_ZEILEN; ++i) {
                QLabel* name = w->ergebnis_name[i];
                if (name->isHidden() || !name->wordWrap())
                    continue;
                EXPECT_GE(name->height(), name->heightForWidth(name->width())) << name->text().toStdString();
                EXPECT_LE(name->geometry().right(), w->ui.gb_ergebnisse->width());
            }
            Fenster::bild(*w, "katalog_fehlt_fuenf_gruende.png");
            w->resize(w->minimumSize());
            QTest::qWait(50);
            Fenster::bild(*w, "katalog_fehlt_mindestgroesse.png");
        }
        return g;
    };
    const Groesse ohne = messen(false);
    const Groesse mit = messen(true);
    ASSERT_GE(ohne.offen, 4);
    EXPECT_EQ(mit.offen, 0);
    EXPECT_LE(ohne.nachher.width(), ohne.vorher.width());
    EXPECT_LE(ohne.nachher.width(), mit.nachher.width());
    EXPECT_LE(ohne.nachher.height(), std::max(ohne.vorher.height(), mit.nachher.height()));
}

} // namespace
