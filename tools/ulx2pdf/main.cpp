// ulx2pdf DOCUMENT.ulx OUT.pdf: renders an output-list document to PDF
// without a window. Exit code 0 when the PDF was written (with its outline),
// 1 for a wrong call, 2 when the document cannot be read, 3 when the PDF
// cannot be written, 4 when the PDF stands without its outline.

#include "platform/render/ulxrender.h"

#include <QGuiApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: ulx2pdf DOKUMENT.ulx AUSGABE.pdf\n");
        return 1;
    }
    // A batch run has no screen: without one, Qt renders offscreen.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    switch (ULX_Render_File_To_Pdf(argv[1], argv[2])) {
    case ULX_RENDER_OK:
        return 0;
    case ULX_RENDER_NO_DOCUMENT:
        std::fprintf(stderr, "ulx2pdf: Die Druckliste %s kann nicht gelesen werden.\n", argv[1]);
        return 2;
    case ULX_RENDER_NO_OUTLINE:
        std::fprintf(stderr, "ulx2pdf: Die Lesezeichen konnten nicht in %s eingetragen werden.\n", argv[2]);
        return 4;
    default:
        std::fprintf(stderr, "ulx2pdf: Die PDF-Datei %s kann nicht geschrieben werden.\n", argv[2]);
        return 3;
    }
}
