// The whole EN 1993 sheet and the operations of the modules that do
// nothing.

#include "tests/legacysheets/nad_sheet_fixture.h"

namespace {

class NadSteelSheet : public NadSheetEnv {
protected:
    // Kind, corner and target of every item, in order.
    std::vector<std::string> Picture_Of_Items() const
    {
        std::vector<std::string> rows;
        for (SHEET_ITEM* item = Sheet_Slot(sheet)->first; item; item = item->next)
            rows.push_back(std::to_string(item->kind) + " " + std::to_string(item->x) + " " + std::to_string(item->y) +
                           " " + std::to_string(item->x2) + " " + std::to_string(item->y2) + " " +
                           std::to_string(reinterpret_cast<std::uintptr_t>(item->number)) + " " +
                           std::to_string(reinterpret_cast<std::uintptr_t>(item->value)) + " " +
                           (item->text ? item->text : ""));
        return rows;
    }
};

TEST_F(NadSteelSheet, SheetOfBothPartsFromTwentyIsLaidOut)
{
    EC3_PARAMETER set;
    Init_EC3_Parameters(&set);
    for (int& flag : ec3_8_dialog_expanded)
        flag = 1;
    // By hand: both parts from y = 20 on a cleared sheet.
    int y = 20;
    EC3_1_Parameter_Dialog(sheet, &y, &set.ec3_1, 1);
    EC3_8_Parameter_Dialog(sheet, &y, &set.ec3_8, 1);
    const std::vector<std::string> expected = Picture_Of_Items();
    ASSERT_GT(expected.size(), 50u);

    // The sheet is cleared first: an old item goes.
    Sheet_Clear(sheet);
    Sheet_Add_Text(sheet, 5, 5, "alt", NAD_DIALOG_FONT_NORMAL, 0, 0);
    Draw_EC3_Parameter_Sheet(sheet, &set, 1);
    EXPECT_EQ(Picture_Of_Items(), expected);
    // Laid out: the area of the property sheet knows the content's height,
    // so that it scrolls to the end of it.
    int width = 0, height = 0, dx = 0, dy = 0;
    Sheet_Get_Extent(sheet, &width, &height);
    ASSERT_GT(height, SHEET_H);
    Set_Scrollable_Area_PS(Sheet_Slot(sheet)->area, 0, 100000);
    Inquire_Scrollable_Area_PS(Sheet_Slot(sheet)->area, &dx, &dy);
    EXPECT_GT(dy, 0);
    EXPECT_LT(dy, height);

    // A null set leaves the sheet as it is.
    Draw_EC3_Parameter_Sheet(sheet, nullptr, 1);
    EXPECT_EQ(Picture_Of_Items(), expected);
    Draw_EC3_Parameter_Sheet(-1, &set, 1);
}

TEST_F(NadSteelSheet, OperationsWithoutArgumentsReturnZeroAndChangeNothing)
{
    EC5_PARAMETER timber;
    EC5_Parameter_Dialog(sheet, &timber, 1);
    const size_t before = Items(SHEET_ITEM_NUMBER).size();
    for (int (*op)() : {EC0_Dialog_Idle, EC5_Dialog_Idle, EC3_1_Dialog_Idle, EC3_8_Dialog_Idle})
        EXPECT_EQ(op(), 0);
    EXPECT_EQ(Items(SHEET_ITEM_NUMBER).size(), before);
    EXPECT_EQ(ec3_8_dialog_expanded[0], 1);
    EXPECT_EQ(ec0_dialog_expanded[0], 1);
}

}  // namespace
