// The application table: which parameter groups and items of the annex sets
// each program of the environment uses, read from the programs' "APP*.DEF"
// files below EXEC. The printed parameter tables show only what the current
// program uses; a program that is not in the table sees everything.

#include "annex/nad.h"
#include "annex/nadapp.h"
#include "annex/nadinternal.h"

#include "core/textfile.h"
#include "core/ttool.h"
#include "platform/propsheet.h"
#include "platform/screen.h"
#include "platform/varnwin.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>


namespace {

struct NAD_APP_RECORD {
    std::string app_name;
    std::string service;
    // Item string per group; empty with has_list false for a group without.
    std::string item_lists[NAD_APP_GROUPS];
    bool has_list[NAD_APP_GROUPS] = {};
    int group_flags = 0;
    int app_number = 0;
    int has_item_lists = 0;
};

std::vector<NAD_APP_RECORD> app_table;
bool app_table_loaded = false;
int current_app_index = 0;
int current_app_selected = 0;
int current_group_flags = NAD_ALL_GROUPS;
int cached_app_number = -1;
int show_all_items = 1;

struct File_Closer {
    void operator()(FILE* f) const { std::fclose(f); }
};

// A blank-separated word of at most size - 1 characters; the rest of a
// longer word is skipped. False at the end of the file.
bool Read_Word(FILE* file, char* word, int size)
{
    int c;
    do {
        c = std::fgetc(file);
    } while (c != EOF && std::isspace(c));
    if (c == EOF)
        return false;
    int n = 0;
    while (c != EOF && !std::isspace(c)) {
        if (n < size - 1)
            word[n++] = static_cast<char>(c);
        c = std::fgetc(file);
    }
    word[n] = '\0';
    return true;
}

void Read_Application_File(const std::string& path, const char* folder_name, int app_number)
{
    std::unique_ptr<FILE, File_Closer> f(std::fopen(path.c_str(), "r"));
    if (!f)
        return;
    int nads = 0;
    if (Find_Key_Line("#NADS", f.get(), &nads) != 1 || nads == 0)
        return;
    NAD_APP_RECORD record;
    if (nads < 0) {
        // Ten words, one per group: a word such as "0" leaves the group out,
        // "1" or a longer item string takes it in.
        for (int g = 0; g < NAD_APP_GROUPS; ++g) {
            char word[QUOTED_TEXT_SIZE];
            if (!Read_Word(f.get(), word, sizeof word))
                break;
            if (std::strlen(word) > 1 || std::strcmp(word, "1") == 0) {
                record.item_lists[g] = word;
                record.has_list[g] = true;
                record.group_flags |= 1 << g;
            }
        }
        record.has_item_lists = 1;
    } else {
        record.group_flags = nads;
    }
    char text[QUOTED_TEXT_SIZE];
    if (Find_Key_Line("#NAME", f.get(), nullptr) == 1 && Read_Quoted_Name(f.get(), text) > 0)
        record.app_name = text;
    else
        record.app_name = folder_name;
    for (char& c : record.app_name)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    record.service = "Bauteil";
    if (Find_Key_Line("#SERVICE", f.get(), nullptr) == 1 && Read_Quoted_Name(f.get(), text) > 0)
        record.service = text;
    if (Find_Key_Line("#GROUP", f.get(), nullptr) == 1) {
        Skip_Line(f.get());
        if (Read_Quoted_Name(f.get(), text) > 0)
            record.service = text;
    }
    record.app_number = app_number;
    if (static_cast<int>(app_table.size()) < NAD_APP_MAX)
        app_table.push_back(std::move(record));
}

} // namespace

void Read_Application_Table()
{
    if (app_table_loaded)
        return;
    const char* exec = NUVGetEnv("EXEC");
    if (!exec)
        return;
    DOS_FIND_DATA folder;
    DOS_FIND* walk = DOSFindFirstDirectory(NUV_Path(exec, "*.*").c_str(), &folder);
    if (!walk)
        return;
    do {
        const std::string dir = NUV_Path(exec, folder.name);
        DOS_FIND_DATA file;
        DOS_FIND* files = DOSFindFirstFile(NUV_Path(dir.c_str(), "APP*.DEF").c_str(), &file);
        if (!files)
            continue;
        do {
            // The application number stands from the fourth character on,
            // at most four digits ("APP0220.DEF").
            int number = 0;
            const std::string digits = std::string(file.name).substr(3, 4);
            char* end = nullptr;
            const long v = std::strtol(digits.c_str(), &end, 10);
            if (end != digits.c_str())
                number = static_cast<int>(v);
            if (number > 0)
                Read_Application_File(NUV_Path(dir.c_str(), file.name), folder.name, number);
        } while (DOSFindNext(files, &file));
        DOSFindClose(files);
    } while (DOSFindNext(walk, &folder));
    DOSFindClose(walk);
    cached_app_number = -1;
    Current_Application_Number();
    app_table_loaded = true;
}

int Current_Application_Number()
{
    if (cached_app_number >= 0)
        return cached_app_number;
    const int number = CurOb_Application_Number();
    if (number != 0) {
        for (size_t i = 0; i < app_table.size(); ++i) {
            if (app_table[i].app_number != number)
                continue;
            current_app_index = static_cast<int>(i);
            current_app_selected = 1;
            current_group_flags = app_table[i].group_flags;
            show_all_items = 0;
            cached_app_number = number;
            return number;
        }
    }
    current_app_selected = 0;
    current_app_index = 0;
    cached_app_number = 0;
    current_group_flags = NAD_ALL_GROUPS;
    show_all_items = 1;
    return 0;
}

int NAD_Item_Is_Used(unsigned group, int item)
{
    if (!current_app_selected || group >= static_cast<unsigned>(NAD_APP_GROUPS))
        return 1;
    const NAD_APP_RECORD& record = app_table[static_cast<size_t>(current_app_index)];
    if (!record.has_list[group])
        return 1;
    const std::string& s = record.item_lists[group];
    return item >= 0 && item < static_cast<int>(s.size()) && s[static_cast<size_t>(item)] != '0' ? 1 : 0;
}

int NAD_Uses_Item_Lists()
{
    if (!current_app_selected)
        return 1;
    return app_table[static_cast<size_t>(current_app_index)].has_item_lists;
}

int NAD_Show_All_Items()
{
    return show_all_items;
}

int NAD_Current_Group_Flags()
{
    return current_group_flags;
}

void Reset_Application_Table()
{
    app_table.clear();
    app_table_loaded = false;
    current_app_index = 0;
    current_app_selected = 0;
    current_group_flags = NAD_ALL_GROUPS;
    cached_app_number = -1;
    show_all_items = 1;
}

// ---------------------------------------------------------------------------
// The sheet "Darstellungsoptionen": for which program the parameter tables
// are shown.

namespace {

const char* const DISPLAY_BUTTONS = "NAD\\Buttons.bmp";
// The two pictures of the buttons file: rows 435 ("abbrechen") and 458
// ("ok"), 50 x 20, the normal state in the second column.
constexpr int DISPLAY_BUTTON_W = 50, DISPLAY_BUTTON_H = 20;
constexpr int DISPLAY_CANCEL_ROW = 435, DISPLAY_OK_ROW = 458;
constexpr int DISPLAY_CANCEL = 1, DISPLAY_OK = 2, DISPLAY_BREAK = 9;

bool display_centre_set = false;
int display_centre_x = 0, display_centre_y = 0;

// A text button that takes its face from the buttons file where the file
// has it (what is drawn over it becomes its face).
void Picture_Face(int button, int x, int y, int row)
{
    const int r = 255, g = 251, b = 240;
    pxDrawPartialTransparentDIB(DISPLAY_BUTTONS, DISPLAY_BUTTON_W, row, 2 * DISPLAY_BUTTON_W, row + DISPLAY_BUTTON_H,
                                x, y, x + DISPLAY_BUTTON_W - 1, y + DISPLAY_BUTTON_H - 1, 201, -1, r, g, b);
    Snap_Colored_Layout_of_Single_Button(button);
}

}  // namespace

int Select_Display_Application()
{
    Read_Application_Table();
    if (!display_centre_set) {
        display_centre_x = NPIXEL_X / 2;
        display_centre_y = NPIXEL_Y / 2;
        display_centre_set = true;
    }
    const int n = static_cast<int>(app_table.size());
    int height = 130 + 18 * n;
    if (height >= NPIXEL_Y - 59)
        height = NPIXEL_Y;
    int l = display_centre_x - 160, r = display_centre_x + 159;
    int t = display_centre_y - height / 2, b = t + height - 1;
    Check_Prop_Sheet_Frames(&l, &t, &r, &b);
    const int ps = Define_Prop_Sheet(l, t, r, b, 1, 1, "Darstellungsoptionen", 20 + 2 * n, 0);
    if (ps < 0)
        return 0;
    // The choice is the user's only when confirmed: the sheet works on copies.
    int optimise = n > 0 ? current_app_selected : 0;
    int index = n > 0 ? std::min(std::max(current_app_index, 0), n - 1) : 0;
    Add_Alternativ_Button_to_PS(l + 15, t + 32, r - 15, t + 48, "alle Regeln darstellen", &optimise, 0,
                                RADIO_BUTTON_LAYOUT, PS_CODE_NONE);
    Add_Alternativ_Button_to_PS(l + 15, t + 52, r - 15, t + 68, "Darstellung optimieren f\x81r", &optimise, 1,
                                RADIO_BUTTON_LAYOUT, PS_CODE_NONE);
    const int grey = Nearest_RGB_Color(150, 150, 150);
    for (int i = 0; i < n; ++i) {
        const NAD_APP_RECORD& record = app_table[static_cast<size_t>(i)];
        const int y = t + 74 + 18 * i;
        Add_Alternativ_Button_to_PS(l + 35, y, r - 15, y + 16, record.app_name.c_str(), &index, i, RADIO_BUTTON_LAYOUT,
                                    PS_CODE_NONE);
        Pop_RFont(0x1000);
        int a = 0, c = 0, ext[2] = {0, 0}, h = 0;
        pxQTxX(record.app_name.c_str(), -1, &a, &c, ext, &h);
        Push_RFont();
        const std::string service = "(" + record.service + ")";
        Draw_Funny_Text_to_PS(l + 35 + 18 + (ext[1] - ext[0]) + 6, y + 13, service.c_str(), 0x1000, grey);
    }
    const int by = b - 32;
    const int cancel_x = l + 15, ok_x = r - 15 - DISPLAY_BUTTON_W + 1;
    const int cancel = Add_Single_Button_to_PS(cancel_x, by, cancel_x + DISPLAY_BUTTON_W - 1,
                                               by + DISPLAY_BUTTON_H - 1, 0, "abbrechen", DISPLAY_CANCEL);
    const int ok = Add_Single_Button_to_PS(ok_x, by, ok_x + DISPLAY_BUTTON_W - 1, by + DISPLAY_BUTTON_H - 1, 0, "ok",
                                           DISPLAY_OK);
    Set_Windows_Break_Button(DISPLAY_BREAK);
    Activate_Prop_Sheet(ps);
    Picture_Face(cancel, cancel_x, by, DISPLAY_CANCEL_ROW);
    Picture_Face(ok, ok_x, by, DISPLAY_OK_ROW);
    Activate_Prop_Sheet(ps);
    int code = 0;
    do
        code = Edit_Prop_Sheet(ps);
    while (code != DISPLAY_OK && code != DISPLAY_CANCEL && code != DISPLAY_BREAK && code != 0);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(ps, &dx, &dy);
    display_centre_x += dx;
    display_centre_y += dy;
    Undefine_Prop_Sheet(ps);
    if (code != DISPLAY_OK)
        return 0;
    if (optimise == 1 && n > 0) {
        const NAD_APP_RECORD& record = app_table[static_cast<size_t>(index)];
        current_app_selected = 1;
        current_app_index = index;
        current_group_flags = record.group_flags;
        cached_app_number = record.app_number;
    } else {
        current_app_selected = 0;
        current_group_flags = NAD_ALL_GROUPS;
        cached_app_number = 0;
    }
    show_all_items = optimise == 0 ? 1 : 0;
    return 1;
}

void Reset_Display_Application_Centre()
{
    display_centre_set = false;
}
