#ifndef KARN07_STEEL_DWQB_H
#define KARN07_STEEL_DWQB_H

// Thin-walled cross-section analysis (module dwqb): the wall model of nodes and
// straight or circular wall lines, its geometry, topology and section values.
// The module holds exactly one section model at a time; every operation works
// on that process-wide state and none is reentrant.

#include <cstdint>

// ---------------------------------------------------------------------------
// Status codes of the model and of the last analysis (model_status and the
// result of _Init_Result_Buffer).
enum {
    DWQB_OK = 0,
    DWQB_NO_MODEL = 1,          // no node or no wall line
    DWQB_ZERO_LENGTH = 2,       // a wall line has zero length
    DWQB_ZERO_THICKNESS = 3,    // a wall line has a thickness of 0 or less
    DWQB_NOT_CONNECTED = 4,     // centre-line mode: a node is not connected to the first one
    DWQB_SMALL_INERTIA = 5,     // a principal moment of inertia is below 0.0001
    DWQB_UNKNOWN_NODE = 6,      // a wall line names a node number that is not in the model
    DWQB_NO_MEMORY = 7,         // a record, table or buffer could not be allocated or grown
    DWQB_NODE_LINES = 8,        // more than DWQB_MAX_NODE_LINES lines meet at one node
    DWQB_TREE_LINKS = 9,        // a node of the spanning tree has more than DWQB_MAX_TREE_LINKS links
    // 10 and 11 are the results of Fill_Stress_Tables and Store_Plate_Data.
    DWQB_LOOP_LINE = 12,        // a wall line whose two ends are the same node
    DWQB_SINGULAR_CELLS = 13,   // the system of the closed cells is singular
    DWQB_COUNT_MISMATCH = 14,   // counts of the topology or of the tables disagree
    DWQB_SHEAR_CHAIN = 15,      // a wall line could not be placed in a shear chain
    DWQB_NOT_FINITE = 16        // a coordinate, thickness, arc rise, fillet radius or end cut
                                // of the walls is not a finite number, a size exceeds
                                // DWQB_MAX_SIZE, or a wall is so thin that its length over
                                // its thickness is no finite number
};

// Largest magnitude of a node coordinate, wall thickness, arc rise or fillet
// radius that the analysis takes. Its products reach about the eighth power
// of a length (the determinant I_y I_z - I_yz^2 of the inertia tensor, each
// moment of order t L^3) and sums of such terms over the walls: with every
// size below 1e20 a wall is below 3e20 long and even its fifteenth power
// stays inside a double, so no value of a run overflows. Sections in cm are
// smaller by many orders of magnitude; larger numbers are input faults.
constexpr double DWQB_MAX_SIZE = 1e20;

// The refusal of a section with DWQB_NOT_FINITE in the words of the lists
// (8-bit, the program's code page).
extern const char DWQB_NOT_FINITE_TEXT[];

constexpr int DWQB_MAX_NODE_LINES = 100;   // lines sorted around one node
constexpr int DWQB_MAX_TREE_LINKS = 50;    // links of one spanning-tree entry
constexpr int DWQB_EXPORT_CAPACITY = 100;  // nodes and lines of the export arrays
constexpr int DWQB_NAME_LENGTH = 28;       // characters of the section name
constexpr int DWQB_TABLE_POINTS = 11;      // points along a line of the centre-line analysis

// ---------------------------------------------------------------------------
// Centre-line geometry of one wall: straight or circular arc, thickness linear
// from A to B. xi runs from -1 at A to +1 at B; off is the offset across the
// wall in half thicknesses, +1 on the face left of A->B.
struct Line_Geometry {
    double y_a = 0, z_a = 0, y_b = 0, z_b = 0;
    double rise = 0;
    double half_t_mid = 0;
    double half_t_slope = 0;
    double length = 0;
    double half_length = 0;
    double centre_y = 0, centre_z = 0;
    double radius = 0;
    double direction = 0;
    double half_angle = 0;
    double cos_dir = 1, sin_dir = 0;
    double tolerance = 0.001;
    int arc_segments = 0;
};

typedef int (*Chord_Callback)(double y0, double z0, double y1, double z1, double xi0, double xi1,
                              void* user);

int Init_Line_Geometry(double y_a, double z_a, double y_b, double z_b, double rise, double t_a,
                       double t_b, double tolerance, Line_Geometry* g);
void Line_Point(double xi, double off, const Line_Geometry* g, double* y, double* z);
void Line_Tangent(double xi, double off, const Line_Geometry* g, double* dy, double* dz);
void Line_Local_Coordinates(double y, double z, const Line_Geometry* g, double* xi, double* off);
int Walk_Line_Chords(const Line_Geometry* g, int n, Chord_Callback callback, void* user);

// Two wall faces (or a face and a cut) to intersect; handed to the solver
// through its user pointer.
struct Intersection_Context {
    const Line_Geometry* first = nullptr;
    const Line_Geometry* second = nullptr;
    double off_first = 0;
    double off_second = 0;
    double tolerance2 = 1e-10;
    // The point at which the residual routine stopped the solver: the solver
    // does not copy its trial point back when it is stopped.
    int stopped = 0;
    double x_stop[2] = {0, 0};
};

// Residual and Jacobian of Line_Point(first) - Line_Point(second) in the form
// of the MINPACK hybrid solver; returns -1 to stop once |f|^2 <= tolerance2.
int Face_Intersection_Residual(void* context, int n, const double* x, double* f, double* jac,
                               int ldjac, int mode);

// ---------------------------------------------------------------------------
// Section model records.
struct Wall_Line;
struct Line_Result;

// Outline segment flags.
constexpr std::uint32_t SEG_UNSET = 0x80000000u;
constexpr std::uint32_t SEG_SET = 0x10000000u;
constexpr std::uint32_t SEG_CURVED = 0x20000000u;
constexpr std::uint32_t SEG_INSIDE = 0x40000000u;

struct Outline_Segment {
    std::uint32_t flags = SEG_UNSET;
    int pieces = 0;
    double y1 = 0, z1 = 0, y2 = 0, z2 = 0;
    double rise = 0;
    double xi1 = -1, xi2 = 1;
    double off1 = -1, off2 = -1;
    Wall_Line* face_line = nullptr;
};

// A segment is read only when it is set and not marked unset (degenerate).
inline bool Segment_Usable(const Outline_Segment& s)
{
    return static_cast<std::int32_t>(s.flags) >= 0;
}

struct Wall_Node {
    int number = 0;
    int n_line_ends = 0;
    int mark = 0;
    double y = 0, z = 0;
    double y_p = 0, z_p = 0;
    double s_y = 0, s_z = 0;
    double s_omega = 0;
    Wall_Node* prev = nullptr;
    Wall_Node* next = nullptr;
    int flags = 0;
    double part_omega = 0;
    double s_flow_1 = 0, s_flow_2 = 0, s_flow_w = 0;
};

struct Wall_Line {
    int number = 0;
    Wall_Node* node_a = nullptr;
    Wall_Node* node_b = nullptr;
    int kind = 0;
    double t_a = 0, t_b = 0;
    double cut_angle_a = 0, cut_angle_b = 0;
    double fillet_a_pos = 0, fillet_a_neg = 0, fillet_b_pos = 0, fillet_b_neg = 0;
    int mark = 0;
    // plate element of the line
    int plate_a_side = 0;
    int plate_orientation = 0;
    int plate_first = 0;
    int plate_last = 0;
    int plate_support = 0;
    double t_mean = 0;
    double plate_t = 0, plate_c = 0;
    double length = 0;
    double area_weight = 0;
    double omega_a = 0, omega_b = 0;
    double torsion_flow = 0;
    double s_y[DWQB_TABLE_POINTS], s_z[DWQB_TABLE_POINTS], s_omega[DWQB_TABLE_POINTS];
    double q_z[DWQB_TABLE_POINTS], q_y[DWQB_TABLE_POINTS], q_omega[DWQB_TABLE_POINTS];
    Wall_Line* prev = nullptr;
    Wall_Line* next = nullptr;
    // winged-edge structure
    int left_flags = 0, right_flags = 0;
    Wall_Line* a_next = nullptr;
    Wall_Line* a_prev = nullptr;
    Wall_Line* b_prev = nullptr;
    Wall_Line* b_next = nullptr;
    Wall_Line* left_face = nullptr;
    Wall_Line* right_face = nullptr;
    Wall_Line* component = nullptr;
    Line_Geometry geometry;
    Outline_Segment outline[10];
    Line_Result* result = nullptr;
    double plate_deduct_a = 0, plate_deduct_b = 0;
};

// ---------------------------------------------------------------------------
// Section flags (section_flags, copied into analysis_flags by the analysis).
constexpr int DWQB_FLAG_SHEAR_REQUEST = 0x1;
constexpr int DWQB_FLAG_GIVEN_PRINCIPAL = 0x2;
constexpr int DWQB_FLAG_GIVEN_IT = 0x4;
constexpr int DWQB_FLAG_GIVEN_IW = 0x8;
constexpr int DWQB_FLAG_GIVEN_WPL = 0x10;
constexpr int DWQB_FLAG_GIVEN_SHEAR_CENTRE = 0x20;
constexpr int DWQB_FLAG_OUTLINE = 0x1000;

struct DWQB_SECTION_VALUES {
    double area, y_s, z_s, s_y_area, s_z_area;
    double i_y0, i_z0, i_yz0, i_t;
    double i_y, i_z, i_yz, i_p, alpha, i_1, i_2;
    double w_1_pos, w_1_neg, w_2_pos, w_2_neg;
    double r_1, r_2, y_m, z_m, i_p_area, r_omega;
    double i_omega_z, i_omega_y, i_w_centroid, i_w;
    double y_pl, z_pl, shear_factor_y, shear_factor_z, w_pl_y, w_pl_z;
    double omega_min, omega_max, q_t_min, q_t_max, q_min, q_max, tau_min, tau_max;
    double y_min, y_max, z_min, z_max, t_max;
};
static_assert(sizeof(DWQB_SECTION_VALUES) == 49 * sizeof(double), "49 section values");

struct DWQB_GIVEN_VALUES {
    double area, y_s, z_s, alpha, i_1, i_2, w_1_pos, w_1_neg, w_2_pos, w_2_neg;
    double i_t, i_w, i_w_centroid, y_m, z_m, r_omega, i_omega_z, i_omega_y, w_pl_y, w_pl_z;
};

// ---------------------------------------------------------------------------
// Result records of the outline analysis.
constexpr int DWQB_VALUE_BLOCK = 50;

struct Shear_Line {
    int flags = 0;
    Wall_Line* line = nullptr;
};

struct Section_Result {
    int kind = 3;
    int n_children = 0;
    int n_shear_lines = 0;
    int count = 0;
    void** children = nullptr;   // Section_Result* or Line_Result*, told apart by kind
    Shear_Line* shear_lines = nullptr;
    double values[DWQB_VALUE_BLOCK] = {};
    double warping[7] = {};   // as in Line_Result, summed over the children
};

struct Line_Result {
    int kind = 1;
    int n_children = 1;
    int n_shear_lines = 0;
    int count = 0;
    Wall_Line* line = nullptr;
    Shear_Line* shear_line = nullptr;
    double values[DWQB_VALUE_BLOCK] = {};
    // line values of the outline steps
    double omega_start = 0;
    double swept_area = 0;
    double pole_y = 0, pole_z = 0;
    double q1_profile[6] = {};
    double q2_profile[6] = {};
    double qw_profile[6] = {};
    double q_torsion = 0;
    double psi = 0;
    double omega_end = 0;
    double int_ds_t = 0, int_q1_t = 0, int_q2_t = 0, int_qw_t = 0;
    // integrals of omega, omega y, omega z, omega^2, omega y^2, omega y z, omega z^2
    double warping[7] = {};
    double torsion_constant = 0;
};

struct Centre_Line_Section_Values {
    double area, y_c, z_c, s_y, s_z, int_zz, int_yy, int_yz, i_y, i_z, i_yz, alpha, i_1, i_2;
};

struct Outline_Section_Values {
    double area, y_s, z_s, s_y, s_z, int_zz, int_yy, int_yz, i_y, i_z, i_yz, alpha, i_1, i_2;
    double r_eta, r_zeta, dy_min, dy_max, dz_min, dz_max, t_min, t_max;
    double w_y_min, w_y_max, w_z_min, w_z_max, w_my_min, w_my_max, w_mz_min, w_mz_max;
    double eta_min, eta_max, zeta_min, zeta_max, w_1_min, w_1_max, w_2_min, w_2_max;
};

struct Shear_Centre_Values {
    double y_m, z_m, omega_min, omega_max, i_w, c_total, c_o, c_k, r_w;
};

// ---------------------------------------------------------------------------
// The one section model and the module values around it.
// The profile builder's description of the section last built. The fixed
// part (everything before capacity) is compared field by field.
struct Section_Request {
    int type = 99999;
    int record = 0;
    int placed = 0;
    float values[36] = {};
    double move_y = 0, move_z = 0, angle = 0;
    char name[36] = {};
    char sign = ' ';
    int data_length = 0;
    int capacity = 0;
    unsigned char* data = nullptr;
};

struct Section_Model_State {
    Wall_Node* node_head = nullptr;
    Wall_Node* node_tail = nullptr;
    Wall_Node* node_free = nullptr;
    Wall_Line* line_head = nullptr;
    Wall_Line* line_tail = nullptr;
    Wall_Line* line_free = nullptr;
    int cache_number = 0;
    Wall_Line* cache_line = nullptr;
    char section_name[DWQB_NAME_LENGTH + 1] = " ";
    int header_ints[3] = {-1, -1, -1};
    int n_cells = 0;
    int export_node_number[DWQB_EXPORT_CAPACITY] = {};
    float export_node_y[DWQB_EXPORT_CAPACITY] = {};
    float export_node_z[DWQB_EXPORT_CAPACITY] = {};
    int export_line_number[DWQB_EXPORT_CAPACITY] = {};
    int export_line_a[DWQB_EXPORT_CAPACITY] = {};
    int export_line_b[DWQB_EXPORT_CAPACITY] = {};
    float export_line_t[DWQB_EXPORT_CAPACITY] = {};
    int n_export_nodes = 0;
    int n_export_lines = 0;
};

extern Section_Model_State dwqb_model;
extern int model_status;
extern int section_flags;
extern int outline_switch;
extern int shear_request_switch;
extern int outline_mode;
extern int shear_request;
extern int analysis_flags;
extern DWQB_SECTION_VALUES dwqb_values;
extern DWQB_GIVEN_VALUES dwqb_given;
extern double cl_area, cl_y_s, cl_z_s, cl_i_y, cl_i_z, cl_i_yz, cl_i_w;
extern Outline_Section_Values* current_outline_values;
extern Centre_Line_Section_Values* current_centre_line_values;
extern Shear_Centre_Values* current_shear_centre_values;

void Section_Message(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

void Clear_Section_Model();
void Reset_Section_Model();
Wall_Node* Add_Wall_Node(int number, double y, double z);
Wall_Line* Add_Wall_Line_Data(int number, int kind, int node_a, int node_b, const double data[9]);
Wall_Line* Add_Wall_Line(int number, int node_a, int node_b, double t);
int Export_Section_Model();
Wall_Line* Find_Wall_Line(int number);
Outline_Segment* Find_Wall_Line_Outline(int number);
int Get_Wall_Line_Warping(int number, double* omega_a, double* omega_b);
int Get_Wall_Line_Plate_Values(int number, int* support, int* first, int* a_side, double* deduct_a,
                               int* last, int* orientation, double* deduct_b, double* c, double* t);
const Wall_Line* Point_On_Wall_Line(const Wall_Line* line, double xi, double* y, double* z);
void Project_On_Wall_Line(const Wall_Line* line, double y, double z, double* xi, double* eta);
int Rotate_Section_Model(const double move_rotate[3]);
int Compare_Section_Request(const Section_Request* a, const Section_Request* b);
int Copy_Section_Request(Section_Request* to, const Section_Request* from);
void Free_Section_Request_Data(Section_Request* request);

// ---------------------------------------------------------------------------
// Section integrals and inertia helpers.
struct Polygon_Sums {
    double m[10] = {};   // integrals of 1, y, z, y^2, yz, z^2, y^3, y^2 z, y z^2, z^3
    double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
};

struct Chain_Sums {
    const int* line_number = nullptr;
    int started = 0;
    double position = 0;
    double y_last = 0, z_last = 0;
    double s0 = 0, s_y = 0, s_z = 0;
};

double Triangle_Integral_Z(int k, double y1, double z1, double y2, double z2);
double Triangle_Integral_YZ(int k, double y1, double z1, double y2, double z2);
double Triangle_Integral_Y2Z(int k, double y1, double z1, double y2, double z2);
double Triangle_Integral_Y3(double y1, double z1, double y2, double z2);
void Add_Polygon_Edge(Polygon_Sums* sums, int* started, double y1, double z1, double y2, double z2);
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double xi1,
                                    double xi2, Chain_Sums* chain);
void Wall_Rectangle_Moments(double* m_zz, double* m_yy, double* m_yz, double y_a, double y_b,
                            double z_a, double z_b, double t);
void Line_Section_Integrals(const Wall_Line* line, double* area, double* s_y, double xi,
                            double* s_z, double* i_yy, double* i_zz, double* i_yz);
void Point_On_Line_Geometry(const Line_Geometry* g, double* y, double* z, double xi);
double Interpolate_Line_Value(const double deviation[4], double value_a, double value_b, double xi);
void Section_Values_From_Sums(const double* sums, Centre_Line_Section_Values* out);
int Regularise_Inertia(double* i_y, double* i_z, double* i_yz, double* inverse_det);
void Unit_Stress_Factors(double factors[3], double y, double z);

// ---------------------------------------------------------------------------
// Winged-edge structure and closed cells.
constexpr int WE_LEFT = 0x01;
constexpr int WE_RIGHT = 0x02;
constexpr int WE_TURN_RIGHT = 0x04;
constexpr int WE_TURN_LEFT = 0x08;
constexpr int WE_START_RIGHT = 0x10;
constexpr int WE_START_LEFT = 0x20;
constexpr int WE_CELL = 0x10000;
constexpr int WE_OUTER = 0x20000;

struct Cell_Edge {
    Wall_Node* from = nullptr;
    Wall_Node* to = nullptr;
    Wall_Line* line = nullptr;
    Cell_Edge* prev = nullptr;
    Cell_Edge* next = nullptr;
};

int _Winged_Edge_Structure();
void _Winged_Edge_Outline(Wall_Line* start, int flags);
int Compare_Line_Directions(const Wall_Line** a, const Wall_Line** b);
int _Find_Cells();
Wall_Line* Next_Cell_Line(double* orientation);
Wall_Node* Next_Cell_Cut(Wall_Line** line);

// Cell rings built by _Find_Cells: their count (index of the last cell + 1),
// the first ring record of cell k, and the iteration state of Next_Cell_Line.
int Cell_Ring_Count();
Cell_Edge* Cell_Ring(int cell);
void Set_Cell_Iteration(Cell_Edge* current, int cell_index);
// Returns every ring record to the free list and sets the cell count to -1.
void Release_Cells();
// Sets the countdown of every tree entry (Next_Cell_Cut) to its number of
// reached-from links.
void Reset_Cell_Cuts();
// Psi of a cell (its circulating flow under unit twist), kept for the
// warping step.
void Set_Cell_Flow(int cell, double psi);
double Cell_Flow(int cell);

// ---------------------------------------------------------------------------
// Outline intersections.
int Solve_Outline_Intersection(Intersection_Context* context, double* x1, double* x2,
                               double x1_start, double x2_start);
int _Calc_Line_Node_Rot_Outline(const Wall_Node* node, const Wall_Line* line, double* xi,
                                double rotation, double off);
void Join_Outline_Pieces(Outline_Segment* first, Outline_Segment* second, double y, double z);

// ---------------------------------------------------------------------------
// Part traversal and the closed-cell shear-flow system.
struct Part_Visitor {
    int (*before)(Section_Result* part, void* arg_a) = nullptr;
    int (*child)(void* child, int child_kind, void* arg_b) = nullptr;
    int (*entry)(Shear_Line* entry, void* arg_c) = nullptr;
    int (*after)(Section_Result* part, void* arg_a) = nullptr;
    void* arg_a = nullptr;
    void* arg_b = nullptr;
    void* arg_c = nullptr;
};

struct Cell_Visitor {
    int (*before)(Wall_Line* face, int flags, void* arg_a) = nullptr;
    int (*line)(Wall_Line* line, Wall_Line* face, int side_flags, void* arg_b) = nullptr;
    int (*after)(Wall_Line* face, int flags, void* arg_a) = nullptr;
    void* arg_a = nullptr;
    void* arg_b = nullptr;
};

// The table of closed cells of the outline analysis: n pairs (face line,
// side flags), then the n x n matrix and three right-hand sides.
struct Cell_Pair {
    Wall_Line* face;
    int flags;
};

struct Cell_Table {
    int n = 0;
    int capacity = 0;
    int n_entries = 0;          // n^2 + 3n
    Cell_Pair* pairs = nullptr; // the block; matrix and vectors follow the pairs
    double* matrix = nullptr;
    double* rhs1 = nullptr;
    double* rhs2 = nullptr;
    double* rhs3 = nullptr;
};
extern Cell_Table dwqb_cells;

// q_1, q_2, q_t, the torsion value and 1/t.
struct Shear_Point_Values {
    double value[5];
};

struct Shear_Scan {
    int started = 0;
    int angle_mode = 0;
    int n_points = 11;
    int as_stress = 0;
    double angle = 0;
    Shear_Point_Values* min = nullptr;
    Shear_Point_Values* max = nullptr;
};

struct Entry_Search {
    const Wall_Line* line = nullptr;
    int counter = 0;
    int sign = 1;
};

struct Warping_Shift {
    int unused = 0;
    double a = 0;
    double ref_y = 0, ref_z = 0;
};

// The outline result buffer's section record and all-lines group (null
// when no buffer exists).
extern Section_Result* dwqb_section_result;
extern Section_Result* dwqb_all_lines_result;

int Visit_Part(Section_Result* group, const Part_Visitor* v);
int Visit_Part_Cells(Section_Result* group, const Cell_Visitor* v);
int Visit_Cell(void** children, int count, Wall_Line* face, int flags, const Cell_Visitor* v);
int REALLOC_DWQB_CELLS_BUFFER(Wall_Line* face, int flags, void* unused = nullptr);
int Line_Entry_Code(Shear_Line* entry, Entry_Search* search);
int Assemble_Cell_Equations(Line_Result* line);
int Apply_Cell_Flows(Line_Result* line);
int Assemble_Cell_Equation_1(Line_Result* line);
int Apply_Cell_Flow_1(Line_Result* line);
// Both return the number of zero diagonals met (their unknowns are 0).
int Solve_Cell_System(double* m, double* r1, double* r2, double* r3, int n, int systems);
int Solve_Linear_System(double* m, double* r, int n);
int Scale_Line_Torsion_Flow(Shear_Line* entry, const double* factor);
int Shift_Line_Warping(Shear_Line* entry, const Warping_Shift* shift);
int Line_Shear_Point_Values(const Line_Result* line, int angle_mode, Shear_Point_Values* out,
                            double xi, double angle, int as_stress);
int Scan_Line_Shear_Extremes(const Line_Result* line, const void* unused, Shear_Scan* scan);

// ---------------------------------------------------------------------------
// Plastic values, elastic values, summary, warping, plate elements.
void Calc_Plastic_Values(double area, double y_start, double z_start);

// Principal angle within +-pi/4 and the principal moments of a tensor.
void Principal_Moments(double i_y, double i_z, double i_yz, double* alpha, double* i_1, double* i_2);

struct Section_Summary {
    int n_children = 0;
    int n_cells = 0;
    double value[85] = {};
    // fields are numbered 3 to 87
    double& field(int k) { return value[k - 3]; }
    double field(int k) const { return value[k - 3]; }
};

void Sum_Part_Values(Section_Result* group);
void Sum_Part_Warping_Values(Section_Result* group);
void Calc_Elastic_Section_Values();
int Fill_Section_Summary(Section_Summary* summary, const Section_Result* root,
                         const Outline_Section_Values* ev, const Shear_Centre_Values* sc);
void Store_Section_Values();
void Line_Value_Extremes(int angle_code, int n, double min[5], double angle, double max[5],
                         int as_stress);
// Copy of the outline values with the given values applied (transfer step).
extern Outline_Section_Values dwqb_transfer_values;

void Calc_Section_Warping();
void _Calc_Part_Warping(Section_Result* part);

int Calc_Plate_Elements(int use_fillets, int smallest);
Wall_Line* Find_Parallel_Line(const Wall_Line* start, const Wall_Line* previous, const Wall_Node* node);

// ---------------------------------------------------------------------------
// Analysis driver and unit stress tables.
int _Init_Result_Buffer();

constexpr int DWQB_TABLE_LINES = 100;
constexpr int DWQB_STRESS_POINTS = 33;   // 11 points x 3 positions per line
constexpr int DWQB_SLOTS = 13;

struct DWQB_STRESS_TABLES {
    int calc_mode = 0;
    int n_table_lines = 0;
    int n_table_points = 0;
    int n_stress_points = 0;
    int plate_kind[DWQB_TABLE_LINES] = {};
    int plate_points[DWQB_TABLE_LINES][2] = {};
    double table_alpha = 0, table_y_s = 0, table_z_s = 0, table_y_m = 0, table_z_m = 0;
    double plate_ratio[DWQB_TABLE_LINES] = {};
    double plate_deductions[DWQB_TABLE_LINES][2] = {};
    double line_torsion_flow[DWQB_TABLE_LINES] = {};
    double line_omega_a[DWQB_TABLE_LINES] = {};
    double line_omega_b[DWQB_TABLE_LINES] = {};
    double slot[DWQB_SLOTS][DWQB_TABLE_LINES * DWQB_STRESS_POINTS] = {};
    double table_cos_alpha = 1, table_sin_alpha = 0;
    double table_sigma[DWQB_TABLE_LINES * DWQB_STRESS_POINTS] = {};
    double table_tau[DWQB_TABLE_LINES * DWQB_STRESS_POINTS] = {};
    double table_sigma_v[DWQB_TABLE_LINES * DWQB_STRESS_POINTS] = {};
};
extern DWQB_STRESS_TABLES dwqb_tables;

// Index of a value in slots 0-3 and 5-12: line i, point j (0-10), position k (0-2).
inline int Table_Index(int i, int j, int k)
{
    return 33 * i + 3 * j + k;
}
// Index in the three shear-flow arrays of slot 4: array a (0 y or axis 1,
// 1 z or axis 2, 2 warping), line i, point j.
inline int Flow_Index(int a, int i, int j)
{
    return a * DWQB_TABLE_LINES * DWQB_TABLE_POINTS + 11 * i + j;
}

int Fill_Stress_Tables();
int Store_Plate_Data();

// ---------------------------------------------------------------------------
// Wall outlines with fillets.
void _Set_Line_Outlines();
void _Line_Outline(const Wall_Node* node, Wall_Line* l, int code_l, Outline_Segment* l1,
                   Outline_Segment* l2, Wall_Line* r, int code_r, Outline_Segment* r1,
                   Outline_Segment* r2);
void Outline_Segment_Point(double u, const Outline_Segment* s, double* y, double* z);
int Walk_Outline_Segment(const Outline_Segment* s, int n, Chord_Callback callback, void* user);
// Length of a segment along n chords (a straight segment is its chord).
double Outline_Segment_Length(const Outline_Segment* s, int n);
int Walk_Line_Outline_Clipped(const Wall_Line* line, double x, Chord_Callback callback, void* user);
void Wall_Point(const Wall_Line* line, double xi, double b, double* y, double* z);
int Section_Extents(double* y_min, double* z_min, double* y_max, double* z_max);

// ---------------------------------------------------------------------------
// Elastic values, principal axes and shear centre of the outline results.
struct Section_Visitor {
    int (*section_before)(Section_Result* section, void* a) = nullptr;
    int (*part_before)(Section_Result* part, void* b) = nullptr;
    int (*line)(Wall_Line* line, int kind, void* c) = nullptr;
    int (*shear_line)(Shear_Line* entry, void* d) = nullptr;
    int (*part_after)(Section_Result* part, void* b) = nullptr;
    int (*section_after)(Section_Result* section, void* a) = nullptr;
    void* a = nullptr;
    void* b = nullptr;
    void* c = nullptr;
    void* d = nullptr;
};

extern Outline_Section_Values dwqb_outline_values;
extern Centre_Line_Section_Values dwqb_centre_line_values;
extern Shear_Centre_Values dwqb_shear_centre_values;

void Visit_Section(const Section_Visitor* v);
void Calc_Outline_Section_Values(const Section_Result* tree, const double* values,
                                 Outline_Section_Values* out);
void Calc_Shear_Centre(const double* values, Shear_Centre_Values* out);

// ---------------------------------------------------------------------------
// Outline analysis: shear flows, sectorial coordinates, the result buffer.
int Calc_Shear_Flows();
// Open-wall torsion constant of a result record: the one refined at the
// fillets and joints (entry 47) where it was computed, else entry 45.
double Open_Torsion_Constant(const double* values);
int Line_Torsion_Constant(const Wall_Line* line, double* result);
void Line_Integrand(double out[11], int type, const Wall_Line* line, double xi);
double Line_Sectorial_Coordinate(const Wall_Line* line, double xi);
int Line_Warping_Values(const Wall_Line* line, int pole_type, double out[5], double xi,
                        double pole_y, double pole_z, int normalised);
int Calc_Warping_Integrals();
int Calc_Warping_Shear();
int _Outline_Analysis();

// ---------------------------------------------------------------------------
// Queries on an analysed outline section. Frames: 0 section coordinates,
// 1 relative to the centroid, 2 relative to the shear centre; angle codes:
// 0 from the y axis, 1 from the first principal axis.
struct Stress_Point {
    int flags = 0;   // 1 no normal stresses, 2 no shear stresses, 4 no warping terms
    int line = 0;
    double y = 0, z = 0;
    double xi = 0, off = 0;
    int frame = 0, angle_code = 0, pole_frame = 0;
    double e_y = 0, e_z = 0;
    double angle = 0;
    double pole_y = 0, pole_z = 0;
    double ref_y = 0, ref_z = 0;
    double pol_y = 0, pol_z = 0;
    double t = 0, inv_t = 0;
    double omega = 0;
    double c_n = 0, c_m1 = 0, c_m2 = 0;
    double c_v1 = 0, c_v2 = 0, c_t = 0;
    double c_b = 0;
    double c_tw = 0;
};

struct Section_Forces {
    double n, m1, m2, v1, v2, t, b, tw;
};

int Convert_Point(int frame, double y, double z, double* out_y, double* out_z);
int Convert_Angle(int code, double angle, double* out);
int Line_Shear_Flow_Values(const Wall_Line* line, double xi, int angle_code, double angle, double out[5]);
int Line_Shear_Stress_Values(const Wall_Line* line, double xi, int angle_code, double angle, double out[5]);
int Line_Warping_Values_At(const Wall_Line* line, double xi, int pole_frame, double pole_y, double pole_z,
                           double out[5]);
int Line_Normalised_Warping_At(const Wall_Line* line, double xi, double out[5]);
void Shear_Flow_Extremes(int angle_code, double angle, int n, double min[5], double max[5]);
void Shear_Stress_Extremes(int angle_code, double angle, int n, double min[5], double max[5]);
void Warping_Value_Extremes(int pole_frame, double pole_y, double pole_z, int n, double min[5], double max[5]);
void Normalised_Warping_Extremes(int pole_frame, double pole_y, double pole_z, int n, double min[5],
                                 double max[5]);
int Point_Normal_Stress_Coefficients(double y, double z, int frame, double e_y, double e_z, int angle_code,
                                     double angle, double out[3]);
void Outline_Stress_Extremes(int frame, double e_y, double e_z, int angle_code, double angle, double min[3],
                             double max[3]);
int Calc_Stress_Point(int line_number, double y, double z, int flags, int frame, double e_y, double e_z,
                      int angle_code, double angle, int pole_frame, double pole_y, double pole_z,
                      Stress_Point* out);
int Stress_Point_Stresses(const Stress_Point* point, const Section_Forces* forces, double out[3]);
int Get_Section_Summary(Section_Summary* summary);
int Find_Shear_Line_Code(int line_number, int* direction);
int Get_Cell_Count(const Section_Result* record);

#endif
