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
    KARN07_DATA& m = karn07_data;
    QString hinweis;
    if (projekt_unlesbar) {
        // The file that could not be read is the user's data, not the
        // defaults the form shows: keep it beside the new one.
        const QString alt = QString::fromLocal8Bit(inp_file);
        const QString bak = alt + QStringLiteral(".bak");
        QFile::remove(bak);
        if (!QFile::copy(alt, bak)) {
            QIMsg* box = new QIMsg();
            box->set_title("Fehler");
            box->add_text("Die nicht lesbare Eingabedatei kann nicht gesichert werden; sie wird nicht "
                          "\xfc" "berschrieben.");
            box->set_symbol(6);
            box->run();
            delete box;
            ui.actionDaten_sichern->setEnabled(true);
            return 0;
        }
        hinweis = bak;
    }
    if (m.write_data() != 1) {
        ui.actionDaten_sichern->setEnabled(true);
        return 0;
    }
    ui.actionDaten_sichern->setEnabled(false);
    if (projekt_unlesbar) {
        projekt_unlesbar = 0;
        QIMsg* box = new QIMsg();
        QByteArray t = (QStringLiteral("Die nicht lesbare Eingabedatei wurde als ") + hinweis +
                        QStringLiteral(" aufbewahrt."))
                           .toLatin1();
        box->add_text(t.constData());
        box->set_symbol(2);
        box->run();
        delete box;
    }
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
