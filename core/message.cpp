#include "core/message.h"

#include "core/ttool.h"
#include "platform/numformat.h"
#include "platform/propsheet.h"
#include "platform/screen.h"
#include "platform/varnwin.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct CATEGORY {
    bool free = true;
    int count = 0;
    int capacity = 0;
    char* messages = nullptr;
    char title[MESSAGE_TITLE_CHARS] = "";
    int symbol = -1;
};

struct MESSAGE_STATE {
    bool enabled = true;
    int mode = 0;
    bool console_only = false;
    int draw_x = 0;
    int draw_y = 0;
    int current = 0;
    int background = -1;
    std::array<CATEGORY, MESSAGE_CATEGORIES> categories;
    // The message sheet while it is shown.
    int shown = -1;
    bool check_box = false;
    std::string check_text;   // empty: the default text
    int check_state = 0;
    int sheet_width = 0;
    // The console form of a sheet: the drawn lines are collected here.
    bool console_sheet = false;
    std::vector<std::string> sheet_lines;
    std::string console_check;
};

MESSAGE_SHEET_CALLS& Calls()
{
    static MESSAGE_SHEET_CALLS calls;
    return calls;
}

struct SANDCLOCK_CALLS {
    int (*start)(int, int) = nullptr;
    void (*stop)() = nullptr;
};
SANDCLOCK_CALLS sandclock;

MESSAGE_STATE& State()
{
    static MESSAGE_STATE state;
    return state;
}

// The labels of the toolkit; nothing is drawn without it or while a sheet
// takes its console form.
bool Drawing()
{
    return !State().console_sheet;
}

int Label(int x, int y, const char* text)
{
    return Drawing() && Calls().text_label ? Calls().text_label(x, y, text, nullptr) : 0;
}

int Bold_Label(int x, int y, const char* text)
{
    return Drawing() && Calls().bold_label ? Calls().bold_label(x, y, text, nullptr) : 0;
}

int Text_Colour()
{
    return Calls().get_text_color ? Calls().get_text_color() : 0;
}

void Set_Colour(int colour)
{
    if (Calls().set_text_color)
        Calls().set_text_color(colour);
}

void Set_Background(int colour)
{
    if (Calls().set_background)
        Calls().set_background(colour);
}

void Set_Font(int font)
{
    if (Calls().set_font)
        Calls().set_font(font);
}

// Pixel width of a text in a font: the toolkit's rule (width + 3, + 2 for
// a style bit), measured in the environment's raster font without it.
int Width_In_Font(const char* text, int font)
{
    if (Calls().text_width)
        return Calls().text_width(text, font);
    if (!text || !*text)
        return (font & 0x70000) ? 2 : 0;
    Pop_RFont(font & ~0x70000);
    int a, b, e[2], h;
    pxQTxX(text, -1, &a, &b, e, &h);
    Push_RFont();
    const int w = e[1] - e[0];
    return (w > 0 ? w + 3 : 0) + ((font & 0x70000) ? 2 : 0);
}

std::string Format_Message(const char* format, va_list args)
{
    NUMERIC_C_SCOPE c_numbers;
    char text[MESSAGE_MAX_CHARS + 1];
    if (std::vsnprintf(text, sizeof text, format, args) < 0)
        text[0] = '\0';
    return text;
}

const char* Skip_Codes(const char* text)
{
    while (text[0] == '^' && text[1])
        text += 2;
    return text;
}

void Collect(const std::string& text)
{
    MESSAGE_STATE& s = State();
    CATEGORY& c = s.categories[static_cast<size_t>(s.current)];
    if (c.free)
        return;
    if (text.size() > 2) {
        for (int i = 0; i < c.count; ++i)
            if (std::strncmp(c.messages + static_cast<size_t>(i) * MESSAGE_SLOT_BYTES, text.c_str(), text.size()) == 0 &&
                text.size() <= static_cast<size_t>(MESSAGE_STORED_CHARS))
                return;
    }
    if (c.count >= c.capacity) {
        c.capacity += MESSAGE_GROWTH;
        c.messages = static_cast<char*>(Tool_Realloc(c.messages, c.capacity * MESSAGE_SLOT_BYTES, 0));
    }
    char* slot = c.messages + static_cast<size_t>(c.count) * MESSAGE_SLOT_BYTES;
    const size_t n = std::min(text.size(), static_cast<size_t>(MESSAGE_STORED_CHARS));
    std::memcpy(slot, text.data(), n);
    slot[n] = '\n';
    slot[n + 1] = '\0';
    c.count++;
}

// Draws a text with inline codes at (x, y): the parts between the codes
// as labels, x advancing by each label's width. A code is the escape byte,
// a letter, the code's text and a closing escape byte with one character
// after it: "C" draws the text after the colour number in that colour, "B"
// draws its text in bold, any other letter draws nothing. A code without
// its closing byte, or with at most one character behind it, ends the line.
// plain receives what was drawn, for the console form.
void Draw_Coded_Text(int x, int y, const std::string& text, std::string& plain)
{
    const char ESC = '\xCE';
    auto label = [&](const std::string& part) {
        if (part.empty())
            return;
        x += Label(x, y, part.c_str());
        plain += part;
    };
    size_t code = text.find(ESC);
    label(text.substr(0, code));
    while (code != std::string::npos) {
        size_t p = code + 1;
        if (p >= text.size())
            return;
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[p])));
        ++p;
        const size_t close = text.find(ESC, p);
        const std::string body = text.substr(p, close == std::string::npos ? std::string::npos : close - p);
        if (letter == 'c') {
            const int saved = Text_Colour();
            Set_Colour(std::atoi(body.c_str()));
            const size_t blank = body.find(' ');
            if (blank != std::string::npos)
                label(body.substr(blank + 1));
            Set_Colour(saved);
        } else if (letter == 'b' && !body.empty()) {
            x += Bold_Label(x, y, body.c_str());
            plain += body;
        }
        if (close == std::string::npos || text.size() - (close + 1) <= 1)
            return;
        p = close + 2; // the closing byte and the one character after it
        code = text.find(ESC, p);
        label(text.substr(p, code == std::string::npos ? std::string::npos : code - p));
    }
}

// One line of the message sheet: the leading codes set the font and the
// line step, the rest is drawn as coded text at the draw position, which
// then moves down by the line step.
void Draw(std::string text)
{
    MESSAGE_STATE& s = State();
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    int font = MESSAGE_FONT_PLAIN;
    int line_step = MESSAGE_LINE_STEP;
    size_t i = 0;
    while (i + 1 < text.size() && text[i] == '^') {
        if (text[i + 1] == 'b')
            font |= 0x10000;
        else if (text[i + 1] == 'p')
            font ^= 0x1000;
        else if (text[i + 1] == '2')
            line_step = MESSAGE_LINE_STEP / 2;
        i += 2;
    }
    Set_Font(font);
    std::string plain;
    Draw_Coded_Text(s.draw_x, s.draw_y, text.substr(i), plain);
    // Where no user sees the sheet, the line goes to the console (a sheet's
    // console form collects it).
    if (s.console_sheet)
        s.sheet_lines.push_back(plain);
    else if (!Message_On_Screen())
        PrintMessage(plain.c_str());
    s.draw_y += line_step;
}

void Dispatch(const std::string& text)
{
    MESSAGE_STATE& s = State();
    if (s.console_only && (s.mode == 0 || s.mode == 4))
        s.mode = 1;
    switch (s.mode) {
    case 1:
        std::printf("%s\n", Skip_Codes(text.c_str()));
        std::fflush(stdout);
        break;
    case 2:
        Collect(text);
        break;
    case 3:
        break;
    case 4:
        Draw(text);
        break;
    default:
        PrintMessage(Skip_Codes(text.c_str()));
        break;
    }
}

void Set_Mode(int mode)
{
    State().mode = mode;
    if (mode == 4) {
        State().draw_x = MESSAGE_SHEET_X;
        State().draw_y = MESSAGE_SHEET_Y;
    }
}

void Dispatch_In_Mode(int mode, const std::string& text)
{
    const int previous = State().mode;
    Set_Mode(mode);
    Dispatch(text);
    Set_Mode(previous);
}

std::string Composed(const char* frame, const std::string& user)
{
    std::string text = std::string(frame) + user + (std::strcmp(frame, "^bHINWEIS: ") == 0 ? "." : "!");
    if (text.size() > static_cast<size_t>(MESSAGE_MAX_CHARS))
        text.resize(static_cast<size_t>(MESSAGE_MAX_CHARS));
    return text;
}

CATEGORY* In_Use(int i)
{
    if (i < 0 || i >= MESSAGE_CATEGORIES)
        return nullptr;
    CATEGORY* c = &State().categories[static_cast<size_t>(i)];
    return c->free ? nullptr : c;
}

} // namespace

void Set_Message_Mode(int mode) { Set_Mode(mode); }
int Get_Message_Mode() { return State().mode; }
void Message_Enable() { State().enabled = true; }
void Message_Disable() { State().enabled = false; }
void Set_Message_Console_Only(int flag) { State().console_only = flag != 0; }

void Message_Draw_Position(int* x, int* y)
{
    if (x)
        *x = State().draw_x;
    if (y)
        *y = State().draw_y;
}

int Message_Printf(const char* format, ...)
{
    if (!State().enabled || !format || !*format)
        return 0;
    va_list args;
    va_start(args, format);
    const std::string text = Format_Message(format, args);
    va_end(args);
    Dispatch(text);
    return 0;
}

int Message_Printf_Mode(int mode, const char* format, ...)
{
    if (!State().enabled || !format || !*format)
        return 0;
    va_list args;
    va_start(args, format);
    const std::string text = Format_Message(format, args);
    va_end(args);
    // The text goes on as text: a "%" in it is not read again.
    Dispatch_In_Mode(mode, text);
    return 0;
}

int Message_Collect_Printf(const char* format, ...)
{
    if (!State().enabled || !format || !*format)
        return 0;
    va_list args;
    va_start(args, format);
    const std::string text = Format_Message(format, args);
    va_end(args);
    Dispatch_In_Mode(2, text);
    return 0;
}

#define MESSAGE_COMPOSED(frame, mode_given, mode)                      \
    if (!State().enabled || !format)                                   \
        return 0;                                                      \
    va_list args;                                                      \
    va_start(args, format);                                            \
    const std::string text = Composed(frame, Format_Message(format, args)); \
    va_end(args);                                                      \
    if (mode_given && mode >= 0)                                       \
        Dispatch_In_Mode(mode, text);                                  \
    else                                                               \
        Dispatch(text);                                                \
    return 0

int Message_Fehler(const char* format, ...) { MESSAGE_COMPOSED("^bFEHLER: ", false, 0); }
int Message_Warnung(const char* format, ...) { MESSAGE_COMPOSED("^bWARNUNG: ", false, 0); }
int Message_Hinweis_Default(const char* format, ...) { MESSAGE_COMPOSED("^bHINWEIS: ", false, 0); }
int Message_Fehler_Mode(int mode, const char* format, ...) { MESSAGE_COMPOSED("^bFEHLER: ", true, mode); }
int Message_Warnung_Mode(int mode, const char* format, ...) { MESSAGE_COMPOSED("^bWARNUNG: ", true, mode); }
int Message_Hinweis(int mode, const char* format, ...) { MESSAGE_COMPOSED("^bHINWEIS: ", true, mode); }

#undef MESSAGE_COMPOSED

int Message_Open_Category()
{
    MESSAGE_STATE& s = State();
    for (int i = 0; i < MESSAGE_CATEGORIES; ++i) {
        CATEGORY& c = s.categories[static_cast<size_t>(i)];
        if (!c.free)
            continue;
        c.free = false;
        c.count = 0;
        c.capacity = 0;
        c.symbol = -1;
        s.current = i;
        return i;
    }
    return -1;
}

void Message_Close_Category(int i)
{
    CATEGORY* c = In_Use(i);
    if (!c)
        return;
    c->title[0] = '\0';
    Tool_Free(&c->messages);
    c->count = 0;
    c->capacity = 0;
    c->free = true;
}

int Message_Select_Category(int i)
{
    if (i > 9 || i < 0)
        return 2;
    if (!In_Use(i))
        return 1;
    State().current = i;
    return 0;
}

int Message_Set_Title(int i, const char* text)
{
    if (i > 9 || i < 0)
        return 2;
    CATEGORY* c = In_Use(i);
    if (!c)
        return 1;
    Copy_String_Bounded(c->title, text ? text : "", MESSAGE_TITLE_CHARS);
    return 0;
}

int Message_Count(int i)
{
    const CATEGORY* c = In_Use(i);
    return c ? c->count : 0;
}

int Message_Current_Count() { return Message_Count(State().current); }

int Message_Current_Category() { return State().current; }

int Message_Set_Symbol(int i, int symbol)
{
    if (i >= 0 && i < MESSAGE_CATEGORIES)
        State().categories[static_cast<size_t>(i)].symbol = symbol;
    return i;
}

void Message_Set_Background(int colour_index) { State().background = colour_index; }

const char* Message_Text(int i, int n)
{
    const CATEGORY* c = In_Use(i);
    if (!c || n < 0 || n >= c->count)
        return nullptr;
    return c->messages + static_cast<size_t>(n) * MESSAGE_SLOT_BYTES;
}

int Message_Capacity(int i)
{
    const CATEGORY* c = In_Use(i);
    return c ? c->capacity : 0;
}

int Message_Show_Category(int i, int kind)
{
    if (!State().enabled || !In_Use(i))
        return i;
    return Message_Show(i, kind);
}

int Message_Show_Current(int kind)
{
    if (!State().enabled)
        return 0;
    return Message_Show_Category(State().current, kind);
}

namespace {

char* Message_Slot(CATEGORY& c, int n) { return c.messages + static_cast<size_t>(n) * MESSAGE_SLOT_BYTES; }

// One environment message box of all stored lines of a category. The line
// feeds go in place (showing as a box or question does that to the stored
// messages), the leading codes are left out of the box.
void Fill_Message_Box(CATEGORY& c)
{
    Init_Message();
    for (int n = 0; n < c.count; ++n) {
        char* text = Message_Slot(c, n);
        const size_t length = std::strlen(text);
        if (length && text[length - 1] == '\n')
            text[length - 1] = '\0';
        Fill_Message(Skip_Codes(text));
    }
}

// Paints the shown category into the message sheet: every message as one
// line of mode 4, then the check box below them.
void Paint_Message_Sheet(int sheet)
{
    MESSAGE_STATE& s = State();
    CATEGORY* c = In_Use(s.shown);
    const int background = s.background == -1 ? Nearest_RGB_Color(255, 245, 220) : s.background;
    const int black = Nearest_RGB_Color(0, 0, 0);
    if (Drawing()) {
        Set_Background(background);
        if (sheet >= 0 && Calls().sheet_set_color)
            Calls().sheet_set_color(sheet, background);
    }
    Set_Colour(black);
    s.draw_x = MESSAGE_SHEET_X;
    s.draw_y = MESSAGE_SHEET_Y;
    if (c) {
        for (int n = 0; n < c->count; ++n)
            Message_Printf("%s", Message_Slot(*c, n));
    }
    if (!s.check_box)
        return;
    const int x = static_cast<int>(std::lround((s.sheet_width - 245) / 2.0));
    const int y = s.draw_y + 25;
    const bool own_text = !s.check_text.empty();
    const char* text = own_text ? s.check_text.c_str() : MESSAGE_CHECK_TEXT;
    s.console_check = text;
    if (!Drawing() || !Calls().check_box)
        return;
    Set_Colour(own_text ? black : Nearest_RGB_Color(130, 130, 130));
    Calls().check_box(x, y, text, &s.check_state, 1);
    Set_Colour(black);
}

// The message sheet of category i, with or without a check box; returns
// the sheet's result. check_text null: the default text of the box.
int Run_Message_Sheet(int i, bool check_box, const char* check_text)
{
    MESSAGE_STATE& s = State();
    CATEGORY* c = In_Use(i);
    Set_Mode(4);
    if (!c)
        return 0;
    int widest = 0;
    for (int n = 0; n < c->count; ++n) {
        std::string line = Skip_Codes(Message_Slot(*c, n));
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        widest = std::max(widest, Width_In_Font(line.c_str(), MESSAGE_FONT_PLAIN));
    }
    int width = c->count ? widest + 40 : 40;
    const int cut = width > MESSAGE_SHEET_MAX_WIDTH ? 1 : 0;
    width = std::min(width, MESSAGE_SHEET_MAX_WIDTH);
    const int height = c->count * MESSAGE_LINE_STEP + (check_box ? 70 : 50);
    char title[MESSAGE_SHEET_TITLE_CHARS + 1];
    Copy_String_Bounded(title, c->title, sizeof title);

    s.shown = i;
    s.check_box = check_box;
    s.check_text = check_text ? check_text : "";
    s.check_state = 0;
    s.sheet_width = width;
    int result = 0;
    if (Message_On_Screen() && Calls().run_sheet) {
        // The press that asked for the sheet must not reach it.
        while (M_LEFT && getkeymask() != 1)
            GetNUVMessage(NUV_MSG_LEFT_UP | NUV_MSG_CLOSE, nullptr);
        result = Calls().run_sheet(title, width, height, cut, Paint_Message_Sheet);
    } else {
        // No one can see the sheet: its lines go to the console and it
        // counts as cancelled (the box stays unticked).
        s.console_sheet = true;
        s.sheet_lines.clear();
        s.console_check.clear();
        Paint_Message_Sheet(-1);
        s.console_sheet = false;
        std::string text = title;
        for (const std::string& line : s.sheet_lines)
            text += (text.empty() ? "" : "\n") + line;
        if (check_box)
            text += (text.empty() ? "" : "\n") + ("[ ] " + s.console_check);
        text += (text.empty() ? "" : "\n");
        text += "(Das Blatt kann ohne Bildschirm nicht angezeigt werden und gilt als abgebrochen.)";
        PrintMessage(text.c_str());
        s.sheet_lines.clear();
    }
    s.shown = -1;
    s.check_box = false;
    return result;
}

int Ask(int argument)
{
    MESSAGE_STATE& s = State();
    CATEGORY* c = In_Use(s.current);
    if (!s.enabled || !c || s.mode == 1)
        return 0;
    Fill_Message_Box(*c);
    Set_Message_Symbol(0, 1, 0, 0);
    return Answer_is_Yes(argument);
}

} // namespace

int Message_Show(int i, int kind)
{
    if (kind == 4)
        return Run_Message_Sheet(i, false, nullptr);
    CATEGORY* c = In_Use(i);
    Set_Mode(kind);
    if (!c)
        return 0;
    if (kind == 1) {
        // Each stored message ends with its line feed, so the console shows
        // an empty line after each.
        for (int n = 0; n < c->count; ++n)
            Message_Printf("%s", Message_Slot(*c, n));
        return 0;
    }
    Fill_Message_Box(*c);
    if (c->symbol > 0)
        Set_Message_Symbol(c->symbol, 1, 0, 0);
    return Draw_Message();
}

int Message_Ask_Yes() { return Ask(1); }
int Message_Ask_No() { return Ask(0); }

int Message_Ask_Again()
{
    MESSAGE_STATE& s = State();
    if (!s.enabled || !In_Use(s.current))
        return 1;
    Run_Message_Sheet(s.current, true, nullptr);
    return s.check_state == 1 ? 0 : 1;
}

int Message_Ask_Check(const char* check_text)
{
    MESSAGE_STATE& s = State();
    if (!s.enabled || !In_Use(s.current))
        return 0;
    // A missing text would leave the box unlabelled: it takes the default.
    Run_Message_Sheet(s.current, true, check_text && *check_text ? check_text : nullptr);
    return s.check_state == 1 ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Progress sheet.

namespace {

struct PROGRESS_STATE {
    bool enabled = true;
    const PROGRESS_RECORD* record = nullptr;
    std::array<std::array<char, PROGRESS_TEXT_CHARS + 1>, PROGRESS_COUNTERS> texts{};
    std::array<int, PROGRESS_COUNTERS> maxima{};
    std::array<int, PROGRESS_COUNTERS> values{};
    int bar_colour = 0;
    int field_colour = 0;
    int prop_sheet = -1;
    int sheet = -1;
    int width = 0;
    bool centre_known = false;
    int centre_x = 0;
    int centre_y = 0;
};

PROGRESS_STATE& Progress()
{
    static PROGRESS_STATE progress;
    return progress;
}

bool Counter(int i) { return i >= 0 && i < PROGRESS_COUNTERS; }

void Fill_Rect(int x0, int y0, int x1, int y1, int colour)
{
    Set_Background(colour);
    if (Calls().fill_rect)
        Calls().fill_rect(x0, y0, x1, y1);
}

void Outline(int x0, int y0, int x1, int y1, int colour)
{
    Set_Colour(colour);
    if (Calls().draw_rect)
        Calls().draw_rect(x0, y0, x1, y1);
}

int Lighten(int colour, int percent)
{
    return Calls().lighten ? Calls().lighten(colour, percent) : colour;
}

void Aligned(int x, int y, const char* text, int hcode, int font, int colour)
{
    Set_Font(font);
    Set_Colour(colour);
    if (Calls().aligned_label)
        Calls().aligned_label(x, y, text, 1, hcode, nullptr);
}

// One bar from x 20 to w - 42: the field with its outline, and for a
// counter the part done from x 22 on, shaded in seven stripes that are
// lightened from 70 % at the top to 10 % at the bottom.
void Draw_Bar(int w, int y, int field, int outline, double fraction, int colour)
{
    const int top = y + PROGRESS_BAR_OFFSET;
    const int bottom = top + PROGRESS_BAR_HEIGHT - 1;
    Fill_Rect(20, top, w - 42, bottom, field);
    Outline(20, top, w - 42, bottom, outline);
    fraction = std::min(std::max(fraction, 0.0), 1.0);
    const int done = static_cast<int>(fraction * (w - 64));
    if (done < 1)
        return;
    const int stripe = (PROGRESS_BAR_HEIGHT - 2) / PROGRESS_BAR_STRIPES;
    for (int k = 0; k < PROGRESS_BAR_STRIPES; ++k) {
        const int y0 = top + 1 + k * stripe;
        Fill_Rect(22, y0, 22 + done - 1, y0 + stripe - 1, Lighten(colour, 10 * (PROGRESS_BAR_STRIPES - k)));
    }
}

void Progress_Redraw()
{
    PROGRESS_STATE& p = Progress();
    if (!p.record || !p.enabled || p.sheet < 0 || !Calls().text_begin)
        return;
    const int w = p.width;
    const MESSAGE_SHEET_CALLS& k = Calls();
    k.sheet_clear(p.sheet);
    k.text_begin(p.sheet);
    k.sheet_set_color(p.sheet, p.field_colour);
    Set_Background(p.field_colour);
    const int black = Nearest_RGB_Color(0, 0, 0);
    for (int l = 0; l < p.record->count; ++l) {
        const PROGRESS_ENTRY& entry = p.record->entries[l];
        const int y = 30 + 47 * l;
        const int maximum = Counter(l) ? p.maxima[static_cast<size_t>(l)] : 0;
        if (maximum < 1) {
            Aligned(20, y, entry.label, 0, MESSAGE_FONT_PLAIN, Nearest_RGB_Color(120, 120, 120));
            Draw_Bar(w, y, Nearest_RGB_Color(225, 225, 225), Nearest_RGB_Color(80, 80, 80), 0.0, p.bar_colour);
            continue;
        }
        const int value = p.values[static_cast<size_t>(l)];
        Aligned(20, y, entry.label, 0, MESSAGE_FONT_PLAIN, black);
        Aligned((w - 60) / 2 + 20, y, p.texts[static_cast<size_t>(l)].data(), 4, MESSAGE_FONT_PLAIN | 0x10000, black);
        char count[64];
        std::snprintf(count, sizeof count, entry.maximal ? "%d von maximal %d" : "%d von %d", value, maximum);
        Aligned(w - 40, y, count, 1, MESSAGE_FONT_PLAIN, black);
        Draw_Bar(w, y, Nearest_RGB_Color(255, 255, 225), black, static_cast<double>(value) / maximum, p.bar_colour);
    }
    Set_Font(MESSAGE_FONT_PLAIN);
    k.sheet_set_activity(p.sheet, 1);
    k.sheet_layout(p.sheet);
    pxFlsh();
}

void Redraw_If_Open()
{
    if (Progress_Is_Open())
        Progress_Redraw();
}

} // namespace

void Progress_Enable() { Progress().enabled = true; }
void Progress_Disable() { Progress().enabled = false; }

PROGRESS_RECORD* Progress_Record_Init(PROGRESS_RECORD* record, int count)
{
    if (!record)
        return record;
    *record = PROGRESS_RECORD();
    record->count = std::min(std::max(count, 0), PROGRESS_ENTRIES_MAX);
    return record;
}

void Progress_Open(const PROGRESS_RECORD* record)
{
    PROGRESS_STATE& p = Progress();
    if (!p.enabled || !record)
        return;
    if (p.record)
        Progress_Close();
    p.bar_colour = Nearest_RGB_Color(0, 88, 176);
    p.field_colour = Nearest_RGB_Color(233, 240, 245);
    const int count = std::min(std::max(record->count, 0), PROGRESS_ENTRIES_MAX);
    for (int i = 0; i < PROGRESS_COUNTERS; ++i) {
        p.texts[static_cast<size_t>(i)][0] = '\0';
        p.values[static_cast<size_t>(i)] = 0;
        p.maxima[static_cast<size_t>(i)] = i < count ? record->entries[i].maximum : 0;
    }
    if (!p.centre_known) {
        p.centre_x = NPIXEL_X / 2;
        p.centre_y = NPIXEL_Y / 2;
        p.centre_known = true;
    }
    const int w = std::min(std::max(record->width, 200), NPIXEL_X - 44);
    const int h = std::min(count * 48 + 31, NPIXEL_Y - 87);
    int left = p.centre_x - (w + 14) / 2;
    int top = p.centre_y - (h + 42) / 2;
    int right = left + w + 13;
    int bottom = top + h + 41;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    p.centre_x = (left + right) / 2;
    p.centre_y = (top + bottom) / 2;
    p.width = w;
    const int buffered = pxBuff(-1);
    // Our property sheet shows its title only with the title flag: it is
    // set, so that the record's title is seen; the second text stands
    // under it.
    p.prop_sheet = Define_Prop_Sheet(left, top, right, bottom, 1, 1, record->title, 40, 1);
    if (p.prop_sheet < 0) {
        pxBuff(buffered);
        return;
    }
    if (record->second_text[0])
        Draw_Funny_Text_to_PS(left + 14, top + 37, record->second_text, 4098, -9);
    p.sheet = Calls().sheet_create ? Calls().sheet_create(left + 14, top + 42, right - 14, bottom - 14, 0, 0) : -1;
    Activate_Prop_Sheet(p.prop_sheet);
    pxBuff(buffered);
    p.record = record;
    Progress_Redraw();
}

int Progress_Is_Open() { return Progress().record && Progress().enabled ? 1 : 0; }

void Progress_Set_Text(int i, const char* text)
{
    if (!Counter(i) || !text)
        return;
    Copy_String_Bounded(Progress().texts[static_cast<size_t>(i)].data(), text, PROGRESS_TEXT_CHARS + 1);
    Redraw_If_Open();
}

void Progress_Set_Max(int i, int maximum)
{
    if (!Counter(i))
        return;
    Progress().maxima[static_cast<size_t>(i)] = maximum;
    Progress().values[static_cast<size_t>(i)] = 0;
    Redraw_If_Open();
}

void Progress_Step(int i)
{
    if (!Counter(i) || Progress().maxima[static_cast<size_t>(i)] <= 0)
        return;
    Progress().values[static_cast<size_t>(i)]++;
    Redraw_If_Open();
}

void Progress_Set_Text_Step(int i, const char* text)
{
    if (!Counter(i))
        return;
    if (text)
        Copy_String_Bounded(Progress().texts[static_cast<size_t>(i)].data(), text, PROGRESS_TEXT_CHARS + 1);
    if (Progress().maxima[static_cast<size_t>(i)] > 0) {
        Progress().values[static_cast<size_t>(i)]++;
        Redraw_If_Open();
    }
}

void Progress_Set_Value(int i, int value)
{
    if (!Counter(i) || Progress().maxima[static_cast<size_t>(i)] <= 0)
        return;
    Progress().values[static_cast<size_t>(i)] = value;
    Redraw_If_Open();
}

int Progress_Value(int i) { return Counter(i) ? Progress().values[static_cast<size_t>(i)] : -1; }

const char* Progress_Text(int i) { return Counter(i) ? Progress().texts[static_cast<size_t>(i)].data() : nullptr; }

void Progress_Reset(int i)
{
    if (!Counter(i))
        return;
    Progress().values[static_cast<size_t>(i)] = 0;
    Progress().maxima[static_cast<size_t>(i)] = -1;
    Redraw_If_Open();
}

void Progress_Close()
{
    PROGRESS_STATE& p = Progress();
    if (!Progress_Is_Open())
        return;
    if (p.sheet >= 0 && Calls().sheet_close)
        Calls().sheet_close(p.sheet);
    p.sheet = -1;
    Undefine_Prop_Sheet(p.prop_sheet);
    p.prop_sheet = -1;
    p.record = nullptr;
}

// ---------------------------------------------------------------------------
// Busy message.

namespace {

bool busy_shown = false;

} // namespace

void Busy_Show_Text(const char* text)
{
    const int cx = NPIXEL_X / 2;
    const int cy = NPIXEL_Y / 2;
    if (!busy_shown) {
        Init_Message();
        for (int i = 0; i < 6; ++i)
            Fill_Message("");
        Fill_Message(BUSY_LINE_TEXT);
        Fill_Message("");
        Show_Message();
        if (sandclock.start)
            sandclock.start(cx - 48, cy - 62);
    }
    // The status strip under the sand clock, with the text centred at
    // (cx, cy + 53): our pxBTxt centres in a box (low bits 1), so the box is
    // the strip made symmetric about cx.
    const int colour = pxQFgc();
    pxFgc(GetNUVColor(-1));
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    Pop_RFont(BUSY_FONT);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    const char* shown = text ? text : "";
    pxBTxt(cx - 131, cy + 47, cx + 131, cy + 59, shown, static_cast<int>(std::strlen(shown)), 1);
    Push_RFont();
    pxFgc(colour);
    pxFlsh();
    if (!Message_On_Screen() && *shown)
        PrintMessage(shown);
    busy_shown = true;
}

void Busy_Printf(const char* format, ...)
{
    if (!State().enabled || !format)
        return;
    va_list args;
    va_start(args, format);
    const std::string text = Format_Message(format, args).substr(0, BUSY_TEXT_CHARS);
    va_end(args);
    Busy_Show_Text(text.c_str());
}

void Busy_Update_Printf(const char* format, ...)
{
    if (!State().enabled || !format || !busy_shown)
        return;
    va_list args;
    va_start(args, format);
    const std::string text = Format_Message(format, args).substr(0, BUSY_TEXT_CHARS);
    va_end(args);
    Busy_Show_Text(text.c_str());
}

int Busy_Is_Shown() { return busy_shown ? 1 : 0; }

void Busy_Close()
{
    if (!State().enabled || !busy_shown)
        return;
    if (sandclock.stop)
        sandclock.stop();
    Quit_Message();
    busy_shown = false;
}

void Set_Message_Sheet_Calls(const MESSAGE_SHEET_CALLS* calls)
{
    Calls() = calls ? *calls : MESSAGE_SHEET_CALLS();
}

void Set_Busy_Sandclock_Calls(int (*start)(int x, int y), void (*stop)())
{
    sandclock.start = start;
    sandclock.stop = stop;
}
