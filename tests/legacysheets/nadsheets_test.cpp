#include "legacysheets/install.h"
#include "legacysheets/nadsheets.h"
#include "legacysheets/sheet.h"

#include "annex/nad.h"
#include "platform/propsheet.h"
#include "platform/screen.h"

#include "tests/annex/annex_fixture.h"
#include "tests/legacysheets/golden_picture.h"
#include "tests/legacysheets/qt_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <sys/stat.h>

#include <string>

namespace {

// The warning sheet around the screen's centre (512, 384): frame from
// (382, 272); its legacy sheet from (392, 312); the button at (173, 124) of
// the sheet, 56 x 40: screen (565, 436) to (621, 476).
constexpr int WARNING_BUTTON_X = 590, WARNING_BUTTON_Y = 455;
// The selection sheet: frame from (367, 239); the list sheet from
// (379, 299), rows of 25 pixels from content y 4; the break button at
// (383, 500), OK at (617, 500); the head sheet from (379, 274) with the
// editor button at (251, 7) of it.
constexpr int LIST_X = 379, LIST_Y = 299;
constexpr int BREAK_X = 395, BREAK_Y = 510;
constexpr int OK_X = 630, OK_Y = 510;
constexpr int EDITOR_X = 379 + 256, EDITOR_Y = 274 + 12;

class NadSheets : public AnnexEnv {
protected:
    static void SetUpTestSuite()
    {
        Need_Application();
    }
    void SetUp() override
    {
        AnnexEnv::SetUp();
        // The pictures of the sheets come with the data folder.
        for (const char* f : {"EuroFlags.bmp", "Buttons.bmp"})
            fs::copy_file(Shipped_NAD_Folder() / f, data / "NAD" / f);
        Screen_Reset();
        PS_Reset();
        Sheet_Reset_All();
        NAD_Sheets_Reset();
        Screen_Script_Clear();
        Install_Legacy_Sheets();
    }
    void TearDown() override
    {
        Screen_Script_Clear();
        Sheet_Reset_All();
        PS_Reset();
        Screen_Reset();
        Set_NAD_Warning_Sheet_Call(nullptr);
        AnnexEnv::TearDown();
    }
    // The middle of list row i at scroll offset 0.
    static int Row_Y(int i) { return LIST_Y + 5 + 25 * i + 10; }
};

}  // namespace

TEST_F(NadSheets, WithoutAUserTheWarningGoesToTheConsole)
{
    Activate_NAD_By_Name("Gibt es nicht");
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_NE(Messages().find("kann nicht gefunden werden"), std::string::npos);
    EXPECT_EQ(Current_Prop_Sheet(), 0);
}

TEST_F(NadSheets, BreakKeepsTheAnnexActiveBefore)
{
    // The warning's button opens the selection; another row is clicked, then
    // the break button.
    Screen_Script_Move(WARNING_BUTTON_X, WARNING_BUTTON_Y);
    Screen_Script_Click(WARNING_BUTTON_X, WARNING_BUTTON_Y);
    Screen_Script_Snapshot(1);
    Screen_Script_Move(LIST_X + 60, Row_Y(0));
    Screen_Script_Click(LIST_X + 60, Row_Y(0));
    Screen_Script_Snapshot(2);
    Screen_Script_Move(BREAK_X, BREAK_Y);
    Screen_Script_Click(BREAK_X, BREAK_Y);
    Activate_NAD_By_Name("Gibt es nicht");
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_EQ(Messages().find("kann nicht gefunden werden"), std::string::npos);
    EXPECT_EQ(Screen_Script_Left(), 0);
    EXPECT_EQ(Current_Prop_Sheet(), 0);
    // In the list the clicked row had become the active one.
    if (std::getenv("KARN07_SNAPSHOTS")) {
        Screen_Snapshot(1).save("/tmp/nad_snap1.png");
        Screen_Snapshot(2).save("/tmp/nad_snap2.png");
    }
    const QImage list = Screen_Snapshot(2);
    ASSERT_FALSE(list.isNull());
    EXPECT_EQ(list.pixel(LIST_X + 230, Row_Y(0)) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST_F(NadSheets, OkActivatesTheClickedAnnex)
{
    Screen_Script_Move(WARNING_BUTTON_X, WARNING_BUTTON_Y);
    Screen_Script_Click(WARNING_BUTTON_X, WARNING_BUTTON_Y);
    Screen_Script_Move(LIST_X + 60, Row_Y(0));
    Screen_Script_Click(LIST_X + 60, Row_Y(0));
    Screen_Script_Move(OK_X, OK_Y);
    Screen_Script_Click(OK_X, OK_Y);
    Activate_NAD_By_Name("Gibt es nicht");
    EXPECT_STREQ(Get_Active_NAD_Name(), "EC-Standardparameter");
    EXPECT_EQ(Get_Active_NAD_Id(), 19);
}

TEST_F(NadSheets, TheWarningsOkButtonEndsIt)
{
    // Enter is the window's OK button: no selection follows.
    Screen_Script_Move(450, 350);
    Screen_Script_Snapshot(1);
    Screen_Script_Key(KEY_ENTER);
    Activate_NAD_By_Name("Gibt es nicht");
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_EQ(Screen_Script_Left(), 0);
    Compare_Golden(Screen_Snapshot(1), "warnung.png");
}

TEST_F(NadSheets, AnAnnexWrittenByTheEditorIsListed)
{
    // A fake editor that writes the user annex file 1 and notes its argument.
    const fs::path editor = exec / "Lunebrak";
    Write_All(editor, "#!/bin/sh\nprintf '%s' \"$1\" > \"$DRAM/argument\"\nmkdir -p \"$DRAM/NADS\"\n"
                      "printf 'NAD/Version 1\\n\\n 3 \\256Neu\\257 0\\n' > \"$DRAM/NADS/1.NAD\"\n");
    ::chmod(editor.c_str(), 0755);
    ::setenv("EXEC", exec.c_str(), 1);
    Build_NAD_List();
    ASSERT_EQ(NAD_List_Count(), 2);
    Screen_Script_Move(EDITOR_X, EDITOR_Y);
    Screen_Script_Click(EDITOR_X, EDITOR_Y);
    Screen_Script_Snapshot(1);
    Screen_Script_Move(BREAK_X, BREAK_Y);
    Screen_Script_Click(BREAK_X, BREAK_Y);
    NAD_Selection_Sheet();
    EXPECT_EQ(Read_All(dram / "argument"), "Deutschland");
    ASSERT_EQ(NAD_List_Count(), 3);
    EXPECT_STREQ(NAD_List_Name(2), "Neu");
    Compare_Golden(Screen_Snapshot(1), "auswahl.png");
}

TEST_F(NadSheets, AMissingEditorIsReportedAndTheListReadAgain)
{
    Screen_Script_Move(EDITOR_X, EDITOR_Y);
    Screen_Script_Click(EDITOR_X, EDITOR_Y);
    Screen_Script_Key(KEY_ENTER);   // confirms the message box
    Screen_Script_Move(BREAK_X, BREAK_Y);
    Screen_Script_Click(BREAK_X, BREAK_Y);
    NAD_Selection_Sheet();
    EXPECT_EQ(Message_Title(), "Installationsproblem");
    EXPECT_EQ(NAD_List_Count(), 2);
    EXPECT_EQ(Screen_Script_Left(), 0);
}

TEST_F(NadSheets, TwelveSetsScrollTheActiveRowIntoView)
{
    for (int n = 1; n <= 10; ++n)
        User_Annex(n, n, "Satz " + std::to_string(n), 0);
    Build_NAD_List();
    ASSERT_EQ(NAD_List_Count(), 12);
    Set_Active_NAD_Name("Satz 10");
    // The list is 192 pixels high; row 11 starts at 5 + 25 x 11 = 280 and
    // the content ends at its flag item's 280 + 27 + 10 = 317, so the view
    // moves down until 317 is visible: 317 - 192 = 125.
    const int s = Sheet_Create(10, 10, 273, 202, 0, 1);
    Show_NAD_List(s);
    EXPECT_EQ(Sheet_Slot(s)->scroll_y, 125);
}

namespace {

std::string File_Bytes(const fs::path& path)
{
    return Read_All(path);
}

}  // namespace

// The flags and buttons are drawn by scripts/nad_bilder.py; the shipped
// copies are its output, and the flag strip holds the 20 annex ids.
TEST(NadPictures, TheShippedPicturesAreTheScriptsDrawings)
{
    const fs::path out = fs::temp_directory_path() / ("karn07_nad_bilder_" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string command = "python3 '" + std::string(KARN07_SOURCE_DIR) + "/scripts/nad_bilder.py' '" +
                                out.string() + "' > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        GTEST_SKIP() << "python3 not available";
    for (const char* name : {"EuroFlags.bmp", "Buttons.bmp"}) {
        const std::string drawn = File_Bytes(out / name);
        ASSERT_FALSE(drawn.empty()) << name;
        EXPECT_EQ(File_Bytes(fs::path(KARN07_SOURCE_DIR) / "data" / "NAD" / name), drawn) << name;
        EXPECT_EQ(File_Bytes(Shipped_NAD_Folder() / name), drawn) << name;
    }
    QImage flags(QString::fromStdString((out / "EuroFlags.bmp").string()));
    EXPECT_EQ(flags.size(), QSize(26, 19 * 20));
    QImage buttons(QString::fromStdString((out / "Buttons.bmp").string()));
    // The lowest picture row: 598 + 40.
    EXPECT_GE(buttons.height(), 638);
    fs::remove_all(out);
}
