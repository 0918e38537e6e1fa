#include "solver/femrun.h"

#include "solver/envelope.h"
#include "solver/femarena.h"
#include "solver/femmemory.h"
#include "solver/model.h"
#include "solver/textio.h"
#include "solver_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace solver_test;

namespace {

const char* SQUARE_NET =
    "NODES 4\n"
    "1 0.000000 0.000000  1 1\n"
    "2 1.000000 0.000000  1 2\n"
    "3 1.000000 1.000000  1 3\n"
    "4 0.000000 1.000000  1 4\n"
    "\nELEMENTS 2\n"
    "1   1 2 3   1\n"
    "2   1 3 4   1\n";

void Set_Displacements(FEM_NODE& node, double u, double v, double phi)
{
    const double values[3] = {u, v, phi};
    for (int d = 0; d < 3; ++d) {
        node.load[d] = static_cast<double*>(Fem_Alloc(8LL * fem.load_cases));
        node.load[d][0] = values[d];
    }
}

void Set_Stresses(FEM_NODE& node, double a, double b, double c)
{
    node.stress[0] = a;
    node.stress[1] = b;
    node.stress[2] = c;
}

// The numbers of the row that follows "keyword" + "\n" + skip rows.
std::vector<double> Row(const std::string& text, const std::string& keyword, int skip)
{
    size_t p = text.find("\n" + keyword + "\n");
    if (p == std::string::npos)
        return {};
    p += keyword.size() + 2;
    for (int i = 0; i < skip; ++i)
        p = text.find('\n', p) + 1;
    std::istringstream in(text.substr(p, text.find('\n', p) - p));
    std::vector<double> v;
    double x;
    while (in >> x)
        v.push_back(x);
    return v;
}

class FemRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv(FEM_BUDGET_VARIABLE);
        Fresh_Run();
        dir_ = Make_Folder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The scratch file of the paging lies beside the exchange files
        // (p.ooc); each test works in a folder of its own.
        old_cwd_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override
    {
        unsetenv(FEM_BUDGET_VARIABLE);
        Fem_Reset();
        std::filesystem::current_path(old_cwd_);
    }
    // Writes p.net and p.inp and runs the FE half of plavex on them.
    int Run(const std::string& net, const std::string& inp)
    {
        Fem_Reset();
        Progress_Reset();
        Write_File(dir_ + "/p.net", net);
        Write_File(dir_ + "/p.inp", inp);
        Set_Net_Name(dir_ + "/p.net");
        return Run_Fem();
    }
    std::string dir_;
    std::filesystem::path old_cwd_;
};

// A membrane strip of g x g squares, two triangles each, all nodes on
// model points; the left edge is held in x (node 1 also in y) and the right
// edge pulled with 1 in total: a line load of 1/g per unit length on each of
// the g unit edges of the right side (lines 1 ... g, from bottom to top),
// which brings the consistent edge moments of the drilling element along.
// The left edge is held in phi_z as well: its reactions include the mirrored
// edge moments, and phi_z = 0 in the constant-stress state.
void Strip_Model(int g, std::string* net, std::string* inp)
{
    const int n = g + 1;
    std::ostringstream nodes, elements, supports, loads;
    nodes << "NODES " << n * n << "\n";
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int id = j * n + i + 1;
            nodes << id << " " << i << ".000000 " << j << ".000000  1 " << id << "\n";
        }
    int e = 0;
    for (int j = 0; j < g; ++j)
        for (int i = 0; i < g; ++i) {
            const int a = j * n + i + 1, b = a + 1, c = a + n + 1, d = a + n;
            elements << ++e << "   " << a << " " << b << " " << c << "   1\n";
            elements << ++e << "   " << a << " " << c << " " << d << "   1\n";
        }
    std::ostringstream lines;
    supports << "POINTSUPPORT " << n << "\n";
    for (int j = 0; j < n; ++j)
        supports << j * n + 1 << " 1e12 " << (j == 0 ? "1e12" : "0") << " 0 0 0 1e12\n";
    lines << "LINES " << g << "\n";
    loads << "LINELOADS " << g << "\n";
    for (int j = 0; j < g; ++j) {
        lines << j + 1 << " " << j * n + n << " " << (j + 1) * n + n << " 0\n";
        // value 1 (global x) at start and end, the other five pairs 0
        loads << "1 " << j + 1 << " 0  " << 1.0 / g << " " << 1.0 / g << "  0 0  0 0  0 0  0 0  0 0\n";
    }
    *net = nodes.str() + "\nELEMENTS " + std::to_string(e) + "\n" + elements.str();
    *inp = "LOADCASES 1\nSYSTEM 2\n" + lines.str() + "MATERIAL 1\n1 0 1000 0 1 0 0 0 0 0 0\n" + supports.str() +
           loads.str();
}

}  // namespace

TEST_F(FemRun, ResultFileFromInjectedValues)
{
    Write_File(dir_ + "/p.net", SQUARE_NET);
    Write_File(dir_ + "/p.inp",
               "LOADCASES 1\nSYSTEM 2\nLINES 1\n1 1 2 0\nMATERIAL 1\n1 0 1000 0 1 0 0 0 0 0 0\n"
               "LINESUPPORT 1\n1 0 1 1 0 0 0 1\nPOINTSUPPORT 1\n1 1000 1000 0 0 0 0\n");
    Set_Net_Name(dir_ + "/p.net");
    ASSERT_EQ(Read_Net_File(fem_net_name), 1);
    ASSERT_EQ(Read_Fem_Model(), 1);
    ASSERT_EQ(fem.ls_elements.size(), 1u);
    Alloc_Result_Arrays();
    Set_Displacements(fem.nodes[0], 0.001, -0.002, 0.0);
    Set_Displacements(fem.nodes[1], 0.25, 0.0, -0.125);
    Set_Displacements(fem.nodes[2], 1.5, 2.5, 0.0000001);
    Set_Displacements(fem.nodes[3], 0.0, 0.0, 0.0);
    Set_Stresses(fem.nodes[0], 1, 2, 3);
    Set_Stresses(fem.nodes[1], -1.5, 0, 12345.6789);
    Set_Stresses(fem.nodes[2], 0, 0, 0);
    Set_Stresses(fem.nodes[3], 0.5, 0.25, -0.125);
    for (int i = 0; i < 12; ++i)
        fem.ls_elements[0].result[i] = i < 6 ? 10.0 * (i + 1) : i - 5.0;
    fem.summary[0].applied[0] = 1.5;
    fem.summary[0].applied[1] = -2.25;
    fem.summary[0].reaction[0] = -1.5;
    fem.summary[0].reaction[1] = 2.0;
    fem.pivot_min = 0.5;
    fem.pivot_mean = 12.25;
    fem.pivot_max = 1000.0;

    const std::string path = dir_ + "/p.fem";
    ASSERT_EQ(Write_Fem_File(path.c_str()), 1);
    EXPECT_EQ(Read_File(path), Read_File(std::string(KARN07_TEST_DIR) + "/data/injected.fem"));
    EXPECT_FALSE(Exists(path + ".tmp"));

    // A result file that cannot be created is a failure, not a success.
    EXPECT_EQ(Write_Fem_File((dir_ + "/no_such_folder/p.fem").c_str()), 0);
}

TEST_F(FemRun, UniformTensionOfASquare)
{
    // E = 1000, nu = 0, t = 1: a line load q_x = 1 on the edge x = 1 (line 2
    // from point 2 to point 3) gives n_x = 1, strain 1 / 1000 and u = 0.001 at
    // x = 1, no rotation. The drilling element reproduces this state only
    // with the consistent load of the edge: 0.5 in x at each end and the
    // end moments -/+ q L^2 / 8 = -/+ 0.125 (normal component -1 on an edge
    // running in +y), which the line-load edge supplies; bare point loads of
    // 0.5 leave the moments out and give a wrong u. The held edge x = 0
    // needs the mirrored moments +/- 0.125 as reactions: nodes 1 and 4 are
    // held in phi_z too (phi_z = 0 in the exact state).
    const std::string inp =
        "LOADCASES 1\nSYSTEM 2\nLINES 2\n1 1 2 0\n2 2 3 0\nMATERIAL 1\n1 0 1000 0 1 0 0 0 0 0 0\n"
        "POINTSUPPORT 2\n1 1e12 1e12 0 0 0 1e12\n4 1e12 0 0 0 0 1e12\n"
        "LINELOADS 1\n1 2 0  1 1  0 0  0 0  0 0  0 0  0 0\n";
    ASSERT_EQ(Run(SQUARE_NET, inp), 1);
    const std::string text = Read_File(dir_ + "/p.fem");
    ASSERT_FALSE(text.empty());
    for (int node = 2; node <= 3; ++node) {
        const std::vector<double> row = Row(text, "AREARESULTS_1", node - 1);
        ASSERT_EQ(row.size(), 7u);
        EXPECT_EQ(row[0], node);
        EXPECT_NEAR(row[1], 0.001, 1e-8);
        EXPECT_NEAR(row[2], 0.0, 1e-8);
        EXPECT_NEAR(row[4], 1.0, 1e-4);   // n_x
        EXPECT_NEAR(row[5], 0.0, 1e-4);   // n_y
    }
    // Balance: applied 1 in x, reactions -1 at the two held nodes.
    const std::vector<double> x = Row(text, "SUMMARY_1", 0);
    ASSERT_EQ(x.size(), 3u);
    EXPECT_NEAR(x[0], 1.0, 1e-6);
    EXPECT_NEAR(x[1], -1.0, 1e-6);
    // Point reactions: node 1 and 4 share the pull: -(k u) sums to -1.
    const std::vector<double> p1 = Row(text, "POINTRESULTS_1", 0);
    const std::vector<double> p4 = Row(text, "POINTRESULTS_1", 1);
    ASSERT_EQ(p1.size(), 4u);
    ASSERT_EQ(p4.size(), 4u);
    EXPECT_NEAR(p1[1] + p4[1], -1.0, 1e-6);
    EXPECT_FALSE(Exists(dir_ + "/p.ooc"));
    EXPECT_EQ(Fem_Nodes_Paged_Out(), 0);
}

TEST_F(FemRun, PagedRunGivesTheSameResultFile)
{
    std::string net, inp;
    Strip_Model(6, &net, &inp);
    ASSERT_EQ(Run(net, inp), 1);
    EXPECT_EQ(Fem_Nodes_Paged_Out(), 0);
    const std::string reference = Read_File(dir_ + "/p.fem");
    ASSERT_FALSE(reference.empty());
    // Strip of 6 x 6 squares pulled with 1 over its height 6: n_x = 1/6,
    // strain 1 / 6000, the right edge at x = 6 moves 6 / 6000 = 0.001.
    const std::vector<double> right = Row(reference, "AREARESULTS_1", 6);
    ASSERT_GE(right.size(), 2u);
    EXPECT_NEAR(right[1], 0.001, 1e-8);

    // Budgets from "every allocation pages" up to one that pages a few
    // times and reloads runs of several nodes.
    for (const char* budget : {"1", "4000", "20000"}) {
        setenv(FEM_BUDGET_VARIABLE, budget, 1);
        ASSERT_EQ(Run(net, inp), 1) << budget;
        EXPECT_GT(Fem_Nodes_Paged_Out(), 0) << budget;
        EXPECT_EQ(Read_File(dir_ + "/p.fem"), reference) << budget;
        EXPECT_FALSE(Exists(dir_ + "/p.ooc")) << budget;
    }
}

TEST_F(FemRun, PagedColumnsGiveTheirMemoryToTheNextColumns)
{
    // A strip of 70 x 70 squares: 71 x 71 = 5041 nodes whose columns hold
    // about 3 x 216 values each (bandwidth about 71 nodes), some 26 MB in
    // all. Unpaged, all of them are in memory at the end of the elimination;
    // with a budget of 1 MB the reduced nodes go out and the blocks they
    // leave carry the next columns, so the paged run needs at most the
    // budget and a few blocks more than the records both runs share.
    std::string net, inp;
    Strip_Model(70, &net, &inp);
    Fem_Memory_Return();
    ASSERT_EQ(Run(net, inp), 1);
    const double envelope_bytes = 8.0 * static_cast<double>(Envelope_Statistics().envelope);
    const std::string reference = Read_File(dir_ + "/p.fem");
    // The emptied blocks stay with the arena: what it holds is the peak.
    Fem_Reset();
    const double unpaged = static_cast<double>(Fem_Arena_Mapped());
    EXPECT_GE(unpaged, envelope_bytes);
    Fem_Memory_Return();

    constexpr double budget = 1e6;
    setenv(FEM_BUDGET_VARIABLE, "1000000", 1);
    ASSERT_EQ(Run(net, inp), 1);
    EXPECT_GT(Fem_Nodes_Paged_Out(), 4000);
    EXPECT_EQ(Read_File(dir_ + "/p.fem"), reference);
    Fem_Reset();
    const double paged = static_cast<double>(Fem_Arena_Mapped());
    EXPECT_LE(paged - (unpaged - envelope_bytes), budget + 4.0 * FEM_ARENA_BLOCK);

    // Blocks given back and cut again are zero where the assembly adds.
    double* column = Fem_Alloc_Column(1000, 1);
    std::fill(column, column + 1000, 7.0);
    Fem_Free(column, 8000);
    std::vector<double*> again;
    bool zero = true;
    for (int k = 0; k < 2000 && zero; ++k) {
        again.push_back(Fem_Alloc_Column(1000, 1));
        zero = std::all_of(again.back(), again.back() + 1000, [](double v) { return v == 0.0; });
    }
    EXPECT_TRUE(zero);
    for (double* c : again)
        Fem_Free(c, 8000);
}

namespace {

// What happens to the scratch file's name while the elimination still
// writes it: the run reads its columns back from the file it created, never
// from whatever stands under the name later.
enum class SCRATCH_DAMAGE { REMOVED, REPLACED, DIRECTORY };

struct SCRATCH_SABOTEUR {
    std::string path;
    SCRATCH_DAMAGE damage = SCRATCH_DAMAGE::REMOVED;
    bool done = false;
};

// Called for every value the assembly adds; by then the budget of one byte
// has made the first allocation of the elimination create the file.
void Damage_Scratch(void* context, int, int, double)
{
    auto* s = static_cast<SCRATCH_SABOTEUR*>(context);
    if (s->done || !Fem_Scratch_Used())
        return;
    s->done = true;
    std::filesystem::remove(s->path);
    if (s->damage == SCRATCH_DAMAGE::REPLACED)
        Write_File(s->path, "another run's columns");
    else if (s->damage == SCRATCH_DAMAGE::DIRECTORY)
        std::filesystem::create_directory(s->path);
}

}  // namespace

TEST_F(FemRun, ScratchFileIsTheRunsOwn)
{
    // The scratch file is the mesh file's name with ".ooc": p.ooc beside
    // p.net. The run writes and reads it through the stream it created it
    // with and removes it only while it is still that file. (Before, the
    // back substitution reopened "FEM.OOC" by name and read whatever stood
    // there.)
    std::string net, inp;
    Strip_Model(3, &net, &inp);
    ASSERT_EQ(Run(net, inp), 1);
    const std::string reference = Read_File(dir_ + "/p.fem");
    ASSERT_FALSE(reference.empty());
    const std::string scratch = dir_ + "/p.ooc";
    struct Case {
        const char* what;
        SCRATCH_DAMAGE damage;
        const char* left;   // what stands under the name afterwards
    };
    const Case cases[] = {
        // Someone removed the name: the run still reads its own columns
        // and gives its own results.
        {"name removed", SCRATCH_DAMAGE::REMOVED, nullptr},
        // Another file under the name (another run's): not read, and not
        // removed by this run.
        {"name taken by another file", SCRATCH_DAMAGE::REPLACED, "another run's columns"},
        {"name taken by a directory", SCRATCH_DAMAGE::DIRECTORY, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write_File(dir_ + "/p.fem", "old");
        SCRATCH_SABOTEUR saboteur;
        saboteur.path = scratch;
        saboteur.damage = c.damage;
        ENVELOPE_RECORDER recorder;
        recorder.entry = Damage_Scratch;
        recorder.context = &saboteur;
        Envelope_Set_Recorder(&recorder);
        setenv(FEM_BUDGET_VARIABLE, "1", 1);
        ::testing::internal::CaptureStdout();
        const int result = Run(net, inp);
        const std::string out = ::testing::internal::GetCapturedStdout();
        Envelope_Set_Recorder(nullptr);
        EXPECT_TRUE(saboteur.done);
        EXPECT_GT(Fem_Nodes_Paged_Out(), 0);
        EXPECT_EQ(result, 1) << out;
        EXPECT_EQ(Read_File(dir_ + "/p.fem"), reference);
        EXPECT_FALSE(Exists(dir_ + "/p.fem.tmp"));
        if (!c.left) {
            EXPECT_FALSE(Exists(scratch));
        } else if (c.damage == SCRATCH_DAMAGE::DIRECTORY) {
            EXPECT_TRUE(std::filesystem::is_directory(scratch));
        } else {
            EXPECT_EQ(Read_File(scratch), c.left);
        }
        std::filesystem::remove_all(scratch);
    }
}

TEST_F(FemRun, ScratchNameThatIsTakenEndsTheRun)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // A file under the scratch name when the paging starts (a run of the
    // same plate still going, a link): the scratch file is only ever
    // created new, so the run ends with exit code 0 and the message with
    // the file and the reason. (That the file stays as it was is held by
    // the end-to-end test of two runs in one folder.)
    std::string net, inp;
    Strip_Model(3, &net, &inp);
    Write_File(dir_ + "/p.ooc", "kept");
    setenv(FEM_BUDGET_VARIABLE, "1", 1);
    EXPECT_EXIT(Run(net, inp), ::testing::ExitedWithCode(0),
                std::string("FEM: Auslagerungsdatei /.*/p\\.ooc kann nicht angelegt werden: ") + std::strerror(EEXIST));
    EXPECT_EQ(Read_File(dir_ + "/p.ooc"), "kept");
}

TEST_F(FemRun, ResultFileThatCannotBeWrittenFailsTheRun)
{
    // The results go to "<name>.tmp" first and are renamed when complete. A
    // run whose results cannot be stored is a failed run (Run_Fem 0, exit
    // code 0), not a finished one: the main program would otherwise read
    // an old or missing file as this run's results.
    std::string net, inp;
    Strip_Model(2, &net, &inp);
    const std::string path = dir_ + "/p.fem";
    struct Case {
        const char* what;
        std::string blocked;   // made a non-empty directory
        std::string message;
    };
    const Case cases[] = {
        {"temporary file cannot be created", path + ".tmp",
         "Ergebnisdatei " + path + " kann nicht angelegt werden: ist ein Ordner\n"},
        {"result name taken by a directory: the rename fails", path,
         "Ergebnisdatei " + path + " konnte nicht vollst\x84ndig geschrieben werden: ist ein Ordner\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::create_directories(c.blocked + "/inside");
        ::testing::internal::CaptureStdout();
        const int result = Run(net, inp);
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, 0);
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        EXPECT_FALSE(std::filesystem::is_regular_file(path));
        EXPECT_FALSE(std::filesystem::is_regular_file(path + ".tmp"));
        std::filesystem::remove_all(c.blocked);
    }
    ASSERT_EQ(Run(net, inp), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

// A run killed while it wrote its results leaves "<name>.tmp"; the next run
// removes it, also when that run fails, and touches no other file.
TEST_F(FemRun, LeftoverOfAKilledRunIsRemovedByTheNextRun)
{
    std::string net, inp;
    Strip_Model(2, &net, &inp);
    const std::string path = dir_ + "/p.fem";
    struct Case {
        const char* what;
        bool gueltig;   // the run itself succeeds
        int result;
    };
    const Case cases[] = {
        {"successful run", true, 1},
        {"run that fails on its model", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write_File(path + ".tmp", "SUMMARY_1\n1.0 2.0");
        Write_File(path + ".tmp2", "kept");
        Write_File(dir_ + "/q.fem.tmp", "kept");
        ::testing::internal::CaptureStdout();
        // A model without lines fails after the old results were removed.
        EXPECT_EQ(Run(net, c.gueltig ? inp : std::string("LOADCASES 1\nSYSTEM 2\nMATERIAL 1\n1 0 1 0 1 0 0 0 0 0 0\n")),
                  c.result);
        ::testing::internal::GetCapturedStdout();
        EXPECT_FALSE(Exists(path + ".tmp"));
        EXPECT_EQ(Read_File(path + ".tmp2"), "kept");
        EXPECT_EQ(Read_File(dir_ + "/q.fem.tmp"), "kept");
    }
}

TEST_F(FemRun, NodeListGrowsByFour)
{
    // Eight triangles around node 1 fill its list; the ninth grows it to 12:
    // the total rises by 12 and falls by 8 references.
    Fem_Memory_Init();
    FEM_NODE node;
    node.elements = static_cast<FEM_ELEMENT**>(Fem_Alloc(8 * sizeof(FEM_ELEMENT*)));
    node.element_capacity = 8;
    FEM_ELEMENT e[9];
    for (int i = 0; i < 8; ++i)
        Node_Add_Element(&node, &e[i]);
    const long long before = Fem_Memory_Total();
    Node_Add_Element(&node, &e[8]);
    EXPECT_EQ(node.element_capacity, 12);
    EXPECT_EQ(Fem_Memory_Total() - before, static_cast<long long>((12 - 8) * sizeof(FEM_ELEMENT*)));
    EXPECT_EQ(node.elements[8], &e[8]);
    EXPECT_EQ(node.elements[0], &e[0]);
    Fem_Free_Array(node.elements, node.element_capacity);
    // A negative size changes only the total.
    const long long t = Fem_Memory_Total();
    EXPECT_EQ(Fem_Alloc(-100), nullptr);
    EXPECT_EQ(Fem_Memory_Total(), t - 100);
}

TEST_F(FemRun, FailuresEndWithoutResultFile)
{
    struct Case {
        const char* what;
        std::string net;
        std::string inp;
    };
    const std::string good_inp =
        "LOADCASES 1\nSYSTEM 2\nLINES 1\n1 1 2 0\nMATERIAL 1\n1 0 1000 0 1 0 0 0 0 0 0\n"
        "POINTSUPPORT 2\n1 1e12 1e12 0 0 0 0\n4 1e12 0 0 0 0 0\n";
    const Case cases[] = {
        {"no mesh file", "", good_inp},
        {"model without lines", SQUARE_NET, "LOADCASES 1\nSYSTEM 2\nMATERIAL 1\n1 0 1 0 1 0 0 0 0 0 0\n"},
    };
    for (const Case& c : cases) {
        Write_File(dir_ + "/p.fem", "old");
        if (c.net.empty()) {
            std::remove((dir_ + "/p.net").c_str());
            Fem_Reset();
            Write_File(dir_ + "/p.inp", c.inp);
            Set_Net_Name(dir_ + "/p.net");
            EXPECT_EQ(Run_Fem(), 0) << c.what;
        } else {
            EXPECT_EQ(Run(c.net, c.inp), 0) << c.what;
        }
        EXPECT_FALSE(Exists(dir_ + "/p.fem")) << c.what;
    }
}

TEST_F(FemRun, ZeroPivotEndsTheProcessWithCodeZero)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // Node 5 belongs to no triangle and has no support: its first pivot is
    // exactly 0.
    std::string net = SQUARE_NET;
    net.replace(net.find("NODES 4"), 7, "NODES 5");
    net.insert(net.find("\nELEMENTS"), "5 3.000000 3.000000  0 0\n");
    const std::string inp =
        "LOADCASES 1\nSYSTEM 2\nLINES 1\n1 1 2 0\nMATERIAL 1\n1 0 1000 0 1 0 0 0 0 0 0\n"
        "POINTSUPPORT 2\n1 1e12 1e12 0 0 0 0\n4 1e12 0 0 0 0 0\n";
    setenv(FEM_BUDGET_VARIABLE, "1", 1);   // paging on: the scratch file must go too
    EXPECT_EXIT(Run(net, inp), ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(Exists(dir_ + "/p.fem"));
    EXPECT_FALSE(Exists(dir_ + "/p.fem.tmp"));
    EXPECT_FALSE(Exists(dir_ + "/p.ooc"));

    // A plate without any support can move as a rigid body: the elimination
    // meets a zero pivot and the process ends with code 0, no result file.
    unsetenv(FEM_BUDGET_VARIABLE);
    const std::string free_plate = "LOADCASES 1\nSYSTEM 1\nLINES 1\n1 1 2 0\nMATERIAL 1\n1 0 1 0 1 0 0 0 0 0 0\n";
    EXPECT_EXIT(Run(SQUARE_NET, free_plate), ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(Exists(dir_ + "/p.fem"));
}

TEST(MemoryBudget, APositiveByteCountReplacesTheDefault)
{
    struct Case {
        const char* text;
        long long budget;
    } cases[] = {
        {"1", 1},
        {"8000000000", 8000000000LL},
        {"9223372036854775807", 9223372036854775807LL},
        // Blanks around the number count alike on both sides (once " 1000"
        // passed and "1000 " was refused).
        {" 1000", 1000},
        {"1000 ", 1000},
        // Any other text is refused, not taken as the default.
        {"9223372036854775808", FEM_BUDGET_INVALID}, // beyond 64 bits
        {"99999999999999999999", FEM_BUDGET_INVALID},
        {"0", FEM_BUDGET_INVALID},
        {"-5", FEM_BUDGET_INVALID},
        {"-100", FEM_BUDGET_INVALID},
        {"1.5", FEM_BUDGET_INVALID},
        {"10 s", FEM_BUDGET_INVALID},
        {"10 min", FEM_BUDGET_INVALID},
        {"600 abc", FEM_BUDGET_INVALID},
        {"100 MB", FEM_BUDGET_INVALID},
        {"abc", FEM_BUDGET_INVALID},
        {"", FEM_MEMORY_BUDGET},   // empty: not set
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fem_Budget_From_Text(c.text), c.budget) << c.text;
    EXPECT_EQ(Fem_Budget_From_Text(nullptr), FEM_MEMORY_BUDGET);
}

TEST(MemoryBudget, ABudgetThatIsNoByteCountIsRefusedWithItsValue)
{
    // The user set the budget and learns that it was not taken: the log
    // names the value, and plavex computes nothing (exit code 0).
    struct Case {
        const char* text;   // null: not set
        int ok;
    } cases[] = {{nullptr, 1}, {"", 1}, {"4000", 1}, {"100 MB", 0}, {"0", 0}};
    for (const Case& c : cases) {
        if (c.text)
            setenv(FEM_BUDGET_VARIABLE, c.text, 1);
        else
            unsetenv(FEM_BUDGET_VARIABLE);
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(Fem_Check_Budget_Setting(), c.ok) << (c.text ? c.text : "unset");
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string expected =
            c.ok ? std::string()
                 : std::string("plavex: PLAVEX_MEMORY_BUDGET = \"") + c.text +
                       "\" ist ung\x81ltig: erwartet wird eine ganze Zahl von Bytes gr\x94\xE1" "er 0 "
                       "(ohne Einheit). Die Berechnung wird nicht ausgef\x81hrt.\n";
        EXPECT_EQ(out, expected);
    }
    unsetenv(FEM_BUDGET_VARIABLE);
}

TEST(ReplaceExtension, Cases)
{
    struct Case {
        const char* name;
        const char* ext;
        int size;
        int ok;
        const char* out;
    };
    const Case cases[] = {
        {"plate.net", ".fem", 288, 1, "plate.fem"},
        {"plate.inp.net", ".inp", 288, 1, "plate.inp.inp"},
        {"abc", ".fem", 288, 0, ""},          // shorter than four characters
        {"plate.net", ".fem", 9, 0, ""},      // 9 characters need 10 bytes
        {"plate.net", ".fem", 10, 1, "plate.fem"},
    };
    for (const Case& c : cases) {
        char out[300] = "";
        EXPECT_EQ(Replace_Extension(c.name, c.ext, out, c.size), c.ok) << c.name << " " << c.size;
        if (c.ok)
            EXPECT_STREQ(out, c.out);
    }
}

TEST(FixedFormat, WritesWhatPrintfWrites)
{
    // The result file's numbers, formatted without printf, against printf
    // itself: ties at the last decimal (0.125 to two decimals is 0.12,
    // 0.375 is 0.38: a tie goes to the even digit), negative values that
    // round to zero ("-0.00000000"), values near 2^53 and beyond, tiny
    // ones, widths narrower than the number, and numbers that are not. A
    // diverged run's huge values (1e40 is 50 characters with 8 decimals,
    // the largest double 320 with 9) are written whole too.
    const double werte[] = {0.0, -0.0, 0.5, 1.5, 2.5, -0.5, 0.125, 0.375, 1e-9, -1e-9, -5e-9, 5e-9,
                            -6e-9, 2.5e-8, 1.5e-4, 5e-5, 1.25e-4, 123456.123456785, 99999.99999999,
                            9007199254740991.0, 9007199254740992.0, -1e17, 1e-300, -1e-300, 4.9e-324,
                            1e40, -std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::infinity(), std::nan("")};
    for (double v : werte)
        for (int decimals : {0, 2, 4, 6, 8, 9})
            for (int width : {0, 5, 11, 40}) {
                char ours[FEM_FIXED_CHARS], theirs[FEM_FIXED_CHARS];
                const int n = Fem_Fixed(ours, v, width, decimals);
                std::snprintf(theirs, sizeof theirs, "%*.*f", width, decimals, v);
                EXPECT_STREQ(ours, theirs) << v << " " << width << " " << decimals;
                EXPECT_EQ(n, static_cast<int>(std::strlen(theirs)));
            }
    // Many values of every magnitude the file holds, and multiples of
    // small powers of two, which put ties at the last decimal.
    std::mt19937_64 zufall(7);
    for (int i = 0; i < 200000; ++i) {
        const int e = static_cast<int>(zufall() % 60) - 40;
        const double a = std::ldexp(static_cast<double>(zufall() >> 11), e - 53) * (zufall() & 1 ? -1.0 : 1.0);
        const double b = static_cast<double>(zufall() % 100000) / static_cast<double>(1ULL << (zufall() % 20)) * 1e-4;
        for (const auto& [v, d] : {std::pair<double, int>{a, 8}, {a, 4}, {b, 8}, {-b, 4}}) {
            char ours[FEM_FIXED_CHARS], theirs[FEM_FIXED_CHARS];
            Fem_Fixed(ours, v, 11, d);
            std::snprintf(theirs, sizeof theirs, "%11.*f", d, v);
            ASSERT_STREQ(ours, theirs) << v << " " << d;
        }
    }
}
