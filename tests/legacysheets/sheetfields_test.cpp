#include "legacysheets/sheetfields.h"

#include "label_sheet_fixture.h"

#include <cstring>
#include <string>

namespace {

class SheetFields : public LabelSheet {
protected:
    void SetUp() override
    {
        LabelSheet::SetUp();
        Sheet_Text_Begin(sheet);
    }
};

TEST_F(SheetFields, CheckedFieldHintsOnlyBeyondItsLimits)
{
    const struct {
        double value;
        double after;
        const char* hint;
    } cases[] = {
        {5.0, 5.0, nullptr},
        // 5.001 - 5 = 0.001 is 0 at two decimals: no hint, clamped.
        {5.001, 5.0, nullptr},
        {5.01, 5.0, "Breite darf den Wert 5.00 nicht \x81" "berschreiten"},
        {1.0, 1.0, nullptr},
        {0.999, 1.0, nullptr},
        {0.99, 1.0, "Breite darf den Wert 1.00 nicht unterschreiten"},
    };
    for (const auto& c : cases) {
        double v = c.value;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Put_Checked_Number_Field(10, 20, &v, 1.0, 6, 2, 1.0, 5.0, "Breite", 1), 8 * 6 + 15);
        const std::string out = testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(v, c.after) << c.value;
        if (c.hint)
            EXPECT_NE(out.find(c.hint), std::string::npos) << out;
        else
            EXPECT_EQ(out.find("HINWEIS"), std::string::npos) << out;
    }
    // The name is text, never a format.
    double v = 9.0;
    testing::internal::CaptureStderr();
    Put_Checked_Number_Field(10, 20, &v, 1.0, 6, 1, 1.0, 5.0, "b%s%n", 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("b%s%n darf den Wert 5.0 nicht"), std::string::npos);
}

TEST_F(SheetFields, ScaledValueIsMultipliedOnceAndDividedOnCommit)
{
    // 2000 kN/m2 shown in MN/m2.
    double f = 2000.0;
    Put_Scaled_Number_Field(10, 20, &f, 0.001, 8, 3, 1);
    Sheet_Clear(sheet);
    Put_Scaled_Number_Field(10, 20, &f, 0.001, 8, 3, 1);
    EXPECT_DOUBLE_EQ(f, 2.0);
    EXPECT_EQ(Sheet_Slot(sheet)->last->number, &f);
    f = 3.5;   // the user's entry
    EXPECT_EQ(Leave_Input_Page(0), 0);
    EXPECT_DOUBLE_EQ(f, 3500.0);
    EXPECT_EQ(Tracked_Scale_Count(), 0);
    // Factor -1000: a compression strain stored negative, shown in per mille.
    double e = -0.0035;
    Put_Scaled_Number_Field(10, 20, &e, -1000.0, 8, 2, 1);
    EXPECT_DOUBLE_EQ(e, 3.5);
    Leave_Input_Page(0);
    EXPECT_DOUBLE_EQ(e, -0.0035);
}

TEST_F(SheetFields, WholeNumbersAreEditedThroughTheirMirror)
{
    int untracked = 12;
    EXPECT_EQ(Get_Tracked_Int(&untracked), UNTRACKED_INT);
    int n = 7;
    EXPECT_EQ(Put_Int_Field(10, 20, &n, 4, 1), 47);
    double* mirror = Sheet_Slot(sheet)->last->number;
    ASSERT_NE(mirror, nullptr);
    EXPECT_DOUBLE_EQ(*mirror, 7.0);
    EXPECT_EQ(Get_Tracked_Int(&n), 7);
    const struct {
        double entered;
        int stored;
    } cases[] = {{7.6, 8}, {-2.5, -3}, {2.5, 3}, {-2.4, -2}};
    for (const auto& c : cases) {
        Set_Drop_Tracked_Ints(0);
        *mirror = c.entered;
        Leave_Input_Page(0);
        EXPECT_EQ(n, c.stored) << c.entered;
    }
    Set_Tracked_Int(&n, 11);
    EXPECT_DOUBLE_EQ(*mirror, 11.0);
    // With the drop switch on, committing removes the record.
    Set_Drop_Tracked_Ints(1);
    Leave_Input_Page(0);
    EXPECT_EQ(Get_Tracked_Int(&n), UNTRACKED_INT);
    // A limited whole number is clamped when the page is built.
    int k = 40;
    Put_Limited_Int_Field(10, 40, &k, 3, 0, 20, 1);
    EXPECT_EQ(k, 20);
}

TEST_F(SheetFields, DensityIsClampedWhileEditing)
{
    double rho = 1000.0;
    int enable = 1;
    EXPECT_EQ(Put_Density_Field(10, 20, &rho, &enable), 79);
    const SHEET_ITEM* item = Sheet_Slot(sheet)->last;
    ASSERT_EQ(item->kind, SHEET_ITEM_NUMBER);
    EXPECT_EQ(item->active, &enable);
    ASSERT_NE(item->change, nullptr);
    const struct {
        double entered, kept;
    } cases[] = {{300.0, 500.0}, {2500.0, 2200.0}, {1800.0, 1800.0}};
    for (const auto& c : cases) {
        rho = c.entered;
        item->change(0, &rho);
        EXPECT_DOUBLE_EQ(rho, c.kept);
    }
}

TEST_F(SheetFields, PaddedTextStaysInItsBuffer)
{
    const struct {
        const char* text;
        int size, c;
        const char* result;
    } cases[] = {
        {"ab", 16, 5, "ab   "},
        {"abcdefg", 16, 5, "abcde"},
        {"ab", 4, 5, "ab "},   // a buffer of 4 bytes takes 3 characters
        {"", 8, 0, ""},
    };
    for (const auto& c : cases) {
        char buffer[16] = {};
        std::memset(buffer, 'Z', sizeof buffer);
        std::strcpy(buffer, c.text);
        Put_Padded_Text_Field(10, 20, buffer, c.size, c.c, 1);
        EXPECT_STREQ(buffer, c.result) << c.text << " " << c.size;
        for (int i = c.size; i < 16; ++i) {
            if (i > static_cast<int>(std::strlen(c.text))) {
                EXPECT_EQ(buffer[i], 'Z') << "written past the buffer at " << i;
            }
        }
    }
    // The limited field pads to max(length, c) and limits the edit to c.
    char name[32] = "HEA";
    EXPECT_EQ(Put_Limited_Text_Field(10, 40, name, sizeof name, 10, 6, 1), 8 * 6 + 19);
    EXPECT_STREQ(name, "HEA       ");
    EXPECT_EQ(Sheet_Slot(sheet)->last->y2, 6);
}

TEST_F(SheetFields, FullTablesShowWithoutScaling)
{
    static double values[TRACK_CAPACITY + 1];
    for (int i = 0; i <= TRACK_CAPACITY; ++i) {
        values[i] = 1.0;
        Put_Scaled_Number_Field(10, 20, &values[i], 10.0, 4, 1, 1);
    }
    EXPECT_EQ(Tracked_Scale_Count(), TRACK_CAPACITY);
    EXPECT_DOUBLE_EQ(values[TRACK_CAPACITY - 1], 10.0);
    EXPECT_DOUBLE_EQ(values[TRACK_CAPACITY], 1.0);
}

TEST_F(SheetFields, StatesAndWidths)
{
    double v = 1.0;
    EXPECT_EQ(Put_Number_Field(10, 20, &v, 0, 2, 1), 0);
    EXPECT_EQ(Put_Number_Field(10, 20, &v, 5, 2, 1), 55);
    // State -1: a light grey box over the field, the text lightened.
    Set_Text_Color(0x404040);
    Put_Number_Field(10, 40, &v, 5, 2, -1);
    const SHEET_ITEM* field = Sheet_Slot(sheet)->last;
    EXPECT_EQ(field->x, 17);
    EXPECT_EQ(*field->active, 0);
    // Grey 64 + 40 %: 64 * 1.4 = 89.6 -> 90 in each channel.
    EXPECT_EQ(field->colour, 0x5A5A5A);
    const SHEET_ITEM* box = Sheet_Slot(sheet)->first;
    while (box && box->kind != SHEET_ITEM_AREA)
        box = box->next;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->colour, 0xDCDCDC);
    EXPECT_EQ(box->x, 10);
    EXPECT_EQ(box->y, 27);
    EXPECT_EQ(box->x2, 64);
    EXPECT_EQ(box->y2, 45);
    int x1, y1, x2, y2, state;
    Last_Field_Rect(&x1, &y1, &x2, &y2, &state);
    EXPECT_EQ(x1, 10);
    EXPECT_EQ(y1, 27);
    EXPECT_EQ(x2, 65);
    EXPECT_EQ(y2, 45);
    EXPECT_EQ(state, -1);
    // Other states: grey and not editable.
    Put_Number_Field(10, 60, &v, 5, 2, 3);
    EXPECT_EQ(Sheet_Slot(sheet)->last->colour, 0xC6C3C6);
    // Radio buttons and check boxes: 13 without text.
    int target = 2, enable = 1;
    EXPECT_EQ(Put_Radio_Button(10, 80, "", 1, &target, &enable), 13);
    Set_Text_Font(0);
    EXPECT_EQ(Put_Radio_Button(10, 80, "ab", 2, &target, &enable), 16 + 23);
}

TEST_F(SheetFields, CheckBoxOnTheSheetColourGetsAWhiteSquare)
{
    Set_Text_Background(Nearest_RGB_Color(255, 251, 240));
    Set_Text_Font(0);
    int ticked = 1;
    EXPECT_EQ(Put_Check_Box_Label(10, 30, "ab", &ticked, 1), 16 + 23);
    const SHEET_ITEM* first = Sheet_Slot(sheet)->first;
    ASSERT_EQ(first->kind, SHEET_ITEM_AREA);
    EXPECT_EQ(first->x, 10);
    EXPECT_EQ(first->y, 20);
    EXPECT_EQ(first->x2, 20);
    EXPECT_EQ(first->y2, 30);
    EXPECT_EQ(first->colour, 0xFFFFFF);
    ASSERT_EQ(first->next->kind, SHEET_ITEM_CHECK_BOX);
    EXPECT_EQ(first->next->x, 30);
    // Another background: no square.
    Sheet_Clear(sheet);
    Set_Text_Background(0xFFFFFF);
    Put_Check_Box_Label(10, 30, "ab", &ticked, 1);
    EXPECT_EQ(Sheet_Slot(sheet)->first->kind, SHEET_ITEM_CHECK_BOX);
}

TEST_F(SheetFields, ChoiceListKeepsItsEntries)
{
    char texts[3][8] = {"C20/25", "C25/30", "C30/37"};
    int index = 5;
    Set_Text_Font(0);
    // "C20/25": 48 + 3 = 51 -> m = 51 / 8 = 6: 8 * 6 + 33.
    EXPECT_EQ(Put_Choice_List(10, 20, texts[0], nullptr, 8, 3, &index, 1), 81);
    EXPECT_EQ(index, 0);
    const SHEET_ITEM* item = Sheet_Slot(sheet)->last;
    ASSERT_EQ(item->kind, SHEET_ITEM_CHOICE);
    const SHEET_CHOICE_ENTRY* e = static_cast<const SHEET_CHOICE_ENTRY*>(item->target);
    std::strcpy(texts[1], "xx");
    EXPECT_STREQ(e[1].text, "C25/30");
    EXPECT_EQ(Put_Choice_List(10, 20, texts[0], nullptr, 1, 3, &index, 1), 0);
    EXPECT_EQ(Put_Choice_List(10, 20, texts[0], nullptr, 8, 0, &index, 1), 0);
}

} // namespace
