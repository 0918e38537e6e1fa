#include "legacysheets/hinweise.h"

#include "core/ttool.h"
#include "import/korvamel.h"
#include "platform/pixel.h"

#include "tests/legacysheets/label_sheet_fixture.h"

#include <QImage>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The pages on a sheet whose pictures come from the example's program
// folder; EXEC names a folder of our own, with or without the selection
// tool.
class HintPages : public LabelSheet {
protected:
    void SetUp() override
    {
        LabelSheet::SetUp();
        Reset_Hint_Page();
        exec = fs::temp_directory_path() / ("karn07_hinweise_" + std::to_string(::getpid()));
        fs::remove_all(exec);
        fs::create_directories(exec);
        fs::create_directory_symlink(fs::path(KARN07_SOURCE_DIR) / "examples" / "knoten1" / "EXEC" / "7r-krn07",
                                     exec / "7r-krn07");
        const char* old = std::getenv("EXEC");
        had_exec = old != nullptr;
        old_exec = old ? old : "";
        ::setenv("EXEC", exec.c_str(), 1);
        Sheet_Text_Begin(sheet);
    }
    void TearDown() override
    {
        if (had_exec)
            ::setenv("EXEC", old_exec.c_str(), 1);
        else
            ::unsetenv("EXEC");
        fs::remove_all(exec);
        Reset_Hint_Page();
        LabelSheet::TearDown();
    }
    void Install_Tool()
    {
        std::ofstream(NUV_Program_Path(exec.c_str(), KORVAMEL_PROGRAMM)) << "#!/bin/sh\n";
    }
    void Save(const char* name)
    {
        Sheet_Layout(sheet);
        Sheet_Redraw(sheet);
        if (const char* folder = std::getenv("KARN07_SNAPSHOTS"))
            Screen_Image_Copy().save(QString(folder) + "/" + name, "PNG");
    }
    fs::path exec;
    bool had_exec = false;
    std::string old_exec;
};

TEST_F(HintPages, CountsTheSwitchedOffHintsAndSwitchesThemOnAgain)
{
    struct Case {
        const char* what;
        HINT_SWITCHES switches;
        const char* verb;
        const char* count;
        const char* comment;
        int enabled;
    } cases[] = {
        {"all on", {{1, 1, 1, 1}}, "ist", "keiner", "0 Hinweis wieder aktivieren", 0},
        {"one off", {{1, 0, 1, 1}}, "ist", "einer", "1 Hinweis wieder aktivieren", 1},
        {"two off", {{0, 1, 0, 1}}, "sind", "zwei", "2 Hinweise wieder aktivieren", 1},
        {"all off", {{0, 0, 0, 0}}, "sind", "vier", "4 Hinweise wieder aktivieren", 1},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rebuild();
        Hint_Reactivation_Page(sheet, &c.switches, 500);
        const std::string first = std::string("Von insgesamt vier m\x94glichen Programmhinweisen ") + c.verb;
        EXPECT_NE(Text(first.c_str()), nullptr);
        const SHEET_ITEM* count = Text(c.count);
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->colour, Nearest_RGB_Color(0, 95, 0));
        EXPECT_NE(Text("deaktiviert."), nullptr);
        const std::vector<const SHEET_ITEM*> buttons = Items(SHEET_ITEM_BUTTON);
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_STREQ(buttons[0]->second_text, c.comment);
        EXPECT_STREQ(buttons[0]->text, "but_hinweise_reaktivieren.bmp");
        EXPECT_EQ(buttons[0]->x, (500 - 212) / 2);
        EXPECT_EQ(buttons[0]->y, 130);
        ASSERT_NE(buttons[0]->active, nullptr);
        EXPECT_EQ(*buttons[0]->active, c.enabled);
        EXPECT_EQ(buttons[0]->value, Hint_Reactivation_Click());
        EXPECT_EQ(buttons[0]->font, 1);   // the value a click stores
    }

    // A click on the button (the sheet stores 1) switches all four on at
    // the next build.
    HINT_SWITCHES one_off{{1, 1, 0, 1}};
    Rebuild();
    Hint_Reactivation_Page(sheet, &one_off, 500);
    Save("hinweise_einer.png");
    *Hint_Reactivation_Click() = 1;
    Rebuild();
    Hint_Reactivation_Page(sheet, &one_off, 500);
    for (int s : one_off.shown)
        EXPECT_EQ(s, 1);
    EXPECT_NE(Text("keiner"), nullptr);
    EXPECT_EQ(*Hint_Reactivation_Click(), 0);
}

TEST_F(HintPages, EnvironmentImportNeedsTheSelectionTool)
{
    int target = 0, enable = 1;
    // Without the tool: no logo, "7R-" in grey, the button disabled.
    const int w = Put_Environment_Import_Button(10, 60, nullptr, 3, &target, &enable);
    const SHEET_ITEM* prefix = Text("7R-");
    ASSERT_NE(prefix, nullptr);
    EXPECT_EQ(prefix->colour, Disabled_Text_Colour());
    EXPECT_TRUE(Items(SHEET_ITEM_BITMAP).empty());
    ASSERT_EQ(Items(SHEET_ITEM_BUTTON).size(), 1u);
    const SHEET_ITEM* button = Items(SHEET_ITEM_BUTTON)[0];
    ASSERT_NE(button->active, nullptr);
    EXPECT_EQ(*button->active, 0);
    EXPECT_EQ(button->y, 60 - 23);
    EXPECT_EQ(button->x2 - button->x, 51);
    EXPECT_EQ(button->y2 - button->y, 33);
    EXPECT_EQ(w, button->x2 + 3 - 10);
    EXPECT_NE(Text("Lagergr\x94\xE1" "en importieren aus "), nullptr);
    EXPECT_NE(Text("Programmen ..."), nullptr);

    // With the tool: the logo after the text, the button on the caller's
    // enable; an enable of 0 still disables it.
    Install_Tool();
    Rebuild();
    const int w2 = Put_Environment_Import_Button(10, 60, "Werte aus ", 3, &target, &enable);
    EXPECT_EQ(Text("7R-"), nullptr);
    const std::vector<const SHEET_ITEM*> logo = Items(SHEET_ITEM_BITMAP);
    ASSERT_EQ(logo.size(), 1u);
    EXPECT_STREQ(logo[0]->text, FAMILY_LOGO_FILE);
    EXPECT_EQ(logo[0]->y, 48);
    EXPECT_EQ(logo[0]->x2 - logo[0]->x, 55);
    button = Items(SHEET_ITEM_BUTTON)[0];
    EXPECT_EQ(button->active, &enable);
    EXPECT_EQ(button->x, logo[0]->x2 + Text_Width_With_Font("Programmen ...", LABEL_FONT) + 3);
    EXPECT_EQ(w2, button->x2 + 3 - 10);
    Save("import_mit_werkzeug.png");
    Rebuild();
    int off = 0;
    Put_Environment_Import_Button(10, 60, nullptr, 3, &target, &off);
    EXPECT_NE(Text("7R-"), nullptr);
    EXPECT_EQ(*Items(SHEET_ITEM_BUTTON)[0]->active, 0);
}

TEST_F(HintPages, LoadCaseButtons)
{
    int target = 0, enable = 1, off = 0;
    const int w = Put_Delete_Load_Cases_Button(10, 20, "Alle l\x94schen", 5, &target, &enable);
    const SHEET_ITEM* text = Text(".... alle Lastkollektive l\x94schen");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->x, 61);
    EXPECT_EQ(text->y, 32);
    EXPECT_EQ(w, Text_Width_With_Font(".... alle Lastkollektive l\x94schen", LABEL_FONT));
    Put_Ascii_Import_Button(10, 100, nullptr, 6, &target, &off);
    const SHEET_ITEM* ascii = Text("Lastkollektive importieren aus Datei ...");
    ASSERT_NE(ascii, nullptr);
    EXPECT_EQ(ascii->colour, Disabled_Text_Colour());
    Put_Explorer_Button(300, 20, 7, &target, &enable);
    struct Case {
        int row, width, height, y;
        int transparent;
        const char* comment;
    } cases[] = {
        {36, 51, 36, 20, Nearest_RGB_Color(198, 222, 228), "Alle l\x94schen"},
        {76, 51, 36, 84, Nearest_RGB_Color(255, 255, 255), "Werte aus ASCII-Datei\nimportieren"},
        {250, 38, 38, 20, Nearest_RGB_Color(255, 251, 240), "Aufruf Eplorer um Datei zu finden"},
    };
    const std::vector<const SHEET_ITEM*> buttons = Items(SHEET_ITEM_BUTTON);
    ASSERT_EQ(buttons.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[i]->aux, cases[i].row);
        EXPECT_EQ(buttons[i]->x2 - buttons[i]->x, cases[i].width);
        EXPECT_EQ(buttons[i]->y2 - buttons[i]->y, cases[i].height);
        EXPECT_EQ(buttons[i]->y, cases[i].y);
        EXPECT_EQ(buttons[i]->extra, cases[i].transparent);
        EXPECT_STREQ(buttons[i]->second_text, cases[i].comment);
    }
    EXPECT_EQ(buttons[1]->active, &off);
    Save("lastknoepfe.png");
}

TEST(FactorTables, ColumnsFollowEachOther)
{
    FACTOR_TABLE table;
    FACTOR_COLUMN* columns = nullptr;
    Init_Factor_List(&table, 2, &columns);
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(table.count, 2);
    EXPECT_EQ(columns[1].x, 68);
    EXPECT_STREQ(columns[0].description, "Welcher Faktor ?");
    EXPECT_STREQ(columns[0].symbol, "???");
    EXPECT_STREQ(columns[0].unit, "???");
    EXPECT_EQ(table.minimum_right, -1);
    // 8 + 2 * (63 + 5) = 144.
    EXPECT_EQ(Factor_Table_Width(&table), 144);
    table.left = 10;
    const FACTOR_COLUMN* c = Add_Factor_Column(&table, "Teilsicherheitsbeiwert", "\xC0", "M", "", 2, 80, 10);
    ASSERT_NE(c, nullptr);
    // After the two columns: 10 + 8 + 136 = 154; then + 90.
    EXPECT_EQ(c->x, 154);
    EXPECT_EQ(table.count, 3);
    EXPECT_EQ(Factor_Table_Width(&table), 244);
    // A description longer than its 100 bytes is cut, not written past.
    const std::string longer(150, 'x');
    c = Add_Factor_Column(&table, longer.c_str(), "k", "mod", "", 2, 63, 5);
    EXPECT_EQ(std::strlen(c->description), 99u);
    Free_Factor_List(&table);
    EXPECT_EQ(table.count, 0);
    EXPECT_EQ(table.columns, nullptr);
    EXPECT_EQ(Factor_Table_Width(&table), 18);
}

class FactorHeader : public LabelSheet {};

TEST_F(FactorHeader, HeaderLinesAndLegend)
{
    Sheet_Text_Begin(sheet);
    FACTOR_TABLE table;
    Init_Factor_Table(&table, 0);
    Add_Factor_Column(&table, "Modifikationsbeiwert", "k", "mod", "", 2, 63, 5);
    Add_Factor_Column(&table, "", "\xC0", "M", "", 2, 63, 5);
    table.minimum_right = 400;
    // Without unit lines the symbols stand at y - 16; the line at y - 9
    // reaches the table's minimum right end.
    Put_Factor_Header_Of_Table(20, 100, &table);
    std::vector<const SHEET_ITEM*> texts = Items(SHEET_ITEM_TEXT);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0]->text, std::string("k"));
    EXPECT_EQ(texts[0]->x2, 1);   // bold
    const std::vector<const SHEET_ITEM*> lines = Items(SHEET_ITEM_LINE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->x, 20);
    EXPECT_EQ(lines[0]->x2, 400);
    EXPECT_EQ(lines[0]->y, 91);

    // The legend: only columns with a description, the description at
    // max(50, 8 * 1 + 6 * 3 + 5) = 50 right of the symbol.
    Sheet_Clear(sheet);
    Sheet_Text_Begin(sheet);
    Put_Factor_Legend(20, 200, table.count, table.columns);
    texts = Items(SHEET_ITEM_TEXT);
    const SHEET_ITEM* description = nullptr;
    for (const SHEET_ITEM* t : texts)
        if (std::strcmp(t->text, "Modifikationsbeiwert") == 0)
            description = t;
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->x, 70);
    EXPECT_EQ(texts[0]->colour, Nearest_RGB_Color(128, 128, 128));
    for (const SHEET_ITEM* t : texts)
        EXPECT_EQ(t->y <= 204, true) << t->text;   // one row only
    Free_Factor_List(&table);
}

// The pictures are drawn by scripts/seiten_bilder.py; the shipped copies
// are its output.
TEST(PagePictures, TheShippedPicturesAreTheScriptsDrawings)
{
    const fs::path out = fs::temp_directory_path() / ("karn07_seiten_bilder_" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string command = "python3 '" + std::string(KARN07_SOURCE_DIR) + "/scripts/seiten_bilder.py' '" +
                                out.string() + "' > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        GTEST_SKIP() << "python3 not available";
    auto bytes = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    struct Case {
        const char* name;
        int width, height;
    } cases[] = {
        {"tools/bemop_fcd.bmp", 220, 192},
        {"tools/bemop_fyk.bmp", 216, 141},
        {"SniGrImportButton.bmp", 4 * 51, 76 + 36},
        {"deskbuts.bmp", 4 * 38, 250 + 38},
        {"but_hinweise_reaktivieren.bmp", 4 * 212, 21},
        {"7R-Familie.bmp", 55, 14},
    };
    const fs::path source(KARN07_SOURCE_DIR);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string drawn = bytes(out / c.name);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(bytes(source / "data" / "bitmaps" / c.name), drawn);
        EXPECT_EQ(bytes(source / "examples" / "knoten1" / "EXEC" / "7r-krn07" / c.name), drawn);
        const QImage picture(QString::fromStdString((out / c.name).string()));
        EXPECT_EQ(picture.width(), c.width);
        EXPECT_EQ(picture.height(), c.height);
    }
    fs::remove_all(out);
}

}  // namespace
