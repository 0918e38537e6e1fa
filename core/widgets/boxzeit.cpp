#include "core/widgets/boxzeit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <climits>
#include <cstdlib>

namespace {

const char* const timer_name = "karn07_unattended_box";

void cancel(QDialog* d)
{
    if (!d->isVisible())
        return;
    if (QMessageBox* box = qobject_cast<QMessageBox*>(d)) {
        if (QAbstractButton* e = box->escapeButton()) {
            e->click();
            return;
        }
        for (QAbstractButton* b : box->buttons()) {
            const QMessageBox::ButtonRole role = box->buttonRole(b);
            if (role == QMessageBox::RejectRole || role == QMessageBox::NoRole) {
                b->click();
                return;
            }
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
    const char* text = std::getenv("KARN07_CLOSE_AFTER_MS");
    if (!text || !*text)
        return -1;
    char* end = nullptr;
    const long ms = std::strtol(text, &end, 10);
    if (!end || *end != 0 || ms < 0 || ms > INT_MAX)
        return -1;
    return static_cast<int>(ms);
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
