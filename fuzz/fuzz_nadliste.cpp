// The list of the user's annex sets: the headers (first line, id, name) of
// DRAM/NADS/<n>.NAD, and the one-time migration of the older annex file
// DRAM/NADs-EC2.DEF into such files, which the list then reads. The first
// byte chooses: even, the rest are the user files, separated by lines
// "====" (at most eight); odd, the rest is the older file and the user
// folder does not exist yet.

#include "annex/nad.h"
#include "fuzz/fuzzhilfe.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int DATEIEN_MAX = 8;
const char TRENNER[] = "\n====\n";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("DRAM", Fuzz_Folder().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string ordner = Fuzz_Folder() + "/NADS";
    Fuzz_Remove_Tree(ordner);
    Fuzz_Remove_Tree(Fuzz_Folder() + "/NADs-EC2.DEF");
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const size_t n = size - 1;
    if (data[0] % 2 == 0) {
        const std::string text(rest, n);
        size_t von = 0;
        for (int d = 1; d <= DATEIEN_MAX; ++d) {
            size_t bis = text.find(TRENNER, von);
            if (bis == std::string::npos || d == DATEIEN_MAX)
                bis = text.size();
            const std::string name = "NADS/" + std::to_string(d) + ".NAD";
            if (Fuzz_Write_File(name.c_str(), reinterpret_cast<const uint8_t*>(text.data()) + von, bis - von)
                    .empty())
                return 0;
            if (bis == text.size())
                break;
            von = bis + std::strlen(TRENNER);
        }
    } else if (Fuzz_Write_File("NADs-EC2.DEF", data + 1, n).empty()) {
        return 0;
    }
    Build_NAD_List();
    for (int i = 0; i < NAD_List_Count(); ++i) {
        NAD_List_Name(i);
        NAD_List_Id(i);
        NAD_List_File_Number(i);
    }
    Reset_NAD_State();
    return 0;
}
