// The legacy sheet control: drawing, layout, scrolling, waiting for input
// and one pass of interaction (Sheet_Run).

#include "legacysheets/sheet.h"
#include "legacysheets/sheet_internal.h"

#include "platform/propsheet.h"
#include "platform/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

void (*sheet_hover_hook)() = nullptr;

namespace {

struct COLOURS {
    bool set = false;
    int grey = 0, black = 0, white = 0;
    int comment_back = 0, comment_text = 0;
};

COLOURS& C()
{
    static COLOURS c;
    if (!c.set) {
        c.grey = Nearest_Color_Index(190, 190, 190);
        c.black = Nearest_Color_Index(0, 0, 0);
        c.white = Nearest_Color_Index(255, 255, 255);
        c.comment_back = Nearest_RGB_Color(255, 255, 255);
        c.comment_text = Nearest_RGB_Color(0, 0, 0);
        c.set = true;
    }
    return c;
}

struct COMMENT_STATE {
    bool shown = false;
    int l = 0, t = 0, r = 0, b = 0;
};
COMMENT_STATE comment;

// Rows of 16 bits, leftmost pixel in the highest bit.
const unsigned short PICTURES[7][13] = {
    {0xFFF8, 0xFFF8, 0xC018, 0xC058, 0xC0D8, 0xD1D8, 0xDB98, 0xDF18, 0xCE18, 0xC418, 0xC018, 0xFFF8, 0xFFF8},
    {0xFFF8, 0xFFF8, 0xC018, 0xC018, 0xC018, 0xC018, 0xC018, 0xC018, 0xC018, 0xC018, 0xC018, 0xFFF8, 0xFFF8},
    {0x0F00, 0x3FC0, 0x70E0, 0x6060, 0xC630, 0xCF30, 0xCF30, 0xC630, 0x6060, 0x70E0, 0x3FC0, 0x0F00, 0},
    {0x0F00, 0x3FC0, 0x70E0, 0x6060, 0xC030, 0xC030, 0xC030, 0xC030, 0x6060, 0x70E0, 0x3FC0, 0x0F00, 0},
    {0xFFF8, 0x8008, 0x8008, 0x8008, 0x8008, 0xBFE8, 0x9FC8, 0x8F88, 0x8708, 0x8208, 0x8008, 0x8008, 0xFFF8},
    {0xFFF8, 0x8008, 0x8008, 0x8008, 0x8208, 0x8708, 0x8F88, 0x9FC8, 0xBFE8, 0x8008, 0x8008, 0x8008, 0xFFF8},
    {0x0000, 0x1F00, 0x3F80, 0x7FC0, 0x7FC0, 0x7FC0, 0x7FC0, 0x7FC0, 0x3F80, 0x1F00, 0x0000, 0x0000, 0},
};

int Even_Up(int v) { return v + (v & 1); }
int Odd_Up(int v) { return v | 1; }

int Text_Extent_Width(const char* text, int n)
{
    if (!text || n <= 0)
        return 0;
    int a, b, e[2], h;
    pxQTxX(text, n, &a, &b, e, &h);
    return e[1] - e[0];
}

int Width_In(const char* text, int font)
{
    return Sheet_Text_Width(text, font);
}

int Blend(int background, int colour, double keep)
{
    int br, bg, bb, cr, cg, cb;
    pxQCR(background, &br, &bg, &bb);
    pxQCR(colour, &cr, &cg, &cb);
    return Nearest_RGB_Color(static_cast<int>(keep * br + (1 - keep) * cr), static_cast<int>(keep * bg + (1 - keep) * cg),
                             static_cast<int>(keep * bb + (1 - keep) * cb));
}

struct SCREEN_RECT {
    int left, top, right, bottom;
};

SCREEN_RECT Screen_Of(const SHEET_SLOT& s)
{
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    return {dx + s.x0, dy + s.y0, dx + s.x1, dy + s.y1};
}

void Text(int x, int y, const char* text, int bold)
{
    if (!text)
        return;
    const int n = static_cast<int>(std::strlen(text));
    pxText(x, y, text, n);
    if (bold)
        pxText(x + 1, y, text, n);
}

// The one-bit pictures in the mask form (two bytes a row).
const unsigned char* Picture_Bits(int picture)
{
    static unsigned char bits[7][26];
    static bool built = false;
    if (!built) {
        for (int p = 0; p < 7; ++p)
            for (int r = 0; r < 13; ++r) {
                bits[p][2 * r] = static_cast<unsigned char>(PICTURES[p][r] >> 8);
                bits[p][2 * r + 1] = static_cast<unsigned char>(PICTURES[p][r] & 0xFF);
            }
        built = true;
    }
    return bits[picture];
}

void Field_Drawing(const SHEET_ITEM* item, int X, int Y, const char* text)
{
    const bool active = Sheet_Item_Active(item);
    const char* shown = text;
    int font = item->font;
    if (!active && item->second_text) {
        shown = item->second_text;
        font = 4096;
    }
    Pop_RFont(font);
    const int W = Even_Up(Text_Extent_Width(shown, static_cast<int>(std::strlen(shown))));
    if (active) {
        pxFgc(C().white);
        pxRect(X - 6, Y - 13, X + W + 6, Y + 5);
        pxFgc(item->colour);
    } else
        pxFgc(C().grey);
    Text(X, Y, shown, item->x2 == 1);
    Push_RFont();
    Sheet_Dotted_Frame(X - 7, Y - 13, X + W + 7, Y + 5, active ? C().black : C().grey);
}

void Draw_Item(const SHEET_SLOT& s, const SHEET_ITEM* item, int sx, int sy, int left, int top, int right, int bottom)
{
    const int X = left + item->x - sx, Y = top + item->y - sy;
    const int X2 = left + item->x2 - sx, Y2 = top + item->y2 - sy;
    auto outside = [&](int a, int b, int c, int d) {
        return std::max(a, c) < left || std::min(a, c) > right || std::max(b, d) < top || std::min(b, d) > bottom;
    };
    switch (item->kind) {
    case SHEET_ITEM_TEXT: {
        if (Y < top || Y > bottom + 12 || X > right)
            return;
        Pop_RFont(item->font);
        const int style = item->x2;
        if (style == 2 || style == 3) {
            pxFgc(Blend(s.background, item->colour, style == 2 ? 0.65 : 0.9));
            Text(X + 1, Y, item->text, 0);
        }
        pxFgc(item->colour);
        Text(X, Y, item->text, style == 1);
        Push_RFont();
        break;
    }
    case SHEET_ITEM_LINE:
        if (outside(X, Y, X2, Y2))
            return;
        pxFgc(item->colour);
        pxLine(X, Y, X2, Y2);
        break;
    case SHEET_ITEM_BITMAP: {
        int r, g, b;
        pxQCR(item->colour, &r, &g, &b);
        if (item->aux)
            pxDrawTransparentDIB(item->text, left + item->x, top + item->y, left + item->x2, top + item->y2, 201, -1, r,
                                 g, b);
        else
            pxDrawTransparentDIB(item->text, X, Y, X2, Y2, 201, -1, r, g, b);
        break;
    }
    case SHEET_ITEM_DRAW:
        if (item->draw)
            item->draw(X, Y, X2, Y2, item->user);
        break;
    case SHEET_ITEM_MASK: {
        if (outside(X, Y, X2, Y2))
            return;
        const SHEET_MASK* mask = static_cast<const SHEET_MASK*>(item->user);
        pxFgc(item->colour);
        pxMask(X, Y, X2, Y2, mask->bits, mask->parameter);
        break;
    }
    case SHEET_ITEM_TURNED_TEXT: {
        Pop_RFont(item->font);
        pxFgc(item->colour);
        const int n = static_cast<int>(std::strlen(item->text));
        pxBTxt(X, Y, X, Y, item->text, n, item->y2);
        if (item->x2 == 1) {
            const int d = item->y2;
            const int bx = d == 512 ? X - 1 : (d == 0 ? X + 1 : X);
            const int by = d == 1024 ? Y + 1 : (d == 256 ? Y - 1 : Y);
            pxBTxt(bx, by, bx, by, item->text, n, item->y2);
        }
        Push_RFont();
        break;
    }
    case SHEET_ITEM_CHECK_BOX:
    case SHEET_ITEM_RADIO: {
        const bool check = item->kind == SHEET_ITEM_CHECK_BOX;
        const bool on = check ? (item->value && *item->value != 0) : (item->value && *item->value == item->aux);
        Pop_RFont(item->font);
        pxFgc(Sheet_Item_Active(item) ? item->colour : C().grey);
        Text(X, Y, item->text, item->x2 == 1);
        Push_RFont();
        const ULX_TREE_IMAGE* image = static_cast<const ULX_TREE_IMAGE*>(on ? item->user : item->second_data);
        if (image)
            Draw_TreeViewImage(image, X - 13, Y - 3, item->colour);
        else if (check)
            Sheet_Draw_Picture(on ? SHEET_PICTURE_CHECK_SET : SHEET_PICTURE_CHECK_CLEAR, X - 20, Y - 10, X - 8, Y + 2,
                               pxQFgc());
        else
            Sheet_Draw_Picture(on ? SHEET_PICTURE_RADIO_SET : SHEET_PICTURE_RADIO_CLEAR, X - 20, Y - 10, X - 9, Y + 1,
                               pxQFgc());
        break;
    }
    case SHEET_ITEM_SELECT_TEXT: {
        Pop_RFont(item->font);
        const int* target = static_cast<const int*>(item->target);
        if (target && *target == item->second_value) {
            pxFgc(item->extra);
            pxRect(X - 2, Y - 10, X + Text_Extent_Width(item->text, static_cast<int>(std::strlen(item->text))) + 4,
                   Y + 2);
        }
        pxFgc(item->colour);
        Text(X, Y, item->text, item->x2 == 1);
        Push_RFont();
        break;
    }
    case SHEET_ITEM_NUMBER: {
        char buffer[SHEET_NUMBER_BUFFER];
        Sheet_Format_Number(item->text, *item->number, buffer);
        buffer[std::min(std::max(0, item->aux), SHEET_NUMBER_BUFFER - 1)] = 0;
        Field_Drawing(item, X, Y, buffer);
        break;
    }
    case SHEET_ITEM_AREA:
        if (outside(X, Y, X2, Y2))
            return;
        pxFgc(item->colour);
        pxRect(X, Y, X2, Y2);
        break;
    case SHEET_ITEM_TREE_IMAGE: {
        if (outside(X, Y, X2, Y2))
            return;
        Draw_TreeViewImage(static_cast<const ULX_TREE_IMAGE*>(item->second_data),
                           left + (item->x + item->x2) / 2 - sx, top + (item->y + item->y2) / 2 - sy, item->colour);
        break;
    }
    case SHEET_ITEM_EDIT_LINE: {
        char buffer[SHEET_FIELD_CHARS + 1];
        const size_t n = std::min(strnlen(item->text, SHEET_FIELD_CHARS), static_cast<size_t>(std::max(0, item->y2)));
        std::memcpy(buffer, item->text, n);
        buffer[n] = 0;
        Field_Drawing(item, X, Y, buffer);
        break;
    }
    case SHEET_ITEM_CHOICE: {
        const SHEET_CHOICE_ENTRY* entries = static_cast<const SHEET_CHOICE_ENTRY*>(item->target);
        // A field without entries shows nothing.
        if (!entries || item->extra <= 0)
            return;
        int index = item->value ? *item->value : 0;
        if (index < 0 || index >= item->extra)
            index = 0;
        const bool active = Sheet_Item_Active(item);
        const int W = Even_Up(item->aux);
        Pop_RFont(item->font);
        if (active) {
            pxFgc(C().white);
            pxRect(X - 6, Y - 13, X + W + 24, Y + 5);
        }
        int view[4];
        pxQVwp(&view[0], &view[1], &view[2], &view[3]);
        if (X + W + 6 < right)
            pxView(view[0], view[1], std::min(view[2], X + W + 6), view[3]);
        pxFgc(active ? entries[index].farbe : C().grey);
        Text(X, Y, entries[index].text ? entries[index].text : "", item->x2 == 1);
        pxView(view[0], view[1], view[2], view[3]);
        Push_RFont();
        Sheet_Dotted_Frame(X - 7, Y - 13, X + W + 25, Y + 5, active ? C().black : C().grey);
        Sheet_Draw_Picture(SHEET_PICTURE_ARROW_DOWN, X + W + 10, Y - 10, X + W + 22, Y + 2,
                           active ? C().black : C().grey);
        break;
    }
    case SHEET_ITEM_PICTURE_CHOICE: {
        const int w = item->x2, h = item->y2;
        const int B = Even_Up(w) + 20, H = Odd_Up(h) + 5;
        if (outside(X, Y, X + B, Y + H) || item->extra <= 0)
            return;
        const bool active = Sheet_Item_Active(item);
        if (active) {
            pxFgc(C().white);
            pxRect(X, Y, X + B, Y + H);
        }
        Sheet_Dotted_Frame(X, Y, X + B, Y + H, active ? C().black : C().grey);
        Sheet_Draw_Picture(SHEET_PICTURE_ARROW_DOWN, X + B - 15, Y + 3, X + B - 3, Y + 15,
                           active ? C().black : C().grey);
        int index = item->value ? *item->value : 0;
        if (index < 0 || index >= item->extra)
            index = 0;
        const int column = active ? 0 : 1;
        pxDrawPartialTransparentDIB(item->text, column * w, index * h, column * w + w, index * h + h, X + 3, Y + 3,
                                    X + 2 + w, Y + 2 + h, 201, -1, 255, 255, 255);
        break;
    }
    case SHEET_ITEM_BUTTON: {
        const int w = item->x2 - item->x, h = item->y2 - item->y;
        const int source = Sheet_Item_Active(item) ? w : 0;
        int r, g, b;
        pxQCR(item->extra, &r, &g, &b);
        pxDrawPartialTransparentDIB(item->text, source, item->aux, source + w - 1, item->aux + h - 1, X, Y, X2 - 1,
                                    Y2 - 1, 201, -1, r, g, b);
        break;
    }
    case SHEET_ITEM_TEXT_BOX:
        if (item->aux)
            Sheet_Dotted_Frame(X, Y, X2, Y2, Sheet_Item_Active(item) ? C().black : C().grey);
        Edit_Draw_Text(const_cast<SHEET_ITEM*>(item), X, Y, X2, Y2);
        break;
    default: break;
    }
}

// A state picture of a button (0 inactive, 1 normal, 2 under the mouse, 3
// pressed), clipped to the sheet.
void Draw_Button_State(const SHEET_ITEM* item, int state, const SCREEN_RECT& sheet, int sx, int sy)
{
    const int X = sheet.left + item->x - sx, Y = sheet.top + item->y - sy;
    const int X2 = sheet.left + item->x2 - sx, Y2 = sheet.top + item->y2 - sy;
    const int w = item->x2 - item->x, h = item->y2 - item->y;
    int view[4];
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    pxView(sheet.left, sheet.top, sheet.right, sheet.bottom);
    int r, g, b;
    pxQCR(item->extra, &r, &g, &b);
    pxDrawPartialTransparentDIB(item->text, state * w, item->aux, state * w + w - 1, item->aux + h - 1, X, Y, X2 - 1,
                                Y2 - 1, 201, -1, r, g, b);
    pxView(view[0], view[1], view[2], view[3]);
    pxFlsh();
}

void Show_Comment(const char* text, int show)
{
    if (!show) {
        if (comment.shown) {
            Restore_Screen_Rectangle(comment.l, comment.t, comment.r, comment.b);
            pxFlsh();
        }
        comment.shown = false;
        return;
    }
    if (!text)
        return;
    Pop_RFont(4096);
    std::vector<std::string> lines;
    std::string all(text);
    size_t start = 0;
    for (;;) {
        const size_t end = all.find('\n', start);
        lines.push_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    int widest = 0;
    for (const std::string& l : lines)
        widest = std::max(widest, Text_Extent_Width(l.c_str(), static_cast<int>(l.size())));
    const int w = widest + 10, h = RFONT_HEIGHT * static_cast<int>(lines.size()) + 5;
    int l = M_XPOS, t = M_YPOS + 20;
    if (l + w >= NPIXEL_X - 8)
        l = NPIXEL_X - 9 - w;
    if (t + h >= NPIXEL_Y - 8)
        t = NPIXEL_Y - 9 - h;
    comment = {true, l, t, l + w, t + h};
    int view[4];
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    const int colour = pxQFgc();
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Save_Screen_Rectangle(l, t, l + w, t + h);
    pxFgc(C().comment_back);
    pxRect(l, t, l + w, t + h);
    pxFgc(C().comment_text);
    pxLine(l, t, l + w, t);
    pxLine(l, t + h, l + w, t + h);
    pxLine(l, t, l, t + h);
    pxLine(l + w, t, l + w, t + h);
    for (size_t i = 0; i < lines.size(); ++i)
        pxText(l + 5, t + RFONT_HEIGHT * static_cast<int>(1 + i), lines[i].c_str(), static_cast<int>(lines[i].size()));
    Push_RFont();
    pxFgc(colour);
    pxView(view[0], view[1], view[2], view[3]);
    pxFlsh();
}

bool Any_Shortcut()
{
    return sheet_break_shortcut || sheet_ok_shortcut || sheet_help_shortcut || sheet_jump_shortcut;
}

bool Shortcut_Waiting()
{
    const int key = hitkey();
    return (key == KEY_ESC && sheet_break_shortcut) || (key == KEY_ENTER && sheet_ok_shortcut) ||
           (key == KEY_F1 && sheet_help_shortcut);
}

bool Inside(int x, int y, int l, int t, int r, int b)
{
    return x >= l && x <= r && y >= t && y <= b;
}

void Wait_Release()
{
    while (M_LEFT && getkeymask() != 1)
        GetNUVMessage(NUV_MSG_LEFT_UP, nullptr);
}

void Sheet_Hover_Wait(int sheet)
{
    SHEET_SLOT* s = Sheet_Slot(sheet);
    if (!s)
        return;
    NUV_MESSAGE record;
    InitNUVMessage(&record);
    if (s->stop_flag)
        record.word[NUV_MESSAGE_TIMEOUT_WORD] = 100;
    const SCREEN_RECT screen = Screen_Of(*s);
    SCREEN_RECT wait = screen;
    if (s->wait_area_flag)
        wait = {screen.left + s->wait_x1 - s->scroll_x, screen.top + s->wait_y1 - s->scroll_y,
                screen.left + s->wait_x2 - s->scroll_x, screen.top + s->wait_y2 - s->scroll_y};
    int mask = NUV_MSG_CLOSE | NUV_MSG_WHEEL | NUV_MSG_MOVE | NUV_MSG_LEFT_DOWN;
    if (Any_Shortcut() || s->break_on_key)
        mask |= NUV_MSG_KEY;
    if (s->break_on_right)
        mask |= NUV_MSG_RIGHT_DOWN;
    if (s->stop_flag)
        mask |= NUV_MSG_TIMEOUT;
    auto ends = [&](const SCREEN_RECT& r) {
        return !Inside(M_XPOS, M_YPOS, r.left, r.top, r.right, r.bottom) || M_LEFT || M_SCROLL != 0 ||
               getkeymask() == 1 || (s->break_on_key && hitkey() != -1) || (s->break_on_right && M_RIGHT) ||
               Shortcut_Waiting() || (s->stop_flag && *s->stop_flag);
    };
    for (;;) {
        if (s->stop_flag && *s->stop_flag)
            return;
        GetNUVMessage(mask, &record);
        if (sheet_hover_hook)
            sheet_hover_hook();
        s = Sheet_Slot(sheet);
        if (!s)
            return;
        if (ends(wait))
            return;
        int sx = 0, sy = 0;
        if (Sheet_Area_Exists(*s))
            Inquire_Scrollable_Area_PS(s->area, &sx, &sy);
        for (const SHEET_ITEM* item = s->first; item; item = item->next) {
            const bool button = item->kind == SHEET_ITEM_BUTTON && Sheet_Item_Active(item);
            const bool owner = item->kind == SHEET_ITEM_OWNER && (item->aux || item->text);
            if (!button && !owner)
                continue;
            const int X = screen.left + item->x - sx, Y = screen.top + item->y - sy;
            const int X2 = screen.left + item->x2 - sx, Y2 = screen.top + item->y2 - sy;
            if (!Inside(M_XPOS, M_YPOS, X, Y, X2, Y2))
                continue;
            const int cursor = button ? item->colour : item->aux;
            const char* text = button ? item->second_text : item->text;
            if (button)
                Draw_Button_State(item, 2, screen, sx, sy);
            if (cursor)
                setMouseCursor(cursor);
            if (text)
                Show_Comment(text, 1);
            for (;;) {
                GetNUVMessage(mask, &record);
                if (sheet_hover_hook)
                    sheet_hover_hook();
                if (ends(screen) || !Inside(M_XPOS, M_YPOS, X, Y, X2, Y2))
                    break;
            }
            Show_Comment(nullptr, 0);
            if (button)
                Draw_Button_State(item, 1, screen, sx, sy);
            if (cursor)
                setMouseCursor(0);
            if (M_SCROLL != 0 || getkeymask() == 1)
                return;
        }
        // What ended the wait over an item (a press, the mouse leaving the
        // sheet) ends this wait too; the next message must not take it away.
        if (ends(wait))
            return;
    }
}

void Redraw(int sheet)
{
    SHEET_SLOT* s = Sheet_Slot(sheet);
    if (!s || s->activity != 1)
        return;
    const SCREEN_RECT r = Screen_Of(*s);
    int sx = s->scroll_x, sy = s->scroll_y;
    if (Sheet_Area_Exists(*s))
        Inquire_Scrollable_Area_PS(s->area, &sx, &sy);
    Sheet_Draw_Items(sx, sy, r.left, r.top, r.right, r.bottom, sheet);
    pxFlsh();
}

void Slider_States(SHEET_SLOT& s)
{
    if (s.vslider > 0)
        Change_Activity_PS(s.vslider, s.content_height > s.y1 - s.y0 ? 1 : -1);
    if (s.hslider > 0)
        Change_Activity_PS(s.hslider, s.content_width > s.x1 - s.x0 ? 1 : -1);
}

int Field_Width(const SHEET_ITEM* item)
{
    switch (item->kind) {
    case SHEET_ITEM_CHOICE: return item->aux + 18;
    case SHEET_ITEM_EDIT_LINE: {
        Pop_RFont(item->font);
        const int x = Text_Extent_Width("X", 1);
        Push_RFont();
        return item->y2 * (x + 1);
    }
    case SHEET_ITEM_NUMBER: {
        char buffer[SHEET_NUMBER_BUFFER];
        Sheet_Format_Number(item->text, *item->number, buffer);
        return Width_In(buffer, item->font);
    }
    default: return 0;
    }
}

// Scrolls a field into view before it is edited.
void Make_Visible(int sheet, const SHEET_ITEM* item)
{
    SHEET_SLOT* s = Sheet_Slot(sheet);
    if (!s)
        return;
    int WF = 0;
    switch (item->kind) {
    case SHEET_ITEM_NUMBER: WF = Even_Up(Field_Width(item)) + 2; break;
    case SHEET_ITEM_EDIT_LINE: WF = Field_Width(item); break;
    case SHEET_ITEM_CHOICE: WF = item->aux + 18; break;
    case SHEET_ITEM_PICTURE_CHOICE: WF = item->x2 + 20; break;
    default: return;
    }
    const SCREEN_RECT r = Screen_Of(*s);
    const int SX = s->scroll_x, SY = s->scroll_y;
    int ox = item->x - SX < 9 ? item->x - 9 : SX;
    if (r.left + item->x - ox + WF + 5 >= r.right)
        ox = r.left + item->x + WF + 6 - r.right;
    ox = std::max(0, ox);
    int oy = item->y - SY < 13 ? item->y - 13 : SY;
    if (!(r.top + item->y - oy + 4 < r.bottom))
        oy = item->y + r.top + 5 - r.bottom;
    oy = std::max(0, oy);
    if (ox != SX || oy != SY) {
        s->scroll_x = ox;
        s->scroll_y = oy;
        if (Sheet_Area_Exists(*s))
            Set_Scrollable_Area_PS(s->area, ox, oy);
        Slider_States(*s);
    }
}

int Edit_Field(int sheet, SHEET_ITEM* item)
{
    SHEET_SLOT* s = Sheet_Slot(sheet);
    const SCREEN_RECT r = Screen_Of(*s);
    const int X = r.left + item->x - s->scroll_x, Y = r.top + item->y - s->scroll_y;
    int result = 0;
    switch (item->kind) {
    case SHEET_ITEM_PICTURE_CHOICE:
        result = Run_Picture_List(r.top, r.bottom, X, Y, item);
        if (item->change && item->value)
            item->change(*item->value, nullptr);
        break;
    case SHEET_ITEM_CHOICE:
        result = Run_Text_List(X, Y, item);
        if (item->change && item->value)
            item->change(*item->value, nullptr);
        break;
    case SHEET_ITEM_NUMBER:
        result = Short_Edit_Float(X - 8, Y - 14, item->text, item->number);
        if (item->change)
            item->change(0, item->number);
        break;
    case SHEET_ITEM_EDIT_LINE: {
        char work[512];
        const size_t max = static_cast<size_t>(std::min(item->aux, 511));
        const size_t n = strnlen(item->text, max);
        std::memcpy(work, item->text, n);
        work[n] = 0;
        if (item->y2 < item->aux)
            Set_Short_Edit_Text_Scrollmode(item->aux);
        result = Short_Edit_Text(X - 8, Y - 14, work, std::max(1, item->y2), 0);
        // The caller's buffer held aux characters when the field was added.
        const size_t back = strnlen(work, max);
        std::memcpy(item->text, work, back);
        item->text[back] = 0;
        break;
    }
    default: break;
    }
    M_XPOS = X;
    M_YPOS = Y - 8;
    return result;
}

}  // namespace

// ---------------------------------------------------------------------------

int Sheet_Item_Active(const SHEET_ITEM* item)
{
    return !item->active || *item->active != 0;
}

void Sheet_Dotted_Frame(int x1, int y1, int x2, int y2, int colour)
{
    pxFgc(colour);
    pxSULn(0xAAAAAAAAu);
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
    pxSLn(0);
}

void Sheet_Draw_Picture(int picture, int x1, int y1, int x2, int y2, int colour)
{
    if (picture < 0 || picture > SHEET_PICTURE_DOT)
        return;
    pxFgc(colour);
    pxMask(x1, y1, x2, y2, Picture_Bits(picture), 2);
}

void Sheet_Draw_Callback(int, int scroll_x, int scroll_y, int left, int top, int right, int bottom, void* user)
{
    const int slot = static_cast<int>(reinterpret_cast<intptr_t>(user));
    const SHEET_SLOT* s = Sheet_Slot(slot);
    if (s && s->activity == 1)
        Sheet_Draw_Items(scroll_x, scroll_y, left, top, right, bottom, slot);
}

void Sheet_Draw_Items(int sx, int sy, int left, int top, int right, int bottom, int slot)
{
    const SHEET_SLOT* s = Sheet_Slot(slot);
    if (!s)
        return;
    const int colour = pxQFgc();
    int view[4];
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    if (s->frame) {
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Draw_Funny_Area_to_PS(4, left - 2, top - 2, right + 2, bottom + 2, 0);
    }
    pxView(left, top, right, bottom);
    const int buffered = pxBuff(-1);
    pxFgc(s->background);
    pxRect(left, top, right, bottom);
    for (const SHEET_ITEM* item = s->first; item; item = item->next)
        Draw_Item(*s, item, sx, sy, left, top, right, bottom);
    pxBuff(buffered);
    pxFgc(colour);
    pxView(view[0], view[1], view[2], view[3]);
}

void Sheet_Draw_Reset()
{
    comment = COMMENT_STATE();
}

void Sheet_Layout(int sheet)
{
    SHEET_SLOT* s = Sheet_Slot(sheet);
    if (!s)
        return;
    if (Sheet_Area_Exists(*s)) {
        Resize_Origin_of_Scrollable_Area_PS(s->area, s->content_width, s->content_height);
        Set_Scrollable_Area_PS(s->area, s->scroll_x, s->scroll_y);
        Inquire_Scrollable_Area_PS(s->area, &s->scroll_x, &s->scroll_y);
    }
    Slider_States(*s);
    int dx, dy;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (Sheet_Area_Exists(*s))
        Change_Activity_PS(s->area, 1);
}

void Sheet_Redraw(int sheet)
{
    Redraw(sheet);
}

void Sheet_Set_Activity(int sheet, int activity)
{
    SHEET_SLOT* s = Sheet_Slot(sheet);
    if (!s || s->activity == activity)
        return;
    s->activity = activity;
    if (s->vslider > 0)
        Change_Activity_PS(s->vslider, activity);
    if (s->hslider > 0)
        Change_Activity_PS(s->hslider, activity);
    if (Sheet_Area_Exists(*s))
        Change_Activity_PS(s->area, activity);
}

void Sheet_Reshape(int sheet, int x0, int y0, int x1, int y1)
{
    SHEET_SLOT* s = Sheet_Slot(sheet);
    if (!s)
        return;
    if (Sheet_Area_Exists(*s))
        Reshape_Scrollable_Area_PS(s->area, x0, y0, x1, y1, 5, 10, 5, 10);
    int dx, dy;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    s->x0 = x0 - dx, s->y0 = y0 - dy, s->x1 = x1 - dx, s->y1 = y1 - dy;
}

void Sheet_Set_Scroll_Fraction(int sheet, double fx, double fy)
{
    SHEET_SLOT* s = Sheet_Slot(sheet);
    if (!s)
        return;
    if (fx >= 0 && s->hslider)
        s->scroll_x = static_cast<int>(std::max(0, s->content_width - (s->x1 - s->x0)) * std::min(fx, 1.0));
    if (fy >= 0 && s->vslider)
        s->scroll_y = static_cast<int>(std::max(0, s->content_height - (s->y1 - s->y0)) * std::min(fy, 1.0));
}

void Sheet_Get_Scroll_Fraction(int sheet, double* fx, double* fy)
{
    SHEET_SLOT* s = Sheet_Slot(sheet);
    double x = 0, y = 0;
    if (s) {
        const int rx = s->content_width - (s->x1 - s->x0), ry = s->content_height - (s->y1 - s->y0);
        if (s->hslider && rx > 0)
            x = static_cast<double>(s->scroll_x) / rx;
        if (s->vslider && ry > 0)
            y = static_cast<double>(s->scroll_y) / ry;
    }
    if (fx)
        *fx = x;
    if (fy)
        *fy = y;
}

void Sheet_Scroll_By(int sheet, int* dx, int* dy)
{
    SHEET_SLOT* s = Sheet_Slot(sheet);
    if (!s || !dx || !dy)
        return;
    if (Sheet_Area_Exists(*s))
        Inquire_Scrollable_Area_PS(s->area, &s->scroll_x, &s->scroll_y);
    auto axis = [](int& offset, int* delta, int range) {
        offset += *delta;
        if (offset < 0) {
            *delta -= offset;
            offset = 0;
        }
        if (offset > range) {
            *delta -= offset - range;
            offset = range;
        }
    };
    if (s->hslider)
        axis(s->scroll_x, dx, s->content_width - (s->x1 - s->x0));
    if (s->vslider)
        axis(s->scroll_y, dy, s->content_height - (s->y1 - s->y0));
}

void Sheet_Get_Scroll_Position(int sheet, int* dx, int* dy)
{
    Sheet_Scroll_By(sheet, dx, dy);
}

void Sheet_Inquire_Area(int sheet, int* x, int* y)
{
    SHEET_SLOT* s = Sheet_Slot(sheet);
    if (!s)
        return;
    if (Sheet_Area_Exists(*s))
        Inquire_Scrollable_Area_PS(s->area, x, y);
    else {
        if (x)
            *x = s->scroll_x;
        if (y)
            *y = s->scroll_y;
    }
}

void Sheet_Update_Scroll_Position(int sheet)
{
    SHEET_SLOT* s = Sheet_Slot(sheet);
    if (s && Sheet_Area_Exists(*s))
        Inquire_Scrollable_Area_PS(s->area, &s->scroll_x, &s->scroll_y);
}

void Sheet_Get_Screen_Origin(int sheet, int* x, int* y)
{
    SHEET_SLOT* s = Sheet_Slot(sheet);
    if (!s)
        return;
    int dx, dy;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (x)
        *x = dx + s->x0;
    if (y)
        *y = dy + s->y0;
}

void Sheet_Get_Size(int sheet, int* width, int* height)
{
    SHEET_SLOT* s = Sheet_Slot(sheet);
    if (!s)
        return;
    if (width)
        *width = s->x1 - s->x0;
    if (height)
        *height = s->y1 - s->y0;
}

void Sheet_Get_Extent(int sheet, int* width, int* height)
{
    SHEET_SLOT* s = Sheet_Slot(sheet);
    if (!s)
        return;
    if (width)
        *width = s->content_width;
    if (height)
        *height = s->content_height;
}

void Sheet_Scroll_To(int sheet, int x1, int y1, int x2, int y2)
{
    SHEET_SLOT* s = Sheet_Slot(sheet);
    if (!s)
        return;
    const int VW = s->x1 - s->x0, VH = s->y1 - s->y0;
    const int CW = s->content_width, CH = s->content_height;
    const int SX = s->scroll_x, SY = s->scroll_y;
    const int X1 = std::max(0, x1), Y1 = std::max(0, y1), X2 = std::min(x2, CW), Y2 = std::min(y2, CH);
    int cx;
    bool horizontally_visible = false;
    if (X1 < SX)
        cx = X1;
    else if (X2 > SX + VW)
        cx = X2 - X1 < VW ? X2 - VW : X1;
    else {
        horizontally_visible = true;
        if (Y1 >= SY && Y2 <= SY + VH)
            return;   // visible: nothing moves, nothing waits
        cx = X2 - X1 < VW ? X2 - VW : X1;
    }
    int cy;
    if (horizontally_visible && Y1 < SY)
        cy = Y1;
    else if (Y2 - Y1 >= VH)
        cy = Y1;
    else if (Y1 >= SY)
        cy = Y2 - VH;
    else
        cy = Y1;
    cx = std::min(std::max(0, cx), CW - VW);
    cy = std::min(std::max(0, cy), CH - VH);
    for (int k = 1; k <= 10; ++k) {
        s->scroll_x = SX + k * (cx - SX) / 10;
        s->scroll_y = SY + k * (cy - SY) / 10;
        Sheet_Layout(sheet);
        s = Sheet_Slot(sheet);
        // The area may keep the offsets within its own range; the control
        // keeps its target.
        s->scroll_x = SX + k * (cx - SX) / 10;
        s->scroll_y = SY + k * (cy - SY) / 10;
        Screen_Pace(30);
    }
}

void Sheet_Wait(int sheet)
{
    Sheet_Hover_Wait(sheet);
}

int Sheet_Run(int sheet)
{
    SHEET_SLOT* s = Sheet_Slot(sheet);
    if (!s)
        return 0;
    if (!M_LEFT)
        Sheet_Hover_Wait(sheet);
    if (getkeymask() == 1)
        return 0;
    s = Sheet_Slot(sheet);
    if (!s)
        return 0;
    if (!M_LEFT) {
        if (!Any_Shortcut())
            return 0;
        const int key = hitkey();
        if (key == -1)
            return 0;
        int value = 0;
        int* target = nullptr;
        if (key == KEY_ESC && sheet_break_shortcut)
            value = s->break_value, target = s->break_target;
        else if (key == KEY_ENTER && sheet_ok_shortcut)
            value = s->ok_value, target = s->ok_target;
        else if (key == KEY_F1 && sheet_help_shortcut)
            value = s->help_value, target = s->help_target;
        else
            return 0;
        if (!target)
            return 0;   // the key stays for the dialog
        *target = value;
        getkey();
        return 1;
    }
    const SCREEN_RECT r = Screen_Of(*s);
    if (Sheet_Area_Exists(*s))
        Inquire_Scrollable_Area_PS(s->area, &s->scroll_x, &s->scroll_y);
    if (!s->first) {
        Wait_Release();
        return 0;
    }
    bool cleared = false;
    for (SHEET_ITEM* item = s->first; item; item = item->next)
        if (item->kind == SHEET_ITEM_SELECT_TEXT && item->target && *static_cast<int*>(item->target) != 0) {
            *static_cast<int*>(item->target) = 0;
            cleared = true;
        }
    const int mx = M_XPOS, my = M_YPOS;
    const int sx = s->scroll_x, sy = s->scroll_y;
    SHEET_ITEM* hit = nullptr;
    for (SHEET_ITEM* item = s->first; item && !hit; item = item->next) {
        const int X = r.left + item->x - sx, Y = r.top + item->y - sy;
        const int X2 = r.left + item->x2 - sx, Y2 = r.top + item->y2 - sy;
        switch (item->kind) {
        case SHEET_ITEM_CHECK_BOX:
        case SHEET_ITEM_RADIO: {
            if (!Sheet_Item_Active(item))
                break;
            const int right = item->text ? X + Width_In(item->text, item->font) : X - 9;
            if (Inside(mx, my, X - 20, Y - 10, right, Y + 2))
                hit = item;
            break;
        }
        case SHEET_ITEM_SELECT_TEXT:
            if (Inside(mx, my, X - 2, Y - 9, X + Width_In(item->text, item->font) + 2, Y + 2))
                hit = item;
            break;
        case SHEET_ITEM_NUMBER:
        case SHEET_ITEM_EDIT_LINE:
        case SHEET_ITEM_CHOICE:
            // A choice field without entries takes no click.
            if (item->kind == SHEET_ITEM_CHOICE && (item->extra <= 0 || !item->target))
                break;
            if (Sheet_Item_Active(item) && Inside(mx, my, X - 6, Y - 13, X + Field_Width(item) + 6, Y + 5) &&
                item->y - sy > 11 && Y + 2 < r.bottom)
                hit = item;
            break;
        case SHEET_ITEM_PICTURE_CHOICE:
            if (item->extra > 0 && Sheet_Item_Active(item) && Inside(mx, my, X, Y, X + item->x2 + 20, Y + item->y2 + 5))
                hit = item;
            break;
        case SHEET_ITEM_OWNER:
        case SHEET_ITEM_TEXT_BOX:
            if (Inside(mx, my, X, Y, X2, Y2))
                hit = item;
            break;
        case SHEET_ITEM_BUTTON:
            if (Sheet_Item_Active(item) && Inside(mx, my, X, Y, X2, Y2))
                hit = item;
            break;
        default: break;
        }
    }
    if (hit) {
        switch (hit->kind) {
        case SHEET_ITEM_CHECK_BOX:
            if (hit->value) {
                *hit->value = *hit->value == 0 ? 1 : 0;
                if (hit->change)
                    hit->change(*hit->value, nullptr);
            }
            break;
        case SHEET_ITEM_RADIO:
            if (hit->value) {
                *hit->value = hit->aux;
                if (hit->change)
                    hit->change(*hit->value, nullptr);
            }
            break;
        case SHEET_ITEM_SELECT_TEXT:
        case SHEET_ITEM_OWNER:
            if (hit->target)
                *static_cast<int*>(hit->target) = hit->second_value;
            break;
        case SHEET_ITEM_BUTTON:
            Draw_Button_State(hit, 3, r, sx, sy);
            Wait_Release();
            Draw_Button_State(hit, 1, r, sx, sy);
            if (hit->value)
                *hit->value = hit->font;
            break;
        case SHEET_ITEM_TEXT_BOX: {
            const int X = r.left + hit->x - sx, Y = r.top + hit->y - sy;
            Sheet_Text_Box_Edit(sheet, hit, X, Y, r.left + hit->x2 - sx, r.top + hit->y2 - sy);
            return 0;
        }
        default: {
            // The field editors, and on to the next fields while they say so.
            Wait_Release();
            while (hitkey() != -1)
                getkey();
            int go_on = Edit_Field(sheet, hit);
            for (SHEET_ITEM* next = hit->next; go_on && next; next = next->next) {
                const bool field = next->kind == SHEET_ITEM_NUMBER || next->kind == SHEET_ITEM_EDIT_LINE ||
                                   next->kind == SHEET_ITEM_CHOICE || next->kind == SHEET_ITEM_PICTURE_CHOICE;
                if (!field || !Sheet_Item_Active(next))
                    continue;
                Make_Visible(sheet, next);
                Redraw(sheet);
                go_on = Edit_Field(sheet, next);
            }
            Redraw(sheet);
            return 1;
        }
        }
        Redraw(sheet);
        Wait_Release();
        return 1;
    }
    if (cleared) {
        Redraw(sheet);
        Wait_Release();
        return 1;
    }
    Wait_Release();
    return 0;
}
