#ifndef KARN07_IMPORT_WERKZEUGE_H
#define KARN07_IMPORT_WERKZEUGE_H

// Starts of the environment's tool programs (component selection, photo
// viewer, plan tool), the extraction of exchange files from 7-Zip archives,
// the file name check and small substitutions in 8-bit texts.
//
// Every tool is started with an argument vector, never through a shell, and
// gets as its TEMP the run's private folder (Import_Temp_Folder): the fixed
// file names the tools and this module share ("Quirnelo.tmp", "7zprot.txt",
// the extracted files) live there, where no other user can read, plant or
// replace a file.

#include <cstdio>
#include <string>

// Field sizes of the selection record: 39 characters and the terminator,
// 259 for the two paths.
constexpr int BAUTEIL_TEXT_SIZE = 40;
constexpr int BAUTEIL_PATH_SIZE = 260;

struct BAUTEIL_AUSWAHL {
    int nummer1 = 0;
    int nummer2 = 0;
    int archiviert = 0;
    char name[BAUTEIL_TEXT_SIZE] = {};
    char text2[BAUTEIL_TEXT_SIZE] = {};
    char text3[BAUTEIL_TEXT_SIZE] = {};
    char dateibasis[BAUTEIL_PATH_SIZE] = {};
    char text5[BAUTEIL_TEXT_SIZE] = {};
    char text6[BAUTEIL_TEXT_SIZE] = {};
    char archivpfad[BAUTEIL_PATH_SIZE] = {};
};

constexpr const char* QUIRNELO_PROGRAMM = "Quirnelo.exe";
constexpr const char* QUIRNELO_FENSTER = "NUV - Bauteilauswahl";
constexpr const char* QUIRNELO_ERGEBNIS = "Quirnelo.tmp";
constexpr const char* VANDORIK_PROGRAMM = "Vandorik.exe";
constexpr const char* VANDORIK_FENSTER = "NUV - Planbearbeitung";
constexpr const char* BRUSTANE_PROGRAMM = "Brustane.EXE";
constexpr const char* SIEBENZIP_PROGRAMM = "7za";
constexpr const char* SIEBENZIP_PROTOKOLL = "7zprot.txt";
// The import's words for its tools in Import_Werkzeug_Fehler (UTF-8).
constexpr const char* QUIRNELO_BESCHREIBUNG = "zur Auswahl von Bauteilen";
constexpr const char* QUIRNELO_NAME = "Quirnelo";
constexpr const char* SIEBENZIP_BESCHREIBUNG = "zum Entpacken von Archiven";

// The run's private folder inside TEMP (mode 0700), made on first use and
// removed with everything in it when the program ends; null when TEMP is
// not set or the folder cannot be made.
const char* Import_Temp_Folder();
// Removes the private folder now; the next Import_Temp_Folder makes a new
// one under the TEMP of that moment.
void Import_Temp_Folder_Remove();

// Reads the selection tool's result file into a cleared record: two ints,
// six quoted texts, the archived flag and, when it is not 0, the archive
// path. Texts are cut to their fields; a text that does not open with 0xAE
// fails. 1 with *selection written, else 0 with *selection unchanged.
int Read_Component_Selection(FILE* file, BAUTEIL_AUSWAHL* selection);

// Runs the component selection tool with the argument n and waits for its
// end; the record of the selection, or null when the tool is active
// already, EXEC or TEMP is not set, the tool cannot be started or its
// result file is missing or broken. A failed selection leaves the record
// of the previous one as it was.
BAUTEIL_AUSWAHL* Select_Component_By_Tool(int n);

// Why the last tool start of the import did not happen when the tool is
// not installed (its program is missing from EXEC) or cannot be started:
// German text in UTF-8 that names the tool ("Das NUV-Werkzeug <words>
// (<name>) ist nicht installiert:" or "... kann nicht gestartet werden:")
// and on a line of its own its path with the reason ("<path>: Datei oder
// Ordner nicht vorhanden", "keine Berechtigung zum Starten", "kein
// startbares Programm", "ist ein Ordner"); empty otherwise. Set by
// Select_Component_By_Tool, the extraction from an archive and the starts
// of the internal-force selection, cleared by Import_Werkzeug_Fehler_Loeschen.
const std::string& Import_Werkzeug_Fehler();
void Import_Werkzeug_Fehler_Loeschen();
// 1 when the program is there as a file this user may run; else 0 and
// Import_Werkzeug_Fehler names the tool by its description and name: not
// installed when nothing is in its place, otherwise (a file without the
// run permission, a folder) not startable. A file that is no program of
// this system passes here and is told by the start (Import_Werkzeug_Startfehler).
int Import_Werkzeug_Da(const std::string& program, const char* beschreibung, const char* name);
// A tool that is there but could not be started (fehler: the system's
// code, NUVSpawnLastError): Import_Werkzeug_Fehler names it with its path
// and the reason in the words of the file messages.
void Import_Werkzeug_Startfehler(const std::string& program, const char* beschreibung, const char* name,
                                 int fehler);

// Results of Unpack_7z_Archive.
enum {
    UNPACK_OK = 0,
    UNPACK_ARCHIVE_UNREADABLE = 1,
    UNPACK_TARGET_NOT_WRITABLE = 2,
    UNPACK_NO_EXEC = 3,
    UNPACK_NO_TEMP = 4,
    UNPACK_FAILED = 5
};
// Extracts the named files (separated by blanks) of the archive into the
// target folder without their folder paths. A name holding a '/' or being
// "." or "..", and a name (without wildcards) that is not a regular file in
// the target afterwards, give 5: a name missing from the archive's root
// or stored there as a link is not extracted.
int Unpack_7z_Archive(const char* archive, const char* names, const char* target);

// Starts a tool program with the argument vector (null-terminated, the
// program's own name not included) and the private folder as its TEMP,
// without waiting: its process handle, or -1 when it cannot start.
int Start_Import_Tool(const char* program, const char* const* arguments);
// The wait box with the text (its x offset from the screen centre) while
// the tool's process runs or its window is open; the screen under the box
// and the mouse cursor are restored afterwards.
void Wait_For_Import_Tool(int handle, const char* text, int text_x_offset, const char* window, int window_chars);
// 1 while the process of a handle from Start_Import_Tool runs.
int Import_Tool_Running(int handle);
void Start_Photo_Viewer(const char* argument);
// 1 after the plan tool has ended, 0 when it was not started.
int Start_Plan_Editor(const char* first, const char* second);
int Start_Plan_Editor_Simple(const char* argument);

// 1 when the name is allowed as a file name; with show, a refusal is
// explained in a message box.
int Check_File_Name(const char* name, int show);

// The substitutions that return a text use a buffer of their own (511
// bytes and the terminator), overwritten by the next call.
constexpr int TEXT_SUBST_SIZE = 512;
const char* Replace_Apostrophes(const char* text);
int Blanks_To_Question_Marks(char* text);
int Question_Marks_To_Blanks(char* text);
const char* Latin1_To_Dos_Text(const char* text);
const char* Dos_To_Latin1_Text(const char* text);
const char* Dos_To_Html_Text(const char* text);

#endif
