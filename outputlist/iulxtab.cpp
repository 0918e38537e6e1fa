// Table writer: one "#SHOWTABLE" block per table with group, header and unit
// lines, tab positions, formatted and marked cells, the sum row and the
// footnotes of the table.

#include "outputlist/iulxwrt.h"
#include "outputlist/iulxwrt_internal.h"

#include "core/message.h"
#include "core/numhelp.h"
#include "core/ttool.h"
#include "platform/numformat.h"
#include "platform/ulxlayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

using namespace iulxwrt;

namespace {

struct FOOTNOTE {
    int key = 0;
    std::string mark;
    std::string text;
    int uses = 0;
};

struct TABLE_STATE {
    int capacity = 0;
    int long_rows = LIST_LONG_TABLE_ROWS;
    bool tables = true;
    std::vector<FOOTNOTE> footnotes;
    const int* half_rule_rows = nullptr;
    int compare_column = -1;
};

TABLE_STATE& Table()
{
    static TABLE_STATE table;
    return table;
}

enum SENTINEL { NONE, MINUS_INF, PLUS_INF, NOT_AVAILABLE, AUTO_VALUE, DASHES, BLANK };

bool Near(double value, double sentinel)
{
    return std::fabs(value - sentinel) <= 1e-6 * std::fabs(sentinel);
}

// Sentinels are recognised on the value rounded to two decimals, the way the
// callers store them.
SENTINEL Sentinel_Of(double value)
{
    // A value that is not a finite number is no value of a cell: it shows
    // as the dashes of one that was not computed, never as "inf" or "nan",
    // and stays out of the extremes.
    if (!std::isfinite(value))
        return DASHES;
    if (std::fabs(value) < 0.5e100)
        return NONE;
    const double r = Round_To_Decimals(value, 2);
    if (Near(r, LIST_MINUS_INFINITE)) return MINUS_INF;
    if (Near(r, LIST_PLUS_INFINITE)) return PLUS_INF;
    if (Near(r, LIST_NOT_AVAILABLE)) return NOT_AVAILABLE;
    if (Near(r, LIST_AUTO)) return AUTO_VALUE;
    if (Near(r, LIST_DASHES)) return DASHES;
    if (Near(r, LIST_BLANK)) return BLANK;
    return NONE;
}

bool Skipped_In_Extremes(double value)
{
    const SENTINEL s = Sentinel_Of(value);
    return s == NOT_AVAILABLE || s == AUTO_VALUE || s == DASHES || s == BLANK;
}

bool Kind_Is(const char* kind, const char* prefix)
{
    return std::strncmp(kind, prefix, std::strlen(prefix)) == 0;
}

bool Is_Text_Kind(const char* kind) { return Kind_Is(kind, "TXT"); }
bool Is_Rebar_Kind(const char* kind) { return Kind_Is(kind, "GEW"); }

bool Is_Numeric_Kind(const char* kind)
{
    return !(Is_Text_Kind(kind) || Is_Rebar_Kind(kind) || std::strcmp(kind, "CHAR") == 0 ||
             std::strcmp(kind, "ZZ") == 0);
}

std::string Unit_Of(const char* kind)
{
    if (Is_Text_Kind(kind) || Is_Rebar_Kind(kind))
        return std::strlen(kind) > 3 ? std::string(kind + 3) : std::string();
    if (std::strcmp(kind, "CHAR") == 0 || std::strcmp(kind, "ZZ") == 0)
        return std::string();
    return kind;
}

std::string Bounded(const char* text, size_t size)
{
    return std::string(text, strnlen(text, size));
}

double Value_At(const List_Table_Column& c, int row)
{
    const char* base = static_cast<const char*>(c.values);
    if (!base)
        return 0.0;
    double value;
    const size_t offset = c.stride > 0 ? static_cast<size_t>(row) * static_cast<size_t>(c.stride)
                                       : static_cast<size_t>(row) * sizeof(double);
    std::memcpy(&value, base + offset, sizeof value);
    return value;
}

std::vector<double> Gather(const List_Table_Column& c, int nrows)
{
    std::vector<double> values(static_cast<size_t>(nrows));
    for (int i = 0; i < nrows; ++i)
        values[static_cast<size_t>(i)] = Value_At(c, i);
    return values;
}

int Longest_Mark()
{
    int longest = 0;
    for (const FOOTNOTE& f : Table().footnotes)
        longest = std::max(longest, MT_String_Length(f.mark.c_str()));
    return longest;
}

std::string Blanks(int n) { return std::string(static_cast<size_t>(std::max(n, 0)), ' '); }

std::string Right_Aligned(const std::string& text, int width)
{
    return Blanks(width - MT_String_Length(text.c_str())) + text;
}

std::string Number_Text(double value, int width, int decimals)
{
    char buffer[FORMAT_NUMBER_CHARS];
    formatNumber(value, decimals == 0 ? FORMAT_NUMBER_INTEGER : 0, width, 0, decimals, buffer);
    return buffer;
}

std::string Sentinel_Text(SENTINEL s, int width)
{
    switch (s) {
    case MINUS_INF: return Right_Aligned("-\xEC  ", width);
    case PLUS_INF: return Right_Aligned(" \xEC  ", width);
    case NOT_AVAILABLE: return Right_Aligned("n.e. ", width);
    case AUTO_VALUE: return Right_Aligned("auto", width);
    case DASHES: return Right_Aligned("---", width);
    default: return Blanks(width);
    }
}

// The mark "╬/m╬r" of a footnote key; counts one use of the footnote.
std::string Footnote_Mark(const int* key)
{
    if (!key || *key == 0)
        return std::string();
    for (FOOTNOTE& f : Table().footnotes)
        if (f.key == *key) {
            f.uses++;
            return "\xCE/" + f.mark + "\xCEr";
        }
    return std::string();
}

// One cell of a column at the computed width; mark: 1 "╬u", bold: 1 bold.
std::string Cell(const List_Table_Column& c, int row, int width, bool marked, bool bold,
                 const int* footnote_key)
{
    const bool footnotes = footnote_key != nullptr;
    const int mark_width = footnotes ? Longest_Mark() : 0;
    std::string mark = footnotes ? Footnote_Mark(footnote_key) : std::string();
    const std::string mark_field = mark + Blanks(mark_width - MT_String_Length(mark.c_str()));
    const int w = width - mark_width;
    std::string cell;
    if (Is_Text_Kind(c.kind)) {
        const int stride = std::max(c.width, c.decimals);
        std::string text;
        if (c.values && stride > 0)
            text = Bounded(static_cast<const char*>(c.values) + static_cast<size_t>(row) * static_cast<size_t>(stride),
                           static_cast<size_t>(stride));
        if (static_cast<int>(text.size()) > LIST_TABLE_TEXT_MAX)
            text = "?????";
        const int field = std::max(w - 1, 0);
        if (static_cast<int>(text.size()) > field)
            text.resize(static_cast<size_t>(field));
        cell = "  " + text + Blanks(field - MT_String_Length(text.c_str()));
        return cell + mark_field;
    }
    if (std::strcmp(c.kind, "CHAR") == 0) {
        std::string field = Blanks(w);
        const char* chars = static_cast<const char*>(c.values);
        if (chars && w > 0)
            field[static_cast<size_t>(w / 2)] = chars[row];
        return " " + field + mark_field;
    }
    // Reinforcement cells stay blank: the field layout of their 304-byte bar records is not known here.
    if (Is_Rebar_Kind(c.kind))
        return " " + Blanks(w) + mark_field;
    std::string text;
    if (std::strcmp(c.kind, "ZZ") == 0) {
        text = Number_Text(row + std::max(1, c.decimals), w, 0);
    } else {
        const double value = Value_At(c, row);
        const SENTINEL s = Sentinel_Of(value);
        if (s != NONE) {
            text = Sentinel_Text(s, w);
            return (bold ? " \xCE" "b" + text + "\xCEr" : " " + text) + mark_field;
        }
        const double v = value * c.factor;
        if (Unit_Of(c.kind).find("cm\xCE/2") != std::string::npos && std::fabs(v) < 1e-8) {
            text = Blanks(w);
            if (w > 0)
                text[static_cast<size_t>(w / 2)] = '-';
        } else {
            text = Number_Text(v, w, c.decimals);
        }
    }
    if (marked)
        cell = " \xCEu" + text + "\xCEr";
    else if (bold)
        cell = " \xCE" "b" + text + "\xCEr";
    else
        cell = " " + text;
    return cell + mark_field;
}

int Round_Half_Away(double x)
{
    return static_cast<int>(x < 0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5));
}

// A header or unit text placed in a field of width + 1 characters.
std::string Place(const std::string& raw, int width, int decimals, bool allow_align)
{
    std::string text = raw;
    char align = 0;
    if (allow_align && !text.empty() && (text[0] == '-' || text[0] == '+')) {
        align = text[0];
        text.erase(0, 1);
    }
    if (text.empty())
        return Blanks(width + 1);
    const int len = MT_String_Length(text.c_str());
    int pad;
    if (align == '-') {
        pad = 1;
    } else if (align == '+') {
        pad = width + 1 - len;
    } else {
        pad = 1 + Round_Half_Away((width - len) / 2.0);
        if (decimals > 0 && pad + len < width + 1 - decimals)
            pad = width + 1 - decimals - len;
    }
    pad = std::max(pad, 0);
    return Blanks(pad) + text + "\xCEr" + Blanks(width + 1 - pad - len);
}

void Append_Capped(std::string& line, int& position, const std::string& field, int visual)
{
    if (position + visual > LIST_LINE_COLUMNS)
        return;
    line += field;
    position += visual;
}

void Note_Line(FILE* stream, const std::string& text)
{
    Note_Line_Text(stream, text.size() > static_cast<size_t>(LIST_TEXT_CHARS) ? text.substr(0, LIST_TEXT_CHARS) : text,
                   false);
}

} // namespace

List_Table_Column* List_Alloc_Table_Columns(int n, List_Table_Column** columns)
{
    if (!columns)
        return nullptr;
    if (n < 1) {
        Tool_Free(columns);
        Table().capacity = 0;
        return nullptr;
    }
    void* block = Tool_Realloc(*columns, n * static_cast<int>(sizeof(List_Table_Column)), 0);
    List_Table_Column* array = static_cast<List_Table_Column*>(block);
    for (int i = 0; i < n; ++i)
        new (&array[i]) List_Table_Column();
    *columns = array;
    Table().capacity = n;
    return array;
}

int List_Column_Extreme_Index(int mode, int n, const double* values, const int* row_flags)
{
    if (n < 1 || !values)
        return -1;
    int best = -1;
    double best_value = 0.0;
    for (int i = 0; i < n; ++i) {
        if (row_flags && !row_flags[i])
            continue;
        const double v = values[i];
        if (Skipped_In_Extremes(v))
            continue;
        const double key = (mode == 2 || mode == 3) ? std::fabs(v) : v;
        const bool better = best < 0 || ((mode == 0 || mode == 2) ? key > best_value : key < best_value);
        if (better) {
            best = i;
            best_value = key;
        }
    }
    return best;
}

int List_Format_Table_Cell(const char* kind, const void* values, int row, int width,
                           int column_width, int decimals, double factor, int mark, int bold,
                           char* output, const int* footnote_key)
{
    if (!output)
        return 0;
    List_Table_Column c;
    Copy_String_Bounded(c.kind, kind ? kind : "ZZ", static_cast<int>(sizeof c.kind));
    c.values = values;
    c.width = column_width;
    c.decimals = decimals;
    c.factor = factor;
    std::string cell = Cell(c, row, width, mark != 0, bold != 0, footnote_key);
    Copy_String_Bounded(output, cell.c_str(), LIST_TABLE_CELL_CHARS);
    return static_cast<int>(std::strlen(output));
}

int List_Footnote_Add(int key, const char* mark, const char* text)
{
    std::string m = mark ? Bounded(mark, LIST_FOOTNOTE_MARK_CHARS) : std::string();
    for (const FOOTNOTE& f : Table().footnotes) {
        if (f.key == key)
            return 0;
        const int compared = std::strcmp(f.mark.c_str(), m.c_str());
        if (compared == 0)
            return compared;
    }
    FOOTNOTE f;
    f.key = key;
    f.mark = m;
    f.text = text ? Bounded(text, LIST_FOOTNOTE_TEXT_CHARS) : std::string();
    std::vector<FOOTNOTE>& list = Table().footnotes;
    if (list.size() == list.capacity())
        list.reserve(list.size() + LIST_FOOTNOTE_GROWTH);
    list.push_back(f);
    return static_cast<int>(list.size());
}

int List_Footnote_Count() { return static_cast<int>(Table().footnotes.size()); }
void List_Footnote_Clear() { Table().footnotes.clear(); }
void List_Set_Long_Table_Rows(int n) { Table().long_rows = n; }
void List_Set_Tables(int on) { Table().tables = on != 0; }

int List_Column_Is_Numeric(const List_Table_Column* column)
{
    return column && Is_Numeric_Kind(column->kind) ? 1 : 0;
}

int List_Text_Visual_Width(const char* text)
{
    if (!text)
        return 0;
    int script_chars = 0;
    bool in_script = false;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (*p == 0xCE && p[1]) {
            if (p[1] == '\\' || p[1] == '/')
                in_script = true;
            else if (p[1] == 'r')
                in_script = false;
            ++p;
            continue;
        }
        if (in_script)
            ++script_chars;
    }
    return static_cast<int>(MT_String_Length(text) - 0.2 * script_chars);
}

void UlxTabelle(FILE* stream, int ncols, int nrows, const List_Table_Column* columns,
                const int* row_flags, const int* rule_rows, int mode, int options,
                const int* caption_counts, const char* const* caption_lines, int footnote_count,
                const char* const* footnote_lines)
{
    TABLE_STATE& state = Table();
    if (!stream || !state.tables || ncols < 1 || nrows < 1 || !columns) {
        if (stream && (options & LIST_TABLE_LONG))
            ULX_setFlags(stream, 896);
        return;
    }
    if (ncols > state.capacity) {
        // The caller described more columns than it allocated: refuse this
        // table, say so, and let the program and the document go on.
        const int previous = Get_Message_Mode();
        Set_Message_Mode(0);
        Message_Printf("%s", LIST_TABLE_COLUMNS_TEXT);
        Set_Message_Mode(previous);
        return;
    }
    NUMERIC_C_SCOPE c_numbers;
    const std::vector<List_Table_Column> cols(columns, columns + ncols);
    const size_t nc = static_cast<size_t>(ncols);
    const size_t nr = static_cast<size_t>(nrows);

    if (options & LIST_TABLE_NORMAL_FLAGS)
        ULX_setFlags(stream, 896);
    else if ((options & LIST_TABLE_LONG) || nrows >= state.long_rows)
        ULX_setFlags(stream, 640);

    std::vector<int> numeric(nc);
    std::vector<std::vector<double>> values(nc);
    for (size_t j = 0; j < nc; ++j) {
        numeric[j] = Is_Numeric_Kind(cols[j].kind) && cols[j].values ? 1 : 0;
        if (numeric[j])
            values[j] = Gather(cols[j], nrows);
    }

    // Row selection.
    std::vector<int> selected(nr, 1);
    if (options & (LIST_TABLE_CONDENSED | LIST_TABLE_EXTREMES_ONLY)) {
        std::fill(selected.begin(), selected.end(), 0);
        if (options & LIST_TABLE_CONDENSED) {
            selected[0] = 1;
            selected[nr - 1] = 1;
        }
        const int compare = state.compare_column;
        const bool compare_valid = compare >= 0 && compare < ncols && numeric[static_cast<size_t>(compare)];
        for (size_t j = 0; j < nc; ++j) {
            if (!numeric[j])
                continue;
            const std::vector<double>& v = values[j];
            selected[static_cast<size_t>(Index_Of_Max(nrows, v.data()))] = 1;
            selected[static_cast<size_t>(Index_Of_Min(nrows, v.data()))] = 1;
            if (!(options & LIST_TABLE_CONDENSED) || nrows < 3)
                continue;
            const int d = cols[j].decimals;
            for (size_t l = 0; l + 2 < nr; ++l) {
                const double d1 = Round_To_Decimals(v[l + 1] - v[l], d);
                const double d2 = Round_To_Decimals(v[l + 2] - v[l + 1], d);
                if (d1 != 0.0 && d2 != 0.0 && ((d1 < 0) != (d2 < 0)))
                    selected[l + 1] = 1;
            }
            for (size_t l = 0; l + 1 < nr; ++l) {
                const double a = Round_To_Decimals(v[l], d);
                const double b = Round_To_Decimals(v[l + 1], d);
                if (a != 0.0 && b != 0.0 && ((a < 0) != (b < 0)))
                    selected[l] = selected[l + 1] = 1;
                if (compare_valid) {
                    const std::vector<double>& cv = values[static_cast<size_t>(compare)];
                    const int cd = cols[static_cast<size_t>(compare)].decimals;
                    if (Round_To_Decimals(cv[l], cd) == Round_To_Decimals(cv[l + 1], cd) && a != b)
                        selected[l] = selected[l + 1] = 1;
                }
            }
        }
    }
    if (row_flags)
        for (size_t i = 0; i < nr; ++i)
            if (!row_flags[i])
                selected[i] = 0;

    // Column extremes: A the smallest kind, B the largest kind.
    std::vector<int> mark1_a(nc, -1), mark1_b(nc, -1), mark2_a(nc, -1), mark2_b(nc, -1);
    auto marks = [&](int mark, const std::vector<double>& v, int& a, int& b) {
        switch (mark) {
        case 0: break;
        case -2: a = List_Column_Extreme_Index(3, nrows, v.data(), selected.data()); break;
        case -1: a = List_Column_Extreme_Index(1, nrows, v.data(), selected.data()); break;
        case 2: b = List_Column_Extreme_Index(2, nrows, v.data(), selected.data()); break;
        case 3:
            a = List_Column_Extreme_Index(3, nrows, v.data(), selected.data());
            b = List_Column_Extreme_Index(2, nrows, v.data(), selected.data());
            break;
        default: b = List_Column_Extreme_Index(0, nrows, v.data(), selected.data()); break;
        }
    };
    for (size_t j = 0; j < nc; ++j) {
        if (!numeric[j])
            continue;
        marks(cols[j].mark_1, values[j], mark1_a[j], mark1_b[j]);
        marks(cols[j].mark_2, values[j], mark2_a[j], mark2_b[j]);
    }

    // Sums over all rows.
    std::vector<double> sums(nc, LIST_DASHES);
    bool any_sum = false;
    for (size_t j = 0; j < nc; ++j) {
        if (!cols[j].sum || !numeric[j])
            continue;
        any_sum = true;
        double sum = 0.0;
        for (size_t i = 0; i < nr; ++i) {
            const double v = values[j][i];
            if (Near(Round_To_Decimals(v, 3), LIST_NOT_AVAILABLE)) {
                sum = LIST_NOT_AVAILABLE;
                break;
            }
            const SENTINEL s = Sentinel_Of(v);
            if (s == DASHES || s == BLANK || s == AUTO_VALUE)
                continue;
            sum += v * cols[j].factor;
        }
        sums[j] = sum;
    }

    // Widths.
    const int mark_width = Longest_Mark();
    std::vector<int> width(nc);
    for (size_t j = 0; j < nc; ++j) {
        const List_Table_Column& c = cols[j];
        int w = c.width;
        if (!(options & LIST_TABLE_NO_HEADER_WIDTHS)) {
            std::string header = Bounded(c.header, sizeof c.header);
            if (!header.empty() && (header[0] == '-' || header[0] == '+'))
                header.erase(0, 1);
            w = std::max(w, List_Text_Visual_Width(header.c_str()) + (j > 0 ? 1 : 0));
            const std::string unit = Unit_Of(c.kind);
            w = std::max(w, List_Text_Visual_Width(unit.c_str()) + 1);
        }
        if ((options & LIST_TABLE_WIDEN_TO_VALUES) && numeric[j]) {
            double largest = 0.0;
            for (size_t i = 0; i < nr; ++i)
                if (Sentinel_Of(values[j][i]) == NONE)
                    largest = std::max(largest, std::fabs(values[j][i] * c.factor));
            w = std::max(w, static_cast<int>(Number_Text(largest, 0, c.decimals).size()) + 1);
        }
        if (c.footnote_keys)
            w += mark_width;
        width[j] = std::min(w, LIST_LINE_COLUMNS);
    }

    // Header lines.
    bool groups = false;
    for (const List_Table_Column& c : cols)
        if (c.group_header[0])
            groups = true;
    std::string group_line, header_line, unit_line;
    int gpos = 0, hpos = 0, upos = 0;
    for (size_t j = 0; j < nc; ++j) {
        const List_Table_Column& c = cols[j];
        if (groups) {
            const std::string group = Bounded(c.group_header, sizeof c.group_header);
            if (group == "=") {
                // Covered by the span of the group to the left.
            } else if (group.empty()) {
                Append_Capped(group_line, gpos, Blanks(width[j] + 1), width[j] + 1);
            } else {
                int span = width[j];
                for (size_t k = j + 1; k < nc && std::strcmp(cols[k].group_header, "=") == 0; ++k)
                    span += 1 + width[k];
                const int len = MT_String_Length(group.c_str());
                const int pad = std::max(Round_Half_Away((span - len) / 2.0), 0);
                Append_Capped(group_line, gpos, Blanks(pad) + group + "\xCEr" + Blanks(span + 1 - pad - len),
                              std::max(span + 1, pad + len));
            }
        }
        const std::string header = Place(Bounded(c.header, sizeof c.header), width[j], c.decimals, true);
        Append_Capped(header_line, hpos, header, std::max(width[j] + 1, MT_String_Length(header.c_str())));
        const std::string unit = Place(Unit_Of(c.kind), width[j], c.decimals, false);
        Append_Capped(unit_line, upos, unit, std::max(width[j] + 1, MT_String_Length(unit.c_str())));
    }

    if (!(options & LIST_TABLE_NO_MOVES))
        ULX_setYPositionCM(stream, 1, 0.1f);
    if (caption_counts) {
        Raw(stream, "#SHOWTABLE\n %d %d %d\n", caption_counts[0], caption_counts[1], caption_counts[2]);
        const int captions = std::max(caption_counts[0], 0) + std::max(caption_counts[1], 0) +
                             std::max(caption_counts[2], 0);
        for (int i = 0; i < captions; ++i)
            Raw(stream, " %s\n", caption_lines && caption_lines[i] ? caption_lines[i] : "");
    } else {
        Raw(stream, "#SHOWTABLE\n 0 0 0\n");
    }
    int tab_count = 0;
    for (size_t j = 0; j + 1 < nc; ++j)
        if (cols[j].tab_stop)
            ++tab_count;
    Raw(stream, (options & LIST_TABLE_NO_UNITS) ? " %d 0 -1 -1 %d" : " %d 1 -1 -1 %d", groups ? 2 : 1,
        tab_count);
    if (options & LIST_TABLE_COMPACT)
        Raw(stream, " 0 0 0 0 0 0 0 %d", 2);
    Raw(stream, "\n");
    if (ncols > 1) {
        double position = 0.0;
        for (size_t j = 1; j < nc; ++j) {
            position += width[j - 1] + 1;
            if (cols[j - 1].tab_stop)
                Raw(stream, " %f", position);
        }
        Raw(stream, "\n");
    }
    if (groups)
        Raw(stream, " %s\n", group_line.c_str());
    Raw(stream, " %s\n", header_line.c_str());
    if (!(options & LIST_TABLE_NO_UNITS))
        Raw(stream, " %s\n", unit_line.c_str());

    // Table-wide extreme (values without factor).
    int extreme_col = -1, extreme_row = -1;
    auto scan = [&](size_t j, bool largest) {
        const int i = List_Column_Extreme_Index(largest ? 0 : 1, nrows, values[j].data(), selected.data());
        if (i < 0)
            return;
        const double v = values[j][static_cast<size_t>(i)];
        if (extreme_row < 0 || (largest ? v > values[static_cast<size_t>(extreme_col)][static_cast<size_t>(extreme_row)]
                                        : v < values[static_cast<size_t>(extreme_col)][static_cast<size_t>(extreme_row)])) {
            extreme_col = static_cast<int>(j);
            extreme_row = i;
        }
    };
    if (mode > ncols || mode < -ncols) {
        for (size_t j = 0; j < nc; ++j)
            if (numeric[j])
                scan(j, mode > 0);
    } else if (mode != 0) {
        const size_t j = static_cast<size_t>(std::abs(mode) - 1);
        if (numeric[j])
            scan(j, mode > 0);
    }
    const bool extreme_bold = mode == 999 || mode == -999 || mode == 999999;
    const bool extreme_u = !extreme_bold && (mode > ncols || mode < -ncols);

    // Rows.
    // The row printed last gets no rule line under it.
    int last_printed = -1;
    for (size_t i = 0; i < nr; ++i)
        if (selected[i] && (last_printed < 0 || !(options & LIST_TABLE_REVERSED)))
            last_printed = static_cast<int>(i);
    for (size_t k = 0; k < nr; ++k) {
        const size_t i = (options & LIST_TABLE_REVERSED) ? nr - 1 - k : k;
        if (!selected[i])
            continue;
        if (options & LIST_TABLE_SKIP_ZERO_ROWS) {
            bool all_zero = true;
            for (size_t j = 0; j < nc; ++j)
                if (numeric[j] && Round_To_Decimals(values[j][i] * cols[j].factor, cols[j].decimals) != 0.0)
                    all_zero = false;
            if (all_zero)
                continue;
        }
        std::string line;
        const int row = static_cast<int>(i);
        for (size_t j = 0; j < nc; ++j) {
            const List_Table_Column& c = cols[j];
            bool marked = numeric[j] && (row == mark1_a[j] || row == mark1_b[j]);
            bool bold = (numeric[j] && (row == mark2_a[j] || row == mark2_b[j])) || (c.bold_rows && c.bold_rows[i]);
            if (static_cast<int>(j) == extreme_col && row == extreme_row) {
                if (extreme_bold)
                    bold = true;
                if (extreme_u)
                    marked = true;
            }
            line += Cell(c, row, width[j], marked, bold, c.footnote_keys ? &c.footnote_keys[i] : nullptr);
        }
        Raw(stream, "%s", line.c_str());
        if (state.half_rule_rows && state.half_rule_rows[i])
            Raw(stream, "\n \xCE{\xCEL 0 -1 -1 %f %f }", 0.5, 0.5);
        const bool last = row == last_printed;
        if (rule_rows && rule_rows[i] && !last)
            Raw(stream, " \xCE{\xCEL 0 -1 -1 %f %f }", 1.0, 1.0);
        Raw(stream, "\n");
    }

    if (any_sum) {
        std::string line;
        bool sigma = false;
        for (size_t j = 0; j < nc; ++j) {
            const List_Table_Column& c = cols[j];
            std::string field;
            if (!c.sum || !numeric[j]) {
                field = Blanks(width[j]);
                if (!sigma && width[j] > 0) {
                    const bool zz = std::strcmp(c.kind, "ZZ") == 0;
                    field[static_cast<size_t>(zz ? width[j] - 1 : std::min(1, width[j] - 1))] = '\xB2';
                    sigma = true;
                }
            } else if (Near(sums[j], LIST_NOT_AVAILABLE)) {
                field = Right_Aligned("n.e. ", width[j]);
            } else {
                field = Number_Text(sums[j], width[j], c.decimals);
            }
            line += " " + field;
        }
        Raw(stream, "%s \xCE{\xCEL 0 -1 -1 %f %f }\n", line.c_str(), 0.0, 0.0);
    }
    Raw(stream, "#END_OF_TEXT\n");
    if (!(options & LIST_TABLE_NO_MOVES))
        ULX_setYPositionCM(stream, 1, -0.4f);

    if (!state.footnotes.empty()) {
        const float left = Margins().left;
        ULX_reserveSpaceCM(stream, static_cast<float>(state.footnotes.size() * 0.286));
        ULX_setYPositionCM(stream, 1, -0.114f);
        for (const FOOTNOTE& f : state.footnotes)
            if (f.uses > 0)
                Note_Line(stream, "\xCE/" + f.mark + "\xCEr " + f.text);
        ULX_setYPositionCM(stream, 1, 0.228f);
        Margins().left = left;
        ULX_setMarginsCM(stream, 1, Margins().left, Margins().right);
    }
    if (footnote_count > 0 && footnote_lines) {
        ULX_reserveSpaceCM(stream, static_cast<float>(footnote_count * 0.286));
        ULX_setYPositionCM(stream, 1, -0.19f);
        for (int i = 0; i < footnote_count; ++i)
            Note_Line(stream, footnote_lines[i] ? footnote_lines[i] : "");
        ULX_setYPositionCM(stream, 1, 0.19f);
    }
    if (options & LIST_TABLE_LONG)
        ULX_setFlags(stream, 896);
}

void List_Table_Options_Init(List_Table_Options* options, int nrows)
{
    if (!options)
        return;
    *options = List_Table_Options();
    if (nrows > 0) {
        options->print_rows = new int[static_cast<size_t>(nrows)];
        std::fill(options->print_rows, options->print_rows + nrows, 1);
    }
}

void List_Table_Options_Free(List_Table_Options* options)
{
    if (!options)
        return;
    delete[] options->print_rows;
    options->print_rows = nullptr;
}

void List_Table_With_Options(FILE* stream, int nrows, int ncols, const List_Table_Column* columns,
                             const List_Table_Options* options)
{
    const List_Table_Options defaults;
    const List_Table_Options& o = options ? *options : defaults;
    TABLE_STATE& state = Table();
    state.half_rule_rows = o.half_rule_rows;
    state.compare_column = o.compare_column;
    UlxTabelle(stream, ncols, nrows, columns, o.print_rows, o.rule_rows, 0, o.flags, nullptr, nullptr,
               o.footnote_count, o.footnote_lines);
    state.half_rule_rows = nullptr;
    state.compare_column = -1;
}
