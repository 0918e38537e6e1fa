#include "fastenerdialogs/ui_vmblock.h"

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

} // namespace

void Ui_VM_Block::baue_vm_gruppe(QWidget* dialog)
{
    gb_vm = gruppe(dialog, "gb_vm", QStringLiteral("Verbindungsmittel"));
    vl_vm_sp1 = new QVBoxLayout(gb_vm);
    vl_vm_sp1->setObjectName(QStringLiteral("vl_vm_sp1"));
    vl_vm_sp1->setSizeConstraint(QLayout::SetMinimumSize);
    int l, t, r, b;
    vl_vm_sp1->getContentsMargins(&l, &t, &r, &b);
    vl_vm_sp1->setContentsMargins(l, 19, r, b);
    cob_vm_method = new QComboBox(gb_vm);
    cob_vm_method->setObjectName(QStringLiteral("cob_vm_method"));
    vl_vm_sp1->addWidget(cob_vm_method);

    wd_l_d_box = new QWidget(gb_vm);
    wd_l_d_box->setObjectName(QStringLiteral("wd_l_d_box"));
    gridLayout_2 = new QGridLayout(wd_l_d_box);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setVerticalSpacing(2);
    gridLayout_2->getContentsMargins(&l, &t, &r, &b);
    gridLayout_2->setContentsMargins(0, t, 0, b);
    lbl_vm_d = text(wd_l_d_box, "lbl_vm_d", QStringLiteral("Durchmesser d"));
    lbl_vm_l = text(wd_l_d_box, "lbl_vm_l", QStringLiteral("Länge l"));
    lbl_vm_guete = text(wd_l_d_box, "lbl_vm_guete", QStringLiteral("Güte"));
    cob_vm_guete = combo(wd_l_d_box, "cob_vm_guete");
    cob_vm_d = combo(wd_l_d_box, "cob_vm_d");
    cob_vm_l = combo(wd_l_d_box, "cob_vm_l");
    cob_vm_l->setMinimumWidth(90);
    lbl_fuk = text(wd_l_d_box, "lbl_fuk", sub_html("f", "u,k"));
    sb_frei_fuk = spin(wd_l_d_box, "sb_frei_fuk", 1, 1.0, 999.0, 10.0);
    sb_frei_fuk->setFont(arial10());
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
}

void Ui_VM_Block::baue_optionen(QWidget* dialog, bool oben)
{
    gb_vm_options = gruppe(dialog, "gb_vm_options", QStringLiteral("Optionen"));
    gb_vm_options->setMinimumWidth(350);
    gb_vm_options->setStyleSheet(QString());
    verticalLayout_9 = new QVBoxLayout(gb_vm_options);
    verticalLayout_9->setObjectName(QStringLiteral("verticalLayout_9"));
    int l, t, r, b;
    verticalLayout_9->getContentsMargins(&l, &t, &r, &b);
    verticalLayout_9->setContentsMargins(l, 19, r, b);
    QWidget* o = gb_vm_options;
    cb_vorgebohrt = option(o, "cb_vorgebohrt", QStringLiteral("vorgebohrt"), false);
    cb_vorgebohrt_12_8_1_8 = option(o, "cb_vorgebohrt_12_8_1_8", QStringLiteral("vorgebohrt"), false);
    cb_fasersaettigung = option(o, "cb_fasersaettigung", QStringLiteral("Fasersätigung"), oben);
    cb_mindestdicke_t = option(o, "cb_mindestdicke_t", QStringLiteral("Mindestdicke t"), oben);
    cb_geharzt = option(o, "cb_geharzt", QStringLiteral("geharzt"), false);
    cb_rax_erhoehung822 = option(o, "cb_rax_erhoehung822", QStringLiteral("Erhöhung 8.2.2"), oben);
    cb_rax_erhoehung823 = option(o, "cb_rax_erhoehung823", QStringLiteral("Erhöhung 8.2.3"), oben);
    cb_fichte_tanne_kiefer =
        option(o, "cb_fichte_tanne_kiefer", QStringLiteral("Fichte, Tanne, Kiefer"), oben);
    cb_douglasie = option(o, "cb_douglasie", QStringLiteral("Douglasie"), oben);
    cb_Verfahren_10_6_4 = option(o, "cb_Verfahren_10_6_4", QStringLiteral("Verfahren 10.6.4"), oben);
    cb_passbolzen = option(o, "cb_passbolzen", QStringLiteral("als Passbolzen"), false);
    cb_gewindestange = option(o, "cb_gewindestange", QStringLiteral("als Gewindestange"), false);
    for (QCheckBox* c : {cb_vorgebohrt, cb_vorgebohrt_12_8_1_8, cb_fasersaettigung,
                         cb_mindestdicke_t, cb_geharzt, cb_rax_erhoehung822, cb_rax_erhoehung823,
                         cb_fichte_tanne_kiefer, cb_douglasie, cb_Verfahren_10_6_4, cb_passbolzen,
                         cb_gewindestange})
        verticalLayout_9->addWidget(c);
    verticalLayout_9->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void Ui_VM_Block::baue_buttonbox(QWidget* dialog)
{
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setFont(arial10());
    buttonBox->setStyleSheet(QString());
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Help |
                                  QDialogButtonBox::Ok);
}

void Ui_VM_Block::tab_folge(std::initializer_list<QWidget*> dazwischen)
{
    std::vector<QWidget*> folge = {cob_vm_method, cob_vm_d, cob_vm_l, cob_vm_guete, sb_frei_fuk,
                                   cob_sd_guete};
    folge.insert(folge.end(), dazwischen.begin(), dazwischen.end());
    for (QWidget* c : {cb_vorgebohrt, cb_vorgebohrt_12_8_1_8, cb_fasersaettigung,
                       cb_mindestdicke_t, cb_geharzt, cb_rax_erhoehung822, cb_rax_erhoehung823,
                       cb_fichte_tanne_kiefer, cb_douglasie, cb_Verfahren_10_6_4, cb_passbolzen,
                       cb_gewindestange})
        folge.push_back(c);
    for (size_t i = 1; i < folge.size(); ++i)
        QWidget::setTabOrder(folge[i - 1], folge[i]);
}
