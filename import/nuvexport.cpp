#include "import/nuvexport.h"

#include "core/memfacade.h"
#include "core/textfile.h"
#include "platform/curob.h"
#include "platform/dostext.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <new>

namespace {

// ---------------------------------------------------------------------------
// The member data type.

void* bar_create(KVQ_OBJECT*)
{
    return new (std::nothrow) KVQ_TYPE_DATA();
}

void bar_free(void* data, const KVQ_TYPE*)
{
    auto* d = static_cast<KVQ_TYPE_DATA*>(data);
    if (!d)
        return;
    Param_Set_Free(&d->set);
    delete d;
}

void* bar_read(FILE* file, KVQ_OBJECT*)
{
    auto* d = new (std::nothrow) KVQ_TYPE_DATA();
    if (!d)
        return nullptr;
    if (Read_Ints(file, &d->flags, 1) != 1) {
        delete d;
        return nullptr;
    }
    if ((d->flags & 1) && !Param_Set_Read(file, 0, 0, 0, &d->set, 1)) {
        bar_free(d, nullptr);
        return nullptr;
    }
    return d;
}

int bar_write(FILE* file, const void* data, const KVQ_TYPE*)
{
    const auto* d = static_cast<const KVQ_TYPE_DATA*>(data);
    if (!file || !d)
        return 0;
    if (std::fprintf(file, "%d\n", d->flags) < 0)
        return 0;
    if ((d->flags & 1) && !Param_Set_Write(file, &d->set))
        return 0;
    return 1;
}

const KVQ_TYPE bar_type = {KVQ_KIND_BAR_DATA, bar_create, bar_free, bar_read, bar_write};

// The member data of an object, when it carries the member data type. Type
// data under any other descriptor (or none) are a reference the caller gave
// to NUVExport_New_Object and not ours to read.
KVQ_TYPE_DATA* bar_data(const KVQ_OBJECT* object)
{
    if (!object || object->type != &bar_type || !object->type_data)
        return nullptr;
    return static_cast<KVQ_TYPE_DATA*>(object->type_data);
}

// ---------------------------------------------------------------------------
// Result descriptors. η is the byte 0xC1, ζ 0xD3, the rotations' unit 0x89.

const KVQ_RESULT_ENTRY entries_a[] = {
    {"ul", "mm", 0},        {"um", "mm", 1},        {"un", "mm", 2},
    {"vl", "\x89", 3},      {"vm", "\x89", 4},      {"vn", "\x89", 5},
    {"N", "kN", 6},         {"V\xC1", "kN", 7},     {"V\xD3", "kN", 8},
    {"T", "kN/m", 9},       {"M\xC1", "kN/m", 10},  {"M\xD3", "kN/m", 11},
    {"kmod", "-", 24},
};
const KVQ_RESULT_ENTRY entries_b[] = {
    {"ur", "mm", 12},       {"us", "mm", 13},       {"ut", "mm", 14},
    {"vr", "\x89", 15},     {"vs", "\x89", 16},     {"vt", "\x89", 17},
    {"APr", "kN", 18},      {"APs", "kN", 19},      {"APt", "kN", 20},
    {"AMr", "kN/m", 21},    {"AMs", "kN/m", 22},    {"AMt", "kN/m", 23},
    {"kmod", "-", 24},
};
const KVQ_RESULT_ENTRY entries_all[] = {
    {"ul", "mm", 0},        {"um", "mm", 1},        {"un", "mm", 2},
    {"vl", "\x89", 3},      {"vm", "\x89", 4},      {"vn", "\x89", 5},
    {"N", "kN", 6},         {"V\xC1", "kN", 7},     {"V\xD3", "kN", 8},
    {"T", "kN/m", 9},       {"M\xC1", "kN/m", 10},  {"M\xD3", "kN/m", 11},
    {"ur", "mm", 12},       {"us", "mm", 13},       {"ut", "mm", 14},
    {"vr", "\x89", 15},     {"vs", "\x89", 16},     {"vt", "\x89", 17},
    {"APr", "kN", 18},      {"APs", "kN", 19},      {"APt", "kN", 20},
    {"AMr", "kN/m", 21},    {"AMs", "kN/m", 22},    {"AMt", "kN/m", 23},
    {"kmod", "-", 24},
};
const KVQ_RESULT_DESCRIPTOR descriptor_a = {2, 13, entries_a};
const KVQ_RESULT_DESCRIPTOR descriptor_b = {2, 13, entries_b};
const KVQ_RESULT_DESCRIPTOR descriptor_all = {0, 25, entries_all};

const char* const block_keywords[KVQ_BLOCK_COUNT] = {
    "#KVQ_??????", "#KVQ_HEADER", "#KVQ_EINWNCHW", "#KVQ_OBJECTS", "#KVQ_PARAM"};

int cut_kind(const KVQ_CUT* cut)
{
    return cut ? cut->key.v[KVQ_KEY_INTS - 1] : -1;
}

void identity(double m[3][3])
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m[r][c] = r == c ? 1.0 : 0.0;
}

}  // namespace

const KVQ_TYPE* NUVExport_Bar_Data_Type()
{
    return &bar_type;
}

// ---------------------------------------------------------------------------
// Reading and freeing.

void NUVExport_Free_Object(KVQ_OBJECT* object)
{
    if (!object)
        return;
    if (object->type && object->type->free && object->type_data)
        object->type->free(object->type_data, object->type);
    Param_Header_Free(&object->header);
    Param_Set_Free(&object->param);
    Free_Text(object->comment);
    delete object;
}

KVQ_OBJECT* NUVExport_Read_Object(FILE* file)
{
    if (!file)
        return nullptr;
    auto* object = new (std::nothrow) KVQ_OBJECT();
    if (!object)
        return nullptr;

    if (!Param_Header_Read(file, &object->header)) {
        NUVExport_Free_Object(object);
        return nullptr;
    }

    int flag_word = 0;
    if (Read_Ints(file, &flag_word, 1) != 1) {
        NUVExport_Free_Object(object);
        return nullptr;
    }
    const bool with_comment = (flag_word & KVQ_OBJECT_COMMENT_FLAG) != 0;
    flag_word &= ~KVQ_OBJECT_COMMENT_FLAG;
    if (!Param_Set_Read(file, 0, 0, 0, &object->param, 1)) {
        NUVExport_Free_Object(object);
        return nullptr;
    }
    if (with_comment) {
        object->comment = Read_Text_Block(file);
        Find_Line_Equal(file, KVQ_OBJECT_EOC, 0);
    }

    if (flag_word == KVQ_KIND_BAR_DATA) {
        object->type = &bar_type;
        object->type_data = bar_type.read(file, object);
    }
    // Any other type code has no descriptor here: what it wrote is passed
    // over up to the end line.
    if (flag_word != 0)
        Find_Line_Equal(file, KVQ_OBJECT_EOD, 0);
    return object;
}

KVQ_OBJECT* NUVExport_Read_Header_Object(FILE* file)
{
    KVQ_OBJECT* object = NUVExport_Read_Object(file);
    if (!object)
        return nullptr;
    if (object->header.id != KVQ_TYPE_FILE_HEADER || !Param_Set_Resize(&object->param, 3, 0, 6)) {
        NUVExport_Free_Object(object);
        return nullptr;
    }
    return object;
}

// ---------------------------------------------------------------------------
// Member accessors.

int NUVExport_Bar_Frame(const KVQ_OBJECT* object, KVQ_FRAME* frame, int rotation_mode, int transpose)
{
    if (!frame)
        return 0;
    *frame = KVQ_FRAME();
    if (!object)
        return 0;
    const PARAM_SET* p = &object->param;
    const int type = object->header.id;
    if (type == KVQ_TYPE_BAR) {
        for (int k = 0; k < 3; ++k)
            frame->origin[k] = Param_Set_Get_Double(p, 1 + k);
        const double phi = Param_Set_Get_Double(p, 13);
        const bool turned = std::fabs(phi) > 1e-10;
        const double c = std::cos(phi), s = std::sin(phi);
        if (rotation_mode == KVQ_ROTATION_ONLY) {
            identity(frame->m);
            if (turned) {
                frame->m[1][1] = c;
                frame->m[1][2] = s;
                frame->m[2][1] = -s;
                frame->m[2][2] = c;
            }
        } else {
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 3; ++k)
                    frame->m[r][k] = Param_Set_Get_Double(p, 4 + 3 * r + k);
            if (rotation_mode == KVQ_ROTATION_APPLY && turned) {
                // Turning the two section axes (columns 1 and 2) about the
                // member axis (column 0) by the section's rotation.
                for (int r = 0; r < 3; ++r) {
                    const double m1 = frame->m[r][1], m2 = frame->m[r][2];
                    frame->m[r][1] = c * m1 - s * m2;
                    frame->m[r][2] = s * m1 + c * m2;
                }
            }
        }
    } else if (type == KVQ_TYPE_COORDINATE_SYSTEM) {
        for (int k = 0; k < 3; ++k)
            frame->origin[k] = Param_Set_Get_Double(p, k);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                frame->m[r][k] = Param_Set_Get_Double(p, 3 + 3 * r + k);
    }
    if (transpose == 1) {
        for (int r = 0; r < 3; ++r)
            for (int k = r + 1; k < 3; ++k) {
                const double t = frame->m[r][k];
                frame->m[r][k] = frame->m[k][r];
                frame->m[k][r] = t;
            }
    }
    return 1;
}

int NUVExport_Bar_Forces(const KVQ_OBJECT* object, KVQ_BAR_DATA* data)
{
    if (!data)
        return 0;
    *data = KVQ_BAR_DATA();
    const KVQ_TYPE_DATA* d = bar_data(object);
    if (!d)
        return 0;
    if (d->flags & 1) {
        for (int i = 0; i < KVQ_BAR_INTS; ++i)
            data->ints[i] = Param_Set_Get_Int(&d->set, i);
        for (int i = 0; i < KVQ_BAR_DOUBLES; ++i)
            data->doubles[i] = Param_Set_Get_Double(&d->set, i);
        data->text = d->set.string_count > 0 && d->set.strings ? d->set.strings[0] : nullptr;
    }
    return 1;
}

int NUVExport_Set_Bar_Data(KVQ_OBJECT* object, const KVQ_BAR_DATA* data)
{
    if (!object || object->header.id != KVQ_TYPE_BAR)
        return 0;
    KVQ_TYPE_DATA* d = bar_data(object);
    if (!d)
        return 0;
    if (data) {
        d->flags |= 1;
        const char* texts[1] = {data->text};
        return Param_Set_Merge(&d->set, data->ints, nullptr, KVQ_BAR_INTS, nullptr, data->doubles,
                               nullptr, KVQ_BAR_DOUBLES, nullptr, texts, nullptr, 1, nullptr);
    }
    d->flags &= ~1;
    const int zeros[KVQ_BAR_INTS] = {0, 0, 0, 0, 0};
    const char* texts[1] = {nullptr};
    return Param_Set_Merge(&d->set, zeros, nullptr, KVQ_BAR_INTS, nullptr, nullptr, nullptr, 0,
                           nullptr, texts, nullptr, 1, nullptr);
}

int NUVExport_Object_Int(const KVQ_OBJECT* object, int type, int index)
{
    if (!object || !object->type_data || object->header.id != type)
        return 0;
    return Param_Set_Get_Int(&object->param, index);
}

double NUVExport_Object_Double(const KVQ_OBJECT* object, int type, int index)
{
    if (!object || !object->type_data || object->header.id != type)
        return 0.0;
    return Param_Set_Get_Double(&object->param, index);
}

const char* NUVExport_Object_Text(const KVQ_OBJECT* object, int type, int index)
{
    if (!object || !object->type_data || object->header.id != type)
        return PARAM_EMPTY_TEXT;
    const char* t = Param_Set_Get_String(&object->param, index);
    return t ? t : PARAM_EMPTY_TEXT;
}

int NUVExport_Object_Int2(const KVQ_OBJECT* object)
{
    if (!object)
        return 0;
    if (object->header.id != KVQ_TYPE_BAR && object->header.id != KVQ_TYPE_COORDINATE_SYSTEM)
        return 0;
    return Param_Set_Get_Int(&object->param, 2);
}

int NUVExport_Set_Comment(KVQ_OBJECT* object, const char* text)
{
    if (!object)
        return 0;
    char* copy = nullptr;
    if (text) {
        copy = Copy_Text_N(text, static_cast<int>(std::strlen(text)));
        if (!copy)
            return 0;
    }
    Free_Text(object->comment);
    object->comment = copy;
    return 1;
}

const char* NUVExport_Get_Comment(const KVQ_OBJECT* object)
{
    return object ? object->comment : nullptr;
}

// ---------------------------------------------------------------------------
// Building and writing.

KVQ_OBJECT* NUVExport_New_Object(int type, int number, int id, const char* name, int kind, void* type_data)
{
    auto* object = new (std::nothrow) KVQ_OBJECT();
    if (!object)
        return nullptr;
    if (!Param_Header_Set(type, number, id, name, &object->header)) {
        NUVExport_Free_Object(object);
        return nullptr;
    }
    if (kind == KVQ_KIND_BAR_DATA) {
        object->type = &bar_type;
        object->type_data = type_data ? type_data : bar_type.create(object);
        if (!object->type_data) {
            NUVExport_Free_Object(object);
            return nullptr;
        }
    } else {
        object->type_data = type_data;
    }
    return object;
}

KVQ_OBJECT* NUVExport_New_Header_Object()
{
    KVQ_OBJECT* object = NUVExport_New_Object(KVQ_TYPE_FILE_HEADER, 1, 0, KVQ_HEADER_OBJECT_NAME, 0, nullptr);
    if (!object)
        return nullptr;
    const int ints[3] = {1, CurOb_Application_Number(), CurOb_Object_Id()};
    const char* texts[6] = {CurOb_Filername(),  CurOb_Basicname(),    CurOb_Suffixname(),
                            CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
    if (!Param_Set_Merge(&object->param, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr,
                         texts, nullptr, 6, nullptr)) {
        NUVExport_Free_Object(object);
        return nullptr;
    }
    return object;
}

int NUVExport_Write_Object(FILE* file, const KVQ_OBJECT* object)
{
    if (!file || !object)
        return 0;
    if (std::fputc('\n', file) == EOF)
        return 0;
    if (!Param_Header_Write(file, &object->header))
        return 0;
    const int code = object->type ? object->type->code : 0;
    const int flag_word = code | (object->comment ? KVQ_OBJECT_COMMENT_FLAG : 0);
    if (std::fprintf(file, "%d\n", flag_word) < 0)
        return 0;
    if (!Param_Set_Write(file, &object->param))
        return 0;
    if (object->comment) {
        if (Write_Text_Block(file, object->comment) < 0)
            return 0;
        if (std::fprintf(file, "%s\n", KVQ_OBJECT_EOC) < 0)
            return 0;
    }
    if (object->type && object->type->write && !object->type->write(file, object->type_data, object->type))
        return 0;
    if (code != 0 && std::fprintf(file, "\n%s\n", KVQ_OBJECT_EOD) < 0)
        return 0;
    return 1;
}

int NUVExport_Write_Header(FILE* file, const KVQ_OBJECT* object)
{
    if (object)
        return NUVExport_Write_Object(file, object);
    KVQ_OBJECT* built = NUVExport_New_Header_Object();
    if (!built)
        return 0;
    const int ok = NUVExport_Write_Object(file, built);
    NUVExport_Free_Object(built);
    return ok;
}

const char* NUVExport_Block_Keyword(int index)
{
    if (index < 0 || index >= KVQ_BLOCK_COUNT)
        index = 0;
    return block_keywords[index];
}

int NUVExport_Write_Block_Keyword(FILE* file, int index)
{
    if (!file)
        return 0;
    return std::fprintf(file, "\n%s\n", NUVExport_Block_Keyword(index)) < 0 ? 0 : 1;
}

int NUVExport_Find_Block(FILE* file, int index, int rewind_flag)
{
    return Find_Line_Equal(file, NUVExport_Block_Keyword(index), rewind_flag);
}

int NUVExport_Write_End_Of_Block(FILE* file, int block_number)
{
    // Built once and kept for the run; only its number changes.
    static KVQ_OBJECT* end_object =
        NUVExport_New_Object(KVQ_TYPE_END_OF_BLOCK, 0, -1, KVQ_END_OF_BLOCK_NAME, 0, nullptr);
    if (!end_object)
        return 0;
    end_object->header.value = block_number;
    return NUVExport_Write_Object(file, end_object);
}

// ---------------------------------------------------------------------------
// Keys and keyed records.

int NUVExport_Write_Object_Tag(FILE* file)
{
    if (!file)
        return 0;
    return std::fprintf(file, "\n%s\n", KVQ_OBJECT_TAG) < 0 ? 0 : 1;
}

int NUVExport_Write_Key(FILE* file, const KVQ_KEY* key)
{
    if (!file || !key)
        return 0;
    const int* v = key->v;
    return std::fprintf(file, "%d|%d|%d|%d|%d|%d|%d\n", v[0], v[1], v[2], v[3], v[4], v[5], v[6]) < 0 ? 0 : 1;
}

namespace {

// The "%d" of the key line: white space before the number is skipped, then
// an optional sign and the digits; a number outside int fails.
bool read_key_number(FILE* file, int* out)
{
    int c = std::fgetc(file);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')
        c = std::fgetc(file);
    bool negative = false;
    if (c == '-' || c == '+') {
        negative = c == '-';
        c = std::fgetc(file);
    }
    if (c < '0' || c > '9') {
        if (c != EOF)
            std::ungetc(c, file);
        return false;
    }
    long long v = 0;
    while (c >= '0' && c <= '9') {
        v = v * 10 + (c - '0');
        if (v > static_cast<long long>(INT_MAX) + 1)
            return false;
        c = std::fgetc(file);
    }
    if (c != EOF)
        std::ungetc(c, file);
    if (negative)
        v = -v;
    if (v > INT_MAX || v < INT_MIN)
        return false;
    *out = static_cast<int>(v);
    return true;
}

}  // namespace

int NUVExport_Read_Key(FILE* file, KVQ_KEY* key)
{
    if (!file || !key)
        return 0;
    *key = KVQ_KEY();
    for (int i = 0; i < KVQ_KEY_INTS; ++i) {
        int number = 0;
        if (!read_key_number(file, &number))
            return 0;
        key->v[i] = number;
        int c = std::fgetc(file);
        // A key line written on Windows ends with CR LF.
        if (c == '\r') {
            const int next = std::fgetc(file);
            if (next == '\n')
                return 1;
            return 0;
        }
        if (c == '\n')
            return 1;
        if (c != '|')
            return 0;
        if (i == KVQ_KEY_INTS - 1) {
            Skip_Line(file);
            return 1;
        }
    }
    return 1;
}

int NUVExport_Key_Get(const KVQ_KEY* key, int index)
{
    if (!key || index < 0 || index >= KVQ_KEY_INTS)
        return 0;
    return key->v[index];
}

int NUVExport_Key_Match(const KVQ_KEY* key, const KVQ_KEY* pattern)
{
    if (!key)
        return 0;
    if (!pattern)
        return 1;
    for (int i = 0; i < KVQ_KEY_INTS; ++i)
        if (pattern->v[i] != -1 && pattern->v[i] != key->v[i])
            return 0;
    return 1;
}

int NUVExport_Find_Object_Tag(FILE* file, int rewind_flag)
{
    return Find_Line_Equal(file, KVQ_OBJECT_TAG, rewind_flag);
}

int NUVExport_Find_Object(FILE* file, const KVQ_KEY* pattern, KVQ_CUT* cut)
{
    if (!file || !cut)
        return 0;
    while (NUVExport_Find_Object_Tag(file, 0)) {
        if (!NUVExport_Read_Key(file, &cut->key))
            return 0;
        if (!pattern || NUVExport_Key_Match(&cut->key, pattern)) {
            Param_Set_Free(&cut->set);
            return Param_Set_Read(file, 0, 0, 0, &cut->set, 1);
        }
    }
    return 0;
}

int NUVExport_Write_Cut(FILE* file, const KVQ_CUT* cut)
{
    if (!file || !cut)
        return 0;
    return NUVExport_Write_Object_Tag(file) && NUVExport_Write_Key(file, &cut->key) &&
                   Param_Set_Write(file, &cut->set)
               ? 1
               : 0;
}

KVQ_CUT* NUVExport_New_Cut()
{
    return new (std::nothrow) KVQ_CUT();
}

int NUVExport_Init_Cut(KVQ_CUT* cut)
{
    if (!cut)
        return 0;
    *cut = KVQ_CUT();
    return 1;
}

int NUVExport_Cut_Reset(KVQ_CUT* cut)
{
    if (!cut)
        return 0;
    cut->key = KVQ_KEY();
    Param_Set_Free(&cut->set);
    return 1;
}

void NUVExport_Free_Cut(KVQ_CUT* cut)
{
    if (!cut)
        return;
    Param_Set_Free(&cut->set);
    delete cut;
}

int NUVExport_Cut_Resize(KVQ_CUT* cut, int ints, int doubles, int texts)
{
    if (!cut)
        return 0;
    return Param_Set_Resize(&cut->set, ints, doubles, texts);
}

void NUVExport_Cut_Clear(KVQ_CUT* cut)
{
    if (cut)
        Param_Set_Free(&cut->set);
}

int NUVExport_Cut_Get_Int(const KVQ_CUT* cut, int index)
{
    return cut ? Param_Set_Get_Int(&cut->set, index) : 0;
}

double NUVExport_Cut_Get_Double(const KVQ_CUT* cut, int index)
{
    return cut ? Param_Set_Get_Double(&cut->set, index) : 0.0;
}

const char* NUVExport_Cut_Get_Text(const KVQ_CUT* cut, int index)
{
    const char* t = cut ? Param_Set_Get_String(&cut->set, index) : PARAM_EMPTY_TEXT;
    return t ? t : PARAM_EMPTY_TEXT;
}

const KVQ_RESULT_DESCRIPTOR* NUVExport_Descriptor_For_Kind(int kind)
{
    switch (kind) {
    case 0:
    case 2:
        return &descriptor_a;
    case 1:
    case 3:
        return &descriptor_b;
    default:
        return nullptr;
    }
}

const KVQ_RESULT_DESCRIPTOR* NUVExport_Cut_Descriptor(const KVQ_CUT* cut)
{
    return cut ? NUVExport_Descriptor_For_Kind(cut_kind(cut)) : nullptr;
}

const KVQ_RESULT_DESCRIPTOR* NUVExport_Complete_Descriptor()
{
    return &descriptor_all;
}

int NUVExport_Descriptor_Index(const KVQ_RESULT_DESCRIPTOR* descriptor, int component)
{
    if (!descriptor)
        return -1;
    for (int i = 0; i < descriptor->count; ++i)
        if (descriptor->entries[i].component == component)
            return i;
    return -1;
}

const KVQ_RESULT_ENTRY* NUVExport_Descriptor_Entry(const KVQ_RESULT_DESCRIPTOR* descriptor, int component)
{
    const int i = NUVExport_Descriptor_Index(descriptor, component);
    return i < 0 ? nullptr : &descriptor->entries[i];
}

int NUVExport_Cut_Values(const KVQ_CUT* cut, const int* components, int count, double* values)
{
    if (!cut || !values) {
        if (values)
            for (int i = 0; i < count; ++i)
                values[i] = 0.0;
        return 0;
    }
    const KVQ_RESULT_DESCRIPTOR* descriptor = cut->descriptor ? cut->descriptor : NUVExport_Cut_Descriptor(cut);
    if (!descriptor && components) {
        for (int i = 0; i < count; ++i)
            values[i] = 0.0;
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        if (components) {
            const int index = NUVExport_Descriptor_Index(descriptor, components[i]);
            values[i] = index < 0 ? 0.0 : Param_Set_Get_Double(&cut->set, index);
        } else {
            values[i] = Param_Set_Get_Double(&cut->set, i);
        }
    }
    return 1;
}

double NUVExport_Cut_Kmod(const KVQ_CUT* cut)
{
    const int kind = cut_kind(cut);
    return kind == 2 || kind == 3 ? Param_Set_Get_Double(&cut->set, 12) : 0.0;
}

int NUVExport_Cut_First_Int(const KVQ_CUT* cut)
{
    const int kind = cut_kind(cut);
    return kind == 2 || kind == 3 ? Param_Set_Get_Int(&cut->set, 0) : 0;
}

// ---------------------------------------------------------------------------
// Search by type and ID.

int NUVExport_Param_Key_Equal(const void* item, const void* key)
{
    const auto* object = static_cast<const KVQ_OBJECT*>(item);
    const auto* k = static_cast<const KVQ_PARAM_KEY*>(key);
    if (!object || !k)
        return 0;
    return object->header.id == k->type && object->header.flags == k->id ? 1 : 0;
}

KVQ_OBJECT* Find_NUVExportParam_Obj_Silent(int type, int id, const PTR_ARRAY* collection)
{
    if (!collection)
        return nullptr;
    KVQ_PARAM_KEY key;
    key.id = id;
    key.type = type;
    int index = 0;
    return static_cast<KVQ_OBJECT*>(Ptr_Array_Find(collection, &key, NUVExport_Param_Key_Equal, &index));
}

KVQ_OBJECT* Find_NUVExportParam_Obj(const KVQ_PARAM_KEY* key, const PTR_ARRAY* collection)
{
    if (!key)
        return nullptr;
    KVQ_OBJECT* object = Find_NUVExportParam_Obj_Silent(key->type, key->id, collection);
    if (!object)
        std::printf("Find_NUVExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key->type, key->id);
    return object;
}
