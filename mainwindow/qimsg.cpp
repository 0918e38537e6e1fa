#include "mainwindow/qimsg.h"

#include "core/widgets/busywindow.h"
#include "platform/screen.h"
#include "platform/varnwin.h"
#include "resources/resources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <cstdlib>

QIMsg::QIMsg() : QMessageBox()
{
    karn07_init_resources();
}

QIMsg::QIMsg(int, int) : QIMsg() {}

QIMsg::~QIMsg() = default;

void QIMsg::clear()
{
    title = QStringLiteral("Hinweis");
    title_set = false;
    text.clear();
    question = false;
    ja_nein = true;
    symbol = 1;
}

void QIMsg::set_title(const char* t)
{
    title = QString::fromLatin1(t ? t : "");
    title_set = true;
}

void QIMsg::add_text(const char* t)
{
    if (t)
        text += QString::fromLatin1(t);
}

void QIMsg::set_question(bool on)
{
    question = on;
    if (on && !title_set)
        title = QStringLiteral("Nachfrage");
}

void QIMsg::set_ja_nein(bool on)
{
    ja_nein = on;
}

void QIMsg::set_symbol(int kind)
{
    symbol = kind;
}

bool QIMsg::ask_question()
{
    question = true;
    if (!title_set)
        title = QStringLiteral("Nachfrage");
    return run();
}

bool QIMsg::ask(const char* titel, const char* t, bool frage, int kind)
{
    set_title(titel);
    text = QString::fromLatin1(t ? t : "");
    question = frage;
    symbol = kind;
    return run();
}

bool QIMsg::run()
{
    setWindowTitle(title);
    auto picture = [this](const char* path) {
        QPixmap p(QString::fromLatin1(path));
        setIconPixmap(p);
        setWindowIcon(QIcon(p));
    };
    switch (symbol) {
    case 1: setIcon(QMessageBox::Information); break;
    case 2: picture(":/Bilder/images/MsgSymbole/tip_msg_symbol.png"); break;
    case 3: picture(":/Bilder/images/MsgSymbole/warning_msg_symbol.png"); break;
    case 4: setIcon(QMessageBox::Critical); break;
    case 5: setIcon(QMessageBox::Question); break;
    case 6: picture(":/Bilder/images/MsgSymbole/error_msg_symbol.png"); break;
    default: setIcon(QMessageBox::NoIcon); break;
    }
    setText(text);
    const QString button_css = QStringLiteral("border: 1px solid grey;"
                                              "border-top-left-radius: 5px;"
                                              "border-top-right-radius: 5px;"
                                              "border-bottom-left-radius: 5px;");
    for (QAbstractButton* b : buttons())
        removeButton(b);
    if (!question) {
        ja_button = addButton(QStringLiteral("weiter"), QMessageBox::YesRole);
        ja_button->setStyleSheet(button_css);
    } else if (ja_nein) {
        addButton(QStringLiteral("nein"), QMessageBox::NoRole);
        ja_button = addButton(QStringLiteral("ja"), QMessageBox::YesRole);
    } else {
        QPushButton* abbrechen = addButton(QString(), QMessageBox::NoRole);
        abbrechen->setIcon(QIcon(QStringLiteral(":/dialog/abbrechen23x21f.png")));
        abbrechen->setToolTip(QStringLiteral("abbrechen"));
        abbrechen->setStyleSheet(button_css);
        abbrechen->setIconSize(QSize(23, 21));
        QPushButton* ok = addButton(QString(), QMessageBox::YesRole);
        ok->setIcon(QIcon(QStringLiteral(":/dialog/bestaetigen22x21f.png")));
        ok->setToolTip(QStringLiteral("bestätigen"));
        ok->setStyleSheet(button_css);
        ok->setIconSize(QSize(23, 21));
        ja_button = ok;
    }
    // The standard buttons asked for are not among the box's buttons, so
    // the box has neither a default nor an escape button.
    setDefaultButton(QMessageBox::Yes);
    setEscapeButton(question ? QMessageBox::No : QMessageBox::Yes);

    // An unattended run has nobody to answer: the box ends itself with the
    // cancelling answer (never "ja") after the same time the window waits.
    if (const int wait = Screen_Close_After_Setting(); wait >= 0)
        QTimer::singleShot(wait, this, [this] { done(0); });
    exec();
    bool ja = clickedButton() != nullptr && clickedButton() == ja_button;
    return question ? ja : false;
}

bool QIMsg_Frage(const QString& titel, const QString& text)
{
    QIMsg box;
    box.title = titel;
    box.title_set = true;
    box.text = text;
    box.question = true;
    box.symbol = 3;
    return box.run();
}

QPoint QIMsg_Position(int ax, int ay, int aw, int ah, int w, int h)
{
    return Busy_Window_Position(ax, ay, aw, ah, w, h);
}

void QIMsg::showEvent(QShowEvent* event)
{
    // The framework's own show handling of the message box is not run: it
    // would install an escape button.
    QWidget* active = QApplication::activeWindow();
    if (active && active != this) {
        QRect a = active->geometry();
        adjustSize();
        move(QIMsg_Position(a.x(), a.y(), a.width(), a.height(), width(), height()));
    }
    QDialog::showEvent(event);
}

void QIMsg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void QIMsg::closeEvent(QCloseEvent* event)
{
    // Only a button ends the box.
    event->ignore();
}
