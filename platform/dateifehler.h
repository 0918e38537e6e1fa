#ifndef KARN07_PLATFORM_DATEIFEHLER_H
#define KARN07_PLATFORM_DATEIFEHLER_H

// Why a file could not be opened, read or written, in the words the user
// acts on. Every message about a file (project file, report document, plate
// exchange files, plot files) keeps its own text and adds one line of its
// own with the file name and this reason.

#include "platform/dateigrund.h"

#include <QString>

// Datei_Fehler_Grund_Text as a string of the framework.
QString Datei_Fehler_Grund(int fehler, DATEI_ZUGRIFF zugriff);

// The line "<file>: <reason>" (the file name as the bytes of the path in
// the local encoding); without a reason the file name alone.
QString Datei_Fehler_Zeile(const char* pfad, int fehler, DATEI_ZUGRIFF zugriff);

// 1 when the file exists and this user may not replace it: the system
// refuses write access, or no write bit is set at all (a file the user
// marked read-only, which not even the administrator's account
// overwrites). 0 for a writable or missing file.
int Datei_Schreibgeschuetzt(const char* pfad);

// Removes the leftovers of interrupted writes of one target: the files
// beside it named "<target name><suffix>XXXXXX", where the six characters
// are those mkstemp puts in (letters and digits). Only that pattern in the
// target's own folder is touched; the target itself and every other file
// stay. Returns the number of files removed.
int Reste_Entfernen(const char* ziel, const char* suffix);

#endif
