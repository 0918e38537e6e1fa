#ifndef KARN07_TESTS_VIEWS_APP_H
#define KARN07_TESTS_VIEWS_APP_H

// One widget application for all view tests (offscreen unless told
// otherwise), made on first use.

#include <QApplication>

#include <clocale>

inline QApplication* Views_App()
{
    static int argc = 1;
    static char name[] = "test_views";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication* a = new QApplication(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        return a;
    }();
    return app;
}

#endif
