#ifndef KARN07_TESTS_MAINWINDOW_FENSTER_H
#define KARN07_TESTS_MAINWINDOW_FENSTER_H

// The fixture of the main-window tests: a copy of the example component in
// a temporary folder (working folder and DRAM there, so that no settings
// file of the user is touched), the environment pointing at the example's
// data, and one application object per test.

#include "model/karn07data.h"
#include "model/projektdatei.h"
#include "core/meldung.h"
#include "core/startup.h"
#include "materials/lochblech.h"
#include "materials/vmkatalog.h"
#include "mainwindow/mainwindow07.h"
#include "mainwindow/qimsg.h"
#include "platform/varnwin.h"
#include "tests/modalbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace fenster {

inline std::string quelle(const std::string& rel)
{
    return std::string(KARN07_SOURCE_DIR) + "/" + rel;
}

inline std::vector<QString>& meldungen()
{
    static std::vector<QString> m;
    return m;
}

inline void merken(const QString& titel, const QString& text)
{
    meldungen().push_back(titel + QStringLiteral(": ") + text);
}

// What a message box showed that a test answered.
struct Box {
    bool gekommen = false;
    QString titel, text;
    QWidget* eltern = nullptr;
    QStringList knoepfe;
};

// Runs `tun` and answers the message box it opens with the button of the
// text `knopf`, once the box is shown; `vorher` may look at the box first.
// A box that does not come fails the test (see tests/modalbox.h).
inline Box antworten(const QString& knopf, const std::function<void()>& tun,
                     const std::function<void(QMessageBox*)>& vorher = {})
{
    Box gesehen;
    modalbox::mit_box<QMessageBox>(
        tun,
        [&](QMessageBox* box) {
            for (QAbstractButton* b : box->buttons())
                if (b->text() == knopf) {
                    gesehen.gekommen = true;
                    gesehen.titel = box->windowTitle();
                    gesehen.text = box->text();
                    gesehen.eltern = box->parentWidget();
                    for (QAbstractButton* k : box->buttons())
                        gesehen.knoepfe << k->text();
                    if (vorher)
                        vorher(box);
                    b->click();
                    return true;
                }
            return false;
        },
        "a message box with the button \"" + knopf.toStdString() + "\"");
    return gesehen;
}

// Answers every box that comes up while it lives with the button of the
// text ("" leaves the box to the unattended run) and keeps the box texts.
class Beantworter {
public:
    explicit Beantworter(const QString& knopf)
    {
        uhr.setInterval(20);
        const int vorher = modalbox::ebene();
        QObject::connect(&uhr, &QTimer::timeout, [this, knopf, vorher] {
            QMessageBox* box = qobject_cast<QMessageBox*>(modalbox::box_in_ihrer_schleife(vorher));
            if (!box || box == zuletzt)
                return;
            zuletzt = box;
            texte << box->text();
            if (const char* dir = std::getenv("KARN07_SHOT_DIR"))
                box->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/frage_") +
                                 QString::number(texte.size()) + QStringLiteral(".png"));
            for (QAbstractButton* b : box->buttons())
                if (!knopf.isEmpty() && b->text() == knopf) {
                    b->click();
                    return;
                }
        });
        uhr.start();
    }
    QStringList texte;

private:
    QTimer uhr;
    QMessageBox* zuletzt = nullptr;
};

// A program folder for the run in the test's folder: the example's, with
// the plate solver of the build beside it, so that the plate check runs.
inline void plavex_ordner(const std::string& ordner)
{
    const std::string exec = ordner + "/exec";
    QDir().mkpath(QString::fromStdString(exec + "/7r-krn07"));
    const QDir quelle_dir(QString::fromStdString(quelle("examples/knoten1/EXEC/7r-krn07")));
    for (const QString& n : quelle_dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        QFile::link(quelle_dir.filePath(n), QString::fromStdString(exec + "/7r-krn07/") + n);
#ifdef KARN07_PLAVEX
    QFile::link(QStringLiteral(KARN07_PLAVEX), QString::fromStdString(exec + "/7r-krn07/plavex"));
#endif
    setenv("EXEC", exec.c_str(), 1);
    Read_Folders();
    std::strcat(font_dir, "/karn07_fonts");
}

// Calls a slot of the window without arguments (most slots are private:
// only signals reach them).
inline void rufen(QObject* o, const char* slot)
{
    EXPECT_TRUE(QMetaObject::invokeMethod(o, slot, Qt::DirectConnection)) << slot;
}

inline int speichern(QObject* o)
{
    int r = -1;
    EXPECT_TRUE(QMetaObject::invokeMethod(o, "speichern", Qt::DirectConnection, Q_RETURN_ARG(int, r)));
    return r;
}

class Fenster : public testing::Test {
protected:
    int argc = 1;
    char name[16] = "test_mainwindow";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    std::string ordner;
    std::string alt;
    std::string katalog_ordner_vorher;

    // The project file of the run; "" keeps the example's.
    virtual std::string projekt() { return quelle("examples/knoten1/work/POS1_01.inp"); }

    void SetUp() override
    {
        char muster[] = "/tmp/karn07_fenster_XXXXXX";
        const char* d = mkdtemp(muster);
        ASSERT_NE(d, nullptr);
        ordner = d;
        QDir().mkpath(QString::fromStdString(ordner + "/dram"));
        const std::string p = projekt();
        if (!p.empty()) {
            ASSERT_TRUE(QFile::copy(QString::fromStdString(p), QString::fromStdString(ordner + "/POS1_01.inp")));
        }
        QFile::copy(QString::fromStdString(quelle("examples/knoten1/work/POS1_01.txt")),
                    QString::fromStdString(ordner + "/POS1_01.txt"));
        char cwd[4096];
        alt = getcwd(cwd, sizeof cwd) ? cwd : ".";
        ASSERT_EQ(chdir(ordner.c_str()), 0);
        setenv("EXEC", quelle("examples/knoten1/EXEC").c_str(), 1);
        setenv("DATA", quelle("examples/knoten1/DATA").c_str(), 1);
        setenv("NUV_PRIVAT_DATAPATH", quelle("examples/knoten1/DATA/7r-krn07").c_str(), 1);
        setenv("DRAM", (ordner + "/dram").c_str(), 1);
        setenv("TEMP", ordner.c_str(), 1);
        unsetenv("KARN07_CLOSE_AFTER_MS");
        Read_Folders();
        std::strcat(font_dir, "/karn07_fonts");
        std::strcpy(bauteil_id, "POS1");
        file_id = 1;
        Build_Component_Names();
        position_title = QStringLiteral("Position 1: Knoten");
        // The catalogues of the example's private data folder, as the
        // program reads them at its start: a catalogue it cannot read is
        // named in a note beside the window.
        katalog_ordner_vorher = CurOb_Privat_Datapath();
        VM_Kataloge_Zuruecksetzen();
        Set_CurOb_Privat_Datapath(quelle("examples/knoten1/DATA/7r-krn07").c_str());
        Read_Model_Catalogues();
        Init_Model_Defaults(karn07_data);
        meldungen().clear();
        Set_Fehler_Box_Handler(merken);
        app = std::make_unique<QApplication>(argc, argv);
        app->setQuitOnLastWindowClosed(false);
    }

    void TearDown() override
    {
        app.reset();
        VM_Kataloge_Zuruecksetzen();
        Set_CurOb_Privat_Datapath(katalog_ordner_vorher.c_str());
        Read_Model_Catalogues();
        Set_Fehler_Box_Handler(nullptr);
        if (chdir(alt.c_str()) != 0) {
        }
        QDir(QString::fromStdString(ordner)).removeRecursively();
        for (const char* v : {"EXEC", "DATA", "NUV_PRIVAT_DATAPATH", "DRAM", "TEMP"})
            unsetenv(v);
    }

    std::string datei(const char* name) const { return ordner + "/" + name; }

    // The example with the edit, as the component's project file, for the
    // window that the test opens next.
    void projekt_schreiben(const std::function<void(KARN07_MODELL&)>& aendern)
    {
        std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
        Init_Model_Defaults(*m);
        ASSERT_EQ(Read_Project_File(*m, quelle("examples/knoten1/work/POS1_01.inp").c_str(), nullptr),
                  PROJEKT_GELESEN);
        aendern(*m);
        ASSERT_EQ(Write_Project_File(*m, inp_file), 1);
    }

    // A window as the program builds it.
    std::unique_ptr<MainWindow07> fenster()
    {
        auto w = std::make_unique<MainWindow07>();
        main_window = w.get();
        return w;
    }

    // Saves a picture of the widget when KARN07_SHOT_DIR names a folder.
    static void bild(QWidget& w, const char* name)
    {
        if (const char* dir = std::getenv("KARN07_SHOT_DIR"))
            w.grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QString::fromLatin1(name));
    }
};

// The window for tests that run on the X display too (QT_QPA_PLATFORM=xcb
// under xvfb-run): without a display the application object could not
// even be made, so the test is skipped before it tries.
class AnzeigeFenster : public Fenster {
protected:
    bool ohne_anzeige = false;

    void SetUp() override
    {
        const char* p = std::getenv("QT_QPA_PLATFORM");
        if (p && std::strcmp(p, "xcb") == 0 && !std::getenv("DISPLAY")) {
            ohne_anzeige = true;
            GTEST_SKIP() << "QT_QPA_PLATFORM=xcb without DISPLAY";
        }
        Fenster::SetUp();
    }
    void TearDown() override
    {
        if (!ohne_anzeige)
            Fenster::TearDown();
    }
};

// The window with the product catalogues of the example as the program reads
// them at its start, for tests that store fasteners and plates of the
// catalogues; the catalogues of the run before come back afterwards.
class KatalogFenster : public Fenster {
protected:
    std::string vorher;
    std::string projekt() override { return std::string(); }
    void SetUp() override
    {
        Fenster::SetUp();
        vorher = CurOb_Privat_Datapath();
        VM_Kataloge_Zuruecksetzen();
        Set_CurOb_Privat_Datapath(quelle("examples/knoten1/DATA/7r-krn07").c_str());
        Read_Model_Catalogues();
    }
    void TearDown() override
    {
        VM_Kataloge_Zuruecksetzen();
        Set_CurOb_Privat_Datapath(vorher.c_str());
        Read_Model_Catalogues();
        Fenster::TearDown();
    }

    // The example with an edit, written as the project file `ziel`; returns
    // the model that file holds, as the engine reads it.
    std::unique_ptr<KARN07_MODELL> beispiel_mit(const std::function<void(KARN07_MODELL&)>& aendern,
                                                const std::string& ziel)
    {
        std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
        Init_Model_Defaults(*m);
        EXPECT_EQ(Read_Project_File(*m, quelle("examples/knoten1/work/POS1_01.inp").c_str(), nullptr),
                  PROJEKT_GELESEN);
        aendern(*m);
        EXPECT_EQ(Write_Project_File(*m, ziel.c_str()), 1);
        std::unique_ptr<KARN07_MODELL> r(new KARN07_MODELL);
        Init_Model_Defaults(*r);
        EXPECT_EQ(Read_Project_File(*r, ziel.c_str(), nullptr), PROJEKT_GELESEN);
        return r;
    }
};

} // namespace fenster

#endif
