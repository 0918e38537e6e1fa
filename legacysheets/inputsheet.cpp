#include "legacysheets/inputsheet.h"

#include "legacysheets/buttons.h"
#include "legacysheets/pixelhelpers.h"
#include "legacysheets/rowtable.h"
#include "legacysheets/sheet.h"
#include "legacysheets/sheetfields.h"
#include "legacysheets/sheettext.h"
#include "platform/propsheet.h"
#include "platform/screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

enum RUNNER { RUN_SHEET, RUN_FORM, RUN_SIMPLE, RUNNERS };

struct PAGE_RUN {
    int area = 0;
    int sheet = -1;
    int table = -1;
    int refresh = 1;
    bool registered = false;
    int tab_text = 0;
    int upper_text = 0;
};

struct LEVEL {
    INPUT_SHEET* d = nullptr;
    INPUT_PAGE* pages = nullptr;
    int count = 0;
    int runner = RUN_SHEET;
    bool multi = false;
    int selected = 0;
    int shown = -1;
    std::vector<PAGE_RUN> p;
    int ps = -1;
    int reg = 0;
    int reg_selected = 0;
    int dx = 0, dy = 0;
    int l = 0, t = 0, r = 0, b = 0;
    int default_button = 0;
    int default_id = 0;
    int ok_id = INPUT_ID_CONFIRM;
    int cancel_id = INPUT_ID_CANCEL;
    int status_x1 = 0, status_x2 = 0;
    int screen_base[4] = {0, 0, 0, 0};   // given back at the close: x, y, width, height
    bool cancel_request = false;
    bool finish_request = false;
    bool rebuild_request = false;
};

struct CENTRE {
    bool set = false;
    int x = 0, y = 0;
};

struct RUNNER_STATE {
    std::vector<std::unique_ptr<LEVEL>> levels;
    CENTRE centres[RUNNERS];
    bool cursor_to_default = true;
};

RUNNER_STATE& R()
{
    static RUNNER_STATE state;
    return state;
}

LEVEL* Top()
{
    return R().levels.empty() ? nullptr : R().levels.back().get();
}

bool Valid_Page(const LEVEL& lv, int page)
{
    return page >= 0 && page < lv.count;
}

int Kind(const LEVEL& lv, int page)
{
    return Valid_Page(lv, page) ? lv.pages[page].kind : INPUT_PAGE_SELECTABLE;
}

// The leave answers of the pages of a level's sheet, in page order.
int Leave_Pages(int level)
{
    if (level < 1 || level > static_cast<int>(R().levels.size()))
        return 0;
    const LEVEL& lv = *R().levels[static_cast<size_t>(level - 1)];
    for (int i = 0; i < lv.count; ++i)
        if (lv.pages[i].leave)
            if (const int answer = lv.pages[i].leave(lv.p[static_cast<size_t>(i)].table))
                return answer;
    return 0;
}

int First_Selectable(const LEVEL& lv)
{
    for (int i = 0; i < lv.count; ++i)
        if (lv.pages[i].kind != INPUT_PAGE_GREYED)
            return i;
    return 0;
}

void Show_Page(LEVEL& lv, int page)
{
    PAGE_RUN& pr = lv.p[static_cast<size_t>(page)];
    INPUT_PAGE& pg = lv.pages[page];
    if (!pg.build)
        return;
    // A page whose sheet could not be created is built all the same; every
    // label and field on sheet -1 does nothing.
    for (int pass = 0; pass < 2; ++pass) {
        lv.rebuild_request = false;
        Sheet_Clear(pr.sheet);
        Sheet_Text_Begin(pr.sheet);
        pg.build(pr.sheet, pr.table);
        if (pr.refresh)
            Add_Row_Table_Items(pr.table);
        Sheet_Set_Activity(pr.sheet, 1);
        Sheet_Layout(pr.sheet);
        if (pg.scroll_x > 0 || pg.scroll_y > 0) {
            int x = 0, y = 0;
            Sheet_Inquire_Area(pr.sheet, &x, &y);
            int dx = std::max(pg.scroll_x, 0) - x;
            int dy = std::max(pg.scroll_y, 0) - y;
            Sheet_Scroll_By(pr.sheet, &dx, &dy);
            pg.scroll_x = pg.scroll_y = -1;
        }
        if (!lv.rebuild_request)
            break;
    }
    lv.rebuild_request = false;
    if (pr.area)
        Change_Activity_PS(pr.area, 1);
}

void Hide_Page(LEVEL& lv, int page)
{
    if (!Valid_Page(lv, page))
        return;
    PAGE_RUN& pr = lv.p[static_cast<size_t>(page)];
    Sheet_Set_Activity(pr.sheet, 0);
    if (pr.area)
        Change_Activity_PS(pr.area, 0);
}

void Grey_Tabs(const LEVEL& lv)
{
    for (int i = 0; i < lv.count; ++i) {
        const PAGE_RUN& pr = lv.p[static_cast<size_t>(i)];
        const int state = lv.pages[i].kind == INPUT_PAGE_GREYED ? -1 : 1;
        if (pr.tab_text)
            Change_Activity_PS(pr.tab_text, state);
        if (pr.upper_text)
            Change_Activity_PS(pr.upper_text, state);
    }
}

// The page the wait shows next: the tab's choice unless it is greyed, the
// page-change callback vetoes it, or the page shown now became greyed.
int Next_Page(LEVEL& lv)
{
    int wanted = lv.multi ? lv.reg_selected - INPUT_ID_TAB : lv.selected;
    if (!Valid_Page(lv, wanted))
        wanted = lv.selected;
    const bool simple = lv.runner == RUN_SIMPLE;
    if (lv.shown >= 0 && wanted != lv.shown) {
        if (Kind(lv, wanted) == INPUT_PAGE_GREYED)
            wanted = lv.shown;
        else if (!simple && lv.d->page_change && lv.d->page_change(lv.shown, wanted))
            wanted = lv.shown;
    }
    if (Kind(lv, wanted) == INPUT_PAGE_GREYED) {
        if (simple)
            wanted = wanted > 0 ? wanted - 1 : std::min(1, lv.count - 1);
        else
            wanted = First_Selectable(lv);
    }
    return wanted;
}

void Close_Level(LEVEL& lv, int level)
{
    Close_Input_Level(level);
    for (int i = 0; i < lv.count; ++i) {
        PAGE_RUN& pr = lv.p[static_cast<size_t>(i)];
        Delete_Row_Table(pr.table);
        pr.table = -1;
        if (pr.sheet >= 0) {
            Sheet_Inquire_Area(pr.sheet, &lv.pages[i].scroll_x, &lv.pages[i].scroll_y);
            Sheet_Close(pr.sheet);
        }
        if (pr.registered)
            Unregister_Sheet_Page();
    }
    if (lv.runner != RUN_SIMPLE && lv.d->close)
        lv.d->close();
    lv.d->selected_page = lv.shown;
    Undefine_Prop_Sheet(lv.ps);
    const int* base = lv.screen_base;
    Set_Prop_Sheet_Screen_Base(base[0], base[1], base[0] + base[2], base[1] + base[3]);
}

int Add_Raster(int x, int y, int raster, int id, const char* comment)
{
    const int button = Add_Single_Button_to_PS(x, y, 0, 0, raster, nullptr, id);
    Set_Comment_to_Button_PS(button, comment);
    return button;
}

int Add_Weiter(int centre_x, int y, int id)
{
    return Add_Single_Button_to_PS(centre_x - 45, y, centre_x + 45, y + PS_RASTER_HEIGHT - 2, 0, INPUT_WEITER_TEXT,
                                   id);
}

int Run(INPUT_SHEET* d, int count, INPUT_PAGE* pages, int runner)
{
    if (!d || !pages || count < 1)
        return 0;
    Sheet_Hover_Feedback();
    RUNNER_STATE& rs = R();
    CENTRE& centre = rs.centres[runner];
    if (!centre.set) {
        centre.x = NPIXEL_X / 2;
        centre.y = NPIXEL_Y / 2;
        centre.set = true;
    }
    const bool simple = runner == RUN_SIMPLE;
    const bool multi = count > 1;
    const int mode = simple ? 0 : d->mode;
    const bool full = !simple && (mode == 4 || mode == 8);
    int visible = 0;
    for (int i = 0; i < count; ++i)
        visible += pages[i].kind != INPUT_PAGE_NO_TAB ? 1 : 0;
    visible = std::max(visible, 1);

    // Geometry.
    const int tab_height = d->tab_height > 0 ? d->tab_height : 30;
    const int tab_row = !multi ? 0 : (simple ? 30 : tab_height + 10);
    const int frame = simple ? (multi ? 10 : 7) : (multi ? 10 : 0);
    const int title = full ? 0 : 33;
    const int buttons = (!simple && (mode == 2 || mode == 4 || mode == 8)) ? 0 : 27;
    const int ml = d->margin_left, mr = d->margin_right, mt = d->margin_top, mb = d->margin_bottom;
    int pw = std::min(d->page_width, NPIXEL_X - 2 * frame - ml - mr - 15);
    int ph = std::min(d->page_height, NPIXEL_Y - 2 * frame - mt - mb - 30 - title - tab_row - buttons);
    if (simple)
        pw = std::min(pw, NPIXEL_X - (multi ? 50 : 44) - 2 * frame - ml - mr);
    int l, t, r, b;
    int saved_base[4] = {0, 0, 0, 0};
    Prop_Sheet_Screen_Base(&saved_base[0], &saved_base[1], &saved_base[2], &saved_base[3]);
    if (full) {
        if (mode == 8) {
            // The environment's window takes the screen's size and the menu
            // colour before the sheet covers it.
            NUVSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
            int view[4];
            pxQVwp(&view[0], &view[1], &view[2], &view[3]);
            const int colour = pxQFgc();
            pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
            pxFgc(MENUE_CI);
            pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
            pxFgc(colour);
            pxView(view[0], view[1], view[2], view[3]);
        }
        // The form in these modes leaves the environment a margin: the
        // screen base from (2, 2) to 10 pixels before the screen's edges.
        if (runner == RUN_FORM)
            Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
        int bw = NPIXEL_X, bh = NPIXEL_Y;
        l = 0, t = 0;
        if (runner == RUN_FORM)
            Prop_Sheet_Screen_Base(&l, &t, &bw, &bh);
        r = l + bw - 1;
        b = t + bh - 1;
        pw = r - l + 1 - ml - mr - 2 * frame;
        ph = b - t + 1 - mt - mb - 2 * frame - tab_row - buttons - title;
    } else {
        pw = std::max(pw, 20);
        ph = std::max(ph, 20);
        const int w = ml + 2 * frame + pw + mr;
        const int h = title + mt + tab_row + 2 * frame + ph + mb + buttons;
        l = centre.x - w / 2;
        t = centre.y - h / 2;
        r = l + w - 1;
        b = t + h - 1;
        Check_Prop_Sheet_Frames(&l, &t, &r, &b);
    }
    const int elements = d->element_reserve + 5 * count + (runner == RUN_FORM ? 105 : 100);
    if (full)
        Set_NoFrameFlag_to_Next_PropSheet();
    const int ps = Define_Prop_Sheet(l, t, r, b, full ? 0 : 1, full ? 0 : 1, d->title, elements, 0);
    if (ps < 0) {
        Set_Prop_Sheet_Screen_Base(saved_base[0], saved_base[1], saved_base[0] + saved_base[2],
                                   saved_base[1] + saved_base[3]);
        return 0;
    }
    if (full)
        Pop_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);

    rs.levels.push_back(std::make_unique<LEVEL>());
    LEVEL& lv = *rs.levels.back();
    const int level = static_cast<int>(rs.levels.size());
    Set_Input_Level(level);
    Set_Input_Leave_Function(Leave_Pages);
    lv.d = d;
    lv.pages = pages;
    lv.count = count;
    lv.runner = runner;
    lv.multi = multi;
    lv.p.assign(static_cast<size_t>(count), PAGE_RUN());
    lv.ps = ps;
    std::copy(saved_base, saved_base + 4, lv.screen_base);
    lv.l = l, lv.t = t, lv.r = r, lv.b = b;
    if (simple) {
        lv.ok_id = 2;
        lv.cancel_id = 1;
    }

    const int frame_l = l + ml;
    const int frame_r = r - mr;
    const int tab_t = t + title + mt;
    const int frame_t = tab_t + tab_row;
    const int ax0 = frame_l + frame;
    const int ay0 = frame_t + frame;
    const int ax1 = std::min(ax0 + pw - 1, frame_r - frame);
    const int ay1 = ay0 + ph - 1;
    const int frame_b = ay1 + frame;

    int initial = d->selected_page < 0 ? 0 : std::min(d->selected_page, count - 1);
    if (pages[initial].kind == INPUT_PAGE_GREYED)
        initial = First_Selectable(lv);
    lv.selected = initial;
    lv.reg_selected = INPUT_ID_TAB + initial;

    if (multi) {
        const int frame_colour = -6;
        Draw_Funny_Line_to_PS(frame_l, frame_t, frame_l, frame_b, frame_colour);
        Draw_Funny_Line_to_PS(frame_l, frame_b, frame_r, frame_b, frame_colour);
        Draw_Funny_Line_to_PS(frame_r, frame_b, frame_r, frame_t, frame_colour);
        const int row = frame_r - frame_l + 1;
        const int tw = d->tab_width > 0 ? d->tab_width : (row - visible + 1) / visible;
        lv.reg = Add_Register_to_PS(frame_l, tab_t, frame_r, frame_t - 1, &lv.reg_selected);
        int k = 0;
        for (int i = 0; i < count; ++i) {
            if (pages[i].kind == INPUT_PAGE_NO_TAB)
                continue;
            Add_Member_to_Register(lv.reg, "", INPUT_ID_TAB + i);
            const bool last = k == visible - 1;
            const int width = (last && d->tab_width <= 0) ? row - k * (tw + 1) : tw;
            Set_Register_Member_Width(lv.reg, INPUT_ID_TAB + i, width);
            ++k;
        }
        // Pages without a tab: empty members at the right end.
        for (int i = 0; i < count; ++i)
            if (pages[i].kind == INPUT_PAGE_NO_TAB) {
                Add_Member_to_Register(lv.reg, "", INPUT_ID_TAB + i);
                Set_Register_Member_Width(lv.reg, INPUT_ID_TAB + i, 0);
            }
        Set_Selected_Register_Member(lv.reg, lv.reg_selected);
        if (!d->header_bitmap[0]) {
            k = 0;
            for (int i = 0; i < count; ++i) {
                if (pages[i].kind == INPUT_PAGE_NO_TAB)
                    continue;
                const int x = frame_l + k * (tw + 1) + 8;
                PAGE_RUN& pr = lv.p[static_cast<size_t>(i)];
                if (pages[i].upper_tab_text[0]) {
                    pr.upper_text = Draw_Funny_Text_to_PS(x, frame_t - 18, pages[i].upper_tab_text, LABEL_SMALL_FONT,
                                                          pages[i].tab_colour);
                    pr.tab_text = Draw_Funny_Text_to_PS(x, frame_t - 6, pages[i].tab_text, LABEL_FONT,
                                                        pages[i].tab_colour);
                } else {
                    pr.tab_text = Draw_Funny_Text_to_PS(x, frame_t - 10, pages[i].tab_text, LABEL_FONT,
                                                        pages[i].tab_colour);
                }
                ++k;
            }
        }
    }

    for (int i = 0; i < count; ++i) {
        if (!pages[i].build)
            continue;
        PAGE_RUN& pr = lv.p[static_cast<size_t>(i)];
        int x0 = ax0, y0 = ay0, x1 = ax1, y1 = ay1;
        if (pages[i].area_x >= 0 && pages[i].area_y >= 0) {
            x0 = std::min(ax0 + pages[i].area_x, ax1);
            y0 = std::min(ay0 + pages[i].area_y, ay1);
            if (pages[i].area_width > 0)
                x1 = std::min(x0 + pages[i].area_width - 1, ax1);
            if (pages[i].area_height > 0)
                y1 = std::min(y0 + pages[i].area_height - 1, ay1);
        }
        pr.area = Add_Escape_Area_to_PS(x0, y0, x1, y1, INPUT_ID_PAGE + i);
        Set_Escape_Area_to_MouseMoveEvent(pr.area);
        Change_Activity_PS(pr.area, 0);
        pr.sheet = Sheet_Create(x0, y0, x1, y1, pages[i].horizontal_bar ? 1 : 0, pages[i].vertical_bar ? 1 : 0);
        if (pr.sheet >= 0) {
            Sheet_Set_Activity(pr.sheet, 0);
            // The page's row table (none for a row size below 1): from its
            // left position to the page's width less 10 and the slider.
            const INPUT_PAGE& pg = pages[i];
            const int bar = pg.vertical_bar ? SHEET_SLIDER_SIZE : 0;
            const int width = pg.table_width >= 0 ? pg.table_width : (x1 - x0 + 1) - 10 - bar;
            if (pg.table_row_size > 0)
                pr.table = Create_Row_Table(pr.sheet, pg.table_top, pg.table_left, pg.table_left + width,
                                            pg.table_row_height, pg.table_row_size, pg.table_row);
            if (simple || (mode != 1 && mode != 3)) {
                Register_Sheet_Page(pr.area, pr.sheet, x0, y0, x1, y1, &lv.dx, &lv.dy);
                pr.registered = true;
            }
        }
    }

    // Buttons.
    const int by = b - (mode == 8 ? 37 : 29);
    const int centre_x = (l + r) / 2;
    const int cancel_x = l + ml - 3;
    const int ok_x = r - mr + 3 - PS_RASTER_WIDTH;
    const bool status = d->status != nullptr;
    // The help button: left of the status box when there is one, else
    // near the sheet's centre.
    const int help_x = status ? l + ml + 32 : centre_x - 23;
    auto help = [&]() {
        if (d->help_key[0])
            Set_Comment_to_Button_PS(Add_Help_to_PS(help_x, by, d->help_key, PS_CODE_NONE), "Hilfe");
    };
    int cancel_button = 0, ok_button = 0;
    if (simple) {
        cancel_button = Add_Raster(cancel_x, by, SYMBOLIC_BREAK_RASTER, 1, "abbrechen");
        help();
        ok_button = Add_Raster(ok_x, by, SYMBOLIC_OK_RASTER, 2, "best\x84tigen");
        lv.default_button = cancel_button, lv.default_id = 1;
        Set_Windows_Break_Button(1);
    } else {
        switch (mode) {
        case 1:
            lv.default_button = Add_Weiter(centre_x, by, INPUT_ID_CANCEL);
            lv.default_id = INPUT_ID_CANCEL;
            Set_Windows_Break_Button(INPUT_ID_CANCEL);
            break;
        case 2:
        case 4:
            break;
        case 3:
        case 8:
            lv.default_button = Add_Weiter(centre_x, by, INPUT_ID_CONFIRM);
            lv.default_id = INPUT_ID_CONFIRM;
            break;
        case 6:
            lv.default_button = Add_Raster(ok_x, by, SYMBOLIC_OK_RASTER, INPUT_ID_CONFIRM, "best\x84tigen");
            lv.default_id = INPUT_ID_CONFIRM;
            break;
        case 9:
            help();
            lv.default_button = Add_Raster(ok_x, by, SYMBOLIC_OK_RASTER, INPUT_ID_CONFIRM, "best\x84tigen");
            lv.default_id = INPUT_ID_CONFIRM;
            break;
        default:
            cancel_button = Add_Raster(cancel_x, by, SYMBOLIC_BREAK_RASTER, INPUT_ID_CANCEL, "abbrechen");
            Set_Windows_Break_Button(INPUT_ID_CANCEL);
            help();
            if (mode != 7)
                ok_button = Add_Raster(ok_x, by, SYMBOLIC_OK_RASTER, INPUT_ID_CONFIRM, "best\x84tigen");
            if (mode == 5 && ok_button)
                lv.default_button = ok_button, lv.default_id = INPUT_ID_CONFIRM;
            else
                lv.default_button = cancel_button, lv.default_id = INPUT_ID_CANCEL;
            break;
        }
    }
    lv.status_x1 = help_x + PS_RASTER_WIDTH + 10;
    lv.status_x2 = ok_x - 20;

    if (!simple && d->decorate)
        d->decorate(l, t, r, b);
    for (int i = 0; i < count; ++i)
        if (pages[i].init)
            pages[i].init(lv.p[static_cast<size_t>(i)].table);
    if (rs.cursor_to_default && lv.default_button)
        Move_Mouse_Cursor_to_Button_of_PS(lv.default_button);
    Activate_Prop_Sheet(ps);

    int answer = 0;
    for (;;) {
        if (d->status) {
            char text[INPUT_STATUS_CHARS] = "";
            d->status(text);
            text[INPUT_STATUS_CHARS - 1] = '\0';
            Draw_Framed_Text_Box(lv.status_x1 + lv.dx, b - 26 + lv.dy, lv.status_x2 + lv.dx, b - 9 + lv.dy, text, 0, 2,
                                 LABEL_FONT, BLACK_CI, BUTTON_CI);
        }
        if (lv.default_id)
            Set_Windows_OK_Button(lv.default_id);
        if (!simple && d->idle)
            d->idle(lv.selected);
        if (multi && d->header_bitmap[0])
            pxDrawTransparentDIB(d->header_bitmap, frame_l + lv.dx, tab_t + lv.dy, frame_r + lv.dx,
                                 frame_t - 1 + lv.dy, 0, 0, 192, 192, 192);

        const int next = Next_Page(lv);
        if (next != lv.shown)
            Hide_Page(lv, lv.shown);
        lv.selected = next;
        lv.reg_selected = INPUT_ID_TAB + next;
        if (multi)
            Set_Selected_Register_Member(lv.reg, lv.reg_selected);
        Grey_Tabs(lv);
        Show_Page(lv, next);
        lv.shown = next;

        int result;
        if (d->preset_result >= 0) {
            result = d->preset_result;
            d->preset_result = -1;
        } else if (lv.finish_request || lv.cancel_request) {
            result = 0;   // asked for by a callback: no wait
        } else if (getkeymask() == 1) {
            // The screen has ended (no user, the script is done, the window
            // closed): the sheet is left as cancelled, unasked.
            answer = 0;
            break;
        } else {
            result = Edit_Prop_Sheet(ps);
        }
        Prop_Sheet_Displacement(ps, &lv.dx, &lv.dy);
        centre.x = (l + r) / 2 + lv.dx;
        centre.y = (t + b) / 2 + lv.dy;

        if (result == lv.ok_id || lv.finish_request) {
            lv.finish_request = false;
            if (Leave_Input_Page(level))
                continue;
            if (!simple && d->finish_check && d->finish_check())
                continue;
            answer = 1;
            break;
        }
        if (result == lv.cancel_id || lv.cancel_request) {
            lv.cancel_request = false;
            if (!simple && d->cancel_check && d->cancel_check())
                continue;
            answer = 0;
            break;
        }
        if (!simple && d->button) {
            Enable_Hover_Feedback(0);
            const int handled = d->button(result);
            Enable_Hover_Feedback(1);
            if (handled)
                continue;
        }
        if (result >= INPUT_ID_TAB && result < INPUT_ID_TAB + 1000) {
            if (multi && Valid_Page(lv, result - INPUT_ID_TAB))
                lv.reg_selected = result;
            continue;
        }
        if (result >= INPUT_ID_PAGE && result < INPUT_ID_PAGE + 1000) {
            const int page = result - INPUT_ID_PAGE;
            if (!Valid_Page(lv, page) || lv.p[static_cast<size_t>(page)].sheet < 0)
                continue;
            const PAGE_RUN& pr = lv.p[static_cast<size_t>(page)];
            // The row table takes a press first. A move into the page is
            // waited out in the sheet's hover wait, so that a press that
            // ends it reaches the table too.
            if (pr.table >= 0) {
                if (!M_LEFT)
                    Sheet_Wait(pr.sheet);
                if (!M_LEFT || Edit_Row_Table(pr.table) != 0)
                    continue;
            }
            Sheet_Run(pr.sheet);
            continue;
        }
    }

    Close_Level(lv, level);
    if (full)
        Push_Mouse_Move_Restriction();
    rs.levels.pop_back();
    Set_Input_Level(static_cast<int>(rs.levels.size()));
    return answer;
}

} // namespace

INPUT_SHEET* Init_Input_Sheet(INPUT_SHEET* sheet)
{
    if (sheet)
        *sheet = INPUT_SHEET();
    return sheet;
}

void Init_Input_Pages(int count, INPUT_PAGE* pages)
{
    if (!pages)
        return;
    for (int i = 0; i < count; ++i)
        pages[i] = INPUT_PAGE();
}

int Run_Input_Sheet(INPUT_SHEET* sheet, int count, INPUT_PAGE* pages)
{
    return Run(sheet, count, pages, RUN_SHEET);
}

int Run_Input_Form(INPUT_SHEET* sheet, INPUT_PAGE* page)
{
    return Run(sheet, 1, page, RUN_FORM);
}

int Run_Simple_Input_Sheet(int page_height, int page_width, const char* title, int count, INPUT_PAGE* pages,
                           INPUT_STATUS_FCT status, const char* help_key)
{
    INPUT_SHEET d;
    d.page_height = page_height;
    d.page_width = page_width;
    std::snprintf(d.title, sizeof d.title, "%s", title ? title : "");
    std::snprintf(d.help_key, sizeof d.help_key, "%s", help_key ? help_key : "");
    d.status = status;
    return Run(&d, count, pages, RUN_SIMPLE);
}

void Set_Page_Kind(int page, int kind)
{
    if (LEVEL* lv = Top())
        if (Valid_Page(*lv, page))
            lv->pages[page].kind = kind;
}

int Get_Page_Kind(int page)
{
    const LEVEL* lv = Top();
    return lv && Valid_Page(*lv, page) ? lv->pages[page].kind : 0;
}

void Select_Input_Page(int page)
{
    LEVEL* lv = Top();
    if (!lv || !Valid_Page(*lv, page))
        return;
    lv->reg_selected = INPUT_ID_TAB + page;
    if (!lv->multi)
        lv->selected = page;
    else
        Set_Selected_Register_Member(lv->reg, lv->reg_selected);
}

int Selected_Input_Page()
{
    const LEVEL* lv = Top();
    return lv ? lv->selected : -1;
}

void Set_Page_Table_Refresh(int page, int flag)
{
    if (LEVEL* lv = Top())
        if (Valid_Page(*lv, page))
            lv->p[static_cast<size_t>(page)].refresh = flag ? 1 : 0;
}

void Input_Sheet_Origin(int* left, int* top)
{
    const LEVEL* lv = Top();
    if (left)
        *left = lv ? lv->l + lv->dx : 0;
    if (top)
        *top = lv ? lv->t + lv->dy : 0;
}

void Request_Input_Sheet_Cancel()
{
    if (LEVEL* lv = Top())
        lv->cancel_request = true;
}

void Request_Input_Sheet_Finish()
{
    if (LEVEL* lv = Top())
        lv->finish_request = true;
}

void Request_Page_Rebuild()
{
    if (LEVEL* lv = Top())
        lv->rebuild_request = true;
}

void Set_Cursor_To_Default_Button(int flag)
{
    R().cursor_to_default = flag != 0;
}

void Cursor_To_Default_Button_On()
{
    Set_Cursor_To_Default_Button(1);
}

void Cursor_To_Default_Button_Off()
{
    Set_Cursor_To_Default_Button(0);
}

int Input_Sheet_Levels()
{
    return static_cast<int>(R().levels.size());
}

int Input_Page_Sheet(int page)
{
    const LEVEL* lv = Top();
    return lv && Valid_Page(*lv, page) ? lv->p[static_cast<size_t>(page)].sheet : -1;
}

void Reset_Input_Sheets()
{
    RUNNER_STATE& rs = R();
    rs.levels.clear();
    for (CENTRE& c : rs.centres)
        c = CENTRE();
    rs.cursor_to_default = true;
}
