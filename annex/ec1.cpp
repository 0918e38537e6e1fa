// The snow and wind tables of EN 1991: definitions, value blocks per annex,
// the variant of the annex kind, copy and comparison.
//
// The definition file lists the tables once for the installation:
//   #TAB n            (n from 1 to 10; further text on the line is ignored)
//   name line
//   description line
//   x1 y1 x2 y2  x3 y3 x4 y4  columns rows word   (free format)
// A value file is a sequence of blocks:
//   #NAD / block name / variant, then the records "~DATA" (1 d1 d2),
//   "~TAB" n (title line, columns x rows values) and "~TAB99" (count, 0,
//   count list values); the next "#NAD" line ends the block.
// Every other line is skipped, so the files may carry comment lines between
// their definitions and blocks.

#include "annex/nad.h"

#include "core/memfacade.h"
#include "core/ttool.h"
#include "core/zahllesen.h"
#include "platform/numformat.h"
#include "platform/varnwin.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace {

struct File_Closer {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File_Ptr = std::unique_ptr<FILE, File_Closer>;

// One piece of a line: at most size - 1 characters, with the line feed when
// it fits. False at the end of the file.
bool Read_Piece(FILE* file, char* buffer, int size)
{
    return std::fgets(buffer, size, file) != nullptr;
}

// The text of a name or title line: the line without its line end.
void Strip_Line_End(char* text)
{
    size_t n = std::strlen(text);
    if (n > 0 && text[n - 1] == '\n')
        text[--n] = '\0';
    if (n > 0 && text[n - 1] == '\r')
        text[--n] = '\0';
}

void Free_Text(char** text)
{
    if (*text)
        MEM_FREE(*text);
    *text = nullptr;
}

void Free_Table(EC1_TABLE* table)
{
    if (!table)
        return;
    Free_Text(&table->name);
    Free_Text(&table->description);
    Free_Text(&table->value_title);
    Free_Text(&table->word);
    if (table->values)
        MEM_FREE(table->values);
    table->~EC1_TABLE();
    MEM_FREE(table);
}

// A table from the memory facade, zeroed (null texts and values).
EC1_TABLE* New_Table()
{
    void* block = MEM_CALLOC(1, static_cast<int>(sizeof(EC1_TABLE)));
    return block ? new (block) EC1_TABLE() : nullptr;
}

int Value_Count(const EC1_TABLE* t)
{
    return t->columns * t->rows;
}

// The number after the first four characters of "#TAB3" or "~TAB 12";
// 0 when there is none.
int Table_Number(const char* line)
{
    int n = 0;
    NUMERIC_C_SCOPE c_numbers;
    if (std::sscanf(line + 4, "%d", &n) != 1)
        return 0;
    return n;
}

// Reads the rest of one definition after its "#TAB" line; false when it
// ends early.
bool Read_Definition(FILE* f, EC1_TABLE* t)
{
    char line[EC1_DEFINITION_LINE_CHARS + 1];
    if (!Read_Piece(f, line, sizeof line))
        return false;
    Strip_Line_End(line);
    t->name = MEM_STRDUP(line);
    if (!Read_Piece(f, line, sizeof line))
        return false;
    Strip_Line_End(line);
    t->description = MEM_STRDUP(line);

    NUMERIC_C_SCOPE c_numbers;
    for (int& v : t->layout)
        if (std::fscanf(f, "%d", &v) != 1)
            return false;
    t->layout[4] -= t->layout[0];
    t->layout[5] -= t->layout[1];
    int columns = 0, rows = 0;
    if (std::fscanf(f, "%d%d", &columns, &rows) != 2)
        return false;
    char word[EC1_WORD_CHARS + 1];
    if (std::fscanf(f, "%199s", word) != 1)
        return false;
    // A longer word would go on right after the 199 characters taken.
    const int next = std::fgetc(f);
    if (next != EOF && !std::isspace(next))
        return false;
    if (next != EOF)
        std::ungetc(next, f);
    t->word = MEM_STRDUP(word);
    t->columns = columns;
    t->rows = rows;
    // A dimension that does not give an array of reals ends the reading,
    // like an array that cannot be created.
    if (columns < 0 || rows < 0 || (rows > 0 && columns > EC1_TABLE_VALUES_MAX / rows)) {
        t->columns = t->rows = 0;
        return false;
    }
    if (Value_Count(t) > 0) {
        t->values = static_cast<double*>(MEM_CALLOC(Value_Count(t), static_cast<int>(sizeof(double))));
        if (!t->values) {
            t->columns = t->rows = 0;
            return false;
        }
    }
    return true;
}

// The values of one "~TAB" n record of a defined table.
void Read_Table_Values(FILE* f, EC1_TABLE* t)
{
    char line[EC1_VALUE_LINE_CHARS + 1];
    if (!Read_Piece(f, line, sizeof line))
        return;
    Strip_Line_End(line);
    Free_Text(&t->value_title);
    t->value_title = MEM_STRDUP(line);
    NUMERIC_C_SCOPE c_numbers;
    const int n = Value_Count(t);
    for (int k = 0; k < n; ++k)
        if (Scan_Finite(f, "%lf", &t->values[k]) != 1)
            break;
    t->has_values = 1;
}

void Read_List_Values(FILE* f, EC1_PARAMETER* set)
{
    NUMERIC_C_SCOPE c_numbers;
    int count = 0, ignored = 0;
    if (std::fscanf(f, "%d%d", &count, &ignored) != 2)
        return;
    if (count > EC1_LIST_VALUES)
        count = EC1_LIST_VALUES;
    for (int k = 0; k < count; ++k)
        if (std::fscanf(f, "%d", &set->list_values[k]) != 1)
            return;
}

void Clear_Values(EC1_TABLE* t)
{
    if (!t)
        return;
    Free_Text(&t->value_title);
    t->has_values = 0;
}

std::string Folder_File(const char* variable, const char* file)
{
    const char* folder = NUVGetEnv(variable);
    if (!folder)
        return std::string();
    return NUV_Path(folder, file);
}

} // namespace

std::string EC1_Definition_File_Path()
{
    return Folder_File("DATA", "NAD\\WUSL-Tabs.def");
}

std::string EC1_Builtin_Values_Path()
{
    return Folder_File("DATA", "NAD\\WUSL-Tabs.val");
}

std::string EC1_User_Values_Path()
{
    return Folder_File("DRAM", "WUSL-NADs.def");
}

void Free_EC1_Tables(EC1_PARAMETER* set)
{
    if (!set)
        return;
    for (EC1_TABLE*& t : set->tables) {
        Free_Table(t);
        t = nullptr;
    }
}

int Read_EC1_Table_Definitions(EC1_PARAMETER* set)
{
    if (!set)
        return 0;
    const std::string path = EC1_Definition_File_Path();
    if (path.empty())
        return 0;
    File_Ptr file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return 0;
    FILE* f = file.get();
    // Tables of an earlier read are released here, so that a second read
    // (a fresh start of the annex state) does not lose them.
    Free_EC1_Tables(set);
    for (int& v : set->list_values)
        v = 0;

    int complete = 0;
    char line[EC1_DEFINITION_LINE_CHARS + 1];
    while (Read_Piece(f, line, sizeof line)) {
        if (std::strncmp(line, "#TAB", 4) != 0)
            continue;
        const int n = Table_Number(line);
        if (n < 1 || n > EC1_TABLE_SLOTS)
            continue;
        EC1_TABLE* table = New_Table();
        if (!table)
            break;
        Free_Table(set->tables[n - 1]);
        set->tables[n - 1] = table;
        if (!Read_Definition(f, table))
            break;
        ++complete;
    }
    return complete;
}

int Init_EC1_Parameters(EC1_PARAMETER* set)
{
    if (!set)
        return 0;
    set->data_value_1 = 2;
    set->data_value_2 = 2;
    const std::string path = EC1_Builtin_Values_Path();
    if (!path.empty())
        Find_EC1_Annex_Values(path.c_str(), NAD_NAME_STANDARD, set);
    return 0;
}

int Read_EC1_Annex_Values(EC1_PARAMETER* set, int file_number, const char* annex_name)
{
    if (!set || !annex_name)
        return 0;
    const std::string path = file_number == 0 ? EC1_Builtin_Values_Path() : EC1_User_Values_Path();
    if (path.empty())
        return 0;
    return Find_EC1_Annex_Values(path.c_str(), annex_name, set);
}

int Find_EC1_Annex_Values(const char* path, const char* annex_name, EC1_PARAMETER* set)
{
    if (!path || !annex_name || !set)
        return 0;
    File_Ptr file(std::fopen(path, "rb"));
    if (!file)
        return 0;
    FILE* f = file.get();
    const size_t name_length = std::strlen(annex_name);
    char line[EC1_VALUE_LINE_CHARS + 1];
    while (Read_Piece(f, line, sizeof line)) {
        if (std::strncmp(line, "#NAD", 4) != 0)
            continue;
        if (!Read_Piece(f, line, sizeof line))
            break;
        Strip_Line_End(line);
        // A block whose name begins with the annex name belongs to it.
        if (std::strncmp(line, annex_name, name_length) != 0)
            continue;
        {
            NUMERIC_C_SCOPE c_numbers;
            int variant = 0;
            if (std::fscanf(f, "%d", &variant) == 1)
                set->variant = variant;
        }
        // The block's reader takes the "#NAD" line that ends it, so the
        // block right after a matching one is not looked at.
        Read_EC1_Values(f, set);
    }
    return 0;
}

void Read_EC1_Values(FILE* f, EC1_PARAMETER* set)
{
    if (!f || !set)
        return;
    char line[EC1_VALUE_LINE_CHARS + 1];
    while (Read_Piece(f, line, sizeof line)) {
        if (std::strncmp(line, "#NAD", 4) == 0)
            return;
        if (std::strncmp(line, "~DATA", 5) == 0) {
            NUMERIC_C_SCOPE c_numbers;
            int first = 0, d1 = 0, d2 = 0;
            if (std::fscanf(f, "%d", &first) == 1 && std::fscanf(f, "%d", &d1) == 1) {
                set->data_value_1 = d1;
                if (std::fscanf(f, "%d", &d2) == 1)
                    set->data_value_2 = d2;
            }
            continue;
        }
        if (std::strncmp(line, "~TAB", 4) != 0)
            continue;
        const int n = Table_Number(line);
        if (n == 99)
            Read_List_Values(f, set);
        else if (n >= 1 && n <= EC1_TABLE_SLOTS && set->tables[n - 1])
            Read_Table_Values(f, set->tables[n - 1]);
    }
}

int Select_EC1_Variant(EC1_PARAMETER* set, int version)
{
    if (!set)
        return 0;
    // Table 9 holds values of the recommended rules only, table 8 those of
    // the German annex only; the other kind's table is emptied.
    if (version != 0) {
        set->variant = 2;
        Clear_Values(set->tables[8]);
    } else {
        set->variant = 1;
        Clear_Values(set->tables[7]);
    }
    return 1;
}

void Write_EC1_Values(FILE* f, const EC1_PARAMETER* set)
{
    if (!f || !set)
        return;
    NUMERIC_C_SCOPE c_numbers;
    std::fprintf(f, "~DATA\n");
    std::fprintf(f, "%d %d %d\n\n", 1, set->data_value_1, set->data_value_2);
    for (int n = 1; n <= EC1_TABLE_SLOTS; ++n) {
        const EC1_TABLE* t = set->tables[n - 1];
        if (!t || !t->has_values)
            continue;
        std::fprintf(f, "~TAB%d\n", n);
        std::fprintf(f, "%s\n", t->value_title ? t->value_title : "");
        for (int j = 0; j < t->rows; ++j) {
            for (int k = 0; k < t->columns; ++k)
                std::fprintf(f, " %6.3f", t->values[j * t->columns + k]);
            std::fprintf(f, "\n");
        }
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "~TAB99\n %d 0", EC1_LIST_VALUES);
    for (int v : set->list_values)
        std::fprintf(f, " %d", v);
    std::fprintf(f, "\n\n");
}

int Write_EC1_Annex_Values(int append, const char* annex_name, const EC1_PARAMETER* set)
{
    if (!annex_name || !set)
        return 0;
    const std::string path = EC1_User_Values_Path();
    if (path.empty())
        return 0;
    FILE* f = std::fopen(path.c_str(), append ? "ab" : "wb");
    if (!f)
        return 0;
    {
        NUMERIC_C_SCOPE c_numbers;
        std::fprintf(f, "#NAD\n");
        std::fprintf(f, "%s\n", annex_name);
        std::fprintf(f, "%d\n\n", set->variant);
    }
    Write_EC1_Values(f, set);
    return std::fclose(f);
}

void Copy_EC1_Parameters(EC1_PARAMETER* destination, const EC1_PARAMETER* source)
{
    if (!destination || !source)
        return;
    for (int n = 0; n < EC1_TABLE_SLOTS; ++n) {
        EC1_TABLE* d = destination->tables[n];
        const EC1_TABLE* s = source->tables[n];
        if (!d || !s)
            continue;
        if (!s->has_values) {
            d->has_values = 0;
            continue;
        }
        Free_Text(&d->value_title);
        d->value_title = MEM_STRDUP(EC1_COPIED_TITLE);
        // Counted with the destination's dimensions, but never more than
        // the source holds: tables of two installations may differ in size.
        const int count = std::min(Value_Count(d), Value_Count(s));
        for (int k = 0; k < count; ++k)
            d->values[k] = s->values[k];
        d->has_values = 1;
    }
    for (int k = 0; k < EC1_LIST_VALUES; ++k)
        destination->list_values[k] = source->list_values[k];
    destination->data_value_1 = source->data_value_1;
    destination->data_value_2 = source->data_value_2;
}

int Compare_EC1_Parameters(const EC1_PARAMETER* a, const EC1_PARAMETER* b)
{
    if (!a || !b)
        return a != b;
    for (int n = 0; n < EC1_TABLE_SLOTS; ++n) {
        const EC1_TABLE* ta = a->tables[n];
        const EC1_TABLE* tb = b->tables[n];
        if (!ta || !tb)
            continue;
        if (!ta->has_values) {
            if (tb->has_values)
                return 1;
            continue;
        }
        if (!tb->has_values)
            return 1;
        // Tables of different sizes differ; the values are compared only as
        // far as both hold them.
        if (Value_Count(ta) != Value_Count(tb))
            return 1;
        for (int k = 0; k < Value_Count(ta); ++k)
            if (std::fabs(ta->values[k] - tb->values[k]) > 0.0001)
                return 1;
    }
    for (int k = 0; k < EC1_LIST_VALUES; ++k)
        if (a->list_values[k] != b->list_values[k])
            return 1;
    if (a->data_value_1 != b->data_value_1 || a->data_value_2 != b->data_value_2)
        return 1;
    return 0;
}

int Check_EC1_Parameters()
{
    return 0;
}
