#include "views/varnopengl_geometrie.h"

#include "connection/vmregeln.h"
#include "model/karn07data.h"
#include "materials/vmkatalog.h"

#include <cmath>

const QColor VM_STAHL_HELL(117, 135, 163);
const QColor VM_STAHL(107, 125, 153);
const QColor VM_STAHL_DUNKEL(97, 115, 143);
const QColor VM_ROT(255, 0, 0);
const QColor ACHSEN_GRUEN(20, 160, 20);
const RGBA VM_BEREICH_WAND = {255 / 255.0f, 16 / 255.0f, 76 / 255.0f, 1.0f};
const RGBA VM_BEREICH_KANTE = {255 / 255.0f, 66 / 255.0f, 136 / 255.0f, 1.0f};

namespace {

constexpr double PI = 3.14159265358979323846;

RGBA Farbe(int r, int g, int b)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

void Vertex(std::vector<float>& d, const QPointF& p, double z, const RGBA& c)
{
    d.insert(d.end(), {static_cast<float>(p.x()), static_cast<float>(p.y()), static_cast<float>(z), c[0],
                       c[1], c[2], c[3]});
}

void Vertex_Textur(std::vector<float>& d, size_t i, const QPointF& p, double z, float a, float b, float c,
                   float e)
{
    float* v = d.data() + i * VERTEX_FLOATS;
    v[0] = static_cast<float>(p.x());
    v[1] = static_cast<float>(p.y());
    v[2] = static_cast<float>(z);
    v[3] = a;
    v[4] = b;
    v[5] = c;
    v[6] = e;
}

} // namespace

RGBA blech_flaechenfarbe(int material)
{
    if (material == 12)
        return Farbe(82, 147, 211);
    if (material == 16)
        return Farbe(132, 182, 240);
    return Farbe(198, 158, 113);
}

RGBA blech_wandfarbe(int material)
{
    if (material == 12)
        return Farbe(61, 116, 176);
    if (material == 16)
        return Farbe(115, 160, 198);
    return Farbe(178, 143, 103);
}

// ---------------------------------------------------------------------------
// Prisms.

void build_blech_prisma(const QPolygonF& u, double h, const RGBA& wand, BLECH_PRISMA& prisma)
{
    const int n = u.size();
    prisma.waende.clear();
    prisma.waende.reserve(static_cast<size_t>(6 * n * VERTEX_FLOATS));
    prisma.unten.clear();
    prisma.oben.clear();
    for (int i = 0; i < n; ++i) {
        // The pair (last, first) closes the walls; for an outline that
        // repeats its first point it is a wall of no width.
        const QPointF& p = u[i];
        const QPointF& q = u[(i + 1) % n];
        Vertex(prisma.waende, p, -h, wand);
        Vertex(prisma.waende, p, +h, wand);
        Vertex(prisma.waende, q, +h, wand);
        Vertex(prisma.waende, q, +h, wand);
        Vertex(prisma.waende, q, -h, wand);
        Vertex(prisma.waende, p, -h, wand);
    }
    prisma.wand_anzahl = 6 * n;
    for (int i = 0; i < n; ++i)
        prisma.unten.insert(prisma.unten.end(), {u[i].x(), u[i].y(), -h});
    for (int i = n - 1; i >= 0; --i)
        prisma.oben.insert(prisma.oben.end(), {u[i].x(), u[i].y(), +h});
}

void build_prisma_textur(const QPolygonF& u, double h, std::vector<float>& daten, int* start, int* wand,
                         int* flaeche)
{
    const int n = u.size();
    const size_t erst = static_cast<size_t>(*start);
    daten.resize((erst + static_cast<size_t>(6 * n)) * VERTEX_FLOATS);
    size_t k = erst;
    for (int i = 0; i < n; ++i) {
        const QPointF& p = u[i];
        const QPointF& q = u[(i + 1) % n];
        Vertex_Textur(daten, k++, p, -h, 1, 1, 0, 0);
        Vertex_Textur(daten, k++, p, +h, 0, 0, 1, 1);
        Vertex_Textur(daten, k++, q, +h, 0, 0, 1, 1);
        Vertex_Textur(daten, k++, q, -h, 1, 1, 0, 0);
    }
    // The face corners alternate over the texture: 0, 1, 1, 0 below and
    // 0, 0, 1, 1 above.
    static const float unten[4] = {0, 1, 1, 0};
    static const float oben[4] = {0, 0, 1, 1};
    for (int i = 0; i < n; ++i) {
        const float c = unten[i % 4];
        Vertex_Textur(daten, k++, u[i], -h, c, c, c, c);
    }
    for (int i = 0; i < n; ++i) {
        const float c = oben[i % 4];
        Vertex_Textur(daten, k++, u[n - 1 - i], +h, c, c, c, c);
    }
    *start += 6 * n;
    *wand = 4 * n;
    *flaeche = 2 * n;
}

int build_prisma_band(const QPolygonF& u, double h, const RGBA& kante, const RGBA& wand, std::vector<float>& d)
{
    d.clear();
    const int n = u.size();
    if (n < 2)
        return 0;
    d.reserve(static_cast<size_t>(12 * (n - 1) * VERTEX_FLOATS));
    for (int i = 0; i + 1 < n; ++i) {
        const QPointF& p = u[i];
        const QPointF& q = u[i + 1];
        Vertex(d, p, -h, wand);
        Vertex(d, p, +h, wand);
        Vertex(d, q, +h, wand);
        Vertex(d, q, +h, wand);
        Vertex(d, q, -h, wand);
        Vertex(d, p, -h, wand);
    }
    // The same walls once more, wound the other way, in the edge colour:
    // with back faces culled, the band shows from both sides.
    for (int i = 0; i + 1 < n; ++i) {
        const QPointF& p = u[i];
        const QPointF& q = u[i + 1];
        Vertex(d, p, -h, kante);
        Vertex(d, q, +h, kante);
        Vertex(d, p, +h, kante);
        Vertex(d, q, +h, kante);
        Vertex(d, p, -h, kante);
        Vertex(d, q, -h, kante);
    }
    return 12 * (n - 1);
}

std::vector<double> aussenblech_lagen(int typ, double t_g, double t_b)
{
    switch (typ) {
    case 1:
        return {(t_g + t_b) / 2.0, -(t_g + t_b) / 2.0};
    case 2:
        return {(t_g - t_b + 3.0) / 2.0, -(t_g - t_b + 3.0) / 2.0};
    case 3:
        return {(t_g + t_b) / 2.0};
    case 4:
        return {(t_g - t_b + 3.0) / 2.0};
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------
// Fastener solids.

void draw_zylinder(VM_TEILE& teile, const QMatrix4x4& basis, float x, float y, float z, double r, double h,
                   const QColor& farbe)
{
    draw_kegelstumpf(teile, basis, x, y, z, r, r, h, farbe);
}

void draw_kegelstumpf(VM_TEILE& teile, const QMatrix4x4& basis, float x, float y, float z, double r1,
                      double r2, double h, const QColor& farbe)
{
    if (!(h > 0.0) || !std::isfinite(h))
        return;
    VM_TEIL t;
    t.modell = basis;
    t.modell.translate(x, y, z);
    t.r1 = r1;
    t.r2 = r2;
    t.h = h;
    t.farbe = farbe;
    teile.push_back(t);
}

void draw_klammer_ruecken(VM_TEILE& teile, float x, float y, float z, double winkel, double r, double b,
                          const QColor& farbe)
{
    // The crown lies in the plane z: the part's axis turned from z into
    // (cos a, sin a, 0).
    QMatrix4x4 m;
    m.translate(x, y, z);
    m.rotate(static_cast<float>(winkel), 0, 0, 1);
    m.rotate(90.0f, 0, 1, 0);
    draw_zylinder(teile, m, 0, 0, 0, r, b, farbe);
}

void draw_bolzen(VM_TEILE& teile, float x, float y, float z, double d, double du, double L)
{
    const double w = du > 0.0 ? 0.05 * du : 0.0;
    const QMatrix4x4 e;
    draw_zylinder(teile, e, x, y, z, d / 2.0, L + 2.0 * d + 2.0 * w, VM_STAHL_HELL);
    if (du > 0.0) {
        draw_zylinder(teile, e, x, y, static_cast<float>(z - (L + w) / 2.0), du / 2.0, w, VM_STAHL);
        draw_zylinder(teile, e, x, y, static_cast<float>(z + (L + w) / 2.0), du / 2.0, w, VM_STAHL);
    }
    const double mutter = (L + d) / 2.0 + w;
    draw_zylinder(teile, e, x, y, static_cast<float>(z - mutter), d, d, VM_STAHL_DUNKEL);
    draw_zylinder(teile, e, x, y, static_cast<float>(z + mutter), d, d, VM_STAHL_DUNKEL);
}

namespace {

// Into the member: -1 from the positive face, +1 from the negative one.
double Richtung(float z0)
{
    return z0 > 0.0f ? -1.0 : 1.0;
}

} // namespace

void draw_nagel(VM_TEILE& teile, float x, float y, float z0, double d, double dk, double l)
{
    const double s = Richtung(z0);
    const QMatrix4x4 e;
    draw_zylinder(teile, e, x, y, z0, dk / 2.0, 0.1 * dk, VM_STAHL_HELL);
    const double schaft = l - 2.0 * d;
    draw_zylinder(teile, e, x, y, static_cast<float>(z0 + s * schaft / 2.0), d / 2.0, schaft, VM_STAHL);
    // The tip narrows to its point at z0 + s l; a frustum's r1 lies at its
    // lower end, so the radii follow the direction.
    const float mitte = static_cast<float>(z0 + s * (l - d));
    if (s > 0.0)
        draw_kegelstumpf(teile, e, x, y, mitte, d / 2.0, 0.0, 2.0 * d, VM_STAHL_DUNKEL);
    else
        draw_kegelstumpf(teile, e, x, y, mitte, 0.0, d / 2.0, 2.0 * d, VM_STAHL_DUNKEL);
}

void draw_schraube(VM_TEILE& teile, float x, float y, float z0, double d, double d1, double dk, double du,
                   double l, double l_ef)
{
    const double s = Richtung(z0);
    const double hk = 0.3 * dk;
    const double w = du > 0.0 ? 0.05 * du : 0.0;
    const QMatrix4x4 e;
    draw_zylinder(teile, e, x, y, static_cast<float>(z0 - s * (w + hk / 2.0)), dk / 2.0, hk, VM_STAHL_HELL);
    if (du > 0.0)
        draw_zylinder(teile, e, x, y, static_cast<float>(z0 - s * w / 2.0), du / 2.0, w, VM_STAHL);
    draw_zylinder(teile, e, x, y, static_cast<float>(z0 + s * (l - l_ef) / 2.0), d1 / 2.0, l - l_ef, VM_STAHL);
    const double gewinde = l_ef - 2.0 * d;
    draw_zylinder(teile, e, x, y, static_cast<float>(z0 + s * ((l - l_ef) + gewinde / 2.0)), d / 2.0, gewinde,
                  VM_STAHL);
    const float mitte = static_cast<float>(z0 + s * (l - d));
    if (s > 0.0)
        draw_kegelstumpf(teile, e, x, y, mitte, d / 2.0, 0.0, 2.0 * d, VM_STAHL_DUNKEL);
    else
        draw_kegelstumpf(teile, e, x, y, mitte, 0.0, d / 2.0, 2.0 * d, VM_STAHL_DUNKEL);
}

void draw_klammer(VM_TEILE& teile, float x, float y, float z0, double winkel, double d, double b, double l)
{
    const double s = Richtung(z0);
    draw_klammer_ruecken(teile, x, y, z0, winkel, d / 2.0, b, VM_STAHL);
    const double a = winkel * PI / 180.0;
    const double ex = b / 2.0 * std::cos(a), ey = b / 2.0 * std::sin(a);
    const QMatrix4x4 e;
    const float z = static_cast<float>(z0 + s * l / 2.0);
    draw_zylinder(teile, e, static_cast<float>(x + ex), static_cast<float>(y + ey), z, d / 2.0, l, VM_STAHL);
    draw_zylinder(teile, e, static_cast<float>(x - ex), static_cast<float>(y - ey), z, d / 2.0, l, VM_STAHL);
}

namespace {

void Achse(VM_TEILE& teile, const QMatrix4x4& dreh, double r, double r_kopf, double l, double l_kopf,
           const QColor& farbe)
{
    draw_zylinder(teile, dreh, 0, 0, static_cast<float>(l / 2.0), r, l, farbe);
    draw_kegelstumpf(teile, dreh, 0, 0, static_cast<float>(l), r_kopf, 0.0, l_kopf, farbe);
}

} // namespace

void draw_achse_x(VM_TEILE& teile, double r, double r_kopf, double l, double l_kopf, const QColor& farbe)
{
    QMatrix4x4 m;
    m.rotate(90.0f, 0, 1, 0);
    Achse(teile, m, r, r_kopf, l, l_kopf, farbe);
}

void draw_achse_y(VM_TEILE& teile, double r, double r_kopf, double l, double l_kopf, const QColor& farbe)
{
    QMatrix4x4 m;
    m.rotate(90.0f, 1, 0, 0);
    Achse(teile, m, r, r_kopf, l, l_kopf, farbe);
}

void draw_achse_z(VM_TEILE& teile, double r, double r_kopf, double l, double l_kopf, const QColor& farbe)
{
    Achse(teile, QMatrix4x4(), r, r_kopf, l, l_kopf, farbe);
}

double vm_durchgangslaenge(const KARN07_STAB& stab, const ANSICHT_FORM& form)
{
    if (form.anschlusstyp == 1)
        return stab.t + 2.0 * form.blech_t;
    if (form.anschlusstyp == 3)
        return stab.t + form.blech_t;
    return stab.t;
}

void draw_vm_stab(VM_TEILE& teile, const KARN07_STAB& stab, const ANSICHT_FORM& form)
{
    const double L = vm_durchgangslaenge(stab, form);
    const VERBINDUNGSMITTEL& vm = stab.vm;
    const int typ = vm.typ;
    const QMatrix4x4 e;
    for (const VM_POSITION& p : stab.vm_gruppe.positionen) {
        const float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
        // The faces a fastener is driven from: 0 both, 1 the positive one,
        // any other value the negative one.
        std::vector<float> seiten;
        if (p.einschlagseite == 0)
            seiten = {static_cast<float>(L / 2.0), static_cast<float>(-L / 2.0)};
        else if (p.einschlagseite == 1)
            seiten = {static_cast<float>(L / 2.0)};
        else
            seiten = {static_cast<float>(-L / 2.0)};
        if (typ == 29) {
            draw_zylinder(teile, e, x, y, 0, vm.d / 2.0, 1.01 * L, VM_ROT);
        } else if (typ == 30) {
            draw_bolzen(teile, x, y, 0, vm.d, vm.du, L);
        } else if (vm_is_nagel(typ)) {
            for (float z0 : seiten)
                draw_nagel(teile, x, y, z0, vm.d, vm.dk, vm.laenge);
        } else if (typ == 1) {
            for (float z0 : seiten)
                draw_klammer(teile, x, y, z0, -stab.winkel - vm.winkel_a, vm.d, vm.dk, vm.laenge);
        } else if (vm_is_schraube(typ) || vm_is_spax(typ) || vm_is_assy(typ)) {
            for (float z0 : seiten)
                draw_schraube(teile, x, y, z0, vm.d, vm.d1, vm.dk, vm.du, vm.laenge, vm.gewindelaenge);
        } else if (typ == 31) {
            const double hc = VM_Duebel_Kennwert(31, vm.vm_d, "hc");
            const float z = static_cast<float>((form.t_gurt - hc) / 2.0);
            draw_zylinder(teile, e, x, y, z, vm.d / 2.0, hc, VM_ROT);
            draw_zylinder(teile, e, x, y, -z, vm.d / 2.0, hc, VM_ROT);
            draw_bolzen(teile, x, y, 0, vm.d_bolzen, vm.du, L);
        }
    }
}
