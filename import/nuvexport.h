#ifndef KARN07_IMPORT_NUVEXPORT_H
#define KARN07_IMPORT_NUVEXPORT_H

// The environment's text exchange format: objects (a parameter header, a
// parameter set, an optional comment and optional type data, closed by
// marker lines), block keyword lines and keyed records ("<KVQ", a key line
// of seven ints, a bare parameter set). The environment's tools write it;
// the import reads the member objects of the internal-force selection.
//
// Written form of an object:
//   (empty line)
//   0x<type> <number> «<name>» <ID> <1 when a header comment follows>
//   [header comment as text block, "#EOC"]
//   <flag word: type code, + 0x10000000 with an object comment>
//   <parameter set>
//   [object comment as text block, "#KVQ_OBJECT_EOC"]
//   [type data]
//   [(empty line), "#KVQ_OBJECT_EOD"  when the type code is not 0]
//
// In the core's PARAM_HEADER the object's type is `id` (written in hex),
// its number `value` and its ID `flags`.
//
// Objects and cut records returned here are the caller's; free them with
// NUVExport_Free_Object and NUVExport_Free_Cut.

#include "core/nuvparam.h"
#include "core/ptrarr.h"

#include <cstdio>

// Header types.
constexpr int KVQ_TYPE_END_OF_BLOCK = 1;
constexpr int KVQ_TYPE_FILE_HEADER = 2;
constexpr int KVQ_TYPE_BAR = 3;
constexpr int KVQ_TYPE_COORDINATE_SYSTEM = 4;

// Code of the member data type; the flag bit of an object comment.
constexpr int KVQ_KIND_BAR_DATA = 1;
constexpr int KVQ_OBJECT_COMMENT_FLAG = 0x10000000;

constexpr const char* KVQ_OBJECT_EOC = "#KVQ_OBJECT_EOC";
constexpr const char* KVQ_OBJECT_EOD = "#KVQ_OBJECT_EOD";
constexpr const char* KVQ_OBJECT_TAG = "<KVQ";
constexpr const char* KVQ_HEADER_OBJECT_NAME = "NUVExportObject_Header";
constexpr const char* KVQ_END_OF_BLOCK_NAME = "End_Of_NUVExportBlock";

// Block keywords by index; an index outside 0 ... 4 gives that of 0.
constexpr int KVQ_BLOCK_COUNT = 5;

struct KVQ_OBJECT;

// How the type data of an object are created, freed, read and written.
struct KVQ_TYPE {
    int code = 0;
    void* (*create)(KVQ_OBJECT* object) = nullptr;
    void (*free)(void* data, const KVQ_TYPE* type) = nullptr;
    void* (*read)(FILE* file, KVQ_OBJECT* object) = nullptr;
    int (*write)(FILE* file, const void* data, const KVQ_TYPE* type) = nullptr;
};

// Type data of the member data type; bit 0 of flags: the set holds member
// data.
struct KVQ_TYPE_DATA {
    int flags = 0;
    PARAM_SET set;
};

struct KVQ_OBJECT {
    PARAM_HEADER header;
    PARAM_SET param;
    const KVQ_TYPE* type = nullptr;   // none, or the member data type
    void* type_data = nullptr;        // owned through type
    char* comment = nullptr;          // text block (Free_Text), may be null
};

// The member data type, the only descriptor there is.
const KVQ_TYPE* NUVExport_Bar_Data_Type();

// Origin and a 3 x 3 matrix, row by row.
struct KVQ_FRAME {
    double origin[3] = {0.0, 0.0, 0.0};
    double m[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
};

// Section and material of a member: int 0 material kind (1 timber), int 3
// the environment's material code, int 4 a grade code; doubles 0 and 1 the
// section's dimensions in cm. text points into the object's type data.
constexpr int KVQ_BAR_INTS = 5;
constexpr int KVQ_BAR_DOUBLES = 8;
struct KVQ_BAR_DATA {
    int ints[KVQ_BAR_INTS] = {0, 0, 0, 0, 0};
    double doubles[KVQ_BAR_DOUBLES] = {0, 0, 0, 0, 0, 0, 0, 0};
    const char* text = nullptr;
};

// Seven ints; -1 is "not set" in a key and "any" in a pattern. Int 6 of a
// cut record's key is its kind.
constexpr int KVQ_KEY_INTS = 7;
struct KVQ_KEY {
    int v[KVQ_KEY_INTS] = {-1, -1, -1, -1, -1, -1, -1};
};

struct KVQ_RESULT_ENTRY {
    const char* name;
    const char* unit;
    int component;
};
struct KVQ_RESULT_DESCRIPTOR {
    int kind_word;   // 2 (0 in the complete table)
    int count;
    const KVQ_RESULT_ENTRY* entries;
};

// Results of one member cut.
struct KVQ_CUT {
    KVQ_KEY key;
    PARAM_SET set;
    int reserved[3] = {0, 0, 0};
    const KVQ_RESULT_DESCRIPTOR* descriptor = nullptr;   // none: by the kind
};

// Search key of Find_NUVExportParam_Obj: ID and type.
struct KVQ_PARAM_KEY {
    int id = 0;
    int type = 0;
};

// ---------------------------------------------------------------------------
// Reading and freeing.

// One object from the current position; none when the stream is missing,
// memory runs out or the header or the parameter set cannot be read.
KVQ_OBJECT* NUVExport_Read_Object(FILE* file);
void NUVExport_Free_Object(KVQ_OBJECT* object);
// One object, kept only when it is a file header (type 2), its set then
// resized to three ints, no doubles and six texts.
KVQ_OBJECT* NUVExport_Read_Header_Object(FILE* file);

// ---------------------------------------------------------------------------
// Member accessors.

// Rotation modes of NUVExport_Bar_Frame.
constexpr int KVQ_ROTATION_NONE = 0;      // the stored matrix
constexpr int KVQ_ROTATION_APPLY = 1;     // stored matrix turned by double 13
constexpr int KVQ_ROTATION_ONLY = 2;      // identity turned by double 13

int NUVExport_Bar_Frame(const KVQ_OBJECT* object, KVQ_FRAME* frame, int rotation_mode, int transpose);
int NUVExport_Bar_Forces(const KVQ_OBJECT* object, KVQ_BAR_DATA* data);
int NUVExport_Set_Bar_Data(KVQ_OBJECT* object, const KVQ_BAR_DATA* data);
int NUVExport_Object_Int(const KVQ_OBJECT* object, int type, int index);
double NUVExport_Object_Double(const KVQ_OBJECT* object, int type, int index);
const char* NUVExport_Object_Text(const KVQ_OBJECT* object, int type, int index);
int NUVExport_Object_Int2(const KVQ_OBJECT* object);
int NUVExport_Set_Comment(KVQ_OBJECT* object, const char* text);
const char* NUVExport_Get_Comment(const KVQ_OBJECT* object);

// ---------------------------------------------------------------------------
// Building and writing.

KVQ_OBJECT* NUVExport_New_Object(int type, int number, int id, const char* name, int kind, void* type_data);
KVQ_OBJECT* NUVExport_New_Header_Object();
int NUVExport_Write_Object(FILE* file, const KVQ_OBJECT* object);
int NUVExport_Write_Header(FILE* file, const KVQ_OBJECT* object);
const char* NUVExport_Block_Keyword(int index);
int NUVExport_Write_Block_Keyword(FILE* file, int index);
int NUVExport_Find_Block(FILE* file, int index, int rewind_flag);
int NUVExport_Write_End_Of_Block(FILE* file, int block_number);

// ---------------------------------------------------------------------------
// Keys and keyed records.

int NUVExport_Write_Object_Tag(FILE* file);
int NUVExport_Write_Key(FILE* file, const KVQ_KEY* key);
// Reads "n|n|...|n" up to seven ints; a line end (LF or CR LF) ends the
// key, a '|' after the seventh int ends it too and skips the rest of the
// line; any other byte fails. Unread places stay -1.
int NUVExport_Read_Key(FILE* file, KVQ_KEY* key);
int NUVExport_Key_Get(const KVQ_KEY* key, int index);
int NUVExport_Key_Match(const KVQ_KEY* key, const KVQ_KEY* pattern);
int NUVExport_Find_Object_Tag(FILE* file, int rewind_flag);
int NUVExport_Find_Object(FILE* file, const KVQ_KEY* pattern, KVQ_CUT* cut);
int NUVExport_Write_Cut(FILE* file, const KVQ_CUT* cut);

KVQ_CUT* NUVExport_New_Cut();
int NUVExport_Init_Cut(KVQ_CUT* cut);
int NUVExport_Cut_Reset(KVQ_CUT* cut);
void NUVExport_Free_Cut(KVQ_CUT* cut);
int NUVExport_Cut_Resize(KVQ_CUT* cut, int ints, int doubles, int texts);
void NUVExport_Cut_Clear(KVQ_CUT* cut);
int NUVExport_Cut_Get_Int(const KVQ_CUT* cut, int index);
double NUVExport_Cut_Get_Double(const KVQ_CUT* cut, int index);
const char* NUVExport_Cut_Get_Text(const KVQ_CUT* cut, int index);

const KVQ_RESULT_DESCRIPTOR* NUVExport_Descriptor_For_Kind(int kind);
const KVQ_RESULT_DESCRIPTOR* NUVExport_Cut_Descriptor(const KVQ_CUT* cut);
// All 25 components; no operation selects it.
const KVQ_RESULT_DESCRIPTOR* NUVExport_Complete_Descriptor();
int NUVExport_Descriptor_Index(const KVQ_RESULT_DESCRIPTOR* descriptor, int component);
const KVQ_RESULT_ENTRY* NUVExport_Descriptor_Entry(const KVQ_RESULT_DESCRIPTOR* descriptor, int component);
int NUVExport_Cut_Values(const KVQ_CUT* cut, const int* components, int count, double* values);
double NUVExport_Cut_Kmod(const KVQ_CUT* cut);
int NUVExport_Cut_First_Int(const KVQ_CUT* cut);

// ---------------------------------------------------------------------------
// Search by type and ID in a collection of objects.

int NUVExport_Param_Key_Equal(const void* object, const void* key);
KVQ_OBJECT* Find_NUVExportParam_Obj(const KVQ_PARAM_KEY* key, const PTR_ARRAY* collection);
KVQ_OBJECT* Find_NUVExportParam_Obj_Silent(int type, int id, const PTR_ARRAY* collection);

#endif
