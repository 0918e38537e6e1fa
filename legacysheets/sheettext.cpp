#include "legacysheets/sheettext.h"

#include "legacysheets/buttons.h"
#include "legacysheets/sheet.h"
#include "platform/screen.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct LABEL_STATE {
    int sheet = -1;
    int font = LABEL_FONT;
    int text_colour = 0x000000;
    int background = 0xFFFFFF;
    int owner = -1;
    int page_left = -1000, page_top = -1000, page_right = -1000;
    int* displacement_x = nullptr;
    int* displacement_y = nullptr;
};

LABEL_STATE& L()
{
    static LABEL_STATE state;
    return state;
}

struct PAGE_REGISTRY {
    SHEET_PAGE_RECORD records[SHEET_PAGE_MAX];
    int count = 0;
};

PAGE_REGISTRY& Pages()
{
    static PAGE_REGISTRY registry;
    return registry;
}

constexpr char ESCAPE = static_cast<char>(0xCE);

int Plain_Width(const std::string& text)
{
    if (text.empty())
        return 0;
    int a, b, e[2], h;
    pxQTxX(text.c_str(), static_cast<int>(text.size()), &a, &b, e, &h);
    return e[1] - e[0];
}

// Width in the font without its style bits, escapes handled.
int Raw_Width(const char* text, int font)
{
    Pop_RFont(font & ~LABEL_STYLE_BITS);
    const int w = Escaped_Text_Width(text);
    Push_RFont();
    return w;
}

int Style_Allowance(int font)
{
    return (font & LABEL_STYLE_BITS) ? 2 : 0;
}

int Width_Rule(int w, int s)
{
    return w > 0 ? w + 3 + s : s;
}

int Label_Colour(const int* enable)
{
    return (!enable || *enable) ? L().text_colour : Disabled_Text_Colour();
}

// Adds a text item in the font; the caller has checked the sheet.
void Add_Text(int x, int y, const char* text, int font, int colour)
{
    Sheet_Add_Text(L().sheet, x, y, text ? text : "", font, colour, 0);
}

int Round_Half(int w)
{
    // w / 2 rounded half away from zero.
    return w >= 0 ? (w + 1) / 2 : -((-w + 1) / 2);
}

int Formatted(int x, int y, int style, const char* format, va_list args)
{
    if (L().sheet < 0)
        return 0;
    char text[256];
    std::vsnprintf(text, sizeof text, format ? format : "", args);
    const int font = L().font | style;
    const int w = Text_Width_With_Font(text, font);
    Add_Text(x, y, text, font, L().text_colour);
    return w;
}

} // namespace

// ---------------------------------------------------------------------------
// Page registry.

int Add_Sheet_Page_Record(const SHEET_PAGE_RECORD& record)
{
    PAGE_REGISTRY& p = Pages();
    if (p.count >= SHEET_PAGE_MAX)
        return -1;
    p.records[p.count] = record;
    return p.count++;
}

int Sheet_Page_Count()
{
    return Pages().count;
}

const SHEET_PAGE_RECORD* Sheet_Page_Record(int index)
{
    PAGE_REGISTRY& p = Pages();
    return index >= 0 && index < p.count ? &p.records[index] : nullptr;
}

void Truncate_Sheet_Pages(int count)
{
    PAGE_REGISTRY& p = Pages();
    if (count >= 0 && count < p.count)
        p.count = count;
}

// ---------------------------------------------------------------------------
// State.

void Sheet_Text_Begin(int sheet)
{
    LABEL_STATE& s = L();
    s.sheet = sheet;
    s.font = LABEL_FONT;
    s.text_colour = Nearest_RGB_Color(0, 0, 0);
    s.background = Nearest_RGB_Color(255, 255, 255);
    Clear_Sheet_Buttons();
    s.page_left = s.page_top = s.page_right = -1000;
    const PAGE_REGISTRY& p = Pages();
    for (int i = p.count - 1; i >= 0; --i) {
        const SHEET_PAGE_RECORD& r = p.records[i];
        if (r.sheet != sheet)
            continue;
        s.owner = r.owner;
        s.page_left = r.left;
        s.page_top = r.top;
        s.page_right = r.right;
        s.displacement_x = r.displacement_x;
        s.displacement_y = r.displacement_y;
        break;
    }
}

int Current_Text_Sheet()
{
    return L().sheet;
}

void Set_Text_Font(int code)
{
    L().font = code;
}

int Get_Text_Font()
{
    return L().font;
}

void Set_Text_Color(int colour)
{
    L().text_colour = colour;
}

int Get_Text_Color()
{
    return L().text_colour;
}

void Set_Text_Background(int colour)
{
    L().background = colour;
}

int Get_Text_Background()
{
    return L().background;
}

int Current_Page_Owner()
{
    return L().owner;
}

int Current_Page_Left()
{
    return L().page_left;
}

int Current_Page_Top()
{
    return L().page_top;
}

int Disabled_Text_Colour()
{
    return Nearest_RGB_Color(198, 195, 198);
}

void Reset_Sheet_Text()
{
    L() = LABEL_STATE();
    Pages().count = 0;
}

// ---------------------------------------------------------------------------
// Measurement.

int Escaped_Text_Width(const char* text)
{
    if (!text)
        return 0;
    const std::string s(text);
    size_t open = s.find(ESCAPE);
    if (open == std::string::npos)
        return Plain_Width(s);
    int sum = 0;
    size_t start = 0;
    for (;;) {
        sum += Plain_Width(s.substr(start, open - start));
        // The segment runs to the closing escape; one without it ends at the
        // text's end.
        const size_t close = s.find(ESCAPE, open + 1);
        const std::string segment = s.substr(open, close == std::string::npos ? std::string::npos : close - open);
        const int code = segment.size() > 1 ? std::toupper(static_cast<unsigned char>(segment[1])) : 0;
        if (code == 'C') {
            const size_t blank = segment.find(' ');
            if (blank != std::string::npos && blank + 1 < segment.size())
                sum += Plain_Width(segment.substr(blank + 1));
        } else if (code == 'B') {
            if (segment.size() >= 4)
                sum += Plain_Width(segment.substr(2));
        }
        if (close == std::string::npos || s.size() - (close + 1) < 2)
            break;
        start = close + 2;
        open = s.find(ESCAPE, start);
        if (open == std::string::npos) {
            sum += Plain_Width(s.substr(start));
            break;
        }
    }
    return sum;
}

int Text_Width_With_Font(const char* text, int font)
{
    return Width_Rule(Raw_Width(text, font), Style_Allowance(font));
}

int Text_List_Column_Width(const char* texts, int stride, int count, int font)
{
    int widest = 0;
    if (texts && stride > 0)
        for (int i = 0; i < count; ++i) {
            const char* t = texts + static_cast<size_t>(i) * static_cast<size_t>(stride);
            // A text that fills its slot is taken up to the slot's end.
            const std::string text(t, strnlen(t, static_cast<size_t>(stride)));
            widest = std::max(widest, Text_Width_With_Font(text.c_str(), font));
        }
    return widest / 8 * 8 + 33;
}

// ---------------------------------------------------------------------------
// Labels.

int Put_Text_Label(int x, int y, const char* text, const int* enable)
{
    if (L().sheet < 0)
        return 0;
    const int w = Text_Width_With_Font(text, L().font);
    Add_Text(x, y, text, L().font, Label_Colour(enable));
    return w;
}

int Put_Bold_Text_Label(int x, int y, const char* text, const int* enable)
{
    if (L().sheet < 0)
        return 0;
    const int font = L().font | LABEL_SOFT_BOLD;
    const int w = Text_Width_With_Font(text, font);
    Add_Text(x, y, text, font, Label_Colour(enable));
    return w;
}

int Put_Small_Text_Label(int x, int y, const char* text, const int* enable)
{
    if (L().sheet < 0)
        return 0;
    const int font = L().font | 2;
    const int w = Text_Width_With_Font(text, font);
    Add_Text(x, y, text, font, Label_Colour(enable));
    return w;
}

int Put_Small_Bold_Label(int x, int y, const char* text, const int* enable)
{
    if (L().sheet < 0)
        return 0;
    const int font = L().font | 2 | LABEL_BOLD;
    const int w = Text_Width_With_Font(text, font);
    Add_Text(x, y, text, font, Label_Colour(enable));
    return w;
}

int Put_Formatted_Label(int x, int y, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int w = Formatted(x, y, 0, format, args);
    va_end(args);
    return w;
}

int Put_Bold_Formatted_Label(int x, int y, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int w = Formatted(x, y, LABEL_SOFT_BOLD, format, args);
    va_end(args);
    return w;
}

int Put_Aligned_Text_Label(int x, int y, const char* text, int vcode, int hcode, const int* enable)
{
    if (L().sheet < 0)
        return 0;
    const int w = Text_Width_With_Font(text, L().font);
    if (hcode == 1)
        x -= w;
    else if (hcode == 4)
        x -= Round_Half(w);
    if (vcode == 0)
        y += 9;
    else if (vcode == 4)
        y += 5;
    Add_Text(x, y, text, L().font, Label_Colour(enable));
    return w;
}

int Put_Centred_Label(int x, int y, const char* text, const int* enable)
{
    return Put_Aligned_Text_Label(x, y, text, 1, 4, enable);
}

int Put_Page_Centred_Label(int y, const char* text, const int* enable)
{
    if (L().sheet < 0)
        return 0;
    const int w = Text_Width_With_Font(text, L().font);
    const int h = Round_Half(w);
    const int x = Round_Half(L().page_left + L().page_right) - h;
    Add_Text(x, y, text, L().font, Label_Colour(enable));
    return w;
}

int Put_Link_Label(int x, int y, const char* text, int data, int* target, const int* enable)
{
    if (L().sheet < 0)
        return 0;
    const int w = Put_Text_Label(x, y, text, enable);
    if (!enable || *enable) {
        Sheet_Add_Owner_Item(L().sheet, x, y - 10, x + w, y, data, target);
        // The hand over a link (the owner item keeps data as its value).
        Sheet_Set_Owner_Cursor(L().sheet, 1);
    }
    return w;
}

int Put_Indexed_Label(int x, int y, const char* symbol, const char* index, const int* enable)
{
    if (L().sheet < 0)
        return 0;
    const bool bold = (L().font & LABEL_BOLD) != 0;
    const int s = bold ? 2 : 0;
    const int colour = Label_Colour(enable);
    const int symbol_font = bold ? (LABEL_FONT | LABEL_BOLD) : LABEL_FONT;
    const int w1 = Width_Rule(Raw_Width(symbol, LABEL_FONT), s);
    Add_Text(x, y, symbol, symbol_font, colour);
    if (!index || !*index)
        return w1;
    const int index_font = bold ? (LABEL_SMALL_FONT | LABEL_BOLD) : LABEL_SMALL_FONT;
    Add_Text(x + w1 + 1, y + 1, index, index_font, colour);
    const int i = Raw_Width(index, LABEL_SMALL_FONT);
    return w1 + (i > 0 ? i + 4 : 1) + s;
}

int Put_Bold_Indexed_Label(int x, int y, const char* symbol, const char* index, const int* enable)
{
    const int saved = L().font;
    L().font |= LABEL_BOLD;
    const int w = Put_Indexed_Label(x, y, symbol, index, enable);
    L().font = saved;
    return w;
}

int Put_Aligned_Indexed_Label(int x, int y, const char* symbol, const char* index, int vcode, int hcode,
                              const int* enable)
{
    if (L().sheet < 0)
        return 0;
    const int style = L().font & LABEL_STYLE_BITS;
    const int sw = Raw_Width(symbol, LABEL_FONT);
    const int d = (sw < 1 ? 0 : sw + 3) + (style ? 2 : 0);
    int total = d;
    const bool has_index = index && *index;
    if (has_index) {
        const int iw = Raw_Width(index, LABEL_SMALL_FONT);
        total = d + (iw < 1 ? 3 : iw + 6) - (style ? 0 : 2);
    }
    if (hcode == 1)
        x -= total;
    else if (hcode == 4)
        x -= Round_Half(total);
    if (vcode == 0)
        y += 9;
    else if (vcode == 4)
        y += 5;
    const int colour = Label_Colour(enable);
    Add_Text(x, y, symbol, LABEL_FONT | style, colour);
    if (has_index)
        Add_Text(x + d + 1, y + 1, index, LABEL_SMALL_FONT | style, colour);
    return total;
}

int Put_Sub_Super_Label(int x, int y, const char* symbol, const char* sub, const char* sup, const int* enable)
{
    if (L().sheet < 0)
        return 0;
    const bool bold = (L().font & LABEL_BOLD) != 0;
    const int b = bold ? 2 : 0;
    const int colour = Label_Colour(enable);
    const int small = bold ? (LABEL_SMALL_FONT | LABEL_BOLD) : LABEL_SMALL_FONT;
    const int w1 = Width_Rule(Raw_Width(symbol, LABEL_FONT), b);
    Add_Text(x, y, symbol, bold ? (LABEL_FONT | LABEL_BOLD) : LABEL_FONT, colour);
    int w = w1;
    int k = 0;
    if (sub && *sub) {
        Add_Text(x + w1 + 1, y + 1, sub, small, colour);
        const int sw = Raw_Width(sub, LABEL_SMALL_FONT);
        w += sw > 0 ? sw + 4 + b : 1 + b;
        k = 1;
    }
    if (sup && *sup) {
        Add_Text(x + w - k, y - 5, sup, small, colour);
        const int pw = Raw_Width(sup, LABEL_SMALL_FONT);
        w += (pw > 0 ? pw + 3 + b : b) - k;
    }
    return w;
}
