#include "mainwindow/optionsdialog.h"

#include "model/karn07data.h"
#include "core/startup.h"
#include "core/widgets/fensterplatz.h"
#include "core/widgets/rollflaeche.h"
#include "mainwindow/hilfe.h"
#include "mainwindow/mainwindow07.h"
#include "resources/resources.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
template <class W>
W* make(QWidget* parent, const char* name, const QString& text = QString())
{
    W* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    if constexpr (std::is_base_of_v<QAbstractButton, W> || std::is_same_v<W, QLabel>)
        if (!text.isEmpty())
            w->setText(text);
    if constexpr (std::is_same_v<W, QGroupBox>)
        w->setTitle(text);
    return w;
}
} // namespace

OptionsDialog::OptionsDialog() : QDialog(nullptr)
{
    karn07_init_resources();
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    setWindowModality(Qt::ApplicationModal);
    resize(659, 610);
    setStyleSheet(QString());
    QVBoxLayout* verticalLayout_3 = new QVBoxLayout(this);
    sa_optionen = make<Rollflaeche>(this, "sa_optionen");
    QWidget* wd_optionen = make<QWidget>(sa_optionen, "wd_optionen");
    QVBoxLayout* vl_optionen = new QVBoxLayout(wd_optionen);
    vl_optionen->setContentsMargins(0, 0, 0, 0);
    Frameopt = make<QFrame>(wd_optionen, "Frameopt");
    Frameopt->setFrameShape(QFrame::StyledPanel);
    Frameopt->setFont(QFont(QStringLiteral("Arial"), 10));
    vl_optionen->addWidget(Frameopt);
    sa_optionen->inhalt_setzen(wd_optionen);
    verticalLayout_3->addWidget(sa_optionen);
    buttonBox = make<QDialogButtonBox>(this, "buttonBox");
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    verticalLayout_3->addWidget(buttonBox);

    QHBoxLayout* horizontalLayout_2 = new QHBoxLayout(Frameopt);
    QVBoxLayout* verticalLayout_5 = new QVBoxLayout();
    horizontalLayout_2->addLayout(verticalLayout_5);

    groupBox_17 = make<QGroupBox>(Frameopt, "groupBox_17", QStringLiteral("Bildschirmeinstellungen"));
    QVBoxLayout* v21 = new QVBoxLayout(groupBox_17);
    v21->setContentsMargins(-1, 19, -1, -1);
    pb_bildschirmfont = make<QPushButton>(groupBox_17, "pb_bildschirmfont", QStringLiteral("Textfont"));
    pb_tabellenfont = make<QPushButton>(groupBox_17, "pb_tabellenfont", QStringLiteral("Tabellenfont"));
    pb_font_default = make<QPushButton>(groupBox_17, "pb_font_default", QStringLiteral("Standardfonts wiederherstellen"));
    pb_color_system = make<QPushButton>(groupBox_17, "pb_color_system", QStringLiteral("Farbe Systemdarstellung"));
    for (QPushButton* b : {pb_bildschirmfont, pb_tabellenfont, pb_font_default, pb_color_system})
        v21->addWidget(b);
    QHBoxLayout* nk = new QHBoxLayout();
    nk->addWidget(make<QLabel>(groupBox_17, "label", QStringLiteral("Nachkommastellen\nin Schnittgrößentabelle")));
    sb_nk_sni = make<QSpinBox>(groupBox_17, "sb_nk_sni");
    sb_nk_sni->setRange(0, 4);
    nk->addWidget(sb_nk_sni);
    nk->addStretch();
    v21->addLayout(nk);
    verticalLayout_5->addWidget(groupBox_17);

    groupBox_3 = make<QGroupBox>(Frameopt, "groupBox_3", QStringLiteral("Importeinstellungen"));
    QVBoxLayout* v4 = new QVBoxLayout(groupBox_3);
    v4->setContentsMargins(-1, 19, -1, -1);
    v4->addWidget(make<QLabel>(groupBox_3, "label_4", QStringLiteral("zusätzlich zu den Schnittgrößen werden:")));
    cb_import_mat = make<QCheckBox>(groupBox_3, "cb_import_mat", QStringLiteral("Materialdaten"));
    cb_import_geo = make<QCheckBox>(groupBox_3, "cb_import_geo", QStringLiteral("Geometriedaten"));
    v4->addWidget(cb_import_mat);
    v4->addWidget(cb_import_geo);
    v4->addWidget(make<QLabel>(groupBox_3, "label_5", QStringLiteral("importiert")));
    v4->addStretch();
    verticalLayout_5->addWidget(groupBox_3);

    groupBox_14 = make<QGroupBox>(Frameopt, "groupBox_14", QStringLiteral("Druckeinstellungen"));
    QVBoxLayout* v2 = new QVBoxLayout(groupBox_14);
    v2->setContentsMargins(-1, 19, -1, -1);
    groupBox_4 = make<QGroupBox>(groupBox_14, "groupBox_4", QStringLiteral("Eingabedaten"));
    groupBox_4->setFlat(true);
    QVBoxLayout* g4 = new QVBoxLayout(groupBox_4);
    cb_koor_vm = make<QCheckBox>(groupBox_4, "cb_koor_vm", QStringLiteral("Tabelle mit Verbindungsmittelkoordinaten"));
    g4->addWidget(cb_koor_vm);
    v2->addWidget(groupBox_4);
    gb_grafik = make<QGroupBox>(groupBox_14, "gb_grafik", QStringLiteral("Grafiken"));
    gb_grafik->setFlat(true);
    gb_grafik->setCheckable(false);
    gb_grafik->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QGridLayout* gg = new QGridLayout(gb_grafik);
    gg->addWidget(make<QLabel>(gb_grafik, "label_24", QStringLiteral("Breite [cm]")), 0, 1);
    gg->addWidget(make<QLabel>(gb_grafik, "label_25", QStringLiteral("Höhe [cm]")), 0, 2);
    cb_masstab_optimal = make<QCheckBox>(gb_grafik, "cb_masstab_optimal", QStringLiteral("Maßstab optimal"));
    sb_graf_breite = make<QDoubleSpinBox>(gb_grafik, "sb_graf_breite");
    sb_graf_hoehe = make<QDoubleSpinBox>(gb_grafik, "sb_graf_hoehe");
    gg->addWidget(cb_masstab_optimal, 1, 0);
    gg->addWidget(sb_graf_breite, 1, 1);
    gg->addWidget(sb_graf_hoehe, 1, 2);
    v2->addWidget(gb_grafik);
    cb_Ansicht_plus = make<QCheckBox>(groupBox_14, "cb_Ansicht_plus",
                                      QStringLiteral("Knotenplot mit Darstellung der Stabquerschnitte"));
    cb_skizze_randabstaende = make<QCheckBox>(groupBox_14, "cb_skizze_randabstaende",
                                              QStringLiteral("Skizze mit Bezeichnung der Randabstände"));
    cb_skizze_snidef = make<QCheckBox>(groupBox_14, "cb_skizze_snidef",
                                       QStringLiteral("Skizze mit Vorzeicheichendefinition der Schnittgrößen"));
    v2->addWidget(cb_Ansicht_plus);
    v2->addWidget(cb_skizze_randabstaende);
    v2->addWidget(cb_skizze_snidef);
    groupBox = make<QGroupBox>(groupBox_14, "groupBox", QStringLiteral("Nachweisergebnisse"));
    groupBox->setFlat(true);
    QVBoxLayout* gbv = new QVBoxLayout(groupBox);
    rb_sni_massgebend = make<QRadioButton>(groupBox, "rb_sni_massgebend", QStringLiteral("Maßgebende Schnittgrößenkombination"));
    rb_sni_alle = make<QRadioButton>(groupBox, "rb_sni_alle", QStringLiteral("Alle Schnittgrößenkombinationen"));
    buttonGroup = new QButtonGroup(this);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    buttonGroup->addButton(rb_sni_massgebend);
    buttonGroup->addButton(rb_sni_alle);
    cb_nw_vm_ausfuhrlich = make<QCheckBox>(groupBox, "cb_nw_vm_ausfuhrlich", QStringLiteral("Verbindungsmittelausnutzung ausführlich"));
    gbv->addWidget(rb_sni_massgebend);
    gbv->addWidget(rb_sni_alle);
    gbv->addWidget(cb_nw_vm_ausfuhrlich);
    v2->addWidget(groupBox);
    groupBox_2 = make<QGroupBox>(groupBox_14, "groupBox_2", QStringLiteral("Knotenblechergebnisse"));
    groupBox_2->setFlat(true);
    groupBox_2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QGridLayout* g2 = new QGridLayout(groupBox_2);
    g2->addWidget(make<QLabel>(groupBox_2, "label_2", QStringLiteral("Grafik")), 0, 1);
    g2->addWidget(make<QLabel>(groupBox_2, "label_3", QStringLiteral("Tabelle")), 0, 2);
    struct Zeile {
        QCheckBox** row;
        QCheckBox** g;
        QCheckBox** t;
        const char* name;
        const char* gname;
        const char* tname;
        const char* text;
    } zeilen[] = {
        {&cb_blech_verf, &cb_blech_verf_g, &cb_blech_verf_t, "cb_blech_verf", "cb_blech_verf_g", "cb_blech_verf_t", "Verformungen"},
        {&cb_blech_norm, &cb_blech_norm_g, &cb_blech_norm_t, "cb_blech_norm", "cb_blech_norm_g", "cb_blech_norm_t", "Normalkräfte"},
        {&cb_blech_span, &cb_blech_span_g, &cb_blech_span_t, "cb_blech_span", "cb_blech_span_g", "cb_blech_span_t", "elast. Spannungen"},
        {&cb_blech_ausn, &cb_blech_ausn_g, &cb_blech_ausn_t, "cb_blech_ausn", "cb_blech_ausn_g", "cb_blech_ausn_t", "Ausnutzungen"},
    };
    int r = 1;
    for (const Zeile& z : zeilen) {
        *z.row = make<QCheckBox>(groupBox_2, z.name, QString::fromUtf8(z.text));
        *z.g = make<QCheckBox>(groupBox_2, z.gname);
        *z.t = make<QCheckBox>(groupBox_2, z.tname);
        g2->addWidget(*z.row, r, 0);
        g2->addWidget(*z.g, r, 1);
        g2->addWidget(*z.t, r, 2);
        ++r;
    }
    v2->addWidget(groupBox_2);
    v2->addStretch();
    horizontalLayout_2->addWidget(groupBox_14);

    QWidget::setTabOrder(gb_grafik, cb_masstab_optimal);
    QWidget::setTabOrder(cb_masstab_optimal, sb_graf_breite);
    QWidget::setTabOrder(sb_graf_breite, sb_graf_hoehe);
    QWidget::setTabOrder(sb_graf_hoehe, pb_bildschirmfont);
    QWidget::setTabOrder(pb_bildschirmfont, pb_tabellenfont);
    QWidget::setTabOrder(pb_tabellenfont, pb_font_default);
    QWidget::setTabOrder(pb_font_default, pb_color_system);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    apply_css(QString());
    init_input();
    for (QDialogButtonBox::StandardButton s : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::Help}) {
        QPushButton* b = buttonBox->button(s);
        b->setText(QString());
        b->setFlat(true);
        b->setIconSize(QSize(30, 28));
    }
    connect(buttonBox, &QDialogButtonBox::accepted, this, &OptionsDialog::storedata);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &OptionsDialog::show_helpview);
    buttonBox->button(QDialogButtonBox::Ok)->setIcon(QIcon(QStringLiteral(":/buttonbox/images/varn_ok.ico")));
    buttonBox->button(QDialogButtonBox::Cancel)->setIcon(QIcon(QStringLiteral(":/buttonbox/images/varn_abbruch.ico")));
    buttonBox->button(QDialogButtonBox::Help)->setIcon(QIcon(QStringLiteral(":/buttonbox/images/varn_hilfe.ico")));
    for (QCheckBox* c : {cb_blech_verf, cb_blech_span, cb_blech_norm, cb_blech_ausn})
        connect(c, &QCheckBox::clicked, this, &OptionsDialog::set_blech_activity);
    set_blech_activity();
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::showEvent(QShowEvent* event)
{
    Dialog_Einpassen(*this, {sa_optionen});
    QDialog::showEvent(event);
    Auf_Den_Bildschirm(*this);
}

void OptionsDialog::show_options()
{
    if (!verbunden && main_window) {
        verbunden = true;
        connect(pb_bildschirmfont, &QPushButton::clicked, main_window, &MainWindow07::set_application_font);
        connect(pb_font_default, &QPushButton::clicked, main_window, &MainWindow07::set_application_default_font);
        connect(pb_tabellenfont, &QPushButton::clicked, main_window, &MainWindow07::set_tabellen_font);
        connect(pb_color_system, &QPushButton::clicked, main_window, &MainWindow07::set_application_color_system);
    }
    show();
}

void OptionsDialog::storedata()
{
    KARN07_DATA& m = karn07_data;
    m.graf_breite = sb_graf_breite->value();
    m.graf_hoehe = sb_graf_hoehe->value();
    m.masstab_optimal = cb_masstab_optimal->isChecked();
    m.skizze_randabstaende = cb_skizze_randabstaende->isChecked();
    m.skizze_snidef = cb_skizze_snidef->isChecked();
    m.sni_alle = rb_sni_alle->isChecked();
    m.ansicht_plus = cb_Ansicht_plus->isChecked();
    if (sb_nk_sni->value() != m.tabelle_nachkomma) {
        m.tabelle_nachkomma = sb_nk_sni->value();
        if (main_window)
            main_window->set_tabelle_nachkomma();
    }
    m.blech_verf = cb_blech_verf->isChecked();
    m.blech_norm = cb_blech_norm->isChecked();
    m.blech_span = cb_blech_span->isChecked();
    m.blech_ausn = cb_blech_ausn->isChecked();
    m.blech_verf_g = cb_blech_verf_g->isChecked();
    m.blech_norm_g = cb_blech_norm_g->isChecked();
    m.blech_span_g = cb_blech_span_g->isChecked();
    m.blech_ausn_g = cb_blech_ausn_g->isChecked();
    m.blech_verf_t = cb_blech_verf_t->isChecked();
    m.blech_norm_t = cb_blech_norm_t->isChecked();
    m.blech_span_t = cb_blech_span_t->isChecked();
    m.blech_ausn_t = cb_blech_ausn_t->isChecked();
    m.import_mat = cb_import_mat->isChecked();
    m.import_geo = cb_import_geo->isChecked();
    m.koor_vm = cb_koor_vm->isChecked();
    m.nw_vm_ausfuehrlich = cb_nw_vm_ausfuhrlich->isChecked();
}

void OptionsDialog::init_input()
{
    const KARN07_DATA& m = karn07_data;
    sb_graf_breite->setValue(m.graf_breite);
    sb_graf_hoehe->setValue(m.graf_hoehe);
    cb_masstab_optimal->setChecked(m.masstab_optimal != 0);
    cb_skizze_randabstaende->setChecked(m.skizze_randabstaende != 0);
    cb_skizze_snidef->setChecked(m.skizze_snidef != 0);
    rb_sni_alle->setChecked(m.sni_alle != 0);
    rb_sni_massgebend->setChecked(m.sni_alle == 0);
    cb_Ansicht_plus->setChecked(m.ansicht_plus != 0);
    sb_nk_sni->setValue(m.tabelle_nachkomma);
    cb_blech_verf->setChecked(m.blech_verf != 0);
    cb_blech_norm->setChecked(m.blech_norm != 0);
    cb_blech_span->setChecked(m.blech_span != 0);
    cb_blech_ausn->setChecked(m.blech_ausn != 0);
    cb_blech_verf_g->setChecked(m.blech_verf_g != 0);
    cb_blech_norm_g->setChecked(m.blech_norm_g != 0);
    cb_blech_span_g->setChecked(m.blech_span_g != 0);
    cb_blech_ausn_g->setChecked(m.blech_ausn_g != 0);
    cb_blech_verf_t->setChecked(m.blech_verf_t != 0);
    cb_blech_norm_t->setChecked(m.blech_norm_t != 0);
    cb_blech_span_t->setChecked(m.blech_span_t != 0);
    cb_blech_ausn_t->setChecked(m.blech_ausn_t != 0);
    cb_import_mat->setChecked(m.import_mat != 0);
    cb_import_geo->setChecked(m.import_geo != 0);
    cb_koor_vm->setChecked(m.koor_vm != 0);
    cb_nw_vm_ausfuhrlich->setChecked(m.nw_vm_ausfuehrlich != 0);
}

void OptionsDialog::show_helpview()
{
    Hilfe_Zeigen(this, "optionen");
}

void OptionsDialog::set_blech_activity()
{
    cb_blech_verf_g->setEnabled(cb_blech_verf->isChecked());
    cb_blech_verf_t->setEnabled(cb_blech_verf->isChecked());
    cb_blech_norm_g->setEnabled(cb_blech_norm->isChecked());
    cb_blech_norm_t->setEnabled(cb_blech_norm->isChecked());
    cb_blech_span_g->setEnabled(cb_blech_span->isChecked());
    cb_blech_span_t->setEnabled(cb_blech_span->isChecked());
    cb_blech_ausn_g->setEnabled(cb_blech_ausn->isChecked());
    cb_blech_ausn_t->setEnabled(cb_blech_ausn->isChecked());
}

QString Lies_Css_Dateien()
{
    // "\\varn.css" and "\\karn07.css" of the program folder, each as
    // Latin-1 up to its first zero byte; a file that does not open adds
    // nothing.
    QString t;
    for (const char* name : {"/varn.css", "/karn07.css"}) {
        QFile f(program_dir + QString::fromLatin1(name));
        if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QByteArray b = f.readAll();
            t += QString::fromLatin1(b.constData(), int(qstrnlen(b.constData(), uint(b.size()))));
        }
    }
    return t;
}

QString OptionsDialog::read_css_files()
{
    return Lies_Css_Dateien();
}

void OptionsDialog::apply_css(const QString& text)
{
    css_text = text + read_css_files();
    setStyleSheet(css_text);
}

void OptionsDialog::reapply_css()
{
    setStyleSheet(css_text);
}

void OptionsDialog::init_css()
{
    apply_css(QString());
}
