#ifndef KARN07_CORE_ZAHLLESEN_H
#define KARN07_CORE_ZAHLLESEN_H

// The one rule for a floating-point number in a file of the program: it is
// finite. "nan", "inf", "infinity" (with any sign or case) and a value
// beyond the range of a double ("1e999", "3E686") are no numbers of a
// project, catalogue, annex, section or plate file; a reader refuses them
// as it refuses "abc", with the line or record it reports for any other
// read error. A NaN that reached a design check would compare false with
// every limit and let the check pass ("Nachweis erfüllt"), an infinite
// thickness becomes the largest value of a form's field: neither may come
// from a file without a word.
//
// The readers go through these helpers, whatever way they read: a whole
// token (from_chars style) or a format of the scanf family; the line and
// stream readers of core/textfile.h keep the same rule.

#include <cstdio>

// Reads the decimal number at first, not beyond last, without the user's
// locale: an optional sign ('+' as the C formats may write it, or '-'),
// digits, point, exponent. Returns the position behind the number, or
// nullptr (value unchanged) when no number starts there or the number is
// not finite.
const char* Parse_Finite_Double(const char* first, const char* last, double& value);

// The same for a whole token: true only when the number fills the text
// exactly.
bool Parse_Finite_Token(const char* first, const char* last, double& value);

// fscanf and sscanf for the readers that keep their formats. A
// floating-point conversion (%f, %e, %g, %a with or without l or L) that
// gives a value that is not finite ends the scan there, as a character that
// starts no number would: the target keeps the value it held before, and
// the count returned is that of the conversions before it (EOF stays EOF).
// The text of the refused number is consumed.
int Scan_Finite(FILE* file, const char* format, ...) __attribute__((format(scanf, 2, 3)));
int Sscan_Finite(const char* text, const char* format, ...) __attribute__((format(scanf, 2, 3)));

#endif
