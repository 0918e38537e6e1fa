/*
 * Reads and writes text data files made of blank-separated fields, with "#" comment lines between
 * them and a version number at the head of the file and of its structures. Read_Version_Header and
 * Write_Data_Version set the stream that the later read or write calls share, so they come first.
 * Reading keeps a stack of versions: a structure pushes its own, End_Structure goes back to the
 * enclosing one, and the top decides whether a field is taken from the file or given its default.
 * Fields carry no names, so they must be read in the order they were written.
 */
#include "datenfile.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/message.h"
#include "core/numhelp.h"
#include "core/ttool.h"
#include "core/zahllesen.h"

namespace {

// Both streams are borrowed: they are neither opened nor closed here, and must stay open as long
// as fields are read or written through them.
FILE* read_stream = nullptr;
FILE* write_stream = nullptr;
// Indexed by level; entry 0 is the version of the file, deeper entries those of the nested
// structures.
double versions[DATENFILE_VERSION_LEVELS] = {};
int level = 0;

// Scratch word of the skipped fields.
constexpr int SCRATCH_CHARS = 4096;

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int Rounded(double value)
{
    return static_cast<int>(value < 0 ? std::ceil(value - 0.5) : std::floor(value + 0.5));
}

void Too_New()
{
    Message_Printf_Mode(0, "%s", DATENFILE_TOO_NEW);
}

// Reads one word of at most size - 1 bytes; a longer word fails.
int Read_Word(FILE* stream, char* destination, int size)
{
    if (!stream || !destination || size < 2)
        return 1;
    int c;
    do
        c = std::fgetc(stream);
    while (c != EOF && std::isspace(c));
    int n = 0;
    while (c != EOF && !std::isspace(c)) {
        // One byte is kept for the terminator: with size 4, "abc" fits, while "abcd" fails with an
        // empty destination and leaves the stream inside the word.
        if (n >= size - 1) {
            destination[0] = '\0';
            return 1;
        }
        destination[n++] = static_cast<char>(c);
        c = std::fgetc(stream);
    }
    // The separator goes back, so the next read starts directly behind the word.
    if (c != EOF)
        std::ungetc(c, stream);
    destination[n] = '\0';
    return n > 0 ? 0 : 1;
}

void Text_From_File(char* text)
{
    if (std::strcmp(text, DATENFILE_EMPTY_MARKER) == 0) {
        text[0] = '\0';
        return;
    }
    Glyph_To_Blank(text);
}

}  // namespace

// Works in place and makes the text a single word for Read_Word. An empty text becomes one glyph,
// so even then the buffer needs two bytes; the result is the new length, 1 in that case.
int Blank_To_Glyph(char* text)
{
    if (!text)
        return 0;
    if (text[0] == '\0')
        std::strcpy(text, " ");
    int n = 0;
    for (; text[n]; ++n)
        if (text[n] == ' ')
            text[n] = static_cast<char>(DATENFILE_BLANK_GLYPH);
    return n;
}

int Glyph_To_Blank(char* text)
{
    if (!text)
        return 0;
    int n = 0;
    // The cast matters where char is signed: a byte above 127 would otherwise be negative and
    // never equal a positive glyph code.
    for (; text[n]; ++n)
        if (static_cast<unsigned char>(text[n]) == DATENFILE_BLANK_GLYPH)
            text[n] = ' ';
    if (std::strcmp(text, " ") == 0)
        text[0] = '\0';
    return n;
}

void Skip_Comment_Lines(FILE* stream)
{
    if (!stream)
        return;
    for (;;) {
        int c = std::fgetc(stream);
        // Blanks, line feeds and other control characters all lie below '!', so the loop stops at
        // the first byte of the next field or comment. This also passes over a comment that
        // follows a value on its line.
        while (c != EOF && static_cast<unsigned>(c) < static_cast<unsigned>('!'))
            c = std::fgetc(stream);
        if (c == EOF)
            return;
        if (c != '#') {
            std::ungetc(c, stream);
            return;
        }
        // The whole comment line, however long it is.
        while (c != EOF && c != '\n')
            c = std::fgetc(stream);
    }
}

// Starts a new file: the level returns to 0, which drops structures left open by an earlier one.
// Gives 0 for success, 1 for an unreadable number, 2 for a file newer than the program and -1 for
// a stored version of -1.
int Read_Version_Header(FILE* stream, double program_version)
{
    read_stream = stream;
    level = 0;
    versions[0] = 0.0;
    if (!stream)
        return 1;
    Skip_Comment_Lines(stream);
    if (Scan_Finite(stream, "%lf", &versions[0]) != 1)
        return 1;
    if (versions[0] == -1.0)
        return -1;
    if (versions[0] > program_version) {
        Too_New();
        return 2;
    }
    return 0;
}

int Read_Structure_Version(double program_version)
{
    Skip_Comment_Lines(read_stream);
    // The level rises before the number is read and stays raised on results 1 and 2, so
    // End_Structure is due after those as well.
    if (level < DATENFILE_VERSION_LEVELS - 1)
        ++level;
    versions[level] = 0.0;
    if (!read_stream || Scan_Finite(read_stream, "%lf", &versions[level]) != 1)
        return 1;
    if (versions[level] > program_version) {
        Too_New();
        return 2;
    }
    return 0;
}

// Opens a level without touching the stream, for a structure whose version is known by other
// means; End_Structure closes it too.
void Push_Version(double version)
{
    if (level < DATENFILE_VERSION_LEVELS - 1)
        ++level;
    versions[level] = version;
}

void End_Structure()
{
    if (level > 0)
        --level;
}

double Current_Version()
{
    return versions[level];
}

void Set_Current_Version(double version)
{
    versions[level] = version;
}

int Version_Level()
{
    return level;
}

int Read_Field(void* destination, int type, double first_version, double default_value, int size)
{
    if (!destination)
        return 1;
    Skip_Comment_Lines(read_stream);
    // A field younger than the file is not in it, so nothing is consumed. With a current version
    // of 1.5, a field introduced at 2.0 gets its default, and the next read finds the field that
    // really follows. Characters and texts ignore default_value and become empty.
    if (first_version > Current_Version()) {
        switch (type) {
        case 'c':
            *static_cast<char*>(destination) = '\0';
            return 0;
        case 's':
        case 't':
            if (size > 0)
                static_cast<char*>(destination)[0] = '\0';
            return 0;
        case 'd':
            *static_cast<double*>(destination) = default_value;
            return 0;
        case 'i':
            *static_cast<int*>(destination) = Rounded(default_value);
            return 0;
        default:
            return 1;
        }
    }
    if (!read_stream)
        return 1;
    switch (type) {
    case 'c':
        // "%c" does not skip blanks itself; it relies on Skip_Comment_Lines having stopped at a
        // visible character.
        return std::fscanf(read_stream, "%c", static_cast<char*>(destination)) == 1 ? 0 : 1;
    case 'd':
        return Scan_Finite(read_stream, "%lf", static_cast<double*>(destination)) == 1 ? 0 : 1;
    case 'i':
        return std::fscanf(read_stream, "%d", static_cast<int*>(destination)) == 1 ? 0 : 1;
    case 's':
        return Read_Word(read_stream, static_cast<char*>(destination), size);
    case 't': {
        char* text = static_cast<char*>(destination);
        if (Read_Word(read_stream, text, size))
            return 1;
        Text_From_File(text);
        return 0;
    }
    default:
        return 1;
    }
}

// Reads the field into a throwaway variable of the matching type, so the stream advances exactly
// as in a real read. Words may have up to 4095 bytes.
int Skip_Field(int type, double first_version)
{
    std::vector<char> scratch(SCRATCH_CHARS);
    double d = 0;
    int i = 0;
    switch (type) {
    case 'd': return Read_Field(&d, type, first_version, 0.0, 0);
    case 'i': return Read_Field(&i, type, first_version, 0.0, 0);
    default: return Read_Field(scratch.data(), type, first_version, 0.0, SCRATCH_CHARS);
    }
}

int Skip_Current_Field(int type)
{
    // A version is never greater than itself, so the field is always taken from the stream.
    return Skip_Field(type, Current_Version());
}

int Read_Word_Since(char* destination, int size, double version, const char* default_text)
{
    if (!destination || size < 1)
        return 0;
    // The difference is rounded to two decimals, so versions that differ only by floating-point
    // noise count as equal, unlike the exact comparison in Read_Field.
    if (Round_To_Decimals(Current_Version() - version, 2) >= 0) {
        Skip_Comment_Lines(read_stream);
        if (Read_Word(read_stream, destination, size) == 0)
            Text_From_File(destination);
    } else {
        Copy_String_Bounded(destination, default_text ? default_text : "", size);
    }
    return 0;
}

// Reads a length, one separator and then that many raw bytes, so blanks and line feeds in the text
// survive without glyphs. The old text is released first, so *text must be null or come from the
// Tool_ allocation functions; the new one belongs to the caller.
int Read_Long_Text_Since(char** text, double version, const char* default_text)
{
    if (!text)
        return 1;
    Tool_Free(text);
    if (Round_To_Decimals(Current_Version() - version, 2) < 0) {
        *text = default_text ? Tool_Strdup(default_text) : nullptr;
        return 0;
    }
    if (!read_stream)
        return 1;
    int length = 0;
    if (Read_Field(&length, 'i', Current_Version(), 0.0, 0))
        return 1;
    if (length < 1)
        return 0;
    // The length must fit the bytes left in the file before anything is
    // allocated for it.
    const long at = std::ftell(read_stream);
    if (at < 0 || std::fseek(read_stream, 0, SEEK_END) != 0)
        return 1;
    const long end = std::ftell(read_stream);
    // Goes back behind the length before the check. The bytes left must cover the separator and
    // the text: a length of 5 needs at least 6.
    std::fseek(read_stream, at, SEEK_SET);
    if (end < 0 || static_cast<long long>(length) + 1 > static_cast<long long>(end - at))
        return 1;
    std::fgetc(read_stream);  // the blank behind the length
    char* buffer = static_cast<char*>(Tool_Realloc(nullptr, length + 1, 1));
    const size_t got = std::fread(buffer, 1, static_cast<size_t>(length), read_stream);
    buffer[got] = '\0';
    *text = buffer;
    // After a short read the caller still receives the terminated part that was read, together
    // with the failure code.
    return got == static_cast<size_t>(length) ? 0 : 1;
}

int Read_Int()
{
    Skip_Comment_Lines(read_stream);
    int value = 0;
    if (!read_stream || std::fscanf(read_stream, "%d", &value) != 1)
        return 1;
    return value;
}

int Read_Int_Since(double version, double default_value)
{
    if (version > Current_Version())
        return Rounded(default_value);
    return Read_Int();
}

long Read_Position()
{
    return read_stream ? std::ftell(read_stream) : -1;
}

// Moves only the stream; the version stack keeps its state, so a jump into another structure needs
// the matching version set separately.
int Set_Read_Position(long offset)
{
    return read_stream ? std::fseek(read_stream, offset, SEEK_SET) : 1;
}

FILE* Read_Stream()
{
    return read_stream;
}

FILE* Write_Stream()
{
    return write_stream;
}

// ---------------------------------------------------------------------------

namespace {

// The error flag of a stream stays set, so once a write has failed, later calls report failure
// too.
int Status()
{
    return !write_stream || std::ferror(write_stream) ? 1 : 0;
}

}  // namespace

int Write_Data_Version(FILE* stream, double version)
{
    write_stream = stream;
    if (!stream)
        return 1;
    // The trailing remark is skipped as a comment by the next read.
    std::fprintf(stream, " %lf  # Datenversionsnummer\n", version);
    return Status();
}

int Write_Structure_Version(double version)
{
    if (!write_stream)
        return 1;
    std::fprintf(write_stream, " %lf # Strukturversionsnummer\n", version);
    return Status();
}

int Write_Comment(const char* text)
{
    if (!write_stream)
        return 1;
    std::fprintf(write_stream, "# %s\n", text ? text : "");
    return Status();
}

int Write_Field(const void* source, int type)
{
    if (!write_stream || !source)
        return 1;
    switch (type) {
    case 'c': std::fprintf(write_stream, " %c ", *static_cast<const char*>(source)); break;
    case 'd': std::fprintf(write_stream, " %e ", *static_cast<const double*>(source)); break;
    case 'i': std::fprintf(write_stream, " %d ", *static_cast<const int*>(source)); break;
    // Written unchanged, so the string must be one word without blanks; type 't' is the one for
    // free text.
    case 's': std::fprintf(write_stream, " %s ", static_cast<const char*>(source)); break;
    case 't': {
        char text[DATENFILE_TEXT_CHARS + 1];
        // The conversion works in place, so it runs on a copy and the caller's text stays as it
        // is. Empty text is caught before it and written as the marker that Text_From_File turns
        // back.
        Copy_String_Bounded(text, static_cast<const char*>(source), sizeof text);
        if (text[0] == '\0') {
            std::fprintf(write_stream, " %s ", DATENFILE_EMPTY_MARKER);
        } else {
            Blank_To_Glyph(text);
            std::fprintf(write_stream, " %s ", text);
        }
        break;
    }
    default: return 1;
    }
    return Status();
}

// Writes a placeholder of the right type, which keeps the following fields in their places for the
// reader.
int Write_Default_Field(int type)
{
    if (!write_stream)
        return 1;
    switch (type) {
    case 'c': std::fputs(" * ", write_stream); break;
    case 'd': std::fprintf(write_stream, " %e ", -1.0); break;
    case 'i': std::fputs(" 0 ", write_stream); break;
    case 's':
    case 't': std::fputs(" *** ", write_stream); break;
    default: return 1;
    }
    return Status();
}

int Write_Long_Text(char* const* text)
{
    if (!write_stream)
        return 1;
    const char* t = text ? *text : nullptr;
    const int length = t ? static_cast<int>(std::strlen(t)) : 0;
    // Null and empty texts are both stored as length 0, for which Read_Long_Text_Since stops right
    // after the number. Otherwise the blank behind the number is the one separator it consumes.
    std::fprintf(write_stream, " %d ", length);
    if (length > 0 && std::fwrite(t, 1, static_cast<size_t>(length), write_stream) != static_cast<size_t>(length))
        return 1;
    std::fputc('\n', write_stream);
    return Status();
}

int Write_End_Of_Record()
{
    if (!write_stream)
        return 1;
    // The line feed only lays out the file; the field reads skip it like a blank.
    std::fputc('\n', write_stream);
    return Status();
}
