#include "import/werkzeuge.h"

#include "core/textfile.h"
#include "core/ttool.h"
#include "platform/dateigrund.h"
#include "platform/nuvfenster.h"
#include "platform/nuvwerkzeug.h"
#include "platform/pixel.h"
#include "platform/varnwin.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

const unsigned char QUOTE_OPEN = 0xAE;
const unsigned char QUOTE_CLOSE = 0xAF;

// ---------------------------------------------------------------------------
// The run's private folder.

std::string& temp_folder()
{
    static std::string folder;
    return folder;
}

void remove_temp_folder_at_exit()
{
    Import_Temp_Folder_Remove();
}

// ---------------------------------------------------------------------------
// Processes of the tools.

bool is_regular_file(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string& werkzeug_fehler()
{
    static std::string text;
    return text;
}

// What keeps a program from being started, as the system's code, found
// before the start: 0 for a file that this user may run. A file that is
// no program of this system (ENOEXEC) shows only at the start itself.
int start_hindernis(const std::string& program)
{
    struct stat st;
    if (::stat(program.c_str(), &st) != 0)
        return errno == ENOTDIR ? ENOENT : errno;
    // The system would refuse a folder only as "no permission", which
    // hides that the user has to move it out of the program's place.
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    if (!S_ISREG(st.st_mode))
        return EACCES;
    if (::access(program.c_str(), X_OK) != 0)
        return errno;
    return 0;
}

// "Das NUV-Werkzeug <beschreibung> (<name>) <wie>:" and, on a line of its
// own, the program's path with the reason.
std::string werkzeug_text(const std::string& program, const char* beschreibung, const char* name, const char* wie,
                          int fehler)
{
    return std::string("Das NUV-Werkzeug ") + beschreibung + " (" + name + ") " + wie + ":\n" + program + ": " +
           Datei_Fehler_Grund_Text(fehler, DATEI_AUSFUEHREN) + "\n";
}

// Starts a tool with the private folder as its TEMP (when there is one).
// A tool of the import (beschreibung and name given) that cannot be
// started leaves the reason in Import_Werkzeug_Fehler, which the import's
// dialog shows: the start itself then opens no box of its own.
int start_tool(int mode, const std::string& program, const std::vector<std::string>& arguments,
               const char* output_file, const char* beschreibung = nullptr, const char* name = nullptr)
{
    std::vector<const char*> argv;
    argv.push_back(program.c_str());
    for (const std::string& a : arguments)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);
    std::string temp;
    std::vector<const char*> env;
    if (const char* folder = Import_Temp_Folder()) {
        temp = std::string("TEMP=") + folder;
        env.push_back(temp.c_str());
    }
    env.push_back(nullptr);
    const bool gemeldet = beschreibung && name;
    const int r = NUVSpawnve(gemeldet ? mode | NUV_SPAWN_QUIET : mode, program.c_str(), argv.data(), env.data(),
                             output_file);
    if (r < 0 && gemeldet && NUVSpawnLastError() != 0)
        Import_Werkzeug_Startfehler(program, beschreibung, name, NUVSpawnLastError());
    return r;
}

bool still_running(int handle)
{
    return handle >= 0 && !CheckNUVProcess(handle, nullptr);
}

void message_box(const char* title, std::initializer_list<const char*> lines)
{
    Init_Message();
    if (title)
        Set_Message_Title(title);
    for (const char* line : lines)
        Fill_Message(line);
    Draw_Message();
}

// ---------------------------------------------------------------------------
// The wait box: 260 x 60 pixels centred on the screen, a text and ten
// squares of which one after the other is filled while the tool runs.

struct Wait_Box {
    int cx, cy;
    int white, black, blue;
};

Wait_Box wait_box_open(const char* text, int text_x_offset)
{
    Wait_Box box;
    box.white = Nearest_RGB_Color(255, 255, 255);
    box.black = Nearest_RGB_Color(0, 0, 0);
    box.blue = Nearest_RGB_Color(0, 128, 255);
    box.cx = NPIXEL_X / 2;
    box.cy = NPIXEL_Y / 2;
    const int x0 = box.cx - 130, y0 = box.cy - 30, x1 = box.cx + 130, y1 = box.cy + 30;
    Save_Screen_Rectangle(x0, y0, x1, y1);
    pxFgc(box.white);
    pxRect(x0, y0, x1, y1);
    pxFgc(box.black);
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
    // Written twice, one pixel apart, so that it reads as bold.
    Pop_RFont(4096);
    const int length = static_cast<int>(std::strlen(text));
    pxText(box.cx + text_x_offset, box.cy - 10, text, length);
    pxText(box.cx + text_x_offset + 1, box.cy - 10, text, length);
    Push_RFont();
    pxFgc(box.blue);
    for (int k = 0; k < 10; ++k) {
        const int x = box.cx - 110 + 23 * k;
        pxLine(x, box.cy, x + 15, box.cy);
        pxLine(x + 15, box.cy, x + 15, box.cy + 15);
        pxLine(x + 15, box.cy + 15, x, box.cy + 15);
        pxLine(x, box.cy + 15, x, box.cy);
    }
    pxFlsh();
    setMouseCursor(NUV_CURSOR_WAIT);
    return box;
}

void square(const Wait_Box& box, int k, int fill, int outline)
{
    const int x = box.cx - 110 + 23 * k;
    pxFgc(fill);
    pxRect(x, box.cy, x + 15, box.cy + 15);
    pxFgc(outline);
    pxLine(x, box.cy, x + 15, box.cy);
    pxLine(x + 15, box.cy, x + 15, box.cy + 15);
    pxLine(x + 15, box.cy + 15, x, box.cy + 15);
    pxLine(x, box.cy + 15, x, box.cy);
}

// Polls the tool until it has ended: its window (when it opens one in this
// process) and its process. The result file is read only afterwards.
void wait_for_tool(const Wait_Box& box, int handle, const char* window, int window_chars)
{
    int i = 0;
    while (still_running(handle) || FindNUVWindow(window, window_chars)) {
        square(box, i, box.white, box.blue);
        i = (i + 1) % 10;
        square(box, i, box.blue, box.black);
        pxFlsh();
        NUVSleep(120);
    }
}

void wait_box_close(const Wait_Box& box)
{
    setMouseCursor(NUV_CURSOR_NORMAL);
    Restore_Screen_Rectangle(box.cx - 130, box.cy - 30, box.cx + 130, box.cy + 30);
}

}  // namespace

int Start_Import_Tool(const char* program, const char* const* arguments)
{
    std::vector<std::string> list;
    for (const char* const* a = arguments; a && *a; ++a)
        list.emplace_back(*a);
    return start_tool(NUV_SPAWN_HANDLE, program, list, nullptr);
}

void Wait_For_Import_Tool(int handle, const char* text, int text_x_offset, const char* window, int window_chars)
{
    const Wait_Box box = wait_box_open(text, text_x_offset);
    wait_for_tool(box, handle, window, window_chars);
    wait_box_close(box);
}

int Import_Tool_Running(int handle)
{
    return still_running(handle) ? 1 : 0;
}

namespace {

// ---------------------------------------------------------------------------
// The selection tool's result file.

// Skips blanks, tabs and line ends (CR LF of a file written on Windows
// included) and returns the next byte, EOF at the end.
int next_byte(FILE* f)
{
    int c = std::fgetc(f);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r')
        c = std::fgetc(f);
    return c;
}

// A quoted text into a field of size bytes: the bytes up to 0xAF or the end
// of the file, cut at size - 1 (the rest is skipped). False when the text
// does not open with 0xAE.
bool read_field(FILE* f, char* field, int size)
{
    if (next_byte(f) != QUOTE_OPEN)
        return false;
    int n = 0;
    for (int c = std::fgetc(f); c != EOF && c != QUOTE_CLOSE; c = std::fgetc(f))
        if (n < size - 1)
            field[n++] = static_cast<char>(c);
    field[n] = '\0';
    return true;
}

bool read_selection(FILE* f, BAUTEIL_AUSWAHL& r)
{
    int numbers[2] = {0, 0};
    if (Read_Ints(f, numbers, 2) != 2)
        return false;
    r.nummer1 = numbers[0];
    r.nummer2 = numbers[1];
    char* const texts[6] = {r.name, r.text2, r.text3, r.dateibasis, r.text5, r.text6};
    const int sizes[6] = {BAUTEIL_TEXT_SIZE, BAUTEIL_TEXT_SIZE, BAUTEIL_TEXT_SIZE,
                          BAUTEIL_PATH_SIZE, BAUTEIL_TEXT_SIZE, BAUTEIL_TEXT_SIZE};
    for (int i = 0; i < 6; ++i)
        if (!read_field(f, texts[i], sizes[i]))
            return false;
    int flag = 0;
    if (Read_Ints(f, &flag, 1) == 1 && flag != 0) {
        r.archiviert = flag;
        if (!read_field(f, r.archivpfad, BAUTEIL_PATH_SIZE))
            return false;
    }
    return true;
}

char subst_buffer_apostrophes[TEXT_SUBST_SIZE];
char subst_buffer_latin1_dos[TEXT_SUBST_SIZE];
char subst_buffer_dos_latin1[TEXT_SUBST_SIZE];
char subst_buffer_html[TEXT_SUBST_SIZE];

struct Umlaut {
    unsigned char latin1, dos;
    const char* html;
};
const Umlaut umlauts[] = {
    {0xC4, 0x8E, "&Auml;"}, {0xD6, 0x99, "&Ouml;"}, {0xDC, 0x9A, "&Uuml;"}, {0xDF, 0xE1, "&szlig;"},
    {0xE4, 0x84, "&auml;"}, {0xF6, 0x94, "&ouml;"}, {0xFC, 0x81, "&uuml;"},
};

const char* copy_mapped(const char* text, char* buffer, bool to_dos)
{
    int n = 0;
    if (text) {
        for (; text[n] && n < TEXT_SUBST_SIZE - 1; ++n) {
            unsigned char c = static_cast<unsigned char>(text[n]);
            for (const Umlaut& u : umlauts) {
                if (to_dos && c == u.latin1) {
                    c = u.dos;
                    break;
                }
                if (!to_dos && c == u.dos) {
                    c = u.latin1;
                    break;
                }
            }
            buffer[n] = static_cast<char>(c);
        }
    }
    buffer[n] = '\0';
    return buffer;
}

}  // namespace

// ---------------------------------------------------------------------------

int Read_Component_Selection(FILE* file, BAUTEIL_AUSWAHL* selection)
{
    if (!file || !selection)
        return 0;
    BAUTEIL_AUSWAHL r;
    if (!read_selection(file, r))
        return 0;
    *selection = r;
    return 1;
}

const char* Import_Temp_Folder()
{
    std::string& folder = temp_folder();
    if (!folder.empty()) {
        struct stat st;
        if (::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return folder.c_str();
        folder.clear();
    }
    const char* temp = NUVGetEnv("TEMP");
    if (!temp || !*temp)
        return nullptr;
    std::string pattern = NUV_Path(temp, "karn07-XXXXXX");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp makes the folder for this user alone (mode 0700).
    if (!::mkdtemp(name.data()))
        return nullptr;
    folder = name.data();
    static bool registered = false;
    if (!registered) {
        std::atexit(remove_temp_folder_at_exit);
        registered = true;
    }
    return folder.c_str();
}

void Import_Temp_Folder_Remove()
{
    std::string& folder = temp_folder();
    if (folder.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    folder.clear();
}

const std::string& Import_Werkzeug_Fehler()
{
    return werkzeug_fehler();
}

void Import_Werkzeug_Fehler_Loeschen()
{
    werkzeug_fehler().clear();
}

int Import_Werkzeug_Da(const std::string& program, const char* beschreibung, const char* name)
{
    const int fehler = start_hindernis(program);
    if (fehler == 0)
        return 1;
    // Only a program that is not there at all is not installed; anything
    // else in its place is installed and cannot be started, which the user
    // mends differently (the permission, the right file, moving a folder).
    if (fehler == ENOENT)
        werkzeug_fehler() = werkzeug_text(program, beschreibung, name, "ist nicht installiert", fehler);
    else
        Import_Werkzeug_Startfehler(program, beschreibung, name, fehler);
    return 0;
}

void Import_Werkzeug_Startfehler(const std::string& program, const char* beschreibung, const char* name,
                                 int fehler)
{
    werkzeug_fehler() = werkzeug_text(program, beschreibung, name, "kann nicht gestartet werden", fehler);
}

BAUTEIL_AUSWAHL* Select_Component_By_Tool(int n)
{
    static BAUTEIL_AUSWAHL auswahl;
    static int tool = -1;

    if (FindNUVWindow(QUIRNELO_FENSTER, 20) || still_running(tool)) {
        message_box(nullptr, {"Das NUV-Werkzeug zur Auswahl von Bauteilen", "ist bereits aktiv. Bitte schlie\xE1" "en Sie",
                              "das Fenster und versuchen es erneut."});
        return nullptr;
    }
    const char* exec = NUVGetEnv("EXEC");
    if (!exec)
        return nullptr;
    const char* temp = Import_Temp_Folder();
    if (!temp)
        return nullptr;
    const std::string program = NUV_Program_Path(exec, QUIRNELO_PROGRAMM);
    if (!Import_Werkzeug_Da(program, QUIRNELO_BESCHREIBUNG, QUIRNELO_NAME))
        return nullptr;
    const std::string result = NUV_Path(temp, QUIRNELO_ERGEBNIS);
    // A result file of an earlier selection is never taken for this one.
    ::unlink(result.c_str());

    std::fflush(nullptr);
    tool = start_tool(NUV_SPAWN_HANDLE, program, {std::to_string(n)}, nullptr, QUIRNELO_BESCHREIBUNG,
                      QUIRNELO_NAME);
    if (tool < 0)
        return nullptr;
    const Wait_Box box = wait_box_open("Bitte w\x84hlen Sie ein Bauteil aus", -110);
    wait_for_tool(box, tool, QUIRNELO_FENSTER, 20);
    wait_box_close(box);

    FILE* f = std::fopen(result.c_str(), "rb");
    if (!f)
        return nullptr;
    const int ok = Read_Component_Selection(f, &auswahl);
    std::fclose(f);
    ::unlink(result.c_str());
    return ok ? &auswahl : nullptr;
}

int Unpack_7z_Archive(const char* archive, const char* names, const char* target)
{
    if (!archive || !is_regular_file(archive) || ::access(archive, R_OK) != 0)
        return UNPACK_ARCHIVE_UNREADABLE;
    struct stat st;
    if (!target || ::stat(target, &st) != 0 || !S_ISDIR(st.st_mode) || ::access(target, W_OK | X_OK) != 0)
        return UNPACK_TARGET_NOT_WRITABLE;
    const char* exec = NUVGetEnv("EXEC");
    if (!exec)
        return UNPACK_NO_EXEC;
    const char* temp = Import_Temp_Folder();
    if (!temp)
        return UNPACK_NO_TEMP;

    // The names are ours ("AAAA.EX2"), but they must name files in the
    // target folder and nothing above it.
    std::vector<std::string> files;
    std::string current;
    for (const char* p = names ? names : ""; ; ++p) {
        if (*p == ' ' || *p == '\t' || *p == '\0') {
            if (!current.empty())
                files.push_back(current);
            current.clear();
            if (*p == '\0')
                break;
        } else {
            current += *p;
        }
    }
    for (const std::string& f : files)
        if (f == "." || f == ".." || f.find('/') != std::string::npos)
            return UNPACK_FAILED;

    // A missing extractor is named as the other tools of the import are.
    const std::string program = NUV_Program_Path(exec, SIEBENZIP_PROGRAMM);
    if (!Import_Werkzeug_Da(program, SIEBENZIP_BESCHREIBUNG, SIEBENZIP_PROGRAMM))
        return UNPACK_FAILED;

    const int cursor = currentMouseCursor();
    setMouseCursor(NUV_CURSOR_WAIT);
    // "--" ends the switches: an archive path that begins with '-' or '@'
    // is a path and never a switch or a list file.
    std::vector<std::string> arguments = {"e", "-y", std::string("-o") + target, "--", archive};
    arguments.insert(arguments.end(), files.begin(), files.end());
    const std::string protocol = NUV_Path(temp, SIEBENZIP_PROTOKOLL);
    const int rc = start_tool(NUV_SPAWN_WAIT, program, arguments, protocol.c_str(), SIEBENZIP_BESCHREIBUNG,
                              SIEBENZIP_PROGRAMM);
    setMouseCursor(cursor);
    if (rc != 0)
        return UNPACK_FAILED;

    // The extractor ends with 0 also when a name is not in the archive, and
    // "e" drops folder paths but may write a link under the name asked for:
    // only a regular file in the target counts as extracted.
    for (const std::string& f : files) {
        if (f.find_first_of("*?") != std::string::npos)
            continue;
        const std::string path = NUV_Path(target, f.c_str());
        struct stat fs;
        if (::lstat(path.c_str(), &fs) != 0)
            return UNPACK_FAILED;
        if (!S_ISREG(fs.st_mode)) {
            if (S_ISLNK(fs.st_mode))
                ::unlink(path.c_str());
            return UNPACK_FAILED;
        }
    }
    return UNPACK_OK;
}

void Start_Photo_Viewer(const char* argument)
{
    static int viewer = -1;
    if (viewer >= 0 && !CheckNUVProcess(viewer, nullptr)) {
        ShowNUVProcessWindow(viewer, 4);
        return;
    }
    const char* exec = NUVGetEnv("EXEC");
    if (!exec) {
        message_box("Installationsfehler", {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"});
        return;
    }
    const std::string program = NUV_Program_Path(exec, BRUSTANE_PROGRAMM);
    if (is_regular_file(program)) {
        viewer = start_tool(NUV_SPAWN_HANDLE, program, {argument ? argument : ""}, nullptr);
        return;
    }
    message_box("Installationsproblem", {"Das NUV-Werkzeug", "- Brustane -", "ist nicht installiert!"});
}

int Start_Plan_Editor(const char* first, const char* second)
{
    static int tool = -1;
    if (FindNUVWindow(VANDORIK_FENSTER, 21) || still_running(tool)) {
        message_box(nullptr, {"Das NUV-Werkzeug zur Planbearbeitung", "ist bereits aktiv. Bitte schlie\xE1" "en Sie",
                              "das Fenster und versuchen es erneut."});
        return 0;
    }
    const char* exec = NUVGetEnv("EXEC");
    if (!exec)
        return 0;
    std::vector<std::string> arguments = {first ? first : ""};
    if (second)
        arguments.emplace_back(second);
    std::fflush(nullptr);
    tool = start_tool(NUV_SPAWN_HANDLE, NUV_Program_Path(exec, VANDORIK_PROGRAMM), arguments, nullptr);
    if (tool < 0)
        return 0;
    const Wait_Box box = wait_box_open("Warte auf Ende des Planerstellungsmoduls", -130);
    wait_for_tool(box, tool, VANDORIK_FENSTER, 21);
    wait_box_close(box);
    return 1;
}

int Start_Plan_Editor_Simple(const char* argument)
{
    return Start_Plan_Editor(argument, nullptr);
}

int Check_File_Name(const char* name, int show)
{
    if (!name)
        return 1;
    const char* refusal = nullptr;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        refusal = "Eine Datei darf weder '.' noch '..' hei\xE1" "en!";
    else if (std::strpbrk(name, "\\/:*?\"<>|"))
        refusal = "Unzul\x84ssige Zeichen (\\/:*?\"<>|) im Dateinamen!";
    if (!refusal)
        return 1;
    if (show)
        message_box(nullptr, {refusal});
    return 0;
}

const char* Replace_Apostrophes(const char* text)
{
    int n = 0;
    if (text)
        for (; text[n] && n < TEXT_SUBST_SIZE - 1; ++n)
            subst_buffer_apostrophes[n] = text[n] == '\'' ? '\xB4' : text[n];
    subst_buffer_apostrophes[n] = '\0';
    return subst_buffer_apostrophes;
}

int Blanks_To_Question_Marks(char* text)
{
    if (!text)
        return 0;
    int n = 0;
    for (; text[n]; ++n)
        if (text[n] == ' ')
            text[n] = '?';
    return n;
}

int Question_Marks_To_Blanks(char* text)
{
    if (!text)
        return 0;
    int n = 0;
    for (; text[n]; ++n)
        if (text[n] == '?')
            text[n] = ' ';
    return n;
}

const char* Latin1_To_Dos_Text(const char* text)
{
    return copy_mapped(text, subst_buffer_latin1_dos, true);
}

const char* Dos_To_Latin1_Text(const char* text)
{
    return copy_mapped(text, subst_buffer_dos_latin1, false);
}

const char* Dos_To_Html_Text(const char* text)
{
    // The longest entity has 7 bytes: taking input only while the output
    // holds at most 503 keeps it within 510 bytes and the terminator.
    int n = 0;
    for (const char* p = text ? text : ""; *p && n <= 503; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        const char* entity = nullptr;
        for (const Umlaut& u : umlauts)
            if (c == u.dos)
                entity = u.html;
        if (entity) {
            const int l = static_cast<int>(std::strlen(entity));
            std::memcpy(subst_buffer_html + n, entity, static_cast<size_t>(l));
            n += l;
        } else {
            subst_buffer_html[n++] = static_cast<char>(c);
        }
    }
    subst_buffer_html[n] = '\0';
    return subst_buffer_html;
}
