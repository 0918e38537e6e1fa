// Text of the report viewer: numbers of record lines, the in-text format
// codes, fonts and the fill patterns.

#include "platform/render/ulxrender_internal.h"

#include "platform/dostext.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace ulxrender {

// ---------------------------------------------------------------------------
// Numbers.

namespace {
bool Is_Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
} // namespace

std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && Is_Blank(line[i]))
            ++i;
        size_t j = i;
        while (j < line.size() && !Is_Blank(line[j]))
            ++j;
        if (j > i)
            words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

bool Parse_Double(const std::string& word, double* value)
{
    const char* begin = word.data();
    const char* end = begin + word.size();
    if (begin != end && *begin == '+')
        ++begin;
    double v = 0.0;
    const auto result = std::from_chars(begin, end, v);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(v))
        return false;
    // No number of a document means anything beyond a billion (places in
    // cm, codes, counts, colours); clamped, every use may take it as an int.
    *value = std::max(-ULX_RENDER_NUMBER_MAX, std::min(ULX_RENDER_NUMBER_MAX, v));
    return true;
}

bool Parse_Long(const std::string& word, long long* value)
{
    const char* begin = word.data();
    const char* end = begin + word.size();
    int base = 10;
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        begin += 2;
        base = 16;
    }
    long long v = 0;
    const auto result = std::from_chars(begin, end, v, base);
    if (result.ec != std::errc() || result.ptr != end)
        return false;
    *value = v;
    return true;
}

std::vector<double> Numbers(const std::string& line)
{
    std::vector<double> numbers;
    for (const std::string& w : Words(line)) {
        double v;
        if (!Parse_Double(w, &v)) {
            long long l;
            if (!Parse_Long(w, &l))
                break;
            v = std::max(-ULX_RENDER_NUMBER_MAX, std::min(ULX_RENDER_NUMBER_MAX, static_cast<double>(l)));
        }
        numbers.push_back(v);
    }
    return numbers;
}

// ---------------------------------------------------------------------------
// Format codes.

namespace {

void Flush(RICH_LINE& line, std::string& bytes, unsigned style, const QColor& colour)
{
    if (bytes.empty())
        return;
    RUN run;
    run.text = dos_to_qstring(bytes.c_str());
    run.style = style;
    run.colour = colour;
    line.runs.push_back(run);
    bytes.clear();
}

double Clamp01(double v) { return std::min(1.0, std::max(0.0, v)); }

// The inside of a "{...}" escape: a colour, an inline rule or a filled field.
void Parse_Brace(const std::string& inside, RICH_LINE& line, COLOUR_TABLE& colours, QColor& colour)
{
    std::string s = inside;
    // The rule and field codes stand as escape byte and letter.
    for (char& c : s)
        if (c == ESCAPE)
            c = ' ';
    const std::vector<std::string> w = Words(s);
    if (w.empty())
        return;
    std::vector<double> n;
    for (size_t i = 1; i < w.size(); ++i) {
        double v;
        if (!Parse_Double(w[i], &v))
            break;
        n.push_back(v);
    }
    if (w[0] == "C" && !n.empty()) {
        const int number = static_cast<int>(n[0]);
        if (n.size() >= 4) {
            const auto c = [](double v) { return static_cast<int>(std::min(255.0, std::max(0.0, v))); };
            colours[number] = QColor(c(n[1]), c(n[2]), c(n[3]));
        }
        const auto it = colours.find(number);
        colour = it != colours.end() ? it->second : QColor(Qt::black);
    } else if (w[0] == "L" && n.size() >= 5) {
        INLINE_SHAPE shape;
        shape.x1 = n[1];
        shape.x2 = n[2];
        shape.y1 = Clamp01(n[3]);
        shape.y2 = Clamp01(n[4]);
        line.shapes.push_back(shape);
    } else if (w[0] == "R" && n.size() >= 5) {
        INLINE_SHAPE shape;
        shape.filled = true;
        shape.code = static_cast<int>(n[0]);
        shape.x1 = n[1];
        shape.x2 = n[2];
        if (n[3] < 0 && n[4] < 0) {
            shape.y1 = 0.0;
            shape.y2 = 1.0;
        } else {
            shape.y1 = Clamp01(std::min(n[3], n[4]));
            shape.y2 = Clamp01(std::max(n[3], n[4]));
        }
        line.shapes.push_back(shape);
    }
}

} // namespace

RICH_LINE Parse_Rich_Text(const std::string& bytes, COLOUR_TABLE& colours)
{
    RICH_LINE line;
    std::string pending;
    unsigned style = 0;
    QColor colour = Qt::black;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n' || c == '\r')
            continue;
        if (c != ESCAPE) {
            pending += c;
            continue;
        }
        if (i + 1 >= bytes.size())
            break;   // an escape byte at the end of the line has no code
        const char code = bytes[++i];
        if (code == '{') {
            const size_t close = bytes.find('}', i + 1);
            const size_t end = close == std::string::npos ? bytes.size() : close;
            Flush(line, pending, style, colour);
            Parse_Brace(bytes.substr(i + 1, end - i - 1), line, colours, colour);
            i = close == std::string::npos ? bytes.size() : close;
            continue;
        }
        Flush(line, pending, style, colour);
        switch (code) {
        case 'r': style = 0; break;
        case '\\': style = (style & ~RUN_SUP) | RUN_SUB; break;
        case '/': style = (style & ~RUN_SUB) | RUN_SUP; break;
        case 'b': style |= RUN_BOLD; break;
        case 'u': style |= RUN_MARK; break;
        case '_': style |= RUN_UNDER; break;
        case 's': style |= RUN_S; break;
        case 'H': style |= RUN_HEAD; break;
        case 't': {
            RUN tab;
            tab.tab = true;
            tab.style = style;
            line.runs.push_back(tab);
            break;
        }
        default: break;   // "╬@" and codes we do not know print nothing
        }
    }
    Flush(line, pending, style, colour);
    return line;
}

QString Plain_Text(const std::string& bytes)
{
    COLOUR_TABLE colours;
    const RICH_LINE line = Parse_Rich_Text(bytes, colours);
    QString text;
    for (const RUN& r : line.runs)
        text += r.tab ? QString(" ") : r.text;
    return text.simplified();
}

// ---------------------------------------------------------------------------
// Fonts.

QFont Font_Of_Pixels(double pixel_size, bool bold, bool italic)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel_size))));
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont Text_Font(double points, bool bold, bool italic)
{
    return Font_Of_Pixels(U(points * 2.54 / 72.0), bold, italic);
}

QFont Mono_Font(double pixel_size)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel_size))));
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont Run_Font(const QFont& base, unsigned style)
{
    QFont font = base;
    if (style & (RUN_SUB | RUN_SUP))
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(base.pixelSize() * 0.7))));
    if (style & (RUN_BOLD | RUN_HEAD))
        font.setBold(true);
    if (style & RUN_S)
        font.setItalic(true);
    if (style & (RUN_MARK | RUN_UNDER))
        font.setUnderline(true);
    return font;
}

double Run_Shift(const QFont& base, unsigned style)
{
    if (style & RUN_SUB)
        return base.pixelSize() * 0.22;
    if (style & RUN_SUP)
        return -base.pixelSize() * 0.38;
    return 0.0;
}

double Runs_Width(const std::vector<RUN>& runs, const QFont& base)
{
    double width = 0.0;
    for (const RUN& r : runs)
        if (!r.tab)
            width += QFontMetricsF(Run_Font(base, r.style)).horizontalAdvance(r.text);
    return width;
}

void Draw_Runs(QPainter& p, const std::vector<RUN>& runs, const QFont& base, QPointF baseline)
{
    double x = baseline.x();
    for (const RUN& r : runs) {
        if (r.tab)
            continue;
        const QFont font = Run_Font(base, r.style);
        p.setFont(font);
        p.setPen(r.colour);
        p.drawText(QPointF(x, baseline.y() + Run_Shift(base, r.style)), r.text);
        x += QFontMetricsF(font).horizontalAdvance(r.text);
    }
}

// ---------------------------------------------------------------------------
// Fill patterns.

namespace {

// Spacing of the hatch lines and dots of one pattern family, densest first.
constexpr double PATTERN_SPACING_CM[8] = {0.06, 0.08, 0.1, 0.13, 0.16, 0.2, 0.25, 0.32};
// The first pen whose filled shapes are hatched.
constexpr int PATTERN_FIRST_HATCH = 9;

// Steps of a hatch or dot grid beyond this many before the visible part
// are jumped over: a shape that reaches that far beyond the page (tens of
// metres at the densest pattern) is no drawing of the program's.
constexpr double PATTERN_STEPS_SKIPPED = 65536;

// Calls at(v) for the grid values v = start, start + step, ... that lie in
// [low, high] and before end (up to and including end when end_included).
// The values are the running sum of the steps, so that a line or dot lies
// exactly where it lay when every step was drawn; only the steps before
// the visible part are jumped over, where they are very many.
template <typename AT>
void Each_Visible_Step(double start, double step, double end, bool end_included, double low, double high,
                       const AT& at)
{
    double v = start;
    if (!(step > 0) || !std::isfinite(start) || !std::isfinite(low) || !std::isfinite(high))
        return;
    if ((low - v) / step > PATTERN_STEPS_SKIPPED)
        v = start + std::floor((low - start) / step) * step;
    for (; end_included ? v <= end : v < end; v += step) {
        if (v > high || v + step == v)
            break;
        if (v >= low)
            at(v);
    }
}

void Dots(QPainter& p, const QRectF& box, double spacing)
{
    // The grid starts half a step inside the box's top left corner. Every
    // row has the same columns: they are found once.
    const double radius = U(0.012);
    const QRectF visible = Visible_Part(p, radius);
    if (visible.isEmpty())
        return;
    std::vector<double> columns;
    Each_Visible_Step(box.left() + spacing / 2, spacing, box.right(), false, visible.left(), visible.right(),
                      [&](double x) { columns.push_back(x); });
    if (columns.empty())
        return;
    Each_Visible_Step(box.top() + spacing / 2, spacing, box.bottom(), false, visible.top(), visible.bottom(),
                      [&](double y) {
                          for (double x : columns)
                              p.drawEllipse(QPointF(x, y), radius, radius);
                      });
}

void Hatch(QPainter& p, const QRectF& box, double angle_deg, double spacing)
{
    // Lines at the angle through a square that covers the box; the clip
    // cuts them to the shape. Only the lines that cross the visible part
    // are drawn: the offset of a line from the centre along the normal
    // tells whether it meets the visible corners' span.
    const QPointF c = box.center();
    const double r = std::hypot(box.width(), box.height()) / 2.0 + spacing;
    const double a = angle_deg * M_PI / 180.0;
    const QPointF d(std::cos(a), -std::sin(a));
    const QPointF n(-d.y(), d.x());
    const QRectF visible = Visible_Part(p, p.pen().widthF());
    if (visible.isEmpty())
        return;
    double low = 0, high = 0;
    bool first_corner = true;
    for (const QPointF& corner : {visible.topLeft(), visible.topRight(), visible.bottomLeft(), visible.bottomRight()}) {
        const QPointF v = corner - c;
        const double t = v.x() * n.x() + v.y() * n.y();
        low = first_corner ? t : std::min(low, t);
        high = first_corner ? t : std::max(high, t);
        first_corner = false;
    }
    Each_Visible_Step(-r, spacing, r, true, low, high,
                      [&](double s) { p.drawLine(c + n * s - d * r, c + n * s + d * r); });
}

} // namespace

void Fill_Pattern(QPainter& p, const QPainterPath& path, int pattern, const QColor& fill,
                  const QColor& line)
{
    p.save();
    p.setPen(Qt::NoPen);
    if (pattern >= 49 && pattern <= 56) {
        const double t = (pattern - 48) / 8.0;
        const QColor mix = QColor::fromRgbF(fill.redF() + (line.redF() - fill.redF()) * t,
                                            fill.greenF() + (line.greenF() - fill.greenF()) * t,
                                            fill.blueF() + (line.blueF() - fill.blueF()) * t);
        p.fillPath(path, mix);
        p.restore();
        return;
    }
    p.fillPath(path, fill);
    // Pens 1 to 8 are the drawing pens of plainly coloured parts (the
    // report's plates and fasteners are told apart by their fill colour and
    // select pens 1 and 2): they fill with the fill colour alone, as pen 0
    // does. The hatches begin at pen 9.
    if (pattern < PATTERN_FIRST_HATCH || pattern > 64) {
        p.restore();
        return;
    }
    const int family = (pattern - 1) / 8;
    const double spacing = U(PATTERN_SPACING_CM[(pattern - 1) % 8]);
    const QRectF box = path.boundingRect();
    p.setClipPath(path, Qt::IntersectClip);
    if (family == 7) {
        p.setBrush(line);
        Dots(p, box, spacing);
    } else {
        QPen pen(line);
        pen.setWidthF(U(0.01));
        p.setPen(pen);
        switch (family) {
        case 1: Hatch(p, box, 90, spacing); break;
        case 2: Hatch(p, box, 45, spacing); break;
        case 3: Hatch(p, box, 135, spacing); break;
        case 4: Hatch(p, box, 0, spacing); Hatch(p, box, 90, spacing); break;
        default: Hatch(p, box, 45, spacing); Hatch(p, box, 135, spacing); break;
        }
    }
    p.restore();
}

// Dots and lines outside the visible part cannot be seen; a shape far
// larger than the page (a damaged block's coordinates, a drawing at an
// absurd scale) would otherwise cost millions of them for nothing. Dots
// and lines just outside a shape are still drawn: the clip's antialiased
// edge shows a little of them, so the shape's own box does not bound them.
QRectF Visible_Part(const QPainter& p, double reach)
{
    const QPaintDevice* device = p.device();
    bool invertible = false;
    const QTransform to_painter = p.combinedTransform().inverted(&invertible);
    if (!device || !invertible)
        return QRectF(QPointF(-1e300, -1e300), QPointF(1e300, 1e300));
    return to_painter.mapRect(QRectF(-2, -2, device->width() + 4, device->height() + 4))
        .adjusted(-reach, -reach, reach, reach);
}

QColor Contour_Colour(double t)
{
    // The usual scale of finite-element plots: blue for the smallest value
    // through cyan, green and yellow to red for the largest.
    t = std::min(1.0, std::max(0.0, t));
    return QColor::fromHsvF((1.0 - t) * 240.0 / 360.0, 0.85, 0.95);
}

} // namespace ulxrender
