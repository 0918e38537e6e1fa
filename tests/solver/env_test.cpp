#include "solver/envelope.h"

#include "solver/femrun.h"
#include "solver/numbering.h"
#include "solver_test_util.h"

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using namespace solver_test;

namespace {

// The system as the assembly builds it, in equation numbers.
struct Recorded {
    std::vector<Eigen::Triplet<double>> entries;
    std::vector<std::vector<double>> loads;   // [load case][equation]
};

void Record_Entry(void* context, int i, int j, double value)
{
    auto* r = static_cast<Recorded*>(context);
    r->entries.emplace_back(i, j, value);
    if (i != j)
        r->entries.emplace_back(j, i, value);
}

void Record_Load(void* context, int equation, int load_case, double value)
{
    auto* r = static_cast<Recorded*>(context);
    if (r->loads.size() <= static_cast<size_t>(load_case))
        r->loads.resize(static_cast<size_t>(load_case) + 1);
    auto& l = r->loads[static_cast<size_t>(load_case)];
    if (l.size() <= static_cast<size_t>(equation))
        l.resize(static_cast<size_t>(equation) + 1, 0.0);
    l[static_cast<size_t>(equation)] += value;
}

// Eigen's sparse LDL^T solution of the recorded system of n equations,
// one per recorded load case; none when the factorisation fails.
std::vector<Eigen::VectorXd> Eigen_Solutions(const Recorded& rec, int n)
{
    Eigen::SparseMatrix<double> k(n, n);
    k.setFromTriplets(rec.entries.begin(), rec.entries.end());
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> ldlt(k);
    std::vector<Eigen::VectorXd> x;
    if (ldlt.info() != Eigen::Success)
        return x;
    for (const std::vector<double>& loads : rec.loads) {
        Eigen::VectorXd f = Eigen::VectorXd::Zero(n);
        for (size_t i = 0; i < loads.size(); ++i)
            f[static_cast<int>(i)] = loads[i];
        x.push_back(ldlt.solve(f));
    }
    return x;
}

// A distorted membrane plate of g x g squares (nodes shifted inwards by a
// fixed pattern, all corners stay counterclockwise), every node a model
// point; the left edge is held (x everywhere, y at the bottom node), load
// case 1 pulls the right edge, load case 2 pushes the top edge down.
struct Plate {
    std::string net, inp;
};

Plate Distorted_Plate(int g, double support = 1e12, bool clockwise_first = false)
{
    const int n = g + 1;
    std::ostringstream nodes, elements, supports, loads;
    nodes.precision(10);
    nodes << "NODES " << n * n << "\n";
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            double x = i, y = j;
            if (i > 0 && i < g && j > 0 && j < g) {
                x += 0.23 * std::sin(1.7 * i + 0.9 * j);
                y += 0.21 * std::cos(0.8 * i - 1.3 * j);
            }
            const int id = j * n + i + 1;
            nodes << id << " " << std::fixed << x << " " << y << "  1 " << id << "\n";
        }
    int e = 0;
    for (int j = 0; j < g; ++j)
        for (int i = 0; i < g; ++i) {
            const int a = j * n + i + 1, b = a + 1, c = a + n + 1, d = a + n;
            if (clockwise_first && e == 0)
                elements << ++e << "   " << a << " " << c << " " << b << "   1\n";
            else
                elements << ++e << "   " << a << " " << b << " " << c << "   1\n";
            elements << ++e << "   " << a << " " << c << " " << d << "   1\n";
        }
    std::ostringstream s;
    int count = 0;
    for (int j = 0; j < n; ++j) {
        s << j * n + 1 << " " << support << " " << (j == 0 ? support : 0.0) << " 0 0 0 0\n";
        ++count;
    }
    supports << "POINTSUPPORT " << count << "\n" << s.str();
    loads << "POINTLOADS " << 2 * n << "\n";
    for (int j = 0; j < n; ++j)
        loads << "1 " << j * n + n << " " << ((j == 0 || j == g) ? 0.5 : 1.0) << " 0.25 0 0 0 0\n";
    for (int i = 0; i < n; ++i)
        loads << "2 " << g * n + i + 1 << " 0 " << ((i == 0 || i == g) ? -0.5 : -1.0) << " 0 0 0 0\n";
    return {nodes.str() + "\nELEMENTS " + std::to_string(e) + "\n" + elements.str(),
            "LOADCASES 2\nSYSTEM 2\nLINES 1\n1 1 2 0\nMATERIAL 1\n1 0 1000 0.3 1 0 0 0 0 0 0\n" + supports.str() +
                loads.str()};
}

class Envelope : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv(FEM_BUDGET_VARIABLE);
        Fresh_Run();
        dir_ = Make_Folder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override
    {
        Envelope_Set_Recorder(nullptr);
        unsetenv(FEM_BUDGET_VARIABLE);
        Fem_Reset();
    }
    int Run(const Plate& p)
    {
        Fem_Reset();
        Progress_Reset();
        Write_File(dir_ + "/p.net", p.net);
        Write_File(dir_ + "/p.inp", p.inp);
        Set_Net_Name(dir_ + "/p.net");
        return Run_Fem();
    }
    // Run with the recorder on: the assembled system lands in rec.
    int Run_Recorded(const Plate& p, Recorded& rec)
    {
        ENVELOPE_RECORDER r;
        r.entry = Record_Entry;
        r.load = Record_Load;
        r.context = &rec;
        Envelope_Set_Recorder(&r);
        const int ok = Run(p);
        Envelope_Set_Recorder(nullptr);
        return ok;
    }
    double Displacement(int equation, int load_case) const
    {
        return fem.order[equation / 3]->load[equation % 3][load_case];
    }
    std::string dir_;
};

}  // namespace

TEST_F(Envelope, DisplacementsEqualSparseLdltOfTheSameSystem)
{
    Recorded rec;
    ASSERT_EQ(Run_Recorded(Distorted_Plate(12), rec), 1);

    const int n = 3 * fem.node_count;
    ASSERT_EQ(Envelope_Statistics().equations, n);
    const std::vector<Eigen::VectorXd> solutions = Eigen_Solutions(rec, n);
    ASSERT_EQ(solutions.size(), 2u);
    for (int v = 0; v < 2; ++v) {
        const Eigen::VectorXd& x = solutions[static_cast<size_t>(v)];
        const double scale = x.cwiseAbs().maxCoeff();
        ASSERT_GT(scale, 0.0);
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(Displacement(i, v), x[i], 1e-9 * scale) << "equation " << i << " case " << v + 1;
    }
}

TEST_F(Envelope, EveryKernelSetGivesTheSparseLdltDisplacements)
{
    // Plates from fewer nodes than one block of the elimination to many
    // blocks with rows below them that end inside a vector step (of 8, 12
    // and 16 entries); each solved with every kernel set the processor
    // runs, against Eigen on the recorded system and against the portable
    // kernels. The portable kernels run in every vector width the
    // processor has and give the same bits in each.
    struct Path {
        int set;
        int vectors;   // of the portable kernels
    };
    std::vector<Path> paths = {{ENVELOPE_KERNELS_PORTABLE, ENVELOPE_KERNELS_PROCESSOR}};
    for (const int vectors : {ENVELOPE_KERNELS_PORTABLE, ENVELOPE_KERNELS_AVX2})
        if (Envelope_Kernels_Available(vectors))
            paths.push_back({ENVELOPE_KERNELS_PORTABLE, vectors});
    for (const int set : {ENVELOPE_KERNELS_AVX2, ENVELOPE_KERNELS_AVX512})
        if (Envelope_Kernels_Available(set))
            paths.push_back({set, ENVELOPE_KERNELS_PROCESSOR});
    for (const int g : {1, 2, 3, 7, 13, 30}) {
        std::vector<double> portable;
        for (const Path& path : paths) {
            const bool reference = &path == &paths.front();
            SCOPED_TRACE("g " + std::to_string(g) + " " + Envelope_Kernels_Name(path.set) +
                         (path.vectors != ENVELOPE_KERNELS_PROCESSOR ? " in narrower vectors" : ""));
            ASSERT_EQ(Envelope_Use_Kernels(path.set), 1);
            ASSERT_EQ(Envelope_Portable_Vectors(path.vectors), 1);
            Recorded rec;
            const int ok = Run_Recorded(Distorted_Plate(g), rec);
            Envelope_Use_Kernels(ENVELOPE_KERNELS_PROCESSOR);
            Envelope_Portable_Vectors(ENVELOPE_KERNELS_PROCESSOR);
            ASSERT_EQ(ok, 1);
            const int n = 3 * fem.node_count;
            const std::vector<Eigen::VectorXd> solutions = Eigen_Solutions(rec, n);
            ASSERT_EQ(solutions.size(), 2u);
            std::vector<double> field;
            for (int v = 0; v < 2; ++v) {
                const Eigen::VectorXd& x = solutions[static_cast<size_t>(v)];
                const double scale = x.cwiseAbs().maxCoeff();
                ASSERT_GT(scale, 0.0);
                for (int i = 0; i < n; ++i) {
                    EXPECT_NEAR(Displacement(i, v), x[i], 1e-9 * scale) << "equation " << i << " case " << v + 1;
                    field.push_back(Displacement(i, v) / scale);
                }
            }
            if (reference) {
                portable = field;
                continue;
            }
            ASSERT_EQ(field.size(), portable.size());
            for (size_t i = 0; i < field.size(); ++i) {
                if (path.set == ENVELOPE_KERNELS_PORTABLE) {
                    EXPECT_EQ(field[i], portable[i]) << "value " << i;
                } else {
                    EXPECT_NEAR(field[i], portable[i], 1e-12) << "value " << i;
                }
            }
        }
    }
}

TEST(EnvelopeKernels, NamesAndSetsOfThisProcessor)
{
    // The portable kernels run everywhere; the processor's choice is the
    // widest set it has; a name is a set only as written.
    struct Case {
        const char* name;
        int set;
    } cases[] = {
        {"portable", ENVELOPE_KERNELS_PORTABLE},
        {"avx2", ENVELOPE_KERNELS_AVX2},
        {"avx512", ENVELOPE_KERNELS_AVX512},
        {"AVX2", -1},
        {"avx", -1},
        {"", -1},
        {"avx2 ", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Envelope_Kernels_By_Name(c.name), c.set) << c.name;
        if (c.set >= 0) {
            EXPECT_STREQ(Envelope_Kernels_Name(c.set), c.name);
        }
    }
    EXPECT_EQ(Envelope_Kernels_By_Name(nullptr), -1);
    EXPECT_EQ(Envelope_Kernels_Name(3), nullptr);
    EXPECT_EQ(Envelope_Kernels_Available(ENVELOPE_KERNELS_PORTABLE), 1);

    const int widest = Envelope_Kernels_Available(ENVELOPE_KERNELS_AVX512) ? ENVELOPE_KERNELS_AVX512
                       : Envelope_Kernels_Available(ENVELOPE_KERNELS_AVX2) ? ENVELOPE_KERNELS_AVX2
                                                                            : ENVELOPE_KERNELS_PORTABLE;
    EXPECT_EQ(Envelope_Kernels(), widest);
    // A set the processor cannot run is refused and changes nothing.
    const int sets[] = {ENVELOPE_KERNELS_PORTABLE, ENVELOPE_KERNELS_AVX2, ENVELOPE_KERNELS_AVX512, 7};
    for (const int set : sets) {
        const int here = Envelope_Kernels_Available(set);
        EXPECT_EQ(Envelope_Use_Kernels(set), here) << set;
        EXPECT_EQ(Envelope_Kernels(), here ? set : widest) << set;
        Envelope_Use_Kernels(ENVELOPE_KERNELS_PROCESSOR);
    }
    EXPECT_EQ(Envelope_Kernels(), widest);
}

TEST_F(Envelope, LoadCasesAreIndependentAndInBalance)
{
    // One elimination for both cases gives the same fields as two runs with
    // one case each; and each case's reactions balance its loads:
    // case 1 applies x shares 0.5, 1, 1, 1, 1, 1, 0.5 = 6 and 0.25 at each
    // of the 7 right-edge nodes = 1.75; case 2 applies (0, -6).
    const int g = 6;
    const Plate both = Distorted_Plate(g);
    ASSERT_EQ(Run(both), 1);
    const struct {
        double x, y;
    } applied[2] = {{6.0, 1.75}, {0.0, -6.0}};
    std::vector<std::vector<double>> fields(2);
    for (int v = 0; v < 2; ++v) {
        const FEM_SUMMARY& s = fem.summary[static_cast<size_t>(v)];
        EXPECT_NEAR(s.applied[0], applied[v].x, 1e-9) << v;
        EXPECT_NEAR(s.applied[1], applied[v].y, 1e-9) << v;
        EXPECT_NEAR(s.applied[0] + s.reaction[0], 0.0, 1e-6) << v;
        EXPECT_NEAR(s.applied[1] + s.reaction[1], 0.0, 1e-6) << v;
        for (int i = 0; i < fem.node_count; ++i)
            for (int d = 0; d < 3; ++d)
                fields[static_cast<size_t>(v)].push_back(fem.nodes[i].load[d][v]);
    }
    for (int keep = 1; keep <= 2; ++keep) {
        Plate single = both;
        // Only the points loads of one case, as case 1 of a one-case model.
        std::istringstream in(both.inp);
        std::ostringstream out;
        std::string line;
        bool in_loads = false;
        std::vector<std::string> kept;
        while (std::getline(in, line)) {
            if (line.rfind("LOADCASES", 0) == 0) {
                out << "LOADCASES 1\n";
                continue;
            }
            if (line.rfind("POINTLOADS", 0) == 0) {
                in_loads = true;
                continue;
            }
            if (in_loads) {
                if (line.rfind(std::to_string(keep) + " ", 0) == 0)
                    kept.push_back("1" + line.substr(1));
                continue;
            }
            out << line << "\n";
        }
        out << "POINTLOADS " << kept.size() << "\n";
        for (const auto& k : kept)
            out << k << "\n";
        single.inp = out.str();
        ASSERT_EQ(Run(single), 1) << keep;
        size_t q = 0;
        for (int i = 0; i < fem.node_count; ++i)
            for (int d = 0; d < 3; ++d, ++q)
                EXPECT_NEAR(fem.nodes[i].load[d][0], fields[static_cast<size_t>(keep - 1)][q], 1e-12) << keep;
    }
}

TEST_F(Envelope, MechanismsEndTheRunAtThePivot)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // Held at one node only (x and y): the plate can turn about it, an
    // exact mechanism whose pivot is rounding noise of either sign.
    Plate one_point = Distorted_Plate(4);
    const size_t p = one_point.inp.find("POINTSUPPORT");
    const size_t loads = one_point.inp.find("POINTLOADS");
    one_point.inp = one_point.inp.substr(0, p) + "POINTSUPPORT 1\n1 1e12 1e12 0 0 0 0\n" + one_point.inp.substr(loads);
    EXPECT_EXIT(Run(one_point), ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(Exists(dir_ + "/p.fem"));

    // Held by springs a billion times softer than the plate: the pivots
    // keep a positive value, but far below any structure's share of its
    // diagonal, so the run ends there too.
    EXPECT_EXIT(Run(Distorted_Plate(4, 1e-9)), ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(Exists(dir_ + "/p.fem"));
}

TEST_F(Envelope, SoftButRealSupportStillSolves)
{
    // Springs of 1 against a plate stiffness of about 1000: a soft support,
    // not a mechanism; it solves and the reactions balance the pull.
    ASSERT_EQ(Run(Distorted_Plate(4, 1.0)), 1);
    EXPECT_GT(Envelope_Statistics().smallest_pivot_ratio, FEM_PIVOT_RELATIVE);
    const FEM_SUMMARY& s = fem.summary[0];
    EXPECT_NEAR(s.applied[0] + s.reaction[0], 0.0, 1e-6);
}

TEST_F(Envelope, ClockwiseTriangleIsAMeshFailure)
{
    Write_File(dir_ + "/p.fem", "old");
    EXPECT_EQ(Run(Distorted_Plate(3, 1e12, true)), 0);
    EXPECT_FALSE(Exists(dir_ + "/p.fem"));
    EXPECT_FALSE(Exists(dir_ + "/p.ooc"));
}

TEST_F(Envelope, OpenedPlateSolvesWhenEachPieceIsHeld)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // Two unit squares side by side, opened along x = 1 (nodes 2, 3 and
    // their doubles 5, 6) without a spring line. Each piece is held on its
    // left edge and pulled on its right edge in the same way, so both
    // pieces, numbered one after the other, move alike (node 2 as node 7,
    // node 3 as node 8, node 4 as node 6).
    const std::string net =
        "NODES 8\n"
        "1 0 0  1 1\n2 1 0  1 2\n3 1 1  1 3\n4 0 1  1 4\n"
        "5 1 0  1 5\n6 1 1  1 6\n7 2 0  1 7\n8 2 1  1 8\n"
        "\nELEMENTS 4\n1 1 2 3 1\n2 1 3 4 1\n3 5 7 8 1\n4 5 8 6 1\n";
    const std::string head = "LOADCASES 1\nSYSTEM 2\nLINES 1\n1 1 2 0\nMATERIAL 1\n1 0 1000 0 1 0 0 0 0 0 0\n";
    const std::string loads = "POINTLOADS 4\n1 2 0.5 0 0 0 0 0\n1 3 0.5 0 0 0 0 0\n1 7 0.5 0 0 0 0 0\n1 8 0.5 0 0 0 0 0\n";
    const std::string both_held = "POINTSUPPORT 4\n1 1e12 1e12 0 0 0 0\n4 1e12 0 0 0 0 0\n"
                                  "5 1e12 1e12 0 0 0 0\n6 1e12 0 0 0 0 0\n";
    ASSERT_EQ(Run({net, head + both_held + loads}), 1);
    EXPECT_EQ(Last_Numbering_Trials().pieces, 2);
    const int same[3][2] = {{1, 6}, {2, 7}, {3, 5}};
    for (const auto& pair : same)
        for (int d = 0; d < 3; ++d)
            EXPECT_NEAR(fem.nodes[pair[0]].load[d][0], fem.nodes[pair[1]].load[d][0], 1e-12) << pair[0] << " " << d;
    EXPECT_GT(fem.nodes[1].load[0][0], 0.0);
    // Only the first piece held: the second is free, a mechanism.
    const std::string first_held = "POINTSUPPORT 2\n1 1e12 1e12 0 0 0 0\n4 1e12 0 0 0 0 0\n";
    EXPECT_EXIT(Run({net, head + first_held + loads}), ::testing::ExitedWithCode(0), "");
}
