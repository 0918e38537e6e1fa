#ifndef KARN07_VIEWS_VARNOPENGL_GEOMETRIE_H
#define KARN07_VIEWS_VARNOPENGL_GEOMETRIE_H

// The vertex data and the fastener solids of the 3D view, built on the
// CPU without a GL context: what the widget then hands to its buffers and
// draws with its quadrics.
//
// A vertex is seven floats: x, y, z, then an RGBA colour (plate walls,
// fastener areas) or a texture coordinate of four components (textured
// members; the shader samples the first two). Every solid is a straight
// extrusion of an outline in the truss plane, symmetric about z = 0.

#include <QColor>
#include <QMatrix4x4>
#include <QPolygonF>

#include <array>
#include <vector>

struct KARN07_STAB;

constexpr int VERTEX_FLOATS = 7;
constexpr int VERTEX_BYTES = VERTEX_FLOATS * static_cast<int>(sizeof(float));

using RGBA = std::array<float, 4>;

// The form values the view builds from: read from the main window's form
// when there is one, else from the model.
struct ANSICHT_FORM {
    int blech_mat = 12;        // 12 steel, 16 aluminium, else other
    double blech_t = 10.0;     // plate thickness
    double blech_einrueck = 2.0;
    int anschlusstyp = 0;      // 0 inside plate, 1..4 outside plates
    double t_gurt = 120.0;
    double t_stiel = 120.0;
    double t_diag_li = 120.0;
    double t_diag_re = 120.0;
    int gurt_zweiteilig = 0;
    int gurt_seitig = 0;       // 0 both sides, 1 left, 2 right
    int stiel = 1;             // member present
    int diag_li = 1;
    int diag_re = 1;
};

// Plate prism: six wall vertices per outline edge, the closing pair (last,
// first) included, in the wall colour; and the face points, the bottom
// face in outline order at z = -h, the top one reversed at z = +h.
struct BLECH_PRISMA {
    std::vector<float> waende;
    int wand_anzahl = 0; // vertices
    std::vector<double> unten; // three doubles a point
    std::vector<double> oben;
};
void build_blech_prisma(const QPolygonF& umriss, double h, const RGBA& wand, BLECH_PRISMA& prisma);

// Textured prism of one outline appended to daten at vertex index *start
// (advanced by 6 n): 4 n wall vertices (quads), then n bottom and n top face
// vertices. *wand := 4 n, *flaeche := 2 n.
void build_prisma_textur(const QPolygonF& umriss, double h, std::vector<float>& daten, int* start,
                         int* wand, int* flaeche);

// Fastener-area band of a closed outline of n points: 6 (n - 1) vertices in
// the wall colour, then as many in the edge colour; no faces. Returns the
// vertex count (0 for an outline of fewer than two points).
int build_prisma_band(const QPolygonF& umriss, double h, const RGBA& kante, const RGBA& wand,
                      std::vector<float>& daten);

// ---------------------------------------------------------------------------
// Fastener solids. Every part is a closed quadric along its own z axis:
// a cylinder (r1 == r2) or a frustum from r1 at its lower end to r2 at its
// upper end, length h, centred at the origin of its transform.

struct VM_TEIL {
    QMatrix4x4 modell; // places the part's centre and turns its axis
    double r1 = 0.0;
    double r2 = 0.0;
    double h = 0.0;
    QColor farbe;
    QVector3D mitte() const { return modell.map(QVector3D(0, 0, 0)); }
    QVector3D achse() const { return modell.mapVector(QVector3D(0, 0, 1)); }
};
using VM_TEILE = std::vector<VM_TEIL>;

extern const QColor VM_STAHL_HELL;   // 117, 135, 163
extern const QColor VM_STAHL;        // 107, 125, 153
extern const QColor VM_STAHL_DUNKEL; // 97, 115, 143
extern const QColor VM_ROT;          // 255, 0, 0
extern const QColor ACHSEN_GRUEN;    // 20, 160, 20

// The primitives. A part of no positive length (a fastener shorter than its
// tip or thread) is left out: no solid of negative length.
void draw_zylinder(VM_TEILE& teile, const QMatrix4x4& basis, float x, float y, float z, double r,
                   double h, const QColor& farbe);
void draw_kegelstumpf(VM_TEILE& teile, const QMatrix4x4& basis, float x, float y, float z, double r1,
                      double r2, double h, const QColor& farbe);
void draw_klammer_ruecken(VM_TEILE& teile, float x, float y, float z, double winkel, double r,
                          double b, const QColor& farbe);
void draw_bolzen(VM_TEILE& teile, float x, float y, float z, double d, double du, double L);
void draw_nagel(VM_TEILE& teile, float x, float y, float z0, double d, double dk, double l);
void draw_schraube(VM_TEILE& teile, float x, float y, float z0, double d, double d1, double dk,
                   double du, double l, double l_ef);
void draw_klammer(VM_TEILE& teile, float x, float y, float z0, double winkel, double d, double b,
                  double l);
// One arrow of the axis cross: shaft of radius r and length l from the
// origin, head of radius r_kopf and length l_kopf at its end.
void draw_achse_x(VM_TEILE& teile, double r, double r_kopf, double l, double l_kopf, const QColor& farbe);
void draw_achse_y(VM_TEILE& teile, double r, double r_kopf, double l, double l_kopf, const QColor& farbe);
void draw_achse_z(VM_TEILE& teile, double r, double r_kopf, double l, double l_kopf, const QColor& farbe);

// Through length of a member: t, plus both plates for outside plates on
// both faces (type 1), plus one plate for outside plates on one face
// (type 3).
double vm_durchgangslaenge(const KARN07_STAB& stab, const ANSICHT_FORM& form);
// Every fastener of the member, by its type and side.
void draw_vm_stab(VM_TEILE& teile, const KARN07_STAB& stab, const ANSICHT_FORM& form);

// Plate colours by material (12 steel, 16 aluminium, else other).
RGBA blech_flaechenfarbe(int material);
RGBA blech_wandfarbe(int material);
extern const RGBA VM_BEREICH_WAND;  // 255, 16, 76
extern const RGBA VM_BEREICH_KANTE; // 255, 66, 136

// z of the outer plates by connection type, with t_g the chord thickness
// and t_b the plate thickness; empty for an inside plate.
std::vector<double> aussenblech_lagen(int anschlusstyp, double t_gurt, double t_blech);

#endif
