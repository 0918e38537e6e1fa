#include "mainwindow/ui_mainwindow07.h"

#include "core/widgets/rollflaeche.h"
#include "resources/resources.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QKeySequence>
#include <QPixmap>

namespace {

QString tr_(const char* text)
{
    return QCoreApplication::translate("MainWindow07", text, nullptr);
}

VARNSpinBox* spin(QWidget* parent, const char* name, double min, double max, int decimals,
                  double step, double start)
{
    VARNSpinBox* s = new VARNSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    s->setDecimals(decimals);
    s->setMinimum(min);
    s->setMaximum(max);
    s->setSingleStep(step);
    s->setValue(start);
    return s;
}

template <class W>
W* make(QWidget* parent, const char* name)
{
    W* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QSlider* slider(QWidget* parent, const char* name, Qt::Orientation o, int min, int max,
                int single, int page, int value, QSlider::TickPosition ticks, int interval)
{
    QSlider* s = make<QSlider>(parent, name);
    s->setOrientation(o);
    s->setRange(min, max);
    s->setSingleStep(single);
    s->setPageStep(page);
    s->setValue(value);
    s->setTickPosition(ticks);
    s->setTickInterval(interval);
    return s;
}

QIcon icon_normal_active(const char* normal, const char* active)
{
    QIcon i;
    i.addFile(QString::fromLatin1(normal), QSize(), QIcon::Normal, QIcon::Off);
    i.addFile(QString::fromLatin1(active), QSize(), QIcon::Active, QIcon::Off);
    return i;
}

// One member group: combos, the grid of dimensions, the check boxes and
// the fastener buttons.
struct Gruppe {
    QGroupBox* box;
    QVBoxLayout* layout;
    QComboBox* art;
    QComboBox* guete;
    QGridLayout* grid;
    QHBoxLayout* checks;
};

Gruppe gruppe(QWidget* parent, const char* box_name, const char* art_name, const char* guete_name)
{
    Gruppe g;
    g.box = make<QGroupBox>(parent, box_name);
    g.box->setFlat(true);
    g.layout = new QVBoxLayout(g.box);
    g.layout->setSpacing(4);
    g.art = make<QComboBox>(g.box, art_name);
    g.layout->addWidget(g.art);
    g.guete = make<QComboBox>(g.box, guete_name);
    g.guete->setMinimumWidth(90);
    g.guete->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    g.layout->addWidget(g.guete);
    g.grid = new QGridLayout();
    g.layout->addLayout(g.grid);
    g.checks = new QHBoxLayout();
    return g;
}

void dimension_row(QGridLayout* grid, int row, QWidget* parent, QLabel*& label, const char* label_name,
                   VARNSpinBox*& box, VARNSpinBox* made)
{
    label = make<QLabel>(parent, label_name);
    box = made;
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
}

QPushButton* vm_button(QWidget* parent, const char* name)
{
    QPushButton* b = make<QPushButton>(parent, name);
    b->setIcon(QIcon(QStringLiteral(":/button/images/vm.png")));
    b->setIconSize(QSize(46, 30));
    return b;
}

// A tab page whose content lies in a scroll area: the page keeps its place
// in the tab widget, the content `inhalt` (which carries the page's layout
// of the form) scrolls where the screen leaves the window too little room.
Rollflaeche* rollseite(QWidget* seite, const char* flaeche_name, QWidget*& inhalt, const char* inhalt_name)
{
    QVBoxLayout* l = new QVBoxLayout(seite);
    l->setObjectName(QStringLiteral("vl_") + QString::fromLatin1(flaeche_name));
    l->setContentsMargins(0, 0, 0, 0);
    Rollflaeche* f = make<Rollflaeche>(seite, flaeche_name);
    // The page's own frame and colour stay what they were: the content is
    // drawn on the page, not on a background of the scroll area's own.
    f->viewport()->setAutoFillBackground(false);
    f->setFocusPolicy(Qt::NoFocus);
    inhalt = make<QWidget>(f, inhalt_name);
    l->addWidget(f);
    return f;
}

// Puts the content into its scroll area once the content is built.
void einsetzen(Rollflaeche* f, QWidget* inhalt)
{
    f->setWidget(inhalt);
    inhalt->setAutoFillBackground(false);
}

} // namespace

void Ui_MainWindow07::setupUi(QMainWindow* w)
{
    karn07_init_resources();
    if (w->objectName().isEmpty())
        w->setObjectName(QStringLiteral("MainWindow07"));
    w->resize(1179, 858);
    QFont arial(QStringLiteral("Arial"), 10);
    w->setFont(arial);
    w->setWindowIcon(QIcon(QStringLiteral(":/buttonbox/images/Snidef/prog.ico")));
    w->setStyleSheet(QString());

    // Actions.
    actionNationalerAnhang = new QAction(w);
    actionNationalerAnhang->setObjectName(QStringLiteral("actionNationalerAnhang"));
    {
        QIcon i;
        i.addFile(QStringLiteral(":/buttonbox/images/nad.ico"), QSize(), QIcon::Normal, QIcon::Off);
        i.addFile(QStringLiteral(":/button/images/nadi.ico"), QSize(), QIcon::Normal, QIcon::On);
        for (QIcon::Mode m : {QIcon::Active, QIcon::Selected})
            for (QIcon::State s : {QIcon::On, QIcon::Off})
                i.addFile(QStringLiteral(":/button/images/nad.ico"), QSize(), m, s);
        actionNationalerAnhang->setIcon(i);
    }
    actionDruckvorschau = new QAction(w);
    actionDruckvorschau->setObjectName(QStringLiteral("actionDruckvorschau"));
    actionDruckvorschau->setIcon(icon_normal_active(":/buttonbox/images/prev.ico", ":/button/images/prev.ico"));
    actionDrucken = new QAction(w);
    actionDrucken->setObjectName(QStringLiteral("actionDrucken"));
    actionDrucken->setIcon(icon_normal_active(":/buttonbox/images/dru.ico", ":/button/images/dru.ico"));
    actionDaten_sichern = new QAction(w);
    actionDaten_sichern->setObjectName(QStringLiteral("actionDaten_sichern"));
    actionDaten_sichern->setIcon(icon_normal_active(":/buttonbox/images/sav.ico", ":/button/images/sav.ico"));
    actionHilfe = new QAction(w);
    actionHilfe->setObjectName(QStringLiteral("actionHilfe"));
    actionHilfe->setIcon(icon_normal_active(":/buttonbox/images/help.ico", ":/button/images/help.ico"));
    actionEnde = new QAction(w);
    actionEnde->setObjectName(QStringLiteral("actionEnde"));
    actionEnde->setIcon(icon_normal_active(":/buttonbox/images/exit.ico", ":/button/images/exit.ico"));
    actionCalculation = new QAction(w);
    actionCalculation->setObjectName(QStringLiteral("actionCalculation"));
    actionCalculation->setIcon(QIcon(QStringLiteral(":/buttonbox/images/varn_cal.ico")));
    actionEinstellungen = new QAction(w);
    actionEinstellungen->setObjectName(QStringLiteral("actionEinstellungen"));
    actionEinstellungen->setIcon(QIcon(QStringLiteral(":/buttonbox/images/tool.ico")));
    actionSchnittgr_import = new QAction(w);
    actionSchnittgr_import->setObjectName(QStringLiteral("actionSchnittgr_import"));
    actionSchnittgr_import->setIcon(QIcon(QStringLiteral(":/button/images/snigrexport.png")));
    action_sys = new QAction(w);
    action_sys->setObjectName(QStringLiteral("action_sys"));
    action_sys->setCheckable(true);
    {
        QIcon i;
        i.addFile(QStringLiteral(":/buttonbox/images/sys2d.png"), QSize(), QIcon::Normal, QIcon::Off);
        i.addFile(QStringLiteral(":/buttonbox/images/sys3d.png"), QSize(), QIcon::Normal, QIcon::On);
        action_sys->setIcon(i);
    }
    actionPlanexport = new QAction(w);
    actionPlanexport->setObjectName(QStringLiteral("actionPlanexport"));
    actionPlanexport->setIcon(QIcon(QStringLiteral(":/buttonbox/images/Plan.ico")));

    // Central area.
    centralwidget = make<QWidget>(w, "centralwidget");
    centralwidget->setEnabled(true);
    verticalLayout_3 = new QVBoxLayout(centralwidget);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    // A narrow margin around the splitter: the window's height is what the
    // tallest page needs, and every pixel of it counts on a low screen.
    verticalLayout_3->setContentsMargins(2, 2, 2, 2);
    splitter = make<QSplitter>(centralwidget, "splitter");
    splitter->setOrientation(Qt::Horizontal);
    tabWidget = make<QTabWidget>(splitter, "tabWidget");
    tabWidget->setMinimumSize(QSize(0, 0));
    tabWidget->setElideMode(Qt::ElideMiddle);
    tabWidget->setDocumentMode(false);
    tabWidget->setTabsClosable(false);

    // Tab "System".
    tab_typ = make<QWidget>(nullptr, "tab_typ");
    sa_typ = rollseite(tab_typ, "sa_typ", wd_typ, "wd_typ");
    verticalLayout_8 = new QVBoxLayout(wd_typ);
    verticalLayout_8->setObjectName(QStringLiteral("verticalLayout_8"));
    verticalLayout_8->setSpacing(1);
    verticalLayout_8->setContentsMargins(1, 1, 1, 1);

    gb_verbindung = make<QGroupBox>(wd_typ, "gb_verbindung");
    horizontalLayout_6 = new QHBoxLayout(gb_verbindung);
    horizontalLayout_6->setObjectName(QStringLiteral("horizontalLayout_6"));
    horizontalLayout_6->setContentsMargins(-1, 6, -1, 6);
    gridLayout_6 = new QGridLayout();
    gridLayout_6->setObjectName(QStringLiteral("gridLayout_6"));
    cob_anschlusstyp = make<QComboBox>(gb_verbindung, "cob_anschlusstyp");
    gridLayout_6->addWidget(cob_anschlusstyp, 0, 0, 1, 2);
    cob_blech_mat = make<QComboBox>(gb_verbindung, "cob_blech_mat");
    gridLayout_6->addWidget(cob_blech_mat, 1, 0);
    cob_blech_guete = make<QComboBox>(gb_verbindung, "cob_blech_guete");
    gridLayout_6->addWidget(cob_blech_guete, 1, 1);
    cob_lochblech_hersteller = make<QComboBox>(gb_verbindung, "cob_lochblech_hersteller");
    gridLayout_6->addWidget(cob_lochblech_hersteller, 2, 0);
    cob_lochblech_id = make<QComboBox>(gb_verbindung, "cob_lochblech_id");
    gridLayout_6->addWidget(cob_lochblech_id, 2, 1);
    // The grade and perforated-plate lists change with the material and
    // the maker after the window is first shown: the choices grow with
    // their longest item rather than cutting it.
    for (QComboBox* c : {cob_blech_guete, cob_lochblech_hersteller, cob_lochblech_id})
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    formLayout_5 = new QFormLayout();
    formLayout_5->setObjectName(QStringLiteral("formLayout_5"));
    formLayout_5->setVerticalSpacing(0);
    cb_blech_einrueck = make<QCheckBox>(gb_verbindung, "cb_blech_einrueck");
    sb_blech_einrueck = spin(gb_verbindung, "sb_blech_einrueck", 0, 500, 1, 5, 0);
    formLayout_5->setWidget(0, QFormLayout::LabelRole, cb_blech_einrueck);
    formLayout_5->setWidget(0, QFormLayout::FieldRole, sb_blech_einrueck);
    lb_lochblech_alfa = make<QLabel>(gb_verbindung, "lb_lochblech_alfa");
    sb_lochblech_alfa = spin(gb_verbindung, "sb_lochblech_alfa", 0, 180, 1, 5, 0);
    formLayout_5->setWidget(1, QFormLayout::LabelRole, lb_lochblech_alfa);
    formLayout_5->setWidget(1, QFormLayout::FieldRole, sb_lochblech_alfa);
    gridLayout_6->addLayout(formLayout_5, 3, 0);
    formLayout_6 = new QFormLayout();
    formLayout_6->setObjectName(QStringLiteral("formLayout_6"));
    formLayout_6->setVerticalSpacing(0);
    label_4 = make<QLabel>(gb_verbindung, "label_4");
    label_4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sb_blech_t = spin(gb_verbindung, "sb_blech_t", 5, 999, 1, 1, 10);
    formLayout_6->setWidget(0, QFormLayout::LabelRole, label_4);
    formLayout_6->setWidget(0, QFormLayout::FieldRole, sb_blech_t);
    lb_blech_faserwinkel = make<QLabel>(gb_verbindung, "lb_blech_faserwinkel");
    sb_blech_faserwinkel = spin(gb_verbindung, "sb_blech_faserwinkel", 0, 180, 0, 10, 0);
    formLayout_6->setWidget(1, QFormLayout::LabelRole, lb_blech_faserwinkel);
    formLayout_6->setWidget(1, QFormLayout::FieldRole, sb_blech_faserwinkel);
    gridLayout_6->addLayout(formLayout_6, 3, 1);
    gridLayout_6->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 1);
    horizontalLayout_6->addLayout(gridLayout_6, 2);

    gridLayout_7 = new QGridLayout();
    gridLayout_7->setObjectName(QStringLiteral("gridLayout_7"));
    cob_blech_form = make<QComboBox>(gb_verbindung, "cob_blech_form");
    gridLayout_7->addWidget(cob_blech_form, 0, 0, 1, 2);
    formLayout_7 = new QFormLayout();
    formLayout_7->setObjectName(QStringLiteral("formLayout_7"));
    lb_blech_b = make<QLabel>(gb_verbindung, "lb_blech_b");
    lb_blech_b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sb_blech_b = spin(gb_verbindung, "sb_blech_b", 100, 9999, 0, 10, 100);
    sb_blech_b->setSuffix(QString());
    formLayout_7->setWidget(0, QFormLayout::LabelRole, lb_blech_b);
    formLayout_7->setWidget(0, QFormLayout::FieldRole, sb_blech_b);
    lb_blech_h = make<QLabel>(gb_verbindung, "lb_blech_h");
    lb_blech_h->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sb_blech_h = spin(gb_verbindung, "sb_blech_h", 10, 9999, 0, 10, 10);
    sb_blech_h->setSuffix(QString());
    formLayout_7->setWidget(1, QFormLayout::LabelRole, lb_blech_h);
    formLayout_7->setWidget(1, QFormLayout::FieldRole, sb_blech_h);
    gridLayout_7->addLayout(formLayout_7, 1, 0);
    formLayout_8 = new QFormLayout();
    formLayout_8->setObjectName(QStringLiteral("formLayout_8"));
    lb_blech_dx = make<QLabel>(gb_verbindung, "lb_blech_dx");
    sb_blech_dx = spin(gb_verbindung, "sb_blech_dx", -9999, 9999, 0, 10, 0);
    formLayout_8->setWidget(0, QFormLayout::LabelRole, lb_blech_dx);
    formLayout_8->setWidget(0, QFormLayout::FieldRole, sb_blech_dx);
    lb_blech_dz = make<QLabel>(gb_verbindung, "lb_blech_dz");
    lb_blech_dz->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sb_blech_dz = spin(gb_verbindung, "sb_blech_dz", -9999, 9999, 0, 10, 0);
    sb_blech_dz->setSuffix(QString());
    formLayout_8->setWidget(1, QFormLayout::LabelRole, lb_blech_dz);
    formLayout_8->setWidget(1, QFormLayout::FieldRole, sb_blech_dz);
    gridLayout_7->addLayout(formLayout_8, 1, 1);
    gridLayout_7->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    horizontalLayout_6->addLayout(gridLayout_7, 1);
    verticalLayout_8->addWidget(gb_verbindung);

    widget_2 = make<QWidget>(wd_typ, "widget_2");
    verticalLayout_7 = new QVBoxLayout(widget_2);
    verticalLayout_7->setObjectName(QStringLiteral("verticalLayout_7"));
    verticalLayout_7->setSpacing(2);
    verticalLayout_7->setContentsMargins(-1, 0, -1, 0);
    label_7 = make<QLabel>(widget_2, "label_7");
    {
        QFont f(QStringLiteral("MS Shell Dlg 2"), 10);
        f.setBold(true);
        f.setWeight(75);
        label_7->setFont(f);
    }
    label_7->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    label_7->setAlignment(Qt::AlignCenter);
    verticalLayout_7->addWidget(label_7);
    horizontalLayout_5 = new QHBoxLayout();
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    cb_eq_all_mat = make<QCheckBox>(widget_2, "cb_eq_all_mat");
    horizontalLayout_5->addWidget(cb_eq_all_mat);
    cb_eq_all_vm = make<QCheckBox>(widget_2, "cb_eq_all_vm");
    horizontalLayout_5->addWidget(cb_eq_all_vm);
    verticalLayout_7->addLayout(horizontalLayout_5);
    verticalLayout_8->addWidget(widget_2);

    gridLayout_2 = new QGridLayout();
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));

    // Chord.
    {
        Gruppe g = gruppe(wd_typ, "gb_gurt", "cob_holzart_gurt", "cob_holzguete_gurt");
        gb_gurt = g.box;
        cob_holzart_gurt = g.art;
        cob_holzguete_gurt = g.guete;
        dimension_row(g.grid, 0, g.box, label_5, "label_5", sb_t_gurt, spin(g.box, "sb_t_gurt", 1, 999, 1, 10, 1));
        dimension_row(g.grid, 1, g.box, label_31, "label_31", sb_b_gurt,
                      spin(g.box, "sb_b_gurt", 40, 9999, 1, 10, 40));
        dimension_row(g.grid, 2, g.box, label_32, "label_32", sb_alfa_gurt,
                      spin(g.box, "sb_alfa_gurt", -80, 80, 3, 5, 0));
        dimension_row(g.grid, 3, g.box, lb_blech_l_gurt, "lb_blech_l_gurt", sb_blech_l_gurt,
                      spin(g.box, "sb_blech_l_gurt", 0, 9999, 2, 10, 0));
        cb_gurt_biegestab = make<QCheckBox>(g.box, "cb_gurt_biegestab");
        cb_gurt_druckstab = make<QCheckBox>(g.box, "cb_gurt_druckstab");
        cb_gurt_zugstab = make<QCheckBox>(g.box, "cb_gurt_zugstab");
        cb_gurt_zweiteilig = make<QCheckBox>(g.box, "cb_gurt_zweiteilig");
        for (QCheckBox* c : {cb_gurt_biegestab, cb_gurt_druckstab, cb_gurt_zugstab, cb_gurt_zweiteilig})
            g.checks->addWidget(c);
        g.layout->addLayout(g.checks);
        cob_gurt_seitig = make<QComboBox>(g.box, "cob_gurt_seitig");
        g.layout->addWidget(cob_gurt_seitig);
        QHBoxLayout* buttons = new QHBoxLayout();
        pb_vmGurtLi = vm_button(g.box, "pb_vmGurtLi");
        pb_vmGurtRe = vm_button(g.box, "pb_vmGurtRe");
        buttons->addWidget(pb_vmGurtLi);
        buttons->addWidget(pb_vmGurtRe);
        g.layout->addLayout(buttons);
        gridLayout_2->addWidget(gb_gurt, 0, 0);
    }
    // Post.
    {
        Gruppe g = gruppe(wd_typ, "gb_stiel", "cob_holzart_stiel", "cob_holzguete_stiel");
        gb_stiel = g.box;
        gb_stiel->setCheckable(true);
        gb_stiel->setChecked(true);
        cob_holzart_stiel = g.art;
        cob_holzguete_stiel = g.guete;
        dimension_row(g.grid, 0, g.box, label_12, "label_12", sb_t_stiel, spin(g.box, "sb_t_stiel", 1, 999, 1, 10, 1));
        dimension_row(g.grid, 1, g.box, label_13, "label_13", sb_b_stiel,
                      spin(g.box, "sb_b_stiel", 40, 9999, 1, 10, 40));
        dimension_row(g.grid, 2, g.box, label_3, "label_3", sb_alfa_stiel,
                      spin(g.box, "sb_alfa_stiel", -176, 176, 2, 1, 90));
        dimension_row(g.grid, 3, g.box, lb_blech_l_stiel, "lb_blech_l_stiel", sb_blech_l_stiel,
                      spin(g.box, "sb_blech_l_stiel", 0, 9999, 2, 10, 0));
        cb_stiel_biegestab = make<QCheckBox>(g.box, "cb_stiel_biegestab");
        cb_stiel_druckstab = make<QCheckBox>(g.box, "cb_stiel_druckstab");
        cb_stiel_zugstab = make<QCheckBox>(g.box, "cb_stiel_zugstab");
        for (QCheckBox* c : {cb_stiel_biegestab, cb_stiel_druckstab, cb_stiel_zugstab})
            g.checks->addWidget(c);
        g.layout->addLayout(g.checks);
        g.layout->addItem(new QSpacerItem(20, 26, QSizePolicy::Minimum, QSizePolicy::Fixed));
        pb_vmStiel = vm_button(g.box, "pb_vmStiel");
        g.layout->addWidget(pb_vmStiel);
        gridLayout_2->addWidget(gb_stiel, 0, 1);
    }
    // Left diagonal.
    {
        Gruppe g = gruppe(wd_typ, "gb_diag_li", "cob_holzart_diag_li", "cob_holzguete_diag_li");
        gb_diag_li = g.box;
        gb_diag_li->setCheckable(true);
        gb_diag_li->setChecked(true);
        cob_holzart_diag_li = g.art;
        cob_holzguete_diag_li = g.guete;
        dimension_row(g.grid, 0, g.box, label_28, "label_28", sb_t_diag_li,
                      spin(g.box, "sb_t_diag_li", 1, 999, 1, 10, 1));
        dimension_row(g.grid, 1, g.box, label_29, "label_29", sb_b_diag_li,
                      spin(g.box, "sb_b_diag_li", 40, 9999, 1, 10, 40));
        dimension_row(g.grid, 2, g.box, label_35, "label_35", sb_alfa_diag_li,
                      spin(g.box, "sb_alfa_diag_li", -88, 90, 3, 5, 0));
        dimension_row(g.grid, 3, g.box, lb_blech_l_diag_li, "lb_blech_l_diag_li", sb_blech_l_diag_li,
                      spin(g.box, "sb_blech_l_diag_li", 0, 9999, 2, 10, 0));
        cb_diag_li_biegestab = make<QCheckBox>(g.box, "cb_diag_li_biegestab");
        cb_diag_li_druckstab = make<QCheckBox>(g.box, "cb_diag_li_druckstab");
        cb_diag_li_zugstab = make<QCheckBox>(g.box, "cb_diag_li_zugstab");
        for (QCheckBox* c : {cb_diag_li_biegestab, cb_diag_li_druckstab, cb_diag_li_zugstab})
            g.checks->addWidget(c);
        g.layout->addLayout(g.checks);
        pb_vmDiagLi = vm_button(g.box, "pb_vmDiagLi");
        g.layout->addWidget(pb_vmDiagLi);
        gridLayout_2->addWidget(gb_diag_li, 1, 0);
    }
    // Right diagonal; its plate length sits in grid row 4, row 3 stays empty.
    {
        Gruppe g = gruppe(wd_typ, "gb_diag_re", "cob_holzart_diag_re", "cob_holzguete_diag_re");
        gb_diag_re = g.box;
        gb_diag_re->setCheckable(true);
        gb_diag_re->setChecked(true);
        cob_holzart_diag_re = g.art;
        cob_holzguete_diag_re = g.guete;
        dimension_row(g.grid, 0, g.box, label_25, "label_25", sb_t_diag_re,
                      spin(g.box, "sb_t_diag_re", 1, 999, 1, 10, 1));
        dimension_row(g.grid, 1, g.box, label_26, "label_26", sb_b_diag_re,
                      spin(g.box, "sb_b_diag_re", 40, 9999, 1, 10, 40));
        dimension_row(g.grid, 2, g.box, label_39, "label_39", sb_alfa_diag_re,
                      spin(g.box, "sb_alfa_diag_re", -88, 90, 3, 5, 0));
        dimension_row(g.grid, 4, g.box, lb_blech_l_diag_re, "lb_blech_l_diag_re", sb_blech_l_diag_re,
                      spin(g.box, "sb_blech_l_diag_re", 0, 9999, 2, 10, 0));
        cb_diag_re_biegestab = make<QCheckBox>(g.box, "cb_diag_re_biegestab");
        cb_diag_re_druckstab = make<QCheckBox>(g.box, "cb_diag_re_druckstab");
        cb_diag_re_zugstab = make<QCheckBox>(g.box, "cb_diag_re_zugstab");
        for (QCheckBox* c : {cb_diag_re_biegestab, cb_diag_re_druckstab, cb_diag_re_zugstab})
            g.checks->addWidget(c);
        g.layout->addLayout(g.checks);
        pb_vmDiagRe = vm_button(g.box, "pb_vmDiagRe");
        g.layout->addWidget(pb_vmDiagRe);
        gridLayout_2->addWidget(gb_diag_re, 1, 1);
    }
    verticalLayout_8->addLayout(gridLayout_2);
    einsetzen(sa_typ, wd_typ);
    tabWidget->addTab(tab_typ, QString());

    // Tab "Schnittgrößen".
    tab_schnittgroessen = make<QWidget>(nullptr, "tab_schnittgroessen");
    sa_schnittgroessen = rollseite(tab_schnittgroessen, "sa_schnittgroessen", wd_schnittgroessen, "wd_schnittgroessen");
    verticalLayout_9 = new QVBoxLayout(wd_schnittgroessen);
    verticalLayout_9->setObjectName(QStringLiteral("verticalLayout_9"));
    tv_lasten = make<QTreeView>(wd_schnittgroessen, "tv_lasten");
    tv_lasten->setMinimumWidth(460);
    tv_lasten->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tv_lasten->setStyleSheet(QString::fromUtf8(
        "QTableView     {selection-background-color: rgb(50, 100,255 0);}\n"
        "QTableWidget {selection-background-color: rgb(50, 100,255 0);}\n"
        "QTableCornerButton::section {  \n"
        "background: #FFFFFF;  \n"
        "border: 2px solid #A3A297; \n"
        "border-right-color: :#FFFFFF;\n"
        "border-right:0px;\n"
        "border-bottom-color : qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0  #A3A297, stop: 1 #52514B); \n"
        "border-top-color: white; \n"
        "border-left-color: white;}\n"
        "QHeaderView::section { background-color:#FFFFFF }"));
    tv_lasten->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                               QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    tv_lasten->setAlternatingRowColors(false);
    tv_lasten->setSelectionMode(QAbstractItemView::SingleSelection);
    tv_lasten->setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalLayout_9->addWidget(tv_lasten);
    pb_last_new = make<QPushButton>(wd_schnittgroessen, "pb_last_new");
    pb_last_new->setIconSize(QSize(170, 63));
    verticalLayout_9->addWidget(pb_last_new);
    pb_last_delete_all = make<QPushButton>(wd_schnittgroessen, "pb_last_delete_all");
    pb_last_delete_all->setIcon(QIcon(QStringLiteral(":/button/images/trash.png")));
    verticalLayout_9->addWidget(pb_last_delete_all);
    einsetzen(sa_schnittgroessen, wd_schnittgroessen);
    tabWidget->addTab(tab_schnittgroessen, QString());

    // Tab "Nachweise".
    tab_hoelzer = make<QWidget>(nullptr, "tab_hoelzer");
    sa_hoelzer = rollseite(tab_hoelzer, "sa_hoelzer", wd_hoelzer, "wd_hoelzer");
    verticalLayout_11 = new QVBoxLayout(wd_hoelzer);
    verticalLayout_11->setObjectName(QStringLiteral("verticalLayout_11"));
    verticalLayout_11->setSpacing(2);
    verticalLayout_11->setContentsMargins(-1, 5, -1, 5);
    groupBox = make<QGroupBox>(wd_hoelzer, "groupBox");
    groupBox->setFlat(true);
    horizontalLayout_nkl = new QHBoxLayout(groupBox);
    horizontalLayout_nkl->setSpacing(3);
    rb_nkl1 = make<QRadioButton>(groupBox, "rb_nkl1");
    rb_nkl2 = make<QRadioButton>(groupBox, "rb_nkl2");
    rb_nkl3 = make<QRadioButton>(groupBox, "rb_nkl3");
    for (QRadioButton* r : {rb_nkl1, rb_nkl2, rb_nkl3})
        horizontalLayout_nkl->addWidget(r);
    verticalLayout_11->addWidget(groupBox);

    gb_nachweise_2 = make<QGroupBox>(wd_hoelzer, "gb_nachweise_2");
    gb_nachweise_2->setFlat(true);
    verticalLayout_nachweise = new QVBoxLayout(gb_nachweise_2);
    verticalLayout_nachweise->setSpacing(1);
    verticalLayout_nachweise->setContentsMargins(-1, 2, -1, 2);
    cb_nw_staebe = make<QCheckBox>(gb_nachweise_2, "cb_nw_staebe");
    verticalLayout_nachweise->addWidget(cb_nw_staebe);
    {
        QHBoxLayout* row = new QHBoxLayout();
        row->addItem(new QSpacerItem(14, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
        cb_mit_kh = make<QCheckBox>(gb_nachweise_2, "cb_mit_kh");
        row->addWidget(cb_mit_kh);
        verticalLayout_nachweise->addLayout(row);
    }
    cb_nw_blech = make<QCheckBox>(gb_nachweise_2, "cb_nw_blech");
    verticalLayout_nachweise->addWidget(cb_nw_blech);
    lbl_msg_nw_blech = make<QLabel>(gb_nachweise_2, "lbl_msg_nw_blech");
    verticalLayout_nachweise->addWidget(lbl_msg_nw_blech);
    // The rows of the group would take its spacing of 1 pixel between their
    // widgets too, and "fein" would run into "Standard": they keep the
    // usual gap between a text and the next control.
    const int zeilen_abstand = 6;
    {
        QHBoxLayout* row = new QHBoxLayout();
        row->setSpacing(zeilen_abstand);
        lbl_dens_1 = make<QLabel>(gb_nachweise_2, "lbl_dens_1");
        row->addWidget(lbl_dens_1);
        row->addItem(new QSpacerItem(7, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
        lbl_dens_2 = make<QLabel>(gb_nachweise_2, "lbl_dens_2");
        lbl_dens_2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(lbl_dens_2);
        sl_blech_density = slider(gb_nachweise_2, "sl_blech_density", Qt::Horizontal, 100, 250, 100, 10, 100,
                                  QSlider::TicksAbove, 50);
        sl_blech_density->setMinimumWidth(220);
        row->addWidget(sl_blech_density);
        lbl_dens_3 = make<QLabel>(gb_nachweise_2, "lbl_dens_3");
        row->addWidget(lbl_dens_3);
        cb_fem_auto = make<QCheckBox>(gb_nachweise_2, "cb_fem_auto");
        row->addWidget(cb_fem_auto);
        verticalLayout_nachweise->addLayout(row);
    }
    {
        QHBoxLayout* row = new QHBoxLayout();
        row->setSpacing(zeilen_abstand);
        lb_limit_fem_loch = make<QLabel>(gb_nachweise_2, "lb_limit_fem_loch");
        lb_limit_fem_loch->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lb_limit_fem_loch->setFrameShape(QFrame::NoFrame);
        row->addWidget(lb_limit_fem_loch);
        sb_limit_fem_loch = spin(gb_nachweise_2, "sb_limit_fem_loch", 1, 20, 1, 1, 1);
        row->addWidget(sb_limit_fem_loch);
        pb_fem_default = make<QPushButton>(gb_nachweise_2, "pb_fem_default");
        row->addWidget(pb_fem_default);
        verticalLayout_nachweise->addLayout(row);
    }
    {
        QHBoxLayout* row = new QHBoxLayout();
        row->setSpacing(zeilen_abstand);
        lb_fem_smooth = make<QLabel>(gb_nachweise_2, "lb_fem_smooth");
        lb_fem_smooth->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(lb_fem_smooth);
        sb_fem_smooth = spin(gb_nachweise_2, "sb_fem_smooth", 0, 999999, 4, 1, 0);
        row->addWidget(sb_fem_smooth);
        cb_fem_loch_last = make<QCheckBox>(gb_nachweise_2, "cb_fem_loch_last");
        row->addWidget(cb_fem_loch_last);
        sb_fem_min = spin(gb_nachweise_2, "sb_fem_min", -99999, 99999, 4, 1, 0);
        row->addWidget(sb_fem_min);
        sb_fem_max = spin(gb_nachweise_2, "sb_fem_max", -99999, 99999, 4, 1, 0);
        row->addWidget(sb_fem_max);
        // No height of its own: while the row's controls are hidden (they
        // are, but for the expert switch) the row takes no room.
        row->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout_nachweise->addLayout(row);
    }
    cb_Zuganschluss = make<QCheckBox>(gb_nachweise_2, "cb_Zuganschluss");
    verticalLayout_nachweise->addWidget(cb_Zuganschluss);
    rb_zug_NA1 = make<QRadioButton>(gb_nachweise_2, "rb_zug_NA1");
    verticalLayout_nachweise->addWidget(rb_zug_NA1);
    rb_zug_NA4 = make<QRadioButton>(gb_nachweise_2, "rb_zug_NA4");
    verticalLayout_nachweise->addWidget(rb_zug_NA4);
    cb_nw_verbindungsmittel = make<QCheckBox>(gb_nachweise_2, "cb_nw_verbindungsmittel");
    verticalLayout_nachweise->addWidget(cb_nw_verbindungsmittel);
    const QString radio_css = QStringLiteral(
        "QRadioButton::indicator {width: 15;height: 18px;subcontrol-origin: content; subcontrol-position: left top;}\n");
    rb_verf_vereinfacht = make<QRadioButton>(gb_nachweise_2, "rb_verf_vereinfacht");
    rb_verf_vereinfacht->setStyleSheet(radio_css);
    verticalLayout_nachweise->addWidget(rb_verf_vereinfacht);
    rb_verf_genau = make<QRadioButton>(gb_nachweise_2, "rb_verf_genau");
    rb_verf_genau->setStyleSheet(radio_css);
    verticalLayout_nachweise->addWidget(rb_verf_genau);
    rb_verf_bemessung = make<QRadioButton>(gb_nachweise_2, "rb_verf_bemessung");
    verticalLayout_nachweise->addWidget(rb_verf_bemessung);
    buttonGroup_3 = new QButtonGroup(w);
    buttonGroup_3->setObjectName(QStringLiteral("buttonGroup_3"));
    buttonGroup_3->addButton(rb_verf_vereinfacht);
    buttonGroup_3->addButton(rb_verf_genau);
    buttonGroup_3->addButton(rb_verf_bemessung);
    verticalLayout_11->addWidget(gb_nachweise_2);
    verticalLayout_11->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    gb_ergebnisse = make<ErgebnisGruppe>(wd_hoelzer, "gb_ergebnisse");
    gb_ergebnisse->setFlat(true);
    verticalLayout_11->addWidget(gb_ergebnisse);
    einsetzen(sa_hoelzer, wd_hoelzer);
    tabWidget->addTab(tab_hoelzer, QString());

    // Tab "FEM-Blech".
    tab_blech = make<QWidget>(nullptr, "tab_blech");
    sa_blech = rollseite(tab_blech, "sa_blech", wd_blech, "wd_blech");
    vl_blechfem = new QVBoxLayout(wd_blech);
    vl_blechfem->setObjectName(QStringLiteral("vl_blechfem"));
    vl_blechfem->setSpacing(3);
    vl_blechfem->setContentsMargins(2, 2, 2, 2);
    gridLayout_5 = new QGridLayout();
    gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));
    gridLayout_5->setContentsMargins(4, 4, 4, 2);
    // The choice "Ergebnis" stands right beside the colour scale's frame:
    // the usual gap keeps its heading clear of the frame.
    gridLayout_5->setHorizontalSpacing(6);
    label_8 = make<QLabel>(wd_blech, "label_8");
    gridLayout_5->addWidget(label_8, 0, 0);
    label = make<QLabel>(wd_blech, "label");
    gridLayout_5->addWidget(label, 0, 1);
    label_6 = make<QLabel>(wd_blech, "label_6");
    gridLayout_5->addWidget(label_6, 0, 3);
    fr_fem_scala = make<QFrame>(wd_blech, "fr_fem_scala");
    fr_fem_scala->setFrameShape(QFrame::Box);
    fr_fem_scala->setStyleSheet(QStringLiteral("QFrame { /* The tab widget frame */\n     background-color: #FFFFFF;\n}"));
    gridLayout_4 = new QGridLayout(fr_fem_scala);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    gridLayout_4->setSpacing(0);
    gridLayout_4->setContentsMargins(0, 2, 0, 0);
    QFont small_font(QStringLiteral("Arial"), 8);
    lbl_fem_min = make<QLabel>(fr_fem_scala, "lbl_fem_min");
    lbl_fem_min->setFont(small_font);
    lbl_fem_min->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    lbl_fem_min->setStyleSheet(QStringLiteral("QLabel { background-color : white; color : blue; }"));
    gridLayout_4->addWidget(lbl_fem_min, 0, 0);
    lbl_fem_einheit = make<QLabel>(fr_fem_scala, "lbl_fem_einheit");
    lbl_fem_einheit->setFont(small_font);
    lbl_fem_einheit->setAlignment(Qt::AlignCenter);
    lbl_fem_einheit->setStyleSheet(QStringLiteral("QLabel { background-color : white; color : black; }"));
    gridLayout_4->addWidget(lbl_fem_einheit, 0, 1);
    lbl_fem_max = make<QLabel>(fr_fem_scala, "lbl_fem_max");
    lbl_fem_max->setFont(small_font);
    lbl_fem_max->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    lbl_fem_max->setStyleSheet(QStringLiteral("QLabel { background-color : white; color : red; }"));
    gridLayout_4->addWidget(lbl_fem_max, 0, 2);
    lbl_fem_scala = make<QLabel>(fr_fem_scala, "lbl_fem_scala");
    lbl_fem_scala->setFrameShape(QFrame::NoFrame);
    lbl_fem_scala->setPixmap(QPixmap(QStringLiteral(":/button/images/fem_scala.png")));
    lbl_fem_scala->setScaledContents(true);
    lbl_fem_scala->setAlignment(Qt::AlignCenter);
    lbl_fem_scala->setTextInteractionFlags(Qt::NoTextInteraction);
    gridLayout_4->addWidget(lbl_fem_scala, 1, 0, 1, 3);
    gridLayout_5->addWidget(fr_fem_scala, 0, 4, 2, 1);
    cob_blech_ergtyp = make<QComboBox>(wd_blech, "cob_blech_ergtyp");
    cob_blech_ergtyp->setIconSize(QSize(29, 23));
    for (const char* f : {":/button/images/blech_result_4.png", ":/button/images/blech_result_1.png",
                          ":/button/images/blech_result_2.png", ":/button/images/blech_result_3.png"})
        cob_blech_ergtyp->addItem(QIcon(QString::fromLatin1(f)), QString());
    gridLayout_5->addWidget(cob_blech_ergtyp, 1, 0);
    cob_blech_lf = make<QComboBox>(wd_blech, "cob_blech_lf");
    cob_blech_lf->setMinimumWidth(150);
    // The names of the load combinations are the user's: the choice grows
    // with the longest one rather than cutting it.
    cob_blech_lf->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cob_blech_lf->setMaxVisibleItems(15);
    gridLayout_5->addWidget(cob_blech_lf, 1, 1);
    cob_blech_sni = make<QComboBox>(wd_blech, "cob_blech_sni");
    // Sized by their items from the start, not only when the tab is first
    // shown: a hint that grows then widens the whole window.
    cob_blech_sni->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cob_blech_ergtyp->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    gridLayout_5->addWidget(cob_blech_sni, 1, 3);
    vl_blechfem->addLayout(gridLayout_5);
    verticalSpacer_blechfem = new QSpacerItem(20, 700, QSizePolicy::Minimum, QSizePolicy::Expanding);
    vl_blechfem->addItem(verticalSpacer_blechfem);
    vl_blechfem->setStretch(0, 1);
    vl_blechfem->setStretch(1, 100);
    einsetzen(sa_blech, wd_blech);
    tabWidget->addTab(tab_blech, QString());

    // View panel.
    // The view panel scrolls like the pages where the screen is too low
    // for it: its spacer and the view's slider have heights of their own.
    sa_rechts = make<Rollflaeche>(splitter, "sa_rechts");
    sa_rechts->setFocusPolicy(Qt::NoFocus);
    layoutWidget = make<QWidget>(sa_rechts, "layoutWidget");
    vl_rechts = new QVBoxLayout(layoutWidget);
    vl_rechts->setObjectName(QStringLiteral("vl_rechts"));
    vl_rechts->setContentsMargins(0, 0, 0, 0);
    vl_rechts->addItem(new QSpacerItem(20, 50, QSizePolicy::Minimum, QSizePolicy::Fixed));
    wd_zoom_buttons = make<QWidget>(layoutWidget, "wd_zoom_buttons");
    horizontalLayout = new QHBoxLayout(wd_zoom_buttons);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    auto zoom_button = [&](const char* name, const char* picture) {
        QPushButton* b = make<QPushButton>(wd_zoom_buttons, name);
        b->setFlat(true);
        b->setIcon(QIcon(QString::fromLatin1(picture)));
        b->setIconSize(QSize(45, 43));
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        b->setCheckable(false);
        horizontalLayout->addWidget(b);
        return b;
    };
    btnImageFitWand = zoom_button("btnImageFitWand", ":/button/images/zoom_1_no.ico");
    btnImageZoomInWand = zoom_button("btnImageZoomInWand", ":/button/images/zoom_+_no.ico");
    btnImageZoomOutWand = zoom_button("btnImageZoomOutWand", ":/button/images/zoom_-_no.ico");
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    vl_rechts->addWidget(wd_zoom_buttons);
    lbl_snidef_text = make<QLabel>(layoutWidget, "lbl_snidef_text");
    lbl_snidef_text->setStyleSheet(QStringLiteral("QLabel { background-color : white; color : grey; }"));
    // The heading wraps within the view panel: one line of it in 16 and
    // 14 point is wider than the panel, and would widen the window each
    // time the tab "Schnittgrößen" shows it.
    lbl_snidef_text->setWordWrap(true);
    vl_rechts->addWidget(lbl_snidef_text);
    fr_right = make<QFrame>(layoutWidget, "fr_right");
    fr_right->setStyleSheet(QStringLiteral("QFrame { /* The tab widget frame */\n     background-color: #FFFFFF;\n}"));
    hl_opengl = new QHBoxLayout(fr_right);
    hl_opengl->setObjectName(QStringLiteral("hl_opengl"));
    hl_opengl->setSpacing(0);
    hl_opengl->setContentsMargins(0, 0, 0, 0);
    horizontalSpacer_opengl = new QSpacerItem(500, 500, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    hl_opengl->addItem(horizontalSpacer_opengl);
    rotZSlider = slider(fr_right, "rotZSlider", Qt::Vertical, 500, 8000, 1, 15, 4000, QSlider::TicksLeft, 100);
    rotZSlider->setMinimumHeight(500);
    hl_opengl->addWidget(rotZSlider);
    vl_rechts->addWidget(fr_right);
    vl_rechts->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout_14 = new QHBoxLayout();
    horizontalLayout_14->setObjectName(QStringLiteral("horizontalLayout_14"));
    cb_show_allowd_vm_area = make<QCheckBox>(layoutWidget, "cb_show_allowd_vm_area");
    horizontalLayout_14->addWidget(cb_show_allowd_vm_area);
    rotXSlider = slider(layoutWidget, "rotXSlider", Qt::Horizontal, 0, 360, 16, 15, 0, QSlider::TicksAbove, 30);
    horizontalLayout_14->addWidget(rotXSlider);
    lbl_rotXSlider = make<QLabel>(layoutWidget, "lbl_rotXSlider");
    horizontalLayout_14->addWidget(lbl_rotXSlider);
    rotYSlider = slider(layoutWidget, "rotYSlider", Qt::Horizontal, 0, 180, 8, 15, 0, QSlider::TicksAbove, 15);
    horizontalLayout_14->addWidget(rotYSlider);
    vl_rechts->addLayout(horizontalLayout_14);
    horizontalLayout_15 = new QHBoxLayout();
    horizontalLayout_15->setObjectName(QStringLiteral("horizontalLayout_15"));
    lbl_holz = make<QLabel>(layoutWidget, "lbl_holz");
    horizontalLayout_15->addWidget(lbl_holz);
    sld_holz = slider(layoutWidget, "sld_holz", Qt::Horizontal, 0, 100, 1, 10, 100, QSlider::TicksAbove, 10);
    horizontalLayout_15->addWidget(sld_holz);
    lbl_blech = make<QLabel>(layoutWidget, "lbl_blech");
    horizontalLayout_15->addWidget(lbl_blech);
    sld_blech = slider(layoutWidget, "sld_blech", Qt::Horizontal, 0, 100, 1, 10, 100, QSlider::TicksAbove, 10);
    horizontalLayout_15->addWidget(sld_blech);
    vl_rechts->addLayout(horizontalLayout_15);
    sa_rechts->setWidget(layoutWidget);

    verticalLayout_3->addWidget(splitter);
    w->setCentralWidget(centralwidget);

    // Tool bar: right to left, so the first action stands rightmost.
    toolBar = make<QToolBar>(w, "toolBar");
    toolBar->setLayoutDirection(Qt::RightToLeft);
    toolBar->setMovable(true);
    toolBar->setFloatable(true);
    toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    toolBar->setIconSize(QSize(45, 37));
    w->addToolBar(Qt::TopToolBarArea, toolBar);
    toolBar->addAction(actionEnde);
    toolBar->addAction(actionHilfe);
    toolBar->addAction(actionDaten_sichern);
    toolBar->addAction(actionPlanexport);
    toolBar->addAction(actionDrucken);
    toolBar->addAction(actionDruckvorschau);
    toolBar->addAction(action_sys);
    toolBar->addAction(actionEinstellungen);
    toolBar->addAction(actionSchnittgr_import);
    toolBar->addSeparator();
    toolBar->addAction(actionNationalerAnhang);
    toolBar->addAction(actionCalculation);

    // A choice is never narrower than its longest item: a layout gives a
    // combo box no less than its size hint, which counts every item.
    for (QComboBox* c : w->findChildren<QComboBox*>()) {
        QSizePolicy p = c->sizePolicy();
        p.setHorizontalPolicy(QSizePolicy::Minimum);
        c->setSizePolicy(p);
    }

    retranslateUi(w);

    tabWidget->setCurrentIndex(0);
    QObject::connect(actionDaten_sichern, &QAction::triggered, actionDaten_sichern, &QAction::setEnabled);
    QObject::connect(cb_gurt_zweiteilig, &QCheckBox::toggled, sb_alfa_gurt, &QWidget::setEnabled);
    QObject::connect(cb_gurt_zweiteilig, &QCheckBox::toggled, cob_gurt_seitig, &QWidget::setDisabled);

    QWidget* chain[] = {
        tabWidget, cob_anschlusstyp, cob_blech_mat, cob_blech_guete, cb_blech_einrueck, sb_blech_einrueck,
        sb_lochblech_alfa, sb_blech_t, cob_blech_form, sb_blech_b, sb_blech_h, sb_blech_dx, sb_blech_dz,
        cb_eq_all_mat, cb_eq_all_vm, cob_holzart_gurt, cob_holzguete_gurt, sb_t_gurt, sb_b_gurt,
        sb_alfa_gurt, sb_blech_l_gurt, cob_gurt_seitig, pb_vmGurtLi, gb_stiel, cob_holzart_stiel,
        cob_holzguete_stiel, sb_t_stiel, sb_b_stiel, sb_alfa_stiel, sb_blech_l_stiel, pb_vmStiel,
        gb_diag_li, cob_holzart_diag_li, cob_holzguete_diag_li, sb_t_diag_li, sb_b_diag_li,
        sb_alfa_diag_li, sb_blech_l_diag_li, pb_vmDiagLi, gb_diag_re, cob_holzart_diag_re,
        cob_holzguete_diag_re, sb_t_diag_re, sb_b_diag_re, sb_alfa_diag_re, sb_blech_l_diag_re,
        pb_vmDiagRe, btnImageFitWand, btnImageZoomInWand, btnImageZoomOutWand, rotZSlider,
        cb_show_allowd_vm_area, rotXSlider, rotYSlider, sld_holz, sld_blech, tv_lasten, pb_last_new,
        pb_last_delete_all, cb_nw_staebe, cb_mit_kh, cb_nw_blech, sl_blech_density,
        cb_nw_verbindungsmittel, rb_verf_vereinfacht, rb_verf_genau, rb_verf_bemessung,
        cob_blech_ergtyp, cob_blech_lf, cob_blech_sni};
    for (size_t i = 1; i < sizeof chain / sizeof chain[0]; ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);

    QMetaObject::connectSlotsByName(w);
}

void Ui_MainWindow07::retranslateUi(QMainWindow* w)
{
    w->setWindowTitle(tr_("7R-TOLV Holz Verbindungsmittel"));
    actionNationalerAnhang->setText(tr_("Nationaler Anhang"));
    actionNationalerAnhang->setToolTip(tr_("nationaler Anhang zum EC"));
    actionDruckvorschau->setText(tr_("Druckvorschau"));
    actionDruckvorschau->setToolTip(tr_("Druckvorschau"));
    actionDrucken->setText(tr_("Drucken"));
    actionDrucken->setToolTip(tr_("Drucken"));
    actionDrucken->setShortcut(QKeySequence(tr_("Ctrl+P")));
    actionDaten_sichern->setText(tr_("Daten sichern"));
    actionDaten_sichern->setShortcut(QKeySequence(tr_("Ctrl+S")));
    actionHilfe->setText(tr_("Hilfe"));
    actionHilfe->setToolTip(tr_("Hilfe"));
    actionHilfe->setShortcut(QKeySequence(tr_("F1")));
    actionEnde->setText(tr_("Ende"));
    actionEnde->setToolTip(tr_("Ende"));
    actionCalculation->setText(tr_("Berechnung durchführen"));
    actionEinstellungen->setText(tr_("Einstellungen"));
    actionSchnittgr_import->setText(tr_("Schnittgrößenimport"));
    action_sys->setText(tr_("Systemdarstellung"));
    action_sys->setToolTip(tr_("Systemansicht in 2D- oder 3D-Darstellung"));
    actionPlanexport->setText(tr_("Planexport"));
    actionPlanexport->setToolTip(tr_("Planexport"));

    gb_verbindung->setTitle(tr_("Anschlusstyp"));
    cb_blech_einrueck->setText(tr_("Einrückung"));
    lb_lochblech_alfa->setText(tr_("Drehung"));
    label_4->setText(tr_("t"));
    lb_blech_faserwinkel->setText(tr_("<html><head/><body><p>Faserwinkel</p></body></html>"));
    lb_blech_b->setText(tr_("b"));
    lb_blech_h->setText(tr_("h"));
    lb_blech_dx->setText(tr_("<html><head/><body><p>&Delta;x</p></body></html>"));
    lb_blech_dz->setText(tr_("<html><head/><body><p align=\"right\">Δy</p></body></html>"));
    label_7->setText(tr_("Alle Bauteilabmessungen in [mm]"));
    cb_eq_all_mat->setText(tr_("Alle Materialien gleich"));
    cb_eq_all_vm->setText(tr_("Alle Verbindungsmittel gleich"));

    const QString winkel_tip =
        tr_("<html><head/><body><p><img src=\":/buttonbox/images/winkeldefinition.png\"/></p></body></html>");
    auto alpha = [](const char* sub) {
        return QStringLiteral("<html><head/><body><p><span style=\" font-size:10pt;\">α</span>"
                              "<span style=\" font-size:12pt; vertical-align:sub;\">%1</span></p></body></html>")
            .arg(QString::fromLatin1(sub));
    };
    const QString biege_tip = tr_("Bei deaktivierter Option werden alle \nMomente und Querkräft zu Null gesetzt!\n"
                                  "Bei aktivierter Option vergrößern sich die Randabstände.\n");
    const QString druck_tip_gurt = tr_("Bei aktivierter Option werden alle \nZugkräfte zu Null gesetzt!\n"
                                       "Bei deaktivierter Option vergrößern \nsich die Randabstände.\n");
    const QString druck_tip = tr_("Bei aktivierter Option werden alle \nZugkräfte zu Null gesetzt!\n"
                                  "Bei deaktivierter Option vergrößern \nsich die Randabstände.");
    struct Texte {
        QGroupBox* box;
        const char* title;
        QLabel* t;
        QLabel* b;
        QLabel* a;
        const char* sub;
        QLabel* l;
        VARNSpinBox* alfa;
        QCheckBox* biege;
        QCheckBox* druck;
        QCheckBox* zug;
    } texte[] = {
        {gb_gurt, "Gurt", label_5, label_31, label_32, "G", lb_blech_l_gurt, sb_alfa_gurt, cb_gurt_biegestab,
         cb_gurt_druckstab, cb_gurt_zugstab},
        {gb_stiel, "Stiel", label_12, label_13, label_3, "St", lb_blech_l_stiel, sb_alfa_stiel,
         cb_stiel_biegestab, cb_stiel_druckstab, cb_stiel_zugstab},
        {gb_diag_li, "Diagonale links", label_28, label_29, label_35, "Dl", lb_blech_l_diag_li, sb_alfa_diag_li,
         cb_diag_li_biegestab, cb_diag_li_druckstab, cb_diag_li_zugstab},
        {gb_diag_re, "Diagonale rechts", label_25, label_26, label_39, "Dr", lb_blech_l_diag_re,
         sb_alfa_diag_re, cb_diag_re_biegestab, cb_diag_re_druckstab, cb_diag_re_zugstab},
    };
    for (const Texte& x : texte) {
        x.box->setTitle(tr_(x.title));
        x.t->setText(tr_("Dicke t"));
        x.b->setText(tr_("Breite b"));
        x.a->setText(alpha(x.sub));
        x.l->setText(tr_("Blechlänge"));
        x.alfa->setToolTip(winkel_tip);
        x.biege->setText(tr_("Biegestab"));
        x.biege->setToolTip(biege_tip);
        x.druck->setText(tr_("Druckstab"));
        x.zug->setText(tr_("Zugstab"));
        if (x.box != gb_gurt) {
            x.druck->setToolTip(druck_tip);
            x.zug->setToolTip(druck_tip);
        }
    }
    cb_gurt_druckstab->setToolTip(druck_tip_gurt);
    cb_gurt_zweiteilig->setText(tr_("2-teilig"));
    pb_vmGurtLi->setText(tr_("links"));
    pb_vmGurtRe->setText(tr_("rechts"));
    pb_vmStiel->setText(tr_("Verbindungsmittel"));
    pb_vmDiagLi->setText(tr_("Verbindungsmittel"));
    pb_vmDiagRe->setText(tr_("Verbindungsmittel"));

    pb_last_new->setText(tr_("&neue Schnittgrößenkombination, Kräfte in kN, Winkel in °"));
    pb_last_delete_all->setText(tr_("Alle Lasten löschen"));

    groupBox->setTitle(tr_("Nutzungsklasse"));
    rb_nkl1->setText(tr_("Nutzungsklasse 1"));
    rb_nkl2->setText(tr_("Nutzungsklasse 2"));
    rb_nkl3->setText(tr_("Nutzungsklasse 3"));
    gb_nachweise_2->setTitle(tr_("Nachweise"));
    cb_nw_staebe->setText(tr_("Nachweis der angeschlossenen Stäbe"));
    cb_mit_kh->setText(tr_("kh-Wert berücksichtigen"));
    cb_nw_blech->setText(tr_("Nachweis des Knotenblechs"));
    lbl_msg_nw_blech->setText(
        tr_("Nachweis kann nicht geführt werden, da Stabschnittpunkt nicht innerhalb des Blechs"));
    lbl_dens_1->setText(tr_("FEM-Netz"));
    lbl_dens_2->setText(tr_("grob"));
    lbl_dens_3->setText(tr_("fein"));
    cb_fem_auto->setText(tr_("Standard"));
    lb_limit_fem_loch->setText(tr_("<html><head/><body><p align=\"right\">Grenze für den Loch-Ø ab dem ein Loch "
                                   "als Punkt oder Loch diskretisiert wird</p></body></html>"));
    pb_fem_default->setText(tr_("Default"));
    lb_fem_smooth->setText(tr_("Smooth"));
    cb_fem_loch_last->setText(tr_("Last alls. Min/Max"));
    cb_Zuganschluss->setText(tr_("als Zuganschluss bemessen"));
    rb_zug_NA1->setText(tr_("Abminderung der Zugfestigkeit um 1/3 gemäß NCI NA.8.1.6 (NA.1)"));
    rb_zug_NA1->setToolTip(tr_(
        "<html><head/><body><p>Gemäß DIN EN 1995-1-1/NA:2013-08, NCI NA.8.1.6 (NA.1) darf bei Verwendung von "
        "Schrauben, Bolzen, Passbolzen und Nägeln zur Berücksichtigung des Zusatzmoments in den Seitenhölzern "
        "vereinfacht der Bemessungswert der Zugtragfähigkeit um ein Drittel abgemindert werden</p></body></html>"));
    rb_zug_NA4->setText(tr_("Abminderung der Zugfestigkeit um 60% gemäß NCI NA.8.1.6 (NA.4)"));
    rb_zug_NA4->setToolTip(tr_(
        "<html><head/><body><p>Gemäß DIN EN 1995-1-1/NA:2013-08, NCI NA.8.1.6 (NA.4) darf bei Verwendung anderer "
        "Verbindungsmittel zur Verhinderung  der Verkrümmung  der Nachweis  entsprechend  Absatz (NA.1)  durch  "
        "eine  Verminderung  des Bemessungswertes der Zugtragfähigkeit um 60 % geführt werden.</p></body></html>"));
    cb_nw_verbindungsmittel->setText(tr_("Nachweis der Verbindungsmittel"));
    rb_verf_vereinfacht->setText(tr_("Vereinfachter Nachweis NA-Deutschland"));
    rb_verf_genau->setText(tr_("Genauer Nachweis (EC 5, 8.2.2)"));
    rb_verf_bemessung->setText(tr_("Bemessungswerte-Verfahren"));
    gb_ergebnisse->setTitle(QString());

    label_8->setText(tr_("Grafik"));
    label->setText(tr_("Lastfall"));
    label_6->setText(tr_("Ergebnis"));
    lbl_fem_min->setText(tr_("min"));
    lbl_fem_einheit->setText(tr_("[N/mm²]"));
    lbl_fem_max->setText(tr_("max"));
    lbl_fem_scala->setText(QString());
    cob_blech_ergtyp->setItemText(0, tr_("FEM-Netz"));
    cob_blech_ergtyp->setItemText(1, tr_("Konturen"));
    cob_blech_ergtyp->setItemText(2, tr_("Verformung"));
    cob_blech_ergtyp->setItemText(3, tr_("Vektoren"));

    tabWidget->setTabText(tabWidget->indexOf(tab_typ), tr_("System"));
    tabWidget->setTabText(tabWidget->indexOf(tab_schnittgroessen), tr_("Schnittgrößen"));
    tabWidget->setTabText(tabWidget->indexOf(tab_hoelzer), tr_("Nachweise"));
    tabWidget->setTabText(tabWidget->indexOf(tab_blech), tr_("FEM-Blech"));

    btnImageFitWand->setToolTip(tr_("Bild einpassen"));
    btnImageZoomInWand->setToolTip(tr_("Bild vergrößern"));
    btnImageZoomOutWand->setToolTip(tr_("Bild verkleinern"));
    lbl_snidef_text->setText(tr_(
        "<html><head/><body><p align=\"center\"><span style=\" font-size:16pt; font-weight:600;\">Prinzipskizze "
        "für </span><span style=\" font-size:14pt; font-weight:600;\">Vorzeichendefinition</span><br/>"
        "<span style=\" font-size:14pt;\">Alle Schnittgrößen sind Bemessungsschnittgrößen</span></p></body></html>"));
    rotZSlider->setToolTip(tr_("Verändert den  \nAbstand zum Objekt"));
    cb_show_allowd_vm_area->setText(tr_("Verbindungs-\nmittelbereich"));
    cb_show_allowd_vm_area->setToolTip(tr_("Zeigt den Bereich, in dem Verbindungsmittel\nunter Einhaltung der "
                                           "Mindestrandabstände\nangeordnet werden können."));
    rotXSlider->setToolTip(tr_("Dreht das Objekt\num die x-Achse"));
    lbl_rotXSlider->setText(tr_("Drehen"));
    rotYSlider->setToolTip(tr_("Dreht das Objekt\num die y-Achse"));
    lbl_holz->setText(tr_("Holz"));
    sld_holz->setToolTip(tr_("Sichtbarkeit des Holzes"));
    lbl_blech->setText(tr_("Blech"));
    sld_blech->setToolTip(tr_("Sichtbarkeit des Knotenblechs"));
    toolBar->setWindowTitle(tr_("toolBar"));
}
