#include "annex/nad.h"

#include "core/message.h"

namespace {

NAD_WARNING_SHEET_FCT warning_sheet = nullptr;

}  // namespace

void Set_NAD_Warning_Sheet_Call(NAD_WARNING_SHEET_FCT sheet)
{
    warning_sheet = sheet;
}

// The warning is drawn on a legacy sheet where one can be shown; otherwise
// its text goes to the message collector, so the user still learns that the
// component now runs with another annex.
void NAD_Warning_Sheet(const char* requested_name, const char* active_name)
{
    if (warning_sheet && warning_sheet(requested_name ? requested_name : "", active_name ? active_name : ""))
        return;
    Message_Printf("Das mit dem Programm verkn\x81pfte NAD \"%s\" kann nicht gefunden werden. "
                   "Um die Stabilit\x84t des Programms zu gew\x84hrleisten, wird auf das NAD \"%s\" "
                   "umgeschaltet. Wenn Sie dies nicht w\x81nschen, w\x84hlen Sie bitte ein anderes NAD aus.\n",
                   requested_name ? requested_name : "", active_name ? active_name : "");
}
