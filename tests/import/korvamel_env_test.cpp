// The entry of the environment's pixel dialogs: tool start with the
// program's code page, wait box, its own remembered component and the
// question in the environment's message box.
#include "import/korvamel.h"
#include "platform/screen.h"

#include "schnitt_fixture.h"
#include "tool_fixture.h"

#include <QWidget>

#include <algorithm>

namespace {

bool Stub_Recorded(const std::string& line)
{
    const auto& r = Message_Box_Recorded();
    return std::find(r.begin(), r.end(), line) != r.end();
}

bool Px_Has(const std::string& start)
{
    const auto& r = Px_Recorded();
    return std::any_of(r.begin(), r.end(), [&](const std::string& s) { return s.rfind(start, 0) == 0; });
}

class EnvKorvamel : public Tool_Env {
protected:
    void SetUp() override
    {
        Tool_Env::SetUp();
        Screen_Reset();
        // The fake tool notes its TEMP too.
        Write_Script(exec / "Korvamel",
                     "printf '%s\\n' \"$@\" > \"$FAKE_LOG/korvamel.args\"\n"
                     "printf '%s' \"$TEMP\" > \"$FAKE_LOG/korvamel.temp\"\n"
                     "if [ -f \"$FAKE_LOG/ergebnis\" ]; then cp \"$FAKE_LOG/ergebnis\" \"$TEMP/Korvamel.res\"; fi\n");
    }
    void TearDown() override
    {
        Screen_Reset();
        Tool_Env::TearDown();
    }
};

TEST_F(EnvKorvamel, StartPassesTheCodePageUnchangedWithThePrivateTemp)
{
    // a = 1000, b = 45119, c = 0, d = 1, n = 2; the program's ö (0x94)
    // reaches the tool as that byte.
    const char* names[2] = {"Stiel", "Diagonale l\x94" "ks"};
    EXPECT_EQ(Env_Start_Korvamel("/daten/POS1.EX2", 1000, 45119, 0, 1, 2, names), KORVAMEL_BEENDET);
    EXPECT_EQ(Argumente(), "/daten/POS1.EX2\n1000\n45119\n0\n1\n2\nStiel\nDiagonale l\x94" "ks\n");
    EXPECT_EQ(Read_All(log / "korvamel.temp"), std::string(Import_Temp_Folder()));
    // The wait box: 260 x 60 around the centre (512, 384), the text twice
    // from 512 - 110 = 402 at 384 - 10 = 374, cursor and screen restored.
    EXPECT_TRUE(Px_Has("pxRect 382 354 642 414"));
    EXPECT_TRUE(Px_Has("pxText 402 374"));
    EXPECT_TRUE(Px_Has("pxText 403 374"));
    EXPECT_EQ(currentMouseCursor(), NUV_CURSOR_NORMAL);
    EXPECT_EQ(Saved_Screen_Rectangles(), 0);

    // n = 0: neither n nor names; n < 0: n without names.
    EXPECT_EQ(Env_Start_Korvamel("x.EX2", 1, 2, 3, 4, 0, nullptr), KORVAMEL_BEENDET);
    EXPECT_EQ(Argumente(), "x.EX2\n1\n2\n3\n4\n");
    EXPECT_EQ(Env_Start_Korvamel("x.EX2", 1, 2, 3, 4, -1, names), KORVAMEL_BEENDET);
    EXPECT_EQ(Argumente(), "x.EX2\n1\n2\n3\n4\n-1\n");

    // A tool that cannot start, and EXEC unset.
    fs::remove(exec / "Korvamel");
    EXPECT_EQ(Env_Start_Korvamel("x.EX2", 1, 2, 3, 4, 0, nullptr), KORVAMEL_NICHT_GESTARTET);
    ::unsetenv("EXEC");
    EXPECT_EQ(Env_Start_Korvamel("x.EX2", 1, 2, 3, 4, 0, nullptr), KORVAMEL_NICHT_GESTARTET);
    EXPECT_EQ(Korvamel_Installed(), 0);
}

TEST_F(EnvKorvamel, OpenToolWindowGivesTheEnvironmentsMessageAndNoStart)
{
    QWidget window;
    window.setWindowTitle(QString::fromUtf8("NUV - Schnittgrößenauswahl"));
    window.show();
    EXPECT_EQ(Env_Start_Korvamel("x.EX2", 1, 2, 3, 4, 0, nullptr), KORVAMEL_NICHT_GESTARTET);
    EXPECT_FALSE(fs::exists(log / "korvamel.args"));
    EXPECT_TRUE(Stub_Recorded("message_line \"Das NUV-Werkzeug zur Auswahl von Schnittgr\x94\xE1" "en-\""));
    EXPECT_TRUE(Stub_Recorded("message_line \"s\x84tzen ist bereits aktiv. Bitte schlie\xE1" "en Sie\""));
    EXPECT_TRUE(Stub_Recorded("message_line \"das Fenster und versuchen es erneut.\""));
    EXPECT_TRUE(Stub_Recorded("message_draw"));
    // The import reads no result file then.
    Ergebnis("MULTICUT\n0\nRESULTS\n");
    const char* names[1] = {"Stiel"};
    EXPECT_EQ(Env_Import_BeamCutMultiResults(1, 2, 3, 4, 1, names), 0);
    EXPECT_FALSE(fs::exists(log / "korvamel.args"));
}

TEST_F(EnvKorvamel, ImportRemembersItsOwnComponentAndAsksInTheMessageBox)
{
    Schnitt_Stab s;
    Schnitt_Zeile z;
    z.werte = {1, 2, 3, 4, 5, 6};
    z.text2 = "LK";
    Ergebnis(Schnitt_Datei({s}, {1}, {z}));
    const char* names[1] = {"Stiel"};
    const BAUTEIL_AUSWAHL* main_component = BeamCut_Remembered_Component();
    ASSERT_EQ(Env_Import_BeamCutMultiResults(1000, 45119, 0, 1, 1, names), 1);
    EXPECT_EQ(Argumente(), "/daten/POS1.EX2\n1000\n45119\n0\n1\n1\nStiel\n");
    ASSERT_NE(Env_Current_Component_File(), nullptr);
    EXPECT_STREQ(Env_Current_Component_File(), "/daten/POS1");
    float values[6] = {};
    ASSERT_EQ(BeamCut_Row_Values(0, values), 1);
    EXPECT_EQ(values[5], 6.0f);
    EXPECT_STREQ(BeamCut_Row_Text2(0), "LK");
    // The main entry remembers nothing of this import.
    EXPECT_EQ(BeamCut_Remembered_Component(), main_component);

    // The second import asks in the environment's message box; yes keeps
    // the component without the selection tool.
    fs::remove(exec / "Quirnelo");
    MESSAGE_BOX_USER yes;
    yes.answer_yes = 1;
    Message_Box_Set_User(&yes);
    ASSERT_EQ(Env_Import_BeamCutMultiResults(1000, 45119, 0, 1, 1, names), 1);
    EXPECT_TRUE(Stub_Recorded("message_line \"Gleiches Bauteil\""));
    EXPECT_TRUE(Stub_Recorded("message_line \"(Pos 1)\""));
    EXPECT_TRUE(Stub_Recorded("message_line \"wie zuvor?\""));
    EXPECT_TRUE(Stub_Recorded("message_ask 1"));
    // No: the selection tool (removed here) fails, the import ends with 0.
    MESSAGE_BOX_USER no;
    Message_Box_Set_User(&no);
    EXPECT_EQ(Env_Import_BeamCutMultiResults(1000, 45119, 0, 1, 1, names), 0);
    Message_Box_Set_User(nullptr);
}

TEST_F(EnvKorvamel, SingleCutImportThroughTheSecondEntry)
{
    // Single-cut form: version, 1 row of 6 values, id, value, two texts.
    Ergebnis("V: 3\n1 6\n1 2 3 4 5 6 0 0.8 \xAE" "a\xAF \xAE" "b\xAF\n");
    EXPECT_EQ(Env_Import_BeamCutResults(5, 6, 7, 8), 1);
    EXPECT_EQ(Argumente(), "/daten/POS1.EX2\n5\n6\n7\n8\n");
    EXPECT_STREQ(BeamCut_Row_Text1(0), "a");
    EXPECT_EQ(BeamCut_Row_Text3(0), nullptr);
    EXPECT_NEAR(BeamCut_Row_Value(0), 0.8, 1e-6);
}

} // namespace
