// The annex warning sheet and the annex selection sheet, drawn with the
// legacy sheet control on the environment's property sheets.

#include "legacysheets/nadsheets.h"
#include "legacysheets/sheet.h"

#include "annex/nad.h"
#include "core/ttool.h"
#include "platform/propsheet.h"
#include "platform/screen.h"
#include "platform/varnwin.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

struct CENTRE {
    bool set = false;
    int x = 0, y = 0;
};
CENTRE warning_centre;
CENTRE selection_centre;

// The list row clicked last (-1 none), consumed by the next fill.
int clicked_row = -1;
int row_ids[NAD_LIST_MAX];

struct LIST_COLOURS {
    bool set = false;
    int white = 0, builtin = 0;
};
LIST_COLOURS& Colours()
{
    static LIST_COLOURS c;
    if (!c.set) {
        c.white = Nearest_RGB_Color(255, 255, 255);
        c.builtin = Nearest_RGB_Color(0, 100, 150);
        c.set = true;
    }
    return c;
}

void Centre(CENTRE& c)
{
    if (!c.set) {
        c.x = NPIXEL_X / 2;
        c.y = NPIXEL_Y / 2;
        c.set = true;
    }
}

const char* BUTTONS_FILE = "NAD\\Buttons.bmp";

void Draw_Flag(int id, int x, int y)
{
    const char* data = NUVGetEnv("DATA");
    if (!data || !*data || id < 0)
        return;
    const std::string file = NUV_Path(data, "NAD\\EuroFlags.bmp");
    pxDrawPartialTransparentDIB(file.c_str(), 0, 19 * id, 25, 19 * id + 18, x, y, x + 24, y + 18, 201, -1, 255, 251,
                                240);
}

void Start_Annex_Editor()
{
    const char* exec = NUVGetEnv("EXEC");
    if (!exec || !*exec) {
        Init_Message();
        Set_Message_Title("Installationsproblem");
        Fill_Message("Der Editor der Anwendungsdokumente (Lunebrak) kann nicht");
        Fill_Message("gestartet werden: der Programmordner EXEC ist nicht gesetzt.");
        Draw_Message();
        return;
    }
    const std::string program = NUV_Program_Path(exec, "Lunebrak");
    const std::string name = Get_Active_NAD_Name();
    const char* argv[] = {program.c_str(), name.c_str(), nullptr};
    // A program that cannot be started says so through the environment's
    // message output; the list is read again all the same.
    NUVSpawnv(NUV_SPAWN_WAIT, program.c_str(), argv);
}

}  // namespace

void Draw_NAD_Flag(int x1, int y1, int, int, void* user)
{
    if (user)
        Draw_Flag(*static_cast<const int*>(user), x1, y1);
}

void Draw_Active_NAD_Flag(int x, int y)
{
    Draw_Flag(Get_Active_NAD_Id(), x, y);
}

void Show_NAD_List(int sheet)
{
    if (clicked_row >= 0 && clicked_row < NAD_List_Count())
        Set_Active_NAD_Name(NAD_List_Name(clicked_row));
    clicked_row = -1;
    Sheet_Clear(sheet);
    const std::string active = Get_Active_NAD_Name();
    const int count = std::min(NAD_List_Count(), NAD_LIST_MAX);
    int active_top = -1;
    for (int i = 0; i < count; ++i) {
        const int y = 5 + 25 * i;
        const char* name = NAD_List_Name(i);
        if (active == name) {
            active_top = y;
            Sheet_Add_Area(sheet, 2, y - 1, 240, y + 23, Colours().white);
            Sheet_Add_Line(sheet, 2, y - 1, 240, y - 1, BLACK_CI);
            Sheet_Add_Line(sheet, 2, y + 23, 240, y + 23, BLACK_CI);
            Sheet_Add_Line(sheet, 2, y - 1, 2, y + 23, BLACK_CI);
            Sheet_Add_Line(sheet, 240, y - 1, 240, y + 23, BLACK_CI);
        }
        row_ids[i] = NAD_List_Id(i);
        Sheet_Add_Draw_Item(sheet, 5, y + 2, 220, y + 27, &row_ids[i], Draw_NAD_Flag);
        // A name wider than 180 pixels loses characters from its end and
        // gets "..." until it fits.
        std::string shown = name;
        if (Sheet_Text_Width(shown.c_str(), 0x1000) > 180) {
            while (!shown.empty() && Sheet_Text_Width((shown + "...").c_str(), 0x1000) > 180)
                shown.pop_back();
            shown += "...";
        }
        const int colour = NAD_List_File_Number(i) == 0 ? Colours().builtin : BLACK_CI;
        Sheet_Add_Text(sheet, 37, y + 14, shown.c_str(), 0x11000, colour, 0);
        Sheet_Add_Owner_Item(sheet, 2, y - 1, 220, y + 23, i, &clicked_row);
    }
    const int ya = active_top >= 0 ? active_top : 0;
    if (active_top >= 0)
        Sheet_Scroll_To(sheet, 0, ya - 10, 100, ya + 60);
    else
        Sheet_Scroll_To(sheet, 0, 0, 100, 35);
    Sheet_Layout(sheet);
}

void NAD_Selection_Sheet()
{
    Centre(selection_centre);
    Build_NAD_List();
    const std::string kept = Get_Active_NAD_Name();
    int l = selection_centre.x - 145, t = selection_centre.y - 145;
    int r = selection_centre.x + 145, b = selection_centre.y + 144;
    Check_Prop_Sheet_Frames(&l, &t, &r, &b);
    selection_centre.x = l + 145;
    selection_centre.y = t + 145;
    const int buffered = pxBuff(-1);
    const int ps = Define_Prop_Sheet(l, t, r, b, 1, 1, "Nationale Anwendungsdokumente", 8, 0);
    if (ps < 0) {
        pxBuff(buffered);
        return;
    }
    const int cancel = Add_Single_Button_to_PS(l + 16, t + 261, 0, 0, SYMBOLIC_BREAK_RASTER, nullptr, 3);
    Add_Help_to_PS(l + 133, t + 261, "NAD_SELECTION_SHEET", PS_CODE_NONE);
    Add_Single_Button_to_PS(l + 250, t + 261, 0, 0, SYMBOLIC_OK_RASTER, nullptr, 2);
    Add_Single_Button_to_PS(l + 237, t + 113, 0, 0, SYMBOLIC_MORE_RASTER, nullptr, 4);
    Add_Escape_Area_to_PS(l + 12, t + 60, l + 260, b - 37, 1);
    const int list = Sheet_Create(l + 12, t + 60, l + 275, b - 37, 0, 1);
    const int head_area = Add_Escape_Area_to_PS(l + 12, t + 35, l + 275, t + 50, 4);
    Set_Escape_Area_to_MouseMoveEvent(head_area);
    const int head = Sheet_Create(l + 12, t + 35, l + 275, t + 50, 0, 0);
    int editor = 0;
    int nothing = 0;
    const int face = Nearest_RGB_Color(212, 208, 200);
    Sheet_Set_Color(head, GetNUVColor(-1));
    Sheet_Set_Frame_Flag(head, 0);
    Sheet_Add_Text(head, 3, 13, "Auswahl:", 0x1000, BLACK_CI, 0);
    Sheet_Add_Button(head, 206, 6, 40, 10, BUTTONS_FILE, 577, face, 0, nullptr, 1, &nothing, nullptr);
    Sheet_Add_Button(head, 251, 7, 12, 11, BUTTONS_FILE, 587, face, 1, "Anwendungs-\ndokumente\nbearbeiten", 1,
                     &editor, nullptr);
    Sheet_Layout(head);
    Show_NAD_List(list);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Activate_Prop_Sheet(ps);
    pxBuff(buffered);
    for (;;) {
        const int result = Edit_Prop_Sheet(ps);
        if (result == 1) {
            if (Sheet_Run(list))
                Show_NAD_List(list);
        } else if (result == 4) {
            Sheet_Run(head);
            if (editor) {
                Start_Annex_Editor();
                Build_NAD_List();
                Show_NAD_List(list);
                editor = 0;
            }
        } else if (result == 2 || result == 3) {
            int dx = 0, dy = 0;
            Prop_Sheet_Displacement(ps, &dx, &dy);
            selection_centre.x += dx;
            selection_centre.y += dy;
            Sheet_Close(list);
            Sheet_Close(head);
            Undefine_Prop_Sheet(ps);
            if (result == 3)
                Set_Active_NAD_Name(kept.c_str());
            break;
        } else if (getkeymask() == 1) {
            // The screen has ended: leave as with the break button.
            Sheet_Close(list);
            Sheet_Close(head);
            Undefine_Prop_Sheet(ps);
            Set_Active_NAD_Name(kept.c_str());
            break;
        }
    }
    clicked_row = -1;
    Activate_NAD();
}

void Select_NAD_Sheet()
{
    NAD_Selection_Sheet();
}

int Show_NAD_Warning_Sheet(const char* requested_name, const char* active_name)
{
    // Without a user the warning keeps its console form (the caller's).
    if (!Message_On_Screen())
        return 0;
    Centre(warning_centre);
    int l = warning_centre.x - 130, t = warning_centre.y - 112;
    int r = warning_centre.x + 130, b = warning_centre.y + 112;
    Check_Prop_Sheet_Frames(&l, &t, &r, &b);
    warning_centre.x = l + 130;
    warning_centre.y = t + 112;
    const int buffered = pxBuff(-1);
    const int ps = Define_Prop_Sheet(l, t, r, b, 1, 1, "Warnung", 3, 0);
    if (ps < 0) {
        pxBuff(buffered);
        return 0;
    }
    const int area = Add_Escape_Area_to_PS(l + 10, t + 40, r - 10, b - 10, 1);
    Set_Escape_Area_to_MouseMoveEvent(area);
    const int sheet = Sheet_Create(l + 10, t + 40, r - 10, b - 10, 0, 0);
    const int yellow = Nearest_RGB_Color(232, 232, 0);
    Sheet_Add_Area(sheet, 10, 27, 230, 42, yellow);
    Sheet_Add_Area(sheet, 10, 102, 230, 117, yellow);
    static const struct {
        int y;
        const char* text;
    } lines[] = {
        {20, "Das mit dem Programm verkn\x81pft" "e NAD"},
        {56, "kann nicht gefunden werden."},
        {79, "Um die Stabilit\x84t des Programms zu"},
        {95, "gew\x84hrleisten, wird auf das NAD"},
        {131, "umgeschaltet. Wenn Sie dies"},
        {147, "nicht w\x81nschen, w\x84hlen Sie"},
        {163, "bitte ein anderes NAD aus."},
    };
    for (const auto& line : lines)
        Sheet_Add_Text(sheet, 10, line.y, line.text, 0x41003, BLACK_CI, 0);
    Sheet_Add_Text(sheet, 14, 38, requested_name ? requested_name : "", 0x11003, BLACK_CI, 0);
    Sheet_Add_Text(sheet, 14, 113, active_name ? active_name : "", 0x11003, BLACK_CI, 0);
    int select = 0;
    Sheet_Add_Button(sheet, 173, 124, 56, 40, BUTTONS_FILE, 598, Sheet_Get_Color(sheet), 1,
                     "Anwendungs-\ndokument\nausw\x84hlen", 1, &select, nullptr);
    Set_Windows_OK_Button(2);
    Sheet_Layout(sheet);
    Activate_Prop_Sheet(ps);
    pxBuff(buffered);
    for (;;) {
        const int result = Edit_Prop_Sheet(ps);
        if (result == 1) {
            Sheet_Run(sheet);
            if (select)
                break;
            continue;
        }
        if (result == 2 || getkeymask() == 1)
            break;
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(ps, &dx, &dy);
    warning_centre.x += dx;
    warning_centre.y += dy;
    Sheet_Close(sheet);
    Undefine_Prop_Sheet(ps);
    if (select)
        NAD_Selection_Sheet();
    return 1;
}

void NAD_Sheets_Reset()
{
    warning_centre = CENTRE();
    selection_centre = CENTRE();
    clicked_row = -1;
}
