#include "nchwdata.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <strings.h>

#include "core/memfacade.h"
#include "core/message.h"
#include "core/textfile.h"
#include "core/ttool.h"
#include "platform/varnwin.h"

namespace {

// The one remembered lookup: its name, values, type and result.
struct Lookup_Cache {
    char name[PROFIL_LOOKUP_NAME_SIZE];
    float values[PROFIL_VALUES];
    char type[PROFIL_TYPE_BYTES + 1];
    int result;
};
Lookup_Cache cache = {};
int file_opens = 0;

void Clear_Values(float values[PROFIL_VALUES], char type[5])
{
    for (int i = 0; i < PROFIL_VALUES; ++i)
        values[i] = 0.0f;
    std::strcpy(type, "ERR");
}

void Put_U32(unsigned char* out, std::uint32_t v)
{
    out[0] = static_cast<unsigned char>(v);
    out[1] = static_cast<unsigned char>(v >> 8);
    out[2] = static_cast<unsigned char>(v >> 16);
    out[3] = static_cast<unsigned char>(v >> 24);
}

std::uint32_t Get_U32(const unsigned char* in)
{
    return static_cast<std::uint32_t>(in[0]) | static_cast<std::uint32_t>(in[1]) << 8 |
           static_cast<std::uint32_t>(in[2]) << 16 | static_cast<std::uint32_t>(in[3]) << 24;
}

// The significant name of record k, empty when the record cannot be read,
// so that a failed read never compares as the name read before it.
void Read_Record_Name(FILE* file, int k, char out[PROFIL_NAME_BYTES])
{
    char raw[PROFIL_NAME_BYTES];
    out[0] = '\0';
    if (std::fseek(file, static_cast<long>(k - 1) * PROFIL_RECORD_BYTES, SEEK_SET) != 0)
        return;
    if (std::fread(raw, 1, PROFIL_NAME_BYTES, file) != static_cast<size_t>(PROFIL_NAME_BYTES))
        return;
    Profile_Record_Name(raw, out);
}

int Names_Equal(const char* sought, const char* record_name)
{
    return record_name[0] != '\0' && strcasecmp(sought, record_name) == 0;
}

void Empty_Cache()
{
    cache.name[0] = '\0';
}

}  // namespace

void Profile_Record_Name(const char raw[PROFIL_NAME_BYTES], char out[PROFIL_NAME_BYTES])
{
    int n = 0;
    while (n < PROFIL_NAME_SIGNIFICANT && raw[n] != ' ' && raw[n] != '\0') {
        out[n] = raw[n];
        ++n;
    }
    out[n] = '\0';
}

int Profile_Name_Greater(const char* sought, const char* record_name)
{
    for (int i = 0;; ++i) {
        const unsigned char r = static_cast<unsigned char>(record_name[i]);
        const unsigned char c = static_cast<unsigned char>(sought[i]);
        if (c == '\0')
            return 0;  // equal, or a prefix of the record name
        if (r == '\0')
            return 1;  // the record name ended first
        const unsigned char u = static_cast<unsigned char>(std::toupper(c));
        if (u != r)
            return u > r ? 1 : 0;
    }
}

int Write_Profile_Record(FILE* file, const Profile_Record& record)
{
    unsigned char out[PROFIL_RECORD_BYTES];
    std::memset(out, ' ', PROFIL_NAME_BYTES);
    const size_t name_length = std::strlen(record.name);
    std::memcpy(out, record.name, name_length < PROFIL_NAME_BYTES ? name_length : PROFIL_NAME_BYTES);
    for (int i = 0; i < PROFIL_VALUES; ++i) {
        std::uint32_t bits;
        std::memcpy(&bits, &record.values[i], sizeof bits);
        Put_U32(out + PROFIL_NAME_BYTES + 4 * i, bits);
    }
    unsigned char* type = out + PROFIL_NAME_BYTES + 4 * PROFIL_VALUES;
    std::memset(type, ' ', PROFIL_TYPE_BYTES);
    const size_t type_length = std::strlen(record.type);
    std::memcpy(type, record.type, type_length < PROFIL_TYPE_BYTES ? type_length : PROFIL_TYPE_BYTES);
    return std::fwrite(out, 1, sizeof out, file) == sizeof out ? 1 : 0;
}

namespace {

// Reads values and type from the current position (just behind the name).
int Read_Values_And_Type(FILE* file, float values[PROFIL_VALUES], char type[5])
{
    unsigned char in[4 * PROFIL_VALUES + PROFIL_TYPE_BYTES];
    if (std::fread(in, 1, sizeof in, file) != sizeof in)
        return 0;
    for (int i = 0; i < PROFIL_VALUES; ++i) {
        const std::uint32_t bits = Get_U32(in + 4 * i);
        std::memcpy(&values[i], &bits, sizeof bits);
    }
    std::memcpy(type, in + 4 * PROFIL_VALUES, PROFIL_TYPE_BYTES);
    type[PROFIL_TYPE_BYTES] = '\0';
    return 1;
}

}  // namespace

int Read_Profile_Record(FILE* file, int k, Profile_Record* record)
{
    if (!file || !record || k < 1)
        return 0;
    char raw[PROFIL_NAME_BYTES];
    if (std::fseek(file, static_cast<long>(k - 1) * PROFIL_RECORD_BYTES, SEEK_SET) != 0 ||
        std::fread(raw, 1, PROFIL_NAME_BYTES, file) != static_cast<size_t>(PROFIL_NAME_BYTES))
        return 0;
    Profile_Record_Name(raw, record->name);
    return Read_Values_And_Type(file, record->values, record->type);
}

int Profile_File_Records(FILE* file)
{
    if (!file || std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long size = std::ftell(file);
    if (size < 0 || size % PROFIL_RECORD_BYTES != 0)
        return -1;
    const long n = size / PROFIL_RECORD_BYTES;
    return n > PROFIL_MAX_RECORDS ? PROFIL_MAX_RECORDS : static_cast<int>(n);
}

int Search_Profile_File(char* name, FILE* file, int n, float values[PROFIL_VALUES], char type[5])
{
    if (!name || !file || n < 1) {
        Clear_Values(values, type);
        return 0;
    }
    char* blank = std::strchr(name, ' ');
    if (blank)
        *blank = '\0';

    char name_l[PROFIL_NAME_BYTES], name_m[PROFIL_NAME_BYTES], name_h[PROFIL_NAME_BYTES];
    char name_q[PROFIL_NAME_BYTES];
    int low = 1, high = n, hit = 0;
    for (int round = 1; round <= PROFIL_SEARCH_ROUNDS && !hit; ++round) {
        const int mid = (low + high) / 2;
        Read_Record_Name(file, low, name_l);
        Read_Record_Name(file, high, name_h);
        Read_Record_Name(file, mid, name_m);
        if (Names_Equal(name, name_l))
            hit = low;
        else if (Names_Equal(name, name_m))
            hit = mid;
        else if (Names_Equal(name, name_h))
            hit = high;
        if (hit)
            break;
        if (Profile_Name_Greater(name, name_m)) {
            const int q = (mid + high) / 2;
            Read_Record_Name(file, q, name_q);
            if (Profile_Name_Greater(name, name_q)) {
                low = q;
            } else {
                low = mid;
                high = q;
            }
        } else {
            const int q = (low + mid) / 2;
            Read_Record_Name(file, q, name_q);
            if (Profile_Name_Greater(name, name_q)) {
                low = q;
                high = mid;
            } else {
                high = q;
            }
        }
    }
    if (hit && std::fseek(file, static_cast<long>(hit - 1) * PROFIL_RECORD_BYTES + PROFIL_NAME_BYTES,
                          SEEK_SET) == 0 &&
        Read_Values_And_Type(file, values, type))
        return hit;
    Clear_Values(values, type);
    return 0;
}

int Profile_Not_Found(char* name, FILE* file, int n, float values[PROFIL_VALUES], char type[5])
{
    return Search_Profile_File(name, file, n, values, type) < 1 ? 1 : 0;
}

int Find_Profile(const char* name, float values[PROFIL_VALUES], char type[5])
{
    char sought[PROFIL_LOOKUP_NAME_SIZE];
    Copy_String_Fit(name, sought, sizeof sought, TRIM_LEADING | TRIM_TRAILING);

    if (cache.name[0] != '\0' && std::strcmp(sought, cache.name) == 0) {
        std::memcpy(values, cache.values, sizeof cache.values);
        std::memcpy(type, cache.type, sizeof cache.type);
        return cache.result;
    }

    if (Host_User_Sections_Enabled()) {
        const float* host = Host_Get_User_Section(sought);
        if (!host) {
            Clear_Values(values, type);
            Empty_Cache();
            return 0;
        }
        auto at_least_0 = [](float v) { return v > 0.0f ? v : 0.0f; };
        for (int i = 0; i <= 8; ++i)
            values[i] = host[9 + i];
        for (int i = 9; i <= 23; ++i)
            values[i] = host[10 + i];
        values[24] = at_least_0(host[34]);
        values[25] = at_least_0(host[35]);
        values[26] = at_least_0(host[36]);
        values[27] = at_least_0(host[38]);
        values[28] = 0.0f;
        for (int i = 29; i <= 33; ++i)
            values[i] = at_least_0(host[10 + i]);
        values[34] = 0.0f;
        std::strcpy(type, "0   ");
        std::strcpy(cache.name, sought);
        std::memcpy(cache.values, values, sizeof cache.values);
        std::memcpy(cache.type, type, sizeof cache.type);
        cache.result = PROFIL_HOST_RECORD;
        return PROFIL_HOST_RECORD;
    }

    const char* data = NUVGetEnv("DATA");
    if (!data) {
        Empty_Cache();
        return 0;
    }
    const std::string path = NUV_Path(data, PROFIL_FILE_NAME);
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        Empty_Cache();
        return 0;
    }
    ++file_opens;
    const int n = Profile_File_Records(file);
    if (n < 0) {
        std::fclose(file);
        Message_Fehler("Die Profildatei %s ist besch\x84" "digt: ihre Gr\x94\xE1" "e ist kein "
                       "Vielfaches von %d Bytes",
                       path.c_str(), PROFIL_RECORD_BYTES);
        Empty_Cache();
        return 0;
    }
    char search_name[PROFIL_LOOKUP_NAME_SIZE];
    std::strcpy(search_name, sought);
    const int result = Search_Profile_File(search_name, file, n, values, type);
    std::fclose(file);
    cache.result = result;
    if (result > 0) {
        std::strcpy(cache.name, sought);
        std::memcpy(cache.values, values, sizeof cache.values);
        std::memcpy(cache.type, type, sizeof cache.type);
    } else {
        Empty_Cache();
    }
    return result;
}

void Profile_Cache_Clear()
{
    Empty_Cache();
}

int Profile_File_Opens()
{
    return file_opens;
}

int Profile_Type_Of_Name(const char* name)
{
    if (!name)
        return PROFIL_FORM_UNBEKANNT;
    char n[PROFIL_SHAPE_NAME_SIZE];
    Copy_String_Fit(name, n, sizeof n, TRIM_LEADING | TRIM_TRAILING);
    if (Host_User_Sections_Enabled()) {
        const float* host = Host_Get_User_Section(n);
        if (host) {
            switch (reinterpret_cast<const char*>(host)[12]) {
            case 'D': return PROFIL_FORM_I;
            case 'F': return PROFIL_FORM_FLACH;
            case 'K': return PROFIL_FORM_ROHR;
            case 'L': return PROFIL_FORM_L;
            case 'O': return PROFIL_FORM_RUND;
            case 'R': return PROFIL_FORM_HOHL_RECHTECK;
            case 'T': return PROFIL_FORM_T;
            case 'U': return PROFIL_FORM_U;
            case 'Z': return PROFIL_FORM_Z;
            default: break;
            }
        }
    }
    const unsigned char first = static_cast<unsigned char>(n[0]);
    const int second = first ? std::toupper(static_cast<unsigned char>(n[1])) : 0;
    if (first == 0xAB)  // the half sign of the DOS code page
        return PROFIL_FORM_T;
    switch (std::toupper(first)) {
    case '1':
    case 'T': return PROFIL_FORM_T;
    case 'C':
    case 'U': return PROFIL_FORM_U;
    case 'D':
    case 'H':
    case 'I':
    case 'S':
    case 'W': return PROFIL_FORM_I;
    case 'F': return PROFIL_FORM_FLACH;
    case 'L': return PROFIL_FORM_L;
    case 'M': return PROFIL_FORM_HOHL_RECHTECK;
    case 'Q': return second == 'R' ? PROFIL_FORM_HOHL_RECHTECK : PROFIL_FORM_UNBEKANNT;
    case 'R': return second == 'R' ? PROFIL_FORM_HOHL_RECHTECK : PROFIL_FORM_ROHR;
    case 'Z': return PROFIL_FORM_Z;
    default: return PROFIL_FORM_UNBEKANNT;
    }
}

int Host_User_Sections_Enabled()
{
    return 0;
}

const float* Host_Get_User_Section(const char*)
{
    return nullptr;
}

int Host_User_Section_Flag(const float*)
{
    return 0;
}

// ---------------------------------------------------------------------------

CHECK_DATA* Check_Data(int kind, int n_values, int n_flags, Check_Data_Count_Func count)
{
    if (n_values < 0)
        n_values = 0;
    if (n_flags < 0)
        n_flags = 0;
    void* source = count ? count(kind) : nullptr;
    int n_extra = 0;
    if (source) {
        n_extra = static_cast<const int*>(source)[2];
        if (n_extra < 0)
            n_extra = 0;
    }
    CHECK_DATA* data = static_cast<CHECK_DATA*>(Mem_Alloc("nchwdata", __LINE__, "null", sizeof(CHECK_DATA)));
    if (!data)
        return nullptr;
    std::memset(data, 0, sizeof *data);
    const long long bytes = static_cast<long long>(n_values) * sizeof(double) +
                            (static_cast<long long>(n_flags) + n_extra) * sizeof(int);
    if (bytes > 0x7fffffff) {
        Mem_Free("nchwdata", __LINE__, "null", data);
        return nullptr;
    }
    if (bytes > 0) {
        void* block = Mem_Alloc("nchwdata", __LINE__, "null", static_cast<int>(bytes));
        if (!block) {
            Mem_Free("nchwdata", __LINE__, "null", data);
            return nullptr;
        }
        std::memset(block, 0, static_cast<size_t>(bytes));
        data->values = static_cast<double*>(block);
        data->flags = reinterpret_cast<int*>(data->values + n_values);
        data->extra = data->flags + n_flags;
    }
    data->kind = kind;
    data->n_values = n_values;
    data->n_flags = n_flags;
    data->source = source;
    data->reserved = 0;
    return data;
}

void Free_Check_Data(CHECK_DATA* data)
{
    if (!data)
        return;
    if (data->values)
        Mem_Free("nchwdata", __LINE__, "null", data->values);
    Mem_Free("nchwdata", __LINE__, "null", data);
}

CHECK_DATA* Get_Check_Data(const CHECK_DATA_OWNER* owner)
{
    return owner ? owner->check_data : nullptr;
}

void* Check_Data_Source(const CHECK_DATA_OWNER* owner)
{
    return owner && owner->check_data ? owner->check_data->source : nullptr;
}

int Check_Data_Kind(const CHECK_DATA_OWNER* owner)
{
    return owner && owner->check_data ? owner->check_data->kind : 0;
}
