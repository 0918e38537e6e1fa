#include "report/bericht.h"

#include "annex/nad.h"
#include "connection/vmregeln.h"
#include "core/startup.h"
#include "core/ttool.h"
#include "core/widgets/busywindow.h"
#include "outputlist/iulxplot.h"
#include "outputlist/iulxwrt.h"
#include "platform/dateifehler.h"
#include "platform/numformat.h"
#include "platform/nuvfenster.h"
#include "platform/ulxlayout.h"
#include "platform/render/ulxview.h"
#include "platform/varnwin.h"
#include "report/bericht_fem.h"
#include "verification/verifikation.h"

#include <QApplication>
#include <algorithm>
#include <QMessageBox>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <sys/stat.h>
#include <vector>

// ---------------------------------------------------------------------------
// Text functions shared by the sections.

int print_fprintf(FILE* file, const char* format, ...)
{
    if (!file)
        return -1;
    va_list args;
    va_start(args, format);
    const int n = std::vfprintf(file, format, args);
    va_end(args);
    return n;
}

int print_sprintf(char* destination, const char* format, ...)
{
    if (!destination)
        return 0;
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(destination, BERICHT_TEXT_CHARS, format, args);
    va_end(args);
    if (n < 0) {
        destination[0] = '\0';
        return 0;
    }
    return n < BERICHT_TEXT_CHARS ? n : BERICHT_TEXT_CHARS - 1;
}

const char* farbe_gruen()
{
    static char text[BERICHT_FARBE_CHARS];
    std::snprintf(text, sizeof text, "\xCE{C %d 0 160 0}", 1);
    return text;
}

const char* farbe_rot()
{
    static char text[BERICHT_FARBE_CHARS];
    std::snprintf(text, sizeof text, "\xCE{C %d 230 0 0}", 1);
    return text;
}

const char* farbe_standard()
{
    static char text[BERICHT_FARBE_CHARS];
    std::snprintf(text, sizeof text, "\xCE{C %d}", 768);
    return text;
}

const char* text_ok()
{
    static char text[BERICHT_TEXT_CHARS];
    std::snprintf(text, sizeof text, "%s\xCEHok.%s", farbe_gruen(), farbe_standard());
    return text;
}

const char* text_nicht_ok()
{
    static char text[BERICHT_TEXT_CHARS];
    std::snprintf(text, sizeof text, "%s\xCEHnicht ok. !!%s", farbe_rot(), farbe_standard());
    return text;
}

const char* text_nutzungsklasse(int nkl)
{
    static char text[BERICHT_TEXT_CHARS];
    if (nkl >= 1 && nkl <= 3)
        std::snprintf(text, sizeof text, "Nutzungsklasse %d", nkl);
    else
        std::snprintf(text, sizeof text, "undefiniert");
    return text;
}

const char* text_norm_vm(const KARN07_STAB& stab, const KARN07_BLECH& blech)
{
    static char text[BERICHT_TEXT_CHARS];
    if (!ec5_params)
        std::snprintf(text, sizeof text, "DIN 1052, Anhang G.2");
    else if (mat_is_metallblech(stab.art) || mat_is_metallblech(blech.material))
        std::snprintf(text, sizeof text, "DIN EN 1995-1-1, 8.2.3");
    else
        std::snprintf(text, sizeof text, "DIN EN 1995-1-1, 8.2.2");
    return text;
}

QString text_stabname(int index)
{
    static const char* const namen[ANZAHL_STAEBE] = {"Gurt links", "Gurt rechts", "Stiel",
                                                     "Diagonale links", "Diagonale rechts"};
    if (index < 0 || index >= ANZAHL_STAEBE)
        return QString();
    return QString::fromLatin1(namen[index]);
}

const char* text_fv_r()
{
    return ec5_params ? "F\xCE\\v,R" : "R\xCE\\";
}

std::string Bericht_Text_Prozent(const char* text)
{
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) {
        out += *p;
        if (*p == '%')
            out += '%';
    }
    return out;
}

std::string Bericht_Zahl(double wert, int nachkomma)
{
    if (!std::isfinite(wert))
        return "---";
    char text[FORMAT_NUMBER_CHARS];
    if (std::fabs(wert) >= BERICHT_ZAHL_EXPONENT) {
        formatNumber(wert, FORMAT_NUMBER_NO_PADDING, 0, 0, nachkomma, text);
        return text;
    }
    NUMERIC_C_SCOPE c_zahlen;
    std::snprintf(text, sizeof text, "%.*f", nachkomma, wert);
    return text;
}

// ---------------------------------------------------------------------------
// The verdict.

namespace {
struct PRUEFUNGEN {
    int nicht_erfuellt = 0;
    int blech_fehler = 0;
    std::vector<std::string> offen; // checks not carried out, in report order
    std::string plausibel_fehler; // messages of a failed plausibility check
    QString plot_fehler;          // plot files that could not be written
};
int schreibfehler = 0;
PRUEFUNGEN& Pruefungen()
{
    static PRUEFUNGEN p;
    return p;
}
} // namespace

void Bericht_Pruefungen_Zuruecksetzen()
{
    Pruefungen() = PRUEFUNGEN();
}

int Bericht_Nachweis_Nicht_Erfuellt()
{
    return Pruefungen().nicht_erfuellt;
}

QString Bericht_Plotfehler()
{
    return Pruefungen().plot_fehler;
}

void Bericht_Plotfehler_Melden(const char* pfad, int fehler)
{
    QString& t = Pruefungen().plot_fehler;
    if (!t.isEmpty())
        t += QLatin1Char('\n');
    t += Datei_Fehler_Zeile(pfad, fehler ? fehler : EIO, DATEI_SCHREIBEN);
}

int Bericht_Schreibfehler()
{
    return schreibfehler;
}

void Bericht_Blech_Fehlgeschlagen(int code)
{
    Pruefungen().blech_fehler = code ? code : 1;
    Bericht_Nachweis_Offen("Knotenblech");
}

void Bericht_Nachweis_Offen(const std::string& name)
{
    std::vector<std::string>& o = Pruefungen().offen;
    if (std::find(o.begin(), o.end(), name) == o.end())
        o.push_back(name);
}

int Bericht_Blech_Fehler()
{
    return Pruefungen().blech_fehler;
}

void Bericht_Plausibilitaet_Fehlgeschlagen(const std::string& meldungen)
{
    Pruefungen().plausibel_fehler = meldungen;
}

int print_nicht_gerechnet(FILE* file)
{
    if (!file)
        return 0;
    List_Write_Heading(file, 1, "Zusammenfassung");
    List_Write_Paragraph(file, "\xCE" "bDie Nachweise konnten nicht gef\x81hrt werden \x88 %s",
                         text_nicht_ok());
    // The messages of the check, one paragraph each; they are the
    // program's own texts but go in as arguments all the same.
    const std::string& text = Pruefungen().plausibel_fehler;
    size_t anfang = 0;
    while (anfang < text.size()) {
        size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos)
            ende = text.size();
        if (ende > anfang)
            List_Write_Paragraph(file, "%s",
                                 Bericht_Text_Prozent(text.substr(anfang, ende - anfang).c_str()).c_str());
        anfang = ende + 1;
    }
    return 0;
}

void print_pruefzeile(FILE* file, const char* was, double u)
{
    char text[BERICHT_TEXT_CHARS];
    // A utilisation that is not a finite number is no proof either way: the
    // checks list such a check as not carried out, and should one reach
    // this line it says so, fails the node and prints no "inf" or "nan".
    if (!std::isfinite(u)) {
        print_sprintf(text, "Ausnutzung %s nicht ermittelt => \xCE" "bNachweis nicht gef\x81hrt\xCEr", was);
        Pruefungen().nicht_erfuellt = 1;
        List_Write_Warning(file, text, 0);
        List_Write_Warning(file, NW_TEXT_NICHT_ENDLICH, 1);
        return;
    }
    const bool erfuellt = u <= BERICHT_GRENZE_NACHWEIS;
    const std::string zahl = Bericht_Zahl(u, 2);
    if (erfuellt)
        print_sprintf(text,
                      "Maximale Ausnutzung %s U\xCE\\max\xCEr = %s \xF3 1 => \xCE"
                      "bNachweis erf\x81llt\xCEr",
                      was, zahl.c_str());
    else
        print_sprintf(text,
                      "Maximale Ausnutzung %s U\xCE\\max\xCEr = %s > 1 => \xCE"
                      "bNachweis nicht erf\x81llt\xCEr",
                      was, zahl.c_str());
    if (!erfuellt)
        Pruefungen().nicht_erfuellt = 1;
    List_Write_Warning(file, text, erfuellt ? 1 : 0);
}

void print_pruefzeile_offen(FILE* file, const char* was, const std::string& name, const char* grund)
{
    char text[BERICHT_TEXT_CHARS];
    print_sprintf(text, "Ausnutzung %s nicht ermittelt => \xCE" "bNachweis nicht gef\x81hrt\xCEr", was);
    Bericht_Nachweis_Offen(name);
    List_Write_Warning(file, text, 0);
    // The check's reason, as it stands, under its line.
    if (grund && *grund)
        List_Write_Warning(file, grund, 1);
}

int print_zusammenfassung(FILE* file, double u)
{
    if (!file)
        return 0;
    List_Write_Heading(file, 1, "Zusammenfassung");
    // The total keeps its own tolerance of 1.009, but it never overrules the
    // check lines above it: a check printed as not fulfilled, or a plate that
    // could not be analysed, makes the node "nicht ok".
    const PRUEFUNGEN& p = Pruefungen();
    const bool summe_ok = u <= BERICHT_GRENZE_SUMME;
    // A failed check line means a utilisation above 1.005 > 1, so "> 1"
    // holds also where the total lies below the summary's tolerance. A
    // plate that could not be analysed has no utilisation: the total is
    // that of the checks that ran, and the plate is named as not checked.
    const bool ueber = !summe_ok || p.nicht_erfuellt;
    std::string offen;
    for (const std::string& n : p.offen)
        offen += ", Nachweis " + Bericht_Text_Prozent(n.c_str()) + " nicht gef\x81hrt";
    const std::string zahl = Bericht_Zahl(u, 3);
    if (!p.offen.empty())
        List_Write_Paragraph(file,
                             "\xCE" "bGesamtausnutzung aller Nachweise u\xCE\\max,Ges\xCEr\xCE"
                             "b = %s%s%s \x88 %s",
                             zahl.c_str(), ueber ? " > 1" : "", offen.c_str(), text_nicht_ok());
    else if (!ueber)
        List_Write_Paragraph(file,
                             "\xCE" "bGesamtausnutzung aller Nachweise u\xCE\\max,Ges\xCEr\xCE"
                             "b = %s \xF3 1 \x88 %s",
                             zahl.c_str(), text_ok());
    else
        List_Write_Paragraph(file,
                             "\xCE" "bGesamtausnutzung aller Nachweise u\xCE\\max,Ges\xCEr\xCE"
                             "b = %s > 1 \x88 %s",
                             zahl.c_str(), text_nicht_ok());
    return 0;
}

// ---------------------------------------------------------------------------
// The document.

namespace {

bool Datei_Existiert(const char* path)
{
    struct stat st;
    return path && path[0] && ::stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

// Under the total: why the fastener checks of members whose catalogue
// could not give their product values were not carried out, each reason
// (file and what is wrong with it) once.
void print_katalog_gruende(FILE* f, const KARN07_MODELL& m)
{
    std::vector<std::string> gruende;
    for (const KARN07_STAB& s : m.knoten.stab)
        if (m.nw_verbindungsmittel && s.vorhanden && s.nw_vm_max.fehler == NW_VM_KATALOG &&
            std::find(gruende.begin(), gruende.end(), s.nw_vm_max.meldung) == gruende.end())
            gruende.push_back(s.nw_vm_max.meldung);
    for (const std::string& g : gruende)
        List_Write_Warning(f, g.c_str(), 1);
}

int Berechne_Global(KARN07_MODELL& m)
{
    if (m.ergebnisse_gueltig == 1)
        return 1;
    // Let the window repaint before the checks run.
    QCoreApplication::processEvents();
    return Bericht_Berechnen(m);
}

} // namespace

int Bericht_Berechnen(KARN07_MODELL& m)
{
    std::string meldungen;
    const int r = Cal_Nachweise_Geprueft(m, 1, &meldungen);
    if (r == CAL_NACHWEISE_UNPLAUSIBEL)
        Bericht_Plausibilitaet_Fehlgeschlagen(meldungen);
    return r;
}

int Bericht_Schreiben(KARN07_MODELL& m, const char* path, int no_cal,
                      int (*berechnen)(KARN07_MODELL& m))
{
    schreibfehler = 0;
    if (!path || !path[0]) {
        schreibfehler = ENOENT;
        return -1;
    }
    // The old document goes first: whatever happens below, no earlier
    // document is left to be shown as if it were this one.
    std::remove(path);
    errno = 0;
    FILE* f = std::fopen(path, "wb");
    if (!f) {
        schreibfehler = errno ? errno : EIO;
        return -1;
    }
    Bericht_Pruefungen_Zuruecksetzen();

    ULX_setFlags(f, 640);
    ULX_setLayout(f, 4113);
    Grafic_Enable_Fill_Records(1);
    List_Init_Headings(3, 2, 1);

    print_fprintf(f, "#CONTENTS\n");
    print_fprintf(f, " %s", short_title);
    print_fprintf(f, " \n");

    // The report verifies timber connections to EN 1995-1-1 (Eurocode 5).
    const int na_de = ec5_params && ec5_params->na_deutschland;
    List_Write_Title_Line(f, "Allgemeiner Holzsto\xE1\xCEr nach EC 5%s",
                          na_de ? " - NA-Deutschland" : "");

    print_eingabedaten(f, m);

    int ergebnis = 0;
    if (!no_cal) {
        ergebnis = berechnen ? berechnen(m) : 1;
        if (ergebnis == 0 || ergebnis == 1) {
            print_ergebnisse(f, m);
            print_zusammenfassung(f, m.max_ausnutzung);
            print_katalog_gruende(f, m);
        } else if (ergebnis == CAL_NACHWEISE_UNPLAUSIBEL) {
            // No check ran: results of an earlier input must not appear.
            print_nicht_gerechnet(f);
        }
        ULX_setBookmark(f, 15, nullptr);
    }
    List_Close_Bookmarks(f);

    // A full disk shows at the latest when the last block goes out.
    errno = 0;
    const bool fehler = std::fflush(f) != 0 || std::ferror(f) != 0;
    int grund = errno;
    errno = 0;
    if (std::fclose(f) != 0 || fehler) {
        schreibfehler = fehler && grund ? grund : (errno ? errno : EIO);
        std::remove(path);
        return -1;
    }
    return ergebnis;
}

int Bericht_Liste_Schreiben(KARN07_MODELL& m, int no_cal)
{
    return Bericht_Schreiben(m, list_file, no_cal, Berechne_Global);
}

namespace {

// The line of a document that could not be written or is not there.
QString Dokument_Fehler_Zeile(int r)
{
    return Datei_Fehler_Zeile(list_file, r < 0 && Bericht_Schreibfehler() ? Bericht_Schreibfehler() : ENOENT,
                              DATEI_SCHREIBEN);
}

} // namespace

void Bericht_Zeigen(KARN07_MODELL& m, int drucken)
{
    // A document that could not be written is not shown, even when an
    // earlier one could not be removed.
    const int r = Bericht_Liste_Schreiben(m, 0);
    if (r < 0 || !Datei_Existiert(list_file)) {
        Bericht_Box(BERICHT_BOX_WARNUNG, QStringLiteral("ABBRUCH"),
                    QString::fromUtf8("Die Druckliste kann nicht erzeugt werden!\n") + Dokument_Fehler_Zeile(r));
        return;
    }
    BUSY_WINDOW* busy = nullptr;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        busy = new BUSY_WINDOW();
        busy->show();
        QCoreApplication::processEvents();
    }
    if (drucken)
        Quick_ULX_Print(bauteil_id, list_file);
    else
        Quick_ULX_View(bauteil_id, list_file);
    if (busy) {
        busy->hide();
        delete busy;
    }
}

void Bericht_Plan_Export(KARN07_MODELL& m)
{
    const int r = Bericht_Liste_Schreiben(m, 0);
    if (r < 0 || !Datei_Existiert(list_file)) {
        Bericht_Box(BERICHT_BOX_WARNUNG, QStringLiteral("ABBRUCH"),
                    QString::fromUtf8("Der Planexport kann nicht erzeugt werden!\n") + Dokument_Fehler_Zeile(r));
        return;
    }
    // The plan tool reads the views from the plot files: without them it
    // would show old views or none.
    if (!Bericht_Plotfehler().isEmpty()) {
        Bericht_Box(BERICHT_BOX_WARNUNG, QStringLiteral("ABBRUCH"),
                    QString::fromUtf8("Der Planexport kann nicht erzeugt werden!\n") + Bericht_Plotfehler());
        return;
    }
    QString fehler;
    if (!run_planbearbeitung(bauteil_id, &fehler) && !fehler.isEmpty())
        Bericht_Box(BERICHT_BOX_FEHLER, QStringLiteral("Fehler"), fehler);
}

// ---------------------------------------------------------------------------
// Plan tool.

int start_planbearbeitung(const char* a, const char* b, QString* fehler)
{
    const QString nicht_gestartet =
        QString::fromUtf8("Das Werkzeug zur Planbearbeitung (Vandorik) kann nicht gestartet werden");
    if (FindNUVWindow(BERICHT_PLAN_FENSTER, BERICHT_PLAN_FENSTER_LAENGE)) {
        Bericht_Box(BERICHT_BOX_INFO, QStringLiteral("Info"),
                    QString::fromUtf8("Das NUV-Werkzeug zur Planbearbeitung\nist bereits aktiv. "
                                      "Bitte schlie\xC3\x9F" "en Sie\ndas Fenster und versuchen es "
                                      "erneut."));
        return 0;
    }
    const char* exec = NUVGetEnv("EXEC");
    if (!exec) {
        if (fehler)
            *fehler = nicht_gestartet + QString::fromUtf8(": EXEC ist nicht gesetzt.");
        return 0;
    }
    const std::string programm = NUV_Program_Path(exec, BERICHT_PLAN_PROGRAMM);
    if (programm.size() + 1 > static_cast<size_t>(BERICHT_PLAN_PFAD_CHARS)) {
        if (fehler)
            *fehler = nicht_gestartet + QString::fromUtf8(": der Programmpfad ist zu lang.");
        return 0;
    }
    // The arguments reach the tool as they are: no shell reads them.
    const char* argv[4] = {programm.c_str(), a ? a : "", b, nullptr};
    std::fflush(nullptr);
    // A caller that shows the message gets the reason with it, as every
    // file message gives it; the start itself then says nothing, so that
    // the user meets one box, not the system's words and then ours.
    const int modus = fehler ? NUV_SPAWN_NOWAIT | NUV_SPAWN_QUIET : NUV_SPAWN_NOWAIT;
    if (NUVSpawnv(modus, programm.c_str(), argv) < 0) {
        if (fehler)
            *fehler = nicht_gestartet + QString::fromUtf8(":\n")
                      + Datei_Fehler_Zeile(programm.c_str(), NUVSpawnLastError(), DATEI_AUSFUEHREN);
        return 0;
    }
    return 1;
}

int run_planbearbeitung(const char* bauteil, QString* fehler)
{
    return start_planbearbeitung(bauteil, nullptr, fehler);
}

// ---------------------------------------------------------------------------
// Boxes.

namespace {
Bericht_Box_Handler& Box_Handler()
{
    static Bericht_Box_Handler handler = nullptr;
    return handler;
}
} // namespace

void Set_Bericht_Box_Handler(Bericht_Box_Handler handler)
{
    Box_Handler() = handler;
}

void Bericht_Box(int art, const QString& titel, const QString& text)
{
    if (Box_Handler()) {
        Box_Handler()(art, titel, text);
        return;
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        PrintMessage((titel + QStringLiteral(": ") + text).toLocal8Bit().constData());
        return;
    }
    if (art == BERICHT_BOX_INFO) {
        QMessageBox box(QMessageBox::Information, titel, text, QMessageBox::Ok);
        box.exec();
    } else if (art == BERICHT_BOX_FEHLER) {
        // The box only tells why the plan tool did not start: nothing to
        // agree to, so its one button is "OK".
        QMessageBox box(QMessageBox::Warning, titel, text, QMessageBox::Ok);
        box.exec();
    } else {
        QMessageBox::warning(nullptr, titel, text, QMessageBox::Yes);
    }
}
