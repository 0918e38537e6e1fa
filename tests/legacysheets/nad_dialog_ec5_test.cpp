// The sheet of the EN 1995 annex parameters on the offscreen screen: the
// chain of sections, the national switches, the crack-factor fields and
// the strips of the table picture.

#include "tests/legacysheets/nad_sheet_fixture.h"

#include "platform/pixel.h"

#include <cstdio>

namespace {

class NadTimberSheet : public NadSheetEnv {
protected:
    EC5_PARAMETER p;
    SHEET_ITEM* Title_Box(int item) const
    {
        for (SHEET_ITEM* box : Items(SHEET_ITEM_CHECK_BOX))
            if (box->value == &ec5_dialog_expanded[item])
                return box;
        return nullptr;
    }
    SHEET_ITEM* Box(const char* text) const
    {
        for (SHEET_ITEM* box : Items(SHEET_ITEM_CHECK_BOX))
            if (std::strcmp(box->text, text) == 0)
                return box;
        return nullptr;
    }
    SHEET_ITEM* Kcr_Box() const
    {
        for (SHEET_ITEM* box : Items(SHEET_ITEM_CHECK_BOX))
            if (box->change == EC5_Kcr_Switch_Changed)
                return box;
        return nullptr;
    }
    void Click_Box(const SHEET_ITEM* box)
    {
        Screen_Script_Click(SHEET_X + box->x - 14, SHEET_Y + box->y - 4);
        Sheet_Run(sheet);
        Screen_Script_Clear();
    }
};

TEST_F(NadTimberSheet, SectionsFollowOneAnother)
{
    // Every item outside the table. The head line moves the first title to
    // 45; each section adds its height: 45 + 263 = 308, + 310 = 618,
    // + 120 = 738, + 165 = 903, + 185 = 1088, + 140 = 1228, + 160 = 1388,
    // + 65 = 1453, the basic standard's title 15 lower.
    EC5_Parameter_Dialog(sheet, &p, 1);
    ASSERT_NE(Text_Item("Parameter f\x81r alle varn-Stabwerksprogramme"), nullptr);
    struct Case {
        int item, title_y;
    } cases[] = {{1, 45}, {2, 308}, {3, 618}, {4, 738}, {5, 903}, {8, 1088}, {6, 1228}, {0, 1388}, {7, 1468}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_NE(Title_Box(c.item), nullptr);
        EXPECT_EQ(Title_Box(c.item)->y, c.title_y);
    }
    // 3 material factors + fire, 15 k_mod, 3 k_def, 6 limits, 2 k_cr,
    // 2 k_shape, the buckling factor; 12 gamma_M and 2 k_cr of the clauses.
    EXPECT_EQ(Items(SHEET_ITEM_NUMBER).size(), 4u + 15 + 3 + 6 + 2 + 2 + 1 + 12 + 2);
    EXPECT_EQ(Items(SHEET_ITEM_DRAW).size(), 9u);

    // A collapsed section keeps its bar 25 high: the sections below move up
    // by 310 - 25 = 285; its fields are gone.
    ec5_dialog_expanded[2] = 0;
    EC5_Parameter_Dialog(sheet, &p, 1);
    EXPECT_EQ(Title_Box(3)->y, 618 - 285);
    EXPECT_EQ(Title_Box(7)->y, 1468 - 285);
    EXPECT_EQ(Field_Of(&p.k_mod[0][0]), nullptr);

    // Without item 0 the first title stands at 20, no head line, no
    // buckling factor.
    Program("77", "-1\n 0 0 0 0 0 011111111 0 0 0 0");
    EC5_Parameter_Dialog(sheet, &p, 1);
    EXPECT_EQ(Title_Box(1)->y, 20);
    EXPECT_EQ(Title_Box(0), nullptr);
    EXPECT_EQ(Text_Item("Parameter f\x81r alle varn-Stabwerksprogramme"), nullptr);
    EXPECT_EQ(Field_Of(&p.ltb_glulam_factor), nullptr);
}

TEST_F(NadTimberSheet, WithoutTheNationalSwitchTheFactorsEndWithTheAccidentalOnes)
{
    Program("77", "-1\n 0 0 0 0 0 000000010 0 0 0 0");
    auto explanation_below = [&](const SHEET_ITEM* field) -> std::string {
        for (SHEET_ITEM* t : Items(SHEET_ITEM_TEXT))
            if (t->x == 206 && t->y == field->y + 18)
                return t->text;
        return "";
    };
    p.na_deutschland = 0;
    EC5_Parameter_Dialog(sheet, &p, 1);
    // Only the basic standard: its title at 20 + 15.
    ASSERT_NE(Title_Box(7), nullptr);
    EXPECT_EQ(Title_Box(7)->y, 35);
    EXPECT_EQ(Field_Of(&p.gamma_m_steel_in_connections), nullptr);
    EXPECT_EQ(Field_Of(&p.gamma_m_gypsum), nullptr);
    const SHEET_ITEM* accidental = Field_Of(&p.gamma_m_accidental);
    ASSERT_NE(accidental, nullptr);
    // The clause row below the last factor.
    const SHEET_ITEM* shear = Text_Item("6.1.7");
    ASSERT_NE(shear, nullptr);
    EXPECT_EQ(shear->y, accidental->y + 18);
    const SHEET_ITEM* kcr = Field_Of(&p.k_cr_solid_glulam);
    ASSERT_NE(kcr, nullptr);
    EXPECT_EQ(kcr->y, shear->y + 23);
    EXPECT_EQ(kcr->x, 136);
    EXPECT_EQ(Field_Of(&p.k_cr_other)->y, kcr->y + 18);
    EXPECT_EQ(Kcr_Box(), nullptr);
    EXPECT_EQ(Items(SHEET_ITEM_CHECK_BOX).size(), 2u);   // the title and NA.1

    // The national set: two more factors after the accidental one, the
    // switches on their fields, no k_cr values.
    p.na_deutschland = 1;
    EC5_Parameter_Dialog(sheet, &p, 1);
    EXPECT_EQ(Field_Of(&p.gamma_m_steel_in_connections)->y, Field_Of(&p.gamma_m_accidental)->y + 18);
    EXPECT_EQ(explanation_below(Field_Of(&p.gamma_m_steel_in_connections)), "Gipskarton, etc.");
    EXPECT_EQ(Field_Of(&p.k_cr_solid_glulam), nullptr);
    struct Case {
        const char* text;
        const int* field;
    } cases[] = {{"Tabelle NA.1 anwenden", &p.use_table_na1},
                 {"Tabelle NA.4 anwenden", &p.use_table_na4},
                 {"Tabelle NA.15 anwenden", &p.use_table_na15},
                 {"NA.11 anwenden", &p.use_na11},
                 {"Gewindestangen nach NA-DE", &p.allow_threaded_rods},
                 {"Biegedrillknicken nach NA-DE", &p.ltb_na_de},
                 {"Vereinfachtes Verfahren nach NA-DE", &p.simplified_fasteners_na_de},
                 {"NA.20 anwenden", &p.reduce_wall_capacity_na20},
                 {"NA.21 anwenden", &p.increase_sill_bearing_na21},
                 {"NA.8.1.6 anwenden", &p.reduce_tension_na816},
                 {"NA.8.6 (NA.7) anwenden", &p.enlarge_holes_na7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SHEET_ITEM* box = Box(c.text);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->value, c.field);
        EXPECT_EQ(box->x, 62);
    }
    EXPECT_NE(Kcr_Box(), nullptr);
}

TEST_F(NadTimberSheet, CrackFactorSwitchStoresTheMode)
{
    Program("77", "-1\n 0 0 0 0 0 000000010 0 0 0 0");
    p.na_deutschland = 1;
    p.k_cr_rule = 1;
    EC5_Parameter_Dialog(sheet, &p, 1);
    const SHEET_ITEM* box = Kcr_Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(*box->value, 0);
    Click_Box(box);
    EXPECT_EQ(p.k_cr_rule, 2);
    Click_Box(box);
    EXPECT_EQ(p.k_cr_rule, 1);
    // A set of mode 2 shows the box ticked; a read-only build takes no
    // click.
    p.k_cr_rule = 2;
    EC5_Parameter_Dialog(sheet, &p, 0);
    EXPECT_EQ(*Kcr_Box()->value, 1);
    Click_Box(Kcr_Box());
    EXPECT_EQ(p.k_cr_rule, 2);
}

TEST_F(NadTimberSheet, ReadOnlyBuildDisablesEveryFieldAndTheCrackFactors)
{
    // The k_cr fields of the crack-factor table only in an editable build
    // of mode 1; every other field, box and button follows the build.
    struct Case {
        int editable, mode, kcr;
    } cases[] = {{1, 1, 1}, {1, 2, 0}, {0, 1, 0}, {0, 2, 0}};
    Program("77", "-1\n 0 0 0 0 0 000001000 0 0 0 0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editable * 10 + c.mode);
        p.k_cr_rule = c.mode;
        p.k_cr_solid_glulam = 0.67;
        EC5_Parameter_Dialog(sheet, &p, c.editable);
        EXPECT_EQ(*Field_Of(&p.k_cr_solid_glulam)->active, c.kcr);
        EXPECT_EQ(*Field_Of(&p.k_cr_other)->active, c.kcr);
        const std::vector<SHEET_ITEM*> radios = Items(SHEET_ITEM_RADIO);
        ASSERT_EQ(radios.size(), 2u);
        for (const SHEET_ITEM* r : radios) {
            EXPECT_EQ(r->value, &p.k_cr_rule);
            EXPECT_EQ(*r->active, c.editable);
        }
        Type_Into(Field_Of(&p.k_cr_solid_glulam), "0.5");
        EXPECT_DOUBLE_EQ(p.k_cr_solid_glulam, c.kcr ? 0.5 : 0.67);
    }
    // All sections read-only: no field, box or button but the titles is
    // enabled.
    ::unsetenv("NUV_APPLICATION_NUMBER");
    Reset_Application_Table();
    p.na_deutschland = 1;
    p.k_cr_rule = 1;
    EC5_Parameter_Dialog(sheet, &p, 0);
    for (int kind : {SHEET_ITEM_NUMBER, SHEET_ITEM_CHECK_BOX, SHEET_ITEM_RADIO})
        for (const SHEET_ITEM* item : Items(kind)) {
            bool title = false;
            for (const int& flag : ec5_dialog_expanded)
                title = title || item->value == &flag;
            EXPECT_EQ(*item->active, title ? 1 : 0);
        }
}

TEST_F(NadTimberSheet, TableStripsOfThePicture)
{
    // Strip n: the rows top ... top + height, columns 0 ... width, drawn at
    // the item's corner with the same size.
    struct Case {
        int n;
        const char* call;
    } cases[] = {{0, ""},
                 {10, ""},
                 {-1, ""},
                 {1, "0 0 368 130 16 40 384 170"},
                 {5, "0 418 368 541 16 40 384 163"},
                 {6, "0 540 376 697 16 40 392 197"},
                 {9, "0 940 376 1049 16 40 392 149"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        Px_Record_Clear();
        int n = c.n;
        EC5_Draw_Table_Image(16, 40, 410, 180, &n);
        const std::vector<std::string>& calls = Px_Recorded();
        if (!*c.call) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], std::string("pxDrawPartialTransparentDIB \"NAD\\EC5TravoNads.bmp\" ") + c.call);
    }
    Px_Record_Clear();
    EC5_Draw_Table_Image(16, 40, 410, 180, nullptr);
    EXPECT_TRUE(Px_Recorded().empty());
}

TEST_F(NadTimberSheet, NothingWithoutASetOrASheet)
{
    EC5_Parameter_Dialog(sheet, nullptr, 1);
    EXPECT_EQ(Sheet_Slot(sheet)->first, nullptr);
    EC5_Parameter_Dialog(20, &p, 1);
    EC5_Parameter_Dialog(-1, &p, 1);
    EXPECT_EQ(Sheet_Slot(sheet)->first, nullptr);
}

}  // namespace
