// The whole EN 1993 sheet and the operations of the modules that do
// nothing.

#include "tests/legacysheets/nad_sheet_fixture.h"

namespace {

class NadSteelSheet : public NadSheetEnv {
protected:
    // The title check boxes of the parts ("EN 199..."), in order.
    std::vector<SHEET_ITEM*> Part_Titles() const
    {
        std::vector<SHEET_ITEM*> titles;
        for (SHEET_ITEM* item : Items(SHEET_ITEM_CHECK_BOX))
            if (item->text && std::strncmp(item->text, "EN 199", 6) == 0)
                titles.push_back(item);
        return titles;
    }
};

TEST_F(NadSteelSheet, SheetOfBothPartsFromTwentyIsLaidOut)
{
    EC3_PARAMETER set;
    Init_EC3_Parameters(&set);
    // Outside the application table every part is shown; all expanded.
    for (int& flag : ec3_1_dialog_expanded)
        flag = 1;
    for (int& flag : ec3_8_dialog_expanded)
        flag = 1;
    // The sheet is cleared first: an old item goes.
    Sheet_Add_Text(sheet, 5, 5, "alt", NAD_DIALOG_FONT_NORMAL, 0, 0);
    Draw_EC3_Parameter_Sheet(sheet, &set, 1);
    EXPECT_EQ(Text_Item("alt"), nullptr);

    // The EN 1993-1-1 dialog from y = 20, then the EN 1993-1-8 dialog
    // below it: the titles in that order, each part's fields bound to the
    // set that was handed in, in the order of the dialogs.
    const std::vector<SHEET_ITEM*> titles = Part_Titles();
    const std::vector<std::string> expected_titles = {
        "EN 1993-1-1 (Eurocode 3, Grundnorm)",  "EN 1993-1-2 (Eurocode 3, Brandfall)",
        "EN 1993-1-8 (Eurocode 3, Anschl\x81sse)", "EN 1993-1-5 (Eurocode 3, Plattenbeulen)",
        "EN 1993-1-9 (Eurocode 3, Erm\x81" "dung)", "EN 1993-6 (Eurocode 3, Kranbahnen)"};
    ASSERT_EQ(titles.size(), expected_titles.size());
    for (size_t k = 0; k < titles.size(); ++k) {
        EXPECT_EQ(titles[k]->text, expected_titles[k]);
        EXPECT_EQ(titles[k]->x, 26) << k;
    }
    // First title at b = 20; its bar from (4, b - 13) = (4, 7) to
    // (382, b + 6) = (382, 26).
    EXPECT_EQ(titles[0]->y, 20);
    const std::vector<SHEET_ITEM*> areas = Items(SHEET_ITEM_AREA);
    ASSERT_FALSE(areas.empty());
    EXPECT_EQ(std::vector<int>({areas[0]->x, areas[0]->y, areas[0]->x2, areas[0]->y2}),
              std::vector<int>({4, 7, 382, 26}));

    EC3_1_PARAMETER& a = set.ec3_1;
    EC3_8_PARAMETER& j = set.ec3_8;
    std::vector<const double*> expected_fields;
    for (int k = 0; k < 5; ++k) {
        expected_fields.push_back(&a.e0_elastic[k]);
        expected_fields.push_back(&a.e0_plastic[k]);
    }
    for (const double* f : {&a.gamma_m0, &a.gamma_m1, &a.gamma_m2, &a.gamma_m0_acc, &a.gamma_m1_acc,
                            &a.gamma_m2_acc, &a.lambda_lt0, &a.beta_lt, &a.factor_f, &a.kc, &a.gamma_m_fi,
                            &j.gamma_m3, &j.gamma_m3_ser, &j.gamma_m4, &j.gamma_m6_ser, &j.gamma_m7, &j.gamma_m5,
                            &j.eta, &j.gamma_mf[0][0], &j.gamma_mf[1][0], &j.gamma_mf[0][1], &j.gamma_mf[1][1],
                            &j.gamma_m_ser_crane})
        expected_fields.push_back(f);
    std::vector<const double*> fields;
    for (const SHEET_ITEM* item : Items(SHEET_ITEM_NUMBER))
        fields.push_back(item->number);
    EXPECT_EQ(fields, expected_fields);

    // EN 1993-1-8 continues where EN 1993-1-1 ended: the row of gamma_M,fi
    // ends 18 below its field, the next bar starts 7 lower and its title
    // stands 13 below the bar's top: 18 + 7 + 13 = 38 below gamma_M,fi.
    const SHEET_ITEM* fire = Field_Of(&a.gamma_m_fi);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(titles[2]->y, fire->y + 38);
    // Its six factors at x 136, one row of 18 each.
    const double* joints[] = {&j.gamma_m3, &j.gamma_m3_ser, &j.gamma_m4, &j.gamma_m6_ser, &j.gamma_m7, &j.gamma_m5};
    const SHEET_ITEM* first = Field_Of(joints[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->y, titles[2]->y);
    for (int k = 0; k < 6; ++k) {
        const SHEET_ITEM* field = Field_Of(joints[k]);
        ASSERT_NE(field, nullptr) << k;
        EXPECT_EQ(field->x, 136) << k;
        EXPECT_EQ(field->y, first->y + 18 * k) << k;
    }

    // Laid out: the area of the property sheet knows the content's height,
    // so that it scrolls to the end of it.
    int width = 0, height = 0, dx = 0, dy = 0;
    Sheet_Get_Extent(sheet, &width, &height);
    ASSERT_GT(height, SHEET_H);
    Set_Scrollable_Area_PS(Sheet_Slot(sheet)->area, 0, 100000);
    Inquire_Scrollable_Area_PS(Sheet_Slot(sheet)->area, &dx, &dy);
    EXPECT_GT(dy, 0);
    EXPECT_LT(dy, height);

    // A null set or a sheet that does not exist leaves the sheet as it is.
    const SHEET_ITEM* before = Sheet_Slot(sheet)->first;
    Draw_EC3_Parameter_Sheet(sheet, nullptr, 1);
    Draw_EC3_Parameter_Sheet(-1, &set, 1);
    EXPECT_EQ(Sheet_Slot(sheet)->first, before);
    EXPECT_EQ(Items(SHEET_ITEM_NUMBER).size(), expected_fields.size());

    // Read only: the values are shown, no field takes input.
    Draw_EC3_Parameter_Sheet(sheet, &set, 0);
    ASSERT_EQ(Items(SHEET_ITEM_NUMBER).size(), expected_fields.size());
    for (const SHEET_ITEM* item : Items(SHEET_ITEM_NUMBER))
        EXPECT_FALSE(item->active && *item->active) << *item->number;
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
