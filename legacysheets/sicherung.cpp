#include "sicherung.h"

#include <cstring>
#include <unistd.h>

#include "core/basepath.h"
#include "core/message.h"
#include "core/ttool.h"
#include "platform/propsheet.h"
#include "platform/screen.h"
#include "platform/varnwin.h"

namespace {

Backup_Stream_Func reader_func = nullptr;
Backup_Stream_Func writer_func = nullptr;
char backup_path[BACKUP_PATH_CHARS] = "";
char clc_backup_path[BACKUP_PATH_CHARS] = "";
char comparison_path[BACKUP_PATH_CHARS] = "";
char data_path[BACKUP_PATH_CHARS] = "";
char companion_path[BACKUP_PATH_CHARS] = "";
int enabled = 1;
char* copy_destination = nullptr;
char* copy_source = nullptr;

// dir + name + extension into one path buffer; a path that does not fit
// leaves the buffer empty.
void Make_Path(char* out, const char* dir, const char* name, const char* extension)
{
    const int n = std::snprintf(out, BACKUP_PATH_CHARS, "%s%s%s", dir ? dir : "", name ? name : "",
                                extension ? extension : "");
    if (n < 0 || n >= BACKUP_PATH_CHARS)
        out[0] = '\0';
}

int Close_After_Write(FILE* stream, int result)
{
    return std::fclose(stream) != 0 ? 1 : result;
}

}  // namespace

void Init_Backup(Backup_Stream_Func reader, Backup_Stream_Func writer, const char* dir, const char* name,
                 const char* data, const char* companion)
{
    reader_func = reader;
    writer_func = writer;
    Make_Path(backup_path, dir, name, ".bak");
    Make_Path(clc_backup_path, dir, name, ".clcbak");
    Make_Path(comparison_path, dir, name, ".cmp");
    if (data)
        Make_Path(data_path, data, nullptr, nullptr);
    if (companion)
        Make_Path(companion_path, companion, nullptr, nullptr);
}

void Init_Backup_In_Dir(Backup_Stream_Func reader, Backup_Stream_Func writer, const char* dir, const char* name,
                        const char* data_name, const char* companion_name)
{
    Init_Backup(reader, writer, dir, name, nullptr, nullptr);
    Make_Path(data_path, dir, data_name, nullptr);
    Make_Path(companion_path, dir, companion_name, nullptr);
}

void Disable_Backups()
{
    enabled = 0;
}

void Disable_All_Backups()
{
    enabled = 0;
}

void Enable_Backups()
{
    enabled = 1;
}

const char* Backup_Path()
{
    return backup_path;
}

const char* Clc_Backup_Path()
{
    return clc_backup_path;
}

const char* Comparison_Path()
{
    return comparison_path;
}

int File_Exists(const char* path)
{
    return path && *path && access(path, F_OK) == 0 ? 1 : 0;
}

int Backup_Exists()
{
    return File_Exists(backup_path);
}

int Write_Data_To(const char* path)
{
    if (!writer_func || !enabled || !path || !*path)
        return 1;
    FILE* stream = std::fopen(path, "w");
    if (!stream)
        return 1;
    return Close_After_Write(stream, writer_func(stream));
}

int Write_Backup()
{
    return Write_Data_To(backup_path);
}

int Write_Clc_Backup()
{
    return Write_Data_To(clc_backup_path);
}

FILE* Open_Backup()
{
    if (!enabled || !Backup_Exists())
        return nullptr;
    return std::fopen(backup_path, "r");
}

int Read_File_With(Backup_File_Reader reader, const char* path)
{
    if (!reader || !File_Exists(path))
        return 1;
    FILE* stream = std::fopen(path, "r");
    if (!stream)
        return 1;
    return reader(stream, path);
}

int Read_Backup_With(Backup_File_Reader reader)
{
    return Read_File_With(reader, backup_path);
}

int Read_Clc_Backup_With(Backup_File_Reader reader)
{
    return Read_File_With(reader, clc_backup_path);
}

int Files_Differ(const char* first, const char* second)
{
    if (!enabled || !first || !second)
        return 1;
    FILE* a = std::fopen(first, "rb");
    FILE* b = a ? std::fopen(second, "rb") : nullptr;
    int differ = 1;
    if (a && b) {
        int ca, cb;
        do {
            ca = std::fgetc(a);
            cb = std::fgetc(b);
        } while (ca == cb && ca != EOF);
        differ = ca == cb ? 0 : 1;
    }
    if (a)
        std::fclose(a);
    if (b)
        std::fclose(b);
    return differ;
}

int Backup_Files_Differ(const char* first, const char* second)
{
    return Files_Differ(first, second);
}

int Data_Differs_From(const char* path)
{
    if (!enabled || Write_Data_To(comparison_path) != 0)
        return 1;
    return Files_Differ(path, comparison_path);
}

int Backup_Differs()
{
    return Data_Differs_From(backup_path);
}

int Data_File_Differs()
{
    return Data_Differs_From(data_path);
}

int Clc_Backup_Differs()
{
    if (!enabled || (companion_path[0] && !File_Exists(companion_path)))
        return 1;
    return Data_Differs_From(clc_backup_path);
}

int Remove_Backup()
{
    if (enabled && backup_path[0])
        std::remove(backup_path);
    return 0;
}

int Remove_Clc_Backup()
{
    if (enabled && clc_backup_path[0])
        std::remove(clc_backup_path);
    return 0;
}

int Remove_All_Backups()
{
    if (enabled) {
        Remove_Backup();
        Remove_Clc_Backup();
        if (comparison_path[0])
            std::remove(comparison_path);
    }
    return 0;
}

int Check_Leftover_Backup()
{
    if (!Backup_Exists())
        return 0;
    const bool equal = enabled && Write_Data_To(comparison_path) == 0 && Files_Differ(backup_path, comparison_path) == 0;
    int result = 0;
    if (!equal) {
        const int sheet = Define_Prop_Sheet(0, 0, 1, 1, 0, 0, nullptr, 20, -2);
        if (sheet > 0) {
            Activate_Prop_Sheet(sheet);
            Undefine_Prop_Sheet(sheet);
        }
        Init_Message();
        Fill_Message("Es existiert noch eine tempor\x84re Sicherung, die w\x84hrend");
        Fill_Message("der letzten Bearbeitung der Position angelegt wurde.");
        Fill_Message("Dies l\x84\xE1t auf einen irregul\x84ren Abbruch schlie\xE1" "en.");
        Fill_Message("");
        Fill_Message("Soll die tempor\x84re Sicherung anstelle der");
        Fill_Message("\x84lteren regul\x84ren Sicherung geladen werden?");
        Set_Message_Symbol(3, 1, 0, 0);
        if (Answer_is_Yes(1)) {
            FILE* stream = Open_Backup();
            const int read = stream && reader_func ? reader_func(stream) : 1;
            if (stream)
                std::fclose(stream);
            if (read != 0) {
                Message_Fehler("Datensatz der tempor\x84ren Sicherung nicht lesbar");
                result = 1;
            }
        }
    }
    Remove_All_Backups();
    return result;
}

int Copy_File(const char* destination, const char* source)
{
    if (!destination || !source || !File_Exists(source))
        return 1;
    return NUVCopyFile(source, destination, 0) ? 0 : 1;
}

int Copy_Base_File(const char* destination_name, const char* source_name)
{
    Tool_Free(&copy_destination);
    Tool_Free(&copy_source);
    const char* d = Make_Base_Path_Name(destination_name);
    copy_destination = Tool_Strdup(d ? d : "");
    const char* s = Make_Base_Path_Name(source_name);
    copy_source = Tool_Strdup(s ? s : "");
    if (!d || !s)
        return 1;
    return Copy_File(NUV_Path(copy_destination, nullptr).c_str(), NUV_Path(copy_source, nullptr).c_str());
}

const char* Copy_Destination_Name()
{
    return copy_destination ? copy_destination : "";
}

const char* Copy_Source_Name()
{
    return copy_source ? copy_source : "";
}
