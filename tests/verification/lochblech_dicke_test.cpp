// A perforated plate is a sheet of its catalogue type: the fastener rules,
// the plate class, the hole bearing and the plate model take the type's
// thickness, whatever the thickness field of a drilled plate last held.

#include "connection/vmergebnis.h"
#include "connection/vmregeln.h"
#include "model/karn07data.h"
#include "recordops/stabhelp.h"
#include "materials/lochblech.h"
#include "tests/connection/annexmodus.h"
#include "verification/femmodell.h"
#include "verification/geometrie.h"
#include "verification/lochleibung.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// A type of 1.5 mm sheet with holes of 4 mm, under an id no shipped
// catalogue uses; it is taken out of the catalogue again after the test.
constexpr int TYP = 9201;
constexpr double TYP_DICKE = 1.5;

class Lochblechtyp {
public:
    Lochblechtyp()
    {
        LOCHBLECH_TYP t;
        t.id = TYP;
        t.name = QStringLiteral("Test_60x120x1.5");
        t.breite = 60.0;
        t.laenge = 120.0;
        t.dicke = TYP_DICKE;
        t.d = 4.0;
        Lochblech_Katalog().typen.push_back(t);
    }
    ~Lochblechtyp()
    {
        auto& typen = Lochblech_Katalog().typen;
        for (auto i = typen.begin(); i != typen.end(); ++i)
            if (i->id == TYP) {
                typen.erase(i);
                break;
            }
    }
};

// The post of C24, 80 mm, between perforated plates outside on both sides;
// the plate's thickness field still holds the 8 mm of a drilled plate.
// Nail 3.0 x 60 (the largest shank the 4 mm holes take), f_u,k 600, not
// predrilled, exact method, no rope effect.
std::unique_ptr<KARN07_MODELL> modell()
{
    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
    Init_Model_Defaults(*m);
    KARN07_BLECH& b = m->knoten.blech;
    b.form = 3;
    b.lochblech_typ = TYP;
    b.anschlusstyp = 1;
    b.material = 12;
    b.guete = 5;
    b.t = 8.0;
    KARN07_STAB& s = m->knoten.stab[STIEL];
    s.art = 0;
    s.guete = 5;
    s.t = 80.0;
    VERBINDUNGSMITTEL& v = s.vm;
    v.typ = 0;
    v.d = v.d1 = 3.0;
    v.dk = 6.6;
    v.laenge = 60.0;
    v.gewindelaenge = 60.0;
    v.vorgebohrt = 0;
    v.vm_guete = -1;
    v.frei_fuk = 600.0;
    v.methode = 1;
    v.rax_erhoehung = 0;
    v.nkl_a = v.nkl_b = 1;
    v.kled = 3;
    return m;
}

} // namespace

TEST(LochblechDicke, ThePlatesThicknessIsTheTypesForAPerforatedPlateOnly)
{
    Lochblechtyp typ;
    struct Case {
        const char* name;
        int form;
        int lochblech_typ;
        double dicke; // what the checks take
    };
    const Case faelle[] = {
        {"perforated plate of a catalogue type", 3, TYP, TYP_DICKE},
        {"perforated plate of a type the catalogue lacks", 3, 999999, 8.0},
        {"drilled plate with a stale type id", 0, TYP, 8.0},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.name);
        auto m = modell();
        m->knoten.blech.form = c.form;
        m->knoten.blech.lochblech_typ = c.lochblech_typ;
        EXPECT_DOUBLE_EQ(Blech_Dicke(m->knoten.blech), c.dicke);
        // The plate is part 1 of an outer connection; the timber keeps its
        // 80 mm.
        KARN07_STAB& s = m->knoten.stab[STIEL];
        set_vm_teile(s, m->knoten.blech);
        EXPECT_DOUBLE_EQ(s.vm.t_a, c.dicke);
        EXPECT_DOUBLE_EQ(s.vm.t_b, 80.0);
        EXPECT_DOUBLE_EQ(m->knoten.get_dicke_teil1(STIEL), c.dicke);
    }
}

// One nail through the 1.5 mm sheet into C24 (rho_k 350), EN 1995-1-1
// 8.2.3 with the characteristic method:
//   f_h,k = 0.082 * 350 * 3^-0.3 = 20.6417 N/mm2            (8.15)
//   M_y,Rk = 0.3 * 600 * 3^2.6 = 3131.755 Nmm                (8.14)
//   plate class: 0.5 d = 1.5 >= t_s = 1.5: thin (an 8 mm plate would be
//   thick, t_s >= d)
//   penetration t = 60 - 1.5 = 58.5 mm
//   (8.9a) as the rule writes it, (sqrt 2 - 1) f_h t d = 1500.54 N
//   (8.9b) 1.15 sqrt(2 M_y f_h d) = 1.15 * 622.79 = 716.21 N   governs
//   F_v,Rd = 0.9 * 716.21 / 1.3 = 495.84 N
// The thick plate the form's 8 mm would give: 2.3 sqrt(M_y f_h d) =
// 1012.87 N, 41 % above.
TEST(LochblechDicke, NailThroughAThinPerforatedPlateByHand)
{
    Lochblechtyp typ;
    AnnexModus modus(Modus::EC);
    auto m = modell();
    KARN07_STAB& s = m->knoten.stab[STIEL];
    set_vm_teile(s, m->knoten.blech);
    double k = -1.0;
    EXPECT_EQ(get_blech_dickenklasse(0, 12, 3.0, s.vm.t_a, &k), 0);
    EXPECT_DOUBLE_EQ(k, 0.0);
    VERBINDUNGSMITTEL v = s.vm;
    v.d_blech = v.d;
    VM_ERGEBNIS erg;
    ASSERT_EQ(cal_vm_ergebnisse(v, &erg), 0);
    EXPECT_NEAR(erg.t_eindring, 58.5, 1e-9);
    EXPECT_EQ(erg.blech_klasse, 0);
    EXPECT_EQ(erg.modus_rk, 12);
    EXPECT_NEAR(erg.fv_rk, 716.21, 0.01);
    EXPECT_NEAR(erg.fv_rd, 495.84, 0.01);
}

// The plate model file gives the solver the sheet's thickness.
TEST(LochblechDicke, PlateModelHasTheTypesThickness)
{
    Lochblechtyp typ;
    auto m = modell();
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(write_fem_system(m->knoten, f), 0);
    std::string text(size_t(std::ftell(f)), '\0');
    std::rewind(f);
    ASSERT_EQ(std::fread(&text[0], 1, text.size(), f), text.size());
    std::fclose(f);
    const size_t p = text.find("MATERIAL 1\n");
    ASSERT_NE(p, std::string::npos);
    const size_t a = p + 11;
    const std::string zeile = text.substr(a, text.find('\n', a) - a);
    // " 1 orthotropic E nu t ...": the thickness is the fifth field.
    EXPECT_NE(zeile.find(" 1.500000 0.0 0.0 "), std::string::npos) << zeile;
}

// Bearing of two nails on the sheet (EN 1993-1-8 Table 3.4): F_b,Rk =
// k1 alpha_b f_u d t with the sheet's S250GD (f_u = 330 N/mm2) and its
// t = 1.5 mm; k1 and alpha_b follow from the distances and do not depend on
// the thickness.
TEST(LochblechDicke, HoleBearingTakesTheTypesThickness)
{
    Lochblechtyp typ;
    AnnexModus modus(Modus::EC);
    auto m = modell();
    KARN07_STAB& s = m->knoten.stab[STIEL];
    s.position = STIEL;
    s.winkel = 90.0;
    s.a1 = 40.0;
    s.a2 = 40.0;
    VM_GRUPPE& g = s.vm_gruppe;
    g.anzahl_reihen = 1;
    g.anzahl_spalten = 2;
    STAB_SCHNITTGROESSEN k;
    for (double y : {20.0, 60.0}) {
        VM_POSITION p;
        p.x = 0.0;
        p.y = y;
        g.positionen.push_back(p);
        VM_KRAFT f;
        f.f_tot = 500.0;
        k.vm_kraefte.push_back(f);
    }
    g.kraefte.push_back(k);
    ASSERT_EQ(Cal_Nw_Lochleibung(*m, s), 0);
    const NW_LOCHLEIBUNG_MAX& nw = s.nw_lochleibung_max;
    ASSERT_GT(nw.k1_rand * nw.alpha_b_rand, 0.0);
    EXPECT_NEAR(nw.fb_rk_rand, nw.k1_rand * nw.alpha_b_rand * 330.0 * 3.0 * 1.5, 1e-9);
}

// The fastener group of a perforated plate lies in the member's frame (the
// timber check spreads the group moment in it), whatever layout ran before:
// a file opened anew calculates as in the session that saved it.
TEST(LochblechDicke, GroupFrameIsTheMembersWhateverRanBefore)
{
    Lochblechtyp typ;
    auto m = modell();
    KARN07_STAB& s = m->knoten.stab[STIEL];
    s.vorhanden = 1;
    s.winkel = 60.0;
    for (bool vorher_gebohrt : {false, true}) {
        SCOPED_TRACE(vorher_gebohrt);
        s.vm_gruppe.matrix = QTransform();
        if (vorher_gebohrt) {
            m->knoten.blech.form = 1;
            update_geometrie(m->knoten, nullptr);
        }
        m->knoten.blech.form = 3;
        update_geometrie(m->knoten, nullptr);
        // The post's frame angle is -alpha = -60 degrees.
        const QTransform& t = s.vm_gruppe.matrix;
        EXPECT_NEAR(t.m11(), 0.5, 1e-12);
        EXPECT_NEAR(t.m12(), -0.8660254037844386, 1e-12);
        EXPECT_NEAR(t.m21(), 0.8660254037844386, 1e-12);
        EXPECT_NEAR(t.m22(), 0.5, 1e-12);
    }
}
