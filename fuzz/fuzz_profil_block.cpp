// Profile blocks of the cross-section program: read straight from the input
// and through the section builder, which finds the block by its name line
// and analyses the walls it describes.

#include "fuzz/fuzzhilfe.h"
#include "steel/profil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::FILE* file = Fuzz_Open_Memory(data, size);
    if (!file)
        return 0;
    static int kinds[PROFIL_BLOCK_MAX];
    static double line_data[PROFIL_BLOCK_MAX][PROFIL_LINE_DATA];
    Reset_Section_Model();
    Read_Section_Program_Profile(file, nullptr, kinds, line_data);

    // The builder looks for the line "PROFIL" and reads the block behind it.
    Invalidate_Section_Request();
    const PROFILE_SECTION section = {PROFIL_SECTION_BLOCK, 0};
    if (Calc_Profile_Section(nullptr, &section, "    PROFIL", nullptr, 1, file, nullptr) == 0) {
        Evaluate_Section_Stresses(-100, 10, 20, 5, 300, 400, 0, 0);
        const PLATE_CHECK_SETTINGS settings = {PLATE_NORM_EN, 0, 235, 1.0, 1.0, nullptr};
        PLATE_CLASS_RATIOS ratios;
        Classify_Section_Plates(&settings, &ratios);
    }
    std::fclose(file);
    return 0;
}
