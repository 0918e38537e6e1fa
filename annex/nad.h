#ifndef KARN07_ANNEX_NAD_H
#define KARN07_ANNEX_NAD_H

// The national-annex sets: the list of sets on this machine, the active set
// and the pointers through which the design code reads it, the annex files
// and the application table of the environment's programs.
//
// There are always two built-in sets, "EC-Standardparameter" (the Eurocode
// recommendations, file DATA/NAD/Standard.NAD) and "Deutschland" (the German
// national annexes, DATA/NAD/Deutschland.NAD), and the user's numbered annex
// files DRAM/NADS/1.NAD, 2.NAD, ... . Activation rewrites the one record
// nad_record in place (defaults first, then the file), so the pointers into
// it stay valid for the whole run.

#include "annex/nadparam.h"

#include <cstdio>
#include <string>

// Field size of the annex name in the record: 27 characters and the zero.
constexpr int NAD_RECORD_NAME_SIZE = 28;
// Longest annex name taken from any file or caller: the record's field. A
// longer name is cut to this length wherever a name is read or compared, so
// that a set keeps the name it is listed and activated by.
constexpr int NAD_NAME_MAX = NAD_RECORD_NAME_SIZE - 1;
// Entries of the annex list: the two built-in sets and the user annexes.
constexpr int NAD_LIST_MAX = 300;
// Lines of an annex file that the frame readers look at.
constexpr int NAD_FIRST_LINE_CHARS = 199;
constexpr int NAD_KEYWORD_LINE_CHARS = 299;
// Records of the application table and item groups per record.
constexpr int NAD_APP_MAX = 300;
constexpr int NAD_APP_GROUPS = 10;
// Group mask used when the current program is not in the table.
constexpr int NAD_ALL_GROUPS = 623;

constexpr const char* NAD_NAME_STANDARD = "EC-Standardparameter";
constexpr const char* NAD_NAME_GERMANY = "Deutschland";
constexpr const char* NAD_NAME_LOCAL = "lokale Definitionen";
constexpr int NAD_ID_STANDARD = 19;
constexpr int NAD_ID_GERMANY = 18;

struct NAD_RECORD {
    int id = -1;
    int user_defined = -1;
    int version = -1;
    char name[NAD_RECORD_NAME_SIZE] = {};
    EC0_PARAMETER ec0;
    EC1_PARAMETER ec1;
    EC2_PARAMETER ec2;
    EC3_PARAMETER ec3;
    EC5_PARAMETER ec5;
    EC6_PARAMETER ec6;
    EC9_PARAMETER ec9;
};

// The active set and the design pointers into it (null until fetched).
extern NAD_RECORD nad_record;
extern EC5_PARAMETER* ec5_params;
extern EC3_PARAMETER* ec3_params;
extern EC9_PARAMETER* ec9_params;

// ---------------------------------------------------------------------------
// Annex list and activation.

// The annex list: names, ids and file numbers (0 built-in, n user file n).
int NAD_List_Count();
const char* NAD_List_Name(int i);
int NAD_List_Id(int i);
int NAD_List_File_Number(int i);

void Build_NAD_List();
void Activate_NAD();
void Activate_NAD_By_Name(const char* name);
// Sets the active name without activating (the selection sheets).
void Set_Active_NAD_Name(const char* name);

const char* Get_Active_NAD_Name();
const char* Get_Active_NAD_Print_Name();
int Get_Active_NAD_Id();
int Get_Active_NAD_Version();

EC0_PARAMETER* Get_EC0_Parameters();
EC1_PARAMETER* Get_EC1_Parameters();
EC2_PARAMETER* Get_EC2_Parameters();
EC3_PARAMETER* Get_EC3_Parameters();
EC5_PARAMETER* Get_EC5_Parameters();
EC6_PARAMETER* Get_EC6_Parameters();
EC9_PARAMETER* Get_EC9_Parameters();

// Activates the set named in the block "ACTIV_NADNAME" of an open project
// file, "Deutschland" (without a warning) when the file has none.
void Read_Active_NAD_Name(FILE* file);
// Writes the block "ACTIV_NADNAME" with the active name.
void Write_Active_NAD_Name(FILE* file);
// Writes the active record as the annex file base + "_EC2.NAD"; 0 when it
// cannot be created, else the result of closing it.
int Write_Active_NAD_Copy(const char* base);
int Select_DIN1055_Snow_Tables();

// Resets a record to "EC-Standard" (id 19, version 0) with the defaults of
// all sets, without reading any file.
void Reset_NAD_Record(NAD_RECORD* record);

// The contents of the built-in annex files: the recommended values of the
// Eurocodes, and the values of the German national annexes.
void Init_Standard_NAD_Record(NAD_RECORD* record);
void Init_German_NAD_Record(NAD_RECORD* record);

// Writes the table of the active EC5 parameters into the output-list
// document; 0 when the clause table is not printed, else the result of the
// last write.
int Print_EC5_NAD_Parameters(FILE* file);

// The printers of the other sets' tables belong to the legacy sheet dialogs,
// which build on this library; they hand them in here. A printer left null
// prints nothing.
struct NAD_TABLE_PRINTERS {
    void (*ec0)(FILE*) = nullptr;    // EN 1990 load factors
    void (*ec2)(FILE*) = nullptr;    // EN 1992
    void (*ec3_1)(FILE*) = nullptr;  // EN 1993-1-1
    void (*ec3_8)(FILE*) = nullptr;  // EN 1993-1-8
    void (*ec3_5)(FILE*) = nullptr;  // EN 1993-1-5
    void (*ec3_9)(FILE*) = nullptr;  // EN 1993-1-9
    void (*ec3_6)(FILE*) = nullptr;  // EN 1993-6
    void (*ec6)(FILE*) = nullptr;    // EN 1996-1-1
    void (*ec9)(FILE*) = nullptr;    // EN 1999-1-1
};
// Copies the table; null clears every printer.
void Set_NAD_Table_Printers(const NAD_TABLE_PRINTERS* printers);

// The head of the EN 1993 tables with the active annex name, then the
// tables of EN 1993-1-1, -1-8, -1-5, -1-9 and -6.
void Print_EC3_NAD_Parameters(FILE* file);
// The tables of EN 1992, 1993, 1995, 1996 and 1999, each when its program
// group takes part (standards.h).
void Print_NAD_Parameters(FILE* file);
// The EN 1990 load-factor tables when any of those groups takes part.
void Print_NAD_Load_Factors(FILE* file);

// The warning sheet "Warnung": the annex of a project file does not exist
// and active_name was activated in its place. The legacy sheets, which build
// on this library, hand in the sheet at program start; it returns 1 when it
// was shown. Without it, or when no user can see it, the warning goes to the
// message collector.
typedef int (*NAD_WARNING_SHEET_FCT)(const char* requested_name, const char* active_name);
void Set_NAD_Warning_Sheet_Call(NAD_WARNING_SHEET_FCT sheet);
void NAD_Warning_Sheet(const char* requested_name, const char* active_name);

// Forgets the list, the active name and the record (tests start afresh).
void Reset_NAD_State();

// ---------------------------------------------------------------------------
// Annex files.

void Write_NAD_File_Body(FILE* file, const NAD_RECORD* record);
void Write_NAD_File(int file_number, const NAD_RECORD* record);
// Both read a file that was cut off as far as it goes and return 1; with
// cut_in they name where it ends ("Kopfzeile" or the section key, such as
// "#EC5"), empty for a complete file.
int Read_NAD_File_Body(FILE* file, NAD_RECORD* record, std::string* cut_in = nullptr);
int Read_NAD_File(int file_number, const char* stem, NAD_RECORD* record, std::string* cut_in = nullptr);
// Path of user file n ("DRAM/NADS/n.NAD") or of the built-in file of the
// stem ("DATA/NAD/stem.NAD"); empty when the folder variable is unset.
std::string NAD_File_Path(int file_number, const char* stem);
// Creates the user's annex folder DRAM/NADS and migrates the older annex
// file into it once. Without DRAM, or when the folder cannot be made, it
// prints one line to the console that names the variable or the folder and
// the reason; the program goes on without user annexes.
void Safeguard_Proper_Version();
int Find_NAD_Keyword(FILE* file, const char* key, const char* stop_key, int* out);

// ---------------------------------------------------------------------------
// Application table of the environment's programs.

void Read_Application_Table();
int Current_Application_Number();
int NAD_Item_Is_Used(unsigned group, int item);
int NAD_Uses_Item_Lists();
// Forgets the table (tests start afresh).
void Reset_Application_Table();

#endif
