#ifndef KARN07_LEGACYSHEETS_ROWTABLE_H
#define KARN07_LEGACYSHEETS_ROWTABLE_H

// Editable tables of rows on a sheet of the legacy sheet control
// (legacysheets/sheet.h), as the pages of the input sheets use them.
//
// Every row is a block of row-size bytes of the caller's data that the
// table owns; the caller's row callback adds the items of one row (fields
// pointing into the block) to the sheet. The table adds per-row buttons to
// delete or duplicate a row, a button that appends a copy of the template
// row, row numbers, and column buttons whose menu sorts the rows by that
// column or fills the column with an arithmetic sequence.
//
// Wiring into a page:
//   1. t = Create_Row_Table(sheet, top, left, right, 20, sizeof(ROW), Row_Items);
//      Set_Row_Table_Option(t, ...), Set_Template_Row, Add_Table_Column,
//      Set_Max_Rows, Append_Row for the rows the page starts with;
//   2. when the page is built: Add_Row_Table_Items(t) beside the page's other
//      items, then Sheet_Layout(sheet);
//   3. for a press into the page's sheet: r = Edit_Row_Table(t) first; 0 means
//      the press was not the table's (hand it to Sheet_Run), 1 taken, 2 the
//      rows changed: build the page's items again (Sheet_Clear, step 2);
//   4. read the rows with First_Row / Next_Row; Delete_Row_Table (or
//      Delete_Row_Tables_Of_Sheet) when the page goes.
// Sorting and filling move values between the blocks, never the blocks
// themselves, so fields that point into the blocks stay valid.
//
// Up to 55 tables (handles 0 ... 54) exist process-wide. A handle outside
// 0 ... 54 (the -1 of a refused create included) or of a free slot makes
// every operation do nothing (results 0 or null).
//
// Refused without any change (no table data is written):
//   - a column whose double does not lie inside the row block;
//   - an append request on a table without a template row.
// A row or column whose memory cannot be had leaves the table unchanged.

constexpr int ROW_TABLE_MAX = 55;
constexpr int ROW_TABLE_FORMAT_CHARS = 36;   // the column's printf format, terminator included
constexpr const char* ROW_TABLE_DEFAULT_FORMAT = "%14.8f";

// Options of Set_Row_Table_Option.
enum ROW_TABLE_OPTION {
    ROW_TABLE_DELETE = 1,       // per-row delete button at (left + dx, row top + dy)
    ROW_TABLE_DUPLICATE = 2,    // per-row duplicate button
    ROW_TABLE_APPEND = 3,       // append button below the last row
    ROW_TABLE_ROW_NUMBERS = 4   // "%d:" right-aligned at (left + dx, row top + dy)
};

// Flags of Add_Table_Column.
constexpr int ROW_TABLE_SORTABLE = 1;
constexpr int ROW_TABLE_FILLABLE = 2;

// Adds the items of one row at (x, y) to the sheet; the table calls it with
// mode 1. row is the row's data block.
typedef void (*ROW_TABLE_FCT)(int mode, int sheet, int x, int y, void* row);

// Handle 0 ... 54 of the first free slot, -1 when all 55 are in use (or the
// row size is below 1).
int Create_Row_Table(int sheet, int top, int left, int right, int row_height, int row_size, ROW_TABLE_FCT callback);
// Moves the table's top left corner; the right edge and the column buttons
// move with it.
void Move_Row_Table(int handle, int top, int left);
void Clear_Rows(int handle);
// Appends a copy of row-size bytes from data.
void Append_Row(int handle, const void* data);
void Set_Row_Table_Option(int handle, int kind, int dx, int dy);
void Set_Template_Row(int handle, const void* data);
// A column button at (x, y) for the double at offset inside the row block;
// value is kept for the caller; format may be null (ROW_TABLE_DEFAULT_FORMAT)
// and is cut to 35 characters. Returns 1 when appended, 0 when refused.
int Add_Table_Column(int handle, int x, int y, int value, int flags, const char* format, int offset);
// Maximum row count for duplicate and append (0 unlimited).
void Set_Max_Rows(int handle, int n);
// Adds the table's items to its sheet.
void Add_Row_Table_Items(int handle);
// Handles a press on the table's sheet: 0 not taken, 1 taken, 2 rows changed.
int Edit_Row_Table(int handle);
// Data block of the first / next row, null at the end.
void* First_Row(int handle);
void* Next_Row(int handle);
int Row_Count(int handle);
// 1-based position of the row with that data block, 0 when none.
int Row_Number(int handle, const void* data);
void Delete_Row_Table(int handle);
void Delete_Row_Tables_Of_Sheet(int sheet);

// The actions of the column menu: they work on the current table and column,
// which exist only while the menu runs (no-ops otherwise).
void Sort_Rows_Ascending();
void Sort_Rows_Descending();
// The modal sheet "Tabellenspalte belegen" that fills the current column.
void Fill_Table_Column_Sheet();

// Frees every table and forgets the fill sheet's position (tests start
// afresh).
void Reset_Row_Tables();

#endif
