#include "solver/model.h"

#include "solver/dispatch.h"
#include "solver/femdata.h"
#include "solver/femrun.h"
#include "solver/holebearing.h"
#include "solver/progress.h"
#include "solver/section.h"
#include "solver/textio.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <memory>

// Most load cases a model may have: every node holds one value per load case
// and freedom, so the count must stay far from any size overflow.
constexpr int FEM_MAX_LOAD_CASES = 10000;

namespace {

struct File_Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FILE_PTR = std::unique_ptr<std::FILE, File_Closer>;

// Reads count integers, then count doubles; on a short record the section
// ends too early.
struct RECORD_READER {
    std::FILE* file;
    const char* section;
    bool ok = true;

    int Int()
    {
        int v = 0;
        if (ok && !Fem_Read_Int(file, &v))
            Fail();
        return ok ? v : 0;
    }
    double Double()
    {
        double v = 0.0;
        if (ok && !Fem_Read_Double(file, &v))
            Fail();
        return ok ? v : 0.0;
    }
    void Doubles(double* out, int n)
    {
        for (int i = 0; i < n; ++i)
            out[i] = Double();
    }
    void Fail()
    {
        if (ok)
            Fem_Console("Modelldatei: Abschnitt %s endet vorzeitig oder enth\x84lt ung\x81ltige Zahlen", section);
        ok = false;
    }
};

// Finds a section and its count; a count that is negative means no records;
// a count beyond FEM_MAX_RECORDS is refused (returns -1).
int Section_Count(std::FILE* file, const char* keyword, int* count)
{
    *count = 0;
    if (!Find_Section(keyword, file, count))
        return 0;
    if (*count > FEM_MAX_RECORDS || (*count > 0 && !Section_Fits(file, *count, 1))) {
        Fem_Console("Modelldatei: Abschnitt %s hat zu viele Eintr\x84ge (%d)", keyword, *count);
        return -1;
    }
    if (*count < 0)
        *count = 0;
    return 1;
}

FEM_NODE* Point_Node(int point_id)
{
    if (point_id == 0)
        return nullptr;
    for (int i = 0; i < fem.node_count; ++i)
        if (fem.nodes[i].point_tag == point_id)
            return &fem.nodes[i];
    return nullptr;
}

// The node list of a line from the mesh: start point node, the line's inner
// nodes (they stand together in the mesh file, in the order of their
// parameter), end point node.
void Build_Line_Nodes(FEM_LINE* line)
{
    int count = 0;
    int first = -1;
    for (int i = 0; i < fem.node_count; ++i) {
        const FEM_NODE& node = fem.nodes[i];
        if (node.line_tag == line->id && line->id != 0) {
            if (first < 0)
                first = i;
            ++count;
        }
        if (node.area_tag != 0)
            break;
    }
    line->nodes.clear();
    line->nodes.push_back({Point_Node(line->start_point), 0.0});
    for (int j = 0; j < count; ++j) {
        FEM_NODE* node = &fem.nodes[first + j];
        line->nodes.push_back({node, node->line_param});
    }
    line->nodes.push_back({Point_Node(line->end_point), 1.0});
    line->node_count = static_cast<int>(line->nodes.size());

    line->radius = 0.0;
    const FEM_NODE* a = line->nodes.front().node;
    const FEM_NODE* b = line->nodes.back().node;
    if (line->sagitta != 0.0 && a && b) {
        // The sagitta is relative to the chord: h = |s| c, R = (h^2 + c^2/4) / 2h.
        const double c = std::hypot(b->x - a->x, b->y - a->y);
        const double h = std::fabs(line->sagitta) * c;
        if (h > 0.0)
            line->radius = (h * h + c * c / 4.0) / (2.0 * h);
    }
}

FEM_LINE* Find_Line(int line_id)
{
    for (auto& line : fem.lines)
        if (line.id == line_id)
            return &line;
    return nullptr;
}

// Arc length over chord of an edge of an arc line; 1 for a straight line.
double Arc_Factor(const FEM_LINE& line, double chord)
{
    if (line.sagitta == 0.0 || !(line.radius > 0.0) || !(chord > 0.0))
        return 1.0;
    const double ratio = std::min(1.0, chord / (2.0 * line.radius));
    return 2.0 * line.radius * std::asin(ratio) / chord;
}

void Generate_Line_Entities()
{
    for (const FEM_LINE& line : fem.lines) {
        const FEM_LINESUPPORT* support = nullptr;
        for (const auto& s : fem.line_supports)
            if (s.line_id == line.id) {
                support = &s;
                break;
            }
        const FEM_BEAM* beam = nullptr;
        for (const auto& b : fem.beams)
            if (b.line_id == line.id) {
                beam = &b;
                break;
            }
        const FEM_SPRINGLINE* spring = nullptr;
        for (const auto& s : fem.spring_lines)
            if (s.line_id == line.id) {
                spring = &s;
                break;
            }
        for (size_t k = 0; k + 1 < line.nodes.size(); ++k) {
            const FEM_LINE_NODE& ea = line.nodes[k];
            const FEM_LINE_NODE& eb = line.nodes[k + 1];
            // An edge whose end is not a mesh node (a line no area uses)
            // carries nothing.
            if (!ea.node || !eb.node)
                continue;
            if (support) {
                FEM_LINESUPPORT_ELEMENT e;
                e.type = 0;
                e.line_id = line.id;
                Select_System_Values(support->value, e.spring);
                e.a = ea.node;
                e.b = eb.node;
                fem.ls_elements.push_back(e);
            }
            if (beam) {
                FEM_BEAM_ELEMENT e;
                e.line_id = line.id;
                e.joint_id = beam->joint_id;
                const double m = (ea.param + eb.param) / 2.0;
                for (int i = 0; i < 6; ++i)
                    e.section[i] = beam->start[i] * (1.0 - m) + beam->end[i] * m;
                e.a = ea.node;
                e.b = eb.node;
                fem.beam_elements.push_back(e);
            }
            if (spring) {
                FEM_NODE* pa = nullptr;
                FEM_NODE* pb = nullptr;
                for (int i = 0; i < fem.node_count && !(pa && pb); ++i) {
                    FEM_NODE* n = &fem.nodes[i];
                    if (!pa && n->linked_tag != 0 && n->linked_tag == ea.node->id)
                        pa = n;
                    if (!pb && n->linked_tag != 0 && n->linked_tag == eb.node->id)
                        pb = n;
                }
                if (pa && pb) {
                    FEM_SPRING_ELEMENT e;
                    e.line_id = line.id;
                    std::copy(spring->value, spring->value + 6, e.value);
                    e.a = ea.node;
                    e.b = eb.node;
                    e.partner_a = pa;
                    e.partner_b = pb;
                    fem.spring_elements.push_back(e);
                }
            }
            for (int lc = 1; lc <= fem.load_cases; ++lc) {
                const FEM_LINELOAD* load = nullptr;
                for (const auto& l : fem.line_loads)
                    if (l.load_case == lc && l.line_id == line.id) {
                        load = &l;
                        break;
                    }
                if (!load)
                    continue;
                FEM_LINELOAD_EDGE e;
                e.load_case = lc;
                e.type = load->type;
                const double chord = std::hypot(eb.node->x - ea.node->x, eb.node->y - ea.node->y);
                const double f = Arc_Factor(line, chord);
                for (int i = 0; i < 6; ++i) {
                    e.value_a[i] = (load->start[i] * (1.0 - ea.param) + load->end[i] * ea.param) * f;
                    e.value_b[i] = (load->start[i] * (1.0 - eb.param) + load->end[i] * eb.param) * f;
                }
                e.a = ea.node;
                e.b = eb.node;
                fem.lineload_edges.push_back(e);
            }
        }
    }
}

// The ring of a hole: each boundary line's node list without its last entry,
// with the radial unit vector and the length between the two neighbours.
void Build_Ring(FEM_SCREWHOLE* hole)
{
    hole->ring.clear();
    for (const FEM_LINE* line : hole->lines)
        for (size_t k = 0; k + 1 < line->nodes.size(); ++k) {
            FEM_HOLE_NODE entry;
            entry.node = line->nodes[k].node;
            hole->ring.push_back(entry);
        }
    const size_t n = hole->ring.size();
    for (size_t j = 0; j < n; ++j) {
        FEM_HOLE_NODE& entry = hole->ring[j];
        if (!entry.node)
            continue;
        const double rx = entry.node->x - hole->x;
        const double ry = entry.node->y - hole->y;
        const double r = std::hypot(rx, ry);
        if (r > 0.0) {
            entry.nx = rx / r;
            entry.ny = ry / r;
        }
        const FEM_NODE* a = hole->ring[(j + n - 1) % n].node;
        const FEM_NODE* b = hole->ring[(j + 1) % n].node;
        if (a && b)
            entry.weight_length = std::hypot(b->x - a->x, b->y - a->y);
    }
}

int Read_Sections(std::FILE* file)
{
    int n = 0;
    // LOADCASES: the count on the keyword line or the next integer.
    n = -1;
    if (!Find_Section("LOADCASES", file, &n)) {
        Fem_Console("Modelldatei: Abschnitt LOADCASES fehlt");
        return 0;
    }
    if (n == -1 && !Fem_Read_Int(file, &n)) {
        Fem_Console("Modelldatei: Anzahl der Lastf\x84lle fehlt");
        return 0;
    }
    if (n < 1 || n > FEM_MAX_LOAD_CASES) {
        Fem_Console("Modelldatei: ung\x81ltige Anzahl der Lastf\x84lle (%d)", n);
        return 0;
    }
    fem.load_cases = n;
    Show_Counter(3, n);

    int k = -1;
    if (Find_Section("SYSTEM", file, &k)) {
        if (k == -1 && !Fem_Read_Int(file, &k))
            k = 0;
    }
    fem.system_type = (k >= 0 && k <= 2) ? k : 0;
    Init_System_Type();
    Show_Counter(1, fem.system_type);

    int found = Section_Count(file, "LINES", &n);
    if (found < 0)
        return 0;
    if (found == 0 || n < 1) {
        Fem_Console("Modelldatei: keine Linien (Abschnitt LINES)");
        return 0;
    }
    {
        RECORD_READER in{file, "LINES"};
        fem.lines.resize(static_cast<size_t>(n));
        for (auto& line : fem.lines) {
            line.id = in.Int();
            line.start_point = in.Int();
            line.end_point = in.Int();
            line.sagitta = in.Double();
            if (!in.ok)
                return 0;
            Build_Line_Nodes(&line);
        }
    }
    Show_Counter(4, n);

    found = Section_Count(file, "MATERIAL", &n);
    if (found < 0)
        return 0;
    if (found == 0 || n < 1) {
        Fem_Console("Modelldatei: kein Material (Abschnitt MATERIAL)");
        return 0;
    }
    {
        RECORD_READER in{file, "MATERIAL"};
        fem.materials.resize(static_cast<size_t>(n));
        for (auto& m : fem.materials) {
            m.id = in.Int();
            m.type = in.Int();
            m.e = in.Double();
            m.nu = in.Double();
            m.t0 = in.Double();
            m.tx = in.Double();
            m.ty = in.Double();
            in.Doubles(m.further, 4);
            if (m.type == 1) {
                m.e2 = in.Double();
                m.g = in.Double();
                m.angle = in.Double() * 0.017453292519943295;
            }
            if (!in.ok)
                return 0;
        }
    }

    // Optional sections: no section or a count of 0 or less means no records.
    auto optional = [&](const char* keyword, auto reader) -> int {
        int count = 0;
        const int f = Section_Count(file, keyword, &count);
        if (f < 0)
            return 0;
        if (f == 0)
            return 1;
        RECORD_READER in{file, keyword};
        for (int i = 0; i < count; ++i) {
            reader(in);
            if (!in.ok)
                return 0;
        }
        return 1;
    };

    if (!optional("LINESUPPORT", [](RECORD_READER& in) {
            FEM_LINESUPPORT r;
            r.line_id = in.Int();
            r.type = in.Int();
            in.Doubles(r.value, 6);
            r.type = 0;
            fem.line_supports.push_back(r);
        }))
        return 0;
    if (!optional("POINTSUPPORT", [](RECORD_READER& in) {
            FEM_POINTSUPPORT r;
            r.point_id = in.Int();
            in.Doubles(r.value, 6);
            fem.point_supports.push_back(r);
        }))
        return 0;
    if (!optional("BEAMJOINTS", [](RECORD_READER& in) {
            FEM_BEAMJOINT r;
            r.id = in.Int();
            double start[6], end[6];
            in.Doubles(start, 6);
            in.Doubles(end, 6);
            Select_System_Values(start, r.start);
            Select_System_Values(end, r.end);
            fem.beam_joints.push_back(r);
        }))
        return 0;
    if (!optional("BEAMS", [](RECORD_READER& in) {
            FEM_BEAM r;
            r.line_id = in.Int();
            for (int i = 0; i < 6; ++i) {
                r.start[i] = in.Double();
                r.end[i] = in.Double();
            }
            r.joint_id = in.Int();
            fem.beams.push_back(r);
        }))
        return 0;
    if (!optional("SPRINGLINES", [](RECORD_READER& in) {
            FEM_SPRINGLINE r;
            r.line_id = in.Int();
            in.Doubles(r.value, 6);
            fem.spring_lines.push_back(r);
        }))
        return 0;
    if (!optional("AREALOADS", [](RECORD_READER& in) {
            FEM_AREALOAD r;
            r.load_case = in.Int();
            r.area_id = in.Int();
            for (auto& p : r.p)
                in.Doubles(p, 3);
            fem.area_loads.push_back(r);
        }))
        return 0;
    if (!optional("LINELOADS", [](RECORD_READER& in) {
            FEM_LINELOAD r;
            r.load_case = in.Int();
            r.line_id = in.Int();
            r.type = in.Int();
            for (int i = 0; i < 6; ++i) {
                r.start[i] = in.Double();
                r.end[i] = in.Double();
            }
            fem.line_loads.push_back(r);
        }))
        return 0;
    if (!optional("POINTLOADS", [](RECORD_READER& in) {
            FEM_POINTLOAD r;
            r.load_case = in.Int();
            r.point_id = in.Int();
            in.Doubles(r.value, 6);
            fem.point_loads.push_back(r);
        }))
        return 0;

    // Screw holes and the fastener forces on them exist for the membrane only.
    if (fem.system_type == 2) {
        bool unknown_line = false;
        if (!optional("SCREWHOLES", [&unknown_line](RECORD_READER& in) {
                FEM_SCREWHOLE r;
                r.id = in.Int();
                r.x = in.Double();
                r.y = in.Double();
                const int count = in.Int();
                if (!in.ok)
                    return;
                if (count < 0 || count > static_cast<int>(fem.lines.size())) {
                    Fem_Console("Modelldatei: Schraubenloch %d hat %d Randlinien", r.id, count);
                    in.ok = false;
                    return;
                }
                for (int i = 0; i < count && in.ok; ++i) {
                    const int id = in.Int();
                    FEM_LINE* line = Find_Line(id);
                    if (in.ok && !line) {
                        Fem_Console("Modelldatei: Schraubenloch %d nennt die unbekannte Linie %d", r.id, id);
                        unknown_line = true;
                        in.ok = false;
                    }
                    r.lines.push_back(line);
                }
                if (in.ok) {
                    Build_Ring(&r);
                    fem.screw_holes.push_back(std::move(r));
                }
            }))
            return 0;
        (void)unknown_line;

        if (!fem.screw_holes.empty()) {
            if (!optional("HOLEBEARING", [](RECORD_READER& in) {
                    FEM_HOLEBEARING r;
                    r.load_case = in.Int();
                    const int hole_id = in.Int();
                    r.fx = in.Double();
                    r.fy = in.Double();
                    if (!in.ok)
                        return;
                    for (auto& hole : fem.screw_holes)
                        if (hole.id == hole_id)
                            r.hole = &hole;
                    if (!r.hole) {
                        Fem_Console("Modelldatei: Lochleibungskraft auf das unbekannte Schraubenloch %d", hole_id);
                        in.ok = false;
                        return;
                    }
                    const int verteilt = Distribute_Hole_Bearing(&r);
                    if (verteilt < 0) {
                        Fem_Console("Modelldatei: Lochleibungskraft auf das Schraubenloch %d ist keine endliche Zahl",
                                    hole_id);
                        in.ok = false;
                        return;
                    }
                    if (verteilt == 0) {
                        Fem_Console("Modelldatei: Schraubenloch %d hat mehr als %d belastete Randknoten",
                                    hole_id, FEM_MAX_BEARING_NODES);
                        in.ok = false;
                        return;
                    }
                    fem.hole_bearings.push_back(std::move(r));
                }))
                return 0;
        }
    }

    Generate_Line_Entities();
    return 1;
}

}  // namespace

void Select_System_Values(const double* six, double* three)
{
    if (fem.system_type == 2) {
        three[0] = six[0];
        three[1] = six[1];
        three[2] = six[5];
    } else {
        three[0] = six[2];
        three[1] = six[3];
        three[2] = six[4];
    }
}

int Read_Fem_Model_File(const char* path)
{
    errno = 0;
    FILE_PTR file(path ? std::fopen(path, "r") : nullptr);
    if (!file) {
        Fem_Console("Modelldatei %s kann nicht ge\x94" "ffnet werden: %s", path ? path : "",
                    Fem_File_Reason(errno ? errno : ENOENT, 0));
        return 0;
    }
    return Read_Sections(file.get());
}

int Read_Fem_Model()
{
    char path[FEM_NAME_SIZE];
    if (!Replace_Extension(fem_net_name, ".inp", path, sizeof path))
        return 0;
    return Read_Fem_Model_File(path);
}

int Find_Material_Index(int material_id)
{
    for (size_t i = 0; i < fem.materials.size(); ++i)
        if (fem.materials[i].id == material_id)
            return static_cast<int>(i);
    return 0;
}

int Get_Material(int index, double x, double y, int* type, double* e, double* nu, double* t, double* further)
{
    if (index < 0 || index >= static_cast<int>(fem.materials.size()))
        return 0;
    const FEM_MATERIAL& m = fem.materials[static_cast<size_t>(index)];
    if (type)
        *type = m.type;
    if (e)
        *e = m.e;
    if (nu)
        *nu = m.nu;
    if (t)
        *t = m.t0 + m.tx * x + m.ty * y;
    if (further)
        std::copy(m.further, m.further + 4, further);
    return 1;
}

int Get_Material_Orthotropy(int index, double* e2, double* g, double* angle)
{
    if (index < 0 || index >= static_cast<int>(fem.materials.size()))
        return 0;
    const FEM_MATERIAL& m = fem.materials[static_cast<size_t>(index)];
    *e2 = m.e2;
    *g = m.g;
    *angle = m.angle;
    return 1;
}

int Get_Point_Support(int point_id, double* values)
{
    for (const auto& s : fem.point_supports)
        if (s.point_id == point_id) {
            Select_System_Values(s.value, values);
            return 1;
        }
    values[0] = values[1] = values[2] = 0.0;
    return 0;
}

int Get_Point_Load(int load_case, int point_id, double* values)
{
    for (const auto& l : fem.point_loads)
        if (l.load_case == load_case && l.point_id == point_id) {
            Select_System_Values(l.value, values);
            return 1;
        }
    values[0] = values[1] = values[2] = 0.0;
    return 0;
}

int Find_Beam_Joint(int joint_id, int end, const double** triple)
{
    for (const auto& j : fem.beam_joints) {
        if (j.id != joint_id)
            continue;
        const double* t = end == 0 ? j.start : j.end;
        if (t[0] < 1.0 || t[1] < 1.0 || t[2] < 1.0) {
            if (triple)
                *triple = t;
            return 1;
        }
        return 0;
    }
    return 0;
}

int Get_Area_Load(int load_case, int area_id, double x, double y, double* values)
{
    values[0] = values[1] = values[2] = 0.0;
    for (const auto& l : fem.area_loads) {
        if (l.load_case != load_case || l.area_id != area_id)
            continue;
        int varying = 0;
        auto eval = [&](const double* p) {
            if (p[1] != 0.0 || p[2] != 0.0)
                varying = 1;
            return p[0] + p[1] * x + p[2] * y;
        };
        if (fem.system_type == 2) {
            values[0] = eval(l.p[0]);
            values[1] = eval(l.p[1]);
        } else {
            values[0] = eval(l.p[2]);
        }
        return varying ? 2 : 1;
    }
    return 0;
}

int Get_Hole_Bearing_Force(int load_case, const FEM_NODE* node, double* values)
{
    values[0] = values[1] = values[2] = 0.0;
    if (fem.system_type != 2 || fem.hole_bearings.empty())
        return 0;
    for (const auto& r : fem.hole_bearings) {
        if (r.load_case != load_case)
            continue;
        for (const auto& f : r.forces)
            if (f.node == node) {
                values[0] = f.fx;
                values[1] = f.fy;
                values[2] = f.moment;
                return 1;
            }
    }
    return 0;
}
