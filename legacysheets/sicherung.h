#ifndef KARN07_LEGACYSHEETS_SICHERUNG_H
#define KARN07_LEGACYSHEETS_SICHERUNG_H

#include <cstdio>

// Temporary backups of an older module's data: while the user edits, the
// module's whole data set goes to "<dir><name>.bak" beside its regular data;
// at the next start a backup that is still there and differs from what the
// module would write now means that the last run ended irregularly, and the
// user is asked whether to load it. The module gives one function that
// writes its data to a stream and one that reads them (0 on success).

constexpr int BACKUP_PATH_CHARS = 288;

typedef int (*Backup_Stream_Func)(FILE* stream);
typedef int (*Backup_File_Reader)(FILE* stream, const char* path);

// Paths longer than BACKUP_PATH_CHARS - 1 are refused: the path stays empty
// and no file of it is ever touched.
void Init_Backup(Backup_Stream_Func reader, Backup_Stream_Func writer, const char* dir, const char* name,
                 const char* data_path, const char* companion_path);
void Init_Backup_In_Dir(Backup_Stream_Func reader, Backup_Stream_Func writer, const char* dir, const char* name,
                        const char* data_name, const char* companion_name);
void Disable_Backups();
void Disable_All_Backups();
// Switches backups on again (tests; the module starts enabled).
void Enable_Backups();

const char* Backup_Path();
const char* Clc_Backup_Path();
const char* Comparison_Path();

int Backup_Exists();
int Write_Data_To(const char* path);
int Write_Backup();
int Write_Clc_Backup();
FILE* Open_Backup();
int Read_File_With(Backup_File_Reader reader, const char* path);
int Read_Backup_With(Backup_File_Reader reader);
int Read_Clc_Backup_With(Backup_File_Reader reader);
int Files_Differ(const char* first, const char* second);
int Backup_Files_Differ(const char* first, const char* second);
int Data_Differs_From(const char* path);
int Backup_Differs();
int Data_File_Differs();
int Clc_Backup_Differs();
int Remove_Backup();
int Remove_Clc_Backup();
int Remove_All_Backups();
int Check_Leftover_Backup();
int File_Exists(const char* path);
int Copy_File(const char* destination, const char* source);
int Copy_Base_File(const char* destination_name, const char* source_name);
// The last two full names of Copy_Base_File (destination, source).
const char* Copy_Destination_Name();
const char* Copy_Source_Name();

#endif
