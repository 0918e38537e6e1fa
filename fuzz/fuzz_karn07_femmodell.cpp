// The plate model file as the main program reads it back before the
// solver runs (points, lines, areas and their validation).

#include "fuzz/fuzzhilfe.h"
#include "records/knoten.h"
#include "verification/femmodell.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::FILE* f = Fuzz_Open_Memory(data, size);
    if (!f)
        return 0;
    std::unique_ptr<KARN07_BLECH> blech(new KARN07_BLECH());
    if (read_fem_model(*blech, f))
        check_fem_lines(*blech);
    std::fclose(f);
    return 0;
}
