#include "materials/alguete.h"
#include "materials/benutzerliste.h"

#include "core/memfacade.h"

#include <cstring>

namespace {

const char* const unbekannt = "?????";

#define ALU(i, name, leg, zust, tmin, tmax, fo, fu, a50, foh, fuh, ro, ru, kl, np) \
    {i, name, leg, zust, tmin, tmax, 70000.0, 27000.0, 0.3, 2.3e-5, fo, fu, a50, foh, fuh, ro, \
     ru, kl, np}

// EN 1999-1-1 Table 3.2a (rows 0 to 50: sheet, strip and plate), Table 3.2b
// (rows 51 to 91: extruded profiles, tubes, bars and drawn tubes) and
// Table 3.3 (rows 92 to 96: forgings, along (L) and across (T) the grain;
// no HAZ factors and no Ramberg-Osgood exponent). Columns: t_min, t_max
// [mm], f_o, f_u [N/mm2], A_50 [%], f_o,haz, f_u,haz, rho_o,haz, rho_u,haz,
// buckling class, n_p.
const ALU_GUETE tabelle[ALU_GUETE_ANZAHL] = {
    ALU(0, "3004 H14", "3004", "H14", 0, 6, 180, 220, 1, 75, 155, 0.42, 0.70, "B", 23),
    ALU(1, "3004 H24/H34", "3004", "H24/H34", 0, 3, 170, 220, 4, 75, 155, 0.44, 0.70, "B", 18),
    ALU(2, "3004 H16", "3004", "H16", 0, 4, 200, 240, 1, 75, 155, 0.38, 0.65, "B", 25),
    ALU(3, "3004 H26/H36", "3004", "H26/H36", 0, 3, 190, 240, 3, 75, 155, 0.39, 0.65, "B", 20),
    ALU(4, "3005 H14", "3005", "H14", 0, 6, 150, 170, 1, 56, 115, 0.37, 0.68, "B", 38),
    ALU(5, "3005 H24", "3005", "H24", 0, 3, 130, 170, 4, 56, 115, 0.43, 0.68, "B", 18),
    ALU(6, "3005 H16", "3005", "H16", 0, 4, 175, 195, 1, 56, 115, 0.32, 0.59, "B", 43),
    ALU(7, "3005 H26", "3005", "H26", 0, 3, 160, 195, 3, 56, 115, 0.35, 0.59, "B", 24),
    ALU(8, "3103 H14", "3103", "H14", 0, 25, 120, 140, 2, 44, 90, 0.37, 0.64, "B", 31),
    ALU(9, "3103 H24", "3103", "H24", 0, 12.5, 110, 140, 4, 44, 90, 0.40, 0.64, "B", 20),
    ALU(10, "3103 H16", "3103", "H16", 0, 4, 145, 160, 1, 44, 90, 0.30, 0.56, "B", 48),
    ALU(11, "3103 H26", "3103", "H26", 0, 4, 135, 160, 3, 44, 90, 0.33, 0.56, "B", 28),
    ALU(12, "5005 O/H111", "5005", "O/H111", 0, 50, 35, 100, 15, 35, 100, 1, 1, "B", 5),
    ALU(13, "5005 H12", "5005/5005A", "H12", 0, 12.5, 95, 125, 2, 44, 100, 0.46, 0.80, "B", 18),
    ALU(14, "5005 H22/H32", "5005/5005A", "H22/H32", 0, 12.5, 80, 125, 4, 44, 100, 0.55, 0.80, "B", 11),
    ALU(15, "5005 H14", "5005/5005A", "H14", 0, 12.5, 120, 145, 2, 44, 100, 0.37, 0.69, "B", 25),
    ALU(16, "5005 H24/H34", "5005/5005A", "H24/H34", 0, 12.5, 110, 145, 3, 44, 100, 0.40, 0.69, "B", 17),
    ALU(17, "5052 H12", "5052", "H12", 0, 40, 160, 210, 4, 80, 170, 0.50, 0.81, "B", 17),
    ALU(18, "5052 H22/H32", "5052", "H22/H32", 0, 40, 130, 210, 5, 80, 170, 0.62, 0.81, "B", 10),
    ALU(19, "5052 H14", "5052", "H14", 0, 25, 180, 230, 3, 80, 170, 0.44, 0.74, "B", 19),
    ALU(20, "5052 H24/H34", "5052", "H24/H34", 0, 25, 150, 230, 4, 80, 170, 0.53, 0.74, "B", 11),
    ALU(21, "5049 O/H111", "5049", "O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, "B", 6),
    ALU(22, "5049 H14", "5049", "H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, "B", 20),
    ALU(23, "5049 H24/H34", "5049", "H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, "B", 12),
    ALU(24, "5454 O/H111", "5454", "O/H111", 0, 80, 85, 215, 12, 85, 215, 1, 1, "B", 5),
    ALU(25, "5454 H14", "5454", "H14", 0, 25, 220, 270, 2, 105, 215, 0.48, 0.80, "B", 22),
    ALU(26, "5454 H24/H34", "5454", "H24/H34", 0, 25, 200, 270, 4, 105, 215, 0.53, 0.80, "B", 15),
    ALU(27, "5754 O/H111", "5754", "O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, "B", 6),
    ALU(28, "5754 H14", "5754", "H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, "B", 20),
    ALU(29, "5754 H24/H34", "5754", "H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, "B", 12),
    ALU(30, "5083 O/H111 \xF3" " 50", "5083", "O/H111, t \xF3" " 50 mm", 0, 50, 125, 275, 11, 125, 275, 1, 1, "B", 6),
    ALU(31, "5083 O/H111 > 50", "5083", "O/H111, t > 50 mm", 50.001, 80, 115, 270, 14, 115, 270, 1, 1, "B", 6),
    ALU(32, "5083 H12", "5083", "H12", 0, 40, 250, 305, 3, 155, 275, 0.62, 0.90, "A", 22),
    ALU(33, "5083 H22/H32", "5083", "H22/H32", 0, 40, 215, 305, 5, 155, 275, 0.72, 0.90, "B", 13),
    ALU(34, "5083 H14", "5083", "H14", 0, 25, 280, 340, 2, 155, 275, 0.55, 0.81, "A", 22),
    ALU(35, "5083 H24/H34", "5083", "H24/H34", 0, 25, 250, 340, 4, 155, 275, 0.62, 0.81, "A", 16),
    ALU(36, "6061 T4/T451", "6061", "T4/T451", 0, 12.5, 110, 205, 12, 95, 160, 0.86, 0.78, "B", 8),
    ALU(37, "6061 T6/T651", "6061", "T6/T651", 0, 12.5, 240, 290, 6, 115, 175, 0.48, 0.60, "A", 23),
    ALU(38, "6061 T651", "6061", "T651", 12.5, 80, 240, 290, 5, 115, 175, 0.48, 0.60, "A", 23),
    ALU(39, "6082 T4/T451", "6082", "T4/T451", 0, 12.5, 110, 205, 12, 100, 160, 0.91, 0.78, "B", 8),
    ALU(40, "6082 T61/T6151", "6082", "T61/T6151", 0, 12.5, 205, 280, 10, 125, 185, 0.61, 0.66, "A", 15),
    ALU(41, "6082 T6151", "6082", "T6151", 12.5, 100, 200, 275, 12, 125, 185, 0.63, 0.67, "A", 14),
    ALU(42, "6082 T6/T651", "6082", "T6/T651", 0, 6, 260, 310, 6, 125, 185, 0.48, 0.60, "A", 25),
    ALU(43, "6082 T6/T651", "6082", "T6/T651", 6.001, 12.5, 255, 300, 9, 125, 185, 0.49, 0.62, "A", 27),
    ALU(44, "6082 T651", "6082", "T651", 12.5, 100, 240, 295, 7, 125, 185, 0.52, 0.63, "A", 21),
    ALU(45, "7020 T6", "7020", "T6", 0, 12.5, 280, 350, 7, 205, 280, 0.73, 0.80, "A", 19),
    ALU(46, "7020 T651", "7020", "T651", 0, 40, 280, 350, 9, 205, 280, 0.73, 0.80, "A", 19),
    ALU(47, "8011A H14", "8011A", "H14", 0, 12.5, 110, 125, 2, 37, 85, 0.34, 0.68, "B", 37),
    ALU(48, "8011A H24", "8011A", "H24", 0, 12.5, 100, 125, 3, 37, 85, 0.37, 0.68, "B", 22),
    ALU(49, "8011A H16", "8011A", "H16", 0, 4, 130, 145, 1, 37, 85, 0.28, 0.59, "B", 33),
    ALU(50, "8011A H26", "8011A", "H26", 0, 4, 120, 145, 2, 37, 85, 0.31, 0.59, "B", 33),
    ALU(51, "5083 O/H111/F/H112", "5083", "O/H111/F/H112", 0, 200, 110, 270, 12, 110, 270, 1, 1, "B", 5),
    ALU(52, "5083 H12/22/32", "5083", "H12/22/32", 0, 10, 200, 280, 6, 135, 270, 0.68, 0.96, "B", 14),
    ALU(53, "5083 H14/24/34", "5083", "H14/24/34", 0, 5, 235, 300, 4, 135, 270, 0.57, 0.90, "A", 18),
    ALU(54, "5454 O/H111/F/H112", "5454", "O/H111/F/H112", 0, 25, 85, 200, 16, 85, 200, 1, 1, "B", 5),
    ALU(55, "5754 O/H111/F/H112", "5754", "O/H111/F/H112", 0, 25, 80, 180, 14, 80, 180, 1, 1, "B", 6),
    ALU(56, "5754 H14/24/H34", "5754", "H14/24/H34", 0, 10, 180, 240, 4, 100, 180, 0.56, 0.75, "B", 16),
    ALU(57, "6060 T5 \xF3" " 5", "6060", "T5, t \xF3" " 5 mm", 0, 5, 120, 160, 8, 50, 80, 0.42, 0.50, "B", 17),
    ALU(58, "6060 T5 > 5", "6060", "T5, t > 5 mm", 5.001, 25, 100, 140, 8, 50, 80, 0.50, 0.57, "B", 14),
    ALU(59, "6060 T6 \xF3" " 15", "6060", "T6, t \xF3" " 15 mm", 0, 15, 140, 170, 8, 60, 100, 0.43, 0.59, "A", 24),
    ALU(60, "6060 T6 \xF3" " 20", "6060", "T6, t \xF3" " 20 mm", 0, 20, 160, 215, 12, 60, 100, 0.38, 0.47, "A", 16),
    ALU(61, "6060 T64", "6060", "T64", 0, 15, 120, 180, 12, 60, 100, 0.50, 0.56, "A", 12),
    ALU(62, "6060 T66 \xF3" " 3", "6060", "T66, t \xF3" " 3 mm", 0, 3, 160, 215, 8, 65, 110, 0.41, 0.51, "A", 16),
    ALU(63, "6060 T66 > 3", "6060", "T66, t > 3 mm", 3, 25, 150, 195, 8, 65, 110, 0.43, 0.56, "A", 18),
    ALU(64, "6061 T4 < 25", "6061", "T4, t < 25 mm", 0, 25, 110, 180, 15, 95, 150, 0.86, 0.83, "B", 8),
    ALU(65, "6061 T4 \xF3" " 20", "6061", "T4, t \xF3" " 20 mm", 0, 20, 110, 205, 16, 95, 150, 0.86, 0.73, "B", 8),
    ALU(66, "6061 T6 < 25", "6061", "T6, t < 25 mm", 0, 25, 240, 260, 8, 115, 175, 0.48, 0.67, "A", 55),
    ALU(67, "6061 T6 \xF3" " 20", "6061", "T6, t \xF3" " 20 mm", 0, 20, 240, 290, 10, 115, 175, 0.48, 0.60, "A", 23),
    ALU(68, "6063 T5 \xF3" " 3", "6063", "T5, t \xF3" " 3 mm", 0, 3, 130, 175, 8, 65, 110, 0.50, 0.63, "B", 16),
    ALU(69, "6063 T5 > 3", "6063", "T5, t > 3 mm", 3, 25, 110, 160, 7, 65, 110, 0.59, 0.69, "B", 13),
    ALU(70, "6063 T6 \xF3" " 25", "6063", "T6, t \xF3" " 25 mm", 0, 25, 160, 195, 8, 65, 110, 0.41, 0.56, "A", 24),
    ALU(71, "6063 T6 \xF3" " 20", "6063", "T6, t \xF3" " 20 mm", 0, 20, 190, 220, 10, 65, 110, 0.34, 0.50, "A", 31),
    ALU(72, "6063 T66 \xF3" " 10", "6063", "T66, t \xF3" " 10 mm", 0, 10, 200, 245, 8, 75, 130, 0.38, 0.53, "A", 22),
    ALU(73, "6063 T66 > 10", "6063", "T66, t > 10 mm", 10, 25, 180, 225, 8, 75, 130, 0.42, 0.58, "A", 21),
    ALU(74, "6063 T66 \xF3" " 20", "6063", "T66, t \xF3" " 20 mm", 0, 20, 195, 230, 10, 75, 130, 0.38, 0.57, "A", 28),
    ALU(75, "6005A T6 \xF3" " 5", "6005A", "T6, t \xF3" " 5 mm", 0, 5, 225, 270, 8, 115, 165, 0.51, 0.61, "A", 25),
    ALU(76, "6005A T6 \xF3" " 10", "6005A", "T6, t \xF3" " 10 mm", 5, 10, 215, 260, 8, 115, 165, 0.53, 0.63, "A", 24),
    ALU(77, "6005A T6 > 10", "6005A", "T6, t > 10 mm", 10.001, 25, 200, 250, 8, 115, 165, 0.58, 0.66, "A", 20),
    ALU(78, "6005A T6 \xF3" " 5", "6005A", "T6, t \xF3" " 5 mm", 0, 5, 215, 255, 8, 115, 165, 0.53, 0.65, "A", 26),
    ALU(79, "6005A T6 > 5", "6005A", "T6, t > 5 mm", 5.001, 10, 200, 250, 8, 115, 165, 0.58, 0.66, "A", 20),
    ALU(80, "6106 T6", "6106", "T6", 0, 10, 200, 250, 8, 95, 160, 0.48, 0.64, "A", 20),
    ALU(81, "6082 T4", "6082", "T4", 0, 25, 110, 205, 14, 100, 160, 0.91, 0.78, "B", 8),
    ALU(82, "6082 T5", "6082", "T5", 0, 5, 230, 270, 8, 125, 185, 0.54, 0.69, "A", 28),
    ALU(83, "6082 T6 \xF3" " 5 (EP,ET)", "6082", "T6, t \xF3" " 5 mm (EP,ET)", 0, 5, 250, 290, 8, 125, 185, 0.50, 0.64, "A", 32),
    ALU(84, "6082 T6 > 5", "6082", "T6, t > 5 mm", 5.001, 15, 260, 310, 10, 125, 185, 0.48, 0.60, "A", 25),
    ALU(85, "6082 T6 \xF3" " 20", "6082", "T6, t \xF3" " 20 mm", 0, 20, 250, 295, 8, 125, 185, 0.50, 0.63, "A", 27),
    ALU(86, "6082 T6 > 20", "6082", "T6, t > 20 mm", 20.001, 150, 260, 310, 8, 125, 185, 0.48, 0.60, "A", 25),
    ALU(87, "6082 T6 \xF3" " 5 (DT)", "6082", "T6, t \xF3" " 5 mm (DT)", 0, 5, 255, 310, 8, 125, 185, 0.49, 0.60, "A", 22),
    ALU(88, "6082 T6 > 5 (DT)", "6082", "T6, t > 5 mm (DT)", 5.001, 20, 240, 310, 10, 125, 185, 0.52, 0.60, "A", 17),
    ALU(89, "7020 T6 \xF3" " 15", "7020", "T6, t \xF3" " 15 mm", 0, 15, 290, 350, 10, 205, 280, 0.71, 0.80, "A", 23),
    ALU(90, "7020 T6 \xF3" " 40", "7020", "T6, t \xF3" " 40 mm", 15.001, 40, 275, 350, 10, 205, 280, 0.75, 0.80, "A", 19),
    ALU(91, "7020 T6 \xF3" " 20", "7020", "T6, t \xF3" " 20 mm", 0, 20, 280, 350, 10, 205, 280, 0.73, 0.80, "A", 19),
    ALU(92, "5754 H112 (L)", "5754", "H112, l\x84" "ngs", 0, 150, 80, 180, 15, 80, 180, 0, 0, "B", 0),
    ALU(93, "5083 H112 (L)", "5083", "H112, l\x84" "ngs", 0, 150, 120, 270, 12, 120, 270, 0, 0, "B", 0),
    ALU(94, "5083 H112 (T)", "5083", "H112, transversal", 0, 150, 110, 260, 10, 110, 260, 0, 0, "B", 0),
    ALU(95, "6082 T6 (L)", "6082", "T6, l\x84" "ngs", 0, 100, 260, 310, 6, 125, 185, 0, 0, "A", 0),
    ALU(96, "6082 T6 (T)", "6082", "T6, transversal", 0, 100, 250, 290, 5, 125, 185, 0, 0, "A", 0),
};

#undef ALU

const ALU_GUETE standard{};

ALU_GUETE* benutzer = nullptr;
int benutzer_anzahl = 0;
int benutzer_kapazitaet = 0;
int letzter_treffer = 0;

int benutzer_suchen(int code)
{
    int gesucht = (code & 0x7FFF) | ALU_GUETE_BENUTZER;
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

void legierung_freigeben(ALU_GUETE& g)
{
    if (g.legierung && g.legierung != unbekannt)
        Mem_Free(__FILE__, __LINE__, "alguete", const_cast<char*>(g.legierung));
    g.legierung = unbekannt;
}

} // namespace

const ALU_GUETE* Get_Alu_Grade(int code)
{
    int nummer = code & 0xFFFF;
    if (nummer & ALU_GUETE_BENUTZER) {
        int i = benutzer_suchen(nummer);
        return i >= 0 ? &benutzer[i] : &standard;
    }
    return nummer < ALU_GUETE_ANZAHL ? &tabelle[nummer] : &standard;
}

const ALU_GUETE* Get_Alu_Grade_Default()
{
    return &standard;
}

const char* Alu_Grade_Name(int code)
{
    const char* t = Get_Alu_Grade(code)->name;
    return t ? t : unbekannt;
}

const char* Alu_Grade_Alloy(int code)
{
    const char* t = Get_Alu_Grade(code)->legierung;
    return t ? t : unbekannt;
}

const char* Alu_Grade_Temper(int code)
{
    const char* t = Get_Alu_Grade(code)->zustand;
    return t ? t : unbekannt;
}

double Alu_Grade_t_min(int code) { return Get_Alu_Grade(code)->t_min; }
double Alu_Grade_t_max(int code) { return Get_Alu_Grade(code)->t_max; }
double Alu_Grade_fo(int code) { return Get_Alu_Grade(code)->f_o; }
double Alu_Grade_fu(int code) { return Get_Alu_Grade(code)->f_u; }

int Add_User_Alu_Grade(const ALU_GUETE* guete)
{
    if (!guete)
        return 0;
    int gespeichert = (guete->code & 0x7FFF) | ALU_GUETE_BENUTZER;
    // Copy the alloy text first: the caller may hand in the stored record.
    char* legierung =
        guete->legierung ? Mem_Strdup(__FILE__, __LINE__, "alguete", guete->legierung) : nullptr;
    ALU_GUETE neu = *guete;
    neu.code = gespeichert;
    neu.legierung = legierung ? legierung : unbekannt;

    int i = benutzer_suchen(gespeichert);
    if (i < 0) {
        if (!Grow_User_Grade_List(benutzer, benutzer_anzahl, benutzer_kapazitaet, ALU_GUETE_WACHSTUM,
                                  "alguete")) {
            if (legierung)
                Mem_Free(__FILE__, __LINE__, "alguete", legierung);
            return 0;
        }
        i = benutzer_anzahl++;
    } else {
        legierung_freigeben(benutzer[i]);
    }
    benutzer[i] = neu;
    letzter_treffer = i;
    return gespeichert;
}

int Delete_User_Alu_Grade(int code)
{
    if (benutzer_anzahl == 0)
        return 0;
    int i = benutzer_suchen(code);
    if (i < 0)
        return 0;
    legierung_freigeben(benutzer[i]);
    std::memmove(&benutzer[i], &benutzer[i + 1],
                 static_cast<size_t>(benutzer_anzahl - i - 1) * sizeof(ALU_GUETE));
    --benutzer_anzahl;
    letzter_treffer = 0;
    return 1;
}

void Clear_User_Alu_Grades()
{
    for (int i = 0; i < benutzer_anzahl; ++i)
        legierung_freigeben(benutzer[i]);
    benutzer_anzahl = 0;
    letzter_treffer = 0;
}

int User_Alu_Grade_Count()
{
    return benutzer_anzahl;
}

const ALU_GUETE* User_Alu_Grade_At(int position)
{
    if (position < 0 || position >= benutzer_anzahl)
        return &standard;
    return &benutzer[position];
}

int Alu_Grade_Id_At(int position, const int* codes, int anzahl)
{
    if (!codes || position < 0 || position >= anzahl)
        return 0;
    return codes[position];
}

int Fill_Alu_Grade_List(int list, const int* codes, int anzahl, int key)
{
    return Fill_Grade_List(list, codes, anzahl, key, Alu_Grade_Alloy);
}
