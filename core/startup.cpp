#include "core/startup.h"

#include "core/ttool.h"
#include "platform/dostext.h"
#include "platform/varnwin.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTextStream>
#include <QTranslator>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

char bauteil_id[BAUTEIL_ID_BYTES] = "";
int file_id = 0;
QString program_dir;
QString data_dir;
QString position_title;
char short_title[SHORT_TITLE_SIZE] = "";
char font_dir[DATEINAME_MAX] = "";

int Load_Qt_Translations()
{
    // One translator for the whole run; installing it twice does no harm.
    static QTranslator qt_deutsch;
    if (qt_deutsch.isEmpty()
        && !qt_deutsch.load(QStringLiteral("qtbase_de"), QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        return 0;
    return QCoreApplication::installTranslator(&qt_deutsch) ? 1 : 0;
}

QString Window_Settings_Path()
{
    QString p = QString::fromLocal8Bit(font_dir);
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}
char inp_file[DATEINAME_MAX] = "";
char list_file[DATEINAME_MAX] = "";
char fem_base[DATEINAME_MAX] = "";
MainWindow07* main_window = nullptr;

void NUVCheckCWD()
{
    const char* cwd = NUVGetEnv("_NUV_CWD_");
    if (!cwd)
        return;
    if (chdir(cwd) != 0) {
        std::printf("NUVCheckCWD: Fehler beim Setzen des CWD=%s\n", cwd);
        std::fflush(stdout);
    }
}

void Set_Stdio_Table()
{
    // The environment works on the program's own stream objects through this
    // table; it lives for the whole run.
    static NUV_STDIO_TABLE table;
    table.count = NUV_STDIO_COUNT;
    table.fopen = &std::fopen;
    table.fclose = &std::fclose;
    table.fread = &std::fread;
    table.fwrite = &std::fwrite;
    table.ferror = &std::ferror;
    table.fscanf = &std::fscanf;
    table.fprintf = &std::fprintf;
    table.fseek = &std::fseek;
    table.ftell = &std::ftell;
    table.fsetpos = &std::fsetpos;
    table.fgetpos = &std::fgetpos;
    table.fgets = &std::fgets;
    table.fgetc = &std::fgetc;
    table.fputs = &std::fputs;
    table.fputc = &std::fputc;
    table.ungetc = &std::ungetc;
    table.sscanf = &std::sscanf;
    table.sprintf = &std::sprintf;
    table.end = nullptr;
    NUVSetStdioFctPtr(&table);
}

void Init_Environment()
{
    SetNUVDllDirectory(nullptr);
    NUVCheckCWD();
    Set_Stdio_Table();
}

QString Keine_Anzeige_Text()
{
    auto wert = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? QStringLiteral("\"") + QString::fromLocal8Bit(v) + QStringLiteral("\"")
                 : QStringLiteral("nicht gesetzt");
    };
    return QStringLiteral("karn07: Es kann keine Anzeige ge\u00f6ffnet werden (DISPLAY ") + wert("DISPLAY")
        + QStringLiteral(", QT_QPA_PLATFORM ") + wert("QT_QPA_PLATFORM") + QStringLiteral(").");
}

void qt_message_sink(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // No framework message is shown or written anywhere, except the fatal
    // one after which the framework ends the process: the user learns why
    // in one line of ours, and the start fails with a code of its own
    // instead of an abort. The framework's own text (several lines that
    // suggest reinstalling) is not passed on when it is about the display.
    if (type != QtFatalMsg)
        return;
    std::string satz;
    if (text.contains(QLatin1String("platform plugin")) || text.contains(QLatin1String("display"))) {
        satz = Konsolen_Zeile(Keine_Anzeige_Text());
    } else {
        const QString erste = text.section(QLatin1Char('\n'), 0, 0);
        satz = Konsolen_Zeile(QStringLiteral("karn07: Das Programm kann nicht gestartet werden: ") + erste);
    }
    std::fprintf(stderr, "%s\n", satz.c_str());
    std::fflush(stderr);
    std::_Exit(QT_FATAL_EXIT_CODE);
}

int Bauteil_Id_Zeichen(const char* id)
{
    if (!id)
        return 0;
    // One byte of the code page per character: an umlaut that UTF-8 writes
    // in two bytes is one character of the program.
    char* dos = qstring_to_dos(QString::fromLocal8Bit(id));
    const int n = dos ? static_cast<int>(std::strlen(dos)) : 0;
    std::free(dos);
    return n;
}

std::string Konsolen_Zeile(const QString& text)
{
    char* dos = qstring_to_dos(text);
    std::string zeile = dos ? dos : "";
    std::free(dos);
    return zeile;
}

std::string Bauteil_Id_Ablehnung(const char* id)
{
    return Konsolen_Zeile(QStringLiteral("Bauteilkennung \"") + QString::fromLocal8Bit(id ? id : "")
                          + QStringLiteral("\" ist ung\u00fcltig: 1 bis ") + QString::number(BAUTEIL_ID_MAX)
                          + QStringLiteral(" Zeichen, ohne Pfadtrenner und ohne \"..\"."));
}

int Check_Bauteil_Id(const char* id)
{
    if (!id)
        return 0;
    const size_t bytes = std::strlen(id);
    if (bytes == 0 || bytes >= size_t(BAUTEIL_ID_BYTES))
        return 0;
    const int n = Bauteil_Id_Zeichen(id);
    if (n == 0 || n > BAUTEIL_ID_MAX)
        return 0;
    if (std::strchr(id, '/') || std::strchr(id, '\\'))
        return 0;
    if (std::strstr(id, ".."))
        return 0;
    if (std::strcmp(id, ".") == 0)
        return 0;
    return 1;
}

int Parse_File_Id(const char* text)
{
    // As "%d": optional blanks and sign, then digits, whatever follows them
    // is not read; anything else gives 0. A number beyond the range of int,
    // where "%d" is undefined, gives 0 as well.
    if (!text)
        return 0;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || errno != 0 || value < INT_MIN || value > INT_MAX)
        return 0;
    return static_cast<int>(value);
}

int Build_Component_Names()
{
    int a = std::snprintf(inp_file, sizeof inp_file, "%s_%02d.inp", bauteil_id, file_id);
    int b = std::snprintf(list_file, sizeof list_file, "%s_%02d.ulx", bauteil_id, file_id);
    int c = std::snprintf(fem_base, sizeof fem_base, "%s_%02d_fem", bauteil_id, file_id);
    return a > 0 && a < DATEINAME_MAX && b > 0 && b < DATEINAME_MAX && c > 0 && c < DATEINAME_MAX;
}

void Read_Folders()
{
    // The folders are joined with '/': the environment's "\7r-krn07\" is
    // our "/7r-krn07/". A missing EXEC gives a folder relative to the
    // working folder, never one at the root of the file system.
    QString exec = QString::fromLocal8Bit(NUVGetEnv("EXEC") ? NUVGetEnv("EXEC") : "");
    QString base = exec.isEmpty() ? QStringLiteral("7r-krn07/") : exec + QStringLiteral("/7r-krn07/");
    program_dir = base;
    data_dir = base + QStringLiteral("data/");
    const char* dram = std::getenv("DRAM");
    font_dir[0] = 0;
    if (dram)
        Copy_String_Bounded(font_dir, dram, DATEINAME_MAX);
}

std::string Umgebungs_Ordner(const char* name)
{
    if (!name)
        return std::string();
    const bool temp = std::strcmp(name, "TEMP") == 0;
    if (!temp && std::strcmp(name, "EXEC") != 0 && std::strcmp(name, "DATA") != 0 && std::strcmp(name, "DRAM") != 0)
        return std::string();
    const char* wert = NUVGetEnv(name);
    if (wert && *wert)
        return wert;
    if (temp) {
        const char* tmp = std::getenv("TMPDIR");
        return tmp && *tmp ? tmp : "/tmp";
    }
    // The working folder by its full name, so that the folder stays the same
    // for a program that changes its own; "." where it cannot be named.
    char cwd[4096];
    return ::getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string(".");
}

std::vector<std::string> Umgebungs_Ordner_Eintraege()
{
    std::vector<std::string> eintraege;
    for (const char* name : {"EXEC", "DRAM", "TEMP", "DATA"})
        eintraege.push_back(std::string(name) + "=" + Umgebungs_Ordner(name));
    return eintraege;
}

QString Read_Position_Title(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&file);
    in.setCodec("System");
    in.readLine();
    QString nummer = in.readLine();
    QString titel = in.readLine();
    return QStringLiteral("Position ") + nummer + QStringLiteral(": ") + dos_normalize_qstring(titel);
}

void Read_Short_Title(const char* path, char* title, int size)
{
    if (!title || size < 2)
        return;
    Copy_String_Bounded(title, path ? path : "", size);
    FILE* f = path ? std::fopen(path, "r") : nullptr;
    if (!f)
        return;
    // One blank, then the first line as fgets reads it with a limit of 98
    // characters (at most 97 of the line); the last character, the line
    // end, is removed. An empty file leaves the title empty.
    char line[SHORT_TITLE_LINE] = "";
    int limit = size - 1 < SHORT_TITLE_LINE ? size - 1 : SHORT_TITLE_LINE;
    if (!std::fgets(line, limit, f))
        line[0] = 0;
    std::fclose(f);
    std::snprintf(title, size_t(size), " %s", line);
    size_t n = std::strlen(title);
    if (n > 0)
        title[n - 1] = 0;
}
