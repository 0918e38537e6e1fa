// Two windows on one component: each read the project file when it opened.
// A save that finds the other window's save on the disk asks in the
// program's message box before it replaces it, on every road that saves
// (the tool bar and the exit dialog's "Ende mit Speichern"), in both
// orders; "nein" and the unattended run keep the file on the disk and the
// input marked as changed.

#include "fenster.h"

#include "model/projektdatei.h"
#include "mainwindow/exitdialog.h"
#include "mainwindow/ui_mainwindow07.h"

#include <QMessageBox>

using fenster::Beantworter;
using fenster::Fenster;

namespace {

class ZweiFenster : public Fenster {
protected:
    QString frage() const
    {
        return QStringLiteral("Die Eingabedatei wurde ge\u00e4ndert, seit dieses Fenster sie gelesen oder "
                              "gespeichert hat (etwa von einem zweiten Fenster dieses Bauteils):\n")
               + QString::fromLocal8Bit(inp_file)
               + QStringLiteral("\nMit den Eingaben dieses Fensters \u00fcberschreiben ?");
    }
    std::unique_ptr<KARN07_MODELL> gespeichert() const
    {
        std::unique_ptr<KARN07_MODELL> r(new KARN07_MODELL);
        Init_Model_Defaults(*r);
        EXPECT_EQ(Read_Project_File(*r, inp_file, nullptr), PROJEKT_GELESEN);
        return r;
    }
};

TEST_F(ZweiFenster, SaveOverTheOtherWindowsSaveAsksFirst)
{
    enum Weg { WERKZEUGLEISTE, ENDE_MIT_SPEICHERN };
    struct Fall {
        const char* name;
        Weg weg;
        bool fenster_zuletzt;  // this window saves after the other one
        const char* knopf;     // "" : the unattended run answers
        bool ersetzt;          // the later save replaced the earlier one
    } faelle[] = {
        {"Werkzeugleiste nein", WERKZEUGLEISTE, true, "nein", false},
        {"Werkzeugleiste unbeaufsichtigt", WERKZEUGLEISTE, true, "", false},
        {"Werkzeugleiste ja", WERKZEUGLEISTE, true, "ja", true},
        {"Ende mit Speichern nein", ENDE_MIT_SPEICHERN, true, "nein", false},
        {"Ende mit Speichern unbeaufsichtigt", ENDE_MIT_SPEICHERN, true, "", false},
        {"Ende mit Speichern ja", ENDE_MIT_SPEICHERN, true, "ja", true},
        // The window saves first: the other one asks when it saves.
        {"anderes Fenster nein", WERKZEUGLEISTE, false, "nein", false},
        {"anderes Fenster ja", WERKZEUGLEISTE, false, "ja", true},
    };
    const std::string beispiel = fenster::quelle("examples/knoten1/work/POS1_01.inp");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(QString::fromLocal8Bit(inp_file));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(beispiel), QString::fromLocal8Bit(inp_file)));
        Init_Model_Defaults(karn07_data);
        // Both windows open the component: this one, and the other one
        // with a model of its own.
        auto w = fenster();
        std::unique_ptr<KARN07_DATA> anderes(new KARN07_DATA);
        ASSERT_EQ(anderes->read_data(), 1);
        // The post at 60 degrees in the other window, at 70 in this one.
        anderes->knoten.stab[STIEL].winkel = 60.0;
        w->ui.sb_alfa_stiel->setValue(70.0);
        ASSERT_TRUE(w->ui.actionDaten_sichern->isEnabled());

        // The exit dialog's save ends the event loop (0) only when it saved;
        // otherwise the program goes on until the test ends the loop (77).
        int schleife = -1;
        auto fenster_speichert = [&] {
            if (f.weg == WERKZEUGLEISTE) {
                w->ui.actionDaten_sichern->trigger();
                return;
            }
            w->ui.actionEnde->trigger();  // the form goes into the model first
            EXPECT_TRUE(w->ende_dialog->isVisible());
            schleife = modalbox::schleife(*app, [&] { w->ende_dialog->butExitSave->click(); });
        };
        if (!*f.knopf)
            setenv("KARN07_CLOSE_AFTER_MS", "100", 1);
        Beantworter antwort{QString::fromLatin1(f.knopf)};
        int anderes_rc = -1;
        if (f.fenster_zuletzt) {
            anderes_rc = anderes->write_data();
            EXPECT_TRUE(antwort.texte.isEmpty());
            fenster_speichert();
        } else {
            fenster_speichert();
            EXPECT_TRUE(antwort.texte.isEmpty());
            anderes_rc = anderes->write_data();
        }
        unsetenv("KARN07_CLOSE_AFTER_MS");
        EXPECT_EQ(antwort.texte, QStringList{frage()});

        // The later one's post angle, or the earlier one's.
        const double spaet = f.fenster_zuletzt ? 70.0 : 60.0;
        const double frueh = f.fenster_zuletzt ? 60.0 : 70.0;
        EXPECT_DOUBLE_EQ(gespeichert()->knoten.stab[STIEL].winkel, f.ersetzt ? spaet : frueh);
        if (f.fenster_zuletzt) {
            EXPECT_EQ(anderes_rc, 1);
            // Not saved: the input stays marked as changed, and the exit
            // dialog's save does not end the program.
            EXPECT_EQ(w->ui.actionDaten_sichern->isEnabled(), !f.ersetzt);
            if (f.weg == ENDE_MIT_SPEICHERN) {
                EXPECT_EQ(schleife, f.ersetzt ? 0 : 77);
                EXPECT_EQ(w->ende_dialog->isVisible(), f.ersetzt);
            }
        } else {
            EXPECT_FALSE(w->ui.actionDaten_sichern->isEnabled());
            EXPECT_EQ(anderes_rc, f.ersetzt ? 1 : 0);
        }
        w->ende_dialog->hide();
    }
}

} // namespace
