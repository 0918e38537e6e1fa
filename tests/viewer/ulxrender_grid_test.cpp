// Tables and glyphs of the rendered document, read back from the PDF with
// poppler's word boxes: every head stands over its own column, and every
// byte of the code page comes out as its character.

#include "ulxrender_fixture.h"

#include "core/ttool.h"
#include "outputlist/iulxwrt.h"
#include "platform/dostext.h"
#include "platform/render/ulxrender.h"

#include <gtest/gtest.h>

#include <QString>

#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <regex>
#include <string>
#include <vector>

using namespace viewertest;

namespace {

#define NEED_POPPLER()                                                        \
    if (!Have_Tool("pdftotext"))                                              \
    GTEST_SKIP() << "poppler-utils are not installed"

struct WORD_BOX {
    double x0, y0, x1, y1;
    std::string text; // UTF-8
    double Centre() const { return (x0 + x1) / 2; }
};

// The text of a word box as it stands in the page (pdftotext writes the
// markup characters as entities).
std::string Unescaped(std::string text)
{
    static const std::pair<const char*, const char*> entities[] = {
        {"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& e : entities)
        for (size_t p = text.find(e.first); p != std::string::npos; p = text.find(e.first, p + 1))
            text.replace(p, std::strlen(e.first), e.second);
    return text;
}

// The words of the first page with their boxes (pdftotext -bbox).
std::vector<WORD_BOX> Words(const std::string& pdf)
{
    int code = 0;
    const std::string html = Run({"pdftotext", "-f", "1", "-l", "1", "-bbox", pdf, "-"}, &code);
    std::vector<WORD_BOX> words;
    static const std::regex word(
        "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it)
        words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]),
                         Unescaped((*it)[5])});
    return words;
}

const WORD_BOX* Find(const std::vector<WORD_BOX>& words, const std::string& text)
{
    for (const WORD_BOX& w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

} // namespace

// A table like the report's fastener table: many columns whose heads carry
// subscripts of different lengths. A head is counted by its characters (a
// subscript character too) when the writer pads it, so the viewer must keep
// each head on the column grid; once the heads drifted by a part of a
// column per subscripted head and stood, from the eighth column on, over
// the values of their left neighbour. The values are right-aligned, so the
// column of a head runs from the right end of its left neighbour's values
// to the right end of its own values.
TEST(TableGrid, EveryHeadStandsOverItsOwnColumn)
{
    NEED_POPPLER();
    Fresh_Writers();
    struct Case {
        const char* base; // distinct base letter of the head
        const char* sub;  // its subscript
        const char* unit;
        double value;
    } cases[] = {
        {"A", "Mi", "kN", 1.11},       {"B", "Mxi", "kNm", 2.22},    {"C", "Myi", "mm", 3.33},
        {"D", "MNi", "cm", 4.44},      {"E", "MVi", "m", 5.55},      {"G", "totHi", "N", 6.66},
        {"H", "totVi", "Nm", 7.77},    {"J", "toti", "kg", 8.88},    {"K", "h,q,k", "deg", 9.99},
        {"L", "v,Rd", "t", 10.12},     {"P", "n,ef", "s", 11.13},    {"Q", "F,v", "g", 12.14},
    };
    const int n = static_cast<int>(std::size(cases)) + 1;
    std::vector<std::array<double, 2>> values(std::size(cases));
    std::vector<std::string> heads(std::size(cases));
    List_Table_Column* cols = nullptr;
    List_Alloc_Table_Columns(n, &cols);
    cols[0].width = 3; // "Nr"
    for (size_t j = 0; j < std::size(cases); ++j) {
        const Case& c = cases[j];
        heads[j] = std::string(c.base) + "\xCE\\" + c.sub + "\xCEr";
        values[j] = {c.value, c.value};
        List_Table_Column& col = cols[j + 1];
        Copy_String_Bounded(col.header, heads[j].c_str(), sizeof col.header);
        Copy_String_Bounded(col.kind, c.unit, sizeof col.kind);
        col.width = 7;
        col.decimals = 2;
        col.values = values[j].data();
    }
    {
        DOC_FILE doc("grid.ulx");
        UlxTabelle(doc.file, n, 2, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
        doc.Close();
    }
    Tool_Free(&cols);
    ASSERT_EQ(ULX_Render_File_To_Pdf("grid.ulx", "grid.pdf"), ULX_RENDER_OK);

    const std::vector<WORD_BOX> words = Words("grid.pdf");
    // The right end of each column's values (the first row).
    std::vector<double> right;
    for (const Case& c : cases) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", c.value);
        const WORD_BOX* v = Find(words, text);
        ASSERT_NE(v, nullptr) << text;
        right.push_back(v->x1);
    }
    const WORD_BOX* nr = Find(words, "Nr");
    ASSERT_NE(nr, nullptr);
    for (size_t j = 0; j < std::size(cases); ++j) {
        SCOPED_TRACE(cases[j].base);
        const double left = j == 0 ? nr->x1 : right[j - 1];
        for (const char* part : {cases[j].base, cases[j].sub, cases[j].unit}) {
            const WORD_BOX* w = Find(words, part);
            ASSERT_NE(w, nullptr) << part;
            EXPECT_GT(w->x0, left) << part;
            EXPECT_LE(w->x1, right[j] + 0.5) << part;
        }
    }
    // The row number stands under its head and clear of the frame.
    // (The leftmost "1": the page head has one too.)
    const WORD_BOX* eins = nullptr;
    for (const WORD_BOX& w : words)
        if (w.text == "1" && (!eins || w.x0 < eins->x0))
            eins = &w;
    ASSERT_NE(eins, nullptr);
    EXPECT_LT(eins->x0, nr->x1);
    EXPECT_GT(eins->x1, nr->x0);
}

// Every byte of the program's code page that a writer can put into a text
// comes out of the PDF as its character: a run of every printable byte, one
// byte between blanks so that no ligature joins two. The hand-written
// table holds the bytes whose glyphs the report relies on; the sum row's
// sigma once came out as the code page 850 character of another byte.
TEST(Glyphs, EveryByteOfTheCodePageComesOutAsItsCharacter)
{
    NEED_POPPLER();
    Fresh_Writers();
    std::vector<unsigned char> bytes;
    for (int b = 0x21; b < 0x100; ++b) {
        const QChar c(dos_byte_to_unicode(static_cast<unsigned char>(b)));
        // The escape byte starts a format code, and the quote bytes mark
        // names in graphic records; neither is text.
        if (b == 0xCE || b == 0xAE || b == 0xAF || !c.isPrint() || c.isSpace())
            continue;
        bytes.push_back(static_cast<unsigned char>(b));
    }
    std::string line;
    for (unsigned char b : bytes) {
        line += ' ';
        line += static_cast<char>(b);
    }
    {
        DOC_FILE doc("glyphs.ulx");
        // A text block of one body line, the way the text-line writers
        // put lines into the document.
        std::fprintf(doc.file, "#SHOWTABLE\n 0 0 0\n 0 0 0 0\n%s\n#END_OF_TEXT\n", line.c_str());
        doc.Close();
    }
    ASSERT_EQ(ULX_Render_File_To_Pdf("glyphs.ulx", "glyphs.pdf"), ULX_RENDER_OK);
    // The words of the body line: those beside the first byte's, below
    // the page head.
    const std::vector<WORD_BOX> all = Words("glyphs.pdf");
    const WORD_BOX* first = Find(all, "!");
    ASSERT_NE(first, nullptr);
    std::vector<WORD_BOX> words;
    for (const WORD_BOX& w : all)
        if (std::abs((w.y0 + w.y1) / 2 - (first->y0 + first->y1) / 2) < 3.0)
            words.push_back(w);
    ASSERT_EQ(words.size(), bytes.size());
    std::map<unsigned char, std::string> seen;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const QString expected(QChar(dos_byte_to_unicode(bytes[i])));
        EXPECT_EQ(words[i].text, expected.toStdString()) << "byte " << std::hex << int(bytes[i]);
        seen[bytes[i]] = words[i].text;
    }

    const struct {
        unsigned char byte;
        const char* glyph;
    } named[] = {
        {0xB2, "\u03A3"}, // sum row of a table
        {0xF3, "\u2264"}, {0xF2, "\u2265"}, {0xF7, "\u2248"}, {0x88, "\u21D2"},
        {0xEC, "\u221E"}, // infinite table values
        {0x8C, "\u2300"}, {0xFD, "\u00B2"}, {0xFA, "\u00B3"}, {0xF8, "\u00B0"},
        {0xE1, "\u00DF"}, {0x84, "\u00E4"}, {0x94, "\u00F6"}, {0x81, "\u00FC"},
        {0x8E, "\u00C4"}, {0x99, "\u00D6"}, {0x9A, "\u00DC"},
        {0xBA, "\u03B1"}, {0xBB, "\u03B2"}, {0xC0, "\u03B3"}, {0xC7, "\u03BD"},
        {0xCC, "\u03C3"}, {0xD6, "\u03C4"},
    };
    for (const auto& g : named)
        EXPECT_EQ(seen[g.byte], g.glyph) << "byte " << std::hex << int(g.byte);
}

// A contour plot carries its colour legend: ten classes of the range of its
// record 72, with the class bounds written beside the bar. The range of
// the report's displacement example, -0.45 to 1.05 mm, gives classes of
// (1.05 + 0.45) / 10 = 0.15: bounds -0.45, -0.3, -0.15, 0, 0.15 ... 1.05.
TEST(ContourLegend, ClassBoundsStandBesideThePlot)
{
    NEED_POPPLER();
    Write_File("legende.ulx", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 4.500000 3.000000 0.000000\n"
                              " 72 -0.4500 1.0500\n"
                              " 46 0.00 0.00 -0.4500 4.50 0.00 1.0500 0.00 3.00 0.3000\n"
                              " 46 4.50 0.00 1.0500 4.50 3.00 0.6000 0.00 3.00 0.3000\n"
                              " -1\n");
    ASSERT_EQ(ULX_Render_File_To_Pdf("legende.ulx", "legende.pdf"), ULX_RENDER_OK);
    const std::vector<WORD_BOX> words = Words("legende.pdf");
    const char* bounds[] = {"-0.45", "-0.3", "-0.15", "0", "0.15", "0.3", "0.45", "0.6", "0.75", "0.9", "1.05"};
    double last_y = 1e9;
    for (const char* b : bounds) {
        const WORD_BOX* w = Find(words, b);
        ASSERT_NE(w, nullptr) << b;
        // From the bottom up, right of the 4.5 cm plot.
        EXPECT_LT(w->y0, last_y) << b;
        last_y = w->y0;
        EXPECT_GT(w->x0, 4.5 / 2.54 * 72.0) << b;
    }
}

// A paragraph far longer than one print of the writer (a report's summary
// that names many checks not carried out, a reason with a long path) is
// rendered whole as one flowing paragraph: every word in its order, on
// lines that start at the left margin and stay inside the 17 cm of the
// text area, the verdict at its end.
TEST(LongParagraph, FlowsWholeInsideTheTextWidth)
{
    NEED_POPPLER();
    Fresh_Writers();
    std::vector<std::string> expected;
    std::string text = "\xCE" "bGesamtausnutzung\xCEr";
    expected.push_back("Gesamtausnutzung");
    for (int i = 0; i < 120; ++i) {
        const std::string word = "Nachweis" + std::to_string(100 + i);
        text += " " + word;
        expected.push_back(word);
    }
    text += " \x88 nicht ok.";
    for (const char* w : {"\xE2\x87\x92", "nicht", "ok."})
        expected.push_back(w);
    ASSERT_GT(text.size(), static_cast<size_t>(LIST_PARA_TEXT_CHARS));
    {
        DOC_FILE doc("lang.ulx");
        List_Write_Paragraph(doc.file, "%s", text.c_str());
        doc.Close();
    }
    ASSERT_EQ(ULX_Render_File_To_Pdf("lang.ulx", "lang.pdf"), ULX_RENDER_OK);

    // The paragraph's words: from its first word on (the page head stands
    // above it).
    const std::vector<WORD_BOX> all = Words("lang.pdf");
    const WORD_BOX* first = Find(all, "Gesamtausnutzung");
    ASSERT_NE(first, nullptr);
    std::vector<WORD_BOX> words;
    for (const WORD_BOX& w : all)
        if (w.y0 >= first->y0 - 1.0)
            words.push_back(w);
    ASSERT_EQ(words.size(), expected.size());
    const double cm = 72.0 / 2.54;
    const double left = ULX_TEXT_LEFT_CM * cm, right = (ULX_TEXT_LEFT_CM + ULX_TEXT_WIDTH_CM) * cm;
    int lines = 1;
    for (size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        EXPECT_EQ(words[i].text, expected[i]);
        EXPECT_GE(words[i].x0, left - 1.0);
        EXPECT_LE(words[i].x1, right + 1.0);
        if (i > 0 && words[i].y0 > words[i - 1].y0 + 1.0) {
            ++lines;
            EXPECT_NEAR(words[i].x0, first->x0, 1.0);   // a new line starts at the margin
        }
    }
    // About 1400 characters at some 100 a line.
    EXPECT_GE(lines, 10);
}

// A reason whose path is wider than a whole line is broken where the line
// is full: nothing of it runs off the page, and its characters come out in
// their order.
TEST(LongParagraph, PathWiderThanTheLineIsBrokenInsideTheTextWidth)
{
    NEED_POPPLER();
    Fresh_Writers();
    std::string pfad = "/daten";
    for (int i = 0; i < 30; ++i)
        pfad += "/ordner" + std::to_string(10 + i);
    pfad += "/ec5_schraube.dat";
    const std::string text = pfad + " nicht gelesen: Datei oder Ordner nicht vorhanden";
    {
        DOC_FILE doc("pfad.ulx");
        List_Write_Warning(doc.file, text.c_str(), 1);
        doc.Close();
    }
    ASSERT_EQ(ULX_Render_File_To_Pdf("pfad.ulx", "pfad.pdf"), ULX_RENDER_OK);
    const std::vector<WORD_BOX> all = Words("pfad.pdf");
    std::vector<WORD_BOX> words;
    bool im_text = false;
    for (const WORD_BOX& w : all) {
        im_text = im_text || w.text.rfind("/daten", 0) == 0;
        if (im_text)
            words.push_back(w);
    }
    ASSERT_GE(words.size(), 3u);
    const double cm = 72.0 / 2.54;
    for (const WORD_BOX& w : words)
        EXPECT_LE(w.x1, (ULX_TEXT_LEFT_CM + ULX_TEXT_WIDTH_CM) * cm + 1.0) << w.text;
    // The path in pieces, one a line, and then the reason's words.
    std::string joined;
    size_t k = 0;
    while (k < words.size() && joined.size() < pfad.size()) {
        if (k > 0)
            EXPECT_GT(words[k].y0, words[k - 1].y0 + 1.0) << words[k].text;
        joined += words[k++].text;
    }
    EXPECT_EQ(joined, pfad);
    EXPECT_GE(k, 2u);
    std::vector<std::string> rest;
    for (; k < words.size(); ++k)
        rest.push_back(words[k].text);
    EXPECT_EQ(rest, (std::vector<std::string>{"nicht", "gelesen:", "Datei", "oder", "Ordner", "nicht", "vorhanden"}));
}
