// The steel profile catalogue "PROFIL" of the DATA folder: looked up by
// names from the input's own records and by names that are not in it.

#include "fuzz/fuzzhilfe.h"
#include "steel/nchwdata.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = Fuzz_Write_File("profil/PROFIL", data, size);
    if (path.empty())
        return 0;
    setenv("DATA", (Fuzz_Folder() + "/profil").c_str(), 1);

    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return 0;
    const int n = Profile_File_Records(file);
    for (int k = 1; n > 0 && k <= n && k <= 8; ++k) {
        Profile_Record record;
        if (!Read_Profile_Record(file, k, &record))
            continue;
        char name[PROFIL_NAME_BYTES + 1];
        std::strcpy(name, record.name);
        float values[PROFIL_VALUES];
        char type[5];
        Search_Profile_File(name, file, n, values, type);
    }
    std::fclose(file);

    const char* names[] = {"IPE200", "", "zzzz", "HEB 300", "\xAB"};
    for (const char* name : names) {
        Profile_Cache_Clear();
        float values[PROFIL_VALUES];
        char type[5] = "";
        Find_Profile(name, values, type);
        Profile_Type_Of_Name(name);
    }
    return 0;
}
