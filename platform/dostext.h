#ifndef KARN07_PLATFORM_DOSTEXT_H
#define KARN07_PLATFORM_DOSTEXT_H

// The program's 8-bit text and the Unicode strings of the framework.
//
// Function libraries, data files, the project file and the output-list
// documents hold 8-bit text in the program's code page: DOS code page 850
// with the program's own glyph bytes (Greek letters from 0xA0 on, signs such
// as 0xF3 for "less or equal"). Forms, message boxes and tables work with
// QString. Every crossing between the two goes through these functions.
//
// Unicode to 8-bit is the exact inverse of the byte table: a character that
// some byte gives goes back to that byte, so a name read from a file, shown
// in a form and stored again keeps its bytes. Where several bytes give the
// same character (0xFF and 0x20 both give a blank, 0xC3 and 0xCE a plus,
// 0xB0 and 0xA9 a Theta, ...), the character goes back to its code page 850
// byte, or to the lowest of the program's glyph bytes when code page 850
// has none. A character that no byte gives becomes DOS_REPLACEMENT_BYTE and
// is counted, so that a caller who stores names can refuse them instead of
// turning one name silently into another.

#include <QString>

// Names that may contain blanks stand between these two bytes in every
// 8-bit text format of the program ("«%s»" in the formats). They are
// markers, not text: dos_to_qstring would show them as Omicron and Pi.
constexpr char DOS_QUOTE_OPEN = '\xAE';
constexpr char DOS_QUOTE_CLOSE = '\xAF';

// Byte written for a character that the code page cannot hold.
constexpr char DOS_REPLACEMENT_BYTE = '?';

// The character of one byte of the code page; 0 for the byte 0.
char16_t dos_byte_to_unicode(unsigned char byte);

// The byte of one character, or -1 when no byte of the code page gives it.
// U+0000 has no byte: it would end the 8-bit text.
int dos_unicode_to_byte(char16_t character);

// The Unicode string of an 8-bit text, one character per byte up to the
// terminating zero byte; a null or empty text gives an empty string.
QString dos_to_qstring(const char* text);

// A new 8-bit copy of the string, zero-terminated, allocated with malloc:
// the caller releases it with free(). Null only when memory runs out.
// When unmapped is given it receives the number of characters that no byte
// of the code page gives (a surrogate pair counts once); each of them was
// written as DOS_REPLACEMENT_BYTE.
char* qstring_to_dos(const QString& text, int* unmapped = nullptr);

// dos_to_qstring of qstring_to_dos of the string: the string as the 8-bit
// side will hold it.
QString dos_normalize_qstring(const QString& text);

#endif
