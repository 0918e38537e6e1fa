#include "outputlist/iulxplot.h"
#include "outputlist/iulxplot_internal.h"

#include "core/message.h"
#include "core/numhelp.h"
#include "core/ttool.h"
#include "outputlist/geometry/geom.h"
#include "platform/numformat.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

FILE* ulx_grafic_file = nullptr;
FILE* plot_file = nullptr;

GRAFIC_STATE& Grafic_State()
{
    static GRAFIC_STATE state;
    return state;
}

PLOT_STATE& Plot_State()
{
    static PLOT_STATE state;
    return state;
}

namespace iulxplot {

int Rec(FILE* file, const char* format, ...)
{
    if (!file || !format)
        return 0;
    std::string text;
    {
        NUMERIC_C_SCOPE c_numbers;
        va_list args;
        va_start(args, format);
        va_list copy;
        va_copy(copy, args);
        const int n = std::vsnprintf(nullptr, 0, format, copy);
        va_end(copy);
        if (n > 0) {
            text.assign(static_cast<size_t>(n) + 1, '\0');
            std::vsnprintf(&text[0], text.size(), format, args);
            text.resize(static_cast<size_t>(n));
        }
        va_end(args);
    }
    // Written as one finished text: the bytes of the record do not depend
    // on the locale of the process.
    return List_Printf(file, "%s", text.c_str());
}

void Rotate_Point(double* x, double* y)
{
    Transform_Points_To_Local(x, y, 1, 0.0, 0.0, Grafic_State().rotation, 1.0);
}

double Plot_Y(double y)
{
    const GRAFIC_STATE& g = Grafic_State();
    return g.y_mirror == 2 ? g.y_mirror_sum - y : y;
}

void Plot_Loop(int n, const double* x, const double* y, int form, bool last_four_decimals)
{
    if (!plot_file || n < 1)
        return;
    PLOT_STATE& p = Plot_State();
    const int first_point = p.next_point;
    Rec(plot_file, " %d", n);
    for (int i = 0; i < n; ++i) {
        const bool last = i == n - 1;
        const int next = last ? first_point : p.next_point + 1;
        if (last && last_four_decimals)
            Rec(plot_file, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 0.0 )\n", p.next_line,
                p.next_point, x[i], y[i], next, p.pen);
        else
            Rec(plot_file, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 %d 0.0 )\n", p.next_line,
                p.next_point, x[i], y[i], next, p.pen, form);
        ++p.next_line;
        ++p.next_point;
    }
}

void Plot_Circle_Loop(double cx, double cy, double r)
{
    if (!plot_file)
        return;
    PLOT_STATE& p = Plot_State();
    const int first = p.next_point;
    Rec(plot_file, " %d", 2);
    Rec(plot_file, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", p.next_line, first, cx,
        cy + r, first + 1, p.pen, r);
    Rec(plot_file, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", p.next_line + 1, first + 1,
        cx, cy - r, first, p.pen, r);
    p.next_line += 2;
    p.next_point += 2;
}

} // namespace iulxplot

using namespace iulxplot;

namespace {

bool Caption_Slot_Set(const char (*caption)[GRAFIC_CAPTION_CHARS], int i)
{
    return caption && caption[i][0] != '\0';
}

// A slot's text up to its first zero byte, never beyond its 80 bytes.
std::string Caption_Text(const char* slot)
{
    size_t n = 0;
    while (n < static_cast<size_t>(GRAFIC_CAPTION_CHARS) && slot[n] != '\0')
        ++n;
    return std::string(slot, n);
}

void Write_Caption_Group(FILE* file, const char (*caption)[GRAFIC_CAPTION_CHARS], int first)
{
    Rec(file, " %d %d %d\n", Caption_Slot_Set(caption, first) ? 1 : 0,
        Caption_Slot_Set(caption, first + 1) ? 1 : 0, Caption_Slot_Set(caption, first + 2) ? 1 : 0);
    for (int i = first; i < first + 3; ++i) {
        if (Caption_Slot_Set(caption, i))
            Rec(file, " %s\n", Caption_Text(caption[i]).c_str());
    }
}

} // namespace

int Grafic_Begin(FILE* file, double x1, double y1, double x2, double y2, double scale_x,
                 double scale_y, double rotation, const char (*caption)[GRAFIC_CAPTION_CHARS])
{
    GRAFIC_STATE& g = Grafic_State();
    ulx_grafic_file = file;
    g.scale_x = scale_x;
    g.scale_y = scale_y;
    g.scale_min = std::fmin(scale_x, scale_y);
    g.scale_max = std::fmax(scale_x, scale_y);
    g.text_size_unit = 0.3 / g.scale_max;
    g.rotation = rotation;
    g.text_angle = 0.0;
    g.dimension_flag = 0;

    if (Round_To_Decimals(rotation, 3) != 0.0) {
        // The paper extent of a turned view is the box of its turned
        // corners, with the directions of the axes kept.
        double xs[4] = {x1, x2, x2, x1};
        double ys[4] = {y1, y1, y2, y2};
        Transform_Points_To_Local(xs, ys, 4, 0.0, 0.0, rotation, 1.0);
        const double x_lo = xs[Index_Of_Extreme(4, xs, 0)];
        const double x_hi = xs[Index_Of_Extreme(4, xs, 1)];
        const double y_lo = ys[Index_Of_Extreme(4, ys, 0)];
        const double y_hi = ys[Index_Of_Extreme(4, ys, 1)];
        const bool x_up = x2 > x1;
        const bool y_up = y2 > y1;
        x1 = x_up ? x_lo : x_hi;
        x2 = x_up ? x_hi : x_lo;
        y1 = y_up ? y_lo : y_hi;
        y2 = y_up ? y_hi : y_lo;
    }

    g.y_mirror_sum = y1 + y2;
    g.y_mirror = y1 >= y2 ? 2 : 0;
    g.y_reversed = y2 <= y1 ? 1 : 0;
    g.x_direction = x2 > x1 ? 1 : 3;
    g.orientation = ((x2 > x1) != (y2 > y1)) ? -1.0 : 1.0;

    Rec(file, "#SHOWGRAFIC\n");
    Write_Caption_Group(file, caption, 0);
    Write_Caption_Group(file, caption, 3);
    Rec(file, "%d\n", -1);
    return Rec(file, "%lf %lf %lf %lf\n", x1 * scale_x, x2 * scale_x, y1 * scale_y, y2 * scale_y);
}

int Grafic_Open(FILE* file, double x1, double y1, double x2, double y2, double scale,
                double rotation, const char (*caption)[GRAFIC_CAPTION_CHARS])
{
    return Grafic_Begin(file, x1, y1, x2, y2, scale, scale, rotation, caption);
}

void Grafic_Transform_Point(double x, double y, double* out_x, double* out_y)
{
    Rotate_Point(&x, &y);
    if (out_x)
        *out_x = x * Grafic_State().scale_x;
    if (out_y)
        *out_y = y * Grafic_State().scale_y;
}

int Grafic_Begin_Object()
{
    GRAFIC_STATE& g = Grafic_State();
    int result = GRAFIC_REC(" 30\n");
    if (g.fill_switch)
        result = GRAFIC_REC(" 52\n");
    if (plot_file) {
        const PLOT_STATE& p = Plot_State();
        g.saved_pen = p.pen;
        g.saved_filling = p.filling;
        g.saved_linetype = p.linetype;
        g.saved_font = p.font;
    }
    g.saved_text_angle = g.text_angle;
    g.saved_rotation = g.rotation;
    return result;
}

int Grafic_End_Object()
{
    GRAFIC_STATE& g = Grafic_State();
    int result = GRAFIC_REC(" 31\n");
    if (g.fill_switch)
        result = GRAFIC_REC(" 53\n");
    if (plot_file) {
        PLOT_STATE& p = Plot_State();
        p.pen = g.saved_pen;
        p.filling = g.saved_filling;
        p.linetype = g.saved_linetype;
        p.font = g.saved_font;
    }
    g.text_angle = g.saved_text_angle;
    g.rotation = g.saved_rotation;
    return result;
}

int Grafic_Write_Pen(int n)
{
    return GRAFIC_REC(" 20  %d\n", Grafic_State().pen_switch ? n : 0);
}

void Grafic_Enable_Pen_Records(int on)
{
    Grafic_State().pen_switch = on;
}

void Grafic_Enable_Fill_Records(int on)
{
    Grafic_State().fill_switch = on;
}

int Grafic_Fill_Records_Enabled()
{
    return Grafic_State().fill_switch;
}

int Grafic_Set_Dash_Pattern(int kind)
{
    switch (kind) {
    case 1: return GRAFIC_REC(" 38 %d %s %d\n", 2, "0.1 0.1", 0);
    case 2: return GRAFIC_REC(" 38 %d %s %d\n", 2, "0.03 0.05", 0);
    case 3: return GRAFIC_REC(" 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
    case 4: return GRAFIC_REC(" 38 %d %s %d\n", 2, "0.01 0.28", 0);
    default: return GRAFIC_REC(" 38 %d %s %d\n", 0, " ", 0);
    }
}

int Grafic_Hatch(int number, int pen)
{
    GRAFIC_STATE& g = Grafic_State();
    if (!g.fill_switch)
        return 0;
    g.hatch_number = number;
    if (!g.pen_switch)
        return GRAFIC_REC("20 0\n");
    GRAFIC_REC("61\n");
    GRAFIC_REC("62 %d\n", number);
    GRAFIC_REC("59\n");
    Grafic_Write_Pen(pen);
    return GRAFIC_REC("60\n");
}

int Grafic_Hatch_Open()
{
    return Grafic_State().fill_switch ? GRAFIC_REC("61\n") : 0;
}

int Grafic_Hatch_Pen_Open()
{
    return Grafic_State().fill_switch ? GRAFIC_REC("59\n") : 0;
}

int Grafic_Hatch_Close()
{
    return Grafic_State().fill_switch ? GRAFIC_REC("60\n") : 0;
}

void Grafic_Set_Text_Angle(double angle)
{
    double a = angle * Grafic_State().orientation;
    while (a > 2.0 * kPi)
        a -= 2.0 * kPi;
    Grafic_State().text_angle = a;
}

double Grafic_Get_Text_Angle()
{
    return Grafic_State().text_angle;
}

void Grafic_Unscale_Length(double length, double* out_x, double* out_y)
{
    if (out_x)
        *out_x = length / Grafic_State().scale_x;
    if (out_y)
        *out_y = length / Grafic_State().scale_y;
}

void Grafic_Redirect(FILE* file)
{
    Grafic_State().saved_file = ulx_grafic_file;
    ulx_grafic_file = file;
}

void Grafic_Restore_File()
{
    ulx_grafic_file = Grafic_State().saved_file;
}

int Grafic_Find_Scale(double width, double height, double extent_width, double extent_height,
                      int n, const double* denominators)
{
    for (int i = 0; denominators && i < n; ++i) {
        if (std::fmin(height / extent_height, width / extent_width) > 1.0 / denominators[i])
            return i;
    }
    Set_Message_Mode(0);
    Message_Printf("Ben\x94tigter Ma\xE1stab f\x81r Darstellung in der Druckliste zu klein!\n"
                   "  -> Geometriedaten \x81" "berpr\x81" "fen und korrigieren.");
    return -1;
}
