// The sheet of the EN 1990 load factors on the offscreen screen: which
// factors stand where, the offset of the bridge part, read-only builds and
// collapsed parts.

#include "tests/legacysheets/nad_sheet_fixture.h"

#include "annex/nadparam.h"

namespace {

class NadLoadFactorSheet : public NadSheetEnv {
protected:
    EC0_PARAMETER p;
    void SetUp() override
    {
        NadSheetEnv::SetUp();
        Init_EC0_Parameters(&p);
    }
    SHEET_ITEM* Box_Of(const int* flag) const
    {
        for (SHEET_ITEM* item : Items(SHEET_ITEM_CHECK_BOX))
            if (item->value == flag)
                return item;
        return nullptr;
    }
    // 1 when a field stands at (x, y).
    bool Field_At(int x, int y) const
    {
        for (SHEET_ITEM* item : Items(SHEET_ITEM_NUMBER))
            if (item->x == x && item->y == y)
                return true;
        return false;
    }
};

TEST_F(NadLoadFactorSheet, BuildingTablesLeaveTheSeismicAccidentalRowEmpty)
{
    Program("77", "-1\n 10 0 0 0 0 0 0 0 0 0");
    EC0_Parameter_Dialog(sheet, &p, 1);
    // 5 + 6 + 6 + 5 pairs of gamma and 12 x 4 psi: 44 + 48 fields.
    EXPECT_EQ(Items(SHEET_ITEM_NUMBER).size(), 92u);
    ASSERT_EQ(Items(SHEET_ITEM_BITMAP).size(), 1u);
    EXPECT_STREQ(Items(SHEET_ITEM_BITMAP)[0]->text, "NAD\\NAD-Kbws.bmp");
    // Seismic rows from 613, 22 apart: row 5 (613 + 110 = 723) is empty,
    // the earthquake A6 stands at 613 + 132 = 745.
    EXPECT_FALSE(Field_At(262, 723));
    ASSERT_NE(Field_Of(&p.bld_gamma_seismic[6][0]), nullptr);
    EXPECT_EQ(Field_Of(&p.bld_gamma_seismic[6][0])->y, 745);
    EXPECT_EQ(Field_Of(&p.bld_gamma_seismic[6][1])->x, 321);
    EXPECT_EQ(Field_Of(&p.bld_gamma_seismic[5][0]), nullptr);
    EXPECT_EQ(Field_Of(&p.bld_gamma_accidental[5][1])->y, 369 + 110);
    EXPECT_EQ(Field_Of(&p.bld_gamma_persistent[5][0]), nullptr);
    // Combination rows: an empty row before row 3 and before row 6.
    struct Case {
        int row, column, x, y;
    } cases[] = {{0, 0, 231, 1113},
                 {2, 3, 381, 1113 + 44},
                 {3, 0, 231, 1113 + 22 * 4},
                 {5, 1, 281, 1113 + 22 * 6},
                 {6, 2, 331, 1113 + 22 * 8},
                 {11, 3, 381, 1113 + 22 * 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row * 10 + c.column);
        const SHEET_ITEM* f = Field_Of(&p.bld_psi[c.row][c.column]);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->x, c.x);
        EXPECT_EQ(f->y, c.y);
        EXPECT_STREQ(f->text, "%4.2f");
    }
    EXPECT_STREQ(Field_Of(&p.bld_gamma_sls[4][1])->text, "%5.2f");
}

TEST_F(NadLoadFactorSheet, BridgePartStandsBelowTheBuildingPart)
{
    // The bridge part's title line is 28 + B and its first factor 123 + B:
    // B 0 without the building part, 30 below its bar, 1541 below its
    // picture.
    struct Case {
        const char* nads;
        int building_expanded;
        int b;
    } cases[] = {{"-1\n 01 0 0 0 0 0 0 0 0 0", 1, 0}, {"-1\n 11 0 0 0 0 0 0 0 0 0", 0, 30}, {"", 1, 1541}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b);
        if (*c.nads)
            Program("77", c.nads);
        else
            ::unsetenv("NUV_APPLICATION_NUMBER");
        Reset_Application_Table();
        ec0_dialog_expanded[0] = c.building_expanded;
        EC0_Parameter_Dialog(sheet, &p, 1);
        const SHEET_ITEM* box = Box_Of(&ec0_dialog_expanded[1]);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->y, 28 + c.b);
        EXPECT_EQ(Box_Of(&ec0_dialog_expanded[0]) != nullptr, c.b != 0);
        EXPECT_EQ(Field_Of(&p.brg_gamma_persistent[0][0])->y, 123 + c.b);
        EXPECT_EQ(Field_Of(&p.rail_alpha[2])->y, 3088 + c.b);
    }
}

TEST_F(NadLoadFactorSheet, BridgeTablesShowTheirOwnRows)
{
    Program("77", "-1\n 01 0 0 0 0 0 0 0 0 0");
    EC0_Parameter_Dialog(sheet, &p, 1);
    // Four tables of 12 pairs (B0 ... B10, B12), B13 and B14 once each;
    // 14 + 7 road and foot rows of 3; 31 rail rows of 3 without three psi1
    // (LM 71, SW/0, earth pressure); 3 track values:
    // 2 (48 + 2) + 63 + (93 - 3) + 3 = 256.
    EXPECT_EQ(Items(SHEET_ITEM_NUMBER).size(), 256u);
    EXPECT_EQ(Items(SHEET_ITEM_BITMAP).size(), 7u);
    double(*const tables[4])[2] = {p.brg_gamma_persistent, p.brg_gamma_accidental, p.brg_gamma_seismic,
                                   p.brg_gamma_sls};
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Field_Of(&tables[t][11][0]), nullptr);
        EXPECT_NE(Field_Of(&tables[t][12][1]), nullptr);
        EXPECT_EQ(Field_Of(&tables[t][13][0]) != nullptr, t == 1);
        EXPECT_EQ(Field_Of(&tables[t][14][0]) != nullptr, t == 2);
    }
    EXPECT_EQ(Field_Of(&p.brg_gamma_accidental[13][1])->y, 795);
    EXPECT_EQ(Field_Of(&p.brg_gamma_seismic[14][0])->y, 1203);
    EXPECT_EQ(Field_Of(&p.brg_gamma_sls[12][0])->y, 1589);
    for (int row : {0, 1, 8}) {
        EXPECT_EQ(Field_Of(&p.rail_psi[row][1]), nullptr);
        EXPECT_NE(Field_Of(&p.rail_psi[row][2]), nullptr);
    }
    // Rail row 8 at 2314 + 176 = 2490 takes two lines; row 9 at 2530,
    // row 30 at 2530 + 21 x 22 = 2992.
    EXPECT_EQ(Field_Of(&p.rail_psi[8][0])->y, 2490);
    EXPECT_EQ(Field_Of(&p.rail_psi[9][1])->y, 2530);
    EXPECT_EQ(Field_Of(&p.rail_psi[30][2])->y, 2992);
    EXPECT_EQ(Field_Of(&p.rail_psi[30][2])->x, 331);
    EXPECT_EQ(Field_Of(&p.foot_psi[6][0])->y, 2080 + 132);
    EXPECT_EQ(Field_Of(&p.road_psi[13][2])->y, 1692 + 286);
    EXPECT_EQ(Field_Of(&p.rail_alpha[0])->x, 281);
    EXPECT_EQ(Field_Of(&p.rail_alpha[0])->y, 3044);
}

TEST_F(NadLoadFactorSheet, ReadOnlyBuildTakesNoClickButTheTitleFolds)
{
    p.bld_gamma_persistent[0][0] = 1.35;
    for (int editable : {0, 1}) {
        SCOPED_TRACE(editable);
        EC0_Parameter_Dialog(sheet, &p, editable);
        for (SHEET_ITEM* field : Items(SHEET_ITEM_NUMBER))
            ASSERT_EQ(*field->active, editable);
        Type_Into(Field_Of(&p.bld_gamma_persistent[0][0]), "1.5");
        EXPECT_DOUBLE_EQ(p.bld_gamma_persistent[0][0], editable ? 1.5 : 1.35);
        p.bld_gamma_persistent[0][0] = 1.35;
    }
    // The title of the building part folds it also in a read-only build; the
    // sheet changes at the next build and the bridge part moves up to
    // B = 30.
    EC0_Parameter_Dialog(sheet, &p, 0);
    int width = 0, expanded = 0, folded = 0;
    Sheet_Get_Extent(sheet, &width, &expanded);
    Screen_Script_Click(SHEET_X + 35 + 20, SHEET_Y + 28 - 3);
    EXPECT_EQ(Sheet_Run(sheet), 1);
    Screen_Script_Clear();
    EXPECT_EQ(ec0_dialog_expanded[0], 0);
    EXPECT_NE(Field_Of(&p.bld_psi[0][0]), nullptr);
    EC0_Parameter_Dialog(sheet, &p, 0);
    EXPECT_EQ(Field_Of(&p.bld_psi[0][0]), nullptr);
    EXPECT_EQ(Field_Of(&p.brg_gamma_persistent[0][0])->y, 123 + 30);
    Sheet_Get_Extent(sheet, &width, &folded);
    EXPECT_EQ(expanded - folded, 1541 - 30);
}

TEST_F(NadLoadFactorSheet, NothingWithoutASetOrASheet)
{
    EC0_Parameter_Dialog(sheet, nullptr, 1);
    EXPECT_EQ(Sheet_Slot(sheet)->first, nullptr);
    EC0_Parameter_Dialog(20, &p, 1);
    EC0_Parameter_Dialog(-1, &p, 1);
    EC0_Parameter_Dialog(sheet + 1, &p, 1);
    EXPECT_EQ(Sheet_Slot(sheet)->first, nullptr);
}

}  // namespace
