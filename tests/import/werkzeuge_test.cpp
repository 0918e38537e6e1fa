#include "import/werkzeuge.h"

#include "import/korvamel.h"

#include "platform/nuvwerkzeug.h"
#include "platform/pixel.h"
#include "platform/messagebox_record.h"
#include "platform/varnwin.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Read_All(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write_All(const fs::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

void Write_Script(const fs::path& p, const std::string& body)
{
    Write_All(p, "#!/bin/sh\n" + body);
    fs::permissions(p, fs::perms::owner_all);
}

bool Has_Line(const std::vector<std::string>& record, const std::string& line)
{
    for (const std::string& l : record)
        if (l == line)
            return true;
    return false;
}

// An environment of our own: EXEC with the fake tools, TEMP, and a log
// folder outside TEMP where the fake tools note their arguments.
class Tools : public ::testing::Test {
protected:
    fs::path root, exec, temp, log;

    void SetUp() override
    {
        char name[] = "/tmp/karn07_werkzeuge_XXXXXX";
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
        Message_Box_Record_Clear();
        MESSAGE_BOX_USER user;
        Message_Box_Set_User(&user);
        // The selection tool: notes its arguments, waits FAKE_DELAY seconds
        // and then leaves FAKE_RESULT as its result file in its TEMP.
        Write_Script(exec / "Quirnelo",
                     "printf '%s\\n' \"$@\" > \"$FAKE_LOG/quirnelo.args\"\n"
                     "printf '%s\\n' \"$TEMP\" > \"$FAKE_LOG/quirnelo.temp\"\n"
                     "sleep \"${FAKE_DELAY:-0}\"\n"
                     "if [ -n \"$FAKE_RESULT\" ]; then cp \"$FAKE_RESULT\" \"$TEMP/Quirnelo.tmp\"; fi\n");
    }

    void TearDown() override
    {
        Message_Box_Set_User(nullptr);
        Import_Temp_Folder_Remove();
        for (const char* v : {"EXEC", "TEMP", "FAKE_LOG", "FAKE_RESULT", "FAKE_DELAY"})
            ::unsetenv(v);
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    void Result(const std::string& bytes)
    {
        Write_All(log / "result", bytes);
        ::setenv("FAKE_RESULT", (log / "result").c_str(), 1);
    }

    // What stands in TEMP besides the run's private folder.
    std::vector<std::string> Outside_Private_Folder()
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(temp))
            if (e.path() != fs::path(Import_Temp_Folder()))
                names.push_back(e.path().filename().string());
        return names;
    }
};

const std::string SELECTION =
    "12 34\n\xAE" "Bauteil A\xAF \xAEt2\xAF\n\xAEt3\xAF \xAE/daten/POS1\xAF \xAEt5\xAF \xAEt6\xAF\n"
    "1 \xAE/archiv/POS1.7z\xAF\n";

TEST_F(Tools, SelectionReadsTheToolsResultAfterItHasEnded)
{
    Result(SELECTION);
    // The tool takes a while before it writes: the read waits for its end.
    ::setenv("FAKE_DELAY", "0.4", 1);
    BAUTEIL_AUSWAHL* r = Select_Component_By_Tool(3);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->nummer1, 12);
    EXPECT_EQ(r->nummer2, 34);
    EXPECT_STREQ(r->name, "Bauteil A");
    EXPECT_STREQ(r->text3, "t3");
    EXPECT_STREQ(r->dateibasis, "/daten/POS1");
    EXPECT_STREQ(r->text6, "t6");
    EXPECT_EQ(r->archiviert, 1);
    EXPECT_STREQ(r->archivpfad, "/archiv/POS1.7z");

    // The argument vector, and the private folder as the tool's TEMP.
    EXPECT_EQ(Read_All(log / "quirnelo.args"), "3\n");
    EXPECT_EQ(Read_All(log / "quirnelo.temp"), std::string(Import_Temp_Folder()) + "\n");
    struct stat st;
    ASSERT_EQ(::stat(Import_Temp_Folder(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The result file is gone, and nothing was left outside the folder.
    EXPECT_FALSE(fs::exists(fs::path(Import_Temp_Folder()) / "Quirnelo.tmp"));
    EXPECT_TRUE(Outside_Private_Folder().empty());
    // The wait box was drawn in the middle of the 1024 x 768 screen and
    // taken away again.
    EXPECT_TRUE(Has_Line(Px_Recorded(), "pxText 402 374 \"Bitte w\x84hlen Sie ein Bauteil aus\" font 4096 #000000"));
    EXPECT_EQ(Saved_Screen_Rectangles(), 0);
    EXPECT_EQ(currentMouseCursor(), NUV_CURSOR_NORMAL);
}

TEST_F(Tools, SelectionRecordCases)
{
    const std::string long_name(60, 'N');
    const std::string long_path(300, 'p');
    struct Case {
        const char* name;
        std::string result;
        bool ok;
        std::string component, file_base, archive;
        int archived;
    };
    const Case cases[] = {
        {"archive flag 0 with a text behind", "1 2 \xAE" "A\xAF\xAE\xAF\xAE\xAF\xAE" "B\xAF\xAE\xAF\xAE\xAF 0 \xAE/x.7z\xAF", true,
         "A", "B", "", 0},
        {"fields cut to their size",
         "1 2 \xAE" + long_name + "\xAF\xAE\xAF\xAE\xAF\xAE" + long_path + "\xAF\xAE\xAF\xAE\xAF 1 \xAE" + long_path + "\xAF",
         true, long_name.substr(0, 39), long_path.substr(0, 259), long_path.substr(0, 259), 1},
        {"written on Windows", "1 2\r\n\xAE" "A\xAF\r\n\xAE\xAF\r\n\xAE\xAF\r\n\xAE" "B\xAF\r\n\xAE\xAF\r\n\xAE\xAF\r\n0\r\n", true,
         "A", "B", "", 0},
        {"no archive flag", "1 2 \xAE" "A\xAF\xAE\xAF\xAE\xAF\xAE" "B\xAF\xAE\xAF\xAE\xAF", true, "A", "B", "", 0},
        // A text that does not open with 0xAE is an error, never the value
        // of the previous selection.
        {"text without its opening byte", "1 2 \xAE" "A\xAF\xAE\xAF X\xAF\xAE" "B\xAF\xAE\xAF\xAE\xAF 0", false, "", "", "",
         0},
        {"archive path without its opening byte", "1 2 \xAE" "A\xAF\xAE\xAF\xAE\xAF\xAE" "B\xAF\xAE\xAF\xAE\xAF 1 /x.7z",
         false, "", "", "", 0},
        {"numbers missing", "\xAE" "A\xAF", false, "", "", "", 0},
        {"empty file", "", false, "", "", "", 0},
    };
    // A first selection that later failures must leave alone.
    Result(SELECTION);
    ASSERT_NE(Select_Component_By_Tool(3), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result(c.result);
        BAUTEIL_AUSWAHL* r = Select_Component_By_Tool(3);
        if (!c.ok) {
            EXPECT_EQ(r, nullptr);
            continue;
        }
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->name, c.component);
        EXPECT_EQ(r->dateibasis, c.file_base);
        EXPECT_EQ(r->archivpfad, c.archive);
        EXPECT_EQ(r->archiviert, c.archived);
        // Restore the first selection for the failure cases.
        Result(SELECTION);
        ASSERT_NE(Select_Component_By_Tool(3), nullptr);
    }
    Result(SELECTION);
    BAUTEIL_AUSWAHL* kept = Select_Component_By_Tool(3);
    ASSERT_NE(kept, nullptr);
    Result("1 2 X");
    EXPECT_EQ(Select_Component_By_Tool(3), nullptr);
    EXPECT_STREQ(kept->name, "Bauteil A");   // the failed selection changed nothing
}

TEST_F(Tools, SelectionWithoutAFreshResult)
{
    // A result file of an earlier selection in the folder: the tool writes
    // nothing this time, so there is no selection.
    Write_All(fs::path(Import_Temp_Folder()) / "Quirnelo.tmp", SELECTION);
    EXPECT_EQ(Select_Component_By_Tool(3), nullptr);
    ASSERT_TRUE(fs::remove(log / "quirnelo.args"));

    ::unsetenv("EXEC");
    Result(SELECTION);
    EXPECT_EQ(Select_Component_By_Tool(3), nullptr);

    ::setenv("EXEC", (root / "leer").c_str(), 1);   // the tool is not installed
    EXPECT_EQ(Select_Component_By_Tool(3), nullptr);

    ::setenv("EXEC", exec.c_str(), 1);
    Import_Temp_Folder_Remove();
    ::unsetenv("TEMP");
    EXPECT_EQ(Select_Component_By_Tool(3), nullptr);
    EXPECT_FALSE(fs::exists(log / "quirnelo.args"));   // never started
}

TEST_F(Tools, PlanEditorWaitsForTheToolsEnd)
{
    Write_Script(exec / "Vandorik", "sleep 0.3\nprintf '%s\\n' \"$@\" > \"$FAKE_LOG/vandorik.args\"\n");
    EXPECT_EQ(Start_Plan_Editor("POS1", "-plan"), 1);
    EXPECT_EQ(Read_All(log / "vandorik.args"), "POS1\n-plan\n");
    EXPECT_EQ(Start_Plan_Editor_Simple("POS 2; $(x)"), 1);
    EXPECT_EQ(Read_All(log / "vandorik.args"), "POS 2; $(x)\n");
    EXPECT_TRUE(Has_Line(Px_Recorded(), "pxText 382 374 \"Warte auf Ende des Planerstellungsmoduls\" font 4096 #000000"));
    fs::remove(exec / "Vandorik");
    EXPECT_EQ(Start_Plan_Editor_Simple("POS1"), 0);
    ::unsetenv("EXEC");
    EXPECT_EQ(Start_Plan_Editor_Simple("POS1"), 0);
}

TEST_F(Tools, PhotoViewerStartsOnceWhileItRuns)
{
    Write_Script(exec / "Brustane", "printf '%s\\n' \"$@\" >> \"$FAKE_LOG/brustane.args\"\nsleep 1\n");
    Start_Photo_Viewer("bild 1.png");
    Start_Photo_Viewer("bild 2.png");   // the first still runs: shown, not started
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!fs::exists(log / "brustane.args") && std::chrono::steady_clock::now() < until)
        NUVSleep(20);
    NUVSleep(100);
    EXPECT_EQ(Read_All(log / "brustane.args"), "bild 1.png\n");

    fs::remove(exec / "Brustane");
    NUVSleep(1200);   // the first viewer has ended
    Message_Box_Record_Clear();
    Start_Photo_Viewer("bild 3.png");
    EXPECT_EQ(Message_Title(), "Installationsproblem");
    EXPECT_TRUE(Has_Line(Message_Box_Recorded(), "message_line \"- Brustane -\""));
    ::unsetenv("EXEC");
    Start_Photo_Viewer("bild 3.png");
    EXPECT_EQ(Message_Title(), "Installationsfehler");
    EXPECT_TRUE(Has_Line(Message_Box_Recorded(), "message_line \"ist nicht ermittelbar!\""));
}

// A tool that is there but that the system cannot start (a file that is no
// program of this system) is named once, with its path and the reason in
// the words of the file messages. The tools of the import leave it for the
// import's dialog and show nothing themselves; the photo viewer and the
// waiting plan tool, which have no dialog to tell it, give the start's own
// message, and only that one.
TEST_F(Tools, ToolThatCannotStartIsNamedOnceInTheProgramsWords)
{
    const fs::path archiv = root / "POS1.7z";
    Write_All(archiv, "ein Archiv\n");
    struct Case {
        const char* datei;   // in EXEC
        std::function<void()> starten;
        const char* werkzeug;   // the import's words for the tool; null: the start's message
    };
    const Case cases[] = {
        {"Quirnelo", [] { EXPECT_EQ(Select_Component_By_Tool(3), nullptr); }, "zur Auswahl von Bauteilen (Quirnelo)"},
        {"Korvamel",
         [] { EXPECT_EQ(Start_Korvamel("POS1.EX2", 1000, 45119, 0, 1, 0, nullptr), KORVAMEL_START_ZU_LANG); },
         "zur Auswahl von Schnittgr\xC3\xB6\xC3\x9F" "en (Korvamel)"},
        {"7za",
         [&] { EXPECT_EQ(Unpack_7z_Archive(archiv.c_str(), "AAAA.EX2", Import_Temp_Folder()), UNPACK_FAILED); },
         "zum Entpacken von Archiven (7za)"},
        {"Brustane", [] { Start_Photo_Viewer("bild.png"); }, nullptr},
        {"Vandorik", [] { EXPECT_EQ(Start_Plan_Editor_Simple("POS1"), 0); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.datei);
        const fs::path programm = exec / c.datei;
        Write_All(programm, "MZ\x90 ein Programm eines anderen Systems\n");
        fs::permissions(programm, fs::perms::owner_all);
        Import_Werkzeug_Fehler_Loeschen();
        Message_Box_Record_Clear();
        testing::internal::CaptureStderr();
        c.starten();
        const std::string konsole = testing::internal::GetCapturedStderr();
        // No box of the environment's message box either.
        EXPECT_FALSE(Has_Line(Message_Box_Recorded(), "message_init"));
        const std::string grund = programm.string() + ": kein startbares Programm";
        if (c.werkzeug) {
            EXPECT_EQ(konsole, "");
            EXPECT_EQ(Import_Werkzeug_Fehler(), std::string("Das NUV-Werkzeug ") + c.werkzeug +
                                                    " kann nicht gestartet werden:\n" + grund + "\n");
        } else {
            EXPECT_EQ(konsole, "Das Programm " + programm.string() +
                                   " kann nicht gestartet werden: kein startbares Programm\n");
            EXPECT_EQ(Import_Werkzeug_Fehler(), "");
        }
        fs::remove(programm);
    }
}

// ---------------------------------------------------------------------------
// Archive extraction through the 7-Zip extractor of the machine.

class Archive : public Tools {
protected:
    fs::path archive, in_folder, target;

    void SetUp() override
    {
        Tools::SetUp();
        if (!fs::exists("/usr/bin/7za"))
            GTEST_SKIP() << "7za is not installed";
        fs::create_symlink("/usr/bin/7za", exec / "7za");
        const fs::path source = root / "quelle";
        fs::create_directories(source / "sub");
        Write_All(source / "sub" / "AAAA.EX2", "Inhalt der Austauschdatei\n");
        archive = root / "POS1.7z";
        const std::string seven = "/usr/bin/7za";
        // The exchange file at the archive's root, as the environment
        // stores it; a second archive holds it in a folder.
        const std::string a = archive.string(), s = (source / "sub" / "AAAA.EX2").string();
        const char* argv[] = {seven.c_str(), "a", "-bd", a.c_str(), s.c_str(), nullptr};
        ASSERT_EQ(NUVSpawnve(NUV_SPAWN_WAIT, seven.c_str(), argv, nullptr, "/dev/null"), 0);
        in_folder = root / "ordner.7z";
        const std::string b = in_folder.string(), t = (source / "sub").string();
        const char* argv2[] = {seven.c_str(), "a", "-bd", b.c_str(), t.c_str(), nullptr};
        ASSERT_EQ(NUVSpawnve(NUV_SPAWN_WAIT, seven.c_str(), argv2, nullptr, "/dev/null"), 0);
        target = root / "ziel";
        fs::create_directories(target);
    }
};

TEST_F(Archive, ResultsZeroToFive)
{
    // Extracted without its folder path into the target.
    ASSERT_EQ(Unpack_7z_Archive(archive.c_str(), "AAAA.EX2", target.c_str()), UNPACK_OK);
    EXPECT_EQ(Read_All(target / "AAAA.EX2"), "Inhalt der Austauschdatei\n");
    EXPECT_TRUE(fs::exists(fs::path(Import_Temp_Folder()) / "7zprot.txt"));
    EXPECT_EQ(currentMouseCursor(), NUV_CURSOR_NORMAL);

    const fs::path broken = root / "kaputt.7z";
    Write_All(broken, "kein Archiv");
    EXPECT_EQ(Unpack_7z_Archive(broken.c_str(), "AAAA.EX2", target.c_str()), UNPACK_FAILED);
    // The extractor ends with 0 when the name is not at the archive's root,
    // but nothing was extracted: that is no success.
    fs::remove(target / "AAAA.EX2");
    EXPECT_EQ(Unpack_7z_Archive(in_folder.c_str(), "AAAA.EX2", target.c_str()), UNPACK_FAILED);
    EXPECT_EQ(Unpack_7z_Archive(archive.c_str(), "../AAAA.EX2", target.c_str()), UNPACK_FAILED);
    EXPECT_EQ(Unpack_7z_Archive(archive.c_str(), "..", target.c_str()), UNPACK_FAILED);
    EXPECT_EQ(Unpack_7z_Archive(archive.c_str(), "AAAA.EX2", (root / "fehlt").c_str()), UNPACK_TARGET_NOT_WRITABLE);
    EXPECT_EQ(Unpack_7z_Archive(root.c_str(), "AAAA.EX2", target.c_str()), UNPACK_ARCHIVE_UNREADABLE);

    ::unsetenv("EXEC");
    EXPECT_EQ(Unpack_7z_Archive(archive.c_str(), "AAAA.EX2", target.c_str()), UNPACK_NO_EXEC);
    ::setenv("EXEC", exec.c_str(), 1);
    Import_Temp_Folder_Remove();
    ::unsetenv("TEMP");
    EXPECT_EQ(Unpack_7z_Archive(archive.c_str(), "AAAA.EX2", target.c_str()), UNPACK_NO_TEMP);
    // A missing archive is told before the environment is looked at.
    ::unsetenv("EXEC");
    EXPECT_EQ(Unpack_7z_Archive((root / "fehlt.7z").c_str(), "AAAA.EX2", target.c_str()),
              UNPACK_ARCHIVE_UNREADABLE);
}

TEST_F(Archive, PathsFromTheFileRunNothing)
{
    // Archive paths as a selection's result file may hold them: each is one
    // argument of the extractor, so it extracts (or fails) and runs nothing.
    const char* names[] = {
        "a \"b\" c.7z", "$(touch GETROFFEN).7z", "x; touch GETROFFEN2 #.7z", "`touch GETROFFEN3`.7z",
        "-oanderswo.7z", "@liste.7z", "x' || touch GETROFFEN4 '.7z",
    };
    const fs::path cwd = fs::current_path();
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const fs::path copy = root / name;
        fs::copy_file(archive, copy);
        fs::remove(target / "AAAA.EX2");
        EXPECT_EQ(Unpack_7z_Archive(copy.c_str(), "AAAA.EX2", target.c_str()), UNPACK_OK);
        EXPECT_TRUE(fs::exists(target / "AAAA.EX2"));
    }
    for (const fs::path& folder : {root, cwd, target, exec, fs::path(Import_Temp_Folder())})
        for (const char* hit : {"GETROFFEN", "GETROFFEN2", "GETROFFEN3", "GETROFFEN4", "anderswo.7z"})
            EXPECT_FALSE(fs::exists(folder / hit)) << folder << " " << hit;
    EXPECT_FALSE(fs::exists(root / "anderswo"));
    EXPECT_TRUE(Outside_Private_Folder().empty());
}

TEST_F(Archive, ALinkInTheArchiveIsNotTaken)
{
    // An archive whose AAAA.EX2 is a symbolic link to a file elsewhere.
    const fs::path evil = root / "boese";
    fs::create_directories(evil);
    Write_All(root / "geheim", "fremde Datei\n");
    fs::create_symlink(root / "geheim", evil / "AAAA.EX2");
    const fs::path link_archive = root / "link.7z";
    const std::string seven = "/usr/bin/7za";
    const std::string a = link_archive.string(), s = (evil / "AAAA.EX2").string();
    const char* argv[] = {seven.c_str(), "a", "-bd", "-snl", a.c_str(), s.c_str(), nullptr};
    ASSERT_EQ(NUVSpawnve(NUV_SPAWN_WAIT, seven.c_str(), argv, nullptr, "/dev/null"), 0);
    EXPECT_EQ(Unpack_7z_Archive(link_archive.c_str(), "AAAA.EX2", target.c_str()), UNPACK_FAILED);
    EXPECT_FALSE(fs::is_symlink(target / "AAAA.EX2"));
}

// ---------------------------------------------------------------------------
// File names and substitutions.

TEST(FileName, Check)
{
    struct Case {
        const char* name;
        int allowed;
    };
    const Case cases[] = {
        {"a.b", 1}, {"", 1}, {"...", 1}, {"Bauteil 1", 1}, {".", 0}, {"..", 0}, {"a:b", 0},
        {"a\\b", 0}, {"a/b", 0}, {"a*", 0}, {"a?", 0}, {"a\"b", 0}, {"<a", 0}, {"a>", 0}, {"a|b", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check_File_Name(c.name, 0), c.allowed) << c.name;

    MESSAGE_BOX_USER user;
    Message_Box_Set_User(&user);
    Message_Box_Record_Clear();
    EXPECT_EQ(Check_File_Name("..", 1), 0);
    EXPECT_TRUE(Has_Line(Message_Box_Recorded(), "message_line \"Eine Datei darf weder '.' noch '..' hei\xE1" "en!\""));
    EXPECT_EQ(Check_File_Name("a|b", 1), 0);
    EXPECT_TRUE(Has_Line(Message_Box_Recorded(), "message_line \"Unzul\x84ssige Zeichen (\\/:*?\"<>|) im Dateinamen!\""));
    Message_Box_Record_Clear();
    EXPECT_EQ(Check_File_Name("a:b", 0), 0);
    EXPECT_TRUE(Message_Box_Recorded().empty());   // no box without the flag
    Message_Box_Set_User(nullptr);
}

TEST(TextSubstitution, Cases)
{
    EXPECT_STREQ(Replace_Apostrophes("Stab's 'A'"), "Stab\xB4s \xB4" "A\xB4");
    EXPECT_STREQ(Replace_Apostrophes(""), "");
    EXPECT_STREQ(Replace_Apostrophes(nullptr), "");
    EXPECT_EQ(std::string(Replace_Apostrophes(std::string(600, 'x').c_str())).size(), 511u);

    char text[] = "a b  c";
    EXPECT_EQ(Blanks_To_Question_Marks(text), 6);
    EXPECT_STREQ(text, "a?b??c");
    EXPECT_EQ(Question_Marks_To_Blanks(text), 6);
    EXPECT_STREQ(text, "a b  c");

    // Ä Ö Ü ß ä ö ü between Latin-1 and the program's code page.
    EXPECT_STREQ(Latin1_To_Dos_Text("\xC4\xD6\xDC\xDF\xE4\xF6\xFCx\x81"), "\x8E\x99\x9A\xE1\x84\x94\x81x\x81");
    EXPECT_STREQ(Dos_To_Latin1_Text("\x8E\x99\x9A\xE1\x84\x94\x81x\xFC"), "\xC4\xD6\xDC\xDF\xE4\xF6\xFCx\xFC");
    EXPECT_STREQ(Dos_To_Html_Text("Gr\x94\xE1" "e \x81\x84\x8E\x99\x9A"), "Gr&ouml;&szlig;e &uuml;&auml;&Auml;&Ouml;&Uuml;");

    // 600 plain bytes: input is taken while the output holds at most 503.
    const std::string plain(600, 'a');
    EXPECT_EQ(std::string(Dos_To_Html_Text(plain.c_str())), plain.substr(0, 504));
    // 200 sharp s: 72 entities make 504 bytes, the 73rd would start above 503.
    const std::string sharp(200, '\xE1');
    EXPECT_EQ(std::string(Dos_To_Html_Text(sharp.c_str())).size(), 504u);
}

}  // namespace
