#include "verification/verifikation.h"

#include "annex/nad.h"
#include "model/karn07data.h"
#include "platform/dostext.h"
#include "verification/femlauf.h"
#include "verification/holznachweis.h"
#include "verification/lochleibung.h"
#include "ecsatz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

// Continuous chord on both sides (200 high), a post of 140 at 90 degrees
// with a 2 x 2 bolt group at a3 = 205 (positions (+-16, 205), (+-16,
// 245)), no diagonals, a plate 800 x 800 centred 200 above the node, one
// load combination.
std::unique_ptr<KARN07_MODELL> modell()
{
    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
    Init_Model_Defaults(*m);
    KARN07_STAB* s = m->knoten.stab;
    for (int i : {GURT_LINKS, GURT_RECHTS}) {
        s[i].zweiteilig = 0;
        s[i].seite = 0;
        s[i].winkel = 0.0;
        s[i].b = 200.0;
        s[i].spalten = 2;
        s[i].zeilen = 2;
    }
    s[STIEL].vorhanden = 1;
    s[STIEL].winkel = 90.0;
    s[STIEL].b = 140.0;
    s[STIEL].nicht_orthogonal = 0;
    s[STIEL].a3_min = 0;
    s[STIEL].spalten = 2;
    s[STIEL].zeilen = 2;
    s[STIEL].a1 = 40;
    s[STIEL].a2 = 32;
    s[STIEL].a3 = 205;
    for (int i : {DIAGONALE_LINKS, DIAGONALE_RECHTS}) {
        s[i].vorhanden = 0;
        s[i].spalten = 0; // no fasteners: must not matter while switched off
    }
    m->knoten.blech.form = 0;
    m->knoten.blech.b = 800.0;
    m->knoten.blech.h = 800.0;
    m->knoten.blech.dz = 200.0;
    KNOTEN_SCHNITTGROESSEN lk;
    lk.stab[STIEL].winkel = 90.0;
    lk.stab[STIEL].n_d = 10.0; // kN
    lk.stab[STIEL].v_d = 2.0;
    lk.stab[STIEL].m_d = 1.0; // kNm
    lk.stab[STIEL].kmod = 0.9;
    lk.stab[GURT_LINKS].kmod = 0.8;
    m->lasten.push_back(lk);
    return m;
}

TEST(Plausibel, ForcesReachEveryPreparedGroup)
{
    auto m = modell();
    m->ergebnisse_gueltig = 1;
    std::string text;
    EXPECT_EQ(Check_Nachweise_Modell(*m, &text), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(m->ergebnisse_gueltig, 1); // left as it was without errors

    const VM_GRUPPE& p = m->knoten.stab[STIEL].vm_gruppe;
    ASSERT_EQ(p.positionen.size(), 4u);
    ASSERT_EQ(p.kraefte.size(), 1u);
    // kN and kNm become N and Nmm: 10 kN, 2 kN, 1 kNm.
    EXPECT_DOUBLE_EQ(p.kraefte[0].n, 10000.0);
    EXPECT_DOUBLE_EQ(p.kraefte[0].v, 2000.0);
    EXPECT_DOUBLE_EQ(p.kraefte[0].m, 1.0e6);
    EXPECT_DOUBLE_EQ(p.kraefte[0].kmod, 0.9);
    // Centroid at y = 225, e_laengs = 225: m_v = 1e6 - 2000 * 225 = 550000.
    EXPECT_DOUBLE_EQ(p.kraefte[0].m_v, 550000.0);

    // The chord on both sides balances the post: h = 10 cos90 - 2 sin90 =
    // -2, v = 10 sin90 + 2 cos90 = 10, moment 1; the chord receives the
    // negated sums n = 2 kN, m = -1 kNm, v = -10 kN.
    const VM_GRUPPE& g = m->knoten.stab[GURT_LINKS].vm_gruppe;
    ASSERT_EQ(g.kraefte.size(), 1u);
    EXPECT_NEAR(g.kraefte[0].n, 2000.0, 1e-9);
    EXPECT_NEAR(g.kraefte[0].m, -1.0e6, 1e-6);
    EXPECT_NEAR(g.kraefte[0].v, -10000.0, 1e-9);
    EXPECT_DOUBLE_EQ(g.kraefte[0].kmod, 0.8);
}

// A continuous chord with a post and one diagonal, read from a file: the
// load entries carry no angles (all 0) and take them from the members.
// Post at 90 degrees N = 10 kN, M = 1 kNm; left diagonal at 45 degrees
// N = -20 kN:
//   H = 10 cos90 - 20 cos45 = -14.1421 kN,
//   V = 10 sin90 - 20 sin45 = 10 - 14.1421 = -4.1421 kN, M = 1 kNm;
// the chord takes n = -H = 14.1421 kN, v = -V = 4.1421 kN, m = -1 kNm.
// With the angles at 0 it would take n = -(10 - 20) = 10 kN and v = 0.
TEST(Plausibel, ContinuousChordBalancesAlongTheMembersAxes)
{
    auto m = modell();
    KARN07_STAB& d = m->knoten.stab[DIAGONALE_LINKS];
    d = m->knoten.stab[STIEL];
    d.position = DIAGONALE_LINKS;
    d.winkel = 45.0;
    KNOTEN_SCHNITTGROESSEN& lk = m->lasten[0];
    for (STAB_LASTWERTE& w : lk.stab)
        w.winkel = 0.0;
    lk.stab[STIEL].v_d = 0.0;
    lk.stab[DIAGONALE_LINKS].n_d = -20.0;
    lk.stab[DIAGONALE_LINKS].kmod = 0.9;
    ASSERT_EQ(Check_Nachweise_Modell(*m, nullptr), 0);
    EXPECT_DOUBLE_EQ(lk.stab[STIEL].winkel, 90.0);
    EXPECT_DOUBLE_EQ(lk.stab[DIAGONALE_LINKS].winkel, 45.0);
    const VM_GRUPPE& g = m->knoten.stab[GURT_LINKS].vm_gruppe;
    ASSERT_EQ(g.kraefte.size(), 1u);
    EXPECT_NEAR(g.kraefte[0].n, 14142.136, 1e-3);
    EXPECT_NEAR(g.kraefte[0].v, 4142.136, 1e-3);
    EXPECT_NEAR(g.kraefte[0].m, -1.0e6, 1e-6);
}

// A calculating run distributes the forces itself: without an earlier
// check the groups still carry the combination's forces; a check with
// errors runs nothing and hands its messages on.
TEST(Treiber, CalculationDistributesTheForcesFirst)
{
    auto m = modell();
    m->nw_verbindungsmittel = 1;
    m->nw_staebe = 0;
    m->nw_blech = 0;
    m->ergebnisse_gueltig = 0;
    std::string text = "alt";
    EXPECT_EQ(Cal_Nachweise_Geprueft(*m, 1, &text), 0);
    EXPECT_EQ(text, "alt");
    ASSERT_EQ(m->knoten.stab[STIEL].vm_gruppe.kraefte.size(), 1u);
    EXPECT_DOUBLE_EQ(m->knoten.stab[STIEL].vm_gruppe.kraefte[0].n, 10000.0);
    EXPECT_GT(m->max_ausnutzung, 0.0);
    EXPECT_EQ(m->ergebnisse_gueltig, 1);

    auto f = modell();
    f->nw_verbindungsmittel = 1;
    f->knoten.stab[STIEL].spalten = 0;
    f->ergebnisse_gueltig = 0;
    f->max_ausnutzung = 0.5;
    EXPECT_EQ(Cal_Nachweise_Geprueft(*f, 1, &text), CAL_NACHWEISE_UNPLAUSIBEL);
    EXPECT_EQ(text, "Fehler! zu wenig Verbindungsmittel im Stiel\n");
    EXPECT_TRUE(f->nachweise.isEmpty());
    EXPECT_EQ(f->max_ausnutzung, 0.0);
    EXPECT_EQ(f->ergebnisse_gueltig, 0);
}

TEST(Plausibel, TooFewFasteners)
{
    struct Case {
        const char* name;
        int zweiteilig, seite;
        int spalten_gurt, spalten_stiel;
        int diagonale_an;
        const char* text;
        int fehler;
        bool ohne_lasten = false;
    } cases[] = {
        {"gurt beidseitig", 0, 0, 1, 2, 0, "Fehler! zu wenig Verbindungsmittel im Gurt links\n", 1},
        {"gurt und stiel", 0, 0, 2, 0, 0, "Fehler! zu wenig Verbindungsmittel im Stiel\n", 1},
        {"geknickt", 1, 0, 0, 2, 0,
         "Fehler! zu wenig Verbindungsmittel in Gurt links\n"
         "Fehler! zu wenig Verbindungsmittel in Gurt rechts\n",
         2},
        {"nur rechts", 0, 2, 0, 2, 0, "Fehler! zu wenig Verbindungsmittel in Gurt rechts\n", 1},
        {"diagonale", 0, 0, 2, 2, 1, "Fehler! zu wenig Verbindungsmittel in Diagonale links\n", 1},
        // Without a load combination every check would pass at 0 %.
        {"ohne lasten", 0, 0, 2, 2, 0, "Fehler! keine Lastfallkombination vorhanden\n", 1, true},
        {"stiel und ohne lasten", 0, 0, 2, 0, 0,
         "Fehler! zu wenig Verbindungsmittel im Stiel\n"
         "Fehler! keine Lastfallkombination vorhanden\n",
         2, true},
    };
    for (const Case& c : cases) {
        auto m = modell();
        if (c.ohne_lasten)
            m->lasten.clear();
        KARN07_STAB* s = m->knoten.stab;
        s[GURT_LINKS].zweiteilig = s[GURT_RECHTS].zweiteilig = c.zweiteilig;
        s[GURT_LINKS].seite = c.seite;
        s[GURT_LINKS].spalten = s[GURT_RECHTS].spalten = c.spalten_gurt;
        if (c.spalten_gurt == 1)
            s[GURT_LINKS].zeilen = 1; // one fastener in the node point
        s[STIEL].spalten = c.spalten_stiel;
        s[DIAGONALE_LINKS].vorhanden = c.diagonale_an;
        m->ergebnisse_gueltig = 1;
        std::string text;
        int n = Check_Nachweise_Modell(*m, &text);
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(n, c.fehler) << c.name;
        EXPECT_EQ(m->ergebnisse_gueltig, 0) << c.name;
    }
}

TEST(Treiber, ValidResultsAreKept)
{
    auto m = modell();
    m->ergebnisse_gueltig = 1;
    m->nachweise = QStringList{QStringLiteral("alt")};
    EXPECT_EQ(Cal_Nachweise_Modell(*m, 1), 1);
    EXPECT_EQ(m->nachweise, QStringList{QStringLiteral("alt")});
}

TEST(Treiber, RunResetsTheMaximaAndValidatesOnlyWhenCalculating)
{
    auto m = modell();
    m->nw_verbindungsmittel = 1;
    m->nw_staebe = 1;
    m->nw_blech = 1;
    m->max_ausnutzung = 0.9;
    m->knoten.stab[STIEL].nw_vm_max.max_ausnutzung = 0.7;
    m->knoten.stab[GURT_RECHTS].nw_holz_max.max_ausnutzung = 0.6;
    m->knoten.blech.nw_blech_max.max_ausnutzung = 0.5;
    m->ergebnisse_gueltig = 0;
    // Listing run: the maxima the steps pass are 0 afterwards and the results
    // stay invalid. The fastener checks of the present members are listed
    // (no diagonals here); the other checks are not built yet.
    EXPECT_EQ(Cal_Nachweise_Modell(*m, 0), 0);
    EXPECT_EQ(m->max_ausnutzung, 0.0);
    EXPECT_EQ(m->knoten.stab[STIEL].nw_vm_max.max_ausnutzung, 0.0);
    EXPECT_EQ(m->knoten.stab[GURT_RECHTS].nw_holz_max.max_ausnutzung, 0.0);
    EXPECT_EQ(m->knoten.blech.nw_blech_max.max_ausnutzung, 0.0);
    EXPECT_EQ(m->nachweise.mid(0, 3), (QStringList{QStringLiteral("Verbindungsmittel Gurt links"),
                                                   QStringLiteral("Verbindungsmittel Gurt rechts"),
                                                   QStringLiteral("Verbindungsmittel Stiel")}))
        << m->nachweise.join(QStringLiteral("|")).toStdString();
    EXPECT_FALSE(m->nachweise.join(QStringLiteral("|")).contains(QStringLiteral("Diagonale")));
    EXPECT_EQ(m->ergebnisse_gueltig, 0);
    EXPECT_EQ(Cal_Nachweise_Modell(*m, 1), 0);
    EXPECT_EQ(m->ergebnisse_gueltig, 1);
}

// The model between steel plates outside, with the check switches given.
std::unique_ptr<KARN07_MODELL> modell_mit_stahlblechen(int vm, int staebe, int blech)
{
    auto m = modell();
    m->knoten.blech.material = 12;
    m->knoten.blech.anschlusstyp = 1;
    m->nw_verbindungsmittel = vm;
    m->nw_staebe = staebe;
    m->nw_blech = blech;
    return m;
}

// The check of that name among those not carried out, null when it is not.
const NACHWEIS_OFFEN* offen(const KARN07_MODELL& m, const QString& name)
{
    const auto o = std::find_if(m.nachweise_offen.begin(), m.nachweise_offen.end(),
                                [&](const NACHWEIS_OFFEN& n) { return n.name == name; });
    return o == m.nachweise_offen.end() ? nullptr : &*o;
}

// The largest utilisation of the checks that were carried out.
double groesste_ausnutzung(const KARN07_MODELL& m)
{
    double groesste = 0.0;
    for (double a : m.nachweise_ausnutzung)
        groesste = std::max(groesste, a);
    return groesste;
}

// Every kind of check that can find no resistance to compare with: the
// check is listed among those not carried out, with its reason, has no
// utilisation and raises the node's maximum never (once 999 % of a hole
// bearing without resistance, 0 % of a timber check without strengths, a
// made-up number of one without net section stood as utilisations).
TEST(Treiber, CheckWithoutResistanceIsNotCarriedOut)
{
    const EcSatz saetze;
    const QString holz = QString::fromUtf8("Tragf\xC3\xA4higkeit Stiel");
    struct Case {
        const char* name;
        int vm, staebe, blech; // the check switches
        std::function<void(KARN07_MODELL&)> aendern;
        QString offen;           // the check not carried out
        std::string grund;       // its reason (8-bit); "" = the rules' message
    } cases[] = {
        // A steel post between steel plates: the design rules reject it.
        {"verbindungsmittel", 1, 0, 0, [](KARN07_MODELL& m) { m.knoten.stab[STIEL].art = 12; },
         QStringLiteral("Verbindungsmittel Stiel"), ""},
        // A grade the tables do not hold: no strength of the timber.
        {"holz ohne festigkeit", 0, 1, 0, [](KARN07_MODELL& m) { m.knoten.stab[STIEL].guete = 999; }, holz,
         HOLZ_TEXT_FESTIGKEIT},
        // The post narrowed to 32 mm under its bolt rows at +-16, and bolts
        // of d = 32: the two holes of 33 take all of its timber.
        {"holz ohne nettoquerschnitt", 0, 1, 0,
         [](KARN07_MODELL& m) {
             m.knoten.stab[STIEL].b = 32.0;
             m.knoten.stab[STIEL].vm.d = 32.0;
         },
         holz, HOLZ_TEXT_NETTO},
        // The class "frei" with a k_mod of 0: no design strength.
        {"holz ohne kmod", 0, 1, 0, [](KARN07_MODELL& m) { m.lasten[0].stab[STIEL].kmod = 0.0; }, holz,
         HOLZ_TEXT_KMOD},
        // A plate of Furnierschichtholz has no bearing strength for the bolts.
        {"lochleibung", 0, 0, 1, [](KARN07_MODELL& m) { m.knoten.blech.material = 13; },
         QStringLiteral("Lochleibung Stiel"), LOCHLEIBUNG_TEXT_WERKSTOFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = modell_mit_stahlblechen(c.vm, c.staebe, c.blech);
        // The change comes after the forces are distributed, so that the
        // fasteners stay where the input check placed them.
        std::string text;
        ASSERT_EQ(Check_Nachweise_Modell(*m, &text), 0) << text;
        c.aendern(*m);
        m->ergebnisse_gueltig = 0;
        ASSERT_EQ(Cal_Nachweise_Modell(*m, 1), 0);
        EXPECT_FALSE(m->nachweise.contains(c.offen)) << m->nachweise.join(QStringLiteral(" | ")).toStdString();
        const NACHWEIS_OFFEN* o = offen(*m, c.offen);
        ASSERT_NE(o, nullptr);
        const KARN07_STAB& s = m->knoten.stab[STIEL];
        const std::string grund = c.grund.empty() ? s.nw_vm_max.meldung : c.grund;
        EXPECT_FALSE(grund.empty());
        EXPECT_EQ(o->grund, dos_to_qstring(grund.c_str()));
        // The node's maximum is that of the checks that ran.
        EXPECT_EQ(m->max_ausnutzung, groesste_ausnutzung(*m));
        EXPECT_LT(m->max_ausnutzung, 100.0);
    }
}

// A force or a k_mod that is not a finite number (NaN, an infinity, or 1e300
// kN, whose square overflows in the fastener forces) gives no utilisation
// that proves anything: every check it reaches is listed as not carried out
// with its reason, and the node's maximum stays finite. Once a NaN left a
// check at 0 %, an infinite k_mod gave an infinite resistance and 0 %, an
// infinite force "U = inf", and the plate model was handed to the solver
// with numbers it refused.
TEST(Treiber, UtilisationThatIsNotFiniteIsNotCarriedOut)
{
    const EcSatz saetze;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QString vm = QStringLiteral("Verbindungsmittel Stiel");
    const QString holz = QString::fromUtf8("Tragf\xC3\xA4higkeit Stiel");
    const QString lochleibung = QStringLiteral("Lochleibung Stiel");
    const QString blech = QString::fromUtf8("Tragf\xC3\xA4higkeit Knotenblech");
    struct Case {
        const char* name;
        int vm, staebe, blech; // the check switches
        double n_d, kmod;      // of the post, kN
        QString offen;         // the check not carried out
    } cases[] = {
        {"fastener, force NaN", 1, 0, 0, nan, 0.9, vm},
        {"fastener, force inf", 1, 0, 0, inf, 0.9, vm},
        {"fastener, force -inf", 1, 0, 0, -inf, 0.9, vm},
        {"fastener, force 1e300 kN", 1, 0, 0, 1e300, 0.9, vm},
        {"fastener, k_mod inf", 1, 0, 0, 10.0, inf, vm},
        {"fastener, k_mod NaN", 1, 0, 0, 10.0, nan, vm},
        {"timber, force NaN", 0, 1, 0, nan, 0.9, holz},
        {"timber, force inf", 0, 1, 0, inf, 0.9, holz},
        {"timber, k_mod inf", 0, 1, 0, 10.0, inf, holz},
        {"timber, k_mod NaN", 0, 1, 0, 10.0, nan, holz},
        {"hole bearing, force NaN", 0, 0, 1, nan, 0.9, lochleibung},
        {"hole bearing, force inf", 0, 0, 1, inf, 0.9, lochleibung},
        {"hole bearing, force 1e300 kN", 0, 0, 1, 1e300, 0.9, lochleibung},
        {"plate, force NaN", 0, 0, 1, nan, 0.9, blech},
        {"plate, force 1e300 kN", 0, 0, 1, 1e300, 0.9, blech},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = modell_mit_stahlblechen(c.vm, c.staebe, c.blech);
        m->lasten[0].stab[STIEL].n_d = c.n_d;
        m->lasten[0].stab[STIEL].kmod = c.kmod;
        std::string text;
        ASSERT_EQ(Check_Nachweise_Modell(*m, &text), 0) << text;
        m->ergebnisse_gueltig = 0;
        ASSERT_EQ(Cal_Nachweise_Modell(*m, 1), 0);
        EXPECT_FALSE(m->nachweise.contains(c.offen)) << m->nachweise.join(QStringLiteral(" | ")).toStdString();
        const NACHWEIS_OFFEN* o = offen(*m, c.offen);
        if (!o) {
            ADD_FAILURE() << "not listed among the checks not carried out";
            continue;
        }
        if (c.offen == blech) {
            // The solver was not started: the plate model cannot hold the
            // fasteners' forces.
            EXPECT_EQ(m->fem_fehler, FEM_NICHT_ENDLICH);
            EXPECT_TRUE(o->grund.startsWith(dos_to_qstring(Fem_Fehler_Text(FEM_NICHT_ENDLICH)))) << o->grund.toStdString();
            EXPECT_TRUE(o->grund.contains(QStringLiteral("plavex wurde nicht gestartet"))) << o->grund.toStdString();
        } else {
            EXPECT_EQ(o->grund, dos_to_qstring(NW_TEXT_NICHT_ENDLICH));
        }
        // The node's maximum is the finite one of the checks that ran; the
        // window and the report call the node "nicht ok" for the check not
        // carried out.
        for (double a : m->nachweise_ausnutzung)
            EXPECT_TRUE(std::isfinite(a));
        EXPECT_TRUE(std::isfinite(m->max_ausnutzung));
        EXPECT_EQ(m->max_ausnutzung, groesste_ausnutzung(*m));
    }
}

} // namespace
