// The fastener the design rules use is the fastener entered: for every
// fastener family, from the catalogue and in its user-defined form, a
// project written from a model and read again calculates to the
// utilisations the model had, and a report written in between changes
// none of them. A user value that changes reaches the result.

#include "report/bericht.h"
#include "tests/report/vm_familien.h"
#include "verification/verifikation.h"

#include "annex/nad.h"
#include "connection/vmergebnis.h"
#include "connection/vmregeln.h"
#include "model/karn07data.h"
#include "model/projektdatei.h"
#include "recordops/stabhelp.h"
#include "core/startup.h"
#include "materials/vmkatalog.h"
#include "platform/varnwin.h"

#include <gtest/gtest.h>

#include <QList>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using vm_familien::Familie;
using vm_familien::familien;

// The example component (C24, 140 mm, steel plates S235 of 8 mm outside on
// both faces, 2 x 2 fasteners per member, two load combinations) with the
// shipped catalogues.
class VmRundreise : public testing::Test {
protected:
    std::string vorher;
    std::string ordner;
    void SetUp() override
    {
        // The annex files of the example: special nails are designed with
        // the German annex only.
        setenv("DATA", (std::string(KARN07_SOURCE_DIR) + "/examples/knoten1/DATA").c_str(), 1);
        Read_Folders();
        vorher = CurOb_Privat_Datapath();
        VM_Kataloge_Zuruecksetzen();
        Set_CurOb_Privat_Datapath((std::string(KARN07_SOURCE_DIR) + "/data/7r-krn07").c_str());
        Read_Model_Catalogues();
        char muster[] = "/tmp/karn07_vm_rundreise_XXXXXX";
        const char* d = mkdtemp(muster);
        ASSERT_NE(d, nullptr);
        ordner = d;
    }
    void TearDown() override
    {
        std::remove((ordner + "/K_01.inp").c_str());
        std::remove((ordner + "/K_01.ulx").c_str());
        rmdir(ordner.c_str());
        VM_Kataloge_Zuruecksetzen();
        Set_CurOb_Privat_Datapath(vorher.c_str());
        Read_Model_Catalogues();
    }

    std::unique_ptr<KARN07_MODELL> beispiel()
    {
        std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
        Init_Model_Defaults(*m);
        const std::string p = std::string(KARN07_SOURCE_DIR) + "/examples/knoten1/work/POS1_01.inp";
        EXPECT_EQ(Read_Project_File(*m, p.c_str(), nullptr), PROJEKT_GELESEN);
        m->nw_verbindungsmittel = 1;
        m->nw_staebe = 1;
        m->nw_blech = 0; // the plate solver is not the subject here
        return m;
    }
};

// The utilisations of a calculation: every check in order and each
// member's fastener maximum.
struct Ergebnis {
    QList<double> nachweise;
    // F_v,Rk and F_ax,Rk of the left diagonal's first fastener in the
    // first combination.
    double fv_rk = 0.0, fax_rk = 0.0;
    double vm[ANZAHL_STAEBE] = {};
    int fehler[ANZAHL_STAEBE] = {};
};

Ergebnis rechnen(KARN07_MODELL& m)
{
    m.ergebnisse_gueltig = 0;
    std::string text;
    EXPECT_EQ(Cal_Nachweise_Geprueft(m, 1, &text), 0) << text;
    Ergebnis e;
    e.nachweise = m.nachweise_ausnutzung;
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        e.vm[k] = m.knoten.stab[k].nw_vm_max.max_ausnutzung;
        e.fehler[k] = m.knoten.stab[k].nw_vm_max.fehler;
    }
    const KARN07_STAB& p = m.knoten.stab[DIAGONALE_LINKS];
    if (!p.nw_vm.empty() && !p.nw_vm[0].vm.empty()) {
        e.fv_rk = p.nw_vm[0].vm[0].ergebnis->fv_rk;
        e.fax_rk = p.nw_vm[0].vm[0].ergebnis->fax_rk;
    }
    return e;
}

void gleich(const Ergebnis& a, const Ergebnis& b, const char* wo)
{
    SCOPED_TRACE(wo);
    ASSERT_EQ(a.nachweise.size(), b.nachweise.size());
    for (int i = 0; i < a.nachweise.size(); ++i)
        EXPECT_DOUBLE_EQ(b.nachweise[i], a.nachweise[i]) << i;
    EXPECT_DOUBLE_EQ(b.fv_rk, a.fv_rk);
    EXPECT_DOUBLE_EQ(b.fax_rk, a.fax_rk);
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        EXPECT_DOUBLE_EQ(b.vm[k], a.vm[k]) << k;
        EXPECT_EQ(b.fehler[k], a.fehler[k]) << k;
    }
}

TEST_F(VmRundreise, EveryFamilyCalculatesAlikeFromModelFileAndAfterAReport)
{
    const std::string datei = ordner + "/K_01.inp";
    const std::string bericht = ordner + "/K_01.ulx";
    for (const Familie& f : familien) {
        SCOPED_TRACE(f.name);
        auto m = beispiel();
        for (KARN07_STAB& s : m->knoten.stab)
            f.setzen(s);
        const Ergebnis vorher = rechnen(*m);
        // The fasteners were checked, not rejected.
        for (int k = 0; k < ANZAHL_STAEBE; ++k)
            if (m->knoten.stab[k].vorhanden) {
                EXPECT_GT(vorher.vm[k], 0.0) << k;
                EXPECT_EQ(vorher.fehler[k], 0) << k << " " << m->knoten.stab[k].nw_vm_max.meldung;
            }

        // A report of the model changes nothing that a calculation reads.
        ASSERT_EQ(Bericht_Schreiben(*m, bericht.c_str(), 1, nullptr), 0);
        gleich(vorher, rechnen(*m), "nach dem Bericht");

        ASSERT_EQ(Write_Project_File(*m, datei.c_str()), 1);
        auto r = std::unique_ptr<KARN07_MODELL>(new KARN07_MODELL);
        Init_Model_Defaults(*r);
        ASSERT_EQ(Read_Project_File(*r, datei.c_str(), nullptr), PROJEKT_GELESEN);
        gleich(vorher, rechnen(*r), "gelesen");
        ASSERT_EQ(Bericht_Schreiben(*r, bericht.c_str(), 1, nullptr), 0);
        gleich(vorher, rechnen(*r), "gelesen, nach dem Bericht");

        // The user's value is what the rules take: another value, another
        // result, and again the same after the file.
        if (f.aendern) {
            for (KARN07_STAB& s : r->knoten.stab)
                f.aendern(s);
            const Ergebnis anders = rechnen(*r);
            EXPECT_TRUE(anders.vm[DIAGONALE_LINKS] != vorher.vm[DIAGONALE_LINKS] || anders.fv_rk != vorher.fv_rk
                        || anders.fax_rk != vorher.fax_rk)
                << anders.fv_rk << " " << anders.fax_rk;
            ASSERT_EQ(Write_Project_File(*r, datei.c_str()), 1);
            auto n = std::unique_ptr<KARN07_MODELL>(new KARN07_MODELL);
            Init_Model_Defaults(*n);
            ASSERT_EQ(Read_Project_File(*n, datei.c_str(), nullptr), PROJEKT_GELESEN);
            gleich(anders, rechnen(*n), "geaendert, gelesen");
        }
    }
}

// One special-nail connection by hand, EN 1995-1-1 8.3.2 (6) eq. (8.23)
// with the classes of the German annex (withdrawal class 3: f_ax,k =
// 50e-6 rho_k^2, kept in predrilled holes; head class A: f_head,k = 60e-6
// rho_k^2): the nail 4.2 x 100 of the catalogue row 3, length 0, whose head
// d_h = 9 mm and profiled length l_ef = 75 mm only the catalogue knows,
// predrilled through a C24 side member of 20 mm into C24 (rho_k = 350
// kg/m3, EN 338), one shear plane. The record comes through the project
// file.
TEST_F(VmRundreise, SpecialNailWithdrawalByHandWithTheCataloguesHeadAndProfiledLength)
{
    const std::string datei = ordner + "/K_01.inp";
    auto m = beispiel();
    for (KARN07_STAB& s : m->knoten.stab) {
        s.vm.typ = 22; // class 3, head A
        s.vm.vm_d = 3;
        s.vm.vm_l = 0;
        s.vm.d = 4.2;
        s.vm.laenge = 100.0;
        s.vm.vorgebohrt = 1;
    }
    ASSERT_EQ(Write_Project_File(*m, datei.c_str()), 1);
    auto r = std::unique_ptr<KARN07_MODELL>(new KARN07_MODELL);
    Init_Model_Defaults(*r);
    ASSERT_EQ(Read_Project_File(*r, datei.c_str(), nullptr), PROJEKT_GELESEN);
    ASSERT_TRUE(ec5_params && ec5_params->na_deutschland);

    VERBINDUNGSMITTEL v = r->knoten.stab[STIEL].vm;
    EXPECT_DOUBLE_EQ(v.dk, 9.0);
    EXPECT_DOUBLE_EQ(v.gewindelaenge, 75.0);
    v.art_a = v.art_b = 0;
    v.guete_a = v.guete_b = 5; // C24
    v.t_a = 20.0;
    v.t_b = 140.0;
    v.scherigkeit = 1;
    v.rax_erhoehung = 0;
    VM_ERGEBNIS e;
    ASSERT_EQ(cal_vm_ergebnisse(v, &e), 0);
    // Penetration t_pen = l - t_1 = 100 - 20 = 80 mm; the profiled part
    // counts: l_ef = min(75, 80) = 75 mm >= 8 d = 33.6 mm (no reduction).
    // Withdrawal: f_ax,k = 50e-6 * 350^2 = 6.125 N/mm2,
    //   f_ax,k d l_ef = 6.125 * 4.2 * 75 = 1929.375 N.
    // Head: f_head,k = 60e-6 * 350^2 = 7.35 N/mm2,
    //   f_head,k d_h^2 = 7.35 * 9^2 = 595.35 N.
    // F_ax,Rk = min(1929.375, 595.35) = 595.35 N (the head governs).
    EXPECT_NEAR(e.rho_k_b, 350.0, 1e-9);
    EXPECT_NEAR(e.l_ef_ax, 75.0, 1e-9);
    EXPECT_NEAR(e.fax_gewinde_rk, 1929.375, 1e-6);
    EXPECT_NEAR(e.fax_kopf_rk, 595.35, 1e-6);
    EXPECT_NEAR(e.fax_rk, 595.35, 1e-6);
    // The leftovers of a fresh record (d_h 8, l_ef 160, so l_ef = t_pen =
    // 80) would give 6.125 * 4.2 * 80 = 2058 N and 7.35 * 8^2 = 470.4 N.
}

} // namespace
