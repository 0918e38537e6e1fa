#include "platform/varnwin.h"
#include "platform/screen_internal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// The folders live in function statics: the model object reads the private
// data folder from its constructor, before main, so the values must be ready
// whatever order the static initialisers of the program run in.

namespace {

// Folder of the component's own data below the environment's data folder.
const char* const PRIVATE_SUBFOLDER = "7r-krn07";

std::string& private_datapath()
{
    static std::string folder = [] {
        const char* own = std::getenv("NUV_PRIVAT_DATAPATH");
        if (own && *own)
            return std::string(own);
        std::string data;
        if (const char* d = std::getenv("DATA"))
            data = d;
        while (data.size() > 1 && data.back() == '/')
            data.pop_back();
        // Without DATA the folder is looked up in the working folder, never
        // at the file-system root.
        if (data.empty())
            return std::string(PRIVATE_SUBFOLDER);
        if (data == "/")
            return data + PRIVATE_SUBFOLDER;
        return data + "/" + PRIVATE_SUBFOLDER;
    }();
    return folder;
}

std::string& data_path()
{
    static std::string folder = [] {
        const char* d = std::getenv("DATA");
        return std::string(d ? d : "");
    }();
    return folder;
}

int store_folder(std::string& target, const char* folder)
{
    if (!folder || std::strlen(folder) > static_cast<size_t>(NUV_FOLDER_MAX_CHARS))
        return 0;
    target = folder;
    return 1;
}

int sometimes_handle = 0;

}  // namespace

const char* NUVGetEnv(const char* name)
{
    if (!name)
        return nullptr;
    return std::getenv(name);
}

const char* CurOb_Privat_Datapath()
{
    return private_datapath().c_str();
}

int Set_CurOb_Privat_Datapath(const char* folder)
{
    return store_folder(private_datapath(), folder);
}

const char* Get_NUV_Data_Path()
{
    return data_path().c_str();
}

int Set_NUV_Data_Path(const char* folder)
{
    return store_folder(data_path(), folder);
}

int SetNUVDllDirectory(const char*)
{
    return 1;
}

void Set_CallSometimesFunc_to_PS(int handle)
{
    sometimes_handle = handle;
}

int Get_CallSometimesFunc_of_PS()
{
    return sometimes_handle;
}

void PrintMessage(const char* text)
{
    // The console keeps every message, also those a person saw in a box.
    std::fprintf(stderr, "%s\n", text ? text : "");
    std::fflush(stderr);
    Screen_Print_Message(text);
}
