// Fastener positions of the members: grid layouts in the member frame and
// the holes of a perforated plate.

#include "verification/bggeo.h"
#include "verification/geometrie.h"

#include "connection/vmregeln.h"
#include "recordops/stabhelp.h"
#include "materials/lochblech.h"

#include <algorithm>
#include <cmath>

using namespace geo;

namespace {

// Frame angle of a member's layout: the member lies along -x of the frame
// (+x for the right chord, both sides for a continuous chord).
double rahmen_winkel(const KARN07_KNOTEN& knoten, int k)
{
    const KARN07_STAB* s = knoten.stab;
    switch (k) {
    case GURT_LINKS:
        return s[0].zweiteilig ? -s[0].winkel : 0.0;
    case GURT_RECHTS:
        return 180.0 - s[1].winkel;
    case STIEL:
        return -s[2].winkel;
    case DIAGONALE_LINKS:
        return -s[3].winkel;
    case DIAGONALE_RECHTS:
        return s[4].winkel - 180.0;
    default:
        return 0.0;
    }
}

// Positions turned by winkel degrees about the node point.
std::vector<QPointF> gedrehte_positionen(const KARN07_STAB& stab, double winkel)
{
    QTransform t;
    t.rotate(winkel);
    std::vector<QPointF> r;
    for (const VM_POSITION& p : stab.vm_gruppe.positionen)
        r.push_back(t.map(QPointF(p.x, p.y)));
    return r;
}

} // namespace

int update_geometrie(KARN07_KNOTEN& knoten, KARN07_STAB* stab)
{
    if (!stab) {
        for (int k = 0; k < ANZAHL_STAEBE; ++k)
            if (knoten.stab[k].vorhanden)
                update_stab_geometrie(knoten, knoten.stab[k], rahmen_winkel(knoten, k));
        return 1;
    }
    int k = stab->position;
    if (k == GURT_RECHTS) {
        if (knoten.stab[1].vorhanden)
            update_stab_geometrie(knoten, knoten.stab[1], rahmen_winkel(knoten, 1));
    } else if (k == 0 || k == 2 || k == 3 || k == 4) {
        if (stab->vorhanden)
            update_stab_geometrie(knoten, *stab, rahmen_winkel(knoten, k));
    }
    return 1;
}

int update_stab_geometrie(KARN07_KNOTEN& knoten, KARN07_STAB& stab, double phi)
{
    if (knoten.blech.form == 3) {
        // The group's frame is the member's on a perforated plate too: the
        // timber check spreads the group moment in it, and a frame left over
        // from a layout on another plate form would calculate the same file
        // differently once it is opened again.
        stab.vm_gruppe.matrix = QTransform();
        stab.vm_gruppe.matrix.rotate(phi);
        return fill_vm_positionen(knoten, stab);
    }

    const KARN07_STAB& g = knoten.stab[GURT_LINKS];
    double versatz = stab.versetzt_1d ? 1.0001 * stab.vm.d : 0.0;
    double start = 0.0;
    bool start_da = false;
    double sigma = -1.0;
    double s = knoten.blech.einrueck;
    const double START_LEER = -1.2345e300; // marks a start the area did not write
    double st = START_LEER;
    QPolygonF bereich;
    switch (stab.position) {
    case 0:
        if (g.zweiteilig) {
            bereich = polygon_vm_gurt_links(knoten, &st, s);
        } else if (g.seite == 0 || g.seite == 1) {
            bereich = polygon_vm_gurt(knoten, s);
            st = 0.0;
            sigma = 1.0;
        }
        break;
    case 1:
        bereich = polygon_vm_gurt_rechts(knoten, &st, s);
        sigma = 1.0;
        break;
    case 2:
        bereich = polygon_vm_stiel(knoten, &st, s);
        break;
    case 3:
        bereich = polygon_vm_diagonale_links(knoten, &st, s);
        break;
    case 4:
        bereich = polygon_vm_diagonale_rechts(knoten, &st, s);
        break;
    default:
        break;
    }
    if (bereich.size() <= 2)
        return 1;
    if (st != START_LEER) {
        start = st;
        start_da = true;
    }
    double a3 = (stab.a3_min && start_da) ? start : stab.a3;

    VM_GRUPPE& gr = stab.vm_gruppe;
    gr.matrix = QTransform();
    gr.matrix.rotate(phi);
    // With this shear every column runs parallel to the node's y axis. A
    // member along the y axis (a post) cannot have its columns turned so:
    // the shear would grow without bound, and its columns stay square.
    double schub = 0.0;
    if (stab.nicht_orthogonal == 1 && std::fabs(std::cos(phi * GRAD_RAD)) > 1e-3)
        schub = -std::tan(phi * GRAD_RAD) * stab.a2;

    gr.positionen.clear();
    gr.anzahl_spalten = 0;
    gr.anzahl_reihen = 0;
    gr.index_gruppe2 = -1;
    stab.a3_ist = 1e300;
    int alt = 1;
    int letzte_spalte = -1;
    const bool kette = vm_is_nagel_klammer_schraube(stab.vm.typ) != 0;
    const bool fortlaufend = stab.position == 0 && !g.zweiteilig;
    // The direction in which the columns are counted: outwards along the
    // member, but towards -x for the chord that ends at the node from the
    // left. The second group continues in it, a1_gruppe past the first.
    const double richtung = fortlaufend && g.seite == 1 ? -1.0 : sigma;
    for (int i = 0; i < stab.spalten; ++i) {
        double m = i * stab.a1;
        double o = a3 + m;
        double t = (stab.zeilen - 1) * schub / 2.0;
        double xc = (o + t) * sigma;
        if (fortlaufend && g.seite == 0) {
            xc = m + (1 - stab.spalten) * stab.a1 / 2.0; // centred on the node point
        } else if (fortlaufend && g.seite == 1) {
            xc = a3 - m;
            schub = 0.0;
        } else if (stab.position == 1 && stab.zweiteilig) {
            xc = (o - t) * sigma;
        } else if (stab.position == 2 || stab.position == 3) {
            xc = o * sigma;
        }
        if (stab.gruppieren && i >= stab.spalten / 2) {
            if (gr.index_gruppe2 == -1)
                gr.index_gruppe2 = int(gr.positionen.size());
            xc += (stab.a1_gruppe - stab.a1) * richtung;
        }
        if (stab.zeilen % 2 == 0)
            alt = -alt;
        double w = (i % 2 == 0) ? 1.0 : -1.0;
        int in_spalte = 0;
        for (int j = 0; j < stab.zeilen; ++j) {
            double x = xc + j * schub;
            double y = stab.a2 * (stab.zeilen - 1) / 2.0 - j * stab.a2 + w * versatz / 2.0;
            QPointF p = gr.matrix.map(QPointF(x, y));
            if (innerhalb(p, bereich)) {
                VM_POSITION pos;
                pos.x = p.x();
                pos.y = p.y();
                stab.a3_ist = std::min(stab.a3_ist, std::fabs(x));
                if (letzte_spalte != i) {
                    ++gr.anzahl_spalten;
                    letzte_spalte = i;
                }
                ++in_spalte;
                // A checkerboard of driving sides when the fasteners
                // alternate the side they are driven from.
                if (kette) {
                    if (stab.nicht_wechselseitig == 1) {
                        pos.einschlagseite = 0;
                    } else if (stab.nicht_wechselseitig == 0) {
                        pos.einschlagseite = alt == 1 ? 1 : 2;
                        alt = -alt;
                    }
                } else {
                    pos.einschlagseite = 0;
                }
                gr.positionen.push_back(pos);
            }
            gr.anzahl_reihen = std::max(gr.anzahl_reihen, in_spalte);
        }
    }
    // No fastener inside the area has no end spacing; the start value would
    // reach the project file as a number its reader refuses.
    if (gr.positionen.empty())
        stab.a3_ist = 0.0;
    return 1;
}

void set_lochblech_loecher(const KARN07_KNOTEN& knoten, KARN07_STAB& stab, const QPolygonF& polygon)
{
    stab.loecher.clear();
    const LOCHBLECH_KATALOG& kat = Lochblech_Katalog();
    int i = kat.find_typ(knoten.blech.lochblech_typ);
    if (i < 0)
        return;
    for (const LOCHBLECH_LOCH& l : kat.typen[size_t(i)].loecher)
        if (polygon.isEmpty() || innerhalb(QPointF(l.x, l.y), polygon))
            stab.loecher.push_back(l);
}

int fill_vm_positionen(KARN07_KNOTEN& knoten, KARN07_STAB& stab)
{
    VM_GRUPPE& gr = stab.vm_gruppe;
    gr.positionen.clear();
    stab.loecher.clear();
    gr.anzahl_spalten = 0;
    gr.anzahl_reihen = 0;
    gr.index_gruppe2 = -1;

    QPolygonF bereich = polygon_vm_stab(knoten, stab);
    set_lochblech_loecher(knoten, stab, bereich);
    for (LOCHBLECH_LOCH& l : stab.loecher)
        if (std::find(stab.loch_auswahl.begin(), stab.loch_auswahl.end(), l.nummer)
            != stab.loch_auswahl.end())
            l.flag = 1;

    double a1min = 0, a2min = 0;
    get_vm_abstaende(knoten, stab.position, stab.biegestab, nullptr, nullptr, nullptr, nullptr,
                     nullptr, &a1min, &a2min);
    const bool nagel = vm_is_nagel_oder_schraube(stab.vm.typ) != 0;
    int seite = 1;
    for (const LOCHBLECH_LOCH& l : stab.loecher) {
        if (!l.flag)
            continue;
        VM_POSITION p;
        p.x = l.x;
        p.y = l.y;
        p.loch_index = l.nummer;
        if (nagel) {
            if (stab.nicht_wechselseitig == 1) {
                p.einschlagseite = 0;
            } else if (stab.nicht_wechselseitig == 0) {
                p.einschlagseite = seite;
                seite = 3 - seite;
            }
        } else {
            p.einschlagseite = 0;
        }
        gr.positionen.push_back(p);
    }
    vm_positionen_laengs(stab, a1min);
    vm_positionen_quer(stab, a2min);
    return 1;
}

void vm_positionen_laengs(KARN07_STAB& stab, double a1min)
{
    std::vector<VM_POSITION>& pos = stab.vm_gruppe.positionen;
    std::vector<QPointF> q = gedrehte_positionen(stab, get_stab_winkel(stab));
    const double d = stab.vm.d;
    for (size_t i = 0; i < pos.size(); ++i) {
        for (size_t j = 0; j < pos.size(); ++j) {
            if (j == i)
                continue;
            if (std::fabs(q[i].y() - q[j].y()) < d && std::fabs(q[i].x() - q[j].x()) < a1min) {
                pos.erase(pos.begin() + long(j));
                q.erase(q.begin() + long(j));
                break;
            }
        }
    }
}

void vm_positionen_quer(KARN07_STAB& stab, double a2min)
{
    std::vector<VM_POSITION>& pos = stab.vm_gruppe.positionen;
    std::vector<QPointF> q = gedrehte_positionen(stab, get_stab_winkel(stab) + 90.0);
    const double d = stab.vm.d;
    for (size_t i = 0; i < pos.size(); ++i) {
        for (size_t j = 0; j < pos.size(); ++j) {
            if (j == i || !(std::fabs(q[i].y() - q[j].y()) < d))
                continue;
            // Only the first position aligned with i is looked at.
            if (std::fabs(q[i].x() - q[j].x()) < a2min) {
                pos.erase(pos.begin() + long(j));
                q.erase(q.begin() + long(j));
            }
            break;
        }
    }
}

void vm_positionen_im_knoten(KARN07_STAB& stab)
{
    std::vector<VM_POSITION>& pos = stab.vm_gruppe.positionen;
    std::vector<QPointF> q = gedrehte_positionen(stab, get_stab_winkel(stab));
    const double d = stab.vm.d;
    for (size_t i = 0; i < pos.size(); ++i) {
        int n = 1;
        double xmin = q[i].x(), xmax = q[i].x();
        for (size_t k = 0; k < pos.size(); ++k) {
            if (k == i || !(std::fabs(q[i].y() - q[k].y()) < d))
                continue;
            ++n;
            xmin = std::min(xmin, q[k].x());
            xmax = std::max(xmax, q[k].x());
        }
        pos[i].n_reihe = n;
        if (n > 1)
            pos[i].a1_reihe = (xmax - xmin) / (n - 1);
    }
}
