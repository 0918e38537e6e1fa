// The elastic check of a steel plate under plate forces per unit width:
// stresses at both faces, principal stresses, the largest shear stress and
// the largest comparison stress through the thickness, and the utilisations
// against the design strengths of the plate's grade.

#include "steel/stahlnw.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "materials/stahlguete.h"

namespace {

constexpr double SQRT3 = 1.7320508075688772;

double Q(double sx, double sy, double txy)
{
    return sx * sx + sy * sy - sx * sy + 3 * txy * txy;
}

void Face(double* s)
{
    const double d = s[0] - s[1];
    double r = 0, phi = 0;
    if (!(s[2] == 0 && d == 0)) {
        r = 0.5 * std::sqrt(d * d + 4 * s[2] * s[2]);
        phi = 0.5 * std::atan2(2 * s[2], d) * 180 / M_PI;
    }
    const double mid = (s[0] + s[1]) / 2;
    s[3] = mid + r;
    s[4] = mid - r;
    s[5] = r;
    s[6] = phi;
}

}   // namespace

int Steel_Plate_Stresses(const BLECH_SCHNITTGROESSEN* forces, BLECH_SPANNUNGEN* out, double t)
{
    if (!forces || !out)
        return 0;
    double* S = out->slot;
    std::memset(S, 0, sizeof out->slot);
    const double tm = 0.01 * t;
    const double d = t > 0 ? 1 / tm : 0;
    const double sm[3] = {0.001 * d * forces->n_x, 0.001 * d * forces->n_y, 0.001 * d * forces->n_xy};
    double sb[3] = {0.001 * 6 * d * d * forces->m_x, 0.001 * 6 * d * d * forces->m_y,
                    0.001 * 6 * d * d * forces->m_xy};
    double tq[2] = {0.001 * 1.5 * d * forces->q_x, 0.001 * 1.5 * d * forces->q_y};
    bool plain = true;
    for (double x : {sb[0], sb[1], sb[2], tq[0], tq[1]})
        if (std::fabs(x) >= 1e-6)
            plain = false;
    if (plain) {
        sb[0] = sb[1] = sb[2] = 0;
        tq[0] = tq[1] = 0;
    }
    S[14] = tq[0];
    S[15] = tq[1];
    for (int k = 0; k < 3; ++k) {
        S[k] = sm[k] - sb[k];
        S[7 + k] = sm[k] + sb[k];
    }
    Face(S);
    Face(S + 7);

    // Extremes with their positions: -1 face 1, +1 face 2, 0 mid-plane.
    S[16] = S[10];
    S[21] = 1;
    if (S[3] > S[10]) {
        S[16] = S[3];
        S[21] = -1;
    }
    S[17] = S[11];
    S[22] = 1;
    if (S[4] < S[11]) {
        S[17] = S[4];
        S[22] = -1;
    }
    S[18] = std::sqrt(tq[0] * tq[0] + tq[1] * tq[1]);
    S[23] = 0;
    if (S[12] > S[18]) {
        S[18] = S[12];
        S[23] = 1;
    }
    if (S[5] > S[18]) {
        S[18] = S[5];
        S[23] = -1;
    }
    S[20] = std::fabs(S[17]);
    S[25] = S[22];
    if (std::fabs(S[16]) > S[20]) {
        S[20] = std::fabs(S[16]);
        S[25] = S[21];
    }

    // Comparison stress: the faces, then the interior maxima.
    const double q1 = Q(S[0], S[1], S[2]), q2 = Q(S[7], S[8], S[9]);
    double best = q2, where = 1;
    if (q1 > q2) {
        best = q1;
        where = -1;
    }
    const double t2 = tq[0] * tq[0] + tq[1] * tq[1];
    const double w = 6 * t2;
    const double l = w - Q(sb[0], sb[1], sb[2]);
    const double b = sm[0] * sb[0] + sm[1] * sb[1] - (sm[0] * sb[1] + sm[1] * sb[0]) / 2 + 3 * sm[2] * sb[2];
    auto sigma_v2 = [&](double z) {
        const double f = 1 - z * z;
        return Q(sm[0] + z * sb[0], sm[1] + z * sb[1], sm[2] + z * sb[2]) + 3 * t2 * f * f;
    };
    auto candidate = [&](double z) {
        if (std::fabs(z) < 1 && l > 3 * w * z * z) {
            const double value = sigma_v2(z);
            if (value > best) {
                best = value;
                where = z;
            }
        }
    };
    if (l > 0) {
        if (w <= 1e-6 * l && w <= 1e-6 * std::fabs(b)) {
            if (1e-6 * std::fabs(b) < l)
                candidate(b / l);
        } else if (w > 0) {
            const double p = l / (3 * w), q = b / (2 * w), s = std::sqrt(p);
            const double x = -q / (p * s);
            if (std::fabs(x) > 1) {
                candidate(-(q > 0 ? 1 : q < 0 ? -1 : 0) * 2 * s * std::cosh(std::acosh(std::fabs(x)) / 3));
            } else {
                const double theta = std::acos(x);
                const double c = std::cos(theta / 3), sn = std::sin(theta / 3);
                candidate(2 * s * c);
                candidate(s * (SQRT3 * sn - c));
                candidate(-s * (SQRT3 * sn + c));
            }
        }
    }
    S[19] = std::sqrt(best);
    S[24] = where;
    return 1;
}

int Steel_Plate_Stresses_Of_Record(const BLECH_NACHWEIS* plate, const BLECH_SCHNITTGROESSEN* forces,
                                   BLECH_SPANNUNGEN* stresses)
{
    if (!plate || !forces || !stresses)
        return 0;
    return Steel_Plate_Stresses(forces, stresses, plate->t);
}

int Steel_Plate_Utilisations(int flags, const double strengths[4], const BLECH_SPANNUNGEN* stresses,
                             BLECH_AUSNUTZUNG* out)
{
    if (!strengths || !stresses || !out)
        return 0;
    const double* S = stresses->slot;
    double* U = out->value;
    std::memset(U, 0, sizeof out->value);
    auto raise = [&](double u, double position) {
        if (u > U[4]) {
            U[4] = u;
            U[6] = position;
        }
    };
    if ((flags & (BLECH_NORMAL | BLECH_COMPRESSION_ONLY)) && strengths[0] > 0 && S[17] < 0) {
        U[0] = -S[17] / strengths[0];
        raise(U[0], S[22]);
    }
    if ((flags & (BLECH_NORMAL | BLECH_TENSION_ONLY)) && strengths[1] > 0 && S[16] > 0) {
        U[1] = S[16] / strengths[1];
        raise(U[1], S[21]);
    }
    if ((flags & BLECH_SHEAR) && strengths[2] > 0 && S[18] > 0) {
        U[2] = S[18] / strengths[2];
        raise(U[2], S[23]);
    }
    if ((flags & BLECH_COMPARISON) && strengths[3] > 0 && S[19] > 0) {
        U[3] = S[19] / strengths[3];
        raise(U[3], S[24]);
    }
    U[5] = std::fmax(U[0], U[1]);
    return 1;
}

int Steel_Plate_Check(const BLECH_NACHWEIS* plate, const BLECH_SCHNITTGROESSEN* forces, BLECH_SPANNUNGEN* stresses,
                      BLECH_AUSNUTZUNG* out)
{
    if (!plate || !forces || !stresses || !out)
        return 0;
    if (!Steel_Plate_Stresses(forces, stresses, plate->t))
        return 0;
    // A plate without thickness cannot be checked.
    if (!(plate->t > 0))
        return 0;
    double strengths[4] = {};
    if (!Steel_Design_Strengths(plate->grade_code, 10 * plate->t, plate->gamma_m, strengths))
        return 0;
    return Steel_Plate_Utilisations(plate->flags, strengths, stresses, out);
}
