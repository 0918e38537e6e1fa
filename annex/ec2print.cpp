// The output-list tables of the active EN 1992 set: EN 1992-1-1 (buildings,
// with the bridge factors where the current program designs bridges),
// EN 1992-1-2 (fire) and EN 1992-2 (bridges), each row group shown when the
// current program uses its parameter item.
//
// A "function" parameter prints its constant when its form switch is 1 and
// otherwise the clause's formula with the stored coefficient; under the
// German annex rules (annex version non-zero) the minimum reinforcements and
// the slenderness limit name the annex instead ("s. NA-DE").

#include "annex/nadtables.h"

#include "annex/nad.h"
#include "annex/nadinternal.h"
#include "platform/numformat.h"
#include "platform/ulxlayout.h"

#include <cstdarg>
#include <cstdio>
#include <string>

int ec2_print_items[EC2_PRINT_ITEMS] = {};

namespace {

// Codes of the standards' titles.
constexpr unsigned EN_1992_1_1 = 4;
constexpr unsigned EN_1992_1_2 = 4 + 6;
constexpr unsigned EN_1992_2 = 21;

// Blanks before the value and before the meaning of a clause row.
constexpr size_t VALUE_COLUMN = 14;
constexpr size_t MEANING_COLUMN = 44;

std::string Text(const char* format, ...)
{
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// Width of a text as the list shows it: an escape (0xCE and its code byte)
// takes no room.
size_t Visible_Width(const std::string& text)
{
    size_t width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) == 0xCE) {
            ++i;
            continue;
        }
        ++width;
    }
    return width;
}

void Pad(std::string& line, size_t column)
{
    const size_t width = Visible_Width(line);
    if (width < column)
        line.append(column - width, ' ');
}

// One clause row: the clause (or blanks), the value from character 15 and
// the meaning from character 45.
void Row(FILE* f, const char* clause, const std::string& value, const char* meaning = "")
{
    std::string line = clause;
    Pad(line, VALUE_COLUMN);
    line += value;
    if (*meaning) {
        Pad(line, MEANING_COLUMN);
        line += meaning;
    }
    std::fprintf(f, "%s\n", line.c_str());
}

// A row that only continues the meaning of the row above.
void Meaning_Row(FILE* f, const char* meaning)
{
    Row(f, "", "", meaning);
}

const char* const blank = "";

// nu_min of 6.2.2(1) (and of EN 1992-2 6.2.2(101)): the constant or
// value/gamma_c k^3/2 f_ck^1/2.
std::string Nu_Min(double value, int form)
{
    if (form == 1)
        return Text("\xC7\xCE\\min\xCEr = %-5.3lf", value);
    return Text("\xC7\xCE\\min\xCEr = %6.4lf/\xC0\xCE\\c\xCEr k\xCE/3/2\xCEr f\xCE\\ck\xCEr\xCE/1/2\xCEr", value);
}

// A strength reduction factor nu: the constant or value (1 - f_ck/250).
std::string Nu(const char* symbol, double value, int form, const char* fck = "ck")
{
    if (form == 1)
        return Text("%s = %-5.2lf", symbol, value);
    return Text("%s = %-5.2lf(1 - f\xCE\\%s\xCEr/250)", symbol, value, fck);
}

void Column_Minimum(FILE* f, const char* clause, double value, double lower, int form)
{
    if (form == 1)
        Row(f, clause, Text("A\xCE\\s,min\xCEr = %-5.2lf", value), "Mindestbewehrung f\x81r St\x81tzen [cm\xFD]");
    else
        Row(f, clause, Text("A\xCE\\s,min\xCEr = %5.3lf N\xCE\\Ed\xCEr/f\xCE\\yd\xCEr", value),
            "Mindestbewehrung f\x81r St\x81tzen [cm\xFD]");
    if (lower > 0.0001)
        Row(f, blank, Text("\xF2 %-5.3lf A\xCE\\c\xCEr", lower));
}

}  // namespace

// ---------------------------------------------------------------------------
// Visibility.

int EC2_Print_Item_Flags()
{
    for (int& flag : ec2_print_items)
        flag = 0;
    const int number = Current_Application_Number();
    if (NAD_Uses_Item_Lists()) {
        for (int k = 0; k < EC2_PRINT_ITEMS; ++k)
            ec2_print_items[k] = NAD_Item_Is_Used(2, k);
        const int from_list = ec2_print_items[30] || ec2_print_items[31] ? 1 : 0;
        if (!from_list)
            ec2_print_items[30] = 1;
        return from_list;
    }
    auto set = [](std::initializer_list<int> items) {
        for (int k : items)
            ec2_print_items[k] = 1;
    };
    set({0, 2, 30});
    switch (number) {
    case 32: set({1, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29}); break;
    case 33:
    case 84: set({1, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28}); break;
    case 50:
    case 54:
        set({1, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 31});
        break;
    case 56: set({1, 3, 4, 10, 14, 18, 24, 26}); break;
    case 58: set({3, 4, 6, 10, 14, 18, 21, 24}); break;
    case 94: set({1, 3, 4, 8, 18, 25, 26}); break;
    case 103: set({1, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26}); break;
    case 104: set({1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24}); break;
    case 105: set({1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26}); break;
    case 114:
        set({1, 3, 10, 11, 17, 18, 21, 24, 31});
        ec2_print_items[30] = 0;
        break;
    case 115:
        set({1, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31});
        ec2_print_items[30] = 0;
        break;
    case 121: set({1, 3, 4, 10, 14, 17, 18, 21, 24}); break;
    case 220: set({1, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25}); break;
    case 242: set({1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25}); break;
    default: break;
    }
    if (NAD_Show_All_Items())
        for (int& flag : ec2_print_items)
            flag = 1;
    return 0;
}

// ---------------------------------------------------------------------------
// The three tables.

void Print_EC2_NAD_Parameters(FILE* f)
{
    if (!f || !Get_EC2_Parameters())
        return;
    NUMERIC_C_SCOPE c_numbers;
    NAD_Print_Head(f);
    EC2_Print_Item_Flags();
    Print_EC2_1_1_NAD_Parameters(f);
    if (ec2_print_items[27])
        Print_EC2_1_2_NAD_Parameters(f);
    if (ec2_print_items[31])
        Print_EC2_2_NAD_Parameters(f);
}

void Print_EC2_1_1_NAD_Parameters(FILE* f)
{
    const EC2_PARAMETER* set = f ? Get_EC2_Parameters() : nullptr;
    if (!set)
        return;
    const EC2_PARAMETER& p = *set;
    const int* item = ec2_print_items;
    const bool national = p.annex_version != 0;
    NUMERIC_C_SCOPE c_numbers;

    NAD_Title_Block(f, EN_1992_1_1, true);
    NAD_Table_Begin(f);
    if (item[0]) {
        // Programs for bridges only (item 30 clear) take the bridge factors.
        const double* gamma_c = item[30] ? p.gamma_c : p.gamma_c_2;
        const double* gamma_s = item[30] ? p.gamma_s : p.gamma_s_2;
        const char* const situations[EC2_SITUATIONS] = {
            "st\x84ndige und vor\x81" "bergehende Bemessungssituation", "Bemessungssituation f\x81r Erm\x81" "dung",
            "Bemessungssituation f\x81r Erdbeben", "au\xE1" "ergew\x94hnliche Bemessungssituation"};
        std::fprintf(f, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte f\x81r Beton und Betonstahl\n");
        for (int k = 0; k < (item[1] ? EC2_SITUATIONS : 1); ++k)
            std::fprintf(f, "              \xC0\xCE\\c\xCEr = %-5.2lf  \xC0\xCE\\s\xCEr = %-5.2lf        %s\n", gamma_c[k],
                         gamma_s[k], situations[k]);
        std::fprintf(f, " 2.4.2.4(2)   \xC0\xCE\\c\xCEr = %-5.2lf  \xC0\xCE\\s\xCEr = %-5.2lf        Grenzzustand der Gebrauchstauglichkeit\n",
                     p.gamma_c_sls, p.gamma_s_sls);
        if (item[31]) {
            std::fprintf(f, " 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
            std::fprintf(f, "              P\xCE\\sup\xCEr = %-5.2lf  P\xCE\\inf\xCEr = %-5.2lf    Sofortiger oder ohne Verbund\n",
                         p.r_sup_pre, p.r_inf_pre);
            std::fprintf(f, "              P\xCE\\sup\xCEr = %-5.2lf  P\xCE\\inf\xCEr = %-5.2lf    Nachtr\x84glicher Verbund\n",
                         p.r_sup_post, p.r_inf_post);
        }
    }
    if (item[2] && item[30])
        std::fprintf(f, " 3.1.6(1)P    \xBA\xCE\\cc\xCEr = %-5.2lf                   Abminderungsbeiwert f\x81r die Betondruckfestigkeit\n",
                     p.alpha_cc);
    if (item[3] && item[30])
        std::fprintf(f, " 3.1.6(2)P    \xBA\xCE\\ct\xCEr = %-5.2lf                   Abminderungsbeiwert f\x81r die Betonzugfestigkeit\n",
                     p.alpha_ct);
    if (item[6]) {
        std::fprintf(f, " 4.4.1.2(5)   Exp.Kl.  C\xCE\\min,dur\xCEr  \xA3" "c\xCE\\dur,\xC0\xCEr    Mindestbetondeckung in Abh\x84ngigkeit von der\n");
        for (int k = 0; k < EC2_EXPOSURE_CLASSES; ++k) {
            // The names fill their fields without a terminator at most.
            const std::string value = Text("%5.*s     %5.2lf     %5.2lf", EC2_EXPOSURE_NAME_SIZE, p.exposure_names[k],
                                           p.c_min_dur[k], p.dc_dur_gamma[k]);
            if (k == 0)
                Row(f, blank, value, "Expositionsklasse C\xCE\\min,dur\xCEr [cm]");
            else if (k == 1)
                Row(f, " 4.4.1.2(6)", value, "Mindestbetondeckung: additives Sicherheitselement \xA3" "c\xCE\\dur,\xC0\xCEr [cm]");
            else
                Row(f, blank, value);
        }
        Row(f, " 4.4.1.2(7)", Text("\xA3" "c\xCE\\dur,st\xCEr  = %-5.2lf", p.dc_dur_st),
            "Verringerung bei nichtrostendem Stahl [cm]");
        Row(f, " 4.4.1.2(8)", Text("\xA3" "c\xCE\\dur,add\xCEr = %-5.2lf", p.dc_dur_add),
            "Verringerung bei zus\x84tzlichem Schutz [cm]");
        std::fprintf(f, " 4.4.1.3(1)P  \xA3" "c\xCE\\dev\xCEr     = %-5.2lf             Vorhaltema\xE1 f\x81r die Betondeckung [cm]\n",
                     p.dc_dev);
    }
    if (item[32])
        std::fprintf(f, " 5.2(6)       \xB0\xCE\\0\xCEr = 1/%-5.0lf                  Imperfektion: Grundwert der Schiefstellung\n",
                     p.theta_0_denominator);
    if (item[7]) {
        const char* const factor = "(0.6+0.0014/\xBE\xCE\\cu2\xCEr)";
        Row(f, " 5.5(4)", Text("k\xCE\\1\xCEr = %-5.2lf", p.k1_redist), "Beiwerte zur Begrenzung des");
        Row(f, blank, Text("k\xCE\\2\xCEr = %-5.2lf%s", p.k2_redist, p.form_k2 == 1 ? "" : factor),
            "Umlagerungsverh\x84ltnisses");
        Row(f, blank, Text("k\xCE\\3\xCEr = %-5.2lf", p.k3_redist));
        Row(f, blank, Text("k\xCE\\4\xCEr = %-5.2lf%s", p.k4_redist, p.form_k4 == 1 ? "" : factor));
        Row(f, blank, Text("k\xCE\\5\xCEr = %-5.2lf", p.k5_redist));
        Row(f, blank, Text("k\xCE\\6\xCEr = %-5.2lf", p.k6_redist));
    }
    if (item[8]) {
        std::string value;
        if (p.form_lambda_lim == 1)
            value = Text("\xC5\xCE\\lim\xCEr = %-5.2lf", p.lambda_lim);
        else if (national)
            value = "\xC5\xCE\\lim\xCEr s. NA-DE";
        else
            value = Text("\xC5\xCE\\lim\xCEr = %-5.2lf / n\xCE/1/2\xCEr", p.lambda_lim);
        Row(f, " 5.8.3.1(1)", value, "Grenzwert der Schlankheit f\x81r Einzeldruckglieder");
    }
    if (item[9]) {
        Row(f, " 5.8.6(3)", Text("\xC0\xCE\\cE\xCEr = %-5.2lf", p.gamma_ce), "Teilsicherheitsbeiwert f\x81r den");
        Meaning_Row(f, "Elastizit\x84tsmodul des Betons");
    }
    if (item[10] && item[30]) {
        Row(f, " 6.2.2(1)", Text("C\xCE\\Rd,c\xCEr = %5.2lf / \xC0\xCE\\c\xCEr", p.c_rd_c),
            "Querkraftwiderstand ohne Querkraftbewehrung");
        Row(f, blank, Nu_Min(p.v_min, p.form_v_min));
        Row(f, blank, Text("k\xCE\\1\xCEr = %-5.2lf", p.k1_shear));
    }
    if (item[10])
        Row(f, " 6.2.2(6)", Nu("\xC7", p.nu_shear, p.form_nu), "Abminderungsbeiwert f\x81r die Druckstrebe (Querkraft)");
    if (item[11])
        Row(f, " 6.3.2(4)", Nu("\xC7", p.nu_torsion, p.form_nu), "Abminderungsbeiwert f\x81r die Druckstrebe (Torsion)");
    if (item[10] && item[30]) {
        Row(f, " 6.2.3(2)", Text("min cot \xB0 = %-5.2lf", p.cot_theta_min), "Grenzen der Druckstrebenneigung");
        Row(f, blank, Text("max cot \xB0 = %-5.2lf", p.cot_theta_max));
        Row(f, " 6.2.3(3)", Text("\xBA\xCE\\cw\xCEr = %-5.2lf", p.alpha_cw), "Beiwert zur Ber\x81" "cksichtigung des Spannungszustands");
        Row(f, blank, Nu("\xC7\xCE\\1\xCEr", p.nu_1, p.form_nu_1), "Abminderungsbeiwert f\x81r die Druckstrebenfestigkeit");
    }
    if (item[15]) {
        Row(f, " 6.2.4(4)", Text("cot \xB0\xCE\\fz\xCEr = %-5.2lf", p.cot_theta_f_tension), "Druckstrebenneigung im Zuggurt");
        Row(f, blank, Text("cot \xB0\xCE\\fd\xCEr = %-5.2lf", p.cot_theta_f_compression), "Druckstrebenneigung im Druckgurt");
        Row(f, " 6.2.4(6)", Text("k = %-5.2lf", p.k_flange), "Schubkraft ohne zus\x84tzliche");
        Meaning_Row(f, "Anschlussbewehrung");
    }
    if (item[16]) {
        // The names fill their fields without a terminator at most.
        const int n = EC2_JOINT_NAME_SIZE;
        std::fprintf(f, " 6.2.5(1)     c = %-4.2lf, \xC6 = %-4.2lf, \xC7 = %-4.2lf  Fugen: Rauhigkeitsbeiwerte f\x81r %.*se Fugen\n",
                     p.joint_c[0], p.joint_mu[0], p.joint_nu[0], n, p.joint_names[0]);
        for (int k = 1; k < EC2_JOINT_KINDS; ++k)
            std::fprintf(f, "              c = %-4.2lf, \xC6 = %-4.2lf, \xC7 = %-4.2lf         %.*se Fugen\n", p.joint_c[k],
                         p.joint_mu[k], p.joint_nu[k], n, p.joint_names[k]);
    }
    if (item[17]) {
        Row(f, " 6.8.4(1)", Text("\xC0\xCE\\F,fat\xCEr = %-5.2lf", p.gamma_f_fat), "Teilsicherheitsbeiwert f\x81r Erm\x81" "dungslasten");
        if (item[30]) {
            Row(f, " 6.8.7(1)", Text("k\xCE\\1\xCEr = %-5.2lf", p.k1_fatigue), "Beiwert f\x81r den Erm\x81" "dungsnachweis des");
            Meaning_Row(f, "Betons");
        }
    }
    if (item[18]) {
        Row(f, " 7.3.4(3)", Text("k\xCE\\3\xCEr = %-5.2lf", p.k3_crack), "Beiwerte f\x81r den Rissabstand bei");
        Meaning_Row(f, "abgeschlossenem Rissbild");
        Row(f, blank, Text("k\xCE\\4\xCEr = %-5.3lf", p.k4_crack), "Beiwerte f\x81r den Rissabstand bei");
        Meaning_Row(f, "abgeschlossenem Rissbild");
    }
    if (item[19]) {
        const char* const systems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragtr\x84ger"};
        for (int k = 0; k < 5; ++k)
            Row(f, " 7.4.2(2)", Text("K\xCE\\%-11.11s\xCEr = %-5.2lf", systems[k], p.k_system[k]),
                k == 0 ? "Beiwert f\x81r das statische System" : "");
    }
    if (item[20]) {
        Row(f, " 8.2(2)", Text("k\xCE\\1\xCEr = %-5.2lf", p.k1_bar_spacing), "lichter Abstand zwischen");
        Meaning_Row(f, "parallelen Betonst\x84hlen oder Stahllagen");
    }
    if (item[21]) {
        const char* meaning = "Mindestbewehrung f\x81r Balken und Platten [cm\xFD]";
        if (p.form_as_min_beam == 1)
            Row(f, " 9.2.1.1(1)", Text("A\xCE\\s,min\xCEr = %-5.2lf cm\xFD", p.as_min_beam), meaning);
        else if (national)
            Row(f, " 9.2.1.1(1)", "A\xCE\\s,min\xCEr s. NA-DE", meaning);
        else {
            Row(f, " 9.2.1.1(1)", Text("A\xCE\\s,min\xCEr = %5.2lf f\xCE\\ctm\xCEr/f\xCE\\yk\xCEr b\xCE\\t\xCEr d", p.as_min_beam),
                meaning);
            Row(f, blank, "\xF2 0.0013 b\xCE\\t\xCEr d");
        }
    }
    if (item[22])
        Row(f, " 9.2.1.2(1)", Text("\xBB\xCE\\1\xCEr = %-5.2lf", p.beta_1), "Einspannung am Endauflager");
    if (item[23])
        Row(f, " 9.2.1.4(1)", Text("\xBB\xCE\\2\xCEr = %-5.2lf", p.beta_2), "Feldbewehrung am Endauflager");
    if (item[24]) {
        const char* meaning = "Mindestbewehrungsgrad der Querkraftbewehrung";
        if (p.form_rho_w_min == 1)
            Row(f, " 9.2.2(5)", Text("\xCB\xCE\\w,min\xCEr = %-5.3lf", p.rho_w_min), meaning);
        else if (national)
            Row(f, " 9.2.2(5)", "\xCB\xCE\\w,min\xCEr s. NA-DE", meaning);
        else
            Row(f, " 9.2.2(5)",
                Text("\xCB\xCE\\w,min\xCEr = %5.3lf f\xCE\\ck\xCEr\xCE/1/2\xCEr / f\xCE\\yk\xCEr", p.rho_w_min), meaning);
    }
    if (item[25] && item[30])
        Column_Minimum(f, " 9.5.2(2)", p.as_min_column, p.as_min_column_lower, p.form_as_min_column);
    if (item[26]) {
        const char* meaning = "Vertikale Mindestbewehrung f\x81r W\x84nde [cm\xFD]";
        if (p.form_as_vmin_wall == 1)
            Row(f, " 9.6.2(1)", Text("A\xCE\\s,vmin\xCEr = %-5.3lf", p.as_vmin_wall), meaning);
        else if (national)
            Row(f, " 9.6.2(1)", "A\xCE\\s,vmin\xCEr s. NA-DE", meaning);
        else
            Row(f, " 9.6.2(1)", Text("A\xCE\\s,vmin\xCEr = %5.3lf A\xCE\\c\xCEr", p.as_vmin_wall), meaning);
    }
    if (item[4]) {
        Row(f, " 11.3.5(1)", Text("\xBA\xCE\\lcc\xCEr = %-5.2lf", p.alpha_lcc), "Leichtbeton: Abminderung der Druckfestigkeit");
        Row(f, " 11.3.5(2)", Text("\xBA\xCE\\lct\xCEr = %-5.2lf", p.alpha_lct), "Leichtbeton: Abminderung der Zugfestigkeit");
    }
    if (item[14]) {
        Row(f, " 11.6.1(1)", Text("C\xCE\\lRd,c\xCEr = %4.2lf / \xC0\xCE\\c\xCEr", p.c_lrd_c),
            "Leichtbeton: Querkraftwiderstand ohne");
        Meaning_Row(f, "Querkraftbewehrung");
        if (p.form_v_l_min == 1)
            Row(f, blank, Text("\xC7\xCE\\l,min\xCEr = %-5.3lf", p.v_l_min));
        else
            Row(f, blank,
                Text("\xC7\xCE\\l,min\xCEr = %6.4lf/\xC0\xCE\\c\xCEr k\xCE/3/2\xCEr f\xCE\\lck\xCEr\xCE/1/2\xCEr", p.v_l_min));
        Row(f, blank, Text("k\xCE\\l1\xCEr = %-5.2lf", p.k_l1));
        Row(f, " 11.6.1(2)", Nu("\xC7\xCE\\l\xCEr", p.nu_l_shear, p.form_nu_l, "lck"),
            "Leichtbeton: Abminderung Druckstrebe (Querkraft)");
    }
    if (item[12])
        Row(f, item[14] ? blank : " 11.6.1(2)", Nu("\xC7\xCE\\l\xCEr", p.nu_l_torsion, p.form_nu_l, "lck"),
            "Leichtbeton: Abminderung Druckstrebe (Torsion)");
    if (item[14] || item[12]) {
        Row(f, " 11.6.2(1)", Nu("\xC7\xCE\\" "1l\xCEr", p.nu_1l, p.form_nu_1l, "lck"), "Leichtbeton: Abminderungsbeiwert f\x81r die");
        Meaning_Row(f, "Druckstrebenfestigkeit");
    }
    if (item[5]) {
        Row(f, " 12.3.1(1)", Text("\xBA\xCE\\cc,pl\xCEr = %-5.2lf", p.alpha_cc_pl), "unbewehrter Beton: Abminderung der");
        Row(f, blank, Text("\xBA\xCE\\ct,pl\xCEr = %-5.2lf", p.alpha_ct_pl), "Druck- und Zugfestigkeit");
    }
    if (item[13]) {
        if (national)
            Row(f, " 12.6.3(2)", "k\xCE\\p\xCEr s. NA-DE", "unbewehrter Beton: Beiwert");
        else
            Row(f, " 12.6.3(2)", Text("k\xCE\\p\xCEr = %-5.2lf", p.k_p), "unbewehrter Beton: Beiwert");
        Meaning_Row(f, "bei der Querkraftbemessung");
    }
    NAD_Table_End(f);
}

void Print_EC2_1_2_NAD_Parameters(FILE* f)
{
    const EC2_PARAMETER* set = f ? Get_EC2_Parameters() : nullptr;
    if (!set)
        return;
    const EC2_PARAMETER& p = *set;
    NUMERIC_C_SCOPE c_numbers;
    ULX_reserveSpaceCM(f, 4.0f);
    NAD_Title_Block(f, EN_1992_1_2, false);
    ULX_setMarginsCM(f, 1, 0.0f, 0.0f);
    NAD_Table_Begin(f);
    std::fprintf(f, " 2.3(2)       \xC0\xCE\\M,fi\xCEr = %-5.2lf                 Materialsicherheitsbeiwert\n", p.gamma_m_fi);
    Row(f, Text(" 3.2.3(5)     Klasse %16s", p.steel_class_fire == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)").c_str(),
        "", "Betonstahl");
    const char* meaning = "thermische Leitf\x84higkeit des Betons";
    if (p.conductivity_mode == 1) {
        Row(f, " 3.3.3(1)", "\xC5\xCE\\c\xCEr = \xC5\xCE\\co\xCEr oder \xC5\xCE\\cu\xCEr", meaning);
        Row(f, blank, "s. Bemessungsoptionen");
    } else {
        Row(f, " 3.3.3(1)",
            Text("\xC5\xCE\\c\xCEr = \xC5\xCE\\cu\xCEr + %5.3lf (\xC5\xCE\\co\xCEr-\xC5\xCE\\cu\xCEr)", p.conductivity_factor),
            meaning);
    }
    Row(f, " 6.1(5)", Text("Klasse %1d (Tabelle 6.1N)", p.high_strength_class), "hochfester Beton");
    if (ec2_print_items[28])
        Row(f, " 6.4.2.1(3)", Text("k = %-5.3lf", p.k_high_strength), "hochfester Beton: Querschnittsreduktion");
    if (ec2_print_items[29])
        Row(f, " 6.4.2.2(2)", Text("k\xCE\\m\xCEr = %-5.3lf", p.k_m), "hochfester Beton: Momententragf\x84higkeit");
    NAD_Table_End(f);
}

void Print_EC2_2_NAD_Parameters(FILE* f)
{
    const EC2_PARAMETER* set = f ? Get_EC2_Parameters() : nullptr;
    if (!set)
        return;
    const EC2_PARAMETER& p = *set;
    const int* item = ec2_print_items;
    NUMERIC_C_SCOPE c_numbers;
    ULX_reserveSpaceCM(f, 4.0f);
    NAD_Title_Block(f, EN_1992_2, false);
    ULX_setMarginsCM(f, 1, 0.0f, 0.0f);
    NAD_Table_Begin(f);
    if (item[2])
        Row(f, " 3.1.6(101)P", Text("\xBA\xCE\\cc\xCEr = %-5.2lf", p.brg_alpha_cc),
            "Abminderungsbeiwert f\x81r die Betondruckfestigkeit");
    if (item[3])
        Row(f, " 3.1.6(102)P", Text("\xBA\xCE\\ct\xCEr = %-5.2lf", p.brg_alpha_ct),
            "Abminderungsbeiwert f\x81r die Betonzugfestigkeit");
    if (item[10]) {
        Row(f, " 6.2.2(101)", Text("C\xCE\\Rd,c\xCEr = %5.2lf / \xC0\xCE\\c\xCEr", p.brg_c_rd_c),
            "Querkraftwiderstand ohne Querkraftbewehrung");
        Row(f, blank, Nu_Min(p.brg_v_min, p.form_brg_v_min));
        Row(f, blank, Text("k\xCE\\1\xCEr = %-5.2lf", p.brg_k1_shear));
        Row(f, " 6.2.3(2)", Text("min cot \xB0 = %-5.2lf", p.brg_cot_theta_min), "Grenzen der Druckstrebenneigung");
        Row(f, blank, Text("max cot \xB0 = %-5.2lf", p.brg_cot_theta_max));
        Row(f, " 6.2.3(103)", Text("\xBA\xCE\\cw\xCEr = %-5.2lf", p.brg_alpha_cw),
            "Beiwert zur Ber\x81" "cksichtigung des Spannungszustands");
        Row(f, blank, Nu("\xC7\xCE\\1\xCEr", p.brg_nu_1, p.form_brg_nu_1), "Abminderungsbeiwert f\x81r die Druckstrebenfestigkeit");
    }
    if (item[17])
        Row(f, " 6.8.7(101)", Text("k\xCE\\1\xCEr = %-5.2lf", p.brg_k1_fatigue), "Beiwert f\x81r den Erm\x81" "dungsnachweis des Betons");
    if (item[2]) {
        Row(f, " 7.2(102)", Text("k\xCE\\1\xCEr = %-5.2lf", p.brg_k1_stress), "Begrenzung der Betondruckspannung");
        Row(f, " 7.2(3)", Text("k\xCE\\2\xCEr = %-5.2lf", p.brg_k2), "Betondruckspannung bei linearem Kriechen");
        Row(f, blank, Text("k\xCE\\3\xCEr = %-5.2lf", p.brg_k3), "Betonstahlspannung");
        Row(f, blank, Text("k\xCE\\4\xCEr = %-5.2lf", p.brg_k4), "Betonstahlspannung aus indirekter Einwirkung");
        Row(f, blank, Text("k\xCE\\5\xCEr = %-5.2lf", p.brg_k5), "Spannstahlspannung");
    }
    if (item[25])
        Column_Minimum(f, " 9.5.2(2)", p.brg_as_min_column, p.brg_as_min_column_lower, p.form_brg_as_min_column);
    NAD_Table_End(f);
}
