// The versioned text data files of the older modules, read as the concrete
// and reinforcing-steel records and the long texts are read from them.

#include "fuzz/fuzzhilfe.h"
#include "core/message.h"
#include "core/ttool.h"
#include "legacysheets/betonstahl.h"
#include "legacysheets/datenfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::FILE* f = Fuzz_Open_Memory(data, size);
    if (!f)
        return 0;
    Set_Message_Mode(3);
    if (Read_Version_Header(f, 1.2) == 0) {
        for (int k = 0; k < 4; ++k) {
            CONCRETE_GRADE c{};
            REBAR_GRADE s{};
            if (Read_Concrete_Grade(&c) || Read_Rebar_Grade(&s))
                break;
        }
        char* text = nullptr;
        Read_Long_Text_Since(&text, 1.0, nullptr);
        Tool_Free(&text);
        char word[16];
        Read_Word_Since(word, sizeof word, 1.0, "x");
        Read_Int_Since(1.0, 2.5);
        while (Version_Level() > 0)
            End_Structure();
    }
    std::fclose(f);
    return 0;
}
