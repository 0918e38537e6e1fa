// The pages the viewer paints for the documents the program and the tests
// write, held against pictures of them taken once: a change that is meant
// to make painting cheaper (fill patterns, text measurement) must leave
// every pixel where it was.

#include "ulxrender_document.h"
#include "ulxrender_fixture.h"

#include "platform/render/ulxrender.h"

#include <QCryptographicHash>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace viewertest;

namespace {

// A4 at 200 dpi: 1654 x 2339 pixels, fine enough that a dot of a fill
// pattern (0.24 mm across) or a glyph moved by a tenth of a pixel changes
// the picture, and as fine as the pictures of contour plots, so that those
// are painted as onto a printer's page.
constexpr int PAGE_W = 1654, PAGE_H = 2339;
constexpr int DOTS_PER_METRE = 7874;   // 200 / 0.0254

// Takes the picture of each page when the viewer turns to the next one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
class PAGE_CAMERA : public QPagedPaintDevice {
public:
    explicit PAGE_CAMERA(QImage& image) : image_(image) {}
    bool newPage() override
    {
        Take();
        image_.fill(Qt::white);
        return true;
    }
    QPaintEngine* paintEngine() const override { return nullptr; }
    void Take()
    {
        if (const char* dir = std::getenv("KARN07_SHOT_DIR"))
            image_.save(QString::fromStdString(std::string(dir) + "/" + shot_name + "-" +
                                               std::to_string(hashes.size() + 1) + ".png"));
        const QByteArray bytes(reinterpret_cast<const char*>(image_.constBits()),
                               static_cast<int>(image_.sizeInBytes()));
        hashes.push_back(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toStdString());
    }
    std::vector<std::string> hashes;
    std::string shot_name;   // file names of the pictures under KARN07_SHOT_DIR

private:
    QImage& image_;
};
#pragma GCC diagnostic pop

std::vector<std::string> Page_Hashes(const std::string& path)
{
    std::unique_ptr<ULX_DOCUMENT, void (*)(ULX_DOCUMENT*)> doc(ULX_Render_Load(path.c_str()), ULX_Render_Free);
    if (!doc)
        return {};
    QImage image(PAGE_W, PAGE_H, QImage::Format_RGB32);
    image.setDotsPerMeterX(DOTS_PER_METRE);
    image.setDotsPerMeterY(DOTS_PER_METRE);
    image.fill(Qt::white);
    PAGE_CAMERA camera(image);
    camera.shot_name = path.substr(path.find_last_of('/') + 1);
    QPainter painter(&image);
    if (ULX_Render_Paint(doc.get(), &painter, &camera) != ULX_RENDER_OK)
        return {};
    painter.end();
    camera.Take();
    return camera.hashes;
}

// The documents, by their paths below the source folder.
const char* const DOCUMENTS[] = {
    "tests/viewer/data/beispiel_knoten1.ulx",   // the example's report after a calculation
    "tests/report/data/fester_knoten.ulx",
    "tests/outputlist/data/combination.ulx",
    "tests/outputlist/data/errorlist.ulx",
    "tests/outputlist/data/headings.ulx",
    "tests/outputlist/data/legacy.ulx",
    "tests/outputlist/data/paragraph.ulx",
    "tests/outputlist/data/table.ulx",
    "tests/outputlist/data/graphics/obj_chart.ulx",
    "tests/outputlist/data/graphics/randabst_din1052_grid.ulx",
    "tests/outputlist/data/graphics/randabst_en1995_staggered.ulx",
    "tests/outputlist/data/graphics/report_block.ulx",
    "tests/annex/data/ec0_deutschland.ulx",
    "tests/annex/data/ec0_standard.ulx",
    "tests/annex/data/ec2_deutschland.ulx",
    "tests/annex/data/ec2_standard.ulx",
    "tests/annex/data/ec3_deutschland.ulx",
    "tests/annex/data/ec3_head_deutschland.ulx",
    "tests/annex/data/ec3_standard.ulx",
    "tests/annex/data/ec5_deutschland.ulx",
    "tests/annex/data/ec5_standard.ulx",
    "tests/annex/data/ec6_deutschland.ulx",
    "tests/annex/data/ec6_standard.ulx",
    "tests/annex/data/ec9_deutschland.ulx",
    "tests/annex/data/ec9_standard.ulx",
};

// The pictures as taken: one line per page, "<document> <page> <sha1>".
const std::string PICTURES = std::string(KARN07_TEST_DIR) + "/data/seitenbilder.txt";

std::map<std::string, std::vector<std::string>> Stored_Pictures()
{
    std::map<std::string, std::vector<std::string>> stored;
    std::ifstream in(PICTURES);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name, hash;
        size_t page = 0;
        if (words >> name >> page >> hash) {
            std::vector<std::string>& pages = stored[name];
            if (pages.size() <= page)
                pages.resize(page + 1);
            pages[page] = hash;
        }
    }
    return stored;
}

} // namespace

// Every page of every document comes out as it did when its picture was
// taken. KARN07_WRITE_GOLDEN=<file> writes the pictures of this build
// (for a change that is meant to alter the pages; look at them first:
// KARN07_SHOT_DIR=<folder> keeps them as PNG).
TEST(PagePictures, DocumentsPaintAsBefore)
{
    Fresh_Writers();
    {
        DOC_FILE full("full.ulx");
        Write_Full_Document(full.file, ".");
    }
    std::vector<std::pair<std::string, std::string>> documents;   // name, path
    for (const char* d : DOCUMENTS)
        documents.emplace_back(d, std::string(KARN07_SOURCE_DIR) + "/" + d);
    documents.emplace_back("full.ulx", "full.ulx");

    std::vector<std::vector<std::string>> pictures;
    std::ostringstream taken;
    for (const auto& [name, path] : documents) {
        pictures.push_back(Page_Hashes(path));
        for (size_t i = 0; i < pictures.back().size(); ++i)
            taken << name << ' ' << i << ' ' << pictures.back()[i] << '\n';
    }
    if (const char* target = std::getenv("KARN07_WRITE_GOLDEN"))
        std::ofstream(target) << taken.str();

    const std::map<std::string, std::vector<std::string>> stored = Stored_Pictures();
    for (size_t d = 0; d < documents.size(); ++d) {
        const std::string& name = documents[d].first;
        const std::vector<std::string>& pages = pictures[d];
        EXPECT_FALSE(pages.empty()) << name << " cannot be painted";
        const auto it = stored.find(name);
        if (it == stored.end()) {
            ADD_FAILURE() << name << " has no stored pictures";
            continue;
        }
        EXPECT_EQ(pages.size(), it->second.size()) << name;
        for (size_t i = 0; i < std::min(pages.size(), it->second.size()); ++i)
            EXPECT_EQ(pages[i], it->second[i]) << name << ", page " << i + 1;
    }
}
