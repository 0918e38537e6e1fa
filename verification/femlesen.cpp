// Line readers of the solver's mesh and result files.

#include "verification/femlesen_intern.h"

#include "core/zahllesen.h"
#include "verification/femlauf.h"

#include <climits>
#include <cmath>
#include <cstring>

namespace femlesen {

int Zeile_Lesen(FILE* datei, std::string& zeile)
{
    zeile.clear();
    if (!datei)
        return 0;
    // The line goes into the string's own storage, which keeps its room
    // from line to line: a file of many thousand rows costs no allocation
    // per row. The stream belongs to this reader alone, so it is read
    // without the stream's lock.
    if (zeile.capacity() < static_cast<size_t>(FEM_ZEILE_MAX))
        zeile.reserve(FEM_ZEILE_MAX);
    bool zu_lang = false;
    int c = getc_unlocked(datei);
    if (c == EOF)
        return 0;
    char puffer[256];
    size_t n = 0;
    while (c != EOF && c != '\n') {
        if (zeile.size() + n < static_cast<size_t>(FEM_ZEILE_MAX)) {
            puffer[n++] = static_cast<char>(c);
            if (n == sizeof puffer) {
                zeile.append(puffer, n);
                n = 0;
            }
        } else {
            zu_lang = true;
        }
        c = getc_unlocked(datei);
    }
    zeile.append(puffer, n);
    if (!zeile.empty() && zeile.back() == '\r')
        zeile.pop_back();
    return zu_lang ? -1 : 1;
}

int Zeile_Leer(const std::string& zeile)
{
    for (char c : zeile)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\v' && c != '\f')
            return 0;
    return 1;
}

namespace {

bool leer(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\n';
}

} // namespace

int Zahlen_Lesen(const std::string& zeile, double* werte, int n)
{
    return Zahlen_Lesen(zeile.data(), zeile.size(), werte, n);
}

int Zahlen_Lesen(const char* text, size_t laenge, double* werte, int n)
{
    const char* p = text;
    const char* ende = p + laenge;
    int anzahl = 0;
    while (anzahl < n) {
        while (p < ende && leer(*p))
            ++p;
        if (p == ende)
            break;
        const char* wort = p;
        while (p < ende && !leer(*p))
            ++p;
        double wert = 0.0;
        if (!Parse_Finite_Token(wort, p, wert))
            break;
        werte[anzahl++] = wert;
    }
    return anzahl;
}

int Ganzzahl(double wert, int* aus)
{
    if (!(wert >= INT_MIN && wert <= INT_MAX) || std::floor(wert) != wert)
        return 0;
    *aus = static_cast<int>(wert);
    return 1;
}

int Kapitel_Finden(FILE* datei, const char* key, int* count)
{
    if (!datei || !key || !*key)
        return 0;
    std::rewind(datei);
    const size_t n = std::strlen(key);
    std::string zeile;
    int r;
    while ((r = Zeile_Lesen(datei, zeile)) != 0) {
        if (r < 0)
            continue;
        size_t i = 0;
        while (i < zeile.size() && leer(zeile[i]))
            ++i;
        if (zeile.compare(i, n, key) != 0)
            continue;
        // The keyword must end here: "AREARESULTS_1" is not the start of
        // "AREARESULTS_10".
        if (i + n < zeile.size() && !leer(zeile[i + n]))
            continue;
        if (count) {
            double w = 0.0;
            int z = 0;
            if (Zahlen_Lesen(zeile.data() + i + n, zeile.size() - i - n, &w, 1) != 1 || !Ganzzahl(w, &z))
                return 0;
            *count = z;
        }
        return 1;
    }
    return 0;
}
int Kapitel_Passt(FILE* datei, long long count, int zahlen)
{
    if (!datei || count < 0 || zahlen < 1)
        return 0;
    const long hier = std::ftell(datei);
    if (hier < 0 || std::fseek(datei, 0, SEEK_END) != 0)
        return 1;   // a stream without positions: the lines decide
    const long ende = std::ftell(datei);
    std::fseek(datei, hier, SEEK_SET);
    return ende >= hier && count * zahlen * 2 <= static_cast<long long>(ende - hier) + 1;
}

int Naechste_Zeile(FILE* datei, std::string& zeile)
{
    int r;
    while ((r = Zeile_Lesen(datei, zeile)) != 0) {
        if (r < 0)
            return 0;
        if (!Zeile_Leer(zeile))
            return 1;
    }
    return 0;
}

} // namespace femlesen
