#include "legacysheets/bildauswahl.h"

#include "core/ttool.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct POINTER_OFFSET {
    int x = 0, y = 0;
};
POINTER_OFFSET row_offset, column_offset;

// The title's width in the current font: the two x values of its extent.
int Text_Extent(const char* text)
{
    if (!text)
        return 0;
    int extent[2] = {0, 0};
    pxQTxX(text, static_cast<int>(std::strlen(text)), nullptr, nullptr, extent, nullptr);
    return extent[1] - extent[0];
}

const char* Comment(const CHOICE_POPUP& p, int i)
{
    return p.comments && p.comments[i] ? p.comments[i] : "";
}

// Texts of the popup are drawn as texts of the sheet, so that they stay when
// the sheet is drawn again (activated, dragged).
void Sheet_Text(int x, int y, const char* text)
{
    Draw_Funny_Text_to_PS(x, y, text, 0, BLACK_CI);
}

void Draw_Picture(const CHOICE_POPUP& p, int left, int top, int right, int bottom)
{
    if (p.picture)
        pxDrawTransparentDIB(p.picture, left, top, right, bottom, 201, -1, CHOICE_POPUP_TRANSPARENT_R,
                             CHOICE_POPUP_TRANSPARENT_G, CHOICE_POPUP_TRANSPARENT_B);
}

// The buttons of the popup and their faces: each button takes what the
// picture drew over it.
int* Add_Buttons(const CHOICE_POPUP& p, int x0, int y0, int dx, int dy)
{
    if (p.count < 1)
        return nullptr;
    int* handles = static_cast<int*>(Tool_Realloc(nullptr, p.count * static_cast<int>(sizeof(int)), 1));
    for (int i = 0; i < p.count; ++i) {
        const int bx = x0 + i * dx, by = y0 + i * dy;
        handles[i] = Add_Single_Button_to_PS(bx, by, bx + p.button_width - 1, by + p.button_height - 1, 0, "", i + 1);
        Change_Action_State_PS(handles[i], 0);
        Reset_Button_Frame(handles[i]);
        Set_Comment_to_Button_PS(handles[i], Comment(p, i));
    }
    return handles;
}

void Snap_Faces(const CHOICE_POPUP& p, const int* handles)
{
    for (int i = 0; handles && i < p.count; ++i)
        Snap_Colored_Layout_of_Single_Button(handles[i]);
}

// The wait of both forms: the pointer where the user left it last time (a
// coordinate of 0 counts as not yet set), the edit, and the pointer's place
// remembered for the next call.
int Run_Popup(const CHOICE_POPUP& p, int sheet, int x1, int y1, int x2, int y2, int x, int y, POINTER_OFFSET& offset,
              int first_x, int first_y)
{
    Add_Escape_Area_to_PS(x1, y1, x2, y2, CHOICE_POPUP_OUTSIDE);
    Set_ClickOutsideEvent_to_PS(CHOICE_POPUP_OUTSIDE);
    // Esc and the window's close button end the popup with n + 1: nothing
    // chosen.
    Set_Windows_Break_Button(p.count + 1);
    if (offset.x == 0)
        offset.x = first_x;
    if (offset.y == 0)
        offset.y = first_y;
    msStCu(x + offset.x, y + offset.y);
    Activate_Prop_Sheet(sheet);
    pxBuff(pxBuff(-1));
    const int result = Edit_Prop_Sheet(sheet);
    // The release of the press that ended the popup must not reach the
    // sheet below. Our buttons take their release themselves: wait only
    // while the button is still down (an escape area, a click beside),
    // else the popup would stay until the next click.
    int mx = 0, my = 0, buttons = 0;
    msStat(&mx, &my, &buttons);
    if (buttons & 1) {
        GetNUVMessage(NUV_MSG_LEFT_UP, nullptr);
        msStat(&mx, &my, &buttons);
    }
    offset.x = mx - x;
    offset.y = my - y;
    Undefine_Prop_Sheet(sheet);
    return result;
}

}  // namespace

void Px_Zoom_Rectangle(int l1, int t1, int r1, int b1, int l2, int t2, int r2, int b2, int)
{
    const int colour = pxQFgc();
    // Exclusive-or with white inverts the screen, so that the outline shows
    // on any background and the second drawing takes it away.
    pxFgc(0xFFFFFF);
    pxSBop(3);
    const int start[4] = {l1, t1, r1, b1};
    const int end[4] = {l2, t2, r2, b2};
    float step[4];
    for (int k = 0; k < 4; ++k)
        step[k] = static_cast<float>(static_cast<double>(end[k] - start[k]) * 0.16666667f);
    for (int i = 0; i <= 6; ++i) {
        int c[4];
        for (int k = 0; k < 4; ++k) {
            const double v = std::trunc(start[k] + i * static_cast<double>(step[k]));
            c[k] = v > 2147483647.0 ? 2147483647 : (v < -2147483648.0 ? -2147483647 - 1 : static_cast<int>(v));
        }
        for (int pass = 0; pass < 2; ++pass) {
            pxLine(c[0], c[1], c[2], c[1]);
            pxLine(c[2], c[1], c[2], c[3]);
            pxLine(c[2], c[3], c[0], c[3]);
            pxLine(c[0], c[3], c[0], c[1]);
            if (pass == 0) {
                pxFlsh();
                Screen_Pace(10);
            }
        }
    }
    pxFgc(colour);
    pxSBop(0);
}

CHOICE_ROW_LAYOUT Choice_Popup_Row_Layout(int n, int bw, int bh, int tw, int fh)
{
    CHOICE_ROW_LAYOUT l;
    l.width = n * bw + 5 * n + 11;
    int cx = 8;
    if (l.width < tw) {
        // The title is wider than the row: centre the buttons under it.
        l.title_x = 8;
        const int c = (tw - n * (bw + 5) + 21) / 2;
        l.button_x = c - 1;
        cx = c;
        l.width = tw + 16;
    } else {
        l.button_x = 7;
        l.title_x = (l.width - tw) / 2;
    }
    l.button_y = fh + 12;
    l.height = fh + bh + 20;
    l.pointer_x = bw / 2 + cx;
    l.pointer_y = bh / 2 + l.button_y;
    return l;
}

int Choice_Popup_Row(CHOICE_POPUP p)
{
    const int n = std::max(0, p.count);
    p.count = n;
    const int bw = p.button_width, bh = p.button_height;
    Pop_RFont(0);
    const int fh = RFONT_HEIGHT;
    const CHOICE_ROW_LAYOUT l = Choice_Popup_Row_Layout(n, bw, bh, Text_Extent(p.title), fh);
    const int W = l.width, H = l.height, bx = l.button_x, by = l.button_y, tm = l.title_x;
    int x1 = p.x, y1 = p.y, x2 = p.x + W, y2 = p.y + H;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    const int x = x1, y = y1;
    Px_Zoom_Rectangle(p.anchor_x, p.anchor_y, p.anchor_x + W / 2, p.anchor_y + H / 2, x1, y1, x2, y2, 0);

    const int sheet = Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "", n, 0);
    if (sheet < 0) {
        Push_RFont();
        return CHOICE_POPUP_CANCELLED;
    }
    Sheet_Text(x + tm, y + fh + 6, p.title);
    Sheet_Text(x + tm - 1, y + fh + 6, p.title);
    Push_RFont();
    // The sheet is drawn before the picture, so that the buttons' faces are
    // the picture on the sheet's face.
    Activate_Prop_Sheet(sheet);
    int* handles = Add_Buttons(p, x + bx, y + by, bw + 5, 0);
    Draw_Picture(p, x + bx + 1, y + by + 1, x + bx + (bw + 5) * n + 1, y + by + 1 + bh);
    Snap_Faces(p, handles);

    const int result = Run_Popup(p, sheet, x1, y1, x2, y2, x, y, row_offset, l.pointer_x, l.pointer_y);
    Tool_Free(&handles);
    return result == n + 1 ? CHOICE_POPUP_CANCELLED : result;
}

int Choice_Popup_Column(CHOICE_POPUP p)
{
    const int n = std::max(0, p.count);
    p.count = n;
    const int bw = p.button_width, bh = p.button_height;
    Pop_RFont(0);
    const int fh = RFONT_HEIGHT;
    const int tw = Text_Extent(p.title);

    int U = bw + 16 < tw ? tw + 16 : bw + 16;
    for (int i = 0; i < n; ++i)
        U = std::max(U, bw + Text_Extent(Comment(p, i)) + 21);
    const int V = fh + n * (bh + 5) + 15;
    int x1 = p.x, y1 = p.y, x2 = p.x + U, y2 = p.y + V;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    const int x = x1, y = y1;
    Px_Zoom_Rectangle(p.anchor_x, p.anchor_y, p.anchor_x + U / 2, p.anchor_y + V / 2, x1, y1, x2, y2, 0);

    const int sheet = Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "", n, 0);
    if (sheet < 0) {
        Push_RFont();
        return CHOICE_POPUP_CANCELLED;
    }
    Sheet_Text(x + 8, y + fh + 6, p.title);
    Sheet_Text(x + 9, y + fh + 6, p.title);
    const int bx = U - bw - 8, ry = fh + 12;
    for (int i = 0; i < n; ++i)
        Sheet_Text(x + 8, y + 1 + (bh + fh) / 2 + ry + i * (bh + 5), Comment(p, i));
    Activate_Prop_Sheet(sheet);
    int* handles = Add_Buttons(p, x + bx, y + ry, 0, bh + 5);
    Draw_Picture(p, x + bx + 1, y + ry + 1, x + bx + 1 + bw, y + ry + (bh + 5) * n + 1);
    Snap_Faces(p, handles);

    const int result = Run_Popup(p, sheet, x1, y1, x2, y2, x, y, column_offset, bw / 2 + 8, bh / 2 + ry);
    Tool_Free(&handles);
    Push_RFont();
    return result == n + 1 ? CHOICE_POPUP_CANCELLED : result;
}

int Optical_Check_Button(int x, int y, int code)
{
    const int button = Add_Single_Button_to_PS(x, y, x + 35 - 1, y + 20 - 1, 0, "", code);
    Reset_Button_Frame(button);
    Set_Comment_to_Button_PS(button, "optische Kontrolle");
    return button;
}

int Init_Bit_Set(BIT_SET* set, int count, int value)
{
    if (!set)
        return 0;
    const int n = std::max(0, count);
    set->count = n;
    set->value = value;
    set->reserved = 0;
    // One byte more than the bits need: a set of no bits has a block too.
    set->bits = static_cast<unsigned char*>(Tool_Realloc(set->bits, (n + 7) / 8 + 1, 1));
    return 0;
}

void Choice_Popup_Pointer_Offset(int column_form, int* x, int* y)
{
    const POINTER_OFFSET& o = column_form ? column_offset : row_offset;
    if (x)
        *x = o.x;
    if (y)
        *y = o.y;
}

void Reset_Choice_Popups()
{
    row_offset = POINTER_OFFSET();
    column_offset = POINTER_OFFSET();
}
