/*
 * Places number, text, radio, check and choice fields on the current text sheet and carries edited
 * values back to the caller's variables. Placing a field may enter its variable in a table of
 * scales, int mirrors or limits, tagged with the input level in force at that moment. The sheet
 * then works on the caller's double or on a mirror inside the table. Committing a level undoes the
 * scaling, rounds the mirrors into their ints and drops the limits, so the level must be set
 * before fields are placed and the variables must live until the commit. The tables, the choice
 * lists and the rectangle of the last field share one static state.
 */
#include "legacysheets/sheetfields.h"

#include "core/message.h"
#include "core/numhelp.h"
#include "legacysheets/pxgrafik.h"
#include "legacysheets/sheet.h"
#include "legacysheets/sheettext.h"
#include "legacysheets/sheetworld.h"
#include "platform/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The range for a double at one level. Register_Limits overwrites an existing record, so a value
// has at most one range per level.
struct LIMIT_RECORD {
    bool used = false;
    int level = 0;
    double* value = nullptr;
    double minimum = 0.0, maximum = 0.0;
};

// Ties an int to the double that is edited in its place, because number fields take a double
// pointer.
struct INT_RECORD {
    bool used = false;
    int level = 0;
    int* value = nullptr;
    // The sheet's field points here, so the record must stay in its slot while the field exists.
    double mirror = 0.0;
};

// While a record is used, *value is already multiplied by factor. The record is the only sign of
// that, so clearing it without dividing leaves the scaled number in the caller's variable.
struct SCALE_RECORD {
    bool used = false;
    int level = 0;
    double* value = nullptr;
    double factor = 1.0;
};

// The entries of a choice list live as long as their sheet item.
struct CHOICE_LIST {
    int sheet = -1;
    // Must be complete before entries is filled: the entries hold c_str() pointers, and growing
    // this vector can move the strings.
    std::vector<std::string> texts;
    std::vector<SHEET_CHOICE_ENTRY> entries;
};

struct FIELD_STATE {
    // Slots keep their addresses: the sheet's fields point into them.
    LIMIT_RECORD limits[TRACK_CAPACITY];
    INT_RECORD ints[TRACK_CAPACITY];
    SCALE_RECORD scales[TRACK_CAPACITY];
    int level = 0;
    // Nonzero lets a commit free the int records too; with 0 the mirrors stay tracked after they
    // are written back.
    int drop_ints = 1;
    INPUT_LEAVE_FCT leave = nullptr;
    // x1, y1, x2, y2 and state of the field placed last.
    int last[5] = {0, 0, 0, 0, 0};
    std::vector<std::unique_ptr<CHOICE_LIST>> choices;
};

FIELD_STATE& F()
{
    static FIELD_STATE state;
    return state;
}

// Shared by many fields as their active flag, so changing either one at run time would switch them
// all together.
int editable_yes = 1;
int editable_no = 0;

int Round_Int(double v)
{
    return Px_Round(v);
}

// Returns the first unused slot, or null when the table is full; callers have to cope with null.
template <typename T>
T* Free_Slot(T (&table)[TRACK_CAPACITY])
{
    for (T& r : table)
        if (!r.used)
            return &r;
    return nullptr;
}

// With any_level the level argument is ignored and the first record for the pointer wins, whatever
// level it belongs to.
template <typename T, typename P>
T* Find(T (&table)[TRACK_CAPACITY], const P* value, int level, bool any_level)
{
    for (T& r : table)
        if (r.used && r.value == value && (any_level || r.level == level))
            return &r;
    return nullptr;
}

template <typename T>
int Count(const T (&table)[TRACK_CAPACITY])
{
    int n = 0;
    for (const T& r : table)
        n += r.used;
    return n;
}

int Field_Font()
{
    return LABEL_FIELD_FONT | (Get_Text_Font() & LABEL_STYLE_BITS);
}

// State -1 counts as not editable here, although the callers give it a livelier colour than state
// 0.
int* Editable(int state)
{
    return state == 1 ? &editable_yes : &editable_no;
}

// The box reaches from 13 above y to 5 below it: x 100, y 50, width 79 gives 100, 37, 179, 55.
void Set_Last(int x, int y, int width, int state)
{
    int* l = F().last;
    l[0] = x;
    l[1] = y - 13;
    l[2] = x + width;
    l[3] = y + 5;
    l[4] = state;
}

// The colour of a number or choice field in its state; state -1 first
// fills the light grey box behind the field.
int Boxed_Field_Colour(int x, int y, int width, int state, int colour)
{
    if (state == 1)
        return colour;
    if (state == -1) {
        // The fill colour is set through the text background, so the caller's background is saved
        // and put back for later output.
        const int background = Get_Text_Background();
        Set_Text_Background(Nearest_RGB_Color(220, 220, 220));
        Sheet_Fill_World_Rect(x, y - 13, x + width - 1, y + 5);
        Set_Text_Background(background);
        return Lighten_Color_Index(colour, 40.0);
    }
    return Disabled_Text_Colour();
}

// Takes 8 units per character plus 15 for the border, so c = 8 gives 79. A null value adds no item
// but still reserves the room and returns the width, which keeps a row's layout steady.
int Number_Field(int x, int y, double* value, const char* format, int c, int colour, int state)
{
    const int sheet = Current_Text_Sheet();
    if (sheet < 0 || c < 1)
        return 0;
    const int width = 8 * c + 15;
    const int shown = Boxed_Field_Colour(x, y, width, state, colour);
    if (value)
        Sheet_Add_Number_Field(sheet, x + 7, y, value, format, Field_Font(), shown, Editable(state));
    Set_Last(x, y, width, state);
    return width;
}

// Builds the printf format, for example c = 8 and d = 1 give "%8.1f". The bounds 99 and 20 keep
// the format well inside the buffer and limit the length of the printed number.
std::string Decimal_Format(int c, int d)
{
    char format[32];
    std::snprintf(format, sizeof format, "%%%d.%df", std::max(0, std::min(c, 99)), std::max(0, std::min(d, 20)));
    return format;
}

// Multiplies the value when it is first seen at this level. Placing the same field again finds the
// record and returns; otherwise 0.025 with factor 1000 would become 25 and then 25000. A different
// factor is therefore ignored until the level is committed. With a full table the value stays
// unscaled.
void Register_Scale(double* value, double factor)
{
    FIELD_STATE& f = F();
    if (!value || factor == 1.0 || Find(f.scales, value, f.level, false))
        return;
    SCALE_RECORD* r = Free_Slot(f.scales);
    if (!r)
        return;
    *r = SCALE_RECORD{true, f.level, value, factor};
    *value *= factor;
}

// Placing a field again replaces its range. With a full table no range is stored, and
// Clamp_Number_To_Limits then leaves the value alone.
void Register_Limits(double* value, double minimum, double maximum)
{
    FIELD_STATE& f = F();
    if (!value)
        return;
    LIMIT_RECORD* r = Find(f.limits, value, f.level, false);
    if (!r)
        r = Free_Slot(f.limits);
    if (r)
        *r = LIMIT_RECORD{true, f.level, value, minimum, maximum};
}

void Clamp_Callback(int, double* value)
{
    Clamp_Number_To_Limits(value);
}

// Ends the tracking of one level. Scales come first because a scaled double may itself be an int's
// mirror: int 5 with factor 10 is edited as 50 and must be back at 5 before it is rounded into the
// int.
void Commit_Level(int level, bool drop_ints)
{
    FIELD_STATE& f = F();
    for (SCALE_RECORD& r : f.scales)
        if (r.used && r.level == level) {
            // A factor of 0 cannot be divided out, so the value is left as it is.
            if (r.factor != 0.0)
                *r.value /= r.factor;
            r.used = false;
        }
    for (INT_RECORD& r : f.ints)
        if (r.used && r.level == level) {
            *r.value = Round_Int(r.mirror);
            if (drop_ints)
                r.used = false;
        }
    for (LIMIT_RECORD& r : f.limits)
        if (r.used && r.level == level)
            r.used = false;
}

// Measures the text without its style bits and takes off 3. The result can be zero or negative for
// tiny widths, hence the tests for less than 1 in the callers.
int Raw_Width(const char* text, int font)
{
    const int w = Text_Width_With_Font(text, font & ~LABEL_STYLE_BITS);
    return w > 0 ? w - 3 : 0;
}

// Width of a radio button or check box with its text.
int Toggle_Width(const char* text)
{
    if (!text || !*text)
        return 13;
    const int style = (Get_Text_Font() & LABEL_STYLE_BITS) ? 2 : 0;
    const int w = Raw_Width(text, Get_Text_Font());
    // A raw width of 40 gives 63 for plain text and 65 with a style bit set.
    return w < 1 ? 20 + style : w + 23 + style;
}

// A list is in use while a choice item of its sheet still points at its entries. Once the slot or
// the item is gone, the list may be freed.
bool Choice_Still_Shown(const CHOICE_LIST* list)
{
    const SHEET_SLOT* slot = Sheet_Slot(list->sheet);
    if (!slot || list->entries.empty())
        return false;
    for (const SHEET_ITEM* item = slot->first; item; item = item->next)
        if (item->kind == SHEET_ITEM_CHOICE && item->target == list->entries.data())
            return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------------------
// Tracking.

void Set_Input_Level(int level)
{
    // Negative levels become 0, the level at which Leave_All_Input_Pages stops.
    F().level = std::max(0, level);
}

int Input_Level()
{
    return F().level;
}

void Set_Input_Leave_Function(INPUT_LEAVE_FCT function)
{
    F().leave = function;
}

void Set_Drop_Tracked_Ints(int flag)
{
    F().drop_ints = flag;
}

// Returns the mirror to edit, or null for a null pointer or a full table. For an int already
// tracked at this level the mirror wins: with mirror 7 and *value set directly to 9, the next call
// puts 7 back. Use Set_Tracked_Int to change a tracked int from outside.
double* Track_Int_As_Double(int* value)
{
    FIELD_STATE& f = F();
    if (!value)
        return nullptr;
    if (INT_RECORD* r = Find(f.ints, value, f.level, false)) {
        *value = Round_Int(r->mirror);
        return &r->mirror;
    }
    INT_RECORD* r = Free_Slot(f.ints);
    if (!r)
        return nullptr;
    *r = INT_RECORD{true, f.level, value, static_cast<double>(*value)};
    return &r->mirror;
}

void Set_Tracked_Int(int* value, int v)
{
    if (!value)
        return;
    *value = v;
    // Goes through all levels, since the same int may be mirrored on several pages and a stale
    // mirror would overwrite v at its commit.
    for (INT_RECORD& r : F().ints)
        if (r.used && r.value == value)
            r.mirror = v;
}

int Get_Tracked_Int(const int* value)
{
    // Reads the int and not its mirror, so an edit shows up here after a commit or the next
    // Track_Int_As_Double.
    return Find(F().ints, value, 0, true) ? *value : UNTRACKED_INT;
}

// Looks at the current level only and returns the slot index of the range, or -1 when there is
// none. An index does not mean that the value was changed.
int Clamp_Number_To_Limits(double* value)
{
    FIELD_STATE& f = F();
    for (int i = 0; i < TRACK_CAPACITY; ++i) {
        LIMIT_RECORD& r = f.limits[i];
        if (!r.used || r.value != value || r.level != f.level)
            continue;
        if (*value < r.minimum)
            *value = r.minimum;
        else if (*value > r.maximum)
            *value = r.maximum;
        return i;
    }
    return -1;
}

int Leave_Input_Page(int level)
{
    // Committed before the leave function runs, so that it sees unscaled doubles and rounded ints.
    Commit_Level(level, F().drop_ints != 0);
    return F().leave ? F().leave(level) : 0;
}

// Leaves the levels from the current one down to 0 and keeps the int records, whatever drop_ints
// says. A nonzero answer does not stop the loop: answers 0, 3, 5 for levels 2, 1, 0 return 3, the
// first nonzero one.
int Leave_All_Input_Pages()
{
    int answer = 0;
    for (int level = F().level; level >= 0; --level) {
        Commit_Level(level, false);
        const int a = F().leave ? F().leave(level) : 0;
        if (a && !answer)
            answer = a;
    }
    return answer;
}

int Tracked_Limit_Count()
{
    return Count(F().limits);
}

int Tracked_Int_Count()
{
    return Count(F().ints);
}

int Tracked_Scale_Count()
{
    return Count(F().scales);
}

// Drops everything without committing: scaled values stay multiplied and mirrors are not written
// back, so commit first if the edits matter. Clearing the choice lists frees the entries their
// sheet items point to, so those items must no longer be used.
void Reset_Input_Fields()
{
    FIELD_STATE& f = F();
    for (auto& r : f.limits)
        r = LIMIT_RECORD();
    for (auto& r : f.ints)
        r = INT_RECORD();
    for (auto& r : f.scales)
        r = SCALE_RECORD();
    f.level = 0;
    f.drop_ints = 1;
    f.leave = nullptr;
    std::fill(f.last, f.last + 5, 0);
    f.choices.clear();
}

// Commits like Leave_Input_Page, but does not call the leave function.
void Close_Input_Level(int level)
{
    Commit_Level(level, F().drop_ints != 0);
}

void Set_Last_Field_Rect(int x1, int y1, int x2, int y2, int state)
{
    int* l = F().last;
    l[0] = x1, l[1] = y1, l[2] = x2, l[3] = y2, l[4] = state;
}

void Last_Field_Rect(int* x1, int* y1, int* x2, int* y2, int* state)
{
    const int* l = F().last;
    if (x1)
        *x1 = l[0];
    if (y1)
        *y1 = l[1];
    if (x2)
        *x2 = l[2];
    if (y2)
        *y2 = l[3];
    if (state)
        *state = l[4];
}

// ---------------------------------------------------------------------------
// Number fields.

int Put_Number_Field(int x, int y, double* value, int c, int d, int state)
{
    return Number_Field(x, y, value, Decimal_Format(c, d).c_str(), c, Get_Text_Color(), state);
}

int Put_Coloured_Number_Field(int x, int y, double* value, int c, int d, int colour, int state)
{
    return Number_Field(x, y, value, Decimal_Format(c, d).c_str(), c, colour, state);
}

int Put_Scaled_Number_Field(int x, int y, double* value, double factor, int c, int d, int state)
{
    // Tested before Register_Scale, because otherwise the value would be multiplied although no
    // field appears.
    if (Current_Text_Sheet() < 0 || c < 1)
        return 0;
    Register_Scale(value, factor);
    return Put_Number_Field(x, y, value, c, d, state);
}

int Put_Int_Field(int x, int y, int* value, int c, int state)
{
    if (Current_Text_Sheet() < 0 || c < 1)
        return 0;
    double* mirror = Track_Int_As_Double(value);
    // A null value also gives no mirror, but falls through to Number_Field, which then reserves
    // the empty box.
    if (!mirror && value) {
        // Table full: the value is shown, not edited.
        char text[32];
        std::snprintf(text, sizeof text, "%*d", std::max(0, std::min(c, 20)), *value);
        Sheet_Add_Text(Current_Text_Sheet(), x + 7, y, text, Field_Font(), Get_Text_Color(), 0);
        Set_Last(x, y, 8 * c + 15, state);
        return 8 * c + 15;
    }
    return Number_Field(x, y, mirror, Decimal_Format(c, 0).c_str(), c, Get_Text_Color(), state);
}

int Put_Limited_Int_Field(int x, int y, int* value, int c, int minimum, int maximum, int state)
{
    if (Current_Text_Sheet() < 0 || c < 1)
        return 0;
    double* mirror = Track_Int_As_Double(value);
    // Mirror and int are clamped together so that they agree: a maximum of 10 turns 12 into 10 in
    // both. This happens at placing, and no range is recorded for later edits. Without a mirror,
    // Put_Int_Field takes over and shows plain text.
    if (mirror) {
        *mirror = std::min<double>(maximum, std::max<double>(minimum, *mirror));
        *value = Round_Int(*mirror);
    }
    return mirror ? Number_Field(x, y, mirror, Decimal_Format(c, 0).c_str(), c, Get_Text_Color(), state)
                  : Put_Int_Field(x, y, value, c, state);
}

int Put_Labelled_Number_Field(int x, int y, const char* label, double* value, int c, int d, const char* unit,
                              int state)
{
    if (Current_Text_Sheet() < 0 || c < 1)
        return 0;
    const int style = (Get_Text_Font() & LABEL_STYLE_BITS) ? 2 : 0;
    int w = 0;
    const int enable = state == 1 || state == -1;
    if (label && *label) {
        w = Raw_Width(label, Get_Text_Font()) + style;
        if (w - style < 1)
            w = 3 + style;
        Put_Text_Label(x, y, label, &enable);
    }
    // A label of raw width 30 without style, c = 8 and no unit give 30 + 6 + 79 = 115 as the
    // returned width.
    const int field_x = x + w + 6;
    const int fw = Put_Number_Field(field_x, y, value, c, d, state);
    int end = field_x + fw;
    if (unit && *unit)
        end += 3 + Put_Text_Label(end + 3, y, unit, &enable);
    return end - x;
}

int Put_Checked_Number_Field(int x, int y, double* value, double factor, int c, int d, double minimum,
                             double maximum, const char* name, int state)
{
    if (Current_Text_Sheet() < 0 || c < 1)
        return 0;
    // Scaling comes first, so minimum and maximum are meant in the displayed unit. They are
    // applied only when a name is given.
    Register_Scale(value, factor);
    if (value && name) {
        // The excess is rounded to the shown decimals before the message is decided. With one
        // decimal and maximum 10, a value of 10.04 is cut to 10 silently, while 10.06 also brings
        // the message.
        const int decimals = std::max(0, std::min(d, 13));
        char number[64];
        char text[400];
        if (Round_To_Decimals(*value - maximum, decimals) > 0.0) {
            std::snprintf(number, sizeof number, "%.*f", decimals, maximum);
            // The literal is split after \x81 because the following "be" are hex digits and would
            // be read as part of the escape.
            std::snprintf(text, sizeof text, "%s darf den Wert %s nicht \x81"
                                             "berschreiten", name, number);
            Message_Hinweis(0, "%s", text);
        } else if (Round_To_Decimals(*value - minimum, decimals) < 0.0) {
            std::snprintf(number, sizeof number, "%.*f", decimals, minimum);
            std::snprintf(text, sizeof text, "%s darf den Wert %s nicht unterschreiten", name, number);
            Message_Hinweis(0, "%s", text);
        }
        *value = std::min(maximum, std::max(minimum, *value));
    }
    return Put_Number_Field(x, y, value, c, d, state);
}

int Put_Indexed_Number_Field(int x, int y, const char* symbol, const char* index, double* value, double factor,
                             int c, int d, const char* unit, int state)
{
    if (Current_Text_Sheet() < 0 || c < 1)
        return 0;
    const int enable = state == 1 || state == -1;
    int end = x + Put_Indexed_Label(x, y, symbol, index, &enable) + 3;
    end += Put_Scaled_Number_Field(end, y, value, factor, c, d, state);
    if (unit && *unit)
        end += 3 + Put_Text_Label(end + 3, y, unit, &enable);
    return end - x;
}

int Put_Density_Field(int x, int y, double* value, int* enable)
{
    const int sheet = Current_Text_Sheet();
    if (sheet < 0)
        return 0;
    if (value) {
        // The range belongs to the level current now, and the callback looks it up by the level
        // current when it runs, so both must match for the clamp to work.
        Register_Limits(value, 500.0, 2200.0);
        Sheet_Add_Number_Field(sheet, x + 7, y, value, "%8.1f", Field_Font(), Get_Text_Color(),
                               enable ? enable : &editable_yes);
        // Names the sheet but no item, so keep it directly behind the call that adds the field.
        Sheet_Set_Item_Callback(sheet, Clamp_Callback);
    }
    Set_Last(x, y, 79, enable && *enable ? 1 : 0);
    return 79;
}

// ---------------------------------------------------------------------------
// Text fields.

int Put_Text_Field(int x, int y, char* text, int state)
{
    const int sheet = Current_Text_Sheet();
    if (sheet < 0)
        return 0;
    const int colour = (state == 1 || state == -1) ? Get_Text_Color() : Disabled_Text_Colour();
    if (text)
        Sheet_Add_Edit_Line(sheet, x, y, text, LABEL_FIELD_FONT, colour, Editable(state));
    // The width follows the present text, not the buffer size: a raw width of 40 gives 56, an
    // empty text 13.
    const int w = text ? Raw_Width(text, LABEL_FIELD_FONT) : 0;
    const int width = w < 1 ? 13 : w + 16;
    Set_Last(x, y, width, state);
    return width;
}

namespace {

// The text blank padded or cut to n characters, never past size bytes.
void Pad_Text(char* text, int size, int n)
{
    // With size 10, "abc" becomes "abc" and two blanks for n = 5, "ab" for n = 2, and is padded to
    // 9 characters for n = 20. The bounded length also copes with a buffer that lacks its
    // terminator, and one byte stays free for the new one.
    if (!text || size < 1)
        return;
    n = std::max(0, std::min(n, size - 1));
    std::string t(text, strnlen(text, static_cast<size_t>(size - 1)));
    t.resize(static_cast<size_t>(n), ' ');
    std::memcpy(text, t.c_str(), t.size() + 1);
}

} // namespace

int Put_Padded_Text_Field(int x, int y, char* text, int size, int c, int state)
{
    if (Current_Text_Sheet() < 0)
        return 0;
    // Padding comes first because Put_Text_Field takes the field's width from the text.
    Pad_Text(text, size, c);
    return Put_Text_Field(x, y, text, state);
}

int Put_Limited_Text_Field(int x, int y, char* text, int size, int length, int c, int state)
{
    if (Current_Text_Sheet() < 0)
        return 0;
    Pad_Text(text, size, std::max(length, c));
    Put_Text_Field(x, y, text, state);
    Sheet_Set_Edit_Limit(Current_Text_Sheet(), c);
    // Replaces the rectangle Put_Text_Field has just stored, so that it depends on c and not on
    // the text: c = 10 gives 99.
    Set_Last(x, y, 8 * c + 19, state);
    return 8 * c + 19;
}

// ---------------------------------------------------------------------------
// Buttons and lists.

int Put_Radio_Button(int x, int y, const char* text, int value, int* target, int* enable)
{
    const int sheet = Current_Text_Sheet();
    if (sheet < 0)
        return 0;
    const bool enabled = !enable || *enable;
    int font = Get_Text_Font();
    // Bold marks the choice as it stands at placing; a later change of *target shows in bold only
    // after the button is placed again.
    if (target && *target == value && enabled)
        font |= LABEL_BOLD;
    Sheet_Add_Radio_Button(sheet, x + 20, y, text ? text : "", font,
                           enabled ? Get_Text_Color() : Disabled_Text_Colour(), value, target,
                           enable ? enable : &editable_yes);
    const int width = Toggle_Width(text);
    Set_Last(x, y, width, enabled ? 1 : 0);
    return width;
}

int Put_Check_Box_Label(int x, int y, const char* text, int* target, int state)
{
    const int sheet = Current_Text_Sheet();
    if (sheet < 0)
        return 0;
    int font = Get_Text_Font();
    if (target && *target == 1 && state != 0)
        font |= LABEL_BOLD;
    const int colour = (state == 1 || state == -1) ? Get_Text_Color() : Disabled_Text_Colour();
    // On this one background the box gets a white square, added before the check box so that it
    // comes earlier in the sheet.
    if ((state == 1 || state == -1) && Get_Text_Background() == Nearest_RGB_Color(255, 251, 240))
        Sheet_Add_Area(sheet, x, y - 10, x + 10, y, Nearest_RGB_Color(255, 255, 255));
    Sheet_Add_Check_Box(sheet, x + 20, y, text ? text : "", font, colour, target, Editable(state));
    if (state == -1 && text && *text)
        Sheet_Add_Text(sheet, x + 20, y, text, font, colour, 0);
    const int width = Toggle_Width(text);
    Set_Last(x, y, width, state);
    return width;
}

int Put_Choice_List(int x, int y, const char* texts, const int* colours, int stride, int count, int* index,
                    int state)
{
    const int sheet = Current_Text_Sheet();
    if (sheet < 0 || count < 1 || stride < 2 || !texts)
        return 0;
    FIELD_STATE& f = F();
    // Frees the lists whose items have gone before a new one is made, so repeated placing does not
    // pile them up. The new list joins f.choices after its item exists, because until then it
    // would count as no longer shown.
    f.choices.erase(std::remove_if(f.choices.begin(), f.choices.end(),
                                   [](const std::unique_ptr<CHOICE_LIST>& l) { return !Choice_Still_Shown(l.get()); }),
                    f.choices.end());
    // Rounds the width down to whole steps of 8: a column width of 100 gives m = 8 and a field of
    // 97.
    const int m = (Text_List_Column_Width(texts, stride, count, Get_Text_Font()) - 33) / 8;
    const int width = 8 * m + 33;
    const int shown = Boxed_Field_Colour(x, y, width, state, Get_Text_Color());
    auto list = std::make_unique<CHOICE_LIST>();
    list->sheet = sheet;
    for (int i = 0; i < count; ++i) {
        const char* t = texts + static_cast<size_t>(i) * static_cast<size_t>(stride);
        // Rows are stride bytes apart and may fill them completely, so the length is bounded
        // instead of relying on a terminator.
        list->texts.emplace_back(t, strnlen(t, static_cast<size_t>(stride)));
    }
    for (int i = 0; i < count; ++i) {
        SHEET_CHOICE_ENTRY e;
        e.farbe = colours ? colours[i] : shown;
        e.text = list->texts[static_cast<size_t>(i)].c_str();
        list->entries.push_back(e);
    }
    Sheet_Add_Choice_Field(sheet, x, y, list->entries.data(), Field_Font(), m + 2, count, index, Editable(state));
    // Moving the pointer leaves the list where it is, so the entry addresses just given to the
    // sheet stay valid.
    f.choices.push_back(std::move(list));
    Set_Last(x, y, width, state);
    return width;
}
