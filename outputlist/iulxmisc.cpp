// Value tables, symbol graphics, inline rules, picture blocks and the small
// text helpers of the writer library.

#include "outputlist/iulxwrt.h"
#include "outputlist/iulxwrt_internal.h"

#include "core/basepath.h"
#include "core/ttool.h"
#include "core/zahllesen.h"
#include "platform/numformat.h"
#include "platform/ulxlayout.h"
#include "platform/varnwin.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

using namespace iulxwrt;

namespace {

// Placed directly before the symbol name in List_Write_Symbol_Graphic, with no separator added, so
// the folder has to bring its own.
std::string symbol_font;
LIST_CHECK_HOOK check_hook = nullptr;
LIST_CHECK_SLOT_HOOK check_slot_hook = nullptr;
void* check_tables[2] = {nullptr, nullptr};

// A NaN fails both comparisons and is returned unchanged.
double Clamp_01(double y) { return y < 0.0 ? 0.0 : (y > 1.0 ? 1.0 : y); }

// Pads by the length MT_String_Length reports, not by the byte count. Text that is already wide
// enough is returned uncut.
std::string Padded(const std::string& text, int width)
{
    return text + std::string(static_cast<size_t>(std::max(width - MT_String_Length(text.c_str()), 0)), ' ');
}

// Code page 850 to code page 1252 for bytes 0x80..0xFF; box-drawing bytes
// become "+", "-", the broken bar or "_", 0xFF a blank.
const unsigned char CP850_TO_CP1252[128] = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x83,
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    0x5F, 0x5F, 0x5F, 0xA6, 0x2B, 0xC1, 0xC2, 0xC0, 0xA9, 0x2B, 0xA6, 0x2B, 0x2B, 0xA2, 0xA5, 0x2B,
    0x2B, 0x2B, 0x2B, 0x2B, 0x2D, 0x2B, 0xE3, 0xC3, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2D, 0x2B, 0xA4,
    0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 0x3F, 0xCD, 0xCE, 0xCF, 0x2B, 0x2B, 0x5F, 0x5F, 0xA6, 0xCC, 0x5F,
    0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE, 0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4,
    0xAD, 0xB1, 0x3F, 0xBE, 0xB6, 0xA7, 0xF7, 0xB8, 0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, 0x3F, 0x20,
};

} // namespace

// Works in two passes: the first formats the cells just to measure them, the second writes them.
// The column positions stand in the table head, before the rows, so the widths must be known
// beforehand.
void List_Write_Value_Table(FILE* stream, int rows, int values_per_row, const List_Value_Row* records)
{
    if (!stream || rows < 1 || values_per_row < 1 || !records)
        return;
    NUMERIC_C_SCOPE c_numbers;
    int name_width = 0, unit_width = 0, value_width = 0;
    char cell[LIST_TABLE_CELL_CHARS];
    for (int r = 0; r < rows; ++r) {
        const List_Value_Row& row = records[r];
        name_width = std::max(name_width, MT_String_Length(row.name));
        unit_width = std::max(unit_width, MT_String_Length(row.kind));
        // A row without values adds nothing to the width; its name and unit are still written.
        for (int v = 0; v < values_per_row && row.values; ++v)
            value_width = std::max(value_width, List_Format_Table_Cell(row.kind, row.values, v, row.width, row.width,
                                                                       row.decimals, row.factor, 0, 0, cell, nullptr));
    }
    ULX_setYPositionCM(stream, 1, 0.1f);
    Raw(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", values_per_row + 1);
    // The head announces values_per_row + 1 positions. With a name width of 10, a unit width of 4,
    // a value width of 8 and three values, they are 11, 17, 26 and 35.
    double position = name_width + 1;
    Raw(stream, " %f", position);
    position += unit_width + 2;
    Raw(stream, " %f", position);
    for (int v = 1; v < values_per_row; ++v) {
        position += value_width + 1;
        Raw(stream, " %f", position);
    }
    Raw(stream, "\n");
    for (int r = 0; r < rows; ++r) {
        const List_Value_Row& row = records[r];
        // A kind that begins with GEW gets extra marks around its name, an empty unit column and a
        // flag of 1 for the cell formatter.
        const bool gew = std::strncmp(row.kind, "GEW", 3) == 0;
        const std::string name = gew ? "\xCEu\xCE" "b" + std::string(row.name) + "\xCEr\xCEu"
                                     : "\xCE" "b" + std::string(row.name) + "\xCEr";
        Raw(stream, " %s ", Padded(name, name_width).c_str());
        const std::string unit = gew ? std::string() : std::string(row.kind) + "\xCEr";
        Raw(stream, " %s", Padded(unit, unit_width).c_str());
        for (int v = 0; v < values_per_row && row.values; ++v) {
            List_Format_Table_Cell(row.kind, row.values, v, row.width, row.width, row.decimals, row.factor, gew ? 1 : 0,
                                   0, cell, nullptr);
            Raw(stream, "%s", cell);
        }
        // The rule is drawn between rows, so the last row gets none.
        if (r + 1 < rows)
            Raw(stream, " \xCE{\xCEL 0 -1 -1 %f %f }", 1.0, 1.0);
        Raw(stream, "\n");
    }
    Raw(stream, "#END_OF_TEXT\n");
    ULX_setYPositionCM(stream, 1, -0.4f);
}

void List_Set_Symbol_Font(const char* folder)
{
    // Reads at most 99 bytes of the folder and keeps its own copy; null clears it.
    symbol_font = folder ? std::string(folder, strnlen(folder, 99)) : std::string();
}

void List_Write_Symbol_Graphic(FILE* stream, double w, double h, const char* name)
{
    if (!stream)
        return;
    NUMERIC_C_SCOPE c_numbers;
    Raw(stream, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Raw(stream, "-1\n");
    // Sizes are written with one decimal, so a width of 2.54 becomes 2.5. The line gives the
    // drawing range, from 0 to w and from 0 to h.
    Raw(stream, "0 %.1lf 0 %.1lf\n", w, h);
    // The doubled percent signs leave a literal %FONT% in the record.
    Raw(stream, " 27 0 %.1lf %%FONT%%\\%s%s\n", h, symbol_font.c_str(), name ? name : "");
    Raw(stream, "-1\n");
    ULX_setYPositionCM(stream, 1, -0.3f);
}

void List_Write_Symbol_Graphic_Framed(FILE* stream, double w, double h, const char* name)
{
    if (!stream)
        return;
    NUMERIC_C_SCOPE c_numbers;
    Raw(stream, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Raw(stream, "-1\n");
    Raw(stream, "0 %.1lf 0 %.1lf\n", w, h);
    Raw(stream, " 27 0 %.1lf %%FONT%%\\%s\n", h, name ? name : "");
    // The four lines run around the rectangle, each starting where the one before ended: left,
    // top, right, bottom.
    Raw(stream, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, h);
    Raw(stream, " 1  %lf %lf %lf %lf\n", 0.0, h, w, h);
    Raw(stream, " 1  %lf %lf %lf %lf\n", w, h, w, 0.0);
    Raw(stream, " 1  %lf %lf %lf %lf\n", w, 0.0, 0.0, 0.0);
    Raw(stream, "-1\n");
    ULX_setYPositionCM(stream, 1, -0.3f);
}

// The heights are limited to 0 to 1, while the x values are written as given.
void List_Inline_Line(FILE* stream, double x1, double x2, double y1, double y2)
{
    Raw(stream, " \xCE{\xCEL 0 %f %f %f %f } ", x1, x2, Clamp_01(y1), Clamp_01(y2));
}

void List_Inline_Rule(FILE* stream, double y)
{
    Raw(stream, " \xCE{\xCEL 0 -1 -1 %f %f }", Clamp_01(y), Clamp_01(y));
}

void List_Inline_Double_Rule(FILE* stream, double y)
{
    // Limited before the offset is applied: a y of 0.5 gives rules at 0.4 and 0.6.
    y = Clamp_01(y);
    Raw(stream, " \xCE{\xCEL 0 -1 -1 %f %f } ", y - 0.1, y - 0.1);
    Raw(stream, " \xCE{\xCEL 0 -1 -1 %f %f } ", y + 0.1, y + 0.1);
}

// Codes from 65 upwards fall back to 0. The second family is told apart by an offset, so code 12
// is written as 3852.
void List_Inline_Rect(FILE* stream, int second_family, int code, double x1, double x2, double y1, double y2)
{
    if (code >= 65)
        code = 0;
    y1 = Clamp_01(y1);
    y2 = Clamp_01(y2);
    // The smaller height is written first, so callers may pass y1 and y2 in either order.
    Raw(stream, " \xCE{\xCER %d %f %f %f %f } ", code + (second_family ? 3840 : 0), x1, x2, std::min(y1, y2),
        std::max(y1, y2));
}

void List_Inline_Rect_Full(FILE* stream, int second_family, int code)
{
    Raw(stream, " \xCE{\xCER %d -1 -1 -1 -1} ", code + (second_family ? 3840 : 0));
}

// Writes the head of a graphic block and returns 0, or -1 at the first failure, when part of the
// head may already be in the stream. The closing -1 record is left to the caller.
int List_Grafic_Begin_Block(FILE* stream, const List_Grafic_Header* header)
{
    if (!stream)
        return -1;
    NUMERIC_C_SCOPE c_numbers;
    const List_Grafic_Header defaults;
    const List_Grafic_Header& h = header ? *header : defaults;
    if (Stream_Write(stream, "\n\n#SHOWGRAFIC\n") != 0)
        return -1;
    // The head has two caption places in fixed order. A callback writes its caption itself and
    // stops the block by returning zero; without one, an empty caption record keeps the place
    // filled.
    for (LIST_PARA_CALLBACK caption : {h.caption_1, h.caption_2}) {
        if (caption) {
            if (!caption(stream, h.callback_argument))
                return -1;
        } else if (Stream_Write(stream, "0 0 0\n") != 0) {
            return -1;
        }
    }
    // The flags share the line with the type: flags 0x10000 and type 3 give "-999 65536 3". With
    // flags of 0 the line holds the type alone.
    if (h.flags && Stream_Write(stream, Format("-999 %d ", static_cast<int>(h.flags))) != 0)
        return -1;
    if (Stream_Write(stream, Format("%d\n", h.type)) != 0)
        return -1;
    // The second extent is announced by its flag bit and comes before the main one.
    if ((h.flags & 0x10000) &&
        Stream_Write(stream, Format("%.6g %.6g %.6g %.6g\n", h.extent_2[0], h.extent_2[1], h.extent_2[2], h.extent_2[3])) != 0)
        return -1;
    if (Stream_Write(stream, Format("%.6g %.6g %.6g %.6g\n", h.extent[0], h.extent[1], h.extent[2], h.extent[3])) != 0)
        return -1;
    if (h.type == 3 && Stream_Write(stream, Format("%.6g\n", h.type3_value)) != 0)
        return -1;
    return 0;
}

// Returns 0 on success and -1 on failure. With flag 0x1000 the picture file itself follows the
// record as hex text in braces; otherwise the record just names the path.
int List_Write_Picture_Record(FILE* stream, double x, double y, const char* path,
                              const List_Picture_Parameters* parameters)
{
    if (!stream || !path)
        return -1;
    NUMERIC_C_SCOPE c_numbers;
    const List_Picture_Parameters defaults;
    const List_Picture_Parameters& p = parameters ? *parameters : defaults;
    std::string record = Format("75 %d %.6g %.6g", p.flags, x, y);
    // The flags decide which fields follow, in this fixed order. Flags 0x11 are written as 17,
    // followed by x, y, the resolution and the two scales.
    if (p.flags & (0x10 | 0x20))
        record += Format(" %d", p.resolution);
    if (p.flags & 0x1)
        record += Format(" %.6g %.6g", p.scale_x, p.scale_y);
    if (p.flags & (0x2 | 0x4 | 0x8))
        record += Format(" %.6g %.6g", p.size_x, p.size_y);
    record += " ";
    std::string name = path;
    // An embedded picture needs just its ending, so "a.emf" is shortened to ".emf"; a name without
    // a dot becomes empty.
    if (p.flags & 0x1000) {
        const size_t dot = name.rfind('.');
        name = dot == std::string::npos ? std::string() : name.substr(dot);
    }
    record += "\xAE" + name + "\xAF\n";
    // The record goes out before the picture is opened, so a missing file returns -1 with the
    // record already written.
    if (Stream_Write(stream, record) != 0)
        return -1;
    if (!(p.flags & 0x1000))
        return 0;
    std::unique_ptr<FILE, int (*)(FILE*)> picture(std::fopen(path, "rb"), std::fclose);
    if (!picture)
        return -1;
    if (Stream_Write(stream, "{") != 0)
        return -1;
    int c;
    int on_line = 0;
    std::string hex;
    // Every byte becomes two hex digits, 10 for example "0a". The whole text is collected in
    // memory before it is written, which takes more than twice the file size.
    while ((c = std::fgetc(picture.get())) != EOF) {
        hex += Format("%.2x", c);
        if (++on_line == LIST_PICTURE_HEX_PER_LINE) {
            hex += "\n";
            on_line = 0;
        }
    }
    hex += "}\n";
    return Stream_Write(stream, hex);
}

// Returns 1 on success, unlike the picture record above. The order of tag, quoted name and five
// numbers is the one List_Read_Picture_Info expects, so both must change together. The two reals
// keep four decimals.
int List_Write_Picture_Info(FILE* file, const List_Picture_Info* info)
{
    if (!file)
        return 0;
    NUMERIC_C_SCOPE c_numbers;
    const List_Picture_Info defaults;
    const List_Picture_Info& i = info ? *info : defaults;
    const std::string text = std::string(LIST_PICTURE_INFO_TAG) + "\n\xAE" + i.name + "\xAF\n" +
                             Format("%d %d\n%d\n%.4f %.4f\n", i.info_i1, i.info_i2, i.info_i3, i.info_r1, i.info_r2);
    return std::fwrite(text.data(), 1, text.size(), file) == text.size() ? 1 : 0;
}

// info is reset at the start, but a result of 0 does not mean it is still empty: the name is
// stored before the numbers are read.
int List_Read_Picture_Info(FILE* file, List_Picture_Info* info)
{
    if (!info)
        return 0;
    *info = List_Picture_Info();
    if (!file)
        return 0;
    NUMERIC_C_SCOPE c_numbers;
    // The scan takes at most 31 characters, which leaves room for the terminator.
    char tag[32];
    if (std::fscanf(file, "%31s", tag) != 1 || std::strcmp(tag, LIST_PICTURE_INFO_TAG) != 0)
        return 0;
    // The name between the quote bytes, at most its limit; the rest of a
    // longer name is passed over up to the closing byte.
    int c;
    while ((c = std::fgetc(file)) != EOF && (c == ' ' || c == '\n' || c == '\r' || c == '\t')) {
    }
    if (c != 0xAE)
        return 0;
    std::string name;
    // fgetc yields values from 0 to 255, so the comparison with 0xAF works whether or not char is
    // signed.
    while ((c = std::fgetc(file)) != EOF && c != 0xAF)
        if (static_cast<int>(name.size()) < LIST_PICTURE_NAME_CHARS)
            name += static_cast<char>(c);
    if (c != 0xAF)
        return 0;
    // info->name needs room for LIST_PICTURE_NAME_CHARS bytes and the terminator.
    std::memcpy(info->name, name.c_str(), name.size() + 1);
    if (Scan_Finite(file, "%d %d %d %lf %lf", &info->info_i1, &info->info_i2, &info->info_i3, &info->info_r1,
                   &info->info_r2) != 5)
        return 0;
    return 1;
}

// Lets an external converter write the picture data to a temporary file and reads that file back.
// The result is 1 just when the file could be read in full; a missing EXEC or converter gives a
// message and 0.
int List_Get_Picture_Info(const char* picture, List_Picture_Info* info)
{
    if (info)
        *info = List_Picture_Info();
    if (!picture || !info)
        return 0;
    char temp[TEMP_NAME_BUFFER_SIZE] = "";
    if (!Make_Temp_File_Name(temp) || !temp[0])
        return 0;
    int result = 0;
    const char* exec = NUVGetEnv("EXEC");
    if (!exec || !*exec) {
        PrintMessage("Der Bildinfo-Konverter Umpfreda ist nicht installiert: "
                     "die Umgebungsvariable EXEC ist nicht gesetzt.");
    } else {
        const std::string converter = NUV_Program_Path(exec, LIST_PICTURE_CONVERTER);
        if (::access(converter.c_str(), X_OK) != 0) {
            const std::string text = "Der Bildinfo-Konverter Umpfreda ist nicht installiert (" + converter + " fehlt).";
            PrintMessage(text.c_str());
        } else {
            // The converter gets its arguments as a vector: a picture name
            // with blanks or shell characters reaches it unchanged.
            const char* const argv[] = {converter.c_str(), picture, temp, nullptr};
            // Waits for the converter, since its output is read right after. Its exit status is
            // not looked at: success is judged by the file.
            NUVSpawnv(NUV_SPAWN_WAIT, converter.c_str(), argv);
            std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(temp, "r"), std::fclose);
            if (file)
                result = List_Read_Picture_Info(file.get(), info);
        }
    }
    // The file has been closed by now, because its owner ends with the branch above. The name is
    // removed on the failure paths as well.
    NUVRemoveFile(temp);
    return result;
}

// One buffer serves all calls, so a result lasts until the next call and two results cannot be
// used in one expression. If formatting fails, the string is empty.
const char* List_Sprintf_Static(const char* format, ...)
{
    static char buffer[LIST_STATIC_CHARS];
    va_list args;
    va_start(args, format);
    bool ok = true;
    std::string text = Format_V(format, args, LIST_STATIC_CHARS, &ok);
    va_end(args);
    if (!ok)
        text.clear();
    // Relies on Format_V keeping the text and its terminator within LIST_STATIC_CHARS.
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return buffer;
}

// Works in place and returns text itself. The write position cannot overtake the read position,
// because a step writes at most one byte for each byte read; the result is therefore never longer
// than the input.
char* List_Strip_Escapes(char* text, int strip, int convert)
{
    if (!text)
        return text;
    unsigned char* in = reinterpret_cast<unsigned char*>(text);
    unsigned char* out = in;
    while (*in) {
        // An escape is 0xCE and one further byte, so 0xCE, b, A, B, 0xCE, r leaves "AB". If 0xCE
        // is the last byte, the loop ends without reading past the terminator.
        if (strip && *in == 0xCE) {
            ++in;
            if (*in == '{') {
                // A brace block is skipped up to its closing brace, inner escapes included. An
                // unclosed one ends at the line break, which is kept.
                while (*in && *in != '}' && *in != '\n')
                    ++in;
                if (*in == '}')
                    ++in;
            } else if (*in) {
                ++in;
            }
            continue;
        }
        unsigned char c = *in++;
        if (convert) {
            if (c >= 0x80)
                c = CP850_TO_CP1252[c - 0x80];
            else if (c == 0x0F)
                c = 0xA4;
            else if (c == 0x14)
                c = 0xB6;
            else if (c == 0x15)
                c = 0xA7;
        }
        *out++ = c;
    }
    *out = '\0';
    return text;
}

// Without a hook the result is 0. The overload with three slot pointers uses its own hook, so
// setting one does not enable the other.
int Call_Check_Hook(int code, double value1, double value2, double value3)
{
    return check_hook ? check_hook(code, value1, value2, value3) : 0;
}

void Clear_Check_Hooks()
{
    check_hook = nullptr;
    check_slot_hook = nullptr;
    check_tables[0] = check_tables[1] = nullptr;
}

// Returns the previous hook, so a caller can put it back later; nullptr switches the check off.
LIST_CHECK_HOOK Set_Check_Hook(LIST_CHECK_HOOK hook)
{
    LIST_CHECK_HOOK alt = check_hook;
    check_hook = hook;
    return alt;
}

LIST_CHECK_SLOT_HOOK Set_Check_Slot_Hook(LIST_CHECK_SLOT_HOOK hook)
{
    LIST_CHECK_SLOT_HOOK alt = check_slot_hook;
    check_slot_hook = hook;
    return alt;
}

int Call_Check_Hook(int code, void** slot1, void** slot2, void** slot3)
{
    return check_slot_hook ? check_slot_hook(code, slot1, slot2, slot3) : 0;
}
