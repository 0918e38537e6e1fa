#include "import/korvamel.h"

#include "core/textfile.h"
#include "core/ttool.h"
#include "platform/nuvfenster.h"
#include "platform/screen.h"
#include "platform/varnwin.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

struct BEAMCUT_ROW {
    int id = 0;
    float value = 0.0f;
    std::vector<float> values;
    std::string text[BEAMCUT_ROW_TEXTS];   // empty: absent
};

struct BEAMCUT_STORE {
    BAUTEIL_AUSWAHL* component = nullptr;
    KVQ_OBJECT* cuts[BEAMCUT_MAX_CUTS] = {};
    int cut_count = 0;
    int row_counts[BEAMCUT_MAX_CUTS] = {};
    std::vector<BEAMCUT_ROW> rows;
    int values_per_row = 0;
    int valid = 0;
};

BEAMCUT_STORE& store()
{
    static BEAMCUT_STORE s;
    return s;
}

BeamCut_Question_Handler question_handler = nullptr;

// An information box (is_question 0) or a yes/no question.
int ask(const QString& title, const QString& text, int is_question)
{
    if (question_handler)
        return question_handler(title, text, is_question);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        PrintMessage(text.toUtf8().constData());
        return 0;
    }
    if (!is_question) {
        QMessageBox::information(nullptr, title, text, QMessageBox::Ok);
        return 0;
    }
    return QMessageBox::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void clear_cuts()
{
    BEAMCUT_STORE& s = store();
    for (KVQ_OBJECT*& c : s.cuts) {
        NUVExport_Free_Object(c);
        c = nullptr;
    }
    s.cut_count = 0;
}

const BEAMCUT_ROW* row(int i)
{
    const BEAMCUT_STORE& s = store();
    if (!s.valid || i < 0 || i >= static_cast<int>(s.rows.size()))
        return nullptr;
    return &s.rows[static_cast<size_t>(i)];
}

const char* row_text(int i, int k)
{
    const BEAMCUT_ROW* r = row(i);
    if (!r || r->text[k].empty())
        return nullptr;
    return r->text[k].c_str();
}

// One quoted text of a row into text k: false when it cannot be read.
bool read_row_text(FILE* f, BEAMCUT_ROW& r, int k)
{
    char buffer[QUOTED_TEXT_SIZE];
    if (Read_Quoted_Text(f, buffer) < 0)
        return false;
    r.text[k] = buffer;
    return true;
}

// One number of a row as the store keeps it, a float. A value beyond the
// range of a float would become an infinity (an infinite force or k_mod
// reaching the checks): it is refused as a number that cannot be read.
bool read_float(FILE* f, float& value)
{
    double v = 0.0;
    if (Read_Doubles(f, &v, 1) != 1 || std::fabs(v) > std::numeric_limits<float>::max())
        return false;
    value = static_cast<float>(v);
    return true;
}

// The values of a row, its id and value: false on a number that is missing
// or that the store cannot hold.
bool read_row_numbers(FILE* f, BEAMCUT_ROW& r, int values_per_row)
{
    r.values.assign(static_cast<size_t>(values_per_row), 0.0f);
    for (int k = 0; k < values_per_row; ++k)
        if (!read_float(f, r.values[static_cast<size_t>(k)]))
            return false;
    return Read_Ints(f, &r.id, 1) == 1 && read_float(f, r.value);
}

// The exchange file of the component, and whether it is a file of ours
// that goes after the tool's end. Empty when the archive cannot be opened.
std::string exchange_file_of(const BAUTEIL_AUSWAHL& component, const char* temp, bool* extracted)
{
    *extracted = false;
    if (!component.archiviert)
        return std::string(component.dateibasis) + ".EX2";
    const std::string file = NUV_Path(temp, "AAAA.EX2");
    // A file of an earlier extraction never stands in for this one.
    ::unlink(file.c_str());
    if (Unpack_7z_Archive(component.archivpfad, "AAAA.EX2", temp) != UNPACK_OK)
        return std::string();
    *extracted = true;
    return file;
}

// Steps shared by both imports: the component, the exchange file, the
// tool. The result file's path, or empty when the import ends here.
// The two entries differ in the component they remember, in how they ask
// about it and in how they start the tool.
struct IMPORT_ENTRY {
    BAUTEIL_AUSWAHL** remembered;
    bool (*same_component)(const BAUTEIL_AUSWAHL& component, bool single_cut);
    int (*start)(const char* exchange_file, int a, int b, int c, int d, int n, const char* const* names);
};

bool ask_same_component(const BAUTEIL_AUSWAHL& component, bool single_cut)
{
    const QString text = single_cut ? QStringLiteral("Gleiches Bauteil wie zuvor?")
                                    : QStringLiteral("Gleiches Bauteil ") +
                                          Cp850_To_Latin1(("(" + std::string(component.name) + ")").c_str()) +
                                          QStringLiteral(" wie zuvor?");
    return ask(QStringLiteral("Bauteil"), text, 1) != 0;
}

// The question of the environment's dialogs, in its message box (both
// forms name the component).
bool env_ask_same_component(const BAUTEIL_AUSWAHL& component, bool)
{
    Init_Message();
    Fill_Message("Gleiches Bauteil");
    Fill_Message(("(" + std::string(component.name) + ")").c_str());
    Fill_Message("wie zuvor?");
    return Answer_is_Yes(1) != 0;
}

BAUTEIL_AUSWAHL* env_component = nullptr;

std::string run_tool(const IMPORT_ENTRY& entry, BAUTEIL_AUSWAHL* component, bool single_cut, int a, int b, int c,
                     int d, int n, const char* const* names)
{
    BAUTEIL_AUSWAHL*& remembered = *entry.remembered;
    const char* temp = Import_Temp_Folder();
    if (!temp)
        return std::string();
    if (component) {
        remembered = component;
    } else {
        const bool same = remembered && entry.same_component(*remembered, single_cut);
        if (!same) {
            BAUTEIL_AUSWAHL* chosen = Select_Component_By_Tool(3);
            if (!chosen)
                return std::string();
            remembered = chosen;
        }
    }
    bool extracted = false;
    const std::string exchange = exchange_file_of(*remembered, temp, &extracted);
    if (exchange.empty())
        return std::string();
    const std::string result = NUV_Path(temp, KORVAMEL_ERGEBNIS);
    // Forces of an earlier run must never be taken for this one's.
    ::unlink(result.c_str());
    const int started = entry.start(exchange.c_str(), a, b, c, d, n, names);
    if (extracted)
        ::unlink(exchange.c_str());
    // A tool that did not start or whose end was not seen leaves no result
    // that belongs to this import.
    if (started != KORVAMEL_BEENDET)
        return std::string();
    return result;
}

}  // namespace

QString Cp850_To_Latin1(const char* text)
{
    QString out;
    if (!text)
        return out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        switch (*p) {
        case 0x84: out += QChar(0xE4); break;   // ä
        case 0x8E: out += QChar(0xC4); break;   // Ä
        case 0x94: out += QChar(0xF6); break;   // ö
        case 0x99: out += QChar(0xD6); break;   // Ö
        case 0x9A: out += QChar(0xDC); break;   // Ü
        case 0x81: out += QChar(0xFC); break;   // ü
        case 0xE1: out += QChar(0xDF); break;   // ß
        default: out += QChar(static_cast<ushort>(*p)); break;
        }
    }
    return out;
}

int Start_Korvamel(const char* exchange_file, int a, int b, int c, int d, int n, const char* const* names)
{
    if (FindNUVWindow(KORVAMEL_FENSTER, KORVAMEL_FENSTER_ZEICHEN)) {
        ask(QStringLiteral("Info"),
            QString::fromUtf8("Das NUV-Werkzeug zur Auswahl von Schnittgrößen-\nsätzen ist bereits aktiv. "
                              "Bitte schließen Sie\ndas Fenster und versuchen es erneut."),
            0);
        return KORVAMEL_NICHT_GESTARTET;
    }
    const char* exec = NUVGetEnv("EXEC");
    if (!exec)
        return KORVAMEL_NICHT_GESTARTET;
    std::fflush(nullptr);
    const std::string program = NUV_Program_Path(exec, KORVAMEL_PROGRAMM);
    if (!Import_Werkzeug_Da(program, KORVAMEL_BESCHREIBUNG, KORVAMEL_NAME))
        return KORVAMEL_NICHT_GESTARTET;

    std::vector<std::string> arguments = {program, Cp850_To_Latin1(exchange_file).toUtf8().toStdString(),
                                          std::to_string(a), std::to_string(b), std::to_string(c),
                                          std::to_string(d)};
    if (n != 0)
        arguments.push_back(std::to_string(n));
    for (int i = 0; i < n && names; ++i)
        arguments.push_back(Cp850_To_Latin1(names[i]).toUtf8().toStdString());
    std::vector<const char*> argv;
    for (const std::string& s : arguments)
        argv.push_back(s.c_str());
    argv.push_back(nullptr);
    std::string temp;
    std::vector<const char*> env;
    if (const char* folder = Import_Temp_Folder()) {
        temp = std::string("TEMP=") + folder;
        env.push_back(temp.c_str());
    }
    env.push_back(nullptr);

    // posix_spawn reports a program that cannot start at once; the 30
    // seconds of the start are thus spent only by a start that fails.
    // A tool that is there but does not start is named in the import's
    // dialog with the reason; the start itself opens no box of its own.
    const int process =
        NUVSpawnve(NUV_SPAWN_HANDLE | NUV_SPAWN_QUIET, program.c_str(), argv.data(), env.data(), nullptr);
    if (process < 0) {
        Import_Werkzeug_Startfehler(program, KORVAMEL_BESCHREIBUNG, KORVAMEL_NAME,
                                    NUVSpawnLastError());
        return KORVAMEL_START_ZU_LANG;
    }
    // The tool's end is awaited without a time limit, as the user works in
    // it; its exit code is not read.
    while (!CheckNUVProcess(process, nullptr))
        NUVSleep(50);
    QCoreApplication::processEvents();
    return KORVAMEL_BEENDET;
}

int Read_BeamCut_Multi_Results(FILE* f, int n)
{
    BEAMCUT_STORE& s = store();
    Free_BeamCut_Rows();
    clear_cuts();
    s.valid = 0;
    if (!f || n > BEAMCUT_MAX_CUTS)
        return 0;
    if (!Find_Key_Line("MULTICUT", f, nullptr))
        return 0;
    int cuts = 0;
    if (Read_Ints(f, &cuts, 1) != 1 || cuts != n)
        return 0;
    s.values_per_row = 6 * (n > 0 ? n : 0);
    if (cuts <= 0)
        return 0;   // with or without its "RESULTS" line: no rows
    for (int i = 0; i < cuts; ++i) {
        s.cuts[i] = NUVExport_Read_Object(f);
        if (!s.cuts[i]) {
            clear_cuts();
            return 0;
        }
        s.cut_count = i + 1;
    }
    if (!Find_Key_Line("RESULTS", f, nullptr))
        return 0;
    long long total = 0;
    for (int i = 0; i < cuts; ++i) {
        int count = 0;
        if (Read_Ints(f, &count, 1) != 1 || count < 0)
            return 0;
        s.row_counts[i] = count;
        total += count;
    }
    if (total <= 0 || total > BEAMCUT_MAX_ROWS)
        return 0;
    s.rows.reserve(static_cast<size_t>(total));
    for (long long j = 0; j < total; ++j) {
        s.rows.emplace_back();
        BEAMCUT_ROW& r = s.rows.back();
        if (!read_row_numbers(f, r, s.values_per_row) || !read_row_text(f, r, 0) || !read_row_text(f, r, 1))
            return 0;
    }
    s.valid = 1;
    return static_cast<int>(s.rows.size());
}

int Read_BeamCut_Single_Results(FILE* f)
{
    BEAMCUT_STORE& s = store();
    Free_BeamCut_Rows();
    s.valid = 0;
    if (!f)
        return 0;
    std::rewind(f);
    // "V:" and a version number, when there is one.
    int c1 = std::fgetc(f), c2 = std::fgetc(f);
    if (c1 == 'V' && c2 == ':') {
        int version = 0;
        Read_Ints(f, &version, 1);
    } else {
        std::rewind(f);
    }
    int counts[2] = {0, 0};
    if (Read_Ints(f, counts, 2) != 2 || counts[0] <= 0 || counts[1] <= 0 || counts[0] > BEAMCUT_MAX_ROWS ||
        counts[1] > 6 * BEAMCUT_MAX_CUTS)
        return 0;
    s.values_per_row = counts[1];
    for (int j = 0; j < counts[0]; ++j) {
        s.rows.emplace_back();
        BEAMCUT_ROW& r = s.rows.back();
        if (!read_row_numbers(f, r, s.values_per_row) || !read_row_text(f, r, 0) || !read_row_text(f, r, 1)) {
            Free_BeamCut_Rows();
            return 0;
        }
    }
    s.valid = 1;
    // The "Info" block: texts 3 to 7 of every row, when its count fits.
    int info = 0;
    char word[8] = {};
    if (Read_Ints(f, &info, 1) != 1 || info != counts[0])
        return counts[0];
    if (std::fscanf(f, " %4s", word) != 1 || std::strcmp(word, "Info") != 0)
        return counts[0];
    for (BEAMCUT_ROW& r : s.rows)
        for (int k = 2; k < BEAMCUT_ROW_TEXTS; ++k)
            if (!read_row_text(f, r, k))
                return counts[0];
    return counts[0];
}

namespace {

int multi_import(const IMPORT_ENTRY& entry, BAUTEIL_AUSWAHL* component, int a, int b, int c, int d, int n,
                 const char* const* names)
{
    Free_BeamCut_Rows();
    store().valid = 0;
    if (n > BEAMCUT_MAX_CUTS) {
        char line[96];
        std::snprintf(line, sizeof line, "Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
        std::fputs(line, stdout);
        return 0;
    }
    if (n < 0)
        return 0;
    const std::string result = run_tool(entry, component, false, a, b, c, d, n, names);
    if (result.empty())
        return 0;
    FILE* f = std::fopen(result.c_str(), "rb");
    if (!f)
        return 0;
    const int rows = Read_BeamCut_Multi_Results(f, n);
    std::fclose(f);
    ::unlink(result.c_str());
    return rows;
}


int single_import(const IMPORT_ENTRY& entry, BAUTEIL_AUSWAHL* component, int a, int b, int c, int d)
{
    Free_BeamCut_Rows();
    store().valid = 0;
    const std::string result = run_tool(entry, component, true, a, b, c, d, 0, nullptr);
    if (result.empty())
        return 0;
    FILE* f = std::fopen(result.c_str(), "rb");
    if (!f)
        return 0;
    const int rows = Read_BeamCut_Single_Results(f);
    std::fclose(f);
    ::unlink(result.c_str());
    return rows;
}

IMPORT_ENTRY main_entry()
{
    return {&store().component, ask_same_component, Start_Korvamel};
}

IMPORT_ENTRY env_entry()
{
    return {&env_component, env_ask_same_component, Env_Start_Korvamel};
}

}  // namespace

int Import_BeamCutMultiResults0(BAUTEIL_AUSWAHL* component, int a, int b, int c, int d, int n,
                                const char* const* names)
{
    return multi_import(main_entry(), component, a, b, c, d, n, names);
}

int Import_BeamCutMultiResults(int a, int b, int c, int d, int n, const char* const* names)
{
    return Import_BeamCutMultiResults0(nullptr, a, b, c, d, n, names);
}

int Import_BeamCutResults0(BAUTEIL_AUSWAHL* component, int a, int b, int c, int d)
{
    return single_import(main_entry(), component, a, b, c, d);
}

int Env_Import_BeamCutMultiResults0(BAUTEIL_AUSWAHL* component, int a, int b, int c, int d, int n,
                                    const char* const* names)
{
    return multi_import(env_entry(), component, a, b, c, d, n, names);
}

int Env_Import_BeamCutMultiResults(int a, int b, int c, int d, int n, const char* const* names)
{
    return Env_Import_BeamCutMultiResults0(nullptr, a, b, c, d, n, names);
}

int Env_Import_BeamCutResults0(BAUTEIL_AUSWAHL* component, int a, int b, int c, int d)
{
    return single_import(env_entry(), component, a, b, c, d);
}

int Env_Import_BeamCutResults(int a, int b, int c, int d)
{
    return Env_Import_BeamCutResults0(nullptr, a, b, c, d);
}

const char* Env_Current_Component_File()
{
    return env_component ? env_component->dateibasis : nullptr;
}

int Env_Start_Korvamel(const char* exchange_file, int a, int b, int c, int d, int n, const char* const* names)
{
    static int tool = -1;
    if (FindNUVWindow(KORVAMEL_FENSTER, KORVAMEL_FENSTER_ZEICHEN) || Import_Tool_Running(tool)) {
        Init_Message();
        Fill_Message("Das NUV-Werkzeug zur Auswahl von Schnittgr\x94\xE1" "en-");
        Fill_Message("s\x84tzen ist bereits aktiv. Bitte schlie\xE1" "en Sie");
        Fill_Message("das Fenster und versuchen es erneut.");
        Draw_Message();
        return KORVAMEL_NICHT_GESTARTET;
    }
    const char* exec = NUVGetEnv("EXEC");
    if (!exec)
        return KORVAMEL_NICHT_GESTARTET;
    std::fflush(nullptr);
    const std::string program = NUV_Program_Path(exec, KORVAMEL_PROGRAMM);
    if (!Import_Werkzeug_Da(program, KORVAMEL_BESCHREIBUNG, KORVAMEL_NAME))
        return KORVAMEL_NICHT_GESTARTET;
    // Path and names stay in the program's code page.
    std::vector<std::string> arguments = {exchange_file ? exchange_file : "", std::to_string(a), std::to_string(b),
                                          std::to_string(c), std::to_string(d)};
    if (n != 0)
        arguments.push_back(std::to_string(n));
    for (int i = 0; i < n && names; ++i)
        arguments.push_back(names[i] ? names[i] : "");
    std::vector<const char*> argv;
    for (const std::string& s : arguments)
        argv.push_back(s.c_str());
    argv.push_back(nullptr);
    tool = Start_Import_Tool(program.c_str(), argv.data());
    if (tool < 0)
        return KORVAMEL_NICHT_GESTARTET;
    Wait_For_Import_Tool(tool, "Bitte w\x84hlen Sie Schnittgr\x94\xE1" "en aus", -110, KORVAMEL_FENSTER,
                         KORVAMEL_FENSTER_ZEICHEN);
    return KORVAMEL_BEENDET;
}

int Import_BeamCutResults(int a, int b, int c, int d)
{
    return Import_BeamCutResults0(nullptr, a, b, c, d);
}

KVQ_OBJECT* BeamCut_Get_Cut(int i)
{
    const BEAMCUT_STORE& s = store();
    if (!s.valid || i < 0 || i >= s.cut_count)
        return nullptr;
    return s.cuts[i];
}

int BeamCut_Cut_Count()
{
    return store().valid ? store().cut_count : 0;
}

int BeamCut_Cut_Row_Count(int i)
{
    const BEAMCUT_STORE& s = store();
    if (!s.valid || i < 0 || i >= s.cut_count)
        return 0;
    return s.row_counts[i];
}

int BeamCut_Row_Count()
{
    return store().valid ? static_cast<int>(store().rows.size()) : 0;
}

int BeamCut_Values_Per_Row()
{
    return store().valid ? store().values_per_row : 0;
}

int BeamCut_Row_Values(int i, float* values)
{
    const BEAMCUT_ROW* r = row(i);
    if (!r || !values)
        return 0;
    for (size_t k = 0; k < r->values.size(); ++k)
        values[k] = r->values[k];
    return 1;
}

int BeamCut_Row_Id(int i)
{
    const BEAMCUT_ROW* r = row(i);
    return r ? r->id : 0;
}

double BeamCut_Row_Value(int i)
{
    const BEAMCUT_ROW* r = row(i);
    return r ? static_cast<double>(r->value) : 0.0;
}

const char* BeamCut_Row_Text1(int i) { return row_text(i, 0); }
const char* BeamCut_Row_Text2(int i) { return row_text(i, 1); }
const char* BeamCut_Row_Text3(int i) { return row_text(i, 2); }
const char* BeamCut_Row_Text4(int i) { return row_text(i, 3); }
const char* BeamCut_Row_Text5(int i) { return row_text(i, 4); }
const char* BeamCut_Row_Text6(int i) { return row_text(i, 5); }
const char* BeamCut_Row_Text7(int i) { return row_text(i, 6); }

void Free_BeamCut_Rows()
{
    std::vector<BEAMCUT_ROW>().swap(store().rows);
}

void Reset_BeamCut_Import()
{
    BEAMCUT_STORE& s = store();
    Free_BeamCut_Rows();
    clear_cuts();
    for (int& c : s.row_counts)
        c = 0;
    s.values_per_row = 0;
    s.valid = 0;
}

BAUTEIL_AUSWAHL* BeamCut_Remembered_Component()
{
    return store().component;
}

void Set_BeamCut_Question_Handler(BeamCut_Question_Handler handler)
{
    question_handler = handler;
}
