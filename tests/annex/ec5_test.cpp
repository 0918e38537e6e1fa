#include "annex/nad.h"
#include "annex_fixture.h"

#include <gtest/gtest.h>

namespace {

void Expect_Default_Values(const EC5_PARAMETER& p)
{
    EXPECT_EQ(p.format_version, 17);
    EXPECT_DOUBLE_EQ(p.gamma_m_lvl_plywood_osb, 1.2);
    EXPECT_DOUBLE_EQ(p.gamma_m_punched_plates, 1.25);
    EXPECT_DOUBLE_EQ(p.gamma_m_solid_timber, 1.3);
    EXPECT_DOUBLE_EQ(p.gamma_m_accidental, 1.0);
    EXPECT_DOUBLE_EQ(p.k_mod[4][2], 0.90);  // sehr kurz, service class 3
    EXPECT_DOUBLE_EQ(p.k_mod[1][2], 0.55);  // lange, service class 3
    EXPECT_DOUBLE_EQ(p.k_def[2], 2.0);
    EXPECT_DOUBLE_EQ(p.w_limits[1][1], 100);  // w_fin of a cantilever: l/100
    EXPECT_EQ(p.k_cr_rule, 1);
    EXPECT_DOUBLE_EQ(p.k_cr_solid_glulam, 0.67);
    EXPECT_DOUBLE_EQ(p.k_shape_factor, 0.15);
    EXPECT_DOUBLE_EQ(p.k_shape_max, 2.0);
    EXPECT_DOUBLE_EQ(p.gamma_m_clt, 1.3);
    EXPECT_EQ(p.fire_switch, 1);
}

} // namespace

TEST(Ec5Set, DefaultsWriteTheDocumentedBodyAndReadBackUnchanged)
{
    EC5_PARAMETER p;
    Init_EC5_Parameters(&p);
    Expect_Default_Values(p);
    const std::string body = Written([&](FILE* f) { Write_EC5_Section(f, &p); });
    // Line 18 with the defaults: the six deflection denominators, the crack
    // rule with its two values, the w_net,fin combination, the fire switch
    // and gamma_M of fire.
    EXPECT_NE(body.find("\n 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n"), std::string::npos) << body;
    EXPECT_EQ(body.substr(0, 12), " 17\n 0\n 0\n 0");
    EXPECT_NE(body.find("\n 1.300000 1.300000 1.200000 1.300000 1.300000 1.300000\n"), std::string::npos);
    EXPECT_NE(body.find("\n 0.60 0.70 0.80 0.90 1.10\n 0.60 0.70 0.80 0.90 1.10\n 0.50 0.55 0.65 0.70 0.90\n"),
              std::string::npos);
    EXPECT_EQ(body.substr(body.size() - 11), " 1.300000 \n");

    EC5_PARAMETER q;
    q.k_cr_rule = 7;  // overwritten by the reader's defaults
    Text_File file(body);
    EXPECT_EQ(Read_EC5_Section(file.get(), &q, 1), 0);
    Expect_Default_Values(q);
}

TEST(Ec5Set, ChangedValuesSurviveTheRoundTripAndLine4HasNoEffect)
{
    EC5_PARAMETER p;
    p.annex_version = 1;
    p.use_table_na1 = 1;
    p.use_na11 = 1;
    p.gamma_m_lvl_plywood_osb = 1.35;
    p.gamma_m_mdf = 1.4;
    p.gamma_m_gypsum = 1.45;
    p.k_mod[2][1] = 0.85;
    p.k_cr_rule = 0;  // line 4 then carries 1 in its old switch
    p.k_cr_solid_glulam = 0.5;
    p.w_net_fin_combination = 2;
    p.fire_switch = 0;
    p.gamma_m_fire = 1.1;
    p.increase_sill_bearing_na21 = 1;
    p.enlarge_holes_na7 = 1;
    p.k_shape_factor = 0.05;
    p.ltb_glulam_factor = 0.9;
    p.gamma_m_clt = 1.25;
    const std::string body = Written([&](FILE* f) { Write_EC5_Section(f, &p); });
    EXPECT_NE(body.find("\n 1 0.500000 0.500000 1.000000\n"), std::string::npos) << body;

    EC5_PARAMETER q;
    Text_File file(body);
    ASSERT_EQ(Read_EC5_Section(file.get(), &q, 1), 0);
    EXPECT_EQ(q.annex_version, 1);
    EXPECT_EQ(q.use_table_na1, 1);
    EXPECT_EQ(q.use_na11, 1);
    EXPECT_DOUBLE_EQ(q.gamma_m_lvl_plywood_osb, 1.35);
    EXPECT_DOUBLE_EQ(q.gamma_m_mdf, 1.4);
    EXPECT_DOUBLE_EQ(q.gamma_m_gypsum, 1.45);
    EXPECT_DOUBLE_EQ(q.k_mod[2][1], 0.85);
    EXPECT_EQ(q.k_cr_rule, 0);
    EXPECT_DOUBLE_EQ(q.k_cr_solid_glulam, 0.5);
    EXPECT_EQ(q.w_net_fin_combination, 2);
    EXPECT_EQ(q.fire_switch, 0);
    EXPECT_DOUBLE_EQ(q.gamma_m_fire, 1.1);
    EXPECT_EQ(q.increase_sill_bearing_na21, 1);
    EXPECT_EQ(q.reduce_wall_capacity_na20, 0);
    EXPECT_EQ(q.enlarge_holes_na7, 1);
    EXPECT_DOUBLE_EQ(q.k_shape_factor, 0.05);
    EXPECT_DOUBLE_EQ(q.ltb_glulam_factor, 0.9);
    EXPECT_DOUBLE_EQ(q.gamma_m_clt, 1.25);
}

TEST(Ec5Set, OlderBodiesAreUpgradedByTheirAnnexVersion)
{
    struct Case {
        const char* what;
        const char* body;
        int use_table_na1;
        double gamma_m_particleboard;
        double gamma_m_glulam;
        double k_mod_mittel_nkl3;
        int na21, na20, na816, na7;
        double k_shape_factor, k_shape_max;
        double gamma_m_clt;
    } cases[] = {
        // Format 1, German annex: only NA.1 is read; the NA switches that
        // the body lacks follow the annex version, k_shape becomes the
        // German 1 + 0.05 h/b <= 1.3; every gamma_M keeps its default.
        {"format 1 annex 1", " 1\n 1\n 1\n 0 0.67 0.67 1.0\n", 1, 1.3, 1.3, 0.65, 1, 1, 1, 1, 0.05, 1.3, 1.3},
        // Format 7, recommended values: gamma_M, k_mod, k_def and deflection
        // limits are read, the NA switches stay 0 and k_shape 1 + 0.15 h/b <= 2.0.
        {"format 7 annex 0",
         " 7\n 0\n 0\n 0 0.67 0.67 1.0\n 0\n 1.3 1.35 1.2 1.4 1.3 1.3\n 1.3 1.3 1.3 1.25 1.0\n 1.3 1.3\n 0\n 0\n 0\n"
         " 0 0\n 0 1.3 1.35 1.0\n 0.6 0.7 0.8 0.9 1.1\n 0.6 0.7 0.8 0.9 1.1\n 0.5 0.55 0.6 0.7 0.9\n 0.6 0.8 2.0\n"
         " 300 200 300 150 100 150\n",
         0, 1.4, 1.35, 0.6, 0, 0, 0, 0, 0.15, 2.0, 1.3},
        // Format 12 (NA.21 and NA.20 present), German: the two later
        // switches become 1, the two present ones keep what was read.
        {"format 12 annex 1",
         " 12\n 1\n 1\n 0 0.67 0.67 1.0\n 1\n 1.3 1.3 1.3 1.3 1.3 1.3\n 1.3 1.3 1.3 1.25 1.0\n 1.3 1.3\n 1\n 1\n 1\n"
         " 1 1\n 0 1.3 1.3 1.0\n 0.6 0.7 0.8 0.9 1.1\n 0.6 0.7 0.8 0.9 1.1\n 0.5 0.55 0.65 0.7 0.9\n 0.6 0.8 2.0\n"
         " 300 200 300 150 100 150 2 0.67 1.0 2 1 1.0\n 0\n 0\n",
         1, 1.3, 1.3, 0.65, 0, 0, 1, 1, 0.05, 1.3, 1.3},
        // Format 17 without its last line: all other fields are read,
        // gamma_M of cross-laminated timber keeps 1.3.
        {"format 17 without line 24",
         " 17\n 0\n 0\n 0 0.67 0.67 1.0\n 0\n 1.3 1.3 1.2 1.3 1.3 1.3\n 1.3 1.3 1.3 1.25 1.0\n 1.3 1.3\n 0\n 0\n 0\n"
         " 0 0\n 0 1.3 1.3 1.0\n 0.6 0.7 0.8 0.9 1.1\n 0.6 0.7 0.8 0.9 1.1\n 0.5 0.55 0.65 0.7 0.9\n 0.6 0.8 2.0\n"
         " 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n 1  \n 0  \n 1  \n 0  \n 0.1 1.8 0.95\n",
         0, 1.3, 1.3, 0.65, 1, 0, 1, 0, 0.1, 1.8, 1.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EC5_PARAMETER p;
        Text_File file(c.body);
        Read_EC5_Section(file.get(), &p, 1);
        EXPECT_EQ(p.use_table_na1, c.use_table_na1);
        EXPECT_DOUBLE_EQ(p.gamma_m_particleboard, c.gamma_m_particleboard);
        EXPECT_DOUBLE_EQ(p.gamma_m_glulam, c.gamma_m_glulam);
        EXPECT_DOUBLE_EQ(p.k_mod[2][2], c.k_mod_mittel_nkl3);
        EXPECT_EQ(p.increase_sill_bearing_na21, c.na21);
        EXPECT_EQ(p.reduce_wall_capacity_na20, c.na20);
        EXPECT_EQ(p.reduce_tension_na816, c.na816);
        EXPECT_EQ(p.enlarge_holes_na7, c.na7);
        EXPECT_DOUBLE_EQ(p.k_shape_factor, c.k_shape_factor);
        EXPECT_DOUBLE_EQ(p.k_shape_max, c.k_shape_max);
        EXPECT_DOUBLE_EQ(p.gamma_m_clt, c.gamma_m_clt);
    }
}

TEST(Ec5Set, DamagedBodyKeepsWhatWasReadAndDefaultsTheRest)
{
    // Format 3 whose second gamma line breaks after MDF: MDF is read, the
    // soft fibreboard factor and everything after keep their defaults, and
    // no annex-version completion runs (the switches stay 0 under annex 1).
    EC5_PARAMETER p;
    Text_File file(" 3\n 1\n 1\n 0 0.67 0.67 1.0\n 1\n 1.3 1.3 1.4 1.4 1.4 1.4\n 1.45 x\n");
    EXPECT_NE(Read_EC5_Section(file.get(), &p, 1), 0);
    EXPECT_DOUBLE_EQ(p.gamma_m_lvl_plywood_osb, 1.4);
    EXPECT_DOUBLE_EQ(p.gamma_m_mdf, 1.45);
    EXPECT_DOUBLE_EQ(p.gamma_m_soft_fibreboard, 1.3);
    EXPECT_EQ(p.reduce_tension_na816, 0);
    EXPECT_DOUBLE_EQ(p.k_shape_factor, 0.15);

    // A null file only clears the format version.
    EC5_PARAMETER q;
    EXPECT_EQ(Read_EC5_Section(nullptr, &q, 1), 0);
    EXPECT_EQ(q.format_version, 0);
}

TEST(Ec5Set, GermanNamesOfTheDesignRulesAreTheSameFields)
{
    EC5_PARAMETER p;
    p.annex_version = 1;
    p.gamma_m_connections = 1.4;
    p.k_cr_rule = 2;
    EXPECT_EQ(p.na_deutschland, 1);
    EXPECT_DOUBLE_EQ(p.gamma_m_verbindungen, 1.4);
    EXPECT_EQ(p.kcr_modus, 2);
    p.gamma_m_vollholz = 1.25;
    EXPECT_DOUBLE_EQ(p.gamma_m_solid_timber, 1.25);
    EC9_PARAMETER a;
    EXPECT_DOUBLE_EQ(a.gamma_m1, 1.1);  // EN 1999-1-1 gamma_M1 of the cross section
}

// A partial safety factor of an annex file that is not finite is refused as
// "abc" is: the set keeps its default, never a NaN that would let every
// check pass.
TEST(Ec5Set, NumberThatIsNotFiniteKeepsTheDefaultAsAbcDoes)
{
    EC5_PARAMETER p;
    Init_EC5_Parameters(&p);
    p.k_shape_factor = 0.2;
    p.gamma_m_clt = 1.25;
    const std::string body = Written([&](FILE* f) { Write_EC5_Section(f, &p); });
    const std::string clt = " 1.250000 \n";
    ASSERT_EQ(body.substr(body.size() - clt.size()), clt);
    const size_t shape = body.rfind(" 0.200000 ");
    ASSERT_NE(shape, std::string::npos);
    for (const char* bad : {"nan", "-nan", "inf", "-inf", "infinity", "1e999", "3E686", "abc"}) {
        SCOPED_TRACE(bad);
        EC5_PARAMETER q;
        Text_File last(body.substr(0, body.size() - clt.size()) + " " + bad + " \n");
        EXPECT_EQ(Read_EC5_Section(last.get(), &q, 1), 0);  // the count of the failed conversion
        EXPECT_DOUBLE_EQ(q.gamma_m_clt, 1.3);
        EXPECT_DOUBLE_EQ(q.k_shape_factor, 0.2);

        EC5_PARAMETER r;
        Text_File middle(body.substr(0, shape) + " " + bad + body.substr(shape + 9));
        Read_EC5_Section(middle.get(), &r, 1);
        EXPECT_DOUBLE_EQ(r.k_shape_factor, 0.15);
        EXPECT_DOUBLE_EQ(r.gamma_m_clt, 1.3);
    }
}
