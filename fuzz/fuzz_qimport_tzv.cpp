// The conversion file of imported cross-sections, and the section texts it
// brings along as the geometry, the print and the preview read them.

#include "fuzz/fuzzhilfe.h"
#include "platform/pixel.h"
#include "core/basepath.h"
#include "steel/qimport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = Fuzz_Write_File("qimport/1.TZV", data, size);
    if (path.empty())
        return 0;
    Set_Base_Path((Fuzz_Folder() + "/qimport/").c_str());
    Load_Imported_Sections(1);
    FILE* list = std::tmpfile();
    for (int i = 1; i <= Imported_Section_Count() && i <= 8; ++i) {
        Imported_Section* r = Imported_Section_At(i);
        for (int line = 0; line < Load_Thin_Walled_Geometry(r) && line < 16; ++line) {
            QIMPORT_POINT p, d;
            int flag = 0;
            Wall_Side_Normal(r, line, line % 5, 0, &p);
            Wall_Side_Point(r, line, line % 5, 0, &flag, &p, &d);
        }
        Load_Polygon_Geometry(r);
        for (int k = 0; k < Polygon_Count() && k < 8; ++k)
            for (int v = 0; v <= Polygon_Point_Count(r, k) && v < 32; ++v) {
                QIMPORT_POINT p, d;
                int turn = 0;
                Polygon_Edge_Normal(r, k, v, 0, &p);
                Polygon_Vertex_Bisector(r, k, v, 0, &turn, &p, &d);
            }
        if (list) {
            Print_Thin_Walled_Section(list, r);
            Print_Imported_Section(list, r);
        }
        // A small preview: the background is filled pixel by pixel, work
        // that no input steers; the clipping of the walls and polygons
        // runs the same in 32 x 32 pixels as in 200 x 200.
        Draw_Imported_Section_Preview(r, 10, 10, 42, 42, 2, 3);
        Rename_Imported_Section(r, "Fuzz");
    }
    if (list)
        std::fclose(list);
    Release_Imported_Geometry();
    Clear_Imported_Sections();
    Set_Base_Path(nullptr);
    // The screen records every drawing call for the tests; emptied, the
    // record neither grows from input to input nor makes each new input a
    // suspected leak, which libFuzzer then checks at great cost.
    Px_Record_Clear();
    return 0;
}
