// The annex list and the active annex set.

#include "annex/nad.h"
#include "annex/nadinternal.h"

#include "core/message.h"
#include "core/textfile.h"
#include "core/ttool.h"
#include "platform/dostext.h"
#include "platform/numformat.h"
#include "platform/varnwin.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct NAD_ENTRY {
    std::string name;
    int id = 0;
    int file_number = 0;
};

std::vector<NAD_ENTRY> nad_list;
// The name by which the set was chosen (stored in the project file and
// printed in the report); the record's name field holds the file's name.
bool active_nad_set = false;
std::string active_nad_name;
int active_nad_id = 0;
int ec1_tables_pending = 1;
std::string print_name;

struct File_Closer {
    void operator()(FILE* f) const { std::fclose(f); }
};

void Lazy_Start(bool with_table)
{
    if (with_table)
        Read_Application_Table();
    if (!active_nad_set) {
        Build_NAD_List();
        active_nad_name = NAD_NAME_GERMANY;
        active_nad_set = true;
        Activate_NAD();
    }
}

// The text of the annex block as the file holds it: the first line after
// the key line that is not empty, without its line end, cut to the length
// of an annex name. An empty name "\xAE\xAF" stays as it is.
std::string Stored_Name_Text(FILE* file, long block)
{
    std::string text;
    if (block < 0 || std::fseek(file, block, SEEK_SET) != 0)
        return text;
    int c = std::fgetc(file);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r')
        c = std::fgetc(file);
    while (c != EOF && c != '\n' && c != '\r') {
        if (static_cast<int>(text.size()) < NAD_NAME_MAX)
            text += static_cast<char>(c);
        c = std::fgetc(file);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

template <class T>
T* Set_Getter(T* set)
{
    Lazy_Start(true);
    if (nad_record.id < 0)
        Reset_NAD_Record(&nad_record);
    return set;
}

} // namespace

void Reset_NAD_Record(NAD_RECORD* record)
{
    if (!record)
        return;
    record->id = NAD_ID_STANDARD;
    record->user_defined = 0;
    record->version = 0;
    Set_NAD_Record_Name(record, "EC-Standard");
    Init_EC0_Parameters(&record->ec0);
    Init_EC1_Parameters(&record->ec1);
    Init_EC2_Parameters(&record->ec2);
    Init_EC3_Parameters(&record->ec3);
    Init_EC5_Parameters(&record->ec5);
    Init_EC6_Parameters(&record->ec6);
    Init_EC9_Parameters(&record->ec9);
}

int NAD_List_Count()
{
    return static_cast<int>(nad_list.size());
}

const char* NAD_List_Name(int i)
{
    return i >= 0 && i < NAD_List_Count() ? nad_list[static_cast<size_t>(i)].name.c_str() : nullptr;
}

int NAD_List_Id(int i)
{
    return i >= 0 && i < NAD_List_Count() ? nad_list[static_cast<size_t>(i)].id : -1;
}

int NAD_List_File_Number(int i)
{
    return i >= 0 && i < NAD_List_Count() ? nad_list[static_cast<size_t>(i)].file_number : -1;
}

void Build_NAD_List()
{
    Safeguard_Proper_Version();
    nad_list.clear();
    nad_list.push_back({NAD_NAME_STANDARD, NAD_ID_STANDARD, 0});
    nad_list.push_back({NAD_NAME_GERMANY, NAD_ID_GERMANY, 0});
    const char* dram = std::getenv("DRAM");
    if (dram) {
        // The user files are numbered without gaps; the first missing number
        // ends the list. Beyond the list's capacity further files are not
        // listed.
        for (int n = 1; NAD_List_Count() < NAD_LIST_MAX; ++n) {
            const std::string path = NUV_Path(dram, ("NADS\\" + std::to_string(n) + ".NAD").c_str());
            std::unique_ptr<FILE, File_Closer> f(std::fopen(path.c_str(), "rb"));
            if (!f)
                break;
            char line[NAD_FIRST_LINE_CHARS + 1];
            Read_Line_Bounded(f.get(), line, sizeof line);
            // A header without a readable id lists the set with the flag of
            // the recommended values.
            int id = NAD_ID_STANDARD;
            {
                NUMERIC_C_SCOPE c_numbers;
                if (std::fscanf(f.get(), " %d", &id) != 1)
                    id = NAD_ID_STANDARD;
            }
            char name[NAD_RECORD_NAME_SIZE];
            if (Read_NAD_Name(f.get(), name, sizeof name) < 0)
                name[0] = '\0';
            nad_list.push_back({name, id, n});
        }
    }
    if (!active_nad_set) {
        active_nad_name = NAD_NAME_GERMANY;
        active_nad_set = true;
    }
}

void Activate_NAD()
{
    int file_number = 0;
    const char* stem = "Deutschland";
    int found = -1;
    for (int i = 0; i < NAD_List_Count(); ++i)
        if (nad_list[static_cast<size_t>(i)].name == active_nad_name) {
            found = i;
            break;
        }
    if (found < 0) {
        active_nad_name = NAD_NAME_GERMANY;
        found = NAD_List_Count() > 1 ? 1 : -1;
    }
    if (found >= 0) {
        active_nad_id = nad_list[static_cast<size_t>(found)].id;
        file_number = nad_list[static_cast<size_t>(found)].file_number;
        if (file_number == 0)
            stem = found == 0 ? "Standard" : "Deutschland";
    } else {
        active_nad_id = NAD_ID_GERMANY;
    }
    if (ec1_tables_pending)
        Read_EC1_Table_Definitions(&nad_record.ec1);
    Reset_NAD_Record(&nad_record);
    ec1_tables_pending = 0;
    std::string cut_in;
    if (!Read_NAD_File(file_number, stem, &nad_record, &cut_in) && file_number == 0) {
        // Without its file a built-in set would silently become the
        // recommended values of the Eurocodes under the chosen name.
        const std::string path = NAD_File_Path(0, stem);
        Message_Printf("Die NAD-Datei %s fehlt oder kann nicht gelesen werden; f\x81r \"%s\" gelten "
                       "die Empfehlungen der Eurocodes.\n",
                       path.empty() ? (std::string("DATA\\NAD\\") + stem + ".NAD").c_str() : path.c_str(),
                       active_nad_name.c_str());
    } else if (!cut_in.empty()) {
        // A file cut off mid-way leaves the sets it no longer holds at
        // their defaults (or, as the set's reader does with a damaged body,
        // cleared): the checks would run on other factors than the annex's.
        const std::string where = cut_in == "Kopfzeile" ? "in der Kopfzeile" : "im Abschnitt " + cut_in;
        Message_Printf("Die NAD-Datei %s ist unvollst\x84ndig: sie endet %s. Die Parameter ab dort sind nicht "
                       "die des NAD \"%s\".\n",
                       NAD_File_Path(file_number, stem).c_str(), where.c_str(), active_nad_name.c_str());
    }
}

void Set_Active_NAD_Name(const char* name)
{
    active_nad_name = name ? NAD_Bounded_Name(name) : std::string(NAD_NAME_GERMANY);
    active_nad_set = true;
}

void Activate_NAD_By_Name(const char* name)
{
    Build_NAD_List();
    if (!name) {
        active_nad_name = NAD_NAME_GERMANY;
        Activate_NAD();
        return;
    }
    const std::string requested = NAD_Bounded_Name(name);
    const bool local = std::strcmp(name, NAD_NAME_LOCAL) == 0;
    active_nad_name = local ? std::string(NAD_NAME_GERMANY) : requested;
    Activate_NAD();
    if (local || active_nad_name == requested)
        return;
    NAD_Warning_Sheet(requested.c_str(), active_nad_name.c_str());
}

const char* Get_Active_NAD_Name()
{
    Lazy_Start(true);
    return active_nad_name.c_str();
}

const char* Get_Active_NAD_Print_Name()
{
    Lazy_Start(true);
    print_name = active_nad_name;
    if (active_nad_name != NAD_NAME_GERMANY && active_nad_name != NAD_NAME_STANDARD)
        print_name += " (benutzerdefiniert)";
    return print_name.c_str();
}

int Get_Active_NAD_Id()
{
    Lazy_Start(true);
    return active_nad_id;
}

int Get_Active_NAD_Version()
{
    Set_Getter(&nad_record);
    return nad_record.version;
}

EC0_PARAMETER* Get_EC0_Parameters() { return Set_Getter(&nad_record.ec0); }
EC1_PARAMETER* Get_EC1_Parameters() { return Set_Getter(&nad_record.ec1); }
EC2_PARAMETER* Get_EC2_Parameters() { return Set_Getter(&nad_record.ec2); }
EC3_PARAMETER* Get_EC3_Parameters() { return Set_Getter(&nad_record.ec3); }
EC5_PARAMETER* Get_EC5_Parameters() { return Set_Getter(&nad_record.ec5); }
EC6_PARAMETER* Get_EC6_Parameters() { return Set_Getter(&nad_record.ec6); }
EC9_PARAMETER* Get_EC9_Parameters() { return Set_Getter(&nad_record.ec9); }

void Read_Active_NAD_Name(FILE* file)
{
    char name[QUOTED_NAME_SIZE] = "";
    if (file && Find_Key_Line("ACTIV_NADNAME", file, nullptr) == 1) {
        const long block = std::ftell(file);
        if (Read_Quoted_Name(file, name) > 0 && name[0]) {
            Activate_NAD_By_Name(name);
            return;
        }
        // The block is there, but its name does not read as the program
        // writes it: cut off, or the file was converted to another code
        // page (UTF-8 turns the quote bytes into two bytes each). The name is
        // not guessed; the user is warned as for an annex that does not exist,
        // with the text as it stands, before a save stores "Deutschland".
        const std::string stored = Stored_Name_Text(file, block);
        if (stored.compare(0, 2, "\xAE\xAF") != 0) {
            Build_NAD_List();
            active_nad_name = NAD_NAME_GERMANY;
            active_nad_set = true;
            Activate_NAD();
            NAD_Warning_Sheet(stored.c_str(), active_nad_name.c_str());
            return;
        }
    }
    Build_NAD_List();
    active_nad_name = NAD_NAME_GERMANY;
    active_nad_set = true;
    Activate_NAD();
}

void Write_Active_NAD_Name(FILE* file)
{
    Lazy_Start(false);
    if (file)
        std::fprintf(file, "\n\nACTIV_NADNAME\n%c%s%c\n", DOS_QUOTE_OPEN, active_nad_name.c_str(),
                     DOS_QUOTE_CLOSE);
}

int Write_Active_NAD_Copy(const char* base)
{
    Lazy_Start(false);
    if (!base)
        return 0;
    // The base is a path of the caller; only its Windows separators change.
    std::string path = std::string(base) + "_EC2.NAD";
    for (char& c : path)
        if (c == '\\')
            c = '/';
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    Write_NAD_File_Body(f, &nad_record);
    return std::fclose(f);
}

int Select_DIN1055_Snow_Tables()
{
    return Read_EC1_Annex_Values(&nad_record.ec1, 0, "DIN 1055-(4+5)");
}

void Reset_NAD_State()
{
    nad_list.clear();
    active_nad_set = false;
    active_nad_name.clear();
    active_nad_id = 0;
    ec1_tables_pending = 1;
    print_name.clear();
    // The record owns the snow and wind tables it read.
    Free_EC1_Tables(&nad_record.ec1);
    nad_record = NAD_RECORD{};
    Forget_German_EC2_Parameters();
    ec5_params = nullptr;
    ec3_params = nullptr;
    ec9_params = nullptr;
}
