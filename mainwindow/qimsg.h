#ifndef KARN07_MAINWINDOW_QIMSG_H
#define KARN07_MAINWINDOW_QIMSG_H

// The program's own modal message box: a note with "weiter" or a question
// with "ja" and "nein". It ends only through one of its buttons; Escape and
// the frame's close button do nothing. Texts are Latin-1.

#include <QMessageBox>
#include <QString>

class QShowEvent;
class QKeyEvent;
class QCloseEvent;

class QIMsg : public QMessageBox {
    Q_OBJECT
public:
    QIMsg();
    QIMsg(int, int);
    ~QIMsg() override;

    void clear();
    void set_title(const char* text);
    void add_text(const char* text);
    void set_question(bool on);
    void set_ja_nein(bool on);
    void set_symbol(int kind);
    bool ask_question();
    bool ask(const char* titel, const char* text, bool frage, int kind);
    bool run();

    QString title = QStringLiteral("Hinweis");
    bool title_set = false;
    QString text;
    bool question = false;
    bool ja_nein = true;
    int symbol = 1;

    // The button that ended the last run (the yes-role button of the mode
    // gives true).
    QAbstractButton* ja_button = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

// A question of the function libraries in the program's box: title, text,
// the warning picture, "ja" and "nein"; true for "ja". An unattended run
// answers "nein".
bool QIMsg_Frage(const QString& titel, const QString& text);

// Where a box of size w x h lies centred over a window at (ax, ay) of size
// aw x ah (integer division toward zero).
QPoint QIMsg_Position(int ax, int ay, int aw, int ah, int w, int h);

#endif
