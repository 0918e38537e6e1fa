#include "platform/varnwin.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

struct ScratchFolder {
    fs::path path;
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "karn07_spawn_XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() { fs::remove_all(path); }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A tool program: writes each of its arguments after the first on a line
// of its own into the file named by the first, then ends with the code in
// $KARN07_TOOL_EXIT (default 0).
std::string make_tool(const ScratchFolder& dir)
{
    std::string path = dir.file("Korvamel");
    std::ofstream(path) << "#!/bin/sh\n"
                           "out=\"$1\"; shift\n"
                           ": > \"$out.part\"\n"
                           "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.part\"; done\n"
                           "mv \"$out.part\" \"$out\"\n"
                           "exit ${KARN07_TOOL_EXIT:-0}\n";
    ::chmod(path.c_str(), 0755);
    return path;
}

bool wait_for(const std::string& path, int milliseconds)
{
    for (int waited = 0; waited < milliseconds; waited += 20) {
        if (fs::exists(path))
            return true;
        NUVSleep(20);
    }
    return fs::exists(path);
}

}  // namespace

TEST(Spawn, WaitingModeGivesTheExitCode)
{
    const char* const t[] = {"/bin/true", nullptr};
    const char* const f[] = {"/bin/false", nullptr};
    EXPECT_EQ(NUVSpawnv(NUV_SPAWN_WAIT, "/bin/true", t), 0);
    EXPECT_EQ(NUVSpawnv(NUV_SPAWN_WAIT, "/bin/false", f), 1);
    EXPECT_EQ(NUVSpawnv(NUV_SPAWN_WAIT, "/bin/true", nullptr), 0);   // argv[0] from the path
}

TEST(Spawn, ArgumentsReachTheProgramUntouchedByAnyShell)
{
    ScratchFolder dir;
    std::string tool = make_tool(dir);
    std::string out = dir.file("args.txt");
    std::string marker = dir.file("pwned");
    // Blanks, quotes, separators, substitutions and wildcards: a shell would
    // split these, run the substitutions and create the marker file.
    std::string nasty = "a b; touch " + marker + " && echo $(touch " + marker + ") `touch " + marker +
                        "` \"q\" 'r' * | > <";
    std::string umlaut = "Gurt \x84\x94\x81";
    const char* const argv[] = {tool.c_str(), out.c_str(), nasty.c_str(), "", umlaut.c_str(), nullptr};

    EXPECT_EQ(NUVSpawnv(NUV_SPAWN_WAIT, tool.c_str(), argv), 0);
    EXPECT_EQ(read_file(out), nasty + "\n\n" + umlaut + "\n");
    EXPECT_FALSE(fs::exists(marker));
}

TEST(Spawn, ExitCodeOfTheToolIsPassedOn)
{
    ScratchFolder dir;
    std::string tool = make_tool(dir);
    std::string out = dir.file("o");
    const char* const argv[] = {tool.c_str(), out.c_str(), nullptr};
    ::setenv("KARN07_TOOL_EXIT", "7", 1);   // the environment is inherited
    EXPECT_EQ(NUVSpawnv(NUV_SPAWN_WAIT, tool.c_str(), argv), 7);
    ::unsetenv("KARN07_TOOL_EXIT");
}

TEST(Spawn, MissingProgramOrBadModeFails)
{
    ScratchFolder dir;
    std::string missing = dir.file("Lunebrak");
    const char* const argv[] = {missing.c_str(), nullptr};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(NUVSpawnv(NUV_SPAWN_WAIT, missing.c_str(), argv), -1);
    EXPECT_EQ(NUVSpawnv(NUV_SPAWN_NOWAIT, missing.c_str(), argv), -1);
    std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("Das Programm " + missing + " kann nicht gestartet werden"), std::string::npos)
        << message;

    const char* const t[] = {"/bin/true", nullptr};
    EXPECT_EQ(NUVSpawnv(NUV_SPAWN_BOUND + 1, "/bin/true", t), -1);
    EXPECT_EQ(NUVSpawnv(-1, "/bin/true", t), -1);
    EXPECT_EQ(NUVSpawnv(NUV_SPAWN_WAIT, nullptr, t), -1);

    // A program file is run, never looked up along PATH.
    const char* const bare[] = {"true", nullptr};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(NUVSpawnv(NUV_SPAWN_WAIT, "true", bare), -1);
    ::testing::internal::GetCapturedStderr();
}

// A program that cannot be started is named with the reason in the words
// of every file message, never the system's English text; with
// NUV_SPAWN_QUIET the caller says it in its own box and the start says
// nothing, while NUVSpawnLastError keeps the reason.
TEST(Spawn, FailedStartGivesTheReasonInTheProgramsWords)
{
    ScratchFolder dir;
    const std::string fehlt = dir.file("Vandorik");
    const std::string ohne_recht = dir.file("Brustane.EXE");
    std::ofstream(ohne_recht) << "#!/bin/sh\nexit 0\n";
    ::chmod(ohne_recht.c_str(), 0644);
    const std::string kein_programm = dir.file("Quirnelo");
    std::ofstream(kein_programm) << "MZ\x90 kein Programm dieses Systems\n";
    ::chmod(kein_programm.c_str(), 0755);
    struct Case {
        std::string programm;
        int fehler;
        const char* grund;
    } cases[] = {
        {fehlt, ENOENT, "Datei oder Ordner nicht vorhanden"},
        {ohne_recht, EACCES, "keine Berechtigung zum Starten"},
        {kein_programm, ENOEXEC, "kein startbares Programm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.programm);
        const char* const argv[] = {c.programm.c_str(), nullptr};
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(NUVSpawnv(NUV_SPAWN_NOWAIT, c.programm.c_str(), argv), -1);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "Das Programm " + c.programm + " kann nicht gestartet werden: " + c.grund + "\n");
        EXPECT_EQ(NUVSpawnLastError(), c.fehler);

        for (int mode : {NUV_SPAWN_WAIT, NUV_SPAWN_NOWAIT, NUV_SPAWN_HANDLE, NUV_SPAWN_BOUND}) {
            ::testing::internal::CaptureStderr();
            EXPECT_EQ(NUVSpawnve(mode | NUV_SPAWN_QUIET, c.programm.c_str(), argv, nullptr, nullptr), -1) << mode;
            EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << mode;
            EXPECT_EQ(NUVSpawnLastError(), c.fehler) << mode;
        }
    }
    // A start that works clears the reason.
    const char* const t[] = {"/bin/true", nullptr};
    EXPECT_EQ(NUVSpawnv(NUV_SPAWN_WAIT | NUV_SPAWN_QUIET, "/bin/true", t), 0);
    EXPECT_EQ(NUVSpawnLastError(), 0);
}

TEST(Spawn, StartWithoutWaiting)
{
    ScratchFolder dir;
    std::string tool = make_tool(dir);
    std::string out = dir.file("nowait.txt");
    const char* const argv[] = {tool.c_str(), out.c_str(), "Stiel", nullptr};
    int pid = NUVSpawnv(NUV_SPAWN_NOWAIT, tool.c_str(), argv);
    EXPECT_GT(pid, 0);
    ASSERT_TRUE(wait_for(out, 10000));
    EXPECT_EQ(read_file(out), "Stiel\n");
}

TEST(Spawn, HandleTellsWhenTheProcessHasEnded)
{
    ScratchFolder dir;
    std::string tool = make_tool(dir);
    std::string out = dir.file("handle.txt");
    const char* const argv[] = {tool.c_str(), out.c_str(), nullptr};
    ::setenv("KARN07_TOOL_EXIT", "3", 1);
    int handle = NUVSpawnv(NUV_SPAWN_HANDLE, tool.c_str(), argv);
    ::unsetenv("KARN07_TOOL_EXIT");
    ASSERT_GT(handle, 0);

    NUV_PROCESS_INFO info;
    int waited = 0;
    while (!CheckNUVProcess(handle, &info) && waited < 10000) {
        NUVSleep(20);
        waited += 20;
    }
    EXPECT_EQ(info.ended, 1);
    EXPECT_EQ(info.exit_code, 3);
    EXPECT_EQ(CheckNUVProcess(handle, nullptr), 1);   // stays ended

    // A long-running program is reported as running.
    const char* const sleeper[] = {"/bin/sleep", "5", nullptr};
    int running = NUVSpawnv(NUV_SPAWN_HANDLE, "/bin/sleep", sleeper);
    ASSERT_GT(running, 0);
    EXPECT_EQ(CheckNUVProcess(running, &info), 0);
    EXPECT_EQ(info.ended, 0);
    ::kill(running, SIGTERM);
    waited = 0;
    while (!CheckNUVProcess(running, &info) && waited < 10000) {
        NUVSleep(20);
        waited += 20;
    }
    EXPECT_EQ(info.ended, 1);
    EXPECT_EQ(info.exit_code, -1);   // ended by a signal

    EXPECT_EQ(CheckNUVProcess(-12345, &info), 1);   // unknown handle: ended
}

TEST(Sleep, WaitsAtLeastTheTimeAsked)
{
    auto start = std::chrono::steady_clock::now();
    NUVSleep(60);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_GE(ms.count(), 60);
    NUVSleep(-5);   // nothing to wait for
}
