#ifndef KARN07_OUTPUTLIST_IULXPLOT_H
#define KARN07_OUTPUTLIST_IULXPLOT_H

// Graphic half of the output-list writer: graphic blocks ("#SHOWGRAFIC")
// inside an output-list document, plot files for the plan tool, and the
// drawing primitives that write each figure into both: lines, rectangles,
// polygons, circles, arcs, sectors, texts, colours, dimension lines and
// arrows, and the fill-pattern sample page.
//
// Coordinates passed to the drawing functions are model units. List records
// carry paper centimetres (model point turned by the block rotation, then
// x times the x scale and y times the y scale); plot entities carry the
// turned model point, with y mirrored when the block's y axis runs
// downwards. Sizes of texts, ticks and arrow heads are paper centimetres.
//
// The state is one set of module variables: one graphic block and one plot
// file are open at a time. A block is closed by its caller writing the end
// line " -1" itself; a plot file by Plot_Close, which also closes the stream.
// Every record is written with a decimal point whatever the locale.

#include <cstdio>

// ---------------------------------------------------------------------------
// Limits and constants.

constexpr int GRAFIC_CAPTION_SLOTS = 6;     // caption slots of a block head
constexpr int GRAFIC_CAPTION_CHARS = 80;    // bytes of one caption slot
constexpr int GRAFIC_TEXT_CHARS = 255;      // formatted text of a figure, end byte not counted
constexpr int PLOT_TITLE_CHARS = 255;       // formatted plot title, end byte not counted
constexpr int PLOT_COLOUR_COUNT = 5;        // colours of both plot headers
constexpr int PLOT_LAYER_MAX = 4;
constexpr int PLOT_FONT_MAX = 11;
constexpr int PLOT_LINETYPE_MAX = 3;
constexpr int PLOT_HAIR_PEN = 42;           // defined by the grey header, never selectable
constexpr int GRAFIC_AXIS_PEN = 55;         // pen of the axis arrows in the list's pen table
constexpr int GRAFIC_PATTERN_COUNT = 65;    // fill patterns 0 .. 64 of the sample page
constexpr int GRAFIC_FULL_PATH_CHARS = 261; // joined path of the sample page's file

// Quote bytes around texts in records: « and » of the DOS code page.
constexpr char GRAFIC_QUOTE_OPEN = '\xAE';
constexpr char GRAFIC_QUOTE_CLOSE = '\xAF';

// Bits of the dimension mode word (Plot_Set_Mode).
constexpr int DIM_NO_FIRST = 0x1;     // no extension line and mark at the first point
constexpr int DIM_NO_SECOND = 0x2;    // ... at the second point
constexpr int DIM_DOTS = 0x8;         // dots instead of oblique ticks
constexpr int DIM_WHOLE = 0x10;       // scaled: whole numbers from 100; metres: metre form below 1 m

// ---------------------------------------------------------------------------
// Writer state.

// The list file of the current block: records written while it is null are
// dropped. The report writes its raw block records into it.
extern FILE* ulx_grafic_file;
// The open plot file; null means no plot output.
extern FILE* plot_file;

struct GRAFIC_STATE {
    double scale_x = 0.0;          // paper cm per model unit along x
    double scale_y = 0.0;
    double scale_min = 0.0;
    double scale_max = 0.0;
    double text_size_unit = 0.0;   // 0.3 cm in model units (0.3 / larger scale)
    double rotation = 0.0;         // block rotation, radians
    double text_angle = 0.0;       // angle of the following texts, radians
    int y_mirror = 0;              // 2 when the block's y extent runs downwards
    double y_mirror_sum = 0.0;     // y1 + y2 of the block extent
    int x_direction = 0;           // 1 when x runs to the right, else 3
    int y_reversed = 0;            // 1 when y2 <= y1
    double orientation = 1.0;      // -1 when exactly one axis is reversed
    int dimension_flag = 0;        // alternation of outward dimension texts
    int saved_pen = 0;             // object bracket (one slot)
    int saved_filling = 0;
    int saved_linetype = 0;
    int saved_font = 0;
    double saved_text_angle = 0.0;
    double saved_rotation = 0.0;
    int pen_switch = 1;
    int fill_switch = 1;
    int hatch_number = 0;
    FILE* saved_file = nullptr;    // Grafic_Redirect
};

struct PLOT_STATE {
    double scale = 0.0;
    int colour_count = PLOT_COLOUR_COUNT;
    int pen = 0;
    int filling = 0;               // -1: no areas are written
    int linetype = 0;
    int font = 0;
    int next_point = 1;
    int next_line = 1;
};

// The module state; the composite figures read it.
GRAFIC_STATE& Grafic_State();
PLOT_STATE& Plot_State();

// ---------------------------------------------------------------------------
// Graphic blocks.

// caption: six slots of GRAFIC_CAPTION_CHARS bytes, or null. Returns the
// result of the last write (the extent line).
int Grafic_Begin(FILE* file, double x1, double y1, double x2, double y2, double scale_x,
                 double scale_y, double rotation, const char (*caption)[GRAFIC_CAPTION_CHARS]);
int Grafic_Open(FILE* file, double x1, double y1, double x2, double y2, double scale,
                double rotation, const char (*caption)[GRAFIC_CAPTION_CHARS]);
void Grafic_Transform_Point(double x, double y, double* out_x, double* out_y);
int Grafic_Begin_Object();
int Grafic_End_Object();
int Grafic_Write_Pen(int n);
void Grafic_Enable_Pen_Records(int on);
void Grafic_Enable_Fill_Records(int on);
int Grafic_Fill_Records_Enabled();
int Grafic_Set_Dash_Pattern(int kind);
int Grafic_Hatch(int number, int pen);
int Grafic_Hatch_Open();
int Grafic_Hatch_Pen_Open();
int Grafic_Hatch_Close();
void Grafic_Set_Text_Angle(double angle);
double Grafic_Get_Text_Angle();
void Grafic_Unscale_Length(double length, double* out_x, double* out_y);
void Grafic_Redirect(FILE* file);
void Grafic_Restore_File();
// Index of the first scale 1 : denominators[i] at which the extent fits the
// paper; -1 (with a message) when none does.
int Grafic_Find_Scale(double width, double height, double extent_width, double extent_height,
                      int n, const double* denominators);

// Set_List_System_Version / List_System_Version: see outputlist/iulxwrt.h.

// ---------------------------------------------------------------------------
// Plot files.

typedef int (*PLOT_HEADER_WRITER)(FILE* file, const char* title, double a, double b, double width,
                                  double height);

// Starts a plot file on an opened text file; from then on the plot writer
// owns the stream. A plot file still open is finished first ("*EOI") and
// closed. A null file leaves plot output off. Returns 1 when a plot file
// was started, else 0.
int Plot_Open(FILE* file, double x1, double y1, double x2, double y2, double scale, double angle,
              const char* title, PLOT_HEADER_WRITER header);
int Plot_Open_Grey(FILE* file, double x1, double y1, double x2, double y2, double scale,
                   double angle, const char* title_format, ...)
    __attribute__((format(printf, 8, 9)));
int Plot_Open_Colour(FILE* file, double x1, double y1, double x2, double y2, double scale,
                     double angle, const char* title_format, ...)
    __attribute__((format(printf, 8, 9)));
// Writes "*EOI", closes the stream and clears plot_file; nothing when none
// is open. Returns 0, or the system's error code when the file could not be
// written completely (a full disk shows at the latest when it is closed).
int Plot_Close();
void Plot_Set_Pen_Index(int n);
void Plot_Set_Filling(int n);
void Plot_Set_Linetype(int n);
void Plot_Set_Font(int n);
void Plot_Set_Layer(int n);
int Plot_Write_Header(FILE* file, const char* title, double a, double b, double width,
                      double height);
int Plot_Write_Header_Grey(FILE* file, const char* title, double a, double b, double width,
                           double height);

// ---------------------------------------------------------------------------
// Lines, rectangles and polygons. The polygon writers turn the caller's
// arrays in place and back; the arrays must be writable.

int Plot_Line(double x1, double y1, double x2, double y2);
// |n| points; closed when n >= 0, open when n < 0.
int Plot_Polyline(int n, double* x, double* y);
int Plot_Rectangle(double x1, double y1, double x2, double y2);
int Plot_Centered_Rectangle(double cx, double cy, double width, double height);
int Plot_Filled_Rectangle(double x1, double y1, double x2, double y2);
int Plot_Filled_Centered_Rectangle(double cx, double cy, double width, double height);
int Plot_Filled_Frame(double ox1, double oy1, double ox2, double oy2, double ix1, double iy1,
                      double ix2, double iy2);
int Plot_Filled_Polygon(int n, double* x, double* y);
int Plot_Filled_Polygon_Opt(int n, double* x, double* y);
int Plot_Filled_Triangle(double* x, double* y);
int Plot_Filled_Quad(double* x, double* y);
// Holes: hole_count polygons whose point counts are hole_points[], their
// points one after the other in hx/hy; circle_count circles given by centre
// and area.
int Plot_Filled_Polygon_With_Holes(int n, double* x, double* y, int hole_count,
                                   const int* hole_points, double* hx, double* hy,
                                   int circle_count, const double* cx, const double* cy,
                                   const double* areas);
int Plot_Bar(double x1, double y1, double x2, double y2, double width, int outline);
int Plot_Line_Offset(double x1, double y1, double x2, double y2, double ox, double oy);
void Plot_Reset_Extent();
void Plot_Get_Extent(double* x_min, double* y_min, double* x_max, double* y_max);

// qsort comparators (-1, 0, 1): by a double, and by the second double of a
// pair of doubles.
int Plot_Compare_Double_Descending(const void* a, const void* b);
int Plot_Compare_Double_Ascending(const void* a, const void* b);
int Plot_Compare_Pair_Second_Descending(const void* a, const void* b);
int Plot_Compare_Pair_Second_Ascending(const void* a, const void* b);

// ---------------------------------------------------------------------------
// Circles, arcs and sectors. Angles in degrees, circles by diameter.

int Plot_Arc(double cx, double cy, double d, double start, double sweep);
int Plot_Filled_Circle(double cx, double cy, double d);
int Plot_Filled_Sector(double cx, double cy, double d, double start, double sweep);
int Plot_Arc_Offset(double ox, double oy, double d, double start, double sweep);
int Plot_Filled_Round(double cx, double cy, double d);
int Plot_Filled_Ring(double cx, double cy, double outer_d, double inner_d);
int Plot_Oblong(double cx, double cy, double width, double height);
int Plot_Filled_Oblong(double cx, double cy, double width, double height);

// ---------------------------------------------------------------------------
// Texts and labels. Justification selectors: horizontal 3 left, 4 centre,
// 1 right; vertical 0 bottom, 4 middle, 2 top.

int Grafic_Text(double x, double y, const char* text);
int Grafic_Text_Box(double x, double y, const char* text);
int Grafic_Text_Aligned(double x, double y, int vertical, int horizontal, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
int Grafic_Text_Plain(double x, double y, const char* text);
int Grafic_Label_Aligned(double x, double y, int vertical, int horizontal, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
int Grafic_Text_Label(double x, double y, const char* text);
int Grafic_Text_Label_Right(double x, double y, const char* text);
int Grafic_Text_Label_Top(double x, double y, const char* text);
int Grafic_Text_Label_Bottom(double x, double y, const char* text);
int Grafic_Text_Label_Vertical(double x, double y, const char* text);
int Grafic_Boxed_Text(const char* text, double x, double y, double height, double scale);
int Grafic_Boxed_Text_Mode(double x, double y, double height, double scale, const char* text);
int Grafic_Boxed_Text_Height(double x, double y, double height, const char* text);
int Grafic_Boxed_Number(double x, double y, double height, int number);
int Grafic_Circled_Text(double x, double y, double height, double scale, const char* text);
int Grafic_Circled_Number(double x, double y, double height, double scale, int number);
// List record code (records 9 and 10) and plot justification (keypad) of
// the selectors.
int Grafic_Justification_Code(int vertical, int horizontal);
int Plot_Justification(int vertical, int horizontal);

// ---------------------------------------------------------------------------
// Colours. A packed colour holds red in bits 0-7, green 8-15, blue 16-23.

int Grafic_Set_Line_RGB(int r, int g, int b);
int Grafic_Set_Line_Color(int packed);
int Grafic_Set_Line_Lighten(double percentage);
int Grafic_Set_Fill_RGB(int r, int g, int b);
int Grafic_Set_Fill_Color(int packed);
int Grafic_Set_Fill_Lighten(double percentage);
int Pack_RGB(int r, int g, int b);
int Unpack_RGB(int packed, int* r, int* g, int* b);
// (r, g, b) lightened by percentage in the hue-lightness-saturation model.
// Components are not limited to 0 .. 255. A hue of exactly 1 (pure reds)
// leaves the colour as it is, or with hue_one_as_zero set is taken as hue 0
// (the older sheets' form).
void Lighten_RGB(int r, int g, int b, double percentage, int* out_r, int* out_g, int* out_b,
                 int hue_one_as_zero = 0);
// The lightened (darkened) colour passed to the environment's
// Nearest_RGB_Color; its result is returned unchanged (the environment's
// own colour value, see platform/pixel.h).
int Lighten_To_Palette(int packed, double percentage);
int Darken_To_Palette(int packed, double percentage);

// ---------------------------------------------------------------------------
// Dimension lines. h is a paper length in cm.

double Plot_Dimension_Line(double x1, double y1, double x2, double y2, double h, const char* text,
                           const char* superscript, double fit, int place);
double Plot_Dimension(double x1, double y1, double x2, double y2, double h, int mode);
double Plot_Offset_Dimension(double x1, double y1, double x2, double y2, double offset, double h,
                             int mode);
double Plot_Dimension_Scaled(int mode, double x1, double y1, double x2, double y2, double h,
                             double f);
double Plot_Dimension_Unit(double x1, double y1, double x2, double y2, double h, double f,
                           int mode);
double Plot_Dimension_Metres(double x1, double y1, double x2, double y2, double h);
void Plot_Dimension_Row(int n, const double* x, const double* y, double lx1, double ly1,
                        double lx2, double ly2, double h);
void Plot_Set_Mode(int mode);
int Plot_Get_Mode();
void Plot_Dimension_Alternation_Off();
void Plot_Dimension_Alternation_On();

// ---------------------------------------------------------------------------
// Arrows.

int Plot_Open_Arrow(double x1, double y1, double x2, double y2, double head_length,
                    double head_width);
int Plot_Axis_Arrow(double x0, double y0, const char* label1, const char* label2, double size,
                    double angle);
int Plot_Single_Axis_Arrow(double x0, double y0, double size, double angle, const char* label);

// ---------------------------------------------------------------------------
// Fill-pattern sample page.

int Grafic_Fill_Pattern_Page(FILE* file);
int Show_Fill_Pattern_Page();

#endif
