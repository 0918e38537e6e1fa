#include "steel/stahlnw.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

const std::string SHIPPED_DATA = std::string(KARN07_SOURCE_DIR) + "/data";

constexpr STAHL_NORM DIN = {0, 0};
constexpr STAHL_NORM EN = {1, 0};

// Option words of both standards: DIN in the low half, EN in the high half.
std::int32_t Both(int din, int en)
{
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(en) << 16) | static_cast<std::uint32_t>(din));
}

class Selection : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("DATA", SHIPPED_DATA.c_str(), 1);
        Profile_Cache_Clear();
        check_ = STAHL_NACHWEIS{};
        welded_ = STAHL_QUERSCHNITT{0, 0, 0, 1, 1};
        rolled_ = STAHL_QUERSCHNITT{0, 0, 1, 0, 1};
    }
    void TearDown() override
    {
        Profile_Cache_Clear();
        unsetenv("DATA");
        Set_Label_Switch(0);
    }
    STAHL_NACHWEIS check_;
    STAHL_QUERSCHNITT welded_, rolled_;
};

TEST_F(Selection, OptionWordsCarryBothStandards)
{
    // 65537 = 0x10001: option 1 for both; 3 is option 3 for DIN 18800 and 0 for EN.
    EXPECT_EQ(Option_Half(65537, 0), 1);
    EXPECT_EQ(Option_Half(65537, 1), 1);
    EXPECT_EQ(Option_Half(3, 0), 3);
    EXPECT_EQ(Option_Half(3, 1), 0);
    // EN word D bit 9 (2^25 in the stored word) with DIN bits 0..2: a float
    // would have lost the low bits; the word keeps them.
    check_.option_d = Both(0x7, 0x200);
    EXPECT_EQ(Option_Half(check_.option_d, 0), 7);
    EXPECT_EQ(Option_Half(check_.option_d, 1), 0x200);
    check_.option_c = Both(1, 1);
    EXPECT_EQ(Steel_Check_Selection(&DIN, &welded_, "    I", &check_, 0) & 0xe0, 0x60);
    EXPECT_EQ(Steel_Check_Selection(&EN, &welded_, "    I", &check_, 0) & SEL_BUCKLING_2, SEL_BUCKLING_2);
    // EN word D bit 12 (2^28) together with the DIN words.
    check_.option_d = Both(0x7, 0x1000);
    EXPECT_EQ(Option_Half(check_.option_d, 0), 7);
    EXPECT_EQ(Option_Half(check_.option_d, 1), 0x1000);
}

TEST_F(Selection, DinChecksGetNoBucklingBits)
{
    check_.option_d = Both(0x700, 0x700);
    EXPECT_EQ(Steel_Check_Selection(&DIN, &welded_, "    I", &check_, 0) & 0x70000, 0);
    EXPECT_EQ(Steel_Check_Selection(nullptr, &welded_, "    I", &check_, 0) & 0x70000, 0);
    EXPECT_EQ(Steel_Check_Selection(&EN, &welded_, "    I", &check_, 0) & 0x70000, 0x70000);
    // EN: no buckling in the plane (bit 16), in spatial mode none out of it either.
    const STAHL_NORM en_no_plane = {1 | STAHL_NORM_NO_BUCKLING_PLANE, 0};
    EXPECT_EQ(Steel_Check_Selection(&en_no_plane, &welded_, "    I", &check_, 0) & 0x70000, 0x60000);
    EXPECT_EQ(Steel_Check_Selection(&en_no_plane, &welded_, "    I", &check_, 1) & 0x70000, 0x40000);
    const STAHL_NORM en_no_buckling = {1 | STAHL_NORM_NO_BUCKLING, 0};
    EXPECT_EQ(Steel_Check_Selection(&en_no_buckling, &welded_, "    I", &check_, 0) & 0x70000, 0);
}

TEST_F(Selection, InteractionNumberOutsideTheRangeFallsBackToElastic)
{
    rolled_.interaction = welded_.interaction = 6;
    check_.option_a = Both(1, 1);
    EXPECT_EQ(Steel_Check_Selection(&DIN, &rolled_, "    IPE200", &check_, 0), 0x3fc);
    EXPECT_EQ(Steel_Check_Selection(&EN, &rolled_, "    IPE200", &check_, 0), 0x10);
    // The DIN fallback holds El. 750, which a welded section does not keep:
    // 0x3fc without 0x80.
    EXPECT_EQ(Steel_Check_Selection(&DIN, &welded_, "    I", &check_, 0), 0x37c);
    check_.option_b = Both(1, 1);
    EXPECT_EQ(Steel_Check_Selection(&DIN, &rolled_, "    IPE200", &check_, 0), 0x3fc | SEL_B_T);
    // Interaction 3: the plastic check with b/t; elastic bits off.
    welded_.interaction = 3;
    check_.option_c = Both(7, 7);
    EXPECT_EQ(Steel_Check_Selection(&DIN, &welded_, "    I", &check_, 0), SEL_PLASTIC | SEL_B_T);
    // Spatial: elastic instead.
    EXPECT_EQ(Steel_Check_Selection(&DIN, &welded_, "    I", &check_, 1), 0x37c | SEL_B_T);
}

TEST_F(Selection, PartialInternalForcesNeedAPreparedSection)
{
    check_.option_a = Both(3, 3);
    check_.option_d = Both(0, 0x1000);
    EXPECT_EQ(Steel_Check_Selection(&EN, &welded_, "    I", &check_, 1), 0x10);
    check_.method_word = TSV_METHOD_PREPARED | TSV_PLATE_TWO_FLANGES;
    EXPECT_EQ(Steel_Check_Selection(&EN, &welded_, "    I", &check_, 1), SEL_TSV | SEL_NO_MOMENT_LIMIT);
    EXPECT_EQ(Steel_Check_Selection(&DIN, &welded_, "    I", &check_, 1), SEL_TSV);
    check_.method_word = TSV_METHOD_PREPARED | 5;
    EXPECT_EQ(Steel_Check_Selection(&DIN, &welded_, "    I", &check_, 1), 0x37c);
}

TEST_F(Selection, El750OnlyForRolledIProfiles)
{
    check_.option_d = Both(4, 4);
    // Any rule of El. 747..750 adds 0x31c.
    EXPECT_EQ(Steel_Check_Selection(&DIN, &welded_, "    I-Querschnitt", &check_, 0), 0x31c);
    EXPECT_EQ(Steel_Check_Selection(&DIN, &rolled_, "    IPE200", &check_, 0), 0x31c | SEL_EL_750);
    EXPECT_EQ(Steel_Check_Selection(&DIN, &rolled_, "    L100X10", &check_, 0), 0x31c);
}

TEST_F(Selection, BarsNeverGetTheBtCheck)
{
    check_.option_b = Both(1, 1);
    const STAHL_QUERSCHNITT flat = {0, 0, 0, 11, 1}, round = {0, 0, 0, 12, 1};
    EXPECT_EQ(Steel_Check_Selection(&DIN, &flat, "    F", &check_, 0), 0);
    EXPECT_EQ(Steel_Check_Selection(&DIN, &round, "    R", &check_, 0), 0);
    const STAHL_QUERSCHNITT rolled_flat = {0, 0, 1, 0, 1};
    EXPECT_EQ(Steel_Check_Selection(&DIN, &rolled_flat, "    FL40X5", &check_, 0), 0);
    EXPECT_EQ(Steel_Check_Selection(&DIN, &welded_, "    I", &check_, 0), SEL_B_T);
}

TEST_F(Selection, GeneralSectionAndOnlyBuckling)
{
    const STAHL_QUERSCHNITT general = {0, 0, 0, -1, 1};
    check_.option_c = Both(4, 4);
    check_.option_d = Both(0, 0x200);
    EXPECT_EQ(Steel_Check_Selection(&EN, &general, "    ", &check_, 0), SEL_SIGMA);
    EXPECT_EQ(Steel_Check_Selection(&EN, &general, "    ", &check_, 1), SEL_SIGMA | SEL_BUCKLING_2);
    const STAHL_NORM en_only_buckling = {1 | STAHL_NORM_NO_SECTION, 0};
    EXPECT_EQ(Steel_Check_Selection(&en_only_buckling, &welded_, "    I", &check_, 0), SEL_BUCKLING_2);
}

TEST_F(Selection, StandardWordOfCheckData)
{
    int slots[3] = {0, 1, 1};
    struct Case {
        int kind;
        int n_flags;
        int* flags;
        int word;
    };
    const Case cases[] = {
        {211, 3, slots, 0x60001}, {211, 0, nullptr, 1}, {212, 0, nullptr, 0x10001},
        {213, 3, slots, 0x70001}, {300, 3, slots, 0},
    };
    for (const Case& c : cases) {
        CHECK_DATA data = {c.kind, 0, nullptr, c.n_flags, c.flags, nullptr, nullptr, 0};
        EXPECT_EQ(Standard_Word_Of_Check_Data(&data), c.word) << c.kind;
        const CHECK_DATA_OWNER owner = {&data};
        EXPECT_EQ(Standard_Word_Of_Owner(&owner), c.word);
    }
    int first[1] = {1};
    CHECK_DATA data = {211, 0, nullptr, 1, first, nullptr, nullptr, 0};
    EXPECT_EQ(Standard_Word_Of_Check_Data(&data), 0x10001);
    EXPECT_EQ(Standard_Word_Of_Check_Data(nullptr), 0);
}

TEST_F(Selection, SmallServices)
{
    EXPECT_EQ(Steel_Grade_Code(&EN, 0x12345), (0x12345 & 0xffff) | 0x10000);
    EXPECT_EQ(Steel_Grade_Code(&DIN, 3), 3);
    EXPECT_EQ(Steel_Grade_Code(nullptr, 0x12345), 0x12345);
    EXPECT_EQ(Section_Calc_Mode(12, 1), 7);
    EXPECT_EQ(Section_Calc_Mode(1, 1), 1);
    EXPECT_EQ(Section_Calc_Mode(12, 0), 4);
    const int table[3] = {7, 8, 9};
    EXPECT_EQ(Int_Table_Entry(2, table, 3), 9);
    EXPECT_EQ(Int_Table_Entry(3, table, 3), 5);
    EXPECT_EQ(Int_Table_Entry(-1, table, 3), 5);
    Stahl_Set_Value(nullptr, &check_, 0x1000013);
    EXPECT_EQ(Stahl_Get_Value(nullptr, &check_), 0x1000013);
    EXPECT_EQ(Stahl_Get_Data(nullptr, &check_), check_.three_plate);

    EXPECT_STREQ(Choose_Steel_Labels(1)->text[0], "c/t");
    EXPECT_STREQ(Choose_Steel_Labels(0)->text[1], "Q");
    EXPECT_EQ(current_steel_labels, &steel_labels_din);
    EXPECT_EQ(Set_Label_Switch(1), 0);
    EXPECT_STREQ(Choose_Steel_Labels(0)->text[0], "c/t");
    EXPECT_EQ(Get_Label_Switch(), 1);
}

TEST_F(Selection, PartialInternalForcesApplicability)
{
    struct Case {
        int profile_number, type;
        const char* name;
        int option;
        int applicable, supported;
    };
    const Case cases[] = {
        {1, 0, "    IPE200", 0, 1, 1},    {1, 0, "-   IPE200", 1, 1, 1},
        {1, 0, "-   1/2IPE200", 1, 0, 1}, {1, 0, "    1/2IPE200", 1, 1, 1},
        {1, 0, "    UPN200", 1, 0, 1},    {1, 0, "-   UPN200", 1, 1, 1},
        {1, 0, "    QRO100X5", 1, 1, 0},  {1, 0, "    QRO100X5", 0, 0, 0},
        {1, 0, "    L100X10", 1, 0, 1},   {0, 1, "    ", 0, 1, 1},
        {0, 8, "    ", 1, 1, 0},          {0, 8, "    ", 0, 0, 0},
        {0, 2, "    ", 1, 0, 1},          {0, 99, "    ", 1, 0, 0},
        {0, 0, "    ", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const STAHL_QUERSCHNITT s = {0, 0, c.profile_number, c.type, 1};
        SCOPED_TRACE(std::string(c.name) + " type " + std::to_string(c.type));
        EXPECT_EQ(TSV_Applicable(&s, 1, c.name, c.option), c.applicable);
        EXPECT_EQ(TSV_Section_Supported(&s, 1, c.name), c.supported);
        EXPECT_EQ(TSV_Applicable(&s, 0, c.name, c.option), 0);
    }
    EXPECT_EQ(TSV_Applicable(nullptr, 1, "    I", 0), 0);
}

}   // namespace
