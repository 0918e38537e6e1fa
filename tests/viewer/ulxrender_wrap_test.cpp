// How running text is broken into lines: at the blanks, never between the
// runs of one word (a letter and its subscript, "mm" and its exponent, a
// bold part), so that a symbol such as k with the subscript h never stands
// with its letter at one line's end and its subscript at the next line's
// start.

#include "platform/render/ulxrender.h"
#include "platform/render/ulxrender_internal.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace ulxrender;

namespace {

std::vector<std::string> Line_Texts(const std::vector<VISUAL_LINE>& lines)
{
    std::vector<std::string> texts;
    for (const VISUAL_LINE& l : lines) {
        QString text;
        for (const FRAGMENT& f : l.fragments)
            text += f.text;
        texts.push_back(text.toStdString());
    }
    return texts;
}

// The width (world units) up to the middle of the character that follows
// the first count characters of the runs: those characters fit on a line
// of that width, the next one does not.
double Width_Ending_In_Character(const RICH_LINE& rich, const QFont& base, int count)
{
    double width = 0.0;
    for (const RUN& r : rich.runs) {
        if (r.tab)
            continue;
        const QFontMetricsF fm(Run_Font(base, r.style));
        for (const QChar c : r.text) {
            if (count-- == 0)
                return width + fm.horizontalAdvance(c) / 2;
            width += fm.horizontalAdvance(c);
        }
    }
    return width;
}

// The breaks of a wrapped line that fall between two runs with no blank
// there, each shown with the text around it ("mm4, k|h = 1.000"). A line
// whose pieces do not give back its text in order is reported whole.
std::vector<std::string> Breaks_Between_Runs(const RICH_LINE& rich, const std::vector<VISUAL_LINE>& lines)
{
    QString text;                 // the runs' text, a tab as '\t'
    std::vector<bool> run_starts; // per character: a run begins with it
    for (const RUN& r : rich.runs) {
        const QString t = r.tab ? QStringLiteral("\t") : r.text;
        for (int k = 0; k < t.size(); ++k) {
            text += t[k];
            run_starts.push_back(k == 0);
        }
    }
    const auto blank = [&](int i) { return text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'); };
    std::vector<std::string> found;
    int at = 0;
    for (size_t n = 0; n < lines.size(); ++n) {
        if (n > 0) {
            if (at > 0 && at < text.size() && run_starts[static_cast<size_t>(at)] && !blank(at - 1) && !blank(at))
                found.push_back((text.mid(std::max(0, at - 12), std::min(at, 12)) + "|" + text.mid(at, 12)).toStdString());
            // The blanks at the start of a continued line are not drawn.
            while (at < text.size() && blank(at))
                ++at;
        }
        for (const FRAGMENT& f : lines[n].fragments)
            for (const QChar c : f.text) {
                while (at < text.size() && text[at] == QLatin1Char('\t'))
                    ++at;
                if (at >= text.size() || text[at] != c)
                    return {"text out of order: " + text.toStdString()};
                ++at;
            }
    }
    return found;
}

} // namespace

// Each line of the cases is too narrow by half a character for its text up
// to fits: the line would break there if it broke where runs meet. A word
// of several runs goes whole onto the next line; a word wider than a whole
// line is still broken where the line is full.
TEST(Wrap, WordOfSeveralRunsMovesWhole)
{
    const std::string sub = "\xCE\\", sup = "\xCE/", bold = "\xCE" "b", plain = "\xCEr";
    struct Case {
        std::string bytes;
        const char* fits;   // the text that just fits on a line
        std::vector<std::string> lines;
    } cases[] = {
        // k and its subscript h
        {"Hoehenbeiwert k" + sub + "h" + plain + " = 1.000", "Hoehenbeiwert k", {"Hoehenbeiwert ", "kh = 1.000"}},
        // "mm", the exponent and the comma: three runs; the line ends in the comma
        {"A = 24360 mm" + sup + "2" + plain + ", W", "A = 24360 mm2", {"A = 24360 ", "mm2, W"}},
        // a bold part at the front of a word
        {"Wert " + bold + "12" + plain + ".5 kN", "Wert 12", {"Wert ", "12.5 kN"}},
        // the blank stands in a run of its own, the next word begins a run
        {"Gurt" + sub + "1" + plain + " " + bold + "Gurt" + sub + "2", "Gurt1 Gu", {"Gurt1 ", "Gurt2"}},
        // 15 x and a subscript are wider than a line of ten x: broken
        // where the line is full, the subscript after the last five x
        {"xxxxxxxxxx xxxxxxxxxxxxxxx" + sub + "hh", "xxxxxxxxxx", {"xxxxxxxxxx ", "xxxxxxxxxx", "xxxxxhh"}},
        // 20 x fill two lines; the subscript begins the third
        {"xxxxxxxxxxxxxxxxxxxx" + sub + "hh", "xxxxxxxxxx", {"xxxxxxxxxx", "xxxxxxxxxx", "hh"}},
    };
    const QFont base = Text_Font(9.0, false, false);
    for (const Case& c : cases) {
        COLOUR_TABLE colours;
        const RICH_LINE rich = Parse_Rich_Text(c.bytes, colours);
        const double width = Width_Ending_In_Character(rich, base, static_cast<int>(std::string(c.fits).size()));
        EXPECT_EQ(Line_Texts(Wrap_Runs(rich, base, width, {})), c.lines) << c.fits;
    }
}

// The example's report as the viewer lays it out for the PDF, the preview
// and the printer: no line of its paragraphs, headings and captions breaks
// between the runs of a word. The headings of the members' results end in
// "k" with the subscript "h"; where one is too long for a line, the symbol
// goes whole onto the next line.
TEST(Wrap, ExampleReportBreaksNoWordBetweenItsRuns)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> wrapped;   // plain text, lines
    std::vector<std::string> found;
    const std::string path = std::string(KARN07_SOURCE_DIR) + "/tests/viewer/data/beispiel_knoten1.ulx";
    std::unique_ptr<ULX_DOCUMENT, void (*)(ULX_DOCUMENT*)> doc(
        Load_Watched(path.c_str(),
                     [&](const RICH_LINE& rich, const std::vector<VISUAL_LINE>& lines) {
                         QString text;
                         for (const RUN& r : rich.runs)
                             text += r.text;
                         wrapped.emplace_back(text.toStdString(), Line_Texts(lines));
                         for (const std::string& b : Breaks_Between_Runs(rich, lines))
                             found.push_back(b);
                     }),
        ULX_Render_Free);
    ASSERT_TRUE(doc);
    EXPECT_EQ(found, std::vector<std::string>{});

    struct Case {
        const char* heading;
        const char* last_line;
    } cases[] = {
        {"2.6.1. Gurt links", "1.000"},            // breaks at the blank before the value
        {"2.6.3. Stiel", nullptr},                 // fits on one line
        {"2.6.4. Diagonale links", "kh = 1.000"},  // the symbol k with its subscript moves whole
    };
    for (const Case& c : cases) {
        const auto it = std::find_if(wrapped.begin(), wrapped.end(),
                                     [&](const auto& w) { return w.first.rfind(c.heading, 0) == 0; });
        ASSERT_NE(it, wrapped.end()) << c.heading;
        if (!c.last_line) {
            EXPECT_EQ(it->second.size(), 1u) << c.heading;
            continue;
        }
        ASSERT_EQ(it->second.size(), 2u) << c.heading;
        EXPECT_EQ(it->second.back(), c.last_line) << c.heading;
    }
}
