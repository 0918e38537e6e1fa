#include "platform/curob.h"

#include "platform/varnwin.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// A decimal number at the start of the variable (with whole: the whole
// text) within [low, high], else 0.
int number_of(const char* variable, long low, long high, bool whole)
{
    const char* text = NUVGetEnv(variable);
    if (!text || !*text)
        return 0;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (end == text || (whole && *end != '\0') || errno == ERANGE || v < low || v > high)
        return 0;
    return static_cast<int>(v);
}

}  // namespace

int CurOb_Application_Number()
{
    return number_of("NUV_APPLICATION_NUMBER", 0, 1000000, false);
}

int CurOb_Object_Id()
{
    return number_of("NUV_OBJECT_ID", INT_MIN, INT_MAX, true);
}

const char* CurOb_Filername() { return NUVGetEnv("NUV_FILERNAME"); }
const char* CurOb_Basicname() { return NUVGetEnv("NUV_BASICNAME"); }
const char* CurOb_Suffixname() { return NUVGetEnv("NUV_SUFFIXNAME"); }
const char* CurOb_Programname() { return NUVGetEnv("NUV_PROGRAMNAME"); }
const char* CurOb_Programstring() { return NUVGetEnv("NUV_PROGRAMSTRING"); }
const char* CurOb_Versionstring() { return NUVGetEnv("NUV_VERSIONSTRING"); }
