#ifndef KARN07_LEGACYSHEETS_MATERIALSEITEN_H
#define KARN07_LEGACYSHEETS_MATERIALSEITEN_H

// Ready-made input blocks of reinforced-concrete members: the choice of the
// concrete grade (old "B" grades, "C" grades to EN 206 / DIN 1045-1,
// lightweight "LC" grades or a free definition) and of the reinforcing
// steel with their dependent fields, the two parameter pages of a free
// concrete and a free steel next to a stress-strain sketch, and the modal
// forms that define a free material on those pages. The blocks draw into
// the current label sheet (legacysheets/sheettext.h) with the fields of
// legacysheets/sheetfields.h; the records are those of
// legacysheets/betonstahl.h.

#include "legacysheets/betonstahl.h"

constexpr int CONCRETE_GRADE_TEXT = 9;
constexpr int STEEL_GRADE_TEXT = 13;

// Entry flags.
constexpr int GRADE_OLD_CONCRETE = 1;
constexpr int GRADE_LIGHTWEIGHT = 2;
constexpr int GRADE_FREE_CONCRETE = 4;
constexpr int GRADE_CREATE_DENSITY = 8;   // creation flag: the block shows the alpha row
constexpr int GRADE_OLD_STEEL = 0x10;
constexpr int GRADE_FREE_STEEL = 32;
constexpr int GRADE_SEPARATOR = 0x1000;

// Codes of the free definitions.
constexpr int GRADE_CODE_FREE_CONCRETE = 20;
constexpr int GRADE_CODE_FREE_STEEL = 5;

// The entry height of the blocks.
constexpr int GRADE_ROW_HEIGHT = 23;

struct GRADE_LIST {
    int kind = 0;          // 0 short list, 1 or 2 full list
    int density = 0;       // the block shows the alpha row
    int count = 0;
    int text_length = 0;   // bytes per text, terminator included
    char* texts = nullptr;
    int* colours = nullptr;
    int* flags = nullptr;
    int* codes = nullptr;  // -1 for separators
};

// The enable ints of the blocks (1 editable, 0 grey) and the link mode
// (when set, a "frei" selection shows a link to the modal form instead of
// the embedded fields).
struct MATERIAL_PAGE_ENABLES {
    int concrete_block = 1;
    int concrete_page = 1;
    int concrete_choice = 1;
    int steel_block = 1;
    int steel_page = 1;
    int steel_choice = 1;
    int link_mode = 0;
};
MATERIAL_PAGE_ENABLES& Material_Page_Enables();

GRADE_LIST* New_Concrete_Grade_List(int kind, int flags);
GRADE_LIST* New_Steel_Grade_List(int kind);
void Free_Grade_List(GRADE_LIST** list);
// The entry a selection stands for: a separator stands for the entry before
// it (the first entry that is no separator when none lies before); -1 for
// an index outside the list or a list without entries.
int Grade_Selection(const GRADE_LIST* list, int index);
// Index of the first entry with the code (and, with a mask, with a flag of
// the mask); 0 when none.
int Find_Grade_Entry(const GRADE_LIST* list, int code, int mask);
// Code and flags of the entry a selection stands for; code -1 and flags 0
// for an index at or beyond the count. code or flags may be null.
void Grade_Entry_Code(const GRADE_LIST* list, int index, int* code, int* flags);
const char* Grade_Entry_Text(const GRADE_LIST* list, int index);

void Set_Material_Link_Mode(int flag);
// The choice of the list's texts in their colours; a separator selection
// is moved to the entry it stands for first. Returns the choice's width.
int Put_Grade_Choice(int x, int y, GRADE_LIST* list, int* index, int state);
int Put_Concrete_Grade_Choice(int x, int y, GRADE_LIST* list, int* index);
int Put_Steel_Grade_Choice(int x, int y, GRADE_LIST* list, int* index);
int Concrete_Grade_Row(int sheet, int x, int y, CONCRETE_GRADE* record, GRADE_LIST* list, int* index);
// The choice at (x, y) and the fields of the selected grade below it;
// returns the height used below the choice's row. A click on the link
// since the last build first runs the form on the record.
int Concrete_Grade_Block(int sheet, int x, int y, CONCRETE_GRADE* record, GRADE_LIST* list, int* index);
int Steel_Grade_Block(int sheet, int x, int y, REBAR_GRADE* record, GRADE_LIST* list, int* index);
int Concrete_Parameter_Page(int sheet, int x, int y, CONCRETE_GRADE* record);
int Steel_Parameter_Page(int sheet, int x, int y, REBAR_GRADE* record);

// The modal forms of a free concrete ("Freie Definition des Betons") and a
// free steel: 1 confirmed, 0 cancelled. The form starts from the record's
// own values when it holds a definition (a strength above 0), else from
// C25/30 (BSt 500 (A)); a cancelled form leaves the record as it was.
int Edit_Concrete_Parameters(CONCRETE_GRADE* record);
int Edit_Steel_Parameters(REBAR_GRADE* record);

// The link clicks of the two blocks (tests press them as the sheet would).
int* Concrete_Link_Click();
int* Steel_Link_Click();

// Clears the enables, the link mode and the clicks (tests start afresh).
void Reset_Material_Pages();

#endif
