#ifndef KARN07_SOLVER_MESH_MESHGEN_H
#define KARN07_SOLVER_MESH_MESHGEN_H

// Records, module state and steps of the mesh generator. Only the generator
// itself and its tests include this header; the rest of plavex calls
// Generate_Mesh (solver/mesh/mesh.h) and reads the mesh file.

#include <cstdio>

// ---------------------------------------------------------------- limits
// Largest record count of a geometry section or of a list inside an area.
constexpr int MESH_MAX_RECORDS = 1000000;
// Nodes on one line; far above any plate, guards against a vanishing size.
constexpr int MESH_MAX_LINE_NODES = 1000000;
// Elements of one mesh; a front that keeps producing elements past this is
// broken, not busy.
constexpr int MESH_MAX_ELEMENTS = 5000000;
// Capacity of the candidate table of the front.
constexpr int MESH_MAX_CANDIDATES = 200;
// Elements around a node that the fan check examines.
constexpr int MESH_MAX_FAN = 100;
// Attempts of the driver, each with a finer size field.
constexpr int MESH_ATTEMPTS = 3;
// Samples of a line's size.
constexpr int MESH_LINE_SAMPLES = 20;
// Initial capacity of a node's patch and its growth.
constexpr int MESH_PATCH_START = 8;
constexpr int MESH_PATCH_STEP = 4;
// Sweeps of the front and ring walks are bounded by this many times the
// number of front nodes (plus a constant): a front that does not close by
// then is stuck.
constexpr int MESH_RING_WALK_FACTOR = 4;

struct NODE;
struct ELEMENT;
struct POINT;
struct LINE;
struct CIRCLE;
struct AREA;
struct EDGE;
struct DMATRIX;
struct DVECTOR;
struct PLYNOD;

// ---------------------------------------------------------------- records
struct POINT {
    int id = 0;
    int node_nr = 0;
    int use_count = 0;
    double x = 0.0;
    double y = 0.0;
    double cluster = 0.0;
    NODE* node = nullptr;
};

struct FIXNODE {
    int node_nr = 0;
    double position = 0.0;
    NODE* node = nullptr;
};

struct LINE {
    int id = 0;
    int active = 1;
    int fix_count = 0;
    int use_count = 0;
    double length = 0.0;
    double cluster = 0.0;
    POINT* start = nullptr;
    POINT* end = nullptr;
    CIRCLE* arc = nullptr;
    DVECTOR* samples = nullptr;
    FIXNODE* fixnode = nullptr;
};

struct CIRCLE {
    int point_count = 0;
    double sagitta = 0.0;
    double mid_x = 0.0, mid_y = 0.0;
    double normal_x = 0.0, normal_y = 0.0;
    double chord = 0.0;
    double rise = 0.0;
    double side = 0.0;
    double radius = 0.0;
    double centre_x = 0.0, centre_y = 0.0;
    double angle = 0.0;
    double angle_deg = 0.0;
    double* x = nullptr;
    double* y = nullptr;
};

struct EDGE {
    int line_count = 0;
    int poly_count = 0;
    double area = 0.0;
    double x_min = 0.0, x_max = 0.0, y_min = 0.0, y_max = 0.0;
    LINE** line = nullptr;
    int* swit = nullptr;
    double* xpoly = nullptr;
    double* ypoly = nullptr;
};

struct AREA {
    int id = 0;
    int hole_count = 0;
    int fix_count = 0;
    int inner_line_count = 0;
    int inner_point_count = 0;
    double net_area = 0.0;
    double cluster = 0.0;
    EDGE* outer = nullptr;
    EDGE* holes = nullptr;        // hole_count records
    EDGE* fix = nullptr;          // fix_count records
    LINE** inner_lines = nullptr;
    POINT** inner_points = nullptr;
    DMATRIX* density = nullptr;
    NODE* first_node = nullptr;
    ELEMENT* first_element = nullptr;
};

struct DMATRIX {
    int nx = 0, ny = 0;
    double x0 = 0.0, dx = 0.0;
    double y0 = 0.0, dy = 0.0;
    float* matrix = nullptr;      // entry (i, j) at i + nx * j
};

struct DVECTOR {
    int count = 0;
    double step = 0.0;
    float* vector = nullptr;
};

struct SPLITLINE {
    int side = 0;
    LINE* line = nullptr;
};

// Where a node lies; exactly one reference is set (or none for a new node).
struct NODE {
    int number = 0;
    int patch_count = 0;
    int patch_capacity = 0;
    double x = 0.0, y = 0.0;
    double dsx = 0.0, dsy = 0.0;
    double line_param = 0.0;
    ELEMENT** patch = nullptr;
    POINT* on_point = nullptr;
    LINE* on_line = nullptr;
    AREA* in_area = nullptr;
    NODE* twin_of = nullptr;
    NODE* next = nullptr;
    NODE* prev = nullptr;
};

struct ELEMENT {
    int number = 0;
    NODE* node[3] = {nullptr, nullptr, nullptr};
    AREA* area = nullptr;
    ELEMENT* next = nullptr;
    ELEMENT* prev = nullptr;
};

struct PLYNOD {
    int number = 0;
    int column = 0, row = 0;
    double x = 0.0, y = 0.0;
    PLYNOD* next = nullptr;
    PLYNOD* prev = nullptr;
    PLYNOD* ring_next = nullptr;
    PLYNOD* ring_prev = nullptr;
    NODE* node = nullptr;
    AREA* area = nullptr;
    LINE* line = nullptr;
    POINT* point = nullptr;
    // Creation order, so that a search by grid squares can list its finds
    // in the order of the front list.
    long long serial = 0;
    // Cell of the search index and the other front nodes in it.
    int cell = -1;
    PLYNOD* cell_next = nullptr;
    PLYNOD* cell_prev = nullptr;
};

// ---------------------------------------------------------------- state
struct MESH_STATE {
    // input tables
    POINT* points = nullptr;
    int point_count = 0;
    LINE* lines = nullptr;
    int line_count = 0;
    AREA* areas = nullptr;
    int area_count = 0;
    SPLITLINE* splits = nullptr;
    int split_count = 0;
    // mesh controls
    double density = 2.0;
    double max_element = -1.0;
    int refine = 0;
    // mesh lists
    NODE* node_head = nullptr;
    NODE* node_tail = nullptr;
    int node_count = 0;
    ELEMENT* element_head = nullptr;
    ELEMENT* element_tail = nullptr;
    int element_count = 0;
    int next_node = 1;
    int next_element = 1;
    double meshed_area = 0.0;
    double total_area = 0.0;
    long long memory = 0;
    // set while reading when the model cannot be meshed at all
    int model_rejected = 0;
    // front of the current area
    AREA* current = nullptr;
    double box_x_min = 0.0, box_x_max = 0.0, box_y_min = 0.0, box_y_max = 0.0;
    int columns = 1, rows = 1;
    float square_w = 1.0f, square_h = 1.0f;
    PLYNOD* front_head = nullptr;
    PLYNOD* front_tail = nullptr;
    int front_count = 0;
    long long front_serial = 0;
};

extern MESH_STATE Mesh;
extern int Mesh_Error_Flag;
extern int Mesh_Log_Level;
extern std::FILE* Mesh_Log;

// Called by the driver after the front has filled an area and before the
// fan check, with the attempt (0..2). Null in the program; the tests use it
// to watch the attempts and to force a retry.
extern void (*Mesh_Area_Hook)(AREA* area, int attempt);

// ---------------------------------------------------------------- memory and lists
void* Mesh_Alloc(const char* tag, long long size);
// Frees a block of Mesh_Alloc and records the release under the tag.
void Mesh_Release(const char* tag, void* block, long long size);
NODE* New_Node();
ELEMENT* New_Element();
void Remove_Node(NODE* node);
void Remove_Element(ELEMENT* element);
void Patch_Add(NODE* node, ELEMENT* element);
void Erase_Element_from_NodePatch(NODE* node, ELEMENT* element);
void Free_Mesh();
// Releases everything, the split-line table included (between runs).
void Mesh_Reset();

// ---------------------------------------------------------------- model file
int Read_Mesh_Controls(std::FILE* file);
int Read_Points(std::FILE* file);
int Read_Lines(std::FILE* file);
int Read_Areas(std::FILE* file);
int Read_Clusters(std::FILE* file);
int Read_Split_Lines(std::FILE* file);
// Reads the whole geometry of an open model file in the driver's order.
// Returns 1, or 0 when the model is rejected (message printed).
int Read_Mesh_Model(std::FILE* file);
int Make_Circle(LINE* line);
int Orient_Edge(EDGE* edge, int sense);
void Edge_Polygon(AREA* area, EDGE* edge);
void Point_On_Line(const LINE* line, double s, double* x, double* y);
void Point_On_Arc(const LINE* line, double s, double* x, double* y);
// Point_On_Arc for a curved line, Point_On_Line otherwise.
void Point_At(const LINE* line, double s, double* x, double* y);

// ---------------------------------------------------------------- size field
void Init_Density_Matrix(AREA* area);
void Init_Line_Samples(LINE* line);
void Count_Point_Use(AREA* area);
double Density_Value(const DMATRIX* m, double x, double y);
void Density_Set_Min(DMATRIX* m, double x, double y, double v);
void Density_Divide_Near(DMATRIX* m, double x, double y, double f);
void Limit_Density_Gradient(AREA* area);
void Density_From_Area_Lines(AREA* area);
void Thickness_Density(AREA* area);
void Vertex_Proximity(AREA* area);
void Vertex_Distance_Density(AREA* area);
void Point_Cluster_Density(AREA* area);
void Density_Max_Cut(AREA* area);
void Density_To_Lines(AREA* area);
void Apply_Refinement_Factors(AREA* area);
void Exchange_Line_Sizes(AREA* area);
// The whole field of every area in the driver's order.
void Build_Size_Field();
void Free_Density_Data();

// ---------------------------------------------------------------- boundary
double Line_Size_At(const LINE* line, double x);
int Discretise_Line(LINE* line);

// ---------------------------------------------------------------- front
void Set_Current_Area(AREA* area);
void Init_Grid_Squares();
void Grid_Square(double x, double y, int* column, int* row);
PLYNOD* New_Front_Node(POINT* point, LINE* line, AREA* area, double x, double y);
void Init_Front(AREA* area);
void Merge_Front_Rings(PLYNOD** table, int size);
void Mesh_Inner_Points(AREA* area);
void Free_Front();
// Index of the front nodes by grid square (built by Advance_Front; nodes
// made while it runs are added as they are placed).
void Front_Index_Add(PLYNOD* p);
void Front_Index_Clear();
int Advance_Front();
ELEMENT* Create_Element(PLYNOD* a, PLYNOD* b, PLYNOD* c, AREA* area);

// ---------------------------------------------------------------- check and improvement
void Check_Net(AREA* area);
void Smooth_Net(AREA* area);
int Smooth_Net_by_Node_Connectivity(AREA* area);
int Smooth_Net_by_Improve_3Patches(AREA* area);
int Smooth_Net_by_Improve_8Patches(AREA* area);
void Smooth_Area_Laplace(AREA* area, int passes);
void Element_Relaxation(AREA* area, int passes);
// Signed area of an element (positive counter-clockwise).
double Element_Area(const ELEMENT* e);

// ---------------------------------------------------------------- split lines
int Node_Patch_Closed(const NODE* node);
void Split_Fan(NODE* previous, NODE* c, NODE* next, NODE* d, int side);
void Apply_Split_Lines();

// ---------------------------------------------------------------- mesh file
// The mesh file name: the model path with its last four characters replaced
// by ".net".
void Net_File_Name(const char* model_path, char* buffer, int size);
constexpr int MESH_NAME_SIZE = 288;
// Returns 1, or 0 when the file cannot be created or written.
int Write_Net_File(const char* model_path);

#endif
