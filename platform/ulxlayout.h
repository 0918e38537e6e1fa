#ifndef KARN07_PLATFORM_ULXLAYOUT_H
#define KARN07_PLATFORM_ULXLAYOUT_H

#include <cstdio>

// Our stand-in for the environment's output-list layout library. Every call
// appends one layout record to the open output-list document, in call order,
// with exactly the values it was given; a missing document is ignored. The
// records are described in platform/ulxlayout.txt; the report viewer reads
// them. No call returns anything the writers rely on: each returns 0 after
// a written record and -1 for a missing document or a failed write.

// Longest bookmark text that a record carries; longer texts are cut.
constexpr int ULX_BOOKMARK_CHARS = 255;

int ULX_setFlags(FILE* file, int flags);
int ULX_setLayout(FILE* file, int layout);
// title may be null ("no text"), which the record keeps apart from "".
int ULX_setBookmark(FILE* file, int code, const char* title);
int ULX_reserveSpaceCM(FILE* file, float height);
int ULX_setMarginsCM(FILE* file, int mode, float left, float right);
int ULX_resetMaxMargin(FILE* file);
// Keeps the margins on a stack, and takes them back (flags as the writer
// gives them; the viewer reads none).
int ULX_pushMargins(FILE* file);
int ULX_popMargins(FILE* file, int flags);
int ULX_setYPositionCM(FILE* file, int mode, float cm);
int ULX_storeYPosition(FILE* file, int slot);
int ULX_restoreYPosition(FILE* file, int slot);
int ULX_setConvertionFlags(FILE* file, int flags);

// ---------------------------------------------------------------------------
// Tables shown in a sheet of the layout library (the error list). These
// calls touch no document: the colour record is state of the library, and
// the table sheet has a headless form that writes the sheet's title and
// lines to the console (PrintMessage).

// Entries of the colour record of the table sheets: 0 and 1 the row
// backgrounds, 2 the text, 3 the grid, 4 the header face, 5 the marked
// text, 6 the frame, 7 the selection.
constexpr int ULX_TABLE_COLOURS = 8;
// Fields of the sheet layout record handed to ULXTablePropSheet.
constexpr int ULX_SHEET_LAYOUT_FIELDS = 13;
// Longest line a table read keeps (longer lines are cut) and most lines.
constexpr int ULX_TABLE_LINE_CHARS = 1000;
constexpr int ULX_TABLE_LINES_MAX = 10000;

// Copies the colour record into colours (ULX_TABLE_COLOURS entries): 1, or 0
// for a missing array.
int getULXTableColours(int* colours);
// Stores the colour record: 1, or 0 for a missing array.
int setULXTableColours(const int* colours);

// A table block read from a document: caption lines and body lines, each
// without its leading blank.
struct ULX_TABLE;
// Reads one "#SHOWTABLE" block from the current position through its
// "#END_OF_TEXT" (or the end of the file); null when the file is missing or
// does not start with the block. Release with deleteULXTable.
ULX_TABLE* readULXTableFromFILE(FILE* file);
int ULX_Table_Line_Count(const ULX_TABLE* table);
const char* ULX_Table_Line(const ULX_TABLE* table, int i);
// Shows the table in a sheet with the title; layout holds
// ULX_SHEET_LAYOUT_FIELDS values (may be null). Returns 0; -1 for a missing
// table.
int ULXTablePropSheet(const char* title, const ULX_TABLE* table, int mode, const int* layout);
void deleteULXTable(ULX_TABLE* table);

// Printed length of an output-list text in characters: the escape byte 0xCE
// and the byte after it count nothing, nor does a "\xCE{" sequence through its
// closing "}" (a line end ends such a sequence). A missing text has length 0.
int MT_String_Length(const char* text);

#endif
