// The DRI driver that the window's graphics probe loads stays mapped after
// the application has closed its display connection, so that the blocks the
// driver keeps in its globals are still seen by the leak check at the end of
// the process (on an AMD machine Mesa's table of the level-3 caches is one).

#include "fenster.h"

#include <fstream>
#include <string>
#include <vector>

using fenster::Fenster;

namespace {

// The DRI drivers mapped into this process, by the paths of their files.
std::vector<std::string> Gemappte_Treiber()
{
    std::vector<std::string> treiber;
    std::ifstream maps("/proc/self/maps");
    std::string zeile;
    while (std::getline(maps, zeile)) {
        const size_t pfad = zeile.find('/');
        if (pfad == std::string::npos)
            continue;
        const std::string datei = zeile.substr(pfad);
        if (datei.find("/dri/") != std::string::npos && datei.size() > 7 &&
            datei.compare(datei.size() - 7, 7, "_dri.so") == 0 &&
            (treiber.empty() || treiber.back() != datei))
            treiber.push_back(datei);
    }
    return treiber;
}

class Grafiktreiber : public Fenster {};

TEST_F(Grafiktreiber, StaysMappedAfterTheWindowAndItsApplicationEnd)
{
    auto w = fenster();
    const std::vector<std::string> geladen = Gemappte_Treiber();
    if (geladen.empty())
        GTEST_SKIP() << "the graphics probe loaded no DRI driver (no display or no Mesa)";
    w.reset();
    main_window = nullptr;
    // Destroying the application closes its display connection: there Mesa
    // lets go of its driver.
    app.reset();
    EXPECT_EQ(Gemappte_Treiber(), geladen);
}

} // namespace
