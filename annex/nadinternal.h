#ifndef KARN07_ANNEX_NADINTERNAL_H
#define KARN07_ANNEX_NADINTERNAL_H

// Pieces of the annex library that its own files share.

#include "annex/nad.h"
// CurOb_Application_Number: the current component's application number.
#include "platform/curob.h"

#include <cstdio>
#include <string>

// 1 when the current program is not in the application table (or the user
// chose to see every rule): every group and item is shown.
int NAD_Show_All_Items();
// Group mask of the current program (623 when it is not in the table).
int NAD_Current_Group_Flags();

// Copies name into the record's name field, cut to NAD_NAME_MAX characters.
void Set_NAD_Record_Name(NAD_RECORD* record, const char* name);

// The name limited to NAD_NAME_MAX characters: the form in which names are
// listed, stored and compared.
std::string NAD_Bounded_Name(const char* name);

// Reads a quoted name (blanks and line ends before 0xAE skipped) up to its
// closing 0xAF and keeps its first size - 1 bytes: a longer name is cut,
// the rest of it consumed. -1 (empty buffer) when no quote opens the name or
// the line or file ends before the closing byte.
int Read_NAD_Name(FILE* file, char* buffer, int size);

// The German values of the concrete set: DIN 1045-1 (2001) for the joint
// surfaces with edition 1, DIN EN 1992-1-1/NA with any other edition.
void Set_German_EC2_Values(EC2_PARAMETER* set, int din1045_edition);
// Makes Get_German_EC2_Parameters read the built-in file again.
void Forget_German_EC2_Parameters();

// Blocks shared by the annex parameter tables of the output list: the print
// head with the active annex name, a standard's title block (with ", NA "
// and the annex name when asked), and the clause table's head and end.
void NAD_Print_Head(FILE* file);
void NAD_Title_Block(FILE* file, unsigned code, bool with_annex);
void NAD_Table_Begin(FILE* file);
void NAD_Table_End(FILE* file);

#endif
