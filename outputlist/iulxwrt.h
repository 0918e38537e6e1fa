#ifndef KARN07_OUTPUTLIST_IULXWRT_H
#define KARN07_OUTPUTLIST_IULXWRT_H

// Text writers of the output-list document: paragraph blocks, tables,
// numbered headings, paragraphs, warnings, note and title lines, comparison
// and tab lines, the symbol, literature and message lists, value tables and
// inline rules, picture blocks and small text helpers.
//
// Every writer takes the open document stream first and writes nothing when
// it is missing. Program text is 8-bit (the escape byte 0xCE starts the
// inline format codes). Numbers are written with a decimal point in every
// locale. The writer state is global: one document is written at a time.

#include <cstdio>

// ---------------------------------------------------------------------------
// Limits of the data.

constexpr int LIST_PARA_TEXT_CHARS = 1000;   // formatted paragraph text, end byte included
constexpr int LIST_TAB_STOPS_MAX = 100;      // tab stops of one paragraph format
constexpr int LIST_TEXT_CHARS = 255;         // formatted heading, note, title text, tab-line cell
constexpr int LIST_LINE_COLUMNS = 256;       // header lines of a table
constexpr int LIST_TABLE_TEXT_MAX = 999;     // longer text cells print as "?????"
constexpr int LIST_TABLE_CELL_CHARS = 1100;  // buffer of one formatted table cell
constexpr int LIST_LONG_TABLE_ROWS = 100;    // default long-table threshold
constexpr int LIST_FOOTNOTE_MARK_CHARS = 9;
constexpr int LIST_FOOTNOTE_TEXT_CHARS = 199;
constexpr int LIST_FOOTNOTE_GROWTH = 5;
constexpr int LIST_HEADING_LEVELS = 6;
constexpr int LIST_SYMBOLS_MAX = 75;
constexpr int LIST_SYMBOL_CHARS = 25;
constexpr int LIST_SYMBOL_TEXT_CHARS = 200;
constexpr int LIST_SYMBOL_ENTRY_CHARS = 235;
constexpr int LIST_LITERATURE_MAX = 20;
constexpr int LIST_LITERATURE_CHARS = 200;
constexpr int LIST_MSG_LISTS = 11;
constexpr int LIST_MSG_LINES = 100;
constexpr int LIST_MSG_LINE_CHARS = 299;
constexpr int LIST_Y_SLOTS = 10;
constexpr int LIST_STATIC_CHARS = 100;
constexpr int LIST_PICTURE_NAME_CHARS = 20;

// Version of the list system the documents are written for; above this the
// paragraph-block forms are written, at or below it the legacy forms.
constexpr int LIST_LEGACY_VERSION_MAX = 334;

// Number sentinels of table and value cells.
constexpr double LIST_MINUS_INFINITE = -1e100;
constexpr double LIST_PLUS_INFINITE = 1e100;
constexpr double LIST_NOT_AVAILABLE = 2e100;  // "n.e."
constexpr double LIST_AUTO = 3e100;           // "auto"
constexpr double LIST_DASHES = -2e100;        // "---"
constexpr double LIST_BLANK = -3e100;         // blank cell

// ---------------------------------------------------------------------------
// Paragraph block writer.

typedef int (*LIST_PARA_CALLBACK)(FILE* stream, void* argument);

struct List_Para_Format {
    unsigned flags = 0;
    LIST_PARA_CALLBACK write_extra_1 = nullptr;
    LIST_PARA_CALLBACK write_extra_2 = nullptr;
    int style = 4;
    double indent_step = 0.0;
    double measure_a = 0.0;
    int indent_step_kind = 2;
    int measure_a_kind = 2;
    double measure_b1 = 0.0;
    double measure_b2 = 0.0;
    int measure_b1_kind = 2;
    int measure_b2_kind = 2;
    double line_spacing = 1.0;
    int pair_i1 = 0;
    int pair_i2 = 0;
    LIST_PARA_CALLBACK write_tabs = nullptr;
    void* callback_argument = nullptr;
};

struct List_Para_Cell {
    unsigned flags = 0;
    double indent_value = 0.0;
    int indent_kind = 2;
};

int List_Para_Write_Format(FILE* stream, const List_Para_Format* format, int with_header);
int List_Para_Write_Cell_Format(FILE* stream, const List_Para_Cell* cell, int last);
int List_Para_Write_Tab_Stops(FILE* stream, int kind, const int* kinds, const double* positions,
                              int count);
int List_Para_Tab_Stop_Callback(FILE* stream, void* argument);

int List_Para_Printf(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
// List_Para_Printf for a text that is already formatted: the text is written
// as it stands (no format pass), under the same block rules and limit.
int List_Para_Print_Text(FILE* stream, const char* text);
int List_End_Text(FILE* stream);

void List_Para_Reset();
void List_Para_Set_Style(int style);
int List_Para_Get_Style();
void List_Para_Add_Indent(double dx);
void List_Para_Set_Cell_Flag();
void List_Para_Set_Measure_A(double x);
double List_Para_Get_Measure_A();
void List_Para_Set_Line_Spacing(double x);
double List_Para_Get_Line_Spacing();
void List_Para_Set_Measure_B1(double x);
double List_Para_Get_Measure_B1();
void List_Para_Set_Measure_B2(double x);
double List_Para_Get_Measure_B2();
unsigned List_Para_Set_Option_Bits(unsigned bits);
void List_Para_Set_Tabs(int kind, const int* kinds, const double* positions, int count);
int List_Para_Set_Tab(int kind, double x);
void List_Para_Clear_Tabs();

int List_Para_Begin(FILE* stream, const List_Para_Format* format);
int List_Para_Next_Cell(FILE* stream, const List_Para_Cell* cell, const List_Para_Format* format);
int List_Para_End_Cell(FILE* stream, const List_Para_Cell* cell);
int List_Para_End_Format(FILE* stream);
int List_Para_End_Of_Text(FILE* stream);
int List_Para_Write_Tab_Stop(FILE* stream, int kind, double x);
int List_Write_Zero_Record(FILE* stream);

// Second pass of the double-formatted writers: "%%" becomes "%", every other
// "%" stays as it is; nothing is read as a conversion. Writes at most
// size - 1 bytes into output (which may be text itself) and returns output.
char* List_Unescape_Percent(char* output, const char* text, int size);

// ---------------------------------------------------------------------------
// Table writer.

struct List_Table_Column {
    char group_header[100] = "";
    char header[75] = "Nr";
    char kind[45] = "ZZ";
    int width = 4;
    int decimals = 0;
    const void* values = nullptr;
    int stride = -1;
    double factor = 1.0;
    int mark_1 = 0;
    int mark_2 = 0;
    const int* bold_rows = nullptr;
    int sum = 0;
    const int* footnote_keys = nullptr;
    int tab_stop = 1;
};

struct List_Table_Options {
    int flags = 0;
    int* print_rows = nullptr;
    int* rule_rows = nullptr;
    int* half_rule_rows = nullptr;
    int compare_column = -1;
    int footnote_count = 0;
    const char** footnote_lines = nullptr;
};

// Options of UlxTabelle.
constexpr int LIST_TABLE_NO_UNITS = 0x1;
constexpr int LIST_TABLE_SKIP_ZERO_ROWS = 0x2;
constexpr int LIST_TABLE_NO_MOVES = 0x4;
constexpr int LIST_TABLE_COMPACT = 0x8;
constexpr int LIST_TABLE_CONDENSED = 0x10;
constexpr int LIST_TABLE_WIDEN_TO_VALUES = 0x20;
constexpr int LIST_TABLE_LONG = 0x40;
constexpr int LIST_TABLE_NO_HEADER_WIDTHS = 0x80;
constexpr int LIST_TABLE_EXTREMES_ONLY = 0x100;
constexpr int LIST_TABLE_REVERSED = 0x200;
constexpr int LIST_TABLE_NORMAL_FLAGS = 0x400;

constexpr const char* LIST_TABLE_COLUMNS_TEXT =
    "Fehler in Funktion 'UlxTabelle': zu wenig Spalten allociert! -> Programmabbruch";

// Reallocates *columns to n descriptors (Tool_Realloc; released with
// Tool_Free), sets every descriptor to the defaults and n as the capacity.
List_Table_Column* List_Alloc_Table_Columns(int n, List_Table_Column** columns);
void UlxTabelle(FILE* stream, int ncols, int nrows, const List_Table_Column* columns,
                const int* row_flags, const int* rule_rows, int mode, int options,
                const int* caption_counts, const char* const* caption_lines, int footnote_count,
                const char* const* footnote_lines);
int List_Column_Extreme_Index(int mode, int n, const double* values, const int* row_flags);
// One cell text into output (LIST_TABLE_CELL_CHARS bytes), always beginning
// with a blank. values are the column's values as consecutive doubles for
// number columns, the text block for "TXT", the characters for "CHAR".
// Returns the length.
int List_Format_Table_Cell(const char* kind, const void* values, int row, int width,
                           int column_width, int decimals, double factor, int mark, int bold,
                           char* output, const int* footnote_key);
int List_Footnote_Add(int key, const char* mark, const char* text);
int List_Footnote_Count();
void List_Footnote_Clear();
void List_Set_Long_Table_Rows(int n);
void List_Set_Tables(int on);
int List_Column_Is_Numeric(const List_Table_Column* column);
int List_Text_Visual_Width(const char* text);
void List_Table_Options_Init(List_Table_Options* options, int nrows);
void List_Table_Options_Free(List_Table_Options* options);
void List_Table_With_Options(FILE* stream, int nrows, int ncols, const List_Table_Column* columns,
                             const List_Table_Options* options);

// ---------------------------------------------------------------------------
// Headings.

void List_Init_Headings(int levels, int indent_style, int options);
void List_Write_Heading(FILE* stream, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void List_Write_Subheading(FILE* stream, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void List_Write_Heading_Code(FILE* stream, int level, int code, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void List_Write_Heading_Quiet(FILE* stream, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void List_Close_Bookmarks(FILE* stream);
void List_Set_Bookmark_Depth(int n);
void List_Set_Bookmark_Limit(int n);
int List_Get_Heading_Counter(int level);
void List_Set_Heading_Counter(int level, int n);
void List_Increment_Heading_Counter(int level);
void List_Set_Level_Styles(const int* styles);
const char* List_Get_Heading_Number();
void List_Headings_Without_Numbers();
void List_Headings_With_Numbers();

// ---------------------------------------------------------------------------
// Paragraphs, warnings, note and title lines, margins.

// Paragraphs and warnings are written whole, of any length: the document
// holds the text as one line, which the viewer wraps.
void List_Write_Paragraph(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void List_Write_Warning(FILE* stream, const char* text, int no_marker);
int List_Write_Note_Line(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int List_Write_Note_Line_Always(FILE* stream, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
void List_Write_Title_Line(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void List_Write_Program_Version(FILE* stream, const char* program);
void List_Write_Paragraph_Tab(FILE* stream, double x, const char* text);
void List_Write_Paragraph_Tab_Printf(FILE* stream, double x, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The text of the last paragraph, after the ² and ³ substitution.
const char* List_Last_Paragraph_Text();

void List_Set_Paragraph_Style(int style);
int List_Get_Paragraph_Style();
void List_Set_Paragraphs(int on);
void List_Set_Notes(int on);
void List_Set_Trim_Zeros(int on);
int List_Get_Trim_Zeros();
double List_Get_Text_Width();
void List_Set_Text_Width(double cm);
void List_Set_Left_Margin(FILE* stream, double cm);
void List_Set_Right_Margin(FILE* stream, double cm);
double List_Get_Left_Margin();
double List_Get_Right_Margin();
void List_Move_Lines(FILE* stream, double n);
void List_Move_CM(FILE* stream, double cm);
void List_Move_Mode_4(FILE* stream);
void List_Reserve_Lines(FILE* stream, double n);
void List_Reserve_Note_Lines(FILE* stream, double n);
int List_Chars_Per_Line(int font);
int List_Chars_Per_Line_Of_Style();
int List_Text_Length_Trimmed(const char* text);

int List_Text_Ends_In_Style(const char* text, const char* opener, int position);
int List_In_Subscript(const char* text, int position);
int List_In_Superscript(const char* text, int position);
int List_In_Underscore_Run(const char* text, int position);
int List_In_Bold(const char* text, int position);
int List_In_S_Run(const char* text, int position);
// Replaces every pattern in text (capacity bytes) and re-opens the runs that
// were open at each place; returns text.
char* List_Replace_Keep_Style(char* text, const char* pattern, const char* replacement,
                              int capacity);

// The list-system version the documents are written for (338). These two
// belong to the graphic-block writer; they are defined in iulxtext.cpp, and
// move (one definition only) if that writer takes them over.
void Set_List_System_Version(int n);
int List_System_Version();

// ---------------------------------------------------------------------------
// Comparison, check and tab lines.

char List_Compare_Sign(double a, double b, int decimals, double tolerance);
char List_Compare_Sign_Exact(double a, double b, int decimals);
char List_Sign_For_Le_Check(double a, double b);
char List_Sign_For_Ge_Check(double a, double b);
double List_Copy_Sign(double a, double b);
const char* List_Format_Comparison(double a, double b, int decimals, double tolerance, int type,
                                   const char* name, const char* unit);
// output holds at least LIST_TEXT_CHARS + 1 bytes.
char* List_Format_Check(const char* name, double x, const char* relation, double y, int decimals,
                        char* output);
int List_Write_Check(FILE* stream, const char* prefix, double x, const char* relation, double y,
                     int decimals, const char* middle, const char* success, const char* failure);

void List_Set_Tab_Line_Style(int style);
int List_Get_Tab_Line_Style();
void List_Tab_Line_Begin(int count, const double* positions);
void List_Tab_Line_Begin_2(double a, double b);
void List_Tab_Line_Begin_3(double a, double b, double c);
int List_Tab_Line_Printf(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int List_Tab_Line_3(FILE* stream, const char* cell1, const char* cell2, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
int List_Tab_Line_Comparison(FILE* stream, const char* cell1, const char* cell2,
                             const char* format1, double a, char sign, const char* format2,
                             double b);
int List_Tab_Line_Comparison_Marked(FILE* stream, const char* cell1, const char* cell2,
                                    const char* format1, double a, char sign,
                                    const char* format2, double b, int plain, const char* suffix);
void List_Tab_Line_Indent(double n);
void List_Tab_Line_End(FILE* stream);

// ---------------------------------------------------------------------------
// Symbol list, literature list, message lists, positioning index stack.

void List_Symbol_Clear();
int List_Symbol_Count();
void List_Symbol_Save_Count();
void List_Symbol_Restore_Count();
void List_Symbol_Remove_Last(int n);
// The combined entry "symbol╬r - text╬r" is formatted once more with the
// further arguments (text may hold conversions for them).
int List_Symbol_Add(const char* symbol, const char* text, ...);
int List_Symbol_Add_Printf(const char* format, const char* text, double value);
int List_Symbol_Add_Literature(const char* format, const char* text_format, const char* title);
int List_Symbol_Add_Literature_Printf(const char* format, const char* text_format, double value,
                                      const char* title);
void List_Write_Symbol_List(FILE* stream, int mode);
void List_Write_Symbol_Lines(FILE* stream);
void List_Write_Symbol_Table(FILE* stream);
void List_Set_Symbol_List(int on);

void List_Literature_Clear();
int List_Literature_Index(const char* title);
void List_Write_Literature(FILE* stream);
void List_Set_Literature(int on);

void List_Msg_Open(int i);
void List_Msg_Open_2(int i, double p1, double p2);
void List_Msg_Open_3(int i, double p1, double p2, double p3);
int List_Msg_Is_Open(int i);
void List_Msg_Add(int i, const char* format, ...) __attribute__((format(printf, 2, 3)));
const char* List_Msg_Line(int i, int n);
int List_Msg_Count(int i);
void List_Msg_Remove(int i, int n);
void List_Msg_Write(int i, int type, FILE* stream);
// Writes the message collector's current category into message list 4 and
// frames it in the document.
void Message_Write_To_List(FILE* document);
void List_Msg_Frame(FILE* stream, int i, int small, double width);
void List_Msg_Frame_Default(FILE* stream, int i, double width);
void List_Msg_Frame_Small(FILE* stream, int i, double width);

int List_Push_Y_Position(FILE* stream);
void List_Pop_Y_Position(FILE* stream, int slot);
void List_Peek_Y_Position(FILE* stream, int slot);
void List_Free_Y_Position(int slot);
void List_Clear_Y_Positions();

// ---------------------------------------------------------------------------
// Value tables, symbol graphics, inline rules.

struct List_Value_Row {
    char name[45] = "";
    char kind[15] = "";
    int width = 8;
    int decimals = 2;
    const double* values = nullptr;
    double factor = 1.0;
};

void List_Write_Value_Table(FILE* stream, int rows, int values_per_row, const List_Value_Row* records);
void List_Set_Symbol_Font(const char* folder);
void List_Write_Symbol_Graphic(FILE* stream, double w, double h, const char* name);
void List_Write_Symbol_Graphic_Framed(FILE* stream, double w, double h, const char* name);
void List_Inline_Line(FILE* stream, double x1, double x2, double y1, double y2);
void List_Inline_Rule(FILE* stream, double y);
void List_Inline_Double_Rule(FILE* stream, double y);
void List_Inline_Rect(FILE* stream, int second_family, int code, double x1, double x2, double y1,
                      double y2);
void List_Inline_Rect_Full(FILE* stream, int second_family, int code);

// ---------------------------------------------------------------------------
// Load-combination factor table: one row per combination with its number,
// optionally its name and design situation, and its factor text such as
// "1.35╬/.╬r(G1+G2)+1.5╬/.╬rQ1".

constexpr int LIST_COMBINATION_COLUMNS = 7;      // column capacity of the table
constexpr int LIST_COMBINATION_NAME_CHARS = 29;  // names and situation texts in the table
constexpr int LIST_COMBINATION_SLOT_MAX = 75;    // factor texts keep at most 74 bytes
constexpr int LIST_COMBINATION_LONG = 10;        // more combinations: a long table

// Name of a design situation by its code, and of a load case by its index
// and id; a null result takes the default ("???", "Lf<id>").
typedef const char* (*LIST_SITUATION_NAME)(int situation);
typedef const char* (*LIST_CASE_NAME)(int case_index, int case_id);

struct List_Combination {
    const char* name = nullptr;    // the caller's text; null: "???"
    int situation = 0;             // design-situation code
    double* factor_a = nullptr;    // one per load case
    double* factor_b = nullptr;
};

struct List_Combination_Table {
    int compact = 0;               // non-zero: the table is written with option 8
    int names_hidden = 1;
    int situations_hidden = 0;
    int case_count = 0;
    int* case_ids = nullptr;       // one per load case; -1 excludes the case
    int combination_count = 0;
    List_Combination* combinations = nullptr;
    LIST_SITUATION_NAME situation_name = nullptr;
    LIST_CASE_NAME case_name = nullptr;
};

// Allocates the arrays for cases load cases and combinations combinations
// (counts below 0 count as 0; arrays the table already holds are released
// first): compact 0, names hidden, situations shown, every case id 1, every
// factor 1.0, no names and no callbacks.
void List_Combination_Table_Init(int cases, int combinations, List_Combination_Table* table);
// Releases the arrays; the counts become 0.
void List_Combination_Table_Free(List_Combination_Table* table);
// Factor text of combination i of the last table written; "???" for an
// index outside it.
const char* List_Combination_Factor_Text(int i);
void List_Write_Combination_Table(FILE* stream, const List_Combination_Table* table);

// ---------------------------------------------------------------------------
// Picture blocks and text helpers.

struct List_Grafic_Header {
    unsigned flags = 0;
    LIST_PARA_CALLBACK caption_1 = nullptr;
    LIST_PARA_CALLBACK caption_2 = nullptr;
    int type = 1;
    double extent[4] = {0.0, 10.0, 0.0, 5.0};
    double type3_value = 50.0;
    double extent_2[4] = {0.0, 0.0, 0.0, 0.0};
    void* callback_argument = nullptr;
};

struct List_Picture_Parameters {
    int flags = 0;
    int resolution = 300;
    double scale_x = 1.0;
    double scale_y = 1.0;
    double size_x = 10.0;
    double size_y = 10.0;
};

struct List_Picture_Info {
    char name[LIST_PICTURE_NAME_CHARS + 1] = "???";
    int info_i1 = 0;
    int info_i2 = 0;
    int info_i3 = 300;
    double info_r1 = 0.0;
    double info_r2 = 0.0;
};

constexpr const char* LIST_PICTURE_INFO_TAG = "ULX_GRAPHIC_Picture_Info";
constexpr int LIST_PICTURE_HEX_PER_LINE = 64;

int List_Grafic_Begin_Block(FILE* stream, const List_Grafic_Header* header);
int List_Write_Picture_Record(FILE* stream, double x, double y, const char* path,
                              const List_Picture_Parameters* parameters);
int List_Write_Picture_Info(FILE* file, const List_Picture_Info* info);
int List_Read_Picture_Info(FILE* file, List_Picture_Info* info);
// The environment's picture-info converter, in EXEC.
constexpr const char* LIST_PICTURE_CONVERTER = "Umpfreda.exe";
// info := default; runs the converter on the picture (waiting) with a
// temporary result file and reads that file, which is deleted in every
// case. 1 when the info was read; 0 without a picture, when EXEC is not set
// or the converter is not installed (both with a message), or when its
// result cannot be read.
int List_Get_Picture_Info(const char* picture, List_Picture_Info* info);
const char* List_Sprintf_Static(const char* format, ...) __attribute__((format(printf, 1, 2)));
char* List_Strip_Escapes(char* text, int strip, int convert);

typedef int (*LIST_CHECK_HOOK)(int code, double value1, double value2, double value3);
int Call_Check_Hook(int code, double value1, double value2, double value3);
void Clear_Check_Hooks();
// Installs the check hook (null removes it) and returns the previous one.
LIST_CHECK_HOOK Set_Check_Hook(LIST_CHECK_HOOK hook);
// Pointer-slot form used by the member-check texts: for a request code the
// host fills up to three pointer slots with its records. Without a hook the
// call returns 0 and leaves the slots untouched. Clear_Check_Hooks removes
// this hook as well.
typedef int (*LIST_CHECK_SLOT_HOOK)(int code, void** slot1, void** slot2, void** slot3);
LIST_CHECK_SLOT_HOOK Set_Check_Slot_Hook(LIST_CHECK_SLOT_HOOK hook);
int Call_Check_Hook(int code, void** slot1, void** slot2, void** slot3);

#endif
