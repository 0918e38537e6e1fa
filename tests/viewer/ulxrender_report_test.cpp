// What the viewer makes of the records that the calculation report writes
// for its drawings: the plainly coloured plate and fasteners of the views,
// and the caption tables of the contour plots.

#include "ulxrender_fixture.h"

#include "platform/render/ulxrender.h"
#include "platform/render/ulxrender_internal.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace viewertest;
using namespace ulxrender;

namespace {

using Doc = std::unique_ptr<ULX_DOCUMENT, void (*)(ULX_DOCUMENT*)>;

Doc Load_Text(const std::string& name, const std::string& bytes)
{
    Write_File(name, bytes);
    return Doc(ULX_Render_Load(name.c_str()), ULX_Render_Free);
}

GRAFIC_RECORD Record(int code, std::vector<double> numbers)
{
    GRAFIC_RECORD r;
    r.code = code;
    r.numbers = std::move(numbers);
    return r;
}

// A block of 4 x 4 cm (y up) with a square from (1, 1) to (3, 3) cm filled
// under the given pen, the fill colour of a steel plate and a black line,
// painted at 100 pixels per cm.
QImage Square_With_Pen(int pen)
{
    GRAFIC_BLOCK block;
    block.x1 = 0;
    block.x2 = 4;
    block.y1 = 0;
    block.y2 = 4;
    block.records = {Record(50, {0, 0, 0}), Record(20, {static_cast<double>(pen)}),
                     Record(51, {20, 180, 240}), Record(18, {4, 1, 1, 3, 1, 3, 3, 1, 3})};
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(100.0 / UNITS_PER_CM, 100.0 / UNITS_PER_CM);
    GRAFIC_STYLE style;
    Draw_Grafic_Block(&p, block, QPointF(0, 0), 1.0, style);
    p.end();
    return image;
}

} // namespace

// The report draws the plate under pen 1 and the fasteners under pen 2 and
// tells them apart by their fill colours; those pens must not bury the
// colour under a dense black hatch. The hatch pens still hatch.
TEST(ReportDrawing, DrawingPensFillPlainlyHatchPensHatch)
{
    struct Case {
        int pen;
        bool plain;
    } cases[] = {
        {0, true},    // holes of a drilled plate (white)
        {1, true},    // plates
        {2, true},    // nails, screws, dowels, bolts
        {8, true},    // last of the plain drawing pens
        {9, false},   // first hatch: vertical lines 0.06 cm apart
        {43, false},  // members: a wide cross hatch over the timber colour
    };
    const QRgb fill = qRgb(20, 180, 240);
    for (const Case& c : cases) {
        const QImage image = Square_With_Pen(c.pen);
        // The square spans the pixels 100 to 300; a few pixels inside its
        // edge, clear of the antialiased border.
        int fill_pixels = 0, dark_pixels = 0, n = 0;
        for (int y = 110; y <= 290; y += 20)
            for (int x = 105; x <= 295; ++x, ++n) {
                const QRgb px = image.pixel(x, y);
                if (px == fill)
                    ++fill_pixels;
                if (qGray(px) < 100)
                    ++dark_pixels;
            }
        if (c.plain) {
            EXPECT_EQ(fill_pixels, n) << "pen " << c.pen;
            EXPECT_EQ(dark_pixels, 0) << "pen " << c.pen;
        } else {
            // Every row crosses lines of the hatch (3.2 cm of rows over a
            // spacing of at most 0.32 cm), but the colour still shows.
            EXPECT_GT(dark_pixels, 10) << "pen " << c.pen;
            EXPECT_GT(fill_pixels, n / 2) << "pen " << c.pen;
        }
    }
    // Outside the square the page stays white.
    EXPECT_EQ(Square_With_Pen(1).pixel(50, 50), qRgb(255, 255, 255));
}

// The caption table of a contour plot carries a second head of three
// counts (the caption lines under the block) before its layout line
// "0 0 -1 -1"; neither line is a body line of the table.
TEST(ReportDrawing, SecondCaptionHeadOfAContourTitleIsNoBodyLine)
{
    const std::string q = "\xAE", e = "\xAF";
    const std::string title = " \xCEHVerformungen u\xCE\\x\xCEr [mm]\n";
    const std::string range = " min u\xCE\\x\xCEr = -0.3700 mm, max u\xCE\\x\xCEr = 1.1200 mm\n";
    struct Case {
        const char* what;
        std::string table;
        const char* below;   // a caption line under the block, or null
    } cases[] = {
        // as the contour plot writes it after its legend
        {"contour caption", "#SHOWTABLE\n0 1 1\n" + title + range + " 0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n", nullptr},
        // the same captions without the second head: the height to match
        {"one head", "#SHOWTABLE\n0 1 1\n" + title + range + "0 0 -1 -1\n#END_OF_TEXT\n", nullptr},
        // a second head with a note line, shown under the block
        {"note below", "#SHOWTABLE\n0 1 1\n" + title + range + " 0 0 1\n Unterschrift\n0 0 -1 -1\n#END_OF_TEXT\n",
         "Unterschrift"},
    };
    double after_cm[3] = {};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Doc doc = Load_Text("kontur.ulx", c.table + "#ULX_BOOKMARK 0 " + q + "danach" + e + "\n");
        ASSERT_TRUE(doc) << c.what;
        const std::vector<ULX_OUTLINE_ENTRY> outline = ULX_Render_Outline(doc.get());
        ASSERT_EQ(outline.size(), 1u) << c.what;
        after_cm[i] = outline[0].y_cm;
        if (!Have_Tool("pdftotext"))
            continue;
        ASSERT_EQ(ULX_Render_To_Pdf(doc.get(), "kontur.pdf"), ULX_RENDER_OK) << c.what;
        const std::string text = Pdf_Text("kontur.pdf");
        EXPECT_NE(text.find("Verformungen u"), std::string::npos) << c.what << ": " << text;
        EXPECT_NE(text.find("max u"), std::string::npos) << c.what << ": " << text;
        EXPECT_EQ(text.find("-1 -1"), std::string::npos) << c.what << ": " << text;
        EXPECT_EQ(text.find("0 0 0"), std::string::npos) << c.what << ": " << text;
        if (c.below) {
            EXPECT_EQ(text.find("0 0 1"), std::string::npos) << c.what << ": " << text;
            // the lower caption follows the range line
            EXPECT_GT(text.find(c.below), text.find("max u")) << c.what << ": " << text;
        }
    }
    // The second head with no lines takes no room: the block ends where
    // the block with one head ends; a note line under it adds room.
    EXPECT_NEAR(after_cm[0], after_cm[1], 1e-9);
    EXPECT_GT(after_cm[2], after_cm[1] + 0.2);
}
