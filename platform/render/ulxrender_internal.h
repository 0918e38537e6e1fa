#ifndef KARN07_PLATFORM_RENDER_ULXRENDER_INTERNAL_H
#define KARN07_PLATFORM_RENDER_ULXRENDER_INTERNAL_H

// Shared parts of the report viewer: the laid-out document, the in-text
// format codes, fonts, fill patterns and the graphic blocks.

#include "platform/render/ulxrender.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QPainter;

namespace ulxrender {

// World units of the laid-out pages: thousandths of a centimetre, so that
// layout does not depend on the resolution of the device it is painted on.
constexpr double UNITS_PER_CM = 1000.0;
inline double U(double cm) { return cm * UNITS_PER_CM; }

// The escape byte of the in-text format codes.
constexpr char ESCAPE = '\xCE';

using PAINT_ITEM = std::function<void(QPainter&)>;

struct PAGE {
    std::vector<PAINT_ITEM> items;
};

struct OUTLINE_ITEM {
    int level = 0;
    QString title;
    int page = 0;
    double y_cm = 0.0;   // from the page's top edge
};

} // namespace ulxrender

struct ULX_DOCUMENT {
    QString title;
    std::vector<ulxrender::PAGE> pages;
    std::vector<ulxrender::OUTLINE_ITEM> outline;
};

namespace ulxrender {

// ---------------------------------------------------------------------------
// Numbers of a record line, read without the C library's locale.

// The blank-separated words of a line.
std::vector<std::string> Words(const std::string& line);
bool Parse_Double(const std::string& word, double* value);
// Decimal, or hexadecimal with "0x".
bool Parse_Long(const std::string& word, long long* value);
// The leading numbers of a line up to the first word that is not one.
std::vector<double> Numbers(const std::string& line);

// ---------------------------------------------------------------------------
// Text with format codes.

enum RUN_STYLE : unsigned {
    RUN_BOLD = 0x1,
    RUN_SUB = 0x2,
    RUN_SUP = 0x4,
    RUN_MARK = 0x8,      // marked extreme values: underlined
    RUN_UNDER = 0x10,    // underlined run
    RUN_S = 0x20,        // italic run
    RUN_HEAD = 0x40,     // heading font
};

struct RUN {
    QString text;
    unsigned style = 0;
    QColor colour = Qt::black;
    bool tab = false;    // a jump to the next tab stop, no text
};

// An inline rule or filled field of a line: horizontal extent in cm from
// the line's left edge (x1 < 0: the whole width), vertical extent as
// fractions of the line height from its top.
struct INLINE_SHAPE {
    bool filled = false;
    int code = 0;        // fill code of a filled field
    double x1 = -1.0, x2 = -1.0;
    double y1 = 0.0, y2 = 1.0;
};

struct RICH_LINE {
    std::vector<RUN> runs;
    std::vector<INLINE_SHAPE> shapes;
};

// Colours that the colour escapes define, per document; 768 is the normal
// text colour.
using COLOUR_TABLE = std::map<int, QColor>;

RICH_LINE Parse_Rich_Text(const std::string& bytes, COLOUR_TABLE& colours);
// The text without format codes, as Unicode.
QString Plain_Text(const std::string& bytes);

// Fonts: point sizes of the page, sizes in world units.
QFont Text_Font(double points, bool bold, bool italic);
QFont Mono_Font(double pixel_size);
QFont Font_Of_Pixels(double pixel_size, bool bold, bool italic);
// The font of a run drawn at a base pixel size.
QFont Run_Font(const QFont& base, unsigned style);
// Baseline shift of a sub- or superscript run (world units, down positive).
double Run_Shift(const QFont& base, unsigned style);
// Width of the runs in world units (tabs count nothing).
double Runs_Width(const std::vector<RUN>& runs, const QFont& base);
// Paints the runs from the baseline point; tabs are ignored.
void Draw_Runs(QPainter& p, const std::vector<RUN>& runs, const QFont& base, QPointF baseline);

// ---------------------------------------------------------------------------
// Running text broken into the lines of a text width.

// A piece of a laid-out line.
struct FRAGMENT {
    double x = 0;        // world units from the line's left edge
    QString text;
    QFont font;
    QColor colour;
    double shift = 0;    // baseline shift
};

struct VISUAL_LINE {
    std::vector<FRAGMENT> fragments;
    std::vector<INLINE_SHAPE> shapes;
};

// Breaks a line of runs drawn at the base font into lines of width world
// units, at the blanks; tab stops in cm from the line's left edge. A word
// goes whole onto the next line, however many runs it is written in; only
// a word wider than a whole line is broken inside, where the line is full.
// The blanks at a break stay at the end of the line before it.
std::vector<VISUAL_LINE> Wrap_Runs(const RICH_LINE& rich, const QFont& base, double width,
                                   const std::vector<double>& tabs_cm);

// Shown each line of running text of a document as it is laid out, with
// the lines it was broken into: how tests look at the layout of a whole
// document.
using WRAP_WATCH = std::function<void(const RICH_LINE& rich, const std::vector<VISUAL_LINE>& lines)>;
// ULX_Render_Load, with every line of running text shown to watch.
ULX_DOCUMENT* Load_Watched(const char* path, const WRAP_WATCH& watch);

// ---------------------------------------------------------------------------
// Fill patterns 0 .. 64 of the pen record, and the filled fields of tables.

// Fills the path (world units) with the pattern: 0 .. 8 the fill colour
// alone, 9 .. 48 hatches, 49 .. 56 the line colour over the fill colour in
// eighths, 57 .. 64 dots. Other numbers fill with the fill colour.
void Fill_Pattern(QPainter& p, const QPainterPath& path, int pattern, const QColor& fill,
                  const QColor& line);
// The colour of a value on the contour scale (t from 0 to 1: blue to red).
QColor Contour_Colour(double t);
// The part of the painter's device that can be painted on, in the
// painter's coordinates, widened by reach and two pixels for antialiased
// edges: what lies outside cannot be seen.
QRectF Visible_Part(const QPainter& p, double reach);

// ---------------------------------------------------------------------------
// Graphic blocks.

struct GRAFIC_RECORD {
    int code = 0;
    std::vector<double> numbers;   // the numbers of the record in order
    std::string text;              // the quoted text, or the rest of a picture record
    std::vector<unsigned char> data;  // embedded picture bytes
};

struct GRAFIC_BLOCK {
    std::string captions[6];
    bool caption_set[6] = {};
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;   // extent on paper, cm
    std::vector<GRAFIC_RECORD> records;
};

// The drawing state that lasts across blocks of one document, as the
// writers' own state does.
struct GRAFIC_STYLE {
    QColor line = Qt::black;
    QColor fill = Qt::white;
    int pattern = 0;
    double line_width = 0.018;     // cm
    std::vector<double> dashes;    // cm; empty: solid
    double text_height = 0.25;     // cm
};

// Paints the block with its top left corner at origin (world units), the
// paper extent scaled by factor; style is updated by the records. Without a
// painter only the style is carried through the records, so that layout
// knows the style each block starts with.
void Draw_Grafic_Block(QPainter* p, const GRAFIC_BLOCK& block, QPointF origin, double factor,
                       GRAFIC_STYLE& style);

// The folder of the environment's symbol pictures ("%FONT%").
std::string Symbol_Folder();

} // namespace ulxrender

#endif
