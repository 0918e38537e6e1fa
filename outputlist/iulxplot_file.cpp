#include "outputlist/iulxplot.h"
#include "outputlist/iulxplot_internal.h"

#include "outputlist/geometry/geom.h"
#include "platform/numformat.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>

using namespace iulxplot;

namespace {

// One font row: the nominal size, the second integer and the height; even
// numbers are upright, odd ones slanted by 15 degrees.
struct FONT_ROW {
    const char* size_text;
    int second;
    double height;
};
constexpr FONT_ROW kFonts[6] = {
    {"0.18", 0, 1.8}, {"0.20", 0, 2.0}, {"0.35", 1, 3.5},
    {"0.50", 0, 5.0}, {"0.70", 1, 7.0}, {"1.0", 1, 10.0},
};

// Pen widths of the seven pens of every colour.
constexpr const char* kPenWidths[7] = {"0.180000", "0.200000", "0.350000", "0.500000",
                                       "0.750000", "1.000000", "0.020000"};

// Lines 1 to 4: identification, title, paper size.
void Write_Head_Lines(FILE* f, const char* title, double width, double height)
{
    Rec(f, "varn-Vandorik (1.0)A\n");
    Rec(f, "%.*s\n", PLOT_TITLE_CHARS, title ? title : "");
    Rec(f, "%lf %lf\n", width, height);
    Rec(f, "0\n\n");
    Rec(f, "*TABLES\n");
}

void Write_Pens(FILE* f, int colours)
{
    for (int c = 0; c <= colours; ++c) {
        for (int k = 0; k < 7; ++k)
            Rec(f, " %d  %s %d\n", 7 * c + k, kPenWidths[k], c);
    }
}

void Write_Fonts(FILE* f, bool grey)
{
    Rec(f, "-fonts 12\n");
    for (int i = 0; i < 12; ++i) {
        const FONT_ROW& row = kFonts[i / 2];
        const bool slanted = (i % 2) != 0;
        // Font 11 of the grey header names its size "1.00".
        const char* size = (grey && i == 11) ? "1.00" : row.size_text;
        char name[32];
        std::snprintf(name, sizeof name, " %-4s  %s  ", size, slanted ? "kursiv" : "normal");
        if (grey)
            Rec(f, "%3d \xAE%s\xAF 0 %d %9.6f 0.700000 3.000000 %f 1\n", i, name, row.second,
                row.height, slanted ? 15.0 : 0.0);
        else
            Rec(f, "%d \xAE%s\xAF 0 %d %f 0.700000 3.000000 %f 1\n", i, name, row.second,
                row.height, slanted ? 15.0 : 0.0);
    }
}

// Lines 11 to 13: the coordinate system with scale and offsets, layers, end
// of the tables.
void Write_Tail_Lines(FILE* f, double a, double b)
{
    const double scale = Plot_State().scale;
    Rec(f, "-coordinates 1\n");
    Rec(f, " 0 \xAE" "1:%.0lf\xAF %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", 100.0 / scale,
        100.0 / scale, a * scale, b * scale);
    Rec(f, "-layers 5\n");
    Rec(f, " 0 \xAE" "Folie 1\xAF 1 1 \xAE" "Schnitt\xAF\n");
    Rec(f, " 1 \xAE" "Folie 2\xAF 1 1 \xAE" "Bewehrung\xAF\n");
    Rec(f, " 2 \xAE" "Folie 3\xAF 1 1 \xAEVerma\xE1ung\xAF\n");
    Rec(f, " 3 \xAE" "Folie 4\xAF 1 1 \xAESchraffur\xAF\n");
    Rec(f, " 4 \xAE" "Folie 5\xAF 1 1 \xAETexte\xAF\n");
    Rec(f, "*EOT\n\n");
    Plot_State().next_point = 1;
    Plot_State().next_line = 1;
}

int Clamp(int n, int lo, int hi)
{
    return n < lo ? lo : (n > hi ? hi : n);
}

// Writes the end of the entities and closes the stream (unless it is the
// stream a new plot is about to be written on).
int Finish_Plot(FILE* reuse)
{
    if (!plot_file)
        return 0;
    Rec(plot_file, "*EOI\n\n");
    errno = 0;
    int fehler = std::fflush(plot_file) != 0 || std::ferror(plot_file) ? (errno ? errno : EIO) : 0;
    if (plot_file != reuse) {
        errno = 0;
        if (std::fclose(plot_file) != 0 && !fehler)
            fehler = errno ? errno : EIO;
    }
    plot_file = nullptr;
    return fehler;
}

int Open_With_Title(FILE* file, double x1, double y1, double x2, double y2, double scale,
                    double angle, PLOT_HEADER_WRITER header, const char* format, va_list args)
{
    char title[PLOT_TITLE_CHARS + 1] = "";
    if (format) {
        NUMERIC_C_SCOPE c_numbers;
        std::vsnprintf(title, sizeof title, format, args);
    }
    return Plot_Open(file, x1, y1, x2, y2, scale, angle, title, header);
}

} // namespace

int Plot_Write_Header_Grey(FILE* f, const char* title, double a, double b, double width,
                           double height)
{
    static const char* const kGreys[5] = {" 1 100 100 100", " 2 133 133 133", " 3 165 165 165",
                                          " 4  198 198 198", " 5  230 230 230"};
    const int count = Plot_State().colour_count;
    Write_Head_Lines(f, title, width, height);
    Rec(f, "-colors %d\n", 5);
    for (const char* row : kGreys)
        Rec(f, "%s\n", row);
    Rec(f, "-pens %d\n", 7 * count + 8);
    Write_Pens(f, count);
    Rec(f, " %d  0.0001 %d\n", PLOT_HAIR_PEN, 5);
    Rec(f, "\n");
    Rec(f, "-linetypes 5\n");
    Rec(f, "0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n");
    Write_Fonts(f, true);
    Rec(f, "-fillings %d\n", 5 + 3);
    for (int j = 0; j <= 5; ++j)
        Rec(f, " %d 00.0 1 0 0.20000 %d 0\n", j, 7 * j + 2);
    Rec(f, " %d 0.000000 1   0 1.000000 1 0\n", 6);
    Rec(f, " %d 0.000000 1   0 10000.000000 1 4\n", 7);
    Write_Tail_Lines(f, a, b);
    return 0;
}

int Plot_Write_Header(FILE* f, const char* title, double a, double b, double width, double height)
{
    static const char* const kColours[5] = {" 1  0 0 194", " 2  255 0 0", " 3  68 255 0",
                                            " 4  255 101 255", " 5  255 255 0"};
    const int count = Plot_State().colour_count;
    Write_Head_Lines(f, title, width, height);
    Rec(f, "-colors %d\n", count);
    for (int c = 1; c <= count; ++c) {
        if (c <= 5)
            Rec(f, "%s\n", kColours[c - 1]);
        else
            Rec(f, "%d  %d %d %d\n", c, 20 * (c - 5), 20 * (c - 5), 20 * (c - 5));
    }
    Rec(f, "-pens %d\n", 7 * count + 7);
    Write_Pens(f, count);
    Rec(f, "\n");
    Rec(f, "-linetypes 4\n");
    Rec(f, " 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n");
    Write_Fonts(f, false);
    Rec(f, "-fillings %d\n", 3 * count + 3);
    for (int c = 0; c <= count; ++c) {
        Rec(f, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * c, 7 * c + 6);
        Rec(f, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * c + 1, 7 * c + 6,
            7 * c + 6);
        Rec(f, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * c + 2, 7 * c);
    }
    Write_Tail_Lines(f, a, b);
    return 0;
}

int Plot_Open(FILE* file, double x1, double y1, double x2, double y2, double scale, double angle,
              const char* title, PLOT_HEADER_WRITER header)
{
    // Only one plot file can be open: a plot still open is finished and
    // closed properly rather than left without its end line.
    Finish_Plot(file);
    PLOT_STATE& p = Plot_State();
    plot_file = file;
    p.scale = scale;
    if (!file)
        return 0;
    double xs[4] = {x1, x2, x1, x2};
    double ys[4] = {y1, y1, y2, y2};
    Transform_Points_To_Local(xs, ys, 4, 0.0, 0.0, angle, 1.0);
    const double x_min = xs[Index_Of_Extreme(4, xs, 0)];
    const double x_max = xs[Index_Of_Extreme(4, xs, 1)];
    const double y_min = ys[Index_Of_Extreme(4, ys, 0)];
    const double y_max = ys[Index_Of_Extreme(4, ys, 1)];
    if (!header)
        header = Plot_Write_Header_Grey;
    header(file, title, -x_min, -y_min, (x_max - x_min) * scale, (y_max - y_min) * scale);
    Rec(file, "*ENTITIES\n");
    Rec(file, "-setcoorsys 0\n");
    Rec(file, "-setlayer %d\n", 0);
    p.pen = 0;
    p.filling = 0;
    p.linetype = 0;
    p.font = 0;
    return 1;
}

int Plot_Open_Grey(FILE* file, double x1, double y1, double x2, double y2, double scale,
                   double angle, const char* title_format, ...)
{
    va_list args;
    va_start(args, title_format);
    const int r = Open_With_Title(file, x1, y1, x2, y2, scale, angle, Plot_Write_Header_Grey,
                                  title_format, args);
    va_end(args);
    return r;
}

int Plot_Open_Colour(FILE* file, double x1, double y1, double x2, double y2, double scale,
                     double angle, const char* title_format, ...)
{
    va_list args;
    va_start(args, title_format);
    const int r = Open_With_Title(file, x1, y1, x2, y2, scale, angle, Plot_Write_Header,
                                  title_format, args);
    va_end(args);
    return r;
}

int Plot_Close()
{
    return Finish_Plot(nullptr);
}

void Plot_Set_Pen_Index(int n)
{
    const int count = Plot_State().colour_count;
    Plot_State().pen = Clamp(n, 0, 7 * count + 6);
}

void Plot_Set_Filling(int n)
{
    const int count = Plot_State().colour_count;
    Plot_State().filling = n < 0 ? -1 : (n > 3 * count + 2 ? 3 * count + 2 : n);
}

void Plot_Set_Linetype(int n)
{
    Plot_State().linetype = Clamp(n, 0, PLOT_LINETYPE_MAX);
}

void Plot_Set_Font(int n)
{
    Plot_State().font = Clamp(n, 0, PLOT_FONT_MAX);
}

void Plot_Set_Layer(int n)
{
    Rec(plot_file, "-setlayer %d\n", Clamp(n, 0, PLOT_LAYER_MAX));
}
