#include "core/textfile.h"

#include "platform/dostext.h"
#include "platform/pixel.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace {

constexpr int QUOTE_OPEN = static_cast<unsigned char>(DOS_QUOTE_OPEN);
constexpr int QUOTE_CLOSE = static_cast<unsigned char>(DOS_QUOTE_CLOSE);

// Longest number text that the stream readers collect; a longer run of
// digits is no number these formats hold.
constexpr int NUMBER_TEXT_CHARS = 400;

// The six whitespace characters of the C locale. Written out instead of
// isspace(): the bytes above 0x7F are letters of the code page, and a
// negative char handed to isspace() is undefined.
bool Is_Whitespace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// What the quoted readers and Skip_Blanks pass over.
bool Is_Blank(int c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool Is_Digit(int c)
{
    return c >= '0' && c <= '9';
}

int Digit_Value(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

// A caller may pass a delimiter as a plain char, which is negative for the
// quote bytes; getc() reports bytes as 0..255.
int As_Byte(int c)
{
    return c & 0xFF;
}

// The C locale, so that "1.5" reads as one and a half whatever LC_NUMERIC
// the user has.
locale_t C_Locale()
{
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return c_locale;
}

// Reads an integer in the notation of "%i" (sign, then 0x.. hexadecimal,
// 0.. octal or decimal) from text[pos]; leading whitespace is skipped.
// True with the value and the position behind the number; false when no
// number starts there or it does not fit an int.
bool Parse_Int_Text(const char* text, std::size_t length, std::size_t& pos, int base, int& value)
{
    std::size_t p = pos;
    while (p < length && Is_Whitespace(static_cast<unsigned char>(text[p])))
        ++p;
    bool negative = false;
    if (p < length && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    int radix = base;
    if (base == 0) {
        radix = 10;
        if (p < length && text[p] == '0') {
            radix = 8;
            if (p + 2 < length && (text[p + 1] == 'x' || text[p + 1] == 'X') &&
                Digit_Value(static_cast<unsigned char>(text[p + 2])) < 16) {
                radix = 16;
                p += 2;
            }
        }
    }
    const std::size_t first = p;
    long long v = 0;
    bool too_large = false;
    while (p < length && Digit_Value(static_cast<unsigned char>(text[p])) < radix) {
        v = v * radix + Digit_Value(static_cast<unsigned char>(text[p]));
        if (v > static_cast<long long>(INT_MAX) + 1)
            too_large = true, v = static_cast<long long>(INT_MAX) + 2;
        ++p;
    }
    if (p == first || too_large)
        return false;
    if (negative)
        v = -v;
    if (v > INT_MAX || v < INT_MIN)
        return false;
    value = static_cast<int>(v);
    pos = p;
    return true;
}

// Reads a decimal number as "%lf" does (also hexadecimal forms) from
// text[pos], without the user's locale. nan, inf and a value beyond the
// range of a double are no number, as for every reader of the program
// (core/zahllesen.h).
bool Parse_Double_Text(const char* text, std::size_t pos_limit, std::size_t& pos, double& value)
{
    // text is zero-terminated at pos_limit by the callers.
    const char* start = text + pos;
    char* end = nullptr;
    const double v = strtod_l(start, &end, C_Locale());
    if (end == start || static_cast<std::size_t>(end - text) > pos_limit || !std::isfinite(v))
        return false;
    value = v;
    pos = static_cast<std::size_t>(end - text);
    return true;
}

// One line of a file: its first `limit` characters, the line feed taken.
// `cut` says the line went on behind them, `next` is the first character
// that was not kept. False at end of file before any character.
bool Read_Limited_Line(FILE* file, std::size_t limit, std::string& line, bool& cut, int& next)
{
    line.clear();
    cut = false;
    next = EOF;
    int c = getc(file);
    if (c == EOF)
        return false;
    while (c != EOF && c != '\n') {
        if (line.size() < limit) {
            line.push_back(static_cast<char>(c));
        } else if (!cut) {
            cut = true;
            next = c;
        }
        c = getc(file);
    }
    return true;
}

// Where the cut of an over-long line runs through a number, the number's
// front part must not pass for the whole number: the line ends before it.
void Drop_Cut_Token(std::string& line, bool cut, int next)
{
    if (!cut || Is_Whitespace(next))
        return;
    while (!line.empty() && !Is_Whitespace(static_cast<unsigned char>(line.back())))
        line.pop_back();
}

int Skip_Whitespace(FILE* file)
{
    int c = getc(file);
    while (c != EOF && Is_Whitespace(c))
        c = getc(file);
    return c;
}

// The stream form of Parse_Int_Text: whitespace, then an integer in "%i"
// notation. The character behind the number is put back. A sign or "0x"
// with nothing behind it is lost, as with fscanf.
bool Scan_Int(FILE* file, int& value)
{
    int c = Skip_Whitespace(file);
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = getc(file);
    }
    int radix = 10;
    long long v = 0;
    bool any = false;
    bool too_large = false;
    if (c == '0') {
        any = true;  // the 0 itself is a number
        radix = 8;
        c = getc(file);
        if (c == 'x' || c == 'X') {
            c = getc(file);
            if (Digit_Value(c) < 16)
                radix = 16;
            else {
                // "0x" without a hex digit: the number is the 0.
                if (c != EOF)
                    ungetc(c, file);
                value = 0;
                return true;
            }
        }
    }
    while (c != EOF && Digit_Value(c) < radix) {
        any = true;
        v = v * radix + Digit_Value(c);
        if (v > static_cast<long long>(INT_MAX) + 1)
            too_large = true, v = static_cast<long long>(INT_MAX) + 2;
        c = getc(file);
    }
    if (c != EOF)
        ungetc(c, file);
    if (!any || too_large)
        return false;
    if (negative)
        v = -v;
    if (v > INT_MAX || v < INT_MIN)
        return false;
    value = static_cast<int>(v);
    return true;
}

// The stream form of a decimal number: sign, digits, point, digits and an
// exponent. The character behind the number is put back; an "e" that no
// digit follows is lost, as with fscanf.
bool Scan_Double(FILE* file, double& value)
{
    std::string text;
    bool too_long = false;
    auto keep = [&](int ch) {
        if (text.size() < static_cast<std::size_t>(NUMBER_TEXT_CHARS))
            text.push_back(static_cast<char>(ch));
        else
            too_long = true;
    };
    int c = Skip_Whitespace(file);
    if (c == '+' || c == '-') {
        keep(c);
        c = getc(file);
    }
    bool digits = false;
    while (Is_Digit(c)) {
        keep(c);
        digits = true;
        c = getc(file);
    }
    if (c == '.') {
        keep(c);
        c = getc(file);
        while (Is_Digit(c)) {
            keep(c);
            digits = true;
            c = getc(file);
        }
    }
    if (!digits) {
        if (c != EOF)
            ungetc(c, file);
        return false;
    }
    if (c == 'e' || c == 'E') {
        std::string exponent(1, static_cast<char>(c));
        c = getc(file);
        if (c == '+' || c == '-') {
            exponent.push_back(static_cast<char>(c));
            c = getc(file);
        }
        if (Is_Digit(c)) {
            for (char e : exponent)
                keep(e);
            while (Is_Digit(c)) {
                keep(c);
                c = getc(file);
            }
        }
    }
    if (c != EOF)
        ungetc(c, file);
    if (too_long)
        return false;
    std::size_t pos = 0;
    return Parse_Double_Text(text.c_str(), text.size(), pos, value);
}

}  // namespace

// ---------------------------------------------------------------------------
// Chapter and line finding.

int Find_Key_Line(const char* key, FILE* file, int* value)
{
    if (!key || !file)
        return 0;
    rewind(file);
    const std::size_t key_length = std::strlen(key);
    char piece[KEY_LINE_PIECE_CHARS + 1];
    while (std::fgets(piece, sizeof piece, file)) {
        if (std::strncmp(piece, key, key_length) != 0)
            continue;
        if (value) {
            const std::size_t length = std::strlen(piece);
            std::size_t pos = key_length;
            int number = 0;
            if (Parse_Int_Text(piece, length, pos, 10, number))
                *value = number;
        }
        return 1;
    }
    return 0;
}

int Find_Line_Equal(FILE* file, const char* key, int rewind_flag)
{
    if (!file || !key || !*key)
        return 0;
    std::size_t n = std::strlen(key);
    if (n > static_cast<std::size_t>(LINE_EQUAL_KEY_CHARS))
        n = LINE_EQUAL_KEY_CHARS;
    if (rewind_flag)
        rewind(file);
    char head[LINE_EQUAL_KEY_CHARS];
    for (;;) {
        std::size_t got = 0;
        int c = getc(file);
        if (c == EOF)
            return 0;
        // Only the first n characters count; a shorter line ends at its own
        // line feed, so the line after it is read whole.
        while (c != EOF && c != '\n' && got < n) {
            head[got++] = static_cast<char>(c);
            if (got < n)
                c = getc(file);
        }
        if (got == n && c != '\n' && c != EOF)
            Skip_Line(file);
        if (got == n && std::memcmp(head, key, n) == 0)
            return 1;
    }
}

void Skip_Line(FILE* file)
{
    if (!file)
        return;
    int c = getc(file);
    while (c != EOF && c != '\n')
        c = getc(file);
}

// ---------------------------------------------------------------------------
// Line readers.

int Read_Int_Line(FILE* file, int* values, int n)
{
    if (!values)
        n = 0;
    for (int i = 0; i < n; ++i)
        values[i] = 0;
    if (!file)
        return 0;
    std::string line;
    bool cut = false;
    int next = EOF;
    if (!Read_Limited_Line(file, NUMBER_LINE_CHARS, line, cut, next))
        return 0;
    Drop_Cut_Token(line, cut, next);
    std::size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        int v = 0;
        if (!Parse_Int_Text(line.c_str(), line.size(), pos, 0, v))
            break;
        values[i] = v;
    }
    return 1;
}

int Read_Double_Line(FILE* file, double* values, int n)
{
    if (!values)
        n = 0;
    for (int i = 0; i < n; ++i)
        values[i] = 0.0;
    if (!file)
        return 0;
    std::string line;
    bool cut = false;
    int next = EOF;
    if (!Read_Limited_Line(file, NUMBER_LINE_CHARS, line, cut, next))
        return 0;
    Drop_Cut_Token(line, cut, next);
    std::size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        double v = 0.0;
        if (!Parse_Double_Text(line.c_str(), line.size(), pos, v))
            break;
        values[i] = v;
    }
    return 1;
}

int Read_Ints(FILE* file, int* values, int n)
{
    if (!file || !values || n < 1)
        return 0;
    for (int i = 0; i < n; ++i)
        values[i] = 0;
    int count = 0;
    while (count < n && Scan_Int(file, values[count]))
        ++count;
    return count;
}

int Read_Doubles(FILE* file, double* values, int n)
{
    if (!file || !values || n < 1)
        return 0;
    for (int i = 0; i < n; ++i)
        values[i] = 0.0;
    int count = 0;
    while (count < n && Scan_Double(file, values[count]))
        ++count;
    return count;
}

char* Read_Line_No_Newline(char* buffer, int size, FILE* file)
{
    if (!buffer || !file || size <= 0)
        return nullptr;
    int stored = 0;
    int c = EOF;
    while (stored < size - 1) {
        c = getc(file);
        if (c == EOF)
            break;
        buffer[stored++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    if (stored == 0) {
        // Nothing fits (size 1) or nothing is left.
        if (size - 1 > 0 || (c = getc(file)) == EOF)
            return nullptr;
        ungetc(c, file);
    }
    buffer[stored] = '\0';
    if (stored > 0 && buffer[stored - 1] == '\n')
        buffer[stored - 1] = '\0';
    return buffer;
}

int Read_Line_Bounded(FILE* file, char* buffer, int size)
{
    if (!buffer || size < 1)
        return -1;
    buffer[0] = '\0';
    if (!file)
        return 1;
    int stored = 0;
    int c = getc(file);
    while (c != EOF && c != '\n') {
        if (stored < size - 1)
            buffer[stored++] = static_cast<char>(c);
        c = getc(file);
    }
    buffer[stored] = '\0';
    return stored + 1;
}

// ---------------------------------------------------------------------------
// Quoted and delimited texts.

int Read_Quoted_Text(FILE* file, char* buffer)
{
    if (buffer)
        buffer[0] = '\0';
    if (!file || !buffer)
        return -1;
    if (Skip_Blanks(file) != QUOTE_OPEN)
        return -1;
    constexpr int limit = QUOTED_TEXT_SIZE - 1;
    int count = 0;
    while (count < limit) {
        const int c = getc(file);
        if (c == EOF) {
            // The file ends inside the name: a truncated file, not a name.
            buffer[0] = '\0';
            return -1;
        }
        if (c == QUOTE_CLOSE) {
            buffer[count] = '\0';
            return count;
        }
        buffer[count++] = static_cast<char>(c);
    }
    // The buffer is full. A closing byte right behind belongs to this text;
    // anything else stays in the stream for the caller.
    const int c = getc(file);
    if (c == EOF) {
        buffer[0] = '\0';
        return -1;
    }
    if (c != QUOTE_CLOSE)
        ungetc(c, file);
    buffer[limit] = '\0';
    return limit;
}

int Read_Quoted_Name(FILE* file, char* buffer)
{
    if (!buffer)
        return 0;
    buffer[0] = '\0';
    if (!file || Skip_Blanks(file) != QUOTE_OPEN)
        return 0;
    constexpr int kept = QUOTED_NAME_SIZE - 1;
    for (int i = 0; i < QUOTED_NAME_SIZE; ++i) {
        const int c = getc(file);
        if (c == EOF) {
            buffer[0] = '\0';
            return 0;
        }
        if (c == QUOTE_CLOSE) {
            buffer[i] = '\0';
            return i;
        }
        if (i < kept)
            buffer[i] = static_cast<char>(c);
    }
    buffer[kept] = '\0';
    return kept;
}

int Read_Delimited_String(FILE* file, char* buffer, int size, int open_char, int close_char)
{
    if (!buffer || !file || size < 1)
        return -1;
    buffer[0] = '\0';
    if (Skip_Whitespace(file) != As_Byte(open_char))
        return 0;
    const int close = As_Byte(close_char);
    int stored = 0;
    for (;;) {
        const int c = getc(file);
        if (c == EOF) {
            buffer[0] = '\0';
            return 0;
        }
        if (c == close)
            break;
        if (stored < size - 1)
            buffer[stored++] = static_cast<char>(c);
    }
    buffer[stored] = '\0';
    return stored;
}

int Read_Quoted_Field(FILE* file, char* buffer)
{
    if (!file || !buffer)
        return 1;
    buffer[0] = '\0';
    int c = Skip_Whitespace(file);
    if (c != QUOTE_OPEN) {
        if (c != EOF)
            ungetc(c, file);
        return 1;
    }
    constexpr int limit = QUOTED_FIELD_SIZE - 1;
    int count = 0;
    for (;;) {
        c = getc(file);
        if (c == EOF || c == QUOTE_CLOSE || count == limit)
            break;
        buffer[count++] = static_cast<char>(c);
    }
    if (c != QUOTE_CLOSE || count == 0) {
        // No closing byte within the field's width, or an empty field:
        // what follows stays in the stream, the buffer holds no half text.
        if (c != EOF)
            ungetc(c, file);
        buffer[0] = '\0';
        return 1;
    }
    buffer[count] = '\0';
    return 0;
}

int Write_Quoted_String(FILE* file, const char* text)
{
    return Write_Delimited_String(file, text, QUOTE_OPEN, QUOTE_CLOSE);
}

int Write_Quoted_Line(FILE* file, const char* text)
{
    if (!file || !text)
        return 1;
    if (Write_Quoted_String(file, text) != 0)
        return 1;
    return std::fputc('\n', file) == EOF ? 1 : 0;
}

int Write_Delimited_String(FILE* file, const char* text, int open_char, int close_char)
{
    if (!file)
        return 1;
    if (!text)
        text = "";
    const char close = static_cast<char>(As_Byte(close_char));
    // A closing byte inside the text would end the field early when the
    // file is read again and shift every field behind it.
    if (close != '\0' && std::strchr(text, close))
        return 1;
    const std::size_t length = std::strlen(text);
    if (std::fputc(As_Byte(open_char), file) == EOF)
        return 1;
    if (length > 0 && std::fwrite(text, 1, length, file) != length)
        return 1;
    if (std::fputc(As_Byte(close_char), file) == EOF)
        return 1;
    return 0;
}

int Skip_Blanks(FILE* file)
{
    if (!file)
        return -1;
    int c = getc(file);
    while (c != EOF && Is_Blank(c))
        c = getc(file);
    return c == EOF ? -1 : c;
}

// ---------------------------------------------------------------------------
// Text shaping.

int Trim_In_Place(char* text, int flags)
{
    if (!text || !*text)
        return 0;
    std::size_t length = std::strlen(text);
    if (flags & TRIM_TRAILING) {
        while (length > 0 && Is_Whitespace(static_cast<unsigned char>(text[length - 1])))
            --length;
        text[length] = '\0';
    }
    if (flags & TRIM_LEADING) {
        std::size_t first = 0;
        while (first < length && Is_Whitespace(static_cast<unsigned char>(text[first])))
            ++first;
        if (first > 0) {
            std::memmove(text, text + first, length - first + 1);
            length -= first;
        }
    }
    return static_cast<int>(length);
}

int Copy_String_Fit(const char* source, char* destination, int size, int flags)
{
    if (!destination || size < 1)
        return 0;
    const std::size_t room = static_cast<std::size_t>(size - 1);
    const std::size_t length = source ? strnlen(source, room) : 0;
    if (length > 0)
        std::memmove(destination, source, length);
    destination[length] = '\0';
    std::size_t result = length;
    if (flags & (TRIM_LEADING | TRIM_TRAILING))
        result = static_cast<std::size_t>(Trim_In_Place(destination, flags & (TRIM_LEADING | TRIM_TRAILING)));
    if (flags & FIT_PAD) {
        while (result < room)
            destination[result++] = ' ';
        destination[result] = '\0';
    }
    return static_cast<int>(result);
}

const char* Trim_Copy(const char* text)
{
    static char buffer[TRIM_COPY_SIZE];
    std::size_t length = text ? strnlen(text, TRIM_COPY_SIZE - 1) : 0;
    if (length > 0)
        std::memcpy(buffer, text, length);
    while (length > 0 && buffer[length - 1] == ' ')
        --length;
    buffer[length] = '\0';
    const char* first = buffer;
    while (*first == ' ')
        ++first;
    return first;
}

int Trimmed_Length(const char* text)
{
    if (!text)
        return 0;
    std::size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ')
        --length;
    return static_cast<int>(length);
}

const char* Pad_Copy(const char* text, int width)
{
    static char buffer[PAD_COPY_SIZE];
    std::size_t w = 0;
    if (width > 0)
        w = width < PAD_COPY_SIZE - 1 ? static_cast<std::size_t>(width) : PAD_COPY_SIZE - 1;
    const std::size_t length = text ? strnlen(text, w) : 0;
    if (length > 0)
        std::memcpy(buffer, text, length);
    for (std::size_t i = length; i < w; ++i)
        buffer[i] = ' ';
    buffer[w] = '\0';
    return buffer;
}

int Sign(double x)
{
    return x >= 0 ? 1 : -1;
}

// ---------------------------------------------------------------------------
// Pixel widths in the environment's raster fonts.

int Text_Pixel_Width(const char* text)
{
    if (!text)
        return 0;
    int x = 0;
    int y = 0;
    int extent[2] = {0, 0};
    int height = 0;
    pxQTxX(text, static_cast<int>(std::strlen(text)), &x, &y, extent, &height);
    return extent[1] - extent[0];
}

int Text_Pixel_Width_In_Font(const char* text, int font)
{
    if (!text)
        return 0;
    Pop_RFont(font);
    const int width = Text_Pixel_Width(text);
    Push_RFont();
    return width;
}
