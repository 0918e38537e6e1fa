#include "core/widgets/fensterplatz.h"

#include "core/widgets/rollflaeche.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

QRect vorgegeben;

// The least size of a dialog as its layout counts it now.
QSize Kleinste(const QWidget& d)
{
    return d.minimumSizeHint().expandedTo(QSize(0, 0));
}

// How many of the areas follow one another along x (or y): areas whose
// extents along that axis do not overlap share the room along it, areas
// side by side each have all of it.
int Nacheinander(const std::vector<Rollflaeche*>& f, const QWidget& d, bool waagerecht)
{
    int n = 1;
    for (size_t a = 0; a < f.size(); ++a)
        for (size_t b = a + 1; b < f.size(); ++b) {
            const QRect ra(f[a]->mapTo(&d, QPoint(0, 0)), f[a]->size());
            const QRect rb(f[b]->mapTo(&d, QPoint(0, 0)), f[b]->size());
            const bool getrennt = waagerecht ? (ra.right() < rb.left() || rb.right() < ra.left())
                                             : (ra.bottom() < rb.top() || rb.bottom() < ra.top());
            if (getrennt)
                ++n;
        }
    return std::min<int>(n, int(f.size()));
}

} // namespace

QRect Freie_Flaeche(const QWidget& w)
{
    if (!vorgegeben.isEmpty())
        return vorgegeben;
    const QScreen* s = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

void Freie_Flaeche_Vorgeben(const QRect& flaeche)
{
    vorgegeben = flaeche;
}

QSize Fensterplatz(const QWidget& w)
{
    QSize rahmen = w.frameGeometry().size() - w.size();
    if (rahmen.isNull())
        rahmen = QSize(0, w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w));
    return Freie_Flaeche(w).size() - rahmen;
}

void Auf_Den_Bildschirm(QWidget& w)
{
    const QRect frei = Freie_Flaeche(w);
    if (frei.isEmpty())
        return;
    const QRect r = w.frameGeometry();
    const int x = std::max(frei.left(), std::min(r.left(), frei.right() + 1 - r.width()));
    const int y = std::max(frei.top(), std::min(r.top(), frei.bottom() + 1 - r.height()));
    if (x != r.left() || y != r.top())
        w.move(x, y);
}

void Dialog_Einpassen(QWidget& dialog, std::initializer_list<Rollflaeche*> flaechen)
{
    const std::vector<Rollflaeche*> f(flaechen);
    const QSize offen(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    for (Rollflaeche* a : f) {
        a->neu_messen();
        a->set_grenze(offen);
    }
    if (QLayout* l = dialog.layout())
        l->activate();

    // What the form needs unbounded, and what the screen leaves over.
    const QSize platz = Fensterplatz(dialog);
    const QSize uebrig = platz - Kleinste(dialog);
    const int n_breite = Nacheinander(f, dialog, true);
    const int n_hoehe = Nacheinander(f, dialog, false);
    // An area keeps a few lines of its form in view however small the
    // screen is.
    const int balken = dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &dialog);
    const int wenigstens = 4 * balken;
    auto teil = [](int rest, int n) { return rest >= 0 ? rest / n : rest; };
    std::vector<QSize> grenze;
    for (Rollflaeche* a : f) {
        const QSize inhalt = a->inhalt_minimum();
        grenze.push_back(QSize(std::max(wenigstens, inhalt.width() + teil(uebrig.width(), n_breite)),
                               std::max(wenigstens, inhalt.height() + teil(uebrig.height(), n_hoehe))));
    }
    // A scroll bar that one direction brings takes room in the other: take
    // it from the areas as well, until the dialog fits.
    for (int runde = 0; runde < 3; ++runde) {
        for (size_t i = 0; i < f.size(); ++i)
            f[i]->set_grenze(grenze[i]);
        const QSize zuviel = Kleinste(dialog) - platz;
        if (zuviel.width() <= 0 && zuviel.height() <= 0)
            break;
        for (QSize& g : grenze)
            g = QSize(std::max(wenigstens, g.width() - std::max(0, zuviel.width())),
                      std::max(wenigstens, g.height() - std::max(0, zuviel.height())));
    }
    if (QLayout* l = dialog.layout())
        l->activate();
    const QSize groesse = dialog.size().boundedTo(platz).expandedTo(dialog.minimumSize());
    if (groesse != dialog.size())
        dialog.resize(groesse);
}
