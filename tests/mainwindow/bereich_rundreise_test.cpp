// Stored input at the ends of its ranges: a value inside the range the form
// allows for the record at hand (plate material and grade, connection type)
// comes back from file -> form -> model unchanged, and a thin steel plate is
// opened, calculated and saved with its own thickness.

#include "fenster.h"

#include "model/projektdatei.h"
#include "recordops/stabhelp.h"
#include "mainwindow/ui_mainwindow07.h"
#include "materials/vmkatalog.h"
#include "platform/varnwin.h"
#include "tests/report/vm_familien.h"
#include "connection/vmergebnis.h"

#include <functional>


namespace {

using Aendern = std::function<void(KARN07_MODELL&)>;

class Bereiche : public fenster::KatalogFenster {
protected:
    std::unique_ptr<KARN07_MODELL> schreiben(const Aendern& aendern) { return beispiel_mit(aendern, inp_file); }
};

// Every member the same thickness: outer plates give all members the
// chord's thickness, which is a rule of its own and not a range.
void alle_dicken(KARN07_MODELL& m, double t)
{
    for (KARN07_STAB& s : m.knoten.stab)
        s.t = t;
}

void alle_breiten(KARN07_MODELL& m, double b)
{
    for (KARN07_STAB& s : m.knoten.stab)
        s.b = b;
}

void alle_blechlaengen(KARN07_MODELL& m, double l)
{
    for (KARN07_STAB& s : m.knoten.stab)
        s.l_blech = l;
}

void platte(KARN07_MODELL& m, int anschluss, int material, int guete, double t)
{
    KARN07_BLECH& b = m.knoten.blech;
    b.anschlusstyp = anschluss;
    b.form = 0;
    b.material = material;
    b.guete = guete;
    b.t = t;
    m.eq_all_vm = 0;
}

void zweiteiliger_gurt(KARN07_MODELL& m, double alfa)
{
    for (int k : {0, 1}) {
        m.knoten.stab[k].seite = 0;
        m.knoten.stab[k].zweiteilig = 1;
        m.knoten.stab[k].vorhanden = 1;
    }
    m.knoten.stab[0].winkel = alfa;
    m.knoten.stab[1].winkel = 180.0 - alfa;
}

struct Fall {
    const char* name;
    Aendern aendern;
};

// The smallest and the largest value the form takes, per plate material
// and grade (thickness) and per field; the panels stand behind outer
// plates, the metal plates behind every connection type.
const Fall faelle[] = {
    {"Stahl innen 0.5", [](KARN07_MODELL& m) { platte(m, 0, 12, 5, 0.5); }},
    {"Stahl innen 999", [](KARN07_MODELL& m) { platte(m, 0, 12, 7, 999.0); }},
    {"Stahl aussen 0.5", [](KARN07_MODELL& m) { platte(m, 1, 12, 5, 0.5); }},
    {"Stahl aussen 2", [](KARN07_MODELL& m) { platte(m, 1, 12, 5, 2.0); }},
    {"Stahl aussen buendig 999", [](KARN07_MODELL& m) { platte(m, 2, 12, 7, 999.0); }},
    {"Stahl einseitig 0.5", [](KARN07_MODELL& m) { platte(m, 3, 12, 5, 0.5); }},
    {"Stahl einseitig buendig 0.5", [](KARN07_MODELL& m) { platte(m, 4, 12, 5, 0.5); }},
    {"Aluminium 0.5", [](KARN07_MODELL& m) { platte(m, 1, 16, 0, 0.5); }},
    {"Aluminium 999", [](KARN07_MODELL& m) { platte(m, 0, 16, 50, 999.0); }},
    {"Sperrholz 0.5", [](KARN07_MODELL& m) { platte(m, 1, 6, 0, 0.5); }},
    {"Sperrholz 999", [](KARN07_MODELL& m) { platte(m, 2, 6, 5, 999.0); }},
    {"OSB 2 6", [](KARN07_MODELL& m) { platte(m, 1, 4, 0, 6.0); }},
    {"OSB 3 25", [](KARN07_MODELL& m) { platte(m, 1, 4, 1, 25.0); }},
    {"OSB 4 6", [](KARN07_MODELL& m) { platte(m, 3, 4, 2, 6.0); }},
    {"OSB 4 50", [](KARN07_MODELL& m) { platte(m, 1, 4, 2, 50.0); }},
    {"Kerto-S 21", [](KARN07_MODELL& m) { platte(m, 1, 10, 0, 21.0); }},
    {"Kerto-S 75", [](KARN07_MODELL& m) { platte(m, 4, 10, 0, 75.0); }},
    {"Kerto-Q 21", [](KARN07_MODELL& m) { platte(m, 1, 11, 0, 21.0); }},
    {"Kerto-Q 24", [](KARN07_MODELL& m) { platte(m, 1, 11, 0, 24.0); }},
    {"Kerto-Q 27", [](KARN07_MODELL& m) { platte(m, 1, 11, 1, 27.0); }},
    {"Kerto-Q 69", [](KARN07_MODELL& m) { platte(m, 2, 11, 1, 69.0); }},
    {"LVL X 21", [](KARN07_MODELL& m) { platte(m, 1, 19, 1, 21.0); }},
    {"LVL X 24", [](KARN07_MODELL& m) { platte(m, 1, 19, 1, 24.0); }},
    {"LVL X 27", [](KARN07_MODELL& m) { platte(m, 1, 19, 2, 27.0); }},
    {"LVL X 75", [](KARN07_MODELL& m) { platte(m, 3, 19, 2, 75.0); }},
    {"Buche S 60", [](KARN07_MODELL& m) { platte(m, 1, 18, 1, 60.0); }},
    {"Buche Q 40", [](KARN07_MODELL& m) { platte(m, 1, 18, 2, 40.0); }},
    {"Blech klein",
     [](KARN07_MODELL& m) {
         KARN07_BLECH& b = m.knoten.blech;
         b.form = 0;
         b.b = 100.0;
         b.h = 10.0;
         b.dx = -9999.0;
         b.dz = -9999.0;
         b.lochblech_drehwinkel = 0.0;
         b.faserwinkel = 0.0;
         b.einrueck = 0.0;
         b.limit_fem_loch = 1.0;
         b.fem_smooth = 0.0;
         b.netzdichte = 1.0;
         b.fem_auto = 0;
     }},
    {"Blech gross",
     [](KARN07_MODELL& m) {
         KARN07_BLECH& b = m.knoten.blech;
         b.form = 0;
         b.b = 9999.0;
         b.h = 9999.0;
         b.dx = 9999.0;
         b.dz = 9999.0;
         b.lochblech_drehwinkel = 180.0;
         b.faserwinkel = 180.0;
         b.einrueck = 500.0;
         b.limit_fem_loch = 20.0;
         b.fem_smooth = 999999.0;
         b.netzdichte = 2.5;
         b.fem_auto = 0;
     }},
    {"Kontur mit Einrueckung 500",
     [](KARN07_MODELL& m) {
         m.knoten.blech.form = 1;
         m.knoten.blech.mit_einrueck = 1;
         m.knoten.blech.einrueck = 500.0;
         alle_blechlaengen(m, 9999.0);
     }},
    {"Kontur Blechlaenge 0",
     [](KARN07_MODELL& m) {
         m.knoten.blech.form = 1;
         alle_blechlaengen(m, 0.0);
     }},
    {"Staebe innen duenn schmal", [](KARN07_MODELL& m) { platte(m, 0, 12, 5, 0.5); alle_dicken(m, 1.0); alle_breiten(m, 40.0); }},
    {"Staebe innen dick breit", [](KARN07_MODELL& m) { platte(m, 0, 12, 5, 10.0); alle_dicken(m, 999.0); alle_breiten(m, 9999.0); }},
    {"Staebe aussen 1", [](KARN07_MODELL& m) { platte(m, 1, 12, 5, 2.0); alle_dicken(m, 1.0); }},
    {"Staebe aussen 999", [](KARN07_MODELL& m) { platte(m, 1, 12, 5, 2.0); alle_dicken(m, 999.0); }},
    {"Staebe buendig 1", [](KARN07_MODELL& m) { platte(m, 2, 12, 5, 2.0); alle_dicken(m, 1.0); }},
    {"Staebe einseitig 999", [](KARN07_MODELL& m) { platte(m, 3, 12, 5, 2.0); alle_dicken(m, 999.0); }},
    {"Staebe einseitig buendig 1", [](KARN07_MODELL& m) { platte(m, 4, 12, 5, 2.0); alle_dicken(m, 1.0); }},
    {"Winkel klein",
     [](KARN07_MODELL& m) {
         zweiteiliger_gurt(m, -80.0);
         m.knoten.stab[2].winkel = -176.0;
         m.knoten.stab[3].winkel = -88.0;
         m.knoten.stab[4].winkel = -88.0;
     }},
    {"Winkel gross",
     [](KARN07_MODELL& m) {
         zweiteiliger_gurt(m, 80.0);
         m.knoten.stab[2].winkel = 176.0;
         m.knoten.stab[3].winkel = 90.0;
         m.knoten.stab[4].winkel = 90.0;
     }},
};

// file -> data2maske -> maske2data gives back every numeric input of the
// file, and the saved file holds it again.
TEST_F(Bereiche, ExtremeValuesPassFileFormAndModelUnchanged)
{
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::unique_ptr<KARN07_MODELL> soll = schreiben(f.aendern);
        Init_Model_Defaults(karn07_data);
        auto w = fenster();
        w->maske2data();
        const KARN07_BLECH &a = soll->knoten.blech, &b = karn07_data.knoten.blech;
        EXPECT_EQ(b.anschlusstyp, a.anschlusstyp);
        EXPECT_EQ(b.material, a.material);
        EXPECT_EQ(b.guete, a.guete);
        EXPECT_DOUBLE_EQ(b.t, a.t);
        EXPECT_DOUBLE_EQ(b.b, a.b);
        EXPECT_DOUBLE_EQ(b.h, a.h);
        EXPECT_DOUBLE_EQ(b.dx, a.dx);
        EXPECT_DOUBLE_EQ(b.dz, a.dz);
        EXPECT_DOUBLE_EQ(b.lochblech_drehwinkel, a.lochblech_drehwinkel);
        EXPECT_DOUBLE_EQ(b.faserwinkel, a.faserwinkel);
        EXPECT_DOUBLE_EQ(b.einrueck, a.einrueck);
        EXPECT_DOUBLE_EQ(b.limit_fem_loch, a.limit_fem_loch);
        EXPECT_DOUBLE_EQ(b.fem_smooth, a.fem_smooth);
        EXPECT_DOUBLE_EQ(b.netzdichte, a.netzdichte);
        for (int k : {0, 2, 3, 4}) {
            const KARN07_STAB &x = soll->knoten.stab[k], &y = karn07_data.knoten.stab[k];
            EXPECT_DOUBLE_EQ(y.t, x.t) << k;
            EXPECT_DOUBLE_EQ(y.b, x.b) << k;
            EXPECT_DOUBLE_EQ(y.l_blech, x.l_blech) << k;
            EXPECT_DOUBLE_EQ(y.winkel, x.winkel) << k;
        }
        ASSERT_EQ(fenster::speichern(w.get()), 1);
        std::unique_ptr<KARN07_MODELL> r(new KARN07_MODELL);
        Init_Model_Defaults(*r);
        ASSERT_EQ(Read_Project_File(*r, inp_file, nullptr), PROJEKT_GELESEN);
        EXPECT_DOUBLE_EQ(r->knoten.blech.t, a.t);
        EXPECT_DOUBLE_EQ(r->knoten.stab[2].t, soll->knoten.stab[2].t);
    }
}

// Nails of 4.2 mm through outer steel plates of 2 mm: a thin plate
// (t = 2.0 <= 0.5 d = 2.1, EN 1995-1-1 8.2.3 (1)); at 5 mm it would be a
// thick one (t >= d = 4.2) and carry more. The form shows 2.0, the window's
// calculation classes every member's plate as thin, and the saved file
// holds 2.0.
TEST_F(Bereiche, ThinOuterSteelPlatesKeepTheirThickness)
{
    const std::unique_ptr<KARN07_MODELL> soll = schreiben([](KARN07_MODELL& m) {
        // The example's contour plate, with its fastener areas.
        const int form = m.knoten.blech.form;
        platte(m, 1, 12, 5, 2.0);
        m.knoten.blech.form = form;
        m.nw_verbindungsmittel = 1;
        m.nw_staebe = 1;
        m.nw_blech = 0;
        for (KARN07_STAB& s : m.knoten.stab) {
            vm_familien::familien[0].setzen(s);
            if (s.position != GURT_LINKS && s.position != GURT_RECHTS)
                s.nicht_orthogonal = 0;
        }
    });
    ASSERT_DOUBLE_EQ(soll->knoten.blech.t, 2.0);

    Init_Model_Defaults(karn07_data);
    auto w = fenster();
    EXPECT_DOUBLE_EQ(w->ui.sb_blech_t->value(), 2.0);
    EXPECT_TRUE(w->ui.sb_blech_t->isEnabled());
    karn07_data.ergebnisse_gueltig = 0;
    fenster::rufen(w.get(), "display_nachweise");
    ASSERT_EQ(karn07_data.ergebnisse_gueltig, 1);
    EXPECT_DOUBLE_EQ(karn07_data.knoten.blech.t, 2.0);
    for (int k : {0, 2, 3, 4}) {
        const KARN07_STAB& s = karn07_data.knoten.stab[k];
        if (!s.vorhanden)
            continue;
        EXPECT_DOUBLE_EQ(s.vm.t_a, 2.0) << k;
        VM_ERGEBNIS erg;
        cal_vm_ergebnisse(s.vm, &erg);
        EXPECT_EQ(erg.blech_klasse, 0) << k; // thin
    }

    ASSERT_EQ(fenster::speichern(w.get()), 1);
    std::unique_ptr<KARN07_MODELL> r(new KARN07_MODELL);
    Init_Model_Defaults(*r);
    ASSERT_EQ(Read_Project_File(*r, inp_file, nullptr), PROJEKT_GELESEN);
    EXPECT_DOUBLE_EQ(r->knoten.blech.t, 2.0);
}

} // namespace
