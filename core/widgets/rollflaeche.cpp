#include "core/widgets/rollflaeche.h"

#include <QEvent>
#include <QLayout>
#include <QStyle>

Rollflaeche::Rollflaeche(QWidget* parent)
    : QScrollArea(parent), grenze_(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
}

void Rollflaeche::inhalt_setzen(QWidget* inhalt)
{
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    setWidget(inhalt);
    inhalt->setAutoFillBackground(false);
}

void Rollflaeche::set_grenze(const QSize& grenze)
{
    grenze_ = grenze;
    weitergeben(this);
}

void Rollflaeche::neu_messen()
{
    QWidget* w = widget();
    if (!w)
        return;
    for (QWidget* k : w->findChildren<QWidget*>())
        k->updateGeometry();
    for (QLayout* l : w->findChildren<QLayout*>())
        l->invalidate();
    weitergeben(w);
}

QSize Rollflaeche::inhalt_minimum() const
{
    const QWidget* w = widget();
    if (!w)
        return QScrollArea::minimumSizeHint();
    const int rahmen = 2 * frameWidth();
    return w->minimumSizeHint().expandedTo(w->minimumSize()) + QSize(rahmen, rahmen);
}

// Where the content is higher than the bound, its scroll bar stands beside
// it and needs its width as well (and a content wider than the bound needs
// the height of its bar), so that one bar does not bring the other.
QSize Rollflaeche::begrenzt(QSize inhalt) const
{
    const int balken = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize s = inhalt;
    if (inhalt.height() > grenze_.height())
        s.rwidth() += balken;
    if (inhalt.width() > grenze_.width())
        s.rheight() += balken;
    return s.boundedTo(grenze_);
}

QSize Rollflaeche::minimumSizeHint() const
{
    return begrenzt(inhalt_minimum());
}

QSize Rollflaeche::sizeHint() const
{
    const QWidget* w = widget();
    if (!w)
        return QScrollArea::sizeHint();
    const int rahmen = 2 * frameWidth();
    return begrenzt(w->sizeHint().expandedTo(w->minimumSizeHint()) + QSize(rahmen, rahmen))
        .expandedTo(minimumSizeHint());
}

void Rollflaeche::weitergeben(QWidget* w)
{
    for (QWidget* x = w; x; x = x->parentWidget()) {
        if (QLayout* l = x->layout())
            l->invalidate();
        x->updateGeometry();
        if (x->isWindow())
            break;
    }
}

bool Rollflaeche::eventFilter(QObject* o, QEvent* e)
{
    // The content's layout asks for a new size: the window learns the new
    // least size through this area (the scroll area itself would only
    // adjust its scroll bars).
    if (o == widget() && e->type() == QEvent::LayoutRequest)
        weitergeben(this);
    return QScrollArea::eventFilter(o, e);
}
