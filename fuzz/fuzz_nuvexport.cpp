// The environment's text exchange format: objects one after the other (the
// chapter of member cuts of the internal-force selection), then the keyed
// records of the same bytes.

#include "fuzz/fuzzhilfe.h"
#include "import/nuvexport.h"

namespace {

// The objects are written back to a stream that discards them: a file made
// for each of up to a thousand objects of an input would cost more than
// reading them.
std::FILE* Sink()
{
    static std::FILE* const sink = std::fopen("/dev/null", "w");
    return sink;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::FILE* f = Fuzz_Open_Memory(data, size);
    if (!f)
        return 0;
    // Every object read is asked for what the import takes of it.
    for (int n = 0; n < 1000; ++n) {
        KVQ_OBJECT* o = NUVExport_Read_Object(f);
        if (!o)
            break;
        KVQ_FRAME frame;
        for (int mode = 0; mode < 3; ++mode)
            NUVExport_Bar_Frame(o, &frame, mode, 1);
        KVQ_BAR_DATA bar;
        NUVExport_Bar_Forces(o, &bar);
        NUVExport_Object_Double(o, KVQ_TYPE_BAR, 15);
        NUVExport_Object_Int2(o);
        NUVExport_Object_Text(o, o->header.id, 0);
        NUVExport_Set_Bar_Data(o, &bar);
        if (std::FILE* out = Sink())
            NUVExport_Write_Object(out, o);
        NUVExport_Free_Object(o);
    }
    std::rewind(f);
    KVQ_CUT cut;
    for (int n = 0; n < 1000 && NUVExport_Find_Object(f, nullptr, &cut); ++n) {
        double values[13];
        const int components[3] = {6, 18, 24};
        NUVExport_Cut_Values(&cut, components, 3, values);
        NUVExport_Cut_Values(&cut, nullptr, 13, values);
        NUVExport_Cut_Kmod(&cut);
    }
    NUVExport_Cut_Clear(&cut);
    std::rewind(f);
    KVQ_OBJECT* header = NUVExport_Read_Header_Object(f);
    NUVExport_Free_Object(header);
    std::fclose(f);
    return 0;
}
