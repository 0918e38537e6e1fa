// Main window: the result group and the row names that break long texts.
#include "mainwindow/ergebnisanzeige.h"

#include <QFontMetrics>
#include <QLayout>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// Lays the text out in lines of the width; returns the height. A line break
// in the text is one here too.
qreal umbrechen(QTextLayout& layout, int breite)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const qreal zwischen = std::max<qreal>(0.0, QFontMetricsF(layout.font()).leading());
    qreal y = 0.0;
    layout.beginLayout();
    for (int n = 0;; ++n) {
        QTextLine zeile = layout.createLine();
        if (!zeile.isValid())
            break;
        if (n > 0)
            y += zwischen;
        zeile.setLineWidth(std::max(1, breite));
        zeile.setPosition(QPointF(0.0, y));
        y += zeile.height();
    }
    layout.endLayout();
    return y;
}

QString zeilen(QString text)
{
    return text.replace(QLatin1Char('\n'), QChar::LineSeparator);
}

} // namespace

namespace ergebnisanzeige {

int hoehe(const QString& text, const QFont& font, int breite)
{
    if (text.isEmpty())
        return 0;
    QTextLayout layout(zeilen(text), font);
    return int(std::ceil(umbrechen(layout, breite)));
}

void zeichnen(QPainter& p, const QString& text, const QFont& font, const QRect& r)
{
    QTextLayout layout(zeilen(text), font);
    umbrechen(layout, r.width());
    layout.draw(&p, r.topLeft());
}

} // namespace ergebnisanzeige

// ---------------------------------------------------------------------------

QSize ErgebnisName::sizeHint() const
{
    if (!wordWrap())
        return QLabel::sizeHint();
    // The text in one line: the group's and the window's wish is that of a
    // row of one line; narrower, the row takes the lines it needs through
    // heightForWidth from the room the window has.
    const QFontMetrics fm(font());
    const QMargins m = contentsMargins();
    return QSize(fm.horizontalAdvance(text()) + m.left() + m.right(), fm.height() + m.top() + m.bottom());
}

QSize ErgebnisName::minimumSizeHint() const
{
    if (!wordWrap())
        return QLabel::minimumSizeHint();
    const QFontMetrics fm(font());
    const QMargins m = contentsMargins();
    return QSize(std::min(fm.horizontalAdvance(text()), 10 * fm.averageCharWidth()) + m.left() + m.right(),
                 fm.height() + m.top() + m.bottom());
}

int ErgebnisName::heightForWidth(int breite) const
{
    if (!wordWrap())
        return QLabel::heightForWidth(breite);
    const QMargins m = contentsMargins();
    return std::max(ergebnisanzeige::hoehe(text(), font(), breite - m.left() - m.right()),
                    QFontMetrics(font()).height())
           + m.top() + m.bottom();
}

void ErgebnisName::paintEvent(QPaintEvent* event)
{
    if (!wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    ergebnisanzeige::zeichnen(p, text(), font(), contentsRect());
}

// ---------------------------------------------------------------------------

QSize ErgebnisGruppe::minimumSizeHint() const
{
    // The rows' room: the framework's group would ask for the width of the
    // whole title in one line.
    return QWidget::minimumSizeHint() - QSize(0, weitere_titelzeilen());
}

QSize ErgebnisGruppe::sizeHint() const
{
    return QWidget::sizeHint() - QSize(0, weitere_titelzeilen());
}

int ErgebnisGruppe::weitere_titelzeilen() const
{
    // While rows break their lines, the group's height follows its width
    // (the window asks the layout, whose margin holds the title's lines at
    // the present width): the window's wish is then that of a title of one
    // line. Without such rows the group is as high as it wishes, title and
    // all.
    const QLayout* l = layout();
    if (title().isEmpty() || !l || !l->hasHeightForWidth())
        return 0;
    return std::max(0, titel_hoehe(width()) - QFontMetrics(font()).height());
}

QRect ErgebnisGruppe::titel_rechteck(int breite) const
{
    // Where the style puts the title's line, from the rows' left margin on
    // and as wide as the group leaves.
    QStyleOptionGroupBox o;
    initStyleOption(&o);
    const QRect zeile = style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, this);
    int links = 0, oben = 0, rechts = 0, unten = 0;
    if (layout())
        layout()->getContentsMargins(&links, &oben, &rechts, &unten);
    return QRect(links, std::max(0, zeile.top()), std::max(1, breite - links - rechts), height());
}

int ErgebnisGruppe::titel_hoehe(int breite) const
{
    return ergebnisanzeige::hoehe(title(), font(), titel_rechteck(breite).width());
}

void ErgebnisGruppe::titel_raum()
{
    QLayout* l = layout();
    if (!l)
        return;
    int links = 0, alt = 0, rechts = 0, unten = 0;
    l->getContentsMargins(&links, &alt, &rechts, &unten);
    const int oben = style()->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this) + titel_hoehe(width());
    if (oben != alt) {
        l->setContentsMargins(links, oben, rechts, unten);
        updateGeometry();
    }
}

void ErgebnisGruppe::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionGroupBox o;
    initStyleOption(&o);
    o.text.clear();
    p.drawComplexControl(QStyle::CC_GroupBox, o);
    if (title().isEmpty())
        return;
    // In the colour the group's style gives its title.
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    ergebnisanzeige::zeichnen(p, title(), font(), titel_rechteck(width()));
}

void ErgebnisGruppe::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    titel_raum();
}
