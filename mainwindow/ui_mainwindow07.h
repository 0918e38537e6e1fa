#ifndef KARN07_MAINWINDOW_UI_MAINWINDOW07_H
#define KARN07_MAINWINDOW_UI_MAINWINDOW07_H

// The form of the main window, written by hand in the shape uic gives a
// form: one member per object, named like the object, setupUi builds the
// tree, retranslateUi sets the texts.

#include "core/widgets/varnspinbox.h"
#include "mainwindow/ergebnisanzeige.h"
#include "core/widgets/rollflaeche.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpacerItem>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWidget>

class Ui_MainWindow07 {
public:
    QAction* actionNationalerAnhang;
    QAction* actionDruckvorschau;
    QAction* actionDrucken;
    QAction* actionDaten_sichern;
    QAction* actionHilfe;
    QAction* actionEnde;
    QAction* actionCalculation;
    QAction* actionEinstellungen;
    QAction* actionSchnittgr_import;
    QAction* action_sys;
    QAction* actionPlanexport;

    QWidget* centralwidget;
    QVBoxLayout* verticalLayout_3;
    QSplitter* splitter;
    QTabWidget* tabWidget;

    // Tab "System".
    QWidget* tab_typ;
    // Each page's content (the widget that carries the page's layout) lies
    // in a scroll area on the page.
    Rollflaeche* sa_typ;
    QWidget* wd_typ;
    QVBoxLayout* verticalLayout_8;
    QGroupBox* gb_verbindung;
    QHBoxLayout* horizontalLayout_6;
    QGridLayout* gridLayout_6;
    QComboBox* cob_anschlusstyp;
    QComboBox* cob_blech_mat;
    QComboBox* cob_blech_guete;
    QComboBox* cob_lochblech_hersteller;
    QComboBox* cob_lochblech_id;
    QFormLayout* formLayout_5;
    QCheckBox* cb_blech_einrueck;
    VARNSpinBox* sb_blech_einrueck;
    QLabel* lb_lochblech_alfa;
    VARNSpinBox* sb_lochblech_alfa;
    QFormLayout* formLayout_6;
    QLabel* label_4;
    VARNSpinBox* sb_blech_t;
    QLabel* lb_blech_faserwinkel;
    VARNSpinBox* sb_blech_faserwinkel;
    QGridLayout* gridLayout_7;
    QComboBox* cob_blech_form;
    QFormLayout* formLayout_7;
    QLabel* lb_blech_b;
    VARNSpinBox* sb_blech_b;
    QLabel* lb_blech_h;
    VARNSpinBox* sb_blech_h;
    QFormLayout* formLayout_8;
    QLabel* lb_blech_dx;
    VARNSpinBox* sb_blech_dx;
    QLabel* lb_blech_dz;
    VARNSpinBox* sb_blech_dz;
    QWidget* widget_2;
    QVBoxLayout* verticalLayout_7;
    QLabel* label_7;
    QHBoxLayout* horizontalLayout_5;
    QCheckBox* cb_eq_all_mat;
    QCheckBox* cb_eq_all_vm;
    QGridLayout* gridLayout_2;

    QGroupBox* gb_gurt;
    QComboBox* cob_holzart_gurt;
    QComboBox* cob_holzguete_gurt;
    QLabel* label_5;
    VARNSpinBox* sb_t_gurt;
    QLabel* label_31;
    VARNSpinBox* sb_b_gurt;
    QLabel* label_32;
    VARNSpinBox* sb_alfa_gurt;
    QLabel* lb_blech_l_gurt;
    VARNSpinBox* sb_blech_l_gurt;
    QCheckBox* cb_gurt_biegestab;
    QCheckBox* cb_gurt_druckstab;
    QCheckBox* cb_gurt_zugstab;
    QCheckBox* cb_gurt_zweiteilig;
    QComboBox* cob_gurt_seitig;
    QPushButton* pb_vmGurtLi;
    QPushButton* pb_vmGurtRe;

    QGroupBox* gb_stiel;
    QComboBox* cob_holzart_stiel;
    QComboBox* cob_holzguete_stiel;
    QLabel* label_12;
    VARNSpinBox* sb_t_stiel;
    QLabel* label_13;
    VARNSpinBox* sb_b_stiel;
    QLabel* label_3;
    VARNSpinBox* sb_alfa_stiel;
    QLabel* lb_blech_l_stiel;
    VARNSpinBox* sb_blech_l_stiel;
    QCheckBox* cb_stiel_biegestab;
    QCheckBox* cb_stiel_druckstab;
    QCheckBox* cb_stiel_zugstab;
    QPushButton* pb_vmStiel;

    QGroupBox* gb_diag_li;
    QComboBox* cob_holzart_diag_li;
    QComboBox* cob_holzguete_diag_li;
    QLabel* label_28;
    VARNSpinBox* sb_t_diag_li;
    QLabel* label_29;
    VARNSpinBox* sb_b_diag_li;
    QLabel* label_35;
    VARNSpinBox* sb_alfa_diag_li;
    QLabel* lb_blech_l_diag_li;
    VARNSpinBox* sb_blech_l_diag_li;
    QCheckBox* cb_diag_li_biegestab;
    QCheckBox* cb_diag_li_druckstab;
    QCheckBox* cb_diag_li_zugstab;
    QPushButton* pb_vmDiagLi;

    QGroupBox* gb_diag_re;
    QComboBox* cob_holzart_diag_re;
    QComboBox* cob_holzguete_diag_re;
    QLabel* label_25;
    VARNSpinBox* sb_t_diag_re;
    QLabel* label_26;
    VARNSpinBox* sb_b_diag_re;
    QLabel* label_39;
    VARNSpinBox* sb_alfa_diag_re;
    QLabel* lb_blech_l_diag_re;
    VARNSpinBox* sb_blech_l_diag_re;
    QCheckBox* cb_diag_re_biegestab;
    QCheckBox* cb_diag_re_druckstab;
    QCheckBox* cb_diag_re_zugstab;
    QPushButton* pb_vmDiagRe;

    // Tab "Schnittgrößen".
    QWidget* tab_schnittgroessen;
    Rollflaeche* sa_schnittgroessen;
    QWidget* wd_schnittgroessen;
    QVBoxLayout* verticalLayout_9;
    QTreeView* tv_lasten;
    QPushButton* pb_last_new;
    QPushButton* pb_last_delete_all;

    // Tab "Nachweise".
    QWidget* tab_hoelzer;
    Rollflaeche* sa_hoelzer;
    QWidget* wd_hoelzer;
    QVBoxLayout* verticalLayout_11;
    QGroupBox* groupBox;
    QHBoxLayout* horizontalLayout_nkl;
    QRadioButton* rb_nkl1;
    QRadioButton* rb_nkl2;
    QRadioButton* rb_nkl3;
    QGroupBox* gb_nachweise_2;
    QVBoxLayout* verticalLayout_nachweise;
    QCheckBox* cb_nw_staebe;
    QCheckBox* cb_mit_kh;
    QCheckBox* cb_nw_blech;
    QLabel* lbl_msg_nw_blech;
    QLabel* lbl_dens_1;
    QLabel* lbl_dens_2;
    QSlider* sl_blech_density;
    QLabel* lbl_dens_3;
    QCheckBox* cb_fem_auto;
    QLabel* lb_limit_fem_loch;
    VARNSpinBox* sb_limit_fem_loch;
    QPushButton* pb_fem_default;
    QLabel* lb_fem_smooth;
    VARNSpinBox* sb_fem_smooth;
    QCheckBox* cb_fem_loch_last;
    VARNSpinBox* sb_fem_min;
    VARNSpinBox* sb_fem_max;
    QCheckBox* cb_Zuganschluss;
    QRadioButton* rb_zug_NA1;
    QRadioButton* rb_zug_NA4;
    QCheckBox* cb_nw_verbindungsmittel;
    QRadioButton* rb_verf_vereinfacht;
    QRadioButton* rb_verf_genau;
    QRadioButton* rb_verf_bemessung;
    QButtonGroup* buttonGroup_3;
    ErgebnisGruppe* gb_ergebnisse;

    // Tab "FEM-Blech".
    QWidget* tab_blech;
    Rollflaeche* sa_blech;
    QWidget* wd_blech;
    QVBoxLayout* vl_blechfem;
    QGridLayout* gridLayout_5;
    QLabel* label_8;
    QLabel* label;
    QLabel* label_6;
    QFrame* fr_fem_scala;
    QGridLayout* gridLayout_4;
    QLabel* lbl_fem_min;
    QLabel* lbl_fem_einheit;
    QLabel* lbl_fem_max;
    QLabel* lbl_fem_scala;
    QComboBox* cob_blech_ergtyp;
    QComboBox* cob_blech_lf;
    QComboBox* cob_blech_sni;
    QSpacerItem* verticalSpacer_blechfem;

    // View panel, in its scroll area.
    Rollflaeche* sa_rechts;
    QWidget* layoutWidget;
    QVBoxLayout* vl_rechts;
    QWidget* wd_zoom_buttons;
    QHBoxLayout* horizontalLayout;
    QPushButton* btnImageFitWand;
    QPushButton* btnImageZoomInWand;
    QPushButton* btnImageZoomOutWand;
    QLabel* lbl_snidef_text;
    QFrame* fr_right;
    QHBoxLayout* hl_opengl;
    QSpacerItem* horizontalSpacer_opengl;
    QSlider* rotZSlider;
    QHBoxLayout* horizontalLayout_14;
    QCheckBox* cb_show_allowd_vm_area;
    QSlider* rotXSlider;
    QLabel* lbl_rotXSlider;
    QSlider* rotYSlider;
    QHBoxLayout* horizontalLayout_15;
    QLabel* lbl_holz;
    QSlider* sld_holz;
    QLabel* lbl_blech;
    QSlider* sld_blech;

    QToolBar* toolBar;

    void setupUi(QMainWindow* MainWindow07);
    void retranslateUi(QMainWindow* MainWindow07);
};

namespace Ui {
class MainWindow07 : public Ui_MainWindow07 {};
}

#endif
