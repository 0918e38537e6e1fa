#include "core/nuvparam.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/memfacade.h"
#include "core/textfile.h"
#include "platform/dostext.h"

namespace {

bool Is_White(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// This module's own blank skipper: tab, line feed and blank, as the
// exchange format writes them. Returns the first other byte (consumed) as
// 0..255, -1 at end of file.
int Skip_Param_Blanks(FILE* file) {
    int c;
    do {
        c = std::fgetc(file);
    } while (c == '\t' || c == '\n' || c == ' ');
    return c;
}

int Digit_Value(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// Reads one integer after optional whitespace: an optional sign, then
// decimal digits, or with c_prefix the C notation (0x.. hexadecimal, a
// leading 0 octal). The byte behind the number stays in the stream.
// Values whose magnitude passes 2^32 are refused rather than wrapped, so
// that a damaged count never turns into a plausible one. Returns 1 with the
// value, 0 when no number stands there or it is too large.
int Read_Integer(FILE* file, bool c_prefix, long long* out) {
    int c;
    do {
        c = std::fgetc(file);
    } while (Is_White(c));
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = std::fgetc(file);
    }
    int base = 10;
    bool have_digit = false;
    if (c_prefix && c == '0') {
        have_digit = true;  // "0" alone is a number
        c = std::fgetc(file);
        if (c == 'x' || c == 'X') {
            base = 16;
            have_digit = false;
            c = std::fgetc(file);
        } else {
            base = 8;
        }
    }
    constexpr unsigned long long kLimit = 0x100000000ULL;
    unsigned long long v = 0;
    while (c != EOF && Digit_Value(c) < base) {
        v = v * static_cast<unsigned long long>(base) + static_cast<unsigned>(Digit_Value(c));
        if (v > kLimit) return 0;
        have_digit = true;
        c = std::fgetc(file);
    }
    if (c != EOF) std::ungetc(c, file);
    if (!have_digit) return 0;
    *out = negative ? -static_cast<long long>(v) : static_cast<long long>(v);
    return 1;
}

// A decimal int (" %d"); 0 when none stands there or it does not fit.
int Read_Decimal_Int(FILE* file, int* out) {
    long long v = 0;
    if (!Read_Integer(file, false, &v)) return 0;
    if (v < INT32_MIN || v > INT32_MAX) return 0;
    *out = static_cast<int>(v);
    return 1;
}

// A count of a set in the file: 0 .. PARAM_SET_MAX_COUNT.
int Read_Count(FILE* file, int* out) {
    int v = 0;
    if (!Read_Decimal_Int(file, &v)) return 0;
    if (v < 0 || v > PARAM_SET_MAX_COUNT) return 0;
    *out = v;
    return 1;
}

// Resizes one value array of a set to count places, new places zeroed;
// count 0 releases it. False when the allocation failed (the old array and
// count are kept).
template <typename T>
bool Resize_Values(T*& array, int& current, int count) {
    if (count == current) return true;
    if (count == 0) {
        if (array) MEM_FREE(array);
        array = nullptr;
        current = 0;
        return true;
    }
    T* grown = static_cast<T*>(MEM_REALLOC(array, count * static_cast<int>(sizeof(T))));
    if (grown == nullptr) return false;
    // A null array with a stale count owns no places.
    const int kept = array ? current : 0;
    for (int i = kept; i < count; ++i) grown[i] = T();
    array = grown;
    current = count;
    return true;
}

// Makes place i (the next one) of an array that grows with the values read
// up to count places: doubling, so that the values cost linear time.
template <typename T>
bool Place_For(T*& array, int& current, int i, int count) {
    if (i < current) return true;
    const int grown = current > count / 2 ? count : std::max(16, current * 2);
    return Resize_Values(array, current, std::min(grown, count));
}

// Replaces place i of the set's texts by a copy of text (null clears it).
// False when the copy failed; the place is then null.
bool Store_Text(PARAM_SET* set, int i, const char* text) {
    char* copy = nullptr;
    if (text != nullptr) {
        copy = MEM_STRDUP(text);
        if (copy == nullptr) {
            if (set->strings[i]) MEM_FREE(set->strings[i]);
            set->strings[i] = nullptr;
            return false;
        }
    }
    // Copy before release: text may be the entry itself.
    if (set->strings[i]) MEM_FREE(set->strings[i]);
    set->strings[i] = copy;
    return true;
}

// Largest index of a destination map + 1, negative indexes ignored; n
// without a map.
int Required_Size(const int* destination_map, int n) {
    if (destination_map == nullptr) return n;
    int required = 0;
    for (int i = 0; i < n; ++i)
        if (destination_map[i] >= 0 && destination_map[i] >= required)
            required = destination_map[i] == INT32_MAX ? INT32_MAX : destination_map[i] + 1;
    return required;
}

}  // namespace

// ---------------------------------------------------------------------------
// Text blocks.

int Write_Text_Block(FILE* file, const char* text) {
    if (file == nullptr) return 0;
    const size_t length = text ? std::strlen(text) : 0;
    if (length > static_cast<size_t>(TEXT_BLOCK_MAX_LENGTH)) return -1;
    int result = std::fprintf(file, "TXB%d\n", static_cast<int>(length));
    char chunk[TEXT_BLOCK_CHUNK_CHARS + 1];
    for (size_t start = 0; start < length; start += TEXT_BLOCK_CHUNK_CHARS) {
        size_t n = length - start;
        if (n > static_cast<size_t>(TEXT_BLOCK_CHUNK_CHARS)) n = TEXT_BLOCK_CHUNK_CHARS;
        // A line feed would break the line structure of the exchange file.
        for (size_t k = 0; k < n; ++k)
            chunk[k] = text[start + k] == '\n' ? TEXT_BLOCK_LINE_FEED : text[start + k];
        chunk[n] = '\0';
        result = std::fprintf(file, "%c%s%c\n", DOS_QUOTE_OPEN, chunk, DOS_QUOTE_CLOSE);
    }
    return result;
}

char* Read_Text_Block(FILE* file) {
    if (file == nullptr) return nullptr;
    if (Skip_Param_Blanks(file) != 'T') return nullptr;
    if (std::fgetc(file) != 'X' || std::fgetc(file) != 'B') return nullptr;
    int length = 0;
    if (!Read_Decimal_Int(file, &length)) return nullptr;
    // More than the pieces could ever fill is a damaged head, not a text.
    if (length <= 0 || length > TEXT_BLOCK_MAX_LENGTH) return nullptr;

    char* text = static_cast<char*>(std::calloc(static_cast<size_t>(length) + 1, 1));
    if (text == nullptr) return nullptr;
    int filled = 0;
    char chunk[QUOTED_TEXT_SIZE];
    for (int pieces = 0; filled < length && pieces < TEXT_BLOCK_MAX_CHUNKS; ++pieces) {
        const int n = Read_Quoted_Text(file, chunk);
        if (n < 0) break;  // a piece is missing: keep what was read
        // Never more than the stated length, whatever the pieces hold.
        for (int k = 0; k < n && filled < length; ++k)
            text[filled++] = chunk[k] == TEXT_BLOCK_LINE_FEED ? '\n' : chunk[k];
    }
    text[filled] = '\0';
    return text;
}

char* Copy_Text_N(const char* source, int n) {
    if (n < 0) n = 0;
    if (source == nullptr) {
        // A missing text stands as one line feed, so that a text block
        // written from it is never empty.
        char* text = static_cast<char*>(std::calloc(static_cast<size_t>(n < 1 ? 1 : n) + 1, 1));
        if (text) text[0] = '\n';
        return text;
    }
    char* text = static_cast<char*>(std::calloc(static_cast<size_t>(n) + 1, 1));
    if (text == nullptr) return nullptr;
    size_t k = 0;
    while (k < static_cast<size_t>(n) && source[k] != '\0') {
        text[k] = source[k];
        ++k;
    }
    return text;
}

int Text_Size(const char* text) {
    if (text == nullptr) return 0;
    const size_t n = std::strlen(text);
    return n >= static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(n) + 1;
}

char* Free_Text(char* text) {
    std::free(text);
    return nullptr;
}

// ---------------------------------------------------------------------------
// Headers.

int Param_Header_Init(PARAM_HEADER* header) {
    if (header == nullptr) return 0;
    *header = PARAM_HEADER();
    return 1;
}

int Param_Header_Set(int id, int value, int flags, const char* name, PARAM_HEADER* header) {
    if (header == nullptr) return 0;
    header->id = id;
    header->value = value;
    header->flags = flags;
    // Copy before release: name may be the header's own name.
    char* copy = nullptr;
    if (name != nullptr) {
        copy = MEM_STRDUP(name);
        if (copy == nullptr) return 0;
    }
    if (header->name) MEM_FREE(header->name);
    header->name = copy;
    return 1;
}

int Param_Header_Attach_Text(char* text, PARAM_HEADER* header) {
    if (header == nullptr) return 0;
    if (header->text != text) Free_Text(header->text);
    header->text = text;
    return 1;
}

void Param_Header_Free(PARAM_HEADER* header) {
    if (header == nullptr) return;
    if (header->name) MEM_FREE(header->name);
    header->name = nullptr;
    header->text = Free_Text(header->text);
}

int Param_Header_Write(FILE* file, const PARAM_HEADER* header) {
    if (file == nullptr || header == nullptr) return 0;
    const int has_text = header->text != nullptr ? 1 : 0;
    if (std::fprintf(file, "0x%x %d %c%s%c %d %d\n", static_cast<unsigned>(header->id),
                     header->value, DOS_QUOTE_OPEN, header->name ? header->name : "",
                     DOS_QUOTE_CLOSE, header->flags, has_text) < 0)
        return 0;
    if (!has_text) return 1;
    const int block = Write_Text_Block(file, header->text);
    const int end = std::fprintf(file, "%s\n", PARAM_END_LINE);
    return block >= 0 && end >= 0 ? 1 : 0;
}

int Param_Header_Read(FILE* file, PARAM_HEADER* header) {
    if (file == nullptr || header == nullptr) return 0;
    // The caller passes an empty header: nothing old is released.
    *header = PARAM_HEADER();

    // The id is written in hexadecimal, but older writers used decimal or
    // octal: read it in C notation. Ids with the top bit set were written as
    // their 32-bit pattern (0xffffffff for -1) and come back as that int.
    long long id = 0;
    int value = 0;
    if (!Read_Integer(file, true, &id) || id < INT32_MIN || id > 0xFFFFFFFFLL) return 0;
    if (!Read_Decimal_Int(file, &value)) return 0;

    char name[PARAM_NAME_SIZE];
    if (Read_Delimited_String(file, name, PARAM_NAME_SIZE, static_cast<unsigned char>(DOS_QUOTE_OPEN),
                              static_cast<unsigned char>(DOS_QUOTE_CLOSE)) < 0)
        return 0;

    // Flags and the text-block flag; a missing line gives 0 for both.
    int rest[2] = {0, 0};
    Read_Int_Line(file, rest, 2);

    char* copy = MEM_STRDUP(name);
    if (copy == nullptr) return 0;
    header->id = static_cast<int>(static_cast<unsigned>(static_cast<unsigned long long>(id) & 0xFFFFFFFFULL));
    header->value = value;
    header->flags = rest[0];
    header->name = copy;

    if (rest[1] & 1) {
        header->text = Read_Text_Block(file);
        // Whatever the block held, the header ends at its end line.
        Find_Line_Equal(file, PARAM_END_LINE, 0);
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Sets.

int Param_Set_Init(PARAM_SET* set) {
    if (set == nullptr) return 0;
    *set = PARAM_SET();
    return 1;
}

int Param_Set_Resize(PARAM_SET* set, int int_count, int double_count, int string_count) {
    if (set == nullptr) return 0;
    if (int_count < 0) int_count = 0;
    if (double_count < 0) double_count = 0;
    if (string_count < 0) string_count = 0;

    if (int_count > PARAM_SET_MAX_COUNT || !Resize_Values(set->ints, set->int_count, int_count))
        return 0;
    if (double_count > PARAM_SET_MAX_COUNT ||
        !Resize_Values(set->doubles, set->double_count, double_count))
        return 0;

    if (string_count != set->string_count) {
        if (string_count > PARAM_SET_MAX_COUNT) return 0;
        // Texts at places that are cut off go first, so that a failed
        // shrink leaves no dangling entry behind the new count.
        if (set->strings) {
            for (int i = string_count; i < set->string_count; ++i) {
                if (set->strings[i]) MEM_FREE(set->strings[i]);
                set->strings[i] = nullptr;
            }
        }
        if (!Resize_Values(set->strings, set->string_count, string_count)) return 0;
    }
    return 1;
}

void Param_Set_Free(PARAM_SET* set) {
    if (set == nullptr) return;
    if (set->strings) {
        for (int i = 0; i < set->string_count; ++i)
            if (set->strings[i]) MEM_FREE(set->strings[i]);
        MEM_FREE(set->strings);
    }
    if (set->ints) MEM_FREE(set->ints);
    if (set->doubles) MEM_FREE(set->doubles);
    *set = PARAM_SET();
}

void Param_Set_Clear(PARAM_SET* set) {
    if (set == nullptr) return;
    if (set->ints)
        for (int i = 0; i < set->int_count; ++i) set->ints[i] = 0;
    if (set->doubles)
        for (int i = 0; i < set->double_count; ++i) set->doubles[i] = 0.0;
    if (set->strings) {
        for (int i = 0; i < set->string_count; ++i) {
            if (set->strings[i]) MEM_FREE(set->strings[i]);
            set->strings[i] = nullptr;
        }
    }
}

int Param_Set_Read(FILE* file, int int_count, int double_count, int string_count,
                   PARAM_SET* set, int flags) {
    if (file == nullptr || set == nullptr) return 0;
    // The caller passes an empty set: nothing old is released.
    *set = PARAM_SET();

    int file_ints = 0, file_doubles = 0, file_strings = 0;
    if (int_count >= 0 && !Read_Count(file, &file_ints)) return 0;
    if (double_count >= 0 && !Read_Count(file, &file_doubles)) return 0;
    if (string_count >= 0 && !Read_Count(file, &file_strings)) return 0;

    // Arrays that the caller sizes are made at once. Those that the file
    // sizes grow with the values read: a count alone (up to a million)
    // must not make a short damaged file cost the memory of a million
    // values.
    const bool file_sizes = (flags & 1) != 0;
    if (!file_sizes && !Param_Set_Resize(set, int_count, double_count, string_count)) return 0;

    // Every value of the file is consumed, so that what follows the set is
    // read from the right place; those beyond the set's sizes are dropped.
    for (int i = 0; i < file_ints; ++i) {
        int v = 0;
        if (!Read_Decimal_Int(file, &v)) return 0;
        if (file_sizes && !Place_For(set->ints, set->int_count, i, file_ints)) return 0;
        if (i < set->int_count) set->ints[i] = v;
    }
    for (int i = 0; i < file_doubles; ++i) {
        double v = 0.0;
        if (Read_Doubles(file, &v, 1) != 1) return 0;
        if (file_sizes && !Place_For(set->doubles, set->double_count, i, file_doubles)) return 0;
        if (i < set->double_count) set->doubles[i] = v;
    }
    // A set whose texts the file's end cuts off is refused, as one whose
    // numbers it cuts off.
    char text[QUOTED_NAME_SIZE];
    for (int i = 0; i < file_strings; ++i) {
        if (Read_Quoted_Name(file, text) == 0 && std::feof(file)) return 0;
        if (file_sizes && !Place_For(set->strings, set->string_count, i, file_strings)) return 0;
        if (i < set->string_count && !Store_Text(set, i, text)) return 0;
    }
    return 1;
}

int Param_Set_Write(FILE* file, const PARAM_SET* set) {
    if (file == nullptr || set == nullptr) return 0;
    const int n_int = set->ints && set->int_count > 0 ? set->int_count : 0;
    const int n_double = set->doubles && set->double_count > 0 ? set->double_count : 0;
    const int n_string = set->strings && set->string_count > 0 ? set->string_count : 0;

    bool ok = std::fprintf(file, "%d %d %d\n", n_int, n_double, n_string) >= 0;
    if (n_int > 0) {
        for (int i = 0; i < n_int; ++i) ok = ok && std::fprintf(file, " %d", set->ints[i]) >= 0;
        ok = ok && std::fputc('\n', file) != EOF;
    }
    if (n_double > 0) {
        // " %.6e" without the user's locale: the exchange file always has a
        // decimal point.
        for (int i = 0; i < n_double; ++i) {
            char number[64];
            const auto r = std::to_chars(number, number + sizeof number - 1, set->doubles[i],
                                         std::chars_format::scientific, 6);
            *r.ptr = '\0';
            ok = ok && std::fprintf(file, " %s", number) >= 0;
        }
        ok = ok && std::fputc('\n', file) != EOF;
    }
    for (int i = 0; i < n_string; ++i) {
        const char* text = set->strings[i] ? set->strings[i] : "";
        ok = ok && std::fprintf(file, "%c%s%c\n", DOS_QUOTE_OPEN, text, DOS_QUOTE_CLOSE) >= 0;
    }
    return ok ? 1 : 0;
}

int Param_Set_Has_Values(const PARAM_SET* set) {
    if (set == nullptr) return 0;
    if (set->ints)
        for (int i = 0; i < set->int_count; ++i)
            if (set->ints[i] != 0) return 1;
    if (set->doubles)
        for (int i = 0; i < set->double_count; ++i)
            if (set->doubles[i] != 0.0) return 1;
    if (set->strings)
        for (int i = 0; i < set->string_count; ++i)
            if (set->strings[i] != nullptr) return 1;
    return 0;
}

int Param_Set_Copy(PARAM_SET* destination, const PARAM_SET* source) {
    if (destination == nullptr) return 0;
    if (source == nullptr) return Param_Set_Resize(destination, 0, 0, 0);
    // A set copied onto itself is already its own copy; going on would
    // release the texts that are about to be copied.
    if (source == destination) return 1;
    if (!Param_Set_Resize(destination, source->int_count, source->double_count,
                          source->string_count))
        return 0;
    for (int i = 0; i < destination->int_count; ++i)
        destination->ints[i] = source->ints ? source->ints[i] : 0;
    for (int i = 0; i < destination->double_count; ++i)
        destination->doubles[i] = source->doubles ? source->doubles[i] : 0.0;
    int ok = 1;
    for (int i = 0; i < destination->string_count; ++i)
        if (!Store_Text(destination, i, source->strings ? source->strings[i] : nullptr)) ok = 0;
    return ok;
}

int Param_Set_Get_Arrays(const PARAM_SET* set,
                         int* int_out, const int* int_defaults, int n_int,
                         double* double_out, const double* double_defaults, int n_double,
                         const char** text_out, const char* const* text_defaults, int n_text) {
    if (set == nullptr) return 0;
    if (int_out != nullptr) {
        const int from_set = set->ints ? set->int_count : 0;
        for (int i = 0; i < n_int; ++i)
            int_out[i] = i < from_set ? set->ints[i] : int_defaults ? int_defaults[i] : 0;
    }
    if (double_out != nullptr) {
        const int from_set = set->doubles ? set->double_count : 0;
        for (int i = 0; i < n_double; ++i)
            double_out[i] = i < from_set ? set->doubles[i]
                            : double_defaults ? double_defaults[i] : 0.0;
    }
    if (text_out != nullptr) {
        const int from_set = set->strings ? set->string_count : 0;
        for (int i = 0; i < n_text; ++i) {
            if (i < from_set)
                text_out[i] = set->strings[i] ? set->strings[i] : PARAM_EMPTY_TEXT;
            else
                text_out[i] = text_defaults ? text_defaults[i] : PARAM_EMPTY_TEXT;
        }
    }
    return 1;
}

int Param_Set_Merge(PARAM_SET* set,
                    const int* int_values, const int* int_source_map, int n_int,
                    const int* int_destination_map,
                    const double* double_values, const int* double_source_map, int n_double,
                    const int* double_destination_map,
                    const char* const* texts, const int* text_source_map, int n_text,
                    const int* text_destination_map) {
    if (set == nullptr) return 0;
    if (n_int < 0) n_int = 0;
    if (n_double < 0) n_double = 0;
    if (n_text < 0) n_text = 0;

    // Grows a kind to hold its largest destination; never shrinks.
    auto grow = [set](int ni, int nd, int ns) {
        return Param_Set_Resize(set, ni > set->int_count ? ni : set->int_count,
                                nd > set->double_count ? nd : set->double_count,
                                ns > set->string_count ? ns : set->string_count);
    };

    if (int_values != nullptr && n_int > 0) {
        if (!grow(Required_Size(int_destination_map, n_int), 0, 0)) return 0;
        for (int i = 0; i < n_int; ++i) {
            const int d = int_destination_map ? int_destination_map[i] : i;
            const int s = int_source_map ? int_source_map[i] : i;
            if (d >= 0 && s >= 0) set->ints[d] = int_values[s];
        }
    }
    if (double_values != nullptr && n_double > 0) {
        if (!grow(0, Required_Size(double_destination_map, n_double), 0)) return 0;
        for (int i = 0; i < n_double; ++i) {
            const int d = double_destination_map ? double_destination_map[i] : i;
            const int s = double_source_map ? double_source_map[i] : i;
            if (d >= 0 && s >= 0) set->doubles[d] = double_values[s];
        }
    }
    int ok = 1;
    if (texts != nullptr && n_text > 0) {
        if (!grow(0, 0, Required_Size(text_destination_map, n_text))) return 0;
        for (int i = 0; i < n_text; ++i) {
            const int d = text_destination_map ? text_destination_map[i] : i;
            if (d < 0) continue;
            const int s = text_source_map ? text_source_map[i] : i;
            // The old text goes in every case; a negative source leaves the
            // place empty.
            if (!Store_Text(set, d, s >= 0 ? texts[s] : nullptr)) ok = 0;
        }
    }
    return ok;
}

int Param_Set_Get_Int(const PARAM_SET* set, int i) {
    if (set == nullptr || i < 0 || set->ints == nullptr || i >= set->int_count) return 0;
    return set->ints[i];
}

double Param_Set_Get_Double(const PARAM_SET* set, int i) {
    if (set == nullptr || i < 0 || set->doubles == nullptr || i >= set->double_count) return 0.0;
    return set->doubles[i];
}

const char* Param_Set_Get_String(const PARAM_SET* set, int i) {
    if (set == nullptr || i < 0 || set->strings == nullptr || i >= set->string_count)
        return PARAM_EMPTY_TEXT;
    return set->strings[i];
}
