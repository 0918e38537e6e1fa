#ifndef KARN07_TESTS_LEGACYSHEETS_GOLDEN_PICTURE_H
#define KARN07_TESTS_LEGACYSHEETS_GOLDEN_PICTURE_H

// A picture of the offscreen screen against its golden file in golden/
// (every pixel's RGB); KARN07_WRITE_GOLDEN writes the golden file anew,
// which a person then looks at before it is committed.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <cstdlib>
#include <string>

inline void Compare_Golden(const QImage& picture, const std::string& name)
{
    const QImage shown = picture.convertToFormat(QImage::Format_RGB32);
    const std::string golden = std::string(KARN07_TEST_DIR) + "/golden/" + name;
    if (std::getenv("KARN07_WRITE_GOLDEN")) {
        ASSERT_TRUE(shown.save(QString::fromStdString(golden), "PNG"));
    }
    QImage expected(QString::fromStdString(golden));
    ASSERT_FALSE(expected.isNull()) << golden;
    expected = expected.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(expected.size(), shown.size());
    int differ = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differ += (expected.pixel(x, y) & 0xFFFFFFu) != (shown.pixel(x, y) & 0xFFFFFFu);
    EXPECT_EQ(differ, 0) << name;
}

#endif
