#ifndef KARN07_TESTS_IMPORT_TOOL_FIXTURE_H
#define KARN07_TESTS_IMPORT_TOOL_FIXTURE_H

// An environment of the tests' own: EXEC with fake tools (shell scripts
// that note their arguments in a log folder outside TEMP and leave the
// result file they are given in their TEMP), TEMP, and the import's
// questions answered by a handler.

#include "import/korvamel.h"
#include "import/werkzeuge.h"
#include "platform/messagebox_record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

inline std::string Read_All(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void Write_All(const fs::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

inline void Write_Script(const fs::path& p, const std::string& body)
{
    Write_All(p, "#!/bin/sh\n" + body);
    fs::permissions(p, fs::perms::owner_all);
}

// The answers of the import's questions ("Gleiches Bauteil ... wie zuvor?").
inline int& Tool_Answer()
{
    static int answer = 0;
    return answer;
}
inline std::string& Tool_Last_Question()
{
    static std::string text;
    return text;
}
inline int Tool_Question_Handler(const QString& title, const QString& text, int)
{
    Tool_Last_Question() = (title + "|" + text).toStdString();
    return Tool_Answer();
}

class Tool_Env : public ::testing::Test {
protected:
    fs::path root, exec, temp, log;

    void SetUp() override
    {
        char name[] = "/tmp/karn07_import_XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        root = name;
        exec = root / "EXEC";
        temp = root / "TEMP";
        log = root / "log";
        fs::create_directories(exec);
        fs::create_directories(temp);
        fs::create_directories(log);
        ::setenv("EXEC", exec.c_str(), 1);
        ::setenv("TEMP", temp.c_str(), 1);
        ::setenv("FAKE_LOG", log.c_str(), 1);
        Import_Temp_Folder_Remove();
        MESSAGE_BOX_USER user;
        Message_Box_Set_User(&user);
        Tool_Answer() = 0;
        Tool_Last_Question().clear();
        Set_BeamCut_Question_Handler(Tool_Question_Handler);
        // The component selection: always component POS1, not archived.
        Write_All(log / "auswahl", "1 2 \xAE" "Pos 1\xAF \xAE\xAF \xAE\xAF \xAE/daten/POS1\xAF \xAE\xAF \xAE\xAF 0\n");
        Write_Script(exec / "Quirnelo", "cp \"$FAKE_LOG/auswahl\" \"$TEMP/Quirnelo.tmp\"\n");
        // The internal-force selection: notes its arguments, leaves
        // $FAKE_LOG/ergebnis (when there is one) as its result file.
        Write_Script(exec / "Korvamel",
                     "printf '%s\\n' \"$@\" > \"$FAKE_LOG/korvamel.args\"\n"
                     "if [ -f \"$FAKE_LOG/ergebnis\" ]; then cp \"$FAKE_LOG/ergebnis\" \"$TEMP/Korvamel.res\"; fi\n");
    }

    void TearDown() override
    {
        Set_BeamCut_Question_Handler(nullptr);
        Message_Box_Set_User(nullptr);
        Reset_BeamCut_Import();
        Import_Temp_Folder_Remove();
        for (const char* v : {"EXEC", "TEMP", "FAKE_LOG"})
            ::unsetenv(v);
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    void Ergebnis(const std::string& bytes) { Write_All(log / "ergebnis", bytes); }
    std::string Argumente() { return Read_All(log / "korvamel.args"); }
};

#endif
