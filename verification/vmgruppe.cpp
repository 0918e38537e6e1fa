// Geometry of a fastener group and the elastic distribution of the member
// forces onto its fasteners: normal and shear force shared equally, the
// moment about the centroid in proportion to the distance from it.

#include "records/nachweise.h"

#include <cmath>

namespace {
constexpr double PI = 3.14159265358979323846;
constexpr double RAD_GRAD = 180.0 / PI;
}

STAB_SCHNITTGROESSEN::STAB_SCHNITTGROESSEN(int anzahl, double ip_, double xs_, double ys_,
                                           double e_, double e_laengs_, double e_quer_,
                                           double phi_, double n_, double m_, double v_,
                                           double kmod_)
    : ip(ip_), xs(xs_), ys(ys_), e(e_), e_laengs(e_laengs_), e_quer(e_quer_), phi(phi_), m(m_),
      n(n_), v(v_), anzahl_vm(anzahl), kmod(kmod_)
{
    // The member forces act on the member axis; moved to the centroid they
    // add the moment of n across and of v along the member.
    m_exz = n * e_quer + v * e_laengs;
    m_v = m - m_exz;
}

void VM_GRUPPE::cal_vm_gruppe(int typ, double winkel)
{
    summe_x2 = summe_y2 = summe_abs_x = 0.0;
    double W = 0.0, Sx = 0.0, Sy = 0.0;
    for (VM_POSITION& p : positionen) {
        p.gewicht = 1.0;
        W += p.gewicht;
        summe_abs_x += std::fabs(p.x);
        summe_x2 += p.x * p.x;
        summe_y2 += p.y * p.y;
        Sx += p.x * p.gewicht;
        Sy += p.y * p.gewicht;
    }
    if (std::fabs(W) < 1e-7)
        return;
    double x_s = Sx / W, y_s = Sy / W;
    double summe_r2 = 0.0;
    for (VM_POSITION& p : positionen) {
        double dx = x_s - p.x, dy = y_s - p.y;
        p.r = std::sqrt(dx * dx + dy * dy);
        p.richtung = std::atan2(dy, dx);
        summe_r2 += dx * dx + dy * dy;
    }
    ip = summe_r2;
    xs = x_s;
    ys = y_s;

    e = std::sqrt(xs * xs + ys * ys);
    switch (typ) {
    case 0:
        if (xs > 0)
            e = -e; // centroid beyond the node point, on the other chord's side
        phi = std::atan2(ys, -xs) * RAD_GRAD - winkel;
        break;
    case 1:
        if (xs < 0)
            e = -e;
        phi = std::atan2(ys, xs) * RAD_GRAD - winkel;
        break;
    case 2:
    case 3:
        phi = std::atan2(ys, -xs) * RAD_GRAD - winkel;
        break;
    case 4:
        phi = std::atan2(ys, xs) * RAD_GRAD - winkel;
        break;
    default:
        break;
    }
    double p = phi / RAD_GRAD;
    if (typ == 0 || typ == 2 || typ == 3)
        e_quer = -std::fabs(e) * std::sin(p);
    else if (typ == 1 || typ == 4)
        e_quer = std::fabs(e) * std::sin(p);
    e_laengs = e * std::fabs(std::cos(p));

    // Spread of the group along the member in its own frame.
    faktor_lokal = 0.0;
    double det = matrix.m11() * matrix.m22() - matrix.m12() * matrix.m21();
    QTransform inv = std::fabs(det) > 1e-12 ? matrix.inverted() : QTransform();
    QPointF s = inv.map(QPointF(xs, ys));
    double z = 0.0, nn = 0.0;
    for (const VM_POSITION& q : positionen) {
        QPointF u = inv.map(QPointF(q.x, q.y));
        double du = s.x() - u.x(), dv = s.y() - u.y();
        z += std::fabs(du);
        nn += du * du + dv * dv;
    }
    faktor_lokal = nn > 0.0 ? z / nn : 0.0;
}

VM_KRAFT cal_vm_kraft_komponenten(double x, double y, double x_s, double y_s, double i_p,
                                  int anzahl, double n, double v, double m_v, double t)
{
    // The load table resolves the members' forces in the node seen from
    // behind (mirrored at its vertical axis): there a member of angle a
    // points along (cos a, sin a), its V acts along (-sin a, cos a) and its
    // M turns counter-clockwise, and the sums H, V and M of the table
    // balance. The group values e_quer and e_laengs are taken in that frame
    // too. In the node's own coordinates the member's axis therefore points
    // along d = (-cos a, sin a) = (cos t, -sin t), V acts along q = (sin a,
    // cos a) = (-sin t, -cos t), d turned clockwise, and M turns clockwise.
    const double d_x = std::cos(t), d_y = -std::sin(t);
    const double q_x = -std::sin(t), q_y = -std::cos(t);
    VM_KRAFT k;
    double dx = x - x_s, dy = y - y_s;
    double r = std::sqrt(dx * dx + dy * dy);
    k.m_v = m_v;
    k.f_n = anzahl > 0 ? n / anzahl : 0.0;
    k.f_v = anzahl > 0 ? v / anzahl : 0.0;
    double m_ip = i_p > 0.0 ? m_v / i_p : 0.0;
    k.f_m = m_ip * r;
    // Node coordinates, perpendicular to the radius from the centroid and
    // clockwise for a positive moment: the group's shares carry m_v about
    // the centroid, sum of (dy f_mx - dx f_my) = m_v.
    k.f_mx = m_ip * dy;
    k.f_my = -m_ip * dx;
    // The moment share along the member and across it, in the frame of N
    // and V, so that the three shares add up as vectors.
    k.f_mn = k.f_mx * d_x + k.f_my * d_y;
    k.f_mv = k.f_mx * q_x + k.f_my * q_y;
    k.f_tot_h = k.f_mn + k.f_n;
    k.f_tot_v = k.f_mv + k.f_v;
    k.f_tot = std::sqrt(k.f_tot_h * k.f_tot_h + k.f_tot_v * k.f_tot_v);
    k.alpha_tot = std::atan2(k.f_tot_v, k.f_tot_h);
    return k;
}

void VM_GRUPPE::cal_vm_kraefte(double n, double m, double v, double kmod, int, double winkel)
{
    int anzahl = int(positionen.size());
    STAB_SCHNITTGROESSEN s(anzahl, ip, xs, ys, e, e_laengs, e_quer, phi, n, m, v, kmod);
    double t = winkel / RAD_GRAD + PI;
    s.vm_kraefte.reserve(positionen.size());
    for (const VM_POSITION& p : positionen)
        s.vm_kraefte.push_back(cal_vm_kraft_komponenten(p.x, p.y, xs, ys, ip, anzahl, n, v, s.m_v, t));
    kraefte.push_back(std::move(s));
}

double VM_GRUPPE::cal_vm_kraft(double a, double b, int typ, double winkel)
{
    if (ip < 0.0)
        cal_vm_gruppe(typ, winkel);
    double nenner = summe_x2 + summe_y2;
    return (nenner > 0.0 ? 0.5 * std::fabs(a) * summe_abs_x / nenner : 0.0) + 0.5 * std::fabs(b);
}
