// The legacy sheet control: the sheet table, the items and their adders.

#include "legacysheets/sheet.h"
#include "legacysheets/sheet_internal.h"

#include "platform/einstellung.h"
#include "platform/propsheet.h"
#include "platform/screen.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The area member alone tells the state of a slot: below 0 is free, 0 is in use without an area of
// the environment, SHEET_AREA_RESERVED is a number taken by Sheet_Reserve, any other positive
// value is a real area handle. The index into this table is the sheet number callers hold.
SHEET_SLOT table[SHEET_MAX];
bool table_initialised = false;
bool colour_set = false;
int default_background = 0xFFFBF0;
bool shortcuts_read = false;

// Marks the slots free once. A slot counts as free only when its area is below 0, so this must run
// before the first test of area; First_Free, Valid and the two reset loops call it themselves.
void Init_Table()
{
    if (table_initialised)
        return;
    for (SHEET_SLOT& s : table)
        s.area = -1;
    table_initialised = true;
}

// Asks for the colour index once and keeps it. Clear_Settings copies default_background into a
// slot, so both create paths call this before they clear the slot.
void Init_Default_Colour()
{
    if (!colour_set) {
        default_background = Nearest_Color_Index(255, 251, 240);
        colour_set = true;
    }
}

// Result 0 stands for "off" and is returned for a missing setting, for text that is not a whole
// number and for the number 0 itself; any other valid number is passed on unchanged.
int Read_Setting(const char* name)
{
    char buffer[21] = {};
    if (!NUVGetUserString(name, buffer, 21))
        return 0;
    // One whole number, read as every setting of the environment is read
    // (a number beyond int, where "%d" is undefined, included); any other
    // text leaves the shortcut off, and the user learns that it was not
    // taken.
    long long value = 0;
    const int stand = Einstellung_Ganzzahl(buffer, INT_MIN, INT_MAX, &value);
    if (stand == EINSTELLUNG_UNGUELTIG)
        Einstellung_Ablehnen(("NUV_USER_" + std::string(name)).c_str(), buffer,
                             "eine ganze Zahl von -2147483648 bis 2147483647 (0: aus, sonst ein)",
                             "die Einstellung bleibt aus");
    // Only a valid number counts. The invalid case was reported above and, like any other status,
    // ends as 0.
    return stand == EINSTELLUNG_GUELTIG ? static_cast<int>(value) : 0;
}

// The first free slot; -1, said on the console, when every slot is taken.
int First_Free()
{
    // The slot found is not marked here: it stays free until the caller gives its area a value of
    // 0 or more, so nothing may ask for another slot in between.
    Init_Table();
    for (int i = 0; i < SHEET_MAX; ++i)
        if (table[i].area < 0)
            return i;
    std::printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
    std::fflush(stdout);
    return -1;
}

// The copy comes from malloc because Free_Item releases it with std::free. Null stays null, and
// running out of memory ends the program, so the adders use the result without a check.
char* Copy(const char* text)
{
    if (!text)
        return nullptr;
    const size_t n = std::strlen(text);
    char* copy = static_cast<char*>(std::malloc(n + 1));
    if (!copy)
        std::abort();
    std::memcpy(copy, text, n + 1);
    return copy;
}

// Adds at the tail, so the list keeps the order in which a page adds its items. The new item
// becomes s.last, which is the item the Sheet_Set_... calls for a single item and Sheet_Fix_Bitmap
// work on.
SHEET_ITEM* Append(SHEET_SLOT& s, int kind)
{
    SHEET_ITEM* item = new SHEET_ITEM();
    item->kind = kind;
    item->next = nullptr;
    if (s.last)
        s.last->next = item;
    else
        s.first = item;
    s.last = item;
    return item;
}

// The content size only rises here; Free_Items sets it back to 0. With a content of 300 x 200, an
// item reaching 250 x 240 makes it 300 x 240.
void Grow(SHEET_SLOT& s, int width, int height)
{
    s.content_width = std::max(s.content_width, width);
    s.content_height = std::max(s.content_height, height);
}

// Releases what the item owns, which depends on its kind. In an edit line and a text box, text is
// the caller's own buffer, so these two kinds are missing from the switch and must stay out of it.
// Pointers in user, value, target, active and number belong to the caller for every kind.
void Free_Item(SHEET_ITEM* item)
{
    switch (item->kind) {
    case SHEET_ITEM_TEXT:
    case SHEET_ITEM_BITMAP:
    case SHEET_ITEM_TURNED_TEXT:
    case SHEET_ITEM_CHECK_BOX:
    case SHEET_ITEM_RADIO:
    case SHEET_ITEM_SELECT_TEXT:
    case SHEET_ITEM_NUMBER:
    case SHEET_ITEM_OWNER:
    case SHEET_ITEM_PICTURE_CHOICE:
    case SHEET_ITEM_BUTTON: std::free(item->text); break;
    default: break;
    }
    // For a number field or edit line this is the text from Sheet_Set_Inactive_Text, for a button
    // its comment. It may be null, which std::free accepts.
    if (item->kind == SHEET_ITEM_NUMBER || item->kind == SHEET_ITEM_EDIT_LINE || item->kind == SHEET_ITEM_BUTTON)
        std::free(item->second_text);
    // The text box is the one kind whose second_data is owned. The rest of the control is told to
    // forget the edit state while it still exists, then the line table and the state are released.
    if (item->kind == SHEET_ITEM_TEXT_BOX) {
        SHEET_TEXT_EDIT* edit = static_cast<SHEET_TEXT_EDIT*>(item->second_data);
        if (edit) {
            Sheet_Text_Box_Forget(edit);
            std::free(edit->lines);
            delete edit;
        }
    }
    delete item;
}

void Free_Items(SHEET_SLOT& s)
{
    SHEET_ITEM* item = s.first;
    while (item) {
        // The successor has to be read first, because Free_Item deletes the item that holds the
        // link.
        SHEET_ITEM* next = item->next;
        Free_Item(item);
        item = next;
    }
    s.first = s.last = nullptr;
    s.content_width = s.content_height = 0;
}

// Gives a slot its starting values. The list pointers are dropped without freeing, so the slot
// must have no items left; Sheet_Close sees to that before it frees a slot. The area is left
// alone, as the caller sets it next.
void Clear_Settings(SHEET_SLOT& s)
{
    s.background = default_background;
    s.frame = 1;
    s.content_width = s.content_height = 0;
    s.scroll_x = s.scroll_y = 0;
    s.break_on_key = s.break_on_right = 0;
    s.stop_flag = nullptr;
    s.wait_area_flag = 0;
    s.wait_x1 = s.wait_y1 = s.wait_x2 = s.wait_y2 = 0;
    s.break_value = s.ok_value = s.help_value = 0;
    s.break_target = s.ok_target = s.help_target = nullptr;
    s.first = s.last = nullptr;
}

// The area and the sliders of a slot (steps 3 to 5 of a create).
void Make_Area(int index, int x0, int y0, int x1, int y1, int horizontal, int vertical)
{
    // A slider takes its strip out of the given rectangle: a vertical one moves the right edge in
    // by SHEET_SLIDER_SIZE, a horizontal one the lower edge. x1 and y1 of the slot are therefore
    // the edges of the visible content, not those the caller passed.
    SHEET_SLOT& s = table[index];
    s.x0 = x0;
    s.y0 = y0;
    s.x1 = vertical ? x1 - SHEET_SLIDER_SIZE : x1;
    s.y1 = horizontal ? y1 - SHEET_SLIDER_SIZE : y1;
    s.activity = 1;
    // The draw callback gets the slot index packed into the user pointer. A handle that happens to
    // equal SHEET_AREA_RESERVED is turned into 0 below as well, since Sheet_Create_Reserved would
    // otherwise take the finished sheet for one still waiting for its area.
    s.area = Add_Scrollable_Area_to_PS(s.x0, s.y0, s.x1, s.y1, 1, 0, 10, 10, Sheet_Draw_Callback,
                                       reinterpret_cast<void*>(static_cast<intptr_t>(index)), 1);
    // An area handle of our property sheets is positive; a sheet without a
    // property sheet below still needs a handle that marks it in use.
    if (s.area <= 0 || s.area == SHEET_AREA_RESERVED)
        s.area = 0;
    s.vslider = 0;
    s.hslider = 0;
    // Sliders can be attached only to a real area. Both members were set to 0 before, so a slider
    // that was wanted but not made is recognised below and gets its marker.
    if (vertical && s.area > 0) {
        s.vslider = Add_VSlider_to_Scrollable_Area(s.area, 5, 10, -1, 0);
        Set_VSlider_Speed(s.vslider, 0.1, 0.0);
    }
    if (horizontal && s.area > 0) {
        s.hslider = Add_HSlider_to_Scrollable_Area(s.area, 5, 10, -1, 0);
        Set_HSlider_Speed(s.hslider, 0.1, 0.0);
    }
    // The flags of the sliders count for the control even without an
    // environment area: keep a marker.
    if (vertical && !s.vslider)
        s.vslider = -1;
    if (horizontal && !s.hslider)
        s.hslider = -1;
}

// True for reserved sheets too, so they accept items and settings before they have an area. The
// range is tested before the table is read, which lets every public function take any number,
// including the -1 of a failed create.
bool Valid(int sheet)
{
    Init_Table();
    return sheet >= 0 && sheet < SHEET_MAX && table[sheet].area >= 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Shared inside the control.

int sheet_break_shortcut = 0;
// The shortcut switches are shared by all sheets. The first Sheet_Create fills them from the user
// settings, and Sheet_Reset_All sets them back to 0.
int sheet_ok_shortcut = 0;
int sheet_help_shortcut = 0;
int sheet_jump_shortcut = 0;

// The pointer leads into the static table and so never dangles, but after Sheet_Close the same
// slot may be handed out as another sheet. Look it up again rather than keep it.
SHEET_SLOT* Sheet_Slot(int sheet)
{
    return Valid(sheet) ? &table[sheet] : nullptr;
}

// Stricter than Valid: it leaves out reserved sheets and those with area 0. Test it before handing
// s.area to a function of the environment.
int Sheet_Area_Exists(const SHEET_SLOT& s)
{
    return s.area > 0 && s.area != SHEET_AREA_RESERVED;
}

// Width in pixels of the text in the given font, 0 for null or empty text. Two style bits are
// removed here but the bold bit is not, so callers strip SHEET_FONT_BOLD first. Pop_RFont and
// Push_RFont must stay paired; the early return lies before the pair.
int Sheet_Text_Width(const char* text, int font)
{
    if (!text || !*text)
        return 0;
    Pop_RFont(font & ~(SHEET_FONT_STYLE2 | SHEET_FONT_STYLE3));
    int a, b, e[2], h;
    pxQTxX(text, static_cast<int>(std::strlen(text)), &a, &b, e, &h);
    Push_RFont();
    // The width is the distance between the two horizontal ends: ends of 12 and 60 give 48.
    return e[1] - e[0];
}

// ---------------------------------------------------------------------------
// Sheets.

int Sheet_Create(int x0, int y0, int x1, int y1, int horizontal_slider, int vertical_slider)
{
    Init_Default_Colour();
    if (!shortcuts_read) {
        // Set before reading, so the settings are read once and a rejected one is reported once,
        // not at every new sheet.
        shortcuts_read = true;
        sheet_break_shortcut = Read_Setting("UseSheetBreakShortKey");
        sheet_ok_shortcut = Read_Setting("UseSheetOkShortKey");
        sheet_help_shortcut = Read_Setting("UseSheetHelpShortKey");
        sheet_jump_shortcut = Read_Setting("UseSheetJumpShortKey");
    }
    const int index = First_Free();
    if (index < 0)
        return -1;
    SHEET_SLOT& s = table[index];
    // The settings come first because Make_Area registers the slot with the environment and marks
    // it in use; from then on it must hold no values of an earlier sheet.
    Clear_Settings(s);
    Make_Area(index, x0, y0, x1, y1, horizontal_slider, vertical_slider);
    return index;
}

// Takes a sheet number without putting anything on the screen. Items and settings can be added at
// once; Sheet_Create_Reserved supplies the rectangle later.
int Sheet_Reserve()
{
    Init_Default_Colour();
    const int index = First_Free();
    if (index < 0)
        return -1;
    SHEET_SLOT& s = table[index];
    Clear_Settings(s);
    s.activity = 0;
    s.area = SHEET_AREA_RESERVED;
    return index;
}

void Sheet_Create_Reserved(int sheet, int x0, int y0, int x1, int y1, int horizontal_slider, int vertical_slider)
{
    if (!Valid(sheet) || table[sheet].area != SHEET_AREA_RESERVED)
        return;
    // Clear_Settings is deliberately absent from this path: it would drop the items and settings
    // gathered since Sheet_Reserve. A second call does nothing, as the area is no longer
    // SHEET_AREA_RESERVED.
    Make_Area(sheet, x0, y0, x1, y1, horizontal_slider, vertical_slider);
}

void Sheet_Close(int sheet)
{
    if (!Valid(sheet))
        return;
    SHEET_SLOT& s = table[sheet];
    // The scroll position can be asked for only while the slot still knows its area handle, so
    // this comes before area is set to -1.
    if (s.activity == 1 && Sheet_Area_Exists(s))
        Inquire_Scrollable_Area_PS(s.area, &s.scroll_x, &s.scroll_y);
    Free_Items(s);
    s.area = -1;
}

// Empties the sheet for a rebuild. The area, colours, flags and targets stay, the current scroll
// position is saved in the slot, and the content size restarts at 0 so that the new items alone
// determine it.
void Sheet_Clear(int sheet)
{
    if (!Valid(sheet))
        return;
    SHEET_SLOT& s = table[sheet];
    if (s.activity == 1 && Sheet_Area_Exists(s))
        Inquire_Scrollable_Area_PS(s.area, &s.scroll_x, &s.scroll_y);
    Free_Items(s);
}

// Closes sheets one by one, which saves their scroll positions. The default colour and the
// shortcut switches are kept, unlike in Sheet_Reset_All.
void Sheet_Close_All()
{
    Init_Table();
    for (int i = 0; i < SHEET_MAX; ++i)
        if (table[i].area >= 0)
            Sheet_Close(i);
    for (SHEET_SLOT& s : table)
        s.area = -1;
}

void Sheet_Set_Color(int sheet, int colour)
{
    if (Valid(sheet))
        table[sheet].background = colour;
}

int Sheet_Get_Color(int sheet)
{
    return Valid(sheet) ? table[sheet].background : -1;
}

void Sheet_Set_Frame_Flag(int sheet, int flag)
{
    if (!Valid(sheet))
        return;
    // The flag is stored in any case; it is passed on only when there is a real area to receive
    // it.
    table[sheet].frame = flag;
    if (Sheet_Area_Exists(table[sheet]))
        Set_Scrollable_Area_PS_Frameflag(table[sheet].area, flag);
}

void Sheet_Set_Break_On_Key(int sheet, int flag)
{
    if (Valid(sheet))
        table[sheet].break_on_key = flag;
}

void Sheet_Set_Break_On_Right_Button(int sheet, int flag)
{
    if (Valid(sheet))
        table[sheet].break_on_right = flag;
}

// Only the address is kept, so the caller's int must live as long as the sheet uses it. Null
// removes the flag.
void Sheet_Set_Stop_Flag(int sheet, int* flag)
{
    if (Valid(sheet))
        table[sheet].stop_flag = flag;
}

void Sheet_Set_Wait_Area(int sheet, int x1, int y1, int x2, int y2)
{
    if (!Valid(sheet))
        return;
    SHEET_SLOT& s = table[sheet];
    s.wait_x1 = x1, s.wait_y1 = y1, s.wait_x2 = x2, s.wait_y2 = y2;
    // The separate flag is needed because a rectangle of zeros could not be told from one never
    // set. It stays on until the slot is set up anew.
    s.wait_area_flag = 1;
}

// Keeps the value and the address of the caller's int; nothing is written to the target here. The
// ok and help targets below work the same way.
void Sheet_Set_Break_Target(int sheet, int value, int* target)
{
    if (Valid(sheet))
        table[sheet].break_value = value, table[sheet].break_target = target;
}

void Sheet_Set_Ok_Target(int sheet, int value, int* target)
{
    if (Valid(sheet))
        table[sheet].ok_value = value, table[sheet].ok_target = target;
}

void Sheet_Set_Help_Target(int sheet, int value, int* target)
{
    if (Valid(sheet))
        table[sheet].help_value = value, table[sheet].help_target = target;
}

// ---------------------------------------------------------------------------
// Items.

int Sheet_Add_Text(int sheet, int x, int y, const char* text, int font, int colour, int alignment)
{
    // The return value is a y position below the text, and it depends on whether the text made the
    // content taller. On an empty sheet a text at y = 20 raises the height to 30 and returns 30; a
    // second text at y = 20 leaves the height at 30 and returns 29.
    if (!Valid(sheet))
        return y + 9;
    SHEET_SLOT& s = table[sheet];
    SHEET_ITEM* item = Append(s, SHEET_ITEM_TEXT);
    // The later tests win: SHEET_FONT_STYLE2 beats SHEET_FONT_STYLE3, which beats bold. With all
    // three bits set the style is 2. It is stored in x2, which a text does not need as a
    // coordinate.
    int style = (font & SHEET_FONT_BOLD) ? 1 : 0;
    if (font & SHEET_FONT_STYLE3)
        style = 3;
    if (font & SHEET_FONT_STYLE2)
        style = 2;
    item->font = font & ~(SHEET_FONT_BOLD | SHEET_FONT_STYLE2 | SHEET_FONT_STYLE3);
    item->x2 = style;
    item->colour = colour;
    item->text = Copy(text ? text : "");
    const int width = Sheet_Text_Width(item->text, item->font);
    // With alignment 1, x is the right edge: x = 200 and a width of 48 put the start at 152. The
    // item stores only the start, so the alignment need not be kept.
    item->x = alignment == 1 ? x - width : x;
    item->y = y;
    const int before = s.content_height;
    Grow(s, item->x + width + 10, y + 10);
    return s.content_height > before ? y + 10 : y + 9;
}

void Sheet_Add_Line(int sheet, int x1, int y1, int x2, int y2, int colour)
{
    if (!Valid(sheet))
        return;
    SHEET_ITEM* item = Append(table[sheet], SHEET_ITEM_LINE);
    item->x = x1, item->y = y1, item->x2 = x2, item->y2 = y2;
    item->colour = colour;
    // The end points may come in either order, so the larger coordinate counts: a line from x =
    // 300 to x = 20 needs a width of 310. The other items given by two corners do the same.
    Grow(table[sheet], std::max(x1, x2) + 10, std::max(y1, y2) + 10);
}

int Sheet_Add_Bitmap(int sheet, const char* file, int x1, int y1, int x2, int y2, int colour)
{
    if (!Valid(sheet))
        return 0;
    SHEET_ITEM* item = Append(table[sheet], SHEET_ITEM_BITMAP);
    item->text = Copy(file ? file : "");
    item->x = x1, item->y = y1, item->x2 = x2, item->y2 = y2;
    item->colour = colour;
    item->aux = 0;
    Grow(table[sheet], std::max(x1, x2) + 10, std::max(y1, y2) + 10);
    return 1;
}

// Like the other calls that refine an item, this works only on the item added last and does
// nothing if that is of another kind. Call it directly after Sheet_Add_Bitmap.
void Sheet_Fix_Bitmap(int sheet)
{
    if (Valid(sheet) && table[sheet].last && table[sheet].last->kind == SHEET_ITEM_BITMAP)
        table[sheet].last->aux = 1;
}

// The user pointer is handed through unexamined and never freed here; it must stay valid as long
// as the item exists.
void Sheet_Add_Draw_Item(int sheet, int x1, int y1, int x2, int y2, void* user, SHEET_DRAW_FCT draw)
{
    if (!Valid(sheet))
        return;
    SHEET_ITEM* item = Append(table[sheet], SHEET_ITEM_DRAW);
    item->x = x1, item->y = y1, item->x2 = x2, item->y2 = y2;
    item->user = user;
    item->draw = draw;
    Grow(table[sheet], std::max(x1, x2) + 10, std::max(y1, y2) + 10);
}

void Sheet_Add_Mask(int sheet, int x, int y, const SHEET_MASK* mask, int colour)
{
    if (!Valid(sheet) || !mask)
        return;
    SHEET_ITEM* item = Append(table[sheet], SHEET_ITEM_MASK);
    item->x = x, item->y = y;
    // The corner is inclusive: x = 10 and a width of 16 give x2 = 25. The mask itself is not
    // copied and must outlive the item.
    item->x2 = x + mask->width - 1;
    item->y2 = y + mask->height - 1;
    item->user = const_cast<SHEET_MASK*>(mask);
    item->colour = colour;
    // This equals x2 + 10 and y2 + 10 except for a width or height below 1, where x + 10 and y +
    // 10 are the minimum.
    Grow(table[sheet], std::max(x + 10, x + mask->width + 9), std::max(y + 10, y + mask->height + 9));
}

void Sheet_Add_Turned_Text(int sheet, int x, int y, const char* text, int font, int colour, int angle)
{
    if (!Valid(sheet))
        return;
    SHEET_ITEM* item = Append(table[sheet], SHEET_ITEM_TURNED_TEXT);
    item->x = x, item->y = y;
    item->x2 = (font & SHEET_FONT_BOLD) ? 1 : 0;
    item->font = font & ~SHEET_FONT_BOLD;
    item->colour = colour;
    item->text = Copy(text ? text : "");
    // The angle is stored as a flag in y2. Any angle other than 90, 180 and 270, such as 45,
    // becomes 0 and is treated as unturned text.
    item->y2 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
    const int width = Sheet_Text_Width(item->text, item->font);
    const bool straight = angle != 90 && angle != 180 && angle != 270;
    // The text length counts to the right for unturned text and downwards for 270 degrees; for 90
    // and 180 only the starting point counts. At (50, 40) with a length of 60, unturned text needs
    // 120 x 50 and text at 270 degrees 60 x 110.
    Grow(table[sheet], straight ? x + width + 10 : x + 10, angle == 270 ? y + width + 10 : y + 10);
}

namespace {

// Shared part of check boxes and radio buttons. It does not test the sheet, so callers must have
// done so. A null text stays null here instead of becoming an empty string, and its width is 0.
SHEET_ITEM* Add_Toggle(int sheet, int kind, int x, int y, const char* text, int font, int colour, int* active)
{
    SHEET_ITEM* item = Append(table[sheet], kind);
    item->x = x, item->y = y;
    item->x2 = (font & SHEET_FONT_BOLD) ? 1 : 0;
    item->font = font & ~SHEET_FONT_BOLD;
    item->colour = colour;
    item->text = text ? Copy(text) : nullptr;
    item->active = active;
    const int width = text ? Sheet_Text_Width(item->text, item->font) : 0;
    Grow(table[sheet], x + width + 10, y + 10);
    return item;
}

}  // namespace

void Sheet_Add_Check_Box(int sheet, int x, int y, const char* text, int font, int colour, int* value, int* active)
{
    if (!Valid(sheet))
        return;
    SHEET_ITEM* item = Add_Toggle(sheet, SHEET_ITEM_CHECK_BOX, x, y, text, font, colour, active);
    item->value = value;
}

void Sheet_Add_Radio_Button(int sheet, int x, int y, const char* text, int font, int colour, int value, int* target,
                            int* active)
{
    if (!Valid(sheet))
        return;
    SHEET_ITEM* item = Add_Toggle(sheet, SHEET_ITEM_RADIO, x, y, text, font, colour, active);
    // The roles differ from the check box: the button's own number goes into aux, while value
    // holds the pointer to the caller's int.
    item->aux = value;
    item->value = target;
}

void Sheet_Set_Check_Images(int sheet, const ULX_TREE_IMAGE* set, const ULX_TREE_IMAGE* clear)
{
    if (!Valid(sheet) || !table[sheet].last)
        return;
    SHEET_ITEM* item = table[sheet].last;
    // The kind test also protects second_data: in a text box that member holds the owned edit
    // state, which an image pointer would overwrite. The images are kept by address and not freed.
    if (item->kind != SHEET_ITEM_CHECK_BOX && item->kind != SHEET_ITEM_RADIO)
        return;
    item->user = const_cast<ULX_TREE_IMAGE*>(set);
    item->second_data = const_cast<ULX_TREE_IMAGE*>(clear);
}

void Sheet_Add_Select_Text(int sheet, int x, int y, const char* text, int font, int colour, int alignment,
                           int highlight, int value, int* target)
{
    if (!Valid(sheet))
        return;
    SHEET_ITEM* item = Append(table[sheet], SHEET_ITEM_SELECT_TEXT);
    item->x2 = (font & SHEET_FONT_BOLD) ? 1 : 0;
    item->font = font & ~SHEET_FONT_BOLD;
    item->colour = colour;
    item->text = Copy(text ? text : "");
    const int width = Sheet_Text_Width(item->text, item->font);
    item->x = alignment == 1 ? x - width : x;
    item->y = y;
    item->extra = highlight;
    item->second_value = value;
    item->target = target;
    Grow(table[sheet], item->x + width + 10, y + 10);
}

// Writes the number into out and returns the length of what is really there. snprintf returns the
// length before cutting, so strlen is used instead; a failed conversion gives an empty string and
// 0. The format must consume exactly one double.
int Sheet_Format_Number(const char* format, double value, char out[SHEET_NUMBER_BUFFER])
{
    const int n = std::snprintf(out, SHEET_NUMBER_BUFFER, format ? format : "%g", value);
    if (n < 0)
        out[0] = 0;
    return static_cast<int>(std::strlen(out));
}

void Sheet_Add_Number_Field(int sheet, int x, int y, double* number, const char* format, int font, int colour,
                            int* active)
{
    if (!Valid(sheet) || !number)
        return;
    SHEET_ITEM* item = Append(table[sheet], SHEET_ITEM_NUMBER);
    item->x = x, item->y = y;
    item->x2 = (font & SHEET_FONT_BOLD) ? 1 : 0;
    item->font = font & ~(SHEET_FONT_BOLD | 0x1000);
    item->colour = colour;
    item->number = number;
    item->text = Copy(format ? format : "%g");
    item->active = active;
    char buffer[SHEET_NUMBER_BUFFER];
    // aux keeps the length of a formatted zero, 14 for "%14.8f". The content width below uses the
    // current value instead, which may be longer.
    item->aux = Sheet_Format_Number(item->text, 0.0, buffer);
    Sheet_Format_Number(item->text, *number, buffer);
    Grow(table[sheet], x + Sheet_Text_Width(buffer, item->font) + 10, y + 10);
}

void Sheet_Add_Area(int sheet, int x1, int y1, int x2, int y2, int colour)
{
    if (!Valid(sheet))
        return;
    SHEET_ITEM* item = Append(table[sheet], SHEET_ITEM_AREA);
    item->x = x1, item->y = y1, item->x2 = x2, item->y2 = y2;
    item->colour = colour;
    // Unlike most items, an area adds no margin of 10 to the content size.
    Grow(table[sheet], std::max(x1, x2), std::max(y1, y2));
}

void Sheet_Add_Owner_Item(int sheet, int x1, int y1, int x2, int y2, int value, int* target)
{
    if (!Valid(sheet))
        return;
    SHEET_ITEM* item = Append(table[sheet], SHEET_ITEM_OWNER);
    item->x = x1, item->y = y1, item->x2 = x2, item->y2 = y2;
    item->second_value = value;
    item->target = target;
    // Only the top edge counts for the height.
    Grow(table[sheet], x2 + 10, y1 + 10);
}

void Sheet_Set_Owner_Value(int sheet, int value)
{
    if (Valid(sheet) && table[sheet].last && table[sheet].last->kind == SHEET_ITEM_OWNER)
        table[sheet].last->second_value = value;
}

void Sheet_Set_Owner_Cursor(int sheet, int cursor)
{
    if (Valid(sheet) && table[sheet].last && table[sheet].last->kind == SHEET_ITEM_OWNER)
        table[sheet].last->aux = cursor;
}

void Sheet_Set_Owner_Text(int sheet, const char* text, int font, int colour, int alignment)
{
    if (!Valid(sheet) || !table[sheet].last || table[sheet].last->kind != SHEET_ITEM_OWNER)
        return;
    SHEET_ITEM* item = table[sheet].last;
    // The old text is released first, so the call may be repeated for the same item.
    std::free(item->text);
    item->text = Copy(text ? text : "");
    // Two flags share extra: 1 for bold and 16 for right alignment, so bold and right-aligned
    // gives 17. The position is not shifted here.
    item->extra = ((font & SHEET_FONT_BOLD) ? 1 : 0) + (alignment == 1 ? 16 : 0);
    item->font = font & ~SHEET_FONT_BOLD;
    item->colour = colour;
}

// An item that adds nothing to the content size; it only marks a place in the list for
// Sheet_Delete_From_Marker.
void Sheet_Add_Marker(int sheet, int key)
{
    if (!Valid(sheet))
        return;
    Append(table[sheet], SHEET_ITEM_MARKER)->aux = key;
}

// Removes the first marker with this key and everything added after it, later markers included.
// From A, marker 1, B, marker 2, C, key 1 leaves A, and key 2 leaves A, marker 1, B. An unknown
// key changes nothing.
void Sheet_Delete_From_Marker(int sheet, int key)
{
    if (!Valid(sheet))
        return;
    SHEET_SLOT& s = table[sheet];
    SHEET_ITEM* before = nullptr;
    SHEET_ITEM* item = s.first;
    while (item && !(item->kind == SHEET_ITEM_MARKER && item->aux == key)) {
        before = item;
        item = item->next;
    }
    if (!item)
        return;
    while (item) {
        SHEET_ITEM* next = item->next;
        Free_Item(item);
        item = next;
    }
    // The item before the marker becomes the tail. Without this, the next Append would write its
    // link into a freed item.
    if (before) {
        before->next = nullptr;
        s.last = before;
    } else
        s.first = s.last = nullptr;
}

void Sheet_Add_Tree_Item(int sheet, const ULX_TREE_IMAGE* image, int x1, int y1, int x2, int y2, int colour)
{
    if (!Valid(sheet))
        return;
    SHEET_ITEM* item = Append(table[sheet], SHEET_ITEM_TREE_IMAGE);
    item->x = x1, item->y = y1, item->x2 = x2, item->y2 = y2;
    item->colour = colour;
    item->second_data = const_cast<ULX_TREE_IMAGE*>(image);
    Grow(table[sheet], std::max(x1, x2) + 10, std::max(y1, y2) + 10);
}

void Sheet_Add_Edit_Line(int sheet, int x, int y, char* buffer, int font, int colour, int* active)
{
    if (!Valid(sheet) || !buffer)
        return;
    SHEET_ITEM* item = Append(table[sheet], SHEET_ITEM_EDIT_LINE);
    item->x = x, item->y = y;
    item->x2 = (font & SHEET_FONT_BOLD) ? 1 : 0;
    item->font = font & ~(SHEET_FONT_BOLD | 0x1000);
    item->colour = colour;
    // The caller's buffer itself, not a copy; it must stay valid while the item exists, and
    // Free_Item leaves it alone.
    item->text = buffer;
    item->active = active;
    const int length = static_cast<int>(strnlen(buffer, SHEET_FIELD_CHARS));
    // The text length at the time of adding goes into aux and is also the starting limit in y2,
    // which Sheet_Set_Edit_Limit may lower.
    item->aux = length;
    item->y2 = length;
    Grow(table[sheet], x + Sheet_Text_Width(buffer, item->font) + 10, y + 10);
}

void Sheet_Set_Edit_Limit(int sheet, int n)
{
    // The limit is held between 0 and the length in aux. With a length of 12, n = 5 gives 5, n =
    // 20 gives 12 and n = -3 gives 0.
    if (Valid(sheet) && table[sheet].last && table[sheet].last->kind == SHEET_ITEM_EDIT_LINE)
        table[sheet].last->y2 = std::max(0, std::min(n, table[sheet].last->aux));
}

void Sheet_Set_Inactive_Text(int sheet, const char* text)
{
    if (!Valid(sheet) || !table[sheet].last)
        return;
    SHEET_ITEM* item = table[sheet].last;
    // Buttons keep their comment in second_text too, so the kind test stops this call from
    // replacing it.
    if (item->kind != SHEET_ITEM_NUMBER && item->kind != SHEET_ITEM_EDIT_LINE)
        return;
    std::free(item->second_text);
    item->second_text = Copy(text ? text : "");
}

int Sheet_Add_Choice_Field(int sheet, int x, int y, SHEET_CHOICE_ENTRY* entries, int font, int width, int count,
                           int* index, int* active)
{
    if (!Valid(sheet))
        return 0;
    SHEET_ITEM* item = Append(table[sheet], SHEET_ITEM_CHOICE);
    item->x = x, item->y = y;
    item->x2 = (font & SHEET_FONT_BOLD) ? 1 : 0;
    item->font = font & ~SHEET_FONT_BOLD;
    // Several members are reused: colour holds the width in characters and target the caller's
    // entry array, which is not copied. extra holds the entry count, never below 0.
    item->colour = width;
    item->target = entries;
    item->extra = std::max(0, count);
    item->value = index;
    item->active = active;
    // Raster font 0 is the font of 8-pixel cells.
    Pop_RFont(0);
    // Width in pixels: 12 characters of 8 pixels give 96. The two font measures are read between
    // Pop_RFont and Push_RFont, while font 0 is selected.
    item->aux = width * (RFONT_SPACE + RFONT_WIDTH);
    Push_RFont();
    // An index outside the entries is corrected in the caller's variable at once: 7 with 5 entries
    // becomes 0. With no entries it becomes 0 as well.
    if (index && (*index < 0 || *index >= count))
        *index = 0;
    Grow(table[sheet], x + item->aux + 10, y + 10);
    return 1;
}

void Sheet_Add_Picture_Choice(int sheet, int x, int y, const char* file, int width, int height, int count, int value,
                              int* index, int* active)
{
    if (!Valid(sheet))
        return;
    SHEET_ITEM* item = Append(table[sheet], SHEET_ITEM_PICTURE_CHOICE);
    item->x = x, item->y = y;
    // Here x2 and y2 hold a width and a height, not a second corner as in most other items.
    item->x2 = width, item->y2 = height;
    item->text = Copy(file ? file : "");
    item->extra = std::max(0, count);
    item->aux = value;
    item->value = index;
    item->active = active;
    if (index && (*index < 0 || *index >= count))
        *index = 0;
    Grow(table[sheet], x + width + 31, y + height + 16);
}

void Sheet_Set_Item_Callback(int sheet, SHEET_CHANGE_FCT change)
{
    if (!Valid(sheet) || !table[sheet].last)
        return;
    SHEET_ITEM* item = table[sheet].last;
    // Only kinds that change a value of the caller take a callback; for the others the call has no
    // effect.
    switch (item->kind) {
    case SHEET_ITEM_CHECK_BOX:
    case SHEET_ITEM_RADIO:
    case SHEET_ITEM_NUMBER:
    case SHEET_ITEM_CHOICE:
    case SHEET_ITEM_PICTURE_CHOICE: item->change = change; break;
    default: break;
    }
}

void Sheet_Add_Button(int sheet, int x, int y, int width, int height, const char* file, int row, int transparent,
                      int cursor, const char* comment, int value, int* target, int* active)
{
    if (!Valid(sheet))
        return;
    SHEET_ITEM* item = Append(table[sheet], SHEET_ITEM_BUTTON);
    item->x = x, item->y = y, item->x2 = x + width, item->y2 = y + height;
    item->text = Copy(file ? file : "");
    item->aux = row;
    item->extra = transparent;
    item->colour = cursor;
    item->second_text = comment ? Copy(comment) : nullptr;
    // The button needs more members than its kind has of its own: font holds the value, colour the
    // cursor and value the pointer to the target. Code that reads these members must check the
    // kind first.
    item->font = value;
    item->value = target;
    item->active = active;
    Grow(table[sheet], std::max(x, x + width), std::max(y, y + height));
}

void Sheet_Add_Edit_Text(int sheet, int x1, int y1, int x2, int y2, char* buffer, int max_length, int colour,
                         int background, int frame, int* active)
{
    if (!Valid(sheet) || !buffer || max_length < 0)
        return;
    SHEET_ITEM* item = Append(table[sheet], SHEET_ITEM_TEXT_BOX);
    item->x = x1, item->y = y1, item->x2 = x2, item->y2 = y2;
    item->colour = colour;
    item->extra = background;
    item->aux = frame;
    item->text = buffer;
    item->active = active;
    // The editing state lives in its own block, linked both ways with the item, and is released by
    // Free_Item. The line table starts with 50 null pointers, and table_capacity must match its
    // real size.
    SHEET_TEXT_EDIT* edit = new SHEET_TEXT_EDIT();
    edit->table_capacity = 50;
    edit->lines = static_cast<char**>(std::calloc(50, sizeof(char*)));
    if (!edit->lines)
        std::abort();
    edit->max_length = max_length;
    // The count stops at max_length, so a completely filled buffer without a terminator in that
    // range is not read beyond it.
    edit->length = static_cast<int>(strnlen(buffer, static_cast<size_t>(max_length)));
    edit->text = buffer;
    edit->cursor = buffer;
    edit->item = item;
    item->second_data = edit;
    Grow(table[sheet], x2 + 4, y2 + 4);
}

void Sheet_Set_Edit_Font(int sheet, int font)
{
    if (Valid(sheet) && table[sheet].last && table[sheet].last->kind == SHEET_ITEM_TEXT_BOX)
        static_cast<SHEET_TEXT_EDIT*>(table[sheet].last->second_data)->font = font;
}

// Brings the control back to its state before the first sheet. The items are freed before the
// slots are overwritten, since the list heads would otherwise be lost; no scroll position is asked
// for.
void Sheet_Reset_All()
{
    Init_Table();
    for (int i = 0; i < SHEET_MAX; ++i)
        if (table[i].area >= 0)
            Free_Items(table[i]);
    for (SHEET_SLOT& s : table)
        s = SHEET_SLOT();
    // A fresh SHEET_SLOT is not relied on to be free. table_initialised stays true, so Init_Table
    // will not do this again.
    for (SHEET_SLOT& s : table)
        s.area = -1;
    // The next create asks for the colour again and reads the shortcut settings anew, so changed
    // settings take effect.
    colour_set = false;
    shortcuts_read = false;
    sheet_break_shortcut = sheet_ok_shortcut = sheet_help_shortcut = sheet_jump_shortcut = 0;
    Sheet_Draw_Reset();
}
