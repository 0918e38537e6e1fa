#ifndef KARN07_TOOLS_NADBILDER_H
#define KARN07_TOOLS_NADBILDER_H

// The drawing helpers of the annex pictures. Each picture is drawn by one
// function onto a white canvas of the picture's size. A table picture names
// the cells its number fields stand in (NAD_Cell): the sheets lay the fields
// over the picture, and the tests check every field against these cells.

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

struct NAD_CELL {
    std::string name;  // no blanks
    QRect rect;        // picture pixels, right and bottom inclusive
};

struct NAD_CANVAS {
    QPainter* painter = nullptr;
    int width = 0;
    int height = 0;
    std::vector<NAD_CELL> cells;
};

using NAD_DRAW_FCT = void (*)(NAD_CANVAS&);

struct NAD_PICTURE {
    const char* file;  // name below DATA/NAD
    int width;
    int height;
    NAD_DRAW_FCT draw;
};

// DejaVu Sans at a pixel size (hinting off, so the glyphs do not depend on
// the screen's resolution).
QFont Picture_Font(int pixel_size, bool bold = false, bool italic = false);

// A text at its baseline (x, y); returns the x after it.
int Picture_Text(NAD_CANVAS& c, int x, int y, const QString& text, const QFont& font,
                 const QColor& colour = Qt::black);

// A text centred (or by flags, Qt::Align*) in a rectangle.
void Picture_Text_In(NAD_CANVAS& c, const QRect& rect, int flags, const QString& text, const QFont& font,
                     const QColor& colour = Qt::black);

// A formula at its baseline (x, y) in the given pixel size: "_{...}" is a
// subscript and "^{...}" a superscript (both in 3/4 of the size, 1/4 below
// or 2/5 above the baseline); a single character after _ or ^ needs no
// braces. Returns the x after it.
int Picture_Formula(NAD_CANVAS& c, int x, int y, const QString& formula, int pixel_size,
                    const QColor& colour = Qt::black);
// The width the formula takes.
int Picture_Formula_Width(const QString& formula, int pixel_size);

// One-pixel lines: horizontal from x1 to x2 at y, vertical from y1 to y2 at x.
void Picture_HLine(NAD_CANVAS& c, int x1, int x2, int y, const QColor& colour = Qt::black);
void Picture_VLine(NAD_CANVAS& c, int x, int y1, int y2, const QColor& colour = Qt::black);
void Picture_Fill(NAD_CANVAS& c, const QRect& rect, const QColor& colour);

// Records the cell of a number field; the frame is the caller's grid.
void NAD_Cell(NAD_CANVAS& c, const std::string& name, const QRect& rect);

#endif
