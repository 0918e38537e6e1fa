#ifndef KARN07_TESTS_STEEL_TESTHILFE_H
#define KARN07_TESTS_STEEL_TESTHILFE_H

// What the steel tests share: a whole file, and the whole text an open
// stream holds, as bytes.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

inline std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string Stream_Text(std::FILE* stream)
{
    std::fflush(stream);
    std::rewind(stream);
    std::string s;
    for (int c; (c = std::fgetc(stream)) != EOF;)
        s += static_cast<char>(c);
    return s;
}

#endif
