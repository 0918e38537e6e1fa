#ifndef KARN07_FASTENERDIALOGS_VMGEMEINSAM_H
#define KARN07_FASTENERDIALOGS_VMGEMEINSAM_H

// What the fastener dialog of a member and the fastener dialog of
// perforated plates share: the transfer between the member record and the
// input panels, the names of the user-defined screws, the wrapping of note
// texts and the connection of every input widget to the immediate check.

#include "model/karn07data.h"
#include "fastenerdialogs/vmpanels.h"

#include <QString>

class QAbstractButton;
class QComboBox;
class QFont;
class QObject;

// The input panels of a dialog; the perforated-plate dialog has no staple,
// washer and connector panel (null).
struct VM_PANELS {
    VM_BEN_NAGEL* nagel = nullptr;
    VM_BEN_SONDERNAGEL* sondernagel = nullptr;
    VM_BEN_ASSY* assy = nullptr;
    VM_BEN_SPAX* spax = nullptr;
    VM_BEN_KLAMMER* klammer = nullptr;
    VM_BEN_SCHRAUBE* schraube = nullptr;
    VM_SPAX_ASSY* spax_assy = nullptr;
    VM_UNTERLEG* unterleg = nullptr;
    VM_DUEBEL* duebel = nullptr;
};

// Text wrapped at blanks: a line takes the next word while its length
// plus that word's stays below breite; every line ends with "\n". Two
// blanks in a row give an empty word. An empty text stays empty.
QString umbrechen(const QString& text, int breite);

// An 8-bit text of the design library read as Latin-1, with the
// program's own glyphs (umlauts at the DOS positions, the relation and
// Greek signs) turned into their characters.
QString glyphen_text(const char* text);

// Checks the button when the field equals n (and leaves it otherwise, as
// an exclusive choice does).
void setze_gleich(QAbstractButton* b, int feld, int n);
// Selects the item whose data is the value, or the item at ersatz.
void waehle_daten(QComboBox* c, int wert, int ersatz);

// Head, thread and tip names of both product lines, in the order of the
// stored indices; the combo boxes take the given font.
void fill_schrauben_namen(Ui_vm_benutzer_schraube_produkt& assy,
                          Ui_vm_benutzer_schraube_produkt& spax, const QFont& font);

// The grades of screws and bolts (FK 3.6 to 8.8, S235 to S355, "fuk frei")
// and of dowels (S235 to S355), each carrying its grade code.
void fill_guete_listen(QComboBox* schrauben, QComboBox* stabduebel);

// Connects the change signal of every input widget of the application
// (every widget with a readable user property that notifies) to the slot
// of the dialog, except the button boxes.
void verbinde_alle_eingaben(QObject* dialog, const char* slot);

// A user-defined screw into its panel and back. The name is the 8-bit
// name field, blank-padded to its 26 characters; the washer kind belongs
// to the ASSY panel only.
void produkt_in_panel(Ui_vm_benutzer_schraube_produkt& ui, const SCHRAUBE_PRODUKT& p, bool assy);
void panel_in_produkt(const Ui_vm_benutzer_schraube_produkt& ui, SCHRAUBE_PRODUKT& p, bool assy);
// The name field from a text: converted to 8-bit, cut at 26 characters,
// padded with blanks.
void setze_produkt_name(SCHRAUBE_PRODUKT& p, const QString& name);

// The panel fields of the member (user-defined nail, special nail, staple,
// wood screw, the washers and the class of a special nail) into the panels
// and back. klassen_knoepfe chooses the radio buttons of the special-nail
// class (fastener dialog) instead of its combo boxes.
void stab_in_panels(KARN07_STAB& s, const VM_PANELS& p, bool klassen_knoepfe);
void panels_in_stab(KARN07_STAB& s, const VM_PANELS& p, bool klassen_knoepfe);

#endif
