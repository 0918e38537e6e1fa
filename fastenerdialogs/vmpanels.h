#ifndef KARN07_FASTENERDIALOGS_VMPANELS_H
#define KARN07_FASTENERDIALOGS_VMPANELS_H

// The panels of the fastener dialogs. Each owns its form as the public
// member ui, through which the dialogs reach the widgets by name; a panel
// holds no logic and starts hidden.

#include "fastenerdialogs/ui_vmpanels.h"

#include <QWidget>

template <typename FORM> class VM_PANEL : public QWidget {
public:
    explicit VM_PANEL(QWidget* parent) : QWidget(parent)
    {
        ui.setupUi(this);
        hide();
    }
    FORM ui;
};

class VM_BEN_NAGEL : public VM_PANEL<Ui::vm_benutzer_nagel> {
public:
    using VM_PANEL::VM_PANEL;
};
class VM_BEN_SONDERNAGEL : public VM_PANEL<Ui::vm_benutzer_sondernagel> {
public:
    using VM_PANEL::VM_PANEL;
};
class VM_BEN_ASSY : public VM_PANEL<Ui::vm_benutzer_assy> {
public:
    using VM_PANEL::VM_PANEL;
};
class VM_BEN_SPAX : public VM_PANEL<Ui::vm_benutzer_spax> {
public:
    using VM_PANEL::VM_PANEL;
};
class VM_BEN_KLAMMER : public VM_PANEL<Ui::vm_benutzer_klammer> {
public:
    using VM_PANEL::VM_PANEL;
};
class VM_BEN_SCHRAUBE : public VM_PANEL<Ui::vm_benutzer_schraube> {
public:
    using VM_PANEL::VM_PANEL;
};
class VM_SPAX_ASSY : public VM_PANEL<Ui::vm_spax_assy> {
public:
    using VM_PANEL::VM_PANEL;
};
class VM_UNTERLEG : public VM_PANEL<Ui::vm_unterleg> {
public:
    using VM_PANEL::VM_PANEL;
};
class VM_DUEBEL : public VM_PANEL<Ui::vm_duebel> {
public:
    using VM_PANEL::VM_PANEL;
};
class VM_ERG_WIDERSTAND : public VM_PANEL<Ui::vm_erg_widerstand> {
public:
    using VM_PANEL::VM_PANEL;
};
class VM_ERG_DUEBEL : public VM_PANEL<Ui::vm_erg_duebel> {
public:
    using VM_PANEL::VM_PANEL;
};
class VM_ERG_ABSTAND : public VM_PANEL<Ui::vm_erg_abstand> {
public:
    using VM_PANEL::VM_PANEL;
};
class VM_ERG_FEHLER : public VM_PANEL<Ui::vm_erg_fehler> {
public:
    using VM_PANEL::VM_PANEL;
};

#endif
