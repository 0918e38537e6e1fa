#ifndef KARN07_TESTS_MODALBOX_H
#define KARN07_TESTS_MODALBOX_H

// Driving modal boxes from a test. A box runs its own event loop inside the
// call that opens it, so the test cannot answer it from its own flow: a
// timer that runs in that loop looks again and again for the box and
// answers it once it is there. How long the code takes before the box
// comes is the machine's business; the test only gives up after a deadline
// of seconds, says which box it waited for, and closes what is open so
// that the run goes on instead of hanging.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace modalbox {

// Longer than any box of the tests takes to come on a loaded machine with
// the sanitizers, short enough to fail well inside the test's timeout.
constexpr int FRIST_MS = 60000;
constexpr int TAKT_MS = 10;

inline std::string beschreibung(QWidget* w)
{
    if (!w)
        return "no modal box";
    std::string s = std::string(w->metaObject()->className()) + " \"" + w->windowTitle().toStdString() + "\"";
    if (QMessageBox* box = qobject_cast<QMessageBox*>(w)) {
        s += ": \"" + box->text().toStdString() + "\" with the buttons";
        for (QAbstractButton* b : box->buttons())
            s += " \"" + b->text().toStdString() + "\"";
    }
    return s;
}

// The level of the event loops running now. A box is answered only from
// its own loop, one deeper than the step that opens it: a timer may also
// fire while the box is being shown (the code under test or Qt processing
// events), and a box ended before its loop starts waits for ever.
inline int ebene()
{
    return QThread::currentThread()->loopLevel();
}

// Ends a box nobody answered, with its cancelling answer.
inline void schliessen(QWidget* w)
{
    if (QDialog* d = qobject_cast<QDialog*>(w))
        d->done(0);
    else
        w->hide();
}

// The modal box shown now whose own event loop runs, or nullptr.
inline QWidget* box_in_ihrer_schleife(int ebene_vorher)
{
    QWidget* w = QApplication::activeModalWidget();
    return w && w->isVisible() && ebene() > ebene_vorher ? w : nullptr;
}

// Runs `tun`; while it runs, calls `schritt` every few milliseconds until it
// returns true. Fails the test (naming `erwartet`) when `tun` ends first or
// when the deadline passes; from then on every modal box that comes up is
// closed, so that `tun` can end. Returns whether `schritt` succeeded.
inline bool waehrend(const std::function<void()>& tun, const std::function<bool()>& schritt,
                     const std::string& erwartet, int frist_ms = FRIST_MS)
{
    const int vorher = ebene();
    bool geschafft = false, abgelaufen = false;
    QElapsedTimer seit;
    seit.start();
    QTimer uhr;
    uhr.setInterval(TAKT_MS);
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        if (!geschafft && !abgelaufen) {
            if (schritt()) {
                geschafft = true;
                uhr.stop();
                return;
            }
            if (seit.elapsed() < frist_ms)
                return;
            abgelaufen = true;
            ADD_FAILURE() << "waited " << frist_ms / 1000 << " s for " << erwartet << "; there is "
                          << beschreibung(QApplication::activeModalWidget());
        }
        if (QWidget* w = box_in_ihrer_schleife(vorher))
            schliessen(w);
    });
    uhr.start();
    tun();
    uhr.stop();
    if (!geschafft && !abgelaufen)
        ADD_FAILURE() << "the step ended without " << erwartet;
    return geschafft;
}

// Runs `tun` and hands the modal box of the kind T that it opens to
// `nehmen`, once that box is shown. `nehmen` answers the box and returns
// true, or returns false when it is not the box it waits for.
template <class T>
bool mit_box(const std::function<void()>& tun, const std::function<bool(T*)>& nehmen, const std::string& erwartet,
             int frist_ms = FRIST_MS)
{
    const int vorher = ebene();
    return waehrend(
        tun,
        [&] {
            T* box = qobject_cast<T*>(box_in_ihrer_schleife(vorher));
            return box && nehmen(box);
        },
        erwartet, frist_ms);
}

// Runs `tun`, which is to open no modal box: a box that comes fails the
// test and is closed.
inline void ohne_box(const std::function<void()>& tun)
{
    const int vorher = ebene();
    QTimer uhr;
    uhr.setInterval(TAKT_MS);
    QObject::connect(&uhr, &QTimer::timeout, [vorher] {
        if (QWidget* w = box_in_ihrer_schleife(vorher)) {
            ADD_FAILURE() << "no box was expected; there is " << beschreibung(w);
            schliessen(w);
        }
    });
    uhr.start();
    tun();
}

// Runs `tun` and ends with the cancelling answer every modal dialog it
// opens; returns how many came.
inline int alle_ablehnen(const std::function<void()>& tun)
{
    const int vorher = ebene();
    int n = 0;
    QTimer uhr;
    uhr.setInterval(TAKT_MS);
    QObject::connect(&uhr, &QTimer::timeout, [&n, vorher] {
        if (QDialog* d = qobject_cast<QDialog*>(box_in_ihrer_schleife(vorher))) {
            ++n;
            d->reject();
        }
    });
    uhr.start();
    tun();
    return n;
}

// The application's event loop with `tun` as its first step; returns the
// loop's code. When `tun` has ended and the code under test has not ended
// the loop (the program goes on), the loop ends with 77; a loop that
// the code under test still keeps running after the deadline ends with 78.
inline int schleife(QApplication& app, const std::function<void()>& tun, int frist_ms = FRIST_MS)
{
    QObject wache;
    // Posted behind what `tun` did: a loop that `tun` ended stops before
    // this runs, and `wache` drops it when the loop is over.
    QTimer::singleShot(0, &wache, [&wache, &tun] {
        tun();
        QTimer::singleShot(0, &wache, [] { QApplication::exit(77); });
    });
    QTimer::singleShot(frist_ms, &wache, [frist_ms] {
        ADD_FAILURE() << "the event loop still ran " << frist_ms / 1000 << " s after the step";
        QApplication::exit(78);
    });
    return app.exec();
}

} // namespace modalbox

#endif
