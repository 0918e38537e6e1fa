#include "core/widgets/boxzeit.h"

#include "platform/screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>


namespace {

const char* const timer_name = "karn07_unattended_box";

// The answer a person gives who does not want to go on: the escape button
// the box was given, else its cancel button, else its only button (a note
// has nothing else), else its "no" button; a box without any of these, and
// any other dialog, is rejected. This is the order in which the framework
// picks the button that the Escape key clicks.
void cancel(QDialog* d)
{
    if (!d->isVisible())
        return;
    if (QMessageBox* box = qobject_cast<QMessageBox*>(d)) {
        const QList<QAbstractButton*> knoepfe = box->buttons();
        QAbstractButton* antwort = box->escapeButton();
        for (QAbstractButton* b : knoepfe)
            if (!antwort && box->buttonRole(b) == QMessageBox::RejectRole)
                antwort = b;
        if (!antwort && knoepfe.size() == 1)
            antwort = knoepfe.first();
        for (QAbstractButton* b : knoepfe)
            if (!antwort && box->buttonRole(b) == QMessageBox::NoRole)
                antwort = b;
        if (antwort) {
            antwort->click();
            return;
        }
    }
    d->reject();
}

class BOX_WATCH : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if (t != QEvent::Show && t != QEvent::Hide)
            return false;
        QDialog* d = qobject_cast<QDialog*>(object);
        if (!d || !d->isWindow())
            return false;
        QTimer* timer = d->findChild<QTimer*>(QLatin1String(timer_name), Qt::FindDirectChildrenOnly);
        if (t == QEvent::Hide) {
            if (timer)
                timer->stop();
            return false;
        }
        const bool modal = d->isModal() || d->windowModality() != Qt::NonModal;
        const int ms = Unattended_Close_Ms();
        if (!modal || ms < 0)
            return false;
        if (!timer) {
            timer = new QTimer(d);
            timer->setObjectName(QLatin1String(timer_name));
            timer->setSingleShot(true);
            QPointer<QDialog> box(d);
            QObject::connect(timer, &QTimer::timeout, d, [box] {
                if (box)
                    cancel(box);
            });
        }
        // A box shown again waits its full time anew.
        timer->start(ms);
        return false;
    }
};

} // namespace

int Unattended_Close_Ms()
{
    return Screen_Close_After_Setting();
}

void Install_Unattended_Boxes()
{
    QCoreApplication* app = QCoreApplication::instance();
    const QString name = QStringLiteral("karn07_box_watch");
    if (!app || app->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    BOX_WATCH* watch = new BOX_WATCH(app);
    watch->setObjectName(name);
    app->installEventFilter(watch);
}
