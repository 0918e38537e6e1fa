#include "platform/einstellung.h"

#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>

namespace {

bool leer(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool ziffer(char c)
{
    return c >= '0' && c <= '9';
}

std::mutex& geschrieben_sperre()
{
    static std::mutex m;
    return m;
}

std::set<std::pair<std::string, std::string>>& geschrieben()
{
    static std::set<std::pair<std::string, std::string>> s;
    return s;
}

}  // namespace

int Einstellung_Ganzzahl(const char* text, long long low, long long high, long long* wert)
{
    if (!text || !*text)
        return EINSTELLUNG_FEHLT;
    const char* p = text;
    while (leer(*p))
        ++p;
    // The digits follow the sign at once: strtoll alone would also skip
    // blanks of the user's locale and read "- 5" as no number but " -5"
    // as one; here only our own blanks are skipped, before the sign.
    const char* ziffern = (*p == '+' || *p == '-') ? p + 1 : p;
    if (!ziffer(*ziffern))
        return EINSTELLUNG_UNGUELTIG;
    char* ende = nullptr;
    errno = 0;
    const long long v = std::strtoll(p, &ende, 10);
    if (errno == ERANGE || ende == p)
        return EINSTELLUNG_UNGUELTIG;
    while (leer(*ende))
        ++ende;
    if (*ende != '\0' || v < low || v > high)
        return EINSTELLUNG_UNGUELTIG;
    if (wert)
        *wert = v;
    return EINSTELLUNG_GUELTIG;
}

std::string Einstellung_Wert(const char* text)
{
    std::string wert = text ? text : "";
    if (wert.size() <= 40)
        return wert;
    // Not inside a character of several bytes (UTF-8): its lead byte goes
    // with the rest of it.
    size_t schnitt = 40;
    for (int i = 0; i < 3 && (static_cast<unsigned char>(wert[schnitt]) & 0xC0) == 0x80; ++i)
        --schnitt;
    if ((static_cast<unsigned char>(wert[schnitt]) & 0xC0) == 0x80)
        schnitt = 40;
    return wert.substr(0, schnitt) + "...";
}

std::string Einstellung_Ablehnung_Zeile(const char* variable, const char* text, const char* erwartet,
                                        const char* folge)
{
    // The fixed words in the local encoding, the value with the bytes the
    // environment holds (also bytes that are no text of that encoding).
    const QString satz = QStringLiteral("\" ist ung\u00FCltig: erwartet wird ") + QString::fromUtf8(erwartet)
        + QStringLiteral("; ") + QString::fromUtf8(folge) + QStringLiteral(".");
    return std::string(variable ? variable : "") + " = \"" + Einstellung_Wert(text) + satz.toLocal8Bit().toStdString();
}

void Einstellung_Ablehnen(const char* variable, const char* text, const char* erwartet, const char* folge)
{
    {
        std::lock_guard<std::mutex> l(geschrieben_sperre());
        if (!geschrieben().emplace(variable ? variable : "", text ? text : "").second)
            return;
    }
    const std::string zeile = Einstellung_Ablehnung_Zeile(variable, text, erwartet, folge);
    std::fprintf(stderr, "%s\n", zeile.c_str());
    std::fflush(stderr);
}

void Einstellung_Ablehnungen_Vergessen()
{
    std::lock_guard<std::mutex> l(geschrieben_sperre());
    geschrieben().clear();
}
