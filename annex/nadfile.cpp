// Annex files: the frame (first line, header line, sections), reading and
// writing a whole file, the one-time migration of the older annex file, and
// the keyword search that the section readers use.

#include "annex/nad.h"
#include "annex/nadinternal.h"

#include "core/textfile.h"
#include "core/ttool.h"
#include "platform/dateigrund.h"
#include "platform/dostext.h"
#include "platform/numformat.h"
#include "platform/varnwin.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

struct File_Closer {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File_Ptr = std::unique_ptr<FILE, File_Closer>;

// True when the file holds nothing but blanks and line ends from the
// current position on (also at its end).
bool Only_Blanks_Left(FILE* file)
{
    if (std::feof(file))
        return true;
    int c;
    do {
        c = std::fgetc(file);
    } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    return c == EOF;
}

bool Folder_Exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string NAD_Bounded_Name(const char* name)
{
    if (!name)
        return std::string();
    return std::string(name, strnlen(name, NAD_NAME_MAX));
}

void Set_NAD_Record_Name(NAD_RECORD* record, const char* name)
{
    if (!record)
        return;
    Copy_String_Bounded(record->name, name ? name : "", NAD_RECORD_NAME_SIZE);
}

int Read_NAD_Name(FILE* file, char* buffer, int size)
{
    if (!buffer || size < 1)
        return -1;
    buffer[0] = '\0';
    if (!file)
        return -1;
    int c;
    do {
        c = std::fgetc(file);
    } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    if (c != static_cast<unsigned char>(DOS_QUOTE_OPEN))
        return -1;
    // The whole name is read up to its closing byte, so that the rest of
    // the line stays readable; only the first size - 1 bytes are kept. A name
    // does not cross a line end.
    int n = 0;
    for (;;) {
        c = std::fgetc(file);
        if (c == EOF || c == '\n') {
            buffer[0] = '\0';
            return -1;
        }
        if (c == static_cast<unsigned char>(DOS_QUOTE_CLOSE))
            break;
        if (n < size - 1)
            buffer[n++] = static_cast<char>(c);
    }
    buffer[n] = '\0';
    return n;
}

std::string NAD_File_Path(int file_number, const char* stem)
{
    if (file_number > 0) {
        const char* dram = NUVGetEnv("DRAM");
        if (!dram || !*dram)
            return std::string();
        return NUV_Path(dram, ("NADS\\" + std::to_string(file_number) + ".NAD").c_str());
    }
    const char* data = NUVGetEnv("DATA");
    if (!data || !*data)
        return std::string();
    return NUV_Path(data, ("NAD\\" + std::string(stem ? stem : "") + ".NAD").c_str());
}

int Find_NAD_Keyword(FILE* file, const char* key, const char* stop_key, int* out)
{
    if (!file || !key)
        return 0;
    const long start = std::ftell(file);
    const size_t key_length = std::strlen(key);
    const size_t stop_length = stop_key ? std::strlen(stop_key) : 0;
    char line[NAD_KEYWORD_LINE_CHARS + 1];
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, key, key_length) == 0) {
            // A longer line than the buffer: the rest of it is skipped, so
            // the caller reads on at the next line.
            if (!std::strchr(line, '\n')) {
                int c;
                while ((c = std::fgetc(file)) != EOF && c != '\n') {
                }
            }
            if (out) {
                NUMERIC_C_SCOPE c_numbers;
                int v;
                if (std::sscanf(line + key_length, "%d", &v) == 1)
                    *out = v;
            }
            return 1;
        }
        if (stop_length > 0 && std::strncmp(line, stop_key, stop_length) == 0) {
            std::fseek(file, start, SEEK_SET);
            return 2;
        }
    }
    std::clearerr(file);
    std::fseek(file, start, SEEK_SET);
    return 0;
}

void Write_NAD_File_Body(FILE* file, const NAD_RECORD* record)
{
    if (!file || !record)
        return;
    NUMERIC_C_SCOPE c_numbers;
    std::fprintf(file, "NAD/Version 1\n\n %d %c%s%c %d\n", record->id, DOS_QUOTE_OPEN, record->name,
                 DOS_QUOTE_CLOSE, record->version);
    std::fprintf(file, "\n\n#EC0\n");
    Write_EC0_Section(file, &record->ec0);
    std::fprintf(file, "\n\n#EC2\n");
    Write_EC2_Section(file, &record->ec2);
    std::fprintf(file, "\n\n#EC3\n");
    Write_EC3_Section(file, &record->ec3);
    std::fprintf(file, "\n\n#EC5\n");
    Write_EC5_Section(file, &record->ec5);
    std::fprintf(file, "\n\n#EC6\n");
    Write_EC6_Section(file, &record->ec6);
    std::fprintf(file, "\n\n#EC9\n");
    Write_EC9_Section(file, &record->ec9);
}

void Write_NAD_File(int file_number, const NAD_RECORD* record)
{
    if (file_number <= 0)
        return;
    const std::string path = NAD_File_Path(file_number, nullptr);
    if (path.empty())
        return;
    if (!record) {
        NUVRemoveFile(path.c_str());
        return;
    }
    File_Ptr f(std::fopen(path.c_str(), "wb"));
    if (f)
        Write_NAD_File_Body(f.get(), record);
}

int Read_NAD_File_Body(FILE* file, NAD_RECORD* record, std::string* cut_in)
{
    if (cut_in)
        cut_in->clear();
    if (!file || !record)
        return 0;
    std::rewind(file);
    {
        NUMERIC_C_SCOPE c_numbers;
        int frame = 0;
        if (std::fscanf(file, "NAD/Version %d", &frame) != 1)
            return 0;
        std::fscanf(file, "%d", &record->id);
    }
    char name[QUOTED_TEXT_SIZE];
    if (Read_NAD_Name(file, name, sizeof name) >= 0)
        Set_NAD_Record_Name(record, name);
    {
        NUMERIC_C_SCOPE c_numbers;
        std::fscanf(file, "%d", &record->version);
    }
    // A file that was cut off (an interrupted copy, a full disk) reads as
    // far as it goes; the caller says so. It is cut where the header or a
    // section reader stopped short with nothing but blanks left behind it,
    // or where its last line has no line end. A file that merely lacks
    // later sections (or the EN 1993-1-8 part) is an older one and reads as
    // complete; a section that stopped at something else than the end is
    // damaged, which its reader handles.
    std::string cut = std::feof(file) ? "Kopfzeile" : "";
    std::string last_section = "Kopfzeile";
    long last_start = -1;
    auto section = [&](const char* key, auto read_body) {
        if (Find_Key_Line(key, file, nullptr) != 1)
            return;
        const long start = std::ftell(file);
        if (start > last_start) {
            last_start = start;
            last_section = key;
        }
        const bool short_read = read_body();
        if (cut.empty() && short_read && Only_Blanks_Left(file))
            cut = key;
    };
    // Each section is looked for from the start of the file, so sections may
    // stand in any order and a damaged one does not hide the others. The
    // EN 1990 reader returns no result and reads nothing past its last
    // value: it stopped short when it ran into the end of the file.
    section("#EC0", [&] {
        Read_EC0_Section(file, &record->ec0, 1);
        return std::feof(file) != 0;
    });
    section("#EC2", [&] { return Read_EC2_Section(file, &record->ec2) < 0; });
    section("#EC3", [&] { return Read_EC3_Section(file, &record->ec3, 1) != 0; });
    section("#EC5", [&] { return Read_EC5_Section(file, &record->ec5, 1) != 0; });
    section("#EC6", [&] { return Read_EC6_Section(file, &record->ec6) != 0; });
    section("#EC9", [&] { return Read_EC9_Section(file, &record->ec9) != 0; });
    if (cut.empty() && std::fseek(file, -1, SEEK_END) == 0 && std::fgetc(file) != '\n')
        cut = last_section;
    if (cut_in)
        *cut_in = cut;
    return 1;
}

int Read_NAD_File(int file_number, const char* stem, NAD_RECORD* record, std::string* cut_in)
{
    if (cut_in)
        cut_in->clear();
    if (!record)
        return 0;
    const std::string path = NAD_File_Path(file_number, stem);
    if (path.empty())
        return 0;
    File_Ptr f(std::fopen(path.c_str(), "rb"));
    if (!f)
        return 0;
    if (!Read_NAD_File_Body(f.get(), record, cut_in))
        return 0;
    record->user_defined = file_number > 0 ? 1 : 0;
    Read_EC1_Annex_Values(&record->ec1, file_number, record->name);
    Select_EC1_Variant(&record->ec1, record->version);
    // The design code tests the annex version in each set.
    Set_EC2_Annex_Version(&record->ec2, record->version);
    record->ec3.annex_version = record->version;
    record->ec5.annex_version = record->version;
    record->ec6.annex_version = record->version;
    record->ec9.annex_version = record->version;
    return 1;
}

void Safeguard_Proper_Version()
{
    // The user reads these lines on the console: each names the variable or
    // the folder and what follows from it, never a bare code.
    const char* dram = NUVGetEnv("DRAM");
    if (!dram) {
        std::printf("Nationale Anh\x84nge: die Umgebungsvariable DRAM (Benutzerordner) ist nicht gesetzt; "
                    "eigene Anh\x84nge (DRAM/NADS) werden weder gelesen noch angelegt.\n");
        std::fflush(stdout);
        return;
    }
    const std::string folder = NUV_Path(dram, "NADS");
    struct stat st;
    if (::stat(folder.c_str(), &st) == 0)
        return;  // the migration ran before
    // The folder's name in the program's 8-bit text, as the rest of the line.
    char* dos = qstring_to_dos(QString::fromLocal8Bit(folder.c_str()));
    const std::string folder_text = dos ? dos : folder;
    std::free(dos);
    if (::mkdir(folder.c_str(), 0777) != 0) {
        const int error = errno;
        std::printf("Nationale Anh\x84nge: der Ordner %s kann nicht angelegt werden: %s; eigene Anh\x84nge "
                    "werden nicht gelesen.\n",
                    folder_text.c_str(), Datei_Fehler_Grund_Text(error, DATEI_SCHREIBEN));
        std::fflush(stdout);
        return;
    }
    if (!Folder_Exists(folder)) {
        std::printf("Nationale Anh\x84nge: der Ordner %s fehlt nach dem Anlegen; eigene Anh\x84nge werden "
                    "nicht gelesen.\n",
                    folder_text.c_str());
        std::fflush(stdout);
        return;
    }
    File_Ptr old_file(std::fopen(NUV_Path(dram, "NADs-EC2.DEF").c_str(), "rb"));
    if (!old_file)
        return;  // a new user: the folder stays empty
    FILE* f = old_file.get();
    int n = 1;
    char line[NAD_KEYWORD_LINE_CHARS + 1];
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "#NAD", 4) != 0)
            continue;
        // The block's sets in the older layout, one after the other: EC2
        // right after the name, then EC3, EC5 and EC0 behind their keywords.
        NAD_RECORD scratch;
        Reset_NAD_Record(&scratch);
        int id = NAD_ID_STANDARD;
        {
            NUMERIC_C_SCOPE c_numbers;
            std::fscanf(f, " %d", &id);
        }
        char name[QUOTED_TEXT_SIZE];
        if (Read_NAD_Name(f, name, sizeof name) < 0)
            name[0] = '\0';
        Read_EC2_Section(f, &scratch.ec2);
        Read_EC3_Section(f, &scratch.ec3, 0);
        Read_EC5_Section(f, &scratch.ec5, 0);
        Read_EC0_Section(f, &scratch.ec0, 0);
        scratch.id = id;
        scratch.version = 0;
        Set_NAD_Record_Name(&scratch, name);
        if (NUVGetEnv("DRAM"))
            Write_NAD_File(n, &scratch);
        ++n;
    }
}
