// The registry of the profiles a calculation uses, and the reader of the
// profile blocks of the cross-section program.

#include "steel/profil.h"

#include "core/memfacade.h"
#include "core/textfile.h"
#include "core/zahllesen.h"
#include "steel/qimport.h"

#include <cstring>

namespace {

const char profil_source[] = "profil";

REGISTERED_PROFILE* registry = nullptr;
int registry_count = 0;
int registry_capacity = 0;

void Normalise_Name(const char* name, char out[PROFIL_REGISTRY_NAME_SIZE])
{
    std::memset(out, 0, PROFIL_REGISTRY_NAME_SIZE);
    Copy_String_Fit(name, out, PROFIL_REGISTRY_NAME_SIZE, TRIM_LEADING | TRIM_TRAILING);
}

const REGISTERED_PROFILE* Find_Entry(const char* normalised)
{
    for (int i = 0; i < registry_count; ++i)
        if (std::strcmp(registry[i].name, normalised) == 0)
            return &registry[i];
    return nullptr;
}

const REGISTERED_PROFILE* Find_Entry_Id(int id)
{
    for (int i = 0; i < registry_count; ++i)
        if (registry[i].id == id)
            return &registry[i];
    return nullptr;
}

void Copy_Values(const REGISTERED_PROFILE& e, float values[], int n, int* shape_out)
{
    if (values && n >= 1) {
        for (int i = 0; i < n; ++i)
            values[i] = i < PROFIL_VALUES ? e.values[i] : 0.0f;
    }
    if (shape_out)
        *shape_out = e.shape;
}

// A fixed-length name field: at most 35 characters, terminated.
void Field_Name(const char* field, int len, char out[PROFIL_REGISTRY_NAME_SIZE])
{
    char raw[PROFIL_REGISTRY_NAME_SIZE] = {};
    if (field && len > 0) {
        const int n = len < PROFIL_REGISTRY_NAME_SIZE - 1 ? len : PROFIL_REGISTRY_NAME_SIZE - 1;
        for (int i = 0; i < n && field[i]; ++i)
            raw[i] = field[i];
    }
    Normalise_Name(raw, out);
}

}   // namespace

int Profile_Entry(const char* name)
{
    char normalised[PROFIL_REGISTRY_NAME_SIZE];
    Normalise_Name(name, normalised);
    if (const REGISTERED_PROFILE* e = Find_Entry(normalised))
        return e->id;
    if (registry_count >= registry_capacity) {
        const int capacity = registry_count + PROFIL_REGISTRY_GROWTH;
        void* grown = Mem_Realloc(profil_source, __LINE__, "null", registry,
                                  capacity * static_cast<int>(sizeof(REGISTERED_PROFILE)));
        if (!grown)
            return 0;
        registry = static_cast<REGISTERED_PROFILE*>(grown);
        registry_capacity = capacity;
    }
    REGISTERED_PROFILE& e = registry[registry_count];
    std::memset(&e, 0, sizeof e);
    char type[PROFIL_TYPE_BYTES + 1] = {};
    if (Find_Profile(normalised, e.values, type) < 1)
        return 0;
    std::memcpy(e.name, normalised, sizeof e.name);
    e.shape = Profile_Type_Of_Name(normalised);
    ++registry_count;
    e.id = registry_count | PROFIL_REGISTRY_ID_BIT;
    return e.id;
}

int Registered_Profile_By_Name(const char* name, float values[], int n, int* shape_out)
{
    char normalised[PROFIL_REGISTRY_NAME_SIZE];
    Normalise_Name(name, normalised);
    const REGISTERED_PROFILE* e = Find_Entry(normalised);
    if (!e)
        return 0;
    Copy_Values(*e, values, n, shape_out);
    return e->id;
}

int Registered_Profile_By_Id(int id, char name_out[], int name_len, float values[], int n,
                             int* shape_out)
{
    const REGISTERED_PROFILE* e = Find_Entry_Id(id);
    if (!e)
        return 0;
    if (name_out && name_len >= 1) {
        int k = 0;
        for (; k < name_len - 1 && e->name[k]; ++k)
            name_out[k] = e->name[k];
        name_out[k] = 0;
    }
    Copy_Values(*e, values, n, shape_out);
    return e->id;
}

void Find_Host_Profile_Ref(int* result, float values[PROFIL_VALUES], const char* name, const int* len)
{
    if (!result)
        return;
    if (!Host_User_Sections_Enabled()) {
        *result = -1;
        return;
    }
    char normalised[PROFIL_REGISTRY_NAME_SIZE];
    Field_Name(name, len ? *len : 0, normalised);
    float found[PROFIL_VALUES] = {};
    char type[PROFIL_TYPE_BYTES + 1] = {};
    *result = Find_Profile(normalised, found, type);
    if (*result > 0 && values)
        std::memcpy(values, found, sizeof found);
}

void Profile_Entry_Ref(int* id, const char* name, const int* len)
{
    char normalised[PROFIL_REGISTRY_NAME_SIZE];
    Field_Name(name, len ? *len : 0, normalised);
    const int r = Profile_Entry(normalised);
    if (id)
        *id = r;
}

void Registered_Profile_By_Name_Ref(int* id, float* values, const int* n, int* shape, const char* name,
                                    const int* len)
{
    char normalised[PROFIL_REGISTRY_NAME_SIZE];
    Field_Name(name, len ? *len : 0, normalised);
    const int r = Registered_Profile_By_Name(normalised, values, n ? *n : 0, shape);
    if (id)
        *id = r;
}

void Registered_Profile_By_Id_Ref(int* id_out, const int* id, float* values, const int* n, int* shape,
                                  char* name_field, const int* field_len)
{
    char name[PROFIL_REGISTRY_NAME_SIZE] = {};
    const int r = Registered_Profile_By_Id(id ? *id : 0, name, sizeof name, values, n ? *n : 0, shape);
    if (id_out)
        *id_out = r;
    if (r && name_field && field_len && *field_len > 0) {
        const int len = static_cast<int>(std::strlen(name));
        for (int i = 0; i < *field_len; ++i)
            name_field[i] = i < len ? name[i] : ' ';
    }
}

int Profile_Registry_Count()
{
    return registry_count;
}

int Profile_Registry_Capacity()
{
    return registry_capacity;
}

void Reset_Profile_Registry()
{
    if (registry)
        Mem_Free(profil_source, __LINE__, "null", registry);
    registry = nullptr;
    registry_count = 0;
    registry_capacity = 0;
}

// ---------------------------------------------------------------------------
// Profile blocks.

namespace {

bool Read_Line(FILE* file, char* buffer, int size)
{
    return std::fgets(buffer, size, file) != nullptr;
}

void Count_Message(FILE* message_file, const char* text)
{
    if (message_file)
        std::fprintf(message_file, " %s\n", text);
}

}   // namespace

int Read_Section_Program_Profile(FILE* file, FILE* message_file, int kinds[PROFIL_BLOCK_MAX],
                                 double data[PROFIL_BLOCK_MAX][PROFIL_LINE_DATA])
{
    Section_Model_State& m = dwqb_model;
    std::memset(m.section_name, 0, sizeof m.section_name);
    std::strcpy(m.section_name, " ?????");
    m.n_export_nodes = 0;
    m.n_export_lines = 0;
    section_flags = 0;
    if (!file || !kinds || !data)
        return 1;

    char line[200];
    if (!Read_Line(file, line, 100))
        return 1;
    int first = 0, second = 0;
    const int header = std::sscanf(line, " %i %i", &first, &second);
    bool switch_on;
    if (header == 2)
        switch_on = second > 0;
    else if (header == 1)
        switch_on = false;
    else
        return 1;
    const bool program = Section_Program_Available() != 0;

    if (!Read_Line(file, line, 100))
        return 1;
    if (const char* q = std::strchr(line, '\'')) {
        ++q;
        int k = 0;
        char name[PROFIL_BLOCK_NAME_CHARS + 1] = {};
        while (k < PROFIL_BLOCK_NAME_CHARS && q[k] && q[k] != '\'' && q[k] != '\n' && q[k] != '\r') {
            name[k] = q[k];
            ++k;
        }
        std::memset(m.section_name, 0, sizeof m.section_name);
        std::memcpy(m.section_name, name, static_cast<std::size_t>(k));
    }

    int n_nodes = 0;
    if (!Read_Line(file, line, 100) || std::sscanf(line, " %d", &n_nodes) != 1 || n_nodes < 0)
        return 1;
    if (n_nodes > PROFIL_BLOCK_MAX) {
        Count_Message(message_file, "Es sind zuviele Knoten im 7R-ZELO-Profil vorhanden.");
        return 1;
    }
    int numbers[PROFIL_BLOCK_MAX];
    float ys[PROFIL_BLOCK_MAX], zs[PROFIL_BLOCK_MAX];
    for (int i = 0; i < n_nodes; ++i) {
        if (!Read_Line(file, line, 100) || Sscan_Finite(line, " %d%f%f", &numbers[i], &ys[i], &zs[i]) != 3)
            return 1;
    }

    int n_lines = 0;
    if (!Read_Line(file, line, 100) || std::sscanf(line, " %d", &n_lines) != 1 || n_lines < 0)
        return 1;
    if (n_lines > PROFIL_BLOCK_MAX) {
        Count_Message(message_file, "Es sind zuviele Kanten im 7R-ZELO-Profil vorhanden.");
        return 1;
    }
    int line_numbers[PROFIL_BLOCK_MAX], ia[PROFIL_BLOCK_MAX], ib[PROFIL_BLOCK_MAX];
    float ts[PROFIL_BLOCK_MAX];
    for (int i = 0; i < n_lines; ++i) {
        int a = 0, b = 0;
        if (!Read_Line(file, line, 100) ||
            Sscan_Finite(line, " %d%d%d%f", &line_numbers[i], &a, &b, &ts[i]) != 4)
            return 1;
        ia[i] = ib[i] = -1;
        for (int k = 0; k < n_nodes; ++k) {
            if (ia[i] < 0 && numbers[k] == a)
                ia[i] = k;
            if (ib[i] < 0 && numbers[k] == b)
                ib[i] = k;
        }
        if (ia[i] < 0 || ib[i] < 0)
            return 1;
        kinds[i] = 0;
        for (int k = 0; k < PROFIL_LINE_DATA; ++k)
            data[i][k] = 0;
        data[i][0] = data[i][1] = ts[i];
    }

    if (switch_on && program) {
        int lines_with_data = 0;
        if (!Read_Line(file, line, 100) || std::sscanf(line, " %d", &lines_with_data) != 1)
            return 1;
        if (lines_with_data > n_lines)
            lines_with_data = n_lines;
        for (int i = 0; i < lines_with_data; ++i) {
            int kind = 0, u1 = 0, u2 = 0, u3 = 0;
            double d[PROFIL_LINE_DATA];
            if (!Read_Line(file, line, sizeof line) ||
                Sscan_Finite(line, " %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &kind, &u1, &u2,
                             &u3, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7], &d[8]) != 13)
                return 1;
            kinds[i] = kind;
            for (int k = 0; k < PROFIL_LINE_DATA; ++k)
                data[i][k] = d[k];
        }
        int flags = 0;
        double g[8] = {};
        if (!Read_Line(file, line, sizeof line))
            return 1;
        const int read = Sscan_Finite(line, " %d %lf %lf %lf %lf %lf %lf %lf %lf", &flags, &g[0], &g[1],
                                      &g[2], &g[3], &g[4], &g[5], &g[6], &g[7]);
        if (read < 1)
            return 1;
        DWQB_SECTION_VALUES& v = dwqb_values;
        if ((flags & DWQB_FLAG_GIVEN_IT) && read >= 2) {
            v.i_t = g[0];
            section_flags |= DWQB_FLAG_GIVEN_IT;
        }
        if ((flags & DWQB_FLAG_GIVEN_IW) && read >= 3) {
            v.i_w = g[1];
            section_flags |= DWQB_FLAG_GIVEN_IW;
        }
        if ((flags & DWQB_FLAG_GIVEN_SHEAR_CENTRE) && read >= 9) {
            v.i_w_centroid = g[2];
            v.y_m = g[3];
            v.z_m = g[4];
            v.r_omega = g[5];
            v.i_omega_z = g[6];
            v.i_omega_y = g[7];
            section_flags |= DWQB_FLAG_GIVEN_SHEAR_CENTRE;
        }
    }

    for (int i = 0; i < n_nodes; ++i) {
        m.export_node_number[i] = numbers[i];
        m.export_node_y[i] = ys[i];
        m.export_node_z[i] = zs[i];
    }
    for (int i = 0; i < n_lines; ++i) {
        m.export_line_number[i] = line_numbers[i];
        m.export_line_a[i] = ia[i];
        m.export_line_b[i] = ib[i];
        m.export_line_t[i] = ts[i];
    }
    m.n_export_nodes = n_nodes;
    m.n_export_lines = n_lines;
    return 0;
}
