#include "materials/vmkatalog.h"

#include "core/gtools.h"
#include "core/ttool.h"
#include "platform/dateifehler.h"
#include "platform/dostext.h"
#include "platform/varnwin.h"

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// The families and their files.

enum class Form {
    NAGEL,       // d dk, then lengths
    KLAMMER,     // d dk, lengths; second line effective lengths
    SCHRAUBE,    // d d1 dk k fak_lef, lengths; lef = fak_lef l
    ASSY,        // as SCHRAUBE for kind 1; kind 2: lengths then lef
    SPAX_VG,     // d d1 dk k xLE100 xLE200 xGT200, lengths; lef = l - x
    SPAX_TG,     // d d1 ds dk k, pairs l lef
    SONDERNAGEL, // d dk, pairs l lef
    CSA,         // d d1 ds dk, pairs l lef
};

struct PRODUKT_FAMILIE {
    const char* datei;
    Form form;
    VM_KATALOG katalog;
    bool geladen = false;
    // Why the last reading failed, 8-bit. A plain buffer, like the rest of
    // the record: the model object's constructor reads the catalogues
    // before main, and a member with a constructor would make the table
    // dynamically initialised, after (and over) that reading.
    char fehler[VM_KATALOG_FEHLER_MAX] = {};
};

enum Produkt {
    NAGEL, KLAMMER, SCHRAUBE, SPAX_S_VG, SPAX_S_TG, SPAX_T_TG, ASSY_Z, ASSY_S, SONDERNAGEL,
    SIMPSON_CNA, SIMPSON_CSA, PRODUKT_ANZAHL
};

PRODUKT_FAMILIE produkte[PRODUKT_ANZAHL] = {
    {"ec5_nagel.dat", Form::NAGEL, {}},
    {"ec5_klammer.dat", Form::KLAMMER, {}},
    {"ec5_schraube.dat", Form::SCHRAUBE, {}},
    {"ec5_spax_s_vg.dat", Form::SPAX_VG, {}},
    {"ec5_spax_s_tg.dat", Form::SPAX_TG, {}},
    {"ec5_spax_t_tg.dat", Form::SPAX_TG, {}},
    {"ec5_assy_plus_vg_z.dat", Form::ASSY, {}},
    {"ec5_assy_plus_vg_s.dat", Form::ASSY, {}},
    {"ec5_sondernagel.dat", Form::SONDERNAGEL, {}},
    {"ec5_simpson_cna.dat", Form::SONDERNAGEL, {}},
    {"ec5_simpson_csa.dat", Form::CSA, {}},
};

enum Duebel { A1, C1, C5, C10, B1, C2, C11, DUEBEL_ANZAHL };

struct DUEBEL_FAMILIE {
    const char* datei;
    VM_DUEBEL_KATALOG katalog;
    bool geladen = false;
    char fehler[VM_KATALOG_FEHLER_MAX] = {};
};

DUEBEL_FAMILIE duebel[DUEBEL_ANZAHL] = {
    {"ec5_ringduebel_a1.dat", {}},  {"ec5_schduebel_c1.dat", {}},  {"ec5_schduebel_c5.dat", {}},
    {"ec5_schduebel_c10.dat", {}},  {"ec5_schduebel_B1.dat", {}},  {"ec5_schduebel_c2.dat", {}},
    {"ec5_schduebel_c11.dat", {}},
};

VM_DURCHMESSER_LISTE stabduebel_liste, bolzen_liste;

int produkt_familie(int typ)
{
    if (typ == 0) return NAGEL;
    if (typ == 1) return KLAMMER;
    if (typ >= 2 && typ <= 10) return SCHRAUBE;
    if (typ == 11) return SPAX_S_TG;
    if (typ == 12) return SPAX_T_TG;
    if (typ == 13) return SPAX_S_VG;
    if (typ == 14) return ASSY_Z;
    if (typ == 15) return ASSY_S;
    if ((typ >= 16 && typ <= 24) || (typ >= 34 && typ <= 42)) return SONDERNAGEL;
    // The connector nails and screws are designed like special nails from
    // their own product rows.
    if (typ == 45) return SIMPSON_CNA;
    if (typ == 46) return SIMPSON_CSA;
    return -1;
}

int duebel_familie(int typ)
{
    switch (typ) {
    case 25: return A1;
    case 26: return C1;
    case 27: return C5;
    case 28: return C10;
    case 31: return B1;
    case 32: return C2;
    case 33: return C11;
    default: return -1;
    }
}

// ---------------------------------------------------------------------------
// Lines and numbers.

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using DateiZeiger = std::unique_ptr<FILE, FileCloser>;

enum class Zeile { DATEN, ENDE, ZU_LANG };

// A catalogue file being read: the file, the number of the line read last
// (from 1, comments counted, as an editor shows it) and, once the reading
// failed, why.
struct Katalogdatei {
    FILE* f = nullptr;
    int zeile = 0;
    std::string fehler;
};

// Records why the reading failed (8-bit text); a failing read of the file
// itself tells the system's reason instead of the line that it cut short.
bool scheitern(Katalogdatei& d, const char* format, ...) __attribute__((format(printf, 2, 3)));
bool scheitern(Katalogdatei& d, const char* format, ...)
{
    if (d.f && std::ferror(d.f)) {
        char* grund = qstring_to_dos(Datei_Fehler_Grund(errno ? errno : EIO, DATEI_LESEN));
        d.fehler = grund ? grund : "";
        std::free(grund);
        return false;
    }
    char text[200];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    d.fehler = text;
    return false;
}

// The next data line (comments skipped) into buf, without its line end. A
// line longer than the grammar allows is not cut into two records: it is
// reported, and the reader refuses it.
Zeile naechste_datenzeile(Katalogdatei& d, char (&buf)[VM_KATALOG_ZEILE_MAX + 1])
{
    FILE* f = d.f;
    for (;;) {
        int n = 0, c = 0;
        bool zu_lang = false;
        while ((c = std::getc(f)) != EOF && c != '\n') {
            if (n < VM_KATALOG_ZEILE_MAX)
                buf[n++] = char(c);
            else
                zu_lang = true;
        }
        if (c == EOF && n == 0 && !zu_lang)
            return Zeile::ENDE;
        ++d.zeile;
        if (n > 0 && buf[n - 1] == '\r')
            --n;
        buf[n] = '\0';
        if (zu_lang)
            return Zeile::ZU_LANG;
        if (buf[0] != '#')
            return Zeile::DATEN;
    }
}

void leer_ueberspringen(const char*& p)
{
    while (*p && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
}

// One "%lf" of the scanf family, without its locale: white space, then the
// longest number at the start. Infinite or NaN values are no numbers here.
bool scan_double(const char*& p, double& wert)
{
    leer_ueberspringen(p);
    const char* s = p;
    if (*s == '+' && (std::isdigit(static_cast<unsigned char>(s[1])) || s[1] == '.'))
        ++s;
    double v = 0.0;
    auto r = std::from_chars(s, s + std::strlen(s), v, std::chars_format::general);
    if (r.ec != std::errc() || !std::isfinite(v))
        return false;
    wert = v;
    p = r.ptr;
    return true;
}

// One "%d": white space, an optional sign, digits.
bool scan_int(const char*& p, int& wert)
{
    leer_ueberspringen(p);
    const char* s = p;
    if (*s == '+' && std::isdigit(static_cast<unsigned char>(s[1])))
        ++s;
    int v = 0;
    auto r = std::from_chars(s, s + std::strlen(s), v);
    if (r.ec != std::errc())
        return false;
    wert = v;
    p = r.ptr;
    return true;
}

// The blank-separated tokens of a line.
std::vector<std::string> tokens(const char* zeile)
{
    std::vector<std::string> t;
    int anzahl = 0;
    char** liste = nullptr;
    if (Split_Tokens(zeile, &anzahl, &liste)) {
        for (int i = 0; i < anzahl; ++i) {
            t.emplace_back(liste[i]);
            std::free(liste[i]);
        }
        std::free(liste);
    }
    return t;
}

bool token_double(const std::string& token, double& wert)
{
    const char* p = token.c_str();
    return scan_double(p, wert);
}

std::string pfad_von(const char* datei)
{
    return NUV_Path(CurOb_Privat_Datapath(), datei);
}

bool zu_lang(Katalogdatei& d)
{
    return scheitern(d, "Zeile %d: l\x84nger als %d Zeichen", d.zeile, VM_KATALOG_ZEILE_MAX);
}

// Kind and count: the first two data lines, each one integer. A file
// without them holds no catalogue: the shipped files all have both, so an
// empty or cut file is a damaged one, not a family without products.
bool kopf_lesen(Katalogdatei& d, int& art, int& anzahl)
{
    char buf[VM_KATALOG_ZEILE_MAX + 1];
    int* ziele[2] = {&art, &anzahl};
    for (int* ziel : ziele) {
        Zeile z = naechste_datenzeile(d, buf);
        if (z == Zeile::ENDE)
            return ziel == &art ? scheitern(d, "enth\x84lt keine Katalogdaten")
                                : scheitern(d, "Zeilenzahl fehlt");
        if (z == Zeile::ZU_LANG)
            return zu_lang(d);
        const char* p = buf;
        if (!scan_int(p, *ziel))
            return scheitern(d, "Zeile %d: keine ganze Zahl", d.zeile);
    }
    if (anzahl < 0 || anzahl > VM_KATALOG_ZEILEN)
        return scheitern(d, "Zeile %d: %d Katalogzeilen angegeben, h\x94" "chstens %d m\x94glich",
                         d.zeile, anzahl, VM_KATALOG_ZEILEN);
    return true;
}

// A file that ends before the rows its count announces.
bool zu_kurz(Katalogdatei& d, int gelesen, int anzahl)
{
    return scheitern(d, "Datei endet nach %d von %d Katalogzeilen", gelesen, anzahl);
}

bool zeile_fehlerhaft(Katalogdatei& d)
{
    return scheitern(d, "Zeile %d fehlerhaft", d.zeile);
}

// ---------------------------------------------------------------------------
// Product rows.

// Leading values of a family, in file order.
std::vector<double*> fuehrende_werte(Form form, VM_PRODUKT_ZEILE& z)
{
    switch (form) {
    case Form::NAGEL:
    case Form::KLAMMER:
    case Form::SONDERNAGEL: return {&z.d, &z.dk};
    case Form::SCHRAUBE:
    case Form::ASSY: return {&z.d, &z.d1, &z.dk, &z.k, &z.fak_lef};
    case Form::SPAX_VG: return {&z.d, &z.d1, &z.dk, &z.k, &z.xLE100, &z.xLE200, &z.xGT200};
    case Form::SPAX_TG: return {&z.d, &z.d1, &z.ds, &z.dk, &z.k};
    case Form::CSA: return {&z.d, &z.d1, &z.ds, &z.dk};
    }
    return {};
}

// Row i of a product file; false, with the reason in d, for a line that
// is missing or does not follow the family's grammar.
bool produkt_zeile_lesen(Katalogdatei& d, Form form, int art, VM_PRODUKT_ZEILE& z, int i,
                         int anzahl)
{
    char buf[VM_KATALOG_ZEILE_MAX + 1];
    Zeile zl = naechste_datenzeile(d, buf);
    if (zl == Zeile::ENDE)
        return zu_kurz(d, i, anzahl);
    if (zl == Zeile::ZU_LANG)
        return zu_lang(d);

    std::vector<double*> fuehrend = fuehrende_werte(form, z);
    const char* p = buf;
    for (double* ziel : fuehrend)
        if (!scan_double(p, *ziel))
            return zeile_fehlerhaft(d);
    std::vector<std::string> t = tokens(buf);
    if (t.empty())
        return zeile_fehlerhaft(d);
    const int k = int(fuehrend.size());
    const int rest = std::max(0, int(t.size()) - k);

    // n, and how the tokens after the leading values are laid out.
    enum class Anordnung { LAENGEN, PAARE, BLOECKE, KEINE } anordnung = Anordnung::LAENGEN;
    int n = rest;
    switch (form) {
    case Form::SPAX_TG:
    case Form::SONDERNAGEL:
    case Form::CSA:
        anordnung = Anordnung::PAARE;
        n = rest / 2;
        break;
    case Form::ASSY:
        if (art == 2) {
            anordnung = Anordnung::BLOECKE;
            n = rest / 2;
        } else if (art != 1) {
            anordnung = Anordnung::KEINE;
            n = 0;
        }
        break;
    default: break;
    }
    const int grenze = form == Form::NAGEL ? VM_NAGEL_LAENGEN : VM_PRODUKT_LAENGEN;
    if (n > grenze)
        return scheitern(d, "Zeile %d: %d L\x84ngen, h\x94" "chstens %d m\x94glich", d.zeile, n,
                         grenze);
    if (anordnung == Anordnung::KEINE)
        return true; // n_l stays as it was

    double* lef = z.lef();
    for (int j = 0; j < n; ++j) {
        switch (anordnung) {
        case Anordnung::LAENGEN:
            if (!token_double(t[size_t(k + j)], z.l[j]))
                return zeile_fehlerhaft(d);
            break;
        case Anordnung::PAARE:
            if (!token_double(t[size_t(k + 2 * j)], z.l[j]) ||
                !token_double(t[size_t(k + 2 * j + 1)], lef[j]))
                return zeile_fehlerhaft(d);
            break;
        case Anordnung::BLOECKE:
            if (!token_double(t[size_t(k + j)], z.l[j]) ||
                !token_double(t[size_t(k + n + j)], lef[j]))
                return zeile_fehlerhaft(d);
            break;
        case Anordnung::KEINE: break;
        }
    }
    z.n_l = n;

    if (form == Form::SCHRAUBE || (form == Form::ASSY && art == 1)) {
        for (int j = 0; j < n; ++j)
            lef[j] = z.fak_lef * z.l[j];
    } else if (form == Form::SPAX_VG) {
        // The unthreaded part under the head grows in steps with the length.
        for (int j = 0; j < n; ++j) {
            const double l = z.l[j];
            lef[j] = l - (l < 100.0 ? z.xLE100 : l < 200.0 ? z.xLE200 : z.xGT200);
        }
    } else if (form == Form::KLAMMER) {
        Zeile z2 = naechste_datenzeile(d, buf);
        if (z2 == Zeile::ENDE)
            return n == 0 || zu_kurz(d, i, anzahl);
        if (z2 == Zeile::ZU_LANG)
            return zu_lang(d);
        std::vector<std::string> t2 = tokens(buf);
        if (int(t2.size()) < n)
            return zeile_fehlerhaft(d);
        for (int j = 0; j < n; ++j)
            if (!token_double(t2[size_t(j)], lef[j]))
                return zeile_fehlerhaft(d);
    }
    return true;
}

// Opens a catalogue file; false with the system's reason when it cannot.
bool oeffnen(Katalogdatei& d, DateiZeiger& f, const char* datei)
{
    const std::string pfad = pfad_von(datei);
    errno = 0;
    f.reset(std::fopen(pfad.c_str(), "rb"));
    d.f = f.get();
    if (f)
        return true;
    char* grund = qstring_to_dos(Datei_Fehler_Grund(errno ? errno : ENOENT, DATEI_LESEN));
    d.fehler = grund ? grund : "";
    std::free(grund);
    return false;
}

// A catalogue is taken over whole or not at all: the rows before a damaged
// line are no catalogue either, and a row the user chose after it would be
// missing without a word. The catalogue is filled in a copy; a failure
// leaves the family empty with the reason.
int produkt_lesen(PRODUKT_FAMILIE& fam)
{
    if (fam.geladen)
        return 1;
    fam.katalog = VM_KATALOG();
    Katalogdatei d;
    DateiZeiger f;
    std::unique_ptr<VM_KATALOG> kat(new VM_KATALOG());
    int anzahl = 0;
    bool ok = oeffnen(d, f, fam.datei) && kopf_lesen(d, kat->art, anzahl);
    for (int i = 0; ok && i < anzahl; ++i) {
        ok = produkt_zeile_lesen(d, fam.form, kat->art, kat->zeile[i], i, anzahl);
        kat->anzahl = i + 1;
    }
    Copy_String_Bounded(fam.fehler, d.fehler.c_str(), VM_KATALOG_FEHLER_MAX);
    if (!ok)
        return 0;
    fam.katalog = *kat;
    fam.geladen = true;
    return 1;
}

// ---------------------------------------------------------------------------
// Connector rows.

struct Feld {
    double* d = nullptr;
    int* i = nullptr;
};

std::vector<Feld> duebel_felder(int familie, int art, VM_DUEBEL_BB_ZEILE& z)
{
    auto D = [](double& v) { return Feld{&v, nullptr}; };
    auto I = [](int& v) { return Feld{nullptr, &v}; };
    switch (familie) {
    case A1: return {D(z.dc), D(z.hc), D(z.he), D(z.t), D(z.r), D(z.db_min), D(z.db_max), D(z.F)};
    case C1:
    case C5:
        return {D(z.dc), D(z.hc), D(z.he), D(z.t), D(z.d1), I(z.zahl1), I(z.zahl2), D(z.h2),
                D(z.db_min), D(z.db_max), D(z.F)};
    case C10:
        return {D(z.dc), D(z.hc), D(z.he), D(z.t), D(z.d1), D(z.d2), D(z.d3), D(z.d4),
                I(z.zahl1), D(z.db_min), D(z.db_max), D(z.F)};
    case B1:
        // The B1 file gives the embedded height before the total height.
        if (art <= 1)
            return {D(z.dc), D(z.he), D(z.hc), D(z.t), D(z.t1), D(z.d1), D(z.d2), D(z.db_min),
                    D(z.db_max), D(z.F)};
        return {D(z.dc), D(z.he), D(z.hc), D(z.t), D(z.t1), D(z.d1), D(z.d2), D(z.d3),
                D(z.d4), D(z.r), D(z.h1), D(z.a1), D(z.a2), D(z.db_min), D(z.db_max), D(z.F)};
    case C2:
        return {D(z.dc), D(z.hc), D(z.he), D(z.t), D(z.d2), D(z.h3), I(z.zahl1), I(z.zahl2),
                D(z.db_min), D(z.db_max), D(z.F)};
    case C11:
        return {D(z.dc), D(z.hc), D(z.he), D(z.t), D(z.d1), D(z.d2), D(z.d3), D(z.d4), D(z.d5),
                D(z.r), D(z.h1), I(z.zahl1), D(z.db_min), D(z.db_max), D(z.F)};
    default: return {};
    }
}

// As produkt_lesen: the whole file or nothing.
int duebel_lesen(int familie)
{
    DUEBEL_FAMILIE& fam = duebel[familie];
    if (fam.geladen)
        return 1;
    fam.katalog = VM_DUEBEL_KATALOG();
    Katalogdatei d;
    DateiZeiger f;
    std::unique_ptr<VM_DUEBEL_KATALOG> kat(new VM_DUEBEL_KATALOG());
    int anzahl = 0;
    bool ok = oeffnen(d, f, fam.datei) && kopf_lesen(d, kat->art, anzahl);
    char buf[VM_KATALOG_ZEILE_MAX + 1];
    for (int i = 0; ok && i < anzahl; ++i) {
        Zeile zl = naechste_datenzeile(d, buf);
        if (zl == Zeile::ENDE) {
            ok = zu_kurz(d, i, anzahl);
            break;
        }
        if (zl == Zeile::ZU_LANG) {
            ok = zu_lang(d);
            break;
        }
        const char* p = buf;
        for (Feld& feld : duebel_felder(familie, kat->art, kat->zeile[i]))
            if (!(feld.d ? scan_double(p, *feld.d) : scan_int(p, *feld.i))) {
                ok = zeile_fehlerhaft(d);
                break;
            }
        kat->anzahl = i + 1;
    }
    Copy_String_Bounded(fam.fehler, d.fehler.c_str(), VM_KATALOG_FEHLER_MAX);
    if (!ok)
        return 0;
    fam.katalog = *kat;
    fam.geladen = true;
    return 1;
}

const VM_PRODUKT_ZEILE* produkt_zeile(int typ, int zeile)
{
    int fam = produkt_familie(typ);
    if (fam < 0 || zeile < 0 || zeile >= VM_KATALOG_ZEILEN)
        return nullptr;
    return &produkte[fam].katalog.zeile[zeile];
}

const VM_DUEBEL_BB_ZEILE* duebel_zeile(int typ, int zeile)
{
    int fam = duebel_familie(typ);
    if (fam < 0 || zeile < 0 || zeile >= VM_KATALOG_ZEILEN)
        return nullptr;
    return &duebel[fam].katalog.zeile[zeile];
}

int laengen_anzahl(const VM_PRODUKT_ZEILE& z, int typ)
{
    const int grenze = typ == 0 ? VM_NAGEL_LAENGEN : VM_PRODUKT_LAENGEN;
    int n = int(z.n_l);
    return n < 0 ? 0 : n > grenze ? grenze : n;
}

// "%<breite>.<stellen>lf mm" without the locale's decimal comma.
void zahl_text(char* ziel, int groesse, double wert, int breite, int stellen)
{
    char zahl[64];
    auto r = std::to_chars(zahl, zahl + sizeof zahl - 1, wert, std::chars_format::fixed, stellen);
    *r.ptr = '\0';
    std::snprintf(ziel, size_t(groesse), "%*s mm", breite, zahl);
}

MATERIAL_LISTE* durchmesser_liste(int nummer, int typ, int farbe, int* anzahl)
{
    char(*texte)[MATERIAL_ARBEITSLISTE_TEXT] = nullptr;
    MATERIAL_LISTE* liste = VM_Arbeitsliste(nummer, &texte);
    int n = VM_Produkt_Anzahl(typ);
    if (anzahl)
        *anzahl = n;
    for (int i = 0; i < n && i < VM_ARBEITSLISTE_EINTRAEGE; ++i) {
        zahl_text(texte[i], MATERIAL_ARBEITSLISTE_TEXT, VM_Produkt_Durchmesser(typ, i), 6, 2);
        liste[i] = {farbe, texte[i]};
    }
    return liste;
}

} // namespace

// ---------------------------------------------------------------------------

int Read_EC5_Nagel() { return produkt_lesen(produkte[NAGEL]); }
int Read_EC5_Klammer() { return produkt_lesen(produkte[KLAMMER]); }
int Read_EC5_Schraube() { return produkt_lesen(produkte[SCHRAUBE]); }
int Read_EC5_ASSY_VG_Z() { return produkt_lesen(produkte[ASSY_Z]); }
int Read_EC5_ASSY_VG_S() { return produkt_lesen(produkte[ASSY_S]); }
int Read_EC5_SPAX_S_VG() { return produkt_lesen(produkte[SPAX_S_VG]); }
int Read_EC5_SPAX_S_TG() { return produkt_lesen(produkte[SPAX_S_TG]); }
int Read_EC5_SPAX_T_TG() { return produkt_lesen(produkte[SPAX_T_TG]); }
int Read_EC5_Sondernagel() { return produkt_lesen(produkte[SONDERNAGEL]); }
int Read_EC5_Simpson_CNA() { return produkt_lesen(produkte[SIMPSON_CNA]); }
int Read_EC5_Simpson_CSA() { return produkt_lesen(produkte[SIMPSON_CSA]); }
int Read_EC5_Ringduebel_A1() { return duebel_lesen(A1); }
int Read_EC5_Scheibenduebel_C1() { return duebel_lesen(C1); }
int Read_EC5_Scheibenduebel_C5() { return duebel_lesen(C5); }
int Read_EC5_Scheibenduebel_C10() { return duebel_lesen(C10); }
int Read_EC5_Scheibenduebel_B1() { return duebel_lesen(B1); }
int Read_EC5_Scheibenduebel_C2() { return duebel_lesen(C2); }
int Read_EC5_Scheibenduebel_C11() { return duebel_lesen(C11); }

int Init_Stabduebel_Bolzen_Durchmesser()
{
    const double werte[] = {6.0, 8.0, 10.0, 12.0, 16.0, 20.0, 24.0, 30.0};
    stabduebel_liste = VM_DURCHMESSER_LISTE();
    bolzen_liste = VM_DURCHMESSER_LISTE();
    stabduebel_liste.anzahl = 7;
    bolzen_liste.anzahl = 8;
    for (int i = 0; i < 8; ++i) {
        if (i < 7)
            stabduebel_liste.d[i] = werte[i];
        bolzen_liste.d[i] = werte[i];
    }
    return 1;
}

const VM_KATALOG* VM_Produkt_Katalog(int typ)
{
    int fam = produkt_familie(typ);
    return fam < 0 ? nullptr : &produkte[fam].katalog;
}

const VM_DUEBEL_KATALOG* VM_Duebel_Katalog(int typ)
{
    int fam = duebel_familie(typ);
    return fam < 0 ? nullptr : &duebel[fam].katalog;
}

const VM_DURCHMESSER_LISTE* VM_Durchmesser_Katalog(int typ)
{
    if (typ == 29)
        return &stabduebel_liste;
    if (typ == 30)
        return &bolzen_liste;
    return nullptr;
}

int VM_Produkt_Anzahl(int typ)
{
    if (const VM_KATALOG* k = VM_Produkt_Katalog(typ))
        return k->anzahl;
    if (const VM_DUEBEL_KATALOG* k = VM_Duebel_Katalog(typ))
        return k->anzahl;
    if (const VM_DURCHMESSER_LISTE* l = VM_Durchmesser_Katalog(typ))
        return l->anzahl;
    return 0;
}

double VM_Produkt_Durchmesser(int typ, int zeile)
{
    if (const VM_PRODUKT_ZEILE* z = produkt_zeile(typ, zeile))
        return z->d;
    if (duebel_familie(typ) >= 0)
        return VM_Duebel_Kennwert(typ, zeile, "dc");
    if (const VM_DURCHMESSER_LISTE* l = VM_Durchmesser_Katalog(typ))
        return zeile >= 0 && zeile < l->anzahl ? l->d[zeile] : 0.0;
    return 0.0;
}

double VM_Duebel_Kennwert(int typ, int zeile, const char* key)
{
    const VM_DUEBEL_BB_ZEILE* z = duebel_zeile(typ, zeile);
    if (!z || !key)
        return 0.0;
    const struct {
        const char* name;
        double wert;
    } felder[] = {{"dc", z->dc}, {"hc", z->hc}, {"he", z->he}, {"t", z->t},
                  {"r", z->r},   {"t1", z->t1}, {"a1", z->a1}, {"a2", z->a2},
                  {"d1", z->d1}, {"d2", z->d2}, {"d3", z->d3}, {"d4", z->d4},
                  {"d5", z->d5}, {"h1", z->h1}, {"h2", z->h2}, {"h3", z->h3},
                  {"db_min", z->db_min}, {"db_max", z->db_max}, {"F", z->F}};
    for (const auto& f : felder)
        if (std::strcmp(f.name, key) == 0)
            return f.wert;
    return 0.0;
}

int VM_Produkt_Laengen_Anzahl(int typ, int zeile)
{
    const VM_PRODUKT_ZEILE* z = produkt_zeile(typ, zeile);
    return z ? int(z->n_l) : 0;
}

double VM_Produkt_Laenge(int typ, int zeile, int j)
{
    const VM_PRODUKT_ZEILE* z = produkt_zeile(typ, zeile);
    const int grenze = typ == 0 ? VM_NAGEL_LAENGEN : VM_PRODUKT_LAENGEN;
    return z && j >= 0 && j < grenze ? z->l[j] : 0.0;
}

double VM_Produkt_Lef(int typ, int zeile, int j)
{
    const VM_PRODUKT_ZEILE* z = produkt_zeile(typ, zeile);
    // Nails have no effective lengths: their slots hold lengths 31 to 60.
    if (!z || typ == 0 || j < 0 || j >= VM_PRODUKT_LAENGEN)
        return 0.0;
    return z->lef()[j];
}

double VM_Produkt_Kennwert(int typ, int zeile, const char* key)
{
    const VM_PRODUKT_ZEILE* z = produkt_zeile(typ, zeile);
    if (!z || !key)
        return 0.0;
    const struct {
        const char* name;
        double wert;
    } felder[] = {{"d", z->d},           {"d1", z->d1},         {"dk", z->dk},
                  {"ds", z->ds},         {"fak_lef", z->fak_lef}, {"k", z->k},
                  {"xLE100", z->xLE100}, {"xLE200", z->xLE200}, {"xGT200", z->xGT200},
                  {"n_l", z->n_l}};
    for (const auto& f : felder)
        if (std::strcmp(f.name, key) == 0)
            return f.wert;
    return 0.0;
}

int VM_Produkt_Index(int typ, double x)
{
    int n = VM_Produkt_Anzahl(typ);
    if (produkt_familie(typ) < 0 && !VM_Durchmesser_Katalog(typ))
        return 0;
    int index = 0;
    for (int i = 0; i < n; ++i)
        if (std::fabs(VM_Produkt_Durchmesser(typ, i) - x) < 0.001)
            index = i;
    return index;
}

int VM_Laengen_Index(int typ, int zeile, double x)
{
    const VM_PRODUKT_ZEILE* z = produkt_zeile(typ, zeile);
    if (!z)
        return 0;
    int index = 0;
    for (int j = 0, n = laengen_anzahl(*z, typ); j < n; ++j)
        if (std::fabs(z->l[j] - x) < 0.01)
            index = j;
    return index;
}

MATERIAL_LISTE* VM_Laengen_Liste(int typ, int zeile, int farbe, int* anzahl)
{
    char(*texte)[MATERIAL_ARBEITSLISTE_TEXT] = nullptr;
    MATERIAL_LISTE* liste = VM_Arbeitsliste(1, &texte);
    const VM_PRODUKT_ZEILE* z = produkt_zeile(typ, zeile);
    int n = z ? int(z->n_l) : 0;
    if (anzahl)
        *anzahl = n;
    if (n <= 0)
        return liste;
    n = std::min(laengen_anzahl(*z, typ), VM_ARBEITSLISTE_EINTRAEGE);
    for (int j = 0; j < n; ++j) {
        zahl_text(texte[j], MATERIAL_ARBEITSLISTE_TEXT, z->l[j], 3, 0);
        liste[j] = {farbe, texte[j]};
    }
    return liste;
}

MATERIAL_LISTE* VM_Durchmesser_Liste(int typ, int farbe, int* anzahl)
{
    return durchmesser_liste(2, typ, farbe, anzahl);
}

MATERIAL_LISTE* VM_Durchmesser_Liste_2(int typ, int farbe, int* anzahl)
{
    return durchmesser_liste(3, typ, farbe, anzahl);
}

int VM_Index_Verschieben(int* index)
{
    if (!index)
        return 0;
    if (*index > 1)
        ++*index;
    return *index;
}

int VM_Katalog_Art(int typ)
{
    if (const VM_KATALOG* k = VM_Produkt_Katalog(typ))
        return k->art;
    if (const VM_DUEBEL_KATALOG* k = VM_Duebel_Katalog(typ))
        return k->art;
    return 0;
}

const char* VM_Katalog_Datei(int typ)
{
    if (int fam = produkt_familie(typ); fam >= 0)
        return produkte[fam].datei;
    if (int fam = duebel_familie(typ); fam >= 0)
        return duebel[fam].datei;
    return nullptr;
}

std::string VM_Katalog_Pfad(int typ)
{
    const char* datei = VM_Katalog_Datei(typ);
    return datei ? pfad_von(datei) : std::string();
}

const char* VM_Katalog_Fehler(int typ)
{
    if (int fam = produkt_familie(typ); fam >= 0)
        return produkte[fam].fehler;
    if (int fam = duebel_familie(typ); fam >= 0)
        return duebel[fam].fehler;
    return "";
}

void VM_Kataloge_Zuruecksetzen()
{
    for (PRODUKT_FAMILIE& f : produkte) {
        f.katalog = VM_KATALOG();
        f.geladen = false;
        f.fehler[0] = '\0';
    }
    for (DUEBEL_FAMILIE& f : duebel) {
        f.katalog = VM_DUEBEL_KATALOG();
        f.geladen = false;
        f.fehler[0] = '\0';
    }
    stabduebel_liste = VM_DURCHMESSER_LISTE();
    bolzen_liste = VM_DURCHMESSER_LISTE();
}
