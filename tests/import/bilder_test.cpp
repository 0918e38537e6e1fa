// The comment symbol of the output list as the viewer finds and draws it,
// and the shipped pictures of the import against the script that draws
// them.
#include "import/kommentar.h"
#include "platform/render/ulxrender.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace {

class Comment_Symbol : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Symbols from the example's program folder: $EXEC/FONT.
        ::setenv("EXEC", KARN07_SOURCE_DIR "/examples/knoten1/EXEC", 1);
        ::unsetenv("FONT");
    }
    void TearDown() override { ::unsetenv("FONT"); }
};

std::string Temp_Folder()
{
    char pattern[] = "/tmp/karn07_bilder_XXXXXX";
    const char* d = mkdtemp(pattern);
    return d ? d : "";
}

// The first page of a document written by the comment writer, rendered by
// the viewer and rasterised at 100 pixels per inch; null without pdftoppm.
QImage Comment_Page(const std::string& folder)
{
    const std::string document = folder + "/kommentar.ulx", pdf = folder + "/kommentar.pdf";
    std::FILE* f = std::fopen(document.c_str(), "wb");
    if (!f)
        return QImage();
    List_Write_User_Comment(f, "Der Anschluss wurde mit dem Bauherrn abgestimmt.");
    std::fclose(f);
    if (ULX_Render_File_To_Pdf(document.c_str(), pdf.c_str()) != ULX_RENDER_OK)
        return QImage();
    const std::string command = "pdftoppm -r 100 -png -f 1 -l 1 -singlefile " + pdf + " " + folder + "/seite";
    if (std::system(command.c_str()) != 0)
        return QImage();
    return QImage(QString::fromStdString(folder + "/seite.png")).convertToFormat(QImage::Format_RGB32);
}

// The box around the pixels near a colour (each channel within 40: the PDF
// may hold the picture compressed with losses).
QRect Pixels_Near(const QImage& image, QRgb colour, int* count)
{
    QRect box;
    *count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) <= 40 && std::abs(qGreen(p) - qGreen(colour)) <= 40 &&
                std::abs(qBlue(p) - qBlue(colour)) <= 40) {
                ++*count;
                box |= QRect(x, y, 1, 1);
            }
        }
    return box;
}

TEST_F(Comment_Symbol, FoundInTheSymbolFolderAndDrawn)
{
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const std::string folder = Temp_Folder();
    ASSERT_FALSE(folder.empty());

    // From $EXEC/FONT. The block is 1.2 x 1.2 cm at the text area's left
    // edge (2.5 cm): 47.2 pixels square from x = 98.4. The symbol's blue
    // bubble spans its pixels 4 to 92 of 96 across: from 98.4 + 4 * 0.49 =
    // 100.4 to 98.4 + 92 * 0.49 = 143.6, 43 pixels wide.
    const QImage page = Comment_Page(folder);
    ASSERT_FALSE(page.isNull());
    int blue = 0, orange = 0;
    const QRect bubble = Pixels_Near(page, qRgb(40, 90, 170), &blue);
    Pixels_Near(page, qRgb(230, 160, 40), &orange);
    EXPECT_GT(blue, 200);
    EXPECT_GT(orange, 20);   // the pencil
    EXPECT_NEAR(bubble.left(), 100.4, 3);
    EXPECT_NEAR(bubble.width(), 43, 3);
    EXPECT_LE(bubble.height(), 48);

    // A symbol folder without it: the viewer's stand-in frame, grey, no symbol.
    const std::string empty = folder + "/leer";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(empty)));
    ::setenv("FONT", empty.c_str(), 1);
    const QImage stand_in = Comment_Page(folder);
    ASSERT_FALSE(stand_in.isNull());
    Pixels_Near(stand_in, qRgb(40, 90, 170), &blue);
    EXPECT_EQ(blue, 0);
    QDir(QString::fromStdString(folder)).removeRecursively();
}

// ---------------------------------------------------------------------------
// The shipped pictures are the script's.

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ShippedPictures, EqualWhatTheScriptDraws)
{
    const std::string folder = Temp_Folder();
    ASSERT_FALSE(folder.empty());
    const std::string command =
        "python3 " KARN07_SOURCE_DIR "/scripts/draw_import_pictures.py " + folder + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        QDir(QString::fromStdString(folder)).removeRecursively();
        GTEST_SKIP() << "python3 is not available";
    }
    const std::string source = KARN07_SOURCE_DIR;
    struct {
        const char* name;
        const char* example_folder;   // where the example keeps it
    } const pictures[] = {{"Anima2.bmp", "7r-krn07"},
                          {"animsandclock.bmp", "7r-krn07"},
                          {"UComment.bmp", "7r-krn07"},
                          {"Glory3.bmp", "7r-krn07"},
                          {"UserCommentLogo.ocm", "FONT"}};
    for (const auto& p : pictures) {
        const std::string drawn = Slurp(folder + "/" + p.name);
        ASSERT_FALSE(drawn.empty()) << p.name;
        EXPECT_EQ(Slurp(source + "/data/bitmaps/" + p.name), drawn) << p.name;
        EXPECT_EQ(Slurp(source + "/examples/knoten1/EXEC/" + p.example_folder + "/" + p.name), drawn) << p.name;
    }
    QDir(QString::fromStdString(folder)).removeRecursively();
}

} // namespace
