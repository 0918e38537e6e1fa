// The exchange with the cross-section program: starting it on the exchange
// file and taking its section into the list, and writing a section of the
// library in the program's input format.
#include "qimport.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/basepath.h"
#include "core/memfacade.h"
#include "core/textfile.h"
#include "core/ttool.h"
#include "platform/curob.h"
#include "platform/nuvwerkzeug.h"
#include "platform/screen.h"
#include "platform/varnwin.h"
#include "steel/dwqb.h"
#include "steel/qimport_text.h"

namespace {

// The bare file name. Exchange_File_Path puts it behind the base folder on every call, so a new
// name from Set_Exchange_File_Name holds from the next call on.
char exchange_name[QIMPORT_SETTING_CHARS + 1] = "XPRT.TMP";
char calling_program[QIMPORT_SETTING_CHARS + 1] = "7R-MUNT";
int section_import_enabled = 0;
// -1 means not tested yet; 0 or 1 is the remembered result of Test_Section_Program_Files, kept
// until Reset_Section_Import.
int availability = -1;

constexpr const char* PROGRAM_FILE = "7R-ZELO\\Z.EXE";
constexpr const char* MODELLER_FILE = "7R-ZELO\\Plorabex.exe";

void Installation_Message()
{
    Init_Message();
    Fill_Message("INSTALLATIONSFEHLER ?");
    Fill_Message("\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF");
    Fill_Message("Das Programm 7R-ZELO");
    Fill_Message("ist nicht verf\x81gbar.");
    Draw_Message();
}

bool File_Exists(const std::string& path)
{
    return !path.empty() && access(path.c_str(), F_OK) == 0;
}

// Whether the section that the program left can be taken: every number
// that the library reads from it (values, nodes, walls, polygons, the
// preview) is a finite number, and so are the sizes that the geometry and
// the output list work out from them.
bool Check_Imported_Section(const Imported_Section* record, Section_Fault* fault)
{
    if (!Check_Section_Values(record, fault))
        return false;
    const Section_Reference ref = Read_Section_Reference(record);
    std::vector<Section_Node> nodes;
    std::vector<Section_Wall> walls;
    // Only a refused read fails the check. Walls_Read::missing passes, so a section without NODES
    // or LINES blocks can still be taken. The reference point goes in as origin because the sizes
    // are measured from it.
    if (Read_Section_Walls(record, &ref, &nodes, &walls, fault) == Walls_Read::refused)
        return false;
    if (record->type == IMPORTED_THIN_WALLED && !Check_Section_Picture(record, fault))
        return false;
    return Check_Section_Polygons(record, fault) && Check_Section_Preview(record, fault);
}

void Refusal_Message(const Section_Fault& fault)
{
    Init_Message();
    Fill_Message("Die Austauschdatei von 7R-ZELO");
    Fill_Message(Exchange_File_Path().c_str());
    const std::string where = fault.line > 0 ? "Zeile " + std::to_string(fault.line) + ": " : std::string();
    Fill_Message((where + fault.reason).c_str());
    // The literal is split after \x81 because the following "be" are hex digits and would
    // otherwise become part of the escape.
    Fill_Message("Der Querschnitt wird nicht \x81" "bernommen.");
    Draw_Message();
}

}  // namespace

void Set_Exchange_File_Name(const char* name)
{
    if (name)
        Copy_String_Fit(name, exchange_name, sizeof exchange_name, 0);
}

void Set_Calling_Program_Name(const char* name)
{
    if (name)
        Copy_String_Fit(name, calling_program, sizeof calling_program, 0);
}

std::string Exchange_File_Path()
{
    return NUV_Path(Get_Base_Folder(), exchange_name);
}

// Gives an empty path when EXEC is not set; File_Exists counts that as a missing file, so callers
// need no separate test.
std::string Section_Program_Path()
{
    const char* exec = NUVGetEnv("EXEC");
    return exec ? NUV_Program_Path(exec, PROGRAM_FILE) : std::string();
}

std::string Section_Modeller_Path()
{
    const char* exec = NUVGetEnv("EXEC");
    return exec ? NUV_Program_Path(exec, MODELLER_FILE) : std::string();
}

void Enable_Section_Import()
{
    section_import_enabled = 1;
    outline_switch = 1;
}

int Test_Section_Program_Files()
{
    if (!NUVGetEnv("EXEC"))
        return 0;
    return File_Exists(Section_Program_Path()) && File_Exists(Section_Modeller_Path()) ? 1 : 0;
}

int Section_Program_Available()
{
    if (!section_import_enabled)
        return 0;
    // The disk is looked at once, and only after the import has been enabled. A program installed
    // or removed later is noticed only after Reset_Section_Import.
    if (availability < 0)
        availability = Test_Section_Program_Files();
    return availability;
}

void Reset_Section_Import()
{
    section_import_enabled = 0;
    availability = -1;
}

// Returns the record passed in, refilled from the exchange file, or a new one if none was passed
// and the program left a file. The result is null when the program file is missing, or when there
// was neither a record nor a file. A record of a type outside type_mask is not handed to the
// program, but it is still overwritten by what comes back.
Imported_Section* Call_Section_Program(int type_mask, Imported_Section* record)
{
    const std::string program = Section_Program_Path();
    if (!File_Exists(program)) {
        Installation_Message();
        return nullptr;
    }
    const std::string exchange = Exchange_File_Path();
    // A file left from an earlier run has to go first: after the call, the mere existence of the
    // file decides whether there is something to read.
    std::remove(exchange.c_str());
    // text_length counts the closing zero, which does not belong in the file: a text of 500
    // characters has length 501 and 500 bytes are written. Length 1 is an empty text and writes no
    // file.
    if (record && (record->type & type_mask) && record->text && record->text_length > 1) {
        if (FILE* file = std::fopen(exchange.c_str(), "wb")) {
            std::fwrite(record->text, 1, static_cast<size_t>(record->text_length - 1), file);
            std::fclose(file);
        }
    }
    const std::string mask = std::to_string(type_mask);
    // "1" needs the modeller's file as well, whereas the check at the top of this function asks
    // only for the program itself.
    const char* enabled = section_import_enabled && Section_Program_Available() ? "1" : "0";
    const char* argv[] = {program.c_str(), mask.c_str(), exchange.c_str(), calling_program, enabled, nullptr};

    Init_Message();
    Fill_Message("    Warte auf");
    Fill_Message("    7R-ZELO");
    Fill_Message(" ");
    Set_Message_Symbol(4, 1, 10, 10);
    Show_Message();
    // The call has to wait for the program to end, since the exchange file is read right
    // afterwards. Its return value is not used; the file alone tells the outcome.
    NUVSpawnv(NUV_SPAWN_WAIT, program.c_str(), argv);
    Quit_Message();

    if (!File_Exists(exchange))
        return record;
    if (!record)
        record = New_Imported_Section();
    Read_Exchange_File(record);
    return record;
}

void Read_Exchange_File(Imported_Section* record)
{
    if (!record)
        return;
    // Emptying the record before anything is read means that each early return below leaves it
    // without a section, not with the previous one.
    Set_Imported_Section(record, IMPORTED_NONE, "", nullptr);
    record->name[0] = '\0';
    FILE* file = std::fopen(Exchange_File_Path().c_str(), "rb");
    if (!file)
        return;
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    int type = 0, a = 0, b = 0;
    char name[QUOTED_NAME_SIZE];
    if (size < 0 || size > QIMPORT_EXCHANGE_MAX_BYTES) {
        std::fclose(file);
        if (size > QIMPORT_EXCHANGE_MAX_BYTES) {
            Init_Message();
            Fill_Message("Die Austauschdatei von 7R-ZELO");
            Fill_Message("ist zu gro\xE1 und wird nicht gelesen.");
            Draw_Message();
        }
        return;
    }
    std::rewind(file);
    // Three numbers must follow "OBJECT", but only the first is kept, as the section type. The
    // name has to come back with exactly QIMPORT_NAME_CHARS characters, which is why the export
    // pads it.
    if (!Find_Line_Equal(file, "OBJECT", 1) || std::fscanf(file, "%d%d%d", &type, &a, &b) != 3 ||
        Read_Quoted_Name(file, name) != QIMPORT_NAME_CHARS) {
        std::fclose(file);
        return;
    }
    std::vector<char> text(static_cast<size_t>(size) + 1, '\0');
    // Reading the head has moved the file position, and the record keeps the whole text including
    // the head.
    std::rewind(file);
    const size_t got = std::fread(text.data(), 1, static_cast<size_t>(size), file);
    std::fclose(file);
    // The end is set by the bytes really read, which can be fewer than the size measured before.
    text[got] = '\0';
    // Type, name and text have to be in the record before the check below, because the check works
    // on the record itself.
    record->type = type;
    std::memcpy(record->name, name, QIMPORT_NAME_CHARS);
    record->name[QIMPORT_NAME_CHARS] = '\0';
    record->text = static_cast<char*>(Mem_Alloc("qimport", __LINE__, "null", static_cast<int>(got + 1)));
    if (record->text) {
        std::memcpy(record->text, text.data(), got + 1);
        record->text_length = static_cast<int>(got + 1);
    }
    // A section with a number that is not one is not taken: the record is
    // emptied as for a file without a valid head, and the user is told
    // which line of the file holds the number.
    Section_Fault fault;
    if (record->text && !Check_Imported_Section(record, &fault)) {
        Refusal_Message(fault);
        Set_Imported_Section(record, IMPORTED_NONE, "", nullptr);
        record->name[0] = '\0';
    }
}

namespace {

// The head of an exported object: "OBJECT", the numbers and the name.
bool Write_Object_Head(FILE* file, const char* name, int object_number)
{
    // A number below 1 is replaced by 1001, so the head line reads "1 1000 1001"; object 5 gives
    // "1 4 5". The leading 1 is what Read_Exchange_File takes as the type.
    const int n = object_number < 1 ? 1001 : object_number;
    const char* given = name && *name ? name : nullptr;
    if (!given) {
        const char* current = CurOb_Basicname();
        given = current && *current ? current : "QImport";
    }
    char padded[32];
    // Pads or cuts the name to exactly 24 characters: "QImport" gets 17 trailing spaces.
    std::snprintf(padded, sizeof padded, "%-24.24s", given);
    return std::fprintf(file, "\nOBJECT\n%d %d %d\n", 1, n - 1, n) > 0 && Write_Quoted_String(file, padded) == 0 &&
           std::fputc('\n', file) != EOF;
}

// Opens the exchange file and writes the head and the node count.
FILE* Begin_Export(const char* name, int object_number, int node_count, bool* ok)
{
    // Opening for writing discards the previous exchange file. When it fails, *ok is not touched,
    // so callers set it to false beforehand and test the returned file.
    FILE* file = std::fopen(Exchange_File_Path().c_str(), "wb");
    if (file)
        *ok = Write_Object_Head(file, name, object_number) && std::fprintf(file, "\nNODES %d\n", node_count) > 0;
    return file;
}

Imported_Section* Read_Back(FILE* file, bool ok)
{
    // fclose stands first so that the file is closed even after a failed write. Its result counts
    // too, since buffered data may fail only when flushed, and the file must be complete before it
    // is opened again for reading.
    ok = std::fclose(file) == 0 && ok;
    if (!ok)
        return nullptr;
    // The caller gets a new record. It can be empty if the file just written is refused on
    // reading, so a non-null result alone does not prove a section.
    Imported_Section* record = New_Imported_Section();
    Read_Exchange_File(record);
    return record;
}

}  // namespace

Imported_Section* Export_Section_Object(const QIMPORT_EXPORT* d)
{
    if (!d || d->node_count <= 0 || d->line_count <= 0 || !d->node || !d->line)
        return nullptr;
    bool ok = false;
    FILE* file = Begin_Export(d->name, d->object_number, d->node_count, &ok);
    if (!file)
        return nullptr;
    for (int i = 0; ok && i < d->node_count; ++i) {
        QIMPORT_NODE node = {};
        // A callback returning 0 stops the export, and the function then returns null. Numbers
        // keep six significant digits: 1234.5678 is written as 1234.57.
        ok = d->node(i, &node, d->user) && std::fprintf(file, "%d %.6lg %.6lg\n", node.number, node.y, node.z) > 0;
    }
    // The lines are kept because they are written twice, in LINES and in NEWLINES, while the
    // callback is asked only once for each.
    std::vector<QIMPORT_LINE> lines(static_cast<size_t>(d->line_count));
    ok = ok && std::fprintf(file, "\nLINES %d\n", d->line_count) > 0;
    for (int i = 0; ok && i < d->line_count; ++i) {
        QIMPORT_LINE& l = lines[static_cast<size_t>(i)];
        ok = d->line(i, &l, d->user) &&
             std::fprintf(file, "%d %d %d %.6lg\n", l.number, l.node_a, l.node_b, (l.t_a + l.t_b) / 2.0) > 0;
    }
    ok = ok && std::fputs("\nNEWLINES\n", file) >= 0;
    for (int i = 0; ok && i < d->line_count; ++i) {
        const QIMPORT_LINE& l = lines[static_cast<size_t>(i)];
        // The order of data is not that of the array: elements 2 to 5 come first, then a fixed 1,
        // then elements 0 and 1.
        ok = std::fprintf(file,
                          "%d %d %d 0 0 %.6lg %.6lg %.6lg %d %.6lg %.6lg %.6lg %.6lg 1 %.6lg %.6lg 0\n",
                          l.number, l.node_a, l.node_b, l.t_a, l.t_b, l.rise, l.kind, l.data[2], l.data[3],
                          l.data[4], l.data[5], l.data[0], l.data[1]) > 0;
    }
    ok = ok && std::fputs(" -1\n", file) >= 0;
    if (ok && d->extra) {
        QIMPORT_EXTRA extra = {};
        // Unlike the node and line callbacks, a 0 here is no failure; the line of extra values is
        // simply left out.
        if (d->extra(&extra, d->user)) {
            ok = std::fprintf(file, "%d", extra.count) > 0;
            for (int i = 0; ok && i < std::min(extra.count, 10); ++i)
                ok = std::fprintf(file, " %.6lg", extra.values[i]) > 0;
            ok = ok && std::fputc('\n', file) != EOF;
        }
    }
    return Read_Back(file, ok);
}

// The short form of the export: nodes, and lines with a single thickness, without the NEWLINES
// block and extra values.
Imported_Section* Export_Section_Object_Basic(const QIMPORT_EXPORT_BASIC* d)
{
    if (!d || d->node_count <= 0 || d->line_count <= 0 || !d->node || !d->line)
        return nullptr;
    bool ok = false;
    FILE* file = Begin_Export(d->name, d->object_number, d->node_count, &ok);
    if (!file)
        return nullptr;
    for (int i = 0; ok && i < d->node_count; ++i) {
        int number = 0;
        double y = 0, z = 0;
        ok = d->node(i, &number, &y, &z, d->user) && std::fprintf(file, "%d %.6lg %.6lg\n", number, y, z) > 0;
    }
    ok = ok && std::fprintf(file, "\nLINES %d\n", d->line_count) > 0;
    for (int i = 0; ok && i < d->line_count; ++i) {
        int number = 0, a = 0, b = 0;
        double t = 0;
        ok = d->line(i, &number, &a, &b, &t, d->user) && std::fprintf(file, "%d %d %d %.6lg\n", number, a, b, t) > 0;
    }
    return Read_Back(file, ok);
}

// Node callback for Export_Section_Arrays; user must point to the QIMPORT_ARRAYS. Only the index
// is checked against node_count, so nodes must really hold that many records.
int Copy_Node_Record(int index, QIMPORT_NODE* node, void* user)
{
    const auto* arrays = static_cast<const QIMPORT_ARRAYS*>(user);
    if (!arrays || !node || index < 0 || index >= arrays->node_count)
        return 0;
    *node = arrays->nodes[index];
    return 1;
}

int Copy_Line_Record(int index, QIMPORT_LINE* line, void* user)
{
    const auto* arrays = static_cast<const QIMPORT_ARRAYS*>(user);
    if (!arrays || !line || index < 0 || index >= arrays->line_count)
        return 0;
    *line = arrays->lines[index];
    return 1;
}

int Copy_Extra_Values(QIMPORT_EXTRA* extra, void* user)
{
    const auto* arrays = static_cast<const QIMPORT_ARRAYS*>(user);
    if (!arrays || !extra || !arrays->extra)
        return 0;
    std::memset(extra, 0, sizeof *extra);
    *extra = *arrays->extra;
    // The writer puts out at most ten values but prints the count as given; limiting it here keeps
    // the two equal, so a count of 12 becomes 10.
    if (extra->count > 10)
        extra->count = 10;
    return 1;
}

Imported_Section* Export_Section_Arrays(const QIMPORT_ARRAYS* arrays)
{
    if (!arrays)
        return nullptr;
    QIMPORT_EXPORT d = {};
    d.name = arrays->name;
    d.object_number = arrays->object_number;
    d.node_count = arrays->node_count;
    d.line_count = arrays->line_count;
    d.node = Copy_Node_Record;
    d.line = Copy_Line_Record;
    // Without a positive count no callback is set, so no line with a bare 0 is written.
    d.extra = arrays->extra && arrays->extra->count > 0 ? Copy_Extra_Values : nullptr;
    // The cast only serves the void pointer: the copy callbacks turn it back into a const pointer
    // and just read. The arrays have to live until the export returns, no longer.
    d.user = const_cast<QIMPORT_ARRAYS*>(arrays);
    return Export_Section_Object(&d);
}
