/*
 * Keeps a stack of dialog sheets and one flat list of their elements, paints both with the px and
 * Screen_ primitives, and turns mouse and key messages into return codes. A caller defines a
 * sheet, adds elements to the sheet on top, runs Edit_Prop_Sheet until a code comes back, and
 * closes the sheet with Undefine_Prop_Sheet. Sheets and elements are named by integer handles that
 * are looked up anew, because the records live in vectors and can move. Results go straight into
 * variables the caller owns, so these must outlive the sheet. Dragging changes a displacement on
 * the sheet, which is added whenever an element is drawn or hit-tested.
 */
#include "platform/propsheet.h"

#include "platform/helpview.h"
#include "platform/screen.h"
#include "platform/screen_internal.h"
#include "platform/varnwin.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int LAST_SHEET_EDIT_KEY = 0;

namespace {

// The kind decides which ELEMENT fields mean something and which branch of Draw_Element and
// Edit_Prop_Sheet deals with it. Escape areas have no drawing branch, and sliders are drawn
// together with their area.
enum ELEMENT_KIND {
    EL_BUTTON,
    EL_ALTERNATIV,
    EL_FLOAT,
    EL_ESCAPE,
    EL_HELP,
    EL_REGISTER,
    EL_TEXT,
    EL_LINE,
    EL_AREA,
    EL_VSLIDER,
    EL_HSLIDER,
    EL_STRINGLIST
};

// Rows of a string list: 16 pixels each, a 2-pixel border.
constexpr int LIST_ROW = 16;

// Tab widths are measured in this font and the tab texts drawn in it, so both uses must change
// together.
constexpr int FIELD_FONT = 0x1000;
// Longest text kept, without its terminator; Format_Number's buffer is one byte larger.
constexpr int TEXT_CHARS_MAX = 511;

// One record serves all kinds, so several fields change meaning with the kind.
struct ELEMENT {
    int handle = 0;
    int sheet = 0;
    int kind = EL_BUTTON;
    // Inclusive corners as defined by the caller, without the sheet's displacement; Screen_Rect
    // gives the place on the screen.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int raster = 0;
    std::string text;
    // PS_CODE_NONE on a button, choice, number or list means that using it leaves Edit_Prop_Sheet
    // running.
    int code = PS_CODE_NONE;
    // 1 is usable, 0 is not drawn and not pressed, -1 is drawn grey. Change_Activity_PS maps other
    // values to -1.
    int activity = 1;
    int action_state = 0;
    std::string comment;
    // When set, this picture replaces the symbol or text of a button.
    QImage snap;
    // Caller's variable. Alternatives on one sheet with the same target form a group, and the one
    // whose value equals *target is shown as chosen.
    int* target = nullptr;
    int value = 0;
    int layout = 0;
    // Caller's variable; Add_Float_to_PS refuses null, so the editing code uses it without a test.
    double* number = nullptr;
    std::string format;
    // A minimum above the maximum, as in these defaults, means no limits.
    double minimum = 1.0, maximum = 0.0;
    // 0 means no arrows beside the number.
    double step = 0.0;
    std::string label;
    // 1 puts the label to the right, 2 above, other values to the left.
    int label_align = 0;
    int label_font = FIELD_FONT;
    bool mouse_move = false;
    // Receives the member's id for a register, but the row index for a string list.
    int* selected = nullptr;
    // The number beside the text is the id of a register tab, or the colour of a string list row.
    std::vector<std::pair<std::string, int>> members;
    std::vector<int> member_widths;   // -1: text width + 16
    int font = 0;
    int colour = 0;
    PS_AREA_DRAW draw = nullptr;
    void* user = nullptr;
    int frame = 1;
    // Pixels scrolled by one press on a slider arrow.
    int step_x = 10, step_y = 10;
    int content_w = 0, content_h = 0;
    // Scroll offset in pixels for an area; for a string list sy is the index of the first row
    // shown.
    int sx = 0, sy = 0;
    // Handles of the area's sliders, 0 for none.
    int vslider = 0, hslider = 0;
    // Part of the view height that one wheel step scrolls.
    double speed = 0.1;
    // For a slider, the handle of the area it scrolls.
    int area = 0;
};

// A sheet is modal in use: elements are added to the topmost one, and that is also the one that
// can be closed.
struct SHEET {
    int handle = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int frame = 1;
    int title_flag = 1;
    std::string title;
    // How far the user has dragged the sheet; x1 to y2 keep the defined place.
    int dx = 0, dy = 0;
    int ok_code = PS_CODE_NONE;
    int break_code = PS_CODE_NONE;
    int outside_code = PS_CODE_NONE;
    // Called on mouse moves, but just while call_active is set as well.
    PS_CALL_ALLWAYS call_allways = nullptr;
    bool call_active = false;
    // Set by the first Draw_Sheet. Until then the setters change the data without painting.
    bool drawn = false;
    bool told = false;
    // This sheet opened the window, so closing it must hide the window again.
    bool shown_window = false;
};

struct PS_STATE {
    std::vector<SHEET> stack;
    std::vector<ELEMENT> elements;
    // Handles count up from 1, which leaves 0 free for "none". They are not reused before
    // PS_Reset.
    int next_sheet = 1;
    int next_element = 1;
    bool no_frame_next = false;
    // The screen area the environment's window gives the sheets; a width
    // of 0 is the whole screen.
    int base_x = 0, base_y = 0, base_w = 0, base_h = 0;
    int float_auto = 1;
    int scroll_mode = 0;
    int min_max[4] = {0, 0, 0, 0};
    std::string clipboard;
};

// The state is built on the first call, so code that runs during static initialisation can use it
// too.
PS_STATE& P()
{
    static PS_STATE state;
    return state;
}

// The pointer leads into the stack vector and goes stale when a sheet is opened or closed. Code
// that waits for messages keeps the handle and looks the sheet up again.
SHEET* Sheet(int handle)
{
    for (SHEET& s : P().stack)
        if (s.handle == handle)
            return &s;
    return nullptr;
}

SHEET* Top()
{
    return P().stack.empty() ? nullptr : &P().stack.back();
}

// Null for 0 and for handles of closed sheets, so optional links such as vslider can be passed in
// unchecked. The pointer holds until elements are added or removed.
ELEMENT* Element(int handle)
{
    if (handle <= 0)
        return nullptr;
    for (ELEMENT& e : P().elements)
        if (e.handle == handle)
            return &e;
    return nullptr;
}

// Gives the element to the sheet on top; null when no sheet is open or the list is full. The
// push_back may move the whole list, so element pointers taken before this call must not be used
// after it.
ELEMENT* New_Element(int kind)
{
    SHEET* s = Top();
    if (!s || P().elements.size() >= static_cast<size_t>(PS_ELEMENTS_MAX))
        return nullptr;
    ELEMENT e;
    e.handle = P().next_element++;
    e.sheet = s->handle;
    e.kind = kind;
    P().elements.push_back(e);
    return &P().elements.back();
}

int Text_Width(const char* text, int font)
{
    // Here Pop_RFont selects a font and Push_RFont ends its use. The calls nest, as Draw_Label and
    // Show_Comment measure inside their own pair, so each pair has to stay balanced.
    Pop_RFont(font);
    int a, b, ext[2], h;
    pxQTxX(text, -1, &a, &b, ext, &h);
    Push_RFont();
    return ext[1] - ext[0];
}

// All four edges belong to the rectangle: l = 10 and r = 19 is ten pixels wide.
struct RECT {
    int l, t, r, b;
    bool contains(int x, int y) const { return x >= l && x <= r && y >= t && y <= b; }
};

RECT Screen_Rect(const ELEMENT& e)
{
    // An element whose sheet is gone counts as not displaced.
    const SHEET* s = Sheet(e.sheet);
    const int dx = s ? s->dx : 0, dy = s ? s->dy : 0;
    return {e.x1 + dx, e.y1 + dy, e.x2 + dx, e.y2 + dy};
}

RECT Sheet_Rect(const SHEET& s)
{
    return {s.x1 + s.dx, s.y1 + s.dy, s.x2 + s.dx, s.y2 + s.dy};
}

RECT Title_Rect(const SHEET& s)
{
    // Must cover the bar that Draw_Sheet paints at the same left, top and right, since a press in
    // here starts a drag.
    const RECT r = Sheet_Rect(s);
    return {r.l + 3, r.t + 3, r.r - 3, r.t + 21};
}

std::string Format_Number(const ELEMENT& e)
{
    char text[TEXT_CHARS_MAX + 1];
    if (!e.number)
        return "";
    // The caller's format goes to snprintf as it stands, so it must hold exactly one conversion,
    // and that for a double. Longer output is cut to the buffer.
    std::snprintf(text, sizeof text, e.format.empty() ? "%g" : e.format.c_str(), *e.number);
    return text;
}

// ---------------------------------------------------------------------------
// Drawing.

int Member_Width(const ELEMENT& e, size_t k)
{
    // -1 asks for the measured width: a text 40 pixels wide gives 56, eight on either side, which
    // fits the x + 8 where the tab text is drawn. A stored 0 hides the tab.
    const int w = k < e.member_widths.size() ? e.member_widths[k] : -1;
    return w >= 0 ? w : Text_Width(e.members[k].first.c_str(), FIELD_FONT) + 16;
}

// Symbols are placed around the middle of the rectangle; a raster number without a case draws
// nothing.
void Draw_Raster_Symbol(int raster, const RECT& r, bool grey)
{
    const int cx = (r.l + r.r) / 2, cy = (r.t + r.b) / 2;
    switch (raster) {
    case SYMBOLIC_OK_RASTER:
        pxFgc(grey ? 0x808080 : 0x108A20);
        pxTkLn(cx - 7, cy, cx - 2, cy + 5, 3);
        pxTkLn(cx - 2, cy + 5, cx + 7, cy - 5, 3);
        break;
    case SYMBOLIC_BREAK_RASTER:
        pxFgc(grey ? 0x808080 : 0xC02020);
        pxTkLn(cx - 6, cy - 6, cx + 6, cy + 6, 3);
        pxTkLn(cx - 6, cy + 6, cx + 6, cy - 6, 3);
        break;
    case SYMBOLIC_MORE_RASTER:
        pxFgc(grey ? 0x808080 : 0x000000);
        // Three dots of 3 by 3 pixels, starting at cx - 7, cx - 1 and cx + 5.
        for (int i = -1; i <= 1; ++i)
            pxRect(cx + 6 * i - 1, cy + 3, cx + 6 * i + 1, cy + 5);
        break;
    case SYMBOLIC_HELP_RASTER: {
        pxFgc(grey ? 0x808080 : 0x1E5AC8);
        Pop_RFont(0x1004 | RFONT_BOLD);
        int a, b, ext[2], h;
        pxQTxX("?", 1, &a, &b, ext, &h);
        pxText(cx - (ext[1] - ext[0]) / 2, cy + 6, "?", 1);
        Push_RFont();
        break;
    }
    default: break;
    }
}

void Draw_Label(const ELEMENT& e)
{
    if (e.label.empty())
        return;
    const RECT r = Screen_Rect(e);
    pxFgc(e.activity == 1 ? GetNUVColor(-9) : 0x808080);
    Pop_RFont(e.label_font);
    // Needed for labels on the left, which must end five pixels before the element whatever their
    // length.
    const int w = Text_Width(e.label.c_str(), e.label_font);
    const int baseline = (r.t + r.b) / 2 + 5;
    if (e.label_align == 1)
        pxText(r.r + 5, baseline, e.label.c_str(), -1);
    else if (e.label_align == 2)
        pxText(r.l, r.t - 4, e.label.c_str(), -1);
    else
        pxText(r.l - 5 - w, baseline, e.label.c_str(), -1);
    Push_RFont();
}

// The border is two pixels wide, which is why the callers clip the contents to two pixels inside
// the box.
void Draw_Field_Box(const RECT& r, bool active)
{
    pxFgc(active ? 0xFFFFFF : GetNUVColor(-1));
    pxRect(r.l, r.t, r.r, r.b);
    Draw_Funny_Area_to_PS(4, r.l, r.t, r.r, r.b, 0);
}

void Draw_Slider(const ELEMENT& slider);

// The first row shown of a string list, kept so that the list is full
// where it can be.
void Scroll_List(ELEMENT& e, int first)
{
    // One row at least, even in a very low list. With y1 = 0 and y2 = 100 it is 97 / 16 = 6 rows;
    // ten members then give last = 4, so a wish for row 7 ends at 4.
    const int rows = std::max(1, (e.y2 - e.y1 - 3) / LIST_ROW);
    const int last = std::max(0, static_cast<int>(e.members.size()) - rows);
    e.sy = std::max(0, std::min(first, last));
}

// Paints the frame one pixel outside the area, lets the caller's function draw the visible part,
// then adds the sliders.
void Draw_Area(const ELEMENT& e)
{
    const RECT r = Screen_Rect(e);
    if (e.frame)
        Draw_Funny_Area_to_PS(2, r.l - 1, r.t - 1, r.r + 1, r.b + 1, 0);
    if (e.draw && e.activity != 0) {
        // The view and the colour are put back afterwards, so the callback may change both. While
        // it runs, drawing is clipped to the area, and it gets the scroll offset to shift its
        // contents by.
        int view[4];
        pxQVwp(&view[0], &view[1], &view[2], &view[3]);
        const int colour = pxQFgc();
        pxView(r.l, r.t, r.r, r.b);
        e.draw(0, e.sx, e.sy, r.l, r.t, r.r, r.b, e.user);
        pxView(view[0], view[1], view[2], view[3]);
        pxFgc(colour);
    }
    // Draw_Sheet leaves sliders out because they are drawn here, where the thumb follows the
    // offset the area has just been drawn with.
    if (ELEMENT* v = Element(e.vslider))
        Draw_Slider(*v);
    if (ELEMENT* h = Element(e.hslider))
        Draw_Slider(*h);
}

void Draw_Element(const ELEMENT& e)
{
    // Nothing is erased here: an element that is switched off stays visible until something paints
    // over its place.
    if (e.activity == 0)
        return;
    const bool grey = e.activity != 1;
    const RECT r = Screen_Rect(e);
    switch (e.kind) {
    case EL_BUTTON:
    case EL_HELP:
        if (!e.snap.isNull()) {
            // Copied dot by dot, with the alpha byte masked off the pixel value.
            for (int y = 0; y < e.snap.height(); ++y)
                for (int x = 0; x < e.snap.width(); ++x) {
                    pxFgc(static_cast<int>(e.snap.pixel(x, y) & 0xFFFFFFu));
                    pxDot(r.l + x, r.t + y);
                }
            if (e.action_state) {
                // A pressed picture is marked by a black top and left edge; drawing the picture
                // again on release covers these lines.
                pxFgc(0x000000);
                pxLine(r.l, r.t, r.r, r.t);
                pxLine(r.l, r.t, r.l, r.b);
            }
        } else if (e.raster) {
            Screen_Panel(r.l, r.t, r.r, r.b, !e.action_state);
            Draw_Raster_Symbol(e.raster, r, grey);
        } else
            Screen_Button(r.l, r.t, r.r, r.b, e.text.c_str(), grey ? 0 : (e.action_state ? 3 : 1));
        break;
    case EL_ALTERNATIV: {
        // Read from the caller's variable at each drawing, so no element stores its own state.
        // After a change, redrawing the group is enough.
        const bool on = e.target && *e.target == e.value;
        if (e.layout == RADIO_BUTTON_LAYOUT) {
            pxFgc(GetNUVColor(-1));
            pxRect(r.l, r.t, r.r, r.b);
            const int cx = r.l + 7, cy = (r.t + r.b) / 2;
            for (int dy = -6; dy <= 6; ++dy)
                for (int dx = -6; dx <= 6; ++dx) {
                    // Squared distance from the centre. Up to 36 lies in the circle, from 25 on is
                    // the rim, and up to 6 is the dot of a chosen button: (5,0) gives 25, rim;
                    // (2,1) gives 5, dot; (3,0) gives 9, filling.
                    const int d = dx * dx + dy * dy;
                    if (d <= 36) {
                        pxFgc(d >= 25 ? 0x404040 : (on && d <= 6 ? 0x000000 : (grey ? GetNUVColor(-1) : 0xFFFFFF)));
                        pxDot(cx + dx, cy + dy);
                    }
                }
            pxFgc(grey ? 0x808080 : GetNUVColor(-9));
            Pop_RFont(FIELD_FONT);
            pxText(r.l + 18, cy + 5, e.text.c_str(), -1);
            Push_RFont();
        } else
            Screen_Button(r.l, r.t, r.r, r.b, e.text.c_str(), grey ? 0 : (on ? 3 : 1));
        break;
    }
    case EL_FLOAT: {
        // The arrows take 13 pixels from the right end of the box. Edit_Float_Element uses the
        // same width to tell a press on them from a press on the number.
        const int arrows = e.step != 0.0 ? 13 : 0;
        RECT box = r;
        box.r -= arrows;
        Draw_Field_Box(box, !grey);
        pxFgc(grey ? 0x808080 : 0x000000);
        Pop_RFont(FIELD_FONT);
        int view[4];
        pxQVwp(&view[0], &view[1], &view[2], &view[3]);
        // Clipped so that a long number cannot run over the border or the arrows.
        pxView(box.l + 2, box.t + 2, box.r - 2, box.b - 2);
        const std::string text = Format_Number(e);
        pxText(box.l + 4, (box.t + box.b) / 2 + 5, text.c_str(), -1);
        pxView(view[0], view[1], view[2], view[3]);
        Push_RFont();
        if (arrows) {
            const int mid = (r.t + r.b) / 2;
            Screen_Panel(r.r - 12, r.t, r.r, mid, 1);
            Screen_Panel(r.r - 12, mid + 1, r.r, r.b, 1);
            pxFgc(grey ? 0x808080 : 0x000000);
            // Rows of 1, 3 and 5 pixels build the triangles, the upper one downwards from its tip,
            // the lower one upwards.
            for (int i = 0; i < 3; ++i) {
                pxLine(r.r - 6 - i, (r.t + mid) / 2 - 1 + i, r.r - 6 + i, (r.t + mid) / 2 - 1 + i);
                pxLine(r.r - 6 - i, (mid + r.b) / 2 + 2 - i, r.r - 6 + i, (mid + r.b) / 2 + 2 - i);
            }
        }
        break;
    }
    case EL_REGISTER: {
        pxFgc(GetNUVColor(-1));
        pxRect(r.l, r.t, r.r, r.b);
        int x = r.l;
        // Without a variable for the selection, the first tab is shown as current.
        const int current = e.selected ? *e.selected : (e.members.empty() ? 0 : e.members.front().second);
        Pop_RFont(FIELD_FONT);
        for (size_t k = 0; k < e.members.size(); ++k) {
            const auto& m = e.members[k];
            const int w = Member_Width(e, k);
            // A hidden tab takes no room, so the next one moves up to its place.
            if (w <= 0)
                continue;
            const bool on = m.second == current;
            Screen_Panel(x, r.t + (on ? 0 : 2), x + w, r.b + (on ? 1 : 0), 1);
            pxFgc(grey ? 0x808080 : GetNUVColor(-9));
            pxText(x + 8, (r.t + r.b) / 2 + 5, m.first.c_str(), -1);
            // A tab covers x to x + w and the next starts one further: width 50 at 10 covers 10 to
            // 60, the next begins at 61. Edit_Prop_Sheet walks the tabs with the same steps, so
            // change both together.
            x += w + 1;
        }
        Push_RFont();
        pxFgc(0xFFFFFF);
        pxLine(r.l, r.b, r.r, r.b);
        break;
    }
    case EL_TEXT:
        Pop_RFont(e.font);
        pxFgc(grey ? 0x808080 : GetNUVColor(e.colour));
        pxText(r.l, r.t, e.text.c_str(), -1);
        // Bold text is drawn a second time, one pixel to the right.
        if (e.font & RFONT_BOLD)
            pxText(r.l + 1, r.t, e.text.c_str(), -1);
        Push_RFont();
        break;
    case EL_LINE:
        pxFgc(GetNUVColor(e.colour));
        pxLine(r.l, r.t, r.r, r.b);
        break;
    case EL_AREA: Draw_Area(e); break;
    case EL_STRINGLIST: {
        Draw_Field_Box(r, !grey);
        int view[4];
        pxQVwp(&view[0], &view[1], &view[2], &view[3]);
        pxView(r.l + 2, r.t + 2, r.r - 2, r.b - 2);
        Pop_RFont(FIELD_FONT);
        // -1 matches no row, so a list without a variable shows no selection.
        const int current = e.selected ? *e.selected : -1;
        int y = r.t + 2;
        // Starts at the first visible row and stops at the lower border; a last row that fits in
        // part is cut off by the view.
        for (size_t k = static_cast<size_t>(std::max(0, e.sy)); k < e.members.size() && y < r.b - 2; ++k) {
            if (static_cast<int>(k) == current) {
                pxFgc(grey ? 0xC0C0C0 : 0x99B4D1);
                pxRect(r.l + 2, y, r.r - 2, y + LIST_ROW - 1);
            }
            pxFgc(grey ? 0x808080 : GetNUVColor(e.members[k].second));
            pxText(r.l + 5, y + 12, e.members[k].first.c_str(), -1);
            y += LIST_ROW;
        }
        Push_RFont();
        pxView(view[0], view[1], view[2], view[3]);
        break;
    }
    default: break;
    }
    Draw_Label(e);
}

// A register with the texts and lines that were drawn onto its tabs.
void Draw_Register(const ELEMENT& reg)
{
    Draw_Element(reg);
    const RECT r = Screen_Rect(reg);
    bool after = false;
    for (const ELEMENT& over : P().elements) {
        // The register is found by its address, so the argument must be the record in the list and
        // not a copy. Elements after it in the list were drawn later and lie on top of it, so just
        // those have to be drawn again.
        if (&over == &reg) {
            after = true;
            continue;
        }
        if (!after || over.sheet != reg.sheet || over.activity == 0 || (over.kind != EL_TEXT && over.kind != EL_LINE))
            continue;
        const RECT o = Screen_Rect(over);
        // The first point decides: a line that starts on the tabs is redrawn even if it ends
        // outside.
        if (r.contains(o.l, o.t))
            Draw_Element(over);
    }
}

// Paints the sheet in one go: background, title bar, then its elements in the order they were
// added, so later ones cover earlier ones. View, colour and buffer mode are handed back as they
// were found.
void Draw_Sheet(SHEET& s)
{
    int view[4];
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    const int colour = pxQFgc();
    const int buffered = pxBuff(-1);
    // The caller may have left a smaller view, which would cut the sheet off.
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    const RECT r = Sheet_Rect(s);
    if (s.frame)
        Screen_Panel(r.l, r.t, r.r, r.b, 1);
    else {
        pxFgc(GetNUVColor(-1));
        pxRect(r.l, r.t, r.r, r.b);
    }
    if (s.title_flag)
        Screen_Title_Bar(r.l + 3, r.t + 3, r.r - 3, s.title.c_str(), 1);
    for (const ELEMENT& e : P().elements)
        if (e.sheet == s.handle && e.kind != EL_VSLIDER && e.kind != EL_HSLIDER)
            Draw_Element(e);
    // From here on, setters such as Change_Activity_PS paint their change at once.
    s.drawn = true;
    pxView(view[0], view[1], view[2], view[3]);
    pxFgc(colour);
    pxBuff(buffered);
    pxFlsh();
}

// ---------------------------------------------------------------------------
// Scrollable areas.

int View_W(const ELEMENT& a) { return a.x2 - a.x1; }
int View_H(const ELEMENT& a) { return a.y2 - a.y1; }

// Offsets run from 0 to content - view; content smaller than the view
// allows the offset content - view (< 0), which shows the content moved.
int Clamp_Offset(int v, int content, int view)
{
    // With content 500 and view 200 the range is 300, so 350 becomes 300 and -20 becomes 0. With
    // content 100 and view 200 it is -100, and offsets from -100 to 0 are allowed.
    const int range = content - view;
    return std::min(std::max(0, range), std::max(std::min(0, range), v));
}

// Worked out anew for drawing and for hit-testing, so what is seen and what reacts cannot drift
// apart.
struct SLIDER_GEOMETRY {
    RECT track;     // between the arrows
    RECT thumb;
    RECT up, down;  // arrows (left, right for a horizontal slider)
    bool vertical;
};

// A slider's own corners stay unset. Its bar is derived from the area, to the right of it or below
// it, so it follows when the area is moved or resized.
SLIDER_GEOMETRY Slider_Geometry(const ELEMENT& slider)
{
    SLIDER_GEOMETRY g{};
    const ELEMENT* a = Element(slider.area);
    g.vertical = slider.kind == EL_VSLIDER;
    if (!a)
        return g;
    const RECT r = Screen_Rect(*a);
    const int content = g.vertical ? a->content_h : a->content_w;
    const int view = g.vertical ? View_H(*a) : View_W(*a);
    const int offset = g.vertical ? a->sy : a->sx;
    if (g.vertical) {
        const RECT bar{r.r + 1, r.t, r.r + PS_SLIDER_WIDTH, r.b};
        // Each arrow takes 16 pixels, edge + 0 to edge + 15, and the track begins at edge + 16.
        g.up = {bar.l, bar.t, bar.r, bar.t + 15};
        g.down = {bar.l, bar.b - 15, bar.r, bar.b};
        g.track = {bar.l, bar.t + 16, bar.r, bar.b - 16};
    } else {
        const RECT bar{r.l, r.b + 1, r.r, r.b + PS_SLIDER_WIDTH};
        g.up = {bar.l, bar.t, bar.l + 15, bar.b};
        g.down = {bar.r - 15, bar.t, bar.r, bar.b};
        g.track = {bar.l + 16, bar.t, bar.r - 16, bar.b};
    }
    const int length = std::max(1, g.vertical ? g.track.b - g.track.t + 1 : g.track.r - g.track.l + 1);
    const int range = std::max(0, content - view);
    // The thumb is to the track as the view is to the content, but at least 10 pixels so it can be
    // grabbed. Track 169, view 200 and content 400 give 84. The product is formed in 64 bits
    // because length * view could overflow an int.
    const int thumb = range > 0 && content > 0 ? std::max(10, static_cast<int>(1LL * length * view / content))
                                               : length;
    // Spreads the offsets over the free part of the track: with thumb 84, range 200 and offset 100
    // it is 85 * 100 / 200 = 42. A negative offset, possible with small content, counts as 0.
    const int pos = range > 0 ? static_cast<int>(1LL * (length - thumb) * std::max(0, offset) / range) : 0;
    if (g.vertical)
        g.thumb = {g.track.l, g.track.t + pos, g.track.r, g.track.t + pos + std::min(thumb, length) - 1};
    else
        g.thumb = {g.track.l + pos, g.track.t, g.track.l + pos + std::min(thumb, length) - 1, g.track.b};
    return g;
}

void Draw_Slider(const ELEMENT& slider)
{
    const SLIDER_GEOMETRY g = Slider_Geometry(slider);
    const bool grey = slider.activity != 1;
    pxFgc(0xE8E8E8);
    pxRect(g.track.l, g.track.t, g.track.r, g.track.b);
    Screen_Panel(g.up.l, g.up.t, g.up.r, g.up.b, 1);
    Screen_Panel(g.down.l, g.down.t, g.down.r, g.down.b, 1);
    pxFgc(grey ? 0x909090 : 0x000000);
    const int ux = (g.up.l + g.up.r) / 2, uy = (g.up.t + g.up.b) / 2;
    const int dx = (g.down.l + g.down.r) / 2, dy = (g.down.t + g.down.b) / 2;
    // Four lines, 1 to 7 pixels long, form each arrow head; the second arrow mirrors the first.
    for (int i = 0; i < 4; ++i) {
        if (g.vertical) {
            pxLine(ux - i, uy - 2 + i, ux + i, uy - 2 + i);
            pxLine(dx - i, dy + 2 - i, dx + i, dy + 2 - i);
        } else {
            pxLine(ux - 2 + i, uy - i, ux - 2 + i, uy + i);
            pxLine(dx + 2 - i, dy - i, dx + 2 - i, dy + i);
        }
    }
    // A slider that is switched off shows track and arrows but no thumb.
    if (!grey)
        Screen_Panel(g.thumb.l, g.thumb.t, g.thumb.r, g.thumb.b, 1);
}

// Clamps the wish and repaints at once, sliders included, so callers may pass offsets beyond the
// ends. It paints without asking whether the sheet has been drawn; Set_Scrollable_Area_PS checks
// that first.
void Scroll_Area_To(ELEMENT& a, int x, int y)
{
    a.sx = Clamp_Offset(x, a.content_w, View_W(a));
    a.sy = Clamp_Offset(y, a.content_h, View_H(a));
    const int buffered = pxBuff(-1);
    Draw_Area(a);
    pxBuff(buffered);
    pxFlsh();
}

// A press on a slider: arrows step, the track pages, the thumb is dragged.
void Press_Slider(ELEMENT& slider, int mx, int my)
{
    ELEMENT* a = Element(slider.area);
    if (!a || slider.activity != 1)
        return;
    const SLIDER_GEOMETRY g = Slider_Geometry(slider);
    const bool v = g.vertical;
    const int view = v ? View_H(*a) : View_W(*a);
    const int step = std::max(1, v ? a->step_y : a->step_x);
    auto move_by = [&](int d) {
        if (v)
            Scroll_Area_To(*a, a->sx, a->sy + d);
        else
            Scroll_Area_To(*a, a->sx + d, a->sy);
    };
    if (g.up.contains(mx, my))
        move_by(-step);
    else if (g.down.contains(mx, my))
        move_by(step);
    else if (g.thumb.contains(mx, my)) {
        // The drag is reckoned from the press and not from the previous move, so rounding errors
        // do not add up.
        const int start = v ? my : mx;
        const int start_offset = v ? a->sy : a->sx;
        const int length = v ? g.track.b - g.track.t + 1 : g.track.r - g.track.l + 1;
        const int thumb = v ? g.thumb.b - g.thumb.t + 1 : g.thumb.r - g.thumb.l + 1;
        const int range = std::max(0, (v ? a->content_h : a->content_w) - view);
        while (M_LEFT && getkeymask() != 1) {
            if (GetNUVMessage(NUV_MSG_MOVE | NUV_MSG_LEFT_UP, nullptr) != NUV_MSG_MOVE)
                continue;
            const int moved = (v ? M_YPOS : M_XPOS) - start;
            const int free = std::max(1, length - thumb);
            // Turns pointer pixels into content pixels, the reverse of the thumb position: with
            // track 169, thumb 84 and range 200, a move of 17 scrolls 17 * 200 / 85 = 40.
            const int offset = start_offset + static_cast<int>(1LL * moved * range / free);
            if (v)
                Scroll_Area_To(*a, a->sx, offset);
            else
                Scroll_Area_To(*a, offset, a->sy);
        }
        // The drag loop has already waited for the release.
        return;
    } else if (g.track.contains(mx, my)) {
        // The thumb was tested before, so the press lies in front of it or behind it, and the area
        // pages to that side by one view.
        const bool before = v ? my < g.thumb.t : mx < g.thumb.l;
        move_by(before ? -view : view);
    }
    // An arrow or the track acts once per press; holding the button does not repeat it.
    while (M_LEFT && getkeymask() != 1)
        GetNUVMessage(NUV_MSG_LEFT_UP, nullptr);
}

// ---------------------------------------------------------------------------
// Editing.

int Break_Code(const SHEET& s)
{
    // The code for leaving without a choice: the one set for the sheet, else that of its first
    // button with the break symbol, else the OK code, else 0.
    if (s.break_code != PS_CODE_NONE)
        return s.break_code;
    for (const ELEMENT& e : P().elements)
        if (e.sheet == s.handle && e.kind == EL_BUTTON && e.raster == SYMBOLIC_BREAK_RASTER)
            return e.code;
    if (s.ok_code != PS_CODE_NONE)
        return s.ok_code;
    return 0;
}

// Prints the title and the text elements, one per line, at most once per sheet however often it is
// edited.
void Tell_Console(SHEET& s)
{
    if (s.told)
        return;
    s.told = true;
    std::string text = s.title;
    for (const ELEMENT& e : P().elements)
        if (e.sheet == s.handle && e.kind == EL_TEXT)
            text += "\n" + e.text;
    PrintMessage(text.c_str());
}

// Ends on the release or when getkeymask() turns 1, like the other loops here that wait for the
// button.
void Wait_Release()
{
    while (M_LEFT && getkeymask() != 1)
        GetNUVMessage(NUV_MSG_LEFT_UP, nullptr);
}

// A button pressed: drawn pressed while the mouse stays on it; 1 when the
// release is on it.
int Track_Button(ELEMENT& e)
{
    const RECT r = Screen_Rect(e);
    // A button set to pressed by Change_Action_State_PS goes back to that look, not to the raised
    // one.
    const int saved = e.action_state;
    e.action_state = 1;
    Draw_Element(e);
    pxFlsh();
    bool inside = true;
    while (M_LEFT && getkeymask() != 1) {
        if (GetNUVMessage(NUV_MSG_MOVE | NUV_MSG_LEFT_UP, nullptr) == NUV_MSG_MOVE) {
            const bool now = r.contains(M_XPOS, M_YPOS);
            if (now != inside) {
                inside = now;
                e.action_state = now ? 1 : saved;
                Draw_Element(e);
                pxFlsh();
            }
        }
    }
    // Tested once more, since the loop can end without a move message that reports the last
    // position.
    inside = r.contains(M_XPOS, M_YPOS);
    e.action_state = saved;
    Draw_Element(e);
    pxFlsh();
    return inside ? 1 : 0;
}

// The order matters: the old background goes back first, then the new place is saved, then the
// sheet is drawn. Saving before restoring would put the sheet itself into the saved background
// wherever the two places overlap.
void Move_Sheet(SHEET& s, int dx, int dy)
{
    if (!dx && !dy)
        return;
    const RECT old = Sheet_Rect(s);
    Restore_Screen_Rectangle(old.l, old.t, old.r, old.b);
    s.dx += dx;
    s.dy += dy;
    const RECT now = Sheet_Rect(s);
    Save_Screen_Rectangle(now.l, now.t, now.r, now.b);
    Draw_Sheet(s);
}

void Drag_Sheet(SHEET& s)
{
    int last_x = M_XPOS, last_y = M_YPOS;
    while (M_LEFT && getkeymask() != 1) {
        if (GetNUVMessage(NUV_MSG_MOVE | NUV_MSG_LEFT_UP, nullptr) != NUV_MSG_MOVE)
            continue;
        // The title bar stays on the screen.
        const RECT r = Sheet_Rect(s);
        int dx = M_XPOS - last_x, dy = M_YPOS - last_y;
        // The step is cut so that the sheet stays on the screen: with its left edge at 10, a pull
        // of -30 moves it by -10.
        dx = std::max(-r.l, std::min(NPIXEL_X - 1 - r.r, dx));
        dy = std::max(-r.t, std::min(NPIXEL_Y - 1 - r.b, dy));
        Move_Sheet(s, dx, dy);
        // Advanced by the step really made. If the pointer runs past the screen edge limit, the
        // sheet waits until the pointer is back at the spot where it was grabbed.
        last_x += dx;
        last_y += dy;
    }
}

// The shared target is what marks a group, so the button just chosen and the one just left are
// both repainted.
void Redraw_Group(const ELEMENT& e)
{
    for (const ELEMENT& other : P().elements)
        if (other.sheet == e.sheet && other.kind == EL_ALTERNATIV && other.target == e.target)
            Draw_Element(other);
    pxFlsh();
}

// Returns the kind of the message that took the comment away (0 when none
// was shown): a press that did must still reach the sheet.
int Show_Comment(const ELEMENT& e)
{
    if (e.comment.empty())
        return 0;
    Pop_RFont(0x1000);
    std::vector<std::string> lines;
    size_t start = 0;
    // The <= lets a comment that ends in a line break give a last empty line: "a\n" becomes "a"
    // and "".
    while (start <= e.comment.size()) {
        const size_t end = e.comment.find('\n', start);
        lines.push_back(e.comment.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    int w = 0;
    for (const std::string& l : lines)
        w = std::max(w, Text_Width(l.c_str(), 0x1000));
    const int h = RFONT_HEIGHT * static_cast<int>(lines.size()) + 5;
    int l = M_XPOS, t = M_YPOS + 20;
    // Moves the box left or up when it would come closer than nine pixels to the right or lower
    // screen edge.
    l = std::min(l, NPIXEL_X - 9 - (w + 10));
    t = std::min(t, NPIXEL_Y - 9 - h);
    Save_Screen_Rectangle(l, t, l + w + 10, t + h);
    pxFgc(GetNUVColor(-8));
    pxRect(l, t, l + w + 10, t + h);
    pxFgc(0);
    pxLine(l, t, l + w + 10, t);
    pxLine(l, t + h, l + w + 10, t + h);
    pxLine(l, t, l, t + h);
    pxLine(l + w + 10, t, l + w + 10, t + h);
    for (size_t i = 0; i < lines.size(); ++i)
        pxText(l + 5, t + RFONT_HEIGHT * static_cast<int>(i + 1), lines[i].c_str(), -1);
    Push_RFont();
    pxFlsh();
    // Shown until the mouse leaves the button or anything else happens.
    const RECT r = Screen_Rect(e);
    int got = 0;
    for (;;) {
        got = GetNUVMessage(NUV_MSG_MOVE | NUV_MSG_LEFT_DOWN | NUV_MSG_RIGHT_DOWN | NUV_MSG_KEY | NUV_MSG_WHEEL |
                                NUV_MSG_CLOSE,
                            nullptr);
        if (got != NUV_MSG_MOVE || !r.contains(M_XPOS, M_YPOS))
            break;
    }
    // The box was drawn over the sheet, so the picture saved beneath it goes back before the
    // caller handles the message.
    Restore_Screen_Rectangle(l, t, l + w + 10, t + h);
    pxFlsh();
    return got;
}

int Edit_Float_Element(ELEMENT& e)
{
    const RECT r = Screen_Rect(e);
    const int arrows = e.step != 0.0 ? 13 : 0;
    // A press on the arrows changes the value by one step, up in the upper half and down in the
    // lower; elsewhere it opens the editor.
    if (arrows && M_XPOS > r.r - 13) {
        const double before = *e.number;
        *e.number += M_YPOS <= (r.t + r.b) / 2 ? e.step : -e.step;
        if (e.minimum <= e.maximum)
            *e.number = std::min(e.maximum, std::max(e.minimum, *e.number));
        (void)before;
        Draw_Element(e);
        pxFlsh();
        Wait_Release();
        return 1;
    }
    // The press that opened the field is over before the editor starts.
    Wait_Release();
    const double old = *e.number;
    Short_Edit_Float(r.l, r.t, e.format.c_str(), e.number);
    // Must come before the limits: comparisons with NaN are false, so the clamp below would turn
    // it into the minimum instead of the old value.
    if (std::isnan(*e.number))
        *e.number = old;
    if (e.minimum <= e.maximum)
        *e.number = std::min(e.maximum, std::max(e.minimum, *e.number));
    Draw_Element(e);
    pxFlsh();
    return 1;
}

}  // namespace

// ---------------------------------------------------------------------------
// Sheets.

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frame, int title_flag, const char* title, int, int)
{
    PS_STATE& p = P();
    // A full stack gives -1, while a valid handle is 1 or more. No sheet has the handle -1, so
    // later calls with it find nothing.
    if (p.stack.size() >= static_cast<size_t>(PS_SHEETS_MAX)) {
        // The literal is split after \x94 because the f that follows is a hex digit and would be
        // read as part of the escape.
        PrintMessage("Zu viele Dialogbl\x84tter ge\x94" "ffnet.");
        return -1;
    }
    SHEET s;
    s.handle = p.next_sheet++;
    s.x1 = std::min(x1, x2);
    s.y1 = std::min(y1, y2);
    s.x2 = std::max(x1, x2);
    s.y2 = std::max(y1, y2);
    // The request for a sheet without a frame holds for one sheet and is used up here.
    s.frame = p.no_frame_next ? 0 : frame;
    p.no_frame_next = false;
    s.title_flag = title_flag;
    s.title = std::string(title ? title : "").substr(0, 200);
    // The first sheet opens the window if none is shown, and remembers it so that
    // Undefine_Prop_Sheet can hide it.
    if (p.stack.empty() && !Screen_Window_Shown()) {
        Screen_Show(s.title.c_str());
        s.shown_window = true;
    }
    // Pairs with the restore in Undefine_Prop_Sheet; Move_Sheet swaps the saved part while the
    // sheet is dragged.
    Save_Screen_Rectangle(s.x1, s.y1, s.x2, s.y2);
    p.stack.push_back(s);
    return s.handle;
}

void Activate_Prop_Sheet(int sheet)
{
    if (SHEET* s = Sheet(sheet))
        Draw_Sheet(*s);
}

// Runs the sheet until something yields a code and returns it; 0 also stands for an unknown sheet.
// The sheet stays open and drawn, so the caller can act on the code and call again.
int Edit_Prop_Sheet(int sheet)
{
    SHEET* s = Sheet(sheet);
    if (!s)
        return 0;
    if (!s->drawn)
        Draw_Sheet(*s);
    // In this state there is no input to wait for, so the sheet is left at once with its break
    // code. Its text goes to the console if no script and no window would show it.
    if (getkeymask() == 1) {
        if (!Screen_Script_Active() && !Screen_Window_Shown())
            Tell_Console(*s);
        return Break_Code(*s);
    }
    // The handle outlives the pointer: a callback or message handling may open or close sheets, so
    // the sheet is looked up again after each wait.
    const int handle = s->handle;
    for (;;) {
        s = Sheet(handle);
        if (!s)
            return 0;
        if (getkeymask() == 1)
            return Break_Code(*s);
        int got = GetNUVMessage(NUV_MSG_LEFT_DOWN | NUV_MSG_RIGHT_DOWN | NUV_MSG_MOVE | NUV_MSG_WHEEL |
                                    NUV_MSG_KEY | NUV_MSG_CLOSE,
                                nullptr);
        s = Sheet(handle);
        if (!s)
            return 0;
        if (got == NUV_MSG_CLOSE)
            return Break_Code(*s);
        if (got == NUV_MSG_KEY) {
            // Enter and Esc are taken with getkey() before returning. A key pressed over an active
            // escape area is left in place, so the caller who gets the area's code can read it.
            const int key = hitkey();
            if (key == KEY_ENTER && s->ok_code != PS_CODE_NONE) {
                getkey();
                return s->ok_code;
            }
            if (key == KEY_ESC) {
                getkey();
                return Break_Code(*s);
            }
            // Other keys stay for the elements (the legacy sheets read them).
            for (const ELEMENT& e : P().elements)
                if (e.sheet == handle && e.kind == EL_ESCAPE && e.activity == 1 &&
                    Screen_Rect(e).contains(M_XPOS, M_YPOS))
                    return e.code;
            getkey();
            continue;
        }
        if (got == NUV_MSG_MOVE) {
            // Runs before the elements are looked at, so changes the callback makes to them count
            // for this same move.
            if (s->call_active && s->call_allways)
                s->call_allways(M_XPOS, M_YPOS);
            for (ELEMENT& e : P().elements) {
                if (e.sheet != handle || e.activity != 1)
                    continue;
                // Such an area reacts when the pointer merely enters it, without a press.
                if (e.kind == EL_ESCAPE && e.mouse_move && Screen_Rect(e).contains(M_XPOS, M_YPOS))
                    return e.code;
                if ((e.kind == EL_BUTTON || e.kind == EL_HELP) && !e.comment.empty() &&
                    Screen_Rect(e).contains(M_XPOS, M_YPOS)) {
                    got = Show_Comment(e);
                    break;
                }
            }
            // A press that ended the comment is handled below.
            if (got != NUV_MSG_LEFT_DOWN)
                continue;
            s = Sheet(handle);
            if (!s)
                return 0;
        }
        if (got == NUV_MSG_WHEEL) {
            // The count is set back to 0 so that the same steps are not scrolled twice.
            const int steps = M_SCROLL;
            M_SCROLL = 0;
            for (ELEMENT& e : P().elements) {
                if (e.sheet != handle || !Screen_Rect(e).contains(M_XPOS, M_YPOS))
                    continue;
                // A positive count scrolls towards the top. With a view 200 high and speed 0.1 one
                // step moves 20 pixels; small views still move by at least one.
                if (e.kind == EL_AREA && e.vslider)
                    Scroll_Area_To(e, e.sx, e.sy - steps * std::max(1, static_cast<int>(View_H(e) * e.speed)));
                else if (e.kind == EL_STRINGLIST && e.activity == 1) {
                    Scroll_List(e, e.sy - steps);
                    Draw_Element(e);
                    pxFlsh();
                }
            }
            continue;
        }
        if (got == NUV_MSG_RIGHT_DOWN)
            continue;
        // The left button went down.
        const int mx = M_XPOS, my = M_YPOS;
        // The title bar comes before the elements, so one placed beneath it cannot be pressed
        // there.
        if (s->title_flag && Title_Rect(*s).contains(mx, my)) {
            Drag_Sheet(*s);
            continue;
        }
        bool handled = false;
        // The first active element under the pointer gets the press, in the order of adding.
        // Texts, lines and areas fall through to the default case and let it pass to a later
        // element.
        for (size_t i = 0; i < P().elements.size(); ++i) {
            ELEMENT& e = P().elements[i];
            if (e.sheet != handle || e.activity != 1)
                continue;
            if (e.kind == EL_VSLIDER || e.kind == EL_HSLIDER) {
                // Sliders are tested against the whole bar, from the first arrow to the second,
                // because their own corners are not set.
                const SLIDER_GEOMETRY g = Slider_Geometry(e);
                const RECT bar = g.vertical ? RECT{g.up.l, g.up.t, g.down.r, g.down.b}
                                            : RECT{g.up.l, g.up.t, g.down.r, g.down.b};
                if (bar.contains(mx, my)) {
                    Press_Slider(e, mx, my);
                    handled = true;
                    break;
                }
                continue;
            }
            const RECT r = Screen_Rect(e);
            if (!r.contains(mx, my))
                continue;
            switch (e.kind) {
            case EL_BUTTON:
            case EL_HELP: {
                // Track_Button handles messages while the mouse is held, so the button is looked
                // up again by handle before its code is used.
                const int handle_e = e.handle;
                if (!Track_Button(e))
                    break;
                ELEMENT* pressed = Element(handle_e);
                // Help is shown first; the sheet goes on afterwards unless the element also
                // carries a code.
                if (pressed && pressed->kind == EL_HELP)
                    Helpview(pressed->text.c_str());
                if (pressed && pressed->code != PS_CODE_NONE)
                    return pressed->code;
                break;
            }
            case EL_ALTERNATIV:
                // Written before the redraw, because the buttons read the target to see which of
                // them is chosen.
                if (e.target)
                    *e.target = e.value;
                Redraw_Group(e);
                Wait_Release();
                if (e.code != PS_CODE_NONE)
                    return e.code;
                break;
            case EL_FLOAT: {
                const int code = e.code;
                Edit_Float_Element(e);
                if (code != PS_CODE_NONE)
                    return code;
                break;
            }
            case EL_REGISTER: {
                // The same walk over the tabs as in Draw_Element, so the tab under the pointer is
                // the one that was drawn there. A press on a tab ends the edit with its id, even
                // if it was current already.
                int x = r.l;
                for (size_t k = 0; k < e.members.size(); ++k) {
                    const auto& m = e.members[k];
                    const int w = Member_Width(e, k);
                    if (w <= 0)
                        continue;
                    if (mx >= x && mx <= x + w) {
                        if (e.selected)
                            *e.selected = m.second;
                        Draw_Register(e);
                        pxFlsh();
                        Wait_Release();
                        return m.second;
                    }
                    x += w + 1;
                }
                break;
            }
            case EL_STRINGLIST: {
                // With the list's top at 100, sy = 3 and a press at 135 it is 3 + 33 / 16 = row 5.
                // Presses on the upper border are refused separately, since a small negative
                // number divided by 16 gives 0 and would pick the first visible row.
                const int row = e.sy + (my - r.t - 2) / LIST_ROW;
                if (my < r.t + 2 || row < 0 || row >= static_cast<int>(e.members.size()))
                    break;
                if (e.selected)
                    *e.selected = row;
                Draw_Element(e);
                pxFlsh();
                Wait_Release();
                if (e.code != PS_CODE_NONE)
                    return e.code;
                break;
            }
            case EL_ESCAPE:
                // The press stays down for the caller (the legacy sheets
                // hit-test it themselves).
                return e.code;
            default: continue;
            }
            handled = true;
            break;
        }
        if (handled)
            continue;
        // Reached when no element took the press. Without an outside code such a press has no
        // effect.
        if (!Sheet_Rect(*s).contains(mx, my) && s->outside_code != PS_CODE_NONE)
            return s->outside_code;
        Wait_Release();
    }
}

int Undefine_Prop_Sheet(int sheet)
{
    PS_STATE& p = P();
    SHEET* s = Sheet(sheet);
    if (!s)
        return 0;
    // Saved backgrounds must go back in reverse order, so just the topmost sheet can be closed;
    // otherwise 0 is returned and nothing changes.
    if (s != Top()) {
        // Split for the same reason as above: b is a hex digit too.
        PrintMessage("Ein Dialogblatt kann nur geschlossen werden, wenn kein anderes dar\x81" "ber liegt.");
        return 0;
    }
    const RECT r = Sheet_Rect(*s);
    Restore_Screen_Rectangle(r.l, r.t, r.r, r.b);
    // Copied now because s is invalid after pop_back.
    const bool hide = s->shown_window;
    // Closes the gaps in the list, so element pointers go stale, while the handles of the sheets
    // below stay valid.
    p.elements.erase(std::remove_if(p.elements.begin(), p.elements.end(),
                                    [sheet](const ELEMENT& e) { return e.sheet == sheet; }),
                     p.elements.end());
    p.stack.pop_back();
    pxFlsh();
    if (hide)
        Screen_Hide();
    return 1;
}

void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2)
{
    if (!x1 || !y1 || !x2 || !y2)
        return;
    int bx = 0, by = 0, bw = 0, bh = 0;
    Prop_Sheet_Screen_Base(&bx, &by, &bw, &bh);
    int l = std::min(*x1, *x2), t = std::min(*y1, *y2), r = std::max(*x1, *x2), b = std::max(*y1, *y2);
    // Keeps the size where it fits and shrinks it where it does not. In a base 640 wide, 600 to
    // 700 keeps its width of 100 and moves to 539 to 639.
    const int w = std::min(r - l, bw - 1), h = std::min(b - t, bh - 1);
    l = std::max(bx, std::min(l, bx + bw - 1 - w));
    t = std::max(by, std::min(t, by + bh - 1 - h));
    *x1 = l;
    *y1 = t;
    *x2 = l + w;
    *y2 = t + h;
}

void Prop_Sheet_Displacement(int sheet, int* dx, int* dy)
{
    const SHEET* s = Sheet(sheet);
    // An unknown sheet reports no displacement.
    if (dx)
        *dx = s ? s->dx : 0;
    if (dy)
        *dy = s ? s->dy : 0;
}

void Inquire_Prop_Sheet_Displacement(int* dx, int* dy)
{
    const SHEET* s = Top();
    if (dx)
        *dx = s ? s->dx : 0;
    if (dy)
        *dy = s ? s->dy : 0;
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on)
{
    P().float_auto = on ? 1 : 0;
}

void NUVSetMinMaxSize(int a, int b, int c, int d)
{
    int* m = P().min_max;
    m[0] = a, m[1] = b, m[2] = c, m[3] = d;
}

void Set_NoFrameFlag_to_Next_PropSheet()
{
    // Stays set until a sheet is really opened; a call refused because the stack is full does not
    // use it up.
    P().no_frame_next = true;
}

void Set_Prop_Sheet_Screen_Base(int x, int y, int right, int bottom)
{
    PS_STATE& p = P();
    // Formed in 64 bits, since right - x can overflow an int for extreme values. An empty or
    // reversed area goes back to the whole screen.
    const long long width = static_cast<long long>(right) - x, height = static_cast<long long>(bottom) - y;
    if (width <= 0 || height <= 0) {
        p.base_x = p.base_y = p.base_w = p.base_h = 0;
        return;
    }
    // Kept on the screen, at least one pixel.
    p.base_x = std::max(0, std::min(x, NPIXEL_X - 1));
    p.base_y = std::max(0, std::min(y, NPIXEL_Y - 1));
    p.base_w = static_cast<int>(std::min<long long>(width, NPIXEL_X - p.base_x));
    p.base_h = static_cast<int>(std::min<long long>(height, NPIXEL_Y - p.base_y));
}

void Prop_Sheet_Screen_Base(int* x, int* y, int* width, int* height)
{
    const PS_STATE& p = P();
    // A base without a size stands for the whole screen.
    const bool whole = p.base_w <= 0 || p.base_h <= 0;
    if (x)
        *x = whole ? 0 : p.base_x;
    if (y)
        *y = whole ? 0 : p.base_y;
    if (width)
        *width = whole ? NPIXEL_X : std::min(p.base_w, NPIXEL_X - p.base_x);
    if (height)
        *height = whole ? NPIXEL_Y : std::min(p.base_h, NPIXEL_Y - p.base_y);
}

void NUVInquireMinMaxSize(int* min_width, int* min_height, int* max_width, int* max_height)
{
    const int* m = P().min_max;
    if (min_width)
        *min_width = m[0];
    if (min_height)
        *min_height = m[1];
    if (max_width)
        *max_width = m[2];
    if (max_height)
        *max_height = m[3];
}

int Current_Prop_Sheet()
{
    // 0 is not a handle in use, so it can mean that no sheet is open.
    return Top() ? Top()->handle : 0;
}

// Sets what Enter returns for the sheet on top. While it is PS_CODE_NONE, Enter is handled like
// other keys.
void Set_Windows_OK_Button(int code)
{
    if (SHEET* s = Top())
        s->ok_code = code;
}

void Set_Windows_Break_Button(int code)
{
    if (SHEET* s = Top())
        s->break_code = code;
}

void Define_Call_Allways_Function(PS_CALL_ALLWAYS function)
{
    if (SHEET* s = Top())
        s->call_allways = function;
}

// Switches the callback on and off without forgetting it; Edit_Prop_Sheet calls it when both the
// function and this switch are set.
void Activate_Call_Allways_Function(int on)
{
    if (SHEET* s = Top())
        s->call_active = on != 0;
}

// ---------------------------------------------------------------------------
// Elements.

int Add_Single_Button_to_PS(int x1, int y1, int x2, int y2, int raster, const char* text, int code)
{
    ELEMENT* e = New_Element(EL_BUTTON);
    if (!e)
        return 0;
    e->raster = raster;
    e->x1 = x1;
    e->y1 = y1;
    // A symbol button has a fixed size, so x2 and y2 are ignored. The - 1 is there because both
    // edges belong to the button.
    if (raster) {
        e->x2 = x1 + PS_RASTER_WIDTH - 1;
        e->y2 = y1 + PS_RASTER_HEIGHT - 1;
    } else {
        e->x2 = std::max(x1, x2);
        e->y2 = std::max(y1, y2);
    }
    e->text = std::string(text ? text : "").substr(0, TEXT_CHARS_MAX);
    e->code = code;
    return e->handle;
}

int Add_Alternativ_Button_to_PS(int x1, int y1, int x2, int y2, const char* text, int* target, int value, int layout,
                                int code)
{
    ELEMENT* e = New_Element(EL_ALTERNATIV);
    if (!e)
        return 0;
    e->x1 = std::min(x1, x2), e->y1 = std::min(y1, y2), e->x2 = std::max(x1, x2), e->y2 = std::max(y1, y2);
    e->text = std::string(text ? text : "").substr(0, TEXT_CHARS_MAX);
    // Pass the same pointer for all choices of a group; this is what ties them together.
    e->target = target;
    e->value = value;
    e->layout = layout;
    e->code = code;
    return e->handle;
}

int Add_Stringlist_to_PS(int x1, int y1, int x2, int y2, int* selected, int code)
{
    ELEMENT* e = New_Element(EL_STRINGLIST);
    if (!e)
        return 0;
    e->x1 = std::min(x1, x2), e->y1 = std::min(y1, y2), e->x2 = std::max(x1, x2), e->y2 = std::max(y1, y2);
    e->selected = selected;
    e->code = code;
    return e->handle;
}

// Appends a row and returns the new count, so the new row's index is one less. 0 means the handle
// is no string list or the list is full.
int Fill_Stringlist_of_PS(int list, const char* text, int colour)
{
    ELEMENT* e = Element(list);
    if (!e || e->kind != EL_STRINGLIST || e->members.size() >= static_cast<size_t>(PS_STRINGLIST_MAX))
        return 0;
    e->members.emplace_back(std::string(text ? text : "").substr(0, TEXT_CHARS_MAX), colour);
    // A selected entry is shown when the list opens.
    if (e->selected && *e->selected == static_cast<int>(e->members.size()) - 1)
        Scroll_List(*e, *e->selected);
    return static_cast<int>(e->members.size());
}

void Clear_Stringlist_of_PS(int list)
{
    ELEMENT* e = Element(list);
    if (!e || e->kind != EL_STRINGLIST)
        return;
    // The caller's selection variable keeps its value; it marks a row again once the list has
    // grown past that index.
    e->members.clear();
    e->sy = 0;
}

int Stringlist_Count_of_PS(int list)
{
    const ELEMENT* e = Element(list);
    return e && e->kind == EL_STRINGLIST ? static_cast<int>(e->members.size()) : 0;
}

// The text belongs to the list, so use or copy it before the list is filled, cleared or closed
// with its sheet. *colour is written on success and left alone otherwise.
const char* Stringlist_Text_of_PS(int list, int position, int* colour)
{
    const ELEMENT* e = Element(list);
    if (!e || e->kind != EL_STRINGLIST || position < 0 || position >= static_cast<int>(e->members.size()))
        return nullptr;
    if (colour)
        *colour = e->members[static_cast<size_t>(position)].second;
    return e->members[static_cast<size_t>(position)].first.c_str();
}

int Add_Float_to_PS(int x1, int y1, int x2, int y2, double* value, const char* format, double minimum,
                    double maximum, int code)
{
    // Refused here so that drawing and editing can rely on the pointer.
    if (!value)
        return 0;
    ELEMENT* e = New_Element(EL_FLOAT);
    if (!e)
        return 0;
    e->x1 = std::min(x1, x2), e->y1 = std::min(y1, y2), e->x2 = std::max(x1, x2), e->y2 = std::max(y1, y2);
    e->number = value;
    e->format = std::string(format ? format : "%g").substr(0, 60);
    e->minimum = minimum;
    e->maximum = maximum;
    e->code = code;
    return e->handle;
}

void Add_SingleStep_to_Float(int element, double step)
{
    ELEMENT* e = Element(element);
    // Infinity or NaN would spoil the number at the first press on an arrow. A step other than 0
    // also makes the arrows appear.
    if (e && e->kind == EL_FLOAT && std::isfinite(step))
        e->step = step;
}

void Add_Aligned_Connected_Text_to_Button_of_PS(int element, const char* text, int alignment, int font)
{
    if (ELEMENT* e = Element(element)) {
        e->label = std::string(text ? text : "").substr(0, TEXT_CHARS_MAX);
        e->label_align = alignment;
        e->label_font = font;
    }
}

// An invisible region that returns its code when pressed, on keys other than Enter with an OK code
// and Esc, and on mere movement if that is switched on.
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int code)
{
    ELEMENT* e = New_Element(EL_ESCAPE);
    if (!e)
        return 0;
    e->x1 = std::min(x1, x2), e->y1 = std::min(y1, y2), e->x2 = std::max(x1, x2), e->y2 = std::max(y1, y2);
    e->code = code;
    return e->handle;
}

void Set_Escape_Area_to_MouseMoveEvent(int element)
{
    ELEMENT* e = Element(element);
    if (e && e->kind == EL_ESCAPE)
        e->mouse_move = true;
}

void Set_ClickOutsideEvent_to_PS(int code)
{
    if (SHEET* s = Top())
        s->outside_code = code;
}

int Add_Help_to_PS(int x, int y, const char* key, int code)
{
    ELEMENT* e = New_Element(EL_HELP);
    if (!e)
        return 0;
    e->raster = SYMBOLIC_HELP_RASTER;
    e->x1 = x, e->y1 = y, e->x2 = x + PS_RASTER_WIDTH - 1, e->y2 = y + PS_RASTER_HEIGHT - 1;
    // For a help button the text holds the key that goes to Helpview when it is pressed.
    e->text = std::string(key ? key : "").substr(0, 200);
    e->code = code;
    return e->handle;
}

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int* selected)
{
    ELEMENT* e = New_Element(EL_REGISTER);
    if (!e)
        return 0;
    e->x1 = std::min(x1, x2), e->y1 = std::min(y1, y2), e->x2 = std::max(x1, x2), e->y2 = std::max(y1, y2);
    e->selected = selected;
    return e->handle;
}

int Add_Member_to_Register(int reg, const char* text, int id)
{
    ELEMENT* e = Element(reg);
    if (!e || e->kind != EL_REGISTER || e->members.size() >= 50)
        return 0;
    e->members.emplace_back(std::string(text ? text : "").substr(0, 100), id);
    // Added together with the member, so that index k means the same tab in both lists.
    e->member_widths.push_back(-1);
    return 1;
}

void Set_Register_Member_Width(int reg, int id, int width)
{
    ELEMENT* e = Element(reg);
    if (!e || e->kind != EL_REGISTER)
        return;
    for (size_t k = 0; k < e->members.size(); ++k)
        if (e->members[k].second == id)
            e->member_widths[k] = std::max(width, 0);
}

void Set_Selected_Register_Member(int reg, int id)
{
    ELEMENT* e = Element(reg);
    if (e && e->kind == EL_REGISTER && e->selected) {
        *e->selected = id;
        const SHEET* s = Sheet(e->sheet);
        // Before the first drawing the new id is just stored; Draw_Sheet will show it.
        if (s && s->drawn) {
            Draw_Register(*e);
            pxFlsh();
        }
    }
}

int Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int colour)
{
    ELEMENT* e = New_Element(EL_TEXT);
    if (!e)
        return 0;
    // A text is a single point, handed to pxText as its start. Draw_Register uses this point to
    // tell whether the text lies on the tabs.
    e->x1 = e->x2 = x;
    e->y1 = e->y2 = y;
    e->text = std::string(text ? text : "").substr(0, TEXT_CHARS_MAX);
    e->font = font;
    e->colour = colour;
    return e->handle;
}

int Draw_Funny_Line_to_PS(int x1, int y1, int x2, int y2, int colour)
{
    ELEMENT* e = New_Element(EL_LINE);
    if (!e)
        return 0;
    // The ends are not sorted, unlike the corners of other elements, so a slanted line keeps its
    // direction.
    e->x1 = x1, e->y1 = y1, e->x2 = x2, e->y2 = y2;
    e->colour = colour;
    return e->handle;
}

// Paints at once and adds no element, so a frame drawn directly by a caller is not repeated when
// the sheet is redrawn.
void Draw_Funny_Area_to_PS(int style, int left, int top, int right, int bottom, int)
{
    if (style <= 0)
        return;
    const int colour = pxQFgc();
    // The first colour goes to the top and left, the second to the bottom and right. White first
    // looks raised, grey first looks sunken; style 3 puts one inside the other, and 4 takes the
    // default branch with a deeper sunken edge.
    auto edge = [&](int l, int t, int r, int b, int light, int dark) {
        pxFgc(light);
        pxLine(l, t, r, t);
        pxLine(l, t, l, b);
        pxFgc(dark);
        pxLine(l, b, r, b);
        pxLine(r, t, r, b);
    };
    switch (style) {
    case 1: edge(left, top, right, bottom, 0xFFFFFF, 0x808080); break;
    case 2: edge(left, top, right, bottom, 0x808080, 0xFFFFFF); break;
    case 3:
        edge(left, top, right, bottom, 0x808080, 0xFFFFFF);
        edge(left + 1, top + 1, right - 1, bottom - 1, 0xFFFFFF, 0x808080);
        break;
    default:
        edge(left, top, right, bottom, 0x808080, 0xFFFFFF);
        edge(left + 1, top + 1, right - 1, bottom - 1, 0x404040, GetNUVColor(-1));
        break;
    }
    pxFgc(colour);
}

void Change_Activity_PS(int element, int state)
{
    ELEMENT* e = Element(element);
    if (!e)
        return;
    const int before = e->activity;
    e->activity = state == 1 ? 1 : (state == 0 ? 0 : -1);
    const SHEET* s = Sheet(e->sheet);
    // Painted when the state really changed and the sheet is on the screen.
    if (before != e->activity && s && s->drawn) {
        // Draw_Element has no case for sliders.
        if (e->kind == EL_VSLIDER || e->kind == EL_HSLIDER)
            Draw_Slider(*e);
        else
            Draw_Element(*e);
    }
}

int ActivState_of_Button_PS(int element)
{
    const ELEMENT* e = Element(element);
    // An unknown element reads like one that is switched off.
    return e ? e->activity : 0;
}

void Change_Action_State_PS(int element, int state)
{
    if (ELEMENT* e = Element(element)) {
        // Sets the look alone; a press on the button works as before, and Track_Button returns to
        // this state afterwards.
        e->action_state = state ? 1 : 0;
        const SHEET* s = Sheet(e->sheet);
        if (s && s->drawn)
            Draw_Element(*e);
    }
}

void Reset_Button_Frame(int element)
{
    if (ELEMENT* e = Element(element)) {
        e->action_state = 0;
        const SHEET* s = Sheet(e->sheet);
        if (s && s->drawn)
            Draw_Element(*e);
    }
}

// Line breaks in the comment start new lines in the box. Null or an empty text takes the comment
// away.
void Set_Comment_to_Button_PS(int element, const char* comment)
{
    if (ELEMENT* e = Element(element))
        e->comment = std::string(comment ? comment : "").substr(0, TEXT_CHARS_MAX);
}

// Takes what the screen shows at the button now, so the picture must be painted there first. From
// then on the button is drawn from it.
void Snap_Colored_Layout_of_Single_Button(int element)
{
    ELEMENT* e = Element(element);
    if (!e || (e->kind != EL_BUTTON && e->kind != EL_HELP))
        return;
    const RECT r = Screen_Rect(*e);
    // QRect built from two points includes both, as RECT does. The part off the screen is cut
    // away, and a button wholly outside keeps its old look.
    const QRect area = QRect(QPoint(r.l, r.t), QPoint(r.r, r.b)).intersected(Screen_Image().rect());
    if (area.isEmpty())
        return;
    // copy() makes an independent image, so later drawing on the screen does not change it.
    e->snap = Screen_Image().copy(area);
}

void Move_Mouse_Cursor_to_Button_of_PS(int element)
{
    if (const ELEMENT* e = Element(element)) {
        const RECT r = Screen_Rect(*e);
        msStCu((r.l + r.r) / 2, (r.t + r.b) / 2);
    }
}

int PS_Element_Rect(int element, int* left, int* top, int* right, int* bottom)
{
    const ELEMENT* e = Element(element);
    if (!e)
        return 0;
    const RECT r = Screen_Rect(*e);
    if (left)
        *left = r.l;
    if (top)
        *top = r.t;
    if (right)
        *right = r.r;
    if (bottom)
        *bottom = r.b;
    return 1;
}

// ---------------------------------------------------------------------------
// Scrollable areas.

int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int frame, int, int step_x, int step_y,
                              PS_AREA_DRAW draw, void* user, int)
{
    ELEMENT* e = New_Element(EL_AREA);
    if (!e)
        return 0;
    e->x1 = std::min(x0, x1), e->y1 = std::min(y0, y1), e->x2 = std::max(x0, x1), e->y2 = std::max(y0, y1);
    e->frame = frame;
    // Steps of 0 or less fall back to 10 pixels. The content size stays 0 until
    // Resize_Origin_of_Scrollable_Area_PS sets it.
    e->step_x = step_x > 0 ? step_x : 10;
    e->step_y = step_y > 0 ? step_y : 10;
    e->draw = draw;
    e->user = user;
    return e->handle;
}

namespace {

int Add_Slider(int area, int kind)
{
    ELEMENT* a = Element(area);
    if (!a || a->kind != EL_AREA)
        return 0;
    // Taken before New_Element, which may move the list and leave a pointing to freed memory; the
    // area is looked up again below for the same reason.
    const int sheet = a->sheet;
    const int a_handle = a->handle;
    // New_Element adds to the sheet on top; a slider belongs to its area's
    // sheet.
    ELEMENT* e = New_Element(kind);
    if (!e)
        return 0;
    e->sheet = sheet;
    e->area = a_handle;
    const int handle = e->handle;
    a = Element(a_handle);
    if (kind == EL_VSLIDER)
        a->vslider = handle;
    else
        a->hslider = handle;
    return handle;
}

}  // namespace

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int)
{
    return Add_Slider(area, EL_VSLIDER);
}

int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int)
{
    return Add_Slider(area, EL_HSLIDER);
}

void Set_VSlider_Speed(int slider, double fraction, double)
{
    ELEMENT* e = Element(slider);
    // The speed is kept on the area, where the wheel reads it, with one whole view as the upper
    // limit. Elements that are no slider have area 0 and are passed over.
    if (e && std::isfinite(fraction) && fraction > 0)
        if (ELEMENT* a = Element(e->area))
            a->speed = std::min(1.0, fraction);
}

void Set_HSlider_Speed(int slider, double fraction, double unused)
{
    // Both kinds of slider share the area's one speed, so the later call wins.
    Set_VSlider_Speed(slider, fraction, unused);
}

void Inquire_Scrollable_Area_PS(int area, int* x, int* y)
{
    const ELEMENT* a = Element(area);
    if (x)
        *x = a ? a->sx : 0;
    if (y)
        *y = a ? a->sy : 0;
}

void Set_Scrollable_Area_PS(int area, int x, int y)
{
    ELEMENT* a = Element(area);
    if (!a || a->kind != EL_AREA)
        return;
    const SHEET* s = Sheet(a->sheet);
    // Before the first drawing the offset is just clamped and stored, so nothing is painted before
    // the sheet itself.
    if (s && s->drawn)
        Scroll_Area_To(*a, x, y);
    else {
        a->sx = Clamp_Offset(x, a->content_w, View_W(*a));
        a->sy = Clamp_Offset(y, a->content_h, View_H(*a));
    }
}

void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height)
{
    ELEMENT* a = Element(area);
    if (!a || a->kind != EL_AREA)
        return;
    a->content_w = std::max(0, width);
    a->content_h = std::max(0, height);
    // Smaller content can leave the old offset beyond the end: at 300 with a view of 200,
    // shrinking the content to 400 brings it back to 200. Nothing is painted here.
    a->sx = Clamp_Offset(a->sx, a->content_w, View_W(*a));
    a->sy = Clamp_Offset(a->sy, a->content_h, View_H(*a));
}

void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1, int, int, int, int)
{
    ELEMENT* a = Element(area);
    if (!a || a->kind != EL_AREA)
        return;
    const SHEET* s = Sheet(a->sheet);
    // The new corners are screen positions, so the sheet's displacement is taken off before
    // storing; Screen_Rect adds it again. The sliders follow by themselves.
    const int dx = s ? s->dx : 0, dy = s ? s->dy : 0;
    a->x1 = std::min(x0, x1) - dx, a->y1 = std::min(y0, y1) - dy;
    a->x2 = std::max(x0, x1) - dx, a->y2 = std::max(y0, y1) - dy;
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag)
{
    ELEMENT* a = Element(area);
    if (a && a->kind == EL_AREA)
        a->frame = flag;
}

// ---------------------------------------------------------------------------
// Tree images.

void Draw_TreeViewImage(const ULX_TREE_IMAGE* image, int x, int y, int colour)
{
    if (!image || !image->bits || image->width <= 0 || image->height <= 0 || image->width > 256 ||
        image->height > 256)
        return;
    const int saved = pxQFgc();
    pxFgc(colour);
    // x and y are the middle of the image: a width of 16 at x = 100 covers 92 to 107.
    const int l = x - image->width / 2, t = y - image->height / 2;
    pxMask(l, t, l + image->width - 1, t + image->height - 1, image->bits, 2);
    pxFgc(saved);
}

void PS_Reset()
{
    // Forgets the sheets without restoring the screen below them or hiding the window. Handles
    // start at 1 again, so old ones must not be kept.
    P() = PS_STATE();
    LAST_SHEET_EDIT_KEY = 0;
}

// ---------------------------------------------------------------------------
// Clipboard.

void NUVSetClipboardText(const char* text)
{
    std::string t(text ? text : "");
    if (t.size() > static_cast<size_t>(NUV_CLIPBOARD_MAX))
        t.resize(NUV_CLIPBOARD_MAX);
    // The own copy serves programs without a graphical application object; the limit counts bytes.
    P().clipboard = t;
    // The system clipboard needs a QGuiApplication. The cast gives null if there is none, or just
    // a QCoreApplication.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(Screen_Dos_Text(t.c_str(), static_cast<int>(t.size())));
}

int NUVGetClipboardText(char* buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    // Used as it is without a graphical application; otherwise the system clipboard replaces it,
    // even when that is empty.
    std::string t = P().clipboard;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QString text = QGuiApplication::clipboard()->text();
        t.clear();
        for (const QChar c : text) {
            const int byte = Screen_Dos_Byte(c.unicode());
            // Characters without a counterpart become '?', which also keeps zero bytes out of the
            // text.
            t += static_cast<char>(byte ? byte : '?');
            if (t.size() >= static_cast<size_t>(NUV_CLIPBOARD_MAX))
                break;
        }
    }
    // One byte is kept for the terminator: seven characters and size 5 give four characters and
    // return 4.
    const int n = static_cast<int>(std::min(t.size(), static_cast<size_t>(size - 1)));
    std::memcpy(buffer, t.data(), static_cast<size_t>(n));
    buffer[n] = 0;
    return n;
}
