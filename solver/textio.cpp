#include "solver/textio.h"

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
    if (ec != std::errc() || ptr != end || begin == end)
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
    // value = m 2^-s exactly; value 10^decimals = m 10^decimals / 2^s,
    // rounded to the nearest integer, a tie to the even one: what printf
    // does in the default rounding mode.
    static const unsigned long long powers[10] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL,
                                                   1000000ULL, 10000000ULL, 100000000ULL, 1000000000ULL};
    if (decimals < 0 || decimals > 9 || width < 0 || width > 40 || !std::isfinite(value)
        || std::fabs(value) >= 9007199254740992.0)
        return std::snprintf(out, 48, "%*.*f", width, decimals, value);
    const bool negative = std::signbit(value);
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(value), &exponent);   // in [0.5, 1)
    // |value| = m 2^(exponent - 53) with an integer m < 2^53.
    const unsigned long long m = static_cast<unsigned long long>(std::ldexp(mantissa, 53));
    const int shift = 53 - exponent;
    const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * powers[decimals];
    unsigned __int128 q = 0;
    if (shift <= 0) {
        q = scaled << -shift;
    } else if (shift < 127) {
        q = scaled >> shift;
        const unsigned __int128 rest = scaled - (q << shift);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (rest > half || (rest == half && (q & 1)))
            ++q;
    }
    // Digits from the right: the decimals, the point, the integer part.
    char digits[48];
    int n = 0;
    for (int i = 0; i < decimals; ++i) {
        digits[n++] = static_cast<char>('0' + static_cast<int>(q % 10));
        q /= 10;
    }
    if (decimals > 0)
        digits[n++] = '.';
    do {
        digits[n++] = static_cast<char>('0' + static_cast<int>(q % 10));
        q /= 10;
    } while (q != 0);
    if (negative)
        digits[n++] = '-';
    int length = 0;
    for (int i = n; i < width; ++i)
        out[length++] = ' ';
    while (n > 0)
        out[length++] = digits[--n];
    out[length] = '\0';
    return length;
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
