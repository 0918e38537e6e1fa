// The table pictures of the EN 1990 load-factor sheet: the partial factors
// of the actions and the combination factors, for buildings (one picture)
// and for bridges (seven pictures). The sheet lays each picture at a fixed
// place and its number fields over the value cells: a gamma field stands 22
// pixels below the one before it and needs a cell 22 high and 60 wide, a
// psi field one 50 wide. Around the tables the picture keeps the sheet's
// background, which the sheet draws transparent.

#include "nadbilder.h"

#include <QImage>

#include <initializer_list>
#include <vector>

namespace {

const QColor background(255, 251, 240);
const QColor head_colour(205, 254, 244);
const QColor label_colour(234, 255, 251);
const QColor grid(130, 130, 130);
constexpr int ROW = 22;

std::string Name(const char* base, int a, int b = -1)
{
    std::string s = std::string(base) + "." + std::to_string(a);
    if (b >= 0)
        s += "." + std::to_string(b);
    return s;
}

// A grid: the label column from xs[0] to xs[1], value columns between the
// following xs; the head row from head_top to ys[0], rows between the ys.
struct GRID {
    std::vector<int> xs;
    int head_top;
    std::vector<int> ys;
};

void Draw_Grid(NAD_CANVAS& c, const GRID& g)
{
    const int left = g.xs.front(), right = g.xs.back();
    const int top = g.head_top, bottom = g.ys.back();
    Picture_Fill(c, QRect(QPoint(left, top), QPoint(right, g.ys.front())), head_colour);
    Picture_Fill(c, QRect(QPoint(left, g.ys.front()), QPoint(g.xs[1], bottom)), label_colour);
    Picture_Fill(c, QRect(QPoint(g.xs[1], g.ys.front()), QPoint(right, bottom)), Qt::white);
    Picture_HLine(c, left, right, top, grid);
    for (int y : g.ys)
        Picture_HLine(c, left, right, y, grid);
    for (int x : g.xs)
        Picture_VLine(c, x, top, bottom, grid);
}

// The head of column k (0 the label column): a formula centred in its cell.
void Head(NAD_CANVAS& c, const GRID& g, int k, const QString& formula, int size = 12)
{
    const int x = (g.xs[k] + g.xs[k + 1] - Picture_Formula_Width(formula, size)) / 2;
    Picture_Formula(c, x, g.ys.front() - 8, formula, size);
}

// The label of row r: one or two lines (split at '\n'), formulas allowed.
void Label(NAD_CANVAS& c, const GRID& g, int r, const QString& label, int size = 11)
{
    const QStringList lines = label.split(QLatin1Char('\n'));
    const int top = g.ys[r], height = g.ys[r + 1] - g.ys[r];
    const int pitch = lines.size() > 1 ? std::min(size + 3, height / 2) : 0;
    int y = top + (height - pitch * (lines.size() - 1)) / 2 + size * 2 / 5;
    for (const QString& line : lines) {
        Picture_Formula(c, g.xs[0] + 4, y, line, lines.size() > 1 && height < 2 * (size + 3) ? size - 2 : size);
        y += pitch;
    }
}

// A text centred in the cell of row r, column k, for cells without a field.
void Mark(NAD_CANVAS& c, const GRID& g, int r, int k, const QString& text)
{
    Picture_Text_In(c, QRect(QPoint(g.xs[k], g.ys[r]), QPoint(g.xs[k + 1], g.ys[r + 1])), Qt::AlignCenter, text,
                    Picture_Font(12));
}

void Cell(NAD_CANVAS& c, const GRID& g, int r, int k, const std::string& name)
{
    NAD_Cell(c, name, QRect(QPoint(g.xs[k], g.ys[r]), QPoint(g.xs[k + 1], g.ys[r + 1])));
}

void Caption(NAD_CANVAS& c, int y, const QString& first, const QString& second = QString())
{
    Picture_Text(c, 10, y, first, Picture_Font(12, true));
    if (!second.isEmpty())
        Picture_Formula(c, 10, y + 16, second, 11);
}

std::vector<int> Rows(int first, int count)
{
    std::vector<int> ys;
    for (int k = 0; k <= count; ++k)
        ys.push_back(first + ROW * k);
    return ys;
}

const QString situation[4] = {QStringLiteral("der st\u00E4ndigen und vor\u00FCbergehenden Bemessungssituation"),
                              QStringLiteral("der au\u00DFergew\u00F6hnlichen Bemessungssituation"),
                              QStringLiteral("der Erdbebenbemessungssituation"),
                              QStringLiteral("der Gebrauchstauglichkeits- und Erm\u00FCdungsnachweise")};
const char* const table_names[4] = {"persistent", "accidental", "seismic", "sls"};

// A table of gamma_F,sup and gamma_F,inf whose first field row's text line
// is at first_field (fields at x 262 and 321); rows[r] is the action of row
// r, shown[r] whether its factors have fields (else a dash).
void Gamma_Table(NAD_CANVAS& c, int t, int first_field, const std::vector<QString>& rows,
                 const std::vector<int>& shown, const std::vector<int>& pair_of_row)
{
    // A field's frame reaches 13 above and 5 below its text line.
    const int top = first_field - 16;
    GRID g{{6, 250, 310, 370}, top - 26, Rows(top, static_cast<int>(rows.size()))};
    Caption(c, top - 50, QStringLiteral("Teilsicherheitsbeiwerte f\u00FCr Einwirkungen"), situation[t]);
    Draw_Grid(c, g);
    Head(c, g, 0, QStringLiteral("Einwirkungsart"), 11);
    Head(c, g, 1, QStringLiteral("\u03B3_{F,sup}"));
    Head(c, g, 2, QStringLiteral("\u03B3_{F,inf}"));
    for (size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r);
        Label(c, g, row, rows[r], 10);
        for (int k = 1; k <= 2; ++k) {
            if (shown[r])
                Cell(c, g, row, k,
                     std::string(table_names[t]) + "." + std::to_string(pair_of_row[r]) + (k == 1 ? ".sup" : ".inf"));
            else
                Mark(c, g, row, k, QStringLiteral("\u2013"));
        }
    }
}

const QString building_actions[7] = {
    QStringLiteral("st\u00E4ndige Lasten"),         QStringLiteral("ver\u00E4nderliche Lasten"),
    QStringLiteral("Fl\u00FCssigkeitsdruck/Maschinenlasten"), QStringLiteral("Zwang"),
    QStringLiteral("Vorspannung"),                  QStringLiteral("au\u00DFergew\u00F6hnliche Einwirkungen"),
    QStringLiteral("Erdbeben")};

const QString bridge_actions[15] = {
    QStringLiteral("st\u00E4ndige Lasten"),
    QStringLiteral("Vorspannung linear"),
    QStringLiteral("Vorspannung nichtlinear"),
    QStringLiteral("Vorspannung lokal"),
    QStringLiteral("Setzung linear"),
    QStringLiteral("Setzung nichtlinear"),
    QStringLiteral("Stra\u00DFenverkehr"),
    QStringLiteral("Fu\u00DFg\u00E4ngerverkehr"),
    QStringLiteral("Schienenverkehr Lastgruppe 11 bis 31"),
    QStringLiteral("Schienenverkehr Lastgr. 16, 17, SW/2"),
    QStringLiteral("ver\u00E4nderliche Lasten"),
    QStringLiteral("Bauausf\u00FChrung"),
    QStringLiteral("Temperatur"),
    QStringLiteral("au\u00DFergew\u00F6hnliche Einwirkungen"),
    QStringLiteral("Erdbeben")};

void Background(NAD_CANVAS& c)
{
    Picture_Fill(c, QRect(0, 0, c.width, c.height), background);
}

// A psi table whose field rows start at first_field (fields at x 231, 281,
// 331 and 381); heights[r] is the height of row r in rows of 22 pixels.
struct PSI_ROW {
    QString label;
    QString category;
    int height = 1;
    bool blank = false;   // a separator without values
    bool no_psi1 = false; // psi1 is the factor a of the loaded tracks
};

void Psi_Table(NAD_CANVAS& c, const char* name, int first_field, int columns, bool categories,
               const std::vector<PSI_ROW>& rows, const QString& caption, const QString& second = QString())
{
    const int top = first_field - 16;
    std::vector<int> ys{top};
    for (const PSI_ROW& r : rows)
        ys.push_back(ys.back() + (r.height == 1 ? ROW : 18 + ROW * (r.height - 1)));
    // The label column runs to the first value column; the category column
    // is part of the labels' shading.
    GRID g{{6, 221}, top - 26, ys};
    for (int j = 1; j <= columns; ++j)
        g.xs.push_back(221 + 50 * j);
    Caption(c, top - 34 - (second.isEmpty() ? 0 : 16), caption, second);
    Draw_Grid(c, g);
    if (categories) {
        Picture_VLine(c, 185, g.head_top, ys.back(), grid);
        Head(c, GRID{{6, 185, 221}, g.head_top, ys}, 0, QStringLiteral("Einwirkung"), 11);
        Head(c, GRID{{6, 185, 221}, g.head_top, ys}, 1, QStringLiteral("Kat."), 10);
    } else
        Head(c, g, 0, QStringLiteral("Einwirkung"), 11);
    const QString heads[4] = {QStringLiteral("\u03C8_0"), QStringLiteral("\u03C8_1"), QStringLiteral("\u03C8_2"),
                              QStringLiteral("\u03C8_{2,E}")};
    for (int j = 0; j < columns; ++j)
        Head(c, g, j + 1, heads[j]);
    int i = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r);
        const PSI_ROW& p = rows[r];
        if (p.blank) {
            Picture_Fill(c, QRect(QPoint(7, ys[r] + 1), QPoint(g.xs.back() - 1, ys[r + 1] - 1)), label_colour);
            continue;
        }
        Label(c, GRID{{6, categories ? 185 : 221}, g.head_top, ys}, row, p.label, 10);
        if (categories && !p.category.isEmpty())
            Picture_Text_In(c, QRect(QPoint(185, ys[r]), QPoint(221, ys[r + 1])), Qt::AlignCenter, p.category,
                            Picture_Font(10));
        // A field stands on the row's first line.
        GRID first = g;
        first.ys[r + 1] = ys[r] + ROW;
        for (int j = 0; j < columns; ++j) {
            if (j == 1 && p.no_psi1)
                Mark(c, first, row, j + 1, QStringLiteral("a"));
            else
                Cell(c, first, row, j + 1, Name(name, i, j));
        }
        ++i;
    }
}

}  // namespace

// Draws a picture in its few colours: every pixel takes the nearest of
// the palette, so that the glyphs' smoothed edges become plain (as the
// sheet's own texts are) and the file is written with 8 bits a pixel.
void Draw_Plain(NAD_CANVAS& c, void (*draw)(NAD_CANVAS&), const std::vector<QColor>& palette)
{
    QImage image(c.width, c.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    NAD_CANVAS own;
    own.painter = &painter;
    own.width = c.width;
    own.height = c.height;
    draw(own);
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor p(line[x]);
            int best = 0;
            long best_distance = -1;
            for (size_t k = 0; k < palette.size(); ++k) {
                const long dr = p.red() - palette[k].red(), dg = p.green() - palette[k].green(),
                           db = p.blue() - palette[k].blue();
                const long d = dr * dr + dg * dg + db * db;
                if (best_distance < 0 || d < best_distance)
                    best = static_cast<int>(k), best_distance = d;
            }
            line[x] = palette[static_cast<size_t>(best)].rgb();
        }
    }
    c.painter->drawImage(0, 0, image);
    c.cells.insert(c.cells.end(), own.cells.begin(), own.cells.end());
}

namespace {

const std::vector<QColor> palette = {background, head_colour, label_colour, Qt::white, grid, Qt::black};

// Buildings: four tables of partial factors and the combination factors,
// laid at (0, 30) of the sheet.
void Picture_Kbws(NAD_CANVAS& c)
{
    Background(c);
    const std::vector<QString> five(building_actions, building_actions + 5);
    const std::vector<QString> six(building_actions, building_actions + 6);
    const std::vector<QString> seven(building_actions, building_actions + 7);
    // Field rows (sheet y - 30): 124, 369, 613 and 861 on the sheet.
    Gamma_Table(c, 0, 94, five, {1, 1, 1, 1, 1}, {0, 1, 2, 3, 4});
    Gamma_Table(c, 1, 339, six, {1, 1, 1, 1, 1, 1}, {0, 1, 2, 3, 4, 5});
    // The seismic situation has no accidental action; its last row is the
    // earthquake.
    Gamma_Table(c, 2, 583, seven, {1, 1, 1, 1, 1, 0, 1}, {0, 1, 2, 3, 4, 5, 6});
    Gamma_Table(c, 3, 831, five, {1, 1, 1, 1, 1}, {0, 1, 2, 3, 4});
    // Combination factors from sheet y 1113: three groups of rows with an
    // empty row between groups.
    std::vector<PSI_ROW> rows = {
        {QStringLiteral("Wohn-, B\u00FCror\u00E4ume"), QStringLiteral("A, B")},
        {QStringLiteral("Versammlungs-, Verkaufsr\u00E4ume"), QStringLiteral("C, D")},
        {QStringLiteral("Lagerr\u00E4ume"), QStringLiteral("E")},
        {QString(), QString(), 1, true},
        {QStringLiteral("Fahrzeuge bis 30 kN"), QStringLiteral("F")},
        {QStringLiteral("Fahrzeuge bis 160 kN"), QStringLiteral("G")},
        {QStringLiteral("D\u00E4cher"), QStringLiteral("H")},
        {QString(), QString(), 1, true},
        {QStringLiteral("Schnee/Eis bis 1000 m \u00FC.NN"), QString()},
        {QStringLiteral("Schnee/Eis \u00FCber 1000 m \u00FC.NN"), QString()},
        {QStringLiteral("Wind"), QString()},
        {QStringLiteral("Temperatur"), QString()},
        {QStringLiteral("Baugrundsetzungen"), QString()},
        {QStringLiteral("sonstige Einwirkungen"), QString()}};
    Psi_Table(c, "psi", 1083, 4, true, rows, QStringLiteral("Kombinationsbeiwerte"),
              QStringLiteral("\u03C8_{2,E}: \u03C8_2 f\u00FCr die Erdbebenbemessungssituation"));
    const QFont note = Picture_Font(10);
    Picture_Text(c, 10, 1400, QStringLiteral("Anmerkung: Fl\u00FCssigkeitsdruck/Maschinenlasten, Zwang sowie"), note);
    Picture_Text(c, 10, 1414, QStringLiteral("Baugrundsetzungen und sonstige Einwirkungen sind nicht Teil"), note);
    Picture_Text(c, 10, 1428, QStringLiteral("der EN 1990 (Eurocode)."), note);
}

// A bridge table of partial factors at the picture's top: B0 ... B10, B11
// without fields, B12, and the extra action of the situation.
void Bridge_Gamma(NAD_CANVAS& c, int t, int extra)
{
    Background(c);
    std::vector<QString> rows(bridge_actions, bridge_actions + 13);
    std::vector<int> shown(13, 1), pairs;
    shown[11] = 0;
    for (int k = 0; k < 13; ++k)
        pairs.push_back(k);
    if (extra > 0) {
        rows.push_back(bridge_actions[extra]);
        shown.push_back(1);
        pairs.push_back(extra);
    }
    Gamma_Table(c, t, 94, rows, shown, pairs);
}

void Picture_Bridge_Str_B(NAD_CANVAS& c)
{
    Bridge_Gamma(c, 0, 0);
}

void Picture_Bridge_Ausser(NAD_CANVAS& c)
{
    Bridge_Gamma(c, 1, 13);
}

void Picture_Bridge_Erdbeben(NAD_CANVAS& c)
{
    Bridge_Gamma(c, 2, 14);
}

void Picture_Bridge_Gebrauch(NAD_CANVAS& c)
{
    Bridge_Gamma(c, 3, 0);
}

void Picture_Bridge_Str_Psi(NAD_CANVAS& c)
{
    Background(c);
    std::vector<PSI_ROW> rows;
    for (const char* label :
         {"gr1a Doppelachse", "gr1a Gleichm\u00E4\u00DFig verteilte Last", "gr1a Geh- und Radwegbelastung",
          "gr1b (Einzelachse)", "gr2 (Horizontalkr\u00E4fte)", "gr3 (Gehwegbelastung)", "gr4 (LM4 - Menschengedr\u00E4nge)",
          "gr5 (LM5 - Spezialfahrzeuge)", "Wind st\u00E4ndige Bemessungssituation", "Temperatur", "Baugrundsetzungen",
          "Temperaturlasten", "Schneelasten (Bauzeit)", "Lasten aus Bauausf\u00FChrung"})
        rows.push_back({QString::fromUtf8(label), QString()});
    Psi_Table(c, "road", 75, 3, false, rows, QStringLiteral("Kombinationsbeiwerte Stra\u00DFenbr\u00FCcken"));
}

void Picture_Bridge_Fuss_Psi(NAD_CANVAS& c)
{
    Background(c);
    std::vector<PSI_ROW> rows;
    for (const char* label : {"gr1", "Q_{fwk}", "gr2", "F_{wk}", "T_k", "Q_{Sn,k}", "Q_c"})
        rows.push_back({QString::fromUtf8(label), QString()});
    Psi_Table(c, "foot", 75, 3, false, rows, QStringLiteral("Kombinationsbeiwerte Fu\u00DFg\u00E4ngerbr\u00FCcken"));
}

void Picture_Bridge_Bahn_Psi(NAD_CANVAS& c)
{
    Background(c);
    std::vector<PSI_ROW> rows;
    auto add = [&](const char* label, int height = 1, bool no_psi1 = false) {
        rows.push_back({QString::fromUtf8(label), QString(), height, false, no_psi1});
    };
    add("LM 71", 1, true);
    add("SW/0", 1, true);
    for (const char* label : {"SW/2", "Unbeladener Zug", "HSLM", "Seitensto\u00DF", "Lasten auf Dienstwege",
                              "Betriebslastenzug"})
        add(label);
    add("Horizontaler Erddruck infolge\n\u00DCberschreitung der Verkehrslasten", 2, true);
    for (const char* label :
         {"Aerodynamische Einwirkungen", "gr11 (LM 71 + SW/0)", "gr12 (LM 71 + SW/0)", "gr13 (Bremsen/Anfahren)",
          "gr14 (Zentrifugalkraft/Seitensto\u00DF)", "gr15 (unbeladener Zug)", "gr16 (SW/2)", "gr17 (SW/2)",
          "gr21 (LM 71 + SW/0)", "gr22 (LM 71 + SW/0)", "gr23 (Bremsen/Anfahren)",
          "gr24 (Zentrifugalkraft/Seitensto\u00DF)", "gr26 (SW/2)", "gr27 (SW/2)", "gr31 (LM 71 + SW/0)",
          "Aerodynamische Einwirkungen"})
        add(label);
    add("Allgemeine Lasten aus\nInstandhaltung f\u00FCr Dienstgehwege");
    for (const char* label : {"F_{wk}", "F_W^{**}", "T_k", "Q_{Sn,k} (Bauausf\u00FChrung)", "Q_c"})
        add(label);
    Psi_Table(c, "rail", 75, 3, false, rows, QStringLiteral("Kombinationsbeiwerte Eisenbahnbr\u00FCcken"));
    // The factor a of the loaded tracks, psi1 of the rows marked a; fields
    // at x 281 from y 805 of the picture.
    const int top = 805 - 16;
    GRID g{{6, 271, 321}, top, Rows(top, 3)};
    Picture_Formula(c, 10, top - 8, QStringLiteral("a: \u03C8_1 der Zeilen LM 71, SW/0 und Erddruck"), 11);
    Picture_Fill(c, QRect(QPoint(6, top), QPoint(271, g.ys.back())), label_colour);
    Picture_Fill(c, QRect(QPoint(271, top), QPoint(321, g.ys.back())), Qt::white);
    for (int y : g.ys)
        Picture_HLine(c, 6, 321, y, grid);
    for (int x : g.xs)
        Picture_VLine(c, x, top, g.ys.back(), grid);
    const QString tracks[3] = {QStringLiteral("nur 1 Gleis belastet"),
                               QStringLiteral("2 Gleise gleichzeitig belastet"),
                               QStringLiteral("3 oder mehr Gleise gleichzeitig belastet")};
    for (int k = 0; k < 3; ++k) {
        Label(c, g, k, tracks[k], 10);
        Cell(c, g, k, 1, Name("alpha", k));
    }
}

}  // namespace

void Draw_NAD_Kbws(NAD_CANVAS& c)
{
    Draw_Plain(c, Picture_Kbws, palette);
}

void Draw_NAD_Bridge_Str_B(NAD_CANVAS& c)
{
    Draw_Plain(c, Picture_Bridge_Str_B, palette);
}

void Draw_NAD_Bridge_Ausser(NAD_CANVAS& c)
{
    Draw_Plain(c, Picture_Bridge_Ausser, palette);
}

void Draw_NAD_Bridge_Erdbeben(NAD_CANVAS& c)
{
    Draw_Plain(c, Picture_Bridge_Erdbeben, palette);
}

void Draw_NAD_Bridge_Gebrauch(NAD_CANVAS& c)
{
    Draw_Plain(c, Picture_Bridge_Gebrauch, palette);
}

void Draw_NAD_Bridge_Str_Psi(NAD_CANVAS& c)
{
    Draw_Plain(c, Picture_Bridge_Str_Psi, palette);
}

void Draw_NAD_Bridge_Fuss_Psi(NAD_CANVAS& c)
{
    Draw_Plain(c, Picture_Bridge_Fuss_Psi, palette);
}

void Draw_NAD_Bridge_Bahn_Psi(NAD_CANVAS& c)
{
    Draw_Plain(c, Picture_Bridge_Bahn_Psi, palette);
}
