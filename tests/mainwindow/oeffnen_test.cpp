// Opening a project keeps the forces the engineer stored: where the load
// table's rules would set a stored force to zero, the window asks first, and
// a switch the form does not show does not act on the loads.

#include "fenster.h"

#include "model/projektdatei.h"
#include "mainwindow/ui_mainwindow07.h"

#include <QMessageBox>
#include <QStandardItemModel>

#include <limits>

using fenster::Beantworter;
using fenster::Fenster;

namespace {

const QString FRAGE_DRUCK = QString::fromUtf8("Achtung! Die zulässigen Randabstände verringern\nsich aber alle "
                                              "Zugkräfte dieses Stabes zu Null gesetzt!\nForfahren?");
const QString FRAGE_BIEGUNG = QString::fromUtf8("Achtung! Die zulässigen Randabstände verringern sich aber\nalle "
                                                "Momente und Querkräfte dieses Stabes zu Null gesetzt!\nForfahren?");

// The force of member k in the combination, as the load table shows it.
QString zelle(MainWindow07& w, int kombi, int k, int spalte)
{
    QStandardItem* c = w.lasten_model->item(kombi, 0);
    for (int r = 0; c && r + 1 < c->rowCount(); ++r)
        if (c->child(r, 1)->data(Qt::UserRole + 1).toInt() == k)
            return c->child(r, spalte)->text();
    return QStringLiteral("<keine Zeile>");
}

class Oeffnen : public Fenster {
protected:
    std::string projekt() override { return std::string(); }

    std::unique_ptr<KARN07_MODELL> gespeichert()
    {
        std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
        Init_Model_Defaults(*m);
        EXPECT_EQ(Read_Project_File(*m, inp_file, nullptr), PROJEKT_GELESEN);
        return m;
    }
};

// A post flagged as compression member whose combination "Wind" stores a
// tension of 25 kN.
void stiel_unter_zug(KARN07_MODELL& m)
{
    m.knoten.stab[STIEL].vorhanden = 1;
    m.knoten.stab[STIEL].druckstab = 1;
    m.lasten.at(0).name = QStringLiteral("Wind");
    m.lasten.at(0).stab[STIEL].aktiv = 1;
    m.lasten.at(0).stab[STIEL].n_d = 25.0;
}

TEST_F(Oeffnen, StoredTensionOfACompressionMemberIsAskedForAndKeptUnlessYes)
{
    struct Fall {
        const char* name;
        const char* knopf;     // "" : the unattended run answers
        bool zug_bleibt;
    } faelle[] = {
        {"nein", "nein", true},
        {"unbeaufsichtigt", "", true},
        {"ja", "ja", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        projekt_schreiben(stiel_unter_zug);
        if (!*f.knopf)
            setenv("KARN07_CLOSE_AFTER_MS", "100", 1);
        Init_Model_Defaults(karn07_data);
        std::unique_ptr<MainWindow07> w;
        QStringList texte;
        {
            Beantworter antwort(QString::fromLatin1(f.knopf));
            w = fenster();
            texte = antwort.texte;
        }
        unsetenv("KARN07_CLOSE_AFTER_MS");
        // One question, naming member, combination and force, with the
        // question of the "Druckstab" box.
        ASSERT_EQ(texte.size(), 1) << texte.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(texte[0].contains(QStringLiteral("Stiel, LK Wind: Nd = 25.000 kN"))) << texte[0].toStdString();
        EXPECT_TRUE(texte[0].endsWith(FRAGE_DRUCK)) << texte[0].toStdString();

        EXPECT_EQ(w->ui.cb_stiel_druckstab->isChecked(), !f.zug_bleibt);
        EXPECT_EQ(zelle(*w, 0, STIEL, 2), QString::fromLatin1(f.zug_bleibt ? "25.000" : "0.000"));
        w->maske2data();
        EXPECT_DOUBLE_EQ(karn07_data.lasten.at(0).stab[STIEL].n_d, f.zug_bleibt ? 25.0 : 0.0);
        ASSERT_EQ(fenster::speichern(w.get()), 1);
        w.reset();
        std::unique_ptr<KARN07_MODELL> datei = gespeichert();
        EXPECT_DOUBLE_EQ(datei->lasten.at(0).stab[STIEL].n_d, f.zug_bleibt ? 25.0 : 0.0);
        EXPECT_EQ(datei->knoten.stab[STIEL].druckstab, f.zug_bleibt ? 0 : 1);
    }
}

// The chord's "Druckstab" exists in the form only for a two-part chord
// through the node. A one-piece chord whose file sets the flag keeps its
// tension without a question; a two-part chord is asked for like any member.
TEST_F(Oeffnen, ChordCompressionFlagActsOnlyWhereTheFormShowsIt)
{
    struct Fall {
        const char* name;
        int zweiteilig;
        bool gefragt;
    } faelle[] = {{"Gurt in einem Stück", 0, false}, {"Gurt zweiteilig", 1, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        projekt_schreiben([&f](KARN07_MODELL& m) {
            for (int k : {GURT_LINKS, GURT_RECHTS}) {
                m.knoten.stab[k].seite = 0;
                m.knoten.stab[k].zweiteilig = f.zweiteilig;
                m.knoten.stab[k].druckstab = 1;
            }
            m.knoten.stab[GURT_LINKS].winkel = f.zweiteilig ? 10.0 : 0.0;
            m.lasten.at(0).name = QStringLiteral("Schnee");
            m.lasten.at(0).stab[GURT_LINKS].aktiv = 1;
            m.lasten.at(0).stab[GURT_LINKS].n_d = 40.0;
        });
        Init_Model_Defaults(karn07_data);
        std::unique_ptr<MainWindow07> w;
        QStringList texte;
        {
            Beantworter antwort(QStringLiteral("nein"));
            w = fenster();
            texte = antwort.texte;
        }
        const QString liste = texte.join(QStringLiteral(" | "));
        EXPECT_EQ(liste.contains(QStringLiteral("Gurt links, LK Schnee: Nd = 40.000 kN")), f.gefragt)
            << liste.toStdString();
        // Either way the tension stays and the box shows why: unticked, and
        // enabled only where the chord can be a compression member.
        EXPECT_FALSE(w->ui.cb_gurt_druckstab->isChecked());
        EXPECT_EQ(w->ui.cb_gurt_druckstab->isEnabled(), f.zweiteilig == 1);
        EXPECT_EQ(zelle(*w, 0, GURT_LINKS, 2), QStringLiteral("40.000"));
        w->maske2data();
        EXPECT_DOUBLE_EQ(karn07_data.lasten.at(0).stab[GURT_LINKS].n_d, 40.0);
        EXPECT_EQ(karn07_data.knoten.stab[GURT_LINKS].druckstab, 0);
    }
}

// A diagonal that is not a bending member but stores a moment and a shear
// force: the bending box's question; "nein" ticks "Biegestab" and both stay.
TEST_F(Oeffnen, StoredMomentOfANonBendingMemberIsAskedFor)
{
    projekt_schreiben([](KARN07_MODELL& m) {
        m.knoten.stab[DIAGONALE_LINKS].vorhanden = 1;
        m.knoten.stab[DIAGONALE_LINKS].biegestab = 0;
        m.lasten.at(0).name = QStringLiteral("Eigengewicht");
        m.lasten.at(0).stab[DIAGONALE_LINKS].aktiv = 1;
        m.lasten.at(0).stab[DIAGONALE_LINKS].m_d = 1.5;
        m.lasten.at(0).stab[DIAGONALE_LINKS].v_d = -2.25;
    });
    Init_Model_Defaults(karn07_data);
    std::unique_ptr<MainWindow07> w;
    QStringList texte;
    {
        Beantworter antwort(QStringLiteral("nein"));
        w = fenster();
        texte = antwort.texte;
    }
    ASSERT_EQ(texte.size(), 1) << texte.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(texte[0].contains(QStringLiteral("Diag. links, LK Eigengewicht: Md = 1.500 kNm")));
    EXPECT_TRUE(texte[0].contains(QStringLiteral("Diag. links, LK Eigengewicht: Vd = -2.250 kN")));
    EXPECT_TRUE(texte[0].endsWith(FRAGE_BIEGUNG)) << texte[0].toStdString();
    EXPECT_TRUE(w->ui.cb_diag_li_biegestab->isChecked());
    EXPECT_EQ(zelle(*w, 0, DIAGONALE_LINKS, 3), QStringLiteral("1.500"));
    EXPECT_EQ(zelle(*w, 0, DIAGONALE_LINKS, 4), QStringLiteral("-2.250"));
}

} // namespace

namespace {

// Rules of the form that change what the file holds are listed once after
// opening; what the form derives from other values is not.
TEST_F(Oeffnen, ChangesOfTheFileAreListedAndDerivedValuesAreNot)
{
    struct Fall {
        const char* name;
        std::function<void(KARN07_MODELL&)> aendern;
        const char* zeile;  // a line of the list; nullptr: nothing listed
    } faelle[] = {
        // Outer plates: post, left and right diagonal take the chord's
        // thickness.
        {"aussen liegende Bleche",
         [](KARN07_MODELL& m) {
             m.knoten.blech.anschlusstyp = 1;
             m.knoten.stab[GURT_LINKS].t = 120.0;
             m.knoten.stab[STIEL].vorhanden = 1;
             m.knoten.stab[STIEL].t = 100.0;
         },
         "Stiel, t: 100.000 → 120.000"},
        // A one-sided chord has no angle of its own.
        {"einseitiger Gurt mit Winkel",
         [](KARN07_MODELL& m) {
             for (int k : {GURT_LINKS, GURT_RECHTS}) {
                 m.knoten.stab[k].seite = 1;
                 m.knoten.stab[k].zweiteilig = 0;
                 m.knoten.stab[k].druckstab = 0;
             }
             m.knoten.stab[GURT_LINKS].winkel = 15.0;
             m.knoten.stab[GURT_RECHTS].vorhanden = 0;
         },
         "Gurt, Winkel: 15.000 → 0.000"},
        // "Alle Verbindungsmittel gleich": the chord's fastener for all.
        {"gleiche Verbindungsmittel",
         [](KARN07_MODELL& m) {
             m.eq_all_vm = 1;
             m.knoten.stab[STIEL].vorhanden = 1;
             m.knoten.stab[STIEL].vm.bolzen_index = m.knoten.stab[GURT_LINKS].vm.bolzen_index == 3 ? 4 : 3;
         },
         "Stiel, Verbindungsmittel Bolzen: "},
        // Derived: k_mod of a catalogue class and the right chord's angle.
        {"k_mod und rechter Gurt",
         [](KARN07_MODELL& m) {
             m.lasten.at(0).klasse = 3;
             for (STAB_LASTWERTE& e : m.lasten.at(0).stab)
                 e.kmod = 0.5;
             m.knoten.stab[GURT_RECHTS].winkel = 100.0;
         },
         nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        projekt_schreiben(f.aendern);
        Init_Model_Defaults(karn07_data);
        std::unique_ptr<MainWindow07> w;
        {
            Beantworter antwort(QStringLiteral("nein"));
            w = fenster();
        }
        const QString liste = w->geaendert_beim_oeffnen.join(QStringLiteral(" | "));
        if (f.zeile)
            EXPECT_TRUE(liste.contains(QString::fromUtf8(f.zeile))) << liste.toStdString();
        else
            EXPECT_EQ(liste, QString());
    }
}

// The note shows what the file held: a switch stored as 4 is not "ja"
// already, a number of 1e20 is not twenty digits, and NaN or an infinity
// that the form made a number is a change (the difference of two of them
// is NaN, which no tolerance test sees).
TEST_F(Oeffnen, NoteShowsStoredSwitchesLargeNumbersAndNonFiniteValues)
{
    projekt_schreiben([](KARN07_MODELL& m) {
        m.nw_blech = 4;
        m.knoten.blech.h = 1e20;
    });
    Init_Model_Defaults(karn07_data);
    std::unique_ptr<MainWindow07> w;
    {
        Beantworter antwort(QStringLiteral("nein"));
        w = fenster();
    }
    const QString liste = w->geaendert_beim_oeffnen.join(QStringLiteral(" | "));
    EXPECT_TRUE(liste.contains(QString::fromUtf8("Nachweis Blech: 4 → ja"))) << liste.toStdString();
    EXPECT_TRUE(liste.contains(QString::fromUtf8("Blech, h: 1e+20 → "))) << liste.toStdString();
    w->show();
    QApplication::processEvents();
    QMessageBox* box = w->findChild<QMessageBox*>(QStringLiteral("geaendert_beim_oeffnen"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains(QString::fromUtf8("\nNachweis Blech: 4 → ja"))) << box->text().toStdString();
    Fenster::bild(*box, "geaendert_beim_oeffnen_zahlen.png");
    box->close();
    w->hide();

    // NaN and infinities no longer come from a file; the comparison still
    // sees them.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        double datei, form;
        const char* zeile;  // nullptr: not listed
    } faelle[] = {
        {nan, 999.0, "Blech, t: nan → 999.000"},
        {inf, 999.0, "Blech, t: inf → 999.000"},
        {-inf, 0.5, "Blech, t: -inf → 0.500"},
        {999.0, inf, "Blech, t: 999.000 → inf"},
        {nan, nan, nullptr},
        {inf, inf, nullptr},
        {2.5e7, 2.5e7, nullptr},
        {-3e300, 999.0, "Blech, t: -3e+300 → 999.000"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        std::unique_ptr<KARN07_MODELL> datei(new KARN07_MODELL), form(new KARN07_MODELL);
        Init_Model_Defaults(*datei);
        Init_Model_Defaults(*form);
        datei->knoten.blech.t = f.datei;
        form->knoten.blech.t = f.form;
        const QStringList l = Aenderungen_Beim_Oeffnen(*datei, *form);
        if (f.zeile)
            EXPECT_EQ(l, QStringList{QString::fromUtf8(f.zeile)});
        else
            EXPECT_TRUE(l.isEmpty()) << l.join(QStringLiteral(" | ")).toStdString();
    }
}

// The list is shown once, as a note beside the window, after it is shown.
TEST_F(Oeffnen, ChangesAreShownOnceAfterTheWindowIsShown)
{
    projekt_schreiben([](KARN07_MODELL& m) {
        m.knoten.blech.anschlusstyp = 1;
        m.knoten.stab[GURT_LINKS].t = 120.0;
        m.knoten.stab[STIEL].vorhanden = 1;
        m.knoten.stab[STIEL].t = 100.0;
    });
    Init_Model_Defaults(karn07_data);
    auto w = fenster();
    EXPECT_EQ(w->findChild<QMessageBox*>(QStringLiteral("geaendert_beim_oeffnen")), nullptr);
    w->show();
    QApplication::processEvents();
    QMessageBox* box = w->findChild<QMessageBox*>(QStringLiteral("geaendert_beim_oeffnen"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
    EXPECT_TRUE(box->text().startsWith(QString::fromUtf8("geändert beim Öffnen:\n")));
    EXPECT_TRUE(box->text().contains(QString::fromUtf8("Stiel, t: 100.000 → 120.000")));
    Fenster::bild(*box, "geaendert_beim_oeffnen.png");
    box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->findChild<QMessageBox*>(QStringLiteral("geaendert_beim_oeffnen")), nullptr);
    w->hide();
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->findChild<QMessageBox*>(QStringLiteral("geaendert_beim_oeffnen")), nullptr);
}

} // namespace

namespace {

// The table shows three decimals; the calculation and the next save take
// the value the file holds, and what the user enters in a cell.
TEST_F(Oeffnen, StoredForcesAndKmodKeepTheirDecimalsThroughTheTable)
{
    projekt_schreiben([](KARN07_MODELL& m) {
        m.knoten.stab[STIEL].vorhanden = 1;
        m.knoten.stab[STIEL].druckstab = 0;
        m.knoten.stab[STIEL].biegestab = 1;
        KNOTEN_SCHNITTGROESSEN& l = m.lasten.at(0);
        l.klasse = 8;  // "frei": the entered k_mod counts
        l.stab[STIEL].aktiv = 1;
        l.stab[STIEL].n_d = 8.85435;
        l.stab[STIEL].m_d = -0.00049;
        l.stab[STIEL].kmod = 0.8125;
    });
    Init_Model_Defaults(karn07_data);
    auto w = fenster();
    EXPECT_EQ(zelle(*w, 0, STIEL, 2), QStringLiteral("8.854"));
    EXPECT_EQ(zelle(*w, 0, STIEL, 5), QStringLiteral("0.813"));
    w->maske2data();
    const STAB_LASTWERTE& e = karn07_data.lasten.at(0).stab[STIEL];
    EXPECT_DOUBLE_EQ(e.n_d, 8.85435);
    EXPECT_DOUBLE_EQ(e.m_d, -0.00049);
    EXPECT_DOUBLE_EQ(e.kmod, 0.8125);
    // An entry through the cell's editor is the new value.
    QStandardItem* k = w->lasten_model->item(0, 0);
    for (int r = 0; r + 1 < k->rowCount(); ++r)
        if (k->child(r, 1)->data(Qt::UserRole + 1).toInt() == STIEL)
            k->child(r, 2)->setData(6.5, Qt::EditRole);
    w->maske2data();
    EXPECT_DOUBLE_EQ(karn07_data.lasten.at(0).stab[STIEL].n_d, 6.5);
    ASSERT_EQ(fenster::speichern(w.get()), 1);
    EXPECT_DOUBLE_EQ(gespeichert()->lasten.at(0).stab[STIEL].kmod, 0.8125);
}

} // namespace
