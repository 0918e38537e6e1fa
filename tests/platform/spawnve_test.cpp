// The process start with a changed environment and an output file, and the
// helpers of the tool launchers.

#include "platform/nuvwerkzeug.h"
#include "platform/varnwin.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Read_All(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Folder {
    fs::path path;
    Folder()
    {
        char name[] = "/tmp/karn07_spawnve_XXXXXX";
        path = ::mkdtemp(name);
    }
    ~Folder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

TEST(Spawnve, EnvironmentAndOutputFile)
{
    Folder d;
    ::setenv("KARN07_SPAWNVE_KEEP", "bleibt", 1);
    ::setenv("KARN07_SPAWNVE_TEMP", "alt", 1);
    const std::string out = (d.path / "ausgabe.txt").string();
    const char* argv[] = {"/bin/sh", "-c",
                          "echo \"$KARN07_SPAWNVE_TEMP $KARN07_SPAWNVE_KEEP $KARN07_SPAWNVE_NEU\"; echo fehler >&2",
                          nullptr};
    const char* env[] = {"KARN07_SPAWNVE_TEMP=neu", "KARN07_SPAWNVE_NEU=dazu", "OHNE_GLEICHHEITSZEICHEN", nullptr};
    ASSERT_EQ(NUVSpawnve(NUV_SPAWN_WAIT, "/bin/sh", argv, env, out.c_str()), 0);
    // Replaced, kept and added variables; standard output and error.
    EXPECT_EQ(Read_All(out), "neu bleibt dazu\nfehler\n");
    struct stat st;
    ASSERT_EQ(::stat(out.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Our own environment is untouched.
    EXPECT_STREQ(std::getenv("KARN07_SPAWNVE_TEMP"), "alt");

    // A second run empties the file first.
    const char* quiet[] = {"/bin/sh", "-c", "echo kurz", nullptr};
    ASSERT_EQ(NUVSpawnve(NUV_SPAWN_WAIT, "/bin/sh", quiet, nullptr, out.c_str()), 0);
    EXPECT_EQ(Read_All(out), "kurz\n");
    ::unsetenv("KARN07_SPAWNVE_KEEP");
    ::unsetenv("KARN07_SPAWNVE_TEMP");
}

TEST(Spawnve, OutputFileIsNeverALink)
{
    // A link planted under the output file's name: the start fails and the
    // file the link points at stays as it was.
    Folder d;
    const fs::path target = d.path / "fremd.txt";
    std::ofstream(target) << "fremde Daten\n";
    fs::create_symlink(target, d.path / "7zprot.txt");
    const char* argv[] = {"/bin/sh", "-c", "echo ueberschrieben", nullptr};
    EXPECT_EQ(NUVSpawnve(NUV_SPAWN_WAIT, "/bin/sh", argv, nullptr, (d.path / "7zprot.txt").c_str()), -1);
    EXPECT_EQ(Read_All(target), "fremde Daten\n");
}

TEST(Spawnve, BoundStartBehavesAsAHandleStart)
{
    // The bound start (fork and exec with the parent-death signal) gives
    // what mode 2 gives: the environment, the output file, a handle with
    // the end state, -1 for a program that cannot be started or an output
    // file that is a link. (That the program ends with its starter is held
    // by the solver's test with a killed starter.)
    Folder d;
    const std::string out = (d.path / "plavex.log").string();
    const char* argv[] = {"/bin/sh", "-c", "echo \"$KARN07_SPAWNVE_NEU\"; echo fehler >&2; exit 7", nullptr};
    const char* env[] = {"KARN07_SPAWNVE_NEU=dazu", nullptr};
    const int p = NUVSpawnve(NUV_SPAWN_BOUND, "/bin/sh", argv, env, out.c_str());
    ASSERT_GT(p, 0);
    NUV_PROCESS_INFO info;
    while (!CheckNUVProcess(p, &info))
        NUVSleep(5);
    EXPECT_EQ(info.exit_code, 7);
    EXPECT_EQ(info.signal, 0);
    EXPECT_EQ(Read_All(out), "dazu\nfehler\n");
    struct stat st;
    ASSERT_EQ(::stat(out.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const char* missing[] = {"/nonexistent/plavex", nullptr};
    EXPECT_EQ(NUVSpawnve(NUV_SPAWN_BOUND, "/nonexistent/plavex", missing, nullptr, nullptr), -1);
    const fs::path target = d.path / "fremd.txt";
    std::ofstream(target) << "fremde Daten\n";
    fs::create_symlink(target, d.path / "link.log");
    EXPECT_EQ(NUVSpawnve(NUV_SPAWN_BOUND, "/bin/sh", argv, nullptr, (d.path / "link.log").c_str()), -1);
    EXPECT_EQ(Read_All(target), "fremde Daten\n");
}

TEST(ToolHelpers, ScreenRectanglesAndCursor)
{
    EXPECT_EQ(NPIXEL_X, 1024);
    EXPECT_EQ(NPIXEL_Y, 768);
    EXPECT_EQ(Saved_Screen_Rectangles(), 0);
    EXPECT_EQ(Save_Screen_Rectangle(1, 2, 3, 4), 1);
    EXPECT_EQ(Restore_Screen_Rectangle(1, 2, 3, 5), 0);   // matches no save
    EXPECT_EQ(Restore_Screen_Rectangle(1, 2, 3, 4), 1);
    EXPECT_EQ(Restore_Screen_Rectangle(1, 2, 3, 4), 0);
    setMouseCursor(NUV_CURSOR_WAIT);
    EXPECT_EQ(currentMouseCursor(), NUV_CURSOR_WAIT);
    setMouseCursor(NUV_CURSOR_NORMAL);
    EXPECT_EQ(currentMouseCursor(), NUV_CURSOR_NORMAL);

    const char* argv[] = {"/bin/sh", "-c", "sleep 0.3", nullptr};
    const int p = NUVSpawnv(NUV_SPAWN_HANDLE, "/bin/sh", argv);
    ASSERT_GT(p, 0);
    EXPECT_EQ(ShowNUVProcessWindow(p, 4), 1);
    while (!CheckNUVProcess(p, nullptr))
        NUVSleep(20);
    EXPECT_EQ(ShowNUVProcessWindow(p, 4), 0);
}

TEST(ToolHelpers, MessageBoxLines)
{
    MESSAGE_BOX_USER user;
    Message_Box_Set_User(&user);
    Message_Box_Record_Clear();
    Init_Message();
    Set_Message_Title("Installationsfehler");
    Fill_Message("Das EXEC-Verzeichnis");
    Fill_Message("ist nicht ermittelbar!");
    EXPECT_EQ(Draw_Message(), 0);
    EXPECT_EQ(Message_Title(), "Installationsfehler");
    const std::vector<std::string> expected = {"message_init", "message_line \"Das EXEC-Verzeichnis\"",
                                               "message_line \"ist nicht ermittelbar!\"", "message_draw"};
    EXPECT_EQ(Message_Box_Recorded(), expected);
    Init_Message();
    EXPECT_EQ(Message_Title(), "");   // a new box has no title
    Message_Box_Set_User(nullptr);
}

}  // namespace
