#include "fastenerdialogs/ui_lochblech_vm_dialog.h"

#include "fastenerdialogs/formbau.h"

using namespace formbau;

namespace {
QPushButton* knopf(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    return b;
}
}

void Ui_Lochblech_vm_Dialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("Lochblech_vm_Dialog"));
    dialog->resize(756, 602);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setStyleSheet(QString());
    gridLayout_3 = new QGridLayout(dialog);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    // Both columns scroll where the screen is smaller than the dialog, each
    // by itself; the button box stays below the options, always in view.
    sa_vm_links = new Rollflaeche(dialog);
    sa_vm_links->setObjectName(QStringLiteral("sa_vm_links"));
    wd_vm_links = new QWidget(sa_vm_links);
    wd_vm_links->setObjectName(QStringLiteral("wd_vm_links"));
    verticalLayout_2 = new QVBoxLayout(wd_vm_links);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    baue_vm_gruppe(wd_vm_links);
    vl_vm_sp1->setContentsMargins(6, 19, 6, 3);
    verticalLayout_2->addWidget(gb_vm);

    gb_Anordnung = new QGroupBox(wd_vm_links);
    gb_Anordnung->setObjectName(QStringLiteral("gb_Anordnung"));
    gb_Anordnung->setTitle(QStringLiteral("Anordnung"));
    gb_Anordnung->setFlat(true);
    verticalLayout = new QVBoxLayout(gb_Anordnung);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    QWidget* a = gb_Anordnung;
    lbl_maus = label(a, "lbl_maus", QStringLiteral("Mausauswahl"));
    lbl_maus->setAlignment(Qt::AlignCenter);
    pb_mouse_fill = knopf(a, "pb_mouse_fill", QStringLiteral("Ausnageln"));
    pb_mouse_fill->setStyleSheet(QStringLiteral("background-color: #79dd5d;"));
    pb_mouse_delete = knopf(a, "pb_mouse_delete", QStringLiteral("Alle löschen"));
    pb_mouse_delete->setStyleSheet(QStringLiteral("background-color: #ff5e66;"));
    lbl_anzahl = label_r(a, "lbl_anzahl", QStringLiteral("Anzahl"));
    sb_n_vm = spin(a, "sb_n_vm", 0, 0.0, 9999.0, 1.0);
    sb_n_vm->setValue(0.0);
    pb_set_vm = knopf(a, "pb_set_vm", QStringLiteral("Anzahl setzen"));
    pb_mouse_substitute = knopf(a, "pb_mouse_substitute", QStringLiteral("&Ersetzen"));
    pb_mouse_add = knopf(a, "pb_mouse_add", QStringLiteral("&Addieren"));
    pb_mouse_invert = knopf(a, "pb_mouse_invert", QStringLiteral("&Invertieren"));
    pb_mouse_sub = knopf(a, "pb_mouse_sub", QStringLiteral("&Subtrahieren"));
    gridLayout->addWidget(lbl_maus, 0, 5, 1, 2);
    gridLayout->addWidget(pb_mouse_fill, 1, 1);
    gridLayout->addWidget(pb_mouse_delete, 2, 1);
    gridLayout->addWidget(lbl_anzahl, 1, 3);
    gridLayout->addWidget(sb_n_vm, 1, 4);
    gridLayout->addWidget(pb_set_vm, 2, 3, 1, 2);
    gridLayout->addWidget(pb_mouse_substitute, 1, 5);
    gridLayout->addWidget(pb_mouse_add, 2, 5);
    gridLayout->addWidget(pb_mouse_invert, 1, 6);
    gridLayout->addWidget(pb_mouse_sub, 2, 6);
    verticalLayout->addLayout(gridLayout);
    lbl_katalog = label(a, "lbl_katalog", QString());
    lbl_katalog->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
    lbl_katalog->hide();
    verticalLayout->addWidget(lbl_katalog);
    gv_plot = new QGraphicsView(a);
    gv_plot->setObjectName(QStringLiteral("gv_plot"));
    gv_plot->setMinimumSize(QSize(360, 300));
    gv_plot->setDragMode(QGraphicsView::RubberBandDrag);
    verticalLayout->addWidget(gv_plot);
    verticalLayout_2->addWidget(gb_Anordnung);
    sa_vm_links->inhalt_setzen(wd_vm_links);
    gridLayout_3->addWidget(sa_vm_links, 0, 0, 2, 1);

    sa_vm_optionen = new Rollflaeche(dialog);
    sa_vm_optionen->setObjectName(QStringLiteral("sa_vm_optionen"));
    wd_vm_optionen = new QWidget(sa_vm_optionen);
    wd_vm_optionen->setObjectName(QStringLiteral("wd_vm_optionen"));
    vl_vm_optionen = new QVBoxLayout(wd_vm_optionen);
    vl_vm_optionen->setObjectName(QStringLiteral("vl_vm_optionen"));
    vl_vm_optionen->setContentsMargins(0, 0, 0, 0);
    baue_optionen(wd_vm_optionen, false);
    vl_vm_optionen->addWidget(gb_vm_options);
    sa_vm_optionen->inhalt_setzen(wd_vm_optionen);
    gridLayout_3->addWidget(sa_vm_optionen, 0, 1);
    baue_buttonbox(dialog);
    gridLayout_3->addWidget(buttonBox, 1, 1);

    dialog->setWindowTitle(QStringLiteral("Dialog"));
    tab_folge({});
}
