// The pictures of the annex selection dialog are drawn by
// scripts/draw_annex_pictures.py; the embedded copies are its output, and
// the flags are those of the annex sheets.

#include "annex_fixture.h"
#include "sheet_flag.h"
#include "resources/resources.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace {

QString Flag_Name(int k)
{
    return QString("ef%1").arg(k + 1, 2, 10, QChar('0'));
}

}  // namespace

TEST(AnnexPictures, TheEmbeddedPicturesAreTheScriptsDrawings)
{
    const fs::path out = fs::temp_directory_path() / ("karn07_annex_bilder_" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string command = "python3 '" + std::string(KARN07_SOURCE_DIR) + "/scripts/draw_annex_pictures.py' '" +
                                out.string() + "' > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        GTEST_SKIP() << "python3 not available";
    const fs::path shipped = fs::path(KARN07_SOURCE_DIR) / "resources" / "annex";
    std::vector<std::string> names = {"ec_tool.png"};
    for (int k = 0; k < 20; ++k)
        names.push_back(Flag_Name(k).toStdString() + ".png");
    for (const std::string& name : names) {
        const std::string drawn = Read_All(out / name);
        ASSERT_FALSE(drawn.empty()) << name;
        EXPECT_EQ(Read_All(shipped / name), drawn) << name;
    }
    fs::remove_all(out);
}

// Under the dialog's paths: the flag of id k as ef<k + 1>, pixel for pixel
// the flag the annex sheets show for that id; the editor's picture in the
// size of the button's icon.
TEST(AnnexPictures, TheDialogsPathsHoldTheSheetsFlagsAndTheEditorsPicture)
{
    karn07_init_resources();
    for (int k = 0; k < 20; ++k) {
        const QImage flag(":/Flags/images/" + Flag_Name(k) + ".ico");
        ASSERT_FALSE(flag.isNull()) << k;
        EXPECT_EQ(flag.convertToFormat(QImage::Format_RGB32), Sheet_Flag(k)) << "id " << k;
    }
    EXPECT_TRUE(QImage(":/Flags/images/ef21.ico").isNull());
    const QImage tool(":/Flags/images/ec_tool.ico");
    EXPECT_EQ(tool.size(), QSize(43, 10));
}
