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

#include "materials/holzwerte.h"
#include "tests/report/vm_familien.h"
#include "verification/verifikation.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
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

} // namespace
