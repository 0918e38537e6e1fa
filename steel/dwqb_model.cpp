// The one section model of the module: node and line lists with free lists,
// build, reset, export, look-ups, moves and the builder's request record.

#include "steel/dwqb.h"

#include "core/memfacade.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>

Section_Model_State dwqb_model;
int model_status = 0;
int section_flags = 0;
int outline_switch = 0;
int shear_request_switch = 0;
int outline_mode = 0;
int shear_request = 0;
int analysis_flags = 0;
DWQB_SECTION_VALUES dwqb_values = {};
DWQB_GIVEN_VALUES dwqb_given = {};
double cl_area = 0, cl_y_s = 0, cl_z_s = 0, cl_i_y = 0, cl_i_z = 0, cl_i_yz = 0, cl_i_w = 0;
Outline_Section_Values* current_outline_values = nullptr;
Centre_Line_Section_Values* current_centre_line_values = nullptr;
Shear_Centre_Values* current_shear_centre_values = nullptr;

static const char dwqb_source[] = "dwqb";

void Section_Message(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
}

void Clear_Section_Model()
{
    Section_Model_State& m = dwqb_model;
    // Each whole list goes onto its free list in one step; the records are
    // kept for the next build.
    if (m.line_tail) {
        m.line_tail->next = m.line_free;
        m.line_free = m.line_head;
    }
    if (m.node_tail) {
        m.node_tail->next = m.node_free;
        m.node_free = m.node_head;
    }
    m.line_head = m.line_tail = nullptr;
    m.node_head = m.node_tail = nullptr;
    model_status = 0;
    m.cache_number = 0;
    m.cache_line = nullptr;
}

void Reset_Section_Model()
{
    Clear_Section_Model();
    Section_Model_State& m = dwqb_model;
    std::memset(m.section_name, 0, sizeof m.section_name);
    m.section_name[0] = ' ';
    m.header_ints[0] = m.header_ints[1] = m.header_ints[2] = -1;
    section_flags = 0;
    dwqb_values = DWQB_SECTION_VALUES{};
    m.n_export_nodes = 0;
    m.n_export_lines = 0;
    m.n_cells = 0;
}

Wall_Node* Add_Wall_Node(int number, double y, double z)
{
    Section_Model_State& m = dwqb_model;
    void* block;
    if (m.node_free) {
        block = m.node_free;
        m.node_free = m.node_free->next;
    } else {
        block = Mem_Alloc(dwqb_source, __LINE__, "null", static_cast<int>(sizeof(Wall_Node)));
    }
    if (!block) {
        // Without memory the node is refused; the status tells the caller
        // that the model is incomplete.
        Section_Message("Add_Wall_Node: Speicherfehler, Knoten %d\n", number);
        model_status = DWQB_NO_MEMORY;
        return nullptr;
    }
    auto* n = new (block) Wall_Node{};
    n->number = number;
    n->y = y;
    n->z = z;
    n->prev = m.node_tail;
    if (m.node_tail)
        m.node_tail->next = n;
    else
        m.node_head = n;
    m.node_tail = n;
    return n;
}

Wall_Line* Add_Wall_Line_Data(int number, int kind, int node_a, int node_b, const double data[9])
{
    static const double zeros[9] = {};
    if (!data)
        data = zeros;
    Section_Model_State& m = dwqb_model;
    void* block;
    if (m.line_free) {
        block = m.line_free;
        m.line_free = m.line_free->next;
    } else {
        block = Mem_Alloc(dwqb_source, __LINE__, "null", static_cast<int>(sizeof(Wall_Line)));
    }
    if (!block) {
        Section_Message("Add_Wall_Line_Data: Speicherfehler, Linie %d\n", number);
        model_status = DWQB_NO_MEMORY;
        return nullptr;
    }
    auto* l = new (block) Wall_Line{};
    l->number = number;
    l->kind = kind;
    l->t_a = data[0];
    l->t_b = data[1];
    l->cut_angle_a = data[3];
    l->cut_angle_b = data[4];
    l->fillet_a_pos = data[5];
    l->fillet_a_neg = data[6];
    l->fillet_b_pos = data[7];
    l->fillet_b_neg = data[8];
    l->t_mean = (data[0] + data[1]) / 2;
    l->prev = m.line_tail;
    if (m.line_tail)
        m.line_tail->next = l;
    else
        m.line_head = l;
    m.line_tail = l;

    for (Wall_Node* n = m.node_head; n; n = n->next) {
        if (n->number == node_a) {
            l->node_a = n;
            ++n->n_line_ends;
        }
        if (n->number == node_b) {
            l->node_b = n;
            ++n->n_line_ends;
        }
    }
    if (l->node_a && l->node_b) {
        if (l->node_a == l->node_b) {
            // A wall from a node back to itself has no extent and would close
            // a cycle at a single node: refused for the analysis.
            Section_Message("Add_Wall_Line_Data: Linie %d beginnt und endet im Knoten %d\n", number,
                            node_a);
            model_status = DWQB_LOOP_LINE;
            return l;
        }
        Init_Line_Geometry(l->node_a->y, l->node_a->z, l->node_b->y, l->node_b->z, data[2], data[0],
                           data[1], 0.001, &l->geometry);
    } else {
        model_status = DWQB_UNKNOWN_NODE;
    }
    return l;
}

Wall_Line* Add_Wall_Line(int number, int node_a, int node_b, double t)
{
    const double data[9] = {t, t, 0, 0, 0, 0, 0, 0, 0};
    return Add_Wall_Line_Data(number, 0, node_a, node_b, data);
}

int Export_Section_Model()
{
    Section_Model_State& m = dwqb_model;
    m.n_export_nodes = 0;
    m.n_export_lines = 0;
    int index = 0;
    for (Wall_Node* n = m.node_head; n; n = n->next, ++index) {
        n->mark = index;
        if (index >= DWQB_EXPORT_CAPACITY)
            continue;
        m.export_node_number[index] = n->number;
        m.export_node_y[index] = static_cast<float>(n->y);
        m.export_node_z[index] = static_cast<float>(n->z);
        m.n_export_nodes = index + 1;
    }
    if (index > DWQB_EXPORT_CAPACITY)
        return 1;
    int k = 0;
    for (Wall_Line* l = m.line_head; l; l = l->next, ++k) {
        if (k >= DWQB_EXPORT_CAPACITY)
            return 1;
        m.export_line_number[k] = l->number;
        m.export_line_a[k] = l->node_a ? l->node_a->mark : -1;
        m.export_line_b[k] = l->node_b ? l->node_b->mark : -1;
        m.export_line_t[k] = static_cast<float>(l->t_mean);
        m.n_export_lines = k + 1;
    }
    return 0;
}

Wall_Line* Find_Wall_Line(int number)
{
    Section_Model_State& m = dwqb_model;
    if (m.cache_line && m.cache_number == number)
        return m.cache_line;
    for (Wall_Line* l = m.line_head; l; l = l->next) {
        if (l->number == number) {
            m.cache_number = number;
            m.cache_line = l;
            return l;
        }
    }
    return nullptr;
}

Outline_Segment* Find_Wall_Line_Outline(int number)
{
    Wall_Line* l = Find_Wall_Line(number);
    return l ? l->outline : nullptr;
}

static Wall_Line* First_Line_Numbered(int number)
{
    for (Wall_Line* l = dwqb_model.line_head; l; l = l->next)
        if (l->number == number)
            return l;
    return nullptr;
}

int Get_Wall_Line_Warping(int number, double* omega_a, double* omega_b)
{
    const Wall_Line* l = First_Line_Numbered(number);
    if (!l)
        return 0;
    if (omega_a)
        *omega_a = l->omega_a;
    if (omega_b)
        *omega_b = l->omega_b;
    return 1;
}

int Get_Wall_Line_Plate_Values(int number, int* support, int* first, int* a_side, double* deduct_a,
                               int* last, int* orientation, double* deduct_b, double* c, double* t)
{
    const Wall_Line* l = First_Line_Numbered(number);
    if (!l)
        return 0;
    if (support)
        *support = l->plate_support;
    if (first)
        *first = l->plate_first;
    if (a_side)
        *a_side = l->plate_a_side;
    if (deduct_a)
        *deduct_a = l->plate_deduct_a;
    if (last)
        *last = l->plate_last;
    if (orientation)
        *orientation = l->plate_orientation;
    if (deduct_b)
        *deduct_b = l->plate_deduct_b;
    if (c)
        *c = l->plate_c;
    if (t)
        *t = l->plate_t;
    return 1;
}

const Wall_Line* Point_On_Wall_Line(const Wall_Line* line, double xi, double* y, double* z)
{
    double py = 0, pz = 0;
    if (line)
        Point_On_Line_Geometry(&line->geometry, &py, &pz, xi);
    if (y)
        *y = py;
    if (z)
        *z = pz;
    return line;
}

void Project_On_Wall_Line(const Wall_Line* line, double y, double z, double* xi, double* eta)
{
    // The natural coordinates of a wall are those of its centre-line geometry.
    Line_Local_Coordinates(y, z, line ? &line->geometry : nullptr, xi, eta);
}

int Rotate_Section_Model(const double move_rotate[3])
{
    const double c = std::cos(move_rotate[2]), s = std::sin(move_rotate[2]);
    for (Wall_Node* n = dwqb_model.node_head; n; n = n->next) {
        const double y = n->y + move_rotate[0], z = n->z + move_rotate[1];
        n->y = y * c - z * s;
        n->z = y * s + z * c;
    }
    for (Wall_Line* l = dwqb_model.line_head; l; l = l->next) {
        if (!l->node_a || !l->node_b || l->node_a == l->node_b)
            continue;
        const Line_Geometry& g = l->geometry;
        // The stored half thicknesses give back the two end thicknesses.
        const double t_a = 2 * (g.half_t_mid - g.half_t_slope);
        const double t_b = 2 * (g.half_t_mid + g.half_t_slope);
        Init_Line_Geometry(l->node_a->y, l->node_a->z, l->node_b->y, l->node_b->z, g.rise, t_a, t_b,
                           0.001, &l->geometry);
    }
    return 1;
}

// Field-by-field comparison of the fixed part, in declaration order, so that
// padding bytes never decide.
static int Compare_Bytes(const void* a, const void* b, std::size_t n)
{
    const int r = std::memcmp(a, b, n);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

int Compare_Section_Request(const Section_Request* a, const Section_Request* b)
{
    if (!a || !b)
        return (a ? 1 : 0) - (b ? 1 : 0);
    int r;
    if ((r = Compare_Bytes(&a->type, &b->type, sizeof a->type)))
        return r;
    if ((r = Compare_Bytes(&a->record, &b->record, sizeof a->record)))
        return r;
    if ((r = Compare_Bytes(&a->placed, &b->placed, sizeof a->placed)))
        return r;
    if ((r = Compare_Bytes(a->values, b->values, sizeof a->values)))
        return r;
    if ((r = Compare_Bytes(&a->move_y, &b->move_y, sizeof a->move_y)))
        return r;
    if ((r = Compare_Bytes(&a->move_z, &b->move_z, sizeof a->move_z)))
        return r;
    if ((r = Compare_Bytes(&a->angle, &b->angle, sizeof a->angle)))
        return r;
    if ((r = Compare_Bytes(a->name, b->name, sizeof a->name)))
        return r;
    if ((r = Compare_Bytes(&a->sign, &b->sign, sizeof a->sign)))
        return r;
    if ((r = Compare_Bytes(&a->data_length, &b->data_length, sizeof a->data_length)))
        return r;
    if (a->data_length > 0) {
        if (!a->data || !b->data)
            return (a->data ? 1 : 0) - (b->data ? 1 : 0);
        return Compare_Bytes(a->data, b->data, static_cast<std::size_t>(a->data_length));
    }
    return 0;
}

int Copy_Section_Request(Section_Request* to, const Section_Request* from)
{
    if (!to || !from)
        return 0;
    to->type = from->type;
    to->record = from->record;
    to->placed = from->placed;
    std::memcpy(to->values, from->values, sizeof to->values);
    to->move_y = from->move_y;
    to->move_z = from->move_z;
    to->angle = from->angle;
    std::memcpy(to->name, from->name, sizeof to->name);
    to->sign = from->sign;
    to->data_length = from->data_length;
    if (from->data_length > 0) {
        if (from->data_length > to->capacity || !to->data) {
            void* grown = Mem_Realloc(dwqb_source, __LINE__, "null", to->data, from->data_length);
            if (!grown) {
                to->data_length = 0;
                return 0;
            }
            to->data = static_cast<unsigned char*>(grown);
            to->capacity = from->data_length;
        }
        if (!from->data) {
            to->data_length = 0;
            return 0;
        }
        std::memcpy(to->data, from->data, static_cast<std::size_t>(from->data_length));
    }
    return 1;
}

void Free_Section_Request_Data(Section_Request* request)
{
    if (request && request->data) {
        Mem_Free(dwqb_source, __LINE__, "null", request->data);
        request->data = nullptr;
        request->capacity = 0;
    }
}
