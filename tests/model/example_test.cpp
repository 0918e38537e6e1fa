#include "model/karn07data.h"
#include "recordops/lastkombi.h"
#include "model/projektdatei.h"
#include "recordops/stabhelp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

// The shipped example component: a chord in two segments rising 8 degrees
// to either side of the node (the right part is stored as 180 - 8 = 172
// degrees), a post at 90 degrees, two diagonals at 50 degrees, steel plates
// of 8 mm on both sides (S235), 2 x 2 bolts M12 per member and two load
// combinations of normal forces that keep the node in equilibrium.
//
// Equilibrium of the member forces (tension positive, member directions
// (-cos 8, sin 8), (cos 8, sin 8), (0, 1), (-cos 50, sin 50), (cos 50,
// sin 50)): the post and the diagonals are chosen, the chord parts follow
//   N1 - N0 = cos 50 (N3 - N4) / cos 8,
//   N1 + N0 = -(N2 + sin 50 (N3 + N4)) / sin 8;
// combination 1, N2 = 8, N3 = -28, N4 = 20:
//   N1 - N0 = 0.642788 * -48 / 0.990268 = -31.15702,
//   N1 + N0 = -(8 - 0.766044 * 8) / 0.139173 = -13.44832,
//   N0 = 8.854351, N1 = -22.302672;
// combination 2, N2 = -4, N3 = 14, N4 = -10:
//   N1 - N0 = 0.642788 * 24 / 0.990268 = 15.57851,
//   N1 + N0 = -(-4 + 0.766044 * 4) / 0.139173 = 6.72416,
//   N0 = -4.427176, N1 = 11.151336.
std::unique_ptr<KARN07_MODELL> example_model()
{
    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
    Init_Model_Defaults(*m);
    KARN07_STAB* s = m->knoten.stab;
    const double winkel[5] = {8.0, 172.0, 90.0, 50.0, 50.0};
    // Post and diagonals 160 wide: two rows a2 = 4 d = 48 apart sit at 24 mm
    // from the axis and keep 80 - 24 = 56 >= 4 d = 48 to both edges.
    const double breite[5] = {200.0, 200.0, 160.0, 160.0, 160.0};
    for (int k = 0; k < 5; ++k) {
        s[k].t = 140.0;
        s[k].b = breite[k];
        s[k].winkel = winkel[k];
        s[k].guete = 5; // C24
        s[k].vm.typ = 30;
        s[k].vm.bolzen_index = 3; // 12 mm
        s[k].vm.vm_d = 3;         // the 12 mm row of the bolt list
        s[k].vm.d = 12.0;
        s[k].vm.laenge = 160.0;
        s[k].vm.d_bolzen = 12.0;
        s[k].unterleg_aktiv = 1;
        s[k].unterleg_du = 44.0; // DIN 440 washer of M12
        s[k].vm.du = 44.0;
        s[k].a1 = 60.0;
        s[k].a2 = 48.0;
        s[k].a3 = 120.0;
    }
    s[GURT_LINKS].zweiteilig = 1;
    s[GURT_RECHTS].zweiteilig = 1;
    s[STIEL].zeilen = 2;
    s[STIEL].spalten = 2;
    // The chord keeps its columns parallel to the node's y axis; the post
    // and the diagonals take the grid square to their own axis (for the
    // post at 90 degrees a column parallel to y has no meaning).
    // The first column of the post and of the diagonals is set by hand:
    // the areas start at a slanted edge (the chord's top, the cut against
    // the post), so the automatic start of the centre line would leave one
    // row of the first column outside. Post: the area's bottom edge rises
    // from 185.8 on the axis to 190.3 at 32 mm off it, so 200 holds both
    // rows; diagonals: 300 along the axis keeps the outer row clear of the
    // cut against the post and the chord.
    for (int k : {STIEL, DIAGONALE_LINKS, DIAGONALE_RECHTS}) {
        s[k].nicht_orthogonal = 0;
        s[k].a3_min = 0;
    }
    // The contour plate reaches 450 along post and diagonals, so that the
    // second column (a3 + a1 = 260 and 360) keeps its distance to the
    // plate's end.
    for (int k : {STIEL, DIAGONALE_LINKS, DIAGONALE_RECHTS})
        s[k].l_blech = 450.0;
    s[STIEL].a3 = 200.0;
    s[DIAGONALE_LINKS].a3 = 300.0;
    s[DIAGONALE_RECHTS].a3 = 300.0;
    KARN07_BLECH& b = m->knoten.blech;
    b.anschlusstyp = 1; // plates outside on both sides
    b.t = 8.0;
    b.b = 700.0;
    b.h = 360.0;
    b.material = 12;
    b.guete = 5;
    b.limit_fem_loch = 8.0;
    b.fem_smooth = 4.8;
    m->nw_verbindungsmittel = 1;
    m->nw_blech = 1;
    m->nw_staebe = 1;

    // k_mod by the program's own rule, as the load table takes it for the
    // member's grade, the service class and the combination's class.
    auto kmod = [&](int k, int klasse) {
        double wert = -1.0;
        Get_Kmod(s[k].art, s[k].guete, b.nkl, klasse, &wert, nullptr);
        return wert;
    };
    KNOTEN_SCHNITTGROESSEN g;
    g.name = QString::fromUtf8("Eigengewicht + Schnee");
    g.klasse = KLED_KURZ;
    const double n1[5] = {8.854351, -22.302672, 8.0, -28.0, 20.0};
    for (int k = 0; k < 5; ++k) {
        g.stab[k].n_d = n1[k];
        g.stab[k].kmod = kmod(k, g.klasse);
    }
    KNOTEN_SCHNITTGROESSEN w;
    w.name = QString::fromUtf8("Eigengewicht + Wind");
    w.klasse = KLED_SEHR_KURZ;
    const double n2[5] = {-4.427176, 11.151336, -4.0, 14.0, -10.0};
    for (int k = 0; k < 5; ++k) {
        w.stab[k].n_d = n2[k];
        w.stab[k].kmod = kmod(k, w.klasse);
    }
    m->lasten = {g, w};
    return m;
}

// The shipped file carries the k_mod of the standard: solid timber C24 in
// service class 1, EN 1995-1-1 Table 3.1, short-term 0.90, instantaneous
// ("sehr kurz") 1.10.
TEST(ExampleComponent, KmodOfTheCombinationsIsTheStandardsValue)
{
    std::string shipped = std::string(KARN07_SOURCE_DIR) + "/examples/knoten1/work/POS1_01.inp";
    std::unique_ptr<KARN07_MODELL> r(new KARN07_MODELL);
    Init_Model_Defaults(*r);
    ASSERT_EQ(Read_Project_File(*r, shipped.c_str(), nullptr), PROJEKT_GELESEN);
    ASSERT_EQ(r->knoten.blech.nkl, 1);
    ASSERT_EQ(r->lasten.size(), 2u);
    EXPECT_EQ(r->lasten[0].klasse, KLED_KURZ);
    EXPECT_EQ(r->lasten[1].klasse, KLED_SEHR_KURZ);
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(r->lasten[0].stab[k].kmod, 0.9) << k;
        EXPECT_DOUBLE_EQ(r->lasten[1].stab[k].kmod, 1.1) << k;
    }
}

TEST(ExampleComponent, ProjectFileIsWrittenByOurWriter)
{
    std::string shipped = std::string(KARN07_SOURCE_DIR) + "/examples/knoten1/work/POS1_01.inp";
    auto m = example_model();
    if (const char* target = std::getenv("KARN07_WRITE_EXAMPLE"))
        ASSERT_EQ(Write_Project_File(*m, target), 1);
    char tmp[] = "/tmp/karn07_example_XXXXXX";
    int fd = mkstemp(tmp);
    ASSERT_GE(fd, 0);
    close(fd);
    ASSERT_EQ(Write_Project_File(*m, tmp), 1);
    std::ifstream a(shipped, std::ios::binary), b(tmp, std::ios::binary);
    std::stringstream sa, sb;
    sa << a.rdbuf();
    sb << b.rdbuf();
    EXPECT_EQ(sa.str(), sb.str());
    unlink(tmp);

    std::unique_ptr<KARN07_MODELL> r(new KARN07_MODELL);
    Init_Model_Defaults(*r);
    ASSERT_EQ(Read_Project_File(*r, shipped.c_str(), nullptr), PROJEKT_GELESEN);
    EXPECT_EQ(r->lasten.size(), 2u);
    EXPECT_EQ(r->knoten.blech.anschlusstyp, 1);
}

// The file stores no load-entry angles; taken from the members, the two
// combinations of the example balance. First combination, angles 8, 172,
// 90, 50 and 180 - 50 = 130:
//   H = 8.854351 cos8 - 22.302672 cos172 + 8 cos90 - 28 cos50 + 20 cos130
//     = 8.768181 + 22.085623 + 0 - 17.998064 - 12.855760 = 0.000,
//   V = 8.854351 sin8 - 22.302672 sin172 + 8 - 28 sin50 + 20 sin130
//     = 1.232278 - 3.103914 + 8 - 21.449232 + 15.320880 = 0.000;
// the second is the first times -1/2. With the angles left at 0 the sum of
// H would be the plain sum of N, -13.448 kN.
TEST(ExampleComponent, LoadSumsBalanceWithTheMembersAngles)
{
    std::string shipped = std::string(KARN07_SOURCE_DIR) + "/examples/knoten1/work/POS1_01.inp";
    std::unique_ptr<KARN07_MODELL> r(new KARN07_MODELL);
    Init_Model_Defaults(*r);
    ASSERT_EQ(Read_Project_File(*r, shipped.c_str(), nullptr), PROJEKT_GELESEN);
    ASSERT_EQ(r->lasten.size(), 2u);
    for (KNOTEN_SCHNITTGROESSEN& lk : r->lasten) {
        set_last_winkel(r->knoten, lk);
        EXPECT_DOUBLE_EQ(lk.stab[GURT_RECHTS].winkel, 172.0);
        EXPECT_DOUBLE_EQ(lk.stab[DIAGONALE_RECHTS].winkel, 130.0);
        cal_last_summen(lk);
        EXPECT_NEAR(lk.summen[0], 0.0, 1e-5); // H
        EXPECT_NEAR(lk.summen[1], 0.0, 1e-5); // V
        EXPECT_NEAR(lk.summen[2], 0.0, 1e-12); // M: no moments
    }
}

} // namespace
