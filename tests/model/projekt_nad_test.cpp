// The annex that a project file names, on the example's project file in a
// scratch folder: a file converted to UTF-8 or cut inside the annex name
// does not silently lose its annex.

#include "annex/nad.h"
#include "model/karn07data.h"
#include "core/message.h"
#include "model/projektdatei.h"
#include "platform/dostext.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string lesen(const fs::path& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void schreiben(const fs::path& pfad, const std::string& text)
{
    std::ofstream(pfad, std::ios::binary | std::ios::trunc) << text;
}

class ProjektNad : public ::testing::Test {
protected:
    fs::path ordner;
    int kategorie = -1;

    void SetUp() override
    {
        char muster[] = "/tmp/karn07_projekt_nad_XXXXXX";
        const char* d = mkdtemp(muster);
        ASSERT_NE(d, nullptr);
        ordner = d;
        fs::create_directories(ordner / "DRAM" / "NADS");
        ::setenv("DATA", (fs::path(KARN07_SOURCE_DIR) / "examples" / "knoten1" / "DATA").c_str(), 1);
        ::setenv("DRAM", (ordner / "DRAM").c_str(), 1);
        // The user's annex "Österreich" (0x99 for Ö in the program's code
        // page) with the recommended gamma_M of LVL, plywood and OSB, 1.2.
        schreiben(ordner / "DRAM" / "NADS" / "1.NAD",
                  "NAD/Version 1\n\n 7 \xAE\x99sterreich\xAF 0\n\n\n#EC5\n 3\n 0\n 0\n 0 0.67 0.67 1.0\n 0\n"
                  " 1.3 1.3 1.2 1.3 1.3 1.3\n 1.3 1.3 1.3 1.25 1.0\n 1.3 1.3\n 0\n");
        Reset_NAD_State();
        kategorie = Message_Open_Category();
        Set_Message_Mode(2);
    }
    void TearDown() override
    {
        Message_Close_Category(kategorie);
        Set_Message_Mode(0);
        Reset_NAD_State();
        ::unsetenv("DATA");
        ::unsetenv("DRAM");
        fs::remove_all(ordner);
    }
    std::string meldungen() const
    {
        std::string alle;
        for (int n = 0; n < Message_Count(kategorie); ++n)
            alle += Message_Text(kategorie, n);
        return alle;
    }
};

TEST_F(ProjektNad, UnreadableAnnexNameIsWarnedAboutBeforeASaveStoresDeutschland)
{
    std::string beispiel = lesen(fs::path(KARN07_SOURCE_DIR) / "examples" / "knoten1" / "work" / "POS1_01.inp");
    const std::string alt = "\xAE" "Deutschland\xAF\n";
    const size_t block = beispiel.rfind(alt);
    ASSERT_NE(block, std::string::npos);
    // The example, stored with the user's annex.
    const std::string dos = beispiel.replace(block, alt.size(), "\xAE\x99sterreich\xAF\n");
    // The same file after a conversion to UTF-8: every 8-bit byte of the
    // program's code page becomes its UTF-8 form (the quote bytes, which the
    // code page shows as Omicron and Pi, CE 9F and CE A0; Ö C3 96).
    const QByteArray utf8 = dos_to_qstring(dos.c_str()).toUtf8();
    const size_t name = dos.rfind("\xAE\x99sterreich");
    struct Case {
        const char* name;
        std::string datei;
        const char* aktiv;
        const char* gewarnt;   // the text the warning shows; null: none
    } cases[] = {
        {"wie geschrieben", dos, "\x99sterreich", nullptr},
        {"UTF-8", std::string(utf8.constData(), size_t(utf8.size())), "Deutschland",
         "\xCE\x9F\xC3\x96sterreich\xCE\xA0"},
        {"im Namen abgeschnitten", dos.substr(0, name + 5), "Deutschland", "\xAE\x99ste"},
    };
    const fs::path inp = ordner / "POS1_01.inp";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Message_Close_Category(kategorie);
        kategorie = Message_Open_Category();
        schreiben(inp, c.datei);
        std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
        Init_Model_Defaults(*m);
        int zeile = 0;
        ASSERT_EQ(Read_Project_File(*m, inp.c_str(), &zeile), PROJEKT_GELESEN) << zeile;
        EXPECT_STREQ(Get_Active_NAD_Name(), c.aktiv);
        // 1.2 in "Österreich", 1.3 in "Deutschland".
        EXPECT_DOUBLE_EQ(ec5_params->gamma_m_lvl_plywood_osb, c.gewarnt ? 1.3 : 1.2);
        if (c.gewarnt) {
            EXPECT_NE(meldungen().find(std::string("NAD \"") + c.gewarnt + "\" kann nicht gefunden werden."),
                      std::string::npos)
                << meldungen();
        } else {
            EXPECT_EQ(meldungen(), "");
        }
        // The save stores the annex that is active now, which the user was
        // told of.
        ASSERT_EQ(Write_Project_File(*m, inp.c_str()), 1);
        const std::string gespeichert = lesen(inp);
        EXPECT_EQ(gespeichert.substr(gespeichert.rfind("ACTIV_NADNAME")),
                  std::string("ACTIV_NADNAME\n\xAE") + c.aktiv + "\xAF\n0\n");
    }
}

} // namespace
