#include "report/bericht_fem.h"
#include "report/bericht_fem_intern.h"

#include "core/message.h"
#include "core/ttool.h"
#include "outputlist/iulxplot.h"
#include "platform/numformat.h"
#include "platform/ulxlayout.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

double kontur_x_position = 0.0;

namespace {

// One plotted component: its code, the component of the node result, the
// title and the format of the range line.
struct KONTUR_ART {
    int code;
    int komponente;
    const char* titel;
    const char* bereich;
};

// "\xCE" opens a format code: "H" heading style, "\\" subscript, "r" regular.
const KONTUR_ART kArten[] = {
    {2, FK_U_X, "\xCEHVerformungen u\xCE\\x\xCEr [mm]",
     "min u\xCE\\x\xCEr = %.4lf mm, max u\xCE\\x\xCEr = %.4lf mm"},
    {20, FK_U_Y, "\xCEHVerformungen u\xCE\\y\xCEr [mm]",
     "min u\xCE\\y\xCEr = %.4lf mm, max u\xCE\\y\xCEr = %.4lf mm"},
    {1, FK_N_XX, "\xCEHNormalkr\x84" "fte n\xCE\\xx\xCEr [kN/m]",
     "min n\xCE\\xx\xCEr = %.2lf kN/m, max n\xCE\\xx\xCEr = %.2lf kN/m"},
    {10, FK_N_YY, "\xCEHNormalkr\x84" "fte n\xCE\\yy\xCEr [kN/m]",
     "min n\xCE\\yy\xCEr = %.2lf kN/m, max n\xCE\\yy\xCEr = %.2lf kN/m"},
    // n_xy is the in-plane shear force per unit length.
    {11, FK_N_XY, "\xCEHSchubkr\x84" "fte n\xCE\\xy\xCEr [kN/m]",
     "min n\xCE\\xy\xCEr = %.2lf kN/m, max n\xCE\\xy\xCEr = %.2lf kN/m"},
    {34, FK_SIGMA_1, "\xCEHHauptnormalspannungen \xCC\xCE\\" "1\xCEr [N/mm\xFD]",
     "min \xCC\xCE\\" "1\xCEr = %.2lf N/mm\xFD, max \xCC\xCE\\" "1\xCEr = %.2lf N/mm\xFD"},
    {35, FK_TAU_1, "\xCEHHauptschubspannungen \xD6\xCE\\" "1\xCEr [N/mm\xFD]",
     "min \xD6\xCE\\" "1\xCEr = %.2lf N/mm\xFD, max \xD6\xCE\\" "1\xCEr = %.2lf N/mm\xFD"},
    {31, FK_SIGMA_V, "\xCEHVergleichsspannungen \xCC\xCE\\v\xCEr [N/mm\xFD]",
     "min \xCC\xCE\\v\xCEr = %.2lf N/mm\xFD, max \xCC\xCE\\v\xCEr = %.2lf N/mm\xFD"},
    {3, FK_SIGMA_XX, "\xCEHNormalspannungen \xCC\xCE\\" "0\xCEr [N/mm\xFD]",
     "min \xCC\xCE\\xx\xCEr = %.2lf N/mm\xFD, max \xCC\xCE\\xx\xCEr = %.2lf N/mm\xFD"},
    {33, FK_SIGMA_YY, "\xCEHNormalspannungen \xCC\xCE\\" "90\xCEr [N/mm\xFD]",
     "min \xCC\xCE\\yy\xCEr = %.2lf N/mm\xFD, max \xCC\xCE\\yy\xCEr = %.2lf N/mm\xFD"},
    {40, FK_U_FV, "\xCEHAusnutzung des Knotenblechs U\xCE\\" "fv\xCEr",
     "min U\xCE\\" "fv\xCEr = %.3lf, max U\xCE\\" "fv\xCEr = %.3lf"},
    {41, FK_U_FT0, "\xCEHAusnutzung des Knotenblechs U\xCE\\" "ft0\xCEr",
     "min U\xCE\\" "ft0\xCEr = %.3lf, max U\xCE\\" "ft0\xCEr = %.3lf"},
    {42, FK_U_FT90, "\xCEHAusnutzung des Knotenblechs U\xCE\\" "ft90\xCEr",
     "min U\xCE\\" "ft90\xCEr = %.3lf, max U\xCE\\" "ft90\xCEr = %.3lf"},
    {43, FK_U_FC0, "\xCEHAusnutzung des Knotenblechs U\xCE\\" "fc0\xCEr",
     "min U\xCE\\" "fc0\xCEr = %.3lf, max U\xCE\\" "fc0\xCEr = %.3lf"},
    {44, FK_U_FC90, "\xCEHAusnutzung des Knotenblechs U\xCE\\" "fc90\xCEr",
     "min U\xCE\\" "fc90\xCEr = %.3lf, max U\xCE\\" "fc90\xCEr = %.3lf"},
    {45, FK_U_NA58, "\xCEHAusnutzung des Knotenblechs U\xCE\\NA58\xCEr",
     "min U\xCE\\NA58\xCEr = %.3lf, max U\xCE\\NA58\xCEr = %.3lf"},
    {4, FK_U_P, "\xCEHAusnutzung des Knotenblechs U\xCE\\p\xCEr",
     "min U\xCE\\p\xCEr = %.3lf, max U\xCE\\p\xCEr = %.3lf"},
    {30, FK_TAU_XY, "\xCEHSchubspannungen \xD6\xCE\\xy\xCEr [N/mm\xFD]",
     "min \xD6\xCE\\xy\xCEr = %.2lf N/mm\xFD, max \xD6\xCE\\xy\xCEr = %.2lf N/mm\xFD"},
};

const KONTUR_ART* Art(int code)
{
    for (const KONTUR_ART& a : kArten)
        if (a.code == code)
            return &a;
    return nullptr;
}

// The plotted value of a node: 0 for a code the plots do not know.
double Wert(const FEM_KNOTEN_ERGEBNIS& r, const KONTUR_ART* a)
{
    return a ? Fem_Komponente(r, a->komponente) : 0.0;
}

// The plot series of print_blech_fem_grafik: flag and codes in plot order.
struct KONTUR_GRUPPE {
    unsigned flag;
    int codes[6];
    int anzahl;
};
const KONTUR_GRUPPE kGruppen[] = {
    {0x10, {2, 20}, 2},
    {0x20, {1, 10, 11}, 3},
    {0x40, {34, 35, 31}, 3},
    {0x100, {3, 33}, 2},
    {0x200, {40, 41, 42, 43, 44, 45}, 6},
    {0x80, {4}, 1},
};

// Index of the node result at a triangle corner: the corner refers to a
// mesh node, whose result sits at the same position. A corner outside the
// mesh (a damaged mesh file) gives -1.
int Ecke(const KARN07_BLECH& b, const FEM_LASTFALL_ERGEBNIS& e, int k)
{
    if (k < 0 || static_cast<size_t>(k) >= b.netzknoten.size() ||
        static_cast<size_t>(k) >= e.knoten.size())
        return -1;
    return k;
}

// Tolerance of the scale ends against the data, a millionth of a unit.
double Toleranz(double k)
{
    return 1e-6 / k;
}

} // namespace

// ---------------------------------------------------------------------------

double Fem_Komponente(const FEM_KNOTEN_ERGEBNIS& r, int komponente)
{
    switch (komponente) {
    case FK_U_X: return r.u_x;
    case FK_U_Y: return r.u_y;
    case FK_N_XX: return r.n_xx;
    case FK_N_YY: return r.n_yy;
    case FK_N_XY: return r.n_xy;
    case FK_SIGMA_XX: return r.sigma_1;
    case FK_SIGMA_YY: return r.sigma_2;
    case FK_TAU_XY: return r.tau_12;
    case FK_SIGMA_1:
    case FK_TAU_1: {
        const double mitte = (r.sigma_1 + r.sigma_2) / 2.0;
        const double radius = std::hypot((r.sigma_1 - r.sigma_2) / 2.0, r.tau_12);
        return komponente == FK_SIGMA_1 ? mitte + radius : radius;
    }
    case FK_SIGMA_V: return r.sigma_v;
    case FK_U_FV: return r.u_fv;
    case FK_U_FT0: return r.u_ft0;
    case FK_U_FT90: return r.u_ft90;
    case FK_U_FC0: return r.u_fc0;
    case FK_U_FC90: return r.u_fc90;
    case FK_U_NA58: return r.u_na58;
    case FK_U_P: return r.u_p;
    default: return 0.0;
    }
}

const FEM_LASTFALL_ERGEBNIS* Fem_Lastfall(const KARN07_BLECH& b, int lastfall)
{
    if (lastfall < 0 || static_cast<size_t>(lastfall) >= b.fem_ergebnisse.size())
        return nullptr;
    const FEM_LASTFALL_ERGEBNIS& e = b.fem_ergebnisse[static_cast<size_t>(lastfall)];
    if (e.knoten.size() != b.netzknoten.size())
        return nullptr;
    return &e;
}

double kontur_runden(double v)
{
    const double r = std::trunc(std::fabs(v) + 0.5555555555555556);
    return v < 0.0 ? -r : r;
}

void kontur_skala(double minimum, double maximum, bool verformung, double* skala_min,
                  double* skala_max)
{
    *skala_min = 0.0;
    *skala_max = 0.0;
    if (!std::isfinite(minimum) || !std::isfinite(maximum) || maximum < minimum)
        return;
    // Ten classes; their width decides the decimal unit of the ends.
    const double d = (maximum - minimum) / 10.0;
    double k;
    if (d > 1.0)
        k = 10.0;
    else if (d > 0.1)
        k = 100.0;
    else if (d > 0.01)
        k = 1000.0;
    else if (d > 0.001)
        k = 10000.0;
    else
        return;
    const double eps = Toleranz(k);
    // The class width in whole units of 1/k.
    double m = kontur_runden(d * k);
    double unten = kontur_runden(minimum * k) / k;
    // Rounding half up may lift the lower end above the smallest value;
    // the scale then starts at the unit below it.
    if (unten > minimum + eps)
        unten = std::floor(minimum * k + 1e-6) / k;
    // Ten classes must reach from the lower end to the largest value.
    m = std::fmax(m, std::ceil((maximum - unten) * k / 10.0 - 1e-6));

    if (verformung && m / k > 0.001 && unten < -0.001 && unten + 10.0 * m / k > 0.001) {
        // Zero on a class boundary: the lower end is a whole number of
        // classes below 0, and the classes are widened by one unit at a
        // time until the upper end reaches the largest value. Classes of a
        // ninth of the range from the lower end always reach it, so the
        // search ends there at the latest.
        const double m_max = std::ceil((maximum - unten) * k / 9.0 - 1e-6);
        // A range of absurd size is not searched unit by unit.
        if (m_max - m > 100000.0)
            m = m_max;
        for (;; m += 1.0) {
            const double stufe = m / k;
            const double u = -std::ceil(-unten / stufe - 1e-9) * stufe;
            if (u + 10.0 * stufe >= maximum - eps || m >= m_max) {
                unten = u;
                break;
            }
        }
    }
    const double stufe = m / k;
    *skala_min = unten;
    *skala_max = unten + 10.0 * stufe;
}

void kontur_legende(KONTUR_PARAMETER& param, const KARN07_BLECH& blech, int code)
{
    const KONTUR_ART* a = Art(code);
    if (!a) {
        param.skala_min = 0.0;
        param.skala_max = 0.0;
        return;
    }
    double mn = 1e20, mx = -1e20;
    if (const FEM_LASTFALL_ERGEBNIS* e = Fem_Lastfall(blech, param.lastfall)) {
        for (const FEM_KNOTEN_ERGEBNIS& r : e->knoten) {
            const double w = Wert(r, a);
            mn = std::fmin(mn, w);
            mx = std::fmax(mx, w);
        }
    }
    NUMERIC_C_SCOPE c_zahlen;
    std::snprintf(param.texte[1], KONTUR_TEXT_CHARS, "%s", a->titel);
    std::snprintf(param.texte[2], KONTUR_TEXT_CHARS, a->bereich, mn, mx);
    kontur_skala(mn, mx, code == 2 || code == 20, &param.skala_min, &param.skala_max);
}

void kontur_set_position(FILE* file, double w)
{
    if (w < 1.0) {
        ULX_storeYPosition(file, 1);
        kontur_x_position = 0.0;
        return;
    }
    kontur_x_position += w + KONTUR_ABSTAND_CM;
    if (kontur_x_position + w + KONTUR_ABSTAND_CM < KONTUR_ZEILE_CM) {
        ULX_restoreYPosition(file, 1);
        ULX_setMarginsCM(file, 1, static_cast<float>(kontur_x_position + 0.5), 0.0f);
    } else {
        ULX_setYPositionCM(file, 4, 0.0f);
        ULX_setMarginsCM(file, 1, 0.0f, 0.0f);
        ULX_storeYPosition(file, 1);
        kontur_x_position = 0.0;
    }
}

void kontur_plot(FILE* file, KONTUR_PARAMETER& param, const KARN07_BLECH& blech,
                 const QPolygonF& umriss, int code)
{
    if (!file || blech.netzknoten.empty() || blech.fem_ergebnisse.empty())
        return;
    const FEM_LASTFALL_ERGEBNIS* e = Fem_Lastfall(blech, param.lastfall);
    if (!e || umriss.isEmpty())
        return;
    // Every corner must name a node of the mesh before anything is
    // written; a damaged mesh gives no plot rather than a wrong one.
    for (const FEM_NETZELEMENT& el : blech.netzelemente) {
        if (Ecke(blech, *e, el.k1) < 0 || Ecke(blech, *e, el.k2) < 0 || Ecke(blech, *e, el.k3) < 0) {
            Message_Printf("Das FEM-Netz des Knotenblechs verweist auf einen Knoten, den es nicht "
                           "enth\x84lt (Element %d).\n  -> Die Konturdarstellung wird nicht "
                           "gedruckt.",
                           el.nr);
            return;
        }
    }
    NUMERIC_C_SCOPE c_zahlen;
    const KONTUR_ART* a = Art(code);

    double x_min = umriss[0].x(), x_max = umriss[0].x();
    double y_min = umriss[0].y(), y_max = umriss[0].y();
    for (const QPointF& p : umriss) {
        x_min = std::fmin(x_min, p.x());
        x_max = std::fmax(x_max, p.x());
        y_min = std::fmin(y_min, p.y());
        y_max = std::fmax(y_max, p.y());
    }

    double d_min = 1e20, d_max = -1e20;
    for (const FEM_KNOTEN_ERGEBNIS& r : e->knoten) {
        const double w = Wert(r, a);
        d_min = std::fmin(d_min, w);
        d_max = std::fmax(d_max, w);
    }
    const double s_min = param.skala_min >= KONTUR_SKALA_LEER_MIN ? d_min : param.skala_min;
    const double s_max = param.skala_max <= KONTUR_SKALA_LEER_MAX ? d_max : param.skala_max;

    // Fit the plate into breite x hoehe cm (s in mm per cm).
    const double sx = (x_max - x_min) / param.breite;
    const double sy = (y_max - y_min) / param.hoehe;
    double s;
    if (sx >= 0.001 && sx > sy) {
        s = sx;
        param.hoehe = std::fmax((y_max - y_min) / s, KONTUR_HOEHE_MIN_CM);
    } else if (sx < 0.001 && sy < 0.001) {
        return;
    } else {
        s = sy;
        param.breite = (x_max - x_min) / s;
    }

    ULX_reserveSpaceCM(file, static_cast<float>(param.hoehe + 2.0));

    // Caption table: the slots that hold a text.
    List_Printf(file, "#SHOWTABLE\n%d %d %d\n", param.texte[0][0] ? 1 : 0,
                param.texte[1][0] ? 1 : 0, param.texte[2][0] ? 1 : 0);
    for (int i = 0; i < 3; ++i)
        if (param.texte[i][0])
            List_Printf(file, " %.*s\n", KONTUR_TEXT_CHARS, param.texte[i]);
    List_Printf(file, " %d %d %d\n", param.texte[3][0] ? 1 : 0, param.texte[4][0] ? 1 : 0,
                param.texte[5][0] ? 1 : 0);
    for (int i = 3; i < 6; ++i)
        if (param.texte[i][0])
            List_Printf(file, " %.*s\n", KONTUR_TEXT_CHARS, param.texte[i]);
    List_Printf(file, "0 0 -1 -1\n#END_OF_TEXT\n");

    ULX_setYPositionCM(file, 1, -0.5f);
    ULX_setFlags(file, 0x5000800);

    // Drawing units are tenths of a millimetre of the plate, list units cm.
    Grafic_Begin(file, 0.0, 10.0 * s * param.hoehe, 10.0 * s * param.breite, 0.0, 0.1 / s,
                 0.1 / s, 0.0, nullptr);
    Grafic_Enable_Fill_Records(1);
    List_Printf(ulx_grafic_file, " 4 %d\n", 1);
    Grafic_Set_Line_RGB(0, 0, 0);

    List_Printf(file, " 72 %.4f %.4f\n", s_min, s_max);

    // One value triangle per element. The solver's y runs the other way
    // than the outline's: a node (x, y) lies at the outline point (x, -y).
    for (const FEM_NETZELEMENT& el : blech.netzelemente) {
        const int ecken[3] = {el.k1, el.k2, el.k3};
        double X[3], Y[3], W[3];
        for (int j = 0; j < 3; ++j) {
            const FEM_KNOTEN_ERGEBNIS& r = e->knoten[static_cast<size_t>(ecken[j])];
            Grafic_Transform_Point(10.0 * (r.x - x_min), 10.0 * (y_max + r.y), &X[j], &Y[j]);
            W[j] = Wert(r, a);
        }
        List_Printf(file, " 46 %.2f %.2f %.4f %.2f %.2f %.4f %.2f %.2f %.4f\n", X[0], Y[0], W[0],
                    X[1], Y[1], W[1], X[2], Y[2], W[2]);
    }

    List_Printf(ulx_grafic_file, " 4 %d\n", 2);
    std::vector<double> ux, uy;
    ux.reserve(static_cast<size_t>(umriss.size()));
    uy.reserve(static_cast<size_t>(umriss.size()));
    for (const QPointF& p : umriss) {
        ux.push_back(10.0 * (p.x() - x_min));
        uy.push_back(10.0 * (y_max - p.y()));
    }
    Plot_Polyline(static_cast<int>(ux.size()), ux.data(), uy.data());
    List_Printf(ulx_grafic_file, " 4 %d\n", 1);
    List_Printf(ulx_grafic_file, " -1\n");

    ULX_setFlags(file, 0x2000000);
}

void print_blech_fem_grafik(int lastfall, int, KARN07_BLECH& blech, const QPolygonF& umriss,
                            unsigned flags, FILE* file)
{
    if (!file || blech.netzknoten.empty() || blech.fem_ergebnisse.empty() || !(flags & 0x1) ||
        lastfall < 0 || !Fem_Lastfall(blech, lastfall))
        return;
    KONTUR_PARAMETER param;
    kontur_set_position(file, 0.0);
    param.lastfall = lastfall;
    for (const KONTUR_GRUPPE& g : kGruppen) {
        if (!(flags & g.flag))
            continue;
        for (int i = 0; i < g.anzahl; ++i) {
            kontur_legende(param, blech, g.codes[i]);
            kontur_plot(file, param, blech, umriss, g.codes[i]);
            kontur_set_position(file, param.breite);
        }
    }
    ULX_setYPositionCM(file, 4, 0.0f);
    ULX_setMarginsCM(file, 1, 0.0f, 0.0f);
}
