// The check sections of the results, on result records filled by hand: the
// values each column takes from the records, the check lines at 1.005 on
// both sides, and a fastener that the design rules rejected.

#include "report/bericht.h"

#include "connection/vmregeln.h"
#include "model/karn07data.h"
#include "verification/holznachweis.h"
#include "verification/lochleibung.h"
#include "records/nachweise.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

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

// A node whose post carries two bolts under one load combination, with
// steel plates outside (the timber is the second part of the connection).
std::unique_ptr<KARN07_MODELL> Knoten()
{
    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
    Init_Model_Defaults(*m);
    m->knoten.blech.anschlusstyp = 1;
    m->knoten.blech.material = 12;
    m->sni_alle = 1;
    m->skizze_randabstaende = 0;
    KNOTEN_SCHNITTGROESSEN g;
    g.name = QStringLiteral("LK 1");
    m->lasten = {g};
    KARN07_STAB& s = m->knoten.stab[STIEL];
    s.vm.typ = 30;
    s.vm_gruppe.positionen.resize(2);
    STAB_SCHNITTGROESSEN sg;
    sg.vm_kraefte.resize(2);
    s.vm_gruppe.kraefte = {sg};
    s.nw_vm.resize(1);
    s.nw_vm[0].vm.resize(2);
    return m;
}

TEST(BerichtErgebnis, VerbindungsmittelZeileUndZellen)
{
    struct Case {
        double u_fv;       // both fasteners
        double u_nef;      // first fastener, row check
        int fehler;        // second fastener: code of the design rules
        int ausfuehrlich;
        const char* zeile; // the check line's number and sign
        bool erfuellt;
    } cases[] = {
        // The row check counts also when its column is not shown.
        {0.40, 1.005, 0, 0, "= 1.00 \xF3 1 =>", true},   // exactly the limit
        {0.40, 1.0051, 0, 0, "= 1.01 > 1 =>", false},    // just above, reads 1.01
        {0.40, 1.0051, 0, 1, "= 1.01 > 1 =>", false},
        // A rejected fastener has no utilisation: the check was not carried
        // out, whatever the others carry.
        {0.40, 0.50, 7, 1, "Ausnutzung der Verbindungsmittel nicht ermittelt => \xCE" "bNachweis nicht gef\x81hrt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zeile);
        auto m = Knoten();
        m->nw_vm_ausfuehrlich = c.ausfuehrlich;
        KARN07_STAB& s = m->knoten.stab[STIEL];
        NW_VM& nw = s.nw_vm[0];
        for (int j = 0; j < 2; ++j) {
            NW_VM_LK& e = nw.vm[size_t(j)];
            e.fv_rd = 12345.6;
            e.ausnutzung_fv = c.u_fv;
            e.ausnutzung_n_ef = j == 0 ? c.u_nef : 0.1;
            e.ausnutzung = std::max(e.ausnutzung_fv, e.ausnutzung_n_ef);
            e.ergebnis->fh1_k = 77.77; // the plate's value
            e.ergebnis->fh2_k = 24.969; // the timber's
        }
        if (c.fehler) {
            NW_VM_LK& e = nw.vm[1];
            e.fehler = c.fehler;
            e.fv_rd = 0.0;
            e.ausnutzung = -1.0;
            e.ausnutzung_fv = e.ausnutzung_n_ef = 0.0;
            nw.max_ausnutzung = NW_VM_ABGELEHNT;
            s.nw_vm_max.fehler = c.fehler;
            s.nw_vm_max.lk_index = 0;
            s.nw_vm_max.vm_index = 1;
            s.nw_vm_max.max_ausnutzung = NW_VM_ABGELEHNT;
            s.nw_vm_max.meldung = "Randabstand 100% zu klein";
        }
        Bericht_Pruefungen_Zuruecksetzen();
        const std::string doc = Schreibe([&](FILE* f) { print_vm_kraefte(f, *m, 0, s); });
        EXPECT_NE(doc.find(c.zeile), std::string::npos) << doc;
        EXPECT_EQ(doc.find("\xCE" "bNachweis erf\x81llt") != std::string::npos, c.erfuellt);
        // "nicht erfuellt" only for a utilisation above the limit; a check
        // not carried out is named in the summary instead.
        EXPECT_EQ(Bericht_Nachweis_Nicht_Erfuellt(), c.erfuellt || c.fehler ? 0 : 1);
        EXPECT_EQ(doc.find("1000000"), std::string::npos);
        const std::string summe = Schreibe([&](FILE* f) { print_zusammenfassung(f, 0.5); });
        EXPECT_EQ(summe.find(", Nachweis Verbindungsmittel Stiel nicht gef\x81hrt \x88 ") != std::string::npos,
                  c.fehler != 0)
            << summe;
        EXPECT_EQ(summe.find("\xCEHok.") != std::string::npos, c.erfuellt) << summe;
        if (c.ausfuehrlich) {
            // F_v,Rd 12345.6 N -> 12.3456 kN (4 decimals); f_h,alpha,k of
            // the timber part, the plate lying outside: 24.969 -> 24.97.
            EXPECT_NE(doc.find("12.3456"), std::string::npos);
            EXPECT_NE(doc.find("24.97"), std::string::npos);
            EXPECT_EQ(doc.find("77.77"), std::string::npos);
        }
        // The reason of the design rules, printed as it stands (one "%").
        EXPECT_EQ(doc.find("Randabstand 100% zu klein") != std::string::npos, c.fehler != 0);
        if (c.fehler)
            EXPECT_NE(doc.find("---"), std::string::npos) << "a rejected fastener has no values";
    }
}

TEST(BerichtErgebnis, EinbettfestigkeitDesHolzteils)
{
    struct Case {
        int anschlusstyp; // 0 plate inside, 1 outside
        int blech;        // plate material
        const char* zahl;
    } cases[] = {
        {1, 12, "22.22"}, // steel outside: the inner part's (second) value
        {0, 12, "11.11"}, // steel inside: the outer part's (first) value
        {0, 4, "22.22"},  // a panel plate: the larger of both
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zahl);
        auto m = Knoten();
        m->nw_vm_ausfuehrlich = 1;
        m->knoten.blech.anschlusstyp = c.anschlusstyp;
        m->knoten.blech.material = c.blech;
        KARN07_STAB& s = m->knoten.stab[STIEL];
        for (NW_VM_LK& e : s.nw_vm[0].vm) {
            e.fv_rd = 1000.0;
            e.ergebnis->fh1_k = 11.11;
            e.ergebnis->fh2_k = 22.22;
        }
        const std::string doc = Schreibe([&](FILE* f) { print_vm_kraefte(f, *m, 0, s); });
        EXPECT_NE(doc.find(c.zahl), std::string::npos) << doc;
    }
}

TEST(BerichtErgebnis, HolzUndLochleibungAusDenDatensaetzen)
{
    auto m = Knoten();
    KARN07_STAB& s = m->knoten.stab[STIEL];
    NW_HOLZ_LK h;
    h.f_m_d = 14.77;
    h.schnittgroessen.N = 12.345; // kN
    h.schnittgroessen.My = 1.234; // kNm
    h.schnittgroessen.Vz = 5.678; // kN
    h.pruefergebnis.sigma_n = 3.21;
    h.pruefergebnis.sigma_m_y_oben = 4.56;
    h.pruefergebnis.sigma_m_y_unten = -4.57;
    h.pruefergebnis.tau_v = 0.78;
    h.ausnutzung_sigma = 0.61;
    h.ausnutzung_tau = 0.29;
    s.nw_holz = {h};
    s.nw_holz_max.max_ausnutzung = 0.61;
    s.nw_holz_max.lk_index = 0;
    const std::string holz = Schreibe([&](FILE* f) { print_nw_holz(f, *m, s); });
    for (const char* t : {"14.77", "12.345", "1.234", "5.678", "3.21", "4.56", "-4.57", "0.78", "0.61",
                          "0.29", "U\xCE\\max\xCEr = 0.61 \xF3 1"})
        EXPECT_NE(holz.find(t), std::string::npos) << t;

    // Hole bearing: the second fastener carries no force, so no bearing
    // resistance was worked out for it.
    NW_LOCHLEIBUNG_LK l;
    l.vm.resize(2);
    l.vm[0].kraft = 7000.0; // 7.00 kN
    l.vm[0].fb_rd = 52500.0; // 52.50 kN
    l.vm[0].ausnutzung = 7000.0 / 52500.0; // 0.13
    s.nw_lochleibung = {l};
    const std::string ll = Schreibe([&](FILE* f) { print_lochleibung(f, *m, 0, s); });
    for (const char* t : {"7.00", "52.50", "0.13", "---", "U\xCE\\max\xCEr = 0.13 \xF3 1"})
        EXPECT_NE(ll.find(t), std::string::npos) << t;
}

// A timber check and a hole bearing without resistance (no net section;
// the B1 connector's catalogue without its hub diameter) print no
// utilisation: their lines say the check was not carried out, the reason
// follows, the cells that would need the resistance stay empty, and the
// summary names both checks.
TEST(BerichtErgebnis, PruefungOhneWiderstandIstNichtGefuehrt)
{
    auto m = Knoten();
    KARN07_STAB& s = m->knoten.stab[STIEL];
    Bericht_Pruefungen_Zuruecksetzen();

    NW_HOLZ_LK h;
    h.f_m_d = 14.77;
    h.schnittgroessen.N = 12.345;
    h.pruefergebnis.sigma_n = 123456.0; // the stand-in factor of a zero section
    h.ausnutzung_sigma = h.ausnutzung = 7654.3;
    s.nw_holz = {h};
    s.nw_holz_max.lk_index = 0;
    s.nw_holz_max.a_n = 0.0;
    s.nw_holz_max.meldung = HOLZ_TEXT_NETTO;
    const std::string holz = Schreibe([&](FILE* f) { print_nw_holz(f, *m, s); });
    for (const char* t : {"14.77", "12.345", "---",
                          "Ausnutzung des Stabes nicht ermittelt => \xCE" "bNachweis nicht gef\x81hrt", HOLZ_TEXT_NETTO})
        EXPECT_NE(holz.find(t), std::string::npos) << t << "\n" << holz;
    for (const char* t : {"123456", "7654", "U\xCE\\max"})
        EXPECT_EQ(holz.find(t), std::string::npos) << t;

    NW_LOCHLEIBUNG_LK l;
    l.vm.resize(2);
    l.vm[0].kraft = 7000.0; // loaded, no resistance
    l.vm[0].rand = 1;
    s.nw_lochleibung = {l};
    s.nw_lochleibung_max.meldung = LOCHLEIBUNG_TEXT_D3;
    const std::string ll = Schreibe([&](FILE* f) { print_lochleibung(f, *m, 0, s); });
    for (const char* t : {"7.00", "---",
                          "Ausnutzung der Lochleibungskr\x84" "fte nicht ermittelt => \xCE" "bNachweis nicht gef\x81hrt",
                          LOCHLEIBUNG_TEXT_D3})
        EXPECT_NE(ll.find(t), std::string::npos) << t << "\n" << ll;
    EXPECT_EQ(ll.find("U\xCE\\max"), std::string::npos);
    EXPECT_EQ(ll.find("999"), std::string::npos);

    EXPECT_EQ(Bericht_Nachweis_Nicht_Erfuellt(), 0);
    const std::string summe = Schreibe([&](FILE* f) { print_zusammenfassung(f, 0.5); });
    for (const char* t : {", Nachweis Tragf\x84higkeit Stiel nicht gef\x81hrt",
                          ", Nachweis Lochleibung Stiel nicht gef\x81hrt \x88 ", "\xCEHnicht ok."})
        EXPECT_NE(summe.find(t), std::string::npos) << t << "\n" << summe;
}

} // namespace
