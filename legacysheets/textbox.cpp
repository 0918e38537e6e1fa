// The multi-line text box of the legacy sheets: layout with word wrap,
// drawing, and the edit mode with mouse, keys, clipboard and the special
// characters.

#include "legacysheets/sheet_internal.h"

#include "platform/propsheet.h"
#include "platform/screen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int LINE_PITCH = 14;
constexpr int PASTE_MAX = 5000;

SHEET_TEXT_EDIT* active_box = nullptr;

struct BOX_COLOURS {
    bool set = false;
    int cursor = 0, selection = 0, gauge = 0, scroll = 0;
};

BOX_COLOURS& Colours()
{
    static BOX_COLOURS c;
    if (!c.set) {
        c.cursor = Nearest_RGB_Color(0, 0, 255);
        c.selection = Nearest_RGB_Color(153, 180, 209);
        c.gauge = Nearest_RGB_Color(255, 140, 140);
        c.scroll = Nearest_RGB_Color(88, 199, 143);
        c.set = true;
    }
    return c;
}

// Width of n characters from p in the measure of the box: 8 x n - 3 with
// font 0 (fixed cells), the extent of the font otherwise.
int Extent(const SHEET_TEXT_EDIT* e, const char* p, int n)
{
    if (n <= 0)
        return 0;
    if (e && e->font == 0)
        return 8 * n - 3;
    int a, b, ext[2], h;
    pxQTxX(p, n, &a, &b, ext, &h);
    return ext[1] - ext[0];
}

// The offset of boundary k of a line: width of k characters + 2 (8 k - 1
// with font 0; 2 for k = 0).
int Boundary(const SHEET_TEXT_EDIT* e, const char* line, int k)
{
    if (k == 0)
        return 2;
    if (e->font == 0)
        return 8 * k - 1;
    return Extent(e, line, k) + 2;
}

char* Text_End(SHEET_TEXT_EDIT* e)
{
    return e->text + e->length;
}

// The last character of the text (the end mark); the text itself for an
// empty text.
char* Last_Char(SHEET_TEXT_EDIT* e)
{
    return e->length > 0 ? e->text + e->length - 1 : e->text;
}

void Store_Line(SHEET_TEXT_EDIT* e, int index, char* start)
{
    if (index >= e->table_capacity) {
        // A full table is replaced by one four times as large.
        const int capacity = e->table_capacity * 4;
        char** table = static_cast<char**>(std::calloc(static_cast<size_t>(capacity), sizeof(char*)));
        if (!table)
            std::abort();
        std::memcpy(table, e->lines, sizeof(char*) * static_cast<size_t>(e->table_capacity));
        std::free(e->lines);
        e->lines = table;
        e->table_capacity = capacity;
    }
    e->lines[index] = start;
}

// The line of a position: the last line whose start is at or before it.
int Line_Of(const SHEET_TEXT_EDIT* e, const char* p)
{
    int line = 0;
    for (int i = 0; i < e->line_count - 1; ++i)
        if (e->lines[i] <= p)
            line = i;
    return line;
}

// Characters of line i up to (without) its line break or the next line.
int Line_Length(const SHEET_TEXT_EDIT* e, int i)
{
    if (i < 0 || i >= e->line_count - 1)
        return 0;
    const char* start = e->lines[i];
    const char* end = e->lines[i + 1];
    int n = static_cast<int>(end - start);
    if (n > 0 && start[n - 1] == '\n')
        --n;
    return n;
}

void Layout(SHEET_TEXT_EDIT* e, int width)
{
    char* p = e->text;
    char* end = Text_End(e);
    int index = 0;
    while (p < end) {
        Store_Line(e, index++, p);
        if (*p == '\n') {
            ++p;
            continue;
        }
        if (p + 1 >= end || p[1] == '\n') {
            // A first character followed by a break or the end.
            p += (p + 1 < end) ? 2 : 1;
            continue;
        }
        int n = 1;
        char* next = nullptr;
        while (p + n <= end) {
            if (p[n - 1] == '\n') {
                next = p + n;
                break;
            }
            if (p + n == end) {
                next = end;
                break;
            }
            if (Extent(e, p, n + 1) > width - 20) {
                // p[n] is the first character that does not fit; a break
                // right there goes with the line; else the last blank at or
                // before it, back to the second character, ends the line.
                char* cut = p + n;
                if (*cut == '\n') {
                    next = cut + 1;
                    break;
                }
                next = cut;
                for (char* q = cut; q > p; --q)
                    if (*q == ' ') {
                        next = q + 1;
                        break;
                    }
                break;
            }
            ++n;
        }
        p = next ? next : end;
    }
    Store_Line(e, index++, end);
    e->line_count = index;
}

void Draw_Cursor(SHEET_TEXT_EDIT* e)
{
    if (e->cursor_x) {
        pxFgc(e->background);
        pxLine(e->cursor_x, e->cursor_y - 10, e->cursor_x, e->cursor_y + 4);
        e->cursor_x = 0;
    }
    const int line = Line_Of(e, e->cursor);
    const int shown = line - e->first_line;
    if (shown < 0 || shown > e->visible_lines)
        return;
    const int y = e->y1 + 16 + LINE_PITCH * shown;
    const char* start = e->lines[line];
    int x = e->x1 + 7;
    if (e->cursor != start) {
        Pop_RFont(e->font);
        x = e->x1 + 9 + Extent(e, start, static_cast<int>(e->cursor - start));
        Push_RFont();
    }
    pxFgc(Colours().cursor);
    pxLine(x, y - 10, x, y + 4);
    e->cursor_x = x;
    e->cursor_y = y;
}

void Draw_Box(SHEET_TEXT_EDIT* e)
{
    if (e->item)
        Edit_Draw_Text(e->item, e->x1, e->y1, e->x2, e->y2);
}

void Scroll_To_Cursor(SHEET_TEXT_EDIT* e)
{
    const int line = Line_Of(e, e->cursor);
    if (line < e->first_line) {
        e->first_line = line;
        Draw_Box(e);
    } else if (line > e->first_line + e->visible_lines) {
        e->first_line = line - e->visible_lines;
        Draw_Box(e);
    }
}

void Clamp_Cursor(SHEET_TEXT_EDIT* e)
{
    if (e->cursor < e->text)
        e->cursor = e->text;
    if (e->cursor > Last_Char(e))
        e->cursor = Last_Char(e);
}

void Cursor_From_Mouse(SHEET_TEXT_EDIT* e)
{
    int line = (M_YPOS - e->y1 - 7) / LINE_PITCH + e->first_line;
    line = std::max(0, line);
    if (line >= e->line_count - 1) {
        e->cursor = Last_Char(e);
        return;
    }
    const char* start = e->lines[line];
    const int n = Line_Length(e, line);
    const int mx = M_XPOS - e->x1 - 7;
    Pop_RFont(e->font);
    int k = 0;
    while (k < n && Boundary(e, start, k) <= mx)
        ++k;
    int best = k;
    if (k > 0 && Boundary(e, start, k) > mx) {
        // The nearer of boundary k and the one before (ties to the later).
        const int before = mx - Boundary(e, start, k - 1);
        const int after = Boundary(e, start, k) - mx;
        best = before < after ? k - 1 : k;
    }
    Push_RFont();
    e->cursor = e->lines[line] + best;
    Clamp_Cursor(e);
}

void Redraw_With_Cursor(SHEET_TEXT_EDIT* e)
{
    Draw_Box(e);
    Scroll_To_Cursor(e);
    Draw_Cursor(e);
}

void Clear_Selection(SHEET_TEXT_EDIT* e)
{
    e->selection_start = e->selection_end = nullptr;
}

bool Has_Selection(const SHEET_TEXT_EDIT* e)
{
    return e->selection_start && e->selection_end && e->selection_start != e->selection_end;
}

void Move_Cursor(SHEET_TEXT_EDIT* e, int characters, int lines)
{
    Clear_Selection(e);
    Draw_Box(e);
    e->cursor += characters;
    Clamp_Cursor(e);
    if (lines) {
        const int line = Line_Of(e, e->cursor);
        const int last = e->line_count - 2;
        if ((lines < 0 && line == 0) || (lines > 0 && line >= last)) {
            Scroll_To_Cursor(e);
            Draw_Cursor(e);
            return;
        }
        Pop_RFont(e->font);
        const int column = Extent(e, e->lines[line], static_cast<int>(e->cursor - e->lines[line]));
        const int target = std::min(std::max(0, line + lines), last);
        const char* start = e->lines[target];
        const int n = Line_Length(e, target);
        int j = 0;
        while (j < n && Boundary(e, start, j) < column)
            ++j;
        Push_RFont();
        // On a wrapped line the walk stops at its last character.
        e->cursor = e->lines[target] + j;
    }
    Clamp_Cursor(e);
    Scroll_To_Cursor(e);
    Draw_Cursor(e);
}

void Delete_Selection(SHEET_TEXT_EDIT* e)
{
    if (!Has_Selection(e))
        return;
    char* start = std::min(e->selection_start, e->selection_end);
    char* end = std::max(e->selection_start, e->selection_end);
    const size_t tail = static_cast<size_t>(Text_End(e) - end);
    std::memmove(start, end, tail);
    std::memset(start + tail, 0, static_cast<size_t>(end - start));
    e->length -= static_cast<int>(end - start);
    Clear_Selection(e);
    e->cursor = start;
    Clamp_Cursor(e);
    Redraw_With_Cursor(e);
}

// Inserts c at the cursor while the text is below its maximum length.
bool Insert(SHEET_TEXT_EDIT* e, int c)
{
    if (e->length >= e->max_length)
        return false;
    char* at = e->cursor;
    std::memmove(at + 1, at, static_cast<size_t>(Text_End(e) - at));
    *at = static_cast<char>(c == 13 ? 10 : c);
    ++e->length;
    e->text[e->length] = 0;
    ++e->cursor;
    return true;
}

void Copy_Selection(SHEET_TEXT_EDIT* e)
{
    if (!Has_Selection(e))
        return;
    const char* start = std::min(e->selection_start, e->selection_end);
    const char* end = std::max(e->selection_start, e->selection_end);
    const std::string text(start, static_cast<size_t>(end - start));
    NUVSetClipboardText(text.c_str());
}

void Draw_Gauges(SHEET_TEXT_EDIT* e)
{
    if (e->max_length > 0) {
        pxFgc(Colours().gauge);
        const int length = static_cast<int>(static_cast<float>(e->length) / e->max_length * (e->x2 - e->x1 - 7));
        pxRect(e->x1 + 2, e->y2 - 3, e->x1 + 2 + length, e->y2 - 2);
    }
    if (e->line_count > e->visible_lines && e->line_count > 1) {
        const float span = static_cast<float>(e->y2 - e->y1 - 4);
        const float entries = static_cast<float>(e->line_count - 1);
        pxFgc(Colours().scroll);
        pxRect(e->x2 - 3, e->y1 + 2 + static_cast<int>(e->first_line / entries * span), e->x2 - 2,
               e->y1 + 2 + static_cast<int>((e->first_line + e->visible_lines + 1) / entries * span));
    }
    pxFlsh();
}

int Special_Character_Action()
{
    return Edit_Insert_Special_Character();
}

bool Inside_Box(const SHEET_TEXT_EDIT* e)
{
    return M_XPOS >= e->x1 && M_XPOS <= e->x2 && M_YPOS >= e->y1 && M_YPOS <= e->y2;
}

void Handle_Key(SHEET_TEXT_EDIT* e, int key)
{
    switch (key) {
    case 1:   // Ctrl+A: everything before the end mark
        e->selection_start = e->text;
        e->selection_end = Last_Char(e);
        e->cursor = e->selection_end;
        break;
    case 3:   // Ctrl+C
        Copy_Selection(e);
        return;
    case 24:   // Ctrl+X
        Copy_Selection(e);
        Delete_Selection(e);
        break;
    case 22: {   // Ctrl+V
        Delete_Selection(e);
        char* buffer = static_cast<char*>(std::malloc(PASTE_MAX + 1));
        if (!buffer)
            break;
        const int n = NUVGetClipboardText(buffer, PASTE_MAX + 1);
        for (int i = 0; i < n && e->length < e->max_length; ++i)
            Insert(e, static_cast<unsigned char>(buffer[i]));
        std::free(buffer);
        break;
    }
    case KEY_BACKSPACE:
        if (Has_Selection(e))
            Delete_Selection(e);
        else if (e->cursor > e->text) {
            char* at = e->cursor - 1;
            std::memmove(at, at + 1, static_cast<size_t>(Text_End(e) - at - 1));
            --e->length;
            e->text[e->length] = 0;
            e->cursor = at;
        }
        break;
    case KEY_ENTER:
        Delete_Selection(e);
        Insert(e, 10);
        break;
    case KEY_HOME:
        Clear_Selection(e);
        e->cursor = e->lines[Line_Of(e, e->cursor)];
        break;
    case KEY_END: {
        Clear_Selection(e);
        const int line = Line_Of(e, e->cursor);
        const char* next = e->lines[line + 1];
        e->cursor = e->lines[line] + std::max<long>(0, next - e->lines[line] - 1);
        break;
    }
    case KEY_CTRL_END:
        Clear_Selection(e);
        e->cursor = Last_Char(e);
        break;
    case KEY_CTRL_HOME:
        Clear_Selection(e);
        e->cursor = e->text;
        break;
    case KEY_UP: Move_Cursor(e, 0, -1); return;
    case KEY_DOWN: Move_Cursor(e, 0, 1); return;
    case KEY_PGUP: Move_Cursor(e, 0, -e->visible_lines); return;
    case KEY_PGDN: Move_Cursor(e, 0, e->visible_lines); return;
    case KEY_LEFT: Move_Cursor(e, -1, 0); return;
    case KEY_RIGHT: Move_Cursor(e, 1, 0); return;
    case KEY_DEL:
        if (Has_Selection(e))
            Delete_Selection(e);
        else if (e->length > 0 && e->cursor < Last_Char(e)) {
            char* at = e->cursor;
            std::memmove(at, at + 1, static_cast<size_t>(Text_End(e) - at - 1));
            --e->length;
            e->text[e->length] = 0;
        }
        break;
    default:
        if (key >= 32 && key <= 255) {
            Delete_Selection(e);
            Insert(e, key);
        }
        break;
    }
    Clamp_Cursor(e);
    Redraw_With_Cursor(e);
}

}  // namespace

int Edit_Insert_Special_Character()
{
    const int c = Get_UserSelected_SpecialCharacter();
    if (c < 0)
        return c;
    SHEET_TEXT_EDIT* e = active_box;
    if (!e)
        return c;
    Delete_Selection(e);
    if (e->length >= e->max_length)
        return e->max_length;
    Insert(e, c);
    Redraw_With_Cursor(e);
    return 10;
}

void Edit_Draw_Text(SHEET_ITEM* item, int x1, int y1, int x2, int y2)
{
    if (!item || item->kind != SHEET_ITEM_TEXT_BOX || !item->second_data)
        return;
    SHEET_TEXT_EDIT* e = static_cast<SHEET_TEXT_EDIT*>(item->second_data);
    e->x1 = x1, e->y1 = y1, e->x2 = x2, e->y2 = y2;
    if (e != active_box) {
        e->length = static_cast<int>(strnlen(e->text, static_cast<size_t>(e->max_length)));
        if (e->cursor < e->text || e->cursor > e->text + e->length)
            e->cursor = e->text;
    }
    int view[4];
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    const int l = std::max(view[0], x1 + 1), t = std::max(view[1], y1 + 1);
    const int r = std::min(view[2], x2 - 1), b = std::min(view[3], y2 - 1);
    if (l > r || t > b)
        return;
    pxView(l, t, r, b);
    pxFgc(item->extra);
    pxRect(l, t, r, b);
    e->visible_lines = std::max(0, (y2 - y1 - 22) / LINE_PITCH);
    Pop_RFont(e->font);
    Layout(e, x2 - x1);
    const bool selected = Has_Selection(e);
    const char* s0 = selected ? std::min(e->selection_start, e->selection_end) : nullptr;
    const char* s1 = selected ? std::max(e->selection_start, e->selection_end) : nullptr;
    for (int i = e->first_line; i < e->line_count - 1 && i <= e->first_line + e->visible_lines; ++i) {
        const int index = i - e->first_line;
        const int y = y1 + 16 + LINE_PITCH * index;
        const char* start = e->lines[i];
        const int n = Line_Length(e, i);
        const char* end = start + n;
        if (selected && s0 < end + 1 && s1 > start) {
            const char* a = std::max(s0, start);
            const char* z = std::min(s1, end);
            const int xa = x1 + 7 + Extent(e, start, static_cast<int>(a - start)) + 1;
            const int xz = x1 + 7 + Extent(e, start, static_cast<int>(z - start)) + 1;
            pxFgc(Colours().selection);
            pxRect(xa, y - 10, std::max(xa, xz), y + 2);
        }
        pxFgc(item->colour);
        if (e->font == 0) {
            for (int k = 0; k < n; ++k)
                pxText(x1 + 7 + 8 * k, y, start + k, 1);
        } else
            pxText(x1 + 7, y, start, n);
    }
    e->cursor_x = 0;
    Push_RFont();
    pxView(view[0], view[1], view[2], view[3]);
}

void Sheet_Text_Box_Edit(int sheet, SHEET_ITEM* item, int x1, int y1, int x2, int y2)
{
    SHEET_TEXT_EDIT* e = item ? static_cast<SHEET_TEXT_EDIT*>(item->second_data) : nullptr;
    const SHEET_SLOT* slot = Sheet_Slot(sheet);
    if (!e || !slot)
        return;
    int view[4];
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const int sl = dx + slot->x0, st = dy + slot->y0, sr = dx + slot->x1, sb = dy + slot->y1;
    pxView(std::max(sl, x1), std::max(st, y1), std::min(sr, x2), std::min(sb, y2));
    e->x1 = x1, e->y1 = y1, e->x2 = x2, e->y2 = y2;
    active_box = e;
    e->text_colour = item->colour;
    e->background = item->extra;
    e->text = item->text;
    e->length = static_cast<int>(strnlen(e->text, static_cast<size_t>(e->max_length)));
    Pop_RFont(e->font);
    Draw_Box(e);
    Cursor_From_Mouse(e);
    Draw_Cursor(e);
    Draw_Gauges(e);
    GetNUVMessage(NUV_MSG_LEFT_UP, nullptr);
    NUV_MENU_ENTRY entry;
    entry.text = "Sonderzeichen";
    entry.enabled = 1;
    entry.checked = 0;
    entry.id = "_SPEC";
    entry.submenu = nullptr;
    entry.action = Special_Character_Action;
    NUV_MENU menu;
    menu.count = 1;
    menu.flags = 13;
    menu.entries = &entry;
    for (;;) {
        if (getkeymask() == 1)
            break;
        const int got = GetNUVMessage(NUV_MSG_LEFT_DOWN | NUV_MSG_RIGHT_DOWN | NUV_MSG_WHEEL | NUV_MSG_KEY |
                                          NUV_MSG_CLOSE,
                                      nullptr);
        if (got == NUV_MSG_CLOSE)
            break;
        if (M_SCROLL != 0) {
            if (M_SCROLL < 0 && e->first_line + e->visible_lines < e->line_count - 2) {
                ++e->first_line;
                Move_Cursor(e, 0, 1);
            } else if (M_SCROLL > 0 && e->first_line > 0) {
                --e->first_line;
                Move_Cursor(e, 0, -1);
            }
            Draw_Box(e);
            Draw_Cursor(e);
            M_SCROLL = 0;
        }
        if (got == NUV_MSG_LEFT_DOWN) {
            // The first click outside ends the edit and stays pending.
            if (!Inside_Box(e))
                break;
            Cursor_From_Mouse(e);
            const int px = M_XPOS, py = M_YPOS;
            char* anchor = e->cursor;
            bool dragging = false;
            while (M_LEFT && getkeymask() != 1) {
                NUV_MESSAGE record;
                InitNUVMessage(&record);
                record.word[NUV_MESSAGE_TIMEOUT_WORD] = 50;
                GetNUVMessage(NUV_MSG_TIMEOUT | NUV_MSG_MOVE | NUV_MSG_LEFT_UP, &record);
                if (!M_LEFT)
                    break;
                if (std::abs(M_XPOS - px) > 5 || std::abs(M_YPOS - py) > 5)
                    dragging = true;
                if (!dragging)
                    continue;
                if (M_YPOS >= e->y2 && e->first_line + e->visible_lines < e->line_count - 2) {
                    ++e->first_line;
                    Draw_Box(e);
                    Screen_Pace(50);
                } else if (M_YPOS <= e->y1 && e->first_line > 0) {
                    --e->first_line;
                    Draw_Box(e);
                    Screen_Pace(50);
                }
                Cursor_From_Mouse(e);
                if (e->cursor != anchor) {
                    e->selection_start = std::min(anchor, e->cursor);
                    e->selection_end = std::max(anchor, e->cursor);
                    Draw_Box(e);
                }
                Draw_Cursor(e);
            }
            if (!dragging || !Has_Selection(e)) {
                Clear_Selection(e);
                Draw_Box(e);
            }
            Draw_Cursor(e);
        } else if (got == NUV_MSG_RIGHT_DOWN) {
            while (M_RIGHT && getkeymask() != 1)
                GetNUVMessage(NUV_MSG_RIGHT_UP, nullptr);
            Menue_Manager(&menu);
            Redraw_With_Cursor(e);
        }
        const int key = getkey();
        if (key != -1)
            Handle_Key(e, key);
        Draw_Gauges(e);
    }
    if (e->cursor_x) {
        pxFgc(e->background);
        pxLine(e->cursor_x, e->cursor_y - 10, e->cursor_x, e->cursor_y + 4);
        e->cursor_x = 0;
    }
    e->first_line = 0;
    Clear_Selection(e);
    Draw_Box(e);
    e->cursor_x = 0;
    Push_RFont();
    pxView(view[0], view[1], view[2], view[3]);
    pxFlsh();
    active_box = nullptr;
}

void Sheet_Text_Box_Forget(SHEET_TEXT_EDIT* edit)
{
    if (active_box == edit)
        active_box = nullptr;
}

int Sheet_Text_Box_Active()
{
    return active_box ? 1 : 0;
}
