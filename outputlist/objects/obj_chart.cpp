// Chart frames with axes, ticks and grid; a quick curve block; graphs of a
// value distribution over stations.

#include "outputlist/objects/iulxobj.h"
#include "outputlist/objects/obj_internal.h"

#include "core/numhelp.h"
#include "outputlist/geometry/geom.h"
#include "outputlist/iulxplot.h"
#include "outputlist/iulxplot_internal.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace iulxplot;

namespace {

constexpr int kBottom = 0, kMiddle = 4, kTop = 2;
constexpr int kLeft = 3, kCentre = 4, kRight = 1;

// Whether the last Chart_Begin produced a block; set at program start.
int chart_open = 1;

int Tick_Decimals(double step)
{
    if (Round_To_Decimals(step - 0.1, 2) < 0.0)
        return 2;
    if (Round_To_Decimals(step - 1.0, 1) < 0.0)
        return 1;
    return 0;
}

struct TICK_PLACE {
    double x, y;
    int v, h;
};

// Ticks of one axis: negative ticks from -step down to the lower end, then
// positive ticks up to the upper end. draw(value, negative) writes one.
template <typename DRAW>
void Ticks(double step, double lo, double hi, DRAW draw)
{
    for (int k = 1; k <= CHART_TICKS_MAX && -k * step > lo; ++k)
        draw(-k * step, true);
    for (int k = 1; k <= CHART_TICKS_MAX && k * step < hi; ++k)
        draw(k * step, false);
}

void Grid_Line(double x1, double y1, double x2, double y2)
{
    GRAFIC_REC(" 4 %d\n", 1);
    GRAFIC_REC(" 38 %d %s %d\n", 2, "0.03 0.05", 0);
    Plot_Line(x1, y1, x2, y2);
}

} // namespace

CHART_FRAME* Chart_Init(CHART_FRAME* frame)
{
    if (frame)
        *frame = CHART_FRAME();
    return frame;
}

int Chart_Is_Open()
{
    return chart_open;
}

int Chart_Begin(FILE* file, const CHART_FRAME* frame)
{
    if (!frame || Round_To_Decimals(frame->x_max - frame->x_min, 3) <= 0.0 ||
        Round_To_Decimals(frame->y_max - frame->y_min, 3) <= 0.0) {
        chart_open = 0;
        return 1;
    }
    chart_open = 1;
    const CHART_FRAME& f = *frame;
    const double sx = (f.width - f.margin_left - f.margin_right) / (f.x_max - f.x_min);
    const double sy = (f.height - f.margin_top - f.margin_bottom) / (f.y_max - f.y_min);
    double ex1, ex2, ey1, ey2;
    if (f.x_mode == 1) {
        ex1 = f.x_min - f.margin_left / sx;
        ex2 = f.x_max + f.margin_right / sx;
    } else {
        ex1 = f.x_max + f.margin_left / sx;
        ex2 = f.x_min - f.margin_right / sx;
    }
    if (f.y_mode == 0) {
        ey1 = f.y_min - f.margin_bottom / sy;
        ey2 = f.y_max + f.margin_top / sy;
    } else {
        ey1 = f.y_max + f.margin_bottom / sy;
        ey2 = f.y_min - f.margin_top / sy;
    }
    Grafic_Begin(file, ex1, ey1, ex2, ey2, sx, sy, 0.0, nullptr);

    const double tx = 0.1 / sx, ty = 0.1 / sy;  // 1 mm on paper
    const bool pens = Grafic_State().pen_switch != 0;
    GRAFIC_REC(" 13 %lf\n", 0.25);
    GRAFIC_REC(" 16 %lf\n", 2.0);
    objects::Solid();

    Plot_Line(f.x_min, 0.0, f.x_max, 0.0);
    if (pens) {
        double hx[3] = {f.x_max + 2.0 * tx, f.x_max, f.x_max};
        double hy[3] = {0.0, -ty, ty};
        Plot_Filled_Triangle(hx, hy);
    }
    Grafic_Text_Aligned(f.x_max + 3.0 * tx, 0.0, kMiddle, f.x_mode == 3 ? kRight : kLeft, "%s",
                        f.x_caption);

    if (f.x_step > 0.0) {
        const std::string format = objects::Format("%%.%df", Tick_Decimals(f.x_step));
        GRAFIC_REC(" 13 %lf\n", 0.2);
        Ticks(f.x_step, f.x_min, f.x_max, [&](double v, bool negative) {
            TICK_PLACE p{v, -2.0 * ty, negative ? kTop : kBottom, kCentre};
            if (f.y_mode != 0)
                p = negative ? TICK_PLACE{v, 1.5 * ty, kBottom, kCentre}
                             : TICK_PLACE{v, -1.5 * ty, kTop, kCentre};
            Grafic_Text_Aligned(p.x, p.y, p.v, p.h, "%s",
                                objects::Format(format.c_str(), v).c_str());
            GRAFIC_REC(" 4 %d\n", 2);
            objects::Solid();
            Plot_Line(v, -ty, v, ty);
            if (f.grid)
                Grid_Line(v, f.y_min, v, f.y_max);
        });
    }

    GRAFIC_REC(" 4 %d\n", 2);
    GRAFIC_REC(" 13 %lf\n", 0.25);
    objects::Solid();
    Plot_Line(0.0, f.y_min, 0.0, f.y_max);
    if (pens) {
        double hx[3] = {0.0, -tx, tx};
        double hy[3] = {f.y_max + 2.0 * ty, f.y_max, f.y_max};
        Plot_Filled_Triangle(hx, hy);
    }
    Grafic_Text_Aligned(0.0, f.y_max + 2.5 * ty, f.y_mode == 2 ? kBottom : kTop, kCentre, "%s",
                        f.y_caption);

    if (f.y_step > 0.0) {
        const std::string format = objects::Format("%%.%df", Tick_Decimals(f.y_step));
        GRAFIC_REC(" 13 %lf\n", 0.2);
        Ticks(f.y_step, f.y_min, f.y_max, [&](double v, bool) {
            if (f.x_mode == 1)
                Grafic_Text_Aligned(-1.5 * tx, v, kMiddle, kRight, "%s",
                                    objects::Format(format.c_str(), v).c_str());
            else
                Grafic_Text_Aligned(1.5 * tx, v, kMiddle, kLeft, "%s",
                                    objects::Format(format.c_str(), v).c_str());
            GRAFIC_REC(" 4 %d\n", 2);
            objects::Solid();
            Plot_Line(-tx, v, tx, v);
            if (f.grid)
                Grid_Line(f.x_min, v, f.x_max, v);
        });
    }
    return 0;
}

void Chart_End()
{
    if (chart_open)
        GRAFIC_REC(" -1\n");
}

void Grafic_Curve_Block(FILE* file, int n, const double* xs, const double* ys, int x_dir,
                        int y_dir, double width, double height)
{
    if (!chart_open || n < 1 || !xs || !ys)
        return;
    // The ranges include the origin, through which the axes run.
    const double x_lo = std::fmin(xs[Index_Of_Extreme(n, xs, 0)], 0.0);
    const double x_hi = std::fmax(xs[Index_Of_Extreme(n, xs, 1)], 0.0);
    const double y_lo = std::fmin(ys[Index_Of_Extreme(n, ys, 0)], 0.0);
    const double y_hi = std::fmax(ys[Index_Of_Extreme(n, ys, 1)], 0.0);
    // A curve that spans no width or no height cannot be scaled to the paper.
    if (!(x_hi - x_lo > 0.0) || !(y_hi - y_lo > 0.0))
        return;
    GRAFIC_STATE& g = Grafic_State();
    ulx_grafic_file = file;
    g.scale_x = width / (x_hi - x_lo);
    g.scale_y = height / (y_hi - y_lo);
    g.scale_min = std::fmin(g.scale_x, g.scale_y);
    g.scale_max = std::fmax(g.scale_x, g.scale_y);
    g.text_size_unit = 0.3 / g.scale_max;
    g.text_angle = 0.0;
    g.rotation = 0.0;
    g.dimension_flag = 0;
    g.orientation = 1.0;
    GRAFIC_REC("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    GRAFIC_REC("%d\n", -1);
    double ex1 = x_lo * g.scale_x - 1.0, ex2 = x_hi * g.scale_x + 1.0;
    double ey1 = y_lo * g.scale_y - 1.0, ey2 = y_hi * g.scale_y + 1.0;
    if (x_dir != 1)
        Swap_Doubles(&ex1, &ex2);
    if (y_dir != 0)
        Swap_Doubles(&ey1, &ey2);
    GRAFIC_REC("%lf %lf %lf %lf\n", ex1, ex2, ey1, ey2);
    Plot_Line(x_lo, 0.0, x_hi, 0.0);
    Plot_Line(0.0, y_lo, 0.0, y_hi);
    for (int i = 0; i + 1 < n; ++i)
        Plot_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    GRAFIC_REC(" -1\n");
}

double Distribution_Tick_Step(double range, int* decimals)
{
    double h = range / 2.0;
    int k = 0;
    double step;
    if (range <= 2e-7) {
        step = std::trunc(h + 0.0001);
    } else if (range < 2.0) {
        // The first power of ten that lifts half the range to 1 or more.
        double p = 1.0;
        do {
            ++k;
            p *= 10.0;
        } while (h * p / 10.0 < 0.1 && k < 999);
        step = std::trunc(h * p + 0.0001) / p;
    } else if (range <= 20.0) {
        step = std::trunc(h + 0.0001);
    } else {
        double p = 1.0;
        int m = 0;
        do {
            ++m;
            p *= 10.0;
        } while (h / (p / 10.0) > 100.0 && m < 9999);
        step = p * std::trunc(h / p + 0.0001);
    }
    if (decimals)
        *decimals = k;
    return step;
}

namespace {

struct DISTRIBUTION {
    double x1, y1, x2, y2;
    const double* positions;       // null: evenly spaced stations
    const double* values;
    int n;
    const char* axis_caption;
    const char* title;
    double th;
};

int Draw_Distribution(DISTRIBUTION d, double position_range)
{
    const bool even = d.positions == nullptr;
    const char* title = objects::Text(d.title);
    if (title[0] != '\0')
        d.y1 += 1.3 * d.th;
    if (d.n < DISTRIBUTION_STATIONS_MIN || d.n > DISTRIBUTION_STATIONS_MAX)
        return 0;
    const double width = (d.x2 + 0.04) - (d.x1 + d.th);
    if (position_range < 0.1 || width < 0.1 || d.y2 - d.y1 < 0.1)
        return 0;
    const int n = d.n;

    // The caller's values stay as they are: a constant distribution is drawn
    // from a copy whose first and last values are 0.
    std::vector<double> v(d.values, d.values + n);
    double vmin = v[static_cast<size_t>(Index_Of_Extreme(n, v.data(), 0))];
    double vmax = v[static_cast<size_t>(Index_Of_Extreme(n, v.data(), 1))];
    double range = vmax - vmin;
    if (std::fabs(range) <= 1e-5) {
        v.front() = 0.0;
        v.back() = 0.0;
        if (vmin > 0.0)
            vmin = 0.0;
        else
            vmax = 0.0;
        range = vmax - vmin;
    }
    const double kx = range >= 1e-5 ? width / range : 1.0;
    const double x0 = d.x1 + d.th - 0.04;
    double zero_x;
    if (vmin >= 0.0)
        zero_x = x0;
    else if (vmax <= 0.0)
        zero_x = d.x2;
    else
        zero_x = x0 - vmin * kx;

    Grafic_Begin_Object();
    std::array<double, DISTRIBUTION_STATIONS_MAX + 2> px{}, py{};
    for (int i = 0; i < n; ++i) {
        const double y = even ? d.y1 + i * (d.y2 - d.y1) / (n - 1)
                              : d.y1 + d.positions[i] * (d.y2 - d.y1) / position_range;
        px[static_cast<size_t>(i + 1)] = x0 + (v[static_cast<size_t>(i)] - vmin) * kx;
        py[static_cast<size_t>(i + 1)] = y;
    }
    px[0] = zero_x;
    py[0] = py[1];
    px[static_cast<size_t>(n + 1)] = zero_x;
    py[static_cast<size_t>(n + 1)] = py[static_cast<size_t>(n)];

    Grafic_Write_Pen(11);
    GRAFIC_REC(" 6 %lf\n", 0.015);
    if (range > 1e-5) {
        objects::Filled_Polygon(n + 2, px.data(), py.data());
        Plot_Polyline(n + 2, px.data(), py.data());
    }
    double left, bottom, right, top;
    Bounding_Box(n + 2, px.data(), py.data(), &left, &bottom, &right, &top);

    GRAFIC_REC(" 6 %lf\n", 0.04);
    const double zero_line = vmin >= 0.0 ? left : (vmax <= 0.0 ? right : zero_x);
    Plot_Line(zero_line, bottom, zero_line, top);
    Plot_Line(left, top, left + range * kx, top);

    GRAFIC_REC(" 6 %lf\n", 0.01);
    int decimals = 0;
    const double step = Distribution_Tick_Step(range, &decimals);
    const std::string format =
        decimals > 0 ? objects::Format("%%.%dlf", decimals) : std::string("%.0lf");
    Grafic_Set_Text_Angle(0.0);
    GRAFIC_REC(" 8 %d\n", 6);
    GRAFIC_REC(" 13 %lf\n", 0.8 * d.th);
    const double label_y = (even ? d.y2 : top) + 0.08 + 0.4 * d.th;
    auto tick = [&](double value, const std::string& text) {
        const double x = x0 + (value - vmin) * kx;
        Plot_Line(x, top - 0.06, x, top + 0.06);
        Grafic_Text_Box(x, label_y, text.c_str());
    };
    if (range > 1e-5 && step > 0.0) {
        const double eps = 1e-9 * range;
        if (vmin >= 0.0) {
            const int first = static_cast<int>(std::floor(vmin / step + 1e-9)) + 1;
            for (int k = first; k - first < CHART_TICKS_MAX && k * step <= vmax + eps; ++k)
                tick(k * step, objects::Format(format.c_str(), k * step));
        } else if (vmax <= 0.0) {
            for (int k = 1; k <= CHART_TICKS_MAX && -k * step >= vmin - eps; ++k)
                tick(-k * step, objects::Format(format.c_str(), -k * step));
        } else {
            tick(0.0, "0");
            for (int k = 1; k <= CHART_TICKS_MAX && -k * step >= vmin - eps; ++k)
                tick(-k * step, objects::Format(format.c_str(), -k * step));
            for (int k = 1; k <= CHART_TICKS_MAX && k * step <= vmax + eps; ++k)
                tick(k * step, objects::Format(format.c_str(), k * step));
        }
    }

    GRAFIC_REC(" 7 %d\n", 7);
    Grafic_Write_Pen(0);
    GRAFIC_REC(" 23 %d %d\n", 1, 0);
    // Captions: the plain graph takes the outline's box, the evenly spaced
    // one the box it was given.
    double c_left = left, c_right = right, c_bottom = bottom, c_top = top;
    if (even) {
        c_left = d.x1 + d.th;
        c_right = d.x2;
        c_bottom = d.y1;
        c_top = d.y2;
    }
    const double c_zero = vmin >= 0.0 ? c_left : (vmax <= 0.0 ? c_right : zero_x);
    const double gap = 0.04 + 0.8 * d.th;
    const double caption_x = vmax <= 0.0 && vmin < 0.0 ? c_zero + gap : c_zero - gap;
    const double mid_y = (c_bottom + c_top) / 2.0;
    const char* caption = objects::Text(d.axis_caption);
    if (even) {
        Grafic_Text_Label_Vertical(caption_x, mid_y, caption);
        if (title[0] != '\0')
            Grafic_Text_Label((x0 + d.x2) / 2.0, d.y1 - 0.95 * d.th, title);
    } else {
        GRAFIC_REC(" 13 %lf\n", d.th);
        Grafic_Set_Text_Angle(kPi / 2.0);
        Grafic_Text_Box(caption_x, mid_y, caption);
        Grafic_Set_Text_Angle(0.0);
        if (title[0] != '\0')
            Grafic_Text_Box((c_left + c_right) / 2.0, c_bottom - 0.95 * d.th, title);
    }
    Grafic_End_Object();
    return 1;
}

} // namespace

int Plot_Distribution_Graph(double x1, double y1, double x2, double y2, const double* positions,
                            const double* values, int n, const char* axis_caption,
                            const char* title, double text_height)
{
    if (!positions || !values || n < DISTRIBUTION_STATIONS_MIN || n > DISTRIBUTION_STATIONS_MAX)
        return 0;
    const double range = positions[Index_Of_Extreme(n, positions, 1)] -
                         positions[Index_Of_Extreme(n, positions, 0)];
    return Draw_Distribution(
        DISTRIBUTION{x1, y1, x2, y2, positions, values, n, axis_caption, title, text_height},
        range);
}

int Plot_Distribution_Graph_Even(double x1, double y1, double x2, double y2,
                                 double first_position, double last_position,
                                 const double* values, int n, const char* axis_caption,
                                 const char* title, double text_height)
{
    if (!values || n < DISTRIBUTION_STATIONS_MIN || n > DISTRIBUTION_STATIONS_MAX)
        return 0;
    return Draw_Distribution(
        DISTRIBUTION{x1, y1, x2, y2, nullptr, values, n, axis_caption, title, text_height},
        std::fabs(last_position - first_position));
}
