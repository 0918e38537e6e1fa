// Main window: what the form, and the fastener dialogs, changed of the
// stored input on opening.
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

#include "connection/vmregeln.h"

#include "fastenerdialogs/verbindungsmitteldialog.h"

#include <QEvent>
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

namespace {

// One input field of a member that its fastener dialog edits. `gilt` says
// whether the calculation reads the field for the member as it stands; a
// field that it reads in neither state is left out. A list index counts only
// where the dialog offers the list after opening (`nur_mit_liste`): a
// fastener without lengths has none to keep.
struct StabFeld {
    const char* name;
    Art art;
    std::function<double(const KARN07_STAB&)> wert;
    std::function<bool(const KARN07_STAB&)> gilt;
    bool nur_mit_liste = false;
};

bool immer(const KARN07_STAB&)
{
    return true;
}

// The fields in the order of the dialog. Left out: what the dialog derives
// (the catalogue values of a fastener, the number from rows and columns,
// the parts it joins), and fields that no rule reads for the member as it
// stands: the group spacing without grouping, the length of a fastener
// without a length list, the user's sizes in a panel that is not in use, a
// washer taken from the table. The dialog may bring such a field into its
// range on opening without changing what is calculated.
std::vector<StabFeld> vm_dialog_felder()
{
    using S = const KARN07_STAB&;
    const auto typ = [](int t) { return [t](S s) { return s.vm.typ == t; }; };
    const auto bolzen_oder_stabduebel = [](S s) { return s.vm.typ == 29 || s.vm.typ == 30; };
    const auto duebel = [](S s) { return vm_is_duebel_bb(s.vm.typ) != 0; };
    const auto schraube = [](S s) { return vm_is_schraube(s.vm.typ) != 0; };
    const auto spax_assy = [](S s) { return s.vm.typ >= 11 && s.vm.typ <= 15; };
    const auto sondernagel = [](S s) { return vm_is_sondernagel(s.vm.typ) != 0; };
    const auto nagel_frei = [](S s) { return s.vm.typ == 0 && s.nagel_frei; };
    const auto sondernagel_frei = [](S s) { return vm_is_sondernagel(s.vm.typ) && s.sondernagel_frei; };
    const auto klammer_frei = [](S s) { return s.vm.typ == 1 && s.klammer_frei; };
    const auto schraube_frei = [](S s) { return vm_is_schraube(s.vm.typ) && s.schraube_frei; };
    const auto produkt = [](S s) -> const SCHRAUBE_PRODUKT& {
        return s.vm.typ == 43 ? s.vm.schraube_assy : s.vm.schraube_spax;
    };
    const auto benutzer_schraube = [](S s) { return s.vm.typ == 43 || s.vm.typ == 44; };
    std::vector<StabFeld> f = {
        {"Verbindungsmittel", Art::Code, [](S s) { return s.vm.typ; }, immer},
        {"Verbindungsmittel Produkt", Art::Code, [](S s) { return s.vm.vm_d; }, immer, true},
        {"Verbindungsmittel Länge", Art::Code, [](S s) { return s.vm.vm_l; }, immer, true},
        {"Verbindungsmittel Bolzen", Art::Code, [](S s) { return s.vm.bolzen_index; }, duebel},
        {"Güte", Art::Code, [](S s) { return s.vm.vm_guete; }, immer},
        {"fu,k", Art::Zahl, [](S s) { return s.vm.frei_fuk; }, [](S s) { return s.vm.vm_guete == -99; }},
        {"Verbindungsmittel vorgebohrt", Art::Schalter, [](S s) { return s.vm.vorgebohrt; }, immer},
        {"vorgebohrt mit d ≤ dKern", Art::Schalter, [](S s) { return s.vm.vorgebohrt_12_8_1_8; }, immer},
        {"Fasersättigung", Art::Schalter, [](S s) { return s.vm.fasersaettigung; }, immer},
        {"Mindestdicke t", Art::Schalter, [](S s) { return s.vm.mindestdicke_t; }, immer},
        {"geharzt", Art::Schalter, [](S s) { return s.vm.geharzt; }, immer},
        {"Fv,Rk erhöhen", Art::Schalter, [](S s) { return s.vm.rax_erhoehung; }, immer},
        {"Fichte, Tanne, Kiefer", Art::Schalter, [](S s) { return s.vm.fichte_tanne_kiefer; }, immer},
        {"Douglasie", Art::Schalter, [](S s) { return s.vm.douglasie; }, immer},
        {"Fv,Rk gemäß 9.2.4.2 (5) erhöhen", Art::Schalter, [](S s) { return s.vm.erhoehung_tafel; }, immer},
        {"als Passbolzen", Art::Schalter, [](S s) { return s.vm.passbolzen; }, immer},
        {"als Gewindestange", Art::Schalter, [](S s) { return s.vm.gewindestange; }, immer},
        {"Verbindungsmittel benutzerdefiniert", Art::Schalter, [](S s) { return s.benutzerdefiniert; }, immer},
        {"Reihen", Art::Code, [](S s) { return s.zeilen; }, immer},
        {"Spalten", Art::Code, [](S s) { return s.spalten; }, immer},
        {"Abstand a1", Art::Zahl, [](S s) { return s.a1; }, immer},
        {"Abstand a1 min", Art::Schalter, [](S s) { return s.a1_min; }, immer},
        {"Abstand a2", Art::Zahl, [](S s) { return s.a2; }, immer},
        {"Abstand a2 min", Art::Schalter, [](S s) { return s.a2_min; }, immer},
        // With "min" the calculation starts the columns at the outline's
        // minimum, whatever a3 holds.
        {"Abstand der 1. Spalte vom Knoten", Art::Zahl, [](S s) { return s.a3; }, [](S s) { return !s.a3_min; }},
        {"Abstand der 1. Spalte vom Knoten min", Art::Schalter, [](S s) { return s.a3_min; }, immer},
        {"gruppieren", Art::Schalter, [](S s) { return s.gruppieren; }, immer},
        {"Abstand der Gruppen", Art::Zahl, [](S s) { return s.a1_gruppe; }, [](S s) { return s.gruppieren != 0; }},
        {"in Faserrichtung versetzt um 1d", Art::Schalter, [](S s) { return s.versetzt_1d; }, immer},
        {"versetzt", Art::Schalter, [](S s) { return s.nicht_orthogonal; }, immer},
        {"2-seitig", Art::Schalter, [](S s) { return s.nicht_wechselseitig; }, immer},
        {"Anordnung", Art::Code, [](S s) { return s.anordnung_art; }, immer},
        // Washers.
        {"Unterlegscheibe automatisch", Art::Schalter, [](S s) { return s.unterleg_du_auto; }, bolzen_oder_stabduebel},
        {"Unterlegscheibe du", Art::Zahl, [](S s) { return s.unterleg_du; },
         [](S s) { return (s.vm.typ == 29 || s.vm.typ == 30) && !s.unterleg_du_auto; }},
        {"Unterlegscheibe automatisch", Art::Schalter, [](S s) { return s.duebel_du_auto; }, duebel},
        {"Unterlegscheibe du", Art::Zahl, [](S s) { return s.duebel_du; },
         [](S s) { return vm_is_duebel_bb(s.vm.typ) && !s.duebel_du_auto; }},
        {"Unterlegscheibe", Art::Schalter, [](S s) { return s.schraube_unterleg; }, schraube},
        {"Unterlegscheibe automatisch", Art::Schalter, [](S s) { return s.schraube_du_auto; }, schraube},
        {"Unterlegscheibe du", Art::Zahl, [](S s) { return s.schraube_du; },
         [](S s) { return vm_is_schraube(s.vm.typ) && s.schraube_unterleg && !s.schraube_du_auto; }},
        {"Unterlegscheibe", Art::Schalter, [](S s) { return s.spax_assy_unterleg; }, spax_assy},
        {"Unterlegscheibe automatisch", Art::Schalter, [](S s) { return s.spax_assy_du_auto; }, spax_assy},
        {"Unterlegscheibe du", Art::Zahl, [](S s) { return s.spax_assy_du; },
         [](S s) { return s.vm.typ >= 11 && s.vm.typ <= 15 && s.spax_assy_unterleg && !s.spax_assy_du_auto; }},
        {"rostfrei", Art::Schalter, [](S s) { return s.spax_assy_rostfrei; }, spax_assy},
        // The user's fasteners.
        {"Nagel d", Art::Zahl, [](S s) { return s.nagel_frei_d; }, nagel_frei},
        {"Nagel l", Art::Zahl, [](S s) { return s.nagel_frei_l; }, nagel_frei},
        {"Nagel dk", Art::Zahl, [](S s) { return s.nagel_frei_dk; }, nagel_frei},
        {"Sondernagel Tragfähigkeitsklasse", Art::Code, [](S s) { return s.sondernagel_tfkl; }, sondernagel},
        {"Sondernagel Klasse", Art::Code, [](S s) { return s.sondernagel_tfkl_buchstabe; }, sondernagel},
        {"Sondernagel d", Art::Zahl, [](S s) { return s.sondernagel_frei_d; }, sondernagel_frei},
        {"Sondernagel l", Art::Zahl, [](S s) { return s.sondernagel_frei_l; }, sondernagel_frei},
        {"Sondernagel lef", Art::Zahl, [](S s) { return s.sondernagel_frei_lef; }, sondernagel_frei},
        {"Sondernagel dk", Art::Zahl, [](S s) { return s.sondernagel_frei_dk; }, sondernagel_frei},
        {"Klammer d", Art::Zahl, [](S s) { return s.klammer_frei_d; }, klammer_frei},
        {"Klammer l", Art::Zahl, [](S s) { return s.klammer_frei_l; }, klammer_frei},
        {"Klammer lef", Art::Zahl, [](S s) { return s.klammer_frei_lef; }, klammer_frei},
        {"Klammer Rückenbreite", Art::Zahl, [](S s) { return s.klammer_frei_br; }, klammer_frei},
        {"Klammer Winkel zur Faser", Art::Zahl, [](S s) { return s.vm.winkel_a; }, typ(1)},
        {"Schraube d", Art::Zahl, [](S s) { return s.schraube_frei_d; }, schraube_frei},
        {"Schraube d1", Art::Zahl, [](S s) { return s.schraube_frei_d1; }, schraube_frei},
        {"Schraube l", Art::Zahl, [](S s) { return s.schraube_frei_l; }, schraube_frei},
        {"Schraube lef", Art::Zahl, [](S s) { return s.schraube_frei_lef; }, schraube_frei},
        {"Schraube dk", Art::Zahl, [](S s) { return s.schraube_frei_dk; }, schraube_frei},
        {"Schraube Kopf", Art::Code, [produkt](S s) { return produkt(s).kopf; }, benutzer_schraube},
        {"Schraube Gewinde", Art::Code, [produkt](S s) { return produkt(s).gewinde; }, benutzer_schraube},
        {"Schraube Spitze", Art::Code, [produkt](S s) { return produkt(s).spitze; }, benutzer_schraube},
        {"Schraube d", Art::Zahl, [produkt](S s) { return produkt(s).d; }, benutzer_schraube},
        {"Schraube dk", Art::Zahl, [produkt](S s) { return produkt(s).dk; }, benutzer_schraube},
        {"Schraube d1", Art::Zahl, [produkt](S s) { return produkt(s).d1; }, benutzer_schraube},
        {"Schraube l", Art::Zahl, [produkt](S s) { return produkt(s).l; }, benutzer_schraube},
        {"Schraube lef Kopf", Art::Zahl, [produkt](S s) { return produkt(s).lef_k; }, benutzer_schraube},
        {"Schraube lef Spitze", Art::Zahl, [produkt](S s) { return produkt(s).lef_s; }, benutzer_schraube},
        {"Schraube Edelstahl", Art::Schalter, [produkt](S s) { return produkt(s).edelstahl; }, benutzer_schraube},
        {"Schraube Unterlegscheibe", Art::Schalter, [produkt](S s) { return produkt(s).unterlegscheibe; },
         benutzer_schraube},
        {"Schraube Unterlegscheibe automatisch", Art::Schalter, [produkt](S s) { return produkt(s).du_auto; },
         benutzer_schraube},
        {"Schraube Unterlegscheibe du", Art::Zahl, [produkt](S s) { return produkt(s).du; },
         [produkt](S s) { return (s.vm.typ == 43 || s.vm.typ == 44) && !produkt(s).du_auto; }},
    };
    return f;
}

} // namespace

QStringList Aenderungen_Im_VM_Dialog(const KARN07_STAB& vorher, const KARN07_STAB& nachher, const QString& wer)
{
    QStringList liste;
    for (const StabFeld& f : vm_dialog_felder()) {
        if (!f.gilt(vorher) && !f.gilt(nachher))
            continue;
        const double a = f.wert(vorher), n = f.wert(nachher);
        if (f.nur_mit_liste && n < 0)
            continue;
        if (verschieden(a, n))
            liste << wer + QStringLiteral(", ") + QString::fromUtf8(f.name) + QStringLiteral(": ") + zeigen(f.art, a) +
                         QStringLiteral(" → ") + zeigen(f.art, n);
    }
    return liste;
}

namespace {

// Gives the keyboard to the note when the window beneath it takes it once
// more: a modal dialog takes it as it is shown, after the note that its
// opening brought, and Return would then accept the dialog instead of
// answering the note. Only that first time: afterwards the user works in
// the dialog beside the note as he likes.
class Tastatur_Zum_Hinweis : public QObject {
public:
    explicit Tastatur_Zum_Hinweis(QMessageBox* box) : QObject(box), box_(box) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate) {
            box_->activateWindow();
            deleteLater();
        }
        return false;
    }

private:
    QMessageBox* box_;
};

// The note "geändert beim Öffnen", over the window it belongs to. A note,
// not a question: that window stays usable beside it, and an unattended run
// closes it with the window. It takes the keyboard when it comes, also
// without a window manager (where the keys would otherwise go to the window
// under the mouse): Return answers the note, not the window beneath it.
QMessageBox* aenderungen_hinweis(QWidget* eltern, const QStringList& liste)
{
    QMessageBox* box = new QMessageBox(eltern);
    box->setObjectName(QStringLiteral("geaendert_beim_oeffnen"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("Hinweis"));
    box->setIcon(QMessageBox::Information);
    box->setText(QStringLiteral("geändert beim Öffnen:\n") + liste.join(QLatin1Char('\n')));
    box->setDefaultButton(box->addButton(QStringLiteral("weiter"), QMessageBox::AcceptRole));
    box->setModal(false);
    box->show();
    box->activateWindow();
    if (eltern)
        eltern->installEventFilter(new Tastatur_Zum_Hinweis(box));
    return box;
}

} // namespace

void MainWindow07::aenderungen_zeigen()
{
    if (geaendert_beim_oeffnen.isEmpty())
        return;
    aenderungen_hinweis(this, geaendert_beim_oeffnen);
}

QStringList MainWindow07::vm_dialog_aenderungen() const
{
    if (vm_offen < 0 || vm_offen >= ANZAHL_STAEBE)
        return QStringList();
    return Aenderungen_Im_VM_Dialog(vm_vor_dem_oeffnen, karn07_data.knoten.stab[vm_offen], Stab_Name(vm_offen));
}

void MainWindow07::vm_dialog_geoeffnet()
{
    const QStringList liste = vm_dialog_aenderungen();
    if (liste.isEmpty())
        return;
    // Over the dialog, which is modal: the note must be answerable while it
    // is open, and it goes when the dialog closes.
    VerbindungsmittelDialog* d = vm_dialog[vm_offen];
    QMessageBox* box = aenderungen_hinweis(d, liste);
    connect(d, &VerbindungsmittelDialog::valueChanged, box, &QWidget::close);
    connect(d, &VerbindungsmittelDialog::abbruch, box, &QWidget::close);
}

void MainWindow07::vm_dialog_uebernommen(int k)
{
    // Ok keeps what the dialog's rules changed on opening: that is a change
    // of the input as much as an edit is. Where the member's input is as
    // before, the save has nothing new to keep.
    if (k == vm_offen && !vm_dialog_aenderungen().isEmpty())
        check_actionbuttons();
    vm_offen = -1;
}
