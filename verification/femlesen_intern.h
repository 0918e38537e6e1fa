#ifndef KARN07_VERIFICATION_FEMLESEN_INTERN_H
#define KARN07_VERIFICATION_FEMLESEN_INTERN_H

// Line readers of the solver's mesh and result files, shared by the run and
// the plate check. Numbers are parsed without the C library's locale.

#include <cstddef>
#include <cstdio>
#include <string>

namespace femlesen {

// Reads one line (without its line feed and a carriage return) into zeile.
// 1 read, 0 at end of file, -1 when the line is longer than FEM_ZEILE_MAX
// (the rest of it is skipped).
int Zeile_Lesen(FILE* datei, std::string& zeile);

// 1 when the line holds nothing but whitespace.
int Zeile_Leer(const std::string& zeile);

// Parses up to n numbers of the line; returns how many were read before
// the first word that is no number. A word is a number only as a whole.
int Zahlen_Lesen(const std::string& zeile, double* werte, int n);
int Zahlen_Lesen(const char* text, size_t laenge, double* werte, int n);

// An integer value of a parsed number: 1 when it is whole and fits an int.
int Ganzzahl(double wert, int* aus);

// Finds the chapter whose first word equals key exactly ("AREARESULTS_1"
// is not "AREARESULTS_10") from the start of the file; with count, the
// line must carry an integer behind the key. 1 found (the file stands
// behind that line), 0 not found or the count is missing.
int Kapitel_Finden(FILE* datei, const char* key, int* count);

// 1 when the rest of the file, from where it stands, can hold a chapter of
// count lines of at least the given number of numbers each (every number
// takes a digit and a blank or line end), else 0. Asked before room is made
// for a chapter, so that a count far beyond a short file allocates nothing.
int Kapitel_Passt(FILE* datei, long long count, int zahlen);

// The next line of a chapter that is not empty: 1 read, 0 at end of file
// or for a line that is too long.
int Naechste_Zeile(FILE* datei, std::string& zeile);

} // namespace femlesen

#endif
