#ifndef KARN07_REPORT_BERICHT_H
#define KARN07_REPORT_BERICHT_H

// The calculation report: the output-list document of the component with
// the input data, the design forces, the results of every check performed
// and the summary, and the actions preview, print and plan export (the
// slots of KARN07_DATA in report/karn07_druck.cpp).
//
// Everything written is 8-bit text in the program's code page. 0xCE opens
// an in-text format code of the output list ("\xCE" "b" bold, "\xCE\\"
// subscript, "\xCE/" superscript, "\xCE" "r" regular, "\xCE" "H" heading
// style). Paragraphs go through List_Write_Paragraph, whose text is read
// once more for "%%": a percent sign that the document shows is "%%%%" in a
// format, and texts the user typed pass through Bericht_Text_Prozent first.
//
// The section writers take the model record (the data of KARN07_DATA), so
// that they run on a record filled by hand as well as on the global model.

#include "records/knoten.h"

#include <QString>
#include <cstdio>
#include <string>

// Buffers of the text functions: a colour token, every other text.
constexpr int BERICHT_FARBE_CHARS = 128;
constexpr int BERICHT_TEXT_CHARS = 256;
// Program path of the plan tool, closing zero included; a longer path is
// refused instead of cut.
constexpr int BERICHT_PLAN_PFAD_CHARS = 260;
// Width of the text cells of the tables (the cells are cut to it).
constexpr int BERICHT_STABNAME_CHARS = 26;
constexpr int BERICHT_MATERIAL_CHARS = 30;
constexpr int BERICHT_LAST_STAB_CHARS = 13;
constexpr int BERICHT_BAUTEIL_CHARS = 14;

// A check line counts a largest utilisation up to and including this as
// satisfied; the summary's total up to and including the second.
constexpr double BERICHT_GRENZE_NACHWEIS = 1.005;
constexpr double BERICHT_GRENZE_SUMME = 1.009;

// The plan tool of the environment and the title of its window.
constexpr const char* BERICHT_PLAN_PROGRAMM = "Vandorik.exe";
constexpr const char* BERICHT_PLAN_FENSTER = "NUV - Planbearbeitung";
constexpr int BERICHT_PLAN_FENSTER_LAENGE = 21;

// ---------------------------------------------------------------------------
// Shared text functions. The results point into static buffers of each
// function and stay valid until the same function is called again.

int print_fprintf(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Formats into destination, which holds BERICHT_TEXT_CHARS bytes.
int print_sprintf(char* destination, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
const char* farbe_gruen();
const char* farbe_rot();
const char* farbe_standard();
const char* text_ok();
const char* text_nicht_ok();
const char* text_nutzungsklasse(int nkl);
const char* text_norm_vm(const KARN07_STAB& stab, const KARN07_BLECH& blech);
QString text_stabname(int index);
// "F\xCE\\v,R" with an active EC5 set, "R\xCE\\" without.
const char* text_fv_r();
// Magnitude from which Bericht_Zahl writes the exponent form.
constexpr double BERICHT_ZAHL_EXPONENT = 1e15;
// A number of a paragraph with the given decimals: as "%.*f" writes it
// below BERICHT_ZAHL_EXPONENT, from there on in the exponent form the
// tables use ("5.310e+298" rather than a line of 300 digits), and "---" for
// a value that is not finite (never "inf" or "nan").
std::string Bericht_Zahl(double wert, int nachkomma);
// A text the user typed, for a format that is read twice (paragraphs):
// every percent sign doubled, so that the document shows it as typed.
std::string Bericht_Text_Prozent(const char* text);

// ---------------------------------------------------------------------------
// The verdict of the report. Every check line records whether it was
// satisfied, and a failed plate analysis is recorded too, so that the
// summary never calls a node fulfilled whose own lines say otherwise.

void Bericht_Pruefungen_Zuruecksetzen();
int Bericht_Nachweis_Nicht_Erfuellt();   // a check line printed "nicht erfüllt"
void Bericht_Blech_Fehlgeschlagen(int code);
int Bericht_Blech_Fehler();              // code of the failed plate analysis, 0 none
// A check that could not be carried out, by its 8-bit name ("Knotenblech",
// "Verbindungsmittel Stiel"): the summary names it; recorded once.
void Bericht_Nachweis_Offen(const std::string& name);
// Writes one check line "Maximale Ausnutzung <was> U_max = ..." with the
// "!!" mark when it is above BERICHT_GRENZE_NACHWEIS, and records it.
void print_pruefzeile(FILE* file, const char* was, double u);
// The check line of a check that could not be carried out (no utilisation
// exists), with the "!!" mark, and under it the 8-bit reason when one is
// given; name is recorded for the summary.
void print_pruefzeile_offen(FILE* file, const char* was, const std::string& name,
                            const char* grund = nullptr);

// Summary: heading "Zusammenfassung" and the total utilisation. Returns 0;
// nothing for a null file.
int print_zusammenfassung(FILE* file, double u);
// The messages of a plausibility check that stopped the calculation
// (8-bit text, one line each), and the summary that says so.
void Bericht_Plausibilitaet_Fehlgeschlagen(const std::string& meldungen);
int print_nicht_gerechnet(FILE* file);

// ---------------------------------------------------------------------------
// The document.

// Writes the whole document into path (see Calculate_Print_Results). An
// older document of that name is deleted first, and a document that cannot
// be written completely is deleted again, so that preview, print and plan
// export never find a stale one. Returns -1 when the document cannot be
// written, else the result of the calculation (0 calculated, 1 stored
// results still valid), 0 with no_cal. berechnen runs the checks and
// returns 0 or 1, or CAL_NACHWEISE_UNPLAUSIBEL (2) when the plausibility
// check stopped them: then no results are written and the summary says the
// checks could not be carried out. Null means the stored results are
// printed as they are.
int Bericht_Schreiben(KARN07_MODELL& m, const char* path, int no_cal,
                      int (*berechnen)(KARN07_MODELL& m));
// Why the last Bericht_Schreiben returned -1: the system's error code of
// the document (0 after a document that was written).
int Bericht_Schreibfehler();
// The plot files of the plan tool that the last document could not write,
// one line "<file>: <reason>" each (empty when both were written).
QString Bericht_Plotfehler();
void Bericht_Plotfehler_Melden(const char* pfad, int fehler);
// The calculation of the report's actions: the checks with the force
// distribution first (Cal_Nachweise_Geprueft), the messages of a failed
// plausibility check kept for the summary.
int Bericht_Berechnen(KARN07_MODELL& m);
// The report's actions on a model, behind the print slots of the model
// object: the document list_file written (with the calculation when
// no_cal is 0; the result of Bericht_Schreiben), the document written and
// shown in the preview (drucken 0) or printed (drucken 1), and the plan
// export of its views. A document that cannot be written is reported in a
// box and neither shown nor printed nor exported.
int Bericht_Liste_Schreiben(KARN07_MODELL& m, int no_cal);
void Bericht_Zeigen(KARN07_MODELL& m, int drucken);
void Bericht_Plan_Export(KARN07_MODELL& m);

// Input-data section.
void print_eingabedaten(FILE* file, KARN07_MODELL& m);
void print_vm_stab(FILE* file, KARN07_MODELL& m, KARN07_STAB& stab);
void print_vm_text(FILE* file, const KARN07_MODELL& m, const KARN07_STAB& stab);
const char* snidef_bildname(const KARN07_MODELL& m);
void print_showgrafic_bild(FILE* file, const char* name, double breite, double hoehe);
void print_lastkombinationen(FILE* file, KARN07_MODELL& m);

// Results section.
int print_ergebnisse(FILE* file, KARN07_MODELL& m);
int print_abstaende(FILE* file, KARN07_MODELL& m, KARN07_STAB& stab);
int print_vm_kraefte(FILE* file, KARN07_MODELL& m, int lk, KARN07_STAB& stab);
int print_lochleibung(FILE* file, KARN07_MODELL& m, int lk, KARN07_STAB& stab);
int print_nw_holz(FILE* file, KARN07_MODELL& m, KARN07_STAB& stab);
int print_nw_blech(FILE* file, KARN07_MODELL& m);
int print_nw_blech_holzwerkstoff(FILE* file, KARN07_MODELL& m);

// ---------------------------------------------------------------------------
// Plan tool and message boxes.

// Starts the plan tool with the arguments a and b (b may be null) without
// waiting: 1 when it was started, 0 when its window is open already, EXEC
// is not set, the path does not fit or the program cannot be started.
// Every refusal but the first (which has its own box) leaves a German
// message naming the tool in *fehler when fehler is given; a program that
// cannot be started is named on a line of its own with the reason
// ("<path>: Datei oder Ordner nicht vorhanden"), and nothing else tells of
// it. Without fehler the start's own message says why.
int start_planbearbeitung(const char* a, const char* b, QString* fehler = nullptr);
int run_planbearbeitung(const char* bauteil, QString* fehler = nullptr);

// The boxes of the actions. The program shows message boxes; the handler
// lets a test or a program without windows take the texts instead.
// WARNUNG: the warning with the single button Yes ("ABBRUCH"); INFO: the
// information with Ok; FEHLER: a warning that only informs, with Ok.
enum BERICHT_BOX { BERICHT_BOX_WARNUNG = 0, BERICHT_BOX_INFO = 1, BERICHT_BOX_FEHLER = 2 };
using Bericht_Box_Handler = void (*)(int art, const QString& titel, const QString& text);
void Set_Bericht_Box_Handler(Bericht_Box_Handler handler);
void Bericht_Box(int art, const QString& titel, const QString& text);

#endif
