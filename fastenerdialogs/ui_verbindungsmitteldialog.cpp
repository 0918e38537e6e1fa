#include "fastenerdialogs/ui_verbindungsmitteldialog.h"

#include "fastenerdialogs/formbau.h"

#include <QSpacerItem>

using namespace formbau;

namespace {

QCheckBox* check(QWidget* parent, const char* name, const QString& text)
{
    auto* c = new QCheckBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setFont(arial10());
    c->setText(text);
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
    // The form scrolls where the screen is smaller than the dialog; the
    // button box stays below it, always in view.
    sa_vm = new Rollflaeche(dialog);
    sa_vm->setObjectName(QStringLiteral("sa_vm"));
    wd_vm = new QWidget(sa_vm);
    wd_vm->setObjectName(QStringLiteral("wd_vm"));
    horizontalLayout_3 = new QHBoxLayout(wd_vm);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    vl_rechts = new QVBoxLayout();
    vl_rechts->setObjectName(QStringLiteral("vl_rechts"));
    vl_rechts->setSpacing(0);

    // The fastener: type, product and the picture of a connector.
    baue_vm_gruppe(wd_vm);
    lbl_vm_pic = new QLabel(gb_vm);
    lbl_vm_pic->setObjectName(QStringLiteral("lbl_vm_pic"));
    lbl_vm_pic->setMinimumSize(QSize(153, 100));
    lbl_vm_pic->setText(QString());
    vl_vm_sp1->addWidget(lbl_vm_pic);
    vl_rechts->addWidget(gb_vm);

    // The arrangement of the fasteners.
    groupBox_2 = gruppe(wd_vm, "groupBox_2", QStringLiteral("Anordnung"));
    gridLayout = new QGridLayout(groupBox_2);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    QWidget* a = groupBox_2;
    label = text(a, "label", QStringLiteral("Zeilen"));
    sb_zeilen = zahl(a, "sb_zeilen");
    lb_a2 = text(a, "lb_a2", sub_html(QStringLiteral("Abstand a"), "2"));
    sb_a2 = feld(a, "sb_a2", 0, 1.0, 999.0);
    cb_a2min = check(a, "cb_a2min", QStringLiteral("min"));
    lb_spalten = text(a, "lb_spalten", QStringLiteral("Spalten"));
    sb_spalten = zahl(a, "sb_spalten");
    lb_a2_2 = text(a, "lb_a2_2", sub_html(QStringLiteral("Abstand a"), "1"));
    sb_a1 = feld(a, "sb_a1", 0, 1.0, 999.0);
    cb_a1min = check(a, "cb_a1min", QStringLiteral("min"));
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
    cb_a3min = check(a, "cb_a3min", QStringLiteral("min"));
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
    cb_gruppieren = check(a, "cb_gruppieren", QStringLiteral("gruppieren"));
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

    baue_optionen(wd_vm, true);
    horizontalLayout_3->addWidget(gb_vm_options);
    sa_vm->inhalt_setzen(wd_vm);
    verticalLayout->addWidget(sa_vm);
    baue_buttonbox(dialog);
    verticalLayout->addWidget(buttonBox);

    dialog->setWindowTitle(QStringLiteral("Dialog"));
    tab_folge({sb_zeilen, sb_spalten, sb_a2, sb_a1, cb_a2min, cb_a1min, sb_a3, cb_a3min,
               sb_a1_gruppe, cb_gruppieren, rb_orthogonal, rb_versetzt, rb_wechselseitig,
               rb_2seitiig});
}
