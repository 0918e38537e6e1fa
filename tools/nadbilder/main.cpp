// nadbilder FOLDER: draws the table and formula pictures of the annex
// parameter sheets into FOLDER (the sheets read them as DATA/NAD/<file>).
// nadbilder --zellen: lists every picture with its size ("bild FILE W H")
// and the cells of its number fields ("zelle FILE NAME X1 Y1 X2 Y2").
//
// The pictures are drawn on the offscreen screen in DejaVu Sans; a picture
// with at most 256 colours is written as an 8-bit BMP, any other as a
// 24-bit BMP.

#include "nadbilder.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSet>

#include <cstdio>
#include <cstdlib>
#include <string>

// EN 1992 formulas (ec2.cpp).
void Draw_Func1(NAD_CANVAS&);
void Draw_Func2a(NAD_CANVAS&);
void Draw_Func2b(NAD_CANVAS&);
void Draw_Func2c(NAD_CANVAS&);
void Draw_Func2d(NAD_CANVAS&);
void Draw_Func3a(NAD_CANVAS&);
void Draw_Func3b(NAD_CANVAS&);
void Draw_Func4(NAD_CANVAS&);
void Draw_Func5(NAD_CANVAS&);
void Draw_Func6(NAD_CANVAS&);
void Draw_Func7a(NAD_CANVAS&);
void Draw_Func7b(NAD_CANVAS&);
void Draw_Func8(NAD_CANVAS&);
// EN 1990 tables (ec0.cpp).
void Draw_NAD_Kbws(NAD_CANVAS&);
void Draw_NAD_Bridge_Str_B(NAD_CANVAS&);
void Draw_NAD_Bridge_Ausser(NAD_CANVAS&);
void Draw_NAD_Bridge_Erdbeben(NAD_CANVAS&);
void Draw_NAD_Bridge_Gebrauch(NAD_CANVAS&);
void Draw_NAD_Bridge_Str_Psi(NAD_CANVAS&);
void Draw_NAD_Bridge_Fuss_Psi(NAD_CANVAS&);
void Draw_NAD_Bridge_Bahn_Psi(NAD_CANVAS&);
// EN 1995 tables (ec5.cpp).
void Draw_EC5TravoNads(NAD_CANVAS&);

namespace {

// File name below DATA/NAD, size, drawing.
const NAD_PICTURE pictures[] = {
    // EN 1992 (ec2.cpp)
    {"NAD_Func1.bmp", 176, 18, Draw_Func1},
    {"NAD_Func2a.bmp", 176, 18, Draw_Func2a},
    {"NAD_Func2b.bmp", 176, 18, Draw_Func2b},
    {"NAD_Func2c.bmp", 176, 18, Draw_Func2c},
    {"NAD_Func2d.bmp", 176, 18, Draw_Func2d},
    {"NAD_Func3a.bmp", 176, 18, Draw_Func3a},
    {"NAD_Func3b.bmp", 176, 18, Draw_Func3b},
    {"NAD_Func4.bmp", 176, 18, Draw_Func4},
    {"NAD_Func5.bmp", 176, 18, Draw_Func5},
    {"NAD_Func6.bmp", 176, 18, Draw_Func6},
    {"NAD_Func7a.bmp", 176, 18, Draw_Func7a},
    {"NAD_Func7b.bmp", 176, 18, Draw_Func7b},
    {"NAD_Func8.bmp", 176, 18, Draw_Func8},
    // EN 1990 (ec0.cpp)
    {"NAD-Kbws.bmp", 519, 1500, Draw_NAD_Kbws},
    {"NAD_bridge_str_b.bmp", 381, 375, Draw_NAD_Bridge_Str_B},
    {"NAD_bridge_ausser.bmp", 381, 400, Draw_NAD_Bridge_Ausser},
    {"NAD_bridge_erdbeben.bmp", 381, 400, Draw_NAD_Bridge_Erdbeben},
    {"NAD_bridge_gebrauch.bmp", 381, 375, Draw_NAD_Bridge_Gebrauch},
    {"NAD_bridge_str_psi.bmp", 381, 400, Draw_NAD_Bridge_Str_Psi},
    {"NAD_bridge_fuss_psi.bmp", 381, 241, Draw_NAD_Bridge_Fuss_Psi},
    {"NAD_bridge_bahn_psi.bmp", 381, 864, Draw_NAD_Bridge_Bahn_Psi},
    // EN 1995 (ec5.cpp)
    {"EC5TravoNads.bmp", 376, 1049, Draw_EC5TravoNads},
};

QImage Draw(const NAD_PICTURE& picture, std::vector<NAD_CELL>* cells)
{
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    NAD_CANVAS canvas;
    canvas.painter = &painter;
    canvas.width = picture.width;
    canvas.height = picture.height;
    picture.draw(canvas);
    painter.end();
    if (cells)
        *cells = canvas.cells;
    return image;
}

bool Save(const QImage& image, const QString& path)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() <= 256; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            colours.insert(line[x]);
    }
    if (colours.size() <= 256)
        return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither)
            .save(path, "BMP");
    return image.save(path, "BMP");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: nadbilder ORDNER | nadbilder --zellen\n");
        return 2;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (QFontInfo(Picture_Font(12)).family() != QStringLiteral("DejaVu Sans")) {
        std::fprintf(stderr, "nadbilder: die Schrift DejaVu Sans fehlt\n");
        return 1;
    }
    const std::string mode = argv[1];
    if (mode == "--zellen") {
        for (const NAD_PICTURE& picture : pictures) {
            std::vector<NAD_CELL> cells;
            Draw(picture, &cells);
            std::printf("bild %s %d %d\n", picture.file, picture.width, picture.height);
            for (const NAD_CELL& cell : cells)
                std::printf("zelle %s %s %d %d %d %d\n", picture.file, cell.name.c_str(), cell.rect.left(),
                            cell.rect.top(), cell.rect.right(), cell.rect.bottom());
        }
        return 0;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "nadbilder: der Ordner %s kann nicht angelegt werden\n", argv[1]);
        return 1;
    }
    int written = 0;
    for (const NAD_PICTURE& picture : pictures) {
        std::vector<NAD_CELL> cells;
        const QImage image = Draw(picture, &cells);
        for (const NAD_CELL& cell : cells)
            if (!QRect(0, 0, picture.width, picture.height).contains(cell.rect)) {
                std::fprintf(stderr, "nadbilder: die Zelle %s liegt au\xC3\x9F" "erhalb von %s\n", cell.name.c_str(),
                             picture.file);
                return 1;
            }
        const QString path = folder + QLatin1Char('/') + QLatin1String(picture.file);
        if (!Save(image, path)) {
            std::fprintf(stderr, "nadbilder: %s kann nicht geschrieben werden\n", path.toLocal8Bit().constData());
            return 1;
        }
        ++written;
    }
    std::printf("%d Bilder geschrieben: %s\n", written, argv[1]);
    return 0;
}
