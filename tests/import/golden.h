#ifndef KARN07_TESTS_IMPORT_GOLDEN_H
#define KARN07_TESTS_IMPORT_GOLDEN_H

// Golden pictures of the import's screens, kept in tests/import/golden/.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace importtest {

inline const std::string GOLDEN = std::string(KARN07_TEST_DIR) + "/golden/";

inline QImage Flattened(const QImage& image)
{
    // Alpha over white, so that a picture saved with or without its alpha
    // channel compares the same.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, image);
    p.end();
    return flat;
}

// An area of a golden picture that holds text.
struct TEXT_AREA {
    const char* label;
    QRect rect;
};

// Ink of a text area: the pixels that differ from its top left pixel (the
// area's background), counted, and the box around them.
struct INK {
    int pixels = 0;
    QRect box;
};

inline INK Ink(const QImage& image, const QRect& area)
{
    INK ink;
    const QRgb ground = image.pixel(area.topLeft()) & 0xFFFFFFu;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) != ground) {
                ++ink.pixels;
                ink.box |= QRect(x, y, 1, 1);
            }
    return ink;
}

// Compares a picture with tests/import/golden/<name> (KARN07_WRITE_GOLDEN=1
// writes it anew; a person looks at it before it is committed).
//
// The screen draws its texts in DejaVu without antialiasing and with full
// hinting, which is the same picture on every run here; another FreeType or
// DejaVu release may still move a glyph's pixels. So every pixel outside
// the text areas must equal the golden picture, and inside a text area the
// ink must agree: as many ink pixels within 15 % and the box around them
// within 2 pixels on every side.
inline void Compare_With_Golden(const QImage& shown, const std::string& name, const std::vector<TEXT_AREA>& text)
{
    const std::string path = GOLDEN + name;
    if (std::getenv("KARN07_WRITE_GOLDEN")) {
        QDir().mkpath(QString::fromStdString(GOLDEN));
        ASSERT_TRUE(shown.save(QString::fromStdString(path), "PNG"));
    }
    const QImage loaded(QString::fromStdString(path));
    ASSERT_FALSE(loaded.isNull()) << path;
    const QImage expected = Flattened(loaded);
    const QImage actual = Flattened(shown);
    ASSERT_EQ(expected.size(), actual.size()) << name;
    const auto in_text = [&](int x, int y) {
        return std::any_of(text.begin(), text.end(), [&](const TEXT_AREA& a) { return a.rect.contains(x, y); });
    };
    int differ = 0;
    QRect where;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (!in_text(x, y) && expected.pixel(x, y) != actual.pixel(x, y)) {
                ++differ;
                where |= QRect(x, y, 1, 1);
            }
    EXPECT_EQ(differ, 0) << name << ": differs in (" << where.left() << ", " << where.top() << ") - ("
                         << where.right() << ", " << where.bottom() << ")";
    for (const TEXT_AREA& a : text) {
        const INK want = Ink(expected, a.rect), got = Ink(actual, a.rect);
        ASSERT_GT(want.pixels, 0) << name << ", " << a.label << ": the golden area holds no text";
        EXPECT_NEAR(got.pixels, want.pixels, 0.15 * want.pixels) << name << ", " << a.label;
        EXPECT_NEAR(got.box.left(), want.box.left(), 2) << name << ", " << a.label;
        EXPECT_NEAR(got.box.top(), want.box.top(), 2) << name << ", " << a.label;
        EXPECT_NEAR(got.box.right(), want.box.right(), 2) << name << ", " << a.label;
        EXPECT_NEAR(got.box.bottom(), want.box.bottom(), 2) << name << ", " << a.label;
    }
}

} // namespace importtest

#endif
