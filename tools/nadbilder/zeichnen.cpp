// Drawing helpers of the annex pictures: DejaVu Sans texts, formulas with
// sub- and superscripts and square roots, one-pixel grid lines, and the cell
// list of a table picture.

#include "nadbilder.h"

#include <QFontMetrics>

QFont Picture_Font(int pixel_size, bool bold, bool italic)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

int Picture_Text(NAD_CANVAS& c, int x, int y, const QString& text, const QFont& font, const QColor& colour)
{
    c.painter->setFont(font);
    c.painter->setPen(colour);
    c.painter->drawText(QPoint(x, y), text);
    return x + QFontMetrics(font).horizontalAdvance(text);
}

void Picture_Text_In(NAD_CANVAS& c, const QRect& rect, int flags, const QString& text, const QFont& font,
                     const QColor& colour)
{
    c.painter->setFont(font);
    c.painter->setPen(colour);
    c.painter->drawText(rect, flags, text);
}

namespace {

// Lays a formula out from x at baseline y; draws it when c is given.
int Formula(NAD_CANVAS* c, int x, int y, const QString& f, int size, const QColor& colour)
{
    const QFont normal = Picture_Font(size);
    const QFont small = Picture_Font(size * 3 / 4);
    const QFontMetrics fm(normal);
    const QFontMetrics sm(small);
    // The argument of _, ^ or \sqrt from i: a braced group or one character.
    auto argument = [&](int& i) {
        if (i < f.size() && f[i] == QLatin1Char('{')) {
            int depth = 0;
            const int start = i + 1;
            for (; i < f.size(); ++i) {
                if (f[i] == QLatin1Char('{'))
                    ++depth;
                else if (f[i] == QLatin1Char('}') && --depth == 0)
                    break;
            }
            const QString group = f.mid(start, i - start);
            ++i;
            return group;
        }
        return i < f.size() ? QString(f[i++]) : QString();
    };
    auto draw = [&](const QString& text, const QFont& font, int at_x, int at_y) {
        if (!c)
            return;
        c->painter->setFont(font);
        c->painter->setPen(colour);
        c->painter->drawText(QPoint(at_x, at_y), text);
    };
    int i = 0;
    QString run;
    auto flush = [&] {
        draw(run, normal, x, y);
        x += fm.horizontalAdvance(run);
        run.clear();
    };
    while (i < f.size()) {
        const QChar ch = f[i];
        if (ch == QLatin1Char('_') || ch == QLatin1Char('^')) {
            flush();
            ++i;
            const QString part = argument(i);
            const int shift = ch == QLatin1Char('_') ? size / 4 : -size * 2 / 5;
            draw(part, small, x, y + shift);
            x += sm.horizontalAdvance(part);
        } else if (f.mid(i, 5) == QLatin1String("\\sqrt")) {
            flush();
            i += 5;
            const QString inner = argument(i);
            const QString root = QStringLiteral("\u221A");
            draw(root, normal, x, y);
            x += fm.horizontalAdvance(root);
            const int x0 = x;
            x = Formula(c, x, y, inner, size, colour);
            if (c) {
                const int top = y - fm.ascent() + 1;
                c->painter->fillRect(QRect(x0, top, x - x0 + 1, 1), colour);
            }
            x += 1;
        } else {
            run += ch;
            ++i;
        }
    }
    flush();
    return x;
}

}  // namespace

int Picture_Formula(NAD_CANVAS& c, int x, int y, const QString& formula, int pixel_size, const QColor& colour)
{
    return Formula(&c, x, y, formula, pixel_size, colour);
}

int Picture_Formula_Width(const QString& formula, int pixel_size)
{
    return Formula(nullptr, 0, 0, formula, pixel_size, Qt::black);
}

void Picture_HLine(NAD_CANVAS& c, int x1, int x2, int y, const QColor& colour)
{
    c.painter->fillRect(QRect(QPoint(std::min(x1, x2), y), QPoint(std::max(x1, x2), y)), colour);
}

void Picture_VLine(NAD_CANVAS& c, int x, int y1, int y2, const QColor& colour)
{
    c.painter->fillRect(QRect(QPoint(x, std::min(y1, y2)), QPoint(x, std::max(y1, y2))), colour);
}

void Picture_Fill(NAD_CANVAS& c, const QRect& rect, const QColor& colour)
{
    c.painter->fillRect(rect, colour);
}

void NAD_Cell(NAD_CANVAS& c, const std::string& name, const QRect& rect)
{
    c.cells.push_back({name, rect});
}
