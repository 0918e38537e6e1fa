// The component selection tool's result file.

#include "fuzz/fuzzhilfe.h"
#include "import/werkzeuge.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::FILE* f = Fuzz_Open_Memory(data, size);
    if (!f)
        return 0;
    BAUTEIL_AUSWAHL selection;
    Read_Component_Selection(f, &selection);
    std::fclose(f);
    return 0;
}
