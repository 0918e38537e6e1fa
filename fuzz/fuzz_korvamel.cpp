// The internal-force selection tool's result file, in its multi-cut form
// (for every cut count the import asks for) and its single-cut form.

#include "fuzz/fuzzhilfe.h"
#include "import/korvamel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::FILE* f = Fuzz_Open_Memory(data, size);
    if (!f)
        return 0;
    float values[6 * BEAMCUT_MAX_CUTS];
    for (int n = 0; n <= 5; ++n) {
        std::rewind(f);
        const int rows = Read_BeamCut_Multi_Results(f, n);
        for (int j = 0; j < rows && j < 100; ++j) {
            BeamCut_Row_Values(j, values);
            BeamCut_Row_Text2(j);
        }
        for (int i = 0; i < n; ++i)
            BeamCut_Get_Cut(i);
    }
    Read_BeamCut_Single_Results(f);
    Reset_BeamCut_Import();
    std::fclose(f);
    return 0;
}
