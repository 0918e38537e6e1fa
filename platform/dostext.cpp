#include "platform/dostext.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using ByteTable = std::array<char16_t, 256>;

// Code page 850 from 0x80 on; below it the bytes are ASCII and the control
// codes keep their own values.
constexpr char16_t CP850_HIGH[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 0x88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 0xA0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // 0xB0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // 0xC8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // 0xD0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // 0xD8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // 0xE0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // 0xE8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // 0xF0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // 0xF8
};

struct Glyph {
    unsigned char byte;
    char16_t character;
};

// The program's own glyphs, which its raster fonts draw in place of the
// code page 850 characters. The capital Greek letters from 0xA0 on follow
// the Latin keyboard order of the classic symbol fonts (A B C D E F G H I
// ...), which is why 0xA7, the H place, holds Eta.
constexpr Glyph PROGRAM_GLYPHS[] = {
    {0x0F, 0x00A4}, {0x14, 0x00B6}, {0x15, 0x00A7},
    {0x86, 0x2225}, {0x87, 0x22A5}, {0x88, 0x21D2}, {0x89, 0x0089},
    {0x8C, 0x2300}, {0x9F, 0x0083},
    {0xA0, 0x0391}, {0xA1, 0x0392}, {0xA2, 0x03A7}, {0xA3, 0x0394},
    {0xA4, 0x0395}, {0xA5, 0x03A6}, {0xA6, 0x0393}, {0xA7, 0x0397},
    {0xA8, 0x0399}, {0xA9, 0x0398}, {0xAA, 0x039A}, {0xAD, 0x039D},
    {0xAE, 0x039F}, {0xAF, 0x03A0},
    {0xB0, 0x0398}, {0xB1, 0x03A1}, {0xB2, 0x03A3}, {0xB3, 0x03A4},
    {0xB4, 0x00A6}, {0xB5, 0x0396}, {0xB6, 0x03A9}, {0xB7, 0x039E},
    {0xB8, 0x03A8}, {0xB9, 0x0396}, {0xBA, 0x03B1}, {0xBB, 0x03B2},
    {0xBC, 0x03C7}, {0xBD, 0x03B4}, {0xBE, 0x03B5}, {0xBF, 0x03C6},
    {0xC0, 0x03B3}, {0xC1, 0x03B7}, {0xC2, 0x03B9}, {0xC3, 0x002B},
    {0xC4, 0x002D}, {0xC5, 0x03BB}, {0xC6, 0x03BC}, {0xC7, 0x03BD},
    {0xC8, 0x03BF}, {0xC9, 0x03C0}, {0xCA, 0x03B8}, {0xCB, 0x03C1},
    {0xCC, 0x03C3}, {0xCD, 0x002D}, {0xCE, 0x002B},
    {0xD0, 0x03C9}, {0xD1, 0x03BE}, {0xD2, 0x03C8}, {0xD3, 0x03B6},
    {0xD4, 0x03C5}, {0xD5, 0x03BA}, {0xD6, 0x03C4}, {0xD7, 0x039B},
    {0xD8, 0x039C}, {0xD9, 0x03A5}, {0xDA, 0x03C6}, {0xDB, 0x005F},
    {0xDC, 0x005F}, {0xDF, 0x2022},
    {0xEC, 0x221E}, {0xF2, 0x2265}, {0xF3, 0x2264}, {0xF7, 0x2248}, {0xF9, 0x2074},
    {0xFA, 0x00B3}, {0xFE, 0x005F}, {0xFF, 0x0020},
};

constexpr ByteTable Make_Code_Page()
{
    ByteTable table{};
    for (int b = 0; b < 0x80; ++b)
        table[b] = static_cast<char16_t>(b);
    for (int b = 0x80; b < 0x100; ++b)
        table[b] = CP850_HIGH[b - 0x80];
    for (const Glyph& g : PROGRAM_GLYPHS)
        table[g.byte] = g.character;
    return table;
}

constexpr ByteTable CODE_PAGE = Make_Code_Page();

constexpr bool Is_Program_Glyph(int byte)
{
    return CODE_PAGE[byte] != (byte < 0x80 ? static_cast<char16_t>(byte) : CP850_HIGH[byte - 0x80]);
}

// Inverse of CODE_PAGE over the whole basic plane: 0 means "no byte".
// Built once on first use (64 K bytes).
const std::array<unsigned char, 0x10000>& Inverse_Code_Page()
{
    static const std::array<unsigned char, 0x10000> inverse = [] {
        std::array<unsigned char, 0x10000> inv{};
        // First the bytes that show their code page 850 character, so that
        // a character shared with a glyph byte goes back to its ordinary
        // byte (a blank to 0x20, not 0xFF).
        for (int b = 1; b < 0x100; ++b)
            if (!Is_Program_Glyph(b))
                inv[CODE_PAGE[b]] = static_cast<unsigned char>(b);
        // Then the glyph bytes, the lowest one winning among equals.
        for (int b = 1; b < 0x100; ++b)
            if (Is_Program_Glyph(b) && inv[CODE_PAGE[b]] == 0)
                inv[CODE_PAGE[b]] = static_cast<unsigned char>(b);
        return inv;
    }();
    return inverse;
}

}  // namespace

char16_t dos_byte_to_unicode(unsigned char byte)
{
    return CODE_PAGE[byte];
}

int dos_unicode_to_byte(char16_t character)
{
    if (character == 0)
        return -1;
    const unsigned char b = Inverse_Code_Page()[character];
    return b == 0 ? -1 : b;
}

QString dos_to_qstring(const char* text)
{
    QString result;
    if (!text)
        return result;
    const std::size_t n = std::strlen(text);
    result.resize(static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i)
        result[static_cast<int>(i)] = QChar(CODE_PAGE[static_cast<unsigned char>(text[i])]);
    return result;
}

char* qstring_to_dos(const QString& text, int* unmapped)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    int missing = 0;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        // A character outside the basic plane never has a byte; its two
        // halves stand for one character and give one replacement byte.
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            bytes.push_back(DOS_REPLACEMENT_BYTE);
            ++missing;
            ++i;
            continue;
        }
        const int b = dos_unicode_to_byte(c.unicode());
        if (b < 0) {
            bytes.push_back(DOS_REPLACEMENT_BYTE);
            ++missing;
        } else {
            bytes.push_back(static_cast<char>(b));
        }
    }
    if (unmapped)
        *unmapped = missing;

    char* copy = static_cast<char*>(std::malloc(bytes.size() + 1));
    if (!copy)
        return nullptr;
    std::memcpy(copy, bytes.c_str(), bytes.size() + 1);
    return copy;
}

QString dos_normalize_qstring(const QString& text)
{
    char* bytes = qstring_to_dos(text);
    QString result = dos_to_qstring(bytes);
    std::free(bytes);
    return result;
}
