/*
 * Compares the default model, the load combination sums and the member, fastener and plate helpers
 * with values worked out by hand. Tests that need a whole node start from fresh_model, change
 * fields through references into that model, call one helper and read the result; the load
 * combination tests use a KNOTEN_SCHNITTGROESSEN of their own. Many helpers store their results in
 * the record they are given, so inputs must be set before the call, and the call repeated after a
 * change. The perforated plate catalogue is shared beyond a single model and has to be put back
 * after use.
 */
#include "model/karn07data.h"
#include "recordops/lastkombi.h"
#include "recordops/stabhelp.h"
#include "materials/lochblech.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The caller owns the model, and references taken into it hold only while the returned pointer
// lives. Init_Model_Defaults runs here, so a test has to set only the fields that differ from the
// defaults.
std::unique_ptr<KARN07_MODELL> fresh_model()
{
    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
    Init_Model_Defaults(*m);
    return m;
}

TEST(ModelDefaults, MembersAndPlate)
{
    auto m = fresh_model();
    struct Case {
        int k;
        const char* name;
        double b, winkel;
        int seite, zweiteilig;
    } cases[] = {
        {0, "Gurt links", 200, 10, 0, 1},       {1, "Gurt rechts", 200, 10, 0, 0},
        {2, "Stiel", 120, 0, 3, 0},             {3, "Diagonale links", 80, 45, 3, 0},
        {4, "Diagonale rechts", 80, 45, 3, 0},
    };
    for (const Case& c : cases) {
        const KARN07_STAB& s = m->knoten.stab[c.k];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(s.name, QString::fromLatin1(c.name));
        // The position equals the array index, so code can go from a member record back to its
        // place in knoten.stab.
        EXPECT_EQ(s.position, c.k);
        EXPECT_EQ(s.t, 120.0);
        EXPECT_EQ(s.b, c.b);
        EXPECT_EQ(s.winkel, c.winkel);
        EXPECT_EQ(s.seite, c.seite);
        EXPECT_EQ(s.zweiteilig, c.zweiteilig);
        EXPECT_EQ(s.vm.typ, 30);
        EXPECT_EQ(s.zeilen, 2);
        EXPECT_EQ(s.spalten, 2);
        EXPECT_EQ(s.a1, 40.0);
        EXPECT_EQ(s.a2, 32.0);
        EXPECT_EQ(s.a3, 205.0);
        EXPECT_EQ(s.vm.frei_fuk, 360.0); // f_u of grade 29 "S235 (1052)"
        EXPECT_EQ(s.vm.du, 28.0);        // DIN 440 washer of the 8 mm default bolt
        EXPECT_EQ(s.vm.d_bolzen, 8.0);
        // The name is filled up with blanks, and EXPECT_STREQ counts them, so a trimmed name would
        // fail.
        EXPECT_STREQ(s.vm.schraube_assy.name, "Assy                      ");
    }
    const KARN07_BLECH& b = m->knoten.blech;
    EXPECT_EQ(b.t, 10.0);
    EXPECT_EQ(b.b, 800.0);
    EXPECT_EQ(b.h, 380.0);
    EXPECT_EQ(b.material, 12);
    EXPECT_EQ(b.guete, 5);
    EXPECT_EQ(b.form, 1);
    EXPECT_EQ(m->sni_alle, 1);
    EXPECT_EQ(m->alpha_blech, 100);
}

TEST(LoadCombinations, DefaultsAndClassNames)
{
    KNOTEN_SCHNITTGROESSEN lk;
    EXPECT_EQ(lk.name, QStringLiteral("Last"));
    EXPECT_EQ(lk.klasse, 3);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lk.stab[i].index, i);
        EXPECT_EQ(lk.stab[i].kmod, 0.8);
        EXPECT_EQ(lk.stab[i].bezeichnung, QStringLiteral("Stab"));
    }
    // A load record on its own has index 5, one past the five members; the combination gives its
    // own records 0 to 4, as the loop above checks.
    EXPECT_EQ(STAB_LASTWERTE{}.index, 5);

    struct Case {
        const char* text;
        int index;
    } cases[] = {{"kurz", 3}, {"KURZ", 3}, {"st\u00e4ndig", 0}, {"Sehr Kurz", 4},
                 {"kurz/sehr kurz", 5}, {"--------------", 5}, {"au\u00dfergew\u00f6hnlich", 6},
                 {"frei", 8}, {"irgendwas", 0}, {"", 0}};
    // Case does not matter in the lookup. Unknown and empty texts give 0, the same as "ständig",
    // so a result of 0 does not prove that the text was recognised.
    for (const Case& c : cases)
        EXPECT_EQ(kled_index(QString::fromUtf8(c.text)), c.index) << c.text;
    // Index 5 has two texts, and the second argument chooses between them; kled_index maps both
    // back to 5.
    EXPECT_EQ(kled_text(5, 1), QStringLiteral("kurz/sehr kurz"));
    EXPECT_EQ(kled_text(5, 0), QStringLiteral("--------------"));
    // An index outside the list, above or below, gives an empty string instead of reading past the
    // table.
    EXPECT_EQ(kled_text(9, 1), QString());
    EXPECT_EQ(kled_text(-1, 0), QString());
}

TEST(LoadCombinations, Sums)
{
    // With the angle a of each member, H = sum(n cos a - v sin a) and V = sum(n sin a + v cos a);
    // moments are added without regard to the angle. The sums are stored as H, V, M in summen[0]
    // to summen[2].
    KNOTEN_SCHNITTGROESSEN lk;
    lk.stab[0].n_d = 10.0; // angle 0: H += 10
    lk.stab[2].winkel = 90.0;
    lk.stab[2].v_d = 4.0;  // angle 90: H -= 4, V += 0
    lk.stab[2].n_d = 6.0;  // V += 6
    lk.stab[3].m_d = 2.5;
    lk.stab[4].winkel = 135.0;
    lk.stab[4].n_d = std::sqrt(2.0); // H += √2·cos135 = -1, V += √2·sin135 = +1
    cal_last_summen(lk);
    EXPECT_NEAR(lk.summen[0], 10.0 - 4.0 - 1.0, 1e-12); // 5
    EXPECT_NEAR(lk.summen[1], 6.0 + 1.0, 1e-12);        // 7
    EXPECT_NEAR(lk.summen[2], 2.5, 1e-12);

    // The chord balances post and diagonals only (member 0 is left out).
    cal_stab_schnittpunkt(lk);
    // The second call overwrites the first sums: H was 5 with member 0 and is -5 without its 10.
    // The balancing values follow in the order H, M, V, not in the H, V, M order of the first
    // three.
    EXPECT_NEAR(lk.summen[0], -4.0 - 1.0, 1e-12);
    EXPECT_NEAR(lk.summen[3], 5.0, 1e-12);  // -H
    EXPECT_NEAR(lk.summen[4], -2.5, 1e-12); // -M
    EXPECT_NEAR(lk.summen[5], -7.0, 1e-12); // -V
}

TEST(MemberHelpers, AngleAndConnectionParts)
{
    auto m = fresh_model();
    // The right diagonal stores its angle from its own side, and the helper turns it into one
    // common direction; the left one is returned as stored.
    EXPECT_EQ(get_stab_winkel(m->knoten.stab[4]), 135.0); // 180 - 45
    EXPECT_EQ(get_stab_winkel(m->knoten.stab[3]), 45.0);

    KARN07_KNOTEN& n = m->knoten;
    n.blech.t = 10.0;
    n.blech.anzahl_innenbleche = 2;
    n.stab[0].t = 120.0;
    struct Case {
        int typ;
        int mat1, mat2;
        double t1, t2;
    } cases[] = {
        {0, 0, 12, (120.0 - 20.0) / 3.0, 10.0}, // timber split by two plates
        {1, 12, 0, 10.0, 120.0},
        {2, 12, 0, 10.0, 100.0}, // 120 - 2·10
        {3, 12, 0, 10.0, 120.0},
        {4, 12, 0, 10.0, 110.0}, // 120 - 10
        {5, 20, 20, -1.0, -1.0},
        {-1, 20, 20, -1.0, -1.0},
    };
    // The getters work from the current plate fields, so changing anschlusstyp is enough. Type 0
    // names timber (0) first and the plate (12) second; types 1 to 4 the other way round. Outside
    // 0 to 4 the material is 20 and thickness and grade are -1, which callers must not use as
    // dimensions.
    for (const Case& c : cases) {
        n.blech.anschlusstyp = c.typ;
        SCOPED_TRACE(c.typ);
        EXPECT_EQ(n.get_material_teil1(0), c.mat1);
        EXPECT_EQ(n.get_material_teil2(0), c.mat2);
        EXPECT_DOUBLE_EQ(n.get_dicke_teil1(0), c.t1);
        EXPECT_DOUBLE_EQ(n.get_dicke_teil2(0), c.t2);
        if (c.mat1 == 20)
            EXPECT_EQ(n.get_guete_teil1(0), -1);
    }
    EXPECT_EQ(is_kind_1_to_4(0), 0);
    EXPECT_EQ(is_kind_1_to_4(4), 1);
    EXPECT_EQ(is_kind_1_to_4(5), 0);
}

TEST(MemberHelpers, ShearPlanes)
{
    auto m = fresh_model();
    KARN07_STAB& s = m->knoten.stab[0];
    KARN07_BLECH& b = m->knoten.blech;
    b.anschlusstyp = 0;
    // set_vm_teile stores the shear planes and part flags in the fastener record. After a change
    // of the connection type they are out of date until it is called again, as below.
    set_vm_teile(s, b);
    EXPECT_EQ(s.vm.scherigkeit, 2); // bolt through a slotted-in plate
    b.anschlusstyp = 3;
    set_vm_teile(s, b);
    EXPECT_EQ(s.vm.scherigkeit, 1); // one-sided plate
    EXPECT_EQ(s.vm.teil1_metall, 1);
}

TEST(MemberHelpers, EffectiveNumberOfNailsWithStaggeredRows)
{
    // Nails staggered along one line count with twice the spacing; special
    // nails and staples do not. n = 4, d = 4, a1 = 20 = 5 d, not predrilled.
    auto m = fresh_model();
    KARN07_STAB& s = m->knoten.stab[0];
    // The four columns are the n of the rule, the fasteners in one line along the grain.
    s.spalten = 4;
    s.a1 = 20.0;
    s.versetzt_1d = 1;
    s.vm.d = 4.0;
    s.vm.vorgebohrt = 0;
    struct Case {
        int typ;
        double expected;
    } cases[] = {
        // 2·a1 = 40 = 10 d: k_ef 0.85, n_ef = 4^0.85 = 3.2490
        {0, std::pow(4.0, 0.85)},
        // a1 = 5 d, not predrilled: below 7 d k_ef falls linearly to 0,
        // 0.7 · 5/7 = 0.5: n_ef = 4^0.5 = 2
        {1, 2.0},
        {16, 2.0},
    };
    for (const Case& c : cases) {
        s.vm.typ = c.typ;
        EXPECT_NEAR(cal_vm_faktor(s, 0.0), c.expected, 1e-12) << c.typ;
    }
    s.vm.typ = 29; // dowels use the dowel rule: not the nail rule
    EXPECT_NE(cal_vm_faktor(s, 0.0), std::pow(4.0, 0.85));
    // 145 lies outside the fastener kinds. The factor is then the neutral 1.0, not n = 4 and not
    // 0.
    s.vm.typ = 45 + 100; // no fastener kind: 1.0
    EXPECT_EQ(cal_vm_faktor(s, 0.0), 1.0);
}

TEST(MemberHelpers, FiniteElementSmoothing)
{
    struct Case {
        const char* what;
        double d[5];
        double expected;
    } cases[] = {
        {"bolts of 12 and 16 mm", {12, 16, 12, 16, 12}, 4.8}, // 0.4 · 12
        {"nails of 4 mm only", {4, 4, 4, 4, 4}, 1.6},         // no d ≥ 8: 0.4 · 4
        {"6 and 10 mm", {6, 10, 6, 6, 6}, 4.0},                // 0.4 · 10
    };
    for (const Case& c : cases) {
        // A new model for each case, because Set_Fem_Default changes the plate fields it is given.
        auto m = fresh_model();
        for (int k = 0; k < 5; ++k) {
            m->knoten.stab[k].vm.typ = 30;
            m->knoten.stab[k].vm.d = c.d[k];
        }
        // Set to 1 so that the 0 checked below must come from Set_Fem_Default.
        m->knoten.blech.fem_loch_last = 1;
        Set_Fem_Default(*m);
        // Diameters of 8 mm or more take precedence and the smallest of them counts: 12 and 16
        // give 12, while 6 and 10 give 10 although 6 is smaller. Only without such a diameter do
        // the thin fasteners count.
        EXPECT_NEAR(m->knoten.blech.fem_smooth, c.expected, 1e-12) << c.what;
        EXPECT_EQ(m->knoten.blech.limit_fem_loch, 8.0);
        EXPECT_EQ(m->knoten.blech.fem_loch_last, 0);
    }
}

TEST(MemberHelpers, PerforatedPlateSmoothing)
{
    LOCHBLECH_KATALOG& kat = Lochblech_Katalog();
    // The catalogue is reached by reference and outlives this test, so its rows are copied here
    // and restored at the end. The checks between are EXPECT, not ASSERT, because an early return
    // would leave the two test rows for later tests.
    std::vector<LOCHBLECH_TYP> saved = kat.typen;
    LOCHBLECH_TYP a, b;
    a.id = 901;
    a.d = 5.0;
    b.id = 902;
    b.d = 11.0;
    kat.typen = {a, b};
    auto m = fresh_model();
    m->knoten.blech.form = 3;
    // The plate refers to its type by id, not by row: 901 finds the first entry of a list of two.
    m->knoten.blech.lochblech_typ = 901;
    Set_Fem_Default(*m);
    EXPECT_DOUBLE_EQ(m->knoten.blech.fem_smooth, 2.5); // 5 ≤ 8: 0.5 · 5
    m->knoten.blech.lochblech_typ = 902;
    Set_Fem_Default(*m);
    EXPECT_DOUBLE_EQ(m->knoten.blech.fem_smooth, 4.4); // 11 > 8: 0.4 · 11
    kat.typen = saved;
}

TEST(MemberHelpers, RectangularPlateOverlap)
{
    auto m = fresh_model();
    KARN07_STAB* s = m->knoten.stab;
    m->knoten.blech.b = 800.0;
    m->knoten.blech.h = 380.0;
    s[0].b = 200.0;
    s[0].winkel = 0.0;
    // The default chord is in two parts; with 0 it runs straight through, and the first checks
    // rely on that.
    s[0].zweiteilig = 0;
    s[3].b = 80.0;
    s[3].winkel = 45.0;
    s[4].b = 80.0;
    s[4].winkel = 60.0;
    // For a sloping member the length is the smaller of the ways to the side and to the top edge:
    // (b/2)/cos a - (w/2) tan a and (h - 100)/sin a - (w/2)/tan a, with w the member's width and
    // 100 half the chord's. The w terms shorten the axis to where the member's edge meets the
    // plate's.
    Init_L_Blech_Rechteck(*m);
    // Chord at 0°: 800/2 = 400.
    EXPECT_NEAR(s[0].blech_l_rechteck, 400.0, 1e-9);
    // Member 1 still has its default angle of 10 degrees, but gets the straight chord's 400. Its
    // own angle would give 400/0.98481 - 100·0.17633 = 388.5.
    EXPECT_NEAR(s[1].blech_l_rechteck, 400.0, 1e-9);
    // Post: 380 - 100 = 280.
    EXPECT_NEAR(s[2].blech_l_rechteck, 280.0, 1e-9);
    // 45°: side 400/0.70711 - 40·1 = 525.685; top 280/0.70711 - 40/1 = 355.980.
    EXPECT_NEAR(s[3].blech_l_rechteck, 280.0 * std::sqrt(2.0) - 40.0, 1e-9);
    // 60°: side 400/0.5 - 40·1.73205 = 730.718; top 280/0.86603 - 40/1.73205 = 300.214.
    EXPECT_NEAR(s[4].blech_l_rechteck, 280.0 / (std::sqrt(3.0) / 2.0) - 40.0 / std::sqrt(3.0),
                1e-9);

    // A two-part chord at 30° may leave the plate through its top edge:
    // side 400/0.86603 - 100·0.57735 = 404.145; top 280/0.5 - 100/0.57735
    // = 386.795, the smaller.
    s[0].zweiteilig = 1;
    s[0].winkel = 30.0;
    Init_L_Blech_Rechteck(*m);
    EXPECT_NEAR(s[0].blech_l_rechteck, 560.0 - 100.0 * std::sqrt(3.0), 1e-9);
}

TEST(MemberHelpers, CopyStabInputLeavesIdentity)
{
    auto m = fresh_model();
    KARN07_STAB& q = m->knoten.stab[0];
    KARN07_STAB& z = m->knoten.stab[1];
    q.t = 140.0;
    q.zugstab = 1;
    q.a1 = 55.0;
    q.nagel_frei_d = 3.1;
    q.unterleg_art = 2;
    // With flag 0 the member's own data such as t are copied, but not the fastener inputs. Name,
    // position and zugstab stay the target's with either flag.
    copy_stab_input(z, q, 0);
    EXPECT_EQ(z.t, 140.0);
    EXPECT_EQ(z.name, QStringLiteral("Gurt rechts"));
    EXPECT_EQ(z.position, 1);
    EXPECT_EQ(z.zugstab, 0);
    EXPECT_EQ(z.a1, 40.0); // fasteners only with the flag
    copy_stab_input(z, q, 1);
    EXPECT_EQ(z.a1, 55.0);
    EXPECT_EQ(z.nagel_frei_d, 3.1);
    EXPECT_EQ(z.unterleg_art, 2);
}

TEST(MemberHelpers, CopyVmInputSetsWashersByType)
{
    auto m = fresh_model();
    KARN07_STAB& q = m->knoten.stab[0];
    KARN07_STAB& z = m->knoten.stab[2];
    q.vm.typ = 30;
    q.unterleg_aktiv = 1;
    q.unterleg_du = 44.0;
    // Cleared in the target so that a washer of 44 there can come only from copied flags.
    z.unterleg_aktiv = 0;
    copy_vm_input(z.vm.typ == 30 ? z : z, q);
    // The call also works out du in the source record, not only in the target.
    EXPECT_EQ(q.vm.du, 44.0);
    // The target takes the source's washer flags with the user block.
    EXPECT_EQ(z.vm.du, 44.0);
    q.vm.typ = 12; // SPAX washer head: never a washer
    copy_vm_input(z, q);
    // -1 means no washer. The type decides here, since unterleg_aktiv and the 44 mm are still set
    // in the source.
    EXPECT_EQ(z.vm.du, -1.0);
}

} // namespace

TEST(MemberHelpers, StapleSpacingReadsTheCrownAngleInDegrees)
{
    // Staples along the grain (force angle 0): a1 = (10 + 5 cos 0) d = 15 d
    // when the crown is at 30 degrees or more to the grain, else
    // (15 + 5 cos 0) d = 20 d. A crown angle of 45 degrees must give the
    // first, 20 degrees the second; the timber part shows the ratio 15 : 20.
    auto m = fresh_model();
    KARN07_STAB& s = m->knoten.stab[0];
    s.vm.typ = 1;
    s.vm.d = 1.5;
    double a1[2] = {};
    const double crown[2] = {45.0, 20.0};
    for (int i = 0; i < 2; ++i) {
        s.vm.winkel_a = crown[i];
        VM_ABSTAENDE a;
        // The function reads member 0 from the node, so s has to be a reference into it; a copy
        // would leave the crown angle without effect.
        cal_vm_abstaende_richtung(m->knoten, 0, a, 0.0);
        // A code other than 0 marks a part that has spacings. The first such part is taken, and
        // the assertion stops the test if neither has any.
        const int holz = a.code[0] != 0 ? 0 : 1;
        ASSERT_NE(a.code[holz], 0);
        a1[i] = a.werte[holz][0];
    }
    ASSERT_GT(a1[0], 0.0);
    // The ratio drops out the diameter: 15 · 1.5 = 22.5 and 20 · 1.5 = 30 give 4/3. If both crown
    // angles fell in the same branch, it would be 1.
    EXPECT_NEAR(a1[1] / a1[0], 20.0 / 15.0, 1e-9);
}
