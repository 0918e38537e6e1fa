#ifndef KARN07_TESTS_SCHIRMPLATZ_H
#define KARN07_TESTS_SCHIRMPLATZ_H

// Whether a window lies on its screen with its buttons: the screens the
// dialogs are held within, and the check of a shown window against one.
//
// On the offscreen platform (one screen of 800 x 600) the free area of
// each screen of the table is given to the program's fitting; on the X
// display the test runs on a screen of the size at hand (the test's
// command starts an Xvfb of that size) and takes its free area as it is.

#include "core/widgets/fensterplatz.h"
#include "core/widgets/rollflaeche.h"
#include "tests/textplatz.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QRect>
#include <QScrollBar>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace schirmplatz {

inline bool auf_x()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The free areas to hold the windows within: a laptop's 1366 x 768 and
// the 1024 x 768 of a small one, and 1920 x 1080, on which every dialog
// fits unscrolled. An empty rectangle is the X display's own screen.
inline std::vector<QRect> schirme()
{
    if (auf_x())
        return {QRect()};
    return {QRect(0, 0, 1920, 1080), QRect(0, 0, 1366, 768), QRect(0, 0, 1024, 768)};
}

inline std::string text(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + " x " +
           std::to_string(r.height());
}

// Gives the program the free area for as long as it lives.
class Vorgabe {
public:
    explicit Vorgabe(const QRect& frei) { Freie_Flaeche_Vorgeben(frei); }
    ~Vorgabe() { Freie_Flaeche_Vorgeben(QRect()); }
    Vorgabe(const Vorgabe&) = delete;
    Vorgabe& operator=(const Vorgabe&) = delete;
};

inline bool in_rollflaeche(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

// What of the shown window `fenster` lies beyond the free area of its
// screen, one finding a line: its least size beyond the area less its
// frame, its frame beyond the area, and each button outside the scroll
// areas (its button row) that does not lie whole within the window and
// on the area.
inline std::string ausserhalb(QWidget* fenster)
{
    const QRect frei = Freie_Flaeche(*fenster);
    std::vector<std::string> f;
    const QSize rahmen = fenster->frameGeometry().size() - fenster->size();
    const QSize kleinste = fenster->minimumSize().expandedTo(fenster->minimumSizeHint());
    if (kleinste.width() > frei.width() - rahmen.width() || kleinste.height() > frei.height() - rahmen.height())
        f.push_back("least size " + std::to_string(kleinste.width()) + " x " + std::to_string(kleinste.height()) +
                    " beyond the free area " + text(frei));
    if (!frei.contains(fenster->frameGeometry()))
        f.push_back("frame " + text(fenster->frameGeometry()) + " beyond the free area " + text(frei));
    const QRect innen(fenster->mapToGlobal(QPoint(0, 0)), fenster->size());
    for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || in_rollflaeche(b))
            continue;
        const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
        if (!frei.contains(r) || !innen.contains(r))
            f.push_back("button " + textplatz::name(b).toStdString() + " \"" + b->text().toStdString() + "\" at " +
                        text(r) + ", window " + text(innen) + ", free area " + text(frei));
    }
    std::string s;
    for (const std::string& x : f)
        s += x + "\n";
    return s;
}

// Whether a scroll area of the window's form scrolls: where the screen
// has room, none does.
inline std::string rollt(QWidget* fenster)
{
    std::string s;
    for (Rollflaeche* r : fenster->findChildren<Rollflaeche*>())
        if (r->isVisible() && (r->verticalScrollBar()->isVisible() || r->horizontalScrollBar()->isVisible()))
            s += r->objectName().toStdString() + " scrolls\n";
    return s;
}

} // namespace schirmplatz

#endif
