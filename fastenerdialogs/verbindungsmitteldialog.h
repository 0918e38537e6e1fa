#ifndef KARN07_FASTENERDIALOGS_VERBINDUNGSMITTELDIALOG_H
#define KARN07_FASTENERDIALOGS_VERBINDUNGSMITTELDIALOG_H

// The fastener dialog of one member of the node: fastener type and
// product, user-defined fastener geometry in the input panels, the
// arrangement of the fasteners, the design options, and the verification
// of the member's fasteners at every edit in the result panels.
//
// The main window builds one per member and keeps it for the whole run;
// show_stab loads a member (and opens the dialog). The dialog edits the
// member's fastener block in place; Cancel, Escape and closing the window
// write back the copy taken when the member was shown.

#include "model/karn07data.h"
#include "fastenerdialogs/ui_verbindungsmitteldialog.h"
#include "fastenerdialogs/vmgemeinsam.h"
#include "fastenerdialogs/vmpanels.h"

#include <QDialog>
#include <QString>

#include <vector>

class QResizeEvent;
class QShowEvent;
struct VM_ERGEBNIS;

class VerbindungsmittelDialog : public QDialog {
    Q_OBJECT
public:
    VerbindungsmittelDialog();
    ~VerbindungsmittelDialog() override;

    // Loads the member into the widgets; with nur_laden 0 also completes
    // the derived inputs, shows the dialog and verifies.
    void show_stab(KARN07_STAB* stab, KARN07_BLECH* blech, int nur_laden);
    // Record to widgets.
    void data2maske(KARN07_STAB* stab, KARN07_BLECH* blech);
    // Widgets to record: 0 without a member, else 1.
    int maske2stab(KARN07_STAB* stab, KARN07_BLECH* blech);
    // Adapts the form to a fastener type and restores diameter and length.
    void show_vm_typ(int vm_typ, int d_pos, int l_pos);

    void set_a3_enabled(bool an);
    void set_vm_enabled(bool an);

    // The fastener diameter in use (mm).
    double get_vm_d();
    // The plain note of a design-library code, wrapped at blanks into lines
    // shorter than breite; each line ends with a line break.
    static QString get_hinweistext(int code, int breite);
    static QString append_mm(const QString& text, const char* mm);

    // The minimum spacings of both joined parts for a force-to-grain angle
    // in degrees.
    void cal_min_abstaende(VM_ERGEBNIS& erg, double winkel);

    static QString read_css_files();
    void apply_css(const QString& text);

    // The type code of the current item of cob_vm_method; while it has none
    // (a stored code the list does not offer) the type the form shows.
    int aktueller_typ() const;

    // The rules shared with the dialog of perforated plates
    // (fastenerdialogs/vmdialog_logik.h) see this dialog through these.
    static constexpr bool LOCHBLECH = false;
    VM_PANELS panels() const;
    std::vector<QWidget*> alle_panels() const;
    void zeige_connector_bild(int typ);

    Ui_VerbindungsmittelDialog ui;
    QString style_text;
    VM_BEN_NAGEL* vm_ben_nagel = nullptr;
    VM_BEN_ASSY* vm_ben_assy = nullptr;
    VM_BEN_SPAX* vm_ben_spax = nullptr;
    VM_BEN_KLAMMER* vm_ben_klammer = nullptr;
    VM_BEN_SCHRAUBE* vm_ben_schraube = nullptr;
    VM_SPAX_ASSY* vm_spax_assy = nullptr;
    VM_UNTERLEG* vm_unterleg = nullptr;
    VM_BEN_SONDERNAGEL* vm_ben_sondernagel = nullptr;
    VM_DUEBEL* vm_duebel = nullptr;
    VM_ERG_DUEBEL* vm_erg_duebel = nullptr;
    VM_ERG_WIDERSTAND* vm_erg_widerstand = nullptr;
    VM_ERG_ABSTAND* vm_erg_abstand = nullptr;
    VM_ERG_FEHLER* vm_erg_fehler = nullptr;
    KARN07_STAB* stab = nullptr;
    KARN07_BLECH* blech = nullptr;
    VERBINDUNGSMITTEL* vm = nullptr;
    // The edited block of the member as it was when it was shown.
    KARN07_STAB stab_sicherung;

    // The one-time grade selection of dowels and bolts, shared by all
    // fastener dialogs of the run.
    static bool duebel_guete_gesetzt;
    static bool bolzen_guete_gesetzt;
    // The states of the two predrilling boxes after the last click on them.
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
    void accepted_hide();
    void fill_cb_vm_l(int index);
    void set_auto_unterleg();
    void set_spax_benutzer();
    void set_assy_benutzer();
    void set_geharzt();
    void set_fuk_guete();
    void set_frei_l();
    void set_min_a1();
    void set_min_a2();
    void set_min_a3();
    void set_min_a1_gruppe();
    void set_cob_blech_duebel();
    void enable_duebel_bolzen();
    void check_benutzerdefiniert();
    void check_vorgebohrt();
    void uncheck_vorgebohrt();
    void uncheck_vorgebohrt_12_8_1_8();
    void display_nachweise();

protected:
    // The dialog fits its screen: its form scrolls where the screen is
    // smaller, and it stays on the screen when a type makes it larger.
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The type shown by show_vm_typ; it governs the slots while the type
    // combo box has no current item (a stored code it does not offer).
    int angezeigter_typ = 0;
};

#endif
