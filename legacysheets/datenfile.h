#ifndef KARN07_LEGACYSHEETS_DATENFILE_H
#define KARN07_LEGACYSHEETS_DATENFILE_H

#include <cstdio>

// The versioned text data files of the older modules: one value per field,
// fields separated by white space, "#" comment lines anywhere, a data
// version at the start of the file and an optional structure version per
// record. A field added in a later version is read only when the version in
// force is at least its first version, else its default takes its place.
//
// Field type codes: 'c' char, 'd' double, 'i' int, 's' word, 't' text (a
// word whose blanks are written as the byte 0x8C; the empty text as the
// marker "!\xA7$%&/()=?"). Words and texts are read into arrays of the
// given size; a longer word is a failed read.

constexpr int DATENFILE_VERSION_LEVELS = 20;
constexpr int DATENFILE_TEXT_CHARS = 254;
constexpr unsigned char DATENFILE_BLANK_GLYPH = 0x8C;
constexpr const char* DATENFILE_EMPTY_MARKER = "!\xA7$%&/()=?";
constexpr const char* DATENFILE_TOO_NEW = "Alte Programmversion -> kann Daten nicht lesen!";

// Reading; 0 is success unless said otherwise.
int Read_Version_Header(FILE* stream, double program_version);
int Read_Structure_Version(double program_version);
void End_Structure();
// Pushes a level of the given version without reading (a record without its
// structure-version line).
void Push_Version(double version);
double Current_Version();
void Set_Current_Version(double version);
// Nesting depth of the version stack (0 for the file's own level).
int Version_Level();
void Skip_Comment_Lines(FILE* stream);
int Read_Field(void* destination, int type, double first_version, double default_value, int size);
int Skip_Field(int type, double first_version);
int Skip_Current_Field(int type);
int Read_Word_Since(char* destination, int size, double version, const char* default_text);
int Read_Long_Text_Since(char** text, double version, const char* default_text);
int Read_Int();
int Read_Int_Since(double version, double default_value);
long Read_Position();
int Set_Read_Position(long offset);
FILE* Read_Stream();
FILE* Write_Stream();

// Writing; 0 is success, non-zero when the stream reports an error.
int Write_Data_Version(FILE* stream, double version);
int Write_Structure_Version(double version);
int Write_Comment(const char* text);
int Write_Field(const void* source, int type);
int Write_Default_Field(int type);
int Write_Long_Text(char* const* text);
int Write_End_Of_Record();

// Text helpers: an empty text becomes one blank, then blanks become 0x8C
// (returns the length); and back (a single blank becomes empty; returns the
// length before that step).
int Blank_To_Glyph(char* text);
int Glyph_To_Blank(char* text);

#endif
