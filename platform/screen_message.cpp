// The environment's message box on the screen, and the user settings.

#include "platform/screen.h"
#include "platform/screen_internal.h"
#include "platform/messagebox_record.h"
#include "platform/varnwin.h"

#include <QApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Builds a message box in one shared record, draws it into the screen image and waits for the
// answer through GetNUVMessage. Init_Message empties the record and the setters fill it.
// Draw_Message and Answer_is_Yes then run the box until it is answered, while Show_Message leaves
// it standing until Quit_Message. A scripted answer is taken before anything is drawn, and without
// a screen the calls go to the headless functions. The panel, title bar and button drawing is here
// too, as is the lookup of user settings in the environment.
int Screen_Script_Take_Answer();

namespace {

constexpr int MESSAGE_FONT = 0x1000;
constexpr int MESSAGE_LINES_MAX = 60;
constexpr int MESSAGE_LINE_CHARS = 300;

struct MESSAGE_BOX {
    std::string title;
    std::vector<std::string> lines;
    int symbol = 0;
    // True while the pixels under rect are saved and still have to be put back; Draw_Box sets it
    // and Take_Away clears it.
    bool shown = false;
    int rect[4] = {0, 0, 0, 0};
    int kind = -1;   // the buttons last drawn: -1 none, 0 "OK", 1 "Ja" and "Nein"
};

MESSAGE_BOX& M()
{
    static MESSAGE_BOX box;
    return box;
}

int Width(const char* text)
{
    int a, b, e[2], h;
    pxQTxX(text, -1, &a, &b, e, &h);
    return e[1] - e[0];
}

struct BUTTON_RECT {
    int left, top, right, bottom;
    int result;
    const char* text;
};

// Derives the buttons from the box's rectangle, so Draw_Box must have set that first. Drawing, hit
// test and Message_Box_Buttons all come here and so agree. The order matters: Wait_Answer gives
// Enter the first result and Esc the last. With a box from 200 to 439 across, cx is 319, "Ja"
// spans 229 to 309 and "Nein" 329 to 409.
std::vector<BUTTON_RECT> Layout_Buttons(int kind)
{
    const int* r = M().rect;
    const int y = r[3] - 34;
    const int cx = (r[0] + r[2]) / 2;
    if (kind == 1)
        return {{cx - 90, y, cx - 10, y + 23, 1, "Ja"}, {cx + 10, y, cx + 90, y + 23, 0, "Nein"}};
    return {{cx - 40, y, cx + 40, y + 23, 0, "OK"}};
}

void Draw_Symbol(int x, int y, int symbol)
{
    static const int colours[] = {0, 0x1E5AC8, 0x1E5AC8, 0xE0B000, 0xC81E1E};
    static const char* marks[] = {"", "i", "?", "!", "X"};
    // Keeps the index inside both tables; 0 means a box without a symbol.
    if (symbol < 1 || symbol > 4)
        return;
    pxFgc(colours[symbol]);
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx)
            if (dx * dx + dy * dy <= 144)
                pxDot(x + dx, y + dy);
    pxFgc(0xFFFFFF);
    Pop_RFont(MESSAGE_FONT | RFONT_BOLD);
    pxText(x - Width(marks[symbol]) / 2, y + 5, marks[symbol], -1);
    Push_RFont();
}

// The line broken into lines no wider than the width, in the font that is
// set: at blanks, and a word wider than a line within the word.
void Wrap_Line(const std::string& line, int width, std::vector<std::string>& out)
{
    // A line that fits stays as it is, blanks and all.
    if (Width(line.c_str()) <= width) {
        out.push_back(line);
        return;
    }
    // Words are gathered greedily. With characters 10 wide and a width of 50, "ab cdefghi" gives
    // "ab", "cdefg" and "hi"; the rest "hi" stays in current, so that a following word can still
    // join it.
    std::string current;
    size_t i = 0;
    while (i < line.size()) {
        const size_t blank = line.find(' ', i);
        const size_t end = blank == std::string::npos ? line.size() : blank;
        const std::string word = line.substr(i, end - i);
        const std::string joined = current.empty() ? word : current + " " + word;
        if (Width(joined.c_str()) <= width) {
            current = joined;
        } else {
            if (!current.empty())
                out.push_back(current);
            current.clear();
            for (char c : word) {
                // The test for an empty current puts at least one character on each line, even
                // when a single one is wider than the room.
                if (!current.empty() && Width((current + c).c_str()) > width) {
                    out.push_back(current);
                    current.clear();
                }
                current += c;
            }
        }
        // Steps over the blank. Two blanks in a row give an empty word, which keeps the extra
        // blank inside a line but drops it at the start of one.
        i = end + 1;
    }
    out.push_back(current);
}

}  // namespace

// The box's lines as it shows them: the room a line has is the screen's
// width less the box's frame, the symbol and the margins; a longer line is
// broken, so that nothing of it lies beyond the box or the screen.
std::vector<std::string> Message_Box_Lines(const std::vector<std::string>& lines, int text_left)
{
    // Must match the widths in Draw_Box: the box is at most NPIXEL_X - 20 wide and keeps text_left
    // pixels before the text and 20 after it. With a symbol, text_left is 58 and the room is
    // NPIXEL_X - 98.
    const int room = NPIXEL_X - 20 - text_left - 20;
    std::vector<std::string> shown;
    for (const std::string& line : lines)
        Wrap_Line(line, room, shown);
    return shown;
}

void Message_Box_Rect(int rect[4])
{
    std::copy(M().rect, M().rect + 4, rect);
}

namespace {

void Draw_Box(int kind)
{
    MESSAGE_BOX& m = M();
    // Set before anything is measured, because the widths and RFONT_HEIGHT below have to be those
    // of the font the lines are drawn in.
    Pop_RFont(MESSAGE_FONT);
    const std::string title = m.title.empty() ? std::string("Hinweis") : m.title;
    const int text_left = m.symbol ? 58 : 20;
    const std::vector<std::string> lines = Message_Box_Lines(m.lines, text_left);
    int widest = Width(title.c_str()) + 40;
    for (const std::string& line : lines)
        widest = std::max(widest, Width(line.c_str()));
    // At least 240 wide: a widest line of 150 beside a symbol needs 150 + 58 + 20 = 228 and gets
    // 240.
    const int w = std::min(NPIXEL_X - 20, std::max(240, widest + text_left + 20));
    const int line_height = std::max(14, RFONT_HEIGHT + 2);
    const int h = std::min(NPIXEL_Y - 20, 30 + 14 + line_height * static_cast<int>(lines.size()) + 50);
    int* r = m.rect;
    r[0] = (NPIXEL_X - w) / 2;
    r[1] = (NPIXEL_Y - h) / 2;
    r[2] = r[0] + w - 1;
    r[3] = r[1] + h - 1;
    // A box that already stands keeps its saved background; saving again would store the box's own
    // pixels as what lies under it.
    if (!m.shown)
        Save_Screen_Rectangle(r[0], r[1], r[2], r[3]);
    m.shown = true;
    int view[4];
    // The caller's viewport and colour are noted here and set again at the end, since the box is
    // placed in coordinates of the whole screen.
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    const int colour = pxQFgc();
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Screen_Panel(r[0], r[1], r[2], r[3], 1);
    Screen_Title_Bar(r[0] + 3, r[1] + 3, r[2] - 3, title.c_str(), 1);
    Draw_Symbol(r[0] + 30, r[1] + 50, m.symbol);
    pxFgc(GetNUVColor(-9));
    int y = r[1] + 30 + line_height;
    for (const std::string& line : lines) {
        // Keeps text off the buttons, which start 34 pixels above the bottom edge. At its full
        // height the box has room for every line; lines are left out only when the height was
        // capped at NPIXEL_Y - 20.
        if (y > r[3] - 40)
            break;
        pxText(r[0] + text_left, y, line.c_str(), -1);
        y += line_height;
    }
    m.kind = kind;
    if (kind >= 0)
        for (const BUTTON_RECT& b : Layout_Buttons(kind))
            Screen_Button(b.left, b.top, b.right, b.bottom, b.text, 1);
    Push_RFont();
    pxFgc(colour);
    pxView(view[0], view[1], view[2], view[3]);
    pxFlsh();
}

// Waits for the user's answer: a click on a button, Enter (the first
// button), Esc or "n" (the last), "j" (yes of a question). -1 when the
// screen ended.
int Wait_Answer(int kind)
{
    // Taken from the rectangle of the last Draw_Box, so the box must be drawn before the wait.
    const std::vector<BUTTON_RECT> buttons = Layout_Buttons(kind);
    for (;;) {
        NUV_MESSAGE msg;
        InitNUVMessage(&msg);
        const int got = GetNUVMessage(NUV_MSG_LEFT_DOWN | NUV_MSG_KEY | NUV_MSG_CLOSE, &msg);
        if (got == NUV_MSG_CLOSE || getkeymask() == 1)
            return -1;
        if (got == NUV_MSG_KEY) {
            // GetNUVMessage has also put the key into the key queue. It is taken out here, or it
            // would be left for the next reader of keys.
            const int key = getkey();
            if (key == KEY_ENTER)
                return buttons.front().result;
            if (key == KEY_ESC || key == 'n' || key == 'N')
                return buttons.back().result;
            if (kind == 1 && (key == 'j' || key == 'J'))
                return 1;
            continue;
        }
        for (const BUTTON_RECT& b : buttons) {
            if (M_XPOS >= b.left && M_XPOS <= b.right && M_YPOS >= b.top && M_YPOS <= b.bottom) {
                Screen_Button(b.left, b.top, b.right, b.bottom, b.text, 3);
                pxFlsh();
                // Waits for the release, so that it does not reach whatever reads the input after
                // the box. The press alone decides: the result stands even if the mouse has left
                // the button by then.
                while (M_LEFT && getkeymask() != 1)
                    GetNUVMessage(NUV_MSG_LEFT_UP, nullptr);
                return b.result;
            }
        }
    }
}

void Take_Away()
{
    MESSAGE_BOX& m = M();
    // Without a standing box nothing happens, so Init_Message and Quit_Message can call this at
    // any time.
    if (!m.shown)
        return;
    Restore_Screen_Rectangle(m.rect[0], m.rect[1], m.rect[2], m.rect[3]);
    m.shown = false;
    pxFlsh();
}

// Counts the Show_Message calls that found no window and asked for one. While it is above 0,
// Run_Box leaves the window up; Quit_Message counts down and hides it.
int depth_shown = 0;

void Show_Window()
{
    if (!Screen_Window_Shown())
        Screen_Show(M().title.c_str());
}

// Shows the box (0 with "OK", 1 a question), waits for the answer and takes
// the box away; the window goes again when the box brought it up.
int Run_Box(int kind)
{
    // Must be read before Show_Window, which may bring the window up.
    const bool shown_before = Screen_Window_Shown();
    Show_Window();
    Draw_Box(kind);
    const int answer = Wait_Answer(kind);
    Take_Away();
    if (!shown_before && depth_shown == 0)
        Screen_Hide();
    return answer;
}

}  // namespace

std::vector<std::array<int, 4>> Message_Box_Buttons()
{
    std::vector<std::array<int, 4>> rects;
    // The kind and rectangle outlast the box, so the buttons can still be asked for after it was
    // taken away.
    if (M().kind >= 0)
        for (const BUTTON_RECT& b : Layout_Buttons(M().kind))
            rects.push_back({b.left, b.top, b.right, b.bottom});
    return rects;
}

// ---------------------------------------------------------------------------
// Frames shared by the boxes and the property sheets.

void Screen_Panel(int left, int top, int right, int bottom, int raised)
{
    const int face = GetNUVColor(-1);
    pxFgc(face);
    pxRect(left, top, right, bottom);
    // Light on the top and left edges and dark on the bottom and right makes the panel look
    // raised; sunken swaps the sides. The light lines stop one pixel short and leave the shared
    // corners to the dark ones.
    const int light = raised ? 0xFFFFFF : 0x808080;
    const int dark = raised ? 0x404040 : 0xFFFFFF;
    pxFgc(light);
    pxLine(left, top, right - 1, top);
    pxLine(left, top, left, bottom - 1);
    pxFgc(dark);
    pxLine(left, bottom, right, bottom);
    pxLine(right, top, right, bottom);
    pxFgc(raised ? 0x808080 : 0x404040);
    pxLine(left + 1, bottom - 1, right - 1, bottom - 1);
    pxLine(right - 1, top + 1, right - 1, bottom - 1);
}

void Screen_Title_Bar(int left, int top, int right, const char* title, int active)
{
    pxFgc(active ? GetNUVColor(-5) : 0x808080);
    pxRect(left, top, right, top + 18);
    Pop_RFont(0x1000 | RFONT_BOLD);
    pxFgc(GetNUVColor(-7));
    pxText(left + 6, top + 14, title ? title : "", -1);
    Push_RFont();
}

void Screen_Button(int left, int top, int right, int bottom, const char* text, int state)
{
    Screen_Panel(left, top, right, bottom, state != 3);
    if (!text)
        return;
    Pop_RFont(0x1000);
    int a, b, e[2], h;
    pxQTxX(text, -1, &a, &b, e, &h);
    const int shift = state == 3 ? 1 : 0;
    pxFgc(state == 0 ? 0x808080 : GetNUVColor(-9));
    // Centres the text between the inclusive edges: from 100 to 180 with a text 20 wide, x is (281
    // - 20) / 2 = 130, and 131 when pressed.
    pxText((left + right + 1 - (e[1] - e[0])) / 2 + shift, (top + bottom) / 2 + 5 + shift, text, -1);
    Push_RFont();
}

// ---------------------------------------------------------------------------
// The message box.

int Message_On_Screen()
{
    // A running script counts as a screen even without a window: the box is drawn into the image
    // and the script's steps answer it.
    return Screen_Script_Active() || Screen_Window_Shown() || Screen_Display() ? 1 : 0;
}

void Init_Message()
{
    // Comes first so that a box still standing gives its background back. The rectangle and the
    // kind are not cleared and go on describing the last box drawn.
    Take_Away();
    M().lines.clear();
    M().title.clear();
    M().symbol = 0;
    Message_Box_Record_Init();
}

const std::string& Message_Title()
{
    return M().title;
}

void Set_Message_Title(const char* title)
{
    M().title = std::string(title ? title : "").substr(0, MESSAGE_LINE_CHARS);
}

void Fill_Message(const char* line)
{
    // The record gets the line whole, before it is split or cut, and also once the box is full.
    Message_Box_Record_Line(line);
    if (M().lines.size() >= static_cast<size_t>(MESSAGE_LINES_MAX))
        return;
    // A line with breaks is several lines of the box.
    std::string text(line ? line : "");
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.size() > static_cast<size_t>(MESSAGE_LINE_CHARS))
            part.resize(MESSAGE_LINE_CHARS);
        if (M().lines.size() < static_cast<size_t>(MESSAGE_LINES_MAX))
            M().lines.push_back(part);
        // A break at the very end opens no further line: "a\n\nb\n" gives "a", an empty line and
        // "b". An empty text gives one empty line.
        if (end == std::string::npos || end + 1 >= text.size())
            break;
        start = end + 1;
    }
}

void Set_Message_Symbol(int symbol, int a, int b, int c)
{
    Message_Box_Record_Symbol(symbol, a, b, c);
    M().symbol = symbol >= 0 && symbol <= 4 ? symbol : 0;
}

int Answer_is_Yes(int argument)
{
    const int scripted = Screen_Script_Take_Answer();
    if (scripted >= 0)
        return scripted;
    if (!Message_On_Screen())
        return Message_Box_Headless_Ask(argument);
    // An ended screen gives -1, which counts as no.
    return Run_Box(1) == 1 ? 1 : 0;
}

int Draw_Message()
{
    // The answer's value does not matter for an OK box, but its step is used up.
    if (Screen_Script_Take_Answer() >= 0)
        return 0;
    if (!Message_On_Screen()) {
        // The headless box has no frame to carry the title: it goes to the
        // console before the lines.
        if (!M().title.empty())
            PrintMessage(M().title.c_str());
        return Message_Box_Headless_Draw();
    }
    Run_Box(0);
    return 0;
}

void Show_Message()
{
    if (!Message_On_Screen()) {
        Message_Box_Headless_Show();
        return;
    }
    if (!Screen_Window_Shown()) {
        Show_Window();
        ++depth_shown;
    }
    Draw_Box(-1);
}

void Quit_Message()
{
    if (!Message_On_Screen())
        Message_Box_Record_Quit();
    Take_Away();
    if (depth_shown > 0) {
        --depth_shown;
        Screen_Hide();
    }
}

int Screen_Print_Message(const char* text)
{
    static bool busy = false;
    // Refuses a message output that arrives while another waits for its answer, and requires an
    // existing QApplication, as Screen_Show would otherwise create one.
    if (busy || !Screen_Window_Possible() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 0;
    busy = true;
    // A box being built or shown without waiting stays as it is: the
    // message output draws its own box over it and gives the screen back.
    const MESSAGE_BOX saved = M();
    // The fresh record has shown false, so Draw_Box saves the screen under the new box, including
    // a box that already stands there.
    M() = MESSAGE_BOX();
    std::string body(text ? text : "");
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r'))
        body.pop_back();
    std::string line;
    // Runs one step past the end, so that the last line is stored without a break after it; an
    // empty text gives one empty line.
    for (size_t i = 0; i <= body.size() && M().lines.size() < static_cast<size_t>(MESSAGE_LINES_MAX); ++i) {
        if (i == body.size() || body[i] == '\n') {
            if (line.size() > static_cast<size_t>(MESSAGE_LINE_CHARS))
                line.resize(MESSAGE_LINE_CHARS);
            M().lines.push_back(line);
            line.clear();
        } else if (body[i] != '\r') {
            line += body[i];
        }
    }
    M().symbol = 1;
    Run_Box(0);
    M() = saved;
    busy = false;
    return 1;
}

// ---------------------------------------------------------------------------
// User settings.

int NUVGetUserString(const char* name, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    // Emptied before the checks, so that the caller has a valid string even when 0 is returned.
    buffer[0] = 0;
    if (!name || !*name || std::strlen(name) > 100)
        return 0;
    const std::string variable = std::string("NUV_USER_") + name;
    const char* value = std::getenv(variable.c_str());
    if (!value)
        return 0;
    // A value that is too long is cut to size - 1 characters and still returns 1.
    std::snprintf(buffer, static_cast<size_t>(size), "%s", value);
    return 1;
}
