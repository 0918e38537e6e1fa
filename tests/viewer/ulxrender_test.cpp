#include "ulxrender_document.h"
#include "ulxrender_fixture.h"

#include "platform/render/ulxrender.h"
#include "platform/render/ulxrender_internal.h"
#include "platform/render/ulxview.h"

#include <QApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace viewertest;

namespace {

using Doc = std::unique_ptr<ULX_DOCUMENT, void (*)(ULX_DOCUMENT*)>;

Doc Load_Text(const std::string& name, const std::string& bytes)
{
    Write_File(name, bytes);
    return Doc(ULX_Render_Load(name.c_str()), ULX_Render_Free);
}

const ULX_OUTLINE_ENTRY* Find(const std::vector<ULX_OUTLINE_ENTRY>& outline, const std::string& title)
{
    for (const ULX_OUTLINE_ENTRY& e : outline)
        if (e.title == title)
            return &e;
    return nullptr;
}

#define NEED_POPPLER()                                                                   \
    if (!Have_Tool("pdftotext") || !Have_Tool("pdfinfo") || !Have_Tool("pdftohtml"))     \
    GTEST_SKIP() << "poppler-utils are not installed"

} // namespace

// ---------------------------------------------------------------------------
// The report-like document with every record kind.

class FullDocument : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        DOC_FILE doc("full.ulx");
        Write_Full_Document(doc.file, ".");
        doc.Close();
        result = ULX_Render_File_To_Pdf("full.ulx", "full.pdf");
    }
    static int result;
};
int FullDocument::result = -99;

TEST_F(FullDocument, EveryParagraphAndTableTextIsInThePdf)
{
    NEED_POPPLER();
    ASSERT_EQ(result, ULX_RENDER_OK);
    const std::string text = Pdf_Text("full.pdf");
    const char* expected[] = {
        "Pos. 7 Knotenblech Traufe",                                   // contents title, page head
        "Seite 1 von",
        "Nachweis eines Fachwerkknotens",                              // title line
        "1. Eingabedaten",                                             // numbered headings
        "1.1. Schnittgrößen",
        "Nutzungsklasse 1, Klasse der Lasteinwirkungsdauer kurz.",     // bold run inside
        "Schnittgrößen der Stäbe",                                     // table caption
        "1 Gurt links -45.25 0.82",                                    // table rows
        "2 Stiel 12.50 0.41",
        "3 Diagonale 30.75 0.97",                                      // marked extreme
        "-2.00",                                                       // sum -45.25 + 12.5 + 30.75
        "Druckkräfte negativ",                                         // footnote line
        "Randabstand",                                                 // warning and its marker
        "!!",
        "Hinweis: Werte nach DIN EN 1995-1-1/NA",                      // note line
        "Nachweis erfüllt",                                            // coloured run
        "Stiel 12/16",                                                 // graphic texts
        "Diagonale",
        "Bild knoten_symbol.ocm",                                      // picture not installed
        "2.1. Spannungen im Blech",
        "Lochleibung maßgebend",                                       // framed message list
        "Literatur und Normen:",
        "[1] DIN EN 1995-1-1:2010-12",
        "Bild Nagel.ocm",                                              // symbol graphic
        "Auswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:",
        "3. Anhang",
        "120 178.5",                                                   // last row of the long table: 1.5 x 119
    };
    for (const char* e : expected)
        EXPECT_NE(text.find(e), std::string::npos) << e;
}

TEST_F(FullDocument, PageCountAndOutlineAgreeWithTheLayout)
{
    NEED_POPPLER();
    ASSERT_EQ(result, ULX_RENDER_OK);
    Doc doc(ULX_Render_Load("full.ulx"), ULX_Render_Free);
    ASSERT_TRUE(doc);
    EXPECT_EQ(Pdf_Pages("full.pdf"), ULX_Render_Page_Count(doc.get()));
    // Page 1 takes the input data, the node view and the headings of the
    // results; the contour plot needs its reserved 6 cm on page 2, the
    // fill-pattern page (26 cm high) a page of its own, and the 120-row table
    // (122 lines of 0.38 cm: more than the 26 cm body) two more.
    EXPECT_EQ(ULX_Render_Page_Count(doc.get()), 5);

    // The headings' bookmarks: level 1 headings (code 16) open a level for
    // the level 2 headings (code 0) until the next level 1 closes it (17).
    int code;
    const std::string xml = viewertest::Run({"pdftohtml", "-xml", "-stdout", "-i", "-q", "full.pdf"}, &code);
    const size_t at = xml.find("<outline>");
    ASSERT_NE(at, std::string::npos);
    const std::string outline = Squeezed(xml.substr(at, xml.find("</pdf2xml>") - at));
    EXPECT_EQ(outline,
              "<outline> <item page=\"1\">1. Eingabedaten</item> <outline> "
              "<item page=\"1\">1.1. Schnittgrößen</item> <item page=\"1\">1.2. Ansicht des Knotens</item> "
              "</outline> <item page=\"1\">2. Ergebnisse</item> <outline> "
              "<item page=\"1\">2.1. Spannungen im Blech</item> </outline> "
              "<item page=\"2\">3. Anhang</item> </outline>");
}

TEST_F(FullDocument, LongTableRepeatsItsHeaderOnTheNextPage)
{
    NEED_POPPLER();
    ASSERT_EQ(result, ULX_RENDER_OK);
    int code;
    const std::string last =
        Squeezed(viewertest::Run({"pdftotext", "-layout", "-f", "5", "-l", "5", "full.pdf", "-"}, &code));
    EXPECT_NE(last.find("Nr Wert mm"), std::string::npos) << last;
    EXPECT_NE(last.find("120 178.5"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Layout records, probed with bookmarks: each bookmark records where the
// next block would start (page, cm from the page's top edge; the body starts
// 2.2 cm down the page and is 26 cm high).

TEST(Layout, VerticalMovesStoredPositionsAndReservedSpace)
{
    const std::string q = "\xAE", e = "\xAF";
    const std::string text =
        "#ULX_BOOKMARK 0 " + q + "A" + e + "\n"
        "#ULX_YPOS 1 1.500000\n"
        "#ULX_BOOKMARK 0 " + q + "B" + e + "\n"
        "#ULX_STORE_Y 3\n"
        "#SHOWTABLE\n 0 0 0\n 0 0 0 0\n eins\n zwei\n drei\n#END_OF_TEXT\n"
        "#ULX_BOOKMARK 0 " + q + "C" + e + "\n"
        "#ULX_RESTORE_Y 3\n"
        "#ULX_BOOKMARK 0 " + q + "D" + e + "\n"
        "#ULX_YPOS 4 0.000000\n"
        "#ULX_BOOKMARK 0 " + q + "E" + e + "\n"
        "#ULX_RESERVE 20.500000\n"
        "#ULX_BOOKMARK 0 " + q + "F" + e + "\n"
        "#ULX_RESERVE 23.000000\n"
        "#ULX_BOOKMARK 0 " + q + "G" + e + "\n"
        "#ULX_YPOS 1 -0.500000\n"
        "#ULX_BOOKMARK 0 " + q + "H" + e + "\n"
        "#SHOWPARA\n0x0\n7\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n"
        "#NEWPAGE\n"
        "#ULX_BOOKMARK 0 " + q + "I" + e + "\n";
    Doc doc = Load_Text("layout.ulx", text);
    ASSERT_TRUE(doc);
    const std::vector<ULX_OUTLINE_ENTRY> outline = ULX_Render_Outline(doc.get());
    struct Case {
        const char* title;
        int page;
        double y_cm;
    } cases[] = {
        {"A", 0, 2.2},           // top of the body
        {"B", 0, 3.7},           // 2.2 + 1.5
        {"C", 0, 5.64},          // table: 0.2 before, 3 lines of 0.38, 0.6 after: 3.7 + 1.94
        {"D", 0, 3.7},           // back to the stored position
        {"E", 0, 5.64},          // mode 4: below the lowest point since the store
        {"F", 0, 5.64},          // 3.44 + 20.5 = 23.94 cm fits the 26 cm body
        {"G", 1, 2.2},           // 3.44 + 23 = 26.44 cm does not: a new page
        {"H", 1, 2.2},           // a move above the page top stops at the top
        {"I", 2, 2.2},           // "#NEWPAGE" after the paragraph
    };
    ASSERT_EQ(outline.size(), std::size(cases));
    for (const Case& c : cases) {
        const ULX_OUTLINE_ENTRY* entry = Find(outline, c.title);
        ASSERT_NE(entry, nullptr) << c.title;
        EXPECT_EQ(entry->page, c.page) << c.title;
        EXPECT_NEAR(entry->y_cm, c.y_cm, 1e-6) << c.title;
        EXPECT_EQ(entry->level, 0) << c.title;
    }
    EXPECT_EQ(ULX_Render_Page_Count(doc.get()), 3);
}

TEST(Layout, BookmarkCodesOpenAndCloseLevels)
{
    const std::string q = "\xAE", e = "\xAF";
    const std::string text =
        "#ULX_BOOKMARK 16 " + q + "1. Eingabe" + e + "\n"       // opens level 1
        "#ULX_BOOKMARK 0 " + q + "1.1. St\x84" "be" + e + "\n"        // below it
        "#ULX_BOOKMARK 15 " + q + e + "\n"                       // an empty end mark changes nothing
        "#ULX_BOOKMARK 1 " + q + "Blech" + e + "\n"             // opens one more level
        "#ULX_BOOKMARK 0 " + q + "Spannungen" + e + "\n"
        "#ULX_BOOKMARK 17\n#ULX_BOOKMARK 17\n"                   // two levels closed
        "#ULX_BOOKMARK 16 " + q + "\xCE@2.\xCEt Ergebnisse" + e + "\n"   // escapes are not titles
        "#ULX_BOOKMARK 0 " + q + "2.1. Holz" + e + "\n"
        "#ULX_BOOKMARK 15\n"                                     // ends every level
        "#ULX_BOOKMARK 0 " + q + "Anhang" + e + "\n"
        "#ULX_BOOKMARK 0\n"                                      // no text: no bookmark
        "#ULX_BOOKMARK 17\n";                                    // nothing open: stays at the top
    Doc doc = Load_Text("bookmarks.ulx", text);
    ASSERT_TRUE(doc);
    const std::vector<ULX_OUTLINE_ENTRY> outline = ULX_Render_Outline(doc.get());
    struct Case {
        const char* title;
        int level;
    } cases[] = {{"1. Eingabe", 0}, {"1.1. Stäbe", 1}, {"Blech", 1}, {"Spannungen", 2},
                 {"2. Ergebnisse", 0}, {"2.1. Holz", 1}, {"Anhang", 0}};
    ASSERT_EQ(outline.size(), std::size(cases));
    for (size_t i = 0; i < outline.size(); ++i) {
        EXPECT_EQ(outline[i].title, cases[i].title);
        EXPECT_EQ(outline[i].level, cases[i].level) << cases[i].title;
    }
}

TEST(Layout, NormalTableMovesWholeToTheNextPageLongTableBreaks)
{
    NEED_POPPLER();
    // A table with header and unit line under UlxTabelle's +0.1 cm move:
    // 0.1 + 0.2 + (2 + n) x 0.38 cm must fit the 26 cm body.
    // n = 65: 0.3 + 67 x 0.38 = 25.76 cm fits; n = 66: 26.14 cm does not.
    struct Case {
        int rows;
        const char* flags;
        int pages;
        int first_row_page;   // page (from 1) of the first row
    } cases[] = {
        {65, "896", 1, 1},
        {66, "896", 2, 2},    // the whole table goes to page 2
        {66, "640", 2, 1},    // a long table breaks where it stands
    };
    for (const Case& c : cases) {
        std::string text = "#ULX_FLAGS " + std::string(c.flags) + "\n#ULX_YPOS 1 0.100000\n#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 0\n"
               " Zeile\n Einheit\n";
        for (int i = 0; i < c.rows; ++i)
            text += " Reihe" + std::to_string(i + 1) + "\n";
        text += "#END_OF_TEXT\n";
        Doc doc = Load_Text("table.ulx", text);
        ASSERT_TRUE(doc);
        ASSERT_EQ(ULX_Render_To_Pdf(doc.get(), "table.pdf"), ULX_RENDER_OK);
        EXPECT_EQ(Pdf_Pages("table.pdf"), c.pages) << c.rows << " " << c.flags;
        int code;
        const std::string page = viewertest::Run({"pdftotext", "-layout", "-f", std::to_string(c.first_row_page), "-l",
                                      std::to_string(c.first_row_page), "table.pdf", "-"},
                                     &code);
        EXPECT_NE(page.find("Reihe1\n"), std::string::npos) << c.rows << " " << c.flags;
    }
}

// ---------------------------------------------------------------------------
// Reading is bounded: broken blocks neither crash the reader nor hide what
// follows them.

TEST(Reader, BrokenBlocksAreReadOverUpToTheNextKeyword)
{
    const std::string after = "#ULX_BOOKMARK 0 \xAE" "danach\xAF\n";
    struct Case {
        const char* what;
        std::string bytes;
        bool paint = true;
    } cases[] = {
        {"paragraph without end of text", "#SHOWPARA\n0x0\n7\n-1\n Text ohne Ende\n"},
        {"paragraph format cut short", "#SHOWPARA\n0x40\n7\n0x0 99999999999\n"},
        {"paragraph format that is no format", "#SHOWPARA\nkeine Zahl\n"},
        {"caption counts beyond the lines", "#SHOWTABLE\n 5 5 5\n Titel\n"},
        {"huge tab count without tab line", "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 999999999\n"},
        {"graphic without end line",
         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 18 1000000 1 2 3 4\n 18 5 1 2\n 46 1 2\n 1 1\n"},
        {"graphic head cut short", "#SHOWGRAFIC\n 1 0 0\n"},
        {"embedded picture without closing brace", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4 0 2\n75 4096 0 0 \xAEx.png\xAF\n{89504e47\n"},
        {"escapes cut at the line end", "#SHOWPARA\n0x0\n7\n-1\n abc\xCE\n \xCE{C 1 200\n x\xCE{\xCEL 0\n#END_OF_TEXT\n0x0\n-1\n"},
        {"degenerate extent", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 0 0 0\n 1 0 0 1 1\n -1\n"},
        {"line longer than the reader keeps",
         "#SHOWPARA\n0x0\n7\n-1\n " + std::string(static_cast<size_t>(ULX_RENDER_LINE_CHARS) + 10, 'a') +
             "\n#END_OF_TEXT\n0x0\n-1\n",
         false},   // laid out only: a megabyte word is slow to paint
    };
    for (const Case& c : cases) {
        Doc doc = Load_Text("broken.ulx", c.bytes + after);
        ASSERT_TRUE(doc) << c.what;
        const std::vector<ULX_OUTLINE_ENTRY> outline = ULX_Render_Outline(doc.get());
        EXPECT_NE(Find(outline, "danach"), nullptr) << c.what;
        // Painting the broken blocks must not fail either.
        if (c.paint)
            EXPECT_EQ(ULX_Render_To_Pdf(doc.get(), "broken.pdf"), ULX_RENDER_OK) << c.what;
    }
}

TEST(Reader, MissingDocumentIsRefused)
{
    EXPECT_EQ(ULX_Render_Load("gibt-es-nicht.ulx"), nullptr);
    EXPECT_EQ(ULX_Render_Load(nullptr), nullptr);
    EXPECT_EQ(ULX_Render_File_To_Pdf("gibt-es-nicht.ulx", "x.pdf"), ULX_RENDER_NO_DOCUMENT);
    Doc doc = Load_Text("empty.ulx", "");
    ASSERT_TRUE(doc);
    EXPECT_EQ(ULX_Render_Page_Count(doc.get()), 1);   // an empty document is one empty page
    EXPECT_EQ(ULX_Render_To_Pdf(doc.get(), "kein-ordner/x.pdf"), ULX_RENDER_NO_OUTPUT);
}

// ---------------------------------------------------------------------------
// In-text format codes.

TEST(RichText, EscapesGiveStyledRuns)
{
    using namespace ulxrender;
    struct Run_Expect {
        const char* text;   // UTF-8
        unsigned style;
        bool tab;
    };
    struct Case {
        std::string bytes;
        std::vector<Run_Expect> runs;
    } cases[] = {
        {"a\xCE" "bB\xCErc", {{"a", 0, false}, {"B", RUN_BOLD, false}, {"c", 0, false}}},
        // "╬r" closes every open run, also bold and mark together.
        {"\xCE" "b\xCEuX\xCEry", {{"X", RUN_BOLD | RUN_MARK, false}, {"y", 0, false}}},
        {"u\xCE\\max,Ges\xCEr", {{"u", 0, false}, {"max,Ges", RUN_SUB, false}}},
        // A superscript replaces a subscript.
        {"d\xCE\\k\xCE/2", {{"d", 0, false}, {"k", RUN_SUB, false}, {"2", RUN_SUP, false}}},
        {"\xCE@1.\xCEtTitel", {{"1.", 0, false}, {"", 0, true}, {"Titel", 0, false}}},
        // DOS bytes: ß, ≤, ü, Ä.
        {"\xE1\xF3\x81\x8E", {{"ß≤üÄ", 0, false}}},
        {"\xCE_x\xCEsy\xCEHz", {{"x", RUN_UNDER, false}, {"y", RUN_UNDER | RUN_S, false},
                                {"z", RUN_UNDER | RUN_S | RUN_HEAD, false}}},
        {"ab\xCE", {{"ab", 0, false}}},        // an escape byte at the end has no code
    };
    for (const Case& c : cases) {
        COLOUR_TABLE colours;
        const RICH_LINE line = Parse_Rich_Text(c.bytes, colours);
        ASSERT_EQ(line.runs.size(), c.runs.size()) << c.bytes;
        for (size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(line.runs[i].text.toStdString(), c.runs[i].text) << c.bytes;
            EXPECT_EQ(line.runs[i].style, c.runs[i].style) << c.bytes;
            EXPECT_EQ(line.runs[i].tab, c.runs[i].tab) << c.bytes;
        }
    }
}

TEST(RichText, ColoursRulesAndFields)
{
    using namespace ulxrender;
    COLOUR_TABLE colours;
    const RICH_LINE line = Parse_Rich_Text(
        "\xCE{C 1 0 160 0}ok\xCE{C 768} \xCE{C 1}gr\xCE{\xCEL 0 -1 -1 1.500000 -2.000000 }"
        " \xCE{\xCER 3843 2.000000 4.000000 0.700000 0.200000 } \xCE{\xCER 5 -1 -1 -1 -1} \xCE{C 9 300 -5 20}",
        colours);
    ASSERT_GE(line.runs.size(), 3u);
    EXPECT_EQ(line.runs[0].text, QString("ok"));
    EXPECT_EQ(line.runs[0].colour, QColor(0, 160, 0));
    EXPECT_EQ(line.runs[1].colour, QColor(Qt::black));   // 768 is not defined: the normal colour
    EXPECT_EQ(line.runs[2].text, QString("gr"));
    EXPECT_EQ(line.runs[2].colour, QColor(0, 160, 0));   // colour 1 as defined before
    EXPECT_EQ(colours[9], QColor(255, 0, 20));           // components held to 0 .. 255
    ASSERT_EQ(line.shapes.size(), 3u);
    // The rule's fractions are held to the line: 1.5 -> 1, -2 -> 0.
    EXPECT_FALSE(line.shapes[0].filled);
    EXPECT_EQ(line.shapes[0].x1, -1.0);
    EXPECT_EQ(line.shapes[0].y1, 1.0);
    EXPECT_EQ(line.shapes[0].y2, 0.0);
    // A field keeps its code and orders its fractions.
    EXPECT_TRUE(line.shapes[1].filled);
    EXPECT_EQ(line.shapes[1].code, 3843);
    EXPECT_EQ(line.shapes[1].x1, 2.0);
    EXPECT_EQ(line.shapes[1].x2, 4.0);
    EXPECT_DOUBLE_EQ(line.shapes[1].y1, 0.2);
    EXPECT_DOUBLE_EQ(line.shapes[1].y2, 0.7);
    // "-1 -1 -1 -1" fills the whole line.
    EXPECT_EQ(line.shapes[2].y1, 0.0);
    EXPECT_EQ(line.shapes[2].y2, 1.0);
}

TEST(Colours, ContourScaleRunsFromBlueOverGreenToRed)
{
    // HSV with saturation 0.85 and value 0.95: the full component is
    // 0.95 x 255 = 242.25 -> 242, the others 0.95 x 0.15 x 255 = 36.3 -> 36.
    struct Case {
        double t;
        QColor colour;
    } cases[] = {
        {0.0, QColor(36, 36, 242)},    // hue 240: blue
        {0.5, QColor(36, 242, 36)},    // hue 120: green
        {1.0, QColor(242, 36, 36)},    // hue 0: red
        {-3.0, QColor(36, 36, 242)},   // outside the range: held to its ends
        {7.0, QColor(242, 36, 36)},
    };
    for (const Case& c : cases) {
        const QColor got = ulxrender::Contour_Colour(c.t);
        EXPECT_NEAR(got.red(), c.colour.red(), 1) << c.t;
        EXPECT_NEAR(got.green(), c.colour.green(), 1) << c.t;
        EXPECT_NEAR(got.blue(), c.colour.blue(), 1) << c.t;
    }
}

// ---------------------------------------------------------------------------
// The program and the preview.

TEST(Ulx2pdf, ExitCodesTellWhatFailed)
{
    NEED_POPPLER();
    Write_File("klein.ulx", "#CONTENTS\n Kleines Dokument\n \n#SHOWPARA\n0x0\n7\n-1\n Nur ein Satz.\n#END_OF_TEXT\n0x0\n-1\n");
    struct Case {
        std::vector<std::string> args;
        int code;
    } cases[] = {
        {{KARN07_ULX2PDF}, 1},
        {{KARN07_ULX2PDF, "klein.ulx"}, 1},
        {{KARN07_ULX2PDF, "gibt-es-nicht.ulx", "x.pdf"}, 2},
        {{KARN07_ULX2PDF, "klein.ulx", "kein-ordner/x.pdf"}, 3},
        {{KARN07_ULX2PDF, "klein.ulx", "klein.pdf"}, 0},
    };
    for (const Case& c : cases) {
        int code;
        viewertest::Run(c.args, &code);
        EXPECT_EQ(code, c.code) << c.args.size();
    }
    EXPECT_EQ(Pdf_Pages("klein.pdf"), 1);
    EXPECT_NE(Pdf_Text("klein.pdf").find("Kleines Dokument Seite 1 von 1 Nur ein Satz."), std::string::npos);
}

TEST(Preview, OpensAPreviewWindowAndRefusesMissingDocuments)
{
    Write_File("vorschau.ulx", "#SHOWPARA\n0x0\n7\n-1\n Vorschau\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(Quick_ULX_View("0815", nullptr), 0);
    EXPECT_EQ(Quick_ULX_View("0815", "gibt-es-nicht.ulx"), 0);
    EXPECT_EQ(Quick_ULX_Print("0815", nullptr), 0);
    EXPECT_EQ(Quick_ULX_View("0815", "vorschau.ulx"), 1);
    int previews = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(w)) {
            ++previews;
            EXPECT_EQ(dialog->windowTitle(), QString("Druckvorschau 0815"));
            dialog->close();
        }
    EXPECT_EQ(previews, 1);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Printer, PaintsEveryPageOntoAPrinter)
{
    NEED_POPPLER();
    // The print path: the same pages on a QPrinter (here one that writes PDF).
    Write_File("drucken.ulx", "#SHOWPARA\n0x0\n7\n-1\n Seite eins\n#END_OF_TEXT\n0x0\n-1\n#NEWPAGE\n"
                              "#SHOWPARA\n0x0\n7\n-1\n Seite zwei\n#END_OF_TEXT\n0x0\n-1\n");
    Doc doc(ULX_Render_Load("drucken.ulx"), ULX_Render_Free);
    ASSERT_TRUE(doc);
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName("drucken.pdf");
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        QPainter painter(&printer);
        EXPECT_EQ(ULX_Render_Paint(doc.get(), &painter, &printer), ULX_RENDER_OK);
    }
    EXPECT_EQ(Pdf_Pages("drucken.pdf"), 2);
    const std::string text = Pdf_Text("drucken.pdf");
    EXPECT_NE(text.find("Seite eins"), std::string::npos);
    EXPECT_NE(text.find("Seite zwei"), std::string::npos);
}
