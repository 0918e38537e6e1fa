#ifndef KARN07_MAINWINDOW_MAINWINDOW07_H
#define KARN07_MAINWINDOW_MAINWINDOW07_H

// The main window: the form of the node, the load table, the result rows,
// the views of the node and of the plate results, and the dialogs of the
// window. The form is the master of the input; maske2data moves it into the
// model object before every use of the model.

#include "model/karn07data.h"
#include "mainwindow/ui_mainwindow07.h"

#include <QColor>
#include <QMainWindow>
#include <QModelIndex>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class BlechFem;
class ExitDialog;
class Lochblech_vm_Dialog;
class OptionsDialog;
class QCloseEvent;
class QGraphicsPolygonItem;
class QGraphicsScene;
class QGraphicsView;
class QGridLayout;
class QLabel;
class QProgressBar;
class QShowEvent;
class QStandardItem;
class QStandardItemModel;
class QWheelEvent;
class SpinBoxDelegate;
class VerbindungsmittelDialog;
class varnOpenGLWidget;

// Room of the result rows; rows 0 to 15 exist.
constexpr int ERGEBNIS_ZEILEN_PLATZ = 20;
constexpr int ERGEBNIS_ZEILEN = 16;

class MainWindow07 : public QMainWindow {
    Q_OBJECT
public:
    MainWindow07();
    ~MainWindow07() override;

    Ui_MainWindow07 ui;
    OptionsDialog* optionen_dialog = nullptr;
    ExitDialog* ende_dialog = nullptr;
    VerbindungsmittelDialog* vm_dialog[ANZAHL_STAEBE] = {};
    Lochblech_vm_Dialog* lochblech_vm_dialog[ANZAHL_STAEBE] = {};
    QColor color_system;
    BlechFem* blech_fem = nullptr;
    int einpassen_offen = 0;
    QString css_text;
    double zoom_faktor = 1.0;
    QColor color_green, color_red, color_yellow;
    QGridLayout* ergebnis_layout = nullptr;
    QLabel* ergebnis_name[ERGEBNIS_ZEILEN_PLATZ] = {};
    QProgressBar* ergebnis_balken[ERGEBNIS_ZEILEN_PLATZ] = {};
    QLabel* ergebnis_prozent[ERGEBNIS_ZEILEN_PLATZ] = {};
    QString css_balken_gruen, css_balken_rot;
    QString css_label_gruen, css_label_rot;
    QStringList kled_namen;
    QStandardItemModel* lasten_model = nullptr;
    SpinBoxDelegate* delegate_nd = nullptr;
    SpinBoxDelegate* delegate_vd = nullptr;
    SpinBoxDelegate* delegate_md = nullptr;
    SpinBoxDelegate* delegate_kmod = nullptr;
    varnOpenGLWidget* ansicht_3d = nullptr;
    QGraphicsView* ansicht_2d = nullptr;
    QGraphicsScene* szene_2d = nullptr;
    QLabel* lbl_snidef_pic = nullptr;
    // What the form changed of the project file on opening, one line per
    // field ("field: old → new"); shown once after the window is shown.
    QStringList geaendert_beim_oeffnen;
    void aenderungen_zeigen();
    // The member as it stood before its fastener dialog opened (vm_offen:
    // its number while the dialog is open, else -1). What the dialog's
    // rules changed on opening is told in the note "geändert beim Öffnen"
    // over the dialog, and Ok marks the input as changed only where the
    // member's input differs from it. While the dialog fills its form on
    // opening, its widgets' signals mark nothing (markierung_ruht).
    KARN07_STAB vm_vor_dem_oeffnen;
    int vm_offen = -1;
    bool markierung_ruht = false;
    QStringList vm_dialog_aenderungen() const;
    void vm_dialog_geoeffnet();
    void vm_dialog_uebernommen(int k);
    // The catalogues the program could not read at its start, named once
    // after the window is shown.
    void kataloge_zeigen();

    // The two parts that member k's fasteners join, from the form.
    int get_holzart(int k) const;
    int get_blech_material() const;
    int get_blech_guete() const;
    int get_holzguete_index(int k) const;
    int get_material_teil1(int k) const;
    int get_material_teil2(int k) const;
    int get_guete_teil1(int k) const;
    int get_guete_teil2(int k) const;
    double get_dicke_teil1(int k) const;
    double get_dicke_teil2(int k) const;
    QCheckBox* get_cb_biegestab(int k) const;
    QCheckBox* get_cb_druckstab(int k) const;

    void maske2Last_stabdaten(KNOTEN_SCHNITTGROESSEN& last);
    // Before stored or imported combinations enter the load table: where
    // the table's rules would set a non-zero force to 0 (tension of a
    // compression member, moments and shear forces of a member that is not
    // a bending member), asks once with the box's own question, naming
    // member, combination and force; on "nein" the member's box gives way
    // as it does when clicked, so the forces stay.
    void gespeicherte_kraefte_pruefen(const std::vector<KNOTEN_SCHNITTGROESSEN>& lasten);
    void fill_combo_default(QComboBox* combo);
    static QStringList fill_holzguete_liste(int art);
    static void fill_cob_holzguete_stab(QComboBox* combo, int art);
    void enable_blech_material_items();
    QString read_css_files();
    void apply_css(const QString& text);
    void reapply_css();
    void connect_signals();
    void connect_2d_view();
    void connect_3d_view();
    // Wires the 2D view again after its widgets were rebuilt; nothing
    // without a 2D view.
    void reconnect_2d_view();
    // The note for a fastener grid that does not fit: typ 1 or 3 too many
    // columns, 2 or 4 too many rows, otherwise empty. With breite above 1
    // the text is broken into lines shorter than breite characters, each
    // ended by a line feed.
    QString vm_raster_meldung(int typ, int breite) const;
    // Why the calculation cannot run, in the action's tool tip and the
    // result group's title; nothing there when the list is empty.
    void zeige_grund_berechnung(const QStringList& gruende);
    QString titel_berechnung;
    // The title of the result group, with room above the rows for it.
    void setze_titel_ergebnisse(const QString& titel);
    // Result row i as the row of a check that could not be carried out,
    // showing text across the row; an empty text makes it a plain row.
    void zeige_zeile_offen(int i, const QString& text);

public slots:
    void set_application_font();
    void set_application_default_font();
    void set_tabellen_font();
    void set_application_default_color();
    void loadSettings();
    void saveSettings();
    void set_application_color_system();
    void set_tabelle_nachkomma();
    void maske2Gurt();
    void maske2DiagLi();
    void maske2DiagRe();
    void maske2Stiel();
    void maske2Blech();
    void maske2Last();
    void maske2data();
    void refresh_plot();

private slots:
    void updateAllWidgets(QFont font);
    void show_helpview();
    void data2maske();
    void na_select_click();
    void display_nachweise(int nachweis_cal);
    void display_nachweise();
    void set_fem_default();
    void set_blechform();
    void set_lochblech_drehung();
    void set_lochblech_hersteller(int hersteller);
    void set_lochblech_hersteller();
    void set_lochblech_id(int init);
    void set_lochblech_id();
    void set_vm_nachweisverfahren();
    void fill_cob_Holzguete();
    void fill_cob_blech_sni();
    void check_actionbuttons();
    void check_density();
    void set_fem_auto();
    void check_nw_staebe();
    void check_nw_blech();
    void check_winkel();
    void show_verbindungsmittel();
    void set_anschlusstyp();
    void set_dicke_bauteile();
    void set_show_allowd_vm_area();
    void check_calculation();
    void set_snidef_pic();
    void set_gurt_seitig();
    void set_einrueck_ausrundung();
    void set_sb_blech_t();
    void plot_vm(KARN07_STAB& stab, QPen PenSolid);
    QGraphicsPolygonItem* plot_blech(QGraphicsPolygonItem* gr_blech);
    void plot_blech_loecher();
    void plot_ansicht();
    void plot_scale();
    void fitToWindowAnsicht();
    void zoomInAnsicht();
    void zoomOutAnsicht();
    void scale_ansicht(double factor);
    void newLast(KNOTEN_SCHNITTGROESSEN last);
    void newLast_click();
    void deleteLasten_click();
    void last_click(const QModelIndex& index);
    void update_last_summen(QStandardItem* item);
    void update_last_kmod(int index);
    void update_last_tview();
    void shrink();
    void schnittgroessen_import();
    void set_blechfem_window_modus();
    void tabwidgetchanged(int index);
    void change_System_2_2d();
    void change_System_2_3d();
    void change_System_2_Ansicht();
    void set_eq_all_mat();
    void set_eq_all_vm();
    void init_display_nachweise();
    void draw_fem_scala();
    int speichern();
    void Progammende(bool speichern);
    void Progammende_mit_Speichern();
    void Progammende_ohne_Speichern();
    void cheat_codes();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The import of members and load combinations from the environment.
    void import_staebe_aus_umgebung();
    // Ends an unattended run: closes every modal box, then the window,
    // without a question.
    void unattended_end();
    // A perforated plate's thickness field: greyed, with its type's thickness.
    void lochblech_dicke_zeigen();
    int unattended = 0;
    bool aenderungen_gezeigt = false;
    // The dialogs without parent; the destructor deletes them before the
    // application object goes.
    std::vector<QWidget*> parentlose_dialoge;
};

// The input fields of the node whose values differ between the model read
// from the project file and the model the form gives after opening, as
// lines "field: old → new". Values the form derives are left out.
QStringList Aenderungen_Beim_Oeffnen(const KARN07_MODELL& datei, const KARN07_MODELL& form);
// The input fields of a member (named "wer, field") that differ between the
// member before its fastener dialog opened and after, as lines
// "wer, field: old → new". Values the dialog derives, and fields that the
// calculation reads for neither state of the member, are left out.
QStringList Aenderungen_Im_VM_Dialog(const KARN07_STAB& vorher, const KARN07_STAB& nachher, const QString& wer);

// The first scale of a new 2D view for a drawing of this bounding
// rectangle: the drawing fits 400 x 500 pixels.
double Erste_Skalierung(const QRectF& rechteck);
// Whether a screen of this width (right edge minus left edge of its
// geometry) puts the tool bar at the right.
bool Kleiner_Bildschirm(int breite);
// Whether a driver's GL_VERSION text can run the 3D view: a first digit
// above 3, not OpenGL ES.
bool OpenGL_Version_Faehig(const QString& version);

#endif
