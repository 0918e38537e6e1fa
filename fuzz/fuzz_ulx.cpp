// Output-list documents as the report viewer reads, lays out and paints
// them: every page is painted onto a small image, as onto a printer's page
// at a very low resolution.

#include "fuzz/fuzzhilfe.h"
#include "platform/ulxrender.h"

#include <QGuiApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cstdlib>

namespace {

// The pages end here; the painting itself goes to the image. Qt marks the
// plain constructor of a paged device as outdated, but a device that only
// counts its pages needs nothing more.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
class Seitenzaehler : public QPagedPaintDevice {
public:
    bool newPage() override { return true; }
    QPaintEngine* paintEngine() const override { return nullptr; }
};
#pragma GCC diagnostic pop

// An A4 page at 7.6 dpi (300 dots per metre): 63 x 89 pixels.
constexpr int PUNKTE_JE_METER = 300;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int qt_argc = 1;
    static char name[] = "fuzz_ulx";
    static char* qt_argv[] = {name, nullptr};
    static QGuiApplication app(qt_argc, qt_argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = Fuzz_Write_File("bericht.ulx", data, size);
    if (path.empty())
        return 0;
    ULX_DOCUMENT* doc = ULX_Render_Load(path.c_str());
    if (!doc)
        return 0;
    ULX_Render_Page_Count(doc);
    ULX_Render_Title(doc);
    ULX_Render_Outline(doc);
    static QImage bild(63, 89, QImage::Format_ARGB32_Premultiplied);
    bild.setDotsPerMeterX(PUNKTE_JE_METER);
    bild.setDotsPerMeterY(PUNKTE_JE_METER);
    bild.fill(Qt::white);
    Seitenzaehler seiten;
    QPainter painter(&bild);
    ULX_Render_Paint(doc, &painter, &seiten);
    painter.end();
    ULX_Render_Free(doc);
    return 0;
}
