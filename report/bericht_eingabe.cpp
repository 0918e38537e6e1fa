/*
 * Writes the input-data section of the report as headings, paragraphs and tables of an open list
 * document. print_eingabedaten leads through it: plate, member table, fasteners per member,
 * drawings, load combinations. Tables follow one pattern: local arrays are filled row by row,
 * column descriptors are pointed at them, and UlxTabelle prints them before the arrays go out of
 * scope. Text from Qt strings goes through Bericht_Dos first. Fastener groups and load sums are
 * recalculated on local copies, and the printed values come from these.
 */
#include "report/bericht.h"
#include "report/bericht_intern.h"

#include "annex/nad.h"
#include "connection/vmregeln.h"
#include "recordops/lastkombi.h"
#include "recordops/stabhelp.h"
#include "core/ttool.h"
#include "materials/lochblech.h"
#include "materials/matnamen.h"
#include "materials/stahlguete.h"
#include "materials/vmkatalog.h"
#include "materials/vmtypen.h"
#include "outputlist/iulxwrt.h"
#include "platform/dostext.h"
#include "platform/numformat.h"
#include "platform/ulxlayout.h"
#include "report/bericht_fem.h"
#include "verification/geometrie.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Table helpers shared with the results section.

void Bericht_Spalte(List_Table_Column& c, const char* header, const char* kind, int width,
                    int decimals, const void* values)
{
    // The reset gives the fields not set here their defaults, so a reused column carries nothing
    // over. Only the pointer values is stored, not the numbers: the array behind it must stay
    // alive and must not be resized until the table has been printed.
    c = List_Table_Column();
    Copy_Bounded(c.header, sizeof c.header, header);
    Copy_Bounded(c.kind, sizeof c.kind, kind);
    c.width = width;
    c.decimals = decimals;
    c.values = values;
}

// Null text gives an empty string, and a null destination or size 0 does nothing. Otherwise the
// result is zero-terminated and cut to size - 1 bytes: a field of 8 bytes keeps 7 characters of a
// longer text. Going through "%s" keeps percent signs in the text from being read as a format.
void Copy_Bounded(char* destination, size_t size, const char* text)
{
    if (!destination || size == 0)
        return;
    std::snprintf(destination, size, "%s", text ? text : "");
}

// Rows lie one after another in a single block, breite + 1 bytes each: with breite 10, row 2
// starts at byte 22. A row outside 0 to zeilen - 1 is ignored, and null text leaves the cell
// empty.
void BERICHT_TEXTSPALTE::setze(int zeile, const char* text)
{
    if (zeile < 0 || zeile >= zeilen)
        return;
    char* cell = &block[static_cast<size_t>(zeile) * static_cast<size_t>(breite + 1)];
    // strncpy writes no terminator when the text fills the whole width, so the zero in the last
    // byte of the cell comes from this memset.
    std::memset(cell, 0, static_cast<size_t>(breite + 1));
    // The cell is cut to its width; the block keeps a zero after every cell.
    std::strncpy(cell, text ? text : "", static_cast<size_t>(breite));
}

// In a text column the decimals argument carries the distance between two cells in bytes, breite +
// 1, and must match the cell size used by BERICHT_TEXTSPALTE::setze. The column points into the
// block of t, so t has to outlive the printing of the table.
void Bericht_Textspalte(List_Table_Column& c, const char* header, BERICHT_TEXTSPALTE& t)
{
    Bericht_Spalte(c, header, "TXT", t.breite, t.breite + 1, t.block.data());
}

// The number of rows is taken from x alone, so y must hold at least as many values. The "Nr"
// column has no array behind it.
static void Koordinatentabelle(FILE* f, const std::vector<double>& x, const std::vector<double>& y)
{
    BERICHT_SPALTEN c(3);
    Bericht_Spalte(c[0], "Nr", "ZZ", 3, 0, nullptr);
    Bericht_Spalte(c[1], "x\xCE\\k\xCEr", "mm", 7, 1, x.data());
    Bericht_Spalte(c[2], "y\xCE\\k\xCEr", "mm", 7, 1, y.data());
    UlxTabelle(f, 3, static_cast<int>(x.size()), c.c, nullptr, nullptr, 0, 0x40, nullptr, nullptr,
               0, nullptr);
}

// The converted text arrives in a heap buffer that this function has to release with free. It is
// therefore copied into the string first; a null result becomes an empty string, and free accepts
// null.
std::string Bericht_Dos(const QString& text)
{
    char* dos = qstring_to_dos(text);
    std::string out = dos ? dos : "";
    std::free(dos);
    return out;
}

// ---------------------------------------------------------------------------
// Input-data section.

static void print_blech(FILE* f, KARN07_MODELL& m)
{
    KARN07_BLECH& b = m.knoten.blech;
    // Only the stem of the word is chosen here. The formats below begin with "%sen liegendes", so
    // "Inn" is printed as "Innen liegendes"; a changed stem must still fit that ending.
    const char* lage = b.anschlusstyp == 0 ? "Inn" : "Au\xE1";
    // A perforated plate (form 3) takes name and thickness from the catalogue through
    // lochblech_typ; b.t, b.material and b.guete are not printed for it. The other forms print
    // these fields of the record.
    if (b.form == 3) {
        const std::string typ = Bericht_Text_Prozent(lochblech_katalog.typ_name(b.lochblech_typ));
        List_Write_Paragraph(f, "%sen liegendes Lochblech %s, Dicke t=%.1lf mm, %s", lage,
                             typ.c_str(), lochblech_katalog.get_dicke(b.lochblech_typ),
                             Material_Name(12, 36));
    } else {
        List_Write_Paragraph(f, "%sen liegendes %s, Dicke t=%.1lf mm, Form: %s", lage,
                             Material_Name(b.material, b.guete), b.t,
                             b.form == 1 ? "Kontur" : "Rechteck");
    }
    if (b.form == 1) {
        // The literals are split after the hex escapes on purpose: an escape takes in all hex
        // digits that follow, so "\xE1" directly followed by "en" would swallow the e. Keep the
        // split when editing such texts anywhere in this file.
        static const char* const kontur[5] = {
            "Konturblech", "Konturblech au\xE1" "en, beidseitig",
            "Konturblech au\xE1" "en b\x81ndig, beidseitig", "Konturblech au\xE1" "en, einseitig",
            "Konturblech au\xE1" "en b\x81ndig, einseitig"};
        // The connection type indexes a table of five texts, so it is checked first; a value
        // outside 0 to 4 drops the line.
        if (b.anschlusstyp >= 0 && b.anschlusstyp <= 4)
            List_Write_Paragraph(f, "%s", kontur[b.anschlusstyp]);
    } else {
        static const char* const zusatz[5] = {
            "", ", Blech au\xE1" "en, beidseitig", ", Blech au\xE1" "en b\x81ndig, beidseitig",
            ", Blech au\xE1" "en, einseitig", ", Blech au\xE1" "en b\x81ndig, einseitig"};
        // The range check covers the whole sentence: with a type outside 0 to 4 the dimensions b
        // and h are missing too, not just the suffix. Type 0 has an empty suffix.
        if (b.anschlusstyp >= 0 && b.anschlusstyp <= 4)
            List_Write_Paragraph(f, "Ma\xE1" "e: b = %.1lf mm, h=%.1lf mm%s", b.b, b.h,
                                 zusatz[b.anschlusstyp]);
        // The threshold keeps an angle that is zero up to rounding from producing a line about a
        // rotated plate.
        if ((b.form == 0 || b.form == 3) && b.lochblech_drehwinkel > 0.0001)
            List_Write_Paragraph(f, "\xCE" "bBlech um %.0lf\xF8 zur x-Achse gedreht",
                                 b.lochblech_drehwinkel);
    }
    if (mat_is_holzwerkstoff(b.material))
        List_Write_Paragraph(f, "\xCE" "bFaserwinkel der Deckfl\x84" "che = %.0lf\xF8", b.faserwinkel);
    // Types 3 and 4 are the one-sided plates. print_vm_stab and print_vm_text test the same pair
    // to decide on the wording of the fastener arrangement, so a new one-sided type has to be
    // added in all three places.
    if (b.anschlusstyp == 3 || b.anschlusstyp == 4)
        List_Write_Paragraph(f, "\xCE" "bAchtung, einseitiges Blech! Kr\x84" "fte aus resultierenden "
                                "Exzentrizit\x84ten sind konstruktiv zu ber\x81" "cksichtigen!");
    // A factor of exactly 1.0 means no increase and prints nothing; 1.25 prints both sentences,
    // the second with 1.2500.
    if (b.form == 3 && b.lochblech_nettofaktor > 1.0) {
        List_Write_Paragraph(f, "Die Querschnittsschw\x84" "chung durch die L\x94" "cher wird \x81" "ber "
                                "eine Erh\x94hung der Bemessungsspannungen ber\x81" "cksichtigt");
        List_Write_Paragraph(f, "Erh\x94hungsfaktor aufgrund der Fehlfl\x84" "chen = %.4lf",
                             b.lochblech_nettofaktor);
    }
    List_Write_Paragraph(f, "\xCE" "bDas Blech ist konstruktiv gegen Beulen zu sichern");
    if (m.nw_blech) {
        List_Write_Paragraph(f, "\xCE" "bVerbindungsmittel mit einem Durchmesser < %.1lfmm werden als "
                                "Punkt und nicht als Loch diskretisiert",
                             b.limit_fem_loch);
        List_Write_Paragraph(f, "\xCE" "bDie Fehlfl\x84" "chen werden durch eine Reduktion der "
                                "Querschnittsdicke ber\x81" "cksichtigt.");
    }
}

static void print_stabtabelle(FILE* f, KARN07_MODELL& m)
{
    const KARN07_STAB* s = m.knoten.stab;
    // Holds member indices, so table row i describes member stab[i]. Index 0, the chord, is
    // entered without a test for presence, which means the table has at least one row.
    std::vector<int> stab = {0};
    // A chord in two parts has its right part at its own angle: the node
    // has that member, so the table lists it under its name.
    if (s[GURT_LINKS].zweiteilig && s[GURT_LINKS].seite == 0 && s[GURT_RECHTS].vorhanden)
        stab.push_back(GURT_RECHTS);
    // Relies on the post and the two diagonals having consecutive indices. The same indices select
    // the text in namen below, so reordering the member constants means reordering that table as
    // well.
    for (int k = STIEL; k <= DIAGONALE_RECHTS; ++k)
        if (s[k].vorhanden)
            stab.push_back(k);
    const int n = static_cast<int>(stab.size());
    BERICHT_TEXTSPALTE name(n, BERICHT_STABNAME_CHARS), material(n, BERICHT_MATERIAL_CHARS);
    std::vector<double> b(n), t(n), alfa(n);
    for (int i = 0; i < n; ++i) {
        const int k = stab[i];
        const char* label = "";
        // The side takes precedence over the split: a chord on one side only is named by its side
        // even when zweiteilig is set. With seite 0, zweiteilig decides between "Gurt beidseitig
        // mit Knick" and "Gurt durchgehend".
        if (k == 0) {
            if (s[0].seite == 1)
                label = "Gurt einseitig links";
            else if (s[0].seite == 2)
                label = "Gurt einseitig rechts";
            else
                label = s[0].zweiteilig ? "Gurt beidseitig mit Knick" : "Gurt durchgehend";
        } else {
            static const char* const namen[5] = {"", "Gurt rechts", "Stiel", "Diagonale links",
                                                 "Diagonale rechts"};
            label = namen[k];
        }
        name.setze(i, label);
        material.setze(i, Material_Name(s[k].art, s[k].guete));
        b[i] = s[k].b;
        t[i] = s[k].t;
        alfa[i] = s[k].winkel;
    }
    BERICHT_SPALTEN c(6);
    Bericht_Spalte(c[0], "Nr.", "ZZ", 2, 0, nullptr);
    Bericht_Textspalte(c[1], "Stab", name);
    Bericht_Textspalte(c[2], "Material ", material);
    Bericht_Spalte(c[3], "b", "mm", 6, 0, b.data());
    Bericht_Spalte(c[4], "t", "mm", 6, 0, t.data());
    Bericht_Spalte(c[5], "\xBA", "\xF8", 6, 0, alfa.data());
    UlxTabelle(f, 6, n, c.c, nullptr, nullptr, 0, 0x40, nullptr, nullptr, 0, nullptr);
}

void print_eingabedaten(FILE* f, KARN07_MODELL& m)
{
    List_Write_Subheading(f, 1, "Eingabedaten");
    ULX_setBookmark(f, 1, "Eingabedaten");
    List_Write_Heading(f, 2, "Allgemeine Angaben");
    List_Write_Paragraph(f, "%s, Ursprung des Koordinatensystems im Schnittpunkt der St\x84" "be",
                         text_nutzungsklasse(m.knoten.blech.nkl));

    List_Write_Heading(f, 2, "Knotenblech");
    ULX_setBookmark(f, 1, "Knotenblech");
    print_blech(f, m);

    List_Write_Paragraph(f, "Koordinaten des Blechs");
    // The points go into the table as polygon_blech returns them; a closing point that repeats the
    // first is not dropped here, unlike in Ansicht_Umriss_Kopieren.
    const QPolygonF umriss = polygon_blech(m.knoten, nullptr, 0.0, 0.0);
    std::vector<double> x, y;
    for (const QPointF& p : umriss) {
        x.push_back(p.x());
        y.push_back(p.y());
    }
    Koordinatentabelle(f, x, y);

    List_Write_Heading(f, 2, "Angeschlossene St\x84" "be");
    ULX_setBookmark(f, 1, "St\x84" "be");
    print_stabtabelle(f, m);

    update_geometrie(m.knoten, nullptr);

    List_Write_Heading(f, 2, "Verbindungsmittel");
    // All member slots are offered, present or not; print_vm_stab returns at once for an absent
    // member, so no heading appears for it.
    for (int k = 0; k < ANZAHL_STAEBE; ++k)
        print_vm_stab(f, m, m.knoten.stab[k]);

    // The drawings live on the model object; the record given here is the
    // global model whenever the document is written for the program.
    if (m.ansicht_plus)
        print_ansicht_knoten_enden(f, m);
    else
        print_ansicht_knoten(f, m);
    print_ansicht_blech(f, m);

    print_lastkombinationen(f, m);
}

void print_vm_stab(FILE* f, KARN07_MODELL& m, KARN07_STAB& s)
{
    if (!s.vorhanden)
        return;
    // The member index is found by pointer distance. s must therefore be an element of
    // m.knoten.stab itself; a copy of a member passed in here would give a meaningless index.
    const int k = static_cast<int>(&s - m.knoten.stab);
    // An undivided chord is headed simply "Gurt". Once it is in two parts, index 0 gets its name
    // from text_stabname like the other members.
    if (k == 0 && !s.zweiteilig)
        List_Write_Heading(f, 3, "Gurt");
    else
        List_Write_Heading(f, 3, "%s", Bericht_Dos(text_stabname(k)).c_str());

    print_vm_text(f, m, s);

    // The group as the check builds it (the chord at the left chord's
    // angle), on a copy: the report reads the model, it never writes it.
    VM_GRUPPE g = s.vm_gruppe;
    g.cal_vm_gruppe(k, k <= GURT_RECHTS ? m.knoten.stab[GURT_LINKS].winkel : s.winkel);
    // Count, centroid, polar moment and coordinates below are all read from the recalculated copy
    // g, so they belong to the same set of positions. The spacings a1 and a2 come from the member
    // record.
    const int anzahl = static_cast<int>(g.positionen.size());
    const int einseitig = m.knoten.blech.anschlusstyp == 3 || m.knoten.blech.anschlusstyp == 4;
    if (vm_is_nagel_klammer_schraube_3(s.vm.typ) && !einseitig)
        List_Write_Paragraph(f, "%d Verbindungsmittel, a\xCE\\1\xCEr = %.0lf mm, a\xCE\\2\xCEr = %.0lf mm %s",
                             anzahl, s.a1, s.a2,
                             s.nicht_wechselseitig ? "beidseitig" : "wechselseitig");
    else
        List_Write_Paragraph(f, "%d Verbindungsmittel, a\xCE\\1\xCEr = %.0lf mm, a\xCE\\2\xCEr = %.0lf mm",
                             anzahl, s.a1, s.a2);
    List_Write_Paragraph(f, "Schwerpunkt der Verbindungsmittel vom Knotenpunkt S bei x\xCE\\s\xCEr = "
                            "%.0lf mm, y\xCE\\s\xCEr = %.0lf mm",
                         g.xs, g.ys);
    // I_p = sum (x^2 + y^2) over the fastener positions: an area unit.
    List_Write_Paragraph(f, "Polares Tr\x84gheitsmoment I\xCE\\p\xCEr = %.0lf mm\xCE/2\xCEr", g.ip);
    if (g.erhoehungsfaktor > 1.0) {
        List_Write_Paragraph(f, "Verbindungsmittell\x94" "cher werden \x81" "ber Erh\x94hung der "
                                "Bemessungsspannungen im Lochbereich ber\x81" "cksichtigt");
        List_Write_Paragraph(f, "Fl\x84" "che Lochbereich = %.2lf mm\xFD, Fl\x84" "che L\x94" "cher = "
                                "%.2lf mm\xFD \x88 Erh\x94hungsfaktor = %.4lf",
                             g.flaeche_lochbereich, g.flaeche_loecher, g.erhoehungsfaktor);
    }
    if (m.koor_vm) {
        List_Write_Paragraph(f, "Koordinaten der Verbindungsmittel (Ursprung im Knotenpunkt, x nach "
                                "rechts, y nach oben)");
        std::vector<double> x, y;
        for (const VM_POSITION& p : g.positionen) {
            x.push_back(p.x);
            y.push_back(p.y);
        }
        Koordinatentabelle(f, x, y);
    }
}

// ---------------------------------------------------------------------------
// Fastener description.

namespace {

// Runs of blanks become one blank (the product names are padded).
std::string Ohne_Doppelte_Leerzeichen(const char* text, size_t size)
{
    // Reading ends at the first zero byte or after size bytes, so a name that fills its field
    // without a terminator is handled too. "A  B   " becomes "A B".
    std::string out;
    for (size_t i = 0; i < size && text[i]; ++i) {
        if (text[i] == ' ' && !out.empty() && out.back() == ' ')
            continue;
        out += text[i];
    }
    // Runs have already been collapsed, so at most one blank is left to remove here. A name made
    // only of blanks becomes empty.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// Needed for catalogue names handed to "%s", because formatting a null pointer as a string is
// undefined.
const char* Oder_Leer(const char* text)
{
    return text ? text : "";
}

// Prints only when the washer is switched on for the member and its diameter is above 1.0 mm, so
// an unset diameter of 0 gives no line.
void Unterlegscheibe(FILE* f, const KARN07_STAB& s)
{
    if (s.unterleg_aktiv && s.vm.du > 1.0)
        List_Write_Paragraph(f, "Unterlegscheibe d = %.0lf mm", s.vm.du);
}

void Holzarten(FILE* f, const VERBINDUNGSMITTEL& v)
{
    if (v.fichte_tanne_kiefer)
        List_Write_Paragraph(f, "Verwendung der Holzarten: Fichte, Tanne oder Kiefer");
}

// Looks up a bolt diameter in the catalogue of type 30 for the connectors that are held by a bolt.
// A missing catalogue or an index out of range yields 0.0, which the callers print as "M 0".
double Bolzen_Durchmesser(int index)
{
    const VM_DURCHMESSER_LISTE* liste = VM_Durchmesser_Katalog(30);
    // The index is checked against the number of entries and also against VM_DURCHMESSER_MAX, so a
    // count above that limit does not lead to a read beyond it.
    if (!liste || index < 0 || index >= liste->anzahl || index >= VM_DURCHMESSER_MAX)
        return 0.0;
    return liste->d[index];
}

// The steel of a screw, dowel or bolt as the check takes it: a grade by its
// name; the grade "fuk frei" (a negative code) has no name, so its freely
// entered tensile strength stands in its place.
std::string Stahl_Guete_Text(const VERBINDUNGSMITTEL& v)
{
    if (v.vm_guete >= 0)
        return Steel_Grade_Name(v.vm_guete);
    char zahl[FORMAT_NUMBER_CHARS];
    formatNumber(v.frei_fuk, FORMAT_NUMBER_NO_PADDING | FORMAT_NUMBER_TRIM_ZEROS, 0, 0, 1, zahl);
    return std::string("f\xCE\\u,k\xCEr = ") + zahl + " N/mm\xFD";
}

// The user-defined ASSY (43) or SPAX (44) screw.
void Benutzerschraube(FILE* f, const KARN07_STAB& s, const SCHRAUBE_PRODUKT& p, bool spax,
                      const char* name, const char* vorgebohrt)
{
    // The product record p is passed separately because the member's fastener holds one record for
    // each of the two families. The flag spax must match it, as it selects both the name tables
    // and the rules for the thread lengths.
    const VERBINDUNGSMITTEL& v = s.vm;
    const std::string produkt = Bericht_Text_Prozent(
        Ohne_Doppelte_Leerzeichen(p.name, sizeof p.name).c_str());
    List_Write_Paragraph(f, "%s(%s)", produkt.c_str(), name);
    const char* kopf = spax ? SPAX_Kopf_Name(p.kopf) : ASSY_Kopf_Name(p.kopf);
    const char* gewinde = spax ? SPAX_Gewinde_Name(p.gewinde) : ASSY_Gewinde_Name(p.gewinde);
    const char* spitze = spax ? SPAX_Spitze_Name(p.spitze) : ASSY_Spitze_Name(p.spitze);
    List_Write_Paragraph(f, "%s %.1lf mm, %s, %s, %.0lf x %.0lf mm, d\xCE\\1\xCEr = %.1lf mm",
                         Oder_Leer(kopf), p.dk, Oder_Leer(gewinde), Oder_Leer(spitze), p.d, p.l, p.d1);
    List_Write_Paragraph(f, "%s, %s%s", p.edelstahl ? "aus rostfreiem Stahl" : "aus Kohlenstoffstahl",
                         vorgebohrt, v.douglasie ? ", Douglasie" : "");
    // The thread code decides which effective lengths exist: code 0 has one, a thread in two parts
    // has one at the head and one at the tip. The families differ: code 3 prints two lengths only
    // in the second branch, and the driving angle appears only for code 0 of the first. Other
    // codes print no length line.
    if (spax) {
        if (p.gewinde == 0)
            List_Write_Paragraph(f, "l\xCE\\" "ef\xCEr = %.1lf mm, Einschraubwinkel %s = %.1lf \xF8",
                                 p.lef_s, "\xE1", v.einschraubwinkel);
        else if (p.gewinde == 1)
            List_Write_Paragraph(f, "l\xCE\\" "ef,Kopf\xCEr = %.1lf mm, l\xCE\\" "ef,Spitze\xCEr = %.1lf mm",
                                 p.lef_k, p.lef_s);
    } else {
        if (p.gewinde == 0)
            List_Write_Paragraph(f, "l\xCE\\" "ef\xCEr = %.1lf mm", p.lef_s);
        else if (p.gewinde == 1 || p.gewinde == 3)
            List_Write_Paragraph(f, "l\xCE\\" "ef,Kopf\xCEr = %.1lf mm, l\xCE\\" "ef,Spitze\xCEr = %.1lf mm",
                                 p.lef_k, p.lef_s);
    }
    Holzarten(f, v);
    // For these screws the washer comes from the product record p, not from unterleg_aktiv and
    // vm.du of the member as in Unterlegscheibe. Only with a countersunk head is the washer also
    // described as pressed or turned.
    if (p.unterlegscheibe) {
        if (vm_has_senkkopf(v.typ, p.kopf) && p.du > 1.0)
            List_Write_Paragraph(f, "%s Unterlegscheibe d = %.0lf mm",
                                 p.unterlegscheibe_art == 1 ? "gepresste" : "gedrehte", p.du);
        else if (p.du > 1.0)
            List_Write_Paragraph(f, "Unterlegscheibe d = %.0lf mm", p.du);
    }
}

} // namespace

// The description reads the record as the project file, the fastener
// dialog and the calculation filled it (set_vm_katalogwerte): the report
// changes nothing, so a report written in between changes no result.
void print_vm_text(FILE* f, const KARN07_MODELL& m, const KARN07_STAB& s)
{
    // The text is built in two stages. The branch chain describes the product, then the sentences
    // after it add reduction, increase and design method, mostly independently of the branch
    // taken.
    const VERBINDUNGSMITTEL& v = s.vm;
    const KARN07_BLECH& blech = m.knoten.blech;
    const int typ = v.typ;
    const char* name = VM_Typ_Name(typ, 0);
    name = name ? name : "";
    const bool einseitig = blech.anschlusstyp == 3 || blech.anschlusstyp == 4;
    const char* anordnung = s.nicht_wechselseitig == 1 ? "zweiseitig" : "wechselseitig";
    const char* faser = v.fasersaettigung ? ", Bauholz mit Fasers\x84ttigung" : "";
    // Two forms of the same statement: vb_komma is appended to a running line, while vb stands as
    // an item of its own.
    const char* vb_komma = v.vorgebohrt ? ", vorgebohrt" : ", nicht vorgebohrt";
    const char* vb = v.vorgebohrt ? "vorgebohrt" : "nicht vorgebohrt";
    const char* stahl = v.rostfrei ? "aus rostfreiem Stahl" : "aus Kohlenstoffstahl";
    const std::string guete_text = Stahl_Guete_Text(v);
    // guete points into guete_text, which must stay a named variable: taking c_str() from the
    // temporary result of the call would leave a dangling pointer.
    const char* guete = guete_text.c_str();

    // The first matching branch wins, so the tests for single types and special nails have to stay
    // ahead of the wider tests such as vm_is_schraube. A type that matches none gets no product
    // line but still runs through the general sentences below.
    if (vm_is_sondernagel(typ)) {
        if (einseitig)
            List_Write_Paragraph(f, "%s, %.1lf x %.1lf mm, d\xCE\\k\xCEr = %.1lf mm, l\xCE\\" "ef\xCEr = %.1lf mm%s",
                                 name, v.d, v.laenge, v.dk, v.gewindelaenge, vb_komma);
        else
            List_Write_Paragraph(f, "%s, %.1lf x %.1lf mm, %s, d\xCE\\k\xCEr = %.1lf mm, l\xCE\\" "ef\xCEr = %.1lf mm%s",
                                 name, v.d, v.laenge, anordnung, v.dk, v.gewindelaenge, vb_komma);
        if (v.vorgebohrt && v.vorgebohrt_12_8_1_8)
            List_Write_Paragraph(f, "Vorgebohrt mit Bohrlochdurchmesser %s Kerndurchmesser", "\xF3");
    } else if (vm_is_nagel(typ)) {
        if (einseitig)
            List_Write_Paragraph(f, "%s, %.1lf x %.1lf mm, d\xCE\\k\xCEr = %.1lf mm%s%s", name, v.d,
                                 v.laenge, v.dk, vb_komma, faser);
        else
            List_Write_Paragraph(f, "%s, %.1lf x %.1lf mm, %s, d\xCE\\k\xCEr = %.1lf mm%s%s", name, v.d,
                                 v.laenge, anordnung, v.dk, vb_komma, faser);
    } else if (typ == 44) {
        Benutzerschraube(f, s, v.schraube_spax, true, name, vb);
    } else if (typ == 11 || typ == 12 || typ == 13) {
        if (typ == 13)
            List_Write_Paragraph(f, "%s, %.1lf x %.1lf mm, d\xCE\\1\xCEr = %.1lf mm, d\xCE\\k\xCEr = %.1lf mm",
                                 name, v.d, v.laenge, v.d1, v.dk);
        else
            List_Write_Paragraph(f, "%s, %.1lf x %.1lf mm, d\xCE\\k\xCEr = %.1lf mm, l\xCE\\" "ef\xCEr = %.1lf mm",
                                 name, v.d, v.laenge, v.dk, v.gewindelaenge);
        List_Write_Paragraph(f, "%s, %s", stahl, vb);
        Holzarten(f, v);
        if (typ != 12)
            Unterlegscheibe(f, s);
    } else if (typ == 43) {
        Benutzerschraube(f, s, v.schraube_assy, false, name, vb);
    } else if (typ == 14 || typ == 15) {
        List_Write_Paragraph(f, "%s, %.0lf x %.0lf mm, d\xCE\\1\xCEr = %.1lf mm, d\xCE\\k\xCEr = %.1lf mm%s",
                             name, v.d, v.laenge, v.d1, v.dk, v.douglasie ? ", Douglasie" : "");
        List_Write_Paragraph(f, "%s, %s", stahl, vb);
        Holzarten(f, v);
        // Type 14 gets the plain washer line, type 15 the one that also names the kind of washer.
        // Both need unterleg_aktiv and a diameter above 1.0.
        if (typ == 14)
            Unterlegscheibe(f, s);
        else if (s.unterleg_aktiv && v.du > 1.0)
            List_Write_Paragraph(f, "%s Unterlegscheibe d = %.0lf mm",
                                 s.unterleg_art == 1 ? "gepresste" : "gedrehte", v.du);
    } else if (typ == 1) {
        // For staples the field dk holds the width of the back and is printed as "br", whereas the
        // other branches print it as the head diameter.
        const char* harz = v.geharzt ? ", geharzt" : "";
        if (einseitig)
            List_Write_Paragraph(f, "%s, %.2lf x %.0lf mm, br = %.1lf mm %s%s", name, v.d, v.laenge,
                                 v.dk, harz, faser);
        else
            List_Write_Paragraph(f, "%s, %.2lf x %.0lf mm, %s, br = %.1lf mm %s%s", name, v.d,
                                 v.laenge, anordnung, v.dk, harz, faser);
        // A set ec5_params means the Eurocode applies, so its clause is cited; a null pointer
        // selects the clause of the older standard.
        const char* klausel = ec5_params ? "8.4(5)" : "12.7(6)";
        const double beta = v.winkel_a;
        // Exactly 30 degrees counts as not reduced. The comparison uses the unrounded angle: 29.9
        // gives the sentence with the factor 0,7, 30.0 the one without.
        if (beta >= 30.0)
            List_Write_Paragraph(f, "Klammerr\x81" "cken-Faserwinkel %s = %.1lf \xF8 >= 30\xF8 => keine "
                                    "Abminderung gem. %s",
                                 "\xE1", beta, klausel);
        else if (beta < 30.0)
            List_Write_Paragraph(f, "Klammerr\x81" "cken-Faserwinkel %s = %.1lf \xF8 < 30\xF8 => "
                                    "Abminderung gem. %s mit 0,7",
                                 "\xE1", beta, klausel);
    } else if (vm_is_schraube(typ)) {
        // One formatting turns the four percent signs into two, a second turns these into one. The
        // text thus counts on a paragraph being formatted twice, unlike a heading.
        if (einseitig)
            List_Write_Paragraph(f, "%s, %.1lf x %.0lf mm, d\xCE\\k\xCEr = %.1lf mm, M\xCE\\yk\xCEr im "
                                    "Gewindeteil auf 50%%%% abgem.",
                                 name, v.d, v.laenge, v.dk);
        else
            List_Write_Paragraph(f, "%s, %.1lf x %.0lf mm, %s, d\xCE\\k\xCEr = %.1lf mm, M\xCE\\yk\xCEr im "
                                    "Gewindeteil auf 50%%%% abgem.",
                                 name, v.d, v.laenge, anordnung, v.dk);
        List_Write_Paragraph(f, "%s\xCEr", guete);
        Unterlegscheibe(f, s);
    } else if (typ == 29) {
        List_Write_Paragraph(f, "Stabd\x81" "bel %.0lf mm, %s", v.d, guete);
    } else if (typ == 30) {
        List_Write_Paragraph(f, "%s %.0lf mm, %s %s\xCEr", v.gewindestange ? "Gewindestange" : "Bolzen",
                             v.d, guete, v.passbolzen ? " als Passbolzen" : "");
        Unterlegscheibe(f, s);
        // The line needs all of these together: Eurocode parameters with enlarged holes enabled, a
        // fitted bolt, the 1 mm option, and sheet metal as member or plate. A 16 mm bolt is then
        // listed with a 17 mm hole. ec5_params is tested first because it may be null.
        if (ec5_params && ec5_params->enlarge_holes_na7 && v.passbolzen && v.bohrloch_plus_1mm &&
            (mat_is_metallblech(s.art) || mat_is_metallblech(blech.material)))
            List_Write_Paragraph(f, "Bohrlochdurchmesser im Stahl: %.0lf mm", v.d + 1.0);
    } else if (typ == 25) {
        // v.d is the diameter of the connector here. The bolt through it has its own size, found
        // through bolzen_index; the same holds for the connectors in the next branch.
        List_Write_Paragraph(f, "Ringd\x81" "bel Typ A1 dc %.0lf\n", v.d);
        List_Write_Paragraph(f, "%s M %.0lf, %s%s\xCEr", v.gewindestange ? "Gewindestange" : "Bolzen",
                             Bolzen_Durchmesser(v.bolzen_index), guete,
                             v.passbolzen ? " als Passbolzen" : "");
    } else if (vm_is_duebel_bb(typ)) {
        List_Write_Paragraph(f, "%s d\xCE\\" "c\xCEr = %.0lf mm, %s\xCEr\n", name, v.d, guete);
        List_Write_Paragraph(f, "%s M %.0lf, %s%s\xCEr", v.gewindestange ? "Gewindestange" : "Bolzen",
                             Bolzen_Durchmesser(v.bolzen_index), guete,
                             v.passbolzen ? " als Passbolzen" : "");
        Unterlegscheibe(f, s);
    }

    // The two sentences exclude each other: fasteners of design type 0 that are staggered by 1d
    // get the note on staggering, the rest the note on reduction. Without Eurocode parameters the
    // second is omitted.
    if (vm_schraube_bemessungstyp(typ, v.d) == 0 && s.versetzt_1d)
        List_Write_Paragraph(f, "N\x84gel werden in Faserrichtung um 1d versetzt angeordnet");
    else if (ec5_params)
        // n_ef of a row of dowels or bolts is EN 1995-1-1 8.5.1.1(4); the
        // clause 8.3.1.1(8) is the nails' one.
        List_Write_Paragraph(f, "Tragf\x84higkeit wird gem\x84\xE1 DIN EN 1995-1-1, %s abgemindert",
                             typ == 29 || typ == 30 ? "8.5.1.1(4)" : "8.3.1.1(8)");

    // The listed types name the washer diameter in the sentence; for the others the clause depends
    // on art_a. The sentence on panels sits inside this block, so erhoehung_tafel has no effect on
    // the text unless rax_erhoehung is set.
    if (v.rax_erhoehung) {
        if (typ == 26 || typ == 27 || typ == 28 || typ == 30 || typ == 32 || typ == 33)
            List_Write_Paragraph(f, "F\xCE\\v,Rk\xCEr wird gem\x84\xE1 DIN EN 1995, 8.2.2(2) erh\x94ht mit "
                                    "Unterlegscheibe d = %.0lf mm",
                                 v.du);
        else
            List_Write_Paragraph(f, "F\xCE\\v,Rk\xCEr wird gem\x84\xE1 DIN EN 1995-1-1, %s erh\x94ht",
                                 v.art_a == 12 ? "8.2.3(4)" : "8.2.2(2)");
        if (v.erhoehung_tafel)
            List_Write_Paragraph(f, "R\xCE\\k\xCEr wird gem\x84\xE1 DIN EN 1995, 9.2.4.2 (5) erh\x94ht, gilt "
                                    "f\x81r Platten mit allseitig schubsteif verbundenen Plattenr\x84ndern");
    }

    // Types 25 and 31 get no sentence on the design method, and neither does a value of methode
    // other than 0, 1 or 2.
    if (typ != 25 && typ != 31) {
        const char* zulassung = Oder_Leer(VM_Zulassung_Text(typ));
        if (v.methode == 0)
            List_Write_Paragraph(f, "F\xCE\\v,Rd\xCEr wird mit dem vereinfachten Nachweis nach NA.8.2.4 "
                                    "berechnet%s",
                                 zulassung);
        else if (v.methode == 1)
            List_Write_Paragraph(f, "F\xCE\\v,Rd\xCEr wird mit dem genauen Nachweis nach %s berechnet%s",
                                 text_norm_vm(s, blech), zulassung);
        else if (v.methode == 2)
            List_Write_Paragraph(f, "F\xCE\\v,Rd\xCEr wird mit f\xCE\\hd\xCEr und M\xCE\\yd\xCEr berechnet "
                                    "(Bemessungswerte-Verfahren: siehe DIN 1052 E12.2.1 (2))%s",
                                 zulassung);
    }

    if (typ == 30 && ec5_params && ec5_params->na_deutschland) {
        // The count is read from the group stored in the member, since this function recalculates
        // nothing; the positions must have been filled beforehand. A single bolt gets the note on
        // halving. Two bolts with one shear plane each make 2 x 1 = 2 planes, short of the four
        // asked for, hence the warning; with two planes each, 2 x 2 = 4 suffices.
        const size_t n = s.vm_gruppe.positionen.size();
        if (n == 1)
            List_Write_Paragraph(f, "\xCE" "bGem. DIN EN 1995-1-1/NA:2013-08, NCI NA.8.5.3 NCI (NA.6) "
                                    "wird die zul. Scherkraft halbiert\xCEr");
        else if (n == 2 && v.scherigkeit == 1) {
            List_Write_Paragraph(f, "\xCE" "bAchtung! Gem\x84\xE1 DIN EN 1995-1-1/NA:2013-08, NCI NA.8.5.3 "
                                    "NCI (NA.6)\xCEr");
            List_Write_Paragraph(f, "\xCE" "bSollten mindestens 4 Scherfl\x84" "chen vorhanden sein!\xCEr");
        }
    }
}

// ---------------------------------------------------------------------------
// Member-arrangement picture and load combinations.

const char* snidef_bildname(const KARN07_MODELL& m)
{
    // The name is returned in a static buffer: the pointer stays valid, but the next call
    // overwrites the text. Copy it if two names are needed at once.
    static char name[BERICHT_TEXT_CHARS];
    const KARN07_STAB* s = m.knoten.stab;
    const bool stiel = s[STIEL].vorhanden, dl = s[DIAGONALE_LINKS].vorhanden,
               dr = s[DIAGONALE_RECHTS].vorhanden;
    std::string text;
    // A chord on both sides without other members has a picture name of its own. Otherwise the
    // name is put together in a fixed order, chord, post, left, right: seite 0 with post and right
    // diagonal gives "snidef_Gges_Stiel_Drechts.bmp".
    if (s[0].seite == 0 && !stiel && !dl && !dr) {
        text = "snidef_Glinks_Grechts";
    } else {
        text = s[0].seite == 1 ? "snidef_Geins_links"
                               : (s[0].seite == 2 ? "snidef_Geins_rechts" : "snidef_Gges");
        if (stiel)
            text += "_Stiel";
        if (dl)
            text += "_Dlinks";
        if (dr)
            text += "_Drechts";
    }
    text += ".bmp";
    Copy_Bounded(name, sizeof name, text.c_str());
    return name;
}

void print_showgrafic_bild(FILE* f, const char* name, double breite, double hoehe)
{
    if (!f || !name || !name[0])
        return;
    const size_t n = std::strlen(name);
    // Cuts off the last four characters as the extension without looking at them, so
    // "snidef_Gges.bmp" is referenced as "snidef_Gges.ocm". A name of four characters or fewer
    // leaves an empty base.
    const std::string basis(name, n > 4 ? n - 4 : 0);
    print_fprintf(f, "#SHOWGRAFIC\n0 0 0\n0 0 0\n");
    print_fprintf(f, "-1\n");
    print_fprintf(f, "0 %lf 0 %lf\n", breite, hoehe);
    print_fprintf(f, "27 0 %lf %%FONT%%\\%s.ocm\n", hoehe, basis.c_str());
    print_fprintf(f, "-1\n");
}

void print_lastkombinationen(FILE* f, KARN07_MODELL& m)
{
    List_Write_Heading(f, 2, "Lastkombinationen (Bemessungsschnittgr\x94\xE1" "en)");
    ULX_setBookmark(f, 1, "Bemessungsschnittgr\x94\xE1" "en");
    if (m.skizze_snidef)
        print_showgrafic_bild(f, snidef_bildname(m), 5, 3);

    const KARN07_STAB* s = m.knoten.stab;
    const int zwei = s[0].zweiteilig;
    const int seite = s[0].seite;
    struct ZEILE {
        int stab;
        const char* label;
    };
    std::vector<ZEILE> zeilen;
    // A chord in two parts gets both rows whatever its side. Otherwise seite 0 gives both, 1 only
    // the left and 2 only the right one. Each row keeps its member index, because row and index
    // drift apart as soon as a member is absent.
    if (zwei || seite == 0 || seite == 1)
        zeilen.push_back({GURT_LINKS, "Gurt links"});
    if (zwei || seite == 0 || seite == 2)
        zeilen.push_back({GURT_RECHTS, "Gurt rechts"});
    if (s[STIEL].vorhanden)
        zeilen.push_back({STIEL, "Stiel"});
    if (s[DIAGONALE_LINKS].vorhanden)
        zeilen.push_back({DIAGONALE_LINKS, "Diag. links"});
    if (s[DIAGONALE_RECHTS].vorhanden)
        zeilen.push_back({DIAGONALE_RECHTS, "Diag. rechts"});
    // One row more than there are members, for the sums at the end.
    const int n = static_cast<int>(zeilen.size()) + 1;
    const int nk = m.tabelle_nachkomma;
    const int na_de = ec5_params && ec5_params->na_deutschland;

    for (const KNOTEN_SCHNITTGROESSEN& gespeichert : m.lasten) {
        // The sums are formed on a copy: the report reads the model.
        KNOTEN_SCHNITTGROESSEN lk = gespeichert;
        // The angles must be entered first: cal_last_summen receives only lk, so it depends on
        // what has been stored there by then.
        set_last_winkel(m.knoten, lk);
        cal_last_summen(lk);
        const std::string lk_name = Bericht_Dos(lk.name);
        const std::string kled = Bericht_Dos(kled_text(lk.klasse, na_de));
        // The name is the user's text: a heading is formatted once, so it
        // goes in as an argument, never as the format.
        List_Write_Heading(f, 3, "%s, KLED: %s", lk_name.c_str(), kled.c_str());

        BERICHT_TEXTSPALTE label(n, BERICHT_LAST_STAB_CHARS);
        std::vector<double> nd(n), md(n), vd(n), kmod(n), gamma(n);
        std::vector<int> trenn(n, 0);
        // Load duration classes 6 and 7 are passed to get_gamma_m as a flag, so the partial factor
        // of the same member may differ from one combination to the next.
        const int ausser = lk.klasse == 6 || lk.klasse == 7;
        for (int i = 0; i + 1 < n; ++i) {
            const int k = zeilen[i].stab;
            label.setze(i, zeilen[i].label);
            nd[i] = lk.stab[k].n_d;
            md[i] = lk.stab[k].m_d;
            vd[i] = lk.stab[k].v_d;
            kmod[i] = lk.stab[k].kmod;
            gamma[i] = get_gamma_m(s[k].art, s[k].guete, ausser);
        }
        const int z = n - 1;
        label.setze(z, "\xB2H, \xB2M, \xB2V"); // 0xB2: the code page's capital sigma
        // The sums are stored in the order H, V, M, but the columns run N, M, V. The indices 0, 2,
        // 1 are therefore intended; the label of the row follows the columns.
        nd[z] = lk.summen[0];
        md[z] = lk.summen[2];
        vd[z] = lk.summen[1];
        // Modification and partial factors have no sum, so the last row carries the dash marker in
        // these columns instead of a number.
        kmod[z] = LIST_DASHES;
        gamma[z] = LIST_DASHES;
        // Marks the last member row so that a line separates it from the sums: with three members
        // z is 3 and trenn[2] is set. Without any member row there is nothing to separate, and z -
        // 1 would be out of range.
        if (z > 0)
            trenn[z - 1] = 1;

        // The width grows with the chosen number of decimals: nk = 2 gives 7 characters, just
        // enough for -999.99. The arrays belong to this pass of the loop, so the table has to be
        // printed before it ends.
        BERICHT_SPALTEN c(7);
        Bericht_Spalte(c[0], "Nr", "ZZ", 3, 0, nullptr);
        Bericht_Textspalte(c[1], "Stab", label);
        Bericht_Spalte(c[2], "N\xCE\\" "d\xCEr", "kN", nk + 5, nk, nd.data());
        Bericht_Spalte(c[3], "M\xCE\\" "d\xCEr", "kNm", nk + 5, nk, md.data());
        Bericht_Spalte(c[4], "V\xCE\\" "d\xCEr", "kN", nk + 5, nk, vd.data());
        Bericht_Spalte(c[5], "k\xCE\\mod\xCEr", "-", 6, 3, kmod.data());
        Bericht_Spalte(c[6], "\xC0", "-", 6, 2, gamma.data());
        UlxTabelle(f, 7, n, c.c, nullptr, trenn.data(), 0, 0x40, nullptr, nullptr, 0, nullptr);
    }
}
