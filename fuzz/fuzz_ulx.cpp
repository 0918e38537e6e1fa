// Output-list documents as the report viewer reads, lays out and paints
// them: the first pages are painted onto a small image, as onto a
// printer's page at a very low resolution.

#include "fuzz/fuzzhilfe.h"
#include "platform/render/ulxrender.h"

#include <QGuiApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace {

// The pages end here; the painting itself goes to the image. Qt marks the
// plain constructor of a paged device as outdated, but a device that only
// counts its pages needs nothing more. Every page is painted by the same
// code, so after the first SEITEN_GEMALT pages the device refuses the next
// one: a long document costs its layout, not the painting of page after
// page that shapes all its text a second time.
constexpr int SEITEN_GEMALT = 2;

// Qt shapes every word of a document for its width and again when it paints
// it, and under the sanitizers each shaping costs its allocations: a table
// of the program's reports costs several microseconds per byte. Only the
// first TEXT_BYTES of an input are read, so that the fuzzer tries many
// short documents (every block kind fits) instead of a few long ones; the
// seed corpus holds its blocks in short documents for the same reason.
constexpr size_t TEXT_BYTES = 1024;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
class Seitenzaehler : public QPagedPaintDevice {
public:
    bool newPage() override { return ++seiten_ < SEITEN_GEMALT; }
    QPaintEngine* paintEngine() const override { return nullptr; }

private:
    int seiten_ = 0;
};
#pragma GCC diagnostic pop

// An A4 page at 7.6 dpi (300 dots per metre): 63 x 89 pixels.
constexpr int PUNKTE_JE_METER = 300;

QImage& Bild()
{
    static QImage bild(63, 89, QImage::Format_ARGB32_Premultiplied);
    return bild;
}

void Lesen_Und_Malen(const char* pfad)
{
    ULX_DOCUMENT* doc = ULX_Render_Load(pfad);
    if (!doc)
        return;
    ULX_Render_Page_Count(doc);
    ULX_Render_Title(doc);
    ULX_Render_Outline(doc);
    QImage& bild = Bild();
    bild.fill(Qt::white);
    Seitenzaehler seiten;
    QPainter painter(&bild);
    ULX_Render_Paint(doc, &painter, &seiten);
    painter.end();
    ULX_Render_Free(doc);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int qt_argc = 1;
    static char name[] = "fuzz_ulx";
    static char* qt_argv[] = {name, nullptr};
    static QGuiApplication app(qt_argc, qt_argv);
    Bild().setDotsPerMeterX(PUNKTE_JE_METER);
    Bild().setDotsPerMeterY(PUNKTE_JE_METER);
    // One of the program's reports before the first input: Qt's font
    // database, both fonts of the viewer and their glyph caches are then
    // loaded, and the first inputs neither pay for them nor leave what
    // they loaded behind as a suspected leak.
    Lesen_Und_Malen(KARN07_FUZZ_DIR "/corpus/ulx/ec5_standard.ulx");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = Fuzz_Write_File("bericht.ulx", data, std::min(size, TEXT_BYTES));
    if (!path.empty())
        Lesen_Und_Malen(path.c_str());
    return 0;
}
