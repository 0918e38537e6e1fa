// A tool program of the environment that the window cannot start (the plan
// tool of "Planexport", the component selection of the import) gives the
// user one box, with the reason in the words of every file message, and no
// box of the environment's screen beside it.

#include "fenster.h"

#include "import/dlg_import.h"
#include "import/korvamel.h"
#include "import/werkzeuge.h"
#include "mainwindow/ui_mainwindow07.h"
#include "platform/screen.h"

#include <QLabel>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// What a user met while `tun` ran: the modal boxes and dialogs of the
// window (each answered with its cancelling answer once its own event loop
// runs) and the boxes of the environment's screen (each answered with
// Return). The environment's screen is shown under the offscreen platform
// for the run, as a person would see it.
struct Gesehen {
    QStringList fenster_boxen;   // "title: text" of every box of the window
    int umgebung_boxen = 0;      // boxes of the environment's screen
};

Gesehen boxen_zaehlen(const std::function<void()>& tun)
{
    Gesehen g;
    Screen_Force_Window(1);
    const int vorher = modalbox::ebene();
    QWidget* zuletzt = nullptr;
    bool umgebung_sichtbar = false;
    int takte_sichtbar = 0;
    QTimer uhr;
    uhr.setInterval(modalbox::TAKT_MS);
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        QWidget* schirm = static_cast<QWidget*>(Screen_Window_Widget());
        const bool sichtbar = schirm && schirm->isVisible();
        if (sichtbar && !umgebung_sichtbar) {
            ++g.umgebung_boxen;
            takte_sichtbar = 0;
        }
        umgebung_sichtbar = sichtbar;
        // Return until the box is gone: a key pressed before its wait
        // begins is not its answer.
        if (sichtbar && takte_sichtbar++ % 10 == 0)
            QTest::keyClick(schirm, Qt::Key_Return);
        QWidget* w = modalbox::box_in_ihrer_schleife(vorher);
        if (!w || w == zuletzt)
            return;
        zuletzt = w;
        QString text;
        if (QMessageBox* b = qobject_cast<QMessageBox*>(w))
            text = b->text();
        else if (Dlg_Import* d = qobject_cast<Dlg_Import*>(w))
            text = d->lb_fehler->text();
        g.fenster_boxen << w->windowTitle() + QStringLiteral(": ") + text;
        modalbox::schliessen(w);
    });
    uhr.start();
    tun();
    uhr.stop();
    Screen_Force_Window(0);
    Screen_Reset();
    return g;
}

// A tool program in EXEC that the system cannot start, for one reason.
enum class Werkzeug { fehlt, ohne_recht, kein_programm, ohne_interpreter };

class WerkzeugFenster : public fenster::Fenster {
protected:
    fs::path exec;

    void SetUp() override
    {
        Fenster::SetUp();
        // The example's program folder, without the tools of the
        // environment; each case puts in the one it needs.
        exec = fs::path(ordner) / "exec";
        fs::create_directories(exec);
        for (const auto& e : fs::directory_iterator(fenster::quelle("examples/knoten1/EXEC")))
            fs::create_symlink(e.path(), exec / e.path().filename());
        setenv("EXEC", exec.c_str(), 1);
        Read_Folders();
        std::strcat(font_dir, "/karn07_fonts");
        Import_Temp_Folder_Remove();
    }
    void TearDown() override
    {
        Reset_BeamCut_Import();
        Import_Temp_Folder_Remove();
        Fenster::TearDown();
    }

    void werkzeug(const char* name, Werkzeug art)
    {
        const fs::path p = exec / name;
        if (art == Werkzeug::fehlt)
            return;
        const char* inhalt = art == Werkzeug::ohne_recht         ? "#!/bin/sh\nexit 0\n"
                             : art == Werkzeug::ohne_interpreter ? "#!/nicht/vorhanden/sh\nexit 0\n"
                                                                 : "MZ\x90 Windows-Programm\n";
        std::ofstream(p) << inhalt;
        fs::permissions(p, art == Werkzeug::ohne_recht ? fs::perms::owner_read | fs::perms::owner_write
                                                       : fs::perms::owner_all);
    }
};

struct Fall {
    const char* name;
    Werkzeug art;
    const char* grund;
};
const Fall FAELLE[] = {
    {"not installed", Werkzeug::fehlt, "Datei oder Ordner nicht vorhanden"},
    {"not executable", Werkzeug::ohne_recht, "keine Berechtigung zum Starten"},
    {"no program of this system", Werkzeug::kein_programm, "kein startbares Programm"},
};

// "Planexport": one box "Fehler" that names the tool, its path and the
// reason; the environment's screen shows nothing.
TEST_F(WerkzeugFenster, PlanToolThatCannotStartGivesOneBoxInTheProgramsWords)
{
    for (const Fall& f : FAELLE) {
        SCOPED_TRACE(f.name);
        fs::remove(exec / "Vandorik");
        werkzeug("Vandorik", f.art);
        auto w = fenster();
        w->show();
        const Gesehen g = boxen_zaehlen([&] { w->ui.actionPlanexport->trigger(); });
        EXPECT_EQ(g.umgebung_boxen, 0);
        EXPECT_EQ(g.fenster_boxen.join(QStringLiteral(" | ")).toStdString(),
                  "Fehler: Das Werkzeug zur Planbearbeitung (Vandorik) kann nicht gestartet werden:\n" +
                      (exec / "Vandorik").string() + ": " + f.grund);
    }
}

// The import's first tool, the component selection, installed but not
// startable (the places found before the start, a file without execute
// permission or a folder, are in import_fenster_test.cpp): its dialog
// names the tool, its path and the reason, and nothing else opens.
TEST_F(WerkzeugFenster, ImportToolThatCannotStartIsNamedInTheImportDialogAlone)
{
    const Fall faelle[] = {
        {"no program of this system", Werkzeug::kein_programm, "kein startbares Programm"},
        // The system names the missing interpreter as a missing file.
        {"script without its interpreter", Werkzeug::ohne_interpreter, "Datei oder Ordner nicht vorhanden"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove(exec / "Quirnelo");
        werkzeug("Quirnelo", f.art);
        Reset_BeamCut_Import();
        auto w = fenster();
        w->show();
        const Gesehen g = boxen_zaehlen([&] { w->ui.actionSchnittgr_import->trigger(); });
        EXPECT_EQ(g.umgebung_boxen, 0);
        ASSERT_EQ(g.fenster_boxen.size(), 1) << g.fenster_boxen.join(QStringLiteral(" | ")).toStdString();
        const std::string text = g.fenster_boxen.front().toStdString();
        EXPECT_NE(text.find("Import abgebrochen: Das NUV-Werkzeug zur Auswahl von Bauteilen (Quirnelo) kann nicht "
                            "gestartet werden:\n" +
                            (exec / "Quirnelo").string() + ": " + f.grund),
                  std::string::npos)
            << text;
    }
}

} // namespace
