// Comparison, check and tab lines of verification texts.

#include "outputlist/iulxwrt.h"
#include "outputlist/iulxwrt_internal.h"

#include "core/numhelp.h"
#include "platform/numformat.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace iulxwrt;

namespace {

struct TAB_LINE_STATE {
    int style = 7;
    int columns = 0;
    int column = -1;
    bool open = false;
    bool pending_end = false;
    bool first_without_tab = false;
};

TAB_LINE_STATE& Tab_Line()
{
    static TAB_LINE_STATE tab_line;
    return tab_line;
}

// Relation of a - b, rounded to the decimals: -1, 0, 1.
int Rounded_Relation(double a, double b, int decimals)
{
    const double d = Round_To_Decimals(a - b, decimals);
    return d > 0 ? 1 : (d < 0 ? -1 : 0);
}

bool Relation_Holds(const char* relation, double x, double y, int decimals)
{
    const int r = Rounded_Relation(x, y, decimals);
    const std::string rel = relation ? relation : "";
    if (rel == "<=" || rel == "=<") return r <= 0;
    if (rel == ">=" || rel == "=>") return r >= 0;
    if (rel == "<") return r < 0;
    if (rel == ">") return r > 0;
    return true;
}

int Cell_Text(FILE* stream, const std::string& text)
{
    TAB_LINE_STATE& t = Tab_Line();
    if (!t.open)
        return t.column;
    if (t.pending_end) {
        List_End_Text(stream);
        t.pending_end = false;
    }
    List_Para_Set_Style(t.style);
    std::string cell = text.size() > static_cast<size_t>(LIST_TEXT_CHARS) ? text.substr(0, LIST_TEXT_CHARS) : text;
    if (t.column == t.columns - 1)
        cell += "\n";
    if (t.column == 0 && t.first_without_tab)
        List_Para_Print_Text(stream, cell.c_str());
    else
        List_Para_Print_Text(stream, ("\xCEt" + cell).c_str());
    t.column = t.columns > 0 ? (t.column + 1) % t.columns : 0;
    return t.column;
}

} // namespace

char List_Compare_Sign(double a, double b, int decimals, double tolerance)
{
    if (Round_To_Decimals(std::fabs(a - b), decimals) == 0.0)
        return '=';
    if (Round_To_Decimals(a - b, decimals) > 0.0)
        return '>';
    if (Round_To_Decimals(std::fabs(a - b) - tolerance, decimals) <= 0.0)
        return '\xF7';
    return '<';
}

char List_Compare_Sign_Exact(double a, double b, int decimals)
{
    return List_Compare_Sign(a, b, decimals, 0.0);
}

char List_Sign_For_Le_Check(double a, double b)
{
    return a < b ? '<' : (a > b ? '>' : '\xF3');
}

char List_Sign_For_Ge_Check(double a, double b)
{
    return a > b ? '>' : (a < b ? '<' : '\xF2');
}

double List_Copy_Sign(double a, double b)
{
    return b >= 0 ? std::fabs(a) : -std::fabs(a);
}

const char* List_Format_Comparison(double a, double b, int decimals, double tolerance, int type,
                                   const char* name, const char* unit)
{
    static char buffer[LIST_TEXT_CHARS + 1];
    NUMERIC_C_SCOPE c_numbers;
    const char sign = List_Compare_Sign(a, b, decimals, tolerance);
    // The unit and the name are texts, never formats: they are inserted
    // after the numbers are formatted.
    std::string text = unit ? Format("%.*f %s %c %.*f %s", decimals, a, unit, sign, decimals, b, unit)
                            : Format("%.*f %c %.*f", decimals, a, sign, decimals, b);
    if (name) {
        const int r = Rounded_Relation(a, b, decimals);
        bool append = false;
        double value = 0.0;
        switch (type) {
        case 2: append = r > 0; value = a; break;
        case 3: append = r < 0; value = b; break;
        case 4: append = r > 0; value = b; break;
        default: append = r < 0; value = a; break;
        }
        if (append)
            text += Format("  \x88 %s = %.*f %s", name, decimals, value, unit ? unit : "");
    }
    std::strncpy(buffer, text.c_str(), sizeof buffer - 1);
    buffer[sizeof buffer - 1] = '\0';
    return buffer;
}

char* List_Format_Check(const char* name, double x, const char* relation, double y, int decimals,
                        char* output)
{
    if (!output)
        return output;
    NUMERIC_C_SCOPE c_numbers;
    std::string text = Format("%.*f %c %.*f", decimals, x, List_Compare_Sign_Exact(x, y, decimals), decimals, y);
    if (!Relation_Holds(relation, x, y, decimals))
        text += Format("  \x88  %s = %.*f", name ? name : "", decimals, y);
    std::strncpy(output, text.c_str(), LIST_TEXT_CHARS);
    output[LIST_TEXT_CHARS] = '\0';
    return output;
}

int List_Write_Check(FILE* stream, const char* prefix, double x, const char* relation, double y,
                     int decimals, const char* middle, const char* success, const char* failure)
{
    char comparison[LIST_TEXT_CHARS + 1];
    List_Format_Check(nullptr, x, relation, y, decimals, comparison);
    // Only the comparison numbers: the arrow part belongs to List_Format_Check's own line.
    std::string numbers = comparison;
    const size_t arrow = numbers.find("  \x88");
    if (arrow != std::string::npos)
        numbers.resize(arrow);
    const bool holds = Relation_Holds(relation, x, y, decimals);
    const char* bold = holds ? "" : "\xCE" "b";
    const char* last = holds ? success : failure;
    const std::string line = Format("%s %s%s\xCEr %s %s%s", prefix ? prefix : "", bold, numbers.c_str(),
                                    middle ? middle : "", bold, last ? last : "");
    List_Write_Warning(stream, line.c_str(), holds || !failure);
    return holds ? 1 : 0;
}

void List_Set_Tab_Line_Style(int style) { Tab_Line().style = style; }
int List_Get_Tab_Line_Style() { return Tab_Line().style; }

void List_Tab_Line_Begin(int count, const double* positions)
{
    TAB_LINE_STATE& t = Tab_Line();
    if (count < 1 || !positions) {
        t = TAB_LINE_STATE{t.style, 0, -1, false, false, false};
        return;
    }
    List_Para_Set_Style(t.style);
    t.first_without_tab = Round_To_Decimals(positions[0], 2) == 0.0;
    if (!t.first_without_tab)
        List_Para_Set_Tabs(2, nullptr, positions, count);
    else if (count > 1)
        List_Para_Set_Tabs(2, nullptr, positions + 1, count - 1);
    if (t.open)
        t.pending_end = true;
    t.columns = count;
    t.open = true;
    t.column = 0;
}

void List_Tab_Line_Begin_2(double a, double b)
{
    const double p[2] = {a, b};
    List_Tab_Line_Begin(2, p);
}

void List_Tab_Line_Begin_3(double a, double b, double c)
{
    const double p[3] = {a, b, c};
    List_Tab_Line_Begin(3, p);
}

int List_Tab_Line_Printf(FILE* stream, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Format_V(format, args, LIST_TEXT_CHARS + 1);
    va_end(args);
    return Cell_Text(stream, text);
}

int List_Tab_Line_3(FILE* stream, const char* cell1, const char* cell2, const char* format, ...)
{
    Cell_Text(stream, cell1 ? cell1 : "");
    Cell_Text(stream, cell2 ? cell2 : "");
    va_list args;
    va_start(args, format);
    std::string text = Format_V(format, args, LIST_TEXT_CHARS + 1);
    va_end(args);
    return Cell_Text(stream, text);
}

int List_Tab_Line_Comparison(FILE* stream, const char* cell1, const char* cell2, const char* format1,
                             double a, char sign, const char* format2, double b)
{
    Cell_Text(stream, cell1 ? cell1 : "");
    Cell_Text(stream, cell2 ? cell2 : "");
    std::string third = Format(format1 ? format1 : "%g", a) + Format(" %c ", sign) + Format(format2 ? format2 : "%g", b);
    return Cell_Text(stream, third);
}

int List_Tab_Line_Comparison_Marked(FILE* stream, const char* cell1, const char* cell2,
                                    const char* format1, double a, char sign, const char* format2,
                                    double b, int plain, const char* suffix)
{
    if (plain)
        return List_Tab_Line_Comparison(stream, cell1, cell2, format1, a, sign, format2, b);
    Cell_Text(stream, cell1 ? cell1 : "");
    Cell_Text(stream, cell2 ? cell2 : "");
    std::string third = "\xCE" "b" + Format(format1 ? format1 : "%g", a) + "\xCE" "b" + Format(" %c ", sign) +
                        "\xCE" "b" + Format(format2 ? format2 : "%g", b) + "\xCE" "b" + "  " + (suffix ? suffix : "");
    const int column = Cell_Text(stream, third);
    const double b1 = List_Para_Get_Measure_B1();
    List_Para_Add_Indent(-0.38);
    List_Para_Set_Measure_B1(Margins().text_width);
    List_Para_Print_Text(stream, "\xCE" "b!!\n");
    List_Para_Set_Measure_B1(b1);
    return column;
}

void List_Tab_Line_Indent(double n) { List_Para_Add_Indent(n * 0.38); }

void List_Tab_Line_End(FILE* stream)
{
    List_End_Text(stream);
    const int style = Tab_Line().style;
    Tab_Line() = TAB_LINE_STATE();
    Tab_Line().style = style;
}
