#ifndef KARN07_IMPORT_STABIMPORT_H
#define KARN07_IMPORT_STABIMPORT_H

// The import of members and load combinations from a component of the
// environment: the internal-force selection tool gives one cut per active
// member; the bars must meet in one point and lie in one plane; their
// angles, sections and timber grades go into the main window's form (each
// group only with its import option), and the load combinations, after the
// protocol dialog, replace or extend those of the load table.
//
// The import works on the form through the object names of its widgets,
// found below the window given; what only the window can do (the template
// combination from the form, the load table's delete-all and append) it
// reaches through the calls of IMPORT_FENSTER.

#include "recordops/lastkombi.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

// Members in the order of their codes, with the names handed to the tool.
constexpr int IMPORT_STAEBE = 5;
extern const char* const import_stab_namen[IMPORT_STAEBE];

struct IMPORT_FENSTER {
    QWidget* form = nullptr;
    // A default combination filled from the form (maske2Last_stabdaten):
    // which members are active, their angles and other values.
    std::function<KNOTEN_SCHNITTGROESSEN()> last_vorlage;
    // The load table's delete-all (it asks the user) and append.
    std::function<void()> lasten_loeschen;
    std::function<void(const KNOTEN_SCHNITTGROESSEN&)> last_anfuegen;
    // Runs once before the combinations are appended, with all of them.
    std::function<void(const std::vector<KNOTEN_SCHNITTGROESSEN>&)> lasten_pruefen;
};

// Category and grade index of the program for a material code of the
// environment; the grade stays as preset for code 0. Returns 1 when the
// code is none the program knows and C24 of softwood was taken (codes 1 to
// 14, the sorting classes, and every unknown code), else 0.
int map_umgebung_material(int code, int* kategorie, int* guete);

// The node's angles in degrees from the members' angles in the plane (left
// chord, right chord, post, left and right diagonal): the chord's angle and
// those of the post and the diagonals against it.
struct IMPORT_KNOTENWINKEL {
    double gurt = 0.0, stiel = 0.0, diag_li = 0.0, diag_re = 0.0;
};
IMPORT_KNOTENWINKEL Import_Knotenwinkel(const double winkel[IMPORT_STAEBE]);
// The error line of a diagonal's angle outside -88 ... 88 degrees (rechts:
// the right diagonal), empty inside.
QString Import_Diagonale_Pruefen(double winkel, int rechts);

// The import; returns the protocol dialog's result (0 nothing taken, 1
// replaced, 2 appended).
int Import_Staebe_Aus_Umgebung(const IMPORT_FENSTER& fenster);

// The texts of the last import: protocol, warnings, errors.
const QString& Import_Protokoll();
const QString& Import_Warnungen();
const QString& Import_Fehler();

#endif
