#include "platform/nuvfenster.h"

#include <QGuiApplication>
#include <QString>
#include <QWindow>
#include <cstring>

int FindNUVWindow(const char* title, int length)
{
    if (!title || length < 1 || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    const int n = static_cast<int>(strnlen(title, static_cast<size_t>(length)));
    const QString gesucht = QString::fromLatin1(title, n);
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w && w->isVisible() && w->title().startsWith(gesucht))
            return 1;
    }
    return 0;
}
