// The window calculates what the file holds: a project file opened in the
// window and calculated there gives the same checks and utilisations as the
// engine's calculation of the same file read without the window. This
// guards against every silent change between file and form. It runs over
// the example, every project file the tests keep, and nodes made from the
// example: the two new users' nodes (nails through thin outer steel plates;
// bolts and dowels on a slotted-in plate), a panel plate, another service
// and load-duration class, a bending post, the class "frei" with k_mod
// values of its own, and every fastener family.

#include "fenster.h"

#include "connection/vmergebnis.h"
#include "materials/holzwerte.h"
#include "materials/vmkatalog.h"
#include "tests/report/vm_familien.h"
#include "platform/dostext.h"
#include "verification/femlauf.h"
#include "verification/lochleibung.h"
#include "verification/verifikation.h"

#include <QDirIterator>
#include <QTest>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

using fenster::Beantworter;

namespace {

using Aendern = std::function<void(KARN07_MODELL&)>;

class FensterWieEngine : public fenster::KatalogFenster {
protected:
    std::unique_ptr<MainWindow07> fenster_;
    void SetUp() override
    {
        KatalogFenster::SetUp();
        fenster::plavex_ordner(ordner);
    }
    void TearDown() override
    {
        fenster_.reset();
        KatalogFenster::TearDown();
    }

    // Both roads for the component's project file. A file of an older program
    // (`alt`) may be refused by the input check and may have changes that the
    // window lists; a file the program wrote calculates and has none.
    void beide_wege(bool alt)
    {
        std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
        Init_Model_Defaults(*m);
        ASSERT_EQ(Read_Project_File(*m, inp_file, nullptr), PROJEKT_GELESEN);
        m->ergebnisse_gueltig = 0;
        std::string text;
        const int engine_status = Cal_Nachweise_Geprueft(*m, 1, &text);
        ASSERT_NE(engine_status, 1) << text;
        if (!alt) {
            ASSERT_EQ(engine_status, 0) << text;
        }

        Init_Model_Defaults(karn07_data);
        QStringList fragen;
        {
            // No question may come up for a file the program wrote itself.
            Beantworter antwort(QStringLiteral("nein"));
            fenster_ = fenster();
            fragen = antwort.texte;
        }
        EXPECT_EQ(fragen.join(QStringLiteral(" | ")).toStdString(), std::string());
        MainWindow07* w = fenster_.get();
        const std::string geaendert = w->geaendert_beim_oeffnen.join(QStringLiteral(" | ")).toStdString();
        if (!alt) {
            EXPECT_EQ(geaendert, std::string());
        }

        karn07_data.ergebnisse_gueltig = 0;
        fenster::rufen(w, "display_nachweise");
        if (engine_status == CAL_NACHWEISE_UNPLAUSIBEL) {
            // The input check refuses the node on both roads.
            EXPECT_EQ(karn07_data.ergebnisse_gueltig, 0) << text;
            return;
        }
        ASSERT_EQ(karn07_data.ergebnisse_gueltig, 1);
        ASSERT_EQ(karn07_data.nachweise.join(QStringLiteral(" | ")).toStdString(),
                  m->nachweise.join(QStringLiteral(" | ")).toStdString());
        ASSERT_EQ(karn07_data.nachweise_offen.size(), m->nachweise_offen.size());
        ASSERT_EQ(karn07_data.nachweise_ausnutzung.size(), m->nachweise_ausnutzung.size());
        for (int i = 0; i < m->nachweise_ausnutzung.size(); ++i) {
            const double soll = m->nachweise_ausnutzung[i];
            EXPECT_NEAR(karn07_data.nachweise_ausnutzung[i], soll, 1e-9 * std::max(1.0, std::fabs(soll)))
                << m->nachweise[i].toStdString() << "; geändert beim Öffnen: " << geaendert;
        }
    }
};

// ---------------------------------------------------------------------------
// The stored project files.

class Gespeichert : public FensterWieEngine, public testing::WithParamInterface<std::string> {};

// The example, then every project file under tests/ (the plate exchange
// files "*_fem.inp" are none).
std::vector<std::string> projektdateien()
{
    std::vector<std::string> l{fenster::quelle("examples/knoten1/work/POS1_01.inp")};
    QStringList rest;
    QDirIterator it(QString::fromStdString(fenster::quelle("tests")), {QStringLiteral("*.inp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (!p.endsWith(QStringLiteral("_fem.inp")))
            rest << p;
    }
    rest.sort();
    for (const QString& p : rest)
        l.push_back(p.toStdString());
    return l;
}

TEST_P(Gespeichert, CalculatesInTheWindowAsReadWithout)
{
    const QString pfad = QString::fromStdString(GetParam());
    QFile::remove(QString::fromLocal8Bit(inp_file));
    ASSERT_TRUE(QFile::copy(pfad, QString::fromLocal8Bit(inp_file)));
    // The example is the program's own file; the others come from older
    // programs, whose changes on opening the window lists.
    beide_wege(!pfad.endsWith(QStringLiteral("POS1_01.inp")));
}

std::string testname(const std::string& s)
{
    QString n = QString::fromStdString(s);
    n.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return n.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Projektdateien, Gespeichert, testing::ValuesIn(projektdateien()),
                         [](const testing::TestParamInfo<std::string>& i) {
                             return testname(QFileInfo(QString::fromStdString(i.param)).completeBaseName().toStdString());
                         });

// ---------------------------------------------------------------------------
// Nodes made from the example, as the program writes them.

struct Knoten {
    std::string name;
    Aendern aendern;
};

void PrintTo(const Knoten& k, std::ostream* os)
{
    *os << k.name;
}

class Variante : public FensterWieEngine, public testing::WithParamInterface<Knoten> {};

// The k_mod the program stores for a combination of a catalogue class: the
// table's value for the member's grade, the service class and the class.
void kmod_der_klassen(KARN07_MODELL& m)
{
    for (KNOTEN_SCHNITTGROESSEN& l : m.lasten) {
        if (l.klasse == 8) // "frei": the user's values
            continue;
        for (int k = 0; k < ANZAHL_STAEBE; ++k) {
            const KARN07_STAB& s = m.knoten.stab[k];
            Get_Kmod(s.art, s.guete, m.knoten.blech.nkl, l.klasse, &l.stab[k].kmod, nullptr);
        }
    }
}

// Every member the fastener; only a chord in two parts staggers its rows.
void alle_vm(KARN07_MODELL& m, const vm_familien::Setzen& setzen)
{
    for (KARN07_STAB& s : m.knoten.stab) {
        setzen(s);
        if (s.position != GURT_LINKS && s.position != GURT_RECHTS)
            s.nicht_orthogonal = 0;
    }
}

void ohne_fem(KARN07_MODELL& m)
{
    m.nw_verbindungsmittel = 1;
    m.nw_staebe = 1;
    m.nw_blech = 0;
}

const vm_familien::Familie& familie(const char* name)
{
    for (const vm_familien::Familie& f : vm_familien::familien)
        if (std::strcmp(f.name, name) == 0)
            return f;
    ADD_FAILURE() << name;
    return vm_familien::familien[0];
}

std::vector<Knoten> knoten()
{
    std::vector<Knoten> l = {
        {"Naegel durch duenne Aussenbleche",
         [](KARN07_MODELL& m) {
             ohne_fem(m);
             m.knoten.blech.t = 2.0; // thin for d 4.2: 2.0 <= 0.5 * 4.2
             m.eq_all_vm = 0;
             alle_vm(m, familie("Nagel").setzen);
         }},
        {"Bolzen und Stabduebel im Schlitzblech",
         [](KARN07_MODELL& m) {
             ohne_fem(m);
             m.knoten.blech.anschlusstyp = 0; // slotted in
             m.eq_all_vm = 0;
             alle_vm(m, familie("Stabduebel").setzen);
             for (int k : {GURT_LINKS, GURT_RECHTS})
                 familie("Bolzen mit eigener Scheibe").setzen(m.knoten.stab[k]);
         }},
        {"OSB-Platten aussen mit Naegeln",
         [](KARN07_MODELL& m) {
             ohne_fem(m);
             KARN07_BLECH& b = m.knoten.blech;
             b.material = 4; // OSB/3
             b.guete = 1;
             b.t = 22.0;
             m.eq_all_vm = 0;
             alle_vm(m, familie("Nagel").setzen);
         }},
        {"Nutzungsklasse 2 und lange Lasten",
         [](KARN07_MODELL& m) {
             ohne_fem(m);
             m.knoten.blech.nkl = 2;
             m.lasten[0].klasse = KLED_LANG;
         }},
        {"Pfosten als Biegestab mit Moment",
         [](KARN07_MODELL& m) {
             ohne_fem(m);
             m.knoten.stab[STIEL].biegestab = 1;
             m.knoten.stab[STIEL].druckstab = 0;
             m.lasten[0].stab[STIEL].m_d = 0.8;
             m.lasten[0].stab[STIEL].v_d = 1.5;
         }},
        {"Klasse frei mit eigenem kmod",
         [](KARN07_MODELL& m) {
             ohne_fem(m);
             m.lasten[0].klasse = 8;
             const double eigen[ANZAHL_STAEBE] = {0.75, 0.75, 0.7, 0.65, 0.6};
             for (int k = 0; k < ANZAHL_STAEBE; ++k)
                 m.lasten[0].stab[k].kmod = eigen[k];
         }},
    };
    for (const vm_familien::Familie& f : vm_familien::familien) {
        const vm_familien::Setzen setzen = f.setzen;
        l.push_back({std::string("Familie ") + f.name, [setzen](KARN07_MODELL& m) {
                         ohne_fem(m);
                         alle_vm(m, setzen);
                     }});
    }
    return l;
}

TEST_P(Variante, CalculatesInTheWindowAsReadWithout)
{
    const Aendern& aendern = GetParam().aendern;
    beispiel_mit(
        [&aendern](KARN07_MODELL& m) {
            aendern(m);
            kmod_der_klassen(m);
        },
        inp_file);
    beide_wege(false);
}

INSTANTIATE_TEST_SUITE_P(Knoten, Variante, testing::ValuesIn(knoten()),
                         [](const testing::TestParamInfo<Knoten>& i) { return testname(i.param.name); });

// ---------------------------------------------------------------------------
// Gusset plates of a wood-based panel, with the plate check of the solver.

// Names of the checks in the window, the performed ones and the ones that
// could not be carried out.
QStringList alle_namen(const KARN07_MODELL& m)
{
    QStringList n = m.nachweise;
    for (const NACHWEIS_OFFEN& o : m.nachweise_offen)
        n << o.name;
    return n;
}

// The example with one gusset of OSB/3, 22 mm, on one face instead of the
// steel plates, every member nailed (nails 4.2 x 100 of wire with f_u,k =
// 600, the post's not predrilled, no rope effect, from both faces at every
// position), and a tenth of the example's forces; the first combination
// medium-term, so that timber and panel differ in k_mod. Every check is
// on, the plate check with the solver.
void osb_knoten(KARN07_MODELL& m)
{
    m.nw_verbindungsmittel = m.nw_staebe = m.nw_blech = 1;
    KARN07_BLECH& b = m.knoten.blech;
    b.material = 4; // OSB
    b.guete = 1;    // OSB/3
    b.t = 22.0;
    b.anschlusstyp = 3;
    m.eq_all_vm = 0;
    alle_vm(m, [](KARN07_STAB& s) {
        familie("Nagel").setzen(s);
        s.vm.vm_guete = -1;
        s.vm.frei_fuk = 600.0;
        s.vm.rax_erhoehung = 0;
        s.nicht_wechselseitig = 1;
    });
    m.knoten.stab[STIEL].vm.vorgebohrt = 0;
    for (KNOTEN_SCHNITTGROESSEN& l : m.lasten)
        for (STAB_LASTWERTE& w : l.stab) {
            w.n_d *= 0.1;
            w.v_d *= 0.1;
            w.m_d *= 0.1;
        }
    m.lasten[0].klasse = KLED_MITTEL;
    kmod_der_klassen(m);
}

// Hand values of a nail of the post (EN 1995-1-1 8.2.2, 8.3.1; German
// annex), 4.2 x 100 through the 22 mm OSB (member 1) into the C24 post
// (member 2, rho_k = 350), force along the grain, not predrilled:
//   f_h,1,k = 65 d^-0.7 t^0.1 = 65 * 4.2^-0.7 * 22^0.1 = 32.4251 N/mm2 (8.22)
//   f_h,2,k = 0.082 rho_k d^-0.3 = 0.082 * 350 * 4.2^-0.3 = 18.6598 (8.15)
//   beta = 18.6598 / 32.4251 = 0.575474
//   M_y,Rk = 0.3 f_u d^2.6 = 0.3 * 600 * 4.2^2.6 = 7511.40 Nmm (8.14)
//   t1 = 22, t2 = pointside penetration 100 - 22 = 78
//   single shear (8.6): (a) f_h1 t1 d = 2996.08, (b) f_h2 t2 d = 6112.95,
//     (c) 2218.79, (d) 1.05 * 1165.81 = 1224.10, (e) 1.05 * 2310.15 =
//     2425.66, (f) 1.15 * 1222.54 = 1405.92: mode (d) governs,
//     F_v,Rk = 1224.10 N (no rope effect);
//   combination 1, medium-term: k_mod = sqrt(0.8 * 0.7) = 0.748331 (2.6;
//     C24 and OSB/3 in service class 1, Table 3.1), gamma_M = 1.3:
//     F_v,Rd = 0.748331 * 1224.10 / 1.3 = 704.640 N;
//   combination 2, instantaneous: k_mod = sqrt(1.1 * 1.1) = 1.1,
//     F_v,Rd = 1.1 * 1224.10 / 1.3 = 1035.78 N.
// The post carries N = 0.8 kN (0.4 kN) along its axis, the group centroid
// on it: every position N / 4 = 200 N (100 N), one nail each (a one-sided
// plate counts h = 0.5, nailed from both faces twice that). a1 = 60 >=
// 14 d: n_ef = n, the row check equals U_F,v:
//   U = 200 / 704.640 = 0.283833, and 100 / 1035.78 = 0.096546.
// The panel's design strengths (EN 12369-1 OSB/3, 18 < t <= 25: f_t,0 9.0,
// f_t,90 6.8, f_c,0 14.8, f_c,90 12.4, f_v 6.8 N/mm2; gamma_M 1.3):
//   combination 1, k_mod 0.7: 4.84615, 3.66154, 7.96923, 6.67692, 3.66154;
//   combination 2, k_mod 1.1: 7.61538, 5.75385, 12.5231, 10.4923, 5.75385.
TEST_F(FensterWieEngine, PanelGussetsCalculateToTheHandValues)
{
    beispiel_mit(osb_knoten, inp_file);
    beide_wege(false);
    const KARN07_MODELL& m = karn07_data;
    ASSERT_EQ(m.fem_fehler, 0) << Fem_Fehler_Text(m.fem_fehler);
    // A panel bears no hole of a metal plate: no hole bearing is listed, and
    // every check ran.
    const QStringList namen = alle_namen(m);
    EXPECT_FALSE(namen.join(QStringLiteral("|")).contains(QStringLiteral("Lochleibung")))
        << namen.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(m.nachweise_offen.empty());
    ASSERT_EQ(m.nachweise.size(), 11); // 5 fastener, 5 timber checks and the plate
    EXPECT_EQ(m.nachweise.last(), QString::fromUtf8("Tragfähigkeit Knotenblech"));
    // The node's maximum is the largest check that ran.
    double groesste = 0.0;
    for (double a : m.nachweise_ausnutzung)
        groesste = std::max(groesste, a);
    EXPECT_EQ(m.max_ausnutzung, groesste);
    EXPECT_LT(m.max_ausnutzung, 1.0);

    const KARN07_STAB& s = m.knoten.stab[STIEL];
    struct Case {
        double kmod, fv_rd, u;
    } lk[] = {{0.748331, 704.640, 0.283833}, {1.1, 1035.78, 0.096546}};
    ASSERT_EQ(s.nw_vm.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(s.nw_vm[i].vm.size(), 4u);
        for (const NW_VM_LK& v : s.nw_vm[i].vm) {
            const VM_ERGEBNIS& e = *v.ergebnis;
            EXPECT_NEAR(e.fh1_k, 32.4251, 1e-4);
            EXPECT_NEAR(e.fh2_k, 18.6598, 1e-4);
            EXPECT_NEAR(e.beta, 0.575474, 1e-6);
            EXPECT_NEAR(e.my_rk, 7511.40, 0.01);
            EXPECT_EQ(e.modus_rk, 4);
            EXPECT_NEAR(e.fv_rk, 1224.10, 0.01);
            EXPECT_NEAR(e.gamma_m, 1.3, 1e-12);
            EXPECT_NEAR(e.kmod_a, lk[i].kmod, 1e-6);
            EXPECT_NEAR(e.kmod_b, lk[i].kmod, 1e-6);
            EXPECT_NEAR(v.fv_rd, lk[i].fv_rd, 0.01);
            EXPECT_NEAR(v.n_ef, 2.0, 1e-12);
            EXPECT_NEAR(v.ausnutzung, lk[i].u, 1e-6);
        }
    }
    EXPECT_NEAR(s.nw_vm_max.max_ausnutzung, 0.283833, 1e-6);
    const int stiel = m.nachweise.indexOf(QStringLiteral("Verbindungsmittel Stiel"));
    ASSERT_GE(stiel, 0);
    EXPECT_NEAR(m.nachweise_ausnutzung[stiel], 0.283833, 1e-6);

    struct Platte {
        double kmod, ft0, ft90, fc0, fc90, fv;
    } platte[] = {{0.7, 4.84615, 3.66154, 7.96923, 6.67692, 3.66154},
                  {1.1, 7.61538, 5.75385, 12.5231, 10.4923, 5.75385}};
    ASSERT_EQ(m.knoten.blech.fem_ergebnisse.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const FEM_LASTFALL_ERGEBNIS& e = m.knoten.blech.fem_ergebnisse[i];
        EXPECT_NEAR(e.kmod, platte[i].kmod, 1e-12);
        EXPECT_NEAR(e.gamma_m, 1.3, 1e-12);
        EXPECT_NEAR(e.f_t0_d, platte[i].ft0, 1e-4);
        EXPECT_NEAR(e.f_t90_d, platte[i].ft90, 1e-4);
        EXPECT_NEAR(e.f_c0_d, platte[i].fc0, 1e-4);
        EXPECT_NEAR(e.f_c90_d, platte[i].fc90, 1e-4);
        EXPECT_NEAR(e.f_v_d, platte[i].fv, 1e-4);
    }

    // The window's rows: every check a bar and a percentage, none of them a
    // hole bearing; the post's fastener row at 28 %.
    MainWindow07* w = fenster_.get();
    Ui_MainWindow07& ui = w->ui;
    for (int i = 0; i < m.nachweise.size(); ++i) {
        EXPECT_FALSE(w->ergebnis_name[i]->isHidden()) << i;
        EXPECT_FALSE(w->ergebnis_name[i]->text().contains(QStringLiteral("Lochleibung"))) << i;
        EXPECT_FALSE(w->ergebnis_prozent[i]->isHidden()) << i;
    }
    EXPECT_EQ(w->ergebnis_name[stiel]->text(), QStringLiteral("Verbindungsmittel Stiel"));
    EXPECT_EQ(w->ergebnis_prozent[stiel]->text(), QStringLiteral("28 %"));
    EXPECT_TRUE(w->ergebnis_name[m.nachweise.size()]->isHidden());
    EXPECT_TRUE(ui.gb_ergebnisse->styleSheet().contains(QStringLiteral("color : green;")));
    ui.tabWidget->setCurrentIndex(2);
    w->resize(1400, 900);
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    Fenster::bild(*w, "osb_nachweise.png");
    if (const char* dir = std::getenv("KARN07_SHOT_DIR")) {
        ui.actionDruckvorschau->trigger();
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != w && t->isWindow() && t->isVisible())
                t->close();
        QFile::copy(QString::fromLocal8Bit(list_file), QString::fromLocal8Bit(dir) + QStringLiteral("/osb_knoten.ulx"));
    }
}

// Shear-plate connectors B1 with M12 in the chords, through the example's
// outer steel plates. The connectors calculate, but the shipped B1 rows
// are of the short form and hold no hub diameter d3, the diameter on which
// they bear on the plate: their hole bearing cannot be carried out and
// says so (once it stood at 999 % and made the node "nicht ok" at 999).
TEST_F(FensterWieEngine, ShearPlateConnectorsWithoutHubDiameterHaveNoHoleBearing)
{
    beispiel_mit(
        [](KARN07_MODELL& m) {
            m.nw_verbindungsmittel = m.nw_staebe = m.nw_blech = 1;
            m.eq_all_vm = 0;
            // A rectangular plate of 1200 x 800 mm: two connectors of
            // dc = 65 mm need 2 dc = 130 mm between them along the chord.
            m.knoten.blech.form = 0;
            m.knoten.blech.b = 1200.0;
            m.knoten.blech.h = 800.0;
            for (int k : {GURT_LINKS, GURT_RECHTS}) {
                KARN07_STAB& s = m.knoten.stab[k];
                s.vm.typ = 31;
                // As the fastener dialog stores a connector: its row and
                // that row's diameter dc.
                s.vm.vm_d = 0;
                s.vm.d = VM_Produkt_Durchmesser(31, 0);
                s.vm.bolzen_index = 3;
                s.zeilen = 1;
                s.spalten = 2;
                s.a1 = 130.0;
                s.unterleg_aktiv = 1;
            }
            kmod_der_klassen(m);
        },
        inp_file);
    beide_wege(false);
    const KARN07_MODELL& m = karn07_data;
    ASSERT_EQ(m.fem_fehler, 0) << Fem_Fehler_Text(m.fem_fehler);
    for (int k : {GURT_LINKS, GURT_RECHTS}) {
        const QString name = m.knoten.stab[k].name;
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(m.nachweise.contains(QStringLiteral("Verbindungsmittel ") + name));
        EXPECT_FALSE(m.nachweise.contains(QStringLiteral("Lochleibung ") + name));
        const auto o = std::find_if(m.nachweise_offen.begin(), m.nachweise_offen.end(),
                                    [&](const NACHWEIS_OFFEN& n) { return n.name == QStringLiteral("Lochleibung ") + name; });
        ASSERT_NE(o, m.nachweise_offen.end());
        EXPECT_EQ(o->grund, dos_to_qstring(LOCHLEIBUNG_TEXT_D3));
    }
    // The bolted members keep their hole bearing.
    EXPECT_TRUE(m.nachweise.contains(QStringLiteral("Lochleibung Stiel")));
    double groesste = 0.0;
    for (double a : m.nachweise_ausnutzung)
        groesste = std::max(groesste, a);
    EXPECT_EQ(m.max_ausnutzung, groesste);
    EXPECT_LT(m.max_ausnutzung, 10.0);

    // The window names the checks and their reason in their rows, with no
    // percentage, and the node is not verified.
    MainWindow07* w = fenster_.get();
    int offen = 0;
    for (int i = 0; i < ERGEBNIS_ZEILEN; ++i) {
        const QString t = w->ergebnis_name[i]->text();
        EXPECT_FALSE(w->ergebnis_prozent[i]->text().contains(QStringLiteral("999"))) << i;
        if (!t.startsWith(QStringLiteral("Lochleibung Gurt")))
            continue;
        ++offen;
        EXPECT_TRUE(t.contains(QString::fromUtf8(": nicht nachgewiesen \u2013 ") + dos_to_qstring(LOCHLEIBUNG_TEXT_D3)))
            << t.toStdString();
        EXPECT_TRUE(w->ergebnis_prozent[i]->isHidden()) << i;
    }
    EXPECT_EQ(offen, 2);
    EXPECT_TRUE(w->ui.gb_ergebnisse->styleSheet().contains(QStringLiteral("color : red;")));
    w->ui.tabWidget->setCurrentIndex(2);
    w->resize(1400, 900);
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    Fenster::bild(*w, "b1_nachweise.png");
}

} // namespace
