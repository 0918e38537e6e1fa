#ifndef KARN07_FASTENERDIALOGS_LOCHBLECH_VM_DIALOG_H
#define KARN07_FASTENERDIALOGS_LOCHBLECH_VM_DIALOG_H

// The fastener dialog of one member on a perforated plate: the fastener
// block of the member dialog, with diameters bounded by the plate's holes,
// and instead of rows and columns the view of the holes inside the
// member's fastener area, which the user fills and clears with the buttons
// and the mouse. Cancel, Escape and closing the window give the member
// back its fastener block and its filled holes.

#include "model/karn07data.h"
#include "fastenerdialogs/ui_lochblech_vm_dialog.h"
#include "fastenerdialogs/vmgemeinsam.h"
#include "fastenerdialogs/vmpanels.h"

#include <QDialog>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPolygonF>
#include <QString>
#include <QVector>

#include <vector>

class QCloseEvent;
class QResizeEvent;
class QShowEvent;

class Lochblech_vm_Dialog : public QDialog {
    Q_OBJECT
public:
    Lochblech_vm_Dialog();
    ~Lochblech_vm_Dialog() override;

    void show_stab(KARN07_STAB* stab, KARN07_BLECH* blech, int nur_laden);
    void data2maske(KARN07_STAB* stab, KARN07_BLECH* blech, int nur_laden);
    int maske2stab(KARN07_STAB* stab, KARN07_BLECH* blech);
    void show_vm_typ(int vm_typ, int d_pos, int l_pos);
    void set_vm_enabled(bool an);

    // The drawn size of a filled hole: the head diameter of the fastener.
    double get_vm_d();
    // The full note of a design-library code with the program's glyphs,
    // wrapped at blanks into lines shorter than breite.
    static QString get_hinweistext(int code, int breite);

    void plot_lochblech();
    void update_selection_buttons(KARN07_STAB* stab);

    static QString read_css_files();
    void apply_css(const QString& text);

    int aktueller_typ() const;
    // The largest usable diameter (hole diameter - 1 mm); -1 when the
    // plate type is not in the catalogue.
    double max_durchmesser() const;

    // What the shared rules (vmdialog_logik.h) see of this dialog.
    static constexpr bool LOCHBLECH = true;
    VM_PANELS panels() const;
    std::vector<QWidget*> alle_panels() const;

    Ui_Lochblech_vm_Dialog ui;
    QString style_text;
    VM_BEN_NAGEL* vm_ben_nagel = nullptr;
    VM_BEN_ASSY* vm_ben_assy = nullptr;
    VM_BEN_SPAX* vm_ben_spax = nullptr;
    VM_BEN_SCHRAUBE* vm_ben_schraube = nullptr;
    VM_SPAX_ASSY* vm_spax_assy = nullptr;
    VM_BEN_SONDERNAGEL* vm_ben_sondernagel = nullptr;
    VM_ERG_WIDERSTAND* vm_erg_widerstand = nullptr;
    VM_ERG_FEHLER* vm_erg_fehler = nullptr;
    KARN07_STAB* stab = nullptr;
    KARN07_BLECH* blech = nullptr;
    QPolygonF vm_bereich;
    VERBINDUNGSMITTEL* vm = nullptr;
    QGraphicsScene* scene = nullptr;
    QVector<QGraphicsItem*> loch_items;
    // The member as it was when it was shown: its edited block, its holes
    // and its filled holes.
    KARN07_STAB sicherung;
    std::vector<LOCHBLECH_LOCH> sicherung_loecher;
    std::vector<int> sicherung_auswahl;

    // The states of the two predrilling boxes after the last click, shared
    // by the five dialogs of perforated plates.
    static bool letzter_stand_vorgebohrt;
    static bool letzter_stand_vorgebohrt_dkern;

signals:
    void valueChanged();
    void abbruch();

public slots:
    void shrink();
    void maske2data();
    void switch_method();
    void show_helpview();
    void abbruch_hide();
    void fill_cb_vm_l(int index);
    void set_auto_unterleg();
    void set_spax_benutzer();
    void set_assy_benutzer();
    void set_fuk_guete();
    void set_frei_l();
    void check_benutzerdefiniert();
    void check_vorgebohrt();
    void uncheck_vorgebohrt();
    void uncheck_vorgebohrt_12_8_1_8();
    void check_fill_strategie();
    void mouse_selection_fill();
    void mouse_selection_delete();
    void mouse_selection_add();
    void mouse_selection_sub();
    void mouse_selection_substitute();
    void mouse_selection_invert();
    void set_anzahl_vm();
    void display_nachweise();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Fits the dialog to its screen: its columns scroll where the screen
    // is smaller.
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // One selection action: the flag of hole i from its selection and its
    // flag, then the lists, the view and the signal.
    template <typename F> void auswahl(F neu);
    // The node of the member (the one model), null for another plate.
    KARN07_KNOTEN* knoten() const;
    // Centres the shown dialog over the window it was opened from, wholly
    // on the screen.
    void auf_den_bildschirm();
    int angezeigter_typ = 46;
};

#endif
