#include "core/zahllesen.h"

#include <cmath>
#include <charconv>
#include <cstdarg>
#include <cstring>
#include <system_error>
#include <vector>

namespace {

// One place of a scanf format that stores a value, in the order of the
// format, with the bytes it held before the scan.
struct Scan_Target {
    enum Art { Other, Float, Double, Long_Double } art = Other;
    void* place = nullptr;
    unsigned char before[sizeof(long double)] = {};
};

std::size_t Size_Of(Scan_Target::Art art)
{
    switch (art) {
    case Scan_Target::Float: return sizeof(float);
    case Scan_Target::Double: return sizeof(double);
    case Scan_Target::Long_Double: return sizeof(long double);
    case Scan_Target::Other: break;
    }
    return 0;
}

// The targets of the conversions that count in scanf's result (not %n, not
// suppressed by '*'), taken from a copy of the arguments. The bytes of a
// floating-point target are copied before the scan, so that a refused value
// can be undone; a target may hold no value yet, and copying its bytes is
// the one way to keep it that reads no indeterminate double.
std::vector<Scan_Target> Targets_Of(const char* format, va_list args)
{
    std::vector<Scan_Target> targets;
    for (const char* p = format; *p; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        const bool stored = *p != '*';
        if (!stored)
            ++p;
        while (*p >= '0' && *p <= '9')
            ++p;
        if (*p == 'm')  // allocating form of %s, %c and %[
            ++p;
        int longs = 0;
        bool long_double = false;
        while (*p == 'h' || *p == 'l' || *p == 'L' || *p == 'j' || *p == 'z' || *p == 't' || *p == 'q') {
            if (*p == 'l')
                ++longs;
            if (*p == 'L' || *p == 'q')
                long_double = true;
            ++p;
        }
        const char conversion = *p;
        if (conversion == '\0')
            break;
        if (conversion == '[') {
            // The set may begin with ']' (after an optional '^') as a member.
            ++p;
            if (*p == '^')
                ++p;
            if (*p == ']')
                ++p;
            while (*p && *p != ']')
                ++p;
            if (!*p)
                break;
        }
        if (!stored)
            continue;
        if (conversion == 'n') {
            (void)va_arg(args, int*);
            continue;
        }
        Scan_Target t;
        if (std::strchr("fFeEgGaA", conversion)) {
            if (long_double) {
                t.art = Scan_Target::Long_Double;
                t.place = va_arg(args, long double*);
            } else if (longs > 0) {
                t.art = Scan_Target::Double;
                t.place = va_arg(args, double*);
            } else {
                t.art = Scan_Target::Float;
                t.place = va_arg(args, float*);
            }
            std::memcpy(t.before, t.place, Size_Of(t.art));
        } else {
            t.place = va_arg(args, void*);
        }
        targets.push_back(t);
    }
    return targets;
}

bool Finite(const Scan_Target& t)
{
    switch (t.art) {
    case Scan_Target::Float: return std::isfinite(*static_cast<const float*>(t.place));
    case Scan_Target::Double: return std::isfinite(*static_cast<const double*>(t.place));
    case Scan_Target::Long_Double: return std::isfinite(*static_cast<const long double*>(t.place));
    case Scan_Target::Other: break;
    }
    return true;
}

// scanf's count, cut before the first conversion whose value is not finite;
// that target gets its bytes back.
int Finite_Count(std::vector<Scan_Target>& targets, int count)
{
    for (int i = 0; i < count && i < static_cast<int>(targets.size()); ++i) {
        Scan_Target& t = targets[static_cast<std::size_t>(i)];
        if (!Finite(t)) {
            std::memcpy(t.place, t.before, Size_Of(t.art));
            return i;
        }
    }
    return count;
}

// The scan itself on the arguments, its count cut by Finite_Count.
template <typename Scan>
int Finite_Scan(const char* format, va_list args, Scan scan)
{
    va_list walk;
    va_copy(walk, args);
    std::vector<Scan_Target> targets = Targets_Of(format, walk);
    va_end(walk);
    const int count = scan(format, args);
    return count == EOF ? EOF : Finite_Count(targets, count);
}

}  // namespace

const char* Parse_Finite_Double(const char* first, const char* last, double& value)
{
    if (!first || !last || first >= last)
        return nullptr;
    const char* p = first;
    // from_chars takes no '+'; a '+' before anything but a digit or a point
    // is no number.
    if (*p == '+' && p + 1 < last && ((p[1] >= '0' && p[1] <= '9') || p[1] == '.'))
        ++p;
    double v = 0.0;
    const std::from_chars_result r = std::from_chars(p, last, v, std::chars_format::general);
    // A value beyond the range of a double is reported as out of range and
    // refused with the rest; nan and inf come back as values.
    if (r.ec != std::errc() || !std::isfinite(v))
        return nullptr;
    value = v;
    return r.ptr;
}

bool Parse_Finite_Token(const char* first, const char* last, double& value)
{
    double v = 0.0;
    if (Parse_Finite_Double(first, last, v) != last)
        return false;
    value = v;
    return true;
}

int Scan_Finite(FILE* file, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int count = Finite_Scan(format, args, [file](const char* f, va_list a) { return std::vfscanf(file, f, a); });
    va_end(args);
    return count;
}

int Sscan_Finite(const char* text, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int count = Finite_Scan(format, args, [text](const char* f, va_list a) { return std::vsscanf(text, f, a); });
    va_end(args);
    return count;
}
