#include "model/projektdatei.h"

#include "annex/nad.h"
#include "core/gtools.h"
#include "core/meldung.h"
#include "recordops/stabhelp.h"
#include "core/startup.h"
#include "core/ttool.h"
#include "core/zahllesen.h"
#include "materials/lochblech.h"
#include "materials/vmkatalog.h"
#include "platform/dateifehler.h"
#include "platform/dostext.h"
#include "platform/varnwin.h"

#include <QCryptographicHash>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ---------------------------------------------------------------------------
// Writing. The records are formatted without the C library's locale: the
// format strings use only %d, %lf (six decimals), %.3lf and %s.

void append_double(std::string& out, double value, int decimals)
{
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (r.ec == std::errc())
        out.append(buf, r.ptr);
    else
        out += "0";
}

void put(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void put(std::string& out, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        ++p;
        if (*p == 'd') {
            out += std::to_string(va_arg(args, int));
        } else if (p[0] == 'l' && p[1] == 'f') {
            append_double(out, va_arg(args, double), 6);
            ++p;
        } else if (std::strncmp(p, ".3lf", 4) == 0) {
            append_double(out, va_arg(args, double), 3);
            p += 3;
        } else if (*p == 's') {
            out += va_arg(args, const char*);
        } else if (*p == '%') {
            out += '%';
        } else {
            --p;
        }
    }
    va_end(args);
}

// A text as one token: 8-bit, with blanks, line feeds and carriage returns
// coded. An empty text would leave no token and shift every later field,
// so it is written as a single coded blank, which the reader takes back as
// empty.
std::string token_aus_dos(const char* dos)
{
    std::string t = dos ? dos : "";
    if (t.empty())
        t = " ";
    std::vector<char> buf(t.begin(), t.end());
    buf.push_back(0);
    Encode_Blank_Codes(buf.data());
    return std::string(buf.data());
}

std::string token(const QString& text)
{
    char* dos = qstring_to_dos(text);
    std::string t = token_aus_dos(dos);
    std::free(dos);
    return t;
}

void write_produkt(std::string& o, const SCHRAUBE_PRODUKT& p)
{
    put(o, " %s\n", token_aus_dos(p.name).c_str());
    put(o, " %d %d %d %d %d %d %d %d\n", p.nummer, p.kopf, p.gewinde, p.spitze, p.edelstahl,
        p.unterlegscheibe, p.unterlegscheibe_art, p.du_auto);
    put(o, " %.3lf %.3lf %.3lf %.3lf %.3lf %.3lf %.3lf %.3lf\n", p.d, p.d1, p.dk, p.l, p.lef_k,
        p.lef_s, p.du, p.einschraubwinkel);
}

void write_stab(std::string& o, const KARN07_STAB& s)
{
    const VERBINDUNGSMITTEL& vm = s.vm;
    put(o, " %d %d %d %d %d %d %d\n", s.guete, s.art, s.vorhanden, s.zweiteilig, s.biegestab,
        s.position, s.seite);
    put(o, " %lf %lf %lf %lf %lf\n", s.t, s.b, s.winkel, s.l_blech, s.blech_l_rechteck);
    put(o, " %d %d %d %d\n", s.zeilen, s.spalten, s.nicht_orthogonal, s.gruppieren);
    put(o, " %lf %lf %lf %lf\n", s.a1, s.a2, s.a3, s.a3_ist);
    put(o, " %d %d %d %d\n", s.a1_min, s.a2_min, s.a3_min, s.nicht_wechselseitig);
    put(o, " %d %d %d %d\n", s.schraube_frei, s.sondernagel_frei, s.nagel_frei, s.klammer_frei);
    put(o, " %lf %lf %lf %lf\n", s.sondernagel_frei_d, s.sondernagel_frei_l,
        s.sondernagel_frei_lef, s.sondernagel_frei_dk);
    put(o, " %lf %lf %lf %lf %lf %lf %lf\n", s.nagel_frei_d, s.nagel_frei_l, s.nagel_frei_dk,
        s.klammer_frei_d, s.klammer_frei_l, s.klammer_frei_lef, s.klammer_frei_br);
    put(o, " %lf %lf %lf %lf %lf %lf\n", s.schraube_frei_d, s.schraube_frei_d1, s.schraube_frei_l,
        s.schraube_frei_lef, s.schraube_frei_dk, s.schraube_du);
    put(o, " %d %d %d\n", s.spax_assy_rostfrei, s.spax_assy_unterleg, s.spax_assy_du_auto);
    put(o, " %lf %lf %lf %lf\n", s.spax_assy_du, s.spax_assy_winkel, s.unterleg_du, s.duebel_du);
    put(o, " %d %d %d %d\n", s.schraube_unterleg, s.schraube_du_auto, s.unterleg_du_auto,
        s.duebel_du_auto);
    put(o, " %d %d %d %d %d %d %d\n", s.sondernagel_tfkl, s.sondernagel_tfkl_buchstabe,
        s.unterleg_aktiv, s.du_auto, vm.bolzen_index, s.benutzerdefiniert, s.unterleg_art);
    // Each product keeps its own washer-automatic value.
    write_produkt(o, vm.schraube_assy);
    write_produkt(o, vm.schraube_spax);
    put(o, "  %lf %lf %d %d\n", vm.d, vm.laenge, vm.vm_d, vm.vm_l);
    put(o, "  %d %d %d %d\n", vm.typ, vm.vorgebohrt, vm.vorgebohrt_12_8_1_8, vm.fasersaettigung);
    put(o, "  %d %d %d %d\n", vm.mindestdicke_t, vm.geharzt, vm.rax_erhoehung,
        vm.fichte_tanne_kiefer);
    put(o, "  %d %d %d %d\n", vm.douglasie, vm.erhoehung_tafel, vm.passbolzen, vm.gewindestange);
    put(o, "  %d %d %.3lf\n", s.reserviert, s.mit_kh, s.faktor);
    put(o, "  %lf %d %d %.3lf %d %.3lf %d %d 99 99 99 99\n", s.a1_gruppe, s.anordnung_wert,
        s.anordnung_art, vm.frei_fuk, vm.vm_guete, vm.du, s.versetzt_1d, s.stab_flag);
    put(o, "  %d\n", int(s.loch_auswahl.size()));
    for (int nr : s.loch_auswahl)
        put(o, "  %d 99 96 99 96\n", nr);
}

// The sixteen catalogues whose first number the file keeps, by type code.
const int stempel_typen[ANZAHL_KATALOG_STEMPEL] = {0, 1, 2, 13, 11, 12, 14, 15, 16,
                                                   25, 26, 27, 28, 31, 32, 33};

std::string format_model(KARN07_MODELL& m)
{
    std::string o;
    put(o, " %d\n", PROJEKT_VERSION);
    for (const KARN07_STAB& s : m.knoten.stab)
        write_stab(o, s);
    put(o, " %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d\n",
        VM_Katalog_Art(stempel_typen[0]), VM_Katalog_Art(stempel_typen[1]),
        VM_Katalog_Art(stempel_typen[2]), VM_Katalog_Art(stempel_typen[3]),
        VM_Katalog_Art(stempel_typen[4]), VM_Katalog_Art(stempel_typen[5]),
        VM_Katalog_Art(stempel_typen[6]), VM_Katalog_Art(stempel_typen[7]),
        VM_Katalog_Art(stempel_typen[8]), VM_Katalog_Art(stempel_typen[9]),
        VM_Katalog_Art(stempel_typen[10]), VM_Katalog_Art(stempel_typen[11]),
        VM_Katalog_Art(stempel_typen[12]), VM_Katalog_Art(stempel_typen[13]),
        VM_Katalog_Art(stempel_typen[14]), VM_Katalog_Art(stempel_typen[15]));
    const KARN07_BLECH& b = m.knoten.blech;
    put(o, "   %d %d %d %d %d %d\n", b.nkl, b.anschlusstyp, b.form, b.material, b.guete,
        b.anzahl_innenbleche);
    put(o, "   %lf %lf %lf %lf   %lf\n", b.t, b.b, b.h, b.einrueck, b.netzdichte);
    put(o, "%d\n", int(m.lasten.size()));
    for (KNOTEN_SCHNITTGROESSEN& lk : m.lasten) {
        if (lk.name.isEmpty())
            lk.name = QStringLiteral("Last");
        put(o, " %s\n", token(lk.name).c_str());
        put(o, " %d\n", lk.klasse);
        for (const STAB_LASTWERTE& e : lk.stab) {
            put(o, "  %s\n", token(e.bezeichnung).c_str());
            put(o, " %d %lf %lf %lf %lf\n", e.index, e.m_d, e.v_d, e.n_d, e.kmod);
        }
    }
    const KARN07_STAB* s = m.knoten.stab;
    put(o, "   %d %d %d\n", m.nw_staebe, m.nw_blech, m.nw_verbindungsmittel);
    put(o, "   %d %d %d\n", m.alpha_holz, m.alpha_blech, m.tabelle_nachkomma);
    put(o, "   %d\n", m.system_3d);
    put(o, "%d %d %d %d\n", m.blech_verf, m.blech_norm, m.blech_span, m.blech_ausn);
    put(o, "%d %d %d %d\n", m.blech_verf_g, m.blech_norm_g, m.blech_span_g, m.blech_ausn_g);
    put(o, "%d %d %d %d\n", m.blech_verf_t, m.blech_norm_t, m.blech_span_t, m.blech_ausn_t);
    put(o, "%d %d %d %d %d %d %d %d %d\n", m.show_allowd_vm_area, m.import_mat, m.import_geo,
        m.eq_all_mat, m.eq_all_vm, s[STIEL].druckstab, s[DIAGONALE_LINKS].druckstab,
        s[DIAGONALE_RECHTS].druckstab, m.methode);
    put(o, "%lf %lf %lf %lf %lf %lf %lf 96.0\n", b.limit_fem_loch, b.blech_wert, b.dx, b.dz,
        b.fem_smooth, b.lochblech_drehwinkel, b.faserwinkel);
    put(o, "%d %d %d %d %d %d %d %d %d\n", s[GURT_LINKS].druckstab, b.reserviert, b.mit_einrueck,
        m.skizze_randabstaende, m.skizze_snidef, b.fem_loch_last, b.lochblech_hersteller,
        b.lochblech_typ, m.zuganschluss);
    put(o, "  %d %d %d %d %d  %d %d 96 99 96  96.0 99.0 96.0 99.0 96.0\n", m.sni_alle, m.koor_vm,
        m.nw_vm_ausfuehrlich, b.fem_auto, m.ansicht_plus, m.zug_na1, m.zug_na4);
    put(o, "%d %d %d %d 1 1 1 1 1 1 1\n", s[GURT_LINKS].zugstab, s[STIEL].zugstab,
        s[DIAGONALE_LINKS].zugstab, s[DIAGONALE_RECHTS].zugstab);
    return o;
}

// ---------------------------------------------------------------------------
// Reading: whitespace-separated tokens, numbers without the C locale.

class Leser {
public:
    explicit Leser(FILE* f) : file(f) {}

    int zeile = 0; // layout line being read, from 1

    void neue_zeile() { ++zeile; }

    bool text(std::string& out)
    {
        out.clear();
        int c;
        do {
            c = std::fgetc(file);
        } while (c != EOF && std::isspace(c));
        if (c == EOF)
            return false;
        while (c != EOF && !std::isspace(c)) {
            if (out.size() >= size_t(PROJEKT_TOKEN_MAX))
                return false;
            out += char(c);
            c = std::fgetc(file);
        }
        if (c != EOF)
            std::ungetc(c, file);
        return true;
    }

    bool ganz(int& v)
    {
        std::string t;
        if (!text(t))
            return false;
        const char* b = t.c_str();
        if (*b == '+')
            ++b;
        auto r = std::from_chars(b, t.c_str() + t.size(), v);
        return r.ec == std::errc() && r.ptr == t.c_str() + t.size();
    }

    // nan, inf and 1e999 are read errors of their line, as "abc" is.
    bool reell(double& v)
    {
        std::string t;
        if (!text(t))
            return false;
        return Parse_Finite_Token(t.data(), t.data() + t.size(), v);
    }

    bool ganze(std::initializer_list<int*> ziele)
    {
        neue_zeile();
        for (int* z : ziele)
            if (!ganz(*z))
                return false;
        return true;
    }

    bool reelle(std::initializer_list<double*> ziele)
    {
        neue_zeile();
        for (double* z : ziele)
            if (!reell(*z))
                return false;
        return true;
    }

    // A coded text token back in 8-bit form.
    bool dos_text(std::string& out)
    {
        neue_zeile();
        if (!text(out))
            return false;
        std::vector<char> buf(out.begin(), out.end());
        buf.push_back(0);
        Decode_Blank_Codes(buf.data());
        out = buf.data();
        if (out == " ")
            out.clear();
        return true;
    }

    bool qtext(QString& out)
    {
        std::string t;
        if (!dos_text(t))
            return false;
        out = dos_to_qstring(t.c_str());
        return true;
    }

private:
    FILE* file;
};

bool read_produkt(Leser& r, SCHRAUBE_PRODUKT& p)
{
    std::string name;
    if (!r.dos_text(name))
        return false;
    Copy_String_Bounded(p.name, name.c_str(), int(sizeof p.name));
    return r.ganze({&p.nummer, &p.kopf, &p.gewinde, &p.spitze, &p.edelstahl, &p.unterlegscheibe,
                    &p.unterlegscheibe_art, &p.du_auto})
        && r.reelle({&p.d, &p.d1, &p.dk, &p.l, &p.lef_k, &p.lef_s, &p.du, &p.einschraubwinkel});
}

bool read_stab(Leser& r, KARN07_STAB& s, int v)
{
    VERBINDUNGSMITTEL& vm = s.vm;
    if (!r.ganze({&s.guete, &s.art, &s.vorhanden, &s.zweiteilig, &s.biegestab, &s.position,
                  &s.seite})
        || !r.reelle({&s.t, &s.b, &s.winkel, &s.l_blech, &s.blech_l_rechteck})
        || !r.ganze({&s.zeilen, &s.spalten, &s.nicht_orthogonal, &s.gruppieren})
        || !r.reelle({&s.a1, &s.a2, &s.a3, &s.a3_ist})
        || !r.ganze({&s.a1_min, &s.a2_min, &s.a3_min, &s.nicht_wechselseitig})
        || !r.ganze({&s.schraube_frei, &s.sondernagel_frei, &s.nagel_frei, &s.klammer_frei})
        || !r.reelle({&s.sondernagel_frei_d, &s.sondernagel_frei_l, &s.sondernagel_frei_lef,
                      &s.sondernagel_frei_dk})
        || !r.reelle({&s.nagel_frei_d, &s.nagel_frei_l, &s.nagel_frei_dk, &s.klammer_frei_d,
                      &s.klammer_frei_l, &s.klammer_frei_lef, &s.klammer_frei_br})
        || !r.reelle({&s.schraube_frei_d, &s.schraube_frei_d1, &s.schraube_frei_l,
                      &s.schraube_frei_lef, &s.schraube_frei_dk, &s.schraube_du})
        || !r.ganze({&s.spax_assy_rostfrei, &s.spax_assy_unterleg, &s.spax_assy_du_auto})
        || !r.reelle({&s.spax_assy_du, &s.spax_assy_winkel, &s.unterleg_du, &s.duebel_du})
        || !r.ganze({&s.schraube_unterleg, &s.schraube_du_auto, &s.unterleg_du_auto,
                     &s.duebel_du_auto})
        || !r.ganze({&s.sondernagel_tfkl, &s.sondernagel_tfkl_buchstabe, &s.unterleg_aktiv,
                     &s.du_auto, &vm.bolzen_index, &s.benutzerdefiniert, &s.unterleg_art}))
        return false;
    if (v <= 1000)
        s.versetzt_1d = 0;
    if (!read_produkt(r, vm.schraube_assy) || !read_produkt(r, vm.schraube_spax))
        return false;
    if (!r.reelle({&vm.d, &vm.laenge}) || !r.ganz(vm.vm_d) || !r.ganz(vm.vm_l)
        || !r.ganze({&vm.typ, &vm.vorgebohrt, &vm.vorgebohrt_12_8_1_8, &vm.fasersaettigung})
        || !r.ganze({&vm.mindestdicke_t, &vm.geharzt, &vm.rax_erhoehung, &vm.fichte_tanne_kiefer})
        || !r.ganze({&vm.douglasie, &vm.erhoehung_tafel, &vm.passbolzen, &vm.gewindestange})
        || !r.ganze({&s.reserviert, &s.mit_kh}) || !r.reell(s.faktor))
        return false;
    if (v > 53) {
        int platz[4];
        if (!r.reelle({&s.a1_gruppe}) || !r.ganz(s.anordnung_wert) || !r.ganz(s.anordnung_art)
            || !r.reell(vm.frei_fuk) || !r.ganz(vm.vm_guete) || !r.reell(vm.du)
            || !r.ganz(s.versetzt_1d) || !r.ganz(s.stab_flag) || !r.ganz(platz[0])
            || !r.ganz(platz[1]) || !r.ganz(platz[2]) || !r.ganz(platz[3]))
            return false;
        if (s.anordnung_art > 90)
            s.anordnung_art = 2;
        if (vm.frei_fuk < 100.0 && v < 999) {
            vm.frei_fuk = 600.0;
        } else if (v >= 1000) {
            int n = 0;
            if (!r.ganze({&n}) || n < 0)
                return false;
            s.loch_auswahl.clear();
            for (int i = 0; i < n; ++i) {
                int nr = 0, f1, f2, f3, f4;
                if (!r.ganze({&nr, &f1, &f2, &f3, &f4}))
                    return false;
                s.loch_auswahl.push_back(nr);
            }
        }
    } else if (vm.frei_fuk < 100.0) {
        vm.frei_fuk = 600.0;
    }
    return true;
}

bool read_model(Leser& r, KARN07_MODELL& m)
{
    int v = 0;
    if (!r.ganze({&v}))
        return false;
    for (KARN07_STAB& s : m.knoten.stab)
        if (!read_stab(r, s, v))
            return false;
    r.neue_zeile();
    for (int& stempel : m.katalog_stempel)
        if (!r.ganz(stempel))
            return false;
    KARN07_BLECH& b = m.knoten.blech;
    if (!r.ganze({&b.nkl, &b.anschlusstyp, &b.form, &b.material, &b.guete, &b.anzahl_innenbleche})
        || !r.reelle({&b.t, &b.b, &b.h, &b.einrueck, &b.netzdichte}))
        return false;
    // At least one inner plate: with none the timber part would be the whole
    // member, with -1 the split divides by zero.
    if (b.anzahl_innenbleche < 1)
        return false;

    int n = 0;
    if (!r.ganze({&n}) || n < 0)
        return false;
    std::vector<KNOTEN_SCHNITTGROESSEN> lasten;
    for (int i = 0; i < n; ++i) {
        KNOTEN_SCHNITTGROESSEN lk;
        if (!r.qtext(lk.name) || !r.ganze({&lk.klasse}))
            return false;
        for (STAB_LASTWERTE& e : lk.stab) {
            if (!r.qtext(e.bezeichnung) || !r.ganze({&e.index}) || !r.reell(e.m_d)
                || !r.reell(e.v_d) || !r.reell(e.n_d) || !r.reell(e.kmod))
                return false;
        }
        lasten.push_back(lk);
    }
    m.lasten = lasten;

    KARN07_STAB* s = m.knoten.stab;
    if (!r.ganze({&m.nw_staebe, &m.nw_blech, &m.nw_verbindungsmittel})
        || !r.ganze({&m.alpha_holz, &m.alpha_blech, &m.tabelle_nachkomma}))
        return false;
    if (v > 50) {
        if (!r.ganze({&m.system_3d})
            || !r.ganze({&m.blech_verf, &m.blech_norm, &m.blech_span, &m.blech_ausn})
            || !r.ganze({&m.blech_verf_g, &m.blech_norm_g, &m.blech_span_g, &m.blech_ausn_g})
            || !r.ganze({&m.blech_verf_t, &m.blech_norm_t, &m.blech_span_t, &m.blech_ausn_t}))
            return false;
        if (v >= 52) {
            double platz = 0.0;
            if (!r.ganze({&m.show_allowd_vm_area, &m.import_mat, &m.import_geo, &m.eq_all_mat,
                          &m.eq_all_vm, &s[STIEL].druckstab, &s[DIAGONALE_LINKS].druckstab,
                          &s[DIAGONALE_RECHTS].druckstab, &m.methode})
                || !r.reelle({&b.limit_fem_loch, &b.blech_wert, &b.dx, &b.dz, &b.fem_smooth,
                              &b.lochblech_drehwinkel, &b.faserwinkel, &platz}))
                return false;
            // Older programs wrote the filler 96 into fields that have a
            // meaning now; they read as the fields' defaults.
            if (m.eq_all_mat == 96)
                m.eq_all_mat = 0;
            if (m.eq_all_vm == 96)
                m.eq_all_vm = 0;
            if (v < 1000) {
                for (double* f : {&b.lochblech_drehwinkel, &b.faserwinkel, &b.dz, &b.dx})
                    if (*f == 96.0)
                        *f = 0.0;
                // Older files count the plate offset downwards.
                b.dz = -b.dz;
            }
            if (m.methode == 96) {
                m.methode = 1;
                for (KARN07_STAB& st : m.knoten.stab)
                    st.vm.methode = 1;
            }
            if (!r.ganze({&s[GURT_LINKS].druckstab, &b.reserviert, &b.mit_einrueck,
                          &m.skizze_randabstaende, &m.skizze_snidef, &b.fem_loch_last,
                          &b.lochblech_hersteller, &b.lochblech_typ, &m.zuganschluss}))
                return false;
            if (b.reserviert == 96)
                b.reserviert = 0;
            if (b.mit_einrueck == 96)
                b.mit_einrueck = 0;
            if (b.lochblech_hersteller == 96)
                b.lochblech_hersteller = 0;
            if (b.lochblech_typ == 96) {
                b.lochblech_typ = 57;
                b.dz = 130.0;
            }
            // The type id is the key of a perforated plate and names its
            // maker. Earlier files of this program hold the maker's id from
            // the catalogue file instead of the maker's position, which
            // would list another maker's types beside the stored type.
            if (const int i = Lochblech_Katalog().find_typ(b.lochblech_typ); i >= 0)
                b.lochblech_hersteller = Lochblech_Katalog().typen[size_t(i)].hersteller;
            if (v >= 1000) {
                int p[3];
                double q[5];
                if (!r.ganze({&m.sni_alle, &m.koor_vm, &m.nw_vm_ausfuehrlich, &b.fem_auto,
                              &m.ansicht_plus, &m.zug_na1, &m.zug_na4, &p[0], &p[1], &p[2]})
                    || !r.reell(q[0]) || !r.reell(q[1]) || !r.reell(q[2]) || !r.reell(q[3])
                    || !r.reell(q[4]))
                    return false;
            }
        }
    }
    // Older files keep one tension flag, that of the left diagonal.
    s[GURT_LINKS].zugstab = s[DIAGONALE_LINKS].zugstab;
    s[GURT_RECHTS].zugstab = s[DIAGONALE_LINKS].zugstab;
    s[STIEL].zugstab = s[DIAGONALE_LINKS].zugstab;
    s[DIAGONALE_RECHTS].zugstab = 0;
    if (v > 1004) {
        int eins[7];
        if (!r.ganze({&s[GURT_LINKS].zugstab, &s[STIEL].zugstab, &s[DIAGONALE_LINKS].zugstab,
                      &s[DIAGONALE_RECHTS].zugstab, &eins[0], &eins[1], &eins[2], &eins[3],
                      &eins[4], &eins[5], &eins[6]}))
            return false;
        s[GURT_RECHTS].zugstab = s[GURT_LINKS].zugstab;
    }
    if (v < 1002)
        Set_Fem_Default(m);
    if (v <= 1002) {
        m.zuganschluss = 0;
        m.zug_na1 = 1;
        m.zug_na4 = 0;
        for (KARN07_STAB& st : m.knoten.stab)
            st.stab_flag = 0;
    }
    // The second ASSY countersunk catalogue gained a first row: diameter
    // rows of type 15 move down by one, and the 8 mm cylinder-head screws
    // of type 14 gained two shorter lengths.
    if (m.katalog_stempel[7] == 1 && VM_Katalog_Art(15) == 2) {
        for (KARN07_STAB& st : m.knoten.stab) {
            if (st.vm.typ == 15)
                st.vm.vm_d += 1;
            else if (st.vm.typ == 14 && st.vm.vm_d == 1)
                st.vm.vm_l += 2;
        }
    }
    return true;
}

struct File_Closer {
    void operator()(FILE* f) const
    {
        if (f)
            std::fclose(f);
    }
};

} // namespace

int Write_Project_File(KARN07_MODELL& model, const char* path, int* fehler, std::string* geschrieben)
{
    int dummy = 0;
    int& grund = fehler ? *fehler : dummy;
    grund = 0;
    if (!path || !path[0]) {
        grund = ENOENT;
        return 0;
    }
    // A file the user may not write stays as it is: the rename below would
    // replace it all the same, since only the folder's permission counts.
    struct stat alt;
    const bool gibt_es = ::stat(path, &alt) == 0;
    // A folder of that name is not replaced (the rename below would fail
    // anyway, after the whole write).
    if (gibt_es && S_ISDIR(alt.st_mode)) {
        grund = EISDIR;
        return 0;
    }
    if (gibt_es && Datei_Schreibgeschuetzt(path)) {
        grund = EACCES;
        return 0;
    }
    std::string text = format_model(model);
    // The annex block and the end mark belong to the same bytes, so that
    // the caller learns exactly what the file holds.
    {
        char* block = nullptr;
        size_t laenge = 0;
        FILE* m = open_memstream(&block, &laenge);
        if (!m) {
            grund = errno ? errno : ENOMEM;
            return 0;
        }
        Write_Active_NAD_Name(m);
        std::fclose(m);
        text.append(block, laenge);
        std::free(block);
    }
    text += "0\n";

    // Write beside the old file and rename over it, so that the old file
    // survives any failure of the write.
    std::string tmp = std::string(path) + ".XXXXXX";
    std::vector<char> name(tmp.begin(), tmp.end());
    name.push_back(0);
    int fd = mkstemp(name.data());
    if (fd < 0) {
        grund = errno;
        return 0;
    }
    // The new file keeps the permissions of the one it replaces; a new
    // file gets those the user's mask allows.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, gibt_es ? (alt.st_mode & 07777) : (0666 & ~mask));
    FILE* f = fdopen(fd, "w");
    if (!f) {
        grund = errno;
        close(fd);
        unlink(name.data());
        return 0;
    }
    auto merken = [&grund](bool ok) {
        if (!ok && grund == 0)
            grund = errno ? errno : EIO;
        return ok;
    };
    errno = 0;
    bool ok = merken(std::fwrite(text.data(), 1, text.size(), f) == text.size());
    ok = ok && merken(std::fflush(f) == 0 && !std::ferror(f));
    ok = ok && merken(fsync(fileno(f)) == 0);
    ok = merken(std::fclose(f) == 0) && ok;
    if (ok)
        ok = merken(std::rename(name.data(), path) == 0);
    if (!ok) {
        unlink(name.data());
        return 0;
    }
    // Saves that were killed half-way left their temporary files.
    Reste_Entfernen(path, ".");
    if (geschrieben)
        *geschrieben = std::move(text);
    return 1;
}

int Read_Project_File(KARN07_MODELL& model, const char* path, int* line, int* fehler)
{
    if (line)
        *line = 0;
    if (fehler)
        *fehler = 0;
    std::unique_ptr<FILE, File_Closer> f(path ? std::fopen(path, "r") : nullptr);
    if (!f) {
        if (fehler)
            *fehler = path ? errno : ENOENT;
        return PROJEKT_NICHT_OFFEN;
    }
    // The system opens a folder for reading too; it is no project file and
    // cannot be opened as one.
    struct stat st;
    if (::fstat(fileno(f.get()), &st) == 0 && S_ISDIR(st.st_mode)) {
        if (fehler)
            *fehler = EISDIR;
        return PROJEKT_NICHT_OFFEN;
    }
    // Read into a copy: fields that the file does not hold keep the
    // model's values, and a file that fails half-way changes nothing.
    std::unique_ptr<KARN07_MODELL> kopie(new KARN07_MODELL(model));
    Leser r(f.get());
    errno = 0;
    if (!read_model(r, *kopie)) {
        if (line)
            *line = r.zeile;
        // A failing disk tells its own reason; a file that is cut off or
        // holds something else has none.
        if (fehler && std::ferror(f.get()))
            *fehler = errno ? errno : EIO;
        f.reset();
        ec5_params = Get_EC5_Parameters();
        ec3_params = Get_EC3_Parameters();
        ec9_params = Get_EC9_Parameters();
        return PROJEKT_LESEFEHLER;
    }
    // The file keeps a catalogue fastener by its rows and a user-defined
    // one by the member's user values: the record takes what they give.
    for (KARN07_STAB& s : kopie->knoten.stab)
        set_vm_katalogwerte(s);
    model = *kopie;
    Read_Active_NAD_Name(f.get());
    f.reset();
    ec5_params = Get_EC5_Parameters();
    ec3_params = Get_EC3_Parameters();
    ec9_params = Get_EC9_Parameters();
    return PROJEKT_GELESEN;
}

namespace {

QByteArray Pruefsumme(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromRawData(bytes.data(), static_cast<int>(bytes.size())),
                                    QCryptographicHash::Sha256);
}

// The file as it lies on the disk now. False when it is there but cannot
// be read; a missing file is known as missing.
bool Stand_Lesen(const char* pfad, PROJEKT_STAND& stand)
{
    stand = PROJEKT_STAND{};
    errno = 0;
    std::unique_ptr<FILE, File_Closer> f(std::fopen(pfad, "rb"));
    if (!f) {
        if (errno != ENOENT)
            return false;
        stand.pfad = pfad;
        return true;
    }
    QCryptographicHash summe(QCryptographicHash::Sha256);
    char stueck[1 << 16];
    size_t n;
    while ((n = std::fread(stueck, 1, sizeof stueck, f.get())) > 0)
        summe.addData(stueck, static_cast<int>(n));
    if (std::ferror(f.get()))
        return false;
    stand.pfad = pfad;
    stand.vorhanden = true;
    stand.pruefsumme = summe.result();
    return true;
}

// True when a save loses nothing: the file is as this window last read or
// wrote it, or it is gone, or nothing is known of it (the program read no
// file of this name); a file that cannot be read is left to the write,
// which says why it fails.
bool Datei_Wie_Gesehen(const PROJEKT_STAND& gesehen, const char* pfad)
{
    if (gesehen.pfad.empty() || gesehen.pfad != pfad)
        return true;
    PROJEKT_STAND jetzt;
    if (!Stand_Lesen(pfad, jetzt) || !jetzt.vorhanden)
        return true;
    return gesehen.vorhanden && gesehen.pruefsumme == jetzt.pruefsumme;
}

} // namespace

int KARN07_DATA::write_data()
{
    // Every road that writes the project file comes here: the tool bar's
    // save, the exit dialog, the import. Two windows on one component each
    // hold the input they read: without this question the later save would
    // throw away what the other one saved.
    if (!Datei_Wie_Gesehen(projekt_stand, inp_file)
        && !Ask_Frage_Box(QStringLiteral("Nachfrage"),
                          QStringLiteral("Die Eingabedatei wurde ge\u00e4ndert, seit dieses Fenster sie gelesen "
                                         "oder gespeichert hat (etwa von einem zweiten Fenster dieses Bauteils):\n")
                              + QString::fromLocal8Bit(inp_file)
                              + QStringLiteral("\nMit den Eingaben dieses Fensters \u00fcberschreiben ?")))
        return 0;

    // A file that could not be read at the start holds the user's data,
    // not the defaults the model holds now: it is kept beside the new one
    // first, and nothing is written when it cannot be kept.
    // A folder of the file's name holds nothing of the project file and is
    // never replaced: the write below refuses it and says why.
    QString aufbewahrt;
    if (eingabe_unlesbar) {
        struct stat st;
        if (::stat(inp_file, &st) == 0 && !S_ISDIR(st.st_mode)) {
            const std::string bak = std::string(inp_file) + ".bak";
            // The copy replaces an older keeping copy only once it is
            // complete: a failed copy leaves the older one.
            errno = 0;
            if (!NUVCopyFile(inp_file, bak.c_str(), 0)) {
                const int grund = errno;
                Show_Fehler_Box(QStringLiteral("Fehler"),
                                QStringLiteral("Die nicht lesbare Eingabedatei kann nicht gesichert werden; "
                                               "sie wird nicht \u00fcberschrieben.\n")
                                    + Datei_Fehler_Zeile(bak.c_str(), grund, DATEI_SCHREIBEN));
                return 0;
            }
            Reste_Entfernen(bak.c_str(), ".copy");
            aufbewahrt = QString::fromLocal8Bit(bak.c_str());
        }
    }
    int grund = 0;
    std::string geschrieben;
    if (!Write_Project_File(*this, inp_file, &grund, &geschrieben)) {
        Show_Fehler_Box(QStringLiteral("Fehler"),
                        QStringLiteral("Fehler beim Schreiben der Eingabedatei\n")
                            + Datei_Fehler_Zeile(inp_file, grund, DATEI_SCHREIBEN));
        return 0;
    }
    eingabe_unlesbar = 0;
    projekt_stand.pfad = inp_file;
    projekt_stand.vorhanden = true;
    projekt_stand.pruefsumme = Pruefsumme(geschrieben);
    if (!aufbewahrt.isEmpty())
        Show_Fehler_Box(QStringLiteral("Hinweis"), QStringLiteral("Die nicht lesbare Eingabedatei wurde als ")
                                                       + aufbewahrt + QStringLiteral(" aufbewahrt."));
    emit data_saved();
    return 1;
}

int KARN07_DATA::read_data()
{
    int line = 0;
    int grund = 0;
    // Taken before the file is read: should it change in between, the
    // first save asks rather than overwrite it unseen.
    Stand_Lesen(inp_file, projekt_stand);
    int r = Read_Project_File(*this, inp_file, &line, &grund);
    // A file that is there but cannot be read is the user's data: the
    // first save keeps it aside (write_data).
    struct stat st;
    eingabe_unlesbar = r != PROJEKT_GELESEN && ::stat(inp_file, &st) == 0 ? 1 : 0;
    if (r == PROJEKT_NICHT_OFFEN) {
        Show_Fehler_Box(QStringLiteral("Fehler"), QStringLiteral("Fehler beim Oeffnen der Eingabedatei\n")
                                                      + Datei_Fehler_Zeile(inp_file, grund, DATEI_LESEN));
        return 0;
    }
    if (r == PROJEKT_LESEFEHLER) {
        const QString zeile = grund ? Datei_Fehler_Zeile(inp_file, grund, DATEI_LESEN)
                                    : QString::fromLocal8Bit(inp_file)
                                          + QStringLiteral(": Datei unvollst\u00e4ndig oder fehlerhaft");
        Show_Fehler_Box(QStringLiteral("Fehler"),
                        QStringLiteral("Fehler beim Lesen der Eingabedatei in Zeile ") + QString::number(line)
                            + QStringLiteral("\n") + zeile);
        return 0;
    }
    return 1;
}
