#ifndef KARN07_STEEL_QIMPORT_H
#define KARN07_STEEL_QIMPORT_H

#include <cstdio>
#include <string>

// User cross-sections from the environment's cross-section program
// "7R-ZELO": one list of records, each with its type, name and the whole
// section text that the program delivered; the conversion file that keeps
// the list between runs; the exchange with the program; the output-list
// graphic; the geometry queries and the preview.
//
// The conversion file and the exchange file lie in the component's folder
// (the folder of the base path, the working folder without one).

constexpr int QIMPORT_NAME_CHARS = 24;
constexpr int QIMPORT_NAME_SIZE = 28;
constexpr int QIMPORT_SETTING_CHARS = 100;
// Largest exchange file that is taken into a record.
constexpr long QIMPORT_EXCHANGE_MAX_BYTES = 16L * 1024 * 1024;
constexpr const char* QIMPORT_CONVERSION_HEAD = "TRAVO-ZELO-ConversionFile V.1\n";

enum Imported_Section_Kind {
    IMPORTED_NONE = 0,
    IMPORTED_THIN_WALLED = 1,
    IMPORTED_THICK_WALLED = 2
};

struct Imported_Section {
    int type;
    int text_length;  // bytes of text with its closing NUL, 0 without text
    int use_count;
    int selected;
    char name[QIMPORT_NAME_SIZE];  // 24 characters, blank padded, NUL
    char* text;
    Imported_Section* prev;
    Imported_Section* next;
};

// ---------------------------------------------------------------------------
// The list.
Imported_Section* New_Imported_Section();
void Delete_Imported_Section(Imported_Section* record);
Imported_Section* Copy_Imported_Section(const Imported_Section* record);
void Purge_Imported_Sections();
// Deletes every record (tests and the start of a load).
void Clear_Imported_Sections();
Imported_Section* Add_Imported_Section_Use(Imported_Section* record, int delta);
int Compare_Imported_Sections(const Imported_Section* a, const Imported_Section* b);
Imported_Section* Merge_Imported_Section(Imported_Section* record);
int Imported_Section_Type(const Imported_Section* record);
const char* Imported_Section_Name(const Imported_Section* record);
int Imported_Section_Count();
int Imported_Section_Index(const Imported_Section* record);
Imported_Section* Imported_Section_At(int n);
void Clear_Imported_Selection();
void Select_Imported_Section(Imported_Section* record);

// Queries into the text.
int Get_Imported_Section_Value(const Imported_Section* record, const char* key, double* value);
int Find_Imported_Section_Block(const Imported_Section* record, const char* keyword, int* value);
const char* Next_Imported_Section_Line();
int Rename_Imported_Section(Imported_Section* record, const char* name);
// Sets type, name (cut and padded to 24) and a copy of text (null: none).
void Set_Imported_Section(Imported_Section* record, int type, const char* name, const char* text);

// The conversion file: "<folder>/<n><extension>" (n left out below 0).
void Set_Conversion_File_Extension(const char* extension);
const char* Conversion_File_Extension();
// The path of the conversion file of file number n.
std::string Conversion_File_Path(int file_number);
// Returns 1 when the file was written (or, for an empty list, deleted).
int Save_Imported_Sections(int file_number);
// Returns the number of records read.
int Load_Imported_Sections(int file_number);

// ---------------------------------------------------------------------------
// Exchange with the cross-section program.
void Set_Exchange_File_Name(const char* name);
void Set_Calling_Program_Name(const char* name);
std::string Exchange_File_Path();
// The program and its modeller, below EXEC; empty without EXEC.
std::string Section_Program_Path();
std::string Section_Modeller_Path();
void Enable_Section_Import();
int Test_Section_Program_Files();
int Section_Program_Available();
// Forgets the enable flag and the cached test (tests).
void Reset_Section_Import();
Imported_Section* Call_Section_Program(int type_mask, Imported_Section* record);
void Read_Exchange_File(Imported_Section* record);

struct QIMPORT_NODE {
    int number;
    double y, z;
};
struct QIMPORT_LINE {
    int number;
    int node_a, node_b;
    int kind;
    double t_a, t_b;
    double rise;
    double data[6];  // wall data values 4 to 9: end cuts at A and B, fillets
};
struct QIMPORT_EXTRA {
    int count;
    double values[10];
};
typedef int (*Qimport_Node_Func)(int index, QIMPORT_NODE* node, void* user);
typedef int (*Qimport_Line_Func)(int index, QIMPORT_LINE* line, void* user);
typedef int (*Qimport_Extra_Func)(QIMPORT_EXTRA* extra, void* user);
struct QIMPORT_EXPORT {
    const char* name;
    int object_number;
    int node_count;
    int line_count;
    Qimport_Node_Func node;
    Qimport_Line_Func line;
    Qimport_Extra_Func extra;
    void* user;
};
typedef int (*Qimport_Basic_Node_Func)(int index, int* number, double* y, double* z, void* user);
typedef int (*Qimport_Basic_Line_Func)(int index, int* number, int* node_a, int* node_b, double* thickness,
                                       void* user);
struct QIMPORT_EXPORT_BASIC {
    const char* name;
    int object_number;
    int node_count;
    int line_count;
    Qimport_Basic_Node_Func node;
    Qimport_Basic_Line_Func line;
    void* user;
};
struct QIMPORT_ARRAYS {
    const char* name;
    int object_number;
    int node_count;
    int line_count;
    const QIMPORT_NODE* nodes;
    const QIMPORT_LINE* lines;
    const QIMPORT_EXTRA* extra;
};
Imported_Section* Export_Section_Object(const QIMPORT_EXPORT* descriptor);
Imported_Section* Export_Section_Object_Basic(const QIMPORT_EXPORT_BASIC* descriptor);
Imported_Section* Export_Section_Arrays(const QIMPORT_ARRAYS* arrays);
int Copy_Node_Record(int index, QIMPORT_NODE* node, void* arrays);
int Copy_Line_Record(int index, QIMPORT_LINE* line, void* arrays);
int Copy_Extra_Values(QIMPORT_EXTRA* extra, void* arrays);

// ---------------------------------------------------------------------------
// Output list.
void Set_Section_Graphic_Factor(int factor);
void Print_Selected_Imported_Sections(FILE* list);
void Print_Thin_Walled_Section(FILE* list, const Imported_Section* record);
void Print_Imported_Section(FILE* list, const Imported_Section* record);
void Draw_Axis_Arrow(FILE* list, double y, double z, double dir_y, double dir_z, const char* label, double y_lo,
                     double y_hi, double z_lo, double z_hi, double scale, double size);

// ---------------------------------------------------------------------------
// Geometry and preview.
struct QIMPORT_POINT {
    int kind;
    double y, z;
};
int Load_Thin_Walled_Geometry(const Imported_Section* record);
int Wall_Side_Count(const Imported_Section* record, int line);
int Wall_Side_Normal(const Imported_Section* record, int line, int side, int ignored, QIMPORT_POINT* normal);
int Wall_Side_Point(const Imported_Section* record, int line, int corner, int ignored, int* flag,
                    QIMPORT_POINT* point, QIMPORT_POINT* direction);
void Load_Polygon_Geometry(const Imported_Section* record);
int Polygon_Count();
int Polygon_Point_Count(const Imported_Section* record, int polygon);
// The point of a polygon (tests); 0 when invalid.
int Polygon_Point(const Imported_Section* record, int polygon, int index, QIMPORT_POINT* point);
int Polygon_Edge_Normal(const Imported_Section* record, int polygon, int edge, int ignored, QIMPORT_POINT* normal);
int Polygon_Vertex_Bisector(const Imported_Section* record, int polygon, int vertex, int ignored, int* turn,
                            QIMPORT_POINT* point, QIMPORT_POINT* direction);
// Empties both geometry caches.
void Release_Imported_Geometry();
void Draw_Imported_Section_Preview(const Imported_Section* record, int x1, int y1, int x2, int y2, int margin,
                                   int type_filter);

#endif
