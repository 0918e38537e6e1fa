#include "mainwindow/hilfe.h"

#include "platform/helpview.h"

#include <QMessageBox>
#include <QString>

#include <cstdio>

void Hilfe_Zeigen(QWidget* parent, const char* key)
{
    if (Helpview_Installed()) {
        Helpview(key);
        return;
    }
    // The environment's message output would draw on its own screen, apart
    // from the window the user asked in.
    std::fprintf(stderr, "%s\n", HILFE_FEHLT_TEXT);
    std::fflush(stderr);
    QMessageBox box(QMessageBox::Information, QString::fromLatin1(HILFE_TITEL), QString::fromLatin1(HILFE_FEHLT_TEXT),
                    QMessageBox::Ok, parent);
    box.exec();
}
