// The list of imported cross-sections, the queries into their texts and the
// conversion file.
#include "qimport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/basepath.h"
#include "core/memfacade.h"
#include "core/textfile.h"
#include "core/ttool.h"
#include "core/zahllesen.h"
#include "platform/nuvwerkzeug.h"
#include "steel/qimport_text.h"

namespace {

Imported_Section* head = nullptr;
Imported_Section* tail = nullptr;
const char* cursor = nullptr;
char conversion_extension[QIMPORT_SETTING_CHARS + 1] = ".TZV";

void* Allocate(int size)
{
    return Mem_Alloc("qimport", __LINE__, "null", size);
}

void Release(void* block)
{
    Mem_Free("qimport", __LINE__, "null", block);
}

void Append(Imported_Section* record)
{
    record->prev = tail;
    record->next = nullptr;
    if (tail)
        tail->next = record;
    else
        head = record;
    tail = record;
}

void Set_Name(Imported_Section* record, const char* name)
{
    Copy_String_Fit(name ? name : "", record->name, QIMPORT_NAME_CHARS + 1, FIT_PAD);
}

// The start of the line after p, or null when the text ends on p's line.
const char* Next_Line(const char* p)
{
    const char* feed = std::strchr(p, '\n');
    if (!feed || feed[1] == '\0')
        return nullptr;
    return feed + 1;
}

int Starts_With(const char* line, const char* key)
{
    return std::strncmp(line, key, std::strlen(key)) == 0;
}

constexpr unsigned char OPEN_QUOTE = 0xAE;
constexpr unsigned char CLOSE_QUOTE = 0xAF;

}  // namespace

Imported_Section* New_Imported_Section()
{
    auto* record = static_cast<Imported_Section*>(Allocate(sizeof(Imported_Section)));
    if (!record)
        return nullptr;
    std::memset(record, 0, sizeof *record);
    Append(record);
    return record;
}

void Delete_Imported_Section(Imported_Section* record)
{
    if (!record)
        return;
    if (record->prev)
        record->prev->next = record->next;
    else if (head == record)
        head = record->next;
    if (record->next)
        record->next->prev = record->prev;
    else if (tail == record)
        tail = record->prev;
    if (cursor && record->text && cursor >= record->text && cursor < record->text + record->text_length)
        cursor = nullptr;
    Forget_Imported_Geometry(record);
    Release(record->text);
    Release(record);
}

Imported_Section* Copy_Imported_Section(const Imported_Section* record)
{
    if (!record)
        return nullptr;
    Imported_Section* copy = New_Imported_Section();
    if (!copy)
        return nullptr;
    copy->type = record->type;
    std::memcpy(copy->name, record->name, sizeof copy->name);
    if (record->text && record->text_length > 0) {
        copy->text = static_cast<char*>(Allocate(record->text_length));
        if (copy->text) {
            std::memcpy(copy->text, record->text, static_cast<size_t>(record->text_length));
            copy->text_length = record->text_length;
        }
    }
    return copy;
}

void Purge_Imported_Sections()
{
    for (Imported_Section* r = head; r;) {
        Imported_Section* next = r->next;
        if (r->use_count == 0)
            Delete_Imported_Section(r);
        r = next;
    }
}

void Clear_Imported_Sections()
{
    while (head)
        Delete_Imported_Section(head);
    cursor = nullptr;
}

Imported_Section* Add_Imported_Section_Use(Imported_Section* record, int delta)
{
    if (record)
        record->use_count += delta;
    return record;
}

int Compare_Imported_Sections(const Imported_Section* a, const Imported_Section* b)
{
    if (!a || !b)
        return a == b ? 0 : 1;
    if (a->type != b->type || a->text_length != b->text_length || std::strcmp(a->name, b->name) != 0)
        return 1;
    if (a->text_length > 0 && (!a->text || !b->text))
        return a->text == b->text ? 0 : 1;
    return a->text_length > 0 && std::memcmp(a->text, b->text, static_cast<size_t>(a->text_length)) != 0 ? 1 : 0;
}

Imported_Section* Merge_Imported_Section(Imported_Section* record)
{
    if (!record)
        return nullptr;
    for (Imported_Section* other = head; other; other = other->next) {
        if (other != record && Compare_Imported_Sections(other, record) == 0) {
            other->use_count += record->use_count;
            Delete_Imported_Section(record);
            return other;
        }
    }
    return record;
}

int Imported_Section_Type(const Imported_Section* record)
{
    return record ? record->type : 0;
}

const char* Imported_Section_Name(const Imported_Section* record)
{
    return record ? record->name : nullptr;
}

int Imported_Section_Count()
{
    int n = 0;
    for (Imported_Section* r = head; r; r = r->next)
        ++n;
    return n;
}

int Imported_Section_Index(const Imported_Section* record)
{
    int n = 1;
    for (Imported_Section* r = head; r; r = r->next, ++n)
        if (r == record)
            return n;
    return 0;
}

Imported_Section* Imported_Section_At(int n)
{
    if (n < 1)
        return nullptr;
    Imported_Section* r = head;
    for (int k = 1; r && k < n; ++k)
        r = r->next;
    return r;
}

void Clear_Imported_Selection()
{
    for (Imported_Section* r = head; r; r = r->next)
        r->selected = 0;
}

void Select_Imported_Section(Imported_Section* record)
{
    if (record)
        record->selected = 1;
}

const char* Imported_Section_Value_Line(const Imported_Section* record, const char* key)
{
    if (!record || !record->text || !key)
        return nullptr;
    const char* line = record->text;
    while (line && !Starts_With(line, "VALUES"))
        line = Next_Line(line);
    if (!line)
        return nullptr;
    for (line = Next_Line(line); line; line = Next_Line(line))
        if (std::strncmp(line, key, 4) == 0)
            return line;
    return nullptr;
}

int Get_Imported_Section_Value(const Imported_Section* record, const char* key, double* value)
{
    if (!value)
        return 0;
    const char* line = Imported_Section_Value_Line(record, key);
    return line && Sscan_Finite(line + 4, "%lf", value) == 1 ? 1 : 0;
}

int Find_Imported_Section_Block(const Imported_Section* record, const char* keyword, int* value)
{
    if (!record || !record->text || !keyword)
        return 0;
    for (const char* line = record->text; line; line = Next_Line(line)) {
        if (!Starts_With(line, keyword))
            continue;
        if (value)
            std::sscanf(line + std::strlen(keyword), "%d", value);
        cursor = Next_Line(line);
        return 1;
    }
    return 0;
}

const char* Next_Imported_Section_Line()
{
    if (!cursor || *cursor == '\0')
        return nullptr;
    const char* line = cursor;
    cursor = Next_Line(line);
    return line;
}

int Section_Text_Line(const Imported_Section* record, const char* p)
{
    if (!record || !record->text || !p || p < record->text || p >= record->text + record->text_length)
        return 0;
    int line = 1;
    for (const char* c = record->text; c < p; ++c)
        if (*c == '\n')
            ++line;
    return line;
}

Section_Reference Read_Section_Reference(const Imported_Section* record)
{
    Section_Reference r;
    if (const char* line = Imported_Section_Value_Line(record, ".EY_"))
        r.at_y = Sscan_Finite(line + 4, "%lf", &r.y) == 1 ? line : nullptr;
    if (const char* line = Imported_Section_Value_Line(record, ".EZ_"))
        r.at_z = Sscan_Finite(line + 4, "%lf", &r.z) == 1 ? line : nullptr;
    return r;
}

bool Check_Section_Values(const Imported_Section* record, Section_Fault* fault)
{
    // The keys of the value table of the output list and the reference
    // point of the geometry and of the picture's axes.
    static const char* const keys[] = {".A__", ".ALF", ".I11", ".I22", ".W1+",
                                       ".W1-", ".W2+", ".W2-", ".EY_", ".EZ_"};
    for (const char* key : keys) {
        const char* line = Imported_Section_Value_Line(record, key);
        double v = 0.0;
        if (line && Sscan_Finite(line + 4, "%lf", &v) != 1) {
            if (fault) {
                fault->line = Section_Text_Line(record, line);
                fault->reason = std::string("VALUES: ") + key + " ist keine endliche Zahl";
            }
            return false;
        }
    }
    return true;
}

void Largest_Number::Offer(double value, const char* at, const char* name, const char* unit)
{
    if (std::fabs(value) > magnitude_) {
        magnitude_ = std::fabs(value);
        value_ = value;
        at_ = at;
        name_ = name;
        unit_ = unit;
    }
}

Section_Fault Largest_Number::Fault(const Imported_Section* record, const char* sizes) const
{
    Section_Fault f;
    f.line = Section_Text_Line(record, at_);
    f.reason = sizes;
    if (magnitude_ >= 0.0) {
        char number[64];
        std::snprintf(number, sizeof number, "%g", value_);
        f.reason += std::string(" sind mit ") + name_ + " = " + number + unit_;
    }
    f.reason += " keine endlichen Zahlen";
    return f;
}

int Rename_Imported_Section(Imported_Section* record, const char* name)
{
    if (!record)
        return 0;
    Set_Name(record, name);
    if (!Find_Imported_Section_Block(record, "OBJECT", nullptr) || !cursor)
        return 0;
    char* open = std::strchr(record->text + (cursor - record->text), static_cast<char>(OPEN_QUOTE));
    if (!open)
        return 0;
    char* close = open + 1;
    while (*close && *close != '\n' && static_cast<unsigned char>(*close) != CLOSE_QUOTE)
        ++close;
    if (static_cast<unsigned char>(*close) != CLOSE_QUOTE || close == open + 1)
        return 0;
    const size_t width = static_cast<size_t>(close - open - 1);
    const size_t length = std::strlen(name ? name : "");
    for (size_t i = 0; i < width; ++i)
        open[1 + i] = i < length ? name[i] : ' ';
    return 1;
}

void Set_Imported_Section(Imported_Section* record, int type, const char* name, const char* text)
{
    if (!record)
        return;
    record->type = type;
    Set_Name(record, name);
    // Neither the text cursor nor the geometry may keep the text that is
    // released.
    if (cursor && record->text && cursor >= record->text && cursor < record->text + record->text_length)
        cursor = nullptr;
    Forget_Imported_Geometry(record);
    Release(record->text);
    record->text = nullptr;
    record->text_length = 0;
    if (text) {
        const size_t n = std::strlen(text) + 1;
        record->text = static_cast<char*>(Allocate(static_cast<int>(n)));
        if (record->text) {
            std::memcpy(record->text, text, n);
            record->text_length = static_cast<int>(n);
        }
    }
}

// ---------------------------------------------------------------------------

void Set_Conversion_File_Extension(const char* extension)
{
    if (extension)
        Copy_String_Fit(extension, conversion_extension, sizeof conversion_extension, 0);
}

const char* Conversion_File_Extension()
{
    return conversion_extension;
}

std::string Conversion_File_Path(int file_number)
{
    std::string name = file_number >= 0 ? std::to_string(file_number) : std::string();
    name += conversion_extension;
    return NUV_Path(Get_Base_Folder(), name.c_str());
}

namespace {

void Save_Failed_Message()
{
    Init_Message();
    Fill_Message("Datei er\xF6" "ffnungsfehler:");
    Fill_Message("Die aus 7R-ZELO importierten");
    Fill_Message("Querschnitte k\xF6" "nnen nicht");
    Fill_Message("gesichert werden!");
    Draw_Message();
}

}  // namespace

int Save_Imported_Sections(int file_number)
{
    const std::string path = Conversion_File_Path(file_number);
    if (!head) {
        std::remove(path.c_str());
        return 1;
    }
    // Written beside the old file and put in its place only when complete,
    // so that a failed save keeps the sections saved before.
    const std::string temporary = path + ".neu";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        Save_Failed_Message();
        return 0;
    }
    bool ok = std::fputs(QIMPORT_CONVERSION_HEAD, file) >= 0;
    int k = 1;
    for (Imported_Section* r = head; r && ok; r = r->next, ++k) {
        ok = std::fprintf(file, "\n@SYNC%d@\n%d %d \xAE%s\xAF", k, r->type, r->text_length, r->name) > 0;
        if (ok && r->text && r->text_length > 1)
            ok = std::fwrite(r->text, 1, static_cast<size_t>(r->text_length - 1), file) ==
                 static_cast<size_t>(r->text_length - 1);
        ok = ok && std::fputc('\n', file) != EOF;
    }
    ok = std::fclose(file) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        Save_Failed_Message();
        return 0;
    }
    return 1;
}

int Load_Imported_Sections(int file_number)
{
    Clear_Imported_Sections();
    FILE* file = std::fopen(Conversion_File_Path(file_number).c_str(), "rb");
    if (!file)
        return 0;
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::rewind(file);
    int n = 0;
    for (int k = 1;; ++k) {
        char key[32];
        std::snprintf(key, sizeof key, "@SYNC%d@", k);
        int type = 0, text_length = 0;
        char name[QUOTED_NAME_SIZE];
        if (!Find_Line_Equal(file, key, 0) || std::fscanf(file, "%d%d", &type, &text_length) != 2 ||
            Read_Quoted_Name(file, name) != QIMPORT_NAME_CHARS)
            break;
        // A text longer than the rest of the file is a broken record.
        const long left = size - std::ftell(file);
        if (text_length > 1 && static_cast<long>(text_length) - 1 > left)
            break;
        Imported_Section* r = New_Imported_Section();
        if (!r)
            break;
        r->type = type;
        std::memcpy(r->name, name, QIMPORT_NAME_CHARS);
        r->name[QIMPORT_NAME_CHARS] = '\0';
        if (text_length >= 1) {
            r->text = static_cast<char*>(Allocate(text_length));
            if (!r->text) {
                Delete_Imported_Section(r);
                break;
            }
            const size_t got = std::fread(r->text, 1, static_cast<size_t>(text_length - 1), file);
            std::memset(r->text + got, 0, static_cast<size_t>(text_length) - got);
            r->text_length = text_length;
        }
        ++n;
    }
    std::fclose(file);
    return n;
}
