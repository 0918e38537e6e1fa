// The project file ("%s_%02d.inp") as the user's folder holds it.

#include "model/projektdatei.h"
#include "fuzz/fuzzhilfe.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = Fuzz_Write_File("POS1_01.inp", data, size);
    if (path.empty())
        return 0;
    static std::unique_ptr<KARN07_MODELL> model(new KARN07_MODELL());
    KARN07_MODELL copy(*model);
    int line = 0;
    Read_Project_File(copy, path.c_str(), &line);
    return 0;
}
