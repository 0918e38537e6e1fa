#ifndef KARN07_CORE_MELDUNG_H
#define KARN07_CORE_MELDUNG_H

#include <QString>

// Error boxes of the function libraries. The core has no widgets: the
// program installs a handler that shows a message box (information icon,
// OK button); without one the text goes to the environment's message
// output.
using Fehler_Box_Handler = void (*)(const QString& titel, const QString& text);

void Set_Fehler_Box_Handler(Fehler_Box_Handler handler);
void Show_Fehler_Box(const QString& titel, const QString& text);

// Questions of the function libraries, answered "ja" (true) or "nein". The
// window installs the program's message box; without one nobody can
// answer: the text goes to the environment's message output and the
// answer is "nein", the answer that changes nothing.
using Frage_Box_Handler = bool (*)(const QString& titel, const QString& text);

void Set_Frage_Box_Handler(Frage_Box_Handler handler);
bool Ask_Frage_Box(const QString& titel, const QString& text);

#endif
