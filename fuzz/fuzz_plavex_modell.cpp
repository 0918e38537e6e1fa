// The analysis sections of the plate model file, read by plavex against
// a coarse mesh of the example plate (they refer to its points, lines and
// area): 18 nodes and 20 triangles with every kind of node, so that
// reading the mesh, which no input steers, costs little beside the model.

#include "fuzz/fuzzhilfe.h"
#include "platform/pixel.h"
#include "solver/femdata.h"
#include "solver/femrun.h"
#include "solver/model.h"

#include <string>

namespace {
const std::string netz = std::string(KARN07_FUZZ_DIR) + "/data/knoten_grob.net";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = Fuzz_Write_File("knoten.inp", data, size);
    if (path.empty())
        return 0;
    Fem_Reset();
    if (Read_Net_File(netz.c_str()))
        Read_Fem_Model_File(path.c_str());
    Fem_Reset();
    // The screen records every drawing call for the tests; emptied, the
    // record neither grows from input to input nor makes each new input a
    // suspected leak, which libFuzzer then checks at great cost.
    Px_Record_Clear();
    return 0;
}
