#include "core/fehlerliste.h"

#include "core/basepath.h"
#include "core/ttool.h"
#include "platform/screen.h"
#include "platform/ulxlayout.h"
#include "platform/varnwin.h"

#include <QString>
#include <QTextCodec>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct POSITION_STATE {
    std::string number;
    std::string title;
    std::string suffix;
    std::string list_file;
};

POSITION_STATE& Position()
{
    static POSITION_STATE position;
    return position;
}

// The table colours and the sheet layout of the error list are set up once
// per process.
bool colours_done = false;
bool sheet_layout_done = false;
int sheet_layout[ULX_SHEET_LAYOUT_FIELDS] = {};

void Fill_Sheet_Layout()
{
    const int w = NPIXEL_X;
    const int h = NPIXEL_Y;
    sheet_layout[0] = 512;
    // The sheet covers the screen but for a small margin, centred on it.
    sheet_layout[1] = 5;
    sheet_layout[2] = 5;
    sheet_layout[3] = w - 12;
    sheet_layout[4] = h - 12;
    sheet_layout[5] = (w - 7) / 2;
    sheet_layout[6] = (h - 7) / 2;
    // Fields 7 and 8 keep what they hold; the last four are 0.
    for (int i = 9; i < ULX_SHEET_LAYOUT_FIELDS; ++i)
        sheet_layout[i] = 0;
}

void Show_One_Line(const char* line)
{
    Init_Message();
    Fill_Message(line);
    Draw_Message();
}

// One line of at most limit characters; the rest of a longer line is read
// over, so that the next read starts at the next line. false at the end of
// the file.
bool Read_Line(FILE* file, int limit, std::string& line)
{
    line.clear();
    int c;
    bool any = false;
    while ((c = std::fgetc(file)) != EOF) {
        any = true;
        if (c == '\n')
            return true;
        if (static_cast<int>(line.size()) < limit)
            line += static_cast<char>(c);
    }
    return any;
}

std::string Cut(const std::string& text, int limit)
{
    std::string t = text;
    if (!t.empty() && t.back() == '\r')
        t.pop_back();
    return t.size() > static_cast<size_t>(limit) ? t.substr(0, static_cast<size_t>(limit)) : t;
}

// The bytes of the first characters of a text in the local encoding. The
// identifier keeps the bytes of the command line, where an umlaut takes
// two bytes (UTF-8): a cut after a number of bytes could end inside a
// character and name a file nobody can have written. A character counts
// as the identifier check counts it (one per code point; a byte that is
// no character of the encoding is one).
size_t Local_Prefix_Bytes(const char* text, int characters)
{
    // Four bytes hold any character of the local encodings, and an invalid
    // byte is a character of its own: more is never needed.
    const size_t ganz = std::strlen(text);
    const size_t bytes = std::min(ganz, size_t(characters) * 4);
    QTextCodec* codec = QTextCodec::codecForLocale();
    size_t cut = 0;
    for (size_t n = 1; n <= bytes; ++n) {
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        QString s = codec->toUnicode(text, static_cast<int>(n), &state);
        if (state.remainingChars > 0) {
            // The prefix ends inside a character.
            if (n < ganz)
                continue;
            // The text itself ends there: those bytes are no character of
            // the encoding and count as the check counts them.
            s = codec->toUnicode(text, static_cast<int>(n));
        }
        if (s.toUcs4().size() > characters)
            break;
        cut = n;
    }
    return cut;
}

} // namespace

int Read_Position_Info(const char* component_id)
{
    std::string name =
        component_id ? std::string(component_id, Local_Prefix_Bytes(component_id, POSITION_ID_CHARS)) : "";
    name += Position().suffix;
    return Read_Position_File(name.c_str());
}

int Read_Position_File(const char* path)
{
    POSITION_STATE& p = Position();
    p.number.clear();
    p.title.clear();
    if (!path)
        return 1;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(NUV_Path(nullptr, path).c_str(), "r"), std::fclose);
    if (!file)
        return 1;
    std::string line1, line2, line3;
    if (!Read_Line(file.get(), POSITION_LINE_CHARS, line1))
        return 1;
    if (Read_Line(file.get(), POSITION_LINE2_CHARS, line2)) {
        p.number = Cut(line2, POSITION_NUMBER_CHARS);
        if (!Read_Line(file.get(), POSITION_LINE_CHARS, line3))
            return 1;
        p.title = Cut(line3, POSITION_TITLE_CHARS);
        return 0;
    }
    const size_t colon = line1.find(':');
    if (colon == std::string::npos) {
        p.number = Cut(line1, POSITION_NUMBER_CHARS);
        return 0;
    }
    p.number = Cut(line1.substr(0, colon), POSITION_NUMBER_CHARS);
    p.title = Cut(line1.substr(colon + 1), POSITION_TITLE_CHARS);
    return 0;
}

const char* Position_Number() { return Position().number.c_str(); }
const char* Position_Title() { return Position().title.c_str(); }

FILE* Open_Error_List(const char* name)
{
    if (!name)
        return nullptr;
    FILE* file = Open_In_Base_Path(name, "w+");
    if (!file)
        return nullptr;
    List_Printf(file, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    return file;
}

int Error_List_Add(FILE* file, int code, const char* text)
{
    if (file)
        List_Printf(file, " %s\n", text ? text : "");
    return code;
}

int Init_Table_Colours()
{
    if (colours_done)
        return 1;
    colours_done = true;
    int colours[ULX_TABLE_COLOURS];
    const int result = getULXTableColours(colours);
    if (result) {
        // Light grey rows and the header in the button face of the desktop.
        colours[0] = colours[1] = Nearest_RGB_Color(240, 240, 240);
        colours[4] = BUTTON_CI;
        setULXTableColours(colours);
    }
    return result;
}

const int* Error_List_Sheet_Layout()
{
    return sheet_layout;
}

void Show_Error_List(FILE* file)
{
    if (!file)
        return;
    std::fseek(file, 0, SEEK_END);
    List_Printf(file, "#END_OF_TEXT\n");
    std::rewind(file);
    if (!sheet_layout_done) {
        Init_Table_Colours();
        Fill_Sheet_Layout();
        sheet_layout_done = true;
    }
    ULX_TABLE* table = readULXTableFromFILE(file);
    ULXTablePropSheet("Fehlermeldungen", table, 0, sheet_layout);
    deleteULXTable(table);
}

int Copy_List_Text(FILE* target, FILE* source)
{
    if (!target || !source)
        return 1;
    std::rewind(source);
    char piece[LIST_COPY_PIECE_CHARS + 1];
    while (std::fgets(piece, sizeof piece, source))
        std::fputs(piece, target);
    List_Printf(target, "#END_OF_TEXT\n");
    return 0;
}

int Write_Not_Verifiable(FILE* target, FILE* source)
{
    if (!target)
        return 1;
    List_Printf(target, " \xCE" "bDer Nachweis kann nicht gef\x81hrt werden ==>\xCEr\n");
    List_Printf(target, "#END_OF_TEXT\n");
    if (source)
        Copy_List_Text(target, source);
    return 0;
}

int Show_Read_Error()
{
    Show_One_Line("Lesefehler !!!");
    return READ_ERROR_CODE;
}

int Show_Write_Error()
{
    Show_One_Line("Schreibfehler !!!");
    return WRITE_ERROR_CODE;
}

int Show_Data_Error()
{
    Show_One_Line("Datenfehler !!!");
    return DATA_ERROR_CODE;
}

void Show_Message_Line(const char* text)
{
    Show_One_Line(text ? text : "");
}

FILE* Open_Position_List(const char* number, const char* title, int continue_flag)
{
    const std::string& name = Position().list_file;
    if (name.empty())
        return nullptr;
    FILE* file = Open_In_Base_Path(name.c_str(), "w");
    if (!file)
        return nullptr;
    if (continue_flag == 0)
        List_Printf(file, "#NEWPAGE\n");
    ULX_setFlags(file, 896);
    ULX_setLayout(file, 4115);
    List_Printf(file, "#CONTENTS\n");
    List_Printf(file, " POS. %s: %s\n", number ? number : "", title ? title : "");
    return file;
}

void Error_List_Nothing() {}
