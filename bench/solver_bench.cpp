// Envelope solver against Eigen's sparse LDL^T on the same assembled system.
//
// Cases:
//   Strip/nx/ny     a distorted membrane plate of nx x ny nodes in rows
//                   (left edge held, right edge pulled), mesh written
//                   directly;
//   Example         the example node's gusset plate model
//                   (examples/knoten1/work/POS1_01_fem.inp), meshed by
//                   plavex's mesher;
//   Plate/s         a square plate 1000 x 1000 with a round hole and eight
//                   bolt holes, held at one corner and pulled at the
//                   opposite one, meshed by plavex's mesher with the largest
//                   element s / 10 (about 11 000 and 44 000 nodes);
//   Paged/nx/ny     the strip with a budget of 100 MB, against the same
//                   strip with a budget that never pages.
// Each case reads the mesh and model, numbers them, assembles and solves
// with plavex's envelope solver (timed: assembly of the element matrices,
// elimination, back substitution and result recovery), then factors and
// solves the recorded system with Eigen::SimplicialLDLT and AMD ordering
// (timed: analysis, factorisation and solve; median of three runs).
// Counters: nodes, equations, envelope entries, largest node bandwidth,
// nodes paged out, envelope seconds, Eigen seconds and their ratio, in wall
// time and in processor time of the process (cpu_*, ratio_cpu: on a shared
// machine the wall time measures the neighbours too), and the largest
// difference of the displacements relative to the largest displacement;
// the paged case gives t_unpaged and paged_ratio (paged over unpaged time,
// paged_ratio_cpu in processor time) and compares the displacements of
// both runs (max_rel_diff_unpaged, 0 when bit-identical).
//
// Run: build with -DKARN07_BENCH=ON, then bench/solver_bench.

#include "solver/elements/elements.h"
#include "solver/envelope.h"
#include "solver/mesh/mesh.h"
#include "solver/femdata.h"
#include "solver/femmemory.h"
#include "solver/femrun.h"
#include "solver/model.h"
#include "solver/numbering.h"
#include "solver/progress.h"

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct System {
    std::vector<Eigen::Triplet<double>> entries;
    std::vector<double> load;
};

void Record_Entry(void* context, int i, int j, double value)
{
    auto* s = static_cast<System*>(context);
    s->entries.emplace_back(i, j, value);
    if (i != j)
        s->entries.emplace_back(j, i, value);
}

void Record_Load(void* context, int equation, int load_case, double value)
{
    auto* s = static_cast<System*>(context);
    if (load_case != 0)
        return;
    if (s->load.size() <= static_cast<size_t>(equation))
        s->load.resize(static_cast<size_t>(equation) + 1, 0.0);
    s->load[static_cast<size_t>(equation)] += value;
}

void Write_Plate(const std::string& dir, int nx, int ny)
{
    std::ofstream net(dir + "/p.net");
    net.precision(10);
    net << "NODES " << nx * ny << "\n";
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            double x = i, y = j;
            if (i > 0 && i + 1 < nx && j > 0 && j + 1 < ny) {
                x += 0.23 * std::sin(1.7 * i + 0.9 * j);
                y += 0.21 * std::cos(0.8 * i - 1.3 * j);
            }
            const int id = j * nx + i + 1;
            // Left-edge nodes are model points (supports), the rest plain.
            net << id << " " << std::fixed << x << " " << y << "  " << (i == 0 || i + 1 == nx ? 1 : 3) << " "
                << (i == 0 || i + 1 == nx ? id : 1) << "\n";
        }
    net << "\nELEMENTS " << 2 * (nx - 1) * (ny - 1) << "\n";
    int e = 0;
    for (int j = 0; j + 1 < ny; ++j)
        for (int i = 0; i + 1 < nx; ++i) {
            const int a = j * nx + i + 1, b = a + 1, c = a + nx + 1, d = a + nx;
            net << ++e << " " << a << " " << b << " " << c << " 1\n";
            net << ++e << " " << a << " " << c << " " << d << " 1\n";
        }
    std::ofstream inp(dir + "/p.inp");
    inp << "LOADCASES 1\nSYSTEM 2\nLINES 1\n1 1 2 0\nMATERIAL 1\n1 0 1000 0.3 1 0 0 0 0 0 0\n";
    inp << "POINTSUPPORT " << ny << "\n";
    for (int j = 0; j < ny; ++j)
        inp << j * nx + 1 << " 1e12 " << (j == 0 ? "1e12" : "0") << " 0 0 0 0\n";
    inp << "POINTLOADS " << ny << "\n";
    for (int j = 0; j < ny; ++j)
        inp << "1 " << j * nx + nx << " 1 0.3 0 0 0 0\n";
}

// Square plate with a hole of radius 100 and eight bolt holes of radius 6,
// membrane of steel 8 mm thick, held at corner 1 (both directions) and at
// corner 4 (across the left edge), pulled at corners 2 and 3; meshed by
// plavex's mesher.
bool Write_Meshed_Plate(const std::string& dir, double max_element)
{
    std::ofstream inp(dir + "/p.inp");
    inp << "POINTS 38\n1 0 0\n2 1000 0\n3 1000 1000\n4 0 1000\n5 400 500\n6 600 500\n";
    int point = 6;
    std::ostringstream holes;
    for (int h = 0; h < 8; ++h) {
        const double cx = 150.0 + 100.0 * h, cy = h % 2 ? 820.0 : 180.0;
        holes << " 4";
        // Left, top, right, bottom: the order of the example's holes.
        const double dx[4] = {-6.0, 0.0, 6.0, 0.0}, dy[4] = {0.0, 6.0, 0.0, -6.0};
        for (int q = 0; q < 4; ++q) {
            inp << ++point << " " << cx + dx[q] << " " << cy + dy[q] << "\n";
            holes << " " << point;
        }
        holes << "\n";
    }
    inp << "LINES 38\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n5 5 6 0.5\n6 6 5 0.5\n";
    int line = 6;
    for (int h = 0; h < 8; ++h)
        for (int q = 0; q < 4; ++q) {
            const int a = 7 + 4 * h + q, b = 7 + 4 * h + (q + 1) % 4;
            // Quarter arcs: sagitta over chord (1 - cos 45) / (2 sin 45).
            inp << ++line << " " << a << " " << b << " 0.207107\n";
        }
    inp << "AREAS 1\n 1 4 9 0 0 0\n1 2 3 4\n 2 5 6\n" << holes.str();
    inp << "\nMAXELE\n " << max_element << "\n\nDENSITY\n 2.0\n\nSYSTEM 2\n\n";
    inp << "MATERIAL 1\n 1 0 210000 0.3 8 0 0 0 0 0 0.000012\n\n";
    inp << "POINTSUPPORT 2\n 1 1e10 1e10 0 0 0 0\n 4 1e10 0 0 0 0 0\n\n";
    inp << "LOADCASES 1\nPOINTLOADS 2\n 1 2 1000 300 0 0 0 0\n 1 3 1000 -300 0 0 0 0\n";
    inp.close();
    return Generate_Mesh((dir + "/p.inp").c_str(), 0) != 0;
}

double Seconds_Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Processor time of the process (user and system, the scratch file's
// writes included): on a machine shared with other work the wall time
// measures the neighbours as well, the processor time only the case.
double Cpu_Seconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double last_cpu = 0.0;   // processor seconds of the last Solve_Once

// Reads, numbers and solves the plate; returns the envelope time.
double Solve_Once(const std::string& dir, System* record)
{
    Fem_Reset();
    Progress_Reset();
    Fem_Memory_Init();
    std::snprintf(fem_net_name, sizeof fem_net_name, "%s/p.net", dir.c_str());
    if (!Read_Net_File(fem_net_name) || !Read_Fem_Model())
        return -1.0;
    Optimize_Bandwidth();
    Reverse_Elimination_Order();
    Element_Failure_Reset();
    ENVELOPE_RECORDER r;
    r.entry = Record_Entry;
    r.load = Record_Load;
    r.context = record;
    Envelope_Set_Recorder(record ? &r : nullptr);
    const auto start = std::chrono::steady_clock::now();
    const double cpu = Cpu_Seconds();
    const int ok = Assemble_And_Solve();
    last_cpu = Cpu_Seconds() - cpu;
    const double seconds = Seconds_Since(start);
    Envelope_Set_Recorder(nullptr);
    return ok ? seconds : -1.0;
}

struct Scratch {
    std::string dir;
    std::filesystem::path cwd;
    Scratch()
    {
        dir = (std::filesystem::temp_directory_path() / ("plavex_bench_" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(dir);
        cwd = std::filesystem::current_path();
        std::filesystem::current_path(dir);   // FEM.OOC goes to the working folder
    }
    ~Scratch()
    {
        Fem_Reset();
        unsetenv(FEM_BUDGET_VARIABLE);
        std::filesystem::current_path(cwd);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

std::vector<double> Displacements()
{
    const int n = 3 * fem.node_count;
    std::vector<double> x(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        x[static_cast<size_t>(i)] = fem.order[i / 3]->load[i % 3][0];
    return x;
}

// Largest difference relative to the largest value of a.
double Relative_Difference(const double* a, const double* b, int n)
{
    double largest = 0.0, difference = 0.0;
    for (int i = 0; i < n; ++i) {
        largest = std::max(largest, std::abs(a[i]));
        difference = std::max(difference, std::abs(a[i] - b[i]));
    }
    return largest > 0.0 ? difference / largest : 0.0;
}

// Times the envelope solver on the plate in dir (one untimed run records
// the system, then the timed runs) and Eigen on the recorded system.
void Envelope_Against_Eigen(benchmark::State& state, const std::string& dir)
{
    System system;
    if (Solve_Once(dir, &system) < 0.0) {
        state.SkipWithError("plate not solved");
        return;
    }
    std::vector<double> seconds, cpu;
    for (auto _ : state) {
        const double s = Solve_Once(dir, nullptr);
        state.SetIterationTime(s);
        seconds.push_back(s);
        cpu.push_back(last_cpu);
    }
    std::sort(seconds.begin(), seconds.end());
    std::sort(cpu.begin(), cpu.end());
    const double envelope_seconds = seconds[seconds.size() / 2];
    const double envelope_cpu = cpu[cpu.size() / 2];
    const ENVELOPE_STATISTICS stats = Envelope_Statistics();
    const int n = 3 * fem.node_count;
    const std::vector<double> envelope_x = Displacements();

    Eigen::SparseMatrix<double> k(n, n);
    k.setFromTriplets(system.entries.begin(), system.entries.end());
    Eigen::VectorXd f = Eigen::VectorXd::Zero(n);
    for (size_t i = 0; i < system.load.size(); ++i)
        f[static_cast<Eigen::Index>(i)] = system.load[i];
    // Eigen's median of three runs, as the envelope's of its runs.
    std::vector<double> eigen_wall, eigen_cpus;
    Eigen::VectorXd x;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const double cpu_start = Cpu_Seconds();
        Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::AMDOrdering<int>> ldlt(k);
        x = ldlt.solve(f);
        eigen_cpus.push_back(Cpu_Seconds() - cpu_start);
        eigen_wall.push_back(Seconds_Since(start));
    }
    std::sort(eigen_wall.begin(), eigen_wall.end());
    std::sort(eigen_cpus.begin(), eigen_cpus.end());
    const double eigen_seconds = eigen_wall[1], eigen_cpu = eigen_cpus[1];
    state.counters["nodes"] = fem.node_count;
    state.counters["equations"] = stats.equations;
    state.counters["envelope"] = static_cast<double>(stats.envelope);
    state.counters["bandwidth"] = stats.bandwidth;
    state.counters["paged"] = Fem_Nodes_Paged_Out();
    state.counters["t_envelope"] = envelope_seconds;
    state.counters["t_eigen"] = eigen_seconds;
    state.counters["ratio"] = eigen_seconds > 0.0 ? envelope_seconds / eigen_seconds : 0.0;
    state.counters["cpu_envelope"] = envelope_cpu;
    state.counters["cpu_eigen"] = eigen_cpu;
    state.counters["ratio_cpu"] = eigen_cpu > 0.0 ? envelope_cpu / eigen_cpu : 0.0;
    state.counters["max_rel_diff"] = Relative_Difference(x.data(), envelope_x.data(), n);
}

void BM_Strip(benchmark::State& state)
{
    Scratch scratch;
    Write_Plate(scratch.dir, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // The largest strip needs more than the default budget: no paging here.
    setenv(FEM_BUDGET_VARIABLE, "8000000000", 1);
    Envelope_Against_Eigen(state, scratch.dir);
}

void BM_Example(benchmark::State& state)
{
    Scratch scratch;
    std::filesystem::copy_file(std::string(KARN07_SOURCE_DIR) + "/examples/knoten1/work/POS1_01_fem.inp",
                               scratch.dir + "/p.inp");
    if (!Generate_Mesh((scratch.dir + "/p.inp").c_str(), 0)) {
        state.SkipWithError("example not meshed");
        return;
    }
    Envelope_Against_Eigen(state, scratch.dir);
}

void BM_Plate(benchmark::State& state)
{
    Scratch scratch;
    if (!Write_Meshed_Plate(scratch.dir, state.range(0) / 10.0)) {
        state.SkipWithError("plate not meshed");
        return;
    }
    Envelope_Against_Eigen(state, scratch.dir);
}

// The strip with a budget of 100 MB against the same strip unpaged.
void BM_Paged(benchmark::State& state)
{
    Scratch scratch;
    Write_Plate(scratch.dir, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    setenv(FEM_BUDGET_VARIABLE, "8000000000", 1);
    const double unpaged = Solve_Once(scratch.dir, nullptr);
    const double unpaged_cpu = last_cpu;
    const std::vector<double> reference = Displacements();
    setenv(FEM_BUDGET_VARIABLE, "100000000", 1);
    std::vector<double> seconds, cpu;
    for (auto _ : state) {
        const double s = Solve_Once(scratch.dir, nullptr);
        if (s < 0.0 || unpaged < 0.0) {
            state.SkipWithError("plate not solved");
            return;
        }
        state.SetIterationTime(s);
        seconds.push_back(s);
        cpu.push_back(last_cpu);
    }
    std::sort(seconds.begin(), seconds.end());
    std::sort(cpu.begin(), cpu.end());
    const double paged = seconds[seconds.size() / 2];
    const double paged_cpu = cpu[cpu.size() / 2];
    const std::vector<double> x = Displacements();
    state.counters["nodes"] = fem.node_count;
    state.counters["envelope"] = static_cast<double>(Envelope_Statistics().envelope);
    state.counters["paged"] = Fem_Nodes_Paged_Out();
    state.counters["t_paged"] = paged;
    state.counters["t_unpaged"] = unpaged;
    state.counters["paged_ratio"] = unpaged > 0.0 ? paged / unpaged : 0.0;
    state.counters["paged_ratio_cpu"] = unpaged_cpu > 0.0 ? paged_cpu / unpaged_cpu : 0.0;
    state.counters["max_rel_diff_unpaged"] =
        Relative_Difference(reference.data(), x.data(), static_cast<int>(x.size()));
}

}  // namespace

// Strips of about 2 000, 20 000 and 100 000 nodes; gusset plates are
// compact, the largest strip is long so that its envelope stays within
// memory.
BENCHMARK(BM_Strip)
    ->Args({45, 45})
    ->Args({200, 100})
    ->Args({1000, 100})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Example)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
// Largest elements of 40 and 10.5: about 11 000 and 44 000 nodes.
BENCHMARK(BM_Plate)->Arg(400)->Arg(105)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paged)->Args({1000, 100})->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
