#include "fastenerdialogs/ui_vmpanels.h"

#include "fastenerdialogs/formbau.h"

#include <QSpacerItem>

using namespace formbau;

namespace {

const QString FREI_TITEL = QStringLiteral("Benutzerdefiniert, alle Angaben in [mm]");

void form_start(QWidget* form, const char* name, int w, int h)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QString::fromLatin1(name));
    form->resize(w, h);
    form->setWindowTitle(QStringLiteral("Form"));
}

QGroupBox* gruppe(QWidget* parent, const char* name, const QString& titel, bool pruefbar,
                  bool geprueft)
{
    auto* g = new QGroupBox(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setFont(arial10());
    g->setTitle(titel);
    g->setFlat(true);
    g->setCheckable(pruefbar);
    if (pruefbar)
        g->setChecked(geprueft);
    return g;
}

// Gives the widgets the font of the group box explicitly, as the form does.
template <typename... W> void arial(W*... w)
{
    (w->setFont(arial10()), ...);
}

QCheckBox* check(QWidget* parent, const char* name, const QString& text)
{
    auto* c = new QCheckBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setText(text);
    return c;
}

QRadioButton* radio(QWidget* parent, const char* name, const QString& text)
{
    auto* r = new QRadioButton(parent);
    r->setObjectName(QString::fromLatin1(name));
    r->setText(text);
    return r;
}

QComboBox* combo(QWidget* parent, const char* name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QSpacerItem* hspacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// Checking "automatisch" greys the washer diameter at once.
void auto_sperrt(QCheckBox* c, QWidget* w)
{
    QObject::connect(c, &QCheckBox::toggled, w, &QWidget::setDisabled);
}

QLabel* wert(QWidget* parent, const char* name, const QFont& font)
{
    QLabel* l = label_r(parent, name, QString());
    l->setFont(font);
    return l;
}

} // namespace

void Ui_vm_benutzer_nagel::setupUi(QWidget* form)
{
    form_start(form, "vm_benutzer_nagel", 268, 102);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    gb_frei = gruppe(form, "gb_frei", FREI_TITEL, true, false);
    gridLayout = new QGridLayout(gb_frei);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    label_37 = label_r(gb_frei, "label_37", QStringLiteral("d"));
    sb_frei_nagel_d = spin(gb_frei, "sb_frei_nagel_d");
    lbl_br_dk_2 = label_r(gb_frei, "lbl_br_dk_2", sub_html("d", "Kopf"));
    sb_frei_nagel_dk = spin(gb_frei, "sb_frei_nagel_dk");
    label_42 = label_r(gb_frei, "label_42", QStringLiteral("l"));
    sb_frei_nagel_l = spin(gb_frei, "sb_frei_nagel_l", 1, 1.0, 999.0, 10.0);
    arial(label_37, sb_frei_nagel_d, lbl_br_dk_2, sb_frei_nagel_dk, label_42, sb_frei_nagel_l);
    gridLayout->addWidget(label_37, 0, 0);
    gridLayout->addWidget(sb_frei_nagel_d, 0, 1);
    gridLayout->addWidget(lbl_br_dk_2, 0, 2);
    gridLayout->addWidget(sb_frei_nagel_dk, 0, 3);
    gridLayout->addWidget(label_42, 1, 0);
    gridLayout->addWidget(sb_frei_nagel_l, 1, 1);
    label_37->setBuddy(sb_frei_nagel_d);
    lbl_br_dk_2->setBuddy(sb_frei_nagel_dk);
    label_42->setBuddy(sb_frei_nagel_l);
    verticalLayout->addWidget(gb_frei);
}

void Ui_vm_benutzer_sondernagel::setupUi(QWidget* form)
{
    form_start(form, "vm_benutzer_sondernagel", 411, 298);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    gb_frei = gruppe(form, "gb_frei", FREI_TITEL, true, false);
    gridLayout = new QGridLayout(gb_frei);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    label_36 = label_r(gb_frei, "label_36", QStringLiteral("d"));
    sb_d = spin(gb_frei, "sb_d");
    lbl_br_dk = label_r(gb_frei, "lbl_br_dk", sub_html("d", "Kopf"));
    sb_dk = spin(gb_frei, "sb_dk");
    label_41 = label_r(gb_frei, "label_41", QStringLiteral("l"));
    sb_l = spin(gb_frei, "sb_l", 1, 1.0, 999.0, 10.0);
    label_43 = label_r(gb_frei, "label_43", sub_html("l", "ef"));
    sb_lef = spin(gb_frei, "sb_lef");
    arial(label_36, sb_d, lbl_br_dk, sb_dk, label_41, sb_l, label_43, sb_lef);
    gridLayout->addWidget(label_36, 0, 0);
    gridLayout->addWidget(sb_d, 0, 1);
    gridLayout->addWidget(lbl_br_dk, 0, 2);
    gridLayout->addWidget(sb_dk, 0, 3);
    gridLayout->addWidget(label_41, 1, 0);
    gridLayout->addWidget(sb_l, 1, 1);
    gridLayout->addWidget(label_43, 1, 2);
    gridLayout->addWidget(sb_lef, 1, 3);
    label_36->setBuddy(sb_d);
    lbl_br_dk->setBuddy(sb_dk);
    label_41->setBuddy(sb_l);
    label_43->setBuddy(sb_lef);
    verticalLayout->addWidget(gb_frei);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    lbl_TFKL = label(form, "lbl_TFKL", QStringLiteral("Tragfähigkeitsklasse gemäß Tab NA.16"));
    cob_TFKL_1 = combo(form, "cob_TFKL_1");
    cob_TFKL_A = combo(form, "cob_TFKL_A");
    lbl_TFKL->setBuddy(cob_TFKL_1);
    horizontalLayout->addWidget(lbl_TFKL);
    horizontalLayout->addWidget(cob_TFKL_1);
    horizontalLayout->addWidget(cob_TFKL_A);
    verticalLayout->addLayout(horizontalLayout);

    gb_TFKL = gruppe(form, "gb_TFKL", QStringLiteral("Tragfähigkeitsklasse gemäß Tab NA.16"), false,
                     false);
    gridLayout_2 = new QGridLayout(gb_TFKL);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    rb_TFKL1 = radio(gb_TFKL, "rb_TFKL1", QStringLiteral("1"));
    rb_TFKL2 = radio(gb_TFKL, "rb_TFKL2", QStringLiteral("2"));
    rb_TFKL3 = radio(gb_TFKL, "rb_TFKL3", QStringLiteral("3"));
    rb_TFKLA = radio(gb_TFKL, "rb_TFKLA", QStringLiteral("A"));
    rb_TFKLB = radio(gb_TFKL, "rb_TFKLB", QStringLiteral("B"));
    rb_TFKLC = radio(gb_TFKL, "rb_TFKLC", QStringLiteral("C"));
    rb_TFKLD = radio(gb_TFKL, "rb_TFKLD", QStringLiteral("D"));
    rb_TFKLE = radio(gb_TFKL, "rb_TFKLE", QStringLiteral("E"));
    rb_TFKLF = radio(gb_TFKL, "rb_TFKLF", QStringLiteral("F"));
    arial(rb_TFKL1, rb_TFKL2, rb_TFKL3, rb_TFKLA, rb_TFKLB, rb_TFKLC, rb_TFKLD, rb_TFKLE, rb_TFKLF);
    // The letters are one exclusive choice through the group; the digits,
    // outside it, a second one through their common parent.
    buttonGroup = new QButtonGroup(form);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    QRadioButton* ziffern[] = {rb_TFKL1, rb_TFKL2, rb_TFKL3};
    QRadioButton* buchstaben[] = {rb_TFKLA, rb_TFKLB, rb_TFKLC, rb_TFKLD, rb_TFKLE, rb_TFKLF};
    for (int i = 0; i < 3; ++i)
        gridLayout_2->addWidget(ziffern[i], i, 0);
    for (int i = 0; i < 6; ++i) {
        gridLayout_2->addWidget(buchstaben[i], i, 1);
        buttonGroup->addButton(buchstaben[i]);
    }
    verticalLayout->addWidget(gb_TFKL);
}

void Ui_vm_benutzer_schraube_produkt::setup(QWidget* form, bool assy)
{
    if (assy)
        form_start(form, "vm_benutzer_assy", 268, 348);
    else
        form_start(form, "vm_benutzer_spax", 268, 337);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    gb_assy_benutzer = gruppe(form, "gb_assy_benutzer",
                              assy ? FREI_TITEL
                                   : QStringLiteral("Benutzerdefiniert, alle Angaben in [mm],[°]"),
                              false, false);
    verticalLayout_2 = new QVBoxLayout(gb_assy_benutzer);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    QWidget* g = gb_assy_benutzer;

    formLayout = new QFormLayout();
    formLayout->setObjectName(QStringLiteral("formLayout"));
    formLayout->setVerticalSpacing(3);
    label_14 = label(g, "label_14", QStringLiteral("Name"));
    le_ben_name = new QLineEdit(g);
    le_ben_name->setObjectName(QStringLiteral("le_ben_name"));
    le_ben_name->setText(QStringLiteral("Name"));
    label_15 = label(g, "label_15", QStringLiteral("Kopf"));
    cob_ben_kopf = combo(g, "cob_ben_kopf");
    label_16 = label(g, "label_16", QStringLiteral("Gewinde"));
    cob_ben_gewinde = combo(g, "cob_ben_gewinde");
    label_17 = label(g, "label_17", QStringLiteral("Spitze"));
    cob_ben_spitze = combo(g, "cob_ben_spitze");
    arial(label_14, le_ben_name, label_15, cob_ben_kopf, label_16, cob_ben_gewinde, label_17,
          cob_ben_spitze);
    formLayout->setWidget(0, QFormLayout::LabelRole, label_14);
    formLayout->setWidget(0, QFormLayout::FieldRole, le_ben_name);
    formLayout->setWidget(1, QFormLayout::LabelRole, label_15);
    formLayout->setWidget(1, QFormLayout::FieldRole, cob_ben_kopf);
    formLayout->setWidget(2, QFormLayout::LabelRole, label_16);
    formLayout->setWidget(2, QFormLayout::FieldRole, cob_ben_gewinde);
    formLayout->setWidget(3, QFormLayout::LabelRole, label_17);
    formLayout->setWidget(3, QFormLayout::FieldRole, cob_ben_spitze);
    if (!assy) {
        label_14->setBuddy(le_ben_name);
        label_15->setBuddy(cob_ben_kopf);
        label_16->setBuddy(cob_ben_gewinde);
        label_17->setBuddy(cob_ben_spitze);
    }
    verticalLayout_2->addLayout(formLayout);

    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    label_18 = label(g, "label_18", QStringLiteral("d"));
    sb_ben_d = spin(g, "sb_ben_d");
    sb_ben_d->setToolTip(QStringLiteral("Aussendurchmesser"));
    label_19 = label(g, "label_19", sub_html("d", "Kopf"));
    sb_ben_dk = spin(g, "sb_ben_dk");
    label_20 = label(g, "label_20", QStringLiteral("l"));
    sb_ben_l = spin(g, "sb_ben_l", 1, 1.0, 999.0, 10.0);
    label_21 = label(g, "label_21", sub_html("d", "1"));
    sb_ben_d1 = spin(g, "sb_ben_d1");
    sb_ben_d1->setToolTip(QStringLiteral("Kerndurchmesser"));
    if (!assy) {
        label_19->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        label_21->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    }
    arial(label_18, sb_ben_d, label_19, sb_ben_dk, label_20, sb_ben_l, label_21, sb_ben_d1);
    gridLayout->addWidget(label_18, 0, 0);
    gridLayout->addWidget(sb_ben_d, 0, 1);
    gridLayout->addWidget(label_19, 0, 3);
    gridLayout->addWidget(sb_ben_dk, 0, 4);
    gridLayout->addWidget(label_20, 1, 0);
    gridLayout->addWidget(sb_ben_l, 1, 1);
    gridLayout->addItem(hspacer(), 1, 2);
    gridLayout->addWidget(label_21, 1, 3);
    gridLayout->addWidget(sb_ben_d1, 1, 4);
    label_18->setBuddy(sb_ben_d);
    label_19->setBuddy(sb_ben_dk);
    label_20->setBuddy(sb_ben_l);
    label_21->setBuddy(sb_ben_d1);
    verticalLayout_2->addLayout(gridLayout);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    rb_mat_c_stahl = radio(g, "rb_mat_c_stahl", QStringLiteral("Kohlenstoffstahl"));
    rb_mat_e_stahl = radio(g, "rb_mat_e_stahl", QStringLiteral("rostfreier Stahl"));
    arial(rb_mat_c_stahl, rb_mat_e_stahl);
    horizontalLayout->addWidget(rb_mat_c_stahl);
    horizontalLayout->addWidget(rb_mat_e_stahl);
    verticalLayout_2->addLayout(horizontalLayout);

    gb_gewinde = gruppe(g, "gb_gewinde", QStringLiteral("Gewindelängen"), false, false);
    gridLayout_2 = new QGridLayout(gb_gewinde);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    lbl_kopf = label(gb_gewinde, "lbl_kopf", QStringLiteral("Kopf"));
    QLabel* spitze = label(gb_gewinde, assy ? "lbl_lefk_2" : "lbl_spitze", QStringLiteral("Spitze"));
    (assy ? lbl_lefk_2 : lbl_spitze) = spitze;
    lbl_lefk = label(gb_gewinde, "lbl_lefk", sub_html("l", "ef,K"));
    sb_ben_lef_k = spin(gb_gewinde, "sb_ben_lef_k");
    lbl_lefs = label(gb_gewinde, "lbl_lefs", sub_html("l", "ef,S"));
    sb_ben_lef_s = spin(gb_gewinde, "sb_ben_lef_s");
    arial(lbl_kopf, spitze, lbl_lefk, sb_ben_lef_k, lbl_lefs, sb_ben_lef_s);
    gridLayout_2->addWidget(lbl_kopf, 0, 1);
    gridLayout_2->addWidget(spitze, 0, 4);
    gridLayout_2->addWidget(lbl_lefk, 1, 0);
    gridLayout_2->addWidget(sb_ben_lef_k, 1, 1);
    gridLayout_2->addItem(hspacer(), 1, 2);
    gridLayout_2->addWidget(lbl_lefs, 1, 3);
    gridLayout_2->addWidget(sb_ben_lef_s, 1, 4);
    lbl_lefk->setBuddy(sb_ben_lef_k);
    lbl_lefs->setBuddy(sb_ben_lef_s);
    verticalLayout_2->addWidget(gb_gewinde);

    gb_unterleg = gruppe(g, "gb_unterleg", QStringLiteral("Unterlegscheibe"), true, true);
    gridLayout_3 = new QGridLayout(gb_unterleg);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    label_26 = label(gb_unterleg, "label_26", sub_html("d", "U"));
    sb_ben_du = spin(gb_unterleg, "sb_ben_du");
    cb_ben_du_auto = check(gb_unterleg, "cb_ben_du_auto", QStringLiteral("automatisch"));
    arial(label_26, sb_ben_du, cb_ben_du_auto);
    if (assy) {
        label_26->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        rb_u_gepresst = radio(gb_unterleg, "rb_u_gepresst", QStringLiteral("gepresst"));
        rb_u_gedreht = radio(gb_unterleg, "rb_u_gedreht", QStringLiteral("gedreht"));
        arial(rb_u_gepresst, rb_u_gedreht);
        gridLayout_3->addWidget(rb_u_gepresst, 0, 0, 1, 2);
        gridLayout_3->addWidget(rb_u_gedreht, 0, 2);
        gridLayout_3->addWidget(label_26, 1, 0);
        gridLayout_3->addWidget(sb_ben_du, 1, 1);
        gridLayout_3->addWidget(cb_ben_du_auto, 1, 2);
    } else {
        gridLayout_3->addWidget(label_26, 0, 0);
        gridLayout_3->addWidget(sb_ben_du, 0, 1);
        gridLayout_3->addWidget(cb_ben_du_auto, 0, 2);
        gridLayout_3->addItem(hspacer(), 0, 3);
        label_26->setBuddy(sb_ben_du);
    }
    auto_sperrt(cb_ben_du_auto, sb_ben_du);
    verticalLayout_2->addWidget(gb_unterleg);
    verticalLayout->addWidget(gb_assy_benutzer);

    QWidget::setTabOrder(le_ben_name, cob_ben_kopf);
    QWidget::setTabOrder(cob_ben_kopf, cob_ben_gewinde);
    QWidget::setTabOrder(cob_ben_gewinde, cob_ben_spitze);
    QWidget::setTabOrder(cob_ben_spitze, sb_ben_d);
    QWidget::setTabOrder(sb_ben_d, sb_ben_l);
    QWidget::setTabOrder(sb_ben_l, sb_ben_dk);
    QWidget::setTabOrder(sb_ben_dk, sb_ben_d1);
    QWidget::setTabOrder(sb_ben_d1, rb_mat_c_stahl);
    QWidget::setTabOrder(rb_mat_c_stahl, rb_mat_e_stahl);
    QWidget::setTabOrder(rb_mat_e_stahl, sb_ben_lef_k);
    QWidget::setTabOrder(sb_ben_lef_k, sb_ben_lef_s);
    QWidget::setTabOrder(sb_ben_lef_s, gb_unterleg);
    if (assy) {
        QWidget::setTabOrder(gb_unterleg, rb_u_gepresst);
        QWidget::setTabOrder(rb_u_gepresst, sb_ben_du);
        QWidget::setTabOrder(sb_ben_du, cb_ben_du_auto);
        QWidget::setTabOrder(cb_ben_du_auto, rb_u_gedreht);
    } else {
        QWidget::setTabOrder(gb_unterleg, sb_ben_du);
        QWidget::setTabOrder(sb_ben_du, cb_ben_du_auto);
    }
}

void Ui_vm_benutzer_klammer::setupUi(QWidget* form)
{
    form_start(form, "vm_benutzer_klammer", 293, 132);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    gb_frei = gruppe(form, "gb_frei", FREI_TITEL, true, false);
    gridLayout = new QGridLayout(gb_frei);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    label_36 = label_r(gb_frei, "label_36", QStringLiteral("d"));
    sb_d = spin(gb_frei, "sb_d", 2);
    lbl_br_dk = label_r(gb_frei, "lbl_br_dk", sub_html("b", "Rücken"));
    sb_br = spin(gb_frei, "sb_br");
    label_41 = label_r(gb_frei, "label_41", QStringLiteral("l"));
    sb_l = spin(gb_frei, "sb_l", 1, 1.0, 999.0, 10.0);
    label_43 = label_r(gb_frei, "label_43", sub_html("l", "ef"));
    sb_lef = spin(gb_frei, "sb_lef");
    arial(label_36, sb_d, lbl_br_dk, sb_br, label_41, sb_l, label_43, sb_lef);
    gridLayout->addWidget(label_36, 0, 0);
    gridLayout->addWidget(sb_d, 0, 1);
    gridLayout->addWidget(lbl_br_dk, 0, 2);
    gridLayout->addWidget(sb_br, 0, 3);
    gridLayout->addWidget(label_41, 1, 0);
    gridLayout->addWidget(sb_l, 1, 1);
    gridLayout->addWidget(label_43, 1, 2);
    gridLayout->addWidget(sb_lef, 1, 3);
    label_36->setBuddy(sb_d);
    lbl_br_dk->setBuddy(sb_br);
    label_41->setBuddy(sb_l);
    label_43->setBuddy(sb_lef);
    verticalLayout->addWidget(gb_frei);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    label = formbau::label(form, "label", QStringLiteral("Winkel Klammerrücken-Faser"));
    sb_winkel_faser = spin(form, "sb_winkel_faser", 1, 0.0, 90.0, 1.0);
    label_2 = formbau::label(form, "label_2", QStringLiteral("°"));
    arial(label, sb_winkel_faser);
    label->setBuddy(sb_winkel_faser);
    horizontalLayout->addWidget(label);
    horizontalLayout->addWidget(sb_winkel_faser);
    horizontalLayout->addWidget(label_2);
    horizontalLayout->addItem(hspacer());
    verticalLayout->addLayout(horizontalLayout);
}

void Ui_vm_benutzer_schraube::setupUi(QWidget* form)
{
    form_start(form, "vm_benutzer_schraube", 268, 192);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    gb_frei = gruppe(form, "gb_frei", FREI_TITEL, true, false);
    gridLayout = new QGridLayout(gb_frei);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    label_32 = label_r(gb_frei, "label_32", QStringLiteral("d"));
    sb_frei_schraube_d = spin(gb_frei, "sb_frei_schraube_d");
    label_33 = label_r(gb_frei, "label_33", sub_html("d", "Kopf"));
    sb_frei_schraube_dk = spin(gb_frei, "sb_frei_schraube_dk");
    label_34 = label_r(gb_frei, "label_34", QStringLiteral("l"));
    sb_frei_schraube_l = spin(gb_frei, "sb_frei_schraube_l", 1, 1.0, 999.0, 10.0);
    label_35 = label_r(gb_frei, "label_35", sub_html("d", "1"));
    sb_frei_schraube_d1 = spin(gb_frei, "sb_frei_schraube_d1");
    label_38 = label_r(gb_frei, "label_38", sub_html("l", "ef"));
    sb_frei_schraube_lef = spin(gb_frei, "sb_frei_schraube_lef");
    arial(label_32, sb_frei_schraube_d, label_33, sb_frei_schraube_dk, label_34, sb_frei_schraube_l,
          label_35, sb_frei_schraube_d1, label_38, sb_frei_schraube_lef);
    gridLayout->addWidget(label_32, 0, 0);
    gridLayout->addWidget(sb_frei_schraube_d, 0, 1);
    gridLayout->addWidget(label_33, 0, 2);
    gridLayout->addWidget(sb_frei_schraube_dk, 0, 3);
    gridLayout->addWidget(label_34, 1, 0);
    gridLayout->addWidget(sb_frei_schraube_l, 1, 1);
    gridLayout->addWidget(label_35, 1, 2);
    gridLayout->addWidget(sb_frei_schraube_d1, 1, 3);
    gridLayout->addWidget(label_38, 2, 0);
    gridLayout->addWidget(sb_frei_schraube_lef, 2, 1);
    label_32->setBuddy(sb_frei_schraube_d);
    label_33->setBuddy(sb_frei_schraube_dk);
    label_34->setBuddy(sb_frei_schraube_l);
    label_35->setBuddy(sb_frei_schraube_d1);
    label_38->setBuddy(sb_frei_schraube_lef);
    verticalLayout->addWidget(gb_frei);

    gb_unterlegscheibe = gruppe(form, "gb_unterlegscheibe", QStringLiteral("Unterlegscheibe"), true,
                                true);
    gridLayout_2 = new QGridLayout(gb_unterlegscheibe);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    label_40 = label_r(gb_unterlegscheibe, "label_40", sub_html("d", "U"));
    sb_frei_schraube_du = spin(gb_unterlegscheibe, "sb_frei_schraube_du");
    cb_frei_schraube_du_auto =
        check(gb_unterlegscheibe, "cb_frei_schraube_du_auto", QStringLiteral("automatisch"));
    arial(label_40, sb_frei_schraube_du, cb_frei_schraube_du_auto);
    gridLayout_2->addWidget(label_40, 0, 0);
    gridLayout_2->addWidget(sb_frei_schraube_du, 0, 1);
    gridLayout_2->addWidget(cb_frei_schraube_du_auto, 0, 2);
    label_40->setBuddy(sb_frei_schraube_du);
    auto_sperrt(cb_frei_schraube_du_auto, sb_frei_schraube_du);
    verticalLayout->addWidget(gb_unterlegscheibe);
}

void Ui_vm_spax_assy::setupUi(QWidget* form)
{
    form_start(form, "vm_spax_assy", 222, 154);
    horizontalLayout = new QHBoxLayout(form);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    rb_Kohlenstoffstahl = radio(form, "rb_Kohlenstoffstahl", QStringLiteral("Kohlenstoffstahl"));
    rb_rostfrei = radio(form, "rb_rostfrei", QStringLiteral("rostfreier Stahl"));
    arial(rb_Kohlenstoffstahl, rb_rostfrei);
    verticalLayout->addWidget(rb_Kohlenstoffstahl);
    verticalLayout->addWidget(rb_rostfrei);
    gb_unterlegscheibe = gruppe(form, "gb_unterlegscheibe", QStringLiteral("Unterlegscheibe"), true,
                                true);
    gridLayout = new QGridLayout(gb_unterlegscheibe);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    label_40 = label(gb_unterlegscheibe, "label_40", sub_html("d", "U"));
    sb_frei_du = spin(gb_unterlegscheibe, "sb_frei_du", 1, 1.0, 999.0, 10.0, false);
    cb_frei_du_auto = check(gb_unterlegscheibe, "cb_frei_du_auto", QStringLiteral("automatisch"));
    rb_u_gepresst = radio(gb_unterlegscheibe, "rb_u_gepresst", QStringLiteral("gepresst"));
    rb_u_gedreht = radio(gb_unterlegscheibe, "rb_u_gedreht", QStringLiteral("gedreht"));
    arial(label_40, sb_frei_du, cb_frei_du_auto, rb_u_gepresst, rb_u_gedreht);
    gridLayout->addWidget(label_40, 0, 0);
    gridLayout->addWidget(sb_frei_du, 0, 1);
    gridLayout->addWidget(cb_frei_du_auto, 0, 2, 1, 2);
    gridLayout->addWidget(rb_u_gepresst, 1, 0, 1, 3);
    gridLayout->addWidget(rb_u_gedreht, 1, 3);
    auto_sperrt(cb_frei_du_auto, sb_frei_du);
    verticalLayout->addWidget(gb_unterlegscheibe);
    horizontalLayout->addLayout(verticalLayout);
    horizontalLayout->addItem(hspacer());
}

namespace {
// The washer row of the bolt and connector panels.
void scheibe(QGroupBox* g, QGridLayout*& grid, QLabel*& l, VARNSpinBox*& sb, QCheckBox*& cb)
{
    grid = new QGridLayout(g);
    grid->setObjectName(QStringLiteral("gridLayout"));
    l = label(g, "label_40", sub_html("d", "U"));
    sb = spin(g, "sb_du", 1, 1.0, 999.0, 10.0, false);
    cb = check(g, "cb_du_auto", QStringLiteral("automatisch"));
    grid->addWidget(l, 0, 0);
    grid->addWidget(sb, 0, 1);
    grid->addWidget(cb, 0, 2);
    grid->addItem(hspacer(), 0, 3);
    auto_sperrt(cb, sb);
}
}

void Ui_vm_unterleg::setupUi(QWidget* form)
{
    form_start(form, "vm_unterleg", 222, 76);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    gb_unterlegscheibe = gruppe(form, "gb_unterlegscheibe", QStringLiteral("Unterlegscheibe"), false,
                                false);
    scheibe(gb_unterlegscheibe, gridLayout, label_40, sb_du, cb_du_auto);
    arial(label_40, sb_du, cb_du_auto);
    verticalLayout->addWidget(gb_unterlegscheibe);
}

void Ui_vm_duebel::setupUi(QWidget* form)
{
    form_start(form, "vm_duebel", 231, 130);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    int l, t, r, b;
    verticalLayout->getContentsMargins(&l, &t, &r, &b);
    verticalLayout->setContentsMargins(0, t, 0, b);

    groupBox = gruppe(form, "groupBox", QStringLiteral("Bolzen"), false, false);
    // Only the size is the form's; the family is the dialog's.
    groupBox->setFont(pt10());
    horizontalLayout = new QHBoxLayout(groupBox);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    label = formbau::label(groupBox, "label", QStringLiteral("d"));
    cob_bolzen = combo(groupBox, "cob_bolzen");
    label_2 = formbau::label(groupBox, "label_2", QStringLiteral("Güte"));
    cob_guete_bolzen = combo(groupBox, "cob_guete_bolzen");
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(cob_bolzen),
                       static_cast<QWidget*>(label_2), static_cast<QWidget*>(cob_guete_bolzen)})
        w->setFont(pt10());
    label->setBuddy(cob_bolzen);
    label_2->setBuddy(cob_guete_bolzen);
    horizontalLayout->addWidget(label);
    horizontalLayout->addWidget(cob_bolzen);
    horizontalLayout->addWidget(label_2);
    horizontalLayout->addWidget(cob_guete_bolzen);
    horizontalLayout->addItem(hspacer());
    verticalLayout->addWidget(groupBox);

    gb_unterlegscheibe = gruppe(form, "gb_unterlegscheibe", QStringLiteral("Unterlegscheibe"), false,
                                false);
    scheibe(gb_unterlegscheibe, gridLayout, label_40, sb_du, cb_du_auto);
    arial(label_40, sb_du, cb_du_auto);
    verticalLayout->addWidget(gb_unterlegscheibe);
}

namespace {
QGroupBox* ergebnis_rahmen(QWidget* form, QVBoxLayout*& outer, const char* name, int spacing,
                           const QString& stil)
{
    outer = new QVBoxLayout(form);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    if (spacing >= 0)
        outer->setSpacing(spacing);
    auto* g = new QGroupBox(form);
    g->setObjectName(QString::fromLatin1(name));
    g->setTitle(QString());
    g->setFlat(true);
    g->setStyleSheet(stil);
    outer->addWidget(g);
    return g;
}
}

void Ui_vm_erg_widerstand::setupUi(QWidget* form)
{
    form_start(form, "vm_erg_widerstand", 315, 151);
    gb_erg_widerstand = ergebnis_rahmen(form, verticalLayout, "gb_erg_widerstand", 0, ergebnis_stil());
    QWidget* g = gb_erg_widerstand;
    gridLayout = new QGridLayout(g);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setVerticalSpacing(3);
    gridLayout->setContentsMargins(3, 3, 3, 3);
    label_5 = formbau::label(g, "label_5", QStringLiteral("Kräfte [N] je Scherfuge"));
    label_5->setFont(arial10());
    label = label_r(g, "label", QStringLiteral("charakteristisch"));
    label->setFont(pt10());
    label_2 = label_r(g, "label_2", QStringLiteral("Bemessung"));
    label_2->setFont(pt10());
    label_3 = formbau::label(g, "label_3", sub_html("F", "v", SUB_11PT));
    label_3->setFont(pt10());
    lbw_FvRk = wert(g, "lbw_FvRk", pt10(true));
    lbw_FvRd = wert(g, "lbw_FvRd", pt10(true));
    label_4 = formbau::label(g, "label_4", sub_html("F", "ax,Zug", SUB_11PT));
    label_4->setFont(pt10());
    lbw_FaxRk = wert(g, "lbw_FaxRk", pt10(true));
    lbw_FaxRd = wert(g, "lbw_FaxRd", pt10(true));
    lb_druck = formbau::label(g, "lb_druck", sub_html("F", "ax,Druck", SUB_11PT));
    lb_druck->setFont(pt10());
    lbw_FvRk_druck = wert(g, "lbw_FvRk_druck", pt10(true));
    lbw_FvRd_druck = wert(g, "lbw_FvRd_druck", pt10(true));
    lb_message = formbau::label(g, "lb_message", QString());
    lb_message->setFont(arial10());
    gridLayout->addWidget(label_5, 0, 0);
    gridLayout->addWidget(label, 0, 1);
    gridLayout->addWidget(label_2, 0, 2);
    gridLayout->addWidget(label_3, 1, 0);
    gridLayout->addWidget(lbw_FvRk, 1, 1);
    gridLayout->addWidget(lbw_FvRd, 1, 2);
    gridLayout->addWidget(label_4, 2, 0);
    gridLayout->addWidget(lbw_FaxRk, 2, 1);
    gridLayout->addWidget(lbw_FaxRd, 2, 2);
    gridLayout->addWidget(lb_druck, 3, 0);
    gridLayout->addWidget(lbw_FvRk_druck, 3, 1);
    gridLayout->addWidget(lbw_FvRd_druck, 3, 2);
    gridLayout->addWidget(lb_message, 4, 0, 1, 3);
}

void Ui_vm_erg_duebel::setupUi(QWidget* form)
{
    form_start(form, "vm_erg_duebel", 317, 197);
    gb_erg_duebel = ergebnis_rahmen(form, verticalLayout, "gb_erg_duebel", 5, ergebnis_stil());
    QWidget* g = gb_erg_duebel;
    gridLayout = new QGridLayout(g);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    label_6 = formbau::label(g, "label_6", QStringLiteral("Kräfte [N] je Scherfuge"));
    label_6->setFont(arial10());
    label = label_r(g, "label", html_par(QStringLiteral("charakteristisch")));
    label->setFont(pt10());
    label_2 = label_r(g, "label_2", html_par(QStringLiteral("Bemessung")));
    label_2->setFont(pt10());
    label_3 = formbau::label(g, "label_3", sub_html("F", "v", SUB_11PT, QStringLiteral(" Dübel")));
    label_3->setFont(pt10());
    lbw_FvRk_db = wert(g, "lbw_FvRk_db", pt10(false));
    lbw_FvRd_db = wert(g, "lbw_FvRd_db", pt10(false));
    label_4 = formbau::label(g, "label_4", sub_html("F", "v", SUB_11PT, QStringLiteral(" Bolzen")));
    label_4->setFont(pt10());
    lbw_FvRk_bo = wert(g, "lbw_FvRk_bo", pt10(false));
    lbw_FvRd_bo = wert(g, "lbw_FvRd_bo", pt10(false));
    lb_druck = formbau::label(g, "lb_druck", sub_html(QStringLiteral("Σ F"), "v", SUB_11PT));
    lb_druck->setFont(pt10(true));
    lbw_FvRk_su = wert(g, "lbw_FvRk_su", pt10(true));
    lbw_FvRd_su = wert(g, "lbw_FvRd_su", pt10(true));
    lbw_FaxRd = wert(g, "lbw_FaxRd", pt10(true));
    label_5 = formbau::label(g, "label_5", sub_html("F", "ax,Zug", SUB_11PT));
    label_5->setFont(pt10(true));
    label_5->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    lbw_FaxRk = wert(g, "lbw_FaxRk", pt10(true));
    gridLayout->addWidget(label_6, 0, 0);
    gridLayout->addWidget(label, 0, 1);
    gridLayout->addWidget(label_2, 0, 2);
    gridLayout->addWidget(label_3, 1, 0);
    gridLayout->addWidget(lbw_FvRk_db, 1, 1);
    gridLayout->addWidget(lbw_FvRd_db, 1, 2);
    gridLayout->addWidget(label_4, 2, 0);
    gridLayout->addWidget(lbw_FvRk_bo, 2, 1);
    gridLayout->addWidget(lbw_FvRd_bo, 2, 2);
    gridLayout->addWidget(lb_druck, 3, 0);
    gridLayout->addWidget(lbw_FvRk_su, 3, 1, 2, 1);
    gridLayout->addWidget(lbw_FvRd_su, 3, 2);
    gridLayout->addWidget(lbw_FaxRd, 4, 2, 2, 1);
    gridLayout->addWidget(label_5, 5, 0);
    gridLayout->addWidget(lbw_FaxRk, 5, 1);
}

void Ui_vm_erg_abstand::setupUi(QWidget* form)
{
    form_start(form, "vm_erg_abstand", 306, 97);
    gb_erg_abstand = ergebnis_rahmen(form, verticalLayout, "gb_erg_abstand", 0, ergebnis_stil());
    gb_erg_abstand->setFont(arial10());
    QWidget* g = gb_erg_abstand;
    gridLayout = new QGridLayout(g);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setVerticalSpacing(3);
    gridLayout->setContentsMargins(3, 3, 3, 3);
    label_7 = formbau::label(g, "label_7", QStringLiteral("Abstände [mm]"));
    QLabel** kopf[] = {&label, &label_2, &label_3, &label_4, &label_5, &label_6};
    const char* kopf_namen[] = {"label", "label_2", "label_3", "label_4", "label_5", "label_6"};
    const char* kopf_sub[] = {"1", "2", "3,t", "4,t", "3,c", "4,c"};
    QLabel** holz[] = {&lbw_a1_sh, &lbw_a2_sh, &lbw_a3t_sh, &lbw_a4t_sh, &lbw_a3c_sh, &lbw_a4c_sh};
    const char* holz_namen[] = {"lbw_a1_sh", "lbw_a2_sh", "lbw_a3t_sh",
                                "lbw_a4t_sh", "lbw_a3c_sh", "lbw_a4c_sh"};
    QLabel** blech[] = {&lbw_a1_mh, &lbw_a2_mh, &lbw_a3t_mh, &lbw_a4t_mh, &lbw_a3c_mh, &lbw_a4c_mh};
    const char* blech_namen[] = {"lbw_a1_mh", "lbw_a2_mh", "lbw_a3t_mh",
                                 "lbw_a4t_mh", "lbw_a3c_mh", "lbw_a4c_mh"};
    label_7->setFont(arial10());
    gridLayout->addWidget(label_7, 0, 0);
    lbl_sh = label_r(g, "lbl_sh", QStringLiteral("Holz"));
    lbl_mh = label_r(g, "lbl_mh", QStringLiteral("Blech"));
    lbl_sh->setFont(arial10());
    lbl_mh->setFont(arial10());
    gridLayout->addWidget(lbl_sh, 1, 0);
    gridLayout->addWidget(lbl_mh, 2, 0);
    for (int i = 0; i < 6; ++i) {
        *kopf[i] = label_r(g, kopf_namen[i], sub_html("a", kopf_sub[i], SUB_PLAIN));
        (*kopf[i])->setFont(arial10());
        QFont f = arial10();
        if (i < 2) {
            f.setBold(true);
            f.setWeight(75);
        }
        *holz[i] = wert(g, holz_namen[i], f);
        *blech[i] = wert(g, blech_namen[i], f);
        gridLayout->addWidget(*kopf[i], 0, i + 1);
        gridLayout->addWidget(*holz[i], 1, i + 1);
        gridLayout->addWidget(*blech[i], 2, i + 1);
    }
}

void Ui_vm_erg_fehler::setupUi(QWidget* form)
{
    form_start(form, "vm_erg_fehler", 340, 138);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    gb_fehler = new QGroupBox(form);
    gb_fehler->setObjectName(QStringLiteral("gb_fehler"));
    gb_fehler->setFont(arial10());
    gb_fehler->setFlat(true);
    gb_fehler->setStyleSheet(fehler_stil());
    verticalLayout_2 = new QVBoxLayout(gb_fehler);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    lb_fehler = label(gb_fehler, "lb_fehler", QString());
    lb_fehler->setFont(arial10());
    lb_fehler->setStyleSheet(QStringLiteral("QLabel {  color : red; }"));
    verticalLayout_2->addWidget(lb_fehler);
    verticalLayout->addWidget(gb_fehler);
}
