// The fastener record takes what the member stores: the product row of a
// catalogue fastener, the user's values of a user-defined one, the bolt of
// a connector by its index, the washer by the member's washer inputs; and
// a project file read back gives the record exactly these values.

#include "model/karn07data.h"
#include "model/projektdatei.h"
#include "recordops/stabhelp.h"
#include "materials/vmkatalog.h"
#include "platform/varnwin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

// A catalogue fastener keeps d and l as the file stores them with its
// indices (the program writes the row's values there); its head, core
// diameter and effective length are the row's.
// The shipped catalogues (data/7r-krn07) for these tests; afterwards the
// catalogues of the run's own folder again, as the other tests expect them.
class Katalogwerte : public testing::Test {
protected:
    std::string vorher;
    void SetUp() override
    {
        vorher = CurOb_Privat_Datapath();
        VM_Kataloge_Zuruecksetzen();
        Set_CurOb_Privat_Datapath((std::string(KARN07_SOURCE_DIR) + "/data/7r-krn07").c_str());
        Read_Model_Catalogues();
    }
    void TearDown() override
    {
        VM_Kataloge_Zuruecksetzen();
        Set_CurOb_Privat_Datapath(vorher.c_str());
        Read_Model_Catalogues();
    }
};

// A member whose record holds the defaults' leftovers (d1 8, d_k 8,
// l_ef 160, bolt 8): every expected value below differs from them.
KARN07_STAB stab_mit(const std::function<void(KARN07_STAB&)>& setzen)
{
    KARN07_STAB s;
    init_stab(s, STIEL, QStringLiteral("Stiel"));
    s.zeilen = 3;
    s.spalten = 2;
    setzen(s);
    return s;
}

constexpr double OHNE = -99.0; // field not compared

TEST_F(Katalogwerte, EachFamilyTakesItsRowOrItsUserValues)
{
    struct Case {
        const char* name;
        std::function<void(KARN07_STAB&)> setzen;
        double d, d1, dk, l, lef, d_bolzen, du, d_blech;
    } cases[] = {
        // ec5_nagel.dat row 6 "4.2 9.5 100 110 120", length 1.
        {"Nagel Katalog",
         [](KARN07_STAB& s) {
             s.vm.typ = 0; s.vm.vm_d = 6; s.vm.vm_l = 1; s.vm.d = 4.2; s.vm.laenge = 110.0;
         },
         4.2, OHNE, 9.5, 110.0, OHNE, OHNE, OHNE, 4.2},
        {"Nagel frei",
         [](KARN07_STAB& s) {
             s.vm.typ = 0; s.vm.vm_d = 6; s.vm.vm_l = 1;
             s.nagel_frei = 1; s.nagel_frei_d = 3.8; s.nagel_frei_l = 95.0; s.nagel_frei_dk = 9.0;
         },
         3.8, OHNE, 9.0, 95.0, OHNE, OHNE, OHNE, 3.8},
        // ec5_sondernagel.dat row 3 "4.2 9.0 100 75 110 80 120 90", length 0.
        {"Sondernagel Katalog",
         [](KARN07_STAB& s) {
             s.vm.typ = 16; s.vm.vm_d = 3; s.vm.vm_l = 0; s.vm.d = 4.2; s.vm.laenge = 100.0;
         },
         4.2, OHNE, 9.0, 100.0, 75.0, OHNE, OHNE, 4.2},
        {"Sondernagel frei",
         [](KARN07_STAB& s) {
             s.vm.typ = 19; s.vm.vm_d = 3; s.vm.vm_l = 0; s.sondernagel_frei = 1;
             s.sondernagel_frei_d = 4.0; s.sondernagel_frei_l = 90.0;
             s.sondernagel_frei_lef = 70.0; s.sondernagel_frei_dk = 9.5;
         },
         4.0, OHNE, 9.5, 90.0, 70.0, OHNE, OHNE, 4.0},
        // A connector nail has no user form: its row counts.
        // ec5_simpson_cna.dat row 0 "4.0 8.0 35 25 40 30 50 40 ...", length 2.
        {"CNA mit frei gesetzt",
         [](KARN07_STAB& s) {
             s.vm.typ = 45; s.vm.vm_d = 0; s.vm.vm_l = 2; s.vm.d = 4.0; s.vm.laenge = 50.0;
             s.sondernagel_frei = 1;
             s.sondernagel_frei_dk = 20.0;
         },
         4.0, OHNE, 8.0, 50.0, 40.0, OHNE, OHNE, 4.0},
        // ec5_simpson_csa.dat row 1 "5.0 3.2 3.6 9.5 60 52 70 60 80 70", length 1.
        {"CSA Katalog",
         [](KARN07_STAB& s) {
             s.vm.typ = 46; s.vm.vm_d = 1; s.vm.vm_l = 1; s.vm.d = 5.0; s.vm.laenge = 70.0;
         },
         5.0, 3.2, 9.5, 70.0, 60.0, OHNE, OHNE, 5.0},
        // ec5_klammer.dat row 1 "1.83 11.2 50 60 64" / "44 54 58", length 2.
        {"Klammer Katalog",
         [](KARN07_STAB& s) {
             s.vm.typ = 1; s.vm.vm_d = 1; s.vm.vm_l = 2; s.vm.d = 1.83; s.vm.laenge = 64.0;
         },
         1.83, OHNE, 11.2, 64.0, 58.0, OHNE, OHNE, 1.83},
        {"Klammer frei",
         [](KARN07_STAB& s) {
             s.vm.typ = 1; s.vm.vm_d = 1; s.vm.vm_l = 2; s.klammer_frei = 1;
             s.klammer_frei_d = 2.0; s.klammer_frei_l = 70.0; s.klammer_frei_lef = 60.0;
             s.klammer_frei_br = 12.0;
         },
         2.0, OHNE, 12.0, 70.0, 60.0, OHNE, OHNE, 2.0},
        // ec5_schraube.dat row 3 "6.0 4.0 12.0 1 0.6 60 80 100 120":
        // l_ef = 0.6 x 60 = 36; without a washer -1.
        {"Holzschraube Katalog",
         [](KARN07_STAB& s) {
             s.vm.typ = 2; s.vm.vm_d = 3; s.vm.vm_l = 0; s.vm.d = 6.0; s.vm.laenge = 60.0;
         },
         6.0, 4.0, 12.0, 60.0, 36.0, OHNE, -1.0, 6.0},
        // row 4 "8.0 5.4 16.0 1 0.6 80 ...": l_ef = 0.6 x 80 = 48; the
        // automatic washer of d = 8 is 28 mm (table group 0, 7 <= d < 9).
        {"Holzschraube Katalog mit Scheibe",
         [](KARN07_STAB& s) {
             s.vm.typ = 5; s.vm.vm_d = 4; s.vm.vm_l = 0; s.vm.d = 8.0; s.vm.laenge = 80.0;
             s.schraube_unterleg = 1;
             s.schraube_du_auto = 1;
         },
         8.0, 5.4, 16.0, 80.0, 48.0, OHNE, 28.0, 8.0},
        {"Holzschraube frei",
         [](KARN07_STAB& s) {
             s.vm.typ = 2; s.vm.vm_d = 3; s.vm.vm_l = 0; s.schraube_frei = 1;
             s.schraube_frei_d = 8.0; s.schraube_frei_d1 = 5.6; s.schraube_frei_l = 140.0;
             s.schraube_frei_lef = 80.0; s.schraube_frei_dk = 14.0;
             s.schraube_unterleg = 1; s.schraube_du_auto = 0; s.schraube_du = 30.0;
         },
         8.0, 5.6, 14.0, 140.0, 80.0, OHNE, 30.0, 8.0},
        // A washer "with" but no size entered (the field's minimum, 1 mm)
        // is no washer.
        {"Holzschraube Scheibe ohne Mass",
         [](KARN07_STAB& s) {
             s.vm.typ = 2; s.vm.vm_d = 3; s.vm.vm_l = 0; s.vm.d = 6.0; s.vm.laenge = 60.0;
             s.schraube_unterleg = 1; s.schraube_du_auto = 0; s.schraube_du = 1.0;
         },
         6.0, 4.0, 12.0, 60.0, 36.0, OHNE, -1.0, 6.0},
        // ec5_spax_s_tg.dat row 1 "4.5 2.8 3.2 9.0 1 50 30 60 35 70 42", length 1.
        {"SPAX Teilgewinde",
         [](KARN07_STAB& s) {
             s.vm.typ = 11; s.vm.vm_d = 1; s.vm.vm_l = 1; s.vm.d = 4.5; s.vm.laenge = 60.0;
             s.spax_assy_unterleg = 0;
         },
         4.5, 2.8, 9.0, 60.0, 35.0, OHNE, -1.0, 4.5},
        // ec5_assy_plus_vg_s.dat (kind 2) row 1 "8.0 5.3 14.5 1 0.9 120 160
        // 200 240 105 145 185 225", length 1; turned washer of 8 mm: 25.
        {"ASSY Senkkopf gedrehte Scheibe",
         [](KARN07_STAB& s) {
             s.vm.typ = 15; s.vm.vm_d = 1; s.vm.vm_l = 1; s.vm.d = 8.0; s.vm.laenge = 160.0;
             s.spax_assy_unterleg = 1;
             s.spax_assy_du_auto = 1; s.unterleg_art = 2;
         },
         8.0, 5.3, 14.5, 160.0, 145.0, OHNE, 25.0, 8.0},
        // The user-defined screws bring their own product.
        {"ASSY frei",
         [](KARN07_STAB& s) {
             s.vm.typ = 43;
             SCHRAUBE_PRODUKT& p = s.vm.schraube_assy;
             p.d = 10.0; p.d1 = 6.2; p.dk = 20.0; p.l = 180.0; p.lef_s = 90.0;
             p.unterlegscheibe = 0; p.einschraubwinkel = 60.0;
         },
         10.0, 6.2, 20.0, 180.0, 90.0, OHNE, -1.0, 10.0},
        // The SPAX product with an automatic washer: D(6, 0) = 22.
        {"SPAX frei mit Scheibe",
         [](KARN07_STAB& s) {
             s.vm.typ = 44;
             SCHRAUBE_PRODUKT& p = s.vm.schraube_spax;
             p.d = 6.0; p.d1 = 4.0; p.dk = 12.0; p.l = 120.0; p.lef_s = 70.0;
             p.unterlegscheibe = 1; p.du_auto = 1; p.kopf = 0;
         },
         6.0, 4.0, 12.0, 120.0, 70.0, OHNE, 22.0, 6.0},
        // Bolt list index 4: 16 mm; its automatic washer D(16, 0) = 56.
        {"Bolzen",
         [](KARN07_STAB& s) {
             s.vm.typ = 30; s.vm.vm_d = 4; s.vm.d = 16.0; s.unterleg_aktiv = 1;
             s.unterleg_du_auto = 1;
         },
         16.0, OHNE, OHNE, OHNE, OHNE, OHNE, 56.0, 16.0},
        // C11 row 1 dc 65; bolt index 3 is M12 and its automatic washer
        // D(12, 0) = 44; the plate sees the bolt.
        {"C11 mit M12",
         [](KARN07_STAB& s) {
             s.vm.typ = 33; s.vm.vm_d = 1; s.vm.d = 65.0; s.vm.bolzen_index = 3;
             s.unterleg_aktiv = 1;
             s.duebel_du_auto = 1; s.duebel_du = 46.0;
         },
         65.0, OHNE, OHNE, OHNE, OHNE, 12.0, 44.0, 12.0},
        // C2 row 1 dc 62 with M16 (index 4): D(16, 0) = 56; an entered
        // washer of 60 mm stands when it is not automatic.
        {"C2 mit M16 und eigener Scheibe",
         [](KARN07_STAB& s) {
             s.vm.typ = 32; s.vm.vm_d = 1; s.vm.d = 62.0; s.vm.bolzen_index = 4;
             s.unterleg_aktiv = 1;
             s.duebel_du_auto = 0; s.duebel_du = 60.0;
         },
         62.0, OHNE, OHNE, OHNE, OHNE, 16.0, 60.0, 16.0},
        // A row the catalogue does not hold leaves the record as it was.
        {"Sondernagel ausserhalb",
         [](KARN07_STAB& s) {
             s.vm.typ = 16; s.vm.vm_d = 12; s.vm.vm_l = 0; s.vm.d = 3.3; s.vm.dk = 7.0;
             s.vm.gewindelaenge = 44.0; s.vm.laenge = 66.0;
         },
         3.3, OHNE, 7.0, 66.0, 44.0, OHNE, OHNE, 3.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KARN07_STAB s = stab_mit(c.setzen);
        set_vm_katalogwerte(s);
        const VERBINDUNGSMITTEL& v = s.vm;
        const struct {
            const char* feld;
            double soll, ist;
        } felder[] = {{"d", c.d, v.d},           {"d1", c.d1, v.d1},
                      {"dk", c.dk, v.dk},        {"l", c.l, v.laenge},
                      {"lef", c.lef, v.gewindelaenge}, {"d_bolzen", c.d_bolzen, v.d_bolzen},
                      {"du", c.du, v.du},        {"d_blech", c.d_blech, v.d_blech}};
        for (const auto& f : felder)
            if (f.soll != OHNE)
                EXPECT_DOUBLE_EQ(f.ist, f.soll) << f.feld;
        // 3 rows x 2 columns.
        EXPECT_EQ(v.anzahl, 6);
    }
}

// The angle of a user-defined screw is its product's; every other
// fastener is driven at right angles to the grain.
TEST_F(Katalogwerte, ScrewInAngleOnlyFromAUserProduct)
{
    KARN07_STAB s = stab_mit([](KARN07_STAB& x) {
        x.vm.typ = 44;
        x.vm.schraube_spax.einschraubwinkel = 45.0;
        x.vm.einschraubwinkel = 30.0;
    });
    set_vm_katalogwerte(s);
    EXPECT_DOUBLE_EQ(s.vm.einschraubwinkel, 45.0);
    s.vm.typ = 2;
    set_vm_katalogwerte(s);
    EXPECT_DOUBLE_EQ(s.vm.einschraubwinkel, 90.0);
}

// The number of fasteners is rows times columns; a damaged file with rows
// and columns whose product leaves the int range (76 x 76 045 636 =
// 5 779 468 336) gets the largest count instead of an overflow.
TEST_F(Katalogwerte, FastenerCountIsRowsTimesColumnsWithoutOverflow)
{
    struct Case {
        int zeilen, spalten;
        int anzahl;
    };
    const Case cases[] = {
        {3, 4, 12},
        {76, 76045636, 2147483647},
        {-76, 76045636, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        KARN07_STAB s = stab_mit([&c](KARN07_STAB& x) {
            x.zeilen = c.zeilen;
            x.spalten = c.spalten;
        });
        set_vm_katalogwerte(s);
        EXPECT_EQ(s.vm.anzahl, c.anzahl) << c.zeilen << " x " << c.spalten;
    }
}

// A project file written from a model and read into a fresh one gives
// every record the values it had: the rows of the catalogue fasteners, the
// user values of the user-defined ones and the connector bolt of its
// index, where the fresh record would hold d_k 8, l_ef 160 and a bolt of 8.
TEST_F(Katalogwerte, ReadProjectFileFillsTheRecordsAsTheModelHadThem)
{
    KARN07_MODELL m;
    Init_Model_Defaults(m);
    KARN07_STAB* s = m.knoten.stab;
    s[GURT_LINKS].vm.typ = 16; // special nail row 3, length 0
    s[GURT_LINKS].vm.vm_d = 3;
    s[GURT_LINKS].vm.vm_l = 0;
    s[GURT_LINKS].vm.d = 4.2;
    s[GURT_LINKS].vm.laenge = 100.0;
    s[GURT_RECHTS].vm.typ = 33; // C11 row 1 with M12
    s[GURT_RECHTS].vm.vm_d = 1;
    s[GURT_RECHTS].vm.bolzen_index = 3;
    s[STIEL].vm.typ = 2; // user-defined wood screw
    s[STIEL].schraube_frei = 1;
    s[STIEL].schraube_frei_d = 8.0;
    s[STIEL].schraube_frei_d1 = 5.6;
    s[STIEL].schraube_frei_l = 140.0;
    s[STIEL].schraube_frei_lef = 80.0;
    s[STIEL].schraube_frei_dk = 14.0;
    s[DIAGONALE_LINKS].vm.typ = 17; // user-defined special nail
    s[DIAGONALE_LINKS].sondernagel_frei = 1;
    s[DIAGONALE_LINKS].sondernagel_frei_d = 4.2;
    s[DIAGONALE_LINKS].sondernagel_frei_l = 100.0;
    s[DIAGONALE_LINKS].sondernagel_frei_lef = 75.0;
    s[DIAGONALE_LINKS].sondernagel_frei_dk = 9.0;
    s[DIAGONALE_RECHTS].vm.typ = 0; // catalogue nail row 6, length 0
    s[DIAGONALE_RECHTS].vm.vm_d = 6;
    s[DIAGONALE_RECHTS].vm.vm_l = 0;
    s[DIAGONALE_RECHTS].vm.d = 4.2;
    s[DIAGONALE_RECHTS].vm.laenge = 100.0;
    for (KARN07_STAB& x : m.knoten.stab)
        set_vm_katalogwerte(x);

    char name[] = "/tmp/karn07_katalogwerte_XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    ASSERT_EQ(Write_Project_File(m, name), 1);
    KARN07_MODELL r;
    Init_Model_Defaults(r);
    ASSERT_EQ(Read_Project_File(r, name, nullptr), PROJEKT_GELESEN);
    std::remove(name);
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        SCOPED_TRACE(k);
        const VERBINDUNGSMITTEL& a = m.knoten.stab[k].vm;
        const VERBINDUNGSMITTEL& b = r.knoten.stab[k].vm;
        EXPECT_DOUBLE_EQ(b.d, a.d);
        EXPECT_DOUBLE_EQ(b.d1, a.d1);
        EXPECT_DOUBLE_EQ(b.dk, a.dk);
        EXPECT_DOUBLE_EQ(b.laenge, a.laenge);
        EXPECT_DOUBLE_EQ(b.gewindelaenge, a.gewindelaenge);
        EXPECT_DOUBLE_EQ(b.d_bolzen, a.d_bolzen);
        EXPECT_DOUBLE_EQ(b.d_blech, a.d_blech);
        EXPECT_DOUBLE_EQ(b.du, a.du);
        EXPECT_EQ(b.anzahl, a.anzahl);
    }
    // The hand values of the rows: special nail 4.2 x 100, d_k 9, l_ef 75;
    // C11 with M12; the user screw's d1 5.6, d_k 14, l_ef 80; the nail's
    // head 9.5.
    const KARN07_STAB* t = r.knoten.stab;
    EXPECT_DOUBLE_EQ(t[GURT_LINKS].vm.dk, 9.0);
    EXPECT_DOUBLE_EQ(t[GURT_LINKS].vm.gewindelaenge, 75.0);
    EXPECT_DOUBLE_EQ(t[GURT_RECHTS].vm.d_bolzen, 12.0);
    EXPECT_DOUBLE_EQ(t[STIEL].vm.d1, 5.6);
    EXPECT_DOUBLE_EQ(t[STIEL].vm.dk, 14.0);
    EXPECT_DOUBLE_EQ(t[STIEL].vm.gewindelaenge, 80.0);
    EXPECT_DOUBLE_EQ(t[DIAGONALE_LINKS].vm.gewindelaenge, 75.0);
    EXPECT_DOUBLE_EQ(t[DIAGONALE_LINKS].vm.dk, 9.0);
    EXPECT_DOUBLE_EQ(t[DIAGONALE_RECHTS].vm.dk, 9.5);
}

} // namespace
