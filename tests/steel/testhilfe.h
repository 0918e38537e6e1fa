#ifndef KARN07_TESTS_STEEL_TESTHILFE_H
#define KARN07_TESTS_STEEL_TESTHILFE_H

// What the steel tests share: a whole file, the whole text an open stream
// holds, as bytes, and list text rendered by the viewer.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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

// Writes text as one paragraph of an output-list document <name>.ulx in the
// test's temporary folder and renders it with the viewer's command-line form
// to <name>.pdf; the command's status (0 when written), -1 when the document
// could not be written.
inline int Render_Paragraph(const std::string& name, const std::string& text)
{
    const std::string document = testing::TempDir() + "/" + name + ".ulx";
    const std::string pdf = testing::TempDir() + "/" + name + ".pdf";
    std::FILE* list = std::fopen(document.c_str(), "wb");
    if (!list)
        return -1;
    std::fputs("#ULX_FLAGS 640\n#SHOWPARA\n0x0\n7\n-1\n", list);
    std::fputs(text.c_str(), list);
    std::fputs("#END_OF_TEXT\n0x0\n-1\n", list);
    std::fclose(list);
    std::remove(pdf.c_str());
    const std::string command = std::string(KARN07_ULX2PDF) + " " + document + " " + pdf;
    return std::system(command.c_str());
}

#endif
