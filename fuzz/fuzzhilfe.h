#ifndef KARN07_FUZZ_FUZZHILFE_H
#define KARN07_FUZZ_FUZZHILFE_H

// What the fuzz targets share: the readers under test take file names or
// open files, so every input is handed over as a file of its own in a
// folder of this process.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// The process's own folder in /dev/shm (a memory file system), where that
// cannot be written under TMPDIR (or /tmp); made on first use and removed
// with all it holds when the process ends normally.
const std::string& Fuzz_Folder();

// Writes the bytes to name in the process's folder (sub-folders are made)
// and returns the full path; the empty text when the file cannot be
// written.
std::string Fuzz_Write_File(const char* name, const uint8_t* data, size_t size);

// Removes a file or a folder with all it holds (nothing when it is not
// there).
void Fuzz_Remove_Tree(const std::string& path);

// The same place as the absolute path, relative to the working folder: for
// the readers that take every name relative to it.
std::string Fuzz_Relative_Path(const std::string& path);

// The bytes as an open stream (read only); null for an empty input or
// when the stream cannot be made. The caller closes it.
std::FILE* Fuzz_Open_Memory(const uint8_t* data, size_t size);

#endif
