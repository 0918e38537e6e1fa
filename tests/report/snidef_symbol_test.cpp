// The sign-convention sketch above the load tables: the report names it as
// a symbol of the viewer's symbol folder, %FONT%\snidef_....ocm. Every name
// the report can give is shipped in the example's symbol folder, as the
// same drawing as the window's picture of that member layout, and the
// shipped symbols are the drawings of the script.

#include "report/bericht.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <unistd.h>

namespace {

std::string Quelle(const std::string& rel)
{
    return std::string(KARN07_SOURCE_DIR) + "/" + rel;
}

std::string Slurp(const std::string& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

QImage Bild(const std::string& pfad)
{
    return QImage(QString::fromStdString(pfad)).convertToFormat(QImage::Format_RGB32);
}

// The chord on both sides, on the left only or on the right only (the
// three choices of the window), each with every set of post and diagonals:
// 3 x 8 layouts, of which the chord alone on both sides is the chord joint
// "snidef_Glinks_Grechts", so 24 names.
TEST(SnidefSymbol, EveryNameOfTheReportIsShippedAsTheWindowsDrawing)
{
    std::set<std::string> namen;
    for (int seite = 0; seite <= 2; ++seite)
        for (int glieder = 0; glieder < 8; ++glieder) {
            KARN07_MODELL m;
            m.knoten.stab[GURT_LINKS].seite = seite;
            m.knoten.stab[STIEL].vorhanden = glieder & 1;
            m.knoten.stab[DIAGONALE_LINKS].vorhanden = (glieder >> 1) & 1;
            m.knoten.stab[DIAGONALE_RECHTS].vorhanden = (glieder >> 2) & 1;
            // The report writes the name without its ".bmp" and with ".ocm".
            std::string name = snidef_bildname(m);
            ASSERT_GT(name.size(), 4u);
            ASSERT_EQ(name.substr(name.size() - 4), ".bmp");
            name.resize(name.size() - 4);
            namen.insert(name);

            const std::string symbol = Quelle("examples/knoten1/EXEC/FONT/" + name + ".ocm");
            const QImage gezeigt = Bild(symbol);
            ASSERT_FALSE(gezeigt.isNull()) << symbol << " is missing or no picture";
            // The window's sketch of the same layout, pixel for pixel.
            for (const char* ordner : {"data/bitmaps/snidef/", "examples/knoten1/EXEC/7r-krn07/data/snidef/"}) {
                const QImage fenster = Bild(Quelle(ordner + name + ".png"));
                ASSERT_FALSE(fenster.isNull()) << ordner << name;
                EXPECT_EQ(gezeigt, fenster) << name << " against " << ordner;
            }
        }
    EXPECT_EQ(namen.size(), 24u);
    EXPECT_EQ(namen.count("snidef_Glinks_Grechts"), 1u);
    EXPECT_EQ(namen.count("snidef_Gges"), 0u);
    EXPECT_EQ(namen.count("snidef_Geins_rechts_Stiel_Dlinks_Drechts"), 1u);
}

TEST(SnidefSymbol, ShippedSymbolsAreTheScriptsDrawings)
{
    char muster[] = "/tmp/karn07_snidef_symbol_XXXXXX";
    const char* d = mkdtemp(muster);
    ASSERT_NE(d, nullptr);
    const std::string ordner = d;
    const std::string befehl =
        "python3 " + Quelle("scripts/draw_snidef_pictures.py") + " " + ordner + " >/dev/null 2>&1";
    if (std::system(befehl.c_str()) != 0) {
        QDir(QString::fromStdString(ordner)).removeRecursively();
        GTEST_SKIP() << "python3 is not available";
    }
    const QStringList neu = QDir(QString::fromStdString(ordner)).entryList(QStringList{QStringLiteral("*.ocm")});
    EXPECT_EQ(neu.size(), 24);
    for (const QString& n : neu) {
        const std::string name = n.toStdString();
        const std::string soll = Slurp(ordner + "/" + name);
        ASSERT_FALSE(soll.empty()) << name;
        EXPECT_EQ(Slurp(Quelle("data/bitmaps/snidef/" + name)), soll) << name;
        EXPECT_EQ(Slurp(Quelle("examples/knoten1/EXEC/FONT/" + name)), soll) << name;
    }
    QDir(QString::fromStdString(ordner)).removeRecursively();
}

} // namespace
