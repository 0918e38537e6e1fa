#ifndef KARN07_CORE_TEXTFILE_H
#define KARN07_CORE_TEXTFILE_H

// Readers and writers shared by the program's line-oriented 8-bit text
// formats (annex files, the exchange format, the plate exchange files, the
// internal-force selection, the annex block of the project file).
//
// The reading conventions of all these formats:
//  1. A chapter begins with a line that starts with its keyword.
//     Find_Key_Line always searches from the start of the file, so chapters
//     may stand in any order; the first line that begins with the key wins.
//  2. A name that may hold blanks stands between the bytes 0xAE and 0xAF
//     (DOS_QUOTE_OPEN / DOS_QUOTE_CLOSE of platform/dostext.h); readers skip
//     tabs, line feeds and blanks before the opening byte, so a name may
//     stand at the start of the next line.
//  3. Numbers follow in free format with whitespace between them.
//
// Files are open stdio streams owned by the caller; nothing here opens or
// closes one. A null file reads as an empty one. Every reader stops at the
// size of the caller's buffer. Numbers are read without the C library's
// locale, so a German locale never turns a decimal point into a comma.
//
// "Whitespace" means blank, tab, line feed, vertical tab, form feed and
// carriage return; "blanks" (Skip_Blanks and the quoted readers) means tab,
// line feed and blank only.

#include <cstdio>

// Pieces read by Find_Key_Line: one line, or a part of a longer one.
constexpr int KEY_LINE_PIECE_CHARS = 510;
// Characters of the key that Find_Line_Equal compares at most.
constexpr int LINE_EQUAL_KEY_CHARS = 100;
// Characters of a line that Read_Int_Line and Read_Double_Line look at.
constexpr int NUMBER_LINE_CHARS = 199;
// Buffer of Read_Quoted_Text: 255 bytes of text and the zero byte.
constexpr int QUOTED_TEXT_SIZE = 256;
// Buffer of Read_Quoted_Name: 99 bytes of text and the zero byte; the
// reader looks at most this many bytes ahead for the closing quote.
constexpr int QUOTED_NAME_SIZE = 100;
// Buffer of Read_Quoted_Field: 100 bytes of text and the zero byte.
constexpr int QUOTED_FIELD_SIZE = 101;
// Static result buffers of Trim_Copy and Pad_Copy.
constexpr int TRIM_COPY_SIZE = 512;
constexpr int PAD_COPY_SIZE = 512;

// Flags of Trim_In_Place and Copy_String_Fit.
constexpr int TRIM_LEADING = 1;
constexpr int TRIM_TRAILING = 2;
constexpr int FIT_PAD = 4;

// ---------------------------------------------------------------------------
// Chapter and line finding.

// Rewinds the file and reads it in pieces of at most KEY_LINE_PIECE_CHARS
// characters until a piece begins with the key. When value is given and a
// decimal integer that fits an int follows the key in that piece, it is
// stored; otherwise value stays unchanged. Returns 1 when found (the file
// then stands behind the matching piece), 0 at end of file or for a null
// key or file.
int Find_Key_Line(const char* key, FILE* file, int* value);

// Reads line by line (from the start when rewind_flag is set) until a line
// whose first n characters equal those of the key, n = min(strlen(key),
// LINE_EQUAL_KEY_CHARS). Returns 1 with the file at the start of the next
// line; 0 at end of file, for a null file or key or an empty key.
int Find_Line_Equal(FILE* file, const char* key, int rewind_flag);

// Skips the rest of the current line and its line feed.
void Skip_Line(FILE* file);

// ---------------------------------------------------------------------------
// Line readers.

// Reads one line and parses up to n integers ("%i" notation: 0x.. hex,
// leading 0 octal) from its first NUMBER_LINE_CHARS characters; parsing
// stops at the first token that is no number or does not fit an int, and
// at a number that the character limit cuts. The rest of a longer line is
// skipped. Unfilled places are 0. Returns 1 when a line was read (also for
// n <= 0), 0 for a null file or at end of file (all n places then 0).
int Read_Int_Line(FILE* file, int* values, int n);
// The same for decimal numbers; unfilled places are 0.0. A number that is
// not finite (nan, inf, 1e999) ends the parsing as other text does.
int Read_Double_Line(FILE* file, double* values, int n);

// Read up to n numbers across lines, whitespace between them; unfilled
// places 0. Stop at the first character that starts no number (it stays in
// the stream) and, for integers, at a number that does not fit an int; for
// decimal numbers, at one that is not finite (1e999).
// Return how many were read; 0 for a null file or array or n < 1.
int Read_Ints(FILE* file, int* values, int n);
int Read_Doubles(FILE* file, double* values, int n);

// Reads one line, at most size - 1 characters (the rest of a longer line
// is left for the next read), and removes one trailing line feed. Returns
// buffer, or null for a null buffer or file, size <= 0 or end of file.
char* Read_Line_No_Newline(char* buffer, int size, FILE* file);

// Reads up to and through the line feed, stores at most size - 1
// characters and skips the rest of a longer line. Returns the number
// stored + 1; -1 for a null buffer or size < 1; a null file gives the
// empty text and 1.
int Read_Line_Bounded(FILE* file, char* buffer, int size);

// ---------------------------------------------------------------------------
// Quoted and delimited texts.

// Skips blanks; when the next byte is not 0xAE it is consumed and -1 is
// returned. Otherwise stores the bytes up to the closing 0xAF (without the
// quotes) and returns their count. After QUOTED_TEXT_SIZE - 1 bytes
// without the closing byte the text is cut there and 255 returned; the
// rest stays in the stream. A text that the end of the file cuts off
// before its closing byte is no text: the buffer is emptied and -1
// returned. buffer holds at least QUOTED_TEXT_SIZE bytes.
int Read_Quoted_Text(FILE* file, char* buffer);

// Skips blanks; when the next byte is not 0xAE it is consumed, the empty
// text stored and 0 returned. Otherwise reads up to QUOTED_NAME_SIZE bytes:
// the closing 0xAF ends the name and its length is returned; when that many
// bytes come without it, the first 99 are kept and 99 returned (the
// following read starts inside the name). A name that the end of the file
// cuts off gives the empty text and 0. buffer holds QUOTED_NAME_SIZE bytes.
int Read_Quoted_Name(FILE* file, char* buffer);

// -1 for a null buffer or file or size < 1. Reads the next non-whitespace
// character; when it is open_char, stores the characters up to close_char,
// at most size - 1 of them, skipping the rest of a longer text through
// close_char, and returns the number stored. Any other first character,
// and a text that the end of the file cuts off before close_char, give the
// empty text and 0.
int Read_Delimited_String(FILE* file, char* buffer, int size, int open_char, int close_char);

// Reads optional whitespace, 0xAE, 1 to 100 bytes other than 0xAF, and
// 0xAF. Returns 0 when all of it was read, 1 otherwise (then the buffer
// holds the empty text) or for null arguments. buffer holds
// QUOTED_FIELD_SIZE bytes.
int Read_Quoted_Field(FILE* file, char* buffer);

// The writers return 0 on success and 1 for a null file, a failed write,
// or a text that holds the closing byte itself (it would end the field
// early on reading, so nothing is written). A null text writes as empty.
// Write_Quoted_String writes 0xAE, text, 0xAF without a line feed.
int Write_Quoted_String(FILE* file, const char* text);
// The same followed by a line feed; 1 also for a null text.
int Write_Quoted_Line(FILE* file, const char* text);
// Writes open_char, text, close_char.
int Write_Delimited_String(FILE* file, const char* text, int open_char, int close_char);

// Reads characters until one that is neither tab, line feed nor blank and
// returns it as a byte value 0..255 (consumed); -1 at end of file or for a
// null file.
int Skip_Blanks(FILE* file);

// ---------------------------------------------------------------------------
// Text shaping.

// TRIM_TRAILING removes trailing whitespace, TRIM_LEADING leading
// whitespace (the text is shifted left). Returns the resulting length; 0
// for a null or empty text.
int Trim_In_Place(char* text, int flags);

// The destination receives the first min(length, size - 1) characters of
// the source (empty for a null source), then is trimmed by TRIM_LEADING /
// TRIM_TRAILING and, with FIT_PAD, padded with blanks to exactly size - 1
// characters. Returns the resulting length; 0 for a null destination or
// size < 1.
int Copy_String_Fit(const char* source, char* destination, int size, int flags);

// Copies at most TRIM_COPY_SIZE - 1 characters into a static buffer,
// removes trailing blanks and returns the first non-blank character inside
// the buffer. Valid until the next call.
const char* Trim_Copy(const char* text);

// Length without trailing blanks; 0 for a null or all-blank text.
int Trimmed_Length(const char* text);

// Static buffer of exactly min(width, PAD_COPY_SIZE - 1) characters: the
// text cut or padded with blanks (a negative width gives the empty text).
// Valid until the next call.
const char* Pad_Copy(const char* text, int width);

// 1 when x >= 0, else -1.
int Sign(double x);

// ---------------------------------------------------------------------------
// Pixel widths in the environment's raster fonts.

// Horizontal extent of the text in the current raster font; 0 for null.
int Text_Pixel_Width(const char* text);
// The same in the given font; the previous font is restored.
int Text_Pixel_Width_In_Font(const char* text, int font);

#endif
