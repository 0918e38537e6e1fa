// The exchange file that the cross-section program leaves behind.

#include "fuzz/fuzzhilfe.h"
#include "core/basepath.h"
#include "steel/qimport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = Fuzz_Write_File("qimport/XPRT.TMP", data, size);
    if (path.empty())
        return 0;
    Set_Base_Path((Fuzz_Folder() + "/qimport/").c_str());
    Imported_Section* r = New_Imported_Section();
    Read_Exchange_File(r);
    double v = 0;
    Get_Imported_Section_Value(r, ".A__", &v);
    Load_Thin_Walled_Geometry(r);
    Load_Polygon_Geometry(r);
    if (FILE* list = std::tmpfile()) {
        Print_Selected_Imported_Sections(list);
        Select_Imported_Section(r);
        Print_Selected_Imported_Sections(list);
        std::fclose(list);
    }
    Release_Imported_Geometry();
    Clear_Imported_Sections();
    Set_Base_Path(nullptr);
    return 0;
}
