/*
 * Carries a plate calculation from the mesh file to the result file through the shared global fem.
 * Reading fills fem with nodes and triangles linked to each other, and numbering and solving
 * follow. Result recovery then turns displacements into stresses and line forces, smoothed at
 * shared nodes, and the writer prints them per load case. The steps depend on each other: the
 * memory accounting is set up before the first allocation, result arrays exist before values are
 * added to them, and point reactions are summed before the summary is printed. Failures travel
 * upwards as a return of 0.
 */
#include "solver/femrun.h"

#include "solver/dispatch.h"
#include "solver/elements/elements.h"
#include "solver/envelope.h"
#include "solver/femdata.h"
#include "solver/femmemory.h"
#include "solver/model.h"
#include "solver/numbering.h"
#include "solver/progress.h"
#include "solver/section.h"
#include "solver/textio.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace {

// unique_ptr calls its deleter only for a non-null pointer, so fclose never receives null when the
// open failed.
struct File_Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FILE_PTR = std::unique_ptr<std::FILE, File_Closer>;

int Net_Fail(const char* what)
{
    Fem_Console("Netzdatei: %s", what);
    return 0;
}

}  // namespace

// Cuts the last four characters of name, whatever they are, and appends ext. "a.net" with ".fem"
// needs 5 - 4 + 4 + 1 = 6 bytes in out. A return of 0 leaves out untouched. The buffers must not
// overlap, because memcpy is used.
int Replace_Extension(const char* name, const char* ext, char* out, int size)
{
    if (!name || !ext || !out || size < 1)
        return 0;
    const size_t length = std::strlen(name);
    const size_t ext_length = std::strlen(ext);
    if (length < 4 || length - 4 + ext_length + 1 > static_cast<size_t>(size))
        return 0;
    std::memcpy(out, name, length - 4);
    std::memcpy(out + length - 4, ext, ext_length + 1);
    return 1;
}

// Returns 1 when both sections were read completely. A return of 0 can leave fem partly filled, so
// the caller must end the run. NODES has to come first, because the triangles are stored with
// pointers into the node array.
int Read_Net_File(const char* path)
{
    // With a null path fopen is not called and errno stays 0; the message then falls back to
    // ENOENT.
    errno = 0;
    FILE_PTR file(path ? std::fopen(path, "r") : nullptr);
    if (!file) {
        Fem_Console("Netzdatei %s kann nicht ge\x94" "ffnet werden: %s", path ? path : "",
                    Fem_File_Reason(errno ? errno : ENOENT, 0));
        return 0;
    }
    std::FILE* f = file.get();

    int n = 0;
    if (!Find_Section("NODES", f, &n) || n < 3)
        return Net_Fail("weniger als drei Knoten");
    // The count from the file is checked before any memory is requested for it. Five is the number
    // of values every node record has; a record of kind 2 carries a sixth.
    if (n > FEM_MAX_RECORDS || !Section_Fits(f, n, 5))
        return Net_Fail("zu viele Knoten");
    fem.nodes = static_cast<FEM_NODE*>(Fem_Alloc(static_cast<long long>(n) * sizeof(FEM_NODE)));
    // Fem_Alloc returns raw bytes, so placement new has to create each object before its members
    // are used.
    for (int i = 0; i < n; ++i)
        new (&fem.nodes[i]) FEM_NODE();
    fem.node_count = n;
    for (int i = 0; i < n; ++i) {
        FEM_NODE& node = fem.nodes[i];
        int kind = 0;
        int value = 0;
        if (!Fem_Read_Int(f, &node.id) || !Fem_Read_Double(f, &node.x) || !Fem_Read_Double(f, &node.y) ||
            !Fem_Read_Int(f, &kind) || !Fem_Read_Int(f, &value))
            return Net_Fail("Abschnitt NODES endet vorzeitig");
        // The kind selects which tag receives the value. Kind 2 has one more number, which must be
        // consumed here or the next record would start in the wrong place. An unknown kind sets no
        // tag.
        switch (kind) {
        case 1:
            node.point_tag = value;
            break;
        case 2:
            node.line_tag = value;
            if (!Fem_Read_Double(f, &node.line_param))
                return Net_Fail("Abschnitt NODES endet vorzeitig");
            break;
        case 3:
            node.area_tag = value;
            break;
        case 4:
            node.linked_tag = value;
            break;
        default:
            break;
        }
        node.elements = static_cast<FEM_ELEMENT**>(
            Fem_Alloc(static_cast<long long>(FEM_ELEMENT_LIST_START) * sizeof(FEM_ELEMENT*)));
        // The capacity must equal the allocated length: Node_Add_Element uses it to decide when to
        // grow and to tell Fem_Free how many bytes to subtract from the total.
        node.element_capacity = FEM_ELEMENT_LIST_START;
    }
    Show_Counter(6, n);

    int m = 0;
    if (!Find_Section("ELEMENTS", f, &m) || m < 1)
        return Net_Fail("keine Elemente");
    if (m > FEM_MAX_RECORDS || !Section_Fits(f, m, 5))
        return Net_Fail("zu viele Elemente");
    fem.elements = static_cast<FEM_ELEMENT*>(Fem_Alloc(static_cast<long long>(m) * sizeof(FEM_ELEMENT)));
    for (int i = 0; i < m; ++i)
        new (&fem.elements[i]) FEM_ELEMENT();
    fem.element_count = m;
    for (int i = 0; i < m; ++i) {
        FEM_ELEMENT& e = fem.elements[i];
        int number[3] = {0, 0, 0};
        if (!Fem_Read_Int(f, &e.id) || !Fem_Read_Int(f, &number[0]) || !Fem_Read_Int(f, &number[1]) ||
            !Fem_Read_Int(f, &number[2]) || !Fem_Read_Int(f, &e.area_id))
            return Net_Fail("Abschnitt ELEMENTS endet vorzeitig");
        // A node number is the 1-based position in the NODES list.
        for (int k = 0; k < 3; ++k) {
            if (number[k] < 1 || number[k] > n) {
                Fem_Console("Netzdatei: Element %d nennt den Knoten %d, es gibt nur %d", e.id, number[k], n);
                return 0;
            }
            // With n = 4, node number 4 gives index 3, while 0 and 5 were refused above before a
            // pointer is formed.
            e.node[k] = &fem.nodes[number[k] - 1];
        }
        // The triangle is entered at its nodes only after all three numbers have passed. The
        // length of a node's list is later the divisor of its stress average, and the lists hold
        // pointers into fem.elements, so that array must not move.
        for (int k = 0; k < 3; ++k)
            Node_Add_Element(e.node[k], &e);
    }
    Show_Counter(7, m);
    return 1;
}

// Kind 0 adds to the applied loads, any other kind to the reactions. A load case outside
// fem.summary is ignored.
void Add_Balance_Sum(int kind, int load_case, double a, double b, double c)
{
    if (load_case < 0 || load_case >= static_cast<int>(fem.summary.size()))
        return;
    double* v = kind == 0 ? fem.summary[static_cast<size_t>(load_case)].applied
                          : fem.summary[static_cast<size_t>(load_case)].reaction;
    v[0] += a;
    v[1] += b;
    v[2] += c;
}

// Call once per equation, with pivot_count at 0 before the first. The mean is built from shares of
// the final equation count, so it is right only after the last pivot: with 6 equations and pivots
// of 12, it reads 6 after three calls and 12 after six.
void Update_Pivot_Statistics(double pivot)
{
    if (fem.pivot_count == 0) {
        fem.pivot_min = pivot;
        fem.pivot_max = pivot;
        fem.pivot_equations = fem.node_count * FEM_DOF;
        fem.pivot_mean = pivot / fem.pivot_equations;
    } else {
        if (pivot < fem.pivot_min)
            fem.pivot_min = pivot;
        if (pivot > fem.pivot_max)
            fem.pivot_max = pivot;
        fem.pivot_mean += pivot / fem.pivot_equations;
    }
    ++fem.pivot_count;
}

// The load cases lie one after another in each array, at 8 bytes per double: 3 stresses and 2 load
// cases take 48 bytes per node. The zeroed memory matters for the nodal stresses, which are built
// up by addition. A stress count of 0 leaves the stress pointer null.
void Alloc_Result_Arrays()
{
    const long long n = fem.load_cases;
    for (int i = 0; i < fem.node_count; ++i)
        fem.nodes[i].stress = static_cast<double*>(Fem_Alloc(fem.stress_count * n * 8LL));
    for (auto& e : fem.ls_elements)
        e.result = static_cast<double*>(Fem_Alloc(fem.line_value_count * n * 8LL));
    for (auto& e : fem.beam_elements)
        e.result = static_cast<double*>(Fem_Alloc(fem.line_value_count * n * 8LL));
    for (auto& e : fem.spring_elements)
        e.result = static_cast<double*>(Fem_Alloc(6 * n * 8LL));
}

// Adds one triangle's share to the mean at its corners; values holds all stresses of corner 0,
// then of corners 1 and 2. The mean is complete once every triangle at the node has contributed
// exactly once per load case: four triangles with 8 each add 2, giving 8.
void Add_Nodal_Stress_Average(FEM_ELEMENT* element, const double* values, int load_case)
{
    const int sc = fem.stress_count;
    for (int k = 0; k < 3; ++k) {
        FEM_NODE* node = element->node[k];
        if (!node->stress || node->element_count < 1)
            continue;
        double* target = node->stress + sc * load_case;
        for (int i = 0; i < sc; ++i)
            target[i] += values[sc * k + i] / node->element_count;
    }
}

namespace {

// Neighbouring elements of one line share a node; both take the mean of
// their two values there. The membrane's global x, y values (positions
// 6 ... 11) stay as they are.
template <typename ENTITY>
void Average_Along_Lines(std::vector<ENTITY>& list, int stride)
{
    for (size_t k = 1; k < list.size(); ++k) {
        ENTITY& e = list[k];
        ENTITY& prev = list[k - 1];
        // Only direct neighbours in the list are compared, so the entities of a line must be
        // stored in sequence. Averaging needs the same line, a shared node and a start beyond
        // parameter 0.
        if (!(e.a->line_param > 0.0) || prev.b != e.a || prev.line_id != e.line_id)
            continue;
        for (int v = 0; v < fem.load_cases; ++v)
            for (int d = 0; d < 3; ++d) {
                // Positions 0 to 2 belong to node a and 3 to 5 to node b. With stride 6, load case
                // 1 and d = 0, index 6 of this entity meets index 9 of the previous one; values 4
                // and 6 both become 5.
                double& here = e.result[stride * v + d];
                double& there = prev.result[stride * v + 3 + d];
                const double mean = (here + there) / 2.0;
                here = mean;
                there = mean;
            }
    }
}

}  // namespace

// Each list is averaged only after all its elements have results, since averaging changes both
// neighbours. The triangles move the progress from 0.4 to 0.8, where Write_Fem_File continues.
void Recover_Results()
{
    Alloc_Result_Arrays();
    const int m = fem.element_count;
    for (int k = 0; k < m; ++k) {
        Elem_Triangle_Stresses(&fem.elements[k]);
        Progress_Set(0.4 + (k + 1) * 0.4 / m);
    }
    for (auto& e : fem.ls_elements)
        Elem_LineSupport_Results(&e);
    Average_Along_Lines(fem.ls_elements, fem.line_value_count);
    for (auto& e : fem.beam_elements)
        Elem_Beam_Results(&e);
    Average_Along_Lines(fem.beam_elements, fem.line_value_count);
    for (auto& e : fem.spring_elements)
        Elem_SpringLine_Results(&e);
    Average_Along_Lines(fem.spring_elements, 6);
    Fem_Remove_Scratch();
}

// Runs after the solution, when node.load holds displacements. The loop stops at the first node
// without a point tag, so the point nodes must lead the node array. The reaction opposes the
// displacement: stiffness 1000 and displacement 0.002 give -2. System type 2 books two in-plane
// components, the other types only the first value, as the third component.
void Add_Point_Reactions()
{
    for (int i = 0; i < fem.node_count && fem.nodes[i].point_tag != 0; ++i) {
        const FEM_NODE& node = fem.nodes[i];
        double spring[3];
        if (!Get_Point_Support(node.point_tag, spring))
            continue;
        for (int v = 0; v < fem.load_cases; ++v) {
            double r[3];
            for (int d = 0; d < 3; ++d)
                r[d] = -(spring[d] * (node.load[d] ? node.load[d][v] : 0.0));
            if (fem.system_type == 2)
                Add_Balance_Sum(1, v, r[0], r[1], 0.0);
            else
                Add_Balance_Sum(1, v, 0.0, 0.0, r[0]);
        }
    }
}

namespace {

// After the first failed write all further calls do nothing, so a caller can print a whole section
// and check ok once at the end, with the first error code still kept.
struct WRITER {
    std::FILE* file;
    bool ok = true;
    int error = 0;   // the system's code of the first failed write
    template <typename... ARGS>
    void operator()(const char* format, ARGS... args)
    {
        errno = 0;
        if (ok && Fem_Print(file, format, args...) < 0) {
            ok = false;
            error = errno;
        }
    }
};

double Displacement(const FEM_NODE* node, int d, int v)
{
    return node->load[d] ? node->load[d][v] : 0.0;
}

// Rows of a list of line entities: runs of consecutive entities of the same
// line; each writes its node a, the last of a run also its node b.
template <typename ENTITY>
void Write_Line_Rows(WRITER& out, const std::vector<ENTITY>& list, int stride, int v, const double* sign)
{
    // Within a run, node b is left out because the next entity prints it as its node a: three
    // entities in sequence give four rows.
    for (size_t k = 0; k < list.size(); ++k) {
        const ENTITY& e = list[k];
        const double* r = e.result + stride * v;
        out("%5d %5d ", e.line_id, e.a->id);
        for (int d = 0; d < 3; ++d)
            out(" %11.8f", r[d] * sign[d]);
        out("\n");
        const bool last = k + 1 == list.size() || list[k + 1].line_id != e.line_id;
        if (last) {
            out("%5d %5d ", e.line_id, e.b->id);
            for (int d = 0; d < 3; ++d)
                out(" %11.8f", r[3 + d] * sign[d]);
            out("\n");
        }
    }
    // The closing 0 is written for an empty list too.
    out("0\n");
}

void Summary_Rows(WRITER& out, int load_case)
{
    const FEM_SUMMARY& s = fem.summary[static_cast<size_t>(load_case)];
    // The third column is the remainder of loads plus reactions, near zero when they balance. The
    // pivot row below describes the whole run and repeats for each load case.
    for (int i = 0; i < 3; ++i)
        out("%f %f %f\n", s.applied[i], s.reaction[i], s.applied[i] + s.reaction[i]);
    out("%e %e %e\n", fem.pivot_min, fem.pivot_mean, fem.pivot_max);
}

}  // namespace

void Write_Summary(std::FILE* file, int load_case)
{
    WRITER out{file};
    out("\nSUMMARY_%d\n", load_case + 1);
    Summary_Rows(out, load_case);
}

// Writes under a temporary name and renames at the end, so the result name appears only after
// every write, the flush and the close have succeeded.
int Write_Fem_File(const char* path)
{
    const std::string temp = std::string(path) + ".tmp";
    errno = 0;
    std::FILE* f = std::fopen(temp.c_str(), "w");
    if (!f) {
        Fem_Console("Ergebnisdatei %s kann nicht angelegt werden: %s", path, Fem_File_Reason(errno, 1));
        return 0;
    }
    // A run ended while it writes takes its half-written file away.
    Fem_Own_File(FEM_OWN_RESULT, temp.c_str(), fileno(f));
    int error = 0;
    WRITER out{f};
    const int n = fem.load_cases;
    const bool membrane = fem.system_type == 2;
    // Splits the last fifth of the progress among the load cases: with two, each gets 0.1 and the
    // second starts at 0.9.
    const double share = 0.2 / n;
    const double plain[3] = {1.0, 1.0, 1.0};
    const double beam_sign[3] = {1.0, 1.0, -1.0};
    for (int v = 0; v < n; ++v) {
        const double base = 0.8 + v * share;
        Progress_Set(base);

        out("\nSUMMARY_%d\n", v + 1);
        Summary_Rows(out, v);

        out("\nAREARESULTS_%d\n", v + 1);
        // The bulk of the file: each line put together as "%5d " and
        // " %11.8f" three times and " %11.4f" per stress would write it, and
        // written at once.
        std::string line;
        char number[FEM_FIXED_CHARS];
        for (int i = 0; i < fem.node_count && out.ok; ++i) {
            const FEM_NODE& node = fem.nodes[i];
            line.assign(number, static_cast<size_t>(std::snprintf(number, sizeof number, "%5d ", node.id)));
            for (int d = 0; d < 3; ++d) {
                line += ' ';
                line.append(number, static_cast<size_t>(Fem_Fixed(number, Displacement(&node, d, v), 11, 8)));
            }
            if (fem.system_type != 0)
                for (int s = 0; s < fem.stress_count; ++s) {
                    line += ' ';
                    const double value = node.stress ? node.stress[fem.stress_count * v + s] : 0.0;
                    line.append(number, static_cast<size_t>(Fem_Fixed(number, value, 11, 4)));
                }
            line += '\n';
            if (std::fwrite(line.data(), 1, line.size(), f) != line.size()) {
                // This fwrite bypasses WRITER, so the failure is entered by hand; it ends the node
                // loop and silences later output.
                error = errno;
                out.ok = false;
            }
        }

        Progress_Set(base + 0.5 * share);
        out("\nLINERESULTS_%d\n", v + 1);
        Write_Line_Rows(out, fem.ls_elements, fem.line_value_count, v, plain);

        if (membrane) {
            out("\nELEEDGERESULTSXY_%d\n", v + 1);
            for (const auto& e : fem.ls_elements) {
                const double* r = e.result + fem.line_value_count * v;
                out("%5d %5d %5d  ", e.line_id, e.a->id, e.b->id);
                for (int i = 6; i < 12; ++i)
                    out(" %11.8f", r[i]);
                out("\n");
            }
            out("0\n");
        }

        Progress_Set(base + 0.7 * share);
        out("\nBEAMRESULTS_%d\n", v + 1);
        Write_Line_Rows(out, fem.beam_elements, fem.line_value_count, v, beam_sign);

        out("\nSPRINGRESULTS_%d\n", v + 1);
        Write_Line_Rows(out, fem.spring_elements, 6, v, plain);

        out("\nPOINTRESULTS_%d\n", v + 1);
        // Walks the leading point nodes as Add_Point_Reactions does, with the same sign, so the
        // rows agree with the summed reactions.
        for (int i = 0; i < fem.node_count && fem.nodes[i].point_tag != 0; ++i) {
            const FEM_NODE& node = fem.nodes[i];
            double spring[3];
            if (!Get_Point_Support(node.point_tag, spring))
                continue;
            out("%5d", node.id);
            for (int d = 0; d < 3; ++d)
                out(" %11.6f", -(spring[d] * Displacement(&node, d, v)));
            out("\n");
        }
        out("0\n");
        Progress_Set(base + 0.9 * share);
    }
    Progress_Set(1.0);
    // The earliest recorded cause wins: each later step sets error only while it is still 0.
    if (!out.ok && error == 0)
        error = out.error;
    errno = 0;
    const bool flushed = std::fflush(f) == 0;
    if (!flushed && error == 0)
        error = errno;
    errno = 0;
    // The stream is closed even after a failed flush, and closing can itself report a write error.
    const bool closed = std::fclose(f) == 0;
    if (!closed && error == 0)
        error = errno;
    errno = 0;
    const bool renamed = out.ok && flushed && closed && std::rename(temp.c_str(), path) == 0;
    if (!renamed && error == 0)
        error = errno;
    // The slot is released without deleting: after a successful rename the temporary name is gone,
    // and after a failure the file is removed just below.
    Fem_Own_File_Done(FEM_OWN_RESULT, 0);
    if (!renamed) {
        std::remove(temp.c_str());
        Fem_Console("Ergebnisdatei %s konnte nicht vollst\x84ndig geschrieben werden: %s", path,
                    Fem_File_Reason(error, 1));
        return 0;
    }
    return 1;
}

// Returns 1 only when a new result file is in place. The old one is deleted first, so a failed run
// cannot leave earlier results that look current.
int Run_Fem()
{
    char result_name[FEM_NAME_SIZE];
    if (!Replace_Extension(fem_net_name, ".fem", result_name, sizeof result_name))
        return 0;
    std::remove(result_name);
    // A run that was killed while it wrote its results left them half
    // written under the temporary name; nothing reads that file, so it goes
    // with the old results.
    std::remove((std::string(result_name) + ".tmp").c_str());
    // Must precede the reading, whose allocations are counted against the budget and the total set
    // here.
    Fem_Memory_Init();

    if (!Read_Net_File(fem_net_name))
        return 0;
    if (!Read_Fem_Model())
        return 0;
    Optimize_Bandwidth();
    Reverse_Elimination_Order();
    Element_Failure_Reset();
    if (!Assemble_And_Solve())
        return 0;
    // An element the families could not compute (a clockwise triangle, a
    // material that divides by zero) was left out of the system: no results.
    if (Element_Failure_Count() != 0)
        return 0;
    // Has to come before the writing, which prints the reaction sums in each summary.
    Add_Point_Reactions();
    if (!Write_Fem_File(result_name))
        return 0;
    Progress_Phase(PHASE_FINISHED);
    return 1;
}
