// The EN 1990 load-factor tables of the active annex: the building half
// (partial factors of the actions in four design situations, combination
// factors) and the bridge half (partial factors, combination factors of
// road bridges, footbridges and railway bridges), each written when the
// current program uses it. The partial-factor tables stand in pairs side by
// side.

#include "annex/nadtables.h"

#include "annex/nad.h"
#include "annex/nadinternal.h"
#include "platform/numformat.h"
#include "platform/ulxlayout.h"

#include <cstdio>

int ec0_print_items[EC0_PRINT_ITEMS] = {1, 1};

namespace {

const char* const building_actions[EC0_BLD_ROWS] = {
    "st\x84ndige Lasten", "ver\x84nderliche Lasten", "Fl\x81ssigkeitsdruck/Maschinenlasten", "Zwang",
    "Vorspannung",       "au\xE1" "ergew\x94hnliche Einwirkungen", "Erdbeben"};

const char* const building_psi_rows[EC0_BLD_PSI_ROWS] = {
    "Wohn-, B\x81ror\x84ume", "Versammlungs-, Verkaufsr\x84ume", "Lagerr\x84ume", "Fahrzeuge bis 30 kN",
    "Fahrzeuge bis 160 kN", "D\x84" "cher", "Schnee/Eis bis 1000 m \x81.NN", "Schnee/Eis \x81" "ber 1000 m \x81.NN",
    "Wind", "Temperatur", "Baugrundsetzungen", "sonstige Einwirkungen"};
const char* const building_categories[EC0_BLD_PSI_ROWS] = {"A, B", "C, D", "  E ", "  F ", "  G ", "  H ",
                                                            "",     "",     "",     "",     "",     ""};

const char* const bridge_actions[EC0_BRG_ROWS] = {
    "st\x84ndige Lasten", "Vorspannung linear", "Vorspannung nichtlinear", "Vorspannung lokal",
    "Setzung linear", "Setzung nichtlinear", "Stra\xE1" "enverkehr", "Fu\xE1g\x84ngerverkehr",
    "Schienenverkehr Lastgruppe 11 bis 31", "Schienenverkehr Lastgr. 16, 17, SW/2", "ver\x84nderliche Lasten",
    "Bauausf\x81hrung", "Temperatur", "au\xE1" "ergw\x94hnliche Einwirkungen", "Erdbeben"};

const char* const road_rows[EC0_ROAD_ROWS] = {
    "gr1a Doppelachse", "gr1a Gleichm\x84\xE1ig verteilte Last", "gr1a Geh- und Radwegbelastung",
    "gr1b (Einzelachse)", "gr2 (Horizontalkr\x84" "fte", "gr3 (Gehwegbelastung)", "gr4 (LM4 - Menschengedr\x84nge)",
    "gr5 (LM5 - Spezialfahrzeuge)", "Wind st\x84ndige Bemessungssituation", "Temperatur", "Baugrundsetzungen",
    "Temperaturlasten", "Schneelasten (Bauzeit)", "Lasten aus Bauausf\x81hrung"};

const char* const foot_rows[EC0_FOOT_ROWS] = {"gr1\xCE\\ \xCEr", "Q\xCE\\" "fwk\xCEr", "gr2\xCE\\ \xCEr",
                                             "F\xCE\\wk\xCEr",   "T\xCE\\k\xCEr",    "Q\xCE\\Sn,k\xCEr",
                                             "Q\xCE\\" "c\xCEr"};

// The railway rows in record order; kind: 0 three values, 1 psi1 is the
// factor a, 2 three values with a wider name field (escape bytes of 4
// bytes), 3 the widest (6 escape bytes).
struct Rail_Row {
    const char* name;
    int kind;
    const char* continuation;
};
const Rail_Row rail_rows[EC0_RAIL_ROWS] = {
    {"LM 71", 1, nullptr},
    {"SW/0", 1, nullptr},
    {"SW/2", 0, nullptr},
    {"Unbeladener Zug", 0, nullptr},
    {"HSLM", 0, nullptr},
    {"Seitensto\x84", 0, nullptr},
    {"Lasten auf Dienstwege", 0, nullptr},
    {"Betriebslastenzug", 0, nullptr},
    {"Horizontaler Erddruck infolge", 1, "\x9A" "berschreitung der Verkehrslasten"},
    {"Aerodynamische Einwirkungen", 0, nullptr},
    {"gr11 (LM 71 + SW/0)", 0, nullptr},
    {"gr12 (LM 71 + SW/0)", 0, nullptr},
    {"gr13 (Bremsen/Anfahren)", 0, nullptr},
    {"gr14 (Zentrifugalkraft/Seitensto\xE1)", 0, nullptr},
    {"gr15 (unbeladener Zug)", 0, nullptr},
    {"gr16 (SW/2)", 0, nullptr},
    {"gr17 (SW/2)", 0, nullptr},
    {"gr21 (LM 71 +SW/0)", 0, nullptr},
    {"gr22 (LM 71 +SW/0)", 0, nullptr},
    {"gr23 (Bremsen/Anfahren)", 0, nullptr},
    {"gr24 (Zentrifugalkraft/Seitensto\xE1)", 0, nullptr},
    {"gr26 (SW/2)", 0, nullptr},
    {"gr27 (SW/2)", 0, nullptr},
    {"gr31 (LM 71 +SW/0)", 0, nullptr},
    {"Aerodynamische Einwirkungen", 0, nullptr},
    {"Allgemeine Lasten aus", 0, "Instandhaltung f\x81r Dienstgehwege"},
    {"F\xCE\\wk\xCEr   ", 2, nullptr},
    {"F\xCE\\W\xCE/**   \xCEr", 3, nullptr},
    {"T\xCE\\k\xCEr   ", 2, nullptr},
    {"Q\xCE\\Sn,k\xCEr (Bauausf\x81hrung)   ", 2, nullptr},
    {"Q\xCE\\" "c\xCEr   ", 2, nullptr},
};

const char* const situations[4] = {"  der st\x84ndigen und vor\x81" "bergehenden Bemessungssituation",
                                   "  der au\xE1" "ergew\x94hnlichen Bemessungssituation",
                                   "  der Erdbebenbemessungssituation",
                                   "  der Gebrauchstauglichkeits- und Erm\x81" "dungsnachweise"};

void Head(FILE* f, const char* title)
{
    std::fprintf(f, "#SHOWTABLE\n1 1 0\n %s\n %s\n0 0 -1 -1\n#END_OF_TEXT\n", title, Get_Active_NAD_Name());
}

// One table of partial factors: gamma_F,sup and gamma_F,inf of the given
// rows. width is the name field of the rows (33 buildings, 37 bridges).
void Gamma_Table(FILE* f, int situation, const double (*pairs)[2], const char* const* names, const int* rows,
                 int count, int width)
{
    std::fprintf(f, "#SHOWTABLE\n0 1 1\n");
    std::fprintf(f, " \xCEHTeilsicherheitsfaktoren f\x81r Einwirkungen\n");
    std::fprintf(f, "%s\n", situations[situation]);
    std::fprintf(f, "1 0 -1 -1 2\n %d %d\n", width + 1, width + 7);
    std::fprintf(f, " %-*s  \xC0\xCE\\Fsup\xCEr \xC0\xCE\\" "Finf\xCEr\n", width, "Einwirkungsart");
    for (int i = 0; i < count; ++i)
        std::fprintf(f, " %-*s %5.2lf %5.2lf\n", width, names[rows[i]], pairs[rows[i]][0], pairs[rows[i]][1]);
    std::fprintf(f, "#END_OF_TEXT\n");
}

// Two tables side by side: the right one margin cm from the left edge.
template <class Left, class Right>
void Pair(FILE* f, float margin, Left left, Right right)
{
    ULX_storeYPosition(f, 4);
    ULX_setMarginsCM(f, 1, 0.0f, 0.0f);
    left();
    ULX_restoreYPosition(f, 4);
    ULX_setMarginsCM(f, 0x10001, margin, 0.0f);
    right();
    ULX_setYPositionCM(f, 4, 0.0f);
    ULX_setMarginsCM(f, 1, 0.0f, 0.0f);
}

void Building_Half(FILE* f, const EC0_PARAMETER& p)
{
    ULX_setFlags(f, 896);
    ULX_reserveSpaceCM(f, 6.0f);
    Head(f, "Lastfaktoren (Hochbau) des nationalen Anhangs");
    ULX_setYPositionCM(f, 1, -0.5f);
    // The rows the dialog shows: the seismic table has no row for the
    // accidental actions (A5) but one for the earthquake (A6).
    const int persistent[] = {0, 1, 2, 3, 4};
    const int accidental[] = {0, 1, 2, 3, 4, 5};
    const int seismic[] = {0, 1, 2, 3, 4, 6};
    Pair(f, 9.5f, [&] { Gamma_Table(f, 0, p.bld_gamma_persistent, building_actions, persistent, 5, 33); },
         [&] { Gamma_Table(f, 1, p.bld_gamma_accidental, building_actions, accidental, 6, 33); });
    ULX_reserveSpaceCM(f, 5.0f);
    Pair(f, 9.5f, [&] { Gamma_Table(f, 2, p.bld_gamma_seismic, building_actions, seismic, 6, 33); },
         [&] { Gamma_Table(f, 3, p.bld_gamma_sls, building_actions, persistent, 5, 33); });

    ULX_reserveSpaceCM(f, 8.0f);
    std::fprintf(f, "#SHOWTABLE\n0 1 1\n \xCEHKombinationsbeiwerte\n");
    std::fprintf(f, " Die Werte in der \xB8\xCE\\2E\xCEr-Spalte sind die \xB8\xCE\\2\xCEr-Werte f\x81r die "
                    "Erdbebenbemessungssituation\n");
    std::fprintf(f, "1 0 -1 -1 4\n 30 41 47 53\n");
    std::fprintf(f, " %-30s %-10s  \xB8\xCE\\0\xCEr    \xB8\xCE\\1\xCEr    \xB8\xCE\\2\xCEr    \xB8\xCE\\2E\xCEr \n",
                 "Einwirkung", "Kategorie");
    for (int i = 0; i < EC0_BLD_PSI_ROWS; ++i)
        std::fprintf(f, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", building_psi_rows[i], building_categories[i],
                     p.bld_psi[i][0], p.bld_psi[i][1], p.bld_psi[i][2], p.bld_psi[i][3]);
    std::fprintf(f, "#END_OF_TEXT\n");

    std::fprintf(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    std::fprintf(f, " \xCEHAnmerkung:\xCEr Fl\x81ssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, "
                    "sonstige Einwirkungen\n");
    std::fprintf(f, "            sind nicht Teil der EN 1990 (Eurocode).\n");
    std::fprintf(f, "#END_OF_TEXT\n");
    ULX_resetMaxMargin(f);
}

void Psi_Table(FILE* f, const char* caption, const char* tabs, int width, int row_width, const double (*psi)[3],
               const char* const* names, int count)
{
    std::fprintf(f, "#SHOWTABLE\n0 1 0\n %s\n1 0 -1 -1 3\n%s\n", caption, tabs);
    std::fprintf(f, " %-*s   \xB8\xCE\\0\xCEr    \xB8\xCE\\1\xCEr    \xB8\xCE\\2\xCEr \n", width, "Einwirkung");
    for (int i = 0; i < count; ++i)
        std::fprintf(f, " %-*s %5.2lf %5.2lf %5.2lf\n", row_width, names[i], psi[i][0], psi[i][1], psi[i][2]);
    std::fprintf(f, "#END_OF_TEXT\n");
}

void Bridge_Half(FILE* f, const EC0_PARAMETER& p)
{
    ULX_setFlags(f, 896);
    ULX_reserveSpaceCM(f, 6.0f);
    if (Current_Application_Number() != 0)
        std::fprintf(f, "#SHOWTABLE\n1 0 0\n Nationale Anh\x84nge zu den Eurocodes\n0 0 -1 -1\n#END_OF_TEXT\n");
    Head(f, "Lastfaktoren (Br\x81" "ckenbau) des nationalen Anhangs");
    ULX_setYPositionCM(f, 1, -0.5f);
    // B0 ... B10 and B12 in every table; B11 (Bauausführung), B13 and B14
    // are not printed.
    const int rows[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
    Pair(f, 9.0f, [&] { Gamma_Table(f, 0, p.brg_gamma_persistent, bridge_actions, rows, 12, 37); },
         [&] { Gamma_Table(f, 1, p.brg_gamma_accidental, bridge_actions, rows, 12, 37); });
    ULX_reserveSpaceCM(f, 5.0f);
    Pair(f, 9.0f, [&] { Gamma_Table(f, 2, p.brg_gamma_seismic, bridge_actions, rows, 12, 37); },
         [&] { Gamma_Table(f, 3, p.brg_gamma_sls, bridge_actions, rows, 12, 37); });

    ULX_storeYPosition(f, 4);
    ULX_reserveSpaceCM(f, 11.0f);
    Psi_Table(f, "\xCEHKombinationsbeiwerte Stra\xE1" "enbr\x81" "cken", " 34 40 46", 33, 33, p.road_psi, road_rows,
              EC0_ROAD_ROWS);
    // The footbridge names carry escape bytes: their field is four wider.
    Psi_Table(f, "\xCEHKombinationsbeiwerte Fu\xE1g\x84ngerbr\x81" "cken", " 34 40 46", 33, 37, p.foot_psi, foot_rows,
              EC0_FOOT_ROWS);

    ULX_restoreYPosition(f, 4);
    ULX_setMarginsCM(f, 0x10001, 9.0f, 0.0f);
    ULX_reserveSpaceCM(f, 12.0f);
    std::fprintf(f, "#SHOWTABLE\n0 1 0\n \xCEHKombinationsbeiwerte Eisenbahnbr\x81" "cken\n1 0 -1 -1 3\n 35 41 47\n");
    std::fprintf(f, " %-34s   \xB8\xCE\\0\xCEr    \xB8\xCE\\1\xCEr    \xB8\xCE\\2\xCEr \n", "Einwirkung");
    for (int i = 0; i < EC0_RAIL_ROWS; ++i) {
        const Rail_Row& r = rail_rows[i];
        const double* v = p.rail_psi[i];
        switch (r.kind) {
        case 1: std::fprintf(f, " %-34s %5.2lf   a   %5.2lf\n", r.name, v[0], v[2]); break;
        case 2: std::fprintf(f, " %-38s %5.2lf %5.2lf %5.2lf\n", r.name, v[0], v[1], v[2]); break;
        case 3: std::fprintf(f, " %-40s %5.2lf %5.2lf %5.2lf\n", r.name, v[0], v[1], v[2]); break;
        default: std::fprintf(f, " %-34s %5.2lf %5.2lf %5.2lf\n", r.name, v[0], v[1], v[2]); break;
        }
        if (r.continuation)
            std::fprintf(f, " %-34s\n", r.continuation);
    }
    std::fprintf(f, "#END_OF_TEXT\n");

    std::fprintf(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    std::fprintf(f, " \xCEHa \xCEr %4.2lf wenn nur 1 Gleis belastet wird\n", p.rail_alpha[0]);
    std::fprintf(f, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", p.rail_alpha[1]);
    std::fprintf(f, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", p.rail_alpha[2]);
    std::fprintf(f, "    belastet werden\n");
    std::fprintf(f, "#END_OF_TEXT\n");
    ULX_setMarginsCM(f, 1, 0.0f, 0.0f);
    ULX_resetMaxMargin(f);
}

}  // namespace

void EC0_Print_Item_Flags()
{
    for (int k = 0; k < EC0_PRINT_ITEMS; ++k)
        ec0_print_items[k] = NAD_Uses_Item_Lists() ? NAD_Item_Is_Used(0, k) : 1;
}

void Print_EC0_NAD_Parameters(FILE* f)
{
    if (!f)
        return;
    const EC0_PARAMETER* p = Get_EC0_Parameters();
    if (!p)
        return;
    EC0_Print_Item_Flags();
    NUMERIC_C_SCOPE c_numbers;
    if (ec0_print_items[0])
        Building_Half(f, *p);
    if (ec0_print_items[1])
        Bridge_Half(f, *p);
}
