#include "legacysheets/buttons.h"

#include "tests/legacysheets/label_sheet_fixture.h"

#include "platform/pixel.h"

#include <QImage>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// A registered page: the sheet of the fixture (0, 0) - (600, 400) owned by
// an escape area of the property sheet, the pictures of the program's data.
class Buttons : public LabelSheet {
protected:
    void SetUp() override
    {
        LabelSheet::SetUp();
        const char* data = std::getenv("DATA");
        saved_data = data ? data : "";
        had_data = data != nullptr;
        setenv("DATA", (std::string(KARN07_SOURCE_DIR) + "/data/bitmaps").c_str(), 1);
        Reset_Sheet_Buttons();
        owner = Add_Escape_Area_to_PS(0, 0, 600, 400, 2000);
        Register_Sheet_Page(owner, sheet, 0, 0, 600, 400, &dx, &dy);
        Sheet_Text_Begin(sheet);
    }
    void TearDown() override
    {
        Reset_Sheet_Buttons();
        if (had_data)
            setenv("DATA", saved_data.c_str(), 1);
        else
            unsetenv("DATA");
        LabelSheet::TearDown();
    }
    void Show()
    {
        Sheet_Layout(sheet);
        Sheet_Set_Activity(sheet, 1);
        Activate_Prop_Sheet(ps);
    }
    static void Mouse(int x, int y)
    {
        M_XPOS = x;
        M_YPOS = y;
        Sheet_Hover_Feedback();
    }
    static bool Recorded(const std::string& prefix)
    {
        for (const std::string& r : Px_Recorded())
            if (r.compare(0, prefix.size(), prefix) == 0)
                return true;
        return false;
    }
    int owner = 0;
    int dx = 0, dy = 0;
    std::string saved_data;
    bool had_data = false;
};

} // namespace

// A text button with a tooltip below it: under the mouse the rollover
// picture and the box appear; away from it the normal picture is drawn
// again and the screen below the box comes back.
TEST_F(Buttons, TextButtonRolloverAndTooltipComeAndGo)
{
    int clicked = 0;
    ASSERT_NE(Put_Text_Button(sheet, 50, 50, 100, 0, 0, "Knopf", 7, &clicked, 1), nullptr);
    Set_Tooltip("Erste Zeile\nzweite", 1, 0);
    // The sheet's picture is named in small letters: the lookup finds the
    // one shipped file.
    int w = 0, h = 0;
    EXPECT_EQ(Screen_Picture_Size("textbuttonbg.bmp", &w, &h), 1);
    EXPECT_EQ(h, 18);
    Show();
    const QImage before = Screen_Image_Copy();
    Px_Record_Clear();

    Mouse(100, 59);
    EXPECT_EQ(Rollover_Shown(), 1);
    EXPECT_EQ(Tooltip_Shown(), 1);
    EXPECT_TRUE(Recorded("pxDrawTransparentDIB \"TextButtonBg_ro.bmp\""));
    // The box starts at the button's centre x = (50 + 150) / 2 = 100, 5 px
    // below its bottom 68: y 73; 2 lines: 2 * 12 + 6 = 30 high. Frame RGB 64.
    const TOOLTIP_RECORD* tip = Tooltip_Record(0);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->height, 30);
    EXPECT_EQ(Screen_Pixel(100, 73) & 0xFFFFFF, 0x404040u);
    EXPECT_EQ(Screen_Pixel(100 + tip->width, 73 + 30) & 0xFFFFFF, 0x404040u);
    EXPECT_EQ(Screen_Pixel(102, 75) & 0xFFFFFF, 0xFFFFFFu);
    if (const char* folder = std::getenv("KARN07_SHEET_PNG"))
        Screen_Image_Copy().copy(0, 0, 400, 200).save(QString::fromStdString(std::string(folder) + "/tooltip.png"), "PNG");

    Px_Record_Clear();
    Mouse(300, 300);
    EXPECT_EQ(Rollover_Shown(), 0);
    EXPECT_EQ(Tooltip_Shown(), 0);
    EXPECT_TRUE(Recorded("pxDrawTransparentDIB \"TextButtonBg.bmp\""));
    const QImage after = Screen_Image_Copy();
    for (int y = 73; y <= 103; ++y)
        for (int x = 100; x <= 100 + tip->width; ++x)
            ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << " " << y;
    // The normal picture and the plain text make the button as it was.
    for (int y = 51; y < 68; ++y)
        for (int x = 51; x < 150; ++x)
            ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << " " << y;
}

// A frame button has no normal picture: leaving it puts back the screen
// saved below the rollover.
TEST_F(Buttons, FrameButtonRestoresTheScreen)
{
    int clicked = 0;
    TEXT_BUTTON_RECORD* rec =
        Put_Frame_Button(sheet, 300, 200, 120, 4, 4, BLACK_CI, Nearest_RGB_Color(90, 90, 90), "Rahmen", 3, &clicked, 1);
    ASSERT_NE(rec, nullptr);
    // Centred on (300, 200): from 300 - 60 = 240, 200 - 9 = 191.
    EXPECT_EQ(rec->x1, 240);
    EXPECT_EQ(rec->y1, 191);
    EXPECT_EQ(rec->y2, 209);
    EXPECT_EQ(rec->text_font, LABEL_BOLD);
    EXPECT_TRUE(rec->normal_picture.empty());
    Show();
    const QImage before = Screen_Image_Copy();
    Mouse(300, 200);
    EXPECT_EQ(Rollover_Shown(), 1);
    EXPECT_NE(Screen_Image_Copy(), before);   // the text once more, 1 px to the right
    Mouse(10, 390);
    EXPECT_EQ(Rollover_Shown(), 0);
    EXPECT_EQ(Screen_Image_Copy(), before);
}

// Tooltip texts: at most five lines, a line of more than 99 characters goes
// on in the next; a disabled element, an inactive page and a page without
// the hover switch get none.
TEST_F(Buttons, TooltipLinesAndWhoGetsOne)
{
    int target = 0;
    Put_Frame_Button(sheet, 10, 10, 80, 0, 0, BLACK_CI, BLACK_CI, "a", 1, &target, 1);
    Set_Tooltip("1\n2\n3\n4\n5\n6\n7", 0, 0);
    ASSERT_EQ(Tooltip_Count(), 1);
    EXPECT_EQ(Tooltip_Record(0)->line_count, 5);
    EXPECT_EQ(Tooltip_Record(0)->lines[4], "5");
    EXPECT_EQ(Tooltip_Record(0)->height, 5 * 12 + 6);

    Set_Tooltip(std::string(120, 'x').c_str(), 0, 0);
    ASSERT_EQ(Tooltip_Count(), 2);
    EXPECT_EQ(Tooltip_Record(1)->line_count, 2);
    EXPECT_EQ(Tooltip_Record(1)->lines[0].size(), 99u);
    EXPECT_EQ(Tooltip_Record(1)->lines[1].size(), 21u);

    Put_Frame_Button(sheet, 10, 40, 80, 0, 0, BLACK_CI, BLACK_CI, "aus", 1, &target, 0);
    Set_Tooltip("nichts", 0, 0);
    EXPECT_EQ(Tooltip_Count(), 2);

    // The page's area inactive: no box.
    Show();
    Change_Activity_PS(owner, 0);
    Mouse(50, 19);
    EXPECT_EQ(Tooltip_Shown(), 0);
    Change_Activity_PS(owner, 1);
    Mouse(50, 19);
    EXPECT_EQ(Tooltip_Shown(), 1);
    // Sheet_Text_Begin empties the lists and takes the box away.
    Sheet_Text_Begin(sheet);
    EXPECT_EQ(Tooltip_Count(), 0);
    EXPECT_EQ(Text_Button_Count(), 0);
    EXPECT_EQ(Tooltip_Shown(), 0);

    Unregister_Sheet_Page();
    Unregister_Sheet_Page();   // not below 0
    EXPECT_EQ(Registered_Sheet_Pages(), 0);
    EXPECT_EQ(Hover_Switch(), 0);
    EXPECT_EQ(Put_Text_Button(sheet, 10, 10, 80, 0, 0, "x", 1, &target, 1), nullptr);
    EXPECT_EQ(Put_Hot_Area(sheet, 10, 10, 20, 20, 0, 0, "a.bmp", "b.bmp", "", "", WHITE_CI, 1, &target, 1), 0);
    Set_Tooltip("x", 0, 0);
    EXPECT_EQ(Tooltip_Count(), 0);
}

// Mode 3 places the box so that it ends at the element's centre; without
// the flag it stands above the element.
TEST_F(Buttons, TooltipEndingAtTheCentreAbove)
{
    int target = 0;
    Put_Picture_Area(sheet, 200, 300, 40, 20, 2, 1, "", "", WHITE_CI, 5, &target, 1);
    int x1, y1, x2, y2, state;
    Last_Field_Rect(&x1, &y1, &x2, &y2, &state);
    // Right end 200, bottom 300: (160, 280) - (200, 300).
    EXPECT_EQ(x1, 160);
    EXPECT_EQ(y1, 280);
    EXPECT_EQ(x2, 200);
    EXPECT_EQ(y2, 300);
    EXPECT_EQ(state, 1);
    Set_Tooltip("Hinweis", 0, 3);
    Show();
    Mouse(180, 290);
    const TOOLTIP_RECORD* tip = Tooltip_Record(0);
    // Ends at x 180; one line: 18 high, standing 5 px above the top 280.
    const int left = 180 - tip->width;
    const int top = 280 - (18 + 5);
    EXPECT_EQ(Screen_Pixel(left, top) & 0xFFFFFF, 0x404040u);
    EXPECT_EQ(Screen_Pixel(180, top + 18) & 0xFFFFFF, 0x404040u);
}

// Hot areas keep a record only with a rollover picture; the records stop
// at 100.
TEST_F(Buttons, RecordLimits)
{
    int target = 0;
    EXPECT_EQ(Put_Hot_Area(sheet, 0, 0, 10, 10, 0, 0, "a.bmp", "", "i.bmp", "", WHITE_CI, 1, &target, 1), 10);
    EXPECT_EQ(Text_Button_Count(), 0);
    Put_Hot_Area(sheet, 0, 0, 10, 10, 0, 0, "a.bmp", "a_ro.bmp", "i.bmp", "i_ro.bmp", WHITE_CI, 1, &target, 0);
    ASSERT_EQ(Text_Button_Count(), 1);
    EXPECT_EQ(Text_Button_Record(0)->normal_picture, "i.bmp");
    EXPECT_EQ(Text_Button_Record(0)->rollover_picture, "i_ro.bmp");
    for (int i = 0; i < 120; ++i) {
        Put_Text_Button(sheet, 0, 20, 50, 0, 0, "t", i, &target, 1);
        Set_Tooltip("t", 0, 0);
    }
    EXPECT_EQ(Text_Button_Count(), BUTTON_RECORDS_MAX);
    EXPECT_EQ(Tooltip_Count(), TOOLTIP_RECORDS_MAX);
    EXPECT_EQ(Put_Text_Button(sheet, 0, 20, 50, 0, 0, "t", 0, &target, 1), nullptr);
}

// The text of an 18-px button is centred: x1 + ((w - 1) - (text width + 3)) / 2.
TEST_F(Buttons, TextButtonTextIsCentred)
{
    int target = 0;
    const TEXT_BUTTON_RECORD* rec = Put_Text_Button(sheet, 20, 30, 101, 0, 0, "OK", 1, &target, 1);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->text_x, 20 + (100 - Text_Width_With_Font("OK", 0)) / 2);
    EXPECT_EQ(rec->text_y, 30 + 14);
    const TEXT_BUTTON_RECORD* empty = Put_Text_Button(sheet, 20, 60, 101, 0, 0, "", 1, &target, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->text_x, 20 + 50);
    EXPECT_EQ(empty->rollover_picture, "TextButtonBgInaktive_ro.bmp");
    EXPECT_EQ(empty->text_colour, Disabled_Text_Colour());
}

// The shipped backgrounds are the script's drawing, 18 px high, in the
// program's data and in the example's program folder.
TEST(TextButtonPictures, ShippedCopiesEqualTheScript)
{
    const std::string out = "/tmp/karn07_textbutton_" + std::to_string(::getpid());
    const std::string command = "python3 '" + std::string(KARN07_SOURCE_DIR) + "/scripts/textbutton_bilder.py' '" + out + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* name : {"TextButtonBg.bmp", "TextButtonBg_ro.bmp", "TextButtonBgInaktive.bmp",
                             "TextButtonBgInaktive_ro.bmp"}) {
        const QImage drawn(QString::fromStdString(out + "/" + name));
        ASSERT_FALSE(drawn.isNull()) << name;
        EXPECT_EQ(drawn.height(), 18) << name;
        for (const std::string folder : {"/data/bitmaps/", "/examples/knoten1/EXEC/7r-krn07/"}) {
            const QImage shipped(QString::fromStdString(std::string(KARN07_SOURCE_DIR) + folder + name));
            EXPECT_EQ(shipped, drawn) << folder << name;
        }
    }
    std::system(("rm -rf '" + out + "'").c_str());
}
