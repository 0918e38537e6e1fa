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
    // Plastic moduli about the principal axes, the major one the larger.
    EXPECT_GT(r.values[PW_W_PL_Z], 0.0f);
    EXPECT_GT(r.values[PW_W_PL_Y], r.values[PW_W_PL_Z]);
    EXPECT_EQ(r.values[PW_S_1], r.values[PW_W_PL_Y]);
}

// L 100 x 50 x 8 of EN 10056-1 (r1 = 9, r2 = 4.5) by hand, in mm with the
// heel at the origin, x along the short leg, y along the long leg. A
// spandrel of radius r (square r x r less a quarter circle) has the area
// (1 - pi/4) r^2 = 0.214602 r^2, its centroid k r = 0.223368 r from both
// edges, k = (10 - 3 pi) / (3 (4 - pi)), the own moment (1 - 5 pi/16 -
// 0.214602 k^2) r^4 = 0.0075451 r^4 about either centroidal axis and the
// own product (19/24 - pi/4 - 0.214602 k^2) r^4 = -0.0044387 r^4 for a
// spandrel that extends from its corner in +x and +y (a toe spandrel
// extends in -x and -y: the same sign).
//   long leg 8 x 100:      A 800,     centre (4, 50)
//   short leg 42 x 8:      A 336,     centre (29, 4)
//   root spandrel r 9:     A +17.383, centre (10.010, 10.010)
//   toe spandrels r 4.5:   A -4.346 each, centres (6.995, 98.995), (48.995, 6.995)
//   A = 800 + 336 + 17.383 - 8.691 = 1144.69 mm2
//   e_x = (3200 + 9744 + 174.00 - 30.40 - 212.92) / 1144.69 = 12874.69 / 1144.69 = 11.247
//   e_y = (40000 + 1344 + 174.00 - 430.20 - 30.40) / 1144.69 = 41057.41 / 1144.69 = 35.868
//   I_x = 8*100^3/12 + 800*14.132^2 + 42*8^3/12 + 336*31.868^2 + 49.50 + 17.383*25.857^2
//         - 2*3.094 - 4.346*(63.127^2 + 28.873^2) = 1160186 mm4
//   I_y = 100*8^3/12 + 800*7.247^2 + 8*42^3/12 + 336*17.753^2 + 49.50 + 17.383*1.237^2
//         - 2*3.094 - 4.346*(4.252^2 + 37.748^2) = 195370 mm4
//   I_xy = 800*(-7.247)(14.132) + 336*(17.753)(-31.868) - 29.12 + 17.383*(-1.237)(-25.857)
//          + 2*1.820 - 4.346*((-4.252)(63.127) + (37.748)(-28.873)) = -265591 mm4
//   2 alpha = atan2(2*265591, 1160186 - 195370) = atan2(531183, 964816): alpha = 14.418 deg,
//   tan alpha = 0.25708; R = sqrt(265591^2 + 482408^2) = 550686;
//   I_u = 677778 + 550686 = 1228465, I_v = 677778 - 550686 = 127091 mm4.
// (Sums taken with the unrounded terms.)
TEST(ProfileGenerator, UnequalAngleByHand)
{
    const Profile_Record r = Record_Of("winkel_ungleich.csv", "L100X50X8");
    EXPECT_STREQ(r.type, "L   ");
    struct Case {
        int index;
        double hand;  // cm-based
    } cases[] = {
        {PW_A, 11.4469},      {PW_E_Y, 1.12473},      {PW_E_Z, 3.58677},
        {PW_I_1, 122.8465},   {PW_I_2, 12.7091},      {PW_TAN_ALPHA, 0.257083},
        {PW_H, 10.0},         {PW_B, 5.0},            {PW_S, 0.8},
        {PW_T, 0.8},          {PW_R, 0.9},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(r.values[c.index], c.hand, 2e-5 * c.hand + 1e-6) << "value " << c.index;

    Profile_Dimensions d;
    d.name = "L100X50X8";
    d.h = 100, d.b = 50, d.s = d.t = 8, d.r = 9, d.r2 = 4.5;
    Outline_Values v;
    ASSERT_TRUE(Profile_Outline_Values(d, &v));
    EXPECT_NEAR(v.i_y, 116.0186, 1e-3);   // about the axis parallel to the short leg
    EXPECT_NEAR(v.i_z, 19.5370, 1e-3);    // about the axis parallel to the long leg
    EXPECT_NEAR(v.i_yz, -26.5591, 1e-3);
    EXPECT_NEAR(v.alpha, 14.41756 * 3.14159265358979 / 180.0, 1e-5);
    // The plastic moduli exceed the elastic ones of the same axes.
    EXPECT_GT(v.w_pl_y, std::max(v.w_1_pos, v.w_1_neg));
    EXPECT_GT(v.w_pl_z, std::max(v.w_2_pos, v.w_2_neg));
}

// Plastic moduli of a sharp-cornered equal angle, legs a = 100, t = 10, by
// hand with the heel at the origin:
// - about the symmetry diagonal (the major axis), which halves the area:
//   2 * int over one leg of the distance (x - y)/sqrt 2 =
//   (a^3 - (a - t)^3) / (3 sqrt 2) = 271000 / 4.242641 = 63875.3 mm3;
// - about the minor axis x + y = c: the part with x + y <= c has the area
//   2 t (c - t) = (2 a t - t^2) / 2, so c = a/2 + 3t/4 = 57.5; int |x + y - c|
//   dA = corner square (c t^2 - t^3 = 4750) + 2 legs * int_0^10
//   ((47.5 - y)^2 + (42.5 + y)^2)/2 dy = 4750 + 2 * (18145.83 + 22645.83)/2
//   = 45541.67, divided by sqrt 2: 32202.8 mm3.
TEST(ProfileGenerator, AnglePlasticModuliByHand)
{
    Profile_Dimensions d;
    d.name = "L100X10";
    d.h = d.b = 100, d.s = d.t = 10;
    Outline_Values v;
    ASSERT_TRUE(Profile_Outline_Values(d, &v));
    EXPECT_NEAR(v.a, 19.0, 1e-9);
    EXPECT_NEAR(v.w_pl_y, 63.8753, 1e-3);
    EXPECT_NEAR(v.w_pl_z, 32.2028, 1e-3);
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
