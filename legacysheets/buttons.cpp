#include "legacysheets/buttons.h"

#include "legacysheets/sheet.h"
#include "legacysheets/sheet_internal.h"
#include "legacysheets/sheetfields.h"
#include "legacysheets/sheettext.h"
#include "platform/propsheet.h"
#include "platform/screen.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct SAVED_SCREEN {
    bool shown = false;
    int left = 0, top = 0;
    std::vector<unsigned char> pixels;
};

struct BUTTON_STATE {
    std::vector<TEXT_BUTTON_RECORD> buttons;
    std::vector<TOOLTIP_RECORD> tooltips;
    int registered = 0;
    bool hover_switch = false;
    bool feedback_on = false;
    SAVED_SCREEN tooltip;
    SAVED_SCREEN rollover;
    int rollover_record = -1;
};

BUTTON_STATE& B()
{
    static BUTTON_STATE state;
    return state;
}

void Save(SAVED_SCREEN& saved, int left, int top, int right, int bottom)
{
    const int bytes = pxQSvR(left, top, right, bottom);
    saved.pixels.assign(static_cast<size_t>(std::max(bytes, 0)), 0);
    if (bytes > 0)
        pxSvRc(left, top, right, bottom, saved.pixels.data());
    saved.left = left;
    saved.top = top;
    saved.shown = true;
}

void Restore(SAVED_SCREEN& saved)
{
    if (saved.shown && !saved.pixels.empty())
        pxStRc(saved.left, saved.top, saved.pixels.data());
    saved.shown = false;
    saved.pixels.clear();
    pxFlsh();
}

void Set_Feedback(bool on)
{
    B().feedback_on = on;
    Activate_Call_Allways_Function(on ? 1 : 0);
    sheet_hover_hook = on ? Sheet_Hover_Feedback : nullptr;
}

void Call_Allways(int, int)
{
    Sheet_Hover_Feedback();
}

struct RECT_I {
    int x1, y1, x2, y2;
};

RECT_I Place(double x, double y, double w, double h, int vcode, int hcode)
{
    const int iw = static_cast<int>(w);
    const int ih = static_cast<int>(h);
    int x1 = static_cast<int>(x);
    int y1 = static_cast<int>(y);
    if (hcode == 1)
        x1 = static_cast<int>(x - w);
    else if (hcode == 4)
        x1 = static_cast<int>(x - w / 2);
    if (vcode == 2)
        y1 = static_cast<int>(y - h);
    else if (vcode == 4)
        y1 = static_cast<int>(y - h / 2);
    return {x1, y1, x1 + iw, y1 + ih};
}

// The screen origin of the current label sheet's content (its scroll
// offsets taken off); false without a current sheet.
bool Page_Origin(int* ox, int* oy, int* left, int* top, int* right, int* bottom)
{
    const int sheet = Current_Text_Sheet();
    if (!Sheet_Slot(sheet))
        return false;
    int x = 0, y = 0, sx = 0, sy = 0, w = 0, h = 0;
    Sheet_Get_Screen_Origin(sheet, &x, &y);
    Sheet_Inquire_Area(sheet, &sx, &sy);
    Sheet_Get_Size(sheet, &w, &h);
    *ox = x - sx;
    *oy = y - sy;
    if (left) {
        *left = x, *top = y, *right = x + w, *bottom = y + h;
    }
    return true;
}

bool Owner_Live(int owner)
{
    return ActivState_of_Button_PS(owner) == 1;
}

bool Strictly_Inside(int mx, int my, int x1, int y1, int x2, int y2)
{
    return mx > x1 && mx < x2 && my > y1 && my < y2;
}

TEXT_BUTTON_RECORD* New_Button_Record()
{
    if (B().buttons.size() >= static_cast<size_t>(BUTTON_RECORDS_MAX))
        return nullptr;
    B().buttons.emplace_back();
    TEXT_BUTTON_RECORD* r = &B().buttons.back();
    r->owner = Current_Page_Owner();
    return r;
}

void Draw_Picture(const std::string& file, int l, int t, int r, int b, int transparent)
{
    int cr = 255, cg = 255, cb = 255;
    pxQCR(transparent, &cr, &cg, &cb);
    pxDrawTransparentDIB(file.c_str(), l, t, r, b, 0, 0, cr, cg, cb);
}

void Draw_Button_Text(const TEXT_BUTTON_RECORD& r, int ox, int oy, int font)
{
    if (r.text.empty())
        return;
    Pop_RFont(font & ~LABEL_BOLD);
    pxFgc(r.text_colour);
    pxText(ox + r.text_x, oy + r.text_y, r.text.c_str(), -1);
    if (font & LABEL_BOLD)
        pxText(ox + r.text_x + 1, oy + r.text_y, r.text.c_str(), -1);
    Push_RFont();
}

// Text position of an 18-px button: centred in its width.
int Text_X(int x1, int w, const char* text)
{
    if (!text || !*text)
        return x1 + (w - 1) / 2;
    return x1 + ((w - 1) - Text_Width_With_Font(text, LABEL_FIELD_FONT)) / 2;
}

void Frame_Lines(int sheet, int x1, int y1, int x2, int y2, int colour)
{
    Sheet_Add_Line(sheet, x1, y1, x2, y1, colour);
    Sheet_Add_Line(sheet, x2, y1, x2, y2, colour);
    Sheet_Add_Line(sheet, x2, y2, x1, y2, colour);
    Sheet_Add_Line(sheet, x1, y2, x1, y1, colour);
}

void Show_Tooltip(const TOOLTIP_RECORD& t, int ox, int oy)
{
    const int cx = ox + (t.x1 + t.x2) / 2;
    const int x = t.mode == 3 ? cx - t.width : cx;
    const int y = t.below ? oy + t.y2 + 5 : oy + t.y1 - (t.height + 5);
    const int right = x + t.width;
    const int bottom = y + t.height;
    Save(B().tooltip, x, y, right, bottom);
    const int colour = pxQFgc();
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(x, y, right, bottom);
    pxFgc(Nearest_RGB_Color(64, 64, 64));
    pxLine(x, y, right, y);
    pxLine(right, y, right, bottom);
    pxLine(right, bottom, x, bottom);
    pxLine(x, bottom, x, y);
    Pop_RFont(LABEL_FONT);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    for (int k = 0; k < t.line_count; ++k)
        if (!t.lines[k].empty())
            pxText(x + 3, y + 12 + 12 * k, t.lines[k].c_str(), -1);
    Push_RFont();
    pxFgc(colour);
    pxFlsh();
}

} // namespace

// ---------------------------------------------------------------------------
// Pages and the hover switch.

void Register_Sheet_Page(int owner, int sheet, int x1, int y1, int x2, int y2, int* displacement_x,
                         int* displacement_y)
{
    SHEET_PAGE_RECORD record;
    record.owner = owner;
    record.sheet = sheet;
    record.left = x1, record.top = y1, record.right = x2, record.bottom = y2;
    record.displacement_x = displacement_x;
    record.displacement_y = displacement_y;
    Add_Sheet_Page_Record(record);
    ++B().registered;
    // The environment here keeps the call-always function with each property
    // sheet, so every page's sheet gets it (a nested sheet too).
    Define_Call_Allways_Function(Call_Allways);
    B().hover_switch = true;
    Set_Feedback(true);
}

void Unregister_Sheet_Page()
{
    BUTTON_STATE& b = B();
    if (b.registered > 0)
        --b.registered;
    Truncate_Sheet_Pages(std::min(Sheet_Page_Count(), b.registered));
    if (b.registered == 0) {
        Set_Feedback(false);
        b.hover_switch = false;
    }
}

int Registered_Sheet_Pages()
{
    return B().registered;
}

int Hover_Switch()
{
    return B().hover_switch ? 1 : 0;
}

void Enable_Hover_Feedback(int flag)
{
    Set_Feedback(flag && B().hover_switch);
}

void Sheet_Hover_Feedback()
{
    BUTTON_STATE& b = B();
    int ox = 0, oy = 0, l = 0, t = 0, r = 0, bt = 0;
    if (!Page_Origin(&ox, &oy, &l, &t, &r, &bt))
        return;
    const int mx = M_XPOS - ox;
    const int my = M_YPOS - oy;

    // Tooltips: the first record under the mouse.
    bool inside_tip = false;
    for (const TOOLTIP_RECORD& tip : b.tooltips) {
        if (!Owner_Live(tip.owner) || !Strictly_Inside(mx, my, tip.x1, tip.y1, tip.x2, tip.y2))
            continue;
        inside_tip = true;
        if (!b.tooltip.shown)
            Show_Tooltip(tip, ox, oy);
        break;
    }
    if (!inside_tip && b.tooltip.shown)
        Restore(b.tooltip);

    // Rollovers.
    bool inside_button = false;
    for (size_t i = 0; i < b.buttons.size(); ++i) {
        const TEXT_BUTTON_RECORD& rec = b.buttons[i];
        if (!Owner_Live(rec.owner) || !Strictly_Inside(mx, my, rec.x1, rec.y1, rec.x2, rec.y2))
            continue;
        inside_button = true;
        if (b.rollover.shown)
            break;
        Save(b.rollover, ox + rec.x1, oy + rec.y1, ox + rec.x2, oy + rec.y2);
        int v[4];
        pxQVwp(&v[0], &v[1], &v[2], &v[3]);
        pxView(l, t, r, bt);
        if (!rec.rollover_picture.empty())
            Draw_Picture(rec.rollover_picture, ox + rec.x1, oy + rec.y1, ox + rec.x2, oy + rec.y2, rec.transparent);
        Draw_Button_Text(rec, ox, oy, rec.text_font);
        pxView(v[0], v[1], v[2], v[3]);
        pxFlsh();
        b.rollover_record = static_cast<int>(i);
        break;
    }
    if (!inside_button && b.rollover.shown) {
        const int i = b.rollover_record;
        if (i >= 0 && i < static_cast<int>(b.buttons.size()) && !b.buttons[static_cast<size_t>(i)].normal_picture.empty()) {
            // The normal picture over the rollover, and the button's text in
            // its plain font again (the picture covers it).
            const TEXT_BUTTON_RECORD& rec = b.buttons[static_cast<size_t>(i)];
            int v[4];
            pxQVwp(&v[0], &v[1], &v[2], &v[3]);
            pxView(l, t, r, bt);
            Draw_Picture(rec.normal_picture, ox + rec.x1, oy + rec.y1, ox + rec.x2, oy + rec.y2, rec.transparent);
            Draw_Button_Text(rec, ox, oy, 0);
            pxView(v[0], v[1], v[2], v[3]);
            pxFlsh();
            b.rollover.shown = false;
            b.rollover.pixels.clear();
        } else {
            Restore(b.rollover);
        }
        b.rollover_record = -1;
    }
}

// ---------------------------------------------------------------------------
// Elements.

int Put_Picture_Area(int sheet, double x, double y, double w, double h, int vcode, int hcode, const char* picture,
                     const char* inactive_picture, int colour, int data, int* target, int enabled)
{
    const RECT_I r = Place(x, y, w, h, vcode, hcode);
    if (enabled) {
        if (picture && *picture)
            Sheet_Add_Bitmap(sheet, picture, r.x1, r.y1, r.x2, r.y2, colour);
        Sheet_Add_Owner_Item(sheet, r.x1, r.y1, r.x2, r.y2, data, target);
        // The hand over the area (the owner item keeps data as its value).
        Sheet_Set_Owner_Cursor(sheet, 1);
    } else if (inactive_picture && *inactive_picture) {
        Sheet_Add_Bitmap(sheet, inactive_picture, r.x1, r.y1, r.x2, r.y2, colour);
    }
    Set_Last_Field_Rect(r.x1, r.y1, r.x2, r.y2, enabled ? 1 : 0);
    return r.x2 - r.x1;
}

int Put_Hot_Area(int sheet, double x, double y, double w, double h, int vcode, int hcode, const char* picture,
                 const char* rollover, const char* inactive_picture, const char* inactive_rollover, int colour,
                 int data, int* target, int enabled)
{
    if (!B().hover_switch)
        return 0;
    const int width =
        Put_Picture_Area(sheet, x, y, w, h, vcode, hcode, picture, inactive_picture, colour, data, target, enabled);
    const char* normal = enabled ? picture : inactive_picture;
    const char* over = enabled ? rollover : inactive_rollover;
    // Without a rollover picture the area needs no record.
    if (over && *over) {
        if (TEXT_BUTTON_RECORD* rec = New_Button_Record()) {
            const RECT_I r = Place(x, y, w, h, vcode, hcode);
            rec->normal_picture = normal ? normal : "";
            rec->rollover_picture = over;
            rec->x1 = r.x1, rec->x2 = r.x2, rec->y1 = r.y1, rec->y2 = r.y2;
            rec->transparent = colour;
        }
    }
    return width;
}

TEXT_BUTTON_RECORD* Put_Frame_Button(int sheet, double x, double y, double width, int vcode, int hcode,
                                     int text_colour, int frame_colour, const char* text, int data, int* target,
                                     int enabled)
{
    if (!B().hover_switch)
        return nullptr;
    const RECT_I r = Place(x, y, width, TEXT_BUTTON_HEIGHT, vcode, hcode);
    const int w = r.x2 - r.x1;
    const int tx = Text_X(r.x1, w, text);
    const int ty = r.y1 + 14;
    const int frame = enabled ? frame_colour : Nearest_RGB_Color(196, 196, 196);
    const int colour = enabled ? text_colour : Disabled_Text_Colour();
    Frame_Lines(sheet, r.x1, r.y1, r.x2, r.y2, frame);
    Sheet_Add_Text(sheet, tx, ty, text ? text : "", LABEL_FIELD_FONT, colour, 0);
    Set_Last_Field_Rect(r.x1, r.y1, r.x2, r.y2, enabled ? 1 : 0);
    if (!enabled)
        return nullptr;
    Sheet_Add_Owner_Item(sheet, r.x1, r.y1, r.x2, r.y2, data, target);
    Sheet_Set_Owner_Cursor(sheet, 1);
    TEXT_BUTTON_RECORD* rec = New_Button_Record();
    if (!rec)
        return nullptr;
    rec->x1 = r.x1, rec->x2 = r.x2, rec->y1 = r.y1, rec->y2 = r.y2;
    rec->text = text ? text : "";
    rec->text_font = LABEL_BOLD;
    rec->text_x = tx, rec->text_y = ty, rec->text_colour = colour;
    return rec;
}

TEXT_BUTTON_RECORD* Put_Text_Button(int sheet, double x, double y, double width, int vcode, int hcode,
                                    const char* text, int data, int* target, int enabled)
{
    if (!B().hover_switch)
        return nullptr;
    const RECT_I r = Place(x, y, width, TEXT_BUTTON_HEIGHT, vcode, hcode);
    const int w = r.x2 - r.x1;
    const int tx = Text_X(r.x1, w, text);
    const int ty = r.y1 + 14;
    const int white = Nearest_RGB_Color(255, 255, 255);
    const int frame = enabled ? Nearest_RGB_Color(144, 144, 144) : Nearest_RGB_Color(196, 196, 196);
    const int colour = enabled ? Nearest_RGB_Color(0, 0, 0) : Disabled_Text_Colour();
    // "textbuttonbg.bmp" and "TextButtonBg.bmp" are one file: the lookup of
    // pictures does not care about case.
    Sheet_Add_Bitmap(sheet, enabled ? "textbuttonbg.bmp" : "TextButtonBgInaktive.bmp", r.x1, r.y1, r.x2, r.y2, white);
    Frame_Lines(sheet, r.x1, r.y1, r.x2, r.y2, frame);
    Sheet_Add_Text(sheet, tx, ty, text ? text : "", LABEL_FIELD_FONT, colour, 0);
    Set_Last_Field_Rect(r.x1, r.y1, r.x2, r.y2, enabled ? 1 : 0);
    if (enabled) {
        Sheet_Add_Owner_Item(sheet, r.x1, r.y1, r.x2, r.y2, data, target);
        Sheet_Set_Owner_Cursor(sheet, 1);
    }
    TEXT_BUTTON_RECORD* rec = New_Button_Record();
    if (!rec)
        return nullptr;
    rec->normal_picture = enabled ? "TextButtonBg.bmp" : "TextButtonBgInaktive.bmp";
    rec->rollover_picture = enabled ? "TextButtonBg_ro.bmp" : "TextButtonBgInaktive_ro.bmp";
    // The pictures cover the frame's inside only: the lines stay.
    rec->x1 = r.x1 + 1, rec->x2 = r.x2 - 1, rec->y1 = r.y1 + 1, rec->y2 = r.y2 - 1;
    rec->transparent = white;
    rec->text = text ? text : "";
    rec->text_font = LABEL_BOLD;
    rec->text_x = tx, rec->text_y = ty, rec->text_colour = colour;
    return rec;
}

void Set_Tooltip(const char* text, int below, int mode)
{
    BUTTON_STATE& b = B();
    int x1, y1, x2, y2, state;
    Last_Field_Rect(&x1, &y1, &x2, &y2, &state);
    if (!b.hover_switch || state == 0 || b.tooltips.size() >= static_cast<size_t>(TOOLTIP_RECORDS_MAX))
        return;
    TOOLTIP_RECORD t;
    t.owner = Current_Page_Owner();
    t.x1 = x1, t.x2 = x2, t.y1 = y1, t.y2 = y2;
    t.below = below;
    t.mode = mode;
    // Lines end at a line feed or after 99 characters; a longer line goes
    // on in the next.
    const std::string all = text ? text : "";
    std::string line;
    auto finish = [&]() {
        if (t.line_count < TOOLTIP_LINES_MAX)
            t.lines[t.line_count++] = line;
        line.clear();
    };
    for (char c : all) {
        if (c == '\n') {
            finish();
            continue;
        }
        if (line.size() == static_cast<size_t>(TOOLTIP_LINE_CHARS))
            finish();
        line += c;
    }
    if (!line.empty() || t.line_count == 0)
        finish();
    int widest = 0;
    for (int k = 0; k < t.line_count; ++k)
        if (!t.lines[k].empty())
            widest = std::max(widest, Text_Width_With_Font(t.lines[k].c_str(), LABEL_FONT));
    t.width = widest + 6;
    t.height = 12 * t.line_count + 6;
    b.tooltips.push_back(t);
}

namespace {

int Picture_Toggle(int sheet, int x, int y, bool on, const char* selected, const char* selected_disabled,
                   const char* unselected, const char* unselected_disabled, int* enable)
{
    const bool active = !enable || *enable;
    const char* picture = on ? (active ? selected : selected_disabled) : (active ? unselected : unselected_disabled);
    if (picture && *picture)
        Sheet_Add_Bitmap(sheet, picture, x, y - 10, x + 11, y + 1, Nearest_RGB_Color(255, 255, 255));
    Set_Last_Field_Rect(x, y - 10, x + 12, y + 2, active ? 1 : 0);
    return 12;
}

} // namespace

int Put_Picture_Radio_Button(int sheet, int x, int y, int value, int* target, const char* selected,
                             const char* selected_disabled, const char* unselected,
                             const char* unselected_disabled, int* enable)
{
    Sheet_Add_Radio_Button(sheet, x + 20, y, nullptr, LABEL_FONT, Get_Text_Color(), value, target, enable);
    return Picture_Toggle(sheet, x, y, target && *target == value, selected, selected_disabled, unselected,
                          unselected_disabled, enable);
}

int Put_Picture_Check_Box(int sheet, int x, int y, int* target, const char* selected, const char* selected_disabled,
                          const char* unselected, const char* unselected_disabled, int* enable)
{
    Sheet_Add_Check_Box(sheet, x + 20, y, nullptr, LABEL_FONT, Get_Text_Color(), target, enable);
    return Picture_Toggle(sheet, x, y, target && *target != 0, selected, selected_disabled, unselected,
                          unselected_disabled, enable);
}

// ---------------------------------------------------------------------------
// Records.

int Text_Button_Count()
{
    return static_cast<int>(B().buttons.size());
}

const TEXT_BUTTON_RECORD* Text_Button_Record(int index)
{
    return index >= 0 && index < Text_Button_Count() ? &B().buttons[static_cast<size_t>(index)] : nullptr;
}

int Tooltip_Count()
{
    return static_cast<int>(B().tooltips.size());
}

const TOOLTIP_RECORD* Tooltip_Record(int index)
{
    return index >= 0 && index < Tooltip_Count() ? &B().tooltips[static_cast<size_t>(index)] : nullptr;
}

int Tooltip_Shown()
{
    return B().tooltip.shown ? 1 : 0;
}

int Rollover_Shown()
{
    return B().rollover.shown ? 1 : 0;
}

void Clear_Sheet_Buttons()
{
    BUTTON_STATE& b = B();
    if (b.tooltip.shown)
        Restore(b.tooltip);
    if (b.rollover.shown)
        Restore(b.rollover);
    b.rollover_record = -1;
    b.buttons.clear();
    b.tooltips.clear();
}

void Reset_Sheet_Buttons()
{
    BUTTON_STATE& b = B();
    b.buttons.clear();
    b.tooltips.clear();
    b.tooltip = SAVED_SCREEN();
    b.rollover = SAVED_SCREEN();
    b.rollover_record = -1;
    b.registered = 0;
    b.hover_switch = false;
    b.feedback_on = false;
    sheet_hover_hook = nullptr;
}
