// Main window: what the form changed of the stored input on opening.
//
// The rules of the form (thicknesses copied with outer plates, a one-sided
// chord's angle, ranges of the spin boxes, the fasteners of "Alle
// Verbindungsmittel gleich") may change what the project file holds. The
// engineer calculates what the form holds, so every such change is listed
// once after opening. Values the form derives from others are recomputed
// without a word: k_mod of a catalogue class, the right chord from the left
// one, the bolt diameter from its index, the parts joined by each member's
// fasteners, the catalogue values of a fastener and the rectangle plate
// lengths. The forces of the load table are not listed: where the table's
// rules would set a stored force to zero the window asks before.
#include "mainwindow/mainwindow07.h"

#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

enum class Art { Zahl, Code, Schalter };

struct Feld {
    QString name;
    Art art;
    std::function<double(const KARN07_MODELL&)> wert;
};

// Numbers from a million on are shown in powers of ten: a stored 1e300
// would otherwise fill the note with three hundred digits.
constexpr double GROSSE_ZAHL = 1e6;

// A value as the note shows it. A switch shows "ja" or "nein" only for
// the 1 and 0 the form writes; any other stored value is shown as stored,
// so that a stored 4 that the form takes as "ja" reads "4 → ja", not
// "ja → ja".
QString zeigen(Art art, double v)
{
    if (std::isnan(v))
        return QStringLiteral("nan");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    if (std::fabs(v) >= GROSSE_ZAHL)
        return QString::number(v, 'g', 6);
    switch (art) {
    case Art::Schalter:
        if (v == 0.0)
            return QStringLiteral("nein");
        if (v == 1.0)
            return QStringLiteral("ja");
        return QString::number(v, 'g', 6);
    case Art::Code: return QString::number(std::lround(v));
    case Art::Zahl: break;
    }
    return QString::number(v, 'f', 3);
}

// Whether the form changed the stored value: NaN equals only NaN and an
// infinity only itself (the difference of two of them is NaN, which no
// tolerance test would see), finite values beyond a relative 1e-9.
bool verschieden(double datei, double form)
{
    if (std::isnan(datei) || std::isnan(form))
        return std::isnan(datei) != std::isnan(form);
    if (std::isinf(datei) || std::isinf(form))
        return datei != form;
    return std::fabs(datei - form) > 1e-9 * std::max(1.0, std::fabs(datei));
}

void stab_felder(std::vector<Feld>& f, int k, const QString& wer)
{
    auto s = [k](const KARN07_MODELL& m) -> const KARN07_STAB& { return m.knoten.stab[k]; };
    auto feld = [&](const char* name, Art art, std::function<double(const KARN07_STAB&)> w) {
        f.push_back({wer + QStringLiteral(", ") + QString::fromUtf8(name), art,
                     [s, w](const KARN07_MODELL& m) { return w(s(m)); }});
    };
    feld("t", Art::Zahl, [](const KARN07_STAB& x) { return x.t; });
    feld("b", Art::Zahl, [](const KARN07_STAB& x) { return x.b; });
    feld("Blechlänge", Art::Zahl, [](const KARN07_STAB& x) { return x.l_blech; });
    feld("Winkel", Art::Zahl, [](const KARN07_STAB& x) { return x.winkel; });
    feld("Holzart", Art::Code, [](const KARN07_STAB& x) { return x.art; });
    feld("Holzgüte", Art::Code, [](const KARN07_STAB& x) { return x.guete; });
    feld("Biegestab", Art::Schalter, [](const KARN07_STAB& x) { return x.biegestab; });
    feld("Druckstab", Art::Schalter, [](const KARN07_STAB& x) { return x.druckstab; });
    feld("Zugstab", Art::Schalter, [](const KARN07_STAB& x) { return x.zugstab; });
    feld("Verbindungsmittel", Art::Code, [](const KARN07_STAB& x) { return x.vm.typ; });
    feld("Verbindungsmittel Produkt", Art::Code, [](const KARN07_STAB& x) { return x.vm.vm_d; });
    feld("Verbindungsmittel Länge", Art::Code, [](const KARN07_STAB& x) { return x.vm.vm_l; });
    feld("Verbindungsmittel Bolzen", Art::Code, [](const KARN07_STAB& x) { return x.vm.bolzen_index; });
    feld("Verbindungsmittel vorgebohrt", Art::Schalter, [](const KARN07_STAB& x) { return x.vm.vorgebohrt; });
    feld("Verbindungsmittel Anzahl", Art::Code, [](const KARN07_STAB& x) { return x.vm.anzahl; });
    feld("Verbindungsmittel benutzerdefiniert", Art::Schalter,
         [](const KARN07_STAB& x) { return x.benutzerdefiniert; });
    feld("Reihen", Art::Code, [](const KARN07_STAB& x) { return x.zeilen; });
    feld("Spalten", Art::Code, [](const KARN07_STAB& x) { return x.spalten; });
    feld("Anordnung", Art::Code, [](const KARN07_STAB& x) { return x.anordnung_art; });
}

std::vector<Feld> felder_des_knotens(const KARN07_MODELL& datei)
{
    std::vector<Feld> f;
    auto modell = [&f](const char* name, Art art, std::function<double(const KARN07_MODELL&)> w) {
        f.push_back({QString::fromUtf8(name), art, std::move(w)});
    };
    auto blech = [&modell](const char* name, Art art, std::function<double(const KARN07_BLECH&)> w) {
        modell(name, art, [w](const KARN07_MODELL& m) { return w(m.knoten.blech); });
    };
    blech("Anschlusstyp", Art::Code, [](const KARN07_BLECH& b) { return b.anschlusstyp; });
    blech("Blechform", Art::Code, [](const KARN07_BLECH& b) { return b.form; });
    blech("Blech, Material", Art::Code, [](const KARN07_BLECH& b) { return b.material; });
    blech("Blech, Güte", Art::Code, [](const KARN07_BLECH& b) { return b.guete; });
    blech("Nutzungsklasse", Art::Code, [](const KARN07_BLECH& b) { return b.nkl; });
    blech("Blech, t", Art::Zahl, [](const KARN07_BLECH& b) { return b.t; });
    blech("Blech, b", Art::Zahl, [](const KARN07_BLECH& b) { return b.b; });
    blech("Blech, h", Art::Zahl, [](const KARN07_BLECH& b) { return b.h; });
    blech("Blech, dx", Art::Zahl, [](const KARN07_BLECH& b) { return b.dx; });
    blech("Blech, dz", Art::Zahl, [](const KARN07_BLECH& b) { return b.dz; });
    blech("Blech, Faserwinkel", Art::Zahl, [](const KARN07_BLECH& b) { return b.faserwinkel; });
    blech("Blech, Einrückung", Art::Zahl, [](const KARN07_BLECH& b) { return b.einrueck; });
    blech("Blech, mit Einrückung", Art::Schalter, [](const KARN07_BLECH& b) { return b.mit_einrueck; });
    blech("Lochblech, Hersteller", Art::Code, [](const KARN07_BLECH& b) { return b.lochblech_hersteller; });
    blech("Lochblech, Typ", Art::Code, [](const KARN07_BLECH& b) { return b.lochblech_typ; });
    blech("Lochblech, Drehwinkel", Art::Zahl, [](const KARN07_BLECH& b) { return b.lochblech_drehwinkel; });
    blech("Netzdichte", Art::Zahl, [](const KARN07_BLECH& b) { return b.netzdichte; });
    blech("Netz automatisch", Art::Schalter, [](const KARN07_BLECH& b) { return b.fem_auto; });
    blech("Grenze Lochlast", Art::Zahl, [](const KARN07_BLECH& b) { return b.limit_fem_loch; });
    blech("Glättung", Art::Zahl, [](const KARN07_BLECH& b) { return b.fem_smooth; });
    blech("Lochlast", Art::Schalter, [](const KARN07_BLECH& b) { return b.fem_loch_last; });

    modell("Nachweisverfahren", Art::Code, [](const KARN07_MODELL& m) { return m.methode; });
    modell("Nachweis Stäbe", Art::Schalter, [](const KARN07_MODELL& m) { return m.nw_staebe; });
    modell("Nachweis Blech", Art::Schalter, [](const KARN07_MODELL& m) { return m.nw_blech; });
    modell("Nachweis Verbindungsmittel", Art::Schalter, [](const KARN07_MODELL& m) { return m.nw_verbindungsmittel; });
    modell("Zuganschluss", Art::Schalter, [](const KARN07_MODELL& m) { return m.zuganschluss; });
    modell("Zuganschluss NA1", Art::Schalter, [](const KARN07_MODELL& m) { return m.zug_na1; });
    modell("Zuganschluss NA4", Art::Schalter, [](const KARN07_MODELL& m) { return m.zug_na4; });
    modell("Alle Materialien gleich", Art::Schalter, [](const KARN07_MODELL& m) { return m.eq_all_mat; });
    modell("Alle Verbindungsmittel gleich", Art::Schalter, [](const KARN07_MODELL& m) { return m.eq_all_vm; });
    modell("kh", Art::Schalter, [](const KARN07_MODELL& m) { return m.knoten.stab[GURT_LINKS].mit_kh; });

    // The chord: one group of the form for both members; which of them
    // exists follows from the side.
    const KARN07_STAB* s = datei.knoten.stab;
    modell("Gurt, Seite", Art::Code, [](const KARN07_MODELL& m) { return m.knoten.stab[GURT_LINKS].seite; });
    modell("Gurt, zweiteilig", Art::Schalter,
           [](const KARN07_MODELL& m) { return m.knoten.stab[GURT_LINKS].zweiteilig; });
    stab_felder(f, s[GURT_LINKS].vorhanden ? GURT_LINKS : GURT_RECHTS, QStringLiteral("Gurt"));
    const char* namen[] = {nullptr, nullptr, "Stiel", "Diagonale links", "Diagonale rechts"};
    for (int k = STIEL; k < ANZAHL_STAEBE; ++k) {
        const QString wer = QString::fromUtf8(namen[k]);
        f.push_back({wer, Art::Schalter, [k](const KARN07_MODELL& m) { return m.knoten.stab[k].vorhanden; }});
        // An absent member's data does not enter the calculation.
        if (s[k].vorhanden)
            stab_felder(f, k, wer);
    }
    // The right chord of a two-part chord has its own fasteners.
    if (s[GURT_LINKS].vorhanden && s[GURT_LINKS].zweiteilig && s[GURT_RECHTS].vorhanden) {
        std::vector<Feld> rechts;
        stab_felder(rechts, GURT_RECHTS, QStringLiteral("Gurt rechts"));
        for (Feld& r : rechts)
            if (r.name.contains(QStringLiteral("Verbindungsmittel")) || r.name.contains(QStringLiteral("Reihen")) ||
                r.name.contains(QStringLiteral("Spalten")) || r.name.contains(QStringLiteral("Anordnung")))
                f.push_back(std::move(r));
    }
    return f;
}

} // namespace

QStringList Aenderungen_Beim_Oeffnen(const KARN07_MODELL& datei, const KARN07_MODELL& form)
{
    QStringList liste;
    for (const Feld& f : felder_des_knotens(datei)) {
        const double a = f.wert(datei), n = f.wert(form);
        if (verschieden(a, n))
            liste << f.name + QStringLiteral(": ") + zeigen(f.art, a) + QStringLiteral(" → ") + zeigen(f.art, n);
    }
    // The combinations: names, classes and the k_mod entered for "frei".
    if (datei.lasten.size() != form.lasten.size())
        liste << QStringLiteral("Lastkombinationen: ") + QString::number(datei.lasten.size()) + QStringLiteral(" → ") +
                     QString::number(form.lasten.size());
    for (size_t i = 0; i < datei.lasten.size() && i < form.lasten.size(); ++i) {
        const KNOTEN_SCHNITTGROESSEN &a = datei.lasten[i], &n = form.lasten[i];
        const QString lk = QStringLiteral("LK ") + a.name;
        if (a.name != n.name)
            liste << lk + QStringLiteral(", Name: ") + a.name + QStringLiteral(" → ") + n.name;
        if (a.klasse != n.klasse)
            liste << lk + QStringLiteral(", KLED: ") + QString::number(a.klasse) + QStringLiteral(" → ") +
                         QString::number(n.klasse);
        if (a.klasse == 8 && n.klasse == 8)
            for (int k = 0; k < ANZAHL_STAEBE; ++k)
                if (a.stab[k].aktiv && n.stab[k].aktiv && verschieden(a.stab[k].kmod, n.stab[k].kmod))
                    liste << lk + QStringLiteral(", ") + a.stab[k].bezeichnung + QStringLiteral(", kmod: ") +
                                 zeigen(Art::Zahl, a.stab[k].kmod) + QStringLiteral(" → ") +
                                 zeigen(Art::Zahl, n.stab[k].kmod);
    }
    return liste;
}

void MainWindow07::aenderungen_zeigen()
{
    if (geaendert_beim_oeffnen.isEmpty())
        return;
    // A note, not a question: the window stays usable beside it, and an
    // unattended run closes it with the window.
    QMessageBox* box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("geaendert_beim_oeffnen"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("Hinweis"));
    box->setIcon(QMessageBox::Information);
    box->setText(QStringLiteral("geändert beim Öffnen:\n") + geaendert_beim_oeffnen.join(QLatin1Char('\n')));
    box->addButton(QStringLiteral("weiter"), QMessageBox::AcceptRole);
    box->setModal(false);
    box->show();
}
