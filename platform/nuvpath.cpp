#include "platform/nuvpath.h"

#include "platform/varnwin.h"

#include <unistd.h>

#include <cctype>
#include <cstring>
#include <string>

namespace {

std::string with_slashes(const char* text)
{
    std::string s(text ? text : "");
    for (char& c : s) {
        if (c == '\\')
            c = '/';
    }
    return s;
}

char* copy_out(const std::string& path, char* destination, int size)
{
    if (!destination || size < 1)
        return nullptr;
    if (path.size() > static_cast<size_t>(size - 1)) {
        destination[0] = '\0';
        return nullptr;
    }
    std::memcpy(destination, path.c_str(), path.size() + 1);
    return destination;
}

bool ends_with_exe(const std::string& s)
{
    if (s.size() < 4)
        return false;
    const char* e = s.c_str() + s.size() - 4;
    return e[0] == '.' && std::tolower(static_cast<unsigned char>(e[1])) == 'e' &&
           std::tolower(static_cast<unsigned char>(e[2])) == 'x' &&
           std::tolower(static_cast<unsigned char>(e[3])) == 'e';
}

}  // namespace

std::string NUV_Path(const char* folder, const char* tail)
{
    std::string f = with_slashes(folder);
    std::string t = with_slashes(tail);
    if (t.empty())
        return f;
    // The tail is always taken relative: "\\7r-krn07\\" under an unset
    // variable is the folder 7r-krn07 in the working folder, not one at the
    // root of the file system.
    size_t lead = t.find_first_not_of('/');
    t.erase(0, lead == std::string::npos ? t.size() : lead);
    if (f.empty())
        return t;
    if (f.back() != '/')
        f.push_back('/');
    return f + t;
}

char* NUV_Path(char* destination, int size, const char* folder, const char* tail)
{
    return copy_out(NUV_Path(folder, tail), destination, size);
}

std::string NUV_Program_Path(const char* folder, const char* program)
{
    std::string path = NUV_Path(folder, program);
    if (ends_with_exe(path))
        path.resize(path.size() - 4);
    return path;
}

char* NUV_Program_Path(char* destination, int size, const char* folder, const char* program)
{
    return copy_out(NUV_Program_Path(folder, program), destination, size);
}

int Korvamel_Installed()
{
    const char* exec = NUVGetEnv("EXEC");
    if (!exec)
        return 0;
    return ::access(NUV_Program_Path(exec, KORVAMEL_PROGRAMM).c_str(), F_OK) == 0 ? 1 : 0;
}
