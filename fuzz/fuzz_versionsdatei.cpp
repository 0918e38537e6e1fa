// The version file of one of the environment's programs (EXEC/<program>/
// VERSION): its first line and the "<" markers of the further lines.

#include "annex/version.h"
#include "fuzz/fuzzhilfe.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("EXEC", Fuzz_Folder().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (Fuzz_Write_File("7r-krn07/VERSION", data, size).empty())
        return 0;
    const char* version = Read_Version_File("7r-krn07");
    // The text fits its buffer and is never longer than the first line.
    if (!version || std::strlen(version) >= size_t(VERSION_TEXT_CHARS) || std::strlen(version) > size)
        std::abort();
    return 0;
}
