// The number of inner plates: the reader refuses fewer than one, and the
// timber part beside the plates is (t - n t_p) / (n + 1).

#include "model/karn07data.h"
#include "model/projektdatei.h"
#include "recordops/stabhelp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

TEST(Innenbleche, ReaderRefusesFewerThanOnePlate)
{
    const std::string beispiel = std::string(KARN07_SOURCE_DIR) + "/examples/knoten1/work/POS1_01.inp";
    // mkstemps replaces the six X in place, so the name must be a writable array; the 4 passed
    // below is the length of the suffix ".inp".
    char muster[] = "/tmp/karn07_innen_XXXXXX.inp";
    const int fd = mkstemps(muster, 4);
    ASSERT_GE(fd, 0);
    // Only the unique name is needed. The writer gets the path, and each case writes to the same
    // file again.
    close(fd);
    struct Case {
        int n;
        int ergebnis;
    } cases[] = {{-1, PROJEKT_LESEFEHLER}, {0, PROJEKT_LESEFEHLER}, {1, PROJEKT_GELESEN}, {2, PROJEKT_GELESEN}};
    for (const Case& c : cases) {
        std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
        Init_Model_Defaults(*m);
        ASSERT_EQ(Read_Project_File(*m, beispiel.c_str(), nullptr), PROJEKT_GELESEN);
        // The count is changed only after a good read, so the rest of the model comes from a
        // readable file. The writer must still return 1 for -1 and 0, which shows that the refusal
        // comes from the reader.
        m->knoten.blech.anzahl_innenbleche = c.n;
        ASSERT_EQ(Write_Project_File(*m, muster), 1);
        std::unique_ptr<KARN07_MODELL> r(new KARN07_MODELL);
        Init_Model_Defaults(*r);
        int zeile = 0;
        EXPECT_EQ(Read_Project_File(*r, muster, &zeile), c.ergebnis) << c.n;
        if (c.ergebnis == PROJEKT_LESEFEHLER) {
            // A refusal must also report where it happened: zeile starts at 0, so a positive value
            // can only come from the reader.
            EXPECT_GT(zeile, 0) << c.n;
        }
    }
    std::remove(muster);
}

TEST(Innenbleche, TimberPartBesideThePlates)
{
    struct Case {
        double t, tp;
        int n;
        double teil;
    } cases[] = {
        {120.0, 10.0, 1, 55.0},          // (120 - 10) / 2
        {120.0, 10.0, 2, 100.0 / 3.0},   // (120 - 20) / 3
        {160.0, 8.0, 3, 34.0},           // (160 - 24) / 4
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Holz_Teil_Innenbleche(c.t, c.tp, c.n), c.teil) << c.n;
}

} // namespace
