#ifndef KARN07_FASTENERDIALOGS_UI_VMBLOCK_H
#define KARN07_FASTENERDIALOGS_UI_VMBLOCK_H

// The parts of the form that both fastener dialogs share: the fastener
// group (type, diameter, length, grades), the option group with its twelve
// check boxes and the button box. Each dialog's form adds its own
// arrangement part.

#include "core/widgets/varnspinbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <initializer_list>
#include <vector>

class Ui_VM_Block {
public:
    QGroupBox* gb_vm = nullptr;
    QVBoxLayout* vl_vm_sp1 = nullptr;
    QComboBox* cob_vm_method = nullptr;
    QWidget* wd_l_d_box = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* lbl_vm_d = nullptr;
    QLabel* lbl_vm_l = nullptr;
    QLabel* lbl_vm_guete = nullptr;
    QComboBox* cob_vm_guete = nullptr;
    QComboBox* cob_vm_d = nullptr;
    QComboBox* cob_vm_l = nullptr;
    QLabel* lbl_fuk = nullptr;
    VARNSpinBox* sb_frei_fuk = nullptr;
    QLabel* lbl_sd_guete = nullptr;
    QComboBox* cob_sd_guete = nullptr;
    QGroupBox* gb_vm_options = nullptr;
    QVBoxLayout* verticalLayout_9 = nullptr;
    QCheckBox* cb_vorgebohrt = nullptr;
    QCheckBox* cb_vorgebohrt_12_8_1_8 = nullptr;
    QCheckBox* cb_fasersaettigung = nullptr;
    QCheckBox* cb_mindestdicke_t = nullptr;
    QCheckBox* cb_geharzt = nullptr;
    QCheckBox* cb_rax_erhoehung822 = nullptr;
    QCheckBox* cb_rax_erhoehung823 = nullptr;
    QCheckBox* cb_fichte_tanne_kiefer = nullptr;
    QCheckBox* cb_douglasie = nullptr;
    QCheckBox* cb_Verfahren_10_6_4 = nullptr;
    QCheckBox* cb_passbolzen = nullptr;
    QCheckBox* cb_gewindestange = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

protected:
    // The fastener group with its product box (the picture label is the
    // member dialog's own and comes after it).
    void baue_vm_gruppe(QWidget* dialog);
    // The option group; oben gives the boxes with texts of several lines
    // their indicator at the top left.
    void baue_optionen(QWidget* dialog, bool oben);
    void baue_buttonbox(QWidget* dialog);
    // The tab chain: the fastener group, then the given widgets, then the
    // twelve options.
    void tab_folge(std::initializer_list<QWidget*> dazwischen);
};

#endif
