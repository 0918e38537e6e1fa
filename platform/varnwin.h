#ifndef KARN07_PLATFORM_VARNWIN_H
#define KARN07_PLATFORM_VARNWIN_H

// Our Linux form of the desktop environment's library: environment
// variables, the current component's folders, files, folder walks,
// processes, the stream table and message output. Paths are paths of this
// system ('/'); core's NUV_Path makes them from the environment's names.
// platform/README.md lists the environment variables that stand for the
// identities the desktop environment would supply.

#include <cstddef>
#include <cstdio>

// ---------------------------------------------------------------------------
// Environment variables and folders.

// The value of an environment variable, null when it is not set.
const char* NUVGetEnv(const char* name);

// Longest folder the environment keeps (private data folder, data folder).
constexpr int NUV_FOLDER_MAX_CHARS = 287;

// The private data folder of the current component: NUV_PRIVAT_DATAPATH, else
// DATA + "/7r-krn07", else "7r-krn07" in the working folder; or what
// Set_CurOb_Privat_Datapath stored last. Never null.
const char* CurOb_Privat_Datapath();
// Stores a new private data folder; null or a text longer than
// NUV_FOLDER_MAX_CHARS is refused (returns 0), else 1.
int Set_CurOb_Privat_Datapath(const char* folder);
// The environment's data folder: DATA, or what Set_NUV_Data_Path stored;
// empty when neither. Never null.
const char* Get_NUV_Data_Path();
int Set_NUV_Data_Path(const char* folder);

// The folder from which the environment would load its libraries; nothing is
// loaded here, so any folder (null included) is accepted. Returns 1.
int SetNUVDllDirectory(const char* folder);

// ---------------------------------------------------------------------------
// Files and folder walks.

// Copies source to target (file contents and permission bits). With
// fail_if_exists nonzero an existing target is kept and the copy fails. The
// target is written under a temporary name and renamed into place, so a
// failed copy leaves no half file. Returns 1 on success, 0 on failure, with
// errno telling why (EISDIR when the source is a folder).
int NUVCopyFile(const char* source, const char* target, int fail_if_exists);
// Deletes a file; 1 when it was deleted, 0 otherwise.
int NUVRemoveFile(const char* path);

// Longest name a folder walk reports; longer names are skipped.
constexpr int DOS_FIND_NAME_MAX_CHARS = 259;

struct DOS_FIND_DATA {
    char name[DOS_FIND_NAME_MAX_CHARS + 1] = {};  // the entry's name, no folder
    int is_directory = 0;
    long long size = 0;                            // bytes, 0 for folders
};
struct DOS_FIND;   // a running walk

// Walks the entries of the folder part of pattern whose names match its last
// part ('*' and '?'; "*.*" matches every name, as under DOS; names are
// compared case-sensitively). DOSFindFirstFile reports regular files only,
// DOSFindFirstDirectory folders only, never "." or "..". Entries come in
// byte order of their names. Returns the walk with the first entry in *data,
// or null when nothing matches or the folder cannot be read.
DOS_FIND* DOSFindFirstFile(const char* pattern, DOS_FIND_DATA* data);
DOS_FIND* DOSFindFirstDirectory(const char* pattern, DOS_FIND_DATA* data);
// The next entry into *data: 1, or 0 when the walk is at its end.
int DOSFindNext(DOS_FIND* find, DOS_FIND_DATA* data);
// Ends a walk; null is allowed.
void DOSFindClose(DOS_FIND* find);

// ---------------------------------------------------------------------------
// Processes.

void NUVSleep(int milliseconds);

enum {
    NUV_SPAWN_WAIT = 0,     // run and wait: result is the exit code
    NUV_SPAWN_NOWAIT = 1,   // start without waiting: result is the process id
    NUV_SPAWN_HANDLE = 2,   // start, result is a handle for CheckNUVProcess
    // As mode 2, and the program ends with the one that started it: when
    // the starting process ends in any way (also by SIGKILL), the program
    // receives SIGTERM. For work that only the starter waits for (the plate
    // solver), never for a tool in which the user works. The start must
    // come from the thread that lives as long as the process (the main
    // thread): the system binds the signal to the starting thread.
    NUV_SPAWN_BOUND = 3
};

// Our own, or'ed into a mode: the caller tells the user itself why a start
// failed, in its own message (one failure, one box), with the reason of
// NUVSpawnLastError; the start then says nothing.
constexpr int NUV_SPAWN_QUIET = 0x100;

// Starts the program at path with the argument vector argv (argv[0] the
// program path, ended by a null entry; a null argv passes the path alone).
// The arguments reach the program exactly as given: no shell ever reads
// them. Result as the mode says; -1 when the program cannot be started
// (with the message "Das Programm ... kann nicht gestartet werden: ..." and
// the reason in the words of the file messages through PrintMessage, unless
// the mode holds NUV_SPAWN_QUIET) or the mode is unknown; in mode 0 also -1
// when the program ended by a signal.
int NUVSpawnv(int mode, const char* path, const char* const* argv);
// The same with a changed environment and an output file: environment, when
// given, is a list of "NAME=value" entries ended by a null entry that the
// program sees in place of (or beside) the variables of the same names;
// output_file, when given, receives the program's standard output and
// error (created with mode 0600, emptied, never through a symbolic link;
// when it cannot be opened the start fails with -1).
int NUVSpawnve(int mode, const char* path, const char* const* argv, const char* const* environment,
               const char* output_file);
// The system's error code of the last start that failed (ENOENT for a
// program that is not there); 0 after a start that worked. The reason for
// the user is Datei_Fehler_Grund_Text (code, DATEI_AUSFUEHREN) of
// platform/dateigrund.h.
int NUVSpawnLastError();

struct NUV_PROCESS_INFO {
    int ended = 0;        // 1 when the process has ended
    int exit_code = -1;   // its exit code once it ended normally
    int signal = 0;       // the signal that ended it, 0 for a normal end
};
// 1 when the process of a handle from NUVSpawnv has ended (info, when given,
// receives the state), 0 while it runs; an unknown handle counts as ended.
int CheckNUVProcess(int process, NUV_PROCESS_INFO* info);
// Ends the process of a handle from NUVSpawnv at once (SIGKILL) and reaps
// it, so that a program that hangs leaves no process behind; its state then
// holds the signal SIGKILL. 1 when the
// process was running and has been ended, 0 for an unknown handle or a
// process that had already ended.
int NUVKillProcess(int process);

// ---------------------------------------------------------------------------
// The stream table: the program hands the environment its own stream
// functions, and the writers print through NUV_STDIO_FCT. Until a program
// hands over a table, NUV_STDIO_FCT holds the runtime's functions.

constexpr int NUV_STDIO_COUNT = 18;

struct NUV_STDIO_TABLE {
    int count = NUV_STDIO_COUNT;
    FILE* (*fopen)(const char*, const char*) = nullptr;
    int (*fclose)(FILE*) = nullptr;
    size_t (*fread)(void*, size_t, size_t, FILE*) = nullptr;
    size_t (*fwrite)(const void*, size_t, size_t, FILE*) = nullptr;
    int (*ferror)(FILE*) = nullptr;
    int (*fscanf)(FILE*, const char*, ...) = nullptr;
    int (*fprintf)(FILE*, const char*, ...) = nullptr;
    int (*fseek)(FILE*, long, int) = nullptr;
    long (*ftell)(FILE*) = nullptr;
    int (*fsetpos)(FILE*, const fpos_t*) = nullptr;
    int (*fgetpos)(FILE*, fpos_t*) = nullptr;
    char* (*fgets)(char*, int, FILE*) = nullptr;
    int (*fgetc)(FILE*) = nullptr;
    int (*fputs)(const char*, FILE*) = nullptr;
    int (*fputc)(int, FILE*) = nullptr;
    int (*ungetc)(int, FILE*) = nullptr;
    int (*sscanf)(const char*, const char*, ...) = nullptr;
    int (*sprintf)(char*, const char*, ...) = nullptr;
    void* end = nullptr;   // the terminating null entry
};

// The table in use; never null.
extern const NUV_STDIO_TABLE* NUV_STDIO_FCT;
// The runtime's own functions in table form (what Set_Stdio_Table hands over).
const NUV_STDIO_TABLE* NUV_Runtime_Stdio_Table();
// Takes over a table: the library keeps a copy. A null table or one whose
// count is not 18 is refused (the table in use stays); a null entry is
// filled from the runtime.
void NUVSetStdioFctPtr(const NUV_STDIO_TABLE* table);

// ---------------------------------------------------------------------------
// Property sheets: the sometimes-function the sheet loop calls; 0 for none.
void Set_CallSometimesFunc_to_PS(int handle);
int Get_CallSometimesFunc_of_PS();

// ---------------------------------------------------------------------------
// The environment's message output: the text on the standard error stream
// and, where a person can see the screen, in a message box with "OK" that
// waits for the answer (and ends by itself with KARN07_CLOSE_AFTER_MS).
void PrintMessage(const char* text);

#endif
