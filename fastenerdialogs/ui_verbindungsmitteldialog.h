#ifndef KARN07_FASTENERDIALOGS_UI_VERBINDUNGSMITTELDIALOG_H
#define KARN07_FASTENERDIALOGS_UI_VERBINDUNGSMITTELDIALOG_H

// The form of the fastener dialog of a member: the fastener group (type,
// product, picture), the arrangement group, the option group and the
// button box. The groups lie in the scroll area sa_vm, the button box
// below it. The dialog appends the panels to vl_vm_sp1 and vl_rechts.

#include "core/widgets/rollflaeche.h"
#include "core/widgets/varnspinbox.h"
#include "fastenerdialogs/ui_vmblock.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

class Ui_VerbindungsmittelDialog : public Ui_VM_Block {
public:
    QVBoxLayout* verticalLayout = nullptr;
    Rollflaeche* sa_vm = nullptr;
    QWidget* wd_vm = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QVBoxLayout* vl_rechts = nullptr;
    QLabel* lbl_vm_pic = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label = nullptr;
    QSpinBox* sb_zeilen = nullptr;
    QLabel* lb_a2 = nullptr;
    VARNSpinBox* sb_a2 = nullptr;
    QCheckBox* cb_a2min = nullptr;
    QLabel* lb_spalten = nullptr;
    QSpinBox* sb_spalten = nullptr;
    QLabel* lb_a2_2 = nullptr;
    VARNSpinBox* sb_a1 = nullptr;
    QCheckBox* cb_a1min = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* lb_a3 = nullptr;
    VARNSpinBox* sb_a3 = nullptr;
    QCheckBox* cb_a3min = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* lb_a1_gruppe = nullptr;
    VARNSpinBox* sb_a1_gruppe = nullptr;
    QCheckBox* cb_gruppieren = nullptr;
    QCheckBox* cb_versetzt_1d = nullptr;
    QRadioButton* rb_orthogonal = nullptr;
    QRadioButton* rb_versetzt = nullptr;
    QRadioButton* rb_wechselseitig = nullptr;
    QRadioButton* rb_2seitiig = nullptr;
    QButtonGroup* buttonGroup = nullptr;
    QButtonGroup* buttonGroup_2 = nullptr;

    void setupUi(QDialog* dialog);
};

namespace Ui {
class VerbindungsmittelDialog : public Ui_VerbindungsmittelDialog {};
}

#endif
