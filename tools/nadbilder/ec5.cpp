// The table picture of the EN 1995 parameter sheet: nine strips, one below
// the other, that the sheet's sections draw at their places (the strip's
// left edge at sheet x 16). The number fields, check boxes and radio buttons
// of a section stand over the strip; a field's frame reaches 7 left of its
// text and 7 right of it, 13 above its text line and 5 below. Between the
// tables the picture keeps the sheet's background, which the sheet draws
// transparent.

#include "nadbilder.h"

#include <vector>

// ec0.cpp
void Draw_Plain(NAD_CANVAS& c, void (*draw)(NAD_CANVAS&), const std::vector<QColor>& palette);

namespace {

const QColor background(255, 251, 240);
const QColor head_colour(205, 254, 244);
const QColor label_colour(234, 255, 251);
const QColor grid(130, 130, 130);

// The strips' first rows in the picture.
constexpr int STRIP_TOP[9] = {0, 142, 244, 310, 418, 540, 700, 832, 940};

// A grid at strip n: columns between the xs (the first one the labels),
// head rows from head_top to ys[0], rows between the ys.
struct STRIP_GRID {
    int strip;
    std::vector<int> xs;
    int head_top;
    std::vector<int> ys;
    QRect Cell(int r, int k) const
    {
        const int t = STRIP_TOP[strip - 1];
        return QRect(QPoint(xs[k], t + ys[r]), QPoint(xs[k + 1], t + ys[r + 1]));
    }
};

int Top(int strip)
{
    return STRIP_TOP[strip - 1];
}

void Draw_Grid(NAD_CANVAS& c, const STRIP_GRID& g)
{
    const int t = Top(g.strip);
    const int left = g.xs.front(), right = g.xs.back();
    const int top = t + g.head_top, first = t + g.ys.front(), bottom = t + g.ys.back();
    Picture_Fill(c, QRect(QPoint(left, top), QPoint(right, first)), head_colour);
    Picture_Fill(c, QRect(QPoint(left, first), QPoint(g.xs[1], bottom)), label_colour);
    Picture_Fill(c, QRect(QPoint(g.xs[1], first), QPoint(right, bottom)), Qt::white);
    Picture_HLine(c, left, right, top, grid);
    for (int y : g.ys)
        Picture_HLine(c, left, right, t + y, grid);
    for (int x : g.xs)
        Picture_VLine(c, x, top, bottom, grid);
}

// A formula centred in the rectangle x1 ... x2 at baseline y of strip n.
void Centred(NAD_CANVAS& c, int n, int x1, int x2, int y, const QString& formula, int size = 11)
{
    Picture_Formula(c, (x1 + x2 - Picture_Formula_Width(formula, size)) / 2, Top(n) + y, formula, size);
}

void Text(NAD_CANVAS& c, int n, int x, int y, const QString& formula, int size = 11)
{
    Picture_Formula(c, x, Top(n) + y, formula, size);
}

void Bold(NAD_CANVAS& c, int n, int x, int y, const QString& text)
{
    Picture_Text(c, x, Top(n) + y, text, Picture_Font(11, true));
}

void Label(NAD_CANVAS& c, const STRIP_GRID& g, int r, const QString& formula, int size = 10)
{
    Text(c, g.strip, g.xs[0] + 4, (g.ys[r] + g.ys[r + 1]) / 2 + size * 2 / 5, formula, size);
}

// A frame around a strip's content.
void Frame(NAD_CANVAS& c, int n, int x1, int y1, int x2, int y2)
{
    const int t = Top(n);
    Picture_Fill(c, QRect(QPoint(x1, t + y1), QPoint(x2, t + y2)), label_colour);
    Picture_HLine(c, x1, x2, t + y1, grid);
    Picture_HLine(c, x1, x2, t + y2, grid);
    Picture_VLine(c, x1, t + y1, t + y2, grid);
    Picture_VLine(c, x2, t + y1, t + y2, grid);
}

const QString service_class = QStringLiteral("Nutzungsklasse");

// 1: k_mod, table 3.1 (fields at strip x 78 + 54 j, text lines 51 + 18 i).
void Modification_Factors(NAD_CANVAS& c)
{
    STRIP_GRID g{1, {2, 70, 124, 178, 232}, 2, {38, 56, 74, 92, 110, 128}};
    Draw_Grid(c, g);
    Picture_HLine(c, 70, 232, Top(1) + 20, grid);
    Centred(c, 1, 2, 70, 17, QStringLiteral("KLED"), 10);
    Centred(c, 1, 2, 70, 33, QStringLiteral("k_{mod}"), 11);
    Centred(c, 1, 70, 232, 15, service_class, 10);
    const char* const classes[5] = {"st\u00E4ndig", "lang", "mittel", "kurz", "sehr kurz"};
    for (int j = 0; j < 3; ++j)
        Centred(c, 1, g.xs[j + 1], g.xs[j + 2], 33, QString::number(j + 1), 10);
    for (int i = 0; i < 5; ++i) {
        Label(c, g, i, QString::fromUtf8(classes[i]));
        for (int j = 0; j < 3; ++j)
            NAD_Cell(c, "k_mod." + std::to_string(i) + "." + std::to_string(j), g.Cell(i, j + 1));
    }
    Text(c, 1, 240, 52, QStringLiteral("gilt f\u00FCr"), 10);
    Text(c, 1, 240, 66, QStringLiteral("Vollholz,"), 10);
    Text(c, 1, 240, 80, QStringLiteral("Brettschichtholz,"), 10);
    Text(c, 1, 240, 94, QStringLiteral("LVL und Sperrholz"), 10);
}

// 2: the switch of table NA.1 index (b); its check box at strip (2 ... 14,
// 3 ... 15), its blanks to strip x 160.
void Table_NA1_Index_B(NAD_CANVAS& c)
{
    Frame(c, 2, 0, 0, 367, 60);
    Text(c, 2, 22, 13, QStringLiteral("k_{mod} nach Index (b) der Tabelle NA.1"), 11);
    Text(c, 2, 22, 34, QStringLiteral("Zuordnung der Einwirkungen zu den Klassen der"), 10);
    Text(c, 2, 22, 50, QStringLiteral("Lasteinwirkungsdauer nach DIN EN 1995-1-1/NA"), 10);
}

// 3: k_def, table 3.2 (fields at strip x 76 + 54 j, text line 52).
void Creep_Factors(NAD_CANVAS& c)
{
    STRIP_GRID g{3, {2, 66, 120, 174, 228}, 3, {39, 57}};
    Draw_Grid(c, g);
    Picture_HLine(c, 66, 228, Top(3) + 21, grid);
    Centred(c, 3, 66, 228, 16, service_class, 10);
    for (int j = 0; j < 3; ++j) {
        Centred(c, 3, g.xs[j + 1], g.xs[j + 2], 34, QString::number(j + 1), 10);
        NAD_Cell(c, "k_def." + std::to_string(j), g.Cell(0, j + 1));
    }
    Label(c, g, 0, QStringLiteral("k_{def}"), 11);
    Text(c, 3, 236, 34, QStringLiteral("gilt f\u00FCr Vollholz,"), 10);
    Text(c, 3, 236, 50, QStringLiteral("Brettschichtholz, LVL"), 10);
}

// 4: limits of the deflections l/x (fields at strip x 90 and 154, text
// lines 55, 76, 97).
void Deflection_Limits(NAD_CANVAS& c)
{
    STRIP_GRID g{4, {2, 78, 140, 202}, 3, {41, 62, 83, 104}};
    Draw_Grid(c, g);
    Picture_HLine(c, 78, 202, Top(4) + 22, grid);
    Centred(c, 4, 78, 202, 17, QStringLiteral("Grenzwert l/x: x ="), 10);
    Centred(c, 4, 78, 140, 36, QStringLiteral("Tr\u00E4ger"), 10);
    Centred(c, 4, 140, 202, 36, QStringLiteral("Kragtr\u00E4ger"), 10);
    const char* const rows[3] = {"w_{inst}", "w_{fin}", "w_{net,fin}"};
    for (int i = 0; i < 3; ++i) {
        Label(c, g, i, QString::fromUtf8(rows[i]), 11);
        for (int j = 0; j < 2; ++j)
            NAD_Cell(c, "w_limits." + std::to_string(i) + "." + std::to_string(j), g.Cell(i, j + 1));
    }
    Text(c, 4, 210, 55, QStringLiteral("l: St\u00FCtzweite,"), 10);
    Text(c, 4, 210, 69, QStringLiteral("beim Kragtr\u00E4ger"), 10);
    Text(c, 4, 210, 83, QStringLiteral("die Kragl\u00E4nge"), 10);
}

// 5: gamma_M of the fundamental and the accidental combinations (fields at
// strip x 185, text lines 36, 58 and 112).
void Material_Factors(NAD_CANVAS& c)
{
    STRIP_GRID basic{5, {2, 172, 232}, 2, {22, 44, 66}};
    Draw_Grid(c, basic);
    Text(c, 5, 6, 16, QStringLiteral("Grundkombinationen"), 10);
    Centred(c, 5, 172, 232, 16, QStringLiteral("\u03B3_M"), 11);
    Label(c, basic, 0, QStringLiteral("Vollholz"));
    Label(c, basic, 1, QStringLiteral("Brettschichtholz"));
    NAD_Cell(c, "gamma_m_solid_timber", basic.Cell(0, 1));
    NAD_Cell(c, "gamma_m_glulam", basic.Cell(1, 1));
    STRIP_GRID accidental{5, {2, 172, 232}, 76, {96, 118}};
    Draw_Grid(c, accidental);
    Text(c, 5, 6, 90, QStringLiteral("Au\u00DFergew\u00F6hnliche Kombinationen"), 10);
    Centred(c, 5, 172, 232, 90, QStringLiteral("\u03B3_M"), 11);
    Label(c, accidental, 0, QStringLiteral("alle Baustoffe"));
    NAD_Cell(c, "gamma_m_accidental", accidental.Cell(0, 1));
    Text(c, 5, 240, 38, QStringLiteral("DIN EN 1995-1-1"), 10);
    Text(c, 5, 240, 52, QStringLiteral("Tabelle 2.3"), 10);
}

// 6: the crack factor k_cr: radio button 1 at strip (78 ... 89, 53 ... 64)
// with the two values (fields at strip x 171, text lines 62 and 80), radio
// button 2 at (78 ... 89, 96 ... 107) for the national rule.
void Crack_Factor(NAD_CANVAS& c)
{
    Bold(c, 6, 6, 16, QStringLiteral("Rissfaktor f\u00FCr die Schubtragf\u00E4higkeit"));
    Text(c, 6, 6, 34, QStringLiteral("b_{ef} = k_{cr} \u00B7 b   (DIN EN 1995-1-1, 6.1.7(2))"), 11);
    STRIP_GRID g{6, {96, 160, 220}, 48, {48, 67, 86}};
    Draw_Grid(c, g);
    Label(c, g, 0, QStringLiteral("k_{cr} ="), 11);
    Label(c, g, 1, QStringLiteral("k_{cr} ="), 11);
    NAD_Cell(c, "k_cr_solid_glulam", g.Cell(0, 1));
    NAD_Cell(c, "k_cr_other", g.Cell(1, 1));
    Text(c, 6, 226, 62, QStringLiteral("Voll- und Brettschichtholz"), 10);
    Text(c, 6, 226, 81, QStringLiteral("andere Produkte"), 10);
    Text(c, 6, 96, 106, QStringLiteral("nach DIN EN 1995-1-1/NA:"), 11);
    Text(c, 6, 96, 124, QStringLiteral("k_{cr} = 2,0/f_{v,k} Vollholz (Nadelholz), 2,5/f_{v,k} BSH,"), 10);
    Text(c, 6, 96, 140, QStringLiteral("0,67 Laubholz, 1,0 andere Produkte"), 10);
}

// 7: the combination of the third deflection check: radio buttons at strip
// (124 ... 135, 74 ... 85) and (124 ... 135, 95 ... 106).
void Third_Check(NAD_CANVAS& c)
{
    Bold(c, 7, 6, 18, QStringLiteral("3. Teilnachweis der Durchbiegung"));
    Text(c, 7, 6, 40, QStringLiteral("w_{net,fin} \u2264 l/x mit der Durchbiegung w_{inst}"), 11);
    Text(c, 7, 6, 58, QStringLiteral("aus der Kombination der Einwirkungen:"), 11);
    Text(c, 7, 144, 84, QStringLiteral("charakteristische Kombination"), 10);
    Text(c, 7, 144, 105, QStringLiteral("quasi-st\u00E4ndige Kombination"), 10);
}

// 8: gamma_M in fire (field at strip x 185, text line 35).
void Fire_Factor(NAD_CANVAS& c)
{
    STRIP_GRID g{8, {2, 172, 232}, 2, {21, 43}};
    Draw_Grid(c, g);
    Text(c, 8, 6, 16, QStringLiteral("Brandfall"), 10);
    Centred(c, 8, 172, 232, 16, QStringLiteral("\u03B3_{M,fi}"), 11);
    Label(c, g, 0, QStringLiteral("alle Baustoffe"));
    NAD_Cell(c, "gamma_m_fire", g.Cell(0, 1));
    Text(c, 8, 240, 36, QStringLiteral("DIN EN 1995-1-2, 2.3"), 10);
}

// 9: the shape factor of torsion (fields at strip x 274, text lines 80 and
// 98).
void Torsion(NAD_CANVAS& c)
{
    Bold(c, 9, 6, 16, QStringLiteral("Torsion (DIN EN 1995-1-1, 6.1.8)"));
    Text(c, 9, 6, 36, QStringLiteral("\u03C4_{tor,d} \u2264 k_{shape} \u00B7 f_{v,d}"), 11);
    Text(c, 9, 6, 56, QStringLiteral("k_{shape} = min(1 + Faktor \u00B7 h/b; Maximum)"), 11);
    STRIP_GRID g{9, {2, 264, 324}, 66, {66, 85, 104}};
    Draw_Grid(c, g);
    Label(c, g, 0, QStringLiteral("Faktor"));
    Label(c, g, 1, QStringLiteral("Maximum"));
    NAD_Cell(c, "k_shape_factor", g.Cell(0, 1));
    NAD_Cell(c, "k_shape_max", g.Cell(1, 1));
}

void Picture(NAD_CANVAS& c)
{
    Picture_Fill(c, QRect(0, 0, c.width, c.height), background);
    Modification_Factors(c);
    Table_NA1_Index_B(c);
    Creep_Factors(c);
    Deflection_Limits(c);
    Material_Factors(c);
    Crack_Factor(c);
    Third_Check(c);
    Fire_Factor(c);
    Torsion(c);
}

}  // namespace

void Draw_EC5TravoNads(NAD_CANVAS& c)
{
    Draw_Plain(c, Picture, {background, head_colour, label_colour, Qt::white, grid, Qt::black});
}
