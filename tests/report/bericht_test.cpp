#include "report/bericht.h"
#include "verification/verifikation.h"

#include "annex/nad.h"
#include "model/karn07data.h"
#include "model/projektdatei.h"
#include "core/startup.h"
#include "core/ttool.h"
#include "outputlist/iulxwrt.h"

#include "platform/dateifehler.h"

#include <gtest/gtest.h>

#include <QString>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Lies(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What a writer call put into a document, as bytes.
template <class F> std::string Schreibe(F&& schreiben)
{
    FILE* f = std::tmpfile();
    schreiben(f);
    std::fflush(f);
    std::rewind(f);
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    std::fclose(f);
    return out;
}

std::string Temp_Pfad(const char* name)
{
    char dir[] = "/tmp/karn07_bericht_XXXXXX";
    const char* d = mkdtemp(dir);
    return std::string(d ? d : "/tmp") + "/" + name;
}

// Positions of the texts in order; npos at the first one missing.
size_t In_Reihenfolge(const std::string& doc, const std::vector<std::string>& texte, std::string* fehlt)
{
    size_t pos = 0;
    for (const std::string& t : texte) {
        const size_t p = doc.find(t, pos);
        if (p == std::string::npos) {
            *fehlt = t;
            return std::string::npos;
        }
        pos = p + t.size();
    }
    return pos;
}

struct Box {
    int art = -1;
    QString titel;
    QString text;
    int anzahl = 0;
};
Box& Letzte_Box()
{
    static Box b;
    return b;
}
void Box_Merken(int art, const QString& titel, const QString& text)
{
    Box& b = Letzte_Box();
    b.art = art;
    b.titel = titel;
    b.text = text;
    ++b.anzahl;
}

// ---------------------------------------------------------------------------
// Verdicts: the check lines at 1.005, the summary at 1.009.

TEST(BerichtUrteil, PruefzeileBeiderseitsDerGrenze)
{
    struct Case {
        double u;
        const char* zahl_und_zeichen; // as printed with two decimals
        bool erfuellt;
    } cases[] = {
        {1.005, "= 1.00 \xF3 1", true},   // exactly the limit: satisfied, 1.005 -> "1.00"
        {1.0051, "= 1.01 > 1", false},    // just above: 1.0051 rounds to "1.01"
        {0.0, "= 0.00 \xF3 1", true},
    };
    for (const Case& c : cases) {
        Bericht_Pruefungen_Zuruecksetzen();
        const std::string doc = Schreibe([&](FILE* f) { print_pruefzeile(f, "des Stabes", c.u); });
        SCOPED_TRACE(c.u);
        EXPECT_NE(doc.find("Maximale Ausnutzung des Stabes U\xCE\\max\xCEr "), std::string::npos);
        EXPECT_NE(doc.find(c.zahl_und_zeichen), std::string::npos) << doc;
        EXPECT_EQ(doc.find("\xCE" "bNachweis erf\x81llt") != std::string::npos, c.erfuellt);
        EXPECT_EQ(doc.find("\xCE" "bNachweis nicht erf\x81llt") != std::string::npos, !c.erfuellt);
        // The "!!" mark in the margin only for a failed check.
        EXPECT_EQ(doc.find("\xCE" "b!!") != std::string::npos, !c.erfuellt);
        EXPECT_EQ(Bericht_Nachweis_Nicht_Erfuellt(), c.erfuellt ? 0 : 1);
    }
}

// No number is no proof either way: a utilisation that is not finite is
// not printed ("nan", "inf") and not compared (-inf passed "<= 1"); the line
// says that the check was not carried out, and why, and fails the node.
TEST(BerichtUrteil, PruefzeileOhneEndlicheAusnutzung)
{
    for (double u : {double(NAN), double(INFINITY), -double(INFINITY)}) {
        Bericht_Pruefungen_Zuruecksetzen();
        const std::string doc = Schreibe([&](FILE* f) { print_pruefzeile(f, "des Stabes", u); });
        SCOPED_TRACE(u);
        EXPECT_NE(doc.find("Ausnutzung des Stabes nicht ermittelt => \xCE" "bNachweis nicht gef\x81hrt"),
                  std::string::npos) << doc;
        EXPECT_NE(doc.find(NW_TEXT_NICHT_ENDLICH), std::string::npos) << doc;
        EXPECT_EQ(doc.find("nan"), std::string::npos) << doc;
        EXPECT_EQ(doc.find("inf"), std::string::npos) << doc;
        EXPECT_EQ(doc.find("erf\x81llt"), std::string::npos) << doc;
        EXPECT_NE(doc.find("\xCE" "b!!"), std::string::npos);
        EXPECT_EQ(Bericht_Nachweis_Nicht_Erfuellt(), 1);
    }
}

TEST(BerichtUrteil, ZusammenfassungFolgtDenPruefzeilen)
{
    struct Case {
        double u;
        double pruefzeile;  // utilisation of one check line before, < 0 none
        int blech_fehler;
        const char* zahl;
        bool ok;
    } cases[] = {
        {1.009, -1, 0, "= 1.009 \xF3 1", true},     // the summary's own tolerance
        {1.0091, -1, 0, "= 1.009 > 1", false},      // above it: three decimals still read 1.009
        {1.007, 1.007, 0, "= 1.007 > 1", false},    // a check line said "nicht erfuellt"
        {1.005, 1.005, 0, "= 1.005 \xF3 1", true},  // the check line held: so does the total
        {0.4, -1, 3, "= 0.400, Nachweis Knotenblech nicht gef\x81hrt", false},
        // The plate not analysed beside a failed check: both are said.
        {1.2, 1.2, 3, "= 1.200 > 1, Nachweis Knotenblech nicht gef\x81hrt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.u);
        Bericht_Pruefungen_Zuruecksetzen();
        const std::string doc = Schreibe([&](FILE* f) {
            if (c.pruefzeile >= 0)
                print_pruefzeile(f, "des Stabes", c.pruefzeile);
            if (c.blech_fehler)
                Bericht_Blech_Fehlgeschlagen(c.blech_fehler);
            print_zusammenfassung(f, c.u);
        });
        EXPECT_NE(doc.find("Zusammenfassung"), std::string::npos);
        EXPECT_NE(doc.find(std::string("Gesamtausnutzung aller Nachweise u\xCE\\max,Ges\xCEr\xCE" "b ") + c.zahl),
                  std::string::npos)
            << doc;
        const std::string ok = std::string(farbe_gruen()) + "\xCEHok." + farbe_standard();
        const std::string nicht = std::string(farbe_rot()) + "\xCEHnicht ok. !!" + farbe_standard();
        EXPECT_EQ(doc.find(ok) != std::string::npos, c.ok);
        EXPECT_EQ(doc.find(nicht) != std::string::npos, !c.ok);
    }
    EXPECT_EQ(print_zusammenfassung(nullptr, 0.5), 0);
}

// ---------------------------------------------------------------------------
// Shared texts.

TEST(BerichtTexte, FarbenUndUrteile)
{
    EXPECT_STREQ(farbe_gruen(), "\xCE{C 1 0 160 0}");
    EXPECT_STREQ(farbe_rot(), "\xCE{C 1 230 0 0}");
    EXPECT_STREQ(farbe_standard(), "\xCE{C 768}");
    EXPECT_STREQ(text_ok(), "\xCE{C 1 0 160 0}\xCEHok.\xCE{C 768}");
    EXPECT_STREQ(text_nicht_ok(), "\xCE{C 1 230 0 0}\xCEHnicht ok. !!\xCE{C 768}");
}

TEST(BerichtTexte, NutzungsklasseUndStabname)
{
    struct Case {
        int i;
        const char* nkl;
        const char* stab;
    } cases[] = {
        {-1, "undefiniert", ""},
        {0, "undefiniert", "Gurt links"},
        {1, "Nutzungsklasse 1", "Gurt rechts"},
        {3, "Nutzungsklasse 3", "Diagonale links"},
        {4, "undefiniert", "Diagonale rechts"},
        {5, "undefiniert", ""},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(text_nutzungsklasse(c.i), c.nkl) << c.i;
        EXPECT_EQ(text_stabname(c.i), QString::fromLatin1(c.stab)) << c.i;
    }
}

TEST(BerichtTexte, NormDesVerbindungsmittels)
{
    EC5_PARAMETER* gesichert = ec5_params;
    KARN07_STAB s;
    KARN07_BLECH b;
    ec5_params = nullptr;
    EXPECT_STREQ(text_norm_vm(s, b), "DIN 1052, Anhang G.2");
    EXPECT_STREQ(text_fv_r(), "R\xCE\\");
    static EC5_PARAMETER p;
    ec5_params = &p;
    s.art = 0;
    b.material = 12; // steel plate
    EXPECT_STREQ(text_norm_vm(s, b), "DIN EN 1995-1-1, 8.2.3");
    b.material = 0; // timber on timber
    EXPECT_STREQ(text_norm_vm(s, b), "DIN EN 1995-1-1, 8.2.2");
    s.art = 16; // aluminium member part
    EXPECT_STREQ(text_norm_vm(s, b), "DIN EN 1995-1-1, 8.2.3");
    EXPECT_STREQ(text_fv_r(), "F\xCE\\v,R");
    ec5_params = gesichert;
}

TEST(BerichtTexte, ProzentImBenutzertext)
{
    EXPECT_EQ(Bericht_Text_Prozent("50% Schnee"), "50%% Schnee");
    EXPECT_EQ(Bericht_Text_Prozent("%s%d"), "%%s%%d");
    EXPECT_EQ(Bericht_Text_Prozent(nullptr), "");
}

TEST(BerichtTexte, BildnameDerStabanordnung)
{
    struct Case {
        int seite;
        int stiel, dl, dr;
        const char* name;
    } cases[] = {
        {0, 0, 0, 0, "snidef_Glinks_Grechts.bmp"},
        {0, 1, 0, 0, "snidef_Gges_Stiel.bmp"},
        {1, 1, 1, 1, "snidef_Geins_links_Stiel_Dlinks_Drechts.bmp"},
        {2, 0, 0, 1, "snidef_Geins_rechts_Drechts.bmp"},
        {1, 0, 0, 0, "snidef_Geins_links.bmp"},
    };
    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
    Init_Model_Defaults(*m);
    for (const Case& c : cases) {
        m->knoten.stab[0].seite = c.seite;
        m->knoten.stab[STIEL].vorhanden = c.stiel;
        m->knoten.stab[DIAGONALE_LINKS].vorhanden = c.dl;
        m->knoten.stab[DIAGONALE_RECHTS].vorhanden = c.dr;
        EXPECT_STREQ(snidef_bildname(*m), c.name);
    }
}

TEST(BerichtTexte, Bildblock)
{
    const std::string doc = Schreibe([](FILE* f) { print_showgrafic_bild(f, "snidef_Gges.bmp", 5, 3); });
    EXPECT_EQ(doc, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5.000000 0 3.000000\n"
                   "27 0 3.000000 %FONT%\\snidef_Gges.ocm\n-1\n");
    EXPECT_EQ(Schreibe([](FILE* f) { print_showgrafic_bild(f, "", 5, 3); }), "");
    print_showgrafic_bild(nullptr, "a.bmp", 5, 3); // no file: nothing, no crash
}

// ---------------------------------------------------------------------------
// The fixed node: a continuous steel-plated chord at 0 degrees with a post,
// four bolts M12 on each, one load combination, results filled by hand.

std::unique_ptr<KARN07_MODELL> Fester_Knoten()
{
    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
    Init_Model_Defaults(*m);
    KARN07_STAB* s = m->knoten.stab;
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        s[k].winkel = 0.0;
        s[k].vm.typ = 30;
        s[k].vm.d = 12.0;
        s[k].vm.vm_guete = 24; // FK 4.8
        s[k].vm.methode = 1;
        s[k].vm.scherigkeit = 2;
    }
    s[GURT_LINKS].zweiteilig = 0;
    s[GURT_LINKS].seite = 0;
    s[STIEL].winkel = 90.0;
    s[DIAGONALE_LINKS].vorhanden = 0;
    s[DIAGONALE_RECHTS].vorhanden = 0;
    KARN07_BLECH& b = m->knoten.blech;
    b.form = 0;
    b.anschlusstyp = 1;
    b.material = 12;
    b.t = 8.0;
    b.b = 600.0;
    b.h = 300.0;
    m->koor_vm = 0;
    m->sni_alle = 1;
    m->nw_verbindungsmittel = 1;
    m->nw_staebe = 1;
    m->nw_blech = 0;
    m->nw_vm_ausfuehrlich = 0;
    m->tabelle_nachkomma = 2;
    KNOTEN_SCHNITTGROESSEN g;
    g.name = QString::fromUtf8("LK 1: 100% Schnee");
    g.klasse = 3;
    g.stab[GURT_LINKS].n_d = -20.0;
    g.stab[GURT_RECHTS].n_d = -20.0;
    g.stab[STIEL].n_d = 10.0;
    m->lasten = {g};
    // Results as the checks would leave them.
    s[GURT_LINKS].nw_vm_max.max_ausnutzung = 0.62;
    s[STIEL].nw_vm_max.max_ausnutzung = 1.0051;
    s[GURT_LINKS].nw_holz_max.max_ausnutzung = 0.25;
    s[GURT_RECHTS].nw_holz_max.max_ausnutzung = 0.25;
    s[STIEL].nw_holz_max.max_ausnutzung = 0.11;
    m->max_ausnutzung = 1.0051;
    return m;
}

TEST(BerichtDokument, EingabedatenOhneBerechnung)
{
    auto m = Fester_Knoten();
    const std::string pfad = Temp_Pfad("K_01.ulx");
    std::strcpy(short_title, " Knoten A");
    ASSERT_EQ(Bericht_Schreiben(*m, pfad.c_str(), 1, nullptr), 0);
    const std::string doc = Lies(pfad);
    // The contents block opens the document, before any layout of the text.
    EXPECT_NE(doc.find("#CONTENTS\n  Knoten A \n"), std::string::npos);
    EXPECT_NE(doc.find("Allgemeiner Holzsto\xE1\xCEr nach EC 5"), std::string::npos);
    EXPECT_EQ(doc.find("nach EC 3"), std::string::npos);
    EXPECT_NE(doc.find("Eingabedaten"), std::string::npos);
    EXPECT_NE(doc.find("Lastkombinationen (Bemessungsschnittgr\x94\xE1" "en)"), std::string::npos);
    EXPECT_EQ(doc.find("Ergebnisse"), std::string::npos);
    EXPECT_EQ(doc.find("Zusammenfassung"), std::string::npos);
    // The load-combination name is the user's text: its percent sign stays.
    EXPECT_NE(doc.find("LK 1: 100% Schnee, KLED: kurz"), std::string::npos);
}

TEST(BerichtDokument, FesterKnotenByteFuerByte)
{
    auto m = Fester_Knoten();
    static EC5_PARAMETER p; // an annex set other than the German one
    EC5_PARAMETER* gesichert = ec5_params;
    ec5_params = &p;
    // Input data, the results frame and the summary; the check sections
    // have their own tests. The chord's 2 x 2 bolts sit at x = +-a1/2 = +-20,
    // y = +-a2/2 = +-16 about the node, so x_s = y_s = 0 and
    // I_p = 4 (20^2 + 16^2) = 2624 mm^2; the plate outline is the 600 x 300
    // rectangle about the node, corners (+-300, +-150); the load table's
    // gamma is 1.30 for C24 and its k_mod the combination's 0.800; the sum
    // row resolves the entries at the members' angles (chord left 0, right
    // 180, post 90): SumH = -20 + 20 + 10 cos90 = 0.00 kN, SumV = 10 sin90
    // = 10.00 kN, SumM = 0.00 kNm, under the code page's sigma 0xB2.
    // Bolts cite n_ef after EN 1995-1-1 8.5.1.1(4). The views at their true
    // scale: the plate 600 mm wide at 0.02 cm per mm is 12 cm = 120 mm on
    // paper, 1:5.
    m->nw_verbindungsmittel = 0;
    m->nw_staebe = 0;
    m->max_ausnutzung = 0.62;
    const std::string pfad = Temp_Pfad("K_01.ulx");
    std::strcpy(short_title, " Knoten A");
    // The stored results are printed as they are.
    ASSERT_EQ(Bericht_Schreiben(*m, pfad.c_str(), 0, nullptr), 1);
    ec5_params = gesichert;
    const std::string doc = Lies(pfad);
    const std::string golden = std::string(KARN07_TEST_DIR) + "/data/fester_knoten.ulx";
    if (const char* ziel = std::getenv("KARN07_WRITE_GOLDEN")) {
        std::ofstream out(ziel, std::ios::binary);
        out << doc;
    }
    EXPECT_EQ(doc, Lies(golden));
}

TEST(BerichtDokument, UnvollstaendigGeschriebenesDokumentBleibtNichtStehen)
{
    const std::string pfad = Temp_Pfad("K_01.ulx");
    {
        std::ofstream alt(pfad, std::ios::binary);
        alt << "ALTES DOKUMENT " << std::string(4000, 'x');
    }
    auto m = Fester_Knoten();
    // A file-size limit makes the writes fail part-way, as a full disk would.
    struct rlimit alt_limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &alt_limit), 0);
    struct rlimit klein = alt_limit;
    klein.rlim_cur = 256;
    void (*alt_signal)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
    const int r = Bericht_Schreiben(*m, pfad.c_str(), 0, nullptr);
    setrlimit(RLIMIT_FSIZE, &alt_limit);
    signal(SIGXFSZ, alt_signal);
    EXPECT_EQ(r, -1);
    EXPECT_NE(access(pfad.c_str(), F_OK), 0) << "a stale or half document was left";
    // The reason is kept for the message: the file grew beyond the limit.
    EXPECT_EQ(Bericht_Schreibfehler(), EFBIG);

    // A folder that does not exist: nothing is written, the result says so.
    EXPECT_EQ(Bericht_Schreiben(*m, "/nonexistent-karn07/K_01.ulx", 0, nullptr), -1);

    // The preview and print find no document and say so instead of showing
    // one: the text as it stands, then the file and the reason on a line of
    // their own. Once the box named neither.
    Set_Bericht_Box_Handler(Box_Merken);
    Copy_String_Bounded(list_file, "/nonexistent-karn07/K_01.ulx", DATEINAME_MAX);
    for (void (KARN07_DATA::*aktion)() : {&KARN07_DATA::Print_UlxView, &KARN07_DATA::Print_UlxPrint}) {
        Letzte_Box() = Box();
        (karn07_data.*aktion)();
        EXPECT_EQ(Letzte_Box().titel, QStringLiteral("ABBRUCH"));
        EXPECT_EQ(Letzte_Box().text, QString::fromUtf8("Die Druckliste kann nicht erzeugt werden!\n"
                                                       "/nonexistent-karn07/K_01.ulx: Datei oder Ordner nicht "
                                                       "vorhanden"));
    }
    Set_Bericht_Box_Handler(nullptr);
}

TEST(BerichtDokument, ErfolgreichesSchreibenErsetztDasAlteDokument)
{
    const std::string pfad = Temp_Pfad("K_01.ulx");
    {
        std::ofstream alt(pfad, std::ios::binary);
        alt << "ALTES DOKUMENT";
    }
    auto m = Fester_Knoten();
    ASSERT_EQ(Bericht_Schreiben(*m, pfad.c_str(), 1, nullptr), 0);
    const std::string doc = Lies(pfad);
    EXPECT_EQ(doc.find("ALTES DOKUMENT"), std::string::npos);
    EXPECT_EQ(doc.compare(0, 10, "#CONTENTS\n") == 0 || doc.find("#CONTENTS\n") != std::string::npos, true);
}

// The fixed node on a plate large enough for the post's bolts (800 x 800,
// 200 above the node, the post's bolts 205 above it), so that the checks
// can run.
std::unique_ptr<KARN07_MODELL> Rechenbarer_Knoten()
{
    auto m = Fester_Knoten();
    KARN07_STAB& p = m->knoten.stab[STIEL];
    p.nicht_orthogonal = 0;
    p.a3_min = 0;
    p.a3 = 205;
    m->knoten.blech.b = 800.0;
    m->knoten.blech.h = 800.0;
    m->knoten.blech.dz = 200.0;
    m->ergebnisse_gueltig = 0;
    return m;
}

// A node whose plausibility check fails is not calculated: the report has
// no results, and its summary says the checks could not be carried out,
// with the check's message, never "ok".
TEST(BerichtDokument, UnplausiblerKnotenHatKeineErgebnisse)
{
    auto m = Rechenbarer_Knoten();
    m->knoten.stab[STIEL].spalten = 0;
    const std::string pfad = Temp_Pfad("K_01.ulx");
    ASSERT_EQ(Bericht_Schreiben(*m, pfad.c_str(), 0, Bericht_Berechnen), CAL_NACHWEISE_UNPLAUSIBEL);
    const std::string doc = Lies(pfad);
    EXPECT_EQ(doc.find("Ergebnisse"), std::string::npos);
    EXPECT_EQ(doc.find("Nachweis erf\x81llt"), std::string::npos);
    EXPECT_EQ(doc.find("\xCEHok."), std::string::npos);
    EXPECT_NE(doc.find("Die Nachweise konnten nicht gef\x81hrt werden \x88 "), std::string::npos);
    EXPECT_NE(doc.find("\xCEHnicht ok. !!"), std::string::npos);
    EXPECT_NE(doc.find("Fehler! zu wenig Verbindungsmittel im Stiel"), std::string::npos);

    // The same node made plausible again is calculated and gets its results.
    m = Rechenbarer_Knoten();
    ASSERT_EQ(Bericht_Schreiben(*m, pfad.c_str(), 0, Bericht_Berechnen), 0);
    EXPECT_NE(Lies(pfad).find("Ergebnisse"), std::string::npos);
}

// Writing the report reads the model: the fastener groups the check built
// and the load entries stay as they were (the right diagonal's group was
// once rebuilt at its turned angle).
TEST(BerichtDokument, BerichtAendertDasModellNicht)
{
    auto m = Rechenbarer_Knoten();
    KARN07_STAB* s = m->knoten.stab;
    s[DIAGONALE_RECHTS] = s[STIEL];
    s[DIAGONALE_RECHTS].position = DIAGONALE_RECHTS;
    s[DIAGONALE_RECHTS].winkel = 45.0;
    m->ergebnisse_gueltig = 0;
    std::string meldung;
    ASSERT_EQ(Cal_Nachweise_Geprueft(*m, 1, &meldung), 0) << meldung;
    struct Gruppe {
        double xs, ys, ip, e_laengs, e_quer, phi;
        size_t kraefte;
    };
    auto stand = [&] {
        std::vector<Gruppe> g;
        for (const KARN07_STAB& st : m->knoten.stab)
            g.push_back({st.vm_gruppe.xs, st.vm_gruppe.ys, st.vm_gruppe.ip, st.vm_gruppe.e_laengs,
                         st.vm_gruppe.e_quer, st.vm_gruppe.phi, st.vm_gruppe.kraefte.size()});
        return g;
    };
    const std::vector<Gruppe> vorher = stand();
    const KNOTEN_SCHNITTGROESSEN lk = m->lasten[0];
    const std::string pfad = Temp_Pfad("K_01.ulx");
    ASSERT_EQ(Bericht_Schreiben(*m, pfad.c_str(), 0, Bericht_Berechnen), 1);
    const std::vector<Gruppe> nachher = stand();
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(nachher[k].xs, vorher[k].xs);
        EXPECT_EQ(nachher[k].ys, vorher[k].ys);
        EXPECT_EQ(nachher[k].ip, vorher[k].ip);
        EXPECT_EQ(nachher[k].e_laengs, vorher[k].e_laengs);
        EXPECT_EQ(nachher[k].e_quer, vorher[k].e_quer);
        EXPECT_EQ(nachher[k].phi, vorher[k].phi);
        EXPECT_EQ(nachher[k].kraefte, vorher[k].kraefte);
    }
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        EXPECT_EQ(m->lasten[0].stab[k].winkel, lk.stab[k].winkel);
        EXPECT_EQ(m->lasten[0].summen[k], lk.summen[k]);
    }
}

TEST(BerichtDokument, FehlgeschlagenesBlechIstNichtOk)
{
    auto m = Fester_Knoten();
    m->nw_blech = 1;
    m->fem_fehler = 4;
    m->max_ausnutzung = 0.62;
    m->knoten.stab[STIEL].nw_vm_max.max_ausnutzung = 0.5;
    const std::string pfad = Temp_Pfad("K_01.ulx");
    ASSERT_EQ(Bericht_Schreiben(*m, pfad.c_str(), 0, nullptr), 1);
    const std::string doc = Lies(pfad);
    EXPECT_NE(doc.find("Nachweis konnte nicht gef\x81hrt werden, Fehler-Nr.: 4"), std::string::npos);
    EXPECT_NE(doc.find("\xCEHnicht ok. !!"), std::string::npos);
    EXPECT_EQ(doc.find("\xCEHok."), std::string::npos);
}

// ---------------------------------------------------------------------------
// Fastener descriptions.

TEST(BerichtVerbindungsmittel, ProduktnameMitProzent)
{
    auto m = Fester_Knoten();
    KARN07_STAB& s = m->knoten.stab[STIEL];
    s.vm.typ = 44; // user SPAX screw
    std::snprintf(s.vm.schraube_spax.name, sizeof s.vm.schraube_spax.name, "%-26s", "Spax 100%d  Sonder");
    const std::string doc = Schreibe([&](FILE* f) { print_vm_text(f, *m, s); });
    // Blank runs collapse to one, the percent sign is printed as typed.
    EXPECT_NE(doc.find("Spax 100%d Sonder("), std::string::npos) << doc;
}

TEST(BerichtVerbindungsmittel, Grenzfaelle)
{
    struct Case {
        int typ;
        double winkel_a;  // staple back to grain
        double du;        // washer
        int unterleg;
        const char* erwartet;
        const char* nicht;
    } cases[] = {
        {1, 30.0, -1, 0, "= 30.0 \xF8 >= 30\xF8 => keine Abminderung", "mit 0,7"},
        {1, 29.9, -1, 0, "= 29.9 \xF8 < 30\xF8 => Abminderung gem.", "keine Abminderung"},
        {30, 0, 1.0, 1, "Bolzen 12 mm", "Unterlegscheibe"},     // exactly 1 mm: no washer line
        {30, 0, 1.5, 1, "Unterlegscheibe d = 2 mm", "Passbolzen"}, // 1.5 -> "%.0lf" "2"
        {2, 0, -1, 0, "im Gewindeteil auf 50% abgem.", "50%%"},
    };
    auto m = Fester_Knoten();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.erwartet);
        KARN07_STAB& s = m->knoten.stab[STIEL];
        s.vm.typ = c.typ;
        s.vm.winkel_a = c.winkel_a;
        s.vm.du = c.du;
        s.unterleg_aktiv = c.unterleg;
        const std::string doc = Schreibe([&](FILE* f) { print_vm_text(f, *m, s); });
        EXPECT_NE(doc.find(c.erwartet), std::string::npos) << doc;
        EXPECT_EQ(doc.find(c.nicht), std::string::npos) << doc;
    }
}

// The grade "fuk frei" has no name: the description gives the tensile
// strength the user entered, which the check takes (as in the spin box,
// one decimal at most), and never "?????". A named grade keeps its name.
TEST(BerichtVerbindungsmittel, FukFreiNenntDieZugfestigkeit)
{
    struct Case {
        int typ;
        int guete;
        double fuk;
        const char* erwartet;
    } cases[] = {
        {2, -99, 800.0, " f\xCE\\u,k\xCEr = 800 N/mm\xCE/2\xCEr\xCEr\n"},      // wood screw
        {2, 27, 800.0, " FK 8.8\xCEr\n"},
        {30, -99, 812.5, "Bolzen 12 mm, f\xCE\\u,k\xCEr = 812.5 N/mm\xCE/2\xCEr \xCEr\n"},
        {30, 23, 812.5, "Bolzen 12 mm, FK 4.6 \xCEr\n"},
        {29, -99, 360.0, "mm, f\xCE\\u,k\xCEr = 360 N/mm\xCE/2\xCEr\n"},          // dowel
        {25, -99, 640.0, ", f\xCE\\u,k\xCEr = 640 N/mm\xCE/2\xCEr\xCEr\n"},        // its bolt
    };
    auto m = Fester_Knoten();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.typ) + " " + std::to_string(c.guete));
        KARN07_STAB& s = m->knoten.stab[STIEL];
        s.vm.typ = c.typ;
        s.vm.vm_guete = c.guete;
        s.vm.frei_fuk = c.fuk;
        s.unterleg_aktiv = 0;
        const std::string doc = Schreibe([&](FILE* f) { print_vm_text(f, *m, s); });
        EXPECT_NE(doc.find(c.erwartet), std::string::npos) << doc;
        EXPECT_EQ(doc.find("?????"), std::string::npos) << doc;
    }
}

TEST(BerichtBlech, DrehwinkelGrenze)
{
    struct Case {
        double winkel;
        bool zeile;
    } cases[] = {{0.0001, false}, {0.0002, true}, {30.0, true}};
    auto m = Fester_Knoten();
    for (const Case& c : cases) {
        m->knoten.blech.lochblech_drehwinkel = c.winkel;
        const std::string doc = Schreibe([&](FILE* f) { print_eingabedaten(f, *m); });
        EXPECT_EQ(doc.find("Blech um") != std::string::npos, c.zeile) << c.winkel;
        if (c.winkel == 0.0002)
            EXPECT_NE(doc.find("\xCE" "bBlech um 0\xF8 zur x-Achse gedreht"), std::string::npos);
    }
}

// The member table of the input data lists every member the node has: a
// chord in two parts with its right part at 172 degrees gets a row for that
// part, a continuous chord only its one row.
TEST(BerichtEingabe, StabtabelleMitRechtemGurtteil)
{
    struct Case {
        int zweiteilig;
        bool rechts;
    } cases[] = {{1, true}, {0, false}};
    for (const Case& c : cases) {
        auto m = Fester_Knoten();
        KARN07_STAB* s = m->knoten.stab;
        s[GURT_LINKS].zweiteilig = c.zweiteilig;
        s[GURT_LINKS].winkel = 8.0;
        s[GURT_RECHTS].winkel = 172.0;
        const std::string doc = Schreibe([&](FILE* f) { print_eingabedaten(f, *m); });
        const size_t von = doc.find("Angeschlossene St\x84" "be");
        ASSERT_NE(von, std::string::npos);
        const size_t bis = doc.find("Verbindungsmittel", von);
        ASSERT_NE(bis, std::string::npos);
        const std::string tabelle = doc.substr(von, bis - von);
        EXPECT_EQ(tabelle.find("Gurt rechts") != std::string::npos, c.rechts) << tabelle;
        EXPECT_EQ(tabelle.find("172") != std::string::npos, c.rechts) << tabelle;
        EXPECT_NE(tabelle.find("Stiel"), std::string::npos) << tabelle;
    }
}

// ---------------------------------------------------------------------------
// The example component after a full calculation.

TEST(BerichtBeispiel, StrukturNachVollerBerechnung)
{
    const std::string projekt = std::string(KARN07_SOURCE_DIR) + "/examples/knoten1/work/POS1_01.inp";
    KARN07_MODELL& m = karn07_data;
    Init_Model_Defaults(m);
    ASSERT_EQ(Read_Project_File(m, projekt.c_str(), nullptr), PROJEKT_GELESEN);
    Get_EC5_Parameters();
    m.ergebnisse_gueltig = 0;
    const std::string pfad = Temp_Pfad("POS1_01.ulx");
    Copy_String_Bounded(list_file, pfad.c_str(), DATEINAME_MAX);
    const int r = karn07_data.Calculate_Print_Results();
    EXPECT_EQ(r, 0); // calculated now
    const std::string doc = Lies(pfad);
    ASSERT_FALSE(doc.empty());
    EXPECT_EQ(doc.find("#CONTENTS\n"), doc.find("#CONTENTS"));
    std::vector<std::string> reihe = {
        "#CONTENTS\n", "Allgemeiner Holzsto\xE1\xCEr nach EC 5", "Eingabedaten", "Allgemeine Angaben",
        "Knotenblech", "Angeschlossene St\x84" "be", "Verbindungsmittel", "Gurt links", "Gurt rechts",
        "Stiel", "Diagonale links", "Diagonale rechts", "Lastkombinationen (Bemessungsschnittgr\x94\xE1" "en)",
        "Ergebnisse alle Lastfallkombinationen", "Verbindungsmittel Gurt links",
        "Verbindungsmittel Gurt rechts", "Verbindungsmittel Stiel", "Verbindungsmittel Diagonale links",
        "Verbindungsmittel Diagonale rechts", "Ergebnisse St\x84" "be", "Ergebnisse Knotenblech",
        "Lochleibungskr\x84" "fte Gurt links", "Lochleibungskr\x84" "fte Gurt rechts",
        "Lochleibungskr\x84" "fte Stiel", "Lochleibungskr\x84" "fte Diagonale links",
        "Lochleibungskr\x84" "fte Diagonale rechts", "Zusammenfassung", "Gesamtausnutzung aller Nachweise"};
    std::string fehlt;
    EXPECT_NE(In_Reihenfolge(doc, reihe, &fehlt), std::string::npos) << "missing or out of order: " << fehlt;
    // Both load combinations of the example get their table.
    EXPECT_NE(doc.find("Eigengewicht + Schnee, KLED: kurz"), std::string::npos);
    EXPECT_NE(doc.find("Eigengewicht + Wind, KLED: sehr kurz"), std::string::npos);
    // The results are valid now: a second report does not recalculate.
    EXPECT_EQ(karn07_data.Calculate_Print_Results(), 1);
}

// ---------------------------------------------------------------------------
// Plan export.

TEST(BerichtPlan, WerkzeugNichtStartbarWirdGemeldet)
{
    const std::string leer = Temp_Pfad("");
    const char* alt = std::getenv("EXEC");
    const std::string alt_wert = alt ? alt : "";
    setenv("EXEC", leer.c_str(), 1);
    QString fehler;
    // One message, in the program's words: the tool, then its path with the
    // reason as every file message gives it; the start adds none of its own
    // (no "Das Programm ... kann nicht gestartet werden: No such file ...").
    const std::string programm = NUV_Program_Path(leer.c_str(), "Vandorik.exe");
    testing::internal::CaptureStderr();
    EXPECT_EQ(start_planbearbeitung("POS1", nullptr, &fehler), 0);
    const std::string konsole = testing::internal::GetCapturedStderr();
    EXPECT_EQ(konsole.find("kann nicht gestartet werden"), std::string::npos) << konsole;
    EXPECT_EQ(fehler.toStdString(), "Das Werkzeug zur Planbearbeitung (Vandorik) kann nicht gestartet werden:\n" +
                                        programm + ": Datei oder Ordner nicht vorhanden");

    unsetenv("EXEC");
    fehler.clear();
    EXPECT_EQ(run_planbearbeitung("POS1", &fehler), 0);
    EXPECT_TRUE(fehler.contains(QStringLiteral("EXEC"))) << fehler.toStdString();

    // A program folder too long for the tool's path is refused, not cut.
    setenv("EXEC", (std::string("/tmp/") + std::string(300, 'a')).c_str(), 1);
    fehler.clear();
    EXPECT_EQ(run_planbearbeitung("POS1", &fehler), 0);
    EXPECT_FALSE(fehler.isEmpty());

    // Through the action: the user sees the message in a box.
    setenv("EXEC", leer.c_str(), 1);
    auto m = Fester_Knoten();
    const std::string pfad = Temp_Pfad("K_01.ulx");
    Copy_String_Bounded(list_file, pfad.c_str(), DATEINAME_MAX);
    Set_Bericht_Box_Handler(Box_Merken);
    Letzte_Box() = Box();
    karn07_data.Plan_Export();
    EXPECT_EQ(Letzte_Box().anzahl, 1);
    EXPECT_TRUE(Letzte_Box().text.contains(QStringLiteral("Vandorik")));
    EXPECT_EQ(Letzte_Box().art, BERICHT_BOX_FEHLER);   // it informs: "OK", not "Ja"

    // A plot file that cannot be written stops the export before the tool
    // would show old views or none, and is named with its reason. The plot
    // files lie in the working folder.
    char cwd[4096];
    const std::string alter_ordner = getcwd(cwd, sizeof cwd) ? cwd : ".";
    const std::string ordner = Temp_Pfad("");
    ASSERT_EQ(chdir(ordner.c_str()), 0);
    const std::string plot = std::string(bauteil_id) + "02.SPF";
    ASSERT_EQ(mkdir(plot.c_str(), 0700), 0);
    Letzte_Box() = Box();
    karn07_data.Plan_Export();
    EXPECT_EQ(Letzte_Box().anzahl, 1);
    EXPECT_EQ(Letzte_Box().text, QString::fromUtf8("Der Planexport kann nicht erzeugt werden!\n")
                                     + QString::fromStdString(plot) + QStringLiteral(": ")
                                     + Datei_Fehler_Grund(EISDIR, DATEI_SCHREIBEN));
    rmdir(plot.c_str());
    std::remove((std::string(bauteil_id) + "01.SPF").c_str());
    EXPECT_EQ(chdir(alter_ordner.c_str()), 0);
    Set_Bericht_Box_Handler(nullptr);
    if (alt)
        setenv("EXEC", alt_wert.c_str(), 1);
    else
        unsetenv("EXEC");
}

TEST(BerichtPlan, WerkzeugWirdMitBauteilGestartet)
{
    // A stand-in tool that records its arguments.
    const std::string exec = Temp_Pfad("");
    const std::string tool = exec + "/Vandorik";
    const std::string log = exec + "/args.txt";
    {
        std::ofstream t(tool);
        // The record appears whole: written aside, then renamed.
        t << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << log << ".neu' && mv '" << log << ".neu' '" << log << "'\n";
    }
    chmod(tool.c_str(), 0755);
    setenv("EXEC", exec.c_str(), 1);
    QString fehler;
    EXPECT_EQ(run_planbearbeitung("POS1;rm -rf x", &fehler), 1) << fehler.toStdString();
    // The tool runs beside the program: wait for its record.
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (access(log.c_str(), F_OK) != 0 && std::chrono::steady_clock::now() < frist)
        usleep(20000);
    // The argument arrives as one word, as typed: no shell read it.
    EXPECT_EQ(Lies(log), "POS1;rm -rf x\n");
    unsetenv("EXEC");
}

} // namespace
