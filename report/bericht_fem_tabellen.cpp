#include "report/bericht_fem.h"
#include "report/bericht_fem_intern.h"

#include "core/memfacade.h"
#include "core/ttool.h"
#include "outputlist/iulxwrt.h"
#include "platform/numformat.h"
#include "platform/ulxlayout.h"
#include "verification/femlauf.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Colour tokens of the cells: red for a failed check or an exceeded limit,
// then back to the standard colour.
constexpr const char* kRot = "\xCE{C 1 230 0 0}";
constexpr const char* kStandard = "\xCE{C 768}";

enum ZELLE { VERFORMUNG, KRAFT, SPANNUNG, AUSNUTZUNG, GESAMT };

// One column of the table: the flag bit that admits it, header, unit, the
// kind of its cells and its group for the tab positions.
struct SPALTE {
    unsigned flag;
    const char* kopf;
    const char* einheit;
    ZELLE zelle;
    int gruppe;
};

const SPALTE kSpalten[FK_ANZAHL] = {
    {0x10, "     u\xCE\\x\xCEr  ", "     mm  ", VERFORMUNG, 0},
    {0x10, "     u\xCE\\y\xCEr  ", "     mm  ", VERFORMUNG, 0},
    {0x20, "     n\xCE\\xx\xCEr ", "    kN/m ", KRAFT, 1},
    {0x20, "     n\xCE\\yy\xCEr ", "    kN/m ", KRAFT, 1},
    {0x20, "     n\xCE\\xy\xCEr ", "    kN/m ", KRAFT, 1},
    {0x100, "     \xCC\xCE\\" "0\xCEr   ", "    N/mm\xFD", SPANNUNG, 2},
    {0x100, "    \xCC\xCE\\" "90\xCEr  ", "    N/mm\xFD", SPANNUNG, 2},
    {0x100, "    \xD6\xCE\\xy\xCEr", "    N/mm\xFD", SPANNUNG, 2},
    {0x40, "     \xCC\xCE\\" "1\xCEr  ", "    N/mm\xFD", SPANNUNG, 2},
    {0x40, "     \xD6\xCE\\" "1\xCEr", "    N/mm\xFD", SPANNUNG, 2},
    {0x40, "     \xCC\xCE\\v\xCEr  ", "    N/mm\xFD", SPANNUNG, 2},
    {0x200, "    U\xCE\\" "fv\xCEr ", "        ", AUSNUTZUNG, 3},
    {0x200, "    U\xCE\\" "ft0\xCEr", "        ", AUSNUTZUNG, 3},
    {0x200, "   U\xCE\\" "ft90\xCEr", "        ", AUSNUTZUNG, 3},
    {0x200, "    U\xCE\\" "fc0\xCEr", "        ", AUSNUTZUNG, 3},
    {0x200, "   U\xCE\\" "fc90\xCEr", "        ", AUSNUTZUNG, 3},
    {0x200, "   U\xCE\\NA58\xCEr", "        ", AUSNUTZUNG, 3},
    {0x80, "    U\xCE\\p\xCEr  ", "        ", GESAMT, 3},
};

// Order in which a node is tested against the extremes of the row
// selection: minimum and maximum of the displacements, forces and stresses
// in the plate axes and the principal stresses, then the maxima of the
// utilisations. The equivalent stress takes no part.
const int kMinMaxFolge[] = {FK_U_X, FK_U_Y, FK_N_XX, FK_N_YY, FK_N_XY,
                            FK_SIGMA_XX, FK_SIGMA_YY, FK_TAU_XY, FK_SIGMA_1, FK_TAU_1};
const int kMaxFolge[] = {FK_U_P, FK_U_FV, FK_U_FT0, FK_U_FT90, FK_U_NA58, FK_U_FC0, FK_U_FC90};

// Rows of a table with few enough rows and columns keep the compact layout.
constexpr int TABELLE_ZEILEN_KOMPAKT = 15;
constexpr int TABELLE_SPALTEN_KOMPAKT = 9;

void Markierte_Zelle(FILE* f, double wert, double mn, double mx, const char* format)
{
    const bool mark = std::fabs(wert - mn) < 0.001 || std::fabs(wert - mx) < 0.001;
    List_Printf(f, " %s", mark ? "\xCEu" : "");
    List_Printf(f, format, wert);
    if (mark)
        List_Printf(f, "\xCEr");
}

void Legende(FILE* f, const bool* zeigen)
{
    ULX_setYPositionCM(f, 1, -0.5f);
    ULX_setFlags(f, 896);
    List_Para_Set_Style(3);
    List_Para_Printf(f, "%s", "");

    int n = 0;
    // Items are separated by "; ", with a line break after every fourth.
    auto eintrag = [&](const std::string& text) {
        if (n > 0)
            List_Para_Print_Text(f, n % 4 == 0 ? "\n" : ";  ");
        List_Para_Print_Text(f, text.c_str());
        ++n;
    };
    eintrag("x,y: Knotenkoordinaten");
    if (zeigen[FK_U_X] || zeigen[FK_U_Y]) {
        std::string t;
        if (zeigen[FK_U_X])
            t += "u\xCE\\x\xCEr";
        if (zeigen[FK_U_X] && zeigen[FK_U_Y])
            t += ",";
        if (zeigen[FK_U_Y])
            t += "u\xCE\\y\xCEr";
        eintrag(t + ": Verformungen");
    }
    if (zeigen[FK_N_XX] || zeigen[FK_N_YY] || zeigen[FK_N_XY]) {
        std::string t;
        const char* namen[3] = {"n\xCE\\xx\xCEr", "n\xCE\\yy\xCEr", "n\xCE\\xy\xCEr"};
        for (int i = 0; i < 3; ++i) {
            if (!zeigen[FK_N_XX + i])
                continue;
            if (!t.empty())
                t += ",";
            t += namen[i];
        }
        // n_xx and n_yy are normal, n_xy shear forces of the membrane.
        eintrag(t + ": Membrankr\x84" "fte");
    }
    if (zeigen[FK_SIGMA_XX] || zeigen[FK_TAU_XY] || zeigen[FK_SIGMA_1] || zeigen[FK_TAU_1] ||
        zeigen[FK_SIGMA_V])
        eintrag("\xCC,\xD6: Spannungen");
    if (zeigen[FK_U_FV])
        eintrag("U\xCE\\" "fv\xCEr: Ausnutzung Schub");
    if (zeigen[FK_U_FT0])
        eintrag("U\xCE\\" "ft0\xCEr: Ausnutzung Zug in Faserrichtung");
    if (zeigen[FK_U_FT90])
        eintrag("U\xCE\\" "ft90\xCEr: Ausnutzung Zug senkrecht zur Faserrichtung");
    if (zeigen[FK_U_FC0])
        eintrag("U\xCE\\" "fc0\xCEr: Ausnutzung Druck in Faserrichtung");
    if (zeigen[FK_U_FC90])
        eintrag("U\xCE\\" "fc90\xCEr: Ausnutzung Druck senkrecht zur Faserrichtung");
    if (zeigen[FK_U_P])
        eintrag("U\xCE\\p\xCEr: Gesamtausnutzung des Knotenblechs");

    List_Para_Print_Text(f, "\n");
    List_Para_Set_Style(4);
    List_Para_Add_Indent(0.3);
    List_End_Text(f);
}

} // namespace

void kontur_zelle(FILE* f, double max, double wert)
{
    if (!f)
        return;
    NUMERIC_C_SCOPE c_zahlen;
    if (wert > 0.001) {
        const bool mark = std::fabs(wert - max) < 0.0001;
        List_Printf(f, " %s%7.3lf%s", mark ? "\xCEu" : "", wert, mark ? "\xCEr" : "");
    } else if (wert > -0.001) {
        List_Printf(f, "   ---  ");
    } else {
        List_Printf(f, "%s Fehler %s", kRot, kStandard);
    }
}

void print_blech_fem_tabellen(int lastfall, int, KARN07_BLECH& blech, unsigned flags, FILE* f)
{
    if (blech.netzknoten.empty() || blech.netzelemente.empty() || !f ||
        blech.fem_ergebnisse.empty() || !(flags & 0x2) || lastfall < 0)
        return;
    const FEM_LASTFALL_ERGEBNIS* e = Fem_Lastfall(blech, lastfall);
    if (!e)
        return;
    NUMERIC_C_SCOPE c_zahlen;
    const int n = static_cast<int>(e->knoten.size());

    // Presence and extremes of every component over all nodes.
    bool vorhanden[FK_ANZAHL] = {};
    double mn[FK_ANZAHL], mx[FK_ANZAHL];
    for (int c = 0; c < FK_ANZAHL; ++c) {
        mn[c] = 1e300;
        mx[c] = -1e300;
    }
    for (const FEM_KNOTEN_ERGEBNIS& r : e->knoten) {
        for (int c = 0; c < FK_ANZAHL; ++c) {
            const double w = Fem_Komponente(r, c);
            if (std::fabs(w) > 0.001)
                vorhanden[c] = true;
            mn[c] = std::fmin(mn[c], w);
            mx[c] = std::fmax(mx[c], w);
        }
    }
    // A displacement minimum at or below zero is no extreme worth marking:
    // it is moved out of reach of the marks and the row selection.
    if (mn[FK_U_X] < 0.001)
        mn[FK_U_X] -= 1.0;
    if (mn[FK_U_Y] < 0.001)
        mn[FK_U_Y] -= 1.0;

    bool zeigen[FK_ANZAHL] = {};
    int gruppen[4] = {0, 0, 0, 0};
    int spalten = 0;
    for (int c = 0; c < FK_ANZAHL; ++c) {
        zeigen[c] = vorhanden[c] && (flags & kSpalten[c].flag);
        if (zeigen[c]) {
            ++gruppen[kSpalten[c].gruppe];
            ++spalten;
        }
    }
    if (!zeigen[FK_U_X] && !zeigen[FK_N_XX] && !zeigen[FK_U_P])
        return;

    // Row selection: each extreme is taken by the first node that holds it.
    int* auswahl = nullptr;
    int zeilen = n;
    const bool nur_extreme = (flags & 0x400) != 0;
    if (nur_extreme && n <= FEM_NETZ_KNOTEN_MAX)
        auswahl = static_cast<int*>(MEM_CALLOC(n > 0 ? n : 1, static_cast<int>(sizeof(int))));
    if (auswahl) {
        bool min_vergeben[FK_ANZAHL] = {}, max_vergeben[FK_ANZAHL] = {};
        zeilen = 0;
        for (int i = 0; i < n; ++i) {
            const FEM_KNOTEN_ERGEBNIS& r = e->knoten[static_cast<size_t>(i)];
            bool gewaehlt = false;
            for (int c : kMinMaxFolge) {
                if (!zeigen[c])
                    continue;
                const double w = Fem_Komponente(r, c);
                if (!min_vergeben[c] && std::fabs(w - mn[c]) < 0.001) {
                    min_vergeben[c] = gewaehlt = true;
                    break;
                }
                if (!max_vergeben[c] && std::fabs(w - mx[c]) < 0.001) {
                    max_vergeben[c] = gewaehlt = true;
                    break;
                }
            }
            for (int j = 0; !gewaehlt && j < static_cast<int>(sizeof kMaxFolge / sizeof *kMaxFolge); ++j) {
                const int c = kMaxFolge[j];
                if (zeigen[c] && !max_vergeben[c] &&
                    std::fabs(Fem_Komponente(r, c) - mx[c]) < 0.0001)
                    max_vergeben[c] = gewaehlt = true;
            }
            if (gewaehlt)
                auswahl[zeilen++] = i;
        }
    }

    const bool erweiterung = !auswahl || spalten + 3 > TABELLE_SPALTEN_KOMPAKT || zeilen == 0 ||
                             zeilen > TABELLE_ZEILEN_KOMPAKT;
    const char* titel;
    if (zeigen[FK_U_P])
        titel = "Ausnutzung des Knotenblechs";
    else if (!zeigen[FK_N_XX] && !zeigen[FK_N_YY] && !zeigen[FK_N_XY] &&
             (zeigen[FK_U_X] || zeigen[FK_U_Y]))
        titel = "Verformung des Knotenblechs";
    else
        titel = "Schnittgr\x94\xE1" "en im Knotenblech";

    ULX_setFlags(f, 640);
    List_Printf(f, "#SHOWTABLE\n0 1 0\n \xCEH%s\n", titel);
    List_Printf(f, "1 1 -1 -1 7%s", erweiterung ? " 0 0 0 0 0 0 0 2" : "");
    const double a = 18.5 + 9.0 * gruppen[0];
    const double b = a + 9.0 * gruppen[1];
    const double c = b + 9.0 * gruppen[2];
    const double d = c + 8.0 * gruppen[3];
    List_Printf(f, "\n4.5 18.4 18.6 %.1lf %.1lf %.1lf %.1lf\n", a, b, c, d);

    List_Printf(f, "%s%s%s", " Kno ", "    x  ", "    y  ");
    for (int k = 0; k < FK_ANZAHL; ++k)
        if (zeigen[k])
            List_Printf(f, "%s", kSpalten[k].kopf);
    List_Printf(f, "\n");
    List_Printf(f, "%s%s%s", "     ", "    mm ", "    mm ");
    for (int k = 0; k < FK_ANZAHL; ++k)
        if (zeigen[k])
            List_Printf(f, "%s", kSpalten[k].einheit);
    List_Printf(f, "\n");

    for (int z = 0; z < zeilen; ++z) {
        const int i = auswahl ? auswahl[z] : z;
        const FEM_NETZKNOTEN& kn = blech.netzknoten[static_cast<size_t>(i)];
        const FEM_KNOTEN_ERGEBNIS& r = e->knoten[static_cast<size_t>(i)];
        // The solver's y points the other way than the plate's outline and
        // the fastener coordinates: the table gives the input's y.
        List_Printf(f, " %-4d%7.1lf%7.1lf", i + 1, kn.x, 0.0 - kn.y);
        for (int k = 0; k < FK_ANZAHL; ++k) {
            if (!zeigen[k])
                continue;
            const double w = Fem_Komponente(r, k);
            switch (kSpalten[k].zelle) {
            case VERFORMUNG: Markierte_Zelle(f, w, mn[k], mx[k], "%8.3lf"); break;
            case KRAFT: Markierte_Zelle(f, w, mn[k], mx[k], "%8.2lf"); break;
            case SPANNUNG: List_Printf(f, " %8.2lf", w); break;
            case AUSNUTZUNG: kontur_zelle(f, mx[k], w); break;
            case GESAMT:
                kontur_zelle(f, mx[k], w);
                if (w > 1.0)
                    List_Printf(f, " %s\xCEH> 1\xCEr%s", kRot, kStandard);
                break;
            }
        }
        List_Printf(f, "\n");
    }
    List_Printf(f, "#END_OF_TEXT\n");

    Legende(f, zeigen);
    if (auswahl)
        MEM_FREE(auswahl);
}
