#ifndef KARN07_TESTS_LEGACYSHEETS_QT_APPLICATION_H
#define KARN07_TESTS_LEGACYSHEETS_QT_APPLICATION_H

// The one widget application of the legacy-sheet tests, made on first use
// (the screen and the pictures need it; the tests run offscreen).

#include <QApplication>

inline void Need_Application()
{
    if (!QApplication::instance()) {
        static int argc = 1;
        static char name[] = "test_legacysheets";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
}

#endif
