// The one save of the project file (KARN07_DATA::write_data) on real files
// in a scratch folder: an unreadable original kept as ".bak", a read-only
// file refused, a full disk and a failing write named with their reason,
// the leftovers of killed saves removed.

#include "model/karn07data.h"
#include "core/meldung.h"
#include "model/projektdatei.h"
#include "core/startup.h"
#include "platform/dateifehler.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string lesen(const std::string& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void schreiben(const std::string& pfad, const std::string& text)
{
    std::ofstream(pfad, std::ios::binary | std::ios::trunc) << text;
}

QStringList& boxen()
{
    static QStringList b;
    return b;
}

void merken(const QString& titel, const QString& text)
{
    boxen().append(titel + QStringLiteral("|") + text);
}

// The questions of the save and the answer the user gives them.
QStringList& fragen()
{
    static QStringList f;
    return f;
}

bool& antwort_ja()
{
    static bool ja = true;
    return ja;
}

bool fragen_merken(const QString& titel, const QString& text)
{
    fragen().append(titel + QStringLiteral("|") + text);
    return antwort_ja();
}

class Speichern : public ::testing::Test {
protected:
    std::string ordner;
    std::string inp;

    void SetUp() override
    {
        char muster[] = "/tmp/karn07_speichern_XXXXXX";
        const char* d = mkdtemp(muster);
        ASSERT_NE(d, nullptr);
        ordner = d;
        inp = ordner + "/POS1_01.inp";
        std::snprintf(inp_file, sizeof inp_file, "%s", inp.c_str());
        Init_Model_Defaults(karn07_data);
        karn07_data.eingabe_unlesbar = 0;
        boxen().clear();
        Set_Fehler_Box_Handler(merken);
        // A test that writes the file itself between two saves plays the
        // other program: the user lets the save replace it.
        fragen().clear();
        antwort_ja() = true;
        Set_Frage_Box_Handler(fragen_merken);
    }
    void TearDown() override
    {
        Set_Fehler_Box_Handler(nullptr);
        Set_Frage_Box_Handler(nullptr);
        karn07_data.eingabe_unlesbar = 0;
        inp_file[0] = 0;
        std::error_code ec;
        fs::permissions(ordner, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(ordner, ec);
    }
    // A complete project file of the default model, as a save writes it.
    std::string gueltige_datei()
    {
        std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
        Init_Model_Defaults(*m);
        const std::string p = ordner + "/gueltig.inp";
        EXPECT_EQ(Write_Project_File(*m, p.c_str()), 1);
        const std::string text = lesen(p);
        fs::remove(p);
        return text;
    }
    int eintraege() const
    {
        int n = 0;
        for (const auto& e : fs::directory_iterator(ordner)) {
            (void)e;
            ++n;
        }
        return n;
    }
};

// Started on a project file that cannot be read, the first save keeps the
// file byte for byte as "<file>.bak" and says so; the second writes
// without keeping again. Once the exit dialog's save replaced it with the
// defaults and said nothing.
TEST_F(Speichern, UnreadableFileIsKeptAsBakBeforeTheFirstSave)
{
    const std::string ganz = gueltige_datei();
    struct Case {
        const char* name;
        std::string inhalt;
    };
    const Case cases[] = {
        {"halbiert", ganz.substr(0, ganz.size() / 2)},
        {"Unsinn", std::string("\x01\x02 kein Projekt \xff\n", 18)},
        {"leer", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        schreiben(inp, c.inhalt);
        fs::remove(inp + ".bak");
        // An old keeping copy is not what the user needs back: replaced.
        schreiben(inp + ".bak", "alt");
        boxen().clear();
        EXPECT_EQ(karn07_data.read_data(), 0);
        ASSERT_EQ(boxen().size(), 1);
        EXPECT_TRUE(boxen()[0].startsWith(QStringLiteral("Fehler|Fehler beim Lesen der Eingabedatei in Zeile ")));
        // The file on a line of its own.
        EXPECT_TRUE(boxen()[0].contains(QStringLiteral("\n") + QString::fromStdString(inp) + QStringLiteral(": ")))
            << boxen()[0].toStdString();
        EXPECT_EQ(karn07_data.eingabe_unlesbar, 1);

        boxen().clear();
        EXPECT_EQ(karn07_data.write_data(), 1);
        EXPECT_EQ(lesen(inp + ".bak"), c.inhalt);
        EXPECT_EQ(lesen(inp), ganz);
        ASSERT_EQ(boxen().size(), 1);
        EXPECT_EQ(boxen()[0], QStringLiteral("Hinweis|Die nicht lesbare Eingabedatei wurde als ")
                                  + QString::fromStdString(inp + ".bak") + QStringLiteral(" aufbewahrt."));

        fs::remove(inp + ".bak");
        boxen().clear();
        EXPECT_EQ(karn07_data.write_data(), 1);
        EXPECT_FALSE(fs::exists(inp + ".bak"));
        EXPECT_TRUE(boxen().isEmpty());
    }
}

// A file that is missing at the start is no user data: nothing to keep.
TEST_F(Speichern, MissingFileIsWrittenWithoutBak)
{
    EXPECT_EQ(karn07_data.read_data(), 0);
    ASSERT_EQ(boxen().size(), 1);
    EXPECT_EQ(boxen()[0], QStringLiteral("Fehler|Fehler beim Oeffnen der Eingabedatei\n")
                              + QString::fromStdString(inp) + QStringLiteral(": Datei oder Ordner nicht vorhanden"));
    EXPECT_EQ(karn07_data.eingabe_unlesbar, 0);
    EXPECT_EQ(karn07_data.write_data(), 1);
    EXPECT_FALSE(fs::exists(inp + ".bak"));
}

// When the unreadable file cannot be kept, it is not overwritten either.
TEST_F(Speichern, UnreadableFileThatCannotBeKeptIsNotOverwritten)
{
    schreiben(inp, "kaputt");
    karn07_data.read_data();
    // The keeping copy's name is taken by a folder with content.
    fs::create_directories(inp + ".bak/drin");
    boxen().clear();
    EXPECT_EQ(karn07_data.write_data(), 0);
    EXPECT_EQ(lesen(inp), "kaputt");
    ASSERT_EQ(boxen().size(), 1);
    EXPECT_TRUE(boxen()[0].startsWith(QStringLiteral("Fehler|Die nicht lesbare Eingabedatei kann nicht gesichert "
                                                     "werden; sie wird nicht \u00fcberschrieben.\n")
                                      + QString::fromStdString(inp + ".bak")))
        << boxen()[0].toStdString();
    EXPECT_EQ(karn07_data.eingabe_unlesbar, 1);
}

// A folder where the project file should be: the start and every save
// name it with the reason, the folder and what it holds stay, nothing is
// kept aside or left beside it, and an older keeping copy stays as it is.
// Once the save named only "<file>.bak", without a reason.
TEST_F(Speichern, FolderAsProjectFileIsNamedWithItsReasonAndKept)
{
    fs::create_directories(inp + "/drin");
    schreiben(inp + "/drin/daten", "Inhalt");
    schreiben(inp + ".bak", "alt");
    const QString zeile = QString::fromStdString(inp) + QStringLiteral(": ist ein Ordner");
    EXPECT_EQ(karn07_data.read_data(), 0);
    EXPECT_EQ(boxen(), QStringList{QStringLiteral("Fehler|Fehler beim Oeffnen der Eingabedatei\n") + zeile});
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        boxen().clear();
        EXPECT_EQ(karn07_data.write_data(), 0);
        EXPECT_EQ(boxen(), QStringList{QStringLiteral("Fehler|Fehler beim Schreiben der Eingabedatei\n") + zeile});
        EXPECT_EQ(lesen(inp + "/drin/daten"), "Inhalt");
        EXPECT_EQ(lesen(inp + ".bak"), "alt");
        EXPECT_EQ(eintraege(), 2);
    }
    EXPECT_TRUE(fragen().isEmpty());
    // Written straight to such a name, the file is refused the same way.
    int grund = 0;
    EXPECT_EQ(Write_Project_File(karn07_data, inp.c_str(), &grund), 0);
    EXPECT_EQ(grund, EISDIR);
    EXPECT_EQ(Read_Project_File(karn07_data, inp.c_str(), nullptr, &grund), PROJEKT_NICHT_OFFEN);
    EXPECT_EQ(grund, EISDIR);
    // Once the user moved the folder away and put the file back, the file
    // is kept as any unreadable one before it is replaced.
    fs::rename(inp, ordner + "/weg");
    schreiben(inp, "kaputt");
    boxen().clear();
    EXPECT_EQ(karn07_data.write_data(), 1);
    EXPECT_EQ(lesen(inp + ".bak"), "kaputt");
    EXPECT_EQ(lesen(ordner + "/weg/drin/daten"), "Inhalt");
}

// A project file without write permission in a writable folder is refused
// and stays as it was, mode included; the message names it. Once the
// rename of the temporary file replaced it and made it 0644. The check
// holds for the administrator's account too (the tests may run as root).
TEST_F(Speichern, ReadOnlyFileIsRefusedAndUnchanged)
{
    schreiben(inp, "vom Benutzer geschuetzt\n");
    ASSERT_EQ(::chmod(inp.c_str(), 0444), 0);
    EXPECT_EQ(karn07_data.write_data(), 0);
    EXPECT_EQ(lesen(inp), "vom Benutzer geschuetzt\n");
    struct stat st;
    ASSERT_EQ(::stat(inp.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    ASSERT_EQ(boxen().size(), 1);
    EXPECT_EQ(boxen()[0], QStringLiteral("Fehler|Fehler beim Schreiben der Eingabedatei\n")
                              + QString::fromStdString(inp) + QStringLiteral(": keine Schreibberechtigung"));
    // No temporary file is left beside it.
    EXPECT_EQ(eintraege(), 1);
}

// A file the user may write keeps its permissions: a private file does
// not become readable for everybody by a save.
TEST_F(Speichern, ReplacedFileKeepsItsMode)
{
    for (mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0664)}) {
        schreiben(inp, "alt");
        ASSERT_EQ(::chmod(inp.c_str(), mode), 0);
        EXPECT_EQ(karn07_data.write_data(), 1);
        struct stat st;
        ASSERT_EQ(::stat(inp.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
}

// Saves killed half-way left "<file>.XXXXXX" (mkstemp's six letters and
// digits); the next save removes those and only those.
TEST_F(Speichern, LeftoversOfKilledSavesAreRemoved)
{
    struct Case {
        const char* name;
        bool entfernt;
    };
    const Case cases[] = {
        {"POS1_01.inp.a1B2c3", true},
        {"POS1_01.inp.ZZZZZZ", true},
        {"POS1_01.inp.bak", false},      // the keeping copy
        {"POS1_01.inp.a1B2c", false},    // five characters
        {"POS1_01.inp.a1B2c3d", false},  // seven characters
        {"POS1_01.inp.a1-2c3", false},   // not mkstemp's alphabet
        {"POS2_01.inp.a1B2c3", false},   // another component
        {"POS1_01.txt", false},
    };
    for (const Case& c : cases)
        schreiben(ordner + "/" + c.name, "x");
    // A folder of a matching name is not a leftover of ours.
    fs::create_directories(ordner + "/POS1_01.inp.D1r2e3");
    EXPECT_EQ(karn07_data.write_data(), 1);
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(ordner + "/" + c.name), !c.entfernt) << c.name;
    EXPECT_TRUE(fs::is_directory(ordner + "/POS1_01.inp.D1r2e3"));
    // A failed save removes nothing.
    schreiben(ordner + "/POS1_01.inp.q9Q9q9", "x");
    ASSERT_EQ(::chmod(inp.c_str(), 0444), 0);
    EXPECT_EQ(karn07_data.write_data(), 0);
    EXPECT_TRUE(fs::exists(ordner + "/POS1_01.inp.q9Q9q9"));
}

// Two windows on one component, each a process of its own that read the
// file at its start. The one that saves second finds the other's save on
// the disk and asks before it replaces it: "nein", and no one to answer,
// keep the file as the other saved it and report the save as not done (the
// window keeps its input marked as changed); "ja" replaces it. Each window
// asks only about a change it has not seen: its own save is no change.
// Once the second save overwrote the first without a word.
TEST_F(Speichern, SaveOverAnotherWindowsSaveAsksFirst)
{
    const QString frage = QStringLiteral("Nachfrage|Die Eingabedatei wurde ge\u00e4ndert, seit dieses Fenster sie "
                                         "gelesen oder gespeichert hat (etwa von einem zweiten Fenster dieses "
                                         "Bauteils):\n")
                          + QString::fromStdString(inp) + QStringLiteral("\nMit den Eingaben dieses Fensters "
                                                                         "\u00fcberschreiben ?");
    enum Antwort { NEIN, JA, NIEMAND };
    struct Case {
        const char* name;
        bool kind_zuerst;  // the child process saves first
        Antwort antwort;   // of the window that saves second
        bool ersetzt;      // the second save replaced the first
    };
    const Case cases[] = {
        {"A, dann B: nein", true, NEIN, false},
        {"A, dann B: niemand", true, NIEMAND, false},
        {"A, dann B: ja", true, JA, true},
        {"B, dann A: nein", false, NEIN, false},
        {"B, dann A: niemand", false, NIEMAND, false},
        {"B, dann A: ja", false, JA, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
            Init_Model_Defaults(*m);
            ASSERT_EQ(Write_Project_File(*m, inp.c_str()), 1);
        }
        // Both windows open the file; the child is the other window.
        ASSERT_EQ(karn07_data.read_data(), 1);
        fragen().clear();
        auto antworten = [&c] {
            antwort_ja() = c.antwort == JA;
            Set_Frage_Box_Handler(c.antwort == NIEMAND ? nullptr : fragen_merken);
        };
        int los[2], fertig[2];
        ASSERT_EQ(pipe(los), 0);
        ASSERT_EQ(pipe(fertig), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(los[1]);
            close(fertig[0]);
            char b;
            if (read(los[0], &b, 1) != 1)
                _exit(2);
            if (!c.kind_zuerst)
                antworten();
            karn07_data.knoten.blech.t = 11.0;
            const int rc = karn07_data.write_data();
            const std::string text = std::to_string(rc) + "\n" + fragen().join(QStringLiteral("#")).toStdString();
            if (write(fertig[1], text.data(), text.size()) != ssize_t(text.size()))
                _exit(3);
            _exit(0);
        }
        ASSERT_GT(pid, 0);
        close(los[0]);
        close(fertig[1]);
        auto kind_speichert = [&] {
            EXPECT_EQ(write(los[1], "x", 1), 1);
            std::string aus;
            char buf[1024];
            ssize_t n;
            while ((n = read(fertig[0], buf, sizeof buf)) > 0)
                aus.append(buf, size_t(n));
            int status = 0;
            waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            return aus;
        };
        karn07_data.knoten.blech.t = 22.0;
        std::string kind;
        int rc = -1;
        if (c.kind_zuerst) {
            kind = kind_speichert();
            EXPECT_EQ(kind, "1\n");  // nothing had changed for the child
            antworten();
            rc = karn07_data.write_data();
            EXPECT_EQ(rc, c.ersetzt ? 1 : 0);
            EXPECT_EQ(fragen(), c.antwort == NIEMAND ? QStringList() : QStringList{frage});
        } else {
            EXPECT_EQ(karn07_data.write_data(), 1);
            EXPECT_TRUE(fragen().isEmpty());
            kind = kind_speichert();
            EXPECT_EQ(kind, std::string(c.ersetzt ? "1" : "0") + "\n"
                                + (c.antwort == NIEMAND ? std::string() : frage.toStdString()));
        }
        close(los[1]);
        close(fertig[0]);
        Set_Frage_Box_Handler(fragen_merken);
        std::unique_ptr<KARN07_MODELL> r(new KARN07_MODELL);
        Init_Model_Defaults(*r);
        ASSERT_EQ(Read_Project_File(*r, inp.c_str(), nullptr), PROJEKT_GELESEN);
        // 11 mm: the child's plate, 22 mm: the parent's.
        const double zuerst = c.kind_zuerst ? 11.0 : 22.0, zweit = c.kind_zuerst ? 22.0 : 11.0;
        EXPECT_DOUBLE_EQ(r->knoten.blech.t, c.ersetzt ? zweit : zuerst);
        EXPECT_FALSE(fs::exists(inp + ".bak"));
        EXPECT_EQ(eintraege(), 1);
    }
}

// After "nein" the next save asks again; a save that went through makes
// its own file the one it knows; a file deleted meanwhile is written
// without a question (nothing is lost), and so is a file that appeared
// where none was at the start.
TEST_F(Speichern, ChangeCheckFollowsWhatThisWindowLastSaw)
{
    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
    Init_Model_Defaults(*m);
    ASSERT_EQ(Write_Project_File(*m, inp.c_str()), 1);
    ASSERT_EQ(karn07_data.read_data(), 1);
    const std::string fremd = lesen(inp) + "\n";  // another program's save
    schreiben(inp, fremd);
    antwort_ja() = false;
    EXPECT_EQ(karn07_data.write_data(), 0);
    EXPECT_EQ(karn07_data.write_data(), 0);
    EXPECT_EQ(fragen().size(), 2);
    EXPECT_EQ(lesen(inp), fremd);
    antwort_ja() = true;
    EXPECT_EQ(karn07_data.write_data(), 1);
    EXPECT_EQ(karn07_data.write_data(), 1);
    EXPECT_EQ(fragen().size(), 3);  // its own save is no change
    fs::remove(inp);
    EXPECT_EQ(karn07_data.write_data(), 1);
    EXPECT_EQ(fragen().size(), 3);

    // Opened without a file: another window's first save is a change too.
    fs::remove(inp);
    fragen().clear();
    EXPECT_EQ(karn07_data.read_data(), 0);
    schreiben(inp, fremd);
    antwort_ja() = false;
    EXPECT_EQ(karn07_data.write_data(), 0);
    EXPECT_EQ(fragen().size(), 1);
    EXPECT_EQ(lesen(inp), fremd);
}

// Runs f in a child process and gives back what it wrote into the pipe
// and its exit code; the child's limits and mounts stay its own.
int im_kind(const std::function<int(FILE*)>& f, std::string* aus)
{
    int p[2];
    if (pipe(p) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(p[0]);
        FILE* w = fdopen(p[1], "w");
        const int rc = f(w);
        std::fclose(w);
        _exit(rc);
    }
    close(p[1]);
    char buf[512];
    ssize_t n;
    while ((n = read(p[0], buf, sizeof buf)) > 0)
        aus->append(buf, size_t(n));
    close(p[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A save that fails while it writes: the old file stays, the message names
// the file and the system's reason, no temporary file is left.
int speichern_und_melden(const std::string& inp, FILE* w)
{
    const std::string alt = lesen(inp);
    const int rc = karn07_data.write_data();
    const std::string box = boxen().isEmpty() ? std::string() : boxen().back().toStdString();
    std::fprintf(w, "%d\n%d\n%s", rc, lesen(inp) == alt ? 1 : 0, box.c_str());
    return 0;
}

TEST_F(Speichern, FullDiskNamesTheFileAndTheReason)
{
    const std::string voll = ordner + "/voll";
    fs::create_directories(voll);
    const std::string ziel = voll + "/POS1_01.inp";
    std::string aus;
    const int rc = im_kind(
        [&](FILE* w) {
            // A small file system of its own, in a mount namespace of the
            // child alone, so nothing is left mounted whatever happens.
            if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || mount("tmpfs", voll.c_str(), "tmpfs", 0, "size=64k") != 0)
                return 77;
            schreiben(ziel, "alte Eingabe\n");
            // Fill the rest of the disk.
            FILE* fuell = std::fopen((voll + "/fuellung").c_str(), "wb");
            const std::string block(4096, 'x');
            while (fuell && std::fwrite(block.data(), 1, block.size(), fuell) == block.size()
                   && std::fflush(fuell) == 0) {
            }
            if (fuell)
                std::fclose(fuell);
            std::snprintf(inp_file, sizeof inp_file, "%s", ziel.c_str());
            speichern_und_melden(ziel, w);
            int rest = 0;
            for (const auto& e : fs::directory_iterator(voll))
                if (e.path().filename().string().rfind("POS1_01.inp.", 0) == 0)
                    ++rest;
            std::fprintf(w, "\n%d", rest);
            return 0;
        },
        &aus);
    if (rc == 77)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(aus, "0\n1\nFehler|Fehler beim Schreiben der Eingabedatei\n" + ziel + ": kein Speicherplatz\n0");
}

// speichern_und_melden in a child process whose files cannot grow beyond
// 1 KiB (the file size limit of the process: EFBIG).
int speichern_bis_1_kib(const std::string& inp, std::string* aus)
{
    return im_kind(
        [&](FILE* w) {
            std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit r = {1024, 1024};
            if (setrlimit(RLIMIT_FSIZE, &r) != 0)
                return 77;
            return speichern_und_melden(inp, w);
        },
        aus);
}

// The same with a write failure of another kind (the file size limit of
// the process, EFBIG): the system's own text of the code.
TEST_F(Speichern, FailingWriteNamesTheSystemsReason)
{
    schreiben(inp, "alte Eingabe\n");
    std::string aus;
    const int rc = speichern_bis_1_kib(inp, &aus);
    ASSERT_EQ(rc, 0);
    const std::string grund = Datei_Fehler_Grund(EFBIG, DATEI_SCHREIBEN).toStdString();
    EXPECT_FALSE(grund.empty());
    EXPECT_EQ(aus, "0\n1\nFehler|Fehler beim Schreiben der Eingabedatei\n" + inp + ": " + grund);
    EXPECT_EQ(eintraege(), 1);
}

// A keeping copy that fails half-way (here the file size limit of the
// process) leaves the older keeping copy and the unreadable file as they
// were, and says why. Once the older copy was deleted before the copy.
TEST_F(Speichern, FailedKeepingCopyLeavesTheOlderOne)
{
    const std::string kaputt(4096, '\x01');
    schreiben(inp, kaputt);
    schreiben(inp + ".bak", "alt");
    EXPECT_EQ(karn07_data.read_data(), 0);
    ASSERT_EQ(karn07_data.eingabe_unlesbar, 1);
    std::string aus;
    const int rc = speichern_bis_1_kib(inp, &aus);
    ASSERT_EQ(rc, 0);
    const std::string grund = Datei_Fehler_Grund(EFBIG, DATEI_SCHREIBEN).toStdString();
    EXPECT_EQ(aus, "0\n1\nFehler|Die nicht lesbare Eingabedatei kann nicht gesichert werden; sie wird nicht "
                   "\xC3\xBC" "berschrieben.\n" + inp + ".bak: " + grund);
    EXPECT_EQ(lesen(inp + ".bak"), "alt");
    EXPECT_EQ(lesen(inp), kaputt);
    EXPECT_EQ(eintraege(), 2);
}

// The reasons of the system error codes that a user acts on.
TEST(DateiFehler, ReasonsInTheUsersWords)
{
    struct Case {
        int fehler;
        DATEI_ZUGRIFF zugriff;
        const char* grund;
    };
    const Case cases[] = {
        {ENOSPC, DATEI_SCHREIBEN, "kein Speicherplatz"},
        {EDQUOT, DATEI_SCHREIBEN, "kein Speicherplatz"},
        {EACCES, DATEI_SCHREIBEN, "keine Schreibberechtigung"},
        {EROFS, DATEI_SCHREIBEN, "keine Schreibberechtigung"},
        {EACCES, DATEI_LESEN, "keine Leseberechtigung"},
        {ENOENT, DATEI_LESEN, "Datei oder Ordner nicht vorhanden"},
        {EISDIR, DATEI_LESEN, "ist ein Ordner"},
        {EISDIR, DATEI_SCHREIBEN, "ist ein Ordner"},
        {0, DATEI_LESEN, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Datei_Fehler_Grund(c.fehler, c.zugriff).toStdString(), c.grund) << c.fehler;
    EXPECT_EQ(Datei_Fehler_Grund(EIO, DATEI_LESEN), QString::fromLocal8Bit(std::strerror(EIO)));
    EXPECT_EQ(Datei_Fehler_Zeile("a/b.inp", ENOSPC, DATEI_SCHREIBEN), QStringLiteral("a/b.inp: kein Speicherplatz"));
    EXPECT_EQ(Datei_Fehler_Zeile("a/b.inp", 0, DATEI_SCHREIBEN), QStringLiteral("a/b.inp"));
}

} // namespace
