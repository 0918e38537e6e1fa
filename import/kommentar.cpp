#include "import/kommentar.h"

#include "legacysheets/sheet.h"
#include "outputlist/iulxwrt.h"
#include "platform/helpview.h"
#include "platform/propsheet.h"
#include "platform/screen.h"
#include "platform/ulxlayout.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

int wrap_width = COMMENT_WRAP_WIDTH_LOGO;

void Write_Text(FILE* document, const char* text)
{
    List_Para_Reset();
    List_Write_Wrapped_Text(document, text);
    List_Para_Set_Cell_Flag();
    List_End_Text(document);
}

} // namespace

int Comment_Wrap_Width()
{
    return wrap_width;
}

int Comment_Measure_Raster(const char* text, int n)
{
    int extent[2] = {0, 0};
    pxQTxX(text, n, nullptr, nullptr, extent, nullptr);
    return extent[1] - extent[0];
}

std::vector<std::string> Comment_Wrap_Lines(const char* text, int limit, const COMMENT_MEASURE& measure)
{
    std::vector<std::string> lines;
    if (!text)
        return lines;
    const size_t length = std::strlen(text);
    size_t p = 0;
    while (p < length) {
        size_t next;   // where the text goes on after the line
        if (text[p] == '\n') {
            lines.emplace_back();
            next = p;
        } else {
            const char* s = text + p;
            size_t n = 0;
            for (;;) {
                if (n > 0 && (n >= static_cast<size_t>(COMMENT_LINE_MAX) ||
                              measure(s, static_cast<int>(n)) > limit)) {
                    // Cut at the last blank at n ... 1, else after n bytes.
                    size_t i = n;
                    while (i >= 1 && s[i] != ' ')
                        --i;
                    if (i >= 1 && i + 1 <= static_cast<size_t>(COMMENT_LINE_MAX)) {
                        lines.emplace_back(s, i + 1);
                        next = p + i + 1;
                    } else {
                        lines.emplace_back(s, n);
                        next = p + n;
                    }
                    break;
                }
                ++n;
                if (s[n] == '\n' || s[n] == '\0') {
                    lines.emplace_back(s, n);
                    next = p + n;
                    break;
                }
            }
        }
        if (next >= length)
            break;
        if (text[next] == '\n') {
            ++next;
            while (next < length && text[next] == '\n') {
                lines.emplace_back();
                ++next;
            }
        }
        p = next;
    }
    return lines;
}

int Comment_Is_Blank(const char* text)
{
    return !text || !*text || std::strcmp(text, " ") == 0 || std::strcmp(text, "\n") == 0;
}

void List_Write_Wrapped_Text(FILE* document, const char* text)
{
    for (const std::string& line : Comment_Wrap_Lines(text, wrap_width))
        List_Para_Print_Text(document, line.empty() ? " \n" : (line + "\n").c_str());
}

void List_Write_User_Comment(FILE* document, const char* text)
{
    if (Comment_Is_Blank(text))
        return;
    ULX_setFlags(document, 0x1000000);
    ULX_setFlags(document, 0x8000000);
    ULX_setFlags(document, 512);
    ULX_storeYPosition(document, 1);
    if (document) {
        std::fputs("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n", document);
        std::fprintf(document, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
        std::fputs("-1\n", document);
    }
    ULX_pushMargins(document);
    ULX_setMarginsCM(document, 1, 1.4f, 0.0f);
    ULX_restoreYPosition(document, 1);
    wrap_width = COMMENT_WRAP_WIDTH_LOGO;
    Pop_RFont(4096);
    Write_Text(document, text);
    Push_RFont();
    ULX_popMargins(document, 0x100000);
    ULX_setYPositionCM(document, 4, 0.0f);
    ULX_setFlags(document, 0x2000000);
}

void List_Write_Comment_Text(FILE* document, const char* text)
{
    if (Comment_Is_Blank(text))
        return;
    ULX_setFlags(document, 0x1000000);
    ULX_setFlags(document, 0x8000000);
    ULX_setFlags(document, 512);
    wrap_width = COMMENT_WRAP_WIDTH_PLAIN;
    Pop_RFont(4096);
    Write_Text(document, text);
    Push_RFont();
    ULX_setFlags(document, 0x2000000);
}

void Sheet_Draw_Wrapped_Text(int sheet, int x, int width, int* y, const char* text, int font, int colour, int step)
{
    if (!y)
        return;
    Pop_RFont(font);
    const std::vector<std::string> lines = Comment_Wrap_Lines(text, width < 0 ? 0 : width);
    for (const std::string& line : lines) {
        if (!line.empty())
            Sheet_Add_Text(sheet, x, *y, line.c_str(), font, colour, 0);
        *y += step;
    }
    Push_RFont();
}

// ---------------------------------------------------------------------------
// The comment sheet and the picture sheet.

namespace {

struct SHEET_PLACE {
    int set = 0;
    int cx = 0, cy = 0;
    int light = 0, white = 0;
};
SHEET_PLACE place;

// Codes of the sheet's elements.
constexpr int CODE_AREA = 1;
constexpr int CODE_BREAK = 2;
// Results of the sheet's buttons.
constexpr int RESULT_CANCEL = 1;
constexpr int RESULT_HELP = 2;
constexpr int RESULT_CONFIRM = 3;

char* Heap_Copy(const char* text)
{
    const size_t n = std::strlen(text);
    char* copy = static_cast<char*>(std::malloc(n + 1));
    if (copy)
        std::memcpy(copy, text, n + 1);
    return copy;
}

} // namespace

int Comment_Edit_Buffer_Size(int length)
{
    if (length < 0)
        length = 0;
    // A text whose four times would not fit an int keeps its own length.
    if (length > (1 << 28))
        return length;
    return 4 * length >= 4997 ? 4 * length : 5000;
}

char* Edit_User_Comment(char* comment, const char* title)
{
    if (!place.set) {
        place.set = 1;
        place.cx = NPIXEL_X / 2;
        place.cy = NPIXEL_Y / 2;
        place.light = Nearest_RGB_Color(255, 251, 240);
        place.white = Nearest_RGB_Color(255, 255, 255);
    }
    const int buffered = pxBuff(-1);
    int w = NPIXEL_X <= 649 ? NPIXEL_X - 50 : 600;
    if (NPIXEL_Y - 49 <= w)
        w = NPIXEL_Y - 50;
    const int h = 400;
    int x0 = place.cx - w / 2, x1 = place.cx + w - w / 2 - 1;
    int y0 = place.cy - 200, y1 = place.cy + 199;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    place.cx = x0 + w / 2;
    place.cy = y0 + h / 2;
    // With its title bar, so that the title shows (the escape area leaves
    // room for it).
    const int ps = Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title ? title : "", 10, 1);
    if (ps < 0) {
        pxBuff(buffered);
        return comment;
    }
    const int area = Add_Escape_Area_to_PS(x0 + 5, y0 + 34, x1 - 5, y1 - 5, CODE_AREA);
    Set_Escape_Area_to_MouseMoveEvent(area);
    const int sheet = Sheet_Create(x0 + 5, y0 + 34, x1 - 5, y1 - 5, 0, 0);
    Set_Windows_Break_Button(CODE_BREAK);

    // The edit buffer: 5000 bytes, or four times a long text.
    const int length = comment ? static_cast<int>(std::strlen(comment)) : 0;
    const int n = Comment_Edit_Buffer_Size(length);
    std::vector<char> buffer(static_cast<size_t>(n) + 1, '\0');
    if (comment)
        std::memcpy(buffer.data(), comment, static_cast<size_t>(std::min(length, n - 1)));
    else
        buffer[0] = '\n';

    Activate_Prop_Sheet(ps);
    int sw = 0, sh = 0;
    Sheet_Get_Size(sheet, &sw, &sh);
    Sheet_Clear(sheet);
    Sheet_Add_Bitmap(sheet, "UComment.bmp", 14, 5, 75, 70, place.light);
    Sheet_Add_Text(sheet, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", 266243, BLACK_CI, 0);
    Sheet_Add_Text(sheet, 85, 35, "Diese werden an geeigneter Stelle", 266243, BLACK_CI, 0);
    Sheet_Add_Text(sheet, 85, 50, "in der Druckliste ausgegeben.", 266243, BLACK_CI, 0);
    int result = 0;
    Sheet_Add_Button(sheet, sw - 120, 15, 36, 36, "Glory3.bmp", 0, place.light, 1, "abbrechen", RESULT_CANCEL,
                     &result, nullptr);
    Sheet_Add_Button(sheet, sw - 80, 15, 36, 36, "Glory3.bmp", 36, place.light, 1, "Hilfe", RESULT_HELP, &result,
                     nullptr);
    Sheet_Add_Button(sheet, sw - 40, 15, 36, 36, "Glory3.bmp", 72, place.light, 1, "best\x84tigen", RESULT_CONFIRM,
                     &result, nullptr);
    Sheet_Add_Edit_Text(sheet, 5, 60, sw - 5, sh - 5, buffer.data(), n - 1, BLACK_CI, place.white, 1, nullptr);
    Sheet_Layout(sheet);
    pxBuff(buffered);

    for (;;) {
        const int code = Edit_Prop_Sheet(ps);
        if (code == CODE_BREAK || getkeymask() == 1)
            break;
        result = 0;
        if (!Sheet_Run(sheet) && result == 0)
            continue;
        if (result == RESULT_HELP) {
            Helpview("USER_COMMENT");
            continue;
        }
        if (result == RESULT_CONFIRM) {
            if (char* copy = Heap_Copy(buffer.data())) {
                std::free(comment);
                comment = copy;
            }
            break;
        }
        if (result == RESULT_CANCEL)
            break;
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(ps, &dx, &dy);
    place.cx += dx;
    place.cy += dy;
    Sheet_Close(sheet);
    Undefine_Prop_Sheet(ps);
    return comment;
}

void Show_Picture_Sheet(const char* title, const char* picture, int width, int height)
{
    if (width < 0 || height < 0)
        return;
    const int buffered = pxBuff(-1);
    const int ex = NPIXEL_X / 2 - (width + 4) / 2;
    const int ey = NPIXEL_Y / 2 - (height + 66) / 2;
    const int ps = Define_Prop_Sheet(ex, ey, ex + width + 3, ey + height + 65, 1, 1, title ? title : "", 1, 0);
    if (ps < 0) {
        pxBuff(buffered);
        return;
    }
    pxDrawDIB(picture ? picture : "", ex + 2, ey + 32, ex + width + 1, ey + height + 31, 0);
    const int button = Add_Single_Button_to_PS(NPIXEL_X / 2 - 18, ey + height + 37, 0, 0, SYMBOLIC_OK_RASTER,
                                               nullptr, 1);
    // Enter, Esc and the close button end it as the button does.
    Set_Windows_OK_Button(1);
    Set_Windows_Break_Button(1);
    Change_Action_State_PS(button, 1);
    Reset_Button_Frame(button);
    Move_Mouse_Cursor_to_Button_of_PS(button);
    Activate_Prop_Sheet(ps);
    pxBuff(buffered);
    while (Edit_Prop_Sheet(ps) != 1 && getkeymask() != 1) {
    }
    Undefine_Prop_Sheet(ps);
}

void Comment_Sheet_Reset()
{
    place = SHEET_PLACE();
}
