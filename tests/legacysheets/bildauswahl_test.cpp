#include "legacysheets/bildauswahl.h"

#include "core/ttool.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/screen.h"
#include "tests/legacysheets/qt_application.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Three buttons of 30 x 20 under a title 150 pixels wide: the row of
// 3 * 30 + 15 + 11 = 116 pixels is narrower than the title, so the sheet is
// 150 + 16 = 166 wide, c = (150 - 105 + 21) / 2 = 33 puts the first button
// at 32 and the pointer at (15 + 33, 10 + fh + 12).
TEST(ChoicePopupLayout, ButtonsAreCentredUnderAWideTitle)
{
    const int fh = 14;
    const CHOICE_ROW_LAYOUT wide = Choice_Popup_Row_Layout(3, 30, 20, 150, fh);
    EXPECT_EQ(wide.width, 166);
    EXPECT_EQ(wide.button_x, 32);
    EXPECT_EQ(wide.pointer_x, 48);
    EXPECT_EQ(wide.pointer_y, 22 + fh);
    EXPECT_EQ(wide.button_y, fh + 12);
    EXPECT_EQ(wide.height, fh + 20 + 20);
    EXPECT_EQ(wide.title_x, 8);
    // A title of 60 pixels under a row of 116: the row keeps its width, the
    // title is centred, (116 - 60) / 2 = 28; buttons from 7, pointer 15 + 8.
    const CHOICE_ROW_LAYOUT narrow = Choice_Popup_Row_Layout(3, 30, 20, 60, fh);
    EXPECT_EQ(narrow.width, 116);
    EXPECT_EQ(narrow.title_x, 28);
    EXPECT_EQ(narrow.button_x, 7);
    EXPECT_EQ(narrow.pointer_x, 23);
    // No buttons: the margins only.
    EXPECT_EQ(Choice_Popup_Row_Layout(0, 30, 20, 0, fh).width, 11);
}

class ChoicePopups : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Need_Application();
    }
    void SetUp() override
    {
        Screen_Reset();
        PS_Reset();
        Screen_Script_Clear();
        Reset_Choice_Popups();
        // The faces of three buttons side by side, 35 pixels apart, on the
        // transparent grey.
        picture = fs::temp_directory_path() / ("karn07_auswahl_" + std::to_string(::getpid()) + ".bmp");
        QImage faces(3 * 35, 20, QImage::Format_RGB32);
        faces.fill(QColor(192, 192, 192));
        QPainter p(&faces);
        const QColor colours[3] = {QColor(200, 0, 0), QColor(0, 150, 0), QColor(0, 0, 200)};
        for (int i = 0; i < 3; ++i)
            p.fillRect(i * 35 + 6, 4, 18, 12, colours[i]);
        p.end();
        faces.save(QString::fromStdString(picture.string()), "BMP");
        popup.anchor_x = 20;
        popup.anchor_y = 20;
        popup.x = 300;
        popup.y = 200;
        popup.title = "Lagerart";
        popup.button_width = 30;
        popup.button_height = 20;
        popup.count = 3;
        popup.comments = comments;
        popup.picture = picture.c_str();
        Pop_RFont(0);
        fh = RFONT_HEIGHT;
        int extent[2];
        pxQTxX(popup.title, 8, nullptr, nullptr, extent, nullptr);
        Push_RFont();
        layout = Choice_Popup_Row_Layout(3, 30, 20, extent[1] - extent[0], fh);
    }
    void TearDown() override
    {
        Screen_Script_Clear();
        fs::remove(picture);
        Reset_Choice_Popups();
        PS_Reset();
        Screen_Reset();
    }
    // The centre of button i (0-based) of the row form on the screen.
    int Button_X(int i) const { return popup.x + layout.button_x + i * 35 + 15; }
    int Button_Y() const { return popup.y + layout.button_y + 10; }
    fs::path picture;
    const char* comments[3] = {"fest", "verschieblich", "frei"};
    CHOICE_POPUP popup;
    CHOICE_ROW_LAYOUT layout;
    int fh = 0;
};

TEST_F(ChoicePopups, RowFormEndsOnAButtonBesideItOrCancelled)
{
    Screen_Script_Snapshot(1);
    Screen_Script_Click(Button_X(1), Button_Y());
    EXPECT_EQ(Choice_Popup_Row(popup), 2);
    EXPECT_EQ(Current_Prop_Sheet(), 0);
    if (const char* folder = std::getenv("KARN07_SNAPSHOTS"))
        Screen_Snapshot(1).save(QString(folder) + "/auswahl_zeile.png");
    // The faces are the picture: the second face's green in the middle of
    // the second button.
    const QImage shown = Screen_Snapshot(1);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixel(Button_X(1), Button_Y()) & 0xFFFFFFu, 0x009600u);

    struct Case {
        const char* what;
        int x, y;
        int key;
        int expected;
    } cases[] = {
        {"click beside the sheet", 100, 600, 0, CHOICE_POPUP_OUTSIDE},
        {"click on the sheet beside the buttons", 305, 205, 0, CHOICE_POPUP_OUTSIDE},
        {"Esc ends with n + 1", -1, -1, KEY_ESC, CHOICE_POPUP_CANCELLED},
        {"third button", Button_X(2), Button_Y(), 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen_Script_Clear();
        if (c.key)
            Screen_Script_Key(c.key);
        else
            Screen_Script_Click(c.x, c.y);
        EXPECT_EQ(Choice_Popup_Row(popup), c.expected);
        EXPECT_EQ(Current_Prop_Sheet(), 0);
    }
    // The popup ends with the press's release: a step after it is left
    // for the sheet below, whether a button or the click beside ended it.
    for (const int x : {Button_X(0), 100}) {
        Screen_Script_Clear();
        Screen_Script_Click(x, x == 100 ? 600 : Button_Y());
        Screen_Script_Move(50, 50);
        EXPECT_EQ(Choice_Popup_Row(popup), x == 100 ? CHOICE_POPUP_OUTSIDE : 1);
        EXPECT_EQ(Screen_Script_Left(), 1) << x;
    }
    // Without a user the popup ends at once: nothing chosen.
    Screen_Script_Clear();
    EXPECT_EQ(Choice_Popup_Row(popup), CHOICE_POPUP_CANCELLED);
}

TEST_F(ChoicePopups, TheNextCallPutsThePointerWhereTheUserLeftIt)
{
    // The first call puts the pointer on the first button.
    Choice_Popup_Row(popup);
    int ox = 0, oy = 0;
    Choice_Popup_Pointer_Offset(0, &ox, &oy);
    EXPECT_EQ(ox, layout.pointer_x);
    EXPECT_EQ(oy, layout.pointer_y);
    // The user picks the third button ...
    Screen_Script_Click(Button_X(2), Button_Y());
    EXPECT_EQ(Choice_Popup_Row(popup), 3);
    // ... and the next popup, elsewhere, opens with the pointer on its
    // third button.
    Screen_Script_Clear();
    popup.x = 500;
    popup.y = 300;
    Choice_Popup_Row(popup);
    EXPECT_EQ(M_XPOS, Button_X(2));
    EXPECT_EQ(M_YPOS, Button_Y());
    // The column form keeps its own place.
    Choice_Popup_Pointer_Offset(1, &ox, &oy);
    EXPECT_EQ(ox, 0);
    EXPECT_EQ(oy, 0);
}

TEST_F(ChoicePopups, ColumnFormWithTextsLeftOfTheButtons)
{
    // The faces one below the other.
    QImage column(30, 3 * 25, QImage::Format_RGB32);
    column.fill(QColor(192, 192, 192));
    QPainter p(&column);
    for (int i = 0; i < 3; ++i)
        p.fillRect(6, i * 25 + 4, 18, 12, QColor(0, 0, 200));
    p.end();
    column.save(QString::fromStdString(picture.string()), "BMP");
    // U: the widest text plus the button and 21 pixels; the buttons at
    // U - 30 - 8, rows from fh + 12, 25 apart.
    Pop_RFont(0);
    int extent[2];
    pxQTxX("verschieblich", 13, nullptr, nullptr, extent, nullptr);
    Push_RFont();
    const int U = 30 + (extent[1] - extent[0]) + 21;
    const int bx = popup.x + U - 30 - 8 + 15, by = popup.y + fh + 12 + 25 + 10;
    Screen_Script_Snapshot(2);
    Screen_Script_Click(bx, by);
    EXPECT_EQ(Choice_Popup_Column(popup), 2);
    if (const char* folder = std::getenv("KARN07_SNAPSHOTS"))
        Screen_Snapshot(2).save(QString(folder) + "/auswahl_spalte.png");
    int ox = 0, oy = 0;
    Choice_Popup_Pointer_Offset(1, &ox, &oy);
    EXPECT_EQ(ox, bx - popup.x);
    EXPECT_EQ(oy, by - popup.y);
}

// Without buttons only the picture is drawn (with no width); a missing
// comment array is no fault.
TEST_F(ChoicePopups, NoButtonsOrNoComments)
{
    popup.count = 0;
    Pop_RFont(0);
    int extent[2];
    pxQTxX(popup.title, 8, nullptr, nullptr, extent, nullptr);
    Push_RFont();
    const int left = popup.x + Choice_Popup_Row_Layout(0, 30, 20, extent[1] - extent[0], fh).button_x + 1;
    const int top = popup.y + fh + 12 + 1;
    const std::string corners = " " + std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(left) + " ";
    Px_Record_Clear();
    EXPECT_EQ(Choice_Popup_Row(popup), CHOICE_POPUP_CANCELLED);
    int pictures = 0;
    for (const std::string& line : Px_Recorded())
        if (line.rfind("pxDrawTransparentDIB", 0) == 0) {
            ++pictures;
            EXPECT_NE(line.find(corners), std::string::npos) << line;
        }
    EXPECT_EQ(pictures, 1);
    popup.count = 3;
    popup.comments = nullptr;
    Screen_Script_Click(Button_X(0), Button_Y());
    EXPECT_EQ(Choice_Popup_Column(popup) != 0, true);
    popup.count = -5;
    EXPECT_EQ(Choice_Popup_Column(popup), CHOICE_POPUP_CANCELLED);
}

// The zoom draws each of its seven outlines twice by exclusive-or, so the
// screen is as before.
TEST_F(ChoicePopups, ZoomLeavesTheScreenAsItWas)
{
    const QImage before = Screen_Image_Copy();
    Px_Record_Clear();
    Px_Zoom_Rectangle(10, 10, 60, 40, 300, 200, 500, 300, 0);
    EXPECT_EQ(Screen_Image_Copy(), before);
    int lines = 0;
    for (const std::string& line : Px_Recorded())
        lines += line.rfind("pxLine", 0) == 0 ? 1 : 0;
    EXPECT_EQ(lines, 7 * 8);
    EXPECT_EQ(pxQBop(), 0);
}

TEST(BitSets, ZeroBytesForTheCount)
{
    BIT_SET set;
    EXPECT_EQ(Init_Bit_Set(&set, 17, 5), 0);
    EXPECT_EQ(set.count, 17);
    EXPECT_EQ(set.value, 5);
    ASSERT_NE(set.bits, nullptr);
    for (int i = 0; i < (17 + 7) / 8; ++i)
        EXPECT_EQ(set.bits[i], 0);
    set.bits[0] = 0xFF;
    Init_Bit_Set(&set, 3, 0);
    EXPECT_EQ(set.bits[0], 0);
    Init_Bit_Set(&set, -4, 0);   // no bits, no negative size
    EXPECT_EQ(set.count, 0);
    Tool_Free(&set.bits);
}

TEST(OpticalCheck, ButtonOfThirtyFiveByTwenty)
{
    PS_Reset();
    const int sheet = Define_Prop_Sheet(100, 100, 400, 300, 1, 1, "Test", 10, 0);
    const int button = Optical_Check_Button(120, 150, 42);
    int l, t, r, b;
    ASSERT_EQ(PS_Element_Rect(button, &l, &t, &r, &b), 1);
    EXPECT_EQ(r - l + 1, 35);
    EXPECT_EQ(b - t + 1, 20);
    Undefine_Prop_Sheet(sheet);
    PS_Reset();
}

}  // namespace
