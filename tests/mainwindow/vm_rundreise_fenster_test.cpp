// The window calculates the fastener the file holds: for every fastener
// family, from the catalogue and in its user-defined form, the window's
// calculation of a project file stays the same after a report, and the
// engine's calculation of the file the window saves gives it again.

#include "fenster.h"

#include "model/projektdatei.h"
#include "materials/vmkatalog.h"
#include "platform/varnwin.h"
#include "report/bericht.h"
#include "tests/report/vm_familien.h"
#include "verification/verifikation.h"


namespace {

// The test writes the project file of each family itself.
class VmFensterRundreise : public fenster::KatalogFenster {};

QList<double> engine(const std::string& datei)
{
    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
    Init_Model_Defaults(*m);
    EXPECT_EQ(Read_Project_File(*m, datei.c_str(), nullptr), PROJEKT_GELESEN);
    std::string text;
    EXPECT_EQ(Cal_Nachweise_Geprueft(*m, 1, &text), 0) << text;
    return m->nachweise_ausnutzung;
}

QList<double> im_fenster(MainWindow07* w)
{
    karn07_data.ergebnisse_gueltig = 0;
    fenster::rufen(w, "display_nachweise");
    EXPECT_EQ(karn07_data.ergebnisse_gueltig, 1);
    return karn07_data.nachweise_ausnutzung;
}

void gleich(const QList<double>& soll, const QList<double>& ist, const char* wo)
{
    SCOPED_TRACE(wo);
    ASSERT_EQ(ist.size(), soll.size());
    for (int i = 0; i < soll.size(); ++i)
        EXPECT_DOUBLE_EQ(ist[i], soll[i]) << i;
}

TEST_F(VmFensterRundreise, WindowReportAndSavedFileCalculateEveryFamilyAlike)
{
    const std::string datei = this->datei("POS1_01.inp");
    const std::string bericht = this->datei("POS1_01_test.ulx");
    for (const vm_familien::Familie& f : vm_familien::familien) {
        SCOPED_TRACE(f.name);
        beispiel_mit(
            [&f](KARN07_MODELL& m) {
                m.nw_verbindungsmittel = 1;
                m.nw_staebe = 1;
                m.nw_blech = 0;
                for (KARN07_STAB& s : m.knoten.stab) {
                    f.setzen(s);
                    // Only a chord in two parts staggers its rows: the window
                    // gives the post and the diagonals the orthogonal layout
                    // when it loads them.
                    if (s.position != GURT_LINKS && s.position != GURT_RECHTS)
                        s.nicht_orthogonal = 0;
                }
            },
            datei);
        QList<double> soll;
        {
            Init_Model_Defaults(karn07_data);
            auto w = fenster();
            soll = im_fenster(w.get());
            ASSERT_FALSE(soll.isEmpty());
            ASSERT_EQ(Bericht_Schreiben(karn07_data, bericht.c_str(), 1, nullptr), 0);
            gleich(soll, im_fenster(w.get()), "Fenster nach dem Bericht");
            ASSERT_EQ(fenster::speichern(w.get()), 1);
        }
        gleich(soll, engine(datei), "vom Fenster gespeichert");
    }
}

} // namespace
