#include "import/stabimport.h"

#include "model/karn07data.h"
#include "import/dlg_import.h"
#include "schnitt_fixture.h"
#include "tool_fixture.h"
#include "tests/modalbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The widgets of the main window's form that the import uses, with their
// object names: member groups, material and grade combos, dimension and
// angle spin boxes, check boxes.
struct Form {
    std::unique_ptr<QWidget> window{new QWidget};
    int zweiteilig_clicks = 0;

    Form()
    {
        for (const char* m : {"gurt", "stiel", "diag_li", "diag_re"}) {
            const QString s = QLatin1String(m);
            auto* art = new QComboBox(window.get());
            art->setObjectName("cob_holzart_" + s);
            art->addItem("Nadelholz", 0);
            art->addItem("Laubholz", 1);
            art->addItem("Brettschicht EC", 2);
            art->addItem("Brettschicht DIN", 3);
            auto* guete = new QComboBox(window.get());
            guete->setObjectName("cob_holzguete_" + s);
            for (int i = 0; i < 14; ++i)
                guete->addItem(QString::number(i));
            for (const char* dim : {"sb_t_", "sb_b_"}) {
                auto* box = new QDoubleSpinBox(window.get());
                box->setObjectName(QLatin1String(dim) + s);
                box->setRange(10, 400);
                box->setValue(100);
            }
            auto* alfa = new QDoubleSpinBox(window.get());
            alfa->setObjectName("sb_alfa_" + s);
            alfa->setRange(-90, 180);
            alfa->setDecimals(2);
            auto* druck = new QCheckBox(window.get());
            druck->setObjectName("cb_" + s + "_druckstab");
            druck->setChecked(true);
            if (s != "gurt") {
                auto* biege = new QCheckBox(window.get());
                biege->setObjectName("cb_" + s + "_biegestab");
                auto* gb = new QGroupBox(window.get());
                gb->setObjectName("gb_" + s);
                gb->setCheckable(true);
                gb->setChecked(false);
            }
        }
        auto* zweiteilig = new QCheckBox(window.get());
        zweiteilig->setObjectName("cb_gurt_zweiteilig");
        QObject::connect(zweiteilig, &QCheckBox::clicked, [this] { ++zweiteilig_clicks; });
    }

    template <class W>
    W* get(const char* name) const
    {
        W* w = window->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    double value(const char* name) const { return get<QDoubleSpinBox>(name)->value(); }
    bool checked(const char* name) const
    {
        if (auto* gb = window->findChild<QGroupBox*>(QLatin1String(name)))
            return gb->isChecked();
        return get<QAbstractButton>(name)->isChecked();
    }
    int index(const char* name) const { return get<QComboBox>(name)->currentIndex(); }
};

// Answers the protocol dialog once it is shown: clicks the button of the
// given text (none: closes the window) and notes what the dialog showed.
struct Dialog_Answer {
    QString button;
    QStringList visible_buttons;
    QString fehler;
    bool protokoll_visible = false;
    QString grab_to;

    // Answers the dialog; the dialog never stays open.
    bool answer(Dlg_Import* dialog)
    {
        for (QPushButton* b : {dialog->pb_abbruch, dialog->pb_ersetzen, dialog->pb_anfuegen})
            if (b->isVisible())
                visible_buttons << b->text();
        fehler = dialog->lb_fehler->text();
        protokoll_visible = dialog->gb_protokoll->isVisible();
        if (!grab_to.isEmpty())
            dialog->grab().save(grab_to);
        if (button.isEmpty()) {
            dialog->reject();
            return true;
        }
        for (QPushButton* b : {dialog->pb_abbruch, dialog->pb_ersetzen, dialog->pb_anfuegen})
            if (b->text() == button && b->isVisible()) {
                b->click();
                return true;
            }
        // The button asked for is not there: the test fails on the result,
        // and the dialog must not stay open.
        dialog->reject();
        return true;
    }
};

// A node of all five members in the x-z plane: chord left and right, post,
// both diagonals, each given by its direction into the node.
std::vector<Schnitt_Stab> Knoten(double links, double rechts, double stiel, double diag_li, double diag_re)
{
    std::vector<Schnitt_Stab> s(5);
    const double w[5] = {links, rechts, stiel, diag_li, diag_re};
    for (int i = 0; i < 5; ++i)
        s[static_cast<size_t>(i)].winkel = w[i];
    return s;
}

class Import : public Tool_Env {
protected:
    Form form;
    int aktiv[5] = {1, 1, 1, 1, 1};
    std::vector<KNOTEN_SCHNITTGROESSEN> angefuegt;
    int geloescht = 0;
    IMPORT_FENSTER fenster;

    void SetUp() override
    {
        Tool_Env::SetUp();
        karn07_data.import_geo = 1;
        karn07_data.import_mat = 1;
        fenster.form = form.window.get();
        fenster.last_vorlage = [this] {
            KNOTEN_SCHNITTGROESSEN k;
            for (int i = 0; i < 5; ++i)
                k.stab[i].aktiv = aktiv[i];
            return k;
        };
        fenster.lasten_loeschen = [this] { ++geloescht; };
        fenster.last_anfuegen = [this](const KNOTEN_SCHNITTGROESSEN& k) { angefuegt.push_back(k); };
        // Always a new selection, so that no component of an earlier test
        // is taken.
        Tool_Answer() = 0;
    }

    void TearDown() override
    {
        karn07_data.import_geo = 0;
        karn07_data.import_mat = 0;
        Tool_Env::TearDown();
    }

    int Run(const std::vector<Schnitt_Stab>& staebe, const std::vector<Schnitt_Zeile>& zeilen, Dialog_Answer& a,
            int anzahl = -1)
    {
        std::vector<int> counts(staebe.size(), 0);
        if (!counts.empty())
            counts[0] = static_cast<int>(zeilen.size());
        Ergebnis(Schnitt_Datei(staebe, counts, zeilen, anzahl));
        int r = -1;
        modalbox::mit_box<Dlg_Import>([&] { r = Import_Staebe_Aus_Umgebung(fenster); },
                                      [&a](Dlg_Import* d) { return a.answer(d); }, "the import protocol dialog");
        return r;
    }

    // One row of six values per active member: N, two shear forces, three
    // moments in the member's axes.
    Schnitt_Zeile Zeile(int n, double N, double M, int id = 0, double kmod = 0.9, const char* name = "LK 1")
    {
        Schnitt_Zeile z;
        for (int i = 0; i < n; ++i) {
            z.werte.insert(z.werte.end(), {N, 0.5, 2.0 + i, 0.0, M, 0.0});
        }
        z.id = id;
        z.wert = kmod;
        z.text2 = name;
        return z;
    }
};

TEST(ImportAngles, NodeAnglesAndDiagonalLimits)
{
    struct Case {
        double w[5];   // left chord, right chord, post, left, right diagonal
        double gurt, stiel, diag_li, diag_re;
    };
    const Case cases[] = {
        // A = (180 - (180 - 0)) / 2 = 0; diagonals 45 + 0 and 180 - 135 - 0.
        {{0, 180, 90, 45, 135}, 0, 90, 45, 45},
        // A = (180 - (170 - 10)) / 2 = 10; post 90 + 10; left 45 + 10;
        // right 180 - 135 - 10 = 35.
        {{10, 170, 90, 45, 135}, 10, 100, 55, 35},
        // Angles above 180 count from the other side: 300 - 360 + 0 = -60.
        {{0, 180, 270, 300, 135}, 0, -90, -60, 45},
    };
    for (const Case& c : cases) {
        const IMPORT_KNOTENWINKEL k = Import_Knotenwinkel(c.w);
        EXPECT_DOUBLE_EQ(k.gurt, c.gurt);
        EXPECT_DOUBLE_EQ(k.stiel, c.stiel);
        EXPECT_DOUBLE_EQ(k.diag_li, c.diag_li);
        EXPECT_DOUBLE_EQ(k.diag_re, c.diag_re);
    }
    EXPECT_TRUE(Import_Diagonale_Pruefen(88.0, 0).isEmpty());
    EXPECT_TRUE(Import_Diagonale_Pruefen(-88.0, 1).isEmpty());
    EXPECT_EQ(Import_Diagonale_Pruefen(88.001, 0), QString::fromUtf8("Winkel der linken Diagonale zu groß\n"));
    EXPECT_EQ(Import_Diagonale_Pruefen(-88.001, 1), QString::fromUtf8("Winkel der rechten Diagonale zu klein\n"));
}

TEST(ImportMaterial, EnvironmentCodes)
{
    struct Case {
        int code, kategorie, guete, fallback;
    };
    const Case cases[] = {
        {0, 0, 7, 0},      // grade stays as preset (7 here)
        {1000, 0, 0, 0}, {1011, 0, 11, 0},
        {2000, 1, 2, 0}, {2005, 1, 7, 0}, {2006, 1, 0, 0}, {2007, 1, 1, 0},
        {3004, 3, 4, 0}, {4005, 0, 5, 0}, {5006, 1, 0, 0}, {6007, 3, 7, 0},
        {7000, 2, 0, 0}, {7013, 2, 13, 0},
        {8003, 13, 5, 0}, {9005, 10, 5, 0},
        // The sorting classes and unknown codes take C24 (softwood, 5).
        {1, 0, 5, 1}, {14, 0, 5, 1}, {1012, 0, 5, 1}, {7014, 0, 5, 1}, {-3, 0, 5, 1},
    };
    for (const Case& c : cases) {
        int k = -1, g = 7;
        EXPECT_EQ(map_umgebung_material(c.code, &k, &g), c.fallback) << c.code;
        EXPECT_EQ(k, c.kategorie) << c.code;
        EXPECT_EQ(g, c.guete) << c.code;
    }
}

TEST_F(Import, FullNodeFillsTheFormAndAppendsTheCombinations)
{
    auto staebe = Knoten(0, 180, 90, 45, 135);
    // Sections 2.25 x 2.75 cm -> 22 and 28 mm (halves to even).
    staebe[0].d1 = 2.25;
    staebe[0].d2 = 2.75;
    staebe[0].material = 7013;   // GL32c: category 2, grade 13
    staebe[1].material = 7013;
    staebe[2].material = 2006;   // category 1, grade 0
    staebe[3].material = 8003;   // LVL: no item of the member combo shows it
    staebe[4].material = 55;     // unknown: C24
    staebe[4].verdreht = 30;     // section axes out of the plane's normal
    staebe[2].d1 = 12;
    staebe[2].d2 = 50;           // 500 mm: above the box's 400
    Dialog_Answer a;
    a.button = QString::fromUtf8("Lastkombinationen &anfügen");
    // KARN07_IMPORT_BILD=<folder> keeps a picture of the dialog to look at.
    if (const char* bild = std::getenv("KARN07_IMPORT_BILD"))
        a.grab_to = QString::fromLocal8Bit(bild) + "/import_protokoll.png";
    const std::vector<Schnitt_Zeile> zeilen = {Zeile(5, -0.0005, 0.002, 0, 0.9, "LK 1"),
                                               Zeile(5, -10, 0.0, 3, 1.1, "LK \x94")};
    ASSERT_EQ(Run(staebe, zeilen, a), IMPORT_ANFUEGEN);
    EXPECT_EQ(Argumente(), "/daten/POS1.EX2\n1000\n45119\n0\n1\n5\nGurt links\nGurt rechts\nStiel\n"
                           "Diagonale links\nDiagonale rechts\n");
    EXPECT_TRUE(Import_Fehler().isEmpty()) << Import_Fehler().toStdString();

    // Angles: chord 0, post 90, diagonals 45 and 180 - 135 = 45.
    EXPECT_NEAR(form.value("sb_alfa_gurt"), 0.0, 1e-9);
    EXPECT_NEAR(form.value("sb_alfa_stiel"), 90.0, 1e-9);
    EXPECT_NEAR(form.value("sb_alfa_diag_li"), 45.0, 1e-9);
    EXPECT_NEAR(form.value("sb_alfa_diag_re"), 45.0, 1e-9);
    EXPECT_TRUE(form.checked("gb_stiel"));
    EXPECT_TRUE(form.checked("gb_diag_li"));
    EXPECT_EQ(form.zweiteilig_clicks, 0);   // chord angle 0: one chord
    EXPECT_EQ(form.value("sb_t_gurt"), 22.0);
    EXPECT_EQ(form.value("sb_b_gurt"), 28.0);
    EXPECT_EQ(form.value("sb_t_stiel"), 120.0);
    EXPECT_EQ(form.value("sb_b_stiel"), 400.0);
    EXPECT_EQ(form.value("sb_t_diag_re"), 100.0);   // turned axes: untouched

    // Materials.
    EXPECT_EQ(form.index("cob_holzart_gurt"), 2);
    EXPECT_EQ(form.index("cob_holzguete_gurt"), 13);
    EXPECT_EQ(form.index("cob_holzart_stiel"), 1);
    EXPECT_EQ(form.index("cob_holzguete_stiel"), 0);
    EXPECT_EQ(form.index("cob_holzart_diag_li"), 0);   // unchanged
    EXPECT_EQ(form.index("cob_holzguete_diag_re"), 5);
    const std::string w = Import_Warnungen().toStdString();
    EXPECT_NE(w.find("Diagonale links: Material 8003 der Umgebung ist hier nicht wählbar"), std::string::npos) << w;
    EXPECT_NE(w.find("Diagonale rechts: Material 55 der Umgebung unbekannt, als C24 übernommen"), std::string::npos);
    EXPECT_NE(w.find("Querschnittsabmessungen Diagonale rechts nicht importiert, da die Querschnittsachse verdreht ist"),
              std::string::npos);
    EXPECT_NE(w.find("Querschnittsabmessungen Stiel: 500 liegt außerhalb des Eingabebereichs, auf 400 begrenzt"),
              std::string::npos);
    const std::string p = Import_Protokoll().toStdString();
    EXPECT_NE(p.find("Materialdaten Gurt links importiert\n"), std::string::npos);
    EXPECT_EQ(p.find("Materialdaten Diagonale links importiert"), std::string::npos);
    EXPECT_NE(p.find("Lastfallkombination LK ö gelesen\n"), std::string::npos);

    // Load combinations: in-plane axes equal the members' own, so N, V and
    // M are the row's first force, third force and second moment.
    ASSERT_EQ(angefuegt.size(), 2u);
    EXPECT_EQ(geloescht, 0);
    EXPECT_EQ(angefuegt[0].name, "LK 1");
    EXPECT_EQ(angefuegt[0].klasse, 8);   // id 0: "frei"
    EXPECT_EQ(angefuegt[1].klasse, 6);   // id 3: "außergewöhnlich"
    EXPECT_NEAR(angefuegt[0].stab[2].n_d, -0.0005, 1e-7);
    EXPECT_NEAR(angefuegt[0].stab[2].v_d, 4.0, 1e-6);   // 2.0 + slot 2
    EXPECT_NEAR(angefuegt[0].stab[2].m_d, 0.002, 1e-7);
    EXPECT_NEAR(angefuegt[1].stab[4].kmod, 1.1, 1e-6);
    EXPECT_NEAR(angefuegt[0].stab[0].kmod, 0.9, 1e-6);
    // -0.0005 is not compressive: the check boxes are cleared; M = 0.002
    // makes post and diagonals bending members.
    EXPECT_FALSE(form.checked("cb_gurt_druckstab"));
    EXPECT_FALSE(form.checked("cb_stiel_druckstab"));
    EXPECT_TRUE(form.checked("cb_stiel_biegestab"));
    EXPECT_TRUE(form.checked("cb_diag_re_biegestab"));
    EXPECT_EQ(a.visible_buttons, QStringList({"Lastkombinationen &ersetzen", QString::fromUtf8("Lastkombinationen &anfügen")}));
}

TEST_F(Import, RightChordAndDiagonalsOnly)
{
    // Without the left chord every angle is turned by 180 degrees; the
    // right chord's section is used and no chord material is written.
    aktiv[0] = 0;
    aktiv[2] = 0;
    std::vector<Schnitt_Stab> staebe = {Knoten(0, 0, 0, 0, 0)[0], {}, {}};
    staebe[0].winkel = 180;   // right chord, into the node from the right
    staebe[1].winkel = 45;
    staebe[2].winkel = 135;
    staebe[0].d1 = 8;
    staebe[0].d2 = 16;
    Dialog_Answer a;
    a.button = "Lastkombinationen &ersetzen";
    ASSERT_EQ(Run(staebe, {Zeile(3, 1, 0)}, a), IMPORT_ERSETZEN);
    EXPECT_EQ(Argumente().substr(Argumente().find("\n3\n")), "\n3\nGurt rechts\nDiagonale links\nDiagonale rechts\n");
    // Slot 0, the right chord, points along -x: the plane's x axis, and
    // with z = x cross n kept upwards, angles run from -x towards +z, i.e.
    // 180 - theta for a direction at theta from +x. Plus 180: right chord
    // 0 + 180 = 180, left diagonal (180 - 45) + 180 = 315, right diagonal
    // (180 - 135) + 180 = 225. Chord A = (180 - (180 - 0)) / 2 = 0 with
    // the left chord's default 0; left diagonal 315 - 360 + 0 = -45, right
    // diagonal 180 - 225 - 0 = -45.
    EXPECT_TRUE(Import_Fehler().isEmpty()) << Import_Fehler().toStdString();
    EXPECT_NEAR(form.value("sb_alfa_gurt"), 0.0, 1e-9);
    EXPECT_NEAR(form.value("sb_alfa_diag_li"), -45.0, 1e-9);
    EXPECT_NEAR(form.value("sb_alfa_diag_re"), -45.0, 1e-9);
    EXPECT_FALSE(form.checked("gb_stiel"));
    // The chord's section from the right chord: 8 x 16 cm.
    EXPECT_EQ(form.value("sb_t_gurt"), 80.0);
    EXPECT_EQ(form.value("sb_b_gurt"), 160.0);
    EXPECT_EQ(geloescht, 1);
    EXPECT_EQ(angefuegt.size(), 1u);
    EXPECT_EQ(form.index("cob_holzart_gurt"), 0);
    EXPECT_EQ(Import_Protokoll().indexOf("Materialdaten Gurt"), -1);
}

TEST_F(Import, ErrorsStopTheImport)
{
    struct Case {
        const char* name;
        std::vector<Schnitt_Stab> staebe;
        int anzahl;
        const char* fehler;
    };
    auto apart = Knoten(0, 180, 90, 45, 135);
    apart[2].punkt[0] = 0.02;   // 0.02 away from the others
    auto off_plane = Knoten(0, 180, 90, 45, 135);
    off_plane[3].y_versatz = 50;
    auto steep = Knoten(0, 180, 90, 89, 135);   // left diagonal 89 > 88
    const Case cases[] = {
        {"points apart", apart, -1, "Nicht alle Kontrollpunkte greifen am gleichen Knoptenpunkt an\n"},
        {"not in one plane", off_plane, -1, "Die gewählten Stäbe liegen nicht in einer Ebene\n"},
        {"diagonal too steep", steep, -1, "Winkel der linken Diagonale zu groß\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form fresh;
        fenster.form = fresh.window.get();
        Dialog_Answer a;
        a.button = "Import &abbrechen";
        if (const char* bild = std::getenv("KARN07_IMPORT_BILD"))
            a.grab_to = QString::fromLocal8Bit(bild) + "/import_fehler.png";
        EXPECT_EQ(Run(c.staebe, {Zeile(5, 1, 0)}, a), IMPORT_VERWERFEN);
        EXPECT_NE(Import_Fehler().toStdString().find(c.fehler), std::string::npos) << Import_Fehler().toStdString();
        EXPECT_EQ(a.visible_buttons, QStringList({"Import &abbrechen"}));
        EXPECT_EQ(fresh.value("sb_alfa_stiel"), 0.0);   // no geometry taken
        EXPECT_TRUE(angefuegt.empty());
    }
}

TEST_F(Import, NothingImportedShowsOk)
{
    // A count mismatch reads nothing: the dialog says "Import abgebrochen".
    Dialog_Answer a;
    a.button = "&Ok";
    if (const char* bild = std::getenv("KARN07_IMPORT_BILD"))
        a.grab_to = QString::fromLocal8Bit(bild) + "/import_abgebrochen.png";
    EXPECT_EQ(Run(Knoten(0, 180, 90, 45, 135), {Zeile(5, 1, 0)}, a, 4), IMPORT_VERWERFEN);
    EXPECT_EQ(a.visible_buttons, QStringList({"&Ok"}));
    EXPECT_EQ(a.fehler, "Import abgebrochen");
    EXPECT_FALSE(a.protokoll_visible);
    EXPECT_TRUE(angefuegt.empty());
    EXPECT_EQ(BeamCut_Row_Count(), 0);   // the store is reset
}

// An import whose tool is missing from EXEC names the tool, its path and
// the reason in the dialog's errors, instead of a bare "Import abgebrochen";
// the other tool is not started and nothing is imported.
TEST_F(Import, MissingToolIsNamed)
{
    struct Case {
        const char* fehlt;
        const char* beschreibung;
    };
    const Case cases[] = {
        {"Quirnelo", "zur Auswahl von Bauteilen (Quirnelo) ist nicht installiert:\n"},
        {"Korvamel", "zur Auswahl von Schnittgrößen (Korvamel) ist nicht installiert:\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fehlt);
        Reset_BeamCut_Import();
        fs::remove(log / "korvamel.args");
        fs::rename(exec / c.fehlt, root / c.fehlt);
        Dialog_Answer a;
        a.button = "Import &abbrechen";
        if (const char* bild = std::getenv("KARN07_IMPORT_BILD"))
            a.grab_to = QString::fromLocal8Bit(bild) + "/import_werkzeug_fehlt.png";
        EXPECT_EQ(Run(Knoten(0, 180, 90, 45, 135), {Zeile(5, 1, 0)}, a), IMPORT_VERWERFEN);
        EXPECT_EQ(a.fehler.toStdString(), std::string("Import abgebrochen: Das NUV-Werkzeug ") + c.beschreibung +
                                              (exec / c.fehlt).string() + ": Datei oder Ordner nicht vorhanden\n");
        EXPECT_EQ(a.visible_buttons, QStringList({"Import &abbrechen"}));
        EXPECT_FALSE(fs::exists(log / "korvamel.args"));   // the selection of forces never ran
        EXPECT_TRUE(angefuegt.empty());
        fs::rename(root / c.fehlt, exec / c.fehlt);
    }
    // With both tools back the note is gone: a count mismatch says only
    // "Import abgebrochen" again.
    Reset_BeamCut_Import();
    Dialog_Answer a;
    a.button = "&Ok";
    EXPECT_EQ(Run(Knoten(0, 180, 90, 45, 135), {Zeile(5, 1, 0)}, a, 4), IMPORT_VERWERFEN);
    EXPECT_EQ(a.fehler, "Import abgebrochen");
}

TEST_F(Import, TwoPartChordAndGeometryOption)
{
    // Chords at 0 and 179.58: A = (180 - 179.58) / 2 = 0.21 > 0.2 checks
    // the two-part chord (as a click); 179.6 would give 0.2 (within
    // rounding), 179.62 gives 0.19 and leaves it.
    struct Case {
        double rechts;
        int clicks;
    };
    for (const Case& c : {Case{179.58, 1}, Case{179.62, 0}}) {
        Form fresh;
        fenster.form = fresh.window.get();
        Dialog_Answer a;
        a.button = "Lastkombinationen &ersetzen";
        ASSERT_EQ(Run(Knoten(0, c.rechts, 90, 45, 135), {Zeile(5, 1, 0)}, a), IMPORT_ERSETZEN);
        EXPECT_EQ(fresh.zweiteilig_clicks, c.clicks) << c.rechts;
        EXPECT_EQ(geloescht, 1);
        geloescht = 0;
    }
    // Without the geometry option no angle or dimension changes, but the
    // load combinations are built.
    karn07_data.import_geo = 0;
    Form fresh;
    fenster.form = fresh.window.get();
    angefuegt.clear();
    Dialog_Answer a;
    a.button = QString::fromUtf8("Lastkombinationen &anfügen");
    ASSERT_EQ(Run(Knoten(10, 170, 90, 45, 135), {Zeile(5, 1, 0)}, a), IMPORT_ANFUEGEN);
    EXPECT_EQ(fresh.value("sb_alfa_gurt"), 0.0);
    EXPECT_EQ(fresh.value("sb_t_gurt"), 100.0);
    EXPECT_EQ(angefuegt.size(), 1u);
}

TEST_F(Import, ClosingTheDialogDropsTheCombinations)
{
    Dialog_Answer a;   // no button: the window is closed
    EXPECT_EQ(Run(Knoten(0, 180, 90, 45, 135), {Zeile(5, 1, 0)}, a), IMPORT_VERWERFEN);
    EXPECT_TRUE(angefuegt.empty());
    EXPECT_TRUE(a.protokoll_visible);
}

}  // namespace
