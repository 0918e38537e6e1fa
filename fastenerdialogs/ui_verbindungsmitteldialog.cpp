#include "fastenerdialogs/ui_verbindungsmitteldialog.h"

#include "fastenerdialogs/formbau.h"

#include <QSpacerItem>

using namespace formbau;

namespace {

// The indicator of an option with a text of several lines sits at its top.
const QString OBEN_LINKS =
    QStringLiteral("QCheckBox::indicator {\nsubcontrol-position: top left;\n}");

QCheckBox* option(QWidget* parent, const char* name, const QString& text, bool oben)
{
    auto* c = new QCheckBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setFont(arial10());
    c->setText(text);
    if (oben)
        c->setStyleSheet(OBEN_LINKS);
    // A shrunk dialog keeps the whole text of every option.
    c->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return c;
}

QComboBox* combo(QWidget* parent, const char* name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setFont(arial10());
    return c;
}

QLabel* text(QWidget* parent, const char* name, const QString& t)
{
    QLabel* l = formbau::label(parent, name, t);
    l->setFont(arial10());
    return l;
}

QRadioButton* radio(QWidget* parent, const char* name, const QString& t)
{
    auto* r = new QRadioButton(parent);
    r->setObjectName(QString::fromLatin1(name));
    r->setFont(arial10());
    r->setText(t);
    return r;
}

QSpinBox* zahl(QWidget* parent, const char* name)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setFont(arial10());
    s->setRange(1, 999);
    s->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    return s;
}

VARNSpinBox* feld(QWidget* parent, const char* name, int dec, double min, double max,
                  double step = 1.0)
{
    VARNSpinBox* s = spin(parent, name, dec, min, max, step);
    s->setFont(arial10());
    return s;
}

QGroupBox* gruppe(QWidget* parent, const char* name, const QString& titel)
{
    auto* g = new QGroupBox(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setFont(arial10());
    g->setTitle(titel);
    g->setFlat(true);
    return g;
}

} // namespace

void Ui_VerbindungsmittelDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("VerbindungsmittelDialog"));
    dialog->resize(776, 544);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setStyleSheet(QString());
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    vl_rechts = new QVBoxLayout();
    vl_rechts->setObjectName(QStringLiteral("vl_rechts"));
    vl_rechts->setSpacing(0);

    // The fastener: type, product and the picture of a connector.
    gb_vm = gruppe(dialog, "gb_vm", QStringLiteral("Verbindungsmittel"));
    vl_vm_sp1 = new QVBoxLayout(gb_vm);
    vl_vm_sp1->setObjectName(QStringLiteral("vl_vm_sp1"));
    vl_vm_sp1->setSizeConstraint(QLayout::SetMinimumSize);
    {
        int l, t, r, b;
        vl_vm_sp1->getContentsMargins(&l, &t, &r, &b);
        vl_vm_sp1->setContentsMargins(l, 19, r, b);
    }
    cob_vm_method = new QComboBox(gb_vm);
    cob_vm_method->setObjectName(QStringLiteral("cob_vm_method"));
    vl_vm_sp1->addWidget(cob_vm_method);

    wd_l_d_box = new QWidget(gb_vm);
    wd_l_d_box->setObjectName(QStringLiteral("wd_l_d_box"));
    gridLayout_2 = new QGridLayout(wd_l_d_box);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setVerticalSpacing(2);
    {
        int l, t, r, b;
        gridLayout_2->getContentsMargins(&l, &t, &r, &b);
        gridLayout_2->setContentsMargins(0, t, 0, b);
    }
    lbl_vm_d = text(wd_l_d_box, "lbl_vm_d", QStringLiteral("Durchmesser d"));
    lbl_vm_l = text(wd_l_d_box, "lbl_vm_l", QStringLiteral("Länge l"));
    lbl_vm_guete = text(wd_l_d_box, "lbl_vm_guete", QStringLiteral("Güte"));
    cob_vm_guete = combo(wd_l_d_box, "cob_vm_guete");
    cob_vm_d = combo(wd_l_d_box, "cob_vm_d");
    cob_vm_l = combo(wd_l_d_box, "cob_vm_l");
    cob_vm_l->setMinimumWidth(90);
    lbl_fuk = text(wd_l_d_box, "lbl_fuk", sub_html("f", "u,k"));
    sb_frei_fuk = feld(wd_l_d_box, "sb_frei_fuk", 1, 1.0, 999.0, 10.0);
    lbl_sd_guete = text(wd_l_d_box, "lbl_sd_guete", QStringLiteral("Güte"));
    cob_sd_guete = combo(wd_l_d_box, "cob_sd_guete");
    gridLayout_2->addWidget(lbl_vm_d, 0, 0);
    gridLayout_2->addWidget(lbl_vm_l, 0, 1);
    gridLayout_2->addWidget(lbl_vm_guete, 0, 3);
    gridLayout_2->addWidget(cob_vm_guete, 0, 4, 2, 1);
    gridLayout_2->addWidget(cob_vm_d, 1, 0, 2, 1);
    gridLayout_2->addWidget(cob_vm_l, 1, 1, 2, 1);
    gridLayout_2->addWidget(lbl_fuk, 2, 3);
    gridLayout_2->addWidget(sb_frei_fuk, 2, 4);
    gridLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2,
                          2);
    gridLayout_2->addWidget(lbl_sd_guete, 3, 3);
    gridLayout_2->addWidget(cob_sd_guete, 3, 4);
    lbl_vm_d->setBuddy(cob_vm_d);
    lbl_vm_l->setBuddy(cob_vm_l);
    lbl_vm_guete->setBuddy(cob_vm_guete);
    lbl_fuk->setBuddy(sb_frei_fuk);
    lbl_sd_guete->setBuddy(cob_sd_guete);
    vl_vm_sp1->addWidget(wd_l_d_box);

    lbl_vm_pic = new QLabel(gb_vm);
    lbl_vm_pic->setObjectName(QStringLiteral("lbl_vm_pic"));
    lbl_vm_pic->setMinimumSize(QSize(153, 100));
    lbl_vm_pic->setText(QString());
    vl_vm_sp1->addWidget(lbl_vm_pic);
    vl_rechts->addWidget(gb_vm);

    // The arrangement of the fasteners.
    groupBox_2 = gruppe(dialog, "groupBox_2", QStringLiteral("Anordnung"));
    gridLayout = new QGridLayout(groupBox_2);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    QWidget* a = groupBox_2;
    label = text(a, "label", QStringLiteral("Zeilen"));
    sb_zeilen = zahl(a, "sb_zeilen");
    lb_a2 = text(a, "lb_a2", sub_html(QStringLiteral("Abstand a"), "2"));
    sb_a2 = feld(a, "sb_a2", 0, 1.0, 999.0);
    cb_a2min = option(a, "cb_a2min", QStringLiteral("min"), false);
    lb_spalten = text(a, "lb_spalten", QStringLiteral("Spalten"));
    sb_spalten = zahl(a, "sb_spalten");
    lb_a2_2 = text(a, "lb_a2_2", sub_html(QStringLiteral("Abstand a"), "1"));
    sb_a1 = feld(a, "sb_a1", 0, 1.0, 999.0);
    cb_a1min = option(a, "cb_a1min", QStringLiteral("min"), false);
    gridLayout->addWidget(label, 0, 0);
    gridLayout->addWidget(sb_zeilen, 0, 1);
    gridLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 2);
    gridLayout->addWidget(lb_a2, 0, 3);
    gridLayout->addWidget(sb_a2, 0, 4);
    gridLayout->addWidget(cb_a2min, 0, 5);
    gridLayout->addWidget(lb_spalten, 1, 0);
    gridLayout->addWidget(sb_spalten, 1, 1);
    gridLayout->addWidget(lb_a2_2, 1, 3);
    gridLayout->addWidget(sb_a1, 1, 4);
    gridLayout->addWidget(cb_a1min, 1, 5);
    label->setBuddy(sb_zeilen);
    lb_a2->setBuddy(sb_a2);
    lb_spalten->setBuddy(sb_spalten);
    lb_a2_2->setBuddy(sb_a1);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(4);
    lb_a3 = text(a, "lb_a3", QStringLiteral("Abstand der 1. Spalte vom Knoten"));
    sb_a3 = feld(a, "sb_a3", 0, -9999.0, 9999.0, 10.0);
    cb_a3min = option(a, "cb_a3min", QStringLiteral("min"), false);
    lb_a3->setBuddy(sb_a3);
    horizontalLayout->addWidget(lb_a3);
    horizontalLayout->addWidget(sb_a3);
    horizontalLayout->addWidget(cb_a3min);
    gridLayout->addLayout(horizontalLayout, 2, 0, 1, 6);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(4);
    lb_a1_gruppe = text(a, "lb_a1_gruppe", QStringLiteral("Abstand der der Gruppen"));
    sb_a1_gruppe = feld(a, "sb_a1_gruppe", 0, -9999.0, 9999.0, 10.0);
    cb_gruppieren = option(a, "cb_gruppieren", QStringLiteral("gruppieren"), false);
    lb_a1_gruppe->setBuddy(sb_a1_gruppe);
    horizontalLayout_2->addWidget(lb_a1_gruppe);
    horizontalLayout_2->addWidget(sb_a1_gruppe);
    horizontalLayout_2->addWidget(cb_gruppieren);
    gridLayout->addLayout(horizontalLayout_2, 3, 0, 1, 6);

    cb_versetzt_1d = new QCheckBox(a);
    cb_versetzt_1d->setObjectName(QStringLiteral("cb_versetzt_1d"));
    cb_versetzt_1d->setText(QStringLiteral("in Faserrichtung versetzt um 1d"));
    gridLayout->addWidget(cb_versetzt_1d, 4, 0, 1, 3);
    rb_orthogonal = radio(a, "rb_orthogonal", QStringLiteral("orthogonal"));
    rb_versetzt = radio(a, "rb_versetzt", QStringLiteral("versetzt"));
    rb_wechselseitig = radio(a, "rb_wechselseitig", QStringLiteral("wechselseitig"));
    rb_2seitiig = radio(a, "rb_2seitiig", QStringLiteral("2-seitig"));
    gridLayout->addWidget(rb_orthogonal, 5, 0, 1, 2);
    gridLayout->addWidget(rb_versetzt, 5, 3);
    gridLayout->addWidget(rb_wechselseitig, 6, 0, 1, 2);
    gridLayout->addWidget(rb_2seitiig, 6, 3);
    buttonGroup = new QButtonGroup(dialog);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    buttonGroup->addButton(rb_versetzt);
    buttonGroup->addButton(rb_orthogonal);
    buttonGroup_2 = new QButtonGroup(dialog);
    buttonGroup_2->setObjectName(QStringLiteral("buttonGroup_2"));
    buttonGroup_2->addButton(rb_wechselseitig);
    buttonGroup_2->addButton(rb_2seitiig);
    vl_rechts->addWidget(groupBox_2);
    horizontalLayout_3->addLayout(vl_rechts);

    // The design options.
    gb_vm_options = gruppe(dialog, "gb_vm_options", QStringLiteral("Optionen"));
    gb_vm_options->setMinimumWidth(350);
    gb_vm_options->setStyleSheet(QString());
    verticalLayout_9 = new QVBoxLayout(gb_vm_options);
    verticalLayout_9->setObjectName(QStringLiteral("verticalLayout_9"));
    {
        int l, t, r, b;
        verticalLayout_9->getContentsMargins(&l, &t, &r, &b);
        verticalLayout_9->setContentsMargins(l, 19, r, b);
    }
    QWidget* o = gb_vm_options;
    cb_vorgebohrt = option(o, "cb_vorgebohrt", QStringLiteral("vorgebohrt"), false);
    cb_vorgebohrt_12_8_1_8 = option(o, "cb_vorgebohrt_12_8_1_8", QStringLiteral("vorgebohrt"), false);
    cb_fasersaettigung = option(o, "cb_fasersaettigung", QStringLiteral("Fasersätigung"), true);
    cb_mindestdicke_t = option(o, "cb_mindestdicke_t", QStringLiteral("Mindestdicke t"), true);
    cb_geharzt = option(o, "cb_geharzt", QStringLiteral("geharzt"), false);
    cb_rax_erhoehung822 = option(o, "cb_rax_erhoehung822", QStringLiteral("Erhöhung 8.2.2"), true);
    cb_rax_erhoehung823 = option(o, "cb_rax_erhoehung823", QStringLiteral("Erhöhung 8.2.3"), true);
    cb_fichte_tanne_kiefer =
        option(o, "cb_fichte_tanne_kiefer", QStringLiteral("Fichte, Tanne, Kiefer"), true);
    cb_douglasie = option(o, "cb_douglasie", QStringLiteral("Douglasie"), true);
    cb_Verfahren_10_6_4 = option(o, "cb_Verfahren_10_6_4", QStringLiteral("Verfahren 10.6.4"), true);
    cb_passbolzen = option(o, "cb_passbolzen", QStringLiteral("als Passbolzen"), false);
    cb_gewindestange = option(o, "cb_gewindestange", QStringLiteral("als Gewindestange"), false);
    for (QCheckBox* c : {cb_vorgebohrt, cb_vorgebohrt_12_8_1_8, cb_fasersaettigung,
                         cb_mindestdicke_t, cb_geharzt, cb_rax_erhoehung822, cb_rax_erhoehung823,
                         cb_fichte_tanne_kiefer, cb_douglasie, cb_Verfahren_10_6_4, cb_passbolzen,
                         cb_gewindestange})
        verticalLayout_9->addWidget(c);
    verticalLayout_9->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout_3->addWidget(gb_vm_options);
    verticalLayout->addLayout(horizontalLayout_3);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setFont(arial10());
    buttonBox->setStyleSheet(QString());
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Help |
                                  QDialogButtonBox::Ok);
    verticalLayout->addWidget(buttonBox);

    dialog->setWindowTitle(QStringLiteral("Dialog"));

    QWidget* folge[] = {cob_vm_method, cob_vm_d, cob_vm_l, cob_vm_guete, sb_frei_fuk, cob_sd_guete,
                        sb_zeilen, sb_spalten, sb_a2, sb_a1, cb_a2min, cb_a1min, sb_a3, cb_a3min,
                        sb_a1_gruppe, cb_gruppieren, rb_orthogonal, rb_versetzt, rb_wechselseitig,
                        rb_2seitiig, cb_vorgebohrt, cb_vorgebohrt_12_8_1_8, cb_fasersaettigung,
                        cb_mindestdicke_t, cb_geharzt, cb_rax_erhoehung822, cb_rax_erhoehung823,
                        cb_fichte_tanne_kiefer, cb_douglasie, cb_Verfahren_10_6_4, cb_passbolzen,
                        cb_gewindestange};
    for (size_t i = 1; i < sizeof(folge) / sizeof(folge[0]); ++i)
        QWidget::setTabOrder(folge[i - 1], folge[i]);
}
