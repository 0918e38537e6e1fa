// The import of members and internal forces from the environment, started
// from the window's action: the internal-force selection tool is a script
// of the test's EXEC that leaves a result file of cuts.

#include "fenster.h"

#include <functional>

#include "../import/schnitt_fixture.h"
#include "../import/tool_fixture.h"

#include "import/dlg_import.h"
#include "import/korvamel.h"
#include "import/stabimport.h"
#include "import/werkzeuge.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>

namespace {

using fenster::Fenster;

class Import_Fenster : public Fenster {
protected:
    fs::path log;

    void SetUp() override
    {
        Fenster::SetUp();
        // EXEC of the run: the example's program folder with the solver,
        // and the two tools of the environment as scripts.
        const fs::path exec = fs::path(ordner) / "exec";
        log = fs::path(ordner) / "log";
        fs::create_directories(exec / "7r-krn07");
        fs::create_directories(log);
        for (const auto& e : fs::directory_iterator(fenster::quelle("examples/knoten1/EXEC/7r-krn07")))
            fs::create_symlink(e.path(), exec / "7r-krn07" / e.path().filename());
        fs::create_symlink(KARN07_PLAVEX, exec / "7r-krn07" / "plavex");
        Write_All(log / "auswahl", "1 2 \xAE" "Pos 1\xAF \xAE\xAF \xAE\xAF \xAE/daten/POS1\xAF \xAE\xAF \xAE\xAF 0\n");
        Write_Script(exec / "Quirnelo", "cp \"$FAKE_LOG/auswahl\" \"$TEMP/Quirnelo.tmp\"\n");
        Write_Script(exec / "Korvamel",
                     "if [ -f \"$FAKE_LOG/ergebnis\" ]; then cp \"$FAKE_LOG/ergebnis\" \"$TEMP/Korvamel.res\"; fi\n");
        setenv("EXEC", exec.c_str(), 1);
        setenv("FAKE_LOG", log.c_str(), 1);
        Read_Folders();
        std::strcat(font_dir, "/karn07_fonts");
        Import_Temp_Folder_Remove();
        Tool_Answer() = 0;
        Set_BeamCut_Question_Handler(Tool_Question_Handler);
    }

    void TearDown() override
    {
        Set_BeamCut_Question_Handler(nullptr);
        Reset_BeamCut_Import();
        Import_Temp_Folder_Remove();
        unsetenv("FAKE_LOG");
        Fenster::TearDown();
    }

    // The selection tool's result: one combination (id 1, value 0.8) for the
    // first of the five members' rows, with the six force components of each
    // member from `kraft`.
    void eine_kombination(const std::vector<Schnitt_Stab>& staebe, const char* name,
                          const std::function<std::vector<double>(int)>& kraft)
    {
        Schnitt_Zeile z;
        for (int i = 0; i < 5; ++i) {
            const std::vector<double> k = kraft(i);
            z.werte.insert(z.werte.end(), k.begin(), k.end());
        }
        z.id = 1;
        z.wert = 0.8;
        z.text2 = name;
        std::vector<int> zeilen(5, 0);
        zeilen[0] = 1;
        Write_All(log / "ergebnis", Schnitt_Datei(staebe, zeilen, {z}));
    }
};

// Runs `tun` and clicks the button of the protocol dialog it opens, once
// the dialog is shown; keeps a picture of it when KARN07_SHOT_DIR names a
// folder.
void Protokoll_Antworten(const QString& knopf, const std::function<void()>& tun)
{
    modalbox::mit_box<Dlg_Import>(
        tun,
        [&knopf](Dlg_Import* d) {
            if (const char* dir = std::getenv("KARN07_SHOT_DIR"))
                d->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/import_fenster_protokoll.png"));
            for (QPushButton* b : {d->pb_abbruch, d->pb_ersetzen, d->pb_anfuegen})
                if (b->isVisible() && b->text() == knopf) {
                    b->click();
                    return true;
                }
            ADD_FAILURE() << "the protocol dialog has no button " << knopf.toStdString();
            d->reject();
            return true;
        },
        "the import protocol dialog");
}

// Every value the form shows, by object name, and every cell of the load
// table: what an import that stopped must leave as it was.
QStringList Formwerte(const MainWindow07& w)
{
    QStringList werte;
    for (const QDoubleSpinBox* b : w.findChildren<QDoubleSpinBox*>())
        werte << b->objectName() + QLatin1Char('=') + QString::number(b->value(), 'g', 17);
    for (const QSpinBox* b : w.findChildren<QSpinBox*>())
        werte << b->objectName() + QLatin1Char('=') + QString::number(b->value());
    for (const QComboBox* b : w.findChildren<QComboBox*>())
        werte << b->objectName() + QLatin1Char('=') + QString::number(b->currentIndex());
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
        if (b->isCheckable())
            werte << b->objectName() + QLatin1Char('=') + QString::number(b->isChecked());
    for (const QGroupBox* b : w.findChildren<QGroupBox*>())
        if (b->isCheckable())
            werte << b->objectName() + QLatin1Char('=') + QString::number(b->isChecked());
    for (const QLineEdit* e : w.findChildren<QLineEdit*>())
        werte << e->objectName() + QLatin1Char('=') + e->text();
    const QStandardItemModel& m = *w.lasten_model;
    for (int r = 0; r < m.rowCount(); ++r)
        for (int c = 0; c < m.columnCount(); ++c)
            werte << QStringLiteral("last %1,%2=").arg(r).arg(c) + m.index(r, c).data().toString();
    return werte;
}

}  // namespace

// A tool of the import that is missing or that is there but cannot be
// started is named in the import's dialog with its path and the reason,
// and only a missing one is "nicht installiert": the component selection,
// the selection of forces, and the extractor of an archived component.
// No tool runs after it (each fake tool leaves a marker file when it
// runs, and the selection of forces has a result ready that would add a
// combination), and the form, the load table and the project file stay as
// they were.
TEST_F(Import_Fenster, ToolThatCannotBeStartedIsNamedWithTheReason)
{
    auto w = fenster();
    w->show();
    std::vector<Schnitt_Stab> staebe(5);
    const double winkel[5] = {0.0, 180.0, 90.0, 45.0, 135.0};
    for (int i = 0; i < 5; ++i) {
        staebe[static_cast<size_t>(i)].winkel = winkel[i];
        staebe[static_cast<size_t>(i)].d1 = 12.0;
        staebe[static_cast<size_t>(i)].d2 = 20.0;
    }
    eine_kombination(staebe, "Nie", [](int) { return std::vector<double>{-10.0, 0.0, 0.0, 0.0, 0.0, 0.0}; });
    karn07_data.import_geo = 1;
    karn07_data.import_mat = 1;
    const fs::path exec = NUVGetEnv("EXEC");

    // What is put in the tool's place.
    enum Platz { FEHLT, OHNE_STARTRECHT, KEIN_PROGRAMM, ORDNER };
    struct Case {
        const char* werkzeug;
        const char* worte;   // the dialog's words for the tool
        Platz platz;
        const char* zeile;   // the first line after the tool's name
        const char* grund;   // the reason behind the path
        bool auswahl_lief;   // the component selection ran before
        bool archiviert;     // the component chosen is in an archive
    };
    const char* const bauteile = "zur Auswahl von Bauteilen (Quirnelo)";
    const char* const kraefte = "zur Auswahl von Schnittgrößen (Korvamel)";
    const char* const entpacken = "zum Entpacken von Archiven (7za)";
    const Case cases[] = {
        {"Quirnelo", bauteile, FEHLT, "ist nicht installiert", "Datei oder Ordner nicht vorhanden", false, false},
        {"Quirnelo", bauteile, OHNE_STARTRECHT, "kann nicht gestartet werden", "keine Berechtigung zum Starten", false, false},
        {"Quirnelo", bauteile, KEIN_PROGRAMM, "kann nicht gestartet werden", "kein startbares Programm", false, false},
        {"Quirnelo", bauteile, ORDNER, "kann nicht gestartet werden", "ist ein Ordner", false, false},
        {"Korvamel", kraefte, FEHLT, "ist nicht installiert", "Datei oder Ordner nicht vorhanden", true, false},
        {"Korvamel", kraefte, OHNE_STARTRECHT, "kann nicht gestartet werden", "keine Berechtigung zum Starten", true, false},
        {"Korvamel", kraefte, KEIN_PROGRAMM, "kann nicht gestartet werden", "kein startbares Programm", true, false},
        {"Korvamel", kraefte, ORDNER, "kann nicht gestartet werden", "ist ein Ordner", true, false},
        {"7za", entpacken, FEHLT, "ist nicht installiert", "Datei oder Ordner nicht vorhanden", true, true},
        {"7za", entpacken, OHNE_STARTRECHT, "kann nicht gestartet werden", "keine Berechtigung zum Starten", true, true},
        {"7za", entpacken, KEIN_PROGRAMM, "kann nicht gestartet werden", "kein startbares Programm", true, true},
        {"7za", entpacken, ORDNER, "kann nicht gestartet werden", "ist ein Ordner", true, true},
    };
    // An archive the extractor would be given: a readable file.
    const fs::path archiv = log / "POS1.7z";
    Write_All(archiv, "ein Archiv\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.werkzeug) + " " + std::to_string(c.platz));
        // Both tools as they work, each noting that it ran.
        Write_Script(exec / "Quirnelo", "touch \"$FAKE_LOG/Quirnelo.lief\"\n"
                                        "cp \"$FAKE_LOG/auswahl\" \"$TEMP/Quirnelo.tmp\"\n");
        Write_Script(exec / "Korvamel", "touch \"$FAKE_LOG/Korvamel.lief\"\n"
                                        "cp \"$FAKE_LOG/ergebnis\" \"$TEMP/Korvamel.res\"\n");
        Write_All(log / "auswahl", std::string("1 2 \xAE" "Pos 1\xAF \xAE\xAF \xAE\xAF \xAE/daten/POS1\xAF \xAE\xAF \xAE\xAF ") +
                                       (c.archiviert ? "1 \xAE" + archiv.string() + "\xAF\n" : std::string("0\n")));
        const fs::path programm = exec / c.werkzeug;
        fs::remove(programm);
        switch (c.platz) {
        case FEHLT:
            break;
        case OHNE_STARTRECHT:
            // The working script, without its run permission.
            Write_Script(programm, std::string("touch \"$FAKE_LOG/") + c.werkzeug + ".lief\"\n");
            fs::permissions(programm, fs::perms::owner_read | fs::perms::owner_write);
            break;
        case KEIN_PROGRAMM:
            // Commands without the interpreter line: the system does not
            // run them, and no shell may take them up in its place.
            Write_All(programm, std::string("touch \"$FAKE_LOG/") + c.werkzeug + ".lief\"\n");
            fs::permissions(programm, fs::perms::owner_all);
            break;
        case ORDNER:
            fs::create_directory(programm);
            break;
        }
        for (const char* t : {"Quirnelo", "Korvamel", "7za"})
            fs::remove(log / (std::string(t) + ".lief"));
        const QStringList vorher = Formwerte(*w);
        const std::string datei_vorher = Read_All(inp_file);
        ASSERT_FALSE(datei_vorher.empty());

        QString fehler;
        QStringList knoepfe;
        modalbox::mit_box<Dlg_Import>(
            [&] { w->ui.actionSchnittgr_import->trigger(); },
            [&](Dlg_Import* d) {
                fehler = d->lb_fehler->text();
                for (QPushButton* b : {d->pb_abbruch, d->pb_ersetzen, d->pb_anfuegen})
                    if (b->isVisible())
                        knoepfe << b->text();
                d->pb_abbruch->click();
                return true;
            },
            "the import protocol dialog");

        EXPECT_EQ(fehler.toStdString(), std::string("Import abgebrochen: Das NUV-Werkzeug ") + c.worte + " " +
                                             c.zeile + ":\n" + programm.string() + ": " + c.grund + "\n");
        EXPECT_EQ(knoepfe, QStringList({"Import &abbrechen"}));
        EXPECT_EQ(fs::exists(log / "Quirnelo.lief"), c.auswahl_lief);
        EXPECT_FALSE(fs::exists(log / "Korvamel.lief"));
        EXPECT_FALSE(fs::exists(log / (std::string(c.werkzeug) + ".lief")));
        EXPECT_EQ(Formwerte(*w), vorher);
        EXPECT_EQ(Read_All(inp_file), datei_vorher);
        fs::remove_all(programm);
    }
}

TEST_F(Import_Fenster, ActionFillsFormAndLoadTableAndTheNodeIsCalculated)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    w->show();
    KARN07_DATA& m = karn07_data;
    m.import_geo = 1;
    m.import_mat = 0;

    // The environment's node is the example node: its members' directions
    // into the node from the form's angles (chord 0/180, post, the left
    // diagonal as it stands, the right one from the other side) and its
    // sections in cm.
    const double stiel = ui.sb_alfa_stiel->value();
    const double diag_li = ui.sb_alfa_diag_li->value();
    const double diag_re = ui.sb_alfa_diag_re->value();
    std::vector<Schnitt_Stab> staebe(5);
    const double winkel[5] = {0.0, 180.0, stiel, diag_li, 180.0 - diag_re};
    QDoubleSpinBox* dicke[5] = {ui.sb_t_gurt, ui.sb_t_gurt, ui.sb_t_stiel, ui.sb_t_diag_li, ui.sb_t_diag_re};
    QDoubleSpinBox* breite[5] = {ui.sb_b_gurt, ui.sb_b_gurt, ui.sb_b_stiel, ui.sb_b_diag_li, ui.sb_b_diag_re};
    for (int i = 0; i < 5; ++i) {
        staebe[static_cast<size_t>(i)].winkel = winkel[i];
        staebe[static_cast<size_t>(i)].d1 = dicke[i]->value() / 10.0;
        staebe[static_cast<size_t>(i)].d2 = breite[i]->value() / 10.0;
    }
    // One balanced combination: the chord carries 10 kN of compression
    // through the node, the other members carry nothing.
    eine_kombination(staebe, "LK Umgebung", [](int i) {
        return std::vector<double>{i < 2 ? -10.0 : 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    });

    // The form differs from the environment's node before the import.
    ui.sb_alfa_stiel->setValue(stiel - 5.0);
    ui.sb_t_stiel->setValue(dicke[2]->value() + 20.0);
    fenster::rufen(w.get(), "plot_ansicht");
    const QRectF vorher = w->szene_2d->itemsBoundingRect();
    const int kombinationen = w->lasten_model->rowCount();

    Protokoll_Antworten(QString::fromUtf8("Lastkombinationen &anfügen"), [&] { ui.actionSchnittgr_import->trigger(); });

    EXPECT_TRUE(Import_Fehler().isEmpty()) << Import_Fehler().toStdString();
    EXPECT_NEAR(ui.sb_alfa_stiel->value(), stiel, 1e-9);
    EXPECT_NEAR(ui.sb_t_stiel->value(), staebe[2].d1 * 10.0, 1e-9);
    EXPECT_EQ(w->lasten_model->rowCount(), kombinationen + 1);
    // The 2D view was drawn anew for the node as imported.
    EXPECT_NE(w->szene_2d->itemsBoundingRect(), vorher);
    Fenster::bild(*w, "nach_import.png");

    // The imported node is calculated.
    ASSERT_TRUE(ui.actionCalculation->isEnabled());
    ui.actionCalculation->trigger();
    EXPECT_EQ(m.ergebnisse_gueltig, 1);
    EXPECT_GT(m.nachweise.size(), 0);
}

// An imported shear force of a post that is not a bending member would be
// set to zero by the load table: the import asks with the bending box's
// question, and "nein" ticks "Biegestab" so that the force arrives.
TEST_F(Import_Fenster, ImportedShearOfANonBendingMemberIsAskedFor)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    w->show();
    karn07_data.import_geo = 0;
    karn07_data.import_mat = 0;
    ui.gb_stiel->setChecked(true);
    ui.cb_stiel_biegestab->setChecked(false);
    std::vector<Schnitt_Stab> staebe(5);
    const double winkel[5] = {0.0, 180.0, ui.sb_alfa_stiel->value(), ui.sb_alfa_diag_li->value(),
                              180.0 - ui.sb_alfa_diag_re->value()};
    for (int i = 0; i < 5; ++i) {
        staebe[static_cast<size_t>(i)].winkel = winkel[i];
        staebe[static_cast<size_t>(i)].d1 = 12.0;
        staebe[static_cast<size_t>(i)].d2 = 20.0;
    }
    // The post carries 5 kN across its axis (third force component).
    eine_kombination(staebe, "Quer", [](int i) {
        return std::vector<double>{-1.0, 0.0, i == 2 ? 5.0 : 0.0, 0.0, 0.0, 0.0};
    });

    fenster::Beantworter antwort(QStringLiteral("nein"));
    Protokoll_Antworten(QString::fromUtf8("Lastkombinationen &anfügen"), [&] { ui.actionSchnittgr_import->trigger(); });

    ASSERT_TRUE(Import_Fehler().isEmpty()) << Import_Fehler().toStdString();
    ASSERT_EQ(antwort.texte.size(), 1);
    EXPECT_TRUE(antwort.texte[0].contains(QStringLiteral("Stiel, LK Quer: Vd = "))) << antwort.texte[0].toStdString();
    EXPECT_TRUE(ui.cb_stiel_biegestab->isChecked());
    w->maske2data();
    ASSERT_FALSE(karn07_data.lasten.empty());
    EXPECT_NEAR(std::fabs(karn07_data.lasten.back().stab[STIEL].v_d), 5.0, 1e-9);
}
