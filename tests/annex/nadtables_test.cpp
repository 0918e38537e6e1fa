// The EN 1990, EN 1992, EN 1993, EN 1996 and EN 1999 tables of the annex sets and the compare
// and copy operations of every set.

#include "annex/nadtables.h"

#include "annex/nad.h"
#include "annex_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

// ---------------------------------------------------------------------------
// Compare and copy.

TEST(AnnexCompare, EN1993PartsWithinTheirToleranceAndVersions)
{
    EC3_PARAMETER a, b;
    Init_EC3_Parameters(&a);
    Init_EC3_Parameters(&b);
    EXPECT_EQ(EC3_1_Params_Differ(&a.ec3_1, &b.ec3_1), 0);
    // 0.00005 lies within the tolerance of 0.0001; 0.0002 does not.
    b.ec3_1.gamma_m0 += 0.00005;
    EXPECT_EQ(EC3_1_Params_Differ(&a.ec3_1, &b.ec3_1), 0);
    b.ec3_1.gamma_m0 += 0.00015;
    EXPECT_EQ(EC3_1_Params_Differ(&a.ec3_1, &b.ec3_1), 1);
    EXPECT_EQ(EC3_Params_Differ(&a, &b), 1);
    // Sets of EN 1993-1-1 below version 2 compare as equal, whatever they hold.
    b.ec3_1.format_version = 1;
    EXPECT_EQ(EC3_1_Params_Differ(&a.ec3_1, &b.ec3_1), 0);
    EXPECT_EQ(EC3_Params_Differ(&a, &b), 0);
    b.ec3_1 = a.ec3_1;
    b.ec3_1.kc_from_table_6_6 = 0;   // ints exactly
    EXPECT_EQ(EC3_1_Params_Differ(&a.ec3_1, &b.ec3_1), 1);
    b.ec3_1 = a.ec3_1;

    b.ec3_8.gamma_mf[1][1] += 0.001;
    EXPECT_EQ(EC3_8_Params_Differ(&a.ec3_8, &b.ec3_8), 1);
    EXPECT_EQ(EC3_Params_Differ(&a, &b), 1);
    b.ec3_8.format_version = 0;   // EN 1993-1-8 below version 1: equal
    EXPECT_EQ(EC3_8_Params_Differ(&a.ec3_8, &b.ec3_8), 0);
    EXPECT_EQ(EC3_8_Params_Differ(nullptr, &b.ec3_8), 1);
    b.ec3_8 = a.ec3_8;
    b.annex_version = 1;
    EXPECT_EQ(EC3_Params_Differ(&a, &b), 1);
}

TEST(AnnexCompare, CopiesSkipTheFormatVersion)
{
    EC3_PARAMETER a, b;
    Init_EC3_Parameters(&a);
    Init_EC3_Parameters(&b);
    a.annex_version = 1;
    a.ec3_1.format_version = 2;
    a.ec3_1.gamma_m1 = 1.1;
    a.ec3_8.format_version = 1;
    a.ec3_8.eta = 1.0;
    Copy_EC3_Parameters(&b, &a);
    EXPECT_EQ(b.annex_version, 0);
    EXPECT_EQ(b.ec3_1.format_version, EC3_1_FORMAT_VERSION);
    EXPECT_EQ(b.ec3_8.format_version, EC3_8_FORMAT_VERSION);
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_m1, 1.1);
    EXPECT_DOUBLE_EQ(b.ec3_8.eta, 1.0);

    EC5_PARAMETER c, d;
    c.format_version = 12;
    c.gamma_m_glulam = 1.25;
    EC5_Params_Copy(&d, &c);
    EXPECT_EQ(d.format_version, EC5_FORMAT_VERSION);
    EXPECT_DOUBLE_EQ(d.gamma_m_glulam, 1.25);

    EC9_PARAMETER e, g;
    e.format_version = 1;
    e.annex_version = 1;
    e.c_6_15 = 1.0;
    EC9_Params_Copy(&g, &e);
    EXPECT_EQ(g.format_version, EC9_FORMAT_VERSION);
    EXPECT_EQ(g.annex_version, 1);
    EXPECT_EQ(EC9_Params_Equal(&e, &g), 1);   // the format version is not compared

    EC0_PARAMETER h, k;
    h.format_version = 3;
    h.rail_alpha[2] = 0.8;
    EC0_Params_Copy(&k, &h);
    EXPECT_EQ(k.format_version, 0);
    EXPECT_DOUBLE_EQ(k.rail_alpha[2], 0.8);
    EXPECT_EQ(EC0_Params_Differ(&h, &k), 0);   // the leading int is not compared

    EC6_PARAMETER m, n;
    m.annex_version = 1;
    m.gamma_m_acc = 1.3;
    EC6_Params_Copy(&n, &m);
    EXPECT_EQ(EC6_Params_Equal(&m, &n), 1);
    EC6_Params_Copy(nullptr, &m);
    EC9_Params_Copy(&g, nullptr);
    EC0_Params_Copy(nullptr, nullptr);
}

TEST(AnnexCompare, TheOtherSets)
{
    // EN 1995: exact, and sets up to version 9 always equal; the fire
    // factor and the switch stored with it are left out.
    EC5_PARAMETER a, b;
    EXPECT_EQ(EC5_Params_Differ(&a, &b), 0);
    b.gamma_m_fire = 1.2;
    b.fire_switch = 0;
    EXPECT_EQ(EC5_Params_Differ(&a, &b), 0);
    b.k_def[2] += 1e-9;
    EXPECT_EQ(EC5_Params_Differ(&a, &b), 1);
    b.format_version = 9;
    EXPECT_EQ(EC5_Params_Differ(&a, &b), 0);
    b = a;
    b.na_deutschland = 1;
    EXPECT_EQ(EC5_Params_Differ(&a, &b), 1);

    // EN 1996 and EN 1999: equal within 0.0001, leading int included.
    EC6_PARAMETER c, d;
    d.gamma_m_sls += 0.00005;
    EXPECT_EQ(EC6_Params_Equal(&c, &d), 1);
    d.gamma_m_sls += 0.0002;
    EXPECT_EQ(EC6_Params_Equal(&c, &d), 0);
    d = c;
    d.annex_version = 1;
    EXPECT_EQ(EC6_Params_Equal(&c, &d), 0);
    EXPECT_EQ(EC6_Params_Equal(&c, nullptr), 0);
    EC9_PARAMETER e, f;
    f.gamma_mp_ser = 1.1;
    EXPECT_EQ(EC9_Params_Equal(&e, &f), 0);
    EXPECT_EQ(EC9_Params_Equal(nullptr, &f), 0);

    // EN 1990: all 383 factors, the last one included.
    EC0_PARAMETER g, h;
    h.rail_alpha[2] = 0.00005;
    EXPECT_EQ(EC0_Params_Differ(&g, &h), 0);
    h.rail_alpha[2] = 0.0002;
    EXPECT_EQ(EC0_Params_Differ(&g, &h), 1);
    h = g;
    h.bld_gamma_persistent[6][1] = 1.0;   // a reserved pair counts too
    EXPECT_EQ(EC0_Params_Differ(&g, &h), 1);
}

// ---------------------------------------------------------------------------
// Prints.

class AnnexTables : public AnnexEnv {
protected:
    void SetUp() override
    {
        AnnexEnv::SetUp();
        Install_NAD_Table_Printers();
    }
    void TearDown() override
    {
        Set_NAD_Table_Printers(nullptr);
        AnnexEnv::TearDown();
    }
    fs::path Golden(const std::string& name) const { return fs::path(KARN07_TEST_DIR) / "data" / name; }
    void Expect_Golden(const std::string& text, const std::string& name)
    {
        // KARN07_WRITE_GOLDEN=1 writes the golden files anew (to be looked at).
        if (std::getenv("KARN07_WRITE_GOLDEN"))
            Write_All(Golden(name), text);
        EXPECT_EQ(text, Read_All(Golden(name))) << name;
    }
};

TEST_F(AnnexTables, GoldenTablesOfBothBuiltInSets)
{
    struct Case {
        const char* annex;
        const char* suffix;
    } cases[] = {{"EC-Standardparameter", "standard"}, {"Deutschland", "deutschland"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.annex);
        Activate_NAD_By_Name(c.annex);
        Expect_Golden(Written([](FILE* f) { Print_EC3_NAD_Parameters(f); }),
                      std::string("ec3_") + c.suffix + ".ulx");
        Expect_Golden(Written([](FILE* f) { Print_EC6_NAD_Parameters(f); }),
                      std::string("ec6_") + c.suffix + ".ulx");
        Expect_Golden(Written([](FILE* f) { Print_EC9_NAD_Parameters(f); }),
                      std::string("ec9_") + c.suffix + ".ulx");
        Expect_Golden(Written([](FILE* f) { Print_EC0_NAD_Parameters(f); }),
                      std::string("ec0_") + c.suffix + ".ulx");
        Expect_Golden(Written([](FILE* f) { Print_EC2_NAD_Parameters(f); }),
                      std::string("ec2_") + c.suffix + ".ulx");
    }
}

TEST_F(AnnexTables, HiddenRowsKeepTitleAndEmptyTable)
{
    // Program 34 takes EN 1993 items 0 and 4 only: EN 1993-1-8 (items 0 and
    // 3) keeps its title and an empty table; -1-5, -1-9 and -6 as well.
    Program("34", "8");
    Activate_NAD_By_Name("EC-Standardparameter");
    const std::string text = Written([](FILE* f) { Print_EC3_8_NAD_Parameters(f); });
    EXPECT_EQ(text.find("2.2(2)"), std::string::npos);
    EXPECT_NE(text.find("EN 1993-1-8"), std::string::npos);
    EXPECT_NE(text.find(" Kapitel      Wert                          Bedeutung\n#END_OF_TEXT\n"), std::string::npos);
    const std::string part1 = Written([](FILE* f) { Print_EC3_1_NAD_Parameters(f); });
    EXPECT_NE(part1.find("au\xE1" "ergew\x94hnliche Situation"), std::string::npos);
    EXPECT_EQ(part1.find("Bruchversagen"), std::string::npos);   // item 1 off
    EXPECT_EQ(part1.find("2.3(1)"), std::string::npos);          // no EN 1993-1-2
}

TEST_F(AnnexTables, ItemListsOfAProgram)
{
    // Group 3 items 0 and 3 (not 2): EN 1993-1-8 is printed. Group 6 item 0
    // only; group 9 no item: the constant C stays.
    Program("77", "-1\n 0 0 0 1001 0 0 10 0 0 000");
    Activate_NAD_By_Name("EC-Standardparameter");
    const std::string ec3 = Written([](FILE* f) { Print_EC3_8_NAD_Parameters(f); });
    EXPECT_NE(ec3.find(" 2.2(2)"), std::string::npos);
    EXPECT_NE(ec3.find("\xC0\xCE\\M3,ser\xCEr = 1.10 "), std::string::npos);
    const std::string ec6 = Written([](FILE* f) { Print_EC6_NAD_Parameters(f); });
    EXPECT_NE(ec6.find("st\x84ndige und vor\x81" "bergehende"), std::string::npos);
    EXPECT_EQ(ec6.find("Erdbeben"), std::string::npos);
    EXPECT_NE(ec6.find(" 2.4.4"), std::string::npos);
    const std::string ec9 = Written([](FILE* f) { Print_EC9_NAD_Parameters(f); });
    EXPECT_EQ(ec9.find("6.1.3(1)"), std::string::npos);
    EXPECT_EQ(ec9.find("8.1.1(2)"), std::string::npos);
    EXPECT_NE(ec9.find("              C       = 1.20 "), std::string::npos);
}

TEST_F(AnnexTables, MasonryByApplicationNumber)
{
    // Without an item list: the accidental and seismic factors only for
    // the programs 94 and 100.
    struct Case {
        const char* number;
        bool seismic;
    } cases[] = {{"94", true}, {"100", true}, {"95", false}};
    for (const Case& c : cases) {
        Program(c.number, "64");
        Activate_NAD_By_Name("EC-Standardparameter");
        const std::string text = Written([](FILE* f) { Print_EC6_NAD_Parameters(f); });
        EXPECT_EQ(text.find("Erdbeben-Bemessungssituation") != std::string::npos, c.seismic) << c.number;
        EXPECT_NE(text.find(" 2.4.3"), std::string::npos);
    }
}

TEST_F(AnnexTables, LateralTorsionalBucklingLines)
{
    Activate_NAD_By_Name("EC-Standardparameter");
    EC3_PARAMETER* p = Get_EC3_Parameters();
    struct Case {
        int use_f, kc_table;
        const char* line;
    } cases[] = {
        // A given f stands for itself, whatever the k_c choice.
        {1, 1, " 6.3.2.3(2)   Faktor f = 0.90 "},
        {1, 0, " 6.3.2.3(2)   Faktor f = 0.90 "},
        {0, 1, " 6.3.2.3(2)   Beiwert k\xCE\\c\xCEr aus Tabelle 6.6"},
        {0, 0, " 6.3.2.3(2)   Beiwert k\xCE\\c\xCEr = 0.940"},
    };
    for (const Case& c : cases) {
        p->ec3_1.use_factor_f = c.use_f;
        p->ec3_1.kc_from_table_6_6 = c.kc_table;
        p->ec3_1.factor_f = 0.9;
        p->ec3_1.kc = 0.94;
        const std::string text = Written([](FILE* f) { Print_EC3_1_NAD_Parameters(f); });
        EXPECT_NE(text.find(c.line), std::string::npos) << c.line;
        EXPECT_EQ(text.find("Tabelle 6.6") != std::string::npos, c.use_f == 0 && c.kc_table == 1);
    }
}

TEST_F(AnnexTables, ShearLagCitesItsClause)
{
    Activate_NAD_By_Name("Deutschland");
    const std::string text = Written([](FILE* f) { Print_EC3_5_NAD_Parameters(f); });
    EXPECT_NE(text.find(" 3.3(1)       Anmerkung "), std::string::npos);
    EXPECT_EQ(text.find("3.1(1)"), std::string::npos);
}

TEST_F(AnnexTables, DispatchPrintsEveryTableItsCountsAskFor)
{
    Activate_NAD_By_Name("EC-Standardparameter");
    const std::string text = Written([](FILE* f) { Print_NAD_Parameters(f); });
    const std::string load = Written([](FILE* f) { Print_NAD_Load_Factors(f); });
    EXPECT_NE(load.find("Lastfaktoren (Hochbau)"), std::string::npos);
    for (const char* part : {"EN 1992-1-1", "EN 1993-1-1", "EN 1993-1-8", "EN 1993-1-5", "EN 1993-1-9", "EN 1993-6",
                             "EN 1999-1-1"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    // The dispatch never takes the EN 1996 table.
    EXPECT_EQ(text.find("EN 1996-1-1"), std::string::npos);
    // Without the printers only the EN 1993 head remains.
    Set_NAD_Table_Printers(nullptr);
    const std::string bare = Written([](FILE* f) { Print_NAD_Parameters(f); });
    EXPECT_EQ(bare.find("EN 1999-1-1"), std::string::npos);
}

TEST_F(AnnexTables, LoadFactorRows)
{
    Activate_NAD_By_Name("Deutschland");
    const std::string text = Written([](FILE* f) { Print_EC0_NAD_Parameters(f); });
    // The seismic building table: no row for the accidental actions (A5),
    // its last row the earthquake (A6).
    const size_t seismic = text.find("  der Erdbebenbemessungssituation\n");
    const size_t sls = text.find("  der Gebrauchstauglichkeits-", seismic);
    ASSERT_NE(seismic, std::string::npos);
    const std::string table = text.substr(seismic, sls - seismic);
    EXPECT_EQ(table.find("au\xE1" "ergew\x94hnliche Einwirkungen"), std::string::npos);
    EXPECT_NE(table.find(" Erdbeben                         "), std::string::npos);
    // Combination factors of buildings: rows 6 to 11 have no category.
    // " %-30s   %-5s   %5.2lf": 26 blanks after "Wind", 3 + 5 + 3 for the
    // empty category.
    EXPECT_NE(text.find("\n Wind" + std::string(37, ' ') + " 0.60"), std::string::npos);
    EXPECT_NE(text.find(" Wohn-, B\x81ror\x84ume                 A, B "), std::string::npos);
    // Bridges: twelve rows per table, without B11, B13 and B14.
    EXPECT_EQ(text.find("au\xE1" "ergw\x94hnliche Einwirkungen"), std::string::npos);
    EXPECT_EQ(text.find("\n Bauausf\x81hrung "), std::string::npos);
    // Railway: psi1 of LM 71 is the factor a, explained below the table.
    EXPECT_NE(text.find(" LM 71                               "), std::string::npos);
    EXPECT_NE(text.find("   a   "), std::string::npos);
    EXPECT_NE(text.find(" \xCEHa \xCEr "), std::string::npos);

    // A program that takes only the building half.
    Program("78", "-1\n 10 0 0 0 0 0 0 0 0 0");
    Activate_NAD_By_Name("Deutschland");
    const std::string building = Written([](FILE* f) { Print_EC0_NAD_Parameters(f); });
    EXPECT_NE(building.find("(Hochbau)"), std::string::npos);
    EXPECT_EQ(building.find("(Br\x81" "ckenbau)"), std::string::npos);
}

// ---------------------------------------------------------------------------
// EN 1992.

// A group 2 item string with the given items set.
std::string Items(std::initializer_list<int> items)
{
    std::string word(EC2_PRINT_ITEMS, '0');
    for (int k : items)
        word[static_cast<size_t>(k)] = '1';
    return word;
}

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST_F(AnnexTables, ConcreteBridgeProgramTakesTheBridgeFactors)
{
    // Only item 31 (with item 0 for the factor rows) in the list: item 30
    // stays clear, so the factor rows show the bridge set.
    Program("77", "-1\n 0 0 " + Items({0, 1, 31}) + " 0 0 0 0 0 0 0");
    Activate_NAD_By_Name("EC-Standardparameter");
    EC2_PARAMETER* p = Get_EC2_Parameters();
    p->gamma_c[0] = 1.45;
    p->gamma_c_2[0] = 1.65;
    p->gamma_s_2[3] = 1.05;
    EXPECT_EQ(EC2_Print_Item_Flags(), 1);
    EXPECT_EQ(ec2_print_items[30], 0);
    const std::string text = Written([](FILE* f) { Print_EC2_NAD_Parameters(f); });
    EXPECT_TRUE(Has(text, "\xC0\xCE\\c\xCEr = 1.65   \xC0\xCE\\s\xCEr = 1.15 ")) << text;
    EXPECT_TRUE(Has(text, "\xC0\xCE\\c\xCEr = 1.20   \xC0\xCE\\s\xCEr = 1.05         au\xE1" "ergew\x94hnliche"));
    EXPECT_FALSE(Has(text, "1.45"));
    // The building rows that need item 30 are left out; EN 1992-2 follows.
    EXPECT_FALSE(Has(text, " 3.1.6(1)P"));
    EXPECT_TRUE(Has(text, " 5.10.9(1)P"));
    EXPECT_TRUE(Has(text, "EN 1992-2 (EC 2, Betonbr\x81" "cken)"));

    // Neither 30 nor 31 in the list: the building values.
    Program("77", "-1\n 0 0 " + Items({0}) + " 0 0 0 0 0 0 0");
    Activate_NAD_By_Name("EC-Standardparameter");
    Get_EC2_Parameters()->gamma_c[0] = 1.45;
    EXPECT_EQ(EC2_Print_Item_Flags(), 0);
    EXPECT_EQ(ec2_print_items[30], 1);
    const std::string building = Written([](FILE* f) { Print_EC2_NAD_Parameters(f); });
    EXPECT_TRUE(Has(building, "\xC0\xCE\\c\xCEr = 1.45 "));
    EXPECT_FALSE(Has(building, "EN 1992-2"));
    EXPECT_FALSE(Has(building, "Erm\x81" "dung"));   // item 1 off
}

TEST_F(AnnexTables, ConcreteItemsByApplicationNumber)
{
    // Without an item list: items 0, 2 and 30 always, the rest by program.
    struct Case {
        const char* number;
        bool building, fire, bridge, fatigue_rows, cover;
    } cases[] = {
        {"32", true, true, false, true, true},
        {"58", true, false, false, false, true},
        {"114", false, false, true, true, false},
        {"54", true, true, true, true, false},
        {"999", true, false, false, false, false},   // in the table, no choice of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        Program(c.number, "4");
        Activate_NAD_By_Name("EC-Standardparameter");
        const std::string text = Written([](FILE* f) { Print_EC2_NAD_Parameters(f); });
        EXPECT_TRUE(Has(text, " 2.4.2.4(1)"));
        EXPECT_EQ(Has(text, " 3.1.6(1)P"), c.building);
        EXPECT_EQ(Has(text, "EN 1992-1-2"), c.fire);
        EXPECT_EQ(Has(text, " 3.1.6(101)P"), c.bridge);
        EXPECT_EQ(Has(text, "f\x81r Erm\x81" "dung"), c.fatigue_rows);
        EXPECT_EQ(Has(text, " 4.4.1.2(5)"), c.cover);
    }
    // A program outside the table sees every row.
    Program("5", "4");
    ::setenv("NUV_APPLICATION_NUMBER", "6", 1);
    Activate_NAD_By_Name("EC-Standardparameter");
    EC2_Print_Item_Flags();
    for (int k = 0; k < EC2_PRINT_ITEMS; ++k)
        EXPECT_EQ(ec2_print_items[k], 1) << k;
}

TEST_F(AnnexTables, ConcreteFunctionParametersUnderTheGermanRules)
{
    Activate_NAD_By_Name("EC-Standardparameter");
    EC2_PARAMETER* p = Get_EC2_Parameters();
    // Every row width: 14 characters of clause, the value to character 44.
    // "λlim s. NA-DE" is 13 wide: 14 + 13 + 17 blanks = 44.
    const std::string lambda_na = " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr s. NA-DE" + std::string(17, ' ') + "Grenzwert";
    struct Case {
        int national, form;
        std::string lambda, beam, shear, wall, kp;
    } cases[] = {
        {1, 2, lambda_na, "A\xCE\\s,min\xCEr s. NA-DE", "\xCB\xCE\\w,min\xCEr s. NA-DE", "A\xCE\\s,vmin\xCEr s. NA-DE",
         "k\xCE\\p\xCEr s. NA-DE"},
        // The constant wins over the annex; k_p has no switch.
        {1, 1, "\xC5\xCE\\lim\xCEr = 10.78", "A\xCE\\s,min\xCEr = 0.26  cm\xFD", "\xCB\xCE\\w,min\xCEr = 0.080",
         "A\xCE\\s,vmin\xCEr = 0.002", "k\xCE\\p\xCEr s. NA-DE"},
        // The recommended rules: the formulas with their coefficients.
        {0, 2, "\xC5\xCE\\lim\xCEr = 10.78 / n\xCE/1/2\xCEr", "A\xCE\\s,min\xCEr =  0.26 f\xCE\\ctm\xCEr/f\xCE\\yk\xCEr",
         "\xCB\xCE\\w,min\xCEr = 0.080 f\xCE\\ck\xCEr", "A\xCE\\s,vmin\xCEr = 0.002 A\xCE\\c\xCEr", "k\xCE\\p\xCEr = 1.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.national * 10 + c.form);
        p->annex_version = c.national;
        p->form_lambda_lim = p->form_as_min_beam = p->form_rho_w_min = p->form_as_vmin_wall = c.form;
        const std::string text = Written([](FILE* f) { Print_EC2_NAD_Parameters(f); });
        for (const std::string& part : {c.lambda, c.beam, c.shear, c.wall, c.kp})
            EXPECT_TRUE(Has(text, part)) << part;
        EXPECT_EQ(Has(text, "\xF2 0.0013 b\xCE\\t\xCEr d"), c.national == 0);
    }
}

TEST_F(AnnexTables, ConcreteRowsOfTheirOwnFields)
{
    Activate_NAD_By_Name("EC-Standardparameter");
    EC2_PARAMETER* p = Get_EC2_Parameters();
    // 9.2.1.4(1) is beta_2; beta_1 belongs to 9.2.1.2(1).
    p->beta_1 = 0.15;
    p->beta_2 = 0.35;
    // Names that fill their fields without a terminator print no more.
    std::memcpy(p->exposure_names[2], "XC1ab", EC2_EXPOSURE_NAME_SIZE);
    std::memcpy(p->joint_names[1], "abcdefghijk", EC2_JOINT_NAME_SIZE);
    p->joint_c[2] = 0.25;
    // A column lower bound at 0.0001 or below is not shown.
    p->as_min_column_lower = 0.0001;
    p->form_as_min_column = 1;
    p->as_min_column = 0.3;
    const std::string text = Written([](FILE* f) { Print_EC2_NAD_Parameters(f); });
    EXPECT_TRUE(Has(text, " 9.2.1.4(1)   \xBB\xCE\\2\xCEr = 0.35 "));
    EXPECT_TRUE(Has(text, " 9.2.1.2(1)   \xBB\xCE\\1\xCEr = 0.15 "));
    EXPECT_TRUE(Has(text, "              XC1ab      1.50      0.00\n"));
    EXPECT_TRUE(Has(text, " abcdefghijke Fugen\n"));
    EXPECT_TRUE(Has(text, "c = 0.25, \xC6 = 0.60, \xC7 = 0.60         glatte Fugen\n"));
    EXPECT_TRUE(Has(text, " 9.5.2(2)     A\xCE\\s,min\xCEr = 0.30 "));
    const size_t column = text.find(" 9.5.2(2)");
    ASSERT_NE(column, std::string::npos);
    const size_t next = text.find('\n', column) + 1;
    EXPECT_EQ(text.substr(next, text.find('\n', next) - next).find('\xF2'), std::string::npos);
    // K subscripts are held to 11 characters ("Kragträger" is 10).
    EXPECT_TRUE(Has(text, "K\xCE\\Kragtr\x84ger \xCEr = 0.40"));
}

}  // namespace
