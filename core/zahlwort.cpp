#include "core/zahlwort.h"

#include "core/numhelp.h"
#include "core/ttool.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Appends to a zero-terminated buffer of `size` bytes, cutting what does
// not fit. The word buffers are sized so that nothing is ever cut; the
// bound only keeps a wrong argument from writing past them.
void Append(char* buffer, int size, const char* text)
{
    const std::size_t used = std::strlen(buffer);
    const std::size_t room = static_cast<std::size_t>(size) - 1 - used;
    const std::size_t length = strnlen(text, room);
    std::memcpy(buffer + used, text, length);
    buffer[used + length] = '\0';
}

// The buffers of the number words; the Thousands part is shared by
// Number_Words_Thousands and Number_Words_Millions, the Milliards buffer by
// Number_Words_Milliards and Number_In_Words.
char words_99[NUMBER_WORDS_SIZE];
char words_999[NUMBER_WORDS_SIZE];
char words_thousands[NUMBER_WORDS_SIZE];
char words_millions[NUMBER_WORDS_SIZE];
char words_milliards[NUMBER_WORDS_SIZE];
char words_capitalised[NUMBER_IN_WORDS_SIZE];
char count_word[COUNT_WORD_SIZE];
char* int_list = nullptr;

// Fills the thousands buffer with n (below 10^6) in words.
const char* Thousands_Part(unsigned n)
{
    // Number_Words_999 writes one buffer, so each of its results is copied
    // before it is called again.
    char* out = words_thousands;
    out[0] = '\0';
    if (n > 999) {
        Append(out, NUMBER_WORDS_SIZE, Number_Words_999(n / 1000, 0));
        Append(out, NUMBER_WORDS_SIZE, "tausend");
    }
    if (n % 1000 > 0)
        Append(out, NUMBER_WORDS_SIZE, Number_Words_999(n % 1000, 1));
    return out;
}

// A decimal int as "%d" reads it: whitespace, sign, digits. False when
// there is none or it does not fit an int.
bool Scan_Decimal(const char*& p, int& value)
{
    const char* q = p;
    while (*q == ' ' || *q == '\t' || *q == '\n' || *q == '\v' || *q == '\f' || *q == '\r')
        ++q;
    bool negative = false;
    if (*q == '+' || *q == '-')
        negative = *q++ == '-';
    if (*q < '0' || *q > '9')
        return false;
    long long v = 0;
    while (*q >= '0' && *q <= '9') {
        v = v * 10 + (*q++ - '0');
        if (v > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (negative)
        v = -v;
    if (v > INT_MAX)
        return false;
    value = static_cast<int>(v);
    p = q;
    return true;
}

int Sign_Of(int v)
{
    return (v > 0) - (v < 0);
}

}  // namespace

const char* Unit_Word(unsigned n, int flag)
{
    static const char* const units[] = {
        nullptr,       "ein",       "zwei",         "drei",         "vier",
        "f\x81nf",     "sechs",     "sieben",       "acht",         "neun",
        "zehn",        "elf",       "zw\x94lf",     "dreizehn",     "vierzehn",
        "f\x81nfzehn", "sechszehn", "siebzehn",     "achtzehn",     "neunzehn",
    };
    if (n == 0 || n >= 20)
        return NUMBER_WORD_ERROR;
    if (n == 1 && flag)
        return "eins";
    return units[n];
}

const char* Tens_Word(unsigned n)
{
    static const char* const tens[] = {
        nullptr,   nullptr,    "zwanzig", "dreissig", "vierzig",
        "f\x81nfzig", "sechzig", "siebzig", "achtzig",  "neunzig",
    };
    const unsigned t = n / 10;
    if (t < 2 || t > 9)
        return NUMBER_WORD_ERROR;
    return tens[t];
}

const char* Number_Words_99(unsigned n, int flag)
{
    char* out = words_99;
    out[0] = '\0';
    if (n < 20) {
        Append(out, NUMBER_WORDS_SIZE, Unit_Word(n, flag));
    } else if (n % 10 == 0) {
        Append(out, NUMBER_WORDS_SIZE, Tens_Word(n));
    } else {
        // German puts the unit first: "einundzwanzig".
        Append(out, NUMBER_WORDS_SIZE, Unit_Word(n % 10, 0));
        Append(out, NUMBER_WORDS_SIZE, "und");
        Append(out, NUMBER_WORDS_SIZE, Tens_Word(n));
    }
    return out;
}

const char* Number_Words_999(unsigned n, int flag)
{
    char* out = words_999;
    out[0] = '\0';
    if (n < 100) {
        Append(out, NUMBER_WORDS_SIZE, Number_Words_99(n, flag));
        return out;
    }
    Append(out, NUMBER_WORDS_SIZE, Unit_Word(n / 100, 0));
    Append(out, NUMBER_WORDS_SIZE, "hundert");
    if (n % 100 > 0)
        Append(out, NUMBER_WORDS_SIZE, Number_Words_99(n % 100, flag));
    return out;
}

const char* Number_Words_Thousands(unsigned n)
{
    return Thousands_Part(n);
}

const char* Number_Words_Millions(unsigned n)
{
    char* out = words_millions;
    out[0] = '\0';
    if (n > 999999) {
        // "eine Million" is feminine, so one million is not "ein...".
        if (n / 1000000 == 1) {
            Append(out, NUMBER_WORDS_SIZE, "einemillion");
        } else {
            Append(out, NUMBER_WORDS_SIZE, Number_Words_999(n / 1000000, 0));
            Append(out, NUMBER_WORDS_SIZE, "millionen");
        }
    }
    Append(out, NUMBER_WORDS_SIZE, Thousands_Part(n % 1000000));
    return out;
}

const char* Number_Words_Milliards(unsigned n)
{
    char* out = words_milliards;
    // The millions are composed first in their own buffer; the milliards
    // word goes in front of them.
    std::string milliards;
    if (n > 999999999) {
        if (n / 1000000000 == 1) {
            milliards = "einemilliarde";
        } else {
            milliards = Number_Words_99(n / 1000000000, 0);
            milliards += "milliarden";
        }
    }
    const char* rest = Number_Words_Millions(n % 1000000000);
    out[0] = '\0';
    Append(out, NUMBER_WORDS_SIZE, milliards.c_str());
    Append(out, NUMBER_WORDS_SIZE, rest);
    return out;
}

const char* Number_In_Words(unsigned n)
{
    if (n == 0)
        return "Null";
    char* out = words_capitalised;
    out[0] = '\0';
    Append(out, NUMBER_IN_WORDS_SIZE, Number_Words_Milliards(n));
    // Every number word begins with an ASCII letter.
    if (out[0] >= 'a' && out[0] <= 'z')
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

const char* Count_Word(int n)
{
    static const char* const words[] = {
        "keiner", "einer", "zwei", "drei", "vier", "f\x81nf", "sechs", "sieben", "acht", "neun",
    };
    if (n >= 0 && n <= 9)
        return words[n];
    std::snprintf(count_word, sizeof count_word, "%d", n);
    return count_word;
}

const char* Int_List_Text(int count, const int* values)
{
    if (count < 1 || !values)
        return "";

    // Room per value: its digits, a sign and the longest joint (" bis ",
    // ", ", the final " und "), plus a margin; sized by the largest
    // magnitude in the list.
    long long largest = 0;
    for (int i = 0; i < count; ++i) {
        const long long magnitude = values[i] < 0 ? -static_cast<long long>(values[i]) : values[i];
        if (magnitude > largest)
            largest = magnitude;
    }
    // -INT_MIN is no int; INT_MAX has the same ten digits.
    const int digits = Count_Digits(largest > INT_MAX ? INT_MAX : static_cast<int>(largest));
    const long long capacity = static_cast<long long>(count) * (digits + 10) + 25;
    if (capacity > INT_MAX / 2)
        return "";
    int_list = static_cast<char*>(Tool_Realloc(int_list, static_cast<int>(capacity), 0));
    int_list[0] = '\0';

    std::string text;
    char number[16];
    auto append_value = [&](int v) {
        std::snprintf(number, sizeof number, "%d", v);
        text += number;
        text += ", ";
    };
    int i = 0;
    while (i < count) {
        append_value(values[i]);
        // A run goes on while the next value is the successor; the last
        // value of the list stands on its own.
        bool run_open = false;
        while (i + 1 < count - 1 && static_cast<long long>(values[i + 1]) == static_cast<long long>(values[i]) + 1) {
            if (!run_open) {
                text.resize(text.size() - 2);
                text += " bis ";
                run_open = true;
            }
            ++i;
        }
        if (run_open)
            append_value(values[i]);
        ++i;
    }
    text.resize(text.size() - 2);
    const std::size_t comma = text.rfind(',');
    if (comma != std::string::npos)
        text.replace(comma, 1, " und");

    const std::size_t length = text.size() < static_cast<std::size_t>(capacity) ? text.size()
                                                                                 : static_cast<std::size_t>(capacity) - 1;
    std::memcpy(int_list, text.data(), length);
    int_list[length] = '\0';
    return int_list;
}

void Split_Version_Word(const char* text, int* first, int* second, char* code)
{
    int n1 = 0;
    int n2 = 0;
    char c[VERSION_CODE_SIZE] = {'?', '?', '?', '\0'};

    const std::size_t length = text ? std::strlen(text) : 0;
    const char* stamp = nullptr;
    // The stamp stands behind the last blank; a blank in the first or the
    // last place starts none.
    for (std::size_t i = length >= 2 ? length - 2 : 0; i >= 1 && length >= 3; --i) {
        if (text[i] == ' ') {
            stamp = text + i + 1;
            break;
        }
    }
    if (stamp) {
        const char* p = stamp;
        if (Scan_Decimal(p, n1) && *p) {
            ++p;  // the separator
            if (Scan_Decimal(p, n2) && *p) {
                ++p;
                std::size_t k = 0;
                while (k < 4 && p[k])
                    ++k;
                if (k > 0) {
                    for (std::size_t j = 0; j < VERSION_CODE_SIZE; ++j)
                        c[j] = j < 3 && j < k ? p[j] : '\0';
                }
            }
        }
    }
    if (first)
        *first = n1;
    if (second)
        *second = n2;
    if (code)
        std::memcpy(code, c, VERSION_CODE_SIZE);
}

int Compare_Version_Texts(const char* a, const char* b)
{
    int a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    char code_a[VERSION_CODE_SIZE];
    char code_b[VERSION_CODE_SIZE];
    Split_Version_Word(a, &a1, &a2, code_a);
    Split_Version_Word(b, &b1, &b2, code_b);
    if (a2 != b2)
        return a2 > b2 ? 1 : -1;
    if (a1 != b1)
        return a1 > b1 ? 1 : -1;
    return Sign_Of(std::memcmp(code_a, code_b, VERSION_CODE_SIZE));
}
