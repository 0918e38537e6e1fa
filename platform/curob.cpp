#include "platform/curob.h"

#include "platform/einstellung.h"
#include "platform/varnwin.h"

#include <climits>

namespace {

// The whole text of the variable as a number within [low, high]; 0 when it
// is not set, and 0 after the refusal line for any other text: "12abc" is
// not application 12.
int number_of(const char* variable, long low, long high, const char* erwartet)
{
    const char* text = NUVGetEnv(variable);
    long long v = 0;
    const int stand = Einstellung_Ganzzahl(text, low, high, &v);
    if (stand == EINSTELLUNG_UNGUELTIG)
        Einstellung_Ablehnen(variable, text, erwartet, "es gilt 0");
    return stand == EINSTELLUNG_GUELTIG ? static_cast<int>(v) : 0;
}

}  // namespace

int CurOb_Application_Number()
{
    return number_of("NUV_APPLICATION_NUMBER", 0, 1000000, "eine ganze Zahl von 0 bis 1000000");
}

int CurOb_Object_Id()
{
    return number_of("NUV_OBJECT_ID", INT_MIN, INT_MAX, "eine ganze Zahl von -2147483648 bis 2147483647");
}

const char* CurOb_Filername() { return NUVGetEnv("NUV_FILERNAME"); }
const char* CurOb_Basicname() { return NUVGetEnv("NUV_BASICNAME"); }
const char* CurOb_Suffixname() { return NUVGetEnv("NUV_SUFFIXNAME"); }
const char* CurOb_Programname() { return NUVGetEnv("NUV_PROGRAMNAME"); }
const char* CurOb_Programstring() { return NUVGetEnv("NUV_PROGRAMSTRING"); }
const char* CurOb_Versionstring() { return NUVGetEnv("NUV_VERSIONSTRING"); }
