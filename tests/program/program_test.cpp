#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#ifdef KARN07_PROGRAM
namespace {

namespace fs = std::filesystem;

// A copy of the example component in a scratch folder: the program writes
// its settings, annex and report files into the component's folders, and
// none of that may land in the source tree.
struct EXAMPLE_COPY {
    fs::path folder;
    EXAMPLE_COPY()
    {
        std::string pattern = (fs::temp_directory_path() / "karn07_program_XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return;
        folder = pattern;
        fs::copy(fs::path(KARN07_SOURCE_DIR) / "examples" / "knoten1", folder, fs::copy_options::recursive);
    }
    ~EXAMPLE_COPY()
    {
        std::error_code ec;
        if (!folder.empty())
            fs::remove_all(folder, ec);
    }
};

// Runs the program with the environment of a copy of the example and an
// argument vector (no shell); returns its exit code and its standard output
// (with the error output when both is set). Without a platform the program
// is started on a display that does not exist.
int run(const std::vector<std::string>& args, std::string* out, bool display = true, bool both = false,
        const std::function<void(const fs::path&)>& vorbereiten = nullptr, const char* close_after = "200")
{
    EXAMPLE_COPY copy;
    if (copy.folder.empty())
        return -1;
    if (vorbereiten)
        vorbereiten(copy.folder);
    const std::string ex = copy.folder.string();
    int pipefd[2];
    if (pipe(pipefd) != 0)
        return -1;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipefd[1], 1);
        if (both)
            dup2(pipefd[1], 2);
        close(pipefd[0]);
        setenv("EXEC", (ex + "/EXEC").c_str(), 1);
        setenv("DATA", (ex + "/DATA").c_str(), 1);
        setenv("NUV_PRIVAT_DATAPATH", (ex + "/DATA/7r-krn07").c_str(), 1);
        setenv("TEMP", (ex + "/TEMP").c_str(), 1);
        // The window writes its settings into DRAM: a folder of the run's
        // own keeps the example as it is.
        char dram[] = "/tmp/karn07_program_XXXXXX";
        if (!mkdtemp(dram))
            _exit(126);
        setenv("DRAM", dram, 1);
        setenv("_NUV_CWD_", (ex + "/work").c_str(), 1);
        if (display) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        } else {
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
        }
        setenv("KARN07_CLOSE_AFTER_MS", close_after, 1);
        // A sanitizer report of the program (a leak at its end) ends it
        // with a code of its own: with the sanitizers' default 1 it passed
        // for the program's own 1 of a normal end.
        for (const char* v : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
            const char* alt = std::getenv(v);
            setenv(v, (std::string(alt ? alt : "") + ":exitcode=86").c_str(), 1);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(KARN07_PROGRAM));
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // A program that hangs is ended instead of the test run.
        alarm(240);
        execv(KARN07_PROGRAM, argv.data());
        _exit(127);
    }
    close(pipefd[1]);
    char buf[512];
    ssize_t n;
    while ((n = read(pipefd[0], buf, sizeof buf)) > 0)
        out->append(buf, size_t(n));
    close(pipefd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Program, ThreeArgumentsGiveTheUsage)
{
    std::string out;
    EXPECT_EQ(run({"POS1", "0", "1"}, &out), 0);
    EXPECT_NE(out.find("usage: "), std::string::npos);
    EXPECT_NE(out.find(" Bauteilkennung Icon-Id File-Id Pos-Id\n"), std::string::npos);
}

// A refused identifier ends the start with the code the README names for
// it, not with the 0 of a normal end.
TEST(Program, UnsafeIdentifierIsRefused)
{
    for (const char* id : {"../POS1", "..", "a/b", "ABCDEFGHIJKLMNOP", ""}) {
        std::string out;
        EXPECT_EQ(run({id, "0", "1", "0"}, &out), 2) << id;
        EXPECT_NE(out.find("ung"), std::string::npos) << id;
    }
}

// The refusal is one line in the program's code page, like every console
// line of the program: the identifier's umlauts (UTF-8 on the command
// line) at the code page's positions, as those of "ungültig". Once the
// identifier kept its UTF-8 bytes beside the code page's "\x81".
TEST(Program, RefusalLineIsWhollyInTheCodePage)
{
    struct Case {
        const char* id;    // as the command line gives it (UTF-8)
        const char* zeile; // its text in the line
    };
    const Case cases[] = {
        {"\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F" "ABCDEFGHI",  // ÄÖÜäöüßABCDEFGHI
         "\x8E\x99\x9A\x84\x94\x81\xE1" "ABCDEFGHI"},
        {"\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84"
         "\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84",  // 16 x Ä
         "\x8E\x8E\x8E\x8E\x8E\x8E\x8E\x8E\x8E\x8E\x8E\x8E\x8E\x8E\x8E\x8E"},
        {"../P\xC3\xB6S", "../P\x94S"},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::string out;
        EXPECT_EQ(run({c.id, "0", "1", "0"}, &out), 2);
        EXPECT_EQ(out, std::string("Bauteilkennung \"") + c.zeile
                           + "\" ist ung\x81ltig: 1 bis 15 Zeichen, ohne Pfadtrenner und ohne \"..\".\n");
    }
}

TEST(Program, FourArgumentsReadTheExampleAndReturnOne)
{
    std::string out;
    EXPECT_EQ(run({"POS1", "0", "1", "0"}, &out), 1);
}

// A start that cannot open its window says why in one line of its own and
// fails: once the framework's message went nowhere and the process aborted
// with 134, then its several lines suggested reinstalling the program.
TEST(Program, StartWithoutDisplaySaysWhyAndFails)
{
    std::string out;
    EXPECT_EQ(run({"POS1", "0", "1", "0"}, &out, false, true), 3);
    EXPECT_NE(out.find("karn07: Es kann keine Anzeige ge"), std::string::npos) << out;
    // In the program's code page, as every console line of the program.
    EXPECT_NE(out.find("Anzeige ge\x94" "ffnet werden"), std::string::npos) << out;
    EXPECT_NE(out.find("(DISPLAY nicht gesetzt, QT_QPA_PLATFORM \"xcb\")."), std::string::npos) << out;
    EXPECT_EQ(out.find("Reinstalling"), std::string::npos) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
}

// An unattended start on a project file that cannot be read: the error box
// ends itself, then the window; once the box waited for a click for ever.
TEST(Program, UnattendedStartOnUnreadableFileEndsByItself)
{
    struct Case {
        const char* name;
        std::string inhalt; // of POS1_01.inp
    };
    const Case cases[] = {
        {"leer", ""},
        {"Unsinn", "kein Projekt\n"},
        {"halbiert", " 1005\n 5 0 1 1 1 0 0\n 120.000000 200.000000"},
    };
    for (const Case& c : cases) {
        std::string out;
        const auto start = std::chrono::steady_clock::now();
        const int rc = run({"POS1", "0", "1", "0"}, &out, true, false,
                           [&c](const fs::path& ordner) {
                               std::ofstream(ordner / "work" / "POS1_01.inp", std::ios::binary | std::ios::trunc)
                                   << c.inhalt;
                           },
                           "1000");
        const auto sekunden =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(rc, 1) << c.name;
        // The box waits 1 s, the window 1 s: a few seconds on a quiet
        // machine; the bound leaves room for a loaded one with the
        // sanitizers' start (a normal start took 30 s there), where before
        // the run never ended.
        EXPECT_LT(sekunden, 180) << c.name;
    }
}

// An unattended run whose time to close is no number: once nothing was
// said and the window stayed open for ever, so the script that started it
// hung. Now the run ends before its window, with the line that names the
// variable and the value, and a code of its own (a script does not take it
// for a run that was done). The alarm of run() ends a run that hangs.
TEST(Program, RefusedTimeToCloseEndsTheRunAtOnce)
{
    for (const char* wert : {"abc", "-5", "1.5", "10 s"}) {
        std::string out;
        const auto start = std::chrono::steady_clock::now();
        const int rc = run({"POS1", "0", "1", "0"}, &out, true, true, nullptr, wert);
        const auto sekunden =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(rc, 4) << wert;
        EXPECT_NE(out.find(std::string("KARN07_CLOSE_AFTER_MS = \"") + wert + "\" ist ung"), std::string::npos)
            << out;
        EXPECT_NE(out.find("ltig: erwartet wird eine ganze Zahl von Millisekunden von 0 bis 2147483647; der "
                           "unbeaufsichtigte Lauf endet sofort.\n"),
                  std::string::npos)
            << out;
        // Before its window: nothing else is said, and no time is lost.
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
        EXPECT_LT(sekunden, 60) << wert;
    }
}

} // namespace
#endif
