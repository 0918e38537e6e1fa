// The geometry and mesh-control sections of the plate model file as the
// mesher of plavex reads them.

#include "fuzz/fuzzhilfe.h"
#include "platform/pixel.h"
#include "solver/mesh/meshgen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::FILE* f = Fuzz_Open_Memory(data, size);
    if (!f)
        return 0;
    Mesh_Reset();
    Read_Mesh_Model(f);
    std::fclose(f);
    Mesh_Reset();
    // The screen records every drawing call for the tests; emptied, the
    // record neither grows from input to input nor makes each new input a
    // suspected leak, which libFuzzer then checks at great cost.
    Px_Record_Clear();
    return 0;
}
