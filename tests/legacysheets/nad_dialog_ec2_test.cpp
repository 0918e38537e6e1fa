// The EN 1992 annex parameter sheet on the offscreen screen: the rows of the
// current program, the function switches and their formula pictures, the
// German rules, read-only builds and the fire and bridge sections.

#include "tests/legacysheets/golden_picture.h"
#include "tests/legacysheets/nad_sheet_fixture.h"
#include "tests/legacysheets/nadbilder_fixture.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

class NadDialogEc2 : public NadSheetEnv {
protected:
    void SetUp() override
    {
        NadSheetEnv::SetUp();
        EC2_Dialog_Reset();
    }
    std::vector<SHEET_ITEM*> Radios_Of(const int* target) const
    {
        std::vector<SHEET_ITEM*> found;
        for (SHEET_ITEM* item : Items(SHEET_ITEM_RADIO))
            if (item->value == target)
                found.push_back(item);
        return found;
    }
    void Click(const SHEET_ITEM* radio)
    {
        Screen_Script_Click(SHEET_X + radio->x - 14, SHEET_Y + radio->y - 4);
        Sheet_Run(sheet);
        Screen_Script_Clear();
    }
};

// The frame of a number field as the sheet draws it: 7 left and right of
// the value's text, 13 above and 5 below its line.
QRect Field_Frame(const SHEET_ITEM* field)
{
    char text[64];
    std::snprintf(text, sizeof text, field->text, *field->number);
    int w = Sheet_Text_Width(text, field->font);
    w += w & 1;
    return QRect(QPoint(field->x - 7, field->y - 13), QPoint(field->x + w + 7, field->y + 5));
}

TEST_F(NadDialogEc2, EveryFieldAndFormulaStandsInItsCell)
{
    bool ok = false;
    const std::map<std::string, NADBILDER_PICTURE> pictures = Nadbilder_Cells(&ok);
    ASSERT_TRUE(ok);
    // Outside the table every row is shown; the fire section expanded too.
    ec2_dialog_expanded[1] = 1;
    EC2_PARAMETER p;
    EC2_Parameter_Dialog(sheet, &p, 1);
    const std::vector<SHEET_ITEM*> fields = Items(SHEET_ITEM_NUMBER);
    ASSERT_GT(fields.size(), 100u);
    // A field's cell is its line of the parameter column: between the
    // shaded clause column (to x 56, the frame's left edge may lie on its
    // last pixel) and the explanation column (from x 200), and between the
    // lines above and below: the frames of two fields share at most an
    // edge.
    auto inner = [](const QRect& r) { return r.adjusted(0, 0, -1, -1); };
    for (size_t i = 0; i < fields.size(); ++i) {
        const QRect frame = Field_Frame(fields[i]);
        SCOPED_TRACE(std::to_string(fields[i]->x) + "," + std::to_string(fields[i]->y));
        EXPECT_GE(frame.left(), 55);
        EXPECT_LT(frame.right(), 200);
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(inner(frame).intersects(inner(Field_Frame(fields[j]))));
    }
    // The explanations end inside their column (x 206 to 382).
    for (SHEET_ITEM* text : Items(SHEET_ITEM_TEXT)) {
        if (text->x >= 200) {
            EXPECT_LE(text->x + Sheet_Text_Width(text->text, text->font), 382) << text->text;
        }
    }
    // Each formula stands in the explanation column of the row of its
    // switch "= Funktion von x" (the line from 13 above to 5 below the
    // button's text line), at the size the picture tool draws it.
    const std::vector<SHEET_ITEM*> bitmaps = Items(SHEET_ITEM_BITMAP);
    ASSERT_EQ(bitmaps.size(), 19u);
    std::vector<int> function_rows;
    for (SHEET_ITEM* radio : Items(SHEET_ITEM_RADIO))
        if (std::strcmp(radio->text, "= Funktion von x") == 0)
            function_rows.push_back(radio->y);
    ASSERT_EQ(function_rows.size(), bitmaps.size());
    for (size_t k = 0; k < bitmaps.size(); ++k) {
        const SHEET_ITEM* b = bitmaps[k];
        std::string file = b->text;
        ASSERT_EQ(file.rfind("NAD\\", 0), 0u) << file;
        file = file.substr(4);
        SCOPED_TRACE(file);
        ASSERT_EQ(pictures.count(file), 1u);
        const NADBILDER_PICTURE& picture = pictures.at(file);
        EXPECT_EQ(b->x2 - b->x + 1, picture.width);
        EXPECT_EQ(b->y2 - b->y + 1, picture.height);
        const int line = function_rows[k];
        EXPECT_TRUE(QRect(QPoint(200, line - 13), QPoint(382, line + 5)).contains(QRect(QPoint(b->x, b->y), QPoint(b->x2, b->y2))));
    }
}

TEST_F(NadDialogEc2, FunctionSwitchesStoreOneOrTwo)
{
    // A program with the EN 1992 items 7 (5.5), 10, 11 (shear and torsion)
    // and 30 (buildings): k2 stands near the sheet's top.
    std::string items(33, '0');
    for (int k : {7, 10, 11, 30})
        items[k] = '1';
    Program("77", "-1\n 0 0 " + items + " 0 0 0 0 0 0 0");
    EC2_PARAMETER p;
    p.form_k2 = 2;
    p.form_nu = 2;
    for (int editable : {1, 0}) {
        SCOPED_TRACE(editable);
        EC2_Parameter_Dialog(sheet, &p, editable);
        const std::vector<SHEET_ITEM*> k2 = Radios_Of(&p.form_k2);
        ASSERT_EQ(k2.size(), 2u);
        EXPECT_EQ(k2[0]->aux, 1);
        EXPECT_EQ(k2[1]->aux, 2);
        ASSERT_LT(k2[1]->y, SHEET_H - 20);
        // The torsion row shows the shear row's switch and never edits it.
        const std::vector<SHEET_ITEM*> nu = Radios_Of(&p.form_nu);
        ASSERT_EQ(nu.size(), 4u);
        EXPECT_EQ(*nu[0]->active, editable);
        EXPECT_EQ(*nu[2]->active, 0);
        EXPECT_EQ(*nu[3]->active, 0);
        Click(k2[0]);
        EXPECT_EQ(p.form_k2, editable ? 1 : 2);
        EC2_Parameter_Dialog(sheet, &p, editable);
        Click(Radios_Of(&p.form_k2)[1]);
        EXPECT_EQ(p.form_k2, 2);
    }
}

TEST_F(NadDialogEc2, GermanRulesNameTheAnnexInsteadOfAField)
{
    EC2_PARAMETER p;
    const double* named[] = {&p.lambda_lim, &p.k_p, &p.as_min_beam, &p.rho_w_min, &p.as_min_column,
                             &p.as_vmin_wall};
    ec2_dialog_expanded[1] = 1;
    for (int national : {0, 1}) {
        SCOPED_TRACE(national);
        p.annex_version = national;
        EC2_Parameter_Dialog(sheet, &p, 1);
        for (const double* value : named)
            EXPECT_EQ(Field_Of(value) == nullptr, national == 1);
        EXPECT_EQ(Text_Item("s. NA-DE") != nullptr, national == 1);
        EXPECT_EQ(Radios_Of(&p.form_lambda_lim).size(), national ? 0u : 2u);
        // gamma_M,fi never changes here; k and k_m not under the German
        // rules.
        ASSERT_NE(Field_Of(&p.gamma_m_fi), nullptr);
        EXPECT_EQ(*Field_Of(&p.gamma_m_fi)->active, 0);
        EXPECT_EQ(*Field_Of(&p.k_high_strength)->active, 1 - national);
        EXPECT_EQ(*Field_Of(&p.k_m)->active, 1 - national);
        // The bridges' column minimum keeps its field.
        EXPECT_NE(Field_Of(&p.brg_as_min_column), nullptr);
    }
}

TEST_F(NadDialogEc2, ReadOnlyBuildNamesTheTablesAndTakesNoValue)
{
    EC2_PARAMETER p;
    for (int editable : {1, 0}) {
        SCOPED_TRACE(editable);
        EC2_Parameter_Dialog(sheet, &p, editable);
        for (SHEET_ITEM* field : Items(SHEET_ITEM_NUMBER)) {
            if (field->number != &p.gamma_m_fi) {
                EXPECT_EQ(*field->active, editable);
            }
        }
        EXPECT_EQ(Text_Item("f\x81r die Anforderungsklasse S4") != nullptr, editable == 0);
        EXPECT_EQ(Text_Item("(vgl. Tabelle 4.4N)") != nullptr, editable == 0);
        EXPECT_EQ(Text_Item("(vgl. Tabelle 7.4N)") != nullptr, editable == 0);
        // A click on gamma_c and a new value.
        const SHEET_ITEM* gamma_c = Field_Of(&p.gamma_c[0]);
        ASSERT_NE(gamma_c, nullptr);
        Screen_Script_Click(SHEET_X + gamma_c->x + 10, SHEET_Y + gamma_c->y - 3);
        Screen_Script_Text("1.7");
        Screen_Script_Key(KEY_ENTER);
        Sheet_Run(sheet);
        Screen_Script_Clear();
        EXPECT_DOUBLE_EQ(p.gamma_c[0], editable ? 1.7 : 1.5);
        p.gamma_c[0] = 1.5;
    }
}

TEST_F(NadDialogEc2, RowsOfTheProgram)
{
    EC2_PARAMETER p;
    // Program 114 designs bridges only: item 30 clear, the gamma rows edit
    // the bridge factors, no EN 1992-1-2, the bridge section with its four
    // items (2, 3, 10, 17 of those set).
    Program("114", "4");
    EC2_Parameter_Dialog(sheet, &p, 1);
    EXPECT_EQ(Field_Of(&p.gamma_c[0]), nullptr);
    EXPECT_NE(Field_Of(&p.gamma_c_2[0]), nullptr);
    EXPECT_NE(Field_Of(&p.gamma_s_2[3]), nullptr);
    EXPECT_NE(Field_Of(&p.r_sup_pre), nullptr);
    EXPECT_EQ(Field_Of(&p.alpha_cc), nullptr);
    EXPECT_NE(Field_Of(&p.brg_alpha_cc), nullptr);
    EXPECT_NE(Field_Of(&p.brg_k1_fatigue), nullptr);
    EXPECT_EQ(Field_Of(&p.gamma_m_fi), nullptr);
    EXPECT_EQ(Items(SHEET_ITEM_CHECK_BOX).size(), 2u);

    // Program 56: buildings without fatigue factors; item 26 the walls.
    Program("56", "4");
    EC2_Parameter_Dialog(sheet, &p, 1);
    EXPECT_NE(Field_Of(&p.gamma_c[3]), nullptr);
    EXPECT_NE(Field_Of(&p.as_vmin_wall), nullptr);
    EXPECT_EQ(Field_Of(&p.as_min_beam), nullptr);
    EXPECT_EQ(Field_Of(&p.brg_alpha_cc), nullptr);
    EXPECT_EQ(Items(SHEET_ITEM_CHECK_BOX).size(), 1u);

    // A list that gives items 0 and 31 only: item 30 stays clear, so the
    // gamma rows edit the bridge factors.
    std::string items(33, '0');
    items[0] = items[31] = '1';
    Program("78", "-1\n 0 0 " + items + " 0 0 0 0 0 0 0");
    EC2_Parameter_Dialog(sheet, &p, 1);
    EXPECT_EQ(Field_Of(&p.gamma_c[0]), nullptr);
    EXPECT_NE(Field_Of(&p.gamma_c_2[0]), nullptr);
    EXPECT_NE(Field_Of(&p.r_inf_post), nullptr);
}

TEST_F(NadDialogEc2, ACollapsedBuildingSectionMovesTheOthersUp)
{
    EC2_PARAMETER p;
    ec2_dialog_expanded[0] = 0;
    EC2_Parameter_Dialog(sheet, &p, 1);
    // Only the three bars: the first at 20, each next one 6 + 20 below the
    // one before (the fire section is collapsed as well).
    const std::vector<SHEET_ITEM*> boxes = Items(SHEET_ITEM_CHECK_BOX);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0]->y, 20);
    EXPECT_EQ(boxes[1]->y, 46);
    EXPECT_EQ(boxes[2]->y, 72);
    EXPECT_EQ(Field_Of(&p.gamma_c[0]), nullptr);
    EXPECT_NE(Field_Of(&p.brg_alpha_cc), nullptr);
}

TEST_F(NadDialogEc2, FireSectionStartsCollapsedAndOpensAtTheNextBuild)
{
    EC2_PARAMETER p;
    EC2_Parameter_Dialog(sheet, &p, 1);
    const std::vector<SHEET_ITEM*> boxes = Items(SHEET_ITEM_CHECK_BOX);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(Field_Of(&p.gamma_m_fi), nullptr);
    int width = 0, before = 0, after = 0;
    Sheet_Get_Extent(sheet, &width, &before);
    EXPECT_EQ(boxes[1]->value, &ec2_dialog_expanded[1]);
    *boxes[1]->value = 1;
    EXPECT_EQ(Field_Of(&p.gamma_m_fi), nullptr);
    EC2_Parameter_Dialog(sheet, &p, 1);
    EXPECT_NE(Field_Of(&p.gamma_m_fi), nullptr);
    Sheet_Get_Extent(sheet, &width, &after);
    EXPECT_GT(after, before);
    // The steel class and the concrete class are radio buttons.
    const std::vector<SHEET_ITEM*> classes = Radios_Of(&p.high_strength_class);
    ASSERT_EQ(classes.size(), 3u);
    EXPECT_EQ(classes[2]->aux, 3);
    EXPECT_EQ(Radios_Of(&p.steel_class_fire).size(), 2u);
    EXPECT_EQ(Radios_Of(&p.conductivity_mode).size(), 2u);
}

TEST_F(NadDialogEc2, NothingWithoutASetOrASheet)
{
    EC2_Parameter_Dialog(sheet, nullptr, 1);
    EXPECT_EQ(Sheet_Slot(sheet)->first, nullptr);
    EC2_PARAMETER p;
    EC2_Parameter_Dialog(20, &p, 1);
    EC2_Parameter_Dialog(-1, &p, 1);
}

// The EN 1992-1-1 section of program 94 (partial factors, alpha, the
// slenderness limit, crack spacing, the column and wall minima as formulas,
// lightweight concrete) as the offscreen screen shows it. The golden picture
// was looked at by hand; KARN07_WRITE_GOLDEN writes it anew.
TEST_F(NadDialogEc2, PictureOfTheBuildingSection)
{
    Program("94", "4");
    EC2_PARAMETER p;
    EC2_Parameter_Dialog(sheet, &p, 1);
    Sheet_Redraw(sheet);
    const QImage shown = Screen_Image_Copy().copy(SHEET_X, SHEET_Y, 400, SHEET_H);
    Compare_Golden(shown, "ec2_hochbau.png");
}

}  // namespace
