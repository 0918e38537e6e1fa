// The mesh file (NODES and ELEMENTS) as plavex reads it back for its run.

#include "fuzz/fuzzhilfe.h"
#include "platform/pixel.h"
#include "solver/femdata.h"
#include "solver/femrun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = Fuzz_Write_File("knoten.net", data, size);
    if (path.empty())
        return 0;
    Fem_Reset();
    Read_Net_File(path.c_str());
    Fem_Reset();
    // The screen records every drawing call for the tests; emptied, the
    // record neither grows from input to input nor makes each new input a
    // suspected leak, which libFuzzer then checks at great cost.
    Px_Record_Clear();
    return 0;
}
