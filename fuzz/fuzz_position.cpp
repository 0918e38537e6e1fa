// The component's position file ("%s_%02d.txt"): the window title and the
// short title the start takes from it, and the position number and title
// of the error list, and the file name the error list takes from the
// component identifier (here the input's first line).

#include "core/fehlerliste.h"
#include "core/startup.h"
#include "fuzz/fuzzhilfe.h"

#include <algorithm>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = Fuzz_Write_File("POS1_01.txt", data, size);
    if (path.empty())
        return 0;
    Read_Position_Title(path.c_str());
    // The start's buffer, and one whose size the input chooses.
    char title[SHORT_TITLE_SIZE];
    Read_Short_Title(path.c_str(), title, sizeof title);
    const int klein = size > 0 ? data[0] % SHORT_TITLE_SIZE + 1 : 2;
    Read_Short_Title(path.c_str(), title, std::min(klein, SHORT_TITLE_SIZE));
    // The error list takes the position file's name relative to the
    // working folder.
    Read_Position_File(Fuzz_Relative_Path(path).c_str());
    Position_Number();
    Position_Title();
    // The identifier as the start takes it: the bytes of the command line
    // in any encoding, once the start's check let it through (no path, so
    // the name stays a file of the working folder).
    const size_t zeile = std::find(data, data + size, uint8_t('\n')) - data;
    std::string kennung(reinterpret_cast<const char*>(data), std::min(zeile, size_t(BAUTEIL_ID_BYTES - 1)));
    kennung.resize(std::strlen(kennung.c_str()));
    if (Check_Bauteil_Id(kennung.c_str()))
        Read_Position_Info(kennung.c_str());
    return 0;
}
