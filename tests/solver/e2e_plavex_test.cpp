// End-to-end runs of the plavex program: a hand-written plate model file is
// meshed, solved and written as mesh file and result file by the built
// binary, started as a process of its own.

#include "solver/envelope.h"
#include "solver_test_util.h"
#include "tests/gedruckte_zahlen.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace solver_test;

namespace {

struct NET_NODE {
    int id = 0;
    double x = 0.0;
    double y = 0.0;
    int kind = 0;   // 1 point, 2 line, 3 area, 4 duplicate, 0 none
    int tag = 0;
};

struct NET_FILE {
    std::vector<NET_NODE> nodes;
    int elements = 0;
    bool ok = false;
};

NET_FILE Read_Net(const std::string& path)
{
    NET_FILE net;
    std::istringstream in(Read_File(path));
    std::string word;
    int n = 0;
    if (!(in >> word >> n) || word != "NODES")
        return net;
    for (int i = 0; i < n; ++i) {
        NET_NODE node;
        if (!(in >> node.id >> node.x >> node.y >> node.kind >> node.tag))
            return net;
        if (node.kind == 2) {
            double parameter;
            in >> parameter;
        }
        net.nodes.push_back(node);
    }
    if (!(in >> word >> net.elements) || word != "ELEMENTS")
        return net;
    for (int i = 0; i < net.elements; ++i) {
        int id, a, b, c, area;
        if (!(in >> id >> a >> b >> c >> area) || a < 1 || b < 1 || c < 1 || a > n || b > n || c > n)
            return net;
    }
    net.ok = true;
    return net;
}

// The environment the main program gives the solver: four folders.
std::vector<std::string> Folders(const std::string& exec, const std::string& dram, const std::string& temp,
                                 const std::string& data)
{
    return {"EXEC=" + exec, "DRAM=" + dram, "TEMP=" + temp, "DATA=" + data};
}

class PlavexRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = Make_Folder(std::string("e2e_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The solver inherits the working folder: one folder per test.
        old_cwd_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override { std::filesystem::current_path(old_cwd_); }
    std::string dir_;
    std::filesystem::path old_cwd_;
};

// Square membrane 100 x 100, E = 1000, nu = 0, t = 1, bedded along its left
// edge (line 4) with 1e6 per unit length in both directions and held in the
// drilling rotation (1e12): the constant-stress state has phi_z = 0, and the
// bedded edge has to supply the consistent edge moments as reactions.
const char* SQUARE_INP =
    "DENSITY\n 2.000000\n\n"
    "MAXELE\n 20.0\n\n"
    "POINTS 4\n 1 0 0\n 2 100 0\n 3 100 100\n 4 0 100\n"
    "LINES 4\n 1 1 2 0\n 2 2 3 0\n 3 3 4 0\n 4 4 1 0\n"
    "AREAS 1\n 1 4 0 0 0 0\n 1 2 3 4\n"
    "LOADCASES 2\n"
    "SYSTEM 2\n"
    "MATERIAL 1\n 1 0 1000 0 1 0 0 0 0 0 0\n"
    "LINESUPPORT 1\n 4 0 1e6 1e6 0 0 0 1e12\n"
    // load case 1: q_x = 1 on the right edge; load case 2: q_y = 0.5 there
    "LINELOADS 2\n"
    " 1 2 0  1 1  0 0  0 0  0 0  0 0  0 0\n"
    " 2 2 0  0 0  0.5 0.5  0 0  0 0  0 0  0 0\n";

}  // namespace

TEST_F(PlavexRun, SquareMembraneMeshesSolvesAndBalances)
{
    const std::string base = dir_ + "/square";
    Write_File(base + ".inp", SQUARE_INP);
    ASSERT_EQ(Run_Plavex({base, "0"}, Folders(dir_, dir_, dir_, dir_)), 1);

    const NET_FILE net = Read_Net(base + ".net");
    ASSERT_TRUE(net.ok);
    // Edges of 100 with elements of at most 20: at least 5 segments per side.
    EXPECT_GE(net.nodes.size(), 20u);
    EXPECT_GE(net.elements, 32);
    const std::string fem = Read_File(base + ".fem");
    ASSERT_FALSE(fem.empty());

    // Load case 1, constant stress: n_x = q = 1 everywhere, the bedding
    // gives way by q / k = 1 / 1e6 = 0.000001, the plate stretches by
    // x / E = x / 1000 (nu = 0, so v = 0): u(x) = 0.000001 + x / 1000,
    // u(100) = 0.100001. The result file prints 8 decimals.
    const auto area1 = Chapter(fem, "AREARESULTS_1");
    ASSERT_EQ(area1.size(), net.nodes.size());
    for (size_t i = 0; i < area1.size(); ++i) {
        const NET_NODE& node = net.nodes[i];
        ASSERT_EQ(area1[i].size(), 7u) << node.id;   // id, u v phi, n_x n_y n_xy
        EXPECT_EQ(area1[i][0], node.id);
        EXPECT_NEAR(area1[i][1], 0.000001 + node.x / 1000.0, 2e-8) << node.id;
        EXPECT_NEAR(area1[i][2], 0.0, 2e-8) << node.id;
        EXPECT_NEAR(area1[i][4], 1.0, 1e-4) << node.id;
        EXPECT_NEAR(area1[i][5], 0.0, 1e-4) << node.id;
        EXPECT_NEAR(area1[i][6], 0.0, 1e-4) << node.id;
    }

    struct Case {
        int load_case;
        double applied_x, applied_y;   // load sums: q * 100
    };
    const Case cases[] = {
        {1, 100.0, 0.0},   // 1 * 100
        {2, 0.0, 50.0},    // 0.5 * 100
    };
    for (const Case& c : cases) {
        const auto summary = Chapter(fem, "SUMMARY_" + std::to_string(c.load_case));
        ASSERT_EQ(summary.size(), 4u) << c.load_case;
        const double applied[3] = {c.applied_x, c.applied_y, 0.0};
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(summary[k].size(), 3u);
            EXPECT_NEAR(summary[k][0], applied[k], 1e-6) << c.load_case << " " << k;
            EXPECT_NEAR(summary[k][1], -applied[k], 1e-4) << c.load_case << " " << k;
            EXPECT_NEAR(summary[k][2], 0.0, 1e-4) << c.load_case << " " << k;
        }
        EXPECT_GT(summary[3][0], 0.0);   // smallest pivot
        // The bedded line 4 reports one row per node along it.
        int on_left_edge = 0;
        for (const NET_NODE& n : net.nodes)
            on_left_edge += (n.x == 0.0);
        EXPECT_EQ(Chapter(fem, "LINERESULTS_" + std::to_string(c.load_case)).size(),
                  static_cast<size_t>(on_left_edge))
            << c.load_case;
    }
    // All chapters of load case 1 come before those of load case 2.
    EXPECT_LT(fem.find("POINTRESULTS_1"), fem.find("SUMMARY_2"));
    EXPECT_FALSE(Exists(dir_ + "/FEM.OOC"));
}

TEST_F(PlavexRun, ExampleGussetPlate)
{
    // A small gusset plate: steel, 140 x 200 x 8, bedded on its lower edge,
    // four bolt holes of 13 mm that take the fastener forces as hole
    // bearing, two load cases (data/knotenblech_fem.inp). The folders are
    // those of the example component.
    const std::string example = std::string(KARN07_TEST_DIR) + "/../../examples/knoten1";
    const std::string base = dir_ + "/POS1_01_fem";
    std::filesystem::copy_file(std::string(KARN07_TEST_DIR) + "/data/knotenblech_fem.inp", base + ".inp");
    ASSERT_EQ(Run_Plavex({base, "0"},
                         Folders(example + "/EXEC", example + "/DRAM", example + "/TEMP", example + "/DATA")),
              1);

    const NET_FILE net = Read_Net(base + ".net");
    ASSERT_TRUE(net.ok);
    EXPECT_GT(net.elements, 0);
    // Each hole is four quarter arcs: the ring nodes lie on its circle of
    // radius 6.5 about the centre.
    int on_hole_lines = 0;
    for (const NET_NODE& n : net.nodes)
        if (n.kind == 2 && n.tag > 10) {
            ++on_hole_lines;
            const double cx = (n.tag / 10) % 2 == 1 ? 40.0 : 100.0;
            const double cy = n.tag < 30 ? 120.0 : 160.0;
            EXPECT_NEAR(std::hypot(n.x - cx, n.y - cy), 6.5, 1e-5) << n.id;
        }
    EXPECT_GT(on_hole_lines, 0);

    const std::string fem = Read_File(base + ".fem");
    ASSERT_FALSE(fem.empty());
    struct Case {
        int load_case;
        double fx, fy;   // sums of the four holes' HOLEBEARING forces
    };
    const Case cases[] = {
        {1, 4000.0, 8000.0},     // 4 * 1000, 4 * 2000
        {2, -2000.0, -6000.0},   // 4 * -500, 4 * -1500
    };
    for (const Case& c : cases) {
        const auto summary = Chapter(fem, "SUMMARY_" + std::to_string(c.load_case));
        ASSERT_EQ(summary.size(), 4u) << c.load_case;
        const double applied[3] = {c.fx, c.fy, 0.0};
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(summary[k].size(), 3u);
            EXPECT_NEAR(summary[k][0], applied[k], 1e-4) << c.load_case << " " << k;
            // The bedded edge takes the whole load.
            EXPECT_NEAR(summary[k][1], -applied[k], 1e-3) << c.load_case << " " << k;
            EXPECT_NEAR(summary[k][2], 0.0, 1e-3) << c.load_case << " " << k;
        }
        EXPECT_EQ(Chapter(fem, "AREARESULTS_" + std::to_string(c.load_case)).size(), net.nodes.size());
    }
}

TEST_F(PlavexRun, EveryKernelSetGivesTheExamplesResults)
{
    // The example node's gusset plate (12 147 nodes, two load cases),
    // solved with every kernel set of the elimination that this processor
    // runs, named by PLAVEX_KERNELS: the result files print the same
    // values as the portable kernels give, but for round-off in the last
    // digit printed.
    const std::string example = std::string(KARN07_TEST_DIR) + "/../../examples/knoten1";
    const std::vector<std::string> folders =
        Folders(example + "/EXEC", example + "/DRAM", example + "/TEMP", example + "/DATA");
    std::map<std::string, std::string> results;
    for (const int set : {ENVELOPE_KERNELS_PORTABLE, ENVELOPE_KERNELS_AVX2, ENVELOPE_KERNELS_AVX512}) {
        const std::string name = Envelope_Kernels_Name(set);
        const std::string base = dir_ + "/" + name;
        std::filesystem::copy_file(example + "/work/POS1_01_fem.inp", base + ".inp");
        std::vector<std::string> env = folders;
        env.push_back(std::string(ENVELOPE_KERNELS_VARIABLE) + "=" + name);
        const int rc = Run_Plavex({base, "0"}, env);
        if (!Envelope_Kernels_Available(set)) {
            // A set this processor cannot run is refused before the mesh.
            EXPECT_EQ(rc, 0) << name;
            EXPECT_FALSE(Exists(base + ".net")) << name;
            EXPECT_FALSE(Exists(base + ".fem")) << name;
            continue;
        }
        ASSERT_EQ(rc, 1) << name;
        results[name] = Read_File(base + ".fem");
        ASSERT_FALSE(results[name].empty()) << name;
    }
    ASSERT_EQ(results.count("portable"), 1u);
    const std::vector<std::string> reference = gedruckt::Words(results["portable"]);
    // Both load cases' node results, a line per mesh node.
    const size_t nodes = Chapter(results["portable"], "AREARESULTS_1").size();
    EXPECT_GT(nodes, 12000u);
    EXPECT_EQ(Chapter(results["portable"], "AREARESULTS_2").size(), nodes);
    for (const auto& [name, text] : results) {
        if (name == "portable")
            continue;
        const std::vector<std::string> words = gedruckt::Words(text);
        ASSERT_EQ(words.size(), reference.size()) << name;
        const auto differing = gedruckt::Differing_Words(reference, words);
        for (const auto& [i, units] : differing) {
            EXPECT_GE(units, 0.0) << name << " word " << i << ": " << reference[i] << " / " << words[i];
            EXPECT_LE(units, 1.0) << name << " word " << i << ": " << reference[i] << " / " << words[i];
        }
        // Round-off reaches the last digit of a few values at most.
        EXPECT_LT(differing.size(), 100u) << name;
    }
}

TEST_F(PlavexRun, KernelSetThatIsNoSetIsRefusedBeforeTheMesh)
{
    // A value of PLAVEX_KERNELS that names no set ends the run before the
    // mesher, with exit code 0 and no mesh or result file; an empty value
    // is the processor's choice.
    struct Case {
        const char* value;
        int rc;
    } cases[] = {{"AVX2", 0}, {"sse", 0}, {"avx2 ", 0}, {"", 1}};
    int i = 0;
    for (const Case& c : cases) {
        const std::string base = dir_ + "/k" + std::to_string(++i);
        Write_File(base + ".inp", SQUARE_INP);
        std::vector<std::string> env = Folders(dir_, dir_, dir_, dir_);
        env.push_back(std::string(ENVELOPE_KERNELS_VARIABLE) + "=" + c.value);
        EXPECT_EQ(Run_Plavex({base, "0"}, env), c.rc) << "\"" << c.value << "\"";
        EXPECT_EQ(Exists(base + ".net"), c.rc == 1) << "\"" << c.value << "\"";
        EXPECT_EQ(Exists(base + ".fem"), c.rc == 1) << "\"" << c.value << "\"";
    }
}

namespace {

// The square membrane with elements of at most max_element and the pull q_x
// on its right edge in load case 1.
std::string Square_Model(const char* max_element, const char* q)
{
    std::string inp = SQUARE_INP;
    inp.replace(inp.find(" 20.0"), 5, std::string(" ") + max_element);
    const std::string pull = " 1 2 0  1 1 ";
    inp.replace(inp.find(pull), pull.size(), std::string(" 1 2 0  ") + q + " " + q + " ");
    return inp;
}

bool Ended(pid_t pid, int* status)
{
    return ::waitpid(pid, status, WNOHANG) == pid;
}

}  // namespace

TEST_F(PlavexRun, TwoPlatesPagingInOneFolderAtOnceKeepTheirOwnResults)
{
    // Two components of one working folder calculated at the same time,
    // both paging (a budget of one byte pages at every allocation of the
    // elimination). Each run pages into a scratch file of its own beside its
    // exchange files, so each writes the result file it writes alone, byte
    // for byte. (With one "FEM.OOC" for both, one got the other's columns.)
    std::vector<std::string> env = Folders(dir_, dir_, dir_, dir_);
    env.push_back("PLAVEX_MEMORY_BUDGET=1");
    struct Plate {
        std::string base;
        std::string inp;
        std::string alone;
    };
    Plate plates[] = {
        {dir_ + "/POS1_01_fem", Square_Model("4.0", "1"), ""},
        {dir_ + "/POS2_01_fem", Square_Model("5.0", "3"), ""},
    };
    for (Plate& p : plates) {
        Write_File(p.base + ".inp", p.inp);
        ASSERT_EQ(Run_Plavex({p.base, "0"}, env), 1) << p.base;
        p.alone = Read_File(p.base + ".fem");
        ASSERT_FALSE(p.alone.empty());
    }
    ASSERT_NE(plates[0].alone, plates[1].alone);
    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        pid_t pids[2];
        for (int k = 0; k < 2; ++k) {
            std::filesystem::remove(plates[k].base + ".fem");
            pids[k] = Start_Program({plates[k].base, "0"}, env);
        }
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(Wait_Program(pids[k]), 1) << plates[k].base;
            EXPECT_EQ(Read_File(plates[k].base + ".fem"), plates[k].alone) << plates[k].base;
            EXPECT_FALSE(Exists(plates[k].base + ".ooc"));
        }
        EXPECT_FALSE(Exists(dir_ + "/FEM.OOC"));
    }
    // A file under a run's scratch name (a run of the same plate still
    // going): that run is refused (exit code 0, no results) and the file
    // stays as it was; the other plate is calculated as alone.
    Write_File(plates[0].base + ".ooc", "another run's columns");
    std::filesystem::remove(plates[1].base + ".fem");
    EXPECT_EQ(Run_Plavex({plates[0].base, "0"}, env), 0);
    EXPECT_EQ(Run_Plavex({plates[1].base, "0"}, env), 1);
    EXPECT_EQ(Read_File(plates[0].base + ".ooc"), "another run's columns");
    EXPECT_FALSE(Exists(plates[0].base + ".fem"));
    EXPECT_EQ(Read_File(plates[1].base + ".fem"), plates[1].alone);
}

TEST_F(PlavexRun, SolverEndsWithTheProgramThatStartedIt)
{
    // A stand-in for the window starts plavex as the calculation does and
    // is killed (SIGKILL) while plavex pages. plavex gets SIGTERM, removes
    // its scratch file and ends by that signal; it writes no results later.
    // This test process adopts the orphaned solver, so that it can wait for
    // it and see how it ended.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    struct Reaper {
        ~Reaper() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }
    } reaper;
    const std::string base = dir_ + "/POS1_01_fem";
    const std::string pid_file = dir_ + "/plavex.pid";
    Write_File(base + ".inp", Square_Model("2.0", "1"));
    std::vector<std::string> env = Folders(dir_, dir_, dir_, dir_);
    env.push_back("PLAVEX_MEMORY_BUDGET=1");
    const pid_t parent = Start_Program({pid_file, PLAVEX_BINARY, base, "0"}, env, SPAWNPARENT_BINARY);
    ASSERT_GT(parent, 0);

    // Wait (at most two minutes) until plavex pages.
    using Clock = std::chrono::steady_clock;
    pid_t solver = 0;
    const auto start_limit = Clock::now() + std::chrono::seconds(120);
    while (Clock::now() < start_limit && !(solver > 0 && Exists(base + ".ooc")) && !Exists(base + ".fem")) {
        if (!solver && Exists(pid_file))
            solver = std::stoi(Read_File(pid_file));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const bool paging = Exists(base + ".ooc");
    ::kill(parent, SIGKILL);
    EXPECT_EQ(Wait_Program(parent), -2);
    ASSERT_GT(solver, 0);
    ASSERT_FALSE(Exists(base + ".fem")) << "the plate was solved before the window was killed: take a finer mesh";
    ASSERT_TRUE(paging);

    // The solver goes with its parent: within a few seconds, not after its
    // whole run.
    int status = 0;
    bool ended = false;
    const auto end_limit = Clock::now() + std::chrono::seconds(20);
    while (!(ended = Ended(solver, &status)) && Clock::now() < end_limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!ended) {
        ::kill(solver, SIGKILL);
        ::waitpid(solver, &status, 0);
    }
    EXPECT_TRUE(ended) << "plavex runs on after the window was killed";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_FALSE(Exists(base + ".ooc"));
    EXPECT_FALSE(Exists(base + ".fem"));
    EXPECT_FALSE(Exists(base + ".fem.tmp"));
}
