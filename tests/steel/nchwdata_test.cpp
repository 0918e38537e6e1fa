#include "steel/nchwdata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "core/message.h"

namespace {

const std::string SHIPPED_DATA = std::string(KARN07_SOURCE_DIR) + "/data";

// DATA pointed at a folder for one test, restored afterwards.
class Data_Folder {
public:
    explicit Data_Folder(const std::string& folder)
    {
        const char* old = std::getenv("DATA");
        had_ = old != nullptr;
        if (had_)
            old_ = old;
        setenv("DATA", folder.c_str(), 1);
        Profile_Cache_Clear();
    }
    ~Data_Folder()
    {
        if (had_)
            setenv("DATA", old_.c_str(), 1);
        else
            unsetenv("DATA");
        Profile_Cache_Clear();
    }

private:
    bool had_ = false;
    std::string old_;
};

// A private folder with a catalogue of n records "P0001" ... written by the
// library's own writer; value 0 of record k is k.
std::string Write_Numbered_Catalogue(int n)
{
    char pattern[] = "/tmp/karn07_profil_XXXXXX";
    const std::string folder = mkdtemp(pattern);
    FILE* file = std::fopen((folder + "/PROFIL").c_str(), "wb");
    for (int k = 1; k <= n; ++k) {
        Profile_Record record = {};
        std::snprintf(record.name, sizeof record.name, "P%04d", k);
        record.values[0] = static_cast<float>(k);
        std::strcpy(record.type, "TEST");
        Write_Profile_Record(file, record);
    }
    std::fclose(file);
    return folder;
}

void Remove_Folder(const std::string& folder)
{
    std::remove((folder + "/PROFIL").c_str());
    rmdir(folder.c_str());
}

}  // namespace

TEST(ProfileFile, EveryShippedRecordIsFoundByItsOwnName)
{
    FILE* file = std::fopen((SHIPPED_DATA + "/PROFIL").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    const int n = Profile_File_Records(file);
    ASSERT_GT(n, 100);
    for (int k = 1; k <= n; ++k) {
        Profile_Record record;
        ASSERT_EQ(Read_Profile_Record(file, k, &record), 1);
        char name[PROFIL_NAME_BYTES + 1];
        std::strcpy(name, record.name);
        float values[PROFIL_VALUES];
        char type[5];
        EXPECT_EQ(Search_Profile_File(name, file, n, values, type), k) << record.name;
        EXPECT_EQ(values[PW_A], record.values[PW_A]) << record.name;
        EXPECT_STREQ(type, record.type);
    }
    std::fclose(file);
}

TEST(ProfileFile, FindsIpe300WhateverTheCaseAndBlanksAndCachesTheHit)
{
    Data_Folder data(SHIPPED_DATA);
    const char* names[] = {"ipe300", " IPE300 ", "IPE300 links"};
    for (const char* name : names) {
        Profile_Cache_Clear();
        float values[PROFIL_VALUES];
        char type[5];
        EXPECT_GT(Find_Profile(name, values, type), 0) << name;
        // IPE 300: h 300 mm, b 150 mm, web 7.1 mm, flange 10.7 mm, root radius 15 mm.
        EXPECT_FLOAT_EQ(values[PW_H], 30.0f);
        EXPECT_FLOAT_EQ(values[PW_B], 15.0f);
        EXPECT_FLOAT_EQ(values[PW_S], 0.71f);
        EXPECT_FLOAT_EQ(values[PW_T], 1.07f);
        EXPECT_FLOAT_EQ(values[PW_R], 1.5f);
        EXPECT_STREQ(type, "IPE ");
    }

    // The same name again is served without opening the file.
    float values[PROFIL_VALUES];
    char type[5];
    const int opens = Profile_File_Opens();
    const int first = Find_Profile("HEB200", values, type);
    EXPECT_GT(first, 0);
    EXPECT_EQ(Find_Profile("HEB200", values, type), first);
    EXPECT_EQ(Profile_File_Opens(), opens + 1);
}

TEST(ProfileFile, UnknownNameGivesZerosErrAndEmptiesTheCache)
{
    Data_Folder data(SHIPPED_DATA);
    float values[PROFIL_VALUES];
    char type[5];
    ASSERT_GT(Find_Profile("HEA200", values, type), 0);
    for (const char* name : {"XYZ999", "", "IPE", "IPE2000", "A", "ZZZZZZZZ"}) {
        for (float& v : values)
            v = 7.0f;
        EXPECT_EQ(Find_Profile(name, values, type), 0) << name;
        for (float v : values)
            EXPECT_EQ(v, 0.0f) << name;
        EXPECT_STREQ(type, "ERR");
    }
    // The cache was emptied: the known name opens the file again.
    const int opens = Profile_File_Opens();
    EXPECT_GT(Find_Profile("HEA200", values, type), 0);
    EXPECT_EQ(Profile_File_Opens(), opens + 1);
}

TEST(ProfileFile, WithoutDataOrFileTheValuesStayUntouched)
{
    for (bool unset : {true, false}) {
        Data_Folder data("/nonexistent/karn07");
        if (unset)
            unsetenv("DATA");
        float values[PROFIL_VALUES];
        for (float& v : values)
            v = 3.0f;
        char type[5] = "KEEP";
        EXPECT_EQ(Find_Profile("IPE300", values, type), 0);
        EXPECT_EQ(values[0], 3.0f);
        EXPECT_EQ(values[PROFIL_VALUES - 1], 3.0f);
        EXPECT_STREQ(type, "KEEP");
    }
}

TEST(ProfileFile, ShortCatalogueFindsItsEndsAndNothingBeyond)
{
    const std::string folder = Write_Numbered_Catalogue(100);
    {
        Data_Folder data(folder);
        float values[PROFIL_VALUES];
        char type[5];
        EXPECT_EQ(Find_Profile("P0001", values, type), 1);
        EXPECT_EQ(values[0], 1.0f);
        EXPECT_STREQ(type, "TEST");
        EXPECT_EQ(Find_Profile("p0100", values, type), 100);
        EXPECT_EQ(values[0], 100.0f);
        EXPECT_EQ(Find_Profile("P0050", values, type), 50);
        // Beyond the last record, before the first, and a name that a stale
        // buffer of record 100 would have matched.
        for (const char* name : {"P0101", "P2364", "P0000", "A"})
            EXPECT_EQ(Find_Profile(name, values, type), 0) << name;
    }
    Remove_Folder(folder);
}

TEST(ProfileFile, FullSizeCatalogueFindsEveryRecordInItsRounds)
{
    const std::string folder = Write_Numbered_Catalogue(PROFIL_MAX_RECORDS);
    FILE* file = std::fopen((folder + "/PROFIL").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(Profile_File_Records(file), PROFIL_MAX_RECORDS);
    for (int k = 1; k <= PROFIL_MAX_RECORDS; ++k) {
        char name[16];
        std::snprintf(name, sizeof name, "P%04d", k);
        float values[PROFIL_VALUES];
        char type[5];
        ASSERT_EQ(Search_Profile_File(name, file, PROFIL_MAX_RECORDS, values, type), k) << name;
    }
    std::fclose(file);
    Remove_Folder(folder);
}

TEST(ProfileFile, CatalogueOfABrokenSizeIsRefused)
{
    const std::string folder = Write_Numbered_Catalogue(10);
    FILE* file = std::fopen((folder + "/PROFIL").c_str(), "ab");
    std::fputs("abc", file);
    std::fclose(file);
    {
        Data_Folder data(folder);
        Set_Message_Mode(3);
        float values[PROFIL_VALUES];
        for (float& v : values)
            v = 5.0f;
        char type[5] = "KEEP";
        EXPECT_EQ(Find_Profile("P0001", values, type), 0);
        EXPECT_EQ(values[0], 5.0f);
        Set_Message_Mode(0);
    }
    Remove_Folder(folder);
}

TEST(ProfileNames, RecordNamesAndOrder)
{
    char out[PROFIL_NAME_BYTES];
    Profile_Record_Name("IPE200          ", out);
    EXPECT_STREQ(out, "IPE200");
    // Sixteen characters without blank count as their first 15.
    Profile_Record_Name("ABCDEFGHIJKLMNOP", out);
    EXPECT_STREQ(out, "ABCDEFGHIJKLMNO");

    struct Case {
        const char* sought;
        const char* record;
        int greater;
    };
    const Case cases[] = {
        {"IPE200", "IPE200", 0},   // equal
        {"IPE20", "IPE200", 0},    // prefix counts as less
        {"IPE2000", "IPE200", 1},  // record ended first
        {"ipe300", "IPE200", 1},   // sought upper-cased
        {"HEA", "IPE", 0},
        {"", "A", 0},              // empty is less than everything
    };
    for (const Case& c : cases)
        EXPECT_EQ(Profile_Name_Greater(c.sought, c.record), c.greater) << c.sought << " " << c.record;
}

TEST(ProfileNames, ShapeFromName)
{
    struct Case {
        const char* name;
        int shape;
    };
    const Case cases[] = {
        {"RRO200X100X6", PROFIL_FORM_HOHL_RECHTECK}, {"rro200x100x6", PROFIL_FORM_HOHL_RECHTECK},
        {"QRO100X5", PROFIL_FORM_HOHL_RECHTECK},     {"QX1", PROFIL_FORM_UNBEKANNT},
        {"RO168.3X5", PROFIL_FORM_ROHR},             {"R20", PROFIL_FORM_ROHR},
        {"1/2IPE200", PROFIL_FORM_T},                {"\xAB" "HEB300", PROFIL_FORM_T},
        {"TPS", PROFIL_FORM_T},                      {"wHE", PROFIL_FORM_I},
        {"IPE200", PROFIL_FORM_I},                   {"HEA200", PROFIL_FORM_I},
        {"UPN200", PROFIL_FORM_U},                   {"C100", PROFIL_FORM_U},
        {"L100X10", PROFIL_FORM_L},                  {"FL100X10", PROFIL_FORM_FLACH},
        {"MSH", PROFIL_FORM_HOHL_RECHTECK},          {"Z100", PROFIL_FORM_Z},
        {"  ipe300 ", PROFIL_FORM_I},                {"", PROFIL_FORM_UNBEKANNT},
        {"?", PROFIL_FORM_UNBEKANNT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Profile_Type_Of_Name(c.name), c.shape) << c.name;
    EXPECT_EQ(Profile_Type_Of_Name(nullptr), PROFIL_FORM_UNBEKANNT);
}

TEST(ProfileHost, ThisProgramHasNoHostSections)
{
    EXPECT_EQ(Host_User_Sections_Enabled(), 0);
    EXPECT_EQ(Host_Get_User_Section("IPE200"), nullptr);
    EXPECT_EQ(Host_User_Section_Flag(nullptr), 0);
}

namespace {
int source_record[3] = {0, 0, 4};
int negative_record[3] = {0, 0, -2};
int callback_kind = 0;
void* Count_Four(int kind)
{
    callback_kind = kind;
    return source_record;
}
void* Count_Negative(int)
{
    return negative_record;
}
}  // namespace

TEST(CheckData, OneBlockOfDoublesFlagsAndExtras)
{
    CHECK_DATA* data = Check_Data(212, 3, 2, Count_Four);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(callback_kind, 212);
    EXPECT_EQ(data->kind, 212);
    EXPECT_EQ(data->n_values, 3);
    EXPECT_EQ(data->n_flags, 2);
    EXPECT_EQ(data->source, source_record);
    EXPECT_EQ(data->reserved, 0);
    // Flags directly behind the doubles, the four extras behind the flags.
    EXPECT_EQ(reinterpret_cast<char*>(data->flags), reinterpret_cast<char*>(data->values + 3));
    EXPECT_EQ(data->extra, data->flags + 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(data->values[i], 0.0);
    for (int i = 0; i < 2 + 4; ++i)
        EXPECT_EQ(data->flags[i], 0);

    CHECK_DATA_OWNER owner{data};
    EXPECT_EQ(Get_Check_Data(&owner), data);
    EXPECT_EQ(Check_Data_Source(&owner), source_record);
    EXPECT_EQ(Check_Data_Kind(&owner), 212);
    Free_Check_Data(data);

    CHECK_DATA_OWNER empty{nullptr};
    EXPECT_EQ(Get_Check_Data(nullptr), nullptr);
    EXPECT_EQ(Check_Data_Source(&empty), nullptr);
    EXPECT_EQ(Check_Data_Kind(&empty), 0);
    EXPECT_EQ(Check_Data_Kind(nullptr), 0);
    Free_Check_Data(nullptr);
}

TEST(CheckData, NegativeCountsAreZero)
{
    CHECK_DATA* data = Check_Data(211, -5, -1, Count_Negative);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->n_values, 0);
    EXPECT_EQ(data->n_flags, 0);
    EXPECT_EQ(data->source, negative_record);
    Free_Check_Data(data);

    data = Check_Data(213, 1, 0, nullptr);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->source, nullptr);
    Free_Check_Data(data);
}
