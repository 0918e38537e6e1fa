#ifndef KARN07_FASTENERDIALOGS_UI_VERBINDUNGSMITTELDIALOG_H
#define KARN07_FASTENERDIALOGS_UI_VERBINDUNGSMITTELDIALOG_H

// The form of the fastener dialog of a member: the fastener group (type,
// product, picture), the arrangement group, the option group and the
// button box. The dialog appends the panels to vl_vm_sp1 and vl_rechts.

#include "core/widgets/varnspinbox.h"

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

class Ui_VerbindungsmittelDialog {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QVBoxLayout* vl_rechts = nullptr;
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

    void setupUi(QDialog* dialog);
};

namespace Ui {
class VerbindungsmittelDialog : public Ui_VerbindungsmittelDialog {};
}

#endif
