#include "verification/femmodell.h"

#include "annex/nad.h"
#include "core/meldung.h"
#include "model/projektdatei.h"
#include "platform/dostext.h"
#include "verification/geometrie.h"
#include "verification/verifikation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double PI = 3.14159265358979323846;

std::vector<QString> meldungen;
void merken(const QString& titel, const QString& text)
{
    EXPECT_EQ(titel, QStringLiteral("Info"));
    meldungen.push_back(text);
}

std::string lesen(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string daten(const char* name)
{
    return std::string(KARN07_TEST_DIR) + "/data/femmodell/" + name;
}

// The text of a file that a writer wrote, through a temporary stdio file.
struct Datei {
    FILE* f = std::tmpfile();
    ~Datei() { std::fclose(f); }
    std::string text()
    {
        std::fflush(f);
        std::rewind(f);
        std::string s;
        int c;
        while ((c = std::getc(f)) != EOF)
            s.push_back(char(c));
        return s;
    }
};

FILE* text_datei(const std::string& inhalt)
{
    FILE* f = std::tmpfile();
    std::fwrite(inhalt.data(), 1, inhalt.size(), f);
    std::rewind(f);
    return f;
}

// A post of 140 at 90 degrees with a 2 x 2 bolt group (d = 8) at a3 = 205,
// positions (+-16, 205) and (+-16, 245); the chord without fasteners; a steel
// plate 800 x 800 centred 200 above the node; one load combination whose
// fastener forces are set by hand.
class PlattenModell : public ::testing::Test {
protected:
    std::unique_ptr<KARN07_MODELL> m{new KARN07_MODELL};
    KARN07_STAB* s = nullptr;

    // The layouts of these cases follow the spacing rules without annex
    // sets, whatever annex an earlier test of the process activated.
    EC5_PARAMETER* ec5_vorher = ec5_params;

    void SetUp() override
    {
        meldungen.clear();
        Set_Fehler_Box_Handler(merken);
        ec5_params = nullptr;
        Init_Model_Defaults(*m);
        s = m->knoten.stab;
        s[GURT_LINKS].zweiteilig = 0;
        s[GURT_LINKS].seite = 0;
        s[GURT_LINKS].winkel = 0.0;
        s[GURT_LINKS].b = 200.0;
        s[GURT_LINKS].spalten = 0;
        s[GURT_LINKS].zeilen = 0;
        s[GURT_RECHTS].vorhanden = 0;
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
        s[DIAGONALE_LINKS].vorhanden = 0;
        s[DIAGONALE_RECHTS].vorhanden = 0;
        KARN07_BLECH& b = m->knoten.blech;
        b.form = 0;
        b.b = 800.0;
        b.h = 800.0;
        b.dz = 200.0;
        b.material = 12;
        b.guete = 5;
        b.t = 10.0;
        m->lasten.resize(1);
    }
    void TearDown() override
    {
        Set_Fehler_Box_Handler(nullptr);
        ec5_params = ec5_vorher;
    }

    // One force record per load combination for member k, with the forces
    // of its fasteners as given (f_n, f_v, f_mx, f_my per fastener).
    void kraefte(int k, const std::vector<std::vector<double>>& f)
    {
        VM_GRUPPE& g = s[k].vm_gruppe;
        g.kraefte.clear();
        for (size_t c = 0; c < m->lasten.size(); ++c) {
            STAB_SCHNITTGROESSEN sg;
            for (const std::vector<double>& v : f) {
                VM_KRAFT kr;
                kr.f_n = v[0];
                kr.f_v = v[1];
                kr.f_mx = v[2];
                kr.f_my = v[3];
                sg.vm_kraefte.push_back(kr);
            }
            g.kraefte.push_back(sg);
        }
    }
    // The forces of the golden file: f_n 2500 N, f_v 500 N and moment
    // shares on each of the four post fasteners.
    void post_kraefte()
    {
        kraefte(STIEL, {{2500, 500, 30, -40}, {2500, 500, -30, 40}, {2500, 500, 0, 0},
                        {2500, 500, 10, 20}});
    }

    std::string schreiben()
    {
        update_geometrie(m->knoten, nullptr);
        Datei d;
        write_fem_geometry(m->knoten, d.f);
        write_fem_system(m->knoten, d.f);
        write_fem_loads(m->knoten, m->lasten, d.f);
        return d.text();
    }

    // Re-reads a text as the plate run does: 1 when both steps pass.
    int pruefen(const std::string& text)
    {
        FILE* f = text_datei(text);
        int r = read_fem_model(m->knoten.blech, f);
        std::fclose(f);
        return r == 1 && check_fem_lines(m->knoten.blech) == 1 ? 1 : 0;
    }
};

std::string zeile_nach(const std::string& text, const std::string& kopf)
{
    size_t p = text.find(kopf);
    if (p == std::string::npos)
        return "";
    p += kopf.size();
    return text.substr(p, text.find('\n', p) - p);
}

// ---------------------------------------------------------------------------
// Writer

TEST_F(PlattenModell, PostNodeMatchesTheHandMadeFile)
{
    post_kraefte();
    std::string text = schreiben();
    ASSERT_EQ(s[STIEL].vm_gruppe.positionen.size(), 4u);
    EXPECT_EQ(text, lesen(daten("pfosten_fem.inp")));
    // Post at 90 degrees: F_x = f_v sin 90 + f_mx = 500 + 30 = 530,
    // F_y = -f_n sin 90 - f_v cos 90 - f_my = -2500 + 40 = -2460 (the moment
    // share mirrored into the file's frame; the golden file's first
    // HOLEBEARING record).
    EXPECT_EQ(m->knoten.blech.fem_system, 2);
    EXPECT_EQ(m->knoten.blech.fem_orthotrop, 0);
    ASSERT_EQ(s[STIEL].fem_loecher.size(), 4u);
    const FEM_SCHRAUBENLOCH& l = s[STIEL].fem_loecher[0];
    EXPECT_EQ(l.art, 0);
    EXPECT_DOUBLE_EQ(l.bogen, 0.20710678);
    EXPECT_EQ(l.punkte[0], 5);
    EXPECT_EQ(l.linien[3], 8);
}

TEST_F(PlattenModell, WrittenFileReReadsAndValidates)
{
    post_kraefte();
    ASSERT_EQ(pruefen(schreiben()), 1);
    EXPECT_TRUE(meldungen.empty());
    const KARN07_BLECH& b = m->knoten.blech;
    ASSERT_EQ(b.fem_punkte.size(), 21u);
    ASSERT_EQ(b.fem_linien.size(), 20u);
    ASSERT_EQ(b.fem_flaechen.size(), 1u);
    const FEM_FLAECHE& f = b.fem_flaechen[0];
    ASSERT_EQ(f.aussparungen.size(), 4u);
    // Outer boundary counter-clockwise, 800 x 800: twice the area 1 280 000.
    EXPECT_NEAR(fem_umrandung_flaeche2(b, f.umrandung), 2.0 * 800 * 800, 1e-6);
    for (const FEM_UMRANDUNG& u : f.aussparungen) {
        // Holes clockwise: a circle of r = 4 is pi 16 = 50.27 mm2; the
        // polygon of 4 x 20 chords inside it a little less.
        double m2 = fem_umrandung_flaeche2(b, u);
        EXPECT_LT(m2, -2.0 * 50.0);
        EXPECT_GT(m2, -2.0 * 50.27);
    }
    // A quarter arc, 90 degrees: trunc(90/5 + 1) = 19, 20 steps, 21 points.
    EXPECT_EQ(b.fem_linien[4].bogen_punkte.anzahl, 21);
    EXPECT_EQ(b.fem_linien[0].hat_bogen, 0);
    // Extent x -400..400, y -600..200; margin 800/15 = 53.333 on all sides.
    const double r = 800.0 / 15.0;
    EXPECT_NEAR(b.raster_bereich[FEM_X_MIN], -400.0 - r, 1e-9);
    EXPECT_NEAR(b.raster_bereich[FEM_X_MAX], 400.0 + r, 1e-9);
    EXPECT_NEAR(b.raster_bereich[FEM_Y_MIN], -600.0 - r, 1e-9);
    EXPECT_NEAR(b.raster_bereich[FEM_Y_MAX], 200.0 + r, 1e-9);
}

TEST_F(PlattenModell, LoadVariants)
{
    struct Case {
        const char* name;
        int anschlusstyp;
        int fem_loch_last;
        double limit;
        const char* kopf;     // a line that must appear ...
        const char* erwartet; // ... followed by this rest of the line
    };
    const double q = 530.0 / (3.14159265358979 * 8.0); // 21.088030 N/mm
    (void)q;
    const Case faelle[] = {
        // Plates on both sides (1, 2) halve 530 / -2460; 0, 3, 4 do not.
        {"einseitig", 0, 0, 0.0, "HOLEBEARING 4\n", " 1 1 530.000000 -2460.000000"},
        {"beidseitig 1", 1, 0, 0.0, "HOLEBEARING 4\n", " 1 1 265.000000 -1230.000000"},
        {"beidseitig 2", 2, 0, 0.0, "HOLEBEARING 4\n", " 1 1 265.000000 -1230.000000"},
        {"typ 3", 3, 0, 0.0, "HOLEBEARING 4\n", " 1 1 530.000000 -2460.000000"},
        {"typ 4", 4, 0, 0.0, "HOLEBEARING 4\n", " 1 1 530.000000 -2460.000000"},
        // Diameter equal to the limit: still a hole.
        {"grenze gleich", 0, 0, 8.0, "SCREWHOLES 4\n", "1 16.000000 -205.000000 4 5 6 7 8"},
        // Just above: single points 5..8, support 9; no lines of holes.
        {"grenze darueber", 0, 0, 8.001, "POINTLOADS 4\n", " 1 5 530.000000 -2460.000000 0.0 0.0 0.0 0.000000"},
        {"punkte flaeche", 0, 0, 8.001, "AREAS 1\n", " 1 4 0 0 0 5"},
        {"punkte fix", 0, 0, 8.001, "1 2 3 4 \n", "5 6 7 8 9 "},
        // Hole loads as line loads: 530/(8 pi) = 21.088030,
        // -2460/(8 pi) = -97.880290 on each of the four arcs.
        {"linienlast", 0, 1, 0.0, "LINELOADS 16\n",
         " 1 5 0 21.088030 21.088030 -97.880290 -97.880290 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0"},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.name);
        SetUp();
        post_kraefte();
        m->knoten.blech.anschlusstyp = c.anschlusstyp;
        m->knoten.blech.fem_loch_last = c.fem_loch_last;
        m->knoten.blech.limit_fem_loch = c.limit;
        std::string text = schreiben();
        EXPECT_EQ(zeile_nach(text, c.kopf), c.erwartet);
        EXPECT_EQ(pruefen(text), 1);
    }
}

TEST_F(PlattenModell, LineLoadsLeaveOutScrewHolesAndHoleBearing)
{
    post_kraefte();
    m->knoten.blech.fem_loch_last = 1;
    std::string text = schreiben();
    EXPECT_EQ(text.find("SCREWHOLES"), std::string::npos);
    EXPECT_EQ(text.find("HOLEBEARING"), std::string::npos);
    EXPECT_NE(text.find("\n\nPOINTSUPPORT 1\n"), std::string::npos);
}

TEST_F(PlattenModell, NodeWithoutFastenersAndWithoutLoads)
{
    s[STIEL].vorhanden = 0;
    m->lasten.clear();
    std::string text = schreiben();
    // Outline and support point only; the area has no holes and one fixed
    // point; SCREWHOLES with the count 0; the LOADCASES line ends the file.
    EXPECT_EQ(text.rfind("POINTS 5\n1 -400.000 200.000\n2 -400.000 -600.000\n"
                                   "3 400.000 -600.000\n4 400.000 200.000\n5 0.000 0.000\n\nLINES 4\n", 0), 0u);
    EXPECT_NE(text.find("AREAS 1\n 1 4 0 0 0 1\n1 2 3 4 \n5 \n\n\nSCREWHOLES 0\n\n\nPOINTSUPPORT 1\n 5 "),
              std::string::npos);
    const std::string ende = "LOADCASES 0\n";
    EXPECT_EQ(text.substr(text.size() - ende.size()), ende);
    EXPECT_EQ(pruefen(text), 1);
}

TEST(FemSchraubenloch, ModelDiameterAndNumbering)
{
    struct Case {
        int typ;
        double erwartet; // d = 8, d_bolzen = 20
    };
    // Connectors 25 to 28, 32 and 33 are modelled by their bolt.
    const Case faelle[] = {{30, 8.0}, {29, 8.0}, {0, 8.0}, {25, 20.0}, {28, 20.0},
                           {32, 20.0}, {33, 20.0}};
    for (const Case& c : faelle) {
        KARN07_STAB st;
        st.vm.typ = c.typ;
        st.vm.d = 8.0;
        st.vm.d_bolzen = 20.0;
        EXPECT_DOUBLE_EQ(fem_modell_durchmesser(st), c.erwartet) << c.typ;
    }
    // A hole of d = 20 at (16, 205): points left, below, right, above; it
    // takes lines 5..8 and points 5..8. A point takes the next single number.
    int L = 5, P = 5, Q = 24;
    FEM_SCHRAUBENLOCH loch(16.0, 205.0, 20.0, 0, L, P, Q);
    EXPECT_EQ(loch.kontur, QPolygonF({{6, 205}, {16, 195}, {26, 205}, {16, 215}}));
    EXPECT_EQ(loch.linien[3], 8);
    EXPECT_EQ(loch.punkte[3], 8);
    EXPECT_EQ(L, 9);
    EXPECT_EQ(P, 9);
    FEM_SCHRAUBENLOCH punkt(1.0, 2.0, 6.0, 1, L, P, Q);
    EXPECT_EQ(punkt.punkte[0], 25);
    EXPECT_EQ(Q, 25);
    EXPECT_DOUBLE_EQ(punkt.bogen, 0.0);
    EXPECT_EQ(L, 9);
}

TEST_F(PlattenModell, RightDiagonalTakesTheSupplementOfItsAngle)
{
    s[STIEL].vorhanden = 0;
    s[DIAGONALE_RECHTS].vorhanden = 1;
    s[DIAGONALE_RECHTS].winkel = 45.0;
    update_geometrie(m->knoten, nullptr);
    const size_t n = s[DIAGONALE_RECHTS].vm_gruppe.positionen.size();
    ASSERT_GE(n, 1u);
    kraefte(DIAGONALE_RECHTS, std::vector<std::vector<double>>(n, {1000, 0, 0, 0}));
    std::string text = schreiben();
    // phi = 180 - 45 = 135 degrees: F_x = -1000 cos 135 = 707.106781,
    // F_y = -1000 sin 135 = -707.106781, already in the file's frame.
    EXPECT_EQ(zeile_nach(text, "HOLEBEARING " + std::to_string(n) + "\n"),
              " 1 1 707.106781 -707.106781");
}

TEST_F(PlattenModell, LoadsAreInEquilibriumWithTheMemberForces)
{
    // The fastener forces of a real group: N = 10 kN, V = 2 kN, M = 1 kNm.
    m->lasten[0].stab[STIEL].n_d = 10.0;
    m->lasten[0].stab[STIEL].v_d = 2.0;
    m->lasten[0].stab[STIEL].m_d = 1.0;
    update_geometrie(m->knoten, nullptr);
    VM_GRUPPE& g = s[STIEL].vm_gruppe;
    g.kraefte.clear();
    g.cal_vm_gruppe(STIEL, 90.0);
    g.cal_vm_kraefte(10000.0, 1.0e6, 2000.0, 0.9, 0, 90.0);
    std::string text = schreiben();
    FILE* f = text_datei(text.substr(text.find("HOLEBEARING")));
    char kopf[32];
    int anzahl = 0;
    ASSERT_EQ(std::fscanf(f, "%31s %d", kopf, &anzahl), 2);
    ASSERT_EQ(anzahl, 4);
    double sx = 0, sy = 0, mz = 0, m0 = 0;
    for (int i = 0; i < anzahl; ++i) {
        int lf = 0, h = 0;
        double fx = 0, fy = 0;
        ASSERT_EQ(std::fscanf(f, "%d %d %lf %lf", &lf, &h, &fx, &fy), 4);
        const FEM_SCHRAUBENLOCH& l = s[STIEL].fem_loecher[h - 1];
        // Moments about the group centroid and about the node point in the
        // file's frame (y negated).
        const double dx = l.x - g.xs, dy = -(l.y - g.ys);
        sx += fx;
        sy += fy;
        mz += dx * fy - dy * fx;
        m0 += l.x * fy + l.y * fx;
    }
    std::fclose(f);
    // Resultant: F_x = V sin 90 = 2000, F_y = -N sin 90 = -10000 in the
    // file's frame (the post runs to -y there, so the force points along
    // it). The tangential shares carry m_v clockwise about the centroid in
    // the node; mirrored, the file sees it counter-clockwise. About the node
    // point the plate then carries the member's M as the fasteners do: m_v
    // + e_laengs V = M (the shear 2000 in +x at the file's y of the
    // centroid, -e_laengs, turns counter-clockwise there too).
    EXPECT_NEAR(sx, 2000.0, 1e-3);
    EXPECT_NEAR(sy, -10000.0, 1e-3);
    EXPECT_NEAR(mz, g.kraefte[0].m_v, 1e-3 * std::fabs(g.kraefte[0].m_v) + 1e-3);
    EXPECT_NEAR(m0, 1.0e6, 1e-3);
}

TEST_F(PlattenModell, InclinedMembersPutTheirForcesOnThePlateAsTheyAct)
{
    // A chord in two parts at 20 degrees, the post, a left diagonal at 45
    // and a right one at 30 degrees, each with N, V and M; the plate takes
    // every fastener as a hole. The fasteners' loads of each member carry
    // the member's N along its axis d, its V along q (d turned clockwise, as
    // the load table adds them up) and its M clockwise about the node point.
    s[GURT_LINKS].zweiteilig = 1;
    s[GURT_LINKS].winkel = 20.0;
    s[GURT_RECHTS].vorhanden = 1;
    s[GURT_RECHTS].winkel = 160.0;
    for (int k : {GURT_LINKS, GURT_RECHTS, DIAGONALE_LINKS, DIAGONALE_RECHTS}) {
        s[k].b = 140.0;
        s[k].nicht_orthogonal = 0;
        s[k].a3_min = 1;
        s[k].spalten = 2;
        s[k].zeilen = 2;
        s[k].a1 = 40;
        s[k].a2 = 32;
        s[k].a3 = 205;
    }
    s[DIAGONALE_LINKS].vorhanden = 1;
    s[DIAGONALE_LINKS].winkel = 45.0;
    s[DIAGONALE_RECHTS].vorhanden = 1;
    s[DIAGONALE_RECHTS].winkel = 30.0;
    m->knoten.blech.b = 2000.0;
    m->knoten.blech.h = 2000.0;
    m->knoten.blech.dz = 500.0;
    m->knoten.blech.limit_fem_loch = 0.5;
    m->knoten.blech.fem_loch_last = 0;
    struct Last {
        int k;
        double n, v, mm; // kN, kN, kNm
    } lasten[] = {
        {GURT_LINKS, -30.0, 1.5, 0.8},
        {GURT_RECHTS, 12.0, -2.0, -0.5},
        {STIEL, 8.0, 0.7, 0.3},
        {DIAGONALE_LINKS, -5.0, 0.3, 0.04},
        {DIAGONALE_RECHTS, 6.0, -0.4, 0.2},
    };
    for (const Last& l : lasten) {
        m->lasten[0].stab[l.k].n_d = l.n;
        m->lasten[0].stab[l.k].v_d = l.v;
        m->lasten[0].stab[l.k].m_d = l.mm;
    }
    std::string fehler;
    ASSERT_EQ(Check_Nachweise_Modell(*m, &fehler), 0) << fehler;
    std::string text = schreiben();

    // The holes in the order the loads number them: member by member.
    std::vector<std::pair<int, const FEM_SCHRAUBENLOCH*>> loecher;
    for (int k = 0; k < ANZAHL_STAEBE; ++k)
        if (s[k].vorhanden && !s[k].vm_gruppe.positionen.empty())
            for (const FEM_SCHRAUBENLOCH& l : s[k].fem_loecher)
                loecher.push_back({k, &l});
    FILE* f = text_datei(text.substr(text.find("HOLEBEARING")));
    char kopf[32];
    int anzahl = 0;
    ASSERT_EQ(std::fscanf(f, "%31s %d", kopf, &anzahl), 2);
    ASSERT_EQ(size_t(anzahl), loecher.size());
    double fx_k[ANZAHL_STAEBE] = {}, fy_k[ANZAHL_STAEBE] = {}, m_k[ANZAHL_STAEBE] = {};
    for (int i = 0; i < anzahl; ++i) {
        int lf = 0, h = 0;
        double fx = 0, fy = 0;
        ASSERT_EQ(std::fscanf(f, "%d %d %lf %lf", &lf, &h, &fx, &fy), 4);
        ASSERT_GE(h, 1);
        const int k = loecher[size_t(h - 1)].first;
        const FEM_SCHRAUBENLOCH& l = *loecher[size_t(h - 1)].second;
        // Back in node coordinates (the file negates y).
        fx_k[k] += fx;
        fy_k[k] += -fy;
        m_k[k] += l.x * -fy - l.y * fx;
    }
    std::fclose(f);
    for (const Last& l : lasten) {
        const double a = (l.k == DIAGONALE_RECHTS ? 180.0 - s[l.k].winkel : s[l.k].winkel) * PI / 180.0;
        // Left diagonal, a = 45: d = (-0.7071, 0.7071), q = (0.7071,
        // 0.7071): F = -5000 d + 300 q = (3747.6, -3323.4) N, moment -40000
        // Nmm about the node point.
        const double fx = -l.n * 1000.0 * std::cos(a) + l.v * 1000.0 * std::sin(a);
        const double fy = l.n * 1000.0 * std::sin(a) + l.v * 1000.0 * std::cos(a);
        EXPECT_NEAR(fx_k[l.k], fx, 1e-3) << l.k;
        EXPECT_NEAR(fy_k[l.k], fy, 1e-3) << l.k;
        EXPECT_NEAR(m_k[l.k], -l.mm * 1.0e6, 1.0) << l.k;
    }
    EXPECT_NEAR(fx_k[DIAGONALE_LINKS], 3747.6, 0.1);
    EXPECT_NEAR(fy_k[DIAGONALE_LINKS], -3323.4, 0.1);
}

TEST_F(PlattenModell, PanelPlateWritesTheOrthotropicLine)
{
    KARN07_BLECH& b = m->knoten.blech;
    b.material = 4; // OSB
    b.guete = 1;
    b.t = 12.0;
    b.lochblech_drehwinkel = 10.0;
    b.faserwinkel = 20.0;
    post_kraefte();
    std::string text = schreiben();
    std::string zeile = zeile_nach(text, "MATERIAL 1\n");
    // Type 1; nu = min(sqrt(E90/E), 0.013) = 0.013 for any panel with
    // E90/E > 0.000169; alpha_T 6e-6; the grain of the turned plate at 10
    // + 20 degrees counter-clockwise in the node (OSB takes the grain) lies
    // at -30 in the file's axes, whose y is the node's negated.
    EXPECT_EQ(zeile.substr(0, 6), " 1 1  ");
    EXPECT_NE(zeile.find(" 0.013000 12.000000 0.0 0.0 0 0 0.0 0.000006 "), std::string::npos);
    EXPECT_EQ(zeile.substr(zeile.size() - 11), " -30.000000");
    EXPECT_EQ(b.fem_orthotrop, 1);
    EXPECT_GT(b.e_modul, 1000.0); // N/mm2, not the catalogue's kN/m2
    EXPECT_LT(b.e_modul, 20000.0);
}

// The orthotropic material line of LVL and plywood gussets: E parallel and
// G from the in-plane row (code 5), E_90 across the grain in the plane, nu
// = min(sqrt(E_90/E), 0.013), alpha_T 6e-6, grain angle 0. Kerto's rows hold
// one modulus for every direction; its plate takes E_90,edge,mean.
TEST_F(PlattenModell, LvlAndPlywoodPlatesWriteTheirModulusAcrossTheGrain)
{
    struct Case {
        const char* was;
        int material, guete;
        double t;
        const char* zeile;
    } faelle[] = {
        // Kerto-S: E 13800, E_90 430, G 600; sqrt(430/13800) = 0.1765 -> 0.013.
        {"Kerto-S", 10, 0, 27.0,
         " 1 1  13800.000000 0.013000 27.000000 0.0 0.0 0 0 0.0 0.000006 430.000000 600.000000 0.000000"},
        // Kerto-Q 21-24 mm: E 10000, E_90 2400, G 600; sqrt(2400/10000) = 0.4899 -> 0.013.
        {"Kerto-Q 21-24", 11, 0, 21.0,
         " 1 1  10000.000000 0.013000 21.000000 0.0 0.0 0 0 0.0 0.000006 2400.000000 600.000000 0.000000"},
        // Kerto-Q 27-69 mm: E 10500, E_90 2400, G 600; sqrt(2400/10500) = 0.4781 -> 0.013.
        {"Kerto-Q 27-69", 11, 1, 33.0,
         " 1 1  10500.000000 0.013000 33.000000 0.0 0.0 0 0 0.0 0.000006 2400.000000 600.000000 0.000000"},
        // Baubuche Platte S 40 mm: E 16800, G 760 (code 5), E_90 470 (code 3);
        // sqrt(470/16800) = 0.1673 -> 0.013.
        {"Baubuche S", 18, 0, 40.0,
         " 1 1  16800.000000 0.013000 40.000000 0.0 0.0 0 0 0.0 0.000006 470.000000 760.000000 0.000000"},
        // Steico LVL R: E 14000, G 600, E_90 430; sqrt(430/14000) = 0.1753 -> 0.013.
        {"Steico LVL R", 19, 0, 39.0,
         " 1 1  14000.000000 0.013000 39.000000 0.0 0.0 0 0 0.0 0.000006 430.000000 600.000000 0.000000"},
        // Plywood F40/30: E 4400, G 600 (code 5), E_90 4700 (code 3);
        // sqrt(4700/4400) = 1.0335 -> 0.013.
        {"F40/30", 6, 3, 15.0,
         " 1 1  4400.000000 0.013000 15.000000 0.0 0.0 0 0 0.0 0.000006 4700.000000 600.000000 0.000000"},
    };
    KARN07_BLECH& b = m->knoten.blech;
    b.lochblech_drehwinkel = 0.0;
    b.faserwinkel = 0.0;
    post_kraefte();
    for (const Case& c : faelle) {
        b.material = c.material;
        b.guete = c.guete;
        b.t = c.t;
        EXPECT_EQ(zeile_nach(schreiben(), "MATERIAL 1\n"), c.zeile) << c.was;
        EXPECT_EQ(b.fem_orthotrop, 1) << c.was;
    }
}

TEST_F(PlattenModell, AluminiumTakesTheDefaultGrade)
{
    m->knoten.blech.material = 16;
    m->knoten.blech.schubmodul = 1234.0;
    post_kraefte();
    std::string text = schreiben();
    // E 70000, nu 0.3, alpha_T 2.3e-5; G unchanged.
    EXPECT_EQ(zeile_nach(text, "MATERIAL 1\n"),
              " 1 0  70000.000000 0.300000 10.000000 0.0 0.0 0 0 0.0 0.000023");
    EXPECT_DOUBLE_EQ(m->knoten.blech.schubmodul, 1234.0);
}

TEST_F(PlattenModell, WritersRefuseWhatTheyCannotWrite)
{
    post_kraefte();
    update_geometrie(m->knoten, nullptr);
    m->knoten.blech.fem_system = 0;
    EXPECT_EQ(write_fem_geometry(m->knoten, nullptr), 1);
    EXPECT_EQ(write_fem_system(m->knoten, nullptr), 1);
    EXPECT_EQ(m->knoten.blech.fem_system, 2);
    EXPECT_EQ(write_fem_loads(m->knoten, m->lasten, nullptr), 1);
    // Forces missing for a second load combination: no loads are made up.
    Datei d;
    ASSERT_EQ(write_fem_geometry(m->knoten, d.f), 0);
    m->lasten.resize(2);
    std::string vorher = d.text();
    EXPECT_EQ(write_fem_loads(m->knoten, m->lasten, d.f), 1);
    EXPECT_EQ(d.text(), vorher);
}

// A fastener force the model file cannot hold (not finite, or a number
// longer than the FEM_ZAHL_ZEICHEN characters its readers take) is not
// written: once 1e300 kN reached the file as a number of 300 digits, and the
// solver refused the model. Post at 90 degrees: F_x = f_v + f_mx, F_y =
// -f_n - f_my (f_n cos 90 = f_n 6e-17 is nothing against these).
TEST_F(PlattenModell, ForcesTheFileCannotHoldAreNotWritten)
{
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    struct Case {
        double f_n, f_mx, f_my;
        int darstellbar;
    } faelle[] = {
        {2500.0, 1e50, 0.0, 1},   // 51 digits and ".000000": 58 characters
        {2500.0, 0.0, -1e50, 1},
        {2500.0, 1e58, 0.0, 0},   // 59 digits: 66 characters
        {2500.0, 0.0, 1e58, 0},
        {2500.0, inf, 0.0, 0},
        {nan, 0.0, 0.0, 0},
        {-inf, 0.0, 0.0, 0},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(std::to_string(c.f_n) + " " + std::to_string(c.f_mx) + " " + std::to_string(c.f_my));
        kraefte(STIEL, {{2500, 500, 30, -40}, {c.f_n, 500, c.f_mx, c.f_my}, {2500, 500, 0, 0}, {2500, 500, 10, 20}});
        int stab = -1, lastfall = -1;
        EXPECT_EQ(fem_lasten_darstellbar(m->knoten, m->lasten, &stab, &lastfall), c.darstellbar);
        update_geometrie(m->knoten, nullptr);
        Datei d;
        ASSERT_EQ(write_fem_geometry(m->knoten, d.f), 0);
        const std::string vorher = d.text();
        EXPECT_EQ(write_fem_loads(m->knoten, m->lasten, d.f), c.darstellbar ? 0 : 1);
        if (c.darstellbar) {
            EXPECT_NE(d.text().find("HOLEBEARING 4\n"), std::string::npos);
        } else {
            EXPECT_EQ(stab, STIEL);
            EXPECT_EQ(lastfall, 0);
            EXPECT_EQ(d.text(), vorher);
        }
    }
}

TEST(FemModellBeispiel, ExampleComponentFileReReadsAndValidates)
{
    meldungen.clear();
    Set_Fehler_Box_Handler(merken);
    const std::string q = KARN07_SOURCE_DIR;
    setenv("DATA", (q + "/examples/knoten1/DATA").c_str(), 1);
    setenv("DRAM", (q + "/examples/knoten1/DRAM").c_str(), 1);
    setenv("EXEC", (q + "/examples/knoten1/EXEC").c_str(), 1);
    setenv("NUV_PRIVAT_DATAPATH", (q + "/examples/knoten1/DATA/7r-krn07").c_str(), 1);
    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
    Init_Model_Defaults(*m);
    int zeile = 0;
    std::string pfad = std::string(KARN07_SOURCE_DIR) + "/examples/knoten1/work/POS1_01.inp";
    ASSERT_EQ(Read_Project_File(*m, pfad.c_str(), &zeile), PROJEKT_GELESEN) << zeile;
    // The plausibility check prepares the fastener forces; members that
    // it reports keep no forces and add no loads.
    Check_Nachweise_Modell(*m, nullptr);
    Datei d;
    write_fem_geometry(m->knoten, d.f);
    write_fem_system(m->knoten, d.f);
    write_fem_loads(m->knoten, m->lasten, d.f);
    std::string text = d.text();
    if (std::getenv("KARN07_FEM_DUMP"))
        std::fwrite(text.data(), 1, text.size(), stdout);

    // Totals: N_P = (a - 1) + 4 H + S + 1 and N_L = (a - 1) + 4 H.
    int H = 0, S = 0;
    for (const KARN07_STAB& st : m->knoten.stab)
        for (const FEM_SCHRAUBENLOCH& l : st.fem_loecher)
            (l.art == 0 ? H : S) += 1;
    QPolygonF umriss = polygon_blech(m->knoten, nullptr, 0, 0);
    const int a = umriss.size();
    EXPECT_EQ(zeile_nach(text, "POINTS "), std::to_string((a - 1) + 4 * H + S + 1));
    EXPECT_EQ(zeile_nach(text, "LINES "), std::to_string((a - 1) + 4 * H));

    FILE* f = text_datei(text);
    EXPECT_EQ(read_fem_model(m->knoten.blech, f), 1);
    std::fclose(f);
    EXPECT_EQ(check_fem_lines(m->knoten.blech), 1);
    EXPECT_TRUE(meldungen.empty());
    ASSERT_EQ(m->knoten.blech.fem_flaechen.size(), 1u);
    EXPECT_EQ(int(m->knoten.blech.fem_flaechen[0].aussparungen.size()), H);
    Set_Fehler_Box_Handler(nullptr);
}

// ---------------------------------------------------------------------------
// Re-read and validation

// A square 100 x 100 with one square hole of four straight lines.
const char* const QUADRAT =
    "POINTS 8\n1 0 0\n2 100 0\n3 100 100\n4 0 100\n5 40 40\n6 40 60\n7 60 60\n8 60 40\n"
    "LINES 8\n1 1 2 0.0\n2 2 3 0.0\n3 3 4 0.0\n4 4 1 0.0\n5 5 6 0\n6 6 7 0\n7 7 8 0\n8 8 5 0\n"
    "AREAS 1\n 1 4 1 0 0 0\n1 2 3 4\n 4 5 6 7 8\n";

std::string ersetzt(std::string text, const std::string& alt, const std::string& neu)
{
    size_t p = text.find(alt);
    EXPECT_NE(p, std::string::npos) << alt;
    if (p != std::string::npos)
        text.replace(p, alt.size(), neu);
    return text;
}

class FemValidierung : public ::testing::Test {
protected:
    KARN07_BLECH blech;
    void SetUp() override
    {
        meldungen.clear();
        Set_Fehler_Box_Handler(merken);
    }
    void TearDown() override { Set_Fehler_Box_Handler(nullptr); }
    int lesen_text(const std::string& text)
    {
        FILE* f = text_datei(text);
        int r = read_fem_model(blech, f);
        std::fclose(f);
        return r;
    }
};

TEST_F(FemValidierung, ValidSquareWithHole)
{
    ASSERT_EQ(lesen_text(QUADRAT), 1);
    EXPECT_TRUE(meldungen.empty());
    const FEM_FLAECHE& f = blech.fem_flaechen.at(0);
    // Outer 100 x 100 counter-clockwise: 2 A = +20000. The hole 5-6-7-8
    // runs (40,40) (40,60) (60,60) (60,40): clockwise, 2 A = -800, kept.
    EXPECT_DOUBLE_EQ(fem_umrandung_flaeche2(blech, f.umrandung), 20000.0);
    EXPECT_DOUBLE_EQ(fem_umrandung_flaeche2(blech, f.aussparungen.at(0)), -800.0);
    EXPECT_EQ(f.aussparungen[0].umgekehrt, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(FemValidierung, WrongOrientationIsTurnedRound)
{
    // Outline lines directed clockwise (1 -> 4 -> 3 -> 2 -> 1) and hole lines
    // counter-clockwise: no finding, each chain is stored reversed with every
    // line flagged as run backwards.
    std::string t = ersetzt(QUADRAT, "1 1 2 0.0\n2 2 3 0.0\n3 3 4 0.0\n4 4 1 0.0\n",
                            "1 1 4 0.0\n2 4 3 0.0\n3 3 2 0.0\n4 2 1 0.0\n");
    t = ersetzt(t, "5 5 6 0\n6 6 7 0\n7 7 8 0\n8 8 5 0\n", "5 5 8 0\n6 8 7 0\n7 7 6 0\n8 6 5 0\n");
    ASSERT_EQ(lesen_text(t), 1);
    EXPECT_TRUE(meldungen.empty());
    const FEM_FLAECHE& f = blech.fem_flaechen.at(0);
    EXPECT_DOUBLE_EQ(fem_umrandung_flaeche2(blech, f.umrandung), 20000.0);
    EXPECT_DOUBLE_EQ(fem_umrandung_flaeche2(blech, f.aussparungen.at(0)), -800.0);
    EXPECT_EQ(f.umrandung.umgekehrt, (std::vector<int>{1, 1, 1, 1}));
    std::vector<int> nr;
    for (int i : f.umrandung.linien)
        nr.push_back(blech.fem_linien[i].nr);
    EXPECT_EQ(nr, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(f.aussparungen[0].umgekehrt, (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(FemValidierung, Findings)
{
    struct Case {
        const char* name;
        std::string text;
        const char* meldung; // UTF-8, as the user sees it
    };
    const std::string Q = QUADRAT;
    const Case faelle[] = {
        {"points fehlt", ersetzt(Q, "POINTS 8", "POINTSUPPORT 8"), "Kapitel POINTS fehlt."},
        {"points null", ersetzt(Q, "POINTS 8", "POINTS 0"),
         "Die Anzahl der Punkte ist kleiner oder gleich Null."},
        {"points ohne zahl", ersetzt(Q, "POINTS 8", "POINTS"),
         "Die Anzahl der Punkte ist kleiner oder gleich Null."},
        {"points zu viele", ersetzt(Q, "POINTS 8", "POINTS 2000000000"),
         "Kapitel POINTS: Mehr als 200000 Punkte können nicht berechnet werden."},
        {"points kurz", ersetzt(Q, "8 60 40\n", "8 60\n"), "Formatfehler in Kapitel POINTS."},
        {"points wort", ersetzt(Q, "8 60 40\n", "8 60 4x0\n"), "Formatfehler in Kapitel POINTS."},
        {"points nan", ersetzt(Q, "8 60 40\n", "8 60 nan\n"), "Formatfehler in Kapitel POINTS."},
        {"points lang", ersetzt(Q, "8 60 40\n", "8 60 " + std::string(200, '4') + "\n"),
         "Formatfehler in Kapitel POINTS."},
        {"lines fehlt", ersetzt(Q, "LINES 8", "LINELOADS 8"), "Kapitel LINES fehlt."},
        {"lines null", ersetzt(Q, "LINES 8", "LINES -3"),
         "Die Anzahl der Linien ist kleiner oder gleich Null."},
        {"lines kurz", ersetzt(Q, "8 8 5 0\n", "8 8 5\n"), "Formatfehler in Kapitel LINES."},
        {"anfang gleich ende", ersetzt(Q, "6 6 7 0", "6 6 6 0"), "Linie 6: Anfangspunkt = Endpunkt."},
        {"anfang unbekannt", ersetzt(Q, "6 6 7 0", "6 66 7 0"),
         "Der Anfangspunkt 66 von Linie 6 ist unbekannt."},
        {"ende unbekannt", ersetzt(Q, "6 6 7 0", "6 6 77 0"),
         "Der Endpunkt 77 von Linie 6 ist unbekannt."},
        {"areas fehlt", ersetzt(Q, "AREAS 1", "AREARESULTS_1 1"), "Kapitel AREAS fehlt."},
        {"areas null", ersetzt(Q, "AREAS 1", "AREAS 0"),
         "Die Anzahl der Flächen ist kleiner oder gleich Null."},
        {"kopf kurz", ersetzt(Q, " 1 4 1 0 0 0\n1 2 3 4\n 4 5 6 7 8\n", " 1 4 1 0 0\n"),
         "Formatfehler in Kapitel AREAS. (Kopfzeile der 1.ten Fläche)"},
        {"eine linie", ersetzt(Q, " 1 4 1 0 0 0", " 1 1 1 0 0 0"),
         "Kapitel AREAS, Fläche 1: Die Umfahrungsgeometrie muss aus mindestens 2 Linien bestehen"},
        {"vierter", ersetzt(Q, " 1 4 1 0 0 0", " 1 4 1 7 0 0"),
         "Kapitel AREAS, Fläche 1: Der vierte Parameter der Kopfzeile muss stets 0 sein"},
        {"aussparungen", ersetzt(Q, " 1 4 1 0 0 0", " 1 4 -1 0 0 0"),
         "Kapitel AREAS, Fläche 1: Die Anzahl der Aussparungen muss stets größer oder gleich 0 sein"},
        {"fixlinien", ersetzt(Q, " 1 4 1 0 0 0", " 1 4 1 0 -1 0"),
         "Kapitel AREAS, Fläche 1: Die Anzahl der Fixlinien muss stets größer oder gleich 0 sein"},
        {"fixpunkte", ersetzt(Q, " 1 4 1 0 0 0", " 1 4 1 0 0 -2"),
         "Kapitel AREAS, Fläche 1: Die Anzahl der Fixpunkte muss stets größer oder gleich 0 sein"},
        {"linie undefiniert", ersetzt(Q, "1 2 3 4\n", "1 2 3 9\n"),
         "Kapitel AREAS, Position 1: Linie 9 ist nicht definiert"},
        {"umrandung kurz", ersetzt(Q, "1 2 3 4\n 4 5 6 7 8\n", "1 2 3\n"),
         "Kapitel AREAS, Position 1: Fehler bei der Umrandungsbeschreibung"},
        // Lines 1, 2, 3 end at point 4, which no other listed line reaches.
        {"offen", ersetzt(ersetzt(Q, " 1 4 1 0 0 0", " 1 3 1 0 0 0"), "1 2 3 4\n", "1 2 3\n"),
         "Kapitel AREAS, Position 1: Der Polygonzug ist bei Punkt 4 nicht geschlossen"},
        // The square closes after four lines; a fifth is listed.
        {"zu viele geschlossen", ersetzt(ersetzt(Q, " 1 4 1 0 0 0", " 1 5 1 0 0 0"), "1 2 3 4\n", "1 2 3 4 6\n"),
         "Kapitel AREAS, Position 1: Zu viele Linien"},
        // 1 and 2 chain, then no listed line starts or ends at 3.
        {"zu viele offen", ersetzt(Q, "1 2 3 4\n", "1 2 4 6\n"),
         "Kapitel AREAS, Position 1: Zu viele Linien"},
        // Hole of 0.05 x 0.05 triangle-like: 2A = 0.0025 < 0.01.
        {"zu klein",
         ersetzt(ersetzt(Q, "5 40 40\n6 40 60\n7 60 60\n8 60 40\n", "5 40 40\n6 40 40.05\n7 40.05 40.05\n8 40.05 40\n"), "", ""),
         "Kapitel AREAS, Position 1: Eine Fläche ist kleiner als 0.005 m²"},
        {"loch zahl", ersetzt(Q, " 4 5 6 7 8\n", " x\n"),
         "Formatfehler in Kapitel AREAS, Fläche 1. Anzahl er Linien der 1.ten Aussparung"},
        {"loch eine linie", ersetzt(Q, " 4 5 6 7 8\n", " 1 5\n"),
         "Kapitel AREAS, Fläche 1, Aussparung 1: Die Umfahrungsgeometrie muss aus mindestens 2 Linien bestehen"},
        {"fixlinie", ersetzt(ersetzt(Q, " 1 4 1 0 0 0", " 1 4 1 0 1 0"), " 4 5 6 7 8\n", " 4 5 6 7 8\n 12\n"),
         "Kapitel AREAS, Fläche 1: FixLinie 12 ist nicht definiert"},
        {"fixlinie fehlt", ersetzt(Q, " 1 4 1 0 0 0", " 1 4 1 0 1 0"),
         "Kapitel AREAS, Fläche 1: Fehler bei der Fixlinienbeschreibung"},
        {"fixpunkt", ersetzt(ersetzt(Q, " 1 4 1 0 0 0", " 1 4 1 0 0 1"), " 4 5 6 7 8\n", " 4 5 6 7 8\n 13\n"),
         "Kapitel AREAS, Fläche 1: FixPunkt 13 ist nicht definiert"},
        {"fixpunkt fehlt", ersetzt(Q, " 1 4 1 0 0 0", " 1 4 1 0 0 1"),
         "Kapitel AREAS, Fläche 1: Fehler bei der FixPunktbeschreibung"},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.name);
        meldungen.clear();
        EXPECT_EQ(lesen_text(c.text), 0);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0], QString::fromUtf8(c.meldung));
    }
}

TEST_F(FemValidierung, BrokenHoleIsReportedAndTheNextHoleStillChecked)
{
    // Two holes: the first lists an undefined line, the second is open.
    std::string t = ersetzt(QUADRAT, " 1 4 1 0 0 0\n1 2 3 4\n 4 5 6 7 8\n",
                            " 1 4 2 0 0 0\n1 2 3 4\n 4 5 6 7 9\n 3 5 6 7\n");
    EXPECT_EQ(lesen_text(t), 0);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0], QStringLiteral("Kapitel AREAS, Position 1: Linie 9 ist nicht definiert"));
    EXPECT_EQ(meldungen[1],
              QStringLiteral("Kapitel AREAS, Position 1: Der Polygonzug ist bei Punkt 8 nicht geschlossen"));
    ASSERT_EQ(blech.fem_flaechen.at(0).aussparungen.size(), 2u);
    EXPECT_EQ(blech.fem_flaechen[0].aussparungen[0].anzahl, 0);
}

TEST_F(FemValidierung, DuplicateAndIdenticalLines)
{
    struct Case {
        const char* name;
        const char* linien; // LINES chapter of a model with points 1 to 3
        int ergebnis;
        const char* meldung;
    };
    const Case faelle[] = {
        {"doppelte nummer", "LINES 3\n1 1 2 0\n2 2 3 0\n2 3 1 0\n", 0, "doppelte Liniennummer 2 entdeckt"},
        {"gleiche gerade", "LINES 3\n1 1 2 0\n2 2 3 0\n3 1 2 0\n", 0, "die Linien 1 und 3 sind identisch"},
        {"gerade umgekehrt", "LINES 3\n1 1 2 0\n2 2 3 0\n3 2 1 0\n", 0, "die Linien 1 und 3 sind identisch"},
        // Opposite direction and opposite arc: the same arc.
        {"bogen gegenlaeufig", "LINES 3\n1 1 2 0.2\n2 2 3 0\n3 2 1 -0.2\n", 0, "die Linien 1 und 3 sind identisch"},
        // Opposite direction with the same parameter: the mirrored arc.
        {"bogen gespiegelt", "LINES 3\n1 1 2 0.2\n2 2 3 0\n3 2 1 0.2\n", 1, ""},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.name);
        meldungen.clear();
        std::string t = std::string("POINTS 3\n1 0 0\n2 100 0\n3 0 100\n") + c.linien +
                        "AREAS 1\n 1 1 0 0 0 0\n1\n";
        lesen_text(t); // the area finding is not the point here
        meldungen.clear();
        EXPECT_EQ(check_fem_lines(blech), c.ergebnis);
        if (c.ergebnis == 0) {
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_EQ(meldungen[0], QString::fromUtf8(c.meldung));
        } else {
            EXPECT_TRUE(meldungen.empty());
        }
    }
}

TEST_F(FemValidierung, StraightLineAndArcBackFormABoundary)
{
    // A half circle over the chord (0,0)-(100,0): sagitta 50 = 0.5 x chord,
    // R = (100^2 + 4 50^2)/(8 50) = 50, 180 degrees: trunc(180/5 + 1) = 37,
    // 38 steps, 39 points. The line 2 -> 1 bulges left of its direction,
    // that is below the chord: 2 A = -pi 50^2 = -7854 (reversed to +).
    std::string t = "POINTS 2\n1 0 0\n2 100 0\nLINES 2\n1 1 2 0\n2 2 1 0.5\n"
                    "AREAS 1\n 1 2 0 0 0 0\n1 2\n";
    ASSERT_EQ(lesen_text(t), 1);
    const FEM_LINIE& bogen = blech.fem_linien.at(1);
    EXPECT_EQ(bogen.bogen_punkte.anzahl, 39);
    EXPECT_NEAR(bogen.bogen_punkte.xm, 50.0, 1e-9);
    EXPECT_NEAR(bogen.bogen_punkte.ym, 0.0, 1e-9);
    EXPECT_NEAR(bogen.bogen_punkte.y[19], -50.0, 1e-9); // the lowest point
    const double m2 = fem_umrandung_flaeche2(blech, blech.fem_flaechen[0].umrandung);
    // 38 chords of 180/38 degrees: 2 A = 38 R^2 sin(pi/38) = 7845.0.
    EXPECT_NEAR(m2, 38 * 2500.0 * std::sin(3.14159265358979 / 38), 1e-6);
    // Extent includes the arc: y down to -50; margin 100/15 = 6.667.
    ASSERT_EQ(check_fem_lines(blech), 1);
    EXPECT_NEAR(blech.raster_bereich[FEM_Y_MIN], -50.0 - 100.0 / 15.0, 1e-9);
}

TEST_F(FemValidierung, MarginIsAFifteenthOfTheWidthAlsoForATallPlate)
{
    std::string t = "POINTS 4\n1 0 0\n2 30 0\n3 30 600\n4 0 600\nLINES 4\n1 1 2 0\n2 2 3 0\n"
                    "3 3 4 0\n4 4 1 0\nAREAS 1\n 1 4 0 0 0 0\n1 2 3 4\n";
    ASSERT_EQ(lesen_text(t), 1);
    ASSERT_EQ(check_fem_lines(blech), 1);
    // 30 / 15 = 2 on every side, also along the 600 of height.
    EXPECT_DOUBLE_EQ(blech.raster_bereich[FEM_X_MIN], -2.0);
    EXPECT_DOUBLE_EQ(blech.raster_bereich[FEM_X_MAX], 32.0);
    EXPECT_DOUBLE_EQ(blech.raster_bereich[FEM_Y_MIN], -2.0);
    EXPECT_DOUBLE_EQ(blech.raster_bereich[FEM_Y_MAX], 602.0);
}

TEST_F(FemValidierung, DegenerateArcStaysFinite)
{
    // Points 2 and 3 coincide: an arc over a chord of length 0 has no
    // circle; it is kept as its chord instead of producing NaN.
    std::string t = "POINTS 3\n1 0 0\n2 50 50\n3 50 50\nLINES 3\n1 1 2 0\n2 2 3 0.3\n3 3 1 0\n"
                    "AREAS 1\n 1 3 0 0 0 0\n1 2 3\n";
    lesen_text(t);
    const FEM_BOGEN& g = blech.fem_linien.at(1).bogen_punkte;
    EXPECT_EQ(g.anzahl, 2);
    for (double v : blech.modell_bereich)
        EXPECT_TRUE(std::isfinite(v));
}

} // namespace
