// The in-place editors, the menus and the special-character table of the
// property sheets.

#include "platform/propsheet.h"
#include "platform/screen.h"
#include "platform/screen_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int EDIT_FONT = 0x1000;
constexpr int EDIT_CHARS_MAX = 511;

int scroll_mode = 0;

int Width(const std::string& text, size_t n)
{
    int a, b, e[2], h;
    pxQTxX(text.c_str(), static_cast<int>(std::min(n, text.size())), &a, &b, e, &h);
    return e[1] - e[0];
}

// The place of an editor or popup on the screen: what lay under it, the
// drawing view and the drawing colour, given back by Restore.
class Screen_Place {
public:
    Screen_Place(int l, int t, int r, int b) : l_(l), t_(t), r_(r), b_(b)
    {
        Save_Screen_Rectangle(l, t, r, b);
        pxQVwp(&view_[0], &view_[1], &view_[2], &view_[3]);
        colour_ = pxQFgc();
    }
    void Restore() const
    {
        Restore_Screen_Rectangle(l_, t_, r_, b_);
        pxView(view_[0], view_[1], view_[2], view_[3]);
        pxFgc(colour_);
    }

private:
    int l_, t_, r_, b_;
    int view_[4];
    int colour_;
};

// The field editor shared by numbers and texts. filter decides which keys
// may be typed. Returns 1 (go on), 0 (ended otherwise); cancelled is set
// for Esc.
int Edit_Field(int x, int y, int width, std::string& text, size_t max_length, bool (*filter)(int), bool* cancelled)
{
    *cancelled = false;
    LAST_SHEET_EDIT_KEY = 0;
    if (text.size() > max_length)
        text.resize(max_length);
    Pop_RFont(EDIT_FONT);
    const int height = 19;
    const int l = x, t = y, r = x + std::max(20, width), b = y + height;
    const Screen_Place place(l, t, r, b);
    size_t cursor = text.size();
    size_t first = 0;      // first character shown
    bool replace = true;   // the first typed key replaces the whole text
    auto draw = [&]() {
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(0xFFFFFF);
        pxRect(l, t, r, b);
        pxFgc(0x000000);
        pxLine(l, t, r, t);
        pxLine(l, t, l, b);
        pxLine(l, b, r, b);
        pxLine(r, t, r, b);
        // Keep the cursor inside the field.
        if (cursor < first)
            first = cursor;
        while (first < cursor && Width(text.substr(first), cursor - first) > r - l - 8)
            ++first;
        pxView(l + 1, t + 1, r - 1, b - 1);
        const std::string shown = text.substr(first);
        if (replace && !text.empty()) {
            pxFgc(0x99B4D1);
            pxRect(l + 3, t + 3, std::min(r - 2, l + 4 + Width(shown, shown.size())), b - 3);
        }
        pxFgc(0x000000);
        pxText(l + 4, t + 14, shown.c_str(), -1);
        const int cx = l + 4 + Width(shown, cursor - first);
        pxFgc(0x0000FF);
        pxLine(cx, t + 3, cx, b - 3);
        pxFlsh();
    };
    draw();
    int result = 0;
    for (;;) {
        const int got = GetNUVMessage(NUV_MSG_LEFT_DOWN | NUV_MSG_KEY | NUV_MSG_CLOSE, nullptr);
        if (got == NUV_MSG_CLOSE || getkeymask() == 1) {
            *cancelled = true;
            break;
        }
        if (got == NUV_MSG_LEFT_DOWN) {
            if (M_XPOS >= l && M_XPOS <= r && M_YPOS >= t && M_YPOS <= b) {
                // The cursor goes to the nearest boundary.
                const std::string shown = text.substr(first);
                size_t best = 0;
                int best_d = 1 << 30;
                for (size_t k = 0; k <= shown.size(); ++k) {
                    const int d = std::abs(l + 4 + Width(shown, k) - M_XPOS);
                    if (d < best_d) {
                        best_d = d;
                        best = k;
                    }
                }
                cursor = first + best;
                replace = false;
                draw();
                while (M_LEFT && getkeymask() != 1)
                    GetNUVMessage(NUV_MSG_LEFT_UP, nullptr);
                continue;
            }
            // A click elsewhere keeps the text and stays pending: the
            // sheet takes it next (a click on OK ends the edit and the sheet).
            Screen_Repost_Left_Down(M_XPOS, M_YPOS);
            break;
        }
        const int key = getkey();
        if (key == KEY_ENTER || key == KEY_TAB) {
            LAST_SHEET_EDIT_KEY = key;
            result = 1;
            break;
        }
        if (key == KEY_ESC) {
            LAST_SHEET_EDIT_KEY = key;
            *cancelled = true;
            break;
        }
        if (key == KEY_UP || key == KEY_DOWN) {
            // The arrows up and down keep the text and end the edit, the key
            // handed on: a row table carries the edit on to the row above
            // or below.
            LAST_SHEET_EDIT_KEY = key;
            break;
        }
        if (key == KEY_LEFT && cursor > 0)
            --cursor;
        else if (key == KEY_RIGHT && cursor < text.size())
            ++cursor;
        else if (key == KEY_HOME)
            cursor = 0;
        else if (key == KEY_END)
            cursor = text.size();
        else if (key == KEY_BACKSPACE) {
            if (replace) {
                text.clear();
                cursor = 0;
            } else if (cursor > 0) {
                text.erase(cursor - 1, 1);
                --cursor;
            }
        } else if (key == KEY_DEL) {
            if (replace) {
                text.clear();
                cursor = 0;
            } else if (cursor < text.size())
                text.erase(cursor, 1);
        } else if (key >= 32 && key <= 255 && filter(key)) {
            if (replace) {
                text.clear();
                cursor = 0;
            }
            if (text.size() < max_length) {
                text.insert(cursor, 1, static_cast<char>(key));
                ++cursor;
            }
        } else
            continue;
        replace = false;
        draw();
    }
    place.Restore();
    Push_RFont();
    pxFlsh();
    return result;
}

bool Number_Key(int key)
{
    return (key >= '0' && key <= '9') || key == ',' || key == '.' || key == '-' || key == '+' || key == 'e' ||
           key == 'E' || key == ' ';
}

bool Any_Key(int)
{
    return true;
}

}  // namespace

int PS_Parse_Number(const char* text, double* value)
{
    if (!text || !value)
        return 0;
    std::string t(text);
    if (t.size() > 100)
        return 0;
    std::replace(t.begin(), t.end(), ',', '.');
    const char* p = t.c_str();
    while (*p == ' ')
        ++p;
    if (!*p)
        return 0;
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end == p)
        return 0;
    while (*end == ' ')
        ++end;
    if (*end || !std::isfinite(v))
        return 0;
    *value = v;
    return 1;
}

int Short_Edit_Float(int x, int y, const char* format, double* value)
{
    if (!value)
        return 0;
    char text[EDIT_CHARS_MAX + 1];
    std::snprintf(text, sizeof text, format && *format ? format : "%g", *value);
    std::string edited(text);
    // Leading blanks of a padded format are no part of the number.
    edited.erase(0, edited.find_first_not_of(' ') == std::string::npos ? edited.size()
                                                                       : edited.find_first_not_of(' '));
    Pop_RFont(EDIT_FONT);
    const int width = std::max(60, Width(std::string(text), std::strlen(text)) + 16);
    Push_RFont();
    bool cancelled = false;
    const int result = Edit_Field(x, y, width, edited, 40, Number_Key, &cancelled);
    if (!cancelled) {
        double v = *value;
        if (PS_Parse_Number(edited.c_str(), &v))
            *value = v;
    }
    return result;
}

void Set_Short_Edit_Text_Scrollmode(int maximum_length)
{
    scroll_mode = std::max(0, std::min(EDIT_CHARS_MAX, maximum_length));
}

int Short_Edit_Text(int x, int y, char* buffer, int shown, int)
{
    if (!buffer || shown <= 0) {
        scroll_mode = 0;
        return 0;
    }
    shown = std::min(shown, EDIT_CHARS_MAX);
    const size_t max_length = static_cast<size_t>(scroll_mode > shown ? scroll_mode : shown);
    scroll_mode = 0;
    std::string text(buffer, strnlen(buffer, max_length));
    const std::string old = text;
    Pop_RFont(EDIT_FONT);
    const int width = shown * (Width("X", 1) + 1) + 12;
    Push_RFont();
    bool cancelled = false;
    const int result = Edit_Field(x, y, width, text, max_length, Any_Key, &cancelled);
    const std::string& keep = cancelled ? old : text;
    std::memcpy(buffer, keep.data(), keep.size());
    buffer[keep.size()] = 0;
    return result;
}

// ---------------------------------------------------------------------------
// Menus.

namespace {

int Run_Menu(NUV_MENU* menu, int x, int y, int depth)
{
    if (!menu || !menu->entries || menu->count <= 0 || depth >= PS_MENU_DEPTH)
        return -1;
    const int count = std::min(menu->count, PS_MENU_ENTRIES_MAX);
    Pop_RFont(EDIT_FONT);
    int widest = 60;
    for (int i = 0; i < count; ++i)
        if (menu->entries[i].text)
            widest = std::max(widest, Width(menu->entries[i].text, std::strlen(menu->entries[i].text)));
    const int row = 19;
    const int w = widest + 36, h = count * row + 4;
    int l = std::min(x, NPIXEL_X - 1 - w), t = std::min(y, NPIXEL_Y - 1 - h);
    l = std::max(0, l);
    t = std::max(0, t);
    const int r = l + w, b = t + h;
    const Screen_Place place(l, t, r, b);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    int highlighted = -1;
    auto draw = [&]() {
        Screen_Panel(l, t, r, b, 1);
        for (int i = 0; i < count; ++i) {
            const NUV_MENU_ENTRY& e = menu->entries[i];
            const int top = t + 2 + i * row;
            if (i == highlighted) {
                pxFgc(GetNUVColor(-5));
                pxRect(l + 2, top, r - 2, top + row - 1);
            }
            const bool usable = e.enabled && (e.action || e.submenu);
            pxFgc(!usable ? 0x808080 : (i == highlighted ? 0xFFFFFF : 0x000000));
            pxText(l + 18, top + 14, e.text ? e.text : "", -1);
            if (e.checked)
                pxText(l + 5, top + 14, "\xFB", 1);
            if (e.submenu)
                pxText(r - 12, top + 14, ">", 1);
        }
        pxFlsh();
    };
    draw();
    int result = -1;
    for (;;) {
        const int got = GetNUVMessage(NUV_MSG_LEFT_DOWN | NUV_MSG_MOVE | NUV_MSG_KEY | NUV_MSG_CLOSE, nullptr);
        if (got == NUV_MSG_CLOSE || getkeymask() == 1)
            break;
        const bool inside = M_XPOS >= l && M_XPOS <= r && M_YPOS >= t + 2 && M_YPOS < t + 2 + count * row;
        const int under = inside ? (M_YPOS - t - 2) / row : -1;
        if (got == NUV_MSG_MOVE) {
            if (under != highlighted) {
                highlighted = under;
                draw();
            }
            continue;
        }
        int chosen = -1;
        if (got == NUV_MSG_KEY) {
            const int key = getkey();
            if (key == KEY_ESC)
                break;
            if (key == KEY_DOWN || key == KEY_UP) {
                highlighted = (highlighted + (key == KEY_DOWN ? 1 : count - 1) + count) % count;
                draw();
                continue;
            }
            if (key != KEY_ENTER || highlighted < 0)
                continue;
            chosen = highlighted;
        } else {
            while (M_LEFT && getkeymask() != 1)
                GetNUVMessage(NUV_MSG_LEFT_UP, nullptr);
            if (!inside)
                break;
            chosen = under;
        }
        NUV_MENU_ENTRY& e = menu->entries[chosen];
        if (!e.enabled)
            continue;
        if (e.submenu) {
            const int sub = Run_Menu(e.submenu, r - 4, t + 2 + chosen * row, depth + 1);
            if (sub != -1) {
                result = sub;
                break;
            }
            draw();
            continue;
        }
        if (!e.action)
            continue;   // an entry without a function does nothing
        place.Restore();
        Push_RFont();
        pxFlsh();
        return e.action();
    }
    place.Restore();
    Push_RFont();
    pxFlsh();
    return result;
}

}  // namespace

int Menue_Manager(NUV_MENU* menu)
{
    return Run_Menu(menu, M_XPOS, M_YPOS, 0);
}

// The special characters of the table, as DOS bytes: umlauts, sharp s,
// degree, squared, micro, plus-minus, the relations, Greek letters, root,
// division, dot, paragraph and fractions.
static const unsigned char SPECIAL_CHARACTERS[] = {
    0x84, 0x94, 0x81, 0x8E, 0x99, 0x9A, 0xE1, 0xF8, 0xFD, 0xE6, 0xF1, 0xF3, 0xF2, 0xF7, 0xE0, 0xE2,
    0xE3, 0xE4, 0xE5, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xFB, 0xF6, 0xFA, 0x15, 0xAB, 0xAC};

int Get_UserSelected_SpecialCharacter()
{
    const int n = static_cast<int>(sizeof SPECIAL_CHARACTERS);
    const int columns = 8, cell = 24;
    const int rows = (n + columns - 1) / columns;
    const int w = columns * cell + 8, h = rows * cell + 30;
    const int l = std::max(0, std::min(M_XPOS, NPIXEL_X - 1 - w));
    const int t = std::max(0, std::min(M_YPOS, NPIXEL_Y - 1 - h));
    const Screen_Place place(l, t, l + w, t + h);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Screen_Panel(l, t, l + w, t + h, 1);
    Screen_Title_Bar(l + 3, t + 3, l + w - 3, "Sonderzeichen", 1);
    Pop_RFont(0x1004);
    for (int i = 0; i < n; ++i) {
        const int cl = l + 4 + (i % columns) * cell, ct = t + 26 + (i / columns) * cell;
        pxFgc(0xFFFFFF);
        pxRect(cl + 1, ct + 1, cl + cell - 2, ct + cell - 2);
        pxFgc(0x000000);
        const char c = static_cast<char>(SPECIAL_CHARACTERS[i]);
        pxText(cl + 7, ct + 17, &c, 1);
    }
    Push_RFont();
    pxFlsh();
    int result = -1;
    for (;;) {
        const int got = GetNUVMessage(NUV_MSG_LEFT_DOWN | NUV_MSG_KEY | NUV_MSG_CLOSE, nullptr);
        if (got == NUV_MSG_CLOSE || getkeymask() == 1)
            break;
        if (got == NUV_MSG_KEY) {
            if (getkey() == KEY_ESC)
                break;
            continue;
        }
        while (M_LEFT && getkeymask() != 1)
            GetNUVMessage(NUV_MSG_LEFT_UP, nullptr);
        const int cx = (M_XPOS - l - 4), cy = (M_YPOS - t - 26);
        if (cx >= 0 && cy >= 0 && cx < columns * cell && cy < rows * cell) {
            const int i = (cy / cell) * columns + cx / cell;
            if (i < n)
                result = SPECIAL_CHARACTERS[i];
        }
        break;
    }
    place.Restore();
    pxFlsh();
    return result;
}
