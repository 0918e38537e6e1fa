#include "legacysheets/materialseiten.h"

#include "core/ttool.h"
#include "legacysheets/inputsheet.h"
#include "platform/pixel.h"

#include <QImage>

#include "tests/legacysheets/label_sheet_fixture.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct ListDeleter {
    GRADE_LIST* list;
    ~ListDeleter() { Free_Grade_List(&list); }
};

TEST(GradeLists, ConcreteListsHoldTheGroupsTheFlagsAsk)
{
    struct Case {
        int kind, flags, count;
    } cases[] = {
        {0, 0, 0},                 // short list without old grades: empty
        {0, 1, 5},                 // B15 ... B55 only
        {0, 1 | 2 | 4, 5},         // the short list ends after the old grades
        {1, 0, 15},                // the C grades
        {1, 1, 5 + 1 + 15},        // old grades, separator, C grades
        {1, 1 | 2 | 4, 5 + 1 + 15 + 1 + 11 + 1 + 1},
        {2, 4, 15 + 1 + 1},
    };
    for (const Case& c : cases) {
        ListDeleter l{New_Concrete_Grade_List(c.kind, c.flags)};
        EXPECT_EQ(l.list->count, c.count) << c.kind << " " << c.flags;
        EXPECT_EQ(l.list->text_length, CONCRETE_GRADE_TEXT);
    }
    ListDeleter l{New_Concrete_Grade_List(1, 1 | 2 | 4 | 8)};
    const GRADE_LIST* g = l.list;
    EXPECT_EQ(g->density, 1);
    struct Entry {
        int index;
        const char* text;
        int code, flags, colour;
    } entries[] = {
        {0, "B15", 0, GRADE_OLD_CONCRETE, Nearest_RGB_Color(0, 164, 0)},
        {5, "-------", -1, GRADE_SEPARATOR, Nearest_RGB_Color(234, 164, 0)},
        {6, "C12/15", 5, 0, Nearest_RGB_Color(0, 0, 0)},
        {20, "C100/115", 19, 0, Nearest_RGB_Color(0, 0, 0)},
        {22, "LC12/13", 5, GRADE_LIGHTWEIGHT, Nearest_RGB_Color(155, 126, 66)},
        {32, "LC60/66", 15, GRADE_LIGHTWEIGHT, Nearest_RGB_Color(155, 126, 66)},
        {34, "frei", 20, GRADE_FREE_CONCRETE, Nearest_RGB_Color(0, 0, 255)},
    };
    for (const Entry& e : entries) {
        EXPECT_STREQ(Grade_Entry_Text(g, e.index), e.text);
        EXPECT_EQ(g->codes[e.index], e.code) << e.text;
        EXPECT_EQ(g->flags[e.index], e.flags) << e.text;
        EXPECT_EQ(g->colours[e.index], e.colour) << e.text;
    }
}

TEST(GradeLists, SteelLists)
{
    ListDeleter s0{New_Steel_Grade_List(0)};
    EXPECT_EQ(s0.list->count, 3);
    ListDeleter s1{New_Steel_Grade_List(1)};
    ASSERT_EQ(s1.list->count, 8);
    EXPECT_STREQ(Grade_Entry_Text(s1.list, 0), "BSt 220/340");
    EXPECT_STREQ(Grade_Entry_Text(s1.list, 4), "BSt 500 (A)");
    EXPECT_STREQ(Grade_Entry_Text(s1.list, 7), "frei");
    EXPECT_EQ(s1.list->codes[7], GRADE_CODE_FREE_STEEL);
    EXPECT_EQ(s1.list->flags[7], GRADE_FREE_STEEL);
    ListDeleter s2{New_Steel_Grade_List(2)};
    EXPECT_STREQ(Grade_Entry_Text(s2.list, 4), "B500A");
    EXPECT_STREQ(Grade_Entry_Text(s2.list, 5), "B500B");
    EXPECT_EQ(s2.list->codes[5], 4);
}

// A selection on a separator stands for the entry before it; the index at
// or beyond the count gives code -1.
TEST(GradeLists, SeparatorsAndIndexesBeyondTheList)
{
    ListDeleter l{New_Concrete_Grade_List(1, 1 | 2 | 4)};
    const GRADE_LIST* g = l.list;
    struct Case {
        int index;
        int code, flags;
    } cases[] = {
        {5, 4, GRADE_OLD_CONCRETE},    // separator after B55
        {21, 19, 0},                   // separator after C100/115
        {33, 15, GRADE_LIGHTWEIGHT},   // separator after LC60/66
        {34, 20, GRADE_FREE_CONCRETE},
        {35, -1, 0},                   // at the count
        {1000, -1, 0},
        {-1, -1, 0},
    };
    for (const Case& c : cases) {
        int code = 99, flags = 99;
        Grade_Entry_Code(g, c.index, &code, &flags);
        EXPECT_EQ(code, c.code) << c.index;
        EXPECT_EQ(flags, c.flags) << c.index;
    }
    Grade_Entry_Code(g, 5, nullptr, nullptr);   // both outputs may be absent

    // A list that starts with separators: the first entry that is none.
    GRADE_LIST* lead = New_Steel_Grade_List(1);
    lead->flags[0] = lead->flags[1] = GRADE_SEPARATOR;
    lead->codes[0] = lead->codes[1] = -1;
    int code = 99;
    Grade_Entry_Code(lead, 1, &code, nullptr);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(Grade_Selection(lead, 0), 2);
    Free_Grade_List(&lead);
    EXPECT_EQ(lead, nullptr);
}

TEST(GradeLists, FindsTheFirstEntryOfACodeWithTheMask)
{
    ListDeleter l{New_Concrete_Grade_List(1, 1 | 2 | 4)};
    const GRADE_LIST* g = l.list;
    struct Case {
        int code, mask, expected;
    } cases[] = {
        {5, 0, 6},                                       // C12/15 before LC12/13
        {5, GRADE_LIGHTWEIGHT, 22},                      // LC12/13
        {0, GRADE_OLD_CONCRETE, 0},                      // B15 at index 0
        {20, GRADE_LIGHTWEIGHT, 0},                      // "frei" has no lightweight flag: none
        {20, GRADE_FREE_CONCRETE | GRADE_LIGHTWEIGHT, 34},
        {99, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Find_Grade_Entry(g, c.code, c.mask), c.expected) << c.code << " " << c.mask;
}

// ---------------------------------------------------------------------------
// Blocks and pages.

class MaterialPages : public LabelSheet {
protected:
    void SetUp() override
    {
        LabelSheet::SetUp();
        Reset_Material_Pages();
        Reset_Input_Sheets();
        Sheet_Text_Begin(sheet);
        concrete = New_Concrete_Grade_List(1, 1 | 2 | 4);
        steel = New_Steel_Grade_List(1);
        Init_Concrete_Grade_EC2(&record, 3, 0, 0);
        Init_Rebar_Grade_EC2(&rebar, 0);
    }
    void TearDown() override
    {
        Free_Grade_List(&concrete);
        Free_Grade_List(&steel);
        Screen_Script_Clear();
        Reset_Material_Pages();
        Reset_Input_Sheets();
        LabelSheet::TearDown();
    }
    GRADE_LIST* concrete = nullptr;
    GRADE_LIST* steel = nullptr;
    CONCRETE_GRADE record{};
    REBAR_GRADE rebar{};
};

TEST_F(MaterialPages, BlockHeightsFollowTheSelectedEntry)
{
    ListDeleter dense{New_Concrete_Grade_List(1, 1 | 2 | 4 | 8)};
    struct Case {
        const char* what;
        GRADE_LIST* list;
        int index;
        int link_mode;
        int height;
        size_t number_fields;
    } cases[] = {
        {"C25/30", concrete, 9, 0, 0, 0},
        {"separator after B55: B55", concrete, 5, 0, 0, 0},
        {"LC20/22: the density row", concrete, 24, 0, 23, 1},
        {"LC20/22 with the alpha row", dense.list, 24, 0, 46, 2},
        {"C25/30 with the alpha row", dense.list, 9, 0, 23, 1},
        // The embedded page from 34 px above the choice: 183 - 34 below it;
        // density, alpha, f_ck, two strains, n and E_cm.
        {"frei: the page", concrete, 34, 0, 149, 7},
        {"frei in link mode: only the link row", dense.list, 34, 1, 23, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rebuild();
        Set_Material_Link_Mode(c.link_mode);
        int index = c.index;
        EXPECT_EQ(Concrete_Grade_Block(sheet, 100, 100, &record, c.list, &index), c.height);
        EXPECT_EQ(Items(SHEET_ITEM_NUMBER).size(), c.number_fields);
    }
    Set_Material_Link_Mode(0);

    struct SteelCase {
        const char* what;
        int index, link_mode, height;
    } steel_cases[] = {
        {"BSt 500 (A)", 4, 0, 0},
        {"frei: the page", 7, 0, 107},
        {"frei in link mode", 7, 1, 23},
        {"separator before frei: BSt 500 (B)", 6, 0, 0},
    };
    for (const SteelCase& c : steel_cases) {
        SCOPED_TRACE(c.what);
        Rebuild();
        Set_Material_Link_Mode(c.link_mode);
        int index = c.index;
        EXPECT_EQ(Steel_Grade_Block(sheet, 100, 100, &rebar, steel, &index), c.height);
    }
}

TEST_F(MaterialPages, TheLinkRowIsABlueLinkThatStoresTheClick)
{
    Set_Material_Link_Mode(1);
    int index = 34;
    EXPECT_EQ(Concrete_Grade_Block(sheet, 100, 100, &record, concrete, &index), 23);
    const SHEET_ITEM* link = Text("-> Betonparameter definieren");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->colour, Nearest_RGB_Color(0, 0, 255));
    EXPECT_EQ(link->x, 25);
    EXPECT_EQ(link->y, 123);
    const std::vector<const SHEET_ITEM*> owners = Items(SHEET_ITEM_OWNER);
    ASSERT_EQ(owners.size(), 1u);
    EXPECT_EQ(owners[0]->target, Concrete_Link_Click());
    EXPECT_TRUE(Items(SHEET_ITEM_BITMAP).empty());
}

TEST_F(MaterialPages, ASeparatorSelectionIsShownAsTheEntryBefore)
{
    int index = 21;   // the separator after C100/115
    Put_Grade_Choice(10, 10, concrete, &index, 1);
    EXPECT_EQ(index, 20);
}

TEST_F(MaterialPages, GradeChoiceLabelIsGreyWhileItsChoiceIsDisabled)
{
    int index = 9;
    EXPECT_EQ(Put_Concrete_Grade_Choice(10, 20, concrete, &index), 0);
    ASSERT_NE(Text("Betong\x81te"), nullptr);
    EXPECT_EQ(Text("Betong\x81te")->colour, Nearest_RGB_Color(0, 0, 0));
    EXPECT_EQ(Text("Betong\x81te")->x2, 2);   // the soft bold style of the sheet
    Rebuild();
    Material_Page_Enables().steel_choice = 0;
    index = 4;
    Put_Steel_Grade_Choice(10, 20, steel, &index);
    ASSERT_NE(Text("Stahlg\x81te"), nullptr);
    EXPECT_EQ(Text("Stahlg\x81te")->colour, Disabled_Text_Colour());
}

// While the automatic flag is set the modulus follows f_ck at every build.
// Both fields show MN/m2 while the page is open.
TEST_F(MaterialPages, AutomaticModulusFollowsTheStrengthAtTheNextBuild)
{
    record.f_ck = 30000.0;
    record.e_automatic = 1;
    EXPECT_EQ(Concrete_Parameter_Page(sheet, 20, 0, &record), 183);
    // E_cm = alpha_i 9500 (f_ck + 8)^(1/3): f_cm 38, 9500 * 3.36198 =
    // 31938.8, alpha_i = 0.8 + 0.2 * 38 / 88 = 0.886364 -> 28309.4 MN/m2.
    EXPECT_NEAR(record.e_cm, 28309.4, 0.1);
    const std::vector<const SHEET_ITEM*> fields = Items(SHEET_ITEM_NUMBER);
    ASSERT_EQ(fields.size(), 7u);
    EXPECT_EQ(fields.back()->number, &record.e_cm);
    EXPECT_EQ(*fields.back()->active, 0);   // read-only while automatic

    record.f_ck = 40.0;   // the user types 40 MN/m2
    Rebuild();
    Concrete_Parameter_Page(sheet, 20, 0, &record);
    // f_cm 48: 9500 * 3.634241 = 34525.3, alpha_i = 0.8 + 0.2 * 48 / 88 =
    // 0.909091 -> 31386.6 MN/m2.
    EXPECT_NEAR(record.e_cm, 31386.6, 0.1);
    Leave_Input_Page(Input_Level());
    EXPECT_NEAR(record.f_ck, 40000.0, 1e-6);
    EXPECT_NEAR(record.e_cm, 31386600.0, 100.0);
    // The strains are shown as per mille of their amount and stored again.
    EXPECT_NEAR(record.eps_c2, -0.002, 1e-12);
}

TEST_F(MaterialPages, PagesShowTheirPicturesBesideTheFields)
{
    Concrete_Parameter_Page(sheet, 20, 0, &record);
    Steel_Parameter_Page(sheet, 20, 300, &rebar);
    const std::vector<const SHEET_ITEM*> pictures = Items(SHEET_ITEM_BITMAP);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_STREQ(pictures[0]->text, "tools\\bemop_fcd.bmp");
    EXPECT_EQ(pictures[0]->x, 220);
    EXPECT_EQ(pictures[0]->x2, 440);
    EXPECT_EQ(pictures[0]->y2, 192);
    EXPECT_EQ(pictures[0]->colour, Nearest_RGB_Color(239, 253, 238));
    EXPECT_STREQ(pictures[1]->text, "tools\\bemop_fyk.bmp");
    EXPECT_EQ(pictures[1]->x, 240);
    EXPECT_EQ(pictures[1]->y, 300);
    EXPECT_EQ(pictures[1]->y2, 441);
    EXPECT_EQ(Items(SHEET_ITEM_NUMBER).size(), 7u + 4u);
    EXPECT_EQ(Items(SHEET_ITEM_CHECK_BOX).size(), 1u);
    // The units in the program's code page: kg/m3, MN/m2 and per mille.
    EXPECT_NE(Text("kg/m\xFA"), nullptr);
    EXPECT_NE(Text("MN/m\xFD"), nullptr);
    EXPECT_NE(Text("\x89"), nullptr);
}

// The pages as the user sees them, with their pictures from the example's
// program folder: the picture's background is transparent, its curve drawn.
TEST_F(MaterialPages, PicturesOfThePages)
{
    const char* old = std::getenv("EXEC");
    const std::string kept = old ? old : "";
    ::setenv("EXEC", (std::string(KARN07_SOURCE_DIR) + "/examples/knoten1/EXEC").c_str(), 1);
    int index = 9, steel_index = 7;   // C25/30 and "frei"
    Concrete_Grade_Row(sheet, 20, 20, &record, concrete, &index);
    Concrete_Parameter_Page(sheet, 20, 40, &record);
    Steel_Grade_Block(sheet, 20, 290, &rebar, steel, &steel_index);
    Sheet_Layout(sheet);
    Sheet_Redraw(sheet);
    const QImage shown = Screen_Image_Copy();
    if (const char* folder = std::getenv("KARN07_SNAPSHOTS"))
        shown.save(QString(folder) + "/materialseiten.png", "PNG");
    if (old)
        ::setenv("EXEC", kept.c_str(), 1);
    else
        ::unsetenv("EXEC");
    int sx = 0, sy = 0;
    Sheet_Get_Screen_Origin(sheet, &sx, &sy);
    // The concrete picture from (220, 40): its corner shows the sheet, the
    // plateau of the curve (picture row 60) is blue.
    EXPECT_EQ(shown.pixel(sx + 222, sy + 42) & 0xFFFFFFu, static_cast<unsigned>(Sheet_Get_Color(sheet)) & 0xFFFFFFu);
    int blue = 0;
    for (int x = 130; x < 200; ++x)
        blue += (shown.pixel(sx + 220 + x, sy + 40 + 60) & 0xFFFFFFu) == 0x0000C8u ? 1 : 0;
    EXPECT_GT(blue, 50);
}

// ---------------------------------------------------------------------------
// The modal forms. The concrete form (page 440 x 220) stands around the
// screen's centre: sheet from (284, 236) to (739, 531), its page from
// (292, 277); the f_ck field of the page at (20, 0) is the number item at
// x 102, y 103 of the page; the cancel button at (289, 502), OK at
// (702, 502). The steel form (470 x 170): sheet from (269, 261) to
// (754, 506), page from (277, 302), the f_yk field at x 102, y 38 of the
// page (page at (20, 15)), OK at (717, 477).
constexpr int CONCRETE_FCK_X = 292 + 102 + 20, CONCRETE_FCK_Y = 277 + 103 - 4;
constexpr int CONCRETE_OK_X = 702 + 16, CONCRETE_OK_Y = 502 + 12;
constexpr int CONCRETE_CANCEL_X = 289 + 16, CONCRETE_CANCEL_Y = 502 + 12;
constexpr int STEEL_FYK_X = 277 + 102 + 20, STEEL_FYK_Y = 302 + 38 - 4;
constexpr int STEEL_OK_X = 717 + 16, STEEL_OK_Y = 477 + 12;

// Types into a field: Enter takes the value and opens the next field, Esc
// leaves that one unchanged.
void Type_Into(int x, int y, const char* text)
{
    Screen_Script_Click(x, y);
    Screen_Script_Text(text);
    Screen_Script_Key(KEY_ENTER);
    Screen_Script_Key(KEY_ESC);
}

TEST_F(MaterialPages, AConfirmedFormStoresTheEnteredValues)
{
    // A record without a definition starts from C25/30.
    CONCRETE_GRADE blank{};
    Screen_Script_Snapshot(1);
    Type_Into(CONCRETE_FCK_X, CONCRETE_FCK_Y, "30");
    Screen_Script_Click(CONCRETE_OK_X, CONCRETE_OK_Y);
    EXPECT_EQ(Edit_Concrete_Parameters(&blank), 1);
    if (const char* folder = std::getenv("KARN07_SNAPSHOTS"))
        Screen_Snapshot(1).save(QString(folder) + "/betonformular.png");
    EXPECT_DOUBLE_EQ(blank.f_ck, 30000.0);
    EXPECT_DOUBLE_EQ(blank.density, 2200.0);
    EXPECT_NEAR(blank.eps_c2, -0.002, 1e-12);
    // E_cm follows the entered strength: 28309.4 MN/m2 (see above).
    EXPECT_NEAR(blank.e_cm, 28309400.0, 100.0);
    EXPECT_EQ(Current_Prop_Sheet(), ps);

    REBAR_GRADE steel_blank{};
    Screen_Script_Snapshot(2);
    Type_Into(STEEL_FYK_X, STEEL_FYK_Y, "550");
    Screen_Script_Click(STEEL_OK_X, STEEL_OK_Y);
    EXPECT_EQ(Edit_Steel_Parameters(&steel_blank), 1);
    if (const char* folder = std::getenv("KARN07_SNAPSHOTS"))
        Screen_Snapshot(2).save(QString(folder) + "/stahlformular.png");
    EXPECT_DOUBLE_EQ(steel_blank.f_yk, 550000.0);
    // The rest from BSt 500 (A): f_tk 1.05 * 500 MN/m2.
    EXPECT_DOUBLE_EQ(steel_blank.f_tk, 525000.0);
    EXPECT_DOUBLE_EQ(steel_blank.e_s, 200000000.0);
}

// The form starts from the record's own values, and cancelling it leaves
// the record as it was before the call.
TEST_F(MaterialPages, ACancelledFormKeepsTheValuesFromBefore)
{
    Init_Concrete_Grade_EC2(&record, 6, 0, 0);   // C40/50
    record.density = 2100.0;
    const CONCRETE_GRADE before = record;
    Type_Into(CONCRETE_FCK_X, CONCRETE_FCK_Y, "55");
    Screen_Script_Click(CONCRETE_CANCEL_X, CONCRETE_CANCEL_Y);
    EXPECT_EQ(Edit_Concrete_Parameters(&record), 0);
    EXPECT_STREQ(record.name, before.name);
    EXPECT_EQ(record.f_ck, before.f_ck);
    EXPECT_EQ(record.density, 2100.0);
    EXPECT_EQ(record.e_cm, before.e_cm);
    EXPECT_EQ(record.eps_c2u, before.eps_c2u);
    EXPECT_EQ(record.e_automatic, before.e_automatic);

    Screen_Script_Clear();
    Screen_Script_Click(CONCRETE_OK_X, CONCRETE_OK_Y);
    EXPECT_EQ(Edit_Concrete_Parameters(&record), 1);
    EXPECT_DOUBLE_EQ(record.f_ck, 40000.0);   // not the 25000 of C25/30
    EXPECT_DOUBLE_EQ(record.density, 2100.0);

    // Without a user the form is cancelled.
    Screen_Script_Clear();
    Init_Rebar_Grade_EC2(&rebar, 1);
    rebar.f_yk = 450000.0;
    EXPECT_EQ(Edit_Steel_Parameters(&rebar), 0);
    EXPECT_DOUBLE_EQ(rebar.f_yk, 450000.0);
    EXPECT_STREQ(rebar.name, "BSt 500 (B)");
}

// In link mode a click on the link opens the form at the next build; the
// confirmed values go into the record and the click is used up.
TEST_F(MaterialPages, TheLinkOpensTheFormAtTheNextBuild)
{
    Set_Material_Link_Mode(1);
    int index = 34;
    EXPECT_EQ(Concrete_Grade_Block(sheet, 100, 100, &record, concrete, &index), 23);
    *Concrete_Link_Click() = 1;   // what the link's owner item stores
    Rebuild();
    Type_Into(CONCRETE_FCK_X, CONCRETE_FCK_Y, "35");
    Screen_Script_Click(CONCRETE_OK_X, CONCRETE_OK_Y);
    EXPECT_EQ(Concrete_Grade_Block(sheet, 100, 100, &record, concrete, &index), 23);
    EXPECT_EQ(*Concrete_Link_Click(), 0);
    EXPECT_DOUBLE_EQ(record.f_ck, 35000.0);
    EXPECT_EQ(Screen_Script_Left(), 0);
    // After the form the block goes on on its own page: the choice and the
    // link are there.
    EXPECT_EQ(Current_Text_Sheet(), sheet);
    EXPECT_EQ(Items(SHEET_ITEM_CHOICE).size(), 1u);
    EXPECT_NE(Text("-> Betonparameter definieren"), nullptr);

    int steel_index = 7;
    *Steel_Link_Click() = 1;
    Rebuild();
    Type_Into(STEEL_FYK_X, STEEL_FYK_Y, "600");
    Screen_Script_Click(STEEL_OK_X, STEEL_OK_Y);
    EXPECT_EQ(Steel_Grade_Block(sheet, 100, 100, &rebar, steel, &steel_index), 23);
    EXPECT_DOUBLE_EQ(rebar.f_yk, 600000.0);
    EXPECT_EQ(*Steel_Link_Click(), 0);
    EXPECT_EQ(Items(SHEET_ITEM_CHOICE).size(), 1u);
}

}  // namespace
