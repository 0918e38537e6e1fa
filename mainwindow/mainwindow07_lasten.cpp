// Main window: the load table and the import of members and loads from the environment.
#include "mainwindow/mainwindow07.h"
#include "mainwindow/mainwindow07_intern.h"

#include "recordops/lastkombi.h"
#include "core/startup.h"
#include "import/stabimport.h"
#include "mainwindow/qimsg.h"
#include "mainwindow/spinboxdelegate.h"
#include "materials/holzwerte.h"
#include "views/varnopengl.h"

#include <QApplication>
#include <QBitmap>
#include <QIcon>
#include <QPixmap>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace mainwindow07_intern;

namespace {
constexpr int ROLLE_STAB = Qt::UserRole + 1;
const char* const STAB_TEXTE[] = {"Gurt links", "Gurt rechts", "Stiel", "Diag. links", "Diag. rechts"};

QString zahl3(double v)
{
    return QString::number(v, 'f', 3);
}

// A number cell shows three decimals but keeps the value it was made from,
// so that a force or k_mod of the project file reaches the calculation and
// the next save as the file holds it, not rounded to the display.
constexpr int ROLLE_GENAU = Qt::UserRole + 2;

QStandardItem* zahl_zelle(double v)
{
    QStandardItem* i = new QStandardItem(zahl3(v));
    i->setData(v, ROLLE_GENAU);
    return i;
}

// The value of a number cell: the kept value while the cell still shows
// the text it was made with; what the user or a rule wrote in it otherwise
// (a text that is not a number reads as 0).
double zellen_wert(const QStandardItem* it)
{
    if (!it)
        return 0.0;
    const QVariant roh = it->data(Qt::EditRole);
    const QVariant genau = it->data(ROLLE_GENAU);
    if (genau.isValid() && roh.type() == QVariant::String && roh.toString() == zahl3(genau.toDouble()))
        return genau.toDouble();
    return roh.toString().toDouble();
}

// A sum of the node's equilibrium: green while the loads balance, red
// otherwise.
QColor summen_farbe(double v)
{
    return std::fabs(v) < 0.0001 ? QColor(Qt::darkGreen) : QColor(Qt::darkRed);
}

QStandardItem* summen_zelle(double v)
{
    QStandardItem* i = new QStandardItem(zahl3(v));
    i->setEditable(false);
    i->setForeground(summen_farbe(v));
    return i;
}

int nkl_of(const Ui_MainWindow07& ui)
{
    return ui.rb_nkl3->isChecked() ? 3 : ui.rb_nkl2->isChecked() ? 2 : 1;
}

// The questions of the bending and compression boxes (Latin-1).
const char* const FRAGE_BIEGESTAB = "Achtung! Die zul\xe4ssigen Randabst\xe4nde verringern sich aber\nalle Momente und "
                                    "Querkr\xe4" "fte dieses Stabes zu Null gesetzt!\nForfahren?";
const char* const FRAGE_DRUCKSTAB = "Achtung! Die zul\xe4ssigen Randabst\xe4nde verringern\nsich aber alle Zugkr\xe4" "fte "
                                    "dieses Stabes zu Null gesetzt!\nForfahren?";

// A warning question, the lines of what it concerns before it; true for "ja".
bool warnfrage(const QString& vorweg, const char* frage)
{
    QIMsg* box = new QIMsg();
    box->text = vorweg;
    box->add_text(frage);
    box->set_symbol(3);
    box->set_question(true);
    const bool ja = box->ask_question();
    delete box;
    return ja;
}

// The size of a class box that shows its longest class name whole, as the
// box measures itself when it fits its contents.
QSize kled_box_groesse(QComboBox* box)
{
    // Measured with the style the box draws with (the view's style sheet
    // reaches it when it is polished).
    box->ensurePolished();
    const QFontMetrics fm = box->fontMetrics();
    int breite = 0;
    for (int i = 0; i < box->count(); ++i)
        breite = std::max(breite, fm.horizontalAdvance(box->itemText(i)));
    QStyleOptionComboBox o;
    o.initFrom(box);
    o.editable = box->isEditable();
    const QSize hoehe = box->style()->sizeFromContents(QStyle::CT_ComboBox, &o,
                                                       QSize(breite, std::max(fm.height(), 14) + 2), box);
    // The text stands in the box's edit field: the box is wider by its
    // frame and arrow, measured on a box of any width.
    o.rect = QRect(0, 0, 1000, hoehe.height());
    const QRect feld = box->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, box);
    return QSize(breite + o.rect.width() - feld.width(), hoehe.height());
}

// Measures the columns of the load table anew whenever the table gets
// another font or style.
class Spalten_Raum : public QObject {
public:
    explicit Spalten_Raum(QTreeView* tabelle) : QObject(tabelle), tabelle_(tabelle)
    {
        tabelle->installEventFilter(this);
        mainwindow07_intern::Lasten_Spalten_Minimum(tabelle);
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
            mainwindow07_intern::Lasten_Spalten_Minimum(tabelle_);
        return false;
    }

private:
    QTreeView* tabelle_;
};

// Column 0 fits its contents, but the view counts the class box over a
// class cell without the cell's indentation under its combination, and
// "sehr kurz" showed as "sehr kur". The class cell asks for the room its box
// needs to show the longest class name instead, and asks again whenever the
// box gets another font or style (the window sets its fonts after the
// table is filled).
class Klassen_Raum : public QObject {
public:
    Klassen_Raum(QComboBox* box, const QModelIndex& zelle, QTreeView* tabelle)
        : QObject(box), box_(box), zelle_(zelle), tabelle_(tabelle)
    {
        box->installEventFilter(this);
        setzen();
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
            setzen();
        return false;
    }

private:
    void setzen()
    {
        auto* m = qobject_cast<QStandardItemModel*>(tabelle_->model());
        QStandardItem* zelle = m ? m->itemFromIndex(zelle_) : nullptr;
        if (!zelle)
            return;
        const QSize s = kled_box_groesse(box_);
        if (zelle->data(Qt::SizeHintRole).toSize() == s)
            return;
        // A size is no input: the change is not reported as an edit of the
        // table, the view is told to measure its rows and columns anew.
        const bool alt = m->blockSignals(true);
        zelle->setData(s, Qt::SizeHintRole);
        m->blockSignals(alt);
        tabelle_->doItemsLayout();
        tabelle_->resizeColumnToContents(0);
    }

    QComboBox* box_;
    QPersistentModelIndex zelle_;
    QTreeView* tabelle_;
};

} // namespace

void MainWindow07::gespeicherte_kraefte_pruefen(const std::vector<KNOTEN_SCHNITTGROESSEN>& lasten)
{
    QString momente, zugkraefte;
    bool biege_halten[ANZAHL_STAEBE] = {}, zug_halten[ANZAHL_STAEBE] = {};
    for (const KNOTEN_SCHNITTGROESSEN& l : lasten) {
        KNOTEN_SCHNITTGROESSEN nachher = l;
        maske2Last_stabdaten(nachher);
        for (int k = 0; k < ANZAHL_STAEBE; ++k) {
            const STAB_LASTWERTE &a = l.stab[k], &n = nachher.stab[k];
            // Members without a row lose their forces with the member.
            if (!n.aktiv)
                continue;
            const QString wo = QString::fromLatin1(STAB_TEXTE[k]) + QStringLiteral(", LK ") + l.name + QStringLiteral(": ");
            auto weg = [&](double vorher, double jetzt, const char* groesse, const char* einheit, QString& liste,
                           bool& halten) {
                if (vorher != 0.0 && jetzt == 0.0) {
                    liste += wo + QString::fromLatin1(groesse) + QStringLiteral(" = ") + zahl3(vorher) +
                             QLatin1Char(' ') + QString::fromLatin1(einheit) + QLatin1Char('\n');
                    halten = true;
                }
            };
            weg(a.m_d, n.m_d, "Md", "kNm", momente, biege_halten[k]);
            weg(a.v_d, n.v_d, "Vd", "kN", momente, biege_halten[k]);
            weg(a.n_d, n.n_d, "Nd", "kN", zugkraefte, zug_halten[k]);
        }
    }
    if (!momente.isEmpty() && !warnfrage(momente + QLatin1Char('\n'), FRAGE_BIEGESTAB))
        for (int k = 0; k < ANZAHL_STAEBE; ++k)
            if (biege_halten[k])
                get_cb_biegestab(k)->setChecked(true);
    if (!zugkraefte.isEmpty() && !warnfrage(zugkraefte + QLatin1Char('\n'), FRAGE_DRUCKSTAB))
        for (int k = 0; k < ANZAHL_STAEBE; ++k)
            if (zug_halten[k])
                (k < 2 ? ui.cb_gurt_druckstab : get_cb_druckstab(k))->setChecked(false);
}

void MainWindow07::newLast(KNOTEN_SCHNITTGROESSEN last)
{
    maske2Last_stabdaten(last);
    ui.cob_blech_lf->addItem(last.name);
    if (QStandardItemModel* lf = qobject_cast<QStandardItemModel*>(ui.cob_blech_lf->model()))
        lf->item(lf->rowCount() - 1)->setEnabled(false);
    ui.cob_blech_lf->show();

    QStandardItem* kombi = new QStandardItem(last.name);
    kombi->setBackground(QColor(234, 239, 136));
    kombi->setEditable(true);
    const int kled = std::clamp(last.klasse, 0, int(kled_namen.size()) - 1);
    QStandardItem* klasse = new QStandardItem(kled_namen[kled]);
    klasse->setEditable(false);
    QStandardItem* loeschen = new QStandardItem(QIcon(QStringLiteral(":/button/images/trash.png")), QStringLiteral("löschen"));
    loeschen->setBackground(QColor(Qt::lightGray));
    loeschen->setForeground(QColor(Qt::darkRed));
    loeschen->setEditable(false);

    QList<QStandardItem*> spalten[5];
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        const STAB_LASTWERTE& e = last.stab[k];
        QStandardItem* name = new QStandardItem(QString::fromLatin1(STAB_TEXTE[k]));
        name->setData(k, ROLLE_STAB);
        name->setEditable(false);
        QStandardItem* nd = zahl_zelle(e.n_d);
        QStandardItem* md = zahl_zelle(e.m_d);
        QStandardItem* vd = zahl_zelle(e.v_d);
        // The table shows the k_mod the calculation will use (the rule of
        // maske2Last), not a value a file once stored for the class; only
        // the class "frei" takes the value written in the cell.
        double kmod = -10.0;
        if (!kled_namen[kled].contains(QStringLiteral("frei")))
            Get_Kmod(get_holzart(k), get_holzguete_index(k), nkl_of(ui), kled, &kmod, nullptr);
        QStandardItem* km = zahl_zelle(kmod > 0.0 ? kmod : e.kmod);
        km->setEnabled(false);
        md->setEnabled(get_cb_biegestab(k)->isChecked());
        if (e.aktiv) {
            spalten[0] << name;
            spalten[1] << nd;
            spalten[2] << md;
            spalten[3] << vd;
            spalten[4] << km;
        } else {
            delete name;
            delete nd;
            delete md;
            delete vd;
            delete km;
        }
    }
    QStandardItem* sl = new QStandardItem(QStringLiteral("ΣH, ΣM, ΣV"));
    sl->setForeground(QColor(Qt::darkRed));
    sl->setEditable(false);
    spalten[0] << sl;
    spalten[1] << summen_zelle(last.summen[0]);
    spalten[2] << summen_zelle(last.summen[2]);
    spalten[3] << summen_zelle(last.summen[1]);
    QStandardItem* leer = new QStandardItem();
    leer->setEditable(false);
    spalten[4] << leer;

    const int zeilen = spalten[0].size();
    QList<QStandardItem*> spalte0;
    spalte0 << klasse << loeschen;
    for (int r = 2; r < zeilen; ++r) {
        QStandardItem* e = new QStandardItem();
        e->setEditable(false);
        spalte0 << e;
    }
    // With one member row the delete cell stands in the sums row.
    kombi->insertColumn(0, spalte0.mid(0, zeilen));
    for (int c = 0; c < 5; ++c)
        kombi->insertColumn(c + 1, spalten[c]);
    for (int r = zeilen; r < spalte0.size(); ++r)
        delete spalte0[r];

    lasten_model->appendRow(kombi);
    const int zeile = lasten_model->rowCount() - 1;
    ui.tv_lasten->setFirstColumnSpanned(zeile, QModelIndex(), true);
    ui.tv_lasten->expand(kombi->index());

    QComboBox* kled_box = new QComboBox(ui.tv_lasten);
    kled_box->addItems(kled_namen);
    kled_box->setCurrentIndex(kled);
    kled_box->setItemData(0, QVariant::fromValue(static_cast<void*>(kombi)), Qt::UserRole);
    kled_box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(kled_box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MainWindow07::update_last_kmod);
    ui.tv_lasten->setIndexWidget(klasse->index(), kled_box);
    klasse->setData(QVariant::fromValue(static_cast<void*>(kled_box)), Qt::UserRole);
    new Klassen_Raum(kled_box, klasse->index(), ui.tv_lasten);

    ui.tv_lasten->setColumnWidth(0, 170);
    for (int c : {5, 1, 3, 4})
        ui.tv_lasten->resizeColumnToContents(c);
    check_actionbuttons();
}

// Columns 2 to 4 stretch to share the table's width; where the table is
// narrow (a small window, the splitter drawn to the left) they would shrink
// below their numbers. They keep the width of the widest number they can
// show (-9999 with the table's decimals) and of their headings instead; a
// table narrower than its columns scrolls.
void mainwindow07_intern::Lasten_Spalten_Minimum(QTreeView* tabelle)
{
    QHeaderView* kopf = tabelle->header();
    QAbstractItemModel* m = tabelle->model();
    if (!m)
        return;
    QStyle* stil = tabelle->style();
    // A cell's text stands inside the focus frame's margin on each side.
    const int rand = 2 * (stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tabelle) + 1);
    const QString zahl = QString::number(-9999.0, 'f', karn07_data.tabelle_nachkomma);
    int breite = tabelle->fontMetrics().horizontalAdvance(zahl) + rand;
    // The header measures its sections in the bold font of a highlighted
    // section.
    QFont fett = kopf->font();
    fett.setBold(true);
    for (int c : {2, 3, 4}) {
        QStyleOptionHeader o;
        o.initFrom(kopf);
        o.fontMetrics = QFontMetrics(fett);
        o.section = c;
        o.text = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        breite = std::max(breite, stil->sizeFromContents(QStyle::CT_HeaderSection, &o, QSize(), kopf).width());
    }
    kopf->setMinimumSectionSize(breite);
}

void mainwindow07_intern::Lasten_Spalten_Beobachten(QTreeView* tabelle)
{
    new Spalten_Raum(tabelle);
}

void MainWindow07::newLast_click()
{
    newLast(KNOTEN_SCHNITTGROESSEN());
}

namespace {
QComboBox* kled_box_of(QStandardItem* kombi)
{
    QStandardItem* klasse = kombi ? kombi->child(0, 0) : nullptr;
    return klasse ? static_cast<QComboBox*>(klasse->data(Qt::UserRole).value<void*>()) : nullptr;
}
} // namespace

void MainWindow07::maske2Last()
{
    KARN07_DATA& m = karn07_data;
    m.lasten.clear();
    for (int i = 0; i < lasten_model->rowCount(); ++i) {
        QStandardItem* kombi = lasten_model->item(i, 0);
        KNOTEN_SCHNITTGROESSEN L;
        maske2Last_stabdaten(L);
        L.name = kombi->text();
        QComboBox* box = kled_box_of(kombi);
        L.klasse = box ? box->currentIndex() : L.klasse;
        const bool frei = kombi->child(0, 0) && kombi->child(0, 0)->text().contains(QStringLiteral("frei"));
        for (int r = 0; r + 1 < kombi->rowCount(); ++r) {
            QStandardItem* name = kombi->child(r, 1);
            if (!name)
                continue;
            const int k = name->data(ROLLE_STAB).toInt();
            if (k < 0 || k >= ANZAHL_STAEBE)
                continue;
            double kmod = -10.0;
            if (!frei)
                Get_Kmod(get_holzart(k), get_holzguete_index(k), nkl_of(ui), L.klasse, &kmod, nullptr);
            STAB_LASTWERTE& e = L.stab[k];
            e.bezeichnung = name->text();
            auto wert = [&](int c) { return zellen_wert(kombi->child(r, c)); };
            e.n_d = wert(2);
            e.m_d = wert(3);
            e.v_d = wert(4);
            e.kmod = kmod > 0.0 ? kmod : wert(5);
        }
        m.lasten.push_back(L);
    }
}

void MainWindow07::last_click(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    QStandardItem* item = lasten_model->itemFromIndex(index);
    if (!item || !item->parent())
        return;
    QStandardItem* kombi = item->parent();
    if (index.column() == 2) {
        delegate_nd->druck_limit = 0;
        QStandardItem* name = kombi->child(index.row(), 1);
        const int k = name ? name->data(ROLLE_STAB).toInt() : -1;
        if (k >= 2 && k <= 4 && get_cb_druckstab(k)->isChecked())
            delegate_nd->druck_limit = 1;
        return;
    }
    if (index.column() == 0 && index.row() == 1) {
        const int p = kombi->row();
        lasten_model->removeRow(p);
        ui.cob_blech_lf->removeItem(p);
        check_actionbuttons();
    }
}

void MainWindow07::update_last_summen(QStandardItem* item)
{
    if (!item)
        return;
    if (!item->parent()) {
        if (item->column() == 0) {
            ui.cob_blech_lf->setItemText(item->row(), item->text());
            ui.cob_blech_lf->update();
        }
    } else if (item->column() == 0 || (item->column() >= 2 && item->column() <= 4)) {
        QStandardItem* kombi = item->parent();
        KNOTEN_SCHNITTGROESSEN L;
        maske2Last_stabdaten(L);
        for (int r = 0; r + 1 < kombi->rowCount(); ++r) {
            QStandardItem* name = kombi->child(r, 1);
            if (!name)
                continue;
            const int k = name->data(ROLLE_STAB).toInt();
            if (k < 0 || k >= ANZAHL_STAEBE)
                continue;
            auto wert = [&](int c) { return zellen_wert(kombi->child(r, c)); };
            L.stab[k].n_d = wert(2);
            L.stab[k].m_d = wert(3);
            L.stab[k].v_d = wert(4);
        }
        cal_last_summen(L);
        const int s = kombi->rowCount() - 1;
        const double summen[] = {L.summen[0], L.summen[2], L.summen[1]};
        // The colour follows the sum as it does when the table is built:
        // a sum left green for loads that no longer balance would tell the
        // engineer a node in equilibrium that is not.
        for (int c = 0; c < 3; ++c)
            if (QStandardItem* it = kombi->child(s, c + 2)) {
                if (it->text() != zahl3(summen[c]))
                    it->setText(zahl3(summen[c]));
                const QColor farbe = summen_farbe(summen[c]);
                if (it->foreground().color() != farbe)
                    it->setForeground(farbe);
            }
    }
    check_actionbuttons();
}

void MainWindow07::update_last_kmod(int index)
{
    QComboBox* box = qobject_cast<QComboBox*>(sender());
    if (!box)
        return;
    QStandardItem* kombi = static_cast<QStandardItem*>(box->itemData(0, Qt::UserRole).value<void*>());
    if (!kombi)
        return;
    for (int r = 0; r + 1 < kombi->rowCount(); ++r) {
        QStandardItem* km = kombi->child(r, 5);
        QStandardItem* name = kombi->child(r, 1);
        if (!km || !name)
            continue;
        if (index == 8) {
            km->setEnabled(true);
            continue;
        }
        const int k = name->data(ROLLE_STAB).toInt();
        km->setEnabled(false);
        double kmod = 0.0;
        Get_Kmod(get_holzart(k), get_holzguete_index(k), nkl_of(ui), index, &kmod, nullptr);
        km->setText(QString::number(kmod, 'f', 23));
    }
}

void MainWindow07::update_last_tview()
{
    QApplication::processEvents();
    QObject* s = sender();
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        if (s == get_cb_biegestab(k) && !get_cb_biegestab(k)->isChecked()) {
            if (!warnfrage(QString(), FRAGE_BIEGESTAB)) {
                get_cb_biegestab(k)->setChecked(true);
                return;
            }
            break;
        }
    }
    QCheckBox* druck[] = {ui.cb_gurt_druckstab, ui.cb_stiel_druckstab, ui.cb_diag_li_druckstab, ui.cb_diag_re_druckstab};
    for (QCheckBox* c : druck) {
        if (s == c && c->isChecked()) {
            if (!warnfrage(QString(), FRAGE_DRUCKSTAB)) {
                c->setChecked(false);
                return;
            }
            break;
        }
    }
    maske2Last();
    ui.cob_blech_lf->blockSignals(true);
    if (lasten_model->rowCount() > 0) {
        lasten_model->removeRows(0, lasten_model->rowCount());
        check_actionbuttons();
    }
    ui.cob_blech_lf->clear();
    const std::vector<KNOTEN_SCHNITTGROESSEN> lasten = karn07_data.lasten;
    for (const KNOTEN_SCHNITTGROESSEN& l : lasten)
        newLast(l);
    ui.cob_blech_lf->blockSignals(false);
    set_snidef_pic();
}

void MainWindow07::deleteLasten_click()
{
    QIMsg* box = new QIMsg();
    box->add_text("Wirklich alle Lasten l\xf6schen ?");
    box->set_symbol(3);
    box->set_question(true);
    const bool ja = box->ask_question();
    delete box;
    if (!ja)
        return;
    lasten_model->removeRows(0, lasten_model->rowCount());
    if (ui.cob_blech_lf->count() > 0)
        ui.cob_blech_lf->clear();
    // Old results of deleted combinations must not stay valid.
    check_actionbuttons();
}

void MainWindow07::set_snidef_pic()
{
    const int seite = data_of(ui.cob_gurt_seitig);
    QString name = QStringLiteral("snidef_");
    const bool st = ui.gb_stiel->isChecked(), dl = ui.gb_diag_li->isChecked(), dr = ui.gb_diag_re->isChecked();
    if (seite == 0 && !st && !dl && !dr) {
        name += QStringLiteral("Glinks_Grechts");
    } else {
        if (seite == 0)
            name += QStringLiteral("Gges");
        else if (seite == 1)
            name += QStringLiteral("Geins_links");
        else if (seite == 2)
            name += QStringLiteral("Geins_rechts");
        if (st)
            name += QStringLiteral("_Stiel");
        if (dl)
            name += QStringLiteral("_Dlinks");
        if (dr)
            name += QStringLiteral("_Drechts");
    }
    QString pfad = data_dir + QStringLiteral("snidef/") + name + QStringLiteral(".png");
    pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QPixmap bild(pfad);
    lbl_snidef_pic->setPixmap(bild);
    if (!bild.isNull() && !bild.mask().isNull())
        lbl_snidef_pic->setMask(bild.mask());
}

void MainWindow07::schnittgroessen_import()
{
    if (ansicht_3d)
        ansicht_3d->setUpdatesEnabled(false);
    import_staebe_aus_umgebung();
    if (ansicht_3d)
        ansicht_3d->setUpdatesEnabled(true);
    if (ansicht_2d)
        plot_ansicht();
    else if (ansicht_3d)
        ansicht_3d->set_all_masse();
}

// The members and load combinations of a component of the environment: the
// import works on the form by the object names of its widgets; the template
// combination, the delete-all and the append of the load table are the
// window's own.
void MainWindow07::import_staebe_aus_umgebung()
{
    IMPORT_FENSTER f;
    f.form = this;
    f.last_vorlage = [this] {
        KNOTEN_SCHNITTGROESSEN k;
        maske2Last_stabdaten(k);
        return k;
    };
    f.lasten_loeschen = [this] { deleteLasten_click(); };
    f.lasten_pruefen = [this](const std::vector<KNOTEN_SCHNITTGROESSEN>& l) { gespeicherte_kraefte_pruefen(l); };
    f.last_anfuegen = [this](const KNOTEN_SCHNITTGROESSEN& k) { newLast(k); };
    Import_Staebe_Aus_Umgebung(f);
}
