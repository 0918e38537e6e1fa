#ifndef KARN07_CORE_NUVPARAM_H
#define KARN07_CORE_NUVPARAM_H

// Three building blocks of the environment's text exchange format:
//  - PARAM_HEADER names an exchanged object (id, value, quoted name, flags)
//    and may carry a free text;
//  - PARAM_SET holds the object's type-specific data as three arrays of
//    integers, doubles and texts;
//  - a text block ("TXB") stores a multi-line free text in a line-safe form.
//
// Memory: header names, set arrays and set texts come from the memory
// facade (Mem_*); text blocks come from the runtime allocator and are
// released with Free_Text. Every operation accepts null records and files
// and answers with 0, null, 0.0 or PARAM_EMPTY_TEXT.
//
// Text form of a header:
//   0x<id hex> <value> «<name>» <flags> <1 when a text block follows>\n
//   [text block, then a line "#EOC"]
// Text form of a set:
//   <int count> <double count> <string count>\n
//   [ %d per integer]\n   [ %.6e per double]\n   «text»\n per text
// Text form of a text block:
//   TXB<length>\n then «<up to 100 bytes>»\n per piece; a line feed of the
//   text is written as the byte 0x01. A block cannot carry the bytes 0x01
//   and 0xAF: 0x01 comes back as a line feed and 0xAF ends a piece.

#include <cstdio>

// Shared answer for "no text"; callers never free it.
inline constexpr char PARAM_EMPTY_TEXT[1] = "";

// Bytes of text per piece of a text block.
constexpr int TEXT_BLOCK_CHUNK_CHARS = 100;
// Pieces a reader takes from one text block at most.
constexpr int TEXT_BLOCK_MAX_CHUNKS = 100000;
// Longest text a text block can carry; a longer stated length is refused.
constexpr int TEXT_BLOCK_MAX_LENGTH = TEXT_BLOCK_CHUNK_CHARS * TEXT_BLOCK_MAX_CHUNKS;
// Byte that stands for a line feed inside a text block.
constexpr char TEXT_BLOCK_LINE_FEED = '\x01';
// End line behind the text block of a header.
constexpr const char* PARAM_END_LINE = "#EOC";
// Buffer of a header name as read: 199 characters and the zero byte;
// longer names are cut and the rest skipped.
constexpr int PARAM_NAME_SIZE = 200;
// Characters of a set text as read (the quoted-name reader keeps 99).
constexpr int PARAM_SET_TEXT_CHARS = 99;
// Largest count of each kind of a set; a count read from a file above it
// (or below 0) makes the read fail, a resize above it fails.
constexpr int PARAM_SET_MAX_COUNT = 1000000;

struct PARAM_HEADER {
    int id = 0;             // identifier of the record kind; written in hex
    int value = 0;          // a number that belongs to the kind
    int flags = 0;          // kind-specific flags
    char* name = nullptr;   // owned (memory facade), may be null
    char* text = nullptr;   // owned text block (Free_Text), may be null
};

struct PARAM_SET {
    int int_count = 0;
    int double_count = 0;
    int string_count = 0;
    int* ints = nullptr;        // owned, null when int_count is 0
    double* doubles = nullptr;  // owned, null when double_count is 0
    char** strings = nullptr;   // owned texts, null when string_count is 0;
                                // single entries may be null
};

// ---------------------------------------------------------------------------
// Text blocks.

// Writes the head and the pieces; returns the result of the last formatted
// write (negative on a write error), 0 for a null file.
int Write_Text_Block(FILE* file, const char* text);
// Skips line feeds and blanks, expects "TXB" and a length and reads the
// pieces into a new text of length + 1 bytes, converting 0x01 back to line
// feeds, until the length is filled, a piece is missing or
// TEXT_BLOCK_MAX_CHUNKS pieces were read. Null when the next character is
// no 'T', the head does not match, the length is <= 0 or above
// TEXT_BLOCK_MAX_LENGTH, or memory is short. Release with Free_Text.
char* Read_Text_Block(FILE* file);
// A new zeroed block holding at most n characters of source; a null source
// gives "\n". Null when memory is short. Release with Free_Text.
char* Copy_Text_N(const char* source, int n);
// Length + 1; 0 for null.
int Text_Size(const char* text);
// Releases a text block (null allowed); returns null.
char* Free_Text(char* text);

// ---------------------------------------------------------------------------
// Headers. 1 for success, 0 for failure.

int Param_Header_Init(PARAM_HEADER* header);
// Sets the numbers and replaces the name by a copy of name (null clears it).
int Param_Header_Set(int id, int value, int flags, const char* name, PARAM_HEADER* header);
// Releases the old text block and takes ownership of text.
int Param_Header_Attach_Text(char* text, PARAM_HEADER* header);
// Releases name and text block; both become null.
void Param_Header_Free(PARAM_HEADER* header);
// 0 when the line could not be written or an argument is null; with a text
// block 1 when the end line was written; else 1.
int Param_Header_Write(FILE* file, const PARAM_HEADER* header);
// Reads the text form into an empty header (old contents are not
// released). 1 on success, 0 otherwise.
int Param_Header_Read(FILE* file, PARAM_HEADER* header);

// ---------------------------------------------------------------------------
// Sets. 1 for success, 0 for failure.

int Param_Set_Init(PARAM_SET* set);
// Negative counts count as 0. An array whose count changes is resized with
// its new places zeroed (texts null), or released for 0; texts at cut-off
// places are released first. 0 when an allocation failed or a count is
// above PARAM_SET_MAX_COUNT (arrays done before keep their new size).
int Param_Set_Resize(PARAM_SET* set, int int_count, int double_count, int string_count);
// Releases all arrays and texts; all fields zero.
void Param_Set_Free(PARAM_SET* set);
// Integers and doubles 0, texts released and null; counts and arrays kept.
void Param_Set_Clear(PARAM_SET* set);
// Reads the text form into an empty set. A count given as >= 0 is read
// from the file, a negative one is not read (0 in the file). With bit 0 of
// flags the file's counts size the set, else the caller's. All values of
// the file are consumed, those beyond the set's sizes dropped. A file that
// ends before all the values its counts announce gives 0.
int Param_Set_Read(FILE* file, int int_count, int double_count, int string_count,
                   PARAM_SET* set, int flags);
int Param_Set_Write(FILE* file, const PARAM_SET* set);
// 1 when any integer or double is nonzero or any text entry is present.
int Param_Set_Has_Values(const PARAM_SET* set);
// A null source resizes the destination to nothing; else the destination
// takes the source's counts, values and copies of its texts.
int Param_Set_Copy(PARAM_SET* destination, const PARAM_SET* source);
// For each kind whose out array is given and whose n is > 0: the first
// min(count, n) values from the set, the rest from the defaults when given,
// else 0, 0.0 or PARAM_EMPTY_TEXT. Text results point into the set (an
// empty entry gives PARAM_EMPTY_TEXT). 0 for a null set, else 1.
int Param_Set_Get_Arrays(const PARAM_SET* set,
                         int* int_out, const int* int_defaults, int n_int,
                         double* double_out, const double* double_defaults, int n_double,
                         const char** text_out, const char* const* text_defaults, int n_text);
// Merges values into the set, for each kind: place destination_map[i] (or
// i) takes values[source_map[i]] (or values[i]); a negative index skips the
// place (a negative source index leaves a text place released and null).
// The set grows to hold the largest destination and never shrinks.
// 0 when a resize or a text copy failed (the merge goes on after a failed
// text copy).
int Param_Set_Merge(PARAM_SET* set,
                    const int* int_values, const int* int_source_map, int n_int,
                    const int* int_destination_map,
                    const double* double_values, const int* double_source_map, int n_double,
                    const int* double_destination_map,
                    const char* const* texts, const int* text_source_map, int n_text,
                    const int* text_destination_map);
// Value i; 0 / 0.0 for a null set, i < 0, no array or i beyond the count.
int Param_Set_Get_Int(const PARAM_SET* set, int i);
double Param_Set_Get_Double(const PARAM_SET* set, int i);
// Text i, null when that entry is empty; PARAM_EMPTY_TEXT for a null set,
// i < 0, no array or i beyond the count.
const char* Param_Set_Get_String(const PARAM_SET* set, int i);

#endif
