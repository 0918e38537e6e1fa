// Graphic blocks of the report viewer: the records of a "#SHOWGRAFIC"
// block painted in paper centimetres.

#include "platform/render/ulxrender_internal.h"

#include "platform/dostext.h"
#include "platform/varnwin.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <array>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ulxrender {

std::string Symbol_Folder()
{
    // The environment keeps its symbol pictures in a folder of its program
    // folder; FONT names another one.
    if (const char* font = NUVGetEnv("FONT"))
        return font;
    const char* exec = NUVGetEnv("EXEC");
    return exec ? std::string(exec) + "/FONT" : std::string("FONT");
}

namespace {

// Paper centimetres of the block to world units of the page.
struct MAPPING {
    QPointF origin;
    double factor = 1.0;
    double x1 = 0, y2 = 0;
    double sx = 1, sy = 1;   // directions of the axes on the page

    QPointF operator()(double x, double y) const
    {
        return QPointF(origin.x() + (x - x1) * sx * factor * UNITS_PER_CM,
                       origin.y() + (y2 - y) * sy * factor * UNITS_PER_CM);
    }
    // Direction of an angle of the block (degrees, counter-clockwise in the
    // block's own axes) on the page, as Qt's clockwise degrees.
    double Screen_Angle(double degrees) const
    {
        const double a = degrees * M_PI / 180.0;
        return std::atan2(-std::sin(a) * sy, std::cos(a) * sx) * 180.0 / M_PI;
    }
};

QPen Line_Pen(const GRAFIC_STYLE& s)
{
    QPen pen(s.line);
    const double width = std::max(U(s.line_width), 1.0);
    pen.setWidthF(width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (!s.dashes.empty()) {
        QVector<qreal> pattern;
        for (double d : s.dashes)
            pattern << std::max(U(d) / width, 0.1);
        if (pattern.size() % 2)
            pattern << pattern.back();
        pen.setDashPattern(pattern);
    }
    return pen;
}

// Texts of records 2, 3, 9 and 10. horizontal: 1 left, 2 centre, 4 right;
// vertical: 8 bottom, 16 middle, 32 top (the bits of the justification
// code). Texts that would read upside down are turned by half a turn about
// their anchor, with the justification mirrored, so that every text of a
// drawing reads from the left or from below.
void Draw_Text(QPainter& p, const GRAFIC_STYLE& s, double factor, QPointF anchor,
               double screen_angle, int horizontal, int vertical, const std::string& bytes)
{
    COLOUR_TABLE colours;
    RICH_LINE line = Parse_Rich_Text(bytes, colours);
    for (RUN& r : line.runs)
        if (r.colour == QColor(Qt::black))
            r.colour = s.line;
    double a = std::fmod(screen_angle, 360.0);
    if (a > 180.0)
        a -= 360.0;
    if (a <= -180.0)
        a += 360.0;
    if (a > 90.0 + 1e-6 || a <= -90.0 - 1e-6) {
        a += a > 0 ? -180.0 : 180.0;
        horizontal = horizontal == 1 ? 4 : horizontal == 4 ? 1 : horizontal;
        vertical = vertical == 8 ? 32 : vertical == 32 ? 8 : vertical;
    }
    const QFont base = Font_Of_Pixels(U(s.text_height) * 1.35 * factor, false, false);
    const double width = Runs_Width(line.runs, base);
    const double cap = QFontMetricsF(base).capHeight();
    const double dx = horizontal == 2 ? -width / 2 : horizontal == 4 ? -width : 0.0;
    const double dy = vertical == 16 ? cap / 2 : vertical == 32 ? cap : 0.0;
    p.save();
    p.translate(anchor);
    p.rotate(a);
    Draw_Runs(p, line.runs, base, QPointF(dx, dy));
    p.restore();
}

// A picture that is not installed: a frame of its size with its name.
void Draw_Picture_Frame(QPainter& p, const QRectF& rect, const QString& name)
{
    p.save();
    QPen pen(QColor(110, 110, 110));
    pen.setWidthF(U(0.015));
    pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect);
    pen.setColor(QColor(200, 200, 200));
    pen.setStyle(Qt::SolidLine);
    p.setPen(pen);
    p.drawLine(rect.topLeft(), rect.bottomRight());
    p.drawLine(rect.topRight(), rect.bottomLeft());
    QFont font = Font_Of_Pixels(std::min(U(0.3), rect.height() / 3), false, true);
    p.setFont(font);
    p.setPen(QColor(60, 60, 60));
    const QString label = QStringLiteral("Bild ") + name;
    QRectF box = rect;
    p.fillRect(QRectF(rect.center().x() - QFontMetricsF(font).horizontalAdvance(label) / 2 - U(0.1),
                      rect.center().y() - font.pixelSize() * 0.7, QFontMetricsF(font).horizontalAdvance(label) + U(0.2),
                      font.pixelSize() * 1.4),
               Qt::white);
    p.drawText(box, Qt::AlignCenter, label);
    p.restore();
}

void Draw_Picture(QPainter& p, const QRectF& rect, const QImage& image, const QString& name)
{
    if (image.isNull() || rect.width() <= 0 || rect.height() <= 0) {
        Draw_Picture_Frame(p, rect, name);
        return;
    }
    QSizeF size = QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
    p.drawImage(QRectF(rect.topLeft(), size), image);
}

QRectF Rect_Of(QPointF a, QPointF b)
{
    return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// A shaded triangle of a contour plot: the value is linear over the
// triangle, so a linear gradient along the value's gradient gives the exact
// shading; its stops follow the colour scale.
void Draw_Shaded_Triangle(QPainter& p, const QPointF pt[3], const double v[3], double low, double high)
{
    QPainterPath path;
    path.moveTo(pt[0]);
    path.lineTo(pt[1]);
    path.lineTo(pt[2]);
    path.closeSubpath();
    const double range = high - low;
    const auto t_of = [&](double value) { return range > 0 ? (value - low) / range : 0.5; };
    const QPointF e1 = pt[1] - pt[0], e2 = pt[2] - pt[0];
    const double dv1 = v[1] - v[0], dv2 = v[2] - v[0];
    const double det = e1.x() * e2.y() - e1.y() * e2.x();
    const double vmin = std::min({v[0], v[1], v[2]}), vmax = std::max({v[0], v[1], v[2]});
    QBrush brush;
    if (std::fabs(det) < 1e-9 || vmax - vmin <= 0 || range <= 0) {
        brush = QBrush(Contour_Colour(t_of((v[0] + v[1] + v[2]) / 3.0)));
    } else {
        const double gx = (dv1 * e2.y() - dv2 * e1.y()) / det;
        const double gy = (dv2 * e1.x() - dv1 * e2.x()) / det;
        const double g2 = gx * gx + gy * gy;
        const int imin = v[0] == vmin ? 0 : v[1] == vmin ? 1 : 2;
        const QPointF start = pt[imin];
        const QPointF end = start + QPointF(gx, gy) * ((vmax - vmin) / g2);
        QLinearGradient gradient(start, end);
        constexpr int STOPS = 8;
        for (int k = 0; k <= STOPS; ++k) {
            const double f = static_cast<double>(k) / STOPS;
            gradient.setColorAt(f, Contour_Colour(t_of(vmin + f * (vmax - vmin))));
        }
        brush = QBrush(gradient);
    }
    p.save();
    // A thin stroke in the same shading closes the hairline seams that
    // viewers leave between neighbouring triangles.
    QPen seam(brush, U(0.006));
    seam.setJoinStyle(Qt::RoundJoin);
    p.setPen(seam);
    p.setBrush(brush);
    p.drawPath(path);
    p.restore();
}

// Resolution of the picture of a run of contour triangles.
constexpr double CONTOUR_DOTS_PER_CM = 200.0 / 2.54;
// Largest side of that picture in pixels; a larger plot is drawn coarser.
constexpr int CONTOUR_PIXELS_MAX = 4000;

template <class MAP>
QRectF Draw_Shaded_Triangles(QPainter& p, const std::vector<GRAFIC_RECORD>& records, size_t first,
                           size_t last, const MAP& map, double low, double high)
{
    std::vector<std::array<QPointF, 3>> points;
    std::vector<std::array<double, 3>> values;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (size_t i = first; i <= last; ++i) {
        const std::vector<double>& n = records[i].numbers;
        if (n.size() < 9)
            continue;
        const std::array<QPointF, 3> pt = {map(n[0], n[1]), map(n[3], n[4]), map(n[6], n[7])};
        points.push_back(pt);
        values.push_back({n[2], n[5], n[8]});
        for (const QPointF& q : pt) {
            const bool erste = points.size() == 1 && &q == &pt[0];
            x0 = erste ? q.x() : std::min(x0, q.x());
            x1 = erste ? q.x() : std::max(x1, q.x());
            y0 = erste ? q.y() : std::min(y0, q.y());
            y1 = erste ? q.y() : std::max(y1, q.y());
        }
    }
    if (points.empty())
        return QRectF();
    QRectF box(QPointF(x0, y0), QPointF(x1, y1));
    // A margin of the seam width around the triangles.
    box.adjust(-U(0.01), -U(0.01), U(0.01), U(0.01));
    double scale = CONTOUR_DOTS_PER_CM / U(1.0); // pixels per painter unit
    const double side = std::max(box.width(), box.height()) * scale;
    if (side > CONTOUR_PIXELS_MAX)
        scale *= CONTOUR_PIXELS_MAX / side;
    // No finer than the device's pixels: the PDF (1200 dpi) and the
    // printers are finer than the picture and get it as it is; a small
    // preview image shows no more than its own pixels.
    const double device_scale = std::sqrt(std::fabs(p.combinedTransform().determinant()));
    if (device_scale > 0 && device_scale < 0.99 * scale)
        scale = device_scale;
    // The picture holds only what the device can show of the plot: a plot
    // that reaches beyond the page would otherwise cost a picture of up to
    // 4000 x 4000 pixels for a corner of it.
    const QRectF shown = box & Visible_Part(p, 0.0);
    if (shown.isEmpty())
        return box;
    const int w = std::max(1, static_cast<int>(std::ceil(shown.width() * scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(shown.height() * scale)));
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter ip(&image);
        ip.setRenderHint(QPainter::Antialiasing, true);
        ip.scale(scale, scale);
        ip.translate(-shown.topLeft());
        for (size_t i = 0; i < points.size(); ++i)
            Draw_Shaded_Triangle(ip, points[i].data(), values[i].data(), low, high);
    }
    p.drawImage(shown, image);
    return box;
}

// The colour legend of a contour plot, right of the plot in the gap that
// the report leaves between two plots of a row: ten classes of the value
// range from the bottom up, their bounds written beside them.
void Draw_Contour_Legend(QPainter& p, const QRectF& plot, double low, double high, double factor)
{
    if (plot.isEmpty())
        return;
    constexpr int CLASSES = 10;
    const double bar_w = U(0.3) * factor;
    const double bar_h = std::min(plot.height(), U(4.0) * factor);
    const double left = plot.right() + U(0.3) * factor;
    // Half a label below the plot's top, clear of the caption above it.
    const double top = plot.top() + U(0.12) * factor;
    const bool flat = !(high > low);
    const int classes = flat ? 1 : CLASSES;
    const double class_h = bar_h / classes;
    p.save();
    QPen frame(QColor(60, 60, 60));
    frame.setWidthF(U(0.01) * factor);
    for (int k = 0; k < classes; ++k) {
        const QRectF cell(left, top + bar_h - (k + 1) * class_h, bar_w, class_h);
        p.fillRect(cell, Contour_Colour(flat ? 0.5 : (k + 0.5) / classes));
    }
    p.setPen(frame);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(left, top, bar_w, bar_h));
    QFont font = Font_Of_Pixels(std::min(U(0.2) * factor, class_h * 1.6), false, false);
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetricsF fm(font);
    const double step = flat ? 0.0 : (high - low) / classes;
    // Only every other bound when the classes are too low for a label each.
    const int every = class_h < fm.height() * 0.9 ? 2 : 1;
    for (int k = 0; k <= classes; k += every) {
        const double value = flat ? low : low + k * step;
        const double y = top + bar_h - k * class_h;
        const QString text = QString::number(std::fabs(value) < 1e-12 ? 0.0 : value, 'g', 4);
        p.drawText(QPointF(left + bar_w + U(0.08) * factor, y + fm.ascent() / 2 - fm.descent() / 2), text);
    }
    p.restore();
}

QImage Load_Image_File(const std::string& path)
{
    QImage image;
    if (!path.empty() && QFileInfo::exists(QString::fromLocal8Bit(path.c_str())))
        image.load(QString::fromLocal8Bit(path.c_str()));
    return image;
}

QString File_Name_Of(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return dos_to_qstring((slash == std::string::npos ? path : path.substr(slash + 1)).c_str());
}

} // namespace

void Draw_Grafic_Block(QPainter* p, const GRAFIC_BLOCK& block, QPointF origin, double factor,
                       GRAFIC_STYLE& style)
{
    MAPPING map;
    map.origin = origin;
    map.factor = factor;
    map.x1 = block.x1;
    map.y2 = block.y2;
    map.sx = block.x2 >= block.x1 ? 1.0 : -1.0;
    map.sy = block.y2 >= block.y1 ? 1.0 : -1.0;

    // The value range of the contour triangles: the record 72 before them,
    // or else the triangles' own values.
    double low = 0.0, high = 0.0;
    bool have_values = false;
    for (const GRAFIC_RECORD& r : block.records)
        if (r.code == 46 && r.numbers.size() >= 9)
            for (int k = 0; k < 3; ++k) {
                const double v = r.numbers[static_cast<size_t>(3 * k + 2)];
                low = have_values ? std::min(low, v) : v;
                high = have_values ? std::max(high, v) : v;
                have_values = true;
            }

    std::vector<GRAFIC_STYLE> saved;
    double text_angle = 0.0;     // degrees, record 14
    bool in_hatch = false;
    if (p) {
        p->save();
        p->setRenderHint(QPainter::Antialiasing, true);
    }
    for (size_t index = 0; index < block.records.size(); ++index) {
        const GRAFIC_RECORD& r = block.records[index];
        const std::vector<double>& n = r.numbers;
        switch (r.code) {
        case 1:
            if (p && n.size() >= 4) {
                p->setPen(Line_Pen(style));
                p->drawLine(map(n[0], n[1]), map(n[2], n[3]));
            }
            break;
        case 2:
        case 3:
            if (p && n.size() >= 2)
                Draw_Text(*p, style, factor, map(n[0], n[1]), r.code == 3 ? map.Screen_Angle(text_angle) : 0.0,
                          1, 8, r.text);
            break;
        case 9:
        case 10:
            if (p && n.size() >= 5) {
                const int code = static_cast<int>(n[4]);
                const int rest = code & 0xFF;
                const int horizontal = (rest & 4) ? 4 : (rest & 2) ? 2 : 1;
                const int vertical = (rest & 32) ? 32 : (rest & 16) ? 16 : 8;
                double angle = r.code == 10 ? map.Screen_Angle(text_angle) : 0.0;
                if (code & 256)
                    angle -= 90.0;
                Draw_Text(*p, style, factor, map(n[0], n[1]), angle, horizontal, vertical, r.text);
            }
            break;
        case 6:
            if (!n.empty() && n[0] > 0 && n[0] < 1.0)
                style.line_width = n[0];
            break;
        case 7:
            // A font number: the text heights of the list's fonts 0 .. 10.
            if (!n.empty()) {
                static const double heights[11] = {0.18, 0.18, 0.12, 0.15, 0.2, 0.26, 0.18, 0.18, 0.14, 0.14, 0.12};
                const int f = static_cast<int>(n[0]);
                style.text_height = f >= 0 && f <= 10 ? heights[f] : 0.2;
            }
            break;
        case 13:
            if (!n.empty() && n[0] > 0 && n[0] < 10.0)
                style.text_height = n[0];
            break;
        case 14:
            if (!n.empty())
                text_angle = n[0];
            break;
        case 18:
            if (p && !n.empty()) {
                const size_t count = std::min(static_cast<size_t>(std::max(0.0, n[0])), (n.size() - 1) / 2);
                if (count >= 3) {
                    QPainterPath path;
                    path.moveTo(map(n[1], n[2]));
                    for (size_t k = 1; k < count; ++k)
                        path.lineTo(map(n[1 + 2 * k], n[2 + 2 * k]));
                    path.closeSubpath();
                    Fill_Pattern(*p, path, style.pattern, style.fill, style.line);
                }
            }
            break;
        case 20:
            if (!n.empty()) {
                // Inside a hatch setting the pen is the hatch's line pen.
                if (!in_hatch)
                    style.pattern = static_cast<int>(n[0]);
            }
            break;
        case 24:
            if (p && n.size() >= 4) {
                QPainterPath path;
                path.addRect(Rect_Of(map(n[0], n[1]), map(n[2], n[3])));
                Fill_Pattern(*p, path, style.pattern, style.fill, style.line);
            }
            break;
        case 27:
            if (p && n.size() >= 2) {
                // A picture of the symbol folder: from its point to the
                // block's far corner.
                std::string name = r.text;
                const size_t slash = name.find_last_of("\\/");
                if (slash != std::string::npos)
                    name = name.substr(slash + 1);
                QRectF rect = Rect_Of(map(n[0], n[1]), map(block.x2, block.y1));
                if (rect.width() < U(0.1) || rect.height() < U(0.1))
                    rect = QRectF(map(n[0], n[1]), QSizeF(U(2.0) * factor, U(2.0) * factor));
                Draw_Picture(*p, rect, Load_Image_File(Symbol_Folder() + "/" + name),
                             dos_to_qstring(name.c_str()));
            }
            break;
        case 30:
            if (saved.size() < 64)
                saved.push_back(style);
            break;
        case 31:
            if (!saved.empty()) {
                style = saved.back();
                saved.pop_back();
            }
            break;
        case 34:
            if (p && n.size() >= 2) {
                const QPointF c = map(n[0], n[1]);
                const double h = U(0.08);
                p->setPen(Line_Pen(style));
                p->drawLine(c - QPointF(h, 0), c + QPointF(h, 0));
                p->drawLine(c - QPointF(0, h), c + QPointF(0, h));
            }
            break;
        case 38: {
            style.dashes.clear();
            const size_t count = n.empty() ? 0 : static_cast<size_t>(std::max(0.0, n[0]));
            for (size_t k = 0; k < count && k + 1 < n.size(); ++k)
                if (n[k + 1] > 0)
                    style.dashes.push_back(n[k + 1]);
            break;
        }
        case 46: {
            // A contour plot has one triangle per mesh element, thousands of
            // them: as vector shadings every one would become objects of its
            // own in a PDF (gigabytes for a plate report). The run of
            // triangles is painted into one picture instead and placed once.
            size_t last = index;
            while (last + 1 < block.records.size() && block.records[last + 1].code == 46)
                ++last;
            if (p)
                Draw_Contour_Legend(*p, Draw_Shaded_Triangles(*p, block.records, index, last, map, low, high),
                                    low, high, factor);
            index = last;
            break;
        }
        case 50:
        case 51:
            if (n.size() >= 3) {
                const auto c = [](double v) { return static_cast<int>(std::min(255.0, std::max(0.0, v))); };
                (r.code == 50 ? style.line : style.fill) = QColor(c(n[0]), c(n[1]), c(n[2]));
            }
            break;
        case 61: in_hatch = true; break;
        case 60: in_hatch = false; break;
        case 62:
            if (!n.empty())
                style.pattern = static_cast<int>(n[0]);
            break;
        case 72:
            if (n.size() >= 2 && n[1] > n[0]) {
                low = n[0];
                high = n[1];
            }
            break;
        case 75:
            if (p && n.size() >= 3) {
                const int flags = static_cast<int>(n[0]);
                size_t k = 3;
                double resolution = 300.0, scale_x = 1.0, scale_y = 1.0, w = 0.0, h = 0.0;
                if ((flags & 0x30) && k < n.size())
                    resolution = std::max(1.0, n[k++]);
                if ((flags & 0x1) && k + 1 < n.size()) {
                    scale_x = n[k];
                    scale_y = n[k + 1];
                    k += 2;
                }
                if ((flags & 0xE) && k + 1 < n.size()) {
                    w = n[k];
                    h = n[k + 1];
                }
                QImage image;
                if (!r.data.empty())
                    image.loadFromData(r.data.data(), static_cast<int>(r.data.size()));
                else
                    image = Load_Image_File(r.text);
                if ((w <= 0 || h <= 0) && !image.isNull()) {
                    w = image.width() / resolution * 2.54 * scale_x;
                    h = image.height() / resolution * 2.54 * scale_y;
                }
                if (w <= 0 || h <= 0)
                    w = h = 10.0;
                const QPointF corner = map(n[1], n[2]);
                const QRectF rect(corner, QSizeF(U(w) * factor, U(h) * factor));
                Draw_Picture(*p, rect, image, File_Name_Of(r.text));
            }
            break;
        default:
            // 4, 8, 16, 21, 23, 52, 53, 59: carried by the writers, nothing
            // to draw.
            break;
        }
    }
    if (p)
        p->restore();
}

} // namespace ulxrender
