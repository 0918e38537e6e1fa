#include "tools/profilgen/profilgen.h"

#include <gtest/gtest.h>

#include "testhilfe.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::string SOURCE = KARN07_SOURCE_DIR;

Profile_Record Record_Of(const std::string& table, const std::string& name)
{
    std::vector<Profile_Dimensions> rows;
    std::string error;
    EXPECT_TRUE(Read_Profile_Table(SOURCE + "/data/steel/" + table, &rows, &error)) << error;
    for (const Profile_Dimensions& d : rows)
        if (d.name == name) {
            Profile_Record record;
            EXPECT_TRUE(Make_Profile_Record(d, &record, &error)) << error;
            return record;
        }
    ADD_FAILURE() << name << " not in " << table;
    return Profile_Record{};
}


}  // namespace

// The computed values against the published tables of EN 10365, within 0.5 %.
TEST(ProfileGenerator, RolledSectionsMatchThePublishedTables)
{
    struct Value {
        int index;
        double published;
    };
    struct Case {
        const char* table;
        const char* name;
        std::vector<Value> values;
    };
    const Case cases[] = {
        {"ipe.csv", "IPE200",
         {{PW_A, 28.48}, {PW_I_1, 1943}, {PW_W_1_POS, 194.3}, {PW_W_PL_Y, 220.6}, {PW_I_2, 142.4},
          {PW_W_PL_Z, 44.61}, {PW_I_T, 6.98}, {PW_I_OMEGA, 12.99e3}}},
        {"hea.csv", "HEA200",
         {{PW_A, 53.83}, {PW_I_1, 3692}, {PW_I_2, 1336}, {PW_W_PL_Y, 429.5}, {PW_I_T, 20.98},
          {PW_I_OMEGA, 108.0e3}}},
        {"heb.csv", "HEB200",
         {{PW_A, 78.08}, {PW_I_1, 5696}, {PW_I_2, 2003}, {PW_W_PL_Y, 642.5}, {PW_I_T, 59.28},
          {PW_I_OMEGA, 171.1e3}}},
        // Sloped flanges: IPN 200 A 33.4, I_y 2140, I_z 117; UPN 200 A 32.2, I_y 1910, I_z 148, e_y 2.01.
        {"ipn.csv", "IPN200", {{PW_A, 33.4}, {PW_I_1, 2140}, {PW_I_2, 117}}},
        {"upn.csv", "UPN200", {{PW_A, 32.2}, {PW_I_1, 1910}, {PW_I_2, 148}, {PW_E_Y, 2.01}}},
        // EN 10056-1 L 100 x 10: A 19.2, I_u 280, I_v 73.0, e 2.82.
        {"winkel.csv", "L100X10", {{PW_A, 19.2}, {PW_I_1, 280}, {PW_I_2, 73.0}, {PW_E_Y, 2.82}, {PW_E_Z, 2.82}}},
        // EN 10210-2 100 x 100 x 5: A 18.7, I 279, I_t 439; 168.3 x 5: A 25.7, I 856, W_pl 133.
        {"hohlprofile.csv", "QRO100X5", {{PW_A, 18.7}, {PW_I_1, 279}, {PW_I_T, 439}}},
        {"hohlprofile.csv", "RO168.3X5", {{PW_A, 25.7}, {PW_I_1, 856}, {PW_W_PL_Y, 133}}},
    };
    for (const Case& c : cases) {
        const Profile_Record r = Record_Of(c.table, c.name);
        for (const Value& v : c.values)
            EXPECT_NEAR(r.values[v.index], v.published, 0.005 * v.published) << c.name << " value " << v.index;
    }
}

TEST(ProfileGenerator, RecordLayoutOfAnAngle)
{
    const Profile_Record r = Record_Of("winkel.csv", "L100X10");
    EXPECT_STREQ(r.name, "L100X10");
    EXPECT_STREQ(r.type, "L   ");
    // Area by hand: 2*100*10 - 10*10 + (1 - pi/4)*12^2 - 2*(1 - pi/4)*6^2
    // = 1900 + 30.90 - 15.45 = 1915.45 mm2.
    EXPECT_NEAR(r.values[PW_A], 19.1545, 1e-3);
    EXPECT_NEAR(r.values[PW_MASS], 19.1545 * 0.785, 1e-3);
    // Equal legs: the principal axis lies at 45 degrees.
    EXPECT_NEAR(r.values[PW_TAN_ALPHA], 1.0, 1e-6);
    EXPECT_GT(r.values[PW_I_1], r.values[PW_I_2]);
    EXPECT_FLOAT_EQ(r.values[PW_R], 1.2f);
    // No plastic moduli for angles.
    EXPECT_EQ(r.values[PW_W_PL_Y], 0.0f);
}

TEST(ProfileGenerator, ShippedCatalogueIsTheGeneratorsOutput)
{
    const std::string out = testing::TempDir() + "/PROFIL.generated";
    std::string error;
    const int n = Write_Profile_Catalogue(SOURCE + "/data/steel", out, &error);
    ASSERT_GT(n, 0) << error;
    EXPECT_LE(n, PROFIL_MAX_RECORDS);
    const std::string shipped = Slurp(SOURCE + "/data/PROFIL");
    const std::string generated = Slurp(out);
    EXPECT_EQ(generated.size(), static_cast<size_t>(n) * PROFIL_RECORD_BYTES);
    EXPECT_TRUE(shipped == generated) << "data/PROFIL is not the output of profilgen for data/steel";
    std::remove(out.c_str());
}

TEST(ProfileGenerator, MalformedTableLinesAreRefusedWithTheirLine)
{
    const std::string path = testing::TempDir() + "/bad.csv";
    const char* bodies[] = {"IPE1;100;50\n", "IPE1;100;50;4;x;5;0\n", "IPE1;100;50;4;-1;5;0\n",
                            "IPEABCDEFGHIJKLMNO;100;50;4;6;5;0\n"};
    for (const char* body : bodies) {
        {
            std::ofstream o(path);
            o << "# Kopf\nname;h;b;s;t;r;r2\nIPE0;80;46;3.8;5.2;5;0\n" << body;
        }
        std::vector<Profile_Dimensions> rows;
        std::string error;
        EXPECT_FALSE(Read_Profile_Table(path, &rows, &error)) << body;
        EXPECT_NE(error.find(":4:"), std::string::npos) << error;
    }
    std::remove(path.c_str());
}
