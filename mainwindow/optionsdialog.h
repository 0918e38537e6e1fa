#ifndef KARN07_MAINWINDOW_OPTIONSDIALOG_H
#define KARN07_MAINWINDOW_OPTIONSDIALOG_H

// The dialog "Einstellungen": screen fonts and colours, the decimals of the
// load table, the import options and the print options of the report.

#include <QDialog>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QSpinBox;
class Rollflaeche;

// The style sheets of the program folder, "varn.css" then "karn07.css".
QString Lies_Css_Dateien();

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    OptionsDialog();
    ~OptionsDialog() override;

    QString read_css_files();
    void apply_css(const QString& text);
    void reapply_css();
    void init_css();

    QString css_text;
    // The form scrolls in sa_optionen where the screen is smaller than the
    // dialog; the button box stays below it.
    Rollflaeche* sa_optionen;
    QFrame* Frameopt;
    QDialogButtonBox* buttonBox;
    QGroupBox* groupBox_17;
    QPushButton* pb_bildschirmfont;
    QPushButton* pb_tabellenfont;
    QPushButton* pb_font_default;
    QPushButton* pb_color_system;
    QSpinBox* sb_nk_sni;
    QGroupBox* groupBox_3;
    QCheckBox* cb_import_mat;
    QCheckBox* cb_import_geo;
    QGroupBox* groupBox_14;
    QGroupBox* groupBox_4;
    QCheckBox* cb_koor_vm;
    QGroupBox* gb_grafik;
    QCheckBox* cb_masstab_optimal;
    QDoubleSpinBox* sb_graf_breite;
    QDoubleSpinBox* sb_graf_hoehe;
    QCheckBox* cb_Ansicht_plus;
    QCheckBox* cb_skizze_randabstaende;
    QCheckBox* cb_skizze_snidef;
    QGroupBox* groupBox;
    QRadioButton* rb_sni_massgebend;
    QRadioButton* rb_sni_alle;
    QButtonGroup* buttonGroup;
    QCheckBox* cb_nw_vm_ausfuhrlich;
    QGroupBox* groupBox_2;
    QCheckBox* cb_blech_verf;
    QCheckBox* cb_blech_norm;
    QCheckBox* cb_blech_span;
    QCheckBox* cb_blech_ausn;
    QCheckBox* cb_blech_verf_g;
    QCheckBox* cb_blech_norm_g;
    QCheckBox* cb_blech_span_g;
    QCheckBox* cb_blech_ausn_g;
    QCheckBox* cb_blech_verf_t;
    QCheckBox* cb_blech_norm_t;
    QCheckBox* cb_blech_span_t;
    QCheckBox* cb_blech_ausn_t;

public slots:
    void show_options();
    void storedata();
    void init_input();
    void show_helpview();
    void set_blech_activity();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool verbunden = false;
};

#endif
