#include "materials/stahlguete.h"
#include "materials/benutzerliste.h"

#include "core/memfacade.h"

#include <cmath>
#include <cstring>

namespace {

const char* const unbekannt = "?????";

#define STAHL(i, name, fy1, fy2, t1, t2, fu, aw) \
    {i, name, 210000.0, 81000.0, 0.3, 1.2e-5, fy1, fy2, t1, t2, fu, aw}
// A grade of EN 1993-1-1 Table 3.1 with f_u in both thickness bands
// (t <= 40 mm and 40 mm < t <= 80 mm).
#define STAHL_EN(i, name, fy1, fy2, t1, t2, fu1, fu2, aw) \
    {i, name, 210000.0, 81000.0, 0.3, 1.2e-5, fy1, fy2, t1, t2, fu1, aw, fu2}

// Values for the Eurocodes: the grades of EN 10025-2, -3 and -4 as EN
// 1993-1-1 Table 3.1 gives them, f_y and f_u for t <= 40 mm and for
// 40 mm < t <= 80 mm; the other rows as their product standards (EN 10248
// sheet piles, EN 10346 sheet, bolt classes of EN 1993-1-8 Table 3.1).
const STAHL_GUETE tabelle_en[STAHL_GUETE_ANZAHL] = {
    STAHL_EN(0, "S235JR (St37-2)", 235, 215, 40, 100, 360, 360, 0.95),
    STAHL_EN(1, "S235JRG1 (USt37-2)", 235, 215, 40, 100, 360, 360, 0.95),
    STAHL_EN(2, "S235JRG2 (RSt37-2)", 235, 215, 40, 100, 360, 360, 0.95),
    STAHL_EN(3, "S235J0 (St37-3)", 235, 215, 40, 100, 360, 360, 0.95),
    STAHL_EN(4, "S355J0 (St52-3)", 355, 335, 40, 80, 510, 470, 0.8),
    STAHL_EN(5, "S235", 235, 215, 40, 100, 360, 360, 0.95),
    STAHL_EN(6, "S275", 275, 255, 40, 80, 430, 410, 0.95),
    STAHL_EN(7, "S355", 355, 335, 40, 80, 510, 470, 0.8),
    STAHL_EN(8, "S275 N/NL", 275, 255, 40, 80, 390, 370, 0.95),
    STAHL_EN(9, "S275 M/ML", 275, 255, 40, 80, 370, 360, 0.95),
    STAHL_EN(10, "S355 N/NL", 355, 335, 40, 80, 490, 470, 0.8),
    STAHL_EN(11, "S355 M/ML", 355, 335, 40, 80, 470, 450, 0.8),
    STAHL_EN(12, "S460 N/NL", 460, 430, 40, 80, 540, 540, 0.6),
    STAHL_EN(13, "S460 M/ML", 460, 430, 40, 80, 540, 530, 0.6),
    STAHL(14, "S 240 GP", 240, 215, 40, 80, 340, 0.95),
    STAHL(15, "S 270 GP", 270, 250, 40, 80, 410, 0.95),
    STAHL(16, "S 320 GP", 320, 295, 40, 80, 440, 0.95),
    STAHL(17, "S 355 GP", 355, 330, 40, 80, 480, 0.8),
    STAHL(18, "S 390 GP", 390, 365, 40, 80, 490, 0.8),
    STAHL(19, "S 430 GP", 430, 400, 40, 80, 510, 0.6),
    STAHL(20, "St Sp 460", 460, 430, 40, 80, 550, 0.6),
    STAHL(21, "St Sp 500", 500, 460, 40, 80, 590, 0.6),
    STAHL(22, "FK 3.6", 180, 180, 80, 80, 300, 0.6),
    STAHL(23, "FK 4.6", 240, 240, 80, 80, 400, 0.6),
    STAHL(24, "FK 4.8", 320, 320, 80, 80, 400, 0.6),
    STAHL(25, "FK 5.6", 300, 300, 80, 80, 500, 0.6),
    STAHL(26, "FK 5.8", 400, 400, 80, 80, 500, 0.6),
    STAHL(27, "FK 8.8", 640, 640, 80, 80, 800, 0.6),
    STAHL(28, "FK 10.9", 900, 900, 80, 80, 1000, 0.6),
    STAHL(29, "S235 (1052)", 240, 215, 40, 100, 360, 0.95),
    STAHL(30, "S275 (1052)", 275, 255, 40, 80, 430, 0.95),
    STAHL(31, "S355 (1052)", 360, 335, 40, 80, 510, 0.8),
    STAHL_EN(32, "S450", 440, 410, 40, 80, 550, 550, 0.6),
    STAHL_EN(33, "S420 N/NL", 420, 390, 40, 80, 520, 520, 0.6),
    STAHL_EN(34, "S420 M/ML", 420, 390, 40, 80, 520, 500, 0.6),
    STAHL(35, "S220GD", 220, 220, 40, 100, 300, 0.6),
    STAHL(36, "S250GD", 250, 250, 40, 100, 330, 0.6),
    STAHL(37, "S280GD", 280, 280, 40, 100, 360, 0.6),
    STAHL(38, "S320GD", 320, 320, 40, 100, 390, 0.6),
    STAHL(39, "S350GD", 350, 350, 40, 100, 420, 0.6),
    STAHL(40, "S390GD", 390, 390, 40, 100, 460, 0.6),
    STAHL(41, "S420GD", 420, 420, 40, 100, 480, 0.6),
    STAHL(42, "S450GD", 450, 450, 40, 100, 510, 0.6),
    STAHL(43, "S550GD", 550, 550, 40, 100, 560, 0.6),
};

// Values of DIN 18800-1 Table 1 (f_y 240 and 360 N/mm2 for the S235 and
// S355 grades up to 40 mm).
const STAHL_GUETE tabelle_din[STAHL_GUETE_ANZAHL] = {
    STAHL(0, "S235JR (St37-2)", 240, 215, 40, 100, 360, 0.95),
    STAHL(1, "S235JRG1 (USt37-2)", 240, 215, 40, 100, 360, 0.95),
    STAHL(2, "S235JRG2 (RSt37-2)", 240, 215, 40, 100, 360, 0.95),
    STAHL(3, "S235J0 (St37-3)", 240, 215, 40, 100, 360, 0.95),
    STAHL(4, "S355J0 (St52-3)", 360, 335, 40, 80, 490, 0.8),
    STAHL(5, "S235 (St37)", 240, 215, 40, 100, 360, 0.95),
    STAHL(6, "S275 (St44)", 275, 255, 40, 80, 410, 0.95),
    STAHL(7, "S355 (St52)", 360, 335, 40, 80, 490, 0.8),
    STAHL(8, "S275 N/NL", 275, 255, 40, 80, 370, 0.95),
    STAHL(9, "S275 M/ML", 275, 255, 40, 80, 370, 0.95),
    STAHL(10, "S355 N/NL", 360, 335, 40, 80, 470, 0.8),
    STAHL(11, "S355 M/ML", 360, 335, 40, 80, 450, 0.8),
    STAHL(12, "S460 N/NL", 460, 430, 40, 80, 550, 0.6),
    STAHL(13, "S460 M/ML", 460, 430, 40, 80, 530, 0.6),
    STAHL(14, "S 240 GP", 240, 215, 40, 80, 340, 0.95),
    STAHL(15, "S 270 GP", 270, 250, 40, 80, 410, 0.95),
    STAHL(16, "S 320 GP", 320, 295, 40, 80, 440, 0.95),
    STAHL(17, "S 355 GP", 355, 330, 40, 80, 480, 0.8),
    STAHL(18, "S 390 GP", 390, 365, 40, 80, 490, 0.8),
    STAHL(19, "S 430 GP", 430, 400, 40, 80, 510, 0.6),
    STAHL(20, "St Sp 460", 460, 430, 40, 80, 550, 0.6),
    STAHL(21, "St Sp 500", 500, 460, 40, 80, 590, 0.6),
    STAHL(22, "FK 3.6", 180, 180, 80, 80, 300, 0.6),
    STAHL(23, "FK 4.6", 240, 240, 80, 80, 400, 0.6),
    STAHL(24, "FK 4.8", 320, 320, 80, 80, 400, 0.6),
    STAHL(25, "FK 5.6", 300, 300, 80, 80, 500, 0.6),
    STAHL(26, "FK 5.8", 400, 400, 80, 80, 500, 0.6),
    STAHL(27, "FK 8.8", 640, 640, 80, 80, 800, 0.6),
    STAHL(28, "FK 10.9", 900, 900, 80, 80, 1000, 0.6),
    STAHL(29, "S235 (1052)", 240, 215, 40, 100, 360, 0.95),
    STAHL(30, "S275 (1052)", 275, 255, 40, 80, 430, 0.95),
    STAHL(31, "S355 (1052)", 360, 335, 40, 80, 510, 0.8),
    STAHL(32, "S450", 440, 410, 40, 80, 550, 0.6),
    STAHL(33, "S420 N/NL", 420, 390, 40, 80, 520, 0.6),
    STAHL(34, "S420 M/ML", 420, 390, 40, 80, 520, 0.6),
    STAHL(35, "S220GD", 220, 220, 40, 100, 300, 0.6),
    STAHL(36, "S250GD", 250, 250, 40, 100, 330, 0.6),
    STAHL(37, "S280GD", 280, 280, 40, 100, 360, 0.6),
    STAHL(38, "S320GD", 320, 320, 40, 100, 390, 0.6),
    STAHL(39, "S350GD", 350, 350, 40, 100, 420, 0.6),
    STAHL(40, "S390GD", 390, 390, 40, 100, 460, 0.6),
    STAHL(41, "S420GD", 420, 420, 40, 100, 480, 0.6),
    STAHL(42, "S450GD", 450, 450, 40, 100, 510, 0.6),
    STAHL(43, "S550GD", 550, 550, 40, 100, 560, 0.6),
};

#undef STAHL
#undef STAHL_EN

const STAHL_GUETE fallback_en = {44, unbekannt, 210000.0, 81000.0, 0.3, 1.2e-5,
                                 235.0, 215.0, 40.0, 100.0, 360.0, 0.95};
const STAHL_GUETE fallback_din = {44, unbekannt, 210000.0, 81000.0, 0.3, 1.2e-5,
                                  240.0, 215.0, 40.0, 100.0, 360.0, 0.95};

// User grades, grown by STAHL_GUETE_WACHSTUM records through the memory
// facade; each record owns its name (except the shared "?????").
STAHL_GUETE* benutzer = nullptr;
int benutzer_anzahl = 0;
int benutzer_kapazitaet = 0;
int letzter_treffer = 0;

bool en_tabelle(int code)
{
    return ((static_cast<unsigned>(code) >> 16) & 0xFFFFu) == 1u;
}

int benutzer_suchen(int code)
{
    int gesucht = (code & 0x7FFF) | STAHL_GUETE_BENUTZER;
    if (letzter_treffer >= 0 && letzter_treffer < benutzer_anzahl &&
        benutzer[letzter_treffer].code == gesucht)
        return letzter_treffer;
    for (int i = 0; i < benutzer_anzahl; ++i)
        if (benutzer[i].code == gesucht) {
            letzter_treffer = i;
            return i;
        }
    return -1;
}

void name_freigeben(STAHL_GUETE& g)
{
    if (g.name && g.name != unbekannt)
        Mem_Free(__FILE__, __LINE__, "stguete", const_cast<char*>(g.name));
    g.name = unbekannt;
}

} // namespace

const STAHL_GUETE* Get_Steel_Grade(int code)
{
    if (code & STAHL_GUETE_BENUTZER) {
        int i = benutzer_suchen(code);
        if (i >= 0)
            return &benutzer[i];
        return Steel_Fallback_Grade(en_tabelle(code) ? 1 : 0);
    }
    int index = code & 0xFFFF;
    if (index >= STAHL_GUETE_ANZAHL)
        return Steel_Fallback_Grade(en_tabelle(code) ? 1 : 0);
    return en_tabelle(code) ? &tabelle_en[index] : &tabelle_din[index];
}

double Steel_Yield_Strength(int code, double t)
{
    const STAHL_GUETE* g = Get_Steel_Grade(code);
    return t > g->t_1 ? g->fy_2 : g->fy_1;
}

double Steel_Tensile_Strength(int code, double t)
{
    const STAHL_GUETE* g = Get_Steel_Grade(code);
    return t > g->t_1 && g->fu_2 > 0.0 ? g->fu_2 : g->fu;
}

double Steel_Elastic_Moduli(int code, double* g)
{
    const STAHL_GUETE* s = Get_Steel_Grade(code);
    if (g)
        *g = s->g;
    return s->e;
}

const char* Steel_Grade_Name(int code)
{
    return Get_Steel_Grade(code)->name;
}

int Steel_Design_Strengths(int code, double t, double gamma_m, double* werte)
{
    if (!werte)
        return 0;
    double fy = Steel_Yield_Strength(code, t);
    if (gamma_m == 0.0) {
        werte[0] = werte[1] = werte[2] = werte[3] = 0.0;
    } else {
        // Shear yield after von Mises: f_y / sqrt(3).
        werte[0] = werte[1] = werte[3] = fy / gamma_m;
        werte[2] = fy / (gamma_m * std::sqrt(3.0));
    }
    if (!(code & STAHL_GUETE_BENUTZER) && (code & 0xFFFF) >= STAHL_GUETE_ANZAHL)
        return 0;
    return 1;
}

int Add_User_Steel_Grade(const STAHL_GUETE* guete)
{
    if (!guete)
        return 0;
    int gespeichert = (guete->code & 0x7FFF) | STAHL_GUETE_BENUTZER;
    // Copy the name before anything is freed: the caller may pass the
    // stored record itself.
    char* name = guete->name ? Mem_Strdup(__FILE__, __LINE__, "stguete", guete->name) : nullptr;
    STAHL_GUETE neu = *guete;
    neu.code = gespeichert;
    neu.name = name ? name : unbekannt;

    int i = benutzer_suchen(gespeichert);
    if (i < 0) {
        if (!Grow_User_Grade_List(benutzer, benutzer_anzahl, benutzer_kapazitaet, STAHL_GUETE_WACHSTUM,
                                  "stguete")) {
            if (name)
                Mem_Free(__FILE__, __LINE__, "stguete", name);
            return 0;
        }
        i = benutzer_anzahl++;
    } else {
        name_freigeben(benutzer[i]);
    }
    benutzer[i] = neu;
    letzter_treffer = i;
    return gespeichert;
}

int Delete_User_Steel_Grade(int code)
{
    if (benutzer_anzahl == 0)
        return 0;
    int i = benutzer_suchen(code | STAHL_GUETE_BENUTZER);
    if (i < 0)
        return 0;
    name_freigeben(benutzer[i]);
    std::memmove(&benutzer[i], &benutzer[i + 1],
                 static_cast<size_t>(benutzer_anzahl - i - 1) * sizeof(STAHL_GUETE));
    --benutzer_anzahl;
    letzter_treffer = 0;
    return 1;
}

void Clear_User_Steel_Grades()
{
    for (int i = 0; i < benutzer_anzahl; ++i)
        name_freigeben(benutzer[i]);
    benutzer_anzahl = 0;
    letzter_treffer = 0;
}

int User_Steel_Grade_Count()
{
    return benutzer_anzahl;
}

const STAHL_GUETE* User_Steel_Grade_At(int position)
{
    if (position < 0 || position >= benutzer_anzahl)
        return &fallback_en;
    return &benutzer[position];
}

const STAHL_GUETE* Steel_Fallback_Grade(int selector)
{
    return selector == 1 ? &fallback_en : &fallback_din;
}

int Fill_Steel_Grade_List(int list, const int* codes, int anzahl, int key)
{
    return Fill_Grade_List(list, codes, anzahl, key, Steel_Grade_Name);
}
