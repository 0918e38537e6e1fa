#ifndef KARN07_VERIFICATION_GEOMETRIE_H
#define KARN07_VERIFICATION_GEOMETRIE_H

// Geometry of the node in the plane of the gusset plate: outlines of the
// members and of the plate, the fastener areas, the fastener positions and
// the hole region of a fastener group.
//
// Every outline is a QPolygonF in node coordinates (mm): one outer ring
// without holes, clockwise in the y-up frame, its last point repeating the
// first. An empty outline has no points.

#include "records/knoten.h"

#include <QPointF>
#include <QPolygonF>

// Points of the contour plate (with the closing point); a larger contour is
// refused with a message and gives an empty outline.
constexpr int KONTUR_PUNKTE_MAX = 50;
// Points of a fastener area (with the closing point); a larger area is
// refused with a message and gives the member's fallback square.
constexpr int VM_BEREICH_PUNKTE_MAX = 300;

// Working length of a member's band, never less than 3 b.
double laenge_im_blech(const KARN07_KNOTEN& knoten, const KARN07_STAB& stab);

// Member outlines. A negative length takes laenge_im_blech and trims the
// outline against the chord and the neighbours; a length >= 0 gives the
// bare band. inset reduces the half-height of the band.
QPolygonF polygon_gurt(const KARN07_KNOTEN& knoten, double laenge, double einrueck, bool nach_unten);
QPolygonF polygon_gurt_links(const KARN07_KNOTEN& knoten, double laenge, double einrueck,
                             bool nach_unten);
QPolygonF polygon_gurt_rechts(const KARN07_KNOTEN& knoten, double laenge, double einrueck,
                              bool nach_unten);
QPolygonF polygon_stiel(const KARN07_KNOTEN& knoten, double laenge, double einrueck);
QPolygonF polygon_diagonale_links(const KARN07_KNOTEN& knoten, double laenge, double einrueck);
QPolygonF polygon_diagonale_rechts(const KARN07_KNOTEN& knoten, double laenge, double einrueck);

// Plate outlines by form: 0 rectangle, 1 contour, 2 optimal rectangle,
// 3 perforated plate (regenerates the catalogue's hole pattern); any other
// form gives the open square (-1,-1), (-1,1), (1,1), (1,-1).
QPolygonF polygon_blech(const KARN07_KNOTEN& knoten, double* end_x, double einrueck,
                        double reduktion);
QPolygonF polygon_blech_rechteck(const KARN07_KNOTEN& knoten, double einrueck);
QPolygonF polygon_blech_kontur(const KARN07_KNOTEN& knoten, double* end_x, double einrueck,
                               double reduktion);
QPolygonF polygon_blech_rechteck_optimal(const KARN07_KNOTEN& knoten, double einrueck);
QPolygonF polygon_lochblech(const KARN07_KNOTEN& knoten, double einrueck);

// End pieces of the members for the print views.
QPolygonF polygon_gurt_links_ansicht(const KARN07_KNOTEN& knoten, double abstand);
QPolygonF polygon_gurt_rechts_ansicht(const KARN07_KNOTEN& knoten, double abstand);
QPolygonF polygon_stiel_ansicht(const KARN07_KNOTEN& knoten, double abstand);
QPolygonF polygon_diagonale_links_ansicht(const KARN07_KNOTEN& knoten, double abstand);
QPolygonF polygon_diagonale_rechts_ansicht(const KARN07_KNOTEN& knoten, double abstand);

// Fastener areas: the band narrowed by the edge distance, begun at the end
// distance, cut with the plate set back by its edge distance. a3_start (may
// be null) receives the smallest distance of the first column from the node
// point (for a one-sided chord the x of that column).
QPolygonF polygon_vm_gurt(const KARN07_KNOTEN& knoten, double einrueck);
QPolygonF polygon_vm_gurt_links(const KARN07_KNOTEN& knoten, double* a3_start, double einrueck);
QPolygonF polygon_vm_gurt_rechts(const KARN07_KNOTEN& knoten, double* a3_start, double einrueck);
QPolygonF polygon_vm_stiel(const KARN07_KNOTEN& knoten, double* a3_start, double einrueck);
QPolygonF polygon_vm_diagonale_links(const KARN07_KNOTEN& knoten, double* a3_start,
                                     double einrueck);
QPolygonF polygon_vm_diagonale_rechts(const KARN07_KNOTEN& knoten, double* a3_start,
                                      double einrueck);
QPolygonF polygon_vm_stab(const KARN07_KNOTEN& knoten, const KARN07_STAB& stab);

// True when the polygon has no points or the point lies strictly inside it.
bool point_in_polygon_or_empty(const QPointF& punkt, const QPolygonF& polygon);

// Fastener positions. update_geometrie with null regenerates every present
// member; update_stab_geometrie lays out the grid in the member frame turned
// by phi (or the perforated-plate layout for form 3). Both return 1.
int update_geometrie(KARN07_KNOTEN& knoten, KARN07_STAB* stab);
int update_stab_geometrie(KARN07_KNOTEN& knoten, KARN07_STAB& stab, double phi);
int fill_vm_positionen(KARN07_KNOTEN& knoten, KARN07_STAB& stab);
void set_lochblech_loecher(const KARN07_KNOTEN& knoten, KARN07_STAB& stab, const QPolygonF& polygon);
void vm_positionen_im_knoten(KARN07_STAB& stab);
void vm_positionen_laengs(KARN07_STAB& stab, double a1min);
void vm_positionen_quer(KARN07_STAB& stab, double a2min);

// Hole region of a fastener group: mode -1 all positions, 0 the first,
// 1 the second group; writes the areas and the increase factor.
QPolygonF buffer_vm_gruppe(VM_GRUPPE& gruppe, int modus, double d, double limit);

#endif
