#include "legacysheets/sicherung.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "platform/messagebox_record.h"

namespace {

std::string data_now = "Daten 1\n";
std::string data_read;
int reads = 0;

int Writer(FILE* stream)
{
    return std::fputs(data_now.c_str(), stream) >= 0 ? 0 : 1;
}

int Reader(FILE* stream)
{
    ++reads;
    data_read.clear();
    for (int c; (c = std::fgetc(stream)) != EOF;)
        data_read += static_cast<char>(c);
    return 0;
}

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Backups : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/karn07_sicherung_XXXXXX";
        dir_ = std::string(mkdtemp(pattern)) + "/";
        Enable_Backups();
        Init_Backup(Reader, Writer, dir_.c_str(), "POS1", nullptr, nullptr);
        data_now = "Daten 1\n";
        data_read.clear();
        reads = 0;
        Message_Box_Record_Clear();
    }
    void TearDown() override
    {
        Message_Box_Set_User(nullptr);
        Enable_Backups();
        for (const char* e : {"POS1.bak", "POS1.clcbak", "POS1.cmp", "a", "b", "kopie"})
            std::remove((dir_ + e).c_str());
        rmdir(dir_.c_str());
    }
    bool Asked() const
    {
        for (const std::string& r : Message_Box_Recorded())
            if (r.find("message_line") == 0 && r.find("tempor\x84re Sicherung, die w\x84hrend") != std::string::npos)
                return true;
        return false;
    }
    std::string dir_;
};

}  // namespace

TEST_F(Backups, PathsBesideTheData)
{
    EXPECT_EQ(std::string(Backup_Path()), dir_ + "POS1.bak");
    EXPECT_EQ(std::string(Clc_Backup_Path()), dir_ + "POS1.clcbak");
    EXPECT_EQ(std::string(Comparison_Path()), dir_ + "POS1.cmp");
    // A path that does not fit is refused.
    const std::string long_dir(400, 'x');
    Init_Backup(Reader, Writer, long_dir.c_str(), "POS1", nullptr, nullptr);
    EXPECT_STREQ(Backup_Path(), "");
    EXPECT_EQ(Write_Backup(), 1);
    EXPECT_EQ(Backup_Exists(), 0);
}

TEST_F(Backups, EqualBackupIsRemovedWithoutAQuestion)
{
    ASSERT_EQ(Write_Backup(), 0);
    EXPECT_EQ(Slurp(Backup_Path()), "Daten 1\n");
    EXPECT_EQ(Check_Leftover_Backup(), 0);
    EXPECT_FALSE(Asked());
    EXPECT_EQ(Backup_Exists(), 0);
    EXPECT_EQ(File_Exists(Comparison_Path()), 0);
    EXPECT_EQ(reads, 0);
}

TEST_F(Backups, DifferentBackupAsksAndLoadsOnYes)
{
    ASSERT_EQ(Write_Backup(), 0);
    data_now = "Daten 2\n";
    MESSAGE_BOX_USER yes;
    yes.answer_yes = 1;
    Message_Box_Set_User(&yes);
    EXPECT_EQ(Check_Leftover_Backup(), 0);
    EXPECT_TRUE(Asked());
    EXPECT_EQ(data_read, "Daten 1\n");
    EXPECT_EQ(Backup_Exists(), 0);
}

TEST_F(Backups, NoRemovesTheFilesAndKeepsTheData)
{
    ASSERT_EQ(Write_Backup(), 0);
    ASSERT_EQ(Write_Clc_Backup(), 0);
    data_now = "Daten 2\n";
    MESSAGE_BOX_USER no;
    no.answer_yes = 0;
    Message_Box_Set_User(&no);
    EXPECT_EQ(Check_Leftover_Backup(), 0);
    EXPECT_TRUE(Asked());
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(Backup_Exists(), 0);
    EXPECT_EQ(File_Exists(Clc_Backup_Path()), 0);
}

TEST_F(Backups, DisabledModuleNeverWritesOrRemoves)
{
    ASSERT_EQ(Write_Backup(), 0);
    Disable_Backups();
    EXPECT_EQ(Write_Backup(), 1);
    EXPECT_EQ(Remove_All_Backups(), 0);
    EXPECT_EQ(Backup_Exists(), 1);
    EXPECT_EQ(Backup_Differs(), 1);
    // The leftover backup still asks; loading it fails, since a disabled
    // module does not open it.
    MESSAGE_BOX_USER yes;
    yes.answer_yes = 1;
    Message_Box_Set_User(&yes);
    EXPECT_EQ(Check_Leftover_Backup(), 1);
    EXPECT_TRUE(Asked());
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(Backup_Exists(), 1);
}

TEST_F(Backups, PrefixFilesDifferAndCopiesReplaceSafely)
{
    {
        std::ofstream(dir_ + "a") << "abc";
        std::ofstream(dir_ + "b") << "abcd";
    }
    EXPECT_EQ(Files_Differ((dir_ + "a").c_str(), (dir_ + "b").c_str()), 1);
    EXPECT_EQ(Files_Differ((dir_ + "b").c_str(), (dir_ + "a").c_str()), 1);
    EXPECT_EQ(Files_Differ((dir_ + "a").c_str(), (dir_ + "a").c_str()), 0);
    EXPECT_EQ(Files_Differ((dir_ + "a").c_str(), (dir_ + "fehlt").c_str()), 1);

    EXPECT_EQ(Copy_File((dir_ + "kopie").c_str(), (dir_ + "b").c_str()), 0);
    EXPECT_EQ(Slurp(dir_ + "kopie"), "abcd");
    // A source that is missing leaves the destination as it was.
    EXPECT_EQ(Copy_File((dir_ + "kopie").c_str(), (dir_ + "fehlt").c_str()), 1);
    EXPECT_EQ(Slurp(dir_ + "kopie"), "abcd");
}

TEST_F(Backups, CompanionAndDataComparisons)
{
    Init_Backup_In_Dir(Reader, Writer, dir_.c_str(), "POS1", "a", "b");
    std::ofstream(dir_ + "a") << "Daten 1\n";
    EXPECT_EQ(Data_File_Differs(), 0);
    // The companion file is missing: the second backup counts as different.
    EXPECT_EQ(Clc_Backup_Differs(), 1);
    std::ofstream(dir_ + "b") << "x";
    ASSERT_EQ(Write_Clc_Backup(), 0);
    EXPECT_EQ(Clc_Backup_Differs(), 0);
    auto reader = [](FILE* stream, const char*) {
        std::fclose(stream);
        return 0;
    };
    EXPECT_EQ(Read_Clc_Backup_With(reader), 0);
    EXPECT_EQ(Read_Backup_With(reader), 1);  // no backup
}
