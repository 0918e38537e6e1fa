// Layout of the report viewer: reads an output-list document block by block
// and places its paragraphs, tables and graphic blocks on A4 pages, obeying
// the layout records (reserved space, margins, vertical moves, stored
// positions, bookmarks).

#include "platform/render/ulxrender_internal.h"

#include "platform/dostext.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

namespace ulxrender {
namespace {

// ---------------------------------------------------------------------------
// The document as lines.

class LINES {
public:
    // The whole file is held as one string and read by byte offset. Block readers look at a line
    // with Peek and take it with Next, so a line that belongs to the next block stays where it is
    // for the caller.
    explicit LINES(std::string text) : text_(std::move(text)) {}

    bool At_End() const { return pos_ >= text_.size(); }

    // The next line without its line end, cut at ULX_RENDER_LINE_CHARS.
    bool Peek(std::string& line) const
    {
        size_t next;
        return Read_At(pos_, line, next);
    }
    bool Next(std::string& line)
    {
        size_t next;
        if (!Read_At(pos_, line, next))
            return false;
        pos_ = next;
        return true;
    }
    // The raw bytes from the current position to the next line end.
    size_t Position() const { return pos_; }
    void Seek(size_t pos) { pos_ = pos; }

private:
    // Finds the line at pos and the offset of the one after it without moving pos_, which is what
    // lets Peek be const. At the end of the text it returns false and leaves line and next as they
    // were.
    bool Read_At(size_t pos, std::string& line, size_t& next) const
    {
        if (pos >= text_.size())
            return false;
        size_t end = text_.find('\n', pos);
        if (end == std::string::npos)
            end = text_.size();
        size_t length = end - pos;
        // The line end may be CR LF or LF alone. The CR is dropped here, since Run and the block
        // readers compare whole lines such as "#NEWPAGE" exactly.
        if (length > 0 && text_[pos + length - 1] == '\r')
            --length;
        // Only the copy is cut at the limit. The next offset is still taken from the real line
        // end, so the tail of an overlong line is dropped and never read as a line of its own.
        line.assign(text_, pos, std::min(length, static_cast<size_t>(ULX_RENDER_LINE_CHARS)));
        // For a last line without a line feed this lies one past the size of the text, which is
        // why the end tests use >= and not ==.
        next = end + 1;
        return true;
    }

    std::string text_;
    size_t pos_ = 0;
};

// Only a '#' in the very first column counts. A text line that starts with '#' is told apart by
// the blank before it, which Payload removes later.
bool Is_Keyword(const std::string& line) { return !line.empty() && line[0] == '#'; }

std::string Trimmed(const std::string& line)
{
    const size_t b = line.find_first_not_of(" \t");
    if (b == std::string::npos)
        return std::string();
    const size_t e = line.find_last_not_of(" \t");
    return line.substr(b, e - b + 1);
}

// A payload line begins with one blank that is not part of the text.
std::string Payload(const std::string& line)
{
    return !line.empty() && line[0] == ' ' ? line.substr(1) : line;
}

// The text between the quote bytes « and » of a record, if any.
bool Quoted(const std::string& line, std::string& before, std::string& text)
{
    // On false, before and text are left untouched. Parse_Record relies on that: it presets the
    // number part to the whole line and keeps it when there is no quote.
    const size_t open = line.find(DOS_QUOTE_OPEN);
    if (open == std::string::npos)
        return false;
    const size_t close = line.find(DOS_QUOTE_CLOSE, open + 1);
    before = line.substr(0, open);
    // A missing closing quote is accepted, and the text then runs to the end of the line.
    text = line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    return true;
}

// ---------------------------------------------------------------------------
// Paragraph styles.

struct TEXT_STYLE {
    double points;
    bool bold;
    double line_cm;
};

// Maps a style number to font size, weight and line height in cm. Unlisted numbers fall to running
// text, and Grafic_Block uses this by passing 7 for its captions.
TEXT_STYLE Style_Of(int style)
{
    switch (style) {
    case 3: return {7.5, false, 0.3};     // note lines
    case 4: return {10.0, true, 0.46};    // heading texts
    case 5: return {12.0, true, 0.56};    // title lines and level-1 headings
    default: return {9.0, false, 0.38};   // running text
    }
}

// Width of the shapes' "whole line" in world units, and the painting.
void Paint_Line(QPainter& p, const VISUAL_LINE& line, double left, double top, double height,
                double baseline, double whole_width)
{
    // Painted in three passes: filled shapes, then text, then line shapes, so that a shaded
    // background never covers the letters.
    for (const INLINE_SHAPE& s : line.shapes) {
        if (!s.filled)
            continue;
        // A negative x1 stands for the left edge and a negative x2 for the full width. Other x
        // values are in cm from the left, while y1 and y2 are fractions of the line height.
        const double x1 = s.x1 < 0 ? 0.0 : U(s.x1), x2 = s.x2 < 0 ? whole_width : U(s.x2);
        QPainterPath path;
        path.addRect(QRectF(left + x1, top + s.y1 * height, x2 - x1, (s.y2 - s.y1) * height));
        Fill_Pattern(p, path, s.code & 0xFF, QColor(232, 232, 232), QColor(130, 130, 130));
    }
    for (const FRAGMENT& f : line.fragments) {
        // Fragment positions are already in world units, as Wrap_Runs and Grid_Row computed them,
        // so they are not passed through U() as the shape positions are.
        p.setFont(f.font);
        p.setPen(f.colour);
        p.drawText(QPointF(left + f.x, baseline + f.shift), f.text);
    }
    for (const INLINE_SHAPE& s : line.shapes) {
        if (s.filled)
            continue;
        const double x1 = s.x1 < 0 ? 0.0 : U(s.x1), x2 = s.x2 < 0 ? whole_width : U(s.x2);
        QPen pen(Qt::black);
        pen.setWidthF(U(0.012));
        p.setPen(pen);
        const double y1 = top + s.y1 * height, y2 = top + s.y2 * height;
        p.drawLine(QPointF(left + x1, y1), QPointF(left + x2, y2));
    }
}

// ---------------------------------------------------------------------------
// The layout.

struct POSITION {
    int page = 0;
    double y = 0.0;   // cm from the top of the body
};

bool Lower(const POSITION& a, const POSITION& b)
{
    // The page decides first and y only within one page: y 2 on page 1 is lower than y 25 on page
    // 0.
    return a.page != b.page ? a.page > b.page : a.y > b.y;
}

// Read_Format resets this to the defaults for each cell, so space, tabs and line spacing do not
// carry over from the cell before.
struct PARA_FORMAT {
    unsigned flags = 0;
    int style = 4;
    double space_before = 0.0;    // cm
    std::vector<double> tabs;     // cm from the left margin
    double line_spacing = 1.0;
};

class LAYOUT {
public:
    // The first page exists from the start, because Add indexes the pages by pos_.page without a
    // check of its own. Both references must outlive the layout.
    LAYOUT(ULX_DOCUMENT& doc, const WRAP_WATCH& watch) : doc_(doc), watch_(watch) { doc_.pages.resize(1); }

    void Run(LINES& lines);

private:
    // Position and pages.
    void New_Page()
    {
        ++pos_.page;
        pos_.y = 0.0;
        // Grows only when needed. After a stored position on an earlier page was restored, the
        // next page may exist already and then simply receives further items.
        if (static_cast<int>(doc_.pages.size()) <= pos_.page)
            doc_.pages.resize(static_cast<size_t>(pos_.page) + 1);
    }
    // Makes room for height cm: a new page when it does not fit below the
    // current position (but a page that is still empty takes anything).
    void Need(double height)
    {
        // Must be called before Add, since Add files the item under the page that is current at
        // that moment. The small tolerance keeps rounding in summed line heights from pushing the
        // last fitting line to a new page.
        if (pos_.y > 0.001 && pos_.y + height > ULX_BODY_HEIGHT_CM + 1e-9)
            New_Page();
    }
    void Move(double dy)
    {
        // A move up stops at the top of the body and never goes back a page. A move past the
        // bottom lands at the top of the next page, and what is left of the distance is dropped.
        pos_.y = std::max(0.0, pos_.y + dy);
        if (pos_.y > ULX_BODY_HEIGHT_CM)
            New_Page();
        Track();
    }
    void Track()
    {
        // Keeps the furthest point reached since lowest_ was last reset. Code that adds to pos_.y
        // directly has to call this afterwards, or a later "#ULX_YPOS 4" would land too high.
        if (Lower(pos_, lowest_))
            lowest_ = pos_;
    }
    void Add(PAINT_ITEM item) { doc_.pages[static_cast<size_t>(pos_.page)].items.push_back(std::move(item)); }
    double Page_Y() const { return U(ULX_BODY_TOP_CM + pos_.y); }
    double Left() const { return U(ULX_TEXT_LEFT_CM + margin_left_); }
    // Margins may leave almost nothing or even less than zero, so the width is held at 2 cm or
    // more and wrapping and scaling have something to work with.
    double Width_Cm() const { return std::max(2.0, ULX_TEXT_WIDTH_CM - margin_left_ - margin_right_); }

    // Records and blocks.
    void Layout_Record(const std::string& line);
    void Contents(LINES& lines);
    void Paragraph_Block(LINES& lines);
    bool Read_Format(LINES& lines, PARA_FORMAT& format);
    void Table_Block(LINES& lines);
    void Grafic_Block(LINES& lines);

    // Running text.
    void Place_Text_Lines(const std::vector<std::string>& payloads, int style,
                          const std::vector<double>& tabs_cm, double spacing);

    ULX_DOCUMENT& doc_;
    const WRAP_WATCH& watch_;
    POSITION pos_;
    POSITION lowest_;
    // Slots filled by "#ULX_STORE_Y". slot_set_ marks those in use, so restoring a slot that was
    // never stored does nothing instead of jumping to the top of page 0.
    std::array<POSITION, ULX_RENDER_Y_SLOTS> slots_{};
    std::array<bool, ULX_RENDER_Y_SLOTS> slot_set_{};
    double margin_left_ = 0.0, margin_right_ = 0.0;
    std::vector<std::pair<double, double>> margin_stack_;
    // Last value of "#ULX_FLAGS". Table_Block compares it with 640 to choose how a table may
    // break; nothing else here reads it.
    int flags_ = 896;
    int bookmark_depth_ = 0;
    COLOUR_TABLE colours_;
    // Drawing state that carries on from one graphic block to the next; see the two calls in
    // Grafic_Block.
    GRAFIC_STYLE grafic_style_;
};

void LAYOUT::Run(LINES& lines)
{
    std::string line;
    while (lines.Next(line)) {
        // Tested first by its prefix, as these records carry values on the same line. The block
        // keywords stand alone, and their readers take the following lines and stop before the
        // next keyword, which this loop then picks up.
        if (line.rfind("#ULX_", 0) == 0)
            Layout_Record(line);
        else if (line == "#NEWPAGE") {
            // A new page, unless nothing stands on this one yet.
            if (pos_.y > 0.001 || !doc_.pages[static_cast<size_t>(pos_.page)].items.empty())
                New_Page();
        }
        else if (line == "#CONTENTS")
            Contents(lines);
        else if (line == "#SHOWPARA")
            Paragraph_Block(lines);
        else if (line == "#SHOWTABLE")
            Table_Block(lines);
        else if (line == "#SHOWGRAFIC")
            Grafic_Block(lines);
        // Anything else between the blocks (empty lines, a stray end of
        // text) is read over.
    }
}

void LAYOUT::Layout_Record(const std::string& line)
{
    const std::vector<std::string> w = Words(line);
    const std::string& key = w[0];
    std::vector<double> n;
    // Numbers are taken up to the first word that is not one, so a quoted text after them is left
    // out: a bookmark line with 16 and a title gives just {16}. Each branch below checks that it
    // has the values it needs.
    for (size_t i = 1; i < w.size(); ++i) {
        double v;
        if (!Parse_Double(w[i], &v))
            break;
        n.push_back(v);
    }
    if (key == "#ULX_FLAGS" && !n.empty()) {
        flags_ = static_cast<int>(n[0]);
    } else if (key == "#ULX_RESERVE" && !n.empty()) {
        if (n[0] > 0)
            Need(std::min(n[0], ULX_BODY_HEIGHT_CM));
    } else if (key == "#ULX_MARGINS" && n.size() >= 3) {
        // The first number of the record is not used. The limits keep the text at least 0.5 cm
        // from the left paper edge and let it pass the right end of the text area by 1 cm at most.
        margin_left_ = std::min(std::max(n[1], -ULX_TEXT_LEFT_CM + 0.5), ULX_TEXT_WIDTH_CM + 1.0);
        margin_right_ = std::min(std::max(n[2], -1.0), ULX_TEXT_WIDTH_CM);
    } else if (key == "#ULX_PUSH_MARGINS") {
        // The stack holds up to 16 pairs; a push beyond that is ignored, and so is a pop on an
        // empty stack.
        if (margin_stack_.size() < 16)
            margin_stack_.emplace_back(margin_left_, margin_right_);
    } else if (key == "#ULX_POP_MARGINS") {
        if (!margin_stack_.empty()) {
            margin_left_ = margin_stack_.back().first;
            margin_right_ = margin_stack_.back().second;
            margin_stack_.pop_back();
        }
    } else if (key == "#ULX_RESET_MAX_MARGIN") {
        margin_left_ = margin_right_ = 0.0;
        // Forgets the lowest point as well, so that a later mode 4 measures from here on.
        lowest_ = pos_;
    } else if (key == "#ULX_YPOS" && n.size() >= 2) {
        const int mode = static_cast<int>(n[0]);
        if (mode == 1) {
            Move(n[1]);
        } else if (mode == 4) {
            // Below the lowest point reached since the position was stored.
            if (Lower(lowest_, pos_))
                pos_ = lowest_;
        }
    } else if (key == "#ULX_STORE_Y" && !n.empty()) {
        const int slot = static_cast<int>(n[0]);
        if (slot >= 0 && slot < ULX_RENDER_Y_SLOTS) {
            slots_[static_cast<size_t>(slot)] = pos_;
            slot_set_[static_cast<size_t>(slot)] = true;
        }
        // The lowest point restarts at the stored position, otherwise mode 4 could jump below
        // something placed earlier on.
        lowest_ = pos_;
    } else if (key == "#ULX_RESTORE_Y" && !n.empty()) {
        const int slot = static_cast<int>(n[0]);
        if (slot >= 0 && slot < ULX_RENDER_Y_SLOTS && slot_set_[static_cast<size_t>(slot)]) {
            // Records the end of what was just placed before the position jumps back; a page
            // change through Need alone does not update lowest_.
            Track();
            pos_ = slots_[static_cast<size_t>(slot)];
        }
    } else if (key == "#ULX_BOOKMARK" && !n.empty()) {
        const int code = static_cast<int>(n[0]);
        std::string before, text;
        const bool has_text = Quoted(line, before, text);
        // Code 17 closes a level and stops at zero. Code 15 without a text returns to the top
        // level, and with a text it does nothing. The remaining codes add an entry if their text
        // is not empty.
        if (code == 17) {
            bookmark_depth_ = std::max(0, bookmark_depth_ - 1);
        } else if (code == 15) {
            if (!has_text)
                bookmark_depth_ = 0;
        } else if (has_text && !Plain_Text(text).isEmpty()) {
            OUTLINE_ITEM item;
            // Only the level written to the outline is capped. The counter itself goes on, so the
            // closing codes still match the opening ones in a deeply nested document.
            item.level = std::min(bookmark_depth_, ULX_RENDER_BOOKMARK_DEPTH);
            item.title = Plain_Text(text);
            item.page = pos_.page;
            item.y_cm = ULX_BODY_TOP_CM + pos_.y;
            doc_.outline.push_back(item);
            // 16 and 1 open a level that the following bookmarks go under.
            if (code == 16 || code == 1)
                ++bookmark_depth_;
        }
    }
    // LAYOUT and CONVERSION carry nothing the page layout needs.
}

void LAYOUT::Contents(LINES& lines)
{
    std::string line;
    bool first = true;
    while (lines.Peek(line) && !Is_Keyword(line)) {
        lines.Next(line);
        // The empty line that ends the contents is consumed, while a keyword is left for Run. An
        // empty first line leaves the title as it was.
        if (Trimmed(line).empty())
            break;
        if (first)
            doc_.title = Plain_Text(Payload(line));
        first = false;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Running text.

std::vector<VISUAL_LINE> Wrap_Runs(const RICH_LINE& rich, const QFont& base, double width,
                                   const std::vector<double>& tabs_cm)
{
    // There is one line from the start, so an empty text still yields a line and takes its height
    // on the page.
    std::vector<VISUAL_LINE> out(1);
    // Shapes belong to the first visual line only; the lines made by wrapping carry none.
    out[0].shapes = rich.shapes;
    double x = 0.0, hang = 0.0;
    bool words_on_line = false, wrapped = false, hang_set = false;
    const auto add = [&](const QString& text, const QFont& font, const QColor& colour, double shift, double w) {
        std::vector<FRAGMENT>& frags = out.back().fragments;
        // Joins the piece to the last fragment when font, colour and shift agree and that fragment
        // ends where this one starts, within half a unit. After a tab there is a gap, so a new
        // fragment begins.
        if (!frags.empty() && frags.back().font == font && frags.back().colour == colour &&
            frags.back().shift == shift &&
            std::fabs(frags.back().x + QFontMetricsF(font).horizontalAdvance(frags.back().text) - x) < 0.5) {
            frags.back().text += text;
        } else {
            FRAGMENT f;
            f.x = x;
            f.text = text;
            f.font = font;
            f.colour = colour;
            f.shift = shift;
            frags.push_back(f);
        }
        x += w;
    };
    const auto new_line = [&]() {
        out.emplace_back();
        // Wrapped lines start at the hanging indent, which is 0 until the first tab of the text
        // has set it.
        x = hang;
        wrapped = true;
        words_on_line = false;
    };

    // The line as pieces: the tabs, and the blanks and the letters of each
    // run apart.
    struct PIECE {
        // Points into rich.runs, which stays unchanged while the pieces are in use.
        const RUN* run;
        QString text;
        QFont font;
        double shift = 0;
        double w = 0;
        bool space = false;
    };
    std::vector<PIECE> pieces;
    for (const RUN& run : rich.runs) {
        if (run.tab) {
            pieces.push_back({&run, QString(), base});
            continue;
        }
        const QFont font = Run_Font(base, run.style);
        const double shift = Run_Shift(base, run.style);
        const QFontMetricsF fm(font);
        int i = 0;
        const int n = run.text.size();
        while (i < n) {
            // Splits the run into stretches of blanks and of letters: "a  bc" gives "a", two
            // blanks and "bc". Each is measured in the run's own font, so a subscript counts with
            // its real width.
            const bool space = run.text[i] == QLatin1Char(' ');
            int j = i;
            while (j < n && (run.text[j] == QLatin1Char(' ')) == space)
                ++j;
            const QString piece = run.text.mid(i, j - i);
            pieces.push_back({&run, piece, font, shift, fm.horizontalAdvance(piece), space});
            i = j;
        }
    }
    const auto letters = [&](size_t k) { return k < pieces.size() && !pieces[k].run->tab && !pieces[k].space; };

    size_t i = 0;
    while (i < pieces.size()) {
        const PIECE& piece = pieces[i];
        if (piece.run->tab) {
            double next = -1.0;
            for (double t : tabs_cm)
                if (U(t) > x + 1.0) {
                    next = U(t);
                    break;
                }
            x = next >= 0 ? next : x + U(0.5);
            // Only the first tab sets the indent. For a number, a tab to 1 cm and a long text, the
            // wrapped lines start at 1 cm under the text and not under the number.
            if (!hang_set) {
                hang = x;
                hang_set = true;
            }
            ++i;
            continue;
        }
        if (piece.space) {
            // Blanks at the start of a wrapped line are dropped so that it begins flush at the
            // indent. Leading blanks of the first line are kept, as they indent it.
            if (!(wrapped && !words_on_line))
                add(piece.text, piece.font, piece.run->colour, piece.shift, piece.w);
            ++i;
            continue;
        }
        // A word runs up to the next blank or tab, over every run it is
        // written in: a letter and its subscript, "mm" and its exponent, a
        // bold part. Its letters meet with no blank between the runs, so the
        // line breaks before the word and never where one run ends.
        size_t end = i;
        double w = 0.0;
        while (letters(end))
            w += pieces[end++].w;
        // Breaks only if a word already stands on this line; otherwise a word that is too wide
        // would leave an empty line behind it.
        if (words_on_line && x + w > width)
            new_line();
        if (w > width - hang) {
            // A word wider than any line (a long path in a reason) is
            // broken where the line is full, so that none of it runs off
            // the page; each line takes one character at least.
            for (size_t k = i; k < end; ++k) {
                const PIECE& p = pieces[k];
                const QFontMetricsF fm(p.font);
                const QString& text = p.text;
                int c = 0;
                while (c < text.size()) {
                    int e = c;
                    double used = 0.0;
                    while (e < text.size()) {
                        const double advance = fm.horizontalAdvance(text[e]);
                        // With nothing on the line yet the first character is taken whatever its
                        // width, so the loop always moves on. With letters 3 units wide and a
                        // width of 10, each line takes 3 of them.
                        if (x + used + advance > width && (words_on_line || e > c))
                            break;
                        used += advance;
                        ++e;
                    }
                    if (e > c) {
                        const QString part = text.mid(c, e - c);
                        add(part, p.font, p.run->colour, p.shift, fm.horizontalAdvance(part));
                        words_on_line = true;
                        c = e;
                    }
                    // Reached with characters left over, so this line is full. new_line clears
                    // words_on_line, which lets the next round take at least one character.
                    if (c < text.size())
                        new_line();
                }
            }
        } else {
            for (size_t k = i; k < end; ++k)
                add(pieces[k].text, pieces[k].font, pieces[k].run->colour, pieces[k].shift, pieces[k].w);
            words_on_line = true;
        }
        // The piece at i was a letter piece, so end is at least i + 1 and the outer loop moves on.
        i = end;
    }
    return out;
}

namespace {

void LAYOUT::Place_Text_Lines(const std::vector<std::string>& payloads, int style,
                              const std::vector<double>& tabs_cm, double spacing)
{
    const TEXT_STYLE ts = Style_Of(style);
    const QFont base = Text_Font(ts.points, ts.bold, false);
    const QFontMetricsF fm(base);
    // Spacing factors outside 0.2 to 5 are ignored and count as 1. Note lines with a factor of 1.5
    // become 0.3 * 1.5 = 0.45 cm high.
    const double line_cm = ts.line_cm * (spacing > 0.2 && spacing < 5.0 ? spacing : 1.0);
    const double width = U(Width_Cm());
    for (const std::string& payload : payloads) {
        const RICH_LINE rich = Parse_Rich_Text(payload, colours_);
        const std::vector<VISUAL_LINE> wrapped = Wrap_Runs(rich, base, width, tabs_cm);
        // The watcher, if set, sees the parsed text and its wrapped lines before they are spread
        // over pages.
        if (watch_)
            watch_(rich, wrapped);
        for (const VISUAL_LINE& vl : wrapped) {
            // Room is asked for line by line, so a long paragraph can break over pages between any
            // two of its lines.
            Need(line_cm);
            const double top = Page_Y(), left = Left(), height = U(line_cm);
            // Centres the font's ascent plus descent in the line: with a height of 38, ascent 20
            // and descent 6 the baseline lies (38 - 26) / 2 + 20 = 26 below the top.
            const double baseline = top + (height - (fm.ascent() + fm.descent())) / 2 + fm.ascent();
            // Everything is captured by value, because the item is painted long after the layout
            // and its local lines are gone.
            Add([vl, left, top, height, baseline, width](QPainter& p) {
                Paint_Line(p, vl, left, top, height, baseline, width);
            });
            pos_.y += line_cm;
            Track();
        }
    }
}

// ---------------------------------------------------------------------------
// Paragraph blocks.

bool LAYOUT::Read_Format(LINES& lines, PARA_FORMAT& format)
{
    std::string line;
    // Takes a line unless it is a keyword. A keyword stays unread, so a block that breaks off
    // early hands it back to Run.
    const auto next = [&](std::string& out) { return lines.Peek(out) && !Is_Keyword(out) && lines.Next(out); };
    if (!next(line))
        return false;
    long long flags = 0;
    const std::vector<std::string> fw = Words(line);
    if (fw.empty() || !Parse_Long(fw[0], &flags))
        return false;
    format = PARA_FORMAT();
    format.flags = static_cast<unsigned>(flags);
    // Extra lines of the writer's callbacks come before the style, which is
    // the first line that holds one integer alone.
    for (;;) {
        if (!next(line))
            return false;
        const std::vector<std::string> w = Words(line);
        long long style;
        if (w.size() == 1 && Parse_Long(w[0], &style)) {
            format.style = static_cast<int>(style);
            break;
        }
        // Without bits 0x1 or 0x2 no extra lines are allowed, and a first line that is not a
        // single integer rejects the format.
        if (!(flags & 0x3))
            return false;
    }
    // From here the flag bits say which lines follow, in the order 0x10, 0x20, 0x40, 0x400, 0x800,
    // 0x200. Every line announced must be consumed, even where its content is not used, or all
    // later ones would be read as the wrong field.
    if (flags & 0x10) {
        if (!next(line))
            return false;
        const std::vector<double> n = Numbers(line);
        if (n.size() >= 2)
            format.space_before = n[1];
    }
    if ((flags & 0x20) && !next(line))
        return false;
    if (flags & 0x40) {
        if (!next(line))
            return false;
        const std::vector<std::string> w = Words(line);
        long long count = 0;
        if (w.size() >= 2 && Parse_Long(w[1], &count)) {
            // A list of stops.
            for (long long k = 0; k < count && k < 10000; ++k) {
                if (!next(line))
                    return false;
                const std::vector<double> n = Numbers(line);
                if (n.size() >= 2 && static_cast<int>(format.tabs.size()) < ULX_RENDER_TAB_STOPS_MAX)
                    format.tabs.push_back(n[1]);
            }
        } else {
            // One single stop.
            if (!next(line))
                return false;
            const std::vector<double> n = Numbers(line);
            if (n.size() >= 2)
                format.tabs.push_back(n[1]);
        }
        // Wrap_Runs takes the first stop beyond the current position and so needs them ascending.
        std::sort(format.tabs.begin(), format.tabs.end());
    }
    if (flags & 0x400) {
        if (!next(line))
            return false;
        const std::vector<double> n = Numbers(line);
        if (!n.empty())
            format.line_spacing = n[0];
    }
    if ((flags & 0x800) && !next(line))
        return false;
    if ((flags & 0x200) && !next(line))
        return false;
    // The closing "-1" confirms that the flags and the lines agreed. If it is not there the block
    // is given up, and Run reads over its remaining lines up to the next keyword.
    if (!next(line) || Trimmed(line) != "-1")
        return false;
    return true;
}

void LAYOUT::Paragraph_Block(LINES& lines)
{
    std::string line;
    // One round per cell: its format, its text up to "#END_OF_TEXT", then the cell record that
    // says whether another cell follows.
    for (;;) {
        PARA_FORMAT format;
        if (!Read_Format(lines, format))
            return;
        std::vector<std::string> payloads;
        bool ended = false;
        while (lines.Peek(line)) {
            // Tested before the general keyword check, since this line is a keyword too. Any other
            // one ends the text without a cell record, and the block then ends after its text is
            // placed.
            if (line == "#END_OF_TEXT") {
                lines.Next(line);
                ended = true;
                break;
            }
            if (Is_Keyword(line))
                break;
            lines.Next(line);
            payloads.push_back(Payload(line));
        }
        if (format.space_before != 0.0)
            Move(format.space_before);
        Place_Text_Lines(payloads, format.style, format.tabs, format.line_spacing);
        if (!ended)
            return;
        // The cell record: its flags, an indent that follows the cell, and
        // either the next cell's format (bit 0x4) or the block's end "-1".
        if (!lines.Peek(line) || Is_Keyword(line))
            return;
        lines.Next(line);
        long long flags = 0;
        const std::vector<std::string> w = Words(line);
        if (w.empty() || !Parse_Long(w[0], &flags))
            return;
        // The second number of this line is a vertical move in cm. Flags of 4100 (0x1000 + 0x4)
        // mean that line first and then the format of the next cell.
        if (flags & 0x1000) {
            if (!lines.Peek(line) || Is_Keyword(line))
                return;
            lines.Next(line);
            const std::vector<double> n = Numbers(line);
            if (n.size() >= 2)
                Move(n[1]);
        }
        if (!(flags & 0x4)) {
            if (lines.Peek(line) && Trimmed(line) == "-1")
                lines.Next(line);
            Move(0.08);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Tables and text-line blocks.

// One row of a table laid out on the character grid.
struct GRID_ROW {
    std::vector<FRAGMENT> fragments;
    std::vector<INLINE_SHAPE> shapes;
    double columns = 0;   // printed width in characters
};

// Places runs by character column, with cw world units to a column, and returns the columns used.
// Called with a cw of 1 it serves only to count the columns.
GRID_ROW Grid_Row(const RICH_LINE& rich, const QFont& mono, double cw, bool header,
                  const std::vector<double>& tab_columns)
{
    GRID_ROW row;
    row.shapes = rich.shapes;
    double col = 0.0;
    for (const RUN& run : rich.runs) {
        if (run.tab) {
            double next = col + 1.0;
            for (double t : tab_columns)
                if (t > col + 0.01) {
                    next = t;
                    break;
                }
            col = next;
            continue;
        }
        const bool small = (run.style & (RUN_SUB | RUN_SUP)) != 0;
        unsigned style = run.style;
        if (header)
            style |= RUN_BOLD;
        FRAGMENT f;
        f.x = col * cw;
        f.text = run.text;
        f.font = Run_Font(mono, style);
        f.colour = run.colour;
        f.shift = Run_Shift(mono, style);
        if (small) {
            // The writers pad every cell by its count of characters, a
            // sub- or superscript character included: the run keeps one
            // column per character, its small glyphs set closer (0.8 of a
            // column each) from the start of the run.
            for (int k = 0; k < run.text.size(); ++k) {
                FRAGMENT g = f;
                // A superscript "12" at column 10 has its glyphs at columns 10 and 10.8, yet the
                // next run starts at column 12, which keeps the columns to the right aligned.
                g.x = (col + 0.8 * k) * cw;
                g.text = run.text.mid(k, 1);
                row.fragments.push_back(g);
            }
        } else {
            row.fragments.push_back(f);
        }
        col += run.text.size();
    }
    row.columns = col;
    return row;
}

void LAYOUT::Table_Block(LINES& lines)
{
    std::string line;
    const auto next = [&](std::string& out) { return lines.Peek(out) && !Is_Keyword(out) && lines.Next(out); };
    if (!next(line))
        return;
    std::vector<double> counts = Numbers(line);
    // Missing counts become 0, so the three caption groups can be read without further checks.
    counts.resize(3, 0.0);
    std::vector<std::string> captions[3];
    for (int g = 0; g < 3; ++g) {
        const int c = static_cast<int>(std::min(std::max(counts[static_cast<size_t>(g)], 0.0), 10000.0));
        // The count is tested before next(), so no line is taken beyond the announced number. A
        // keyword ends the reading early.
        for (int k = 0; k < c && next(line); ++k)
            captions[g].push_back(Payload(line));
    }
    // A caption block may carry a second head of three counts for the
    // caption lines below the block (slots 3 to 5, as in a graphic block's
    // head), before its layout line. Layout lines have four numbers or
    // more, so a line of exactly three counts is that second head.
    std::vector<std::string> captions_below[3];
    int header_lines = 0, tab_count = 0;
    std::vector<double> tabs;
    bool have_layout = next(line);
    if (have_layout) {
        const std::vector<double> below = Numbers(line);
        if (below.size() == 3 && Words(line).size() == 3) {
            for (int g = 0; g < 3; ++g) {
                const int c = static_cast<int>(std::min(std::max(below[static_cast<size_t>(g)], 0.0), 10000.0));
                for (int k = 0; k < c && next(line); ++k)
                    captions_below[g].push_back(Payload(line));
            }
            have_layout = next(line);
        }
    }
    if (have_layout) {
        const std::vector<double> layout = Numbers(line);
        if (layout.size() >= 2 && layout[0] >= 1)
            header_lines = static_cast<int>(std::min(layout[0], 10.0)) + (layout[1] != 0 ? 1 : 0);
        if (layout.size() >= 5)
            tab_count = static_cast<int>(std::min(std::max(layout[4], 0.0), 1000.0));
        if (tab_count > 0 && next(line))
            tabs = Numbers(line);
    }
    std::vector<std::string> body;
    while (lines.Peek(line)) {
        if (line == "#END_OF_TEXT") {
            lines.Next(line);
            break;
        }
        if (Is_Keyword(line))
            break;
        lines.Next(line);
        body.push_back(Payload(line));
    }
    // Header rows are fetched by index further down, so there must not be more of them than body
    // lines.
    header_lines = std::min(header_lines, static_cast<int>(body.size()));

    Move(0.2);
    // Captions: titles, headings, notes.
    static const int caption_style[3] = {5, 4, 3};
    for (int g = 0; g < 3; ++g)
        if (!captions[g].empty())
            Place_Text_Lines(captions[g], caption_style[g], {}, 1.0);

    if (!body.empty()) {
        // The character grid: 106 columns of running text fill the text width.
        const double avail = U(Width_Cm());
        double cw = U(ULX_TEXT_WIDTH_CM / 106.0);
        std::vector<RICH_LINE> rich;
        double widest = 0.0;
        {
            // Only columns are counted in this pass, so the font size does not matter. The parsed
            // lines are kept and laid out again with the final font.
            const QFont probe = Mono_Font(1000.0);
            for (const std::string& b : body) {
                rich.push_back(Parse_Rich_Text(b, colours_));
                widest = std::max(widest, Grid_Row(rich.back(), probe, 1.0, false, tabs).columns);
            }
        }
        // A table too wide for the text area gets narrower columns. With no margins set, 212
        // columns halve cw, and with it the font size and width.
        if (widest * cw > avail)
            cw = avail / widest;
        const double advance = QFontMetricsF(Mono_Font(1000.0)).horizontalAdvance(QLatin1Char('0'));
        // The width of a digit is measured at a large size and scaled in proportion, so that one
        // character of the fixed-width font fills exactly one column.
        const QFont mono = Mono_Font(1000.0 * cw / advance);
        const QFontMetricsF fm(mono);
        // The row height shrinks with the columns but not below 0.25 cm: at half the column width
        // 0.38 * 0.5 = 0.19 would result, and 0.25 is used.
        const double line_cm = std::max(0.25, 0.38 * std::min(1.0, cw / U(ULX_TEXT_WIDTH_CM / 106.0)));
        const double line_u = U(line_cm);
        std::vector<GRID_ROW> rows;
        double table_columns = 0.0;
        for (size_t i = 0; i < rich.size(); ++i) {
            rows.push_back(Grid_Row(rich[i], mono, cw, static_cast<int>(i) < header_lines, tabs));
            table_columns = std::max(table_columns, rows.back().columns);
        }
        if (!tabs.empty())
            table_columns = std::max(table_columns, tabs.back() + 1.0);
        const double table_width = table_columns * cw;
        const int body_rows = static_cast<int>(rows.size()) - header_lines;
        const double header_cm = header_lines * line_cm;
        const double total_cm = rows.size() * line_cm;
        const bool framed = header_lines > 0;
        // A table in the normal layout goes whole onto the next page when
        // it fits a page but not the rest of this one; a long table (and any
        // table longer than a page) breaks after a few rows.
        if (flags_ != 640 && total_cm <= ULX_BODY_HEIGHT_CM)
            Need(total_cm);
        else
            Need(header_cm + std::min(body_rows, 3) * line_cm);

        const double left = Left();
        std::vector<double> separators;
        // A column starts with the blank that every cell begins with: the
        // rule runs through the middle of that blank, between the last
        // character of the column to the left and the first of this one.
        for (double t : tabs)
            if (t > 0.5 && t < table_columns)
                separators.push_back((t + 0.5) * cw);
        double segment_top = 0.0;
        // Begins the part of the table on the current page. The header shading is added before the
        // rows because items are painted in the order they were added, and it would otherwise
        // cover the text.
        const auto open_segment = [&]() {
            segment_top = Page_Y();
            if (!framed)
                return;
            const double top = segment_top, height = U(header_cm);
            Add([left, top, table_width, height](QPainter& p) {
                p.fillRect(QRectF(left, top, table_width, height), QColor(228, 228, 228));
            });
        };
        // Draws the frame and rules once the bottom of this part is known. It has to run before
        // New_Page, since both Page_Y and Add refer to the current page.
        const auto close_segment = [&]() {
            if (!framed)
                return;
            const double top = segment_top, bottom = Page_Y(), header_bottom = segment_top + U(header_cm);
            Add([left, top, bottom, header_bottom, table_width, separators](QPainter& p) {
                QPen pen(QColor(60, 60, 60));
                pen.setWidthF(U(0.015));
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRectF(left, top, table_width, bottom - top));
                p.drawLine(QPointF(left, header_bottom), QPointF(left + table_width, header_bottom));
                pen.setColor(QColor(150, 150, 150));
                pen.setWidthF(U(0.008));
                p.setPen(pen);
                for (double s : separators)
                    p.drawLine(QPointF(left + s, top), QPointF(left + s, bottom));
            });
        };
        // Does not check for room itself; the Need call above and the test in the body loop see to
        // that.
        const auto place_row = [&](const GRID_ROW& row) {
            const double top = Page_Y();
            const double baseline = top + (line_u - (fm.ascent() + fm.descent())) / 2 + fm.ascent();
            VISUAL_LINE vl;
            vl.fragments = row.fragments;
            vl.shapes = row.shapes;
            Add([vl, left, top, line_u, baseline, table_width](QPainter& p) {
                Paint_Line(p, vl, left, top, line_u, baseline, table_width);
            });
            pos_.y += line_cm;
            Track();
        };
        open_segment();
        for (int i = 0; i < header_lines; ++i)
            place_row(rows[static_cast<size_t>(i)]);
        for (size_t i = static_cast<size_t>(header_lines); i < rows.size(); ++i) {
            // Need is not used here, because the frame must be closed on the old page and opened
            // again on the new one around the page change.
            if (pos_.y + line_cm > ULX_BODY_HEIGHT_CM + 1e-9) {
                close_segment();
                New_Page();
                open_segment();
                // The header stands again at the top of each continued page.
                for (int h = 0; h < header_lines; ++h)
                    place_row(rows[static_cast<size_t>(h)]);
            }
            place_row(rows[i]);
        }
        close_segment();
    }
    // The captions of the second head stand under the block.
    for (int g = 0; g < 3; ++g)
        if (!captions_below[g].empty())
            Place_Text_Lines(captions_below[g], caption_style[g], {}, 1.0);
    Move(0.6);
}

// ---------------------------------------------------------------------------
// Graphic blocks.

GRAFIC_RECORD Parse_Record(const std::string& line)
{
    GRAFIC_RECORD r;
    // Preset to the whole line, which is what remains if there is no quoted text.
    std::string numbers_part = line, text;
    const bool quoted = Quoted(line, numbers_part, text);
    const std::vector<std::string> w = Words(numbers_part);
    long long code = 0;
    // Without a leading integer the record goes back as constructed, and Grafic_Block passes over
    // records whose code is 0.
    if (w.empty() || !Parse_Long(w[0], &code))
        return r;
    r.code = static_cast<int>(code);
    size_t i = 1;
    for (; i < w.size(); ++i) {
        double v;
        if (!Parse_Double(w[i], &v))
            break;
        r.numbers.push_back(v);
    }
    if (quoted) {
        r.text = text;
    } else if (i < w.size()) {
        // The rest of the line: the picture name of a record 27 or the
        // symbol name of a record 34.
        const size_t at = numbers_part.find(w[i]);
        r.text = Trimmed(numbers_part.substr(at));
    }
    return r;
}

int Hex_Digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The bytes of an embedded picture: "{", hexadecimal digits over lines,
// "}". Reading stops at the closing brace, a keyword line or the limit.
void Read_Picture_Bytes(LINES& lines, std::vector<unsigned char>& data)
{
    std::string line;
    // Without an opening brace nothing is consumed, and the line is read as the next record.
    if (!lines.Peek(line) || line.empty() || line[0] != '{')
        return;
    bool open = true;
    // The first digit of a pair, or -1. It lives outside the line loop because a pair may be split
    // by a line end: "4" closing one line and "D" opening the next make 4 * 16 + 13 = 77. An
    // unpaired last digit is dropped.
    int high = -1;
    bool too_large = false;
    while (open && lines.Peek(line) && !Is_Keyword(line)) {
        lines.Next(line);
        for (char c : line) {
            if (c == '{')
                continue;
            if (c == '}') {
                open = false;
                break;
            }
            const int d = Hex_Digit(c);
            if (d < 0)
                continue;
            if (high < 0) {
                high = d;
            } else {
                if (static_cast<int>(data.size()) < ULX_RENDER_PICTURE_BYTES_MAX)
                    data.push_back(static_cast<unsigned char>(high * 16 + d));
                else
                    too_large = true;
                high = -1;
            }
        }
    }
    if (too_large)
        data.clear();
}

void LAYOUT::Grafic_Block(LINES& lines)
{
    std::string line;
    const auto next = [&](std::string& out) { return lines.Peek(out) && !Is_Keyword(out) && lines.Next(out); };
    // Shared, because the paint item created below keeps the block alive after this method
    // returns.
    auto block = std::make_shared<GRAFIC_BLOCK>();
    // The caption head: two lines of three flags, each followed by the
    // texts of its set slots.
    for (int half = 0; half < 2; ++half) {
        if (!next(line))
            return;
        std::vector<double> f = Numbers(line);
        f.resize(3, 0.0);
        for (int k = 0; k < 3; ++k)
            if (f[static_cast<size_t>(k)] != 0.0) {
                // A head that breaks off drops the whole block: nothing has been placed yet, and
                // the keyword stays for Run.
                if (!next(line))
                    return;
                block->captions[half * 3 + k] = Payload(line);
                block->caption_set[half * 3 + k] = true;
            }
    }
    // "-1", or the type of a block written from a header record (with its
    // flags after "-999", a second extent and a type-3 value).
    if (!next(line))
        return;
    std::vector<std::string> w = Words(line);
    // Both branches end with the extent line. Here optional lines stand around it, and they must
    // be consumed for the records to start at the right line. An empty line is treated like "-1".
    if (!w.empty() && w[0] != "-1") {
        long long flags = 0, type = 1;
        if (w[0] == "-999" && w.size() >= 3) {
            Parse_Long(w[1], &flags);
            Parse_Long(w[2], &type);
        } else {
            Parse_Long(w[0], &type);
        }
        if ((flags & 0x10000) && !next(line))
            return;
        if (!next(line))
            return;
        const std::vector<double> e = Numbers(line);
        if (e.size() >= 4) {
            block->x1 = e[0]; block->x2 = e[1]; block->y1 = e[2]; block->y2 = e[3];
        }
        if (type == 3 && !next(line))
            return;
    } else {
        if (!next(line))
            return;
        const std::vector<double> e = Numbers(line);
        if (e.size() >= 4) {
            block->x1 = e[0]; block->x2 = e[1]; block->y1 = e[2]; block->y2 = e[3];
        }
    }
    while (lines.Peek(line) && !Is_Keyword(line)) {
        lines.Next(line);
        if (Trimmed(line) == "-1")
            break;
        GRAFIC_RECORD r = Parse_Record(line);
        if (r.code == 0)
            continue;
        if (r.code == 18 && !r.numbers.empty() && r.numbers[0] > ULX_RENDER_POLYGON_POINTS_MAX)
            continue;
        // The digits follow directly after their record and must be read now, or the loop would
        // take them for records.
        if (r.code == 75)
            Read_Picture_Bytes(lines, r.data);
        block->records.push_back(std::move(r));
    }

    // Placement: at the left margin, the captions above and below; a
    // drawing larger than the text area is scaled down to fit.
    double width = std::fabs(block->x2 - block->x1), height = std::fabs(block->y2 - block->y1);
    // Written as a negated comparison so that a value that is not a number fails as well. Such a
    // block is still drawn at its own scale but takes up no height.
    if (!(width > 0.001) || !(height > 0.001) || width > 1000.0 || height > 1000.0)
        width = height = 0.0;
    double factor = 1.0;
    if (width > Width_Cm() + 0.01)
        factor = Width_Cm() / width;
    // Checked after the width, on the reduced height, so the smaller of the two factors wins. The
    // 1.5 cm stay free for captions. Take a 32 x 60 cm drawing, 16 cm of text width and a 25 cm
    // body: 0.5 leaves 30 cm, so the factor becomes 23.5 / 60, about 0.39.
    if (height * factor > ULX_BODY_HEIGHT_CM - 1.5)
        factor = (ULX_BODY_HEIGHT_CM - 1.5) / height;
    std::vector<std::string> above, below;
    for (int k = 0; k < 6; ++k)
        if (block->caption_set[k])
            (k < 3 ? above : below).push_back(block->captions[k]);
    const double caption_cm = (above.size() + below.size()) * 0.38;
    // The drawing cannot be split, so room for it and its captions, at 0.38 cm a line, is asked
    // for in one go.
    Need(height * factor + caption_cm);
    if (!above.empty())
        Place_Text_Lines(above, 7, {}, 1.0);
    // Taken after the upper captions, since they have moved the position.
    const QPointF origin(Left(), Page_Y());
    GRAFIC_STYLE start = grafic_style_;
    // A pass without a painter during layout carries grafic_style_ on for the next block. The
    // state before it is saved in start, as the real painting comes later and must begin from the
    // same style.
    Draw_Grafic_Block(nullptr, *block, origin, factor, grafic_style_);
    Add([block, origin, factor, start](QPainter& p) {
        // A fresh copy for each painting, so painting the document again starts from the same
        // state as the first time.
        GRAFIC_STYLE style = start;
        Draw_Grafic_Block(&p, *block, origin, factor, style);
    });
    pos_.y += height * factor;
    Track();
    if (!below.empty())
        Place_Text_Lines(below, 7, {}, 1.0);
    Move(0.3);
}

// The page head: the document's title, the page number and a rule.
void Paint_Page_Head(QPainter& p, const QString& title, int page, int pages)
{
    const QFont font = Text_Font(8.0, false, false);
    p.setFont(font);
    p.setPen(QColor(40, 40, 40));
    const double base = U(1.55);
    p.drawText(QPointF(U(ULX_TEXT_LEFT_CM), base), title);
    // Pages count from 0 inside the document and from 1 in print. The number is set flush right by
    // taking its width off the right edge of the text.
    const QString number = QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pages);
    const double w = QFontMetricsF(font).horizontalAdvance(number);
    p.drawText(QPointF(U(ULX_TEXT_LEFT_CM + ULX_TEXT_WIDTH_CM) - w, base), number);
    QPen pen(QColor(90, 90, 90));
    pen.setWidthF(U(0.012));
    p.setPen(pen);
    p.drawLine(QPointF(U(ULX_TEXT_LEFT_CM), U(1.75)), QPointF(U(ULX_TEXT_LEFT_CM + ULX_TEXT_WIDTH_CM), U(1.75)));
}

} // namespace
} // namespace ulxrender

using namespace ulxrender;

ULX_DOCUMENT* ulxrender::Load_Watched(const char* path, const WRAP_WATCH& watch)
{
    if (!path)
        return nullptr;
    // The pointer closes the file on each way out, including the early returns below.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path, "rb"), std::fclose);
    if (!file)
        return nullptr;
    std::string text;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        // Checked before the block is appended, so the text held never exceeds the limit. A larger
        // file is refused as a whole, not cut.
        if (static_cast<long long>(text.size() + got) > ULX_RENDER_FILE_BYTES_MAX)
            return nullptr;
        text.append(buffer, got);
    }
    // fread returns 0 both at the end and on an error; only this test tells them apart, and a
    // partly read file is refused.
    if (std::ferror(file.get()))
        return nullptr;
    auto doc = std::make_unique<ULX_DOCUMENT>();
    LINES lines(std::move(text));
    LAYOUT layout(*doc, watch);
    layout.Run(lines);
    // A last page that nothing was placed on is dropped.
    while (doc->pages.size() > 1 && doc->pages.back().items.empty()) {
        const int last = static_cast<int>(doc->pages.size()) - 1;
        bool named = false;
        for (const OUTLINE_ITEM& o : doc->outline)
            named = named || o.page == last;
        // An outline entry may point to an empty last page. That page is kept, so the page number
        // in the entry stays valid.
        if (named)
            break;
        doc->pages.pop_back();
    }
    return doc.release();
}

// Returns null if the file can't be loaded. The caller owns the document and gives it back through
// ULX_Render_Free, which accepts null.
ULX_DOCUMENT* ULX_Render_Load(const char* path) { return Load_Watched(path, nullptr); }

void ULX_Render_Free(ULX_DOCUMENT* document) { delete document; }

int ULX_Render_Page_Count(const ULX_DOCUMENT* document)
{
    return document ? static_cast<int>(document->pages.size()) : 0;
}

std::string ULX_Render_Title(const ULX_DOCUMENT* document)
{
    return document ? document->title.toStdString() : std::string();
}

std::vector<ULX_OUTLINE_ENTRY> ULX_Render_Outline(const ULX_DOCUMENT* document)
{
    std::vector<ULX_OUTLINE_ENTRY> out;
    if (!document)
        return out;
    for (const OUTLINE_ITEM& o : document->outline) {
        ULX_OUTLINE_ENTRY e;
        e.level = o.level;
        e.title = o.title.toStdString();
        e.page = o.page;
        e.y_cm = o.y_cm;
        out.push_back(e);
    }
    return out;
}

int ULX_Render_Paint(const ULX_DOCUMENT* document, QPainter* painter, QPagedPaintDevice* device)
{
    // Checked before anything is drawn. The painter must already be active, as it is neither begun
    // nor ended here.
    if (!document || !painter || !device || !painter->isActive())
        return ULX_RENDER_NO_OUTPUT;
    const double dots_per_cm = painter->device()->logicalDpiX() / 2.54;
    const int pages = static_cast<int>(document->pages.size());
    for (int i = 0; i < pages; ++i) {
        // The device starts on its first page, so a new one is asked for only from the second on.
        // If that fails, the pages before it have already been painted.
        if (i > 0 && !device->newPage())
            return ULX_RENDER_NO_OUTPUT;
        painter->save();
        // Scales world units to device dots, so the layout does not depend on the resolution: at
        // 300 dpi one cm is 300 / 2.54, about 118 dots. The save and restore around the page keep
        // the scale from multiplying page by page.
        painter->scale(dots_per_cm / UNITS_PER_CM, painter->device()->logicalDpiY() / 2.54 / UNITS_PER_CM);
        Paint_Page_Head(*painter, document->title, i, pages);
        for (const PAINT_ITEM& item : document->pages[static_cast<size_t>(i)].items) {
            // Items set pens, brushes and fonts freely; restoring after each one keeps those
            // settings away from the next.
            painter->save();
            item(*painter);
            painter->restore();
        }
        painter->restore();
    }
    return ULX_RENDER_OK;
}
