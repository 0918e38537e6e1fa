#include "outputlist/iulxplot.h"
#include "outputlist/iulxplot_internal.h"

#include "core/indexsort.h"
#include "core/numhelp.h"
#include "core/ttool.h"
#include "outputlist/geometry/geom.h"
#include "platform/numformat.h"

#include <cmath>
#include <cstring>
#include <string>

using namespace iulxplot;

namespace {

int dimension_mode = 0;
int alternation_switch = 1;

// The tolerance of the dimension texts: a distance below it is no dimension.
constexpr double kShortest = 0.01;
// The scaled and metre forms divide by a unit; below this there is none.
constexpr double kUnitEps = 1e-5;

std::string Number_Text(const char* format, double v)
{
    char buffer[64];
    NUMERIC_C_SCOPE c_numbers;
    std::snprintf(buffer, sizeof buffer, format, v);
    return buffer;
}

std::string Int_Text(int v)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", v);
    return buffer;
}

// The integer part of a distance as the writers take it (a small bias so
// that 2.9999999 counts as 3); distances far beyond any drawing are limited
// so that the conversion stays defined.
int Whole(double v)
{
    v += 0.0001;
    if (v > 2.0e9)
        v = 2.0e9;
    if (v < -2.0e9)
        v = -2.0e9;
    return static_cast<int>(v);
}

// Placement of the text from a placement mode (-2 .. 2): before the first
// point, beyond the second, or in the middle; fit is the text width the
// dimension must offer.
void Placement(int mode, double w, double value, double fit_width, double* fit, int* place)
{
    if ((mode == -2 || mode == 2) && w > value) {
        *place = mode / 2;
        *fit = 0.0;
    } else if (mode == -2 || mode == 2) {
        *place = 0;
        *fit = 0.0;
    } else if (mode == -1 || mode == 1) {
        *place = mode;
        *fit = fit_width;
    } else {
        *place = 0;
        *fit = fit_width;
    }
}

void Mark(double x, double y, double a, double h)
{
    const GRAFIC_STATE& g = Grafic_State();
    if (dimension_mode & DIM_DOTS) {
        Grafic_Write_Pen(0);
        Plot_Filled_Circle(x, y, 0.075 / g.scale_x);
        Plot_Arc(x, y, 0.075 / g.scale_x, 0.0, 360.0);
        return;
    }
    // An oblique tick at 45 degrees to the line, 1.5 times 0.4 sqrt(2) h long
    // to each side.
    const double tx = std::cos(a + kPi / 4.0) * h * 0.5656854249492381 / g.scale_x * 1.5;
    double ty = std::sin(a + kPi / 4.0) * h * 0.5656854249492381 / g.scale_y * 1.5;
    if (g.y_reversed)
        ty = -ty;
    Plot_Line(x - tx, y - ty, x + tx, y + ty);
}

} // namespace

void Plot_Set_Mode(int mode)
{
    dimension_mode = mode;
}

int Plot_Get_Mode()
{
    return dimension_mode;
}

void Plot_Dimension_Alternation_Off()
{
    alternation_switch = 0;
}

void Plot_Dimension_Alternation_On()
{
    alternation_switch = 1;
}

double Plot_Dimension_Line(double x1, double y1, double x2, double y2, double h, const char* text,
                           const char* superscript, double fit, int place)
{
    GRAFIC_STATE& g = Grafic_State();
    Grafic_Begin_Object();
    // The figure is drawn in the turned frame; the rotation comes back with
    // the end of the object.
    Rotate_Point(&x1, &y1);
    Rotate_Point(&x2, &y2);
    g.rotation = 0.0;

    const double length = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 2);
    if (length < kShortest) {
        Grafic_End_Object();
        return 0.0;
    }
    GRAFIC_REC(" 4 %d\n", 1);
    if (plot_file)
        Plot_Set_Pen_Index(1);
    Grafic_Set_Dash_Pattern(0);
    if (plot_file)
        Plot_Set_Linetype(0);

    const double a = Line_Direction_Angle(x1, y1, x2, y2);
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double sx = g.scale_x;
    const double sy = g.scale_y;

    // The dimension line, h beyond both points.
    Plot_Line(x1 - c * h / sx, y1 - s * h / sy, x2 + c * h / sx, y2 + s * h / sy);
    // Extension lines across it: 4h to the left, 2h to the right.
    const bool first = !(dimension_mode & DIM_NO_FIRST);
    const bool second = !(dimension_mode & DIM_NO_SECOND);
    if (first)
        Plot_Line(x1 - 4 * s * h / sx, y1 + 4 * c * h / sy, x1 + 2 * s * h / sx, y1 - 2 * c * h / sy);
    if (second)
        Plot_Line(x2 - 4 * s * h / sx, y2 + 4 * c * h / sy, x2 + 2 * s * h / sx, y2 - 2 * c * h / sy);
    if (first)
        Mark(x1, y1, a, h);
    if (second)
        Mark(x2, y2, a, h);

    // The text reads along the line, upright in a block whose y runs down.
    double angle = (a + (g.y_reversed ? kPi : 0.0)) * g.orientation;
    while (angle > 2.0 * kPi)
        angle -= 2.0 * kPi;
    g.text_angle = angle;
    if (plot_file)
        Plot_Set_Font(2);
    GRAFIC_REC(" 13 %lf\n", 2.1 * h);
    GRAFIC_REC(" 8 %d\n", 6);

    const int n = text ? static_cast<int>(std::strlen(text)) : 0;
    double off = 2.0 * h * 0.8 / sy;
    double result = 0.0;
    double tx, ty;
    if (!(fit <= length) && place == 0) {
        // A text that does not fit moves outward; consecutive ones alternate
        // between two distances so that neighbours do not overlap.
        if (!alternation_switch || g.dimension_flag == 0) {
            off = 2.0 * h * 2.8 / sy;
            g.dimension_flag = 1;
            result = 2.0;
        } else {
            off = 2.0 * h * 4.0 / sy;
            g.dimension_flag = 0;
            result = 3.2;
        }
        tx = (x1 + x2) / 2.0 - s * off;
        ty = (y1 + y2) / 2.0 + c * off;
    } else {
        g.dimension_flag = 0;
        if (place == -1) {
            tx = x1 - s * off - c * n * h / sx;
            ty = y1 + c * off - s * n * h / sy;
        } else if (place == 1) {
            tx = x2 - s * off + c * n * h / sx;
            ty = y2 + c * off + s * n * h / sy;
        } else {
            tx = (x1 + x2) / 2.0 - s * off;
            ty = (y1 + y2) / 2.0 + c * off;
        }
    }
    Grafic_Text_Box(tx, ty, text);
    if (superscript && superscript[0] != '\0') {
        const double d1 = g.orientation * 0.4 * n * 2.1 * h / sx;
        const double d2 = 2.1 * h * 0.25 / sy;
        GRAFIC_REC(" 13 %lf\n", 2.1 * h * 0.75);
        Grafic_Text(tx - s * d2 + c * d1, ty + c * d2 + s * d1, superscript);
    }
    Grafic_End_Object();
    return result;
}

double Plot_Dimension(double x1, double y1, double x2, double y2, double h, int mode)
{
    const double length = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 1);
    const int n = Whole(length);
    const std::string text = Number_Text("%.0f", n);
    const std::string sup =
        length - n < 0.05 ? std::string(" ") : Number_Text("%.0lf", (length - n) * 10.0);
    const double w = static_cast<double>(text.size()) * 2.0 * h / Grafic_State().scale_max;
    double fit;
    int place;
    Placement(mode, w, n, w, &fit, &place);
    return Plot_Dimension_Line(x1, y1, x2, y2, h, text.c_str(), sup.c_str(), fit, place);
}

double Plot_Offset_Dimension(double x1, double y1, double x2, double y2, double offset, double h,
                             int mode)
{
    const double b = std::atan2(y2 - y1, x2 - x1);
    const double dx = -offset * std::sin(b);
    const double dy = offset * std::cos(b);
    return Plot_Dimension(x1 + dx, y1 + dy, x2 + dx, y2 + dy, h, mode);
}

double Plot_Dimension_Scaled(int mode, double x1, double y1, double x2, double y2, double h,
                             double f)
{
    // Without a unit there is no measure to write.
    if (std::fabs(f) < kUnitEps)
        return 0.0;
    const double length = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1) / f, 1);
    const int n = Whole(length);
    double v = n;
    std::string sup;
    if (f <= 0.0) {
        sup = Number_Text("%.0lf", (length - n) * 10.0);
        f = std::fabs(f);
    } else if (length - n >= 0.74999) {
        v = Round_To_Decimals(length, 0);
    } else if (length - n >= 0.25) {
        // Quarters to three quarters are shown as a half unit.
        sup = "5";
    }
    const std::string text = (v < 100.0 || (dimension_mode & DIM_WHOLE))
                                 ? Number_Text("%.0f", v)
                                 : Number_Text("%.2f", v / 100.0);
    const double w =
        static_cast<double>(text.size()) * 2.0 * h / (f * Grafic_State().scale_max);
    double fit;
    int place;
    Placement(mode, w, v, f * w, &fit, &place);
    return Plot_Dimension_Line(x1, y1, x2, y2, h, text.c_str(), sup.c_str(), fit, place);
}

double Plot_Dimension_Unit(double x1, double y1, double x2, double y2, double h, double f,
                           int mode)
{
    if (std::fabs(f) < kUnitEps)
        return 0.0;
    return Plot_Dimension_Scaled(mode, x1, y1, x2, y2, h, f);
}

double Plot_Dimension_Metres(double x1, double y1, double x2, double y2, double h)
{
    const double length = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 3);
    if (length < kShortest)
        return 0.0;
    const double cm = 100.0 * length;
    const int n = Whole(cm);
    const double r = Round_To_Decimals(cm - n, 2);
    const bool half = r >= 0.25 && r < 0.74999;
    std::string text;
    std::string sup;
    if (length < 1.0 && !(dimension_mode & DIM_WHOLE)) {
        // Below a metre the value is written in centimetres.
        text = Number_Text("%.0f", cm);
        if (half) {
            sup = "5";
            text = Int_Text(n);
        }
    } else {
        const int v = Round_To_Decimals(cm - 0.75 - n, 2) >= 0.0 ? n + 1 : n;
        text = Number_Text("%.2f", v / 100.0);
        if (half) {
            sup = "5";
            if (length < 1.0)
                text = Int_Text(Whole(v / 100.0));
        }
    }
    const double fit = static_cast<double>(text.size()) * 1.68 * h / Grafic_State().scale_x;
    return Plot_Dimension_Line(x1, y1, x2, y2, h, text.c_str(), sup.c_str(), fit, 0);
}

void Plot_Dimension_Row(int n, const double* x, const double* y, double lx1, double ly1,
                        double lx2, double ly2, double h)
{
    if (n < 2 || !x || !y)
        return;
    double* px = nullptr;
    double* py = nullptr;
    Copy_Double_Array(n, &px, x);
    Copy_Double_Array(n, &py, y);
    int* index = static_cast<int*>(Tool_Realloc(nullptr, n * static_cast<int>(sizeof(int)), 0));
    Project_Points_On_Line(n, px, py, lx1, ly1, lx2, ly2);
    if (Round_To_Decimals(lx2 - lx1, 5) == 0.0)
        Sort_Index_By_Double_Dir(n, py, index, ly1 < ly2 ? 1 : 0);
    else
        Sort_Index_By_Double_Dir(n, px, index, lx1 < lx2 ? 1 : 0);
    for (int i = 0; i + 1 < n; ++i) {
        const int a = index[i];
        const int b = index[i + 1];
        Plot_Dimension_Metres(px[a], py[a], px[b], py[b], h);
    }
    Tool_Free(&px);
    Tool_Free(&py);
    Tool_Free(&index);
}
