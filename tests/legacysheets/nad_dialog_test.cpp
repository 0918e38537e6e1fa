// The annex parameter sheets of EN 1996-1-1 and EN 1999-1-1 on the offscreen
// screen: read-only builds, collapsed sections, the rows of the current
// program.

#include "tests/legacysheets/nad_sheet_fixture.h"

#include "annex/nad.h"

namespace {

using NadDialog = NadSheetEnv;

TEST_F(NadDialog, MasonryRowsOfTheProgram)
{
    // Without an item list: the accidental and seismic factors only for the
    // programs 94 and 100.
    struct Case {
        const char* number;
        size_t fields;
    } cases[] = {{"94", 4}, {"100", 4}, {"95", 2}};
    EC6_PARAMETER p;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        Program(c.number, "64");
        EC6_Parameter_Dialog(sheet, &p, 1);
        const std::vector<SHEET_ITEM*> fields = Items(SHEET_ITEM_NUMBER);
        ASSERT_EQ(fields.size(), c.fields);
        EXPECT_EQ(fields.front()->number, &p.gamma_m);
        EXPECT_EQ(fields.back()->number, &p.gamma_m_sls);
    }
}

TEST_F(NadDialog, ReadOnlyBuildShowsTheValuesButTakesNoClick)
{
    EC6_PARAMETER p;
    p.gamma_m = 1.5;
    for (int editable : {0, 1}) {
        SCOPED_TRACE(editable);
        EC6_Parameter_Dialog(sheet, &p, editable);
        const std::vector<SHEET_ITEM*> fields = Items(SHEET_ITEM_NUMBER);
        ASSERT_EQ(fields.size(), 4u);
        for (SHEET_ITEM* field : fields)
            EXPECT_EQ(*field->active, editable);
        // A click on the first field and a new value.
        Screen_Script_Click(SHEET_X + fields[0]->x + 10, SHEET_Y + fields[0]->y - 3);
        Screen_Script_Text("1.7");
        Screen_Script_Key(KEY_ENTER);
        Sheet_Run(sheet);
        Screen_Script_Clear();
        EXPECT_DOUBLE_EQ(p.gamma_m, editable ? 1.7 : 1.5);
        p.gamma_m = 1.5;
    }
}

TEST_F(NadDialog, ACollapsedSectionShowsOnlyItsBar)
{
    EC6_PARAMETER p;
    EC6_Parameter_Dialog(sheet, &p, 0);
    int width = 0, expanded = 0, collapsed = 0;
    Sheet_Get_Extent(sheet, &width, &expanded);
    // The title is a check box that works in a read-only build too; the
    // sheet changes at the next build.
    const std::vector<SHEET_ITEM*> boxes = Items(SHEET_ITEM_CHECK_BOX);
    ASSERT_EQ(boxes.size(), 1u);
    Screen_Script_Click(SHEET_X + 26 + 20, SHEET_Y + 20 - 3);
    EXPECT_EQ(Sheet_Run(sheet), 1);
    EXPECT_EQ(ec6_dialog_expanded, 0);
    EXPECT_EQ(Items(SHEET_ITEM_NUMBER).size(), 4u);
    EC6_Parameter_Dialog(sheet, &p, 0);
    EXPECT_TRUE(Items(SHEET_ITEM_NUMBER).empty());
    Sheet_Get_Extent(sheet, &width, &collapsed);
    EXPECT_LT(collapsed, 40);
    EXPECT_GT(expanded, 200);
}

TEST_F(NadDialog, AluminiumKeepsTheConstantWithoutItems)
{
    EC9_PARAMETER p;
    // Outside the table every row is shown: 3 member factors, C, 6 joints.
    EC9_Parameter_Dialog(sheet, &p, 1);
    std::vector<SHEET_ITEM*> fields = Items(SHEET_ITEM_NUMBER);
    ASSERT_EQ(fields.size(), 10u);
    EXPECT_EQ(fields[3]->number, &p.c_6_15);
    EXPECT_EQ(fields[9]->number, &p.gamma_mp_ser);
    // A program without EN 1999 items: no factor rows, the constant stays;
    // joints (item 2) without item 0 stay hidden.
    Program("77", "-1\n 0 0 0 0 0 0 0 0 0 001");
    EC9_Parameter_Dialog(sheet, &p, 1);
    fields = Items(SHEET_ITEM_NUMBER);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]->number, &p.c_6_15);
}

TEST_F(NadDialog, NothingWithoutASetOrASheet)
{
    EC6_Parameter_Dialog(sheet, nullptr, 1);
    EC9_Parameter_Dialog(sheet, nullptr, 1);
    EXPECT_EQ(Sheet_Slot(sheet)->first, nullptr);
    EC6_PARAMETER p;
    EC6_Parameter_Dialog(20, &p, 1);
    EC6_Parameter_Dialog(-1, &p, 1);
}

TEST_F(NadDialog, PictureOfTheMasonrySheet)
{
    EC6_PARAMETER p;
    Program("94", "64");
    EC6_Parameter_Dialog(sheet, &p, 1);
    Sheet_Redraw(sheet);
    const QImage shown = Screen_Image_Copy();
    ASSERT_FALSE(shown.isNull());
    if (const char* path = std::getenv("KARN07_NAD_DIALOG_PNG"))
        shown.save(path, "PNG");
    // The title bar's colour RGB(205, 254, 244) right of the title, the
    // row shading RGB(234, 255, 251) in the explanation column.
    EXPECT_EQ(shown.pixel(SHEET_X + 360, SHEET_Y + 12) & 0xFFFFFFu, 0xCDFEF4u);
    EXPECT_EQ(shown.pixel(SHEET_X + 379, SHEET_Y + 140) & 0xFFFFFFu, 0xEAFFFBu);

    EC9_PARAMETER q;
    EC9_Parameter_Dialog(sheet, &q, 0);
    Sheet_Redraw(sheet);
    if (const char* path = std::getenv("KARN07_NAD_DIALOG9_PNG"))
        Screen_Image_Copy().save(path, "PNG");
}

TEST_F(NadDialog, SteelPartsContinueTheSheetFromTheirPosition)
{
    EC3_PARAMETER set;
    Init_EC3_Parameters(&set);
    Sheet_Clear(sheet);
    int y = 20;
    // Outside the table every part is shown; only EN 1993-1-8 starts
    // expanded: four title boxes, its six factors.
    const int end = EC3_8_Parameter_Dialog(sheet, &y, &set.ec3_8, 1);
    EXPECT_EQ(end, y);
    EXPECT_GT(y, 20);
    EXPECT_EQ(Items(SHEET_ITEM_CHECK_BOX).size(), 4u);
    EXPECT_EQ(Items(SHEET_ITEM_NUMBER).size(), 6u);
    EXPECT_TRUE(Items(SHEET_ITEM_RADIO).empty());
    Sheet_Layout(sheet);

    // All expanded: + eta, four gamma_Mf, gamma_M,ser; the shear-lag note
    // radio buttons store 2 or 3.
    for (int& flag : ec3_8_dialog_expanded)
        flag = 1;
    Sheet_Clear(sheet);
    int y2 = 20;
    EC3_8_Parameter_Dialog(sheet, &y2, &set.ec3_8, 1);
    EXPECT_GT(y2, y);
    EXPECT_EQ(Items(SHEET_ITEM_NUMBER).size(), 12u);
    const std::vector<SHEET_ITEM*> radios = Items(SHEET_ITEM_RADIO);
    ASSERT_EQ(radios.size(), 2u);
    EXPECT_EQ(radios[0]->value, &set.ec3_8.shear_lag_note);
    Sheet_Layout(sheet);
    Sheet_Redraw(sheet);
    if (const char* path = std::getenv("KARN07_NAD_DIALOG3_PNG"))
        Screen_Image_Copy().save(path, "PNG");
    // Note 3 is set; a click on the button "2" stores 2.
    ASSERT_EQ(set.ec3_8.shear_lag_note, 3);
    Screen_Script_Click(SHEET_X + radios[0]->x + 4, SHEET_Y + radios[0]->y - 4);
    Sheet_Run(sheet);
    Screen_Script_Clear();
    EXPECT_EQ(set.ec3_8.shear_lag_note, 2);

    // Program 34 takes EN 1993 items 0 and 4: no part of this dialog.
    Program("34", "8");
    Sheet_Clear(sheet);
    int y3 = 20;
    EXPECT_EQ(EC3_8_Parameter_Dialog(sheet, &y3, &set.ec3_8, 1), 20);
    EXPECT_EQ(Sheet_Slot(sheet)->first, nullptr);
}

TEST_F(NadDialog, SteelSheetOfBothHalves)
{
    EC3_PARAMETER set;
    Init_EC3_Parameters(&set);
    EC3_1_PARAMETER& p = set.ec3_1;
    auto field_of = [&](const double* number) -> SHEET_ITEM* {
        for (SHEET_ITEM* item : Items(SHEET_ITEM_NUMBER))
            if (item->number == number)
                return item;
        return nullptr;
    };
    auto has_text = [&](const char* text) {
        for (SHEET_ITEM* item : Items(SHEET_ITEM_TEXT))
            if (std::string(item->text) == text)
                return true;
        return false;
    };
    // f given: f editable, the k_c choice and k_c not; without f the choice
    // is editable and k_c only when it is not taken from Table 6.6.
    struct Case {
        int editable, use_f, kc_table;
        int f, choice, kc;
    } cases[] = {{1, 1, 0, 1, 0, 0}, {1, 0, 1, 0, 1, 0}, {1, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editable * 100 + c.use_f * 10 + c.kc_table);
        p.use_factor_f = c.use_f;
        p.kc_from_table_6_6 = c.kc_table;
        Sheet_Clear(sheet);
        int y = 20;
        EC3_1_Parameter_Dialog(sheet, &y, &p, c.editable);
        EC3_8_Parameter_Dialog(sheet, &y, &set.ec3_8, c.editable);
        Sheet_Layout(sheet);
        ASSERT_NE(field_of(&p.factor_f), nullptr);
        EXPECT_EQ(*field_of(&p.factor_f)->active, c.f);
        EXPECT_EQ(*field_of(&p.kc)->active, c.kc);
        EXPECT_EQ(*field_of(&p.gamma_m0)->active, c.editable);
        const std::vector<SHEET_ITEM*> radios = Items(SHEET_ITEM_RADIO);
        ASSERT_FALSE(radios.empty());
        EXPECT_EQ(*radios[0]->active, c.choice);
        EXPECT_TRUE(has_text("6.1"));
        EXPECT_GT(y, 400);
    }
    Sheet_Redraw(sheet);
    if (const char* path = std::getenv("KARN07_NAD_DIALOG31_PNG"))
        Screen_Image_Copy().save(path, "PNG");

    // Neither item 0 nor item 5: no clause 6.1 at all.
    Program("77", "-1\n 0 0 0 00000000001 0 0 0 0 0 0");
    Sheet_Clear(sheet);
    int y = 20;
    EC3_1_Parameter_Dialog(sheet, &y, &p, 1);
    EXPECT_FALSE(has_text("6.1"));
    EXPECT_TRUE(has_text("5.3.2"));
    EXPECT_EQ(field_of(&p.gamma_m0), nullptr);
}

}  // namespace
