#include "platform/dostext.h"

#include <gtest/gtest.h>

#include <QTextCodec>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct FreeDeleter {
    void operator()(char* p) const { std::free(p); }
};
using DosText = std::unique_ptr<char, FreeDeleter>;

std::string To_Dos(const QString& s, int* unmapped = nullptr)
{
    DosText bytes(qstring_to_dos(s, unmapped));
    EXPECT_NE(bytes, nullptr);
    return bytes ? std::string(bytes.get()) : std::string();
}

QString One_Byte(unsigned char b)
{
    const char text[2] = {static_cast<char>(b), '\0'};
    return dos_to_qstring(text);
}

// The program's glyph bytes, each with the character its fonts draw, as
// the code page of the program defines them. 0xA7 is the H place of the
// capital Greek row (A B C D E F G H I ...) and holds Eta.
struct Glyph {
    unsigned char byte;
    char16_t character;
};
const Glyph GLYPHS[] = {
    {0x0F, u'\u00A4'}, {0x14, u'\u00B6'}, {0x15, u'\u00A7'}, {0x86, u'\u2225'},
    {0x87, u'\u22A5'}, {0x88, u'\u21D2'}, {0x89, u'\u0089'}, {0x8C, u'\u2300'},
    {0x9F, u'\u0083'}, {0xA0, u'\u0391'}, {0xA1, u'\u0392'}, {0xA2, u'\u03A7'},
    {0xA3, u'\u0394'}, {0xA4, u'\u0395'}, {0xA5, u'\u03A6'}, {0xA6, u'\u0393'},
    {0xA7, u'\u0397'}, {0xA8, u'\u0399'}, {0xA9, u'\u0398'}, {0xAA, u'\u039A'},
    {0xAD, u'\u039D'}, {0xAE, u'\u039F'}, {0xAF, u'\u03A0'}, {0xB0, u'\u0398'},
    {0xB1, u'\u03A1'}, {0xB2, u'\u03A3'}, {0xB3, u'\u03A4'}, {0xB4, u'\u00A6'},
    {0xB5, u'\u0396'}, {0xB6, u'\u03A9'}, {0xB7, u'\u039E'}, {0xB8, u'\u03A8'},
    {0xB9, u'\u0396'}, {0xBA, u'\u03B1'}, {0xBB, u'\u03B2'}, {0xBC, u'\u03C7'},
    {0xBD, u'\u03B4'}, {0xBE, u'\u03B5'}, {0xBF, u'\u03C6'}, {0xC0, u'\u03B3'},
    {0xC1, u'\u03B7'}, {0xC2, u'\u03B9'}, {0xC3, u'\u002B'}, {0xC4, u'\u002D'},
    {0xC5, u'\u03BB'}, {0xC6, u'\u03BC'}, {0xC7, u'\u03BD'}, {0xC8, u'\u03BF'},
    {0xC9, u'\u03C0'}, {0xCA, u'\u03B8'}, {0xCB, u'\u03C1'}, {0xCC, u'\u03C3'},
    {0xCD, u'\u002D'}, {0xCE, u'\u002B'}, {0xD0, u'\u03C9'}, {0xD1, u'\u03BE'},
    {0xD2, u'\u03C8'}, {0xD3, u'\u03B6'}, {0xD4, u'\u03C5'}, {0xD5, u'\u03BA'},
    {0xD6, u'\u03C4'}, {0xD7, u'\u039B'}, {0xD8, u'\u039C'}, {0xD9, u'\u03A5'},
    {0xDA, u'\u03C6'}, {0xDB, u'\u005F'}, {0xDC, u'\u005F'}, {0xDF, u'\u2022'},
    {0xEC, u'\u221E'}, {0xF2, u'\u2265'}, {0xF3, u'\u2264'}, {0xF7, u'\u2248'}, {0xF9, u'\u2074'},
    {0xFA, u'\u00B3'}, {0xFE, u'\u005F'}, {0xFF, u'\u0020'},
};

const Glyph* Find_Glyph(int b)
{
    for (const Glyph& g : GLYPHS)
        if (g.byte == b)
            return &g;
    return nullptr;
}

}  // namespace

TEST(DosText, GlyphBytesGiveTheProgramsCharacters)
{
    for (const Glyph& g : GLYPHS) {
        EXPECT_EQ(dos_byte_to_unicode(g.byte), g.character) << std::hex << int(g.byte);
        const QString s = One_Byte(g.byte);
        ASSERT_EQ(s.size(), 1);
        EXPECT_EQ(s.at(0).unicode(), g.character) << std::hex << int(g.byte);
    }
}

TEST(DosText, EtaIsTheHPlaceOfTheGreekCapitals)
{
    // Alpha .. Iota at 0xA0 .. 0xA8 in Latin keyboard order: A B C(hi) D E
    // F(phi) G(amma) H(Eta) I; Eta must not be a third Zeta.
    EXPECT_EQ(One_Byte(0xA7), QString(QChar(0x0397)));
    EXPECT_EQ(dos_unicode_to_byte(0x0397), 0xA7);
}

TEST(DosText, OtherBytesAreCodePage850)
{
    // Below 0x80 the bytes are ASCII and the control codes stay themselves
    // (Qt's IBM table swaps 0x1A, 0x1C and 0x7F for the PC's pictures; the
    // program's files mean the control codes).
    for (int b = 1; b < 0x80; ++b) {
        if (!Find_Glyph(b)) {
            EXPECT_EQ(One_Byte(static_cast<unsigned char>(b)), QString(QChar(b))) << std::hex << b;
        }
    }
    // Above, Qt's own code page 850 table is the independent reference.
    QTextCodec* cp850 = QTextCodec::codecForName("IBM 850");
    ASSERT_NE(cp850, nullptr);
    for (int b = 0x80; b < 0x100; ++b) {
        if (Find_Glyph(b))
            continue;
        const char byte = static_cast<char>(b);
        const QString expected = cp850->toUnicode(&byte, 1);
        EXPECT_EQ(One_Byte(static_cast<unsigned char>(b)), expected) << std::hex << b;
    }
}

TEST(DosText, SingleBytesOfDailyUse)
{
    struct Case {
        unsigned char byte;
        char16_t character;
    };
    const Case cases[] = {
        {0x84, u'\u00E4'},  // ä
        {0x94, u'\u00F6'},  // ö
        {0x81, u'\u00FC'},  // ü
        {0xE1, u'\u00DF'},  // ß
        {0x8E, u'\u00C4'},  // Ä
        {0x99, u'\u00D6'},  // Ö
        {0x9A, u'\u00DC'},  // Ü
        {0xF3, u'\u2264'},  // ≤
        {0xF2, u'\u2265'},  // ≥
        {0xA3, u'\u0394'},  // Δ
        {0xE6, u'\u00B5'},  // µ, code page 850
        {0xE0, u'\u00D3'},  // Ó, code page 850
        {0xAB, u'\u00BD'},  // ½ stays
        {0xAC, u'\u00BC'},  // ¼ stays
        {0xF1, u'\u00B1'},  // ±
        {0xF8, u'\u00B0'},  // °
        {0xFD, u'\u00B2'},  // ²
        {0x41, u'A'},
        {0x01, u'\u0001'},
        {0x7F, u'\u007F'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(One_Byte(c.byte), QString(QChar(c.character))) << std::hex << int(c.byte);
}

TEST(DosText, NullAndEmptyTexts)
{
    EXPECT_TRUE(dos_to_qstring(nullptr).isEmpty());
    EXPECT_TRUE(dos_to_qstring("").isEmpty());
    int unmapped = -1;
    EXPECT_EQ(To_Dos(QString(), &unmapped), "");
    EXPECT_EQ(unmapped, 0);
    EXPECT_TRUE(dos_normalize_qstring(QString()).isEmpty());
}

TEST(DosText, GermanWordsBothWays)
{
    const char* bytes = "Stra\xE1" "e \x84\x94\x81 \x8E\x99\x9A";
    const QString text = QString::fromUtf8("Straße äöü ÄÖÜ");
    EXPECT_EQ(dos_to_qstring(bytes), text);
    int unmapped = -1;
    EXPECT_EQ(To_Dos(text, &unmapped), bytes);
    EXPECT_EQ(unmapped, 0);
}

TEST(DosText, EveryByteComesBackAsItsCharactersByte)
{
    // Bytes that show the same character as another byte come back as the
    // one byte chosen for that character: its code page 850 byte, else the
    // lowest glyph byte. All others come back unchanged.
    struct Shared {
        unsigned char byte;
        unsigned char canonical;
    };
    const Shared shared[] = {
        {0x0F, 0xCF},  // ¤ is code page 850 0xCF
        {0x14, 0xF4},  // ¶ is code page 850 0xF4
        {0x15, 0xF5},  // § is code page 850 0xF5
        {0xB0, 0xA9},  // Θ: glyphs 0xA9 and 0xB0
        {0xB4, 0xDD},  // ¦ is code page 850 0xDD
        {0xB9, 0xB5},  // Ζ: glyphs 0xB5 and 0xB9
        {0xC3, 0x2B},  // +
        {0xCE, 0x2B},  // +
        {0xC4, 0x2D},  // -
        {0xCD, 0x2D},  // -
        {0xDA, 0xBF},  // φ: glyphs 0xBF and 0xDA
        {0xDB, 0x5F},  // _
        {0xDC, 0x5F},  // _
        {0xFE, 0x5F},  // _
        {0xFA, 0xFC},  // ³ is code page 850 0xFC
        {0xFF, 0x20},  // blank
    };
    auto canonical = [&](int b) {
        for (const Shared& s : shared)
            if (s.byte == b)
                return int(s.canonical);
        return b;
    };
    for (int b = 0x01; b < 0x100; ++b) {
        int unmapped = -1;
        const std::string back = To_Dos(One_Byte(static_cast<unsigned char>(b)), &unmapped);
        ASSERT_EQ(back.size(), 1u) << std::hex << b;
        EXPECT_EQ(static_cast<unsigned char>(back[0]), canonical(b)) << std::hex << b;
        EXPECT_EQ(unmapped, 0) << std::hex << b;
    }
}

TEST(DosText, TextOfAllPrintableBytesRoundTrips)
{
    // 0x20 .. 0xFF without the bytes that share a character with another:
    // bytes -> QString -> bytes gives the same text, byte for byte.
    const std::string shared = "\xB0\xB4\xB9\xC3\xCE\xC4\xCD\xDA\xDB\xDC\xFE\xFA\xFF";
    std::string bytes;
    for (int b = 0x20; b < 0x100; ++b)
        if (shared.find(static_cast<char>(b)) == std::string::npos)
            bytes.push_back(static_cast<char>(b));
    const QString text = dos_to_qstring(bytes.c_str());
    EXPECT_EQ(text.size(), static_cast<int>(bytes.size()));
    EXPECT_EQ(To_Dos(text), bytes);
}

TEST(DosText, LatinLettersKeepTheirLook)
{
    // A letter of code page 850 goes to its code page 850 byte, not to its
    // Latin-1 byte: é is 0x82 (Latin-1 0xE9 would read back as Ú).
    struct Case {
        const char* utf8;
        const char* bytes;
    };
    const Case cases[] = {
        {"é", "\x82"}, {"è", "\x8A"}, {"à", "\x85"}, {"Ç", "\x80"}, {"ø", "\x9B"},
        {"Ó", "\xE0"}, {"µ", "\xE6"}, {"Δ", "\xA3"}, {"≤", "\xF3"}, {"½", "\xAB"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.utf8);
        int unmapped = -1;
        EXPECT_EQ(To_Dos(text, &unmapped), c.bytes) << c.utf8;
        EXPECT_EQ(unmapped, 0) << c.utf8;
        EXPECT_EQ(dos_normalize_qstring(text), text) << c.utf8;
    }
}

TEST(DosText, CharactersWithoutAByteAreCountedReplacements)
{
    struct Case {
        QString text;
        const char* bytes;
        int unmapped;
    };
    const Case cases[] = {
        {QString::fromUtf8("5 €"), "5 ?", 1},
        // á's code page 850 byte 0xA0 is the program's Alpha: no byte.
        {QString::fromUtf8("Ángel á"), "?ngel ?", 2},
        // One character outside the basic plane, two UTF-16 halves.
        {QString::fromUtf8("a\U0001F600b"), "a?b", 1},
        // A lone half is a character of its own.
        {QString(QChar(0xD800)) + "x", "?x", 1},
        {QString(QChar(0)) + "x", "?x", 1},
        // The question mark itself is no replacement.
        {QString("a?"), "a?", 0},
    };
    for (const Case& c : cases) {
        int unmapped = -1;
        EXPECT_EQ(To_Dos(c.text, &unmapped), c.bytes);
        EXPECT_EQ(unmapped, c.unmapped);
    }
    EXPECT_EQ(dos_normalize_qstring(QString::fromUtf8("5 €")), QString("5 ?"));
}

TEST(DosText, QuoteBytesAreTheOmicronAndPiGlyphs)
{
    EXPECT_EQ(static_cast<unsigned char>(DOS_QUOTE_OPEN), 0xAE);
    EXPECT_EQ(static_cast<unsigned char>(DOS_QUOTE_CLOSE), 0xAF);
    EXPECT_EQ(One_Byte(0xAE), QString(QChar(0x039F)));
    EXPECT_EQ(One_Byte(0xAF), QString(QChar(0x03A0)));
    // The guillemets of a form have no byte: a user cannot type a marker.
    EXPECT_EQ(To_Dos(QString::fromUtf8("«x»")), "?x?");
}
