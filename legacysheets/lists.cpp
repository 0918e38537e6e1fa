// The drop-down lists of the choice fields of the legacy sheets.

#include "legacysheets/sheet_internal.h"

#include "platform/screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct LIST_COLOURS {
    bool set = false;
    int background = 0, black = 0, highlight = 0, track = 0, white = 0, dot = 0;
};

// Looks the colour indices up on the first call and keeps them for the rest of the process; later
// changes of the palette would not be noticed.
LIST_COLOURS& Colours()
{
    static LIST_COLOURS c;
    if (!c.set) {
        c.background = Nearest_RGB_Color(235, 255, 255);
        c.black = Nearest_Color_Index(0, 0, 0);
        c.highlight = Nearest_Color_Index(0, 80, 150);
        c.track = Nearest_RGB_Color(201, 237, 237);
        c.white = Nearest_RGB_Color(255, 255, 255);
        c.dot = Nearest_Color_Index(255, 0, 0);
        c.set = true;
    }
    return c;
}

// Rounds an odd width up to the next even number: 101 gives 102, 102 stays.
int Even_Up(int v) { return v + (v & 1); }
// Sets the lowest bit, so 40 gives 41 and 41 stays.
int Odd_Up(int v) { return v | 1; }

// State of one open list, in screen pixels and row numbers from 0. The caller fills in the
// geometry, r and S; Run derives F and, through Thumb, the last two fields. F stays within 0 to n
// - r, and scrolling shifts S by the same amount, so the highlight keeps its place on the screen.
struct LIST {
    bool pictures = false;
    SHEET_ITEM* item = nullptr;
    int n = 0;          // entries
    int pitch = 13;     // row pitch
    int left = 0, top = 0, right = 0, bottom = 0;
    int r = 0;          // visible rows
    int F = 0;          // first visible row
    int S = 0;          // highlighted row, -1 none shown
    int text_x = 0;
    int thumb = 0;      // thumb length
    double step = 0.0;  // thumb pixels per row
    bool scroll_bar() const { return r < n; }
    int height() const { return bottom - top; }
    // Distance of the thumb from the top of the track, rounded to the nearest pixel.
    int offset() const { return static_cast<int>(std::floor(F * step + 0.5)); }
};

void Thumb(LIST& l)
{
    // The track is the height less 16 pixels at each end for the arrows. With n 40, r 20 and H 266
    // it is 234 long: the thumb gets 20 * 234 / 40 = 117 and step (234 - 117) / 20 = 5.85, so that
    // F = 20 puts the thumb exactly at the track's end.
    const int H = l.height();
    l.thumb = l.n > 0 ? std::max(6, l.r * (H - 32) / l.n) : 6;
    // No division by zero when every row is visible.
    l.step = l.n > l.r ? static_cast<double>(H - 32 - l.thumb) / (l.n - l.r) : 0.0;
}

void Draw_Scroll_Bar(const LIST& l)
{
    if (!l.scroll_bar())
        return;
    const int R = l.right, T = l.top, U = l.bottom;
    pxFgc(l.pictures ? Colours().white : Colours().background);
    pxRect(R - 15, T + 1, R - 1, U - 1);
    Sheet_Draw_Picture(SHEET_PICTURE_ARROW_UP, R - 15, T + 3, R - 3, T + 15, Colours().black);
    Sheet_Draw_Picture(SHEET_PICTURE_ARROW_DOWN, R - 15, U - 15, R - 3, U - 3, Colours().black);
    pxFgc(Colours().track);
    pxRect(R - 13, T + 16, R - 5, U - 16);
    const int o = l.offset();
    pxFgc(l.pictures ? Colours().white : Colours().background);
    pxRect(R - 15, T + 16 + o, R - 3, T + 16 + o + l.thumb);
    pxFgc(Colours().black);
    pxLine(R - 15, T + 16 + o, R - 3, T + 16 + o);
    pxLine(R - 15, T + 16 + o + l.thumb, R - 3, T + 16 + o + l.thumb);
    pxLine(R - 15, T + 16 + o, R - 15, T + 16 + o + l.thumb);
    pxLine(R - 3, T + 16 + o, R - 3, T + 16 + o + l.thumb);
}

// The pause between two steps of a held scroll arrow: 100 ms, or less when
// the button comes up.
void Repeat_Pause()
{
    Screen_Pace(100);
    NUV_MESSAGE record;
    InitNUVMessage(&record);
    record.word[NUV_MESSAGE_TIMEOUT_WORD] = 100;
    GetNUVMessage(NUV_MSG_TIMEOUT | NUV_MSG_LEFT_UP, &record);
}

void Draw_List(const LIST& l)
{
    // The former buffer state is kept and set again before the flush, so a redraw works whichever
    // state the caller had.
    const int buffered = pxBuff(-1);
    pxFgc(Colours().background);
    pxRect(l.left, l.top, l.right, l.bottom);
    Sheet_Dotted_Frame(l.left, l.top, l.right, l.bottom, Colours().black);
    if (!l.pictures) {
        const SHEET_CHOICE_ENTRY* entries = static_cast<const SHEET_CHOICE_ENTRY*>(l.item->target);
        // The Pop call opens the pair here and Push_RFont closes it after the last row; both have
        // to stay together.
        Pop_RFont(l.item->font);
        for (int k = 0; k < l.r && l.F + k < l.n; ++k) {
            const int i = l.F + k;
            const int baseline = l.top + 13 + 13 * k;
            const char* text = entries[i].text ? entries[i].text : "";
            if (i == l.S) {
                pxFgc(Colours().highlight);
                pxRect(l.left + 2, baseline - 11, l.right - 2, baseline + 3);
                pxFgc(Colours().background);
            } else
                pxFgc(entries[i].farbe);
            pxText(l.text_x, baseline, text, static_cast<int>(std::strlen(text)));
        }
        Push_RFont();
    } else {
        // In a picture list x2 and y2 of the item are the width and height of one picture, and
        // text holds the bitmap, with the pictures stacked downwards: picture i starts at line i *
        // h.
        const int w = l.item->x2, h = l.item->y2;
        for (int k = 0; k < l.r && l.F + k < l.n; ++k) {
            const int i = l.F + k;
            const int y0 = l.top + l.pitch * k;
            if (i == l.S) {
                pxFgc(Colours().white);
                pxRect(l.left + 3, y0 + 3, l.left + 3 + w, y0 + 3 + h);
            }
            pxDrawPartialTransparentDIB(l.item->text, 0, i * h, w, i * h + h, l.left + 3, y0 + 3, l.left + 2 + w,
                                        y0 + h + 2, 201, -1, 255, 255, 255);
            if (i == l.S) {
                // The picture covers offsets 3 to h + 2 in its row; the frame takes the two pixels
                // on either side, which fits the row pitch of h + 4.
                pxFgc(Colours().highlight);
                for (int d : {1, 2, h + 3, h + 4})
                    pxLine(l.left + 1, y0 + d, l.left + w + 4, y0 + d);
                for (int d : {1, 2, w + 3, w + 4})
                    pxLine(l.left + d, y0 + 1, l.left + d, y0 + h + 4);
            }
        }
    }
    Draw_Scroll_Bar(l);
    pxBuff(buffered);
    pxFlsh();
}

// Scrolls just far enough to show S. With r 5 and F 3 the rows 3 to 7 are visible; S = 8 moves F
// to 4.
void Keep_Visible(LIST& l)
{
    if (l.S < l.F)
        l.F = l.S;
    if (l.S >= l.F + l.r)
        l.F = l.S - l.r + 1;
    l.F = std::min(std::max(0, l.F), std::max(0, l.n - l.r));
}

bool Strictly_Inside(const LIST& l)
{
    return M_XPOS > l.left && M_XPOS < l.right && M_YPOS > l.top && M_YPOS < l.bottom;
}

// Waiting for the release keeps one press from being taken as several. As in the other loops, a
// key mask of 1 ends the wait.
void Wait_Release()
{
    while (M_LEFT && getkeymask() != 1)
        GetNUVMessage(NUV_MSG_LEFT_UP, nullptr);
}

// The modal loop of both lists.
int Run(LIST& l, int dot_y)
{
    Sheet_Draw_Picture(SHEET_PICTURE_DOT, l.right - 14, dot_y, l.right - 4, dot_y + 10, Colours().dot);
    // Opens with the selected row near the middle: n 40, r 20 and S 25 give F = 15. Near either
    // end the clamp wins.
    l.F = l.scroll_bar() ? std::min(l.n - l.r, std::max(0, l.S - l.r / 2)) : 0;
    Thumb(l);
    // From here on everything is set up in pairs and undone in reverse order after the loop, so
    // the loop must be left by break and not by return.
    int view[4];
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    pxView(l.left, l.top, l.right, l.bottom);
    Save_Screen_Rectangle(l.left, l.top, l.right, l.bottom);
    Save_Mouse_Position();
    Pop_Mouse_Move_Restriction(l.left, l.top, l.right, l.bottom);
    // The pointer starts on the highlighted row, so that the first mouse message computes the same
    // row again and does not move the highlight.
    const int row_y = l.pictures ? l.top + l.pitch * (l.S - l.F) + l.pitch / 2 : l.top + (l.S - l.F) * 13 + 6;
    msStCu(l.left + (l.right - l.left) / 2, row_y);
    Draw_List(l);
    // Becomes 1 only through the enter key. A choice by mouse is stored through the item's value
    // pointer too, but returns 0 like a cancelled list.
    int result = 0;
    int* index = l.item->value;
    for (;;) {
        if (getkeymask() == 1)
            break;
        const int got =
            GetNUVMessage(NUV_MSG_LEFT_DOWN | NUV_MSG_MOVE | NUV_MSG_WHEEL | NUV_MSG_KEY | NUV_MSG_CLOSE, nullptr);
        if (got == NUV_MSG_CLOSE)
            break;
        if (got == NUV_MSG_KEY) {
            const int key = getkey();
            if (key == KEY_UP || key == KEY_DOWN) {
                l.S = std::min(l.n - 1, std::max(0, std::max(l.S, 0) + (key == KEY_UP ? -1 : 1)));
                Keep_Visible(l);
                Draw_List(l);
                continue;
            }
            if (key == KEY_ENTER) {
                if (index && l.S >= 0)
                    *index = l.S;
                result = 1;
            }
            // Any key other than up, down and enter closes the list and leaves the value as it
            // was.
            break;
        }
        if (Strictly_Inside(l)) {
            if (M_SCROLL != 0 && l.scroll_bar()) {
                if (M_SCROLL < 0 && l.F < l.n - l.r)
                    ++l.S, ++l.F;
                else if (M_SCROLL > 0 && l.F > 0)
                    --l.S, --l.F;
                l.S = std::min(l.n - 1, std::max(0, l.S));
                Draw_List(l);
                // Cleared once used, or the next message of another kind would scroll again.
                M_SCROLL = 0;
            } else if (l.scroll_bar() && M_XPOS >= l.right - 14) {
                if (M_LEFT && M_XPOS < l.right - 3) {
                    const int o = l.offset();
                    if (M_YPOS <= l.top + 14) {
                        while (M_LEFT && l.F > 0 && getkeymask() != 1) {
                            --l.S, --l.F;
                            Draw_List(l);
                            Repeat_Pause();
                        }
                        Wait_Release();
                    } else if (M_YPOS >= l.bottom - 14 && M_YPOS < l.bottom - 3) {
                        while (M_LEFT && l.F < l.n - l.r && getkeymask() != 1) {
                            ++l.S, ++l.F;
                            Draw_List(l);
                            Repeat_Pause();
                        }
                        Wait_Release();
                    } else if (M_YPOS < l.top + 16 + o) {
                        // A press above the thumb jumps to the first rows, one below it to the
                        // last. S is shifted before F changes, since the shift is computed from
                        // the old F.
                        l.S -= l.F;
                        l.F = 0;
                        Draw_List(l);
                        Wait_Release();
                    } else if (M_YPOS > l.top + 16 + o + l.thumb) {
                        l.S += l.n - l.r - l.F;
                        l.F = l.n - l.r;
                        Draw_List(l);
                        Wait_Release();
                    } else {
                        const int press_y = M_YPOS;
                        while (M_LEFT && getkeymask() != 1) {
                            if (GetNUVMessage(NUV_MSG_MOVE | NUV_MSG_LEFT_UP, nullptr) != NUV_MSG_MOVE)
                                continue;
                            const int before = l.F;
                            // Turns pixels back into rows, counted from the place of the press and
                            // not from the last move, so rounding does not add up. With step 5.85
                            // and F 4 at the press, o is 23; 12 pixels down give 34.5 / 5.85, cut
                            // to row 5.
                            const double target = l.step > 0 ? (o + M_YPOS - press_y - 0.5) / l.step : 0.0;
                            l.F = std::min(l.n - l.r, std::max(0, static_cast<int>(target)));
                            l.S += l.F - before;
                            Draw_List(l);
                        }
                    }
                    l.S = std::min(l.n - 1, std::max(0, l.S));
                    // A press on the bar only scrolls; without this it would run on into the
                    // choice below and close the list.
                    continue;
                }
            } else {
                const int pitch = l.pictures ? l.pitch : 13;
                // Row under the pointer: with top 100, pitch 13, F 15 and M_YPOS 130 it is 15 + 28
                // / 13 = 17.
                l.S = std::min(l.n - 1, std::max(0, l.F + (M_YPOS - l.top - 2) / pitch));
                Draw_List(l);
            }
        } else {
            // The highlight is hidden only for this drawing; S itself is kept, so the arrow keys
            // go on from the last row.
            const int saved = l.S;
            l.S = -1;
            Draw_List(l);
            l.S = saved;
        }
        if (M_LEFT) {
            Wait_Release();
            // The position is tested after the button is up. Here the border counts as inside,
            // unlike in Strictly_Inside, and then the last highlighted row is taken.
            if (M_XPOS >= l.left && M_XPOS <= l.right && M_YPOS >= l.top && M_YPOS <= l.bottom && index &&
                l.S >= 0)
                *index = l.S;
            break;
        }
    }
    // Lifted before the pointer is moved back, as its old place may lie outside the list.
    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    Restore_Screen_Rectangle(l.left, l.top, l.right, l.bottom);
    pxView(view[0], view[1], view[2], view[3]);
    pxFlsh();
    return result;
}

}  // namespace

int Run_Text_List(int x, int y, SHEET_ITEM* item)
{
    // For a text list, target is the array of entries, extra their number and aux the text width
    // from which the list's width is made.
    if (!item || !item->target || item->extra <= 0)
        return 0;
    LIST l;
    l.item = item;
    l.n = item->extra;
    l.pitch = 13;
    l.text_x = x;
    l.left = x - 7;
    l.right = l.left + Even_Up(item->aux) + 32;
    // The whole list is tried below the field first, then above it; failing both, it scrolls on
    // the side with more room. With NPIXEL_Y 768 and y 600, 20 entries need 266 pixels: 138 below
    // are too few, 570 above suffice, so the list spans 321 to 587.
    const int full = l.n * 13 + 6;
    if (full < NPIXEL_Y - y - 30) {
        l.top = y + 5;
        l.r = l.n;
    } else if (full < y - 30) {
        l.top = y - full - 13;
        l.r = l.n;
    } else if (NPIXEL_Y - y < y) {
        l.r = (y - 48) / 13;
        // The minimum of one row is applied here already, because top depends on it; the bottom
        // thus comes to y - 13 in every upward case.
        l.top = y - std::max(1, l.r) * 13 - 19;
    } else {
        l.r = (NPIXEL_Y - y - 48) / 13;
        l.top = y + 5;
    }
    // At least one row, also for a field at the screen's edge.
    l.r = std::max(1, std::min(l.r, l.n));
    l.bottom = l.top + l.r * 13 + 6;
    // A missing or out-of-range value starts at row 0; the stored value itself changes only when a
    // row is chosen.
    int start = item->value ? *item->value : 0;
    l.S = start < 0 || start >= l.n ? 0 : start;
    return Run(l, y - 9);
}

int Run_Picture_List(int sheet_top, int sheet_bottom, int x, int y, SHEET_ITEM* item)
{
    // Besides an empty list this refuses pictures without a size, since the row pitch and the
    // source lines are computed from it.
    if (!item || item->extra <= 0 || item->x2 <= 0 || item->y2 <= 0)
        return 0;
    LIST l;
    l.pictures = true;
    l.item = item;
    l.n = item->extra;
    const int w = item->x2, h = item->y2;
    l.pitch = h + 4;
    const int P = l.pitch;
    l.left = x;
    l.right = x + Even_Up(w) + 20;
    const int FH = Odd_Up(h) + 5;
    // Room between the field's lower edge and the sheet's bottom. The list should stay within the
    // sheet, not just the screen: with h 40, y 300 and sheet_bottom 700 it is 700 - 346 = 354,
    // enough for (354 - 25) / 44 = 7 rows.
    const int B = sheet_bottom - (y + FH);
    const int full = l.n * P + 6;
    if (full < B - 7) {
        l.top = y + FH;
        l.r = l.n;
    } else if (full < y - sheet_top - 15) {
        l.top = y - full;
        l.r = l.n;
    } else if (B < y - sheet_top - 8) {
        l.r = std::max(1, (y - sheet_top - 33) / P);
        l.top = y - P * l.r - 6;
    } else {
        l.r = std::max(1, (B - 25) / P);
        l.top = y + FH;
    }
    // Fewer than a third visible: open downwards beyond the sheet, with at
    // most half of the pictures and as many as the screen holds.
    if (3 * l.r < l.n) {
        const int v = (NPIXEL_Y - y - P - 10) / P;
        if (l.r < v) {
            // Never fewer rows than before, as n is more than three times r. With 30 pictures,
            // pitch 44, y 300 and NPIXEL_Y 1080, v is 16 and half the pictures 15, so r grows from
            // 7 to 15.
            l.r = std::min(v, l.n / 2);
            l.top = y + FH;
        }
    }
    l.r = std::max(1, std::min(l.r, l.n));
    l.bottom = l.top + P * l.r + 6;
    int start = item->value ? *item->value : 0;
    l.S = start < 0 || start >= l.n ? 0 : start;
    return Run(l, y + 4);
}
