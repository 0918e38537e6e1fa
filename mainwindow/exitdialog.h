#ifndef KARN07_MAINWINDOW_EXITDIALOG_H
#define KARN07_MAINWINDOW_EXITDIALOG_H

// The dialog "Beenden": end with saving, end without saving, or go back.

#include <QDialog>

class QPushButton;
class QShowEvent;
class QVBoxLayout;

class ExitDialog : public QDialog {
    Q_OBJECT
public:
    ExitDialog();
    ~ExitDialog() override;

    QVBoxLayout* verticalLayout;
    QPushButton* butAbbruch;
    QPushButton* butExitNoSave;
    QPushButton* butExitSave;

public slots:
    // Writes the project file and ends the event loop only when the file
    // was written; otherwise the program goes on with unsaved data.
    void ende_mit_speichern();

protected:
    void showEvent(QShowEvent* event) override;
};

#endif
