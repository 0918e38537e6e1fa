/*
 * Builds the input blocks for choosing a concrete or steel grade, with the fields that depend on
 * the choice. A grade list is made first, the blocks draw it and turn the chosen index into a code
 * and flags, and these decide which rows follow. A free grade gets either its parameter page in
 * place or a link; the click on that link is kept in a static int until the next build of the
 * block, which then runs the modal form. The enables, the link mode and the click ints are shared
 * by the blocks of one material, so they can't be set for a single block.
 */
#include "legacysheets/materialseiten.h"

#include "core/ttool.h"
#include "legacysheets/inputsheet.h"
#include "legacysheets/sheet.h"
#include "legacysheets/sheetfields.h"
#include "legacysheets/sheettext.h"
#include "platform/pixel.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One list row before packing. Make_List copies the text and spreads the other members over
// parallel blocks, so the rows may live in a temporary vector.
struct GRADE_ENTRY {
    const char* text;
    int colour;
    int flags;
    int code;
};

MATERIAL_PAGE_ENABLES enables;
// Set through the pointer given to Put_Link_Label and consumed by the next Concrete_Grade_Block or
// Steel_Grade_Block.
int concrete_link_click = 0;
int steel_link_click = 0;

constexpr const char* SEPARATOR_TEXT = "-------";

// The colours are functions and not constants, so the lookup runs when a list or page is built and
// not at program start.
int Green() { return Nearest_RGB_Color(0, 164, 0); }
int Black() { return Nearest_RGB_Color(0, 0, 0); }
int Blue() { return Nearest_RGB_Color(0, 0, 255); }
int Brown() { return Nearest_RGB_Color(155, 126, 66); }
int Orange() { return Nearest_RGB_Color(234, 164, 0); }

// The code -1 belongs to no real grade, and the flag lets Grade_Selection step over the row.
GRADE_ENTRY Separator() { return GRADE_ENTRY{SEPARATOR_TEXT, Orange(), GRADE_SEPARATOR, -1}; }

// Packs the rows into one text block with a fixed stride and three int blocks, so entry i has the
// same index in each. The result is owned by the caller and goes back through Free_Grade_List.
GRADE_LIST* Make_List(int kind, int text_length, const std::vector<GRADE_ENTRY>& entries)
{
    auto* list = static_cast<GRADE_LIST*>(Tool_Realloc(nullptr, sizeof(GRADE_LIST), 1));
    *list = GRADE_LIST();
    list->kind = kind;
    list->text_length = text_length;
    list->count = static_cast<int>(entries.size());
    // One byte more than the texts need, so that a list without entries has
    // blocks too (a total of 0 allocates nothing).
    list->texts = static_cast<char*>(Tool_Realloc(nullptr, list->count * text_length + 1, 1));
    list->colours = static_cast<int*>(Tool_Realloc(nullptr, (list->count + 1) * static_cast<int>(sizeof(int)), 1));
    list->flags = static_cast<int*>(Tool_Realloc(nullptr, (list->count + 1) * static_cast<int>(sizeof(int)), 1));
    list->codes = static_cast<int*>(Tool_Realloc(nullptr, (list->count + 1) * static_cast<int>(sizeof(int)), 1));
    for (int i = 0; i < list->count; ++i) {
        const GRADE_ENTRY& e = entries[static_cast<size_t>(i)];
        // At most text_length - 1 bytes are written, so the last byte of a slot must already be 0
        // in the block. "C100/115" needs this: its 8 characters fill the 8 bytes copied with a
        // stride of 9.
        std::strncpy(list->texts + i * text_length, e.text, static_cast<size_t>(text_length - 1));
        list->colours[i] = e.colour;
        list->flags[i] = e.flags;
        list->codes[i] = e.code;
    }
    return list;
}

// Folds any nonzero enable to 1, so an enable of -1 can't turn into the special state -1 that
// Parameter_Row knows.
int Choice_State(int enable) { return enable ? 1 : 0; }

// The form's page takes the labels over; the page being built gets them back
// for the rest of its build, and is built once more so that what it put
// before the form (and the buttons and tooltips the form's page cleared)
// is there again.
struct LABEL_STATE_COPY {
    int sheet, font, colour, background;
};

// Has to run before the form opens, as it reads the live label settings that the form's page will
// replace.
LABEL_STATE_COPY Keep_Label_State()
{
    return LABEL_STATE_COPY{Current_Text_Sheet(), Get_Text_Font(), Get_Text_Color(), Get_Text_Background()};
}

void Back_To_Page(const LABEL_STATE_COPY& kept)
{
    // The sheet comes first, so that the kept font and colours are what stands at the end whatever
    // starting a sheet does to them.
    Sheet_Text_Begin(kept.sheet);
    Set_Text_Font(kept.font);
    Set_Text_Color(kept.colour);
    Set_Text_Background(kept.background);
    Request_Page_Rebuild();
}

// A label and, at the field column x + 75, a number field shown in another
// unit, then its unit.
void Parameter_Row(int x, int y, const char* symbol, const char* index, double* value, double factor, int c, int d,
                   const char* unit, int state, bool minus)
{
    // State -1 counts as enabled for the labels, although the number field receives it unchanged.
    const int enable = state == 1 || state == -1;
    Put_Indexed_Label(x, y, symbol, index, &enable);
    if (minus) {
        // The strains are compressions: the field shows their amount.
        Put_Text_Label(x + 65, y, "-", &enable);
        Put_Text_Label(x + 68, y, "-", &enable);
    }
    // The factor leads from the record's unit to the shown one: 0.001 shows 25000 kN/m2 as 25. The
    // returned width w puts the unit 3 behind the field.
    const int w = Put_Scaled_Number_Field(x + 75, y, value, factor, c, d, state);
    if (unit && *unit)
        Put_Text_Label(x + 78 + w, y, unit, &enable);
}

constexpr const char* UNIT_STRESS = "MN/m\xFD";
constexpr const char* UNIT_PER_MILLE = "\x89";
constexpr const char* UNIT_DENSITY = "kg/m\xFA";
constexpr const char* SYMBOL_ALPHA = "\xBA";
constexpr const char* SYMBOL_EPSILON = "\xBE";

}  // namespace

// Hands out the one shared set, so a change made through the reference holds for later builds
// until Reset_Material_Pages.
MATERIAL_PAGE_ENABLES& Material_Page_Enables() { return enables; }

int* Concrete_Link_Click() { return &concrete_link_click; }
int* Steel_Link_Click() { return &steel_link_click; }

void Reset_Material_Pages()
{
    enables = MATERIAL_PAGE_ENABLES();
    concrete_link_click = 0;
    steel_link_click = 0;
}

// Kind 0 yields just the old grades, and an empty list when GRADE_OLD_CONCRETE is missing too.
// With the three grade flags set and another kind there are 35 entries: 5 old, 15 normal, 11
// lightweight, "frei" and 3 separators.
GRADE_LIST* New_Concrete_Grade_List(int kind, int flags)
{
    std::vector<GRADE_ENTRY> e;
    if (flags & GRADE_OLD_CONCRETE) {
        for (int i = 0; i < 5; ++i) {
            static const char* const old[5] = {"B15", "B25", "B35", "B45", "B55"};
            e.push_back({old[i], Green(), GRADE_OLD_CONCRETE, i});
        }
    }
    if (kind != 0) {
        // Without old grades above, a separator here would lead the list.
        if (flags & GRADE_OLD_CONCRETE)
            e.push_back(Separator());
        static const char* const normal[15] = {"C12/15",  "C16/20",  "C20/25",  "C25/30", "C30/37",
                                               "C35/45",  "C40/50",  "C45/55",  "C50/60", "C55/67",
                                               "C60/75",  "C70/85",  "C80/95",  "C90/105", "C100/115"};
        // Codes go on after the old grades' 0 to 4: C12/15 is 5, C25/30 is 8 and C100/115 is 19,
        // just below the code of the free entry.
        for (int i = 0; i < 15; ++i)
            e.push_back({normal[i], Black(), 0, 5 + i});
        if (flags & GRADE_LIGHTWEIGHT) {
            e.push_back(Separator());
            static const char* const light[11] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38",
                                                  "LC40/44", "LC45/50", "LC50/55", "LC55/60", "LC60/66"};
            // The codes repeat those of the normal grades, so LC25/28 is 8 like C25/30. Only the
            // flag tells them apart, and a search for a lightweight grade needs GRADE_LIGHTWEIGHT
            // as its mask.
            for (int i = 0; i < 11; ++i)
                e.push_back({light[i], Brown(), GRADE_LIGHTWEIGHT, 5 + i});
        }
        if (flags & GRADE_FREE_CONCRETE) {
            e.push_back(Separator());
            e.push_back({"frei", Blue(), GRADE_FREE_CONCRETE, GRADE_CODE_FREE_CONCRETE});
        }
    }
    GRADE_LIST* list = Make_List(kind, CONCRETE_GRADE_TEXT, e);
    // GRADE_CREATE_DENSITY is a property of the whole list and is not stored with any entry.
    list->density = (flags & GRADE_CREATE_DENSITY) ? 1 : 0;
    return list;
}

// The codes run from 0 to 5 without gaps, but separators take an index as well: in a full list
// "frei" has code 5 and index 7. Kind 2 changes only the names of codes 3 and 4.
GRADE_LIST* New_Steel_Grade_List(int kind)
{
    std::vector<GRADE_ENTRY> e = {{"BSt 220/340", Green(), GRADE_OLD_STEEL, 0},
                                  {"BSt 420 S", Green(), GRADE_OLD_STEEL, 1},
                                  {"BSt 500 S", Green(), GRADE_OLD_STEEL, 2}};
    if (kind != 0) {
        e.push_back(Separator());
        e.push_back({kind == 2 ? "B500A" : "BSt 500 (A)", Black(), 0, 3});
        e.push_back({kind == 2 ? "B500B" : "BSt 500 (B)", Black(), 0, 4});
        e.push_back(Separator());
        e.push_back({"frei", Blue(), GRADE_FREE_STEEL, GRADE_CODE_FREE_STEEL});
    }
    return Make_List(kind, STEEL_GRADE_TEXT, e);
}

void Free_Grade_List(GRADE_LIST** list)
{
    if (!list || !*list)
        return;
    // The four blocks go before the struct that holds their pointers. A null list or a null
    // pointer to it is accepted and does nothing.
    Tool_Free(&(*list)->texts);
    Tool_Free(&(*list)->colours);
    Tool_Free(&(*list)->flags);
    Tool_Free(&(*list)->codes);
    Tool_Free(list);
}

int Grade_Selection(const GRADE_LIST* list, int index)
{
    if (!list || index < 0 || index >= list->count)
        return -1;
    // Walks back to the nearest real entry. In a full concrete list with old grades the separator
    // at index 5 gives 4, which is B55.
    int i = index;
    while (i > 0 && (list->flags[i] & GRADE_SEPARATOR))
        --i;
    // A leading separator: the first entry the user can pick.
    while (i < list->count && (list->flags[i] & GRADE_SEPARATOR))
        ++i;
    return i < list->count ? i : -1;
}

// The result 0 is ambiguous: it means the first entry as well as no match. Normal grades have
// flags 0, so a nonzero mask can't find them.
int Find_Grade_Entry(const GRADE_LIST* list, int code, int mask)
{
    if (!list)
        return 0;
    for (int i = 0; i < list->count; ++i)
        if (list->codes[i] == code && (mask == 0 || (list->flags[i] & mask)))
            return i;
    return 0;
}

void Grade_Entry_Code(const GRADE_LIST* list, int index, int* code, int* flags)
{
    // A separator's own code never comes out here, because the index is resolved first; -1 means
    // that there was no usable entry.
    const int i = Grade_Selection(list, index);
    if (code)
        *code = i < 0 ? -1 : list->codes[i];
    if (flags)
        *flags = i < 0 ? 0 : list->flags[i];
}

const char* Grade_Entry_Text(const GRADE_LIST* list, int index)
{
    if (!list || index < 0 || index >= list->count)
        return "";
    // Points into the list's text block and is valid only as long as the list. A separator's index
    // returns the dashes, since it is not resolved here.
    return list->texts + index * list->text_length;
}

void Set_Material_Link_Mode(int flag) { enables.link_mode = flag; }

int Put_Grade_Choice(int x, int y, GRADE_LIST* list, int* index, int state)
{
    if (!list || list->count < 1)
        return 0;
    if (index) {
        // The caller's index is corrected in place before the control sees it. An index outside
        // the list is left as it is.
        const int shown = Grade_Selection(list, *index);
        if (shown >= 0)
            *index = shown;
    }
    return Put_Choice_List(x, y, list->texts, list->colours, list->text_length, list->count, index, state);
}

namespace {

int Put_Labelled_Grade_Choice(int x, int y, const char* label, GRADE_LIST* list, int* index, int enable)
{
    const int font = Get_Text_Font();
    const int colour = Get_Text_Color();
    // Only the style bits are exchanged, the rest of the font stays. Font and colour are put back
    // before the choice is placed, so the heading's style doesn't leak into later labels.
    Set_Text_Font((font & ~LABEL_STYLE_BITS) | LABEL_SOFT_BOLD);
    Set_Text_Color(Black());
    Put_Text_Label(x, y, label, &enable);
    Set_Text_Font(font);
    Set_Text_Color(colour);
    // The choice's width is dropped and the result is 0, unlike that of Put_Grade_Choice.
    Put_Grade_Choice(x + 75, y, list, index, Choice_State(enable));
    return 0;
}

void Soft_Bold_Label(int x, int y, const char* text, int enable)
{
    const int font = Get_Text_Font();
    Set_Text_Font((font & ~LABEL_STYLE_BITS) | LABEL_SOFT_BOLD);
    Put_Text_Label(x, y, text, &enable);
    Set_Text_Font(font);
}

}  // namespace

int Put_Concrete_Grade_Choice(int x, int y, GRADE_LIST* list, int* index)
{
    // Greyed by concrete_choice, whereas the blocks with dependent fields follow concrete_block.
    return Put_Labelled_Grade_Choice(x, y, "Betong\x81te", list, index, enables.concrete_choice);
}

int Put_Steel_Grade_Choice(int x, int y, GRADE_LIST* list, int* index)
{
    return Put_Labelled_Grade_Choice(x, y, "Stahlg\x81te", list, index, enables.steel_choice);
}

// Here x is the label column, while Concrete_Grade_Block takes the field column 75 further right.
int Concrete_Grade_Row(int sheet, int x, int y, CONCRETE_GRADE* record, GRADE_LIST* list, int* index)
{
    Soft_Bold_Label(x, y, "Betong\x81te", enables.concrete_block);
    return Concrete_Grade_Block(sheet, x + 75, y, record, list, index);
}

int Concrete_Grade_Block(int sheet, int x, int y, CONCRETE_GRADE* record, GRADE_LIST* list, int* index)
{
    if (!record || !list)
        return 0;
    if (concrete_link_click) {
        // Cleared before the form runs, so the rebuild that Back_To_Page requests doesn't open the
        // form again.
        concrete_link_click = 0;
        const LABEL_STATE_COPY kept = Keep_Label_State();
        Edit_Concrete_Parameters(record);
        Back_To_Page(kept);
    }
    // Comes before the code is read, so a separator selection has been moved and the rows below
    // match the entry shown. A null index reads as entry 0.
    Put_Grade_Choice(x, y, list, index, Choice_State(enables.concrete_block));
    int code = -1, flags = 0;
    Grade_Entry_Code(list, index ? *index : 0, &code, &flags);
    const int enable = enables.concrete_block;
    const int state = Choice_State(enable);
    if (code == GRADE_CODE_FREE_CONCRETE) {
        // The page's first row lies 57 below its origin. Starting 34 higher puts it at y + 23, one
        // row below the choice, and the height shrinks by the same 34: 183 becomes 149. The
        // embedded fields are greyed by concrete_page and not by concrete_block.
        if (!enables.link_mode)
            return Concrete_Parameter_Page(sheet, x - 75, y - 34, record) - 34;
        const int colour = Get_Text_Color();
        Set_Text_Color(Blue());
        Put_Link_Label(x - 75, y + GRADE_ROW_HEIGHT, "-> Betonparameter definieren", 1, &concrete_link_click, &enable);
        Set_Text_Color(colour);
        return GRADE_ROW_HEIGHT;
    }
    // Rows stack by 23: a lightweight grade in a list with the alpha row returns 46, a normal
    // grade without it 0.
    int h = 0;
    if (flags & GRADE_LIGHTWEIGHT) {
        h += GRADE_ROW_HEIGHT;
        Put_Text_Label(x - 75, y + h, "Rohdichte", &enable);
        const int w = Put_Density_Field(x, y + h, &record->density, &enables.concrete_block);
        Put_Text_Label(x + w + 3, y + h, UNIT_DENSITY, &enable);
    }
    if (list->density) {
        h += GRADE_ROW_HEIGHT;
        Parameter_Row(x - 75, y + h, SYMBOL_ALPHA, "c", &record->alpha, 1.0, 8, 3, "", state, false);
    }
    return h;
}

// Here x is the label column, unlike in Concrete_Grade_Block. A null record or list draws nothing
// and uses no height.
int Steel_Grade_Block(int sheet, int x, int y, REBAR_GRADE* record, GRADE_LIST* list, int* index)
{
    if (!record || !list)
        return 0;
    if (steel_link_click) {
        steel_link_click = 0;
        const LABEL_STATE_COPY kept = Keep_Label_State();
        Edit_Steel_Parameters(record);
        Back_To_Page(kept);
    }
    const int enable = enables.steel_block;
    Soft_Bold_Label(x, y, "Stahlg\x81te", enable);
    Put_Grade_Choice(x + 75, y, list, index, Choice_State(enable));
    int code = -1;
    Grade_Entry_Code(list, index ? *index : 0, &code, nullptr);
    if (code != GRADE_CODE_FREE_STEEL)
        return 0;
    // The steel page starts its first row 23 below its origin, so it can share the choice's y
    // without a shift.
    if (!enables.link_mode)
        return Steel_Parameter_Page(sheet, x, y, record);
    const int colour = Get_Text_Color();
    Set_Text_Color(Blue());
    Put_Link_Label(x, y + GRADE_ROW_HEIGHT, "-> Stahlparameter definieren", 1, &steel_link_click, &enable);
    Set_Text_Color(colour);
    return GRADE_ROW_HEIGHT;
}

int Concrete_Parameter_Page(int sheet, int x, int y, CONCRETE_GRADE* record)
{
    if (!record)
        return 183;
    const int enable = enables.concrete_page;
    const int state = Choice_State(enable);
    Sheet_Add_Bitmap(sheet, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192, Nearest_RGB_Color(239, 253, 238));
    Put_Text_Label(x, y + 57, "Rohdichte", &enable);
    const int w = Put_Density_Field(x + 75, y + 57, &record->density, &enables.concrete_page);
    Put_Text_Label(x + 78 + w, y + 57, UNIT_DENSITY, &enable);
    Parameter_Row(x, y + 80, SYMBOL_ALPHA, "c", &record->alpha, 1.0, 8, 3, "", state, false);
    Parameter_Row(x, y + 103, "f", "ck", &record->f_ck, 0.001, 8, 2, UNIT_STRESS, state, false);
    // The strain is stored negative and the factor is negative too: -0.002 appears as 2 behind the
    // drawn minus.
    Parameter_Row(x, y + 126, SYMBOL_EPSILON, "c2", &record->eps_c2, -1000.0, 8, 3, UNIT_PER_MILLE, state, true);
    Parameter_Row(x, y + 149, SYMBOL_EPSILON, "c2u", &record->eps_c2u, -1000.0, 8, 3, UNIT_PER_MILLE, state, true);
    Parameter_Row(x, y + 172, "n", "c", &record->n, 1.0, 8, 2, "", state, false);

    // The stiffness follows the strength while the flag is set. Both fields
    // show MN/m2 and keep the shown value while the page is open, so the
    // modulus is computed from f_ck in kN/m2 and shown in MN/m2.
    const int automatic = record->e_automatic != 0;
    Put_Indexed_Label(x, y + 207, "E", "cm", &enable);
    const int we = Put_Scaled_Number_Field(x + 75, y + 207, &record->e_cm, 0.001, 8, 1, automatic ? -1 : state);
    // With 25 shown for f_ck the function gets 25000, and a modulus of 31000000 kN/m2 is stored as
    // 31000. Each build with the flag set overwrites the field.
    if (automatic)
        record->e_cm = Concrete_Ecm(record->f_ck * 1000.0) * 0.001;
    const int wu = Put_Text_Label(x + 78 + we, y + 207, UNIT_STRESS, &enable);
    Put_Check_Box_Label(x + 84 + we + wu, y + 207, "E-Modul automatisch ermitteln", &record->e_automatic, state);
    return 183;
}

int Steel_Parameter_Page(int sheet, int x, int y, REBAR_GRADE* record)
{
    if (!record)
        return 107;
    const int state = Choice_State(enables.steel_page);
    Sheet_Add_Bitmap(sheet, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141, Nearest_RGB_Color(239, 253, 238));
    Parameter_Row(x, y + 23, "f", "yk", &record->f_yk, 0.001, 8, 2, UNIT_STRESS, state, false);
    Parameter_Row(x, y + 46, "f", "tk", &record->f_tk, 0.001, 8, 2, UNIT_STRESS, state, false);
    // This strain is stored positive, so the factor has no sign and no minus is drawn: 0.025 shows
    // as 25.
    Parameter_Row(x, y + 69, SYMBOL_EPSILON, "su", &record->eps_su, 1000.0, 8, 3, UNIT_PER_MILLE, state, false);
    Parameter_Row(x, y + 92, "E", "s", &record->e_s, 0.001, 8, 1, UNIT_STRESS, state, false);
    return 107;
}
// ---------------------------------------------------------------------------
// The modal forms of a free material.

namespace {

// The record the form's page shows (the forms may nest in other sheets, not
// in each other; the previous one is kept around a run all the same).
CONCRETE_GRADE* form_concrete = nullptr;
REBAR_GRADE* form_steel = nullptr;

// A build callback receives no record, so the form hands it over through form_concrete. With no
// form running the pointer is null and the page draws nothing.
void Build_Concrete_Form(int sheet, int)
{
    Concrete_Parameter_Page(sheet, 20, 0, form_concrete);
}

void Build_Steel_Form(int sheet, int)
{
    Steel_Parameter_Page(sheet, 20, 15, form_steel);
}

INPUT_SHEET* Form_Descriptor(bool concrete)
{
    static INPUT_SHEET descriptors[2];
    static bool set[2] = {false, false};
    INPUT_SHEET& d = descriptors[concrete ? 0 : 1];
    // Each descriptor is set up once and then reused, so the form gets the same object on every
    // run.
    if (!set[concrete ? 0 : 1]) {
        Init_Input_Sheet(&d);
        std::snprintf(d.title, sizeof d.title, "%s",
                      concrete ? "Freie Definition des Betons" : "Freie Definition des Stahls");
        d.page_height = concrete ? 220 : 170;
        d.page_width = concrete ? 440 : 470;
        set[concrete ? 0 : 1] = true;
    }
    return &d;
}

}  // namespace

int Edit_Concrete_Parameters(CONCRETE_GRADE* record)
{
    if (!record)
        return 0;
    // Copied before the defaults go in, so cancelling also restores a record that held no
    // definition.
    const CONCRETE_GRADE before = *record;
    // A record without a strength holds no definition yet: it starts from
    // C25/30.
    if (!(record->f_ck > 0.0))
        Init_Concrete_Grade_EC2(record, 3, 0, NORMAL_CONCRETE_DENSITY);
    INPUT_PAGE page;
    Init_Input_Pages(1, &page);
    std::snprintf(page.tab_text, sizeof page.tab_text, "%s", "Betonparameter");
    page.build = Build_Concrete_Form;
    // The pointer is put back after the run, so the callback holds no record that may since have
    // gone.
    CONCRETE_GRADE* outer = form_concrete;
    form_concrete = record;
    const int result = Run_Input_Form(Form_Descriptor(true), &page);
    form_concrete = outer;
    if (!result)
        *record = before;
    return result;
}

int Edit_Steel_Parameters(REBAR_GRADE* record)
{
    if (!record)
        return 0;
    const REBAR_GRADE before = *record;
    // Written as a negated comparison, so a NaN strength counts as undefined too and gets the
    // defaults.
    if (!(record->f_yk > 0.0))
        Init_Rebar_Grade_EC2(record, 0);
    INPUT_PAGE page;
    Init_Input_Pages(1, &page);
    std::snprintf(page.tab_text, sizeof page.tab_text, "%s", "Stahlparameter");
    page.build = Build_Steel_Form;
    REBAR_GRADE* outer = form_steel;
    form_steel = record;
    const int result = Run_Input_Form(Form_Descriptor(false), &page);
    form_steel = outer;
    // A cancelled run brings back the whole record, including values the page converted to shown
    // units.
    if (!result)
        *record = before;
    return result;
}
