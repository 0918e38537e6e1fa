// Symbol list, literature list, the eleven message lists and the
// positioning index stack.

#include "outputlist/iulxwrt.h"
#include "outputlist/iulxwrt_internal.h"

#include "core/message.h"
#include "core/ttool.h"
#include "platform/numformat.h"
#include "platform/ulxlayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace iulxwrt;

namespace {

// One entry of the symbol list. symbol and text fill the two columns of the table form, while
// entry is the ready formatted piece for the running lines.
struct SYMBOL {
    std::string symbol, text, entry;
};

// lines counts the entries with text and blanks the empty ones, so their sum is the number of
// valid entries in text. After List_Msg_Remove the vector may be longer than that sum until
// List_Msg_Add cuts it. mode is the number of columns, 1 to 3.
struct MSG_LIST {
    bool active = false;
    int mode = 1;
    int lines = 0;
    int blanks = 0;
    int widest = 0;
    std::vector<std::string> text; // lines and blank lines in order
};

struct LISTS_STATE {
    std::vector<SYMBOL> symbols;
    int saved_count = 0;
    bool symbol_list = true;
    std::vector<std::string> literature;
    bool literature_switch = true;
    std::array<MSG_LIST, LIST_MSG_LISTS> msg;
    // The column positions belong to no single list: the latest List_Msg_Open_2 or List_Msg_Open_3
    // sets them. Write a list with columns before opening another one with different positions.
    double positions[3] = {0.0, 50.0, -1.0};
    // true marks a stored position that is still held; the index is the number handed to
    // ULX_storeYPosition. The slots are shared by all streams.
    std::array<bool, LIST_Y_SLOTS> slots{};
};

// The state is built on the first call, so it is ready even when a static initialiser elsewhere
// uses the lists.
LISTS_STATE& Lists()
{
    static LISTS_STATE lists;
    return lists;
}

// Counts bytes, so escape marks use up part of the limit. limit must not be negative: the cast
// would make it huge and nothing would be cut.
std::string Cut(const std::string& text, int limit)
{
    return text.size() > static_cast<size_t>(limit) ? text.substr(0, static_cast<size_t>(limit)) : text;
}

// An empty line counts as blank. Only the first 99 bytes are looked at, so text that starts after
// 99 blanks is not noticed.
bool Is_Blank_Line(const std::string& line)
{
    const size_t n = std::min<size_t>(line.size(), 99);
    for (size_t i = 0; i < n; ++i)
        if (line[i] != ' ')
            return false;
    return true;
}

MSG_LIST* Msg(int i)
{
    if (i < 0 || i >= LIST_MSG_LISTS)
        return nullptr;
    return &Lists().msg[static_cast<size_t>(i)];
}

// 2.5 becomes 3 and -2.5 becomes -3; the negative side is mirrored because floor(-2.5 + 0.5) alone
// would give -2.
int Round_Half_Away(double x)
{
    return static_cast<int>(x < 0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5));
}

} // namespace

void List_Symbol_Clear() { Lists().symbols.clear(); }
int List_Symbol_Count() { return static_cast<int>(Lists().symbols.size()); }
void List_Symbol_Save_Count() { Lists().saved_count = List_Symbol_Count(); }
// Drops the symbols added since List_Symbol_Save_Count. A list that has become shorter in the
// meantime is left as it is, since resize would otherwise fill it with empty entries.
void List_Symbol_Restore_Count()
{
    if (Lists().saved_count < List_Symbol_Count())
        Lists().symbols.resize(static_cast<size_t>(Lists().saved_count));
}
// A negative n removes nothing, and an n above the count empties the list.
void List_Symbol_Remove_Last(int n)
{
    const int count = std::max(List_Symbol_Count() - std::max(n, 0), 0);
    Lists().symbols.resize(static_cast<size_t>(count));
}

// text is a format for the further arguments. The result is the byte length of the combined entry,
// or 0 if nothing was added: null input, a symbol already listed, or a full list.
int List_Symbol_Add(const char* symbol, const char* text, ...)
{
    if (!symbol || !text)
        return 0;
    LISTS_STATE& l = Lists();
    // The stored symbols are cut, so the new one is cut before comparing. Two long symbols that
    // agree in their first LIST_SYMBOL_CHARS bytes count as the same.
    for (const SYMBOL& s : l.symbols)
        if (s.symbol == Cut(symbol, LIST_SYMBOL_CHARS))
            return 0;
    if (static_cast<int>(l.symbols.size()) >= LIST_SYMBOLS_MAX)
        return 0;
    // The combined entry is a format of the caller's further arguments; the
    // symbol itself is put in as text, so a "%" in it is never read.
    std::string symbol_text;
    for (const char* p = symbol; *p; ++p) {
        symbol_text += *p;
        if (*p == '%')
            symbol_text += '%';
    }
    const std::string format = symbol_text + "\xCEr - " + text + "\xCEr";
    va_list args;
    va_start(args, text);
    std::string entry = Format_V(format.c_str(), args, LIST_SYMBOL_ENTRY_CHARS + 1);
    va_end(args);
    SYMBOL s;
    s.symbol = Cut(symbol, LIST_SYMBOL_CHARS);
    s.text = Cut(text, LIST_SYMBOL_TEXT_CHARS);
    s.entry = entry;
    l.symbols.push_back(s);
    return static_cast<int>(entry.size());
}

int List_Symbol_Add_Printf(const char* format, const char* text, double value)
{
    const std::string symbol = Format(format ? format : "", value);
    std::string escaped;
    // List_Symbol_Add reads its text as a format, and no arguments follow here. Doubling the
    // percent sign turns "50 %" into "50 %%", which formats back to "50 %".
    for (char c : std::string(text ? text : ""))
        escaped += c == '%' ? std::string("%%") : std::string(1, c);
    return List_Symbol_Add(symbol.c_str(), escaped.c_str());
}

int List_Symbol_Add_Literature(const char* format, const char* text_format, const char* title)
{
    // The title gets its literature number first, because the number goes into the text. It stays
    // registered even if the symbol is then refused; a null title or a full literature list gives
    // 0.
    const int n = List_Literature_Index(title);
    const std::string text = Format(text_format ? text_format : "", n);
    std::string escaped;
    for (char c : text)
        escaped += c == '%' ? std::string("%%") : std::string(1, c);
    return List_Symbol_Add(format ? format : "", escaped.c_str());
}

int List_Symbol_Add_Literature_Printf(const char* format, const char* text_format, double value,
                                      const char* title)
{
    const std::string symbol = Format(format ? format : "", value);
    const int n = List_Literature_Index(title);
    const std::string text = Format(text_format ? text_format : "", n);
    std::string escaped;
    for (char c : text)
        escaped += c == '%' ? std::string("%%") : std::string(1, c);
    return List_Symbol_Add(symbol.c_str(), escaped.c_str());
}

void List_Write_Symbol_List(FILE* stream, int mode)
{
    if (!stream)
        return;
    LISTS_STATE& l = Lists();
    // With the list switched off, the position record is still written, even if there are no
    // symbols.
    if (!l.symbol_list) {
        ULX_setYPositionCM(stream, 1, 0.19f);
        return;
    }
    if (l.symbols.empty())
        return;
    const MARGIN_STATE& m = Margins();
    if (mode == 0) {
        // The characters per line shrink with the left margin: a text width of 16 and a margin of
        // 2 give 14 * 160 / 16 = 140.
        const int limit = Round_Half_Away((m.text_width - m.left) * 160.0 / m.text_width);
        std::vector<std::string> lines;
        std::string line;
        int sum = 0;
        for (const SYMBOL& s : l.symbols) {
            const int length = static_cast<int>(s.entry.size()) + 5;
            // length includes the five blanks put after the entry. With a limit of 160, entries of
            // 70 bytes give 75 + 75 + 4 = 154, so two fit, and the third starts a new line. An
            // entry that is too long by itself still gets its own line.
            if (!line.empty() && sum + length + 4 > limit) {
                lines.push_back(line);
                line.clear();
                sum = 0;
            }
            line += s.entry + "     ";
            sum += length;
        }
        if (!line.empty())
            lines.push_back(line);
        for (std::string& text : lines) {
            // Takes away three of the five trailing blanks. Each line holds at least one entry
            // with its blanks, so the size cannot fall below zero.
            text.resize(text.size() - 3);
            Note_Line_Text(stream, Cut(text, 159), false);
        }
        ULX_setYPositionCM(stream, 1, 0.4f);
        return;
    }
    int longest = 0;
    for (const SYMBOL& s : l.symbols)
        longest = std::max(longest, MT_String_Length(s.symbol.c_str()));
    List_Set_Tab_Line_Style(3);
    // The second column starts one character after the longest symbol. The loop then makes two
    // calls per symbol, one for each column.
    List_Tab_Line_Begin_2(0.0, longest + 1.0);
    for (const SYMBOL& s : l.symbols) {
        List_Tab_Line_Printf(stream, "%s", s.symbol.c_str());
        List_Tab_Line_Printf(stream, "%s", s.text.c_str());
    }
    List_Tab_Line_End(stream);
}

void List_Write_Symbol_Lines(FILE* stream) { List_Write_Symbol_List(stream, 0); }
void List_Write_Symbol_Table(FILE* stream) { List_Write_Symbol_List(stream, 1); }
void List_Set_Symbol_List(int on) { Lists().symbol_list = on != 0; }

void List_Literature_Clear() { Lists().literature.clear(); }

// Returns the number of the title, counted from 1, and adds the title if it is new. Known titles
// are looked up before the limit is checked, so they keep their number when the list is full; a
// new one then gets 0.
int List_Literature_Index(const char* title)
{
    if (!title)
        return 0;
    const std::string t = Cut(title, LIST_LITERATURE_CHARS);
    std::vector<std::string>& lit = Lists().literature;
    for (size_t i = 0; i < lit.size(); ++i)
        if (lit[i] == t)
            return static_cast<int>(i) + 1;
    if (static_cast<int>(lit.size()) >= LIST_LITERATURE_MAX)
        return 0;
    lit.push_back(t);
    return static_cast<int>(lit.size());
}

void List_Write_Literature(FILE* stream)
{
    LISTS_STATE& l = Lists();
    if (!stream || !l.literature_switch || l.literature.empty())
        return;
    const int count = static_cast<int>(l.literature.size());
    // The space covers the titles and three more lines: 4 titles give 7 * 0.286 = 2.002 cm.
    ULX_reserveSpaceCM(stream, static_cast<float>((count + 3) * 0.286));
    Raw(stream, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n");
    Raw(stream, "0 0 -1 -1\n");
    Raw(stream, "#END_OF_TEXT\n");
    ULX_setYPositionCM(stream, 1, -0.8f);
    // The flag is set just for the table of titles and put back to 0 after it, so that later
    // output is not affected.
    ULX_setConvertionFlags(stream, 1);
    Raw(stream, "#SHOWTABLE\n 0 0 %d\n", count);
    for (int i = 0; i < count; ++i)
        Raw(stream, "  [%d] %s\n", i + 1, l.literature[static_cast<size_t>(i)].c_str());
    Raw(stream, "0 0 -1 -1\n");
    Raw(stream, "#END_OF_TEXT\n");
    ULX_setConvertionFlags(stream, 0);
}

void List_Set_Literature(int on) { Lists().literature_switch = on != 0; }

// Starts the list afresh: earlier lines, counts and widths are dropped and the mode returns to 1.
void List_Msg_Open(int i)
{
    MSG_LIST* list = Msg(i);
    if (!list)
        return;
    *list = MSG_LIST();
    list->active = true;
}

void List_Msg_Open_2(int i, double p1, double p2)
{
    if (!Msg(i))
        return;
    // Opening resets the mode to 1, so the mode has to be set afterwards.
    List_Msg_Open(i);
    Msg(i)->mode = 2;
    Lists().positions[0] = p1;
    Lists().positions[1] = p2;
}

void List_Msg_Open_3(int i, double p1, double p2, double p3)
{
    if (!Msg(i))
        return;
    List_Msg_Open(i);
    Msg(i)->mode = 3;
    Lists().positions[0] = p1;
    Lists().positions[1] = p2;
    Lists().positions[2] = p3;
}

int List_Msg_Is_Open(int i)
{
    const MSG_LIST* list = Msg(i);
    return list && list->active ? 1 : 0;
}

// Does nothing if the list is not open or already holds LIST_MSG_LINES entries, blank ones
// included.
void List_Msg_Add(int i, const char* format, ...)
{
    MSG_LIST* list = Msg(i);
    if (!list || !list->active || list->lines + list->blanks >= LIST_MSG_LINES)
        return;
    va_list args;
    va_start(args, format);
    const std::string line = Format_V(format, args, LIST_MSG_LINE_CHARS + 1);
    va_end(args);
    // Cuts off entries that List_Msg_Remove has released, so the new line follows directly after
    // the last valid one.
    list->text.resize(static_cast<size_t>(list->lines + list->blanks));
    list->text.push_back(line);
    if (Is_Blank_Line(line)) {
        list->blanks++;
        return;
    }
    const int index = list->lines;
    list->lines++;
    const int length = MT_String_Length(line.c_str());
    // index counts the lines with text, so blank lines do not shift the columns. In mode 2 the odd
    // lines stand in the second column: a start of 50 and a length of 12 give a width of 62.
    if (list->mode == 1)
        list->widest = std::max(list->widest, length);
    else if (list->mode == 2 && index % 2 == 1)
        list->widest = std::max(list->widest, length + static_cast<int>(Lists().positions[1]));
    else if (list->mode == 3 && index % 3 != 0)
        list->widest = std::max(list->widest, length + static_cast<int>(Lists().positions[2]));
}

// n counts blank lines too. The pointer is valid until the list is next opened or added to.
const char* List_Msg_Line(int i, int n)
{
    const MSG_LIST* list = Msg(i);
    if (!list || !list->active || n < 0 || n >= static_cast<int>(list->text.size()))
        return "?????";
    return list->text[static_cast<size_t>(n)].c_str();
}

// The count can still be asked for after the list was written, because writing leaves the counters
// alone.
int List_Msg_Count(int i)
{
    const MSG_LIST* list = Msg(i);
    return list ? list->lines + list->blanks : 0;
}

// Lowers just the counter of text lines; the stored text, the blank count and the width remain.
void List_Msg_Remove(int i, int n)
{
    MSG_LIST* list = Msg(i);
    if (list)
        list->lines = std::max(list->lines - std::max(n, 0), 0);
}

// Writes the list and closes it. Lists with columns ignore type; otherwise types below 4 go into
// one table block and type 4 writes separate note lines.
void List_Msg_Write(int i, int type, FILE* stream)
{
    MSG_LIST* list = Msg(i);
    if (!list || !list->active)
        return;
    // Without a stream the list is discarded, not kept for a later call.
    if (!stream) {
        list->active = false;
        return;
    }
    const int count = std::min(list->lines + list->blanks, static_cast<int>(list->text.size()));
    if (list->mode == 2 || list->mode == 3) {
        if (list->mode == 2)
            List_Tab_Line_Begin_2(Lists().positions[0], Lists().positions[1]);
        else
            List_Tab_Line_Begin_3(Lists().positions[0], Lists().positions[1], Lists().positions[2]);
        for (int n = 0; n < count; ++n) {
            const std::string& line = list->text[static_cast<size_t>(n)];
            if (Is_Blank_Line(line))
                List_Para_Add_Indent(0.19);
            else
                List_Tab_Line_Printf(stream, "%s", line.c_str());
        }
        List_Tab_Line_End(stream);
        list->mode = 1;
        list->active = false;
        return;
    }
    if (type < 4) {
        Raw(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
        if (count == 0) {
            Raw(stream, "#END_OF_TEXT\n");
            list->active = false;
            return;
        }
    }
    int index = 0;
    for (int n = 0; n < count; ++n) {
        const std::string& line = list->text[static_cast<size_t>(n)];
        if (Is_Blank_Line(line)) {
            if (type != 4)
                Raw(stream, " \n");
            continue;
        }
        // A leading "+" marks the continuation of the line before; the sign itself is not printed,
        // and the bullet, number or arrow is replaced by blanks or left out.
        const bool continuation = !line.empty() && line[0] == '+';
        const char* rest = line.c_str() + (continuation ? 1 : 0);
        if (type == 1) {
            if (continuation)
                Raw(stream, "   %s\n", rest);
            else
                Raw(stream, " \xCE/o\xCEr %s\n", rest);
        } else if (continuation) {
            if (type == 3)
                Raw(stream, "     %s !\n", rest);
            else if (type == 2)
                Raw(stream, "    %s\n", rest);
            else if (type != 4)
                Raw(stream, " %s\n", rest);
        } else if (type == 3) {
            Raw(stream, " >>> %s !\n", rest);
        } else if (type == 4) {
            Note_Line_Text(stream, line, false);
        } else if (type == 2) {
            Raw(stream, " %2d %s\n", index, rest);
        } else {
            Raw(stream, " %s\n", rest);
        }
        ++index;
    }
    if (type < 4)
        Raw(stream, "#END_OF_TEXT\n");
    list->active = false;
}

// Draws the frame first, returns to its top and writes the text over it. Writing closes the list,
// but with no stream the method returns early and the list stays open.
void List_Msg_Frame(FILE* stream, int i, int small, double width)
{
    MSG_LIST* list = Msg(i);
    if (!stream || !list || !list->active)
        return;
    const double line_height = small ? 0.286 : 0.38;
    // Five lines at normal size give 5.8 * 0.38 = 2.204. With columns, two or three lines share a
    // row, so the height is divided.
    double height = (list->lines + 0.8) * line_height;
    if (list->mode == 2)
        height /= 2.0;
    else if (list->mode == 3)
        height /= 3.0;
    // With columns a blank line takes 0.19, the same value List_Msg_Write passes to
    // List_Para_Add_Indent.
    height += list->blanks * (list->mode == 1 ? 0.38 : 0.19);
    // A negative width asks for one that fits the text: 62 characters give 11.16.
    if (width < 0)
        width = list->widest * 0.18;
    ULX_reserveSpaceCM(stream, static_cast<float>(height + 0.5));
    // The position must be stored before the graphic block and restored after it, or the text
    // would land below the frame. If no slot is free, the restore is skipped.
    const int slot = List_Push_Y_Position(stream);
    // The frame: one graphic block at scale 1 with the rectangle's four
    // lines, in the records of the graphic writer. When the graphic writer
    // (iulxplot) exists, write it through Grafic_Open and Plot_Rectangle.
    Raw(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n%lf %lf %lf %lf\n", 0.0, width, 0.0, height);
    Raw(stream, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, height);
    Raw(stream, " 1  %lf %lf %lf %lf\n", 0.0, height, width, height);
    Raw(stream, " 1  %lf %lf %lf %lf\n", width, height, width, 0.0);
    Raw(stream, " 1  %lf %lf %lf %lf\n", width, 0.0, 0.0, 0.0);
    Raw(stream, " -1\n");
    if (slot >= 0)
        List_Pop_Y_Position(stream, slot);
    ULX_setYPositionCM(stream, 1, 0.19f);
    const float left = Margins().left;
    Set_Left_Margin(stream, left + 0.3f);
    List_Msg_Write(i, small ? 4 : 0, stream);
    Set_Left_Margin(stream, left);
}

void List_Msg_Frame_Default(FILE* stream, int i, double width)
{
    List_Msg_Frame(stream, i, 0, width);
}

void List_Msg_Frame_Small(FILE* stream, int i, double width)
{
    List_Set_Notes(1);
    List_Msg_Frame(stream, i, 1, width);
}

// Uses message list 4 and drops whatever it held. Messages beyond LIST_MSG_LINES are left out. The
// mark before the text is split into two literals because b is a hex digit and would otherwise be
// read as part of the escape.
void Message_Write_To_List(FILE* document)
{
    const int category = Message_Current_Category();
    List_Msg_Open(4);
    for (int n = 0; n < Message_Count(category); ++n) {
        std::string line = Message_Text(category, n);
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        // The stored text is finished: it is handed on as text.
        List_Msg_Add(4, "\xCE" "b%s", line.c_str());
    }
    List_Msg_Frame_Default(document, 4, -1.0);
}

// Takes the lowest free slot. The caller must give it back with List_Pop_Y_Position or
// List_Free_Y_Position; -1 means that nothing was stored.
int List_Push_Y_Position(FILE* stream)
{
    if (!stream)
        return -1;
    std::array<bool, LIST_Y_SLOTS>& slots = Lists().slots;
    for (int s = 0; s < LIST_Y_SLOTS; ++s) {
        if (!slots[static_cast<size_t>(s)]) {
            slots[static_cast<size_t>(s)] = true;
            ULX_storeYPosition(stream, s);
            return s;
        }
    }
    Debug_Printf("Fehler in 'iulxwrt': Kein Positionierungsindex mehr frei!\n");
    std::fflush(nullptr);
    return -1;
}

// Restores the position and frees the slot. A slot that is not held is ignored, so a result of -1
// may be passed on.
void List_Pop_Y_Position(FILE* stream, int slot)
{
    if (slot < 0 || slot >= LIST_Y_SLOTS || !Lists().slots[static_cast<size_t>(slot)])
        return;
    ULX_restoreYPosition(stream, slot);
    Lists().slots[static_cast<size_t>(slot)] = false;
}

// Restores the position but keeps the slot, so the same place can be returned to several times.
void List_Peek_Y_Position(FILE* stream, int slot)
{
    if (slot < 0 || slot >= LIST_Y_SLOTS || !Lists().slots[static_cast<size_t>(slot)])
        return;
    ULX_restoreYPosition(stream, slot);
}

// Gives the slot back without moving the position.
void List_Free_Y_Position(int slot)
{
    if (slot >= 0 && slot < LIST_Y_SLOTS)
        Lists().slots[static_cast<size_t>(slot)] = false;
}

void List_Clear_Y_Positions() { Lists().slots.fill(false); }
