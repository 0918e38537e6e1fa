// The output-list tables of the annex sets of EN 1993 (-1-1, -1-2, -1-8,
// -1-5, -1-9, -6), EN 1996-1-1 and EN 1999-1-1, as the annex library's
// print dispatch calls them. A table lists the visible parameter items of
// the current program in the order of the standard's clauses: the clause
// with its paragraph (14 characters), the value from character 15 and the
// meaning from character 45.

#include "annex/nadtables.h"

#include "annex/nad.h"
#include "annex/nadinternal.h"
#include "annex/standards.h"
#include "platform/numformat.h"
#include "platform/ulxlayout.h"

#include <cstdio>

int ec6_print_items[EC6_PRINT_ITEMS] = {1, 1};
int ec9_print_items[EC9_PRINT_ITEMS] = {1, 1, 1};

namespace {

// Codes of the standards' titles.
constexpr unsigned EN_1993_1_1 = 12;
constexpr unsigned EN_1993_1_2 = 31;
constexpr unsigned EN_1993_1_8 = 13;
constexpr unsigned EN_1993_1_5 = 24;
constexpr unsigned EN_1993_1_9 = 26;
constexpr unsigned EN_1993_6 = 27;
constexpr unsigned EN_1996_1_1 = 22;
constexpr unsigned EN_1999_1_1 = 29;

// gamma with a subscript: the glyph byte, the subscript escape, the
// subscript and the escape back to normal text.
struct Gamma {
    char text[32];
    explicit Gamma(const char* subscript)
    {
        std::snprintf(text, sizeof text, "\xC0\xCE\\%s\xCEr", subscript);
    }
};

void Gamma_Row(FILE* f, const char* subscript, double value, const char* meaning)
{
    std::fprintf(f, "              %-11.11s = %-5.2lf               %-40s\n", Gamma(subscript).text, value, meaning);
}

const EC3_PARAMETER* EC3_Ready(FILE* f)
{
    if (!f)
        return nullptr;
    const EC3_PARAMETER* p = Get_EC3_Parameters();
    if (p)
        EC3_Print_Item_Flags();
    return p;
}


}  // namespace

void NAD_Print_Head(FILE* f)
{
    ULX_setFlags(f, 896);
    ULX_reserveSpaceCM(f, 6.0f);
    std::fprintf(f, "#SHOWTABLE\n1 1 0\n");
    std::fprintf(f, " Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n");
    std::fprintf(f, " %s\n", Get_Active_NAD_Name());
    std::fprintf(f, "0 0 -1 -1\n#END_OF_TEXT\n");
    ULX_setYPositionCM(f, 1, -0.5f);
}

void NAD_Title_Block(FILE* f, unsigned code, bool with_annex)
{
    std::fprintf(f, "#SHOWTABLE\n0 0 1\n");
    if (with_annex)
        std::fprintf(f, " %s, NA %s\n", Standard_Title_Text(code, 0, 0), Get_Active_NAD_Name());
    else
        std::fprintf(f, " %s\n", Standard_Title_Text(code, 0, 0));
    std::fprintf(f, "0 0 -1 -1\n#END_OF_TEXT\n");
    ULX_setYPositionCM(f, 1, -0.5f);
}

void NAD_Table_Begin(FILE* f)
{
    std::fprintf(f, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    std::fprintf(f, " Kapitel      Wert                          Bedeutung\n");
}

void NAD_Table_End(FILE* f)
{
    std::fprintf(f, "#END_OF_TEXT\n");
}

// ---------------------------------------------------------------------------
// Visibility.

void EC6_Print_Item_Flags()
{
    if (NAD_Uses_Item_Lists()) {
        for (int k = 0; k < EC6_PRINT_ITEMS; ++k)
            ec6_print_items[k] = NAD_Item_Is_Used(6, k);
        return;
    }
    const int number = Current_Application_Number();
    ec6_print_items[0] = 1;
    ec6_print_items[1] = number == 100 || number == 94 ? 1 : 0;
    if (NAD_Show_All_Items())
        for (int& flag : ec6_print_items)
            flag = 1;
}

void EC9_Print_Item_Flags()
{
    if (NAD_Uses_Item_Lists()) {
        for (int k = 0; k < EC9_PRINT_ITEMS; ++k)
            ec9_print_items[k] = NAD_Item_Is_Used(9, k);
        return;
    }
    for (int& flag : ec9_print_items)
        flag = 1;
}

// ---------------------------------------------------------------------------
// EN 1993-1-1 and -1-2.

void Print_EC3_1_NAD_Parameters(FILE* f)
{
    const EC3_PARAMETER* set = EC3_Ready(f);
    if (!set)
        return;
    const EC3_1_PARAMETER& p = set->ec3_1;
    const int* item = ec3_print_items;
    NUMERIC_C_SCOPE c_numbers;

    NAD_Title_Block(f, EN_1993_1_1, true);
    NAD_Table_Begin(f);
    if (item[10]) {
        std::fprintf(f, " 5.3.2(3)b)   elastisch     plastisch       eingepr\x84gte Vorkr\x81mmung von Bauteilen\n");
        const char* curves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c", "Knicklinie d"};
        for (int k = 0; k < 5; ++k)
            std::fprintf(f, "              e\xCE\\0\xCEr/L = 1/%-3.0lf  e\xCE\\0\xCEr/L = 1/%-3.0lf    %-40s\n",
                         p.e0_elastic[k], p.e0_plastic[k], curves[k]);
    }
    if (item[0]) {
        if (item[2])
            std::fprintf(f, " 6.1(1)                                     Teilsicherheitsbeiwerte f\x81r Baustahl\n");
        else
            std::fprintf(f, " 6.1(1)       st\x84ndige/vor\x81" "berg. Situation  Teilsicherheitsbeiwerte f\x81r Baustahl\n");
        Gamma_Row(f, "M0", p.gamma_m0, "Querschnittsversagen");
        Gamma_Row(f, "M1", p.gamma_m1, "Stabilit\x84tsversagen");
        if (item[1]) {
            Gamma_Row(f, "M2", p.gamma_m2, "Bruchversagen infolge Zug");
            if (item[2]) {
                std::fprintf(f, "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
                std::fprintf(f, "                                            Schwei\xE1n\x84hten, Blechen auf Lochleibung\n");
            }
        }
        if (item[4]) {
            std::fprintf(f, "              au\xE1" "ergew\x94hnliche Situation    Teilsicherheitsbeiwerte f\x81r Baustahl\n");
            Gamma_Row(f, "M0", p.gamma_m0_acc, "Querschnittsversagen");
            Gamma_Row(f, "M1", p.gamma_m1_acc, "Stabilit\x84tsversagen");
            if (item[1])
                Gamma_Row(f, "M2", p.gamma_m2_acc, "Bruchversagen infolge Zug");
        }
    }
    if (item[5]) {
        std::fprintf(f, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
        if (p.ltb_modify_chi)
            std::fprintf(f, "              von \xBC\xCE\\LT\xCEr ansetzen              Allgemeiner Fall\n");
        else
            std::fprintf(f, "              von \xBC\xCE\\LT\xCEr nicht ansetzen        Allgemeiner Fall\n");
        std::fprintf(f, " 6.3.2.3(1)   \xC5\xCE\\LT,0\xCEr = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n", p.lambda_lt0);
        std::fprintf(f, "              \xBB = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n", p.beta_lt);
        // A given factor f stands for itself; k_c matters only without it.
        if (p.use_factor_f)
            std::fprintf(f, " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors \xBC\xCE\\LT\xCEr\n",
                         p.factor_f);
        else if (p.kc_from_table_6_6)
            std::fprintf(f, " 6.3.2.3(2)   Beiwert k\xCE\\c\xCEr aus Tabelle 6.6    Berechnung des Abminderungsfaktors \xBC\xCE\\LT\xCEr\n");
        else
            std::fprintf(f, " 6.3.2.3(2)   Beiwert k\xCE\\c\xCEr = %-5.3lf            Berechnung des Abminderungsfaktor \xBC\xCE\\LT\xCEr\n",
                         p.kc);
    }
    NAD_Table_End(f);

    if (item[9]) {
        NAD_Title_Block(f, EN_1993_1_2, true);
        NAD_Table_Begin(f);
        std::fprintf(f, " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert f\x81r\n");
        Gamma_Row(f, "M,fi", p.gamma_m_fi, "mechanisches Versagen");
        NAD_Table_End(f);
    }
}

// ---------------------------------------------------------------------------
// EN 1993-1-8, -1-5, -1-9 and -6.

void Print_EC3_8_NAD_Parameters(FILE* f)
{
    const EC3_PARAMETER* set = EC3_Ready(f);
    if (!set)
        return;
    const EC3_8_PARAMETER& p = set->ec3_8;
    const int* item = ec3_print_items;
    NUMERIC_C_SCOPE c_numbers;
    NAD_Title_Block(f, EN_1993_1_8, true);
    NAD_Table_Begin(f);
    if (item[0] && item[3]) {
        std::fprintf(f, " 2.2(2)                                     Teilsicherheitsbeiwerte f\x81r Anschl\x81sse\n");
        Gamma_Row(f, "M3", p.gamma_m3, "Gleitfestigkeit (Kat.C, GZT)");
        Gamma_Row(f, "M3,ser", p.gamma_m3_ser, "Gleitfestigkeit (Kat.B, GZG)");
        Gamma_Row(f, "M4", p.gamma_m4, "Injektionsschrauben");
        Gamma_Row(f, "M6,ser", p.gamma_m6_ser, "Bolzen (GZG)");
        Gamma_Row(f, "M7", p.gamma_m7, "Vorspannung hochfester Schrauben");
        Gamma_Row(f, "M5", p.gamma_m5, "Hohlprofile in Fachwerken");
    }
    NAD_Table_End(f);
}

void Print_EC3_5_NAD_Parameters(FILE* f)
{
    const EC3_PARAMETER* set = EC3_Ready(f);
    if (!set)
        return;
    const EC3_8_PARAMETER& p = set->ec3_8;
    NUMERIC_C_SCOPE c_numbers;
    NAD_Title_Block(f, EN_1993_1_5, true);
    NAD_Table_Begin(f);
    if (ec3_print_items[6]) {
        // Shear lag is clause 3.3 of EN 1993-1-5 (its note chooses the
        // effective width method), as the dialog names it.
        std::fprintf(f, " 3.3(1)       Anmerkung %d                   zur Ber\x81" "cksichtigung der Schubverzerrungen\n",
                     p.shear_lag_note);
        std::fprintf(f, " 5.1(2)       \xC1 = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n", p.eta);
    }
    NAD_Table_End(f);
}

void Print_EC3_9_NAD_Parameters(FILE* f)
{
    const EC3_PARAMETER* set = EC3_Ready(f);
    if (!set)
        return;
    const EC3_8_PARAMETER& p = set->ec3_8;
    NUMERIC_C_SCOPE c_numbers;
    NAD_Title_Block(f, EN_1993_1_9, true);
    NAD_Table_Begin(f);
    if (ec3_print_items[7]) {
        std::fprintf(f, " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert f\x81r Erm\x81" "dung\n");
        std::fprintf(f, "              niedrig        hoch           \n");
        // gamma_mf: rows low and high consequence, columns damage tolerant
        // and safe life.
        std::fprintf(f, "              \xC0\xCE\\Mf\xCEr = %-5.2lf    \xC0\xCE\\Mf\xCEr = %-5.2lf    Schadenstoleranz\n",
                     p.gamma_mf[0][0], p.gamma_mf[1][0]);
        std::fprintf(f, "              \xC0\xCE\\Mf\xCEr = %-5.2lf    \xC0\xCE\\Mf\xCEr = %-5.2lf    Versagen ohne Vorank\x81ndigung\n",
                     p.gamma_mf[0][1], p.gamma_mf[1][1]);
    }
    NAD_Table_End(f);
}

void Print_EC3_6_NAD_Parameters(FILE* f)
{
    const EC3_PARAMETER* set = EC3_Ready(f);
    if (!set)
        return;
    NUMERIC_C_SCOPE c_numbers;
    NAD_Title_Block(f, EN_1993_6, true);
    NAD_Table_Begin(f);
    if (ec3_print_items[8])
        std::fprintf(f, " 7.5(1)       \xC0\xCE\\M,ser\xCEr  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n",
                     set->ec3_8.gamma_m_ser_crane);
    NAD_Table_End(f);
}

// ---------------------------------------------------------------------------
// EN 1996-1-1.

void Print_EC6_NAD_Parameters(FILE* f)
{
    if (!f)
        return;
    const EC6_PARAMETER* p = Get_EC6_Parameters();
    if (!p)
        return;
    EC6_Print_Item_Flags();
    NUMERIC_C_SCOPE c_numbers;
    NAD_Print_Head(f);
    NAD_Title_Block(f, EN_1996_1_1, false);
    ULX_setMarginsCM(f, 1, 0.0f, 0.0f);
    NAD_Table_Begin(f);
    if (ec6_print_items[0]) {
        const char* gamma = "              \xC0\xCE\\M\xCEr = %-5.2lf                    %s\n";
        std::fprintf(f, " 2.4.3                                      Teilsicherheitsbeiwerte f\x81r Mauerwerk\n");
        std::fprintf(f, "                                            im Grenzzustand der Tragf\x84higkeit f\x81r die\n");
        std::fprintf(f, gamma, p->gamma_m, "- st\x84ndige und vor\x81" "bergehende Bemessungssituation");
        if (ec6_print_items[1]) {
            std::fprintf(f, gamma, p->gamma_m_acc, "- au\xE1" "ergew\x94hnliche Bemessungssituation");
            std::fprintf(f, gamma, p->gamma_m_seismic, "- Erdbeben-Bemessungssituation");
        }
        std::fprintf(f, " 2.4.4        \xC0\xCE\\M\xCEr = %-5.2lf                    im Grenzzustand der Gebrauchstauglichkeit\n",
                     p->gamma_m_sls);
    }
    NAD_Table_End(f);
}

// ---------------------------------------------------------------------------
// EN 1999-1-1.

void Print_EC9_NAD_Parameters(FILE* f)
{
    if (!f)
        return;
    const EC9_PARAMETER* p = Get_EC9_Parameters();
    if (!p)
        return;
    EC9_Print_Item_Flags();
    const int* item = ec9_print_items;
    NUMERIC_C_SCOPE c_numbers;
    ULX_setFlags(f, 896);
    ULX_reserveSpaceCM(f, 6.0f);
    NAD_Title_Block(f, EN_1999_1_1, false);
    NAD_Table_Begin(f);
    if (item[0]) {
        std::fprintf(f, " 6.1.3(1)     Teilsicherheitsbeiwerte f\x81r   Querschnitte / Bauteile \n");
        Gamma_Row(f, "M0", p->gamma_m_cross_section, "Querschnittsversagen");
        Gamma_Row(f, "M1", p->gamma_m_stability, "Stabilit\x84tsversagen");
        if (item[1])
            Gamma_Row(f, "M2", p->gamma_m_tension_rupture, "Bruchversagen infolge Zug");
    }
    // The constant C of the yield criterion, Eq. (6.15), always.
    std::fprintf(f, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
    std::fprintf(f, "              %-7.7s = %-5.2lf               %-40s\n", "C", p->c_6_15, "Konstante, ANMERKUNG 2");
    if (item[0] && item[2]) {
        std::fprintf(f, " 8.1.1(2)     Teilsicherheitsbeiwerte f\x81r   Anschl\x81sse\n");
        Gamma_Row(f, "Mp", p->gamma_mp, "Bolzenverbindungen");
        Gamma_Row(f, "Mw", p->gamma_mw, "Schwei\xE1verbindungen");
        Gamma_Row(f, "Ms,ser", p->gamma_ms_ser, "Gleitwiderstand im GZ d. Gebrauchst.");
        Gamma_Row(f, "Ms,ult", p->gamma_ms_ult, "Gleitwiderstand im GZ d. Tragf.");
        Gamma_Row(f, "Ma", p->gamma_ma, "Geklebte Verbindungen");
        Gamma_Row(f, "Mp,ser", p->gamma_mp_ser, "Bolzen im GZ d. Gebrauchst.");
    }
    std::fprintf(f, "\n");
    NAD_Table_End(f);
}

// ---------------------------------------------------------------------------

void Install_NAD_Table_Printers()
{
    NAD_TABLE_PRINTERS printers;
    printers.ec0 = Print_EC0_NAD_Parameters;
    printers.ec2 = Print_EC2_NAD_Parameters;
    printers.ec3_1 = Print_EC3_1_NAD_Parameters;
    printers.ec3_8 = Print_EC3_8_NAD_Parameters;
    printers.ec3_5 = Print_EC3_5_NAD_Parameters;
    printers.ec3_9 = Print_EC3_9_NAD_Parameters;
    printers.ec3_6 = Print_EC3_6_NAD_Parameters;
    printers.ec6 = Print_EC6_NAD_Parameters;
    printers.ec9 = Print_EC9_NAD_Parameters;
    Set_NAD_Table_Printers(&printers);
}
