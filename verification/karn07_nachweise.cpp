// The verification driver of the model object: the plausibility check that
// regenerates the geometry and distributes the member forces onto the
// fasteners, and the run of the individual checks.

#include "verification/verifikation.h"

#include "connection/vmregeln.h"
#include "records/knoten.h"
#include "core/meldung.h"
#include "recordops/stabhelp.h"
#include "platform/dostext.h"
#include "verification/femlauf.h"
#include "verification/geometrie.h"
#include "verification/holznachweis.h"
#include "verification/lochleibung.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Prepares the group of member k for every load combination: the forces
// of combination i go to element i of kraefte. With fewer than two
// fasteners the moment shares are undefined: the member is reported.
int vorbereiten(KARN07_MODELL& m, int k, double winkel, int quelle, std::string& text,
                const char* meldung)
{
    KARN07_STAB& stab = m.knoten.stab[k];
    VM_GRUPPE& g = stab.vm_gruppe;
    g.kraefte.clear();
    g.cal_vm_gruppe(k, winkel);
    if (g.positionen.size() < 2) {
        text += meldung;
        return 1;
    }
    double t = get_stab_winkel(stab);
    for (KNOTEN_SCHNITTGROESSEN& lk : m.lasten) {
        const STAB_LASTWERTE& w = lk.stab[k];
        double n = w.n_d, mm = w.m_d, v = w.v_d;
        if (quelle == -1) {
            // Continuous chord on both sides: it balances the resultant of
            // the post and the diagonals, resolved along their own axes.
            cal_stab_schnittpunkt(lk);
            n = lk.summen[3];
            mm = lk.summen[4];
            v = lk.summen[5];
        }
        g.cal_vm_kraefte(n * 1000.0, mm * 1.0e6, v * 1000.0, w.kmod, 0, t);
    }
    return 0;
}

// The fastener check of member k: its record is prepared for the plate
// arrangement also when the checks are only listed.
int nachweis_verbindungsmittel(KARN07_MODELL& m, int k, bool rechnen)
{
    KARN07_STAB& stab = m.knoten.stab[k];
    set_vm_teile(stab, m.knoten.blech);
    return rechnen ? Cal_Nw_Verbindungsmittel(m, stab) : 0;
}

// The timber check of member k (with the forces of member zweiter when it
// is not -1); a listing run computes nothing.
int nachweis_holz(KARN07_MODELL& m, int k, int zweiter, bool rechnen)
{
    KARN07_STAB* s = m.knoten.stab;
    return rechnen ? Cal_Nw_Holz(m, s[k], zweiter >= 0 ? &s[zweiter] : nullptr) : 0;
}
// The plate analysis and the plate check (verification/femlauf.h); a
// listing run computes nothing.
int nachweis_blech(KARN07_MODELL& m, bool rechnen)
{
    return Nachweis_Blech(m, rechnen ? 1 : 0);
}
int nachweis_lochleibung(KARN07_MODELL& m, int k, bool rechnen)
{
    return rechnen ? Cal_Nw_Lochleibung(m, m.knoten.stab[k]) : 0;
}

// Records the utilisation of the check whose name was appended last and
// raises the node's maximum.
void erhoehen(KARN07_MODELL& m, double a)
{
    m.nachweise_ausnutzung.append(a);
    if (a > m.max_ausnutzung)
        m.max_ausnutzung = a;
}

// Lists a check that ran: by its name with its utilisation, or, when it
// found no resistance to compare with (grund, 8-bit, not empty), among the
// checks not carried out, with that reason and no utilisation. A
// utilisation that is not a finite number is no result either: the node's
// maximum would keep an infinity or pass a NaN by. A listing run computed
// nothing and lists the name.
void eintragen(KARN07_MODELL& m, const QString& name, double a, const std::string& grund, bool rechnen)
{
    if (rechnen && (!grund.empty() || !std::isfinite(a))) {
        const char* text = grund.empty() ? NW_TEXT_NICHT_ENDLICH : grund.c_str();
        m.nachweise_offen.push_back({name, dos_to_qstring(text), int(m.nachweise.size())});
        return;
    }
    m.nachweise.append(name);
    erhoehen(m, a);
}

} // namespace

const char* Text_Zu_Wenig_Verbindungsmittel(int k, bool gurt_zweiteilig)
{
    switch (k) {
    case GURT_LINKS:
        return gurt_zweiteilig ? "Fehler! zu wenig Verbindungsmittel in Gurt links\n"
                               : "Fehler! zu wenig Verbindungsmittel im Gurt links\n";
    case GURT_RECHTS:
        return "Fehler! zu wenig Verbindungsmittel in Gurt rechts\n";
    case STIEL:
        return "Fehler! zu wenig Verbindungsmittel im Stiel\n";
    case DIAGONALE_LINKS:
        return "Fehler! zu wenig Verbindungsmittel in Diagonale links\n";
    case DIAGONALE_RECHTS:
        return "Fehler! zu wenig Verbindungsmittel in Diagonale rechts\n";
    default:
        return "";
    }
}

int Check_Nachweise_Modell(KARN07_MODELL& m, std::string* text_aus)
{
    std::string text;
    int fehler = 0;
    // The fasteners are checked as entered: catalogue rows and user values
    // into every member's record before the geometry and the forces.
    for (KARN07_STAB& s : m.knoten.stab)
        set_vm_katalogwerte(s);
    update_geometrie(m.knoten, nullptr);
    // The chord balances the other members along their axes: the entries
    // carry the members' angles whether the model came from the form or a
    // file.
    for (KNOTEN_SCHNITTGROESSEN& lk : m.lasten)
        set_last_winkel(m.knoten, lk);

    KARN07_STAB* s = m.knoten.stab;
    const double w0 = s[GURT_LINKS].winkel;
    if (s[GURT_LINKS].zweiteilig) {
        fehler += vorbereiten(m, 0, w0, 0, text, Text_Zu_Wenig_Verbindungsmittel(GURT_LINKS, true));
        fehler += vorbereiten(m, 1, w0, 0, text, Text_Zu_Wenig_Verbindungsmittel(GURT_RECHTS, true));
    } else if (s[GURT_LINKS].seite == 0 || s[GURT_LINKS].seite == 1) {
        fehler += vorbereiten(m, 0, w0, s[GURT_LINKS].seite == 0 ? -1 : 0, text,
                              Text_Zu_Wenig_Verbindungsmittel(GURT_LINKS, false));
    } else if (s[GURT_LINKS].seite == 2) {
        fehler += vorbereiten(m, 1, w0, 0, text, Text_Zu_Wenig_Verbindungsmittel(GURT_RECHTS, false));
    }
    for (int k : {STIEL, DIAGONALE_LINKS, DIAGONALE_RECHTS})
        if (s[k].vorhanden)
            fehler += vorbereiten(m, k, s[k].winkel, 0, text, Text_Zu_Wenig_Verbindungsmittel(k, false));
    // A perforated plate whose type its catalogue lacks has no holes, so no
    // member has a fastener: the catalogue is the reason, not the members.
    if (const std::string lochblech = Lochblech_Grund(m.knoten.blech); !lochblech.empty()) {
        text = "Fehler! " + lochblech + "\n";
        fehler = 1;
    }
    // Without a load combination every check would pass at 0 %: the node
    // was not verified, whatever the fasteners.
    if (m.lasten.empty()) {
        text += TEXT_KEINE_LASTFALLKOMBINATION;
        ++fehler;
    }
    if (fehler)
        m.ergebnisse_gueltig = 0;
    if (text_aus)
        *text_aus = text;
    return fehler;
}

int Cal_Nachweise_Modell(KARN07_MODELL& m, int nachweis_cal)
{
    if (m.ergebnisse_gueltig == 1)
        return 1;
    m.anzahl_nachweise = 0;
    m.nachweise.clear();
    m.nachweise_ausnutzung.clear();
    m.nachweise_offen.clear();
    m.max_ausnutzung = 0.0;
    KARN07_STAB* s = m.knoten.stab;
    const bool rechnen = nachweis_cal != 0;

    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        if (!s[k].vorhanden)
            continue;
        s[k].nw_vm_max.max_ausnutzung = 0.0;
        if (m.nw_verbindungsmittel && nachweis_verbindungsmittel(m, k, rechnen) == 0) {
            // The design rules give a fastener no resistance: there is no
            // utilisation to show, only the rules' reason.
            const NW_VM_MAX& r = s[k].nw_vm_max;
            eintragen(m, QStringLiteral("Verbindungsmittel ") + s[k].name, r.max_ausnutzung,
                      r.fehler != 0 ? r.meldung : std::string(), rechnen);
        }
    }

    // Timber members: (member computed, second member, member receiving the
    // result), in the order of the chord layout, then the post and the
    // diagonals.
    struct Holz {
        int stab, zweiter, ziel;
    };
    std::vector<Holz> holz;
    const KARN07_STAB& g = s[GURT_LINKS];
    if (g.zweiteilig) {
        holz.push_back({0, -1, 0});
        if (g.seite == 0 || g.seite == 2)
            holz.push_back({1, -1, 1});
    } else if (g.seite == 0) {
        holz.push_back({0, -1, 0});
        holz.push_back({0, 1, 1});
    } else if (g.seite == 1) {
        holz.push_back({0, -1, 0});
    } else if (g.seite == 2) {
        holz.push_back({1, -1, 1});
    }
    for (int k : {STIEL, DIAGONALE_LINKS, DIAGONALE_RECHTS})
        if (s[k].vorhanden)
            holz.push_back({k, -1, k});
    for (const Holz& h : holz) {
        s[h.ziel].nw_holz_max.max_ausnutzung = 0.0;
        if (m.nw_staebe && nachweis_holz(m, h.stab, h.zweiter, rechnen) == 0) {
            const NW_HOLZ_MAX& r = s[h.ziel].nw_holz_max;
            eintragen(m, QStringLiteral("Tragf") + QChar(0xE4) + QStringLiteral("higkeit ") + s[h.ziel].name,
                      r.max_ausnutzung, r.meldung, rechnen);
        }
    }

    if (m.nw_blech) {
        m.fem_fehler = 0;
        m.fem_fehler_grund.clear();
        m.knoten.blech.nw_blech_max.max_ausnutzung = 0.0;
        const QString name = QStringLiteral("Tragf") + QChar(0xE4) + QStringLiteral("higkeit Knotenblech");
        if (nachweis_blech(m, rechnen) == 0) {
            eintragen(m, name, m.knoten.blech.nw_blech_max.max_ausnutzung, std::string(), rechnen);
        } else {
            // The plate was not checked: no utilisation stands for it, the
            // reason does.
            QString grund = dos_to_qstring(Fem_Fehler_Text(m.fem_fehler));
            if (!m.fem_fehler_grund.empty())
                grund += QLatin1Char(' ') + dos_to_qstring(m.fem_fehler_grund.c_str());
            m.nachweise_offen.push_back({name, grund, int(m.nachweise.size())});
        }
        // A panel is no metal plate with holes that the fasteners bear on:
        // the panel's embedment is part of the fastener check (EN 1995-1-1
        // 8.3.1.3), and the bearing rule of EN 1993-1-8 has no strength for
        // it.
        const bool platte_holzwerkstoff = mat_is_holzwerkstoff(m.knoten.blech.material) != 0;
        for (int k = 0; k < ANZAHL_STAEBE && !platte_holzwerkstoff; ++k) {
            if (!s[k].vorhanden)
                continue;
            s[k].nw_lochleibung_max.max_ausnutzung = 0.0;
            if (nachweis_lochleibung(m, k, rechnen) == 0) {
                const NW_LOCHLEIBUNG_MAX& r = s[k].nw_lochleibung_max;
                eintragen(m, QStringLiteral("Lochleibung ") + s[k].name, r.max_ausnutzung, r.meldung, rechnen);
            }
        }
    }
    m.anzahl_nachweise = m.nachweise.size();
    if (rechnen)
        m.ergebnisse_gueltig = 1;
    return 0;
}

int Cal_Nachweise_Geprueft(KARN07_MODELL& m, int nachweis_cal, std::string* fehler_text)
{
    if (m.ergebnisse_gueltig == 1)
        return 1;
    if (nachweis_cal) {
        std::string text;
        if (Check_Nachweise_Modell(m, &text) != 0) {
            // Nothing was checked: no name and no maximum may suggest that
            // the node was verified.
            m.nachweise.clear();
            m.nachweise_ausnutzung.clear();
            m.nachweise_offen.clear();
            m.anzahl_nachweise = 0;
            m.max_ausnutzung = 0.0;
            if (fehler_text)
                *fehler_text = text;
            return CAL_NACHWEISE_UNPLAUSIBEL;
        }
    }
    return Cal_Nachweise_Modell(m, nachweis_cal);
}
