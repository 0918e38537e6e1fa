#include "import/stabimport.h"

#include "model/karn07data.h"
#include "import/dlg_import.h"
#include "import/korvamel.h"
#include "import/nuvexputil.h"
#include "platform/dostext.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <cfenv>
#include <cmath>
#include <vector>

const char* const import_stab_namen[IMPORT_STAEBE] = {"Gurt links", "Gurt rechts", "Stiel", "Diagonale links",
                                                      "Diagonale rechts"};

namespace {

enum { GURT_LI = 0, GURT_RE = 1, STAB_STIEL = 2, DIAG_LI = 3, DIAG_RE = 4 };

// The members' widgets; both chords share those of the chord.
const char* const widget_suffix[IMPORT_STAEBE] = {"gurt", "gurt", "stiel", "diag_li", "diag_re"};
// The member in the texts of protocol and warnings.
const char* const text_name[IMPORT_STAEBE] = {"Gurt links", "Gurt rechts", "Stiel", "Diagonale links",
                                              "Diagonale rechts"};
const char* const section_name[IMPORT_STAEBE] = {"Gurt", "Gurt", "Stiel", "Diagonale links",
                                                 "Diagonale rechts"};

QString protokoll, warnungen, fehler;

template <class W>
W* widget(const IMPORT_FENSTER& f, const char* prefix, int stab, const char* tail = "")
{
    if (!f.form)
        return nullptr;
    const QString name = QString::fromLatin1(prefix) + QLatin1String(widget_suffix[stab]) + QLatin1String(tail);
    return f.form->findChild<W*>(name);
}

template <class W>
W* named(const IMPORT_FENSTER& f, const char* name)
{
    return f.form ? f.form->findChild<W*>(QLatin1String(name)) : nullptr;
}

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// A spin box value; a value the box's range clamps is named.
void set_value(QDoubleSpinBox* box, double value, const QString& what)
{
    if (!box)
        return;
    box->setValue(value);
    if (value < box->minimum() || value > box->maximum())
        warnungen += what + u8(" ") + QString::number(value) + u8(" liegt außerhalb des Eingabebereichs, auf ") +
                     QString::number(box->value()) + u8(" begrenzt\n");
}

void set_checked(QAbstractButton* box, bool on)
{
    if (box && box->isChecked() != on)
        box->setChecked(on);
}

// The member's category and grade into its combos (step 11).
void take_material(const IMPORT_FENSTER& f, int stab, const KVQ_BAR_DATA& bar)
{
    const QString name = u8(text_name[stab]);
    if (bar.ints[0] != 1) {
        warnungen += name + u8(" nicht aus Holz, Materialdaten nicht übernommen\n");
        return;
    }
    int kategorie = 0, guete = 0;
    const int c24 = map_umgebung_material(bar.ints[3], &kategorie, &guete);
    auto* art = widget<QComboBox>(f, "cob_holzart_", stab);
    auto* gueten = widget<QComboBox>(f, "cob_holzguete_", stab);
    const int item = art ? art->findData(kategorie) : -1;
    if (item < 0) {
        warnungen += name + u8(": Material ") + QString::number(bar.ints[3]) +
                     u8(" der Umgebung ist hier nicht wählbar, Materialdaten nicht übernommen\n");
        return;
    }
    art->setCurrentIndex(item);   // refills the grade list
    if (!gueten || guete < 0 || guete >= gueten->count()) {
        warnungen += name + u8(": Holzgüte ") + QString::number(bar.ints[3]) +
                     u8(" der Umgebung ist hier nicht wählbar, Holzgüte nicht übernommen\n");
    } else {
        gueten->setCurrentIndex(guete);
    }
    if (c24)
        warnungen += name + u8(": Material ") + QString::number(bar.ints[3]) +
                     u8(" der Umgebung unbekannt, als C24 übernommen\n");
    protokoll += u8("Materialdaten ") + name + u8(" importiert\n");
}

// Thickness and width from the bar's section (step 16.6).
void take_section(const IMPORT_FENSTER& f, int stab, const KVQ_FRAME& bar_frame, const KVQ_BAR_DATA& bar,
                  const double normal[3])
{
    const double one_degree = 3.141592653589793 / 180.0;
    auto parallel = [&](const double* axis) {
        const double a = Vector_Angle(normal, axis);
        return a < one_degree || a > 3.141592653589793 - one_degree;
    };
    double d_t = 0.0, d_b = 0.0;
    if (parallel(bar_frame.m[1])) {
        d_t = bar.doubles[0];
        d_b = bar.doubles[1];
    } else if (parallel(bar_frame.m[2])) {
        d_t = bar.doubles[1];
        d_b = bar.doubles[0];
    } else {
        warnungen += u8("Querschnittsabmessungen ") + u8(section_name[stab]) +
                     u8(" nicht importiert, da die Querschnittsachse verdreht ist\n");
        return;
    }
    // Centimetres of the exchange to whole millimetres, halves to even.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double t = std::nearbyint(10.0 * d_t);
    const double b = std::nearbyint(10.0 * d_b);
    std::fesetround(mode);
    const QString what = u8("Querschnittsabmessungen ") + u8(section_name[stab]) + u8(":");
    set_value(widget<QDoubleSpinBox>(f, "sb_t_", stab), t, what);
    set_value(widget<QDoubleSpinBox>(f, "sb_b_", stab), b, what);
    protokoll += u8("Querschnittsabmessungen ") + u8(section_name[stab]) + u8(" importiert\n");
}

int run_dialog(const IMPORT_FENSTER& f, const std::vector<KNOTEN_SCHNITTGROESSEN>& importiert)
{
    Dlg_Import dialog;
    dialog.lb_protokoll->setText(protokoll);
    dialog.lb_warnungen->setText(warnungen);
    dialog.lb_fehler->setText(fehler);
    const int result = dialog.exec();
    if (result == IMPORT_ERSETZEN && f.lasten_loeschen)
        f.lasten_loeschen();
    // Also when the user declined the deletion: nothing imported is lost.
    if ((result == IMPORT_ERSETZEN || result == IMPORT_ANFUEGEN) && f.lasten_pruefen && !importiert.empty())
        f.lasten_pruefen(importiert);
    if ((result == IMPORT_ERSETZEN || result == IMPORT_ANFUEGEN) && f.last_anfuegen)
        for (const KNOTEN_SCHNITTGROESSEN& k : importiert)
            f.last_anfuegen(k);
    return result;
}

}  // namespace

int map_umgebung_material(int code, int* kategorie, int* guete)
{
    int k = 0, g = guete ? *guete : 0, fallback = 0;
    // Hardwood classes: D18 ... D60 in the program's list order.
    auto hardwood = [](int i) { return i == 6 ? 0 : (i == 7 ? 1 : i + 2); };
    if (code == 0) {
        k = 0;
    } else if (code >= 1000 && code <= 1011) {
        g = code - 1000;
    } else if (code >= 2000 && code <= 2007) {
        k = 1;
        g = hardwood(code - 2000);
    } else if (code >= 3000 && code <= 3007) {
        k = 3;
        g = code - 3000;
    } else if (code >= 4000 && code <= 4011) {
        g = code - 4000;
    } else if (code >= 5000 && code <= 5007) {
        k = 1;
        g = hardwood(code - 5000);
    } else if (code >= 6000 && code <= 6007) {
        k = 3;
        g = code - 6000;
    } else if (code >= 7000 && code <= 7013) {
        k = 2;
        g = code - 7000;
    } else if (code >= 8000 && code <= 8006) {
        k = 13;
        g = 5;
    } else if (code >= 9000 && code <= 9005) {
        k = 10;
        g = 5;
    } else {
        // The sorting classes 1 ... 14 and every unknown code.
        g = 5;
        fallback = 1;
    }
    if (kategorie)
        *kategorie = k;
    if (guete)
        *guete = g;
    return fallback;
}

IMPORT_KNOTENWINKEL Import_Knotenwinkel(const double w[IMPORT_STAEBE])
{
    IMPORT_KNOTENWINKEL k;
    k.gurt = (180.0 - (w[GURT_RE] - w[GURT_LI])) * 0.5;
    k.diag_li = w[DIAG_LI] > 180.0 ? w[DIAG_LI] - 360.0 + k.gurt : w[DIAG_LI] + k.gurt;
    k.diag_re = 180.0 - w[DIAG_RE] - k.gurt;
    k.stiel = w[STAB_STIEL] > 180.0 ? w[STAB_STIEL] - 360.0 + k.gurt : w[STAB_STIEL] + k.gurt;
    return k;
}

QString Import_Diagonale_Pruefen(double winkel, int rechts)
{
    const QString seite = rechts ? u8("rechten") : u8("linken");
    if (winkel < -88.0)
        return u8("Winkel der ") + seite + u8(" Diagonale zu klein\n");
    if (winkel > 88.0)
        return u8("Winkel der ") + seite + u8(" Diagonale zu groß\n");
    return QString();
}

const QString& Import_Protokoll() { return protokoll; }
const QString& Import_Warnungen() { return warnungen; }
const QString& Import_Fehler() { return fehler; }

int Import_Staebe_Aus_Umgebung(const IMPORT_FENSTER& f)
{
    protokoll.clear();
    warnungen.clear();
    fehler.clear();
    std::vector<KNOTEN_SCHNITTGROESSEN> importiert;

    KNOTEN_SCHNITTGROESSEN vorlage = f.last_vorlage ? f.last_vorlage() : KNOTEN_SCHNITTGROESSEN();

    // Slots in member-code order for the active members.
    int stab_von_slot[IMPORT_STAEBE] = {5, 5, 5, 5, 5};
    int slot_von_stab[IMPORT_STAEBE] = {-1, -1, -1, -1, -1};
    const char* namen[IMPORT_STAEBE] = {};
    int n = 0;
    for (int stab = 0; stab < IMPORT_STAEBE; ++stab) {
        if (!vorlage.stab[stab].aktiv)
            continue;
        stab_von_slot[n] = stab;
        slot_von_stab[stab] = n;
        namen[n] = import_stab_namen[stab];
        ++n;
    }

    const int import_mat = karn07_data.import_mat;
    const int import_geo = karn07_data.import_geo;
    auto finish = [&]() {
        const int result = run_dialog(f, importiert);
        Reset_BeamCut_Import();
        return result;
    };

    Import_Werkzeug_Fehler_Loeschen();
    if (Import_BeamCutMultiResults(1000, 45119, 0, 1, n, namen) < 1) {
        // A tool that is not installed or cannot be started is named with
        // the reason, so that the user knows what to mend rather than a
        // bare "Import abgebrochen".
        if (!Import_Werkzeug_Fehler().empty())
            fehler += u8("Import abgebrochen: ") + QString::fromStdString(Import_Werkzeug_Fehler());
        return finish();
    }

    // Count and common point.
    KVQ_OBJECT* cuts[IMPORT_STAEBE] = {};
    double abstand = 0.0;
    KVQ_FRAME erster;
    for (int i = 0; i < n; ++i) {
        cuts[i] = BeamCut_Get_Cut(i);
        if (!cuts[i]) {
            fehler += u8("Anzahl der importierten Stäbe nicht korrekt\n");
            return finish();
        }
        KVQ_FRAME frame;
        NUVExport_Bar_Frame(cuts[i], &frame, 1, 1);
        if (i == 0) {
            erster = frame;
            continue;
        }
        const double dx = frame.origin[0] - erster.origin[0], dy = frame.origin[1] - erster.origin[1],
                     dz = frame.origin[2] - erster.origin[2];
        abstand += std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    if (abstand > 0.01)
        fehler += u8("Nicht alle Kontrollpunkte greifen am gleichen Knoptenpunkt an\n");

    // Common plane, frames and transforms.
    KVQ_FRAME ebene;
    double abweichung = 0.0;
    Bars_Common_Plane(cuts, n, 1, &ebene, &abweichung);
    if (abweichung > 0.2)
        fehler += u8("Die gewählten Stäbe liegen nicht in einer Ebene\n");
    KVQ_TRANSFORM_LIST* transforms = nullptr;
    KVQ_FRAME stab_frames[IMPORT_STAEBE], ebene_frames[IMPORT_STAEBE];
    if (!Bars_To_Plane(&ebene, cuts, n, 1, &transforms, stab_frames, ebene_frames)) {
        fehler += u8("Import abgebrochen: kein Speicher\n");
        return finish();
    }

    // Member angles in degrees, measured in the plane.
    double winkel_slot[IMPORT_STAEBE] = {};
    for (int i = 0; i < n; ++i) {
        winkel_slot[i] = -Angle_In_Plane(&ebene, ebene_frames[i].m[0]) * 180.0 / 3.141592653589793;
        if (!vorlage.stab[GURT_LI].aktiv)
            winkel_slot[i] += 180.0;
    }
    for (int i = 0; i < n; ++i) {
        if (i == 0 && std::fabs(winkel_slot[i]) < 0.0001)
            winkel_slot[i] = 0.0;
        if (winkel_slot[i] < 0.0)
            winkel_slot[i] += 360.0;
    }

    double winkel[IMPORT_STAEBE] = {0.0, 180.0, 90.0, 45.0, 135.0};
    bool gefunden[IMPORT_STAEBE] = {};
    KVQ_BAR_DATA querschnitt[IMPORT_STAEBE];
    for (int i = 0; i < n; ++i) {
        const int stab = stab_von_slot[i];
        NUVExport_Bar_Forces(cuts[i], &querschnitt[stab]);
        if (import_mat && stab != GURT_RE)
            take_material(f, stab, querschnitt[stab]);
        gefunden[stab] = true;
        winkel[stab] = winkel_slot[i];
    }
    if (import_mat && gefunden[GURT_LI] && gefunden[GURT_RE]) {
        const KVQ_BAR_DATA& li = querschnitt[GURT_LI];
        const KVQ_BAR_DATA& re = querschnitt[GURT_RE];
        if (li.ints[0] != re.ints[0])
            warnungen += u8("Gurt links und Gurt rechts haben unterschiedliche Materialien, übernehme Daten von "
                            "Gurt links\n");
        if (li.ints[3] != re.ints[3])
            warnungen += u8("Holzart Gurt links und Gurt rechts sind unterschiedlich, übernehme Daten von Gurt "
                            "links\n");
        if (li.ints[4] != re.ints[4])
            warnungen += u8("Holzgüte Gurt links und Gurt rechts sind unterschiedlich, übernehme Daten von Gurt "
                            "links\n");
    }

    // Node angles, and the limits of the diagonals.
    IMPORT_KNOTENWINKEL knoten = Import_Knotenwinkel(winkel);
    const double a_gurt = knoten.gurt;
    const double w_diag_li = knoten.diag_li;
    const double w_diag_re = knoten.diag_re;
    const double w_stiel = knoten.stiel;
    if (gefunden[DIAG_LI])
        fehler += Import_Diagonale_Pruefen(w_diag_li, 0);
    if (gefunden[DIAG_RE])
        fehler += Import_Diagonale_Pruefen(w_diag_re, 1);
    if (!fehler.isEmpty()) {
        Free_Transform_List(&transforms);
        return finish();
    }

    if (import_geo) {
        set_value(named<QDoubleSpinBox>(f, "sb_alfa_gurt"), a_gurt, u8("Winkel Gurt"));
        protokoll += u8("Winkel Gurt importiert\n");
        if (gefunden[GURT_LI] && gefunden[GURT_RE] && a_gurt > 0.2) {
            // As a click, so that the form's rules for a two-part chord run.
            auto* zweiteilig = named<QAbstractButton>(f, "cb_gurt_zweiteilig");
            if (zweiteilig && !zweiteilig->isChecked())
                zweiteilig->click();
        }
        if (gefunden[DIAG_LI]) {
            if (auto* gb = named<QGroupBox>(f, "gb_diag_li"))
                gb->setChecked(true);
            set_value(named<QDoubleSpinBox>(f, "sb_alfa_diag_li"), w_diag_li, u8("Winkel Diagonale links"));
            protokoll += u8("Winkel Diagonale links importiert\n");
        }
        if (gefunden[DIAG_RE]) {
            if (auto* gb = named<QGroupBox>(f, "gb_diag_re"))
                gb->setChecked(true);
            set_value(named<QDoubleSpinBox>(f, "sb_alfa_diag_re"), w_diag_re, u8("Winkel Diagonale rechts"));
            protokoll += u8("Winkel Diagonale rechts importiert\n");
        }
        if (gefunden[STAB_STIEL]) {
            set_value(named<QDoubleSpinBox>(f, "sb_alfa_stiel"), w_stiel, u8("Winkel Stiel"));
            if (auto* gb = named<QGroupBox>(f, "gb_stiel"))
                gb->setChecked(true);
            protokoll += u8("Winkel Stiel importiert\n");
        }
        const double* normal = ebene.m[1];
        const int gurt = gefunden[GURT_LI] ? GURT_LI : GURT_RE;
        if (gefunden[gurt]) {
            take_section(f, gurt, stab_frames[slot_von_stab[gurt]], querschnitt[gurt], normal);
            if (gefunden[GURT_LI] && gefunden[GURT_RE] &&
                (std::fabs(querschnitt[GURT_RE].doubles[0] - querschnitt[GURT_LI].doubles[0]) > 0.01 ||
                 std::fabs(querschnitt[GURT_RE].doubles[1] - querschnitt[GURT_LI].doubles[1]) > 0.01))
                warnungen += u8("Gurt links und Gurt rechts haben unterschiedliche Abmessungen, übernehme Daten "
                                "von Gurt links\n");
        }
        for (int stab : {STAB_STIEL, DIAG_LI, DIAG_RE})
            if (gefunden[stab])
                take_section(f, stab, stab_frames[slot_von_stab[stab]], querschnitt[stab], normal);
    }

    // One load combination per result row.
    const int values = BeamCut_Values_Per_Row();
    std::vector<float> zeile(static_cast<size_t>(values > 0 ? values : 0));
    std::vector<double> ein(static_cast<size_t>(6 * n)), aus(static_cast<size_t>(6 * n));
    for (int j = 0; j < BeamCut_Row_Count(); ++j) {
        BeamCut_Row_Values(j, zeile.data());
        for (int k = 0; k < 6 * n && k < values; ++k)
            ein[static_cast<size_t>(k)] = zeile[static_cast<size_t>(k)];
        Transform_Points(transforms, ein.data(), aus.data());
        vorlage.name = dos_to_qstring(BeamCut_Row_Text2(j));
        vorlage.klasse = BeamCut_Row_Id(j) != 0 ? 6 : 8;
        for (int i = 0; i < n; ++i) {
            const int stab = stab_von_slot[i];
            const double* kraft = &aus[static_cast<size_t>(6 * i)];
            STAB_LASTWERTE& w = vorlage.stab[stab];
            w.n_d = kraft[0];
            w.v_d = kraft[2];
            w.m_d = kraft[4];
            w.kmod = BeamCut_Row_Value(j);
            if (w.n_d > -0.001)
                set_checked(widget<QAbstractButton>(f, "cb_", stab, "_druckstab"), false);
            if (stab >= STAB_STIEL && w.m_d > 0.001)
                set_checked(widget<QAbstractButton>(f, "cb_", stab, "_biegestab"), true);
        }
        importiert.push_back(vorlage);
        protokoll += u8("Lastfallkombination ") + vorlage.name + u8(" gelesen\n");
    }
    Free_Transform_List(&transforms);
    return finish();
}
