// Mesh generation driver: up to three attempts, each reading the model file
// afresh, building the size field, discretising the lines, filling every
// area by the advancing front, checking and improving it, opening split
// lines and writing the mesh file.

#include "solver/mesh/mesh.h"
#include "solver/mesh/meshgen.h"

#include "solver/progress.h"
#include "solver/textio.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// What ended a meshing attempt, for the solver's log: the step and the
// line or area where it happened.
enum class MESH_FAILURE { NONE, LINE, FRONT, CHECK };
struct MESH_FAILURE_AT {
    MESH_FAILURE what = MESH_FAILURE::NONE;
    int id = 0;
};
MESH_FAILURE_AT failure;

// The reason of a failed attempt in the words of the engineer who reads
// the log (8-bit text).
std::string Failure_Text(const MESH_FAILURE_AT& f)
{
    char text[200];
    switch (f.what) {
    case MESH_FAILURE::LINE:
        std::snprintf(text, sizeof text, "die Linie %d l\x84sst sich mit der geforderten Elementgr\x94\xE1" "e nicht "
                      "teilen", f.id);
        break;
    case MESH_FAILURE::FRONT:
        std::snprintf(text, sizeof text, "die Fl\x84" "che %d konnte nicht l\x81" "ckenlos mit Dreiecken gef\x81llt "
                      "werden (Elementfront \x81" "berlappt oder festgefahren)", f.id);
        break;
    case MESH_FAILURE::CHECK:
        std::snprintf(text, sizeof text, "das Netz der Fl\x84" "che %d ist nicht geschlossen (ein Knoten mit "
                      "offenem Elementf\x84" "cher)", f.id);
        break;
    case MESH_FAILURE::NONE:
        std::snprintf(text, sizeof text, "unbekannte Ursache");
        break;
    }
    return text;
}

// Each retry refines the whole field: D grows by 5 % in the second attempt
// and to 2.1 times in the third.
constexpr double MESH_RETRY_FACTOR = 1.05;

void Reset_Attempt()
{
    Mesh_Error_Flag = 0;
    Mesh.next_node = 1;
    Mesh.meshed_area = 0.0;
    Mesh.next_element = 1;
    Mesh.total_area = 0.0;
    Mesh.model_rejected = 0;
}

// Meshes the tables read for this attempt; 1 when every area was meshed.
int Mesh_All_Areas(int attempt)
{
    // Remaining nodes and elements of an earlier attempt are gone already
    // (Free_Mesh); the lists start empty.
    Progress_Phase(PHASE_MESH);
    for (int i = 0; i < Mesh.area_count; ++i) {
        AREA* a = &Mesh.areas[i];
        Edge_Polygon(a, a->outer);
        a->net_area = a->outer->area;
        for (int h = 0; h < a->hole_count; ++h) {
            Edge_Polygon(a, &a->holes[h]);
            a->net_area += a->holes[h].area;
        }
        Init_Density_Matrix(a);
        Count_Point_Use(a);
        Mesh.total_area += a->net_area;
    }
    for (int i = 0; i < Mesh.line_count; ++i)
        if (Mesh.lines[i].active)
            Init_Line_Samples(&Mesh.lines[i]);
    Build_Size_Field();

    for (int i = 0; i < Mesh.point_count; ++i) {
        POINT& p = Mesh.points[i];
        if (p.use_count > 0) {
            p.node_nr = Mesh.next_node++;
            NODE* n = New_Node();
            n->x = p.x;
            n->y = p.y;
            n->number = p.node_nr;
            n->on_point = &p;
            p.node = n;
        } else {
            p.node_nr = 0;
            p.node = nullptr;
        }
    }
    for (int i = 0; i < Mesh.line_count; ++i) {
        LINE& l = Mesh.lines[i];
        if (l.use_count > 0 && !Discretise_Line(&l)) {
            failure = {MESH_FAILURE::LINE, l.id};
            return 0;
        }
    }

    Free_Front();
    Mesh_Log_Level = 0;
    for (int i = 0; i < Mesh.area_count; ++i) {
        AREA* a = &Mesh.areas[i];
        Set_Current_Area(a);
        a->first_node = nullptr;
        a->first_element = nullptr;
        Init_Grid_Squares();
        Init_Front(a);
        Mesh_Inner_Points(a);
        const int failed = Mesh_Error_Flag ? 1 : Advance_Front();
        if (Mesh_Area_Hook)
            Mesh_Area_Hook(a, attempt);
        if (failed || Mesh_Error_Flag) {
            failure = {MESH_FAILURE::FRONT, a->id};
            return 0;
        }
        Check_Net(a);
        if (Mesh_Error_Flag) {
            failure = {MESH_FAILURE::CHECK, a->id};
            return 0;
        }
        Smooth_Net(a);
    }
    return 1;
}

void Renumber()
{
    int k = 0;
    for (NODE* n = Mesh.node_head; n; n = n->next)
        n->number = ++k;
    Mesh.next_node = k + 1;
    int m = 0;
    for (ELEMENT* e = Mesh.element_head; e; e = e->next)
        e->number = ++m;
    Mesh.next_element = m + 1;
}

}  // namespace

void Net_File_Name(const char* model_path, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    std::string name = model_path ? model_path : "";
    if (name.size() >= 4)
        name.resize(name.size() - 4);
    name += ".net";
    if (static_cast<int>(name.size()) >= size) {
        buffer[0] = '\0';   // no name rather than a cut one that names another file
        return;
    }
    std::memcpy(buffer, name.c_str(), name.size() + 1);
}

int Write_Net_File(const char* model_path)
{
    char name[MESH_NAME_SIZE];
    Net_File_Name(model_path, name, MESH_NAME_SIZE);
    if (!name[0]) {
        std::printf("Netzdatei: Name zu lang\n");
        return 0;
    }
    errno = 0;
    std::FILE* f = std::fopen(name, "w");
    if (!f) {
        std::printf("Dateier\xf6" "ffnungsfehler: %s: %s\n", name, Fem_File_Reason(errno, 1));
        return 0;
    }
    bool ok = Fem_Print(f, "NODES %d\n", Mesh.node_count) >= 0;
    for (NODE* n = Mesh.node_head; n && ok; n = n->next) {
        ok = Fem_Print(f, "%d %f %f  ", n->number, n->x, n->y) >= 0;
        if (n->on_point)
            ok = ok && Fem_Print(f, "1 %d\n", n->on_point->id) >= 0;
        else if (n->on_line)
            ok = ok && Fem_Print(f, "2 %d %f\n", n->on_line->id, n->line_param) >= 0;
        else if (n->in_area)
            ok = ok && Fem_Print(f, "3 %d\n", n->in_area->id) >= 0;
        else if (n->twin_of)
            ok = ok && Fem_Print(f, "4 %d\n", n->twin_of->number) >= 0;
        else
            ok = ok && Fem_Print(f, "0 0\n") >= 0;
    }
    ok = ok && Fem_Print(f, "\nELEMENTS %d\n", Mesh.element_count) >= 0;
    for (ELEMENT* e = Mesh.element_head; e && ok; e = e->next)
        ok = Fem_Print(f, "%d   %d %d %d   %d\n", e->number, e->node[0]->number, e->node[1]->number,
                       e->node[2]->number, e->area ? e->area->id : 0) >= 0;
    int error = ok ? 0 : errno;
    if (ok && std::fflush(f) != 0) {
        ok = false;
        error = errno;
    }
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        // A half-written mesh file would be read as a smaller mesh.
        std::remove(name);
        std::printf("Netzdatei %s: %s\n", name, Fem_File_Reason(error, 1));
    }
    return ok ? 1 : 0;
}

int Generate_Mesh(const char* model_path, int mode)
{
    (void)mode;
    Mesh_Reset();
    Mesh.density = 2.0;
    Mesh.max_element = -1.0;
    for (int attempt = 0; attempt < MESH_ATTEMPTS; ++attempt) {
        Reset_Attempt();
        errno = 0;
        std::FILE* f = model_path ? std::fopen(model_path, "r") : nullptr;
        if (!f) {
            // Nothing to mesh is a failure, not an empty plate.
            std::printf("Dateier\xf6" "ffnungsfehler: %s: %s\n", model_path ? model_path : "",
                        Fem_File_Reason(errno ? errno : ENOENT, 0));
            Mesh_Reset();
            return 0;
        }
        const int read = Read_Mesh_Model(f);
        std::fclose(f);
        if (!read) {
            // The same file would be rejected again in every attempt.
            Mesh_Reset();
            return 0;
        }
        if (attempt > 0)
            Mesh.density *= MESH_RETRY_FACTOR * attempt;

        failure = {};
        const int meshed = Mesh_All_Areas(attempt) && !Mesh_Error_Flag;
        Free_Density_Data();
        if (meshed) {
            Renumber();
            Apply_Split_Lines();
            const int written = Write_Net_File(model_path);
            Free_Mesh();
            if (Mesh_Log) {
                std::fclose(Mesh_Log);
                Mesh_Log = nullptr;
            }
            return written;
        }
        Free_Mesh();
        const std::string why = Failure_Text(failure);
        if (attempt == MESH_ATTEMPTS - 1) {
            std::printf("Vernetzung: Versuch %d von %d gescheitert: %s. Es wurde kein Netz erzeugt.\n",
                        attempt + 1, MESH_ATTEMPTS, why.c_str());
            break;
        }
        std::printf("Vernetzung: Versuch %d von %d gescheitert: %s. Neuer Versuch mit feinerem Netz.\n",
                    attempt + 1, MESH_ATTEMPTS, why.c_str());
    }
    if (Mesh_Log) {
        std::fclose(Mesh_Log);
        Mesh_Log = nullptr;
    }
    return 0;
}
