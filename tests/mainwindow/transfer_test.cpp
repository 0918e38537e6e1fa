// The transfer between form and model: round trips of project files through
// the form, the grade lists, the load table with its editors, and the
// window settings.

#include "fenster.h"

#include "model/projektdatei.h"
#include "recordops/stabhelp.h"
#include "mainwindow/spinboxdelegate.h"
#include "mainwindow/ui_mainwindow07.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QStandardItemModel>
#include <QTest>
#include <fstream>
#include <sstream>

using fenster::Fenster;

namespace {

std::string lesen(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The first line in which two texts differ, for a readable failure.
std::string abweichung(const std::string& a, const std::string& b)
{
    std::istringstream x(a), y(b);
    std::string l1, l2;
    for (int n = 1;; ++n) {
        const bool g1 = bool(std::getline(x, l1)), g2 = bool(std::getline(y, l2));
        if (!g1 && !g2)
            return std::string();
        if (!g1 || !g2 || l1 != l2)
            return "line " + std::to_string(n) + ": \"" + (g1 ? l1 : "<end>") + "\" instead of \"" +
                   (g2 ? l2 : "<end>") + "\"";
    }
}

// The example changed by one edit, written by our writer.
struct Abwandlung {
    const char* name;
    std::function<void(KARN07_MODELL&)> aendern;
};

class RundReise : public Fenster {
protected:
    std::string projekt() override { return std::string(); }

    // Reads the example, applies the edit, writes it as the component's
    // project file; returns its bytes.
    std::string vorbereiten(const std::function<void(KARN07_MODELL&)>& aendern)
    {
        std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
        Init_Model_Defaults(*m);
        EXPECT_EQ(Read_Project_File(*m, fenster::quelle("examples/knoten1/work/POS1_01.inp").c_str(), nullptr),
                  PROJEKT_GELESEN);
        if (aendern)
            aendern(*m);
        // The rectangle plate lengths are derived: every transfer of the
        // form recomputes them, so a file our program writes holds them.
        // (The example file was written from a model that never did.)
        Init_L_Blech_Rechteck(*m);
        EXPECT_EQ(Write_Project_File(*m, inp_file), 1);
        return lesen(datei("POS1_01.inp"));
    }
};

// project file -> data2maske -> maske2data -> write_data keeps every input
// of the file, and a second pass gives the first one's file byte for byte.
// (The first pass may differ from a file written elsewhere only in what the
// model derives: the rectangle plate lengths, the reserved end spacing and
// the fixed side codes of post and diagonals.)
TEST_F(RundReise, ProjectFilesPassTheFormUnchanged)
{
    const Abwandlung faelle[] = {
        {"Beispiel", nullptr},
        {"Rechteck", [](KARN07_MODELL& m) { m.knoten.blech.form = 0; }},
        {"Rechteck optimal", [](KARN07_MODELL& m) { m.knoten.blech.form = 2; }},
        {"Blech innen", [](KARN07_MODELL& m) { m.knoten.blech.anschlusstyp = 0; }},
        {"aussen buendig", [](KARN07_MODELL& m) { m.knoten.blech.anschlusstyp = 2; }},
        {"aussen einseitig", [](KARN07_MODELL& m) { m.knoten.blech.anschlusstyp = 3; }},
        {"einseitig buendig", [](KARN07_MODELL& m) { m.knoten.blech.anschlusstyp = 4; }},
        {"Netzdichte 1.13", [](KARN07_MODELL& m) { m.knoten.blech.netzdichte = 1.13; m.knoten.blech.fem_auto = 0; }},
        {"Gurt einseitig links",
         [](KARN07_MODELL& m) {
             for (int k : {0, 1}) {
                 m.knoten.stab[k].zweiteilig = 0;
                 m.knoten.stab[k].seite = 1;
                 m.knoten.stab[k].druckstab = 0;
             }
             m.knoten.stab[0].winkel = 0.0;
             m.knoten.stab[1].winkel = 180.0;
             m.knoten.stab[1].vorhanden = 0;
         }},
        {"Gurt einseitig rechts",
         [](KARN07_MODELL& m) {
             for (int k : {0, 1}) {
                 m.knoten.stab[k].zweiteilig = 0;
                 m.knoten.stab[k].seite = 2;
                 m.knoten.stab[k].druckstab = 0;
             }
             m.knoten.stab[0].winkel = 0.0;
             m.knoten.stab[1].winkel = 180.0;
             m.knoten.stab[0].vorhanden = 0;
             m.knoten.stab[1].vorhanden = 1;
         }},
        {"Stiel fehlt", [](KARN07_MODELL& m) { m.knoten.stab[2].vorhanden = 0; }},
        {"gleiche Verbindungsmittel", [](KARN07_MODELL& m) { m.eq_all_vm = 1; m.eq_all_mat = 1; }},
        {"Lochblech",
         [](KARN07_MODELL& m) {
             m.knoten.blech.form = 3;
             m.knoten.blech.material = 12;
             m.eq_all_vm = 0;
             if (!lochblech_katalog.typen.empty()) {
                 m.knoten.blech.lochblech_typ = lochblech_katalog.typen[0].id;
                 m.knoten.blech.lochblech_hersteller = lochblech_katalog.typen[0].hersteller;
             }
         }},
        {"Plattenmaterial 9",
         [](KARN07_MODELL& m) {
             // Gypsum fibreboard grade 2 is 15 mm thick.
             m.knoten.blech.material = 9;
             m.knoten.blech.guete = 2;
             m.knoten.blech.t = 15.0;
         }},
    };
    for (const Abwandlung& f : faelle) {
        vorbereiten(f.aendern);
        std::unique_ptr<KARN07_MODELL> quelle(new KARN07_MODELL);
        Init_Model_Defaults(*quelle);
        ASSERT_EQ(Read_Project_File(*quelle, inp_file, nullptr), PROJEKT_GELESEN) << f.name;
        std::string erster;
        for (int pass = 0; pass < 2; ++pass) {
            Init_Model_Defaults(karn07_data);
            auto w = fenster();
            w->maske2data();
            ASSERT_EQ(karn07_data.write_data(), 1) << f.name;
            if (pass == 0) {
                erster = lesen(datei("POS1_01.inp"));
                std::unique_ptr<KARN07_MODELL> t(new KARN07_MODELL);
                Init_Model_Defaults(*t);
                int zeile = 0;
                ASSERT_EQ(Read_Project_File(*t, inp_file, &zeile), PROJEKT_GELESEN) << f.name << " line " << zeile;
            }
        }
        EXPECT_EQ(abweichung(lesen(datei("POS1_01.inp")), erster), std::string()) << f.name;

        // Every input of the file survived the first pass.
        std::unique_ptr<KARN07_MODELL> r(new KARN07_MODELL);
        Init_Model_Defaults(*r);
        ASSERT_EQ(Read_Project_File(*r, inp_file, nullptr), PROJEKT_GELESEN) << f.name;
        const KARN07_BLECH &a = quelle->knoten.blech, &b = r->knoten.blech;
        EXPECT_EQ(b.anschlusstyp, a.anschlusstyp) << f.name;
        EXPECT_EQ(b.form, a.form) << f.name;
        EXPECT_EQ(b.material, a.material) << f.name;
        EXPECT_EQ(b.guete, a.guete) << f.name;
        EXPECT_EQ(b.nkl, a.nkl) << f.name;
        EXPECT_EQ(b.lochblech_typ, a.lochblech_typ) << f.name;
        EXPECT_DOUBLE_EQ(b.netzdichte, a.netzdichte) << f.name;
        if (a.form != 3) {
            EXPECT_DOUBLE_EQ(b.t, a.t) << f.name;
            EXPECT_DOUBLE_EQ(b.b, a.b) << f.name;
            EXPECT_DOUBLE_EQ(b.h, a.h) << f.name;
        }
        for (int k = 0; k < ANZAHL_STAEBE; ++k) {
            const KARN07_STAB &x = quelle->knoten.stab[k], &y = r->knoten.stab[k];
            EXPECT_EQ(y.vorhanden, x.vorhanden) << f.name << " " << k;
            EXPECT_EQ(y.art, x.art) << f.name << " " << k;
            EXPECT_EQ(y.guete, x.guete) << f.name << " " << k;
            EXPECT_DOUBLE_EQ(y.b, x.b) << f.name << " " << k;
            EXPECT_DOUBLE_EQ(y.winkel, x.winkel) << f.name << " " << k;
            EXPECT_DOUBLE_EQ(y.l_blech, x.l_blech) << f.name << " " << k;
            EXPECT_EQ(y.biegestab, x.biegestab) << f.name << " " << k;
            EXPECT_EQ(y.druckstab, x.druckstab) << f.name << " " << k;
            EXPECT_EQ(y.vm.typ, x.vm.typ) << f.name << " " << k;
            EXPECT_EQ(y.zeilen, x.zeilen) << f.name << " " << k;
            EXPECT_EQ(y.spalten, x.spalten) << f.name << " " << k;
        }
        EXPECT_EQ(r->knoten.stab[0].seite, quelle->knoten.stab[0].seite) << f.name;
        EXPECT_EQ(r->knoten.stab[0].zweiteilig, quelle->knoten.stab[0].zweiteilig) << f.name;
        EXPECT_EQ(r->eq_all_vm, quelle->eq_all_vm) << f.name;
        EXPECT_EQ(r->methode, quelle->methode) << f.name;
        ASSERT_EQ(r->lasten.size(), quelle->lasten.size()) << f.name;
        for (size_t i = 0; i < r->lasten.size(); ++i) {
            EXPECT_EQ(r->lasten[i].name, quelle->lasten[i].name) << f.name;
            EXPECT_EQ(r->lasten[i].klasse, quelle->lasten[i].klasse) << f.name;
            for (int k = 0; k < ANZAHL_STAEBE; ++k)
                if (quelle->lasten[i].stab[k].aktiv)
                    EXPECT_DOUBLE_EQ(r->lasten[i].stab[k].n_d, quelle->lasten[i].stab[k].n_d) << f.name << " " << k;
        }
    }
}

TEST_F(RundReise, DensityAndUnlistedPlateMaterialSurvive)
{
    vorbereiten([](KARN07_MODELL& m) {
        m.knoten.blech.netzdichte = 1.13;
        m.knoten.blech.fem_auto = 0;
        m.knoten.blech.material = 9;
    });
    auto w = fenster();
    // 1.13 x 100 = 113 on the slider, 113 / 100 = 1.13 back.
    EXPECT_EQ(w->ui.sl_blech_density->value(), 113);
    EXPECT_EQ(w->ui.cob_blech_mat->currentData().toInt(), 9);
    w->maske2data();
    EXPECT_DOUBLE_EQ(karn07_data.knoten.blech.netzdichte, 1.13);
    EXPECT_EQ(karn07_data.knoten.blech.material, 9);
}

class Transfer : public Fenster {};

TEST_F(Transfer, ChordSidesAnglesAndParts)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    KARN07_STAB* s = karn07_data.knoten.stab;
    // Two-part chord at 10 degrees: right member at 180 - 10 = 170, the
    // load entries at 10 and 170.
    ui.cob_gurt_seitig->setCurrentIndex(0);
    ui.cb_gurt_zweiteilig->setChecked(true);
    ui.sb_alfa_gurt->setValue(10.0);
    w->maske2data();
    EXPECT_DOUBLE_EQ(s[0].winkel, 10.0);
    EXPECT_DOUBLE_EQ(s[1].winkel, 170.0);
    KNOTEN_SCHNITTGROESSEN l;
    w->maske2Last_stabdaten(l);
    EXPECT_DOUBLE_EQ(l.stab[0].winkel, 10.0);
    EXPECT_DOUBLE_EQ(l.stab[1].winkel, 170.0);
    // One-piece chord with the same spin box: loads at 0 and 180.
    ui.cb_gurt_zweiteilig->setChecked(false);
    ui.sb_alfa_gurt->setValue(10.0);
    w->maske2data();
    EXPECT_DOUBLE_EQ(s[1].winkel, 170.0);
    w->maske2Last_stabdaten(l);
    EXPECT_DOUBLE_EQ(l.stab[0].winkel, 0.0);
    EXPECT_DOUBLE_EQ(l.stab[1].winkel, 180.0);
    // "Gurt einseitig rechts": member 0 absent, member 1 present.
    ui.cob_gurt_seitig->setCurrentIndex(2);
    w->maske2data();
    EXPECT_EQ(s[0].vorhanden, 0);
    EXPECT_EQ(s[1].vorhanden, 1);
    w->maske2Last_stabdaten(l);
    EXPECT_EQ(l.stab[0].aktiv, 0);
    EXPECT_EQ(l.stab[1].aktiv, 1);

    // Parts by connection type, t_k = 120, t_p = 10.
    ui.sb_t_gurt->setValue(120.0);
    ui.sb_blech_t->setValue(10.0);
    struct Teile {
        int typ;
        double teil1, teil2;
    } teile[] = {
        {1, 10.0, 120.0},  // outer plates: plate, then the whole timber
        {2, 10.0, 100.0},  // flush on both sides: 120 - 2 x 10
        {3, 10.0, 120.0},
        {4, 10.0, 110.0},  // flush on one side: 120 - 10
        {0, 55.0, 10.0},   // one inner plate: (120 - 1 x 10) / 2 = 55
    };
    for (const Teile& t : teile) {
        ui.cob_anschlusstyp->setCurrentIndex(ui.cob_anschlusstyp->findData(t.typ));
        EXPECT_DOUBLE_EQ(w->get_dicke_teil1(0), t.teil1) << t.typ;
        EXPECT_DOUBLE_EQ(w->get_dicke_teil2(0), t.teil2) << t.typ;
    }
    EXPECT_EQ(w->get_holzart(7), 20);
}

TEST_F(Transfer, CompressionMembersLoseTheirTension)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    ui.gb_stiel->setChecked(true);
    ui.cb_stiel_druckstab->setChecked(true);
    ui.cb_stiel_biegestab->setChecked(false);
    KNOTEN_SCHNITTGROESSEN l;
    l.stab[2].n_d = 12.5;
    l.stab[2].m_d = 3.0;
    l.stab[2].v_d = 2.0;
    w->maske2Last_stabdaten(l);
    EXPECT_DOUBLE_EQ(l.stab[2].n_d, 0.0);
    EXPECT_DOUBLE_EQ(l.stab[2].m_d, 0.0);
    EXPECT_DOUBLE_EQ(l.stab[2].v_d, 0.0);
    l.stab[2].n_d = -12.5;
    w->maske2Last_stabdaten(l);
    EXPECT_DOUBLE_EQ(l.stab[2].n_d, -12.5);
}

TEST_F(Transfer, GradeListsFollowTheirMaterials)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    struct Case {
        QComboBox* art;
        int art_data;
        QComboBox* guete;
        int anzahl;
        const char* aktuell;
        int daten_1;
    } cases[] = {
        {ui.cob_holzart_stiel, 0, ui.cob_holzguete_stiel, 12, "C24 (S10)", 1},
        {ui.cob_holzart_stiel, 2, ui.cob_holzguete_stiel, 14, "GL20h", 1},
        {ui.cob_holzart_diag_li, 1, ui.cob_holzguete_diag_li, 8, "D18", 1},
        {ui.cob_blech_mat, 12, ui.cob_blech_guete, 2, "S235 (St37)", 7},
        {ui.cob_blech_mat, 19, ui.cob_blech_guete, 2, "LVL X 21-24mm", 2},
        {ui.cob_blech_mat, 16, ui.cob_blech_guete, 51, nullptr, 1},
        {ui.cob_blech_mat, 4, ui.cob_blech_guete, 3, "OSB 2", 1},
    };
    for (const Case& c : cases) {
        // Through another item first, so the change signal fires.
        c.art->setCurrentIndex(-1);
        c.art->setCurrentIndex(c.art->findData(c.art_data));
        ASSERT_EQ(c.guete->count(), c.anzahl) << c.art_data;
        if (c.aktuell)
            EXPECT_EQ(c.guete->currentText(), QString::fromLatin1(c.aktuell)) << c.art_data;
        EXPECT_EQ(c.guete->itemData(1).toInt(), c.daten_1) << c.art_data;
    }
    EXPECT_EQ(MainWindow07::fill_holzguete_liste(13), QStringList{QStringLiteral("---")});
    EXPECT_EQ(MainWindow07::fill_holzguete_liste(15), QStringList{QString()});
    // Same materials: the chord's material reaches the others.
    ui.cb_eq_all_mat->setChecked(true);
    ui.cob_holzart_gurt->setCurrentIndex(ui.cob_holzart_gurt->findData(1));
    for (QComboBox* c : {ui.cob_holzart_stiel, ui.cob_holzart_diag_li, ui.cob_holzart_diag_re})
        EXPECT_EQ(c->currentData().toInt(), 1);
    EXPECT_EQ(ui.cob_holzguete_diag_re->currentText(), QStringLiteral("D18"));
}

// The load table.
class Lasten : public Fenster {
protected:
    QStandardItem* kombi(MainWindow07& w, int i) { return w.lasten_model->item(i, 0); }
};

TEST_F(Lasten, AddRenameEditSumAndDelete)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    const int vorher = w->lasten_model->rowCount();
    ASSERT_EQ(vorher, int(karn07_data.lasten.size()));
    ASSERT_EQ(ui.cob_blech_lf->count(), vorher);
    ui.actionDaten_sichern->setEnabled(false);
    ui.pb_last_new->click();
    ASSERT_EQ(w->lasten_model->rowCount(), vorher + 1);
    EXPECT_TRUE(ui.actionDaten_sichern->isEnabled());
    QStandardItem* k = kombi(*w, vorher);
    EXPECT_EQ(k->text(), QStringLiteral("Last"));
    // Rename: the plate-result entry follows.
    k->setText(QStringLiteral("LK neu"));
    EXPECT_EQ(ui.cob_blech_lf->itemText(vorher), QStringLiteral("LK neu"));
    // The rows: one per active member and the sums row.
    const int zeilen = k->rowCount();
    QStandardItem* summen = k->child(zeilen - 1, 1);
    EXPECT_EQ(summen->text(), QStringLiteral("ΣH, ΣM, ΣV"));
    EXPECT_EQ(k->child(1, 0)->text(), QStringLiteral("löschen"));
    // Edit N_d of the post (row of member 2) to 10 kN at 90 degrees:
    // sum H = 10 cos 90 = 0, sum V = 10 sin 90 = 10.
    int stiel = -1;
    for (int r = 0; r + 1 < zeilen; ++r)
        if (k->child(r, 1)->data(Qt::UserRole + 1).toInt() == 2)
            stiel = r;
    ASSERT_GE(stiel, 0);
    ui.sb_alfa_stiel->blockSignals(true);
    ui.sb_alfa_stiel->setValue(90.0);
    ui.sb_alfa_stiel->blockSignals(false);
    k->child(stiel, 2)->setData(10.0, Qt::EditRole);
    EXPECT_EQ(k->child(zeilen - 1, 2)->text(), QStringLiteral("0.000"));
    EXPECT_EQ(k->child(zeilen - 1, 4)->text(), QStringLiteral("10.000"));
    w->maske2Last();
    ASSERT_EQ(int(karn07_data.lasten.size()), vorher + 1);
    EXPECT_EQ(karn07_data.lasten.back().name, QStringLiteral("LK neu"));
    EXPECT_DOUBLE_EQ(karn07_data.lasten.back().stab[2].n_d, 10.0);

    // Delete one through its delete cell: the entry of the plate list goes.
    const int n = w->lasten_model->rowCount();
    QMetaObject::invokeMethod(w.get(), "last_click", Qt::DirectConnection, Q_ARG(QModelIndex, k->child(1, 0)->index()));
    EXPECT_EQ(w->lasten_model->rowCount(), n - 1);
    EXPECT_EQ(ui.cob_blech_lf->count(), n - 1);
    // Delete all after "nein", then "ja"; both the table and the model go
    // invalid only after "ja", and the input counts as changed.
    fenster::antworten(QStringLiteral("nein"), [&] { ui.pb_last_delete_all->click(); });
    EXPECT_EQ(w->lasten_model->rowCount(), n - 1);
    ui.actionDaten_sichern->setEnabled(false);
    karn07_data.ergebnisse_gueltig = 1;
    fenster::antworten(QStringLiteral("ja"), [&] { ui.pb_last_delete_all->click(); });
    EXPECT_EQ(w->lasten_model->rowCount(), 0);
    EXPECT_EQ(ui.cob_blech_lf->count(), 0);
    EXPECT_TRUE(ui.actionDaten_sichern->isEnabled());
    EXPECT_EQ(karn07_data.ergebnisse_gueltig, 0);
    EXPECT_FALSE(ui.actionCalculation->isEnabled());
}

// The sums row says whether the loads balance while they are edited, not
// only when the table is built. The example's first combination
// ("Eigengewicht + Schnee") balances; N_d of the left diagonal, whose load
// angle is 50 degrees, from -28 to -35 kN adds dN = -7 kN:
// sum H = -7 cos 50 = -4.4995 ("-4.500"), sum V = -7 sin 50 = -5.3623
// ("-5.362"), both red; sum M stays 0 and green. Back at -28 kN the node
// balances again and the sums are green.
TEST_F(Lasten, SumsTakeTheirColourAsAForceIsEdited)
{
    auto w = fenster();
    w->maske2Last();
    ASSERT_FALSE(karn07_data.lasten.empty());
    ASSERT_NEAR(karn07_data.lasten[0].stab[DIAGONALE_LINKS].winkel, 50.0, 1e-9);
    QStandardItem* k = kombi(*w, 0);
    const int summen = k->rowCount() - 1;
    int diagonale = -1;
    for (int r = 0; r < summen; ++r)
        if (k->child(r, 1)->data(Qt::UserRole + 1).toInt() == DIAGONALE_LINKS)
            diagonale = r;
    ASSERT_GE(diagonale, 0);
    // Colours by name, so that a failure reads "#800000", not bytes.
    const QString gruen = QColor(Qt::darkGreen).name(), rot = QColor(Qt::darkRed).name();
    struct Case {
        double nd;
        const char *h, *v;
        QString farbe_h, farbe_v;
    } cases[] = {
        {-28.0, nullptr, nullptr, gruen, gruen},   // as built
        {-35.0, "-4.500", "-5.362", rot, rot},
        {-28.0, nullptr, nullptr, gruen, gruen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nd);
        k->child(diagonale, 2)->setData(c.nd, Qt::EditRole);
        QStandardItem* h = k->child(summen, 2);
        QStandardItem* m = k->child(summen, 3);
        QStandardItem* v = k->child(summen, 4);
        if (c.h)
            EXPECT_EQ(h->text(), QString::fromLatin1(c.h));
        if (c.v)
            EXPECT_EQ(v->text(), QString::fromLatin1(c.v));
        EXPECT_EQ(h->foreground().color().name(), c.farbe_h) << h->text().toStdString();
        EXPECT_EQ(v->foreground().color().name(), c.farbe_v) << v->text().toStdString();
        EXPECT_EQ(m->foreground().color().name(), gruen) << m->text().toStdString();
    }
}

TEST_F(Lasten, KmodFollowsTheClassAndFreiKeepsTheEnteredValue)
{
    auto w = fenster();
    QMetaObject::invokeMethod(w.get(), "newLast_click", Qt::DirectConnection);
    QStandardItem* k = w->lasten_model->item(w->lasten_model->rowCount() - 1, 0);
    QComboBox* box = qobject_cast<QComboBox*>(w->ui.tv_lasten->indexWidget(k->child(0, 0)->index()));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentIndex(), 3);
    // Class "ständig" for C24 in service class 1: k_mod = 0.60 (EN 1995-1-1
    // table 3.1, solid timber, permanent).
    w->ui.rb_nkl1->setChecked(true);
    box->setCurrentIndex(0);
    EXPECT_FALSE(k->child(0, 5)->isEnabled());
    EXPECT_NEAR(k->child(0, 5)->text().toDouble(), 0.60, 1e-12);
    // "frei" releases the cells; the calculation takes the entered value.
    box->setCurrentIndex(8);
    EXPECT_TRUE(k->child(0, 5)->isEnabled());
    k->child(0, 5)->setData(1.25, Qt::EditRole);
    w->maske2Last();
    const KNOTEN_SCHNITTGROESSEN& l = karn07_data.lasten.back();
    const int s0 = k->child(0, 1)->data(Qt::UserRole + 1).toInt();
    // The class cell keeps the text of the class the combination was
    // added with ("kurz"), so the look-up runs with the combo's class 8,
    // which has no catalogue value: the entered value stays.
    EXPECT_DOUBLE_EQ(l.stab[s0].kmod, 1.25);
    EXPECT_EQ(l.klasse, 8);
}

// A combination as a project file brings it: the table shows from its
// first display the k_mod the calculation will take, not the stored one.
// C24 in service class 1 (EN 1995-1-1 Table 3.1, solid timber):
// "sehr kurz" 1.10, "ständig" 0.60; "frei" keeps the stored value.
TEST_F(Lasten, KmodShownAsTheCalculationTakesIt)
{
    auto w = fenster();
    w->ui.rb_nkl1->setChecked(true);
    struct Case {
        int klasse;
        double gespeichert;
        const char* gezeigt;
    } cases[] = {{4, 1.0, "1.100"}, {0, 0.8, "0.600"}, {8, 1.25, "1.250"}};
    for (const Case& c : cases) {
        KNOTEN_SCHNITTGROESSEN l;
        l.name = QStringLiteral("aus Datei");
        l.klasse = c.klasse;
        for (STAB_LASTWERTE& e : l.stab)
            e.kmod = c.gespeichert;
        ASSERT_TRUE(QMetaObject::invokeMethod(w.get(), "newLast", Qt::DirectConnection,
                                              Q_ARG(KNOTEN_SCHNITTGROESSEN, l)));
        QStandardItem* k = w->lasten_model->item(w->lasten_model->rowCount() - 1, 0);
        for (int r = 0; r + 1 < k->rowCount(); ++r)
            EXPECT_EQ(k->child(r, 5)->text(), QString::fromLatin1(c.gezeigt)) << c.klasse << " row " << r;
    }
}

TEST_F(Lasten, BendingAndCompressionQuestions)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    ui.gb_diag_li->setChecked(true);
    ui.cb_diag_li_biegestab->setChecked(true);
    ui.cb_stiel_druckstab->setChecked(false);
    QMetaObject::invokeMethod(w.get(), "update_last_tview", Qt::DirectConnection);
    const int rows = w->lasten_model->rowCount();
    ASSERT_GT(rows, 0);
    // "nein" keeps the box checked and the table as it was.
    fenster::antworten(QStringLiteral("nein"), [&] { QTest::mouseClick(ui.cb_diag_li_biegestab, Qt::LeftButton); });
    EXPECT_TRUE(ui.cb_diag_li_biegestab->isChecked());
    // "ja": M_d and V_d of the left diagonal become 0.000 everywhere.
    fenster::antworten(QStringLiteral("ja"), [&] { QTest::mouseClick(ui.cb_diag_li_biegestab, Qt::LeftButton); });
    EXPECT_FALSE(ui.cb_diag_li_biegestab->isChecked());
    for (int i = 0; i < w->lasten_model->rowCount(); ++i) {
        QStandardItem* k = w->lasten_model->item(i, 0);
        for (int r = 0; r + 1 < k->rowCount(); ++r)
            if (k->child(r, 1)->data(Qt::UserRole + 1).toInt() == 3) {
                EXPECT_EQ(k->child(r, 3)->text(), QStringLiteral("0.000"));
                EXPECT_EQ(k->child(r, 4)->text(), QStringLiteral("0.000"));
                EXPECT_FALSE(k->child(r, 3)->isEnabled());
            }
    }
    // Compression of the post, answered "ja": tension 12.5 becomes 0.
    ASSERT_FALSE(karn07_data.lasten.empty());
    w->maske2Last();
    karn07_data.lasten[0].stab[2].n_d = 12.5;
    karn07_data.lasten[0].stab[2].aktiv = 1;
    {
        const QSignalBlocker b(w->lasten_model);
        w->lasten_model->removeRows(0, w->lasten_model->rowCount());
    }
    ui.cob_blech_lf->clear();
    for (const KNOTEN_SCHNITTGROESSEN& l : std::vector<KNOTEN_SCHNITTGROESSEN>(karn07_data.lasten))
        QMetaObject::invokeMethod(w.get(), "newLast", Qt::DirectConnection, Q_ARG(KNOTEN_SCHNITTGROESSEN, l));
    fenster::antworten(QStringLiteral("ja"), [&] { QTest::mouseClick(ui.cb_stiel_druckstab, Qt::LeftButton); });
    EXPECT_TRUE(ui.cb_stiel_druckstab->isChecked());
    w->maske2Last();
    EXPECT_DOUBLE_EQ(karn07_data.lasten[0].stab[2].n_d, 0.0);
}

TEST_F(Lasten, DelegatesShowTextAndNumbersAlike)
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    SpinBoxDelegate d(nullptr, 3, -9999, 9999, 1);
    const QLocale de(QLocale::German, QLocale::Germany);
    EXPECT_EQ(d.displayText(QStringLiteral("12.500"), de), QStringLiteral("12.500"));
    EXPECT_EQ(d.displayText(12.5, de), QStringLiteral("12.500"));
    d.set_nachkomma(0);
    EXPECT_EQ(d.displayText(12.4, de), QStringLiteral("12"));
    EXPECT_EQ(d.displayText(QStringLiteral("0.80000000000000004440892"), de), QStringLiteral("1"));
    SpinBoxDelegate k(nullptr, 3, 0.1, 2.0, 1);
    EXPECT_EQ(k.displayText(QStringLiteral("0.80000000000000004440892"), de), QStringLiteral("0.800"));
    // The editor of a compression member's N_d ends at 0.
    QStandardItemModel m(1, 1);
    m.setData(m.index(0, 0), 15.0);
    QWidget parent;
    SpinBoxDelegate nd(nullptr, 2, -9999, 9999, 1);
    nd.druck_limit = 1;
    QWidget* e = nd.createEditor(&parent, QStyleOptionViewItem(), m.index(0, 0));
    nd.setEditorData(e, m.index(0, 0));
    nd.setModelData(e, &m, m.index(0, 0));
    EXPECT_DOUBLE_EQ(m.data(m.index(0, 0)).toDouble(), 0.0);
    // Comma and point both type 1.5.
    nd.druck_limit = 0;
    for (const char* text : {"1,5", "1.5"}) {
        QWidget* ed = nd.createEditor(&parent, QStyleOptionViewItem(), m.index(0, 0));
        VARNSpinBox* sb = static_cast<VARNSpinBox*>(ed);
        sb->findChild<QLineEdit*>()->setText(QString::fromLatin1(text));
        nd.setModelData(ed, &m, m.index(0, 0));
        EXPECT_DOUBLE_EQ(m.data(m.index(0, 0)).toDouble(), 1.5) << text;
        delete ed;
    }
    delete e;
    // The class combo delegate keeps its first item for an unknown text.
    tv_ComboBoxDelegate c(nullptr, 1);
    EXPECT_EQ(c.liste.at(5), QStringLiteral("--------------"));
    m.setData(m.index(0, 0), QStringLiteral("unbekannt"));
    QWidget* ce = c.createEditor(&parent, QStyleOptionViewItem(), m.index(0, 0));
    c.setEditorData(ce, m.index(0, 0));
    c.setModelData(ce, &m, m.index(0, 0));
    EXPECT_EQ(m.data(m.index(0, 0)).toString(), QStringLiteral("ständig"));
    delete ce;
}

TEST_F(Lasten, SignConventionPictureNames)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    struct Case {
        int seite;
        bool stiel, dl, dr;
        const char* name;
    } cases[] = {
        {0, true, true, true, "snidef_Gges_Stiel_Dlinks_Drechts"},
        {0, false, false, false, "snidef_Glinks_Grechts"},
        {1, false, true, false, "snidef_Geins_links_Dlinks"},
        {2, true, false, true, "snidef_Geins_rechts_Stiel_Drechts"},
    };
    for (const Case& c : cases) {
        const QSignalBlocker b0(ui.cob_gurt_seitig), b1(ui.gb_stiel), b2(ui.gb_diag_li), b3(ui.gb_diag_re);
        ui.cob_gurt_seitig->setCurrentIndex(c.seite);
        ui.gb_stiel->setChecked(c.stiel);
        ui.gb_diag_li->setChecked(c.dl);
        ui.gb_diag_re->setChecked(c.dr);
        fenster::rufen(w.get(), "set_snidef_pic");
        const QString pfad = data_dir + QStringLiteral("snidef/") + QString::fromLatin1(c.name) + QStringLiteral(".png");
        ASSERT_TRUE(QFileInfo::exists(pfad)) << pfad.toStdString();
        ASSERT_NE(w->lbl_snidef_pic->pixmap(), nullptr);
        EXPECT_EQ(w->lbl_snidef_pic->pixmap()->toImage().convertToFormat(QImage::Format_ARGB32), QImage(pfad).convertToFormat(QImage::Format_ARGB32)) << c.name;
    }
}

// Window settings.
class Einstellungen : public Fenster {};

TEST_F(Einstellungen, WrittenWithFiveKeysAndRestored)
{
    const QString pfad = QString::fromStdString(datei("dram/karn07_fonts"));
    {
        auto w = fenster();
        w->move(40, 30);
        w->color_system = QColor(10, 20, 30);
        w->saveSettings();
    }
    QSettings s(pfad, QSettings::IniFormat);
    EXPECT_EQ(s.allKeys().size(), 5);
    for (const char* k : {"mainwindowGeometry", "mainwindowState", "Font", "FontTable", "SystemBackground"})
        EXPECT_TRUE(s.contains(QString::fromLatin1(k))) << k;
    auto w = fenster();
    EXPECT_EQ(w->color_system, QColor(10, 20, 30));
    EXPECT_EQ(w->ansicht_2d->backgroundBrush().color(), QColor(10, 20, 30));
    // The fonts are replaced by the default at the end of construction.
    EXPECT_EQ(w->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(w->font().pointSize(), 10);
}

TEST_F(Einstellungen, FontWithoutBackgroundKeepsWhite)
{
    {
        QSettings s(QString::fromStdString(datei("dram/karn07_fonts")), QSettings::IniFormat);
        s.setValue(QStringLiteral("Font"), QFont(QStringLiteral("Arial"), 12));
    }
    auto w = fenster();
    EXPECT_EQ(w->color_system, QColor(255, 255, 255));
    EXPECT_EQ(w->ansicht_2d->backgroundBrush().color(), QColor(255, 255, 255));
}

// A user enters a node in the window; a second window on the saved file
// shows the same values.
TEST_F(Transfer, EnteredNodeReachesTheModelAndTheNextWindow)
{
    {
        auto w = fenster();
        Ui_MainWindow07& ui = w->ui;
        ui.sb_alfa_stiel->setValue(85.0);
        ui.sb_alfa_diag_li->setValue(40.0);
        ui.sb_t_gurt->setValue(160.0);
        ui.cob_holzart_gurt->setCurrentIndex(ui.cob_holzart_gurt->findData(2));
        ui.cob_holzguete_gurt->setCurrentIndex(2);
        ui.pb_last_new->click();
        QStandardItem* k = w->lasten_model->item(w->lasten_model->rowCount() - 1, 0);
        k->setText(QStringLiteral("Wind"));
        k->child(0, 2)->setData(-20.0, Qt::EditRole);
        w->maske2data();
        const KARN07_STAB* s = karn07_data.knoten.stab;
        EXPECT_DOUBLE_EQ(s[2].winkel, 85.0);
        EXPECT_DOUBLE_EQ(s[3].winkel, 40.0);
        EXPECT_DOUBLE_EQ(s[0].t, 160.0);
        EXPECT_EQ(s[0].art, 2);
        EXPECT_EQ(s[0].guete, 2);
        EXPECT_EQ(karn07_data.lasten.back().name, QStringLiteral("Wind"));
        ASSERT_EQ(fenster::speichern(w.get()), 1);
        EXPECT_FALSE(ui.actionDaten_sichern->isEnabled());
    }
    Init_Model_Defaults(karn07_data);
    auto w = fenster();
    EXPECT_DOUBLE_EQ(w->ui.sb_alfa_stiel->value(), 85.0);
    EXPECT_DOUBLE_EQ(w->ui.sb_alfa_diag_li->value(), 40.0);
    EXPECT_DOUBLE_EQ(w->ui.sb_t_gurt->value(), 160.0);
    EXPECT_EQ(w->ui.cob_holzart_gurt->currentData().toInt(), 2);
    EXPECT_EQ(w->ui.cob_holzguete_gurt->currentText(), QStringLiteral("GL24h"));
    QStandardItem* k = w->lasten_model->item(w->lasten_model->rowCount() - 1, 0);
    EXPECT_EQ(k->text(), QStringLiteral("Wind"));
    EXPECT_EQ(k->child(0, 2)->text(), QStringLiteral("-20.000"));
}

} // namespace

namespace {

// The shipped sign-convention pictures are the drawings of the script.
TEST(Snidef, ShippedPicturesAreTheScriptsDrawings)
{
    char muster[] = "/tmp/karn07_snidef_XXXXXX";
    const char* d = mkdtemp(muster);
    ASSERT_NE(d, nullptr);
    const std::string cmd = "python3 " + fenster::quelle("scripts/draw_snidef_pictures.py") + " " + d + " >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) {
        QDir(QString::fromLocal8Bit(d)).removeRecursively();
        GTEST_SKIP() << "python3 not available";
    }
    const QStringList neu = QDir(QString::fromLocal8Bit(d)).entryList(QStringList{QStringLiteral("*.png")});
    EXPECT_EQ(neu.size(), 24);
    for (const QString& n : neu) {
        const std::string soll = lesen(std::string(d) + "/" + n.toStdString());
        EXPECT_EQ(lesen(fenster::quelle("data/bitmaps/snidef/" + n.toStdString())), soll) << n.toStdString();
        EXPECT_EQ(lesen(fenster::quelle("examples/knoten1/EXEC/7r-krn07/data/snidef/" + n.toStdString())), soll)
            << n.toStdString();
    }
    QDir(QString::fromLocal8Bit(d)).removeRecursively();
}

} // namespace

namespace {

// One member row: the delete cell stands in the sums row and still deletes;
// the post's N_d editor is limited to 0 while it is a compression member,
// the chord's never.
TEST_F(Lasten, OneMemberLayoutAndTheCompressionLimit)
{
    auto w = fenster();
    Ui_MainWindow07& ui = w->ui;
    ui.cb_stiel_druckstab->setChecked(true);
    ui.cb_gurt_druckstab->setChecked(true);
    QStandardItem* k = w->lasten_model->item(0, 0);
    for (int r = 0; r + 1 < k->rowCount(); ++r) {
        const int stab = k->child(r, 1)->data(Qt::UserRole + 1).toInt();
        QMetaObject::invokeMethod(w.get(), "last_click", Qt::DirectConnection, Q_ARG(QModelIndex, k->child(r, 2)->index()));
        EXPECT_EQ(w->delegate_nd->druck_limit, stab == 2 ? 1 : 0) << stab;
    }
    // Chord on the left only, no post, no diagonals.
    {
        const QSignalBlocker b0(ui.cob_gurt_seitig), b1(ui.gb_stiel), b2(ui.gb_diag_li), b3(ui.gb_diag_re);
        ui.cob_gurt_seitig->setCurrentIndex(1);
        ui.gb_stiel->setChecked(false);
        ui.gb_diag_li->setChecked(false);
        ui.gb_diag_re->setChecked(false);
    }
    QMetaObject::invokeMethod(w.get(), "update_last_tview", Qt::DirectConnection);
    const int n = w->lasten_model->rowCount();
    ASSERT_GT(n, 0);
    k = w->lasten_model->item(0, 0);
    ASSERT_EQ(k->rowCount(), 2);
    EXPECT_EQ(k->child(0, 1)->text(), QStringLiteral("Gurt links"));
    EXPECT_EQ(k->child(1, 0)->text(), QStringLiteral("löschen"));
    EXPECT_EQ(k->child(1, 1)->text(), QStringLiteral("ΣH, ΣM, ΣV"));
    QMetaObject::invokeMethod(w.get(), "last_click", Qt::DirectConnection, Q_ARG(QModelIndex, k->child(1, 0)->index()));
    EXPECT_EQ(w->lasten_model->rowCount(), n - 1);
}

} // namespace
