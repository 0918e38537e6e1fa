// The table and formula pictures of the annex sheets: the shipped files in
// data/NAD/ and in the example's DATA/NAD/ are the picture tool's output, and
// the tool's cells lie inside their pictures.

#include "tests/legacysheets/nadbilder_fixture.h"

#include "tests/annex/annex_fixture.h"
#include "tests/legacysheets/qt_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& path)
{
    return Read_All(path);
}

}  // namespace

TEST(NadBilder, TheShippedPicturesAreTheToolsOutput)
{
    Need_Application();
    const fs::path out = fs::temp_directory_path() / ("karn07_nadbilder_" + std::to_string(::getpid()));
    fs::remove_all(out);
    bool ok = false;
    Run_Nadbilder({QString::fromStdString(out.string())}, &ok);
    ASSERT_TRUE(ok);
    const std::map<std::string, NADBILDER_PICTURE> pictures = Nadbilder_Cells(&ok);
    ASSERT_TRUE(ok);
    ASSERT_FALSE(pictures.empty());
    for (const auto& [file, picture] : pictures) {
        SCOPED_TRACE(file);
        const std::string drawn = Bytes(out / file);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(Bytes(fs::path(KARN07_SOURCE_DIR) / "data" / "NAD" / file), drawn);
        EXPECT_EQ(Bytes(Shipped_NAD_Folder() / file), drawn);
        const QImage image(QString::fromStdString((out / file).string()));
        EXPECT_EQ(image.size(), QSize(picture.width, picture.height));
        for (const auto& [name, rect] : picture.cells)
            EXPECT_TRUE(QRect(0, 0, picture.width, picture.height).contains(rect)) << name;
    }
    fs::remove_all(out);
}
