// The solver's result file as the main program reads it: the node results
// of every load combination for the plate check (against the mesh of a
// small square plate), and the line, beam, spring and edge chapters.

#include "annex/nad.h"
#include "model/karn07data.h"
#include "core/startup.h"
#include "fuzz/fuzzhilfe.h"
#include "verification/femlauf.h"
#include "verification/verifikation.h"

#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<KARN07_MODELL> modell;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Steel plate without annex sets, two load combinations, the mesh of
    // the square fixture read once.
    ec5_params = nullptr;
    ec3_params = nullptr;
    ec9_params = nullptr;
    modell.reset(new KARN07_MODELL());
    Init_Model_Defaults(*modell);
    modell->lasten.resize(2);
    modell->nw_blech = 1;
    KARN07_BLECH& b = modell->knoten.blech;
    b.material = 12;
    b.guete = 5;
    b.form = 1;
    b.t = 10.0;
    b.fem_smooth = 0.0;
    b.limit_fem_loch = 0.0;
    Check_Nachweise_Modell(*modell, nullptr);
    const std::string netz = std::string(KARN07_FUZZ_DIR) + "/data/quadrat.net";
    if (read_fem_net_datei(b, netz.c_str()) != 0)
        std::abort();
    std::snprintf(fem_base, DATEINAME_MAX, "%s/POS1_01_fem", Fuzz_Folder().c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (Fuzz_Write_File("POS1_01_fem.fem", data, size).empty())
        return 0;
    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL(*modell));
    Cal_Nw_Blech(*m);
    if (std::FILE* f = Fuzz_Open_Memory(data, size)) {
        read_line_results(m->knoten.blech, f);
        std::rewind(f);
        read_edge_results(m->knoten.blech, f);
        std::fclose(f);
    }
    return 0;
}
