// What the fill patterns of a graphic block cost: the dots and hatch lines
// a filled shape sends to the device, counted by a paint engine that only
// counts. A shape much larger than the page (a damaged document, a
// drawing at an absurd scale) must not cost more than the page shows.

#include "platform/render/ulxrender.h"
#include "platform/render/ulxrender_internal.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace ulxrender;

namespace {

class COUNTING_ENGINE : public QPaintEngine {
public:
    COUNTING_ENGINE() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    void drawEllipse(const QRectF&) override { ++ellipses; }
    void drawLines(const QLineF*, int count) override { lines += count; }
    void drawImage(const QRectF&, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override
    {
        picture_w = image.width();
        picture_h = image.height();
    }
    Type type() const override { return QPaintEngine::User; }

    long long ellipses = 0;
    long long lines = 0;
    int picture_w = 0, picture_h = 0;   // the last picture drawn
};

// An A4 page, at 150 dpi 1240 x 1754 pixels.
class COUNTING_PAGE : public QPaintDevice {
public:
    explicit COUNTING_PAGE(int dpi = 150) : dpi_(dpi) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable COUNTING_ENGINE engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return static_cast<int>(std::lround(21.0 / 2.54 * dpi_));
        case PdmHeight: return static_cast<int>(std::lround(29.7 / 2.54 * dpi_));
        case PdmWidthMM: return 210;
        case PdmHeightMM: return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return dpi_;
        case PdmDepth: return 32;
        case PdmNumColors: return 0x7fffffff;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    int dpi_;
};

GRAFIC_RECORD Record(int code, std::vector<double> numbers)
{
    GRAFIC_RECORD r;
    r.code = code;
    r.numbers = std::move(numbers);
    return r;
}

struct COUNT {
    long long ellipses, lines;
};

// A block the size of the page (y up, 21 x 29.7 cm) at the page's top left
// corner, with one rectangle from (x1, y1) to (x2, y2) cm filled under the
// pen, painted as the viewer paints a page: world units of 1/1000 cm.
COUNT Fill_Rectangle(int pen, double x1, double y1, double x2, double y2)
{
    GRAFIC_BLOCK block;
    block.x1 = 0;
    block.x2 = 21.0;
    block.y1 = 0;
    block.y2 = 29.7;
    block.records = {Record(50, {0, 0, 0}), Record(20, {static_cast<double>(pen)}), Record(51, {20, 180, 240}),
                     Record(24, {x1, y1, x2, y2})};
    COUNTING_PAGE page;
    QPainter p(&page);
    p.scale(150 / 2.54 / UNITS_PER_CM, 150 / 2.54 / UNITS_PER_CM);
    GRAFIC_STYLE style;
    Draw_Grafic_Block(&p, block, QPointF(0, 0), 1.0, style);
    p.end();
    return {page.engine.ellipses, page.engine.lines};
}

} // namespace

// The page shows 21.0 x 29.7 cm: the device's 1240 x 1754 pixels are
// 20997.3 x 29701.1 world units, seen with two pixels (33.87 units) more
// on each side for antialiased edges and the reach of a dot (radius 12
// units) or a line (width 10 units).
TEST(FillPattern, ShapesLargerThanThePageCostWhatThePageShows)
{
    struct Case {
        const char* what;
        int pen;
        double x1, y1, x2, y2;
        COUNT expected;
    } cases[] = {
        // Dots of pen 64 every 0.32 cm (320 units) from half a step inside
        // the corner. A square from (1, 1) to (5, 5) cm on the page: x from
        // 1000 + 160 + 320 k < 5000, k = 0 .. 11, and the same for y:
        // 12 x 12 = 144 dots, every one of them.
        {"dots, square on the page", 64, 1, 1, 5, 5, {144, 0}},
        // A square of 300 cm from (-100, -100) to (200, 200) cm: the old
        // grid of 937 x 937 dots. x = -99840 + 320 k within [-45.9, 21043.2]:
        // k = ceil(311.86) = 312 .. floor(377.76) = 377, 66 columns;
        // y = (29.7 - 200) 1000 + 160 + 320 k = -170140 + 320 k within
        // [-45.9, 29747.0]: k = 532 .. floor(624.65) = 624, 93 rows;
        // 66 x 93 = 6138 dots.
        {"dots, square of 3 m", 64, -100, -100, 200, 200, {6138, 0}},
        // Pen 9: vertical lines every 0.06 cm (60 units) at offsets
        // s = -r + 60 k from the centre (50000, -20300), r = 300000 sqrt(2) / 2
        // + 60 = 212192.03, once 2 r / 60 + 1 = 7074 lines. Those within x
        // [-43.9, 21041.2], s in [-50043.9, -28958.8]: k = ceil(2702.47) =
        // 2703 .. floor(3053.89) = 3053, 351 lines.
        {"vertical hatch, square of 3 m", 9, -100, -100, 200, 200, {0, 351}},
        // Pen 17: lines at 45 degrees, offsets along n = (1, 1) / sqrt(2):
        // the visible corners give (x - 50000 + y + 20300) / sqrt(2) from
        // -21063.2 (top left) to 14910.3 (bottom right): k = ceil(3185.48)
        // = 3186 .. floor(3785.04) = 3785, 600 lines.
        {"diagonal hatch, square of 3 m", 17, -100, -100, 200, 200, {0, 600}},
        // Entirely beside the page: nothing of the pattern can be seen.
        {"dots beside the page", 64, 100, 0, 400, 300, {0, 0}},
        {"hatch beside the page", 9, 100, 0, 400, 300, {0, 0}},
    };
    for (const Case& c : cases) {
        const COUNT n = Fill_Rectangle(c.pen, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(n.ellipses, c.expected.ellipses) << c.what;
        EXPECT_EQ(n.lines, c.expected.lines) << c.what;
    }
}

// The document the fuzzer found: a graphic block with a triangle under the
// dot pen 64 that reaches 72 km (7.2e6 cm) to the right of the page, once 720
// million dots. Its page costs no more than a page full of the densest
// dots (0.06 cm apart: 350 x 495 = 173250).
TEST(FillPattern, FarReachingShapesOfADamagedDocumentStayCheap)
{
    const std::string path = std::string(KARN07_SOURCE_DIR) + "/fuzz/corpus/ulx/muster_weit_ausserhalb";
    std::unique_ptr<ULX_DOCUMENT, void (*)(ULX_DOCUMENT*)> doc(ULX_Render_Load(path.c_str()), ULX_Render_Free);
    ASSERT_TRUE(doc);
    ASSERT_EQ(ULX_Render_Page_Count(doc.get()), 1);
    COUNTING_PAGE page;
    QPainter p(&page);
    for (const PAINT_ITEM& item : doc->pages[0].items) {
        p.save();
        p.scale(150 / 2.54 / UNITS_PER_CM, 150 / 2.54 / UNITS_PER_CM);
        item(p);
        p.restore();
    }
    p.end();
    EXPECT_LE(page.engine.ellipses + page.engine.lines, 173250);
}

// A contour plot is painted as one picture of its triangles at 200 dpi
// (78.74 pixels per cm), at most 4000 pixels on its longer side. The
// picture holds only what the page (and two pixels around it) shows, and
// on a page coarser than 200 dpi no more than the page's pixels.
TEST(ContourPicture, HoldsWhatThePageShows)
{
    struct Case {
        const char* what;
        int dpi;
        double x1, y1, x2, y2;   // the two triangles cover this rectangle (cm, y up)
        int w, h;                // the picture
    } cases[] = {
        // 5 x 5 cm on a 1200 dpi page, as in the PDF: with the seam margin
        // of 0.01 cm on each side 5.02 cm, ceil(5.02 * 78.74) = ceil(395.28)
        // = 396 pixels each way, the whole plot.
        {"plot on the page", 1200, 2, 2, 7, 7, 396, 396},
        // 40 x 40 cm from (-10, -5): once ceil(40.02 * 78.74) = 3152 pixels
        // each way. The page with two pixels of 1200 dpi (0.0042 cm) around
        // it: 21.0085 x 29.7085 cm, ceil(1654.2) = 1655 x ceil(2339.2) = 2340.
        {"plot of 40 cm", 1200, -10, -5, 30, 35, 1655, 2340},
        // 20 m across: 2000.02 cm at 4000 pixels, 2.0 pixels per cm; once
        // 4000 x 4000 pixels. The page at 150 dpi with two pixels around it,
        // 1244 x 1758 pixels = 21.0645 x 29.7731 cm: ceil(42.13) = 43 x
        // ceil(59.54) = 60.
        {"plot of 20 m", 150, -1000, -1000, 1000, 1000, 43, 60},
        // A page of 50 dpi shows no more than its pixels: the 5 x 5 cm plot
        // at 50 dpi, ceil(5.02 * 50 / 2.54) = ceil(98.82) = 99 pixels.
        {"plot on a coarse page", 50, 2, 2, 7, 7, 99, 99},
    };
    for (const Case& c : cases) {
        GRAFIC_BLOCK block;
        block.x1 = 0;
        block.x2 = 21.0;
        block.y1 = 0;
        block.y2 = 29.7;
        block.records = {Record(72, {0, 1}), Record(46, {c.x1, c.y1, 0, c.x2, c.y1, 0.5, c.x2, c.y2, 1}),
                         Record(46, {c.x1, c.y1, 0, c.x2, c.y2, 1, c.x1, c.y2, 0.5})};
        COUNTING_PAGE page(c.dpi);
        QPainter p(&page);
        p.scale(c.dpi / 2.54 / UNITS_PER_CM, c.dpi / 2.54 / UNITS_PER_CM);
        GRAFIC_STYLE style;
        Draw_Grafic_Block(&p, block, QPointF(0, 0), 1.0, style);
        p.end();
        EXPECT_NEAR(page.engine.picture_w, c.w, 1) << c.what;
        EXPECT_NEAR(page.engine.picture_h, c.h, 1) << c.what;
    }
}
