/*
 * Pins down, byte for byte, the text that Print_TSV_Results writes for a TSV_ERGEBNIS. Most tests
 * fill a result with recognisable numbers through Numbered, choose the lines to be printed through
 * the flags, and compare what Printed reads back from a temporary file. The last test instead
 * takes a result computed by tsv and sends its text on to a PDF.
 */
#include "steel/stahlnw.h"

#include "testhilfe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The return value 1 is checked even when nothing is printed, so an empty text still counts as
// success. The stream has to be read before fclose, because a tmpfile is deleted when it is
// closed.
std::string Printed(const TSV_ERGEBNIS& r, const char* indent = "  ")
{
    FILE* f = std::tmpfile();
    EXPECT_EQ(Print_TSV_Results(f, nullptr, indent, &r), 1);
    const std::string s = Stream_Text(f);
    std::fclose(f);
    return s;
}

TSV_ERGEBNIS Numbered(int flags)
{
    // Slot k holds k + k/100 so that every number shows where it came from.
    TSV_ERGEBNIS r;
    r.flags = flags;
    // Forces and utilisations print the slot as it is, moments a hundredth of it (kNcm to kNm):
    // slot 12 shows as 12.12 kN, slot 38 as 38.380, but slot 22 (22.22) as 0.22 kNm.
    for (int k = 0; k <= 38; ++k)
        r.slot[k] = k + k / 100.0;
    return r;
}

// The list's symbols: U with subscripts as 0xCE escapes, arrow 0x88, "<=" 0xF3.
const std::string CLOSE = "  Ausnutzung aus Laststeigerung der Teilschnittgr\x94\xE1" "en:  U\xCE\\\xCC,pl\xCEr = 38.380\n";

TEST(Tsv_Print, ThreePlateResult)
{
    const TSV_ERGEBNIS r = Numbered(0x1f | TSV_TOP_FLANGE | TSV_BOTTOM_FLANGE | TSV_WEB | TSV_FINAL);
    // The literals are split after \xE1 and \x84 because a hex escape takes in every hex digit
    // that follows; the "e" of "en" or the "f" of "fte" would otherwise become part of it.
    const std::string expected =
        "  Teilschnittgr\x94\xE1" "en Gurt oben:  V\xCE\\o\xCEr = 1.01 kN,  M\xCE\\xp,o\xCEr = 0.04 kNm,  "
        "M\xCE\\Sa,o\xCEr = 0.07 kNm\n"
        "  Teilschnittgr\x94\xE1" "en Gurt unten:  V\xCE\\u\xCEr = 2.02 kN,  M\xCE\\xp,u\xCEr = 0.05 kNm,  "
        "M\xCE\\Sa,u\xCEr = 0.08 kNm\n"
        "  Teilschnittgr\x94\xE1" "en Steg:  V\xCE\\s\xCEr = 3.03 kN,  M\xCE\\xp,s\xCEr = 0.06 kNm\n"
        "  Teilschnittgr\x94\xE1" "en Hauptbiegung (Schwerpunkt):  N = 9.09 kN,  M\xCE\\y,s\xCEr = 0.11 kNm\n"
        "  Ausnutzung aus Schub:  U\xCE\\\xD6,o\xCEr = 30.300,  U\xCE\\\xD6,u\xCEr = 31.310,  "
        "U\xCE\\\xD6,s\xCEr = 32.320  \x88  U\xCE\\\xD6\xCEr = 29.290\n"
        "  Reduktionsfaktoren der Streckgrenzen:   \xC1\xCE\\y,\xD6,o\xCEr = 26.260,  \xC1\xCE\\y,\xD6,u\xCEr = 27.270,  "
        "\xC1\xCE\\y,\xD6,s\xCEr = 28.280\n"
        "  Ausnutzung aus Gurtbiegung M\xCE\\Sa\xCEr:   U\xCE\\MS,o\xCEr = 34.340,  U\xCE\\MS,u\xCEr = 35.350  \x88  "
        "U\xCE\\MS\xCEr = 33.330\n"
        "  Grenznormalkr\x84" "fte Gurt oben:  12.12 kN \xF3 N\xCE\\o\xCEr \xF3 13.13 kN\n"
        "  Grenznormalkr\x84" "fte Gurt unten:  14.14 kN \xF3 N\xCE\\u\xCEr \xF3 15.15 kN\n"
        "  Grenznormalkr\x84" "fte Steg:  16.16 kN \xF3 N\xCE\\s\xCEr \xF3 17.17 kN\n"
        "  Ausnutzung Normalkraft:  18.18 kN \xF3 N \xF3 19.19 kN  \x88  U\xCE\\N\xCEr = 36.360\n"
        "  Ausnutzung y-Moment (Schwerpunkt):  0.22 kNm \xF3 M\xCE\\y,s\xCEr \xF3 0.23 kNm  \x88  U\xCE\\My\xCEr = 37.370\n" +
        CLOSE;
    EXPECT_EQ(Printed(r), expected);
}

TEST(Tsv_Print, ShearFailureEndsAfterTheShearLine)
{
    // One flange and the web; the shear step failed.
    TSV_ERGEBNIS r = Numbered(TSV_SHEAR_REACHED | TSV_TOP_FLANGE | TSV_WEB);
    // Slot 31 (31.310) is absent because the flag of the bottom flange is not set.
    const std::string shear =
        "  Ausnutzung aus Schub:  U\xCE\\\xD6,o\xCEr = 30.300,  U\xCE\\\xD6,s\xCEr = 32.320  \x88  "
        "U\xCE\\\xD6\xCEr = 29.290\n";
    std::string text = Printed(r);
    EXPECT_EQ(text.find("Gurt unten"), std::string::npos);
    // Must stop the test on failure: with a shorter text the subtraction below would wrap around
    // and substr would throw.
    ASSERT_GE(text.size(), shear.size());
    EXPECT_EQ(text.substr(text.size() - shear.size()), shear);
    // With a final utilisation from the search the closing line follows.
    r.flags |= TSV_FINAL;
    text = Printed(r);
    EXPECT_EQ(text.substr(text.size() - CLOSE.size()), CLOSE);
    // The closing line follows the shear line directly, with no reduction factors or limit forces
    // between them.
    EXPECT_NE(text.find(shear + CLOSE), std::string::npos);
}

TEST(Tsv_Print, TubeResult)
{
    // The same flags that TSV_I_Section sets for a tube in tsv_test.cpp. Slot 38 appears twice, in
    // the method's own line and in the closing line.
    const TSV_ERGEBNIS r = Numbered(0x1c0001f);
    const std::string expected =
        "  Ausnutzung aus Schub:  V = 3.03 kN,  M\xCE\\xp\xCEr = 0.06 kNm  \x88  U\xCE\\\xD6\xCEr = 29.290\n"
        "  Reduktionsfaktor der Streckgrenze:  \xC1\xCE\\y,\xD6\xCEr = 28.280\n"
        "  Ausnutzung Normalkraft:  18.18 kN \xF3 N \xF3 19.19 kN,  N = 9.09 kN  \x88  U\xCE\\N\xCEr = 36.360\n"
        "  Ausnutzung Moment:  0.20 kNm \xF3 M \xF3 0.21 kNm,  M = 0.10 kNm  \x88  U\xCE\\My\xCEr = 37.370\n"
        "  Ausnutzung aus Teilschnittgr\x94\xE1" "enverfahren:  U\xCE\\\xCC\xCEr = 38.380\n" +
        CLOSE;
    EXPECT_EQ(Printed(r), expected);
}

TEST(Tsv_Print, RectangleResultHasNoClosingLine)
{
    // Slots change meaning with the section type: slot 8 is M_z here but a bottom flange moment in
    // the three-plate text, and slot 33 is the y/z utilisation.
    const TSV_ERGEBNIS r = Numbered(0x148001f);
    const std::string expected =
        "Ausnutzung aus Schub:  V = 3.03 kN,  M\xCE\\xp\xCEr = 0.06 kNm  \x88  U\xCE\\\xD6\xCEr = 29.290\n"
        "Ausnutzung aus y-Biegung:  N = 9.09 kN,  M\xCE\\y\xCEr = 0.10 kNm  \x88  U\xCE\\My\xCEr = 37.370\n"
        "Ausnutzung aus y/z-Biegung:  M\xCE\\z\xCEr = 0.08 kNm,  U\xCE\\My\xCEr = 37.370  \x88  "
        "U\xCE\\Myz\xCEr = 33.330\n"
        "Ausnutzung aus Schub und Biegung:  U\xCE\\\xCC\xCEr = 38.380\n";
    // A null indent gives lines without leading blanks.
    EXPECT_EQ(Printed(r, nullptr), expected);
}

TEST(Tsv_Print, NothingButTheClosingLineBeforeTheShearStep)
{
    EXPECT_EQ(Printed(Numbered(0)), "");
    EXPECT_EQ(Printed(Numbered(TSV_FINAL)), CLOSE);
    TSV_ERGEBNIS r = Numbered(0);
    EXPECT_EQ(Print_TSV_Results(nullptr, nullptr, "", &r), 0);
    FILE* f = std::tmpfile();
    // The stream is valid here, so the 0 comes from the missing result alone.
    EXPECT_EQ(Print_TSV_Results(f, nullptr, "", nullptr), 0);
    std::fclose(f);
}

// A real result of the method as the list shows it.
TEST(Tsv_Print, IpeResultRendersInTheViewer)
{
    // IPE 200 in cm: flange centres 2 * 9.575 = 19.15 apart, which is also the web height h_s.
    TSV_QUERSCHNITT q = {};
    q.plate_type = TSV_PLATE_TWO_FLANGES;
    q.z_o = -9.575;
    q.z_u = 9.575;
    q.b_o = q.b_u = 10;
    q.t_o = q.t_u = 0.85;
    q.h_s = 19.15;
    q.t_s = 0.56;
    const double strength[2] = {23.5, 23.5};
    TSV_SCHNITTGROESSEN f = {};
    f.n = -200;
    f.v_z = 60;
    // In kNcm, so 25 kNm.
    f.m_y = 2500;
    TSV_ERGEBNIS r;
    ASSERT_NE(tsv(&f, strength, &q, &r), 0);
    ASSERT_EQ(Render_Paragraph("tsv", Printed(r)), 0);
    // The size shows only that a page was produced, not that its symbols are right.
    EXPECT_GT(Slurp(testing::TempDir() + "/tsv.pdf").size(), 1000u);
}

}   // namespace
