// Main window: saving the project and the end of the program.
#include "mainwindow/mainwindow07.h"

#include "core/startup.h"
#include "mainwindow/qimsg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>

int MainWindow07::speichern()
{
    maske2data();
    saveSettings();
    // The model's one save keeps a project file that could not be read
    // beside the new one, refuses a read-only file and says why it failed.
    if (karn07_data.write_data() != 1) {
        ui.actionDaten_sichern->setEnabled(true);
        return 0;
    }
    ui.actionDaten_sichern->setEnabled(false);
    return 1;
}

void MainWindow07::Progammende(bool mit_speichern)
{
    if (mit_speichern) {
        // Ends only after the file was written.
        if (speichern() != 1)
            return;
    } else if (ui.actionDaten_sichern->isEnabled()) {
        QFile::remove(QString::fromLocal8Bit(list_file));
        QFile::remove(QString::fromLocal8Bit(fem_base) + QStringLiteral(".fem"));
    }
    if (karn07_data.ergebnisse_gueltig == 0)
        QFile::remove(QString::fromLocal8Bit(list_file));
    QApplication::exit(ui.actionDaten_sichern->isEnabled() ? 0 : 1);
}

void MainWindow07::Progammende_mit_Speichern()
{
    Progammende(true);
}

void MainWindow07::Progammende_ohne_Speichern()
{
    saveSettings();
    Progammende(false);
}

void MainWindow07::closeEvent(QCloseEvent* event)
{
    if (ui.actionDaten_sichern->isEnabled() && !unattended) {
        QIMsg* box = new QIMsg();
        box->add_text("Programm beenden\nohne vorherhige\nDatensicherung ?");
        box->set_symbol(3);
        box->set_question(true);
        const bool ja = box->ask_question();
        delete box;
        if (!ja) {
            event->ignore();
            return;
        }
    }
    saveSettings();
    Progammende(false);
    event->accept();
}
