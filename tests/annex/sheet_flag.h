#ifndef KARN07_TESTS_ANNEX_SHEET_FLAG_H
#define KARN07_TESTS_ANNEX_SHEET_FLAG_H

// The flag that the annex sheets show for annex id k: 26 x 19 pixels from
// the row 19 k of the shipped strip data/NAD/EuroFlags.bmp. The annex
// selection dialog shows the same flag for that id.

#include <QImage>
#include <QString>

#include <filesystem>

inline QImage Sheet_Flag(int k)
{
    const QImage strip(
        QString::fromStdString((std::filesystem::path(KARN07_SOURCE_DIR) / "data" / "NAD" / "EuroFlags.bmp").string()));
    return strip.copy(0, 19 * k, 26, 19).convertToFormat(QImage::Format_RGB32);
}

#endif
