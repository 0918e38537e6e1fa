#ifndef KARN07_FASTENERDIALOGS_UI_VMPANELS_H
#define KARN07_FASTENERDIALOGS_UI_VMPANELS_H

// The forms of the thirteen panels of the fastener dialogs: nine input
// panels for user-defined fasteners, washers and connector bolts, and four
// result panels. One pointer per widget, named by its object name.

#include "core/widgets/varnspinbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

class Ui_vm_benutzer_nagel {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* gb_frei = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label_37 = nullptr;
    VARNSpinBox* sb_frei_nagel_d = nullptr;
    QLabel* lbl_br_dk_2 = nullptr;
    VARNSpinBox* sb_frei_nagel_dk = nullptr;
    QLabel* label_42 = nullptr;
    VARNSpinBox* sb_frei_nagel_l = nullptr;
    void setupUi(QWidget* form);
};

class Ui_vm_benutzer_sondernagel {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* gb_frei = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label_36 = nullptr;
    VARNSpinBox* sb_d = nullptr;
    QLabel* lbl_br_dk = nullptr;
    VARNSpinBox* sb_dk = nullptr;
    QLabel* label_41 = nullptr;
    VARNSpinBox* sb_l = nullptr;
    QLabel* label_43 = nullptr;
    VARNSpinBox* sb_lef = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* lbl_TFKL = nullptr;
    QComboBox* cob_TFKL_1 = nullptr;
    QComboBox* cob_TFKL_A = nullptr;
    QGroupBox* gb_TFKL = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QRadioButton* rb_TFKL1 = nullptr;
    QRadioButton* rb_TFKL2 = nullptr;
    QRadioButton* rb_TFKL3 = nullptr;
    QRadioButton* rb_TFKLA = nullptr;
    QRadioButton* rb_TFKLB = nullptr;
    QRadioButton* rb_TFKLC = nullptr;
    QRadioButton* rb_TFKLD = nullptr;
    QRadioButton* rb_TFKLE = nullptr;
    QRadioButton* rb_TFKLF = nullptr;
    QButtonGroup* buttonGroup = nullptr;
    void setupUi(QWidget* form);
};

// The user-defined screws of both product lines share one form shape.
class Ui_vm_benutzer_schraube_produkt {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* gb_assy_benutzer = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QFormLayout* formLayout = nullptr;
    QLabel* label_14 = nullptr;
    QLineEdit* le_ben_name = nullptr;
    QLabel* label_15 = nullptr;
    QComboBox* cob_ben_kopf = nullptr;
    QLabel* label_16 = nullptr;
    QComboBox* cob_ben_gewinde = nullptr;
    QLabel* label_17 = nullptr;
    QComboBox* cob_ben_spitze = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label_18 = nullptr;
    VARNSpinBox* sb_ben_d = nullptr;
    QLabel* label_19 = nullptr;
    VARNSpinBox* sb_ben_dk = nullptr;
    QLabel* label_20 = nullptr;
    VARNSpinBox* sb_ben_l = nullptr;
    QLabel* label_21 = nullptr;
    VARNSpinBox* sb_ben_d1 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QRadioButton* rb_mat_c_stahl = nullptr;
    QRadioButton* rb_mat_e_stahl = nullptr;
    QGroupBox* gb_gewinde = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* lbl_kopf = nullptr;
    QLabel* lbl_lefk_2 = nullptr; // ASSY: header "Spitze"
    QLabel* lbl_spitze = nullptr; // SPAX: header "Spitze"
    QLabel* lbl_lefk = nullptr;
    VARNSpinBox* sb_ben_lef_k = nullptr;
    QLabel* lbl_lefs = nullptr;
    VARNSpinBox* sb_ben_lef_s = nullptr;
    QGroupBox* gb_unterleg = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QRadioButton* rb_u_gepresst = nullptr; // ASSY only
    QRadioButton* rb_u_gedreht = nullptr;  // ASSY only
    QLabel* label_26 = nullptr;
    VARNSpinBox* sb_ben_du = nullptr;
    QCheckBox* cb_ben_du_auto = nullptr;

protected:
    void setup(QWidget* form, bool assy);
};

class Ui_vm_benutzer_assy : public Ui_vm_benutzer_schraube_produkt {
public:
    void setupUi(QWidget* form) { setup(form, true); }
};

class Ui_vm_benutzer_spax : public Ui_vm_benutzer_schraube_produkt {
public:
    void setupUi(QWidget* form) { setup(form, false); }
};

class Ui_vm_benutzer_klammer {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* gb_frei = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label_36 = nullptr;
    VARNSpinBox* sb_d = nullptr;
    QLabel* lbl_br_dk = nullptr;
    VARNSpinBox* sb_br = nullptr;
    QLabel* label_41 = nullptr;
    VARNSpinBox* sb_l = nullptr;
    QLabel* label_43 = nullptr;
    VARNSpinBox* sb_lef = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    VARNSpinBox* sb_winkel_faser = nullptr;
    QLabel* label_2 = nullptr;
    void setupUi(QWidget* form);
};

class Ui_vm_benutzer_schraube {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* gb_frei = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label_32 = nullptr;
    VARNSpinBox* sb_frei_schraube_d = nullptr;
    QLabel* label_33 = nullptr;
    VARNSpinBox* sb_frei_schraube_dk = nullptr;
    QLabel* label_34 = nullptr;
    VARNSpinBox* sb_frei_schraube_l = nullptr;
    QLabel* label_35 = nullptr;
    VARNSpinBox* sb_frei_schraube_d1 = nullptr;
    QLabel* label_38 = nullptr;
    VARNSpinBox* sb_frei_schraube_lef = nullptr;
    QGroupBox* gb_unterlegscheibe = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* label_40 = nullptr;
    VARNSpinBox* sb_frei_schraube_du = nullptr;
    QCheckBox* cb_frei_schraube_du_auto = nullptr;
    void setupUi(QWidget* form);
};

class Ui_vm_spax_assy {
public:
    QHBoxLayout* horizontalLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QRadioButton* rb_Kohlenstoffstahl = nullptr;
    QRadioButton* rb_rostfrei = nullptr;
    QGroupBox* gb_unterlegscheibe = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label_40 = nullptr;
    VARNSpinBox* sb_frei_du = nullptr;
    QCheckBox* cb_frei_du_auto = nullptr;
    QRadioButton* rb_u_gepresst = nullptr;
    QRadioButton* rb_u_gedreht = nullptr;
    void setupUi(QWidget* form);
};

class Ui_vm_unterleg {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* gb_unterlegscheibe = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label_40 = nullptr;
    VARNSpinBox* sb_du = nullptr;
    QCheckBox* cb_du_auto = nullptr;
    void setupUi(QWidget* form);
};

class Ui_vm_duebel {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* groupBox = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    QComboBox* cob_bolzen = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* cob_guete_bolzen = nullptr;
    QGroupBox* gb_unterlegscheibe = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label_40 = nullptr;
    VARNSpinBox* sb_du = nullptr;
    QCheckBox* cb_du_auto = nullptr;
    void setupUi(QWidget* form);
};

class Ui_vm_erg_widerstand {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* gb_erg_widerstand = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label_5 = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* lbw_FvRk = nullptr;
    QLabel* lbw_FvRd = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* lbw_FaxRk = nullptr;
    QLabel* lbw_FaxRd = nullptr;
    QLabel* lb_druck = nullptr;
    QLabel* lbw_FvRk_druck = nullptr;
    QLabel* lbw_FvRd_druck = nullptr;
    QLabel* lb_message = nullptr;
    void setupUi(QWidget* form);
};

class Ui_vm_erg_duebel {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* gb_erg_duebel = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* lbw_FvRk_db = nullptr;
    QLabel* lbw_FvRd_db = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* lbw_FvRk_bo = nullptr;
    QLabel* lbw_FvRd_bo = nullptr;
    QLabel* lb_druck = nullptr;
    QLabel* lbw_FvRk_su = nullptr;
    QLabel* lbw_FvRd_su = nullptr;
    QLabel* lbw_FaxRd = nullptr;
    QLabel* label_5 = nullptr;
    QLabel* lbw_FaxRk = nullptr;
    void setupUi(QWidget* form);
};

class Ui_vm_erg_abstand {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* gb_erg_abstand = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* label_5 = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* lbl_sh = nullptr;
    QLabel* lbw_a1_sh = nullptr;
    QLabel* lbw_a2_sh = nullptr;
    QLabel* lbw_a3t_sh = nullptr;
    QLabel* lbw_a4t_sh = nullptr;
    QLabel* lbw_a3c_sh = nullptr;
    QLabel* lbw_a4c_sh = nullptr;
    QLabel* lbl_mh = nullptr;
    QLabel* lbw_a1_mh = nullptr;
    QLabel* lbw_a2_mh = nullptr;
    QLabel* lbw_a3t_mh = nullptr;
    QLabel* lbw_a4t_mh = nullptr;
    QLabel* lbw_a3c_mh = nullptr;
    QLabel* lbw_a4c_mh = nullptr;
    void setupUi(QWidget* form);
};

class Ui_vm_erg_fehler {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* gb_fehler = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QLabel* lb_fehler = nullptr;
    void setupUi(QWidget* form);
};

namespace Ui {
class vm_benutzer_nagel : public Ui_vm_benutzer_nagel {};
class vm_benutzer_sondernagel : public Ui_vm_benutzer_sondernagel {};
class vm_benutzer_assy : public Ui_vm_benutzer_assy {};
class vm_benutzer_spax : public Ui_vm_benutzer_spax {};
class vm_benutzer_klammer : public Ui_vm_benutzer_klammer {};
class vm_benutzer_schraube : public Ui_vm_benutzer_schraube {};
class vm_spax_assy : public Ui_vm_spax_assy {};
class vm_unterleg : public Ui_vm_unterleg {};
class vm_duebel : public Ui_vm_duebel {};
class vm_erg_widerstand : public Ui_vm_erg_widerstand {};
class vm_erg_duebel : public Ui_vm_erg_duebel {};
class vm_erg_abstand : public Ui_vm_erg_abstand {};
class vm_erg_fehler : public Ui_vm_erg_fehler {};
} // namespace Ui

#endif
