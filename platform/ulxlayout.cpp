#include "platform/ulxlayout.h"

#include "platform/propsheet.h"
#include "platform/screen.h"

#include "platform/varnwin.h"

#include <array>
#include <algorithm>
#include <charconv>
#include <memory>
#include <cstdlib>
#include <string>
#include <vector>

struct ULX_TABLE {
    std::vector<std::string> lines;   // captions, then body lines
};

namespace {

// Reals of the records: fixed point with six decimals, built without the C
// library's locale so that a German desktop cannot turn the point into a
// comma.
std::string Real_Text(float value)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                std::chars_format::fixed, 6);
    if (result.ec != std::errc())
        return "0.000000";
    std::string text(buffer, result.ptr);
    if (text.find_first_of("123456789") == std::string::npos && text[0] == '-')
        text.erase(0, 1);
    return text;
}

int Write_Record(FILE* file, const std::string& record)
{
    if (!file)
        return -1;
    std::string line = record + "\n";
    if (std::fwrite(line.data(), 1, line.size(), file) != line.size())
        return -1;
    return 0;
}

// The colour record of the table sheets: white and a light grey rows,
// black text, grey grid, the button face for the header.
std::array<int, ULX_TABLE_COLOURS>& Table_Colours()
{
    static std::array<int, ULX_TABLE_COLOURS> colours = {0xFFFFFF, 0xF8F8F8, 0x000000, 0x808080,
                                                         0xC0C0C0, 0x0000C0, 0x404040, 0xC0D8F0};
    return colours;
}

// One line of at most ULX_TABLE_LINE_CHARS bytes, without its line end;
// the rest of a longer line is read over. false at the end of the file.
bool Read_Table_Line(FILE* file, std::string& line)
{
    line.clear();
    int c;
    bool any = false;
    while ((c = std::fgetc(file)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (static_cast<int>(line.size()) < ULX_TABLE_LINE_CHARS)
            line += static_cast<char>(c);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return any;
}

// The integers of a number line; stops at the first non-number.
std::vector<long> Numbers_Of(const std::string& line)
{
    std::vector<long> numbers;
    const char* p = line.c_str();
    for (;;) {
        char* end = nullptr;
        const long v = std::strtol(p, &end, 10);
        if (end == p)
            break;
        numbers.push_back(v);
        p = end;
    }
    return numbers;
}

std::string Payload(const std::string& line)
{
    return !line.empty() && line[0] == ' ' ? line.substr(1) : line;
}

} // namespace

int ULX_setFlags(FILE* file, int flags)
{
    return Write_Record(file, "#ULX_FLAGS " + std::to_string(flags));
}

int ULX_setLayout(FILE* file, int layout)
{
    return Write_Record(file, "#ULX_LAYOUT " + std::to_string(layout));
}

int ULX_setBookmark(FILE* file, int code, const char* title)
{
    std::string record = "#ULX_BOOKMARK " + std::to_string(code);
    if (title) {
        // The record is one line: the title ends at a line end and is kept
        // to its limit.
        std::string text;
        for (const char* p = title; *p && *p != '\n' && *p != '\r' &&
                                    static_cast<int>(text.size()) < ULX_BOOKMARK_CHARS;
             ++p)
            text += *p;
        record += " \xAE" + text + "\xAF";
    }
    return Write_Record(file, record);
}

int ULX_reserveSpaceCM(FILE* file, float height)
{
    return Write_Record(file, "#ULX_RESERVE " + Real_Text(height));
}

int ULX_setMarginsCM(FILE* file, int mode, float left, float right)
{
    return Write_Record(file, "#ULX_MARGINS " + std::to_string(mode) + " " + Real_Text(left) +
                                  " " + Real_Text(right));
}

int ULX_pushMargins(FILE* file)
{
    return Write_Record(file, "#ULX_PUSH_MARGINS");
}

int ULX_popMargins(FILE* file, int flags)
{
    return Write_Record(file, "#ULX_POP_MARGINS " + std::to_string(flags));
}

int ULX_resetMaxMargin(FILE* file)
{
    return Write_Record(file, "#ULX_RESET_MAX_MARGIN");
}

int ULX_setYPositionCM(FILE* file, int mode, float cm)
{
    return Write_Record(file, "#ULX_YPOS " + std::to_string(mode) + " " + Real_Text(cm));
}

int ULX_storeYPosition(FILE* file, int slot)
{
    return Write_Record(file, "#ULX_STORE_Y " + std::to_string(slot));
}

int ULX_restoreYPosition(FILE* file, int slot)
{
    return Write_Record(file, "#ULX_RESTORE_Y " + std::to_string(slot));
}

int ULX_setConvertionFlags(FILE* file, int flags)
{
    return Write_Record(file, "#ULX_CONVERSION " + std::to_string(flags));
}

int MT_String_Length(const char* text)
{
    if (!text)
        return 0;
    int length = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        if (*p != 0xCE) {
            ++length;
            ++p;
            continue;
        }
        ++p; // the escape byte
        if (*p == '{') {
            while (*p && *p != '}' && *p != '\n')
                ++p;
            if (*p == '}')
                ++p;
        } else if (*p) {
            ++p; // the code letter
        }
    }
    return length;
}

int getULXTableColours(int* colours)
{
    if (!colours)
        return 0;
    for (int i = 0; i < ULX_TABLE_COLOURS; ++i)
        colours[i] = Table_Colours()[static_cast<size_t>(i)];
    return 1;
}

int setULXTableColours(const int* colours)
{
    if (!colours)
        return 0;
    for (int i = 0; i < ULX_TABLE_COLOURS; ++i)
        Table_Colours()[static_cast<size_t>(i)] = colours[i];
    return 1;
}

ULX_TABLE* readULXTableFromFILE(FILE* file)
{
    if (!file)
        return nullptr;
    std::string line;
    if (!Read_Table_Line(file, line) || line != "#SHOWTABLE")
        return nullptr;
    // Counts line: the caption lines of the three groups follow it.
    if (!Read_Table_Line(file, line))
        return nullptr;
    const std::vector<long> counts = Numbers_Of(line);
    if (counts.size() < 3)
        return nullptr;
    auto table = std::make_unique<ULX_TABLE>();
    long captions = 0;
    for (size_t i = 0; i < 3; ++i)
        captions += counts[i] < 0 ? 0 : std::min(counts[i], static_cast<long>(ULX_TABLE_LINES_MAX));
    bool ended = false;
    for (long i = 0; i < captions && !ended; ++i) {
        if (!Read_Table_Line(file, line) || line == "#END_OF_TEXT")
            ended = true;
        else if (static_cast<int>(table->lines.size()) < ULX_TABLE_LINES_MAX)
            table->lines.push_back(Payload(line));
    }
    if (ended)
        return table.release();
    // Layout line; its fifth number is the count of tab stops, whose
    // positions stand on the next line.
    if (!Read_Table_Line(file, line) || line == "#END_OF_TEXT")
        return table.release();
    const std::vector<long> layout = Numbers_Of(line);
    if (layout.size() >= 5 && layout[4] > 0 && !Read_Table_Line(file, line))
        return table.release();
    while (Read_Table_Line(file, line) && line != "#END_OF_TEXT")
        if (static_cast<int>(table->lines.size()) < ULX_TABLE_LINES_MAX)
            table->lines.push_back(Payload(line));
    return table.release();
}

int ULX_Table_Line_Count(const ULX_TABLE* table)
{
    return table ? static_cast<int>(table->lines.size()) : 0;
}

const char* ULX_Table_Line(const ULX_TABLE* table, int i)
{
    if (!table || i < 0 || i >= static_cast<int>(table->lines.size()))
        return nullptr;
    return table->lines[static_cast<size_t>(i)].c_str();
}

namespace {

struct TABLE_VIEW {
    const ULX_TABLE* table;
    int colours[ULX_TABLE_COLOURS];
};

constexpr int TABLE_ROW = 16;

void Draw_Table_Rows(int, int sx, int sy, int left, int top, int right, int bottom, void* user)
{
    const TABLE_VIEW* view = static_cast<const TABLE_VIEW*>(user);
    pxFgc(view->colours[0]);
    pxRect(left, top, right, bottom);
    Pop_RFont(0);
    const int first = std::max(0, sy / TABLE_ROW);
    const int count = static_cast<int>(view->table->lines.size());
    for (int i = first; i < count; ++i) {
        const int y = top + i * TABLE_ROW - sy;
        if (y > bottom)
            break;
        pxFgc(view->colours[i % 2]);
        pxRect(left, y, right, y + TABLE_ROW - 1);
        pxFgc(view->colours[2]);
        const std::string& line = view->table->lines[static_cast<size_t>(i)];
        pxText(left + 4 - sx, y + 12, line.c_str(), static_cast<int>(line.size()));
    }
    Push_RFont();
}

}  // namespace

int ULXTablePropSheet(const char* title, const ULX_TABLE* table, int /*mode*/, const int* /*layout*/)
{
    if (!table)
        return -1;
    if (!Message_On_Screen()) {
        // Without a user: the sheet's title and lines on the console.
        std::string text = title ? title : "";
        for (const std::string& line : table->lines)
            text += "\n" + line;
        PrintMessage(text.c_str());
        return 0;
    }
    TABLE_VIEW view;
    view.table = table;
    getULXTableColours(view.colours);
    // A sheet of the screen's width that holds up to 25 rows; the rows
    // scroll in an area below the title, the OK button closes it.
    size_t widest = 0;
    for (const std::string& line : table->lines)
        widest = std::max(widest, line.size());
    const int rows = static_cast<int>(std::min<size_t>(25, std::max<size_t>(3, table->lines.size())));
    const int w = std::min(NPIXEL_X - 40, std::max(360, static_cast<int>(widest) * 8 + 60));
    const int h = rows * TABLE_ROW + 100;
    int x1 = (NPIXEL_X - w) / 2, y1 = (NPIXEL_Y - h) / 2, x2 = x1 + w, y2 = y1 + h;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    const int sheet = Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title ? title : "", 3, 0);
    if (sheet < 0)
        return 0;
    const int area = Add_Scrollable_Area_to_PS(x1 + 12, y1 + 34, x2 - 12 - PS_SLIDER_WIDTH, y2 - 50, 1, 0, TABLE_ROW,
                                               TABLE_ROW, Draw_Table_Rows, &view, 1);
    Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Add_HSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, static_cast<int>(widest) * 8 + 8,
                                        static_cast<int>(table->lines.size()) * TABLE_ROW);
    const int ok = Add_Single_Button_to_PS(x2 - 12 - PS_RASTER_WIDTH, y2 - 36, 0, 0, SYMBOLIC_OK_RASTER, nullptr, 2);
    Set_Windows_OK_Button(2);
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet(sheet);
    Move_Mouse_Cursor_to_Button_of_PS(ok);
    while (Edit_Prop_Sheet(sheet) != 2 && getkeymask() != 1) {
    }
    Undefine_Prop_Sheet(sheet);
    return 0;
}

void deleteULXTable(ULX_TABLE* table)
{
    delete table;
}
