#ifndef KARN07_PLATFORM_DATEIGRUND_H
#define KARN07_PLATFORM_DATEIGRUND_H

// Why a file could not be opened, read or written, as 8-bit text: the words
// of every file message of the program, also for the programs that show no
// window (the plate solver). The framework's form is in dateifehler.h.

enum DATEI_ZUGRIFF { DATEI_LESEN = 0, DATEI_SCHREIBEN = 1, DATEI_AUSFUEHREN = 2 };

// The reason of a system error code: "kein Speicherplatz" for a full disk
// or quota, "keine Schreibberechtigung" (writing), "keine
// Leseberechtigung" (reading) or "keine Berechtigung zum Starten" (a
// program) for a refused access or a read-only file system, "Datei oder
// Ordner nicht vorhanden" for a missing file or folder, "ist ein Ordner"
// for a folder where a file should be, "kein startbares Programm" for a
// program file the system cannot run, otherwise the system's own text of
// the code (in the local encoding). 0 gives an empty text.
const char* Datei_Fehler_Grund_Text(int fehler, DATEI_ZUGRIFF zugriff);

#endif
