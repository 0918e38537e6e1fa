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
//                   strip with a budget that never pages, run by run in
//                   turn and each from memory returned to the system;
//   Plavex_Example  the whole of plavex on the example's model (mesh,
//                   numbering, solution, result file): in a fresh process
//                   for every run (cold, as the calculation starts it)
//                   against the same work repeated in this process (warm).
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
// both runs (max_rel_diff_unpaged, 0 when bit-identical). Beside the warm
// runs (the timed ones: memory the run before left to the process is used
// again) each solver case runs three times cold, from memory returned to
// the system (t_envelope_cold, cpu_envelope_cold, cold_over_warm); faults
// and faults_cold count the page faults of a median run.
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
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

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

// Page faults of the process so far.
double Faults()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_minflt + u.ru_majflt);
}

double last_cpu = 0.0;      // processor seconds of the last Solve_Once
double last_faults = 0.0;   // and its page faults

// Gives what the last run left to the process back to the system: the
// solver's blocks and the C library's free memory. The next run starts as
// a fresh process would.
void Return_Memory()
{
    Fem_Reset();
    Fem_Memory_Return();
    malloc_trim(0);
}

// Reads, numbers and solves the plate; returns the envelope time. A cold
// run first returns the memory of the one before.
double Solve_Once(const std::string& dir, System* record, bool cold = false)
{
    Fem_Reset();
    if (cold)
        Return_Memory();
    Progress_Reset();
    // The scratch file is named after the mesh file when the memory is
    // set up.
    std::snprintf(fem_net_name, sizeof fem_net_name, "%s/p.net", dir.c_str());
    Fem_Memory_Init();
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
    const double faults = Faults();
    const int ok = Assemble_And_Solve();
    last_cpu = Cpu_Seconds() - cpu;
    last_faults = Faults() - faults;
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

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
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
    std::vector<double> seconds, cpu, faults;
    for (auto _ : state) {
        const double s = Solve_Once(dir, nullptr);
        state.SetIterationTime(s);
        seconds.push_back(s);
        cpu.push_back(last_cpu);
        faults.push_back(last_faults);
    }
    const double envelope_seconds = Median(seconds);
    const double envelope_cpu = Median(cpu);
    std::vector<double> cold, cold_cpu, cold_faults;
    for (int run = 0; run < 3; ++run) {
        cold.push_back(Solve_Once(dir, nullptr, true));
        cold_cpu.push_back(last_cpu);
        cold_faults.push_back(last_faults);
    }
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
    state.counters["faults"] = Median(faults);
    state.counters["t_envelope_cold"] = Median(cold);
    state.counters["cpu_envelope_cold"] = Median(cold_cpu);
    state.counters["faults_cold"] = Median(cold_faults);
    state.counters["cold_over_warm"] = envelope_seconds > 0.0 ? Median(cold) / envelope_seconds : 0.0;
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

// The strip with a budget of 100 MB against the same strip unpaged, run by
// run in turn, each from memory returned to the system: both see the same
// machine and start from the same state.
void BM_Paged(benchmark::State& state)
{
    Scratch scratch;
    Write_Plate(scratch.dir, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<double> paged, paged_cpu, paged_faults, unpaged, unpaged_cpu, unpaged_faults;
    std::vector<double> reference, x;
    int paged_nodes = 0;
    for (auto _ : state) {
        setenv(FEM_BUDGET_VARIABLE, "8000000000", 1);
        const double u = Solve_Once(scratch.dir, nullptr, true);
        unpaged.push_back(u);
        unpaged_cpu.push_back(last_cpu);
        unpaged_faults.push_back(last_faults);
        reference = Displacements();
        setenv(FEM_BUDGET_VARIABLE, "100000000", 1);
        const double s = Solve_Once(scratch.dir, nullptr, true);
        if (s < 0.0 || u < 0.0) {
            state.SkipWithError("plate not solved");
            return;
        }
        paged_nodes = Fem_Nodes_Paged_Out();
        x = Displacements();
        state.SetIterationTime(s);
        paged.push_back(s);
        paged_cpu.push_back(last_cpu);
        paged_faults.push_back(last_faults);
    }
    const double t_paged = Median(paged), t_unpaged = Median(unpaged);
    const double c_paged = Median(paged_cpu), c_unpaged = Median(unpaged_cpu);
    state.counters["nodes"] = fem.node_count;
    state.counters["envelope"] = static_cast<double>(Envelope_Statistics().envelope);
    state.counters["paged"] = paged_nodes;
    state.counters["t_paged"] = t_paged;
    state.counters["t_unpaged"] = t_unpaged;
    state.counters["paged_ratio"] = t_unpaged > 0.0 ? t_paged / t_unpaged : 0.0;
    state.counters["paged_ratio_cpu"] = c_unpaged > 0.0 ? c_paged / c_unpaged : 0.0;
    state.counters["faults_paged"] = Median(paged_faults);
    state.counters["faults_unpaged"] = Median(unpaged_faults);
    state.counters["max_rel_diff_unpaged"] =
        Relative_Difference(reference.data(), x.data(), static_cast<int>(x.size()));
}

// One run of the program plavex in a fresh process, without a display (no
// window, no pacing): wall and processor seconds, page faults.
struct Process_Run {
    bool ok = false;
    double wall = 0.0, cpu = 0.0, faults = 0.0;
};

Process_Run Run_Plavex_Process(const std::string& base)
{
    Process_Run r;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "WAYLAND_DISPLAY=", 16) != 0)
            env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(&e[0]);
    envp.push_back(nullptr);
    std::string program = KARN07_PLAVEX, name = base, zero = "0";
    char* argv[] = {&program[0], &name[0], &zero[0], nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return r;
    int status = 0;
    rusage u{};
    if (wait4(pid, &status, 0, &u) != pid)
        return r;
    r.wall = Seconds_Since(start);
    r.cpu = static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
            1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
    r.faults = static_cast<double>(u.ru_minflt + u.ru_majflt);
    // plavex ends with 1 when it wrote its results.
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 1;
    return r;
}

// The whole of plavex on the example's model, in this process: mesh, then
// the finite-element run with its result file.
bool Plavex_In_Process(const std::string& dir)
{
    Fem_Reset();
    Progress_Reset();
    if (!Generate_Mesh((dir + "/p.inp").c_str(), 0))
        return false;
    std::snprintf(fem_net_name, sizeof fem_net_name, "%s/p.net", dir.c_str());
    return Run_Fem() != 0;
}

void BM_Plavex_Example(benchmark::State& state)
{
    Scratch scratch;
    std::filesystem::copy_file(std::string(KARN07_SOURCE_DIR) + "/examples/knoten1/work/POS1_01_fem.inp",
                               scratch.dir + "/p.inp");
    // The folders point into the scratch folder for this case only: TEMP
    // is also the system's temporary folder of the cases that follow.
    struct Folders {
        const char* names[4] = {"EXEC", "DRAM", "TEMP", "DATA"};
        std::string old[4];
        bool had[4] = {};
        explicit Folders(const std::string& dir)
        {
            for (int i = 0; i < 4; ++i) {
                if (const char* value = std::getenv(names[i])) {
                    old[i] = value;
                    had[i] = true;
                }
                setenv(names[i], dir.c_str(), 1);
            }
        }
        ~Folders()
        {
            for (int i = 0; i < 4; ++i) {
                if (had[i])
                    setenv(names[i], old[i].c_str(), 1);
                else
                    unsetenv(names[i]);
            }
        }
    } folders(scratch.dir);
    std::vector<double> cold, cold_cpu, cold_faults, warm, warm_cpu, warm_faults;
    if (!Plavex_In_Process(scratch.dir)) {   // the first run in this process
        state.SkipWithError("example not solved");
        return;
    }
    for (auto _ : state) {
        const Process_Run r = Run_Plavex_Process(scratch.dir + "/p");
        const auto start = std::chrono::steady_clock::now();
        const double cpu = Cpu_Seconds();
        const double faults = Faults();
        const bool ok = Plavex_In_Process(scratch.dir);
        warm.push_back(Seconds_Since(start));
        warm_cpu.push_back(Cpu_Seconds() - cpu);
        warm_faults.push_back(Faults() - faults);
        if (!r.ok || !ok) {
            state.SkipWithError("example not solved");
            return;
        }
        state.SetIterationTime(r.wall);
        cold.push_back(r.wall);
        cold_cpu.push_back(r.cpu);
        cold_faults.push_back(r.faults);
    }
    state.counters["nodes"] = fem.node_count;
    state.counters["t_cold_min"] = *std::min_element(cold.begin(), cold.end());
    state.counters["t_cold_median"] = Median(cold);
    state.counters["t_warm_min"] = *std::min_element(warm.begin(), warm.end());
    state.counters["t_warm_median"] = Median(warm);
    state.counters["cpu_cold"] = Median(cold_cpu);
    state.counters["cpu_warm"] = Median(warm_cpu);
    state.counters["faults_cold"] = Median(cold_faults);
    state.counters["faults_warm"] = Median(warm_faults);
    state.counters["cold_over_warm"] = Median(warm) > 0.0 ? Median(cold) / Median(warm) : 0.0;
    state.counters["cold_over_warm_cpu"] = Median(warm_cpu) > 0.0 ? Median(cold_cpu) / Median(warm_cpu) : 0.0;
}

// One kernel set of the elimination for a solver case: its name in the
// case name, the set, and the vectors of the portable kernels.
struct Kernel_Path {
    std::string name;
    int set;
    int vectors;
};

// The sets this processor can run, each once: portable, avx2, avx512. On a
// processor with AVX-512, portable_avx2 runs the portable kernels in the
// vectors of AVX2, as a processor without AVX-512 runs them (the same bits,
// the speed of such a machine's portable path).
std::vector<Kernel_Path> Kernel_Paths()
{
    std::vector<Kernel_Path> paths;
    for (const int set : {ENVELOPE_KERNELS_PORTABLE, ENVELOPE_KERNELS_AVX2, ENVELOPE_KERNELS_AVX512})
        if (Envelope_Kernels_Available(set))
            paths.push_back({Envelope_Kernels_Name(set), set, ENVELOPE_KERNELS_PROCESSOR});
    if (Envelope_Kernels_Available(ENVELOPE_KERNELS_AVX512))
        paths.insert(paths.begin() + 1, {"portable_avx2", ENVELOPE_KERNELS_PORTABLE, ENVELOPE_KERNELS_AVX2});
    return paths;
}

// Runs a solver case with one kernel set and goes back to the processor's
// choice.
template <void (*Case)(benchmark::State&)>
void With_Kernels(benchmark::State& state, Kernel_Path path)
{
    Envelope_Use_Kernels(path.set);
    Envelope_Portable_Vectors(path.vectors);
    Case(state);
    Envelope_Use_Kernels(ENVELOPE_KERNELS_PROCESSOR);
    Envelope_Portable_Vectors(ENVELOPE_KERNELS_PROCESSOR);
}

// The solver cases once per kernel set, named BM_Example/portable,
// BM_Example/avx2, BM_Example/avx512 ..., so that the sets and Eigen are
// compared in one run on one machine.
void Register_Solver_Cases()
{
    const std::vector<Kernel_Path> paths = Kernel_Paths();
    // Strips of about 2 000, 20 000 and 100 000 nodes; gusset plates are
    // compact, the largest strip is long so that its envelope stays within
    // memory.
    for (const Kernel_Path& path : paths)
        benchmark::RegisterBenchmark(("BM_Strip/" + path.name).c_str(), With_Kernels<BM_Strip>, path)
            ->Args({45, 45})
            ->Args({200, 100})
            ->Args({1000, 100})
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    for (const Kernel_Path& path : paths)
        benchmark::RegisterBenchmark(("BM_Example/" + path.name).c_str(), With_Kernels<BM_Example>, path)
            ->UseManualTime()
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
    // Largest elements of 40 and 10.5: about 11 000 and 44 000 nodes.
    for (const Kernel_Path& path : paths)
        benchmark::RegisterBenchmark(("BM_Plate/" + path.name).c_str(), With_Kernels<BM_Plate>, path)
            ->Arg(400)
            ->Arg(105)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    // The whole program with each set: plavex takes it from
    // PLAVEX_KERNELS, the warm runs in this process from the switch.
    for (const Kernel_Path& path : paths) {
        if (path.vectors != ENVELOPE_KERNELS_PROCESSOR)
            continue;
        benchmark::RegisterBenchmark(("BM_Plavex_Example/" + path.name).c_str(),
                                     [path](benchmark::State& state) {
                                         setenv(ENVELOPE_KERNELS_VARIABLE, path.name.c_str(), 1);
                                         With_Kernels<BM_Plavex_Example>(state, path);
                                         unsetenv(ENVELOPE_KERNELS_VARIABLE);
                                     })
            ->UseManualTime()
            ->Iterations(7)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

// Paging with the processor's kernels.
BENCHMARK(BM_Paged)->Args({1000, 100})->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    Register_Solver_Cases();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
