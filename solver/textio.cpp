#include "solver/textio.h"

#include "platform/dateigrund.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <charconv>
#include <clocale>
#include <cstdarg>
#include <cstring>
#include <string>
#include <system_error>

namespace {

// Reads one white-space separated token; 0 at the end of the file or when the
// token does not fit (the rest of an over-long token is consumed).
int Read_Token(std::FILE* file, char* token)
{
    // The solver's files belong to the reading thread alone: no stream lock
    // per character.
    int c;
    do {
        c = getc_unlocked(file);
    } while (c != EOF && std::isspace(static_cast<unsigned char>(c)));
    if (c == EOF)
        return 0;
    int n = 0;
    bool too_long = false;
    while (c != EOF && !std::isspace(static_cast<unsigned char>(c))) {
        if (n < FEM_TOKEN_SIZE)
            token[n++] = static_cast<char>(c);
        else
            too_long = true;
        c = getc_unlocked(file);
    }
    token[n] = '\0';
    return too_long ? 0 : 1;
}

}  // namespace

int Fem_Read_Int(std::FILE* file, int* value)
{
    char token[FEM_TOKEN_SIZE + 1];
    if (!file || !Read_Token(file, token))
        return 0;
    const char* begin = token[0] == '+' ? token + 1 : token;
    const char* end = token + std::strlen(token);
    int v = 0;
    auto [ptr, ec] = std::from_chars(begin, end, v);
    if (ec != std::errc() || ptr != end || begin == end)
        return 0;
    *value = v;
    return 1;
}

int Fem_Read_Double(std::FILE* file, double* value)
{
    char token[FEM_TOKEN_SIZE + 1];
    if (!file || !Read_Token(file, token))
        return 0;
    const char* begin = token[0] == '+' ? token + 1 : token;
    const char* end = token + std::strlen(token);
    double v = 0.0;
    auto [ptr, ec] = std::from_chars(begin, end, v);
    // nan and inf are no coordinate, thickness or force: a NaN point would
    // send the mesher round for ever, a NaN force would vanish from the
    // hole bearing. A value beyond the range of a double fails from_chars.
    if (ec != std::errc() || ptr != end || begin == end || !std::isfinite(v))
        return 0;
    *value = v;
    return 1;
}

int Fem_Print(std::FILE* file, const char* format, ...)
{
    if (!file)
        return -1;
    char small[512];
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (n < 0) {
        va_end(copy);
        return -1;
    }
    std::string text;
    if (n < static_cast<int>(sizeof small)) {
        text.assign(small, static_cast<size_t>(n));
    } else {
        text.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(&text[0], text.size(), format, copy);
        text.resize(static_cast<size_t>(n));
    }
    va_end(copy);
    const char* point = std::localeconv()->decimal_point;
    if (point && point[0] && point[0] != '.' && point[1] == '\0') {
        for (char& ch : text)
            if (ch == point[0])
                ch = '.';
    }
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size())
        return -1;
    return n;
}

int Fem_Fixed(char* out, double value, int width, int decimals)
{
    if (decimals < 0 || decimals > 9 || width < 0 || width > 40 || !std::isfinite(value)) {
        const int n = std::snprintf(out, FEM_FIXED_CHARS, "%*.*f", width, decimals, value);
        return n < 0 ? 0 : std::min(n, FEM_FIXED_CHARS - 1);
    }
    // to_chars gives printf's "%.*f" digits in the "C" locale: exactly
    // rounded, a tie to the even digit, "-0.0000" for a negative value that
    // rounds to zero. The largest double has 309 integer digits, so the
    // digits always fit and only the width's blanks are added.
    char digits[FEM_FIXED_CHARS];
    const std::to_chars_result r =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    const int n = r.ec == std::errc() ? static_cast<int>(r.ptr - digits) : 0;
    const int blanks = width > n ? width - n : 0;
    std::memset(out, ' ', static_cast<size_t>(blanks));
    std::memcpy(out + blanks, digits, static_cast<size_t>(n));
    out[blanks + n] = '\0';
    return blanks + n;
}

void Fem_Console(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

const char* Fem_File_Reason(int error, int writing)
{
    if (error == 0)
        return writing ? "Schreibfehler" : "Datei unvollst\x84ndig oder fehlerhaft";
    return Datei_Fehler_Grund_Text(error, writing ? DATEI_SCHREIBEN : DATEI_LESEN);
}
