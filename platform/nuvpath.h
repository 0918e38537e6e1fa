#ifndef KARN07_PLATFORM_NUVPATH_H
#define KARN07_PLATFORM_NUVPATH_H

#include <string>

// Paths. The environment names files the Windows way ("%s\\NADS\\%d.NAD",
// "\\7r-krn07\\", "EXEC\\Korvamel.exe"). NUV_Path is the one place where such
// a name becomes a path of this system:
//  - every backslash becomes '/';
//  - folder and tail are joined with exactly one '/';
//  - a null or empty folder (an unset environment variable) gives the tail
//    relative to the working folder, never a path at the file-system root;
//  - a null or empty tail gives the folder alone.
// The char form writes at most size - 1 characters and returns the
// destination, or null (destination emptied) when the path does not fit or
// the destination is null or size < 1.
char* NUV_Path(char* destination, int size, const char* folder, const char* tail);
std::string NUV_Path(const char* folder, const char* tail);
// NUV_Path for a program: a trailing ".exe" (any case) of the tail is
// dropped, since programs here carry no extension ("Korvamel.exe" is
// looked up as "Korvamel").
char* NUV_Program_Path(char* destination, int size, const char* folder, const char* program);
std::string NUV_Program_Path(const char* folder, const char* program);

// The environment's internal-force selection tool, looked up in EXEC.
constexpr const char* KORVAMEL_PROGRAMM = "Korvamel.exe";
// 1 when the tool is installed (EXEC set and the program there). The import
// starts the tool; the import buttons of the legacy sheets grey out without
// it.
int Korvamel_Installed();

#endif
