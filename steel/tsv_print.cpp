// The output-list text of a result of the partial internal forces method.
// Moments are printed in kNm (the method works in kNcm).

#include "steel/stahlnw.h"

#include <cstdio>

namespace {

const char* const SIGMA = "\xCC";
const char* const TAU = "\xD6";
const char* const ARROW = "\x88";
const char* const LE = "\xF3";
const char* const AXIS_1 = "\xC1";

// "Teilschnittgrößen" and "Grenznormalkräfte" in the list's code page.
#define TEILSCHNITTGROESSEN "Teilschnittgr\x94\xE1" "en"
#define GRENZNORMALKRAEFTE "Grenznormalkr\x84" "fte"

double Knm(double kncm)
{
    return kncm * 0.01;
}

}   // namespace

int Print_TSV_Results(FILE* file, const void*, const char* indent, const TSV_ERGEBNIS* result)
{
    if (!file || !result)
        return 0;
    const char* in = indent ? indent : "";
    const int flags = result->flags;
    const double* S = result->slot;
    const bool closing = (flags & TSV_FINAL) && !(flags & TSV_RECTANGLE);
    auto close = [&]() {
        if (closing)
            std::fprintf(file,
                         "%sAusnutzung aus Laststeigerung der " TEILSCHNITTGROESSEN
                         ":  U\xCE\\%s,pl\xCEr = %.3f\n",
                         in, SIGMA, S[38]);
        return 1;
    };
    if (!(flags & TSV_SHEAR_REACHED))
        return close();

    auto shear_line = [&]() {
        std::fprintf(file, "%sAusnutzung aus Schub:  V = %.2f kN,  M\xCE\\xp\xCEr = %.2f kNm  %s  U\xCE\\%s\xCEr = %.3f\n",
                     in, S[3], Knm(S[6]), ARROW, TAU, S[29]);
    };

    if (flags & TSV_TUBE) {
        shear_line();
        if (flags & TSV_SHEAR_DONE)
            std::fprintf(file, "%sReduktionsfaktor der Streckgrenze:  %s\xCE\\y,%s\xCEr = %.3f\n", in, AXIS_1, TAU,
                         S[28]);
        if (flags & TSV_FLANGES_DONE)
            std::fprintf(file, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN,  N = %.2f kN  %s  U\xCE\\N\xCEr = %.3f\n",
                         in, S[18], LE, LE, S[19], S[9], ARROW, S[36]);
        if (flags & TSV_NORMAL_DONE)
            std::fprintf(file,
                         "%sAusnutzung Moment:  %.2f kNm %s M %s %.2f kNm,  M = %.2f kNm  %s  U\xCE\\My\xCEr = %.3f\n",
                         in, Knm(S[20]), LE, LE, Knm(S[21]), Knm(S[10]), ARROW, S[37]);
        if (!((flags & TSV_BENDING_DONE) && (flags & TSV_FINAL)))
            return 1;
        std::fprintf(file, "%sAusnutzung aus " TEILSCHNITTGROESSEN "verfahren:  U\xCE\\%s\xCEr = %.3f\n", in, SIGMA,
                     S[38]);
        return close();
    }

    if (flags & TSV_RECTANGLE) {
        shear_line();
        std::fprintf(file, "%sAusnutzung aus y-Biegung:  N = %.2f kN,  M\xCE\\y\xCEr = %.2f kNm  %s  U\xCE\\My\xCEr = %.3f\n",
                     in, S[9], Knm(S[10]), ARROW, S[37]);
        std::fprintf(file,
                     "%sAusnutzung aus y/z-Biegung:  M\xCE\\z\xCEr = %.2f kNm,  U\xCE\\My\xCEr = %.3f  %s  U\xCE\\Myz\xCEr = %.3f\n",
                     in, Knm(S[8]), S[37], ARROW, S[33]);
        std::fprintf(file, "%sAusnutzung aus Schub und Biegung:  U\xCE\\%s\xCEr = %.3f\n", in, SIGMA, S[38]);
        return 1;
    }

    const bool top = flags & TSV_TOP_FLANGE, bottom = flags & TSV_BOTTOM_FLANGE, web = flags & TSV_WEB;
    if (top)
        std::fprintf(file,
                     "%s" TEILSCHNITTGROESSEN " Gurt oben:  V\xCE\\o\xCEr = %.2f kN,  M\xCE\\xp,o\xCEr = %.2f kNm,  "
                     "M\xCE\\Sa,o\xCEr = %.2f kNm\n",
                     in, S[1], Knm(S[4]), Knm(S[7]));
    if (bottom)
        std::fprintf(file,
                     "%s" TEILSCHNITTGROESSEN " Gurt unten:  V\xCE\\u\xCEr = %.2f kN,  M\xCE\\xp,u\xCEr = %.2f kNm,  "
                     "M\xCE\\Sa,u\xCEr = %.2f kNm\n",
                     in, S[2], Knm(S[5]), Knm(S[8]));
    if (web)
        std::fprintf(file, "%s" TEILSCHNITTGROESSEN " Steg:  V\xCE\\s\xCEr = %.2f kN,  M\xCE\\xp,s\xCEr = %.2f kNm\n", in,
                     S[3], Knm(S[6]));
    std::fprintf(file, "%s" TEILSCHNITTGROESSEN " Hauptbiegung (Schwerpunkt):  N = %.2f kN,  M\xCE\\y,s\xCEr = %.2f kNm\n",
                 in, S[9], Knm(S[11]));

    // One item per present plate, the first without a comma.
    auto items = [&](const char* format, const char* symbol, double o, double u, double s, bool with_web) {
        const char* prefix = "";
        const char* plate[3] = {"o", "u", "s"};
        const bool present[3] = {top, bottom, with_web && web};
        const double value[3] = {o, u, s};
        for (int k = 0; k < 3; ++k) {
            if (!present[k])
                continue;
            std::fprintf(file, format, prefix, symbol, plate[k], value[k]);
            prefix = ",";
        }
    };

    std::fprintf(file, "%sAusnutzung aus Schub:", in);
    items("%s  U\xCE\\%s,%s\xCEr = %.3f", TAU, S[30], S[31], S[32], true);
    std::fprintf(file, "  %s  U\xCE\\%s\xCEr = %.3f\n", ARROW, TAU, S[29]);
    if (!(flags & TSV_SHEAR_DONE))
        return close();

    std::fprintf(file, "%sReduktionsfaktoren der Streckgrenzen: ", in);
    {
        const char* prefix = "";
        const char* plate[3] = {"o", "u", "s"};
        const bool present[3] = {top, bottom, web};
        const double value[3] = {S[26], S[27], S[28]};
        for (int k = 0; k < 3; ++k) {
            if (!present[k])
                continue;
            std::fprintf(file, "%s  %s\xCE\\y,%s,%s\xCEr = %.3f", prefix, AXIS_1, TAU, plate[k], value[k]);
            prefix = ",";
        }
    }
    std::fprintf(file, "\n");
    std::fprintf(file, "%sAusnutzung aus Gurtbiegung M\xCE\\Sa\xCEr: ", in);
    items("%s  U\xCE\\%s,%s\xCEr = %.3f", "MS", S[34], S[35], 0, false);
    std::fprintf(file, "  %s  U\xCE\\MS\xCEr = %.3f\n", ARROW, S[33]);

    if (flags & TSV_FLANGES_DONE) {
        if (top)
            std::fprintf(file, "%s" GRENZNORMALKRAEFTE " Gurt oben:  %.2f kN %s N\xCE\\o\xCEr %s %.2f kN\n", in, S[12], LE,
                         LE, S[13]);
        if (bottom)
            std::fprintf(file, "%s" GRENZNORMALKRAEFTE " Gurt unten:  %.2f kN %s N\xCE\\u\xCEr %s %.2f kN\n", in, S[14], LE,
                         LE, S[15]);
        if (web)
            std::fprintf(file, "%s" GRENZNORMALKRAEFTE " Steg:  %.2f kN %s N\xCE\\s\xCEr %s %.2f kN\n", in, S[16], LE, LE,
                         S[17]);
        std::fprintf(file, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN  %s  U\xCE\\N\xCEr = %.3f\n", in, S[18], LE,
                     LE, S[19], ARROW, S[36]);
    }
    if (flags & TSV_NORMAL_DONE)
        std::fprintf(file,
                     "%sAusnutzung y-Moment (Schwerpunkt):  %.2f kNm %s M\xCE\\y,s\xCEr %s %.2f kNm  %s  "
                     "U\xCE\\My\xCEr = %.3f\n",
                     in, Knm(S[22]), LE, LE, Knm(S[23]), ARROW, S[37]);
    return close();
}
