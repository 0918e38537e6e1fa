#ifndef KARN07_IMPORT_DLG_IMPORT_H
#define KARN07_IMPORT_DLG_IMPORT_H

// The protocol dialog that closes every import of members and load
// combinations: protocol, warnings and errors in coloured boxes, and the
// choice what happens with the imported combinations. Result codes: 0 drop
// them, 1 replace the load table's, 2 append them.

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QShowEvent;
class Rollflaeche;

enum { IMPORT_VERWERFEN = 0, IMPORT_ERSETZEN = 1, IMPORT_ANFUEGEN = 2 };

class Dlg_Import : public QDialog {
    Q_OBJECT
public:
    Dlg_Import();
    ~Dlg_Import() override;

    // Applies css_text followed by the program's two style-sheet files.
    void set_style_sheet(const QString& text);
    // Applies css_text again.
    void set_style_sheet();

    QGroupBox* gb_protokoll = nullptr;
    QGroupBox* gb_warnungen = nullptr;
    QGroupBox* gb_fehler = nullptr;
    QScrollArea* sa_protokoll = nullptr;
    // The protocol, the warnings and the errors, above the buttons.
    Rollflaeche* sa_import = nullptr;
    QLabel* lb_protokoll = nullptr;
    QLabel* lb_warnungen = nullptr;
    QLabel* lb_fehler = nullptr;
    QPushButton* pb_abbruch = nullptr;
    QPushButton* pb_ersetzen = nullptr;
    QPushButton* pb_anfuegen = nullptr;
    QString css_text;

signals:
    void import_add();
    void import_clear();
    void abbruch();

public slots:
    void import_add_clicked();
    void import_clear_clicked();
    void abbruch_clicked();

protected:
    void showEvent(QShowEvent* event) override;
};

#endif
