// The solver's mesh file as the main program reads it for the plate check.

#include "fuzz/fuzzhilfe.h"
#include "records/knoten.h"
#include "verification/femlauf.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = Fuzz_Write_File("POS1_01_fem.net", data, size);
    if (path.empty())
        return 0;
    std::unique_ptr<KARN07_BLECH> blech(new KARN07_BLECH());
    if (read_fem_net_datei(*blech, path.c_str()) == 0) {
        build_element_grid(*blech);
        find_net_node(*blech, 1);
    }
    return 0;
}
