// The numbers the program takes from its command line and environment:
// the file number (third argument), and through the one reader of whole
// numbers of the environment (Einstellung_Ganzzahl) the solver's run limit
// (KARN07_PLAVEX_TIMEOUT), its memory budget (PLAVEX_MEMORY_BUDGET) and the
// end of an unattended run (KARN07_CLOSE_AFTER_MS), each from the same text.

#include "core/startup.h"
#include "fuzz/fuzzhilfe.h"
#include "platform/einstellung.h"
#include "platform/screen.h"
#include "solver/femmemory.h"
#include "verification/femlauf.h"

#include <climits>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An argument or a variable ends at its first zero byte.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* t = text.c_str();
    Parse_File_Id(t);
    // A run limit is whole seconds > 0 or the mark of a text that is none,
    // a budget a byte count > 0 or the mark of a text that is none, a time
    // to close 0 ms or more, or -1 for none.
    const long long laufzeit = Fem_Laufzeit_Ms_Aus(t);
    if (laufzeit != FEM_LAUFZEIT_UNGUELTIG && (laufzeit <= 0 || laufzeit % 1000 != 0))
        std::abort();
    const long long budget = Fem_Budget_From_Text(t);
    if (budget != FEM_BUDGET_INVALID && budget <= 0)
        std::abort();
    const int ms = Screen_Close_After_Ms(t);
    if (ms < -1 && ms != SCREEN_CLOSE_REFUSED)
        std::abort();
    // The reader itself: a value only within its range, "not set" only for
    // an empty text, and each reader above agrees with it.
    long long wert = 0;
    const int stand = Einstellung_Ganzzahl(t, -1000, 1000, &wert);
    if (stand == EINSTELLUNG_GUELTIG && (wert < -1000 || wert > 1000))
        std::abort();
    if ((stand == EINSTELLUNG_FEHLT) != (*t == '\0'))
        std::abort();
    long long gross = 0;
    const int voll = Einstellung_Ganzzahl(t, LLONG_MIN, LLONG_MAX, &gross);
    if (stand == EINSTELLUNG_GUELTIG && (voll != EINSTELLUNG_GUELTIG || gross != wert))
        std::abort();
    if ((voll == EINSTELLUNG_GUELTIG && gross >= 1) != (budget != FEM_BUDGET_INVALID && *t))
        std::abort();
    if ((voll == EINSTELLUNG_GUELTIG && gross >= 0 && gross <= INT_MAX) != (ms >= 0))
        std::abort();
    if (Einstellung_Wert(t).size() > 43)
        std::abort();
    return 0;
}
