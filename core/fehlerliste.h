#ifndef KARN07_CORE_FEHLERLISTE_H
#define KARN07_CORE_FEHLERLISTE_H

// Error-log list: a temporary output-list document with one line per error,
// shown to the user as a table "Fehlermeldungen"; helpers that copy a list
// text into a document; the position file of the current component.

#include <cstdio>

constexpr int POSITION_NUMBER_CHARS = 6;
constexpr int POSITION_TITLE_CHARS = 50;
constexpr int POSITION_LINE_CHARS = 100;     // line 1 and line 3 of the file
constexpr int POSITION_LINE2_CHARS = 10;     // line 2 of the file
constexpr int POSITION_ID_CHARS = 4;         // characters (not bytes) of the identifier in the file name
constexpr int LIST_COPY_PIECE_CHARS = 199;   // pieces in which a list text is copied

constexpr int READ_ERROR_CODE = 101;
constexpr int WRITE_ERROR_CODE = 102;
constexpr int DATA_ERROR_CODE = 103;

// 0 when read, 1 when the file cannot be opened or holds too few lines.
// The file is named by the identifier's first POSITION_ID_CHARS characters
// in the local encoding, whole characters with all their bytes.
int Read_Position_Info(const char* component_id);
int Read_Position_File(const char* path);
const char* Position_Number();
const char* Position_Title();

// Once per process: the table sheets get light grey rows and the button
// face for their header. Returns 1 when it had already run, else the result
// of reading the colour record (1 read, 0 not).
int Init_Table_Colours();
// The sheet layout record with which the error list is shown (filled by the
// first Show_Error_List).
const int* Error_List_Sheet_Layout();

FILE* Open_Error_List(const char* name);
int Error_List_Add(FILE* file, int code, const char* text);
void Show_Error_List(FILE* file);
int Copy_List_Text(FILE* target, FILE* source);
int Write_Not_Verifiable(FILE* target, FILE* source);
int Show_Read_Error();
int Show_Write_Error();
int Show_Data_Error();
void Show_Message_Line(const char* text);
FILE* Open_Position_List(const char* number, const char* title, int continue_flag);
// The module's operation that does nothing.
void Error_List_Nothing();

#endif
