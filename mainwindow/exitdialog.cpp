#include "mainwindow/exitdialog.h"

#include "model/karn07data.h"
#include "core/startup.h"
#include "core/widgets/fensterplatz.h"
#include "mainwindow/mainwindow07.h"
#include "resources/resources.h"

#include <QApplication>
#include <QIcon>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

ExitDialog::ExitDialog() : QDialog(nullptr)
{
    karn07_init_resources();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ExitDialog"));
    setWindowTitle(QStringLiteral("Beenden"));
    setWindowModality(Qt::ApplicationModal);
    resize(207, 160);
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    QFont f(QStringLiteral("Arial"), 10);
    f.setBold(false);
    auto button = [&](const char* name, const QString& text, const char* picture, int icon, QSize min) {
        QPushButton* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setIcon(QIcon(QString::fromLatin1(picture)));
        b->setIconSize(QSize(icon, icon));
        b->setFont(f);
        // The sizes were chosen for Arial; in the fonts we ship the texts
        // run wider, and a button narrower than its text cuts it off.
        b->setMinimumSize(min.expandedTo(b->sizeHint()));
        verticalLayout->addWidget(b);
        return b;
    };
    butAbbruch = button("butAbbruch", QStringLiteral("&abbrechen"), ":/button/images/Undo.ico", 20, QSize(151, 41));
    butAbbruch->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    butAbbruch->setToolTip(QStringLiteral("abbrechen"));
    butExitNoSave = button("butExitNoSave", QStringLiteral("Ende &ohne zu speichern"),
                           ":/button/images/Turn off.ico", 24, QSize(181, 41));
    butExitSave = button("butExitSave", QStringLiteral("Ende mit &Speichern"), ":/button/images/Save.ico", 24,
                         QSize(181, 41));
    butExitSave->setAutoDefault(false);
    butExitSave->setFlat(false);

    connect(butExitNoSave, &QPushButton::clicked, qApp, &QApplication::quit);
    connect(butExitSave, &QPushButton::clicked, this, &ExitDialog::ende_mit_speichern);
    connect(butAbbruch, &QPushButton::clicked, this, &QDialog::reject);
}

ExitDialog::~ExitDialog() = default;

void ExitDialog::showEvent(QShowEvent* event)
{
    Dialog_Einpassen(*this, {});
    QDialog::showEvent(event);
    Auf_Den_Bildschirm(*this);
}

void ExitDialog::ende_mit_speichern()
{
    if (karn07_data.write_data() != 1) {
        // The writer has told the user why; nothing ends with unsaved data.
        reject();
        if (main_window)
            main_window->ui.actionDaten_sichern->setEnabled(true);
        return;
    }
    if (main_window)
        main_window->ui.actionDaten_sichern->setEnabled(false);
    QApplication::quit();
}
