#include "core/meldung.h"

#include "platform/dostext.h"
#include "platform/varnwin.h"

#include <cstdlib>
#include <string>

namespace {
Fehler_Box_Handler handler = nullptr;
}

void Set_Fehler_Box_Handler(Fehler_Box_Handler h)
{
    handler = h;
}

void Show_Fehler_Box(const QString& titel, const QString& text)
{
    if (handler) {
        handler(titel, text);
        return;
    }
    char* dos = qstring_to_dos(titel + QStringLiteral(": ") + text);
    PrintMessage(dos ? dos : "");
    std::free(dos);
}
