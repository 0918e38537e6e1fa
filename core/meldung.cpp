#include "core/meldung.h"

#include "platform/dostext.h"
#include "platform/varnwin.h"

#include <cstdlib>
#include <string>

namespace {
Fehler_Box_Handler handler = nullptr;
Frage_Box_Handler frage_handler = nullptr;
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

void Set_Frage_Box_Handler(Frage_Box_Handler h)
{
    frage_handler = h;
}

bool Ask_Frage_Box(const QString& titel, const QString& text)
{
    if (frage_handler)
        return frage_handler(titel, text);
    char* dos = qstring_to_dos(titel + QStringLiteral(": ") + text
                               + QStringLiteral("\n(Ohne Fenster kann nicht gefragt werden: Antwort \"nein\".)"));
    PrintMessage(dos ? dos : "");
    std::free(dos);
    return false;
}
