#include "platform/varnwin.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool write_all(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Folder part of a path ("." for a bare name), with the trailing '/'.
std::string folder_of(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    return path.substr(0, slash + 1);
}

}  // namespace

int NUVCopyFile(const char* source, const char* target, int fail_if_exists)
{
    if (!source || !target || !*source || !*target)
        return 0;
    struct stat st;
    if (::stat(source, &st) != 0)
        return 0;
    // Only a file's bytes are copied; the caller learns why it failed.
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return 0;
    }
    if (fail_if_exists && ::access(target, F_OK) == 0)
        return 0;

    int in = ::open(source, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return 0;

    // The copy goes to a temporary name beside the target and is renamed
    // into place only when complete: an interrupted copy never leaves a
    // truncated target, and a copy onto the source itself keeps the data.
    std::string temp = std::string(target) + ".copyXXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    int out = ::mkstemp(name.data());
    if (out < 0) {
        ::close(in);
        return 0;
    }

    bool ok = true;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        if (n == 0)
            break;
        if (!write_all(out, buffer.data(), static_cast<size_t>(n))) {
            ok = false;
            break;
        }
    }
    ::close(in);
    if (ok && ::fchmod(out, st.st_mode & 07777) != 0)
        ok = false;
    if (::close(out) != 0)
        ok = false;
    if (ok && fail_if_exists) {
        // link() refuses an existing target, so a file that appeared while
        // copying is kept as well.
        ok = ::link(name.data(), target) == 0;
        ::unlink(name.data());
        return ok ? 1 : 0;
    }
    if (ok && ::rename(name.data(), target) != 0)
        ok = false;
    if (!ok)
        ::unlink(name.data());
    return ok ? 1 : 0;
}

int NUVRemoveFile(const char* path)
{
    if (!path || !*path)
        return 0;
    return ::unlink(path) == 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Folder walks. The matching entries are collected at the first call and
// sorted, so a walk does not depend on the order the file system keeps and
// files removed during the walk do no harm.

struct DOS_FIND {
    std::vector<DOS_FIND_DATA> entries;
    size_t next = 0;
};

namespace {

DOS_FIND* find_first(const char* pattern, DOS_FIND_DATA* data, bool directories)
{
    if (!pattern || !*pattern || !data)
        return nullptr;
    std::string full(pattern);
    std::string folder = folder_of(full);
    std::string mask = full.substr(folder.size());
    if (mask.empty())
        return nullptr;
    // Under DOS "*.*" is every name, also one without a dot.
    if (mask == "*.*")
        mask = "*";

    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return nullptr;
    std::vector<std::string> names;
    while (struct dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (std::strcmp(n, ".") == 0 || std::strcmp(n, "..") == 0)
            continue;
        if (std::strlen(n) > static_cast<size_t>(DOS_FIND_NAME_MAX_CHARS))
            continue;
        if (::fnmatch(mask.c_str(), n, 0) != 0)
            continue;
        names.emplace_back(n);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());

    auto* find = new DOS_FIND;
    for (const std::string& n : names) {
        struct stat st;
        if (::stat((folder + n).c_str(), &st) != 0)
            continue;
        bool is_dir = S_ISDIR(st.st_mode);
        if (directories ? !is_dir : !S_ISREG(st.st_mode))
            continue;
        DOS_FIND_DATA entry;
        std::memcpy(entry.name, n.c_str(), n.size() + 1);
        entry.is_directory = is_dir ? 1 : 0;
        entry.size = is_dir ? 0 : static_cast<long long>(st.st_size);
        find->entries.push_back(entry);
    }
    if (find->entries.empty()) {
        delete find;
        return nullptr;
    }
    *data = find->entries[0];
    find->next = 1;
    return find;
}

}  // namespace

DOS_FIND* DOSFindFirstFile(const char* pattern, DOS_FIND_DATA* data)
{
    return find_first(pattern, data, false);
}

DOS_FIND* DOSFindFirstDirectory(const char* pattern, DOS_FIND_DATA* data)
{
    return find_first(pattern, data, true);
}

int DOSFindNext(DOS_FIND* find, DOS_FIND_DATA* data)
{
    if (!find || !data || find->next >= find->entries.size())
        return 0;
    *data = find->entries[find->next++];
    return 1;
}

void DOSFindClose(DOS_FIND* find)
{
    delete find;
}
