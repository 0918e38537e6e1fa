#ifndef KARN07_CORE_STARTUP_H
#define KARN07_CORE_STARTUP_H

// Start of the program from the environment: the component's identity from
// the command line, its folders from environment variables, its position
// title from the position file, and the names of its files.

#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

class MainWindow07;

// At most 15 characters of the component identifier; it becomes part of
// every file name of the component. The characters are counted as the
// program's 8-bit text holds them (an umlaut or the euro sign is one); the
// buffer keeps the argument's own bytes, so that the file names are those
// the environment gave, and has room for 15 characters of the local
// encoding (UTF-8: up to four bytes each).
constexpr int BAUTEIL_ID_MAX = 15;
constexpr int BAUTEIL_ID_BYTES = 4 * BAUTEIL_ID_MAX + 1;
// File names and folders of the component.
constexpr int DATEINAME_MAX = 288;
// Buffer of the short title: a blank and at most 97 characters of the first
// line of the position file (fgets with a limit of 98).
constexpr int SHORT_TITLE_SIZE = 100;
constexpr int SHORT_TITLE_LINE = 98;

extern char bauteil_id[BAUTEIL_ID_BYTES];
extern int file_id;
extern QString program_dir;
extern QString data_dir;
extern QString position_title;
extern char short_title[SHORT_TITLE_SIZE];
extern char font_dir[DATEINAME_MAX];
extern char inp_file[DATEINAME_MAX];
extern char list_file[DATEINAME_MAX];
extern char fem_base[DATEINAME_MAX];
extern MainWindow07* main_window;

// The file in which the main window keeps its settings (fonts, colours,
// geometry): the fonts folder with '/' between its parts. Everything that
// reads a window setting reads it there.
QString Window_Settings_Path();
// Loads Qt's own German texts (the standard buttons "Ja", "Abbrechen", ...)
// from Qt's installed translations into the running application; 1 when
// they were found, 0 when they are not installed (the buttons stay English).
int Load_Qt_Translations();

void Init_Environment();
void NUVCheckCWD();
void Set_Stdio_Table();
// Exit codes of the program: 0 the usage text (fewer than four
// arguments), 1 every end through the window, 2 a refused component
// identifier, 3 a start that the framework cannot carry on (no display),
// 4 an unattended run whose KARN07_CLOSE_AFTER_MS is refused (it ends before
// its window: nobody would be there to end it).
constexpr int EXIT_BAUTEIL_ID_UNGUELTIG = 2;
constexpr int QT_FATAL_EXIT_CODE = 3;
constexpr int EXIT_EINSTELLUNG_UNGUELTIG = 4;
void qt_message_sink(QtMsgType type, const QMessageLogContext& context, const QString& text);
// The line that a start without a display prints before it ends with
// QT_FATAL_EXIT_CODE: what could not be opened, with the values of DISPLAY
// and QT_QPA_PLATFORM ("nicht gesetzt" for an unset one).
QString Keine_Anzeige_Text();

// 1 when the identifier (the argument's bytes, in the local encoding) can
// name the component's files: 1 to 15 characters of the program's code
// page once converted to it, no path separator, not "." or "..".
int Check_Bauteil_Id(const char* id);
// The number of the program's 8-bit characters of a text in the local
// encoding (its length after the conversion to the code page).
int Bauteil_Id_Zeichen(const char* id);
// The line with which the start refuses an identifier (without its line
// feed), whole in the program's code page like every console line of the
// program: the identifier is converted from the local encoding of the
// command line, so that its umlauts stand at the same positions as those
// of the text around it.
std::string Bauteil_Id_Ablehnung(const char* id);
// A text of the framework as a console line of the program: its bytes in
// the program's code page.
std::string Konsolen_Zeile(const QString& text);
// The file number of the third argument ("%d"; a text that is not a number,
// or a number beyond int, gives 0).
int Parse_File_Id(const char* text);
// The file names of the component from bauteil_id and file_id.
int Build_Component_Names();
// The folders from EXEC and DRAM (before the fonts suffix is appended).
void Read_Folders();
// The folder the program takes for one of the environment's folder
// variables EXEC, DATA, DRAM and TEMP: the variable's value when it is set
// and not empty, otherwise the program's own default: the working folder
// for EXEC, DATA and DRAM (the program then finds its folders there), TMPDIR
// or else /tmp for TEMP. An empty text for any other name.
std::string Umgebungs_Ordner(const char* name);
// "EXEC=...", "DRAM=...", "TEMP=...", "DATA=..." with those folders: the
// environment entries of a program the calculation starts, so that it
// works in the folders the program uses (the plate solver refuses to run
// without any of them).
std::vector<std::string> Umgebungs_Ordner_Eintraege();
// The position title from "%s_%02d.txt": "Position " + line 2 + ": " +
// line 3; empty when the file cannot be opened.
QString Read_Position_Title(const char* path);
// The short title from the first line of the position file: a blank and
// the line without its last character; the file name when it does not open.
void Read_Short_Title(const char* path, char* title, int size);

#endif
