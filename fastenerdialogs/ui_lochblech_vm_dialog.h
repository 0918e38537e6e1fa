#ifndef KARN07_FASTENERDIALOGS_UI_LOCHBLECH_VM_DIALOG_H
#define KARN07_FASTENERDIALOGS_UI_LOCHBLECH_VM_DIALOG_H

// The form of the fastener dialog of perforated plates: the fastener group
// and the options of the member dialog, and instead of its arrangement the
// hole view with the selection buttons. The left column lies in the
// scroll area sa_vm_links, the options in sa_vm_optionen above the button
// box.

#include "core/widgets/rollflaeche.h"
#include "core/widgets/varnspinbox.h"
#include "fastenerdialogs/ui_vmblock.h"

#include <QDialog>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

class Ui_Lochblech_vm_Dialog : public Ui_VM_Block {
public:
    QGridLayout* gridLayout_3 = nullptr;
    Rollflaeche* sa_vm_links = nullptr;
    QWidget* wd_vm_links = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    Rollflaeche* sa_vm_optionen = nullptr;
    QWidget* wd_vm_optionen = nullptr;
    QVBoxLayout* vl_vm_optionen = nullptr;
    QGroupBox* gb_Anordnung = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* lbl_maus = nullptr;
    QPushButton* pb_mouse_fill = nullptr;
    QPushButton* pb_mouse_delete = nullptr;
    QLabel* lbl_anzahl = nullptr;
    VARNSpinBox* sb_n_vm = nullptr;
    QPushButton* pb_set_vm = nullptr;
    QPushButton* pb_mouse_substitute = nullptr;
    QPushButton* pb_mouse_add = nullptr;
    QPushButton* pb_mouse_invert = nullptr;
    QPushButton* pb_mouse_sub = nullptr;
    QGraphicsView* gv_plot = nullptr;
    // Says that the plate type of the project is not in the catalogue
    // (hidden otherwise).
    QLabel* lbl_katalog = nullptr;

    void setupUi(QDialog* dialog);
};

namespace Ui {
class Lochblech_vm_Dialog : public Ui_Lochblech_vm_Dialog {};
}

#endif
