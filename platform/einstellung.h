#ifndef KARN07_PLATFORM_EINSTELLUNG_H
#define KARN07_PLATFORM_EINSTELLUNG_H

// Whole numbers of the settings that the programs take from the process
// environment (times, budgets, identities, user settings). Every reader of
// such a number goes through Einstellung_Ganzzahl, so that all of them read
// the same text alike: the whole text is the number, or it is refused; a
// unit, a fraction or a second word never passes as the number before it.

#include <string>

enum {
    EINSTELLUNG_FEHLT = 0,      // null or empty: the variable is not set
    EINSTELLUNG_GUELTIG = 1,    // one whole number within the range
    EINSTELLUNG_UNGUELTIG = 2   // any other text
};

// Reads text as one decimal whole number from low to high. Blanks (space,
// tab, line ends) before and after it are allowed alike, and a sign right
// before the digits; nothing else. A number beyond [low, high], also one
// beyond 64 bits, is UNGUELTIG. *wert (may be null) is set only for
// GUELTIG.
int Einstellung_Ganzzahl(const char* text, long long low, long long high, long long* wert);

// The value as a refusal line shows it: its bytes, cut after 40 with "..."
// so that a long value does not flood the line.
std::string Einstellung_Wert(const char* text);

// Writes the refusal line of a setting to the error output, once per
// variable and value in the process:
//   <variable> = "<value>" ist ungültig: erwartet wird <erwartet>; <folge>.
// erwartet and folge are UTF-8; the line goes out in the local encoding
// (the value as the environment holds it).
void Einstellung_Ablehnen(const char* variable, const char* text, const char* erwartet, const char* folge);
// The refusal line itself (as written, in the local encoding, without the
// line end).
std::string Einstellung_Ablehnung_Zeile(const char* variable, const char* text, const char* erwartet,
                                        const char* folge);
// Forgets which refusals were written (tests that expect a line again).
void Einstellung_Ablehnungen_Vergessen();

#endif
