// The plate check on results whose stresses are finite but overflow in its
// formulas: the check ends "not carried out" with the node and the load
// combination, and no infinity or NaN reaches the plate's maxima.

#include "verification/femlauf.h"

#include "annex/nad.h"
#include "model/karn07data.h"
#include "core/startup.h"
#include "verification/verifikation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::string DATEN = std::string(KARN07_TEST_DIR) + "/data/fem/";

std::string lesen(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The result file of the four-node square with the membrane force n_xx of
// node 1 in load combination 1 (1200 N/mm there) replaced.
std::string mit_n_xx(const std::string& wert)
{
    std::string text = lesen(DATEN + "quadrat.fem");
    const std::string alt = "1   0.10000000  0.20000000  0.00000000   1200.0000";
    const size_t p = text.find(alt);
    if (p == std::string::npos)
        return std::string();
    return text.replace(p, alt.size(), "1   0.10000000  0.20000000  0.00000000   " + wert);
}

// Steel S235 without annex (f_y,d = 240 N/mm2), t = 10 mm: sigma_x =
// n_xx / 10. Von Mises squares sigma_x: from about 1.3e154 N/mm2 on the
// square is infinite, so the utilisation is; below, the utilisation is
// large but finite and the check is carried out (and fails).
TEST(BlechNichtEndlich, StressesThatOverflowInTheCheckAreNoUtilisation)
{
    EC5_PARAMETER* ec5 = ec5_params;
    EC3_PARAMETER* ec3 = ec3_params;
    EC9_PARAMETER* ec9 = ec9_params;
    ec5_params = nullptr;
    ec3_params = nullptr;
    ec9_params = nullptr;
    char muster[] = "/tmp/karn07_blech_endlich_XXXXXX";
    ASSERT_NE(mkdtemp(muster), nullptr);
    std::snprintf(fem_base, DATEINAME_MAX, "%s/POS1_01_fem", muster);
    struct Case {
        const char* n_xx;
        int code;
        double u; // utilisation of the plate when carried out
    } faelle[] = {
        // sigma_x = 1e149: u = 1e149 / 240 = 4.1667e146.
        {"1e150", FEM_OK, 1e149 / 240.0},
        {"1e160", FEM_NICHT_ENDLICH, 0.0},
        {"-1e300", FEM_NICHT_ENDLICH, 0.0},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.n_xx);
        const std::string text = mit_n_xx(c.n_xx);
        ASSERT_FALSE(text.empty());
        std::ofstream(std::string(fem_base) + ".fem", std::ios::binary) << text;
        KARN07_MODELL m;
        Init_Model_Defaults(m);
        m.lasten.resize(2);
        KARN07_BLECH& b = m.knoten.blech;
        b.material = 12;
        b.guete = 5;
        b.form = 1;
        b.t = 10.0;
        b.fem_smooth = 0.0;
        b.limit_fem_loch = 0.0;
        ASSERT_EQ(read_fem_net_datei(b, (DATEN + "quadrat.net").c_str()), 0);
        EXPECT_EQ(Cal_Nw_Blech(m), c.code);
        if (c.code == FEM_OK) {
            EXPECT_NEAR(b.nw_blech_max.max_ausnutzung / c.u, 1.0, 1e-12);
            continue;
        }
        EXPECT_EQ(m.fem_fehler_grund,
                  "Netzknoten 1, Lastfallkombination 1: Spannung oder Ausnutzung au\xE1" "erhalb des "
                  "Zahlenbereichs.");
        EXPECT_TRUE(b.fem_ergebnisse.empty());
        EXPECT_TRUE(b.fem_max_werte.empty());
        EXPECT_STRNE(Fem_Fehler_Text(FEM_NICHT_ENDLICH), "");
    }
    std::remove((std::string(fem_base) + ".fem").c_str());
    std::remove(muster);
    fem_base[0] = 0;
    ec5_params = ec5;
    ec3_params = ec3;
    ec9_params = ec9;
}

} // namespace
