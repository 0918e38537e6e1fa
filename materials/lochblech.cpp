#include "materials/lochblech.h"

#include "core/gtools.h"
#include "core/message.h"
#include "core/ttool.h"
#include "platform/dateifehler.h"
#include "platform/dostext.h"
#include "platform/varnwin.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr double PI = 3.141592653589793;

LOCHBLECH_KATALOG* katalog = nullptr;

void destroy_katalog()
{
    delete katalog;
    katalog = nullptr;
}

// Runs of blanks are folded by a fixed sequence of single left-to-right
// passes, so a separator counts as one only up to a certain length; a
// leading or trailing blank leaves an empty field and the line is rejected.
QStringList felder(QString zeile, std::initializer_list<int> laengen)
{
    for (int n : laengen)
        zeile.replace(QString(n, QLatin1Char(' ')), QStringLiteral(" "));
    return zeile.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

int als_int(const QString& text)
{
    bool ok = false;
    int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

double als_double(const QString& text)
{
    // QString::toDouble reads the C form (decimal point) whatever the locale.
    bool ok = false;
    double v = text.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

} // namespace

LOCHBLECH_LOCH::LOCHBLECH_LOCH(double x_, double y_, double d, int spalte_, int reihe_, int nummer_)
    : x(x_), y(y_), r(0.5 * d), flaeche(PI * (0.5 * d) * (0.5 * d)), flag(0), spalte(spalte_),
      reihe(reihe_), nummer(nummer_)
{
}

int LOCHBLECH_TYP::make_loecher_typ(double winkel, double x0, double y0)
{
    return make_loecher(winkel, breite, laenge, x0, y0);
}

int LOCHBLECH_TYP::make_loecher(double winkel, double feld_breite, double feld_laenge, double x0,
                                double y0)
{
    loecher.clear();
    pro_reihe = 0;
    reihen = 0;
    max_pro_reihe = 0;
    nettofaktor = 1.0;

    // A pitch below a millimetre would never move the next position on
    // (positions are whole millimetres), so the loops would not end.
    if (!(p1 >= LOCHBLECH_TEILUNG_MIN) || !(p2 >= LOCHBLECH_TEILUNG_MIN))
        return -1;
    const double L = feld_laenge, W = feld_breite;
    if (!std::isfinite(L) || !std::isfinite(W) || !std::isfinite(e1) || !std::isfinite(e2) ||
        !std::isfinite(d))
        return -1;
    // Bound the pattern before generating it: rows and holes per row can
    // exceed the span by at most one pitch each.
    const double reihen_max = std::max(0.0, (L - (e1 - L / 2)) / p2) + 2;
    const double spalten_max = std::max(0.0, (W - (e2 - W / 2)) / p1) + 2;
    if (reihen_max * spalten_max > double(LOCHBLECH_LOECHER_MAX))
        return -1;

    const double a = winkel * PI / 180.0;
    const double ca = std::cos(a), sa = std::sin(a);

    // All positions are whole millimetres: each assignment truncates.
    double u = std::trunc(e1 - L / 2);
    int reihe = 0, nummer = 0;
    bool ungerade = false;
    int letzte = 0;
    while (u < L / 2) {
        double v = std::trunc(e2 - W / 2);
        if (ungerade) {
            if (versatz == 0)
                u = std::trunc(u + p2 / 2); // the shift stays for all later rows
            else if (versatz == 1)
                v = std::trunc(v + p1 / 2);
        }
        int spalte = 0;
        while (v < W / 2) {
            const double x = u * ca - v * sa;
            const double y = u * sa + v * ca;
            loecher.emplace_back(x0 + x, y0 + y, d, spalte, reihe, nummer);
            ++spalte;
            ++nummer;
            v = std::trunc(v + p1);
        }
        letzte = spalte;
        max_pro_reihe = std::max(max_pro_reihe, spalte);
        u = std::trunc(u + p2);
        ++reihe;
        ungerade = !ungerade;
    }
    reihen = reihe;
    pro_reihe = reihe > 0 ? letzte : 0;

    if (reihen > 0) {
        // Net section across the rows and along the fullest row: the fullest
        // row, not the last one, since the last row of a staggered pattern
        // can be the shorter one.
        const double rest_l = L > 0 ? (L - reihen * d) / L : 1.0;
        const double rest_w = W > 0 ? (W - max_pro_reihe * d) / W : 1.0;
        const double rest = std::min(rest_l, rest_w);
        nettofaktor = rest > 1.0 / LOCHBLECH_NETTOFAKTOR_MAX ? 1.0 / rest : LOCHBLECH_NETTOFAKTOR_MAX;
    }
    return 0;
}

LOCHBLECH_KATALOG& Lochblech_Katalog()
{
    if (!katalog) {
        katalog = new LOCHBLECH_KATALOG;
        std::atexit(destroy_katalog);
    }
    return *katalog;
}

LOCHBLECH_KATALOG& lochblech_katalog = Lochblech_Katalog();

std::string Lochblech_Pfad()
{
    return NUV_Path(CurOb_Privat_Datapath(), LOCHBLECH_DATEI);
}

QString Lochblech_Nicht_Im_Katalog(int typ)
{
    return QStringLiteral("Lochblechtyp %1 nicht im Katalog").arg(typ);
}

int LOCHBLECH_KATALOG::read()
{
    if (geladen)
        return 2;
    return read_file(Lochblech_Pfad().c_str());
}

int LOCHBLECH_KATALOG::read_file(const char* pfad)
{
    if (geladen)
        return 2;
    fehler.clear();
    if (!pfad)
        return 0;
    // Opened here for the system's reason of a failure; QFile reads it.
    errno = 0;
    std::unique_ptr<FILE, int (*)(FILE*)> roh(std::fopen(pfad, "rb"), std::fclose);
    QFile datei;
    if (!roh || !datei.open(roh.get(), QIODevice::ReadOnly | QIODevice::Text)) {
        char* grund = qstring_to_dos(Datei_Fehler_Grund(errno ? errno : ENOENT, DATEI_LESEN));
        fehler = grund ? grund : "";
        std::free(grund);
        return 0;
    }
    // The catalogue is a Windows 8-bit text; Latin-1 decodes it the same way
    // on every machine, whatever the user's locale.
    QTextStream in(&datei);
    in.setCodec("ISO-8859-1");

    if (in.atEnd()) {
        fehler = "enth\x84lt keine Katalogdaten";
        return 0;
    }
    QStringList kopf = felder(in.readLine(), {2});
    bool ok1 = false, ok2 = false, ok3 = false;
    int nummer = 0, n_hersteller = 0, n_typen = 0;
    if (kopf.size() == 3) {
        nummer = kopf[0].toInt(&ok1, 10);
        n_hersteller = kopf[1].toInt(&ok2, 10);
        n_typen = kopf[2].toInt(&ok3, 10);
    }
    if (!ok1 || !ok2 || !ok3 || n_hersteller < 0 || n_typen < 0) {
        // A header that names no counts gives no catalogue at all.
        fehler = "Zeile 1: Kopfzeile fehlerhaft";
        return 0;
    }

    std::vector<QString> namen;
    std::vector<int> ids;
    std::vector<LOCHBLECH_TYP> neu;
    // The counts come from the header: a file that ends before them is cut
    // off, and the types it lost would be missing without a word.
    char text[120];
    auto zu_kurz = [&](int gelesen, int anzahl, const char* was) {
        std::snprintf(text, sizeof text, "Datei endet nach %d von %d %s", gelesen, anzahl, was);
        fehler = text;
        return 0;
    };
    for (int i = 0; i < n_hersteller; ++i) {
        if (in.atEnd())
            return zu_kurz(i, n_hersteller, "Herstellerzeilen");
        QStringList f = felder(in.readLine(), {3, 2});
        if (f.size() != 2)
            continue;
        ids.push_back(als_int(f[0]));
        namen.push_back(f[1]);
    }
    for (int i = 0; i < n_typen; ++i) {
        if (in.atEnd())
            return zu_kurz(i, n_typen, "Typzeilen");
        QStringList f = felder(in.readLine(), {4, 3, 2});
        if (f.size() != 15)
            continue;
        LOCHBLECH_TYP t;
        t.hersteller = als_int(f[0]);
        t.id = als_int(f[1]);
        t.name = f[2];
        t.breite = als_double(f[3]);
        t.laenge = als_double(f[4]);
        t.dicke = als_double(f[5]);
        t.d = als_double(f[6]);
        t.e1 = als_double(f[7]);
        t.e2 = als_double(f[8]);
        t.p1 = als_double(f[9]);
        t.p2 = als_double(f[10]);
        t.versatz = als_int(f[11]);
        t.fy = als_double(f[12]);
        t.wert_a = als_int(f[13]);
        t.wert_b = als_int(f[14]);
        if (!(t.p1 >= LOCHBLECH_TEILUNG_MIN) || !(t.p2 >= LOCHBLECH_TEILUNG_MIN)) {
            char* name = qstring_to_dos(t.name);
            Message_Printf("Lochblech-Typ %d %s: Lochabstand unter 1 mm, Typ nicht \x81"
                           "bernommen\n",
                           t.id, name ? name : "");
            std::free(name);
            continue;
        }
        neu.push_back(std::move(t));
    }
    kopf_nummer = nummer;
    hersteller_namen = std::move(namen);
    hersteller_ids = std::move(ids);
    typen = std::move(neu);
    geladen = 1;
    return 1;
}

int LOCHBLECH_KATALOG::find_typ(int id) const
{
    for (size_t i = 0; i < typen.size(); ++i)
        if (typen[i].id == id)
            return int(i);
    return -1;
}

int LOCHBLECH_KATALOG::get_anzahl_reihen(int id) const
{
    int i = find_typ(id);
    return i < 0 ? 0 : typen[size_t(i)].reihen;
}

int LOCHBLECH_KATALOG::get_anzahl_pro_reihe(int id) const
{
    int i = find_typ(id);
    return i < 0 ? 0 : typen[size_t(i)].pro_reihe;
}

double LOCHBLECH_KATALOG::get_nettofaktor(int id) const
{
    int i = find_typ(id);
    return i < 0 ? -1.0 : typen[size_t(i)].nettofaktor;
}

double LOCHBLECH_KATALOG::get_breite(int id) const
{
    int i = find_typ(id);
    return i < 0 ? -1.0 : typen[size_t(i)].breite;
}

double LOCHBLECH_KATALOG::get_laenge(int id) const
{
    int i = find_typ(id);
    return i < 0 ? -1.0 : typen[size_t(i)].laenge;
}

double LOCHBLECH_KATALOG::get_dicke(int id) const
{
    int i = find_typ(id);
    return i < 0 ? -1.0 : typen[size_t(i)].dicke;
}

double LOCHBLECH_KATALOG::get_fy(int id) const
{
    int i = find_typ(id);
    return i < 0 ? -1.0 : typen[size_t(i)].fy;
}

int LOCHBLECH_KATALOG::make_loecher_typ(int id, double winkel, double x0, double y0)
{
    int i = find_typ(id);
    if (i < 0)
        return -1;
    return typen[size_t(i)].make_loecher_typ(winkel, x0, y0);
}

void LOCHBLECH_KATALOG::make_loecher(int id, double winkel, double feld_breite, double feld_laenge,
                                     double x0, double y0)
{
    int i = find_typ(id);
    if (i >= 0)
        typen[size_t(i)].make_loecher(winkel, feld_breite, feld_laenge, x0, y0);
}

const char* LOCHBLECH_KATALOG::typ_name(int id)
{
    name_puffer[0] = '\0';
    int i = find_typ(id);
    if (i < 0)
        return name_puffer;
    const LOCHBLECH_TYP& t = typen[size_t(i)];
    QString hersteller;
    if (t.hersteller >= 0 && size_t(t.hersteller) < hersteller_namen.size())
        hersteller = hersteller_namen[size_t(t.hersteller)];
    char* h = qstring_to_dos(hersteller);
    char* n = qstring_to_dos(t.name);
    std::string text = std::string(h ? h : "") + " " + (n ? n : "");
    std::free(h);
    std::free(n);
    Copy_String_Bounded(name_puffer, text.c_str(), LOCHBLECH_NAME_PUFFER);
    Strip_Trailing_Blanks(name_puffer);
    return name_puffer;
}
