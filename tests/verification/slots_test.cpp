// The check slots of the model object run the checks of one member on the
// object's own node, with the group forces of the plausibility check.

#include "annex/nad.h"
#include "model/karn07data.h"
#include "model/projektdatei.h"
#include "verification/verifikation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// The example component read into the model object, its forces
// distributed onto the fasteners.
std::unique_ptr<KARN07_DATA> Beispiel()
{
    std::unique_ptr<KARN07_DATA> m(new KARN07_DATA);
    const std::string datei = std::string(KARN07_SOURCE_DIR) + "/examples/knoten1/work/POS1_01.inp";
    EXPECT_EQ(Read_Project_File(*m, datei.c_str(), nullptr), PROJEKT_GELESEN);
    return m;
}

// Hole bearing of the left chord: bolts d = 12 (f_u = 360) in outer steel
// plates S235 of 8 mm, alpha_b = 1 and k1 = 2.5 (worked out in
// lochleibung_test.cpp): F_b,Rk = 2.5 1 360 12 8 = 86 400 N, F_b,Rd =
// 86 400 / 1.25 = 69 120 N, and each plate carries half the bolt force.
TEST(CheckSlots, HoleBearingSlotChecksTheMember)
{
    auto m = Beispiel();
    ASSERT_NE(ec5_params, nullptr);
    ASSERT_EQ(Check_Nachweise_Modell(*m, nullptr), 0);
    KARN07_STAB& s = m->knoten.stab[GURT_LINKS];
    ASSERT_TRUE(s.nw_lochleibung.empty());
    m->cal_nw_lochleibung(s);
    EXPECT_NEAR(s.nw_lochleibung_max.fb_rk_rand, 86400.0, 1e-6);
    ASSERT_EQ(s.nw_lochleibung.size(), 2u);
    const double f = std::fabs(s.vm_gruppe.kraefte[0].vm_kraefte[0].f_tot);
    ASSERT_GT(f, 0.0);
    EXPECT_NEAR(s.nw_lochleibung[0].vm[0].ausnutzung, 0.5 * f / 69120.0, 1e-12);
}

// Timber check of the left chord with the forces of the hand calculation
// in holznachweis_test.cpp: combination 1 N = -85 kN, M = 1.2 kNm, k_mod
// 0.9: sigma_c = 85 000 / 24 360 = 3.4893 against f_c,0,d = 0.9 21 / 1.3 =
// 14.5385, (0.240008)^2 = 0.057604; sigma_m = 1.2e6 / 911 854.3 = 1.3160
// against 16.6154, 0.079204; together 0.136807. Combination 2: N = -40 kN,
// k_mod 1.1: (40 000 / 24 360 / 17.7692)^2 = 0.008539. The twin carries
// the normal forces only: combination 1 gives sigma_c alone, 0.057604.
TEST(CheckSlots, TimberSlotsCheckTheMemberOrItsTwin)
{
    for (int zwilling = 0; zwilling <= 1; ++zwilling) {
        SCOPED_TRACE(zwilling);
        auto m = Beispiel();
        // With the twin the forces are those of the right chord, and so
        // are the results.
        const int k = zwilling ? GURT_RECHTS : GURT_LINKS;
        for (KNOTEN_SCHNITTGROESSEN& lk : m->lasten)
            for (STAB_LASTWERTE& w : lk.stab)
                w.n_d = w.m_d = w.v_d = 0.0;
        m->lasten[0].stab[k].n_d = -85.0;
        m->lasten[0].stab[k].m_d = zwilling ? 0.0 : 1.2;
        m->lasten[1].stab[k].n_d = -40.0;
        ASSERT_EQ(Check_Nachweise_Modell(*m, nullptr), 0);
        KARN07_STAB& s = m->knoten.stab[GURT_LINKS];
        KARN07_STAB& r = m->knoten.stab[GURT_RECHTS];
        const int vorher = m->anzahl_nachweise;
        if (zwilling)
            m->cal_nw_holz(s, &r);
        else
            m->cal_nw_holz(s);
        EXPECT_EQ(m->anzahl_nachweise, vorher + 1);
        const KARN07_STAB& ergebnis = zwilling ? r : s;
        ASSERT_EQ(ergebnis.nw_holz.size(), 2u);
        EXPECT_NEAR(ergebnis.nw_holz[0].ausnutzung_sigma, zwilling ? 0.057604 : 0.136807, 2e-6);
        EXPECT_NEAR(ergebnis.nw_holz[1].ausnutzung, 0.008539, 2e-6);
    }
}

} // namespace
