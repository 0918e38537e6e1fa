// The result file of the picture-info converter: tag, name between the
// quote bytes, three integers and two reals.

#include "fuzz/fuzzhilfe.h"
#include "outputlist/iulxwrt.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The info as the writer puts it down.
std::string Geschrieben(const List_Picture_Info& info)
{
    char* text = nullptr;
    size_t size = 0;
    std::FILE* f = open_memstream(&text, &size);
    if (!f)
        std::abort();
    const int ok = List_Write_Picture_Info(f, &info);
    std::fclose(f);
    std::string s(text, size);
    std::free(text);
    if (!ok)
        std::abort();
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::FILE* f = Fuzz_Open_Memory(data, size);
    if (!f)
        return 0;
    List_Picture_Info info;
    const int gelesen = List_Read_Picture_Info(f, &info);
    std::fclose(f);
    if (!gelesen)
        return 0;
    // What was read comes back unchanged through the writer and the
    // reader (the reals as the writer rounds them).
    const std::string text = Geschrieben(info);
    std::FILE* g = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
    if (!g)
        std::abort();
    List_Picture_Info wieder;
    const int nochmal = List_Read_Picture_Info(g, &wieder);
    std::fclose(g);
    if (!nochmal || std::strcmp(wieder.name, info.name) != 0 || wieder.info_i1 != info.info_i1
        || wieder.info_i2 != info.info_i2 || wieder.info_i3 != info.info_i3 || Geschrieben(wieder) != text)
        std::abort();
    return 0;
}
