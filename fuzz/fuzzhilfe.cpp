#include "fuzz/fuzzhilfe.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void Remove_Folder_At_Exit()
{
    Fuzz_Remove_Tree(Fuzz_Folder());
}

} // namespace

const std::string& Fuzz_Folder()
{
    static const std::string folder = [] {
        // The readers take file names, so every input becomes a file: in
        // memory (/dev/shm) where the machine has it, since a file on disk
        // costs more than most readers' work.
        const char* tmp = std::getenv("TMPDIR");
        std::string base = tmp && *tmp ? tmp : "/tmp";
        if (access("/dev/shm", W_OK | X_OK) == 0)
            base = "/dev/shm";
        std::string pattern = base + "/karn07-fuzz-XXXXXX";
        if (!mkdtemp(&pattern[0]))
            std::abort();
        return pattern;
    }();
    static const bool aufraeumen = std::atexit(Remove_Folder_At_Exit) == 0;
    (void)aufraeumen;
    return folder;
}

std::string Fuzz_Write_File(const char* name, const uint8_t* data, size_t size)
{
    std::string path = Fuzz_Folder() + "/" + name;
    for (size_t slash = Fuzz_Folder().size() + 1; (slash = path.find('/', slash)) != std::string::npos;
         ++slash)
        mkdir(path.substr(0, slash).c_str(), 0700);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return std::string();
    const bool ok = std::fwrite(data, 1, size, f) == size;
    if (std::fclose(f) != 0 || !ok)
        return std::string();
    return path;
}

void Fuzz_Remove_Tree(const std::string& path)
{
    std::error_code ignoriert;
    std::filesystem::remove_all(path, ignoriert);
}

std::string Fuzz_Relative_Path(const std::string& path)
{
    // Up to the root, then down the absolute path.
    std::string relativ;
    char ort[4096];
    if (!getcwd(ort, sizeof ort))
        std::abort();
    for (const char* c = ort; *c; ++c)
        if (*c == '/' && c[1] != '\0')
            relativ += "../";
    return relativ + path.substr(path.find_first_not_of('/'));
}

std::FILE* Fuzz_Open_Memory(const uint8_t* data, size_t size)
{
    if (size == 0)
        return nullptr;
    // fmemopen does not keep the buffer: the caller's bytes live as long as
    // the call of the target.
    return fmemopen(const_cast<uint8_t*>(data), size, "rb");
}
