/*
 * Hands the sheet functions to the materials, annex and message libraries as function pointers, so
 * that they can draw sheets without calling this library by name. A message sheet then comes back
 * the other way: Run_Message_Sheet parks the given paint function in message_paint, and the input
 * sheet's runner reaches it through Build_Message_Page. The detour is needed because a build
 * callback receives only a sheet and a table, with no place for data of the caller.
 */
#include "legacysheets/install.h"

#include "legacysheets/inputsheet.h"
#include "legacysheets/nadsheets.h"
#include "legacysheets/pxgrafik.h"
#include "legacysheets/sheet.h"
#include "legacysheets/sheetfields.h"
#include "legacysheets/sheettext.h"
#include "legacysheets/sheetworld.h"

#include "annex/nad.h"
#include "core/message.h"
#include "materials/vmtypen.h"

#include <cstdio>

namespace {

void (*message_paint)(int sheet) = nullptr;

void Build_Message_Page(int sheet, int)
{
    if (message_paint)
        message_paint(sheet);
}

// The message collector's sheet: one page without tabs under the single
// button "Weiter"; the page's record is set up once per process.
int Run_Message_Sheet(const char* title, int width, int height, int width_cut, void (*paint)(int sheet))
{
    static INPUT_PAGE page;
    static bool page_done = false;
    // The defaults are not set again later, so fields other than horizontal_bar and build carry
    // over from one message sheet to the next.
    if (!page_done) {
        Init_Input_Pages(1, &page);
        page_done = true;
    }
    INPUT_SHEET sheet;
    Init_Input_Sheet(&sheet);
    sheet.mode = 1;
    // A null title becomes an empty one; a longer one is cut to 99 characters and the end mark.
    std::snprintf(sheet.title, sizeof sheet.title, "%s", title ? title : "");
    sheet.page_width = width;
    sheet.page_height = height;
    page.horizontal_bar = width_cut;
    page.build = Build_Message_Page;
    // Paint functions may nest: putting the outer pointer back lets an outer sheet find its own
    // function when its page is built again.
    void (*outer)(int) = message_paint;
    message_paint = paint;
    const int result = Run_Input_Sheet(&sheet, 1, &page);
    message_paint = outer;
    return result;
}

} // namespace

void Install_Legacy_Sheets()
{
    VM_Set_Sheet_Calls(Sheet_Add_Bitmap, Sheet_Add_Choice_Field);
    Set_NAD_Warning_Sheet_Call(Show_NAD_Warning_Sheet);
    Install_Message_Sheets();
}

void Install_Message_Sheets()
{
    MESSAGE_SHEET_CALLS calls;
    calls.text_begin = Sheet_Text_Begin;
    calls.set_font = Set_Text_Font;
    calls.get_text_color = Get_Text_Color;
    calls.set_text_color = Set_Text_Color;
    calls.set_background = Set_Text_Background;
    calls.text_label = Put_Text_Label;
    calls.bold_label = Put_Bold_Text_Label;
    calls.aligned_label = Put_Aligned_Text_Label;
    calls.check_box = Put_Check_Box_Label;
    calls.text_width = Text_Width_With_Font;
    calls.lighten = Lighten_Color_Index;
    calls.draw_rect = Sheet_Draw_Rect;
    calls.fill_rect = Sheet_Fill_World_Rect;
    calls.run_sheet = Run_Message_Sheet;
    calls.sheet_create = Sheet_Create;
    calls.sheet_clear = Sheet_Clear;
    calls.sheet_set_color = Sheet_Set_Color;
    calls.sheet_set_activity = Sheet_Set_Activity;
    calls.sheet_layout = Sheet_Layout;
    calls.sheet_close = Sheet_Close;
    Set_Message_Sheet_Calls(&calls);
}
