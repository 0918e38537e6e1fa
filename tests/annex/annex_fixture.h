#ifndef KARN07_TESTS_ANNEX_FIXTURE_H
#define KARN07_TESTS_ANNEX_FIXTURE_H

// A fresh environment per test: a temporary folder with DATA (holding the
// shipped built-in annex files unless a test removes them), DRAM and EXEC,
// the annex state and the application table forgotten, messages collected.

#include "annex/nad.h"
#include "core/message.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

inline std::string Read_All(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void Write_All(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The shipped built-in annex files.
inline fs::path Shipped_NAD_Folder()
{
    return fs::path(KARN07_SOURCE_DIR) / "examples" / "knoten1" / "DATA" / "NAD";
}

class AnnexEnv : public testing::Test {
protected:
    fs::path root;
    fs::path data;
    fs::path dram;
    fs::path exec;
    int category = -1;

    void SetUp() override
    {
        root = fs::temp_directory_path() /
               ("karn07_annex_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        data = root / "DATA";
        dram = root / "DRAM";
        exec = root / "EXEC";
        fs::create_directories(data / "NAD");
        fs::create_directories(dram);
        fs::create_directories(exec);
        for (const char* f : {"Standard.NAD", "Deutschland.NAD"})
            fs::copy_file(Shipped_NAD_Folder() / f, data / "NAD" / f);
        ::setenv("DATA", data.c_str(), 1);
        ::setenv("DRAM", dram.c_str(), 1);
        ::unsetenv("EXEC");
        ::unsetenv("NUV_APPLICATION_NUMBER");
        Reset_NAD_State();
        Reset_Application_Table();
        category = Message_Open_Category();
        Set_Message_Mode(2);
    }

    // A program of the environment with the given "#NADS" line (group
    // mask, or -1 and ten item words) as the current one.
    void Program(const char* number, const std::string& nads)
    {
        fs::create_directories(exec / "p");
        Write_All(exec / "p" / (std::string("APP0") + number + ".DEF"), "#NADS " + nads + "\n");
        ::setenv("EXEC", exec.c_str(), 1);
        ::setenv("NUV_APPLICATION_NUMBER", number, 1);
        Reset_Application_Table();
        Reset_NAD_State();
    }

    void TearDown() override
    {
        for (int i = 0; i < MESSAGE_CATEGORIES; ++i)
            Message_Close_Category(i);
        Set_Message_Mode(0);
        Reset_NAD_State();
        Reset_Application_Table();
        ::unsetenv("DATA");
        ::unsetenv("DRAM");
        ::unsetenv("EXEC");
        ::unsetenv("NUV_APPLICATION_NUMBER");
        fs::remove_all(root);
    }

    // All collected messages, one after the other.
    std::string Messages() const
    {
        std::string all;
        for (int n = 0; n < Message_Count(category); ++n)
            all += Message_Text(category, n);
        return all;
    }

    // A user annex file n with the given header (id, name, version) and body.
    void User_Annex(int n, int id, const std::string& name, int version, const std::string& body = "")
    {
        fs::create_directories(dram / "NADS");
        Write_All(dram / "NADS" / (std::to_string(n) + ".NAD"),
                  "NAD/Version 1\n\n " + std::to_string(id) + " \xAE" + name + "\xAF " + std::to_string(version) +
                      "\n" + body);
    }
};

// A temporary file holding text, opened for reading.
class Text_File {
public:
    explicit Text_File(const std::string& text)
    {
        file_ = std::tmpfile();
        std::fwrite(text.data(), 1, text.size(), file_);
        std::rewind(file_);
    }
    ~Text_File() { std::fclose(file_); }
    Text_File(const Text_File&) = delete;
    Text_File& operator=(const Text_File&) = delete;
    FILE* get() const { return file_; }

private:
    FILE* file_ = nullptr;
};

// Text written by a writer into a temporary file.
template <class F>
std::string Written(F write)
{
    FILE* f = std::tmpfile();
    write(f);
    std::fflush(f);
    std::rewind(f);
    std::string text;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

#endif
