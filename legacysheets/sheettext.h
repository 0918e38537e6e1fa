#ifndef KARN07_LEGACYSHEETS_SHEETTEXT_H
#define KARN07_LEGACYSHEETS_SHEETTEXT_H

// Text labels of the older input sheets: every label puts one or more text
// items onto the current sheet of the sheet control (legacysheets/sheet.h)
// and returns the pixel width it occupies, so that a row is laid out from
// left to right by adding widths. One label state serves the whole process:
// the current sheet, the font code with its style bits, the text and
// background colours and the page the sheet belongs to.
//
// Font codes: the low 16 bits are the raster font (4096 the sheet text,
// 4098 the small font of indexes and units, 0 the fixed-pitch font of the
// fields); bit 0x10000 bold, 0x20000 soft bold, 0x40000 light bold. Widths
// are measured without the style bits; a label in a font with a style bit
// is 2 pixels wider. The width rule of a label: w + 3 + s for a measured
// width w > 0, else s (s = 2 with a style bit, else 0).
//
// Texts carry the output list's escapes (byte 0xCE and a code letter):
// colour and bold segments count with their text, all other segments not.

constexpr int LABEL_FONT = 4096;
constexpr int LABEL_SMALL_FONT = 4098;
constexpr int LABEL_FIELD_FONT = 0;
constexpr int LABEL_BOLD = 0x10000;
constexpr int LABEL_SOFT_BOLD = 0x20000;
constexpr int LABEL_LIGHT_BOLD = 0x40000;
constexpr int LABEL_STYLE_BITS = 0x70000;
constexpr int SHEET_PAGE_MAX = 20;

// A page of an input sheet: the escape area that owns it, its sheet, its
// rectangle inside the property sheet and the two ints in which the page
// runner keeps the property sheet's displacement.
struct SHEET_PAGE_RECORD {
    int owner = -1;
    int sheet = -1;
    int left = 0, top = 0, right = 0, bottom = 0;
    int* displacement_x = nullptr;
    int* displacement_y = nullptr;
};

// The page registry: a record beyond the 20th is not stored (-1), else its
// index.
int Add_Sheet_Page_Record(const SHEET_PAGE_RECORD& record);
int Sheet_Page_Count();
const SHEET_PAGE_RECORD* Sheet_Page_Record(int index);
// Keeps the first count records (the runners drop the pages they added).
void Truncate_Sheet_Pages(int count);

// ---------------------------------------------------------------------------
// State.
// Makes the sheet current, font 4096, black on white, page left/top -1000;
// then takes owner, rectangle and displacement of the last page record of
// that sheet (without one the previous owner and pointers stay).
void Sheet_Text_Begin(int sheet);
int Current_Text_Sheet();
void Set_Text_Font(int code);
int Get_Text_Font();
void Set_Text_Color(int colour);
int Get_Text_Color();
void Set_Text_Background(int colour);
int Get_Text_Background();
// The owner area and the top left corner of the current page (-1000 when
// the registry has no record of the sheet).
int Current_Page_Owner();
int Current_Page_Left();
int Current_Page_Top();
// The grey of disabled texts (nearest to RGB 198,195,198).
int Disabled_Text_Colour();
// Clears the label state and the page registry (tests start afresh).
void Reset_Sheet_Text();

// ---------------------------------------------------------------------------
// Measurement.
// Width in the environment's current raster font, escapes handled.
int Escaped_Text_Width(const char* text);
// Width rule in the font (measured without its style bits).
int Text_Width_With_Font(const char* text, int font);
// floor(max width / 8) * 8 + 33 over count texts laid stride bytes apart.
int Text_List_Column_Width(const char* texts, int stride, int count, int font);

// ---------------------------------------------------------------------------
// Labels (0 without a current sheet; enable is read at the call, a null
// pointer counts as enabled; a disabled label is grey).
int Put_Text_Label(int x, int y, const char* text, const int* enable);
int Put_Bold_Text_Label(int x, int y, const char* text, const int* enable);
int Put_Small_Text_Label(int x, int y, const char* text, const int* enable);
int Put_Small_Bold_Label(int x, int y, const char* text, const int* enable);
int Put_Formatted_Label(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Put_Bold_Formatted_Label(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
// hcode 1: x is the right end, 4: the centre, else the left end; vcode 0:
// y is the top of the text, 4: its middle, else the text line.
int Put_Aligned_Text_Label(int x, int y, const char* text, int vcode, int hcode, const int* enable);
int Put_Centred_Label(int x, int y, const char* text, const int* enable);
int Put_Page_Centred_Label(int y, const char* text, const int* enable);
// The text and, when enabled, a click area over it that stores data into
// *target.
int Put_Link_Label(int x, int y, const char* text, int data, int* target, const int* enable);
int Put_Indexed_Label(int x, int y, const char* symbol, const char* index, const int* enable);
int Put_Bold_Indexed_Label(int x, int y, const char* symbol, const char* index, const int* enable);
int Put_Aligned_Indexed_Label(int x, int y, const char* symbol, const char* index, int vcode, int hcode,
                              const int* enable);
int Put_Sub_Super_Label(int x, int y, const char* symbol, const char* sub, const char* sup, const int* enable);

#endif
