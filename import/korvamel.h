#ifndef KARN07_IMPORT_KORVAMEL_H
#define KARN07_IMPORT_KORVAMEL_H

// The environment's internal-force selection tool and the cut import store:
// the tool lets the user pick cuts of bars and load combinations of a
// component; its result file holds the cut bars as exchange objects and one
// row per load combination with six values per cut (force and moment in
// the bar's axes) and up to seven texts.
//
// The tool runs with the run's private folder as its TEMP (see
// import/werkzeuge.h), where it leaves "Korvamel.res"; a result file of an
// earlier run is removed before every start.

#include "import/nuvexport.h"
#include "import/werkzeuge.h"
#include "platform/nuvpath.h"

#include <QString>

#include <cstdio>

constexpr const char* KORVAMEL_ERGEBNIS = "Korvamel.res";
// The import's words for the tool in Import_Werkzeug_Fehler (UTF-8).
constexpr const char* KORVAMEL_BESCHREIBUNG = "zur Auswahl von Schnittgr\xC3\xB6\xC3\x9F" "en";
constexpr const char* KORVAMEL_NAME = "Korvamel";
// Window title of the tool ("NUV - Schnittgrößenauswahl" in Latin-1, as
// window titles are compared) and the characters compared.
constexpr const char* KORVAMEL_FENSTER = "NUV - Schnittgr\xF6\xDF" "enauswahl";
constexpr int KORVAMEL_FENSTER_ZEICHEN = 26;
// Milliseconds the tool may take to start.
constexpr int KORVAMEL_START_MS = 30000;

// Cuts the store holds; a request for more is refused.
constexpr int BEAMCUT_MAX_CUTS = 10;
// Rows a result file may hold in all; a larger sum of row counts is
// refused, so that a broken file cannot make the store allocate without
// bound.
constexpr int BEAMCUT_MAX_ROWS = 100000;
// Texts of a row.
constexpr int BEAMCUT_ROW_TEXTS = 7;

// Results of Start_Korvamel.
enum {
    KORVAMEL_NICHT_GESTARTET = 0,
    KORVAMEL_BEENDET = 1,
    KORVAMEL_START_ZU_LANG = 2,
    KORVAMEL_ENDE_NICHT_ABGEWARTET = 3
};

// Starts the tool with the exchange file, a, b, c, d, and (when n is not 0)
// n and the n names, waits for its end and returns one of the results
// above. Path and names pass through Cp850_To_Latin1 and reach the tool as
// UTF-8.
int Start_Korvamel(const char* exchange_file, int a, int b, int c, int d, int n, const char* const* names);

// The program's code page (its umlauts and ß at the positions of
// Latin1_To_Dos_Text) to Unicode; every other byte as Latin-1.
QString Cp850_To_Latin1(const char* text);

// The multi-cut import: chooses the component (the given record, the one
// of the last import after asking, or the selection tool), extracts its
// exchange file when it is archived, runs the tool and reads its result
// file. The number of rows read, 0 when nothing was read (n outside 0 ...
// 10 included).
int Import_BeamCutMultiResults0(BAUTEIL_AUSWAHL* component, int a, int b, int c, int d, int n,
                                const char* const* names);
int Import_BeamCutMultiResults(int a, int b, int c, int d, int n, const char* const* names);
// The single-cut form.
int Import_BeamCutResults0(BAUTEIL_AUSWAHL* component, int a, int b, int c, int d);
int Import_BeamCutResults(int a, int b, int c, int d);

// The readers of the result file, on an open stream: the store is filled
// as by the imports. Multi-cut: the row count, 0 on any failure (store not
// valid). Single-cut: the row count, 0 when no rows were read. The store
// keeps the values as floats: a value beyond their range (above about
// 3.4e38 in magnitude) is a number that cannot be read, as "abc" is.
int Read_BeamCut_Multi_Results(FILE* file, int n);
int Read_BeamCut_Single_Results(FILE* file);

// Accessors; they answer only while the store is valid.
KVQ_OBJECT* BeamCut_Get_Cut(int i);
int BeamCut_Cut_Count();
int BeamCut_Cut_Row_Count(int i);
int BeamCut_Row_Count();
int BeamCut_Values_Per_Row();
int BeamCut_Row_Values(int i, float* values);
int BeamCut_Row_Id(int i);
double BeamCut_Row_Value(int i);
const char* BeamCut_Row_Text1(int i);
const char* BeamCut_Row_Text2(int i);
const char* BeamCut_Row_Text3(int i);
const char* BeamCut_Row_Text4(int i);
const char* BeamCut_Row_Text5(int i);
const char* BeamCut_Row_Text6(int i);
const char* BeamCut_Row_Text7(int i);
void Free_BeamCut_Rows();
void Reset_BeamCut_Import();

// Korvamel_Installed (platform/nuvpath.h) tells whether the tool is there.

// The entry of the environment's pixel dialogs: the same store and
// readers; it remembers a component of its own, asks about it in the
// environment's message box and starts the tool with the path and names in
// the program's code page, drawing a wait box while the tool runs. The
// start gives KORVAMEL_NICHT_GESTARTET or KORVAMEL_BEENDET.
int Env_Start_Korvamel(const char* exchange_file, int a, int b, int c, int d, int n, const char* const* names);
int Env_Import_BeamCutMultiResults0(BAUTEIL_AUSWAHL* component, int a, int b, int c, int d, int n,
                                    const char* const* names);
int Env_Import_BeamCutMultiResults(int a, int b, int c, int d, int n, const char* const* names);
int Env_Import_BeamCutResults0(BAUTEIL_AUSWAHL* component, int a, int b, int c, int d);
int Env_Import_BeamCutResults(int a, int b, int c, int d);
// The file base name of this entry's remembered component, null before its
// first import.
const char* Env_Current_Component_File();

// The component of the last import (none before the first).
BAUTEIL_AUSWAHL* BeamCut_Remembered_Component();

// The questions and the information box of the import; tests and runs
// without a window answer them through a handler (yes: nonzero).
using BeamCut_Question_Handler = int (*)(const QString& title, const QString& text, int is_question);
void Set_BeamCut_Question_Handler(BeamCut_Question_Handler handler);

#endif
