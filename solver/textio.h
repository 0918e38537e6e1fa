#ifndef KARN07_SOLVER_TEXTIO_H
#define KARN07_SOLVER_TEXTIO_H

// Free-format number reading and number printing of the solver's text files,
// independent of the user's locale: a German LC_NUMERIC must neither turn
// "0.5" into a failed read nor "%f" into a decimal comma.

#include <cstdio>

// Longest number token accepted in a record.
constexpr int FEM_TOKEN_SIZE = 64;

// Skip white space and read one integer / one double token. Return 1 on
// success, 0 at the end of the file or for a token that is not a number
// (or longer than FEM_TOKEN_SIZE characters). A double that is not finite
// (nan, inf, 1e999) is no number.
int Fem_Read_Int(std::FILE* file, int* value);
int Fem_Read_Double(std::FILE* file, double* value);

// printf to a stream with '.' as the decimal point whatever the locale says.
// Returns the number of bytes written, -1 on a write error.
int Fem_Print(std::FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Room for Fem_Fixed's text: the sign, the 309 integer digits of the
// largest double, the point, 9 decimals and the terminating zero, padded to
// a width of at most 40.
constexpr int FEM_FIXED_CHARS = 330;

// value as printf's "%*.*f" with the given width and decimals would write
// it, digit for digit, into out (room for FEM_FIXED_CHARS characters);
// returns the length. Finite values with 0 .. 9 decimals and widths up to
// 40 are formatted without printf's cost; others go through snprintf and
// are cut to the room.
int Fem_Fixed(char* out, double value, int width, int decimals);

// A line of the solver's console output (standard output, flushed): the
// reason of a failed run, in German.
void Fem_Console(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Why a file of the run could not be opened, read or written, in the words
// of the main program's file messages ("keine Schreibberechtigung", "kein
// Speicherplatz", "Datei oder Ordner nicht vorhanden", ...): the reason of
// the system error code, or for 0 (a file that opens but ends too early)
// "Datei unvollst\x84ndig oder fehlerhaft" and "Schreibfehler".
const char* Fem_File_Reason(int error, int writing);

#endif
