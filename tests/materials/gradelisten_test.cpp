// The grade lists of the older input pages: steel, aluminium and timber
// grades into a string list of the environment's property sheets.

#include "materials/alguete.h"
#include "materials/holzklassen.h"
#include "materials/stahlguete.h"
#include "platform/propsheet.h"
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Filler = int (*)(int, const int*, int, int);

class GradeLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        Screen_Reset();
        Screen_Script_Clear();
        PS_Reset();
        ps = Define_Prop_Sheet(100, 100, 400, 400, 1, 1, "Liste", 10, 0);
        ASSERT_GT(ps, 0);
        list = Add_Stringlist_to_PS(120, 150, 380, 350, &selected, 5);
        ASSERT_GT(list, 0);
    }
    void TearDown() override
    {
        Screen_Script_Clear();
        PS_Reset();
        Screen_Reset();
    }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < Stringlist_Count_of_PS(list); ++i) {
            int colour = -1;
            const char* text = Stringlist_Text_of_PS(list, i, &colour);
            EXPECT_EQ(colour, BLACK_CI) << i;
            out.push_back(text ? text : "(null)");
        }
        return out;
    }
    int ps = 0;
    int list = 0;
    int selected = 0;
};

}  // namespace

TEST_F(GradeLists, EveryCodeIsAddedAndTheLastMatchOfTheKeyFound)
{
    const int steel[] = {5, 0x10005, 7, 44, 5};
    const int alu[] = {0, 12, 13, 17};
    const int timber[] = {1005, 2006, 1012, 7002};
    struct Case {
        const char* name;
        Filler fill;
        const int* codes;
        int count;
        int key;
        int position;
        std::vector<std::string> entries;
    } cases[] = {
        // 5 stands first and last: the last one is the position; an index
        // that names nothing keeps its fallback text.
        {"Stahl", Fill_Steel_Grade_List, steel, 5, 5, 4,
         {"S235 (St37)", "S235", "S355 (St52)", "?????", "S235 (St37)"}},
        {"Stahl ohne Treffer", Fill_Steel_Grade_List, steel, 3, 27, 0, {"S235 (St37)", "S235", "S355 (St52)"}},
        {"Aluminium", Fill_Alu_Grade_List, alu, 4, 13, 2, {"3004", "5005", "5005/5005A", "5052"}},
        // A code outside all groups is shown as C14.
        {"Holz", Fill_Timber_Class_List, timber, 4, 7002, 3, {"C24 (S10)", "D18", "C14", "GL24h"}},
        {"Holz nur eine", Fill_Timber_Class_List, timber, 1, 1005, 0, {"C24 (S10)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear_Stringlist_of_PS(list);
        EXPECT_EQ(c.fill(list, c.codes, c.count, c.key), c.position);
        EXPECT_EQ(Entries(), c.entries);
    }
}

TEST_F(GradeLists, WithoutCodesNothingIsAdded)
{
    const int codes[] = {5, 7};
    for (Filler fill : {Fill_Steel_Grade_List, Fill_Alu_Grade_List, Fill_Timber_Class_List}) {
        Clear_Stringlist_of_PS(list);
        EXPECT_EQ(fill(list, nullptr, 2, 5), 0);
        EXPECT_EQ(fill(list, codes, 0, 5), 0);
        EXPECT_EQ(fill(list, codes, -3, 5), 0);
        EXPECT_EQ(Stringlist_Count_of_PS(list), 0);
        // A handle that is no string list takes nothing and breaks nothing.
        EXPECT_EQ(fill(0, codes, 2, 7), 1);
        EXPECT_EQ(fill(ps + 1000, codes, 2, 7), 1);
        EXPECT_EQ(Stringlist_Count_of_PS(list), 0);
    }
}

TEST_F(GradeLists, TheStringListTakesAClickOnAnEntry)
{
    const int codes[] = {5, 7, 0x10007};
    Fill_Steel_Grade_List(list, codes, 3, 7);
    Activate_Prop_Sheet(ps);
    // Rows of 16 pixels from y 152: the third entry at 152 + 2 * 16 + 8.
    Screen_Script_Click(200, 192);
    EXPECT_EQ(Edit_Prop_Sheet(ps), 5);
    EXPECT_EQ(selected, 2);
    Screen_Script_Clear();
    // Below the last entry nothing is chosen.
    selected = 0;
    Screen_Script_Click(200, 300);
    Screen_Script_Key(KEY_ESC);
    Edit_Prop_Sheet(ps);
    EXPECT_EQ(selected, 0);
    Screen_Script_Clear();
    EXPECT_EQ(Stringlist_Text_of_PS(list, 3, nullptr), nullptr);
    EXPECT_EQ(Stringlist_Text_of_PS(list, -1, nullptr), nullptr);
}
